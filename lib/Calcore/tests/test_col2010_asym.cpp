// 2010 columns with unequal bars: every zone of the one-direction design
// checked against an independent stress-block equilibrium (both editions for
// the small-eccentricity case whose far bars yield in compression), the
// differences from the 2002 edition, the driver at zero axial force, the round
// pile with unevenly distributed bars in its library's call order, and the
// front end.
//
// Materials (2010 tables): C30 fc 14.3, ft 1.43; HPB300 (1) fyv 270; HRB335
// (2) fy 300; HRB400 (3) 360; HRB500 (5) fy 435, fy' 410; Es 2.0e5.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "calcore/Column2002Asym.h"
#include "calcore/Column2002Twist.h"
#include "calcore/Column2010Asym.h"
#include "calcore/ColumnFrontEnd.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "mfc/msgbox.h"

namespace {

constexpr float kN = 1e3f;
constexpr float kNm = 1e6f;

class Col2010Asym : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = G_guifan;
    G_guifan = 2010;
    previous = SetMessageBoxHandler([this](const CString&, const CString&, UINT) {
      ++boxes;
      return IDOK;
    });
    G_vsNewJss.Disable();
    G_vsNewJss.ClearEx();
    ClearMessageLog();
    JS_ERROR_CODE = 0;
  }
  void TearDown() override {
    SetMessageBoxHandler(previous);
    G_vsNewJss.Disable();
    G_vsNewJss.ClearEx();
    G_guifan = saved;
  }
  static int Logged(const char* text) {
    int n = 0;
    for (const JsMessage& m : MessageLog())
      if (std::string(m.text.str()) == text) ++n;
    return n;
  }
  int saved = 0;
  int boxes = 0;
  MessageBoxHandler previous;
};

std::string Var(const PJ_COLUMN_OLD& c, const char* name) { return c.vsWan.GetValue(name).str(); }

// The whole "LAYA" book as one text.
std::string Book() {
  std::string out;
  for (int i = 0; i < G_vsNewJss.GetEntryCount(); ++i) {
    const CVarStore& e = G_vsNewJss.GetEntry(i);
    if (CVarStore_Ex::TypeMatches(e, "LAYA")) out += e.GetValue("LAYA").str() + std::string("\n");
  }
  return out;
}
bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Moment about the far bars that a b x h section with far bars As and near
// bars As1 (at fyc) carries at the axial compression n: stress block, far-bar
// stress linear in the block depth, at most fy in tension and fyc in
// compression.
float MomentAtEquilibrium(float a1fc, float b1, float xib, float fy, float fyc, float as, float b, float h, float As,
                          float As1, float n) {
  const float h0 = h - as;
  auto axial = [&](double xi) {
    double sig = (xi - b1) / (xib - b1) * fy;
    sig = std::fmax(-fyc, std::fmin(fy, sig));
    const double x = std::fmin(xi * h0, h);
    return a1fc * b * x + fyc * As1 - sig * As - n;
  };
  double lo = 0, hi = 3;
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    (axial(mid) > 0 ? hi : lo) = mid;
  }
  const double x = std::fmin((lo + hi) / 2 * h0, h);
  return static_cast<float>(a1fc * b * x * (h0 - x / 2) + fyc * As1 * (h0 - as));
}

enum Zone { kLarge, kLargeNearBars, kSmallA, kSmallB, kSmallC };

// One compression design of either edition with the book on: the zone it took
// and whether both equilibrium equations hold with the bars it designed.
template <class T>
Zone DesignAndCheck(T& o, float a1, float b1, float fyc, float Mk, float Nk, float b, float h, float eta) {
  G_vsNewJss.ClearEx();
  G_vsNewJss.NewJSS(1);
  float As = 0, As1 = 0;
  o.Dan_PianLaYa(b, h, o.l0, Mk * kNm, Nk * kN, &As, &As1);
  G_vsNewJss.Disable();
  const std::string book = Book();
  const float n = std::fabs(Nk * kN), h0 = h - o.as;
  const float ea = h / 30 > 20 ? h / 30 : 20;
  const float ei = Mk * kNm / n + ea;
  const float e = eta * ei + h / 2 - o.as;
  const float Mu = MomentAtEquilibrium(a1 * o.fc, b1, o.xib, o.fy, fyc, o.as, b, h, As, As1, n);
  if (Var(o, "Zhu.Wan.LaYaType") == "大偏心受压") {
    if (Has(book, "合力点取矩")) {
      // x < 2a's: the moment about the near bars.
      EXPECT_NEAR(o.fy * As * (h0 - o.as), n * (eta * ei - h / 2 + o.as), 0.002f * n * e);
      return kLargeNearBars;
    }
    EXPECT_NEAR(Mu, n * e, 0.005f * n * e);
    return kLarge;
  }
  EXPECT_EQ(Var(o, "Zhu.Wan.LaYaType"), "小偏心受压");
  if (Has(book, "需要重新计算受压区高度")) {
    EXPECT_NEAR(Mu, n * e, 0.005f * n * e);
    return kSmallB;
  }
  if (Has(book, "≤ 2β`1~-ξ`b~")) {
    EXPECT_NEAR(Mu, n * e, 0.005f * n * e);
    return kSmallA;
  }
  // Whole section compressed: the moment about the far bars is met.
  EXPECT_GE(Mu, 0.995f * n * e);
  return kSmallC;
}

