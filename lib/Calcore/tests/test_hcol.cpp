// Hydraulic-structure columns: factored forces, limits, section solvers,
// symmetric design, shear, and the column front end under 96 and 2008.
// Expected areas are worked by hand from the code formulas with the material
// values of each edition's tables (1996: C25 fc 12.5, II bars 310, I 210;
// 2008: C30 fc 14.3 ft 1.43, HRB335 300, HPB235 210).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calcore/ColumnFrontEnd.h"
#include "calcore/ColumnHydro.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"

namespace {

void ExpectSig3(float actual, double expected) { EXPECT_NEAR(actual, expected, std::fabs(expected) * 1.5e-3); }

struct Edition {
  explicit Edition(int e) : saved(G_guifan) { G_guifan = e; }
  ~Edition() { G_guifan = saved; }
  int saved;
};

bool Logged(const char* text) {
  for (const JsMessage& m : MessageLog())
    if (m.text.str() == text) return true;
  return false;
}

}  // namespace

// ------------------------------------------------------------------ factors

TEST(HydroColumnSetUp, SafetyFactorsGoIntoEveryForce) {
  {
    Edition ed(96);
    struct Case {
      int grade, seismic;
      float factor;
    };
    for (const Case& c : {Case{0, 1, 1.2f}, Case{2, 0, 1.2f}, Case{2, 1, 1.02f}}) {
      PJ_COLUMN_SG s;
      s.Ini(25, 2, 1, c.grade, 40, 1, 1);
      s.set_value(100e6f, 50e3f, 80e6f, 40e3f, -1e6f, 400, 600, 6000, COLUMN_RECT, c.seismic);
      SCOPED_TRACE(c.grade * 10 + c.seismic);
      ExpectSig3(s.Mx, 100e6 * c.factor);
      ExpectSig3(s.Vy, 40e3 * c.factor);
      ExpectSig3(s.N, -1e6 * c.factor);
      EXPECT_FLOAT_EQ(s.Mx_in, 100e6f);
      // The force times psi, then times gamma_d, to the last bit: 80 kN*m
      // times the product 1.02 would be 8 N*mm more.
      const float psi = c.grade != 0 && c.seismic ? 0.85f : 1.0f;
      EXPECT_EQ(s.My, 80e6f * psi * 1.2f);
    }
  }
  Edition ed(2008);
  struct Case {
    int structGrade, seisGrade, seismic;
    float K;
  };
  const Case cases[] = {{1, 0, 0, 1.35f}, {1, 2, 1, 1.15f}, {1, 0, 1, 1.35f}, {2, 0, 0, 1.2f}, {3, 1, 1, 1.0f},
                        {4, 0, 0, 1.15f}, {5, 3, 1, 1.0f},  {0, 0, 0, 1.0f},  {6, 0, 0, 1.0f},  {-1, 0, 0, 1.0f}};
  for (const Case& c : cases) {
    PJ_COLUMN_SG2008 s;
    s.Ini(30, 2, 1, c.seisGrade, 40, 1, 1);
    s.iStructGrade = c.structGrade;
    s.set_value(100e6f, 50e3f, 0, 0, -1e6f, 400, 600, 6000, COLUMN_RECT, c.seismic);
    SCOPED_TRACE(c.structGrade * 100 + c.seisGrade * 10 + c.seismic);
    EXPECT_FLOAT_EQ(s.K, c.K);
    ExpectSig3(s.Vx, 50e3 * c.K);
  }
}

TEST(HydroColumnSetUp, MinimumRatiosByEditionAndBarGrade) {
  struct Case {
    int edition, bar, seis;
    float rho_min, rho_min_axial, rho_min_side;
  };
  const Case cases[] = {
      {96, 2, 0, 0.004f, 0.004f, 0.002f},    {96, 1, 2, 0.007f, 0.007f, 0.0025f},
      {2008, 3, 0, 0.0045f, 0.0055f, 0.002f}, {2008, 3, 1, 0.009f, 0.009f, 0.002f},
      {2008, 1, 0, 0.006f, 0.006f, 0.0025f},  {2008, 2, 2, 0.008f, 0.008f, 0.002f},
  };
  for (const Case& c : cases) {
    Edition ed(c.edition);
    PJ_COLUMN_OLD* p = c.edition == 96 ? static_cast<PJ_COLUMN_OLD*>(new PJ_COLUMN_SG)
                                       : static_cast<PJ_COLUMN_OLD*>(new PJ_COLUMN_SG2008);
    p->Ini(30, c.bar, 1, c.seis, 40, 1, 1);
    SCOPED_TRACE(c.edition * 100 + c.bar * 10 + c.seis);
    EXPECT_NEAR(p->rho_min, c.rho_min, 1e-7);
    EXPECT_NEAR(p->rho_min_axial, c.rho_min_axial, 1e-7);
    EXPECT_FLOAT_EQ(p->rho_min_side, c.rho_min_side);
    EXPECT_FLOAT_EQ(p->rho_max, 0.05f);
    delete p;
  }
  // A bar grade the code does not list still gets a defined minimum.
  Edition ed(2008);
  PJ_COLUMN_SG2008 s;
  s.Ini(30, 7, 1, 0, 40, 1, 1);
  EXPECT_FLOAT_EQ(s.rho_min, 0.006f);
}

TEST(HydroColumnSetUp, ConfinedZoneStirrupMinimum) {
  struct Case {
    int edition, seis, stir;
    float N;  // 400 x 400
    double rho_v;
  };
  // 1996, C20 (fc 10): n = 1.2 |N| / 1.6e6. 2008, C30, K 1: n = |N| / 2.288e6.
  const Case cases[] = {
      {96, 2, 1, -666.7e3f, 0.008},  {96, 2, 2, -666.7e3f, 0.0068}, {96, 3, 1, -400e3f, 0.004},
      {96, 1, 1, -1e6f, 0.016},      {2008, 1, 1, -800.8e3f, 0.0085}, {2008, 1, 2, -800.8e3f, 0.00595},
      {2008, 4, 1, -800.8e3f, 0.004}, {2008, 2, 1, -2.5e6f, 0.015},
  };
  for (const Case& c : cases) {
    Edition ed(c.edition);
    SCOPED_TRACE(c.edition * 100 + c.seis * 10 + c.stir);
    if (c.edition == 96) {
      PJ_COLUMN_SG s;
      s.Ini(20, 2, c.stir, c.seis, 40, 1, 1);
      s.set_value(0, 0, 0, 0, c.N, 400, 400, 3000, COLUMN_RECT, 0);
      ExpectSig3(s.rho_v_min, c.rho_v);
    } else {
      PJ_COLUMN_SG2008 s;
      s.Ini(30, 2, c.stir, c.seis, 40, 1, 1);
      s.set_value(0, 0, 0, 0, c.N, 400, 400, 3000, COLUMN_RECT, 0);
      ExpectSig3(s.rho_v_min, c.rho_v);
    }
  }
}

