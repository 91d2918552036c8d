// Deflection of the rectangular slab: two-way plate coefficients, one-way
// strips, the long-term stiffness, and the verdict a summary prints.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calcore/JuXingBanData.h"
#include "calcore/JuXingBanJiSuan.h"
#include "calcore/JuXingBanResult.h"
#include "calcore/SlabDeflection.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"

namespace {

class Setting {
 public:
  Setting() : m_edition(G_guifan) {
    G_guifan = 2010;
    JS_ERROR_CODE = 0;
    ClearMessageLog();
    m_prev = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
      boxes.push_back(text.str());
      return IDOK;
    });
  }
  ~Setting() {
    SetMessageBoxHandler(m_prev);
    G_guifan = m_edition;
    JS_ERROR_CODE = 0;
    ClearMessageLog();
  }
  int Count(int level) const {
    int n = 0;
    for (const JsMessage& m : MessageLog()) n += m.level == level;
    return n;
  }
  std::vector<std::string> boxes;

 private:
  int m_edition;
  MessageBoxHandler m_prev;
};

struct Slab {
  CJuXingBanData data;
  CJuXingBanResult result;
  CJuXingBanJiSuan calc;
  Slab() {
    calc.m_pData = &data;
    calc.m_pResult = &result;
    result.m_pData = &data;
  }
};

constexpr float kD = 25500.0f * 0.008f / (12 * (1 - 0.04f));  // C20, h 0.2 m, nu 0.2

// Edges in the order the table object takes them: left, right, top, bottom.
struct PlateCase {
  const char* name;
  int edge[4];
  int corner[4];  // bottom-left, bottom-right, top-right, top-left
  float lx, ly;
  int load;
  int row;
  float alpha;
  float l;
};

TEST(SlabDeflection, TwoWayPlatesFindTheirPatternAndCoefficient) {
  Setting setting;
  const PlateCase cases[] = {
      {"hinged square", {1, 1, 1, 1}, {0, 0, 0, 0}, 6, 6, 0, 1, 0.00406f, 6},
      {"hinged 6 x 3", {1, 1, 1, 1}, {0, 0, 0, 0}, 6, 3, 0, 1, 0.01013f, 3},
      // The fixed bottom edge is row 2's fixed left edge after one turn: the
      // spans swap, lx 4 < ly 6 takes column a at 4/6.
      {"bottom fixed, turned", {1, 1, 1, 2}, {0, 0, 0, 0}, 6, 4, 0, 2, (448 - 26.0f / 3) * 1e-5f, 4},
      {"clamped square", {2, 2, 2, 2}, {0, 0, 0, 0}, 6, 6, 0, 4, 0.00127f, 6},
      {"bottom fixed, triangle", {1, 1, 1, 2}, {0, 0, 0, 0}, 6, 6, 1, 17, 0.00128f, 6},
      {"four columns, free edges", {0, 0, 0, 0}, {1, 1, 1, 1}, 6, 4, 0, 11, (1554 + 78.0f / 3) * 1e-5f, 6},
      {"one column between free edges", {0, 1, 1, 0}, {1, 0, 0, 0}, 5, 5, 0, 12, 0.01223f, 5},
      {"free top, 6 x 3", {1, 1, 0, 1}, {0, 0, 0, 0}, 6, 3, 0, 7, 0.00351f, 6},
  };
  for (const PlateCase& c : cases) {
    SCOPED_TRACE(c.name);
    NAODU_PLT table;
    float f = -1;
    int spare = -1;
    ASSERT_EQ(table.CalNaoDu(c.edge, c.corner, c.lx, c.ly, 11, c.load, 25500, 0.2f, 0.2f, f, spare), 1);
    EXPECT_EQ(table.m_nTableRow, c.row);
    EXPECT_NEAR(table.m_fCoef, c.alpha, 2e-7f);
    EXPECT_NEAR(f, c.alpha * 11 * std::pow(c.l, 4.0f) / kD, 1e-3f * f);
    EXPECT_EQ(spare, 0);
  }
  // The hinged square by hand: 0.00406 * 11 * 6^4 / 17.708 = 3.27 mm.
  NAODU_PLT table;
  const int e[4] = {1, 1, 1, 1}, c[4] = {0, 0, 0, 0};
  float f = 0;
  int spare = 0;
  table.CalNaoDu(e, c, 6, 6, 11, 0, 25500, 0.2f, 0.2f, f, spare);
  EXPECT_NEAR(f, 3.27f, 0.005f);
}

