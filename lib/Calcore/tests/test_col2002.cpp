// Column sections by GB 50010-2002: set-up and limits, axial compression
// ratio, axial design, symmetric rectangle (with an equilibrium round trip),
// circle, two-direction shear, load cases, and the PJ_COLUMN front end.
//
// Materials (2002 code): C30 fc 14.3, ft 1.43; HRB335 (code 2) fy 300,
// Es 2.0e5; HRB400 (code 3) fy 360; HPB235 (code 1) fyv 210. Values marked
// "hand" are worked by hand from the code's formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calcore/Column2002.h"
#include "calcore/ColumnFrontEnd.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/globals.h"
#include "mfc/msgbox.h"

namespace {

constexpr float kN = 1e3f;
constexpr float kNm = 1e6f;

class Col2002 : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = G_guifan;
    G_guifan = 2002;
    previous = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
      boxes.push_back(text.str());
      return IDOK;
    });
    G_vsNewJss.Disable();
    G_vsNewJss.ClearEx();
  }
  void TearDown() override {
    SetMessageBoxHandler(previous);
    G_vsNewJss.Disable();
    G_vsNewJss.ClearEx();
    G_guifan = saved;
  }
  static std::vector<std::string> Book(const char* key) {
    std::vector<std::string> out;
    for (int i = 0; i < G_vsNewJss.GetEntryCount(); ++i) {
      const CVarStore& e = G_vsNewJss.GetEntry(i);
      if (CVarStore_Ex::TypeMatches(e, key)) out.push_back(e.GetValue(key).str());
    }
    return out;
  }
  int saved = 0;
  MessageBoxHandler previous;
  std::vector<std::string> boxes;
};

// Materials, xi_b (7.1.4-1) and the minimum ratios of the set-up.
TEST_F(Col2002, IniDerivesBalancedDepthAndMinimumRatios) {
  struct Case {
    int con, bar, seis;
    float xib, rhoAll, rhoAxial, rhoLaN;
  };
  const Case cases[] = {
      {30, 2, 0, 0.550f, 0.006f, 0.006f, 0.002145f},  // hand: 0.8/(1+300/(2e5*0.0033))
      {30, 3, 0, 0.518f, 0.006f, 0.005f, 0.002f},     // HRB400 lowers the compression minimum without seismic grade
      {30, 2, 2, 0.550f, 0.008f, 0.008f, 0.002145f},
      {60, 3, 1, 0.499f, 0.010f, 0.010f, 0.002f},     // -0.001 for HRB400, +0.001 for C60
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.con * 100 + c.bar * 10 + c.seis);
    PJ_COLUMN_2002 o;
    o.Ini(c.con, c.bar, 1, c.seis, 40, 1, 1);
    EXPECT_NEAR(o.xib, c.xib, 0.0015f);
    EXPECT_NEAR(o.rho_min, c.rhoAll, 1e-6f);
    EXPECT_NEAR(o.rho_min_axial, c.rhoAxial, 1e-6f);
    EXPECT_NEAR(o.m_fRouMinAll3, c.rhoAxial, 1e-6f);
    if (c.con == 30) {
      EXPECT_NEAR(o.m_fRouMinLaN, c.rhoLaN, 2e-6f);
    }
    EXPECT_FLOAT_EQ(o.rho_max, 0.05f);
  }
  PJ_COLUMN_2002 none;
  none.Ini(30, 2, 1, 0, 40, 1, 0);
  EXPECT_EQ(none.rho_min, 0.0f);
  EXPECT_EQ(none.rho_v_min, 0.0f);
  EXPECT_FLOAT_EQ(none.rho_max, 0.05f);
}

