// Columns with torsion by GB 50010-2002: the torque limit (7.6.11), the
// shear-torsion stirrups (7.6.8, 7.6.13), the torsion stirrups and
// longitudinal bars (7.6.4, 7.6.13-2), the section check (7.6.1) and the
// detailing minimums of members in torsion (10.2.5, 10.2.12). Section
// 400 x 600, a_s 40, C30 (fc 14.3, ft 1.43), HRB335 (fy 300), HPB235
// stirrups (fyv 210), zeta 1.2. Expected values are worked from the code's
// formulas in the test.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calcore/Column2002Twist.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

namespace {

constexpr float kN = 1e3f;
constexpr float kNm = 1e6f;
constexpr double fc = 14.3, ft = 1.43, fy = 300, fyv = 210, zeta = 1.2;
// 400 x 600, a_s 40.
constexpr double b = 400, h = 600, as = 40;
const double Wt = b * b / 6 * (3 * h - b);              // 37.33e6 mm3
const double Acor = (b - 2 * (as - 10)) * (h - 2 * (as - 10));  // 183,600
const double ucor = 2 * ((b - 2 * (as - 10)) + (h - 2 * (as - 10)));
const double den = 1.2 * std::sqrt(zeta) * fyv * Acor;
// The densified-zone stirrup minimum 0.004 b h / (b' + h') (non-seismic).
const double kAsvMin = 0.004 * b * h / ((b - 60) + (h - 60));

std::string Var(const CVarStore& s, const char* name) { return s.GetValue(name).str(); }
bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

double BetaT(double lam, double V, double T, double b0, double h0) {
  const double bt = 1.5 / (1 + 0.2 * (lam + 1) * V * Wt / (T * b0 * h0));
  return bt < 0.5 ? 0.5 : (bt > 1 ? 1 : bt);
}

class Col2002Twist : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = G_guifan;
    G_guifan = 2002;
    G_vsNewJss.Disable();
    G_vsNewJss.ClearEx();
    ClearMessageLog();
  }
  void TearDown() override {
    G_vsNewJss.Disable();
    G_vsNewJss.ClearEx();
    G_guifan = saved;
  }
  static bool Logged(const char* text) {
    for (const JsMessage& m : MessageLog())
      if (Has(m.text.str(), text)) return true;
    return false;
  }
  static bool BookHas(const char* type, const char* text) {
    for (int i = 0; i < G_vsNewJss.GetEntryCount(); ++i) {
      const CVarStore& e = G_vsNewJss.GetEntry(i);
      if (CVarStore_Ex::TypeMatches(e, type) && Has(e.GetValue(type).str(), text)) return true;
    }
    return false;
  }
  int saved = 0;
};

