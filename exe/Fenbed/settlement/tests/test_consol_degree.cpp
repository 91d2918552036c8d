// Degrees of consolidation of the soft-soil item: closed forms, blocks,
// staged loading, the profile and the strength gain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../../items/tests/plain_item.h"
#include "drawkit3d/messages.h"
#include "items/ComplexSubgradeData.h"
#include "items/WideningData.h"
#include "settlement/Consolidation.h"
#include "settlement/SoilColumn.h"

namespace {

struct LayerSpec {
  float thick;
  int drain;
  float cv = 3;
};

// A plain embankment on the given ground, the shared column built at the centre line.
void Ground(CSoftSoilData& d, const std::vector<LayerSpec>& layers, int baseDrains = 0) {
  MakePlain(d);
  d.m_nGroundLayerCount = int(layers.size());
  for (size_t i = 0; i < layers.size(); ++i) {
    CFenbedTuCeng& l = d.m_aGroundLayers[i];
    for (float& t : l.m_fBoreThick) t = layers[i].thick;
    l.m_fThick = layers[i].thick;
    l.m_bDrainLayer = layers[i].drain;
    l.m_Sample.m_fCv = l.m_Sample.m_fCh = layers[i].cv;
    l.m_Sample.m_fkv = l.m_Sample.m_fkh = 1;
  }
  d.m_bBaseDrains = baseDrains;
  d.m_nConsolMethod = 1;
  d.m_nDrainEffect = 0;
  d.m_nStageCorrection = 0;
  d.BuildGroundColumnAt(d.CentreLineX(), &G_CalcSoilColumn);
}

struct BlockOut {
  float top, bottom;
  int topDrained, bottomDrained;
};

std::vector<BlockOut> AllBlocks(CSoftSoilData& d, float x) {
  std::vector<BlockOut> out;
  const int n = d.CountConsolidationBlocks(x);
  for (int b = 0; b < n; ++b) {
    BlockOut o{};
    int f = 0, l = 0;
    EXPECT_EQ(d.BlockRange(b, x, o.top, o.bottom, f, l, o.topDrained, o.bottomDrained), 1);
    out.push_back(o);
  }
  float t = -5, bt = -5;
  int f = -5, l = -5, td = -5, bd = -5;
  EXPECT_EQ(d.BlockRange(n, x, t, bt, f, l, td, bd), 0);
  EXPECT_EQ(t, -5);
  return out;
}

class Consol : public ::testing::Test {
 protected:
  void TearDown() override { G_CalcSoilColumn.free(); }
  CSoftSoilData d;
};

// ---- closed forms -------------------------------------------------------------

TEST(ConsolFormulas, TerzaghiSingleDrainageUniformStress) {
  const struct {
    float Tv, U;
  } cases[] = {{0.05f, 0.252f}, {0.1f, 0.357f}, {0.2f, 0.504f}, {0.5f, 0.764f}, {0.848f, 0.900f}, {1.0f, 0.931f}};
  for (auto c : cases) EXPECT_NEAR(TerzaghiAverageDegree(c.Tv, 1), c.U, 0.002) << c.Tv;
  // Early on the degree follows 2 sqrt(Tv / pi).
  EXPECT_NEAR(TerzaghiAverageDegree(0.001f, 1), 0.035682, 2e-6);
  // Stress growing from zero at the drained face consolidates more slowly.
  EXPECT_NEAR(TerzaghiAverageDegree(0.2f, 0), 0.370, 0.003);
}

// The exact average degree of a layer drained at its top only, under an
// initial excess pressure a + b z/H (a at the drained face): the Fourier
// solution u = sum A_n sin(M z/H) e^(-M^2 Tv), M = (2n + 1) pi / 2, with
// A_n = 2 (a / M + b (-1)^n / M^2), averaged over the layer, summed far
// beyond any term that matters.
long double ExactDegree(long double Tv, long double a, long double b) {
  const long double pi = 3.14159265358979323846L;
  long double left = 0;
  for (int n = 0; n < 200000; ++n) {
    const long double M = (2 * n + 1) * pi / 2, e = std::exp(-M * M * Tv);
    if (e < 1e-30L) break;
    left += 2 * (a / (M * M) + (n % 2 ? -b : b) / (M * M * M)) * e;
  }
  return 1 - left / (a + b / 2);
}

TEST(ConsolFormulas, TerzaghiDegreeFollowsTheExactSeriesForEveryStressRatio) {
  // alpha = pressure at the drained face / pressure at the undrained one.
  const float alphas[] = {0, 0.25f, 1, 4, 1e6f};
  const float times[] = {1e-5f, 1e-4f, 5e-4f, 0.001f, 0.002f, 0.005f, 0.0099f, 0.01f, 0.02f,
                         0.05f, 0.1f, 0.2f, 0.5f, 0.848f, 1, 2, 3};
  for (float alpha : alphas) {
    EXPECT_EQ(TerzaghiAverageDegree(0, alpha), 0) << "nothing drains before the load has acted";
    float last = 0;
    for (float Tv : times) {
      const long double a = alpha / (1.0L + alpha), b = (1 - alpha) / (1.0L + alpha);
      const float U = TerzaghiAverageDegree(Tv, alpha);
      EXPECT_NEAR(U, double(ExactDegree(Tv, a, b)), 1e-5) << "alpha " << alpha << " Tv " << Tv;
      EXPECT_GE(U, last) << "alpha " << alpha << " Tv " << Tv;
      last = U;
    }
  }
}

TEST(ConsolFormulas, BarronDrainPatterns) {
  const float de = DrainEquivalentDiameter(0, 1.5f);
  EXPECT_NEAR(de, 1.692, 0.001);
  EXPECT_NEAR(de / 0.07f, 24.17, 0.01);
  EXPECT_NEAR(BarronFn(de / 0.07f), 2.441, 0.002);
  const float dt = DrainEquivalentDiameter(1, 1.5f);
  EXPECT_NEAR(dt, 1.575, 0.001);
  EXPECT_NEAR(BarronFn(dt / 0.07f), 2.370, 0.002);
  const float F = BarronFn(de / 0.07f);
  EXPECT_NEAR(BarronRadialDegree(3, 3 * kConsolMonth, de, F), 0.234, 0.002);
  EXPECT_NEAR(BarronRadialDegree(3, 6 * kConsolMonth, de, F), 0.414, 0.002);
  EXPECT_EQ(BarronRadialDegree(3, 0, de, F), 0);
}

TEST(ConsolFormulas, StrengthGainRatio) {
  CFenbedTuCengSample s;
  s.m_fC = 20;
  s.m_fm = 0.25f;
  EXPECT_NEAR(StrengthGainRatio(1, s, 0.5f, 40, 0), 1.25, 1e-5);
  for (int method : {0, 2, 4}) EXPECT_EQ(StrengthGainRatio(method, s, 0.5f, 40, 0), 1);
  s.m_fC = 0;
  EXPECT_EQ(StrengthGainRatio(1, s, 0.5f, 40, 0), 1);  // no base strength
  s.m_fC = 10, s.m_fFai = 0, s.m_fC_g = 4, s.m_fFai_g = 0;
  EXPECT_EQ(StrengthGainRatio(3, s, 1, 40, 0), 1);  // a loss is never taken
}

TEST(ConsolFormulas, RecordsOfCalculationPointsNeverOverlap) {
  EXPECT_NE(ConsolidationRecordIndex(1, 0, 2), ConsolidationRecordIndex(0, 1, 2));
  EXPECT_EQ(ConsolidationRecordIndex(4, 49, 5), 249);
  EXPECT_EQ(ConsolidationRecordIndex(0, 50, 5), -1);
  EXPECT_EQ(ConsolidationRecordIndex(5, 0, 5), -1);
  EXPECT_EQ(ConsolidationRecordIndex(0, 249, 1), 249);
  EXPECT_EQ(ConsolidationRecordIndex(0, 250, 1), -1);
  EXPECT_EQ(ConsolidationRecordIndex(-1, 0, 1), -1);
}

// ---- blocks ---------------------------------------------------------------------

TEST_F(Consol, PlainBlocks) {
  Ground(d, {{4, 0}, {6, 0}});
  auto b = AllBlocks(d, 10);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_FLOAT_EQ(b[0].bottom, 10);
  EXPECT_EQ(b[0].topDrained, 1);
  EXPECT_EQ(b[0].bottomDrained, 0);

  d.m_bBaseDrains = 1;
  EXPECT_EQ(AllBlocks(d, 10)[0].bottomDrained, 1);

  Ground(d, {{4, 0}, {1, 1}, {5, 0}});
  b = AllBlocks(d, 10);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0].bottomDrained, 1);
  EXPECT_FLOAT_EQ(b[1].top, 5);
  EXPECT_FLOAT_EQ(b[1].bottom, 10);
  EXPECT_EQ(b[1].topDrained, 1);
  EXPECT_EQ(b[1].bottomDrained, 0);

  Ground(d, {{2, 1}, {8, 0}});
  b = AllBlocks(d, 10);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_FLOAT_EQ(b[0].top, 2);
}

