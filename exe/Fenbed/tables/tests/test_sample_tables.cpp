// The soil-sample dialog's grids: the label is shown, the level count keeps
// within the test's levels, the result grid follows the method and refuses a
// negative value or letters, unused columns are grey.
#include <string>

#include "drawkit3d/messages.h"
#include "items/SimpleDamData.h"
#include "suite/box_recorder.h"
#include "table_test_host.h"
#include "tables/SampleTables.h"

using namespace tables_test;

namespace {

// The sample grid lists the whole layer, while the result grid shows one sample, the layer's
// first. Editing row 1 of the sample grid therefore affects the result grid, and editing row 2
// does not.
class SampleDialog : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    // A new layer already holds one sample, so the added one has index 1 and is shown in row 2.
    layer.m_aSamples.Add(CFenbedTuCengSample());
    layer.m_aSamples[1].m_strLabel = "2";
    layer.m_aSamples[1].m_nPressureNum = 5;
    samples.m_pData = results.m_pData = &item;
    samples.m_pLayer = &layer;
    // The address is taken after Add, since an array may move its elements when it grows.
    results.m_pSample = &layer.m_aSamples[0];
    Place(samples, 10, 150);
    Place(results, 170, 300);
    // Empties the log of whatever setup and placing sent, so each test starts from nothing.
    ClearMessageLog();
  }
  CSoftSoilData item;
  CFenbedTuCeng layer;
  CSoilSampleTable samples;
  CSampleResultTable results;
};

}  // namespace

TEST_F(SampleDialog, DefaultLayerIsShown) {
  ASSERT_EQ(samples.GetHangNum(), 2);
  EXPECT_EQ(samples.GetLieNum(), 24);
  EXPECT_EQ(Text(samples, 0, 16), "竖向固结系数\n(10^-4~cm2/s)");
  EXPECT_EQ(Text(samples, 1, 2), "1");
  EXPECT_EQ(Text(samples, 1, 3), "2.00");
  EXPECT_EQ(Text(samples, 2, 22), "5");
  EXPECT_EQ(Text(samples, 1, 24), "---") << "the compression index is computed";
  EXPECT_FALSE(samples.CanEdit(1, 18)) << "no vertical drains";
  // The flags are set on the item directly. After the update, column 24 shows the stored index
  // instead of dashes and column 18 can be edited.
  item.m_bCcColumn = 1;
  item.m_bDrains = 1;
  samples.UpdateTable();
  EXPECT_EQ(Text(samples, 1, 24), "0.30000");
  EXPECT_TRUE(samples.CanEdit(1, 18));

  // One row for each load level of the sample.
  ASSERT_EQ(results.GetHangNum(), 9);
  EXPECT_EQ(results.GetLieNum(), 3);
  // The title bitmap goes with the column layout: 202 with three columns here, 203 with four in
  // the modulus test.
  EXPECT_EQ(results.TitleBitmap(), 202);
  EXPECT_EQ(Text(results, 1, 1), "1");
  EXPECT_EQ(Text(results, 0, 3), "孔隙比");
}

TEST_F(SampleDialog, EmptyLayerShowsOnlyTheTitles) {
  CFenbedTuCeng empty;
  // The layer's default sample has to be removed first. The title row stays readable although the
  // row count is 0.
  empty.m_aSamples.RemoveAll();
  samples.m_pLayer = &empty;
  samples.UpdateTable();
  EXPECT_EQ(samples.GetHangNum(), 0);
  EXPECT_EQ(Text(samples, 0, 1), "点\n号");
}

// The borehole label is shown; it is not edited in this grid.
TEST_F(SampleDialog, LabelIsShownNotEdited) {
  EXPECT_EQ(Text(samples, 2, 2), "2");
  EXPECT_FALSE(samples.CanEdit(2, 2));
  // Calls the change handler directly, past the cell editor: the handler itself must ignore the
  // read-only column and send no change message.
  samples.DealChangeData(2, 2, "K2-5");
  EXPECT_EQ(std::string(layer.m_aSamples[1].m_strLabel.GetString()), "2");
  EXPECT_EQ(page.Count(WM_TABLE_CHANGED), 0);
}

// A stored value of -1 marks an entry that must be refused. The cases probe both ends: method 0
// takes 16 but not 17, method 3 takes 15 but not 16, and method 1 takes 2 but not 1.
struct LevelCase {
  int method;
  const char* typed;
  int stored;
};

