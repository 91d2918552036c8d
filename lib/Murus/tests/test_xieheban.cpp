// Relief-shelf wall: the key depths of the relieved zone, the relieved Rankine
// pressure in its four lower-wall parts, and sliding and overturning from them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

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
}  // namespace

TEST(ReliefShelf, KeyDepthsOfTheRelievedZone) {
  CDTQ_XieHeBan w = Model();
  float k[5];
  ASSERT_EQ(CDTQ_JiSuan_XieHeBan::GetKeyPt(&w, k), 1);
  const double Lx = 2 + 0.5 - 0.3;  // shelf end to the root under it
  const double want[5] = {-3.3, -3.5, -3.3 - Lx * std::tan(kPi / 6), -3.3 - Lx * std::tan(kPi / 3), -10};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(k[i], want[i], 1e-4) << i;
  EXPECT_NEAR(k[2], -4.5702, 1e-4);
  EXPECT_NEAR(k[3], -7.1105, 1e-4);
}

TEST(ReliefShelf, RelievedRankinePressureInItsPartsAndTheChecks) {
  wall_test::WorkFolder work;
  CDTQ_JiSuan_XieHeBan j;
  ASSERT_EQ(j.JiSuan(Model()), 1) << j.m_strError.GetString();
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
  EXPECT_NEAR(j.m_fEx_S, 27, 0.01);  // 6·3²/2 above the shelf
  EXPECT_NEAR(j.m_fZy_S, 1, 1e-3);
  sum += 27, Mo += 27 * 8;
  // The fill on the shelf (2 m × 3 m) moves with the wall; sliding and overturning from the sums.
  EXPECT_NEAR(j.m_fW_Tu, 18 * 2 * 3, 0.01);
  EXPECT_NEAR(j.m_fKc_GK[0], 0.5 * (j.m_fW + j.m_fW_Tu) / sum, 2e-3);
  EXPECT_NEAR(j.m_fMo[0], Mo, 2e-3 * Mo);
  // Without the shelf the lower wall would carry the full Rankine pressure.
  EXPECT_LT(sum, 0.5 * 6 * 100 - 1);
}

TEST(ReliefShelf, AShelfBelowTheRuptureLineRelievesNothing) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan w = Model();
  w.m_fXieHeBanChang = 0.2f, w.m_fBan_h2 = 1.0f;  // root underside deeper than the 45° + φ/2 line
  CDTQ_JiSuan_XieHeBan j;
  ASSERT_EQ(j.JiSuan(w), 1) << j.m_strError.GetString();
  double sum = j.m_fEx_S;
  for (const auto& t : j.m_TuYa_Xia) sum += t.Ex;
  EXPECT_NEAR(sum, 0.5 * 6 * 100, 0.5);  // the whole wall under full Rankine pressure
}

TEST(ReliefShelf, WallTopMomentAndRefusals) {
  wall_test::WorkFolder work;
  CDTQ_JiSuan_XieHeBan a, b, c;
  CDTQ_XieHeBan w = Model();
  ASSERT_EQ(a.JiSuan(w), 1);
  w.m_fQiangDingWanJu = 2;
  ASSERT_EQ(b.JiSuan(w), 1);
  EXPECT_NEAR(b.m_fMo[0], a.m_fMo[0] + 2, 1e-2);
  w.m_fQiangDingWanJu = -2;
  ASSERT_EQ(c.JiSuan(w), 1);
  EXPECT_NEAR(c.m_fMr[0], a.m_fMr[0] + 2, 1e-2);
  struct {
    const char* what;
    void (*spoil)(CDTQ_XieHeBan&);
  } cases[] = {
      {"water above the top", [](CDTQ_XieHeBan& m) { m.m_nHuanJing = 1, m.m_fShuiWei_Nei = 0.5f; }},
      {"layered", [](CDTQ_XieHeBan& m) { m.m_bFenCengTianTu = 1; }},
  };
  for (const auto& cs : cases) {
    CDTQ_XieHeBan m = Model();
    cs.spoil(m);
    CDTQ_JiSuan_XieHeBan j;
    EXPECT_EQ(j.JiSuan(m), 0) << cs.what;
    EXPECT_FALSE(j.m_strError.IsEmpty()) << cs.what;
  }
}

TEST(ReliefShelf, WaterBehindLightensTheShelfFillAndDrivesTheWall) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan w = Model();
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = -2, w.m_fShuiWei_Wai = -10, w.m_fFuLiXiShu = 1;
  w.m_fTianTu_GamaF = 10;
  CDTQ_JiSuan_XieHeBan j;
  ASSERT_EQ(j.JiSuan(w), 1) << j.m_strError.GetString();
  // Shelf fill 2 m wide: 2 m dry over 1 m buoyant.
  EXPECT_NEAR(j.m_fW_Tu, 2 * (2 * 18 + 1 * 10), 0.05);
  EXPECT_NEAR(j.m_ShuiBei.Px, -0.5 * 10 * 8 * 8, 0.05);  // back water 8 m deep, whatever the broken back
  EXPECT_NEAR(j.m_fT[0], j.m_fEx_GK[0] + 320, 0.1);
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
  ASSERT_EQ(keyed.JiSuan(w), 1) << keyed.m_strError.GetString();
  ASSERT_EQ(plain.JiSuan(bare), 1);
  ASSERT_LT(std::fabs(keyed.m_fPianXinJu[0]), keyed.m_fB / 2);
  EXPECT_GT(keyed.m_fTuSun_pp, 0);
  EXPECT_GT(keyed.m_fKc_GK[0], plain.m_fKc_GK[0]);
}