// Axial compression ratio (11.4.16) and the stirrup minimum (11.4.17).
TEST_F(Col2002, AxialCompressionRatioAgainstSeismicLimit) {
  struct Case {
    int seis;
    float N, Mx, Vy;
    float mu, muMax;
    int flag;
    float rhoV;
  };
  // My 100 kN m without shear keeps both shear-span ratios far above 2 unless
  // a case gives Mx a shear of its own.
  const Case cases[] = {
      {0, -2000, 100, 0, 0.583f, 0.95f, 0, 0.004f},      // hand: 2e6/(14.3*240000)
      {2, -2000, 100, 0, 0.583f, 0.80f, 0, 0.0103f},     // hand: lambda_v 0.13 with fc of C35: 0.13*16.7/210
      {1, -2916, 100, 0, 0.850f, 0.70f, 1, 0.0183f},     // hand: lambda_v 0.23: 1.83 %
      {2, -2000, 180, 200, 0.583f, 0.75f, 0, 0.0103f},   // shear span 180e6/200e3/560 = 1.6 <= 2
      {2, -2000, 0, 0, 0.583f, 0.75f, 0, 0.0103f},       // no forces: both ratios 0, reduced
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.N * 10 + c.seis);
    PJ_COLUMN_2002 o;
    o.Ini(30, 2, 1, c.seis, 40, 1, 1);
    o.set_value(c.Mx * kNm, 0, c.Mx > 0 ? 100 * kNm : 0, c.Vy * kN, c.N * kN, 400, 600, 4000, COLUMN_RECT, 1);
    EXPECT_EQ(o.n, 0.0f) << "set_value leaves no verdict";
    o.ZhouYaBi();
    EXPECT_NEAR(o.n, c.mu, 0.0015f);
    EXPECT_NEAR(o.n_max, c.muMax, 1e-5f);
    EXPECT_EQ(o.flags[0], c.flag);
    EXPECT_NEAR(o.rho_v_min, c.rhoV, 0.00015f);
    EXPECT_EQ(std::string(o.vsWan.GetValue("Zhu.Wan.bChaoZYB").str()), c.flag ? "1" : "0");
  }
}

// Axial design: phi of table 7.3.1 and formula 7.3.1; tension by 7.4.1.
TEST_F(Col2002, AxialDesignWithStabilityFactor) {
  struct Case {
    int bar;
    float b, h, l0, N;
    float As, fai;
  };
  const Case cases[] = {
      {2, 400, 400, 4000, -3000, 3711, 0.98f},  // hand: (3e6/0.98/0.9 - 14.3*160000)/300
      {2, 400, 600, 6000, -1500, 0, 0.895f},    // lambda 15 between 14 and 16; concrete alone carries it
      {3, 400, 400, 3000, 500, 1667, -1},       // HRB400 capped at 300 in tension
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.N);
    PJ_COLUMN_2002 o;
    o.Ini(30, c.bar, 1, 0, 40, 1, 1);
    o.set_value(0, 0, 0, 0, c.N * kN, c.b, c.h, c.l0, COLUMN_RECT, 0);
    const float fy = o.fy;
    float As = -1;
    o.Dan_ZhouLaYa(c.b, c.h, c.l0, o.N, &As);
    EXPECT_NEAR(As, c.As, 1.0f);
    EXPECT_EQ(o.fy, fy) << "the tension cap is local";
    if (c.fai > 0) {
      EXPECT_NEAR(std::stof(o.vsWan.GetValue("Zhu.Wan.Fai").str()), c.fai, 0.006f);
    }
  }
  // Beyond the table the factor goes on falling and the slenderness is flagged.
  PJ_COLUMN_2002 o;
  o.Ini(30, 2, 1, 0, 40, 1, 1);
  o.set_value(0, 0, 0, 0, -500 * kN, 300, 300, 16000, COLUMN_RECT, 0);
  float slender = 0;
  o.Dan_ZhouLaYa(300, 300, 16000, o.N, &slender);
  EXPECT_EQ(std::string(o.vsWan.GetValue("Zhu.Wan.bChaoChangXiBi").str()), "1");
  EXPECT_GT(slender, 0.0f);
}

// Forces that a chosen large-eccentricity state carries are designed back to
// its bars: N = a1 fc b x, N e = a1 fc b x (h0 - x/2) + fy As (h0 - as).
TEST_F(Col2002, LargeEccentricityRoundTrip) {
  const float b = 400, h = 600, as = 40, h0 = h - as, fc = 14.3f, fy = 300;
  for (const float x : {120.0f, 200.0f, 280.0f}) {
    for (const float As : {600.0f, 1500.0f}) {
      SCOPED_TRACE(x * 10000 + As);
      const double N = fc * b * x;
      const double e = (fc * b * x * (h0 - x / 2) + fy * As * (h0 - as)) / N;
      const double ei = e - h / 2 + as;  // l0 short enough for eta = 1
      const double e0 = ei - 20;
      PJ_COLUMN_2002 o;
      o.Ini(30, 2, 1, 0, 40, 1, 1);
      // The design shifts N by 1 N; the moment follows the shifted force.
      const float M = static_cast<float>(e0 * (N + 1));
      o.set_value(M, 0, 0, 0, static_cast<float>(-N), b, h, 2400, COLUMN_RECT, 0);
      float got = 0;
      o.Dan_PianLaYa(b, h, 2400, o.Mx, o.N, &got);
      EXPECT_NEAR(got, As, As * 0.002f);
      EXPECT_EQ(std::string(o.vsWan.GetValue("Zhu.Wan.LaYaType").str()), "大偏心受压");
    }
  }
}

