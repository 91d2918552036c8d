// Beam design and load-capacity check by the 2010 code.
//
// Expected values are hand-worked from GB 50010-2010 with its material values
// (C30: fc 14.3, ft 1.43; HRB400: fy = fy' = 360, Es 2.0e5; HPB300: fyv 270):
// clauses 6.2.7 (xi_b), 6.2.10 (rectangular bending), 6.2.11 (T sections),
// 6.3.1 and 6.3.4 (shear), 6.4.1, 6.4.3 and 6.4.8 (shear with torsion),
// 8.5.1 and 11.3.6 (minimum ratios, seismic beam ends), and compared at three
// significant figures.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>

#include "calcore/Beam2010.h"
#include "calcore/BeamFrontEnd.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"

namespace {

void Near3(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, 5e-3 * std::fabs(expected) + 1e-6) << what;
}

bool Logged(const char* text) {
  for (const JsMessage& m : MessageLog())
    if (m.text.str().find(text) != std::string::npos) return true;
  return false;
}

bool BookHas(const char* type, const char* text) {
  for (int i = 0; i < G_vsNewJss.GetEntryCount(); ++i) {
    const CVarStore& e = G_vsNewJss.GetEntry(i);
    if (!CVarStore_Ex::TypeMatches(e, type)) continue;
    for (int k = 0; k < e.GetCount(); ++k)
      if (e.GetValueAt(k).str().find(text) != std::string::npos) return true;
  }
  return false;
}

class Beam2010Test : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = G_guifan;
    G_guifan = 2010;
    ClearMessageLog();
    G_vsNewJss.ClearEx();
    G_vsNewJss.Disable();
    boxes_.clear();
    oldHandler_ = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
      boxes_.push_back(text.str());
      return IDOK;
    });
  }
  void TearDown() override {
    SetMessageBoxHandler(oldHandler_);
    G_vsNewJss.Disable();
    G_vsNewJss.ClearEx();
    G_guifan = saved_;
  }
  // C30, HRB400 bars, HPB300 stirrups, covers 40 mm.
  static void Setup(PJ_BEAM_2010& o, int seismic = 0, BEAM_TYPE type = BEAM_ORDINARY, int bMinPJ = 1) {
    o.Ini(30, 3, 1, seismic, 40, 40, type, 0, bMinPJ);
  }
  int saved_ = 0;
  std::vector<std::string> boxes_;
  MessageBoxHandler oldHandler_;
};

// ---------------------------------------------------------------- set-up

TEST_F(Beam2010Test, MaterialsAndLimits) {
  struct Row {
    int seismic, span;
    BEAM_TYPE type;
    float xib, rhoMin, rhoSv;
  } rows[] = {
      // xi_b = 0.8/(1 + 360/(2e5*0.0033)); rho_min = max(0.2 %, 0.45 ft/fy) = 0.2 %.
      {0, 1, BEAM_ORDINARY, 0.5176f, 0.002f, 0.24f * 1.43f / 270},
      // Frame beam, grade 1 end: xi_b 0.25, max(0.4 %, 0.8 ft/fy) = 0.4 %, 0.30 ft/fyv.
      {1, 0, BEAM_FRAME, 0.25f, 0.004f, 0.30f * 1.43f / 270},
      // Special grade one is grade one for beams.
      {5, 0, BEAM_FRAME, 0.25f, 0.004f, 0.30f * 1.43f / 270},
      // Grade 4 keeps the formula value; max(0.25 %, 0.55 ft/fy) at the end.
      {4, 0, BEAM_FRAME, 0.5176f, 0.0025f, 0.26f * 1.43f / 270},
      // Grade 2 at mid-span: max(0.25 %, 0.55 ft/fy) = 0.25 %.
      {2, 1, BEAM_FRAME, 0.5176f, 0.0025f, 0.28f * 1.43f / 270},
  };
  for (const Row& r : rows) {
    PJ_BEAM_2010 o;
    Setup(o, r.seismic, r.type);
    o.set_value(100e6f, 0, 0, 250, 500, r.span, 1.2f, 0);
    Near3(o.m_fXib, r.xib, "xi_b");
    Near3(o.RouMinOfPosition(), r.rhoMin, "rho_min");
    Near3(o.m_fRouSvMin, r.rhoSv, "rho_sv_min");
    Near3(o.alpha1, 1.0, "alpha1");
  }
  // rho_max = xi_b alpha1 fc / fy = 2.06 %.
  PJ_BEAM_2010 o;
  Setup(o);
  o.set_value(100e6f, 0, 0, 250, 500, 1, 1.2f, 0);
  Near3(o.m_fRouMax, 0.5176 * 14.3 / 360, "rho_max");
  EXPECT_FLOAT_EQ(o.m_fRouMaxEnd, 0.025f);
}

TEST_F(Beam2010Test, BadInputIsReportedAndReplaced) {
  PJ_BEAM_2010 o;
  o.Ini(999, 99, 98, 7, 0, 40, BEAM_ORDINARY, 0, 1);
  EXPECT_TRUE(Logged("配筋计算时混凝土强度等级错误!"));
  EXPECT_TRUE(Logged("配筋计算时纵筋钢筋强度等级错误!"));
  EXPECT_TRUE(Logged("配筋计算时箍筋钢筋强度等级错误!"));
  EXPECT_TRUE(Logged("配筋计算时 as 和 as' 错 !"));
  EXPECT_EQ(o.m_nSeismicGrade, 5);
  Near3(o.m_ffc, 14.3, "C30 fc");
  EXPECT_FLOAT_EQ(o.m_fas, 35);
  o.set_value(100e6f, 0, 0, 0, 500, 1, 1.2f, 0);
  EXPECT_TRUE(Logged("配筋计算时截面宽高错误 ！"));
  EXPECT_FLOAT_EQ(o.m_fB, 200);
  EXPECT_FLOAT_EQ(o.m_fH, 500);
}

// ---------------------------------------------------------------- bending

