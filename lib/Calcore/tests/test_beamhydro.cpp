// Beams by the hydraulic-structure codes: design of rectangular and flanged
// sections, the load-capacity check and the front ends under G_guifan 96
// and 2008.
//
// Expected values are hand-worked from the clauses of DL/T 5057-1996 and
// SL 191-2008 (the alpha_s method of the bending clauses, the stirrup and
// shear-torsion clauses, the capacity of rectangular and T sections) with
// the codes' material values: 1996 C25 fc 12.5, ft 1.3, grade II bars 310,
// grade I 210; 2008 C25 fc 11.9, ft 1.27, HRB335 300, HPB235 210; Es 2.0e5.
// They are compared at three significant figures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calcore/BeamFrontEnd.h"
#include "calcore/BeamHydro.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"

namespace {

void Near3(double actual, double expected, const std::string& what) {
  EXPECT_NEAR(actual, expected, 5e-3 * std::fabs(expected) + 1e-9) << what;
}

bool Logged(int level, const char* text) {
  for (const JsMessage& m : MessageLog())
    if (m.level == level && m.text.str().find(text) != std::string::npos) return true;
  return false;
}

std::string Var(const CVarStore& vs, const char* name) { return vs[name].str(); }

class HydroBeamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = G_guifan;
    ClearMessageLog();
  }
  void TearDown() override { G_guifan = saved_; }
  int saved_ = 0;
};

// The rectangular object of an edition with the section 250 x 500, as 40.
template <class B>
void SetRect(B& o, float M, float V, float T, int bSpan, int bKangZhen, int grade);
template <>
void SetRect(PJ_BEAM_SG& o, float M, float V, float T, int bSpan, int bKangZhen, int) {
  o.set_value(M, V, T, 250, 500, bSpan, 1.2f, bKangZhen);
}
template <>
void SetRect(PJ_BEAM_SG2008& o, float M, float V, float T, int bSpan, int bKangZhen, int grade) {
  o.set_value(M, V, T, 250, 500, bSpan, 1.2f, bKangZhen, grade);
}

struct RectCase {
  int edition;
  int grade;      // hydraulic structure grade (2008)
  int seismic;    // seismic grade
  int bKangZhen;  // seismic combination
  float factor;   // expected force factor
  double As;      // Bent_DJ, M = 100 kN*m
  double Asv;     // Sheer, V = 150 kN, mm2/mm
};

// 1996: gamma_d 1.2 (x 0.85 seismic); 2008: K by grade (1.00 in a seismic
// combination of grade 2). The bending bars follow alpha_s = M/(fc b h0^2).
const RectCase kRectCases[] = {
    {96, 0, 0, 0, 1.2f, 936.0, 0.657},
    {96, 0, 2, 1, 1.02f, 781.1, 0.751},
    {2008, 2, 0, 0, 1.2f, 973.4, 0.644},
    {2008, 1, 0, 0, 1.35f, 1114.4, -1},
    {2008, 2, 3, 1, 1.0f, -1, 0.734},
};

template <class B>
void RunRectCase(const RectCase& c) {
  G_guifan = c.edition;
  B o;
  o.Ini(25, 2, 1, c.seismic, 40, 35, BEAM_ORDINARY, 1, 1);
  SetRect(o, -100e6f, 150e3f, 0, 1, c.bKangZhen, c.grade);
  const std::string what = std::to_string(c.edition) + "/" + std::to_string(c.grade);
  EXPECT_FLOAT_EQ(o.m_fM0, 100e6f) << what;
  Near3(o.m_fM, 100e6 * c.factor, what + " M");
  Near3(o.m_fV, 150e3 * c.factor, what + " V");
  o.Bent_DJ();
  if (c.As > 0) Near3(o.m_fAs, c.As, what + " As");
  EXPECT_EQ(o.m_fAs1, 0) << what;
  EXPECT_EQ(o.if_CJCX(), 0) << what;
  o.Sheer();
  if (c.Asv > 0) Near3(o.m_fAv, c.Asv, what + " Asv");
  EXPECT_EQ(o.m_bMsg[2], 0) << what;
}

TEST_F(HydroBeamTest, RectangularBendingAndStirrupsWithTheEditionFactor) {
  for (const RectCase& c : kRectCases) {
    if (c.edition == 96)
      RunRectCase<PJ_BEAM_SG>(c);
    else
      RunRectCase<PJ_BEAM_SG2008>(c);
  }
  EXPECT_TRUE(MessageLog().empty());
}

TEST_F(HydroBeamTest, SafetyFactorOfTheStructureGrade) {
  const int grades[] = {1, 2, 3, 4, 5, 0, 7, -1};
  const float plain[] = {1.35f, 1.2f, 1.2f, 1.15f, 1.15f, 1, 1, 1};
  const float seismic[] = {1.15f, 1, 1, 1, 1, 1, 1, 1};
  for (int i = 0; i < 8; ++i) {
    EXPECT_FLOAT_EQ(HydroSafetyFactor2008(grades[i], 0), plain[i]) << grades[i];
    EXPECT_FLOAT_EQ(HydroSafetyFactor2008(grades[i], 1), seismic[i]) << grades[i];
  }
}

