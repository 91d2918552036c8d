// Relief-shelf wall: the key depths of the relieved zone, the relieved Rankine
// pressure in its four lower-wall parts, and sliding and overturning from them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "mfc/encoding.h"
#include "murus/jisuan_xieheban.h"
#include "murus/walls.h"
#include "wall_test_util.h"

namespace {
constexpr double kPi = 3.14159265358979;

// 10 m wall, vertical upper back to a 2 m shelf at 3 m (end 0.3 thick, root 0.2 more,
// 0.5 m into the wall, 0.3 m back under it), level base, dry level fill, Rankine φ 30°.
CDTQ_XieHeBan Model() {
  CDTQ_XieHeBan w;
  w.m_nBiaoZhun = BZ_TONGYONG, w.m_nHuanJing = 0, w.m_nTuYaLiFangFa = 1, w.m_nJiChuLeiXing = 0, w.m_bTuSun = 0;
  w.m_fH = 10, w.m_fH_Shang = 3, w.m_fB_Ding = 1, w.m_fXieHeBanChang = 2;
  w.m_fBan_h1 = 0.3f, w.m_fBan_h2 = 0.2f, w.m_fBan_l1 = 0.5f, w.m_fBan_l2 = 0.3f;
  w.m_fMianPo = 0.1f, w.m_fBeiPo_Shang = 0, w.m_fBeiPo_Xia = -0.2f, w.m_fJiDiPoLv = 0;
  w.m_bTaiJie = 0, w.m_fB1 = w.m_fH1 = w.m_fB2 = w.m_fH2 = w.m_fB3 = w.m_fH3 = 0;
  w.m_fTianTu_Gama = 18, w.m_fTianTu_Fai = 30, w.m_fTianTu_C = 0, w.m_bFenCengTianTu = 0, w.m_fJiDiMoCa = 0.5f;
  w.m_fPoQiShiJuLi = 0, w.m_bPoQiQiangBei = 0, w.m_fQiangDingWanJu = 0;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 30, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 0;
  return w;
}

double Integral(double a, double b, const std::function<double(double)>& f, double& zc) {
  const int n = 20000;
  double s = 0, m = 0;
  for (int i = 0; i < n; ++i) {
    const double z = a + (b - a) * (i + 0.5) / n, v = f(z) * (b - a) / n;
    s += v, m += v * z;
  }
  zc = s > 0 ? m / s : a;
  return s;
}

struct RecordedReport : CRTF {
  std::string text;
  int InsertTextV(const char* fmt, va_list args) override {
    char buf[4000];
    std::vsnprintf(buf, sizeof buf, fmt, args);
    text += buf;
    return 1;
  }
};

// An inclined base the wall holds on by its friction (0.8) while the foundation soil below it,
// far less rough (0.15), lets the wedge under the base slide.
CDTQ_XieHeBan OnASlipperySoilPlane() {
  CDTQ_XieHeBan w = Model();
  w.m_fJiDiMoCa = 0.8f, w.m_fJiDiPoLv = 0.2f, w.m_fDiJiMoCa2 = 0.15f;
  return w;
}
}  // namespace

TEST(ReliefShelf, KeyDepthsOfTheRelievedZone) {
  CDTQ_XieHeBan w = Model();
  CArray<float, float> k;
  k.Add(99);  // the key depths go after what the list holds
  ASSERT_EQ(CDTQ_JiSuan_XieHeBan::GetKeyPt(&w, k), 1);
  ASSERT_EQ(k.GetSize(), 6);
  EXPECT_FLOAT_EQ(k[0], 99);
  k.RemoveAt(0);
  const double Lx = 2 + 0.5 - 0.3;  // shelf end to the root under it
  const double want[5] = {-3.3, -3.5, -3.3 - Lx * std::tan(kPi / 6), -3.3 - Lx * std::tan(kPi / 3), -10};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(k[i], want[i], 1e-4) << i;
  EXPECT_NEAR(k[2], -4.5702, 1e-4);
  EXPECT_NEAR(k[3], -7.1105, 1e-4);
}

TEST(ReliefShelf, RelievedRankinePressureInItsPartsAndTheChecks) {
  wall_test::WorkFolder work;
  CDTQ_JiSuan_XieHeBan j;
  ASSERT_EQ(wall_test::Calculate(j, Model()), 1) << j.m_strError.GetString();
  // Full Rankine 6·d above the shelf end; below it the pressure restarts at the shelf end
  // and grows along the φ line, then changes linearly to the full value at the 45° + φ/2 line.
  const double k0 = 3.3, d1 = 3.5, d2 = 4.5702, d3 = 7.1105, q2 = (d2 - k0) / 3 * 18;
  auto p = [&](double d) {
    if (d <= k0) return 6 * d;
    if (d <= d1) return 6 * k0 + (q2 * (d1 - k0) / (d2 - k0) - 6 * k0) * (d - k0) / (d1 - k0);
    if (d <= d2) return q2 * (d - k0) / (d2 - k0);
    if (d <= d3) return q2 + (6 * d3 - q2) * (d - d2) / (d3 - d2);
    return 6 * d;
  };
  struct {
    int part;
    double from, to;
  } parts[] = {{0, 3, d1}, {2, d1, d2}, {3, d2, d3}, {1, d3, 10}};
  double sum = 0, Mo = 0;
  for (const auto& c : parts) {
    double zc;
    const double E = Integral(c.from, c.to, p, zc);
    EXPECT_NEAR(j.m_TuYa_Xia[c.part].Ex, E, 2e-3 * E + 0.01) << c.part;
    EXPECT_NEAR(j.m_TuYa_Xia[c.part].Zy, 10 - zc, 0.01) << c.part;
    sum += E, Mo += E * (10 - zc);
  }
  EXPECT_NEAR(j.m_fEx, 27, 0.01);  // 6·3²/2 above the shelf
  EXPECT_NEAR(j.m_fZy, 1, 1e-3);
  sum += 27, Mo += 27 * 8;
  // The fill on the shelf (2 m × 3 m) moves with the wall; sliding and overturning from the sums.
  EXPECT_NEAR(j.m_fW_Tu, 18 * 2 * 3, 0.01);
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], 0.5 * (j.m_fQiangShen_W + j.m_fW_Tu) / sum, 2e-3);
  EXPECT_NEAR(j.m_fQingFu_ZuHe[0][0], Mo, 2e-3 * Mo);
  // Without the shelf the lower wall would carry the full Rankine pressure.
  EXPECT_LT(sum, 0.5 * 6 * 100 - 1);
}

// Rankine over layered fill takes one soil averaged by thickness down to the base (10 m):
// 4 m of φ 30°, γ 18 over φ 36°, γ 20 is φ 33.6°, γ 19.2; the relieved pressure is that soil's.
TEST(ReliefShelf, LayeredFillPressesAsItsThicknessWeightedMean) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan layered = Model();
  layered.m_bFenCengTianTu = 1, layered.m_nTuCengNum = 2;
  const float lay[2][4] = {{4, 30, 18, 10}, {3, 36, 20, 11}};
  for (int i = 0; i < 2; ++i) {
    CDTQ_TuCeng& t = layered.m_TuCeng[i];
    t.m_fHou = lay[i][0], t.m_fFai = lay[i][1], t.m_fGama = lay[i][2], t.m_fGamaF = lay[i][3], t.m_fC = 0;
  }
  CDTQ_XieHeBan mean = Model();
  mean.m_fTianTu_Fai = 33.6f, mean.m_fTianTu_Gama = 19.2f, mean.m_fTianTu_GamaF = 10.6f;
  CDTQ_JiSuan_XieHeBan a, b;
  ASSERT_EQ(wall_test::Calculate(a, layered), 1) << a.m_strError.GetString();
  ASSERT_EQ(wall_test::Calculate(b, mean), 1) << b.m_strError.GetString();
  EXPECT_NEAR(a.m_fEx, b.m_fEx, 1e-3 * b.m_fEx);
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(a.m_TuYa_Xia[k].Ex, b.m_TuYa_Xia[k].Ex, 1e-3 * b.m_TuYa_Xia[k].Ex + 1e-3) << k;
    EXPECT_NEAR(a.m_TuYa_Xia[k].Zy, b.m_TuYa_Xia[k].Zy, 1e-3) << k;
  }
  // The fill on the shelf is the upper layer's (3 m of γ 18 on the 2 m shelf).
  EXPECT_NEAR(a.m_fW_Tu, 18 * 2 * 3, 0.01);
}

// Back water 4 m down, between the shelf end's underside (3.3 m) and the φ line's end (4.5702 m):
// the soil under the shelf presses with γ = 18 above the water and γ' = 10 below it, K = 1/3.
TEST(ReliefShelf, WaterUnderTheShelfLightensTheRelievedSoilBelowIt) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan w = Model();
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = w.m_fShuiWei_Wai = -4, w.m_fTianTu_GamaF = 10;
  CDTQ_JiSuan_XieHeBan j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  const double k0 = 3.3, d1 = 3.5, dw = 4, d2 = 4.5702, q1 = (dw - k0) / 3 * 18, q2 = q1 + (d2 - dw) / 3 * 10;
  const double p1 = q1 * (d1 - k0) / (dw - k0);
  const double E = (p1 + q1) / 2 * (dw - d1) + (q1 + q2) / 2 * (d2 - dw);
  EXPECT_NEAR(j.m_TuYa_Xia[2].Ex, E, 2e-3 * E);
}

TEST(ReliefShelf, AShelfBelowTheRuptureLineRelievesNothing) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan w = Model();
  w.m_fXieHeBanChang = 0.2f, w.m_fBan_h2 = 1.0f;  // root underside deeper than the 45° + φ/2 line
  CDTQ_JiSuan_XieHeBan j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  double sum = j.m_fEx;
  for (const auto& t : j.m_TuYa_Xia) sum += t.Ex;
  EXPECT_NEAR(sum, 0.5 * 6 * 100, 0.5);  // the whole wall under full Rankine pressure
}

TEST(ReliefShelf, WallTopMomentTurnsTheWallByItsSign) {
  wall_test::WorkFolder work;
  CDTQ_JiSuan_XieHeBan a, b, c;
  CDTQ_XieHeBan w = Model();
  ASSERT_EQ(wall_test::Calculate(a, w), 1);
  w.m_fQiangDingWanJu = 2;
  ASSERT_EQ(wall_test::Calculate(b, w), 1);
  EXPECT_NEAR(b.m_fQingFu_ZuHe[0][0], a.m_fQingFu_ZuHe[0][0] + 2, 1e-2);
  w.m_fQiangDingWanJu = -2;
  ASSERT_EQ(wall_test::Calculate(c, w), 1);
  EXPECT_NEAR(c.m_fQingFu_ZuHe[1][0], a.m_fQingFu_ZuHe[1][0] + 2, 1e-2);
}

