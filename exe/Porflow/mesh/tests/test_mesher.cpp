// The quality mesher's wrapper and the mesher container.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "drawkit3d/messages.h"
#include "mesh/TriGenerator.h"
#include "mesh/TriMesher.h"
#include "triangle.h"

namespace {

std::string LastMessage() {
  const auto log = MessageLog();
  return log.empty() ? std::string() : std::string(log.back().text.GetString());
}

// A generator holding the unit square (or the given outline).
void Square(CTriGenerator& g, std::vector<int> outline = {0, 1, 2, 3}) {
  g.m_points = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  g.m_nNumberOfPoints = 4;
  g.m_nRegions = 1;
  CTriPolygon p;
  p.m_nflag = 2;
  p.points = std::move(outline);
  g.m_polygons = {p};
}

}  // namespace

TEST(TriGenerator, SwitchesFromTheSettings) {
  CTriGenerator g;
  EXPECT_EQ(g.ArgumentStr(), "pazAYa0.10000q30.00000");
  g.m_fAreaConstraint = 0.5 * 0.5;
  g.m_nSteiner = 1, g.m_nNumberOfSteiners = 50;
  EXPECT_EQ(g.ArgumentStr(), "pazAYS50a0.25000q30.00000");
}

// The limits hold as the switch string prints them: the square's two halves
// of 0.5 are kept under a limit that prints as 0.50000 and split under one
// that prints as 0.49999.
TEST(TriGenerator, LimitsHoldAsTheSwitchStringPrintsThem) {
  const struct {
    double area;
    const char* switches;
    bool split;
  } cases[] = {
      {0.4999999, "pazAYa0.50000q30.00000", false},
      {0.5000004, "pazAYa0.50000q30.00000", false},
      {0.499994, "pazAYa0.49999q30.00000", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.area);
    CTriGenerator g;
    Square(g);
    g.m_fAreaConstraint = c.area;
    EXPECT_EQ(g.ArgumentStr(), c.switches);
    ASSERT_EQ(g.Generator(), 1);
    EXPECT_EQ(g.TriangleCount() > 2, c.split) << g.TriangleCount() << " triangles";
  }
}

// The generator meshes by the switch string alone, whichever settings are
// off: a thin strip meshed by the wrapper comes out as the generator's own
// run on the same points and segments with the wrapper's string.
TEST(TriGenerator, EverySettingReachesTheGeneratorAsItsSwitchString) {
  const struct {
    int area, angle, divSegment;
    double limit, degrees;
  } cases[] = {
      {1, 1, 1, 0.5, 30.0}, {1, 0, 1, 100.0, 30.0}, {0, 0, 1, 0.1, 30.0},
      {0, 1, 0, 0.1, 25.0}, {1, 0, 0, 0.3, 30.0},
  };
  for (const auto& c : cases) {
    CTriGenerator g;
    g.m_points = {{0, 0}, {10, 0}, {10, 0.5f}, {0, 0.5f}};
    g.m_nNumberOfPoints = 4;
    g.m_nRegions = 1;
    CTriPolygon p;
    p.m_nflag = 2, p.points = {0, 1, 2, 3};
    g.m_polygons = {p};
    g.m_nArea = c.area, g.m_nAngle = c.angle, g.m_nDivSegment = c.divSegment;
    g.m_fAreaConstraint = c.limit, g.m_fAngleConstraint = c.degrees;
    std::string switches = g.ArgumentStr();
    SCOPED_TRACE(switches);
    ASSERT_EQ(g.Generator(), 1);

    double xy[] = {0, 0, 10, 0, 10, 0.5f, 0, 0.5f};
    int segs[] = {0, 1, 1, 2, 2, 3, 3, 0};
    triangulateio in{}, out{}, vor{};
    in.pointlist = xy, in.numberofpoints = 4;
    in.segmentlist = segs, in.numberofsegments = 4;
    triangulate(switches.data(), &in, &out, &vor);
    ASSERT_EQ(tristatus(), 1) << trimessage();
    EXPECT_EQ(g.TriangleCount(), out.numberoftriangles);
    for (int t = 0; t < std::min(g.TriangleCount(), out.numberoftriangles); ++t) {
      const CTriTri tri = g.gettriangle(t);
      for (int k = 0; k < 3; ++k) {
        float x, y;
        g.getpoint(tri.n[k], x, y);
        const int q = out.trianglelist[t * out.numberofcorners + k];
        EXPECT_EQ(x, static_cast<float>(out.pointlist[2 * q])) << t;
        EXPECT_EQ(y, static_cast<float>(out.pointlist[2 * q + 1])) << t;
      }
    }
    for (void* a : {static_cast<void*>(out.pointlist), static_cast<void*>(out.pointmarkerlist),
                    static_cast<void*>(out.trianglelist), static_cast<void*>(out.triangleattributelist),
                    static_cast<void*>(out.segmentlist), static_cast<void*>(out.segmentmarkerlist)})
      trifree(a);
  }
}

