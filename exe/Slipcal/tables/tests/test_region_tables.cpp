// The node and region grids of complex-layer data.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "slopemodel/SlipcalFuZa.h"
#include "suite/box_recorder.h"
#include "tables/SlopeRegionTables.h"

namespace {

std::string Text(CEasyTableWnd& t, int hang, int lie) { return std::string(t.GetHangLieString(hang, lie)); }

class RegionTables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "slipcal_regions";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) static QApplication app(argc, argv);
  }
};

TEST_F(RegionTables, NodeRowsListTheSlopeVerticesFirst) {
  CSlipcalData_FuZa d;
  CTabJieDian t;
  t.m_pData = &d;
  t.ReSetCellData();
  EXPECT_EQ(t.GetHangNum(), 3 + 7);
  EXPECT_EQ(Text(t, 2, 2), "-1");
  EXPECT_EQ(Text(t, 2, 3), "10.000");
  EXPECT_FALSE(t.CanEdit(2, 3));
  EXPECT_EQ(Text(t, 6, 5), "附加节点 3");
  t.DealChangeData(6, 3, "8.5");
  EXPECT_FLOAT_EQ(d.m_JieDian[2].m_fX, 8.5f);
  EXPECT_EQ(t.GetCell(6, 3)->GetButtonCode(), kPickPointButton);
}

TEST_F(RegionTables, VertexListOfAnyLengthIsParsedAndBounded) {
  CSlipcalData_FuZa d;
  CTabQuYu t;
  t.m_pData = &d;
  t.ReSetCellData();
  const int list = 15;  // with the bond column (bar anchors)
  EXPECT_EQ(Text(t, 3, list), "0,3,-1,");
  t.DealChangeData(3, list, "1, 2,3 9 -7");
  EXPECT_EQ(d.m_TuCeng[2].m_nDingDianShu, 5);
  EXPECT_EQ(d.m_TuCeng[2].m_nDingDian[3], 7);   // beyond the nodes: the last node
  EXPECT_EQ(d.m_TuCeng[2].m_nDingDian[4], -2);  // beyond the slope line: its end
  // 300 vertices of a long model, each with its comma, more than a fixed line holds.
  d.m_nJieDianShu = 200;
  d.m_TuCeng[0].m_nDingDianShu = 300;
  for (int k = 0; k < 300; ++k) d.m_TuCeng[0].m_nDingDian[k] = k % 2 ? -2 : 100 + k % 100;
  t.ReSetCellData();
  const std::string shown = Text(t, 1, list);
  EXPECT_GT(shown.size(), 1024u);
  t.DealChangeData(1, list, (shown + "5,6,").c_str());
  EXPECT_EQ(d.m_TuCeng[0].m_nDingDianShu, 300);
  EXPECT_EQ(d.m_TuCeng[0].m_nDingDian[299], -2);
  t.DealChangeData(2, list, "");
  EXPECT_EQ(d.m_TuCeng[1].m_nDingDianShu, 1);
  EXPECT_EQ(d.m_TuCeng[1].m_nDingDian[0], 0);
}

