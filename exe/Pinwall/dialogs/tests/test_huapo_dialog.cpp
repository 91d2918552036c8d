// The landslide thrust dialog run modally through the layer's hook: its pages
// and pictures, the grids editing the landslide, the calculate command with its
// drawings and book (read back by ezdxf and LibreOffice), refused data, reading
// and saving data files, and Esc. A screenshot goes beside the test program.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <string>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QRect>
#include <QAction>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <type_traits>

#include "dialogs/HuaPoDlg.h"
#include "framework/querylist.h"
#include "drawkit3d/globals.h"
#include "mfc/encoding.h"
#include "mfc/paths.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;

std::string S(const CString& s) { return s.GetString(); }

class HuaPoDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    G_strWorkPath = work.Folder().c_str();
    oldBoxes = SetMessageBoxHandler([this](const CString& t, const CString&, UINT) {
      boxes.push_back(S(t));
      return static_cast<int>(IDOK);
    });
  }
  void TearDown() override {
    SetModalHook(nullptr);
    SetMessageBoxHandler(oldBoxes);
  }
  // Runs the dialog on the landslide; act does what the engineer does and ends it (or not).
  int Run(CHuaPo& slide, const std::function<void(CDlgHuaPoJiSuan&)>& act, const char* base = "&VAV_0001") {
    SetModalHook([&](CDialog& d) {
      if (auto* f = dynamic_cast<CFileDialog*>(&d)) {
        if (fileAnswer.empty()) return static_cast<int>(IDCANCEL);
        f->SetPathName(fileAnswer.c_str());
        return static_cast<int>(IDOK);
      }
      auto* dlg = dynamic_cast<CDlgHuaPoJiSuan*>(&d);
      if (!dlg) return static_cast<int>(IDCANCEL);
      act(*dlg);
      stillOpen = !dlg->IsEnded();
      if (stillOpen) dlg->ClickButton(IDCANCEL);
      return dlg->GetModalResult();
    });
    const int r = RunHuaPoDialog(slide, base, nullptr);
    SetModalHook(nullptr);
    return r;
  }
  std::string Saved(CHuaPo& slide, const char* name) {
    std::string path = work.File(name);
    EXPECT_TRUE(slide.SaveData(path.data()));
    return ReadFile(path);
  }
  // The item's sketch with its remaining-force curve 10000 units under it, as a result drawing.
  std::string SketchWithCurve(CHuaPo& m, const char* name) {
    CBase_SGT sketch, curve;
    NewSketchDrawing(sketch);
    Draw_HuaPo(&m, &sketch);
    NewCalcDrawing(curve);
    Draw_LeftE_QuXian(&m, &curve);
    sketch.InsertDxf(&curve, 0.0f, -curve.GetFRect().bottom - 10000.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_TRUE(sketch.Write_MemDxf_To_File(work.File(name).c_str()));
    return ReadFile(work.File(name));
  }
  TempDir work{"pinwall_huapo_dialog"};
  std::vector<std::string> boxes;
  std::string fileAnswer;
  bool stillOpen = false;
  MessageBoxHandler oldBoxes;
};

TEST_F(HuaPoDialog, OpensOnTheParametersAndThePictureFollowsTheTab) {
  CHuaPo slide;
  slide.m_strName = "K12滑坡";
  Run(slide, [&](CDlgHuaPoJiSuan& d) {
    EXPECT_EQ(S(d.GetWindowText()), "滑坡推力计算");
    ASSERT_EQ(d.m_tab.GetItemCount(), 4);
    const char* names[] = {"计算参数", "坡面线", "滑动面", "水位面"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(S(d.m_tab.GetItemText(i)), names[i]);
    EXPECT_EQ(S(d.GetDlgItem(CDlgHuaPoJiSuan::IDC_NAME)->GetWindowText()), "K12滑坡");
    EXPECT_FALSE(d.m_pageCanShu.m_tabCanShu.m_hWnd->isHidden());
    EXPECT_EQ(S(d.m_pageCanShu.m_tabCanShu.Text(CHuaPoCanShuTableWnd::kTarget, 2)), "按指定滑面计算推力");
    // The frame's target choice is there but hidden and disabled: the parameter page sets the target.
    for (const auto& [id, text] : {std::pair{CDlgHuaPoJiSuan::IDC_GIVEN, "按指定滑面计算推力"},
                                   std::pair{CDlgHuaPoJiSuan::IDC_SEARCH, "自动搜索最危险滑面"}}) {
      CWnd* radio = d.GetDlgItem(int(id));
      ASSERT_NE(radio, nullptr);
      EXPECT_EQ(S(radio->GetWindowText()), text);
      EXPECT_TRUE(!radio->IsWindowVisible() && !radio->IsWindowEnabled()) << text;
    }
    const int pictures[] = {196, 197, 196, 196};
    for (int tab : {1, 2, 3, 0}) {
      d.m_tab.UserSelect(tab);
      EXPECT_EQ(d.m_nPicture, pictures[tab]) << tab;
      // The pane draws that picture: the ground line's names the added force.
      ASSERT_NE(d.m_pPicture, nullptr);
      EXPECT_FALSE(d.m_pictureWnd.IsWindowEnabled()) << "the picture takes no input";
      EXPECT_EQ(d.m_pPicture->FindText("附加力") != nullptr, tab == 1) << tab;
      EXPECT_EQ(d.GetDlgItem(CDlgHuaPoJiSuan::IDC_CARRY)->m_hWnd->isHidden(), tab != 2) << tab;
    }
    EXPECT_FALSE(d.m_pageCanShu.m_tabCanShu.m_hWnd->isHidden());
    EXPECT_TRUE(d.m_pageHuaMian.m_tabHuaMian.m_hWnd->isHidden());
    QWidget* w = d.m_hWnd;
    w->resize(w->sizeHint().expandedTo(w->size()));
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().toImage().save(QString::fromUtf8((paths::ExeFolder() + "pinwall_landslide_dialog.png").GetString())));
    d.ClickButton(CDlgHuaPoJiSuan::IDC_RETURN);
  });
  EXPECT_FALSE(stillOpen);
  EXPECT_TRUE(boxes.empty());
}

