// The slope, thrust, physical, material, plate and water-line grids on a page
// of their own: what each edit stores and which notices it sends the page, in
// order, and what the derived columns of a segment show.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "dialogs/HuaPoTables.h"
#include "dialogs/JiSuanCanShuDlg.h"
#include "codebook/gui/guifantable.h"
#include "codebook/material.h"
#include "dialogs/KhzTables.h"
#include "drawkit3d/globals.h"
#include "suite/box_recorder.h"
#include "suite/gui_test.h"
#include "suite/window_test.h"

namespace {

std::string S(const CString& s) { return s.GetString(); }

constexpr UINT kRefresh = pinwall_tables::kTableUpdate, kSketch = pinwall_tables::kSketchUpdate;
using Notice = std::pair<UINT, WPARAM>;
using Notices = std::vector<Notice>;

// A page that keeps the notices its grids send, in order.
class NoticePage : public CWnd {
 public:
  Notices got;
  LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override {
    if (message == kRefresh || message == kSketch) {
      got.push_back({message, message == kSketch ? 0 : wp});
      return 0;
    }
    return CWnd::WindowProc(message, wp, lp);
  }
};

class GridNotices : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(page.Create(nullptr, "页", WS_VISIBLE, CRect(0, 0, 700, 600), nullptr, 0)); }
  // Puts the grid on the page over the model.
  template <class G, class M>
  void Place(G& grid, M& model) {
    grid.m_pData = &model;
    ASSERT_TRUE(grid.Create(CRect(10, 10, 650, 400), &page, id++));
  }
  // The notices of one edit.
  Notices Edit(CTableWnd& grid, int hang, int lie, const char* typed) {
    page.got.clear();
    grid.DealChangeData(hang, lie, typed);
    return page.got;
  }
  NoticePage page;
  UINT id = 1000;
};

