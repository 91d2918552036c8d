// Crack widths of the slab's six sections, bar revision, the stiffness ratio
// handed to the deflection check, and the test for edited bars.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "calcore/JuXingBanData.h"
#include "calcore/JuXingBanJiSuan.h"
#include "calcore/JuXingBanResult.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"

namespace {

class Setting {
 public:
  explicit Setting(int edition = 2010) : m_edition(G_guifan) {
    G_guifan = edition;
    JS_ERROR_CODE = 0;
    ClearMessageLog();
    m_prev = SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; });
  }
  ~Setting() {
    SetMessageBoxHandler(m_prev);
    G_guifan = m_edition;
    JS_ERROR_CODE = 0;
    ClearMessageLog();
  }

 private:
  int m_edition;
  MessageBoxHandler m_prev;
};

// The default slab (C20, 200 mm, covers 15 so as = 20) with d10@150 of
// HRB400 in every section.
struct Slab {
  CJuXingBanData data;
  CJuXingBanResult result;
  CJuXingBanJiSuan calc;
  Slab() {
    calc.m_pData = &data;
    calc.m_pResult = &result;
    result.m_pData = &data;
    data.m_fAsBottom = data.m_fAsTop = 20;
    auto set = [](char* t) { std::strcpy(t, "D10@150"); };
    set(result.m_strBarX);
    set(result.m_strBarY);
    for (int e = 0; e < 4; ++e) {
      set(result.m_strBarSupport[e]);
      set(result.m_strBarFreeMid[e]);
      set(result.m_strBarFreeStart[e]);
      set(result.m_strBarFreeEnd[e]);
    }
    result.m_fAsX[1] = result.m_fAsY[1] = 500;
  }
};

// GB 50010-2010 7.1.2 for M = 15 kN*m on d10@150 (As 523.6), h0 180:
// sigma_s 182.94, rho_te 0.00524 -> 0.01, psi 0.5528, c 15 -> 20,
// w = 1.9 psi sigma/Es (1.9*20 + 0.08*10/0.01) = 0.1134 mm.
constexpr float kW15 = 0.1134f;
// GB 50010-2002 8.1.2, the same section under Mk = 21: alpha_cr 2.1 and no
// upper bound on c: sigma 256.12, psi 0.7092,
// w = 2.1 * 0.7092 * 256.12/2e5 (1.9*20 + 0.08*10/0.01) = 0.2250 mm.
constexpr float kW21Standard = 0.2250f;