TEST_F(Beam2010Test, RectangularBendingCases) {
  struct Row {
    const char* what;
    float M;
    bool doubly;
    float As, As1;
    int bChaoJM, bGouZaoLa, bGouZaoYa;
    int con = 30;
    float b = 250, h = 500;
    int as = 40, as1 = 40;
  } rows[] = {
      // alpha_s 0.1983, xi 0.2232, As = 1020 mm2 (0.82 %).
      {"single", 150e6f, false, 1020.0f, 0, 0, 0, 0},
      // alpha_s tiny: As = rho_min b h = 250 mm2.
      {"single, minimum", 10e6f, false, 250.0f, 0, 0, 1, 0},
      // alpha_s 0.3966 > 0.3837: single bars are not enough, held at alpha_smax.
      {"single, over", 300e6f, false, 0.5176f * 14.3f * 250 * 460 / 360, 0, 1, 0, 0},
      // As' 64.6 raised to 0.2 % b h = 250; alpha_s 0.3466, xi 0.4461,
      // As = 2038 + 250.
      {"double", 300e6f, true, 2288.0f, 250.0f, 0, 0, 1},
      // As' 250, h0 460, a's 35: alpha_s 0.0816, x 39.2 < 2a's = 70, so As'
      // does not reach fy': M/(fy (h0 - a's)) = 653.6 (the sum with As' at
      // fy' would be 639.5, which does not hold M).
      {"double, x below 2a's", 100e6f, true, 653.6f, 250.0f, 0, 0, 1, 30, 250, 500, 40, 35},
      // x 66.7 < 70: the moment about As', 140e6 / (360 x 425) = 915.0.
      {"double, x just below 2a's", 140e6f, true, 915.0f, 250.0f, 0, 0, 1, 30, 250, 500, 40, 35},
      // alpha_s 0.1477, xi 0.1606, x 73.9 > 70: 733.7 + 250.
      {"double, x just above 2a's", 150e6f, true, 983.7f, 250.0f, 0, 0, 1, 30, 250, 500, 40, 35},
      // C25, 200 x 300, as = a's = 40, As' 120: x 59.3 < 80; the moment about
      // As', 42e6 / (360 x 220) = 530.3.
      {"double, small beam, x below 2a's", 42e6f, true, 530.3f, 120.0f, 0, 0, 1, 25, 200, 300, 40, 40},
  };
  for (const Row& r : rows) {
    PJ_BEAM_2010 o;
    o.Ini(r.con, 3, 1, 0, r.as, r.as1, BEAM_ORDINARY, 0, 1);
    o.set_value(r.M, 0, 0, r.b, r.h, 1, 1.2f, 0);
    if (r.doubly)
      o.Bent_SJ();
    else
      o.Bent_DJ();
    Near3(o.m_fAs, r.As, r.what);
    Near3(o.m_fAs1, r.As1, r.what);
    EXPECT_EQ(o.m_bMsg[0], r.bChaoJM) << r.what;
    EXPECT_EQ(o.m_bMsg[2], r.bGouZaoLa) << r.what;
    EXPECT_EQ(o.m_bMsg[3], r.bGouZaoYa) << r.what;
  }
}

TEST_F(Beam2010Test, BendingBookAndVariables) {
  G_vsNewJss.Enable();
  PJ_BEAM_2010 o;
  Setup(o);
  o.set_value(300e6f, 0, 0, 250, 500, 1, 1.2f, 0);
  o.Bent_DJ();
  // The failed single design stops its book after the warning.
  EXPECT_TRUE(BookHas("WAN", "(1)求相对界限受压区高度"));
  EXPECT_TRUE(BookHas("WAN", "单筋不够!须配双筋!"));
  EXPECT_FALSE(BookHas("WAN", "求受拉钢筋面积As"));
  EXPECT_FALSE(BookHas("WAN_PJLV", "配筋率验算"));
  EXPECT_EQ(o.vsWan["Wan.bChaoJM"].str(), "1");
  EXPECT_EQ(o.vsWan["Wan.RTF.Ksai"].str(), "ξ=x/h`0~=0.518 = ξ`b~=0.518");
  EXPECT_NE(std::string(o.m_szMsg[0]).find("单筋不够"), std::string::npos);

  G_vsNewJss.ClearEx();
  o.set_value(150e6f, 0, 0, 250, 500, 1, 1.2f, 0);
  o.Bent_DJ();
  EXPECT_TRUE(BookHas("WAN_PJLV", "配筋率满足要求"));
  EXPECT_EQ(o.vsWan["Wan.Ksai"].str(), "0.223");
  EXPECT_EQ(o.vsWan["Wan.bGouZaoYa"].str(), "1");
}

// A stored set of report variables keeps the order they were first given:
// the design with compression bars gives its five flags in its own order.
TEST_F(Beam2010Test, DoubleReinforcementFlagsInTheirOrder) {
  const char* order[] = {"Wan.bChaoJM", "Wan.bChaoJinLa", "Wan.bChaoJinYa", "Wan.bGouZaoLa", "Wan.bGouZaoYa",
                         "Wan.Ksai"};
  PJ_BEAM_2010 rect;
  Setup(rect);
  rect.set_value(300e6f, 0, 0, 250, 500, 1, 1.2f, 0);
  rect.Bent_SJ();
  PJ_BEAM_I_2010 tee;
  Setup(tee);
  tee.set_value(300e6f, 0, 0, 250, 500, 250, 0, 600, 100, 1, 1.2f, 0);
  tee.Bent_SJ();
  for (const CVarStore* vs : {&rect.vsWan, &tee.vsWan})
    for (size_t k = 1; k < std::size(order); ++k)
      EXPECT_LT(vs->Find(order[k - 1]), vs->Find(order[k])) << order[k - 1] << " before " << order[k];
}

TEST_F(Beam2010Test, NegligibleMomentChangesNothing) {
  PJ_BEAM_2010 o;
  Setup(o);
  o.set_value(0.05f, 0, 0, 250, 500, 1, 1.2f, 0);
  o.m_fAs = 123;
  o.Bent_DJ();
  o.Bent_SJ();
  EXPECT_FLOAT_EQ(o.m_fAs, 123);
}

