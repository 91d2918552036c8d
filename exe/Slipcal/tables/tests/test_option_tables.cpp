// The options grid and the calculation-parameter grid: rows that follow the
// options, values repaired so that ranges keep their order.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "slopemodel/SlipcalDengHou.h"
#include "slopemodel/SlipcalFuZa.h"
#include "tables/SlopeOptionTables.h"

namespace {

std::string Text(CEasyTableWnd& t, int hang, int lie) { return std::string(t.GetHangLieString(hang, lie)); }

// The row whose label is text, or 0.
int RowOf(CEasyTableWnd& t, const char* text) {
  for (int r = 1; r <= t.GetHangNum(); ++r)
    if (Text(t, r, 1) == text) return r;
  return 0;
}

class OptionTables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "slipcal_options";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) static QApplication app(argc, argv);
  }
};

TEST_F(OptionTables, AnchorDesignTurnsAPolylineStraightAndOffersTwoShapes) {
  CSlipcalData_FuZa d;
  d.m_nMuBiao = 2;
  d.m_nHuaMian = 2;
  CTabDiZhen up;
  up.m_pData = &d;
  up.ReSetCellData();
  EXPECT_EQ(d.m_nHuaMian, 1);
  EXPECT_NE(RowOf(up, "└ 安全系数K。"), 0);
  CTabJiSuanCanShu low;
  low.m_pData = &d;
  low.ReSetCellData();
  EXPECT_EQ(low.CurrentForm(), CTabJiSuanCanShu::kStraight);
  EXPECT_EQ(Text(low, 1, 1), "直线稳定计算目标");

  CSlipcalData_DengHou u;
  CTabDiZhen uu;
  uu.m_pData = &u;
  uu.ReSetCellData();
  EXPECT_EQ(RowOf(uu, "└ 安全系数K。"), 0);
  uu.DealChangeData(RowOf(uu, "计算目标"), 2, "锚杆(索)设计");
  EXPECT_EQ(u.m_nMuBiao, 0);  // two purposes only for uniform layers
}

TEST_F(OptionTables, SeismicRowsFollowTheIntensityAndTheCode) {
  CSlipcalData_DengHou d;
  CTabDiZhen t;
  t.m_pData = &d;
  t.ReSetCellData();
  const int none = t.GetHangNum();
  EXPECT_EQ(RowOf(t, "├ 地震作用综合影响系数"), 0);
  d.m_nLieDu = 2;
  t.ReSetCellData();
  EXPECT_GT(t.GetHangNum(), none);
  EXPECT_NE(RowOf(t, "├水平向地震系数"), 0);
  EXPECT_EQ(Text(t, RowOf(t, "├水平向地震系数"), 2), "0.200");
  d.m_nGuiFan = 5;
  d.m_bShuXiangDiZhen = 1;
  t.ReSetCellData();
  EXPECT_NE(RowOf(t, "├ 综合水平地震系数αw"), 0);
  EXPECT_EQ(RowOf(t, "├水平向地震系数"), 0);
  EXPECT_EQ(RowOf(t, "└水平加速度系数分布"), 0);
  const int vertical = RowOf(t, "├考虑竖向地震力");
  EXPECT_EQ(t.GetCell(vertical, 2)->GetState(), 2);
  t.DealChangeData(RowOf(t, "采用规范"), 2, "通用方法");
  t.DealChangeData(RowOf(t, "采用规范"), 2, "建筑边坡工程技术规范(50330--2013)");
  EXPECT_EQ(d.m_bShuXiangDiZhen, 0);
}

// The Janbu method's interslice rule and its simplified solution are derived
// from the shape on every load and are not in the item file, so the arc form
// does not offer them: a choice would be gone after the item is opened again.
// Only with the display switch at 0 (a choice that then stands) do they come
// after the arc form's last row, in the three-point mode too, and never for
// the other methods.
TEST_F(OptionTables, JanbuInterSliceRowsOnlyWhereAChoiceStands) {
  for (int threePoint : {0, 1}) {
    SCOPED_TRACE(threePoint);
    CSlipcalData_DengHou d;
    d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = threePoint ? 5 : 2, d.m_nYuanHuFangFa = 1;
    CTabJiSuanCanShu t;
    t.m_pData = &d;
    t.ReSetCellData();
    ASSERT_EQ(d.IsSanDianYuanHu(), threePoint);
    const int rows = t.GetHangNum();
    EXPECT_EQ(rows, threePoint ? 7 : 24);
    EXPECT_EQ(RowOf(t, "├Janbu法条间力计算"), 0);
    d.m_nYuanHuFangFa = 2, d.m_nJanbuTiaoJianLi = 2, d.m_bJanbuJianHua = 0;
    ASSERT_EQ(d.m_nJanbuXianShi, -1);
    t.ReSetCellData();
    EXPECT_EQ(t.GetHangNum(), rows);
    EXPECT_EQ(RowOf(t, "├Janbu法条间力计算"), 0);
    EXPECT_EQ(RowOf(t, "└条间力按简化Janbu法求解"), 0);
    d.m_nJanbuXianShi = 0;
    t.ReSetCellData();
    EXPECT_EQ(t.GetHangNum(), rows + 2);
    const int rule = RowOf(t, "├Janbu法条间力计算");
    ASSERT_EQ(rule, rows + 1);
    EXPECT_EQ(Text(t, rule, 2), "王复来法");
    EXPECT_EQ(RowOf(t, "└条间力按简化Janbu法求解"), rows + 2);
    ASSERT_NE(t.GetCell(rule, 2), nullptr);
    EXPECT_FALSE(std::string(t.GetCell(rule, 2)->GetTiShi()).empty());
  }
}