// Hand-worked eccentric cases, 400 x 600, as 40, C30, HRB335.
TEST_F(Col2002, EccentricRectangleCases) {
  struct Case {
    float N, M, l0;
    float As;
    const char* type;
  };
  const Case cases[] = {
      {-1000, 400, 4000, 1444, "大偏心受压"},  // hand: eta 1.0423, x 174.8
      {-3000, 150, 3000, 819, "小偏心受压"},   // hand: xi 0.8035 by 7.3.4-8
      {500, 50, 3000, 1154, "小偏拉"},         // hand: e0 100 <= 260, e' 360
      {200, 200, 3000, 1615, "大偏拉"},        // hand: e0 1000 > 260, e' 1260
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    PJ_COLUMN_2002 o;
    o.Ini(30, 2, 1, 0, 40, 1, 1);
    o.set_value(c.M * kNm, 0, 0, 0, c.N * kN, 400, 600, c.l0, COLUMN_RECT, 0);
    float As = 0;
    o.Dan_PianLaYa(400, 600, c.l0, o.Mx, o.N, &As);
    EXPECT_NEAR(As, c.As, c.As * 0.002f);
    EXPECT_EQ(std::string(o.vsWan.GetValue("Zhu.Wan.LaYaType").str()), c.type);
  }
}

// Circle with bars along a circle, 7.3.8 (hand: eta 1.1027, alpha 0.521).
TEST_F(Col2002, CircularSectionSearchesTheSmallestArea) {
  PJ_COLUMN_2002 o;
  o.Ini(30, 2, 1, 0, 40, 1, 1);
  o.set_value(300 * kNm, 0, 0, 0, -2500 * kN, 300, 0, 4000, COLUMN_ROUND, 0);
  float As = 0;
  o.Round_PianLaYa(300, 4000, o.Mx, o.N, &As);
  EXPECT_GE(As, 3268.0f);
  EXPECT_LE(As, 3272.0f);
  // The driver keeps it above the whole-section minimum.
  o.PianLaYa();
  EXPECT_NEAR(o.As_all, As, 1.0f);
  EXPECT_EQ(o.flags[3], 0);
}

// Two-direction shear, 7.5.16/7.5.17, 400 x 600, Mx0 250, My0 120 kN m,
// N0 -800 kN, fyv 210; the uniaxial results 0.5 : 1.0 fix the ratio.
TEST_F(Col2002, TwoDirectionShear) {
  struct Case {
    float Vx, Vy;
    float Asvx, Asvy;
    int flag1, flag3;
  };
  const Case cases[] = {
      {150, 250, 1.091f, 2.182f, 0, 1},  // hand: the minimum 0.004*b*h/(b1+h1) suffices
      {300, 500, 1.545f, 3.090f, 0, 0},  // hand: searched
      {300, 1500, -1, -1, 1, 0},         // hand: both above 0.25 fc h b0 cos(theta), 0.25 fc b h0 sin(theta)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Vx);
    PJ_COLUMN_2002 o;
    o.Ini(30, 2, 1, 0, 40, 1, 1);
    o.set_value(250 * kNm, c.Vx * kN, 120 * kNm, c.Vy * kN, -800 * kN, 400, 600, 4000, COLUMN_RECT, 0);
    o.LaYaJian_xy(0.5f, 1.0f);
    if (c.Asvx > 0) {
      EXPECT_GE(o.Asv_x, c.Asvx - 0.001f);
      EXPECT_LE(o.Asv_x, c.Asvx + 0.012f);
      EXPECT_NEAR(o.Asv_y / o.Asv_x, 2.0f, 1e-4f);
    }
    EXPECT_EQ(o.flags[1], c.flag1);
    EXPECT_EQ(o.flags[3], c.flag3);
    if (c.flag1) {
      EXPECT_NE(std::string(o.msg[1]).find("x向"), std::string::npos);
      EXPECT_NE(std::string(o.msg[1]).find("y向"), std::string::npos);
    }
    EXPECT_EQ(std::string(o.vsJian.GetValue("Zhu.Jian.bChaoJM").str()), c.flag1 ? "1" : "0");
  }
}

