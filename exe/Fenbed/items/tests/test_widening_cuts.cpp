// Copies of the widening item cut at a fill height with a settlement placed
// into the fill (time cut and height cut), and the key points with their
// load-state stress areas.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "items/WideningData.h"

namespace {

std::unique_ptr<CWideningData> CopyOf(CWideningData& d) {
  return std::unique_ptr<CWideningData>(static_cast<CWideningData*>(d.MakeCalcCopy()));
}

// The default item has both embankments 18.7 m high on flat ground, slopes
// 16 / 18.7, the old crest 20 m and the new 45 m, both from x = 0, fill layers
// 18.0 and 0.7 m; old stages reach 16.0 and 18.7.
struct TimeCut {
  const char* name;
  int part;
  float H, S;
  float height, crest, leftDx, leftDy, layer0;
};

}  // namespace

TEST(WideningCuts, TimeCutGivesTheOutlineAtTheFillHeight) {
  const float f = 1 + 1 / 9.35f;
  const TimeCut cases[] = {
      {"old at half height", 0, 9.35f, 0, 9.35f, 36, 8, 9.35f, 18},
      {"old stretched by the settlement", 0, 9.35f, 1, 10.35f, 36, 8, 9.35f * f, 18 * f},
      {"no fill above the ground", 0, 0, 0, 0, 52, 0, 0, 18},
      {"settlement clamped to the design height", 0, 18.7f, 30, 37.4f, 20, 16, 37.4f, 36},
      {"above the design height the slopes stay", 0, 20, 0, 20, 20, 16, 18.7f, 18},
      {"new at half height", 2, 9.35f, 0, 9.35f, 61, 8, 9.35f, 18},
  };
  for (const TimeCut& c : cases) {
    CWideningData d;
    d.m_nActivePart = c.part;
    auto copy = CopyOf(d);
    ASSERT_EQ(MakeItemAtTime_Widening(&d, copy.get(), c.H, c.S), 1) << c.name;
    EXPECT_EQ(copy->m_nActivePart, c.part) << c.name;
    EXPECT_EQ(copy->m_nOutlineMode, c.part) << c.name;
    const CComplexDamData& e = copy->Embankment(c.part ? 1 : 0);
    EXPECT_NEAR(e.m_fEmbHeight, c.height, 1e-4f) << c.name;
    EXPECT_NEAR(e.m_fTopWidth, c.crest, 2e-3f) << c.name;
    ASSERT_EQ(e.m_nLeftSlopeCount, 1) << c.name;
    ASSERT_EQ(e.m_nRightSlopeCount, 1) << c.name;
    EXPECT_NEAR(e.m_aLeftSlope[0].dx, c.leftDx, 2e-3f) << c.name;
    EXPECT_NEAR(e.m_aLeftSlope[0].dy, c.leftDy, 2e-3f) << c.name;
    EXPECT_NEAR(e.m_aRightSlope[0].dx, c.leftDx, 2e-3f) << c.name;
    EXPECT_NEAR(e.m_aLeftSlope[0].dy, e.m_aRightSlope[0].dy, 1e-4f) << c.name;
    EXPECT_NEAR(e.m_aEmbLayers[0].m_fThick, c.layer0, 1e-3f) << c.name;
    if (c.part == 0) {
      // A cut of the old embankment never carries the new one.
      EXPECT_EQ(copy->m_NewEmbankment.m_fEmbHeight, 0) << c.name;
      EXPECT_EQ(copy->m_NewEmbankment.m_nLeftSlopeCount, 0) << c.name;
      EXPECT_EQ(copy->m_NewEmbankment.m_nEmbLayerCount, 0) << c.name;
      EXPECT_EQ(copy->m_NewEmbankment.m_nSurchargeCount, 0) << c.name;
      EXPECT_NEAR(copy->m_NewEmbankment.m_fTopWidth, 52, 1e-3f) << c.name;
    } else {
      EXPECT_NEAR(copy->m_fEmbHeight, 18.7f, 1e-5f) << c.name << ": the old embankment stands whole";
      EXPECT_EQ(copy->m_nEmbLayerCount, 2) << c.name;
    }
  }
}

