// The ground-layer grids: cells by method, the locating points' columns, and
// the row commands that add, delete, insert, copy and paste whole layers.
#include <string>
#include <vector>

#include "items/ComplexDamData.h"
#include "table_test_host.h"
#include "tables/LayerTables.h"

using namespace tables_test;

namespace {

// Layer i is marked by its thickness i.
void MarkLayers(CSoftSoilData& d, int count) {
  d.m_nGroundLayerCount = count;
  // Slots beyond the count are marked too. A layer that enters the list by raising the count
  // therefore shows its slot number: adding to three layers gives a fourth marked 4.
  for (int i = 0; i < kMaxGridLayers; ++i) d.m_aGroundLayers[i].m_fBoreThick[0] = static_cast<float>(i + 1);
}

// Returns one number per counted layer, from top to bottom, so comparing the result checks both
// the number of layers and their order.
std::vector<float> Marks(const CSoftSoilData& d) {
  std::vector<float> v;
  for (int i = 0; i < d.m_nGroundLayerCount; ++i) v.push_back(d.m_aGroundLayers[i].m_fBoreThick[0]);
  return v;
}

}  // namespace

TEST_F(TableTest, DrainageTableShowsTheSimpleDam) {
  CSimpleDamData dam;
  CLayerDrainageTable t;
  t.m_pData = &dam;
  Place(t);
  ASSERT_EQ(t.GetHangNum(), 3);
  EXPECT_EQ(Text(t, 0, 3), "调整系数 ");
  EXPECT_EQ(Text(t, 2, 1), "2");
  EXPECT_EQ(Text(t, 1, 4), "否");
  EXPECT_FALSE(t.CanEdit(1, 4)) << "the drainage flag is shown fixed";
  EXPECT_FALSE(t.CanEdit(1, 3)) << "β needs the e-lgp method";
  EXPECT_FALSE(t.CanEdit(1, 5)) << "t needs secondary settlement";
  // Both conditions are changed directly in the item, so the table must be updated before its
  // cells open.
  dam.m_nSettleMethod = 1;
  dam.m_bSecondary = 1;
  t.UpdateTable();
  EXPECT_TRUE(t.CanEdit(1, 3));
  EXPECT_TRUE(t.CanEdit(1, 5));

  // Row 2 is layer index 1. This grid edits the thickness at the first locating point, index 0.
  // One edit sends two messages, the thickness refresh and the change.
  Type(t, 2, 2, "4.5");
  EXPECT_FLOAT_EQ(dam.m_aGroundLayers[1].m_fBoreThick[0], 4.5f);
  EXPECT_EQ(page.Count(WM_TABLE_REFRESH, kRefreshLayerThickness), 1);
  EXPECT_EQ(page.Count(WM_TABLE_CHANGED, 0), 1);
  const float end = dam.m_aGroundLayers[0].m_fPrimaryEnd;
  TypeRefused(t, 1, 5, "-3");
  EXPECT_FLOAT_EQ(dam.m_aGroundLayers[0].m_fPrimaryEnd, end);
}

TEST_F(TableTest, LocatingPointTableHasAColumnPerPoint) {
  CComplexDamData dam;
  // The number of points moves the later columns. With two points, columns 2 and 3 hold the
  // points, 4 to 6 the coefficient, the drainage flag and the time, and 7 to 9 stay blank.
  dam.m_nBoreholeCount = 2;
  CLocatingPointTable t;
  t.m_pData = &dam;
  Place(t);
  // One row for the x coordinates and three for the layers. Layer i, counted from 1, therefore
  // stands in row i + 1.
  ASSERT_EQ(t.GetHangNum(), 4);
  ASSERT_EQ(t.GetLieNum(), 9);
  const char* const titles[] = {"", "定位点1", "定位点2", "调整系数", "排水层", "t主(月)", "", "", ""};
  for (int lie = 1; lie <= 9; ++lie) EXPECT_EQ(Text(t, 0, lie), titles[lie - 1]) << lie;
  EXPECT_EQ(Text(t, 1, 1), "X坐标(m)");
  EXPECT_EQ(Text(t, 1, 3), "20.000");
  // The coordinate row belongs to no layer, so it has no adjustment coefficient.
  EXPECT_EQ(Text(t, 1, 4), "---");
  EXPECT_EQ(Text(t, 3, 1), "第2层厚");
  EXPECT_TRUE(t.CanEdit(3, 5)) << "the drainage flag is editable here";
  EXPECT_EQ(Text(t, 3, 7), "");
  // Row 3 is the second layer and column 3 the second point, hence index 1 in both arrays.
  t.DealChangeData(3, 3, "3.25");
  EXPECT_FLOAT_EQ(dam.m_aGroundLayers[1].m_fBoreThick[1], 3.25f);
  t.DealChangeData(2, 5, "是");
  EXPECT_EQ(dam.m_aGroundLayers[0].m_bDrainLayer, 1);
}

