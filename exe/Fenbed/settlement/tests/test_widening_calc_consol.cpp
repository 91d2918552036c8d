// The stage passes of the widening item's consolidation over the old and
// the new embankment, read through the applied share of the load.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "items/WideningData.h"
#include "settlement/Consolidation.h"
#include "settlement/SettlementCalc.h"
#include "settlement/SoilColumn.h"

namespace {

// Old embankment: one stage 0..2 months to 40 kPa, completed (50 kPa) 3
// months after its start. New embankment: one stage 10..12 months to 90 kPa,
// completed at 100 kPa. The same loads at both key points.
void SetLoads(CWideningData& d) {
  d.m_nLoadIncrement = 0;
  d.m_nKeyPoints = 2;
  d.m_fKeyX[0] = 0;
  d.m_fKeyX[1] = 10;
  d.m_nStageCount = 1;
  d.m_fStageTime[0][0] = 0;
  d.m_fStageTime[0][1] = 2;
  d.m_fSurchargeInterval = 3;
  d.m_NewEmbankment.m_nStageCount = 1;
  d.m_NewEmbankment.m_fStageTime[0][0] = 10;
  d.m_NewEmbankment.m_fStageTime[0][1] = 12;
  d.m_NewEmbankment.m_fSurchargeInterval = 1;
  for (int p = 0; p < 2; ++p) {
    d.m_fFinalArea[p] = 100;
    d.m_fOldStageArea[0][p] = 40;
    d.m_fOldStageArea[1][p] = 50;
    d.m_fNewStageArea[0][p] = 90;
    d.m_fNewStageArea[1][p] = 100;
  }
}

TEST(WideningConsolidation, StageLoadRatioFollowsBothEmbankments) {
  struct Case {
    float months, x, ratio;
    const char* what;
  };
  const Case cases[] = {
      {1, 5, 0.2f, "half of the old stage"},
      {2.5f, 5, 0.4f, "old stage complete, completion still ahead"},
      {5, 5, 0.5f, "old embankment complete; the new one has not started"},
      {11, 5, 0.7f, "the new stage starts from the old completed load"},
      {11, 25, 0.7f, "beyond the last key point the last point's loads"},
      {20, 5, 1.0f, "both complete"},
  };
  for (const Case& c : cases) {
    CWideningData d;
    SetLoads(d);
    EXPECT_NEAR(d.StageLoadRatio(c.x, c.months * kConsolMonth), c.ratio, 1e-4f) << c.what;
    EXPECT_EQ(d.m_nOutlineMode, 1) << c.what;
    EXPECT_EQ(d.m_nActivePart, 1) << c.what;
  }
}

// Between the old embankment's completion and the new embankment's start the
// degree is the old embankment's alone, whatever the new stage list holds.
TEST(WideningConsolidation, NewStagesAddNothingBeforeTheyStart) {
  auto degree = [](float newStart, float months) {
    CWideningData d;
    SetLoads(d);
    d.m_nConsolMethod = 1;  // the analytical degrees need no records
    // A ground that consolidates at all: without a coefficient only a
    // truncated series ever gave it a degree.
    for (CFenbedTuCeng& l : d.m_aGroundLayers) l.m_Sample.m_fCv = l.m_Sample.m_fCh = 3;
    d.BuildGroundColumnAt(5, &G_CalcSoilColumn);
    d.m_NewEmbankment.m_fStageTime[0][0] = newStart;
    d.m_NewEmbankment.m_fStageTime[0][1] = newStart + 2;
    d.SetCalcContext(1, d.m_fKeyX, d.CountConsolidationBlocks(5), nullptr);
    const float U = d.ConsolidationDegreeByIncrements(5, months * kConsolMonth, 0, 1);
    G_CalcSoilColumn.free();
    return U;
  };
  const float early = degree(10, 5);
  EXPECT_GT(early, 0.0f);
  EXPECT_FLOAT_EQ(degree(50, 5), early);
  EXPECT_GT(degree(10, 30), early) << "the new stage adds its consolidated load";
  EXPECT_LE(degree(10, 300), 1.0f);
}

TEST(WideningConsolidation, KeyLoadTableIsClippedOnlyWhenAsked) {
  CWideningData d;
  SetLoads(d);
  d.m_fFinalArea[1] = 200;
  EXPECT_FLOAT_EQ(d.KeyLoadAt(-1, 5, 1), 150);
  EXPECT_FLOAT_EQ(d.KeyLoadAt(-1, 30, 1), 200);
  EXPECT_FLOAT_EQ(d.TotalKeyLoad(-5, 1), 100);
  d.m_nKeyPoints = 0;
  EXPECT_FLOAT_EQ(d.TotalKeyLoad(5, 1), 1e-6f) << "never a zero divisor";
}

}  // namespace

