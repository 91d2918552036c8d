// Wall reinforcement by edition, through the edition objects and PJ_WALL.
// Expected values are worked by hand from the code formulas (C30, bars as the
// Codebook tables of each edition give them) unless a clause value is quoted.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calcore/VarStoreEx.h"
#include "calcore/Wall.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"

namespace {

// Three significant figures, or the 0.5 mm2 of the area searches.
void ExpectSig3(float actual, double expected, double absTol = 0) {
  // The larger tolerance wins: 2251.2 allows about 3.4 either way, while 226 with absTol 1 allows
  // 1. An expected 0 without absTol gives a tolerance of 0, so the value must then be exactly
  // zero.
  const double tol = std::max(std::fabs(expected) * 1.5e-3, absTol);
  EXPECT_NEAR(actual, expected, tol);
}

// Switches the global edition for one scope. The old value is saved before the new one is set and
// comes back on every way out, including the early return of a failed ASSERT. Declare it before
// the wall object, whose set-up reads the global.
struct Edition {
  explicit Edition(int e) : saved(G_guifan) { G_guifan = e; }
  ~Edition() { G_guifan = saved; }
  int saved;
};

// Collects message box texts instead of showing them, and answers IDOK. The handler captures this,
// so the object must stay where it was built until its destructor puts the previous handler back.
struct Boxes {
  Boxes() {
    previous = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
      texts.push_back(text.str());
      return IDOK;
    });
  }
  ~Boxes() { SetMessageBoxHandler(previous); }
  MessageBoxHandler previous;
  std::vector<std::string> texts;
};

// Looks for an exact match in the whole process-wide log, so a test that relies on it clears the
// log first.
bool Logged(const char* text) {
  for (const JsMessage& m : MessageLog())
    if (m.text.str() == text) return true;
  return false;
}

// bw 200, hw 3000, concealed columns 400, web bars 0.25 %.
constexpr float kBw = 200, kHw = 3000, kHc = 400, kRhoW = 0.0025f;

}  // namespace

// ------------------------------------------------------------------ 1989

TEST(Wall1989, LimitTablesByGradeAndRegion) {
  Edition ed(89);
  struct Case {
    int grade, type;
    float rho_min, As_min, Asv_min, rho_sh_min, n_max, rho_max;
  };
  const Case cases[] = {
      {0, 1, 0, 226, 0.377f, 0.002f, 0.95f, 0.04f},     {1, 1, 0.015f, 0, 1.005f, 0.0025f, 0.7f, 0.05f},
      {1, 0, 0.012f, 0, 0.67f, 0.0025f, 0.7f, 0.05f},   {2, 1, 0.012f, 452, 0.67f, 0.0025f, 0.8f, 0.05f},
      {3, 0, 0.005f, 308, 0.283f, 0.0015f, 0.9f, 0.05f}, {4, 0, 0, 226, 0.283f, 0.0015f, 0.95f, 0.05f},
  };
  for (const Case& c : cases) {
    PJ_WALL_OLD w;
    w.Ini(30, 2, 1, 1, c.grade);
    // The arguments are M, V and N in N and mm, then bw, hw, the web bar ratio, the concealed
    // column length, the wall region and the seismic flag. Compression is negative. The limits
    // checked below are ready after this call, before any design step runs.
    w.set_value(1e9f, 5e5f, -1e6f, kBw, kHw, kRhoW, kHc, c.type, 1);
    SCOPED_TRACE(c.grade * 10 + c.type);
    EXPECT_FLOAT_EQ(w.rho_min, c.rho_min);
    EXPECT_FLOAT_EQ(w.As_min, c.As_min);
    EXPECT_FLOAT_EQ(w.Asv_min, c.Asv_min);
    EXPECT_FLOAT_EQ(w.rho_sh_min, c.rho_sh_min);
    EXPECT_FLOAT_EQ(w.n_max, c.n_max);
    EXPECT_FLOAT_EQ(w.rho_max, c.rho_max);
  }
}