// Between and at the boreholes the blocks end where the ground does: a
// borehole whose layers are thinner than the first one's must not get the
// first one's drainage path.
TEST(ConsolBlocks, BlocksFollowTheGroundUnderTheAbscissa) {
  // Defaults: layer 1 is 5, 2, 5, 5, 6 m thick at x = 0, 20, 40, 60, 80 and
  // layer 2 is 6, 8, 6, 8, 6 m.
  struct Row {
    float x;
    int firstDrains;
    int blocks;
    float top, bottom;  // of the last block
  };
  const Row rows[] = {
      {0, 0, 1, 0, 11},     {10, 0, 1, 0, 10.5f}, {20, 0, 1, 0, 10},
      {60, 0, 1, 0, 13},    {20, 1, 1, 2, 10},    {10, 1, 1, 3.5f, 10.5f},
  };
  for (const Row& r : rows) {
    CComplexSubgradeData d;
    d.m_nConsolMethod = 1;
    d.m_nDrainEffect = 0;
    d.m_nStageCorrection = 0;
    d.m_bDrains = d.m_bGranular = d.m_bCementSoil = d.m_bRigidPiles = d.m_bShallow = 0;
    d.m_bBaseDrains = 0;
    d.m_aGroundLayers[0].m_bDrainLayer = r.firstDrains;
    d.m_aGroundLayers[1].m_bDrainLayer = 0;
    d.m_nGroundLayerCount = 2;
    d.BuildGroundColumnAt(r.x, &G_CalcSoilColumn);
    const std::vector<BlockOut> b = AllBlocks(d, r.x);
    ASSERT_EQ(int(b.size()), r.blocks) << r.x;
    EXPECT_NEAR(b.back().top, r.top, 1e-4) << r.x;
    EXPECT_NEAR(b.back().bottom, r.bottom, 1e-4) << r.x;
    EXPECT_EQ(b.back().bottomDrained, 0) << r.x;
    G_CalcSoilColumn.free();
  }
}

