// The stage tables: the reference period kept consistent with the last stage,
// the stage count sizing the stage rows, the vacuum row and the widening layout.
#include <algorithm>
#include <vector>

#include "items/ComplexDamData.h"
#include "items/WideningData.h"
#include "table_test_host.h"
#include "tables/GeometryTables.h"
#include "tables/StageTables.h"
#include "tables/WideningShape.h"

void InstallWideningTableHooks();

using namespace tables_test;

namespace {

class StageTables : public TableTest {
 protected:
  void Make(CSoftSoilData* d) {
    count.m_pData = rows.m_pData = d;
    Place(count, 10, 100);
    Place(rows, 120, 400);
  }
  CStageTable count;
  CStageLoadTable rows;
};

}  // namespace

// The default item: stages end at 14, the reference period ends at 180.
TEST_F(StageTables, DefaultItem) {
  CSoftSoilData item;
  Make(&item);
  EXPECT_EQ(count.GetHangNum(), 2);
  EXPECT_EQ(Text(count, 1, 2), "166");
  EXPECT_EQ(rows.GetHangNum(), 2);
  EXPECT_EQ(Text(rows, 2, 3), "14.000");
  EXPECT_FALSE(rows.CanEdit(1, 2)) << "the first stage starts at the start";
  EXPECT_FALSE(rows.CanEdit(2, 4)) << "the last stage takes the rest of the height";
  EXPECT_TRUE(rows.CanEdit(1, 4));
}

struct PeriodCase {
  const char* name;
  bool widening;
  const char* typed;
  int period;
};

class ReferencePeriod : public StageTables, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(ReferencePeriod, IsBoundedAndMovesTheEnd) {
  const PeriodCase& k = GetParam();
  CSoftSoilData item;
  if (k.widening) item.m_nItemType = kItemWidening;
  Make(&item);
  Type(count, 1, 2, k.typed);
  EXPECT_EQ(item.m_nPostRefEnd, k.period) << k.name;
  EXPECT_EQ(item.m_nRefPeriod, 14 + k.period) << k.name;
  EXPECT_EQ(Text(count, 1, 2), std::to_string(k.period)) << k.name;
}

INSTANTIATE_TEST_SUITE_P(Typed, ReferencePeriod,
                         ::testing::Values(PeriodCase{"zero", false, "0", 1}, PeriodCase{"inside", false, "60", 60},
                                           PeriodCase{"too long", false, "2000", 1200},
                                           PeriodCase{"too long, widening", true, "2000", 1500}));

TEST_F(StageTables, StageCountResizesTheStageRows) {
  CSoftSoilData item;
  Make(&item);
  Type(count, 2, 2, "4");
  EXPECT_EQ(item.m_nStageCount, 4);
  EXPECT_EQ(rows.GetHangNum(), 4);
  EXPECT_EQ(page.Count(WM_TABLE_REFRESH, 152), 1);
  TypeRefused(count, 2, 2, "19");
  EXPECT_EQ(item.m_nStageCount, 4);
  Type(count, 2, 2, std::to_string(kMaxStages).c_str());
  EXPECT_EQ(item.m_nStageCount, kMaxStages);
  EXPECT_EQ(rows.GetHangNum(), kMaxStages);
  TypeRefused(count, 2, 2, "0");
  Type(count, 2, 2, "1");
  EXPECT_EQ(item.m_nStageCount, 1);
  EXPECT_EQ(rows.GetHangNum(), 1);
}

// The end of the reference period moves with the end of the last stage.
TEST_F(StageTables, LastStageEndMovesTheReferenceEnd) {
  CSoftSoilData item;
  Make(&item);
  Type(rows, 2, 3, "20.7");
  EXPECT_EQ(item.m_nRefPeriod, 20 + 166);
  EXPECT_EQ(item.m_nPostRefEnd, 166);
}