// Grade-1 frame beam end: the search raises As' until As'/As reaches 0.5.
TEST_F(Beam2010Test, SeismicBeamEndAreaRatio) {
  for (int span : {0, 1}) {
    PJ_BEAM_2010 o;
    Setup(o, 1, BEAM_FRAME);
    o.set_value(200e6f, 0, 0, 250, 500, span, 1.2f, 0);
    o.Bent_SJ();
    if (span == 0) {
      EXPECT_GE(o.m_fAs1 / o.m_fAs, 0.5f);
      EXPECT_LT(o.m_fAs1 / o.m_fAs, 0.502f);
    } else {
      EXPECT_LT(o.m_fAs1 / o.m_fAs, 0.3f);  // no search at mid-span
    }
  }
  // Without minimum ratios As' starts at 0 and must still grow.
  PJ_BEAM_2010 o;
  Setup(o, 1, BEAM_FRAME, 0);
  o.set_value(120e6f, 0, 0, 250, 500, 0, 1.2f, 0);
  o.Bent_SJ();
  EXPECT_GE(o.m_fAs1 / o.m_fAs, 0.5f);
  EXPECT_FALSE(Logged("Can't Find value"));
}

// x below 2a's: the book takes moments about As', and the area-ratio search
// of a grade-1 beam end, which only adds compression bars, leaves As there
// (M/(fy (h0 - a's)) = 100e6 / (360 x 425) = 653.6; As' = 0.5 As).
TEST_F(Beam2010Test, CompressionBarsShortOfTwoAsAreNotCounted) {
  G_vsNewJss.Enable();
  for (int span : {1, 0}) {
    PJ_BEAM_2010 o;
    o.Ini(30, 3, 1, 1, 40, 35, BEAM_FRAME, 0, 1);
    o.set_value(100e6f, 0, 0, 250, 500, span, 1.2f, 0);
    o.Bent_SJ();
    Near3(o.m_fAs, 653.6, span ? "mid-span" : "beam end");
    Near3(o.m_fAs1, span ? 250.0 : 326.8, span ? "mid-span" : "beam end");
  }
  EXPECT_TRUE(BookHas("WAN", "对受压钢筋合力点取矩"));
  EXPECT_TRUE(BookHas("WAN", "=654*mm^2"));
  EXPECT_FALSE(Logged("Can't Find value"));
}

// Without minimum ratios a moment that needs no compression bars gets none,
// and with no As' there is nothing to take moments about, however shallow the
// zone: alpha_s = 50e6 / (14.3 x 250 x 460^2) = 0.0661, xi 0.0684 (x 31.5 <
// 2a's = 80), As = xi fc b h0 / fy = 312.6 (not 50e6 / (360 x 420) = 330.7).
TEST_F(Beam2010Test, NoCompressionBarsNoMomentsAboutThem) {
  G_vsNewJss.Enable();
  PJ_BEAM_2010 o;
  Setup(o, 0, BEAM_ORDINARY, 0);
  o.set_value(50e6f, 0, 0, 250, 500, 1, 1.2f, 0);
  o.Bent_SJ();
  EXPECT_EQ(o.m_fAs1, 0);
  Near3(o.m_fAs, 312.6, "As");
  EXPECT_FALSE(BookHas("WAN", "对受压钢筋合力点取矩"));
}

// Where As' at its minimum holds M alone (M 30 kN m, As' 250, Ms = 250 x 360
// x 420 = 37.8 kN m: alpha_s held at 0, x = 0 < 2a's) the sum As1 + As2 =
// 0 + 250 already holds M: the book and "Wan.RTF.As" show it, not the smaller
// 30e6 / (360 x 420) = 198 about As'. The tension minimum (250) gives the
// same bars either way.
TEST_F(Beam2010Test, CompressionBarsThatHoldTheMomentAloneKeepTheirSum) {
  G_vsNewJss.Enable();
  PJ_BEAM_2010 o;
  Setup(o);
  o.set_value(30e6f, 0, 0, 250, 500, 1, 1.2f, 0);
  o.Bent_SJ();
  Near3(o.m_fAs1, 250, "As' at the minimum");
  Near3(o.m_fAs, 250, "As");
  EXPECT_TRUE(BookHas("WAN", "As=A`s1~+A`s2~=0+250=250mm^2~"));
  EXPECT_FALSE(BookHas("WAN", "对受压钢筋合力点取矩"));
  EXPECT_EQ(o.vsWan["Wan.RTF.As"].str().rfind("As=250mm^2~", 0), 0u) << o.vsWan["Wan.RTF.As"].str();
}

// The same rule in a T section: 250 x 600, flange 600 x 100 (h0 560), M 120
// kN m with As' = 0.2 % b h = 300: Mr = 120 - 56.16 = 63.84 kN m within the
// flange, x = 13.4 < 2a's = 80: As = 120e6 / (360 x 520) = 641.0 (the sum
// 320.5 + 300 = 620.5 does not hold it).
TEST_F(Beam2010Test, FlangedCompressionBarsShortOfTwoAsAreNotCounted) {
  PJ_BEAM_I_2010 o;
  Setup(o);
  o.set_value(120e6f, 0, 0, 250, 600, 0, 0, 600, 100, 1, 1.2f, 0);
  o.Bent_SJ();
  Near3(o.m_fAs1, 300, "As' at the minimum");
  Near3(o.m_fAs, 641.0, "As about As'");
}

