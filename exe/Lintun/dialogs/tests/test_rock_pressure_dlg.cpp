// The rock-pressure estimate opened from the load page through the layer's
// modal hook: what "应用" hands to the item, what leaving it untouched keeps,
// and the input grid following the chosen way of estimating.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <functional>
#include <set>

#include "dialogs/LiningPictures.h"
#include "drawkit3d/gui/tablewnd.h"
#include "mfc/paths.h"

#include "dialogs/LiningInputDlg.h"
#include "dialogs/RockPressureDlg.h"
#include "drawkit3d/globals.h"
#include "item/LiningItem.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;

// A choice in a grid standing alone: the rebuild the dialog does when the
// cell asks for it.
void Choose(CRockEstimateInputTable& t, int row, const char* text) {
  t.DealChangeData(row, 2, text);
  t.ReSetCellData();
}

// The grids read the layout from the item's flags.
void Lay(CLiningItem& item, const RockEstimateLayout& l) {
  item.m_bOpenSection = l.openSection;
  item.m_bStructSymmetric = l.structSymmetric;
  item.m_Loads.m_bSymmetric = l.loadsSymmetric;
}

// The captions of the rows whose change asks the dialog to rebuild its grids.
std::vector<std::string> RebuildRows(CRockEstimateInputTable& t) {
  std::vector<std::string> rows;
  for (int r = 1; r <= t.GetHangNum(); ++r) {
    CETCell* c = t.GetCell(r, 2);
    if (!c) continue;
    for (const ETReact& react : c->GetReacts())
      if (react.kind == ETCELL_REACT_MESSAGE && react.a == 0x1601) rows.push_back(t.Text(r, 1).GetString());
  }
  return rows;
}

class RockEstimate : public ::testing::Test {
 protected:
  void SetUp() override {
    G_strWorkPath = work.Folder().c_str();
    oldBoxes = SetMessageBoxHandler([](const CString&, const CString&, UINT) { return static_cast<int>(IDOK); });
  }
  void TearDown() override {
    SetModalHook(nullptr);
    SetMessageBoxHandler(oldBoxes);
  }
  // Opens the input dialog on the load page, presses "估算围岩压力" and lets act
  // work the estimate dialog; inLining runs in the input dialog after it closed.
  void Run(CLiningItem& item, const std::function<void(CRockPressureDlg&)>& act,
           const std::function<void(CLiningInputDlg&)>& inLining = {}) {
    estimateOpened = false;
    SetModalHook([&](CDialog& d) {
      if (auto* rock = dynamic_cast<CRockPressureDlg*>(&d)) {
        estimateOpened = true;
        act(*rock);
        if (!rock->IsEnded()) rock->ClickButton(IDCANCEL);
        return rock->GetModalResult();
      }
      auto& dlg = dynamic_cast<CLiningInputDlg&>(d);
      dlg.m_TabCtrl.UserSelect(1);
      dlg.m_LoadPage.ClickButton(CLiningLoadPage::IDC_ESTIMATE);
      if (inLining) inLining(dlg);
      if (!dlg.IsEnded()) dlg.ClickButton(IDOK);
      return dlg.GetModalResult();
    });
    RunLiningInputDialog(item, "&LQTN_0001", nullptr);
    SetModalHook(nullptr);
  }
  std::string Saved(CLiningItem& item, const char* name) {
    std::string path = work.File(name);
    EXPECT_EQ(item.SaveData(path.data()), 1);
    return ReadFile(path);
  }
  TempDir work{"lintun_rock"};
  MessageBoxHandler oldBoxes;
  bool estimateOpened = false;
};