// The list is read unit by unit between commas; each unit is a node number
// bounded by the nodes and the slope line, an empty unit counting as vertex 0.
TEST_F(RegionTables, VertexListUnitsBecomeVertices) {
  CSlipcalData_FuZa d;
  d.m_nJieDianShu = 4;
  d.m_nPoXianShu = 2;
  CTabQuYu t;
  t.m_pData = &d;
  t.ReSetCellData();
  const struct {
    const char* text;
    std::vector<int> vertices;
  } cases[] = {
      {"1,2,3,", {1, 2, 3}},
      {"5,-9,", {4, -2}},
      {"1,,2", {1, 0, 2}},
      {",", {0}},
      {"", {0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(t.ParseDingDian(1, c.text), 1);
    const CFZTuCeng& r = d.m_TuCeng[0];
    EXPECT_EQ(std::vector<int>(r.m_nDingDian, r.m_nDingDian + r.m_nDingDianShu), c.vertices);
  }
}

// The grids answer a cell's tip by its column, also for a cell that shows
// "---"; rows beyond the grid have none. The vertex-list cell carries its own
// rules, its column the short reminder.
TEST_F(RegionTables, ColumnTipsAnswerByRowAndColumn) {
  CSlipcalData_FuZa d;
  d.m_nJinDaiLeiXing = 1;
  CTabQuYu t;
  t.m_pData = &d;
  t.ReSetCellData();
  const int rows = t.GetHangNum();
  const struct {
    int code, hang, lie;
    const char* tip;
  } cases[] = {
      {0, 1, 4, "地层与锚固体极限粘结强度标准值。"},
      {3, 1, 4, "灌浆结石体与岩土孔壁间的黏结强度"},  // the dam code words the grouted body
      {0, 1, 3, "水位面以下的土采用饱和重度。\n如此土层任何位置均不在水位面\n以下，则可不输入此参数。\n"},
      {0, 1, 1, ""},
      {0, 1, 15, "请按逆时针顺序输入。"},
      {0, rows + 1, 2, ""},
      {0, 0, 2, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tip);
    d.m_nGuiFan = c.code;
    t.ReSetCellData();
    EXPECT_EQ(std::string(t.GetLieTiShi(c.hang, c.lie)), c.tip);
  }
  EXPECT_NE(std::string(t.GetCell(1, 15)->GetTiShi()).find("一个区域至少3个节点，最多300个节点。"), std::string::npos);
}

// Letters in a vertex list are refused with the grid's box naming the field;
// the region keeps its vertices and the cell shows them again.
TEST_F(RegionTables, LettersInAVertexListAreRefusedAndTheListKept) {
  CSlipcalData_FuZa d;
  CTabQuYu t;
  t.m_pData = &d;
  t.ReSetCellData();
  const int list = 15;
  const std::string before = Text(t, 3, list);
  const std::vector<int> vertices(d.m_TuCeng[2].m_nDingDian, d.m_TuCeng[2].m_nDingDian + d.m_TuCeng[2].m_nDingDianShu);
  for (const char* typed : {"1,a,2", "1,2,x3,", "节点1,2,3", "1,nan,2", "inf,1,2"}) {
    SCOPED_TRACE(typed);
    suite_test::BoxRecorder boxes;
    t.DealChangeData(3, list, typed);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find("本区域边界节点编号"), std::string::npos) << boxes.texts[0];
    EXPECT_NE(boxes.texts[0].find("未被采用，原值保留"), std::string::npos) << boxes.texts[0];
    EXPECT_EQ(std::vector<int>(d.m_TuCeng[2].m_nDingDian, d.m_TuCeng[2].m_nDingDian + d.m_TuCeng[2].m_nDingDianShu), vertices);
    EXPECT_EQ(Text(t, 3, list), before);
  }
  suite_test::BoxRecorder quiet;
  t.DealChangeData(3, list, "1, 2,,3");
  EXPECT_TRUE(quiet.texts.empty());
  EXPECT_EQ(d.m_TuCeng[2].m_nDingDianShu, 4);
}

TEST_F(RegionTables, ColumnsFollowWaterBondKindAndModel) {
  CSlipcalData_FuZa d;
  d.m_nJinDaiLeiXing = 0;  // geotextile: no bond column
  d.m_TuCeng[1].m_nQiangDuLeiXing = 1;
  CTabQuYu t;
  t.m_pData = &d;
  t.ReSetCellData();
  EXPECT_EQ(Text(t, 1, 3), "---");          // saturated weight without water
  EXPECT_EQ(Text(t, 2, 5), "---");          // c of a vane region
  EXPECT_EQ(Text(t, 2, 9), "35.000");       // its vane strength
  EXPECT_EQ(Text(t, 1, 14), "0,7,1,2,3,");  // the list one column further left
  d.m_nGuiFan = 3;                          // second strength model offered
  d.m_TuCeng[0].m_nZuHeQiangDu = 1;
  d.m_nJinDaiLeiXing = 1;
  t.ReSetCellData();
  EXPECT_EQ(Text(t, 1, 6), "组合强度");
  EXPECT_EQ(Text(t, 1, 11), "10.000");  // c1
  EXPECT_EQ(Text(t, 3, 11), "---");
  EXPECT_EQ(Text(t, 1, 20), "0,7,1,2,3,");
}

// Each value cell of the region grid says what its column holds; the second
// values are named by the region's strength model.
TEST_F(RegionTables, CellTipsNameTheirColumnsAndTheModelsParameters) {
  CSlipcalData_FuZa d;
  d.m_nGuiFan = 3, d.m_nMuBiao = 0, d.m_nJinDaiLeiXing = 1;
  d.m_TuCeng[0].m_nZuHeQiangDu = 2, d.m_TuCeng[1].m_nZuHeQiangDu = 3, d.m_TuCeng[2].m_nZuHeQiangDu = 1;
  d.m_TuCeng[3].m_nQiangDuLeiXing = 1;
  CTabQuYu t;
  t.m_pData = &d;
  t.ReSetCellData();
  auto tip = [&](int hang, int lie) {
    const CETCell* c = t.GetCell(hang, lie);
    return c ? std::string(c->GetTiShi()) : std::string("(none)");
  };
  EXPECT_EQ(tip(1, 2), "水位面以上的土采用重度。\n");
  EXPECT_EQ(tip(1, 5), "请选择输入的抗剪强度指标。");
  EXPECT_EQ(tip(1, 6), "请选择输入的非线性控制指标。");
  EXPECT_EQ(tip(1, 7), "请填入粘聚力 C");
  EXPECT_EQ(tip(1, 8), "请填入内摩擦角 φ");
  EXPECT_EQ(tip(1, 11), "请填入非线性指标φ0");
  EXPECT_EQ(tip(1, 12), "请填入非线性指标Δφ");
  EXPECT_EQ(tip(2, 11), "请填入非线性指标A");
  EXPECT_EQ(tip(2, 12), "请填入非线性指标B");
  EXPECT_EQ(tip(3, 11), "请填入粘聚力 C1");
  // A cell that does not apply shows "---" and still names its column.
  const struct {
    int hang, lie;
    const char* tip;
  } shut[] = {{4, 6, "请选择输入的非线性控制指标。"}, {4, 7, "请填入粘聚力 C"},        {4, 11, "请填入粘聚力 C1"},
              {1, 15, "请填入十字板剪切强度 τ"},      {1, 9, "请填入水下粘聚力 C"},     {1, 19, "此参数用来计算施工期的孔隙水压力。"}};
  for (const auto& c : shut) {
    SCOPED_TRACE(c.tip);
    EXPECT_EQ(Text(t, c.hang, c.lie), "---");
    EXPECT_EQ(tip(c.hang, c.lie), c.tip);
  }
}

}  // namespace
