// The widened section: ground line, outlines, section limits, level
// intersections, slope closure, node numbering, fill and ground columns,
// treatment zones and breakpoints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <memory>
#include <vector>

#include "drawkit3d/messages.h"
#include "items/WideningData.h"
#include "settlement/SoilColumn.h"

namespace {

std::unique_ptr<CWideningData> Built() {
  auto w = std::make_unique<CWideningData>();
  w->CacheSurfaceNodes();
  return w;
}

void SetGround(CWideningData& w, std::initializer_list<std::pair<float, float>> segs) {
  w.m_nGroundSegs = 0;
  for (auto [dx, rise] : segs) {
    w.m_GroundLine[w.m_nGroundSegs].dx = dx;
    w.m_GroundLine[w.m_nGroundSegs++].dy = -rise;  // stored negated
  }
}

}  // namespace

TEST(WideningGround, ElevationAlongTheGroundLine) {
  auto w = std::make_unique<CWideningData>();
  for (float x : {-5.0f, 0.0f, 25.0f, 50.0f, 80.0f}) EXPECT_FLOAT_EQ(w->GroundElevationAt(x, 1), 0.0f) << x;
  SetGround(*w, {{10, 2}, {10, 0}});
  EXPECT_NEAR(w->GroundElevationAt(5, 1), 1.0f, 1e-5);
  EXPECT_NEAR(w->GroundElevationAt(15, 0), 2.0f, 1e-5);
  EXPECT_NEAR(w->GroundElevationAt(30, 0), 2.0f, 1e-5);
  EXPECT_FLOAT_EQ(w->GroundElevationAt(-3, 1), 0.0f);
  // A vertical step: the flag picks its upper or lower end.
  SetGround(*w, {{10, 0}, {0, 3}, {10, 0}});
  EXPECT_NEAR(w->GroundElevationAt(10, 1), 3.0f, 1e-5);
  EXPECT_NEAR(w->GroundElevationAt(10, 0), 0.0f, 1e-5);
  EXPECT_NEAR(w->GroundLineRise(), 3.0f, 1e-5);
  EXPECT_NEAR(w->GroundLineLength(), 20.0f, 1e-5);
}

// A step is a run of vertices each within 0.00001 of the one before it, even
// when the run as a whole spans more than that.
TEST(WideningGround, AStepIsARunOfNeighbouringVertices) {
  const float xs[] = {0, 10, 10.000008f, 10.000016f, 20};
  const float ys[] = {0, 0, 2, 3, 3};
  EXPECT_FLOAT_EQ(CWideningData::PolylineAt(xs, ys, 5, 10, 1), 3.0f);
  EXPECT_FLOAT_EQ(CWideningData::PolylineAt(xs, ys, 5, 10, 0), 0.0f);
  EXPECT_NEAR(CWideningData::PolylineAt(xs, ys, 5, 15, 0), 3.0f, 1e-5);
}

// Beyond an old embankment that lies wholly left of the origin the old surface
// runs along the ground from (0, 0), and the new embankment stands on it there.
TEST(WideningGround, OldSurfaceRightOfAnOldEmbankmentLeftOfTheOrigin) {
  auto w = std::make_unique<CWideningData>();
  w->m_fLeftOffset = -60;  // old outline (-60, 0) .. (-8, 0)
  SetGround(*w, {{10, 2}, {10, 0}});
  EXPECT_NEAR(w->OldSurfaceElevation(5, 0), 1.0f, 1e-5);
  EXPECT_NEAR(w->OldSurfaceElevation(15, 0), 2.0f, 1e-5);
  w->m_fNewStartX = 5;
  float xs[kMaxOutlinePoints], ys[kMaxOutlinePoints];
  ASSERT_GT(w->GetOutlinePoints(xs, ys, 1), 0);
  EXPECT_NEAR(ys[0], 1.0f, 1e-5);
}