TEST_F(GridNotices, EachGridTellsItsPageWhatItsEditChanged) {
  CKHZ_ZhuangBan plate;
  plate.m_nJieMian = 0, plate.m_nJunYun = 1;  // a round pile: the uniform layout is a row
  CKHZ_PinwallZhuang pile;
  CKHZ_ZhongLi gravity;
  CPoXianShuiWeiTableWnd slope;
  CPoMianXianDuanTableWnd segments;
  CShengYuXiaHuaLiTableWnd plateThrust;
  CZhuangTuiLiTableWnd pileThrust;
  CTianTuDiJiTableWnd physical;
  CWuGongQiTiTableWnd masonry;
  CZhuangBanPeiJinTableWnd bars;
  CBanLeiXingTableWnd plates;
  CQianRuTuCengTableWnd layers;
  CZhongLiQiangShenTableWnd body;
  CZhuangShenTableWnd pileBody;
  Place(body, gravity);
  Place(pileBody, pile);
  Place(slope, gravity);
  Place(segments, gravity);
  Place(plateThrust, plate);
  Place(pileThrust, pile);
  Place(physical, gravity);
  Place(masonry, gravity);
  Place(bars, plate);
  Place(plates, plate);
  Place(layers, plate);
  const int count = 1;
  const Notices rows = {{kRefresh, khz_tables::kRowsChanged}, {kSketch, 0}}, sketch = {{kSketch, 0}}, none = {};
  struct Case {
    const char* what;
    CTableWnd* grid;
    int hang, lie;
    CString typed;
    Notices notices;
  } cases[] = {
      {"the wall's toe steps", &body, body.RowOf("是否采用扩展墙趾台阶"), 2, "是", sketch},
      {"the wall's shear key", &body, body.RowOf("是否采用防滑凸榫"), 2, "是", sketch},
      {"the pile's section", &pileBody, pileBody.RowOf("截面形状"), 2, "圆桩", sketch},
      {"a new segment count", &slope, count, 2, "7", rows},
      {"the same count again", &slope, count, 2, "7", sketch},
      {"the wall top", &slope, 5, 2, "3", sketch},
      {"a segment", &segments, 1, CPoMianXianDuanTableWnd::kDx, "2", sketch},
      {"the wall's thrust type", &plateThrust, 1, 2, "梯形", sketch},
      {"the pile's thrust type", &pileThrust, pileThrust.RowOf("推力分布类型"), 2, "梯形", none},
      {"the pile's passive cover", &pileThrust, pileThrust.RowOf("是否考虑桩前覆土被动土压力"), 2, "1", none},
      {"the pile's thrust", &pileThrust, pileThrust.RowOf("桩后剩余下滑力水平分力(kN/m)"), 2, "120", none},
      {"the site", &physical, physical.RowOf("场地环境"), 2, "浸水地区", {{kRefresh, 0}}},
      {"the fill's friction", &physical, physical.RowOf("墙后填土内摩擦角(度)"), 2, "30", {{kRefresh, 0}}},
      {"the masonry's weight", &masonry, 1, 2, "22", none},
      {"a bar cover", &bars, bars.RowOf("桩纵筋合力点到外皮距离(mm)"), 2, "60", {{kSketch, 0}, {kRefresh, 0}}},
      {"the uniform layout", &bars, bars.RowOf("桩均匀配筋"), 2, "0", {{kSketch, 0}, {kRefresh, 0}}},
      {"a plate's thickness", &plates, 1, 2, "0.4", rows},
      {"a layer's thickness", &layers, 1, 2, "2", sketch},
  };
  CAnQuanXiShuTableWnd safety;
  CFenXiangXiShuTableWnd load;
  CKHZ_Option option;
  for (COptionTableWnd* t : std::initializer_list<COptionTableWnd*>{&safety, &load}) {
    t->m_pOption = &option;
    ASSERT_TRUE(t->Create(CRect(10, 10, 650, 400), &page, id++));
  }
  EXPECT_EQ(Edit(safety, 1, 2, "1.4"), sketch) << "a safety factor";
  EXPECT_EQ(Edit(load, 4, 2, "1.1"), sketch) << "a load factor";
  EXPECT_FLOAT_EQ(option.m_fValue[0], 1.4f);
  EXPECT_FLOAT_EQ(option.m_fValue[21], 1.1f);
  for (const Case& c : cases) {
    ASSERT_GT(c.hang, 0) << c.what;
    EXPECT_EQ(Edit(*c.grid, c.hang, c.lie, c.typed), c.notices) << c.what;
  }
  EXPECT_EQ(gravity.m_nPoXianNum, 7);
  EXPECT_EQ(pile.m_nTuiLiFenBu, 2);
  EXPECT_EQ(pile.m_nJieMian, 0) << "the pile took the round section";
  EXPECT_EQ(gravity.m_nTaiJie, 1);
  EXPECT_EQ(S(pileThrust.Text(pileThrust.RowOf("梯形荷载q1/q2(0-2.0)"), 2)).find("---"), std::string::npos)
      << "the pile grid builds its own cells again: the ratio takes input with the trapezoid";
  EXPECT_EQ(S(plateThrust.GetHangLieString(3, 2)), "0.500") << "the ratio row follows the trapezoid";
}

