// The pile tables on real items: what each shows of a default item, the rows
// each item type gets, limits and refused spacings, zone counts resizing
// their zone grids, one binding for a widening item's count and rows, and the
// rigid-pile and capacity-calculator rules.
#include <memory>

#include "items/ComplexDamData.h"
#include "items/ComplexSubgradeData.h"
#include "items/SimpleDamData.h"
#include "stability/FoundationBearing.h"
#include "suite/gui_test.h"
#include "table_test_host.h"
#include "tables/PileTables.h"

using namespace tables_test;

namespace {

template <class T>
std::function<CTableWnd*(CSoftSoilData*)> Make(int mode = -1) {
  return [mode](CSoftSoilData* d) {
    auto* t = new T;
    t->m_pData = d;
    if constexpr (requires { t->m_nMode; }) {
      if (mode >= 0) t->m_nMode = mode;
    }
    return t;
  };
}

struct ShownCase {
  const char* name;
  std::function<CTableWnd*(CSoftSoilData*)> make;
  std::function<void(CSoftSoilData*)> prepare;  // may be null
  int rows;
  int hang, lie;
  const char* text;
};

const ShownCase kShown[] = {
    {"cement-soil list", Make<CCementSoilPileTable>(0), nullptr, 7, 2, 2, "2.000"},
    {"cement-soil zone count", Make<CCementSoilPileZoneTable>(), nullptr, 1, 1, 2, "1"},
    {"cement-soil zones", Make<CCementSoilPileTable>(1), nullptr, 1, 1, 10, "500.000"},
    {"cement-soil zone titles", Make<CCementSoilPileTable>(1), nullptr, 1, 0, 9, "压缩模量\n(MPa)"},
    {"rigid zone count", Make<CRigidPileZoneTable>(), nullptr, 1, 1, 6, "否"},
    {"rigid road list", Make<CRigidPileTable>(0), nullptr, 6, 1, 2, "PTC桩"},
    {"rigid list", Make<CRigidPileTable>(0), [](CSoftSoilData* d) { d->m_nRoadKind = 0; }, 7, 3, 2, "正方形"},
    {"rigid road zones", Make<CRigidPileTable>(1), nullptr, 1, 1, 3, "PTC桩"},
    {"rigid zones", Make<CRigidPileTable>(1), [](CSoftSoilData* d) { d->m_nRoadKind = 0; }, 1, 1, 11, "800.000"},
    {"granular zone count", Make<CGranularPileZoneTable>(), nullptr, 1, 1, 2, "1"},
    {"granular list", Make<CGranularPileTable>(0), nullptr, 8, 2, 2, "2.000"},
    {"granular zones", Make<CGranularPileTable>(1), nullptr, 1, 1, 12, "500.000"},
    {"granular zone title", Make<CGranularPileTable>(1), nullptr, 1, 0, 7, "重度\n(kN/m^3)"},
    {"factors without piles", Make<CPileFactorTable>(), nullptr, 0, 0, 0, ""},
    {"rigid factors", Make<CPileFactorTable>(), [](CSoftSoilData* d) { d->m_bRigidPiles = 1; }, 5, 1, 2, "1.000"},
    {"cement-soil factors", Make<CPileFactorTable>(),
     [](CSoftSoilData* d) { d->m_bRigidPiles = d->m_bCementSoil = 1; }, 4, 1, 2, "200.000"},
    {"resistances", Make<CPileResistanceTable>(), nullptr, 3, 0, 2, "侧阻力\n特征值(kPa)"},
};

}  // namespace

TEST_F(TableTest, EveryPileTableShowsADefaultItem) {
  for (const ShownCase& k : kShown) {
    CSoftSoilData item;
    if (k.prepare) k.prepare(&item);
    std::unique_ptr<CTableWnd> t(k.make(&item));
    Place(*t);
    EXPECT_EQ(t->GetHangNum(), k.rows) << k.name;
    if (k.lie) {
      EXPECT_EQ(Text(*t, k.hang, k.lie), k.text) << k.name;
    }
    t->DestroyWindow();
    page.tables.clear();
  }
}