namespace {

// A block starting 5 mm below the drain tip: the soft-soil tolerance (10 mm)
// takes it as starting at the tip, the widening's (1 mm) as below the drains.
TEST(WideningTakagi, DrainTipToleranceIsOneMillimetre) {
  CWideningData d;
  d.m_bDrains = 1;
  d.m_nDrainEffect = 2;
  d.m_fDrainStartX = -1000;
  d.m_nDrainZones = 1;
  d.m_aDrainZones[0].m_fWidth = 5000;
  d.m_aDrainZones[0].m_fLength = 10;
  const float plain = 8 / 9.869605f;
  struct Case {
    float z1;
    bool softSoilAtTip, wideningAtTip;
  } cases[] = {{10.005f, true, false}, {10.0005f, true, true}, {10.5f, false, false}};
  for (const Case& c : cases) {
    float a0 = 0, b0 = 0, a1 = 0, b1 = 0;
    d.CSoftSoilData::TakagiAlphaBeta(c.z1, c.z1 + 1, 1, 1, a0, b0, 0);
    d.TakagiAlphaBeta(c.z1, c.z1 + 1, 1, 1, a1, b1, 0);
    EXPECT_EQ(std::fabs(a0 - plain) > 1e-4f, c.softSoilAtTip) << c.z1;
    EXPECT_EQ(std::fabs(a1 - plain) > 1e-4f, c.wideningAtTip) << c.z1;
  }
}

}  // namespace

namespace {

// The stress shape over a block that drains at one face only is that of both
// embankments completed, whichever embankment is being calculated.
TEST(WideningBlockDegree, StressShapeOfBothEmbankmentsCompleted) {
  CWideningData d;
  d.m_nConsolMethod = 1;
  for (CFenbedTuCeng& l : d.m_aGroundLayers) l.m_Sample.m_fCv = l.m_Sample.m_fCh = 3;
  const float x = d.m_fNewStartX + 2;
  d.BuildGroundColumnAt(x, &G_CalcSoilColumn);
  const float t = 6 * kConsolMonth;
  struct Case {
    int selector;
    int topDrained, bottomDrained;
  } cases[] = {{0, 1, 0}, {1, 1, 0}, {0, 0, 1}, {1, 0, 1}};
  for (const Case& c : cases) {
    d.m_nActivePart = 2;
    const float completed = d.VerticalDegreeOfBlock(0.5f, 8, t, c.topDrained, c.bottomDrained, x);
    d.m_nActivePart = c.selector;
    EXPECT_FLOAT_EQ(d.VerticalDegreeOfBlock(0.5f, 8, t, c.topDrained, c.bottomDrained, x), completed)
        << c.selector << " " << c.topDrained;
    EXPECT_EQ(d.m_nActivePart, c.selector) << "the selector is given back";
    EXPECT_GT(completed, 0.0f);
  }
  G_CalcSoilColumn.free();
}

}  // namespace

namespace {

// Under the new embankment the treated top layer of the column (source -2)
// is the new embankment's own: the copies of a point and the depth averages
// take its soil, not the old embankment's treated layer.
TEST(WideningColumn, NewTreatedLayerIsTheNewEmbankments) {
  CWideningData d;
  d.m_ShallowLayer.m_Sample.m_fCv = 2;
  d.m_ShallowLayer.m_Sample.m_fGama = 17;
  d.m_NewEmbankment.m_ShallowLayer.m_Sample.m_fCv = 8;
  d.m_NewEmbankment.m_ShallowLayer.m_Sample.m_fGama = 21;
  struct Case {
    int source;
    float cv, gama;
  } cases[] = {{-1, 2, 17}, {-2, 8, 21}};
  for (const Case& c : cases) {
    G_CalcSoilColumn.free();
    G_CalcSoilColumn.m_fTop = 0;
    G_CalcSoilColumn.Prepare_Memery(2);
    G_CalcSoilColumn[0].nLayer = c.source;
    G_CalcSoilColumn[0].fThick = 1.5f;
    G_CalcSoilColumn[1].nLayer = 0;
    G_CalcSoilColumn[1].fThick = 6;
    CSettlementCalc calc;
    calc.m_pItem = &d;
    CWideningData copy(d);
    ASSERT_EQ(calc.CopySoilColumn(&copy), 1);
    EXPECT_FLOAT_EQ(copy.m_aGroundLayers[0].m_Sample.m_fGama, c.gama) << c.source;
    EXPECT_FLOAT_EQ(copy.m_aGroundLayers[0].m_fThick, 1.5f) << c.source;
    float cv = 0, ch = 0;
    d.AverageConsolidationCoefficients(0, 1.5f, cv, ch);
    EXPECT_FLOAT_EQ(cv, c.cv) << c.source;
    calc.m_pItem = nullptr;
  }
  G_CalcSoilColumn.free();
}


// The ground column the calculation builds carries the treated layer of the
// embankment above x: the copy of a point under the widened part takes the
// new embankment's treated soil, one under the old crest the old one's.
TEST(WideningColumn, BuiltColumnTakesTheTreatedLayerOfTheEmbankmentAbove) {
  auto d = std::make_unique<CWideningData>();
  d->m_bShallow = 1;
  d->m_ShallowLayer.m_fThick = 1.5f;
  d->m_ShallowLayer.m_Sample.m_fGama = 17;
  d->m_NewEmbankment.m_bShallow = 1;
  d->m_NewEmbankment.m_ShallowLayer.m_fThick = 1.5f;
  d->m_NewEmbankment.m_ShallowLayer.m_Sample.m_fGama = 21;
  d->m_nActivePart = 1;
  d->CacheSurfaceNodes();  // section limits 0, 0, 52, 77
  struct Case {
    float x, gama;
  } cases[] = {{26, 17}, {60, 21}};
  for (const Case& c : cases) {
    G_CalcSoilColumn.free();
    d->BuildGroundColumnAt(c.x, &G_CalcSoilColumn);
    ASSERT_GT(G_CalcSoilColumn.m_nCount, 1) << c.x;
    ASSERT_FLOAT_EQ(G_CalcSoilColumn[0].fThick, 1.5f) << c.x;
    CSettlementCalc calc;
    calc.m_pItem = d.get();
    auto copy = std::make_unique<CWideningData>(*d);
    ASSERT_EQ(calc.CopySoilColumn(copy.get()), 1);
    EXPECT_FLOAT_EQ(copy->m_aGroundLayers[0].m_Sample.m_fGama, c.gama) << c.x;
    calc.m_pItem = nullptr;
  }
  G_CalcSoilColumn.free();
}

}  // namespace