// A grade-1 beam end whose zone stays in a thick upper flange (bf' 400 x 300,
// xi_b h0 = 0.25 x 560 = 140 <= hf'), M 700 kN m: the area-ratio search ends
// on its passing bound As' (about 1906 mm2, x about 117 > 2a's) and keeps the
// tension bars of its last trial, a failing bisection point below it, as the
// rectangular design does. With the bars As(a) = xi C bf' h0 / fy + a of a
// trial a, those lie above As(As') and not above As(As' - 0.5).
TEST_F(Beam2010Test, FlangedBeamEndSearchKeepsItsLastTrial) {
  PJ_BEAM_I_2010 o;
  Setup(o, 1, BEAM_FRAME);
  o.set_value(700e6f, 0, 0, 250, 600, 0, 0, 400, 300, 0, 1.2f, 0);
  o.Bent_SJ();
  auto AsOf = [](double a) {
    const double C = 14.3, bf1 = 400, h0 = 560, fy = 360;
    const double alpha = (700e6 - a * fy * (h0 - 40)) / (C * bf1 * h0 * h0);
    return (1 - std::sqrt(1 - 2 * alpha)) * C * bf1 * h0 / fy + a;
  };
  const double a = o.m_fAs1;
  EXPECT_GT(o.m_fAs, AsOf(a) + 0.01);
  EXPECT_LE(o.m_fAs, AsOf(a - 0.5) + 0.01);
  EXPECT_GE(a / o.m_fAs, 0.5 - 1e-4);
  EXPECT_FALSE(Logged("Can't Find value"));
  EXPECT_EQ(o.nYaQu, 1);
}

// The re-design lines of the area-ratio search print fy' where they use it.
TEST_F(Beam2010Test, SeismicSearchBookUsesCompressionStrength) {
  G_vsNewJss.Enable();
  PJ_BEAM_2010 o;
  o.Ini(30, 5, 1, 1, 40, 40, BEAM_FRAME, 0, 1);  // HRB500: fy' below fy
  ASSERT_NE(o.fy_c, o.m_ffy);
  o.set_value(200e6f, 0, 0, 250, 500, 0, 1.2f, 0);
  o.Bent_SJ();
  ASSERT_TRUE(BookHas("WAN", "重新调整配筋如下"));
  char text[64];
  snprintf(text, sizeof text, "×%.2f×(%.0f-%.0f)", o.fy_c, o.m_fh0, o.m_fas1);
  int hits = 0;
  for (int i = 0; i < G_vsNewJss.GetEntryCount(); ++i)
    for (int k = 0; k < G_vsNewJss.GetEntry(i).GetCount(); ++k)
      if (G_vsNewJss.GetEntry(i).GetValueAt(k).str().find("M`s~=") != std::string::npos) {
        EXPECT_NE(G_vsNewJss.GetEntry(i).GetValueAt(k).str().find(text), std::string::npos);
        ++hits;
      }
  EXPECT_GE(hits, 2);
}

// ---------------------------------------------------------------- shear and torsion

TEST_F(Beam2010Test, ShearCases) {
  struct Row {
    const char* what;
    float V;
    int seismic, kz;
    float Av;
    int bChaoJM, bGouZao;
  } rows[] = {
      // (V - 0.7 ft b h0)/(fyv h0) = 0.683 mm2/mm.
      {"design", 200e3f, 0, 0, (200e3f - 0.7f * 1.43f * 250 * 460) / (270 * 460), 0, 0},
      // Below the concrete share: 0.24 ft/fyv b.
      {"minimum", 50e3f, 0, 0, 0.24f * 1.43f / 270 * 250, 0, 1},
      // Above 0.25 fc b h0 = 411 kN: section insufficient, stirrups still designed.
      {"section", 450e3f, 0, 0, (450e3f - 0.7f * 1.43f * 250 * 460) / (270 * 460), 1, 0},
      // Seismic: V 0.85 x 200 kN against 0.42 ft b h0.
      {"seismic", 200e3f, 2, 1, (0.85f * 200e3f - 0.42f * 1.43f * 250 * 460) / (270 * 460), 0, 0},
  };
  for (const Row& r : rows) {
    PJ_BEAM_2010 o;
    Setup(o, r.seismic, BEAM_ORDINARY);
    o.set_value(0, r.V, 0, 250, 500, 1, 1.2f, r.kz);
    o.m_fL0 = 6;
    o.Sheer();
    Near3(o.m_fAv, r.Av, r.what);
    EXPECT_EQ(o.m_bMsg[0], r.bChaoJM) << r.what;
    EXPECT_EQ(o.m_bMsg[2], r.bGouZao) << r.what;
  }
}

// A member without stirrups whose concrete cannot carry the shear is a
// finding the callers can see, not only a red text.
TEST_F(Beam2010Test, SlabShearBeyondConcreteIsFlagged) {
  PJ_BEAM_2010 o;
  Setup(o, 0, BEAM_SLAB);
  o.set_value(0, 100e3f, 0, 1000, 200, 1, 1.2f, 0);
  o.Sheer();
  // h0 160 counts as 800: Vc = 0.7 ft b h0 = 160.2 kN.
  Near3(o.Vc_kN, 0.7 * 1.43 * 1000 * 160 / 1000, "Vc");
  EXPECT_FALSE(o.if_CJCX());
  EXPECT_FLOAT_EQ(o.m_fAv, 0);
  o.set_value(0, 200e3f, 0, 1000, 200, 1, 1.2f, 0);
  o.Sheer();
  EXPECT_TRUE(o.if_CJCX());
  EXPECT_NE(o.vsJian["JianNiu.RTF.Av"].str().find("不满足"), std::string::npos);
}