void Drains(CSoftSoilData& d, float length) {
  d.m_bDrains = 1;
  d.m_nDrainZones = 1;
  d.m_aDrainZones[0].m_fLength = length;
  d.m_aDrainZones[0].m_fSpacing = 1.5f;
  d.m_aDrainZones[0].m_fDiameter = 0.07f;
  d.m_aDrainZones[0].m_nWellMode = 0;
}

// The drain tip divides a block where it lies in the ground under the
// abscissa: layer 1 drains and is 5 m thick at x = 0 but 2 m at x = 20, so a
// 4 m drain ends in it at x = 0 and in the soft layer 2 from x = 10 on.
TEST(ConsolBlocks, DrainTipIsJudgedInTheGroundUnderTheAbscissa) {
  struct Row {
    float x;
    int blocks;
    float top;  // of the first block
  };
  const Row rows[] = {{0, 1, 5}, {10, 2, 3.5f}, {20, 2, 2}};
  for (const Row& r : rows) {
    CComplexSubgradeData d;
    d.m_nConsolMethod = 1;
    d.m_nDrainEffect = 2;
    d.m_nStageCorrection = 0;
    d.m_bGranular = d.m_bCementSoil = d.m_bRigidPiles = d.m_bShallow = 0;
    d.m_bBaseDrains = 0;
    d.m_aGroundLayers[0].m_bDrainLayer = 1;
    for (int i = 1; i < d.m_nGroundLayerCount; ++i) d.m_aGroundLayers[i].m_bDrainLayer = 0;
    d.m_bDrains = 1;
    d.m_nDrainZones = 1;
    d.m_fDrainStartX = -1;
    d.m_aDrainZones[0].m_fWidth = 100;
    d.m_aDrainZones[0].m_fLength = 4;
    d.BuildGroundColumnAt(r.x, &G_CalcSoilColumn);
    const std::vector<BlockOut> b = AllBlocks(d, r.x);
    G_CalcSoilColumn.free();
    ASSERT_EQ(int(b.size()), r.blocks) << r.x;
    EXPECT_NEAR(b[0].top, r.top, 1e-4) << r.x;
    EXPECT_EQ(b[0].topDrained, 1) << r.x;
    if (r.blocks == 1) continue;
    EXPECT_NEAR(b[0].bottom, 4, 1e-4) << r.x;
    EXPECT_EQ(b[0].bottomDrained, 0) << r.x;
    EXPECT_NEAR(b[1].top, 4, 1e-4) << r.x;
    EXPECT_EQ(b[1].topDrained, 0) << r.x;
    EXPECT_EQ(b[1].bottomDrained, 1) << r.x;
    EXPECT_GT(b[1].bottom, 4) << r.x;
  }
}

TEST_F(Consol, SplitRuleAtTheDrainTip) {
  Ground(d, {{4, 0}, {8, 0}});
  Drains(d, 7);
  d.m_nDrainEffect = 2;
  const float x = d.CentreLineX();
  auto b = AllBlocks(d, x);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_FLOAT_EQ(b[0].bottom, 7);
  EXPECT_EQ(b[0].bottomDrained, 0);
  EXPECT_FLOAT_EQ(b[1].top, 7);
  EXPECT_EQ(b[1].topDrained, 0);
  EXPECT_EQ(b[1].bottomDrained, 1);

  // A tip on the boundary of a drainage layer adds no block.
  Ground(d, {{4, 0}, {1, 1}, {5, 0}});
  Drains(d, 4.0005f);
  d.m_nDrainEffect = 2;
  EXPECT_EQ(AllBlocks(d, x).size(), 2u);
}

TEST_F(Consol, RailwayRuleDrainsBelowTheTip) {
  Ground(d, {{12, 0}});
  Drains(d, 7);
  d.m_nDrainEffect = 1;
  ASSERT_EQ(d.UsesDrainConsolidation(), 1);
  auto b = AllBlocks(d, d.CentreLineX());
  ASSERT_EQ(b.size(), 2u);
  EXPECT_NEAR(b[0].bottom, 7, 0.002);
  EXPECT_EQ(b[0].bottomDrained, 0);
  EXPECT_NEAR(b[1].top, 7, 0.002);
  EXPECT_EQ(b[1].topDrained, 1);
  EXPECT_EQ(b[1].bottomDrained, 0);
}