// The second row re-derives the code's options whatever it holds there (the
// period, or the purpose where the code has no period); the general method
// has nothing to re-derive.
TEST_F(OptionTables, SecondRowReDerivesTheOptionsOfACode) {
  struct Case {
    int code;
    const char* label;  // of row 2
    const char* typed;
    int dumpSiteAfter;  // the derived flag left stale at 1 beforehand
  } cases[] = {
      {4, "计算目标", "剩余下滑力计算", 0},
      {2, "└ 计算工期", "施工期", 0},
      {0, "计算目标", "剩余下滑力计算", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    CSlipcalData_DengHou d;
    d.m_nGuiFan = c.code;
    CTabDiZhen t;
    t.m_pData = &d;
    t.ReSetCellData();
    ASSERT_EQ(Text(t, 2, 1), c.label);
    d.m_bPaiTuChang = 1;
    t.DealChangeData(2, 2, c.typed);
    EXPECT_EQ(d.m_bPaiTuChang, c.dumpSiteAfter);
  }
}

TEST_F(OptionTables, OlderEditionNamesItsCode) {
  CSlipcalData_DengHou d;
  d.m_nGuiFanBan[5] = 0;
  d.m_nGuiFan = 5;
  CTabDiZhen t;
  t.m_pData = &d;
  t.ReSetCellData();
  EXPECT_EQ(Text(t, 1, 2), "建筑边坡工程技术规范(50330--2002)");
  CSlipcalData_DengHou e;
  e.m_nGuiFan = 5;
  CTabDiZhen te;
  te.m_pData = &e;
  te.ReSetCellData();
  EXPECT_EQ(Text(te, 1, 2), "建筑边坡工程技术规范(50330--2013)");
}

TEST_F(OptionTables, RangesKeepTheirOrder) {
  CSlipcalData_DengHou d;
  d.m_nYuanHuMuBiao = 4;
  CTabJiSuanCanShu t;
  t.m_pData = &d;
  t.ReSetCellData();
  t.DealChangeData(17, 2, "5");  // entry end below its start 10
  EXPECT_FLOAT_EQ(d.m_fRuKouX1, 11.0f);
  d.m_nHuaMian = 1;
  t.ReSetCellData();
  t.DealChangeData(7, 2, "8");  // largest 8 against smallest 10
  EXPECT_FLOAT_EQ(d.m_fJiaoMax, 10.0f);
  t.DealChangeData(7, 2, "40");
  t.DealChangeData(6, 2, "50");  // smallest 50 against largest 40
  EXPECT_FLOAT_EQ(d.m_fJiaoMin, 40.0f);
  t.DealChangeData(3, 2, "90");  // beyond 85: refused (and "---" in target 0 anyway)
  EXPECT_FLOAT_EQ(d.m_fPoLieJiao, 30.0f);
}

TEST_F(OptionTables, ResidualAndPolylineFormsShowOnlyWhatApplies) {
  CSlipcalData_DengHou d;
  d.m_nMuBiao = 1;
  d.m_nShengYuMuBiao = 2;
  d.m_bGaiBianC = 1;
  CTabJiSuanCanShu t;
  t.m_pData = &d;
  t.ReSetCellData();
  EXPECT_TRUE(t.CanEdit(9, 2));
  EXPECT_EQ(Text(t, 10, 2), "---");

  CSlipcalData_DengHou p;
  p.m_nHuaMian = 2;
  p.m_nZheXianFangFa = 2;  // simplified Bishop
  CTabJiSuanCanShu tp;
  tp.m_pData = &p;
  tp.ReSetCellData();
  EXPECT_EQ(Text(tp, 2, 2), "简化Bishop法");
  EXPECT_EQ(Text(tp, 6, 2), "---");
  EXPECT_EQ(Text(tp, 8, 2), "---");
  tp.DealChangeData(2, 2, "摩根斯顿—普赖斯法");
  EXPECT_EQ(p.m_nZheXianFangFa, 0);
  tp.ReSetCellData();
  EXPECT_EQ(Text(tp, 6, 2), "f(x) = 1");
  tp.DealChangeData(6, 2, "f(x) = 半正弦曲线");
  EXPECT_EQ(p.m_DieDai.m_nTiaoJianLi, 2);
  EXPECT_EQ(tp.GetHangNum(), 21);
}

}  // namespace