// The dialog stands as its template places it, in dialog units, and so do the slip
// page's grids and its box. Places are measured from the description's edit, since
// the menu bar moves every control down alike.
TEST_F(HuaPoDialog, FrameAndSlipPageStandAsTheirTemplatesPlaceThem) {
  CHuaPo slide;
  Run(slide, [&](CDlgHuaPoJiSuan& d) {
    const QRect name = d.GetDlgItem(CDlgHuaPoJiSuan::IDC_NAME)->m_hWnd->geometry();
    const CRect origin = CDialogLayout::Dlu(20, 4, 161, 14);
    auto from = [&](const QRect& g) {
      return QRect(g.x() - name.x() + origin.left, g.y() - name.y() + origin.top, g.width(), g.height());
    };
    auto at = [&](int id) { return from(d.GetDlgItem(id)->m_hWnd->geometry()); };
    auto dlu = [](int x, int y, int cx, int cy) {
      const CRect r = CDialogLayout::Dlu(x, y, cx, cy);
      return QRect(r.left, r.top, r.Width(), r.Height());
    };
    EXPECT_EQ(name.size(), dlu(20, 4, 161, 14).size());
    EXPECT_EQ(d.m_hWnd->width(), dlu(0, 0, 364, 266).width());
    EXPECT_EQ(at(CDlgHuaPoJiSuan::IDC_SKETCH), dlu(0, 22, 184, 155));
    EXPECT_EQ(at(CDlgHuaPoJiSuan::IDC_PICTURE), dlu(0, 178, 184, 65));
    EXPECT_EQ(at(CDlgHuaPoJiSuan::IDC_CALC), dlu(230, 248, 43, 16));
    EXPECT_EQ(at(CDlgHuaPoJiSuan::IDC_RETURN), dlu(295, 248, 43, 16));
    EXPECT_EQ(at(CDlgHuaPoJiSuan::IDC_TARGET_BOX), dlu(8, 243, 194, 22));
    const QRect tab = dlu(184, 0, 180, 244);
    EXPECT_EQ(at(CDlgHuaPoJiSuan::IDC_TAB).topLeft(), tab.topLeft());
    const QRect page = from(d.m_pages[CDlgHuaPoJiSuan::kSlip]->m_hWnd->geometry());
    EXPECT_EQ(page, tab.adjusted(2, 30, -2, -4));
    // The slip page's grids on their placeholders, its box below them.
    d.m_tab.UserSelect(CDlgHuaPoJiSuan::kSlip);
    suite_test::ShowForInput(d.m_hWnd);
    EXPECT_EQ(d.m_pageHuaMian.m_tabHuaMianCanShu.GetDlgCtrlID(), 1020);
    EXPECT_EQ(d.m_pageHuaMian.m_tabHuaMian.GetDlgCtrlID(), 1016);
    auto onPage = [&](CWnd& grid) {
      CRect g, p;
      grid.GetWindowRect(&g);
      d.m_pages[CDlgHuaPoJiSuan::kSlip]->GetWindowRect(&p);
      return QRect(g.left - p.left, g.top - p.top, g.Width(), g.Height());
    };
    EXPECT_EQ(onPage(d.m_pageHuaMian.m_tabHuaMianCanShu), dlu(0, 0, 164, 23));
    // Wider than its page, the segment grid ends at the page's edge.
    const QRect segments = dlu(0, 26, 183, 180);
    EXPECT_EQ(onPage(d.m_pageHuaMian.m_tabHuaMian), QRect(segments.x(), segments.y(), page.width(), segments.height()));
    EXPECT_EQ(at(CDlgHuaPoJiSuan::IDC_CARRY), dlu(3, 211, 170, 10).translated(page.topLeft()));
    d.ClickButton(CDlgHuaPoJiSuan::IDC_RETURN);
  });
}

// The parameter and ground pages' grids are windows of their own over their
// placeholders: each placeholder is a hidden, disabled button the grid covers exactly,
// so nothing of it shows or takes a click beside or under the grid.
TEST_F(HuaPoDialog, GridsCoverTheirHiddenDisabledPlaceholderButtons) {
  CHuaPo slide;
  Run(slide, [&](CDlgHuaPoJiSuan& d) {
    const struct {
      int page;
      CWnd* grid;
      UINT id;
    } cases[] = {{CDlgHuaPoJiSuan::kParameters, &d.m_pageCanShu.m_tabCanShu, 1018},
                 {CDlgHuaPoJiSuan::kGround, &d.m_pagePoXian.m_tabPoXianCanShu, 1020},
                 {CDlgHuaPoJiSuan::kGround, &d.m_pagePoXian.m_tabPoXian, 1016},
                 {CDlgHuaPoJiSuan::kGround, &d.m_pagePoXian.m_tabFuJiaLi, 1012}};
    for (const auto& c : cases) {
      CWnd* page = d.m_pages[size_t(c.page)];
      CWnd* placeholder = nullptr;
      for (CWnd* w : page->GetChildren())
        if (w != c.grid && w->m_hWnd && UINT(w->GetDlgCtrlID()) == c.id) placeholder = w;
      ASSERT_NE(placeholder, nullptr) << c.id;
      EXPECT_NE(dynamic_cast<CButton*>(placeholder), nullptr) << c.id;
      EXPECT_FALSE(placeholder->IsWindowEnabled()) << c.id;
      EXPECT_FALSE(placeholder->m_hWnd->isVisibleTo(page->m_hWnd)) << c.id;
      CRect under, grid;
      placeholder->GetWindowRect(&under);
      c.grid->GetWindowRect(&grid);
      EXPECT_EQ(grid, under) << c.id;
    }
    d.ClickButton(CDlgHuaPoJiSuan::IDC_RETURN);
  });
}

// Counts size the segment grids, the derived columns follow the projections,
// and the carry-over copies C and φ down the surface only while ticked.
TEST_F(HuaPoDialog, GridsEditTheLandslideInPlace) {
  CHuaPo slide;
  Run(slide, [&](CDlgHuaPoJiSuan& d) {
    d.m_tab.UserSelect(CDlgHuaPoJiSuan::kSlip);
    d.m_pageHuaMian.m_tabHuaMianCanShu.DealChangeData(1, 2, "3");
    EXPECT_EQ(slide.m_nHuaMianNum, 3);
    EXPECT_EQ(d.m_pageHuaMian.m_tabHuaMian.GetCell(3, CHuaMianXianTableWnd::kDx) != nullptr, true);
    EXPECT_EQ(d.m_pageHuaMian.m_tabHuaMian.GetCell(4, CHuaMianXianTableWnd::kDx), nullptr);
    d.m_pageHuaMian.m_tabHuaMian.DealChangeData(2, CHuaMianXianTableWnd::kDx, "3");
    d.m_pageHuaMian.m_tabHuaMian.DealChangeData(2, CHuaMianXianTableWnd::kDy, "4");
    EXPECT_EQ(S(d.m_pageHuaMian.m_tabHuaMian.Text(2, CHuaMianXianTableWnd::kLength)), "5.000");
    EXPECT_EQ(S(d.m_pageHuaMian.m_tabHuaMian.Text(2, CHuaMianXianTableWnd::kAngle)), "53.130");
    // Without the box a block's strength is its own; with it, it goes down the surface.
    d.m_pageHuaMian.m_tabHuaMian.DealChangeData(1, CHuaMianXianTableWnd::kExtra1, "15");
    EXPECT_FLOAT_EQ(slide.m_HuaMian[1].m_fNianJuLi, 10.0f);
    d.ClickButton(CDlgHuaPoJiSuan::IDC_CARRY);
    d.m_pageHuaMian.m_tabHuaMian.DealChangeData(1, CHuaMianXianTableWnd::kExtra2, "25");
    EXPECT_FLOAT_EQ(slide.m_HuaMian[1].m_fMoCaJiao, 25.0f);
    EXPECT_FLOAT_EQ(slide.m_HuaMian[2].m_fMoCaJiao, 25.0f);
    // A load count opens rows of the load grid on the ground-line page.
    d.m_tab.UserSelect(CDlgHuaPoJiSuan::kGround);
    const int before = d.m_pagePoXian.m_tabFuJiaLi.GetHangNum();
    d.m_pagePoXian.m_tabPoXian.DealChangeData(2, CPoMianXianTableWnd::kLoads, "2");
    EXPECT_EQ(slide.m_PoMian[1].m_nFuJiaLiNum, 2);
    EXPECT_EQ(d.m_pagePoXian.m_tabFuJiaLi.GetHangNum(), before + 2);
    // The target opens the search rows and closes the strength of the back-analysed quantity.
    d.m_pageCanShu.m_tabCanShu.DealChangeData(CHuaPoCanShuTableWnd::kTarget, 2, "已知安全系数计算C,Φ");
    EXPECT_EQ(slide.m_nMuBiao, 2);
    EXPECT_EQ(d.m_pageHuaMian.m_tabHuaMian.GetCell(1, CHuaMianXianTableWnd::kExtra2)->GetState(), int(ETCELL_STATE_DISABLE));
    EXPECT_EQ(d.m_pageHuaMian.m_tabHuaMian.GetCell(1, CHuaMianXianTableWnd::kExtra1)->GetState(), int(ETCELL_STATE_NORMAL));
    d.ClickButton(CDlgHuaPoJiSuan::IDC_RETURN);
  });
  // The box is a way of typing, not item data: it starts unticked next time.
  Run(slide, [&](CDlgHuaPoJiSuan& d) {
    EXPECT_EQ(d.IsDlgButtonChecked(CDlgHuaPoJiSuan::IDC_CARRY), UINT(BST_UNCHECKED));
    EXPECT_FALSE(d.m_pageHuaMian.m_tabHuaMian.m_bCarryStrength);
    d.ClickButton(CDlgHuaPoJiSuan::IDC_RETURN);
  });
}

