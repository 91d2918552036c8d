// The embankment geometry tables of the treatment pages and the reinforcement
// layer table with its count table.
#include "items/ComplexDamData.h"
#include "items/ComplexSubgradeData.h"
#include "suite/gui_test.h"
#include "table_test_host.h"
#include "tables/GeometryTables.h"
#include "tables/LoadTables.h"

using namespace tables_test;

// A negative size or a typing slip is refused aloud with the field and the
// limits; the value stays and nothing is sent.
TEST_F(TableTest, SubgradeGeometryRefusesANegativeSizeAloud) {
  CSoftSoilData item;
  CEmbankmentTable t;
  t.m_pData = &item;
  Place(t);
  EXPECT_EQ(t.GetHangNum(), 3);
  EXPECT_EQ(Text(t, 3, 1), "路堤边坡坡度(1:m)");
  Type(t, 1, 2, "6.5");
  EXPECT_FLOAT_EQ(item.m_fEmbHeight, 6.5f);
  // The page may record other messages as well. Keeping just these two kinds lets their number and
  // order be checked.
  std::vector<Message> sent;
  for (const Message& m : page.got)
    if (m.msg == WM_TABLE_REFRESH || m.msg == WM_TABLE_CHANGED) sent.push_back(m);
  // The test must stop here on a wrong count, since the next lines index both entries.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].msg, static_cast<UINT>(WM_TABLE_REFRESH)) << "the page refreshes before the redraw";
  EXPECT_EQ(sent[0].wp, 6u);
  EXPECT_EQ(sent[1].msg, static_cast<UINT>(WM_TABLE_CHANGED));

  const struct {
    const char* typed;
    const char* told;
  } refused[] = {{"-5", "“路堤设计高度(m)”不能为负值，输入的 -5 未被采用"}, {"abc", "“路堤设计高度(m)”须填数值"}};
  for (const auto& r : refused) {
    // Cleared on each pass, so that the empty check below speaks of this refusal alone and not of
    // the accepted 6.5 before it.
    page.got.clear();
    // A new recorder for each typed text starts with no boxes, so exactly one text must come from
    // this edit.
    suite_test::BoxRecorder boxes;
    Type(t, 1, 2, r.typed);
    EXPECT_FLOAT_EQ(item.m_fEmbHeight, 6.5f) << r.typed << ": the height stays";
    EXPECT_EQ(Text(t, 1, 2), "6.500");
    ASSERT_EQ(boxes.texts.size(), 1u) << r.typed;
    EXPECT_NE(boxes.texts[0].find(r.told), std::string::npos) << boxes.texts[0];
    EXPECT_TRUE(page.got.empty()) << r.typed << ": nothing sent";
  }
  // An emptied cell holds 0, the number that no digits read as, and the page
  // is told as for any value taken.
  for (const char* emptied : {"", "   "}) {
    // The height is put back to 6.5 on each pass. Without this, the second pass would start at 0
    // and could not show that blanks change the value. The messages of this preparing edit are
    // then dropped.
    Type(t, 1, 2, "6.5");
    page.got.clear();
    suite_test::BoxRecorder boxes;
    Type(t, 1, 2, emptied);
    EXPECT_FLOAT_EQ(item.m_fEmbHeight, 0.0f) << "'" << emptied << "'";
    EXPECT_EQ(Text(t, 1, 2), "0.000");
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
    EXPECT_EQ(page.Count(WM_TABLE_REFRESH, 6), 1) << "'" << emptied << "'";
    EXPECT_EQ(page.Count(WM_TABLE_CHANGED, 0), 1) << "'" << emptied << "'";
  }
  // The sizes have no upper limit: a wide crest is taken as typed.
  Type(t, 2, 2, "1500");
  EXPECT_FLOAT_EQ(item.m_fTopWidth, 1500.0f);
  EXPECT_FALSE(t.CanEdit(1, 1));
  EXPECT_EQ(t.GetHangLieTiShi(3, 2), "要求输入“坡度设计值”\n因沉降引起的坡度变化程序自动计算。");
}

TEST_F(TableTest, DamGeometryHasSevenRows) {
  CSimpleDamData dam;
  // The dam height acts as the upper limit of the working level in row 5: with 10 m, a level of 12
  // is refused and 8 is taken.
  dam.m_fEmbHeight = 10.0f;
  CTreatmentTable t;
  t.m_pData = &dam;
  Place(t);
  ASSERT_EQ(t.GetHangNum(), 7);
  EXPECT_EQ(Text(t, 1, 1), "堤坝设计高度(m)");
  EXPECT_EQ(Text(t, 3, 1), "堤坝左侧坡面线段数");
  EXPECT_EQ(Text(t, 7, 1), "竣工至注水到工作水位时间(月)");
  EXPECT_NE(TypeRefused(t, 5, 2, "12").find("~ 10，"), std::string::npos) << "a working level above the dam";
  Type(t, 5, 2, "8");
  EXPECT_FLOAT_EQ(dam.m_fLeftWaterLevel, 8.0f);
  TypeRefused(t, 3, 2, "30");
  // The largest permitted count is accepted, so the limit is inclusive. The temporary string lives
  // until the call has returned, which keeps its c_str() valid.
  Type(t, 3, 2, std::to_string(kMaxSlopeSegments).c_str());
  EXPECT_EQ(dam.m_nLeftSlopeCount, kMaxSlopeSegments);
  // Four values were typed and two of them taken, the level 8 and the segment count. The refusals
  // of 12 and 30 add no refresh.
  EXPECT_EQ(page.Count(WM_TABLE_REFRESH, 6), 2);
}

