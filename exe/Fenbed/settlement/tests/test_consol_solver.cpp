// The explicit consolidation solver against Terzaghi's series, its time step
// and its refusal of a step below one second.
#include <gtest/gtest.h>

#include <cmath>

#include "../../items/tests/plain_item.h"
#include "drawkit3d/messages.h"
#include "settlement/Consolidation.h"
#include "settlement/SoilColumn.h"

namespace {

// Terzaghi's excess pressure ratio at relative depth r (drained at r = 0,
// impervious at r = 1) for time factor Tv.
double ExactPressure(double r, double Tv) {
  double u = 0;
  for (int i = 0; i < 200; ++i) {
    const double M = (2 * i + 1) * M_PI / 2;
    u += 2 / M * std::sin(M * r) * std::exp(-M * M * Tv);
  }
  return u;
}

double ExactAverage(double Tv) {
  double s = 0;
  for (int i = 0; i < 200; ++i) {
    const double M = (2 * i + 1) * M_PI / 2;
    s += 2 / (M * M) * std::exp(-M * M * Tv);
  }
  return 1 - s;
}

void Layer(CConsolidationSolver& s, float thick, float cv, int bottomDrained) {
  s.m_nLayers = 1;
  s.m_fThick[0] = thick;
  s.m_fCv[0] = cv;
  s.m_bTopDrained = 1;
  s.m_bBottomDrained = bottomDrained;
}

TEST(ConsolidationSolver, FollowsTerzaghiForALayerDrainedAtTheTop) {
  CConsolidationSolver s;
  Layer(s, 10, 100, 0);
  ASSERT_EQ(s.Prepare(), 1);
  for (int i = 0; i < s.m_nNodes; ++i) s.m_pU0[i] = 100;
  ASSERT_EQ(s.ChooseTimeStep(), 1);
  EXPECT_FLOAT_EQ(s.m_fdt, 86400);
  s.Advance(30 * 12);
  const double Tv = 100e-8 * 12 * 2592000.0 / 100;  // 0.311
  EXPECT_NEAR(s.m_pD[1], 0.907, 0.002);
  EXPECT_NEAR(s.m_pD[5], 0.581, 0.002);
  EXPECT_NEAR(s.m_pD[10], 0.409, 0.002);
  for (int i : {1, 5, 10}) EXPECT_NEAR(s.m_pD[i], 1 - ExactPressure(i / 10.0, Tv), 0.002) << i;
  // Average degree: Simpson over the eleven nodes.
  double avg = 0;
  for (int i = 0; i <= 10; ++i) avg += s.m_pD[i] * (i == 0 || i == 10 ? 1 : i % 2 ? 4 : 2);
  avg /= 30;
  EXPECT_NEAR(avg, ExactAverage(Tv), 0.005);
  EXPECT_NEAR(avg, 0.624, 0.005);
  // The impervious bottom keeps the largest excess pressure.
  for (int i = 0; i < 10; ++i) EXPECT_GT(s.m_pU[10], s.m_pU[i]);
}

TEST(ConsolidationSolver, BothFacesDrainedIsSymmetric) {
  CConsolidationSolver s;
  Layer(s, 10, 10, 1);
  ASSERT_EQ(s.Prepare(), 1);
  for (int i = 0; i < s.m_nNodes; ++i) s.m_pU0[i] = 50;
  ASSERT_EQ(s.ChooseTimeStep(), 1);
  EXPECT_NEAR(s.m_fLimit, 5.0e6, 1);
  EXPECT_FLOAT_EQ(s.m_fdt, 86400);
  s.Advance(30);
  for (int i = 0; i <= 5; ++i) EXPECT_NEAR(s.m_pD[i], s.m_pD[10 - i], 1e-5) << i;
  EXPECT_GT(s.m_pD[1], s.m_pD[5]);
}

TEST(ConsolidationSolver, UnloadedNodeHasNoDegree) {
  CConsolidationSolver s;
  Layer(s, 10, 10, 0);
  ASSERT_EQ(s.Prepare(), 1);
  for (int i = 0; i < s.m_nNodes; ++i) s.m_pU0[i] = i == 4 ? 0.00005f : 80;
  ASSERT_EQ(s.ChooseTimeStep(), 1);
  s.Advance(60);
  EXPECT_EQ(s.m_pD[4], 0);
  EXPECT_GT(s.m_pD[3], 0);
}

TEST(ConsolidationSolver, CvAtNodeTakesTheLowerLayerOnABoundary) {
  CConsolidationSolver s;
  s.m_nLayers = 2;
  s.m_fThick[0] = 4, s.m_fCv[0] = 1;
  s.m_fThick[1] = 6, s.m_fCv[1] = 7;
  ASSERT_EQ(s.Prepare(), 1);  // dz = 1
  EXPECT_EQ(s.CvAtNode(3), 1);
  EXPECT_EQ(s.CvAtNode(4), 7);
  EXPECT_EQ(s.CvAtNode(12), 7);
}

TEST(ConsolidationSolver, StepBelowOneSecondIsRefusedAndLeavesNoResult) {
  ClearMessageLog();
  CConsolidationSolver s;
  Layer(s, 0.001f, 100, 0);
  ASSERT_EQ(s.Prepare(), 1);
  EXPECT_EQ(s.ChooseTimeStep(), 0);
  EXPECT_EQ(s.m_pD, nullptr);
  EXPECT_EQ(s.Advance(10), 1);  // nothing to advance
  bool said = false;
  for (const JsMessage& m : MessageLog()) said |= std::string(m.text).find("小于1秒") != std::string::npos;
  EXPECT_TRUE(said);

  // The item's curves stay untouched: the caller learns that nothing was computed.
  CSoftSoilData item;
  MakePlain(item);
  item.m_nGroundLayerCount = 1;
  item.m_aGroundLayers[0].m_fBoreThick[0] = item.m_aGroundLayers[0].m_fThick = 0.001f;
  item.m_aGroundLayers[0].m_bDrainLayer = 0;
  item.m_aGroundLayers[0].m_Sample.m_fCv = 100;
  item.BuildGroundColumnAt(item.CentreLineX(), &G_CalcSoilColumn);
  float values[kSolverNodes][3];
  float* curves[kSolverNodes];
  for (int k = 0; k < kSolverNodes; ++k) {
    curves[k] = values[k];
    for (float& v : values[k]) v = -7;
  }
  EXPECT_EQ(ComputeNumericalDegreeCurves(&item, 3, curves, 0, item.CentreLineX()), 0);
  for (int k = 0; k < kSolverNodes; ++k)
    for (float v : values[k]) EXPECT_EQ(v, -7);
  G_CalcSoilColumn.free();
}

TEST(ConsolidationSolver, ItemCurvesFillMonthByMonth) {
  CSoftSoilData item;
  MakePlain(item);
  item.m_nGroundLayerCount = 1;
  item.m_aGroundLayers[0].m_fBoreThick[0] = item.m_aGroundLayers[0].m_fThick = 10;
  item.m_aGroundLayers[0].m_bDrainLayer = 0;
  item.m_aGroundLayers[0].m_Sample.m_fCv = 100;
  item.m_bBaseDrains = 0;
  item.BuildGroundColumnAt(item.CentreLineX(), &G_CalcSoilColumn);
  float values[kSolverNodes][12];
  float* curves[kSolverNodes];
  for (int k = 0; k < kSolverNodes; ++k) curves[k] = values[k];
  ASSERT_EQ(ComputeNumericalDegreeCurves(&item, 12, curves, 0, item.CentreLineX()), 1);
  for (int q = 1; q < 12; ++q) EXPECT_GE(values[5][q], values[5][q - 1]);
  EXPECT_GT(values[1][11], values[10][11]);
  EXPECT_GT(values[5][11], 0.3f);
  EXPECT_LT(values[5][0], values[5][11]);

  CConsolidationSolver s;
  ASSERT_EQ(LoadConsolidationSolver(&item, &s), 1);
  EXPECT_EQ(s.m_bBottomDrained, 0);
  item.m_nGroundLayerCount = 0;
  EXPECT_EQ(LoadConsolidationSolver(&item, &s), 0);
  G_CalcSoilColumn.free();
}

}  // namespace
