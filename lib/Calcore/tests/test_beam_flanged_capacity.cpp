// Load-capacity checks of rectangular and flanged beams, and the round trip
// from a design to the check of the bars it asked for.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "calcore/BeamFlanged.h"
#include "drawkit3d/globals.h"

namespace {

struct Edition {
  explicit Edition(int e) : saved(G_guifan) { G_guifan = e; }
  ~Edition() { G_guifan = saved; }
  int saved;
};

LCZL_STRUCT Section(int kind, int b, int h, int as, float As, float As1 = 0) {
  LCZL_STRUCT r;
  r.nJieMian = kind;
  r.b = b;
  r.h = h;
  r.as = as;
  r.as1 = 35;
  r.As = As;
  r.As1 = As1;
  return r;
}

TEST(CapacityCheck, RectangularBendingAndShear) {
  {
    // 1989, 250 x 500, C30 (ft 1.5), no bars: the plain-concrete cracking
    // moment 0.6 * 1.75 * (0.7 + 120/500) * 1.5 * 250 * 500^2 / 6 = 1.5422e7.
    Edition ed(89);
    LCHZLJS_OLD o;
    LCZL_STRUCT r = Section(1, 250, 500, 35, 0);
    o.Ini(&r);
    o.Bent_Jx();
    EXPECT_NEAR(o.m_fM, 1.5422e7, 2e3);
    EXPECT_TRUE(o.m_bLcMsg[1]);
    EXPECT_TRUE(o.if_GZPJ());
    EXPECT_FALSE(o.if_CJCX());
  }
  {
    // 2002, C25, 250 x 500, as 35, HRB335 As = 1256: x = 1256*300/(11.9*250)
    // = 126.7 mm, Mu = 1256*300*(465 - 63.3) = 151.4 kN*m (GB 50010-2002 7.2.1).
    Edition ed(2002);
    LCHZLJS_2002 o;
    LCZL_STRUCT r = Section(1, 250, 500, 35, 1256);
    r.nConcrete = 25;
    o.Ini(&r);
    o.Bent_Jx();
    EXPECT_NEAR(o.m_fM / 1e6, 151.4, 0.1);
    EXPECT_FALSE(o.if_CJCX());
  }
  {
    // 2002 shear: 2 legs of 8 mm at 200 (Asv 100.5), b 200, h0 465, C25,
    // HPB235: 1.25*210*100.5/200*465 + 0.7*1.27*200*465 = 144.0 kN (7.5.4-2).
    Edition ed(2002);
    LCHZLJS_2002 o;
    LCZL_STRUCT r = Section(1, 200, 500, 35, 800);
    r.nConcrete = 25;
    r.AsvSet = 100.53f;
    r.nGuJinJianJu = 200;
    o.Ini(&r);
    o.Shear_Jx();
    EXPECT_NEAR(o.m_fV / 1e3, 144.0, 0.1);
    EXPECT_FALSE(o.m_bLcMsg[0]);
  }
}

TEST(CapacityCheck, ARepeatedCheckOfAnOverReinforcedSectionGivesTheSameAnswer) {
  Edition ed(2002);
  LCHZLJS_2002 o;
  LCZL_STRUCT r = Section(1, 200, 400, 35, 4000);
  o.Ini(&r);
  o.Bent_Jx();
  const float first = o.m_fM;
  ASSERT_TRUE(o.m_bLcMsg[2]);
  EXPECT_TRUE(o.if_CJCX());
  o.Bent_Jx();
  EXPECT_FLOAT_EQ(o.m_fM, first);
  EXPECT_FLOAT_EQ(o.m_fAs, 4000);
}

// 2002, C30, HRB335, frame beam of seismic grade 4, 250 x 500: the beam-end
// minimum max(0.0025, 0.55 * 1.43/300) = 0.262 % lies above the mid-span one
// max(0.002, 0.45 * 1.43/300) = 0.2145 %. A position other than the beam end
// is judged as mid-span, so a thin section there is still found
// under-reinforced.
TEST(CapacityCheck, UnderReinforcementByPosition) {
  Edition ed(2002);
  const struct {
    int span;
    float As;
    bool under;
  } cases[] = {
      {1, 300, false}, {0, 300, true}, {2, 300, false},  // rho 0.24 %
      {1, 250, true},  {2, 250, true},                   // rho 0.20 %
  };
  for (const auto& c : cases) {
    LCHZLJS_2002 o;
    LCZL_STRUCT r = Section(1, 250, 500, 35, c.As);
    r.nSeismicGrade = 4;
    r.bSpan = c.span;
    o.Ini(&r);
    o.Bent_Jx();
    EXPECT_EQ(o.m_bLcMsg[1] != 0, c.under) << c.span << " " << c.As;
    EXPECT_EQ(std::string(o.m_szLcMsg[1]).rfind("抗弯受拉纵筋不足__少筋梁", 0) == 0, c.under) << c.span << " " << c.As;
  }
}

TEST(CapacityCheck, NoStirrupSpacingCountsNoStirrups) {
  Edition ed(2002);
  LCHZLJS_2002 o;
  LCZL_STRUCT r = Section(1, 200, 500, 35, 800);
  r.nConcrete = 25;
  r.AsvSet = 100.53f;  // spacing left at 0
  o.Ini(&r);
  o.Shear_Jx();
  EXPECT_TRUE(std::isfinite(o.m_fV));
  EXPECT_NEAR(o.m_fV, 0.7f * 1.27f * 200 * 465, 1.0f);
  EXPECT_TRUE(o.m_bLcMsg[0]);
}

TEST(CapacityCheck, FlangedBendingOfARectangleMatchesTheRectangularCheck) {
  Edition ed(89);
  LCHZLJS_OLD o;
  LCZL_STRUCT r = Section(1, 250, 500, 35, 0);
  o.Ini(&r);
  o.Bent_Jx();
  const float rect = o.m_fM;
  o.Bent_Gzx();
  EXPECT_NEAR(o.m_fM / rect, 1.0, 1e-5);
}

// A section designed for M and checked with the bars the design asked for
// must carry at least M.
TEST(CapacityCheck, ADesignedBeamCarriesItsMoment) {
  struct Case {
    int edition;
    int kind;  // 1 rectangle, 2 T
    float M;   // kN*m
  };
  const Case cases[] = {{2002, 1, 120}, {2002, 1, 200}, {89, 1, 150},
                        {2002, 2, 150}, {2002, 2, 520}, {89, 2, 250}};
  for (const Case& c : cases) {
    Edition ed(c.edition);
    const int b = 250, h = 600, as = 40, bf1 = c.kind == 2 ? 700 : b, hf1 = c.kind == 2 ? 100 : 0;
    PJ_BEAM_I_2002 d2002;
    PJ_BEAM_I_OLD d1989;
    PJ_BEAM_I_OLD& d = c.edition == 2002 ? static_cast<PJ_BEAM_I_OLD&>(d2002) : d1989;
    if (c.edition == 2002) {
      d2002.Ini(30, 2, 1, 0, as, 35, BEAM_ORDINARY, 1, 1);
      d2002.set_value(c.M * 1e6f, 0, 0, b, h, b, 0, bf1, hf1, 1, 1.0f, 0);
      d2002.Bent_DJ();
    } else {
      d1989.Ini(30, 2, 1, 0, as, 35, BEAM_ORDINARY);
      d1989.set_value(c.M * 1e6f, 0, 0, b, h, b, 0, bf1, hf1, 1, 1.0f, 0);
      d1989.Bent_DJ();
    }
    ASSERT_FALSE(d.m_bMsg[0]) << c.edition << " " << c.M;

    LCZL_STRUCT r = Section(c.kind, b, h, as, d.m_fAs);
    r.bfShang = bf1;
    r.hfShang = hf1;
    LCHZLJS_2002 k2002;
    LCHZLJS_OLD k1989;
    LCHZLJS_OLD& k = c.edition == 2002 ? static_cast<LCHZLJS_OLD&>(k2002) : k1989;
    if (c.edition == 2002) {
      k2002.Ini(&r);
      if (c.kind == 1) k2002.Bent_Jx(); else k2002.Bent_Gzx();
    } else {
      k1989.Ini(&r);
      if (c.kind == 1) k1989.Bent_Jx(); else k1989.Bent_Gzx();
    }
    EXPECT_GE(k.m_fM, c.M * 1e6f * (1 - 1e-5f)) << c.edition << " kind " << c.kind << " M " << c.M;
    // The check does not find reserve the design did not put there.
    EXPECT_LT(k.m_fM, c.M * 1e6f * 1.02f) << c.edition << " kind " << c.kind << " M " << c.M;
  }
}

// 1989, C30 (fcm 16.5), grade II bars (fy 310), T 250 x 600 with a 700 x 100
// flange, as 40, As 5000 mm2: rho = 5000/(250*600) = 3.33 % is above the
// rectangle's xi_b*fcm/fy = 2.90 %, yet the zone x1 = (5000*310 -
// 450*16.5*100)/(16.5*250) = 195.8 mm stays well short of xi_b*h0 = 304.8 mm:
// the section is not over-reinforced and Mu = 16.5*250*195.8*(560 - 97.9) +
// 16.5*450*100*(560 - 50) = 751.8 kN*m.
TEST(CapacityCheck, AWideFlangeIsNotOverReinforcedByTheWebRatio) {
  Edition ed(89);
  LCHZLJS_OLD o;
  LCZL_STRUCT r = Section(2, 250, 600, 40, 5000);
  r.bfShang = 700;
  r.hfShang = 100;
  o.Ini(&r);
  o.Bent_Gzx();
  EXPECT_FALSE(o.m_bLcMsg[2]) << o.m_szLcMsg[2];
  EXPECT_NEAR(o.m_fM / 1e6, 751.8, 0.2);
}

// 1989, C30 (fcm 16.5), grade II bars (fy 310, xi_b 0.5443), I section web
// 200 x 500, upper flange 400 x 100, lower flange 600 x 280, as 40 (h0 460),
// As 4200 mm2: the balanced depth xi_b*h0 = 250.4 mm reaches 30.4 mm into
// the lower flange, whose compressed part counts. The zone x2 = (4200*310 -
// 200*16.5*100 - 220*16.5*200)/(600*16.5) + 220 = 244.8 mm stays short of
// it, so the section is not over-reinforced, and Mu = 16.5*600*24.85*(280 -
// 40 - 12.4) + 16.5*200*220*(460 - 110) + 16.5*200*100*(460 - 50) = 445.4
// kN*m. Leaving the lower flange out of the balanced area (3730 mm2) would
// call it over-reinforced and cut Mu to 413.0.
TEST(CapacityCheck, TheLowerFlangeCountsInTheBalancedArea) {
  Edition ed(89);
  LCHZLJS_OLD o;
  LCZL_STRUCT r = Section(3, 200, 500, 40, 4200);
  r.bfShang = 400;
  r.hfShang = 100;
  r.bfXia = 600;
  r.hfXia = 280;
  o.Ini(&r);
  o.Bent_Gzx();
  EXPECT_FALSE(o.m_bLcMsg[2]) << o.m_szLcMsg[2];
  EXPECT_NEAR(o.m_fM / 1e6, 445.4, 0.3);
  // Beyond the balanced area with the lower flange (4377 mm2) it is.
  r.As = 4600;
  o.Ini(&r);
  o.Bent_Gzx();
  EXPECT_TRUE(o.m_bLcMsg[2]);
}

TEST(CapacityCheck, PlasticityFactorOfFlangedSections) {
  // With no bars Mu is the cracking moment 0.55 * gamma_m * (0.7 + 120/h) *
  // ft * W0; an I section (2002) with bf = 3b and hf = 0.1h has gamma_m 1.35,
  // one with bf = 1.5b has 1.45, the same W0 otherwise scaling linearly.
  Edition ed(2002);
  auto crack = [](int bf) {
    LCHZLJS_2002 o;
    LCZL_STRUCT r = Section(3, 200, 800, 40, 0);
    r.bfXia = bf;
    r.hfXia = 80;
    r.bfShang = 400;
    r.hfShang = 100;
    o.Ini(&r);
    o.Bent_Gzx();
    return o;
  };
  const LCHZLJS_2002 wide = crack(600), narrow = crack(300);
  // W0 of each section, from its geometry.
  auto w0 = [](float b, float h, float bf, float hf, float bf1, float hf1) {
    const double A = (h - hf - hf1) * b + bf1 * hf1 + bf * hf;
    const double y = 0.5 * ((2 * h - hf1) * (bf1 - b) * hf1 + (bf - b) * hf * hf + b * h * h) / A;
    const double I = b * h * (h / 2 - y) * (h / 2 - y) + b * h * h * h / 12.0 +
                     (bf1 - b) * hf1 * (h - y - hf1 / 2) * (h - y - hf1 / 2) + (bf1 - b) * hf1 * hf1 * hf1 / 12.0 +
                     (bf - b) * hf * (y - hf / 2) * (y - hf / 2) + (bf - b) * hf * hf * hf / 12.0;
    return I / y;
  };
  const double ratio = (wide.m_fM / w0(200, 800, 600, 80, 400, 100)) / (narrow.m_fM / w0(200, 800, 300, 80, 400, 100));
  EXPECT_NEAR(ratio, 1.35 / 1.45, 1e-4);
}

}  // namespace
