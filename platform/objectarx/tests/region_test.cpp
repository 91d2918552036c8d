// Intersections of regions: concave outlines, several pieces, touches that
// have no area, and arc edges cut into chords.
#include <gtest/gtest.h>

#include <cmath>

#include "objectarx/host.h"

using namespace arx;

namespace {

Region Make(const std::vector<Point2>& verts, const std::vector<double>& bulges = {}) {
  Entity pl;
  pl.kind = EntityKind::Polyline;
  pl.verts = verts;
  pl.bulges = bulges;
  pl.closed = true;
  std::vector<Region> out;
  EXPECT_EQ(Region::CreateFromCurves({&pl}, out), ErrorStatus::eOk);
  return out.empty() ? Region() : out.front();
}

double LoopArea(const Region::Loop& l) {
  double s = 0;
  for (std::size_t i = 0; i < l.verts.size(); ++i) {
    const Point2 p = l.verts[i], q = l.verts[(i + 1) % l.verts.size()];
    s += p.x * q.y - q.x * p.y;
  }
  return s / 2;
}

const std::vector<Point2> kEll = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};
const std::vector<Point2> kEllTurned = {{4, 4}, {0, 4}, {0, 3}, {3, 3}, {3, 0}, {4, 0}};
// A U open at the top: arms [0,1] and [2,3], 3 high, joined below y = 1.
const std::vector<Point2> kU = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

}  // namespace

// Every loop of a result runs counter-clockwise and has no corner on a
// straight run; the areas are those of the overlaps worked out by hand.
TEST(HostRegion, ConcaveOutlinesIntersectInPieces) {
  struct Case {
    const char* what;
    std::vector<Point2> a, b;
    std::size_t loops;
    std::size_t corners;
    double area;
  };
  const Case cases[] = {
      {"two L shapes meet at two far corners", kEll, kEllTurned, 2, 8, 2},
      {"a bar across both arms of a U", kU, {{-1, 2}, {4, 2}, {4, 2.5}, {-1, 2.5}}, 2, 8, 1},
      {"a U and its upside-down copy shifted up", kU,
       {{0, 4}, {0, 1.5}, {1, 1.5}, {1, 3.5}, {2, 3.5}, {2, 1.5}, {3, 1.5}, {3, 4}}, 2, 8, 3},
      {"a U with itself", kU, kU, 1, 8, 7},
      {"a U reversed with itself", kU, {kU.rbegin(), kU.rend()}, 1, 8, 7},
      {"a square inside the U's foot sharing its bottom edge", kU, {{0.5, 0}, {2.5, 0}, {2.5, 0.5}, {0.5, 0.5}}, 1,
       4, 1},
      {"a square in the U's gap touching both arms", kU, {{1, 1.5}, {2, 1.5}, {2, 2.5}, {1, 2.5}}, 0, 0, 0},
      {"a square in the L's inner corner, sharing two edges", kEll, {{1, 1}, {2, 1}, {2, 2}, {1, 2}}, 0, 0, 0},
      {"the L and a square crossing its inner corner", kEll, {{0.5, 0.5}, {2, 0.5}, {2, 2}, {0.5, 2}}, 1, 6, 1.25},
      {"a diamond whose corners touch the square's sides", {{0, 0}, {2, 0}, {2, 2}, {0, 2}},
       {{1, 0}, {2, 1}, {1, 2}, {0, 1}}, 1, 4, 2},
      {"a triangle on the square's bottom edge", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {{0, 0}, {2, 0}, {1, 1}}, 1, 3, 1},
      {"the same square begun at another corner", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {{2, 2}, {0, 2}, {0, 0}, {2, 0}},
       1, 4, 4},
      {"a U's arm sliding half out of a bar", kU, {{2.5, 2}, {4, 2}, {4, 4}, {2.5, 4}}, 1, 4, 0.5},
  };
  for (const auto& c : cases) {
    Region r = Make(c.a);
    ASSERT_EQ(r.Intersect(Make(c.b)), ErrorStatus::eOk) << c.what;
    EXPECT_EQ(r.Loops().size(), c.loops) << c.what;
    EXPECT_EQ(r.Verts().size(), c.corners) << c.what;
    double area = 0;
    for (const auto& l : r.Loops()) {
      EXPECT_GT(LoopArea(l), 0) << c.what << ": counter-clockwise";
      area += LoopArea(l);
    }
    EXPECT_NEAR(area, c.area, 1e-12) << c.what;
    EXPECT_EQ(r.IsEmpty(), c.loops == 0) << c.what;
  }
}