// The parameter grid offers a row only where the goal and the switches use it;
// the other rows show "---". Each row that has a hint carries it.
TEST_F(HuaPoDialog, ParameterRowsFollowTheGoalTheSwitchesAndTheIntensity) {
  using G = CHuaPoCanShuTableWnd;
  CHuaPo slide;
  Run(slide, [&](CDlgHuaPoJiSuan& d) {
    G& g = d.m_pageCanShu.m_tabCanShu;
    auto text = [&](int row) { return S(g.Text(row, 2)); };
    EXPECT_EQ(g.GetHangNum(), int(G::kOutsideWater));
    EXPECT_EQ(S(g.Text(G::kKh, 1)), "地震力计算水平地震系数Kh");
    EXPECT_EQ(S(g.GetCell(G::kPorosity, 2)->GetTiShi()), "动水压力的计算参数。孔隙度小于1");
    g.DealChangeData(G::kIntensity, 2, "不考虑地震");
    for (int row : {int(G::kCombination), int(G::kImportance), int(G::kKh)}) EXPECT_EQ(text(row), "---") << row;
    g.DealChangeData(G::kIntensity, 2, "设计烈度7度");
    EXPECT_EQ(slide.m_nLieDu, 2);
    g.DealChangeData(G::kKh, 2, "0.15");
    EXPECT_FLOAT_EQ(slide.m_fKh[1], 0.15f) << "the Kh of 7 degrees";
    EXPECT_FLOAT_EQ(slide.m_fKh[2], 0.2f);
    // The goal opens the search or the back-analysis rows.
    g.DealChangeData(G::kTarget, 2, "自动搜索最危险滑面");
    EXPECT_EQ(S(g.Text(G::kSegment, 1)), "自动搜索时可动的滑动边号");
    EXPECT_NE(text(G::kStep), "---");
    EXPECT_EQ(text(G::kBackWhat), "---");
    g.DealChangeData(G::kPoints, 2, "5");
    EXPECT_EQ(slide.m_nDianShu, 1) << "1 to 3 points only";
    g.DealChangeData(G::kTarget, 2, "已知安全系数计算C,Φ");
    EXPECT_EQ(S(g.Text(G::kSegment, 1)), "反算C,Φ的滑动边号");
    EXPECT_EQ(S(g.GetCell(G::kSegment, 2)->GetTiShi()), "    边号不大于滑面数。\n输入'0'可反算所有滑面的综合C、Φ值");
    EXPECT_EQ(text(G::kStep), "---");
    g.DealChangeData(G::kBackWhat, 2, "改变C");
    EXPECT_NE(text(G::kMaxC), "---");
    EXPECT_EQ(text(G::kMaxFai), "---");
    // Switches are check boxes that open their value's row.
    EXPECT_TRUE(g.IsCheck(G::kUplift, 2));
    slide.m_nChengYaShui = 0;
    g.UpdateTable();
    EXPECT_EQ(text(G::kUpliftHead), "---");
    // The line headers' tips: the water line runs on level beyond its ends.
    EXPECT_EQ(S(d.m_pageShuiWeiMian.m_tabShuiMianCanShu.GetHangLieTiShi(1, 2)),
              "     该参数最大为 100，软件假定\n首末两段两侧水面自动水平延伸，\n用户可以不必输入。");
    EXPECT_EQ(S(d.m_pageShuiWeiMian.m_tabShuiMianCanShu.GetHangLieTiShi(2, 2)), "定水位面与坡面滑面的相对位置");
    for (CTableWnd* head : std::initializer_list<CTableWnd*>{&d.m_pageHuaMian.m_tabHuaMianCanShu, &d.m_pagePoXian.m_tabPoXianCanShu}) {
      EXPECT_EQ(S(head->GetHangLieTiShi(1, 2)), "该参数限定为1~100个");
      EXPECT_EQ(S(head->GetHangLieTiShi(2, 2)), "    确定坡面、滑动面、水位面的\n相对位置");
    }
    d.ClickButton(CDlgHuaPoJiSuan::IDC_RETURN);
  });
  // The safety factor goal, read from a file, shows no factor to enter.
  slide.m_nMuBiao = 3;
  Run(slide, [&](CDlgHuaPoJiSuan& d) {
    EXPECT_EQ(S(d.m_pageCanShu.m_tabCanShu.Text(G::kSafety, 2)), "---");
    d.ClickButton(CDlgHuaPoJiSuan::IDC_RETURN);
  });
}

// The back-analysed strength is closed on the edge it is found for, or on every
// edge for edge 0; the other edges keep theirs as input. The edge row rebuilds
// the slip grid at once.
TEST_F(HuaPoDialog, BackAnalysisClosesTheStrengthOfItsEdgeOnly) {
  using G = CHuaPoCanShuTableWnd;
  using L = CHuaMianXianTableWnd;
  CHuaPo slide;
  slide.m_nHuaMianNum = 4;
  Run(slide, [&](CDlgHuaPoJiSuan& d) {
    d.m_pageCanShu.m_tabCanShu.DealChangeData(G::kTarget, 2, "已知安全系数计算C,Φ");
    const struct {
      const char* factor;
      const char* edge;
      int closedCol, openCol;
      std::vector<int> closedRows;
    } cases[] = {{"改变C", "0", L::kExtra1, L::kExtra2, {1, 2, 3, 4}},
                 {"改变C", "3", L::kExtra1, L::kExtra2, {3}},
                 {"改变Φ", "2", L::kExtra2, L::kExtra1, {2}}};
    for (const auto& c : cases) {
      d.m_pageCanShu.m_tabCanShu.DealChangeData(G::kBackWhat, 2, c.factor);
      d.m_pageCanShu.m_tabCanShu.DealChangeData(G::kSegment, 2, c.edge);
      for (int r = 1; r <= 4; ++r) {
        const bool closed = std::find(c.closedRows.begin(), c.closedRows.end(), r) != c.closedRows.end();
        const CETCell* shut = d.m_pageHuaMian.m_tabHuaMian.GetCell(r, c.closedCol);
        ASSERT_NE(shut, nullptr);
        EXPECT_EQ(shut->GetState(), closed ? int(ETCELL_STATE_DISABLE) : int(ETCELL_STATE_NORMAL))
            << c.factor << " edge " << c.edge << " row " << r;
        EXPECT_EQ(d.m_pageHuaMian.m_tabHuaMian.GetCell(r, c.openCol)->GetState(), int(ETCELL_STATE_NORMAL));
      }
    }
    EXPECT_EQ(S(d.m_pageHuaMian.m_tabHuaMian.GetCell(1, L::kExtra1)->GetTiShi()), "输入该滑面段的粘聚力");
    d.ClickButton(CDlgHuaPoJiSuan::IDC_RETURN);
  });
}

