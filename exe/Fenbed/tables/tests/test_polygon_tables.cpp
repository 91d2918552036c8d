// The polygon-layer page: counts resize the region table, typed node lists are
// read within the node bounds, long lists are shown whole, and the node list
// numbers the nodes of the dam and of a widened embankment.
#include <string>

#include "items/ComplexDamData.h"
#include "table_test_host.h"
#include "tables/PolygonTables.h"

using namespace tables_test;

namespace {

// The three tables point at one shared dam, so a number typed in the count table shows up in the
// region and node tables. The dam is declared before the tables and is therefore destroyed after
// them. Each data pointer is set before Place, because the tests read row counts straight after
// placing and call no update first.
struct PolygonPage : TableTest {
  void SetUp() override {
    TableTest::SetUp();
    counts.m_pData = regions.m_pData = nodes.m_pData = &dam;
    Place(counts, 10, 40);
    Place(regions, 60, 200);
    Place(nodes, 270, 300);
  }
  CComplexDamData dam;
  CPolygonLayerTable2 counts;
  CPolygonLayerTable regions;
  CPolygonNodeTable nodes;
};

}  // namespace

TEST_F(PolygonPage, DefaultDamIsShown) {
  EXPECT_EQ(Text(counts, 1, 2), "4");
  EXPECT_EQ(Text(counts, 1, 4), "3");
  EXPECT_EQ(Text(counts, 1, 6), "是");

  // Row 0 is the title row and is not counted: three regions give GetHangNum 3, and rows 1 to 3
  // hold them.
  ASSERT_EQ(regions.GetHangNum(), 3);
  EXPECT_EQ(Text(regions, 0, 2), "本层边界节点编号\n(请按逆时针顺序输入)");
  // Each number is followed by a comma, the last one too. Positive numbers are additional nodes; 0
  // and negative ones are slope points.
  EXPECT_EQ(Text(regions, 1, 2), "0,1,3,-3,-2,-1,");
  EXPECT_EQ(Text(regions, 2, 1), "2");
  EXPECT_EQ(Text(regions, 3, 6), "30.000");
  EXPECT_EQ(regions.GetButtonID(1, 2), kButtonPickRegionNodes);

  // Six outline points (0 … -5), then the four additional nodes.
  ASSERT_EQ(nodes.GetHangNum(), 10);
  // Slope row r carries number 1 - r, so row 6 shows -5. Below the six slope points, row r carries
  // r - 6, so row 7 shows 1 and row 10 shows 4. Only the additional nodes have editable
  // coordinates.
  const struct {
    int row;
    const char *number, *x, *y, *comment;
    bool editable;
  } rows[] = {{1, "0", "0.000", "0.000", "坡面节点 0", false},
              {2, "-1", "12.000", "8.000", "坡面节点 -1", false},
              {6, "-5", "66.000", "0.000", "坡面节点 -5", false},
              {7, "1", "35.000", "0.000", "附加节点 1", true},
              {10, "4", "45.000", "18.700", "附加节点 4", true}};
  for (const auto& r : rows) {
    EXPECT_EQ(Text(nodes, r.row, 1), std::to_string(r.row));
    EXPECT_EQ(Text(nodes, r.row, 2), r.number) << r.row;
    EXPECT_EQ(Text(nodes, r.row, 3), r.x) << r.row;
    EXPECT_EQ(Text(nodes, r.row, 4), r.y) << r.row;
    EXPECT_EQ(Text(nodes, r.row, 5), r.comment) << r.row;
    EXPECT_EQ(nodes.CanEdit(r.row, 3) != 0, r.editable) << r.row;
  }
  EXPECT_EQ(nodes.GetButtonID(7, 4), kButtonPickNode);
}

TEST_F(PolygonPage, NoAdditionalNodesListsOnlyFixedSlopeNodes) {
  // Zero is a valid count for additional nodes, unlike the region count, where 0 is refused. The
  // node table must follow without an explicit update.
  Type(counts, 1, 2, "0");
  ASSERT_EQ(nodes.GetHangNum(), 6);
  for (int r = 1; r <= 6; ++r) EXPECT_FALSE(nodes.CanEdit(r, 3)) << r;
}

TEST_F(PolygonPage, CountsBeyondTheirLimitsAreRefusedAndResizeTheRegions) {
  Type(counts, 1, 4, "5");
  EXPECT_EQ(dam.m_nRegionCount, 5);
  EXPECT_EQ(regions.GetHangNum(), 5) << "the page refreshed the region table";
  // Counted before the next edit, so exactly one refresh belongs to the change from 3 to 5
  // regions.
  EXPECT_EQ(page.Count(WM_TABLE_REFRESH, 0), 1);
  TypeRefused(counts, 1, 4, "0");
  Type(counts, 1, 4, "1");
  EXPECT_EQ(dam.m_nRegionCount, 1);
  EXPECT_EQ(regions.GetHangNum(), 1);
  TypeRefused(counts, 1, 2, "250");
  // The limit itself is accepted. The node table then holds the 6 slope rows plus one row for each
  // additional node.
  Type(counts, 1, 2, std::to_string(kMaxDamNodes).c_str());
  EXPECT_EQ(dam.m_nNodeCount, kMaxDamNodes);
  EXPECT_EQ(nodes.GetHangNum(), 6 + kMaxDamNodes);
}