TEST(SlabDeflection, SlabsNoPatternFitsAreRefused) {
  struct Refusal {
    const char* name;
    int edge[4];
    int corner[4];
    int load;
    float nu;
    int level100;
    int boxes;
    int returned;  // a failed look-up is a finished part worth 0
  };
  const Refusal cases[] = {
      // A triangle keeps its direction: a turned slab is not the same case.
      {"left fixed, triangle", {2, 1, 1, 1}, {0, 0, 0, 0}, 1, 0.2f, 1, 0, 1},
      // A column between two supported edges is dropped before the look-up.
      {"column between supported edges", {0, 1, 1, 0}, {0, 0, 1, 0}, 0, 0.2f, 1, 0, 1},
      {"local load", {1, 1, 1, 1}, {0, 0, 0, 0}, 2, 0.2f, 0, 1, 0},
      {"negative Poisson", {1, 1, 1, 1}, {0, 0, 0, 0}, 0, -0.1f, 0, 1, 0},
      {"Poisson above 0.5", {1, 1, 1, 1}, {0, 0, 0, 0}, 0, 0.6f, 0, 1, 0},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    Setting setting;
    NAODU_PLT table;
    float f = -1;
    int spare = -1;
    EXPECT_EQ(table.CalNaoDu(c.edge, c.corner, 6, 6, 11, c.load, 25500, c.nu, 0.2f, f, spare), c.returned);
    EXPECT_EQ(f, 0.0f);
    EXPECT_EQ(table.m_nTableRow, -1);
    EXPECT_EQ(table.m_fCoef, 0.0f);
    EXPECT_EQ(setting.Count(100), c.level100);
    EXPECT_EQ(static_cast<int>(setting.boxes.size()), c.boxes);
  }
}

TEST(SlabDeflection, InterpolationTakesEitherOrderOfAbscissae) {
  const float up[3] = {1, 2, 3}, down[3] = {3, 2, 1}, y[3] = {10, 20, 40};
  EXPECT_FLOAT_EQ(InterTable(up, y, 3, 2.5f), 30);
  EXPECT_FLOAT_EQ(InterTable(down, y, 3, 2.5f), 15);
}