TEST_F(Beam2010Test, ShearWithTorsionCases) {
  const float Wt = 250.0f * 250 * (3 * 500 - 250) / 6;  // 13.02e6 mm3
  const float Acor = 190.0f * 440, ucor = 2 * (190.0f + 440);
  const float root = 1.2f * std::sqrt(1.2f) * 270;
  struct Row {
    const char* what;
    float V, T;
    const char* type;
    float Avt, Ast, Asv;
  } rows[] = {
      // beta_t 1.089 held at 1.0.
      {"shear and torsion", 100e3f, 15e6f, "JN", (15e6f - 0.35f * 1.43f * Wt) / (root * Acor),
       270 * 1.2f * ucor * (15e6f - 0.35f * 1.43f * Wt) / (root * Acor) / 360,
       (100e3f - 0.5f * 0.7f * 1.43f * 250 * 460) / (270 * 460)},
      // Torque below 0.175 ft Wt = 3.26 kN m: nothing designed here.
      {"pure shear", 100e3f, 3e6f, "J", 0, 0, 0},
      // V = 0: T/(Vb) counts as 2, pure torsion; the torsion bars 324 mm2
      // are below 0.6 sqrt(2) ft/fy b h = 421 mm2.
      {"pure torsion", 0, 15e6f, "N", (15e6f - 0.35f * 1.43f * Wt) / (root * Acor),
       0.6f * std::sqrt(2.0f) * 1.43f / 360 * 250 * 500, 0},
  };
  for (const Row& r : rows) {
    PJ_BEAM_2010 o;
    Setup(o);
    o.set_value(0, r.V, r.T, 250, 500, 1, 1.2f, 0);
    o.Sheer_Twist();
    EXPECT_EQ(o.vsJian["JianNiu.strType"].str(), r.type) << r.what;
    Near3(o.m_fAst1, r.Avt, r.what);
    Near3(o.m_fAst, r.Ast, r.what);
    Near3(o.Asv, r.Asv, r.what);
  }
  PJ_BEAM_2010 o;
  Setup(o);
  o.set_value(0, 100e3f, 3e6f, 250, 500, 1, 1.2f, 0);
  o.Sheer_Twist();
  EXPECT_EQ(o.m_bMsg[3], 1);
  EXPECT_EQ(o.m_bMsg[4], 1);
  EXPECT_STREQ(o.m_szMsg[3], "");
  // rho_tl,min with V = 0: 0.6 sqrt(2) ft/fy = 0.337 %.
  o.set_value(0, 0, 15e6f, 250, 500, 1, 1.2f, 0);
  o.Sheer_Twist();
  Near3(o.m_fRouTlMin, 0.6 * std::sqrt(2.0) * 1.43 / 360, "rho_tl,min");
}

// ---------------------------------------------------------------- I and T beams

TEST_F(Beam2010Test, FlangedBendingCases) {
  struct Row {
    const char* what;
    float M, bf, hf, bf1, hf1;
    int yaqu;
    float As;
  } rows[] = {
      // T 250 x 500, bf' 600 x 100: zone within the flange, alpha_s 0.1652.
      {"T, flange", 300e6f, 250, 0, 600, 100, 1, 0},
      // Zone in the web: Mr = M - Mf' = 244.8e6, alpha_s 0.3236.
      {"T, web", 450e6f, 250, 0, 600, 100, 2, 0},
  };
  const float C = 14.3f;
  {
    const float a = 300e6f / (C * 600 * 460 * 460);
    rows[0].As = (1 - std::sqrt(1 - 2 * a)) * C * 600 * 460 / 360;
    const float Mf = C * 350 * 100 * (460 - 50);
    const float a2 = (450e6f - Mf) / (C * 250 * 460 * 460);
    rows[1].As = C * 350 * 100 / 360 + (1 - std::sqrt(1 - 2 * a2)) * C * 250 * 460 / 360;
  }
  for (const Row& r : rows) {
    PJ_BEAM_I_2010 o;
    Setup(o);
    o.set_value(r.M, 0, 0, 250, 500, r.bf, r.hf, r.bf1, r.hf1, 1, 1.2f, 0);
    o.Bent_DJ();
    EXPECT_EQ(o.nYaQu, r.yaqu) << r.what;
    Near3(o.m_fAs, r.As, r.what);
    EXPECT_EQ(o.vsWan["Wan.Area"].str(), "125000") << r.what;
  }
}

// The lower-flange depth solves the flange equation (substituted back).
TEST_F(Beam2010Test, LowerFlangeDepth) {
  PJ_BEAM_I_2010 o;
  Setup(o);
  o.set_value(1e6f, 0, 0, 200, 800, 400, 150, 200, 0, 1, 1.2f, 0);
  const float Mr = 832.975e6f;
  const float x = SolveXLowerFlange(o, Mr);
  Near3(x, 700, "x");
  o.set_value(1e6f, 0, 0, 200, 800, 400, 150, 200, 0, 1, 1.2f, 0);
  ClearMessageLog();
  SolveXLowerFlange(o, 1e12f);
  EXPECT_TRUE(Logged("受压区进入下翼缘后,方程无解!"));

  // A design whose zone reaches a lower flange that cannot hold it says so
  // once.
  o.set_value(1e12f, 0, 0, 200, 800, 400, 500, 200, 0, 1, 1.2f, 0);
  ClearMessageLog();
  o.Bent_DJ();
  int said = 0;
  for (const JsMessage& m : MessageLog()) said += m.text.str().find("受压区进入下翼缘后,方程无解!") != std::string::npos;
  EXPECT_EQ(said, 1);
  EXPECT_EQ(o.nYaQu, 3);
}

// I section: web 200 x 500, upper flange 400 x 100, lower flange 600 x 280,
// as 40 (h0 460). xi_b h0 = 0.5176 x 460 = 238.1 reaches 18.1 mm into the
// lower flange, so the bars that balance that zone are 14.3 (200 x 100 +
// 200 x 238.1 + 400 x 18.1) / 360 = 2974 mm2, not the 2686 of the web and
// upper flange alone.
TEST_F(Beam2010Test, TheLowerFlangeCountsInTheBalancedArea) {
  // Check, As 2900: the zone ends at z = 235.0 < 238.1, so not
  // over-reinforced; Mu = lower flange 15.0 x (240 - 7.5) x 14.3 x 600 + web
  // 350 x 220 x 14.3 x 200 + upper overhang 410 x 200 x 14.3 x 100 = 367.4
  // kN m (capping at 2686 would say "超筋" and give 349.8).
  LCHZLJS_2010 c;
  LCZL_STRUCT rec;
  rec.nJieMian = 3;
  rec.b = 200;
  rec.h = 500;
  rec.bfShang = 400;
  rec.hfShang = 100;
  rec.bfXia = 600;
  rec.hfXia = 280;
  rec.nConcrete = 30;
  rec.as = rec.as1 = 40;
  rec.nBarGrade = 3;
  rec.nStirrupGrade = 1;
  rec.nGuJinJianJu = 200;
  rec.As = 2900;
  rec.As1 = 0;
  rec.AsvSet = 100.6f;
  c.Ini(&rec);
  c.Bent_Gzx();
  EXPECT_EQ(c.m_bLcMsg[2], 0);
  Near3(c.m_fM, 367.4e6, "check");

  // Design, M 360 kN m: the zone x = 231.2 (solving Mf' + C b x (h0 - x/2) +
  // C (bf - b) e (hf - as - e/2) = M, e = x - 220) needs As = 2809, within
  // the balanced area.
  PJ_BEAM_I_2010 o;
  Setup(o);
  o.set_value(360e6f, 0, 0, 200, 500, 600, 280, 400, 100, 1, 1.2f, 0);
  o.Bent_DJ();
  EXPECT_EQ(o.nYaQu, 3);
  Near3(o.m_fAs, 2809.1, "design");
  EXPECT_EQ(o.m_bMsg[1], 0) << "over-reinforced";
}

