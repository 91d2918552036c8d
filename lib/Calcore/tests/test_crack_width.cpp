// Crack widths by code edition, through the front end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "calcore/JssItem.h"
#include "calcore/LieFen.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "mfc/msgbox.h"
#include "suite/recording_rtf.h"

namespace {

// Sets the edition for one test and records every message box.
class Edition {
 public:
  explicit Edition(int edition) : m_old(G_guifan) {
    G_guifan = edition;
    m_prev = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
      boxes.push_back(text.str());
      return IDOK;
    });
    ClearMessageLog();
  }
  ~Edition() {
    G_guifan = m_old;
    SetMessageBoxHandler(m_prev);
  }
  std::vector<std::string> boxes;

 private:
  int m_old;
  MessageBoxHandler m_prev;
};

bool LogHas(const char* text) {
  for (const JsMessage& m : MessageLog())
    if (m.text.str().find(text) != std::string::npos) return true;
  return false;
}

// A rectangle 200 x 500, as 35, 3 bars of 20 (942 mm2), cover 25, C25, Es 2e5,
// under a flexural moment of 80 kN*m.
cross_lf S1(float nu) {
  cross_lf s;
  s.type = 1;
  s.h = 500;
  s.b = 200;
  s.a_s = 35;
  s.a_s_c = 35;
  s.As = 942;
  s.c = 25;
  s.d = 20;
  s.ftk = 1.78f;
  s.Es = 2e5f;
  s.fyk = 335;
  s.nu = nu;
  return s;
}
constexpr float kM = 80e6f;

void ExpectNear3(float actual, float expected) { EXPECT_NEAR(actual, expected, std::fabs(expected) * 0.002 + 1e-6); }

}  // namespace

// The flexural width of S1 by every edition: each row is the edition's width
// formula with the case's numbers worked by hand.
TEST(CrackWidth, EditionTableForTheFlexuralCase) {
  struct Row {
    int edition, barKind, option;
    float nu, w, rouTe, psi;
    const char* source;
  };
  const Row rows[] = {
      {89, 0, 1, 0.7f, 0.216f, 0.01884f, 0.8075f, "2.1 psi s/Es (2.7c + 0.1d/rte) nu"},
      {96, 0, 1, 1.0f, 0.165f, 0.06729f, 0.0f, "1.0 nu 1.5 s/Es (3c + 0.1d/rte), Ate 2 as b"},
      {96, 0, 0, 1.0f, 0.176f, 0.06729f, 0.0f, "the same with the factor 1.6"},
      {2002, 0, 1, 1.0f, 0.236f, 0.01884f, 0.8075f, "2.1 psi s/Es (1.9c + 0.08 deq/rte)"},
      {2008, 0, 1, 1.0f, 0.167f, 0.06729f, 0.0f, "2.1 s/Es (30 + c + 0.07d/rte)"},
      {2010, 0, 1, 1.0f, 0.213f, 0.01884f, 0.8075f, "1.9 psi s (1.9c + 0.08 deq/rte)/Es"},
      {2002, 138, 1, 0.7f, 0.165f, 0.01884f, 0.8075f, "1.8 psi s/Es (1.5c + 0.11d/rte)(1 + a1) nu"},
      {2010, 138, 1, 0.7f, 0.165f, 0.01884f, 0.8075f, "the same under 2010"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.edition) + " kind " + std::to_string(r.barKind) + ": " + r.source);
    Edition ed(r.edition);
    CJsLieFen lf;
    lf.m_nBarKind = r.barKind;
    lf.set_value(r.option);
    cross_lf s = S1(r.nu);
    float w = lf.CalLieFeng(0, kM, 3, &s);
    ExpectNear3(w, r.w);
    EXPECT_FLOAT_EQ(lf.m_fWmax, w);
    ExpectNear3(lf.m_fStress, 209.93f);
    ExpectNear3(lf.m_fRouTe, r.rouTe);
    ExpectNear3(lf.m_fPsi, r.psi);
    EXPECT_EQ(lf.m_bOverStress, 0);
    EXPECT_TRUE(ed.boxes.empty());
  }
}

