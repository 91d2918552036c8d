// 2002 columns with unequal bars: one-direction design checked against an
// independent stress-block equilibrium, the driver's share and minimums (the
// face minima of eccentric tension in 2010 as well), the
// round section with unevenly distributed bars, and the front end.
//
// Materials: C30 fc 14.3, ft 1.43; HRB335 (code 2) fy 300, Es 2.0e5, xib 0.550;
// HRB400 (code 3) fy 360.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "calcore/Column2002Asym.h"
#include "calcore/ColumnFrontEnd.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "mfc/msgbox.h"

namespace {

constexpr float kN = 1e3f;
constexpr float kNm = 1e6f;

class Col2002Asym : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = G_guifan;
    G_guifan = 2002;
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

// Moment about the far bars that a b x h section with far bars As and near
// bars As1 carries at the axial compression n (stress block, far-bar stress
// linear in the block depth, both bar stresses capped at fy).
float MomentAtEquilibrium(const PJ_COLUMN_2002& c, float b, float h, float As, float As1, float n, float* xiOut) {
  const float h0 = h - c.as, fy = c.fy, a1fc = c.m_fAlpha1 * c.fc;
  auto axial = [&](double xi) {
    double sig = (xi - c.m_fBeta1) / (c.xib - c.m_fBeta1) * fy;
    sig = std::fmax(-fy, std::fmin(fy, sig));
    const double x = std::fmin(xi * h0, h);
    return a1fc * b * x + fy * As1 - sig * As - n;
  };
  double lo = 0, hi = 3;
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    (axial(mid) > 0 ? hi : lo) = mid;
  }
  const double xi = (lo + hi) / 2;
  *xiOut = static_cast<float>(xi);
  const double x = std::fmin(xi * h0, h);
  return static_cast<float>(a1fc * b * x * (h0 - x / 2) + fy * As1 * (h0 - c.as));
}

PJ_COLUMN_FDC_2002 Rect(int bar, float M, float N, float l0 = 3000, float b = 400, float h = 600) {
  PJ_COLUMN_FDC_2002 o;
  o.Ini(30, bar, 1, 0, 40, 1, 1);
  o.set_value(M, 0, 0, 0, N, b, h, l0, COLUMN_RECT, 0);
  return o;
}

// The worked case: A's at xi_b is negative, so the compression minimum
// 0.002 b h governs and the far bars follow from alpha_s.
TEST_F(Col2002Asym, LargeEccentricityWithCompressionMinimum) {
  PJ_COLUMN_FDC_2002 o = Rect(2, 400 * kNm, -1000 * kN, 4000);
  float As = 0, As1 = 0;
  o.Dan_PianLaYa(o.b, o.h, o.l0, o.Mx, o.N, &As, &As1);
  EXPECT_NEAR(As1, 480, 0.5f);
  EXPECT_NEAR(As, 1922, 4);  // hand: alpha_s 0.3473, xi 0.4473, x 250.5 mm
  EXPECT_EQ(Var(o, "Zhu.Wan.LaYaType"), "大偏心受压");
}

// Every compression case satisfies both equilibrium equations with the bars
// it designed; a sweep over the axial force crosses the large case and the
// small-eccentricity branches (a small-eccentricity depth below xi_b is
// designed as large eccentricity).
TEST_F(Col2002Asym, CompressionDesignsSatisfyEquilibrium) {
  int small = 0, large = 0;
  for (float Nk = -400; Nk >= -7000; Nk -= 100) {
    for (float Mk : {30.0f, 150.0f, 400.0f}) {
      SCOPED_TRACE(std::to_string(Nk) + " kN, " + std::to_string(Mk) + " kN m");
      PJ_COLUMN_FDC_2002 o = Rect(2, Mk * kNm, Nk * kN);
      float As = 0, As1 = 0;
      o.Dan_PianLaYa(o.b, o.h, o.l0, o.Mx, o.N, &As, &As1);
      const float n = std::fabs(o.N - 0.01f), h0 = 560;
      const float ea = 20, ei = Mk * kNm / n + ea;  // l0/i = 17.3: eta 1
      const float e = ei + 300 - 40;
      const std::string type = Var(o, "Zhu.Wan.LaYaType");
      float xiReported = -1;
      std::sscanf(Var(o, "Zhu.Wan.RTF.LaYaType").c_str() + std::string(Var(o, "Zhu.Wan.RTF.LaYaType")).find("ξ=") +
                      std::string("ξ=").size(),
                  "%f", &xiReported);
      if (type == "大偏心受压") {
        ++large;
        if (xiReported == 0) continue;  // x < 2a's: designed by the moment about the near bars
        float xi;
        const float Mu = MomentAtEquilibrium(o, 400, 600, As, As1, n, &xi);
        EXPECT_NEAR(Mu, n * e, 0.005f * n * e);
        continue;
      }
      ASSERT_EQ(type, "小偏心受压");
      ++small;
      float xi;
      const float Mu = MomentAtEquilibrium(o, 400, 600, As, As1, n, &xi);
      if (xiReported < 600 / h0) {
        EXPECT_NEAR(Mu, n * e, 0.005f * n * e);
      } else {
        // Whole section compressed: the moment about the far bars is met,
        // the axial force with a margin.
        EXPECT_GE(Mu, 0.995f * n * e);
      }
    }
  }
  EXPECT_GT(large, 0);
  EXPECT_GT(small, 0);
}

