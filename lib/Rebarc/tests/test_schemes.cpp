// Bar schemes: texts, records, layout searches, stirrups, bar selection and the
// report-script block writer.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "drawkit3d/globals.h"
#include "drawkit3d/varscript.h"
#include "mfc/msgbox.h"
#include "rebarc/BarSelect.h"
#include "rebarc/ReportBlock.h"
#include "rebarc/Scheme.h"

namespace {

// Exercises bar schemes through their public fields: texts are parsed into lists, lists are
// written back as texts, and records pass through temporary files. The layout and stirrup tests
// call SetData first, because Scheme searches with the values stored there. The selection tests
// fill the bounds, need and tolerance of a request and read its result list. Refusals are observed
// through a return of 0 and through the message boxes that this recorder captures while it is in
// scope. Two selection tests also switch the process-wide G_guifan and put the old edition back.
struct Boxes {
  Boxes() {
    // The handler holds this object's address, so it must be removed before the object dies; the
    // destructor does so by reinstating the previous handler. Returning IDOK answers the box at
    // once, and no dialog waits for a user during a run.
    old = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
      texts.push_back(text.GetString());
      return IDOK;
    });
  }
  ~Boxes() { SetMessageBoxHandler(old); }
  // Matches a part of any recorded text, so a test needs to name only the distinctive words of a
  // message.
  bool Said(const char* part) const {
    for (const std::string& t : texts)
      if (t.find(part) != std::string::npos) return true;
    return false;
  }
  MessageBoxHandler old;
  std::vector<std::string> texts;
};

// Copies into a vector because the tests compare whole lists with one EXPECT_EQ.
std::vector<int> Values(const CArray<int, int>& a) {
  std::vector<int> v;
  for (int i = 0; i < a.GetSize(); ++i) v.push_back(a[i]);
  return v;
}

std::string Str(const CString& s) { return s.GetString(); }

// ---- texts -----------------------------------------------------------------

TEST(SchemeText, NewSchemeAndItsStatistic) {
  CRFSteelScheme s;
  for (int r = 0; r < 3; ++r) EXPECT_EQ(s.m_listRow[r].size(), 12u);
  // Twelve bundles leave eleven gaps: ten of 154 and a middle one of 260, 1800 in all.
  EXPECT_EQ(Values(s.m_arrDisWire), (std::vector<int>{154, 154, 154, 154, 154, 260, 154, 154, 154, 154, 154}));
  EXPECT_EQ(s.m_nDisRow[0], 148);
  EXPECT_EQ(s.m_nDisRow[1], 140);
  // The row texts are copied first because ToString overwrites them from the lists; equality then
  // shows that the default texts and the default lists describe the same scheme.
  const CString rows[3] = {s.m_strRow[0], s.m_strRow[1], s.m_strRow[2]};
  s.ToString();
  for (int r = 0; r < 3; ++r) EXPECT_EQ(Str(s.m_strRow[r]), Str(rows[r]));
  EXPECT_EQ(Str(s.m_strDisWire), "5*154,260,5*154");
  s.SteelTypeStatistic();
  // Each pair is a bar number and its count over all rows: 22 + 30 + 32 = 84 bars.
  EXPECT_EQ(s.m_arrTypeNum, (std::vector<std::pair<int, int>>{{1, 22}, {2, 30}, {3, 32}}));
}

TEST(SchemeText, SpacingLists) {
  // Empty items between commas are skipped, so ",,7,," holds one value. A repeat count with
  // nothing after the star repeats zero: "5*" gives five zeros.
  struct Row {
    const char* text;
    std::vector<int> values;
  } rows[] = {{"100,2*200,300", {100, 200, 200, 300}}, {"", {}}, {"5*", {0, 0, 0, 0, 0}}, {",,7,,", {7}}};
  for (const Row& r : rows) {
    CArray<int, int> v;
    // An empty text is a success with an empty list, so a caller cannot take the return of 1 as
    // proof that there are spacings.
    EXPECT_EQ(StringToDisList(r.text, &v), 1);
    EXPECT_EQ(Values(v), r.values) << r.text;
  }
  CRFSteelScheme s;
  CString text;
  CArray<int, int> v;
  for (int x : {100, 200, 200, 300}) v.Add(x);
  // Neighbouring equal values are folded into one counted item, the inverse of the first parse
  // case above.
  s.ToStringCombine(&v, text);
  EXPECT_EQ(Str(text), "100,2*200,300");
}

TEST(SchemeText, SpacingValuesBeyondNineDigitsAreRefusedNotCut) {
  // Cut to nine digits, 1234567890 would become a plausible 123456789.
  for (const char* text : {"1234567890", "2*1234567890", "12345678901*5"}) {
    // A new recorder for each text, so that a message from an earlier text cannot satisfy the
    // check.
    Boxes boxes;
    CArray<int, int> v;
    EXPECT_EQ(StringToDisList(text, &v), 0) << text;
    // The list stays empty on refusal, also when the long number stands behind a valid count as in
    // "2*1234567890".
    EXPECT_EQ(v.GetSize(), 0) << text;
    EXPECT_TRUE(boxes.Said("超过9位数字")) << text;
  }
  CArray<int, int> v;
  // Nine digits is the longest value accepted, and 999999999 still fits an int.
  EXPECT_EQ(StringToDisList("999999999,2*123456789", &v), 1);
  EXPECT_EQ(Values(v), (std::vector<int>{999999999, 123456789, 123456789}));
}

