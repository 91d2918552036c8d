// The drain tables: rows by item type and well-resistance method, the method
// list by correction method, the rebuilds a method change causes, the zone
// count resizing the zone grid, refused spacings and the widening binding
// with the embankment names in the hints.
#include <memory>

#include "items/ComplexSubgradeData.h"
#include "items/SimpleDamData.h"
#include "suite/gui_test.h"
#include "table_test_host.h"
#include "tables/DrainTables.h"

using namespace tables_test;

TEST_F(TableTest, DrainTablesShowADefaultItem) {
  CSoftSoilData item;
  CDrainTable list;
  CDrainZoneTable count;
  CWideningDrainTable zones;
  list.m_pData = count.m_pData = zones.m_pData = &item;
  Place(list, 10, 200);
  Place(count, 220, 40);
  Place(zones, 270, 200);
  EXPECT_EQ(list.GetHangNum(), 5);
  EXPECT_EQ(Text(list, 1, 2), "正方形");
  EXPECT_EQ(Text(list, 2, 2), "1.500");
  EXPECT_EQ(Text(list, 5, 2), "不考虑");
  EXPECT_EQ(count.GetHangNum(), 1);
  EXPECT_EQ(count.GetLieNum(), 4);
  EXPECT_EQ(Text(count, 1, 2), "1");
  EXPECT_EQ(zones.GetHangNum(), 1);
  EXPECT_EQ(zones.GetLieNum(), 6);
  EXPECT_EQ(Text(zones, 1, 6), "40.000");
}

struct DrainRowsCase {
  const char* name;
  std::function<CSoftSoilData*()> item;
  int vacuum, method;
  int rows;
  const char* last;  // caption of the last row
};
void PrintTo(const DrainRowsCase& k, std::ostream* os) { *os << k.name; }

class DrainListRows : public TableTest, public ::testing::WithParamInterface<DrainRowsCase> {};

TEST_P(DrainListRows, FollowTheItemAndTheMethod) {
  const DrainRowsCase& k = GetParam();
  std::unique_ptr<CSoftSoilData> item(k.item());
  item->m_bVacuum = k.vacuum;
  item->m_aDrainZones[0].m_nWellMode = k.method;
  CDrainTable t;
  t.m_pData = item.get();
  Place(t);
  EXPECT_EQ(t.GetHangNum(), k.rows);
  EXPECT_EQ(Text(t, t.GetHangNum(), 1), k.last);
  EXPECT_EQ(t.GetHangLieRect(1, 2).top, 30) << "the band the page leaves above the list";
}

INSTANTIATE_TEST_SUITE_P(
    Items, DrainListRows,
    ::testing::Values(
        DrainRowsCase{"subgrade, no well resistance", [] { return new CSoftSoilData; }, 1, 0, 5, "井阻和涂抹区考虑方法"},
        DrainRowsCase{"subgrade, permeabilities", [] { return new CSoftSoilData; }, 0, 1, 8, "涂抹区渗透系数(10^-4~cm/s)"},
        DrainRowsCase{"subgrade, reduction", [] { return new CSoftSoilData; }, 0, 2, 6, "径向固结度折减系数"},
        DrainRowsCase{"simple dam", [] { return new CSimpleDamData; }, 0, 0, 7, "井阻和涂抹区考虑方法"},
        DrainRowsCase{"simple dam, reduction", [] { return new CSimpleDamData; }, 0, 2, 8, "径向固结度折减系数"},
        DrainRowsCase{"complex subgrade without vacuum", [] { return new CComplexSubgradeData; }, 0, 0, 5,
                      "井阻和涂抹区考虑方法"},
        DrainRowsCase{"complex subgrade with vacuum", [] { return new CComplexSubgradeData; }, 1, 0, 7,
                      "井阻和涂抹区考虑方法"}));

TEST_F(TableTest, WellMethodListFollowsTheCorrectionMethod) {
  CSoftSoilData subgrade;
  CSimpleDamData dam;
  CDrainTable t;
  t.m_pData = &subgrade;
  Place(t);
  EXPECT_EQ(t.GetCell(RowOf(t, "井阻和涂抹区考虑方法"), 2)->GetEntryCount(), 3);
  subgrade.m_nStageCorrection = 1;
  t.UpdateTable();
  EXPECT_EQ(t.GetCell(RowOf(t, "井阻和涂抹区考虑方法"), 2)->GetEntryCount(), 2);
  t.m_pData = &dam;
  t.UpdateTable();
  EXPECT_EQ(t.GetCell(RowOf(t, "井阻和涂抹区考虑方法"), 2)->GetEntryCount(), 2);
}

// The list rebuilds itself once the method has been stored.
TEST_F(TableTest, WellMethodRebuildsTheList) {
  CSoftSoilData item;
  CDrainTable t;
  t.m_pData = &item;
  Place(t);
  t.DealChangeData(5, 2, "按照建筑地基处理规范考虑");
  EXPECT_EQ(item.m_aDrainZones[0].m_nWellMode, 1);
  EXPECT_EQ(t.GetHangNum(), 8);
  Type(t, RowOf(t, "涂抹区半径(m)"), 2, "0.35");
  EXPECT_FLOAT_EQ(item.m_aDrainZones[0].m_fSmearRadius, 0.35f);
  t.DealChangeData(5, 2, "按照软基规范考虑");
  EXPECT_EQ(t.GetHangNum(), 6);
  {
    const std::string before = Text(t, 6, 2);
    suite_test::BoxRecorder boxes;
    Type(t, 6, 2, "1.4");
    EXPECT_EQ(Text(t, 6, 2), before) << "a reduction factor above 1 is refused";
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find("~ 1，"), std::string::npos) << boxes.texts[0];
  }
  EXPECT_EQ(page.Count(WM_TABLE_REFRESH), 0);
}