// Without shear in one direction there is nothing to share: reported, the
// uniaxial results stand and no flag claims a section too small.
TEST_F(Col2002, TwoDirectionShearNeedsBothShears) {
  PJ_COLUMN_2002 o;
  o.Ini(30, 2, 1, 0, 40, 1, 1);
  o.set_value(250 * kNm, 0, 120 * kNm, 300 * kN, -800 * kN, 400, 600, 4000, COLUMN_RECT, 0);
  o.Asv_x = 0.7f;
  o.Asv_y = 1.2f;
  o.LaYaJian_xy(0.7f, 1.2f);
  EXPECT_EQ(o.Asv_x, 0.7f);
  EXPECT_EQ(o.Asv_y, 1.2f);
  EXPECT_EQ(o.if_CJCX(), 0);
}

// Driver: one moment, minimum ratios and the b : h share of the axial part.
TEST_F(Col2002, EccentricDriverAppliesMinimumRatios) {
  PJ_COLUMN_2002 o;
  o.Ini(30, 2, 1, 0, 40, 1, 1);
  o.set_value(400 * kNm, 0, 0.5f, 0, -1000 * kN, 400, 600, 4000, COLUMN_RECT, 0);
  o.PianLaYa();
  EXPECT_NEAR(o.As_x, 1444, 1.5f);
  EXPECT_NEAR(o.As_y, 480, 0.5f);  // 0.002 * b * h governs the y faces
  EXPECT_EQ(o.flags[4], 1);
  EXPECT_EQ(o.flags[5], 0);

  // Axial only: shared 0.2 : 0.3 on 400 x 600, then the whole-section minimum.
  o.set_value(0, 0, 0, 0, -4000 * kN, 400, 600, 4000, COLUMN_RECT, 0);
  o.PianLaYa();
  const float As0 = (4000e3f / 0.98f / 0.9f - 14.3f * 240000) / 300;  // hand: lambda 10 -> phi 0.98
  EXPECT_NEAR(o.As_x, As0 * 0.2f, 2.0f);
  EXPECT_NEAR(o.As_y, As0 * 0.3f, 2.0f);
}

// A static case after a seismic one designs as on a fresh object.
TEST_F(Col2002, StaticCaseAfterSeismicCaseAsFresh) {
  PJ_COLUMN_2002 used, fresh;
  used.Ini(30, 2, 1, 2, 40, 1, 1);
  fresh.Ini(30, 2, 1, 2, 40, 1, 1);
  used.set_value(300 * kNm, 100 * kN, 0, 200 * kN, -1200 * kN, 400, 600, 4000, COLUMN_RECT, 1);
  ASSERT_LT(used.N, -0.01f);
  ASSERT_NE(used.N, used.N_in) << "the first case must be seismic";
  used.PianLaYa();
  for (PJ_COLUMN_2002* o : {&used, &fresh}) {
    o->set_value(300 * kNm, 100 * kN, 0, 200 * kN, -1200 * kN, 400, 600, 4000, COLUMN_RECT, 0);
    o->PianLaYa();
  }
  EXPECT_EQ(used.N, used.N_in);
  EXPECT_EQ(used.gamma_RE, 1.0f);
  EXPECT_EQ(used.gamma_RE_v, 1.0f);
  EXPECT_EQ(used.Vy, fresh.Vy);
  EXPECT_EQ(used.As_x, fresh.As_x);
  EXPECT_EQ(used.As_y, fresh.As_y);
}

// A bad section is reported and replaced before the ratio; a missing length
// is not replaced: the load case is refused.
TEST_F(Col2002, BadSectionIsCorrectedBeforeTheRatio) {
  PJ_COLUMN_2002 o;
  o.Ini(30, 2, 1, 0, 40, 1, 1);
  o.set_value(0, 0, 0, 0, -1000 * kN, 0, 600, 0, COLUMN_RECT, 0);
  EXPECT_EQ(o.b, 500.0f);
  EXPECT_EQ(o.h, 500.0f);
  EXPECT_EQ(o.l0, 0.0f);
  EXPECT_EQ(o.N, 0.0f);
  o.ZhouYaBi();
  EXPECT_NEAR(o.n, 1000e3f / (14.3f * 250000), 1e-4f);
}

