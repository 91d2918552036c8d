// The reinforced-earth wall's internal stability by the wedge method: the
// Coulomb wedge in the reinforced fill on the facing gives each strip its
// active length and the pressure it holds.
#include <gtest/gtest.h>

#include <cmath>

#include "murus/jisuan_jiajintu.h"
#include "murus/walls.h"
#include "wall_test_util.h"

namespace {
constexpr double kPi = 3.14159265358979;

// General rules, dry, level ground from the top of the facing, no loads, one combination.
CDTQ_JiaJinTu Wedge() {
  CDTQ_JiaJinTu w;
  w.m_nBiaoZhun = BZ_TONGYONG, w.m_nHuanJing = 0, w.m_nTuYaLiFangFa = 1, w.m_nJiChuLeiXing = 0, w.m_nZuHeNum = 1;
  w.m_fPoQiShiJuLi = 0, w.m_bPoQiQiangBei = 0;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 20, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 0;
  w.m_nNeiBuFangFa = 1;
  return w;
}

// Textbook Coulomb coefficient of a vertical back with wall friction d behind level ground.
double Ka(double phi, double d) {
  const double r = std::sqrt(std::sin(phi + d) * std::sin(phi) / std::cos(d));
  return std::pow(std::cos(phi), 2) / (std::cos(d) * std::pow(1 + r, 2));
}
}  // namespace

TEST(ReinforcedEarthWedge, StripsHoldTheCoulombPressureOnTheFacingBehindItsRupturePlane) {
  wall_test::WorkFolder work;
  CDTQ_JiaJinTu w = Wedge();
  CDTQ_JiSuan_JiaJinTu j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  // Repeat the facing's wedge for the parameters of the combination.
  CDTQ_JiaJinTu m = w, p = w;
  p.m_fTianTu_Gama = p.m_fGama_JiaJin, p.m_fTianTu_Fai = p.m_fFai_JiaJin, p.m_nTuYaLiFangFa = 0;
  j.m_nFenXiFa = 1;  // the wedge stage: no friction on the facing
  ASSERT_EQ(j.Cal_TuYaLi(0, 0, &p), 1);
  const double fr = w.m_fFai_JiaJin * kPi / 180, d = 0;
  const double ka = Ka(fr, d), H = w.m_fH;
  double slope = -1;
  for (int i = 0; i < m.GetJinDaiNum(); ++i) {
    float b, L, Le, sv, sh, T, Tc, Tp, R1, R2, z, L0, b0;
    ASSERT_EQ(m.GetJinDaiCanShu(i, z, L0, b0), 1);
    ASSERT_EQ(j.Get_JinDaiCanShu2(&m, i, b, L, Le, sv, sh, T, Tc, Tp, R1, R2), 1) << i;
    // The pressure of the wedge grows as Ka·γ·z (its direction along the wall friction); the strip
    // of its spacing holds it.
    if (std::fabs(z - H) > 0.01) {
      EXPECT_NEAR(sh, ka * w.m_fGama_JiaJin * z, 2e-2 * ka * w.m_fGama_JiaJin * z) << i;
      EXPECT_NEAR(T, sh * w.m_fJianJu_ShuiPing * w.m_fJianJu_ShuZhi, 1e-3 * T) << i;
    }
    // The same rupture plane for every strip: the active length falls linearly to nothing at the base.
    const double active = L - Le;
    if (H - z > 0.5) {
      const double s = active / (H - z);
      if (slope < 0) slope = s;
      EXPECT_NEAR(s, slope, 1e-3) << i;
    }
    // No fill above the top: the strip is pressed by the reinforced fill above it alone.
    EXPECT_NEAR(sv, w.m_fGama_JiaJin * z, 1e-3 * sv) << i;
    EXPECT_NEAR(Tp, 2 * b * Le * sv * w.m_fJinDaiMoCa, 1e-3 * Tp) << i;
  }
  // The trial wedge by hand: behind a vertical back under level ground a plane at ρ above the
  // horizontal cuts a wedge ½γH²·cot ρ, whose thrust W·sin(ρ − φ)/cos(ρ − φ − δ) is greatest at the
  // rupture plane; its slope from the vertical is cot ρ.
  double best = 0, rho = 0;
  for (double r = fr + 1e-4; r < kPi / 2; r += 1e-5) {
    const double E = std::sin(r - fr) / std::cos(r - fr - d) / std::tan(r);
    if (E > best) best = E, rho = r;
  }
  EXPECT_NEAR(slope, 1 / std::tan(rho), 5e-3);
}