// One command on one of the two grids, with its return value and the thickness marks expected
// afterwards. An empty list of marks means that the layers stay as they were.
struct RowCommandCase {
  const char* name;
  bool locating;  // the locating-point grid: its layers start in row 2
  int layers;
  std::function<int(CLayerListTable&)> command;
  int result;
  std::vector<float> after;
};

class RowCommands : public TableTest, public ::testing::WithParamInterface<RowCommandCase> {};

TEST_P(RowCommands, ChangeTheLayerList) {
  const RowCommandCase& k = GetParam();
  CComplexDamData dam;
  MarkLayers(dam, k.layers);
  CLayerDrainageTable drainage;
  CLocatingPointTable locating;
  // The cast gives both branches the common base type. Without it, the two unrelated derived
  // classes would have no common type for the conditional, and the reference could not bind to
  // either.
  CLayerListTable& t = k.locating ? static_cast<CLayerListTable&>(locating) : drainage;
  t.m_pData = &dam;
  Place(t);
  EXPECT_EQ(k.command(t), k.result) << k.name;
  std::vector<float> expected = k.after;
  // Builds the unchanged list 1 to k.layers. A case that expected no layers at all could not be
  // expressed this way.
  if (expected.empty())
    for (int i = 1; i <= k.layers; ++i) expected.push_back(static_cast<float>(i));
  EXPECT_EQ(Marks(dam), expected) << k.name;
  EXPECT_EQ(t.GetHangNum(), dam.m_nGroundLayerCount + (k.locating ? 1 : 0)) << k.name;
  // A command that succeeds sends one refresh and one change, and one that returns 0 sends
  // neither. The total stays 1 for copy followed by paste, so the copy itself reports nothing.
  const int messages = k.result ? 1 : 0;
  EXPECT_EQ(page.Count(WM_TABLE_REFRESH, kRefreshLayerRows), messages) << k.name;
  EXPECT_EQ(page.Count(WM_TABLE_CHANGED, kRefreshLayerRows), messages) << k.name;
}