TEST(TriGenerator, RangeChecksReportEveryFaultInOrder) {
  struct Case {
    void (*edit)(CTriGenerator&);
    const char* message;
  };
  const Case cases[] = {
      {[](CTriGenerator& g) { g.m_fAreaConstraint = 2000; }, "m_fAreaConstraint应该在(0.001f,1000.0f)范围内!\n"},
      {[](CTriGenerator& g) { g.m_fAreaConstraint = 0.0009; }, "m_fAreaConstraint应该在(0.001f,1000.0f)范围内!\n"},
      {[](CTriGenerator& g) { g.m_nAngle = 2, g.m_nDiv = 1, g.m_fDivLen = 0; },
       "m_nAngle只能为0或1!\nm_fDivLen应该在(0.001f,1000.0f)范围内!\n"},
      {[](CTriGenerator& g) { g.m_polygons[0].points = {0, 1}; }, "多边形轮廓节点数应该在[3 - 10000]范围内!\n"},
      {[](CTriGenerator& g) { g.m_polygons[0].points = {0, 1, 7}; }, "多边形轮廓节点编号越界!\n"},
      // A repeated point is looked for only when the ranges are right.
      {[](CTriGenerator& g) { g.m_points[3] = g.m_points[1]; }, "输入点重复，请检查!\n"},
      {[](CTriGenerator& g) { g.m_points[3] = g.m_points[1], g.m_fAreaConstraint = 2000; },
       "m_fAreaConstraint应该在(0.001f,1000.0f)范围内!\n"},
      {[](CTriGenerator& g) { g.m_points[2] = {2, 0}, g.m_polygons[0].points = {0, 1, 2}; }, "多边形面积为0!"},
  };
  for (const Case& c : cases) {
    CTriGenerator g;
    Square(g);
    c.edit(g);
    ClearMessageLog();
    EXPECT_EQ(g.Generator(), 0) << c.message;
    EXPECT_EQ(LastMessage(), std::string(c.message).substr(0, std::string(c.message).size() - (c.message[std::strlen(c.message) - 1] == '\n')));
  }
  CTriGenerator ok;
  Square(ok);
  ok.m_fAreaConstraint = 1000;
  EXPECT_EQ(ok.Generator(), 1);
}

TEST(TriGenerator, ClockwiseOutlineIsMeshedAndDividedEdgesKeepTheirPoints) {
  CTriGenerator g;
  Square(g, {3, 2, 1, 0});
  g.m_nDiv = 1;
  g.m_fDivLen = 0.3f;  // trunc(1.005 / 0.3) = 3 parts an edge
  ASSERT_EQ(g.Generator(), 1);
  int bottom = 0;
  double area = 0;
  for (int i = 0; i < g.m_nNumberOfPoints; ++i) {
    float x, y;
    g.getpoint(i, x, y);
    bottom += std::fabs(y) < 1e-6f;
  }
  EXPECT_EQ(bottom, 4);
  for (int t = 0; t < g.TriangleCount(); ++t) {
    const CTriTri tri = g.gettriangle(t);
    float x[3], y[3];
    for (int k = 0; k < 3; ++k) g.getpoint(tri.n[k], x[k], y[k]);
    const double a = ((x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0])) / 2.0;
    EXPECT_GT(a, 0.0);
    EXPECT_LE(a, 0.1 + 1e-9);
    area += a;
  }
  EXPECT_NEAR(area, 1.0, 1e-6);
}