// ---- rows by item type ---------------------------------------------------------------------

struct RowsCase {
  const char* name;
  std::function<CSoftSoilData*()> item;
  int roadKind;
  int cementRows, granularRows;
};
void PrintTo(const RowsCase& k, std::ostream* os) { *os << k.name; }

class ListRows : public TableTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(ListRows, FollowTheItemType) {
  const RowsCase& k = GetParam();
  std::unique_ptr<CSoftSoilData> item(k.item());
  item->m_nRoadKind = k.roadKind;
  CCementSoilPileTable cement;
  CGranularPileTable granular;
  cement.m_pData = granular.m_pData = item.get();
  Place(cement, 10, 250);
  Place(granular, 270, 250);
  EXPECT_EQ(cement.GetHangNum(), k.cementRows);
  EXPECT_EQ(granular.GetHangNum(), k.granularRows);
  EXPECT_EQ(RowOf(cement, "单桩承载力Ra(kN)") != 0, item->IsRoadItem() != 0);
  EXPECT_EQ(RowOf(granular, "粒料桩超出地面的高度(m)") != 0, item->IsDam() != 0);
  EXPECT_EQ(cement.GetHangLieRect(1, 2).top, 30) << "the band the page leaves above the list";
  EXPECT_EQ(granular.GetHangLieRect(1, 2).top, 30);
}

INSTANTIATE_TEST_SUITE_P(
    Items, ListRows,
    ::testing::Values(RowsCase{"simple subgrade", [] { return new CSoftSoilData; }, 0, 6, 8},
                      RowsCase{"simple road subgrade", [] { return new CSoftSoilData; }, 1, 7, 8},
                      RowsCase{"complex subgrade", [] { return new CComplexSubgradeData; }, 0, 8, 10},
                      RowsCase{"complex road subgrade", [] { return new CComplexSubgradeData; }, 1, 9, 10},
                      RowsCase{"simple dam", [] { return new CSimpleDamData; }, 1, 9, 11},
                      RowsCase{"complex dam", [] { return new CComplexDamData; }, 1, 9, 11}));

// ---- limits and refused spacings ----------------------------------------------------------------

struct LimitCase {
  const char* name;
  std::function<CTableWnd*(CSoftSoilData*)> make;
  std::function<void(CSoftSoilData*)> prepare;
  int hang, lie;
  const char* typed;
  const char* told;  // the limits the refusal names
};
void PrintTo(const LimitCase& k, std::ostream* os) { *os << k.name; }

void DamItem(CSoftSoilData* d) {
  d->m_nItemType = kItemSimpleDam;
  d->m_nRoadKind = 0;
}

class RefusedBeyondTheLimits : public TableTest, public ::testing::WithParamInterface<LimitCase> {};

// A value beyond a cell's limits is refused aloud: the value stays, the message
// names the limits; nothing is silently replaced by a limit.
TEST_P(RefusedBeyondTheLimits, TypedValueOutsideTheLimitsIsRefusedAloud) {
  const LimitCase& k = GetParam();
  CSoftSoilData item;
  if (k.prepare) k.prepare(&item);
  std::unique_ptr<CTableWnd> t(k.make(&item));
  Place(*t);
  const std::string before = Text(*t, k.hang, k.lie);
  suite_test::BoxRecorder boxes;
  Type(*t, k.hang, k.lie, k.typed);
  EXPECT_EQ(Text(*t, k.hang, k.lie), before);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_NE(boxes.texts[0].find(k.told), std::string::npos) << boxes.texts[0];
  t->DestroyWindow();
  page.tables.clear();
}

