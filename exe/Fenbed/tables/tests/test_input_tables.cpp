// The family's conventions on real tables: every table shown on a default
// item, limits, count cells resizing their dependent tables after the edit has
// ended, choice cells storing indices or value texts, messages to the page and
// the widening binding.
#include <memory>

#include "items/ComplexSubgradeData.h"
#include "items/SimpleDamData.h"
#include "table_test_host.h"
#include "suite/gui_test.h"
#include "tables/BackAnalysisTables.h"
#include "tables/LoadTables.h"
#include "tables/MethodTables.h"
#include "tables/OptionTables.h"

using namespace tables_test;

namespace {

struct ShownCase {
  const char* name;
  std::function<CTableWnd*(CSoftSoilData*, CBackAnalysisData*)> make;
  int rows;
  int hang, lie;
  const char* text;  // what the cell shows of the default item
};

const ShownCase kShown[] = {
    {"embankment layer count",
     [](CSoftSoilData* d, CBackAnalysisData*) {
       auto* t = new CEmbankmentLayerCountTable;
       t->m_pData = d;
       return t;
     },
     1, 1, 2, "2"},
    {"reinforcement count",
     [](CSoftSoilData* d, CBackAnalysisData*) {
       auto* t = new CEmbankmentLayerCountTable;
       t->m_pData = d;
       t->m_nMode = 2;
       return t;
     },
     1, 1, 4, "筋带力作用于切线方向"},
    {"surcharge count",
     [](CSoftSoilData* d, CBackAnalysisData*) {
       auto* t = new CSurchargeCountTable;
       t->m_pData = d;
       return t;
     },
     4, 3, 2, "1"},
    {"surcharges",
     [](CSoftSoilData* d, CBackAnalysisData*) {
       auto* t = new CSurchargeTable;
       t->m_pData = d;
       return t;
     },
     0, 0, 2, "定位距\n离(m)"},
    {"surcharge preloading",
     [](CSoftSoilData* d, CBackAnalysisData*) {
       auto* t = new CPreloadStageTable;
       t->m_pData = d;
       return t;
     },
     4, 2, 2, "100.000"},
    {"settlement methods",
     [](CSoftSoilData* d, CBackAnalysisData*) {
       auto* t = new CSettlementMethodTable;
       t->m_pData = d;
       return t;
     },
     14, 1, 2, "经验系数法"},
    {"stability and consolidation",
     [](CSoftSoilData* d, CBackAnalysisData*) {
       auto* t = new CStabilityMethodTable;
       t->m_pData = d;
       return t;
     },
     14, 1, 2, "有效固结应力法"},
    {"cement-soil strength",
     [](CSoftSoilData* d, CBackAnalysisData*) {
       auto* t = new CCementSoilStrengthTable;
       t->m_pData = d;
       return t;
     },
     7, 1, 2, "18.700"},
    {"pile modulus",
     [](CSoftSoilData* d, CBackAnalysisData*) {
       auto* t = new CCementSoilStrengthTable;
       t->m_pData = d;
       t->m_nMode = 1;
       return t;
     },
     3, 3, 2, "100.000"},
    {"ground layers",
     [](CSoftSoilData* d, CBackAnalysisData*) {
       auto* t = new CLayerOptionTable;
       t->m_pData = d;
       return t;
     },
     2, 2, 2, "1.000"},
    {"vacuum",
     [](CSoftSoilData* d, CBackAnalysisData*) {
       auto* t = new CVacuumTable;
       t->m_pData = d;
       return t;
     },
     6, 1, 2, "70.00"},
    {"observations",
     [](CSoftSoilData*, CBackAnalysisData* b) {
       auto* t = new CObservationTable;
       t->m_pData = b;
       return t;
     },
     -1, 1, 1, "1"},
    {"back-analysis method",
     [](CSoftSoilData*, CBackAnalysisData* b) {
       auto* t = new CBackAnalysisTable;
       t->m_pData = b;
       return t;
     },
     9, 1, 2, "双曲线法预测沉降"},
};

}  // namespace

// Each table, created on a page over a default item, shows the item's own values.
TEST_F(TableTest, EveryTableShowsADefaultItem) {
  for (const ShownCase& k : kShown) {
    CSoftSoilData item;
    CBackAnalysisData back;
    std::unique_ptr<CTableWnd> t(k.make(&item, &back));
    Place(*t);
    EXPECT_EQ(t->GetHangNum(), k.rows < 0 ? back.m_nCount : k.rows) << k.name;
    EXPECT_EQ(Text(*t, k.hang, k.lie), k.text) << k.name;
    t->DestroyWindow();
    page.tables.clear();
  }
}

struct LimitCase {
  const char* name;
  const char* caption;
  const char* typed;
  const char* shown;  // the value taken, or null when refused
  const char* told;   // what the refusal says besides the field's name
};