TEST(WideningOutline, DefaultOutlinesAndSectionLimits) {
  auto w = Built();
  float xs[kMaxOutlinePoints], ys[kMaxOutlinePoints];
  const float oldPts[4][2] = {{0, 0}, {16, 18.7f}, {36, 18.7f}, {52, 0}};
  const float newPts[4][2] = {{0, 0}, {16, 18.7f}, {61, 18.7f}, {77, 0}};
  ASSERT_EQ(w->GetOutlinePoints(xs, ys, 0), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(xs[i], oldPts[i][0], 1e-4) << i;
    EXPECT_NEAR(ys[i], oldPts[i][1], 1e-4) << i;
  }
  ASSERT_EQ(w->GetOutlinePoints(xs, ys, 1), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(xs[i], newPts[i][0], 1e-4) << i;
    EXPECT_NEAR(ys[i], newPts[i][1], 1e-4) << i;
  }
  // Equal heights: the widened whole is the new outline.
  EXPECT_EQ(w->GetOutlinePoints(xs, ys, 2), 4);
  const float want[4] = {0, 0, 52, 77};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(w->m_fSectionX[i], want[i], 1e-4) << i;
  EXPECT_NEAR(w->m_fSectionWidth, 77.0f, 1e-4);

  float xl = 0, xr = 0;
  ASSERT_EQ(w->OutlineCrossingsAt(9.35f, xl, xr, 0), 1);
  EXPECT_NEAR(xl, 8.0f, 1e-3);
  EXPECT_NEAR(xr, 44.0f, 1e-3);
  ASSERT_EQ(w->OutlineCrossingsAt(18.7f, xl, xr, 1), 1);
  EXPECT_NEAR(xl, 16.0f, 1e-3);
  EXPECT_NEAR(xr, 61.0f, 1e-3);
  // Without stored polygons there is nothing to intersect.
  auto bare = std::make_unique<CWideningData>();
  EXPECT_EQ(bare->OutlineCrossingsAt(9.35f, xl, xr, 0), 0);
}

TEST(WideningOutline, SectionLimitCases) {
  struct Case {
    float newStart, newCrest;
    float a, b, c, d;
  };
  // Old embankment 0..52; the new one is 32 + crest wide.
  const Case cases[] = {
      {60, 10, 0, 0, 60, 102},   // wholly to the right
      {-50, 10, -50, -8, 52, 52},  // wholly to the left
      {20, 10, 0, 0, 52, 62},    // widening on the right
      {-20, 10, -20, 0, 52, 52},   // widening on the left
      {-10, 40, -10, 0, 52, 62},   // beyond on both sides
      {2, -14, 0, 0, 52, 52},      // inside the old span
  };
  for (const Case& c : cases) {
    auto w = std::make_unique<CWideningData>();
    w->m_fNewStartX = c.newStart;
    w->m_NewEmbankment.m_fTopWidth = c.newCrest;
    float a, b, cc, d;
    w->ComputeSectionLimits(a, b, cc, d);
    EXPECT_NEAR(a, c.a, 1e-3) << c.newStart;
    EXPECT_NEAR(b, c.b, 1e-3) << c.newStart;
    EXPECT_NEAR(cc, c.c, 1e-3) << c.newStart;
    EXPECT_NEAR(d, c.d, 1e-3) << c.newStart;
  }
  // Build form 1: the old embankment alone, no new polygon stored.
  auto w = std::make_unique<CWideningData>();
  w->m_nBuildForm = 1;
  w->m_fNewStartX = 60;
  float a, b, c, d;
  w->ComputeSectionLimits(a, b, c, d);
  EXPECT_FLOAT_EQ(a, 0);
  EXPECT_FLOAT_EQ(b, 52);
  EXPECT_FLOAT_EQ(c, 52);
  EXPECT_FLOAT_EQ(d, 52);
  EXPECT_EQ(w->m_NewEmbankment.m_nSurfNodeCount, 0);
}

TEST(WideningOutline, LowerNewCrestMergesWithTheOldEmbankment) {
  auto w = std::make_unique<CWideningData>();
  // New embankment 10 m high, right of the old one's left slope.
  CComplexDamData& e = w->m_NewEmbankment;
  e.m_fEmbHeight = 10.0f;
  e.m_aLeftSlope[0].dy = e.m_aRightSlope[0].dy = 10.0f;
  e.m_aLeftSlope[0].dx = e.m_aRightSlope[0].dx = 10.0f;
  e.m_fTopWidth = 60.0f;
  w->m_fNewStartX = 0;
  w->CacheSurfaceNodes();
  float xs[kMaxOutlinePoints], ys[kMaxOutlinePoints];
  const int n = w->GetOutlinePoints(xs, ys, 2);
  // The level 10 meets the old slopes at 8.556 and 43.444: new toe, (8.556,10),
  // the old crest, (43.444,10), the new crest end and toe.
  ASSERT_EQ(n, 7);
  EXPECT_NEAR(xs[1], 16.0f * 10 / 18.7f, 1e-3);
  EXPECT_NEAR(ys[2], 18.7f, 1e-4);
  EXPECT_NEAR(xs[4], 52 - 16.0f * 10 / 18.7f, 1e-3);
  EXPECT_NEAR(xs[5], 70.0f, 1e-4);
  EXPECT_NEAR(xs[6], 80.0f, 1e-4);
}

