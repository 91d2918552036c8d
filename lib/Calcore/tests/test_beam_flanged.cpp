// Flanged (I/T) beam design: bending with tension bars only and with
// compression bars, shear, shear with torsion, by the 1989 and 2002 codes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "calcore/BeamFlanged.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/encoding.h"

namespace {

// Relative agreement to three significant figures.
void ExpectSig3(double expected, double actual, const char* what) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * 5e-3) << what;
}

struct Edition {
  explicit Edition(int e) : saved(G_guifan) { G_guifan = e; }
  ~Edition() { G_guifan = saved; }
  int saved;
};

// b x h web with flanges; materials by grade codes of the edition in force.
template <class Beam>
void SetUp2002(Beam& o, int concrete, int bar, int as, int as1, int seismic = 0) {
  o.Ini(concrete, bar, 1, seismic, as, as1, BEAM_ORDINARY, 1, 1);
}

float FirstNumberAfter(const char* text, const char* key) {
  const char* p = strstr(text, key);
  if (!p) return -1;
  float v = -1;
  sscanf(p + strlen(key), "%f", &v);
  return v;
}

// ---------------------------------------------------------------- bending

// GB 50010-2002 §7.2.2 (T sections, formulas 7.2.2-1 to 7.2.2-3) and §7.2.1
// (rectangles), worked by hand: alpha_s = M/(a1 fc b h0^2), xi = 1 - sqrt(1 -
// 2 alpha_s), As = xi a1 fc b h0 / fy (+ a1 fc (bf' - b) hf' / fy in the web
// case). Concrete C30 (fc 14.3) or C25 (fc 11.9), HRB400 (360) or HRB335 (300).
struct TBendCase {
  const char* name;
  int concrete, bar;
  float b, h, as, bf1, hf1;
  float M;       // kN*m
  float As;      // expected, mm2
  int zone;      // 1 flange, 2 web
};

const TBendCase kTBend[] = {
    // Flange capacity a1 fc bf' hf' (h0 - hf'/2) = 420.4 kN*m.
    {"T, zone in the flange", 30, 3, 250, 600, 60, 600, 100, 400, 2255, 1},
    // Mf = 245.2 kN*m, A1 = 1390, alpha_s = 0.2444, xi = 0.2850.
    {"T, zone in the web", 30, 3, 250, 600, 60, 600, 100, 500, 2919, 2},
    // alpha_s = 0.2332, xi = 0.2695: a rectangle given with no flange at all.
    {"rectangle without flanges", 25, 2, 250, 500, 35, 0, 0, 150, 1243, 2},
    // Wide flange: alpha_s = 250e6/(14.3*1000*565^2) = 0.05476, xi = 0.05637.
    {"T, wide thin flange", 30, 2, 300, 600, 35, 1000, 80, 250, 1518, 1},
};

TEST(FlangedBending, TSectionsByThe2002Code) {
  Edition ed(2002);
  for (const TBendCase& c : kTBend) {
    PJ_BEAM_I_2002 o;
    SetUp2002(o, c.concrete, c.bar, static_cast<int>(c.as), 35);
    o.set_value(c.M * 1e6f, 0, 0, c.b, c.h, c.b, 0, c.bf1, c.hf1, 1, 1.0f, 0);
    o.Bent_DJ();
    ExpectSig3(c.As, o.m_fAs, c.name);
    EXPECT_EQ(o.nYaQu, c.zone) << c.name;
    EXPECT_EQ(o.m_fAs1, 0) << c.name;
    EXPECT_FALSE(o.if_CJCX()) << c.name;
  }
}

TEST(FlangedBending, TSectionByThe1989Code) {
  // GBJ 10-89: C20 (fcm 11), grade II bars (310). Flange capacity 149.6 kN*m
  // > 100 kN*m, alpha_s = 100e6/(11*400*465^2) = 0.1051, xi = 0.1113.
  Edition ed(89);
  PJ_BEAM_I_OLD o;
  o.Ini(20, 2, 1, 0, 35, 35, BEAM_ORDINARY);
  o.set_value(100e6f, 0, 0, 200, 500, 200, 0, 400, 80, 1, 1.0f, 0);
  o.Bent_DJ();
  ExpectSig3(734.6, o.m_fAs, "1989 T");
  EXPECT_EQ(o.nYaQu, 1);
}