// The default slab (6 m square, hinged, C20, HRB400, 200 mm, q 11 standard)
// with d10@150 both ways, checked by the long-term stiffness.
TEST(SlabDeflection, LongTermStiffnessByHand) {
  Setting setting;
  Slab s;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  s.result.m_fAsSelX = s.result.m_fAsSelY = 523.6f;
  NAODU_PLT table;
  table.m_pData = &s.data;
  table.m_pResult = &s.result;
  // GB 50010-2010: h0 180, Mq 17.169, sigma_sq 209.39, rho_te 0.00524 -> 0.01,
  // psi 0.6219, Bs 3.2250e12, theta 2: B = Bs / theta = 1.6125e12.
  EXPECT_NEAR(table.CalLongTermB(), 1.6125e12f, 0.002e12f);
  EXPECT_EQ(s.data.m_nLoadCase, 0);  // left at the design case

  // Under the quasi-permanent load 5 + 5 + 0.8 * 1 = 10.8:
  // f = 0.00406 * 10.8 * 6^4 / 1.6125 = 35.24 mm.
  s.data.m_nDeflectionOption = 1;
  ASSERT_EQ(s.calc.FlexCaculate(), 1);
  EXPECT_NEAR(s.result.m_fDeflection, 35.24f, 0.02f);
  // The long-term stiffness reran the slab to the design case; an elastic
  // check leaves the standard one.
  EXPECT_EQ(s.data.m_nLoadCase, 0);
  EXPECT_FLOAT_EQ(s.data.m_JsModel.m_fMx, s.result.m_fMx);
  EXPECT_EQ(s.result.m_nDeflectionRow, 1);
  EXPECT_FLOAT_EQ(s.result.m_fDeflectionSpan, 6000);
  float limit = 0;
  const int verdict = s.calc.DeflectionVerdict(limit);
  EXPECT_FLOAT_EQ(limit, 30);
  EXPECT_EQ(verdict, 0);
  EXPECT_STREQ(CJuXingBanJiSuan::DeflectionVerdictText(verdict), "不满足");

  s.data.m_nDeflectionOption = 0;
  ASSERT_EQ(s.calc.FlexCaculate(), 1);
  EXPECT_NEAR(s.result.m_fDeflection, 3.27f, 0.01f);
  EXPECT_EQ(s.data.m_nLoadCase, -1);
  EXPECT_EQ(s.calc.DeflectionVerdict(limit), 1);
}

// A live load that is mostly short-term sets the editions apart (hinged 6 x 6,
// C20, 200 mm, As 523.6 at h0 180, alpha_E 7.843, rho 0.002909, theta 2):
// dead 1 + weight 5, live 8 with psi_q 0.4: q_k 14, q_q 9.2, Mk 22.256, Mq 14.626.
// - GB 50010-2010: sigma_sq 178.37, psi 1.1 - 0.65*1.54/(0.01*178.37) = 0.5388,
//   Bs = 2e5*523.6*180^2/(1.15*0.5388 + 0.2 + 0.1369) = 3.5472e12, B = Bs/2
//   = 1.7736e12, f = 0.00406*9.2*1296/1.7736 = 27.29 mm.
// - GB 50010-2002: sigma_sk 271.43, psi 0.7312, Bs 2.8808e12,
//   B = Mk Bs/(Mq + Mk) = 1.7384e12, f = 0.00406*14*1296/1.7384 = 42.37 mm.
// - GBJ 10-89, the same formulas with ftk 1.50: psi 0.7408, Bs 2.8541e12,
//   B 1.7223e12, f 42.77 mm.
// - SL/T 191-96: Bs = (0.025 + 0.28 alpha_E rho) Ec b h0^3 = 4.6679e12,
//   B = Mk Bs/(Mq + Mk) = 2.8168e12, f = 0.00406*14*1296/2.8168 = 26.15 mm.
TEST(SlabDeflection, LongTermStiffnessAndLoadByEdition) {
  struct Case {
    int edition;
    float B;  // 1e12 N*mm2
    float f;  // mm
  } cases[] = {{2010, 1.7736f, 27.29f}, {2002, 1.7384f, 42.37f}, {89, 1.7223f, 42.77f}, {96, 2.8168f, 26.15f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edition);
    Setting setting;
    G_guifan = c.edition;
    Slab s;
    s.data.m_fDeadLoad = 1;
    s.data.m_fLiveLoad = 8;
    s.data.m_fPsiQ = 0.4f;
    ASSERT_EQ(s.calc.JiSuan(), 1);
    ASSERT_NEAR(s.calc.m_pResult->m_fMQuasi[1], 14.626f, 0.005f);
    s.result.m_fAsSelX = s.result.m_fAsSelY = 523.6f;
    s.result.m_fAsX[0] = s.result.m_fAsY[0] = 0;
    NAODU_PLT table;
    table.m_pData = &s.data;
    table.m_pResult = &s.result;
    EXPECT_NEAR(table.CalLongTermB() / 1e12f, c.B, 0.002f);
    ASSERT_EQ(s.calc.FlexCaculate(), 1);
    EXPECT_NEAR(s.result.m_fDeflection, c.f, 0.03f);
  }
}

