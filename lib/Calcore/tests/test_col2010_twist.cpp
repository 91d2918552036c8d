// Columns with torsion by GB 50010-2010: the torque limit (6.4.11), the
// shear-torsion stirrups (6.4.8, 6.4.14, 6.4.17), the torsion stirrups and
// longitudinal bars (6.4.4) and what differs from the 2002 twin. Section
// 400 x 600, a_s 40, C30 (fc 14.3, ft 1.43), bars of code 2, stirrups of
// code 1 (strengths read back from the object), zeta 1.2. Expected values are
// worked from the code's formulas in the test.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calcore/Column2002Twist.h"
#include "calcore/Column2010Twist.h"
#include "calcore/ColumnFrontEnd.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

namespace {

constexpr float kN = 1e3f;
constexpr float kNm = 1e6f;
constexpr double b = 400, h = 600, as = 40, zeta = 1.2;
const double Wt = b * b / 6 * (3 * h - b);  // 37.33e6 mm3
const double Acor = (b - 2 * (as - 10)) * (h - 2 * (as - 10));
const double ucor = 2 * ((b - 2 * (as - 10)) + (h - 2 * (as - 10)));

std::string Var(const CVarStore& s, const char* name) { return s.GetValue(name).str(); }
bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

double BetaT(double lam, double V, double T, double b0, double h0) {
  const double bt = 1.5 / (1 + 0.2 * (lam + 1) * V * Wt / (T * b0 * h0));
  return bt < 0.5 ? 0.5 : (bt > 1 ? 1 : bt);
}

// The limit as the object forms it, in single precision, so that a torque
// can be set exactly at it.
float LimitRect(float ft, float N) {
  const float A = 400.0f * 600.0f, W = 400.0f * 400.0f / 6 * (3 * 600.0f - 400.0f);
  const float mag = std::fabs(N);
  return N > 0 ? (0.175f * ft - 0.01f * mag / A) * W : (0.175f * ft + 0.035f * mag / A) * W;
}

class Col2010Twist : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = G_guifan;
    G_guifan = 2010;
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
  template <class T>
  static void Case(T& o, float Mx, float Vx, float Vy, float N, float T_, COLUMN_TYPE type = COLUMN_RECT,
                   float bb = 400, float hh = 600, int detailing = 0) {
    o.Ini(30, 2, 1, 0, 40, 1, 1);
    o.set_value(Mx, Vx, 0, Vy, N, T_, bb, hh, 4000, 1.2f, detailing, type, 0);
    o.PianLaYaJianNiu();
  }
  int saved = 0;
};