// On an anchor-pile cap or on steps the wall turns about another point and only the eccentricity
// is judged on the base, yet the top moment acts the same: it turns the wall by its sign and moves
// the base's resultant.
TEST(ReliefShelf, WallTopMomentActsOnACapAndOnSteps) {
  wall_test::WorkFolder work;
  const auto Founded = [](int type, float mt) {
    CDTQ_XieHeBan w = Model();
    w.m_fB_Ding = 1.5f, w.m_nJiChuLeiXing = type, w.m_fQiangDingWanJu = mt;
    CDTQJc_MaoZhuang& z = w.m_JcMaoZhuang;
    z.m_fJinBian = 0.5f, z.m_fGao = 1.0f, z.m_fGama = 25, z.m_nPaiShu = 2, z.m_fZongXiangJianJu = 2;
    z.m_fGangJinZhiJing = 12, z.m_fRongXuLa = 100000, z.m_fMaoKongZhiJing = 100, z.m_fYouXiaoShenDu = 3,
    z.m_fRongXuJian_KongBi = 123, z.m_fJuBianYuan[0] = 0.5f, z.m_fJuBianYuan[1] = 2.0f;
    CDTQJc_TaiJie& s = w.m_JcTaiJie;
    s.m_nJieShu = 2, s.m_fH[0] = s.m_fH[1] = 0.5f, s.m_fB[0] = 0.3f, s.m_fJinBian = 0.2f, s.m_fGama = 23;
    return w;
  };
  for (const int type : {4, 2}) {
    SCOPED_TRACE(type);
    CDTQ_JiSuan_XieHeBan a, b, c;
    ASSERT_EQ(wall_test::Calculate(a, Founded(type, 0)), 1) << a.m_strError.GetString();
    ASSERT_EQ(wall_test::Calculate(b, Founded(type, 2)), 1) << b.m_strError.GetString();
    ASSERT_EQ(wall_test::Calculate(c, Founded(type, -2)), 1) << c.m_strError.GetString();
    EXPECT_NEAR(b.m_fQingFu_ZuHe[0][0], a.m_fQingFu_ZuHe[0][0] + 2, 1e-2);
    EXPECT_NEAR(c.m_fQingFu_ZuHe[1][0], a.m_fQingFu_ZuHe[1][0] + 2, 1e-2);
    EXPECT_FLOAT_EQ(b.m_fN[0], a.m_fN[0]);
    EXPECT_NEAR(b.m_fM[0], a.m_fM[0] - 2, 1e-2);
  }
}
TEST(ReliefShelf, WaterBehindLightensTheShelfFillAndDrivesTheWall) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan w = Model();
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = -2, w.m_fShuiWei_Wai = -10, w.m_fFuLiXiShu = 1;
  w.m_fTianTu_GamaF = 10;
  CDTQ_JiSuan_XieHeBan j;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  // Shelf fill 2 m wide: 2 m dry over 1 m buoyant.
  EXPECT_NEAR(j.m_fW_Tu, 2 * (2 * 18 + 1 * 10), 0.05);
  EXPECT_NEAR(j.m_ShuiBei[kPx], -0.5 * 10 * 8 * 8, 0.05);  // back water 8 m deep, whatever the broken back
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[0][0], wall_test::NumberAfter(wall_test::CaseOfBook(book, 0), "Ex=") + 320, 0.1);
}

TEST(ReliefShelf, AGivenShearKeyRaisesTheSlidingResistance) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan w = Model();
  // A wider wall whose lower back leans back a little, the key 1 m behind the toe.
  w.m_fB_Ding = 1.5f, w.m_fBeiPo_Xia = 0.1f;
  CDTQ_XieHeBan bare = w;
  w.m_bTuSun = 1, w.m_nTuSunSheJi = 0, w.m_fTuSun_BT1 = 1.0f, w.m_fTuSun_BT = 0.6f, w.m_fTuSun_HT = 0.6f;
  w.m_fDiJi_Fai = 30, w.m_fTuSun_Kp = 1;
  CDTQ_JiSuan_XieHeBan keyed, plain;
  ASSERT_EQ(wall_test::Calculate(keyed, w), 1) << keyed.m_strError.GetString();
  ASSERT_EQ(wall_test::Calculate(plain, bare), 1);
  ASSERT_LT(std::fabs(keyed.m_fPianXinJu[0]), keyed.m_fQiangDi_B / 2);
  EXPECT_GT(keyed.m_fTuSun_pp, 0);
  EXPECT_GT(keyed.m_fHuaYi_ZuHe[2][0], plain.m_fHuaYi_ZuHe[2][0]);
}

// The wall of Model on a concrete slab and on two level steps cut into rock (no anchors),
// against the same wall on the ground: its forces about the block's toe (dx in front of and dy
// below the wall's toe) with the block's weight from its rectangles and its overhang's trapezoid.
TEST(ReliefShelf, OnASlabOrStepsTheWallTurnsAboutTheBlocksToe) {
  wall_test::WorkFolder work;
  CDTQ_JiSuan_XieHeBan a;
  const auto Wide = [] {
    CDTQ_XieHeBan w = Model();
    w.m_fBeiPo_Xia = 0.25f, w.m_fB_Ding = 1.2f;  // a base that holds its resultant
    return w;
  };
  ASSERT_EQ(wall_test::Calculate(a, Wide()), 1) << a.m_strError.GetString();
  const float L = a.m_fQiangDi_B, N0 = a.m_fN[0], M0 = a.m_fM[0], T0 = a.m_fHuaYi_ZuHe[0][0];
  {
    CDTQ_XieHeBan w = Wide();
    w.m_nJiChuLeiXing = 1;
    CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
    s.m_fXuanTiaoChang = 0.8f, s.m_fGenBuGao = 0.6f, s.m_fDuanTouGao = 0.45f, s.m_fGama = 25;
    const float bt = 0.8f, hr = 0.6f, he = 0.45f, aR = L * hr, aO = bt * (hr + he) / 2;
    const float xO = -bt * (hr + 2 * he) / (3 * (hr + he));
    const float Wj = 25 * (aR + aO), xj = (aR * L / 2 + aO * xO) / (aR + aO);
    CDTQ_JiSuan_XieHeBan j;
    ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
    EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], (a.m_fHuaYi_ZuHe[1][0] + 0.5f * Wj) / T0, 2e-3);
    const float Mr = a.m_fQingFu_ZuHe[1][0] + bt * N0 + (bt + xj) * Wj, Mo = a.m_fQingFu_ZuHe[0][0] + hr * T0;
    EXPECT_NEAR(j.m_fQingFu_ZuHe[1][0], Mr, 2e-3 * Mr);
    EXPECT_NEAR(j.m_fQingFu_ZuHe[0][0], Mo, 2e-3 * Mo);
    const float N = N0 + Wj, M = M0 + bt * N0 - hr * T0 + (bt + xj) * Wj, B = L + bt, Zn = M / N, e = B / 2 - Zn;
    EXPECT_NEAR(j.m_fN[0], N, 1e-3 * N);
    EXPECT_NEAR(j.m_fZn[0], Zn, 2e-3 * std::fabs(Zn));
    const bool lin = std::fabs(e) < B / 6;
    ASSERT_TRUE(lin || e > 0);
    const float s1 = lin ? N / B * (1 + 6 * e / B) : 2 * N / (3 * Zn), s2 = lin ? N / B * (1 - 6 * e / B) : 0;
    const float sx = lin ? s1 + (s2 - s1) * bt / B : std::max(0.0f, s1 * (1 - bt / (3 * Zn)));
    EXPECT_NEAR(j.m_fYingLi_QiangZhi[0], s1, 0.5);
    const float Q = (s1 + sx) / 2 * bt, Mj = s1 * bt * bt / 2 + (sx - s1) * bt * bt / 6;
    EXPECT_NEAR(j.m_DiBan.Q[0], Q, 2e-3 * Q);
    EXPECT_NEAR(j.m_DiBan.Mj[0], Mj, 2e-3 * Mj);
    EXPECT_EQ(j.m_DiBan.ok[0], Q <= j.m_DiBan.Va[0] && Q <= j.m_DiBan.Vt[0]);
    int r = 0;
    CDTQ_JiSuan_XieHeBan jb;
    const std::string book = wall_test::CalculateBook(work, jb, w, r);
    ASSERT_EQ(r, 1);
    EXPECT_NE(book.find("基础为钢筋混凝土底板，需要作强度验算"), std::string::npos);
    EXPECT_NE(book.find("底板与墙体衔接处弯矩"), std::string::npos);
    EXPECT_NE(book.find("剪、拉应力验算最不利为"), std::string::npos);
  }
  {
    CDTQ_XieHeBan w = Wide();
    w.m_nJiChuLeiXing = 2;
    CDTQJc_TaiJie& t = w.m_JcTaiJie;
    t.m_nJieShu = 2, t.m_fH[0] = t.m_fH[1] = 0.5f, t.m_fB[0] = 0.3f, t.m_fJiXiongPoDu = 0;
    t.m_fJinBian = 0.2f, t.m_fZhongBian = 0.1f, t.m_nMaoGanNum = 0, t.m_fGama = 24;
    const float a1 = 0.5f * (L + 0.3f), a2 = 0.5f * L;
    const float Wj = 24 * (a1 + a2), xj = (a1 * (L - 0.1f) / 2 + a2 * (L - 0.4f) / 2) / (a1 + a2);
    CDTQ_JiSuan_XieHeBan j;
    int r = 0;
    const std::string book = wall_test::CalculateBook(work, j, w, r);
    ASSERT_EQ(r, 1) << j.m_strError.GetString();
    EXPECT_EQ(j.m_bHuaYi_GK[0], 1);
    const float Mr = a.m_fQingFu_ZuHe[1][0] + 0.2f * N0 + (0.2f + xj) * Wj, Mo = a.m_fQingFu_ZuHe[0][0] + 1.0f * T0;
    EXPECT_NEAR(j.m_fQingFu_ZuHe[2][0], Mr / Mo, 2e-3 * Mr / Mo);
    const float N = N0 + Wj, Zn = (M0 + 0.2f * N0 - T0 + (0.2f + xj) * Wj) / N, B = 0.2f + L + 0.1f;
    EXPECT_NEAR(j.m_fZn[0], Zn, 2e-3 * std::fabs(Zn));
    EXPECT_NEAR(j.m_fPianXinJu[0], B / 2 - Zn, 5e-3);
    // Rock under the steps: no bearing of soil is asked.
    EXPECT_EQ(wall_test::CaseOfBook(book, 0).find("承载力验算"), std::string::npos);
  }
}

// With the same level on both sides the water on a foundation block is its buoyancy plus the
// head over the block's top (the steps reach 0.1 m behind the heel): the water round the block's
// outline, not on the wall's base that stands on it.
TEST(ReliefShelf, WaterLiftsTheWholeBlockUnderTheWall) {
  wall_test::WorkFolder work;
  struct Case {
    const char* name;
    int kind;
  };
  const Case cases[] = {{"no block", 0}, {"slab", 1}, {"two steps", 2}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CDTQ_XieHeBan w = Model();
    w.m_fBeiPo_Xia = 0.25f, w.m_fB_Ding = 1.2f;
    w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = -2, w.m_fShuiWei_Wai = -2;
    w.m_fFuLiXiShu = 1, w.m_fTianTu_GamaF = 10;
    w.m_nJiChuLeiXing = k.kind;
    CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
    s.m_fXuanTiaoChang = 0.8f, s.m_fGenBuGao = 0.6f, s.m_fDuanTouGao = 0.45f, s.m_fGama = 25;
    CDTQJc_TaiJie& t = w.m_JcTaiJie;
    t.m_nJieShu = 2, t.m_fH[0] = t.m_fH[1] = 0.5f, t.m_fB[0] = 0.3f, t.m_fJiXiongPoDu = 0;
    t.m_fJinBian = 0.2f, t.m_fZhongBian = 0.1f, t.m_nMaoGanNum = 0, t.m_fGama = 24;
    CDTQ_JiSuan_XieHeBan j;
    ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
    const float L = j.m_fQiangDi_B, top = k.kind == 2 ? L + 0.1f : L;
    // The block's section from its rectangles and the slab's trapezoid.
    const float A = k.kind == 1 ? L * 0.6f + 0.8f * (0.6f + 0.45f) / 2 : k.kind == 2 ? 0.5f * (L + 0.3f) + 0.5f * L : 0;
    // The wall's base lies 8 m below both levels.
    EXPECT_NEAR(j.m_ShuiDi[kPy], 10 * (A + 8 * top), 0.02f * 10 * A + 0.05f);
    EXPECT_NEAR(j.m_ShuiDi[kPx], 0, 0.05f);
  }
}