TEST_F(SampleDialog, LevelCountKeepsWithinTheTestLevels) {
  // A count beyond the method's test levels is refused (stored -1) and the count stays.
  const LevelCase cases[] = {{0, "17", -1}, {0, "16", 16}, {2, "20", -1}, {2, "15", 15}, {1, "1", -1},
                             {1, "2", 2},   {3, "16", -1}, {3, "15", 15}, {0, "12", 12}};
  for (const LevelCase& k : cases) {
    item.m_nSettleMethod = k.method;
    // The method was changed behind the grids' backs, so both are rebuilt before typing.
    samples.UpdateTable();
    results.UpdateTable();
    const int before = layer.m_aSamples[0].m_nPressureNum;
    if (k.stored < 0) {
      TypeRefused(samples, 1, 22, k.typed);
      EXPECT_EQ(layer.m_aSamples[0].m_nPressureNum, before) << k.method << " " << k.typed;
      continue;
    }
    Type(samples, 1, 22, k.typed);
    EXPECT_EQ(layer.m_aSamples[0].m_nPressureNum, k.stored) << k.method << " " << k.typed;
    EXPECT_EQ(results.GetHangNum(), k.stored) << "the refresh resized the result grid";
  }
  // Five of the nine cases are accepted and each sends one refresh; the four refused ones send
  // none.
  EXPECT_EQ(page.Count(WM_TABLE_REFRESH, 0), 5);
  Type(samples, 1, 3, "4.5");
  // An ordinary value sends a change message instead of a refresh. The total of one also shows
  // that the level counts above sent no such message.
  EXPECT_EQ(page.Count(WM_TABLE_CHANGED, 0), 1);
}

TEST_F(SampleDialog, ModulusMethodWithoutSecondarySettlementHidesVoidRatios) {
  item.m_nSettleMethod = 2;
  results.UpdateTable();
  ASSERT_EQ(results.GetLieNum(), 4);
  EXPECT_EQ(results.TitleBitmap(), 203);
  EXPECT_EQ(Text(results, 1, 3), "---");
  EXPECT_FALSE(results.CanEdit(1, 3));
  // A modulus belongs to the interval between two pressures, so the cell on the last level, row 9,
  // has none, while row 8 is still editable.
  EXPECT_EQ(Text(results, 9, 4), "---");
  EXPECT_FALSE(results.CanEdit(9, 4));
  EXPECT_TRUE(results.CanEdit(8, 4));
  results.DealChangeData(1, 3, "0.9");
  EXPECT_EQ(page.Count(WM_TABLE_CHANGED), 0);

  item.m_bSecondary = 1;  // the formula method computes secondary settlement
  // No update is called after setting the flag: the cell text is worked out from the item when it
  // is read.
  EXPECT_NE(Text(results, 1, 3), "---");
  EXPECT_EQ(results.GetHangLieTiShi(1, 4), "对应p=0.00~50.00(kPa)时的压缩模量(MPa)");
}

// A negative pressure, void ratio or test value, and letters, are refused with
// the level and column named: the value stays and the dialog is not told.
// An emptied cell is taken as 0.
TEST_F(SampleDialog, NegativeOrLettersInTheResultsAreRefused) {
  // Column 2 is the pressure, 3 the void ratio, and 4 the modulus or av, depending on the method.
  // told is a part of the expected message, and null where the entry is accepted.
  const struct {
    int method, lie;
    const char* typed;
    float stored;     // -1: refused
    const char* told;
  } cases[] = {{0, 2, "-5", -1, "“第3级压力(kPa)”不能为负值，输入的 -5"},
               {0, 3, "-0.2", -1, "“第3级孔隙比”不能为负值"},
               {0, 3, "abc", -1, "“第3级孔隙比”"},
               {0, 2, "150", 150, nullptr},
               {0, 2, "2500000", 2500000, nullptr},
               {2, 4, "-1", -1, "“第3级压缩模量(MPa)”不能为负值"},
               {3, 4, "0.5x", -1, "“第3级压缩系数av(1/MPa)”"},
               {3, 4, "0.45", 0.45f, nullptr},
               // An emptied cell holds 0 (a first pressure of 0 is common).
               {0, 2, "", 0, nullptr},
               {3, 4, "  ", 0, nullptr}};
  CFenbedTuCengSample& s = layer.m_aSamples[0];
  for (const auto& k : cases) {
    item.m_nSettleMethod = k.method;
    results.UpdateTable();
    // Row 3 is level index 2. The value is preset to 7, which no case types, so an untouched cell
    // can be told from a written one.
    float* value = k.lie == 2 ? &s.m_fP[2] : k.lie == 3 ? &s.m_fe[2] : &s.m_fav[2];
    *value = 7;
    page.Clear();
    // A new recorder for each case, so its list holds only the message boxes raised by that entry.
    suite_test::BoxRecorder boxes;
    results.DealChangeData(3, k.lie, k.typed);
    if (k.stored < 0) {
      EXPECT_FLOAT_EQ(*value, 7) << k.typed;
      EXPECT_EQ(page.Count(WM_TABLE_CHANGED, 0), 0) << k.typed;
      // Must stop the test on failure, because the next check reads the first text.
      ASSERT_EQ(boxes.texts.size(), 1u) << k.typed;
      EXPECT_NE(boxes.texts[0].find(k.told), std::string::npos) << boxes.texts[0];
    } else {
      EXPECT_FLOAT_EQ(*value, k.stored) << k.typed;
      EXPECT_EQ(page.Count(WM_TABLE_CHANGED, 0), 1) << k.typed;
      EXPECT_TRUE(boxes.texts.empty()) << k.typed;
    }
  }
  // Emptied in the grid as the engineer does it: taken as 0, not kept unsaid.
  item.m_nSettleMethod = 0;
  results.UpdateTable();
  s.m_fe[2] = 0.9f;
  page.Clear();
  {
    suite_test::BoxRecorder boxes;
    // Goes through the grid's editing, whereas the cases above call the handler directly.
    Type(results, 3, 3, "");
    EXPECT_FLOAT_EQ(s.m_fe[2], 0.0f);
    EXPECT_EQ(page.Count(WM_TABLE_CHANGED, 0), 1);
    // front() is evaluated only when the check fails, that is, when the list has an entry.
    EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
  }
  // The sample has 9 levels, so row 12 (index 11) has storage but is not shown.
  const float beyond = s.m_fP[11];
  page.Clear();
  results.DealChangeData(12, 2, "5");
  EXPECT_FLOAT_EQ(s.m_fP[11], beyond) << "a row beyond the levels is ignored";
  EXPECT_EQ(page.Count(WM_TABLE_CHANGED), 0);
}