namespace {

// A drain zone of the new embankment takes the new embankment's own well
// resistance, and gives no radial degree while the old embankment is
// calculated; the old embankment's drains keep theirs.
TEST(WideningRadialDegree, NewDrainsTakeTheNewEmbankmentsWellResistance) {
  auto degree = [](int oldMode, int newMode, int part) {
    CWideningData d;
    d.m_nConsolMethod = 1;
    for (CFenbedTuCeng& l : d.m_aGroundLayers) l.m_Sample.m_fCv = l.m_Sample.m_fCh = l.m_Sample.m_fkh = 3;
    d.m_bDrains = 0;
    d.m_NewEmbankment.m_bDrains = 1;
    d.m_aDrainZones[0].m_nWellMode = oldMode;
    DrainZoneRec& z = d.m_NewEmbankment.m_aDrainZones[0];
    z.m_nWellMode = newMode;
    z.m_fDrainPerm = 5;
    z.m_fRadialFactor = 0.5f;
    d.m_nOutlineMode = d.m_nActivePart = part;
    const float x = d.m_NewEmbankment.m_fDrainStartX + 10;
    d.BuildGroundColumnAt(x, &G_CalcSoilColumn);
    const TreatmentZoneRec* found = d.FindZoneAt(x);
    EXPECT_TRUE(part == 0 || (found && found->m_nReserved == 1));
    const float U = d.RadialDegreeOfBlock(x, 0, 10, 3 * kConsolMonth);
    G_CalcSoilColumn.free();
    return U;
  };
  const float plain = degree(0, 0, 1);
  ASSERT_GT(plain, 0.0f);
  EXPECT_FLOAT_EQ(degree(1, 0, 1), plain) << "the old embankment's mode does not reach the new drains";
  EXPECT_FLOAT_EQ(degree(2, 2, 1), degree(0, 2, 1));
  EXPECT_NEAR(degree(0, 2, 1), 0.5f * plain, 1e-6f);
  EXPECT_LT(degree(0, 1, 1), plain) << "well resistance slows the drains";
  EXPECT_FLOAT_EQ(degree(0, 0, 0), 0.0f) << "the old embankment is being calculated";
}

// Under vacuum the radial degree comes from the drains under x: a widening
// item whose old embankment has none still drains through the new ones.
TEST(WideningRadialDegree, VacuumDrainsAreTheZoneUnderTheAbscissa) {
  CWideningData d;
  d.m_nConsolMethod = 1;
  for (CFenbedTuCeng& l : d.m_aGroundLayers) l.m_Sample.m_fCv = l.m_Sample.m_fCh = l.m_Sample.m_fkh = 3;
  d.m_bDrains = 0;
  d.m_NewEmbankment.m_bDrains = 1;
  d.m_nOutlineMode = d.m_nActivePart = 1;
  const float x = d.m_NewEmbankment.m_fDrainStartX + 10;
  d.BuildGroundColumnAt(x, &G_CalcSoilColumn);
  EXPECT_GT(d.VacuumRadialDegreeOfBlock(x, 0, 10, 3 * kConsolMonth), 0.0f);
  EXPECT_FLOAT_EQ(d.VacuumRadialDegreeOfBlock(x - 30, 0, 10, 3 * kConsolMonth), 0.0f) << "no drains there";
  G_CalcSoilColumn.free();
}

}  // namespace