// A load of 50 kN down on the top 0.3 m from the face and a push of 10 kN toward the face 1 m
// below the top join sliding, overturning and the base about the toe (against the same wall
// without them) and the upper-wall section above which both act.
TEST(ReliefShelf, AddedForcesEnterEveryCheckByHand) {
  wall_test::WorkFolder work;
  CDTQ_JiSuan_XieHeBan a;
  ASSERT_EQ(wall_test::Calculate(a, Model()), 1) << a.m_strError.GetString();
  CDTQ_XieHeBan w = Model();
  w.m_nWaiLiNum = 2;
  w.m_WaiLi[0].m_fX = 0.3f, w.m_WaiLi[0].m_fY = 0, w.m_WaiLi[0].m_fP = 50, w.m_WaiLi[0].m_fJiao = 270;
  w.m_WaiLi[1].m_fX = 0, w.m_WaiLi[1].m_fY = -1, w.m_WaiLi[1].m_fP = 10, w.m_WaiLi[1].m_fJiao = 180;
  CDTQ_JiSuan_XieHeBan j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  const float V = 50, P = 10, lever = 0.3f - a.m_fQiangDi_X2, H = w.m_fH;
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], (a.m_fHuaYi_ZuHe[1][0] + 0.5f * V) / (a.m_fHuaYi_ZuHe[0][0] + P), 2e-3);
  EXPECT_NEAR(j.m_fQingFu_ZuHe[1][0], a.m_fQingFu_ZuHe[1][0] + V * lever, 2e-3 * j.m_fQingFu_ZuHe[1][0]);
  EXPECT_NEAR(j.m_fQingFu_ZuHe[0][0], a.m_fQingFu_ZuHe[0][0] + P * (H - 1), 2e-3 * j.m_fQingFu_ZuHe[0][0]);
  EXPECT_NEAR(j.m_fN[0], a.m_fN[0] + V, 1e-3 * j.m_fN[0]);
  EXPECT_NEAR(j.m_fZn[0], (a.m_fM[0] + V * lever - P * (H - 1)) / (a.m_fN[0] + V), 2e-3);
  // The upper wall's section at its foot carries both about its face edge: the masonry above it
  // (1 m at the top, 1.3 m at the foot, 3 m high, vertical back without Ey) and the two forces.
  const float H1 = w.m_fH_Shang, edge = -w.m_fMianPo * H1, N0 = w.m_fQiTi_Gama * (1 + 1.3f) / 2 * H1;
  const float Zn1 = (a.m_fJM_Zn[0] * N0 + V * (0.3f - edge) - P * (H1 - 1)) / (N0 + V);
  EXPECT_NEAR(j.m_fJM_Zn[0], Zn1, 2e-3);
}

// The thrust below the shelf is four parts, each with its own levers: the overturning check names
// only the weight's lever, and the sliding heading stands after an empty line.
TEST(ReliefShelf, TheBookNamesOnlyTheWeightsLeverWhenTheWallTurns) {
  wall_test::WorkFolder work;
  CDTQ_JiSuan_XieHeBan j;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, Model(), result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  const size_t turn = book.find("(二) 倾覆稳定性验算\n");
  ASSERT_NE(turn, std::string::npos);
  EXPECT_EQ(book.compare(turn + std::strlen("(二) 倾覆稳定性验算\n"), std::strlen("    相对于墙趾,墙身重力的力臂 Zw = "),
                         "    相对于墙趾,墙身重力的力臂 Zw = "),
            0);
  const std::string block = book.substr(turn, book.find("倾覆力矩=", turn) - turn);
  EXPECT_EQ(block.find("的力臂 Zx"), std::string::npos) << block;
  EXPECT_EQ(block.find("的力臂 Zy"), std::string::npos);
  EXPECT_NE(book.find("\n\n(一) 滑动稳定性验算\n"), std::string::npos);
}

// Counted from the foundation's base, the relieved Rankine pressure reaches down through the
// slab's root height (0.6 m): the lowest part takes the full pressure 6·d from 10 m to 10.6 m more,
// its point sinks with it, and the wall's base section keeps the pressure on the wall alone.
TEST(ReliefShelf, RankineCountedFromTheSlabsBaseReachesThroughIt) {
  wall_test::WorkFolder work;
  float Ex1[2] = {}, Zy1[2] = {}, e3[2] = {};
  for (const int on : {0, 1}) {
    CDTQ_XieHeBan w = Model();
    w.m_nJiChuLeiXing = 1, w.m_bJiChuDiQiSuan = on;
    CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
    s.m_fXuanTiaoChang = 0.8f, s.m_fGenBuGao = 0.6f, s.m_fDuanTouGao = 0.45f, s.m_fGama = 25;
    CDTQ_JiSuan_XieHeBan j;
    int r = 0;
    const std::string text = wall_test::CalculateBook(work, j, w, r);
    ASSERT_EQ(r, 1) << j.m_strError.GetString();
    EXPECT_NE(text.find(on ? "计算高度为 10.600(m)处的朗肯主动土压力" : "计算高度为 10.000(m)处的朗肯主动土压力"),
              std::string::npos)
        << on;
    Ex1[on] = j.m_TuYa_Xia[1].Ex, Zy1[on] = j.m_TuYa_Xia[1].Zy, e3[on] = j.m_fZuHe_JM_e[0][3];
  }
  EXPECT_NEAR(Ex1[1] - Ex1[0], 3 * (10.6 * 10.6 - 100), 0.05);
  EXPECT_LT(Zy1[1], Zy1[0] - 0.1f);
  EXPECT_NEAR(e3[1], e3[0], 1e-4);
}

// Under a given key the book names only the base's width and the weight's lever before the
// resultant, and a moment on the wall's top (2 kN-m toward the toe) shifts the resultant the key's
// pressures come from by that moment.
TEST(ReliefShelf, AGivenKeyStandsInThePressuresTheWallTopMomentShifts) {
  wall_test::WorkFolder work;
  float M[2] = {};
  for (const int mt : {0, 2}) {
    CDTQ_XieHeBan w = Model();
    w.m_fB_Ding = 1.5f, w.m_fBeiPo_Xia = 0.1f, w.m_fQiangDingWanJu = static_cast<float>(mt);
    w.m_bTuSun = 1, w.m_nTuSunSheJi = 0, w.m_fTuSun_BT1 = 1.0f, w.m_fTuSun_BT = 0.6f, w.m_fTuSun_HT = 0.6f;
    w.m_fDiJi_Fai = 30, w.m_fTuSun_Kp = 1;
    CDTQ_JiSuan_XieHeBan j;
    int r = 0;
    const std::string text = wall_test::CalculateBook(work, j, w, r);
    ASSERT_EQ(r, 1) << j.m_strError.GetString();
    const size_t at = text.find("    采用防滑凸榫增强抗滑动稳定性,计算过程如下:\n    基础底面宽度   B  = ");
    ASSERT_NE(at, std::string::npos) << text;
    const size_t zw = text.find("    墙身重力的力臂 Zw = ", at), n = text.find("    作用于基础底的总竖向力 = ", at);
    ASSERT_NE(n, std::string::npos);
    ASSERT_LT(zw, n);
    EXPECT_EQ(text.substr(at, n - at).find("的力臂 Zx"), std::string::npos) << text.substr(at, n - at);
    EXPECT_EQ(text.substr(at, n - at).find("的力臂 Zy"), std::string::npos);
    const size_t m = text.find("总弯矩=", n);
    ASSERT_NE(m, std::string::npos);
    M[mt / 2] = std::stof(text.substr(m + std::strlen("总弯矩=")));
  }
  EXPECT_NEAR(M[1], M[0] - 2, 2e-3);
}

// The base of an inclined relief-shelf wall bears along its own length under the force normal to
// it, or with the projection switch on its plan width under the vertical force; the book writes
// either as the vertical force, the lever with two blanks and the pressure ratio toe to heel.
TEST(ReliefShelf, TheProjectionSwitchChoosesTheInclinedBasesWidthAndForce) {
  wall_test::WorkFolder work;
  const double a = std::atan(0.1), c = std::cos(a), s = std::sin(a);
  for (const int plan : {0, 1}) {
    CDTQ_XieHeBan w = Model();
    w.m_fJiDiPoLv = 0.1f, w.m_nJiDiKuanDu = plan;
    // A wide wall under the fill of a long shelf: the resultant lies behind the middle.
    w.m_fB_Ding = 3, w.m_fXieHeBanChang = 4, w.m_fBeiPo_Xia = 0.1f, w.m_fTianTu_Fai = 40;
    CDTQ_JiSuan_XieHeBan j;
    int result = 0;
    const std::string book = wall_test::CalculateBook(work, j, w, result);
    ASSERT_EQ(result, 1) << j.m_strError.GetString();
    const double V = j.m_fQiangShen_W + j.m_fW_Tu + j.m_fW_Tu2 + j.Get_QuanTuYa().Ey, drop = j.m_fQiangDi_Y2 - j.m_fY8;
    const double N = plan ? V : c * V + s * j.Get_QuanTuYa().Ex, B = plan ? j.m_fQiangDi_B : std::hypot(j.m_fQiangDi_B, drop);
    EXPECT_NEAR(j.m_fN[0], N, 1e-3 * N) << plan;
    EXPECT_NEAR(2 * (j.m_fPianXinJu[0] + j.m_fZn[0]), B, 1e-3) << plan;
    const size_t at = book.find("(三) 地基应力及偏心距验算\n    基础类型为天然地基，验算墙底偏心距及压应力\n");
    ASSERT_NE(at, std::string::npos) << plan;
    EXPECT_NE(book.find(plan ? "    取倾斜基底的水平投影宽度验算地基承载力和偏心距\n" : "    取倾斜基底的倾斜宽度验算地基承载力和偏心距\n", at),
              std::string::npos);
    char line[160];
    std::snprintf(line, sizeof line, "    作用于基础底的总竖向力 = %.3f(kN) ", j.m_fN[0]);
    EXPECT_NE(book.find(line, at), std::string::npos) << plan;
    std::snprintf(line, sizeof line, "    基础底面合力作用点距离基础趾点的距离 Zn =  %.3f(m)\n", j.m_fZn[0]);
    EXPECT_NE(book.find(line, at), std::string::npos) << plan;
    const double st = j.m_fYingLi_QiangZhi[0], sh = j.m_fYingLi_QiangZhong[0];
    ASSERT_GT(sh, st + 1) << plan;
    std::snprintf(line, sizeof line, "    最大应力与最小应力之比 = %.3f / %.3f = %.3f\n", st, sh, st / sh);
    EXPECT_NE(book.find(line, at), std::string::npos) << plan;
  }
}

// On its plan an inclined slab's resultant is judged on the wall's own base width: the slab's toe
// overhang is where the moment is taken from, not part of the width.
TEST(ReliefShelf, OnItsPlanAnInclinedSlabTakesTheWallsBaseWidth) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan w = Model();
  w.m_fBeiPo_Xia = 0.25f, w.m_fB_Ding = 1.2f, w.m_fJiDiPoLv = 0.1f, w.m_nJiDiKuanDu = 1, w.m_nJiChuLeiXing = 1;
  CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
  s.m_fXuanTiaoChang = 0.8f, s.m_fGenBuGao = 0.6f, s.m_fDuanTouGao = 0.45f, s.m_fGama = 25;
  CDTQ_JiSuan_XieHeBan j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  EXPECT_NEAR(2 * (j.m_fPianXinJu[0] + j.m_fZn[0]), j.m_fQiangDi_B, 1e-3);
}

// A moment on the wall's top moves the resultant of the bearing check toward the toe but leaves the
// slab under the wall with the forces of the wall itself.
TEST(ReliefShelf, TheWallTopMomentMovesTheBearingResultantButNotTheSlabsForces) {
  wall_test::WorkFolder work;
  float Zn[2] = {}, N[2] = {}, Q[2] = {}, Mj[2] = {};
  for (const int mt : {0, 20}) {
    CDTQ_XieHeBan w = Model();
    w.m_fB_Ding = 1.2f, w.m_fBeiPo_Xia = 0.25f, w.m_nJiChuLeiXing = 1, w.m_fQiangDingWanJu = static_cast<float>(mt);
    CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
    s.m_fXuanTiaoChang = 0.8f, s.m_fGenBuGao = 0.6f, s.m_fDuanTouGao = 0.45f, s.m_fGama = 25;
    CDTQ_JiSuan_XieHeBan j;
    ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
    Zn[mt / 20] = j.m_fZn[0], N[mt / 20] = j.m_fN[0], Q[mt / 20] = j.m_DiBan.Q[0], Mj[mt / 20] = j.m_DiBan.Mj[0];
  }
  EXPECT_FLOAT_EQ(N[1], N[0]);
  EXPECT_NEAR(Zn[1], Zn[0] - 20 / N[0], 1e-4);
  EXPECT_NE(Q[0], 0.0f);
  EXPECT_FLOAT_EQ(Q[1], Q[0]);
  EXPECT_FLOAT_EQ(Mj[1], Mj[0]);
}