TEST(HydroColumnSetUp, AxialRatioUsesTheFactoredForce) {
  Edition ed(96);
  PJ_COLUMN_SG s;
  s.Ini(20, 2, 1, 1, 40, 1, 1);
  s.set_value(0, 0, 0, 0, -1e6f, 400, 400, 3000, COLUMN_RECT, 0);
  EXPECT_FLOAT_EQ(s.n, 0);  // set_value leaves the ratio to the caller
  s.ZhouYaBi();
  ExpectSig3(s.n, 0.75);
  EXPECT_EQ(s.flags[0], 1);  // above 0.7 at grade one
  EXPECT_NE(std::string(s.msg[0]).find("γN/(A*fc)"), std::string::npos);
  EXPECT_EQ(s.vsWan["Zhu.Wan.bChaoZYB"].str(), "1");
}

TEST(HydroColumnSetUp, BadInputIsReplacedAndReported) {
  Edition ed(2008);
  ClearMessageLog();
  PJ_COLUMN_SG2008 s;
  s.Ini(7, 9, 9, 6, 0, 1, 1);
  EXPECT_TRUE(Logged("配筋计算时 as 错 !"));
  EXPECT_TRUE(Logged("配筋计算时抗震等级错 !"));
  EXPECT_TRUE(Logged("配筋计算时混凝土强度等级错误!"));
  EXPECT_TRUE(Logged("配筋计算时钢筋强度等级错误!"));
  EXPECT_FLOAT_EQ(s.as, 35);
  EXPECT_FLOAT_EQ(s.fc, 10);
  EXPECT_FLOAT_EQ(s.fy, 300);
  // A zero computation length refuses the load case (no assumed length);
  // the section is still reported and corrected.
  s.set_value(1e6f, 0, 0, 0, -1e5f, 0, 0, 0, COLUMN_RECT, 0);
  EXPECT_TRUE(Logged("柱计算长度错误 !"));
  EXPECT_FLOAT_EQ(s.l0, 0);
  EXPECT_FLOAT_EQ(s.b, 500);
  s.PianLaYa();
  EXPECT_EQ(s.As_x + s.As_y + s.As_all, 0);
}

// Every eccentric design of the hydraulic family leaves a load case refused for
// want of a length undesigned: no minimum bars pass for a result.
TEST(HydroColumnSetUp, RefusedLoadCaseIsDesignedByNoDriver) {
  for (int e : {96, 2008}) {
    SCOPED_TRACE(e);
    Edition ed(e);
    auto check = [](auto& c, const char* name, auto... flanges) {
      SCOPED_TRACE(name);
      c.Ini(25, 2, 1, 0, 40, 1, 1);
      c.set_value(1e8f, 0, 5e7f, 0, -1e6f, 400, 600, flanges..., 0, COLUMN_RECT, 0);
      c.PianLaYa();
      EXPECT_EQ(c.As_x + c.As_y + c.As_all, 0);
      int any = 0;
      for (int f : c.flags) any |= f;
      EXPECT_EQ(any, 0);
    };
    if (e == 96) {
      PJ_COLUMN_FDC_SG fdc;
      PJ_COLUMN_SPY_SG spy;
      PJ_COLUMN_SPY_FDC_SG spyFdc;
      PJ_COLUMN_I_FDC_SG ifdc;
      check(fdc, "unequal bars");
      check(spy, "biaxial");
      check(spyFdc, "biaxial unequal bars");
      check(ifdc, "I-section unequal bars", 600.f, 100.f, 600.f, 100.f);
    } else {
      PJ_COLUMN_FDC_SG2008 fdc;
      PJ_COLUMN_SPY_SG2008 spy;
      PJ_COLUMN_SPY_FDC_SG2008 spyFdc;
      PJ_COLUMN_I_FDC_SG2008 ifdc;
      check(fdc, "unequal bars");
      check(spy, "biaxial");
      check(spyFdc, "biaxial unequal bars");
      check(ifdc, "I-section unequal bars", 600.f, 100.f, 600.f, 100.f);
    }
  }
}

// ------------------------------------------------------------------ solvers