// The ground line cannot start below the water: lowering it takes the water's
// start down with it, raising it leaves the water where it was. A slip segment
// without width is refused, a ground segment gets the least width (0.001 m); the
// water line may step straight up.
// Each page's grids are its own: windows on that page, over the landslide the page was given.
TEST_F(HuaPoDialog, EachPageHoldsItsGridsOverTheLandslide) {
  // Each line has grids of its own kind, the slip surface's and the ground line's apart.
  static_assert(std::is_same_v<decltype(CPageHuaPoCanShu::m_tabCanShu), CHuaPoCanShuTableWnd>);
  static_assert(std::is_same_v<decltype(CPageHuaPoXian::m_tabPoXianCanShu), CPoMianXianCanShuTableWnd>);
  static_assert(std::is_same_v<decltype(CPageHuaPoXian::m_tabPoXian), CPoMianXianTableWnd>);
  static_assert(std::is_same_v<decltype(CPageHuaPoXian::m_tabFuJiaLi), CPoMianHeZaiTableWnd>);
  static_assert(std::is_same_v<decltype(CPageHuaMian::m_tabHuaMianCanShu), CHuaMianXianCanShuTableWnd>);
  static_assert(std::is_same_v<decltype(CPageHuaMian::m_tabHuaMian), CHuaMianXianTableWnd>);
  static_assert(std::is_same_v<decltype(CPageShuiWeiMian::m_tabShuiMianCanShu), CShuiMianXianCanShuTableWnd>);
  static_assert(std::is_same_v<decltype(CPageShuiWeiMian::m_tabShuiMian), CShuiMianXianTableWnd>);
  // The line headers answer row by row; the slip segments are a list of bound cells.
  static_assert(!std::is_base_of_v<CEasyTableWnd, CHuaMianXianCanShuTableWnd>);
  static_assert(!std::is_base_of_v<CEasyTableWnd, CPoMianXianCanShuTableWnd>);
  static_assert(!std::is_base_of_v<CEasyTableWnd, CPoMianXianTableWnd>);
  static_assert(!std::is_base_of_v<CEasyTableWnd, CPoMianHeZaiTableWnd>);
  static_assert(std::is_base_of_v<CEasyTableWnd, CHuaMianXianTableWnd>);
  CHuaPo slide;
  Run(slide, [&](CDlgHuaPoJiSuan& d) {
    const struct {
      int page;
      CTableWnd* grid;
      CHuaPo* model;
    } grids[] = {{CDlgHuaPoJiSuan::kParameters, &d.m_pageCanShu.m_tabCanShu, d.m_pageCanShu.m_tabCanShu.m_pData},
                 {CDlgHuaPoJiSuan::kGround, &d.m_pagePoXian.m_tabPoXianCanShu, d.m_pagePoXian.m_tabPoXianCanShu.m_pData},
                 {CDlgHuaPoJiSuan::kGround, &d.m_pagePoXian.m_tabPoXian, d.m_pagePoXian.m_tabPoXian.m_pData},
                 {CDlgHuaPoJiSuan::kGround, &d.m_pagePoXian.m_tabFuJiaLi, d.m_pagePoXian.m_tabFuJiaLi.m_pData},
                 {CDlgHuaPoJiSuan::kSlip, &d.m_pageHuaMian.m_tabHuaMianCanShu, d.m_pageHuaMian.m_tabHuaMianCanShu.m_pData},
                 {CDlgHuaPoJiSuan::kSlip, &d.m_pageHuaMian.m_tabHuaMian, d.m_pageHuaMian.m_tabHuaMian.m_pData},
                 {CDlgHuaPoJiSuan::kWater, &d.m_pageShuiWeiMian.m_tabShuiMianCanShu, d.m_pageShuiWeiMian.m_tabShuiMianCanShu.m_pData},
                 {CDlgHuaPoJiSuan::kWater, &d.m_pageShuiWeiMian.m_tabShuiMian, d.m_pageShuiWeiMian.m_tabShuiMian.m_pData}};
    for (const auto& g : grids) {
      ASSERT_NE(g.grid->m_hWnd, nullptr) << g.page;
      EXPECT_EQ(g.grid->GetParent(), d.m_pages[size_t(g.page)]) << g.page << " " << g.grid->GetDlgCtrlID();
      EXPECT_EQ(g.model, &slide) << g.page << " " << g.grid->GetDlgCtrlID();
    }
    d.ClickButton(CDlgHuaPoJiSuan::IDC_RETURN);
  });
}

TEST_F(HuaPoDialog, GroundLineBoundsTheWaterAndSegmentsHaveWidth) {
  CHuaPo slide;
  slide.m_fPoMianY0 = 6.0f;
  slide.m_fShuiMianY0 = 2.0f;
  Run(slide, [&](CDlgHuaPoJiSuan& d) {
    d.m_tab.UserSelect(CDlgHuaPoJiSuan::kGround);
    d.m_pagePoXian.m_tabPoXianCanShu.DealChangeData(2, 2, "8");
    EXPECT_FLOAT_EQ(slide.m_fShuiMianY0, 2.0f);
    d.m_pagePoXian.m_tabPoXianCanShu.DealChangeData(2, 2, "1.5");
    EXPECT_FLOAT_EQ(slide.m_fPoMianY0, 1.5f);
    EXPECT_FLOAT_EQ(slide.m_fShuiMianY0, 1.5f);
    EXPECT_EQ(S(d.m_pageShuiWeiMian.m_tabShuiMianCanShu.GetHangLieString(2, 2)), S(d.m_pagePoXian.m_tabPoXianCanShu.GetHangLieString(2, 2))) << "the water header shows it";
    const struct {
      CTableWnd* grid;
      CHuaMianXianDuan* first;
      float stored;  // < 0: refused, the width kept
    } lines[] = {{&d.m_pageHuaMian.m_tabHuaMian, &slide.m_HuaMian[0], -1}, {&d.m_pagePoXian.m_tabPoXian, &slide.m_PoMian[0], 0.001f}};
    for (const auto& l : lines) {
      const float was = l.first->m_fDx;
      boxes.clear();
      l.grid->DealChangeData(1, CSegmentRowTable::kDx, "0");
      EXPECT_FLOAT_EQ(l.first->m_fDx, l.stored < 0 ? was : l.stored);
      EXPECT_EQ(boxes.empty(), l.stored >= 0);
    }
    boxes.clear();
    d.m_pageShuiWeiMian.m_tabShuiMian.DealChangeData(1, CShuiMianXianTableWnd::kDx, "0");
    EXPECT_FLOAT_EQ(slide.m_ShuiMian[0].m_fDx, 0.0f) << "the water line may step straight up";
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(S(d.m_pagePoXian.m_tabPoXian.GetHangLieString(1, CPoMianXianTableWnd::kDx)), "0.001");
    d.ClickButton(CDlgHuaPoJiSuan::IDC_RETURN);
  });
}