TEST(WideningCuts, TimeCutOfAMultiSegmentSlopeKeepsTheWalkedSegments) {
  CWideningData d;
  d.m_nLeftSlopeCount = 2;
  d.m_aLeftSlope[0].dx = 8, d.m_aLeftSlope[0].dy = 10;
  d.m_aLeftSlope[1].dx = 8, d.m_aLeftSlope[1].dy = 8.7f;
  d.m_bGeogrid = 1;
  d.m_nGeogridCount = 3;
  d.m_fGridLevel[0] = 2, d.m_fGridLevel[1] = 5, d.m_fGridLevel[2] = 12;
  auto copy = CopyOf(d);
  MakeItemAtTime_Widening(&d, copy.get(), 5, 0);
  // The cut ends inside the first segment; the segment above it is dropped.
  ASSERT_EQ(copy->m_nLeftSlopeCount, 1);
  EXPECT_NEAR(copy->m_aLeftSlope[0].dx, 4, 1e-3f);
  EXPECT_NEAR(copy->m_aLeftSlope[0].dy, 5, 1e-4f);
  EXPECT_EQ(copy->m_nGeogridCount, 2);
  MakeItemAtTime_Widening(&d, copy.get(), 10, 0);
  // A cut at the segment's end keeps it whole and ends the walk there.
  ASSERT_EQ(copy->m_nLeftSlopeCount, 1);
  EXPECT_NEAR(copy->m_aLeftSlope[0].dx, 8, 1e-3f);
  MakeItemAtTime_Widening(&d, copy.get(), 14, 0);
  ASSERT_EQ(copy->m_nLeftSlopeCount, 2);
  EXPECT_NEAR(copy->m_aLeftSlope[1].dy, 4, 1e-3f);
  EXPECT_NEAR(copy->m_aLeftSlope[1].dx, 8 * 4 / 8.7f, 2e-3f);
}

TEST(WideningCuts, HeightCutKeepsTheGeometryAndAddsTheSettlementBelowH) {
  struct Case {
    const char* name;
    float H, S;
    float layer0, slopeDy, height, layer1 = 0.7f;
  };
  const Case cases[] = {
      {"nothing filled, nothing settled", 0, 0, 18, 18.7f, 18.7f},
      {"half height, no stage below", 9.35f, 1, 19, 19.7f, 19.7f},
      // Only the rise above the stage level 16.0 makes up the settlement.
      {"above the first stage", 17, 1, 19, 18.7f + 1 / 17.0f, 19.7f},
      {"settlement clamped", 9.35f, 40, 36.7f, 37.4f, 37.4f},
      {"in the top layer", 18.5f, 1, 18 + 18 / 18.5f, 18.7f + 2.5f / 18.5f, 19.7f, 0.7f + 0.5f / 18.5f},
      // The top layer reaches up to any height: its 2 m below H take their share.
      {"above the layers", 20, 2, 19.8f, 18.7f, 20.7f, 0.9f},
  };
  for (const Case& c : cases) {
    CWideningData d;
    auto copy = CopyOf(d);
    copy->m_nStageReport = 0;
    ASSERT_EQ(MakeItemAtHeight_Widening(&d, copy.get(), c.H, c.S), 1) << c.name;
    EXPECT_EQ(copy->m_nStageReport, 1) << c.name;
    EXPECT_NEAR(copy->m_fEmbHeight, c.height, 1e-4f) << c.name;
    EXPECT_NEAR(copy->m_fTopWidth, 20, 1e-5f) << c.name;
    EXPECT_NEAR(copy->m_aEmbLayers[0].m_fThick, c.layer0, 1e-3f) << c.name;
    EXPECT_NEAR(copy->m_aEmbLayers[1].m_fThick, c.layer1, 1e-4f) << c.name;
    EXPECT_NEAR(copy->m_aLeftSlope[0].dx, 16, 1e-5f) << c.name;
    EXPECT_NEAR(copy->m_aLeftSlope[0].dy, c.slopeDy, 1e-3f) << c.name;
    EXPECT_NEAR(copy->m_aRightSlope[0].dy, c.slopeDy, 1e-3f) << c.name;
    // The other embankment is left as it is.
    EXPECT_NEAR(copy->m_NewEmbankment.m_fEmbHeight, 18.7f, 1e-5f) << c.name;
    EXPECT_NEAR(copy->m_NewEmbankment.m_fTopWidth, 45, 1e-5f) << c.name;
  }
}

