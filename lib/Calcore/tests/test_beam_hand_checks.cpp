// Beam sections checked against hand calculations by the codes: GB 50010-2010
// and -2002 (6.2.10, 6.2.11 / 7.2.2, 7.2.3: T sections) and SL 191-2008
// (x <= 0.85 xi_b h0). Materials: C30 fc 14.3; C50 fc 23.1; HRB400 fy 360,
// HRB335 fy 300. A T section is over-reinforced when its compression depth
// passes xi_b h0, whatever the ratio of its web alone says.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "calcore/Beam2010.h"
#include "calcore/BeamFlanged.h"
#include "calcore/BeamHydro.h"
#include "calcore/BeamRect.h"
#include "calcore/LiangJM.h"
#include "codebook/gangjin.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

namespace {

void Near3(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, 5e-3 * std::fabs(expected) + 1e-6) << what;
}

class BeamHandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = G_guifan;
    ClearMessageLog();
    G_vsNewJss.Disable();
  }
  void TearDown() override { G_guifan = saved_; }
  int saved_ = 0;
};

// Web 250 x 600, upper flange 1000 x 100, as 40 (h0 560).
constexpr float kB = 250, kH = 600, kBf = 1000, kHf = 100;

struct TeeRow {
  int edition, concrete, bar;
  float M;       // kN*m
  float As;      // mm2 by hand
  int over;      // over-reinforced flag expected
  const char* why;
};

// Runs the single-reinforcement design of the edition on the T section and
// returns the tension area and the over-reinforced flag.
void DesignTee(const TeeRow& r, float& As, int& over) {
  G_guifan = r.edition;
  const float M = r.M * 1e6f;
  if (r.edition == 2010) {
    PJ_BEAM_I_2010 o;
    o.Ini(r.concrete, r.bar, 1, 0, 40, 40, BEAM_ORDINARY, 0, 1);
    o.set_value(M, 0, 0, kB, kH, kB, 0, kBf, kHf, 1, 1.2f, 0);
    o.Bent_DJ();
    As = o.m_fAs, over = o.m_bMsg[1];
  } else if (r.edition == 2002) {
    PJ_BEAM_I_2002 o;
    o.Ini(r.concrete, r.bar, 1, 0, 40, 40, BEAM_ORDINARY, 0, 1);
    o.set_value(M, 0, 0, kB, kH, kB, 0, kBf, kHf, 1, 1.2f, 0);
    o.Bent_DJ();
    As = o.m_fAs, over = o.m_bMsg[1];
  } else {
    PJ_BEAM_I_SG2008 o;
    o.Ini(r.concrete, r.bar, 1, 0, 40, 40, BEAM_ORDINARY, 0, 1);
    o.set_value(M, 0, 0, kB, kH, kB, 0, kBf, kHf, 1, 1.2f, 0, 0);  // no structure grade: K = 1
    o.Bent_DJ();
    As = o.m_fAs, over = o.m_bMsg[1];
  }
}

}  // namespace