// The stage page cuts the entered fills to the design height (the first
// stage 18 of the default stages 18 + 0.7), and the last stage, which is not
// entered, takes the rest of the height. A height of 0 or less, refused by name
// when calculated, leaves the fills as entered rather than negative.
TEST_F(StageTables, FillsAreCutToTheHeightAndTheLastStageTakesTheRest) {
  const struct {
    float height, first, last;
    const char *firstShown, *lastShown;
  } cases[] = {{5.0f, 5.0f, 0.0f, "5.000", "0.000"},
               {18.0f, 18.0f, 0.0f, "18.000", "0.000"},
               {20.0f, 18.0f, 2.0f, "18.000", "2.000"},
               {0.0f, 18.0f, 0.7f, "18.000", "0.700"},
               {-5.0f, 18.0f, 0.7f, "18.000", "0.700"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.height);
    CSoftSoilData item;
    ASSERT_FLOAT_EQ(item.m_fStageFill[0], 18.0f);
    ASSERT_FLOAT_EQ(item.m_fStageFill[1], 0.7f);
    item.m_fEmbHeight = k.height;
    CStageLoadTable table;
    table.m_pData = &item;
    Place(table, 120, 400);
    EXPECT_FLOAT_EQ(item.m_fStageFill[0], k.first);
    EXPECT_FLOAT_EQ(item.m_fStageFill[1], k.last);
    EXPECT_EQ(Text(table, 1, 4), k.firstShown);
    EXPECT_EQ(Text(table, 2, 4), k.lastShown);
    page.tables.pop_back();
    table.DestroyWindow();
  }
  // A fill typed within the height stays; the last stage follows the height.
  CSoftSoilData item;
  item.m_fEmbHeight = 5.0f;
  Make(&item);
  Type(rows, 1, 4, "3.5");
  EXPECT_FLOAT_EQ(item.m_fStageFill[1], 1.5f);
  EXPECT_EQ(Text(rows, 2, 4), "1.500");
  item.m_fEmbHeight = 20.0f;
  rows.UpdateTable();
  EXPECT_FLOAT_EQ(item.m_fStageFill[0], 3.5f);
  EXPECT_EQ(Text(rows, 2, 4), "16.500");
}

TEST_F(StageTables, VacuumPeriodComesFirst) {
  CSoftSoilData item;
  item.m_bVacuum = 1;
  item.m_Vacuum.m_fDuration = 2.0f;
  item.m_Vacuum.m_fInterval = 1.0f;
  Make(&item);
  ASSERT_EQ(rows.GetHangNum(), 3);
  EXPECT_EQ(Text(rows, 1, 1), "1");
  EXPECT_EQ(Text(rows, 1, 2), "-3.000");
  EXPECT_EQ(Text(rows, 1, 3), "-1.000");
  EXPECT_EQ(Text(rows, 1, 4), "真空预压");
  EXPECT_FALSE(rows.CanEdit(1, 3));
  EXPECT_EQ(Text(rows, 2, 1), "2");
  EXPECT_FALSE(rows.CanEdit(2, 2));
}

TEST_F(StageTables, RaiseOptionOnlyWithCompensationAndPreloading) {
  CSoftSoilData item;
  item.m_bRaiseForSettlement = 1;
  item.m_bSurchargePreload = 1;
  Make(&item);
  EXPECT_EQ(RowOf(count, "是否考虑最后一级加载引起的增高"), 3);
  item.m_bSurchargePreload = 0;
  count.UpdateTable();
  EXPECT_EQ(count.GetHangNum(), 2);
}

// ---- widening layout -------------------------------------------------------------------------

namespace {

struct FakeWidening {
  CComplexDamData own, added;
  int form = 0, checks = 0;
};
FakeWidening* g_w = nullptr;

const WideningTableHooks kHooks = {
    [](CSoftSoilData*) { return 1; },
    [](CSoftSoilData*) { return g_w->form; },
    [](CSoftSoilData*) -> CSoftSoilData* { return &g_w->added; },
    [](CSoftSoilData*) { return 0; },
    nullptr,
    nullptr,
    nullptr,
};
const WideningStageHooks kStageHooks = {[](CSoftSoilData*) { return ++g_w->checks; }};

}  // namespace