// A grade-1 beam end without minimum ratios: the web-case search starts at
// As' = 0 and must end, with the ratio met.
TEST_F(Beam2010Test, FlangedSeismicSearchEnds) {
  PJ_BEAM_I_2010 o;
  Setup(o, 1, BEAM_FRAME, 0);
  o.set_value(400e6f, 0, 0, 250, 600, 250, 0, 500, 100, 0, 1.2f, 0);
  o.Bent_SJ();
  EXPECT_GE(o.m_fAs1 / o.m_fAs, 0.5f);
  EXPECT_FALSE(Logged("Can't Find value"));
}

// Compression bars above the need (the minimum at mid-span, the area ratio
// at a grade-1 beam end) lift the zone of a web-case T section back into its
// upper flange: the design must then balance M as a rectangle bf' wide,
// C bf' x (h0 - x/2) + fy' As' (h0 - a's) = M with C bf' x = fy As - fy' As'.
TEST_F(Beam2010Test, FlangedCompressionBarsLiftZoneIntoFlange) {
  struct Row {
    const char* what;
    int seismic, span;
    float M, hf1;
  } rows[] = {
      // xi_b h0 = 0.518 x 560 = 290 > hf' 280; Mmax = Mf' + alpha_sb C b h0^2
      // = 850.6 kN m, the needed As' (50 mm2) is below the minimum 300 mm2.
      {"mid-span, minimum As'", 0, 1, 860e6f, 280},
      // xi_b = 0.25: 140 mm > hf' 100, Mmax = 427.5 kN m; As'/As >= 0.5 needs
      // As' near 1330 mm2, where x is about 66 mm < 2a's: the bars then hold M
      // about As', fy As (h0 - a's) = M.
      {"grade-1 beam end, area ratio", 1, 0, 500e6f, 100},
  };
  const float C = 14.3f, fy = 360, h0 = 560, as1 = 40;
  for (const Row& r : rows) {
    PJ_BEAM_I_2010 o;
    Setup(o, r.seismic, BEAM_FRAME);
    o.set_value(r.M, 0, 0, 250, 600, 250, 0, 500, r.hf1, r.span, 1.2f, 0);
    o.Bent_SJ();
    const float x = (fy * o.m_fAs - fy * o.m_fAs1) / (C * 500);
    EXPECT_EQ(o.nYaQu, 1) << r.what;
    EXPECT_LE(x, r.hf1) << r.what;
    if (x >= 2 * as1)
      Near3(C * 500 * x * (h0 - x / 2) + fy * o.m_fAs1 * (h0 - as1), r.M, r.what);
    else
      Near3(fy * o.m_fAs * (h0 - as1), r.M, r.what);
    if (r.span == 0) {
      EXPECT_GE(o.m_fAs1 / o.m_fAs, 0.5f - 1e-3f) << r.what;
    }
  }
}

TEST_F(Beam2010Test, FlangedShearWithTorsion) {
  // b 200, h 800, lower 400 x 150, upper 600 x 120: Wt1 2.25e6, Wtw 14.67e6,
  // Wt3 2.88e6 (the flanges within six thicknesses).
  PJ_BEAM_I_2010 o;
  Setup(o);
  o.set_value(0, 200e3f, 20e6f, 200, 800, 400, 150, 600, 120, 1, 1.2f, 0);
  o.Sheer_Twist();
  Near3(std::stof(o.vsJian["JianNiu.Wt1"].str()), 2.25e6, "Wt1");
  Near3(std::stof(o.vsJian["JianNiu.Wt2"].str()), 200.0 * 200 * (2400 - 200) / 6, "Wtw");
  Near3(std::stof(o.vsJian["JianNiu.Wt3"].str()), 2.88e6, "Wt3");
  EXPECT_GT(o.Avt2, 0);
  EXPECT_NEAR(o.m_fAst, o.Ast1 + o.Ast2 + o.Ast3, 1e-3);
  // The method is chosen, and stated, on the whole section's Wt = 19.80e6:
  // V/(b h0) + T/Wt = 1.316 + 1.010, V above 0.35 ft b h0 = 76.08 kN.
  EXPECT_EQ(o.vsJian["JianNiu.RTF.PanDuan"].str(),
            "V/(bh`0~)+T/W`t~=2.33(N/mm^2~) > 0.7f`t~=1.00(N/mm^2~) 且 V=200.00kN > 0.35f`t~bh`0~=76.08kN");
  EXPECT_EQ(o.vsJian["JianNiu.strType"].str(), "JN");
  // The torsion-bar summaries keep their own formats in the store.
  EXPECT_EQ(o.vsJian.GetFormat("JianNiu.RTF.Ast2").str(),
            o.bGouZaoNiu[1] ? "Ast2=%.2fmm^2~  ρ`tl~=%.2f%% < ρ`tlmin~=%.2f%% 按构造配筋Ast2=%.0fmm^2~"
                            : "Ast2=%.2fmm^2~  ρ`tlmin~=%.2f%% < ρ`tl~=%.2f%%");

  // A tension flange as wide as its stirrup core (bf - b = 2(as - 10)) has no
  // core: it carries no torsion bars of its own and nothing becomes NaN; a
  // flange ten thicknesses wide is designed six thicknesses wide.
  PJ_BEAM_I_2010 e;
  Setup(e);
  e.set_value(0, 200e3f, 20e6f, 200, 800, 260, 150, 200 + 10 * 120, 120, 1, 1.2f, 0);
  e.Sheer_Twist();
  for (float v : {e.Ast1, e.Ast2, e.Ast3, e.Avt1, e.Avt2, e.Avt3, e.Asv}) EXPECT_TRUE(std::isfinite(v));
  EXPECT_FLOAT_EQ(e.bfShang, 200 + 6 * 120);

  // Torque below 0.175 ft Wt: six minimum flags, empty texts, no results.
  PJ_BEAM_I_2010 m;
  Setup(m);
  m.set_value(0, 200e3f, 1e5f, 200, 800, 400, 150, 600, 120, 1, 1.2f, 0);
  m.Sheer_Twist();
  EXPECT_EQ(m.vsJian["JianNiu.RTF.PanDuan"].str(), "T=0.10kN.m < 0.175f`t~W`t~=4.95kN.m  按纯剪计算");
  EXPECT_TRUE(m.m_bMsg[2] && m.m_bMsg[4]);
  for (int f : m.bGouZaoNiu) EXPECT_EQ(f, 1);
  EXPECT_FLOAT_EQ(m.m_fAst, 0);
}