TEST(HydroColumnSolvers, OneDirectionSymmetricBars) {
  struct Case {
    const char* name;
    int edition, bar;
    float M, N;
    double As;
    const char* kind;
  };
  // 400 wide, 600 deep, as 40, l0 6 m; forces already factored.
  const Case cases[] = {
      {"1996 large eccentricity, eta 1.133, x = 2as", 96, 2, 360e6f, -1.2e6f, 1191.1, "大偏压"},
      {"1996 small eccentricity", 96, 2, 60e6f, -3.6e6f, 1671.5, "小偏压"},
      {"2008 large eccentricity", 2008, 2, 360e6f, -1.2e6f, 1114.6, "大偏压"},
      {"1996 small-eccentric tension, fy 500 taken as 310", 96, 4, 1.2e7f, 1.2e6f, 2009.9, "小偏拉"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Edition ed(c.edition);
    PJ_COLUMN_OLD* p = c.edition == 96 ? static_cast<PJ_COLUMN_OLD*>(new PJ_COLUMN_SG)
                                       : static_cast<PJ_COLUMN_OLD*>(new PJ_COLUMN_SG2008);
    p->Ini(c.edition == 96 ? 25 : 30, c.bar, 1, 0, 40, 1, 1);
    const float fy = p->fy;
    float As = 0;
    p->Dan_PianLaYa(400, 600, 6000, c.M, c.N, &As);
    ExpectSig3(As, c.As);
    EXPECT_EQ(p->vsWan["Zhu.Wan.LaYaType"].str(), c.kind);
    EXPECT_FLOAT_EQ(p->fy, fy);
    delete p;
  }
}

TEST(HydroColumnSolvers, AxialDesign2008Stability) {
  Edition ed(2008);
  ClearMessageLog();
  PJ_COLUMN_SG2008 s;
  s.Ini(30, 2, 1, 0, 40, 1, 1);
  s.type = COLUMN_RECT;
  float As = 0;
  s.Dan_ZhouLaYa(400, 600, 4000, -4e6f, &As);
  EXPECT_EQ(s.vsWan["Zhu.Wan.Fai"].str(), "0.98");
  ExpectSig3(As, (4e6 / 0.98 - 14.3 * 240000) / 300);
  EXPECT_FALSE(Logged("长细比超出范围!"));
  s.Dan_ZhouLaYa(400, 600, 20400, -1e6f, &As);
  EXPECT_TRUE(Logged("长细比超出范围!"));
  EXPECT_EQ(s.vsWan["Zhu.Wan.bChaoChangXiBi"].str(), "1");
  // Tension takes at most 300 N/mm2.
  s.Dan_ZhouLaYa(400, 600, 4000, 600e3f, &As);
  ExpectSig3(As, 2000);
}

TEST(HydroColumnSolvers, CircularSectionFindsTheLoadedArea) {
  Edition ed(2008);
  PJ_COLUMN_SG2008 s;
  s.Ini(30, 2, 1, 0, 40, 1, 1);
  s.type = COLUMN_ROUND;
  float small = 0, large = 0;
  s.Round_PianLaYa(300, 3000, 100e6f, -4e6f, &small);
  s.Round_PianLaYa(300, 3000, 600e6f, -4e6f, &large);
  const float A = 3.1415927f * 300 * 300;
  EXPECT_GE(small, A * s.rho_min_axial - 0.5f);
  EXPECT_GT(large, small);
  // Tension, small eccentricity: equivalent square of side 1.414 r.
  float t = 0;
  s.Round_PianLaYa(300, 3000, 10e6f, 1e6f, &t);
  const double hs = std::sqrt(2.0) * 300;
  ExpectSig3(t, 4 * (1e6 + 1) * (hs / 2 - 40 + 10e6 / (1e6 + 1)) / 300 / (hs - 80));
}

// ------------------------------------------------------------------ symmetric design

TEST(HydroColumnSymmetric, OneDirectionAndTheEffectiveFaceAreas) {
  {
    Edition ed(96);
    PJ_COLUMN_SG s;
    s.Ini(25, 2, 1, 0, 40, 1, 1);
    s.set_value(300e6f, 0, 0, 0, -1e6f, 400, 600, 6000, COLUMN_RECT, 0);
    s.PianLaYa();
    ExpectSig3(s.As_x, 1191.1);
    EXPECT_FLOAT_EQ(s.As_y, 480);  // 0.2 % of b*h
    EXPECT_EQ(s.flags[4], 1);
    EXPECT_EQ(s.flags[3], 0);
    EXPECT_EQ(s.vsWan["Zhu.Wan.bGouZaoYa_X"].str(), "1");
  }
  Edition ed(2008);
  PJ_COLUMN_SG2008 s;
  s.Ini(30, 2, 1, 0, 40, 1, 1);
  s.iStructGrade = 2;
  s.set_value(300e6f, 0, 0, 0, -1e6f, 400, 600, 6000, COLUMN_RECT, 0);
  s.PianLaYa();
  ExpectSig3(s.As_x, 1114.6);
  EXPECT_FLOAT_EQ(s.As_y, 448);  // 0.2 % of b*(h - as)
}

TEST(HydroColumnSymmetric, AxialCaseAndMaximum) {
  {
    Edition ed(2008);
    PJ_COLUMN_SG2008 s;  // K 1: the moments arrive as given
    s.Ini(30, 2, 1, 0, 40, 1, 1);
    // |Mx| of exactly 1 N*mm is not a bending case, whatever My is.
    s.set_value(1, 0, 50e6f, 0, -1e5f, 400, 600, 6000, COLUMN_RECT, 0);
    s.PianLaYa();
    EXPECT_EQ(s.flags[5], 1);  // 0.6 % of b*h = 1440, spread and lifted to 0.2 % per face
    EXPECT_FLOAT_EQ(s.As_x, 480);
    EXPECT_FLOAT_EQ(s.As_y, 480);
  }
  Edition ed(96);
  PJ_COLUMN_SG s;
  s.Ini(25, 2, 1, 0, 40, 1, 1);
  s.set_value(900e6f, 0, 0, 0, -1e6f, 400, 600, 6000, COLUMN_RECT, 0);
  s.PianLaYa();
  EXPECT_EQ(s.flags[2], 1);
  EXPECT_TRUE(s.if_CJCX());
  EXPECT_EQ(s.vsWan["Zhu.Wan.bChaoPJ"].str(), "1");
}

// A whole-section minimum above the faces' total is shared by side length,
// but a face whose bending needs more than its share keeps its design: 2008,
// grade 1, HRB335, rho_min 1.0 % of b h0 = 2240 mm2, x share 448 per face,
// x design 627.8: the y faces take (2240 - 2*627.8)/2 = 492.2.
TEST(HydroColumnSymmetric, WholeSectionMinimumKeepsTheBendingFace) {
  Edition ed(2008);
  PJ_COLUMN_SG2008 s;
  s.Ini(30, 2, 1, 1, 40, 1, 1);
  s.set_value(250e6f, 0, 0, 0, -800e3f, 400, 600, 6000, COLUMN_RECT, 0);
  float F = 0;
  s.Dan_PianLaYa(400, 600, 6000, s.Mx, s.N, &F);
  const float At = 400 * 560, Tm = 0.01f * At;
  ASSERT_GT(F, Tm * 0.4f / 2);  // the design exceeds the share by length
  ASSERT_LT(2 * F + 2 * 0.002f * At, Tm);
  s.PianLaYa();
  EXPECT_EQ(s.flags[5], 1);
  EXPECT_FLOAT_EQ(s.As_x, F);
  EXPECT_NEAR(s.As_y, std::max(Tm / 2 - F, 0.002f * At), 0.5);
  EXPECT_NEAR(2 * s.As_x + 2 * s.As_y, Tm, 0.5);
}

TEST(HydroColumnSymmetric, CircularAxialUsesTheAxialMinimum) {
  Edition ed(96);
  PJ_COLUMN_SG s;
  s.Ini(25, 2, 1, 0, 40, 1, 1);
  s.set_value(0, 0, 0, 0, 1e3f, 300, 0, 3000, COLUMN_ROUND, 0);
  s.PianLaYa();
  EXPECT_EQ(s.flags[3], 1);
  ExpectSig3(s.As_all, 3.1415927 * 300 * 300 * 0.004);
  EXPECT_EQ(s.vsWan.GetTiShi("Zhu.Wan.bGouZao_All").str(), "全部受拉构造配筋");
}

// ------------------------------------------------------------------ shear

TEST(HydroColumnShear, CompressionByEdition) {
  {
    Edition ed(96);
    PJ_COLUMN_SG s;
    s.Ini(25, 2, 1, 0, 40, 1, 1);
    s.set_value(0, 300e3f, 0, 0, -1e6f, 400, 600, 6000, COLUMN_RECT, 0);
    s.LaYaJian_x();
    // lambda 3; N above gamma_d*0.3 fc A, so 0.3 fc A = 900 kN counts.
    ExpectSig3(s.Asv_x, 1.873);
    EXPECT_EQ(s.flags[3], 0);
    EXPECT_NE(s.vsJian["Zhu.Jian.RTF.Avx"].str().find("取N=0.3*fc*A=900kN"), std::string::npos);
    EXPECT_NE(s.vsJian["Zhu.Jian.RTF.JieMian_X"].str().find("V`x~=300.00kN"), std::string::npos);
  }
  Edition ed(2008);
  PJ_COLUMN_SG2008 s;
  s.Ini(30, 2, 1, 0, 40, 1, 1);
  s.iStructGrade = 2;
  s.set_value(0, 300e3f, 0, 0, -1e6f, 400, 600, 6000, COLUMN_RECT, 0);
  s.LaYaJian_x();
  // 0.781 from the formula, below the confined-zone minimum 400*0.004*600/880.
  ExpectSig3(s.Asv_x, 1.0909);
  EXPECT_EQ(s.flags[3], 1);
  EXPECT_EQ(s.vsJian["Zhu.Jian.bGouZao_X"].str(), "1");
}

TEST(HydroColumnShear, SectionLimitAndTension) {
  Edition ed(2008);
  PJ_COLUMN_SG2008 s;
  s.Ini(30, 2, 1, 2, 40, 1, 1);
  s.iStructGrade = 3;
  // Seismic: 0.2 fc w h0 + 1 = 617.8 kN for w 600, h0 360.
  s.set_value(0, 700e3f, 0, 0, -1e6f, 400, 600, 6000, COLUMN_RECT, 1);
  s.LaYaJian_x();
  EXPECT_EQ(s.flags[1], 1);
  EXPECT_TRUE(s.if_CJCX());
  EXPECT_NE(std::string(s.msg[1]).find("KV=700.00(kN)"), std::string::npos);
  EXPECT_NE(s.vsJian["Zhu.Jian.RTF.JieMian_X"].str().find("0.20f`c~bh`0~"), std::string::npos);
  // The y direction clears the flags of the x direction.
  s.LaYaJian_y();
  EXPECT_EQ(s.flags[1], 0);

  // A large tension: the concrete term vanishes and the tension minimum
  // 0.36 ft w / (1.25 fyv) = 1.177 holds, below the confined-zone minimum
  // of grade two in tension (0.65 %).
  s.set_value(0, 10e3f, 0, 0, 5e6f, 400, 600, 6000, COLUMN_RECT, 0);
  s.LaYaJian_x();
  ExpectSig3(s.Asv_x, 600 * 0.0065 * 400 / 880);
  EXPECT_EQ(s.flags[3], 1);
  EXPECT_NE(s.vsJian["Zhu.Jian.RTF.Avx"].str().find("0.36*ft*h/fyv"), std::string::npos);
}

// ------------------------------------------------------------------ front end

TEST(HydroColumnFrontEnd, EditionObjectsAndTheirFactors) {
  {
    Edition ed(96);
    PJ_COLUMN c;
    c.Ini(25, 2, 1, 0, 40, 1, 1, 0, 0, 0);
    c.set_value(300e6f, 300e3f, 0, 0, -1e6f, 400, 600, 6000, COLUMN_RECT, 0, 0);
    EXPECT_FLOAT_EQ(c.gamma_d, 1.2f);
    EXPECT_FLOAT_EQ(c.psi_seis, 1.0f);
    c.PianLaYa();
    ExpectSig3(c.As_x, 1191.1);
    EXPECT_EQ(c.flags[4], 1);
    c.LaYaJian_x();
    ExpectSig3(c.Asv_x, 1.873);
    EXPECT_EQ(c.m_vsJianNiu.HasVar("Zhu.Jian.RTF.Avx"), true);
  }
  Edition ed(2008);
  PJ_COLUMN c;
  c.Ini(30, 2, 1, 0, 40, 1, 0, 0, 0, 0);  // the 2008 minima apply whatever the switch says
  c.set_value(300e6f, 0, 0, 0, -1e6f, 400, 600, 6000, COLUMN_RECT, 0, 2);
  EXPECT_FLOAT_EQ(c.StructGrade, 2);
  EXPECT_FLOAT_EQ(c.K, 1.2f);
  EXPECT_FLOAT_EQ(c.N, -1.2e6f);
  c.PianLaYa();
  ExpectSig3(c.As_x, 1114.6);
  EXPECT_FLOAT_EQ(c.As_y, 448);
  c.ZhouYaBi();
  ExpectSig3(c.n, 1.2e6 / (14.3 * 240000));
}

TEST(HydroColumnFrontEnd, StirrupFactorReachesThe2008Object) {
  Edition ed(2008);
  PJ_COLUMN c;
  c.Ini(30, 2, 1, 1, 40, 1, 1, 0, 0, 0);
  c.m_fVarFactor = 1.5f;
  c.set_value(0, 0, 0, 0, -800.8e3f, 400, 400, 3000, COLUMN_RECT, 0, 0);
  ExpectSig3(c.rho_v_min, 0.0085 * 1.5);
}

// ------------------------------------------------------------------ unequal bars

TEST(HydroColumnUnequalBars, OneDirectionFaces) {
  struct Case {
    const char* name;
    int edition, bar;
    float M, N;
    double As, AsC;
    const char* kind;
  };
  // 400 wide, 600 deep, as 40, l0 6 m; factored forces.
  const Case cases[] = {
      {"1996 large eccentricity", 96, 2, 360e6f, -1.2e6f, 1658.4, 612.8, "大偏压"},
      {"1996 small eccentricity", 96, 2, 60e6f, -3.6e6f, 595.5, 1655.4, "小偏压"},
      {"1996 small-eccentric tension: only the tension face capped at 310", 96, 4, 1.2e7f, 1.2e6f, 2009.9, 1153.8,
       "小偏拉"},
      {"2008 large-eccentric tension", 2008, 2, 600e6f, 0.6e6f, 4973.5, 448, "大偏拉"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Edition ed(c.edition);
    float As = 0, AsC = 0;
    CVarStore vs;
    if (c.edition == 96) {
      PJ_COLUMN_FDC_SG s;
      s.Ini(25, c.bar, 1, 0, 40, 1, 1);
      s.Dan_PianLaYa_FDC(400, 600, 6000, c.M, c.N, &As, &AsC);
      vs = s.vsWan;
    } else {
      PJ_COLUMN_FDC_SG2008 s;
      s.Ini(30, c.bar, 1, 0, 40, 1, 1);
      s.Dan_PianLaYa_FDC(400, 600, 6000, c.M, c.N, &As, &AsC);
      vs = s.vsWan;
    }
    ExpectSig3(As, c.As);
    ExpectSig3(AsC, c.AsC);
    EXPECT_EQ(vs["Zhu.Wan.LaYaType"].str(), c.kind);
  }
}

TEST(HydroColumnUnequalBars, ZeroAxialForceIsCompression) {
  Edition ed(96);
  PJ_COLUMN_FDC_SG s;
  s.Ini(25, 2, 1, 0, 40, 1, 1);
  float As = 0, AsC = 0;
  s.Dan_PianLaYa_FDC(400, 600, 6000, 100e6f, 0, &As, &AsC);
  EXPECT_EQ(s.vsWan["Zhu.Wan.LaYaType"].str(), "大偏压");
  EXPECT_GT(As, 0);
}

TEST(HydroColumnUnequalBars, WholeSectionMinimaByEdition) {
  {
    Edition ed(96);
    PJ_COLUMN_FDC_SG s;
    s.Ini(25, 2, 1, 0, 40, 1, 1);
    s.set_value(300e6f, 0, 0, 0, -1e6f, 400, 600, 6000, COLUMN_RECT, 0);
    s.PianLaYa();
    ExpectSig3(s.As_x, 1658.4);
    ExpectSig3(s.AsC_x, 612.8);
    EXPECT_FLOAT_EQ(s.As_y, 480);  // b*h for the faces without moment
    EXPECT_FLOAT_EQ(s.AsC_y, 480);
    EXPECT_EQ(s.flags[5], 1);
    EXPECT_EQ(s.flags[6], 1);
    EXPECT_EQ(s.flags[3], 0);
    EXPECT_TRUE(s.if_GZPJ());
  }
  Edition ed(2008);
  PJ_COLUMN_FDC_SG2008 s;
  s.Ini(30, 2, 1, 0, 40, 1, 1);
  s.set_value(0, 0, 0, 0, -1e5f, 400, 600, 6000, COLUMN_RECT, 0);
  s.PianLaYa();
  // Axial case: the total minimum 0.6 % of b*h, spread and lifted, equal faces.
  EXPECT_EQ(s.flags[7], 1);
  EXPECT_FLOAT_EQ(s.As_x, s.AsC_x);
  EXPECT_FLOAT_EQ(s.As_y, s.AsC_y);
  EXPECT_FLOAT_EQ(s.As_x, 480);
  EXPECT_EQ(s.vsWan["Zhu.Wan.bGouZao_All"].str(), "1");
  EXPECT_EQ(s.vsWan["Zhu.Wan.bGouZaoLa_Y"].str(), "0");
}

TEST(HydroColumnUnequalBars, ThroughTheFrontEnd) {
  {
    Edition ed(96);
    PJ_COLUMN_FDC c;
    c.Ini(25, 2, 1, 0, 40, 1, 1, 0, 0, 0);
    c.set_value(300e6f, 0, 0, 0, -1e6f, 400, 600, 6000, COLUMN_RECT, 0, 0);
    c.PianLaYa();
    ExpectSig3(c.As_x, 1658.4);
    ExpectSig3(c.AsC_x, 612.8);
    EXPECT_FLOAT_EQ(c.gamma_d, 1.2f);
    EXPECT_EQ(c.flags[5], 1);
  }
  Edition ed(2008);
  PJ_COLUMN_FDC c;
  c.Ini(30, 2, 1, 0, 40, 1, 1, 0, 0, 0);
  c.set_value(500e6f, 0, 0, 0, 0.5e6f, 400, 600, 6000, COLUMN_RECT, 0, 2);
  EXPECT_FLOAT_EQ(c.K, 1.2f);
  c.PianLaYa();
  ExpectSig3(c.As_x, 4973.5);  // the large-eccentric tension case at K 1.2
  EXPECT_FLOAT_EQ(c.AsC_x, 448);
}

// ------------------------------------------------------------------ biaxial bending

// With the face bars of the symmetric one-direction design and no side bars,
// the capacity at the same eccentricity is the design load itself. The 1996
// factor is already in the load, so the capacity is not divided by it again.
TEST(HydroColumnBiaxial, CapacityMatchesTheOneDirectionDesign) {
  for (int edition : {96, 2008}) {
    Edition ed(edition);
    SCOPED_TRACE(edition);
    float As = 0, Nu = 0;
    if (edition == 96) {
      PJ_COLUMN_SPY_SG s;
      s.Ini(25, 2, 1, 0, 40, 1, 1);
      s.Dan_PianLaYa(400, 600, 6000, 360e6f, -1.2e6f, &As);
      s.Dan_PianYa_Nu(400, 600, 6000, 360e6f, -1.2e6f, &Nu, As, 0);
    } else {
      PJ_COLUMN_SPY_SG2008 s;
      s.Ini(30, 2, 1, 0, 40, 1, 1);
      s.Dan_PianLaYa(400, 600, 6000, 360e6f, -1.2e6f, &As);
      s.Dan_PianYa_Nu(400, 600, 6000, 360e6f, -1.2e6f, &Nu, As, 0);
    }
    ExpectSig3(Nu, 1.2e6);
  }
  Edition ed(96);
  PJ_COLUMN_SPY_SG s;
  s.Ini(25, 2, 1, 0, 40, 1, 1);
  float Nu = 1;
  s.Dan_PianYa_Nu(400, 600, 6000, 100e6f, 5e5f, &Nu, 1000, 500);
  EXPECT_FLOAT_EQ(Nu, 0);  // no compressive capacity under tension
}

namespace {

// Reciprocal-load capacity of the faces as the 1996 design counts them.
float Reciprocal(PJ_COLUMN_SPY_SG& s, float Asx, float Asy) {
  float Nux = 0, Nuy = 0;
  s.Dan_PianYa_Nu(s.b, s.h, s.l0, s.Mx, s.N, &Nux, Asx, Asy);
  s.Dan_PianYa_Nu(s.h, s.b, s.l0, s.My, s.N, &Nuy, Asy, Asx);
  const float S = Asx + Asy;
  const float Nu0 = (s.b * s.h - 2 * S) * s.fc + 2 * S * s.fy;
  return 1 / (1 / Nux + 1 / Nuy - 1 / Nu0);
}

}  // namespace

TEST(HydroColumnBiaxial, CompressionGrowsToTheLoad) {
  Edition ed(96);
  ClearMessageLog();
  PJ_COLUMN_SPY_SG s;
  s.Ini(25, 2, 1, 0, 40, 1, 1);
  s.set_value(200e6f, 0, 100e6f, 0, -2e6f, 400, 600, 6000, COLUMN_RECT, 0);
  s.PianLaYa();
  EXPECT_EQ(s.vsWan["Zhu.Wan.LaYaType"].str(), "双偏压");
  EXPECT_GE(Reciprocal(s, s.As_x, s.As_y), 2.4e6f - 1);
  EXPECT_LT(Reciprocal(s, s.As_x / 1.01f, s.As_y / 1.01f), 2.4e6f - 1);
  EXPECT_FLOAT_EQ(s.As_all, 2 * s.As_x + 2 * s.As_y);
  EXPECT_FALSE(Logged("矩形双偏压计算异常(方程无解) !"));
}

TEST(HydroColumnBiaxial, TensionIsTwoOneDirectionDesigns) {
  Edition ed(2008);
  PJ_COLUMN_SPY_SG2008 s;
  s.Ini(30, 2, 1, 0, 40, 1, 1);
  s.set_value(50e6f, 0, 30e6f, 0, 5e5f, 400, 600, 6000, COLUMN_RECT, 0);
  s.PianLaYa();
  EXPECT_EQ(s.vsWan["Zhu.Wan.LaYaType"].str(), "双偏拉");
  float Ax = 0, Ay = 0;
  s.Dan_PianLaYa(400, 600, 6000, 50e6f, 5e5f, &Ax);
  s.Dan_PianLaYa(600, 400, 6000, 30e6f, 5e5f, &Ay);
  ExpectSig3(s.As_x, Ax);
  ExpectSig3(s.As_y, Ay);
  EXPECT_FLOAT_EQ(s.As_all, 0);
  // A vanishing axial force is designed as a tension of 1 N.
  s.set_value(50e6f, 0, 30e6f, 0, 0, 400, 600, 6000, COLUMN_RECT, 0);
  s.PianLaYa();
  EXPECT_FLOAT_EQ(s.N, 1);
  EXPECT_EQ(s.vsWan["Zhu.Wan.LaYaType"].str(), "双偏拉");
}

// A corner bar belongs to an x face and a y face at once, so the total
// counts it once whether or not the capacities count the side bars; the
// whole-section minimum is met by that total.
TEST(HydroColumnBiaxial, CornerBarsCountOnceInTheTotal) {
  Edition ed(2008);
  for (int counted : {0, 1}) {
    SCOPED_TRACE(counted);
    PJ_COLUMN_SPY_SG2008 s;
    s.Ini(30, 2, 1, 0, 40, 1, 1);
    s.AsCorner = 314.2f;
    s.iCornerDia = 20;
    s.bCornerBars = counted;
    s.set_value(200e6f, 0, 100e6f, 0, -2e6f, 400, 600, 6000, COLUMN_RECT, 0);
    s.PianLaYa();
    EXPECT_GT(s.AsCorner, 0);
    EXPECT_NEAR(s.As_all, 2 * s.As_x + 2 * s.As_y - 4 * s.AsCorner, 0.5);
    // Light load: the minimum 0.6 % of b0 h0 = 1209.6 mm2 governs the net
    // total (the corner bar lowered to a quarter of the two faces).
    s.AsCorner = 314.2f;
    s.set_value(2e6f, 0, 1e6f, 0, -3e5f, 400, 600, 6000, COLUMN_RECT, 0);
    s.PianLaYa();
    ASSERT_EQ(s.flags[5], 1);
    EXPECT_LT(s.AsCorner, 314.2f);
    EXPECT_NEAR(2 * s.As_x + 2 * s.As_y - 4 * s.AsCorner, 0.006f * 360 * 560, 0.5);
  }
}

// The one-direction capacity in single precision, its sums in the order of
// the code's formulas: 400 x 600, l0 6 m, C30, fy 300 (xi_b 0.55). One row per
// branch: large eccentricity; the same with the zone within 2as; small
// eccentricity with the side bars partly yielded; with them all yielded.
TEST(HydroColumnBiaxial, CapacityToTheLastBit) {
  Edition ed(2008);
  PJ_COLUMN_SPY_SG2008 s;
  s.Ini(30, 2, 1, 0, 40, 1, 1);
  ASSERT_FLOAT_EQ(s.xib, 0.55f);
  struct Case {
    float M, N, As, Ao, Nu;
  };
  const Case cases[] = {{40e6f, -200e3f, 800, 1200, 1922889.125f},
                        {140e6f, -200e3f, 400, 400, 250505.703125f},
                        {10e6f, -200e3f, 900, 800, 3170759.25f},
                        {10e6f, -200e3f, 800, 0, 2821158.75f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.M / 1e6f);
    SCOPED_TRACE(c.As);
    float Nu = 0;
    s.Dan_PianYa_Nu(400, 600, 6000, c.M, c.N, &Nu, c.As, c.Ao);
    EXPECT_EQ(Nu, c.Nu);
  }
}

TEST(HydroColumnBiaxial, CornerBarLimitedToAQuarterOfTheFaces) {
  Edition ed(2008);
  PJ_COLUMN_SPY_SG2008 s;
  s.Ini(30, 2, 1, 0, 40, 1, 1);
  s.AsCorner = 1000;
  s.iCornerDia = 36;
  s.bCornerBars = 1;
  s.set_value(2e6f, 0, 1e6f, 0, -3e5f, 400, 600, 6000, COLUMN_RECT, 0);
  s.PianLaYa();
  EXPECT_LT(s.AsCorner, 1000);
  EXPECT_EQ(s.iCornerDia, static_cast<int>(std::sqrt(4 * s.AsCorner / 3.1415927f)));
}

TEST(HydroColumnBiaxial, ThroughTheFrontEnd) {
  Edition ed(2008);
  PJ_COLUMN_SPY c;
  c.Ini(30, 2, 1, 0, 40, 0, 0, 0);  // the biaxial front end's own set-up
  c.set_value(200e6f, 0, 100e6f, 0, -2e6f, 400, 600, 6000, COLUMN_RECT, 0, 1);
  EXPECT_FLOAT_EQ(c.K, 1.35f);
  EXPECT_FLOAT_EQ(c.fc, 14.3f);
  c.PianLaYa();
  EXPECT_GT(c.As_x, 0);
  EXPECT_FLOAT_EQ(c.As_all, 2 * c.As_x + 2 * c.As_y);
  EXPECT_EQ(c.m_vsWan["Zhu.Wan.LaYaType"].str(), "双偏压");
  c.LaYaJian_x();
  EXPECT_GT(c.Asv_x, 0);
}

// ------------------------------------------------------------------ I-section

namespace {
// Web 200 x 800, both flanges 400 x 120, as 40, l0 6 m; 2008 with K 1.
void SetUpI(PJ_COLUMN_I_SG2008& s, float M, float N) {
  s.Ini(30, 2, 1, 0, 40, 1, 1);
  s.set_value(M, 0, 0, 0, N, 200, 800, 400, 120, 400, 120, 6000, COLUMN_RECT, 0);
}
}  // namespace

TEST(HydroColumnISection, OneDirectionByCompressionDepth) {
  Edition ed(2008);
  struct Case {
    const char* name;
    float M, N;
    double As;
    const char* kind;
  };
  const Case cases[] = {
      {"large eccentricity, depth in the web (x 229.7)", 400e6f, -1e6f, 444.5, "大偏压"},
      {"small eccentricity, depth in the web", 300e6f, -2.5e6f, 723.8, "小偏压"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PJ_COLUMN_I_SG2008 s;
    SetUpI(s, c.M, c.N);
    float As = 0;
    s.Dan_PianLaYa(200, 800, 6000, c.M, c.N, &As);
    ExpectSig3(As, c.As);
    EXPECT_EQ(s.vsWan["Zhu.Wan.LaYaType"].str(), c.kind);
  }
}

TEST(HydroColumnISection, ColumnMinimaOnWebAndGrossArea) {
  Edition ed(2008);
  {
    PJ_COLUMN_I_SG2008 s;
    SetUpI(s, 400e6f, -1e6f);
    s.PianLaYa();
    // 2 x 444.5 is below 0.6 % of b*h0 = 912: the whole-section minimum governs.
    EXPECT_EQ(s.flags[4], 1);
    EXPECT_FLOAT_EQ(s.As_x, 456);
  }
  PJ_COLUMN_I_SG2008 s;
  SetUpI(s, 0, -1e5f);
  s.PianLaYa();
  // Axial: half of 0.6 % of the gross area 208000 on each face.
  EXPECT_EQ(s.flags[4], 1);
  EXPECT_FLOAT_EQ(s.As_x, 624);
  s.ZhouYaBi();
  ExpectSig3(s.n, 1e5 / (14.3 * 208000));
}

TEST(HydroColumnISection, FlangesThickerThanTheDepthAreReported) {
  Edition ed(96);
  ClearMessageLog();
  PJ_COLUMN_I_SG s;
  s.Ini(25, 2, 1, 0, 40, 1, 1);
  s.set_value(100e6f, 0, 0, 0, -1e6f, 200, 300, 400, 200, 400, 200, 6000, COLUMN_RECT, 0);
  EXPECT_TRUE(Logged("柱截面尺寸错误 !"));
  EXPECT_FLOAT_EQ(s.hf_t, 200);  // reported only
  EXPECT_FLOAT_EQ(s.Mx, 120e6f);
}

// A T-section (compressed flange only) loaded near its capacity finds no
// small-eccentricity depth: that is a bending limit finding (flag 2), not a
// shear section too small (flag 1, which callers read on its own).
TEST(HydroColumnISection, UnsolvedSmallEccentricityRaisesTheBendingFlag) {
  Edition ed(96);
  ClearMessageLog();
  PJ_COLUMN_I_SG s;
  s.Ini(25, 2, 1, 0, 40, 1, 1);
  s.set_value(1e7f, 0, 0, 0, -5e6f, 200, 800, 200, 0, 1000, 400, 6000, COLUMN_RECT, 0);
  s.PianLaYa();
  ASSERT_TRUE(Logged("工字形对称配筋小偏心受压异常(方程无解) !"));
  EXPECT_EQ(s.flags[2], 1);
  EXPECT_NE(std::string(s.msg[2]).find("工字形对称配筋小偏心受压异常"), std::string::npos);
  EXPECT_EQ(s.flags[1], 0);
  EXPECT_TRUE(s.if_CJCX());
}

TEST(HydroColumnISection, RectangleWhenFlangesMatchTheWeb) {
  Edition ed(2008);
  PJ_COLUMN_I_SG2008 s;
  s.Ini(30, 2, 1, 0, 40, 1, 1);
  s.set_value(360e6f, 0, 0, 0, -1.2e6f, 400, 600, 400, 0, 400, 0, 6000, COLUMN_RECT, 0);
  float As = 0;
  s.Dan_PianLaYa(400, 600, 6000, 360e6f, -1.2e6f, &As);
  PJ_COLUMN_SG2008 r;
  r.Ini(30, 2, 1, 0, 40, 1, 1);
  float Ar = 0;
  r.Dan_PianLaYa(400, 600, 6000, 360e6f, -1.2e6f, &Ar);
  // Without flanges the I formulas are the rectangle's.
  ExpectSig3(As, Ar);
}

TEST(HydroColumnISection, ThroughTheFrontEnd) {
  Edition ed(2008);
  PJ_COLUMN_I c;
  c.Ini(30, 2, 1, 0, 40, 0, 0, 0);
  c.set_value(400e6f, 0, 0, 0, -1e6f, 200, 800, 400, 120, 400, 120, 6000, COLUMN_RECT, 0, 0);
  EXPECT_FLOAT_EQ(c.K, 1.0f);
  EXPECT_FLOAT_EQ(c.bf_c, 400);
  c.PianLaYa();
  EXPECT_FLOAT_EQ(c.As_x, 456);
  EXPECT_EQ(c.flags[4], 1);
}

TEST(HydroColumnISection, UnequalBarsReduceToTheRectangle) {
  // Flanges as wide as the web and of no thickness: the rectangle's areas.
  struct Case {
    const char* name;
    float M, N;
    double As, AsC;
  };
  const Case cases[] = {
      {"large eccentricity", 360e6f, -1.2e6f, 1658.4, 612.8},
      {"small eccentricity", 60e6f, -3.6e6f, 595.5, 1655.4},
  };
  Edition ed(96);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PJ_COLUMN_I_FDC_SG s;
    s.Ini(25, 2, 1, 0, 40, 1, 1);
    s.set_value(0, 0, 0, 0, -1e6f, 400, 600, 400, 0, 400, 0, 6000, COLUMN_RECT, 0);
    float As = 0, AsC = 0;
    s.Dan_PianLaYa_I_FDC(400, 600, 6000, c.M, c.N, &As, &AsC);
    ExpectSig3(As, c.As);
    ExpectSig3(AsC, c.AsC);
  }
}

TEST(HydroColumnISection, UnequalBarsColumnRules) {
  Edition ed(2008);
  PJ_COLUMN_I_FDC_SG2008 s;
  s.Ini(30, 2, 1, 0, 40, 1, 1);
  s.set_value(0, 0, 0, 0, -1e5f, 200, 800, 400, 120, 400, 120, 6000, COLUMN_RECT, 0);
  s.PianLaYa();
  // Axial: both faces half of 0.6 % of the gross area.
  EXPECT_EQ(s.flags[3], 1);
  EXPECT_FLOAT_EQ(s.As_x, 624);
  EXPECT_FLOAT_EQ(s.AsC_x, 624);
  s.set_value(400e6f, 0, 0, 0, -1e6f, 200, 800, 400, 120, 400, 120, 6000, COLUMN_RECT, 0);
  const float xib = s.xib;
  s.PianLaYa();
  EXPECT_EQ(s.vsWan["Zhu.Wan.LaYaType"].str(), "大偏压");
  EXPECT_GE(s.As_x + s.AsC_x, 0.006f * 200 * 760 - 0.01f);
  // A large-eccentric tension leaves the member's balanced depth as it was.
  s.set_value(400e6f, 0, 0, 0, 5e5f, 200, 800, 400, 120, 400, 120, 6000, COLUMN_RECT, 0);
  s.PianLaYa();
  EXPECT_EQ(s.vsWan["Zhu.Wan.LaYaType"].str(), "大偏拉");
  EXPECT_FLOAT_EQ(s.xib, xib);
  EXPECT_GT(s.As_x, s.AsC_x);
}

TEST(HydroColumnISection, UnequalBarsThroughTheFrontEnd) {
  Edition ed(96);
  PJ_COLUMN_I_FDC c;
  c.Ini(25, 2, 1, 0, 40, 0, 0, 0);
  c.set_value(300e6f, 0, 0, 0, -1e6f, 400, 600, 400, 0, 400, 0, 6000, COLUMN_RECT, 0, 0);
  EXPECT_FLOAT_EQ(c.gamma_d, 1.2f);
  c.PianLaYa();
  ExpectSig3(c.As_x, 1658.4);
  ExpectSig3(c.AsC_x, 612.8);
}

// ------------------------------------------------------------------ biaxial, unequal bars

TEST(HydroColumnBiaxialUnequal, KeepsTheLighterOfSymmetricAndUnequal) {
  for (int edition : {96, 2008}) {
    SCOPED_TRACE(edition);
    Edition ed(edition);
    float symmetric = 0, unequal = 0, sum = 0;
    if (edition == 96) {
      PJ_COLUMN_SPY_SG s;
      s.Ini(25, 2, 1, 0, 40, 1, 1);
      s.set_value(200e6f, 0, 100e6f, 0, -2e6f, 400, 600, 6000, COLUMN_RECT, 0);
      s.Shuang_PianLaYa();
      symmetric = s.As_all;
      PJ_COLUMN_SPY_FDC_SG u;
      u.Ini(25, 2, 1, 0, 40, 1, 1);
      u.set_value(200e6f, 0, 100e6f, 0, -2e6f, 400, 600, 6000, COLUMN_RECT, 0);
      u.Shuang_PianLaYa_FDC();
      unequal = u.As_all;
      sum = u.As_x + u.AsC_x + u.As_y + u.AsC_y;
      EXPECT_EQ(u.vsWan["Zhu.Wan.LaYaType"].str(), "双偏压");
    } else {
      PJ_COLUMN_SPY_SG2008 s;
      s.Ini(30, 2, 1, 0, 40, 1, 1);
      s.set_value(200e6f, 0, 100e6f, 0, -2e6f, 400, 600, 6000, COLUMN_RECT, 0);
      s.Shuang_PianLaYa();
      symmetric = s.As_all;
      PJ_COLUMN_SPY_FDC_SG2008 u;
      u.Ini(30, 2, 1, 0, 40, 1, 1);
      u.set_value(200e6f, 0, 100e6f, 0, -2e6f, 400, 600, 6000, COLUMN_RECT, 0);
      u.Shuang_PianLaYa_FDC();
      unequal = u.As_all;
      sum = u.As_x + u.AsC_x + u.As_y + u.AsC_y;
    }
    EXPECT_GT(unequal, 0);
    EXPECT_LE(unequal, symmetric * 1.0001f);
    EXPECT_FLOAT_EQ(unequal, sum);
  }
}

// Biaxial tension with unequal bars is refused: a limit flag, no areas that
// could pass for a design.
TEST(HydroColumnBiaxialUnequal, TensionIsRefusedWithAFlag) {
  Edition ed(96);
  ClearMessageLog();
  PJ_COLUMN_SPY_FDC_SG u;
  u.Ini(25, 2, 1, 0, 40, 1, 1);
  u.set_value(100e6f, 0, 50e6f, 0, 5e5f, 400, 600, 6000, COLUMN_RECT, 0);
  u.PianLaYa();
  EXPECT_TRUE(Logged("矩形截面非对称配筋双偏拉计算 错 !"));
  EXPECT_EQ(u.flags[2], 1);
  EXPECT_EQ(u.flags[1], 0);  // not a shear finding
  EXPECT_TRUE(u.if_CJCX());
  EXPECT_FLOAT_EQ(u.As_x + u.AsC_x + u.As_y + u.AsC_y, 0);
}

TEST(HydroColumnBiaxialUnequal, MinimaCountTheCompressedFaces) {
  Edition ed(2008);
  PJ_COLUMN_SPY_FDC_SG2008 u;
  u.Ini(30, 2, 1, 0, 40, 1, 1);
  u.set_value(2e6f, 0, 1e6f, 0, -3e5f, 400, 600, 6000, COLUMN_RECT, 0);
  u.PianLaYa();
  const float Ab = 400 * 560;
  EXPECT_GE(u.AsC_x, 0.002f * Ab);
  EXPECT_GE(u.AsC_y, 0.002f * Ab);
  EXPECT_GE(u.As_x + u.AsC_x + u.As_y + u.AsC_y, 0.006f * Ab - 0.5f);
}

TEST(HydroColumnBiaxialUnequal, ThroughTheFrontEnd) {
  Edition ed(2008);
  PJ_COLUMN_SPY_FDC c;
  c.Ini(30, 2, 1, 0, 40, 0, 0, 0);
  c.set_value(200e6f, 0, 100e6f, 0, -2e6f, 400, 600, 6000, COLUMN_RECT, 0, 4);
  EXPECT_FLOAT_EQ(c.K, 1.15f);
  c.PianLaYa();
  EXPECT_GT(c.As_x, 0);
  EXPECT_GT(c.AsC_x, 0);
  EXPECT_EQ(c.m_vsWan["Zhu.Wan.LaYaType"].str(), "双偏压");
}
// When the symmetric phase wins, the unequal-bar column returns what the
// symmetric biaxial column designs for the same load: the phase is that
// design, with the same axial capacity in the reciprocal rule.
TEST(HydroColumnBiaxialUnequal, SymmetricPhaseIsTheSymmetricColumn) {
  Edition ed(2008);
  PJ_COLUMN_SPY_SG2008 s;
  s.Ini(30, 2, 1, 0, 40, 1, 1);
  s.set_value(200e6f, 0, 100e6f, 0, -1e6f, 400, 600, 6000, COLUMN_RECT, 0);
  s.Shuang_PianLaYa();
  PJ_COLUMN_SPY_FDC_SG2008 u;
  u.Ini(30, 2, 1, 0, 40, 1, 1);
  u.set_value(200e6f, 0, 100e6f, 0, -1e6f, 400, 600, 6000, COLUMN_RECT, 0);
  u.Shuang_PianLaYa_FDC();
  ASSERT_FLOAT_EQ(u.As_x, u.AsC_x);  // the symmetric result was kept
  ASSERT_FLOAT_EQ(u.As_y, u.AsC_y);
  EXPECT_FLOAT_EQ(u.As_x, s.As_x);
  EXPECT_FLOAT_EQ(u.As_y, s.As_y);
  EXPECT_FLOAT_EQ(u.As_all, s.As_all);
}

// The corner bars belong to an x face and a y face at once, so the 2008
// total comes net of them whether or not the capacities count the side bars;
// a corner bar larger than a quarter of the symmetric faces is lowered.
TEST(HydroColumnBiaxialUnequal, CornerBarsComeOffTheTotalEitherWay) {
  Edition ed(2008);
  struct Case {
    int bars;
    float corner;
  };
  for (Case k : {Case{0, 113.1f}, Case{1, 113.1f}, Case{0, 5000.0f}}) {
    SCOPED_TRACE(k.bars);
    SCOPED_TRACE(k.corner);
    PJ_COLUMN_SPY_FDC_SG2008 u;
    u.Ini(30, 2, 1, 0, 40, 1, 1);
    u.AsCorner = k.corner;
    u.iCornerDia = 12;
    u.bCornerBars = k.bars;
    u.set_value(200e6f, 0, 100e6f, 0, -2e6f, 400, 600, 6000, COLUMN_RECT, 0);
    u.Shuang_PianLaYa_FDC();
    const float faces = u.As_x + u.AsC_x + u.As_y + u.AsC_y;
    EXPECT_GT(u.AsCorner, 0);
    EXPECT_NEAR(u.As_all, faces - 4 * u.AsCorner, 0.5);
    if (k.corner > 1000) {
      EXPECT_LT(u.AsCorner, k.corner);
      EXPECT_EQ(u.iCornerDia, static_cast<int>(std::sqrt(4 * u.AsCorner / 3.1415927f)));
    } else {
      EXPECT_FLOAT_EQ(u.AsCorner, k.corner);
      EXPECT_EQ(u.iCornerDia, 12);
    }
  }
}

// 2008 reports refused tension a second time from the column and gives no
// areas; the 1996 compressed faces are floored by the design, so the column
// rules raise no compressed-face finding of their own.
TEST(HydroColumnBiaxialUnequal, EditionRulesOfTheColumn) {
  {
    Edition ed(2008);
    ClearMessageLog();
    PJ_COLUMN_SPY_FDC_SG2008 u;
    u.Ini(30, 2, 1, 0, 40, 1, 1);
    u.set_value(100e6f, 0, 50e6f, 0, 5e5f, 400, 600, 6000, COLUMN_RECT, 0);
    u.PianLaYa();
    int times = 0;
    for (const JsMessage& m : MessageLog())
      if (m.text.str() == "矩形截面非对称配筋双偏拉计算 错 !") ++times;
    EXPECT_EQ(times, 2);
    EXPECT_FLOAT_EQ(u.As_x + u.AsC_x + u.As_y + u.AsC_y, 0);
    EXPECT_EQ(u.flags[3] + u.flags[4] + u.flags[5], 0);
  }
  {
    Edition ed(96);
    PJ_COLUMN_SPY_FDC_SG u;
    u.Ini(25, 2, 1, 0, 40, 1, 1);
    u.set_value(2e6f, 0, 1e6f, 0, -3e5f, 400, 600, 6000, COLUMN_RECT, 0);
    u.PianLaYa();
    EXPECT_EQ(u.vsWan["Zhu.Wan.bGouZaoYa_Y"].str(), "0");
    EXPECT_EQ(u.vsWan["Zhu.Wan.bGouZaoYa_X"].str(), "0");
    EXPECT_GE(u.AsC_x, u.rho_min_side * 400 * 560 - 0.5f);
  }
}