// Tension: small eccentricity by the moments about each bar group (fy capped
// at 300 for the case and restored); large by equilibrium.
TEST_F(Col2002Asym, TensionCases) {
  {
    PJ_COLUMN_FDC_2002 o = Rect(3, 50 * kNm, 800 * kN);
    float As = 0, As1 = 0;
    o.Dan_PianLaYa(o.b, o.h, o.l0, o.Mx, o.N, &As, &As1);
    const float n = 800 * kN + 1, e0 = 50 * kNm / n;
    EXPECT_NEAR(As, n * (260 + e0) / (300 * 520), 0.5f);
    EXPECT_NEAR(As1, n * (260 - e0) / (300 * 520), 0.5f);
    EXPECT_FLOAT_EQ(o.fy, 360);
    EXPECT_EQ(Var(o, "Zhu.Wan.LaYaType"), "小偏拉");
    EXPECT_NE(Var(o, "Zhu.Wan.RTF.LaYaType").find("按fy=300"), std::string::npos);
  }
  {
    PJ_COLUMN_FDC_2002 o = Rect(2, 600 * kNm, 300 * kN);
    float As = 0, As1 = 0;
    o.Dan_PianLaYa(o.b, o.h, o.l0, o.Mx, o.N, &As, &As1);
    EXPECT_EQ(Var(o, "Zhu.Wan.LaYaType"), "大偏拉");
    const float n = 300 * kN + 1, e = 600 * kNm / n - 300 + 40;
    // axial: fy As - fy As1 - fc b x = N; moment about the far bars
    const float x = (300 * As - 300 * As1 - n) / (14.3f * 400);
    ASSERT_GT(x, 80);
    EXPECT_NEAR(14.3f * 400 * x * (560 - x / 2) + 300 * As1 * 520, n * e, 0.005f * n * e);
  }
}

// The driver: axial share by side length, minimums per face with a 1 mm2
// margin, the whole-section minimum and the maximum.
TEST_F(Col2002Asym, DriverShareMinimumsAndMaximum) {
  {
    PJ_COLUMN_FDC_2002 o = Rect(2, 0, -5000 * kN, 4000);
    o.PianLaYa();
    PJ_COLUMN_2002 ref;
    ref.Ini(30, 2, 1, 0, 40, 1, 1);
    ref.set_value(0, 0, 0, 0, -5000 * kN, 400, 600, 4000, COLUMN_RECT, 0);
    float Az = 0;
    ref.Dan_ZhouLaYa(600, 400, 4000, ref.N, &Az);
    ASSERT_GT(Az, 2000);
    EXPECT_NEAR(o.As_x, Az * 0.2f, 1);
    EXPECT_NEAR(o.m_fAsX1, Az * 0.2f, 1);
    EXPECT_NEAR(o.As_y, Az * 0.3f, 1);
    EXPECT_NEAR(o.m_fAsY1, Az * 0.3f, 1);
    EXPECT_EQ(o.if_GZPJ(), 0);
  }
  {
    // A small moment in compression: every face at its minimum, then the
    // whole section (0.006 A) spread by side length.
    PJ_COLUMN_FDC_2002 o;
    o.Ini(30, 2, 1, 1, 40, 1, 1);
    o.set_value(20 * kNm, 0, 0, 0, -300 * kN, 400, 600, 3000, COLUMN_RECT, 0);
    o.PianLaYa();
    EXPECT_EQ(o.flags[7], 1);
    EXPECT_NEAR(o.As_x + o.m_fAsX1 + o.As_y + o.m_fAsY1, 0.01f * 240000, 1);
    EXPECT_FLOAT_EQ(o.As_x, o.m_fAsX1);
    EXPECT_FLOAT_EQ(o.As_y, o.m_fAsY1);
    EXPECT_NEAR(o.As_x, 2400 * 0.4f / 2, 0.5f);
    EXPECT_NEAR(o.As_y, 2400 * 0.6f / 2, 0.5f);
    EXPECT_EQ(Var(o, "Zhu.Wan.bGouZao_All"), "1");
  }
  {
    // Both moments: two eccentric designs, no share; tension without seismic
    // grade has no whole-section rule.
    PJ_COLUMN_FDC_2002 o;
    o.Ini(30, 2, 1, 0, 40, 1, 1);
    o.set_value(5 * kNm, 0, 5 * kNm, 0, 100 * kN, 400, 600, 3000, COLUMN_RECT, 0);
    o.PianLaYa();
    EXPECT_EQ(o.flags[7], 0);
    EXPECT_EQ(o.flags[3] + o.flags[4] + o.flags[5] + o.flags[6], 4);
    EXPECT_NEAR(o.As_x, o.m_fRouMinLaN * 240000, 0.5f);
    EXPECT_EQ(Var(o, "Zhu.Wan.bGouZaoLa_Y"), "1");
  }
  {
    PJ_COLUMN_FDC_2002 o = Rect(2, 3000 * kNm, -500 * kN);
    o.PianLaYa();
    EXPECT_EQ(o.flags[2], 1);
    EXPECT_EQ(o.if_CJCX(), 1);
    EXPECT_EQ(Var(o, "Zhu.Wan.bChaoPJ"), "1");
  }
}