TEST(Wall1989, SetUpFallbacksAndSeismicFactors) {
  Edition ed(89);
  ClearMessageLog();
  PJ_WALL_OLD w;
  // Each bad input is replaced and logged, and set-up goes on: the unknown grade becomes 0, the
  // concrete gets fc 10 and the steel fy 310.
  w.Ini(7, 9, 9, 1, 5);
  EXPECT_TRUE(Logged("配筋计算时抗震等级错 !"));
  EXPECT_TRUE(Logged("配筋计算时混凝土强度等级错误!"));
  EXPECT_TRUE(Logged("配筋计算时钢筋强度等级错误!"));
  EXPECT_EQ(w.iSeisGrade, 0);
  EXPECT_FLOAT_EQ(w.fc, 10);
  EXPECT_FLOAT_EQ(w.fy, 310);
  // Grade 0 cancels the seismic combination: no 0.85 factors.
  w.set_value(1e9f, 5e5f, -1e6f, 0, kHw, kRhoW, kHc, 1, 1);
  // One bad dimension replaces both: hw was given as 3000, yet it becomes 400 together with bw.
  EXPECT_TRUE(Logged("配筋计算时截面宽高错误 ！"));
  EXPECT_EQ(w.bSeismic, 0);
  EXPECT_FLOAT_EQ(w.M, 1e9f);
  EXPECT_FLOAT_EQ(w.bw, 400);
  EXPECT_FLOAT_EQ(w.hw, 400);

  PJ_WALL_OLD s;
  s.Ini(30, 2, 1, 1, 2);
  s.set_value(1e9f, 5e5f, -1e6f, kBw, kHw, kRhoW, kHc, 1, 1);
  EXPECT_FLOAT_EQ(s.M, 0.85e9f);
  EXPECT_FLOAT_EQ(s.V, 0.85f * 5e5f);
  // The end bars are taken at the middle of the concealed column: 400 / 2 = 200, which leaves hw0
  // = 3000 - 200 = 2800.
  EXPECT_FLOAT_EQ(s.as, 200);
  EXPECT_FLOAT_EQ(s.hw0, 2800);
  // 0.8 / (1 + 310 / 660) = 0.5443.
  ExpectSig3(s.xib, 0.5443);
}