TEST(CrackWidth, HydraulicOptionFactorIsSixteenFifteenths) {
  Edition ed(96);
  CJsLieFen lf;
  cross_lf s = S1(1.0f);
  // Before any set_value the option is the one every caller sets (1).
  EXPECT_EQ(lf.m_nOption, 1);
  const float wFirst = lf.CalLieFeng(0, kM, 3, &s);
  lf.set_value(1);
  EXPECT_EQ(lf.m_nOption, 1);
  float w15 = lf.CalLieFeng(0, kM, 3, &s);
  EXPECT_FLOAT_EQ(wFirst, w15);
  lf.set_value(0);
  EXPECT_EQ(lf.m_nOption, 0);
  float w16 = lf.CalLieFeng(0, kM, 3, &s);
  EXPECT_NEAR(w16 / w15, 16.0f / 15.0f, 1e-5);
}

// The cover enters within the edition's bounds: [20, 65] for 2002 and 2010
// (and 1996), at most 65 for 2008, at least 20 for 1989, as it is for kind 138.
TEST(CrackWidth, CoverLimitsByEdition) {
  struct Row {
    int edition, barKind;
    bool lowClamped, highClamped;
  };
  const Row rows[] = {{89, 0, true, false},   {96, 0, true, true},     {2002, 0, true, true},
                      {2008, 0, false, true}, {2010, 0, true, true},   {2002, 138, false, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.edition) + "/" + std::to_string(r.barKind));
    Edition ed(r.edition);
    CJsLieFen lf;
    lf.m_nBarKind = r.barKind;
    auto width = [&](float c) {
      cross_lf s = S1(1.0f);
      s.c = c;
      return lf.CalLieFeng(0, kM, 3, &s);
    };
    EXPECT_EQ(width(10) == width(20), r.lowClamped);
    EXPECT_EQ(width(80) == width(65), r.highClamped);
  }
}

// Few bars: rho_te is raised to 0.01 (0.03 by the hydraulic codes) and is left
// as it is for kind 138.
TEST(CrackWidth, RhoTeFloors) {
  struct Row {
    int edition, barKind;
    float rouTe;
  };
  const Row rows[] = {{89, 0, 0.01f},   {2002, 0, 0.01f},  {2010, 0, 0.01f},
                      {96, 0, 0.03f},   {2008, 0, 0.03f},  {2002, 138, 200.0f / 50000}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.edition);
    Edition ed(r.edition);
    CJsLieFen lf;
    lf.m_nBarKind = r.barKind;
    lf.set_value(1);
    cross_lf s = S1(1.0f);
    s.As = 200;
    lf.CalLieFeng(0, 20e6f, 3, &s);
    ExpectNear3(lf.m_fRouTe, r.rouTe);
  }
}

TEST(CrackWidth, PsiLimitsAndRepeatedLoads) {
  struct Row {
    int edition, barKind;
    float low;
  };
  const Row rows[] = {{89, 0, 0.4f}, {2002, 0, 0.2f}, {2010, 0, 0.2f}, {2010, 138, 0.4f}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.edition);
    Edition ed(r.edition);
    CJsLieFen lf;
    lf.m_nBarKind = r.barKind;
    cross_lf s = S1(1.0f);
    lf.CalLieFeng(0, 10e6f, 3, &s);  // a low stress: the formula gives psi < 0
    EXPECT_FLOAT_EQ(lf.m_fPsi, r.low);
    s.ftk = 0;  // no concrete in tension: the formula gives 1.1
    lf.CalLieFeng(0, kM, 3, &s);
    EXPECT_FLOAT_EQ(lf.m_fPsi, 1.0f);
  }
  for (int edition : {2002, 2010}) {
    Edition ed(edition);
    CJsLieFen lf;
    cross_lf s = S1(1.0f);
    s.repeated = 1;
    lf.CalLieFeng(0, 10e6f, 3, &s);
    EXPECT_FLOAT_EQ(lf.m_fPsi, 1.0f);
  }
}