TEST(FlangedBending, NoMomentOnASectionWithoutFlangesGivesTheMinimum) {
  // A zero flange width must not turn the flange case into 0/0.
  Edition ed(2002);
  PJ_BEAM_I_2002 o;
  SetUp2002(o, 25, 2, 35, 35);
  o.set_value(0, 0, 0, 250, 500, 0, 0, 0, 0, 1, 1.0f, 0);
  o.Bent_DJ();
  EXPECT_FLOAT_EQ(o.m_fAs, 0.002f * 250 * 500);
  EXPECT_TRUE(o.m_bMsg[2]);
  EXPECT_TRUE(o.if_GZPJ());
}

TEST(FlangedBending, OverReinforcedWebReportsSingleBarsInsufficient) {
  Edition ed(2002);
  PJ_BEAM_I_2002 o;
  SetUp2002(o, 25, 2, 35, 35);
  o.set_value(400e6f, 0, 0, 200, 500, 200, 0, 300, 80, 1, 1.0f, 0);
  o.Bent_DJ();
  EXPECT_TRUE(o.m_bMsg[0]);
  EXPECT_NE(std::string(o.m_szMsg[0]).find("单筋不够"), std::string::npos);
  EXPECT_TRUE(o.if_CJCX());
  // The tension bars are those of the balanced web plus the overhang.
  const float f = 11.9f, h0 = 465;
  const float balanced = o.m_fXib * f * 200 * h0 / 300 + f * 100 * 80 / 300;
  EXPECT_NEAR(o.m_fAs, balanced, 1.0f);
}

TEST(FlangedBending, LowerFlangeDepthSatisfiesMomentEquilibrium) {
  Edition ed(2002);
  PJ_BEAM_I_2002 o;
  SetUp2002(o, 30, 3, 40, 40);
  o.set_value(0, 0, 0, 200, 600, 500, 120, 200, 0, 1, 1.0f, 0);
  const float f = o.m_fAlpha1 * o.m_ffc, b = 200, h = 600, hf = 120, as = 40, h0 = 560, D = 300;
  for (float Mr : {442e6f, 450e6f, 458e6f}) {
    const float x = XiaYiYuan_X(o, Mr, f);
    const float d = hf - (h - x);
    ASSERT_GT(d, 0) << Mr;
    const double M = double(f) * b * x * (h0 - x / 2) + double(f) * D * d * (hf - as - d / 2);
    EXPECT_NEAR(M / Mr, 1.0, 1e-4) << Mr;
  }
}

TEST(FlangedBending, CompressionBarsAlwaysGetTheirMinimum) {
  Edition ed(2002);
  PJ_BEAM_I_2002 o;
  SetUp2002(o, 30, 3, 60, 35);
  o.set_value(400e6f, 0, 0, 250, 600, 250, 0, 600, 100, 1, 1.0f, 0);
  o.Bent_SJ();
  EXPECT_FLOAT_EQ(o.m_fAs1, 0.002f * 250 * 600);
  EXPECT_TRUE(o.m_bMsg[3]);
  // The moment the compression bars carry is taken off the flange part.
  EXPECT_GT(o.m_fAs, o.m_fAs1);
  EXPECT_LT(o.m_fAs, 2255 + o.m_fAs1);
}

