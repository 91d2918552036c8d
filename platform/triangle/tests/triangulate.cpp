// SPDX-License-Identifier: GPL-3.0-or-later
#include "triangle.h"
#include "trimesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A 10 x 6 rectangle cut in two by the segment x = 5, with a 2 x 2 hole in the
// left half. Left region: attribute 1, area limit 0.05. Right region:
// attribute 2, limit 1.0, which the global limit (0.2) undercuts.
struct Fixture {
  std::vector<double> points;
  std::vector<int> segments;  // 0-based
  std::vector<int> markers;
  std::vector<double> holes{2.5, 3.0};
  std::vector<double> regions{0.5, 0.5, 1.0, 0.05, 9.0, 5.0, 2.0, 1.0};

  // Boundary edges (and the inner one if asked) are divided into pieces of
  // `step` when step > 0, as callers of -Y do.
  explicit Fixture(double step = 0, bool divide_inner = false) {
    auto add = [&](double x, double y) {
      points.push_back(x);
      points.push_back(y);
      return static_cast<int>(points.size() / 2 - 1);
    };
    // Corners first so that their indices are fixed.
    const int c[] = {add(0, 0), add(5, 0), add(10, 0), add(10, 6), add(5, 6), add(0, 6)};
    const int h[] = {add(1.5, 2), add(3.5, 2), add(3.5, 4), add(1.5, 4)};
    auto chain = [&](int a, int b, int marker, bool divide) {
      const double ax = points[2 * a], ay = points[2 * a + 1], bx = points[2 * b], by = points[2 * b + 1];
      const int pieces = divide && step > 0 ? std::max(1, static_cast<int>(std::lround(std::hypot(bx - ax, by - ay) / step))) : 1;
      int prev = a;
      for (int k = 1; k <= pieces; ++k) {
        const int next = k == pieces ? b : add(ax + (bx - ax) * k / pieces, ay + (by - ay) * k / pieces);
        segments.push_back(prev);
        segments.push_back(next);
        markers.push_back(marker);
        prev = next;
      }
    };
    for (int i = 0; i < 6; ++i) chain(c[i], c[(i + 1) % 6], 5, true);
    for (int i = 0; i < 4; ++i) chain(h[i], h[(i + 1) % 4], 9, true);
    chain(c[1], c[4], 7, divide_inner);
  }

  triangulateio Input(int base) {
    triangulateio in;
    std::memset(&in, 0, sizeof in);
    in.numberofpoints = static_cast<int>(points.size() / 2);
    in.pointlist = points.data();
    shifted.assign(segments.begin(), segments.end());
    for (int& s : shifted) s += base;
    in.numberofsegments = static_cast<int>(markers.size());
    in.segmentlist = shifted.data();
    in.segmentmarkerlist = markers.data();
    in.numberofholes = 1;
    in.holelist = holes.data();
    in.numberofregions = 2;
    in.regionlist = regions.data();
    return in;
  }
  std::vector<int> shifted;
};

struct Output {
  triangulateio io;
  Output() { std::memset(&io, 0, sizeof io); }
  ~Output() {
    for (void* p : {static_cast<void*>(io.pointlist), static_cast<void*>(io.pointattributelist),
                    static_cast<void*>(io.pointmarkerlist), static_cast<void*>(io.trianglelist),
                    static_cast<void*>(io.triangleattributelist), static_cast<void*>(io.neighborlist),
                    static_cast<void*>(io.segmentlist), static_cast<void*>(io.segmentmarkerlist),
                    static_cast<void*>(io.edgelist), static_cast<void*>(io.edgemarkerlist)})
      trifree(p);
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
};

void Mesh(const std::string& switches, triangulateio* in, triangulateio* out) {
  std::vector<char> sw(switches.begin(), switches.end());
  sw.push_back('\0');
  triangulate(sw.data(), in, out, nullptr);
}

struct Tri {
  double x[3], y[3];
  double Area() const { return 0.5 * ((x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0])); }
  double MinAngleDeg() const {
    double m = 180;
    for (int k = 0; k < 3; ++k) {
      const int a = (k + 1) % 3, b = (k + 2) % 3;
      const double ux = x[a] - x[k], uy = y[a] - y[k], vx = x[b] - x[k], vy = y[b] - y[k];
      m = std::min(m, std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) * 180 / M_PI);
    }
    return m;
  }
  double Cx() const { return (x[0] + x[1] + x[2]) / 3; }
  double Cy() const { return (y[0] + y[1] + y[2]) / 3; }
};