class WideningStages : public StageTables {
 protected:
  void SetUp() override {
    StageTables::SetUp();
    w.own.m_nItemType = kItemWidening;
    w.own.m_bVacuum = 1;
    w.own.m_nStageStability[0] = w.own.m_nStageStability[1] = 1;
    w.added.m_nStageCount = 3;
    w.added.m_fStageTime[0][0] = 20.0f;
    w.added.m_fStageTime[2][1] = 40.0f;
    g_w = &w;
    old = SetWideningTableHooks(&kHooks);
    oldStage = SetWideningStageHooks(&kStageHooks);
  }
  void TearDown() override {
    SetWideningTableHooks(old);
    SetWideningStageHooks(oldStage);
    g_w = nullptr;
    StageTables::TearDown();
  }
  FakeWidening w;
  const WideningTableHooks* old = nullptr;
  const WideningStageHooks* oldStage = nullptr;
};

TEST_F(WideningStages, ExistingThenNewEmbankment) {
  Make(&w.own);
  EXPECT_GE(w.checks, 1) << "the widening item checks its stage heights first";
  ASSERT_EQ(rows.GetHangNum(), 3 + 3);
  EXPECT_EQ(Text(rows, 1, 1), "原-1");
  EXPECT_EQ(Text(rows, 1, 5), "    否    ");
  EXPECT_EQ(Text(rows, 2, 1), "原-2");
  EXPECT_EQ(Text(rows, 4, 1), "新-1");
  EXPECT_EQ(Text(rows, 6, 1), "新-3");
  // The existing embankment's stages never take part in the stability check:
  // shown as 否, read only, and the stored flags are cleared to what is shown.
  EXPECT_EQ(Text(rows, 2, 5), "否");
  EXPECT_EQ(w.own.m_nStageStability[0], 0);
  EXPECT_EQ(w.own.m_nStageStability[1], 0);
  EXPECT_FALSE(rows.CanEdit(2, 5));
  EXPECT_TRUE(rows.CanEdit(4, 5));
  EXPECT_TRUE(rows.CanEdit(4, 2)) << "the new embankment's first start is free";
  EXPECT_FALSE(rows.CanEdit(6, 4));

  // Both counts, and the reference period counts from the new embankment's end.
  EXPECT_EQ(RowOf(count, "新路堤荷载施加级数"), 3);
  Type(count, 1, 2, "100");
  EXPECT_EQ(w.own.m_nRefPeriod, 40 + 100);
  Type(rows, 6, 3, "45");
  EXPECT_EQ(w.own.m_nRefPeriod, 45 + 100);
}

TEST_F(WideningStages, NewEmbankmentOnSlopingGroundHasTheSimpleLayout) {
  w.form = 1;
  Make(&w.own);
  EXPECT_EQ(Text(rows, 1, 1), "1");
  EXPECT_EQ(Text(rows, 1, 5), "   否    ");
  EXPECT_EQ(rows.GetHangNum(), 3);
  // Both grids count the reference period from the end of the new embankment's
  // loading, so an edit of a stage never moves its end before construction ends.
  Type(count, 1, 2, "72");
  EXPECT_EQ(w.own.m_nRefPeriod, 40 + 72);
  Type(rows, 2, 3, "9");
  EXPECT_EQ(w.own.m_nRefPeriod, 40 + 72);
}