TEST_F(HydroBeamTest, SetUpLimitsAndBadInput) {
  G_guifan = 96;
  PJ_BEAM_SG o96;
  o96.Ini(25, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
  Near3(o96.m_fXib, 0.5443, "xi_b 1996");
  EXPECT_FLOAT_EQ(o96.m_fRouMinSpan, 0.0015f);
  EXPECT_FLOAT_EQ(o96.m_fRouSvMin, 0.0012f);
  o96.set_value(1e8f, 0, 0, 250, 500, 1, 2.0f, 0);
  EXPECT_FLOAT_EQ(o96.m_fZeta, 1.7f);
  o96.set_value(1e8f, 0, 0, 250, 500, 1, 0.3f, 0);
  EXPECT_FLOAT_EQ(o96.m_fZeta, 0.6f);

  G_guifan = 2008;
  PJ_BEAM_SG2008 o08;
  o08.Ini(25, 2, 1, 1, 40, 35, BEAM_FRAME, 1, 1);
  o08.set_value(1e8f, 0, 0, 250, 500, 0, 1.0f, 0, 2);
  EXPECT_FLOAT_EQ(o08.m_fXib, 0.25f);  // seismic grade 1 at a beam end
  EXPECT_FLOAT_EQ(o08.m_fRouMinEnd, 0.004f);
  EXPECT_FLOAT_EQ(o08.m_fRouSvMin, 0.002f);
  o08.set_value(1e8f, 0, 0, 250, 500, 1, 1.0f, 0, 2);
  Near3(o08.m_fXib, 0.4675, "xi_b 2008 = 0.85 of 1996");
  EXPECT_FLOAT_EQ(o08.m_fRouMinSpan, 0.003f);

  // Bad grades, covers and sections are reported and replaced.
  ClearMessageLog();
  o08.Ini(99, 9, 9, 6, 0, 35, BEAM_ORDINARY, 1, 1);
  EXPECT_TRUE(Logged(201, "配筋计算时 as 和 as' 错 !"));
  EXPECT_TRUE(Logged(210, "配筋计算时抗震等级错 !"));
  EXPECT_TRUE(Logged(201, "配筋计算时混凝土强度等级错误!"));
  EXPECT_TRUE(Logged(210, "配筋计算时钢筋强度等级错误!"));
  EXPECT_FLOAT_EQ(o08.m_fas, 35);
  EXPECT_FLOAT_EQ(o08.m_ffc, 10);
  EXPECT_FLOAT_EQ(o08.m_ffy, 300);
  EXPECT_EQ(o08.m_nSeismicGrade, 0);
  o08.set_value(1e8f, 0, 0, 0, 500, 1, 1.0f, 0, 2);
  EXPECT_TRUE(Logged(210, "配筋计算时截面宽高错误 ！"));
  EXPECT_FLOAT_EQ(o08.m_fB, 200);
  EXPECT_FLOAT_EQ(o08.m_fh0, 465);
}

TEST_F(HydroBeamTest, BendingLimits) {
  G_guifan = 96;
  PJ_BEAM_SG o;
  o.Ini(25, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
  // Too much for tension bars only: designed at xi_b, over the maximum too.
  o.set_value(300e6f, 0, 0, 250, 500, 1, 1.0f, 0);
  o.Bent_DJ();
  EXPECT_EQ(o.m_bMsg[0], 1);
  EXPECT_EQ(o.m_bMsg[1], 1);
  Near3(o.m_fAs, 0.5443 * 12.5 * 250 * 460 / 310, "As at xi_b");
  EXPECT_EQ(Var(o.vsWan, "Wan.RTF.As"), "　\x01" "06超ξ`b~ 超筋");
  EXPECT_EQ(Var(o.vsWan, "Wan.RTF.Ksai").find("ξ=x/h`0~=0.544 = ξ`b~"), 0u);
  // Little moment: the minimum governs.
  o.set_value(10e6f, 0, 0, 250, 500, 1, 1.0f, 0);
  o.Bent_DJ();
  EXPECT_EQ(o.m_bMsg[2], 1);
  Near3(o.m_fAs, 0.0015 * 250 * 460, "minimum As");
  EXPECT_NE(Var(o.vsWan, "Wan.RTF.As").find("按构造配筋"), std::string::npos);

  // Double reinforcement at mid-span: As' where alpha_s passes alpha_sb.
  o.set_value(250e6f, 0, 0, 250, 500, 1, 1.0f, 0);
  o.Bent_SJ();
  // alpha_s = 3.0e8/(12.5*250*460^2) = 0.4537 > 0.3962: As' = (M - Mb)/((h0 - as') fy)
  const double Mb = 0.39618 * 12.5 * 250 * 460 * 460;
  Near3(o.m_fAs1, (300e6 - Mb) / (425.0 * 310), "As'");
  Near3(o.m_fAs, 0.5443 * 12.5 * 250 * 460 / 310 + o.m_fAs1, "As");
  EXPECT_EQ(Var(o.vsWan, "Wan.Ksai"), "0.544");
  EXPECT_EQ(Var(o.vsWan, "Wan.RTF.Ksai").find("ξ=x/h`0~=0.544 = ξ`b~"), 0u);
}

// The As'/As search at a seismic beam end must reach the ratio even when
// it starts from no compression bars at all (minimums off).
TEST_F(HydroBeamTest, SeismicBeamEndSearchGrowsFromZero) {
  G_guifan = 96;
  PJ_BEAM_SG o;
  o.Ini(25, 2, 1, 1, 40, 35, BEAM_ORDINARY, 1, 0);
  o.set_value(100e6f, 0, 0, 250, 500, 0, 1.0f, 0);
  o.Bent_SJ();
  EXPECT_GE(o.m_fAs1, 0.5f * o.m_fAs - 1e-3f);
  EXPECT_LE(o.m_fAs1, 0.5f * o.m_fAs + 1.0f);
  EXPECT_GT(o.m_fAs1, 100);
  EXPECT_FALSE(Logged(201, "Can't Find value!"));

  // Grade 2 needs 0.3; mid-span needs nothing.
  o.Ini(25, 2, 1, 2, 40, 35, BEAM_ORDINARY, 1, 0);
  o.set_value(100e6f, 0, 0, 250, 500, 0, 1.0f, 0);
  o.Bent_SJ();
  EXPECT_GE(o.m_fAs1, 0.3f * o.m_fAs - 1e-3f);
  EXPECT_LE(o.m_fAs1, 0.3f * o.m_fAs + 1.0f);
  o.set_value(100e6f, 0, 0, 250, 500, 1, 1.0f, 0);
  o.Bent_SJ();
  EXPECT_EQ(o.m_fAs1, 0);

  // The same for a flanged section.
  G_guifan = 2008;
  PJ_BEAM_I_SG2008 t;
  t.Ini(25, 2, 1, 1, 40, 35, BEAM_ORDINARY, 1, 0);
  t.set_value(200e6f, 0, 0, 250, 600, 0, 0, 600, 100, 0, 1.0f, 0, 2);
  t.Bent_SJ();
  EXPECT_GE(t.m_fAs1, 0.5f * t.m_fAs - 1e-3f);
  EXPECT_LE(t.m_fAs1, 0.5f * t.m_fAs + 1.0f);
  EXPECT_GT(t.m_fAs1, 100);
}

TEST_F(HydroBeamTest, CompressionBarsAtTheMinimumAreReportedSo) {
  G_guifan = 2008;
  PJ_BEAM_SG2008 o;
  o.Ini(25, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
  o.set_value(50e6f, 0, 0, 250, 500, 1, 1.0f, 0, 2);
  o.Bent_SJ();
  EXPECT_EQ(o.m_bMsg[3], 1);
  Near3(o.m_fAs1, 0.002 * 250 * 460, "As' at the minimum");
  EXPECT_NE(Var(o.vsWan, "Wan.RTF.As1").find("按构造配筋As1=230"), std::string::npos);
  EXPECT_NE(Var(o.vsWan, "Wan.RTF.Ksai").find("0.85ξ`b~"), std::string::npos);
}

// x below 2a's: the minimum compression bars do not reach their strength, so
// the tension bars hold the moment about them. 1996, C25/II, 250 x 500, as
// 40, a's 35, As' = 0.2 % b h0 = 230: design moment 1.2 x 80 = 96 kN m, Ms =
// 230 x 310 x 425 = 30.30 kN m, alpha_s 0.0994, x = 48.2 < 70: As = 96e6 /
// (310 x 425) = 728.6 (the sum 486.3 + 230 = 716.3 does not hold it).
// Without compression bars (no minimum) the zone depth is no matter: alpha_s
// 0.1452, As = xi fc b h0 / fy = 730.8.
TEST_F(HydroBeamTest, CompressionBarsShortOfTwoAsAreNotCounted) {
  G_guifan = 96;
  PJ_BEAM_SG o;
  o.Ini(25, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
  o.set_value(80e6f, 0, 0, 250, 500, 1, 1.0f, 0);
  o.Bent_SJ();
  Near3(o.m_fAs1, 230, "As' at the minimum");
  Near3(o.m_fAs, 728.6, "As about As'");
  o.Ini(25, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 0);
  o.set_value(80e6f, 0, 0, 250, 500, 1, 1.0f, 0);
  o.Bent_SJ();
  EXPECT_EQ(o.m_fAs1, 0);
  Near3(o.m_fAs, 730.8, "no compression bars");

  // T 250 x 600, flange 600 x 100 (h0 560), M 1.2 x 100 kN m with As' =
  // 0.2 % b h0 = 280: Mr = 120 - 45.57 = 74.43 kN m in the flange, x = 18.0 <
  // 70: As = 120e6 / (310 x 525) = 737.3 (the sum 435.7 + 280 = 715.7 does not
  // hold it).
  PJ_BEAM_I_SG t;
  t.Ini(25, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
  t.set_value(100e6f, 0, 0, 250, 600, 0, 0, 600, 100, 1, 1.0f, 0);
  t.Bent_SJ();
  Near3(t.m_fAs1, 280, "flanged As' at the minimum");
  Near3(t.m_fAs, 737.3, "flanged As about As'");
}

// Where As' at its minimum holds M alone (alpha_s held at 0, x = 0 < 2a's),
// the sum As' already holds M and stands; the smaller value about As' would
// leave fewer tension bars than the compression bars they balance. 1996,
// 250 x 500, M 1.2 x 22.5 = 27 kN m, As' 230 (Ms 30.3 kN m): As 230, not
// 27e6 / (310 x 425) = 204.9 (above the tension minimum 172.5). T 250 x 600,
// flange 600 x 100, M 1.2 x 35 = 42 kN m, As' 280 (Ms 45.6 kN m): As 280,
// not 42e6 / (310 x 525) = 258.1 (minimum 210).
TEST_F(HydroBeamTest, CompressionBarsThatHoldTheMomentAloneKeepTheirSum) {
  G_guifan = 96;
  PJ_BEAM_SG o;
  o.Ini(25, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
  o.set_value(22.5e6f, 0, 0, 250, 500, 1, 1.0f, 0);
  o.Bent_SJ();
  Near3(o.m_fAs1, 230, "As' at the minimum");
  Near3(o.m_fAs, 230, "As the sum");
  PJ_BEAM_I_SG t;
  t.Ini(25, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
  t.set_value(35e6f, 0, 0, 250, 600, 0, 0, 600, 100, 1, 1.0f, 0);
  t.Bent_SJ();
  Near3(t.m_fAs1, 280, "flanged As' at the minimum");
  Near3(t.m_fAs, 280, "flanged As the sum");
}

TEST_F(HydroBeamTest, ShearSectionFactorAndStirrupStrength) {
  G_guifan = 96;
  PJ_BEAM_SG o;
  // h0/b = 5 (b 100, h 540): beta_s 0.225; the section limit is divided by gamma_d.
  o.Ini(25, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
  o.set_value(0, 150e3f, 0, 100, 540, 1, 1.0f, 0);
  o.Sheer();
  EXPECT_EQ(o.m_bMsg[0], 1);
  EXPECT_NE(Var(o.vsJian, "JianNiu.RTF.JieMian").find("0.225f`c~bh`0~/γ`d~=117.19kN"), std::string::npos);
  // Grade III stirrups (340) are designed with 310, and the member keeps 340.
  PJ_BEAM_SG a, b;
  a.Ini(25, 2, 2, 0, 40, 35, BEAM_ORDINARY, 1, 1);
  b.Ini(25, 2, 3, 0, 40, 35, BEAM_ORDINARY, 1, 1);
  for (PJ_BEAM_SG* p : {&a, &b}) {
    p->set_value(0, 150e3f, 0, 250, 500, 1, 1.0f, 0);
    p->Sheer();
  }
  EXPECT_FLOAT_EQ(a.m_fAv, b.m_fAv);
  EXPECT_FLOAT_EQ(b.m_ffyv, 340);
  // The concrete alone: the minimum stirrups.
  a.set_value(0, 20e3f, 0, 250, 500, 1, 1.0f, 0);
  a.Sheer();
  EXPECT_EQ(a.m_bMsg[2], 1);
  Near3(a.m_fAv, 0.0008 * 250, "minimum stirrups");
}

TEST_F(HydroBeamTest, RectangularShearWithTorsion) {
  // V 100 kN, T 10 kN*m on 250 x 500, zeta 1.2; both editions factor 1.2.
  // Wt = 250^2 (3*500 - 250)/6 = 13.02e6; beta_t = 0.958; core 190 x 440.
  struct {
    int edition;
    double Avt, Ast, Asv;
  } cases[] = {{96, 0.2741, 280.7, 0.5419}, {2008, 0.2798, 296.1, 0.5347}};
  for (const auto& c : cases) {
    G_guifan = c.edition;
    PJ_BEAM_SG s96;
    PJ_BEAM_SG2008 s08;
    PJ_BEAM_OLD& o = c.edition == 96 ? static_cast<PJ_BEAM_OLD&>(s96) : s08;
    const std::string what = std::to_string(c.edition);
    if (c.edition == 96) {
      s96.Ini(25, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
      SetRect(s96, 0, 100e3f, 10e6f, 1, 0, 0);
      s96.Sheer_Twist();
      Near3(s96.Asv, c.Asv, what + " Asv");
    } else {
      s08.Ini(25, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
      SetRect(s08, 0, 100e3f, 10e6f, 1, 0, 2);
      s08.Sheer_Twist();
      Near3(s08.Asv, c.Asv, what + " Asv");
    }
    Near3(o.m_fAst1, c.Avt, what + " Avt");
    Near3(o.m_fAst, c.Ast, what + " Ast");
    EXPECT_EQ(Var(o.vsJian, "JianNiu.strType"), "JN") << what;
    EXPECT_EQ(Var(o.vsJian, "JianNiu.Wt"), "13020833.000") << what;
    EXPECT_EQ(o.if_CJCX() + o.if_GZPJ(), 0) << what;
  }
  // Negligible torque: nothing designed, no minimum flags, type "J".
  G_guifan = 96;
  PJ_BEAM_SG o;
  o.Ini(25, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
  o.set_value(0, 100e3f, 1e6f, 250, 500, 1, 1.0f, 0);
  o.Sheer_Twist();
  EXPECT_EQ(o.m_fAst + o.m_fAst1 + o.Asv, 0);
  EXPECT_EQ(o.if_GZPJ(), 0);
  EXPECT_EQ(Var(o.vsJian, "JianNiu.strType"), "J");
  // b 600 x h 300 has the same torsion modulus as 300 x 600.
  o.set_value(0, 100e3f, 20e6f, 600, 300, 1, 1.0f, 0);
  o.Sheer_Twist();
  EXPECT_EQ(Var(o.vsJian, "JianNiu.Wt"), "22500000.000");
}

// ---------------------------------------------------------------- checks

LCZL_STRUCT Record(int kind, int b, int h, float As, float As1) {
  LCZL_STRUCT r;
  r.nJieMian = kind;
  r.b = b;
  r.h = h;
  r.bfShang = kind == 1 ? b : 600;
  r.hfShang = kind == 1 ? 0 : 100;
  r.nConcrete = 25;
  r.as = 40;
  r.as1 = 35;
  r.nBarGrade = 2;
  r.nStirrupGrade = 1;
  r.nGuJinJianJu = 200;
  r.As = As;
  r.As1 = As1;
  r.AsvSet = 100.5f;  // two legs of 8 mm
  return r;
}

struct CheckCase {
  int edition;
  int kind;
  int h;
  float As;
  double Mu;  // N*mm
  double Vu;  // N, 0: not checked
  int barsShort;
};

// Rectangle 250 x 500: x = As fy/(fc b), Mu = As fy (h0 - x/2) (/1.2 in
// 1996); Vu = 1.25 fyv Asv h0/s + 0.07 fc b h0 (1996, /1.2) or + 0.7 ft b h0.
// T 250 x 600 with a flange 600 x 100: x within the flange, or in the web
// with the flange overhang's moment. No bars: the plain-concrete moment
// (0.7 + 300/750) 1.55 ft b h^2/12 (1996) or /6 (2008).
const CheckCase kChecks[] = {
    {96, 1, 500, 1000, 106.02e6, 134418, 0},      {2008, 1, 500, 1000, 122.87e6, 162912, 0},
    {96, 2, 600, 1500, 204.99e6, 0, 0},           {2008, 2, 600, 1500, 237.82e6, 0, 0},
    {96, 2, 600, 3000, 383.43e6, 0, 0},           {96, 1, 500, 0, 11.544e6, 0, 1},
    {2008, 1, 500, 0, 22.556e6, 0, 1},
};

TEST_F(HydroBeamTest, LoadCapacityOfRectangularAndTSections) {
  for (const CheckCase& c : kChecks) {
    G_guifan = c.edition;
    LCHZLJS_SG s96;
    LCHZLJS_SG2008 s08;
    LCHZLJS_OLD& o = c.edition == 96 ? static_cast<LCHZLJS_OLD&>(s96) : s08;
    LCZL_STRUCT r = Record(c.kind, 250, c.h, c.As, 0);
    const std::string what = std::to_string(c.edition) + " kind " + std::to_string(c.kind) + " As " +
                             std::to_string(static_cast<int>(c.As));
    if (c.edition == 96) {
      s96.Ini(&r);
      c.kind == 1 ? s96.Bent_Jx() : s96.Bent_Gzx();
    } else {
      s08.Ini(&r);
      c.kind == 1 ? s08.Bent_Jx() : s08.Bent_Gzx();
    }
    Near3(o.m_fM, c.Mu, what + " Mu");
    EXPECT_EQ(o.m_bLcMsg[1], c.barsShort) << what;
    EXPECT_EQ(o.if_GZPJ(), c.barsShort) << what;
    if (c.kind == 1 && c.As > 0) {
      // The flanged routine gives the rectangle's answer too.
      const float Mu = o.m_fM;
      c.edition == 96 ? s96.Bent_Gzx() : s08.Bent_Gzx();
      Near3(o.m_fM, Mu, what + " Gzx on a rectangle");
    }
    if (c.Vu > 0) {
      c.edition == 96 ? s96.Shear_Jx() : s08.Shear_Jx();
      Near3(o.m_fV, c.Vu, what + " Vu");
      EXPECT_EQ(o.m_bLcMsg[0], 0) << what;
    }
  }
}

TEST_F(HydroBeamTest, CheckLimitsAndPositions) {
  G_guifan = 96;
  LCHZLJS_SG o;
  // Over-reinforced rectangle: checked with rho_max b h0, reported.
  LCZL_STRUCT r = Record(1, 250, 500, 3000, 0);
  o.Ini(&r);
  o.Bent_Jx();
  EXPECT_EQ(o.m_bLcMsg[2], 1);
  Near3(o.m_fAs, 0.5443 * 12.5 / 310 * 250 * 460, "effective As");
  // Seismic combination: 1996 divides by 1.2 * 0.85.
  r = Record(1, 250, 500, 1000, 0);
  r.nSeismicGrade = 2;
  r.bKangZhen = 1;
  o.Ini(&r);
  o.Bent_Jx();
  Near3(o.m_fM, 106.02e6 / 0.85, "seismic Mu");
  // Beam end, grade 1: As'/As below 0.5 cuts the effective As; told as a note.
  r = Record(1, 250, 500, 1000, 300);
  r.nSeismicGrade = 1;
  r.bSpan = 0;
  o.Ini(&r);
  EXPECT_FLOAT_EQ(o.m_fAs, 600);
  EXPECT_FLOAT_EQ(o.m_fXib, 0.25f);
  EXPECT_TRUE(Logged(0, "受拉纵筋有效面积 As=600 mm2"));
  // Any position but the beam end is mid-span: a section below the minimum
  // is reported whatever the caller put there.
  r = Record(1, 250, 500, 100, 0);
  r.bSpan = 2;
  o.Ini(&r);
  o.Bent_Jx();
  EXPECT_EQ(o.m_bLcMsg[1], 1);
  // Stirrups short, and a missing spacing carries no stirrups.
  r = Record(1, 250, 500, 1000, 0);
  r.nGuJinJianJu = 400;
  r.AsvSet = 56.5f;
  o.Ini(&r);
  o.Shear_Jx();
  EXPECT_EQ(o.m_bLcMsg[0], 1);
  r.nGuJinJianJu = 0;
  o.Ini(&r);
  o.Shear_Jx();
  Near3(o.m_fV, 0.07 * 12.5 * 250 * 460 / 1.2, "no spacing");
  EXPECT_TRUE(std::isfinite(o.m_fV));
}

// A seismic grade outside 0 ... 4 is told and taken as 0, but the forces are
// still those of a seismic combination: 1996 keeps dividing by 1.2 x 0.85
// (Vu with the 0.8 concrete factor), 2008 carries no factor either way.
TEST_F(HydroBeamTest, CheckWithAnImpossibleSeismicGradeKeepsTheCombination) {
  struct Row {
    int edition, grade;
    double Mu, Vu;
  } rows[] = {
      // (1.25 x 210 x 100.5 x 460/200 + 0.07 x 12.5 x 250 x 460) x 0.8 / 0.85 / 1.2.
      {96, 7, 106.02e6 / 0.85, 126514},
      {96, 5, 106.02e6 / 0.85, 126514},
      {2008, -1, 122.87e6, 162912},
  };
  for (const Row& row : rows) {
    G_guifan = row.edition;
    ClearMessageLog();
    LCZL_STRUCT r = Record(1, 250, 500, 1000, 0);
    r.nSeismicGrade = row.grade;
    r.bKangZhen = 1;
    LCHZLJS_SG s96;
    LCHZLJS_SG2008 s08;
    LCHZLJS_OLD& o = row.edition == 96 ? static_cast<LCHZLJS_OLD&>(s96) : s08;
    const std::string what = std::to_string(row.edition) + " grade " + std::to_string(row.grade);
    if (row.edition == 96) {
      s96.Ini(&r);
      EXPECT_FLOAT_EQ(s96.m_fPsi, 0.85f) << what;
      s96.Bent_Jx();
    } else {
      s08.Ini(&r);
      s08.Bent_Jx();
    }
    EXPECT_TRUE(Logged(210, "承载力计算时抗震设计烈度错 !")) << what;
    EXPECT_EQ(o.m_nSeismicGrade, 0) << what;
    EXPECT_EQ(o.m_bKangZhen, 1) << what;
    Near3(o.m_fM, row.Mu, what + " Mu");
    row.edition == 96 ? s96.Shear_Jx() : s08.Shear_Jx();
    Near3(o.m_fV, row.Vu, what + " Vu");
  }
}

// ---------------------------------------------------------------- flanged design

TEST_F(HydroBeamTest, FlangedBendingZones) {
  G_guifan = 96;
  PJ_BEAM_I_SG o;
  o.Ini(25, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
  // T 250 x 600, flange 600 x 100; M 200 kN*m: zone in the flange.
  o.set_value(200e6f, 0, 0, 250, 600, 0, 0, 600, 100, 1, 1.0f, 0);
  EXPECT_EQ(o.nJieMianShape, 1);
  o.Bent_DJ();
  EXPECT_EQ(o.nYaQu, 1);
  Near3(o.m_fAs, 1461.3, "flange zone");
  // M 400 kN*m: zone in the web, with the overhang's bars 1411.3.
  o.set_value(400e6f, 0, 0, 250, 600, 0, 0, 600, 100, 1, 1.0f, 0);
  o.Bent_DJ();
  EXPECT_EQ(o.nYaQu, 2);
  Near3(o.m_fAs, 3162.7, "web zone");
  EXPECT_EQ(Var(o.vsWan, "Wan.Area"), "140000");

  G_guifan = 2008;
  PJ_BEAM_I_SG2008 t;
  t.Ini(25, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
  t.set_value(400e6f, 0, 0, 250, 600, 0, 0, 600, 100, 1, 1.0f, 0, 2);
  EXPECT_FLOAT_EQ(t.m_fK, 1.2f);
  t.Bent_DJ();
  Near3(t.m_fAs, 3315.5, "2008 web zone");
  t.set_value(400e6f, 0, 0, 250, 600, 0, 0, 600, 100, 1, 1.0f, 1, 7);
  EXPECT_FLOAT_EQ(t.m_fK, 1.0f);
}

// Minimum compression bars above the need lift the zone of a web-case T
// section (xi_b h0 just above hf') back into its upper flange: the design
// must balance M as a rectangle bf' wide, fc bf' x (h0 - x/2) + fy As'
// (h0 - a's) = M with fc bf' x = fy (As - As').
template <class B>
void CheckZoneLiftedIntoFlange(B& o, float fc, float fy, float Mdesign, float hf1, const char* what) {
  const float h0 = 560, as1 = 35;
  o.Bent_SJ();
  EXPECT_EQ(o.nYaQu, 1) << what;
  Near3(o.m_fAs1, 0.002 * 250 * h0, what);
  const float x = fy * (o.m_fAs - o.m_fAs1) / (fc * 500);
  EXPECT_LE(x, hf1) << what;
  Near3(fc * 500 * x * (h0 - x / 2) + fy * o.m_fAs1 * (h0 - as1), Mdesign, what);
}

TEST_F(HydroBeamTest, FlangedCompressionBarsLiftZoneIntoFlange) {
  // 1996: xi_b h0 = 0.544 x 560 = 304.8 > hf' 290, Mub = 764.4 kN m below the
  // design moment 1.2 x 650 = 780 kN m.
  G_guifan = 96;
  PJ_BEAM_I_SG o;
  o.Ini(25, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
  o.set_value(650e6f, 0, 0, 250, 600, 0, 0, 500, 290, 1, 1.0f, 0);
  CheckZoneLiftedIntoFlange(o, 12.5f, 310, 780e6f, 290, "1996");
  // 2008 (K 1): xi_b h0 = 0.4675 x 560 = 261.8 > hf' 250, Mub = 657.7 kN m.
  G_guifan = 2008;
  PJ_BEAM_I_SG2008 t;
  t.Ini(25, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
  t.set_value(670e6f, 0, 0, 250, 600, 0, 0, 500, 250, 1, 1.0f, 0, 0);
  CheckZoneLiftedIntoFlange(t, 11.9f, 300, 670e6f, 250, "2008");
}

TEST_F(HydroBeamTest, LowerFlangeDepth) {
  // b 200, h 800, as 40, lower flange 400 x 150, fc 14.3 (C30 of 2008):
  // the moment 832.975 kN*m is resisted by a zone 700 mm deep.
  G_guifan = 2008;
  PJ_BEAM_I_SG2008 o;
  o.Ini(30, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
  o.set_value(0, 0, 0, 200, 800, 400, 150, 0, 0, 1, 1.0f, 0, 2);
  Near3(o.LowerFlangeX(832.975e6f), 700, "x");
  ClearMessageLog();
  o.LowerFlangeX(1e12f);
  EXPECT_TRUE(Logged(0, "受压区进入下翼缘后,方程无解!"));
}

// 2008, C25/HRB335, I section: web 200 x 500, upper flange 400 x 100, lower
// flange 600 x 300, as 40 (h0 460). The zone limit xi_b h0 = 0.4675 x 460 =
// 215.05 reaches 15.05 mm into the lower flange: the bars that balance it are
// 11.9 (200 x 100 + 200 x 215.05 + 400 x 15.05) / 300 = 2738 mm2, not the
// 2499 of the web and upper flange alone.
TEST_F(HydroBeamTest, TheLowerFlangeCountsInTheBalancedArea) {
  G_guifan = 2008;
  // Check, As 2650: the zone ends at 211.3 < 215.05 (not over-reinforced);
  // M = MB(11.34) + MW + MF = 20.59 + 171.36 + 97.58 = 289.5 kN m (capping at
  // 2499 would say "超筋" and give less).
  LCHZLJS_SG2008 c;
  LCZL_STRUCT r = Record(3, 200, 500, 2650, 0);
  r.bfShang = 400;
  r.hfShang = 100;
  r.bfXia = 600;
  r.hfXia = 300;
  c.Ini(&r);
  c.Bent_Gzx();
  EXPECT_EQ(c.m_bLcMsg[2], 0);
  Near3(c.m_fM, 289.54e6, "check");

  // Design, K 1.2 x 240 kN m = 288 kN m: zone 210.5 into the lower flange,
  // As = 2629 (fc (200 x 100 + 200 x 210.5 + 400 x 10.5) / 300), within the
  // balanced area.
  PJ_BEAM_I_SG2008 t;
  t.Ini(25, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
  t.set_value(240e6f, 0, 0, 200, 500, 600, 300, 400, 100, 1, 1.0f, 0, 2);
  t.Bent_DJ();
  EXPECT_EQ(t.nYaQu, 3);
  Near3(t.m_fAs, 2629.4, "design");
  EXPECT_EQ(t.m_bMsg[1], 0) << "over-reinforced";
}

// A flange overhang of exactly 2 (as - 10) has no stirrup core; a section
// without a compression flange may meet no moment at all.
TEST_F(HydroBeamTest, EmptyCoresAndEmptyFlangesGiveFiniteBars) {
  G_guifan = 2008;
  PJ_BEAM_I_SG2008 o;
  o.Ini(25, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
  o.set_value(0, 100e3f, 20e6f, 250, 600, 310, 150, 600, 100, 1, 1.0f, 0, 2);
  o.Sheer_Twist();
  for (float v : {o.Ast1, o.Ast2, o.Ast3, o.Avt1, o.Avt2, o.Avt3, o.Asv, o.m_fAst, o.m_fAst1})
    EXPECT_TRUE(std::isfinite(v));
  EXPECT_EQ(o.Avt1, 0);
  EXPECT_EQ(o.m_bMsg[2], 0);  // no stirrup minimum for a flange without a core
  Near3(o.Ast1, 60 * 150 * 0.002, "torsion bars of the lower flange at their minimum");
  EXPECT_GT(o.Avt2, 0);

  o.set_value(0, 0, 0, 250, 600, 0, 0, 0, 0, 1, 1.0f, 0, 2);
  o.Bent_DJ();
  EXPECT_TRUE(std::isfinite(o.m_fAs));
  Near3(o.m_fAs, 0.002 * 250 * 560, "minimum bars");
}

// An upper flange given a thickness that holds the balanced depth but no
// width has no concrete to compress: the whole design moment goes to the
// compression bars, with as much tension steel, As = As' = M/(fy (h0 - a's)).
TEST_F(HydroBeamTest, AFlangeOfNoWidthLeavesTheMomentToTheBars) {
  G_guifan = 96;
  PJ_BEAM_I_SG o;
  o.Ini(25, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
  o.set_value(200e6f, 0, 0, 250, 600, 0, 0, 0, 400, 1, 1.0f, 0);
  o.Bent_SJ();
  EXPECT_EQ(o.nYaQu, 1);
  Near3(o.m_fAs1, 240e6 / (525.0 * 310), "As'");
  Near3(o.m_fAs, o.m_fAs1, "As");
  EXPECT_EQ(Var(o.vsWan, "Wan.Ksai"), "0.544");
}

TEST_F(HydroBeamTest, FlangedShearAndTorsion) {
  G_guifan = 96;
  PJ_BEAM_I_SG o;
  o.Ini(25, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
  // I section: web 200 x 800, lower flange 400 x 150, upper 600 x 120.
  o.set_value(0, 200e3f, 30e6f, 200, 800, 400, 150, 600, 120, 1, 1.0f, 0);
  o.Sheer_Twist();
  // Wt1 = 150^2 * 200/2, Wt2 = 200^2 (2400 - 200)/6, Wt3 = 120^2 * 400/2.
  EXPECT_EQ(Var(o.vsJian, "JianNiu.Wt1"), "2250000.000");
  EXPECT_EQ(Var(o.vsJian, "JianNiu.Wt2"), "14666667.000");
  EXPECT_EQ(Var(o.vsJian, "JianNiu.Wt3"), "2880000.000");
  EXPECT_GT(o.Avt1, 0);
  EXPECT_GT(o.Avt2, 0);
  EXPECT_GT(o.Avt3, 0);
  Near3(o.m_fAst1, o.Avt1 + o.Avt2 + o.Avt3, "total one-leg stirrups");
  Near3(o.m_fAst, o.Ast1 + o.Ast2 + o.Ast3, "total torsion bars");
  // The shown stress is the one tested: no 0.8 on Wt.
  const std::string jm = Var(o.vsJian, "JianNiu.RTF.JieMian");
  EXPECT_EQ(jm.find("0.8W"), std::string::npos);
  EXPECT_EQ(jm.find("V/(bh`0~)+T/W`t~="), 0u);
  // A flange wider than b + 6 hf is cut back in the member.
  o.set_value(0, 200e3f, 30e6f, 200, 800, 2000, 150, 600, 120, 1, 1.0f, 0);
  o.Sheer_Twist();
  EXPECT_FLOAT_EQ(o.bfXia, 1100);

  // Shear: web height ratio (800 - 150 - 120)/200 = 2.65 keeps 0.25.
  o.set_value(0, 200e3f, 0, 200, 800, 400, 150, 600, 120, 1, 1.0f, 0);
  o.Sheer();
  Near3(o.m_fAv, (240e3 - 0.07 * 12.5 * 200 * 760) / (1.25 * 210 * 760), "I-section stirrups");
  EXPECT_NE(Var(o.vsJian, "JianNiu.RTF.JieMian").find("0.250f`c~bh`0~"), std::string::npos);
}

// ---------------------------------------------------------------- front ends

struct Edition {
  explicit Edition(int e) : saved(G_guifan) { G_guifan = e; }
  ~Edition() { G_guifan = saved; }
  int saved;
};

struct Boxes {
  Boxes() {
    previous = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
      texts.emplace_back(text.GetString());
      return IDOK;
    });
  }
  ~Boxes() { SetMessageBoxHandler(previous); }
  std::vector<std::string> texts;
  MessageBoxHandler previous;
};

TEST_F(HydroBeamTest, FrontEndsDesignInBothEditions) {
  Boxes boxes;
  for (int edition : {96, 2008}) {
    Edition ed(edition);
    const std::string what = std::to_string(edition);
    PJ_BEAM fe;
    fe.Ini(25, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
    fe.set_value(100e6f, 150e3f, 0, 250, 500, 1, 1.0f, 0, 2, 6.0f);
    fe.Bent_DJ();
    Near3(fe.m_fAs, edition == 96 ? 936.0 : 973.4, what + " As");
    Near3(fe.m_fM, 120e6, what + " M");
    EXPECT_FLOAT_EQ(fe.m_fM0, 100e6f);
    if (edition == 96) {
      EXPECT_FLOAT_EQ(fe.m_fGamaD, 1.2f);
      EXPECT_FLOAT_EQ(fe.m_fPsi, 1.0f);
    } else {
      EXPECT_FLOAT_EQ(fe.m_fK, 1.2f);
      EXPECT_FLOAT_EQ(fe.m_fSG2008A, 0);
    }
    EXPECT_EQ(fe.m_vsWan["Wan.Ksai"].str(), edition == 96 ? "0.202" : "0.213");
    fe.Sheer();
    Near3(fe.m_fAv, edition == 96 ? 0.657 : 0.644, what + " Asv");
    fe.Sheer_Twist();
    EXPECT_EQ(fe.if_CJCX(), 0);

    PJ_BEAM_I fi;
    fi.Ini(25, 2, 1, 0, 40, 35, BEAM_ORDINARY, 1, 1);
    fi.set_value(400e6f, 0, 0, 250, 600, 0, 0, 600, 100, 1, 1.0f, 0, 2, 6.0f);
    fi.Bent_DJ();
    Near3(fi.m_fAs, edition == 96 ? 3162.7 : 3315.5, what + " I As");
    EXPECT_EQ(fi.nYaQu, 2);
    EXPECT_EQ(fi.nJieMianShape, 1);
    {
      // A copy designs on an object of its own.
      PJ_BEAM_I copy(fi);
      copy.set_value(100e6f, 0, 0, 250, 600, 0, 0, 600, 100, 1, 1.0f, 0, 2, 6.0f);
      copy.Bent_DJ();
      const float As = fi.m_fAs;
      fi.Bent_DJ();
      EXPECT_FLOAT_EQ(fi.m_fAs, As);
      EXPECT_LT(copy.m_fAs, As);
    }
    fi.set_value(0, 200e3f, 30e6f, 200, 800, 400, 150, 600, 120, 1, 1.0f, 0, 2, 6.0f);
    fi.Sheer_Twist();
    EXPECT_GT(fi.Avt1, 0);
    EXPECT_FLOAT_EQ(fi.m_fAst, fi.Ast1 + fi.Ast2 + fi.Ast3);
    EXPECT_FLOAT_EQ(fi.m_fAsv, fi.Asv);

    LCHZLJS fc;
    LCZL_STRUCT r = Record(1, 250, 500, 1000, 0);
    fc.Ini(&r);
    fc.Bent_Jx();
    Near3(fc.m_fM, edition == 96 ? 106.02e6 : 122.87e6, what + " Mu");
    fc.Shear_Jx();
    Near3(fc.m_fV, edition == 96 ? 134418 : 162912, what + " Vu");
    EXPECT_EQ(fc.if_GZPJ(), 0);
    r = Record(1, 250, 500, 0, 0);
    fc.Ini(&r);
    fc.Bent_Jx();
    EXPECT_EQ(fc.if_GZPJ(), 1);
    EXPECT_EQ(fc.m_bLcMsg[1], 1);
  }
  EXPECT_TRUE(boxes.texts.empty());
}

}  // namespace