// Counts and projections typed out of range are brought into it, as the engineer typed them otherwise.
TEST_F(GridNotices, PlateCountsAreWholeAndWaterLineValuesComeIntoRange) {
  CKHZ_ZhuangBan plate;
  CBanLeiXingTableWnd plates;
  Place(plates, plate);
  for (const auto& [typed, stored] : {std::pair{"3.7", 3}, std::pair{"12", 12}}) {
    Edit(plates, 1, 4, typed);
    plates.UpdateTable();  // as the page does on the grid's request
    EXPECT_EQ(plate.m_nBanShu[0], stored) << typed;
    EXPECT_EQ(S(plates.GetHangLieString(1, 4)), std::to_string(stored)) << typed;
  }
  Edit(plates, 1, 2, "12");
  EXPECT_FLOAT_EQ(plate.m_fBanHou[0], 12.0f) << "a plate's thickness is the engineer's";

  CHuaPo slide;
  CShuiMianXianCanShuTableWnd header;
  CShuiMianXianTableWnd water;
  header.m_pData = water.m_pData = &slide;
  ASSERT_TRUE(header.Create(CRect(10, 10, 650, 100), &page, id++));
  ASSERT_TRUE(water.Create(CRect(10, 110, 650, 400), &page, id++));
  EXPECT_EQ(S(header.GetHangLieString(1, 1)), "水面线段数");
  const Notices rows = {{kRefresh, 1}, {kSketch, 0}}, sketch = {{kSketch, 0}};
  struct Case {
    const char* typed;
    int stored;
    Notices notices;
  } counts[] = {{"0", 1, rows}, {"101", 100, rows}, {"100", 100, sketch}, {"4", 4, rows}};
  for (const Case& c : counts) {
    EXPECT_EQ(Edit(header, 1, 2, c.typed), c.notices) << c.typed;
    EXPECT_EQ(slide.m_nShuiMianNum, c.stored) << c.typed;
    water.UpdateTable();
    EXPECT_EQ(water.GetHangNum(), c.stored) << c.typed;
  }
  EXPECT_EQ(S(TablePlainCaption(water.GetHangLieString(0, 4))), "折线长(m)");
  EXPECT_EQ(Edit(water, 2, CShuiMianXianTableWnd::kDx, "-3"), sketch);
  EXPECT_EQ(slide.m_ShuiMian[1].m_fDx, 0.0f) << "a projection typed backwards is taken as none";
}

// The slip and ground headers re-list their segments only for a changed count; a ground start
// lowered under the water's start takes the water's start down with it and has the water re-listed.
TEST_F(GridNotices, LandslideHeadersRelistOnlyAChangedCountAndTheGroundTakesTheWaterDown) {
  CHuaPo slide;
  CHuaMianXianCanShuTableWnd slip;
  CPoMianXianCanShuTableWnd ground;
  Place(slip, slide);
  Place(ground, slide);
  const Notices rows = {{kRefresh, 1}, {kSketch, 0}}, sketch = {{kSketch, 0}};
  const struct {
    CTableWnd* head;
    int* count;
    const char* typed;
    int stored;
    Notices notices;
  } cases[] = {{&slip, &slide.m_nHuaMianNum, "0", 1, rows},      {&slip, &slide.m_nHuaMianNum, "101", 100, rows},
               {&slip, &slide.m_nHuaMianNum, "100", 100, sketch}, {&ground, &slide.m_nPoMianNum, "-3", 1, rows},
               {&ground, &slide.m_nPoMianNum, "1", 1, sketch}};
  for (const auto& c : cases) {
    EXPECT_EQ(Edit(*c.head, 1, 2, c.typed), c.notices) << c.typed;
    EXPECT_EQ(*c.count, c.stored) << c.typed;
  }
  slide.m_fPoMianY0 = slide.m_fShuiMianY0 = 2.0f;
  EXPECT_EQ(Edit(ground, 2, 2, "1.5"), (Notices{{kRefresh, 3}, {kSketch, 0}}));
  EXPECT_FLOAT_EQ(slide.m_fShuiMianY0, 1.5f);
  EXPECT_EQ(Edit(ground, 2, 2, "1.8"), sketch) << "a raised ground leaves the water where it stands";
  EXPECT_FLOAT_EQ(slide.m_fShuiMianY0, 1.5f);
}

