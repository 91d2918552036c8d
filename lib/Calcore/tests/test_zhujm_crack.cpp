// Crack width of a designed column section, checked by hand against
// GB 50010-2002 eq. 8.1.2-1 and GB 50010-2010 eq. 7.1.2-1.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calcore/VarStoreEx.h"
#include "calcore/ZhuJMJiSuan.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "liangjm_fixture.h"

using liangjm_test::Edition;

namespace {

// Single precision, like the areas it is used for.
constexpr float kPi = 3.1415927f;

// Describes one row of bars twice, as text and as an area, and the two must agree: the equivalent
// diameter is read from the text, while the expected stresses rest on the area. Four bars of 20
// give 4 x pi x 400 / 4 = 1256.6 mm2.
void Face(CZongJinOneEdge& e, const char* text, int n, int d, float as = 35) {
  e.m_szPaiPJ[0] = text;
  e.m_fAs = n * kPi * d * d / 4;
  e.m_fas = as;
  e.m_nPaiShu = 1;
}

// 250 x 500, C30, HRB335, cover 25; 4/20 at the top and 2/20 at the bottom,
// a_s 35; Mk 100 kN*m bends the top face into tension.
struct Column {
  // Binds input, result and calculation to one another by address, so a Column must stay where it
  // was built. The force set count is zero, which leaves Nk, Mxk and Myk as the forces to check.
  Column() {
    d.m_fB = 250, d.m_fH = 500, d.m_fBaoHuCeng = 25, d.m_nHNTDengJi = 30, d.m_nZJJiBie = 2;
    d.m_fNk = 0, d.m_fMxk = 100, d.m_fMyk = 0, d.m_fL0 = 3, d.m_bLieFeng = 1, d.m_fWlim = 0.3f;
    d.m_nNeiLiNum = 0, d.m_fT = 0;
    Face(r.m_XuanJinRes.m_ZJShang, "4D20", 4, 20);
    Face(r.m_XuanJinRes.m_ZJXia, "2D20", 2, 20);
    calc.m_pData = &d;
    calc.m_pResult = &r;
    r.m_pData = &d;
  }
  std::string Wan(const char* name) const { return r.m_vsWan[name].GetString(); }
  CZhuJMData d;
  CZhuJMResult r;
  CZhuJMJiSuan calc;
};

class ZhuJMCrack : public ::testing::Test {
 protected:
  // The book's store has to be enabled before a calculation whose lines are to be read from it.
  void SetUp() override {
    ClearMessageLog();
    G_vsNewJss.Enable();
  }
};

TEST_F(ZhuJMCrack, BendingWidthByEdition) {
  // h0 465: sigma = 100e6 / (0.87 x 465 x 1256.6) = 196.7; rho_te = 1256.6 /
  // (0.5 x 250 x 500) = 0.0201; psi = 1.1 - 0.65 x 2.01 / (0.0201 x 196.7) =
  // 0.770; w = a psi sigma / Es (1.9 x 25 + 0.08 x 20 / 0.0201) with a 2.1
  // (2002) or 1.9 (2010).
  struct Case {
    int edition;
    float w;
  } cases[] = {{2002, 0.202f}, {2010, 0.183f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edition);
    Edition e(c.edition);
    Column col;
    ASSERT_EQ(col.calc.JiSuan_LieFeng(), 1);
    EXPECT_NEAR(col.r.m_fSigmaSk, 196.7f, 0.1f);
    EXPECT_NEAR(col.r.m_fLieFeng, c.w, 0.001f);
    EXPECT_EQ(col.r.m_nLieFengDir, 1);
    EXPECT_NE(col.Wan("Wan.RTF.LieFeng").find("满足。"), std::string::npos);
    // Only the beginning is compared, so whatever follows the stress value may change without
    // breaking this.
    EXPECT_EQ(col.Wan("Wan.RTF.Stress").rfind("σ`sk~=M`k~/(0.87h`0~A`s~)=196.7", 0), 0u);
    // The caller's forces and sizes are back.
    EXPECT_EQ(col.d.m_fMxk, 100);
    EXPECT_EQ(col.d.m_fB, 250);
    EXPECT_EQ(std::string(col.r.m_XuanJinRes.m_ZJShang.m_szPaiPJ[0].GetString()), "4D20");
  }
}

// The limit itself is still acceptable. It is taken from a first run on the same input, so the
// second run meets exactly the same float.
TEST_F(ZhuJMCrack, WidthAtTheLimitSatisfies) {
  Edition e(2002);
  Column col;
  ASSERT_EQ(col.calc.JiSuan_LieFeng(), 1);
  col.d.m_fWlim = col.r.m_fLieFeng;
  ASSERT_EQ(col.calc.JiSuan_LieFeng(), 1);
  EXPECT_NE(col.Wan("Wan.RTF.LieFeng").find("满足。"), std::string::npos);
  // Needed beside the search above, because the failing verdict contains the passing word and
  // would satisfy that search too.
  EXPECT_EQ(col.Wan("Wan.RTF.LieFeng").find("不满足"), std::string::npos);
  col.d.m_fWlim = col.r.m_fLieFeng - 0.001f;
  ASSERT_EQ(col.calc.JiSuan_LieFeng(), 1);
  EXPECT_NE(col.Wan("Wan.RTF.LieFeng").find("不满足"), std::string::npos);
}

// The sign of Nk and the presence of a moment pick the formula: bending, eccentric compression,
// compression alone, axial tension, eccentric tension. Compression is positive, and without a
// moment it leaves no steel in tension, hence the stress of 0.00.
TEST_F(ZhuJMCrack, LoadCaseChoosesTheStressFormula) {
  Edition e(2002);
  struct Case {
    float Nk, Mxk;
    const char* stress;  // how the stress line begins
  } cases[] = {
      {0, 100, "σ`sk~=M`k~/(0.87h`0~A`s~)="},
      {150, 80, "σ`sk~=N`k~(e-z)/(A`s~z)="},
      {150, 0, "σ`sk~=0.00N/mm^2~ < fyk="},
      {-100, 0, "σ`sk~=N`k~/A`s~="},
      {-100, 20, "σ`sk~=N`k~e'/(A`s~(h`0~-as'))="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stress);
    Column col;
    col.d.m_fNk = c.Nk, col.d.m_fMxk = c.Mxk;
    ASSERT_EQ(col.calc.JiSuan_LieFeng(), 1);
    EXPECT_EQ(col.Wan("Wan.RTF.Stress").rfind(c.stress, 0), 0u) << col.Wan("Wan.RTF.Stress");
    EXPECT_EQ(col.Wan("Wan.bChaoStress"), "0");
  }
}

// Without a moment the whole section is in tension and the side bars count too: 6 bars of 20 and 4
// of 16 give 2689 mm2, so 100 kN makes about 37.2 N/mm2. Top and bottom alone would give a higher
// stress.
TEST_F(ZhuJMCrack, AxialTensionTakesEveryFace) {
  Edition e(2002);
  Column col;
  Face(col.r.m_XuanJinRes.m_ZJZuo, "2D16", 2, 16);
  Face(col.r.m_XuanJinRes.m_ZJYou, "2D16", 2, 16);
  col.d.m_fNk = -100, col.d.m_fMxk = 0;
  ASSERT_EQ(col.calc.JiSuan_LieFeng(), 1);
  const float all = (6 * 400 + 4 * 256) * kPi / 4;
  EXPECT_NEAR(col.r.m_fSigmaSk, 100000 / all, 0.1f);
}

TEST_F(ZhuJMCrack, CoverBelowTwentyCountsAsTwentyExceptUnderTheHydraulicCode) {
  for (int edition : {2002, 2010, 2008}) {
    SCOPED_TRACE(edition);
    Edition e(edition);
    Column thin, twenty;
    thin.d.m_fBaoHuCeng = 15, twenty.d.m_fBaoHuCeng = 20;
    ASSERT_EQ(thin.calc.Cal_LieFeng(), 1);
    ASSERT_EQ(twenty.calc.Cal_LieFeng(), 1);
    // Under 2008 the cover of 15 is used as it is, and less cover gives a narrower crack; the
    // other two editions lift it to 20, so both sections agree.
    if (edition == 2008) {
      EXPECT_LT(thin.r.m_fLieFeng, twenty.r.m_fLieFeng);
    } else {
      EXPECT_FLOAT_EQ(thin.r.m_fLieFeng, twenty.r.m_fLieFeng);
    }
  }
}

TEST_F(ZhuJMCrack, NothingCheckedForRoundSectionsOrWhenSwitchedOff) {
  Edition e(2002);
  Column round;
  round.d.m_nJMType = 2;
  // An arbitrary earlier width, there to show that a round section is turned away before the
  // result is written.
  round.r.m_fLieFeng = 0.77f;
  EXPECT_EQ(round.calc.JiSuan_LieFeng(), 0);
  EXPECT_FLOAT_EQ(round.r.m_fLieFeng, 0.77f);
  Column off;
  off.d.m_bLieFeng = 0;
  EXPECT_EQ(off.calc.JiSuan_LieFeng(), 0);
  EXPECT_EQ(off.r.m_fLieFeng, 0);
  // Neither input nor result is bound, and both entries must return 0 rather than follow the null
  // pointers.
  CZhuJMJiSuan unbound;
  EXPECT_EQ(unbound.JiSuan_LieFeng(), 0);
  EXPECT_EQ(unbound.Cal_LieFeng(), 0);
}

// The stored width and the stored stress may come from different faces: the width is the larger of
// both directions, the stress that of the top and bottom faces.
TEST_F(ZhuJMCrack, WiderFaceGovernsAndTheStressIsTheTopAndBottomOne) {
  Edition e(2002);
  Column col;
  col.d.m_fB = col.d.m_fH = 400;
  Face(col.r.m_XuanJinRes.m_ZJZuo, "2D20", 2, 20);
  Face(col.r.m_XuanJinRes.m_ZJYou, "2D16", 2, 16);
  col.d.m_fMxk = 20, col.d.m_fMyk = 80;
  ASSERT_EQ(col.calc.JiSuan_LieFeng(), 1);
  CZhuJMResult tb;
  // The same top and bottom bars and the same Mx, without side bars or My. It supplies the stress
  // to match and the width that the side faces must exceed.
  Column alone;
  alone.d.m_fB = alone.d.m_fH = 400, alone.d.m_fMxk = 20;
  ASSERT_EQ(alone.calc.Cal_LieFeng(), 1);
  EXPECT_GT(col.r.m_fLieFeng, alone.r.m_fLieFeng);
  EXPECT_FLOAT_EQ(col.r.m_fSigmaSk, alone.r.m_fSigmaSk);
  EXPECT_EQ(col.r.m_nLieFengDir, 1);
}

TEST_F(ZhuJMCrack, SeveralForceSetsAreCheckedInBothDirections) {
  // The second set bends across the width only: checking the top and
  // bottom faces alone would pass it with no crack at all.
  Edition e(2002);
  Column col;
  col.d.m_fB = col.d.m_fH = 400;
  Face(col.r.m_XuanJinRes.m_ZJZuo, "4D20", 4, 20);
  Face(col.r.m_XuanJinRes.m_ZJYou, "2D20", 2, 20);
  // A count above zero makes the check run over m_NeiLiK in place of the single set.
  col.d.m_nNeiLiNum = 2;
  col.d.m_NeiLiK[0] = {0, 10, 0, 0, 0, 0};   // N, Mx, My: little bending across the depth
  col.d.m_NeiLiK[1] = {0, 0, 120, 0, 0, 0};  // My 120 across the width
  ASSERT_EQ(col.calc.JiSuan_LieFeng(), 1);
  EXPECT_GT(col.r.m_fLieFeng, 0.1f);
  EXPECT_EQ(col.d.m_fMxk, 100);  // the single set is back
  EXPECT_EQ(col.d.m_fMyk, 0);
}

// The diameter is the sum of n d^2 over the sum of n nu d. For 2D20+2D16 that is 1312 / 72 = 18.2;
// for plain bars 1600 / 56 = 28.6. Equal diameters in two rows are merged into one term, and a
// face without bars gives 0 and an empty text.
TEST(ZhuJMCrackDiameter, EquivalentDiameterAndItsFormula) {
  Edition e(2002);
  struct Case {
    const char* row1;
    const char* row2;
    float deq;
    const char* text;
  } cases[] = {
      {"2D20+2D16", "", 18.2f, "(2**20**20+2**16**16)/(2**1.0**20+2**1.0**16)=18.2"},
      {"4d20", "", 28.6f, "(4**20**20)/(4**0.7**20)=28.6"},  // plain bars: nu 0.7
      {"2D20", "2D20", 20.0f, "(4**20**20)/(4**1.0**20)=20.0"},
      {"", "", 0.0f, ""},
  };
  // Nothing is bound, since the method works from the face it is given.
  CZhuJMJiSuan calc;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CZongJinOneEdge face;
    face.m_szPaiPJ[0] = c.row1, face.m_szPaiPJ[1] = c.row2;
    // Old content, so that the empty face proves the buffer is really cleared.
    char text[200] = "stale";
    EXPECT_NEAR(calc.GetDengXiaD(face, text, sizeof text), c.deq, 0.05f);
    EXPECT_STREQ(text, c.text);
  }
}

}  // namespace

