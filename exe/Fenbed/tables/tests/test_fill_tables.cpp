// The fill-property, sand-cushion and embankment-layer tables: values, limits,
// the layer names of the lightweight-fill designs and the layer count.
#include "items/SimpleDamData.h"
#include "table_test_host.h"
#include "tables/FillTables.h"
#include "tables/LoadTables.h"

using namespace tables_test;

namespace {

// The old entries are removed first, so the list holds exactly the given kinds in the given order.
// Each new record sets its kind alone and keeps the defaults of LoadStripRec elsewhere.
void SetEpsList(CSoftSoilData& item, std::initializer_list<int> kinds) {
  item.m_aLoads.RemoveAll();
  for (int k : kinds) {
    LoadStripRec r;
    r.kind = k;
    item.m_aLoads.Add(r);
  }
}

}  // namespace

TEST_F(TableTest, FillTablesShowADefaultItem) {
  CSoftSoilData item;
  CFillPropertyTable props;
  CSandCushionTable cushion;
  // The three tables share one item, and each is placed at its own height on the page.
  CFillLayerTable3 layers;
  props.m_pData = cushion.m_pData = layers.m_pData = &item;
  Place(props, 10, 80);
  Place(cushion, 100, 100);
  Place(layers, 210, 120);
  EXPECT_EQ(props.GetHangNum(), 3);
  EXPECT_EQ(Text(props, 1, 2), "6.000");
  EXPECT_EQ(cushion.GetHangNum(), 4);
  EXPECT_EQ(Text(cushion, 1, 1), "砂垫层厚度(m)");
  EXPECT_EQ(layers.GetHangNum(), item.m_nEmbLayerCount);
  EXPECT_EQ(Text(layers, 1, 1), "路堤土层");
  // The default item must have at least two layers, because row 1 and the last row carry different
  // names: the last is the pavement, the first is embankment soil.
  EXPECT_EQ(Text(layers, item.m_nEmbLayerCount, 1), "路面结构层");
  EXPECT_TRUE(layers.CanEdit(1, 3));
}

struct LimitCase {
  const char* name;
  int hang;
  const char* typed;
  const char* shown;  // null: refused, the value stays
};

// Each case gets a fresh item and table, so no typed value carries over to the next one.
class CushionLimits : public TableTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(CushionLimits, TakenInsideTheLimitsRefusedBeyond) {
  const LimitCase& k = GetParam();
  CSoftSoilData item;
  CSandCushionTable t;
  t.m_pData = &item;
  Place(t);
  // This branch must return early: a null shown text cannot be compared with the cell. A refused
  // value sends no refresh with code 7, while an accepted one below sends exactly one.
  if (!k.shown) {
    TypeRefused(t, k.hang, 2, k.typed);
    EXPECT_EQ(page.Count(WM_TABLE_REFRESH, 7), 0) << k.name;
    return;
  }
  Type(t, k.hang, 2, k.typed);
  EXPECT_EQ(Text(t, k.hang, 2), k.shown) << k.name;
  EXPECT_EQ(page.Count(WM_TABLE_REFRESH, 7), 1) << k.name;
}

// The two friction angles bracket the upper limit of row 4: 90 is still accepted and 95 is not, so
// the limit lies at 90 or above and below 95.
INSTANTIATE_TEST_SUITE_P(Cells, CushionLimits,
                         ::testing::Values(LimitCase{"friction angle 95", 4, "95", nullptr},
                                           LimitCase{"friction angle 90", 4, "90", "90.000"},
                                           LimitCase{"negative thickness", 1, "-0.5", nullptr},
                                           LimitCase{"unit weight", 2, "19.5", "19.500"}));

// EPS geofoam on: the rows take the names of the EPS layer list from the top
// down and show the fill layers in that order; nothing can be edited.
TEST_F(TableTest, EpsRowsAreNamedAfterTheLayerList) {
  CSoftSoilData item;
  item.m_bEps = 1;
  item.m_nEmbLayerCount = 3;
  // The thickness marks the array index: 1, 2 and 3 for indices 0, 1 and 2. Row 1 must then show
  // 3.000 and row 3 must show 1.000, which proves that the rows run from the last layer down to
  // the first.
  for (int i = 0; i < 3; ++i) item.m_aEmbLayers[i].m_fThick = 1.0f + static_cast<float>(i);
  SetEpsList(item, {kEpsCushion, kEpsBlock, kEpsPavement});
  CFillLayerTable3 t;
  t.m_pData = &item;
  Place(t);
  ASSERT_EQ(t.GetHangNum(), 3);
  EXPECT_EQ(Text(t, 1, 1), "1 路面结构层");
  EXPECT_EQ(Text(t, 1, 2), "3.000");
  EXPECT_EQ(Text(t, 2, 1), "2 EPS");
  EXPECT_EQ(Text(t, 3, 1), "3 砂砾垫层");
  EXPECT_EQ(Text(t, 3, 2), "1.000");
  for (int r = 1; r <= 3; ++r)
    for (int c = 2; c <= 5; ++c) EXPECT_FALSE(t.CanEdit(r, c)) << r << "," << c;
}

