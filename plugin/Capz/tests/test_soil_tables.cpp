// The ground grids of the soil-layer page: the layouts the cover-soil model
// chooses, the cells that apply to soil or rock, water and slopes, and limits.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "capz/ZmTables.h"
#include "suite/gui_test.h"

namespace {

// Binds each ground grid to a model through m_pData, calls ReSetCellData and reads titles, texts
// and cell states back. Edits go in through DealChangeData, which writes to the model; where a
// test sets the model directly, it rebuilds the grid before looking at it.
std::string S(const CString& s) { return s.GetString(); }

struct LayoutCase {
  int coverModel, area;
  int columns;
  const char* third;  // title of column 3
  int waterState;     // state of the buoyant unit weight
};
// Cover model 0 gives 15 columns and model 1 gives 7; areas 1 and 3 open the buoyant weight, areas
// 0 and 2 disable it.
const LayoutCase kLayouts[] = {
    {0, 0, 15, "地层\n厚(m)", ETCELL_STATE_DISABLE},
    {0, 1, 15, "地层\n厚(m)", ETCELL_STATE_NORMAL},
    {1, 3, 7, "重度\n(kN/m3)", ETCELL_STATE_NORMAL},
    {1, 2, 7, "重度\n(kN/m3)", ETCELL_STATE_DISABLE},
};
class LayerLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayerLayout, TheCoverModelChoosesTheColumnsAndWaterTheBuoyantWeight) {
  const LayoutCase c = GetParam();
  auto m = std::make_unique<CCapdesignData>();
  m->m_nFuTuModel = c.coverModel;
  m->m_nDiQu = c.area;
  CZmTuCengTableWnd g;
  g.m_pData = m.get();
  g.ReSetCellData();
  EXPECT_EQ(g.GetHangNum(), m->m_nTuCengNum);
  EXPECT_EQ(S(g.GetTitle(3)), c.third);
  // The last column exists and the one after it does not, which fixes the width exactly.
  EXPECT_NE(g.GetCell(1, c.columns), nullptr);
  EXPECT_EQ(g.GetCell(1, c.columns + 1), nullptr);
  const int water = c.columns == 15 ? 5 : 4;
  EXPECT_EQ(S(g.GetTitle(water)), "浮重度\n(kN/m3)");
  EXPECT_EQ(g.GetCell(1, water)->GetState(), c.waterState);
}
INSTANTIATE_TEST_SUITE_P(Cases, LayerLayout, ::testing::ValuesIn(kLayouts));

TEST(FixedLayers, RockBringsItsFactorsAndTakesTheCombinedAngle) {
  auto m = std::make_unique<CCapdesignData>();
  // Without a slope in front, column 7 is disabled for soil too, so the slope must be on for the
  // loop to tell soil from rock.
  m->m_nHengPo = 1;
  CZmQianGuTuCengTableWnd g;
  g.m_pData = m.get();
  // Rock comes second so that the layer is still rock when HasRock is asked.
  for (int kind : {0, 1}) {
    m->m_QianGu[0].m_nLeiXing = kind;
    g.ReSetCellData();
    for (int col : {12, 13, 14})
      EXPECT_EQ(g.GetCell(1, col)->GetState(), kind ? ETCELL_STATE_NORMAL : ETCELL_STATE_DISABLE) << col;
    EXPECT_EQ(g.GetCell(1, 7)->GetState(), kind ? ETCELL_STATE_DISABLE : ETCELL_STATE_NORMAL);
  }
  EXPECT_TRUE(CZmQianGuTuCengTableWnd::HasRock(*m));
  // No slope in front: the combined angle is not used.
  m->m_nHengPo = 0;
  // Back to soil, so that only the missing slope can disable the angle.
  m->m_QianGu[0].m_nLeiXing = 0;
  g.ReSetCellData();
  EXPECT_EQ(g.GetCell(1, 7)->GetState(), ETCELL_STATE_DISABLE);
}

TEST(FixedLayers, TheMethodRebindsTheCoefficientAndKeepsTheOthers) {
  auto m = std::make_unique<CCapdesignData>();
  CZM_TuCengLayer& l = m->m_QianGu[0];
  // Two different values show which field column 10 is bound to: 11.000 is m_fM, 33.000 is m_fK.
  l.m_fM = 11, l.m_fK = 33;
  CZmQianGuTuCengTableWnd g;
  g.m_pData = m.get();
  g.ReSetCellData();
  EXPECT_EQ(S(g.Text(1, 10)), "11.000");
  g.DealChangeData(1, 9, "K法");
  EXPECT_EQ(l.m_nDiJiFa, 2);
  EXPECT_EQ(S(g.Text(1, 10)), "33.000");
  EXPECT_EQ(S(g.GetHangLieTiShi(1, 10)), "请交互K值(MN/m^3~)");
  g.DealChangeData(1, 10, "40");
  EXPECT_FLOAT_EQ(l.m_fK, 40);
  EXPECT_FLOAT_EQ(l.m_fM, 11);
}

TEST(LayerCounts, TwentyLayersAndNoMore) {
  suite_test::BoxRecorder boxes;
  auto m = std::make_unique<CCapdesignData>();
  CZmTuCengShuTableWnd count;
  CZmTuCengTableWnd layers;
  count.m_pData = layers.m_pData = m.get();
  count.ReSetCellData();
  count.DealChangeData(1, 2, "20");
  EXPECT_EQ(m->m_nTuCengNum, 20);
  layers.ReSetCellData();
  EXPECT_EQ(layers.GetHangNum(), 20);
  count.DealChangeData(1, 2, "21");
  EXPECT_EQ(m->m_nTuCengNum, 20);
  // One box over both edits: 20 is accepted silently, 21 is refused with a message.
  EXPECT_EQ(boxes.texts.size(), 1u);
}

TEST(Slopes, TheFrictionHintNamesTheStructureBetweenThePiles) {
  auto m = std::make_unique<CCapdesignData>();
  CZmHengPoTableWnd g;
  g.m_pData = m.get();
  for (int plates : {0, 1}) {
    m->m_nZhiHuType = plates;
    g.ReSetCellData();
    EXPECT_EQ(S(g.Text(2, 3)), "结构与土摩擦角(度)");
    // The caption is the same for both types; the hint tells plates (1) from a wall (0).
    EXPECT_NE(S(g.GetHangLieTiShi(2, 4)).find(plates ? "桩、板" : "桩、墙"), std::string::npos);
  }
}

}  // namespace

SUITE_GUI_TEST_MAIN()