// The book's verdict line of a failed crack check carries the highlight
// right after its comma: the indent belongs to the line's own lead-in, not
// to the mark, so the marked tail reads "不满足" without a gap.
TEST_F(ZhuJMCrack, FailedCheckBookLineMarksTheVerdictAfterTheComma) {
  struct Case {
    const char* what;
    int shape;
    // The expected literals are split after \x01 because a hex escape takes every hex digit that
    // follows; written in one piece, it would swallow the 06.
    const char* tail;
  } cases[] = {
      {"rectangle", 0, "=0.100mm, \x01" "06不满足!~"},
      {"I-section", 1, "=0.100mm, \x01" "06不满足!~"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Edition e(2002);
    // Emptied for each case, or the search below could find the verdict of the case before.
    G_vsNewJss.ClearEx();
    G_vsNewJss.Enable();
    Column col;
    col.d.m_nJMType = c.shape;
    col.d.m_fBf = col.d.m_fBf1 = 500, col.d.m_fHf = col.d.m_fHf1 = 100;
    col.d.m_fWlim = 0.1f;
    // Twice the usual moment against a limit of 0.1 mm, so that both shapes fail the check.
    col.d.m_fMxk = 200;
    ASSERT_EQ(col.calc.JiSuan_LieFeng(), 1);
    ASSERT_GT(col.r.m_fLieFeng, 0.1f);
    std::string verdict;
    for (int i = 0; i < G_vsNewJss.GetEntryCount(); ++i) {
      const CVarStore& entry = G_vsNewJss.GetEntry(i);
      // Other kinds of entry share the store; only the crack entries are searched, and the last
      // failing verdict is kept.
      if (!CVarStore_Ex::TypeMatches(entry, "LIEFENG")) continue;
      for (int k = 0; k < entry.GetCount(); ++k)
        if (entry.GetValueAt(k).str().find("不满足") != std::string::npos) verdict = entry.GetValueAt(k).str();
    }
    ASSERT_FALSE(verdict.empty());
    EXPECT_EQ(verdict.rfind("\xe3\x80\x80  \xe3\x80\x80W`max~=", 0), 0u) << verdict;
    const std::string tail = c.tail;
    // Must come before the substr: with a shorter verdict the unsigned difference would wrap
    // around to a huge offset.
    ASSERT_GE(verdict.size(), tail.size());
    EXPECT_EQ(verdict.substr(verdict.size() - tail.size()), tail) << verdict;
  }
  // The store is global, so this test's lines are removed for whatever runs next.
  G_vsNewJss.ClearEx();
}