// The plain front end designs under 2002 and writes the numbered book.
TEST_F(Col2002, FrontEndDesignsUnder2002) {
  PJ_COLUMN c;
  c.Ini(30, 2, 1, 0, 40, 1, 1, 0, 0, 0);
  c.set_value(400 * kNm, 0, 0, 0, -1000 * kN, 400, 600, 4000, COLUMN_RECT, 0, 0);
  G_vsNewJss.Enable();
  c.ZhouYaBi();
  c.PianLaYa();
  G_vsNewJss.Disable();
  EXPECT_TRUE(boxes.empty());
  EXPECT_NEAR(c.As_x, 1444, 1.5f);
  EXPECT_NEAR(c.As_y, 480, 0.5f);
  EXPECT_NEAR(c.ExtRes[0], 1.0f, 1e-6f);   // alpha1
  EXPECT_NEAR(c.ExtRes[1], 0.8f, 1e-6f);   // beta1
  EXPECT_EQ(c.flags[4], 1);
  EXPECT_EQ(std::string(c.m_vsWan.GetValue("Zhu.Wan.LaYaType").str()), "大偏心受压");
  const std::vector<std::string> book = Book("LAYA");
  ASSERT_GE(book.size(), 3u);
  EXPECT_EQ(book[0], "2.1 轴压比");
  EXPECT_EQ(book[3], "2.2 偏压计算");
  int headings21 = 0;
  for (const std::string& l : book) headings21 += l == "2.1 轴压比";
  EXPECT_EQ(headings21, 1) << "set_value does not write the ratio section";
}