// The shown text may differ from the typed one, because the cell is written anew from the stored
// numbers.
struct NodeListCase {
  const char* typed;
  std::vector<int> stored;
  const char* shown;
};

// Four additional nodes and six slope points: numbers lie within -6 … 4.
TEST_F(PolygonPage, TypedNodeListIsReadWithinTheBounds) {
  // A number out of range is moved to the nearest bound, not dropped, and repeats stay: 5 and 6
  // both become 4, 9 becomes 4 and -20 becomes -6. Blanks separate numbers as commas do, and an
  // empty item between two commas adds nothing.
  const NodeListCase cases[] = {
      {"3,4,5,6", {3, 4, 4, 4}, "3,4,4,4,"},
      {"1 2, 3", {1, 2, 3}, "1,2,3,"},
      {"9,-20,0,-2", {4, -6, 0, -2}, "4,-6,0,-2,"},
      {"1,,2,", {1, 2}, "1,2,"},
  };
  for (const NodeListCase& k : cases) {
    // Table row 2 is m_aRegions[1]. The cases run on the same region, so each list has to replace
    // the previous one entirely: the last case leaves 2 numbers where 4 stood before.
    Type(regions, 2, 2, k.typed);
    const DamRegionRec& r = dam.m_aRegions[1];
    EXPECT_EQ(std::vector<int>(r.m_aNodes, r.m_aNodes + r.m_nNodes), k.stored) << k.typed;
    EXPECT_EQ(Text(regions, 2, 2), k.shown) << k.typed;
  }
  EXPECT_GE(page.Count(WM_TABLE_CHANGED, 0), 4);
  // An empty text is a valid list and sets the node count to 0.
  regions.DealChangeData(2, 2, "");
  EXPECT_EQ(dam.m_aRegions[1].m_nNodes, 0);
}

// A region of 300 nodes needs far more than 300 characters; it is shown and read back whole.
TEST_F(PolygonPage, LongNodeListIsShownWhole) {
  // The node count is raised first so that every number up to kMaxDamNodes lies within the bounds.
  dam.m_nNodeCount = kMaxDamNodes;
  DamRegionRec& r = dam.m_aRegions[0];
  r.m_nNodes = kMaxRegionNodes;
  std::string expected;
  for (int k = 0; k < kMaxRegionNodes; ++k) {
    // Odd k gives a positive node number and even k gives 0, -2 or -4: k = 4 stores -4, k = 5
    // stores 6, k = 6 stores 0.
    r.m_aNodes[k] = k % 2 ? 1 + k % kMaxDamNodes : -(k % 6);
    expected += std::to_string(r.m_aNodes[k]) + ",";
  }
  // The record was filled directly, not through the table, so the table has to be told to read it
  // again.
  regions.UpdateTable();
  EXPECT_GT(expected.size(), 2u * kMaxRegionNodes);
  EXPECT_EQ(Text(regions, 1, 2), expected);

  // Typed: 310 numbers, of which the first 300 are kept.
  std::string typed;
  // Number 300 (k = 299) is 1 + 149 = 150. The ten after it, k = 300 to 309, are 1 to 10, which is
  // the tail cut from the expected text below.
  for (int k = 0; k < 310; ++k) typed += std::to_string(1 + k % 150) + ",";
  regions.DealChangeData(1, 2, typed.c_str());
  ASSERT_EQ(r.m_nNodes, kMaxRegionNodes);
  EXPECT_EQ(r.m_aNodes[0], 1);
  EXPECT_EQ(r.m_aNodes[299], 150);
  EXPECT_EQ(Text(regions, 1, 2), typed.substr(0, typed.size() - std::string("1,2,3,4,5,6,7,8,9,10,").size()));
}

TEST_F(PolygonPage, StrengthValuesStayInsideTheirLimits) {
  const float gama = dam.m_aRegions[0].m_fGama;
  // The refused entry must leave the record as it was, hence the value read beforehand.
  TypeRefused(regions, 1, 3, "-4");
  EXPECT_FLOAT_EQ(dam.m_aRegions[0].m_fGama, gama);
  Type(regions, 3, 8, "31.5");
  EXPECT_FLOAT_EQ(dam.m_aRegions[2].m_fFai1, 31.5f);
}

// This test uses the plain base fixture because its item is another dam class. The tables accept
// the pointer but list no rows for it.
TEST_F(TableTest, PolygonTablesStayEmptyForASimpleDam) {
  CSimpleDamData simple;
  CPolygonLayerTable2 counts;
  CPolygonLayerTable regions;
  CPolygonNodeTable nodes;
  counts.m_pData = regions.m_pData = nodes.m_pData = &simple;
  Place(counts, 10, 40);
  Place(regions, 60, 100);
  Place(nodes, 170, 100);
  EXPECT_EQ(counts.GetHangNum(), 0);
  EXPECT_EQ(regions.GetHangNum(), 0);
  EXPECT_EQ(nodes.GetHangNum(), 0);
}