TEST(SchemeText, RepeatCountsAreCapped) {
  Boxes boxes;
  CArray<int, int> v;
  // The count has nine digits and so passes the digit limit; it is the separate cap on repeats
  // that refuses it, before anything is added.
  EXPECT_EQ(StringToDisList("999999999*1", &v), 0);
  EXPECT_EQ(v.GetSize(), 0);
  EXPECT_TRUE(boxes.Said("超过上限"));
  CRFSteelScheme s;
  // One row needs no row spacing, so the empty m_strDisRow is valid and the refusal can come only
  // from the row text.
  s.m_nRow = 1;
  s.m_strDisRow = "";
  s.m_strRow[0] = "999999*(N1)";
  EXPECT_EQ(s.FromString_Row(), 0);
  // The row may hold something after the refusal, but nowhere near 999999 bundles: the count must
  // be checked before the list is expanded.
  EXPECT_LT(s.m_listRow[0].size(), 2000u);
}

// The result is the number of bars in the bundle, 0 to 3, or 99 for a text that is refused. The
// numbers list holds just the entries to compare.
struct BundleCase {
  const char* text;
  int result;
  std::vector<int> numbers;
};

// "N12" is one bar of number 12, not two bars. A trailing N without digits is dropped, while an N
// without digits in front of another N, the number 0 and a fourth bar are refused.
TEST(SchemeText, BundleTexts) {
  const BundleCase cases[] = {
      {"N1N1N2", 3, {1, 1, 2}}, {"N1N2N3N1", 99, {}}, {"N0", 99, {}}, {"NN1", 99, {}},
      {"N1N", 1, {1}},          {"0", 0, {}},        {"N12", 1, {12}},
  };
  CRFSteelScheme s;
  for (const BundleCase& c : cases) {
    int numbers[3] = {0, 0, 0};
    EXPECT_EQ(s.FromStringN1N2N3(c.text, numbers), c.result) << c.text;
    // Runs over the expected numbers only, so for a refused text nothing is claimed about the
    // contents of the array.
    for (size_t k = 0; k < c.numbers.size(); ++k) EXPECT_EQ(numbers[k], c.numbers[k]) << c.text;
  }
}

TEST(SchemeText, RowTexts) {
  // Empty items count differently here than in spacing lists: one before a bar text, as in ",N1",
  // is an empty bundle, and so is a wholly empty text, but "N1,,N2," gives just two bundles. A
  // count works on a bracketed group: "2*N1" yields two empty bundles, and in "2(N1N2)*3" the
  // leading 2 counts while the *3 has no effect.
  struct Row {
    const char* text;
    std::vector<int> bars;  // bars per bundle
  } rows[] = {{"3*(0)", {0, 0, 0}}, {"2*N1", {0, 0}}, {"N1,,N2,", {1, 1}}, {",N1", {0, 1}}, {"", {0}},
              {"2(N1N2)*3", {2, 2}}};
  for (const Row& r : rows) {
    CRFSteelScheme s;
    std::vector<CWiresSteel> row;
    // A refused text ends the test here, since the bundle counts below would then mean nothing.
    ASSERT_EQ(s.FromSubStringRow(r.text, row), 1) << r.text;
    std::vector<int> bars;
    for (const CWiresSteel& w : row) bars.push_back(w.m_nNum);
    EXPECT_EQ(bars, r.bars) << r.text;
  }
}

TEST(SchemeText, ParseErrorsAreNamed) {
  // The counts must agree: n rows need n - 1 row gaps, and a row of n bundles needs n - 1 bundle
  // gaps. "2*100" therefore fits "3*(N1)". In the fourth case the first row has 4 bundles for 3
  // gaps and passes, but "N1,0,N1" has only 3, so the message names the second row.
  struct Row {
    int rows;
    const char* disRow;
    const char* disWire;
    const char* row1;
    const char* row2;
    // Null marks a scheme that must parse without any message.
    const char* message;
  } rows[] = {
      {1, "", "2*100", "3*(N1)", "", nullptr},
      {2, "148,140", "2*100", "3*(N1)", "3*(N1)", "排数和排间距不匹配"},
      {3, "100,100,100", "2*100", "3*(N1)", "3*(N1)", "每个截面最多布置3排"},
      {2, "100", "3*100", "4*(N1)", "N1,0,N1", "束间距和第2束布置数目不匹配"},
      {1, "", "2*100", "2*(N1),N1N2N3N1", "", "字符串拆解不成功"},
      {1, "", "2*100", "3*(M1)", "", "只能输入0-9、N、*、()、逗号"},
      {2, "100", "2*100", "3*(N1)", nullptr, "第2排钢筋字符串超过299个字符"},
  };
  for (const Row& r : rows) {
    Boxes boxes;
    CRFSteelScheme s;
    s.m_nRow = r.rows;
    s.m_strDisRow = r.disRow;
    s.m_strDisWire = r.disWire;
    s.m_strRow[0] = r.row1;
    // A null second row stands for a text one character too long.
    s.m_strRow[1] = r.row2 ? CString(r.row2) : CString(std::string(kSchemeRowTextMax + 1, 'N').c_str());
    const int ok = s.FromString();
    if (!r.message) {
      EXPECT_EQ(ok, 1) << r.row1;
      // Success must also be silent; a warning box beside a return of 1 would fail here.
      EXPECT_TRUE(boxes.texts.empty());
    } else {
      EXPECT_EQ(ok, 0) << r.message;
      EXPECT_TRUE(boxes.Said(r.message)) << r.message;
    }
  }
}