TEST(WideningOutline, SlopesCloseOnTheDesignHeights) {
  auto w = std::make_unique<CWideningData>();
  w->m_nLeftSlopeCount = 2;
  w->m_aLeftSlope[0].dy = 10.0f;
  w->m_aLeftSlope[1].dy = 5.0f;
  // Old embankment 0..62 on level ground; the new toe (70) and right toe (147)
  // stand 1 m and 2 m up a rise of the ground.
  w->m_fNewStartX = 70;
  SetGround(*w, {{65, 0}, {10, 2}, {100, 0}});
  EXPECT_EQ(w->FitSlopesToHeight(), 1);
  EXPECT_NEAR(w->m_aLeftSlope[1].dy, 8.7f, 1e-5);
  EXPECT_NEAR(w->m_aRightSlope[0].dy, 18.7f, 1e-5);
  const float toe = w->OldSurfaceElevation(70, 0);
  EXPECT_NEAR(toe, 1.0f, 1e-5);
  EXPECT_NEAR(w->m_NewEmbankment.m_aLeftSlope[0].dy, 18.7f - toe, 1e-5);
  EXPECT_NEAR(w->m_NewEmbankment.m_aRightSlope[0].dy, 18.7f - 2.0f, 1e-5);
}

TEST(WideningOutline, NewStoredPointsNumberedAgainstTheOldOnes) {
  auto w = std::make_unique<CWideningData>();
  w->m_nSurfNodeCount = 6;
  for (int i = 0; i < 6; ++i) {
    w->m_fSurfNodeX[i] = 10.0f * i;
    w->m_fSurfNodeY[i] = 1.0f;
  }
  CComplexDamData& e = w->m_NewEmbankment;
  e.m_nSurfNodeCount = 4;
  const float pts[4][2] = {{30, 1}, {35, 2}, {50.00005f, 1}, {70, 0}};
  for (int i = 0; i < 4; ++i) {
    e.m_fSurfNodeX[i] = pts[i][0];
    e.m_fSurfNodeY[i] = pts[i][1];
  }
  int numbers[kMaxSurfaceNodes];
  EXPECT_EQ(w->MatchSlopePoints(numbers), 2);
  EXPECT_EQ(numbers[0], -3);
  EXPECT_EQ(numbers[1], -6);
  EXPECT_EQ(numbers[2], -5);
  EXPECT_EQ(numbers[3], -7);
  float x, y;
  ASSERT_EQ(w->NewRegionNodeXY(-7, &x, &y), 1);
  EXPECT_FLOAT_EQ(x, 70);
  ASSERT_EQ(w->NewRegionNodeXY(-2, &x, &y), 1);
  EXPECT_FLOAT_EQ(x, 20);
}

TEST(WideningColumns, FillColumnTakesOldThenNewFill) {
  auto w = Built();
  struct Case {
    float x;
    bool oldOnly;
    std::vector<float> thick;
  };
  const Case cases[] = {
      {26, false, {18.0f, 0.7f}},  // both crests: the old fill only
      {60, false, {18.0f, 0.7f}},  // new crest right of the old toe
      {60, true, {}},              // the new embankment left out
      {44, false, {9.35f, 18.0f - 9.35f, 0.7f}},  // old slope at half height, new fill above it
  };
  for (const Case& c : cases) {
    w->m_bOldOnly = c.oldOnly ? 1 : 0;
    w->DivideLayers(c.x);
    ASSERT_EQ(w->m_nDivAbove, static_cast<int>(c.thick.size())) << c.x;
    for (size_t i = 0; i < c.thick.size(); ++i) EXPECT_NEAR(w->m_aDivAbove[i].m_fThick, c.thick[i], 1e-3) << c.x;
  }
  // A layer ending less than 0.001 below the surface is dropped.
  w->m_bOldOnly = 1;
  w->m_aEmbLayers[0].m_fThick = 18.6995f;
  w->m_aEmbLayers[1].m_fThick = 0.7f;
  w->DivideLayers(26);
  EXPECT_EQ(w->m_nDivAbove, 1);
}