class RefusedBeyondTheLimits : public TableTest, public ::testing::WithParamInterface<LimitCase> {};

// A number outside a cell's limits, or text that is no number, is refused: the
// value stays and the engineer is told the field and why (the limits). Nothing
// is silently replaced by a limit.
TEST_P(RefusedBeyondTheLimits, TypedValueOutsideTheLimitsIsRefusedAloud) {
  const LimitCase& k = GetParam();
  CSoftSoilData item;
  item.m_bVacuum = 1;
  CSurchargeCountTable count;
  CVacuumTable vacuum;
  CSettlementMethodTable methods;
  CLayerOptionTable layers;
  CInputEasyTable* tables[] = {&count, &vacuum, &methods, &layers};
  for (CInputEasyTable* t : tables) t->m_pData = &item;
  int top = 0;
  for (CInputEasyTable* t : tables) {
    Place(*t, top, 140);
    top += 145;
  }
  for (CInputEasyTable* t : tables) {
    int row = RowOf(*t, k.caption);
    if (!row) continue;
    const std::string before = Text(*t, row, 2);
    suite_test::BoxRecorder boxes;
    Type(*t, row, 2, k.typed);
    if (k.shown) {
      EXPECT_EQ(Text(*t, row, 2), k.shown) << k.name;
      EXPECT_TRUE(boxes.texts.empty()) << k.name;
    } else {
      EXPECT_EQ(Text(*t, row, 2), before) << k.name << ": the value stays";
      ASSERT_EQ(boxes.texts.size(), 1u) << k.name;
      EXPECT_NE(boxes.texts[0].find(std::string("“") + k.caption + "”"), std::string::npos) << boxes.texts[0];
      EXPECT_NE(boxes.texts[0].find(k.told), std::string::npos) << boxes.texts[0];
    }
    return;
  }
  ADD_FAILURE() << "no row " << k.caption;
}

INSTANTIATE_TEST_SUITE_P(
    Cells, RefusedBeyondTheLimits,
    ::testing::Values(LimitCase{"count above", "超载个数", "9", nullptr, "0 ~ 5"},
                      LimitCase{"count below", "超载个数", "-2", nullptr, "0 ~ 5"},
                      LimitCase{"count inside", "超载个数", "3", "3", nullptr},
                      LimitCase{"not a number", "超载个数", "abc", nullptr, "不是数"},
                      LimitCase{"factor of 0", "沉降经验系数", "0", nullptr, "超出允许范围"},
                      LimitCase{"layers above 50", "地基土层数", "60", nullptr, "1 ~ 50"},
                      LimitCase{"negative water depth of a subgrade", "地下水埋深(m)", "-3", nullptr, "超出允许范围 0 ~"},
                      LimitCase{"sublayer too thick", "沉降计算的分层厚度(m)", "5000", nullptr, "超出允许范围"},
                      LimitCase{"sublayer at its bound", "沉降计算的分层厚度(m)", "0.01", "0.010", nullptr}));

// The dam's water may stand above the ground; the subgrade's may not (above).
TEST_F(TableTest, SimpleDamAcceptsWaterAboveTheGround) {
  CSimpleDamData dam;
  CLayerOptionTable t;
  t.m_pData = &dam;
  Place(t);
  Type(t, RowOf(t, "地下水埋深(m)"), 2, "-2.5");
  EXPECT_FLOAT_EQ(dam.m_fWaterDepth, -2.5f);
  CComplexSubgradeData complex;
  t.m_pData = &complex;
  t.UpdateTable();
  EXPECT_EQ(t.GetHangNum(), 3);
  EXPECT_EQ(RowOf(t, "定位点数量"), 2);
}

// The count's change reaches the page, which refreshes both tables: the
// dependent one grows at once, the count table itself only after the edit.
TEST_F(TableTest, CountCellResizesItsDependentTableAfterTheEdit) {
  CSoftSoilData item;
  Counted<CSurchargeCountTable> count;
  Counted<CSurchargeTable> list;
  count.m_pData = list.m_pData = &item;
  Place(count, 10, 120);
  Place(list, 140, 200);
  int countBuildsInside = -1, listRowsInside = -1;
  int before = 0;
  page.onRefresh = [&] {
    countBuildsInside = count.builds - before;
    listRowsInside = list.GetHangNum();
  };
  before = count.builds;
  Type(count, 1, 2, "4");
  EXPECT_EQ(item.m_nSurchargeCount, 4);
  EXPECT_EQ(countBuildsInside, 0) << "the count table was rebuilt inside its own edit";
  EXPECT_EQ(listRowsInside, 4);
  EXPECT_EQ(count.builds - before, 1) << "the deferred rebuild ran once after the edit";
  EXPECT_EQ(list.GetHangNum(), 4);
  EXPECT_EQ(Text(list, 4, 1), "4");
  EXPECT_EQ(page.Count(WM_TABLE_CHANGED, 1), 1);
  EXPECT_EQ(page.Count(WM_TABLE_REFRESH, 1), 1);

  // An edit in a new row lands in the item's record.
  Type(list, 3, 4, "35.5");
  EXPECT_FLOAT_EQ(item.m_aSurcharges[2].m_fValue, 35.5f);
  Type(count, 1, 2, "0");
  EXPECT_EQ(list.GetHangNum(), 0);
}