// The widening item's stage values are elevations in both layouts: they are
// brought within the design height of their embankment ("原" and "新" alike),
// rising, the last one at the height, and never cut as if they were fills
// (elevations 5, 10 under 18.7 m would leave the last stage at 3.7).
class WideningStageElevations : public StageTables {
 protected:
  void SetUp() override {
    StageTables::SetUp();
    table = SetWideningTableHooks(nullptr);
    geometry = SetWideningGeometryHooks(nullptr);
    stage = SetWideningStageHooks(nullptr);
    shape = SetWideningShapeHooks(nullptr);
    InstallWideningTableHooks();  // as the program has them
  }
  void TearDown() override {
    SetWideningTableHooks(table);
    SetWideningGeometryHooks(geometry);
    SetWideningStageHooks(stage);
    SetWideningShapeHooks(shape);
    StageTables::TearDown();
  }
  const WideningTableHooks* table = nullptr;
  const WideningGeometryHooks* geometry = nullptr;
  const WideningStageHooks* stage = nullptr;
  const WideningShapeHooks* shape = nullptr;
};

TEST_F(WideningStageElevations, AreKeptWithinTheDesignHeights) {
  struct Case {
    const char* name;
    int form;
    float ownHeight;
    std::vector<float> own, added;  // entered (the last value is not entered)
    std::vector<float> ownKept, addedKept;
    std::vector<const char*> shown;  // the fill column, row by row
  };
  const Case cases[] = {
      {"rebuilt: above the height", 0, 18.7f, {25.0f, 3.0f}, {10.0f, 30.0f, 1.0f}, {18.7f, 18.7f}, {10.0f, 18.7f, 18.7f},
       {"18.700", "18.700", "10.000", "18.700", "18.700"}},
      {"rebuilt: falling", 0, 18.7f, {12.0f, 9.0f, 0.0f}, {16.0f, 14.0f}, {12.0f, 12.0f, 18.7f}, {16.0f, 18.7f},
       {"12.000", "12.000", "18.700", "16.000", "18.700"}},
      {"sloping ground", 1, 18.7f, {5.0f, 10.0f, 0.0f}, {16.0f, 25.0f, 0.0f}, {5.0f, 10.0f, 18.7f},
       {16.0f, 18.7f, 18.7f}, {"5.000", "10.000", "18.700"}},
      // A negative height is refused by name when calculated; nothing is cut to it.
      {"negative height", 0, -3.0f, {16.0f, 2.0f}, {25.0f, 0.0f}, {16.0f, 2.0f}, {25.0f, 0.0f},
       {"16.000", "2.000", "25.000", "0.000"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CWideningData item;
    item.m_nBuildForm = k.form;
    item.m_fEmbHeight = k.ownHeight;
    item.m_NewEmbankment.m_fEmbHeight = 18.7f;
    item.m_bVacuum = item.m_NewEmbankment.m_bVacuum = 0;
    item.m_nStageCount = static_cast<int>(k.own.size());
    std::copy(k.own.begin(), k.own.end(), item.m_fStageFill);
    item.m_NewEmbankment.m_nStageCount = static_cast<int>(k.added.size());
    std::copy(k.added.begin(), k.added.end(), item.m_NewEmbankment.m_fStageFill);
    CStageLoadTable t;
    t.m_pData = &item;
    Place(t, 120, 400);
    for (size_t i = 0; i < k.ownKept.size(); ++i) EXPECT_FLOAT_EQ(item.m_fStageFill[i], k.ownKept[i]) << "原-" << i + 1;
    for (size_t i = 0; i < k.addedKept.size(); ++i)
      EXPECT_FLOAT_EQ(item.m_NewEmbankment.m_fStageFill[i], k.addedKept[i]) << "新-" << i + 1;
    ASSERT_EQ(t.GetHangNum(), static_cast<int>(k.shown.size()));
    for (size_t r = 0; r < k.shown.size(); ++r) EXPECT_EQ(Text(t, int(r) + 1, 4), k.shown[r]) << "row " << r + 1;
    if (k.form == 0) {
      EXPECT_EQ(Text(t, 1, 1), "原-1");
      EXPECT_EQ(Text(t, int(k.own.size()) + 1, 1), "新-1");
    }
    page.tables.pop_back();
    t.DestroyWindow();
  }
}