// A slip segment's strength takes what a soil or a rock can have; a negative cohesion
// and a friction angle of 90 degrees or more are refused with the value kept.
TEST_F(HuaPoDialog, SlipSegmentStrengthsRefuseOnlyWhatNoGroundHas) {
  CHuaPo slide;
  Run(slide, [&](CDlgHuaPoJiSuan& d) {
    d.m_tab.UserSelect(CDlgHuaPoJiSuan::kSlip);
    using L = CHuaMianXianTableWnd;
    L& g = d.m_pageHuaMian.m_tabHuaMian;
    const struct {
      int lie;
      const char* typed;
      float* field;
      bool taken;
    } cases[] = {{L::kExtra1, "20000", &slide.m_HuaMian[0].m_fNianJuLi, true},
                 {L::kExtra1, "-1", &slide.m_HuaMian[0].m_fNianJuLi, false},
                 {L::kExtra1, "0", &slide.m_HuaMian[0].m_fNianJuLi, true},
                 {L::kExtra2, "89", &slide.m_HuaMian[0].m_fMoCaJiao, true},
                 {L::kExtra2, "90", &slide.m_HuaMian[0].m_fMoCaJiao, false}};
    for (const auto& c : cases) {
      const float was = *c.field;
      boxes.clear();
      g.DealChangeData(1, c.lie, c.typed);
      EXPECT_FLOAT_EQ(*c.field, c.taken ? std::stof(c.typed) : was) << c.typed;
      EXPECT_EQ(boxes.empty(), c.taken) << c.typed;
    }
    d.ClickButton(CDlgHuaPoJiSuan::IDC_RETURN);
  });
}

// Each line grid heads its columns with its own captions; the water line's grid
// heads its five columns itself. The load grid names a load by its segment and
// its place on it.
TEST_F(HuaPoDialog, SegmentGridsHeadTheColumnsOfTheirOwnLine) {
  CHuaPo slide;
  slide.m_nPoMianNum = 2;
  slide.m_PoMian[0].m_nFuJiaLiNum = 1;
  slide.m_PoMian[1].m_nFuJiaLiNum = 2;
  Run(slide, [&](CDlgHuaPoJiSuan& d) {
    using L = CHuaMianXianTableWnd;
    const struct {
      CTableWnd* grid;
      std::vector<const char*> titles;
    } grids[] = {
        {&d.m_pageHuaMian.m_tabHuaMian, {"折线\n序号", "水平投\n影长(m)", "竖向投\n影长(m)", "折线长\n(m)", "折线仰\n角(度)", "粘聚力\n(kPa)", "摩擦角\n(度)"}},
        {&d.m_pagePoXian.m_tabPoXian, {"折线序号", "水平投影长(m)", "竖向投影长(m)", "坡线长(m)", "坡线仰角(度)", "附加荷载数", ""}},
        {&d.m_pagePoXian.m_tabFuJiaLi, {"力序号", "距离(m)", "X 分量(kN)", "Y 分量(kN)"}}};
    for (const auto& g : grids)
      for (size_t c = 0; c < g.titles.size(); ++c)
        EXPECT_EQ(S(TablePlainCaption(g.grid->GetHangLieString(0, int(c) + 1))), S(TablePlainCaption(g.titles[c]))) << c + 1;
    const char* const water[] = {"折线序号", "水平投影长(m)", "竖向投影长(m)", "折线长(m)", "折线仰角(度)"};
    for (int lie = 1; lie <= 5; ++lie) EXPECT_EQ(S(TablePlainCaption(d.m_pageShuiWeiMian.m_tabShuiMian.GetHangLieString(0, lie))), water[lie - 1]);
    EXPECT_EQ(S(d.m_pageShuiWeiMian.m_tabShuiMian.GetHangLieString(0, 6)), "");
    EXPECT_EQ(d.m_pageHuaMian.m_tabHuaMian.m_LieWidth, (std::vector<int>{32, 54, 54, 45, 45, 51, 52}));
    EXPECT_EQ(d.m_pagePoXian.m_tabPoXian.m_LieWidth, (std::vector<int>{32, 54, 54, 54, 54, 58}));
    EXPECT_EQ(d.m_pagePoXian.m_tabFuJiaLi.m_LieWidth, (std::vector<int>{32, 69, 85, 84}));
    // The headings stand in the title rows their pictures had; the slip headings' two lines need one pixel more.
    for (CTableWnd* g : std::initializer_list<CTableWnd*>{&d.m_pageHuaMian.m_tabHuaMian, &d.m_pagePoXian.m_tabPoXian, &d.m_pagePoXian.m_tabFuJiaLi})
      EXPECT_EQ(g->GetHangLieRect(0, 1).Height(), 36) << S(g->GetHangLieString(0, 1));
    ASSERT_EQ(d.m_pagePoXian.m_tabFuJiaLi.GetHangNum(), 3);
    for (int r = 1; r <= 3; ++r)
      EXPECT_EQ(S(d.m_pagePoXian.m_tabFuJiaLi.GetHangLieString(r, CPoMianHeZaiTableWnd::kNo)), std::vector<std::string>({"1-1", "2-1", "2-2"})[size_t(r - 1)]);
    // The slip surface's angle has three decimals.
    d.m_pageHuaMian.m_tabHuaMian.DealChangeData(1, L::kDx, "2");
    d.m_pageHuaMian.m_tabHuaMian.DealChangeData(1, L::kDy, "1");
    EXPECT_EQ(S(d.m_pageHuaMian.m_tabHuaMian.Text(1, L::kAngle)), "26.565");
    d.ClickButton(CDlgHuaPoJiSuan::IDC_RETURN);
  });
}

// The slip segments without a landslide declare nothing and say so.
TEST(HuaPoGrids, SlipSegmentsWithoutALandslideDeclareNothing) {
  CHuaMianXianTableWnd g;
  EXPECT_EQ(g.ReSetCellData(), 0);
  EXPECT_EQ(g.GetCellCount(), 0);
  CHuaPo slide;
  g.m_pData = &slide;
  EXPECT_EQ(g.ReSetCellData(), 1);
  EXPECT_EQ(g.GetHangNum(), slide.m_nHuaMianNum);
  EXPECT_EQ(g.m_nTitleHeight, 35) << "the two-line headings stand in a title row of its own height";
}