// "应用" hands over the results the result grid shows: those of the last
// "计算", or the record's start values when none ran; an input changed after
// the calculation does not reach the item until it is calculated.
TEST_F(RockEstimate, ApplyHandsOverTheResultsAsTheGridShowsThem) {
  CLiningItem item;
  std::string shownMid;
  Run(item, [&](CRockPressureDlg& d) {
    CRockEstimateInputTable& in = d.m_InputTable;
    EXPECT_EQ(in.Text(1, 2), "行业");
    EXPECT_EQ(in.Text(2, 2), "水利");
    const int width = in.RowOf("洞室开挖宽度B(m)");
    ASSERT_GT(width, 0);
    in.DealChangeData(width, 2, "10");
    d.ClickButton(CRockPressureDlg::IDC_CALC);
    in.DealChangeData(width, 2, "12");
    shownMid = d.m_ResultTable.Text(2, 2).GetString();
    d.ClickButton(IDOK);
  });
  ASSERT_TRUE(estimateOpened);
  EXPECT_EQ(shownMid, "60.000");
  const CLiningLoads& l = item.m_Loads;
  EXPECT_FLOAT_EQ(l.m_fTopMid, 0.25f * 24 * 10);    // qv = kv·γ·B of the calculated B
  EXPECT_FLOAT_EQ(l.m_fTopSide, 0.25f * 24 * 10);   // side/middle ratio 1
  EXPECT_NEAR(l.m_fSideUpper, 0.075f * 24 * 8.332f, 1e-3f);  // qh = kh·γ·H, H measured from the lining

  CLiningItem untouched;
  Run(untouched, [](CRockPressureDlg& d) { d.ClickButton(IDOK); });
  EXPECT_FLOAT_EQ(untouched.m_Loads.m_fTopMid, 100.0f);
  EXPECT_FLOAT_EQ(untouched.m_Loads.m_fSideLower, 100.0f);
}

TEST_F(RockEstimate, CancelledOrEscapedTheItemKeepsItsBytes) {
  for (UINT leave : {UINT(IDCANCEL), UINT(0)}) {
    SCOPED_TRACE(leave ? "取消" : "Esc");
    CLiningItem item;
    const std::string before = Saved(item, "before.lqt");
    Run(
        item,
        [leave](CRockPressureDlg& d) {
          d.m_InputTable.DealChangeData(d.m_InputTable.RowOf("洞室开挖宽度B(m)"), 2, "20");
          d.ClickButton(CRockPressureDlg::IDC_CALC);
          EXPECT_EQ(d.m_ResultTable.Text(2, 2), "120.000");  // calculated, shown, not applied
          if (leave) d.ClickButton(leave);
          else d.OnCancel();
        },
        [&](CLiningInputDlg&) { EXPECT_EQ(Saved(item, "inside.lqt"), before); });
    EXPECT_TRUE(estimateOpened);
  }
}