// ---- widening item ------------------------------------------------------------------------

namespace {

// Stands in for a widening item: own is the existing embankment, added the new one. active is 0
// for the existing and 1 for the new, and activeSets counts the switches made through the hook.
struct FakeWidening {
  CComplexDamData own, added;
  int active = 1;
  int activeSets = 0;
};
// The hook lambdas capture nothing, so they reach the test's data through this pointer. It must be
// set before any table is built.
FakeWidening* g_w = nullptr;

// The entries are matched by position, so their order must follow the struct's fields.
const WideningTableHooks kHooks = {
    [](CSoftSoilData*) { return g_w->active; }, [](CSoftSoilData*) { return 0; },
    [](CSoftSoilData*) -> CSoftSoilData* { return &g_w->added; }, nullptr, nullptr, nullptr, nullptr};

WideningShapeHooks MakeShapeHooks() {
  WideningShapeHooks h;
  h.setActiveEmbankment = [](CSoftSoilData*, int index) {
    g_w->active = index;
    ++g_w->activeSets;
  };
  return h;
}
const WideningShapeHooks kShapeHooks = MakeShapeHooks();

}  // namespace

class WideningPolygonPage : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    w.own.m_nItemType = kItemWidening;
    // The new embankment shares the left toe and the first slope point.
    w.added.m_aLeftSlope[1].dx = 7.0f;
    // Set ahead of the hooks and of Place, since building the tables already calls the hooks.
    g_w = &w;
    oldHooks = SetWideningTableHooks(&kHooks);
    oldGeometry = SetWideningShapeHooks(&kShapeHooks);
    regions.m_pData = nodes.m_pData = &w.own;
    Place(regions, 10, 150);
    Place(nodes, 170, 300);
  }
  void TearDown() override {
    // The old hooks go back before g_w is cleared, so no installed hook can meet a null pointer.
    SetWideningTableHooks(oldHooks);
    SetWideningShapeHooks(oldGeometry);
    g_w = nullptr;
    TableTest::TearDown();
  }
  FakeWidening w;
  CPolygonLayerTable regions;
  CPolygonNodeTable nodes;
  const WideningTableHooks* oldHooks = nullptr;
  const WideningShapeHooks* oldGeometry = nullptr;
};

TEST_F(WideningPolygonPage, NewEmbankmentIsNumberedAfterTheExistingOne) {
  EXPECT_EQ(w.active, 1) << "building the node list leaves the new embankment active";
  // At least two switches: one to the existing embankment, whose points are numbered first, and
  // one back.
  EXPECT_GE(w.activeSets, 2);
  ASSERT_EQ(regions.GetHangNum(), 3);
  EXPECT_EQ(Text(regions, 1, 1), "4");
  EXPECT_EQ(Text(regions, 3, 1), "6");

  ASSERT_EQ(nodes.GetHangNum(), 10);
  // The two shared points keep the numbers 0 and -1. The new embankment's own points continue
  // after the existing -5, so row 3 is -6, while its comment still uses the local number 1 - 3 =
  // -2.
  const char* const slopeNumbers[] = {"0", "-1", "-6", "-7", "-8", "-9"};
  for (int p = 1; p <= 6; ++p) {
    EXPECT_EQ(Text(nodes, p, 2), slopeNumbers[p - 1]) << p;
    EXPECT_EQ(Text(nodes, p, 5), "坡面节点 " + std::to_string(1 - p)) << p;
  }
  // 12.000 of the shared point plus the dx of 7 set in SetUp.
  EXPECT_EQ(Text(nodes, 3, 3), "19.000") << "the new embankment's own slope point";
  EXPECT_EQ(Text(nodes, 7, 2), "5");
  EXPECT_EQ(Text(nodes, 7, 5), "附加节点 1");

  // Node numbers of both embankments are accepted: 4 + 4 nodes, 6 + 6 slope points.
  Type(regions, 1, 2, "9,8,-12,-13");
  const DamRegionRec& r = w.added.m_aRegions[0];
  EXPECT_EQ(std::vector<int>(r.m_aNodes, r.m_aNodes + r.m_nNodes), (std::vector<int>{8, 8, -12, -12}));
  EXPECT_EQ(w.own.m_aRegions[0].m_nNodes, 6) << "the existing embankment is untouched";
  EXPECT_EQ(w.active, 1);

  // The fake is switched directly, which notifies nobody, so both tables are updated by hand.
  // Numbering then starts at 1 again.
  w.active = 0;
  regions.UpdateTable();
  nodes.UpdateTable();
  EXPECT_EQ(Text(regions, 1, 1), "1");
  EXPECT_EQ(Text(regions, 1, 2), "0,1,3,-3,-2,-1,");
  EXPECT_EQ(Text(nodes, 3, 3), "18.000");
  EXPECT_EQ(Text(nodes, 7, 2), "1");
}