// Counts typed beyond what a line or a segment holds are brought into range, not
// refused; an unchanged count re-lists nothing. A negative load distance is the
// segment's start.
TEST_F(HuaPoDialog, CountsAreBroughtIntoRangeAndDistancesStartAtTheSegment) {
  CHuaPo slide;
  slide.m_nPoMianNum = 2;
  slide.m_PoMian[0].m_nFuJiaLiNum = 0;
  slide.m_PoMian[1].m_nFuJiaLiNum = 1;
  Run(slide, [&](CDlgHuaPoJiSuan& d) {
    d.m_tab.UserSelect(CDlgHuaPoJiSuan::kGround);
    const struct {
      CTableWnd* head;
      int* count;
      const char* typed;
      int stored;
    } counts[] = {{&d.m_pageHuaMian.m_tabHuaMianCanShu, &slide.m_nHuaMianNum, "0", 1},
                  {&d.m_pageHuaMian.m_tabHuaMianCanShu, &slide.m_nHuaMianNum, "500", 100},
                  {&d.m_pagePoXian.m_tabPoXianCanShu, &slide.m_nPoMianNum, "-3", 1},
                  {&d.m_pagePoXian.m_tabPoXianCanShu, &slide.m_nPoMianNum, "101", 100},
                  {&d.m_pagePoXian.m_tabPoXianCanShu, &slide.m_nPoMianNum, "2", 2}};
    for (const auto& c : counts) {
      boxes.clear();
      c.head->DealChangeData(1, 2, c.typed);
      EXPECT_EQ(*c.count, c.stored) << c.typed;
      EXPECT_TRUE(boxes.empty()) << c.typed;
    }
    EXPECT_EQ(d.m_pageHuaMian.m_tabHuaMian.GetHangNum(), 100);
    EXPECT_EQ(d.m_pagePoXian.m_tabPoXian.GetHangNum(), 2);
    d.m_pagePoXian.m_tabPoXian.DealChangeData(1, CPoMianXianTableWnd::kLoads, "11");
    EXPECT_EQ(slide.m_PoMian[0].m_nFuJiaLiNum, 10);
    ASSERT_EQ(d.m_pagePoXian.m_tabFuJiaLi.GetHangNum(), 11);
    EXPECT_EQ(S(d.m_pagePoXian.m_tabFuJiaLi.GetHangLieString(10, CPoMianHeZaiTableWnd::kNo)), "1-10");
    EXPECT_EQ(S(d.m_pagePoXian.m_tabFuJiaLi.GetHangLieString(11, CPoMianHeZaiTableWnd::kNo)), "2-1");
    d.m_pagePoXian.m_tabPoXian.DealChangeData(2, CPoMianXianTableWnd::kLoads, "-1");
    EXPECT_EQ(slide.m_PoMian[1].m_nFuJiaLiNum, 0);
    EXPECT_EQ(d.m_pagePoXian.m_tabFuJiaLi.GetHangNum(), 10);
    d.m_pagePoXian.m_tabFuJiaLi.DealChangeData(4, CPoMianHeZaiTableWnd::kDistance, "-2.5");
    EXPECT_FLOAT_EQ(slide.m_PoMian[0].m_FuJiaLi[3].m_fDingWei, 0.0f);
    d.m_pagePoXian.m_tabFuJiaLi.DealChangeData(4, CPoMianHeZaiTableWnd::kDistance, "7.5");
    EXPECT_FLOAT_EQ(slide.m_PoMian[0].m_FuJiaLi[3].m_fDingWei, 7.5f);
    d.ClickButton(CDlgHuaPoJiSuan::IDC_RETURN);
  });
}

// The whole calculate road: sketch, book and curve under the item's own names,
// the curve under the sketch, both drawings clean for ezdxf, the book rich text
// readable by LibreOffice; the dialog closes.
TEST_F(HuaPoDialog, CalculateWritesTheDrawingsAndTheBookAndCloses) {
  CHuaPo slide;
  slide.m_strName = "K12滑坡";  // the item's name, shown in the dialog's 说明 and heading the book
  const int r = Run(slide, [&](CDlgHuaPoJiSuan& d) { d.ClickButton(CDlgHuaPoJiSuan::IDC_CALC); });
  EXPECT_FALSE(stillOpen);
  EXPECT_EQ(r, 0);
  EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes.front());
  const std::string sketch = work.File("&VAV_0001_HPTL_JT.DXF"), curve = work.File("&VAV_0001_HPTL_SYXHL.DXF"),
                    book = work.File("&VAV_0001_HPTL.RTF");
  for (const std::string& dxf : {sketch, curve}) {
    ASSERT_TRUE(paths::FileExists(dxf.c_str())) << dxf;
    suite_test::DxfAudit a = suite_test::AuditDxf(dxf);
    if (!a.skipped) {
      EXPECT_TRUE(a.Clean()) << a.output;
    }
  }
  // The curve drawn on its own, moved so that its top lies 10000 below the sketch's zero line.
  CBase_SGT alone;
  NewCalcDrawing(alone);
  Draw_LeftE_QuXian(&slide, &alone);
  const CFRect c = alone.GetFRect();
  DXF both, first;
  ASSERT_TRUE(both.Read_FileDxf_To_Mem(curve.c_str()));
  ASSERT_TRUE(first.Read_FileDxf_To_Mem(sketch.c_str()));
  const CFRect b = both.GetFRect(), s = first.GetFRect();
  EXPECT_NEAR(b.top, c.top - c.bottom - 10000.0f, 1.0f);
  EXPECT_NEAR(b.bottom, s.bottom, 1.0f) << "the sketch stays where it was";
  EXPECT_GT(s.top, -10000.0f);
  const std::string text = ReadFile(book);
  EXPECT_EQ(text.substr(0, 5), "{\\rtf");
  EXPECT_EQ(text.find("\\pict"), std::string::npos) << "the book is the calculation's text; the drawings are the item's results";
  EXPECT_EQ(text.find("VarnothScript"), std::string::npos);
  EXPECT_FALSE(paths::FileExists(work.File(".~calc_&VAV_0001").c_str())) << "no staging left";

  if (access("/usr/bin/soffice", X_OK) != 0) GTEST_SKIP() << "LibreOffice is not installed";
  const std::string profile = "/tmp/pinwall-lo-" + std::to_string(getpid());
  const std::string cmd = "/usr/bin/soffice --headless -env:UserInstallation=file://" + profile +
                          " --convert-to txt:Text --outdir '" + work.Path() + "' '" + book + "' >/dev/null 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  std::system(("rm -rf " + profile).c_str());
  const std::string txt = work.File("&VAV_0001_HPTL.txt");
  ASSERT_TRUE(paths::FileExists(txt.c_str())) << "LibreOffice could not read the book";
  const std::string read = enc::StoredToUtf8(ReadFile(txt));
  EXPECT_NE(read.find("滑坡剩余下滑力计算"), std::string::npos);
  EXPECT_NE(read.find("计算项目： K12滑坡"), std::string::npos);
}

// Data the calculation cannot take is refused before anything is written, the
// previous results stay, and the dialog stays open.
TEST_F(HuaPoDialog, RefusedDataLeavesThePreviousResultsAndTheDialogOpen) {
  CHuaPo slide;
  const std::string book = work.File("&VAV_0001_HPTL.RTF");
  suite_test::WriteFile(book, "previous book");
  slide.m_nMuBiao = 1;
  slide.m_nBianHao = 9;  // beyond the six slip segments
  Run(slide, [&](CDlgHuaPoJiSuan& d) { d.ClickButton(CDlgHuaPoJiSuan::IDC_CALC); });
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(boxes.size(), 1u);
  // Beyond its cell's limits, it is refused by the field's name.
  EXPECT_NE(boxes[0].find("“自动搜索时可动的滑动边号”的值 9 超出允许范围 0 ~ 6"), std::string::npos) << boxes[0];
  EXPECT_EQ(ReadFile(book), "previous book");
  EXPECT_FALSE(paths::FileExists(work.File("&VAV_0001_HPTL_JT.DXF").c_str()));
}

// A calculation that fails on its own (a back-analysis without an answer) says
// why, keeps the previous results and leaves the dialog open.
TEST_F(HuaPoDialog, FailedBackAnalysisKeepsThePreviousResults) {
  CHuaPo slide;
  const std::string book = work.File("&VAV_0001_HPTL.RTF"), sketch = work.File("&VAV_0001_HPTL_JT.DXF");
  suite_test::WriteFile(book, "previous book");
  suite_test::WriteFile(sketch, "previous sketch");
  slide.m_nMuBiao = 2;
  slide.m_nFanSuanC = 1;
  slide.m_fMaxC = 0.0f;  // no cohesion to find
  Run(slide, [&](CDlgHuaPoJiSuan& d) { d.ClickButton(CDlgHuaPoJiSuan::IDC_CALC); });
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("剩余下滑力"), std::string::npos) << boxes[0];
  EXPECT_EQ(ReadFile(book), "previous book");
  EXPECT_EQ(ReadFile(sketch), "previous sketch");
  EXPECT_FALSE(paths::FileExists(work.File(".~calc_&VAV_0001").c_str())) << "no staging left";
}