// Vy 200 kN, Mx 200 kN*m, N -1000 kN, T 40 kN*m: torsion is designed for.
TEST_F(Col2002Twist, CompressionWithShearAndTorsion) {
  PJ_COLUMN_TWIST_2002 o;
  o.Ini(30, 2, 1, 0, 40, 1, 1);
  o.set_value(200 * kNm, 0, 0, 200 * kN, -1000 * kN, 40 * kNm, 400, 600, 4000, 1.2f, 0, COLUMN_RECT, 0);
  G_vsNewJss.NewJSS(1);
  o.PianLaYaJianNiu();

  const double Tlim = (0.175 * ft + 0.035 * 1000e3 / (b * h)) * Wt;  // 14.79 kN*m
  EXPECT_NEAR(Tlim / 1e6, 14.79, 0.01);
  EXPECT_NEAR(o.m_fWt, Wt, 5);
  EXPECT_TRUE(Has(Var(o.vsWan, "Zhu.Niu.RTF.NiuType"), "需要考虑扭矩。"));
  EXPECT_FALSE(Has(Var(o.vsWan, "Zhu.Niu.RTF.NiuType"), "不需要"));

  // y: lambda = Mx/(Vy h0) over h0 = 560; the shear-torsion stirrups fall
  // below the densified-zone minimum.
  const double lamY = 200e6 / (200e3 * 560);
  const double btY = BetaT(lamY, 200e3, 40e6, b, 560);
  const double asvY = (200e3 - (1.5 - btY) * (1.75 / (lamY + 1) * ft * b * 560 + 0.07 * 1000e3)) / (560 * fyv);
  EXPECT_NEAR(asvY, 0.548, 0.002);
  EXPECT_NEAR(o.Asv_y, kAsvMin, 0.001);
  // x: no shear, stirrups by the minimum.
  EXPECT_NEAR(o.Asv_x, kAsvMin, 0.001);
  EXPECT_EQ(Var(o.vsJian, "Zhu.Jian.bGouZao_X"), "1");
  EXPECT_EQ(Var(o.vsJian, "Zhu.Jian.bGouZao_Y"), "1");

  // Torsion: the shear span of the y shear over its own depth h - a_s (as
  // in the shear design), the core of the stirrups, then Ast1 and Astl.
  const double bt = BetaT(lamY, 200e3, 40e6, b - as, h - as);
  const double ast1 = (40e6 - bt * (0.35 * ft + 0.07 * 1000e3 / (b * h)) * Wt) / den;
  EXPECT_NEAR(ast1, 0.212, 0.001);
  EXPECT_NEAR(o.m_fAst1, ast1, 1e-3);
  EXPECT_NEAR(o.m_fAstl, zeta * fyv * ucor * ast1 / fy, 0.5);
  // tau = V/(b0 h0) + T/(0.8 Wt) = 2.33 < 0.25 fc: the section passes.
  EXPECT_EQ(o.flags[1], 0);
  EXPECT_EQ(Var(o.vsJian, "Zhu.Jian.bChaoJM"), "0");
  EXPECT_TRUE(BookHas("YAJIANNIU", "截面尺寸满足抗扭要求!"));
  EXPECT_TRUE(BookHas("YAJIANNIU", "=2.331*str(N/mm)^2<0.25"));
  EXPECT_TRUE(Has(Var(o.vsWan, "Zhu.Niu.RTF.Ast0"), "全部受扭纵筋Ast0="));
}