// A result of several pieces goes on as one region: its area properties add
// up, and a further intersection keeps what lies in both.
TEST(HostRegion, PiecesStayOneRegion) {
  Region r = Make(kEll);
  ASSERT_EQ(r.Intersect(Make(kEllTurned)), ErrorStatus::eOk);
  Region::AreaProps p;
  ASSERT_EQ(r.GetAreaProp(p), ErrorStatus::eOk);
  EXPECT_NEAR(p.area, 2, 1e-12);
  EXPECT_NEAR(p.perimeter, 8, 1e-12);
  // Unit squares centred on (3.5, 0.5) and (0.5, 3.5).
  EXPECT_NEAR(p.centroid.x, 2, 1e-12);
  EXPECT_NEAR(p.centroid.y, 2, 1e-12);
  EXPECT_NEAR(p.momInertia[0], 2 * (1.0 / 12) + 0.25 + 12.25, 1e-9);  // ∫y² dA
  ASSERT_EQ(r.Intersect(Make({{2.5, -1}, {5, -1}, {5, 2}, {2.5, 2}})), ErrorStatus::eOk);
  ASSERT_EQ(r.Loops().size(), 1u);
  EXPECT_NEAR(LoopArea(r.Loops()[0]), 1, 1e-12);
  ASSERT_EQ(r.Intersect(Make({{10, 10}, {11, 10}, {11, 11}})), ErrorStatus::eOk);
  EXPECT_TRUE(r.IsEmpty());
  EXPECT_EQ(r.GetAreaProp(p), ErrorStatus::eInvalidInput) << "no area left";
}

// Arc edges are cut into chords no farther than the stated tolerance times
// the radius from the arc, so areas come out a little short of the exact
// ones: a chord loses 2/3 of its rise times its length, at most 2/3 of the
// tolerance times radius times arc length in all.
TEST(HostRegion, ArcEdgesAreFollowedWithinTheChordTolerance) {
  const double tol = Region::kChordTolerance;
  const double pi = 3.141592653589793;
  // A unit circle as two half arcs, centred on (cx, 0).
  auto circle = [](double cx) { return Make({{cx - 1, 0}, {cx + 1, 0}}, {1, 1}); };
  struct Case {
    const char* what;
    Region a, b;
    double area;
    double radiusTimesArcs;  // of the arcs left on the outline
  };
  const Case cases[] = {
      {"a quarter of the circle in a square", circle(0), Make({{0, 0}, {2, 0}, {2, 2}, {0, 2}}), pi / 4, pi / 2},
      {"two circles a radius apart", circle(0), circle(1), 2 * pi / 3 - std::sqrt(3.0) / 2, 4 * pi / 3},
      {"a circle with itself", circle(0), circle(0), pi, 2 * pi},
      // A 2 × 1 box whose right side bulges out by a half circle of radius 0.5.
      {"a box with a round end cut across", Make({{0, 0}, {2, 0}, {2, 1}, {0, 1}}, {0, 1, 0, 0}),
       Make({{1, -1}, {5, -1}, {5, 0.5}, {1, 0.5}}), 0.5 + pi / 16, 0.5 * pi / 4},
  };
  for (const auto& c : cases) {
    Region r = c.a;
    ASSERT_EQ(r.Intersect(c.b), ErrorStatus::eOk) << c.what;
    ASSERT_EQ(r.Loops().size(), 1u) << c.what;
    const double area = LoopArea(r.Loops()[0]);
    EXPECT_LE(area, c.area + 1e-12) << c.what << ": chords lie inside their arcs";
    EXPECT_GE(area, c.area - 2.0 / 3 * tol * c.radiusTimesArcs * 1.001) << c.what;
    for (double b : r.Loops()[0].bulges) EXPECT_EQ(b, 0) << c.what;
  }
  // Every corner of the lens lies on one of the circles, or within the
  // tolerance where the chords of both cross.
  Region lens = circle(0);
  ASSERT_EQ(lens.Intersect(circle(1)), ErrorStatus::eOk);
  for (const Point2& p : lens.Verts()) {
    const double d0 = std::hypot(p.x, p.y), d1 = std::hypot(p.x - 1, p.y);
    EXPECT_TRUE(std::fabs(d0 - 1) <= tol || std::fabs(d1 - 1) <= tol) << p.x << "," << p.y;
    EXPECT_LE(std::min(d0, d1), 1 + 1e-9);
  }
}