INSTANTIATE_TEST_SUITE_P(
    Cells, RefusedBeyondTheLimits,
    ::testing::Values(
        LimitCase{"negative pile length", Make<CCementSoilPileTable>(0), nullptr, 3, 2, "-5", "超出允许范围 0 ~"},
        LimitCase{"zone modulus of 0", Make<CCementSoilPileTable>(1), nullptr, 1, 9, "0", "超出允许范围 0.001 ~"},
        LimitCase{"granular list length, once unlimited", Make<CGranularPileTable>(0), nullptr, 3, 2, "-2",
                  "超出允许范围 0 ~"},
        LimitCase{"granular fpk in a zone", Make<CGranularPileTable>(1), nullptr, 1, 12, "-1", "超出允许范围 0 ~"},
        // The cap width is bound by the zone's spacing of 3.5 m.
        LimitCase{"cap wider than the spacing", Make<CRigidPileTable>(1), nullptr, 1, 8, "4.2", "~ 3.5，"},
        LimitCase{"resistance below 0", Make<CPileResistanceTable>(), nullptr, 2, 3, "-10", "超出允许范围 0 ~"},
        // A dam's pipe piles (1 m across) have a wall above 0 and below 500 mm.
        LimitCase{"dam pipe wall reaching the axis", Make<CRigidPileTable>(0), DamItem, 7, 2, "500", "超出允许范围 0 ~"},
        LimitCase{"dam pipe wall of nothing", Make<CRigidPileTable>(0), DamItem, 7, 2, "0", "“管桩壁厚(mm)”须大于 0"},
        LimitCase{"dam zone pipe wall beyond the axis", Make<CRigidPileTable>(1), DamItem, 1, 6, "600",
                  "超出允许范围 0 ~"}));

// The wall of a pipe pile is bound by 1000 x its size (m to mm) as the grid was built.
TEST_F(TableTest, WallBoundFollowsThePileSize) {
  CSoftSoilData item;
  item.m_bRigidPiles = 1;
  CPileFactorTable t;
  t.m_pData = &item;
  t.m_fPileSize = 0.5f;
  Place(t);
  EXPECT_NE(TypeRefused(t, 5, 2, "600").find("~ 500，"), std::string::npos);
  Type(t, 5, 2, "500");
  EXPECT_FLOAT_EQ(t.m_fWallThick, 500.0f);
  Type(t, 4, 2, "0.8");
  EXPECT_FLOAT_EQ(t.m_fPileSize, 0.8f);
  // The size change refreshed the page, so the bound is now 800 mm.
  EXPECT_NE(TypeRefused(t, 5, 2, "900").find("~ 800，"), std::string::npos);
  Type(t, 5, 2, "800");
  EXPECT_FLOAT_EQ(t.m_fWallThick, 800.0f);
}

struct SpacingCase {
  const char* name;
  std::function<CTableWnd*(CSoftSoilData*)> make;
  int hang, lie;
  std::function<float&(CSoftSoilData&)> value;
};
void PrintTo(const SpacingCase& k, std::ostream* os) { *os << k.name; }

class SpacingRefused : public TableTest, public ::testing::WithParamInterface<SpacingCase> {};

// A spacing of 0 would divide the replacement ratio and the drain diameter by
// zero: it is refused, as is a negative one; a positive one is stored.
TEST_P(SpacingRefused, ZeroAndNegativeKeepTheValue) {
  const SpacingCase& k = GetParam();
  CSoftSoilData item;
  item.m_nItemType = kItemWidening;  // the zone grids' item type; the lists do not mind
  std::unique_ptr<CTableWnd> t(k.make(&item));
  Place(*t);
  const float before = k.value(item);
  auto* grid = dynamic_cast<CEasyTableWnd*>(t.get());
  ASSERT_NE(grid, nullptr);
  const std::string field = grid->FieldName(k.hang, k.lie).GetString();
  for (const char* typed : {"0", "-1.5", "0.000"}) {
    suite_test::BoxRecorder boxes;
    Type(*t, k.hang, k.lie, typed);
    EXPECT_FLOAT_EQ(k.value(item), before) << k.name << " " << typed;
    ASSERT_EQ(boxes.texts.size(), 1u) << k.name << " " << typed << ": the refusal is told";
    EXPECT_NE(boxes.texts[0].find("“" + field + "”须大于 0，输入的 " + typed), std::string::npos) << boxes.texts[0];
  }
  EXPECT_EQ(page.Count(WM_TABLE_CHANGED), 0) << k.name;
  Type(*t, k.hang, k.lie, "1.2");
  EXPECT_FLOAT_EQ(k.value(item), 1.2f) << k.name;
  EXPECT_EQ(page.Count(WM_TABLE_CHANGED), 1) << k.name;
  t->DestroyWindow();
  page.tables.clear();
}