// The y stirrups by the shear-torsion formula 7.6.13 (lambda held at 1, the
// axial force capped at 0.3 fc A, the seismic shear V = 0.85 Vy).
TEST_F(Col2002Twist, ShearTorsionStirrups) {
  struct Case {
    const char* what;
    int seismic;
    float N;  // kN
  };
  const Case cases[] = {{"compression", 0, -1000}, {"axial force capped", 0, -3500}, {"seismic", 1, -1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PJ_COLUMN_TWIST_2002 o;
    o.Ini(30, 2, 1, c.seismic ? 2 : 0, 40, 1, 1);
    o.set_value(200 * kNm, 0, 0, 400 * kN, c.N * kN, 40 * kNm, 400, 600, 4000, 1.2f, 0, COLUMN_RECT, c.seismic);
    o.PianLaYaJianNiu();
    const double V = 400e3 * (c.seismic ? 0.85 : 1.0), h0 = 560;
    const double lam = 1;  // 200e6 / (400e3 * 560) = 0.89
    const double bt = BetaT(lam, V, 40e6, b, h0);
    const double Nw = std::fmin(-c.N * 1e3, 0.3 * fc * b * h);
    const double asv = (V - (1.5 - bt) * (1.75 / (lam + 1) * ft * b * h0 + 0.07 * Nw)) / (h0 * fyv);
    const double amin = o.rho_v_min * b * h / ((b - 60) + (h - 60));
    EXPECT_NEAR(o.Asv_y, std::fmax(asv, amin), 0.002);
    EXPECT_GT(asv, 1.2);
    EXPECT_EQ(Has(Var(o.vsJian, "Zhu.Jian.RTF.Avy"), "取N=0.3*fc*A"), c.N < -3000);
    EXPECT_EQ(o.flags[1], 0);
  }
}

// Tension beyond the concrete's share: the terms 0.35 ft - 0.2 N/A and
// 1.75/(lambda+1) ft b h0 - 0.2 N are both taken as 0.
TEST_F(Col2002Twist, HeavyTensionDropsTheConcreteTerms) {
  PJ_COLUMN_TWIST_2002 o;
  o.Ini(30, 2, 1, 0, 40, 1, 1);
  o.set_value(200 * kNm, 0, 0, 200 * kN, 1500 * kN, 20 * kNm, 400, 600, 4000, 1.2f, 0, COLUMN_RECT, 0);
  G_vsNewJss.NewJSS(1);
  o.PianLaYaJianNiu();
  EXPECT_NEAR(o.Asv_y, 200e3 / (560 * fyv), 0.002);  // 1.70, above the minimum
  EXPECT_TRUE(Has(Var(o.vsJian, "Zhu.Jian.RTF.Avy"), "-0.2*N=0"));
  const double ast1 = 20e6 / den;
  EXPECT_NEAR(o.m_fAst1, ast1, 1e-3);
  EXPECT_NEAR(o.m_fAstl, zeta * fyv * ucor * ast1 / fy, 0.5);
  EXPECT_TRUE(BookHas("YAJIANNIU", "取0.35f`t~-0.2N/A=0.0"));
}

// Whether the torque is designed for; a torque of nothing in heavy tension,
// whose limit is negative, is designed as plain shear.
TEST_F(Col2002Twist, TorqueLimitDecides) {
  struct Case {
    const char* what;
    float N, T;  // kN, kN*m
    int torsion;
  };
  const Case cases[] = {
      {"compression, above the limit", -1000, 15, 1},
      {"compression, below the limit", -1000, 14.5f, 0},
      {"tension, above the limit", 500, 7, 1},  // limit 6.62 kN*m
      {"tension, below the limit", 500, 6.5f, 0},
      {"heavy tension, no torque", 2000, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PJ_COLUMN_TWIST_2002 o;
    o.Ini(30, 2, 1, 0, 40, 1, 1);
    o.set_value(100 * kNm, 0, 0, 300 * kN, c.N * kN, c.T * kNm, 400, 600, 4000, 1.2f, 0, COLUMN_RECT, 0);
    o.PianLaYaJianNiu();
    const std::string type = Var(o.vsWan, "Zhu.Niu.RTF.NiuType");
    EXPECT_EQ(Has(type, "不需要考虑扭矩"), !c.torsion) << type;
    EXPECT_FALSE(Logged("扭矩为零"));
    if (!c.torsion) {
      // The plain column shear of the same load case.
      PJ_COLUMN_2002 plain;
      plain.Ini(30, 2, 1, 0, 40, 1, 1);
      plain.set_value(100 * kNm, 0, 0, 300 * kN, c.N * kN, 400, 600, 4000, COLUMN_RECT, 0);
      plain.LaYaJian_y();
      EXPECT_GT(o.Asv_y, 0);
      EXPECT_FLOAT_EQ(o.Asv_y, plain.Asv_y);
      EXPECT_EQ(o.m_fAst1, 0);
      EXPECT_EQ(o.m_fAstl, 0);
    }
  }
}

// The detailing minimums of a member in torsion: the longitudinal bars are
// raised to 0.6 sqrt(T/(V b)) ft/fy, and a direction whose stirrups fall
// short of 0.28 ft/fyv is made up by its shear legs, keeping the torsion leg.
TEST_F(Col2002Twist, DetailingMinimumsKeepTheTorsionLeg) {
  PJ_COLUMN_TWIST_2002 o;
  o.Ini(30, 2, 1, 0, 40, 1, 1);
  // No shear: beta_t 1.0 and both directions at the densified minimum.
  o.set_value(0, 0, 0, 0, -1000 * kN, 30.5f * kNm, 400, 600, 4000, 1.2f, 1, COLUMN_RECT, 0);
  o.PianLaYaJianNiu();
  const double ast1 = (30.5e6 - (0.35 * ft + 0.07 * 1000e3 / (b * h)) * Wt) / den;  // 0.018
  EXPECT_NEAR(o.m_fAst1, ast1, 5e-4);
  const double rsv = 0.28 * ft / fyv;
  // x: Asv + 2 Ast1 = 1.127 < rho_sv,min * h = 1.144.
  EXPECT_NEAR(o.Asv_x + 2 * o.m_fAst1, rsv * h, 1e-3);
  // y: 1.127 > rho_sv,min * b = 0.763, unchanged.
  EXPECT_NEAR(o.Asv_y, kAsvMin, 1e-3);
  // Without shear T/(V b) is taken as 2.
  const double rtl = 0.6 * std::sqrt(2.0) * ft / fy;
  EXPECT_NEAR(o.m_fAstl, rtl * b * h, 0.5);
  EXPECT_EQ(o.flags[4], 1);
  EXPECT_TRUE(Has(Var(o.vsWan, "Zhu.Niu.RTF.Ast0"), "按构造配筋"));
}

// A large torque: the shear section of x passes, the combined shear-torsion
// check of the section fails and says so; the design goes on.
TEST_F(Col2002Twist, SectionTooSmallForTorsion) {
  PJ_COLUMN_TWIST_2002 o;
  o.Ini(30, 2, 1, 0, 40, 1, 1);
  o.set_value(0, 700 * kN, 50 * kNm, 50 * kN, -500 * kN, 60 * kNm, 400, 600, 4000, 1.2f, 0, COLUMN_RECT, 0);
  G_vsNewJss.NewJSS(1);
  o.PianLaYaJianNiu();
  // x shear: 700 kN < 0.25 fc h (b - a_s) = 772 kN; torsion check:
  // 701.8e3/(360*560) + 60e6/(0.8 Wt) = 5.49 > 0.25 fc = 3.575.
  EXPECT_TRUE(Has(Var(o.vsJian, "Zhu.Jian.RTF.JieMian_X"), "抗剪截面满足"));
  EXPECT_EQ(o.flags[1], 1);
  EXPECT_TRUE(Has(o.msg[1], "抗剪扭截面不够"));
  EXPECT_TRUE(BookHas("YAJIANNIU", "截面尺寸不满足抗扭要求!"));
  EXPECT_EQ(Var(o.vsJian, "Zhu.Jian.bChaoJM"), "1");
  EXPECT_GT(o.m_fAst1, 0);
}

// The flags belong to the load case: the shear design of one direction does
// not wipe what the bending design or the other direction found.
TEST_F(Col2002Twist, ShearStepsKeepTheFlagsOfTheLoadCase) {
  {
    // Seismic, Vx 700 kN at a shear span held at 1: the x section fails
    // (Vc 700 kN > 0.15/0.85 fc h (b - a_s) = 545 kN), y and the combined
    // torsion check (3.35 < 3.575 N/mm2) pass.
    PJ_COLUMN_TWIST_2002 o;
    o.Ini(30, 2, 1, 2, 40, 1, 1);
    o.set_value(100 * kNm, 700 * kN, 50 * kNm, 50 * kN, -200 * kN, 12 * kNm, 400, 600, 4000, 1.2f, 0, COLUMN_RECT, 1);
    o.PianLaYaJianNiu();
    ASSERT_TRUE(Has(Var(o.vsWan, "Zhu.Niu.RTF.NiuType"), "需要考虑扭矩。"));
    EXPECT_TRUE(Has(Var(o.vsJian, "Zhu.Jian.RTF.JieMian_X"), "不满足"));
    EXPECT_TRUE(Has(Var(o.vsJian, "Zhu.Jian.RTF.JieMian_Y"), "抗剪截面满足"));
    EXPECT_EQ(o.flags[1], 1);
    EXPECT_TRUE(Has(o.msg[1], "X向抗剪截面尺寸不满足要求"));
    EXPECT_EQ(Var(o.vsJian, "Zhu.Jian.bChaoJM"), "1");
  }
  {
    // Over-reinforced bending (flag 2 of the eccentric design) survives the
    // two shear designs and the torsion design.
    PJ_COLUMN_2002 plain;
    plain.Ini(30, 2, 1, 0, 40, 1, 1);
    plain.set_value(1200 * kNm, 0, 0, 100 * kN, -500 * kN, 400, 600, 4000, COLUMN_RECT, 0);
    plain.PianLaYa();
    ASSERT_EQ(plain.flags[2], 1);
    PJ_COLUMN_TWIST_2002 o;
    o.Ini(30, 2, 1, 0, 40, 1, 1);
    o.set_value(1200 * kNm, 0, 0, 100 * kN, -500 * kN, 40 * kNm, 400, 600, 4000, 1.2f, 0, COLUMN_RECT, 0);
    o.PianLaYaJianNiu();
    ASSERT_TRUE(Has(Var(o.vsWan, "Zhu.Niu.RTF.NiuType"), "需要考虑扭矩。"));
    EXPECT_EQ(o.flags[2], 1);
    EXPECT_STREQ(o.msg[2], plain.msg[2]);
    EXPECT_EQ(o.if_CJCX(), 1);
  }
}

// A round column: one shear design over the equivalent rectangle.
TEST_F(Col2002Twist, RoundSection) {
  PJ_COLUMN_TWIST_2002 o;
  o.Ini(30, 2, 1, 0, 40, 1, 1);
  o.set_value(150 * kNm, 200 * kN, 0, 0, -1500 * kN, 150 * kNm, 400, 0, 4000, 1.2f, 0, COLUMN_ROUND, 0);
  o.PianLaYaJianNiu();
  const double bw = 1.76 * 400, hw = 1.6 * 400 + as;
  EXPECT_TRUE(Has(Var(o.vsWan, "Zhu.Niu.RTF.NiuType"), "需要考虑扭矩。"));
  EXPECT_GT(o.Asv_x, 0);
  EXPECT_EQ(o.Asv_y, 0);
  EXPECT_FALSE(Var(o.vsJian, "Zhu.Jian.RTF.Av").empty());
  EXPECT_FALSE(Var(o.vsJian, "Zhu.Jian.bGouZao_O").empty());
  // ShouNiu works on the modulus the shear design left (smaller side hw).
  EXPECT_NEAR(o.m_fWt, hw * hw / 6 * (3 * bw - hw), 1e3);
  EXPECT_GT(o.m_fAst1, 0);
  EXPECT_GT(o.As_all, 0);
}

// Unequal bars: a one-moment rectangle takes the symmetric design on both
// faces; a round section is refused without results.
TEST_F(Col2002Twist, UnequalBars) {
  {
    PJ_COLUMN_TWIST_FDC_2002 o;
    o.Ini(30, 2, 1, 0, 40, 1, 1);
    o.set_value(300 * kNm, 0, 0, 150 * kN, -800 * kN, 30 * kNm, 400, 600, 4000, 1.2f, 0, COLUMN_RECT, 0);
    o.PianLaYaJianNiu();
    EXPECT_GT(o.As_x, 0);
    EXPECT_FLOAT_EQ(o.m_fAsX1, o.As_x);
    EXPECT_FLOAT_EQ(o.m_fAsY1, o.As_y);
    EXPECT_GT(o.m_fAstl, 0);
  }
  {
    PJ_COLUMN_TWIST_FDC_2002 o;
    o.Ini(30, 2, 1, 0, 40, 1, 1);
    o.set_value(300 * kNm, 150 * kN, 0, 0, -800 * kN, 30 * kNm, 400, 0, 4000, 1.2f, 0, COLUMN_ROUND, 0);
    o.PianLaYaJianNiu();
    EXPECT_TRUE(Logged("圆柱必须按对称配筋计算。"));
    EXPECT_EQ(o.As_x, 0);
    EXPECT_EQ(o.Asv_x, 0);
    EXPECT_EQ(o.m_fAstl, 0);
  }
}

}  // namespace