// A highway combination that does not count earth pressure still shows the wall's pressures in its
// table, the same as a combination that counts it; only its checks go without them.
TEST(ReliefShelf, ACombinationWithoutEarthPressureShowsThePressuresItLeavesOut) {
  wall_test::WorkFolder work;
  for (const int method : {0, 1}) {
    SCOPED_TRACE(method);
    CDTQ_XieHeBan w = Model();
    w.m_nTuYaLiFangFa = method;
    w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 2, w.m_fZhongYaoXing = 1;
    for (int c = 0; c < 2; ++c) {
      CDTQ_HeZaiZuHe& z = w.m_ZuHe[c];
      for (int i = 0; i < 9; ++i) z.m_fFenXiang[i] = 1, z.m_bCanYu[i] = 1;
      z.m_fZuHeXiShu = 1;
    }
    w.m_ZuHe[1].m_bCanYu[4] = 0;
    CDTQ_JiSuan_XieHeBan j;
    int r = 0;
    const std::string book = wall_test::CalculateBook(work, j, w, r);
    ASSERT_EQ(r, 1) << j.m_strError.GetString();
    std::vector<std::string> rows;
    for (size_t at = book.find("    上墙土压力"); at != std::string::npos; at = book.find("    上墙土压力", at + 1))
      rows.push_back(book.substr(at, book.find(" 注：", at) - at));
    ASSERT_GE(rows.size(), 2u) << book;
    EXPECT_EQ(rows[1], rows[0]);
    EXPECT_EQ(rows[0].find("     0.000      0.000      0.000"), std::string::npos) << rows[0];
    EXPECT_FLOAT_EQ(j.Get_QuanTuYa().Ex, 0.0f);
    // The lower wall's pressure is told by the table alone.
    EXPECT_EQ(book.find("计算下墙土压力"), std::string::npos);
  }
}

// On an inclined base the foundation soil's friction line is set off by a tab, and the passive
// force's parts along and across the base are told where the railway rules count them apart.
TEST(ReliefShelf, AnInclinedBaseTellsTheFoundationSoilsFrictionOnATabbedLine) {
  wall_test::WorkFolder work;
  struct Case {
    int standard;
    bool passiveParts;
  };
  for (const Case k : {Case{BZ_TONGYONG, false}, Case{BZ_TIELU, true}}) {
    SCOPED_TRACE(k.standard);
    CDTQ_XieHeBan w = Model();
    w.m_nBiaoZhun = k.standard, w.m_fJiDiPoLv = 0.1f, w.m_fDiJiMoCa2 = 0.4f;
    w.m_nWaiLiNum = 1;
    w.m_WaiLi[0].m_fP = 30, w.m_WaiLi[0].m_fJiao = 0, w.m_WaiLi[0].m_fX = -1, w.m_WaiLi[0].m_fY = -9.5f;
    w.m_WaiLi[0].m_bBeiDong = 1;
    CDTQ_JiSuan_XieHeBan j;
    int r = 0;
    const std::string book = wall_test::CalculateBook(work, j, w, r);
    ASSERT_EQ(r, 1) << j.m_strError.GetString();
    ASSERT_NE(book.find("    采用倾斜基底增强抗滑动稳定性"), std::string::npos);
    EXPECT_EQ(book.find("    Epn = ") != std::string::npos, k.passiveParts);
    EXPECT_NE(book.find("\n\t  地基土摩擦系数 = 0.400\n    地基土层水平向: 滑移力= "), std::string::npos);
    EXPECT_EQ(book.find("\n    地基土摩擦系数 = "), std::string::npos);
  }
}

// Under the highway standard a wall on a given key answers the key, not the stability equations.
// A key near the heel that the base pressure does not reach is off for the sliding alone: the
// sliding then takes the key-less form and its equation, while the overturning still stands on
// the key and writes no equation.
TEST(ReliefShelf, AKeyOutOfActionIsOffForTheSlidingAlone) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan w = Model();
  w.m_fBeiPo_Xia = 0.25f, w.m_fB_Ding = 1.2f, w.m_nBiaoZhun = BZ_GONGLU;
  CDTQ_JiSuan_XieHeBan plain;
  ASSERT_EQ(wall_test::Calculate(plain, w), 1) << plain.m_strError.GetString();
  w.m_bTuSun = 1, w.m_nTuSunSheJi = 0, w.m_fTuSun_BT1 = plain.m_fQiangDi_B - 0.05f, w.m_fTuSun_BT = 0.03f;
  w.m_fTuSun_HT = 0.5f, w.m_fDiJi_Fai = 30, w.m_fTuSun_Kp = 1;
  CDTQ_JiSuan_XieHeBan j;
  int r = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, r);
  const size_t off = book.find("凸榫不起作用。\n    按无凸榫情况计算抗滑移。\n    滑移力= ");
  ASSERT_NE(off, std::string::npos) << book;
  const size_t turn = book.find("(二) 倾覆稳定性验算\n", off), base = book.find("(三) ", turn);
  ASSERT_NE(base, std::string::npos);
  EXPECT_NE(book.substr(off, turn - off).find("    滑动稳定方程验算："), std::string::npos);
  EXPECT_EQ(book.substr(turn, base - turn).find("稳定方程"), std::string::npos) << book.substr(turn, base - turn);
  EXPECT_NE(plain.m_fQingFuFC[0], 0);  // without a key the equation is formed
}

// On a slab the book names the friction first, then the slab the wall slides on, on a level and
// on an inclined base alike.
TEST(ReliefShelf, OnASlabTheFrictionLeadsTheSlidingSection) {
  wall_test::WorkFolder work;
  for (const float slope : {0.0f, 0.1f}) {
    SCOPED_TRACE(slope);
    CDTQ_XieHeBan w = Model();
    w.m_fBeiPo_Xia = 0.25f, w.m_fB_Ding = 1.2f, w.m_fJiDiPoLv = slope, w.m_nJiChuLeiXing = 1;
    CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
    s.m_fXuanTiaoChang = 0.8f, s.m_fGenBuGao = 0.6f, s.m_fDuanTouGao = 0.45f, s.m_fGama = 25;
    CDTQ_JiSuan_XieHeBan j;
    int r = 0;
    const std::string book = wall_test::CalculateBook(work, j, w, r);
    const size_t at = book.find("(一) 滑动稳定性验算\n");
    ASSERT_NE(at, std::string::npos) << j.m_strError.GetString();
    const std::string head = book.substr(at, book.find("滑移力= ", at) - at);
    const std::string mu = "    基底摩擦系数   = 0.500\n";
    EXPECT_EQ(head.find(mu + "    因墙下基础为钢筋混凝土底板，所以需要验算基础底面的滑移稳定性\n"),
              std::strlen("(一) 滑动稳定性验算\n"))
        << head;
    EXPECT_EQ(head.find(mu, head.find(mu) + 1), std::string::npos) << head;
  }
}

// With the seismic trace switch each seismic combination tells its terms in the message window.
// On a slab the general rules measure the mass's height from the slab's bottom, the highway rules
// from the wall's base.
TEST(ReliefShelf, TheSeismicTraceTellsTheMassAndItsHeight) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan w = Model();
  w.m_fBeiPo_Xia = 0.25f, w.m_fB_Ding = 1.2f;
  w.m_nHuanJing = 2, w.m_nLieDu = 3;
  w.m_DiZhen.SetD(3);
  auto traces = [](const CDTQ_XieHeBan& m, CDTQ_JiSuan_XieHeBan& c) {
    ClearMessageLog();
    EXPECT_EQ(wall_test::Calculate(c, m), 1) << c.m_strError.GetString();
    std::vector<std::string> lines;
    for (const JsMessage& l : MessageLog())
      if (l.level == 1 && std::string(l.text.GetString()).rfind("Gi = W+Wjc+Wtu = ", 0) == 0) lines.push_back(l.text.GetString());
    return lines;
  };
  CDTQ_JiSuan_XieHeBan quiet;
  EXPECT_TRUE(traces(w, quiet).empty());
  w.m_nDiZhenKaiGuan = 1;
  CDTQ_JiSuan_XieHeBan told;
  const std::vector<std::string> lines = traces(w, told);
  // Every force analysis of the seismic combination tells the same terms.
  ASSERT_FALSE(lines.empty());
  for (const std::string& l : lines) EXPECT_EQ(l, lines[0]);
  float W = 0, Wj = -1, Wt = 0, G = 0, hh = 0;
  ASSERT_EQ(std::sscanf(lines[0].c_str(), "Gi = W+Wjc+Wtu = %f+%f+%f = %f, hi = %f", &W, &Wj, &Wt, &G, &hh), 5) << lines[0];
  EXPECT_NEAR(W, told.m_fWq + told.m_fWb, 2e-3 * W);
  EXPECT_FLOAT_EQ(Wj, 0);
  EXPECT_NEAR(Wt, told.m_fW_Tu, 2e-3 * Wt);
  EXPECT_NEAR(G, W + Wt, 2e-3 * G);
  EXPECT_NEAR(hh, w.m_fH + told.m_fDiZhen_Yp, 2e-3);
  char tail[64];
  std::snprintf(tail, sizeof tail, "×%.3f×%.3f = %.3f", G, w.m_fDiZhenTiaoZheng, told.m_fDiZhen_Px);
  EXPECT_EQ(lines[0].substr(lines[0].size() - std::strlen(tail)), tail) << lines[0];
  w.m_nJiChuLeiXing = 1;
  CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
  s.m_fXuanTiaoChang = 0.8f, s.m_fGenBuGao = 0.6f, s.m_fDuanTouGao = 0.45f, s.m_fGama = 25;
  CDTQ_XieHeBan road = w;
  road.m_nBiaoZhun = BZ_GONGLU, road.m_nZuHeNum = 1;
  for (int i = 0; i < 9; ++i) road.m_ZuHe[0].m_fFenXiang[i] = 1, road.m_ZuHe[0].m_bCanYu[i] = 1;
  road.m_ZuHe[0].m_fZuHeXiShu = 1;
  road.IsGongLuKangZhen2013();
  for (const CDTQ_XieHeBan* m : {&w, &road}) {
    SCOPED_TRACE(m == &road ? "highway" : "general");
    CDTQ_JiSuan_XieHeBan c;
    const std::vector<std::string> t = traces(*m, c);
    ASSERT_FALSE(t.empty());
    float a[4], height = 0;
    ASSERT_EQ(std::sscanf(t.back().c_str(), "Gi = W+Wjc+Wtu = %f+%f+%f = %f, hi = %f", &a[0], &a[1], &a[2], &a[3], &height), 5);
    EXPECT_GT(a[1], 1);  // the slab shakes with the wall
    const float base = m == &road ? m->m_fH : m->m_fH + 0.6f;
    EXPECT_NEAR(height, base + c.m_fDiZhen_Yp, 2e-3);
  }
}

// The Rankine figure beside the relieved diagram is labelled with that diagram's resultant (the
// upper wall and the four parts below the shelf together, 10 m deep here) and its height above
// the diagram's bottom, not with the unrelieved pressure the engine found on its deeper back.
TEST(ReliefShelf, TheRankineFigureIsLabelledWithTheRelievedResultant) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan w = Model();
  w.SetFileName("xhb");
  CDTQ_JiSuan_XieHeBan j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  double E = j.m_fEx, M = j.m_fEx * (10 - 3 + j.m_fZy);
  for (const auto& t : j.m_TuYa_Xia) E += t.Ex, M += t.Ex * t.Zy;
  EXPECT_NEAR(j.m_fEa1, E, 1e-3 * E);
  EXPECT_NEAR(j.m_fZy1, M / E, 2e-3);
  EXPECT_LT(j.m_fEa1, j.m_TuYaLi_LangKen.m_fEa - 1);  // the shelf relieves the wall
  std::FILE* in = std::fopen(work.File("xhb_XHB_TYL1.DXF").c_str(), "rb");
  ASSERT_NE(in, nullptr);
  std::string dxf;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, in)) > 0;) dxf.append(buf, n);
  std::fclose(in);
  char ea[32], zy[32];
  std::snprintf(ea, sizeof ea, "%.3fkN", j.m_fEa1);
  std::snprintf(zy, sizeof zy, "%.3fm", j.m_fZy1);
  EXPECT_NE(dxf.find(ea), std::string::npos) << ea;
  EXPECT_NE(dxf.find(zy), std::string::npos) << zy;
}