TEST_F(Consol, DrainZoneStripTolerance) {
  Ground(d, {{10, 0}});
  Drains(d, 8);
  d.m_nItemType = kItemComplexSubgrade;
  d.m_fDrainStartX = 10;
  d.m_aDrainZones[0].m_fWidth = 20;
  EXPECT_NE(d.DrainZoneAt(9.9995f), nullptr);
  EXPECT_EQ(d.DrainZoneAt(9.998f), nullptr);
  EXPECT_NE(d.DrainZoneAt(29.998f), nullptr);
  EXPECT_EQ(d.DrainZoneAt(29.9995f), nullptr);
  // A simple subgrade is drained under its whole base.
  d.m_nItemType = kItemSimpleSubgrade;
  EXPECT_NE(d.DrainZoneAt(0.5f), nullptr);
  EXPECT_NE(d.DrainZoneAt(d.BaseWidth() - 0.5f), nullptr);
}

TEST_F(Consol, DepthAverages) {
  Ground(d, {{4, 0, 2}, {6, 0, 4}});
  float cv = 0, ch = 0;
  d.AverageConsolidationCoefficients(2, 8, cv, ch);
  EXPECT_NEAR(cv, 20.0 / 6, 1e-4);
  d.AverageConsolidationCoefficients(3, 3, cv, ch);
  EXPECT_NEAR(cv, 0, 1e-3);
  d.ConsolidationCoefficientsAt(4, cv, ch);
  EXPECT_EQ(cv, 4);
  d.ConsolidationCoefficientsAt(50, cv, ch);
  EXPECT_EQ(cv, 4);
}

// ---- single-load degrees ---------------------------------------------------------

TEST_F(Consol, BlockDrainedAtBothFacesUsesHalfThePath) {
  Ground(d, {{10, 0, 3}}, 1);
  const float t = 6 * kConsolMonth;
  const float U = d.VerticalDegreeOfBlock(0, 10, t, 1, 1, 0);
  EXPECT_NEAR(U, TerzaghiAverageDegree(3 * t / 25 / 1e8f, 1), 1e-5);
  EXPECT_LT(d.VerticalDegreeOfBlock(0, 10, t, 1, 0, 0), U);
  EXPECT_EQ(d.VerticalDegreeOfBlock(0, 10, 0, 1, 1, 0), 0);
}

TEST_F(Consol, RadialDegreeByWellMode) {
  Ground(d, {{10, 0, 3}});
  Drains(d, 10);
  const float x = d.CentreLineX();
  const float t = 3 * kConsolMonth;
  const float U0 = d.RadialDegreeOfBlock(x, 0, 10, t);
  EXPECT_NEAR(U0, 0.234, 0.002);
  d.m_aDrainZones[0].m_nWellMode = 2;
  d.m_aDrainZones[0].m_fRadialFactor = 0.9f;
  EXPECT_NEAR(d.RadialDegreeOfBlock(x, 0, 10, t), 0.9f * U0, 1e-5);
  d.m_aDrainZones[0].m_nWellMode = 1;  // smear and well resistance slow it down
  EXPECT_LT(d.RadialDegreeOfBlock(x, 0, 10, t), U0);
  d.m_bDrains = 0;
  EXPECT_EQ(d.RadialDegreeOfBlock(x, 0, 10, t), 0);
}

TEST_F(Consol, PartialDrainWithoutEquivalentLengthFallsBackToTheBlock) {
  Ground(d, {{10, 0, 3}});
  Drains(d, 10);  // the tip at the block bottom: no part below it
  const TreatmentZoneRec* zone = &d.m_aDrainZones[0];
  EXPECT_EQ(d.PartialDrainEquivalentLength(zone, 0, 10), -1);
  const float t = 6 * kConsolMonth;
  EXPECT_FLOAT_EQ(d.PartialDrainVerticalDegree(zone, 0, 10, t, 1, 0, 3), d.VerticalDegreeOfBlock(0, 10, t, 1, 0, 3));
  d.m_aDrainZones[0].m_fLength = 6;
  const float H = d.PartialDrainEquivalentLength(zone, 0, 10);
  EXPECT_GT(H, 0);
  EXPECT_LT(H, 10);
}