// A sweep over the axial force reaches the zones of the compression design,
// the far bars yielding in compression included (xi between 2 beta1 - xi_b
// and h/h0: a narrow band that C80, with its low beta1, reaches); each design
// satisfies the equilibrium it was made from, under both editions; by 2010
// also with HRB500, whose compressed bars (far bars yielding in compression
// included) work at fy' = 410 below fy = 435.
TEST_F(Col2010Asym, EveryCompressionZoneSatisfiesEquilibrium) {
  for (int edition : {2010, 2002}) {
   for (int bar : {2, 5}) {
    if (edition == 2002 && bar == 5) continue;
    std::set<Zone> seen;
    for (int grade : {30, 80})
    for (float Nk = -100; Nk >= -7000; Nk -= 50) {
      for (float Mk : {3.0f, 20.0f, 60.0f, 150.0f}) {
        SCOPED_TRACE(std::to_string(edition) + ": C" + std::to_string(grade) + ", bar " + std::to_string(bar) + ", " +
                     std::to_string(Nk) + " kN, " + std::to_string(Mk) + " kN m");
        if (edition == 2010) {
          PJ_COLUMN_FDC_2010 o;
          // HRB500 reaches the yielded band (xi_b lower) only on a deeper cover.
          o.Ini(grade, bar, 1, 0, bar == 5 ? 60 : 40, 1, 1);
          o.set_value(Mk * kNm, 0, 0, 0, Nk * kN, 400, 400, 2000, COLUMN_RECT, 0);
          seen.insert(DesignAndCheck(o, o.m_fAlpha1_2010, o.m_fBeta1_2010, o.m_fFy2, Mk, Nk, 400, 400, 1));
        } else {
          PJ_COLUMN_FDC_2002 o;
          o.Ini(grade, 2, 1, 0, 40, 1, 1);
          o.set_value(Mk * kNm, 0, 0, 0, Nk * kN, 400, 400, 2000, COLUMN_RECT, 0);  // l0/i 17.3: eta 1
          seen.insert(DesignAndCheck(o, o.m_fAlpha1, o.m_fBeta1, o.fy, Mk, Nk, 400, 400, 1));
        }
      }
    }
    SCOPED_TRACE(std::to_string(edition) + " bar " + std::to_string(bar));
    for (Zone z : {kLarge, kLargeNearBars, kSmallA, kSmallB}) EXPECT_EQ(seen.count(z), 1u) << z;
   }
  }
}