// Steps and a pile cap, like a slab, shake with the wall they carry: their weight joins the mass,
// its height is measured from the block's bottom, and the book names the force as the whole wall's
// with its foundation.
TEST(ReliefShelf, EveryFoundationBlockShakesWithTheWall) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan w = Model();
  w.m_fBeiPo_Xia = 0.25f, w.m_fB_Ding = 1.2f;
  w.m_nHuanJing = 2, w.m_nLieDu = 3, w.m_nDiZhenKaiGuan = 1;
  w.m_DiZhen.SetD(3);
  for (const int kind : {1, 2, 4}) {
    SCOPED_TRACE(kind);
    CDTQ_XieHeBan m = w;
    m.m_nJiChuLeiXing = kind;
    CDTQJc_HNTDiBan& s = m.m_JcHNTDiBan;
    s.m_fXuanTiaoChang = 0.8f, s.m_fGenBuGao = 0.6f, s.m_fDuanTouGao = 0.45f, s.m_fGama = 25;
    CDTQJc_TaiJie& t = m.m_JcTaiJie;
    t.m_nJieShu = 2, t.m_fH[0] = 0.5f, t.m_fH[1] = 0.7f, t.m_fB[0] = 0.4f, t.m_fB[1] = 0.4f, t.m_fGama = 22;
    CDTQJc_MaoZhuang& p = m.m_JcMaoZhuang;
    p.m_fGao = 1.2f, p.m_fGama = 24;
    CDTQ_JiSuan_XieHeBan c;
    ClearMessageLog();
    int r = 0;
    const std::string book = wall_test::CalculateBook(work, c, m, r);
    ASSERT_EQ(r, 1) << c.m_strError.GetString();
    std::string last;
    for (const JsMessage& l : MessageLog())
      if (l.level == 1 && std::string(l.text.GetString()).rfind("Gi = W+Wjc+Wtu = ", 0) == 0) last = l.text.GetString();
    float W = 0, Wj = 0, Wt = 0, G = 0, hi = 0;
    ASSERT_EQ(std::sscanf(last.c_str(), "Gi = W+Wjc+Wtu = %f+%f+%f = %f, hi = %f", &W, &Wj, &Wt, &G, &hi), 5) << last;
    // The block as its own record measures it under the wall's base.
    float A = 0, xc = 0, yc = 0, gama = 0, depth = 0;
    if (kind == 1) s.GetJiHeCanShu(c.m_fQiangDi_B, A, xc, yc, 0), gama = 25, depth = 0.6f;
    if (kind == 2) t.GetJiHeCanShu(c.m_fQiangDi_B, A, xc, yc), gama = 22, depth = 1.2f;
    if (kind == 4) p.GetJiHeCanShu(c.m_fQiangDi_B, A, xc, yc), gama = 24, depth = 1.2f;
    ASSERT_GT(A, 0.1f);
    EXPECT_NEAR(Wj, A * gama, 2e-3 * A * gama);
    EXPECT_NEAR(G, W + Wj + Wt, 2e-3 * G);
    EXPECT_NEAR(hi, m.m_fH + depth + c.m_fDiZhen_Yp, 2e-3);
    EXPECT_NE(book.find("    全墙(包括基础)地震力="), std::string::npos);
    EXPECT_EQ(book.find("    全墙地震力="), std::string::npos);
  }
}

// The fill on the shelf is kept as the combination counts it: all of it, or nothing in a highway
// combination that leaves the fill out.
TEST(ReliefShelf, TheFillOnTheShelfIsKeptAsTheCombinationCountsIt) {
  wall_test::WorkFolder work;
  for (const int counted : {1, 0}) {
    CDTQ_XieHeBan w = Model();
    w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1, w.m_fZhongYaoXing = 1;
    CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
    for (int i = 0; i < 9; ++i) z.m_fFenXiang[i] = 1, z.m_bCanYu[i] = 1;
    z.m_bCanYu[1] = counted, z.m_fZuHeXiShu = 1;
    CDTQ_JiSuan_XieHeBan c;
    int r = 0;
    const std::string book = wall_test::CalculateBook(work, c, w, r);
    ASSERT_EQ(r, 1) << c.m_strError.GetString();
    // The book tells the fill whether or not the combination counts it.
    float told = 0, x = 0, y = 0;
    const size_t at = book.find("     卸荷板上填料重(包括超载) = ");
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(std::sscanf(book.c_str() + at, "     卸荷板上填料重(包括超载) = %f(kN) 重心坐标(%f,%f)", &told, &x, &y), 3);
    EXPECT_GT(told, 1.0f);
    EXPECT_NEAR(c.m_fW_Tu_Out, counted ? told : 0.0f, 2e-3f * told) << counted;
  }
}

// Under the railway rules the first combination leaves the trains off: its earth-pressure figure
// shows the wall as it stands without them, under the Rankine pressure as under Coulomb's.
TEST(ReliefShelf, TheUnloadedRailwayCaseIsDrawnWithoutItsTrains) {
  auto figure = [](int method, int trains) {
    wall_test::WorkFolder work;
    CDTQ_XieHeBan w = Model();
    w.m_nBiaoZhun = BZ_TIELU, w.m_nTuYaLiFangFa = method, w.m_PoXian[0].m_nTuZhuNum = trains;
    for (int i = 0; i < 2; ++i) {
      CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[i];
      t.m_nLeiXing = 0, t.m_nTieLu = 20, t.m_fJuLi = 0.5f + 6 * i, t.m_fB0 = 3.5f, t.m_fH0 = 2.0f;
    }
    w.SetFileName("xhb");
    CDTQ_JiSuan_XieHeBan j;
    EXPECT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
    EXPECT_NE(j.m_strGK[0].Find("无"), -1) << j.m_strGK[0].GetString();
    std::FILE* in = std::fopen(work.File("xhb_XHB_TYL1.DXF").c_str(), "rb");
    std::string dxf;
    if (!in) return dxf;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, in)) > 0;) dxf.append(buf, n);
    std::fclose(in);
    return dxf;
  };
  for (const int method : {0, 1, 2}) {
    const std::string bare = figure(method, 0), loaded = figure(method, 2);
    ASSERT_FALSE(bare.empty()) << method;
    EXPECT_TRUE(loaded == bare) << method << ": " << loaded.size() << " against " << bare.size() << " bytes";
  }
}

// The sliding check's lines the report repeats: the slab the wall slides on, the base's components
// on an inclined base, and the failures it marks in its own mark-up, set apart by blank lines.
TEST(ReliefShelf, TheReportRepeatsTheSlidingLinesOfTheBaseAndMarksItsFailures) {
  struct Case {
    const char* what;
    std::function<void(CDTQ_XieHeBan&)> set;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"slab on an inclined base",
       [](CDTQ_XieHeBan& w) {
         w.m_fBeiPo_Xia = 0.25f, w.m_fB_Ding = 1.2f, w.m_fJiDiPoLv = 0.1f, w.m_nJiChuLeiXing = 1;
         CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
         s.m_fXuanTiaoChang = 0.8f, s.m_fGenBuGao = 0.6f, s.m_fDuanTouGao = 0.45f, s.m_fGama = 25;
       },
       {"    因墙下基础为钢筋混凝土底板，所以需要验算基础底面的滑移稳定性\n", "    基础截面积 = ", "    Wn = ",
        "(kN)  Wt = "}},
      {"railway standard, a passive force in front of an inclined base",
       [](CDTQ_XieHeBan& w) {
         w.m_nBiaoZhun = BZ_TIELU, w.m_fJiDiPoLv = 0.1f, w.m_nWaiLiNum = 1;
         w.m_WaiLi[0].m_fP = 30, w.m_WaiLi[0].m_fJiao = 0, w.m_WaiLi[0].m_fX = -1, w.m_WaiLi[0].m_fY = -9.5f;
         w.m_WaiLi[0].m_bBeiDong = 1;
       },
       {"(kN) Wt = ", "    Epn = "}},
      {"the soil plane below an inclined base slides",
       [](CDTQ_XieHeBan& w) { w = OnASlipperySoilPlane(); },
       {"\n    \x01" "06地基土层水平向: 滑移验算不满足: Kc2 = "}},
      {"face water deeper than the back's",
       [](CDTQ_XieHeBan& w) {
         // Water up to the top in front and dry behind pushes the wall into its fill.
         w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Wai = 0, w.m_fShuiWei_Nei = -w.m_fH - 1;
         w.m_fFuLiXiShu = 1, w.m_fTianTu_GamaF = 10;
       },
       {"\n    \x01" "06滑移力为负值，不计算抗滑移稳定安全系数！~\n\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wall_test::WorkFolder work;
    CDTQ_XieHeBan w = Model();
    c.set(w);
    CDTQ_JiSuan_XieHeBan j;
    RecordedReport report;
    j.m_pRTF = &report;
    int r = 0;
    const std::string book = wall_test::CalculateBook(work, j, w, r);
    ASSERT_EQ(r, 1) << j.m_strError.GetString();
    for (const std::string& l : c.lines) EXPECT_NE(report.text.find(l), std::string::npos) << l << "\n" << report.text;
  }
}

// On an inclined base the wall may hold on its base and still slide with the soil wedge below it:
// the combination's sliding verdict is the base's, the soil plane's failure fails the calculation.
TEST(ReliefShelf, TheSoilPlaneBelowAnInclinedBaseFailsOnItsOwn) {
  wall_test::WorkFolder work;
  CDTQ_JiSuan_XieHeBan j;
  ASSERT_EQ(wall_test::Calculate(j, OnASlipperySoilPlane()), 1) << j.m_strError.GetString();
  ASSERT_GT(j.m_nGK, 0);
  for (int k = 0; k < j.m_nGK; ++k) {
    const float req = G_DTQ_Option.m_fValue[0];  // [Kc] of the general code's ordinary combination
    ASSERT_GT(j.m_fHuaYi_ZuHe[2][k], req) << k;
    ASSERT_LE(j.m_fHuaYi_DiJiTu_ZuHe[2][k], req) << k;
    EXPECT_EQ(j.m_bHuaYi_GK[k], 1) << k;
  }
  EXPECT_EQ(j.m_bWenDingOK, 0);
  EXPECT_EQ(j.m_bAllOK, 0);
}

// On anchor piles an uplift beyond the weights is first offset by what the added loads press down
// with; only what is left is kept from going below nothing. Wall 100 kN, friction 0.5, no anchor
// rows and a weightless cap, a load straight down at the toe.
TEST(ReliefShelf, OnAnchorPilesTheAddedLoadsOffsetTheUpliftBeforeTheFloor) {
  struct Case {
    float uplift, down, R;
  };
  const Case cases[] = {
      {0, 50, (100 + 50) * 0.5f},     // dry: the load adds its friction
      {200, 50, 0},                   // the water still lifts more than both weigh
      {200, 300, (100 - 200 + 300) * 0.5f},  // the load outweighs the water's excess
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uplift);
    SCOPED_TRACE(c.down);
    CDTQ_XieHeBan w = Model();
    w.m_nJiChuLeiXing = 4, w.m_JcMaoZhuang.m_nPaiShu = 0, w.m_JcMaoZhuang.m_fGama = 0;
    w.m_nWaiLiNum = 1;
    w.m_WaiLi[0].m_fX = 0, w.m_WaiLi[0].m_fY = -w.m_fH, w.m_WaiLi[0].m_fP = c.down, w.m_WaiLi[0].m_fJiao = 270;
    CDTQ_JiSuan_XieHeBan j;
    j.m_nCurGK = 0, j.m_fKc = 1.3f;
    j.m_fQiangShen_W = 100, j.m_fW_Tu = j.m_fW_Tu2 = 0, j.m_Quan.Ey = 0, j.m_Quan.Ex = 20, j.m_fDiZhen_Px = 0;
    j.m_ShuiDi[kPy] = c.uplift;
    j.HuaYi_MaoZhuang(&w, 0.5f);
    EXPECT_NEAR(j.m_fHuaYi_ZuHe[1][0], c.R, 1e-3f);
  }
}

// Under the highway rules the combination's record keeps the factor's verdict; a failed sliding
// equation fails the check and the calculation on its own.
TEST(ReliefShelf, AFailedSlidingEquationLeavesTheFactorsVerdictOnRecord) {
  wall_test::WorkFolder work;
  // A rough base the factor passes on, and the first combination's earth pressure factored twice
  // over in the equation.
  CDTQ_XieHeBan w = Model();
  w.m_nBiaoZhun = BZ_GONGLU, w.m_fJiDiMoCa = 1.0f;
  CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
  for (int i = 0; i < 9; ++i) z.m_fFenXiang[i] = 1, z.m_bCanYu[i] = 1;
  z.m_fFenXiang[4] = 2, z.m_fZuHeXiShu = 1;
  CDTQ_JiSuan_XieHeBan j;
  CDTQ_XieHeBan run = w;
  ASSERT_EQ(j.JiSuan(&run), 1) << j.m_strError.GetString();
  ASSERT_GT(j.m_nGK, 0);
  ASSERT_GT(j.m_fHuaYi_ZuHe[2][0], run.m_ZuHe[0].m_fXiShuA);
  ASSERT_LE(j.m_fHuaYiFC[0], 0);
  EXPECT_EQ(j.m_bHuaYi_GK[0], 1);
  EXPECT_EQ(j.m_bWenDingOK, 0);
}