TEST(FlangedBending, SeismicBeamEndRaisesCompressionBarsToTheRatio) {
  struct Case {
    int edition;
    float M;  // kN*m
  };
  for (const Case c : {Case{2002, 300}, Case{2002, 1500}, Case{89, 300}, Case{89, 1500}}) {
    Edition ed(c.edition);
    PJ_BEAM_I_2002 o2002;
    PJ_BEAM_I_OLD o1989;
    PJ_BEAM_I_OLD& o = c.edition == 2002 ? static_cast<PJ_BEAM_I_OLD&>(o2002) : o1989;
    if (c.edition == 2002)
      o2002.Ini(30, 2, 1, 1, 40, 40, BEAM_FRAME, 1, 1);
    else
      o1989.Ini(30, 2, 1, 1, 40, 40, BEAM_FRAME);
    const float M = c.M * 1e6f;
    if (c.edition == 2002)
      o2002.set_value(M, 0, 0, 300, 700, 300, 0, 800, 120, 0, 1.0f, 1);
    else
      o1989.set_value(M, 0, 0, 300, 700, 300, 0, 800, 120, 0, 1.0f, 1);
    ClearMessageLog();
    o.Bent_SJ();
    const float ratio = o.m_fAs1 / o.m_fAs;
    EXPECT_GE(ratio, 0.5f - 1e-3f) << c.edition << " " << c.M;
    // The search stops near the smallest area that meets the ratio.
    EXPECT_LT(ratio, 0.52f) << c.edition << " " << c.M;
    for (const JsMessage& m : MessageLog()) EXPECT_NE(m.level, 201) << m.text.GetString();
  }
}

TEST(FlangedBending, SetValueStartsEverySectionAfresh) {
  Edition ed(2002);
  PJ_BEAM_I_2002 o;
  SetUp2002(o, 30, 2, 40, 40, 2);
  // A seismic case first, then a static one: the static one is not reduced.
  o.set_value(200e6f, 0, 0, 250, 600, 250, 0, 600, 100, 1, 1.0f, 1);
  EXPECT_FLOAT_EQ(o.m_fM, 0.75f * 200e6f);
  o.set_value(200e6f, 0, 0, 250, 600, 250, 0, 600, 100, 1, 1.0f, 0);
  EXPECT_FLOAT_EQ(o.m_fM, 200e6f);
  EXPECT_EQ(o.nJieMianShape, 1);
  // Beam end of seismic grade 2: xi_b = 0.35 whatever the materials.
  o.set_value(200e6f, 0, 0, 250, 600, 250, 0, 600, 100, 0, 1.0f, 0);
  EXPECT_FLOAT_EQ(o.m_fXib, 0.35f);
  // A lower flange of 1 mm or only 1 mm wider than the web is no flange.
  o.set_value(0, 0, 0, 250, 600, 251, 100, 600, 100, 7, 2.0f, 0);
  EXPECT_EQ(o.nJieMianShape, 1);
  EXPECT_EQ(o.m_bSpan, 1);
  EXPECT_FLOAT_EQ(o.m_fZeta, 1.7f);
}

TEST(FlangedBending, AThickLowerFlangeTakesCompressionOnlyWhenAllowed) {
  Edition ed(2002);
  for (int allowed : {1, 0}) {
    PJ_BEAM_I_2002 o;
    SetUp2002(o, 30, 3, 40, 40);
    o.bXiaYiYuan = allowed;
    // The web's zone alone would reach 273 mm, past h - hf = 250 mm but short
    // of xi_b h0 = 290 mm.
    o.set_value(330e6f, 0, 0, 200, 600, 500, 350, 200, 0, 1, 1.0f, 0);
    o.Bent_DJ();
    EXPECT_EQ(o.nYaQu, allowed ? 3 : 2);
    EXPECT_FALSE(o.m_bMsg[0]) << allowed;
    EXPECT_GT(o.m_fAs, 0) << allowed;
  }
}

// The balanced area counts the lower flange the zone may reach: web 200 x 600
// with a lower flange 500 x 350, C30/HRB400, as 40, M 380 kN*m: x about 284 mm
// < xi_b h0 = 290 mm, As about 2650 mm2, below the balanced 14.3 (200 x 290 +
// 300 x 40) / 360 = 2780 though above the web's 2304: not over-reinforced.
TEST(FlangedBending, TheLowerFlangeCountsInTheBalancedArea) {
  Edition ed(2002);
  PJ_BEAM_I_2002 o;
  SetUp2002(o, 30, 3, 40, 40);
  o.bXiaYiYuan = 1;
  o.set_value(380e6f, 0, 0, 200, 600, 500, 350, 200, 0, 1, 1.0f, 0);
  o.Bent_DJ();
  ASSERT_EQ(o.nYaQu, 3);
  EXPECT_GT(o.m_fAs, 14.3f * 200 * 290 / 360);
  EXPECT_LT(o.m_fAs, 14.3f * (200 * 290 + 300 * 40) / 360);
  EXPECT_FALSE(o.m_bMsg[0]);
  EXPECT_FALSE(o.m_bMsg[1]) << o.m_fAs;
}