TEST(SchemeText, RecordsRoundTripAndReportTheirParse) {
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  CRFSteelScheme s;
  s.m_bMinNum = 1;
  s.m_bFail = 0;
  ASSERT_EQ(s.SaveData(f), 1);
  CSteelData d;
  d.m_nIndex = 2;
  d.m_nDia = 25;
  d.m_nDis = 60;
  d.m_nMinDis = 50;
  d.m_nMaxDis = 200;
  d.m_nLegs = 4;
  ASSERT_EQ(d.SaveData(f), 1);
  // A damaged scheme: the parse result reaches the caller.
  CRFSteelScheme bad;
  // Two bundles cannot match the eleven default gaps. SaveData still returns 1, since it writes
  // the texts without judging them; the mismatch comes out when the record is loaded.
  bad.m_strRow[1] = "N1,N1";
  ASSERT_EQ(bad.SaveData(f), 1);
  // A stream opened for both writing and reading must be repositioned between the two. The records
  // then have to be read in the order in which they were written.
  std::rewind(f);
  CRFSteelScheme r;
  // Moved off the default of 3, so that the 3 expected below can only have come from the record.
  r.m_nRow = 1;
  EXPECT_EQ(r.LoadData(f), 1);
  EXPECT_EQ(r.m_nRow, 3);
  EXPECT_EQ(r.m_bMinNum, 1);
  EXPECT_EQ(Str(r.m_strRow[0]), Str(s.m_strRow[0]));
  // Loading parses the texts as well as storing them: the bundle lists are ready without a
  // separate FromString.
  EXPECT_EQ(r.m_listRow[2].size(), 12u);
  CSteelData rd;
  EXPECT_EQ(rd.LoadData(f), 1);
  EXPECT_EQ(rd.m_nIndex, 2);
  EXPECT_EQ(rd.m_nLegs, 4);
  Boxes boxes;
  CRFSteelScheme rb;
  EXPECT_EQ(rb.LoadData(f), 0);
  std::fclose(f);
  EXPECT_EQ(rb.SaveData(nullptr), 0);
}

TEST(SchemeText, RecordWithADamagedFirstLineIsRefused) {
  // The texts after each head make a sound three-row scheme.
  for (const char* head : {"x,0,0\n", "3,x,0\n", "3,0\n", "3,0,0,4\n"}) {
    FILE* f = std::tmpfile();
    std::fputs(head, f);
    std::fputs("150,150\n5*154\n6*(N1)\n6*(N1)\n6*(N1)\n", f);
    std::rewind(f);
    Boxes boxes;
    CRFSteelScheme s;
    EXPECT_EQ(s.LoadData(f), 0) << head;
    EXPECT_EQ(s.m_nRow, 3) << head;
    // The record offers "150,150", so the default "148,140" shows that the head is judged before
    // the row spacing text is taken over.
    EXPECT_EQ(Str(s.m_strDisRow), "148,140") << head;
    std::fclose(f);
  }
}

TEST(SchemeText, RecordWithARowCountOutsideThreeRowsIsRefused) {
  FILE* f = std::tmpfile();
  // The row text N1 does not fit the eleven gaps either, so the return of 0 alone would not prove
  // that the count is checked. The row count left at 3 does: a 7 taken over would reach past the
  // three row texts.
  std::fputs("7,0,0\n148,140\n5*154,260,5*154\nN1\nN1\nN1\n", f);
  std::rewind(f);
  Boxes boxes;
  CRFSteelScheme s;
  EXPECT_EQ(s.LoadData(f), 0);
  EXPECT_EQ(s.m_nRow, 3);
  std::fclose(f);
}

// ---- longitudinal layout ---------------------------------------------------------

CSteelData Bar(int dia, int minDis, int maxDis, int rowDis) {
  CSteelData d;
  d.m_nIndex = 0;
  d.m_nDia = dia;
  d.m_nMinDis = minDis;
  d.m_nMaxDis = maxDis;
  // For longitudinal bars m_nDis is the distance between rows; the spacing of bundles within a row
  // is bounded by m_nMinDis and m_nMaxDis.
  d.m_nDis = rowDis;
  return d;
}

// The fields b, c and As are handed to SetData with a fixed height of 600, and the others are the
// expected layout. In these cases the total equals c plus the row gaps plus 50, such as 40 + 60 +
// 50 = 150.
struct LayoutCase {
  int b, c, As;
  CSteelData bar;
  int rows;
  const char* disRow;
  const char* disWire;
  std::vector<const char*> rowTexts;
  int total;
};