TEST(SlabCrack, WidthsOfTheSixSectionsByHand) {
  Setting setting;
  Slab s;
  // Without the service checks the moments are taken as they stand: under
  // the 2010 code those of the quasi-permanent combination.
  const float m[6] = {-15, 15, 0, -7.5f, 15, 0};
  std::copy(m, m + 6, s.result.m_fMQuasi);
  for (int k = 0; k < 6; ++k) s.result.m_fMStandard[k] = 2 * m[k];
  ASSERT_EQ(s.calc.CrackCaculate(), 1);
  EXPECT_NEAR(s.result.m_fCrack[1], kW15, 0.001f);
  EXPECT_NEAR(s.result.m_fCrack[4], kW15, 0.001f);
  EXPECT_NEAR(s.result.m_fCrack[0], kW15, 0.001f);  // hogging: top cover and top bars
  EXPECT_EQ(s.result.m_fCrack[2], 0.0f);
  EXPECT_GT(s.result.m_fCrack[3], 0.0f);
  EXPECT_LT(s.result.m_fCrack[3], s.result.m_fCrack[0]);
  EXPECT_FLOAT_EQ(s.result.m_fCrackMax, s.result.m_fCrack[1]);
  EXPECT_FLOAT_EQ(s.result.m_fCrackSupportMax, s.result.m_fCrack[0]);
  EXPECT_FLOAT_EQ(s.result.m_fCrackMidMax, s.result.m_fCrack[1]);
  for (int k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(s.data.m_JsModel.m_fCrack[k], s.result.m_fCrack[k]);
  // Revision off: every state -5, bars kept, selected areas those of the bars.
  for (int state : s.calc.m_nCrackState) EXPECT_EQ(state, -5);
  EXPECT_STREQ(s.result.m_strBarX, "D10@150");
  EXPECT_NEAR(s.result.m_fAsSelX, 523.6f, 0.1f);
  EXPECT_NEAR(s.result.m_fAsSelSupport[3], 523.6f, 0.1f);
}

// The standard moments handed in are the ones the 2002 code checks.
TEST(SlabCrack, RevisionChangesOnlyTheBarsOverTheLimit) {
  Setting setting(2002);
  Slab s;
  s.data.m_bCheckService = 1;
  s.data.m_bCrackControlBars = 1;
  s.data.m_fCrackLimit = 0.1f;
  s.data.m_nSupportDiaMin = 8;
  s.data.m_nSupportDiaMax = 16;
  const float m[6] = {-5, 15, 0, 0, 5, 0};
  std::copy(m, m + 6, s.result.m_fMStandard);
  ASSERT_EQ(s.calc.CrackCaculate(), 1);
  EXPECT_EQ(s.calc.m_nCrackState[1], 2);
  EXPECT_STRNE(s.result.m_strBarX, "D10@150");
  EXPECT_LT(s.result.m_fCrack[1], 0.1f);
  EXPECT_GT(s.result.m_fAsSelX, 523.6f);
  // Within the limit: code 1, text unchanged, area of that text.
  EXPECT_EQ(s.calc.m_nCrackState[4], 1);
  EXPECT_STREQ(s.result.m_strBarY, "D10@150");
  EXPECT_NEAR(s.result.m_fAsSelY, 523.6f, 0.1f);
  // The same slab with revision off keeps its bars over the limit.
  Slab off;
  off.data.m_bCheckService = 1;
  off.data.m_fCrackLimit = 0.1f;
  std::copy(m, m + 6, off.result.m_fMStandard);
  off.calc.CrackCaculate();
  EXPECT_GT(off.result.m_fCrack[1], 0.1f);
  EXPECT_STREQ(off.result.m_strBarX, "D10@150");
  for (int state : off.calc.m_nCrackState) EXPECT_EQ(state, -5);
}

TEST(SlabCrack, FreeEdgesTakeTheModelsStripMoments) {
  Setting setting(2002);
  // Bottom and top free: the supports of that direction carry nothing.
  Slab both;
  both.data.m_bCheckService = 1;
  const int opposite[4] = {0, 1, 0, 1};
  std::copy(opposite, opposite + 4, both.data.m_JsModel.m_nEdgeSupport);
  const float m[6] = {-15, 15, -15, -15, 15, -15};
  std::copy(m, m + 6, both.result.m_fMStandard);
  both.calc.CrackCaculate();
  EXPECT_EQ(both.result.m_fCrack[3], 0.0f);
  EXPECT_EQ(both.result.m_fCrack[5], 0.0f);
  EXPECT_GT(both.result.m_fCrack[0], 0.0f);
  EXPECT_GT(both.result.m_fCrack[2], 0.0f);

  // A free bottom edge: its section is checked with the free-edge strip's
  // bottom bars under the middle moment the model holds, which after the last
  // load case is the design one (21), not the standard one kept before (15).
  Slab one;
  one.data.m_bCheckService = 1;
  const int bottomFree[4] = {0, 1, 1, 1};
  std::copy(bottomFree, bottomFree + 4, one.data.m_JsModel.m_nEdgeSupport);
  one.data.m_JsModel.m_fMFreeEdge[0][1] = 21;  // design case
  one.calc.m_fFreeEdgeMidMoment[0] = 15;     // standard case
  std::strcpy(one.result.m_strBarSupport[0], "D12@100");
  std::copy(m, m + 6, one.result.m_fMStandard);
  one.calc.CrackCaculate();
  EXPECT_FLOAT_EQ(one.result.m_fMStandard[3], 21);
  EXPECT_FLOAT_EQ(one.calc.m_fFreeEdgeMidMoment[0], 21);
  EXPECT_NEAR(one.result.m_fCrack[3], kW21Standard, 0.001f);
  EXPECT_NEAR(one.result.m_fAsSelFreeMid[0], 523.6f, 0.1f);
  EXPECT_STREQ(one.result.m_strBarSupport[0], "D12@100");
}

TEST(SlabCrack, StiffnessRatioOfTwoWaySlabsCarriesThePlateFactor) {
  Setting setting;
  auto factor = [](float lx) {
    Slab s;
    s.data.m_fLx = lx;
    s.data.m_fLy = 6;
    const float mk[6] = {0, 17.487f, 0, 0, 17.487f, 0}, mq[6] = {0, 17.169f, 0, 0, 17.169f, 0};
    std::copy(mk, mk + 6, s.result.m_fMStandard);
    std::copy(mq, mq + 6, s.result.m_fMQuasi);
    s.result.m_fAsSelX = s.result.m_fAsSelY = 523.6f;
    float f = 0;
    s.calc.DiscountCaculate(f);
    return f;
  };
  const float twoWay = factor(6), oneWay = factor(13);
  ASSERT_GT(oneWay, 0.0f);
  EXPECT_NEAR(twoWay / oneWay, 0.9722222f, 1e-5f);
  // Against the uncracked strip (Ec I = 25500 * 1000 * 200^3 / 12) the
  // long-term stiffness of the section is well below one.
  EXPECT_GT(oneWay, 0.05f);
  EXPECT_LT(oneWay, 0.5f);

  // No section with bars: no stiffness at all, so the deflection is refused.
  Slab bare;
  bare.result.m_fMStandard[1] = 17.487f;
  float f = 1;
  bare.calc.DiscountCaculate(f);
  EXPECT_EQ(f, 0.0f);
}

// A strip's stiffness is that of its section of largest moment, the sagging
// one where there is one. By the 2010 code, As 523.6 at h0 180 in every
// section, rho_te 0.005236 (the stiffness takes it unraised):
// - the governing section, Mk 25, Mq 20: sigma_sq 243.92, psi 0.3162,
//   Bs = 2e5*523.6*180^2/(1.15*0.3162 + 0.2 + 0.1369) = 4.8433e12, B = Bs/2;
//   against Ec I = 25500 * 1000 * 200^3/12 = 1.7e13: 0.14245;
// - a lightly loaded section (Mk 2) has psi 0.2 and B 2.9926e12: 0.17604,
//   which the deflection must not take.
TEST(SlabCrack, StiffnessRatioIsThatOfTheGoverningSection) {
  struct Case {
    const char* what;
    float lx, ly;
    int edge[4];
    float mk[6];
    float asY;  // the y bottom bars, in compression at a hogging y support
  } cases[] = {
      {"strip along x", 2.5f, 6, {1, 1, 1, 1}, {0, 25, 0, 0, 2, 0}, 523.6f},
      {"strip along y", 6, 2.5f, {1, 1, 1, 1}, {0, 2, 0, 0, 25, 0}, 523.6f},
      {"larger hogging at a support", 2.5f, 6, {1, 1, 1, 2}, {-30, 25, 0, 0, 2, 0}, 523.6f},
      {"cantilever from the bottom edge", 6, 2, {2, 0, 0, 0}, {0, 2, 0, -25, -3, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Setting setting;
    Slab s;
    s.data.m_fLx = c.lx;
    s.data.m_fLy = c.ly;
    std::copy(c.edge, c.edge + 4, s.data.m_nEdgeSupport);
    ASSERT_EQ(s.calc.TellDirection(), 1);
    for (int k = 0; k < 6; ++k) {
      s.result.m_fMStandard[k] = c.mk[k];
      s.result.m_fMQuasi[k] = 0.8f * c.mk[k];
    }
    s.result.m_fAsSelX = 523.6f;
    s.result.m_fAsSelY = c.asY;
    for (float& a : s.result.m_fAsSelSupport) a = 523.6f;
    float f = 0;
    s.calc.DiscountCaculate(f);
    EXPECT_NEAR(f, 0.14245f, 0.0002f);
  }
}

TEST(SlabCrack, EditedBarsAreNoticed) {
  Slab s;
  s.calc.m_Result = s.result;
  EXPECT_EQ(s.calc.bModifyRes(), 0);
  std::strcpy(s.result.m_strBarFreeEnd[3], "d10@150");  // case alone differs
  EXPECT_EQ(s.calc.bModifyRes(), 1);
  s.calc.m_Result = s.result;
  std::strcpy(s.result.m_strBarY, "D12@150");
  EXPECT_EQ(s.calc.bModifyRes(), 1);
}

TEST(SlabCrack, EditedBarsAreCheckedAgainAsTheyStand) {
  Setting setting;
  Slab s;
  s.data.m_bCheckService = 1;
  s.data.m_bCrackControlBars = 1;
  s.data.m_fCrackLimit = 0.1f;
  s.data.m_nDeflectionOption = 0;
  s.data.SetLoadCase(-1);
  const float m[6] = {0, 15, 0, 0, 15, 0};
  std::copy(m, m + 6, s.result.m_fMStandard);
  s.calc.m_Result = s.result;
  // Nothing edited: nothing recomputed.
  EXPECT_EQ(s.calc.JiSuan_AfterModify(), 1);
  EXPECT_EQ(s.result.m_fCrack[1], 0.0f);
  std::strcpy(s.result.m_strBarX, "D8@200");
  EXPECT_EQ(s.calc.JiSuan_AfterModify(), 1);
  EXPECT_STREQ(s.result.m_strBarX, "D8@200");  // over the limit, yet not revised
  EXPECT_GT(s.result.m_fCrack[1], 0.1f);
  EXPECT_NEAR(s.result.m_fAsSelX, 251.3f, 0.1f);
  for (int state : s.calc.m_nCrackState) EXPECT_EQ(state, -2);
  EXPECT_EQ(s.data.m_bCrackControlBars, 1);
  EXPECT_EQ(s.calc.bModifyRes(), 0);
  EXPECT_EQ(s.result.m_bDeflectionDone, 1);
}

}  // namespace

// The 2010 code checks a reinforced slab's cracks under the quasi-permanent
// combination, the 2002 code under the standard one. Hinged 6 x 6 slab, C20,
// 200 mm, dead 1 + weight 5, live 8 with psi_q 0.4 (q_k 14, q_q 9.2), bars
// of HRB400 at h0 180, c 15 -> 20, rho_te raised to 0.01 where below:
// - x mid-span on E12@230 (491.73): Mk 22.257, Mq 14.626.
//   2010: sigma_sq 189.93, psi 0.5730, w = 1.9 psi sigma/Es (38 + 0.08*12/0.01) = 0.1385;
//   2002: sigma_sk 289.03, psi 0.7537, w = 2.1 ... = 0.3065.
// - bottom edge free, its strip's middle on E16@150 (1340.4, rho_te 0.01340):
//   Mk 55.012, Mq = 55.012 * 9.2/14 = 36.150.
//   2010: sigma_sq 172.22, psi 0.6664, w = 1.9 psi sigma/Es (38 + 0.08*16/0.0134) = 0.1455;
//   2002: the strip's middle moment as the model holds it after the design
//   case (q 1.2 * 6 + 1.4 * 8 = 18.4): 55.012 * 18.4/14 = 72.30,
//   sigma 344.45, psi 0.8832, w = 2.1 psi sigma/Es (38 + 0.08*16/0.0134) = 0.4264.
TEST(SlabCrack, WidthsTakeTheCombinationOfTheEdition) {
  struct Case {
    int edition;
    bool bottomFree;
    int section;
    const char* bars;
    float w;
  } cases[] = {
      {2010, false, 1, "E12@230", 0.1385f},
      {2002, false, 1, "E12@230", 0.3065f},
      {2010, true, 3, "E16@150", 0.1455f},
      {2002, true, 3, "E16@150", 0.4264f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.edition) + (c.bottomFree ? " bottom free" : " hinged"));
    Setting setting(c.edition);
    Slab s;
    s.data.m_bCheckService = 1;
    s.data.m_fDeadLoad = 1;
    s.data.m_fLiveLoad = 8;
    s.data.m_fPsiQ = 0.4f;
    if (c.bottomFree) s.data.m_nEdgeSupport[0] = 0;
    ASSERT_EQ(s.calc.JiSuan(), 1);
    ASSERT_STREQ(c.bottomFree ? s.result.m_strBarFreeMid[0] : s.result.m_strBarX, c.bars);
    EXPECT_NEAR(s.result.m_fCrack[c.section], c.w, 0.0005f);
    // The check leaves the documents as the calculation left them.
    EXPECT_EQ(s.data.m_nLoadCase, 0);
    EXPECT_EQ(JS_ERROR_CODE, 0);
  }
}