namespace {
// A railway wall under two trains near it (four combinations) whose vertical upper back is too
// steep for them: with the switch set it is sized by its upper back slope.
CDTQ_XieHeBan UnderTrains() {
  CDTQ_XieHeBan w;
  w.m_nBiaoZhun = BZ_TIELU;
  w.m_nHuanJing = 0, w.m_nJiChuLeiXing = 0, w.m_nTuYaLiFangFa = 1;
  w.m_fPoQiShiJuLi = 0, w.m_bPoQiQiangBei = 0;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 30, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 2;
  for (int i = 0; i < 2; ++i) {
    CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[i];
    t.m_nLeiXing = 0, t.m_nTieLu = 20, t.m_fJuLi = 0.5f + 6 * i, t.m_fB0 = 3.5f, t.m_fH0 = 2.0f;
  }
  w.m_nSheJiTiaoZheng = 1, w.m_fB_Ding = 1.5f, w.m_fChengZaiLi = 500, w.m_fBeiPo_Shang = 0, w.m_fXieHeBanChang = 0.8f;
  // Records the calculation has not touched yet.
  for (CDTQ_HeZaiZuHe& z : w.m_ZuHe) z.m_fXiShuA = 9;
  w.SetFileName("xhb");
  return w;
}

// The model as the program saves it.
std::string Saved(CDTQ_XieHeBan w) {
  std::string s;
  if (FILE* f = std::tmpfile()) {
    w.WriteFile(f);
    std::rewind(f);
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) s.append(buf, n);
    std::fclose(f);
  }
  return s;
}

size_t CountOf(const std::string& t, const std::string& what) {
  size_t n = 0;
  for (size_t p = t.find(what); p != std::string::npos; p = t.find(what, p + what.size())) ++n;
  return n;
}
}  // namespace

// A run that returns 1 leaves in the caller's model the combination records of its preparations
// and, with the switch set, the section it designed; nothing else of its working copies (toe steps
// the wall does not have are kept as given).
TEST(ReliefShelfEntry, ASuccessfulRunLeavesTheRecordsAndTheDesignedSectionInTheCallersModel) {
  for (const int design : {0, 1}) {
    SCOPED_TRACE(design);
    wall_test::WorkFolder work;
    CDTQ_XieHeBan w = UnderTrains();
    w.m_nJiSuanMuBiao = design, w.m_bTaiJie = 0, w.m_fB2 = 0.3f, w.m_fH2 = 0.45f;
    const CDTQ_XieHeBan given = w;
    CDTQ_JiSuan_XieHeBan j;
    ASSERT_EQ(j.JiSuan(&w), 1) << j.m_strError.GetString();
    EXPECT_EQ(j.m_pDTQ, &w);
    ASSERT_EQ(j.m_nGK, 4);
    EXPECT_EQ(w.m_nZuHeNum, 4);
    for (int k = 0; k < 4; ++k) {
      EXPECT_STREQ(w.m_ZuHe[k].m_strZuHeMing.GetString(), j.m_strGK[k].GetString()) << k;
      // The railway's sliding factor of main forces, 1.1 under an earthquake.
      EXPECT_FLOAT_EQ(w.m_ZuHe[k].m_fXiShuA, j.m_nCode[k] >= 4 ? 1.1f : 1.3f) << k;
    }
    EXPECT_FLOAT_EQ(w.m_fXieHeBanChang, given.m_fXieHeBanChang);
    if (design) {
      EXPECT_GT(w.m_fBeiPo_Shang, 0.0f);
      EXPECT_FLOAT_EQ(w.m_fBeiPo_Shang, j.m_fSheJi_V);
      EXPECT_FLOAT_EQ(w.m_fB1, j.m_fSheJi_B1);
      EXPECT_FLOAT_EQ(w.m_fH1, j.m_fSheJi_H1);
      EXPECT_EQ(w.m_fB2, 0);  // the start section has no toe steps
    } else {
      EXPECT_FLOAT_EQ(w.m_fBeiPo_Shang, given.m_fBeiPo_Shang);
      EXPECT_FLOAT_EQ(w.m_fB2, 0.3f);
      EXPECT_FLOAT_EQ(w.m_fH2, 0.45f);
    }
    EXPECT_EQ(w.m_nJiSuanMuBiao, design);
  }
}