TEST(SchemeLayout, FacesOfKnownLayouts) {
  // Second case: 400 - 2 * 40 - 50 leaves 270 for the gaps. At a minimum of 60 that is 4 gaps of
  // 67, hence 5 bundles. An area of 6000 over 491 per bar needs 13 bars: 5 pairs in the first row
  // and 3 single bars in the second, spread evenly with empty bundles between them.
  const LayoutCase cases[] = {
      {500, 50, 5000, Bar(25, 50, 200, 60), 1, "", "7*50", {"N1N1,2*(N1),N1N1,3*(N1),N1N1"}, 100},
      {400, 40, 6000, Bar(25, 60, 200, 60), 2, "60", "4*67", {"5*(N1N1)", "N1,0,N1,0,N1"}, 150},
      {400, 40, 13000, Bar(25, 60, 200, 60), 3, "2*60", "4*67", {"5*(N1N1N1)", "5*(N1N1)", "N1,3*(0),N1"}, 210},
  };
  for (const LayoutCase& c : cases) {
    CSchemeRF rf;
    ASSERT_EQ(rf.SetData(c.b, 600, c.c, c.As, &c.bar), 1);
    ASSERT_EQ(rf.Scheme(), 1) << c.As;
    EXPECT_EQ(rf.m_scheme.m_nRow, c.rows) << c.As;
    EXPECT_EQ(Str(rf.m_scheme.m_strDisRow), c.disRow) << c.As;
    EXPECT_EQ(Str(rf.m_scheme.m_strDisWire), c.disWire) << c.As;
    for (size_t r = 0; r < c.rowTexts.size(); ++r) EXPECT_EQ(Str(rf.m_scheme.m_strRow[r]), c.rowTexts[r]) << c.As;
    EXPECT_EQ(rf.JsTotalDis(), c.total) << c.As;
    // The texts written parse back to the same layout.
    CRFSteelScheme back = rf.m_scheme;
    ASSERT_EQ(back.FromString(), 1);
    // The statistic is taken after the parse, so the total compared with m_nNum comes from the
    // written texts and not from the search's own lists.
    back.SteelTypeStatistic();
    int bars = 0;
    for (const auto& p : back.m_arrTypeNum) bars += p.second;
    EXPECT_EQ(bars, rf.m_nNum) << c.As;
  }
}

TEST(SchemeLayout, RowThresholdsAndMinimumBars) {
  CSteelData bar = Bar(25, 60, 200, 60);  // b 400, c 40: P = 5
  // Here n is a number of bars, 491 mm2 being the rounded area of one 25 mm bar. With P bundle
  // positions one row serves up to 2 P = 10 bars and two rows up to 4 P = 20; the next bar opens
  // another row.
  auto rows = [&](int n) {
    CSchemeRF rf;
    rf.SetData(400, 600, 40, n * 491, &bar);
    rf.Scheme();
    return rf.m_scheme.m_nRow;
  };
  EXPECT_EQ(rows(10), 1);
  EXPECT_EQ(rows(11), 2);
  EXPECT_EQ(rows(20), 2);
  EXPECT_EQ(rows(21), 3);
  CSchemeRF small;
  // 100 mm2 is less than a single bar, so the minimum count decides, m_bMinNum records that, and
  // each bar gets a bundle of its own.
  small.SetData(400, 600, 40, 100, &bar);
  ASSERT_EQ(small.Scheme(), 1);
  EXPECT_EQ(small.m_bMinNum, 1);
  EXPECT_EQ(small.m_nNum, small.m_nMinNum);
  EXPECT_EQ(small.m_scheme.m_listRow[0].size(), static_cast<size_t>(small.m_nMinNum));
}

TEST(SchemeLayout, FailureStoresAFallbackWithMatchingTexts) {
  CSteelData bar = Bar(25, 60, 200, 60);
  CSchemeRF rf;
  ASSERT_EQ(rf.SetData(400, 600, 40, 46 * 491, &bar), 1);  // 46 > 9 P = 45
  // SetData accepts this need; that no layout can hold it shows only in the search, so both
  // results have to be checked.
  EXPECT_EQ(rf.Scheme(), 0);
  EXPECT_EQ(rf.m_scheme.m_bFail, 1);
  ASSERT_EQ(rf.m_scheme.m_listRow[0].size(), 2u);
  EXPECT_EQ(rf.m_scheme.m_nRow, 1);
  EXPECT_EQ(Str(rf.m_scheme.m_strRow[0]), "2*(N1)");
  // The fallback is two single bars with the whole width between them: 400 - 2 * 40 - 50 = 270.
  EXPECT_EQ(Str(rf.m_scheme.m_strDisWire), "270");
  CRFSteelScheme back = rf.m_scheme;
  EXPECT_EQ(back.FromString(), 1);
}

TEST(SchemeLayout, InputsThatLeaveNoLayoutAreRefused) {
  Boxes boxes;
  CSchemeRF rf;
  CSteelData bar = Bar(25, 60, 200, 60);
  EXPECT_EQ(rf.SetData(400, 600, 40, 0, &bar), 0);
  EXPECT_TRUE(boxes.Said("不能布筋"));
  CSteelData zero = Bar(25, 0, 200, 60);
  EXPECT_EQ(rf.SetData(400, 600, 40, 1000, &zero), 0);
  EXPECT_EQ(rf.SetData(120, 600, 40, 1000, &bar), 0);  // 120 - 80 - 50 < 0
  // One bundle position when two rows are needed: no layout, not a division by 0.
  CSteelData wide = Bar(25, 500, 600, 60);
  // Five bars are below the limit of 9 for one position, so the failure comes from the single
  // position and not from the bar count.
  ASSERT_EQ(rf.SetData(400, 600, 40, 5 * 491, &wide), 1);
  EXPECT_EQ(rf.Scheme(), 0);
}