TEST_F(Consol, NumericalDegreeReadsTheRecordsOfItsPoint) {
  Ground(d, {{10, 0, 3}});
  d.m_nConsolMethod = 0;
  static ConsolidationBlockRecord recs[kMaxConsolidationLayers];
  float xs[2] = {0, 10};
  const int a = ConsolidationRecordIndex(0, 0, 2), b = ConsolidationRecordIndex(1, 0, 2);
  for (int r : {a, b}) {
    recs[r].m_nMonths = 3;
    for (int k = 0; k < kSolverNodes; ++k) {
      delete[] recs[r].m_pValues[k];
      recs[r].m_pValues[k] = new float[3]{0.1f, 0.2f, 0.3f};
      if (r == b)
        for (int q = 0; q < 3; ++q) recs[r].m_pValues[k][q] *= 2;
    }
  }
  d.SetCalcContext(2, xs, 1, recs);
  EXPECT_NEAR(d.NumericalDegreeAtTime(5, 1.5f * kConsolMonth, 0), 0.15, 1e-5);
  EXPECT_NEAR(d.NumericalDegreeAtTime(5, 0.5f * kConsolMonth, 0), 0.05, 1e-5);
  EXPECT_NEAR(d.NumericalDegreeAtTime(5, 1.5f * kConsolMonth, 1), 0.30, 1e-5);
  EXPECT_NEAR(d.NumericalDegreeAt(5, 5, 1.5f * kConsolMonth), 0.225, 1e-5);
  ClearMessageLog();
  EXPECT_NEAR(d.NumericalDegreeAtTime(5, 5 * kConsolMonth, 0), 0.3, 1e-5);
  ASSERT_FALSE(MessageLog().empty());
  EXPECT_NE(std::string(MessageLog().back().text).find("超出了工后沉降基准期"), std::string::npos);
}

// ---- staged loading ---------------------------------------------------------------

void Stages(CSoftSoilData& d, std::vector<std::pair<float, float>> times, std::vector<float> fills) {
  d.m_nStageCount = int(times.size());
  for (size_t i = 0; i < times.size(); ++i) {
    d.m_fStageTime[i][0] = times[i].first;
    d.m_fStageTime[i][1] = times[i].second;
    d.m_fStageFill[i] = fills[i];
  }
  d.m_bSurchargePreload = 0;
  d.m_nLoadIncrement = 0;
  d.PrepareStageLoads();
}

TEST_F(Consol, TerzaghiStageUnderWayCountsItsAppliedPart) {
  Ground(d, {{10, 0, 3}});
  Stages(d, {{0, 4}}, {d.m_fEmbHeight});
  const float x = d.CentreLineX();
  const float U = d.ConsolidationDegreeByIncrements(x, 2 * kConsolMonth, 0, 1);
  EXPECT_NEAR(U, 0.5f * d.VerticalDegreeAtPoint(0, x, 1 * kConsolMonth), 1e-5);
  // Complete: the load acts from the middle of its period.
  const float V = d.ConsolidationDegreeByIncrements(x, 10 * kConsolMonth, 0, 1);
  EXPECT_NEAR(V, d.VerticalDegreeAtPoint(0, x, 8 * kConsolMonth), 1e-5);
  EXPECT_EQ(d.ConsolidationDegree(x, 10 * kConsolMonth, 0, 1), V);
}

TEST_F(Consol, TakagiWithoutConsolidationGivesNoDegree) {
  Ground(d, {{10, 0, 0}});
  Stages(d, {{0, 3}}, {d.m_fEmbHeight});
  d.m_nStageCorrection = 1;
  const float x = d.CentreLineX();
  EXPECT_EQ(d.TakagiStageTerm(0, x, 0, 90, 180), 0);
  EXPECT_EQ(d.ConsolidationDegree(x, 6 * kConsolMonth, 0, 1), 0);
  // With a real Cv the degree grows towards 1.
  Ground(d, {{10, 0, 30}});
  Stages(d, {{0, 3}}, {d.m_fEmbHeight});
  d.m_nStageCorrection = 1;
  const float a = d.ConsolidationDegree(x, 6 * kConsolMonth, 0, 1), b = d.ConsolidationDegree(x, 60 * kConsolMonth, 0, 1);
  EXPECT_GT(a, 0);
  EXPECT_GT(b, a);
  EXPECT_LE(b, 1);
}

TEST_F(Consol, ZeroLengthStageUnderWayKeepsTheCompletedStages) {
  Ground(d, {{10, 0, 30}});
  Stages(d, {{0, 2}, {3, 3}}, {d.m_fEmbHeight / 2, d.m_fEmbHeight / 2});
  const float x = d.CentreLineX();
  const float t = 3 * kConsolMonth + 0.5f * kConsolDay;  // inside the "running" window of stage 2
  for (int method : {0, 1}) {
    d.m_nStageCorrection = method;
    const float before = d.ConsolidationDegree(x, 2.9f * kConsolMonth, 0, 1);
    const float at = d.ConsolidationDegree(x, t, 0, 1);
    EXPECT_GT(before, 0) << method;
    // Stage 1 is still counted; the sudden load halves nothing below half its share.
    EXPECT_GT(at, 0.45f * before) << method;
    EXPECT_LE(at, 1) << method;
  }
}