// A run that returns 0 — refused input or a failed design — leaves the caller's model as it was
// given, records and dimensions alike, and writes no book.
TEST(ReliefShelfEntry, ARunThatReturnsNothingLeavesTheCallersModelAsGiven) {
  struct Row {
    const char* what;
    std::function<void(CDTQ_XieHeBan&)> set;
  } rows[] = {
      {"a design that fails: the key to be sized", [](CDTQ_XieHeBan& w) {
         w.m_nJiSuanMuBiao = 1, w.m_bTuSun = 1, w.m_nTuSunSheJi = 1, w.m_fJiDiPoLv = 0;
         w.m_fTuSun_BT1 = w.m_fTuSun_BT = w.m_fTuSun_HT = 0.5f;
       }},
      {"a wall no higher than its upper wall", [](CDTQ_XieHeBan& w) { w.m_nJiSuanMuBiao = 1, w.m_fH = w.m_fH_Shang; }},
      {"no combination to calculate", [](CDTQ_XieHeBan& w) {
         w.m_nJiSuanMuBiao = 1, w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 0;
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    wall_test::WorkFolder work;
    CDTQ_XieHeBan w = UnderTrains();
    r.set(w);
    const CDTQ_XieHeBan given = w;
    CDTQ_JiSuan_XieHeBan j;
    EXPECT_EQ(j.JiSuan(&w), 0);
    EXPECT_FALSE(j.m_strError.IsEmpty());
    EXPECT_EQ(Saved(w), Saved(given));
    EXPECT_EQ(w.m_nZuHeNum, given.m_nZuHeNum);
    for (int k = 0; k < CDTQ_Base::kMaxZuHe; ++k) EXPECT_EQ(w.m_ZuHe[k].m_fXiShuA, 9) << k;
    EXPECT_EQ(w.m_fBeiPo_Shang, given.m_fBeiPo_Shang);
    EXPECT_EQ(w.m_fB1, given.m_fB1);
    EXPECT_FALSE(std::filesystem::exists(work.File("xhb_XHB.RTF")));
  }
}

// The closing part writes only to a stream; after a run it heads the governing results.
TEST(ReliefShelfEntry, TheClosingPartNeedsAStream) {
  wall_test::WorkFolder work;
  CDTQ_JiSuan_XieHeBan j;
  EXPECT_EQ(j.Out_Result_Worst(nullptr), 0);
  CDTQ_XieHeBan w = Model();
  w.SetFileName("xhb");
  ASSERT_EQ(j.JiSuan(&w), 1) << j.m_strError.GetString();
  EXPECT_EQ(j.Out_Result_Worst(nullptr), 0);
  const std::string path = work.File("worst.txt");
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(j.Out_Result_Worst(f), 1);
  std::fclose(f);
  const std::string text = enc::GbkToUtf8(wall_test::ReadBytes(path));
  EXPECT_NE(text.find("    各组合最不利结果\n"), std::string::npos);
  EXPECT_NE(text.find("卸荷板"), std::string::npos);
}

// With the switch set the design runs once and the report pass then checks the designed section
// once per combination: the design tells each of its three levels once, and from the first
// combination on the book is the very book of the designed wall checked with the switch off.
TEST(ReliefShelfEntry, TheReportPassChecksTheDesignedSectionOnce) {
  std::string designed, checked;
  CDTQ_XieHeBan d;
  {
    wall_test::WorkFolder work;
    CDTQ_XieHeBan w = UnderTrains();
    w.m_nJiSuanMuBiao = 1;
    CDTQ_JiSuan_XieHeBan j;
    ClearMessageLog();
    ASSERT_EQ(j.JiSuan(&w), 1) << j.m_strError.GetString();
    size_t passed = 0;
    for (const JsMessage& m : MessageLog())
      if (std::string(m.text.GetString()).find(",验算满足 !") != std::string::npos) ++passed;
    EXPECT_EQ(passed, 3u);
    EXPECT_FALSE(wall_test::LogHas("自动设计截面失败"));
    designed = wall_test::RtfPlain(wall_test::ReadBytes(work.File("xhb_XHB.RTF")));
    d = w;
  }
  {
    wall_test::WorkFolder work;
    d.m_nJiSuanMuBiao = 0;
    CDTQ_JiSuan_XieHeBan j;
    ClearMessageLog();
    ASSERT_EQ(j.JiSuan(&d), 1) << j.m_strError.GetString();
    EXPECT_FALSE(wall_test::LogHas(",验算满足 !"));
    checked = wall_test::RtfPlain(wall_test::ReadBytes(work.File("xhb_XHB.RTF")));
  }
  ClearMessageLog();
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(CountOf(designed, "第 " + std::to_string(k) + " 种情况:"), 1u) << k;
  EXPECT_EQ(CountOf(designed, "(一) 滑动稳定性验算"), 4u);
  const size_t a = designed.find("第 1 种情况"), b = checked.find("第 1 种情况");
  ASSERT_NE(a, std::string::npos);
  ASSERT_NE(b, std::string::npos);
  EXPECT_EQ(suite_test::WithoutTimeStamps(designed.substr(a)), suite_test::WithoutTimeStamps(checked.substr(b)));
}

// The design's named steps act on the model under calculation: the start section by the
// foundation, and after a failed attempt the dimension of each failing check, told in one line.
TEST(ReliefShelfEntry, TheDesignStepsActOnTheModelUnderCalculation) {
  struct Row {
    const char* name;
    int kind, steps, target;
    bool huaYi, qingFu, diJi, jiChu, jieMian, sun, jian;
    float shelf, slope, b1, toe, key, root;  // growth at the first level's step of 1 m
    const char* told;
  } rows[] = {
      {"sliding and overturning on its toe step", 0, 1, 0, false, false, true, true, true, true, true, 1, 0, 0.6f, 0, 0, 0,
       "台宽=0.500(台阶0.200,0.300) 滑移,倾覆,验算不满足 !"},
      {"overturning and sections without steps", 0, 0, 0, true, false, true, true, false, true, true, 2, 0, 0, 0, 0, 0,
       "台宽=0.500 倾覆,截面,验算不满足 !"},
      {"foundation soil and key on a slab", 1, 0, 0, true, true, false, false, true, false, true, 0, 0, 0, 1, 1, 0,
       "台宽=0.500 地基,基础,验算不满足 !"},
      {"the slab's shear", 1, 0, 0, true, true, true, false, true, true, false, 0, 0, 0, 0, 0, 1,
       "台宽=0.500 基础,验算不满足 !"},
      {"on piles the foundation changes nothing", 4, 0, 0, true, true, true, false, true, false, false, 0, 0, 0, 0, 0, 0,
       "台宽=0.500 基础,验算不满足 !"},
      {"sliding by the upper back slope", 0, 0, 1, false, true, true, true, true, true, true, 0, 0.1f, 0, 0, 0, 0,
       "上墙坡度=0.200 滑移,验算不满足 !"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDTQ_XieHeBan w = Model();
    w.m_nJiChuLeiXing = r.kind, w.m_bTaiJie = r.steps, w.m_fH = 8, w.m_fH_Shang = 4, w.m_nSheJiTiaoZheng = r.target;
    w.m_fB1 = r.steps ? 0.2f : 0, w.m_fH1 = 1.5f * w.m_fB1, w.m_fXieHeBanChang = 0.5f, w.m_fBeiPo_Shang = 0.2f;
    CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
    s.m_fXuanTiaoChang = 0.3f, s.m_fGenBuGao = 0.35f, s.m_fDuanTouGao = 0.3f, s.m_fSunTouKuan = s.m_fSunTouGao = 0.1f;
    const CDTQ_XieHeBan before = w;
    CDTQ_JiSuan_XieHeBan j;
    j.m_pDTQ = &w, j.m_fBuChang = 100;
    j.m_bOK_HuaYi = r.huaYi, j.m_bOK_QingFu = r.qingFu, j.m_bOK_DiJi = r.diJi, j.m_bOK_JiChu = r.jiChu;
    j.m_bOK_JieMian = r.jieMian, j.m_bDiBan_TuSun = r.sun, j.m_bDiBan_JianYingLi = r.jian;
    ClearMessageLog();
    EXPECT_EQ(j.Reset_ChiCun(), 1);
    ASSERT_FALSE(MessageLog().empty());
    EXPECT_STREQ(MessageLog().back().text.GetString(), r.told);
    EXPECT_NEAR(w.m_fXieHeBanChang - before.m_fXieHeBanChang, r.shelf, 1e-5f);
    EXPECT_NEAR(w.m_fBeiPo_Shang - before.m_fBeiPo_Shang, r.slope, 1e-5f);
    EXPECT_NEAR(w.m_fB1 - before.m_fB1, r.b1, 1e-5f);
    EXPECT_NEAR(w.m_fH1, 1.5f * w.m_fB1, 1e-5f);
    EXPECT_NEAR(s.m_fXuanTiaoChang - before.m_JcHNTDiBan.m_fXuanTiaoChang, r.toe, 1e-5f);
    EXPECT_NEAR(s.m_fSunTouKuan - before.m_JcHNTDiBan.m_fSunTouKuan, r.key, 1e-5f);
    EXPECT_FLOAT_EQ(s.m_fSunTouGao, s.m_fSunTouKuan);
    EXPECT_NEAR(s.m_fGenBuGao - before.m_JcHNTDiBan.m_fGenBuGao, r.root, 1e-5f);
    EXPECT_NEAR(s.m_fDuanTouGao - before.m_JcHNTDiBan.m_fDuanTouGao, r.root, 1e-5f);
    // The start section: nothing of the design variable, no toe steps, the least slab.
    EXPECT_EQ(j.Ini_JieMian(), 1);
    EXPECT_EQ(r.target ? w.m_fBeiPo_Shang : w.m_fXieHeBanChang, 0);
    EXPECT_EQ(w.m_fB1 + w.m_fH1 + w.m_fB2 + w.m_fH2, 0);
    if (r.kind == 1) {
      EXPECT_FLOAT_EQ(s.m_fXuanTiaoChang, 0.3f);
      EXPECT_FLOAT_EQ(s.m_fGenBuGao, 0.35f);
      EXPECT_FLOAT_EQ(s.m_fDuanTouGao, 0.3f);
      EXPECT_FLOAT_EQ(s.m_fSunTouKuan, 0.1f);
      EXPECT_FLOAT_EQ(s.m_fSunTouGao, 0.1f);
    }
    ClearMessageLog();
    EXPECT_EQ(j.Tell_ManZu(), 1);
    ASSERT_FALSE(MessageLog().empty());
    // The prefix of a failed attempt's line, its blank included.
    const std::string passed = std::string(r.target ? "上墙坡度=0.000" : "台宽=0.000") +
                               (r.kind == 0 && r.steps ? "(台阶0.000,0.000)" : "") + " ,验算满足 !";
    EXPECT_EQ(std::string(MessageLog().back().text.GetString()), passed);
  }
  ClearMessageLog();
}

// The wall is checked as it can stand: a key asked to be sized by a wall whose slab carries no
// key leaves the slab wall's checks whole, while on its own footing the key's sizing ends each
// combination with the sliding.
TEST(ReliefShelfEntry, AKeyTheFoundationCannotCarryIsNotSized) {
  struct Row {
    int kind;
    bool sized;
  } rows[] = {{0, true}, {1, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.kind);
    wall_test::WorkFolder work;
    CDTQ_XieHeBan w = Model();
    w.m_nJiChuLeiXing = r.kind, w.m_bTuSun = 1, w.m_nTuSunSheJi = 1;
    w.m_fTuSun_BT1 = w.m_fTuSun_BT = w.m_fTuSun_HT = 0.5f;
    CDTQ_JiSuan_XieHeBan j;
    int ok = 0;
    const std::string text = wall_test::CalculateBook(work, j, w, ok);
    ASSERT_EQ(ok, 1) << j.m_strError.GetString();
    EXPECT_NE(text.find("(一) 滑动稳定性验算"), std::string::npos);
    EXPECT_EQ(text.find("(五) 上墙截面强度验算") == std::string::npos, r.sized);
    EXPECT_EQ(text.find("卸荷板配筋计算") == std::string::npos, r.sized);
  }
}

namespace {
// Every file of the work folder and its bytes.
std::map<std::string, std::string> FolderFiles(const wall_test::WorkFolder& work) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(work.Folder()))
    files[e.path().filename().string()] = wall_test::ReadBytes(e.path().string());
  return files;
}

// The relief-shelf wall whose base section is checked with the thrust of the wall above it alone,
// so that each combination's drawing has a second row; named "xhb".
CDTQ_XieHeBan WithASecondRow() {
  CDTQ_XieHeBan w = Model();
  w.m_nTuYaLiFenBu = 1;
  w.SetFileName("xhb");
  return w;
}
}  // namespace

// The combinations' drawings are the calculation's own report: a check of the object called on
// its own after the run draws nothing over them, and a run whose book cannot be written still
// draws every row of them.
TEST(ReliefShelfSequence, OnlyTheRunsReportPassDrawsAndItDrawsEveryRow) {
  std::string withBook;
  {
    wall_test::WorkFolder work;
    CDTQ_XieHeBan w = WithASecondRow();
    w.m_bZTWD = 1;
    CDTQ_JiSuan_XieHeBan j;
    ASSERT_EQ(j.JiSuan(&w), 1) << j.m_strError.GetString();
    const auto before = FolderFiles(work);
    ASSERT_EQ(before.count(w.m_strResultDxf[1].GetString()), 1u);
    ASSERT_EQ(before.count("xhb_XHB_ZTWD0.DXF"), 1u);
    withBook = before.at(w.m_strResultDxf[1].GetString());
    ASSERT_NE(withBook.find(enc::Utf8ToGbk("墙底面以上的土压力")), std::string::npos);
    for (const int design : {0, 1}) {
      SCOPED_TRACE(design);
      j.m_nCurGK = 0;
      j.YanSuan(j.m_nCode[0], design);
      EXPECT_TRUE(FolderFiles(work) == before);
    }
  }
  {
    wall_test::WorkFolder work;
    CDTQ_XieHeBan w = WithASecondRow();
    w.m_bZTWD = 1;
    w.m_strResultRtf[0] = "book/xhb_XHB.RTF";
    CDTQ_JiSuan_XieHeBan j;
    ASSERT_EQ(j.JiSuan(&w), 1) << j.m_strError.GetString();
    EXPECT_TRUE(wall_test::ReadBytes(work.File(w.m_strResultDxf[1].GetString())) == withBook);
  }
}

// After the foundation step a full check leaves the foundation's flag satisfied, as the design
// attempts read it only when they stopped there; a design attempt stops at the failing slab with
// the later flags still satisfied.
TEST(ReliefShelfSequence, TheFoundationsFlagIsClearedOnlyWhereTheAttemptStops) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan w = Model();
  // A rough base holds the wall; the slab's 2 m toe is too thin for its shear.
  w.m_nJiChuLeiXing = 1, w.m_fJiDiMoCa = 1.2f;
  CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
  s.m_fXuanTiaoChang = 2, s.m_fGenBuGao = s.m_fDuanTouGao = 0.3f, s.m_fSunTouKuan = s.m_fSunTouGao = 0;
  w.SetFileName("xhb");
  CDTQ_JiSuan_XieHeBan j;
  ASSERT_EQ(j.JiSuan(&w), 1) << j.m_strError.GetString();
  j.m_nCurGK = 0;
  EXPECT_EQ(j.YanSuan(j.m_nCode[0], 1), 0);
  ASSERT_EQ(j.m_bOK_JiChu, 0);
  EXPECT_EQ(j.m_bOK_HuaYi && j.m_bOK_QingFu && j.m_bOK_DiJi && j.m_bOK_JieMian, 1);
  EXPECT_EQ(j.YanSuan(j.m_nCode[0], 0), 1);
  EXPECT_EQ(j.m_bOK_JiChu, 1);
}

// The start section belongs to the first combination identifier: a design called for another one
// starts from the section it is given (its second toe step is never designed, so it stays).
TEST(ReliefShelfSequence, OnlyTheFirstIdentifierStartsFromTheLeastSection) {
  struct Row {
    int id;
    float b2;
  } rows[] = {{0, 0.0f}, {1, 0.3f}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    wall_test::WorkFolder work;
    CDTQ_XieHeBan w = Model();
    w.m_bTaiJie = 1, w.m_fB1 = 0.2f, w.m_fH1 = 0.3f, w.m_fB2 = 0.3f, w.m_fH2 = 0.45f;
    w.SetFileName("xhb");
    CDTQ_JiSuan_XieHeBan j;
    ASSERT_EQ(j.ZiDongSheJi(&w), 1) << j.m_strError.GetString();
    ASSERT_FLOAT_EQ(w.m_fB2, 0.3f);
    w.m_nJiSuanMuBiao = 1;
    j.m_nCurGK = 0;
    ClearMessageLog();
    j.JiSuan_OneZuhe(r.id, 0);
    EXPECT_TRUE(wall_test::LogHas(std::string(41, '=').c_str()));
    EXPECT_FLOAT_EQ(w.m_fB2, r.b2);
    EXPECT_FLOAT_EQ(w.m_fH2, 1.5f * r.b2);
  }
  ClearMessageLog();
}

