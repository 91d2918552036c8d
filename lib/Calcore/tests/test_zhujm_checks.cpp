// The column section calculation's input checks, candidate bar lists and
// detailing limits, checked against GB 50010 / GB 50011 by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "calcore/ZhuJMJiSuan.h"
#include "codebook/pen.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "liangjm_fixture.h"

using liangjm_test::Edition;
using liangjm_test::LogHas;

namespace {

// Copies the log texts in their logged order, so the helpers below work on plain strings and never
// hold references into the log.
std::vector<std::string> Lines() {
  std::vector<std::string> out;
  for (const JsMessage& m : MessageLog()) out.emplace_back(m.text.GetString());
  return out;
}

// rfind with start 0 can match only at the beginning, so this counts texts that begin with head,
// not those that merely contain it. A count instead of a yes or no lets a test also catch a note
// that is given twice.
int CountStartingWith(const std::string& head) {
  int n = 0;
  for (const std::string& s : Lines())
    if (s.rfind(head, 0) == 0) ++n;
  return n;
}

// The copy into a std::vector lets EXPECT_EQ compare a whole list at once and print both sides
// when they differ.
std::vector<int> Values(const CArray<int, int>& a) {
  std::vector<int> v;
  for (int i = 0; i < a.GetSize(); ++i) v.push_back(a[i]);
  return v;
}

// Input and calculation in one object, with the calculation pointing at the input beside it. Do
// not copy or move a Column: the copy's m_pData would still point at the first object's d. The
// tests build a new one for each case because the calls under test write into d, for instance a
// raised minimum or a cut maximum. No result is bound here.
struct Column {
  Column() { calc.m_pData = &d; }
  CZhuJMData d;
  CZhuJMJiSuan calc;
};

// Every test starts under the 2002 edition with an empty message log, so counts of messages belong
// to that test alone. Tests that loop over cases clear the log again themselves.
class ZhuJMChecks : public ::testing::Test {
 protected:
  void SetUp() override { ClearMessageLog(); }
  Edition edition{2002};
};

// --- sections refused or accepted ----------------------------------------

TEST_F(ZhuJMChecks, SectionSizesRefusedOrAccepted) {
  // The rows sit on both sides of each limit. With flanges of 150 + 150 and haunches of 50 + 50
  // the sum is 400, equal to h, and passes; a haunch of 60 makes it 410 and is refused. A web of
  // 400 against a flange of 400 is refused, so the web must be strictly narrower. The negative
  // flange row shows that the sign check covers flange sizes even where the shape is a rectangle.
  struct Case {
    const char* what;
    int shape;
    float b, h, bf, bf1, hf, hf1, dh, dh1;
    int ok;
    const char* message;  // null: none of the size messages
  } cases[] = {
      {"rectangle 400 x 400", 0, 400, 400, 400, 500, 100, 100, 0, 0, 1, nullptr},
      {"negative flange of a rectangle", 0, 400, 400, -1, 500, 100, 100, 0, 0, 0, "截面尺寸<0错误!"},
      {"I web as wide as the flange", 1, 400, 800, 400, 500, 100, 100, 0, 0, 0, "截面尺寸错误!"},
      {"I flanges and haunches fill the depth", 1, 200, 400, 400, 500, 150, 150, 50, 50, 1, nullptr},
      {"I flanges deeper than the section", 1, 200, 400, 400, 500, 150, 150, 60, 50, 0, "截面尺寸错误!"},
      // Cover 25: 2c + 6 = 56. Zero sizes would divide every ratio by zero.
      {"all sizes zero", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "截面尺寸太小错误!"},
      {"narrower than its covers", 0, 55, 400, 400, 500, 100, 100, 0, 0, 0, "截面尺寸太小错误!"},
      {"just wide enough", 0, 56, 400, 400, 500, 100, 100, 0, 0, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearMessageLog();
    // A fresh input per row, so fields the table does not name keep their defaults.
    Column col;
    CZhuJMData& d = col.d;
    d.m_nJMType = c.shape;
    d.m_fB = c.b, d.m_fH = c.h, d.m_fBf = c.bf, d.m_fBf1 = c.bf1, d.m_fHf = c.hf, d.m_fHf1 = c.hf1;
    d.m_fDh = c.dh, d.m_fDh1 = c.dh1;
    EXPECT_EQ(col.calc.CheckDataBase(), c.ok);
    // All three texts are looked up for every row, so a refusal must give its own message and
    // neither of the others. The null test comes first because strcmp must not receive a null
    // pointer.
    for (const char* m : {"截面尺寸<0错误!", "截面尺寸错误!", "截面尺寸太小错误!"})
      EXPECT_EQ(LogHas(m), c.message && std::strcmp(m, c.message) == 0) << m;
  }
}

// These are warnings, not refusals. The depth ratio 1000 / 300 = 3.33 is reported under 2002 and
// 2010 only, while the shear span is taken by magnitude and reported strictly below 2.
TEST_F(ZhuJMChecks, FrameColumnWarningsByEditionAndShearSpan) {
  const char* hb = "注意:框架柱高宽比h/b=3.33 > 3 不宜!(";
  const char* lx = "注意:框架柱X向剪跨比λ=";
  struct Case {
    const char* what;
    int edition;
    float b, h, My, Vx, a;
    const char* expected;  // the one warning that starts so, or null for none
  } cases[] = {
      {"300 x 1000 under 2002", 2002, 300, 1000, 0, 0, 35, hb},
      {"300 x 1000 under 2010", 2010, 300, 1000, 0, 0, 35, hb},
      {"300 x 1000 under 2008", 2008, 300, 1000, 0, 0, 35, nullptr},
      {"300 x 1000 under 96", 96, 300, 1000, 0, 0, 35, nullptr},
      // lambda = M / (V (b - a)): 100 / (100 x 0.365) = 2.74, no warning;
      // with V 150 it is 1.83.
      {"shear span 2.74", 2002, 400, 400, 100, 100, 35, nullptr},
      {"shear span 1.83", 2002, 400, 400, 100, 150, 35, "注意:框架柱X向剪跨比λ=1.83 < 2 不宜!("},
      {"opposite signs count by magnitude", 2002, 400, 400, -100, 150, 35, "注意:框架柱X向剪跨比λ=1.83 < 2 不宜!("},
      // 100 / (100 x (0.625 - 0.125)) = 2 with no rounding on the way.
      {"shear span exactly 2", 2002, 625, 625, 100, 100, 125, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearMessageLog();
    Column col;
    CZhuJMData& d = col.d;
    d.m_nGuiFan = c.edition;
    // Column type 1 is the frame column the warnings speak of. The cover distance a is in mm, so b
    // - a = 400 - 35 gives the 0.365 m used in the table's figures.
    d.m_nZhuType = 1, d.m_fB = c.b, d.m_fH = c.h, d.m_fMy = c.My, d.m_fVx = c.Vx, d.m_fasZuo = c.a;
    // Cleared so that the row's My and Vx are the only moment and shear, and no warning can come
    // from the other direction.
    d.m_fMx = 0, d.m_fVy = 0;
    // A warning must leave the return value at 1; only the size faults above turn it to 0.
    EXPECT_EQ(col.calc.CheckDataBase(), 1);
    // Counts every note, not just the expected one, so an unrelated or repeated note fails the row
    // as well.
    EXPECT_EQ(CountStartingWith("注意:"), c.expected ? 1 : 0);
    if (c.expected) {
      EXPECT_EQ(CountStartingWith(c.expected), 1);
    } else {
      EXPECT_EQ(CountStartingWith(lx), 0);
    }
  }
}

// One input raises several notes at once and is still accepted. Grade 15 lies below both the C30
// asked for seismic grade one and the general C20, and each limit gives its own line.
TEST_F(ZhuJMChecks, ConcreteGradeAndBiaxialTensionNotes) {
  Column col;
  CZhuJMData& d = col.d;
  d.m_nZhuType = 1, d.m_nKangZhen = 1, d.m_nHNTDengJi = 15, d.m_fVy = 0;
  // A negative N is tension; together with both moments it makes the biaxial tension case. Unequal
  // bars are asked for on purpose, so that the check has something to switch.
  d.m_fN = -100, d.m_fMx = 20, d.m_fMy = 10, d.m_bDuiCheng = 0;
  EXPECT_EQ(col.calc.CheckDataBase(), 1);
  EXPECT_EQ(CountStartingWith("注意:框架柱一级抗震，混凝土强度等级不应低于C30 ("), 1);
  EXPECT_EQ(CountStartingWith("注意:混凝土强度等级不应低于C20 ("), 1);
  EXPECT_TRUE(LogHas("注意:双偏拉采用对称配筋计算"));
  // The check writes to its input: m_bDuiCheng goes from 0 to 1. Code that runs after it sees the
  // switched value.
  EXPECT_EQ(d.m_bDuiCheng, 1);

  // Symmetric bars already: nothing to switch, nothing said.
  ClearMessageLog();
  EXPECT_EQ(col.calc.CheckDataBase(), 1);
  EXPECT_FALSE(LogHas("注意:双偏拉采用对称配筋计算"));

  ClearMessageLog();
  // Shape 1 with a torque gives a note only, and the section still passes. The sizes are valid for
  // an I-section, the web of 200 being narrower than the flanges of 400, so no size refusal gets
  // in the way.
  d.m_nJMType = 1, d.m_fB = 200, d.m_fH = 600, d.m_fBf = d.m_fBf1 = 400, d.m_fT = 5;
  EXPECT_EQ(col.calc.CheckDataBase(), 1);
  EXPECT_TRUE(LogHas("注意:拉/压弯剪抗扭计算，只能采用矩形和圆形截面"));
}

// Each range must run minimum, current, maximum, and only then is it held against the settings by
// bar grade. The check stops at its first fault: in the row with plain bars up to 40 the stirrups
// also exceed 22, yet only the longitudinal message is expected.
TEST_F(ZhuJMChecks, BarRangesRefusedAtTheFirstFault) {
  struct Case {
    const char* what;
    int zjGrade, zjMin, zjD, zjMax, gjGrade, gjMin, gjD, gjMax, sMin, sMax;
    const char* message;
  } cases[] = {
      {"usable", 3, 12, 20, 40, 1, 8, 8, 14, 50, 300, nullptr},
      {"longitudinal current above its maximum", 3, 12, 45, 40, 1, 8, 8, 14, 50, 300, "纵筋直径范围错误!"},
      {"stirrup minimum above its current", 3, 12, 20, 40, 1, 10, 8, 14, 50, 300, "箍筋直径范围错误!"},
      {"spacings crossed", 3, 12, 20, 40, 1, 8, 8, 14, 300, 200, "箍筋间距范围错误!"},
      // Settings: ribbed from 10, plain up to 22 in this case table.
      {"plain longitudinal bars beyond the settings", 1, 12, 20, 40, 1, 8, 8, 40, 50, 300,
       "纵筋直径范围不符合总设置要求!"},
      {"ribbed longitudinal bars below the settings", 3, 8, 20, 40, 1, 8, 8, 14, 50, 300,
       "纵筋直径范围不符合总设置要求!"},
      {"ribbed stirrups below the settings", 3, 12, 20, 40, 2, 8, 8, 14, 50, 300, "箍筋直径范围不符合总设置要求!"},
      {"grade 0 is not held against the settings", 0, 6, 20, 60, 0, 4, 8, 60, 50, 300, nullptr},
  };
  // The settings are global and other tests read them, so they are put back after the loop. Keep
  // the loop free of ASSERT macros: a failed one returns at once and would skip the restore.
  const CQkEnv saved = G_QkEnv;
  G_QkEnv.m_nMinRibbedD = 10, G_QkEnv.m_nMaxPlainD = 22;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearMessageLog();
    Column col;
    CZhuJMData& d = col.d;
    d.m_nZJJiBie = c.zjGrade, d.m_nZJMinD = c.zjMin, d.m_nZJD = c.zjD, d.m_nZJMaxD = c.zjMax;
    d.m_nGJJiBie = c.gjGrade, d.m_nGJMinD = c.gjMin, d.m_nGJD = c.gjD, d.m_nGJMaxD = c.gjMax;
    // The current spacing starts at the minimum, which keeps it inside the range in every row but
    // the crossed one.
    d.m_nGJMinS = c.sMin, d.m_nGJMaxS = c.sMax, d.m_nGJS = c.sMin;
    const CZhuJMData before = d;
    EXPECT_EQ(col.calc.CheckDataForXuanJin(), c.message ? 0 : 1);
    // Exactly one message for a refusal and none for an accepted row.
    EXPECT_EQ(static_cast<int>(MessageLog().size()), c.message ? 1 : 0);
    if (c.message) {
      EXPECT_TRUE(LogHas(c.message));
    }
    EXPECT_EQ(d.m_nZJMaxD, before.m_nZJMaxD);
  }
  G_QkEnv = saved;
}

// --- candidate lists ------------------------------------------------------

TEST_F(ZhuJMChecks, LongitudinalListWithinTheRange) {
  Column col;
  col.d.m_nZJJiBie = 2, col.d.m_nZJMinD = 12, col.d.m_nZJD = 20, col.d.m_nZJMaxD = 40;
  ASSERT_EQ(col.calc.SetZJList(), 1);
  // Both ends of the range belong to the list.
  EXPECT_EQ(Values(col.calc.m_arZJD), (std::vector<int>{12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40}));

  // A minimum below the detailing minimum is raised to 12 quietly while the
  // maximum still admits it.
  col.d.m_nZJMinD = 10;
  ASSERT_EQ(col.calc.SetZJList(), 1);
  EXPECT_EQ(col.d.m_nZJMinD, 12);
  EXPECT_EQ(col.calc.m_arZJD[0], 12);
  EXPECT_FALSE(LogHas("按构造要求,纵筋最小直径取12"));
}

// The whole range 6 to 10 lies below 12, so raising the minimum alone would leave it above the
// current and the maximum.
TEST_F(ZhuJMChecks, LongitudinalRangeBelowTheDetailingMinimum) {
  for (int frame : {0, 1}) {
    SCOPED_TRACE(frame);
    ClearMessageLog();
    Column col;
    col.d.m_bFrameData = frame;
    col.d.m_nZJJiBie = 2, col.d.m_nZJMinD = 6, col.d.m_nZJD = 8, col.d.m_nZJMaxD = 10;
    const int r = col.calc.SetZJList();
    // The range is put in order around the raised minimum: 12 stands alone.
    EXPECT_EQ(col.d.m_nZJMinD, 12);
    EXPECT_LE(col.d.m_nZJMinD, col.d.m_nZJD);
    EXPECT_LE(col.d.m_nZJD, col.d.m_nZJMaxD);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(Values(col.calc.m_arZJD), (std::vector<int>{12}));
    // The raise is announced only when m_bFrameData is 0; with the flag set the same list results
    // in silence.
    EXPECT_EQ(LogHas("按构造要求,纵筋最小直径取12"), frame == 0);
  }
}

TEST_F(ZhuJMChecks, UnknownGradeGivesNoListAndNoMessage) {
  Column col;
  col.d.m_nZJJiBie = 99;
  EXPECT_EQ(col.calc.SetZJList(), 0);
  // The longitudinal grade is valid again, leaving the stirrup grade as the only unknown one.
  col.d.m_nZJJiBie = 2, col.d.m_nGJJiBie = 99;
  EXPECT_EQ(col.calc.SetGJList(), 0);
  EXPECT_TRUE(MessageLog().empty());
}

TEST_F(ZhuJMChecks, StirrupListsAndSpacingLimit) {
  Column col;
  CZhuJMData& d = col.d;
  // 300 x 600, not a frame column, no bars yet: spacing limit min(400, b) = 300.
  d.m_fB = 300, d.m_fH = 600, d.m_nGJJiBie = 2;
  // The maximum of 305 is given just above the limit of 300, so the call has to cut it and store
  // the cut value in the input.
  d.m_nGJMinD = 8, d.m_nGJD = 8, d.m_nGJMaxD = 14, d.m_nGJMinS = 50, d.m_nGJS = 100, d.m_nGJMaxS = 305;
  ASSERT_EQ(col.calc.SetGJList(), 1);
  EXPECT_EQ(d.m_nGJMaxS, 300);
  EXPECT_EQ(col.calc.m_arGJS[col.calc.m_arGJS.GetSize() - 1], 300);
  EXPECT_EQ(col.calc.m_arGJS[0], 50);
  EXPECT_EQ(Values(col.calc.m_arGJD), (std::vector<int>{8, 10, 12, 14}));

  // Bars of 36 need stirrups of 10 at least; the spacings stay.
  const int spacings = col.calc.m_arGJS.GetSize();
  ASSERT_EQ(col.calc.SetGJList(true, 36), 1);
  EXPECT_EQ(Values(col.calc.m_arGJD), (std::vector<int>{10, 12, 14}));
  EXPECT_EQ(col.calc.m_arGJS.GetSize(), spacings);

  // A limit of 156 (b 156) rounds the maximum down to 150.
  d.m_fB = 156, d.m_nGJMaxS = 300;
  ASSERT_EQ(col.calc.SetGJList(), 1);
  EXPECT_EQ(d.m_nGJMaxS, 150);
}

// No listed spacing falls between 302 and 308. With m_bFrameData set the maximum becomes the only
// entry and the call succeeds; without it the call returns 0 and says why. That is why the flag
// itself serves as the expected result.
TEST_F(ZhuJMChecks, EmptySpacingRangeFallsBackOnlyForTheDrawing) {
  for (int frame : {0, 1}) {
    SCOPED_TRACE(frame);
    ClearMessageLog();
    Column col;
    CZhuJMData& d = col.d;
    d.m_bFrameData = frame;
    d.m_nGJJiBie = 2, d.m_nGJMinS = 302, d.m_nGJS = 305, d.m_nGJMaxS = 308;
    EXPECT_EQ(col.calc.SetGJList(), frame);
    if (frame) {
      EXPECT_EQ(Values(col.calc.m_arGJS), (std::vector<int>{d.m_nGJMaxS}));
    } else {
      EXPECT_TRUE(LogHas("箍筋间距范围不合适!"));
    }
  }
}

// --- detailing limits -----------------------------------------------------

TEST_F(ZhuJMChecks, SmallestStirrupDiameter) {
  // Several demands apply and the largest wins. The edition gives a base of 8 or 6, thick bars
  // raise it, and frame and factory columns add their own. In the last row the bars of 50 ask for
  // 12, which the factory rule does not lower.
  struct Case {
    const char* what;
    int edition, kind, seismic, densified, intensity, site, zone, dZJ, expected;
  } cases[] = {
      {"2002", 2002, 0, 0, 0, 0, 2, 0, 20, 8},
      {"2010", 2010, 0, 0, 0, 0, 2, 0, 20, 8},
      {"89", 89, 0, 0, 0, 0, 2, 0, 20, 6},
      {"96", 96, 0, 0, 0, 0, 2, 0, 20, 6},
      {"bars of 36", 2002, 0, 0, 0, 0, 2, 0, 36, 10},
      {"bars of 50", 2002, 0, 0, 0, 0, 2, 0, 50, 12},
      {"frame grade one densified", 2002, 1, 1, 1, 0, 2, 0, 20, 10},
      {"frame grade one not densified", 2002, 1, 1, 0, 0, 2, 0, 20, 8},
      {"factory 7 degrees firm site, zone 0", 96, 2, 0, 0, 7, 2, 0, 20, 6},
      {"factory 7 degrees firm site, zone 1", 96, 2, 0, 0, 7, 1, 1, 20, 8},
      {"factory 8 degrees firm site, zone 3", 2002, 2, 0, 0, 8, 1, 3, 20, 10},
      {"factory 8 degrees soft site, zone 3", 2002, 2, 0, 0, 8, 3, 3, 20, 12},
      {"factory 9 degrees, zone 0", 2002, 2, 0, 0, 9, 1, 0, 20, 10},
      {"factory keeps a larger base", 2002, 2, 0, 0, 6, 1, 0, 50, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before the Column is built, so that the calculation object is created under the row's
    // edition.
    Edition e(c.edition);
    Column col;
    CZhuJMData& d = col.d;
    d.m_nZhuType = c.kind, d.m_nKangZhen = c.seismic, d.m_bJiaMi = c.densified, d.m_nLieDu = c.intensity;
    d.m_nChangDi = c.site, d.m_nBuWei = c.zone;
    EXPECT_EQ(col.calc.Get_GJ_GouZaoMinD(c.dZJ), c.expected);
  }
}

// The smallest applicable limit wins. For a densified grade three column of h 500 with bars of 14,
// h/4 = 125 and 8 x 14 = 112, so 112; the short column's 100 undercuts both, though the note about
// the bar rule stays. Without bars the diameter is left out of it and no note is written.
TEST_F(ZhuJMChecks, LargestStirrupSpacing) {
  const char* g1 = "(框架柱一级抗震，加密区箍筋最大间距=6倍最小纵筋直径)";
  const char* g34 = "(框架柱三四级抗震，加密区箍筋最大间距=8倍最小纵筋直径)";
  struct Case {
    const char* what;
    int kind, seismic, densified;
    float b, h, Mx, Vy;
    int fromBars, dmin;
    float rho;
    int expected;
    const char* note;
  } cases[] = {
      {"plain 300 x 600", 0, 0, 0, 300, 600, 100, 50, 0, 50, 0, 300, nullptr},
      {"bars of 14: 15 d", 0, 0, 0, 400, 600, 100, 50, 1, 14, 0, 210, nullptr},
      // GB 50010 9.3.2: 200 and 10 d only above 3 % of bars.
      {"ratio above 3 %: 200 and 10 d", 0, 0, 0, 400, 600, 100, 50, 1, 25, 0.035f, 200, nullptr},
      {"ratio above 3 %, bars of 16", 0, 0, 0, 400, 600, 100, 50, 1, 16, 0.035f, 160, nullptr},
      {"ratio of 1 %, bars of 16: 15 d", 0, 0, 0, 400, 600, 100, 50, 1, 16, 0.01f, 240, nullptr},
      {"ratio of exactly 3 %", 0, 0, 0, 400, 600, 100, 50, 1, 16, 0.03f, 240, nullptr},
      // h/4 = 125, then 8 x 14 = 112 (GB 50011 6.3.7 grade three).
      {"frame grade 3 densified, h 500", 1, 3, 1, 400, 500, 100, 50, 1, 14, 0, 112, g34},
      // lambda = 60 x 1000 / 100 / (500 - 35) = 1.29: densified throughout.
      {"frame grade 3 short column", 1, 3, 1, 400, 500, 60, 100, 1, 14, 0, 100, g34},
      // Shear and moment of opposite signs: lambda 3.2 by magnitude, no 100.
      {"frame grade 3, opposite signs", 1, 3, 1, 400, 500, -150, 100, 1, 14, 0, 112, g34},
      // No shear: no shear span, and no NaN to compare.
      {"frame grade 3, no shear", 1, 3, 1, 400, 500, 100, 0, 1, 14, 0, 112, g34},
      {"frame grade 1 densified, bars 14", 1, 1, 1, 400, 500, 100, 50, 1, 14, 0, 84, g1},
      {"frame grade 1, no bars yet", 1, 1, 1, 400, 500, 100, 50, 0, 50, 0, 100, nullptr},
      {"factory densified", 2, 0, 1, 400, 500, 100, 50, 0, 50, 0, 100, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Column col;
    CZhuJMData& d = col.d;
    d.m_nZhuType = c.kind, d.m_nKangZhen = c.seismic, d.m_bJiaMi = c.densified;
    d.m_fB = c.b, d.m_fH = c.h, d.m_fMx = c.Mx, d.m_fVy = c.Vy, d.m_fMy = 0, d.m_fVx = 0;
    // Filled beforehand so that a row without a note proves the buffer was left untouched.
    char note[100] = "as given";
    EXPECT_EQ(col.calc.Get_GJ_GouZaoMaxS(c.fromBars, note, c.dmin, c.rho), c.expected);
    EXPECT_STREQ(note, c.note ? c.note : "as given");
  }
}

TEST_F(ZhuJMChecks, ISectionSpacingLimitTakesTheNarrowerFlange) {
  Column col;
  CZhuJMData& d = col.d;
  // The web of 150 would give a far smaller limit if it were taken as the width; the narrower
  // flange of 350 counts, being below 400. The null pointer in the call shows that the note is
  // optional.
  d.m_nJMType = 1, d.m_fB = 150, d.m_fH = 800, d.m_fBf = 350, d.m_fBf1 = 380;
  EXPECT_EQ(col.calc.Get_GJ_GouZaoMaxS(0, nullptr), 350);
}

// A calculation with no input bound returns 0 from each of these entries instead of following a
// null pointer.
TEST_F(ZhuJMChecks, NoDocumentIsRefused) {
  CZhuJMJiSuan calc;
  EXPECT_EQ(calc.CheckDataBase(), 0);
  EXPECT_EQ(calc.CheckDataForXuanJin(), 0);
  EXPECT_EQ(calc.SetZJList(), 0);
  EXPECT_EQ(calc.SetGJList(), 0);
}

}  // namespace
