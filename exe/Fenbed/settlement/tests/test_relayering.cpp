#include <gtest/gtest.h>

#include <memory>

#include "../../items/tests/plain_item.h"
#include "items/SoftSoilData.h"
#include "settlement/Relayering.h"

namespace {

CFenbedTuCengSample CurveSample(float depth, float e0) {
  CFenbedTuCengSample s;
  s.m_fDepth = depth;
  s.m_nBorehole = 1;
  s.m_nPressureNum = 3;
  const float p[3] = {50, 100, 200};
  for (int i = 0; i < 3; i++) s.m_fP[i] = p[i], s.m_fe[i] = e0 - 0.05f * i;
  return s;
}

// layers ground layers of 10 m; the first has samples at relative depths 0.2, 0.5 and 0.9.
void MakeItem(CSoftSoilData& d, int layers) {
  MakePlain(d);
  d.m_nSettleMethod = 1;
  d.m_nBoreholeCount = 1;
  d.m_nGroundLayerCount = layers;
  for (int i = 0; i < layers; i++) {
    d.m_aGroundLayers[i].m_fBoreThick[0] = 10;
    d.m_aGroundLayers[i].m_fThick = 10;
    d.m_aGroundLayers[i].m_aSamples.RemoveAll();
    d.m_aGroundLayers[i].m_aSamples.Add(CurveSample(10.0f * i + 5, 1.0f));
  }
  CArray<CFenbedTuCengSample>& s = d.m_aGroundLayers[0].m_aSamples;
  s.RemoveAll();
  s.Add(CurveSample(2, 1.3f));
  s.Add(CurveSample(5, 1.1f));
  s.Add(CurveSample(9, 0.9f));
}

TEST(Relayering, OneSublayerPerSampleLevel) {
  CSoftSoilData d;
  MakeItem(d, 2);
  std::unique_ptr<CSoftSoilData> copy(d.MakeCalcCopy());
  ASSERT_EQ(RelayerByConsolidationSamples(&d, copy.get()), 1);
  ASSERT_EQ(copy->m_nGroundLayerCount, 4);
  const float thick[4] = {3.5f, 3.5f, 3.0f, 10};
  const float e0[4] = {1.3f, 1.1f, 0.9f, 1.0f};
  for (int i = 0; i < 4; i++) {
    const CFenbedTuCeng& L = copy->m_aGroundLayers[i];
    EXPECT_NEAR(L.m_fBoreThick[0], thick[i], 1e-4) << i;
    ASSERT_EQ(L.m_aSamples.GetSize(), 1) << i;
    EXPECT_FLOAT_EQ(L.m_aSamples[0].m_fe[0], e0[i]) << i;
  }
}

TEST(Relayering, OtherMethodsAndSharedCurvesKeepTheLayers) {
  CSoftSoilData d;
  MakeItem(d, 2);
  d.m_nSettleMethod = 0;
  std::unique_ptr<CSoftSoilData> copy(d.MakeCalcCopy());
  ASSERT_EQ(RelayerByConsolidationSamples(&d, copy.get()), 1);
  EXPECT_EQ(copy->m_nGroundLayerCount, 2);

  d.m_nSettleMethod = 1;
  for (int i = 0; i < 3; i++) d.m_aGroundLayers[0].m_aSamples[i] = CurveSample(2.0f + 3 * i, 1.0f);
  ASSERT_EQ(RelayerByConsolidationSamples(&d, copy.get()), 1);
  EXPECT_EQ(copy->m_nGroundLayerCount, 2);
}

TEST(Relayering, AtMostFiftyLayers) {
  CSoftSoilData d;
  MakeItem(d, 48);  // the split makes 50
  std::unique_ptr<CSoftSoilData> copy(d.MakeCalcCopy());
  ASSERT_EQ(RelayerByConsolidationSamples(&d, copy.get()), 1);
  EXPECT_EQ(copy->m_nGroundLayerCount, 50);

  MakeItem(d, 49);
  copy.reset(d.MakeCalcCopy());
  EXPECT_EQ(RelayerByConsolidationSamples(&d, copy.get()), 0);
  EXPECT_EQ(copy->m_nGroundLayerCount, 49);  // a failed split leaves the copy as it was
}

// A sample taken at the very bottom (or, by rounding, just above the top) of
// its layer belongs to the outer sublayer; dropping it would leave that
// sublayer without the curve that made it.
TEST(Relayering, SamplesOnTheLayerBoundsStayWithTheOuterSublayers) {
  CSoftSoilData d;
  MakeItem(d, 1);
  CArray<CFenbedTuCengSample>& s = d.m_aGroundLayers[0].m_aSamples;
  s.RemoveAll();
  s.Add(CurveSample(-0.000001f, 1.3f));
  s.Add(CurveSample(5, 1.1f));
  s.Add(CurveSample(10, 0.9f));
  std::unique_ptr<CSoftSoilData> copy(d.MakeCalcCopy());
  ASSERT_EQ(RelayerByConsolidationSamples(&d, copy.get()), 1);
  ASSERT_EQ(copy->m_nGroundLayerCount, 3);
  const float thick[3] = {2.5f, 5.0f, 2.5f};
  const float e0[3] = {1.3f, 1.1f, 0.9f};
  for (int i = 0; i < 3; i++) {
    const CFenbedTuCeng& L = copy->m_aGroundLayers[i];
    EXPECT_NEAR(L.m_fBoreThick[0], thick[i], 1e-4) << i;
    ASSERT_EQ(L.m_aSamples.GetSize(), 1) << i;
    EXPECT_FLOAT_EQ(L.m_aSamples[0].m_fe[0], e0[i]) << i;
  }
}

}  // namespace