// ---- widening items ----------------------------------------------------------------------

namespace {

// The state behind the hooks: the existing embankment, the new one, and the numbers the hooks
// report. A test changes these fields to move the table to another case.
struct FakeWidening {
  CSimpleDamData own;
  CComplexDamData added;
  int active = 0, form = 0, water = 0;
  float newStart = 12.0f;
};
// The lambdas capture nothing and reach the state through this pointer without checking it, so it
// must be set for as long as the hooks are installed.
FakeWidening* g_w = nullptr;

const WideningTableHooks kHooks = {
    [](CSoftSoilData*) { return g_w->active; },
    [](CSoftSoilData*) { return g_w->form; },
    [](CSoftSoilData*) -> CSoftSoilData* { return &g_w->added; },
    [](CSoftSoilData*) { return 0; },
    nullptr,
    nullptr,
    nullptr,
};
// The second hook hands out the address of newStart, not a copy of its value.
const WideningGeometryHooks kGeometryHooks = {
    [](CSoftSoilData*) { return g_w->water; },
    [](CSoftSoilData*) { return &g_w->newStart; },
};

class WideningGeometry : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    w.own.m_nItemType = kItemWidening;
    w.own.m_fEmbHeight = 6.0f;
    // Three and two segments, so that a reset to one on each side can be seen.
    w.own.m_nLeftSlopeCount = 3;
    w.own.m_nRightSlopeCount = 2;
    // The new embankment starts at another height than the existing 6 m, so that taking over the
    // height can be seen.
    w.added.m_fEmbHeight = 2.0f;
    // Set before the hooks are installed, because they dereference it.
    g_w = &w;
    old = SetWideningTableHooks(&kHooks);
    oldGeometry = SetWideningGeometryHooks(&kGeometryHooks);
  }
  // The former hooks come back before g_w is cleared. In the reverse order, a hook called in
  // between would dereference null.
  void TearDown() override {
    SetWideningTableHooks(old);
    SetWideningGeometryHooks(oldGeometry);
    g_w = nullptr;
    TableTest::TearDown();
  }
  FakeWidening w;
  const WideningTableHooks* old = nullptr;
  const WideningGeometryHooks* oldGeometry = nullptr;
};

}  // namespace

TEST_F(WideningGeometry, ExistingEmbankmentKeepsOneSegmentASide) {
  CTreatmentTable t;
  t.m_pData = &w.own;
  Place(t);
  ASSERT_EQ(t.GetHangNum(), 5);
  EXPECT_EQ(Text(t, 1, 1), "原路堤设计高度(m)");
  EXPECT_EQ(Text(t, 3, 1), "原路堤坡线起始点x坐标(m)");
  // Nothing has been typed yet: showing the table is enough to write the segment counts 3 and 2
  // back to 1 in the item.
  EXPECT_EQ(w.own.m_nLeftSlopeCount, 1);
  EXPECT_EQ(w.own.m_nRightSlopeCount, 1);
  EXPECT_FALSE(t.CanEdit(4, 2));
  EXPECT_FALSE(t.CanEdit(5, 2));
  // A slope start is an abscissa and may be negative, unlike the height and widths.
  Type(t, 3, 2, "-2.5");
  EXPECT_FLOAT_EQ(w.own.m_fLeftOffset, -2.5f);
}

