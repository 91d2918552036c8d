// The pile-type methods: layout geometry, composite bearing, single-pile
// capacity and spacing estimates.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>
#include <sstream>
#include <cstdio>

#include "grout_fixtures.h"
#include "suite/test_support.h"

using grout_test::LogHas;
using grout_test::ResetMessages;

namespace {

template <class M>
M& Method(CTreatItem& item, int index) {
  item.m_nMethod = index;
  return *static_cast<M*>(item.MethodObject(index));
}

TEST(Layout, ReplacementRatioAndSpacingGoBothWays) {
  CTreatItem item;
  CTreatMethod& m = *item.MethodObject(1);
  m.m_nDiameter = 300;
  m.m_fSpacing = m.m_fRowSpacing = 1.5f;
  m.m_nLayout = 1;
  EXPECT_NEAR(m.GetReplacementRatio(), 0.031416f, 1e-6f);
  EXPECT_NEAR(m.SpacingFromRatio(0.031416f), 1.5f, 1e-4f);
  m.m_nLayout = 2;
  EXPECT_NEAR(m.GetReplacementRatio(), 0.036277f, 1e-6f);
  float h = 0, v = 0;
  m.SpacingFromLayout(0.036277f, h, v);
  EXPECT_NEAR(h, 1.5f, 2e-4f);
  EXPECT_NEAR(v, 1.299f, 2e-4f);
  ResetMessages();
  m.SpacingFromRatio(0.0f);
  EXPECT_TRUE(LogHas("错误：计算桩间距时桩土置换率小于等于0!"));
  EXPECT_EQ(JS_ERROR_CODE, 0);
}

// Staggered rows hold a pile at every grid position whose column and row add
// up to an even number: 7 x 5 positions hold 18 piles, 4 x 5 hold 10.
TEST(Layout, PileCountsCountThePositions) {
  struct Case {
    int layout;
    float B, L, s, dy;
    int rowsOut;
    int cols, rows;
    float count;
  } cases[] = {{1, 3.6f, 2.4f, 1.5f, 1.5f, 1, 5, 4, 20.0f}, {0, 3.6f, 2.4f, 1.5f, 1.5f, 1, 7, 4, 14.0f},
               {0, 3.6f, 6.0f, 1.5f, 1.5f, 1, 7, 7, 25.0f}, {0, 3.0f, 4.5f, 2.0f, 1.5f, 1, 6, 6, 18.0f},
               {0, 4.6f, 3.0f, 1.5f, 1.0f, 0, 7, 4, 14.0f}, {0, 3.2f, 6.5f, 1.5f, 1.5f, 0, 5, 5, 13.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    CTreatItem item;
    item.m_Foundation.m_fB = c.B;
    item.m_Foundation.m_fL = c.L;
    CTreatMethod& m = *item.MethodObject(3);
    m.m_nLayout = c.layout;
    m.m_fSpacing = c.s;
    m.m_fRowSpacing = c.dy;
    m.m_nRowsOutX = m.m_nRowsOutY = c.rowsOut;
    int cols = 0, rows = 0;
    EXPECT_FLOAT_EQ(m.GetPileCount(&cols, &rows, 1.0f), c.count);
    EXPECT_EQ(cols, c.cols);
    EXPECT_EQ(rows, c.rows);
  }
}

TEST(Layout, ChecksRefuseCloseThinAndShortPiles) {
  struct Case {
    int layout, diameter;
    float s, dy, length;
    const char* message;
  } cases[] = {{0, 500, 0.5f, 0.3f, 5.0f, "错误：桩间距小于桩直径！"},
               {1, 9, 1.5f, 1.5f, 5.0f, "错误：桩直径太小！"},
               {1, 300, 1.5f, 1.5f, 0.09f, "错误：桩长太短！"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ResetMessages();
    CTreatItem item;
    grout_test::Prepare(item);
    CTreatMethod& m = Method<CTreatMethod>(item, 1);
    m.m_nLayout = c.layout;
    m.m_nDiameter = c.diameter;
    m.m_fSpacing = c.s;
    m.m_fRowSpacing = c.dy;
    m.m_fLength = c.length;
    EXPECT_EQ(m.Check(), -1);
    EXPECT_TRUE(LogHas(c.message));
  }
  ResetMessages();
  CTreatItem item;
  grout_test::Prepare(item);
  CTreatMethod& m = Method<CTreatMethod>(item, 1);
  m.m_fTheta[1] = 90.0f;
  EXPECT_EQ(m.Check(), -1);
  EXPECT_TRUE(LogHas("错误：复合地基土层(2)的压力扩散角大于90！"));
}

// Every granular or compaction column carries the same two formulas; all but
// the lime pile leave out the entered Es factor when they raise the modulus.
TEST(CompositeBearing, GranularFormulasOfStressRatioAndPileBearing) {
  for (int method : {1, 2, 7, 8, 9}) {
    SCOPED_TRACE(method);
    CTreatItem item;
    item.m_nMethod = method;
    grout_test::Prepare(item);
    CTreatMethod& m = Method<CTreatMethod>(item, method);
    // m = 0.1: D 300 mm on a square grid of side sqrt(Ap / 0.1).
    m.m_nLayout = 1;
    m.m_nDiameter = 300;
    m.m_fSpacing = m.m_fRowSpacing = std::sqrt(3.1415927f * 0.09f / 4.0f / 0.1f);
    ASSERT_NEAR(m.GetReplacementRatio(), 0.1f, 1e-5f);
    item.m_SoilLayers.m_CalcLayers[1].m_fFak = 100.0f;
    m.m_fRaise[1] = 1.0f;
    m.m_nFormula = 1;
    m.m_fStressRatio = 3.0f;
    EXPECT_NEAR(m.GetCompositeBearing(2.0f, 0), 120.0f, 0.01f);
    m.m_nFormula = 0;
    m.m_fFpk = 500.0f;
    EXPECT_NEAR(m.GetCompositeBearing(2.0f, 0), 140.0f, 0.01f);
    m.m_fEsFactor = 1.2f;
    m.GetModulusFactor(1);
    EXPECT_FLOAT_EQ(m.m_fEsFactor, method == 7 ? 1.2f : 1.0f);
  }
}

TEST(CompositeBearing, CfgPileBearingByItsCapacity) {
  CTreatItem item;
  grout_test::Prepare(item);
  CCfgPileMethod& cfg = Method<CCfgPileMethod>(item, 3);
  cfg.m_nLayout = 1;
  cfg.m_fSpacing = cfg.m_fRowSpacing = 1.5f;
  cfg.m_fRa = 250.0f;
  cfg.m_fFcu = 50.0f;  // a pile body far stronger than Ra
  item.m_SoilLayers.m_CalcLayers[1].m_fFak = 100.0f;
  cfg.m_fRaise[1] = 1.0f;
  const float m = cfg.GetReplacementRatio();
  EXPECT_NEAR(m, 0.0873f, 0.0001f);
  const float fspk = cfg.GetCompositeBearing(2.0f, 0);
  EXPECT_NEAR(fspk, m * 250.0f / 0.19635f + (1 - m) * 100.0f, 0.01f);
  EXPECT_NEAR(fspk, 202.38f, 0.02f);
  EXPECT_NEAR(cfg.m_fFpk, 250.0f / 0.19635f, 0.01f);
}

// An entered Ra above what the pile body allows (fcu 5 MPa, D 500 mm:
// 245.437 kN; corrected for the depth less) counts only up to that bound,
// for the CFG and jet-grouting piles whose book checks the body. The mixing
// pile, whose book checks no body strength, keeps its Ra.
TEST(CompositeBearing, RaAboveThePileBodyBoundCountsOnlyTheBound) {
  struct Case {
    int method, depthCorrection;
    float fcu, expected;  // kN
  } cases[] = {{3, 0, 5.0f, 245.437f}, {6, 0, 5.0f, 245.437f}, {3, 0, 50.0f, 250.0f}, {5, 0, 5.0f, 250.0f},
               {3, 1, 5.0f, -1.0f}};
  for (const Case& c : cases) {
    CTreatItem item;
    item.m_Foundation.m_fD = 2.0f;
    grout_test::Prepare(item);
    CCfgPileMethod& cfg = Method<CCfgPileMethod>(item, c.method);
    cfg.m_nDiameter = 500, cfg.m_fLambda1 = 1.0f, cfg.m_fRa = 250.0f, cfg.m_fFcu = c.fcu;
    cfg.m_nDepthCorrection = c.depthCorrection, cfg.m_fFspa = 200.0f;
    // 245.437 / (1 + gm (2 - 0.5) / 200) with gm the mean effective weight above 2 m.
    const float gm = item.m_SoilLayers.GetSelfWeightStress(0.0f, 2.0f, 0) / 2.0f;
    const float expected = c.expected > 0 ? c.expected : 245.437f / (1 + gm * 1.5f / 200.0f);
    EXPECT_NEAR(cfg.BearingCapacity(), expected, 0.002f) << c.method << " " << c.fcu;
    cfg.GetCompositeBearing(2.0f, 0);
    EXPECT_NEAR(cfg.m_fFpk * 0.19635f, expected, 0.01f) << c.method << " " << c.fcu;
  }
}

TEST(SinglePile, CfgCapacityByTestSoilAndStrength) {
  CTreatItem item;
  item.m_SoilLayers.m_Layers[1].m_fThick = 12.0f;  // the whole pile in one layer
  grout_test::Prepare(item);
  CCfgPileMethod& cfg = Method<CCfgPileMethod>(item, 3);
  cfg.m_nCapacityBasis = 1;
  EXPECT_NEAR(cfg.GetSinglePileCapacity(), 150.0f, 1e-4f);
  ResetMessages();
  cfg.m_fGammaSp = 0.0f;
  EXPECT_NEAR(cfg.GetSinglePileCapacity(), 300.0f / 0.00001f, 100.0f);
  EXPECT_TRUE(LogHas("计算单桩承载力时调整系数小于等于0！"));
  cfg.m_fGammaSp = 2.0f;
  cfg.m_nCapacityBasis = 0;
  item.m_SoilLayers.m_CalcLayers[1].m_fQsi = 120.0f;
  item.m_SoilLayers.m_CalcLayers[1].m_fQp = 200.0f;
  cfg.m_fLength = 5.0f;
  cfg.m_fFcu = 50.0f;  // strength far above the soil: the soil decides
  // up qs L + Ap qp = 1.5708 x 120 x 5 + 0.19635 x 200 = 981.7 kN
  EXPECT_NEAR(cfg.GetSinglePileCapacity(), 981.75f, 0.05f);
  cfg.m_fFcu = 5.0f;
  EXPECT_NEAR(cfg.StrengthBound(), 245.44f, 0.01f);
  EXPECT_NEAR(cfg.GetSinglePileCapacity(), 245.44f, 0.01f);
}

TEST(SinglePile, MixingAndJetGroutingBounds) {
  CTreatItem item;
  grout_test::Prepare(item);
  CMixingPileMethod& mix = Method<CMixingPileMethod>(item, 5);
  mix.m_nDiameter = 500;
  mix.m_fFcu = 10.0f;
  mix.m_fEta = 0.25f;
  for (int i = 0; i < 5; ++i) item.m_SoilLayers.m_CalcLayers[i].m_fQsi = item.m_SoilLayers.m_CalcLayers[i].m_fQp = 1000.0f;
  EXPECT_NEAR(mix.GetSinglePileCapacity(), 490.87f, 0.02f);
  CJetGroutMethod& jet = Method<CJetGroutMethod>(item, 6);
  jet.m_fLambda1 = 0.0f;
  EXPECT_EQ(jet.GetSinglePileCapacity(), 0.0f);
  item.m_nMethod = 3;
  EXPECT_EQ(mix.GetSinglePileCapacity(), 0.0f);  // not a mixing item: no kind
}

TEST(Spacing, SandAndCompactionPileEstimates) {
  CTreatItem item;
  CSandPileMethod& sand = *static_cast<CSandPileMethod*>(item.MethodObject(2));
  sand.m_nDiameter = 300;
  sand.m_nLayout = 0;
  sand.CalcSpacing(1);
  EXPECT_NEAR(sand.m_fSpacing, 0.846f, 0.0005f);
  EXPECT_NEAR(sand.m_fRowSpacing, 0.7326f, 0.0002f);
  sand.m_nLayout = 1;
  sand.CalcSpacing(1);
  EXPECT_NEAR(sand.m_fSpacing, 0.792f, 0.0005f);
  EXPECT_NE(std::string(sand.CalcSpacing(0).GetString()).find("0.640"), std::string::npos);
  sand.m_fEmin = sand.m_fEmax;
  EXPECT_EQ(std::string(sand.CalcSpacing(1).GetString()), "emax <= emin，请检查交互的数据！");
  sand.m_fEmin = 0.6f;
  sand.m_fE0 = 0.6f;
  EXPECT_EQ(std::string(sand.CalcSpacing(1).GetString()), "Error e0 < e1 !!!");

  CCompactionPileMethod& comp = *static_cast<CCompactionPileMethod*>(item.MethodObject(8));
  comp.m_nDiameter = 400;
  comp.m_nLayout = 0;
  comp.CalcSpacing(1);
  EXPECT_NEAR(comp.m_fSpacing, 1.656f, 0.0005f);
  EXPECT_NEAR(comp.m_fRowSpacing, 1.434f, 0.0005f);
  comp.m_fRhoD = comp.m_fEtaC * comp.m_fRhoDmax;
  EXPECT_EQ(std::string(comp.CalcSpacing(1).GetString()), "计算公式14.2.3中根号中分母<=0。");
}

TEST(MultiPile, RatiosAndTheLongPileZone) {
  CTreatItem item;
  CMultiPileMethod& multi = Method<CMultiPileMethod>(item, 11);
  multi.m_nLayout = 0;
  multi.m_fSpacing = multi.m_fRowSpacing = 1.5f;
  multi.m_nDiameter1 = multi.m_nDiameter = 400;
  EXPECT_NEAR(multi.GetPileRatio(1), 0.02793f, 1e-5f);
  EXPECT_NEAR(multi.GetPileRatio(0), 0.02793f, 1e-5f);
  multi.m_fLength1 = 8.0f;
  multi.m_fLength2 = 12.0f;
  multi.SyncPileKinds();
  EXPECT_FLOAT_EQ(multi.m_fLength, 12.0f);
  item.m_SoilLayers.m_Layers[3].m_fThick = 20.0f;
  item.PrepareLayers();
  // The layer holding the 8 m tip (1.5 + 0.3 + 8 = 9.8 m) is split there.
  EXPECT_EQ(item.m_SoilLayers.m_nCalcLayers, 5);
  EXPECT_EQ(item.m_SoilLayers.m_CalcLayers[3].m_nSource, 3);
  EXPECT_EQ(item.m_SoilLayers.m_CalcLayers[4].m_nSource, 3);
  EXPECT_NEAR(item.m_SoilLayers.m_CalcLayers[3].m_fThick, 9.8f - 5.36f, 1e-4f);
  const float joint = multi.GetCompositeBearing(6.0f, 0), longZone = multi.GetCompositeBearing(11.0f, 0);
  const float m2 = multi.GetPileRatio(0), fsk = multi.GetSoilBearing(11.0f, 0);
  EXPECT_NEAR(longZone, m2 * multi.m_fLambda1 * multi.m_fRa / (3.1415927f * 0.04f) + multi.m_fLambda2 * (1 - m2) * fsk, 0.01f);
  EXPECT_GT(joint, 0.0f);
  multi.m_nKind2 = 1;
  multi.SyncPileKinds();
  EXPECT_EQ(multi.m_nFormula, 1);
  EXPECT_FLOAT_EQ(multi.m_fLength1, multi.m_fLength);
}

// Two pile kinds share the positions: a square grid of 9 gives 5 and 4, a
// staggered grid gives the first kind the odd columns.
TEST(MultiPile, PileCountsAreSplitBetweenTheKinds) {
  CTreatItem item;
  CMultiPileMethod& multi = Method<CMultiPileMethod>(item, 11);
  multi.m_nLayout = 1;
  item.SplitPileCounts(9.0f);
  EXPECT_FLOAT_EQ(multi.m_fCount1, 5.0f);
  EXPECT_FLOAT_EQ(multi.m_fCount2, 4.0f);
  multi.m_nLayout = 0;  // B 3.6, s 1.5: columns 3.6 / 0.75 + 2 + 1 = 7, of them 4 and 3
  item.SplitPileCounts(14.0f);
  EXPECT_FLOAT_EQ(multi.m_fCount1, 8.0f);
  EXPECT_FLOAT_EQ(multi.m_fCount2, 6.0f);
  multi.m_nFirstRow = 1;
  item.SplitPileCounts(14.0f);
  EXPECT_FLOAT_EQ(multi.m_fCount1, 6.0f);
  EXPECT_FLOAT_EQ(multi.m_fCount2, 8.0f);
}

TEST(CompositeChecks, StressSpreadsThroughATreatedLayer) {
  // Strip 2 m wide, 100 kPa net, one treated layer 3 m thick at 30 degrees:
  // w = 3.464 m, pz = 100 x 2 / 5.464 = 36.6 kPa.
  CTreatItem item;
  item.m_Foundation.m_nType = 0;
  item.m_Foundation.m_fB = 2.0f;
  item.m_Foundation.m_fD = 1.0f;
  item.m_Foundation.m_nPressureMode = 1;
  item.m_SoilLayers.m_Layers[0].m_fThick = 1.0f;
  item.m_SoilLayers.m_Layers[1].m_fThick = 3.0f;
  item.m_SoilLayers.m_Layers[2].m_fThick = 4.0f;
  grout_test::Prepare(item);
  item.m_Foundation.m_fP = 100.0f + item.m_SoilLayers.GetSelfWeightStress(0.0f, 1.0f, 0);
  CTreatMethod& m = Method<CTreatMethod>(item, 2);
  m.m_nCushionThick = 0;
  m.m_fLength = 6.0f;
  m.m_fTheta[1] = 30.0f;
  std::vector<float> depth, stress;
  m.CheckTreatedLayers(nullptr, &depth, &stress);
  ASSERT_GE(depth.size(), 2u);
  EXPECT_FLOAT_EQ(depth[1], 4.0f);
  EXPECT_NEAR(stress[1], 36.6f, 0.05f);
}

}  // namespace

namespace {

// A 4 m square base 2 m deep over three layers (dry): 0–3 m qs 30 kPa,
// 3–10 m qs 50 kPa and θ 20°, and a soft layer from 10 m. Micro piles of
// 200 mm, 6 m long from the base (no cushion), the cap rigidly connected.
CMicroPileMethod& RigidCapItem(CTreatItem& item, float pk) {
  CTreatFoundation& f = item.m_Foundation;
  f.m_nType = 1;
  f.m_fB = f.m_fL = 4.0f;
  f.m_fD = 2.0f;
  f.m_nPressureMode = 1;
  f.m_fP = f.m_fPmax = pk;
  CTreatSoilLayers& S = item.m_SoilLayers;
  S.m_nCalcLayers = 3;
  S.m_fWaterDepth = 50.0f;
  S.m_nBearingFormula = 0;
  S.m_fB0 = 3.0f;
  S.m_fD0 = 0.5f;
  const struct {
    float thick, gama, qs, fak;
  } layers[3] = {{3.0f, 18.0f, 30.0f, 120.0f}, {7.0f, 19.0f, 50.0f, 180.0f}, {10.0f, 18.0f, 20.0f, 90.0f}};
  for (int i = 0; i < 3; ++i) {
    CTreatSoilLayer& l = S.m_CalcLayers[i];
    l.m_fThick = layers[i].thick;
    l.m_fGama = layers[i].gama;
    l.m_fQsi = layers[i].qs;
    l.m_fFak = layers[i].fak;
    l.m_fEtaB = 0.0f;
    l.m_fEtaD = 1.0f;
  }
  CMicroPileMethod& m = Method<CMicroPileMethod>(item, 12);
  m.m_nRigidCap = 1;
  m.m_nCushionThick = 0;
  m.m_fLength = 6.0f;
  m.m_fTheta[1] = 20.0f;
  return m;
}

// Worked by hand: p0 = pk − 18·2; F = p0·b·l (l = 1 for a strip);
// Q = π·0.2·Σ qs·li, the tip in the 3 m–(3 + h) layer; a = 2h·tan 20°;
// value = (F − 1.5·Q) / ((b + a)·(l + a)). The first row, pk 250 kPa:
// F = 3424 kN, Q = 0.62832·280 = 175.93 kN, a = 5.0956 m: 38.198 kPa
// (F − 1.5·8·Q, a force times a length set against a force, gave 15.869).
TEST(RigidCap, NetBaseLoadLessSideResistanceSpreadThroughTheTipLayer) {
  struct Case {
    float pk;
    int type;
    float tipLayer, length, expected;
    float b = 4.0f, l = 4.0f, cushion = 0.0f, tipTheta = 20.0f;
  } cases[] = {
      {250.0f, 1, 7.0f, 6.0f, 38.198f},   // side 30·1 + 50·5 = 280 kN/m
      {375.0f, 1, 7.0f, 6.0f, 62.373f},   //
      {250.0f, 0, 7.0f, 6.0f, 10.680f},   // strip: F = 214·4 per metre
      {250.0f, 1, 2.0f, 2.0f, 112.495f},  // tip in a 2 m layer: a = 1.4559 m
      {40.0f, 1, 7.0f, 6.0f, -2.416f},    // the sides carry more than F
      // 3 × 5 m, 150 mm cushion, piles 2.15–14.15 m through all three layers,
      // tip layer 10 m at 25°: Q = π·0.2·(30·0.85 + 50·7 + 20·4.15) = 288.08 kN,
      // F = 214·15 = 3210 kN, a = 9.3262 m
      {250.0f, 1, 7.0f, 12.0f, 15.731f, 3.0f, 5.0f, 0.15f, 25.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pk << " type " << c.type << " h " << c.tipLayer);
    ResetMessages();
    CTreatItem item;
    CMicroPileMethod& m = RigidCapItem(item, c.pk);
    item.m_Foundation.m_nType = c.type;
    item.m_Foundation.m_fB = c.b;
    item.m_Foundation.m_fL = c.l;
    item.m_SoilLayers.m_CalcLayers[1].m_fThick = c.tipLayer;
    m.m_fLength = c.length;
    m.m_nCushionThick = static_cast<int>(c.cushion * 1000.0f + 0.5f);
    m.m_fTheta[2] = c.tipTheta;
    EXPECT_NEAR(m.GetCompositeBearing(2.0f, 0), c.expected, 0.01f);
    EXPECT_EQ(JS_ERROR_CODE, 0);
  }
}

// The group's value is no function of the depth asked for: the same at the
// base, in the treated zone and below the tips, from above or below.
TEST(RigidCap, ValueIsTheSameAtEveryDepth) {
  CTreatItem item;
  CMicroPileMethod& m = RigidCapItem(item, 250.0f);
  for (float z : {2.0f, 5.0f, 9.5f, 12.0f})
    for (int upper : {0, 1}) EXPECT_NEAR(m.GetCompositeBearing(z, upper), 38.198f, 0.01f) << z << " " << upper;
}

// Without the rigid cap the piles' Ra gives the composite value; the cap's
// value is not the composite one.
TEST(RigidCap, WithoutTheCapTheCompositeFormulaHolds) {
  CTreatItem item;
  CMicroPileMethod& m = RigidCapItem(item, 250.0f);
  const float rigid = m.GetCompositeBearing(2.0f, 0);
  m.m_nRigidCap = 0;
  const float composite = m.GetCompositeBearing(2.0f, 0);
  EXPECT_GT(composite, 0.0f);
  EXPECT_GT(std::fabs(composite - rigid), 1.0f);
  EXPECT_NEAR(m.m_fFpk, m.m_fRa / (3.14159265f * 0.01f), 0.5f);
}

// With piles of two lengths every settlement row names the layer it lies in
// and its zone, wherever the base stands in the layers.
TEST(MultiPile, SettlementRowsNameTheLayerTheyLieIn) {
  for (float D : {1.5f, 1.0f, 3.2f}) {
    SCOPED_TRACE(D);
    CTreatItem item;
    CMultiPileMethod& multi = Method<CMultiPileMethod>(item, 11);
    multi.m_fLength1 = 8.0f;
    multi.m_fLength2 = 12.0f;
    multi.SyncPileKinds();
    item.m_Foundation.m_fD = D;
    item.m_SoilLayers.m_Layers[3].m_fThick = 20.0f;
    grout_test::Prepare(item);
    suite_test::TempDir dir("grout_zones");
    const std::string path = dir.Folder() + "settle.txt";
    FILE* fp = std::fopen(path.c_str(), "wt");
    ASSERT_TRUE(fp);
    item.WriteSettlement(fp, nullptr, nullptr, 1);
    std::fclose(fp);
    std::istringstream in(suite_test::ReadFile(path));
    const CTreatSoilLayers& S = item.m_SoilLayers;
    const float longTip = D + multi.CushionThick() + 12.0f;
    int rows = 0;
    for (std::string line; std::getline(in, line);) {
      char label[64] = "";
      float thick = 0, es = 0, z1 = 0, z2 = 0;
      if (std::sscanf(line.c_str(), " %63s %f %f %f %f", label, &thick, &es, &z1, &z2) != 5) continue;
      const std::string text = label;
      if (text.find('(') == std::string::npos) continue;
      ++rows;
      const int k = S.Get_TuCeng_id(D + (z1 + z2) / 2.0f, 1);
      ASSERT_GE(k, 0);
      const int src = S.m_CalcLayers[static_cast<size_t>(k)].m_nSource;
      const char* zone = D + z1 >= longTip - 0.001f ? "原土区" : src == k ? "联合区" : "长桩区";
      EXPECT_EQ(text, std::to_string(src + 1) + "(" + zone + ")") << line;
    }
    EXPECT_GT(rows, 3);
  }
}

// The composite set splits the layers at the base and at the tips; piles that
// cross a boundary leave the last layer 50 m thick, piles within one layer
// leave the layers below the tips as entered.
TEST(CompositeLayers, PilesThroughABoundaryLeaveTheLastLayer50mThick) {
  struct Case {
    float D, length;
    std::vector<float> thick;
  } cases[] = {{1.5f, 5.0f, {1.2f, 0.3f, 1.56f, 2.3f, 1.44f, 50.0f}},
               {5.5f, 1.0f, {1.2f, 1.86f, 2.3f, 0.14f, 1.3f, 5.56f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.D);
    CTreatItem item;
    item.m_Foundation.m_fD = c.D;
    CTreatMethod& m = Method<CTreatMethod>(item, 3);
    m.m_fLength = c.length;
    grout_test::Prepare(item);
    ASSERT_EQ(item.m_SoilLayers.m_nCalcLayers, 4);
    CTreatSoilLayers L;
    m.BuildCompositeLayers(L, 1);
    ASSERT_EQ(L.m_nCalcLayers, static_cast<int>(c.thick.size()));
    for (size_t i = 0; i < c.thick.size(); ++i) EXPECT_NEAR(L.m_CalcLayers[i].m_fThick, c.thick[i], 1e-4f) << i;
  }
}

// Default composite angles: given values receive the natural angles and, on the
// treated layers, those of the composite moduli; the stored angles are the
// method's own unless they are what is asked for (no values given).
TEST(CompositeLayers, DefaultAnglesFillTheValuesAndLeaveStoredAngles) {
  CTreatItem item;
  CTreatMethod& m = Method<CTreatMethod>(item, 3);
  grout_test::Prepare(item);
  for (int i = 0; i < 4; ++i) item.m_SoilLayers.m_CalcLayers[static_cast<size_t>(i)].m_fEsp = 30.0f;
  m.m_fTheta.fill(33.0f);
  std::vector<float> values(CTreatSoilLayers::kRecords, -1.0f);
  m.InitCompositeAngles(values.data(), 1);
  int top = 0, bottom = 0;
  m.GetTreatedLayerRange(top, bottom);
  ASSERT_EQ(top, 1);
  ASSERT_EQ(bottom, 3);
  // Layer 0 lies above the base: its natural angle (z/b < 0.25 gives 0).
  EXPECT_FLOAT_EQ(values[0], 0.0f);
  // Layer 1's treated part ends 1.56 m below the base on treated ground of
  // equal modulus: 6 + 17 (1.56 / 3.6 - 0.25) / 0.25. Layer 3's ends at the
  // tips, 5.3 m down, over natural Es 4.0: ratio 7.5, halfway from 25 to 30.
  EXPECT_NEAR(values[1], 18.4667f, 1e-3f);
  EXPECT_NEAR(values[3], 27.5f, 1e-4f);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(m.m_fTheta[static_cast<size_t>(i)], 33.0f) << i;
  m.InitCompositeAngles(nullptr, 1);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(m.m_fTheta[static_cast<size_t>(i)], values[static_cast<size_t>(i)]) << i;
}

}  // namespace
