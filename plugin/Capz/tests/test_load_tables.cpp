// The seismic, reinforcement, custom-load and load-combination grids.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "capz/ZmTables.h"
#include "codebook/gui/guifantable.h"
#include "suite/gui_test.h"

namespace {

std::string S(const CString& s) { return s.GetString(); }

TEST(Seismic, ChoosingIntensityEightSetsItsAccelerationAsItsCoefficient) {
  auto m = std::make_unique<CCapdesignData>();
  m->m_nDiQu = 2;
  // The coefficient starts at a different value, so the 0.3 expected below must come from the
  // choice of intensity.
  m->m_DiZhen.m_fCz = 0.25f;
  CZmDiZhenTableWnd g;
  g.m_pData = m.get();
  g.ReSetCellData();
  g.DealChangeData(2, 2, "8");
  // The choice is counted from 1, with 0 for none, while m_nD is an index from 0. Intensity 8 is
  // therefore choice 3 and index 2, and its acceleration of 0.2 also goes into m_fKh[2].
  EXPECT_EQ(m->m_nLieDu, 3);
  EXPECT_EQ(m->m_DiZhen.m_nD, 2);
  EXPECT_FLOAT_EQ(m->m_DiZhen.m_fCz, 0.3f);
  EXPECT_FLOAT_EQ(m->m_DiZhen.m_fJSD, 0.2f);
  EXPECT_FLOAT_EQ(m->m_DiZhen.m_fKh[2], 0.2f);
  EXPECT_EQ(S(g.Text(4, 1)), "水平地震系数Kh");
  EXPECT_EQ(S(g.Text(4, 2)), "0.200");
}

// Rows 4 to 6 show the values of the intensity chosen; with none chosen, those
// of the first intensity, whatever index the stored set still holds.
TEST(Seismic, TheCoefficientRowsShowTheIntensityChosen) {
  struct Case {
    int choice, storedIndex;
    const char *kh, *above, *below;
  };
  // The stored index disagrees with the choice in each case, so the rows reveal which of the two
  // they follow. Choice 3 reads index 2 and gives 0.030, 3.000 and 4.000; choice 0 reads index 0
  // although 2 is stored.
  for (const Case c : {Case{0, 2, "0.010", "1.000", "2.000"}, Case{3, 0, "0.030", "3.000", "4.000"},
                       Case{4, 1, "0.040", "4.000", "5.000"}}) {
    auto m = std::make_unique<CCapdesignData>();
    m->m_nDiQu = 2;
    m->m_nLieDu = c.choice;
    CDiZhenPara& d = m->m_DiZhen;
    d.m_nD = c.storedIndex;
    for (int i = 0; i < 4; ++i) d.m_fKh[i] = 0.01f * float(i + 1), d.m_fJiaoShang[i] = float(i + 1), d.m_fJiaoXia[i] = float(i + 2);
    CZmDiZhenTableWnd g;
    g.m_pData = m.get();
    g.ReSetCellData();
    EXPECT_EQ(S(g.Text(4, 2)), c.kh) << c.choice;
    EXPECT_EQ(S(g.Text(5, 2)), c.above) << c.choice;
    EXPECT_EQ(S(g.Text(6, 2)), c.below) << c.choice;
    EXPECT_EQ(d.m_nD, c.storedIndex) << "showing leaves the stored set as it is";
  }
}

// The grade the pile's bars are designed for is the design code's seismic grade: the
// row shows and takes it in the words of the suite's seismic-grade cell, and a grade
// typed there is stored as that cell stores it (0 none to 4).
TEST(Seismic, TheReinforcementGradeRowIsTheDesignCodesSeismicGradeCell) {
  const struct {
    int stored;
    const char* choose;
    // Each case moves to a grade other than the stored one, so an entry that is ignored cannot
    // pass.
    int chosen;
  } cases[] = {{0, "二级", 2}, {2, "非抗震", 0}, {4, "一级", 1}, {1, "四级", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    auto m = std::make_unique<CCapdesignData>();
    m->m_nDiQu = 2, m->m_nLieDu = 3, m->m_nKangZhenDengJi = c.stored;
    CZmDiZhenTableWnd g;
    g.m_pData = m.get();
    g.ReSetCellData();
    // A bare grid with the suite's own grade cell gives the expected text, so the wording need not
    // be repeated here. It works on the copy in same, which keeps the model out of it.
    CEasyTableWnd plain;
    plain.IniEasyTable(1, 0, nullptr, nullptr);
    int same = c.stored;
    CGuiFanEasyTableWnd::Add_KangZhen_DengJi(plain, 1, 1, &same);
    EXPECT_EQ(S(g.Text(3, 1)), "配筋计算");
    EXPECT_EQ(g.GetHangLieString(3, 2), plain.GetHangLieString(1, 1));
    EXPECT_EQ(S(g.GetHangLieTiShi(3, 2)), "此参数用于配筋计算。");
    g.DealChangeData(3, 2, c.choose);
    EXPECT_EQ(m->m_nKangZhenDengJi, c.chosen);
  }
}

struct SeismicCase {
  int area, intensity, standard;
  bool rowsOn;  // rows from the third on take input
  const char* row4;
  const char* hintOf8;  // part of the hint of row 8, or ""
};
// The first two cases each lack one condition, the seismic area or the intensity. The other two
// meet both and differ in the standard: only 2 renames row 4 to the horizontal Ah.
const SeismicCase kSeismicCases[] = {
    {0, 3, 0, false, "水平地震系数Kh", ""},
    {2, 0, 0, false, "水平地震系数Kh", ""},
    {3, 2, 2, true, "水平向Ah(g)", ""},
    {2, 2, 1, true, "水平地震系数Kh", "坚硬岩石地基"},
};
class SeismicRows : public ::testing::TestWithParam<SeismicCase> {};

TEST_P(SeismicRows, OnlyASeismicAreaWithAnIntensityTakesTheParameters) {
  const SeismicCase c = GetParam();
  auto m = std::make_unique<CCapdesignData>();
  m->m_nDiQu = c.area;
  m->m_nLieDu = c.intensity;
  m->m_nBiaoZhun = c.standard;
  CZmDiZhenTableWnd g;
  g.m_pData = m.get();
  g.ReSetCellData();
  EXPECT_EQ(g.GetCell(1, 2)->GetState(), ETCELL_STATE_NORMAL);
  // The intensity opens with the area alone, since it must be chosen before the rows below can
  // open. Those need both.
  EXPECT_EQ(g.GetCell(2, 2)->GetState(), c.area >= 2 ? ETCELL_STATE_NORMAL : ETCELL_STATE_DISABLE);
  for (int row = 3; row <= g.GetHangNum(); ++row)
    EXPECT_EQ(g.GetCell(row, 2)->GetState(), c.rowsOn ? ETCELL_STATE_NORMAL : ETCELL_STATE_DISABLE) << row;
  EXPECT_EQ(S(g.Text(4, 1)), c.row4);
  if (*c.hintOf8) {
    EXPECT_NE(S(g.GetHangLieTiShi(8, 2)).find(c.hintOf8), std::string::npos);
  }
  // The hint is read from row 8, and the loop above covers only rows that exist, so the grid must
  // reach at least that far.
  EXPECT_GE(g.GetHangNum(), 8);
}
INSTANTIATE_TEST_SUITE_P(Cases, SeismicRows, ::testing::ValuesIn(kSeismicCases));

// The second load has form 1, a moment, and the first keeps the default, a force. Column 4 takes P
// and column 5 takes M, so the open cell changes sides between the two rows.
TEST(PileTopLoads, AMomentTakesMAndNotP) {
  auto m = std::make_unique<CCapdesignData>();
  m->m_Zhuang.m_nFuJiaLiNum = 2;
  m->m_Zhuang.m_FuJiaLi[1].m_nXingShi = 1;
  CZmZhuangDingHeZaiTableWnd g;
  g.m_pData = m.get();
  g.ReSetCellData();
  ASSERT_EQ(g.GetHangNum(), 2);
  EXPECT_EQ(g.GetCell(1, 4)->GetState(), ETCELL_STATE_NORMAL);
  EXPECT_EQ(g.GetCell(1, 5)->GetState(), ETCELL_STATE_DISABLE);
  EXPECT_EQ(g.GetCell(2, 4)->GetState(), ETCELL_STATE_DISABLE);
  EXPECT_EQ(g.GetCell(2, 5)->GetState(), ETCELL_STATE_NORMAL);
}

TEST(WallLoads, TheSupportTypeChoosesTheListAndAMomentHasNoAngle) {
  auto m = std::make_unique<CCapdesignData>();
  m->m_Qiang.m_nFuJiaLiNum = 1;
  // The wall has one load and the plates two, so the number of rows tells which list is shown.
  // Only the first plate load is a moment, which puts "---" in the angle column.
  m->m_Ban.m_nFuJiaLiNum = 2;
  m->m_Ban.m_FuJiaLi[0].m_nXingShi = 1;
  CZmQiangHeZaiShuTableWnd count;
  CZmQiangHeZaiTableWnd loads;
  count.m_pData = loads.m_pData = m.get();
  for (int plates : {0, 1}) {
    m->m_nZhiHuType = plates;
    count.ReSetCellData();
    loads.ReSetCellData();
    EXPECT_EQ(S(count.Text(1, 1)), plates ? "板上自定义荷载数" : "墙上自定义荷载数");
    EXPECT_EQ(loads.GetHangNum(), plates ? 2 : 1);
    EXPECT_EQ(S(loads.Text(1, 7)) == "---", plates == 1);
  }
}

// Rows of the combinations: which load kinds each case shows and their names.
struct CombinationCase {
  int table, zuhe, gongkuang, cover;
  std::vector<int> hiddenKinds;
  const char* word;
};
// In the pile table, condition 0 hides kinds 4 and 6, and condition 1 hides 5 and 7. Cover model 0
// hides kind 7 as well. The wall table is set up with condition -1.
const CombinationCase kCombinationCases[] = {
    {0, 0, 0, 1, {4, 6}, "桩"},
    {0, 0, 1, 1, {5, 7}, "桩"},
    {0, 0, 0, 0, {4, 6, 7}, "桩"},
    {1, 1, -1, 0, {6, 7}, "墙"},
};
class Combinations : public ::testing::TestWithParam<CombinationCase> {};

TEST_P(Combinations, TheCaseAndTheCoverModelHideTheirLoads) {
  const CombinationCase c = GetParam();
  auto m = std::make_unique<CCapdesignData>();
  m->m_nFuTuModel = c.cover;
  CZmHeZaiZuHeTableWnd g;
  g.m_pData = m.get();
  g.m_nTable = c.table;
  g.m_nZuHe = c.zuhe;
  g.m_nGongKuang = c.gongkuang;
  g.ReSetCellData();
  const int table = c.table == 0 ? CZM_HeZaiZuHe::kZhuang : CZM_HeZaiZuHe::kQiang;
  // The expected number of rows is worked out from the stored entries, starting at index 1. An
  // entry counts if it is valid, is not a water load and is not of a hidden kind.
  int expected = 0;
  for (int k = 1; k < pilex::kHeZaiKinds; ++k) {
    const CLoadOne& e = m->m_HeZaiZuHe.m_Load[table][c.zuhe][k];
    // The default model lies in a dry area: no water entries, whatever it stores.
    const bool water = k == 9 || (k == 10 && table == CZM_HeZaiZuHe::kQiang);
    bool hidden = water || !e.m_bYouXiao;
    for (int kind : c.hiddenKinds) hidden = hidden || e.m_nKind == kind;
    if (!hidden) ++expected;
  }
  EXPECT_EQ(g.GetHangNum(), expected);
  bool named = false;
  for (int row = 1; row <= g.GetHangNum(); ++row) {
    const std::string name = S(g.Text(row, 2));
    // The names must speak of the pile or the wall, so the general word for a structure may not be
    // left in a row.
    EXPECT_EQ(name.find("结构"), std::string::npos) << name;
    named = named || name.find(c.word) != std::string::npos;
    // In combination 1, a name that mentions the back side must refer to the earthquake load
    // there.
    if (c.zuhe == 1 && name.find("后") != std::string::npos) {
      EXPECT_NE(name.find("后地震"), std::string::npos) << name;
    }
  }
  // At least one row has to carry the word for its table; an empty grid would fail here.
  EXPECT_TRUE(named) << c.word;
}
INSTANTIATE_TEST_SUITE_P(Cases, Combinations, ::testing::ValuesIn(kCombinationCases));

}  // namespace

SUITE_GUI_TEST_MAIN()