// A caller that records the book and goes straight from the load case to the
// design gets the ratio section from the load case, numbered 2.1, with the
// design's heading after it; a member in tension gets the area line alone and
// the design takes 2.1.
TEST_F(Col2002, LoadCaseWritesTheRatioSectionIntoTheBook) {
  struct Case {
    const char* what;
    float N;
    std::vector<std::string> head;  // the first book lines
    const char* design;             // the design's heading
  } cases[] = {
      {"compression", -1000 * kN,
       {"2.1 轴压比", "A=b**h=400**600=240000*mm^2", "greek(m)=N/(f`c*A)=1000.00**10^3/(14.3**240000)=0.29"},
       "2.2 偏压计算"},
      {"tension", 200 * kN, {"A=b**h=400**600=240000*mm^2"}, "2.1 偏拉计算"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    G_vsNewJss.ClearEx();
    PJ_COLUMN_2002 o;
    o.Ini(30, 2, 1, 0, 40, 1, 1);
    G_vsNewJss.Enable();
    o.set_value(400 * kNm, 0, 0, 0, k.N, 400, 600, 4000, COLUMN_RECT, 0);
    o.PianLaYa();
    G_vsNewJss.Disable();
    const std::vector<std::string> book = Book("LAYA");
    ASSERT_GT(book.size(), k.head.size());
    for (size_t i = 0; i < k.head.size(); ++i) EXPECT_EQ(book[i], k.head[i]) << i;
    EXPECT_EQ(book[k.head.size()], k.design);
    int ratio = 0;
    for (const std::string& l : book) ratio += l == "2.1 轴压比";
    EXPECT_EQ(ratio, k.N < 0 ? 1 : 0);
  }
}

// A governing whole-section minimum (grade 1: 1 % of 400 x 600 = 2400 mm²)
// is shared by side length, but the bent faces keep what their bending needs:
// a plain share would give them 2400·400/2000/2 = 480 mm² only.
TEST_F(Col2002, WholeSectionMinimumKeepsTheTensionFace) {
  PJ_COLUMN_2002 o;
  o.Ini(30, 2, 1, 1, 40, 1, 1);
  o.set_value(250 * kNm, 0, 0, 0, -800 * kN, 400, 600, 4000, COLUMN_RECT, 0);
  float e = 0;
  o.Dan_PianLaYa(400, 600, 4000, o.Mx, o.N, &e);
  // hand: η = 1.0535, e_i = 332.5 mm, x = 139.9 mm, As = 616.4 mm² (a face's
  // share 480, and 2·616.4 + 2·480 < 2400, so the minimum governs).
  EXPECT_NEAR(e, 616.4f, 0.5f);
  G_vsNewJss.Enable();
  o.PianLaYa();
  G_vsNewJss.Disable();
  EXPECT_EQ(o.flags[5], 1);
  EXPECT_NEAR(o.As_x, e, 0.5f);
  EXPECT_NEAR(o.As_y, 583.6f, 0.5f);
  EXPECT_NEAR(2 * o.As_x + 2 * o.As_y, 2400, 0.5f);
  // The book says which face kept its design, and no one-side re-check
  // follows (both faces are at or above their minimum of 480 mm²).
  const std::vector<std::string> book = Book("LAYA");
  ASSERT_GE(book.size(), 2u);
  EXPECT_EQ(book[book.size() - 2], "　  将纵筋按边长分配可得: A`sx~=616mm^2~, A`sy~=584mm^2~");
  EXPECT_EQ(book.back(), "　  （计算配筋大于按边长分配值的一侧保留其计算配筋）");
}

// A governing whole-section minimum shared by side length can leave the short
// face below its one-side minimum (300 x 900, grade 1: 1 % of 270000 mm² =
// 2700, the short face's share 2700·0.25/2 = 337.5, printed 338; the long face's 1012.5 prints as 1012): it takes the minimum
// from the long face of its half, and the book shows the re-check. A member
// in tension then checks the long face against the same minimum. Turned
// (900 x 300), the short face is the y face and the y re-check moves the bars.
TEST_F(Col2002, WholeSectionShareReChecksTheShortFace) {
  struct Case {
    float N, b, h;
    std::vector<std::string> lines;
    float asx, asy;
  };
  const Case cases[] = {
      // compression: ρ1 = 0.2 %, 540 mm²; the long face keeps 1350 - 540.
      {-100 * kN, 300, 900,
       {"　  将纵筋按边长分配可得: A`sx~=338mm^2~, A`sy~=1012mm^2~",
        "　  验算一边最小配筋: A`sx~=338mm^2~ < ρ`min~×A=0.0020×270000=540mm^2~, 取A`sx~=540mm^2~, 此时A`sy~=810mm^2~"},
       540, 810},
      // tension: ρ1 = 0.45·ft/fy = 0.2145 %, 579 mm²; the long face is checked.
      {100 * kN, 300, 900,
       {"　  将纵筋按边长分配可得: A`sx~=338mm^2~, A`sy~=1012mm^2~",
        "　  验算一边最小配筋: A`sx~=338mm^2~ < ρ`min~×A=0.0021×270000=579mm^2~, 取A`sx~=579mm^2~",
        "　  此时: A`sy~=771mm^2~ > ρ`min~×A=0.0021×270000=579mm^2~"},
       579.2f, 770.8f},
      {-100 * kN, 900, 300,
       {"　  将纵筋按边长分配可得: A`sx~=1012mm^2~, A`sy~=338mm^2~",
        "　  验算一边最小配筋: A`sy~=338mm^2~ < ρ`min~×A=0.0020×270000=540mm^2~, 取A`sy~=540mm^2~, 此时A`sx~=810mm^2~"},
       810, 540},
      {100 * kN, 900, 300,
       {"　  将纵筋按边长分配可得: A`sx~=1012mm^2~, A`sy~=338mm^2~",
        "　  验算一边最小配筋: A`sy~=338mm^2~ < ρ`min~×A=0.0021×270000=579mm^2~, 取A`sy~=579mm^2~",
        "　  此时: A`sx~=771mm^2~ > ρ`min~×A=0.0021×270000=579mm^2~"},
       770.8f, 579.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.N);
    SCOPED_TRACE(c.b);
    G_vsNewJss.ClearEx();
    PJ_COLUMN_2002 o;
    o.Ini(30, 2, 1, 1, 40, 1, 1);
    G_vsNewJss.Enable();
    o.set_value(0, 0, 0, 0, c.N, c.b, c.h, 3000, COLUMN_RECT, 0);
    o.PianLaYa();
    G_vsNewJss.Disable();
    const std::vector<std::string> book = Book("LAYA");
    size_t at = 0;
    while (at < book.size() && book[at] != c.lines[0]) ++at;
    ASSERT_LE(at + c.lines.size(), book.size());
    for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(book[at + i], c.lines[i]) << i;
    for (size_t i = at + c.lines.size(); i < book.size(); ++i) EXPECT_EQ(book[i].find("验算一边"), std::string::npos);
    EXPECT_EQ(o.flags[5], 1);
    EXPECT_NEAR(o.As_x, c.asx, 0.5f);
    EXPECT_NEAR(o.As_y, c.asy, 0.5f);
    EXPECT_NEAR(2 * o.As_x + 2 * o.As_y, 2700, 0.5f);
  }
}

}  // namespace