// Far bars yielding in compression (2 beta1 - xi_b < xi < h/h0) work at
// fy', like every compressed bar: with HRB500 (fy 435, fy' 410) the near
// bars found balance force and moment with both faces at fy'. Taking the far
// bars at fy would credit them with 25 N/mm2 more than they carry and leave
// A's short of the load.
TEST_F(Col2010Asym, FarBarsYieldedInCompressionWorkAtTheirCompressiveStrength) {
  int yielded = 0;
  for (float Nk = -3000; Nk >= -9000; Nk -= 100) {
    for (float Mk : {2.0f, 10.0f, 30.0f}) {
      PJ_COLUMN_FDC_2010 o;
      o.Ini(80, 5, 1, 0, 60, 1, 1);
      o.set_value(Mk * kNm, 0, 0, 0, Nk * kN, 400, 400, 2000, COLUMN_RECT, 0);
      ASSERT_FLOAT_EQ(o.m_fFy2, 410);
      G_vsNewJss.ClearEx();
      G_vsNewJss.NewJSS(1);
      float As = 0, As1 = 0;
      o.Dan_PianLaYa(400, 400, o.l0, o.Mx, o.N, &As, &As1);
      G_vsNewJss.Disable();
      if (!Has(Book(), "需要重新计算受压区高度") || As1 <= 0) continue;
      ++yielded;
      SCOPED_TRACE(std::to_string(Nk) + " kN, " + std::to_string(Mk) + " kN m");
      const double n = -Nk * kN, h0 = 340, as = 60, fyc = 410, a1fc = o.m_fAlpha1_2010 * o.fc;
      const double e = Mk * kNm / n + 20 + 200 - as;
      // Zone depth from the moment about the far bars, with the near bars
      // from the force balance, both faces at fy' (bisection; beyond a_s the
      // residual falls with the depth).
      auto residual = [&](double x) {
        const double near = (n - a1fc * 400 * x - fyc * As) / fyc;
        return a1fc * 400 * x * (h0 - x / 2) + fyc * near * (h0 - as) - n * e;
      };
      double lo = as, hi = 400;
      for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (residual(mid) > 0 ? lo : hi) = mid;
      }
      const double near = (n - a1fc * 400 * lo - fyc * As) / fyc;
      EXPECT_NEAR(As1, near, 0.5);
    }
  }
  EXPECT_GT(yielded, 0) << "the sweep must reach the yielded band";
}

// Compressed bars at fy': with HRB500 (fy 435, fy' 410) A's at xi_b divides
// by fy', and the far bars take fy' A's back at fy.
TEST_F(Col2010Asym, CompressedBarsWorkAtTheCompressiveStrength) {
  PJ_COLUMN_FDC_2010 o;
  o.Ini(30, 5, 1, 0, 40, 1, 1);
  o.set_value(500 * kNm, 0, 0, 0, -1500 * kN, 400, 600, 3000, COLUMN_RECT, 0);
  ASSERT_FLOAT_EQ(o.fy, 435);
  ASSERT_FLOAT_EQ(o.m_fFy2, 410);
  float As = 0, As1 = 0;
  o.Dan_PianLaYa(400, 600, 3000, o.Mx, o.N, &As, &As1);
  const float n = 1500 * kN, h0 = 560, e = 500 * kNm / n + 20 + 260;
  const float a1fc = 14.3f, xib = o.xib;
  EXPECT_NEAR(As1, (n * e - a1fc * 400 * h0 * h0 * xib * (1 - xib / 2)) / (410 * 520), 1);
  ASSERT_GT(As1, 480);
  EXPECT_NEAR(As, (a1fc * 400 * xib * h0 + 410 * As1 - n) / 435, 2) << "x stays at xi_b h0 when A's governs";
}

// The same forces by the two editions: no amplification in 2010 (l0 has no
// effect), no fy cap in small eccentric tension, and N = 0 designed as a
// tension of 1e-4 N (a pure moment designed for bending) rather than as a
// compression.
TEST_F(Col2010Asym, DifferencesFromThe2002Edition) {
  auto d10 = [](int bar, float M, float N, float l0, float* As, float* As1) {
    PJ_COLUMN_FDC_2010 o;
    o.Ini(30, bar, 1, 0, 40, 1, 1);
    o.set_value(M, 0, 0, 0, N, 400, 600, l0, COLUMN_RECT, 0);
    o.Dan_PianLaYa(400, 600, l0, o.Mx, o.N, As, As1);
    return Var(o, "Zhu.Wan.LaYaType");
  };
  auto d02 = [](int bar, float M, float N, float l0, float* As, float* As1) {
    PJ_COLUMN_FDC_2002 o;
    o.Ini(30, bar, 1, 0, 40, 1, 1);
    o.set_value(M, 0, 0, 0, N, 400, 600, l0, COLUMN_RECT, 0);
    o.Dan_PianLaYa(400, 600, l0, o.Mx, o.N, As, As1);
    return Var(o, "Zhu.Wan.LaYaType");
  };
  float a, a1, b, b1, c, c1;
  d10(2, 400 * kNm, -1000 * kN, 3000, &a, &a1);
  d10(2, 400 * kNm, -1000 * kN, 9000, &b, &b1);
  d02(2, 400 * kNm, -1000 * kN, 9000, &c, &c1);
  EXPECT_FLOAT_EQ(a, b) << "the effective length plays no part in 2010";
  EXPECT_GT(c, a + 100) << "2002 amplifies the eccentricity of a long column";

  // Small eccentric tension with HRB400: 2010 keeps 360, 2002 caps at 300.
  d10(3, 50 * kNm, 800 * kN, 3000, &a, &a1);
  d02(3, 50 * kNm, 800 * kN, 3000, &c, &c1);
  const float n = 800 * kN, e0 = 50 * kNm / n;
  EXPECT_NEAR(a, n * (260 + e0) / (360 * 520), 0.5f);
  EXPECT_NEAR(a1, n * (260 - e0) / (360 * 520), 0.5f);
  EXPECT_NEAR(c * 300, a * 360, 0.005f * a * 360);

  // No axial force.
  G_vsNewJss.NewJSS(1);
  EXPECT_EQ(d10(2, 200 * kNm, 0, 3000, &a, &a1), "大偏拉");
  G_vsNewJss.Disable();
  EXPECT_TRUE(Has(Book(), "（已对N进行非零处理!）"));
  EXPECT_NEAR(a, 200 * kNm / (300 * 520), 1) << "the moment about the near bars";
  EXPECT_EQ(d02(2, 200 * kNm, 0, 3000, &c, &c1), "大偏心受压");
  G_vsNewJss.ClearEx();
  G_vsNewJss.NewJSS(1);
  d10(2, 200 * kNm, -1e-4f, 3000, &a, &a1);
  G_vsNewJss.Disable();
  EXPECT_FALSE(Has(Book(), "（已对N进行非零处理!）")) << "-1e-4 N is moved to -2e-4 N without a note";
}