TEST(WideningKeyPoints, RightWideningOfTheDefaultItem) {
  CWideningData d;
  float xs[kMaxKeyPoints] = {};
  const int n = d.CollectKeyPoints(xs);
  const std::vector<float> expected = {-4, 0, 8, 16, 27.25f, 38.5f, 52, 56.5f, 64.5f, 77, 81};
  ASSERT_EQ(n, static_cast<int>(expected.size()));
  for (int i = 0; i < n; ++i) EXPECT_NEAR(xs[i], expected[i], 1e-4f) << i;
}

TEST(WideningKeyPoints, BothSidesWidenedGetTheOldToesAndCrestEdges) {
  // Old embankment 10 .. 62 (crest 26 .. 46); the new one 0 .. 72 around the same centre.
  CWideningData d;
  d.m_fLeftOffset = 10;
  d.m_NewEmbankment.m_fTopWidth = 40;
  float xs[kMaxKeyPoints] = {};
  const int n = d.CollectKeyPoints(xs);
  ASSERT_GT(n, 9);
  for (int i = 1; i < n; ++i) EXPECT_GT(xs[i] - xs[i - 1], 0.00001f) << i;
  auto has = [&](float x) {
    for (int i = 0; i < n; ++i)
      if (std::fabs(xs[i] - x) < 1e-4f) return true;
    return false;
  };
  for (float x : {-4.0f, 0.0f, 36.0f, 72.0f, 76.0f, 10.0f, 26.0f, 46.0f, 62.0f, 5.0f, 67.0f})
    EXPECT_TRUE(has(x)) << x;
}

TEST(WideningKeyPoints, StressAreasFollowTheLoadStates) {
  CWideningData d;
  d.m_fSliceThick = 1.0f;
  auto work = CopyOf(d);
  work->m_fCompressDepth = 0;
  ASSERT_EQ(work->IntegrateKeyPointStresses(), 1);
  ASSERT_GT(work->m_nKeyPoints, 5);
  // No compression depth: nothing to integrate at any point.
  for (int p = 0; p < work->m_nKeyPoints; ++p) {
    EXPECT_EQ(work->m_fFinalArea[p], 0) << p;
    EXPECT_EQ(work->m_fOldStageArea[2][p], 0) << p;
  }

  work->m_fCompressDepth = 15;
  work->IntegrateKeyPointStresses();
  int centre = -1;
  for (int p = 0; p < work->m_nKeyPoints; ++p)
    if (std::fabs(work->m_fKeyX[p] - 16) < 1e-4f) centre = p;
  ASSERT_GE(centre, 0);
  // Under the old crest edge the old fill loads more at its second stage than at its first.
  EXPECT_GT(work->m_fOldStageArea[0][centre], 0);
  EXPECT_GE(work->m_fOldStageArea[1][centre], work->m_fOldStageArea[0][centre]);
  EXPECT_EQ(work->m_fFinalArea[centre], work->m_fNewStageArea[2][centre]);
  // Without vacuum or surcharge preloading those states carry nothing.
  EXPECT_EQ(work->m_fOldVacuumArea[centre], 0);
  EXPECT_EQ(work->m_fNewSurchargeArea[centre], 0);
  EXPECT_EQ(work->m_nActivePart, d.m_nActivePart) << "the item's active part is restored";
}