// A T section 250 x 600, flange 600 x 100 (h0 560), C30/HRB400, M 120 kN*m
// with As' at its minimum 0.2 % b h = 300: Mr = 120 - 56.16 = 63.84 kN*m in
// the flange, x = 13.4 mm < 2a's = 80: the tension bars are 120e6 / (360 x
// 520) = 641.0 about As' (the sum 320.6 + 300 = 620.6 does not hold M).
TEST(FlangedBending, CompressionBarsShortOfTwoAsAreNotCounted) {
  Edition ed(2002);
  PJ_BEAM_I_2002 o;
  SetUp2002(o, 30, 3, 40, 40);
  o.set_value(120e6f, 0, 0, 250, 600, 0, 0, 600, 100, 1, 1.0f, 0);
  o.Bent_SJ();
  EXPECT_NEAR(o.m_fAs1, 300, 0.5);
  EXPECT_NEAR(o.m_fAs, 641.0, 0.5);
}

TEST(FlangedBending, RatioSearchGrowsFromNoCompressionBars) {
  // Minimum ratios switched off: the search starts from As' = 0 and must
  // still reach As'/As >= 0.5 at a beam end of seismic grade 1.
  Edition ed(2002);
  PJ_BEAM_I_2002 o;
  o.Ini(30, 2, 1, 1, 40, 40, BEAM_FRAME, 1, 0);
  o.set_value(300e6f, 0, 0, 300, 700, 300, 0, 800, 120, 0, 1.0f, 1);
  ClearMessageLog();
  o.Bent_SJ();
  EXPECT_GE(o.m_fAs1 / o.m_fAs, 0.5f - 1e-3f);
  EXPECT_FALSE(o.m_bMsg[1]);
  for (const JsMessage& m : MessageLog()) EXPECT_NE(m.level, 201) << m.text.GetString();
}

// ---------------------------------------------------------------- shear

TEST(FlangedShear, StirrupsAndTheWebHeightOfTheSectionLimit) {
  Edition ed(2002);
  // GB 50010-2002 (7.5.4-2): Asv/s = (V - 0.7 ft b h0)/(1.25 fyv h0); C25,
  // HPB235 stirrups, b 200, h0 465, V 180 kN: 0.797 mm2/mm.
  PJ_BEAM_I_2002 t;
  SetUp2002(t, 25, 2, 35, 35);
  t.set_value(0, 180e3f, 0, 200, 500, 200, 0, 400, 100, 1, 1.0f, 0);
  t.Sheer();
  ExpectSig3(0.797, t.m_fAv, "Asv/s");
  EXPECT_FALSE(t.if_CJCX());

  // An I section with hw/b = (1200 - 100 - 100)/200 = 5: beta = 0.225, and
  // the limit 0.225 * 11.9 * 200 * 1165 = 623.9 kN; seismic: 0.2/0.85.
  struct Case {
    int seismicGrade, bKangZhen;
    float limit;  // kN
  };
  for (const Case c : {Case{0, 0, 623.9f}, Case{2, 1, 0.2f / 0.85f * 11.9f * 200 * 1165 / 1000}}) {
    PJ_BEAM_I_2002 o;
    SetUp2002(o, 25, 2, 35, 35, c.seismicGrade);
    o.set_value(0, 900e3f, 0, 200, 1200, 400, 100, 400, 100, 1, 1.0f, c.bKangZhen);
    o.Sheer();
    ASSERT_TRUE(o.m_bMsg[0]);
    ExpectSig3(c.limit, FirstNumberAfter(o.m_szMsg[0], "截面强度="), "section limit");
  }
}