TEST_F(WideningGeometry, WidenedEmbankmentTakesTheExistingHeight) {
  // The table stays bound to the existing embankment. The active index makes it show and edit the
  // new one, which the hook returns.
  w.active = 1;
  w.water = 2;
  CTreatmentTable t;
  t.m_pData = &w.own;
  Place(t);
  ASSERT_EQ(t.GetHangNum(), 8);
  EXPECT_EQ(Text(t, 1, 1), "拓宽后路堤设计高度(m)");
  EXPECT_EQ(Text(t, 1, 2), "6.000");
  // Placing the table has replaced the 2 m with the existing embankment's 6 m, and that is also
  // the limit quoted for the working level below.
  EXPECT_FLOAT_EQ(w.added.m_fEmbHeight, 6.0f);
  EXPECT_FALSE(t.CanEdit(1, 2));
  EXPECT_EQ(Text(t, 3, 2), "12.000") << "the new start abscissa is kept in the widening item";
  EXPECT_TRUE(t.CanEdit(4, 2));
  const float level = w.added.m_fRightWaterLevel;
  EXPECT_NE(TypeRefused(t, RowOf(t, "竣工后右侧工作水位(m)"), 2, "7").find("~ 6，"), std::string::npos)
      << "a working level above the new embankment";
  EXPECT_FLOAT_EQ(w.added.m_fRightWaterLevel, level);

  // The hooks are read again on each UpdateTable, so changing the fake's fields is enough. Going
  // from case 2 to case 1 takes the table from 8 rows to 5.
  w.water = 1;
  t.UpdateTable();
  EXPECT_EQ(t.GetHangNum(), 5) << "no working levels for this water-level case";
  w.form = 1;
  t.UpdateTable();
  EXPECT_EQ(Text(t, 1, 1), "路堤设计高度(m)");
}

// ---- reinforcement layers ---------------------------------------------------------------------

TEST_F(TableTest, ReinforcementCountResizesTheLayerTable) {
  CComplexSubgradeData item;
  item.m_nGeogridCount = 1;
  CEmbankmentLayerCountTable count;
  // Mode 2 makes this count table edit the number of reinforcement layers.
  count.m_nMode = 2;
  CEmbankmentLayerTable layers;
  count.m_pData = layers.m_pData = &item;
  Place(count, 10, 40);
  Place(layers, 60, 300);
  EXPECT_EQ(layers.GetHangNum(), 1);
  EXPECT_EQ(layers.GetLieNum(), 8);
  Type(count, 1, 2, "3");
  EXPECT_EQ(layers.GetHangNum(), 3);
  EXPECT_EQ(Text(layers, 3, 1), "3");
  TypeRefused(count, 1, 2, "25");
  EXPECT_EQ(layers.GetHangNum(), 3);
  Type(count, 1, 2, std::to_string(kMaxGeogrids).c_str());
  EXPECT_EQ(layers.GetHangNum(), kMaxGeogrids);
  // Row 20 is index 19. As 25 was refused and row 20 exists, kMaxGeogrids lies between 20 and 24.
  Type(layers, 20, 3, "55");
  EXPECT_FLOAT_EQ(item.m_fGridForce[19], 55.0f);
}

TEST_F(TableTest, StripRangeEndFollowsItsStart) {
  CComplexSubgradeData item;
  item.m_nGeogridCount = 2;
  // Extent 2 is a range from start to end, and column 8 shows its length: 9 - 4 = 5. Row 1 keeps
  // the default extent and shows dashes.
  item.m_nGridExtent[1] = 2;
  item.m_fGridStart[1] = 4.0f;
  item.m_fGridEnd[1] = 9.0f;
  // The stored strip width differs from the range lengths 5 and 1, so column 8 reveals which of
  // the two it shows.
  item.m_fGridWidth[1] = 3.0f;
  CEmbankmentLayerTable t;
  t.m_pData = &item;
  Place(t);
  EXPECT_EQ(Text(t, 1, 6), "---");
  EXPECT_EQ(Text(t, 2, 8), "5.000");
  // An end of 4 does not lie beyond the start at 4, so the end is set 1 m after the start, at 5.
  Type(t, 2, 7, "4");
  EXPECT_FLOAT_EQ(item.m_fGridEnd[1], 5.0f);
  EXPECT_EQ(Text(t, 2, 8), "1.000");
  // Moving the start to 8 passes the end at 5, which is pushed on to 8 + 1 = 9.
  Type(t, 2, 6, "8");
  EXPECT_FLOAT_EQ(item.m_fGridEnd[1], 9.0f);
  EXPECT_EQ(Text(t, 2, 8), "1.000");

  // A strip width instead: the range is kept but not shown.
  t.DealChangeData(2, 5, "指定筋带宽度");
  EXPECT_EQ(item.m_nGridExtent[1], 1);
  EXPECT_EQ(Text(t, 2, 6), "---");
  EXPECT_EQ(Text(t, 2, 8), "3.000");
  EXPECT_FLOAT_EQ(item.m_fGridStart[1], 8.0f);
  EXPECT_FLOAT_EQ(item.m_fGridEnd[1], 9.0f);
}

TEST_F(TableTest, SimpleSubgradeReinforcementHasFourColumns) {
  CSoftSoilData item;
  item.m_nGeogridCount = 2;
  // Even with a range extent stored in the item, the simple subgrade's table has no fifth column
  // to show it.
  item.m_nGridExtent[0] = 2;
  CEmbankmentLayerTable t;
  t.m_pData = &item;
  Place(t);
  EXPECT_EQ(t.GetLieNum(), 4);
  EXPECT_EQ(t.GetCell(1, 5), nullptr);
  Type(t, 1, 2, "-1");
  EXPECT_FLOAT_EQ(item.m_fGridLevel[0], 0.0f);
}