Tri TriangleAt(const triangulateio& o, int t, int base) {
  Tri r;
  for (int k = 0; k < 3; ++k) {
    const int v = o.trianglelist[3 * t + k] - base;
    r.x[k] = o.pointlist[2 * v];
    r.y[k] = o.pointlist[2 * v + 1];
  }
  return r;
}

bool InHole(double x, double y) { return x > 1.5 && x < 3.5 && y > 2 && y < 4; }

bool OnOuterOrHoleBoundary(double x, double y) {
  const double e = 1e-9;
  const bool outer = std::fabs(x) < e || std::fabs(x - 10) < e || std::fabs(y) < e || std::fabs(y - 6) < e;
  const bool hole = ((std::fabs(x - 1.5) < e || std::fabs(x - 3.5) < e) && y > 2 - e && y < 4 + e) ||
                    ((std::fabs(y - 2) < e || std::fabs(y - 4) < e) && x > 1.5 - e && x < 3.5 + e);
  return outer || hole;
}

// Everything a correct mesh of the fixture must satisfy.
// A negative min_angle checks only that the mesh is whole (no angle or area limits).
void CheckFixtureMesh(const triangulateio& o, const Fixture& f, int base, double min_angle) {
  const int n = static_cast<int>(f.points.size() / 2);
  ASSERT_GE(o.numberofpoints, n);
  for (int i = 0; i < 2 * n; ++i) ASSERT_EQ(o.pointlist[i], f.points[i]) << "input point moved";
  ASSERT_EQ(o.numberofcorners, 3);
  ASSERT_EQ(o.numberoftriangleattributes, 1);
  double total = 0, worst_angle = 180;
  for (int t = 0; t < o.numberoftriangles; ++t) {
    for (int k = 0; k < 3; ++k) {
      ASSERT_GE(o.trianglelist[3 * t + k] - base, 0);
      ASSERT_LT(o.trianglelist[3 * t + k] - base, o.numberofpoints);
    }
    const Tri tr = TriangleAt(o, t, base);
    const double a = tr.Area();
    ASSERT_GT(a, 0) << "triangle " << t << " is not counter-clockwise";
    total += a;
    worst_angle = std::min(worst_angle, tr.MinAngleDeg());
    EXPECT_FALSE(InHole(tr.Cx(), tr.Cy())) << "triangle in the hole";
    const bool left = tr.Cx() < 5;
    if (min_angle >= 0) {
      EXPECT_LE(a, (left ? 0.05 : 0.2) * (1 + 1e-9)) << "triangle " << t << " too large";
    }
    EXPECT_EQ(o.triangleattributelist[t], left ? 1.0 : 2.0);
  }
  EXPECT_NEAR(total, 60 - 4, 1e-9);
  if (min_angle >= 0) {
    EXPECT_GE(worst_angle, min_angle - 0.5);
  }
}

TEST(Triangulate, HoleAndTwoRegionsMeetAngleAreaAndAttributes) {
  Fixture f;
  triangulateio in = f.Input(0);
  Output out;
  Mesh("QpazAXq30a0.2", &in, &out.io);
  ASSERT_EQ(tristatus(), 1) << trimessage();
  CheckFixtureMesh(out.io, f, 0, 30);

  // Segments come out as pieces of the input segments, carrying their markers;
  // points on them carry the same marker.
  ASSERT_NE(out.io.segmentlist, nullptr);
  int inner_pieces = 0;
  for (int s = 0; s < out.io.numberofsegments; ++s) {
    const int a = out.io.segmentlist[2 * s], b = out.io.segmentlist[2 * s + 1];
    const double ax = out.io.pointlist[2 * a], ay = out.io.pointlist[2 * a + 1];
    const double bx = out.io.pointlist[2 * b], by = out.io.pointlist[2 * b + 1];
    const double mx = (ax + bx) / 2, my = (ay + by) / 2;
    const bool outer = std::fabs(mx) < 1e-9 || std::fabs(mx - 10) < 1e-9 || std::fabs(my) < 1e-9 || std::fabs(my - 6) < 1e-9;
    const int expected = std::fabs(mx - 5) < 1e-9 && my > 0 && my < 6 ? 7 : outer ? 5 : 9;
    EXPECT_EQ(out.io.segmentmarkerlist[s], expected) << "segment " << s;
    if (expected == 7) {
      ++inner_pieces;
      if (a >= 10) {
        EXPECT_EQ(out.io.pointmarkerlist[a], 7);
      }
    }
  }
  EXPECT_GT(inner_pieces, 1) << "the inner segment may be split";
  // The output shares the input's hole and region arrays, as the classic call does.
  EXPECT_EQ(out.io.holelist, in.holelist);
  EXPECT_EQ(out.io.regionlist, in.regionlist);
}