INSTANTIATE_TEST_SUITE_P(
    Cells, SpacingRefused,
    ::testing::Values(
        SpacingCase{"granular list", Make<CGranularPileTable>(0), 2, 2,
                    [](CSoftSoilData& d) -> float& { return d.m_aGranularZones[0].m_fSpacing; }},
        SpacingCase{"granular list diameter", Make<CGranularPileTable>(0), 5, 2,
                    [](CSoftSoilData& d) -> float& { return d.m_aGranularZones[0].m_fDiameter; }},
        SpacingCase{"granular zone", Make<CGranularPileTable>(1), 1, 3,
                    [](CSoftSoilData& d) -> float& { return d.m_aGranularZones[0].m_fSpacing; }},
        SpacingCase{"cement-soil list", Make<CCementSoilPileTable>(0), 2, 2,
                    [](CSoftSoilData& d) -> float& { return d.m_aCementZones[0].m_fSpacing; }},
        SpacingCase{"rigid road zone", Make<CRigidPileTable>(1), 1, 4,
                    [](CSoftSoilData& d) -> float& { return d.m_aRigidZones[0].m_fSpacing; }},
        SpacingCase{"cement-soil list diameter", Make<CCementSoilPileTable>(0), 5, 2,
                    [](CSoftSoilData& d) -> float& { return d.m_aCementZones[0].m_fDiameter; }},
        SpacingCase{"cement-soil zone diameter", Make<CCementSoilPileTable>(1), 1, 5,
                    [](CSoftSoilData& d) -> float& { return d.m_aCementZones[0].m_fDiameter; }},
        SpacingCase{"rigid road zone size", Make<CRigidPileTable>(1), 1, 6,
                    [](CSoftSoilData& d) -> float& { return d.m_aRigidZones[0].m_fDiameter; }}));

// ---- zone counts ---------------------------------------------------------------------------------

struct ZoneCase {
  const char* name;
  std::function<CTableWnd*(CSoftSoilData*)> count, zones;
  int CSoftSoilData::*n;
};

const ZoneCase kZones[] = {
    {"cement-soil", Make<CCementSoilPileZoneTable>(), Make<CCementSoilPileTable>(1), &CSoftSoilData::m_nCementZones},
    {"rigid", Make<CRigidPileZoneTable>(), Make<CRigidPileTable>(1), &CSoftSoilData::m_nRigidZones},
    {"granular", Make<CGranularPileZoneTable>(), Make<CGranularPileTable>(1), &CSoftSoilData::m_nGranularZones},
};

// Choosing a count sends 0x1601; the page's refresh gives the zone grid that
// many rows. A count outside the list is refused.
TEST_F(TableTest, ZoneCountResizesTheZoneGrid) {
  for (const ZoneCase& k : kZones) {
    CSoftSoilData item;
    item.m_nItemType = kItemWidening;
    std::unique_ptr<CTableWnd> count(k.count(&item)), zones(k.zones(&item));
    Place(*count, 10, 60);
    Place(*zones, 80, 300);
    ASSERT_EQ(zones->GetHangNum(), 1) << k.name;
    count->DealChangeData(1, 2, "4");
    EXPECT_EQ(item.*k.n, 4) << k.name;
    EXPECT_EQ(zones->GetHangNum(), 4) << k.name;
    EXPECT_EQ(Text(*zones, 4, 1), "4") << k.name;
    EXPECT_EQ(page.Count(WM_TABLE_REFRESH, kRefreshPage), 1) << k.name;
    EXPECT_EQ(page.Count(WM_TABLE_CHANGED), 1) << k.name;
    for (const char* wrong : {"11", "0", "abc"}) count->DealChangeData(1, 2, wrong);
    EXPECT_EQ(item.*k.n, 4) << k.name;
    count->DealChangeData(1, 2, "2");
    EXPECT_EQ(zones->GetHangNum(), 2) << k.name;
    // A damaged count from a file is never used as a row count beyond the records.
    item.*k.n = 99;
    zones->UpdateTable();
    EXPECT_EQ(zones->GetHangNum(), kMaxTreatmentZones) << k.name;
    count->DestroyWindow();
    zones->DestroyWindow();
    page.tables.clear();
    page.Clear();
  }
}