TEST_F(RockEstimate, TheInputGridOffersWhatTheChosenWayNeeds) {
  struct Case {
    const char* classify;
    const char* choice;
    const char* present;
    const char* absent;
  } const cases[] = {
      {"行业", "水利", "垂直压力系数kv", "围岩级别S"},
      {"行业", "铁路", "围岩级别S", "垂直压力系数kv"},
      {"计算方法", "普氏坍落拱理论", "围岩坚固系数f", "围岩粘聚力c(kN/m^2~)"},
      {"计算方法", "太沙基理论", "围岩粘聚力c(kN/m^2~)", "围岩坚固系数f"},
      {"计算方法", "浅埋松动岩柱法", "高度限制b1/K(m)", "坍落拱矢高h(m)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    CLiningItem owner;
    CRockEstimateInputTable t;
    t.m_pItem = &owner;
    t.ReSetCellData();
    Choose(t, 1, c.classify);
    Choose(t, 2, c.choice);
    EXPECT_EQ(t.Text(2, 2), c.choice);
    EXPECT_GT(t.RowOf(c.present), 0);
    EXPECT_EQ(t.RowOf(c.absent), 0);
    EXPECT_GT(t.RowOf("围岩容重γ(kN/m^3~)"), 0);
  }
}

// Each way lists its rows in its own order; the deep railway and highway
// formulas take the height from the rock class alone, so they ask for no
// excavation height, and the railway's single-track formula not for the width.
TEST_F(RockEstimate, EachWayListsItsRowsInOrder) {
  const char* const B = "洞室开挖宽度B(m)";
  const char* const H = "洞室开挖高度H(m)";
  const char* const g = "围岩容重γ(kN/m^3~)";
  const char* const ratio = "垂直压力侧中比值";
  const struct {
    const char* name;
    int classify, choice, deep, formula;
    RockEstimateLayout layout;
    std::vector<std::string> rows;
  } cases[] = {
      {"铁路 深埋 公式一", 0, 2, 1, 0, {},
       {"分类", "行业", "规范", "洞室是否深埋", "计算公式", "围岩级别S", B, "围岩压力计算高度h(m)", "水平压力系数kh", g, ratio}},
      {"铁路 深埋 单线", 0, 2, 1, 1, {},
       {"分类", "行业", "规范", "洞室是否深埋", "计算公式", "围岩级别S", "围岩压力计算高度h(m)", "水平压力系数kh", g, ratio}},
      {"公路 深埋", 0, 3, 1, 0, {},
       {"分类", "行业", "规范", "洞室是否深埋", "计算公式", "围岩级别S", B, "围岩压力计算高度h(m)", "水平压力系数kh", g, ratio}},
      {"铁路 浅埋", 0, 2, 0, 0, {},
       {"分类", "行业", "规范", "洞室是否深埋", "计算公式", "围岩计算摩擦角φc(度)", "顶板土柱两侧摩擦角θ(度)", "侧压力系数λ", B, H,
        "洞顶距地面高度h(m)", g, ratio}},
      {"水利 两侧不同", 0, 0, 1, 0, {1, 0, 0},
       {"分类", "行业", "规范", "计算公式", B, "洞室左侧开挖高度Hl(m)", "洞室右侧开挖高度Hr(m)", "垂直压力系数kv", "水平压力系数kh", g,
        "垂直压力左中比值", "垂直压力右中比值"}},
      {"普氏", 1, 0, 1, 0, {}, {"分类", "计算方法", "计算公式", B, H, "围岩坚固系数f", "围岩内摩擦角φ(度)", "坍落拱矢高h(m)", g, ratio}},
      {"太沙基 左侧高度", 1, 1, 1, 0, {1, 0, 1},
       {"分类", "计算方法", "计算公式", B, "洞室左侧开挖高度Hl(m)", "围岩粘聚力c(kN/m^2~)", "围岩内摩擦角φ(度)", "拱顶距地面高度h(m)",
        "围岩侧压力系数K0", "地面附加荷载p(kN/m^2~)", g, ratio}},
      {"松动岩柱", 1, 2, 1, 0, {},
       {"分类", "计算方法", "计算公式", B, H, "围岩内摩擦角φ(度)", "高度限制b1/K(m)", "拱顶距地面高度h(m)", "垂直压力折减系数η", g, ratio}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CLiningItem owner;
    CRockPressureEstimate& e = owner.m_Loads.m_RockEstimate;
    e.m_nClassify = c.classify;
    (c.classify ? e.m_nMethod : e.m_nIndustry) = c.choice;
    e.m_bDeep = c.deep, e.m_nFormula = c.formula;
    CRockEstimateInputTable t;
    t.m_pItem = &owner;
    Lay(owner, c.layout);
    t.ReSetCellData();
    std::vector<std::string> rows;
    for (int r = 1; r <= t.GetHangNum(); ++r) rows.push_back(t.Text(r, 1).GetString());
    EXPECT_EQ(rows, c.rows);
  }
}

// Both grids stand in their places of the dialog with a caption column of
// 150 and a value column of 270 pixels, and the input grid's hints open
// 150 pixels to the left of their cells, over the caption column.
TEST_F(RockEstimate, TheGridsStandInTheirPlacesWithTheirColumns) {
  CLiningItem item;
  Run(item, [](CRockPressureDlg& d) {
    EXPECT_EQ(d.m_InputTable.GetDlgCtrlID(), 1018u);
    EXPECT_EQ(d.m_ResultTable.GetDlgCtrlID(), 2014u);
    for (CEasyTableWnd* t : {static_cast<CEasyTableWnd*>(&d.m_InputTable), static_cast<CEasyTableWnd*>(&d.m_ResultTable)})
      EXPECT_EQ(t->m_LieWidth, (std::vector<int>{150, 270}));
    for (int hang : {1, 3})
      for (int lie : {1, 2}) EXPECT_EQ(d.m_InputTable.TiShiShift(hang, lie), CPoint(-150, 0));
  });
  ASSERT_TRUE(estimateOpened);
}

// Only choices and the inputs of automatic values ask for a rebuild; the
// inputs that only feed the formula (γ, the ratios, the coefficients, the
// Terzaghi rows) do not.
TEST_F(RockEstimate, ChoicesAndInputsOfAutomaticValuesRebuildTheGrids) {
  const char* const B = "洞室开挖宽度B(m)";
  const char* const H = "洞室开挖高度H(m)";
  const struct {
    const char* name;
    int classify, choice, deep;
    std::vector<std::string> rows;
  } cases[] = {
      {"水利", 0, 0, 1, {"分类", "行业", B, H}},
      {"铁路 深埋", 0, 2, 1, {"分类", "行业", "洞室是否深埋", "计算公式", "围岩级别S", B}},
      {"公路 深埋", 0, 3, 1, {"分类", "行业", "洞室是否深埋", "围岩级别S", B}},
      {"公路 浅埋", 0, 3, 0, {"分类", "行业", "洞室是否深埋", "围岩计算摩擦角φc(度)", "顶板土柱两侧摩擦角θ(度)", B, H}},
      {"普氏", 1, 0, 1, {"分类", "计算方法", B, H, "围岩坚固系数f", "围岩内摩擦角φ(度)"}},
      {"太沙基", 1, 1, 1, {"分类", "计算方法", B, H}},
      {"松动岩柱", 1, 2, 1, {"分类", "计算方法", B, H, "围岩内摩擦角φ(度)", "拱顶距地面高度h(m)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CLiningItem owner;
    CRockPressureEstimate& e = owner.m_Loads.m_RockEstimate;
    e.m_nClassify = c.classify;
    (c.classify ? e.m_nMethod : e.m_nIndustry) = c.choice;
    e.m_bDeep = c.deep;
    CRockEstimateInputTable t;
    t.m_pItem = &owner;
    t.ReSetCellData();
    EXPECT_EQ(RebuildRows(t), c.rows);
  }
  // In the dialog the rebuild shows a new way's rows at once.
  CLiningItem item;
  std::string second;
  Run(item, [&](CRockPressureDlg& d) {
    d.m_InputTable.DealChangeData(1, 2, "计算方法");
    second = d.m_InputTable.Text(2, 1).GetString();
  });
  EXPECT_EQ(second, "计算方法");
}

// The result grid shows the record's results from the opening on: its start
// values until "计算", then the pressures of the inputs on screen.
TEST_F(RockEstimate, TheResultGridShowsTheRecordsResultsFromTheStart) {
  CLiningItem item;
  std::vector<std::string> before, after;
  Run(item, [&](CRockPressureDlg& d) {
    for (int hang = 1; hang <= d.m_ResultTable.GetHangNum(); ++hang)
      before.push_back(d.m_ResultTable.Text(hang, 2).GetString());
    suite_test::SaveShot(d.m_hWnd, "lintun_rock_pressure_before_calc");
    d.ClickButton(CRockPressureDlg::IDC_CALC);
    for (int hang = 1; hang <= d.m_ResultTable.GetHangNum(); ++hang)
      after.push_back(d.m_ResultTable.Text(hang, 2).GetString());
    suite_test::SaveShot(d.m_hWnd, "lintun_rock_pressure_after_calc");
  });
  ASSERT_TRUE(estimateOpened);
  EXPECT_EQ(before, std::vector<std::string>(4, "100.000"));
  // 水利 on the default arch wall: qv = 0.25·24·6.6, qh = 0.075·24·8.332.
  EXPECT_EQ(after, (std::vector<std::string>{"39.600", "39.600", "14.998", "14.998"}));
}

TEST_F(RockEstimate, TheResultGridShowsLeftAndRightOnlyForAnOpenSectionUnderAsymmetricLoads) {
  CLiningItem owner;
  CRockEstimateResultTable t;
  t.m_pItem = &owner;
  t.ReSetCellData();
  EXPECT_EQ(t.GetHangNum(), 4);
  Lay(owner, RockEstimateLayout{1, 1, 0});
  t.ReSetCellData();
  EXPECT_EQ(t.GetHangNum(), 7);
  EXPECT_EQ(t.Text(3, 1), "顶部围岩压力(右)(kN/m)");
}

// The dialog works on the item it is given and looks at the item's section
// when it opens: an item whose openness was last taken under another shape
// (here the closed default, then switched to the open arch under asymmetric
// loads) shows the left and right results of the open shape.
TEST_F(RockEstimate, TheDialogReadsTheItemsSectionWhenItOpens) {
  CLiningItem item;
  item.UpdateOpenSection();
  item.m_nSectionType = 1;
  item.m_Loads.m_bSymmetric = 0;
  ASSERT_EQ(item.m_bOpenSection, 0);
  int rows = 0;
  CLiningItem* bound = nullptr;
  SetModalHook([&](CDialog& d) {
    auto& rock = dynamic_cast<CRockPressureDlg&>(d);
    bound = rock.m_pItem;
    EXPECT_EQ(rock.m_InputTable.m_pItem, &item) << "both grids are bound to the item";
    EXPECT_EQ(rock.m_ResultTable.m_pItem, &item);
    rows = rock.m_ResultTable.GetHangNum();
    rock.ClickButton(IDCANCEL);
    return rock.GetModalResult();
  });
  CRockPressureDlg dlg(&item);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  SetModalHook(nullptr);
  EXPECT_EQ(bound, &item);
  EXPECT_EQ(item.m_bOpenSection, 1);
  EXPECT_EQ(rows, 7);
}

// Each way's formula row shows the formula as a picture the engineer cannot
// change; the railway code offers its two formulas as two pictures.
TEST_F(RockEstimate, FormulaRowsShowTheirPictures) {
  const struct {
    const char *classify, *choice;
    int pictures;
  } cases[] = {
      {"行业", "水利", 1},           {"行业", "电力", 1},         {"行业", "铁路", 2},
      {"行业", "公路", 1},           {"计算方法", "普氏坍落拱理论", 1}, {"计算方法", "太沙基理论", 1},
      {"计算方法", "浅埋松动岩柱法", 1},
  };
  std::set<int> seen;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    CLiningItem owner;
    CRockEstimateInputTable t;
    t.m_pItem = &owner;
    t.ReSetCellData();
    Choose(t, 1, c.classify);
    Choose(t, 2, c.choice);
    const int row = t.RowOf("计算公式");
    ASSERT_GT(row, 0);
    CETCell* cell = t.GetCell(row, 2);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(int(cell->GetEntryPictures().size()), c.pictures);
    EXPECT_EQ(cell->GetState() == ETCELL_STATE_READONLY, c.pictures == 1) << "a single formula is not to be changed";
    for (int id : cell->GetEntryPictures()) {
      QImage picture;
      ASSERT_TRUE(picture.load(QString::fromUtf8(TableBitmapFile(id).GetString()))) << id;
      int ink = 0;
      for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) ink += qGray(picture.pixel(x, y)) < 128;
      EXPECT_GT(ink, 50) << "the formula is drawn";
      seen.insert(id);
    }
  }
  // 水利 and 电力 share theirs, 公路 shares the railway's first: five formulas in all.
  EXPECT_EQ(seen.size(), 6u);
}

// The formula rows explain their symbols and the rows the formulas fill say
// how they are found, for each way; the railway's second formula is for single tracks.
TEST_F(RockEstimate, RowsExplainTheirFormulasAndValues) {
  const struct {
    const char *classify, *choice, *row, *starts;
    int deep;
  } cases[] = {
      {"行业", "水利", "计算公式", "适用于能形成稳定拱、围岩为薄层状及碎裂散体结构。", 0},
      {"行业", "公路", "计算公式", "式中：\n    ω=1+i(B-5) 为宽度影响系数；", 1},
      {"行业", "铁路", "水平压力系数kh", " 可按下表取值：\n┌", 1},
      {"行业", "铁路", "计算公式", "式中：\n    hi为衬砌结构高度范围内，任一点i距地面的高度。", 0},
      {"行业", "铁路", "顶板土柱两侧摩擦角θ(度)", " θ必须 < φc；若θ>=φc，自动取θ=0.9φc。\n\n 当无实测资料时", 0},
      {"行业", "铁路", "侧压力系数λ", "按下面公式自动计算得到，用户可修改；\n    λ=(tanβ-tanφc)", 0},
      {"计算方法", "普氏坍落拱理论", "计算公式", "式中：\n    Kh=(tan(45-0.5φ))^2~\n为侧向压力系数。\n", 0},
      {"计算方法", "普氏坍落拱理论", "坍落拱矢高h(m)", "h按下面公式自动计算得到，用户可修改。\nh=b1/f，式中：\n    b1=0.5(B+2H", 0},
      {"计算方法", "太沙基理论", "计算公式", "式中：\n    K=K0*tanφ，为系数。\n    b1=", 0},
      {"计算方法", "浅埋松动岩柱法", "拱顶距地面高度h(m)", "    限制条件：h<=b1/K；\n", 0},
      {"计算方法", "浅埋松动岩柱法", "垂直压力折减系数η", "η按下面公式自动计算得到，用户可修改。\nη=1-hK/2b1", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.choice) + " " + c.row);
    CLiningItem owner;
    CRockPressureEstimate& e = owner.m_Loads.m_RockEstimate;
    e.m_bDeep = c.deep;
    CRockEstimateInputTable t;
    t.m_pItem = &owner;
    t.ReSetCellData();
    Choose(t, 1, c.classify);
    Choose(t, 2, c.choice);
    const int row = t.RowOf(c.row);
    ASSERT_GT(row, 0);
    const std::string tip(t.GetCell(row, 2)->GetTiShi());
    EXPECT_EQ(tip.rfind(c.starts, 0), 0u) << tip;
  }
  CLiningItem owner;
  CRockPressureEstimate& e = owner.m_Loads.m_RockEstimate;
  e.m_bDeep = 1, e.m_nFormula = 1;
  CRockEstimateInputTable t;
  t.m_pItem = &owner;
  t.ReSetCellData();
  Choose(t, 1, "行业");
  Choose(t, 2, "铁路");
  e.m_bDeep = 1, e.m_nFormula = 1;
  t.ReSetCellData();
  EXPECT_EQ(std::string(t.GetCell(t.RowOf("计算公式"), 2)->GetTiShi()), "计算单线深埋隧道衬砌时可用此公式。");
}

// The firmness cell's button shows the firmness table; closing it leaves the
// estimate as it was.
TEST_F(RockEstimate, TheFirmnessButtonShowsTheTable) {
  CLiningItem item;
  QImage shown;
  CString caption;
  float before = 0, after = 0;
  SetModalHook([&](CDialog& d) {
    if (auto* table = dynamic_cast<CFirmnessTableDlg*>(&d)) {
      caption = table->GetWindowText();
      shown = table->Picture();
      // The table is a picture on a button that cannot be pressed; the
      // dialog's Cancel is there but not shown, so only "确定" leaves it.
      const CRect area = CDialogLayout::Dlu(0, 0, 327, 330), face = CDialogLayout::Dlu(7, 7, 313, 298);
      EXPECT_EQ(table->m_hWnd->size(), QSize(area.Width(), area.Height()));
      CWnd* button = table->GetDlgItem(CFirmnessTableDlg::IDC_PICTURE);
      CWnd* cancel = table->GetDlgItem(IDCANCEL);
      EXPECT_TRUE(button && cancel);
      if (button && cancel) {
        EXPECT_FALSE(button->m_hWnd->isEnabled());
        EXPECT_EQ(button->m_hWnd->size(), QSize(face.Width(), face.Height()));
        EXPECT_LE(shown.width(), face.Width());
        EXPECT_LE(shown.height(), face.Height());
        EXPECT_TRUE(cancel->m_hWnd->isHidden());
        EXPECT_EQ(std::string(cancel->GetWindowText().GetString()), "Cancel");
      }
      table->m_hWnd->grab().save(
          QString::fromUtf8((paths::ExeFolder() + "lintun_firmness_table.png").GetString()));
      table->ClickButton(IDOK);
      return table->GetModalResult();
    }
    if (auto* rock = dynamic_cast<CRockPressureDlg*>(&d)) {
      CRockEstimateInputTable& in = rock->m_InputTable;
      in.DealChangeData(1, 2, "计算方法");
      in.DealChangeData(2, 2, "普氏坍落拱理论");
      const int row = in.RowOf("围岩坚固系数f");
      EXPECT_GT(row, 0);
      CETCell* f = in.GetCell(row, 2);
      EXPECT_TRUE(f && f->GetButton() == 1 && f->GetButtonCode() == CFirmnessTableDlg::IDC_PICTURE);
      // Each grid stands in its titled group.
      for (const auto& [id, title] : {std::pair{int(CRockPressureDlg::IDC_INPUT_GROUP), "计算公式及参数"},
                                      std::pair{int(CRockPressureDlg::IDC_RESULT_GROUP), "计算结果"}}) {
        CWnd* group = rock->GetDlgItem(id);
        EXPECT_NE(group, nullptr) << title;
        if (group) {
          EXPECT_EQ(std::string(group->GetWindowText().GetString()), title);
        }
      }
      // The result grid stands under the input grid, on their own placeholders.
      CWnd* input = rock->GetDlgItem(1018);
      CWnd* result = rock->GetDlgItem(2014);
      EXPECT_TRUE(input && result);
      if (input && result) {
        EXPECT_GE(result->m_hWnd->geometry().top(), input->m_hWnd->geometry().bottom());
        EXPECT_EQ(result->m_hWnd->geometry().left(), input->m_hWnd->geometry().left());
      }
      EXPECT_EQ(rock->m_hWnd->width(), CDialogLayout::Dlu(0, 0, 267, 343).Width());
      before = rock->Estimate().m_fF;
      rock->m_hWnd->grab().save(QString::fromUtf8((paths::ExeFolder() + "lintun_rock_pressure.png").GetString()));
      rock->SendMessage(WM_TABLE_BUTTON, WPARAM(row) * 65536 + 2, CFirmnessTableDlg::IDC_PICTURE);
      after = rock->Estimate().m_fF;
      rock->ClickButton(IDCANCEL);
      return rock->GetModalResult();
    }
    auto& dlg = dynamic_cast<CLiningInputDlg&>(d);
    dlg.m_TabCtrl.UserSelect(1);
    dlg.m_LoadPage.ClickButton(CLiningLoadPage::IDC_ESTIMATE);
    dlg.ClickButton(IDOK);
    return dlg.GetModalResult();
  });
  RunLiningInputDialog(item, "&LQTN_0001", nullptr);
  SetModalHook(nullptr);
  EXPECT_EQ(std::string(caption.GetString()), "坚固系数取值表");
  ASSERT_FALSE(shown.isNull());
  EXPECT_GT(shown.height(), 15 * 20) << "fifteen rows of rock";
  EXPECT_EQ(before, after);
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

// Every opening measures the excavation from the lining as it stands: the
// default arch on walls is 6.6 m wide and 8.332 m high outside.
TEST_F(RockEstimate, TheExcavationIsMeasuredFromTheLining) {
  CLiningItem item;
  float B = 0, H = 0, Hr = 0;
  Run(item, [&](CRockPressureDlg& d) {
    B = d.Estimate().m_fB;
    H = d.Estimate().m_fH;
    Hr = d.Estimate().m_fHr;
  });
  ASSERT_TRUE(estimateOpened);
  EXPECT_NEAR(B, 6.6f, 0.0005f);
  EXPECT_NEAR(H, 8.332f, 0.0005f);
  EXPECT_NEAR(Hr, 8.332f, 0.0005f);
}

// What the engineer typed into the estimate stays with the item, even when the
// estimate was left by "取消": the next input dialog on the item offers it
// again, and a copy of the item carries it.
TEST_F(RockEstimate, TheTypedEstimateStaysWithTheItem) {
  CLiningItem item;
  Run(item, [&](CRockPressureDlg& d) {
    d.Estimate().m_fGamma = 26.5f;
    d.Estimate().m_fPhi = 38;
  });
  ASSERT_TRUE(estimateOpened);
  float gamma = 0, phi = 0;
  Run(item, [&](CRockPressureDlg& d) {
    gamma = d.Estimate().m_fGamma;
    phi = d.Estimate().m_fPhi;
  });
  EXPECT_FLOAT_EQ(gamma, 26.5f);
  EXPECT_FLOAT_EQ(phi, 38.0f);
  CLiningItem copy;
  copy.CopyFrom(item);
  EXPECT_FLOAT_EQ(copy.m_Loads.m_RockEstimate.m_fGamma, 26.5f);
  EXPECT_EQ(copy.m_Loads.m_RockEstimate.m_pItem, nullptr) << "the copy does not point into another item";
}

// The estimate's inputs belong to the item, not to one opening of the input
// dialog: a later opening, even after the item file was read again, finds γ
// and φ as they were typed and B re-measured; a fresh item starts from the
// estimate's own defaults.
TEST_F(RockEstimate, TheInputsStayWithTheItemAcrossOpeningsAndReads) {
  CLiningItem item;
  Run(item, [](CRockPressureDlg& d) {
    CRockEstimateInputTable& in = d.m_InputTable;
    in.DealChangeData(in.RowOf("围岩容重γ(kN/m^3~)"), 2, "26.5");
    in.DealChangeData(1, 2, "计算方法");
    in.DealChangeData(2, 2, "太沙基理论");
    in.DealChangeData(in.RowOf("围岩内摩擦角φ(度)"), 2, "38");
    d.Estimate().m_fB = 99;  // stale: the next opening measures again
    d.ClickButton(IDCANCEL);
  });
  ASSERT_TRUE(estimateOpened);
  const std::string path = work.File("again.lqt");
  ASSERT_EQ(item.SaveData(const_cast<char*>(path.c_str())), 1);
  ASSERT_EQ(item.LoadData(const_cast<char*>(path.c_str())), 1);
  float gamma = 0, phi = 0, B = 0;
  std::string classify, industry;
  Run(item, [&](CRockPressureDlg& d) {
    classify = d.m_InputTable.Text(1, 2).GetString();
    industry = d.m_InputTable.Text(2, 2).GetString();
    gamma = d.Estimate().m_fGamma, phi = d.Estimate().m_fPhi, B = d.Estimate().m_fB;
  });
  EXPECT_EQ(classify, "行业");
  EXPECT_EQ(industry, "水利");
  EXPECT_FLOAT_EQ(gamma, 26.5f);
  EXPECT_FLOAT_EQ(phi, 38.0f);
  EXPECT_NEAR(B, 6.6f, 0.0005f);

  const CLiningItem fresh;
  item.CopyFrom(fresh);
  EXPECT_FLOAT_EQ(item.m_Loads.m_RockEstimate.m_fGamma, 24.0f);
  EXPECT_FLOAT_EQ(item.m_Loads.m_RockEstimate.m_fPhi, 45.0f);
}