TEST(Triangulate, OneBasedIndicesGiveTheSameMeshShiftedByOne) {
  Fixture f;
  triangulateio in0 = f.Input(0);
  Output zero;
  Mesh("pzAaq25a0.2Q", &in0, &zero.io);
  ASSERT_EQ(tristatus(), 1) << trimessage();

  Fixture g;
  triangulateio in1 = g.Input(1);
  Output one;
  Mesh("pAaq25a0.2Q", &in1, &one.io);
  ASSERT_EQ(tristatus(), 1) << trimessage();
  CheckFixtureMesh(one.io, g, 1, 25);

  ASSERT_EQ(zero.io.numberoftriangles, one.io.numberoftriangles);
  ASSERT_EQ(zero.io.numberofsegments, one.io.numberofsegments);
  for (int i = 0; i < 3 * zero.io.numberoftriangles; ++i) ASSERT_EQ(one.io.trianglelist[i], zero.io.trianglelist[i] + 1);
  for (int i = 0; i < 2 * zero.io.numberofsegments; ++i) ASSERT_EQ(one.io.segmentlist[i], zero.io.segmentlist[i] + 1);
}

// Counts the added points on the outer and hole boundary and on the inner segment.
void CountAddedPoints(const triangulateio& o, int n, int* on_boundary, int* on_inner) {
  *on_boundary = *on_inner = 0;
  for (int i = n; i < o.numberofpoints; ++i) {
    const double x = o.pointlist[2 * i], y = o.pointlist[2 * i + 1];
    if (OnOuterOrHoleBoundary(x, y)) ++*on_boundary;
    if (std::fabs(x - 5) < 1e-9) ++*on_inner;
  }
}

TEST(Triangulate, YKeepsBoundarySegmentsWholeAndYYEverySegment) {
  struct Case {
    const char* switches;
    bool divide_inner;
    bool inner_gets_points;
    double min_angle;  // < 0: a whole inner segment leaves slivers under YY, as it must
  } cases[] = {
      {"pzAaYQq30a0.2", false, true, 30},
      {"pzAaYYQq30a0.2", false, false, -1},
      {"pzAaYYQq30a0.2", true, false, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.switches) + (c.divide_inner ? " inner divided" : ""));
    Fixture f(0.2, c.divide_inner);
    const int n = static_cast<int>(f.points.size() / 2);
    triangulateio in = f.Input(0);
    Output out;
    Mesh(c.switches, &in, &out.io);
    ASSERT_EQ(tristatus(), 1) << trimessage();
    int on_boundary = 0, on_inner = 0;
    CountAddedPoints(out.io, n, &on_boundary, &on_inner);
    EXPECT_EQ(on_boundary, 0);
    EXPECT_EQ(on_inner > 0, c.inner_gets_points);
    // The boundary comes out as exactly the input pieces.
    int boundary_segments = 0, input_boundary_segments = 0;
    for (int s = 0; s < out.io.numberofsegments; ++s) boundary_segments += out.io.segmentmarkerlist[s] != 7;
    for (int m : f.markers) input_boundary_segments += m != 7;
    EXPECT_EQ(boundary_segments, input_boundary_segments);
    CheckFixtureMesh(out.io, f, 0, c.min_angle);
  }

  // Without Y a coarse boundary gets new points: the count above would see them.
  Fixture f(1.0);
  triangulateio in = f.Input(0);
  Output out;
  Mesh("pzAaQq30a0.2", &in, &out.io);
  int on_boundary = 0, on_inner = 0;
  CountAddedPoints(out.io, static_cast<int>(f.points.size() / 2), &on_boundary, &on_inner);
  EXPECT_GT(on_boundary, 0);
}