// ---------------------------------------------------------------- load-capacity check

TEST_F(Beam2010Test, CapacityCheckCases) {
  struct Row {
    const char* what;
    int kind, bf1, hf1;
    float As, As1, Asv;
    int s;
    float Mu, Vu;
    int under;
  } rows[] = {
      // x = 102.7: Mu = (h0 - x/2) As fy = 150 kN m (the design case read back);
      // Vu = 0.7 ft b h0 + fyv Asv h0/s with 2-leg 8 mm at 200 = 177.6 kN.
      {"rectangle", 1, 0, 0, 1020, 0, 100.6f, 200, 150.0e6f, 177.6e3f, 0},
      // No bars: 0.55 gamma ft W, gamma = (0.7 + 120/500) 1.55.
      {"plain", 1, 0, 0, 0, 0, 100.6f, 200, (0.7f + 0.24f) * 1.55f * 0.55f * 1.43f * 250 * 500 * 500 / 6, 177.6e3f, 1},
      // T with bf' 600 x 100: x0 = 62.9 < hf', Mu = (h0 - x0/2) As fy.
      {"T", 2, 600, 100, 1500, 0, 100.6f, 200, (460 - 1500 * 360 / (14.3f * 600) / 2) * 1500 * 360, 177.6e3f, 0},
  };
  for (const Row& r : rows) {
    LCHZLJS_2010 o;
    LCZL_STRUCT rec;
    rec.nJieMian = r.kind;
    rec.b = 250;
    rec.h = 500;
    rec.bfShang = r.bf1;
    rec.hfShang = r.hf1;
    rec.nConcrete = 30;
    rec.as = rec.as1 = 40;
    rec.nBarGrade = 3;
    rec.nStirrupGrade = 1;
    rec.nGuJinJianJu = r.s;
    rec.As = r.As;
    rec.As1 = r.As1;
    rec.AsvSet = r.Asv;
    o.Ini(&rec);
    if (r.kind == 1)
      o.Bent_Jx();
    else
      o.Bent_Gzx();
    Near3(o.m_fM, r.Mu, r.what);
    EXPECT_EQ(o.m_bLcMsg[1], r.under) << r.what;
    o.Shear_Jx();
    Near3(o.m_fV, r.Vu, r.what);
  }
}

TEST_F(Beam2010Test, CapacityCheckLimitsAndRecord) {
  LCZL_STRUCT rec;
  rec.nJieMian = 1;
  rec.b = 250;
  rec.h = 500;
  rec.bfShang = 900;  // ignored for a rectangle
  rec.nConcrete = 30;
  rec.as = rec.as1 = 40;
  rec.nBarGrade = 3;
  rec.nStirrupGrade = 1;
  rec.nGuJinJianJu = 100;
  rec.As = 1000;
  rec.As1 = 400;
  rec.AsvSet = 2000;
  rec.nSeismicGrade = 1;
  rec.bSpan = 0;
  LCHZLJS_2010 o;
  o.Ini(&rec);
  EXPECT_FLOAT_EQ(o.bfShang, 250);
  // Grade-1 beam end, As' = 0.4 As: As counts as As'/0.5.
  EXPECT_FLOAT_EQ(o.m_fAs, 800);
  EXPECT_TRUE(Logged("受压与受拉纵筋面积比超限"));
  EXPECT_FLOAT_EQ(o.m_fXib, 0.25f);
  // Very many stirrups: Vu is the section limit 0.25 fc b h0.
  o.Shear_Jx();
  Near3(o.m_fV, 0.25 * 14.3 * 250 * 460, "Vu limit");

  rec.bSpan = 1;
  LCHZLJS_2010 mid;
  mid.Ini(&rec);
  EXPECT_FLOAT_EQ(mid.m_fAs, 1000);

  // A stirrup set without a spacing is reported and counts for nothing.
  rec.nGuJinJianJu = 0;
  rec.nSeismicGrade = 0;
  LCHZLJS_2010 z;
  z.Ini(&rec);
  z.Shear_Jx();
  EXPECT_TRUE(std::isfinite(z.m_fV));
  Near3(z.m_fV, 0.7 * 1.43 * 250 * 460, "concrete only");
}