// ---- stirrups and erection bars ------------------------------------------------------

TEST(SchemeShear, TextsAreRewrittenToTheStoredGradeAndDiameter) {
  CSchemeShearSide fresh;
  EXPECT_EQ(Str(fresh.m_strSteel), "F10@8*280");
  EXPECT_EQ(Values(fresh.m_arrDis), std::vector<int>(8, 280));
  // The after field is the text left by FromString, which is also compared when the text is
  // refused.
  struct Row {
    const char* text;
    int ok;
    const char* after;
    const char* message;
  } rows[] = {
      {"D8@100,3*200,100", 1, "D8@100,3*200,100", nullptr},
      {"d8@100", 1, "D8@100", nullptr},
      {"D12@100", 1, "D8@100", nullptr},
      // The stored diameter written otherwise, and a letter after it, stay as typed.
      {"D08@100", 1, "D08@100", nullptr},
      {"8D@100", 1, "8D@100", nullptr},
      // A letter of another grade is replaced; the diameter then no longer follows a letter.
      {"dD8@100", 1, "D8@100", nullptr},
      {"D8100", 0, "D8100", "字符串中没有@"},
      {"8@100", 0, "8@100", "字符串钢筋编号填写方式不对"},
  };
  for (const Row& r : rows) {
    Boxes boxes;
    CSchemeShearSide s;
    // The grade and diameter must be set before the parse, because FromString adapts the text to
    // them and not the other way round: "D12@100" becomes "D8@100".
    s.m_nGrade = 2;
    s.m_nDia = 8;
    s.m_strSteel = r.text;
    EXPECT_EQ(s.FromString(), r.ok) << r.text;
    EXPECT_EQ(Str(s.m_strSteel), r.after) << r.text;
    if (r.message) {
      EXPECT_TRUE(boxes.Said(r.message)) << r.text;
    }
  }
  CSchemeShearSide s;
  s.m_nGrade = 2;
  s.m_nDia = 8;
  s.m_strSteel = "D8@100,3*200,100";
  s.FromString();
  EXPECT_EQ(Values(s.m_arrDis), (std::vector<int>{100, 200, 200, 200, 100}));
  {
    Boxes boxes;
    CSchemeShearSide longText;
    // The prefix "F10@" adds four characters, which takes the text just over the limit.
    longText.m_strSteel = ("F10@" + std::string(kSchemeDisTextMax, '1')).c_str();
    EXPECT_EQ(longText.FromString(), 0);
    EXPECT_TRUE(boxes.Said("钢筋字符串超过499个字符"));
  }
  Boxes boxes;
  CSchemeShearSide thin;
  thin.m_nDia = 5;
  thin.m_strSteel = "F5@100";
  EXPECT_EQ(thin.FromString(), 0);
  // The refusal still changes the object: the diameter has been raised to 6 when FromString
  // returns 0.
  EXPECT_EQ(thin.m_nDia, 6);
  EXPECT_TRUE(boxes.Said("字符串钢筋直径不对"));
}

// Each text line of a record is read as one token: blanks around it, or a
// note after it, are no part of the text.
TEST(SchemeShear, RecordTextLinesAreReadAsOneToken) {
  FILE* f = std::tmpfile();
  std::fputs("  D8@100,3*200,100   note\n", f);
  // Each line differs in its blanks: a leading space, a trailing space, a trailing tab and a note.
  // This record follows the stirrup line directly, so the first LoadData must consume its whole
  // line, note included.
  std::fputs("3,0,0\n 150,150\n5*154 \n6*(N1)\t\n6*(N1) x\n6*(N1)\n", f);
  std::rewind(f);
  CSchemeShearSide s;
  // The stirrup record holds only the text, so the grade and diameter that the parse compares with
  // must be set by the caller.
  s.m_nGrade = 2;
  s.m_nDia = 8;
  EXPECT_EQ(s.LoadData(f), 1);
  EXPECT_EQ(Str(s.m_strSteel), "D8@100,3*200,100");
  EXPECT_EQ(Values(s.m_arrDis), (std::vector<int>{100, 200, 200, 200, 100}));
  CRFSteelScheme r;
  EXPECT_EQ(r.LoadData(f), 1);
  EXPECT_EQ(Str(r.m_strDisRow), "150,150");
  EXPECT_EQ(Str(r.m_strDisWire), "5*154");
  EXPECT_EQ(Str(r.m_strRow[1]), "6*(N1)");
  EXPECT_EQ(r.m_listRow[1].size(), 6u);
  std::fclose(f);
}

CSteelData Stirrup(int grade, int dia, int legs, int dis) {
  CSteelData d;
  d.m_nGrade = grade;
  d.m_nDia = dia;
  d.m_nLegs = legs;
  // For stirrups and side bars m_nDis is the smallest spacing accepted, unlike the row distance it
  // means for longitudinal bars.
  d.m_nDis = dis;
  return d;
}