TEST(Triangulate, LargeMinimumAngleIsLoweredAndFinishes) {
  Fixture f;
  triangulateio in = f.Input(0);
  {
    Output out;
    testing::internal::CaptureStderr();
    Mesh("pzAaQq40a0.2", &in, &out.io);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(tristatus(), 1) << trimessage();
    EXPECT_NE(std::string(trimessage()).find("33"), std::string::npos) << trimessage();
    CheckFixtureMesh(out.io, f, 0, 33);
  }
  {
    Output out;
    testing::internal::CaptureStderr();
    Mesh("pzAaq40a0.2", &in, &out.io);
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(tristatus(), 1);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

TEST(Triangulate, BadInputFailsWithEmptyOutput) {
  double two[] = {0, 0, 1, 0};
  double square[] = {0, 0, 1, 0, 1, 1, 0, 1};
  double with_nan[] = {0, 0, 1, 0, NAN, 1};
  int seg_out_of_range[] = {0, 1, 1, 4};
  int seg_zero_one_based[] = {0, 1};
  struct Case {
    const char* what;
    const char* switches;
    double* points;
    int npoints;
    int* segments;
    int nsegments;
  } cases[] = {
      {"two points", "pzQ", two, 2, nullptr, 0},
      {"no points", "pzQ", nullptr, 0, nullptr, 0},
      {"coordinate not a number", "pzQ", with_nan, 3, nullptr, 0},
      {"segment index past the end", "pzQq", square, 4, seg_out_of_range, 2},
      {"index 0 when counting from one", "pQ", square, 4, seg_zero_one_based, 1},
      {"refinement switch", "przQ", square, 4, nullptr, 0},
      {"zero area", "pzQa0", square, 4, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    triangulateio in;
    std::memset(&in, 0, sizeof in);
    in.pointlist = c.points;
    in.numberofpoints = c.npoints;
    in.segmentlist = c.segments;
    in.numberofsegments = c.nsegments;
    Output out;
    out.io.numberoftriangles = 99;  // must be overwritten
    Mesh(c.switches, &in, &out.io);
    EXPECT_EQ(tristatus(), 0);
    EXPECT_STRNE(trimessage(), "");
    EXPECT_EQ(out.io.pointlist, nullptr);
    EXPECT_EQ(out.io.trianglelist, nullptr);
    EXPECT_EQ(out.io.numberoftriangles, 0);
  }
  // A null description is refused too.
  triangulate(const_cast<char*>("pzQ"), nullptr, nullptr, nullptr);
  EXPECT_EQ(tristatus(), 0);
}

// An L-shape: without c the notch stays empty, with c the hull is filled.
TEST(Triangulate, OutsideIsRemovedUnlessTheHullIsKept) {
  double pts[] = {0, 0, 2, 0, 2, 1, 1, 1, 1, 2, 0, 2};
  int segs[] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 0};
  struct Case {
    const char* switches;
    double area;
  } cases[] = {{"pzQ", 3}, {"pczQ", 3.5}, {"zQ", 3.5}, {"pzQq30a0.05", 3}, {"pczQq30a0.05", 3.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.switches);
    triangulateio in;
    std::memset(&in, 0, sizeof in);
    in.pointlist = pts;
    in.numberofpoints = 6;
    in.segmentlist = segs;
    in.numberofsegments = 6;
    Output out;
    Mesh(c.switches, &in, &out.io);
    ASSERT_EQ(tristatus(), 1) << trimessage();
    double total = 0;
    for (int t = 0; t < out.io.numberoftriangles; ++t) total += TriangleAt(out.io, t, 0).Area();
    EXPECT_NEAR(total, c.area, 1e-12);
  }
}

// Crossing segments meet at a new point after the input ones; a repeated input
// point keeps its place in the list but is not used twice.
TEST(Triangulate, CrossingSegmentsAndRepeatedPoints) {
  double pts[] = {0, 0, 1, 0, 1, 1, 0, 1, 1, 1};
  int segs[] = {0, 1, 1, 2, 2, 3, 3, 0, 0, 2, 1, 3};
  int marks[] = {1, 1, 1, 1, 3, 4};
  triangulateio in;
  std::memset(&in, 0, sizeof in);
  in.pointlist = pts;
  in.numberofpoints = 5;
  in.segmentlist = segs;
  in.segmentmarkerlist = marks;
  in.numberofsegments = 6;
  Output out;
  Mesh("pzQ", &in, &out.io);
  ASSERT_EQ(tristatus(), 1) << trimessage();
  ASSERT_EQ(out.io.numberofpoints, 6);
  EXPECT_EQ(out.io.pointlist[8], 1.0);
  EXPECT_EQ(out.io.pointlist[9], 1.0);
  EXPECT_NEAR(out.io.pointlist[10], 0.5, 1e-12);
  EXPECT_NEAR(out.io.pointlist[11], 0.5, 1e-12);
  ASSERT_EQ(out.io.numberoftriangles, 4);
  for (int t = 0; t < 4; ++t) {
    EXPECT_NEAR(TriangleAt(out.io, t, 0).Area(), 0.25, 1e-12);
    for (int k = 0; k < 3; ++k) EXPECT_NE(out.io.trianglelist[3 * t + k], 4);
  }
  ASSERT_EQ(out.io.numberofsegments, 8);
  for (int s = 0; s < 8; ++s) {
    const int a = out.io.segmentlist[2 * s], b = out.io.segmentlist[2 * s + 1];
    if (a != 5 && b != 5) {
      EXPECT_EQ(out.io.segmentmarkerlist[s], 1);
      continue;
    }
    const int other = a == 5 ? b : a;  // the diagonal 0-2 is marked 3, 1-3 is marked 4
    EXPECT_EQ(out.io.segmentmarkerlist[s], other == 0 || other == 2 ? 3 : 4) << other;
  }
  EXPECT_EQ(out.io.pointmarkerlist[4], out.io.pointmarkerlist[2]);
}

TEST(Triangulate, NeighboursAndEdgesDescribeTheSameMesh) {
  Fixture f;
  triangulateio in = f.Input(0);
  Output out;
  Mesh("pzAaQq30a0.2en", &in, &out.io);
  ASSERT_EQ(tristatus(), 1) << trimessage();
  const triangulateio& o = out.io;
  int boundary_sides = 0;
  for (int t = 0; t < o.numberoftriangles; ++t)
    for (int k = 0; k < 3; ++k) {
      const int nb = o.neighborlist[3 * t + k];
      if (nb < 0) {
        ++boundary_sides;
        continue;
      }
      // The neighbour opposite corner k shares the other two corners and points back.
      const int a = o.trianglelist[3 * t + (k + 1) % 3], b = o.trianglelist[3 * t + (k + 2) % 3];
      int shared = 0, back = 0;
      for (int j = 0; j < 3; ++j) {
        const int v = o.trianglelist[3 * nb + j];
        shared += v == a || v == b;
        back += o.neighborlist[3 * nb + j] == t;
      }
      EXPECT_EQ(shared, 2);
      EXPECT_EQ(back, 1);
    }
  EXPECT_EQ(2 * o.numberofedges, 3 * o.numberoftriangles + boundary_sides);
  int marked_boundary_edges = 0;
  for (int e = 0; e < o.numberofedges; ++e) marked_boundary_edges += o.edgemarkerlist[e] == 5 || o.edgemarkerlist[e] == 9;
  EXPECT_EQ(marked_boundary_edges, boundary_sides);
}

TEST(Triangulate, AddedPointLimitStopsTheRefinement) {
  trimesh::Pslg pslg;
  pslg.points = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  pslg.segments = {{{0, 1}}, {{1, 2}}, {{2, 3}}, {{3, 0}}};
  trimesh::MeshOptions opt;
  opt.refine = true;
  opt.min_angle_deg = 30;
  opt.max_area = 0.01;
  opt.max_steiner = 7;
  const trimesh::Result r = trimesh::triangulate(pslg, opt);
  ASSERT_EQ(r.ok, 1) << r.message;
  EXPECT_EQ(r.mesh.steiner_points, 7u);
  EXPECT_TRUE(r.mesh.steiner_limit_hit);
  for (const auto& t : r.mesh.triangles) {
    Tri tr;
    for (int k = 0; k < 3; ++k) {
      tr.x[k] = r.mesh.points[t[k]].x;
      tr.y[k] = r.mesh.points[t[k]].y;
    }
    EXPECT_GT(tr.Area(), 0);
  }
}

}  // namespace