TEST(TriGenerator, InnerSegmentsThatCrossAreNamed) {
  CTriGenerator g;
  Square(g);
  g.m_points.push_back({0.5f, -0.5f});
  g.m_points.push_back({0.5f, 0.5f});
  g.m_nNumberOfPoints = 6;
  g.m_inner = {{4, 5}};
  g.m_nNumberOfInnerSegments = 1;
  ClearMessageLog();
  EXPECT_EQ(g.Generator(), 0);
  EXPECT_EQ(LastMessage(), "线段1 ~ 2与线段5 ~ 6相交!");
  // One that only touches the outline at its end passes.
  CTriGenerator t;
  Square(t);
  t.m_points.push_back({0.5f, 0.5f});
  t.m_nNumberOfPoints = 5;
  t.m_inner = {{0, 4}};
  t.m_nNumberOfInnerSegments = 1;
  EXPECT_EQ(t.Generator(), 1);
}

TEST(TriGenerator, HolesAndRegionsBySeedEdges) {
  CTriGenerator g;
  g.m_points = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {1, 1}, {3, 1}, {3, 3}, {1, 3}};
  g.m_nNumberOfPoints = 8;
  CTriPolygon outline, hole;
  outline.m_nflag = 2, outline.points = {0, 1, 2, 3};
  hole.m_nflag = 0, hole.points = {4, 5, 6, 7};
  g.m_polygons = {outline, hole};
  g.m_nRegions = 2;
  g.m_fAreaConstraint = 0.5;
  ASSERT_EQ(g.Generator(), 1);
  double area = 0;
  for (int t = 0; t < g.TriangleCount(); ++t) {
    const CTriTri tri = g.gettriangle(t);
    float x[3], y[3];
    for (int k = 0; k < 3; ++k) g.getpoint(tri.n[k], x[k], y[k]);
    area += ((x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0])) / 2.0;
  }
  EXPECT_NEAR(area, 12.0, 1e-5);
}

// The generator's working object holds the seed edges of 500 holes and 500
// regions: 500 small holes are carved, a 501st is refused rather than meshed
// over.
TEST(TriGenerator, AtMostFiveHundredHolesArePassed) {
  for (const int holes : {500, 501}) {
    SCOPED_TRACE(holes);
    CTriGenerator g;
    g.m_points = {{0, 0}, {100, 0}, {100, 60}, {0, 60}};
    CTriPolygon outline;
    outline.m_nflag = 2, outline.points = {0, 1, 2, 3};
    g.m_polygons = {outline};
    for (int h = 0; h < holes; ++h) {
      const float x = 1.0f + 4.0f * static_cast<float>(h % 24), y = 1.0f + 2.5f * static_cast<float>(h / 24);
      const int first = static_cast<int>(g.m_points.size());
      g.m_points.insert(g.m_points.end(), {{x, y}, {x + 1, y}, {x + 1, y + 1}});
      CTriPolygon hole;
      hole.m_nflag = 0, hole.points = {first, first + 1, first + 2};
      g.m_polygons.push_back(hole);
    }
    g.m_nNumberOfPoints = static_cast<int>(g.m_points.size());
    g.m_nRegions = static_cast<int>(g.m_polygons.size());
    g.m_nAngle = 0, g.m_nArea = 0;
    ClearMessageLog();
    if (holes == 500) {
      ASSERT_EQ(g.Generator(), 1) << LastMessage();
      double area = 0;
      for (int t = 0; t < g.TriangleCount(); ++t) {
        const CTriTri tri = g.gettriangle(t);
        float x[3], y[3];
        for (int k = 0; k < 3; ++k) g.getpoint(tri.n[k], x[k], y[k]);
        area += ((x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0])) / 2.0;
      }
      EXPECT_NEAR(area, 6000.0 - 500 * 0.5, 1e-2) << "every hole carved";
    } else {
      EXPECT_EQ(g.Generator(), 0);
      EXPECT_NE(LastMessage().find("500"), std::string::npos) << LastMessage();
    }
  }
}