// The 2008 hydraulic code: D = 0.65 Bs with Bs = (0.025 + 0.28 aE rho) Ec b h0^3
// = (0.025 + 0.28 * 7.843 * 0.002909) * 25500 * 1000 * 180^3 = 4.668e12.
TEST(SlabDeflection, HydraulicCodeTakesItsShortTermStiffness) {
  Setting setting;
  Slab s;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  G_guifan = 2008;
  s.result.m_fAsSelX = s.result.m_fAsSelY = 523.6f;
  s.data.m_nDeflectionOption = 1;
  ASSERT_EQ(s.calc.FlexCaculate(), 1);
  EXPECT_NEAR(s.result.m_fDeflection, 0.00406f * 11 * 1296 / (0.65f * 4.668f), 0.05f);
  s.data.m_nDeflectionOption = 0;
  ASSERT_EQ(s.calc.FlexCaculate(), 1);
  EXPECT_NEAR(s.result.m_fDeflection, 3.27f, 0.01f);
  EXPECT_EQ(s.data.m_nLoadCase, -1);
}

TEST(SlabDeflection, OneWayStripSpansBetweenItsSupports) {
  Setting setting;
  Slab s;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  s.data.m_nDeflectionOption = 0;
  // 6 x 3 stays two-way: row 1 at r 0.5 over the 3 m span.
  s.data.m_fLx = 6.0f;
  s.data.m_fLy = 3.0f;
  EXPECT_EQ(s.calc.TellDirection(), 2);
  ASSERT_EQ(s.calc.FlexCaculate(), 1);
  EXPECT_EQ(s.result.m_nDeflectionRow, 1);
  EXPECT_NEAR(s.result.m_fDeflectionCoef, 0.01013f, 1e-6f);
  EXPECT_FLOAT_EQ(s.result.m_fDeflectionSpan, 3000);
  // 6.01 x 3 is a strip 3000 mm long, hinged both ends. With the uncracked
  // stiffness (all sections without bars give no cracked one) the factor is
  // refused, so give the sections bars and compare with 5wL^4/384EI scaled.
  s.data.m_fLx = 6.01f;
  EXPECT_EQ(s.calc.TellDirection(), 1);
  s.data.m_fTriangleLoad = 0;
  for (float& a : s.result.m_fAsSelSupport) a = 523.6f;
  s.result.m_fAsSelX = s.result.m_fAsSelY = 523.6f;
  float factor = 0;
  s.data.SetLoadCase(-1);
  s.calc.DiscountCaculate(factor);
  ASSERT_GT(factor, 0.0f);
  ASSERT_EQ(s.calc.FlexCaculate(), 1);
  EXPECT_FLOAT_EQ(s.result.m_fDeflectionSpan, 3000);
  // GB 50010-2010 takes the quasi-permanent load: 5 + 5 + 0.8 * 1 = 10.8.
  const double EI = 25500.0 * factor * 1000 * 200.0 * 200 * 200 / 12;
  EXPECT_NEAR(s.result.m_fDeflection, 5 * 10.8 * std::pow(3000.0, 4) / (384 * EI), 0.01);
  EXPECT_EQ(s.data.m_nLoadCase, -1);  // the quasi-permanent loads are not left set
  EXPECT_EQ(s.result.m_bDeflectionDone, 1);
  EXPECT_EQ(s.result.m_bDeflectionValid, 1);

  // Spanning y, a triangle keeps its shape (0.00652 qL^4/EI hinged both
  // ends); spanning x it counts as a uniform load of half its peak.
  s.data.m_fTriangleDead = 6;
  s.data.m_fTriangleLive = 0;
  const double L = 3000;
  s.data.m_fLx = 3.0f;
  s.data.m_fLy = 6.01f;
  ASSERT_EQ(s.calc.FlexCaculate(), 1);
  EXPECT_NEAR(s.result.m_fDeflection, 5 * (10.8 + 3) * std::pow(L, 4) / (384 * EI), 0.01);
  s.data.m_fLx = 6.01f;
  s.data.m_fLy = 3.0f;
  ASSERT_EQ(s.calc.FlexCaculate(), 1);
  EXPECT_NEAR(s.result.m_fDeflection, (5 * 10.8 / 384 + 0.00652 * 6) * std::pow(L, 4) / EI, 0.003 * s.result.m_fDeflection);
}

