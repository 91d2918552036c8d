/*
 * Checks bar diameter and spacing repairs, bearing capacity, bar selection and the selection
 * sketches against numbers worked out beforehand. The bar checks write their repairs through
 * pointers handed over by an Init call, so those tests watch their own local variables change. The
 * bearing and selection tests fill public fields, start a calculation and read the answer from the
 * same object, at times changing a few fields and running it again. The code edition is global
 * state, set and put back by a scope guard. Sketches are judged by walking the entity list left in
 * the drawing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calcore/CheckLogicRein.h"
#include "calcore/JiChuFa.h"
#include "calcore/XuanJinTool.h"
#include "codebook/pen.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"

namespace {

// Sets the global code edition for one scope. The initialiser saves the old value before the body
// overwrites it, and the destructor puts it back even when a failed ASSERT leaves the test early,
// so an edition cannot leak into later cases.
class Edition {
 public:
  explicit Edition(int e) : m_old(G_guifan) { G_guifan = e; }
  ~Edition() { G_guifan = m_old; }

 private:
  int m_old;
};

// ---- diameter and spacing logic -------------------------------------------------

struct DiameterCase {
  const char* what;
  int edition, grade, dMin, dMax, dMid;
  int eMin, eMax, eMid;
};
// Mostly a single value is clamped: a third diameter of 32 over a largest of 25 becomes 25. A
// smallest of 8 below the ribbed limit of 10 instead discards the pair, so 8 and 25 become 10 and
// 50, although 25 is accepted in the rows above.
const DiameterCase kCheckD[] = {
    {"plain bars under 2002 start at 8", 2002, 1, 6, 12, 10, 8, 12, 10},
    {"plain bars under 2010 may be 6", 2010, 1, 6, 12, 10, 6, 12, 10},
    {"plain bars above the plain-bar limit", 2002, 1, 8, 20, 16, 8, 14, 14},
    {"ribbed bars under 89 end at 40", 89, 2, 12, 50, 20, 12, 40, 20},
    {"ribbed bars under 2002 may be 50", 2002, 2, 12, 50, 20, 12, 50, 20},
    {"third above the largest is pulled down", 2002, 2, 12, 25, 32, 12, 25, 25},
    {"third below the smallest is pulled up", 2002, 3, 16, 25, 12, 16, 25, 16},
    {"smallest below the ribbed limit resets both", 2002, 2, 8, 25, 20, 10, 50, 20},
    {"grade 4 outside 2010 starts at 10 and ends at 40", 2002, 4, 8, 50, 20, 10, 40, 20},
};

TEST(CheckLogicRein, FullCheckTable) {
  // The expected numbers hold only for these two limits, so ASSERT stops the test here before the
  // rows fail one by one.
  ASSERT_EQ(G_QkEnv.m_nMinRibbedD, 10);
  ASSERT_EQ(G_QkEnv.m_nMaxPlainD, 14);
  for (const auto& c : kCheckD) {
    Edition e(c.edition);
    // The table is const and the check writes through the addresses it gets, so each row is copied
    // into locals that outlive k.
    int grade = c.grade, dMin = c.dMin, dMax = c.dMax, dMid = c.dMid;
    CCheckLogicRein k;
    k.InitCheckD(&grade, &dMin, &dMax, &dMid);
    EXPECT_EQ(k.CheckLogicReinD(), 1);
    EXPECT_EQ(dMin, c.eMin) << c.what;
    EXPECT_EQ(dMax, c.eMax) << c.what;
    EXPECT_EQ(dMid, c.eMid) << c.what;
  }
}

TEST(CheckLogicRein, EditRepairsAndUnboundCells) {
  Edition e(2002);
  int grade = 2, dMin = 28, dMax = 25, dMid = 22;
  CCheckLogicRein k;
  k.InitCheckD(&grade, &dMin, &dMax, &dMid);
  // Row 3 holds the diameters: column 1 the smallest, column 2 the largest, column 4 the third. A
  // reset for another cell changes nothing.
  k.InitHangLie(3, 1, 2, 4);
  k.ResetLogicReinD(3, 1);  // the smallest edited above the largest: back to the lower bound
  EXPECT_EQ(dMin, 10);
  EXPECT_EQ(dMid, 22);
  dMax = 8;
  k.ResetLogicReinD(3, 2);  // the largest edited below the smallest: to the upper bound
  EXPECT_EQ(dMax, 50);
  dMid = 60;
  k.ResetLogicReinD(3, 4);
  EXPECT_EQ(dMid, 50);
  dMin = 30, dMax = 20, dMid = 25;
  k.ResetLogicReinD(3, 3);  // not a bound column
  k.ResetLogicReinD(2, 1);  // not the bound row
  EXPECT_EQ(dMin, 30);
  EXPECT_EQ(dMax, 20);
}

TEST(CheckLogicRein, Spacings) {
  struct {
    int sMin, sMax, eMin, eMax;
  } cases[] = {{450, 100, 50, 100}, {200, 30, 200, 400}, {60, 300, 60, 300}, {50, 400, 50, 400}};
  // In the two crossed pairs the number outside 50 to 400 is replaced and its partner kept: 450
  // and 100 give 50 and 100, 200 and 30 give 200 and 400.
  for (const auto& c : cases) {
    int sMin = c.sMin, sMax = c.sMax;
    CCheckLogicRein k;
    k.InitCheckS(&sMin, &sMax);
    k.CheckLogicReinS();
    EXPECT_EQ(sMin, c.eMin);
    EXPECT_EQ(sMax, c.eMax);
  }
  int sMin = 300, sMax = 200;
  CCheckLogicRein k;
  k.InitCheckS(&sMin, &sMax);
  k.InitHangLie(1, 1, 2, -1);
  // The edited column gives way: here the largest, 200 under 300, becomes 400; with column 1
  // below, the smallest drops to 50.
  k.ResetLogicReinS(1, 2);
  EXPECT_EQ(sMax, 400);
  sMax = 200;
  k.ResetLogicReinS(1, 1);
  EXPECT_EQ(sMin, 50);
  CCheckLogicRein unbound;
  EXPECT_EQ(unbound.CheckLogicReinD(), 1);
  EXPECT_EQ(unbound.ResetLogicReinS(0, 0), 1);
}

// ---- bearing capacity ---------------------------------------------------------

struct BearingCase {
  const char* what;
  // 0 selects the national rule and 1 the Beijing one, where depth counts from 1.5 m: a depth of
  // 2.5 m adds 1.6 * 18 * (2.5 - 1.5) = 28.8 to 160.
  int code;
  float b, d, fak, gamma, gammaM, etaB, etaD;
  // Expected result, for the clay row 180 + 0.3 * 18 * (4 - 3) + 1.6 * 17 * (2 - 0.5) = 226.20.
  float fa;
};
// GB 50007-2002 (5.2.4) by hand: fa = fak + eta_b gamma (b' - 3) + eta_d gamma_m (d' - 0.5).
const BearingCase kBearing[] = {
    {"narrow base taken as 3 m", 0, 2.0f, 1.5f, 120, 19, 19, 0.3f, 1.6f, 150.40f},
    {"clay, b 4, d 2", 0, 4, 2, 180, 18, 17, 0.3f, 1.6f, 226.20f},
    {"medium sand", 0, 4, 2, 200, 19, 18, 3.0f, 4.4f, 375.80f},
    {"wide base taken as 6 m", 0, 8, 1, 150, 20, 18, 0.3f, 1.6f, 150 + 0.3f * 20 * 3 + 1.6f * 18 * 0.5f},
    {"b exactly 6 m", 0, 6, 0.5f, 150, 20, 18, 0.3f, 1.6f, 150 + 0.3f * 20 * 3},
    {"shallow base taken as 0.5 m", 0, 3, 0.2f, 100, 18, 18, 0.3f, 1.6f, 100},
    {"Beijing: depth measured from 1.5 m", 1, 3, 1.0f, 160, 19, 19, 0.3f, 1.6f, 160},
    {"Beijing: deeper base", 1, 3, 2.5f, 160, 19, 18, 0.3f, 1.6f, 160 + 1.6f * 18 * 1.0f},
};

TEST(Bearing, CorrectedValues) {
  for (const auto& c : kBearing) {
    CJiChuFaData j;
    j.m_nGuiFan = c.code, j.m_fB = c.b, j.m_fD = c.d, j.m_fFak = c.fak, j.m_fGama = c.gamma;
    j.m_fGamaM = c.gammaM, j.m_fAitaB = c.etaB, j.m_fAitaD = c.etaD;
    j.Compute();
    EXPECT_NEAR(j.m_fFa, c.fa, 0.01) << c.what;
    EXPECT_EQ(j.m_fFaE, j.m_fFa) << c.what;
    // Widths such as 2 m or 8 m are limited only inside the calculation; writing 3 or 6 back would
    // alter the user's input.
    EXPECT_EQ(j.m_fB, c.b);  // the entered values stay
    EXPECT_EQ(j.m_fD, c.d);
    EXPECT_TRUE(j.m_strText.IsEmpty());  // no report unless asked for
  }
}

TEST(Bearing, SeismicAdjustmentAndReport) {
  CJiChuFaData j;
  j.m_fAitaB = 0.3f, j.m_fAitaD = 1.6f, j.m_bKangZhen = 1, j.m_fKsaiA = 1.3f, j.m_bJiSuanShu = 1;
  j.m_strPrefix = "  ";
  j.Compute();
  EXPECT_NEAR(j.m_fFaE, 1.3f * 150.40f, 0.01);
  const std::string t = j.m_strText.GetString();
  EXPECT_NE(t.find("  基底宽度b=2.00m < 3m, 取b=3m\n"), std::string::npos) << t;
  EXPECT_NE(t.find("  　=150.40kPa\n"), std::string::npos) << t;
  EXPECT_NE(t.find("  faE=ξa*fa=1.30*150.40=195.52kPa\n"), std::string::npos) << t;
  // rfind from position 0 can match only at the very start, so this tests how the report begins.
  EXPECT_EQ(t.rfind("  修正后的地基承载力特征值，按《建筑地基基础设计规范》(GB 50007-2002)式5.2.4:\n", 0), 0u);
  EXPECT_STREQ(j.FormulaText(), "fa  = fak+ηb*γ*(b-3)+ηd*γm*(d-0.5)");
}

TEST(Bearing, FactorTableOfTheNationalCode) {
  int n = 0;
  const CAitaRow* rows = GetAitaTable(n);
  // The count comes back through n, and ASSERT guards the reads below, which go up to rows[10].
  ASSERT_EQ(n, 11);
  EXPECT_FLOAT_EQ(rows[3].aitaB, 0.15f);
  EXPECT_FLOAT_EQ(rows[8].aitaD, 1.6f);
  EXPECT_FLOAT_EQ(rows[10].aitaB, 3.0f);
  EXPECT_FLOAT_EQ(rows[10].aitaD, 4.4f);
}

// ---- bar selection ------------------------------------------------------------

std::vector<std::string> Texts(const CXuanJinToolData& t) {
  std::vector<std::string> v;
  for (int i = 0; i < t.m_arrRes.GetSize(); ++i) v.push_back(t.m_arrRes[i].m_szText);
  return v;
}
std::vector<int> Areas(const CXuanJinToolData& t) {
  std::vector<int> v;
  for (int i = 0; i < t.m_arrRes.GetSize(); ++i) v.push_back(static_cast<int>(t.m_arrRes[i].m_fArea + 0.5f));
  return v;
}

TEST(BarSelection, DefaultLongitudinalCandidatesInGenerationOrder) {
  CXuanJinToolData t;
  EXPECT_EQ(t.XuanZongJin(), 1);
  EXPECT_EQ(Areas(t), (std::vector<int>{924, 804, 817, 864, 911, 958, 870, 817, 911}));
  EXPECT_EQ(Texts(t), (std::vector<std::string>{"6d14", "4d16", "1d16+4d14", "2d16+3d14", "3d16+2d14", "4d16+1d14",
                                                "1d18+4d14", "2d18+2d14", "2d18+2d16"}));
  // The error is the excess as a fraction of the required area: six bars of 14 have 923.6 mm2,
  // which is 15.45 percent over a default requirement of 800.
  EXPECT_NEAR(t.m_arrRes[0].m_fError * 100, 15.45, 0.01);
  EXPECT_NEAR(t.m_arrRes[1].m_fError * 100, 0.53, 0.01);
}

TEST(BarSelection, OddPairsAndSingleBarsWhenAllowed) {
  CXuanJinToolData t;
  // The window ends at 360 mm2 (300 plus 20 percent), so 2d20 with 628 is too much and a lone bar
  // is the one possible fit.
  t.m_fArea = 300, t.m_nD1 = t.m_nD2 = 20, t.m_nDMode = 0, t.m_fUpTol = 20;
  t.XuanZongJin();
  EXPECT_TRUE(Texts(t).empty());  // one bar of 20 (314) is not allowed alone
  t.m_bOddOdd = 1;
  t.XuanZongJin();
  EXPECT_EQ(Texts(t), (std::vector<std::string>{"1d20"}));
}

TEST(BarSelection, RowWidthLimitIsInclusive) {
  CXuanJinToolData t;
  // The area window reaches 1800 mm2, which five bars (1571) would still meet, so the row width of
  // 220 has to end the list.
  t.m_fArea = 600, t.m_nD1 = t.m_nD2 = 20, t.m_nDMode = 0, t.m_fUpTol = 200;
  t.m_nWidth = 3 * 30 + 2 * 25 + 4 * 20;  // exactly four bars of 20
  t.XuanZongJin();
  EXPECT_EQ(Texts(t), (std::vector<std::string>{"2d20", "3d20", "4d20"}));
  t.m_nWidth -= 1;
  t.XuanZongJin();
  EXPECT_EQ(Texts(t), (std::vector<std::string>{"2d20", "3d20"}));
}

TEST(BarSelection, StirrupsSpacingWindow) {
  CXuanJinToolData t;
  // The window is 600 to 660 mm2 per metre. Two legs of 8 at 160 give 2 * 50.3 * 1000 / 160 = 628;
  // 150 gives 670 and 170 only 591.
  t.m_fArea = 600, t.m_nD1 = 8, t.m_nD2 = 10, t.m_fUpTol = 10, t.m_fDownTol = 0, t.m_nLegs = 2;
  t.XuanGuJin();
  EXPECT_EQ(Texts(t), (std::vector<std::string>{"2d8@160", "2d10@240", "2d10@250", "2d10@260"}));
  EXPECT_EQ(Areas(t), (std::vector<int>{628, 654, 628, 604}));
}

TEST(BarSelection, SlabBarsAndAlternatingPairs) {
  CXuanJinToolData t;
  t.m_fArea = 400, t.m_nD1 = 8, t.m_nD2 = 14, t.m_fUpTol = 10, t.m_nLegs = 3;
  EXPECT_EQ(t.XuanBanJin(), 1);
  EXPECT_EQ(t.m_nLegs, 3);
  // Single diameters come first, then pairs. In a pair the spacing is that between neighbours, so
  // each diameter counts half: 8 and 10 at 150 give (50.3 + 78.5) / 2 * 1000 / 150 = 429.
  const std::vector<std::string> expected = {
      "d8@120",  "d10@180", "d10@190", "d12@260", "d12@270", "d12@280",
      "d8/d8@150+d10@150", "d8/d8@160+d10@160", "d8/d8@190+d12@190", "d8/d8@200+d12@200",
      "d8/d8@240+d14@240", "d8/d8@250+d14@250", "d10/d10@220+d12@220", "d10/d10@230+d12@230",
      "d10/d10@270+d14@270", "d10/d10@280+d14@280", "d10/d10@290+d14@290"};
  EXPECT_EQ(Texts(t), expected);
  t.m_nDMode = 0;
  t.m_nD1 = 8, t.m_nD2 = 10;
  t.XuanBanJin();
  for (const auto& s : Texts(t)) EXPECT_EQ(s.find('/'), std::string::npos) << s;
  t.m_fArea = 5000;  // nothing of two diameters fits
  EXPECT_EQ(t.XuanBanJin(), 0);
}

TEST(BarSelection, NoRequiredAreaGivesNoCandidate) {
  CXuanJinToolData t;
  t.m_fArea = 0;
  t.XuanZongJin();
  EXPECT_EQ(t.m_arrRes.GetSize(), 0);
  t.XuanGuJin();
  EXPECT_EQ(t.m_arrRes.GetSize(), 0);
  t.XuanBanJin();
  EXPECT_EQ(t.m_arrRes.GetSize(), 0);
  t.m_fArea = 500, t.m_fDownTol = -100;  // a window reaching down to 0
  t.XuanGuJin();
  EXPECT_EQ(t.m_arrRes.GetSize(), 0);
}

TEST(BarSelection, MinimumSpacingRule) {
  CXuanJinToolData t;
  // The window reaches 20100 mm2 so that area cannot decide: at a spacing of 70 the bar would
  // still pass with 14541, and the minimum spacing is what excludes it.
  t.m_fArea = 100, t.m_nD1 = t.m_nD2 = 36, t.m_nDMode = 0, t.m_fUpTol = 20000, t.m_nMaxSpacing = 80, t.m_nLegs = 1;
  t.XuanGuJin();
  ASSERT_GE(t.m_arrRes.GetSize(), 1);
  EXPECT_STREQ(t.m_arrRes[0].m_szText, "1d36@80");  // 72 rounded up to 80
  t.m_nD1 = t.m_nD2 = 20, t.m_nMaxSpacing = 50;
  t.XuanGuJin();
  ASSERT_GE(t.m_arrRes.GetSize(), 1);
  EXPECT_STREQ(t.m_arrRes[0].m_szText, "1d20@50");  // 45 rounded up to 50
}

TEST(BarSelection, CombinationTexts) {
  CXuanJinToolData t;
  // No search has run; the text comes from the stored combination. The ratio is 509 / 308 = 1.65,
  // shown as 1.7.
  EXPECT_STREQ(t.ZuHeText().GetString(), " A\t= 817(mm2)\r\n 2d14\t= 308(mm2)\r\n 2d18\t= 509(mm2)\r\n A1/A2\t= 1/1.7");
  t.m_nZuHeKinds = 4;
  const std::string four = t.ZuHeText().GetString();
  EXPECT_NE(four.find(" A1/A2/A3/A4\r\n = 1/1.7/1.0/1.0"), std::string::npos) << four;
  EXPECT_STREQ(t.ZuHeBanText().GetString(), " d8@200 = 251(mm2/m)\r\n");
  t.m_nBanKinds = 2;
  EXPECT_STREQ(t.ZuHeBanText().GetString(), " d8/d10@200 = 322mm2/m\r\n A1/A2\t= 1/1.6");
}

TEST(BarSelection, ListLinesAndStandardDiameters) {
  CXuanJinRes r;
  r.SetText("4d16");
  r.m_fArea = 804.2f;
  r.m_fError = 0.0053f;
  EXPECT_STREQ(CXuanJinToolData::ListLine(r).GetString(),
               (std::string("4d16") + std::string(18, ' ') + " 804" + std::string(14, ' ') + " 0.53").c_str());
  struct {
    int in, out;
  } cases[] = {{3, 6}, {5, 6}, {7, 8}, {24, 25}, {50, 50}, {51, 50}, {90, 50}};
  for (const auto& c : cases) EXPECT_EQ(ToStandardDiameter(c.in), c.out) << c.in;
}

TEST(BarSelection, AssignmentCopiesEverythingAndAnswersOne) {
  CXuanJinToolData a, b;
  a.m_fArea = 1234, a.m_nZuHeD[3] = 22, a.m_nBanD[1] = 12;
  a.XuanZongJin();
  a.m_resSel = a.m_arrRes[1];
  EXPECT_EQ(b = a, 1);
  EXPECT_EQ(b.m_fArea, 1234);
  EXPECT_EQ(b.m_nZuHeD[3], 22);
  EXPECT_EQ(b.m_nBanD[1], 12);
  EXPECT_EQ(b.m_arrRes.GetSize(), a.m_arrRes.GetSize());
  EXPECT_EQ(b.m_arrD.GetSize(), a.m_arrD.GetSize());
  EXPECT_STREQ(b.m_resSel.m_szText, a.m_arrRes[1].m_szText);
}

}  // namespace

namespace {

// Counts upright inner legs. A line qualifies only with identical x at both ends and an upward run
// of more than 100, so lines drawn top to bottom are left out.
int Vertical(const CBase_SGT& c) {
  int n = 0;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE) {
      auto* l = static_cast<DxfLine*>(e);
      if (l->m_fX1 == l->m_fX2 && l->m_fY2 - l->m_fY1 > 100) ++n;
    }
  return n;
}

TEST(BarSelectionSketch, PicturesByPageAndLegCount) {
  for (int legs = 1; legs <= 5; ++legs) {
    CBase_SGT c;
    c.New_MemDxf();
    EXPECT_EQ(DrawXuanJinSketch(c, 1, legs), 1);
    // From two legs on, the outer two belong to a hoop, so five legs show 5 - 2 = 3 lines.
    EXPECT_EQ(Vertical(c), legs == 1 ? 1 : legs - 2) << legs;  // hoop sides are polylines
  }
  CBase_SGT none;
  none.New_MemDxf();
  EXPECT_EQ(DrawXuanJinSketch(none, 1, 6), 0);
  EXPECT_EQ(DrawXuanJinSketch(none, 1, 0), 0);
  EXPECT_EQ(DrawXuanJinSketch(none, 3, 2), 0);
  EXPECT_EQ(none.GetEntityCount(), 0);
  CBase_SGT beam;
  beam.New_MemDxf();
  // This page accepts a leg count of 0, which page 1 refuses above.
  EXPECT_EQ(DrawXuanJinSketch(beam, 0, 0), 1);
  int circles = 0;
  for (DxfEntity* e = beam.m_pHead; e; e = e->m_pNext) circles += e->m_nType == DXF_CIRCLE;
  EXPECT_EQ(circles, 4);
}

}  // namespace