// The old-only column weighs the old embankment's load: only the new cast
// foamed fill beside the old base goes weightless, never the old fill.
TEST(WideningColumns, OldOnlyColumnDropsTheNewFoamedFillBesideTheOldBase) {
  struct Case {
    const char* what;
    int type;        // embankment type
    bool oldFoam, newFoam;
    float x;
    bool weightless;
  };
  const Case cases[] = {
      {"old foamed fill on the old crest", 0, true, false, 26, false},
      {"new foamed fill over the old crest", 0, false, true, 26, false},
      {"new foamed fill right of the old toe", 3, false, true, 60, true},
      {"new ordinary fill right of the old toe", 3, true, false, 60, false},
  };
  for (const Case& c : cases) {
    auto w = std::make_unique<CWideningData>();
    w->m_nEmbankmentType = c.type;
    w->m_nActivePart = 1;
    w->m_bOldOnly = 1;
    w->m_bFoamSoil = c.oldFoam ? 1 : 0;
    w->m_NewEmbankment.m_bFoamSoil = c.newFoam ? 1 : 0;
    w->CacheSurfaceNodes();
    CSoilColumn column;
    const int n = w->BuildFillColumnAt(c.x, &column);
    ASSERT_GT(n, 0) << c.what;
    for (int i = 0; i < n; ++i) {
      if (c.weightless) EXPECT_FLOAT_EQ(column[i].fGama, 0.0f) << c.what << " layer " << i;
      else EXPECT_GT(column[i].fGama, 10.0f) << c.what << " layer " << i;
    }
  }
}

// A vertical through a stack of 200 thin regions, the lower hundred the old
// embankment's, the upper hundred the new one's: the layer list above the
// ground ends at 199 layers with its message, once.
TEST(WideningColumns, RegionColumnEndsItsListAt199Layers) {
  auto w = std::make_unique<CWideningData>();
  w->m_nEmbankmentType = 3;
  w->m_nActivePart = 1;
  w->CacheSurfaceNodes();
  // Triangles between points zigzagging across x = 26, 0.08 m up each time:
  // triangle k (points k, k+1, k+2) holds the vertical between two crossings.
  auto point = [](int k, float& x, float& y) {
    x = k % 2 ? 31.0f : 21.0f;
    y = 0.08f * k;
  };
  auto stack = [&](CComplexDamData& e, int firstPoint, int nodeBase) {
    e.m_nNodeCount = 102;
    for (int i = 0; i < 102; ++i) point(firstPoint + i, e.m_aNodes[i].m_fX, e.m_aNodes[i].m_fY);
    e.m_nRegionCount = 100;
    for (int r = 0; r < 100; ++r) {
      DamRegionRec& reg = e.m_aRegions[r];
      reg.m_nNodes = 3;
      for (int k = 0; k < 3; ++k) reg.m_aNodes[k] = nodeBase + r + k + 1;
    }
  };
  stack(*w, 0, 0);
  stack(w->m_NewEmbankment, 100, 102);  // the new embankment's nodes follow the old ones
  ClearMessageLog();
  w->DivideLayers(26);
  EXPECT_EQ(w->m_nDivAbove, 199);
  const auto log = MessageLog();
  auto count = [&](const char* text) {
    return std::count_if(log.begin(), log.end(), [&](const JsMessage& m) { return m.text == text; });
  };
  EXPECT_EQ(count("上部地层数不能超过200!"), 1);
  EXPECT_EQ(count("地层数不能超过400!"), 0);
  ClearMessageLog();
}

