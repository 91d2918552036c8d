// The soil-layer grids of uniform and inclined data.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "slopemodel/SlipcalDengHou.h"
#include "slopemodel/SlipcalFuZa.h"
#include "slopemodel/SlipcalQingXie.h"
#include "suite/box_recorder.h"
#include "tables/SlopeLayerTables.h"
#include "tables/SlopeRegionTables.h"

namespace {

std::string Text(CEasyTableWnd& t, int hang, int lie) { return std::string(t.GetHangLieString(hang, lie)); }

class LayerTables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "slipcal_layers";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) static QApplication app(argc, argv);
  }
};

TEST_F(LayerTables, UniformRowsEditTheirTableAndShowWhatApplies) {
  CSlipcalData_DengHou d;
  CTabDengHouTuCengXia lower;
  lower.m_pData = &d;
  lower.ReSetCellData();
  EXPECT_EQ(lower.GetHangNum(), 2);
  EXPECT_EQ(Text(lower, 2, 2), "40.000");
  EXPECT_EQ(Text(lower, 1, 4), "---");  // no water: no saturated weight
  lower.DealChangeData(1, 2, "0");      // a layer needs a thickness
  EXPECT_FLOAT_EQ(d.m_XiaCeng[0].m_fHouDu, 4.0f);
  lower.DealChangeData(1, 2, "5.5");
  EXPECT_FLOAT_EQ(d.m_XiaCeng[0].m_fHouDu, 5.5f);
  lower.DealChangeData(2, 6, "十字板τ");
  EXPECT_EQ(d.m_XiaCeng[1].m_nQiangDuLeiXing, 1);
  lower.UpdateTable();  // the page's refresh on the grid's message
  EXPECT_EQ(Text(lower, 2, 7), "---");
  EXPECT_EQ(Text(lower, 2, 11), "35.000");
  EXPECT_EQ(Text(lower, 2, 15), "---");  // pore coefficient only in the construction period of a dam code

  CTabDengHouTuCeng upper;
  upper.m_pData = &d;
  upper.ReSetCellData();
  EXPECT_EQ(upper.GetHangNum(), 1);
  EXPECT_EQ(Text(upper, 1, 2), "50.000");
}

TEST_F(LayerTables, CombinedStrengthAndInclinedColumns) {
  CSlipcalData_QingXie d;
  d.m_nGuiFan = 3;  // the second envelope applies
  d.m_ShangQingXie[0].m_nZuHeQiangDu = 1;
  CTabQingXieTuCeng t;
  t.m_pData = &d;
  t.ReSetCellData();
  EXPECT_EQ(t.GetHangNum(), 3);
  EXPECT_EQ(Text(t, 1, 2), "2.000");
  EXPECT_EQ(Text(t, 1, 7), "组合强度");
  EXPECT_EQ(Text(t, 1, 12), "10.000");  // c1
  EXPECT_EQ(Text(t, 2, 12), "---");
  EXPECT_EQ(Text(t, 1, 20), "2.000");   // the line's inclination
  t.DealChangeData(2, 20, "-4");
  EXPECT_FLOAT_EQ(d.m_ShangQingXie[1].m_fQingJiao, -4.0f);
}