// Vy 200 kN, Mx 200 kN*m, N -1000 kN, T 40 kN*m: torsion is designed for,
// stirrups by 6.4.14, torsion stirrups by 6.4.14-2, bars by 6.4.4-2.
TEST_F(Col2010Twist, CompressionWithShearAndTorsion) {
  PJ_COLUMN_TWIST_2010 o;
  G_vsNewJss.NewJSS(1);
  Case(o, 200 * kNm, 0, 200 * kN, -1000 * kN, 40 * kNm);
  const double ft = o.ft, fyv = o.fyv, fy = o.fy;
  EXPECT_FLOAT_EQ(o.ft, 1.43f);
  EXPECT_FLOAT_EQ(o.m_fBetaC2010, 1.0f);

  const double Tlim = (0.175 * ft + 0.035 * 1000e3 / (b * h)) * Wt;  // 14.79 kN*m
  EXPECT_NEAR(o.m_fWt, Wt, 5);
  const std::string type = Var(o.vsWan, "Zhu.Niu.RTF.NiuType");
  EXPECT_EQ(type, "T=40.00kN.m > (0.175f`t~+0.035N/A)W`t~=14.79kN.m, 需要考虑扭矩。");
  EXPECT_NEAR(Tlim / 1e6, 14.79, 0.005);
  EXPECT_TRUE(BookHas("YAJIANNIU", "T=40.00*str(kN.m)>(0.175*f`t+0.035*N/A)*W`t=(0.175**1.43+0.035**1000**10^3/"));

  // y stirrups: lambda = Mx/(Vy h0), shear-torsion formula with +0.07 N.
  const double lamY = 200e6 / (200e3 * 560);
  const double btY = BetaT(lamY, 200e3, 40e6, b, 560);
  const double asvY = (200e3 - (1.5 - btY) * (1.75 / (lamY + 1) * ft * b * 560 + 0.07 * 1000e3)) / (560 * fyv);
  const double amin = o.rho_v_min * b * h / ((b - 60) + (h - 60));
  EXPECT_NEAR(o.Asv_y, std::fmax(asvY, amin), 0.002);
  EXPECT_TRUE(BookHas("JIAN", "根据《混凝土规范》式6.4.14: "));
  EXPECT_TRUE(BookHas("JIAN", "截面验算, 根据《混凝土规范》式6.3.1"));
  EXPECT_TRUE(BookHas("JIAN", "式6.4.8-5"));

  // Torsion stirrups and longitudinal bars.
  const double bt = BetaT(lamY, 200e3, 40e6, b - as, h - as);
  const double ast1 = (40e6 - bt * (0.35 * ft + 0.07 * 1000e3 / (b * h)) * Wt) / (1.2 * std::sqrt(zeta) * fyv * Acor);
  EXPECT_GT(ast1, 0.1);
  EXPECT_NEAR(o.m_fAst1, ast1, 1e-3);
  EXPECT_NEAR(o.m_fAstl, zeta * fyv * ucor * ast1 / fy, 0.5);
  EXPECT_TRUE(BookHas("YAJIANNIU", "根据《混凝土规范》6.4.14-2: "));
  EXPECT_TRUE(BookHas("YAJIANNIU", "根据《混凝土规范》式6.4.4-2: "));
  EXPECT_TRUE(BookHas("YAJIANNIU", "抗扭截面验算，根据《混凝土规范》式6.4.1: "));
  EXPECT_FALSE(BookHas("YAJIANNIU", "7.6."));
  EXPECT_EQ(o.flags[1], 0);
}

