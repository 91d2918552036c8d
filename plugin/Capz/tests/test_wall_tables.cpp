// The plates-or-wall grids: what each support type shows, the limits that tie the
// wall and the plates to the pile, and the base slab's rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "capz/ZmTables.h"
#include "suite/gui_test.h"

namespace {

std::string S(const CString& s) { return s.GetString(); }

struct Grids {
  std::unique_ptr<CCapdesignData> m = std::make_unique<CCapdesignData>();
  CZmQiangBanTableWnd geometry;
  CZmBanLeiXingTableWnd kinds;
  CZmBanPeiJinTableWnd bars;
  CZmQiangCaiLiaoTableWnd material;
  Grids() {
    for (CZmTable* t : {static_cast<CZmTable*>(&geometry), static_cast<CZmTable*>(&kinds),
                        static_cast<CZmTable*>(&bars), static_cast<CZmTable*>(&material)})
      t->m_pData = m.get();
  }
  void Build() {
    geometry.ReSetCellData();
    kinds.ReSetCellData();
    bars.ReSetCellData();
    material.ReSetCellData();
  }
};

TEST(PlateOrWall, TheSupportTypeDecidesWhichGridsHaveRows) {
  Grids g;
  g.m->m_Ban.m_nKindNum = 3;
  for (int plates : {0, 1}) {
    g.m->m_nZhiHuType = plates;
    g.Build();
    EXPECT_EQ(S(g.geometry.Text(1, 1)), plates ? "桩间板类型" : "桩墙距离(m)");
    EXPECT_EQ(g.kinds.GetHangNum(), plates ? 3 : 0);
    EXPECT_EQ(g.bars.GetHangNum(), plates ? 5 : 0);
    EXPECT_EQ(g.material.GetHangNum() > 0, plates == 0);
  }
}

TEST(PlateOrWall, TheWallStaysWithinThePilesCantilever) {
  suite_test::BoxRecorder boxes;
  Grids g;
  g.Build();
  const int row = g.geometry.FindRow("墙身高(m)");
  g.geometry.DealChangeData(row, 2, "10.5");  // cantilever 8 + 2 m
  EXPECT_FLOAT_EQ(g.m->m_Qiang.m_fH, 10.0f);
  EXPECT_EQ(boxes.texts.size(), 1u);
  g.geometry.DealChangeData(row, 2, "9.5");
  EXPECT_FLOAT_EQ(g.m->m_Qiang.m_fH, 9.5f);
}

// The lap of a plate is limited by the width of the pile it rests on.
struct LapCase {
  int shape, flange;
  const char* accepted;
  const char* refused;
};
const LapCase kLaps[] = {{0, 0, "1.5", "1.6"}, {1, 0, "1.0", "1.1"}, {1, 1, "0.5", "0.6"}};
class PlateLap : public ::testing::TestWithParam<LapCase> {};

TEST_P(PlateLap, NoWiderThanThePile) {
  const LapCase c = GetParam();
  suite_test::BoxRecorder boxes;
  Grids g;
  g.m->m_nZhiHuType = 1;
  g.m->m_Zhuang.m_nJieMian = c.shape;
  g.m->m_Zhuang.m_nTXing = c.flange;
  g.Build();
  const int row = g.geometry.FindRow("板的搭接长度(m)");
  ASSERT_GT(row, 0);
  g.geometry.DealChangeData(row, 2, c.refused);
  EXPECT_FLOAT_EQ(g.m->m_Ban.m_fDaJie, 0.5f);
  g.geometry.DealChangeData(row, 2, c.accepted);
  EXPECT_FLOAT_EQ(g.m->m_Ban.m_fDaJie, std::stof(c.accepted));
}
INSTANTIATE_TEST_SUITE_P(Cases, PlateLap, ::testing::ValuesIn(kLaps));

TEST(PlateOrWall, ArchedPlatesAskTheirModelAndRise) {
  Grids g;
  g.m->m_nZhiHuType = 1;
  g.m->m_Ban.m_nLeiXing = 1;
  g.Build();
  EXPECT_EQ(S(g.geometry.Text(2, 1)), "弧板计算模型");
  EXPECT_EQ(S(g.kinds.GetTitle(4)), "板矢高(m)");
  EXPECT_EQ(S(g.kinds.GetTitle(5)), "板块数");
}

TEST(PlateOrWall, ABaseSlabLiesLevelAndHasNoShearKey) {
  Grids g;
  g.m->m_Qiang.m_nTuQi = 1;
  g.m->m_Qiang.m_fJiDiQingXie = 0.1f;
  g.Build();
  EXPECT_GT(g.geometry.FindRow(" |-防滑凸榫尺寸BT(m)"), 0);
  const int base = g.material.FindRow("基础类型");
  g.material.DealChangeData(base, 2, "钢筋混凝土底板");
  EXPECT_EQ(g.m->m_Qiang.m_nJiChu, 1);
  EXPECT_FLOAT_EQ(g.m->m_Qiang.m_fJiDiQingXie, 0);
  EXPECT_EQ(g.m->m_Qiang.m_nTuQi, 0);
  g.Build();
  EXPECT_EQ(g.geometry.FindRow(" |-防滑凸榫尺寸BT(m)"), 0);
  EXPECT_EQ(S(g.geometry.Text(g.geometry.FindRow("墙底倾斜坡率(m:1)"), 2)), "0.000");
  EXPECT_GT(g.material.FindRow(" |-悬挑长度(m)"), 0);
  EXPECT_GT(g.material.FindRow("基础底摩擦系数"), 0);
}

TEST(PlateOrWall, ConcreteMasonryTakesNoMortar) {
  Grids g;
  g.Build();
  const int kind = g.material.FindRow("砌体种类");
  g.material.DealChangeData(kind, 2, "混凝土C20");
  g.material.ReSetCellData();
  EXPECT_EQ(S(g.material.Text(kind + 1, 2)), "---");
}

}  // namespace

SUITE_GUI_TEST_MAIN()