// The parameter grid's tips, row by row in each form: the exact notes where
// the system words them, a tip wherever a row has one, "无定义" past the
// form's last row; the Janbu rows and the three-point pick keep their own.
TEST_F(OptionTables, ParameterRowsExplainThemselves) {
  struct Case {
    const char* what;
    int huaMian, muBiao, target;  // the shape, the purpose and the form's target
    int row;
    const char* exact;  // nullptr: any tip that is not empty
  };
  const Case cases[] = {
      {"arc: search advice", 0, 0, 0, 1, nullptr},
      {"arc: weight component against the sliding", 0, 0, 0, 3, nullptr},
      {"arc: search range", 0, 0, 1, 8, nullptr},
      {"arc: slice width", 0, 0, 1, 11, nullptr},
      {"arc: centre step", 0, 0, 1, 12, nullptr},
      {"arc: radius step", 0, 0, 1, 13, nullptr},
      {"arc: entry start", 0, 0, 4, 16, "注意：起点值不能大于终点值!\n"},
      {"arc: entry end", 0, 0, 4, 17, "注意：终点值不能小于起点值!\n"},
      {"arc: exit start", 0, 0, 4, 18, "注意：起点值不能大于终点值!\n"},
      {"arc: exit end", 0, 0, 4, 19, "注意：终点值不能小于起点值!\n"},
      {"arc: entry step", 0, 0, 4, 20, nullptr},
      {"arc: arc bottom", 0, 0, 4, 23, nullptr},
      {"arc: least rise", 0, 0, 0, 24, nullptr},
      {"arc: past the last row", 0, 0, 0, 25, "无定义"},
      {"arc, three points: the pick", 0, 0, 5, 5, "点击右边按钮，支持在左边图形上连续捕捉三个点确定滑弧。"},
      {"arc, three points: slice width", 0, 0, 5, 7, nullptr},
      {"straight: search modes", 1, 0, 0, 1, nullptr},
      {"straight: the height", 1, 0, 0, 2, "注意不要超过边坡的高度。"},
      {"straight: past the last row", 1, 0, 0, 8, "无定义"},
      {"polyline: target", 2, 0, 1, 1, nullptr},
      {"polyline: methods", 2, 0, 1, 2, nullptr},
      {"polyline: local search", 2, 0, 1, 3, nullptr},
      {"polyline: iterations", 2, 0, 1, 4, nullptr},
      {"polyline: valid surfaces", 2, 0, 1, 10, nullptr},
      {"polyline: slope angle", 2, 0, 1, 12, "与坡线的顺时针夹角。\n"},
      {"polyline: horizontal angle", 2, 0, 1, 13, "与水平线的顺时针夹角。\n"},
      {"polyline: segment lengths", 2, 0, 1, 14, "程序默认值为1/3~1/2坡高之间；也可用户交互。\n"},
      {"polyline: entry and exit ranges", 2, 0, 1, 17, nullptr},
      {"polyline: past the last row", 2, 0, 1, 22, ""},
      {"residual: targets", 0, 1, 0, 1, nullptr},
      {"residual: the factor", 0, 1, 0, 3, nullptr},
      {"residual: the edge takes the slip surface's strength", 0, 1, 2, 4, nullptr},
      {"residual: no such note for other targets", 0, 1, 1, 4, ""},
      {"residual: past the last row", 0, 1, 0, 11, "无定义"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CSlipcalData_FuZa d;
    d.m_nHuaMian = c.huaMian, d.m_nMuBiao = c.muBiao;
    d.m_nYuanHuMuBiao = c.huaMian == 0 ? c.target : 0;
    d.m_nZheXianMuBiao = c.huaMian == 2 ? c.target : 0;
    d.m_nShengYuMuBiao = c.muBiao == 1 ? c.target : 0;
    CTabJiSuanCanShu t;
    t.m_pData = &d;
    t.ReSetCellData();
    const std::string tip(t.GetHangLieTiShi(c.row, 2));
    if (c.exact)
      EXPECT_EQ(tip, c.exact);
    else
      EXPECT_FALSE(tip.empty());
    EXPECT_EQ(std::string(t.GetHangLieTiShi(c.row, 1)), "");
  }
  // The Janbu rows after the arc form's last one, where shown, carry their own tips.
  CSlipcalData_FuZa d;
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_nYuanHuFangFa = 2, d.m_nJanbuXianShi = 0;
  CTabJiSuanCanShu t;
  t.m_pData = &d;
  t.ReSetCellData();
  const int rule = RowOf(t, "├Janbu法条间力计算");
  ASSERT_GT(rule, 24);
  EXPECT_EQ(std::string(t.GetHangLieTiShi(rule, 2)), std::string(t.GetCell(rule, 2)->GetTiShi()));
  EXPECT_EQ(std::string(t.GetHangLieTiShi(rule + 2, 2)), "无定义");
  // An unsettled march leaves the circle without a factor (it does not fall
  // back on the ordinary method's), and the rule's tip says so.
  const std::string rules(t.GetHangLieTiShi(rule, 2));
  EXPECT_NE(rules.find("王复来法：土条的力平衡与推力线力矩平衡联立求解，未收敛时不给出安全系数。"), std::string::npos) << rules;
}
