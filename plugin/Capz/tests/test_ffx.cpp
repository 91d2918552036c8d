// The back-analysis tool of the analysis dialog: its grids, its tabs for one or
// two slip surfaces, the landslide taken over from the pile-anchor model, and the
// book and sketch of a calculation.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QTextDocument>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "capz/FfxDlg.h"
#include "capz/exports.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/gui/report_book.h"
#include "suite/dxf_audit.h"
#include "suite/gui_test.h"
#include "suite/test_support.h"

namespace {

std::string S(const CString& s) { return s.GetString(); }

class Ffx : public ::testing::Test {
 protected:
  // The work path points to a temporary folder, so the book and sketch of a calculation land where
  // Exists looks. The file name "ZM" is set so that a test can tell the item's name from the
  // tool's own.
  void SetUp() override {
    model = std::make_unique<CCapdesignData>();
    model->SetFileName("ZM");
    model->m_strName = "反分析例题";
    G_strWorkPath = work.Folder().c_str();
  }
  void TearDown() override { SetModalHook(nullptr); }
  bool Exists(const std::string& name) const { return access(work.File(name).c_str(), F_OK) == 0; }
  // Opens the tool from the analysis dialog; act plays the engineer in it.
  void Run(const std::function<void(CFfxDlg&)>& act) {
    // One hook serves two nested dialogs. Dlg_ZM shows the analysis dialog, whose menu action
    // opens the tool; that calls the hook again with the CFfxDlg, and only when act is done does
    // the outer dialog return.
    SetModalHook([&](CDialog& d) {
      if (auto* f = dynamic_cast<CFfxDlg*>(&d)) {
        act(*f);
        // An act that has already closed the tool, for instance through a calculation, keeps its
        // result; otherwise the tool is cancelled.
        if (!f->IsEnded()) f->ClickButton(IDCANCEL);
        return f->GetModalResult();
      }
      if (auto* z = dynamic_cast<CZmDlg*>(&d)) {
        z->FindMenuAction(CZmDlg::IDC_BACK_ANALYSIS)->trigger();
        z->ClickButton(CZmDlg::IDC_RETURN);
        return z->GetModalResult();
      }
      return static_cast<int>(IDCANCEL);
    });
    Dlg_ZM(model.get());
    // The hook holds act by reference, and act ends with the caller's statement, so the hook is
    // removed at once.
    SetModalHook(nullptr);
  }
  // Reads the tab captions in order, so that a test can compare the whole row of tabs at once.
  std::vector<std::string> Tabs(CFfxDlg& d) {
    std::vector<std::string> t;
    for (int i = 0; i < d.Tabs().GetItemCount(); ++i) t.push_back(S(d.Tabs().GetItemText(i)));
    return t;
  }
  suite_test::TempDir work{"capz_ffx"};
  std::unique_ptr<CCapdesignData> model;
  suite_test::BoxRecorder boxes;
};

// The fixing point lies at -(3 + 6) = -9. From there the thicknesses add up to the upper bounds:
// -9 + 2 = -7, -7 + 3 = -4, -4 + 4 = 0. The unit weight of 9 comes over as 19, that is, plus 10.
TEST_F(Ffx, TakingTheLandslideOverStacksTheLayersBelowTheFixingPoint) {
  model->m_Zhuang.m_fL1 = 3;
  model->m_Zhuang.m_fL2 = 6;
  model->m_nTuCengNum = 3;
  const float thickness[] = {2, 3, 4};
  for (int i = 0; i < 3; ++i) model->m_TuCeng[i].m_fHou = thickness[i], model->m_TuCeng[i].m_fGamaF = 9;
  model->m_nDiQu = 0;
  // The slip line's start of 5 is expected as 2 in the tool, which agrees with a shift by the 3 of
  // m_fL1. The water line then starts at 2 - 1 = 1.
  model->m_fHuaXianY0 = 5;
  Run([](CFfxDlg& d) { d.ClickButton(CFfxDlg::IDC_TAKE_OVER); });
  const CFFXData::Surface& s = model->m_FFXData.m_S1;
  EXPECT_FLOAT_EQ(s.m_fTuCengY0, -9);
  ASSERT_EQ(s.m_nTuCengNum, 3);
  const float bounds[] = {-7, -4, 0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(s.m_TuCeng[i].m_fBaoLiu, bounds[i]);
    EXPECT_FLOAT_EQ(s.m_TuCeng[i].m_fGamaSat, 19);
  }
  // A dry slope gets one level water line 1 m under the slip line's start.
  EXPECT_FLOAT_EQ(s.m_fHuaY0, 2);
  EXPECT_EQ(s.m_nShuiNum, 1);
  EXPECT_FLOAT_EQ(s.m_Shui[0].m_fDx, 10);
  EXPECT_FLOAT_EQ(s.m_Shui[0].m_fDy, 0);
  EXPECT_FLOAT_EQ(s.m_fShuiY0, 1);
  // Three layers fit the record, so no message may appear; the test with twelve layers expects
  // one.
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(Ffx, AWaterAreaKeepsItsWaterLineAndLeavesTheEarthquakeOut) {
  model->m_nDiQu = 1;
  model->m_nShuiXianNum = 2;
  model->m_ShuiXian[1].m_fDx = 7.5f;
  // A value other than 0 is stored first, so that the 0 expected afterwards can only come from the
  // takeover.
  model->m_FFXData.m_nLieDu = 3;
  Run([](CFfxDlg& d) { d.ClickButton(CFfxDlg::IDC_TAKE_OVER); });
  EXPECT_EQ(model->m_FFXData.m_S1.m_nShuiNum, 2);
  EXPECT_FLOAT_EQ(model->m_FFXData.m_S1.m_Shui[1].m_fDx, 7.5f);
  EXPECT_EQ(model->m_FFXData.m_nLieDu, 0);
}

// Water and slip segments come over with their projections and their load count, the third
// value a segment stores; the slope segments keep the back analysis's own counts.
TEST_F(Ffx, WaterAndSlipSegmentsComeOverWithTheirLoadCounts) {
  model->m_nDiQu = 1;
  model->m_nShuiXianNum = 1;
  model->m_ShuiXian[0].m_nFuJiaLiNum = 2;
  model->m_nHuaXianNum = 2;
  model->m_HuaXian[1].m_fDy = -3;
  model->m_HuaXian[1].m_nFuJiaLiNum = 1;
  model->m_nPoXianNum = 1;
  model->m_PoXian[0].m_nFuJiaLiNum = 3;
  // The tool's own counts start out different from the model's, 0 against 3 for the slope and 4
  // against the slip segment's 0. A copied count can thus be told from a kept one: the slope's
  // stays 0, the slip line's 4 is overwritten.
  model->m_FFXData.m_S1.m_Po[0].m_nFuJiaLiNum = 0;
  model->m_FFXData.m_S1.m_Hua[0].m_nFuJiaLiNum = 4;
  Run([](CFfxDlg& d) { d.ClickButton(CFfxDlg::IDC_TAKE_OVER); });
  const CFFXData::Surface& s = model->m_FFXData.m_S1;
  EXPECT_EQ(s.m_Shui[0].m_nFuJiaLiNum, 2);
  EXPECT_EQ(s.m_Hua[0].m_nFuJiaLiNum, 0);
  EXPECT_EQ(s.m_Hua[1].m_nFuJiaLiNum, 1);
  EXPECT_FLOAT_EQ(s.m_Hua[1].m_fDy, -3);
  EXPECT_EQ(s.m_Po[0].m_nFuJiaLiNum, 0);
}

TEST_F(Ffx, MoreLayersThanTheRecordHoldsAreCutToItsSizeAndTold) {
  // Twelve layers against room for ten: the count is cut to 10, and one message names the full
  // number, 12.
  model->m_nTuCengNum = 12;
  Run([](CFfxDlg& d) { d.ClickButton(CFfxDlg::IDC_TAKE_OVER); });
  EXPECT_EQ(model->m_FFXData.m_S1.m_nTuCengNum, 10);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_NE(boxes.texts[0].find("共12层"), std::string::npos);
}

TEST_F(Ffx, TheTargetDecidesTheTabsAndTheSecondSketch) {
  // Target 2 works with two slip surfaces and gives each a tab. Target 0, which the edit below
  // selects, has one surface and one tab.
  model->m_FFXData.m_nMuBiao = 2;
  Run([&](CFfxDlg& d) {
    EXPECT_EQ(Tabs(d), (std::vector<std::string>{"计算参数", "第一滑面数据", "第二滑面数据"}));
    // Only the second surface's tab draws the second sketch, so the counter stays 0 on the first
    // and becomes 1 on the other.
    d.Tabs().UserSelect(1);
    EXPECT_EQ(d.SecondSurfaceSketches(), 0);
    d.Tabs().UserSelect(2);
    EXPECT_EQ(d.SecondSurfaceSketches(), 1);
    // DealChangeData(row, column, text) stands for the engineer's entry in a cell. The new target
    // builds the tabs again, so the selection falls back to the first one.
    d.m_tabJiBen.DealChangeData(1, 2, "已知C求FAI");
    EXPECT_EQ(model->m_FFXData.m_nMuBiao, 0);
    EXPECT_EQ(Tabs(d), (std::vector<std::string>{"计算参数", "滑面数据"}));
    EXPECT_EQ(d.Tabs().GetCurSel(), 0);
  });
}

TEST_F(Ffx, EachSlipSurfaceKeepsItsLinesOnInnerTabsThatItsEditsRefresh) {
  model->m_FFXData.m_nMuBiao = 2;
  model->m_FFXData.m_S1.m_nHuaNum = 1;
  model->m_FFXData.m_S2.m_nHuaNum = 1;
  Run([&](CFfxDlg& d) {
    // Both pages must offer the same four inner tabs in this order. The pages are numbered from 0,
    // while the dialog's tabs have the calculation parameters in front, so page 0 belongs to tab
    // 1.
    for (int k : {0, 1}) {
      std::vector<std::string> inner;
      for (int i = 0; i < d.SlipPage(k).Tabs().GetItemCount(); ++i)
        inner.push_back(S(d.SlipPage(k).Tabs().GetItemText(i)));
      EXPECT_EQ(inner, (std::vector<std::string>{"坡面线", "土层", "水面线", "滑面线"})) << k;
    }
    // The hook gets the dialog without the modal loop having shown it. IsWindowVisible also
    // depends on the parent windows, so without this call the check on the slip line page would
    // fail.
    d.ShowWindow(SW_SHOW);  // as the modal loop would
    d.Tabs().UserSelect(1);
    CFfxSlipDataPage& first = d.SlipPage(0);
    first.Tabs().UserSelect(CFfxSlipDataPage::kSlipLine);
    EXPECT_TRUE(first.Line(CFfxSlipDataPage::kSlipLine).IsWindowVisible());
    EXPECT_FALSE(first.Line(CFfxSlipDataPage::kSlopeLine).IsWindowVisible());
    // A new count shows its segments on the same page, which stays in front.
    d.m_surfaces[0].huaShu.DealChangeData(1, 2, "3");
    // The count grid and the segment grid are separate, so the new 3 has to reach the segment grid
    // through a refresh. The second surface keeps its single row.
    EXPECT_EQ(d.m_surfaces[0].hua.GetHangNum(), 3);
    EXPECT_EQ(first.Tabs().GetCurSel(), CFfxSlipDataPage::kSlipLine);
    EXPECT_EQ(d.m_surfaces[1].hua.GetHangNum(), 1);
    // An edit of the second surface's line reaches the dialog's sketch through both pages.
    d.Tabs().UserSelect(2);
    // The counter is read after the tab change, which itself draws a sketch. The edit must then
    // add exactly one.
    const int sketches = d.SecondSurfaceSketches();
    d.m_surfaces[1].hua.DealChangeData(1, 2, "7.5");
    EXPECT_FLOAT_EQ(model->m_FFXData.m_S2.m_Hua[0].m_fDx, 7.5f);
    EXPECT_EQ(d.SecondSurfaceSketches(), sketches + 1);
  });
}

// A line's change refreshes that line's page alone; a change of the basic grid
// builds the tabs again and refreshes every line page.
TEST_F(Ffx, ALinesChangeRefreshesItsOwnPageAndABasicChangeEveryPage) {
  model->m_FFXData.m_nMuBiao = 2;
  Run([&](CFfxDlg& d) {
    int refreshes[CFfxSlipDataPage::kLines] = {};
    // Each callback keeps its own copy of i but shares the counters by reference, so every page
    // counts in its own slot.
    for (int i = 0; i < CFfxSlipDataPage::kLines; ++i) d.SlipPage(0).Line(i).AfterRefresh([&, i] { ++refreshes[i]; });
    d.m_surfaces[0].huaShu.DealChangeData(1, 2, "3");
    // One edit means one refresh of the page concerned, and none of the slope and water pages.
    EXPECT_EQ(refreshes[CFfxSlipDataPage::kSlipLine], 1);
    EXPECT_EQ(refreshes[CFfxSlipDataPage::kSlopeLine] + refreshes[CFfxSlipDataPage::kWaterLine], 0);
    d.Tabs().UserSelect(1);
    // The message goes to the basic grid's parent, as after a change in that grid. Tab 1 is
    // selected first, since otherwise the return to tab 0 would not show.
    d.m_tabJiBen.GetParent()->SendMessage(capz::kTableUpdate, 0, 0);
    EXPECT_EQ(d.Tabs().GetCurSel(), 0) << "back on the basic page";
    // At least one refresh is asked for, not exactly one: the slip line page already has one from
    // the edit above.
    for (int i = 0; i < CFfxSlipDataPage::kLines; ++i) EXPECT_GE(refreshes[i], 1) << i;
  });
}

TEST_F(Ffx, TheDialogAndItsSlipPagesAnswerTheDrawingViewsMouseEvents) {
  Run([&](CFfxDlg& d) {
    // Both windows must give the same answers: 0 to event 1, and 1 to events 2 and 4.
    for (CWnd* w : {static_cast<CWnd*>(&d), static_cast<CWnd*>(&d.SlipPage(0))})
      for (const auto& [event, answer] : {std::pair{1, 0}, std::pair{2, 1}, std::pair{4, 1}})
        EXPECT_EQ(w->SendMessage(WM_DXFWND_MOUSE, WPARAM(event), 0), answer) << event;
  });
}

// The book and sketch carry the tool's own names in the work folder, not the item's.
TEST_F(Ffx, ACalculationWritesTheBookAndSketchOfTheWorkFolderAndShowsThem) {
  std::string shown;
  bool visible = false;
  // Visibility and text are copied out while the tool is still open, because its result window can
  // be asked only during the hook.
  Run([&](CFfxDlg& d) {
    d.ClickButton(IDOK);
    visible = d.Result().IsWindowVisible();
    if (d.Result().Report()) shown = d.Result().Report()->toPlainText().toStdString();
  });
  EXPECT_TRUE(visible);
  EXPECT_NE(shown.find("反分析计算"), std::string::npos);
  EXPECT_NE(shown.find("计算项目： 反分析例题"), std::string::npos);
  EXPECT_NE(shown.find("反算结果"), std::string::npos);
  ASSERT_TRUE(Exists("&FFX.rtf"));
  ASSERT_TRUE(Exists("&FFX.dxf"));
  EXPECT_FALSE(Exists("ZM&FFX.rtf"));
  // The audit may be skipped, and its verdict counts only if it ran. That the sketch exists is
  // checked before in either case.
  const suite_test::DxfAudit a = suite_test::AuditDxf(work.File("&FFX.dxf"));
  if (!a.skipped) {
    EXPECT_TRUE(a.Clean()) << a.output;
  }
}

TEST_F(Ffx, TwoSurfacesPrintTheSecondSurfacesDataInTheirOwnSection) {
  model->m_FFXData.m_nMuBiao = 2;
  // 6.125 is exact in binary and prints unrounded, which makes it a usable mark for the second
  // surface's data in the text.
  model->m_FFXData.m_S2.m_fPoY0 = 6.125f;
  Run([&](CFfxDlg& d) { d.ClickButton(IDOK); });
  // The book holds the input whether or not the search found strengths.
  QTextDocument book;
  ASSERT_TRUE(LoadReportFile(work.File("&FFX.rtf").c_str(), &book));
  const std::string text = book.toPlainText().toStdString();
  const size_t second = text.find("3. 第二滑坡数据");
  ASSERT_NE(second, std::string::npos);
  // The first hit in the whole book must also be the first one after the section's heading, so the
  // value does not stand in an earlier section. The line below is needed as well: if the value
  // were missing, both searches would give npos and compare equal.
  EXPECT_EQ(text.find("6.125"), text.find("6.125", second));
  EXPECT_NE(text.find("6.125", second), std::string::npos);
}

// Which strength cells of the slip segments take input.
struct SlipCase {
  int edge, target;
  const char* row1c;
  const char* row1f;
  const char* row2c;
};
// Edge 0 designates no single segment, and both strengths of both rows are closed. With edge 1
// only row 1 is affected: target 0 closes its angle, targets 1 and 2 its cohesion, while row 2
// stays open.
const SlipCase kSlipCases[] = {
    {0, 0, "---", "---", "---"},
    {1, 0, "10.000", "---", "10.000"},
    {1, 1, "---", "20.000", "10.000"},
    {1, 2, "---", "20.000", "10.000"},
};
class SlipStrengths : public ::testing::TestWithParam<SlipCase> {};

TEST_P(SlipStrengths, TheSoughtStrengthOfTheDesignatedEdgeIsNotEntered) {
  const SlipCase c = GetParam();
  auto m = std::make_unique<CCapdesignData>();
  CFFXData& d = m->m_FFXData;
  d.m_nBianHao = c.edge;
  d.m_nMuBiao = c.target;
  // Both segments get the same strengths, 10 and 20, so a "---" can come only from the rules for
  // the cell, not from the data.
  for (int i = 0; i < 2; ++i) d.m_S1.m_Hua[i].m_fNianJuLi = 10, d.m_S1.m_Hua[i].m_fMoCaJiao = 20;
  CFfxHuaXianTableWnd g;
  // A grid used without its dialog needs its record first, since ReSetCellData builds the rows
  // from it.
  g.m_pData = &d;
  g.ReSetCellData();
  EXPECT_EQ(S(g.Text(1, 6)), c.row1c);
  EXPECT_EQ(S(g.Text(1, 7)), c.row1f);
  EXPECT_EQ(S(g.Text(2, 6)), c.row2c);
  EXPECT_EQ(S(g.Text(2, 7)), c.edge == 0 ? "---" : "20.000");
}
INSTANTIATE_TEST_SUITE_P(Cases, SlipStrengths, ::testing::ValuesIn(kSlipCases));

struct BasicCase {
  int target, water, quake;
  int rows;
  const char* maxC;
  const char* maxFai;
};
// The limit of the strength that is not sought shows "---": C for target 0, the angle for target
// 1. Target 2 seeks both and has one row more, for the second edge number, hence 15 rows instead
// of 14.
const BasicCase kBasicCases[] = {
    {0, 1, 0, 14, "---", "50.000"},
    {1, 0, 2, 14, "100.000", "---"},
    {2, 1, 1, 15, "100.000", "50.000"},
};
class BasicRows : public ::testing::TestWithParam<BasicCase> {};

TEST_P(BasicRows, TheTargetAndTheSwitchesShapeTheBasicGrid) {
  const BasicCase c = GetParam();
  auto m = std::make_unique<CCapdesignData>();
  CFFXData& d = m->m_FFXData;
  d.m_nMuBiao = c.target;
  d.m_nDongShui = c.water;
  d.m_nLieDu = c.quake;
  CFfxJiBenTableWnd g;
  g.m_pData = &d;
  g.ReSetCellData();
  EXPECT_EQ(g.GetHangNum(), c.rows);
  // FindRow gives 0 for a label the grid does not have, so the row of the second edge must be
  // there for target 2 and absent otherwise.
  EXPECT_EQ(g.FindRow("指定第二滑动边号") != 0, c.target == 2);
  EXPECT_EQ(S(g.Text(g.FindRow("最大的C值(kPa)"), 2)), c.maxC);
  EXPECT_EQ(S(g.Text(g.FindRow("最大的Φ值(度)"), 2)), c.maxFai);
  // Rows 5 and 10 are switched cells: the first shows "---" without water, the second without an
  // earthquake.
  EXPECT_EQ(S(g.Text(5, 2)) == "---", c.water == 0);
  EXPECT_EQ(S(g.Text(10, 2)) == "---", c.quake == 0);
}
INSTANTIATE_TEST_SUITE_P(Cases, BasicRows, ::testing::ValuesIn(kBasicCases));

// Compares two ways to the same second slip line. The shared grids with m_nType = 2 close the
// sought strength and refuse a count of 50, leaving 2. The line's own grids show both strengths
// and accept 50. The first surface's count must stay as it was throughout.
TEST(FfxGrids, TheSecondSlipLinesOwnGridsTakeEveryStrengthAndTheRecordsFullCount) {
  suite_test::BoxRecorder boxes;
  auto m = std::make_unique<CCapdesignData>();
  CFFXData& d = m->m_FFXData;
  const int firstCount = d.m_S1.m_nHuaNum;
  d.m_nMuBiao = 0;
  d.m_nBianHao2 = 1;
  d.m_S2.m_nHuaNum = 2;
  for (int i = 0; i < 2; ++i) d.m_S2.m_Hua[i].m_fNianJuLi = 10, d.m_S2.m_Hua[i].m_fMoCaJiao = 20;
  CFfxHuaXianTableWnd shown;
  shown.m_pData = &d;
  shown.m_nType = 2;
  shown.ReSetCellData();
  EXPECT_EQ(S(shown.Text(1, 7)), "---");
  CFfxHuaXian2TableWnd own;
  own.m_pData = &d;
  own.ReSetCellData();
  ASSERT_EQ(own.GetHangNum(), 2);
  EXPECT_EQ(S(own.Text(1, 6)), "10.000");
  EXPECT_EQ(S(own.Text(1, 7)), "20.000");

  CFfxHuaXianShuTableWnd count;
  count.m_pData = &d;
  count.m_nType = 2;
  count.ReSetCellData();
  count.DealChangeData(1, 2, "50");
  EXPECT_EQ(d.m_S2.m_nHuaNum, 2);
  CFfxHuaXian2ShuTableWnd ownCount;
  ownCount.m_pData = &d;
  ownCount.ReSetCellData();
  ownCount.DealChangeData(1, 2, "50");
  EXPECT_EQ(d.m_S2.m_nHuaNum, 50);
  EXPECT_EQ(d.m_S1.m_nHuaNum, firstCount);
}

// Tries both sides of the limit: 11 is refused and leaves the count at 1, and 10 is taken.
TEST(FfxGrids, TheLayerCountStopsAtTheTenTheRecordHolds) {
  suite_test::BoxRecorder boxes;
  auto m = std::make_unique<CCapdesignData>();
  CFfxTuCengShuTableWnd g;
  g.m_pData = &m->m_FFXData;
  g.ReSetCellData();
  g.DealChangeData(1, 2, "11");
  EXPECT_EQ(m->m_FFXData.m_S1.m_nTuCengNum, 1);
  g.DealChangeData(1, 2, "10");
  EXPECT_EQ(m->m_FFXData.m_S1.m_nTuCengNum, 10);
}

TEST(FfxGrids, ALoadEndingAtItsSegmentsEndHasNoWidthLeft) {
  suite_test::BoxRecorder boxes;
  auto m = std::make_unique<CCapdesignData>();
  CFFXData::Surface& s = m->m_FFXData.m_S1;
  s.m_nPoNum = 1;
  s.m_Po[0].m_fDx = 4, s.m_Po[0].m_fDy = 0;
  s.m_Po[0].m_nFuJiaLiNum = 1;
  s.m_Po[0].m_FuJiaLi[0].m_nLeiXing = 1;
  // The load starts at 4 on a segment 4 long, so the width left is 4 - 4 = 0 and the entry of 0.5
  // below must be refused.
  s.m_Po[0].m_FuJiaLi[0].m_fDingWei = 4;
  s.m_Po[0].m_FuJiaLi[0].m_fChangDu = 0;
  CFfxPoXianHeZaiTableWnd g;
  g.m_pData = &m->m_FFXData;
  g.ReSetCellData();
  ASSERT_EQ(g.GetHangNum(), 1);
  // The row's label joins the number of the segment and the number of the load on it, both counted
  // from 1.
  EXPECT_EQ(S(g.Text(1, 1)), "1-1");
  g.DealChangeData(1, 6, "0.5");
  EXPECT_FLOAT_EQ(s.m_Po[0].m_FuJiaLi[0].m_fChangDu, 0);
  // The segment still stores its load, but with no segments in use the grid must not show it.
  s.m_nPoNum = 0;
  g.ReSetCellData();
  EXPECT_EQ(g.GetHangNum(), 0);
}

// The width ends at the segment's end in plan, not along the slope: on a 3-4-5
// segment a load at 1 m has 2 m left, not 4 m.
TEST(FfxGrids, ALoadsWidthIsBoundByTheSegmentsHorizontalProjection) {
  suite_test::BoxRecorder boxes;
  auto m = std::make_unique<CCapdesignData>();
  CFFXData::Surface& s = m->m_FFXData.m_S1;
  s.m_nPoNum = 1;
  s.m_Po[0].m_fDx = 3, s.m_Po[0].m_fDy = 4;
  s.m_Po[0].m_nFuJiaLiNum = 1;
  CFuJiaLi& f = s.m_Po[0].m_FuJiaLi[0];
  f.m_nLeiXing = 1, f.m_fDingWei = 1, f.m_fChangDu = 0;
  CFfxPoXianHeZaiTableWnd g;
  g.m_pData = &m->m_FFXData;
  g.ReSetCellData();
  // 3.5 lies between the two possible limits, 3 - 1 = 2 in plan and 5 - 1 = 4 along the slope, so
  // its refusal shows which one holds. The next entry, 2, is the limit itself and is accepted.
  g.DealChangeData(1, 6, "3.5");
  EXPECT_FLOAT_EQ(f.m_fChangDu, 0);
  g.DealChangeData(1, 6, "2");
  EXPECT_FLOAT_EQ(f.m_fChangDu, 2);
}

}  // namespace

SUITE_GUI_TEST_MAIN()