// Four load cases lead through different branches of PianLaYa. Grade 0 and the cleared seismic
// flag keep M and N unreduced, so the areas can be worked directly from the listed forces. Flag 4
// tells that the minimum area governs, and the end stirrups stay at the grade 0 minimum, 0.377, in
// each case.
TEST(Wall1989, EndBarsByLoadCase) {
  Edition ed(89);
  struct Case {
    const char* name;
    float M, N;
    double As;
    int flag4;
  };
  const Case cases[] = {
      {"large eccentric compression", 4e9f, -1.5e6f, 2251.2, 0},
      {"pure bending as tension with N' = 1 N", 1e9f, 0, 766.5, 0},
      {"small eccentric compression, searched", 2e8f, -1e7f, 379.2, 0},
      {"concrete carries it: minimum area 226", 2e9f, -1.5e6f, 226, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PJ_WALL_OLD w;
    w.Ini(30, 2, 1, 1, 0);
    w.set_value(c.M, 8e5f, c.N, kBw, kHw, kRhoW, kHc, 1, 0);
    w.PianLaYa();
    // The absolute tolerance matters for the small areas: 0.15 % of 226 is only 0.34 mm2, less
    // than the step of the search.
    ExpectSig3(w.As, c.As, 1.0);
    EXPECT_EQ(w.flags[4], c.flag4);
    EXPECT_FLOAT_EQ(w.Asv, 0.377f);
  }
}

// Three times the moment of the first case above, at the same axial force, overruns the end bars.
// The overrun belongs to the limit group, which if_CJCX and Out_CJCX report; if_GZPJ and Out_GZPJ
// must stay silent about it.
TEST(Wall1989, OverReinforcedEndPrintsThroughCjcxOnly) {
  Edition ed(89);
  PJ_WALL_OLD w;
  w.Ini(30, 2, 1, 1, 0);
  w.set_value(1.2e10f, 8e5f, -1.5e6f, kBw, kHw, kRhoW, kHc, 1, 0);
  w.PianLaYa();
  EXPECT_EQ(w.flags[2], 1);
  EXPECT_TRUE(w.if_CJCX());
  EXPECT_FALSE(w.if_GZPJ());
  EXPECT_NE(std::string(w.msg[2]).find("暗柱纵筋超筋 Us="), std::string::npos);
  // The temporary stream starts empty, so its position equals the number of bytes written so far.
  FILE* f = tmpfile();
  w.Out_GZPJ(f);
  EXPECT_EQ(ftell(f), 0);  // nothing of the limit group in the plain list
  w.Out_CJCX(f);
  EXPECT_GT(ftell(f), 0);
  fclose(f);
}

// The shear design must see the axial force given to set_value: an end-bar
// design run first used to leave the compression stored as tension. The
// stored shear is the design's |V| + 1 after each shear call.
TEST(Wall1989, ShearKeepsTheGivenAxialForce) {
  Edition ed(89);
  PJ_WALL_OLD w;
  w.Ini(30, 2, 1, 1, 0);
  w.set_value(4e9f, 8e5f, -1.5e6f, kBw, kHw, kRhoW, kHc, 1, 0);
  w.LaYaJian();
  ExpectSig3(w.Ash, 0.5471);  // compression branch; the tension branch would give 1.063
  w.PianLaYa();
  w.LaYaJian();
  ExpectSig3(w.Ash, 0.5471);
  EXPECT_FLOAT_EQ(w.N, -1.5e6f);
  // Two shear calls add 1 N each. Floats near 8e5 are 1/16 apart, so the comparison still tells
  // one added newton from two.
  EXPECT_FLOAT_EQ(w.V, 8e5f + 2);
  EXPECT_EQ(w.flags[1], 0);
}

TEST(Wall1989, ShearMinimumAndSectionLimit) {
  Edition ed(89);
  PJ_WALL_OLD w;
  w.Ini(30, 2, 1, 1, 0);
  // A shear of 1 kN is far below what the concrete carries, so the minimum web bars govern and
  // flag 3 is set.
  w.set_value(0, 1e3f, -1.5e6f, kBw, kHw, kRhoW, kHc, 1, 0);
  w.LaYaJian();
  EXPECT_EQ(w.flags[3], 1);
  EXPECT_FLOAT_EQ(w.Ash, 0.4f);  // 0.2 % of bw
  // 0.25 fc bw hw0 = 2100 kN.
  w.set_value(0, 2.2e6f, -1.5e6f, kBw, kHw, kRhoW, kHc, 1, 0);
  w.LaYaJian();
  // 2200 kN exceeds the section limit of 0.25 * 15 * 200 * 2800 N. The flag is only a report: the
  // bars are still designed, and Ash comes out above the minimum.
  EXPECT_EQ(w.flags[1], 1);
  EXPECT_GT(w.Ash, 0.4f);
}

TEST(Wall1989, AxialRatioFlagOnlyWithSeismicGrade) {
  Edition ed(89);
  struct Case {
    int grade;
    float N;
    double n;
    int flag;
  };
  // 400 x 400 section-free ratio: |N| / (200 * 3000 * 15).
  const Case cases[] = {{1, -7.2e6f, 0.8, 1}, {0, -7.2e6f, 0.8, 0}, {1, 1e6f, 0, 0}, {2, -4.5e6f, 0.5, 0}};
  // 7.2e6 / 9e6 = 0.8 passes the grade 1 limit of 0.7 but not the grade 0 limit of 0.95, and 0.5
  // stays below the 0.8 of grade 2.
  for (const Case& c : cases) {
    PJ_WALL_OLD w;
    w.Ini(30, 2, 1, 1, c.grade);
    w.set_value(0, 0, c.N, kBw, kHw, kRhoW, kHc, 1, 0);
    w.ZhouYaBi();
    SCOPED_TRACE(c.grade);
    // Tension has no axial ratio: the expected 0 leaves no tolerance, so n must be exactly zero.
    ExpectSig3(w.n, c.n);
    EXPECT_EQ(w.flags[0], c.flag);
  }
}

// ------------------------------------------------------------------ 2002

TEST(Wall2002, RestraintMemberKeepsStirrupsAsAreaPerSpacing) {
  Edition ed(2002);
  PJ_WALL_2002 w;
  w.Ini(30, 2, 1, 1, 1);  // grade one at intensity 9
  w.set_value(4e9f, 8e5f, -1.5e6f, kBw, kHw, kRhoW, kHc, WALL_BOTTOM, 1);
  // 1.5e6 / (200 * 3000 * 14.3) = 0.1748: the ratio uses the axial force as given, without the
  // seismic reduction.
  ExpectSig3(w.n, 0.1748);
  // bGouZao 0 means a restraint member. Only then are lc and rho_v required; the constructional
  // cases of the next test leave rho_v at 0.
  EXPECT_EQ(w.bGouZao, 0);
  EXPECT_FLOAT_EQ(w.rho_min, 0.012f);
  EXPECT_FLOAT_EQ(w.As_min, 1206);
  // With hw 3000 and bw 200 the three candidates are 750, 450 and 300, so the wall length decides.
  EXPECT_FLOAT_EQ(w.lc, 750);  // max(0.25 hw, 450, 1.5 bw)
  ExpectSig3(w.rho_v, 0.01362);  // 0.2 fc / fyv
  // This is mm2 of stirrup per mm of spacing, not a volumetric ratio like rho_v above, and
  // PianLaYa hands it on unchanged as Asv.
  EXPECT_FLOAT_EQ(w.Asv_min, 1.005f);
  // 0.7 reduced by 0.05 for a shear span ratio 1.79 <= 2.
  EXPECT_FLOAT_EQ(w.n_max, 0.65f);

  w.PianLaYa();
  ExpectSig3(w.As, 2050.0);
  EXPECT_FLOAT_EQ(w.Asv, 1.005f);
  w.LaYaJian();
  ExpectSig3(w.Ash, 0.6679);
  EXPECT_EQ(w.flags[1], 0);
}

// Tension leads to the constructional table even at grade one, and so does a low axial ratio at
// the lower grades.
TEST(Wall2002, ConstructionalTablesForTensionAndLowRatio) {
  Edition ed(2002);
  struct Case {
    int grade, type;
    float N;
    int bGouZao;
    float rho_min, As_min, Asv_min, rho_sh_min, n_max;
  };
  const Case cases[] = {
      {1, 1, 1e6f, 1, 0.01f, 1206, 1.005f, 0.003f, 0.7f},
      {3, 0, -1.5e6f, 1, 0.006f, 678, 0.503f, 0.0025f, 0.6f},
      {5, 1, -1.5e6f, 1, 0.005f, 452, 0.283f, 0.003f, 0.95f},
      {0, 0, -1.5e6f, 1, 0.004f, 452, 0.226f, 0.002f, 0.95f},
  };
  for (const Case& c : cases) {
    PJ_WALL_2002 w;
    w.Ini(30, 2, 1, 1, c.grade);
    // 4e9 / (1e5 * 2800) = 14.3, far above 2, so n_max is the plain table value with no short-span
    // reduction.
    w.set_value(4e9f, 1e5f, c.N, kBw, kHw, kRhoW, kHc, c.type, 1);  // shear span 14
    SCOPED_TRACE(c.grade * 10 + c.type);
    EXPECT_EQ(w.bGouZao, c.bGouZao);
    EXPECT_FLOAT_EQ(w.rho_min, c.rho_min);
    EXPECT_FLOAT_EQ(w.As_min, c.As_min);
    EXPECT_FLOAT_EQ(w.Asv_min, c.Asv_min);
    EXPECT_FLOAT_EQ(w.rho_sh_min, c.rho_sh_min);
    EXPECT_FLOAT_EQ(w.n_max, c.n_max);
    EXPECT_FLOAT_EQ(w.rho_v, 0);
  }
}

// The limit drops in steps of 0.05, once for concrete 70 or a short shear span and twice for
// concrete 75. The span 5.6e8 / (1e5 * 2800) is exactly 2 and still counts as short, so the
// comparison must include equality.
TEST(Wall2002, AxialLimitReducedForHighGradesAndShortSpans) {
  Edition ed(2002);
  struct Case {
    int con;
    float M, V;
    float n_max;
  };
  const Case cases[] = {
      {30, 4e9f, 1e5f, 0.6f},  {70, 4e9f, 1e5f, 0.55f}, {75, 4e9f, 1e5f, 0.5f},
      {30, 5.6e8f, 1e5f, 0.55f},  // shear span exactly 2
      {30, -4e9f, 1e5f, 0.6f},    // the sign of the moment does not count
      {30, 4e9f, 0, 0.6f},        // no shear: slender, no reduction and no NaN
  };
  for (const Case& c : cases) {
    PJ_WALL_2002 w;
    w.Ini(c.con, 2, 1, 1, 3);
    w.set_value(c.M, c.V, -1e6f, kBw, kHw, kRhoW, kHc, WALL_OTHER, 1);
    SCOPED_TRACE(c.con);
    // The fixed tolerance leaves room for float rounding when the reduction is subtracted from the
    // table value.
    EXPECT_NEAR(w.n_max, c.n_max, 1e-6);
  }
}

TEST(Wall2002, ShearWithoutInputShearStaysFinite) {
  Edition ed(2002);
  PJ_WALL_2002 w;
  w.Ini(30, 2, 1, 1, 3);
  // With V = 0 the shear span M / (V * hw0) has no finite value, so the design must cope with it
  // before using it. The minimum then governs: 0.25 % of bw 200 is 0.5 mm2 per mm.
  w.set_value(-4e9f, 0, -1e6f, kBw, kHw, kRhoW, kHc, WALL_OTHER, 1);
  w.LaYaJian();
  EXPECT_TRUE(std::isfinite(w.Ash));
  EXPECT_EQ(w.flags[3], 1);  // minimum governs
  EXPECT_FLOAT_EQ(w.Ash, 0.5f);
}

// Two columns of 400 fill the whole length of 800 and leave no web between them. The web bar ratio
// must then have no effect, so 0.0025 and 0 have to give the same end bars.
TEST(Wall2002, NoWebBarsWhenColumnsMeet) {
  Edition ed(2002);
  PJ_WALL_2002 a, b;
  for (PJ_WALL_2002* w : {&a, &b}) w->Ini(30, 2, 1, 1, 0);
  a.set_value(1e9f, 1e5f, 0, kBw, 800, 0.0025f, 400, WALL_OTHER, 0);
  b.set_value(1e9f, 1e5f, 0, kBw, 800, 0.0f, 400, WALL_OTHER, 0);
  a.PianLaYa();
  b.PianLaYa();
  EXPECT_FLOAT_EQ(a.As, b.As);
}

// ------------------------------------------------------------------ 2010

TEST(Wall2010, ShearNonSeismicCompression) {
  Edition ed(2010);
  PJ_WALL_2010 w;
  w.Ini(30, 3, 1, 1, 0);
  // Under 2010 the kind of boundary member is an input, and it is set before set_value, which
  // derives the limits from it.
  w.iGouJian = WALL_GOUZAO;
  w.set_value(2e9f, 9e5f, -1.5e6f, kBw, kHw, kRhoW, kHc, WALL_OTHER, 0);
  w.LaYaJian();
  // M / (V * hw0) = 2e9 / (9e5 * 2800) = 0.794 is raised to 1.5. The bars carry what the concrete
  // leaves: (900.0 - 595.4) kN / (270 * 2800) = 0.4029 mm2 per mm.
  ExpectSig3(w.Ash, 0.4029);  // lambda 0.794 -> 1.5, Vc 595.4 kN
  EXPECT_EQ(w.flags[3], 0);
  PJ_WALL_2010 b = w;
  b.iWallType = WALL_BOTTOM;
  // Writing iWallType directly does not touch the limits already stored, so default_min_PJ has to
  // derive them again before the shear design. The 0.4029 found above then falls below 0.6, and
  // the minimum takes over.
  b.default_min_PJ();
  b.LaYaJian();
  EXPECT_FLOAT_EQ(b.Ash, 0.6f);  // 0.3 % of bw governs
  EXPECT_EQ(b.flags[3], 1);
}

// The axial forces are written as multiples of 8.58e6 to place n just below and just above 0.4. At
// grade 3 this moves lambda_v from 0.12 to 0.2 and lc from 450 to 600, which is 0.15 and 0.20 of
// hw.
TEST(Wall2010, RestraintMemberByGradeAndRatio) {
  Edition ed(2010);
  struct Case {
    int grade;
    float N;
    double lambda_v, lc;
    float rho_min, rho_sh_min;
  };
  // n = |N| / (200 * 3000 * 14.3) = |N| / 8.58e6.
  const Case cases[] = {
      {3, -0.39f * 8.58e6f, 0.12, 450, 0.01f, 0.0025f}, {3, -0.41f * 8.58e6f, 0.2, 600, 0.01f, 0.0025f},
      {6, -0.3f * 8.58e6f, 0.24, 750, 0.014f, 0.0035f}, {5, -0.3f * 8.58e6f, 0.12, 400, 0.01f, 0.002f},
  };
  for (const Case& c : cases) {
    PJ_WALL_2010 w;
    w.Ini(30, 3, 1, 1, c.grade);
    w.iGouJian = WALL_YUESHU;
    w.set_value(1e9f, 5e5f, c.N, kBw, kHw, kRhoW, kHc, WALL_OTHER, 1);
    SCOPED_TRACE(c.grade);
    // The volumetric ratio is lambda_v * fc / fyv, for example 0.12 * 14.3 / 270 = 0.00636.
    ExpectSig3(w.rho_v, c.lambda_v * 14.3 / 270);
    ExpectSig3(w.lc, c.lc);
    EXPECT_FLOAT_EQ(w.rho_min, c.rho_min);
    EXPECT_FLOAT_EQ(w.rho_sh_min, c.rho_sh_min);
    // The largest rho_v here is 0.24 * 14.3 / 270 = 0.0127, so a value above 0.2 cannot be a ratio
    // stored by mistake.
    EXPECT_GT(w.Asv_min, 0.2f);  // still an area per spacing
  }
}

TEST(Wall2010, AxialLimitTablesAndStirrupCap) {
  Edition ed(2010);
  struct Case {
    int grade, type, goujian;
    float n_max;
  };
  const Case cases[] = {{3, 1, 1, 0.3f}, {3, 0, 1, 0.6f}, {2, 1, 1, 0.2f}, {2, 0, 1, 0.5f},
                        {2, 1, 0, 0.5f}, {0, 1, 1, 0.95f}, {6, 1, 1, 0.1f}};
  // The limit depends on grade, region and boundary member together: at grade 2 in region 1, kind
  // 0 allows 0.5 and kind 1 only 0.2, while kind 1 in region 0 allows 0.5 again.
  for (const Case& c : cases) {
    PJ_WALL_2010 w;
    w.Ini(30, 3, 3, 1, c.grade);
    w.iGouJian = c.goujian;
    w.set_value(1e9f, 5e5f, -1e6f, kBw, kHw, kRhoW, kHc, c.type, 1);
    SCOPED_TRACE(c.grade * 100 + c.type * 10 + c.goujian);
    EXPECT_FLOAT_EQ(w.n_max, c.n_max);
    EXPECT_FLOAT_EQ(w.fyv, 360);
  }
  PJ_WALL_2010 w;
  w.Ini(30, 5, 5, 1, 2);
  EXPECT_FLOAT_EQ(w.fyv, 360);  // a 435 N/mm2 stirrup is taken as 360
  EXPECT_FLOAT_EQ(w.fy_c, 410);
}

TEST(Wall2010, UnknownGradesFallBackWithTheirMessages) {
  Edition ed(2010);
  // Messages left by earlier tests would satisfy Logged, so the log is emptied first.
  ClearMessageLog();
  PJ_WALL_2010 w;
  w.Ini(7, 99, 99, 99, 9);
  EXPECT_TRUE(Logged("配筋计算时混凝土强度等级错误!"));
  EXPECT_TRUE(Logged("配筋计算时纵筋钢筋强度等级错误!"));
  EXPECT_TRUE(Logged("配筋计算时分布筋钢筋强度等级错误!"));
  EXPECT_TRUE(Logged("配筋计算时箍筋钢筋强度等级错误!"));
  // Under 2010 an unknown grade falls back to 6, where the 1989 object falls back to 0.
  EXPECT_EQ(w.iSeisGrade, 6);
  EXPECT_FLOAT_EQ(w.fc, 14.3f);
  EXPECT_FLOAT_EQ(w.fy, 300);
}

namespace {

// Returns the lines of one type in the order they were recorded, so a test can check the first
// line by its index.
std::vector<std::string> BookLines(const char* key) {
  std::vector<std::string> out;
  for (int i = 0; i < G_vsNewJss.GetEntryCount(); ++i) {
    const CVarStore& e = G_vsNewJss.GetEntry(i);
    if (CVarStore_Ex::TypeMatches(e, key)) out.push_back(e[key].str());
  }
  return out;
}

// Matches a part of a line, because book lines mix fixed wording with computed numbers.
bool AnyContains(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace

// Runs the same design twice, first with the book recording and then without. The recorded lines
// must show the formulas that were used, and the recording itself must not change a result.
TEST(Wall2010, CalculationBookFollowsTheDesign) {
  Edition ed(2010);
  // The store is shared by the process; entries left in it would upset the count of ZYB lines
  // below.
  G_vsNewJss.ClearEx();
  G_vsNewJss.Enable();
  PJ_WALL_2010 w;
  w.Ini(30, 3, 1, 1, 3);
  w.iGouJian = WALL_GOUZAO;
  // A positive N is tension, which explains the single ZYB line saying that no axial ratio is
  // checked.
  w.set_value(4e9f, 8e5f, 6e5f, kBw, kHw, kRhoW, kHc, WALL_OTHER, 1);
  w.ZhouYaBi();
  w.PianLaYa();
  w.LaYaJian();
  const float As = w.As, Ash = w.Ash;

  const auto zyb = BookLines("ZYB");
  // Stops the test here if the line is absent, since the next check indexes the vector.
  ASSERT_EQ(zyb.size(), 1u);
  EXPECT_EQ(zyb[0], "构件受拉，不进行轴压比验算");
  const auto laya = BookLines("LAYA");
  ASSERT_FALSE(laya.empty());
  EXPECT_EQ(laya[0], "(1)计算轴向压力作用点至钢筋合力点距离 e:");
  EXPECT_TRUE(AnyContains(laya, "联立解得"));
  const auto jian = BookLines("JIAN");
  EXPECT_TRUE(AnyContains(jian, "式11.7.5："));
  // The seismic shear is printed in kN times 10^3, as computed.
  EXPECT_TRUE(AnyContains(jian, "=(800.00**10^3**0.85-"));
  EXPECT_FALSE(AnyContains(jian, "10^2"));

  // Emptying the store and switching it off prepares the second run and also leaves the global as
  // other tests expect it.
  G_vsNewJss.ClearEx();
  G_vsNewJss.Disable();
  PJ_WALL_2010 q;
  q.Ini(30, 3, 1, 1, 3);
  q.iGouJian = WALL_GOUZAO;
  q.set_value(4e9f, 8e5f, 6e5f, kBw, kHw, kRhoW, kHc, WALL_OTHER, 1);
  q.ZhouYaBi();
  q.PianLaYa();
  q.LaYaJian();
  EXPECT_EQ(G_vsNewJss.GetEntryCount(), 0);
  EXPECT_FLOAT_EQ(q.As, As);
  EXPECT_FLOAT_EQ(q.Ash, Ash);
}

TEST(Wall2010, ZeroAxialForceAndUnlimitedGradeNotice) {
  Edition ed(2010);
  G_vsNewJss.ClearEx();
  G_vsNewJss.Enable();
  PJ_WALL_2010 w;
  w.Ini(30, 3, 1, 1, 5);
  w.iGouJian = WALL_GOUZAO;
  // N = 0 is replaced by a non-zero value inside the design, and the book has to tell the reader
  // so.
  w.set_value(1e9f, 8e5f, 0, kBw, kHw, kRhoW, kHc, WALL_OTHER, 0);
  w.PianLaYa();
  EXPECT_TRUE(AnyContains(BookLines("LAYA"), "（已对N进行非零处理!）"));
  w.set_value(1e9f, 8e5f, -1.1f * 8.58e6f, kBw, kHw, kRhoW, kHc, WALL_OTHER, 0);
  w.ZhouYaBi();
  // Grade 5 has no limit to exceed, so a ratio of 1.1 raises no flag. The notice is still written
  // to msg[0], so a caller who looks at the flag alone would not see it.
  EXPECT_EQ(w.flags[0], 0);
  EXPECT_NE(std::string(w.msg[0]).find("注意：轴压=N/(Afc)=1.100"), std::string::npos);
  G_vsNewJss.ClearEx();
  G_vsNewJss.Disable();
}

// ------------------------------------------------------------------ front end

namespace {

// Holds plain copies of the results, which remain valid after the wall and the edition guard of
// DesignThrough are gone.
struct Result {
  float As, Asv, Ash, n, rho_v;
  int flags[kWallMsgCount];
};

// Runs the full sequence under one edition and restores the previous edition on return. Ini comes
// first, then set_value, and the shear design comes last because it overwrites the stored M and V.
Result DesignThrough(int edition, WALL_GOUJIAN gj = WALL_GOUZAO, float N = -1.5e6f) {
  Edition ed(edition);
  PJ_WALL w;
  w.Ini(30, 2, 1, 1, 2);
  w.set_value(4e9f, 8e5f, N, kBw, kHw, kRhoW, kHc, WALL_BOTTOM, 1, gj);
  w.ZhouYaBi();
  w.PianLaYa();
  w.LaYaJian();
  Result r{w.As, w.Asv, w.Ash, w.n, w.rho_v, {}};
  for (int k = 0; k < kWallMsgCount; ++k) r.flags[k] = w.flags[k];
  return r;
}

}  // namespace

// Both hydraulic editions design walls by the 1989 rules, with the materials
// of their own edition.
TEST(WallFrontEnd, HydraulicEditionsDesignByThe1989Rules) {
  for (int e : {96, 2008}) {
    const Result r = DesignThrough(e);
    // DesignThrough has already restored the global, so the edition is set again for the direct
    // object, whose materials depend on it.
    Edition ed(e);
    PJ_WALL_OLD o;
    o.Ini(30, 2, 1, 1, 2);
    o.set_value(4e9f, 8e5f, -1.5e6f, kBw, kHw, kRhoW, kHc, WALL_BOTTOM, 1);
    // The calls follow the same order as in DesignThrough, so that both objects go through the
    // same changes of M and V.
    o.ZhouYaBi();
    o.PianLaYa();
    o.LaYaJian();
    SCOPED_TRACE(e);
    EXPECT_FLOAT_EQ(r.As, o.As);
    EXPECT_FLOAT_EQ(r.Asv, o.Asv);
    EXPECT_FLOAT_EQ(r.Ash, o.Ash);
    EXPECT_FLOAT_EQ(r.n, o.n);
    for (int k = 0; k < kWallMsgCount; ++k) EXPECT_EQ(r.flags[k], o.flags[k]);
  }
  // 96 shares the 1989 material tables, so its results are those of 89.
  const Result r89 = DesignThrough(89), r96 = DesignThrough(96);
  EXPECT_FLOAT_EQ(r96.As, r89.As);
  EXPECT_FLOAT_EQ(r96.Ash, r89.Ash);
}

TEST(WallFrontEnd, EditionDispatchAndCopyBack) {
  {
    Edition ed(2002);
    PJ_WALL w;
    w.Ini(30, 2, 1, 1, 3);
    // Grade two outside the bottom region: limit 0.6; n = 4.5e6 / 8.58e6 = 0.524.
    w.set_value(4e9f, 1e5f, -5.5e6f, kBw, kHw, kRhoW, kHc, WALL_OTHER, 1, WALL_GOUZAO);
    w.ZhouYaBi();
    EXPECT_FLOAT_EQ(w.n_max, 0.6f);
    // 5.5e6 / 8.58e6 = 0.641 lies above the limit of 0.6, so flag 0 is raised and if_CJCX reports
    // it.
    ExpectSig3(w.n, 0.641);
    EXPECT_EQ(w.flags[0], 1);
    EXPECT_TRUE(w.if_CJCX());
    EXPECT_EQ(w.iGouJian, 0);  // the 2002 code derives the kind itself: n >= 0.3 at grade two
    EXPECT_FLOAT_EQ(w.alpha1, 1.0f);
  }
  // The boundary-member kind matters under 2010 only.
  const Result c = DesignThrough(2010, WALL_GOUZAO);
  const Result r = DesignThrough(2010, WALL_YUESHU);
  EXPECT_FLOAT_EQ(c.rho_v, 0);
  ExpectSig3(r.rho_v, 0.12 * 14.3 / 270);
  const Result c02 = DesignThrough(2002, WALL_GOUZAO);
  const Result r02 = DesignThrough(2002, WALL_YUESHU);
  EXPECT_FLOAT_EQ(c02.As, r02.As);
  EXPECT_FLOAT_EQ(c02.rho_v, r02.rho_v);
}

TEST(WallFrontEnd, OverReinforcementFlagMatchesIfCjcx) {
  Edition ed(89);
  PJ_WALL w;
  w.Ini(30, 2, 1, 1, 0);
  // The same section and forces as in the 1989 overrun test, this time through the front end,
  // which has to copy both the flag and the message text back from its edition object.
  w.set_value(1.2e10f, 8e5f, -1.5e6f, kBw, kHw, kRhoW, kHc, WALL_BOTTOM, 0, WALL_GOUZAO);
  w.PianLaYa();
  EXPECT_EQ(w.flags[2], 1);
  EXPECT_EQ(w.if_CJCX(), 1);
  EXPECT_NE(std::string(w.msg[2]).find("暗柱纵筋超筋"), std::string::npos);
}

TEST(WallFrontEnd, UnknownEditionReportsAtEveryCall) {
  Boxes boxes;
  Edition ed(85);
  PJ_WALL w;
  w.Ini(30, 2, 1, 1, 0);
  w.set_value(1e9f, 1e5f, -1e6f, kBw, kHw, kRhoW, kHc, WALL_OTHER, 0, WALL_GOUZAO);
  w.PianLaYa();
  EXPECT_EQ(w.if_CJCX(), 0);
  EXPECT_EQ(w.if_GZPJ(), 0);
  // The design call and the two queries show one box each, which leaves three for construction,
  // Ini and set_value. The queries return 0 here as well, so a 0 alone does not prove that the
  // limits are met.
  ASSERT_EQ(boxes.texts.size(), 6u);
  for (const std::string& t : boxes.texts) EXPECT_EQ(t, "规范版本错误!");
  EXPECT_FLOAT_EQ(w.As, 0);
}

TEST(WallFrontEnd, CopiesOwnTheirEditionObject) {
  Edition ed(2010);
  PJ_WALL a;
  a.Ini(30, 2, 1, 1, 3);
  a.set_value(4e9f, 8e5f, -1.5e6f, kBw, kHw, kRhoW, kHc, WALL_BOTTOM, 1, WALL_GOUZAO);
  {
    PJ_WALL b(a);
    // A copy must get an edition object of its own. With a shared pointer, designing b would write
    // into the object of a, and the end of this block would leave a pointing at a destroyed one.
    EXPECT_NE(b.p2010, a.p2010);
    b.PianLaYa();
    EXPECT_GT(b.As, 0);
    PJ_WALL c;
    // Assignment is a separate path from copy construction: c already exists and must take over
    // the values of b while keeping its own edition object.
    c = b;
    EXPECT_FLOAT_EQ(c.As, b.As);
    EXPECT_NE(c.p2010, b.p2010);
  }
  EXPECT_FLOAT_EQ(a.As, 0);  // the original is untouched
  // Runs after b and c are destroyed, to show that the edition object of a outlived them.
  a.PianLaYa();
  EXPECT_GT(a.As, 0);
}

// Every edition's shear design stores the moment and the shear it used: the
// magnitudes, the shear 1 N up; the front end shows them.
TEST(WallFrontEnd, ShearStoresTheMomentAndShearItUsed) {
  for (int e : {89, 96, 2002, 2008, 2010}) {
    SCOPED_TRACE(e);
    Edition ed(e);
    PJ_WALL w;
    w.Ini(30, 2, 1, 1, 3);
    w.set_value(-4e9f, -8e5f, -1.5e6f, kBw, kHw, kRhoW, kHc, WALL_BOTTOM, 1, WALL_GOUZAO);
    // Read back after set_value, because the stored forces may already carry the seismic factor;
    // the expected magnitudes start from these, not from the arguments.
    const float M = w.M, V = w.V;
    EXPECT_LT(M, 0);
    EXPECT_LT(V, 0);
    w.LaYaJian();
    // The sign of the moment is lost in the shear design, so a caller who needs it has to read M
    // before this call. N keeps its sign and its seismic factor.
    EXPECT_FLOAT_EQ(w.M, -M);
    EXPECT_FLOAT_EQ(w.V, -V + 1);
    EXPECT_FLOAT_EQ(w.N, -1.5e6f * w.gamma_RE);
  }
}

// The edition is that of the call: once G_guifan leaves the table, every call
// shows the message and leaves the results as they were.
TEST(WallFrontEnd, EditionLeavingTheTableStopsEveryCall) {
  Boxes boxes;
  Edition ed(2002);
  PJ_WALL w;
  w.Ini(30, 2, 1, 1, 0);
  w.set_value(4e9f, 8e5f, -1.5e6f, kBw, kHw, kRhoW, kHc, WALL_BOTTOM, 0, WALL_GOUZAO);
  ASSERT_TRUE(boxes.texts.empty());
  // Changes the global in mid-test, with the wall already set up. The guard still restores the
  // edition that was in force before the test.
  G_guifan = 0;
  w.PianLaYa();
  w.LaYaJian();
  EXPECT_EQ(w.if_CJCX(), 0);
  EXPECT_EQ(w.if_GZPJ(), 0);
  // One box for each of the four calls since the change; set-up under 2002 showed none.
  EXPECT_EQ(boxes.texts.size(), 4u);
  EXPECT_FLOAT_EQ(w.As, 0);
  EXPECT_FLOAT_EQ(w.Ash, 0);
  G_guifan = 2002;
  // The refused calls did no lasting harm: with the edition back in the table, the stored input is
  // designed without a new Ini or set_value.
  w.PianLaYa();
  EXPECT_GT(w.As, 0);
}