TEST_F(SampleDialog, UnusedColumnsAreGrey) {
  const struct {
    int stability;
    std::vector<int> grey, plain;
  } cases[] = {
      {0, {7, 9, 10, 11, 12, 15}, {13, 14}},
      {4, {11, 12, 13, 14, 15}, {7, 9, 10}},
      {3, {9, 13, 14, 15, 11}, {7, 12}},
      {1, {9, 11, 12}, {13, 14, 15}},
  };
  for (const auto& k : cases) {
    // No update is needed, since the colour is derived from the item at each call.
    item.m_nStabMethod = k.stability;
    for (int lie : k.grey) EXPECT_EQ(samples.GetHangLieTextColor(1, lie), kGreyText) << k.stability << " " << lie;
    for (int lie : k.plain) EXPECT_NE(samples.GetHangLieTextColor(1, lie), kGreyText) << k.stability << " " << lie;
  }
  // Road reinforcement makes the strength columns unused, and e-lgp values need method 1.
  item.m_nStabMethod = 0;
  // Column 13 was plain for this same stability method in the first case, so the flag alone turns
  // it grey.
  item.m_bGeogrid = 1;
  EXPECT_EQ(samples.GetHangLieTextColor(1, 13), kGreyText);
  EXPECT_EQ(samples.GetHangLieTextColor(1, 16), kGreyText);
  EXPECT_EQ(samples.GetHangLieTextColor(1, 20), kGreyText);
  item.m_nSettleMethod = 1;
  item.m_bGeogrid = 0;
  EXPECT_NE(samples.GetHangLieTextColor(1, 20), kGreyText);
  EXPECT_NE(samples.GetHangLieTextColor(1, 24), kGreyText);
}

TEST_F(SampleDialog, GrowthHintNamesTheItemsMethod) {
  const std::string road = samples.GetHangLieTiShi(1, 14).GetString();
  // Only the end of the hint is compared, by cutting off as many bytes as the expected last line
  // has.
  EXPECT_EQ(road.substr(road.size() - std::string("  2、采用“改进的总强度法”时。\n").size()),
            "  2、采用“改进的总强度法”时。\n");
  CSimpleDamData dam;
  samples.m_pData = &dam;
  const std::string damHint = samples.GetHangLieTiShi(1, 14).GetString();
  EXPECT_EQ(damHint.substr(damHint.size() - std::string("  2、采用“改进的Φ=0法”时。\n").size()),
            "  2、采用“改进的Φ=0法”时。\n");
  // The grid has 24 columns, so 25 is one past the end and gets a fixed text. A valid column
  // without a hint gives an empty one.
  EXPECT_EQ(samples.GetHangLieTiShi(1, 25), "无定义");
  EXPECT_EQ(samples.GetHangLieTiShi(3, 4), "");
}
