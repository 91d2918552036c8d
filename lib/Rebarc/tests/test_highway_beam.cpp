// Highway-code beams, crack width and material tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "codebook/highway.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "rebarc/HighwayBeam.h"

namespace {

struct Edition {
  explicit Edition(int e) : saved(G_guifan) { G_guifan = e; }
  ~Edition() { G_guifan = saved; }
  int saved;
};

std::string Text(const CVarStore& vs, const char* name) { return std::string(vs[name].GetString()); }

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

PJ_BEAM_GongLu2004 Beam2004(int C, int bar, float b, float h, float as, float M_kNm, float V_kN = 0) {
  PJ_BEAM_GongLu2004 beam;
  beam.Ini(C, bar, 1, 20);
  beam.set_value(M_kNm * 1e6f, V_kN * 1000, 0, b, h, as, 100.0f, 1.0f);
  return beam;
}

// ---- materials -----------------------------------------------------------

struct MaterialRow {
  int code;
  int grade;
  float fc, ft, ftk, Ec;
};

TEST(HighwayTables, ConcreteRowsOfBothCodes) {
  const MaterialRow rows[] = {
      {2004, 30, 13.8f, 1.39f, 2.01f, 30000},  // JTG D62-2004 Tables 3.1.3 to 3.1.5
      {2004, 80, 34.6f, 2.14f, 3.10f, 38000},
      {85, 30, 17.5f, 1.75f, 2.1f, 30000},  // JTJ 023-85 section 2.1
      {85, 60, 32.5f, 2.65f, 3.4f, 36500},
  };
  for (const MaterialRow& r : rows) {
    Edition ed(r.code);
    Con_Prop c;
    ASSERT_EQ(get_rc_property_GX(r.grade, &c), 1) << r.code << " C" << r.grade;
    EXPECT_FLOAT_EQ(c.fc, r.fc);
    EXPECT_FLOAT_EQ(c.ft, r.ft);
    EXPECT_FLOAT_EQ(c.ftk, r.ftk);
    EXPECT_FLOAT_EQ(c.Ec, r.Ec);
    // The highway rows repeat f_c, f_ck and E_c in their second columns.
    EXPECT_FLOAT_EQ(c.fcm, c.fc);
    EXPECT_FLOAT_EQ(c.fcuk, c.fck);
    EXPECT_FLOAT_EQ(c.Gc, c.Ec);
  }
}

TEST(HighwayTables, BarsAndMissingGradesKeepTheRecord) {
  Edition ed(2004);
  Rein_Prop r;
  ASSERT_EQ(get_rein_property_GX(2, &r), 1);
  EXPECT_FLOAT_EQ(r.fy, 280);
  EXPECT_FLOAT_EQ(r.fyk, 335);
  EXPECT_FLOAT_EQ(r.Es, 2e5f);
  Rein_Prop kept;
  kept.fy = 123;
  EXPECT_EQ(get_rein_property_GX(5, &kept), 0);  // the 5 steel belongs to the 1985 code only
  EXPECT_FLOAT_EQ(kept.fy, 123);
  Con_Prop c;
  c.fc = 7;
  EXPECT_EQ(get_rc_property_GX(35, &c), 1);
  {
    Edition ed85(85);
    Con_Prop none;
    none.fc = 7;
    EXPECT_EQ(get_rc_property_GX(35, &none), 0);  // the 1985 table has no C35
    EXPECT_FLOAT_EQ(none.fc, 7);
  }
  {
    Edition ed2010(2010);  // the building code answers
    Rein_Prop b;
    ASSERT_EQ(get_rein_property_GX(1, &b), 1);
    EXPECT_FLOAT_EQ(b.fy, 270);
  }
}

TEST(HighwayTables, BondCoefficient) {
  EXPECT_FLOAT_EQ(GetGangJinVi_GongLu(2004, 1), 1.4f);
  EXPECT_FLOAT_EQ(GetGangJinVi_GongLu(85, 2), 1.0f);
  EXPECT_FLOAT_EQ(GetGangJinVi_GongLu(2010, 2), GF_GetGangJinVi(2010, 2, 0));
}

// ---- design parameters -----------------------------------------------------

TEST(HighwayBeam, AlphaSIsClampedAndGuarded) {
  PJ_BEAM_GongLu beam;
  EXPECT_FLOAT_EQ(beam.GetAlphaS(100, 10, 10, 1, 1), 0.5f);
  EXPECT_FLOAT_EQ(beam.GetAlphaS(-100, 10, 10, 1, 1), 0.0f);
  EXPECT_FLOAT_EQ(beam.GetAlphaS(1e-7f, 0, 10, 1, 1), 0.1f);  // a zero denominator reads as 1e-6
  EXPECT_NEAR(beam.GetAlphaS(2, 1, 10, 1, 1), 0.2f, 1e-6);
}

struct XibRow {
  int bar, C;
  float xib;
};

TEST(HighwayBeam, BalancedDepthOf2004ByBarAndConcrete) {
  // JTG D62-2004 Table 5.2.1.
  const XibRow rows[] = {{2, 30, 0.56f}, {1, 60, 0.60f}, {3, 70, 0.49f}, {1, 50, 0.62f},
                         {2, 55, 0.54f}, {4, 40, 0.53f}, {3, 80, 0.49f}};
  for (const XibRow& r : rows) {
    PJ_BEAM_GongLu2004 beam;
    beam.Ini(r.C, r.bar, 1, 20);
    EXPECT_FLOAT_EQ(beam.m_fXib, r.xib) << "bar " << r.bar << " C" << r.C;
  }
  PJ_BEAM_GongLu2004 c30;
  c30.Ini(30, 2, 1, 20);
  EXPECT_NEAR(c30.m_fAlphaSMax, 0.4032f, 1e-5);
  PJ_BEAM_GongLu old;
  old.Ini(30, 2, 1, 20);
  EXPECT_NEAR(old.m_fAlphaSMax, 0.39875f, 1e-5);
}

TEST(HighwayBeam, MinimumRatiosOf2004) {
  struct Row {
    int C, bar;
    float rho;
  } rows[] = {{25, 2, 0.002f}, {50, 1, 0.45f * 1.83f / 195}, {30, 2, 0.45f * 1.39f / 280}};
  for (const Row& r : rows) {
    PJ_BEAM_GongLu2004 beam;
    beam.Ini(r.C, r.bar, 1, 20);
    EXPECT_NEAR(beam.m_fRouMin, r.rho, 1e-6) << "C" << r.C;
  }
  PJ_BEAM_GongLu2004 c50;
  c50.Ini(50, 1, 1, 20);
  EXPECT_NEAR(c50.m_fRouMin, 0.004223f, 1e-6);
}

TEST(HighwayBeam, StrengthCapsAndFallbacks) {
  ClearMessageLog();
  PJ_BEAM_GongLu thick;
  thick.Ini(30, 2, 4, 28);
  EXPECT_FLOAT_EQ(thick.m_ffs, 320);   // grade II above 27 mm
  EXPECT_FLOAT_EQ(thick.m_ffsv, 340);  // 550 capped
  PJ_BEAM_GongLu four;
  four.Ini(30, 4, 1, 20);
  EXPECT_FLOAT_EQ(four.m_ffs, 380);
  PJ_BEAM_GongLu none;
  none.Ini(33, 9, 9, 20);
  EXPECT_FLOAT_EQ(none.m_ffc, 10);
  EXPECT_FLOAT_EQ(none.m_ffs, 310);
  EXPECT_FLOAT_EQ(none.m_ffsv, 310);
  // A grade missing from the 2004 table reads 0; it must be replaced, not kept
  // to divide by later.
  PJ_BEAM_GongLu2004 missing;
  missing.Ini(33, 5, 5, 20);
  EXPECT_FLOAT_EQ(missing.m_ffc, 6.9f);
  EXPECT_FLOAT_EQ(missing.m_ffs, 195);
  EXPECT_FLOAT_EQ(missing.m_ffsv, 195);
  missing.set_value(100e6f, 0, 0, 300, 500, 40, 100, 1);
  missing.Bent_DJ(nullptr);
  EXPECT_TRUE(std::isfinite(missing.m_fAs));
  EXPECT_GT(missing.m_fAs, 0);
  EXPECT_GE(MessageLog().size(), 6u);

  PJ_BEAM_GongLu2004 sizes;
  sizes.Ini(30, 2, 1, 20);
  sizes.set_value(1, 1, 0, 0, 0, 0, 100, 1);
  EXPECT_FLOAT_EQ(sizes.m_fas, 35);
  EXPECT_FLOAT_EQ(sizes.m_fB, 200);
  EXPECT_FLOAT_EQ(sizes.m_fH, 500);
  EXPECT_FLOAT_EQ(sizes.m_fh0, 300);  // from the given height 0, not the replaced one
}

// ---- bending and shear against the code's formulas ------------------------------

struct BendingCase {
  const char* source;
  int C, bar;
  float b, h, as, M;  // mm, kN*m
  float alphaS, As;   // expected
};

// JTG D62-2004 5.2.2: gamma0 Md = fcd b x (h0 - x/2), fcd b x = fsd As. No
// published example was at hand; each row was worked by hand from those two
// equations (x = h0 - sqrt(h0^2 - 2 gamma0 Md/(fcd b)), As = fcd b x/fsd).
const BendingCase kBending2004[] = {
    // h0 = 450; alpha_s = 300e6/(13.8*1000*450^2) = 0.10735; x = 51.22; As = 2524.6
    {"by hand: C30, HRB335, 1000 x 500, as 50, Md 300", 30, 2, 1000, 500, 50, 300, 0.10735f, 2524.6f},
    // h0 = 460; x = 460 - sqrt(460^2 - 2*145e6/(11.5*250)) = 127.24; As = 11.5*250*127.24/280 = 1306.5
    {"by hand: C25, HRB335, 250 x 500, as 40, Md 145", 25, 2, 250, 500, 40, 145, 0.23835f, 1306.5f},
    // h0 = 555; alpha_s = 200e6/(18.4*300*555^2) = 0.11763; x = 69.65; As = 18.4*300*69.65/330 = 1165.1
    {"by hand: C40, HRB400, 300 x 600, as 45, Md 200", 40, 3, 300, 600, 45, 200, 0.11763f, 1165.1f},
};

TEST(HighwayBeam, SingleReinforcement2004MatchesHandCalculations) {
  for (const BendingCase& c : kBending2004) {
    PJ_BEAM_GongLu2004 beam = Beam2004(c.C, c.bar, c.b, c.h, c.as, c.M);
    const float alphaS = beam.GetAlphaS(beam.m_fM, beam.m_ffc, beam.m_fB, beam.m_fh0, 1);
    beam.Bent_DJ(nullptr);
    EXPECT_NEAR(alphaS, c.alphaS, 5e-4f * c.alphaS) << c.source;
    EXPECT_NEAR(beam.m_fAs, c.As, 5e-4f * c.As) << c.source;
    EXPECT_FALSE(beam.if_CJCX()) << c.source;
  }
  PJ_BEAM_GongLu2004 first = Beam2004(30, 2, 1000, 500, 50, 300);
  first.Bent_DJ(nullptr);
  EXPECT_NEAR(first.m_fRouMin * 1000 * 450, 1005.3f, 0.1f);
}

TEST(HighwayBeam, MinimumBarsGovernSmallMoments) {
  PJ_BEAM_GongLu2004 beam = Beam2004(30, 2, 1000, 500, 50, 20);
  beam.Bent_DJ(nullptr);
  EXPECT_NEAR(beam.m_fAs, 1005.3f, 0.1f);
  EXPECT_TRUE(beam.if_GZPJ());
  EXPECT_EQ(Text(beam.vsWan, "Wan.ZongJin_La_GouZao"), "1");
}

TEST(HighwayBeam, OverReinforcedBarsAreFlaggedWithTheOneCaption) {
  // C30, HRB335, 1000 x 500, as 50, Md 300: alpha_s = 300e6/(13.8*1000*450^2) =
  // 0.10735, As = (1 - sqrt(1 - 2 alpha_s)) 13.8*1000*450/280 = 2524.6; a maximum
  // of 0.5 % allows 2250.
  PJ_BEAM_GongLu2004 beam;
  beam.Ini(30, 2, 1, 20);
  beam.set_value(300e6f, 0, 0, 1000, 500, 50, 0.5f, 1.0f);
  beam.Bent_DJ(nullptr);
  EXPECT_TRUE(beam.m_bMsg[1]);
  EXPECT_EQ(Text(beam.vsWan, "Wan.Chao_PJ"), "1");
  EXPECT_EQ(std::string(beam.vsWan.GetTiShi("Wan.Chao_PJ").GetString()), "是否超配筋0－不超 1－超");
  // The cleared flag of the rectangular operations is captioned with a blank.
  PJ_BEAM_GongLu2004 fits = Beam2004(30, 2, 1000, 500, 50, 300);
  fits.Bent_DJ(nullptr);
  EXPECT_EQ(Text(fits.vsWan, "Wan.Chao_PJ"), "0");
  EXPECT_EQ(std::string(fits.vsWan.GetTiShi("Wan.Chao_PJ").GetString()), "是否超配筋 0－不超 1－超");
}

TEST(HighwayBeam, DoubleReinforcementBeyondTheBalancedDepth) {
  // b 300, h 600, as = as' = 40, Md 600 (by hand from 5.2.2-1 and -2): alpha_s =
  // 0.46214 > 0.4032; As' = (Md - 0.4032 fcd b h0^2)/(fsd' (h0 - as')) = 525.6;
  // As = fcd b xb h0/fsd + As' = 4636.8 + 525.6 = 5162.4.
  PJ_BEAM_GongLu2004 beam = Beam2004(30, 2, 300, 600, 40, 600);
  beam.m_fas1 = 40;
  EXPECT_NEAR(beam.GetAlphaS(beam.m_fM, beam.m_ffc, beam.m_fB, beam.m_fh0, 1), 0.46214f, 1e-4);
  beam.Bent_SJ(nullptr);
  EXPECT_NEAR(beam.m_fAs1, 525.6f, 0.3f);
  EXPECT_NEAR(beam.m_fAs, 5162.4f, 1.0f);
  EXPECT_FALSE(beam.if_CJCX());

  PJ_BEAM_GongLu2004 single = Beam2004(30, 2, 300, 600, 40, 600);
  single.Bent_DJ(nullptr);
  EXPECT_TRUE(single.m_bMsg[0]);
  EXPECT_FLOAT_EQ(single.m_fAs, 0);
  EXPECT_EQ(Text(single.vsWan, "Wan.ChaoJM"), "1");
  EXPECT_EQ(Text(single.vsWan, "Wan.RTF.As")[0], '\x01');
}

TEST(HighwayBeam, TSectionWithTheAxisInTheFlange) {
  // Flange 1000 x 120 over a 300 web, h 600, as 40, C30, HRB335, Md 300: Mf =
  // 13.8*1000*120*(560 - 60) = 828 kN*m > Md, so a rectangle b'f = 1000 (by hand:
  // alpha_s = 0.06932, x = 40.27, As = 1984.6).
  PJ_BEAM_I_GongLu2004 beam;
  beam.Ini(30, 2, 1, 20);
  beam.set_value(300e6f, 0, 0, 300, 600, 0, 0, 1000, 120, 40, 100, 1);
  beam.Bent_DJ(nullptr);
  EXPECT_NEAR(beam.m_fAs, 1984.6f, 1.0f);
}

struct ShearCase {
  const char* source;
  int C, bar;
  float b, h, as, V, rho;
  float Av;
};

// JTG D62-2004 5.2.7: gamma0 Vd = alpha1 alpha2 alpha3 0.45e-3 b h0
// sqrt((2 + 0.6P) sqrt(fcu,k) rho_sv fsv), alpha3 1.1, stirrups R235 (fsv 195).
// Worked by hand from that equation, no published example being at hand.
const ShearCase kShear2004[] = {
    // q = 500/(1.1*0.45e-3*1000*450) = 2.2447; Av/s = q^2 b/(sqrt(30)(2 + 0.337) 195) = 2.019
    {"by hand: C30, 1000 x 500, as 50, Vd 500, rho 0.561 %", 30, 2, 1000, 500, 50, 500, 0.00561f, 2.019f},
    // q = 200/(1.1*0.45e-3*250*460) = 3.5134; Av/s = 12.344*250/(5*(2 + 0.684)*195) = 1.179
    {"by hand: C25, 250 x 500, as 40, Vd 200, rho 1.14 %", 25, 2, 250, 500, 40, 200, 0.0114f, 1.179f},
};

TEST(HighwayBeam, Stirrups2004MatchHandCalculations) {
  for (const ShearCase& c : kShear2004) {
    PJ_BEAM_GongLu2004 beam = Beam2004(c.C, c.bar, c.b, c.h, c.as, 0, c.V);
    beam.m_fRou = c.rho;
    beam.Sheer(nullptr);
    EXPECT_NEAR(beam.m_fAv, c.Av, 5e-4f * c.Av + 5e-4f) << c.source;
    EXPECT_FALSE(beam.if_CJCX()) << c.source;
  }
}

TEST(HighwayBeam, ShearLimitsOf2004) {
  // 0.51e-3 sqrt(30) 1000 450 = 1257.0 kN; 0.5e-3 1.39 1000 450 = 312.75 kN.
  PJ_BEAM_GongLu2004 over = Beam2004(30, 2, 1000, 500, 50, 0, 1258);
  over.Sheer(nullptr);
  EXPECT_TRUE(over.m_bMsg[0]);
  const std::string rtf = Text(over.vsJian, "JianNiu.RTF.Av");
  EXPECT_TRUE(Contains(rtf, "1257.0")) << rtf;
  EXPECT_TRUE(Contains(rtf, "0.51x10^-3~")) << rtf;  // the code's coefficient, not 0.051
  PJ_BEAM_GongLu2004 under = Beam2004(30, 2, 1000, 500, 50, 0, 1256);
  under.Sheer(nullptr);
  EXPECT_FALSE(under.m_bMsg[0]);

  PJ_BEAM_GongLu2004 small = Beam2004(30, 2, 1000, 500, 50, 0, 312);
  small.Sheer(nullptr);
  EXPECT_FLOAT_EQ(small.m_fAv, 1.2f);  // 0.0012 * 1000
  EXPECT_TRUE(small.m_bMsg[4]);

  PJ_BEAM_GongLu2004 slab = Beam2004(30, 2, 1000, 500, 50, 0, 0);
  slab.m_fV = 1.25f * 0.5f * 1.39f * 1000 * 450;
  slab.m_bBan = 1;
  slab.Sheer(nullptr);
  EXPECT_FLOAT_EQ(slab.m_fAv, 0);
  EXPECT_TRUE(Contains(Text(slab.vsJian, "JianNiu.RTF.Av"), "混凝土抗剪不满足要求"));

  // A width whose products round differently when b h0 is formed first: the
  // limit must still be the clause's 1.25 x 0.5 ftd b h0 taken left to right.
  PJ_BEAM_GongLu2004 odd = Beam2004(30, 2, 1000.37f, 500, 50, 0, 0);
  odd.m_fV = 1.25f * 0.5f * odd.m_fft * odd.m_fB * odd.m_fh0;
  odd.m_bBan = 1;
  odd.Sheer(nullptr);
  EXPECT_FLOAT_EQ(odd.m_fAv, 0);
  EXPECT_TRUE(Contains(Text(odd.vsJian, "JianNiu.RTF.Av"), "混凝土抗剪不满足要求"));
}

TEST(HighwayBeam, Code1985BendingAndShear) {
  // JTJ 023-85 with gamma_c 1.25 (by hand): C25, II, b 1000, h0 450, M 300:
  // alpha_s = 1.25*300e6/(14.5*1000*450^2) = 0.12771; As = 2631.4.
  PJ_BEAM_GongLu beam;
  beam.Ini(25, 2, 1, 20);
  beam.set_value(300e6f, 0, 0, 1000, 500, 50, 100);
  beam.Bent_DJ();
  EXPECT_NEAR(beam.GetAlphaS(beam.m_fM, beam.m_ffc, beam.m_fB, beam.m_fh0, beam.m_fGamaC), 0.12771f, 1e-4);
  EXPECT_NEAR(beam.m_fAs, 2631.4f, 1.0f);
  // Section limit 0.051 sqrt(25) b h0 (cm) = 1147.5 kN, concrete 0.038 Rl b h0 = 265.05 kN.
  PJ_BEAM_GongLu over;
  over.Ini(25, 2, 1, 20);
  over.set_value(0, 1148e3f, 0, 1000, 500, 50, 100);
  over.Sheer();
  EXPECT_TRUE(Contains(Text(over.vsJian, "JianNiu.RTF.Av"), "1147.500"));
  PJ_BEAM_GongLu low;
  low.Ini(25, 2, 1, 20);
  low.set_value(0, 265e3f, 0, 1000, 500, 50, 100);
  low.Sheer();
  EXPECT_FLOAT_EQ(low.m_fAv, 1.2f);
  EXPECT_EQ(Text(low.vsJian, "Jian_GuJin_GouZao"), "1");
}

TEST(HighwayBeam, Code1985MinimumBarsWithinOneSquareMillimetre) {
  PJ_BEAM_GongLu beam;
  beam.Ini(30, 2, 1, 20);
  beam.set_value(0, 0, 0, 1000, 500, 50, 100);
  // Find the moment whose bars sit 0.5 mm2 above the minimum 0.0015 b h0 = 675.
  const float target = 675.5f;
  const float x = target * beam.m_ffs / (beam.m_ffc * 1000);
  const float M = beam.m_ffc * 1000 * x * (450 - x / 2) / beam.m_fGamaC;
  beam.set_value(M, 0, 0, 1000, 500, 50, 100);
  beam.Bent_DJ();
  EXPECT_FLOAT_EQ(beam.m_fAs, 675);
  EXPECT_EQ(Text(beam.vsWan, "Wan.ZongJin_La_GouZao"), "1");
}

// ---- crack width ---------------------------------------------------------------

cross_lf CrackSection(float As) {
  cross_lf s;
  s.type = 1;
  s.h = 500;
  s.b = 1000;
  s.a_s = 50;
  s.d = 20;
  s.Es = 2e5f;
  s.fyk = 335;
  s.nu = 1.0f;
  s.As = As;
  return s;
}

TEST(HighwayCrack, WidthOfTheCodeFormula) {
  // JTG D62-2004 6.4.3 worked by hand: sigma = 200e6/(0.87*2000*450) = 255.43;
  // rho = 0.00444 -> 0.006; W = 1.0*1.5*1.15*255.43/2e5*(30 + 20)/(0.28 + 0.06) = 0.3240.
  cross_lf s = CrackSection(2000);
  CJsLieFen_GongLu2004 lf;
  EXPECT_NEAR(lf.Cal(0, 200e6f, 3, &s), 0.3240f, 2e-4);
  EXPECT_NEAR(lf.m_fStress, 255.43f, 0.01f);
  EXPECT_FLOAT_EQ(lf.m_fRouTe, 0.006f);
  EXPECT_TRUE(Contains(Text(lf.m_vs, "LieFeng.fp.w"), "0.324"));
  // rho above 0.02 is capped.
  cross_lf dense = CrackSection(12000);
  lf.Cal(0, 200e6f, 3, &dense);
  EXPECT_FLOAT_EQ(lf.m_fRouTe, 0.02f);
  // A plain bar (1.4) on a T section (1.0 for the section factor).
  cross_lf t = CrackSection(2000);
  t.type = 2;
  t.nu = 1.4f;
  EXPECT_NEAR(lf.Cal(0, 200e6f, 3, &t), 0.3240f * 1.4f / 1.15f, 3e-4);
}

TEST(HighwayCrack, NoWidthWithoutASection) {
  CJsLieFen_GongLu2004 lf;
  cross_lf deep = CrackSection(2000);
  deep.a_s = 500;
  EXPECT_FLOAT_EQ(lf.Cal(0, 200e6f, 3, &deep), 0);
  cross_lf tiny = CrackSection(0.5f);
  EXPECT_FLOAT_EQ(lf.Cal(0, 200e6f, 3, &tiny), 0);
  cross_lf s = CrackSection(2000);
  EXPECT_FLOAT_EQ(lf.Cal(0, 0.5f, 3, &s), 0);
  CJsLieFen_GongLu old;
  EXPECT_FLOAT_EQ(old.Cal(0, 0.5f, 3, &s), 0);
}

TEST(HighwayCrack, YieldOfTheBarsIsReported) {
  cross_lf s = CrackSection(1000);  // sigma = 510.9 > fyk 335
  CJsLieFen_GongLu2004 lf;
  lf.Cal(0, 200e6f, 3, &s);
  EXPECT_EQ(lf.m_bOverStress, 1);
  EXPECT_EQ(Text(lf.m_vs, "LieFeng.stress"), "\x01" "06钢筋应力 = 510.856(N/mm^2~) >= f`yk~ = 335.000(N/mm^2~)。钢筋发生屈服。");
  EXPECT_EQ(Text(lf.m_vs, "LieFeng.fp.stress"), "\x01" "06钢筋应力 = 510.856(N/mm2) > fyk = 335.000(N/mm2)。钢筋发生屈服。");
}

}  // namespace