// A data file read from elsewhere keeps the item's own result names; a foreign
// file is refused with a box and changes nothing; a save writes the user's file only.
TEST_F(HuaPoDialog, DataFilesKeepTheItemsOwnResultNames) {
  CHuaPo other;
  other.SetFileName("&VAV_0009");
  other.m_fHuaTiGama = 21.5f;
  other.m_strName = "另一滑坡";
  const std::string file = work.File("other.HPTL");
  ASSERT_TRUE(other.SaveData(const_cast<char*>(file.c_str())));
  suite_test::WriteFile(work.File("foreign.HPTL"), "VAV_ZL_V10\n1,2,3\n");

  CHuaPo slide;
  Run(slide, [&](CDlgHuaPoJiSuan& d) {
    fileAnswer = work.File("foreign.HPTL");
    d.ClickButton(CDlgHuaPoJiSuan::IDC_READ);
    EXPECT_FLOAT_EQ(slide.m_fHuaTiGama, 19.0f);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("数据文件读不出"), std::string::npos);
    fileAnswer = file;
    d.ClickButton(CDlgHuaPoJiSuan::IDC_READ);
    EXPECT_FLOAT_EQ(slide.m_fHuaTiGama, 21.5f);
    EXPECT_EQ(S(d.GetDlgItem(CDlgHuaPoJiSuan::IDC_NAME)->GetWindowText()), "另一滑坡");
    EXPECT_EQ(S(slide.GetRtfFileName(0)), "&VAV_0001_HPTL.RTF");
    EXPECT_EQ(S(slide.GetDxfFileName(1)), "&VAV_0001_HPTL_SYXHL.DXF");
    fileAnswer = work.File("mine.HPTL");
    d.ClickButton(CDlgHuaPoJiSuan::IDC_SAVE);
    EXPECT_EQ(S(slide.GetDxfFileName(0)), "&VAV_0001_HPTL_JT.DXF");
    d.ClickButton(CDlgHuaPoJiSuan::IDC_RETURN);
  });
  EXPECT_TRUE(paths::FileExists(work.File("mine.HPTL").c_str()));
  EXPECT_EQ(ReadFile(work.File("mine.HPTL")).substr(0, 12), "VAV_HPTL_V10");
}

// Esc leaves the grids' edits in the landslide (the dispatch saves them) but
// not the description; "返回" takes the description as well.
TEST_F(HuaPoDialog, EscKeepsTheGridEditsButNotTheDescription) {
  CHuaPo slide;
  slide.SetFileName("&VAV_0001");
  slide.m_strName = "原名";
  EXPECT_EQ(Run(slide, [&](CDlgHuaPoJiSuan& d) {
              d.m_pageCanShu.m_tabCanShu.DealChangeData(CHuaPoCanShuTableWnd::kGamma, 2, "22");
              d.SetDlgItemText(CDlgHuaPoJiSuan::IDC_NAME, "改过");
              d.ClickButton(IDCANCEL);
            }),
            IDCANCEL);
  EXPECT_FLOAT_EQ(slide.m_fHuaTiGama, 22.0f);
  EXPECT_EQ(S(slide.m_strName), "原名");
  Run(slide, [&](CDlgHuaPoJiSuan& d) {
    d.m_pageCanShu.m_tabCanShu.DealChangeData(CHuaPoCanShuTableWnd::kGamma, 2, "23");
    d.SetDlgItemText(CDlgHuaPoJiSuan::IDC_NAME, "改过");
    d.ClickButton(CDlgHuaPoJiSuan::IDC_RETURN);
  });
  EXPECT_FLOAT_EQ(slide.m_fHuaTiGama, 23.0f);
  EXPECT_EQ(S(slide.m_strName), "改过");
}

// The item's file, results and the template library are reached through the
// menu "辅助功能"; their buttons are hidden, and an entry does what its button does.
TEST_F(HuaPoDialog, TheMenuOffersTheItemsCommandsInItsOrder) {
  CHuaPo other;
  other.m_fHuaTiGama = 21.5f;
  const std::string file = work.File("menu.HPTL");
  ASSERT_TRUE(other.SaveData(const_cast<char*>(file.c_str())));
  CHuaPo slide;
  std::vector<std::string> entries;
  Run(slide, [&](CDlgHuaPoJiSuan& d) {
    QMenuBar* bar = d.GetMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions()[0]->text().toStdString(), "辅助功能");
    for (QAction* a : bar->actions()[0]->menu()->actions()) entries.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    for (UINT id : {CDlgHuaPoJiSuan::IDC_READ, CDlgHuaPoJiSuan::IDC_SAVE, CDlgHuaPoJiSuan::IDC_VIEW_DRAWING,
                    CDlgHuaPoJiSuan::IDC_VIEW_REPORT})
      EXPECT_FALSE(d.GetDlgItem(int(id))->IsWindowVisible()) << id;
    EXPECT_EQ(d.GetDlgItem(CDlgHuaPoJiSuan::IDC_TEMPLATE), nullptr) << "the menu's alone";
    fileAnswer = file;
    QAction* read = d.FindMenuAction(CDlgHuaPoJiSuan::IDC_READ);
    ASSERT_NE(read, nullptr);
    read->trigger();
    EXPECT_FLOAT_EQ(slide.m_fHuaTiGama, 21.5f);
    QAction* leave = d.FindMenuAction(CDlgHuaPoJiSuan::IDC_RETURN);
    ASSERT_NE(leave, nullptr);
    leave->trigger();
  });
  EXPECT_EQ(entries, (std::vector<std::string>{"读入数据文件", "数据存盘到文件", "查看计算图形结果", "查看计算报表结果", "计算", "-",
                                               "将此例题加入模板库", "-", "返回"}));
}

// "查简图" ends the dialog as "返回" does and offers the landslide's two result
// drawings (the sketch and the remaining-force curve) in the result-query list.
TEST_F(HuaPoDialog, ViewDrawingEndsTheDialogAndListsBothResultDrawings) {
  CHuaPo slide;
  EXPECT_EQ(Run(slide, [&](CDlgHuaPoJiSuan& d) {
              d.SetDlgItemText(CDlgHuaPoJiSuan::IDC_NAME, "查图");
              d.ClickButton(CDlgHuaPoJiSuan::IDC_VIEW_DRAWING);
            }),
            IDOK);
  EXPECT_EQ(S(slide.m_strName), "查图");
  CQueryListDlg* list = QueryListWindow();
  ASSERT_NE(list, nullptr) << "two drawings are offered, not one shown";
  EXPECT_TRUE(list->IsWindowVisible());
  auto* entries = static_cast<CListBox*>(list->GetDlgItem(CQueryListDlg::IDC_LIST));
  ASSERT_NE(entries, nullptr);
  ASSERT_EQ(entries->GetCount(), 2);
  CString first, second;
  entries->GetText(0, first);
  entries->GetText(1, second);
  EXPECT_EQ(S(first), "计算简图");
  EXPECT_EQ(S(second), "剩余下滑力曲线");
  list->ShowWindow(SW_HIDE);
}