// ---- widening binding -------------------------------------------------------------------------------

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

}  // namespace

class WideningPiles : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    w.own.m_nItemType = kItemWidening;
    w.added.m_nItemType = kItemComplexDam;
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

// The zone count and the zone rows always edit the same object: the new
// embankment only while it is the active one and an existing embankment is
// rebuilt; the widening item itself for a new embankment on sloping ground.
TEST_F(WideningPiles, CountAndRowsBindToOneObject) {
  struct Binding {
    int active, form;
    bool added;
  };
  const Binding kBindings[] = {{0, 0, false}, {1, 0, true}, {1, 1, false}, {0, 1, false}};
  for (const ZoneCase& k : kZones) {
    std::unique_ptr<CTableWnd> count(k.count(&w.own)), zones(k.zones(&w.own));
    Place(*count, 10, 60);
    Place(*zones, 80, 300);
    for (const Binding& b : kBindings) {
      w.own.*k.n = 2;
      w.added.*k.n = 3;
      w.active = b.active;
      w.form = b.form;
      count->UpdateTable();
      zones->UpdateTable();
      CSoftSoilData& bound = b.added ? w.added : w.own;
      EXPECT_EQ(Text(*count, 1, 2), b.added ? "3" : "2") << k.name << b.active << b.form;
      EXPECT_EQ(zones->GetHangNum(), bound.*k.n) << k.name << b.active << b.form;
      count->DealChangeData(1, 2, "5");
      EXPECT_EQ(bound.*k.n, 5) << k.name << b.active << b.form;
      EXPECT_EQ(zones->GetHangNum(), 5) << k.name << b.active << b.form;
    }
    count->DestroyWindow();
    zones->DestroyWindow();
    page.tables.clear();
  }
}

// The cement-soil list edits the item itself whatever the active embankment.
TEST_F(WideningPiles, ListBindsToTheItemItself) {
  w.active = 1;
  w.own.m_aCementZones[0].m_fSpacing = 1.1f;
  w.added.m_aCementZones[0].m_fSpacing = 2.2f;
  CCementSoilPileTable t;
  t.m_pData = &w.own;
  Place(t);
  EXPECT_EQ(Text(t, RowOf(t, "加固土桩间距(m)"), 2), "1.100");
}

// ---- Ra cells of the zone grids ----------------------------------------------------------------------

TEST_F(WideningPiles, ZoneRaFollowsTheFormulaAndTheRoadKind) {
  w.own.m_nCementZones = 2;
  CCementSoilPileTable cement;
  cement.m_nMode = 1;
  CRigidPileTable rigid;
  rigid.m_nMode = 1;
  cement.m_pData = rigid.m_pData = &w.own;
  Place(cement, 10, 140);
  Place(rigid, 160, 140);
  EXPECT_TRUE(cement.IsButton(2, 10));
  EXPECT_EQ(cement.GetButtonID(2, 10), kButtonCementSoilZoneRa);
  EXPECT_EQ(rigid.GetButtonID(1, 14), kButtonRigidZoneRa);

  w.own.m_nCompositeFormula = 1;
  cement.UpdateTable();
  for (int r = 1; r <= 2; ++r) EXPECT_FALSE(cement.CanEdit(r, 10)) << r;
  EXPECT_TRUE(cement.CanEdit(1, 9));

  w.own.m_nCompositeFormula = 0;
  w.own.m_nRoadKind = 0;
  cement.UpdateTable();
  rigid.UpdateTable();
  EXPECT_TRUE(cement.CanEdit(1, 10));
  EXPECT_FALSE(cement.IsButton(1, 10));
  EXPECT_EQ(rigid.GetLieNum(), 11) << "the zone grid of other items";
  w.own.m_nCompositeFormula = 1;
  rigid.UpdateTable();
  EXPECT_FALSE(rigid.CanEdit(1, 11));
}

