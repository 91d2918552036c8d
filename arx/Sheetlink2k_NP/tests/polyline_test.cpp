// Polylines, segments and rectangles as point arrays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "objectarx/host.h"
#include "sheetlink/polyline.h"

using B = VrShareArxFun::CArxBaseFun;
using Pts = B::Pts;
using arx::Point2;

namespace {

constexpr double kPi = 3.141592653589793;

// Compares point by point within 1e-9. The size check comes first so that the loop cannot run past
// a shorter result; when it fails it leaves only this helper, and the calling test goes on.
void ExpectPoints(const Pts& got, const Pts& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << "point " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << "point " << i;
  }
}

// The rectangle follows the direction of the polyline and is widened across it by the margin on
// both sides, not at the ends: (0, 0) to (10, 0) with 2 gives y from -2 to 2 and x still 0 to 10.
// A single point has no direction of its own and is treated as running along +x, so its corners
// coincide in pairs.
TEST(Polyline, EnclosingRectangle) {
  struct Case {
    const char* what;
    Pts pline;
    double margin;
    int result;
    Pts corners;
  };
  const Case cases[] = {
      {"horizontal pair, margin sign ignored", {{0, 0}, {10, 0}}, -2, 1, {{0, -2}, {10, -2}, {10, 2}, {0, 2}}},
      {"one point", {{5, 5}}, 1, 1, {{5, 4}, {5, 4}, {5, 6}, {5, 6}}},
      // A failure still leaves four corners: what the array held stays, the
      // new places are default points.
      {"nothing", {}, 1, 0, {{99, 99}, {0, 0}, {0, 0}, {0, 0}}},
      // The first point inside the others' hull: no edge passes through it.
      {"first point inside", {{5, 5}, {0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1, 0, {{99, 99}, {0, 0}, {0, 0}, {0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // One leftover point, which shows what a failure keeps in the first place.
    Pts out = {{99, 99}};
    EXPECT_EQ(B::GetPLinesRect(c.pline, c.margin, out), c.result);
    ExpectPoints(out, c.corners);
  }
}

// Distances run along the polyline, here 20 long in all. Values outside are brought to the ends,
// so -3 to 99 gives the whole line, and an end that falls on a vertex does not repeat it. An empty
// stretch at 0 returns 0 but leaves its one point in the output; a start beyond the end leaves
// none.
TEST(Polyline, SubPolylineBetweenDistances) {
  const Pts pl = {{0, 0}, {10, 0}, {10, 10}};
  struct Case {
    double from, to;
    int result;
    Pts want;
  };
  const Case cases[] = {
      {5, 15, 1, {{5, 0}, {10, 0}, {10, 5}}},
      {0, 10, 1, {{0, 0}, {10, 0}}},
      {-3, 99, 1, {{0, 0}, {10, 0}, {10, 10}}},
      {0, 0, 0, {{0, 0}}},
      {25, 30, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << "…" << c.to);
    Pts out;
    EXPECT_EQ(B::GetSubPLine(out, pl, c.from, c.to), c.result);
    ExpectPoints(out, c.want);
  }
}

TEST(Polyline, YAtAbscissa) {
  struct Case {
    Pts pline;
    double x;
    int result;
    double y;
  };
  const Case cases[] = {
      {{{0, 0}, {10, 10}}, -5, 1, -5},            // extrapolated to the left
      {{{0, 0}, {10, 10}, {20, 0}}, 15, 1, 5},    // inside the second segment
      {{{0, 0}, {10, 10}, {20, 0}}, 25, 1, -5},   // extrapolated to the right
      {{{3, 4}, {3, 4}}, 1, 0, 4},                // a point: y of the start
      {{{3, 0}, {3, 9}}, 3, 0, 0},                // vertical: refused, never a non-finite y
      {{{1, 1}}, 0, 0, 7},                        // too few points: y untouched
  };
  for (const auto& c : cases) {
    // The start value 7 shows up again only where the call did not write y.
    double y = 7;
    EXPECT_EQ(B::GetPLinePtY(c.pline, c.x, y), c.result) << c.x;
    EXPECT_TRUE(std::isfinite(y));
    EXPECT_DOUBLE_EQ(y, c.y) << c.x;
  }
  // At x = 4 the line has y = 4, and the point at y = 9 lies 5 away from it. Without a segment the
  // distance is 0.
  EXPECT_DOUBLE_EQ(B::GetPt2PLineYDis({{0, 0}, {10, 10}}, {4, 9}), 5);
  EXPECT_DOUBLE_EQ(B::GetPt2PLineYDis({{0, 0}}, {4, 9}), 0);
}

TEST(Polyline, RayCrossingsAndDirections) {
  const Pts box = {{5, -1}, {5, 1}, {8, 1}, {8, -1}};
  Pts out;
  // The ray leaves the origin along +x and meets the two upright sides at x = 5 and x = 8. Turned
  // by π it looks away from them, which gives 0 and empties the points found before.
  EXPECT_EQ(B::GetInsect({0, 0}, 0, box, out), 2);
  ExpectPoints(out, {{5, 0}, {8, 0}});
  EXPECT_EQ(B::GetInsect({0, 0}, kPi, box, out), 0);
  EXPECT_TRUE(out.empty());

  const Pts el = {{0, 0}, {10, 0}, {10, 10}};
  double a = -1;
  // At a corner the angle is that of the segment leaving it, here straight up. The last point has
  // no such segment, so the call returns 0 and the angle is not written.
  EXPECT_EQ(B::GetPLinePtAng({10, 0}, el, a), 1);
  EXPECT_NEAR(a, kPi / 2, 1e-12);
  a = -1;
  EXPECT_EQ(B::GetPLinePtAng({10, 10}, el, a), 0);
  EXPECT_EQ(a, -1);
  EXPECT_EQ(B::GetPLinePtAng({3, 3}, el, a), 0);  // not on the polyline
}

TEST(Polyline, SegmentsAndRectangles) {
  // The tolerance counts without its sign, and it also lengthens the segment: x = 10.005 is 0.005
  // past the end and passes with 0.01, while 10.05 does not.
  EXPECT_EQ(B::IsPtInLine({10.005, 0}, {0, 0}, {10, 0}, -0.01), 1);
  EXPECT_EQ(B::IsPtInLine({10.05, 0}, {0, 0}, {10, 0}, 0.01), 0);
  EXPECT_EQ(B::IsPtInLine({5, 0.5}, {0, 0}, {10, 0}, 0.01), 0);
  // Equal line points give the +x direction.
  EXPECT_EQ(B::IsPtOnLine({-4, 0}, {0, 0}, {0, 0}, 1e-9), 1);
  EXPECT_EQ(B::IsPtOnLine({0, 4}, {0, 0}, {0, 0}, 1e-9), 0);

  Pts rect;
  // The rectangle starts at the given corner, 4 long along the angle and 2 wide to the left of it.
  // At 90° the length goes up to (1, 5) and the width goes to x = -1.
  B::GetRectPt(rect, {1, 1}, 4, 2, kPi / 2);
  ExpectPoints(rect, {{1, 1}, {1, 5}, {-1, 5}, {-1, 1}});
  EXPECT_EQ(B::IsPtInRect({-1, 3}, {1, 1}, 4, 2, kPi / 2), 1);  // on an edge
  EXPECT_EQ(B::IsPtInRect({2, 3}, {1, 1}, 4, 2, kPi / 2), 0);

  Point2 p{9, 9};
  EXPECT_EQ(B::GetLineDistPt({1, 1}, {1, 1}, 3, p), 0);
  EXPECT_EQ(p, (Point2{9, 9}));
  // The distance is measured from the first point and may be negative: -5 on a 3-4-5 direction
  // goes back to (-3, -4).
  EXPECT_EQ(B::GetLineDistPt({0, 0}, {3, 4}, -5, p), 1);
  EXPECT_NEAR(p.x, -3, 1e-12);
  EXPECT_NEAR(p.y, -4, 1e-12);
}

// The separate-coordinate forms: a segment without length gives (0, 0)
// there, where the point form keeps what its output held.
TEST(Polyline, CoordinateFormsOfSegmentPoints) {
  double x = 9, y = 9;
  EXPECT_EQ(B::GetLineDistPt({1, 1}, {1, 1}, 3, x, y), 0);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  // The distance may exceed the segment's length of 5: 10 gives (6, 8), on its extension.
  EXPECT_EQ(B::GetLineDistPt({0, 0}, {3, 4}, 10, x, y), 1);
  EXPECT_NEAR(x, 6, 1e-12);
  EXPECT_NEAR(y, 8, 1e-12);
  // A ratio of 0.5 gives the middle, (3, 4).
  EXPECT_EQ(B::GetLineRatioPt({2, 2}, {4, 6}, 0.5, x, y), 1);
  EXPECT_NEAR(x, 3, 1e-12);
  EXPECT_NEAR(y, 4, 1e-12);
  // Start, length and angle in radians: from (1, 1), 2 units at 90° end at (1, 3).
  B::GetLinePtEnd(x, y, 1.0, 1.0, 2.0, kPi / 2);
  EXPECT_NEAR(x, 1, 1e-12);
  EXPECT_NEAR(y, 3, 1e-12);
}

// The plane form ignores z, so (5, 2, 3) is inside for it although z = 3 lies above the box, which
// ends at 2. There is no tolerance: 10.001 is outside a border at 10.
TEST(Polyline, PointInExtentsIncludesTheBorder) {
  VrShareArxFun::Extents e;
  VrShareArxFun::AddExtents(e, {{0, 0, 0}, {10, 5, 2}});
  struct Case {
    arx::Point3 p;
    int in2d, in3d;
  };
  const Case cases[] = {
      {{10, 5, 2}, 1, 1}, {{0, 0, 0}, 1, 1}, {{5, 2, 3}, 1, 0}, {{10.001, 2, 1}, 0, 0}, {{5, -0.001, 1}, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(B::IsPtInExtent(Point2{c.p.x, c.p.y}, e), c.in2d) << c.p.x << "," << c.p.y << "," << c.p.z;
    EXPECT_EQ(B::IsPtInExtent(c.p, e), c.in3d) << c.p.x << "," << c.p.y << "," << c.p.z;
  }
}

TEST(Polyline, ArrayElementFillsEveryNewPlace) {
  Pts a;
  // Writing to place 3 of an empty array makes four places, and the skipped ones get the same
  // value, not default points.
  B::SetArrayElement(a, {2, 3}, 3);
  ExpectPoints(a, {{2, 3}, {2, 3}, {2, 3}, {2, 3}});
  // A negative index of -4 on four places writes the first one and does not grow the array.
  B::SetArrayElement(a, {7, 7}, -4);
  EXPECT_EQ(a[0], (Point2{7, 7}));
  EXPECT_EQ(a.size(), 4u);
}

// Reading drops z and writing sets it to 0, so a line written back loses its heights. Writing
// needs at least two points and uses the first two.
TEST(Polyline, LineEndsReadAndWritten) {
  arx::Host::Get().NewDocument();
  arx::Host::Get().Ed().Reset();
  auto& db = arx::Host::Get().Current().Db();
  arx::Entity line;
  line.p0 = {1, 2, 3};
  line.p1 = {4, 5, 6};
  const auto id = db.Append(line);
  Pts pts;
  ASSERT_EQ(B::GetLinePt2D(id, pts), 1);
  ExpectPoints(pts, {{1, 2}, {4, 5}});
  EXPECT_EQ(B::SetLinePt2D(id, {{7, 8}}), 0);
  EXPECT_EQ(B::SetLinePt2D(id, {{7, 8}, {9, 10}, {11, 12}}), 1);
  EXPECT_EQ(db.Open(id)->p1, (arx::Point3{9, 10, 0}));

  arx::Entity circle;
  circle.kind = arx::EntityKind::Circle;
  EXPECT_EQ(B::GetLinePt2D(db.Append(circle), pts), 0);
  EXPECT_NE(arx::Host::Get().Ed().Output().find("Error: eNotThatKindOfClass"), std::string::npos);

  // Writing reports a wrong class or a line that cannot be opened once, and
  // leaves the entity as it was; too few points stay silent.
  arx::Host::Get().Ed().Reset();
  EXPECT_EQ(B::SetLinePt2D(id, {{1, 1}}), 0);
  EXPECT_EQ(arx::Host::Get().Ed().Output(), "");
  const auto circleId = db.Append(circle);
  EXPECT_EQ(B::SetLinePt2D(circleId, {{1, 1}, {2, 2}}), 0);
  EXPECT_NE(arx::Host::Get().Ed().Output().find("Error: eNotThatKindOfClass"), std::string::npos);
  // The circle's second point is compared too, since a line write would have changed it.
  EXPECT_EQ(db.Open(circleId)->p1, circle.p1);
  arx::Host::Get().Ed().Reset();
  // The id is kept while its entity is erased, which makes the open itself fail.
  db.Erase(id);
  EXPECT_EQ(B::SetLinePt2D(id, {{1, 1}, {2, 2}}), 0);
  EXPECT_NE(arx::Host::Get().Ed().Output().find("Error: "), std::string::npos);
}

// The open forms work on the entity handed over, tell nothing, and leave
// anything that is not a line alone.
TEST(Polyline, OpenLineFormsReadAndWriteTheEntityGiven) {
  arx::Host::Get().Ed().Reset();
  arx::Entity line;
  line.p0 = {1, 2, 3};
  line.p1 = {4, 5, 6};
  // Three old points, of which none may remain: a successful read leaves exactly the two ends.
  Pts pts = {{9, 9}, {9, 9}, {9, 9}};
  ASSERT_EQ(B::GetLinePt2D(&line, pts), 1);
  ExpectPoints(pts, {{1, 2}, {4, 5}});
  EXPECT_EQ(B::SetLinePt2D(&line, {{7, 8}, {9, 10}, {11, 12}}), 1);
  EXPECT_EQ(line.p0, (arx::Point3{7, 8, 0}));
  EXPECT_EQ(line.p1, (arx::Point3{9, 10, 0}));
  EXPECT_EQ(B::SetLinePt2D(&line, {{1, 1}}), 0);
  EXPECT_EQ(line.p0, (arx::Point3{7, 8, 0}));

  arx::Entity circle;
  circle.kind = arx::EntityKind::Circle;
  circle.p1 = {3, 3, 3};
  EXPECT_EQ(B::GetLinePt2D(&circle, pts), 0);
  EXPECT_EQ(B::SetLinePt2D(&circle, {{1, 1}, {2, 2}}), 0);
  EXPECT_EQ(circle.p1, (arx::Point3{3, 3, 3}));
  EXPECT_EQ(B::GetLinePt2D(static_cast<const arx::Entity*>(nullptr), pts), 0);
  EXPECT_EQ(B::SetLinePt2D(static_cast<arx::Entity*>(nullptr), {{1, 1}, {2, 2}}), 0);
  // The failed reads of the circle and of the null pointer did not touch the list, so it still
  // holds the line's ends.
  ExpectPoints(pts, {{1, 2}, {4, 5}});
  EXPECT_EQ(arx::Host::Get().Ed().Output(), "");
}

// Emptying keeps the room, so refilling a working array does not allocate.
TEST(Polyline, RemoveAllEmptiesAndKeepsTheRoom) {
  Pts p2(5);
  std::vector<arx::Point3> p3(6);
  int cell = 0;
  // The seven pointers all refer to one int on the stack; anything that freed or wrote through
  // them would be an error.
  std::vector<void*> raw(7, &cell);
  std::vector<arx::ObjectId> ids(8, 42);
  B::RemoveAll(p2);
  B::RemoveAll(p3);
  B::RemoveAll(raw);
  B::RemoveAll(ids);
  EXPECT_TRUE(p2.empty() && p3.empty() && raw.empty() && ids.empty());
  EXPECT_GE(p2.capacity(), 5u);
  EXPECT_GE(p3.capacity(), 6u);
  EXPECT_GE(raw.capacity(), 7u);
  EXPECT_GE(ids.capacity(), 8u);
  EXPECT_EQ(cell, 0) << "the pointed-to memory is not the array's";
}

TEST(Polyline, IntersectionOfTwoPolygons) {
  // The shoelace sum, with the modulo closing the outline from the last corner to the first. The
  // absolute value makes the direction of travel irrelevant, and an empty outline gives 0 because
  // the loop is not entered.
  auto area = [](const Pts& p) {
    double s = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
      s += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return std::fabs(s) / 2;
  };
  const Pts square = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  const Pts shifted = {{1, 1}, {3, 1}, {3, 3}, {1, 3}};
  const Pts ell = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};
  const Pts ellTurned = {{4, 4}, {0, 4}, {0, 3}, {3, 3}, {3, 0}, {4, 0}};
  struct Case {
    const char* what;
    Pts a, b;
    int result;
    std::size_t corners;
    double area;
  };
  // Result 1 means that the intersection was worked out, so polygons that are apart or only touch
  // give 1 with no corners; fewer than three points give 0. For the concave case, the 1.5 by 1.5
  // square has area 2.25 and loses the 1 by 1 part in the notch, which leaves 1.25.
  const Case cases[] = {
      {"overlapping squares", square, shifted, 1, 4, 1},
      {"clockwise second", square, {{3, 3}, {3, 1}, {1, 1}, {1, 3}}, 1, 4, 1},
      {"closing point repeated", {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, shifted, 1, 4, 1},
      {"concave first, convex second", ell, {{0.5, 0.5}, {2, 0.5}, {2, 2}, {0.5, 2}}, 1, 6, 1.25},
      {"convex first, concave second", {{0.5, 0.5}, {2, 0.5}, {2, 2}, {0.5, 2}}, ell, 1, 6, 1.25},
      {"apart", square, {{5, 5}, {6, 5}, {6, 6}}, 1, 0, 0},
      {"touching along an edge", square, {{2, 0}, {3, 0}, {3, 2}, {2, 2}}, 1, 0, 0},
      {"inside", square, {{0.5, 0.5}, {1, 0.5}, {1, 1}}, 1, 3, 0.125},
      {"too few points", square, {{0, 0}, {1, 1}}, 0, 0, 0},
      {"both concave, one overlap", ell, {{0.5, 0.5}, {4.5, 0.5}, {4.5, 1.5}, {1.5, 1.5}, {1.5, 4.5}, {0.5, 4.5}}, 1, 6,
       3.25},
  };
  for (const auto& c : cases) {
    // The leftover point must vanish in each case, including the failing one.
    Pts out = {{9, 9}};
    EXPECT_EQ(B::GetIntersectPolygon(c.a, c.b, out), c.result) << c.what;
    EXPECT_EQ(out.size(), c.corners) << c.what;
    EXPECT_NEAR(area(out), c.area, 1e-9) << c.what;
  }
}

// Two concave outlines can overlap in pieces apart from one another: the
// result holds every piece's corners, piece after piece.
TEST(Polyline, ConcavePolygonsIntersectInPieces) {
  const Pts ell = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};
  const Pts ellTurned = {{4, 4}, {0, 4}, {0, 3}, {3, 3}, {3, 0}, {4, 0}};
  Pts out;
  ASSERT_EQ(B::GetIntersectPolygon(ell, ellTurned, out), 1);
  // Without exactly eight points the slices of four below would read past the end.
  ASSERT_EQ(out.size(), 8u);
  // The unit squares at the two far corners, four corners each.
  for (std::size_t piece = 0; piece < 2; ++piece) {
    // The limits start beyond the outlines, which lie between 0 and 4, so the first corner
    // replaces them all.
    double minX = 9, minY = 9, maxX = -9, maxY = -9;
    for (std::size_t k = 4 * piece; k < 4 * piece + 4; ++k) {
      minX = std::min(minX, out[k].x), maxX = std::max(maxX, out[k].x);
      minY = std::min(minY, out[k].y), maxY = std::max(maxY, out[k].y);
    }
    EXPECT_EQ(maxX - minX, 1) << piece;
    EXPECT_EQ(maxY - minY, 1) << piece;
    // The order of the two pieces is left open; either square may come first.
    EXPECT_TRUE((minX == 3 && minY == 0) || (minX == 0 && minY == 3)) << piece;
  }
}

}  // namespace

TEST(PolylineEntity, SubPolylineIsTheMiddlePieceOrNothing) {
  arx::Entity pl;
  pl.kind = arx::EntityKind::Polyline;
  pl.layer = "AXES";
  pl.verts = {{0, 0}, {10, 0}, {10, 10}};
  pl.bulges = {0, 0, 0};
  // The result is a new entity owned by the caller, or null; layer and other contents come from
  // the given polyline.
  auto piece = B::GetSubPLine(&pl, 5, 15);
  ASSERT_NE(piece, nullptr);
  ASSERT_EQ(piece->verts.size(), 3u);
  const std::vector<arx::Point2> want = {{5, 0}, {10, 0}, {10, 5}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(piece->verts[i].x, want[i].x, 1e-9);
    EXPECT_NEAR(piece->verts[i].y, want[i].y, 1e-9);
  }
  EXPECT_EQ(piece->layer, "AXES");
  EXPECT_EQ(pl.verts.size(), 3u) << "the given polyline is not changed";
  struct Case {
    double from, to;
  } none[] = {{0, 5}, {5, 20}, {12, 8}, {-1, 3}};
  for (const auto& c : none) EXPECT_EQ(B::GetSubPLine(&pl, c.from, c.to), nullptr) << c.from;
  pl.closed = true;  // the closing edge counts: 10 + 10 + 14.1
  // Distance 15 is (10, 5). Distance 25 lies 5 along the closing edge from (10, 10) back to (0,
  // 0), so x is 10 - 5/√2, about 6.46. The piece itself is open.
  piece = B::GetSubPLine(&pl, 15, 25);
  ASSERT_NE(piece, nullptr);
  ASSERT_EQ(piece->verts.size(), 3u);
  EXPECT_NEAR(piece->verts.front().x, 10, 1e-9);
  EXPECT_NEAR(piece->verts.front().y, 5, 1e-9);
  EXPECT_NEAR(piece->verts.back().x, 10 - 5 / std::sqrt(2.0), 1e-9);
  EXPECT_FALSE(piece->closed);
  // One curved segment is enough to refuse the polyline.
  pl.bulges[0] = 0.5;
  EXPECT_EQ(B::GetSubPLine(&pl, 5, 15), nullptr);
  EXPECT_EQ(B::GetSubPLine(nullptr, 5, 15), nullptr);
}