TEST_F(Consol, SurchargeActsOnlyAfterItsStage) {
  Ground(d, {{10, 0, 30}});
  Stages(d, {{0, 4}}, {d.m_fEmbHeight});
  d.m_nPreloadStage = 1;
  d.m_fPreloadTime = 6;
  d.m_fPreloadQ = 20;
  const float x = d.CentreLineX();
  EXPECT_EQ(d.SurchargeLoadAt(x, 3 * kConsolMonth, 0, 1), 0);
  const float end = d.SurchargeLoadAt(x, 10 * kConsolMonth, 0, 1);
  EXPECT_GT(end, 0);
  EXPECT_EQ(d.SurchargeLoadAt(x, 40 * kConsolMonth, 0, 1), end);
  d.m_bConsolSwitch = 1;
  EXPECT_NEAR(d.SurchargeLoadAt(x, 10 * kConsolMonth, 0, 1), 20 * end, 1e-4);
}

// ---- profile and strength ------------------------------------------------------------

TEST_F(Consol, ProfileLayoutAndDepthQueries) {
  Ground(d, {{10, 0, 30}, {2, 1}});
  Stages(d, {{0, 4}}, {d.m_fEmbHeight});
  const float x = d.CentreLineX();
  d.m_nConsolMethod = 0;
  d.VacuumConsolidationDegree(6 * kConsolMonth, x, 0);
  ASSERT_EQ(d.m_nConsolTableCount, 11);
  EXPECT_FLOAT_EQ(d.m_fConsolTable[0][3], 3);
  d.m_nConsolMethod = 1;
  d.VacuumConsolidationDegree(6 * kConsolMonth, x, 0);
  ASSERT_EQ(d.m_nConsolTableCount, 2);
  EXPECT_FLOAT_EQ(d.m_fConsolTable[0][1], 10);
  EXPECT_GT(d.m_fConsolTable[1][0], 0);
  EXPECT_EQ(d.ProfileVerticalDegreeAt(11), 1);   // drainage layer
  EXPECT_EQ(d.ProfileVerticalDegreeAt(-1), 0);
  EXPECT_NEAR(d.ProfileVerticalDegreeAt(5), (d.m_fConsolTable[1][0] + d.m_fConsolTable[1][1]) / 2, 1e-5);
  d.m_aGroundLayers[1].m_bDrainLayer = 0;
  EXPECT_EQ(d.ProfileVerticalDegreeAt(11), 0);  // below the last point
  EXPECT_EQ(d.ConsolidationDegreeAtDepth(x, -5), d.ProfileVerticalDegreeAt(5));
}

// Numerical results of every record: months of them, each node its own curve.
void FillRecords(ConsolidationBlockRecord* recs, int months) {
  for (int r = 0; r < kMaxConsolidationLayers; ++r) {
    recs[r].Clear();
    recs[r].m_nMonths = months;
    for (int k = 0; k < kSolverNodes; ++k) {
      recs[r].m_pValues[k] = new float[months];
      for (int q = 0; q < months; ++q) recs[r].m_pValues[k][q] = std::min(1.0f, 0.013f * (q + 1) * (k + 1 + r % 3));
    }
  }
}

// The degree of a slice base read from the two profile points around its
// depth is the one read from the whole profile, whatever the rest of the
// profile holds; only where a point would leave a note is the whole profile
// asked for.
TEST_F(Consol, DegreeReadByPointsIsTheWholeProfiles) {
  static ConsolidationBlockRecord recs[kMaxConsolidationLayers];
  FillRecords(recs, 24);
  float bores[2] = {0, 40};
  struct Case {
    int method, drains;
  };
  for (const Case c : {Case{0, 0}, Case{0, 1}, Case{1, 0}, Case{1, 1}}) {
    Ground(d, {{6, 0, 30}, {1, 1}, {5, 0, 10}});
    if (c.drains) Drains(d, 8);
    else d.m_bDrains = 0;
    Stages(d, {{0, 4}}, {d.m_fEmbHeight});
    d.m_nConsolMethod = c.method;
    d.SetCalcContext(2, bores, 2, recs);
    const float t = 9 * kConsolMonth;
    for (const float x : {d.CentreLineX(), d.CentreLineX() + 3.3f}) {
      for (const float z : {-1.0f, 0.0f, 0.6f, 2.9f, 6.0f, 6.5f, 7.0f, 9.75f, 12.0f, 13.0f}) {
        d.VacuumConsolidationDegree(t, x, 0);
        const float whole = d.ConsolidationDegreeAtDepth(x, -z);
        for (int row = 1; row < 3; ++row)
          for (float& v : d.m_fConsolTable[row]) v = 7;  // no degree: a point read unformed shows
        float U = -1;
        ASSERT_EQ(d.DegreeAtDepthOfProfile(t, x, x, -z, U), 1);
        EXPECT_EQ(U, whole) << c.method << c.drains << " x " << x << " z " << z;
      }
    }
    if (c.method == 0) {
      float U = -1;
      ClearMessageLog();
      EXPECT_EQ(d.DegreeAtDepthOfProfile(30 * kConsolMonth, d.CentreLineX(), d.CentreLineX(), -3, U), 0);
      EXPECT_EQ(U, -1);
      EXPECT_TRUE(MessageLog().empty());
      d.m_fStageTime[0][0] = -1;  // a stage before the start: its times are not bounded by t
      EXPECT_EQ(d.DegreeAtDepthOfProfile(t, d.CentreLineX(), d.CentreLineX(), -3, U), 0);
    }
  }
  d.SetCalcContext(0, nullptr, 0, nullptr);
  for (ConsolidationBlockRecord& r : recs) r.Clear();
}