// The limit: a torque equal to it is no torsion (2002: torsion); a tension
// lowers it by 0.01 N/A (2002: by 0.035 N/A), so a torque between the two
// limits is torsion only for 2002.
TEST_F(Col2010Twist, TorqueLimitAgainst2002) {
  const float ft = 1.43f;
  struct Row {
    const char* what;
    float N, T;  // N, N*mm
    int torsion2010, torsion2002;
  };
  const float mid = 0.5f * (LimitRect(ft, 300e3f) + (0.175f * ft - 0.035f * 300e3f / 240000.0f) * 37333332.0f);
  const Row rows[] = {
      {"compression, at the limit", -1000e3f, LimitRect(ft, -1000e3f), 0, 1},
      {"compression, above", -1000e3f, LimitRect(ft, -1000e3f) * 1.01f, 1, 1},
      {"tension, between the two limits", 300e3f, mid, 0, 1},
      {"tension, above both", 300e3f, LimitRect(ft, 300e3f) * 1.05f, 1, 1},
      {"heavy tension, no torque", 3000e3f, 0, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    PJ_COLUMN_TWIST_2010 o;
    Case(o, 100 * kNm, 0, 300 * kN, r.N, r.T);
    PJ_COLUMN_TWIST_2002 old;
    Case(old, 100 * kNm, 0, 300 * kN, r.N, r.T);
    EXPECT_EQ(!Has(Var(o.vsWan, "Zhu.Niu.RTF.NiuType"), "不需要考虑扭矩"), r.torsion2010 == 1);
    EXPECT_EQ(!Has(Var(old.vsWan, "Zhu.Niu.RTF.NiuType"), "不需要考虑扭矩"), r.torsion2002 == 1);
    if (!r.torsion2010) {
      EXPECT_EQ(o.m_fAst1 + o.m_fAstl, 0);
    }
    EXPECT_FALSE(Logged("扭矩为零"));
    if (r.N > 0 && r.T > 0) {
      EXPECT_TRUE(Has(Var(o.vsWan, "Zhu.Niu.RTF.NiuType"), "(0.175f`t~-0.01N/A)W`t~="));
    }
  }
}

// Without torsion to design for, the stirrups are those of the plain 2010
// column: x, y and the biaxial shear when both act.
TEST_F(Col2010Twist, NoTorqueGivesThePlainShearDesign) {
  struct Row {
    const char* what;
    float Vx, Vy, N;
  };
  const Row rows[] = {{"one shear", 0, 300 * kN, -1000 * kN}, {"two shears", 150 * kN, 300 * kN, -1000 * kN}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    PJ_COLUMN_TWIST_2010 o;
    Case(o, 100 * kNm, r.Vx, r.Vy, r.N, 0);
    PJ_COLUMN_2010 plain;
    plain.Ini(30, 2, 1, 0, 40, 1, 1);
    plain.set_value(100 * kNm, r.Vx, 0, r.Vy, r.N, 400, 600, 4000, COLUMN_RECT, 0);
    plain.PJ_COLUMN_2010::LaYaJian_x();
    plain.PJ_COLUMN_2010::LaYaJian_y();
    if (r.Vx > 0) plain.LaYaJian_xy(plain.Asv_x, plain.Asv_y);
    EXPECT_GT(o.Asv_y, 0);
    EXPECT_FLOAT_EQ(o.Asv_x, plain.Asv_x);
    EXPECT_FLOAT_EQ(o.Asv_y, plain.Asv_y);
    EXPECT_EQ(o.m_fAst1 + o.m_fAstl, 0);
    EXPECT_EQ(Var(o.vsWan, "Zhu.Niu.RTF.Ast0"), "---");
  }
}

// A round column in tension keeps the rectangle 1.76r by 1.6r + a_s in the
// driver and the shear design (2002: the inscribed square).
TEST_F(Col2010Twist, RoundColumnInTension) {
  const double r = 300;
  G_vsNewJss.NewJSS(1);
  PJ_COLUMN_TWIST_2010 o;
  Case(o, 50 * kNm, 200 * kN, 0, 200 * kN, 30 * kNm, COLUMN_ROUND, 300, 0);
  const double bw = 1.76 * r, hw = 1.6 * r + as;
  EXPECT_NEAR(o.m_fWt, bw * bw / 6 * (3 * hw - bw), 200);
  EXPECT_TRUE(BookHas("JIAN", "根据《混凝土规范》6.3.15, 圆形截面按b=1.76r="));
  EXPECT_FALSE(BookHas("JIAN", "内接矩形"));
  EXPECT_TRUE(BookHas("JIAN", "greek(l)=sqr(mark(M,x,2)+mark(M,y,2))/(sqr(mark(V,x,2)+mark(V,y,2))*h`0)"));
  EXPECT_TRUE(BookHas("JIAN", "根据《混凝土规范》式6.4.17: "));
  EXPECT_GT(o.m_fAstl, 0);
  EXPECT_GT(o.Asv_x, 0);

  G_vsNewJss.ClearEx();
  PJ_COLUMN_TWIST_2002 old;
  Case(old, 50 * kNm, 200 * kN, 0, 200 * kN, 30 * kNm, COLUMN_ROUND, 300, 0);
  const double sq = std::sqrt(2.0) * r;
  EXPECT_NEAR(old.m_fWt, sq * sq / 6 * (3 * sq - sq), 200);
  EXPECT_TRUE(BookHas("JIAN", "内接矩形"));
}

// The headings follow the book's "ZHUJM_1" entry: n + 4 for the torsion
// sections, n + 3 for the shear ones; 4.x and 3.x without one.
TEST_F(Col2010Twist, HeadingsFollowTheBookIndex) {
  for (int n : {0, 3}) {
    SCOPED_TRACE(n);
    G_vsNewJss.ClearEx();
    G_vsNewJss.NewJSS(1);
    if (n) G_vsNewJss.SetIndex("ZHUJM_1", n);
    PJ_COLUMN_TWIST_2010 o;
    Case(o, 200 * kNm, 0, 200 * kN, -1000 * kN, 40 * kNm);
    const std::string a = std::to_string(n + 4), c = std::to_string(n + 3);
    EXPECT_TRUE(BookHas("YAJIANNIU", (a + ".1 确定计算方法").c_str()));
    EXPECT_TRUE(BookHas("YAJIANNIU", (a + ".2 受扭计算").c_str()));
    EXPECT_TRUE(BookHas("JIAN", (c + ".1 计算x向配筋").c_str()));
    EXPECT_TRUE(BookHas("JIAN", (c + ".2 计算y向配筋").c_str()));
  }
}

// Unequal bars: the biaxial unequal design, the same limit rule, and a
// round section refused.
TEST_F(Col2010Twist, UnequalBars) {
  PJ_COLUMN_TWIST_FDC_2010 o;
  Case(o, 300 * kNm, 50 * kN, 200 * kN, -600 * kN, 40 * kNm);
  EXPECT_GT(o.As_x, 0);
  EXPECT_GT(o.m_fAsX1, 0);
  EXPECT_GT(o.m_fAstl, 0);
  EXPECT_GT(o.Asv_x, 0);
  EXPECT_GT(o.Asv_y, 0);
  // Same torsion steps as the equal-bar class on the same load case.
  PJ_COLUMN_TWIST_2010 eq;
  Case(eq, 300 * kNm, 50 * kN, 200 * kN, -600 * kN, 40 * kNm);
  EXPECT_FLOAT_EQ(o.m_fAst1, eq.m_fAst1);
  EXPECT_FLOAT_EQ(o.Asv_y, eq.Asv_y);

  PJ_COLUMN_TWIST_FDC_2010 at;
  Case(at, 300 * kNm, 0, 200 * kN, -600 * kN, LimitRect(1.43f, -600e3f));
  EXPECT_TRUE(Has(Var(at.vsWan, "Zhu.Niu.RTF.NiuType"), "不需要考虑扭矩"));
  EXPECT_EQ(at.m_fAstl, 0);

  PJ_COLUMN_TWIST_FDC_2010 round;
  Case(round, 100 * kNm, 0, 100 * kN, -600 * kN, 40 * kNm, COLUMN_ROUND, 300, 0);
  EXPECT_TRUE(Logged("圆柱必须按对称配筋计算。"));
  EXPECT_EQ(round.As_x + round.Asv_y + round.m_fAstl, 0);
}

// The torsion front ends build the 2010 objects and copy their results.
TEST_F(Col2010Twist, FrontEndsUnder2010) {
  PJ_COLUMN_TWIST t;
  t.Ini(30, 2, 1, 0, 40, 0, 0, 0);
  t.set_value(200 * kNm, 50 * kN, 80 * kNm, 200 * kN, -1000 * kN, 40 * kNm, 400, 600, 4000, 1.2f, 1, COLUMN_RECT, 0,
              0);
  t.PianLaYaJianNiu();
  PJ_COLUMN_TWIST_2010 o;
  o.Ini(30, 2, 1, 0, 40, 1, 1);
  o.set_value(200 * kNm, 50 * kN, 80 * kNm, 200 * kN, -1000 * kN, 40 * kNm, 400, 600, 4000, 1.2f, 1, COLUMN_RECT, 0);
  o.PianLaYaJianNiu();
  EXPECT_GT(t.NiuRes[1], 0);
  EXPECT_FLOAT_EQ(t.NiuRes[0], o.m_fAst1);
  EXPECT_FLOAT_EQ(t.NiuRes[1], o.m_fAstl);
  EXPECT_FLOAT_EQ(t.As_x, o.As_x);
  EXPECT_FLOAT_EQ(t.Asv_y, o.Asv_y);
  EXPECT_FLOAT_EQ(t.ExtRes[2], o.m_fBetaC2010);

  PJ_COLUMN_TWIST_FDC f;
  f.Ini(30, 2, 1, 0, 40, 0, 0, 0);
  f.set_value(300 * kNm, 50 * kN, 80 * kNm, 200 * kN, -600 * kN, 40 * kNm, 400, 600, 4000, 1.2f, 0, COLUMN_RECT, 0, 0);
  f.PianLaYaJianNiu();
  EXPECT_GT(f.NiuRes[1], 0);
  EXPECT_GT(f.AsC_x, 0);
  EXPECT_FALSE(Logged("规范版本错误!"));

  // Without a length the 2010 object refuses the load case through the front.
  f.set_value(300 * kNm, 50 * kN, 80 * kNm, 200 * kN, -600 * kN, 40 * kNm, 400, 600, 0, 1.2f, 0, COLUMN_RECT, 0, 0);
  f.PianLaYaJianNiu();
  EXPECT_TRUE(Logged("柱计算长度错误 !"));
  EXPECT_EQ(f.As_x + f.AsC_x + f.Asv_y + f.NiuRes[0] + f.NiuRes[1], 0);
}

}  // namespace