TEST(WideningColumns, GroundColumnFollowsTheGroundLine) {
  auto w = Built();
  SetGround(*w, {{10, 2}, {100, 0}});
  w->m_nGroundLayerCount = 2;
  for (int b = 0; b < kMaxBoreholes; ++b) {
    w->m_aGroundLayers[0].m_fBoreThick[b] = 3.0f;
    w->m_aGroundLayers[1].m_fBoreThick[b] = 5.0f;
  }
  CSoilColumn column;
  ASSERT_EQ(w->BuildGroundColumnAt(30, &column), 2);
  EXPECT_NEAR(column.m_fTop, 2.0f, 1e-5);
  EXPECT_NEAR(column[0].fThick, 3.0f, 1e-4);
  EXPECT_NEAR(column[1].fThick, 5.0f, 1e-4);
  float x[kMaxBoreholes], y[kMaxBoreholes];
  ASSERT_EQ(w->GetLayerBottomsAtBoreholes(0, x, y), 5);
  EXPECT_NEAR(y[0], -3.0f, 1e-5);  // borehole at -10, level ground
  EXPECT_NEAR(y[1], -1.0f, 1e-5);  // borehole at 10, 2 m up
}

// The stresses asked for without the treated layer leave out the treated
// layer of whichever embankment stands above x; the full column keeps it.
TEST(WideningColumns, StressWithoutTheTreatedLayerLeavesOutEitherEmbankments) {
  struct Case {
    int which;  // embankment whose treated layer lies at x
    float x;
  };
  const Case cases[] = {{0, 26}, {1, 60}};  // under the old crest, under the widened part
  for (const Case& c : cases) {
    auto stresses = [&](int treated, float& full, float& effective) {
      auto w = Built();
      w->m_nActivePart = 1;
      CComplexDamData& e = w->Embankment(c.which);
      e.m_bShallow = treated;
      e.m_ShallowLayer.m_fThick = 1.5f;
      e.m_ShallowLayer.m_Sample.m_fGama = 30;
      e.m_ShallowLayer.m_Sample.m_fGama1 = 32;
      w->CacheSurfaceNodes();
      full = w->SelfWeightStressAt(c.x, 1.0f);
      effective = w->EffectiveSelfWeightStressAt(c.x, 1.0f);
    };
    float full0 = 0, eff0 = 0, full1 = 0, eff1 = 0;
    stresses(0, full0, eff0);
    stresses(1, full1, eff1);
    EXPECT_GT(full1, full0 + 1.0f) << c.x;  // the treated layer is in the full column
    EXPECT_NEAR(eff1, eff0, 1e-4) << c.x;
  }
}

TEST(WideningZones, ZonesOfBothEmbankmentsWithTheGapBetween) {
  auto w = std::make_unique<CWideningData>();
  w->m_bGranular = 1;
  w->m_fGranularStartX = 10;
  w->m_nGranularZones = 2;
  w->m_aGranularZones[0].m_fWidth = w->m_aGranularZones[1].m_fWidth = 5;
  CComplexDamData& e = w->m_NewEmbankment;
  e.m_bGranular = 1;
  e.m_fGranularStartX = 25;
  e.m_nGranularZones = 1;
  e.m_aGranularZones[0].m_fWidth = 8;
  TreatmentZoneRec* zones[kMaxPileZoneList] = {};
  int count = 0;
  float start = 0;
  w->GetPileZones(zones, count, start);
  EXPECT_EQ(count, 2);  // the new embankment only counts once it is being built
  w->m_nActivePart = 1;
  w->GetPileZones(zones, count, start);
  ASSERT_EQ(count, 4);
  EXPECT_FLOAT_EQ(start, 10);
  EXPECT_EQ(zones[2], &w->m_GapZone);
  EXPECT_FLOAT_EQ(zones[2]->m_fWidth, 5);
  EXPECT_EQ(zones[2]->m_nKind, 0);
  EXPECT_EQ(zones[3], &e.m_aGranularZones[0]);
  float x1, x2, h;
  w->GetTreatmentExtent(x1, x2, h);
  EXPECT_FLOAT_EQ(x1, 10);
  EXPECT_FLOAT_EQ(x2, 33);
  auto none = std::make_unique<CWideningData>();
  none->GetTreatmentExtent(x1, x2, h);
  EXPECT_FLOAT_EQ(x2, 10000);
}