// The shelf's pressure line of a Rankine calculation and the relieved lower wall it leaves in the
// kept table: from nothing at the shelf end's underside (3.3 m) to (k0 − k2)·Ka·γ on the φ line
// (4.5702 m), a water level between adding its point, on to the engine's pressure at the
// 45° + φ/2 line; a root below that line keeps the engine's whole pressure from the shelf end.
TEST(ReliefShelf, TheShelfsPressureLineAndTheLowerWallItRelieves) {
  wall_test::WorkFolder work;
  const double Ka = 1.0 / 3, k0 = -3.3, k2 = -4.5702, k3 = -7.1105;
  struct Case {
    const char* what;
    float level;  // back water level (y), or above 50 for a dry site
    std::vector<double> y, q;
  };
  const double qw = (k0 - -4.0) * Ka * 18;
  const Case cases[] = {
      {"dry", 99, {k0, k2, k2, k3}, {0, (k0 - k2) * Ka * 18, (k0 - k2) * Ka * 18, -k3 * Ka * 18}},
      {"water at 4 m", -4, {k0, -4, k2, k3}, {0, qw, qw + (-4 - k2) * Ka * 10, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CDTQ_XieHeBan w = Model();
    if (c.level < 50) {
      w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = w.m_fShuiWei_Wai = c.level;
    }
    w.m_fTianTu_GamaF = 10;
    CDTQ_JiSuan_XieHeBan j;
    j.Set_FenXiangXiShu(&w, 0);
    ASSERT_EQ(j.LiXi_JiSuan(&w, nullptr), 1);
    ASSERT_EQ(j.Cal_TYL_LangKen(&w), 1) << j.m_strError.GetString();
    CArray<float, float> keys;
    ASSERT_EQ(CDTQ_JiSuan_XieHeBan::GetKeyPt(&w, keys), 1);
    float y[4], q[4];
    ASSERT_EQ(j.Js_TYL_XieHeDuan(&w, y, q, keys), 1);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(y[i], c.y[i], 1e-3) << i;
      if (i < 3) {
        EXPECT_NEAR(q[i], c.q[i], 1e-2) << i;
      }
    }
    if (c.level > 50) {
      EXPECT_NEAR(q[3], c.q[3], 0.05);
    }
    // The lower wall goes after what the table holds: the root's point first, the polyline's
    // points below it, the engine's pressure from the 45° + φ/2 line to the heel.
    j.m_nTYL_FenBu = 1, j.m_fTYL_FenBu[0][0] = 1, j.m_fTYL_FenBu[1][0] = j.m_fTYL_FenBu[2][0] = 0;
    ASSERT_EQ(j.Get_TYL_XiaQiang(&w, y, q, keys), 1);
    ASSERT_GE(j.m_nTYL_FenBu, 4);
    EXPECT_FLOAT_EQ(j.m_fTYL_FenBu[0][0], 1);
    EXPECT_NEAR(j.m_fTYL_FenBu[0][1], 3.5, 1e-4);
    EXPECT_NEAR(j.m_fTYL_FenBu[1][1], (3.5 - 3.3) * Ka * 18, 1e-2);
    const int n = j.m_nTYL_FenBu;
    EXPECT_NEAR(j.m_fTYL_FenBu[0][n - 1], 10, 1e-4);
    const int w1 = c.level < 50 ? 1 : 0;  // the water's point
    if (w1) {
      EXPECT_NEAR(j.m_fTYL_FenBu[0][2], 4, 1e-4);
    }
    EXPECT_NEAR(j.m_fTYL_FenBu[0][2 + w1], -k2, 1e-3);
    EXPECT_NEAR(j.m_fTYL_FenBu[1][2 + w1], q[2], 1e-3);
    EXPECT_NEAR(j.m_fTYL_FenBu[0][3 + w1], -k3, 1e-3);
  }
  // The root below the 45° + φ/2 line: the engine's pressure from the shelf end to the heel, the
  // shelf end's depth starting it again after what the table held.
  CDTQ_XieHeBan w = Model();
  w.m_fXieHeBanChang = 0.2f, w.m_fBan_h2 = 1.0f;
  CDTQ_JiSuan_XieHeBan j;
  j.Set_FenXiangXiShu(&w, 0);
  ASSERT_EQ(j.LiXi_JiSuan(&w, nullptr), 1);
  ASSERT_EQ(j.Cal_TYL_LangKen(&w), 1) << j.m_strError.GetString();
  CArray<float, float> keys;
  ASSERT_EQ(CDTQ_JiSuan_XieHeBan::GetKeyPt(&w, keys), 1);
  ASSERT_LT(keys[1], keys[3]);
  float y[4], q[4];
  j.Js_TYL_XieHeDuan(&w, y, q, keys);
  j.m_nTYL_FenBu = 0;
  ASSERT_EQ(j.Get_TYL_XiaQiang(&w, y, q, keys), 1);
  ASSERT_GE(j.m_nTYL_FenBu, 2);
  EXPECT_NEAR(j.m_fTYL_FenBu[0][0], -keys[0], 1e-4);
  EXPECT_NEAR(j.m_fTYL_FenBu[1][0], -keys[0] * Ka * 18, 1e-2);
  EXPECT_NEAR(j.m_fTYL_FenBu[0][j.m_nTYL_FenBu - 1], 10, 1e-4);
  EXPECT_NEAR(j.m_fTYL_FenBu[1][j.m_nTYL_FenBu - 1], 10 * Ka * 18, 1e-2);
}

// Layered fill becomes one soil averaged by thickness down to the lowest corner (the heel, 10 m;
// the last layer reaches on below its given thickness), each layer's at-rest coefficient taken
// by its own rule from its effective friction angle. A single soil is left as it is.
TEST(ReliefShelf, TheAveragedSoilCarriesEachLayersOwnAtRestCoefficient) {
  CDTQ_XieHeBan w = Model();
  w.m_bFenCengTianTu = 1, w.m_nTuCengNum = 3;
  struct {
    float hou, c, fai, gama, gamaF, faiE;
    int rule;
    float k0;
  } lay[3] = {{2, 5, 30, 18, 9, 30, 0, 0}, {2, 10, 32, 19, 10, 28, 2, 0.6f}, {1, 0, 36, 20, 11, 25, 1, 0}};
  for (int i = 0; i < 3; ++i) {
    CDTQ_TuCeng& t = w.m_TuCeng[i];
    t.m_fHou = lay[i].hou, t.m_fC = lay[i].c, t.m_fFai = lay[i].fai, t.m_fGama = lay[i].gama;
    t.m_fGamaF = lay[i].gamaF, t.m_fFaiYouXiao = lay[i].faiE, t.m_nK0 = lay[i].rule, t.m_fK0 = lay[i].k0;
  }
  CDTQ_JiSuan_XieHeBan j;
  ASSERT_EQ(j.GetAveParaTuCeng(&w), 1);
  const double s = kPi / 180, K0 = (2 * (1 - std::sin(30 * s)) + 2 * 0.6 + 6 * (0.95 - std::sin(25 * s))) / 10;
  EXPECT_EQ(w.m_bFenCengTianTu, 0);
  EXPECT_NEAR(w.m_fTianTu_C, (2 * 5 + 2 * 10) / 10.0, 1e-4);
  EXPECT_NEAR(w.m_fTianTu_Fai, (2 * 30 + 2 * 32 + 6 * 36) / 10.0, 1e-4);
  EXPECT_NEAR(w.m_fTianTu_Gama, (2 * 18 + 2 * 19 + 6 * 20) / 10.0, 1e-4);
  EXPECT_NEAR(w.m_fTianTu_GamaF, (2 * 9 + 2 * 10 + 6 * 11) / 10.0, 1e-4);
  EXPECT_NEAR(w.m_TuCeng[0].m_fFai, w.m_fTianTu_Fai, 1e-5);
  EXPECT_NEAR(w.m_TuCeng[0].m_fGama, w.m_fTianTu_Gama, 1e-5);
  EXPECT_EQ(w.m_TuCeng[0].m_nK0, 2);
  EXPECT_NEAR(w.m_TuCeng[0].m_fK0, K0, 1e-5);

  CDTQ_XieHeBan one = Model();
  const CDTQ_XieHeBan before = one;
  ASSERT_EQ(j.GetAveParaTuCeng(&one), 1);
  EXPECT_EQ(one.m_fTianTu_Fai, before.m_fTianTu_Fai);
  EXPECT_EQ(one.m_TuCeng[0].m_nK0, before.m_TuCeng[0].m_nK0);
  EXPECT_EQ(one.m_TuCeng[0].m_fK0, before.m_TuCeng[0].m_fK0);
}

// At rest, the soil under the shelf presses with the same coefficient as the full pressure below
// the 45° + φ/2 line: the first layer's, by its rule from the effective friction angle (20° here,
// 30° the fill's), or the layers' average. Read off the stored diagram at the φ line and the heel.
TEST(ReliefShelf, AtRestTheShelfSegmentAndTheFullPressureShareOneCoefficient) {
  const double s = kPi / 180;
  struct Case {
    const char* what;
    bool layered;
    double K, gama, fai;
  } cases[] = {
      {"single soil", false, 1 - std::sin(20 * s), 18, 30},
      {"layered", true, (4 * (1 - std::sin(30 * s)) + 6 * (0.95 - std::sin(25 * s))) / 10, 19.2, 33.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wall_test::WorkFolder work;
    CDTQ_XieHeBan w = Model();
    w.m_nTuYaLiFangFa = 2;
    w.m_TuCeng[0].m_nK0 = 0, w.m_TuCeng[0].m_fFaiYouXiao = 20;
    if (c.layered) {
      w.m_bFenCengTianTu = 1, w.m_nTuCengNum = 2;
      const float lay[2][6] = {{4, 30, 18, 10, 30, 0}, {3, 36, 20, 11, 25, 1}};
      for (int i = 0; i < 2; ++i) {
        CDTQ_TuCeng& t = w.m_TuCeng[i];
        t.m_fHou = lay[i][0], t.m_fFai = lay[i][1], t.m_fGama = lay[i][2], t.m_fGamaF = lay[i][3], t.m_fC = 0;
        t.m_fFaiYouXiao = lay[i][4], t.m_nK0 = static_cast<int>(lay[i][5]);
      }
    }
    CDTQ_JiSuan_XieHeBan j;
    j.Set_FenXiangXiShu(&w, 0);
    ASSERT_EQ(j.LiXi_JiSuan(&w, nullptr), 1);
    ASSERT_EQ(j.Cal_TYL_LangKen(&w), 1) << j.m_strError.GetString();
    const double k0 = 3.3, dphi = k0 + 2.2 * std::tan(c.fai * s);
    int at = -1;
    for (int i = 0; i < j.m_nTYL_FenBu; ++i)
      if (std::fabs(j.m_fTYL_FenBu[0][i] - dphi) < 2e-3) at = i;
    ASSERT_GE(at, 0) << "no point at the φ line's end";
    EXPECT_NEAR(j.m_fTYL_FenBu[1][at], (dphi - k0) * c.K * c.gama, 0.02);
    const int n = j.m_nTYL_FenBu;
    EXPECT_NEAR(j.m_fTYL_FenBu[0][n - 1], 10, 1e-4);
    EXPECT_NEAR(j.m_fTYL_FenBu[1][n - 1], 10 * c.K * c.gama, 0.05);
  }
}

// A shelf so long that its φ line reaches the wall below the heel: the soil under the shelf
// presses along that line down to the heel, and nothing is left for the transition or below it.
TEST(ReliefShelf, AShelfWhosePhiLineEndsBelowTheHeelLeavesOnlyThePartUnderIt) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan w = Model();
  w.m_fXieHeBanChang = 12;
  CDTQ_JiSuan_XieHeBan j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  const double k0 = 3.3, d1 = 3.5, d2 = k0 + 12.2 * std::tan(kPi / 6);
  ASSERT_GT(d2, 10);
  auto p = [&](double d) { return (d - k0) / 3 * 18; };  // Ka γ (d − k0), from nothing at k0
  const double E = (p(d1) + p(10)) / 2 * (10 - d1);
  const double Zy = 10 - (d1 + (10 - d1) * (2 * p(10) + p(d1)) / (3 * (p(10) + p(d1))));
  EXPECT_NEAR(j.m_TuYa_Xia[2].Ex, E, 2e-3 * E);
  EXPECT_NEAR(j.m_TuYa_Xia[2].Zy, Zy, 0.01);
  EXPECT_EQ(j.m_TuYa_Xia[3].Ex, 0);
  EXPECT_EQ(j.m_TuYa_Xia[1].Ex, 0);
}

// Under Rankine or at rest the road vehicles are turned into soil columns once for the book and
// the attached report, on the combination's wall, though the averaged copy the relieved pressure is
// found on converts its own again with the averaged soil (which also keeps the layered fill's load).
TEST(ReliefShelf, TheVehiclesAreConvertedOnceUnderThePressuresHeading) {
  for (const int method : {1, 2})
    for (const bool layered : {false, true}) {
      SCOPED_TRACE(testing::Message() << "method " << method << (layered ? ", layered" : ", one soil"));
      wall_test::WorkFolder work;
      CDTQ_XieHeBan w = Model();
      w.m_nTuYaLiFangFa = method, w.m_TuCeng[0].m_fFaiYouXiao = 25;
      if (layered) {
        w.m_bFenCengTianTu = 1, w.m_nTuCengNum = 2;
        const float lay[2][4] = {{4, 30, 18, 30}, {3, 36, 20, 25}};
        for (int i = 0; i < 2; ++i) {
          CDTQ_TuCeng& t = w.m_TuCeng[i];
          t.m_fHou = lay[i][0], t.m_fFai = lay[i][1], t.m_fGama = lay[i][2], t.m_fFaiYouXiao = lay[i][3];
          t.m_fGamaF = 10, t.m_fC = 0, t.m_nK0 = 0;
        }
      }
      w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1;
      for (int i = 0; i < 9; ++i) w.m_ZuHe[0].m_fFenXiang[i] = 1, w.m_ZuHe[0].m_bCanYu[i] = 1;
      w.m_ZuHe[0].m_fZuHeXiShu = 1;
      w.m_PoXian[0].m_nTuZhuNum = 1;
      CHuanSuanTuZhu& v = w.m_PoXian[0].m_TuZhu[0];
      v = CHuanSuanTuZhu();
      v.m_nLeiXing = 0, v.m_nGongLu = 0, v.m_fJuLi = 0.5f, v.m_fB0 = 10;
      CDTQ_JiSuan_XieHeBan j;
      RecordedReport report;
      j.m_pRTF = &report;
      int r = 0;
      const std::string book = wall_test::CalculateBook(work, j, w, r);
      ASSERT_EQ(r, 1) << j.m_strError.GetString();
      for (const std::string* text : {&book, static_cast<const std::string*>(&report.text)}) {
        const size_t head = text->find("  [土压力计算] 计算高度为 10.000(m)处的");
        ASSERT_NE(head, std::string::npos);
        const size_t end = text->find("按假想墙背计算得到", head);
        const std::string part = text->substr(head, end == std::string::npos ? std::string::npos : end - head);
        EXPECT_EQ(CountOf(part, "换算土柱高度 h0 = "), 1u) << part;
        EXPECT_EQ(CountOf(part, "汽车-10级"), 1u);
      }
    }
}