// What is typed into a row grid through its window: a text that is no number and
// a value no structure can have are refused with a box naming the field, and the
// cell keeps its value; where a row keeps a least value itself, the value is taken.
TEST_F(GridNotices, TypedValuesNoStructureCanHaveAreRefusedNamingTheField) {
  CKHZ_ZhuangBan plate;
  plate.m_nBanNum = 2, plate.m_nTuCengNum = 2, plate.m_nFangFa = 0;
  plate.m_fBanHou[0] = 0.3f, plate.m_fBanKuan[0] = 0.5f, plate.m_nBanShu[0] = 4;
  plate.m_fTuCengHou[0] = 2, plate.m_fTuCengGama[0] = 19, plate.m_fM[0] = 20;
  CKHZ_ZhongLi gravity;
  CHuaPo slide;
  CBanLeiXingTableWnd plates;
  CQianRuTuCengTableWnd layers;
  CWuGongQiTiTableWnd masonry;
  CShengYuXiaHuaLiTableWnd thrust;
  CPoXianShuiWeiTableWnd slope;
  CShuiMianXianCanShuTableWnd header;
  CShuiMianXianTableWnd water;
  Place(plates, plate);
  Place(layers, plate);
  Place(masonry, gravity);
  Place(thrust, gravity);
  Place(slope, gravity);
  Place(header, slide);
  Place(water, slide);
  CTableWnd* const grids[] = {&plates, &layers, &masonry, &thrust, &slope, &header, &water};
  suite_test::ShowForInput(page.m_hWnd);
  const char* const kept = nullptr;
  struct Case {
    CTableWnd* grid;
    int hang, lie;
    const char* typed;
    const char* told;   // what the box says of the field (nullptr: no box)
    const char* shown;  // the cell afterwards
  } cases[] = {
      {&plates, 1, 2, "0", "板厚(m)」”须大于 0，输入的 0 未被采用", "0.300"},
      {&plates, 1, 3, "-0.5", "板宽(m)」”须大于 0，输入的 -0.5 未被采用", "0.500"},
      {&plates, 1, 4, "-2", "板块数」”不能小于 0，输入的 -2 未被采用", "4"},
      {&plates, 1, 4, "x3", "板块数」”须填整数，输入的“x3”不是数", "4"},
      {&plates, 1, 4, "3.7", kept, "3"},
      {&layers, 1, 2, "0", "土层厚(m)」”须大于 0", "2.000"},
      {&layers, 1, 3, "-18", "重度(kN/m3)」”须大于 0", "19.00"},
      {&layers, 1, 4, "-1", "M(MN/m4)」”不能小于 0", "20.000"},
      {&layers, 1, 4, "0", kept, "0.000"},
      {&layers, 1, 2, "1e40", "土层厚(m)」”的输入值 1e40 超出数值范围", "2.000"},
      {&masonry, 1, 2, "0", "“圬工砌体容重(kN/m3)”须大于 0", nullptr},
      {&masonry, 6, 2, "0", kept, "0.000"},
      {&masonry, 7, 2, "0", "“地基土摩擦系数”须大于 0", nullptr},
      {&thrust, 1, 2, "-5", "“剩余下滑力(kN/m)”不能小于 0", nullptr},
      {&thrust, 2, 2, "-10", kept, "-10.000"},
      {&slope, 1, 2, "abc", "“坡面线段数”须填整数，输入的“abc”不是数", nullptr},
      {&slope, 5, 2, "1x", "“墙顶标高(m)”须填数值，输入的“1x”不是数", nullptr},
      {&header, 1, 2, "-3", kept, "1"},
      {&water, 1, CShuiMianXianTableWnd::kDx, "-3", kept, "0.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " at " + std::to_string(c.hang) + "," + std::to_string(c.lie));
    for (CTableWnd* g : grids) g->ShowWindow(g == c.grid ? SW_SHOW : SW_HIDE);
    c.grid->UpdateTable();
    const std::string before = S(c.grid->GetHangLieString(c.hang, c.lie));
    const CRect rc = c.grid->GetHangLieRect(c.hang, c.lie);
    suite_test::BoxRecorder boxes;
    suite_test::ClickThroughWindow(c.grid->m_hWnd, QPoint(rc.CenterPoint().x, rc.CenterPoint().y));
    ASSERT_TRUE(c.grid->IsEditing()) << "the click opened the cell's editor";
    suite_test::TypeThroughWindow(page.m_hWnd->windowHandle(), c.typed);
    if (c.told) {
      ASSERT_EQ(boxes.texts.size(), 1u);
      EXPECT_NE(boxes.texts[0].find(c.told), std::string::npos) << boxes.texts[0];
      EXPECT_NE(boxes.texts[0].find("原值保留"), std::string::npos) << boxes.texts[0];
    } else {
      EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
    }
    EXPECT_EQ(S(c.grid->GetHangLieString(c.hang, c.lie)), c.shown ? c.shown : before);
  }
  EXPECT_EQ(plate.m_nBanShu[0], 3);
  EXPECT_FLOAT_EQ(gravity.m_fGama, CKHZ_ZhongLi().m_fGama) << "a refused weight leaves the model's";

  // A program that hands the grid letters gets the same refusal: no row reads them as 0.
  suite_test::BoxRecorder boxes;
  for (CTableWnd* g : grids) g->ShowWindow(g == &layers ? SW_SHOW : SW_HIDE);
  EXPECT_EQ(Edit(layers, 1, 2, "abc"), Notices{});
  EXPECT_FLOAT_EQ(plate.m_fTuCengHou[0], 2.0f);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_NE(boxes.texts[0].find("须填数值，输入的“abc”不是数"), std::string::npos) << boxes.texts[0];
}

// The piles keep the walls' foundation rows below the rows they show: brought
// into their lists, never shown, and no hold on the calculation.
TEST_F(GridNotices, PilesKeepTheFoundationRowsUnshown) {
  CKHZ_PinwallZhuang pile;
  CKHZ_ZhuangBan plate;
  CKHZ_ZhongLi gravity;
  struct Case {
    CDTQ_Base* item;
    int shown;
  } cases[] = {{&pile, 8}, {&plate, 6}, {&gravity, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    c.item->m_nDiJiTuLeiXing = 7;
    c.item->m_fDiJi_Gama = 0;  // below the row's least
    CTianTuDiJiTableWnd physical;
    Place(physical, *c.item);
    const int row = physical.RowOf("地基土类型");
    ASSERT_GT(row, 0) << "the row is declared";
    EXPECT_EQ(c.item->m_nDiJiTuLeiXing, 2) << "its index is brought into its list";
    if (c.shown > 0) {
      EXPECT_EQ(physical.GetHangNum(), c.shown);
      EXPECT_GT(row, c.shown);
      EXPECT_TRUE(S(physical.ValueBeyondLimits()).empty()) << S(physical.ValueBeyondLimits());
    } else {
      EXPECT_GE(physical.GetHangNum(), row);
      EXPECT_NE(S(physical.ValueBeyondLimits()).find("地基土容重"), std::string::npos);
    }
    physical.DestroyWindow();
  }
}

// Length and direction as the drawing library measures them: a descending segment points below the level.
TEST_F(GridNotices, SegmentLengthAndDirectionFollowTheProjections) {
  CKHZ_ZhongLi gravity;
  CPoMianXianDuanTableWnd slope;
  Place(slope, gravity);
  CHuaPo slide;
  CShuiMianXianTableWnd water;
  water.m_pData = &slide;
  ASSERT_TRUE(water.Create(CRect(10, 110, 650, 400), &page, id++));
  struct Case {
    const char *dx, *dy, *length, *angle;
  } cases[] = {{"4", "3", "5.000", "36.87"}, {"4", "-3", "5.000", "323.13"}, {"0", "2", "2.000", "90.00"}};
  for (const Case& c : cases) {
    Edit(slope, 1, CPoMianXianDuanTableWnd::kDx, c.dx);
    Edit(slope, 1, CPoMianXianDuanTableWnd::kDy, c.dy);
    EXPECT_EQ(S(slope.GetHangLieString(1, CPoMianXianDuanTableWnd::kLength)), c.length) << c.dx << "," << c.dy;
    EXPECT_EQ(S(slope.GetHangLieString(1, CPoMianXianDuanTableWnd::kAngle)), c.angle) << c.dx << "," << c.dy;
    Edit(water, 1, CShuiMianXianTableWnd::kDx, c.dx);
    Edit(water, 1, CShuiMianXianTableWnd::kDy, c.dy);
    EXPECT_EQ(S(water.GetHangLieString(1, CShuiMianXianTableWnd::kAngle)), c.angle) << c.dx << "," << c.dy;
  }
}

// The grade cells offer what the design code in force lists, the highest grades included, and store the grade's number.
TEST_F(GridNotices, BarGridsOfferTheGradesOfTheDesignCode) {
  static_assert(std::is_base_of_v<CGuiFanEasyTableWnd, CZhuangPeiJinTableWnd> &&
                    std::is_base_of_v<CGuiFanEasyTableWnd, CZhuangBanPeiJinTableWnd>,
                "the bar grids are design-code grids");
  const std::vector<int> concretes = CGuiFanEasyTableWnd::ConcreteGrades(G_guifan);
  const std::vector<int> bars = CGuiFanEasyTableWnd::BarGrades(G_guifan);
  ASSERT_FALSE(concretes.empty());
  ASSERT_FALSE(bars.empty());
  CKHZ_PinwallZhuang pile;
  CKHZ_ZhuangBan plate;
  CZhuangPeiJinTableWnd pileBars;
  CZhuangBanPeiJinTableWnd plateBars;
  Place(pileBars, pile);
  Place(plateBars, plate);
  const CString top = "C" + CString(std::to_string(concretes.back()).c_str());
  const CString lastBar = GF_GetGangJinSign(G_guifan, bars.back(), 0);
  using Row = std::tuple<CZhuangPeiJinTableWnd*, int*, int*>;
  for (auto [grid, concrete, bar] : {Row{&pileBars, &pile.m_nZhuangHNT, &pile.m_nZhuangZongJin},
                                     Row{&plateBars, &plate.m_nBanHNT, &plate.m_nBanZongJin}}) {
    const bool plateRows = grid == &plateBars;
    Edit(*grid, grid->RowOf(plateRows ? "板混凝土强度等级" : "桩混凝土强度等级"), 2, top);
    EXPECT_EQ(*concrete, concretes.back()) << plateRows;
    Edit(*grid, grid->RowOf(plateRows ? "板纵筋级别" : "桩纵筋级别"), 2, lastBar);
    EXPECT_EQ(*bar, bars.back()) << plateRows;
  }
}

// The lists a row is chosen from are the grid's own drop-downs, filled by the item type and the standard.
TEST_F(GridNotices, ListRowsOfferTheirItemsThroughTheGridsDropDowns) {
  auto items = [](CComboBox* c) {
    std::vector<std::string> out;
    for (int i = 0; c && i < c->GetCount(); ++i) out.push_back(S(c->GetLBText(i)));
    return out;
  };
  CKHZ_ZhuangBan plate;
  CKHZ_ZhongLi gravity;
  CShengYuXiaHuaLiTableWnd plateThrust, wallThrust;
  Place(plateThrust, plate);
  Place(wallThrust, gravity);
  EXPECT_EQ(items(plateThrust.GetComboPtr(1, 2)), (std::vector<std::string>{"矩形", "三角形", "梯形"}));
  EXPECT_FALSE(wallThrust.UseCombo(1, 2)) << "a masonry wall's thrust has no type";
  plate.m_nTuiLiFenBu = 7;
  EXPECT_EQ(S(plateThrust.GetHangLieString(1, 2)), "梯形");
  EXPECT_EQ(plate.m_nTuiLiFenBu, 2) << "a stored type beyond the list is brought into it";

  CKHZ_YuYingLi railway, highway;
  railway.m_nBiaoZhun = BZ_TIELU;
  highway.m_nBiaoZhun = BZ_GONGLU;
  highway.m_nShiLiao_GL = 4;
  CWuGongQiTiTableWnd r, h;
  Place(r, railway);
  Place(h, highway);
  EXPECT_EQ(items(r.GetComboPtr(3, 2)), (std::vector<std::string>{"75", "100", "150", "200"}));
  EXPECT_EQ(r.GetComboPtr(4, 2), nullptr);
  EXPECT_EQ(items(h.GetComboPtr(4, 2)), (std::vector<std::string>{"50", "40", "30", "25"}));
  EXPECT_EQ(S(h.GetHangLieString(4, 2)), "25");
  EXPECT_EQ(highway.m_nShiLiao_GL, 3);
  Edit(h, 3, 2, "2.5");
  EXPECT_EQ(highway.m_nShaJiang_GL, 3);
  Edit(h, 3, 2, "3");
  EXPECT_EQ(highway.m_nShaJiang_GL, 3) << "a text none of the list's keeps the stored grade";
}

// The gravity wall's masonry hint reads as its own program words it.
// The masonry walls' bodies: sixteen rows whose switches open or close the rows they rule,
// an old file's switch shown and stored as yes, a text that is neither leaving the switch,
// and stored sizes kept while their rows are closed.
TEST_F(GridNotices, WallBodySwitchesRuleTheirRowsAndKeepWhatTheyHide) {
  CKHZ_ZhongLi gravity;
  CKHZ_YuYingLi anchored;
  CZhongLiQiangShenTableWnd g;
  CYuYingLiQiangShenTableWnd a;
  gravity.m_nTaiJie = 5;  // as an old file may hold it
  gravity.m_fB1 = 0.4f;
  anchored.m_fMaoGanJianJu = 2.5f;
  Place(g, gravity);
  Place(a, anchored);
  EXPECT_EQ(g.GetHangNum(), 16);
  EXPECT_EQ(a.GetHangNum(), 16);
  const int steps = g.RowOf("是否采用扩展墙趾台阶"), b1 = g.RowOf("墙趾台阶b1(m)"), slope = g.RowOf("墙趾台阶面坡坡度(1:m)");
  EXPECT_EQ(S(g.Text(steps, 2)), "是");
  EXPECT_EQ(gravity.m_nTaiJie, 1);
  EXPECT_TRUE(g.UseCombo(steps, 2));
  EXPECT_EQ(Edit(g, steps, 2, "否"), (Notices{{kSketch, 0}}));
  EXPECT_EQ(S(g.Text(b1, 2)), "---");
  EXPECT_EQ(g.CanEdit(b1, 2), 0);
  EXPECT_EQ(Edit(g, b1, 2, "1"), Notices{}) << "a closed row takes nothing";
  Edit(g, steps, 2, "是");
  EXPECT_EQ(Edit(g, steps, 2, "也许"), (Notices{{kSketch, 0}}));
  EXPECT_EQ(gravity.m_nTaiJie, 1) << "a text that is neither leaves the switch";
  EXPECT_EQ(S(g.Text(b1, 2)), "0.400") << "the size kept while the row was closed";
  gravity.m_nTaiJieTongPo = 1;
  EXPECT_EQ(S(g.Text(slope, 2)), "---") << "the step face takes the wall face's slope";
  // A foundation leaves no room for a shear key: an old file's key is dropped with its sizes' rows.
  gravity.m_nTuSun = 1;
  gravity.m_nJiChuLeiXing = 1;
  EXPECT_EQ(S(g.Text(g.RowOf("防滑凸榫尺寸BT1(m)"), 2)), "---");
  EXPECT_EQ(gravity.m_nTuSun, 0);
  // The prestressed-anchor wall ends with its anchors, shown whatever its switches.
  EXPECT_EQ(S(a.Text(13, 1)), "锚杆间距(m)");
  EXPECT_EQ(S(a.Text(13, 2)), "2.500");
  EXPECT_EQ(S(a.Text(5, 2)), S(CStringFormat("%.3f", double(anchored.m_fDiPo)))) << "its base may always slope";
  EXPECT_EQ(S(a.Text(0, 1)), "参数名称");
}

TEST_F(GridNotices, MasonryWeightHintByWall) {
  CKHZ_ZhongLi gravity;
  CKHZ_YuYingLi anchored;
  CWuGongQiTiTableWnd g, a;
  Place(g, gravity);
  Place(a, anchored);
  for (int standard : {0, 3}) {
    gravity.m_nBiaoZhun = anchored.m_nBiaoZhun = standard;
    g.UpdateTable();
    a.UpdateTable();
    EXPECT_EQ(S(g.GetHangLieTiShi(1, 2)), ",一般取23kN/m3") << standard;
    EXPECT_EQ(S(a.GetHangLieTiShi(1, 2)), "一般取23kN/m3") << standard;
  }
}

}  // namespace

SUITE_GUI_TEST_MAIN()