// Small eccentric tension (e0 <= h/2 - as) leaves both faces in tension, so
// the face away from the force takes the tension minimum max(0.2 %,
// 0.45 ft/fy) of b h like the other, and is called a tension face; with large
// eccentricity it is the compressed face at 0.2 %. 300 x 600, HRB335 (fy 300),
// N 500 kN tension, in both editions and in either bending direction.
TEST_F(Col2002Asym, NearFaceMinimumOfEccentricTension) {
  struct Case {
    int con;
    float ft;       // code table
    float M;        // kN m
    int alongY;     // 1: the moment about the other axis (the 600 side as b)
    float near;     // mm2, the face away from the force
    int tensionFace;
  };
  const float bh = 300 * 600;
  auto tensionMin = [&](float ft) { return std::max(0.002f, 0.45f * ft / 300) * bh; };
  const Case cases[] = {
      {25, 1.27f, 75, 0, tensionMin(1.27f), 1},  // 0.45 ft/fy = 0.19 %: 0.2 % governs
      {30, 1.43f, 75, 0, tensionMin(1.43f), 1},
      {35, 1.57f, 75, 0, tensionMin(1.57f), 1},
      {40, 1.71f, 75, 0, 461.7f, 1},             // the hand case: 0.2565 % of b h
      {45, 1.80f, 75, 0, tensionMin(1.80f), 1},
      {50, 1.89f, 75, 0, tensionMin(1.89f), 1},
      {40, 1.71f, 75, 1, 461.7f, 1},
      // e0 = 20 mm: N (h/2 - as - e0) / (fy (h0 - as')) = 769.2 is above the minimum
      {40, 1.71f, 10, 0, 500e3f * 240 / (300 * 520), 1},
      // e0 = 400 mm > 260: large eccentricity, the near face is compressed
      {40, 1.71f, 200, 0, 0.002f * bh, 0},
  };
  for (int edition : {2002, 2010}) {
    G_guifan = edition;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(edition) + " C" + std::to_string(c.con) + " M " + std::to_string(c.M) +
                   (c.alongY ? " y" : " x"));
      PJ_COLUMN_FDC col;
      col.Ini(c.con, 2, 1, 0, 40, 1, 1, 0, 0, 0);
      ASSERT_NEAR(col.ft, c.ft, 1e-6f);
      if (c.alongY)
        col.set_value(0, 0, c.M * kNm, 0, 500 * kN, 600, 300, 3000, COLUMN_RECT, 0, 0);
      else
        col.set_value(c.M * kNm, 0, 0, 0, 500 * kN, 300, 600, 3000, COLUMN_RECT, 0, 0);
      col.PianLaYa();
      const float near = c.alongY ? col.AsC_y : col.AsC_x;
      EXPECT_NEAR(near, c.near, 1e-3f * c.near);
      const int slot = c.alongY ? 6 : 4;
      if (col.flags[slot]) {
        const std::string m = col.msg[slot];
        EXPECT_EQ(m.find("受压边") == std::string::npos, c.tensionFace == 1) << m;
      }
      if (c.M == 75) {
        // The face near the force: moments about the other bars, e' = 260 + 150.
        EXPECT_NEAR(c.alongY ? col.As_y : col.As_x, 500e3f * 410 / (300 * 520), 0.5f);
      }
    }
  }
}