TEST_F(BeamHandTest, TeeSectionsAreOverReinforcedOnlyPastTheirBalancedDepth) {
  const TeeRow rows[] = {
      // M <= fc bf' hf'(h0 - hf'/2) = 729.3: as = 600e6/(14.3*1000*560^2) = 0.1338, xi 0.1442, x 80.7 < hf';
      // As = 0.1442*14.3*1000*560/360 = 3207 (2.14 % of b*h, above xi_b a1 fc/fy = 2.06 %, yet xi << xi_b).
      {2010, 30, 3, 600, 3207, 0, "2010 zone in the flange"},
      {2002, 30, 3, 600, 3207, 0, "2002 zone in the flange"},
      // 2008: x = 80.7 far below 0.85 xi_b h0 = 0.44*560 = 246; the web ratio 0.44*14.3/360 = 1.75 % of b*h0
      // is passed at 2.29 %.
      {2008, 30, 3, 600, 3207, 0, "2008 zone in the flange"},
      // Zone in the web: 800 > 729.3; Mr = 800 - 14.3*750*100*510 = 253.0e6, as = 0.2257, xi 0.2591 < 0.518;
      // As = 14.3*750*100/360 + 0.2591*14.3*250*560/360 = 2979 + 1441 = 4420 (2.95 %).
      {2010, 30, 3, 800, 4420, 0, "2010 zone in the web"},
      // C50, HRB335: the 2.5 % cap of the edition still holds: as = 900e6/(23.1*1000*560^2) = 0.1242,
      // xi 0.1331, As = 0.1331*23.1*1000*560/300 = 5739 = 3.83 % > 2.5 %.
      {2010, 50, 2, 900, 5739, 1, "2010 above the fixed cap"},
      {2002, 50, 2, 900, 5739, 1, "2002 above the fixed cap"},
  };
  for (const TeeRow& r : rows) {
    float As = 0;
    int over = -1;
    DesignTee(r, As, over);
    Near3(As, r.As, r.why);
    EXPECT_EQ(over, r.over) << r.why;
  }
}

TEST_F(BeamHandTest, CapacityOfATeeKeepsTheBarsItCanUse) {
  // As 3207 in the T section: x = 3207*360/(14.3*1000) = 80.7 < hf' = 100,
  // Mu = 3207*360*(560 - 80.7/2) = 599.9 kN*m (the 2008 code carries no factor in the check).
  LCZL_STRUCT r;
  r.nJieMian = 2;
  r.b = 250, r.h = 600, r.bfXia = 250, r.hfXia = 0, r.bfShang = 1000, r.hfShang = 100;
  r.nConcrete = 30, r.as = 40, r.as1 = 40, r.nBarGrade = 3, r.nStirrupGrade = 1;
  r.As = 3207, r.As1 = 0;
  for (int edition : {2010, 2002, 2008}) {
    G_guifan = edition;
    float Mu = 0;
    int over = -1;
    if (edition == 2010) {
      LCHZLJS_2010 o;
      o.Ini(&r);
      o.Bent_Gzx();
      Mu = o.m_fM, over = o.m_bLcMsg[2];
    } else if (edition == 2002) {
      LCHZLJS_2002 o;
      o.Ini(&r);
      o.Bent_Gzx();
      Mu = o.m_fM, over = o.m_bLcMsg[2];
    } else {
      LCHZLJS_SG2008 o;
      o.Ini(&r);
      o.Bent_Gzx();
      Mu = o.m_fM, over = o.m_bLcMsg[2];
    }
    Near3(Mu / 1e6, 599.9, "Mu");
    EXPECT_EQ(over, 0) << edition;
  }
}