// The widening item's profile points read around a slice base are the
// whole profile's, in every phase of both embankments' vacuum preloading,
// with the selectors left as found; a point that would tell a note is not
// told: the whole profile is asked for instead.
TEST(WideningConsol, DegreeReadByPointsIsTheWholeProfiles) {
  static ConsolidationBlockRecord recs[kMaxConsolidationLayers];
  FillRecords(recs, 24);
  struct Case {
    int method, vacuum, consolSwitch, part;
  };
  int vacuumRead = 0;
  for (const Case c : {Case{0, 0, 0, 1}, Case{1, 0, 0, 1}, Case{1, 1, 0, 0}, Case{1, 2, 0, 1}, Case{1, 3, 1, 1},
                       Case{0, 3, 0, 1}, Case{0, 3, 1, 0}}) {
    CWideningData d;
    Ground(d, {{4, 0, 3}, {1, 1}, {6, 0, 2}});
    Drains(d, 8);
    d.m_fDrainStartX = -50;
    d.m_aDrainZones[0].m_fWidth = 100;
    d.m_nConsolMethod = c.method;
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
      d.m_fFinalArea[p] = 100 + 10 * p;
      d.m_fOldStageArea[0][p] = 40;
      d.m_fOldStageArea[1][p] = 50 + 5 * p;
      d.m_fNewStageArea[0][p] = 90;
      d.m_fNewStageArea[1][p] = 100 + 10 * p;
      d.m_fOldVacuumArea[p] = 30;
      d.m_fNewVacuumArea[p] = 35 + p;
    }
    d.m_bVacuum = c.vacuum & 1;
    d.m_NewEmbankment.m_bVacuum = (c.vacuum & 2) ? 1 : 0;
    d.m_bConsolSwitch = c.consolSwitch;
    d.SetCalcContext(1, d.m_fKeyX, d.CountConsolidationBlocks(5), c.method == 0 ? recs : nullptr);
    // Before the start (old vacuum), the new vacuum's period, the new stage, after both.
    for (const float months : {-2.0f, 5.0f, 8.5f, 11.0f, 20.0f}) {
      const float t = months * kConsolMonth;
      for (const float x : {2.0f, 7.5f}) {
        for (const float z : {-1.0f, 0.0f, 1.3f, 4.0f, 4.5f, 7.25f, 11.0f, 12.0f}) {
          d.m_nActivePart = d.m_nOutlineMode = c.part;
          d.VacuumConsolidationDegree(t, x, 0);
          const float whole = d.ConsolidationDegreeAtDepth(x, -z);
          if (whole > 0 && (months < 0 || (c.vacuum & 2 && months < 9))) ++vacuumRead;
          for (int row = 1; row < 3; ++row)
            for (float& v : d.m_fConsolTable[row]) v = 7;  // no degree: a point read unformed shows
          float U = -1;
          ClearMessageLog();
          ASSERT_EQ(d.DegreeAtDepthOfProfile(t, x, x, -z, U, 1), 1);
          EXPECT_EQ(U, whole) << c.method << c.vacuum << c.consolSwitch << " t " << months << " x " << x << " z " << z;
          EXPECT_EQ(d.m_nActivePart, c.part);
          EXPECT_EQ(d.m_nOutlineMode, c.part);
          EXPECT_TRUE(MessageLog().empty());
        }
      }
    }
    if (c.method == 0) {
      // Past the records' months: the points would tell a note.
      ClearMessageLog();
      float U = -1;
      EXPECT_EQ(d.DegreeAtDepthOfProfile(30 * kConsolMonth, 5, 5, -3, U, 1), 0);
      EXPECT_EQ(U, -1);
      EXPECT_TRUE(MessageLog().empty());
    }
    d.SetCalcContext(0, nullptr, 0, nullptr);
    G_CalcSoilColumn.free();
  }
  EXPECT_GT(vacuumRead, 0) << "some profile read a vacuum degree";
  for (ConsolidationBlockRecord& r : recs) r.Clear();
}