TEST(CrackWidth, CraneAndMeshFactors) {
  for (int edition : {89, 96, 2002, 2008, 2010}) {
    SCOPED_TRACE(edition);
    Edition ed(edition);
    CJsLieFen lf;
    lf.set_value(1);
    cross_lf s = S1(1.0f);
    const float w = lf.CalLieFeng(0, kM, 3, &s);
    s.crane = 1;
    EXPECT_NEAR(lf.CalLieFeng(0, kM, 3, &s), 0.85f * w, 1e-6);
    s.crane = 0;
    s.mesh = 1;  // read by the 2010 code only
    EXPECT_NEAR(lf.CalLieFeng(0, kM, 3, &s), edition == 2010 ? 0.7f * w : w, 1e-6);
    s.crane = 1;
    EXPECT_NEAR(lf.CalLieFeng(0, kM, 3, &s), edition == 2010 ? 0.595f * w : 0.85f * w, 1e-6);
  }
}

// Eccentric compression with e0/h0 <= 0.55 (N 500 kN, M 100 kN*m: 200/465):
// the 2002, 2010 and 2008 codes skip the check; 1989 and 1996 report and go on.
TEST(CrackWidth, SmallEccentricityCompression) {
  struct Row {
    int edition;
    bool computed;
  };
  for (const Row& r : {Row{89, true}, Row{96, true}, Row{2002, false}, Row{2008, false}, Row{2010, false}}) {
    SCOPED_TRACE(r.edition);
    Edition ed(r.edition);
    CJsLieFen lf;
    lf.set_value(1);
    cross_lf s = S1(1.0f);
    s.l0 = 4000;
    lf.m_fStress = 99;
    float w = lf.CalLieFeng(500e3f, 100e6f, 4, &s);
    if (r.computed) {
      EXPECT_GT(w, 0);
      EXPECT_TRUE(LogHas("偏压计算时 e0/h0 <= 0.55"));
    } else {
      EXPECT_EQ(w, 0);
      EXPECT_EQ(lf.m_fStress, 0);
    }
  }
}

// 300 x 500, as 40, l0 4000 (eta 1), N 500 kN, M 200 kN*m, As 1520:
// e = 400 + 210 = 610, z = 368.8, sigma = N/(As z/(e - z)) = 215.1.
TEST(CrackWidth, EccentricCompressionSteelStress) {
  for (int edition : {89, 2002, 2010, 96, 2008}) {
    SCOPED_TRACE(edition);
    Edition ed(edition);
    CJsLieFen lf;
    cross_lf s = S1(1.0f);
    s.b = 300;
    s.a_s = s.a_s_c = 40;
    s.As = 1520;
    s.l0 = 4000;
    lf.CalLieFeng(500e3f, 200e6f, 4, &s);
    ExpectNear3(lf.m_fStress, 215.1f);
  }
}

// Axial tension of 400 x 600 (as 40) by the hydraulic codes: the bar-line
// length is 1680 and Ate = 134400, below the gross area.
TEST(CrackWidth, HydraulicAxialTensionArea) {
  Edition ed(2008);
  CJsLieFen lf;
  cross_lf s = S1(1.0f);
  s.b = 400;
  s.h = 600;
  s.a_s = s.a_s_c = 40;
  s.As = 5000;
  lf.CalLieFeng(1000e3f, 0, 1, &s);
  ExpectNear3(lf.m_fRouTe, 5000.0f / 134400);
  ExpectNear3(lf.m_fStress, 200.0f);
}

TEST(CrackWidth, HydraulicEccentricTensionSwitchesAtTheBars) {
  Edition ed(2008);
  CJsLieFen lf;
  cross_lf s = S1(1.0f);
  const float N = 300e3f, h0 = 465;
  // e0 = h/2 - as = 215: both formulas give N/As.
  lf.CalLieFeng(N, N * 215, 2, &s);
  ExpectNear3(lf.m_fStress, N / 942);
  lf.CalLieFeng(N, N * 100, 2, &s);
  ExpectNear3(lf.m_fStress, N / 942 * (1 - 1.1f * 115 / h0));
  lf.CalLieFeng(N, N * 300, 2, &s);
  ExpectNear3(lf.m_fStress, N / 942 * (1 + 1.1f * 85 / h0));
}

