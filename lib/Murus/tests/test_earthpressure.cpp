// Earth-pressure engines against the closed forms of the theories they apply:
// trial wedges against Coulomb and Mononobe-Okabe, the layered Rankine engine
// against Rankine with sloping ground, cohesion and the tension crack.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "murus/dtq_base.h"
#include "murus/records.h"
#include "murus/tuyali.h"
#include "murus/tuyali_jp.h"
#include "drawkit3d/messages.h"
#include "wall_test_util.h"

namespace {
constexpr double kPi = 3.14159265358979;
double Rad(double d) { return d * kPi / 180; }

// One straight ground line from the top of the back at angle beta, dry cohesionless fill.
CDTQ_Base Fill(float fai, float delta, float beta, float gama = 18) {
  CDTQ_Base m;
  m.m_nType = DTQ_ZHONGLI;
  m.m_nHuanJing = 0;
  m.m_fTianTu_Fai = fai, m.m_fQiangBei_Delta = delta, m.m_fTianTu_Gama = gama, m.m_fTianTu_C = 0;
  m.m_fHengPoJiao = beta;
  m.m_nPoXianNum = 1;
  m.m_fPoQiShiJuLi = 0, m.m_bPoQiQiangBei = 0;
  m.m_PoXian[0].m_fDx = 10 * std::cos(Rad(beta)), m.m_PoXian[0].m_fDy = 10 * std::sin(Rad(beta));
  m.m_PoXian[0].m_nTuZhuNum = 0;
  return m;
}

// Coulomb (eta = 0) and Mononobe-Okabe with kh = tan(eta), kv = 0; alpha > 0 when
// the heel lies further into the fill than the top of the back.
double MononobeOkabe(double fai, double delta, double alfa, double beta, double eta) {
  const double f = Rad(fai), d = Rad(delta), a = Rad(alfa), b = Rad(beta), e = Rad(eta);
  const double root = std::sqrt(std::sin(f + d) * std::sin(f - b - e) / (std::cos(d + a + e) * std::cos(b - a)));
  return std::pow(std::cos(f - a - e), 2) /
         (std::cos(e) * std::pow(std::cos(a), 2) * std::cos(d + a + e) * std::pow(1 + root, 2));
}

struct WedgeCase {
  float fai, delta, alfa, beta, eta;
};

class CoulombClosedForm : public ::testing::TestWithParam<WedgeCase> {};

TEST_P(CoulombClosedForm, SearchFindsTheClosedFormThrust) {
  const WedgeCase c = GetParam();
  CDTQ_Base m = Fill(c.fai, c.delta, c.beta);
  if (c.eta > 0) {
    m.m_nHuanJing = 2, m.m_nLieDu = 2, m.m_DiZhen.m_nD = 2, m.m_DiZhen.m_fJiaoShang[2] = c.eta;
  }
  CMurusTuYaLi e;
  const float H = 6, alfa = static_cast<float>(Rad(c.alfa));
  float sita = 0, R = 0;
  const float Ea = e.Js_TuYaLi1(&m, H, 0, alfa, alfa, static_cast<float>(Rad(c.delta)), sita, R);
  const double K = MononobeOkabe(c.fai, c.delta, c.alfa, c.beta, c.eta);
  // The thrust is flat at its maximum: the angle resolution of bracket/5000 costs far less than 0.1 %.
  EXPECT_NEAR(Ea, 0.5 * 18 * H * H * K, 0.001 * Ea) << "K = " << K;
  EXPECT_EQ(e.m_nShiYanShu, 153);
  EXPECT_FLOAT_EQ(e.m_fEa1, Ea);
  EXPECT_NEAR(e.m_fEx1, Ea * std::cos(alfa + Rad(c.delta)), 1e-3);
  EXPECT_LT(R, 0);  // the reaction acts opposite its reference direction
}

INSTANTIATE_TEST_SUITE_P(
    Table, CoulombClosedForm,
    ::testing::Values(WedgeCase{30, 0, 0, 0, 0}, WedgeCase{30, 15, 0, 0, 0}, WedgeCase{35, 17.5f, 0, 0, 0},
                      WedgeCase{30, 15, 10, 0, 0}, WedgeCase{30, 15, -10, 0, 0}, WedgeCase{30, 10, 0, 15, 0},
                      WedgeCase{35, 20, 14, 10, 0}, WedgeCase{25, 12, 5, 20, 0}, WedgeCase{30, 0, 0, 0, 3},
                      WedgeCase{30, 15, 0, 0, 3}, WedgeCase{30, 15, 0, 0, 6}, WedgeCase{35, 17.5f, 10, 10, 3}));

TEST(CoulombSearch, RuptureAngleOfTheSmoothVerticalWall) {
  CDTQ_Base m = Fill(30, 0, 0);
  CMurusTuYaLi e;
  float sita, R;
  EXPECT_NEAR(e.Js_TuYaLi1(&m, 6, 0, 0, 0, 0, sita, R), 108.0, 0.01);
  EXPECT_NEAR(sita * 180 / kPi, 30.0, 0.05);
  e.Js_TuYaLi1(&m, 6, 0, 0, 0, static_cast<float>(Rad(15)), sita, R);
  EXPECT_NEAR(sita * 180 / kPi, 33.14, 0.05);
}

TEST(CoulombSearch, IncreaseFactorScalesTheThrustNotTheReaction) {
  CDTQ_Base m = Fill(30, 15, 0);
  CMurusTuYaLi a, b;
  b.m_fZengDaXiShu = 1.2f;
  float s1, s2, R1, R2;
  const float E1 = a.Js_TuYaLi1(&m, 6, 0, 0, 0, static_cast<float>(Rad(15)), s1, R1);
  const float E2 = b.Js_TuYaLi1(&m, 6, 0, 0, 0, static_cast<float>(Rad(15)), s2, R2);
  EXPECT_NEAR(E2, 1.2f * E1, 1e-3);
  EXPECT_NEAR(R2, R1, 1e-3);
}

TEST(CoulombSearch, CohesionLowersTheThrustButNeverBelowZero) {
  CDTQ_Base m = Fill(20, 0, 0);
  CMurusTuYaLi e;
  float s, R;
  const float dry = e.Js_TuYaLi1(&m, 6, 0, 0, 0, 0, s, R);
  m.m_fTianTu_C = 10;
  const float coh = e.Js_TuYaLi1(&m, 6, 0, 0, 0, 0, s, R);
  EXPECT_LT(coh, dry);
  // Full-height wedge with cohesion on the rupture plane: 1/2 g H^2 Ka - 2 c H sqrt(Ka) at its maximum.
  const double Ka = std::pow(std::tan(Rad(35)), 2);
  EXPECT_NEAR(coh, 0.5 * 18 * 36 * Ka - 2 * 10 * 6 * std::sqrt(Ka), 0.05);
  m.m_fTianTu_C = 200;
  EXPECT_FLOAT_EQ(e.Js_TuYaLi1(&m, 6, 0, 0, 0, 0, s, R), 0.0f);
}

TEST(CoulombSearch, SecondPlaneOfAWideHeelGivesRankinesThrust) {
  // Heel 6 m behind the top of the back: the second plane forms freely in the
  // soil at 45 - phi/2 from the vertical and the thrust on it is Rankine's.
  CDTQ_Base m = Fill(30, 15, 0);
  m.m_nType = DTQ_XUANBI;  // the heel of a cantilever lies behind its stem
  CMurusTuYaLi e;
  float a2, s1, R;
  const float Ea = e.Js_TuYaLi2(&m, 6, 6, 0, a2, s1, R);
  EXPECT_EQ(e.m_nShiYanShu, 23409);
  EXPECT_NEAR(e.m_fEx2, 108.0, 0.1);
  EXPECT_NEAR(a2 * 180 / kPi, 30.0, 0.3);
  EXPECT_NEAR(s1 * 180 / kPi, 30.0, 0.3);
  EXPECT_NEAR(Ea * std::cos(a2 + Rad(30)), e.m_fEx2, 0.01);
}

TEST(CoulombSearch, SubmergedWedgeWeighsTheBuoyantPartLess) {
  CDTQ_Base m = Fill(30, 0, 0);
  m.m_nHuanJing = 1, m.m_fQiangDingBiaoGao = 100, m.m_fShuiWei_Nei = 97;  // water 3 m below the top
  m.m_fTianTu_GamaF = 8;
  CMurusTuYaLi e;
  float s, R;
  const float Ea = e.Js_TuYaLi1(&m, 6, 0, 0, 0, 0, s, R);
  // Ka sigma' over the height: 3 m dry with gamma 18, then 3 m with gamma' 8 (water pressure not included).
  const double Ka = 1.0 / 3, top = 0.5 * 18 * 9 * Ka, rect = 18 * 3 * Ka * 3, tri = 0.5 * 8 * 9 * Ka;
  EXPECT_NEAR(Ea, top + rect + tri, 0.05);
  // The water datum is the wall top: the same level given against a top at 0 gives the same thrust.
  CDTQ_Base m0 = m;
  m0.m_fQiangDingBiaoGao = 0, m0.m_fShuiWei_Nei = -3;
  EXPECT_NEAR(e.Js_TuYaLi1(&m0, 6, 0, 0, 0, 0, s, R), Ea, 1e-3);
}

TEST(CoulombDistribution, TriangleOfTheVerticalWall) {
  CDTQ_Base m = Fill(30, 0, 0);
  CMurusTuYaLi e;
  float s, R;
  const float Ea = e.Js_TuYaLi1(&m, 6, 0, 0, 0, 0, s, R);
  const float Zy = e.Get_FenBuLi(&m, 6, 0, 0, Ea, 0, s);
  const TYL_FENBU& f = e.m_TYL_FenBu;
  ASSERT_EQ(f.m_nNum, 2);
  EXPECT_FLOAT_EQ(f.m_fZ[0], 0);
  EXPECT_NEAR(f.m_fZ[1], 6, 1e-4);
  EXPECT_NEAR(f.m_fP_Shang[1], 2 * Ea / 6, 1e-3);
  EXPECT_NEAR(Zy, 2.0, 1e-4);
}

TEST(CoulombDistribution, StripLoadAddsABlockAndWaterAKink) {
  CDTQ_Base m = Fill(30, 0, 0);
  CHuanSuanTuZhu& t = m.m_PoXian[0].m_TuZhu[0];
  m.m_PoXian[0].m_nTuZhuNum = 1;
  t.m_nLeiXing = 0, t.m_fJuLi = 1, t.m_fB0 = 1, t.m_fH0 = 1;
  CMurusTuYaLi e;
  float s, R;
  const float Ea = e.Js_TuYaLi1(&m, 6, 0, 0, 0, 0, s, R);
  e.Get_FenBuLi(&m, 6, 0, 0, Ea, 0, s);
  const TYL_FENBU& f = e.m_TYL_FenBu;
  ASSERT_EQ(f.m_nNum, 4);
  // The strip edges at 1 and 2 m project along the rupture plane to the depths 1/tan(theta) and 2/tan(theta).
  EXPECT_NEAR(f.m_fZ[1], 1 / std::tan(s), 1e-3);
  EXPECT_NEAR(f.m_fZ[2], 2 / std::tan(s), 1e-3);
  EXPECT_NEAR(f.m_fP_Xia[1] - f.m_fP_Shang[1], 18 * f.m_fBiLi, 1e-3);
  EXPECT_NEAR(f.m_fP_Shang[2] - f.m_fP_Xia[2], 18 * f.m_fBiLi, 1e-3);
  EXPECT_GT(f.m_fZy, 2.0f);

  CDTQ_Base w = Fill(30, 0, 0);
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 10, w.m_fShuiWei_Nei = 8, w.m_fTianTu_GamaF = 9;
  const float Ew = e.Js_TuYaLi1(&w, 6, 0, 0, 0, 0, s, R);
  e.Get_FenBuLi(&w, 6, 0, 0, Ew, 0, s);
  ASSERT_EQ(e.m_TYL_FenBu.m_nNum, 3);
  EXPECT_NEAR(e.m_TYL_FenBu.m_fZ[1], 2, 1e-3);
  // Below the water the ordinate grows with gamma' instead of gamma.
  const TYL_FENBU& g = e.m_TYL_FenBu;
  EXPECT_NEAR((g.m_fP_Shang[2] - g.m_fP_Xia[1]) / 4, 9 * g.m_fBiLi, 1e-3);
  EXPECT_NEAR(g.m_fP_Xia[1] / 2, 18 * g.m_fBiLi, 1e-3);
}

// ---- lower wall of a broken-back wall
struct LowerWallProbe : CMurusTuYaLi {
  using CMurusTuYaLi::Get_Area_Special;
};

TEST(LowerWall, StraightBackSplitsTheWholeWedge) {
  // A straight smooth back cut at 2 m: the lower wedge under the upper one carries the rest of the thrust.
  CDTQ_Base m = Fill(30, 0, 0);
  m.m_fQiangBei_Delta = 0;
  CMurusTuYaLi up, low;
  float t1, R1;
  const float E1 = up.Js_TuYaLi1(&m, 2, 0, 0, 0, 0, t1, R1);
  float t, R;
  const float E = low.Js_TuYaLi3(&m, 6, 2, 0, 0, 0, -R1, t1, t, R, 30);
  EXPECT_NEAR(E1, 0.5 * 18 * 4 / 3, 0.01);
  EXPECT_NEAR(E, 0.5 * 18 * (36 - 4) / 3, 0.05);
  EXPECT_EQ(low.m_nShiYanShu, 153);
  EXPECT_NEAR(t * 180 / kPi, 30, 0.1);
}

TEST(LowerWall, DiagramOfTheLowerWallGrowsWithTheDepthBelowTheGround) {
  CDTQ_Base m = Fill(30, 0, 0);
  m.m_fQiangBei_Delta = 0;
  CMurusTuYaLi up, low;
  float t1, R1, t, R;
  up.Js_TuYaLi1(&m, 2, 0, 0, 0, 0, t1, R1);
  const float E = low.Js_TuYaLi3(&m, 6, 2, 0, 0, 0, -R1, t1, t, R, 30);
  const float Zy = low.Get_FenBuLi_XiaQiang(&m, 6, 2, 0, 0, 0, E, t1, t);
  // Level dry ground: the ordinate goes with the depth, p = 2·E·z/(H² − H1²) from 2 m to 6 m.
  const TYL_FENBU& f = low.m_TYL_FenBu;
  ASSERT_EQ(f.m_nNum, 2);
  EXPECT_NEAR(f.m_fZ[0], 2, 1e-3);
  EXPECT_NEAR(f.m_fZ[1], 6, 1e-3);
  EXPECT_NEAR(f.m_fP_Xia[0], 2 * E * 2 / 32, 1e-3);
  EXPECT_NEAR(f.m_fP_Shang[1], 2 * E * 6 / 32, 1e-3);
  // Height above the base of that trapezoid: ∫(6 − z)·z dz / ∫z dz over 2..6.
  EXPECT_NEAR(Zy, (3.0 * 32 - 208.0 / 3) / 16, 1e-3);
  // A lower rupture line that turns down never meets the ground.
  EXPECT_FLOAT_EQ(low.Get_FenBuLi_XiaQiang(&m, 6, 2, 0, 0, 0, E, t1, static_cast<float>(Rad(100))), 0);
  EXPECT_EQ(low.m_TYL_FenBu.m_nNum, 0);
}

TEST(LowerWall, WedgeBelowAShelfMeasuredAlongTheUpperPlane) {
  // Lower back leaning under the fill from the upper heel: its extension passes in front of the ground.
  CDTQ_Base m = Fill(30, 0, 0);
  LowerWallProbe p;
  p.m_fCanShu[0] = 6, p.m_fCanShu[1] = 2, p.m_fCanShu[2] = 0, p.m_fCanShu[3] = 0, p.m_fCanShu[4] = 0.3f;
  const float t1 = static_cast<float>(Rad(30)), t = static_cast<float>(Rad(35));
  float A, Aw, L;
  ASSERT_EQ(p.Get_Area_Special(&m, 6, t1, t, A, Aw, L), 1);
  // Polygon K, M, C, U with K the upper heel, M the lower heel, C and U the rupture lines at the ground.
  const double kx = 0, ky = -2, mx = 4 * std::tan(0.3), my = -6;
  const double ux = 2 * std::tan(t1), cx = mx + 6 * std::tan(t);
  const double X[4] = {kx, mx, cx, ux}, Y[4] = {ky, my, 0, 0};
  double area = 0;
  for (int i = 0; i < 4; ++i) area += X[i] * Y[(i + 1) % 4] - X[(i + 1) % 4] * Y[i];
  EXPECT_NEAR(A, std::fabs(area) / 2, 1e-3);
}

// A cohesive fill's lower rupture line carries its length only where it reaches the ground:
// one that passes under the upper crossing closes the wedge on the upper plane, with L = 0.
TEST(LowerWall, CohesionLengthOnlyWhereTheLowerLineReachesTheGround) {
  CDTQ_Base m = Fill(30, 0, 0);
  m.m_fTianTu_C = 10;
  LowerWallProbe p;
  p.m_fCanShu[0] = 6, p.m_fCanShu[1] = 2, p.m_fCanShu[2] = 0, p.m_fCanShu[3] = 0, p.m_fCanShu[4] = 0.3f;
  const float t1 = static_cast<float>(Rad(30));
  const double mx = 4 * std::tan(0.3), my = -6, ux = 2 * std::tan(t1);
  struct Case {
    float t;
    bool reachesGround;
  } cases[] = {{static_cast<float>(Rad(35)), true}, {-0.2f, false}};
  for (const Case& c : cases) {
    float A, Aw, L;
    ASSERT_EQ(p.Get_Area_Special(&m, 6, t1, c.t, A, Aw, L), 1) << c.t;
    if (c.reachesGround) {
      EXPECT_NEAR(L, 6 / std::cos(c.t), 1e-3) << c.t;
    } else {
      // The line from M at angle t meets K-U, x = tan t1 · (y + 2), at C; the wedge is M, C, K.
      const double s = (mx + 4 * std::tan(t1)) / (std::tan(t1) * std::cos(c.t) - std::sin(c.t));
      const double cx = mx + s * std::sin(c.t), cy = my + s * std::cos(c.t);
      EXPECT_NEAR(A, 0.5 * ((cx - mx) * (-2 - my) - (cy - my) * (0 - mx)), 1e-3) << c.t;
      EXPECT_FLOAT_EQ(L, 0) << c.t;
      EXPECT_LT(cx, ux);
    }
  }
}

// ---- layered and cohesive Coulomb
TEST(LayeredCoulomb, CohesionlessFillIsTheSingleSoilResult) {
  CDTQ_Base m = Fill(30, 15, 10);
  CMurusTuYaLi one;
  CMurusTuYaLi_DCT dct;
  float s1, s2, R1, R2;
  const float d = static_cast<float>(Rad(15));
  EXPECT_FLOAT_EQ(dct.Js_TuYaLi1(&m, 6, 0, 0, 0, d, s2, R2), one.Js_TuYaLi1(&m, 6, 0, 0, 0, d, s1, R1));
  EXPECT_EQ(dct.m_nCeng, 1);
  EXPECT_FLOAT_EQ(dct.m_fCeng_H[0], 6);
}

// A cohesionless single fill is one band: the published record is the single-soil engine's
// whole, its scale (Ea over the unscaled area) included.
TEST(LayeredCoulomb, CohesionlessFillPublishesTheSingleSoilRecordWhole) {
  CDTQ_Base m = Fill(30, 15, 10);
  m.m_PoXian[0].m_nTuZhuNum = 1;
  CHuanSuanTuZhu& t = m.m_PoXian[0].m_TuZhu[0];
  t.m_nLeiXing = 0, t.m_fJuLi = 1, t.m_fB0 = 2, t.m_fH0 = 0.5f;
  CMurusTuYaLi one;
  CMurusTuYaLi_DCT dct;
  float s1, s2, R1, R2;
  const float d = static_cast<float>(Rad(15));
  const float E = one.Js_TuYaLi1(&m, 6, 0, 0, 0, d, s1, R1);
  const float Zy = one.Get_FenBuLi(&m, 6, 0, 0, E, 0, s1);
  ASSERT_FLOAT_EQ(dct.Js_TuYaLi1(&m, 6, 0, 0, 0, d, s2, R2), E);
  EXPECT_NEAR(dct.Get_FenBuLi(&m, 0, 0, 0, 0, 0, 0), Zy, 1e-5);
  const TYL_FENBU &a = one.m_TYL_FenBu, &b = dct.m_TYL_FenBu;
  ASSERT_NE(a.m_fBiLi, 1.0f);
  EXPECT_FLOAT_EQ(b.m_fBiLi, a.m_fBiLi);
  ASSERT_EQ(b.m_nNum, a.m_nNum);
  for (int i = 0; i < a.m_nNum; ++i) {
    EXPECT_FLOAT_EQ(b.m_fZ[i], a.m_fZ[i]) << i;
    EXPECT_FLOAT_EQ(b.m_fP_Shang[i], a.m_fP_Shang[i]) << i;
    EXPECT_FLOAT_EQ(b.m_fP_Xia[i], a.m_fP_Xia[i]) << i;
  }
}

TEST(LayeredCoulomb, OneLayerUnderASlopeStartingDownTheBackIsTheSingleSoilResult) {
  // Level ground starting 1 m down a vertical back: one layer of the fill's own soil must load
  // the 6 m wall as the single fill does, whether or not the fill is entered as layers.
  CDTQ_Base m = Fill(30, 15, 0);
  m.m_bPoQiQiangBei = 1, m.m_fPoQiShenDu = 1;
  CDTQ_Base layered = m;
  layered.m_bFenCengTianTu = 1, layered.m_nTuCengNum = 1;
  layered.SetFirstTuCeng();
  layered.m_TuCeng[0].m_fHou = 20;
  CMurusTuYaLi_DCT one, dct;
  float s1, s2, R1, R2;
  const float d = static_cast<float>(Rad(15));
  const float E1 = one.Js_TuYaLi1(&m, 6, 0, 0, 0, d, s1, R1);
  const float E2 = dct.Js_TuYaLi1(&layered, 6, 0, 0, 0, d, s2, R2);
  // Coulomb with 5 m of soil against the back: Ka(30, 15, 0, 0) = 0.3014.
  EXPECT_NEAR(E1, 0.5 * 18 * 25 * 0.30142, 0.3);
  EXPECT_NEAR(E2, E1, 0.05);
  dct.Get_FenBuLi(&layered, 6, 0, 0, E2, 0, s2);
  ASSERT_GT(dct.m_TYL_FenBu.m_nNum, 1);
  EXPECT_NEAR(dct.m_TYL_FenBu.m_fZ[0], 1, 1e-4);
  EXPECT_NEAR(dct.m_TYL_FenBu.m_fZ[dct.m_TYL_FenBu.m_nNum - 1], 6, 1e-4);
}

TEST(LayeredCoulomb, TensionCrackIsCutAndCarriedAsSurcharge) {
  CDTQ_Base m = Fill(20, 0, 0);
  m.m_fTianTu_C = 10;
  CMurusTuYaLi_DCT e;
  EXPECT_NEAR(e.Get_LieFengDeep(&m, 1), 1.587, 0.001);
  m.m_PoXian[0].m_nTuZhuNum = 1;
  CHuanSuanTuZhu& t = m.m_PoXian[0].m_TuZhu[0];
  t.m_nLeiXing = 0, t.m_fJuLi = 0, t.m_fB0 = 10, t.m_fH0 = 0.5f;
  EXPECT_NEAR(e.Get_LieFengDeep(&m, 1), 1.087, 0.001);
  EXPECT_NEAR(e.Get_LieFengDeep(&m, 0), 1.587, 0.001);
  m.m_PoXian[0].m_nTuZhuNum = 0;
  float s, R;
  const float E = e.Js_TuYaLi1(&m, 6, 0, 0, 0, 0, s, R);
  // Below the crack the smooth vertical wall carries Rankine's cut triangle: 1/2 (H - z0)^2 gamma Ka.
  EXPECT_NEAR(e.m_fLieFengDeep, 1.587, 0.001);
  EXPECT_NEAR(E, 85.94, 0.1);
  EXPECT_NEAR(e.Get_FenBuLi(&m, 0, 0, 0, 0, 0, 0), (6 - 1.587) / 3, 0.01);
}

TEST(LayeredCoulomb, ASegmentWithTenLoadsCarriesTheCrackColumnAsAnEleventh) {
  CDTQ_Base m = Fill(20, 0, 0);
  m.m_fTianTu_C = 10;
  CPoMianXianDuan& s = m.m_PoXian[0];
  s.m_nTuZhuNum = CPoMianXianDuan::kMaxTuZhu;
  for (int j = 0; j < CPoMianXianDuan::kMaxTuZhu; ++j) {
    CHuanSuanTuZhu& t = s.m_TuZhu[j];
    t.m_nLeiXing = 0, t.m_fJuLi = 2 + 0.5f * j, t.m_fB0 = 0.2f, t.m_fH0 = 0;  // strips of no weight
  }
  CMurusTuYaLi_DCT e;
  CDTQ_Base cut;
  float shift = 0;
  e.NewSoilDTQ(&m, 0, 1.587f, &cut, shift, 1);
  EXPECT_EQ(cut.m_PoXian[0].m_nTuZhuNum, 11);
  EXPECT_NEAR(cut.m_PoXian[0].m_RenQun.m_fH0, 1.587, 1e-4);
  e.ReMove_TuZhu_hc(&m, &cut);
  EXPECT_NEAR(cut.m_PoXian[0].m_RenQun.m_fH0, 0, 1e-3) << "the crack column is taken away again";

  // The weightless strips change nothing: the wedge below the crack still carries the
  // crack's soil, or the cohesion would cancel the thrust it balances.
  float sita, R;
  const float E = e.Js_TuYaLi1(&m, 6, 0, 0, 0, 0, sita, R);
  EXPECT_NEAR(E, 85.94, 0.1);
}

TEST(LayeredCoulomb, BandsCarryTheLayersAboveAsASoilColumn) {
  CDTQ_Base m = Fill(30, 0, 0);
  m.m_bFenCengTianTu = 1, m.m_nTuCengNum = 2;
  m.SetFirstTuCeng();
  m.m_TuCeng[0].m_fHou = 2, m.m_TuCeng[0].m_fTiaoZheng = 1;
  m.m_TuCeng[1] = m.m_TuCeng[0];
  m.m_TuCeng[1].m_fFai = 20, m.m_TuCeng[1].m_fGama = 20, m.m_TuCeng[1].m_fHou = 10;
  CMurusTuYaLi_DCT e;
  float s, R;
  const double Ka1 = 1.0 / 3, Ka2 = std::pow(std::tan(Rad(35)), 2);
  const double E1 = 0.5 * 18 * 4 * Ka1, E2 = Ka2 * (36 * 4 + 0.5 * 20 * 16);
  EXPECT_NEAR(e.Js_TuYaLi1(&m, 6, 0, 0, 0, 0, s, R), E1 + E2, 0.05);
  ASSERT_EQ(e.m_nCeng, 2);
  EXPECT_NEAR(e.m_fCeng_Ea[1], E2, 0.05);
  EXPECT_FLOAT_EQ(e.m_fCeng_H[1], 4);
  // Resultant height from the bands: band 2 at its own centroid, band 1 at a third of its height above 4 m.
  const double z2 = (36 * 4 * Ka2 * 2 + 0.5 * 20 * 16 * Ka2 * 4 / 3) / E2;
  EXPECT_NEAR(e.Get_FenBuLi(&m, 0, 0, 0, 0, 0, 0), (E1 * (4 + 2.0 / 3) + E2 * z2) / (E1 + E2), 0.01);
  // A band factor of 2 doubles its band only.
  m.m_TuCeng[1].m_fTiaoZheng = 2;
  CMurusTuYaLi_DCT f;
  EXPECT_NEAR(f.Js_TuYaLi1(&m, 6, 0, 0, 0, 0, s, R), E1 + 2 * E2, 0.1);
}

// Two layers of the fill, the first t thick; the second unbounded below.
CDTQ_Base TwoLayers(float t, float fai1, float fai2, float k2) {
  CDTQ_Base m = Fill(30, 0, 0);
  m.m_bFenCengTianTu = 1, m.m_nTuCengNum = 2;
  m.SetFirstTuCeng();
  m.m_TuCeng[0].m_fHou = t, m.m_TuCeng[0].m_fTiaoZheng = 1, m.m_TuCeng[0].m_fFai = fai1;
  m.m_TuCeng[1] = m.m_TuCeng[0];
  m.m_TuCeng[1].m_fFai = fai2, m.m_TuCeng[1].m_fHou = 10, m.m_TuCeng[1].m_fTiaoZheng = k2;
  return m;
}

double Area(const TYL_FENBU& f) {
  double a = 0;
  for (int i = 0; i + 1 < f.m_nNum; ++i) a += (f.m_fZ[i + 1] - f.m_fZ[i]) * (f.m_fP_Xia[i] + f.m_fP_Shang[i + 1]) / 2;
  return a;
}

TEST(LayeredCoulomb, LowerWallOfASingleFillIsTheSingleSoilResult) {
  CDTQ_Base m = Fill(30, 0, 0);
  m.m_fQiangBei_Delta = 0;
  CMurusTuYaLi up, one;
  CMurusTuYaLi_DCT dct;
  float t1, R1, s1, s2, r1, r2;
  up.Js_TuYaLi1(&m, 2, 0, 0, 0, 0, t1, R1);
  const float E = one.Js_TuYaLi3(&m, 6, 2, 0, 0, 0, -R1, t1, s1, r1, 30);
  const float Zy = one.Get_FenBuLi_XiaQiang(&m, 6, 2, 0, 0, 0, E, t1, s1);
  EXPECT_FLOAT_EQ(dct.Js_TuYaLi3(&m, 6, 2, 0, 0, 0, -R1, t1, s2, r2, 30), E);
  EXPECT_FLOAT_EQ(s2, s1);
  EXPECT_FLOAT_EQ(dct.Get_FenBuLi_XiaQiang(&m, 0, 0, 0, 0, 0, 0, 0, 0), Zy);
  ASSERT_EQ(dct.m_TYL_FenBu.m_nNum, one.m_TYL_FenBu.m_nNum);
  for (int i = 0; i < one.m_TYL_FenBu.m_nNum; ++i) {
    EXPECT_FLOAT_EQ(dct.m_TYL_FenBu.m_fZ[i], one.m_TYL_FenBu.m_fZ[i]);
    EXPECT_FLOAT_EQ(dct.m_TYL_FenBu.m_fP_Shang[i], one.m_TYL_FenBu.m_fP_Shang[i]);
  }
  EXPECT_EQ(dct.m_nCeng, 1);
  EXPECT_FLOAT_EQ(dct.m_fCeng_H[0], 4);
  EXPECT_FLOAT_EQ(dct.m_fCanShu[1], 2);
}

TEST(LayeredCoulomb, LowerWallSearchesTheMeanSoilOfTheWholeHeightAndFactorsEachLayer) {
  // phi 34 over 0..3 m and 26 below: the mean over the whole 6 m is 30, so the lower
  // wall (2..6 m, smooth straight back) carries 1/2 gamma Ka (H^2 - H1^2) = 96 before the
  // factors; a mean over the lower wall only (28) would give more.
  CDTQ_Base m = TwoLayers(3, 34, 26, 1.2f);
  m.m_fQiangBei_Delta = 0;
  CDTQ_Base plain = Fill(30, 0, 0);
  CMurusTuYaLi up;
  float t1, R1, s, R;
  up.Js_TuYaLi1(&plain, 2, 0, 0, 0, 0, t1, R1);
  CMurusTuYaLi_DCT e;
  const float E = e.Js_TuYaLi3(&m, 6, 2, 0, 0, 0, -R1, t1, s, R, 30);
  EXPECT_NEAR(e.m_fFai_JiSuan, 30, 1e-4);
  // p = 2 Eb z / 32 on 2..6 m, times 1.2 below the boundary at 3 m.
  const double Eb = 96, k = 2 * Eb / 32;
  const double upper = k * (9 - 4) / 2, lower = 1.2 * k * (36 - 9) / 2;
  EXPECT_NEAR(E, upper + lower, 0.1);
  const float Zy = e.Get_FenBuLi_XiaQiang(&m, 0, 0, 0, 0, 0, 0, 0, 0);
  const TYL_FENBU& f = e.m_TYL_FenBu;
  ASSERT_EQ(f.m_nNum, 3);
  EXPECT_NEAR(f.m_fZ[1], 3, 1e-4);
  EXPECT_NEAR(f.m_fP_Shang[1], 3 * k, 0.01);
  EXPECT_NEAR(f.m_fP_Xia[1], 1.2 * 3 * k, 0.01);
  EXPECT_NEAR(Area(f), E, 0.01);
  // Moments about the base at 6 m: each part's z-weighted integral of (6 - z) p.
  const double mom = k * ((6 * (9 - 4) / 2.0 - (27 - 8) / 3.0) + 1.2 * (6 * (36 - 9) / 2.0 - (216 - 27) / 3.0));
  EXPECT_NEAR(Zy, mom / (upper + lower), 0.005);
  // The wall friction of the model (at least 1 degree) sets the components.
  EXPECT_NEAR(e.m_fEx3, E * std::cos(Rad(1)), 1e-3);
  EXPECT_NEAR(e.m_fEy3, E * std::sin(Rad(1)), 1e-3);
  EXPECT_FLOAT_EQ(e.m_fCeng_H[0], 4);
  EXPECT_FLOAT_EQ(e.m_fCanShu[1], 2);
}

TEST(LayeredCoulomb, SecondPlaneDiagramCarriesTheLayerFactors) {
  // A wide cantilever heel, one soil in two layers, the lower one factored 1.2: the
  // published diagram must hold the factored resultant that is returned.
  CDTQ_Base m = TwoLayers(3, 30, 30, 1.2f);
  m.m_nType = DTQ_XUANBI;
  CDTQ_Base plain = Fill(30, 0, 0);
  plain.m_nType = DTQ_XUANBI;
  CMurusTuYaLi one;
  CMurusTuYaLi_DCT e;
  float a2, s1, R;
  const float Eb = one.Js_TuYaLi2(&plain, 6, 6, 0, a2, s1, R);
  const float E = e.Js_TuYaLi2(&m, 6, 6, 0, a2, s1, R);
  EXPECT_NEAR(E, Eb * (9 + 1.2 * 27) / 36, 0.01 * Eb);
  e.Get_FenBuLi(&m, 0, 0, 0, 0, 0, 0);
  EXPECT_NEAR(Area(e.m_TYL_FenBu), E, 0.01);
  EXPECT_FLOAT_EQ(e.m_fEa2, E);
}

// ---- Rankine
CDTQ_Base RankineFill(float fai, float c, float beta, float gama = 18) {
  CDTQ_Base m = Fill(fai, 0, beta, gama);
  m.m_nTuYaLiFangFa = 1;
  m.m_fTianTu_C = c;
  return m;
}

struct RankineCase {
  float fai, c, beta, Ka, Ea, zero, Zy;
};

class RankineClosedForm : public ::testing::TestWithParam<RankineCase> {};

TEST_P(RankineClosedForm, CoefficientThrustCrackAndResultant) {
  const RankineCase k = GetParam();
  CDTQ_Base m = RankineFill(k.fai, k.c, k.beta);
  CMurusTuYaLi_LangKen r;
  r.m_fJXQB_X = 0.1f;
  r.m_bDiZhenHeLi = 0;
  float Zy;
  const float Ea = r.Js_TuYaLi1(&m, 6, 0, Zy);
  EXPECT_NEAR(r.Get_Ka(&m, -1, 0), k.Ka, 1e-4);
  EXPECT_NEAR(Ea, k.Ea, 0.02);
  EXPECT_NEAR(Zy, k.Zy, 0.002);
  if (k.zero > 0) {
    ASSERT_FALSE(r.m_arrZero.empty());
    EXPECT_NEAR(-r.m_arrZero.back(), k.zero, 0.002);  // Bell: 2c / (gamma sqrt(Ka))
  }
  for (int i = 0; i < r.m_nKeyNum; ++i) EXPECT_GE(r.m_fP_Xia[i], 0);
  EXPECT_NEAR(r.m_fEx, Ea * std::cos(Rad(k.beta)), 0.01);
}

INSTANTIATE_TEST_SUITE_P(Table, RankineClosedForm,
                         ::testing::Values(RankineCase{30, 0, 0, 1.0f / 3, 108.0f, 0, 2.0f},
                                           RankineCase{30, 0, 20, 0.4142f, 0.5f * 18 * 36 * 0.41416f, 0, 2.0f},
                                           RankineCase{20, 10, 0, 0.4903f, 85.94f, 1.587f, 1.471f},
                                           RankineCase{25, 0, 30, 0.8660f, 0.5f * 18 * 36 * 0.86603f, 0, 2.0f}));

TEST(Rankine, EarlierDistributionZeroPointsAndCoefficients) {
  // φ 20°, c 10, γ 18, H 6: the crack depth 1.587 m is a key of its own, so the earlier form,
  // which puts no zero points into the list, draws the same diagram to within its key rounding.
  CDTQ_Base m = RankineFill(20, 10, 0);
  CMurusTuYaLi_LangKen r;
  r.m_fJXQB_X = 0.1f;
  r.m_bDiZhenHeLi = 0;
  r.Ini_Result();
  r.SetPouFen(6);
  m.SetFirstTuCeng();
  r.Get_FenBuLi_old(&m, 6);
  EXPECT_TRUE(r.m_arrZero.empty());
  EXPECT_NEAR(r.m_fEa, 85.94f, 0.5);
  for (int i = 0; i < r.m_nKeyNum; ++i) {
    EXPECT_GE(r.m_fP_Shang[i], 0);
    EXPECT_GE(r.m_fP_Xia[i], 0);
  }
  ClearMessageLog();
  r.TestZeroPts();
  EXPECT_TRUE(wall_test::LogHas("无零值点！"));
  EXPECT_NEAR(r.Get_FenBuLi(&m, 6), 1.471f, 0.002);
  EXPECT_NEAR(r.m_fEa, 85.94f, 0.02);
  ClearMessageLog();
  r.TestZeroPts();
  EXPECT_TRUE(wall_test::LogHas("==共有1个零值点"));
  EXPECT_TRUE(wall_test::LogHas("零值点1：-1.58"));
  // tan(45° − φ/2), and the seismic force of a mass: Ci 1.5 × Cz 0.25 × Kh 0.2 × ψ 1 of 100 kN.
  EXPECT_NEAR(r.GetKa_Std(&m, -1), std::tan(Rad(35)), 1e-5);
  m.m_DiZhen.m_nD = 2, m.m_DiZhen.m_fKh[2] = 0.2f, m.m_DiZhen.m_fZhongYao = 1.5f, m.m_DiZhen.m_fCz = 0.25f;
  m.m_DiZhen.m_fCanShu = 1;
  EXPECT_NEAR(CMurusTuYaLi_LangKen::Get_DiZhenLi(100, m.m_DiZhen), 7.5f, 1e-4);
  float out = 7;
  EXPECT_EQ(CMurusTuYaLi_LangKen::Get_ChaoZai_Z(&m, &out), 0);
  EXPECT_EQ(out, 7);
}

TEST(Rankine, PassiveSeismicAndSurcharge) {
  CDTQ_Base m = RankineFill(30, 0, 0);
  CMurusTuYaLi_LangKen r;
  r.m_fJXQB_X = 0.1f;
  r.m_bBeiDong = 1;
  float Zy;
  EXPECT_NEAR(r.Js_TuYaLi1(&m, 2, 0, Zy), 0.5 * 18 * 4 * 3.0, 0.01);
  EXPECT_FLOAT_EQ(r.Get_Ea_K(&m, -1), 0);

  CMurusTuYaLi_LangKen s;
  s.m_fJXQB_X = 0.1f;
  CDTQ_Base q = RankineFill(30, 0, 0);
  q.m_DiZhen.m_fZhongYao = 1, q.m_DiZhen.m_nD = 1, q.m_DiZhen.m_fKh[1] = 0.2f;
  q.SetFirstTuCeng();
  EXPECT_NEAR(s.Get_Ea_K(&q, -1), 3 * 1 * 0.25 * 0.2 * std::tan(Rad(30)), 1e-4);
  q.m_nHuanJing = 2;
  s.m_bDiZhenHeLi = 1;
  s.Js_TuYaLi1(&q, 6, 0, Zy);
  EXPECT_NEAR(Zy, 0.4f * 6, 1e-5);

  // A surcharge column of 1 m adds gamma h Ka over the whole height.
  CDTQ_Base u = RankineFill(30, 0, 0);
  u.m_PoXian[0].m_nTuZhuNum = 1, u.m_PoXian[0].m_TuZhu[0].m_fH0 = 1;
  CMurusTuYaLi_LangKen t;
  t.m_fJXQB_X = 0.1f;
  EXPECT_NEAR(t.Js_TuYaLi1(&u, 6, 0, Zy), 108 + 18 * 1 * 6 / 3.0, 0.02);
}

// A 1 m soil column on cohesive fill (phi 20, c 10, gamma 18, H 6): added before the tension
// cut-off it shrinks the crack; added after it the whole rectangle q Ka H stands on the cut
// triangle, the crack depth included.
struct CohesiveSurchargeCase {
  int before;
};

class RankineCohesiveSurcharge : public ::testing::TestWithParam<CohesiveSurchargeCase> {};

TEST_P(RankineCohesiveSurcharge, SurchargeAndTensionCutOff) {
  CDTQ_Base m = RankineFill(20, 10, 0);
  m.m_PoXian[0].m_nTuZhuNum = 1, m.m_PoXian[0].m_TuZhu[0].m_fH0 = 1;
  CMurusTuYaLi_LangKen r;
  r.m_fJXQB_X = 0.1f;
  r.m_bDiZhenHeLi = 0;
  r.m_bChaoZaiXianJia = GetParam().before;
  float Zy;
  const float Ea = r.Js_TuYaLi1(&m, 6, 0, Zy);
  const double Ka = std::pow(std::tan(Rad(35)), 2), rc = 2 * 10 * std::sqrt(Ka), q = 18 * 1.0, H = 6;
  double E, z0;
  if (GetParam().before) {
    z0 = (rc / Ka - q) / 18;
    E = 0.5 * (Ka * (18 * H + q) - rc) * (H - z0);
  } else {
    z0 = rc / (18 * Ka);
    E = 0.5 * (Ka * 18 * H - rc) * (H - z0) + q * Ka * H;
  }
  EXPECT_NEAR(Ea, E, 0.05);
  ASSERT_EQ(r.m_arrZero.size(), 1u);
  EXPECT_NEAR(-r.m_arrZero[0], z0, 0.002);
  bool seen = false;
  for (int i = 0; i < r.m_nKeyNum; ++i)
    if (std::fabs(r.m_fKeyY[i] - z0) < 0.002) {
      seen = true;
      const double p = GetParam().before ? 0 : q * Ka;
      EXPECT_NEAR(r.m_fP_Shang[i], p, 1e-3);
      EXPECT_NEAR(r.m_fP_Xia[i], p, 1e-3);
    }
  EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(Table, RankineCohesiveSurcharge,
                         ::testing::Values(CohesiveSurchargeCase{1}, CohesiveSurchargeCase{0}));

TEST(Rankine, PartsOfTheDiagramAboveAndBelowADepth) {
  // Dry cohesionless fill, phi 30, H 6: the part down to 3 m is the triangle 0..18 kPa (27 kN/m),
  // the part below it the trapezoid 18..36 kPa; the parts add up to the whole.
  CDTQ_Base m = RankineFill(30, 0, 0);
  CMurusTuYaLi_LangKen r;
  r.m_fJXQB_X = 0.1f;
  r.m_bDiZhenHeLi = 0;
  float Zu, Zl;
  EXPECT_NEAR(r.Js_TuYaLi3(&m, 6, 3, Zu), 0.5 * 18 * 9 / 3.0, 1e-3);
  EXPECT_NEAR(r.m_fEa_Xia[0], 27, 1e-3);
  EXPECT_NEAR(r.m_fEa_Xia[1], 27, 1e-3);
  EXPECT_NEAR(r.m_fEa_Xia[2], 0, 1e-4);
  EXPECT_NEAR(Zu, 1.0, 1e-3);
  EXPECT_NEAR(r.m_fEa_Xia[3], 1.0, 1e-3);
  EXPECT_NEAR(r.Js_TuYaLi2(&m, 6, 3, Zl), 81, 1e-3);
  EXPECT_NEAR(r.m_fEa_Shang[0], 81, 1e-3);
  EXPECT_NEAR(Zl, 3 * (2 * 18 + 36) / (3.0 * (18 + 36)), 1e-3);
  EXPECT_NEAR(r.m_fEa, 108, 0.01);  // the whole diagram stays with the engine
  // Beyond the heel nothing is left below, and the part above is the whole diagram.
  EXPECT_FLOAT_EQ(r.Js_TuYaLi2(&m, 6, 7, Zl), 0.0f);
  EXPECT_FLOAT_EQ(Zl, 0.0f);
  EXPECT_NEAR(r.Js_TuYaLi3(&m, 6, 7, Zu), 108, 0.01);
  EXPECT_NEAR(Zu, 2.0, 1e-3);
}

TEST(Rankine, LayersAndWaterChangeTheSlopeOfTheDiagram) {
  CDTQ_Base m = RankineFill(30, 0, 0);
  m.m_bFenCengTianTu = 1, m.m_nTuCengNum = 2;
  m.m_TuCeng[0].m_fHou = 2;
  m.m_TuCeng[1] = m.m_TuCeng[0];
  m.m_TuCeng[1].m_fFai = 20, m.m_TuCeng[1].m_fC = 0, m.m_TuCeng[1].m_fGama = 20, m.m_TuCeng[1].m_fHou = 10;
  m.m_nHuanJing = 1, m.m_fQiangDingBiaoGao = 50, m.m_fShuiWei_Nei = 46;  // water 4 m below the top
  m.m_TuCeng[1].m_fGamaF = 10;
  CMurusTuYaLi_LangKen r;
  r.m_fJXQB_X = 0.1f;
  float Zy;
  const float Ea = r.Js_TuYaLi1(&m, 6, 0, Zy);
  const double Ka1 = 1.0 / 3, Ka2 = std::pow(std::tan(Rad(35)), 2);
  // The boundary at 2 m jumps from Ka1 to Ka2 under the same vertical stress 36 kPa.
  const double s2 = 36, s4 = 36 + 2 * 20, s6 = s4 + 2 * 10;
  const double E = 0.5 * s2 * Ka1 * 2 + (s2 + s4) / 2 * Ka2 * 2 + (s4 + s6) / 2 * Ka2 * 2;
  EXPECT_NEAR(Ea, E, 0.02);
  bool jump = false;
  for (int i = 0; i < r.m_nKeyNum; ++i)
    if (std::fabs(r.m_fKeyY[i] - 2) < 1e-4) {
      jump = true;
      EXPECT_NEAR(r.m_fP_Shang[i], s2 * Ka1, 1e-3);
      EXPECT_NEAR(r.m_fP_Xia[i], s2 * Ka2, 1e-3);
    }
  EXPECT_TRUE(jump);
}

// ---- the cut slope of a building-slope wall
struct BuildingSlopeModel : CDTQ_Base {
  int IsJPDTQ() override { return 1; }
};

struct CutSlopeCase {
  std::vector<std::array<float, 2>> segs;
  float B;  // the imaginary back from the start of the slope line
  int found, held;
  float B0, H, top, m, splitY;
};

class CutSlopeRecord : public ::testing::TestWithParam<CutSlopeCase> {};

TEST_P(CutSlopeRecord, PlatformFaceAndTopAndTheCutAtTheBack) {
  const CutSlopeCase k = GetParam();
  BuildingSlopeModel m;
  m.m_nBiaoZhun = BZ_JIANZHU, m.m_fPoQiShiJuLi = 0, m.m_bPoQiQiangBei = 0;
  m.m_nPoXianNum = static_cast<int>(k.segs.size());
  for (size_t i = 0; i < k.segs.size(); ++i) m.m_PoXian[i].m_fDx = k.segs[i][0], m.m_PoXian[i].m_fDy = k.segs[i][1];
  CMurusTuYaLi_LangKen r;
  r.m_fJXQB_X = murus::BackTopX(&m) + k.B;
  EXPECT_EQ(r.ConvertPxToJKFangPo(&m), k.found);
  EXPECT_EQ(r.m_nFangPo, k.held);
  EXPECT_EQ(r.m_bFangPoDuo, k.found > 1 ? 1 : 0);
  if (k.held) {
    EXPECT_NEAR(r.m_fFangPo_B0, k.B0, 1e-4);
    EXPECT_NEAR(r.m_fFangPo_H, k.H, 1e-4);
    EXPECT_NEAR(r.m_fFangPo_BDing, k.top, 1e-4);
    EXPECT_NEAR(r.m_fFangPo_PoLv, k.m, 1e-4);
    EXPECT_EQ(r.m_bFangPoSplit, k.splitY > 0 ? 1 : 0);
    EXPECT_NEAR(r.m_fFangPoSplit_Y, k.splitY, 1e-4);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CutSlopeRecord,
    ::testing::Values(
        CutSlopeCase{{{2, 0}, {3, 2}, {5, 0}}, 1, 1, 1, 2, 2, 5, 1.5f, 0},           // back in front of the toe
        CutSlopeCase{{{0.5f, 0}, {3, 2}, {5, 0}}, 1.4f, 1, 1, 0, 1.4f, 5, 1.5f, 0.6f},  // back across the face
        CutSlopeCase{{{3, 2}}, 0.75f, 1, 1, 0, 1.5f, 0, 1.5f, 0.5f},                 // a face alone, cut
        // A step after the face: the face is taken with the platform before it and no top.
        CutSlopeCase{{{2, 0}, {3, 2}, {0, 1}}, 1, 1, 1, 2, 2, 0, 1.5f, 0},
        CutSlopeCase{{{2, 0}, {3, 2}, {5, 0}, {2, 1}, {4, 0}}, 1, 2, 1, 2, 2, 5, 1.5f, 0}));  // only the first held

TEST(CutSlope, StripsOfTheRecordBecomeSurchargeEntries) {
  BuildingSlopeModel m;
  CMurusTuYaLi_LangKen r;
  int t[2];
  float v[2], d[2], w[2], o[2];
  EXPECT_EQ(r.ConvertFpToJKCz(&m, t, v, d, w, o), 0);
  r.m_CzPo = {36, 3, 2}, r.m_CzDing = {36, 5, 5};
  ASSERT_EQ(r.ConvertFpToJKCz(&m, t, v, d, w, o), 2);
  EXPECT_EQ(t[0], 2);  // the top strip, then the growing face strip
  EXPECT_FLOAT_EQ(d[0], 5);
  EXPECT_EQ(t[1], 4);
  EXPECT_FLOAT_EQ(w[1], 3);
  // Another standard keeps no record.
  CDTQ_Base plain;
  plain.m_nPoXianNum = 1, plain.m_PoXian[0].m_fDx = 3, plain.m_PoXian[0].m_fDy = 2;
  CMurusTuYaLi_LangKen q;
  q.ConvertPxToJKFangPo(&plain);
  EXPECT_FLOAT_EQ(q.m_fFangPo_H, 0);
}

TEST(CutSlope, GraphicalLineFollowsTheLevelGroundThenTheFace) {
  // A face at 1 : 2 from 1 m behind the back, no top platform, c = 0, phi 30: the line runs on the
  // level-ground Rankine line K gamma (-y) until the inclined-ground line gamma alpha (-y - t),
  // t = B0 / m, overtakes it at -y = alpha t / (alpha - K).
  BuildingSlopeModel m;
  m.m_fTianTu_Fai = 30, m.m_fTianTu_C = 0, m.m_fTianTu_Gama = 18, m.m_bFenCengTianTu = 0;
  m.m_nPoXianNum = 2;
  m.m_PoXian[0].m_fDx = 1, m.m_PoXian[0].m_fDy = 0, m.m_PoXian[1].m_fDx = 4, m.m_PoXian[1].m_fDy = 2;
  CMurusTuYaLi_LangKen r;
  r.m_fH = 6, r.m_fPouFen = 0.5f;
  r.m_fFangPo_B0 = 1, r.m_fFangPo_PoLv = 2, r.m_fFangPo_H = 2, r.m_fFangPo_BDing = 0;
  std::vector<float> Z, P;
  ASSERT_EQ(r.Get_FangPoX_ZuoTuFa(&m, Z, P), 1);
  ASSERT_EQ(Z.size(), 3u);
  const double K = 1.0 / 3, alfa = CMurusTuYaLi_LangKen::Get_FPZT_Alf(2, 30), t = 0.5, d = alfa * t / (alfa - K);
  EXPECT_NEAR(Z[1], -d, 1e-3);
  EXPECT_NEAR(P[1], 18 * K * d, 1e-3);
  EXPECT_FLOAT_EQ(Z[2], -6);
  EXPECT_NEAR(P[2], 18 * alfa * (6 - t), 1e-3);
  // A split of 1.2 m with slices of 0.5 m builds the line over H + 1.0.
  r.m_fFangPoSplit_Y = 1.2f;
  r.Get_FangPoX_ZuoTuFa(&m, Z, P);
  EXPECT_FLOAT_EQ(Z.back(), -7);
  // Another standard draws no line.
  CDTQ_Base plain;
  EXPECT_EQ(r.Get_FangPoX_ZuoTuFa(&plain, Z, P), 0);
  EXPECT_TRUE(Z.empty());
}

TEST(CutSlope, WeightOfTheSlopeSpreadsAtFortyFiveDegrees) {
  // Face 2 m high at 1 : 1.5 starting 1 m behind the back: its weight reaches the back from
  // z1 = H + B0 to z2 = H + B0 + 3 below the crest; a wall of 6 m holds the whole range, one of
  // 4 m cuts it and takes the intensity reached at its base.
  BuildingSlopeModel m;
  m.m_fTianTu_Gama = 18, m.m_bFenCengTianTu = 0;
  CMurusTuYaLi_LangKen r;
  r.m_fFangPo_B0 = 1, r.m_fFangPo_PoLv = 1.5f, r.m_fFangPo_H = 2;
  float z1, z2, zH, q;
  r.m_fH = 6;
  r.Get_FangPoX_ChaoZaiFa(&m, 0, z1, z2, zH, q);
  EXPECT_FLOAT_EQ(z1, 3);
  EXPECT_FLOAT_EQ(z2, 6);
  EXPECT_FLOAT_EQ(q, 36);
  r.m_fH = 4;
  r.Get_FangPoX_ChaoZaiFa(&m, 0, z1, z2, zH, q);
  EXPECT_FLOAT_EQ(z2, 4);
  EXPECT_FLOAT_EQ(zH, 4);
  EXPECT_FLOAT_EQ(q, 36 * (4 - 3) / 3.0f);
}

// ---- Rankine on the slope line of a water-conservancy wall (the slope starts at the top of the
// back; the imaginary back stands 1 m behind it)
CDTQ_Base SlopeLine(float fai = 30) {
  CDTQ_Base m = RankineFill(fai, 0, 0);
  m.m_nBiaoZhun = BZ_SHUILI, m.m_bDuoPoJuBu = 1;
  m.m_PoXian[0].m_fDx = 20, m.m_PoXian[0].m_fDy = 0;
  return m;
}

double Thrust(CMurusTuYaLi_LangKen& r) {
  double E = 0;
  for (int i = 0; i + 1 < r.m_nKeyNum; ++i)
    E += (r.m_fKeyY[i + 1] - r.m_fKeyY[i]) * (r.m_fP_Xia[i] + r.m_fP_Shang[i + 1]) / 2;
  return E;
}

TEST(RankineSlopeLine, OneLevelSegmentIsTheGeneralRoute) {
  CDTQ_Base sg = SlopeLine(), plain = sg;
  plain.m_bDuoPoJuBu = 0;
  ASSERT_TRUE(sg.IsDuoPoJuBuChaoZai());
  CMurusTuYaLi_LangKen a, b;
  a.m_fJXQB_X = b.m_fJXQB_X = murus::BackTopX(&sg) + 1;
  float za, zb;
  const float Ea = a.Js_TuYaLi1(&sg, 6, 0, za), Eb = b.Js_TuYaLi1(&plain, 6, 0, zb);
  EXPECT_NEAR(Ea, 108, 0.05);
  EXPECT_NEAR(Ea, Eb, 1e-3);
  EXPECT_NEAR(za, zb, 1e-4);
  EXPECT_NEAR(Thrust(a), Ea, 1e-3);
  EXPECT_EQ(a.m_nPoJX, 0);
  EXPECT_FLOAT_EQ(a.m_fPoJX_Dx, 1);
}

TEST(RankineSlopeLine, ATallWallWithManyLayerBoundariesKeepsItsHeelOnBothRoutes) {
  // 20 m cut into 0.5 m slices and 28 boundaries of 0.7 m layers of one soil: more than half
  // the diagram's room in keys. The diagram still ends at the heel, so it is Rankine's triangle.
  for (bool slopeLine : {false, true}) {
    SCOPED_TRACE(slopeLine ? "slope line" : "general");
    CDTQ_Base m = SlopeLine();
    m.m_bDuoPoJuBu = slopeLine ? 1 : 0;
    m.m_bFenCengTianTu = 1, m.m_nTuCengNum = 30;
    m.SetFirstTuCeng();
    m.m_TuCeng[0].m_fHou = 0.7f;
    for (int i = 1; i < 30; ++i) m.m_TuCeng[i] = m.m_TuCeng[0];
    CMurusTuYaLi_LangKen r;
    r.m_fJXQB_X = murus::BackTopX(&m) + 1;
    r.m_bDiZhenHeLi = 0;
    float Zy;
    const float Ea = r.Js_TuYaLi1(&m, 20, 0, Zy);
    EXPECT_GT(r.m_nKeyNum, 50);
    EXPECT_NEAR(r.m_fKeyY[r.m_nKeyNum - 1], 20, 1e-4);
    EXPECT_NEAR(Ea, 0.5 * 18 * 20 * 20 / 3.0, 0.2);  // 1200 kN/m
    EXPECT_NEAR(Zy, 20 / 3.0, 0.005);
  }
}

struct SlopeLoadCase {
  int type;
  float x, b, value;  // from the slope start
  double increment;
};

class RankineSlopeLoad : public ::testing::TestWithParam<SlopeLoadCase> {};

TEST_P(RankineSlopeLoad, LoadAddsItsPolylineBetweenTheFrictionAndRuptureLines) {
  // phi 30 on level ground: Ka 1/3, friction line at 30 degrees, rupture line at 60 degrees.
  const SlopeLoadCase c = GetParam();
  CDTQ_Base bare = SlopeLine(), m = bare;
  m.m_PoXian[0].m_nTuZhuNum = 1;
  CHuanSuanTuZhu& t = m.m_PoXian[0].m_TuZhu[0];
  t.m_nLeiXing = c.type, t.m_fJuLi = c.x, t.m_fB0 = c.b, t.m_fQ = c.value, t.m_fP = c.value, t.m_fH0 = 0;
  CMurusTuYaLi_LangKen r0, r;
  r0.m_fJXQB_X = r.m_fJXQB_X = murus::BackTopX(&m) + 1;
  float z;
  const float E0 = r0.Js_TuYaLi1(&bare, 10, 0, z), E = r.Js_TuYaLi1(&m, 10, 0, z);
  EXPECT_NEAR(E - E0, c.increment, 0.01 + 1e-3 * c.increment);
  EXPECT_NEAR(Thrust(r), E, 1e-3);
}

const double kTf = std::tan(Rad(30)), kTt = std::tan(Rad(60)), kRk = std::sqrt(1.0 / 3);
INSTANTIATE_TEST_SUITE_P(
    Table, RankineSlopeLoad,
    ::testing::Values(
        // A strip from 1 to 4 m behind the back: trapezoid of q Ka over the two zones.
        SlopeLoadCase{0, 2, 3, 10, 10.0 / 3 * 3 * (kTt + kTf) / 2},
        // A narrow strip whose zones overlap: a triangle of area sqrt(Ka) q b.
        SlopeLoadCase{0, 3, 1, 10, kRk * 10 * 1},
        // A line load 2 m behind the back: triangle of area sqrt(Ka) P.
        SlopeLoadCase{1, 3, 0, 30, kRk * 30},
        // A strip across the back counts from the back outward (2.5 m of it).
        SlopeLoadCase{0, 0.5f, 3, 10, 10.0 / 3 * 2.5 * (kTt + kTf) / 2},
        // Wholly in front of the back: nothing.
        SlopeLoadCase{0, 0, 0.8f, 10, 0}, SlopeLoadCase{1, 0.5f, 0, 30, 0}));

TEST(RankineSlopeLine, ALoadCutAtTheBaseKeepsItsOrdinateJustBelowTheBaseKey) {
  // A strip 1 to 4 m behind the back, q Ka = 10/3 between y1 = -tan 30, y2 = -tan 60,
  // y3 = -4 tan 30 and y4 = -4 tan 60. The base cuts it after its rise (the ordinate there is carried
  // on both sides of the base key), on its plateau (q Ka on both sides), or on its fall (above only).
  const double p = 10.0 / 3, y1 = -kTf, y2 = -kTt;
  struct Case {
    float H;
    double below;
  } cases[] = {{1, p * (y1 + 1) / (y1 - y2)}, {2, p}, {5, 0}};
  for (const Case& c : cases) {
    CDTQ_Base bare = SlopeLine(), m = bare;
    m.m_PoXian[0].m_nTuZhuNum = 1;
    CHuanSuanTuZhu& t = m.m_PoXian[0].m_TuZhu[0];
    t.m_nLeiXing = 0, t.m_fJuLi = 2, t.m_fB0 = 3, t.m_fQ = 10, t.m_fH0 = 0;
    CMurusTuYaLi_LangKen r0, r;
    r0.m_fJXQB_X = r.m_fJXQB_X = murus::BackTopX(&m) + 1;
    float z;
    r0.Js_TuYaLi1(&bare, c.H, 0, z), r.Js_TuYaLi1(&m, c.H, 0, z);
    const int n = r.m_nKeyNum - 1, n0 = r0.m_nKeyNum - 1;
    ASSERT_NEAR(r.m_fKeyY[n], c.H, 1e-5) << c.H;
    EXPECT_NEAR(r.m_fP_Xia[n] - r0.m_fP_Xia[n0], c.below, 1e-3) << c.H;
  }
}

TEST(RankineSlopeLine, BuildingSlopeEngineCarriesAStripAsABandBetweenItsRuptureLines) {
  // A strip 1 to 4 m behind the back: Ka q from 1 * tan 60 down to 4 * tan 60, cut at the base.
  struct Case {
    int type;
    float H;
    double increment;
  } cases[] = {{0, 10, 10.0 / 3 * (4 - 1) * kTt}, {0, 5, 10.0 / 3 * (5 - kTt)}, {1, 10, kRk * 30}};
  for (const Case& c : cases) {
    CDTQ_Base bare = SlopeLine(), m = bare;
    m.m_PoXian[0].m_nTuZhuNum = 1;
    CHuanSuanTuZhu& t = m.m_PoXian[0].m_TuZhu[0];
    t.m_nLeiXing = c.type, t.m_fJuLi = c.type == 1 ? 3 : 2, t.m_fB0 = 3, t.m_fQ = 10, t.m_fP = 30, t.m_fH0 = 0;
    CJPDTQ_TuYaLi_LangKen r0, r;
    r0.m_fJXQB_X = r.m_fJXQB_X = murus::BackTopX(&m) + 1;
    float z;
    const float E0 = r0.Js_TuYaLi1(&bare, c.H, 0, z), E = r.Js_TuYaLi1(&m, c.H, 0, z);
    EXPECT_NEAR(E - E0, c.increment, 0.01 + 2e-3 * c.increment) << c.type << " " << c.H;
  }
}

TEST(RankineSlopeLine, SteeperSegmentTakesOverWhereItsProfileOvertakes) {
  // Level for 3 m behind the back, then rising at 20 degrees: the second line meets the back
  // g = 3 tan 20 below the top, and its larger Ka overtakes the level profile at
  // y* = Ka2 g / (Ka2 - Ka1).
  CDTQ_Base m = SlopeLine();
  m.m_nPoXianNum = 2;
  m.m_PoXian[0].m_fDx = 4;  // the back stands 1 m behind the slope start
  m.m_PoXian[1].m_fDx = 10 * std::cos(Rad(20)), m.m_PoXian[1].m_fDy = 10 * std::sin(Rad(20));
  m.m_PoXian[1].m_nTuZhuNum = 0;
  CMurusTuYaLi_LangKen r;
  r.m_fJXQB_X = murus::BackTopX(&m) + 1;
  float Zy;
  const float E = r.Js_TuYaLi1(&m, 8, 0, Zy);
  const double Ka1 = 1.0 / 3, Ka2 = 0.41421, g = 3 * std::tan(Rad(20)), ys = Ka2 * g / (Ka2 - Ka1);
  const double expected = 18 * (Ka1 * ys * ys / 2 + Ka2 * ((64 - ys * ys) / 2 - g * (8 - ys)));
  EXPECT_NEAR(E, expected, 0.002 * expected);
  bool crossing = false;
  for (int i = 0; i < r.m_nKeyNum; ++i) crossing = crossing || std::fabs(r.m_fKeyY[i] - ys) < 0.01;
  EXPECT_TRUE(crossing) << ys;
  EXPECT_NEAR(r.m_fPoJX_Y[1], -g, 1e-4);
  // The back meets the first, level segment: the resultant is horizontal.
  EXPECT_FLOAT_EQ(r.m_fEx, E);
  EXPECT_FLOAT_EQ(r.m_fEy, 0);
}

TEST(RankineSlopeLine, FlatterSegmentBeyondARiseCountsFromItsOwnLineAboveTheBack) {
  // Rising 1:2 for 4 m, then level: the back 1 m behind the start meets the rise at 0.5 m above
  // the top, and the level line reaches the back 2 m above it. Each profile counts from its own
  // line, p1 = gamma Ka1 (0.5 - y) on the rise and p2 = gamma Ka0 (2 - y) on the level; the rise
  // governs down to their crossing y*, the level ground below it.
  CDTQ_Base m = SlopeLine();
  m.m_nPoXianNum = 2;
  m.m_PoXian[0].m_fDx = 4, m.m_PoXian[0].m_fDy = 2;
  m.m_PoXian[1].m_fDx = 20, m.m_PoXian[1].m_fDy = 0;
  m.m_PoXian[1].m_nTuZhuNum = 0;
  CMurusTuYaLi_LangKen r;
  r.m_fJXQB_X = murus::BackTopX(&m) + 1;
  r.m_bDiZhenHeLi = 0;
  float Zy;
  const float E = r.Js_TuYaLi1(&m, 6, 0, Zy);
  const double cb = 2 / std::sqrt(5.0), cf = std::cos(Rad(30)), rt = std::sqrt(cb * cb - cf * cf);
  const double Ka1 = cb * (cb - rt) / (cb + rt), Ka0 = 1.0 / 3;
  const double ys = (Ka0 * 2 - Ka1 * 0.5) / (Ka0 - Ka1);  // about -1.97
  const double p = 18 * Ka1 * (0.5 - ys);
  const double expected = p * (0.5 - ys) / 2 + (p + 18 * Ka0 * 8) / 2 * (ys + 6);
  EXPECT_NEAR(r.m_fPoJX_Y[1], 2, 1e-4);
  EXPECT_NEAR(E, expected, 0.002 * expected);  // about 174 kN/m; the rise alone would give 204
  bool crossing = false;
  for (int i = 0; i < r.m_nKeyNum; ++i) crossing = crossing || std::fabs(r.m_fKeyY[i] + ys) < 0.01;
  EXPECT_TRUE(crossing) << ys;
}

TEST(RankineSlopeLine, AResultantOnTheRealBackTopIsHorizontalWhateverTheEngineRanBefore) {
  // Ground rising at 10 degrees. With the heel inside the back's top corner the back is taken through
  // that corner and the resultant has no vertical part; with the heel 1 m out it follows the slope.
  // One engine runs both, in either order: each answer is that of its own wall.
  CDTQ_Base m = SlopeLine();
  m.m_PoXian[0].m_fDx = 20 * std::cos(Rad(10)), m.m_PoXian[0].m_fDy = 20 * std::sin(Rad(10));
  const float top = murus::BackTopX(&m);
  for (bool cornerFirst : {true, false}) {
    CMurusTuYaLi_LangKen r;
    float Zy;
    for (int pass = 0; pass < 2; ++pass) {
      const bool corner = (pass == 0) == cornerFirst;
      r.m_fJXQB_X = corner ? top - 0.5f : top + 1;
      const float E = r.Js_TuYaLi1(&m, 6, 0, Zy);
      EXPECT_NEAR(r.m_fEy, corner ? 0 : E * std::sin(Rad(10)), 1e-3) << cornerFirst << pass;
    }
  }
}

TEST(RankineSlopeLine, BackOnTheLastSegmentInclinesTheResultant) {
  CDTQ_Base m = SlopeLine();
  m.m_PoXian[0].m_fDx = 20 * std::cos(Rad(10)), m.m_PoXian[0].m_fDy = 20 * std::sin(Rad(10));
  CMurusTuYaLi_LangKen r;
  r.m_fJXQB_X = murus::BackTopX(&m) + 1;
  float Zy;
  const float E = r.Js_TuYaLi1(&m, 6, 0, Zy);
  EXPECT_NEAR(r.m_fYDing, std::tan(Rad(10)), 1e-4);
  EXPECT_NEAR(r.m_fEy, E * std::sin(Rad(10)), 1e-3);
  // Rankine with the ground 10 degrees up over a height of 6 + tan 10.
  const double cb = std::cos(Rad(10)), cf = std::cos(Rad(30)), r2 = std::sqrt(cb * cb - cf * cf);
  const double Ka = cb * (cb - r2) / (cb + r2), h = 6 + std::tan(Rad(10));
  EXPECT_NEAR(E, 0.5 * 18 * h * h * Ka, 0.05);
}
}  // namespace

namespace {
// ---- local surcharges of building-slope walls
CDTQ_Base SlopeWall() {
  CDTQ_Base m = RankineFill(30, 0, 0);
  m.m_nBiaoZhun = BZ_JIANZHU;
  return m;
}

TEST(LocalSurcharge, StripAndLineLoadBehindTheImaginaryBack) {
  CDTQ_Base m = SlopeWall();
  CMurusTuYaLi_LangKen r;
  r.m_fH = 6;
  float z1 = 0, z2 = 0;
  ASSERT_EQ(r.Get_ChaoZaiX(&m, z1, z2, 2, 2, 1, 0), 1);
  EXPECT_NEAR(z1, 3.464, 0.001);
  EXPECT_NEAR(z2, 5.196, 0.001);
  EXPECT_FLOAT_EQ(r.Get_Fujiali(&m, 4, 2, 10, 2, 1, 0), 10);
  r.Get_ChaoZaiX(&m, z1, z2, 2, 4, 1, 0);
  EXPECT_FLOAT_EQ(z1, 6);  // limited to the wall height
  EXPECT_FLOAT_EQ(z2, 6);
  // Line load 20 kN/m at 2 m: a triangle from 1.155 m over 2.309 m with its peak of 10 kPa in the middle.
  r.Get_ChaoZaiX(&m, z1, z2, 5, 2, 0, 0);
  EXPECT_NEAR(z1, 1.155, 0.001);
  EXPECT_NEAR(z2 - z1, 2.309, 0.001);
  EXPECT_NEAR(r.Get_Fujiali(&m, z1 + (z2 - z1) / 2, 5, 20, 2, 0, 0), 10.0, 0.01);
  EXPECT_NEAR(r.Get_Fujiali(&m, z1 + (z2 - z1) / 4, 5, 20, 2, 0, 0), 5.0, 0.01);
  EXPECT_FLOAT_EQ(r.Get_Fujiali(&m, 1, 5, 20, 0, 0, 0), 0);
  // The triangle carries 2 Q sqrt(Ka) / 2 over its height: Q tan(45 - phi/2).
  double F = 0;
  for (int i = 0; i < 1000; ++i) F += r.Get_Fujiali(&m, z1 + (i + 0.5f) * (z2 - z1) / 1000, 5, 20, 2, 0, 0) * (z2 - z1) / 1000;
  EXPECT_NEAR(F, 20 * std::tan(Rad(30)), 0.01);
  CDTQ_Base g = RankineFill(30, 0, 0);
  EXPECT_EQ(r.Get_ChaoZaiX(&g, z1, z2, 2, 2, 1, 0), 0);
  EXPECT_FLOAT_EQ(r.Get_Fujiali(&g, 4, 2, 10, 2, 1, 0), 0);
}

struct SpreadCase {
  float faceDx, dist, width, q;
};
class LoadSpread : public ::testing::TestWithParam<SpreadCase> {};

TEST_P(LoadSpread, LoadBehindTheCrestOfAFace) {
  const SpreadCase c = GetParam();
  CDTQ_Base m = SlopeWall();
  m.m_nPoXianNum = 3;
  m.m_PoXian[0].m_fDx = 2, m.m_PoXian[0].m_fDy = 0, m.m_PoXian[0].m_nTuZhuNum = 0;
  m.m_PoXian[1].m_fDx = c.faceDx, m.m_PoXian[1].m_fDy = 3, m.m_PoXian[1].m_nTuZhuNum = 0;
  m.m_PoXian[2].m_fDx = 10, m.m_PoXian[2].m_fDy = 0, m.m_PoXian[2].m_nTuZhuNum = 1;
  CHuanSuanTuZhu& t = m.m_PoXian[2].m_TuZhu[0];
  t.m_nLeiXing = 0, t.m_fQ = 10, t.m_fJuLi = 1, t.m_fB0 = 2;
  CMurusTuYaLi_LangKen r;
  CHuanSuanTuZhu out;
  ASSERT_EQ(r.ExtendCz(out, &m, 2, 0), 1);
  EXPECT_NEAR(out.m_fJuLi, c.dist, 1e-4);
  EXPECT_NEAR(out.m_fB0, c.width, 1e-4);
  EXPECT_NEAR(out.m_fQ, c.q, 0.005);
  EXPECT_NEAR(out.m_fQ * out.m_fB0, 20, 1e-3);  // the spread keeps the load
  EXPECT_EQ(r.ExtendCz(out, &m, 1, 0), 0);      // only loads of a horizontal segment spread
}

INSTANTIATE_TEST_SUITE_P(Faces, LoadSpread,
                         ::testing::Values(SpreadCase{1.5f, 2, 7.5f, 2.67f}, SpreadCase{6, 6, 8, 2.5f}));

TEST(LoadSpreadCut, LoadsAsAFullWidthPressure) {
  struct Case {
    int kind;
    float q, p, b, x, expect;
  } cases[] = {
      {0, 10, 0, 2, 8, 2.5f},    // a strip's load over the width
      {0, 10, 0, 2, 0, 0},       // no width to spread over
      {1, 0, 20, 0, 8, 2.5f},    // a line load over the width
      {1, 0, 20, 0, 1e-6f, 0},
      {2, 10, 0, 2, 8, 10},      // full width already
      {3, 10, 20, 2, 8, 0},      // no such load kind
  };
  for (const Case& c : cases) {
    CHuanSuanTuZhu t;
    t.m_nLeiXing = c.kind, t.m_fQ = c.q, t.m_fP = c.p, t.m_fB0 = c.b;
    EXPECT_FLOAT_EQ(CMurusTuYaLi_LangKen::ConvertCzToManbu(&t, c.x), c.expect) << c.kind << " " << c.x;
  }
  EXPECT_FLOAT_EQ(CMurusTuYaLi_LangKen::ConvertCzToManbu(nullptr, 8), 0.0f);
}

TEST(LoadSpreadCut, ALineLoadTheCutLevelMissesStaysALineLoad) {
  // The cut level 5 m up lies above the 3 m face: neither the spread line nor the face reaches it.
  CDTQ_Base m = SlopeWall();
  m.m_nPoXianNum = 3;
  m.m_PoXian[0].m_fDx = 2, m.m_PoXian[0].m_fDy = 0, m.m_PoXian[0].m_nTuZhuNum = 0;
  m.m_PoXian[1].m_fDx = 6, m.m_PoXian[1].m_fDy = 3, m.m_PoXian[1].m_nTuZhuNum = 0;
  m.m_PoXian[2].m_fDx = 10, m.m_PoXian[2].m_fDy = 0, m.m_PoXian[2].m_nTuZhuNum = 1;
  CHuanSuanTuZhu& t = m.m_PoXian[2].m_TuZhu[0];
  t.m_nLeiXing = 1, t.m_fP = 20, t.m_fJuLi = 1, t.m_fB0 = 0;
  CMurusTuYaLi_LangKen r;
  r.m_bFangPoSplit = 1, r.m_fFangPoSplit_Y = 5;
  CHuanSuanTuZhu out;
  ASSERT_EQ(r.ExtendCz(out, &m, 2, 0), 1);
  EXPECT_EQ(out.m_nLeiXing, 1);
  EXPECT_FLOAT_EQ(out.m_fP, 20);
  EXPECT_FLOAT_EQ(out.m_fJuLi, 1);
  EXPECT_LT(out.m_fQ, 1000.0f);
}

TEST(LoadSpreadCut, AVerticalStepIsNoFace) {
  // A platform 3 m up behind a vertical step: the load stays where it stands, unspread.
  CDTQ_Base m = SlopeWall();
  m.m_nPoXianNum = 3;
  m.m_PoXian[0].m_fDx = 2, m.m_PoXian[0].m_fDy = 0, m.m_PoXian[0].m_nTuZhuNum = 0;
  m.m_PoXian[1].m_fDx = 0, m.m_PoXian[1].m_fDy = 3, m.m_PoXian[1].m_nTuZhuNum = 0;
  m.m_PoXian[2].m_fDx = 10, m.m_PoXian[2].m_fDy = 0, m.m_PoXian[2].m_nTuZhuNum = 1;
  CHuanSuanTuZhu& t = m.m_PoXian[2].m_TuZhu[0];
  t.m_nLeiXing = 0, t.m_fQ = 10, t.m_fJuLi = 1, t.m_fB0 = 2;
  CMurusTuYaLi_LangKen r;
  CHuanSuanTuZhu out;
  out.m_fJuLi = -7;
  EXPECT_EQ(r.ExtendCz(out, &m, 2, 0), 0);
  EXPECT_FLOAT_EQ(out.m_fJuLi, -7);
}

TEST(LoadSpreadCut, FaceCutByTheImaginaryBackSpreadsToTheCutLevel) {
  // Face from x 2 to 8 rising 3 m, the load 1 m behind the crest, the face cut 1 m up: the spread
  // line reaches that level at x 9 - 2 = 7, the face at 2 + 6 / 3 = 4; over 2 + 2 * 2 m.
  CDTQ_Base m = SlopeWall();
  m.m_nPoXianNum = 3;
  m.m_PoXian[0].m_fDx = 2, m.m_PoXian[0].m_fDy = 0, m.m_PoXian[0].m_nTuZhuNum = 0;
  m.m_PoXian[1].m_fDx = 6, m.m_PoXian[1].m_fDy = 3, m.m_PoXian[1].m_nTuZhuNum = 0;
  m.m_PoXian[2].m_fDx = 10, m.m_PoXian[2].m_fDy = 0, m.m_PoXian[2].m_nTuZhuNum = 1;
  CHuanSuanTuZhu& t = m.m_PoXian[2].m_TuZhu[0];
  t.m_nLeiXing = 0, t.m_fQ = 10, t.m_fJuLi = 1, t.m_fB0 = 2;
  CMurusTuYaLi_LangKen r;
  r.m_bFangPoSplit = 1, r.m_fFangPoSplit_Y = 1;
  CHuanSuanTuZhu out;
  ASSERT_EQ(r.ExtendCz(out, &m, 2, 0), 1);
  EXPECT_NEAR(out.m_fJuLi, 7 - r.Get_JXQB_B(&m), 1e-4);
  EXPECT_NEAR(out.m_fB0, 6, 1e-4);
  EXPECT_NEAR(out.m_fQ, 20.0 / 6, 1e-4);
}
}  // namespace

namespace {
TEST(CutSlope, CoefficientOfInclinedGround) {
  // A face flat enough is level ground: Rankine's tan^2(45 - phi/2); a vertical face gives 1.
  EXPECT_NEAR(CMurusTuYaLi_LangKen::Get_FPZT_Alf(1e6f, 30), 1.0 / 3, 1e-5);
  EXPECT_FLOAT_EQ(CMurusTuYaLi_LangKen::Get_FPZT_Alf(0.00005f, 30), 1.0f);
  const double cb = std::cos(std::atan(1 / 1.5)), cf = std::cos(Rad(30)), r = std::sqrt(std::fabs(cb * cb - cf * cf));
  EXPECT_NEAR(CMurusTuYaLi_LangKen::Get_FPZT_Alf(1.5f, 30), cb * (cb - r) / (cb + r), 1e-5);
  EXPECT_NEAR(CMurusTuYaLi_LangKen::Get_FPZT_Alf(1.5f, 30), 0.4593, 1e-4);
  // Ground at 1 : 2.75 (20 degrees) behind a 30-degree soil: Rankine with sloping ground.
  EXPECT_NEAR(CMurusTuYaLi_LangKen::Get_FPZT_Alf(static_cast<float>(1 / std::tan(Rad(20))), 30), 0.4142, 1e-4);
}
}  // namespace
