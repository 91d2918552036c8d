// The slice-method engine and its searches against classical results.
#include <gtest/gtest.h>

#include <cmath>

#include "nalc/slice.h"

using namespace nalc;

namespace {
CTDQData Cut(float h, float dx, float gama, float c, float fai) {
  CTDQData w;
  w.m_fDigDepth = h;
  w.m_PoXian[0].m_fDx = dx;
  w.m_nLoadNum = 0;
  w.m_nNailerNum = 0;
  CTuCeng& t = w.m_TuCengData.m_TuCeng[0];
  t.m_fHd = 60, t.m_fGama = t.m_fGamaSat = gama, t.m_fC = c, t.m_fFai = fai;
  w.m_fWaterDepthIn = w.m_fWaterDepthOut = 80;
  w.m_nStepNum = 1, w.m_fStep[0] = h;
  w.m_fSliceWidth = 0.2f, w.m_fCenterStep = 0.5f;
  w.UpdateInvariants();
  return w;
}
}  // namespace

TEST(SliceEngine, VerticalCutInClayMeetsTaylorsNumber) {
  // Taylor: a vertical cut in φ = 0 soil fails through the toe at γH/c = 3.83.
  CTDQData w = Cut(5, 0, 18, 30, 0);
  for (int method : {0, 1}) {
    w.m_nYuanHuFa = method;
    CTiaoFenFa_Nailer e(w, w.GetNumGongKuang(0));
    float x0, y0, R;
    const float K = e.SearchToe(-10, 4, 2, 16, x0, y0, R);
    EXPECT_NEAR(K, 3.83 * 30 / (18 * 5), 0.02 * 1.277) << "method " << method;
    EXPECT_LT(x0, 0) << "the critical centre stands in front of the face";
  }
}

TEST(SliceEngine, CohesionlessSlopeApproachesItsInfiniteSlopeFactor) {
  // c = 0, φ 30°, slope 1:2: no circle is safer than tan φ / tan β, shallow ones come close.
  CTDQData w = Cut(4, 8, 18, 0, 30);
  w.m_nYuanHuFa = 1;
  w.m_fCenterStep = 1;
  CTiaoFenFa_Nailer e(w, w.GetNumGongKuang(0));
  float x0, y0, R;
  const float K = e.SearchToe(-10, 5, 20, 60, x0, y0, R);
  const double inf = std::tan(30 * M_PI / 180) / 0.5;
  EXPECT_GE(K, inf * 0.99);
  EXPECT_LT(K, inf * 1.10);
}

TEST(SliceEngine, MethodsAgreeWhereTheyShouldAndNailsHelp) {
  CTDQData w = Cut(6, 0.6f, 19, 12, 22);
  const int k = w.GetNumGongKuang(0);
  const float x0 = 2, y0 = 9, R = std::hypot(2.0f - w.Get_YsX(0, 1), 9.0f);
  float K[3];
  for (int m = 0; m < 3; ++m) {
    w.m_nYuanHuFa = m;
    CTiaoFenFa_Nailer e(w, k);
    K[m] = e.Cal_AQXS(x0, y0, R);
  }
  EXPECT_GT(K[1], K[0]) << "Bishop takes the interslice normal forces the Swedish sum ignores";
  EXPECT_NEAR(K[2], K[1], 0.1 * K[1]) << "Janbu with its interslice shear stays near Bishop";
  // Nails through the circle raise the factor; in the Swedish sum by exactly their share.
  w.m_nYuanHuFa = 0;
  w.m_nNailerNum = 4;
  for (int i = 0; i < 4; ++i) w.m_Nailer[i].m_fSpaceV = 1.4f, w.m_Nailer[i].m_fLength = 9, w.m_Nailer[i].m_fSpaceH = 1.2f;
  w.m_bSheJi = 0;
  w.UpdateInvariants();
  const int last = w.GetNumGongKuang(0);
  ASSERT_EQ(w.GetGongKuangNailer(last), 4);
  CTiaoFenFa_Nailer bare(w, last, false), nailed(w, last);
  const float K0 = bare.Cal_AQXS(x0, y0, R), K1 = nailed.Cal_AQXS(x0, y0, R);
  EXPECT_GT(K1, K0 + 0.05f);
  EXPECT_NEAR(K1 - K0, nailed.m_fBars / nailed.m_fSoilDrive, 1e-3);
}

TEST(SliceEngine, RadiusScanAndRefusals) {
  CTDQData w = Cut(5, 0, 18, 20, 15);
  CTiaoFenFa_Nailer e(w, w.GetNumGongKuang(0));
  float R;
  int at;
  const float K = e.Cal_K_Circle(2, 8, 4, 12, R, at);
  ASSERT_LT(K, 10000);
  ASSERT_GE(e.m_ScanR.size(), 2u);
  for (size_t i = 1; i < e.m_ScanR.size(); ++i) EXPECT_GT(e.m_ScanR[i], e.m_ScanR[i - 1]) << "ascending radius";
  for (float k : e.m_ScanK) EXPECT_GE(k, K);
  EXPECT_GE(e.Cal_K_Circle(2, 3, 1, 10, R, at), 1e9f) << "a centre inside the ground";
  // A circle wholly above the ground drives nothing.
  EXPECT_FLOAT_EQ(e.Cal_AQXS(-20, 30, 2), 10001);
  w.m_fCenterStep = 0;
  CTiaoFenFa_Nailer z(w, w.GetNumGongKuang(0));
  float x0, y0;
  EXPECT_FLOAT_EQ(z.SearchCircles(0, 5, 4, 9, x0, y0, R), 10001);
}