// ---- rigid piles ----------------------------------------------------------------------------------------

namespace {

// The row whose caption in column lie is text; 0 when none.
int RowIn(CTableWnd& t, int lie, const char* text) {
  for (int r = 1; r <= t.GetHangNum(); ++r)
    if (t.GetHangLieString(r, lie) == text) return r;
  return 0;
}

}  // namespace

struct KindCase {
  const char* kind;
  const char* sizeCaption;
  bool wall;
};
void PrintTo(const KindCase& k, std::ostream* os) { *os << k.kind; }

class RigidKind : public TableTest, public ::testing::WithParamInterface<KindCase> {};

// Choosing a pile kind refreshes the page, which rebuilds the list with the
// size caption and wall row of the kind.
TEST_P(RigidKind, RebuildsTheRoadList) {
  const KindCase& k = GetParam();
  CSoftSoilData item;
  Counted<CRigidPileTable> t;
  t.m_pData = &item;
  Place(t);
  t.DealChangeData(1, 2, k.kind);
  EXPECT_EQ(Text(t, 1, 2), k.kind);
  EXPECT_EQ(page.Count(WM_TABLE_REFRESH, kRefreshPage), 1);
  EXPECT_EQ(Text(t, 2, 3), k.sizeCaption);
  EXPECT_EQ(RowIn(t, 3, "桩壁厚(mm)") != 0, k.wall);
  EXPECT_EQ(RowIn(t, 3, "Ra(kN)"), k.wall ? 6 : 5);
  EXPECT_EQ(t.GetHangNum(), 6) << "the left list has six rows";
}

INSTANTIATE_TEST_SUITE_P(Kinds, RigidKind,
                         ::testing::Values(KindCase{"预制混凝土方桩", "桩边长(m)", false},
                                           KindCase{"钻孔灌注桩", "桩直径(m)", false},
                                           KindCase{"PHC桩", "桩外径(m)", true},
                                           KindCase{"PCC桩", "桩外径(m)", true}));

// Clearing the rigid-cap flag greys the spreading angle in every variant and
// keeps its value.
TEST_F(TableTest, RigidCapFlagEnablesTheSpreadingAngle) {
  struct Variant {
    const char* name;
    int mode, roadKind, hang, lie;
  };
  const Variant kVariants[] = {{"road list", 0, 1, 3, 2}, {"list", 0, 0, 2, 2}, {"zones", 1, 0, 1, 9},
                               {"road zones", 1, 1, 1, 12}};
  for (const Variant& v : kVariants) {
    CSoftSoilData item;
    item.m_nRoadKind = v.roadKind;
    item.m_bRigidCap = 1;
    item.m_aRigidZones[0].m_fSpreadAngle = 7.5f;
    CRigidPileTable t;
    t.m_nMode = v.mode;
    t.m_pData = &item;
    Place(t);
    EXPECT_TRUE(t.CanEdit(v.hang, v.lie)) << v.name;
    item.m_bRigidCap = 0;
    t.UpdateTable();
    EXPECT_FALSE(t.CanEdit(v.hang, v.lie)) << v.name;
    EXPECT_FLOAT_EQ(item.m_aRigidZones[0].m_fSpreadAngle, 7.5f) << v.name;
    t.DestroyWindow();
    page.tables.clear();
  }
  // The list's own check sends 0x1601, so the page rebuilds the angle's state.
  CSoftSoilData item;
  CRigidPileTable list;
  list.m_pData = &item;
  Place(list);
  EXPECT_FALSE(list.CanEdit(3, 2));
  list.DealChangeData(2, 2, "是");
  EXPECT_EQ(item.m_bRigidCap, 1);
  EXPECT_TRUE(list.CanEdit(3, 2));
}

