// Section reinforcement of piles and wall strips, the highway variant and the
// bar choice written back into the exchange data.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "murmsh/HpzPj.h"
#include "murmsh_fixtures.h"

using namespace murmsh_test;

namespace {

constexpr float kPi = 3.1415927f;

// C30, HRB335 bars, HPB235 stirrups, cover 35 mm, under the 2002 national code.
class Reinforcement : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = G_guifan;
    G_guifan = 2002;
    ClearMessageLog();
  }
  void TearDown() override { G_guifan = saved_; }
  static HPZ_PJ round_pile() {
    HPZ_PJ pj;
    pj.Ini(30, 2, 1, 35, HPZ_ROUND, 1, 150, 0.25f, 0.5f);
    return pj;
  }
  static HPZ_PJ wall(int symmetric) {
    HPZ_PJ pj;
    pj.Ini(30, 2, 1, 35, HPZ_RECT, symmetric, 1, 0.25f, 0.5f);
    return pj;
  }
  int saved_ = 0;
};

TEST_F(Reinforcement, RoundPileInPureBendingGrowsFromTheMinimum) {
  HPZ_PJ pj = round_pile();
  EXPECT_NEAR(pj.xib, 0.55f, 0.001f);
  EXPECT_FLOAT_EQ(pj.rho_min_all, 0.006f);
  pj.set_value(500e6f, 0, 0, 400, 0, 10000);
  pj.PianLaYa();
  // 0.006 x pi x 400^2 = 3016 grown by 1 % steps: 54 steps give 5161 mm2
  // (the continuous root is 5132).
  EXPECT_NEAR(pj.As, 3015.93f * std::pow(1.01f, 54), 1.0f);
  EXPECT_NEAR(pj.As, 5161.0f, 2.0f);
  EXPECT_NEAR(pj.comp_zone, 0.260f, 0.005f);
  EXPECT_EQ(pj.min_flag, 0);
}

// A bar grade the tables do not know falls back to 310 N/mm2; its missing
// modulus must not leave the balanced depth at zero (which would send every
// strip to compression bars).
TEST_F(Reinforcement, AnUnknownBarGradeFallsBackWithAUsableBalancedDepth) {
  HPZ_PJ pj;
  ClearMessageLog();
  pj.Ini(30, 99, 99, 35, HPZ_RECT, 0, 1, 0.25f, 0.5f);
  EXPECT_TRUE(logged("Reinforce property error in zhuang PJ!"));
  EXPECT_FLOAT_EQ(pj.fy, 310.0f);
  // 0.8 / (1 + 310 / (2.0e5 x 0.0033))
  EXPECT_NEAR(pj.xib, 0.8f / (1 + 310.0f / (2.0e5f * 0.0033f)), 1e-4f);
  pj.set_value(100e6f, 0, 0, 1000, 600, 10000);
  pj.Bent_SJ();
  EXPECT_EQ(pj.As2, 0.0f);
  EXPECT_GT(pj.As1, 0.0f);
}

TEST_F(Reinforcement, AxialForceKeepsItsSign) {
  auto area = [](float N) {
    HPZ_PJ pj = round_pile();
    pj.set_value(500e6f, N, 0, 400, 0, 10000);
    pj.PianLaYa();
    return pj.As;
  };
  const float bending = area(0);
  // Compression at this eccentricity helps the section, tension costs bars.
  EXPECT_LT(area(-1.5e6f), bending);
  EXPECT_GT(area(1.5e6f), bending);
}

TEST_F(Reinforcement, WallStripBendingMinimumAndSymmetricBars) {
  HPZ_PJ pj = wall(0);
  pj.set_value(300e6f, 0, 0, 1000, 800, 15000);
  pj.PianLaYa();
  // alpha_s = M / (fc b h0^2): 1331 mm2 by the formula, below rho_min b h = 1716.
  EXPECT_EQ(pj.min_flag, 1);
  EXPECT_NEAR(pj.As1, 0.45f * 1.43f / 300 * 1000 * 800, 1.0f);
  EXPECT_FLOAT_EQ(pj.As2, 0);
  // Symmetric bars: M / (fy (h0 - a's)) = 1370 is below the minimum too, and
  // both faces take it; a larger moment is governed by the formula.
  HPZ_PJ sym = wall(1);
  sym.set_value(300e6f, 0, 0, 1000, 800, 15000);
  sym.PianLaYa();
  EXPECT_NEAR(sym.As1, 1716.0f, 0.5f);
  EXPECT_FLOAT_EQ(sym.As1, sym.As2);
  sym.set_value(400e6f, 0, 0, 1000, 800, 15000);
  sym.PianLaYa();
  EXPECT_NEAR(sym.As1, 400e6f / (300 * (765 - 35)), 0.5f);
  EXPECT_FLOAT_EQ(sym.As1, sym.As2);
  pj.set_value(200e6f, 0, 0, 1000, 800, 15000);
  pj.Bent_SJ();
  pj.set_value(900e6f, 0, 0, 1000, 800, 15000);
  pj.PianLaYa();
  const float as = 900e6f / (14.3f * 1000 * 765 * 765);
  EXPECT_NEAR(pj.As1, (1 - std::sqrt(1 - 2 * as)) * 14.3f * 1000 * 765 / 300, 1.0f);
}

