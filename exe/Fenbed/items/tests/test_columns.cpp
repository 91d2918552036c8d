#include <gtest/gtest.h>

#include "items/ComplexSubgradeData.h"
#include "items/SoftSoilData.h"
#include "plain_item.h"
#include "settlement/SoilColumn.h"

namespace {

void SetGround(CSoftSoilData& d, std::initializer_list<float> thick, float gama = 18, float sat = 19) {
  d.m_nGroundLayerCount = static_cast<int>(thick.size());
  int i = 0;
  for (float t : thick) {
    CFenbedTuCeng& L = d.m_aGroundLayers[i++];
    L.m_fBoreThick[0] = t;
    L.m_bDrainLayer = 0;
    L.m_Sample.m_fGama = gama;
    L.m_Sample.m_fGama1 = sat;
  }
}

TEST(GroundColumn, ShallowTreatmentReplacesTheTopOfTheGround) {
  struct Case {
    float treated;
    int layers;
    float secondThick, reach;
  } cases[] = {
      {2.0f, 2, 2.5f, 0.5f},  // the first layer vanishes, 2.5 m remain of the second
      {1.5f, 3, 3.0f, 0.0f},  // exactly the first layer (a 0.0001 m cut of it stays above the second)
  };
  for (const Case& c : cases) {
    CSoftSoilData d;
    MakePlain(d);
    SetGround(d, {1.5f, 3.0f});
    d.m_bShallow = 1;
    d.m_ShallowLayer.m_fThick = c.treated;
    d.m_ShallowLayer.m_Sample.m_fGama = 21;
    CSoilColumn col;
    ASSERT_EQ(d.BuildGroundColumnAt(40, &col), c.layers) << c.treated;
    EXPECT_EQ(col[0].nLayer, -1);
    EXPECT_FLOAT_EQ(col[0].fThick, c.treated);
    EXPECT_FLOAT_EQ(col[0].fGama, 21);
    const SoilLayerRec& last = col[col.m_nCount - 1];
    EXPECT_EQ(last.nLayer, 1);
    EXPECT_NEAR(last.fThick, c.secondThick, 1e-5);
    EXPECT_NEAR(col.BottomElevation(), -4.5f, 1e-3);
    EXPECT_NEAR(d.m_fTreatedDepth, c.reach, 1e-5);
    EXPECT_FLOAT_EQ(col.m_fLower, -10000);
  }
}

TEST(GroundColumn, TreatmentBottomBecomesABoundary) {
  CSoftSoilData d;
  MakePlain(d);
  SetGround(d, {3, 10});
  CSoilColumn col;
  EXPECT_EQ(d.BuildGroundColumnAt(40, &col), 2);
  d.m_bDrains = 1;
  d.m_nDrainZones = 1;
  d.m_aDrainZones[0].m_fLength = 8;
  // Outside the base there is no zone, and the drain length still splits.
  EXPECT_EQ(d.BuildGroundColumnAt(200, &col), 3);
  EXPECT_FLOAT_EQ(col[1].fThick, 5);
  EXPECT_FLOAT_EQ(col[2].fThick, 5);
  EXPECT_FLOAT_EQ(d.m_aGroundLayers[1].m_fThick, 10);  // the layer's own field is written
}

TEST(GroundColumn, SelfWeightBelowWater) {
  CSoftSoilData d;
  MakePlain(d);
  SetGround(d, {2, 10}, 18, 19);
  d.m_fWaterDepth = 1;
  d.m_aGroundLayers[0].m_fBoreThick[0] = 2;
  // 1 m dry, then saturated weight; the item's own thicknesses are not touched.
  d.m_aGroundLayers[1].m_fThick = 99;
  EXPECT_NEAR(d.SelfWeightStressAt(40, 5), 18 * 1 + 19 * 4, 1e-3);
  EXPECT_FLOAT_EQ(d.m_aGroundLayers[1].m_fThick, 99);
  // Total stress: a drainage layer under z takes the buoyant weight.
  d.m_aGroundLayers[1].m_bDrainLayer = 1;
  EXPECT_NEAR(d.TotalSelfWeightStressAt(40, 1.5f), 18 * 1 + 9 * 0.5f, 1e-3);
  d.m_aGroundLayers[1].m_bDrainLayer = 0;
  EXPECT_NEAR(d.TotalSelfWeightStressAt(40, 1.5f), 18 * 1 + 19 * 0.5f, 1e-3);
}

// The stress queries read a column of the item and leave the item as it was;
// only building a column stores its thicknesses and treated depth.
TEST(GroundColumn, StressQueriesLeaveTheItemAsItWas) {
  CComplexSubgradeData d;
  MakePlain(d);
  SetGround(d, {2, 3});
  d.m_aGroundLayers[0].m_Sample.m_fGama = 16;
  d.m_aGroundLayers[1].m_Sample.m_fGama = 20;
  d.m_nBoreholeCount = 2;
  d.m_fBoreholeX[0] = 0, d.m_fBoreholeX[1] = 60;
  d.m_aGroundLayers[0].m_fBoreThick[1] = 6;  // layer 1 thickens from 2 m to 6 m, layer 2 stays 3 m
  d.m_aGroundLayers[1].m_fBoreThick[1] = 3;
  d.m_bShallow = 1;
  d.m_ShallowLayer.m_fThick = 1;
  d.m_ShallowLayer.m_Sample.m_fGama = 22;
  for (CFenbedTuCeng& l : d.m_aGroundLayers) l.m_fThick = 99;
  d.m_fTreatedDepth = 99;

  // At x = 30 the layers are 4 m and 3 m thick; the top metre is treated.
  EXPECT_NEAR(d.SelfWeightStressAt(30, 5), 22 * 1 + 16 * 3 + 20 * 1, 1e-3);
  EXPECT_NEAR(d.TotalSelfWeightStressAt(30, 5), 16 * 4 + 20 * 1, 1e-3) << "without the treated layer";
  EXPECT_NEAR(d.SelfWeightStressAt(0, 5), 22 * 1 + 16 * 1 + 20 * 3, 1e-3);
  EXPECT_EQ(d.m_aGroundLayers[0].m_fThick, 99);
  EXPECT_EQ(d.m_aGroundLayers[1].m_fThick, 99);
  EXPECT_EQ(d.m_fTreatedDepth, 99);
  EXPECT_EQ(d.m_bShallow, 1);

  CSoilColumn col;
  d.BuildGroundColumnAt(30, &col);
  EXPECT_NEAR(d.m_aGroundLayers[0].m_fThick, 4, 1e-4);
  EXPECT_NEAR(d.m_aGroundLayers[1].m_fThick, 3, 1e-4);
  EXPECT_NEAR(d.m_fTreatedDepth, 1, 1e-4) << "the treatment reaches 1 m into the first layer";
}

TEST(FillColumn, FlyAshBelowThePavement) {
  CSoftSoilData d;
  MakePlain(d);
  d.m_nEmbLayerCount = 2;
  d.m_aEmbLayers[0].m_fThick = 18;
  d.m_aEmbLayers[1].m_fThick = 0.7f;
  d.m_aEmbLayers[1].m_Sample.m_fGama = 22;
  d.m_bFlyAsh = 1;
  d.m_fFlyAshGamma = 14;
  CSoilColumn col;
  ASSERT_EQ(d.BuildFillColumnAt(40, &col), 2);
  EXPECT_FLOAT_EQ(col[0].fGama, 14);
  EXPECT_FLOAT_EQ(col[0].fGamaF, 4);
  EXPECT_FLOAT_EQ(col[1].fGama, 22);
  EXPECT_FLOAT_EQ(col[1].fThick, 1000);
  EXPECT_FLOAT_EQ(col.m_fWater, -10000);
  EXPECT_NEAR(col.SelfWeightStressAt(-18.7f, 1), 14 * 18 + 22 * 0.7f, 1e-2);
}

TEST(FillColumn, CushionAtTheBottom) {
  CSoftSoilData d;
  MakePlain(d, 20);
  d.m_aEmbLayers[0].m_fThick = 18;
  d.m_bCushion = 1;
  d.m_fCushionThick = 3;
  d.m_fCushionGamma = 21;
  CSoilColumn col;
  ASSERT_EQ(d.BuildFillColumnAt(40, &col), 2);
  EXPECT_FLOAT_EQ(col[0].fThick, 3);
  EXPECT_FLOAT_EQ(col[0].fGama, 21);
  EXPECT_NEAR(col[1].fThick, 997, 1e-3);
  EXPECT_NEAR(col.SelfWeightStressAt(-5, 1), 21 * 3 + 20 * 2, 1e-3);
  EXPECT_NEAR(d.FillLoadAtHeight(5), 21 * 3 + 20 * 2, 1e-3);
}

TEST(FillColumn, BermMaterialUnderTheBermOnly) {
  CSoftSoilData d;
  MakePlain(d, 20);
  d.m_bBerm = 1;
  d.m_fBermHeight = 8, d.m_fBermWidth = 10, d.m_fBermSlope = 1.5f;
  d.m_fBermGamma = 17;
  CSoilColumn col;
  d.BuildFillColumnAt(12, &col);  // berm from 4/3 m to 8 m, fill below it
  ASSERT_EQ(col.m_nCount, 3);
  EXPECT_NEAR(col[0].fThick, 2 / 1.5f, 1e-4);
  EXPECT_FLOAT_EQ(col[1].fGama, 17);
  EXPECT_NEAR(col[1].fThick, 8 - 2 / 1.5f, 1e-4);
  d.BuildFillColumnAt(40, &col);
  EXPECT_EQ(col.m_nCount, 1);
}

TEST(FillColumn, FoamNotInTheTopLayer) {
  CSoftSoilData d;
  MakePlain(d);
  d.m_bFoamSoil = 1;
  EXPECT_EQ(d.UsesFoamSoilLayer(0, 40), 0);  // a one-layer embankment: its only layer is the top
  d.m_nEmbLayerCount = 2;
  EXPECT_EQ(d.UsesFoamSoilLayer(0, 40), 1);
  EXPECT_EQ(d.UsesFoamSoilLayer(1, 40), 0);
}

TEST(VerticalStress, OnTheGroundSurface) {
  CSoftSoilData d;
  MakePlain(d, 20);
  float v = -1;
  ASSERT_EQ(d.VerticalStressAt(v, 40), 1);
  EXPECT_NEAR(v, 20 * 18.7f, 0.05);
  d.VerticalStressAt(v, 14.025f);
  EXPECT_NEAR(v, 20 * 9.35f, 0.05);
  d.VerticalStressAt(v, 120);
  EXPECT_EQ(v, 0);  // no small negative values beyond the toe
}

}  // namespace
