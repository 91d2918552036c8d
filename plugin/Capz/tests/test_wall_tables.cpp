// The plates-or-wall grids: what each support type shows, the limits that tie the
// wall and the plates to the pile, and the base slab's rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "capz/ZmTables.h"
#include "codebook/material.h"
#include "suite/gui_test.h"

namespace {

// Exercises four grids that share one model: geometry, plate kinds, plate bars and materials. A
// test sets the model, builds the grids, types into a cell through DealChangeData and checks the
// model or the rebuilt rows. An edit in one grid can change fields that another shows, so that
// other grid is rebuilt before it is read. Rows are often found by caption because their positions
// shift with the settings; FindRow gives 0 for an absent caption.
std::string S(const CString& s) { return s.GetString(); }

struct Grids {
  // Declared before the grids, which are given a plain pointer to it, so it is destroyed after
  // them.
  std::unique_ptr<CCapdesignData> m = std::make_unique<CCapdesignData>();
  CZmQiangBanTableWnd geometry;
  CZmBanLeiXingTableWnd kinds;
  CZmBanPeiJinTableWnd bars;
  CZmQiangCaiLiaoTableWnd material;
  Grids() {
    geometry.m_pData = kinds.m_pData = bars.m_pData = material.m_pData = m.get();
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
  // Three kinds are stored in both passes, so the empty kinds grid of the wall case comes from the
  // support type alone.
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
// The limits are 1.5, 1.0 and 0.5 m, each also tried 0.1 m above. In the last case the accepted
// length equals the 0.5 already stored, so there the refusal of 0.6 is what counts.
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
  // A refused lap leaves 0.5 and is not cut to the limit, which would be 1.5 or 1.0 in the first
  // two cases.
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
  // The slope and the key are set first so that choosing the slab has something to clear.
  g.m->m_Qiang.m_fJiDiQingXie = 0.1f;
  g.Build();
  EXPECT_GT(g.geometry.FindRow(" |-防滑凸榫尺寸BT(m)"), 0);
  const int base = g.material.FindRow("基础类型");
  g.material.DealChangeData(base, 2, "钢筋混凝土底板");
  EXPECT_EQ(g.m->m_Qiang.m_nJiChu, 1);
  EXPECT_FLOAT_EQ(g.m->m_Qiang.m_fJiDiQingXie, 0);
  EXPECT_EQ(g.m->m_Qiang.m_nTuQi, 0);
  // The slab was chosen in the material grid, so the geometry grid has to be rebuilt to show its
  // effect.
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

// The highway standard's material table.
TEST(HighwayMaterial, AFoundationOffersNoConcreteAndCustomStoresNine) {
  Grids g;
  g.m->m_nBiaoZhun = 2;
  g.m->m_Qiang.m_nJiChu = 1;
  g.Build();
  EXPECT_EQ(S(g.material.Text(1, 1)), "砌体种类");
  g.material.DealChangeData(1, 2, "砼");
  // 8 is the value that 砼 stores in the next test; with a foundation slab that choice must not get
  // through.
  EXPECT_NE(g.m->m_Qiang.m_nQiTiLeiXing, 8);
  g.material.DealChangeData(1, 2, "自定义");
  EXPECT_EQ(g.m->m_Qiang.m_nQiTiLeiXing, 9);
}

TEST(HighwayMaterial, MortarZeroStoresSevenAndAKindChangeDropsCementMortar) {
  Grids g;
  g.m->m_nBiaoZhun = 2;
  g.Build();
  const int mortar = g.material.FindRow("砂浆强度等级");
  ASSERT_GT(mortar, 0);
  g.material.DealChangeData(mortar, 2, "0");
  // The model keeps a code, not the strength: choosing 0 stores 7.
  EXPECT_EQ(g.m->m_Qiang.m_nCaiLiao[1], 7);
  // Set directly, so that the change of kind has a flag to clear.
  g.m->m_Qiang.m_bShuiNiShaJiang = 1;
  g.material.DealChangeData(1, 2, "砼");
  g.material.ReSetCellData();
  EXPECT_EQ(g.m->m_Qiang.m_nQiTiLeiXing, 8);
  EXPECT_EQ(g.m->m_Qiang.m_bShuiNiShaJiang, 0);
  EXPECT_EQ(g.material.FindRow("砂浆强度等级"), 0);
  EXPECT_EQ(g.material.FindRow("采用水泥砂浆"), 0);
  EXPECT_EQ(S(g.material.Text(2, 1)), "砼强度等级");
  EXPECT_EQ(S(g.material.Text(3, 1)), "直剪强度设计值(MPa)");
  EXPECT_EQ(S(g.material.Text(3, 3)), "轴拉强度设计值(MPa)");
}

// Where the bearing row sits on the right: after the two concrete strengths, one
// row lower for small-stone concrete with rubble, two rows lower for the others.
TEST(HighwayMaterial, TheBearingRowSitsBelowTheStrengthsByKind) {
  // Kind 8 is 砼, whose strengths fill rows 2 and 3, so its bearing row is 4; kind 6 gives 5 and
  // the other kinds tried give 6.
  const struct {
    int kind, row;
  } cases[] = {{8, 4}, {6, 5}, {0, 6}, {5, 6}, {7, 6}, {9, 6}};
  for (const auto& c : cases) {
    Grids g;
    g.m->m_nBiaoZhun = 2;
    g.m->m_Qiang.m_nQiTiLeiXing = c.kind;
    g.Build();
    EXPECT_EQ(S(g.material.Text(c.row, 3)), "修后地基承载力(kPa)") << "kind " << c.kind;
    EXPECT_EQ(g.material.GetCell(c.row, 4)->GetButton(), 1) << "kind " << c.kind;
  }
}

struct HighwayCase {
  int standard, area;
  float inclination;
  int rows;
};
// Under standard 2 a level base in area 0 gives 7 rows; an inclined base adds the friction row (8)
// and area 3 the seismic eccentricity row (9). Standards 3 and 4 leave the grid empty.
const HighwayCase kHighway[] = {{2, 0, 0.05f, 8}, {2, 3, 0.05f, 9}, {2, 0, 0.0f, 7}, {3, 3, 0.05f, 0}, {4, 0, 0, 0}};
class HighwayRows : public ::testing::TestWithParam<HighwayCase> {};

TEST_P(HighwayRows, OptionalRowsFollowWaterEarthquakeAndTheBase) {
  const HighwayCase c = GetParam();
  Grids g;
  g.m->m_nBiaoZhun = c.standard;
  g.m->m_nDiQu = c.area;
  g.m->m_Qiang.m_fJiDiQingXie = c.inclination;
  g.Build();
  EXPECT_EQ(g.material.GetHangNum(), c.rows);
  // An empty grid has neither optional row, although the case {3, 3, 0.05f, 0} has both the area
  // and the inclination for them.
  if (c.rows) {
    EXPECT_EQ(g.material.FindRow("抗震基底容许偏心距") != 0, c.area == 3);
    EXPECT_EQ(g.material.FindRow("地基土摩擦系数") != 0, c.inclination != 0);
  }
}
INSTANTIATE_TEST_SUITE_P(Cases, HighwayRows, ::testing::ValuesIn(kHighway));

TEST(OtherWalls, TheSlabsConcreteAndBarsBringTheirStresses) {
  Grids g;
  g.m->m_nBiaoZhun = 2;
  g.m->m_Qiang.m_nJiChu = 1;
  g.Build();
  EXPECT_EQ(S(g.geometry.Text(6, 1)), "墙底坡度(m:1)");
  EXPECT_EQ(S(g.geometry.Text(6, 2)), "0.000");
  EXPECT_EQ(S(g.geometry.Text(1, 3)), "基础类型");
  ASSERT_EQ(S(g.geometry.Text(8, 3)), " |-砼强度等级(kN/m3)");
  g.geometry.DealChangeData(8, 4, "C30");
  Con_Prop c;
  ASSERT_TRUE(get_rc_property(30, &c));
  EXPECT_EQ(g.m->m_Qiang.m_nBanHNTDj, 30);
  EXPECT_FLOAT_EQ(g.m->m_Qiang.m_fBanZhuLa, c.ft);
  // Shear is taken as 0.7 of the tensile strength: an ft of 1.43 would give about 1.0.
  EXPECT_FLOAT_EQ(g.m->m_Qiang.m_fBanJian, 0.7f * c.ft);
  g.geometry.ReSetCellData();
  // Taken from the list itself, so no grade is fixed here; the expected strength is then looked up
  // by the grade the model stored.
  const CString bar = g.geometry.GetComboText(9, 4, 1);
  g.geometry.DealChangeData(9, 4, bar);
  Rein_Prop r;
  ASSERT_TRUE(get_rein_property(g.m->m_Qiang.m_nBanGangJinDj, &r));
  EXPECT_FLOAT_EQ(g.m->m_Qiang.m_fBanFy, r.fy);
  // No shear key with a slab; the natural ground offers it.
  auto offersKey = [&] {
    for (int row = 1; row <= g.geometry.GetHangNum(); ++row)
      if (S(g.geometry.Text(row, 3)) == "设防滑凸榫") return true;
    return false;
  };
  EXPECT_FALSE(offersKey());
  g.m->m_Qiang.m_nJiChu = 0;
  g.geometry.ReSetCellData();
  EXPECT_TRUE(offersKey());
}

// Under the other standards the foundation is chosen beside the geometry: a slab chosen
// there levels the base and drops the shear key as the material grid's choice does.
TEST(OtherWalls, ChoosingTheSlabLevelsTheBaseAndDropsTheKey) {
  Grids g;
  g.m->m_nBiaoZhun = 2;
  g.m->m_Qiang.m_nTuQi = 1;
  g.m->m_Qiang.m_fJiDiQingXie = 0.2f;
  g.Build();
  ASSERT_EQ(S(g.geometry.Text(1, 3)), "基础类型");
  g.geometry.DealChangeData(1, 4, "钢筋砼底板");
  // The wording here differs from the material grid's 钢筋混凝土底板, yet both store 1.
  ASSERT_EQ(g.m->m_Qiang.m_nJiChu, 1);
  EXPECT_FLOAT_EQ(g.m->m_Qiang.m_fJiDiQingXie, 0);
  EXPECT_EQ(g.m->m_Qiang.m_nTuQi, 0);
  // A slab stored with a slope (an older file) is levelled when the grid shows it.
  g.m->m_Qiang.m_fJiDiQingXie = 0.2f, g.m->m_Qiang.m_nTuQi = 1;
  // Rebuilding writes to the model here: 0.2 becomes 0 and the key is dropped with no edit made.
  g.geometry.ReSetCellData();
  EXPECT_FLOAT_EQ(g.m->m_Qiang.m_fJiDiQingXie, 0);
  EXPECT_EQ(g.m->m_Qiang.m_nTuQi, 0);
  // The slab is still chosen, so the levelling must hold under standard 0 as well.
  g.m->m_nBiaoZhun = 0, g.m->m_Qiang.m_fJiDiQingXie = 0.2f;
  g.geometry.ReSetCellData();
  EXPECT_FLOAT_EQ(g.m->m_Qiang.m_fJiDiQingXie, 0);
}

}  // namespace

SUITE_GUI_TEST_MAIN()