TEST(CrackWidth, BarKind138Factors) {
  Edition ed(2002);
  CJsLieFen_gps gps;
  cross_lf s = S1(0.7f);
  const float h0 = 465;
  gps.Cal(200e3f, 200e3f * h0 / 2, 2, &s);
  EXPECT_NEAR(gps.m_fAlpha1, 0.14f, 1e-5);
  EXPECT_NEAR(gps.m_fBeta, 1.7f, 1e-5);
  gps.Cal(0, 0.5f, 3, &s);  // rejected: the factors stay
  EXPECT_NEAR(gps.m_fBeta, 1.7f, 1e-5);
  gps.Cal(0, kM, 3, &s);
  EXPECT_EQ(gps.m_fAlpha1, 0);
  EXPECT_EQ(gps.m_fBeta, 1.0f);
}

// The 2010 factor alpha_cr: prestressed sections take 2.2 in tension and 1.5
// in flexure instead of 2.7 and 1.9 (with no prestressing force the stresses match).
TEST(CrackWidth, PrestressedMemberFactor) {
  Edition ed(2010);
  CJsLieFen lf;
  cross_lf s = S1(1.0f);
  const float wTension = lf.CalLieFeng(300e3f, 0, 1, &s);
  const float wFlexure = lf.CalLieFeng(0, kM, 3, &s);
  s.prestress = 1;
  s.Np0 = 0;
  EXPECT_NEAR(lf.CalLieFeng(300e3f, 0, 1, &s) / wTension, 2.2f / 2.7f, 1e-4);
  s.Np0 = 1;  // a lever arm needs a force; a 1 N force moves nothing visible
  EXPECT_NEAR(lf.CalLieFeng(0, kM, 3, &s) / wFlexure, 1.5f / 1.9f, 1e-3);
}

TEST(CrackWidth, CircleOnlyInAxialTension) {
  Edition ed(2010);
  CJsLieFen lf;
  cross_lf s = S1(1.0f);
  s.type = 5;
  s.h = 400;
  s.b = 0;
  s.As = 1256;
  lf.CalLieFeng(200e3f, 0, 1, &s);
  ExpectNear3(lf.m_fRouTe, 1256 / (3.1415926f * 400 * 400 / 4));
  EXPECT_EQ(lf.CalLieFeng(200e3f, 50e6f, 2, &s), 0);
  EXPECT_TRUE(LogHas("圆形截面此种受力状态下不能计算！"));
  EXPECT_EQ(lf.CalLieFeng(0, 0, 1, nullptr), 0);
  EXPECT_TRUE(LogHas("裂缝计算数据错误！"));
}

TEST(CrackWidth, OverStressFlagMessageAndReportBlock) {
  for (int edition : {89, 96, 2002, 2008, 2010}) {
    SCOPED_TRACE(edition);
    Edition ed(edition);
    CJsLieFen lf;
    cross_lf s = S1(1.0f);
    lf.CalLieFeng(0, 150e6f, 3, &s);  // sigma 394 > 335
    EXPECT_EQ(lf.if_CJCX(), 1);
    EXPECT_EQ(lf.m_bOverStress, 1);
    EXPECT_NE(std::string(lf.m_szMsg).find("钢筋应力 = 393.61(N/mm*mm) >= fyk = 335.00"), std::string::npos);
    FILE* f = std::tmpfile();
    lf.Out_CJCX(f);
    EXPECT_GT(std::ftell(f), 0);
    std::fclose(f);
    lf.CalLieFeng(0, kM, 3, &s);
    EXPECT_EQ(lf.if_CJCX(), 0);
    f = std::tmpfile();
    lf.Out_CJCX(f);
    EXPECT_EQ(std::ftell(f), 0);
    std::fclose(f);
  }
}