TEST(FlangedShear, The1989MinimumShowsTheNegativeCalculatedRatio) {
  Edition ed(89);
  PJ_BEAM_I_OLD o;
  o.Ini(20, 2, 1, 0, 35, 35, BEAM_ORDINARY);
  o.set_value(0, 10e3f, 0, 200, 500, 200, 0, 400, 100, 1, 1.0f, 0);
  o.Sheer();
  ASSERT_TRUE(o.m_bMsg[2]);
  EXPECT_LT(FirstNumberAfter(o.m_szMsg[2], "配箍率Av/(b*s)="), 0);
  EXPECT_FLOAT_EQ(o.m_fAv, o.m_fRouSvMin * 200);
}

// ---------------------------------------------------------------- shear and torsion

TEST(FlangedTorsion, AWebAloneMatchesTheRectangularDesign) {
  // GB 50010-2002 (7.6.8): 250 x 500, as 35, C25, zeta 1.2, T 15 kN*m, V 100
  // kN, HPB235 stirrups, HRB335 bars: Wt = 13.02e6, beta_t = 1.09 -> 1.0,
  // Ast1/s = 0.371, Astl = 405, Asv/s = 0.396.
  Edition ed(2002);
  PJ_BEAM_I_2002 o;
  SetUp2002(o, 25, 2, 35, 35);
  o.set_value(0, 100e3f, 15e6f, 250, 500, 250, 0, 250, 0, 1, 1.2f, 0);
  o.Sheer_Twist();
  ExpectSig3(13.02e6, std::stod(o.vsJian["JianNiu.Wt"].GetString()), "Wt");
  ExpectSig3(0.371, o.Avt2, "Ast1/s");
  ExpectSig3(405, o.Ast2, "Astl");
  ExpectSig3(0.396, o.Asv, "Asv/s");
  EXPECT_EQ(o.Avt1, 0);
  EXPECT_EQ(o.Avt3, 0);
  EXPECT_STREQ(o.vsJian["JianNiu.strType"].GetString(), "JN");
  EXPECT_FLOAT_EQ(o.m_fAst, o.Ast1 + o.Ast2 + o.Ast3);
}

// Both editions narrow a wide flange to b + 6 hf for torsion and keep that
// width; the operations are not virtual, so each edition is driven by type.
template <class Beam>
void ExpectEffectiveWidthsKept(Beam& o, int edition) {
  // Flanges 2000 and 1500 wide: only b + 6 hf counts for torsion, 850 above
  // (Wtf' = 600*100^2/2) and 250 + 6*80 = 730 below; the object keeps them.
  o.set_value(150e6f, 100e3f, 20e6f, 250, 800, 1500, 80, 2000, 100, 1, 1.0f, 0);
  o.Sheer_Twist();
  EXPECT_GT(o.Avt3, 0) << edition;
  EXPECT_FLOAT_EQ(o.bfShang, 850) << edition;
  EXPECT_FLOAT_EQ(o.bfXia, 730) << edition;
  // A second torsion design on the narrowed section gives the same bars.
  const float Avt3 = o.Avt3, Ast1 = o.Ast1;
  o.Sheer_Twist();
  EXPECT_FLOAT_EQ(o.Avt3, Avt3) << edition;
  EXPECT_FLOAT_EQ(o.Ast1, Ast1) << edition;
}