TEST(WideningBreakpoints, InsertKeepsOrderAndDistinctValues) {
  std::vector<float> list = {1.0f, 2.0f, 3.000005f, 4.0f};
  EXPECT_EQ(InsertBreakpoint(list, 3.0f), 0);
  EXPECT_EQ(list.size(), 4u);
  std::vector<float> many = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(InsertBreakpoint(many, 6.5f), 1);
  EXPECT_EQ(InsertBreakpoint(many, 7.000001f), 0);
  EXPECT_EQ(InsertBreakpoint(many, 12.0f), 1);
  EXPECT_EQ(InsertBreakpoint(many, -1.0f), 1);
  EXPECT_TRUE(std::is_sorted(many.begin(), many.end()));
  EXPECT_EQ(many.size(), 13u);

  auto w = Built();
  std::vector<float> bp;
  w->CollectLoadBreakpoints(bp);
  for (float x : {0.0f, 16.0f, 36.0f, 52.0f, 61.0f, 77.0f})
    EXPECT_TRUE(std::any_of(bp.begin(), bp.end(), [x](float v) { return std::fabs(v - x) < 1e-3; })) << x;
  w->m_bOldOnly = 1;
  w->CollectLoadBreakpoints(bp);
  EXPECT_FALSE(std::any_of(bp.begin(), bp.end(), [](float v) { return std::fabs(v - 77) < 1e-3; }));
}
// The region division of the polygon types: cut at the sloping ground (the
// fill above it, the ground below it), and the new embankment's regions seen
// only while the new embankment is calculated.
TEST(WideningColumns, RegionColumnStandsOnTheGroundAndSeesTheNewRegions) {
  auto w = std::make_unique<CWideningData>();
  w->m_nEmbankmentType = 3;
  SetGround(*w, {{100, 3}});
  w->CacheSurfaceNodes();
  auto rectangle = [](CComplexDamData& d, DamRegionRec& reg, int first, float x1, float x2, float c) {
    const float xy[4][2] = {{x1, -5}, {x2, -5}, {x2, 40}, {x1, 40}};
    for (int k = 0; k < 4; ++k) {
      d.m_aNodes[first - 1 + k].m_fX = xy[k][0];
      d.m_aNodes[first - 1 + k].m_fY = xy[k][1];
    }
    reg = DamRegionRec();
    for (int k = 0; k < 4; ++k) reg.m_aNodes[k] = first + k;
    reg.m_nNodes = 4;
    reg.m_fGama = 18;
    reg.m_fC = c;
  };
  // The old fill everywhere; the new embankment's own region over x 55..100
  // (its nodes numbered after the item's four).
  w->m_nNodeCount = 4;
  w->m_nRegionCount = 1;
  rectangle(*w, w->m_aRegions[0], 1, -50, 150, 10);
  CComplexDamData& e = w->m_NewEmbankment;
  e.m_nNodeCount = 4;
  e.m_nRegionCount = 1;
  rectangle(e, e.m_aRegions[0], 1, 55, 100, 15);
  for (int k = 0; k < 4; ++k) e.m_aRegions[0].m_aNodes[k] += 4;
  ASSERT_EQ(e.m_aRegions[0].NodeCount(), 4);

  const float x = 60, g = w->GroundElevationAt(x, 1);
  ASSERT_NEAR(g, 1.8f, 1e-4);
  struct Case {
    int part, oldOnly;
    float c;
  } cases[] = {{1, 0, 15}, {1, 1, 10}};
  for (const Case& c : cases) {
    w->m_nActivePart = c.part;
    w->m_bOldOnly = c.oldOnly;
    w->m_nOutlineMode = c.part;
    const float top = w->OutlineHeightAt(x, 0);
    w->m_nOutlineMode = 0;
    ASSERT_GT(top, g + 1);
    ASSERT_EQ(w->BuildRegionColumn(x), 1);
    float above = 0, below = 0;
    for (int i = 0; i < w->m_nDivAbove; ++i) {
      above += w->m_aDivAbove[i].m_fThick;
      EXPECT_FLOAT_EQ(w->m_aDivAbove[i].m_fC, c.c) << c.oldOnly;
    }
    for (int i = 0; i < w->m_nDivBelow; ++i) below += w->m_aDivBelow[i].m_fThick;
    EXPECT_NEAR(above, top - g, 1e-3) << c.oldOnly;
    EXPECT_NEAR(below, g, 1e-3) << c.oldOnly;
  }
}