// A T beam over a support: the top flange (1000 x 100) is in tension. Web
// 250 x 600, 4C20 (1256.6 mm2) at as 40, cover 30, C30 (ftk 2.01), Mk 100 kN*m:
// sigma_s = 100e6/(0.87*560*1256.6) = 163.3 N/mm2.
TEST_F(BeamHandTest, CrackWidthOfATeeCountsItsTensionFlange) {
  struct Row {
    int edition;
    float w;
    const char* why;
  } rows[] = {
      // Ate = 0.5*250*600 + 750*100 = 150000, rho_te 0.0084 -> 0.01; psi = 1.1 - 0.65*2.01/(0.01*163.3) = 0.300;
      // w = 1.9*0.300*163.3/2e5*(1.9*30 + 0.08*20/0.01) = 0.1011.
      {2010, 0.1011f, "2010"},
      // The same with alpha_cr 2.1: 0.1011*2.1/1.9 = 0.1117.
      {2002, 0.1117f, "2002"},
      // Ate = 2 as bf = 2*40*1000 = 80000, rho_te 0.0157 -> 0.03; w = 2.1*163.3/2e5*(30 + 30 + 0.07*20/0.03) = 0.1830.
      {2008, 0.1830f, "2008"},
  };
  for (const Row& r : rows) {
    G_guifan = r.edition;
    CLiangJMData d;
    d.m_nJieMian = 2;
    d.m_fB = 250, d.m_fH = 600, d.m_fBfShang = 1000, d.m_fHfShang = 100;
    d.m_nHNT = 30, d.m_nZJJiBie = 3, d.m_fCShang = 30;
    d.m_fM = -150, d.m_fMk = -100, d.m_bDanWanJu = 1;
    CLiangJMResult res;
    res.m_pData = &d;
    CLiangJMJiSuan calc;
    calc.m_pData = &d;
    calc.m_pResult = &res;
    CZongJinOneEdge& top = res.m_XuanJin.m_ZongJinShang;
    top.m_nPaiShu = 1;
    top.m_szPaiPJ[0] = CGangJin(0, 4, 3, 20).ToString(0);
    top.m_fAs = 4 * 3.1415927f * 100;
    top.m_fas = 40;
    ASSERT_EQ(calc.JiSuan_LieFeng(), 1) << r.why;
    EXPECT_NEAR(res.m_fSigmaSk, 163.3f, 0.1f) << r.why;
    Near3(res.m_fWmax, r.w, r.why);
  }
}

// xi_b = beta1/(1 + fy/(Es eps_cu)) by grade (GB 50010-2010 6.2.7, -2002 7.1.4) and the
// stress block above C50 (alpha1, beta1 0.06 lower at C80, eps_cu 0.0033 - (fcu - 50)e-5).
TEST_F(BeamHandTest, BalancedDepthByConcreteAndBarGrade) {
  struct Row {
    int edition, concrete, bar;
    float xib, alpha1;
  } rows[] = {
      {2010, 30, 1, 0.5757f, 1.0f},   // HPB300: 0.8/(1 + 270/(2.1e5*0.0033))
      {2010, 30, 2, 0.5500f, 1.0f},   // HRB335: 0.8/(1 + 300/660)
      {2010, 30, 3, 0.5176f, 1.0f},   // HRB400
      {2010, 30, 5, 0.4822f, 1.0f},   // HRB500: 0.8/(1 + 435/660)
      {2010, 55, 3, 0.5084f, 0.99f},  // 0.79/(1 + 360/(2e5*0.00325))
      {2010, 80, 3, 0.4625f, 0.94f},  // 0.74/(1 + 360/(2e5*0.0030))
      {2002, 30, 1, 0.6140f, 1.0f},   // HPB235: 0.8/(1 + 210/(2.1e5*0.0033))
      {2002, 30, 2, 0.5500f, 1.0f},
  };
  for (const Row& r : rows) {
    G_guifan = r.edition;
    PJ_BEAM_2010 o10;
    PJ_BEAM_2002 o02;
    PJ_BEAM_OLD& o = r.edition == 2010 ? static_cast<PJ_BEAM_OLD&>(o10) : o02;
    if (r.edition == 2010) o10.Ini(r.concrete, r.bar, 1, 0, 40, 40, BEAM_ORDINARY, 0, 1);
    else o02.Ini(r.concrete, r.bar, 1, 0, 40, 40, BEAM_ORDINARY, 0, 1);
    o.set_value(100e6f, 0, 0, 250, 500, 1, 1.2f, 0);
    Near3(o.m_fXib, r.xib, "xi_b");
    if (r.edition == 2010) Near3(o10.alpha1, r.alpha1, "alpha1");
  }
}