// A kind-4 rebuild also waits for the end of the change: the vacuum table's
// surcharge intensity becomes editable once the check is set.
TEST_F(TableTest, CheckRebuildsItsTableAndKeepsTheValue) {
  CSoftSoilData item;
  item.m_Vacuum.m_bSurcharge = 0;
  item.m_Vacuum.m_fSurchargeQ = 33.0f;
  CVacuumTable t;
  t.m_pData = &item;
  Place(t);
  EXPECT_FALSE(t.CanEdit(5, 2));
  t.DealChangeData(4, 2, "是");
  EXPECT_EQ(item.m_Vacuum.m_bSurcharge, 1);
  EXPECT_TRUE(t.CanEdit(5, 2));
  t.DealChangeData(4, 2, "否");
  EXPECT_FALSE(t.CanEdit(5, 2));
  EXPECT_EQ(Text(t, 5, 2), "33.00");
  EXPECT_EQ(page.Count(WM_TABLE_CHANGED, 0), 2);
  EXPECT_EQ(page.Count(WM_TABLE_REFRESH, 0), 2);
}

struct ChoiceCase {
  const char* name;
  const char* caption;
  const char* chosen;
  int stored;
};

class ChoiceCells : public TableTest, public ::testing::WithParamInterface<ChoiceCase> {};

// A drop-down stores the index of its text, or the number of its value text.
TEST_P(ChoiceCells, StoreTheIndexOrTheValueText) {
  const ChoiceCase& k = GetParam();
  CSoftSoilData item;
  item.m_nRoadKind = 1;
  item.m_nStageCount = 5;
  CSettlementMethodTable methods;
  CStabilityMethodTable stability;
  CPreloadStageTable preload;
  CInputEasyTable* tables[] = {&methods, &stability, &preload};
  int* values[] = {&item.m_nSettleMethod, &item.m_nStabMethod, &item.m_nPreloadStage};
  for (int i = 0; i < 3; ++i) {
    tables[i]->m_pData = &item;
    Place(*tables[i], 10 + i * 190, 180);
  }
  for (int i = 0; i < 3; ++i) {
    int row = RowOf(*tables[i], k.caption);
    if (!row) continue;
    tables[i]->DealChangeData(row, 2, k.chosen);
    EXPECT_EQ(*values[i], k.stored) << k.name;
    EXPECT_EQ(Text(*tables[i], RowOf(*tables[i], k.caption), 2), k.chosen) << k.name;
    return;
  }
  ADD_FAILURE() << "no row " << k.caption;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ChoiceCells,
    ::testing::Values(ChoiceCase{"first text", "主固结沉降计算方法", "e-p曲线法", 0},
                      ChoiceCase{"index", "主固结沉降计算方法", "压缩系数法", 3},
                      ChoiceCase{"road stability code", "稳定计算采用方法", "Janbu普遍条分法", 6},
                      ChoiceCase{"road stability low code", "稳定计算采用方法", "总应力法(瑞典条分法)", 2},
                      ChoiceCase{"stage number", "第几级荷载结束后开始超载预压", "4", 4}));

TEST_F(TableTest, PreloadStartListFollowsTheStageCount) {
  CSoftSoilData item;
  item.m_nStageCount = 3;
  CPreloadStageTable t;
  t.m_pData = &item;
  Place(t);
  EXPECT_EQ(t.GetCell(1, 2)->GetEntryCount(), 3);
  t.DealChangeData(1, 2, "4");
  EXPECT_EQ(item.m_nPreloadStage, 1) << "no fourth stage to choose";
}

// An edit typed by the engineer reaches the page as 0x1610.
TEST_F(TableTest, ChangeMessageReachesThePage) {
  CSoftSoilData item;
  CSurchargeTable t;
  item.m_nSurchargeCount = 2;
  t.m_pData = &item;
  Place(t);
  Type(t, 2, 3, "6.5");
  EXPECT_FLOAT_EQ(item.m_aSurcharges[1].m_fWidth, 6.5f);
  EXPECT_EQ(page.Count(WM_TABLE_CHANGED), 1);
  EXPECT_EQ(page.Count(WM_TABLE_REFRESH), 0);
}