// The zoned pair: the count and the method reach the zone grid through the
// page's refresh.
TEST_F(TableTest, ZonedPairFollowsCountAndMethod) {
  CComplexSubgradeData item;
  CDrainZoneTable count;
  CWideningDrainTable zones;
  count.m_nMode = zones.m_nMode = 1;
  count.m_pData = zones.m_pData = &item;
  Place(count, 10, 40);
  Place(zones, 60, 300);
  EXPECT_EQ(count.GetLieNum(), 6);
  EXPECT_EQ(zones.GetLieNum(), 9);
  EXPECT_FALSE(zones.CanEdit(1, 7)) << "method 0 greys the permeabilities";

  count.DealChangeData(1, 2, "3");
  EXPECT_EQ(item.m_nDrainZones, 3);
  EXPECT_EQ(zones.GetHangNum(), 3);
  count.DealChangeData(1, 2, "12");
  EXPECT_EQ(item.m_nDrainZones, 3);

  count.DealChangeData(1, 6, "按照地基处理规范考虑");
  EXPECT_EQ(item.m_aDrainZones[0].m_nWellMode, 1);
  EXPECT_TRUE(zones.CanEdit(3, 7));
  Type(zones, 3, 8, "0.25");
  EXPECT_FLOAT_EQ(item.m_aDrainZones[2].m_fSmearRadius, 0.25f);
  count.DealChangeData(1, 6, "按照软基规范考虑");
  EXPECT_EQ(zones.GetLieNum(), 7);
  EXPECT_EQ(Text(zones, 0, 7), "径向固结度\n折减系数");
  EXPECT_EQ(page.Count(WM_TABLE_REFRESH, kRefreshPage), 3);

  // Spacing and diameter of a zone must be above 0.
  for (int lie : {3, 5}) {
    Type(zones, 2, lie, "0");
    EXPECT_NE(Text(zones, 2, lie), "0.000") << lie;
  }
  Type(zones, 2, 3, "1.8");
  EXPECT_FLOAT_EQ(item.m_aDrainZones[1].m_fSpacing, 1.8f);
}

TEST_F(TableTest, DrainListRefusesZeroSpacing) {
  CSoftSoilData item;
  CDrainTable t;
  t.m_pData = &item;
  Place(t);
  Type(t, 2, 2, "0");
  Type(t, 4, 2, "-0.1");
  EXPECT_FLOAT_EQ(item.m_aDrainZones[0].m_fSpacing, 1.5f);
  EXPECT_FLOAT_EQ(item.m_aDrainZones[0].m_fDiameter, 0.1f);
  EXPECT_EQ(page.Count(WM_TABLE_CHANGED), 0);
}

// ---- widening items --------------------------------------------------------------------------

namespace {

struct FakeWidening {
  CSoftSoilData own, added;
  int active = 0, form = 0;
};
FakeWidening* g_w = nullptr;

const WideningTableHooks kHooks = {
    [](CSoftSoilData*) { return g_w->active; },
    [](CSoftSoilData*) { return g_w->form; },
    [](CSoftSoilData*) { return &g_w->added; },
    [](CSoftSoilData*) { return 1; },
};

std::string Hint(CTableWnd& t, int hang, int lie) { return t.GetHangLieTiShi(hang, lie).GetString(); }

}  // namespace

class WideningDrains : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    w.own.m_nItemType = kItemWidening;
    w.added.m_nItemType = kItemComplexDam;
    w.own.m_nDrainZones = 2;
    w.added.m_nDrainZones = 4;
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

TEST_F(WideningDrains, BindingAndEmbankmentNames) {
  struct Case {
    int active, form;
    bool added;
    const char* prefix;
  };
  const Case kCases[] = {{0, 0, false, "原路堤"}, {1, 0, true, "新路堤"}, {1, 1, false, ""}, {0, 1, false, ""}};
  CDrainZoneTable count;
  CWideningDrainTable zones;
  count.m_pData = zones.m_pData = &w.own;
  Place(count, 10, 40);
  Place(zones, 60, 300);
  for (const Case& k : kCases) {
    w.active = k.active;
    w.form = k.form;
    count.UpdateTable();
    zones.UpdateTable();
    const std::string tag = std::to_string(k.active) + "/" + std::to_string(k.form);
    EXPECT_EQ(zones.GetHangNum(), k.added ? 4 : 2) << tag;
    EXPECT_EQ(Hint(zones, 1, 3), std::string("请交互") + k.prefix + "竖向排水体的间距(m)。\n") << tag;
    EXPECT_EQ(Hint(count, 1, 2).rfind(std::string(k.prefix) + "竖向排水体的分区数", 0), 0u) << tag;
    EXPECT_EQ(Hint(count, 1, 4), "注意:\n    坐标原点为地面起始点，向右\n为正，向左为负。") << tag;
  }
  // The new embankment's method decides its columns; the entries follow the widening item.
  w.active = 1;
  w.form = 0;
  w.added.m_aDrainZones[0].m_nWellMode = 2;
  w.own.m_nStageCorrection = 1;
  count.m_nMode = zones.m_nMode = 1;
  count.UpdateTable();
  zones.UpdateTable();
  EXPECT_EQ(zones.GetLieNum(), 7);
  EXPECT_EQ(count.GetCell(1, 6)->GetEntryCount(), 2);
  count.DealChangeData(1, 2, "6");
  EXPECT_EQ(w.added.m_nDrainZones, 6);
  EXPECT_EQ(w.own.m_nDrainZones, 2);
  EXPECT_EQ(zones.GetHangNum(), 6);
}