// Compression bars of HRB500 work at fy' = 410, not fy = 435: C30, 250 x 500,
// as = as' = 40, M 300 kN*m: as = 0.3966 > as,max = 0.3659; As' = (300e6 -
// 0.3659*14.3*250*460^2)/(410*420) = 135 is raised to 0.2 % bh = 250; then as =
// (300e6 - 250*410*420)/(14.3*250*460^2) = 0.3397, xi 0.4337 (x 199.5 > 2a'),
// As = 0.4337*14.3*250*460/435 + 250*410/435 = 1875.
TEST_F(BeamHandTest, CompressionBarsAtTheirOwnStrength) {
  G_guifan = 2010;
  PJ_BEAM_2010 o;
  o.Ini(30, 5, 1, 0, 40, 40, BEAM_ORDINARY, 0, 1);
  o.set_value(300e6f, 0, 0, 250, 500, 1, 1.2f, 0);
  o.Bent_SJ();
  Near3(o.m_fAs1, 250, "As'");
  Near3(o.m_fAs, 1875, "As");
}

// A seismic frame beam's shear section limit depends on its span to depth
// ratio (GB 50010-2010 11.3.3): l0/h = 6000/600 = 10 > 2.5 gives 0.20 bc fc b h0
// / gRE = 0.20*14.3*250*565/0.85 = 475.3 kN, not the 356.5 kN of a deep beam.
// V 420 kN fits; Asv/s = (0.85*420e3 - 0.42*1.43*250*565)/(270*565) = 1.784.
TEST_F(BeamHandTest, SeismicShearLimitOfAFrameBeamTakesItsSpan) {
  G_guifan = 2010;
  CLiangJMData d;
  d.m_nGouJian = 2, d.m_nKangZhen = 2, d.m_bDiZhen = 1;
  d.m_fL = 6, d.m_fB = 250, d.m_fH = 600, d.m_nHNT = 30, d.m_nZJJiBie = 3, d.m_nGJJiBie = 1;
  d.m_fM = 150, d.m_fV = 420, d.m_fT = 0, d.m_bDanWanJu = 1, d.m_bNoDuanBuXb = 0;
  CLiangJMResult res;
  res.m_pData = &d;
  CLiangJMJiSuan calc;
  calc.m_pData = &d;
  calc.m_pResult = &res;
  calc.JiSuan_MianJi();
  EXPECT_EQ(std::string(res.m_vsJianNiu.GetValue("JianNiu.bChaoJM").GetString()), "0");
  Near3(res.m_fAvS, 1784, "Asv/s per metre");
}

// The same limit in the load-capacity check of chosen bars: 4 legs of 10 at
// 200 (HPB300), h0 560: Vcs = (0.42*1.43*250*560 + 270*314.16/200*560)/0.85 =
// 378.3 kN, below the limit 0.20*14.3*250*560/0.85 = 471.1 kN of a 6 m span
// (the deep-beam 0.15 would cut it to 353.3 kN).
TEST_F(BeamHandTest, SeismicShearCapacityOfAFrameBeamTakesItsSpan) {
  G_guifan = 2010;
  CLiangJMData d;
  d.m_nGouJian = 2, d.m_nKangZhen = 2, d.m_bDiZhen = 1, d.m_bNoDuanBuXb = 0;
  d.m_fL = 6, d.m_fB = 250, d.m_fH = 600, d.m_nHNT = 30, d.m_nZJJiBie = 3, d.m_nGJJiBie = 1, d.m_fM = 150;
  CLiangJMResult res;
  res.m_pData = &d;
  CLiangJMJiSuan calc;
  calc.m_pData = &d;
  calc.m_pResult = &res;
  CLiangXuanJinRes xj;
  xj.m_ZongJinXia.m_fAs = 1520, xj.m_ZongJinXia.m_fas = 40;
  xj.m_ZongJinShang.m_fAs = 600, xj.m_ZongJinShang.m_fas = 40;
  xj.m_GuJin.m_nZhiShu = 4, xj.m_GuJin.m_nGuD = 10, xj.m_GuJin.m_nJianJu = 200;
  float Mu = 0, Vu = 0, Tu = 0;
  ASSERT_EQ(calc.BeamJMChengZai(xj, Mu, Vu, Tu), 1);
  Near3(Vu, 378.3, "Vu");
}