TEST_F(TableTest, EpsEmbankmentFixesTheLayerCount) {
  CSoftSoilData item;
  CEmbankmentLayerCountTable t;
  t.m_pData = &item;
  Place(t);
  Type(t, 1, 2, "3");
  EXPECT_EQ(item.m_nEmbLayerCount, 2) << "a simple subgrade has at most 2 embankment layers";
  item.m_bEps = 1;
  t.UpdateTable();
  EXPECT_FALSE(t.CanEdit(1, 2));
  EXPECT_EQ(Text(t, 1, 2), "2");
}

// ---- widening items ----------------------------------------------------------------------

namespace {

struct FakeWidening {
  CSoftSoilData own, added;
  int active = 0, form = 0;
  float preloadStart[2] = {3.0f, 7.0f}, leftStart = 1.0f, leftWidth = 4.0f;
};
FakeWidening* g_w = nullptr;

const WideningTableHooks kHooks = {
    [](CSoftSoilData*) { return g_w->active; },
    [](CSoftSoilData*) { return g_w->form; },
    [](CSoftSoilData*) { return &g_w->added; },
    [](CSoftSoilData*) { return 1; },
    [](CSoftSoilData* o) { return o == &g_w->added ? &g_w->preloadStart[1] : &g_w->preloadStart[0]; },
    [](CSoftSoilData*) { return &g_w->leftStart; },
    [](CSoftSoilData*) { return &g_w->leftWidth; },
};

}  // namespace

class WideningTables : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    w.own.m_nItemType = kItemWidening;
    w.added.m_fPreloadQ = 55.0f;
    w.added.m_Vacuum.m_fPressure = 80.0f;
    g_w = &w;
    old = SetWideningTableHooks(&kHooks);
  }
  void TearDown() override {
    SetWideningTableHooks(old);
    g_w = nullptr;
    TableTest::TearDown();
  }
  FakeWidening w;
  const WideningTableHooks* old = nullptr;
};

TEST_F(WideningTables, ActiveEmbankmentChoosesTheEditedItem) {
  CVacuumTable vacuum;
  CPreloadStageTable preload;
  vacuum.m_pData = preload.m_pData = &w.own;
  Place(vacuum, 10, 140);
  Place(preload, 160, 200);
  EXPECT_EQ(Text(vacuum, 1, 2), "70.00");
  EXPECT_EQ(preload.GetHangNum(), 5);

  w.active = 1;
  vacuum.UpdateTable();
  preload.UpdateTable();
  EXPECT_EQ(Text(vacuum, 1, 2), "80.00");
  ASSERT_EQ(preload.GetHangNum(), 7);
  EXPECT_EQ(Text(preload, 2, 2), "55.000");
  preload.DealChangeData(RowOf(preload, "左侧超载预压起点位置(m)"), 2, "2.5");
  preload.DealChangeData(RowOf(preload, "右侧超载预压起点位置(m)"), 2, "9");
  EXPECT_FLOAT_EQ(w.leftStart, 2.5f);
  EXPECT_FLOAT_EQ(w.preloadStart[1], 9.0f);

  // A new embankment on sloping ground (form 1) is the widening item itself for
  // the surcharge tables, while the vacuum table still follows the index.
  w.form = 1;
  vacuum.UpdateTable();
  preload.UpdateTable();
  EXPECT_EQ(Text(vacuum, 1, 2), "80.00");
  EXPECT_EQ(Text(preload, 2, 2), "100.000");
  w.active = 0;
  vacuum.UpdateTable();
  EXPECT_EQ(Text(vacuum, 1, 2), "70.00");
}

// The interval hint of the surcharge count grid: only for the widening item's
// own (existing) embankment does the interval act on stability alone; the new
// embankment, which the item model tags as a widening item as well, gets the
// hint of every other embankment.
TEST_F(WideningTables, SurchargeIntervalHintFollowsTheEditedEmbankment) {
  w.added.m_nItemType = kItemWidening;
  CSurchargeCountTable count;
  count.m_pData = &w.own;
  Place(count, 10, 120);
  const int row = RowOf(count, "加载与路堤竣工的间隔时间(月)");
  ASSERT_GT(row, 0);
  const CString stabilityOnly = "注意：\n路堤竣工后可以隔一段时间后再施加超载,\n该间隔时间仅对稳定计算有影响。";
  const CString everything = "注意：\n路堤竣工后可以隔一段时间后再施加超载,\n该间隔时间对固结度、沉降、稳定均有影响。";
  EXPECT_EQ(count.GetHangLieTiShi(row, 2), stabilityOnly);
  w.active = 1;
  count.UpdateTable();
  EXPECT_EQ(count.GetHangLieTiShi(row, 2), everything);
}