// Who refills a soil grid after a strength choice: in the plain layouts the
// page, on the grid's refresh message; the combined layer layout sends none,
// so its two drop-downs refill the grid themselves.
TEST_F(LayerTables, StrengthChoicesRefillThroughThePageOrThemselves) {
  auto refills = [](const CEasyTableWnd& t, int hang, int lie) {
    const CETCell* c = t.GetCell(hang, lie);
    if (!c) return false;
    for (const ETReact& r : c->GetReacts())
      if (r.kind == 4) return true;
    return false;
  };
  CSlipcalData_DengHou u;
  CSlipcalData_FuZa f;
  CTabDengHouTuCeng layers;
  CTabQuYu regions;
  layers.m_pData = &u;
  regions.m_pData = &f;
  const struct {
    const char* name;
    CSlopeTable* table;
    CSlipcalData* data;
    int code;
    std::vector<int> choiceColumns;
    bool selfRefill;
  } cases[] = {
      {"layers, plain", &layers, &u, 0, {6}, false},
      {"layers, combined", &layers, &u, 3, {6, 7}, true},
      {"regions, plain", &regions, &f, 0, {5}, false},
      {"regions, combined", &regions, &f, 3, {5, 6}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.data->m_nGuiFan = c.code;
    c.data->m_nMuBiao = 0;
    c.table->ReSetCellData();
    for (int lie : c.choiceColumns) {
      ASSERT_NE(c.table->GetCell(1, lie), nullptr);
      EXPECT_EQ(refills(*c.table, 1, lie), c.selfRefill) << lie;
    }
  }
}

// Each value cell of a layer grid says what its column holds: the first column
// by the kind of layer, the inclined layers' line inclination its sign.
TEST_F(LayerTables, CellTipsNameTheirColumns) {
  auto tip = [](CEasyTableWnd& t, int hang, int lie) {
    const CETCell* c = t.GetCell(hang, lie);
    return c ? std::string(c->GetTiShi()) : std::string("(none)");
  };
  CSlipcalData_DengHou u;
  CTabDengHouTuCengXia lower;
  lower.m_pData = &u;
  lower.ReSetCellData();
  EXPECT_EQ(tip(lower, 1, 2), "注意不能输入0\n");
  EXPECT_EQ(tip(lower, 1, 3), "水位面以上的土采用重度。\n");
  EXPECT_EQ(tip(lower, 1, 6), "请选择输入的抗剪强度指标。");
  EXPECT_EQ(tip(lower, 1, 7), "请填入粘聚力 C");
  // Cells that do not apply show "---" and still name their columns.
  EXPECT_EQ(std::string(lower.GetHangLieString(1, 4)), "---");
  EXPECT_EQ(tip(lower, 1, 4), "水位面以下的土采用饱和重度。\n如此土层任何位置均不在水位面\n以下，则可不输入此参数。\n");
  EXPECT_EQ(std::string(lower.GetHangLieString(1, 11)), "---");
  EXPECT_EQ(tip(lower, 1, 11), "请填入十字板剪切强度 τ");
  CSlipcalData_QingXie q;
  CTabQingXieTuCeng t;
  t.m_pData = &q;
  t.ReSetCellData();
  EXPECT_EQ(tip(t, 1, 2), "注意：此值必须由小到大输入，\n否则出错。\n");
  const int inclination = t.GetLieNum() - 1;
  EXPECT_EQ(tip(t, 1, inclination), "注意：向下倾斜为正，向上倾斜为负\n") << inclination;
}

// Without a bond column (geotextile) the later columns move one place left
// under the same widths and the grid keeps its column count, its last title
// empty; the region grid keeps the vertex list in its wide column.
TEST_F(LayerTables, LayoutWidthsWithAndWithoutTheBondColumn) {
  CSlipcalData_DengHou uniform;
  CSlipcalData_QingXie inclined;
  CSlipcalData_FuZa complex;
  CTabDengHouTuCeng layers;
  CTabQingXieTuCeng definitions;
  CTabQuYu regions;
  layers.m_pData = &uniform;
  definitions.m_pData = &inclined;
  regions.m_pData = &complex;
  struct Case {
    const char* name;
    CSlopeTable* table;
    CSlipcalData* data;
    int code, bond;  // design code (3: combined strength), reinforcement type (0: geotextile)
    std::vector<int> widths;
    int kindColumn;  // where the strength-kind drop-down stands
  } cases[] = {
      {"uniform, plain", &layers, &uniform, 0, 1, {32, 50, 56, 64, 64, 60, 56, 56, 64, 64, 56, 56, 64, 64, 56}, 6},
      {"uniform, plain, geotextile", &layers, &uniform, 0, 0, {32, 50, 56, 64, 64, 60, 56, 56, 64, 64, 56, 56, 64, 64, 56}, 5},
      {"uniform, combined, geotextile", &layers, &uniform, 3, 0,
       {32, 50, 56, 56, 64, 60, 60, 56, 56, 64, 64, 56, 56, 64, 64, 56, 56, 64, 64, 56}, 5},
      {"inclined, plain", &definitions, &inclined, 0, 1, {32, 50, 56, 64, 60, 60, 56, 56, 64, 64, 56, 56, 64, 64, 60, 56}, 6},
      {"inclined, plain, geotextile", &definitions, &inclined, 0, 0,
       {32, 50, 56, 64, 60, 60, 56, 56, 64, 64, 56, 56, 64, 64, 60, 56}, 5},
      {"region, plain", &regions, &complex, 0, 1, {32, 56, 64, 60, 56, 64, 64, 64, 80, 80, 64, 80, 80, 56, 200}, 5},
      {"region, plain, geotextile", &regions, &complex, 0, 0, {32, 56, 64, 60, 56, 64, 64, 64, 80, 80, 64, 80, 80, 200, 56}, 4},
      {"region, combined, geotextile", &regions, &complex, 3, 0,
       {32, 56, 64, 64, 60, 56, 56, 64, 64, 64, 56, 64, 80, 80, 56, 64, 80, 80, 200, 56}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.data->m_nGuiFan = c.code;
    c.data->m_nMuBiao = 0;
    c.data->m_nJinDaiLeiXing = c.bond;
    c.table->ReSetCellData();
    EXPECT_EQ(c.table->m_LieWidth, c.widths);
    EXPECT_EQ(std::string(c.table->GetTitle(c.kindColumn)), "抗剪指标");
    const std::string last(c.table->GetTitle(static_cast<int>(c.widths.size())));
    EXPECT_EQ(last.empty(), c.bond == 0);
    EXPECT_EQ(Text(*c.table, 1, c.kindColumn), "C、φ值");
  }
  // The vertex list of a geotextile model stands in the wide column and is still parsed.
  regions.DealChangeData(2, 19, "1,2,3,");  // combined layout, the last case
  EXPECT_EQ(complex.m_TuCeng[1].m_nDingDianShu, 3);
}

// A layer grid answers a cell's tip by its column: the bond column by the
// code's wording, nothing beyond the rows.
TEST_F(LayerTables, ColumnTipsAnswerByRowAndColumn) {
  CSlipcalData_DengHou u;
  u.m_nJinDaiLeiXing = 1;
  CTabDengHouTuCeng layers;
  layers.m_pData = &u;
  CSlipcalData_QingXie q;
  q.m_nJinDaiLeiXing = 1;
  CTabQingXieTuCeng definitions;
  definitions.m_pData = &q;
  const struct {
    CSlopeTable* table;
    CSlipcalData* data;
    int code, hang, lie;
    const char* tip;
  } cases[] = {
      {&layers, &u, 0, 1, 5, "地层与锚固体极限粘结强度标准值。"},
      {&layers, &u, 7, 1, 5, "灌浆结石体与岩土孔壁间的黏结强度"},
      {&layers, &u, 0, 1, 2, "注意不能输入0\n"},
      {&layers, &u, 0, 1, 15, "此参数用来计算施工期的孔隙水压力。"},
      {&layers, &u, 0, 2, 2, ""},  // one layer above the origin
      {&definitions, &q, 0, 1, 2, "注意：此值必须由小到大输入，\n否则出错。\n"},
      {&definitions, &q, 0, 3, 15, "注意：向下倾斜为正，向上倾斜为负\n"},
      {&definitions, &q, 0, 4, 15, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tip);
    c.data->m_nGuiFan = c.code;
    c.table->ReSetCellData();
    CString tip = c.table == &layers ? layers.GetLieTiShi(c.hang, c.lie) : definitions.GetLieTiShi(c.hang, c.lie);
    EXPECT_EQ(std::string(tip), c.tip);
    if (c.hang <= c.table->GetHangNum()) {
      EXPECT_EQ(std::string(c.table->GetCell(c.hang, c.lie)->GetTiShi()), c.tip);
    }
  }
}

// The filling takes the combined layout where the code and target use the
// second strength pair; either layout can be asked for by name.
TEST_F(LayerTables, LayoutChosenByTheCombinedStrengthRule) {
  CSlipcalData_DengHou u;
  CSlipcalData_FuZa f;
  CTabDengHouTuCeng layers;
  CTabQuYu regions;
  layers.m_pData = &u;
  regions.m_pData = &f;
  const struct {
    int code, target, layerColumns, regionColumns;
  } cases[] = {
      {6, 0, 20, 20}, {7, 2, 20, 20}, {3, 1, 15, 15}, {0, 0, 15, 15}, {5, 0, 15, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << ", target " << c.target);
    for (CSlipcalData* d : std::initializer_list<CSlipcalData*>{&u, &f}) d->m_nGuiFan = c.code, d->m_nMuBiao = c.target;
    EXPECT_EQ(layers.ReSetCellData(), 1);
    EXPECT_EQ(regions.ReSetCellData(), 1);
    EXPECT_EQ(layers.GetLieNum(), c.layerColumns);
    EXPECT_EQ(regions.GetLieNum(), c.regionColumns);
  }
  EXPECT_EQ(layers.ReSetCellData_ZuHe(), 1);
  EXPECT_EQ(layers.GetLieNum(), 20);
  EXPECT_EQ(std::string(layers.GetTitle(7)), "非线性\n控制");
  EXPECT_EQ(regions.ReSetCellData_PuTong(), 1);
  EXPECT_EQ(regions.GetLieNum(), 15);
}

// A negative unit weight is refused where it is typed, naming the field; the
// layer keeps its weight (the search would otherwise end without a surface and
// say nothing of why). Layers, inclined layers and regions alike.
TEST_F(LayerTables, NegativeUnitWeightsAreRefusedNamingTheField) {
  CSlipcalData_DengHou uniform;
  CSlipcalData_QingXie inclined;
  CSlipcalData_FuZa complex;
  for (CSlipcalData* d : std::initializer_list<CSlipcalData*>{&uniform, &inclined, &complex}) d->m_bKaoLvShui = 1;
  CTabDengHouTuCengXia lower;
  CTabQingXieTuCeng upper;
  CTabQuYu regions;
  lower.m_pData = &uniform;
  upper.m_pData = &inclined;
  regions.m_pData = &complex;
  struct Case {
    const char* name;
    CSlopeTable* table;
    int lie;
    const char* title;
    float* stored;
  } cases[] = {
      {"uniform, weight", &lower, 3, "重度(kN/m3)", &uniform.m_XiaCeng[0].m_fZhongDu},
      {"uniform, saturated", &lower, 4, "饱和重度(kN/m3)", &uniform.m_XiaCeng[0].m_fBaoHeZhongDu},
      {"inclined, weight", &upper, 3, "重度(kN/m3)", &inclined.m_ShangQingXie[0].m_fZhongDu},
      {"region, weight", &regions, 2, "重度(kN/m3)", &complex.m_TuCeng[0].m_fZhongDu},
      {"region, saturated", &regions, 3, "饱和重度(kN/m3)", &complex.m_TuCeng[0].m_fBaoHeZhongDu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.table->ReSetCellData();
    const float before = *c.stored;
    // A weight of 0 is no soil either.
    for (const char* typed : {"-20", "0"}) {
      suite_test::BoxRecorder boxes;
      c.table->DealChangeData(1, c.lie, typed);
      ASSERT_EQ(boxes.texts.size(), 1u);
      EXPECT_NE(boxes.texts[0].find(std::string(c.title) + "」”的输入值 " + typed + " 超出允许范围 0.001 ~ 100，未被采用，原值保留 !"),
                std::string::npos)
          << boxes.texts[0];
    }
    EXPECT_FLOAT_EQ(*c.stored, before);
    suite_test::BoxRecorder quiet;
    c.table->DealChangeData(1, c.lie, "21.5");
    EXPECT_FLOAT_EQ(*c.stored, 21.5f);
    EXPECT_TRUE(quiet.texts.empty());
  }
}

}  // namespace