// A list shorter than the rows names only the rows it has entries for.
TEST_F(TableTest, ShortEpsListLeavesRowsUnnamed) {
  CSoftSoilData item;
  item.m_bEps = 1;
  item.m_nEmbLayerCount = 3;
  SetEpsList(item, {kEpsBlock});
  CFillLayerTable3 t;
  t.m_pData = &item;
  Place(t);
  EXPECT_EQ(Text(t, 1, 1), "路堤土层");
  EXPECT_EQ(Text(t, 3, 1), "路面结构层");
}

// With three layers, rows 1 and 2 are foamed soil and row 3 is the pavement. The strength cells
// tried in rows 1 and 2 are locked, the thickness in column 2 stays open, and column 3 of the
// pavement row stays editable.
TEST_F(TableTest, FoamSoilFixesTheStrengthButNotTheThickness) {
  CSoftSoilData item;
  item.m_bFoamSoil = 1;
  item.m_nEmbLayerCount = 3;
  CFillLayerTable3 t;
  t.m_pData = &item;
  Place(t);
  EXPECT_EQ(Text(t, 2, 1), "路堤土层");
  EXPECT_EQ(Text(t, 3, 1), "路面结构层");
  EXPECT_FALSE(t.CanEdit(1, 3));
  EXPECT_FALSE(t.CanEdit(2, 5));
  EXPECT_TRUE(t.CanEdit(1, 2));
  EXPECT_TRUE(t.CanEdit(3, 3)) << "the pavement is not foamed soil";
}

TEST_F(TableTest, WideningWithoutLightFillNumbersItsLayers) {
  CSimpleDamData item;
  item.m_nItemType = kItemWidening;
  item.m_nEmbLayerCount = 2;
  CEmbankmentFillTable t;
  CSandCushionTable cushion;
  t.m_pData = cushion.m_pData = &item;
  Place(t, 10, 120);
  Place(cushion, 140, 100);
  EXPECT_EQ(Text(t, 1, 1), "第1层");
  EXPECT_EQ(Text(t, 2, 1), "第2层");
  EXPECT_TRUE(t.CanEdit(2, 4));
  // For this item the first cushion row asks for the level of the cushion's top, where the default
  // item's table asks for its thickness.
  EXPECT_EQ(Text(cushion, 1, 1), "砂垫层顶面高度(m)");
}

// The layer count of the special-fill page sizes the layer table beside it.
TEST_F(TableTest, LayerCountResizesTheFillLayers) {
  CSimpleDamData dam;
  // One layer to begin with makes the growth to four rows visible.
  dam.m_nEmbLayerCount = 1;
  CEmbankmentLayerCountTable count;
  CFillLayerTable2 layers;
  count.m_pData = layers.m_pData = &dam;
  Place(count, 10, 40);
  Place(layers, 60, 200);
  EXPECT_EQ(layers.GetLieNum(), 8);
  // The test never updates the layer table itself. The typed count has to reach it through the
  // page's refresh, and the row count is asserted because the next lines address row 4.
  Type(count, 1, 2, "4");
  ASSERT_EQ(layers.GetHangNum(), 4);
  EXPECT_EQ(Text(layers, 4, 1), "堤坝土层4");
  Type(layers, 4, 7, "12");
  // Rows count from 1 and layers from 0, so row 4 edits index 3. Column 7 is m_fC1 and column 8 is
  // m_fFai1.
  EXPECT_FLOAT_EQ(dam.m_aEmbLayers[3].m_Sample.m_fC1, 12.0f);
  // Read before the refused edit, so the check does not depend on what the default value is.
  const float fai = dam.m_aEmbLayers[3].m_Sample.m_fFai1;
  TypeRefused(layers, 4, 8, "-3");
  EXPECT_FLOAT_EQ(dam.m_aEmbLayers[3].m_Sample.m_fFai1, fai);
  EXPECT_EQ(layers.GetCell(4, 8)->GetTiShi(), "土层在水下时，采用该指标。\n");
}