// The equivalent stress of a prestressed section above fyk is marked in the
// stress text, but tendons do not yield at fyk: no over-stress flag or message.
TEST(CrackWidth, PrestressedOverStressIsMarkedNotFlagged) {
  Edition ed(2010);
  CJsLieFen lf;
  cross_lf s = S1(1.0f);
  s.prestress = 1;
  s.Np0 = 10e3f;
  lf.CalLieFeng(500e3f, 0, 1, &s);  // (500 - 10) kN / 942 = 520 > 335
  EXPECT_EQ(lf.if_CJCX(), 0);
  EXPECT_EQ(std::string(lf.m_szMsg), "");
  EXPECT_EQ(lf.m_vs["LieFeng.stress"].str().substr(0, 3), "\x01" "06");
  s.prestress = 0;
  lf.CalLieFeng(500e3f, 0, 1, &s);  // the same stress in plain bars is flagged
  EXPECT_EQ(lf.if_CJCX(), 1);
}

TEST(CrackWidth, ReportVariablesByEdition) {
  const std::string unset =
      "\x01"
      "06未进行裂缝计算！请检查截面尺寸、有效高度、弯矩荷载、受拉钢筋面积是否为0。";
  for (int edition : {89, 96, 2002, 2008, 2010}) {
    SCOPED_TRACE(edition);
    Edition ed(edition);
    CJsLieFen lf;
    EXPECT_EQ(lf.m_vs["LieFeng.w"].str(), unset);
    EXPECT_EQ(lf.m_vs.GetTiShi("LieFeng.bPianYa").str(), "是否为e0/h0<0.55的偏压构件:0－不是1－是");
    cross_lf s = S1(1.0f);
    lf.CalLieFeng(0, kM, 3, &s);
    EXPECT_EQ(lf.m_vs["LieFeng.bPianYa"].str(), "0");
    if (edition == 89) {
      EXPECT_EQ(lf.m_vs["LieFeng.w"].str(), unset);
    } else {
      EXPECT_EQ(lf.m_vs["LieFeng.w"].str().find("最大裂缝宽度：ω`max~= 0."), 0u);
      EXPECT_EQ(lf.m_vs["LieFeng.stress"].str(), "钢筋应力 = 209.926(N/mm^2~) < f`yk~ = 335.000(N/mm^2~)。");
    }
  }
}

TEST(CrackWidth, RejectedInputGivesZeroAndKeepsResults) {
  Edition ed(2002);
  CJsLieFen lf;
  cross_lf s = S1(1.0f);
  const float w = lf.CalLieFeng(0, kM, 3, &s);
  cross_lf zero;
  EXPECT_EQ(lf.CalLieFeng(0, kM, 3, &zero), 0);
  EXPECT_FLOAT_EQ(lf.m_fWmax, w);
  s.As = 0.5f;
  EXPECT_EQ(lf.CalLieFeng(0, kM, 3, &s), 0);
  EXPECT_EQ(lf.CalLieFeng(0.5f, kM, 4, &s), 0);
}

TEST(CrackFrontEnd, EditionObjects) {
  struct Row {
    int edition;
    bool old, y2002, sg, gps, sg2008, y2010;
  };
  const Row rows[] = {{89, 1, 0, 0, 0, 0, 0},
                      {96, 0, 0, 1, 0, 0, 0},
                      {2002, 0, 1, 0, 1, 0, 0},
                      {2008, 0, 0, 0, 0, 1, 0},
                      {2010, 0, 0, 0, 1, 0, 1}};
  for (const Row& r : rows) {
    Edition ed(r.edition);
    CJsLieFen lf;
    EXPECT_EQ(lf.m_pOld != nullptr, r.old);
    EXPECT_EQ(lf.m_p2002 != nullptr, r.y2002);
    EXPECT_EQ(lf.m_pSG != nullptr, r.sg);
    EXPECT_EQ(lf.m_pGps != nullptr, r.gps);
    EXPECT_EQ(lf.m_pSG2008 != nullptr, r.sg2008);
    EXPECT_EQ(lf.m_p2010 != nullptr, r.y2010);
    EXPECT_EQ(lf.GetGuiFan(), r.edition);
  }
}