// Round pile with unevenly distributed bars: the area found carries the force
// and 1 mm2 less does not; a pile takes eta 1; tension is refused.
TEST_F(Col2002Asym, RoundSectionWithUnevenBars) {
  struct Case {
    float r, l0, M, N, arc, ratio;
    int pile;
  };
  const Case cases[] = {
      {400, 6000, 600, -500, 0.25f, 0.2f, 0},
      {400, 6000, 600, -500, 0.25f, 0.2f, 1},
      {300, 3000, 300, 0, 0.30f, 0.0f, 1},
  };
  float asPile = 0, asColumn = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r + c.pile);
    PJ_COLUMN_FDC_2002 o;
    o.Ini_fdc(30, 2, 1, 0, 50, c.arc, c.ratio);
    o.m_bZhuang = c.pile;
    o.set_value(-c.M * kNm, 0, 0, 0, c.N * kN, c.r, 0, c.l0, COLUMN_ROUND, 0);
    o.Round_PianLaYa_FJY();
    EXPECT_EQ(JS_ERROR_CODE, 0);
    EXPECT_FLOAT_EQ(o.Mx, c.M * kNm) << "the moment is stored as its magnitude";
    EXPECT_FLOAT_EQ(o.m_fAsX1, c.ratio * o.As_x);
    const float n = c.N < 0 ? -c.N * kN + 1 : 1;
    const float D = 2 * c.r, ei = c.M * kNm / n + (D / 30 > 20 ? D / 30 : 20);
    float eta = 1;
    if (!c.pile && c.l0 / (D / 4) > 17.5f) {
      float z1 = 0.5f * 14.3f * 3.1415927f * c.r * c.r / n;
      if (z1 > 1) z1 = 1;
      eta = 1 + (c.l0 / D) * (c.l0 / D) * z1 / (1400 * ei / (D - 50));
    }
    auto carried = [&](float As) {
      Round_SetData_FJY(n, 14.3f, 300, c.r, As, c.ratio);
      const float alpha = two_divide_equ(Round_ZhouLi_FJY, 0.0f, 2.0f);
      return Round_Fun_FJY(As, alpha, c.arc, c.ratio, c.r, 50, eta, ei, 14.3f, 300);
    };
    EXPECT_GE(carried(o.As_x), n);
    if (o.flags[3] == 0 && o.As_x > 0.002f * 3.1415927f * c.r * c.r + 1) {
      EXPECT_LT(carried(o.As_x - 1), n);
    }
    if (c.pile && c.r == 400) asPile = o.As_x;
    if (!c.pile) asColumn = o.As_x;
  }
  EXPECT_LT(asPile, asColumn) << "a pile is designed without the eccentricity amplification";

  PJ_COLUMN_FDC_2002 t;
  t.Ini_fdc(30, 2, 1, 0, 50, 0.25f, 0.2f);
  t.set_value(300 * kNm, 0, 0, 0, 400 * kN, 400, 0, 6000, COLUMN_ROUND, 0);
  t.Round_PianLaYa_FJY();
  EXPECT_EQ(t.As_x, 0.0f);
  EXPECT_EQ(t.if_CJCX(), 1) << "a refused design is not reported as a result";
  EXPECT_EQ(Logged("非均匀配筋圆形截面不能按受拉构件计算!"), 1);

  // 16000 kN is beyond 2 fc A = 14376 kN, the most any compressed angle of
  // the arc model carries: no bars are returned for it, whatever the ratio
  // of compressed to tension bars, and the failure is reported.
  for (float ratio : {0.2f, 1.5f}) {
    SCOPED_TRACE(ratio);
    ClearMessageLog();
    PJ_COLUMN_FDC_2002 heavy;
    heavy.Ini_fdc(30, 2, 1, 0, 50, 0.25f, ratio);
    heavy.set_value(100 * kNm, 0, 0, 0, -16000 * kN, 400, 0, 6000, COLUMN_ROUND, 0);
    heavy.Round_PianLaYa_FJY();
    EXPECT_EQ(heavy.As_x, 0.0f);
    EXPECT_EQ(heavy.flags[2], 1);
    EXPECT_EQ(Logged("非均匀配筋圆形截面轴力超过截面承载力!"), 1);
  }
}

// The front end builds the 2002 object and copies the near-face results.
TEST_F(Col2002Asym, FrontEndDesignsWithTheEditionObject) {
  PJ_COLUMN_FDC f;
  f.Ini(30, 2, 1, 0, 40, 1, 1, 0, 0, 0);
  f.set_value(400 * kNm, 0, 0, 0, -1000 * kN, 400, 600, 4000, COLUMN_RECT, 0, 0);
  f.PianLaYa();
  PJ_COLUMN_FDC_2002 o = Rect(2, 400 * kNm, -1000 * kN, 4000);
  o.PianLaYa();
  EXPECT_EQ(boxes, 0);
  EXPECT_FLOAT_EQ(f.As_x, o.As_x);
  EXPECT_FLOAT_EQ(f.AsC_x, o.m_fAsX1);
  EXPECT_FLOAT_EQ(f.AsC_y, o.m_fAsY1);
  EXPECT_NEAR(f.As_x, 1922, 4);
}

}  // namespace
