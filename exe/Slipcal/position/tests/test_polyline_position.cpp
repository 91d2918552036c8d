// Points against polylines and polylines against polylines, as the position
// tools of the complex-layer window ask them.
#include <gtest/gtest.h>

#include "position/PolylinePosition.h"

namespace {

using namespace slope_position;

constexpr float kTol = 0.001f;

PointList Line(std::initializer_list<std::pair<float, float>> xy) {
  PointList out;
  for (auto [x, y] : xy) out.push_back({x, y, 0});
  return out;
}

struct PointCase {
  const char* name;
  PointList line;
  CFPoint p;
  int check;
  int expected;  // -1 check failed, 0 on, 1 above, 2 below
};

class PointAgainstPolyline : public ::testing::TestWithParam<PointCase> {};

TEST_P(PointAgainstPolyline, Position) {
  const PointCase& c = GetParam();
  EXPECT_EQ(PointPolylinePosition(c.p, c.line, c.check, kTol), c.expected) << c.name;
}

const PointCase kPointCases[] = {
    {"AboveARisingLine", Line({{0, 0}, {10, 1}}), {5, 2, 0}, 1, 1},
    {"BelowARisingLine", Line({{0, 0}, {10, 1}}), {5, -1, 0}, 1, 2},
    {"OnItsVertex", Line({{0, 0}, {10, 1}}), {0, 0, 0}, 1, 0},
    {"BeyondItsEnds", Line({{0, 0}, {10, 1}}), {12, 0, 0}, 1, -1},
    {"BeyondItsEndsUnchecked", Line({{0, 0}, {10, 1}}), {12, 5, 0}, 0, 1},
    {"OnAVertexOfALevelLine", Line({{0, 0}, {5, 0}, {10, 0}}), {5, 0, 0}, 1, 0},
    {"BelowAGroundWithASlope", Line({{0, 0}, {20, 10}, {40, 10}}), {20, 3, 0}, 1, 2},
    // The vertical through the tip where the line turns back touches it only: not a crossing.
    {"UnderATipThatTurnsBack", Line({{0, 0}, {5, 5}, {2, 6}}), {5, 0, 0}, 0, 1},
    // A vertical step is no crossing of its own; the ray meets the line once above the point.
    {"BelowAVerticalStep", Line({{0, 0}, {5, 0}, {5, 4}, {10, 4}}), {5, -1, 0}, 1, 2},
    {"InteriorPointBeyondTheEnds", Line({{0, 0}, {12, 1}, {10, 0}}), {5, 5, 0}, 1, -1},
};
INSTANTIATE_TEST_SUITE_P(Cases, PointAgainstPolyline, ::testing::ValuesIn(kPointCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PolylineAgainstPolyline, TouchingAtAVertexIsOnOrBelowCrossingIsNot) {
  const PointList ground = Line({{0, 0}, {10, 5}, {20, 5}});
  EXPECT_EQ(IsPolylineOnOrBelow(Line({{0, -2}, {10, 5}, {20, 3}}), ground, kTol), 1);
  EXPECT_EQ(IsPolylineOnOrBelow(Line({{0, -2}, {10, 6}, {20, 3}}), ground, kTol), 0);
  EXPECT_EQ(IsPolylineOnOrBelow(Line({{0, -2}, {8, -1}, {20, 6}}), ground, kTol), 0) << "rises above near its end";
  EXPECT_EQ(IsPolylineOnOrBelow(Line({{-5, -2}, {20, 3}}), ground, kTol), 0) << "starts before the ground";
  EXPECT_EQ(IsPolylineOnOrBelow(Line({{0, -2}}), ground, kTol), 0) << "one point is no polyline";
  EXPECT_EQ(IsPolylineOnOrBelow(ground, ground, kTol), 1) << "a line lies on itself";
}

TEST(PolylineGeometry, NearestSegmentTurningPointsAndPieces) {
  int segment = 0;
  const PointList line = Line({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  EXPECT_FLOAT_EQ(PointToPolylineDistance({2.5f, 1, 0}, line, &segment), 1.0f);
  EXPECT_EQ(segment, 3);
  PointToPolylineDistance({2, 1, 0}, line, &segment);
  EXPECT_EQ(segment, 2) << "a tie keeps the earlier segment";

  PointList turning;
  EXPECT_EQ(PolylineTurningPoints(Line({{0, 0}, {5, 5}, {2, 6}, {8, 7}}), turning, kTol), 2);
  EXPECT_EQ(PolylineTurningPoints(Line({{0, 0}, {5, 0}, {5, 4}, {10, 4}}), turning, kTol), 1);
  EXPECT_FLOAT_EQ(turning[0].y, 0.0f) << "of a vertical run all but its last vertex";

  const PointList mids = SegmentPieceMidpoints({0, 0, 0}, {10, 0, 0}, Line({{6, 0}, {2, 0}}), kTol);
  ASSERT_EQ(mids.size(), 3u);
  EXPECT_FLOAT_EQ(mids[0].x, 1);
  EXPECT_FLOAT_EQ(mids[1].x, 4);
  EXPECT_FLOAT_EQ(mids[2].x, 8);

  PointList pts = Line({{0, 0}, {0.0005f, 0}, {1, 1}, {0, 0}});
  RemoveDuplicatePoints(pts, kTol);
  EXPECT_EQ(pts.size(), 2u);

  // A chain of points each within the tolerance of the one before: the third
  // is farther than the tolerance from the first, but it coincides with the
  // second, an earlier point, and goes with it.
  PointList chain = Line({{0, 0}, {0.0008f, 0}, {0.0016f, 0}, {0.0030f, 0}});
  RemoveDuplicatePoints(chain, kTol);
  ASSERT_EQ(chain.size(), 2u);
  EXPECT_FLOAT_EQ(chain[0].x, 0);
  EXPECT_FLOAT_EQ(chain[1].x, 0.0030f);
}

// Two segments meeting at a point give that point; lying one along the other
// they give the other's ends that lie on each, the second line's first.
TEST(PolylineGeometry, MeetingPointsOfTwoPolylines) {
  const struct {
    const char* what;
    PointList a, b, met;
  } rows[] = {
      {"crossing", Line({{0, 0}, {4, 4}}), Line({{0, 4}, {4, 0}}), Line({{2, 2}})},
      {"overlapping", Line({{0, 0}, {6, 0}}), Line({{8, 0}, {4, 0}}), Line({{4, 0}, {6, 0}})},
      {"one within the other", Line({{0, 0}, {10, 0}}), Line({{2, 0}, {5, 0}}), Line({{2, 0}, {5, 0}})},
      {"apart", Line({{0, 0}, {1, 0}}), Line({{0, 1}, {1, 1}}), Line({})},
      {"each segment of the first in turn", Line({{0, 0}, {4, 4}, {8, 0}}), Line({{0, 2}, {8, 2}}),
       Line({{2, 2}, {6, 2}})},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    const PointList met = PolylineIntersections(r.a, r.b, kTol);
    ASSERT_EQ(met.size(), r.met.size());
    for (size_t i = 0; i < met.size(); ++i) {
      EXPECT_NEAR(met[i].x, r.met[i].x, 1e-5f) << i;
      EXPECT_NEAR(met[i].y, r.met[i].y, 1e-5f) << i;
    }
  }
}

// The crossings are ordered by an exchange sort: each place in turn takes the
// highest point left behind it, swapping as it goes, so points of equal
// height do not keep the order they came in.
TEST(PolylineGeometry, HeightOrderIsTheExchangeSorts) {
  PointList pts = Line({{1, 5}, {2, 5}, {3, 7}, {4, 5}});
  SortPointsByYDescending(pts);
  const float xs[] = {3, 2, 1, 4};
  const float ys[] = {7, 5, 5, 5};
  ASSERT_EQ(pts.size(), 4u);
  for (size_t i = 0; i < pts.size(); ++i) {
    EXPECT_FLOAT_EQ(pts[i].y, ys[i]) << i;
    EXPECT_FLOAT_EQ(pts[i].x, xs[i]) << i;
  }
}

}  // namespace