// Every path that cannot give the whole deflection ends "not computed", and
// a run that cannot compute leaves no number from an earlier run. Only a
// two-way slab with a local or point load is marked as never tried; the
// others were tried and found no table or strip (the book says which).
TEST(SlabDeflection, DeflectionsNotComputedAreNeverAPass) {
  struct Path {
    const char* name;
    void (*setup)(Slab&);
    int returned = 1, done = 1;
  };
  const Path paths[] = {
      {"triangular part with no pattern",
       [](Slab& s) {
         s.data.m_nEdgeSupport[3] = 2;
         s.data.m_fTriangleDead = 4;
       }},
      {"Poisson out of range", [](Slab& s) { s.data.m_fPoisson = 0.6f; }},
      {"local load on a two-way slab",
       [](Slab& s) {
         s.data.m_fLocalDead = 3;
         s.data.m_nLoadCount = 0;
       },
       0, 0},
      {"one-way slab with no carrying pair",
       [](Slab& s) {
         s.data.m_nEdgeSupport[2] = 0;
         s.data.m_fLx = 9;
         s.data.m_fLy = 3;
       },
       0, 1},
      {"long-term stiffness without bars",
       [](Slab& s) {
         s.data.m_nDeflectionOption = 1;
         s.result.m_fAsSelX = s.result.m_fAsSelY = 0;
       }},
  };
  for (const Path& p : paths) {
    SCOPED_TRACE(p.name);
    Setting setting;
    Slab s;
    ASSERT_EQ(s.calc.JiSuan(), 1);
    s.data.m_nDeflectionOption = 0;
    s.result.m_fAsSelX = s.result.m_fAsSelY = 523.6f;
    ASSERT_EQ(s.calc.FlexCaculate(), 1);
    ASSERT_GT(s.result.m_fDeflection, 0.0f);
    p.setup(s);
    EXPECT_EQ(s.calc.FlexCaculate(), p.returned);
    EXPECT_EQ(s.result.m_bDeflectionDone, p.done);
    EXPECT_EQ(s.result.m_bDeflectionValid, 0);
    EXPECT_EQ(s.result.m_fDeflection, 0.0f);
    float limit = 0;
    const int verdict = s.calc.DeflectionVerdict(limit);
    EXPECT_EQ(verdict, -1);
    EXPECT_STREQ(CJuXingBanJiSuan::DeflectionVerdictText(verdict), "挠度未计算");
  }
}

TEST(SlabDeflection, CantileverLimitIsTwiceItsLength) {
  Setting setting;
  Slab s;
  s.data.m_nEdgeSupport[0] = 2;
  s.data.m_nEdgeSupport[1] = s.data.m_nEdgeSupport[2] = s.data.m_nEdgeSupport[3] = 0;
  s.data.m_fLx = 6;
  s.data.m_fLy = 1.5f;
  s.result.m_bDeflectionDone = s.result.m_bDeflectionValid = 1;
  s.result.m_fDeflection = 14.9f;
  s.data.m_nDeflectionLimit = 200;
  float limit = 0;
  EXPECT_EQ(s.calc.DeflectionVerdict(limit), 1);
  EXPECT_FLOAT_EQ(limit, 15);
  s.result.m_fDeflection = 15;  // equal to the limit does not pass
  EXPECT_EQ(s.calc.DeflectionVerdict(limit), 0);
}

}  // namespace