// The road zone grid's wall column is greyed for solid piles; the cap bound
// is taken when the grid is built.
TEST_F(TableTest, RoadZoneGridFollowsThePileKind) {
  CSoftSoilData item;
  item.m_nItemType = kItemWidening;
  item.m_nRigidZones = 2;
  item.m_aRigidZones[1].m_nPileType = kPileBored;
  item.m_aRigidZones[1].m_fValue8 = 2.0f;
  CRigidPileTable t;
  t.m_nMode = 1;
  t.m_pData = &item;
  Place(t);
  EXPECT_TRUE(t.CanEdit(1, 7));
  EXPECT_FALSE(t.CanEdit(2, 7));
  Type(t, 2, 4, "1.5");  // a smaller spacing leaves the stored cap width
  EXPECT_FLOAT_EQ(item.m_aRigidZones[1].m_fValue8, 2.0f);
  t.UpdateTable();
  EXPECT_NE(TypeRefused(t, 2, 8, "1.8").find("~ 1.5，"), std::string::npos) << "the cap is bound by the new spacing";
  EXPECT_FLOAT_EQ(item.m_aRigidZones[1].m_fValue8, 2.0f);
}

// ---- the capacity calculator's grids ---------------------------------------------------------------------

TEST_F(TableTest, FactorSetsFollowThePileKind) {
  CSoftSoilData item;
  item.m_bRigidPiles = 1;
  CPileFactorTable t;
  t.m_pData = &item;
  Place(t);
  EXPECT_EQ(RowOf(t, "桩端土塞效应系数λp"), 3);
  EXPECT_EQ(RowOf(t, "桩壁厚(mm)"), 5);
  t.m_nPileKind = kPileSquare;
  t.UpdateTable();
  EXPECT_EQ(t.GetHangNum(), 3);
  EXPECT_EQ(RowOf(t, "桩边长(m)"), 3);
  EXPECT_EQ(RowOf(t, "桩端土塞效应系数λp"), 0);
  // The factors are the item's: typing the partial factor reaches the pile check's field.
  Type(t, 2, 2, "1.7");
  EXPECT_FLOAT_EQ(PileResistanceFactor(item), 1.7f);
}

TEST_F(TableTest, ResistanceColumnsFollowTheZonePileKind) {
  CSoftSoilData item;
  item.m_nRigidZones = 2;
  item.m_aRigidZones[1].m_nPileType = kPilePCC;
  CPileResistanceTable t;
  t.m_pData = &item;
  Place(t);
  EXPECT_EQ(t.GetLieNum(), 3);
  t.m_nZone = 1;
  t.UpdateTable();
  EXPECT_EQ(t.GetLieNum(), 5);
  Type(t, 2, 4, "0.9");
  EXPECT_FLOAT_EQ(LayerSideSizeFactor(item.m_aGroundLayers[1]), 0.9f);
  EXPECT_STREQ(t.GetHangLieTiShi(3, 2).GetString(), "桩在第3层地基土中的侧阻力特征值!");
  item.m_nGroundLayerCount = 0;
  t.UpdateTable();
  EXPECT_EQ(t.GetHangNum(), 0);
}

TEST_F(TableTest, CapacityRowsNameTheirPoints) {
  CPileCapacityTable t;
  t.m_nFirstPoint = 2;
  t.m_nPointCount = 3;
  t.m_fCapacity[3] = 310.5f;
  Place(t);
  ASSERT_EQ(t.GetHangNum(), 3);
  EXPECT_EQ(Text(t, 1, 1), "定位点2");
  EXPECT_EQ(Text(t, 3, 1), "定位点4");
  EXPECT_EQ(Text(t, 3, 2), "310.500");
  EXPECT_FALSE(t.CanEdit(1, 2));
  // A range reaching beyond the fifth point stops at it.
  t.m_nFirstPoint = 4;
  t.m_nPointCount = 4;
  t.UpdateTable();
  EXPECT_EQ(t.GetHangNum(), 2);
  EXPECT_EQ(Text(t, 2, 1), "定位点5");
}