// With the search, the curve under the sketch is the one of the surface the
// search found, not of the surface the item holds, and the item keeps its own.
TEST_F(HuaPoDialog, SearchDrawsTheCurveOfTheSurfaceItFound) {
  CHuaPo slide;
  slide.m_nMuBiao = 1;
  slide.m_nBianHao = 3;
  slide.m_nDianShu = 1;
  const float dy = slide.m_HuaMian[2].m_fDy;
  Run(slide, [&](CDlgHuaPoJiSuan& d) { d.ClickButton(CDlgHuaPoJiSuan::IDC_CALC); });
  ASSERT_FALSE(stillOpen) << (boxes.empty() ? "" : boxes.front());
  EXPECT_FLOAT_EQ(slide.m_HuaMian[2].m_fDy, dy);
  CHuaPo found(slide), held(slide);
  ASSERT_NE(pilex::SouSuo_HuaMian(&found, nullptr), 0);
  pilex::TuiLi_HuaMian(&found, nullptr);
  pilex::TuiLi_HuaMian(&held, nullptr);
  // The surface moved: the search changed the ends of the movable segment.
  ASSERT_FALSE(found.m_HuaMian[2].m_fDy == held.m_HuaMian[2].m_fDy && found.m_HuaMian[3].m_fDy == held.m_HuaMian[3].m_fDy);
  const std::string written = ReadFile(work.File("&VAV_0001_HPTL_SYXHL.DXF"));
  EXPECT_TRUE(written == SketchWithCurve(found, "found.dxf"));
  EXPECT_FALSE(written == SketchWithCurve(held, "held.dxf"));
  // The search leaves the item's own forces as they were (none), so the item as it stood
  // before the run would draw a flat curve of 0 under its own surface while the book gives
  // the found surface's thrust.
  EXPECT_TRUE(std::all_of(std::begin(slide.m_fShengYuXiaHuaLi), std::end(slide.m_fShengYuXiaHuaLi), [](float v) { return v == 0.0f; }));
  EXPECT_GT(found.m_fShengYuXiaHuaLi[found.m_nHuaMianNum], 100.0f);
  EXPECT_FALSE(written == SketchWithCurve(slide, "item.dxf"));
}

// A back-analysis draws the curve of the strengths it found: zero thrust at the toe, where
// the item's own forces (none) and strengths would draw another curve.
TEST_F(HuaPoDialog, BackAnalysisDrawsTheCurveOfTheStrengthsItFound) {
  CHuaPo slide;
  slide.m_nMuBiao = 2;
  Run(slide, [&](CDlgHuaPoJiSuan& d) { d.ClickButton(CDlgHuaPoJiSuan::IDC_CALC); });
  ASSERT_FALSE(stillOpen) << (boxes.empty() ? "" : boxes.front());
  CHuaPo found(slide);
  ASSERT_NE(pilex::FanSuan_C_Fai(&found), 0);
  pilex::TuiLi_HuaMian(&found, nullptr);
  EXPECT_NEAR(found.m_fShengYuXiaHuaLi[found.m_nHuaMianNum], 0.0f, 1.0f);
  const std::string written = ReadFile(work.File("&VAV_0001_HPTL_SYXHL.DXF"));
  EXPECT_TRUE(written == SketchWithCurve(found, "found.dxf"));
  EXPECT_FALSE(written == SketchWithCurve(slide, "item.dxf"));
}

// A grid's change of structure is shown by its own page; only the parameters page
// tells the dialog, which shows the slip page again (and the water page on 123).
// The counts are changed behind the grids, so what was filled again shows in its
// row count.
TEST_F(HuaPoDialog, EachPageAnswersItsGridsChanges) {
  // Which grids show the new counts after a notice reaches a page (or, page -1, the dialog itself).
  struct Case {
    int page;
    WPARAM wp;
    bool ground, slip, water;
  };
  constexpr int kDialog = -1;
  const Case cases[] = {{CDlgHuaPoJiSuan::kParameters, 0, false, true, false},
                        {CDlgHuaPoJiSuan::kGround, 1, true, false, false},
                        {CDlgHuaPoJiSuan::kGround, 2, false, false, false},
                        {CDlgHuaPoJiSuan::kGround, 0, false, false, false},
                        {CDlgHuaPoJiSuan::kSlip, 1, false, true, false},
                        {CDlgHuaPoJiSuan::kSlip, 0, false, false, false},
                        {CDlgHuaPoJiSuan::kWater, 1, false, false, true},
                        {CDlgHuaPoJiSuan::kWater, 3, false, false, false},
                        {kDialog, 0, false, true, false},
                        {kDialog, 123, false, true, true}};
  for (const Case& c : cases) {
    CHuaPo slide;
    Run(slide, [&](CDlgHuaPoJiSuan& d) {
      const int ground = slide.m_nPoMianNum, water = slide.m_nShuiMianNum, slip = slide.m_nHuaMianNum;
      slide.m_nPoMianNum = ground + 1, slide.m_nShuiMianNum = water + 1, slide.m_nHuaMianNum = slip + 1;
      CWnd* to = c.page == kDialog ? static_cast<CWnd*>(&d) : d.m_pages[size_t(c.page)];
      to->SendMessage(0x1601, c.wp, 0);
      EXPECT_EQ(d.m_pagePoXian.m_tabPoXian.GetHangNum() == ground + 1, c.ground) << "page " << c.page << " wParam " << c.wp;
      EXPECT_EQ(d.m_pageHuaMian.m_tabHuaMian.GetHangNum() == slip + 1, c.slip) << "page " << c.page << " wParam " << c.wp;
      EXPECT_EQ(d.m_pageShuiWeiMian.m_tabShuiMian.GetHangNum() == water + 1, c.water) << "page " << c.page << " wParam " << c.wp;
      d.ClickButton(CDlgHuaPoJiSuan::IDC_RETURN);
    });
  }
  // The grids stand on their placeholders' ids.
  {
    CHuaPo slide;
    Run(slide, [&](CDlgHuaPoJiSuan& d) {
      const std::pair<CWnd*, int> grids[] = {{&d.m_pageCanShu.m_tabCanShu, 1018},        {&d.m_pagePoXian.m_tabPoXianCanShu, 1020},
                                             {&d.m_pagePoXian.m_tabPoXian, 1016},        {&d.m_pagePoXian.m_tabFuJiaLi, 1012},
                                             {&d.m_pageShuiWeiMian.m_tabShuiMianCanShu, 1020}, {&d.m_pageShuiWeiMian.m_tabShuiMian, 1016}};
      for (const auto& [grid, id] : grids) EXPECT_EQ(grid->GetDlgCtrlID(), id);
      d.ClickButton(CDlgHuaPoJiSuan::IDC_RETURN);
    });
  }
  // As the grids send it: a new water segment count shows its rows.
  CHuaPo slide;
  Run(slide, [&](CDlgHuaPoJiSuan& d) {
    const int n = slide.m_nShuiMianNum + 2;
    d.m_pageShuiWeiMian.m_tabShuiMianCanShu.DealChangeData(1, 2, CStringFormat("%d", n));
    EXPECT_EQ(d.m_pageShuiWeiMian.m_tabShuiMian.GetHangNum(), n);
    d.ClickButton(CDlgHuaPoJiSuan::IDC_RETURN);
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