// The plain-concrete moment takes h within 400 ... 1600 in its height factor;
// the shear section limit is 0.25 up to hw/b = 4 and 0.20 from 6, linear in
// between (C30 fc 14.3, ft 1.43; very many stirrups so that Vu is the limit).
TEST_F(Beam2010Test, CapacityCheckHeightFactorAndShearLimit) {
  struct Row {
    int b, h;
    float As, Mu, Vu;
  } rows[] = {
      // h 300 counts as 400: (0.7 + 0.3) 1.55 x 0.55 ft b h^2/6; h0 260, hw/b 1.04.
      {250, 300, 0, 1.0f * 1.55f * 0.55f * 1.43f * 250 * 300 * 300 / 6, 0.25f * 14.3f * 250 * 260},
      // h 2000 counts as 1600: (0.7 + 0.075) 1.55; h0 1960, hw/b 4.9: 0.25 - 0.9 x 0.025.
      {400, 2000, 0, 0.775f * 1.55f * 0.55f * 1.43f * 400 * 2000 * 2000 / 6, 0.2275f * 14.3f * 400 * 1960},
      // hw/b = 760/100 = 7.6 > 6: 0.20.
      {100, 800, 0, 0.85f * 1.55f * 0.55f * 1.43f * 100 * 800 * 800 / 6, 0.20f * 14.3f * 100 * 760},
  };
  for (const Row& r : rows) {
    LCZL_STRUCT rec;
    rec.nJieMian = 1;
    rec.b = r.b;
    rec.h = r.h;
    rec.nConcrete = 30;
    rec.as = rec.as1 = 40;
    rec.nBarGrade = 3;
    rec.nStirrupGrade = 1;
    rec.nGuJinJianJu = 100;
    rec.As = r.As;
    rec.AsvSet = 5000;
    LCHZLJS_2010 o;
    o.Ini(&rec);
    o.Bent_Jx();
    const std::string what = std::to_string(r.b) + " x " + std::to_string(r.h);
    Near3(o.m_fM, r.Mu, (what + " Mu").c_str());
    EXPECT_EQ(o.m_bLcMsg[1], 1) << what;
    EXPECT_STREQ(o.m_szLcMsg[1], "无抗拉纵筋，按素砼抗弯计算\n") << what;
    o.Shear_Jx();
    Near3(o.m_fV, r.Vu, (what + " Vu").c_str());
  }
}

// A negative cover is told and replaced by 30 mm, and the depth follows the
// cover that is used (500 - 30, not 500 + 10 with the bars outside the
// section). A capped tension area serves the capacity only: the same check
// run again finds the same over-reinforcement and the same Mu.
TEST_F(Beam2010Test, CapacityCheckCoverAndRepeatedCheck) {
  LCZL_STRUCT rec;
  rec.nJieMian = 1;
  rec.b = 250;
  rec.h = 500;
  rec.nConcrete = 30;
  rec.as = -10;
  rec.as1 = 40;
  rec.nBarGrade = 3;
  rec.nStirrupGrade = 1;
  rec.nGuJinJianJu = 200;
  rec.As = 1020;
  LCHZLJS_2010 c;
  c.Ini(&rec);
  EXPECT_TRUE(Logged("承载力计算时as,as'错误 !"));
  EXPECT_FLOAT_EQ(c.m_fas, 30);
  EXPECT_FLOAT_EQ(c.m_fh0, 470);
  c.Bent_Jx();
  // x = 1020 x 360/(14.3 x 250) = 102.7: Mu = 1020 x 360 x (470 - 51.4).
  Near3(c.m_fM, 1020 * 360 * (470 - 102.7 / 2), "Mu with h0 470");

  // 3500 mm2 in 250 x 500 (h0 460): 3.04 % > rho_max 2.06 %, capped at
  // rho_max b h0 = 2369 mm2, Mu = alpha_sb fc b h0^2 (x = xi_b h0).
  rec.as = 40;
  rec.As = 3500;
  LCHZLJS_2010 o;
  o.Ini(&rec);
  const float xib = o.m_fXib;
  const double Mb = xib * (1 - 0.5 * xib) * 14.3 * 250 * 460 * 460;
  for (int run = 0; run < 2; ++run) {
    o.Bent_Jx();
    EXPECT_EQ(o.m_bLcMsg[2], 1) << run;
    Near3(o.m_fM, Mb, run ? "second check" : "first check");
    EXPECT_FLOAT_EQ(o.m_fAs, 3500) << run;
  }
}

// ---------------------------------------------------------------- front ends

TEST_F(Beam2010Test, FrontEndsDesignIn2010) {
  PJ_BEAM beam;
  beam.Ini(30, 3, 1, 0, 40, 40, BEAM_ORDINARY, 0, 1);
  beam.set_value(150e6f, 200e3f, 0, 250, 500, 1, 1.2f, 0, 0, 6);
  beam.Bent_DJ();
  Near3(beam.m_fAs, 1020, "front end As");
  Near3(beam.m_fAlpha1, 1.0, "alpha1 copied");
  beam.Sheer();
  Near3(beam.m_fAv, (200e3f - 0.7f * 1.43f * 250 * 460) / (270 * 460), "front end Asv/s");
  PJ_BEAM copy(beam);  // owns its own object
  copy.Bent_DJ();
  Near3(copy.m_fAs, 1020, "copy");

  PJ_BEAM_I tbeam;
  tbeam.Ini(30, 3, 1, 0, 40, 40, BEAM_ORDINARY, 0, 1);
  tbeam.set_value(300e6f, 0, 0, 250, 500, 250, 0, 600, 100, 1, 1.2f, 0, 0, 6);
  tbeam.Bent_DJ();
  EXPECT_EQ(tbeam.nYaQu, 1);
  EXPECT_GT(tbeam.m_fAs, 1900);

  LCHZLJS check;
  LCZL_STRUCT rec;
  rec.nJieMian = 1;
  rec.b = 250;
  rec.h = 500;
  rec.nConcrete = 30;
  rec.as = rec.as1 = 40;
  rec.nBarGrade = 3;
  rec.nStirrupGrade = 1;
  rec.nGuJinJianJu = 200;
  rec.As = 1020;
  rec.AsvSet = 100.6f;
  check.Ini(&rec);
  check.Bent_Jx();
  Near3(check.m_fM, 150e6, "front end Mu");
  check.Shear_Jx();
  Near3(check.m_fV, 177.6e3, "front end Vu");
  EXPECT_TRUE(boxes_.empty()) << boxes_.front();
}

}  // namespace