// The driver: at N = 0 with no moment the compression rules apply (2002
// takes the tension rules), with the 2010 whole-section minimum; headings
// follow the "ZHUJM_1" index; the y result lines carry the 2010 spacing.
TEST_F(Col2010Asym, DriverAtZeroForceAndItsBook) {
  // HRB335: the compression face minimum is 0.002, the tension one 0.45 ft/fy.
  PJ_COLUMN_FDC_2010 o;
  o.Ini(30, 2, 1, 0, 40, 1, 1);
  o.set_value(0, 0, 0, 0, 0, 400, 600, 3000, COLUMN_RECT, 0);
  o.PianLaYa();
  for (float a : {o.As_x, o.m_fAsX1, o.As_y, o.m_fAsY1}) EXPECT_NEAR(a, 0.002f * 240000, 0.5f);
  EXPECT_EQ(o.flags[7], 0) << "4 x 0.002 exceeds the whole-section minimum";
  PJ_COLUMN_FDC_2002 t;
  t.Ini(30, 2, 1, 0, 40, 1, 1);
  t.set_value(0, 0, 0, 0, 0, 400, 600, 3000, COLUMN_RECT, 0);
  t.PianLaYa();
  EXPECT_NEAR(t.As_x, 0.45f * 1.43f / 300 * 240000, 0.5f) << "2002: the tension rules";

  G_vsNewJss.NewJSS(1);
  G_vsNewJss.SetIndex("ZHUJM_1", 3);
  PJ_COLUMN_FDC_2010 d;
  d.Ini(30, 2, 1, 0, 40, 1, 1);
  d.set_value(0, 0, 150 * kNm, 0, -800 * kN, 400, 600, 3000, COLUMN_RECT, 0);
  G_nJssSection = 1;
  d.PianLaYa();
  G_vsNewJss.Disable();
  const std::string book = Book();
  EXPECT_TRUE(Has(book, "5.1 偏压计算")) << book;
  EXPECT_TRUE(Has(book, "5.2 轴压计算"));
  EXPECT_TRUE(Has(book, "　              : y方向A`sy~="));
  EXPECT_TRUE(Has(book, "　                y方向A`s~="));
  EXPECT_EQ(d.flags[5], 1) << "the far face of the y design (445 mm2) is raised to 0.002 b h";
}