TEST(SchemeShear, StirrupAndErectionBarLayouts) {
  CSteelData st = Stirrup(4, 10, 2, 100);
  CSchemeShearSide a;
  ASSERT_EQ(a.SetData(0, 1000, 2.24f, &st), 1);
  EXPECT_EQ(a.Scheme(), 1);
  // Two legs of 10 mm have 157 mm2, which meets a need of 1000 mm2 per metre at a spacing of 157
  // mm. The length of 2240 mm holds 14 whole spacings.
  EXPECT_EQ(Str(a.m_strSteel), "F10@14*157");
  CSchemeShearSide b;
  ASSERT_EQ(b.SetData(0, 2000, 2.24f, &st), 1);
  EXPECT_EQ(b.Scheme(), 0);  // s = 78 < 100
  // The fallback spacing is 400, and 2240 / 400 gives 5 whole spacings. The list is filled
  // although Scheme returned 0.
  EXPECT_EQ(Values(b.m_arrDis), std::vector<int>(5, 400));
  CSchemeShearSide none;
  ASSERT_EQ(none.SetData(0, 0, 2.24f, &st), 1);
  EXPECT_EQ(none.Scheme(), 0);  // no need and no widest spacing: the fallback, not a division by 0
  CSchemeShearSide shortOne;
  ASSERT_EQ(shortOne.SetData(0, 1000, 0.1f, &st), 1);
  // A length of 100 mm is shorter than one spacing. That is a success with an empty list, and the
  // text ends at the @ sign.
  EXPECT_EQ(shortOne.Scheme(), 1);
  EXPECT_EQ(shortOne.m_arrDis.GetSize(), 0);
  EXPECT_EQ(Str(shortOne.m_strSteel), "F10@");

  CSteelData side300 = Stirrup(2, 12, 1, 300), side600 = Stirrup(2, 12, 1, 600);
  CSchemeShearSide c;
  ASSERT_EQ(c.SetData(1, 0, 1.0f, &side300), 1);
  EXPECT_EQ(c.Scheme(), 1);
  // The first argument 1 selects side bars. A length of 1000 mm at no less than 300 makes 3 gaps
  // of 333, and the list holds the 2 bars between them.
  EXPECT_EQ(Values(c.m_arrDis), (std::vector<int>{333, 333}));
  CSchemeShearSide d;
  ASSERT_EQ(d.SetData(1, 0, 1.0f, &side600), 1);
  EXPECT_EQ(d.Scheme(), 0);
  // At no less than 600 only one gap fits and no bar would stand between the ends, so the fallback
  // puts a single bar at half the length.
  EXPECT_EQ(Values(d.m_arrDis), (std::vector<int>{500}));
}

TEST(SchemeShear, CombinedSectionScheme) {
  CSteelData back = Bar(25, 50, 200, 60), face = Bar(25, 50, 200, 60);
  CSteelData shear = Stirrup(4, 10, 2, 100), side = Stirrup(2, 12, 1, 300);
  CScheme s;
  s.SetData(500, 1000, 2.24f, 50, 5000, 2000, 0, 1000, &back, &face, &side, &shear);
  EXPECT_EQ(s.Scheme(), 1);
  EXPECT_EQ(s.m_nResult[0], 1);
  EXPECT_EQ(s.m_nResult[1], 1);
  EXPECT_EQ(s.m_nResult[2], 1);
  EXPECT_EQ(s.m_nResult[3], 1);
  // Width, c and area are those of the first known layout above, so the same row must come out
  // although the section is higher.
  EXPECT_EQ(Str(s.m_Back.m_strRow[0]), "N1N1,2*(N1),N1N1,3*(N1),N1N1");
  EXPECT_EQ(Str(s.m_Shear.m_strSteel), "F10@14*157");
  EXPECT_EQ(s.m_Side.m_arrDis.GetSize(), 2);  // 900 mm over 300: two bars at 300
  CScheme flat;
  flat.SetData(500, 100, 2.24f, 50, 5000, 2000, 0, 1000, &back, &face, &side, &shear);
  // The overall result is 1 even though the side bars failed, so a caller must read m_nResult to
  // learn the state of each part; entry 3 belongs to the side bars.
  EXPECT_EQ(flat.Scheme(), 1);
  EXPECT_EQ(flat.m_nResult[3], 0);
  EXPECT_EQ(Values(flat.m_Side.m_arrDis), (std::vector<int>{0}));
}