struct ShearCase {
  HPZ_TYPE kind;
  float V;        // N
  bool minimum;   // no calculated shear reinforcement
  const char* message;
  float asv;      // expected result, or -1 when not checked
};

class Shear : public Reinforcement, public ::testing::WithParamInterface<ShearCase> {};

TEST_P(Shear, ThresholdsOfTheStripAndTheRoundSection) {
  const ShearCase c = GetParam();
  HPZ_PJ pj = c.kind == HPZ_ROUND ? round_pile() : wall(1);
  if (c.kind == HPZ_ROUND) pj.set_value(0, 0, c.V, 400, 0, 10000);
  else pj.set_value(0, 0, c.V, 1000, 800, 15000);
  pj.LaYaJian_x();
  EXPECT_TRUE(std::string(pj.message).find(c.message) != std::string::npos) << pj.message;
  if (c.asv != -1) {
    EXPECT_NEAR(pj.Asv, c.asv, 1e-3f * std::fabs(c.asv) + 1e-4f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, Shear,
    // Strip: 0.07 fc b h0 = 765.8 kN, ties (V - that) / (1.5 fyv h0); 0.25 fc b h0 = 2734.9 kN.
    // Round r 400: 0.7 ft b h0 = 451.0 kN with b = 1.76 r, h0 = 1.6 r; the minimum
    // b rho_sv,min s governs with its sign marking it; 0.25 fc b h0 = 1610.8 kN.
    ::testing::Values(ShearCase{HPZ_RECT, 765.0e3f, true, "## 拉筋构造配筋", 0.0f},
                      ShearCase{HPZ_RECT, 800.0e3f, false, "# Ok!", (800e3f - 765.765e3f) / (1.5f * 210 * 765)},
                      ShearCase{HPZ_RECT, 2800.0e3f, false, "## 抗剪截面不够V=", -1},
                      ShearCase{HPZ_ROUND, 450.0e3f, true, "## 箍筋构造配筋", -704 * 0.24f * 1.43f / 210 * 150},
                      ShearCase{HPZ_ROUND, 900.0e3f, false, "# Ok!",
                                (900e3f - 0.7f * 1.43f * 704 * 640) / (1.25f * 210 * 640) * 150},
                      ShearCase{HPZ_ROUND, 1700.0e3f, false, "## 抗剪截面不够 V=", -1}));

struct MinimumCase {
  int concrete, bar;
  float rho;
};

class RoundMinimum : public Reinforcement, public ::testing::WithParamInterface<MinimumCase> {};

TEST_P(RoundMinimum, GradesMoveTheWholeSectionMinimum) {
  const MinimumCase c = GetParam();
  HPZ_PJ pj;
  pj.Ini(c.concrete, c.bar, 1, 35, HPZ_ROUND, 1, 150, 0.25f, 0.5f);
  EXPECT_FLOAT_EQ(pj.rho_min_all, c.rho);
  EXPECT_FLOAT_EQ(pj.rho_max, 0.05f);
  EXPECT_FLOAT_EQ(pj.axial_limit, 0.95f);
  EXPECT_NEAR(pj.rho_sv_min, 0.24f * pj.ft / pj.fyv, 1e-7);
}

INSTANTIATE_TEST_SUITE_P(Grades, RoundMinimum,
                         ::testing::Values(MinimumCase{30, 2, 0.006f}, MinimumCase{30, 3, 0.005f},
                                           MinimumCase{60, 2, 0.007f}, MinimumCase{60, 3, 0.006f}));

struct BlockCase {
  int edition, concrete;
  float alpha1_fc;
};
class RectangularBlock : public Reinforcement, public ::testing::WithParamInterface<BlockCase> {};

// Up to C50 the block strength is the record's bending strength (fcm of the
// older editions); above C50 it is the reduced factor times the axial fc,
// never the older editions' larger fcm.
TEST_P(RectangularBlock, StrengthOfTheCompressionBlockByGrade) {
  const BlockCase c = GetParam();
  G_guifan = c.edition;
  HPZ_PJ pj;
  pj.Ini(c.concrete, 2, 1, 35, HPZ_RECT, 0, 1, 0.25f, 0.5f);
  EXPECT_NEAR(pj.alpha1_fc, c.alpha1_fc, 1e-4f) << c.edition << " C" << c.concrete;
}

INSTANTIATE_TEST_SUITE_P(Editions, RectangularBlock,
                         ::testing::Values(BlockCase{96, 40, 21.5f}, BlockCase{96, 55, 0.99f * 25.0f},
                                           BlockCase{96, 60, 0.98f * 26.5f}, BlockCase{2002, 40, 19.1f},
                                           BlockCase{2002, 60, 0.98f * 27.5f}, BlockCase{2002, 80, 0.94f * 35.9f}));

TEST_F(Reinforcement, SplitBarsOfARoundSection) {
  HPZ_PJ pj;
  pj.Ini(30, 2, 1, 35, HPZ_ROUND, 0, 150, 0.25f, 0.5f);
  pj.set_value(500e6f, 0, 0, 400, 0, 10000);
  pj.Round_PianLaYa_FJY();
  EXPECT_GT(pj.As1, 0.0f);
  EXPECT_FLOAT_EQ(pj.As2, 0.5f * pj.As1);
  EXPECT_FLOAT_EQ(pj.comp_arc, pj.comp_zone / 2);
  // Split bars put the steel where the tension is: less than uniform bars.
  HPZ_PJ uniform = round_pile();
  uniform.set_value(500e6f, 0, 0, 400, 0, 10000);
  uniform.PianLaYa();
  EXPECT_LT(pj.As1 + pj.As2, uniform.As);
}

TEST(HighwayRoundSection, CoefficientsShearAndMaterials) {
  float A, B, C, D;
  Calcu_ABCD(0.5f, A, B, C, D);
  EXPECT_NEAR(A, 1.1735f, 2e-4f);
  EXPECT_NEAR(B, 0.6271f, 2e-4f);
  EXPECT_NEAR(C, 0.0f, 1e-4f);
  EXPECT_NEAR(D, 1.9018f, 2e-4f);
  // Continuous where beta changes form at xi = 1.
  float A1, B1, C1, D1, A2, B2, C2, D2;
  Calcu_ABCD(0.9999f, A1, B1, C1, D1);
  Calcu_ABCD(1.0001f, A2, B2, C2, D2);
  EXPECT_NEAR(A1, A2, 2e-3f);
  EXPECT_NEAR(D1, D2, 2e-3f);
  const int saved = G_guifan;
  G_guifan = 2004;
  HPZ_PJ pj;
  pj.Ini_GL2004(30, 2, 1, 35, HPZ_ROUND, 1, 150);
  EXPECT_FLOAT_EQ(pj.fc, 13.8f);
  EXPECT_FLOAT_EQ(pj.ft, 1.39f);
  EXPECT_FLOAT_EQ(pj.fyv, 195.0f);
  EXPECT_FLOAT_EQ(pj.rho_min_all, 0.005f);
  float Asv = 0;
  pj.set_value(0, 0, 600e3f, 400, 0, 10000);
  pj.gl_rho = 0.005f;
  pj.Dan_LaYaJian_GL2004(400, 400, 10000, 600e3f, 0, &Asv);
  EXPECT_NEAR(Asv, 311.1f, 0.5f);
  pj.Dan_LaYaJian_GL2004(400, 400, 10000, 1300e3f, 0, &Asv);  // Vmax = 0.51 sqrt(30) b h0 = 1258.6 kN
  EXPECT_EQ(pj.shear_flag, 1);
  EXPECT_FLOAT_EQ(Asv, 0);
  EXPECT_NE(std::string(pj.message).find("截面强度 = 1258."), std::string::npos) << pj.message;
  pj.set_value(0, 0, 0, 400, 0, 10000);
  pj.Dan_LaYaJian_GL2004(400, 400, 10000, 313.0e3f, 0, &Asv);  // below 0.5 ftd b h0 = 313.1 kN
  EXPECT_EQ(pj.min_flag, 1);
  EXPECT_NEAR(Asv, 704 * 0.0018f * 150, 0.01f);
  // Pure bending by the highway rule: the moment check holds at the result.
  pj.set_value(500e6f, 0, 0, 400, 0, 10000);
  pj.PianLaYa();
  EXPECT_GT(pj.As, 0.005f * kPi * 400 * 400 - 1);
  EXPECT_GT(equ_M_GL2004(pj.gl_xi, 1.0f), 0.0f);
  G_guifan = saved;
  HPZ_PJ bad;
  ClearMessageLog();
  bad.Ini_GL2004(90, 2, 1, 35, HPZ_ROUND, 1, 150);
  EXPECT_TRUE(logged("Concrete property error in zhuang PJ!"));
  EXPECT_FLOAT_EQ(bad.fc, 6.9f);
  // The compression block takes the fallback too: a strip of that grade still
  // gets its bending bars.
  EXPECT_FLOAT_EQ(bad.alpha1_fc, 6.9f);
}

TEST_F(Reinforcement, BarChoice) {
  HPZ_PJ pj = round_pile();
  pj.set_value(0, 0, 0, 400, 0, 10000);
  int d = 0, n = 0, g = 0;
  pj.ZJ_Xuanjin(500, &d, &n);
  EXPECT_EQ(d, 12);
  EXPECT_EQ(n, 6);
  pj.ZJ_Xuanjin(5161, &d, &n);
  // Bars on the circle of radius r - as keep a pitch of at least 100 mm.
  EXPECT_GE(2 * kPi * (400 - 35) / n, 100.0f);
  EXPECT_GE(n * kPi / 4 * d * d * (d >= 28 ? 0.9354839f : 1.0f), 5161.0f);
  pj.GJ_Xuanjin(300, &d, &g, 1);
  EXPECT_EQ(d, 10);
  EXPECT_EQ(g, 1);
  ClearMessageLog();
  pj.GJ_Xuanjin(400, &d, &g, 1);
  EXPECT_EQ(d, 10);
  EXPECT_TRUE(logged("HPB235级别的钢筋，选不到合适桩箍筋(d>10)"));
  EXPECT_TRUE(logged("建议选用较高级别的钢筋!"));
  HPZ_PJ w = wall(1);
  w.ZJ_Xuanjin(500, &d, &n);
  EXPECT_EQ(d, 12);
  EXPECT_EQ(n, 200);
  w.ZJ_Xuanjin(3000, &d, &n);
  EXPECT_GE(kPi / 4 * d * d * 1000 / n, 3000.0f);
}

TEST_F(Reinforcement, WholeSupportFromTheExchangeData) {
  CWall_ShuJu w;
  ClearMessageLog();
  CString text;
  ZhuangQiang_PeiJin(&w, text);
  EXPECT_TRUE(logged("请先计算内力!"));
  EXPECT_EQ(w.m_bPeiJinDone, 0);
  w.m_bResults = 1;
  w.m_fDesignM1 = 600;
  w.m_fDesignM2 = 250;
  w.m_fDesignV = 300;
  ZhuangQiang_PeiJin(&w, text);
  EXPECT_EQ(w.m_bPeiJinDone, 1);
  EXPECT_FLOAT_EQ(w.m_fAs1, w.m_fAs2);  // symmetric bars
  EXPECT_GT(w.m_fAs1, 600e6f / (300 * (765 - 35)) - 1);
  EXPECT_EQ(w.m_Bars[2].ZJ, 12);
  EXPECT_EQ(w.m_Bars[3].JB, 1);
  EXPECT_EQ(w.m_Bars[3].ZJ, 6);
  EXPECT_EQ(w.m_Bars[3].GS, 100);

  CPile_ShuJu p;
  p.m_bResults = 1;
  p.m_bUniform = 0;
  p.m_fDesignM1 = 400;
  p.m_fDesignM2 = 150;
  p.m_fDesignV = 200;
  ZhuangQiang_PeiJin(&p, text);
  ASSERT_EQ(p.m_bPeiJinDone, 1);
  // Each side takes the larger of its two directions: the tension side of M1.
  HPZ_PJ one;
  Ini_HPZ_PJ(&p, &one);
  CString t;
  Cal_HPZ_PJ(&p, &one, 400e6f, 0, 200e3f, t);
  EXPECT_FLOAT_EQ(p.m_fAsTension, one.As1);
  EXPECT_EQ(p.m_Bars[4].JB, 2);
  EXPECT_EQ(p.m_Bars[4].ZJ, 14);
  EXPECT_EQ(p.m_Bars[4].GS, 2000);

  p.m_bUniform = 2;  // neither uniform nor split
  ClearMessageLog();
  ZhuangQiang_PeiJin(&p, text);
  EXPECT_EQ(p.m_bPeiJinDone, 0);
  EXPECT_TRUE(logged("桩的纵筋布置方式错误 !"));

  // A cement-soil wall has no bars: refused, its own values left as they are.
  CSNT_ShuJu snt;
  snt.m_bResults = 1;
  snt.m_fDesignM1 = 400;
  snt.m_fDesignM2 = 150;
  snt.m_fDesignV = 200;
  const CSNT_ShuJu before = snt;
  ClearMessageLog();
  ZhuangQiang_PeiJin(&snt, text);
  EXPECT_EQ(snt.m_bPeiJinDone, 0);
  EXPECT_TRUE(logged("只有桩和地下连续墙可以配筋 !"));
  EXPECT_EQ(std::memcmp(snt.m_nCarryA, before.m_nCarryA, sizeof snt.m_nCarryA), 0);
  EXPECT_EQ(std::memcmp(snt.m_nCarryB, before.m_nCarryB, sizeof snt.m_nCarryB), 0);
  EXPECT_EQ(snt.m_fThick, before.m_fThick);
}

}  // namespace
