// The sliding-wedge method: the wedge, its surcharge and the nail force that holds it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "nalc/classic.h"

using namespace nalc;

namespace {
CTDQData WedgeWall(float c) {
  CTDQData w;
  w.m_nMethod = 6;
  w.m_fDigDepth = 6;
  w.m_PoXian[0].m_fDx = 0;
  CTuCeng& t = w.m_TuCengData.m_TuCeng[0];
  t.m_fHd = 30, t.m_fGama = t.m_fGamaSat = 18, t.m_fC = c, t.m_fFai = 30;
  w.m_fWaterDepthIn = w.m_fWaterDepthOut = 40;
  w.m_nLoadNum = 1;
  w.m_Load[0] = CLoad{};
  w.m_Load[0].m_nType = 0, w.m_Load[0].m_fValue = 10;
  w.m_nNailerNum = 4;
  for (int i = 0; i < 4; ++i) w.m_Nailer[i].m_fSpaceV = 1.4f, w.m_Nailer[i].m_fSpaceH = 1.5f, w.m_Nailer[i].m_fAngle = 15;
  w.m_fKTuXie_B = 1.5f;
  w.UpdateInvariants();
  return w;
}
}  // namespace

TEST(SlidingWedge, WeightSurchargeAndForceByHand) {
  const CTDQData w = WedgeWall(0);
  // Vertical face: the rupture plane at (90 + 30)/2 = 60°.
  const double th = 60 * M_PI / 180, run = 6 / std::tan(th);
  const double W = 0.5 * 6 * run * 18 * 1.5, Q = 10 * run;
  EXPECT_NEAR(Get_XieTi_Weight(w, 6), W, 1e-3 * W);
  EXPECT_NEAR(Get_Q_BeiGongDaFa(w, 6), Q, 1e-3 * Q);
  const double tf = std::tan(30 * M_PI / 180), a = 15 * M_PI / 180;
  const double T = (1.5 * (W + Q) * std::sin(th) - tf * (W + Q) * std::cos(th)) / (tf * std::sin(th + a) + std::cos(th + a));
  EXPECT_NEAR(Get_T_BeiGongDaFa(w, 6), T, 1e-3 * T);
  // The nails installed share it equally in the local pull-out design; their own
  // tributary tension is nil, the wedge's earth pressure not being the method's.
  const int k = w.GetNumGongKuang(1);
  const std::vector<StageNail> design = JuBuKangLaSheJi(w, k);
  ASSERT_EQ(static_cast<int>(design.size()), w.GetGongKuangNailer(k));
  EXPECT_NEAR(design[1].tension, T / w.GetGongKuangNailer(k), 1e-3 * T);
  EXPECT_EQ(Get_Tjk(w, 2, k), 0);
  EXPECT_EQ(Get_XieTi_Weight(w, 0), 0);
}

TEST(SlidingWedge, WeightAndForceDoNotHangOnTheNailCount) {
  // The wedge takes its strip width from the first nail's record whether or not nails
  // are entered yet, so the force a bare wall needs is the one its first nails get.
  CTDQData w = WedgeWall(0);
  const float W = Get_XieTi_Weight(w, 6), T = Get_T_BeiGongDaFa(w, 6);
  ASSERT_GT(W, 0);
  w.m_nNailerNum = 0;
  EXPECT_FLOAT_EQ(Get_XieTi_Weight(w, 6), W);
  EXPECT_FLOAT_EQ(Get_T_BeiGongDaFa(w, 6), T);
}

TEST(SlidingWedge, AWedgeUnderARisingSlopeWeighsOnlyTheSoilBelowTheGround) {
  // A 3 m vertical cut under a 1:2 slope: the rupture line comes out on the slope, so
  // the wedge is the triangle toe - slope foot - exit point and nothing above it.
  CTDQData w = WedgeWall(0);
  w.m_nLoadNum = 0;
  w.m_nPoXianNum = 2;
  w.m_PoXian[0].m_fDx = 0, w.m_PoXian[0].m_fDy = 3;
  w.m_PoXian[1].m_fDx = 6;
  w.UpdateInvariants();
  const double th = w.GetPoLieJiao(6) * M_PI / 180, xt = 6 / std::tan(th);
  const double yt = w.Get_XsY(static_cast<float>(xt), 0);
  ASSERT_LT(yt, 6 - 0.1) << "the fixture must let the rupture line out below the crest";
  ASSERT_GT(yt, 3 + 0.1);
  const double area = 0.5 * 3 * xt;  // (0,0), (0,3), (xt,yt)
  EXPECT_NEAR(Get_XieTi_Weight(w, 6), area * 18 * 1.5, 1e-3 * area * 18 * 1.5);
}

TEST(SlidingWedge, LoadsOutsideTheWedgeAndAStandingWedge) {
  CTDQData w = WedgeWall(0);
  w.m_Load[0].m_nType = 1, w.m_Load[0].m_fWidth = 2;
  w.m_Load[0].m_fDistance = 6;  // behind the rupture line's top (3.46 m)
  EXPECT_EQ(Get_Q_BeiGongDaFa(w, 6), 0);
  w.m_Load[0].m_fDistance = 1;
  EXPECT_NEAR(Get_Q_BeiGongDaFa(w, 6), 10 * 2, 1e-3);
  w.m_Load[0].m_fDistance = 2.5f;  // cut by the rupture line
  EXPECT_NEAR(Get_Q_BeiGongDaFa(w, 6), 10 * (6 / std::sqrt(3.0) - 2.5), 1e-3);
  w.m_Load[0].m_fDepth = 7;  // deeper than the cut
  EXPECT_EQ(Get_Q_BeiGongDaFa(w, 6), 0);
  EXPECT_EQ(Get_T_BeiGongDaFa(WedgeWall(80), 6), 0) << "a wedge that stands by its cohesion needs no nails";
}