TEST(CrackFrontEnd, UnknownEditionShowsTheMessageAndDoesNothing) {
  Edition ed(1999);
  {
    CJsLieFen lf;
    ASSERT_EQ(ed.boxes.size(), 1u);
    EXPECT_EQ(ed.boxes[0], "规范版本错误!");
    cross_lf s = S1(1.0f);
    EXPECT_EQ(lf.CalLieFeng(0, kM, 3, &s), 0);
    EXPECT_EQ(lf.if_CJCX(), 0);
    lf.set_value(1);
    lf.Out_CJCX(nullptr);
    EXPECT_EQ(ed.boxes.size(), 5u);
    EXPECT_EQ(lf.m_fWmax, 0);
  }
}

// The edition is the one in force at construction, whatever G_guifan becomes.
TEST(CrackFrontEnd, EditionChangeAfterConstruction) {
  float w2002;
  {
    Edition ed(2002);
    CJsLieFen reference;
    cross_lf s = S1(1.0f);
    w2002 = reference.CalLieFeng(0, kM, 3, &s);
  }
  Edition ed(2002);
  CJsLieFen lf;
  for (int later : {2010, 89, 1234}) {
    G_guifan = later;
    cross_lf s = S1(1.0f);
    EXPECT_FLOAT_EQ(lf.CalLieFeng(0, kM, 3, &s), w2002);
    lf.set_value(0);
    EXPECT_EQ(lf.if_CJCX(), 0);
  }
  EXPECT_TRUE(ed.boxes.empty());
}

TEST(CrackFrontEnd, BarKind138RoutesEveryOperation) {
  Edition ed(2002);
  CJsLieFen lf;
  cross_lf s = S1(0.7f);
  lf.m_nBarKind = 138;
  lf.CalLieFeng(0, 150e6f, 3, &s);
  EXPECT_EQ(lf.m_pGps->m_bOverStress, 1);
  EXPECT_EQ(lf.m_p2002->m_bOverStress, 0);
  EXPECT_EQ(lf.if_CJCX(), 1);
  lf.m_nBarKind = 0;
  EXPECT_EQ(lf.if_CJCX(), 0);  // the 2002 object has not calculated
}

TEST(CrackFrontEnd, CopiesOwnTheirEditionObjects) {
  Edition ed(2010);
  CJsLieFen a;
  cross_lf s = S1(1.0f);
  const float w = a.CalLieFeng(0, kM, 3, &s);
  CJsLieFen b(a);
  EXPECT_NE(b.m_p2010, a.m_p2010);
  EXPECT_FLOAT_EQ(b.m_fWmax, w);
  CJsLieFen c;
  c = a;
  EXPECT_NE(c.m_p2010, a.m_p2010);
  EXPECT_FLOAT_EQ(c.CalLieFeng(0, kM, 3, &s), w);
}

// ------------------------------------------------------------ book lines

namespace {
struct Book {
  Book() {
    G_vsNewJss.ClearEx();
    G_vsNewJss.Enable();
  }
  ~Book() {
    G_vsNewJss.Disable();
    G_vsNewJss.ClearEx();
  }
  std::vector<std::string> Write(const char* type) {
    suite_test::RecordingRtfCalls rtf;
    G_vsNewJss.WriteJss(&rtf, type);
    return rtf.calls;
  }
};

bool Has(const std::vector<std::string>& calls, const std::string& line) {
  for (const std::string& c : calls)
    if (c == line) return true;
  return false;
}
}  // namespace