// Round pile with unevenly distributed bars in the pile library's order:
// Ini_fdc, set_value (round, radius), Round_PianLaYa_FJY, LaYaJian_y. The
// area found carries the force and 1 mm2 less does not; with alpha1 1 the
// 2002 object finds the same area; the stirrup minimum is 0.24 ft/fyv even at
// seismic grade 1 (the plain 2010 pile takes 0.30).
TEST_F(Col2010Asym, RoundPileWithUnevenBarsInCallOrder) {
  PJ_PILE_FDC_2010 p;
  p.Ini_fdc(30, 2, 1, 1, 45, 0.25f, 0.2f);
  EXPECT_FLOAT_EQ(p.m_fLaJinJiaoBi, 0.25f);
  p.set_value(-600 * kNm, 0, 0, 100 * kN, -500 * kN, 400, 0, 8000, COLUMN_ROUND, 0);
  p.Round_PianLaYa_FJY();
  p.LaYaJian_y();
  EXPECT_EQ(JS_ERROR_CODE, 0);
  EXPECT_FLOAT_EQ(p.Mx, 600 * kNm);
  EXPECT_FLOAT_EQ(p.m_fAsX1, 0.2f * p.As_x);
  const float n = 500 * kN + 1, ei = 600 * kNm / n + 800 / 30.0f;
  auto carried = [&](float As) {
    Round_SetData_FJY(n, 14.3f, 300, 400, As, 0.2f);
    const float alpha = two_divide_equ(Round_ZhouLi_FJY, 0.0f, 2.0f);
    return Round_Fun_FJY(As, alpha, 0.25f, 0.2f, 400, 45, 1, ei, 14.3f, 300);  // a pile: eta 1
  };
  EXPECT_GE(carried(p.As_x), n);
  EXPECT_LT(carried(p.As_x - 1), n);

  PJ_PILE_FDC_2002 q;
  q.Ini_fdc(30, 2, 1, 1, 45, 0.25f, 0.2f);
  q.set_value(-600 * kNm, 0, 0, 100 * kN, -500 * kN, 400, 0, 8000, COLUMN_ROUND, 0);
  q.Round_PianLaYa_FJY();
  EXPECT_FLOAT_EQ(q.As_x, p.As_x);

  // Equivalent square 704 x 640: the shear needs less than the minimum.
  EXPECT_NEAR(p.Asv_y, 0.24f * 1.43f / 270 * 704, 0.001f);
  EXPECT_EQ(p.flags[3], 1);
  PJ_PILE_2010 plain;
  plain.Ini(30, 2, 1, 1, 45, 1, 1);
  plain.set_value(-600 * kNm, 0, 0, 100 * kN, -500 * kN, 400, 0, 8000, COLUMN_ROUND, 0);
  plain.LaYaJian_y();
  EXPECT_NEAR(plain.Asv_y, 0.30f * 1.43f / 270 * 704, 0.001f);

  PJ_COLUMN_FDC_2010 t;
  t.Ini_fdc(30, 2, 1, 0, 45, 0.25f, 0.2f);
  t.set_value(300 * kNm, 0, 0, 0, 400 * kN, 400, 0, 6000, COLUMN_ROUND, 0);
  t.Round_PianLaYa_FJY();
  EXPECT_EQ(t.As_x, 0.0f);
  EXPECT_EQ(t.if_CJCX(), 1) << "a pile in tension is refused, not designed for 1 N of compression";
}

// The front end builds the 2010 object, passes the column-kind settings and
// copies the near-face results.
TEST_F(Col2010Asym, FrontEndDesignsWithThe2010Object) {
  PJ_COLUMN_FDC f;
  f.Ini(30, 2, 1, 2, 40, 1, 1, 1, 2, 1);
  f.set_value(400 * kNm, 0, 150 * kNm, 0, -1000 * kN, 400, 600, 4000, COLUMN_RECT, 0, 0);
  f.PianLaYa();
  PJ_COLUMN_FDC_2010 o;
  o.m_nJieGouTiXi2010 = 1;
  o.m_nZhuWeiZhi2010 = 2;
  o.m_bKuangJiaZhu2010 = 1;
  o.Ini(30, 2, 1, 2, 40, 1, 1);
  o.set_value(400 * kNm, 0, 150 * kNm, 0, -1000 * kN, 400, 600, 4000, COLUMN_RECT, 0);
  o.PianLaYa();
  EXPECT_EQ(boxes, 0);
  EXPECT_FLOAT_EQ(f.As_x, o.As_x);
  EXPECT_FLOAT_EQ(f.AsC_x, o.m_fAsX1);
  EXPECT_FLOAT_EQ(f.As_y, o.As_y);
  EXPECT_FLOAT_EQ(f.AsC_y, o.m_fAsY1);
  EXPECT_FLOAT_EQ(f.ExtRes[4], o.m_fRouMinAll3_2010);
  EXPECT_EQ(f.Set2010[1], 2);
}

}  // namespace