// Insert repeats the layer at the given row: 1 2 3 4 becomes 1 2 3 3 4 at row 3. Paste puts the
// copy at the given row and moves the rest down. In the locating grid row 4 is layer 3 and row 2
// is layer 1, so that paste gives 3 1 2 3. The && skips the paste if the copy fails.
INSTANTIATE_TEST_SUITE_P(
    Layers, RowCommands,
    ::testing::Values(
        RowCommandCase{"add", false, 3, [](CLayerListTable& t) { return t.DealMenuCmdAdd(); }, 1, {1, 2, 3, 4}},
        RowCommandCase{"add at 50", false, 50, [](CLayerListTable& t) { return t.DealMenuCmdAdd(); }, 0, {}},
        RowCommandCase{"insert at 3", false, 4, [](CLayerListTable& t) { return t.DealMenuCmdIns(3); }, 1,
                       {1, 2, 3, 3, 4}},
        RowCommandCase{"insert at 50", false, 50, [](CLayerListTable& t) { return t.DealMenuCmdIns(3); }, 0, {}},
        RowCommandCase{"delete row 2", false, 3, [](CLayerListTable& t) { return t.DealMenuCmdDel(2); }, 1, {1, 3}},
        RowCommandCase{"delete the only layer", false, 1, [](CLayerListTable& t) { return t.DealMenuCmdDel(1); }, 0,
                       {}},
        RowCommandCase{"delete beyond the layers", false, 3,
                       [](CLayerListTable& t) { return t.DealMenuCmdDel(4); }, 0, {}},
        RowCommandCase{"copy row 1, paste at row 3", false, 4,
                       [](CLayerListTable& t) { return t.DealMenuCmdCopy(1) && t.DealMenuCmdPaste(3); }, 1,
                       {1, 2, 1, 3, 4}},
        RowCommandCase{"locating: delete row 2 is layer 1", true, 3,
                       [](CLayerListTable& t) { return t.DealMenuCmdDel(2); }, 1, {2, 3}},
        RowCommandCase{"locating: insert at the x row", true, 3,
                       [](CLayerListTable& t) { return t.DealMenuCmdIns(1); }, 0, {}},
        RowCommandCase{"locating: delete the x row", true, 3, [](CLayerListTable& t) { return t.DealMenuCmdDel(1); },
                       0, {}},
        RowCommandCase{"locating: copy the x row", true, 3, [](CLayerListTable& t) { return t.DealMenuCmdCopy(1); },
                       0, {}},
        RowCommandCase{"locating: copy row 4, paste at row 2", true, 3,
                       [](CLayerListTable& t) { return t.DealMenuCmdCopy(4) && t.DealMenuCmdPaste(2); }, 1,
                       {3, 1, 2, 3}}));

// A paste that cannot insert still tells the page, and changes nothing.
TEST_F(TableTest, PasteIntoAFullListChangesNothing) {
  CSimpleDamData dam;
  MarkLayers(dam, kMaxGridLayers);
  CLayerDrainageTable t;
  t.m_pData = &dam;
  Place(t);
  // Copying works on a full list, since it adds no layer. The paste returns 0 and yet one refresh
  // is counted, unlike the refused commands above.
  EXPECT_EQ(t.DealMenuCmdCopy(2), 1);
  EXPECT_EQ(t.DealMenuCmdPaste(1), 0);
  EXPECT_EQ(dam.m_nGroundLayerCount, kMaxGridLayers);
  // Layer 2 was copied, so a paste that overwrote row 1 would leave 2 here.
  EXPECT_FLOAT_EQ(dam.m_aGroundLayers[0].m_fBoreThick[0], 1.0f);
  EXPECT_EQ(page.Count(WM_TABLE_REFRESH, kRefreshLayerRows), 1);
}

// A copied layer carries its samples with it.
TEST_F(TableTest, PastedLayerKeepsItsSamples) {
  CSimpleDamData dam;
  MarkLayers(dam, 2);
  // The layer already has one sample, so the added one gets index 1 and makes the count 2.
  dam.m_aGroundLayers[1].m_aSamples.Add(CFenbedTuCengSample());
  dam.m_aGroundLayers[1].m_aSamples[1].m_strLabel = "K7";
  CLayerDrainageTable t;
  t.m_pData = &dam;
  Place(t);
  ASSERT_EQ(t.DealMenuCmdCopy(2), 1);
  // Changed between copy and paste. The pasted layer must still read K7, which shows that the copy
  // holds its own samples and does not refer back to the source.
  dam.m_aGroundLayers[1].m_aSamples[1].m_strLabel = "changed";
  ASSERT_EQ(t.DealMenuCmdPaste(1), 1);
  ASSERT_EQ(dam.m_aGroundLayers[0].SampleCount(), 2);
  // Converted to std::string so that the characters are compared and not two pointers.
  EXPECT_EQ(std::string(dam.m_aGroundLayers[0].m_aSamples[1].m_strLabel.GetString()), "K7");
  // The copy of layer 2 lands in row 1, and the two original layers move down to rows 2 and 3.
  EXPECT_EQ(Marks(dam), (std::vector<float>{2, 1, 2}));
}