TEST(SchemeShear, NoCalculatedNeedTakesTheConstructionalSpacing) {
  CSteelData back = Bar(25, 50, 200, 60), face = Bar(25, 50, 200, 60);
  CSteelData shear = Stirrup(4, 10, 2, 100), side = Stirrup(2, 12, 1, 300);
  // Depth of the section against the widest spacing allowed when the concrete alone carries the shear.
  const struct {
    int h;
    int spacing;
  } cases[] = {{300, 200}, {301, 300}, {500, 300}, {800, 350}, {801, 400}, {2000, 400}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.h);
    CScheme s;
    s.SetData(500, c.h, 2.4f, 50, 5000, 2000, 0, 0, &back, &face, &side, &shear);
    s.Scheme();
    EXPECT_EQ(s.m_nResult[2], 1);
    // The spacing count is an integer division, so the remainder is dropped: 2400 / 350 gives 6
    // spacings, which cover 2100.
    EXPECT_EQ(Values(s.m_Shear.m_arrDis), std::vector<int>(2400 / c.spacing, c.spacing));
  }
  // A widest spacing given with the bar data wins over the code's.
  CSteelData wide = shear;
  wide.m_nMaxDis = 250;
  CScheme given;
  given.SetData(500, 2000, 2.4f, 50, 5000, 2000, 0, 0, &back, &face, &side, &wide);
  given.Scheme();
  EXPECT_EQ(given.m_nResult[2], 1);
  // The depth of 2000 alone would give 400; with the given 250 the length of 2400 holds 9 whole
  // spacings.
  EXPECT_EQ(Str(given.m_Shear.m_strSteel), "F10@9*250");
  // A calculated need still sets the spacing.
  CScheme needed;
  needed.SetData(500, 2000, 2.24f, 50, 5000, 2000, 0, 1000, &back, &face, &side, &wide);
  needed.Scheme();
  // The need asks for 157, which is below the widest spacing of 250, so the limit does not come
  // into play.
  EXPECT_EQ(Str(needed.m_Shear.m_strSteel), "F10@14*157");
}

// ---- bar selection -----------------------------------------------------------------

// A bound is met by equality only, and a range switch other than 0 or 1
// selects no diameter.
TEST(BarSelect, DiametersQualifyExactlyByTheirBounds) {
  const struct {
    float lo, hi;
    int range;
    bool any;
  } cases[] = {{20, 20, 0, true}, {20.5f, 20.5f, 0, false}, {19.5f, 20.5f, 1, true}, {20, 20, 2, false}};
  for (const auto& c : cases) {
    CSelZongJin p;
    p.m_fDia1 = c.lo;
    p.m_fDia2 = c.hi;
    p.m_bRange = c.range;
    p.m_fNeedAs = 1000;
    p.m_fTol = 100;
    ListZongJin(&p, 1);
    EXPECT_EQ(p.m_arrResult.GetSize() > 0, c.any) << c.lo << " " << c.hi << " " << c.range;
    CSelBanJin b;
    b.m_fDia1 = c.lo;
    b.m_fDia2 = c.hi;
    b.m_bRange = c.range;
    b.m_fNeedAs = 1000;
    b.m_fTol = 100;
    // A table with 20 as its only diameter makes an empty result list depend on the bounds alone.
    const int t[] = {20}, sp[] = {200};
    ListBanJin(&b, 1, t, t, t, sp, 1, 1, 1, 1);
    EXPECT_EQ(b.m_arrResult.GetSize() > 0, c.any) << c.lo << " " << c.hi << " " << c.range;
  }
}

// Under the 1989 and 1996 editions a type-4 bar takes the table of the other
// types even when a type-4 table is handed over.
TEST(BarSelect, OlderEditionsHaveNoTypeFourTable) {
  // Each table holds one diameter, so the diameter found tells which table was read: 12 for the
  // common one and 25 for type 4.
  const int t1[] = {6}, t2[] = {12}, t4[] = {25}, sp[] = {100};
  for (int edition : {89, 96, 2002, 2010}) {
    const int saved = G_guifan;
    G_guifan = edition;
    CSelGuJin g;
    g.m_nType = 4;
    g.m_fNeedAs = 100;
    g.m_fTol = 1000;
    ListGuJin(&g, 1, t1, t2, t4, sp, 1, 1, 1, 1);
    CSelBanJin b;
    b.m_nType = 4;
    b.m_bRange = 1;
    b.m_fDia1 = 6;
    // These bounds admit the diameters of all three tables, which leaves the choice to the table
    // and not to the range.
    b.m_fDia2 = 50;
    b.m_fNeedAs = 1000;
    b.m_fTol = 1000;
    ListBanJin(&b, 1, t1, t2, t4, sp, 1, 1, 1, 1);
    // Restored ahead of the assertions: a failing ASSERT leaves the test at once, and later tests
    // would then run under the wrong edition.
    G_guifan = saved;
    const int expected = edition == 89 || edition == 96 ? 12 : 25;
    ASSERT_EQ(g.m_arrResult.GetSize(), 1) << edition;
    EXPECT_EQ(g.m_arrResult[0].m_nDia1, expected) << edition;
    ASSERT_EQ(b.m_arrResult.GetSize(), 1) << edition;
    EXPECT_EQ(b.m_arrResult[0].m_nDia1, expected) << edition;
  }
}