TEST(FlangedTorsion, FlangesShareTheTorqueAndKeepTheirEffectiveWidths) {
  {
    Edition ed(89);
    PJ_BEAM_I_OLD o;
    o.Ini(30, 2, 1, 0, 35, 35, BEAM_ORDINARY);
    ExpectEffectiveWidthsKept(o, 89);
  }
  Edition ed(2002);
  {
    PJ_BEAM_I_2002 o;
    SetUp2002(o, 30, 2, 35, 35);
    ExpectEffectiveWidthsKept(o, 2002);
    EXPECT_DOUBLE_EQ(std::stod(o.vsJian["JianNiu.Wt3"].GetString()), 3.0e6);
  }
  // A bending design after the torsion design works on the narrowed flange.
  PJ_BEAM_I_2002 o, narrow;
  SetUp2002(o, 30, 2, 35, 35);
  SetUp2002(narrow, 30, 2, 35, 35);
  o.set_value(150e6f, 100e3f, 20e6f, 250, 600, 250, 0, 2000, 100, 1, 1.0f, 0);
  narrow.set_value(150e6f, 100e3f, 20e6f, 250, 600, 250, 0, 850, 100, 1, 1.0f, 0);
  o.Sheer_Twist();
  o.Bent_DJ();
  narrow.Bent_DJ();
  EXPECT_FLOAT_EQ(o.m_fAs, narrow.m_fAs);
  // A new section starts from the widths it is given.
  o.set_value(150e6f, 100e3f, 20e6f, 250, 600, 250, 0, 2000, 100, 1, 1.0f, 0);
  EXPECT_FLOAT_EQ(o.bfShang, 2000);
}

TEST(FlangedTorsion, NegligibleTorsionFlagsDetailingIn2002Only) {
  for (int edition : {89, 2002}) {
    Edition ed(edition);
    PJ_BEAM_I_2002 o2002;
    PJ_BEAM_I_OLD o1989;
    PJ_BEAM_I_OLD& o = edition == 2002 ? static_cast<PJ_BEAM_I_OLD&>(o2002) : o1989;
    if (edition == 2002) {
      SetUp2002(o2002, 30, 2, 35, 35);
      o2002.set_value(0, 50e3f, 0.5e6f, 250, 600, 250, 0, 600, 100, 1, 1.0f, 0);
      o2002.Sheer_Twist();
      EXPECT_STREQ(o2002.vsJian["JianNiu.strType"].GetString(), "J");
    } else {
      o1989.Ini(30, 2, 1, 0, 35, 35, BEAM_ORDINARY);
      o1989.set_value(0, 50e3f, 0.5e6f, 250, 600, 250, 0, 600, 100, 1, 1.0f, 0);
      o1989.Sheer_Twist();
    }
    if (edition == 2002) {
      // Every torsion part is marked as left to detailing, without texts.
      EXPECT_TRUE(o.m_bMsg[2] && o.m_bMsg[4]);
      EXPECT_FALSE(o.m_bMsg[3]);
      for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(o.bGouZaoNiu[k], 1) << k;
        EXPECT_STREQ(o.strGouZaoNiu[k], "") << k;
      }
      EXPECT_TRUE(o.if_GZPJ());
      // The absent lower flange shows a ratio of 0, not a quotient of zeros.
      for (const char* name : {"JianNiu.RTF.Avt1", "JianNiu.RTF.Ast1", "JianNiu.RTF.Ast3", "JianNiu.RTF.Avt3"})
        EXPECT_EQ(std::string(o2002.vsJian[name].GetString()).find("nan"), std::string::npos) << name;
    } else {
      EXPECT_FALSE(o.if_GZPJ()) << edition;
    }
    EXPECT_EQ(o.Asv + o.Avt1 + o.Avt2 + o.Avt3 + o.m_fAst + o.m_fAst1, 0) << edition;
  }
}

TEST(FlangedTorsion, AFlangeTooThinForStirrupsGetsItsMinimum) {
  // as = 35 leaves no core in a 50 mm flange (50 - 2 * 25 = 0).
  Edition ed(2002);
  PJ_BEAM_I_2002 o;
  SetUp2002(o, 30, 2, 35, 35);
  o.set_value(0, 100e3f, 25e6f, 250, 600, 250, 0, 550, 50, 1, 1.0f, 0);
  ClearMessageLog();
  o.Sheer_Twist();
  for (float v : {o.Avt1, o.Avt2, o.Avt3, o.Ast1, o.Ast2, o.Ast3, o.Asv}) EXPECT_TRUE(std::isfinite(v));
  EXPECT_FLOAT_EQ(o.Avt3, 50 * o.m_fRouStMin);
  EXPECT_TRUE(o.m_bMsg[4]);
  bool told = false;
  for (const JsMessage& m : MessageLog()) told = told || std::string(m.text.GetString()).find("上翼缘") == 0;
  EXPECT_TRUE(told);
}