TEST(TriMesher, QualityMeshAreaLimitIsTheSizeSquared) {
  // No points go onto the boundary: the analysis divides it first.
  CTriMesher m;
  const float xs[4] = {0, 3, 3, 0}, ys[4] = {0, 0, 2, 2};
  m.AddDividedPolygon(4, xs, ys, 0.5f);
  ASSERT_EQ(m.MeshWithTriangle(0.5f), 1);
  for (const auto& t : m.m_triangles) {
    const auto &a = m.m_points[t[0]], &b = m.m_points[t[1]], &c = m.m_points[t[2]];
    EXPECT_LE(((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1])) / 2, 0.25f + 1e-6f);
  }
  EXPECT_GT(m.m_triangles.size(), 24u);
  EXPECT_EQ(m.AllTrianglesValid(), 1);
}

TEST(TriMesher, OwnTriangulation) {
  CTriMesher m;
  m.m_points = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  ASSERT_EQ(m.TriangulatePolygon({0, 1, 2}), 1);
  EXPECT_EQ(m.m_triangles.size(), 1u);
  m.m_triangles.clear();
  // All corners equal: the first vertex's ear.
  ASSERT_EQ(m.TriangulatePolygon({0, 1, 2, 3}), 1);
  ASSERT_EQ(m.m_triangles.size(), 2u);
  EXPECT_EQ(m.m_triangles[0], (std::array<int, 3>{3, 0, 1}));
  EXPECT_EQ(m.m_points.size(), 4u);
  ClearMessageLog();
  EXPECT_EQ(m.TriangulatePolygon({0, 1}), 0);
  EXPECT_EQ(LastMessage(), "剖分时发现小于三条边的情况 !");
  // An L-shaped polygon with a reflex corner ends in triangles covering it.
  CTriMesher l;
  l.m_points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  ASSERT_EQ(l.TriangulatePolygon({0, 1, 2, 3, 4, 5}), 1);
  double area = 0;
  for (const auto& t : l.m_triangles) {
    const auto &a = l.m_points[t[0]], &b = l.m_points[t[1]], &c = l.m_points[t[2]];
    const double s = ((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1])) / 2.0;
    EXPECT_GT(s, 0.0);
    area += s;
  }
  EXPECT_NEAR(area, 3.0, 1e-5);
}

TEST(TriMesher, PointHelpers) {
  CTriMesher m;
  EXPECT_EQ(m.AddPointUnique(1, 2), 0);
  EXPECT_EQ(m.AddPointUnique(1.000001f, 2), 0);
  EXPECT_EQ(m.AddPointIfNew(3, 4), 1);
  EXPECT_EQ(m.AddPointIfNew(3, 4), 0);
  EXPECT_EQ(m.FindPoint(5, 5), -1);
  const float xs[3] = {0, 1, 0}, ys[3] = {0, 0, 1};
  CTriMesher d;
  d.AddDividedPolygon(3, xs, ys, 0.25f);
  EXPECT_EQ(d.m_boundary.size(), 4u + 5u + 4u);  // trunc(1.0005/0.25) = 4, trunc(1.4147/0.25) = 5
  ClearMessageLog();
  EXPECT_EQ(d.AddTriangleIfProper(0, 2, 1), 0);  // clockwise
  EXPECT_EQ(LastMessage(), "!");
}