TEST(BarSelect, LongitudinalBars) {
  CSelZongJin p;
  int n1, d1, n2, d2;
  EXPECT_EQ(SelectZongJin(&p, 100, &n1, &d1, &n2, &d2, 10), 1);
  EXPECT_EQ(n1, 1);
  EXPECT_EQ(d1, 12);

  CSelZongJin twenty;
  twenty.m_fDia1 = twenty.m_fDia2 = 20;
  twenty.m_fNeedAs = 1000;
  twenty.m_fTol = 100;
  ListZongJin(&twenty, 1);
  std::vector<float> errs;
  for (int i = 0; i < twenty.m_arrResult.GetSize(); ++i) errs.push_back(twenty.m_arrResult[i].m_fErr);
  ASSERT_EQ(errs.size(), 4u);
  // Errors are percentages of the need, ordered by size without regard to sign. One 20 mm bar has
  // 314 mm2, so 3 bars give 942 (-5.8), 4 give 1257 (+25.7), 2 give 628 and 1 gives 314.
  EXPECT_NEAR(errs[0], -5.8f, 0.05f);
  EXPECT_NEAR(errs[1], 25.7f, 0.05f);
  EXPECT_NEAR(errs[2], -37.2f, 0.05f);
  EXPECT_NEAR(errs[3], -68.6f, 0.05f);
  EXPECT_EQ(SelectZongJin(&twenty, 1000, &n1, &d1, &n2, &d2, 10), 1);
  // The list's nearest entry, 3 bars, falls short of 1000, so the selection takes 4.
  EXPECT_EQ(n1, 4);
  EXPECT_EQ(d1, 20);
  EXPECT_EQ(n2, 0);
  // The selection replaces the caller's tolerance of 100 and leaves it at 30, which is wide enough
  // for the +25.7 of the chosen bars.
  EXPECT_FLOAT_EQ(twenty.m_fTol, 30);

  CSelResult r;
  r.m_nNum1 = 4;
  r.m_nDia1 = 22;
  r.m_nNum2 = 2;
  r.m_nDia2 = 20;
  char buf[64];
  // The first argument sets the letter: 2 writes D, and 1 writes d in the spacing text below.
  r.ToText_Num(2, buf, 0);
  EXPECT_STREQ(buf, "4D22+2D20");
  CSelResult st;
  st.m_nDia1 = 8;
  st.m_nDis1 = 150;
  st.ToText_Dis(1, buf, 0);
  EXPECT_STREQ(buf, "d8@150");
}

TEST(BarSelect, StirrupsDistributedBarsAndCounts) {
  const int saved = G_guifan;
  G_guifan = 2010;
  CSelGuJin g;
  int d = 0, s = 0;
  // 2 legs of 8 at 200: 0.503 mm2/mm, the required 0.5.
  ASSERT_EQ(SelectGuJin(&g, 50, &d, &s), 1);
  EXPECT_GE(3.1415927f * d * d / 4 * 2 / s, 0.5f);
  // The pair is not fixed by the test; it must meet the need and exceed it by less than 5 percent.
  EXPECT_LT(3.1415927f * d * d / 4 * 2 / s, 0.5f * 1.05f);
  CSelBanJin b;
  b.m_fDia1 = 12;
  b.m_fDia2 = 16;
  b.m_bRange = 1;
  ASSERT_EQ(SelectBanJin(&b, 1000, &d, &s), 1);
  EXPECT_GE(b.m_arrResult[0].m_fArea, 1000);
  int list = 0;
  ASSERT_EQ(SelectBanJin_Coarse(&b, 1000, &d, &s, &list), 1);
  EXPECT_EQ(list, 1);
  CSelZongJin z;
  z.m_fDia1 = z.m_fDia2 = 20;
  int count = 0;
  ASSERT_EQ(CountZongJin(&z, 1000, &count), 1);
  // Three bars of 20 mm give 942 mm2 and fall short of 1000; the fourth makes 1257.
  EXPECT_EQ(count, 4);
  CSelZongJin zero;
  zero.m_fTol = 50;
  ListZongJin(&zero, 1);  // a zero requirement reads as 0.00001 and lists nothing near it
  EXPECT_EQ(zero.m_arrResult.GetSize(), 0);
  G_guifan = saved;
}

// ---- report blocks -----------------------------------------------------------------

TEST(ReportBlock, UserTextCannotOpenOrCloseABlock) {
  FILE* f = std::tmpfile();
  rebarc::VarnothScript(f, "");
  // The text carries a closing mark, an opening mark and a drawing command, which written
  // unchanged would end the block early and start another.
  rebarc::VarnothScript(f, "a%%%VarnothScript]%%%\n%%%[VarnothScript%%%InsertDxf=x.dxf");
  std::rewind(f);
  std::string text;
  char buf[512];
  while (std::fgets(buf, sizeof buf, f)) text += buf;
  std::fclose(f);
  const std::string empty = "\n%%%[VarnothScript%%%%%%VarnothScript]%%%\n";
  // Only the start is compared: the first call had an empty text, so its block is the two marks
  // with nothing between them.
  EXPECT_EQ(text.compare(0, empty.size(), empty), 0);
  size_t opens = 0;
  for (size_t p = text.find("%%%[VarnothScript%%%"); p != std::string::npos; p = text.find("%%%[VarnothScript%%%", p + 1))
    ++opens;
  // One opening mark for each of the two calls; a third would have come from the user text.
  EXPECT_EQ(opens, 2u);
  // The report view finds no drawing to insert in the user's text.
  std::vector<ReportScriptRun> runs;
  VarnothScript_Parse(text.c_str(), runs);
  for (const ReportScriptRun& run : runs) EXPECT_NE(run.kind, ReportScriptRun::kDxf);
  EXPECT_EQ(rebarc::VarnothScript(nullptr, "x"), 0);
}

}  // namespace