TEST(FlangedTorsion, MinimumWebStirrupsReplaceTheTorsionLeg2002) {
  Edition ed(2002);
  PJ_BEAM_I_2002 o;
  SetUp2002(o, 30, 2, 35, 35);
  // Just above the negligible torque, with little shear: the minimum governs.
  o.set_value(0, 1e3f, 5e6f, 250, 600, 250, 0, 600, 100, 1, 1.0f, 0);
  o.Sheer_Twist();
  ASSERT_TRUE(o.bGouZaoNiu[3]);
  EXPECT_EQ(o.Avt2, 0);
  EXPECT_FLOAT_EQ(o.Asv, 250 * o.m_fRouSvMinNiu);
  char buf[4096] = {};
  FILE* f = fmemopen(buf, sizeof buf, "w");
  o.Out_GZPJ(f);
  fclose(f);
  EXPECT_NE(enc::GbkToUtf8(buf).find("腹板抗剪扭箍筋构造配筋"), std::string::npos);
}

// ---------------------------------------------------------------- messages and copies

std::string Written(PJ_BASE& o, void (PJ_BASE::*writer)(FILE*)) {
  char buf[4096] = {};
  FILE* f = fmemopen(buf, sizeof buf, "w");
  (o.*writer)(f);
  fclose(f);
  // Books are stored in GBK; the texts are compared as the program holds them.
  return enc::GbkToUtf8(buf);
}

TEST(FlangedMessages, WritersReportTheirSlotsInOrder) {
  Edition ed(2002);
  PJ_BEAM_I_2002 fresh;
  EXPECT_FALSE(fresh.if_CJCX());
  EXPECT_FALSE(fresh.if_GZPJ());
  EXPECT_EQ(Written(fresh, &PJ_BASE::Out_Message), "");

  // Only a torsion flag: the minimum test answers and writes only its text.
  PJ_BEAM_I_OLD o;
  o.bGouZaoNiu[2] = 1;
  snprintf(o.strGouZaoNiu[2], kBeamMsgLen, "上翼缘抗扭纵筋构造配筋\n");
  snprintf(o.m_szMsg[3], kBeamMsgLen, "not flagged\n");
  EXPECT_TRUE(o.if_GZPJ());
  EXPECT_FALSE(o.if_CJCX());
  EXPECT_EQ(Written(o, &PJ_BASE::Out_GZPJ), "上翼缘抗扭纵筋构造配筋\n");

  // The check writes its bending minimum before its stirrup minimum.
  LCHZLJS_2002 c;
  c.ClearLcMsg();
  c.SetLcMsg(0, "stirrups\n");
  c.SetLcMsg(1, "bars\n");
  EXPECT_FALSE(c.if_CJCX());
  EXPECT_EQ(Written(c, &PJ_BASE::Out_Message), "bars\nstirrups\n");
  c.SetLcMsg(2, "over\n");
  EXPECT_TRUE(c.if_CJCX());
  EXPECT_NE(Written(c, &PJ_BASE::Out_CJCX).find("over"), std::string::npos);
}

TEST(FlangedMessages, ACopyIsIndependentOfItsSource) {
  Edition ed(2002);
  PJ_BEAM_I_2002 o;
  SetUp2002(o, 30, 2, 35, 35);
  o.set_value(0, 1e3f, 5e6f, 250, 600, 250, 0, 600, 100, 1, 1.0f, 0);
  o.Sheer_Twist();
  PJ_BEAM_I_2002 copy(o);
  EXPECT_EQ(copy.if_GZPJ(), o.if_GZPJ());
  EXPECT_EQ(Written(copy, &PJ_BASE::Out_GZPJ), Written(o, &PJ_BASE::Out_GZPJ));
  EXPECT_EQ(copy.vsJian["JianNiu.strType"], o.vsJian["JianNiu.strType"]);
  copy.vsJian.SetVar("JianNiu.strType", "", "%s", "changed");
  EXPECT_STRNE(o.vsJian["JianNiu.strType"].GetString(), "changed");
}

}  // namespace