// The railway rules count a surcharge's column over the stable part of a strip as fill pressing
// it; the others leave the loads to the wedge. Fill rises 2 m over the first 2 m, then lies level;
// a 0.5 m column over x = 3 … 4 lies inside the stable part of the strip at 4.4 m depth (6 m long).
TEST(ReinforcedEarthWedge, OnlyTheRailwayRulesPressTheStripsWithTheSurcharge) {
  struct {
    int standard;
    double column;  // part of the column's weight the strip carries
  } cases[] = {{BZ_TIELU, 1.0}, {BZ_TONGYONG, 0.0}};
  for (const auto& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_JiaJinTu bare = Wedge();
    bare.m_nBiaoZhun = c.standard;
    bare.m_nPoXianNum = 2, bare.m_PoXian[0].m_fDx = 2, bare.m_PoXian[0].m_fDy = 2;
    bare.m_PoXian[1].m_fDx = 20, bare.m_PoXian[1].m_fDy = 0, bare.m_PoXian[1].m_nTuZhuNum = 0;
    CDTQ_JiaJinTu loaded = bare;
    loaded.m_PoXian[1].m_nTuZhuNum = 1;
    CHuanSuanTuZhu& t = loaded.m_PoXian[1].m_TuZhu[0];
    t.m_nGongLu = 12, t.m_nLeiXing = 0, t.m_fJuLi = 1, t.m_fB0 = 1, t.m_fH0 = 0.5f;
    CDTQ_JiSuan_JiaJinTu j;
    CDTQ_JiaJinTu p = bare;
    p.m_fTianTu_Gama = p.m_fGama_JiaJin, p.m_fTianTu_Fai = p.m_fFai_JiaJin, p.m_nTuYaLiFangFa = 0;
    ASSERT_EQ(j.Cal_TuYaLi(0, 0, &p), 1);
    float b, L, Le, sv0, sv, sh, T, Tc, Tp, R1, R2;
    ASSERT_EQ(j.Get_JinDaiCanShu2(&bare, 10, b, L, Le, sv0, sh, T, Tc, Tp, R1, R2), 1);
    ASSERT_EQ(j.Get_JinDaiCanShu2(&loaded, 10, b, L, Le, sv, sh, T, Tc, Tp, R1, R2), 1);
    ASSERT_FLOAT_EQ(L, 6);
    ASSERT_LT(L - Le, 3) << c.standard;
    EXPECT_GT(sv0, bare.m_fGama_JiaJin * 4.4) << c.standard;  // the fill above the top presses too
    EXPECT_NEAR(sv - sv0, c.column * 0.5 * 1 * bare.m_fTianTu_Gama / Le, 1e-3) << c.standard;
  }
}

// Strong strips pass the stress analysis; strips of a hundredth of the section fail the wedge. Each
// method's verdict stays its own.
TEST(ReinforcedEarthWedge, EachInternalMethodKeepsItsOwnVerdict) {
  CDTQ_JiaJinTu w = Wedge();
  CDTQ_JiSuan_JiaJinTu j;
  ASSERT_EQ(j.YingLi_FenXiFa(&w), 1);
  CDTQ_JiaJinTu p = w, weak = w;
  p.m_fTianTu_Gama = p.m_fGama_JiaJin, p.m_fTianTu_Fai = p.m_fFai_JiaJin, p.m_nTuYaLiFangFa = 0;
  j.m_nFenXiFa = 1;
  ASSERT_EQ(j.Cal_TuYaLi(0, 0, &p), 1);
  for (float& b : weak.m_fJinDaiKuanDu) b *= 0.01f;
  EXPECT_EQ(j.XieTi_FenXiFa(&weak), 0);
  EXPECT_EQ(j.m_bXieTi, 0);
  EXPECT_EQ(j.m_bYingLi, 1);
}