TEST(CrackBook, Lines2002AndItemNumbering) {
  Edition ed(2002);
  Book book;
  CJsLieFen lf;
  cross_lf s = S1(1.0f);
  g_nJssItem = 7;
  lf.CalLieFeng(0, kM, 3, &s);
  lf.CalLieFeng(0, kM, 3, &s);
  std::vector<std::string> calls = book.Write("LIEFENG");
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(calls[0], "T:　(1)截面有效高度: \n");
  EXPECT_EQ(calls[1], "T:    ");
  EXPECT_EQ(calls[2], "F:h`0=h-a`s=500-35=465*mm");
  EXPECT_TRUE(Has(calls, "T:　(2)受拉钢筋应力计算, 根据《混凝土规范》式8.1.3-3: \n"));
  EXPECT_TRUE(Has(calls, "F:greek(s)`sk=M`k/(0.87*h`0*A`s)=80000000.0/(0.87**465**942)=209.9263*mark(str(N/mm),,2)"));
  EXPECT_TRUE(Has(calls, "F:A`te=0.5*b*h=0.5**200**500=50000*mm^2"));
  EXPECT_TRUE(Has(calls, "F:greek(r)`te=A`s/A`te=942/50000=0.0188"));
  EXPECT_TRUE(Has(calls, "T:　(5)最大裂缝宽度计算, 根据《混凝土规范》式8.1.2-1: \n"));
  EXPECT_TRUE(Has(calls, "F:=2.1**0.8075**(209.93/200000)*brace(,,1.9**25+0.08**(20.0/0.0188))=0.236*mm"));
  // Every calculation numbers from 1 again.
  int ones = 0;
  for (const std::string& c : calls) ones += c == "T:　(1)截面有效高度: \n";
  EXPECT_EQ(ones, 2);
}

TEST(CrackBook, Lines2010ContinueAcrossCalculations) {
  Edition ed(2010);
  Book book;
  CJsLieFen lf;
  cross_lf s = S1(1.0f);
  s.c = 70;
  lf.CalLieFeng(0, kM, 3, &s);
  int n = 0;
  ASSERT_EQ(G_vsNewJss.GetIndex("LIEFENG_N1", n), 1);
  EXPECT_EQ(n, 5);
  lf.CalLieFeng(0, kM, 3, &s);
  std::vector<std::string> calls = book.Write("LIEFENG");
  EXPECT_TRUE(Has(calls, "T:　(6)截面有效高度: \n"));
  EXPECT_TRUE(Has(calls, "T:　   最外层纵向受拉钢筋外边缘至受拉区底边的距离c`s~>65，取c`s~=65\n"));
  EXPECT_TRUE(Has(calls, "T:　   根据《混凝土规范》表7.1.2-1 构件受力特征系数 α`cr~ = 1.9: \n"));
}

TEST(CrackBook, EccentricCompressionLinesShowTheCentroid) {
  Edition ed(2002);
  Book book;
  CJsLieFen lf;
  cross_lf s = S1(1.0f);
  s.b = 300;
  s.a_s = s.a_s_c = 40;
  s.As = 1520;
  s.l0 = 4000;
  lf.CalLieFeng(500e3f, 200e6f, 4, &s);
  s.type = 2;
  s.bf_c = 600;
  s.hf_c = 100;
  lf.CalLieFeng(500e3f, 200e6f, 4, &s);
  std::vector<std::string> calls = book.Write("LIEFENG");
  EXPECT_TRUE(Has(calls, "F:l`0/h=4000/500=8.0<=14"));
  EXPECT_TRUE(Has(calls, "F:y`s=h/2-a`s=500/2-40=210*mm"));
  EXPECT_TRUE(Has(calls, "F:e=greek(h)`s*e`0+y`s=1.0000**400+210=610*mm"));
  // The flanged section's centroid lies 283 mm from the tension edge: the line
  // keeps its half-height form but carries that centroid's value.
  EXPECT_TRUE(Has(calls, "F:y`s=h/2-a`s=500/2-40=243*mm"));
}

TEST(CrackBook, OverStressLineCarriesTheFailMark) {
  Edition ed(2002);
  Book book;
  CJsLieFen lf;
  cross_lf s = S1(1.0f);
  lf.CalLieFeng(0, 150e6f, 3, &s);
  std::vector<std::string> calls = book.Write("LIEFENG");
  EXPECT_TRUE(Has(calls, "T:　　 σ`sk~=393.6118 > f`yk~=335.00N/mm^2~, \x01" "06钢筋应力超限!\n"));
}