// Profiles asked at many abscissas within one profile scope share the stage
// loads and the blocks; where a drain tip divides the blocks (the split and
// the drain-tip rules) the blocks still follow the abscissa, inside the
// drains and beyond them, in whatever order the abscissas come.
TEST_F(Consol, ProfilesSharingOneScopeAreTheProfilesFormedApart) {
  static ConsolidationBlockRecord recs[kMaxConsolidationLayers];
  FillRecords(recs, 24);
  float bores[2] = {0, 40};
  struct Rule {
    int drains, effect;
  };
  for (const Rule rule : {Rule{0, 0}, Rule{1, 0}, Rule{1, 1}, Rule{1, 2}}) {
    Ground(d, {{4, 0, 30}, {8, 0, 10}});
    if (rule.drains) {
      Drains(d, 7);
      d.m_fDrainStartX = 6;
      d.m_aDrainZones[0].m_fWidth = 10;
    } else {
      d.m_bDrains = 0;
    }
    d.m_nDrainEffect = rule.effect;
    Stages(d, {{0, 4}}, {d.m_fEmbHeight});
    d.SetCalcContext(2, bores, 2, recs);
    const float t = 9 * kConsolMonth;
    const float xs[] = {10, -20, 10, 30, 11.5f, -20};
    const float zs[] = {2.9f, 6.5f, 7.5f, 11};
    std::vector<float> apart;
    std::vector<size_t> blocksApart;
    for (const float x : xs) {
      blocksApart.push_back(AllBlocks(d, x).size());
      for (const float z : zs) {
        float U = -1;
        ASSERT_EQ(d.DegreeAtDepthOfProfile(t, x, x, -z, U), 1);
        apart.push_back(U);
      }
    }
    std::vector<float> shared;
    std::vector<size_t> blocksShared;
    {
      CConsolProfileScope scope(d);
      for (const float x : xs) {
        blocksShared.push_back(AllBlocks(d, x).size());
        for (const float z : zs) {
          float U = -1;
          ASSERT_EQ(d.DegreeAtDepthOfProfile(t, x, x, -z, U), 1);
          shared.push_back(U);
        }
      }
    }
    EXPECT_EQ(shared, apart) << rule.drains << rule.effect;
    EXPECT_EQ(blocksShared, blocksApart) << rule.drains << rule.effect;
    if (rule.effect == 2) {
      EXPECT_NE(blocksApart[0], blocksApart[1]) << "the tip divides a block only under the drains";
    }
  }
  // Asked afresh, the blocks follow a layer made a drainage layer or thicker at once.
  Ground(d, {{4, 0}, {1, 0}, {8, 0}});
  d.m_bDrains = 0;
  ASSERT_EQ(AllBlocks(d, 10).size(), 1u);
  d.m_aGroundLayers[1].m_bDrainLayer = 1;
  ASSERT_EQ(AllBlocks(d, 10).size(), 2u);
  d.m_aGroundLayers[2].m_fBoreThick[0] = 9;
  d.BuildGroundColumnAt(d.CentreLineX(), &G_CalcSoilColumn);  // the layers take the thickness of the ground
  EXPECT_FLOAT_EQ(AllBlocks(d, 10)[1].bottom, 14.0f);
  d.SetCalcContext(0, nullptr, 0, nullptr);
  for (ConsolidationBlockRecord& r : recs) r.Clear();
}

TEST_F(Consol, StrengthFactorOfTheItem) {
  Ground(d, {{10, 0, 30}});
  d.m_aGroundLayers[0].m_Sample.m_fC = 20;
  d.m_aGroundLayers[0].m_Sample.m_fm = 0.25f;
  d.m_nConsolTableCount = 2;
  d.m_fConsolTable[0][0] = 0, d.m_fConsolTable[0][1] = 10;
  for (int row : {1, 2}) d.m_fConsolTable[row][0] = d.m_fConsolTable[row][1] = 0.5f;
  const float x = d.CentreLineX();
  d.m_bStabConsolidation = 1;
  d.m_nStabMethod = 1;
  const float ds = ComputeAdditionalStress(&d, 5, x);
  EXPECT_NEAR(d.StrengthConsolidationFactor(x, -5, 0), 1 + 0.5f * ds * 0.25f / 20, 1e-4);
  for (int m : {0, 2, 4}) {
    d.m_nStabMethod = m;
    EXPECT_EQ(d.StrengthConsolidationFactor(x, -5, 0), 1);
  }
  d.m_nStabMethod = 1;
  d.m_bRigidPiles = 1;
  d.m_nRigidZones = 1;
  d.m_aRigidZones[0].m_fLength = 8;
  EXPECT_EQ(d.StrengthConsolidationFactor(x, -5, 0), 1);  // above the pile tip
  EXPECT_GT(d.StrengthConsolidationFactor(x, -9, 0), 1);  // below it
}

TEST_F(Consol, SurchargeUnitWeight) {
  Ground(d, {{10, 0}});
  d.m_nEmbLayerCount = 2;
  d.m_aEmbLayers[0].m_fThick = 2, d.m_aEmbLayers[0].m_Sample.m_fGama = 19;
  d.m_aEmbLayers[1].m_fThick = 2, d.m_aEmbLayers[1].m_Sample.m_fGama = 21;
  d.m_nStageCount = 2;
  d.m_fStageFill[0] = 1.5f, d.m_fStageFill[1] = 1;
  d.m_nPreloadStage = 1;
  EXPECT_EQ(d.SurchargeFillUnitWeight(), 19);
  d.m_nPreloadStage = 2;
  EXPECT_EQ(d.SurchargeFillUnitWeight(), 21);
  d.m_fStageFill[1] = 5;
  EXPECT_EQ(d.SurchargeFillUnitWeight(), 18);
}

}  // namespace
