// The composite soil-nail wall dialog run modally through the layer's hook: its
// four pages, the composite grid's "---" rows, its own and the classic data
// file, and the calculate command with its sketch and book.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QImage>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QWidget>
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "codebook/material.h"
#include "dialogs/FuHeWallDlg.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/gui/rtf_document.h"
#include "mfc/paths.h"
#include "suite/test_support.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;

std::string S(const CString& s) { return s.GetString(); }

// Chooses an entry of the dialog's menu bar.
void Command(CFuHeTDQDlg& d, UINT id) {
  QAction* a = d.FindMenuAction(id);
  ASSERT_NE(a, nullptr) << id;
  a->trigger();
}

struct StubWizard : nalc::FuHeWizard {
  bool go = true;
  int asked = 0;
  bool Design(nalc::CFuHeTDQData& w) override {
    ++asked;
    w.m_bDetailSheJi = 0;
    return go;
  }
  bool Check(nalc::CFuHeTDQData& w) override {
    ++asked;
    w.m_bDetailYanSuan = 0;
    return go;
  }
};

class CompositeDialog : public ::testing::Test {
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
  int Run(nalc::CFuHeTDQData& wall, const std::function<void(CFuHeTDQDlg&)>& act) {
    SetModalHook([&](CDialog& d) {
      if (auto* f = dynamic_cast<CFileDialog*>(&d)) {
        if (fileAnswer.empty()) return static_cast<int>(IDCANCEL);
        f->SetPathName(fileAnswer.c_str());
        return static_cast<int>(IDOK);
      }
      auto* dlg = dynamic_cast<CFuHeTDQDlg*>(&d);
      if (!dlg) return otherDialog ? otherDialog(d) : static_cast<int>(IDCANCEL);
      dlg->m_pWizard = &wizard;
      act(*dlg);
      stillOpen = !dlg->IsEnded();
      if (stillOpen) dlg->ClickButton(IDCANCEL);
      return dlg->GetModalResult();
    });
    const int r = RunCompositeWallDialog(wall, "&TDQ_0002", nullptr);
    SetModalHook(nullptr);
    return r;
  }
  TempDir work{"nailer_composite"};
  std::vector<std::string> boxes;
  std::string fileAnswer;
  StubWizard wizard;
  std::function<int(CDialog&)> otherDialog;
  bool stillOpen = false;
  MessageBoxHandler oldBoxes;
};

TEST_F(CompositeDialog, OpensWithFourTabsAndItsOwnGrid) {
  nalc::CFuHeTDQData wall;
  Run(wall, [&](CFuHeTDQDlg& d) {
    EXPECT_EQ(S(d.GetWindowText()), "复合土钉墙(GB50739-2011)");
    ASSERT_EQ(d.m_tab.GetItemCount(), 4);
    const char* names[] = {"基本信息", "土层信息", "土钉和锚杆", "整体稳定"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(S(d.m_tab.GetItemText(i)), names[i]);
    // The page list holds the pages in their tabs' order with the tabs' titles; made again,
    // it holds them once each.
    const CFuHeTDQPage* made[] = {&d.m_pageJiBen, &d.m_pageTuCeng, &d.m_pageNailer, &d.m_pageZhengTi};
    for (int round = 0; round < 2; ++round) {
      ASSERT_EQ(d.m_nPages, 4);
      ASSERT_EQ(d.m_tab.GetItemCount(), 4);
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(d.m_pPages[size_t(i)], made[i]) << i;
        EXPECT_STREQ(d.m_szTitles[i], names[i]);
        EXPECT_EQ(d.m_pPages[size_t(i)]->m_pData, &wall);
      }
      EXPECT_EQ(d.m_pPages[4], nullptr);
      EXPECT_EQ(d.m_tab.GetCurSel(), 0);
      EXPECT_FALSE(d.m_pageJiBen.m_hWnd->isHidden());
      EXPECT_TRUE(d.m_pageZhengTi.m_hWnd->isHidden());
      d.m_tab.UserSelect(3);
      d.BuildTabs();
    }
    EXPECT_EQ(d.m_pData, &wall);
    // The drawing window's mouse notices are taken and change nothing.
    const int drawn = d.m_nSketches;
    EXPECT_EQ(d.SendMessage(WM_DXFWND_MOUSE, DXFWND_LBUTTONDOWN, 0), 0);
    EXPECT_EQ(d.m_nSketches, drawn);
    const int before = d.m_nSketches;
    d.m_tab.UserSelect(3);
    EXPECT_GT(d.m_nSketches, before);
    // The stability page holds its two grids and no other.
    std::vector<CWnd*> grids;
    for (CWnd* c : d.m_pPages[3]->GetChildren())
      if (dynamic_cast<CNailerTable*>(c)) grids.push_back(c);
    EXPECT_EQ(grids, (std::vector<CWnd*>{&d.m_pageZhengTi.m_tabYuanHu, &d.m_pageZhengTi.m_tabZheJian}));
    EXPECT_FALSE(d.m_pageZhengTi.m_tabZheJian.m_hWnd->isHidden());
    // The curtain's rows, on the basic page, apply only to a wall that has one.
    const int length = CTabJiBen_FHTD::kCurtain + 3;
    d.m_tab.UserSelect(0);
    EXPECT_NE(S(d.m_pageJiBen.m_tabJiBen.Text(length, 1)), "├长度(m)");
    d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBen_FHTD::kCurtain, 2, "是");
    EXPECT_EQ(wall.m_bJSWM, 1);
    ASSERT_EQ(S(d.m_pageJiBen.m_tabJiBen.Text(length, 1)), "├长度(m)");
    d.m_pageJiBen.m_tabJiBen.DealChangeData(length, 2, "20");
    EXPECT_FLOAT_EQ(wall.m_fJSWMLength, 20.0f);
    QWidget* w = d.m_hWnd;
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().toImage().save(QString::fromUtf8((paths::ExeFolder() + "nailer_composite_dialog.png").GetString())));
  });
}

// The file commands, the run and the return are entries of the dialog's one menu,
// in their order; its "返回" and "计算" do what the two buttons do.
TEST_F(CompositeDialog, TheMenuCarriesTheFileCommandsTheRunAndTheReturn) {
  nalc::CFuHeTDQData wall;
  const int r = Run(wall, [&](CFuHeTDQDlg& d) {
    QMenuBar* bar = d.GetMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions()[0]->text().toStdString(), "辅助功能");
    std::vector<std::pair<UINT, std::string>> entries;
    for (QAction* a : bar->actions()[0]->menu()->actions()) entries.emplace_back(a->data().toUInt(), a->text().toStdString());
    const std::vector<std::pair<UINT, std::string>> expected = {
        {32869, "读入数据文件"}, {32868, "数据存盘到文件"}, {32873, "保存为其他规范方法文件"},
        {32871, "计算"}, {32870, "将此例题加入模板库"}, {32872, "返回"}};
    EXPECT_EQ(entries, expected);
    for (UINT id : {32869u, 32868u, 32873u, 32870u})
      EXPECT_EQ(d.GetDlgItem(int(id)), nullptr) << id << " is a menu entry, not a button";
    // The bar stands above the tabs and the sketch.
    EXPECT_GT(d.GetDlgItem(CFuHeTDQDlg::IDC_TAB)->m_hWnd->geometry().top(), bar->geometry().bottom());
    EXPECT_GT(d.GetDlgItem(CFuHeTDQDlg::IDC_SKETCH)->m_hWnd->geometry().top(), bar->geometry().bottom());
    d.SetDlgItemText(CFuHeTDQDlg::IDC_NAME, "菜单返回");
    Command(d, CFuHeTDQDlg::ID_RETURN);
  });
  EXPECT_EQ(r, IDCANCEL);
  EXPECT_FALSE(stillOpen);
  EXPECT_EQ(S(wall.m_strName), "菜单返回");
  const int run = Run(wall, [&](CFuHeTDQDlg& d) { Command(d, CFuHeTDQDlg::ID_CALCULATE); });
  EXPECT_EQ(run, IDOK);
  EXPECT_EQ(wizard.asked, 1);
  EXPECT_TRUE(std::filesystem::exists(work.File(S(wall.GetRtfFileName(0)))));
}

// A table update rebuilds the grids of its own page only; a sketch notice reaches the
// dialog from every page, and the basic and the stability pages rebuild theirs first.
// The other pages follow the wall when their tab is chosen.
TEST_F(CompositeDialog, PagesRebuildTheirOwnGridsAndPassTheSketchNoticeOn) {
  nalc::CFuHeTDQData wall;
  wall.m_nNailerNum = 2;
  Run(wall, [&](CFuHeTDQDlg& d) {
    // Cells show the wall's values as they stand; what a rebuild changes is which
    // rows and cells a grid has.
    auto rows = [](CNailerTable& g) { return [&g] { return std::to_string(g.GetHangNum()); }; };
    struct Probe {
      int page;
      std::function<std::string()> seen;
      std::function<void()> poke;
      bool rebuiltBySketch;
    };
    const Probe probes[] = {
        {0, rows(d.m_pageJiBen.m_tabJiBen), [&] { wall.m_bJSWM = !wall.m_bJSWM; }, true},
        {1, rows(d.m_pageTuCeng.m_tabTuCeng), [&] { ++wall.m_TuCengData.m_nNum; }, false},
        {2, rows(d.m_pageNailer.m_tabNailer), [&] { ++wall.m_nNailerNum; }, false},
        {3, [&] { return S(d.m_pageZhengTi.m_tabZheJian.Text(4, 2)); }, [&] { wall.m_bJSWM = !wall.m_bJSWM; }, true},
    };
    // Each grid stands on its page's placeholder and carries its number.
    const std::pair<CNailerTable*, int> placed[] = {
        {&d.m_pageJiBen.m_tabJiBen, 1231},     {&d.m_pageJiBen.m_tabPoXian, 1232}, {&d.m_pageJiBen.m_tabChaoZai, 1233}, {&d.m_pageTuCeng.m_tabTuCengShu, 1234},
        {&d.m_pageTuCeng.m_tabTuCeng, 1235},    {&d.m_pageTuCeng.m_tabJiaGuTu, 1236}, {&d.m_pageNailer.m_tabNailerShu, 1103}, {&d.m_pageNailer.m_tabNailer, 1104},
        {&d.m_pageNailer.m_tabMaoGanShu, 1238}, {&d.m_pageNailer.m_tabMaoGan, 1239}, {&d.m_pageZhengTi.m_tabYuanHu, 1240},  {&d.m_pageZhengTi.m_tabZheJian, 1241}};
    for (const auto& [grid, id] : placed) EXPECT_EQ(grid->GetDlgCtrlID(), id);
    // A page makes its grids in the order of their numbers, which is the order the
    // keyboard's focus takes through them.
    for (int i = 0; i < d.m_nPages; ++i) {
      CFuHeTDQPage* page = d.m_pPages[size_t(i)];
      std::vector<int> made;
      for (QWidget* w : page->m_hWnd->findChildren<QWidget*>())
        for (const auto& [grid, id] : placed)
          if (grid->m_hWnd == w) made.push_back(id);
      EXPECT_TRUE(std::is_sorted(made.begin(), made.end())) << made.front();
    }
    for (const Probe& p : probes) {
      SCOPED_TRACE(p.page);
      CFuHeTDQPage& page = *d.m_pPages[size_t(p.page)];
      EXPECT_EQ(page.m_pData, &wall) << "each page holds the wall it hands its grids";
      std::string shown = p.seen();
      p.poke();
      const int sketches = d.m_nSketches;
      page.SendMessage(nailer_tables::kSketchUpdate, 0, 0);
      EXPECT_EQ(d.m_nSketches, sketches + 1) << "the notice reaches the dialog";
      EXPECT_EQ(p.seen() != shown, p.rebuiltBySketch);
      shown = p.seen();
      p.poke();
      // Another page's update leaves this grid as it stood.
      d.m_pPages[size_t((p.page + 1) % 4)]->SendMessage(nailer_tables::kTableUpdate, 0, 0);
      EXPECT_EQ(p.seen(), shown);
      // A relayout request is the dialog's: the page itself takes none.
      page.SendMessage(CFuHeTDQDlg::kRelayout, 0, 0);
      EXPECT_EQ(p.seen(), shown);
      page.SendMessage(nailer_tables::kTableUpdate, 0, 0);
      EXPECT_NE(p.seen(), shown);
      shown = p.seen();
      p.poke();
      d.m_tab.UserSelect((p.page + 1) % 4);
      EXPECT_NE(p.seen(), shown) << "choosing a tab rebuilds every page";
    }
    // So does a table update or a relayout request sent to the dialog.
    for (UINT message : {nailer_tables::kTableUpdate, CFuHeTDQDlg::kRelayout}) {
      const std::string nails = std::to_string(d.m_pageNailer.m_tabNailer.GetHangNum());
      ++wall.m_nNailerNum;
      const int sketches = d.m_nSketches;
      d.SendMessage(message, 0, 0);
      EXPECT_NE(std::to_string(d.m_pageNailer.m_tabNailer.GetHangNum()), nails) << message;
      EXPECT_GT(d.m_nSketches, sketches) << message;
    }
  });
}

// The nail page carries "花管" and "工况" unseen and unusable; "工况" opens the work
// conditions over the wall: their strip and their list, a notice of the list reaching
// the wall's sketch, and "确定" taking the list and closing.
TEST_F(CompositeDialog, TheNailPagesWorkConditionButtonOpensTheConditions) {
  nalc::CFuHeTDQData wall;
  Run(wall, [&](CFuHeTDQDlg& d) {
    auto* page = dynamic_cast<CFuHeTDQPageNailer*>(d.m_pPages[2]);
    ASSERT_NE(page, nullptr);
    d.m_tab.UserSelect(2);
    const std::pair<int, const char*> buttons[] = {{1237, "花管"}, {1245, "工况"}};
    for (const auto& [id, caption] : buttons) {
      CWnd* b = page->GetDlgItem(id);
      ASSERT_NE(b, nullptr) << id;
      EXPECT_EQ(S(b->GetWindowText()), caption);
      EXPECT_TRUE(b->m_hWnd->isHidden()) << id;
      EXPECT_FALSE(b->m_hWnd->isEnabled()) << id;
    }
    EXPECT_EQ(page->m_btnGongKuang.m_hWnd, page->GetDlgItem(1245)->m_hWnd) << "the page binds its work-condition button";
    int opened = 0;
    otherDialog = [&](CDialog& c) -> int {
      auto* g = dynamic_cast<CFuHeGongKuangDlg*>(&c);
      if (!g) return static_cast<int>(IDCANCEL);
      ++opened;
      EXPECT_EQ(S(g->GetWindowText()), "工况信息");
      EXPECT_EQ(g->m_tabXinXi.m_pData, &wall);
      EXPECT_EQ(g->m_tabGongKuang.m_pData, &wall);
      // Each sheet stands over its placeholder, the list with its four headings.
      const std::pair<CGuiFanEasyTableWnd*, int> sheets[] = {{&g->m_tabXinXi, 1104}, {&g->m_tabGongKuang, 1019}};
      for (const auto& [sheet, id] : sheets) {
        EXPECT_NE(sheet->m_hWnd, nullptr) << id;
        if (!sheet->m_hWnd) continue;
        EXPECT_EQ(sheet->GetDlgCtrlID(), id);
        EXPECT_FALSE(sheet->m_hWnd->isHidden()) << id;
      }
      EXPECT_EQ(g->m_tabGongKuang.GetLieNum(), 4);
      CWnd* ok = g->GetDlgItem(IDOK);
      EXPECT_TRUE(ok && S(ok->GetWindowText()) == "确定");
      CWnd* automatic = g->GetDlgItem(1249);
      EXPECT_TRUE(automatic && S(automatic->GetWindowText()) == "自动生成工况");
      g->ClickButton(1249);
      EXPECT_FALSE(g->IsEnded()) << "making the conditions does nothing";
      const int sketches = d.m_nSketches;
      g->SendMessage(nailer_tables::kSketchUpdate, 0, 0);
      EXPECT_EQ(d.m_nSketches, sketches + 1) << "the notice reaches the wall's sketch";
      g->SendMessage(nailer_tables::kTableNote, (1 << 16) | 2, 20130423);
      g->SendMessage(nailer_tables::kTableUpdate, 0, 0);
      EXPECT_FALSE(g->IsEnded());
      g->ClickButton(IDOK);
      EXPECT_TRUE(g->IsEnded());
      return g->GetModalResult();
    };
    page->OnGongKuang();
    EXPECT_EQ(opened, 1);
    otherDialog = nullptr;
  });
  EXPECT_TRUE(boxes.empty());
}

// The sketch and the name stand left of the bar, the tabs with their pages and the
// buttons right of it, the pages' grids stacked over the page's width; dragging the
// bar or resizing the dialog keeps the arrangement, each side its least width.
TEST_F(CompositeDialog, TheBarDividesTheSketchFromThePages) {
  nalc::CFuHeTDQData wall;
  Run(wall, [&](CFuHeTDQDlg& d) {
    EXPECT_TRUE(d.m_hWnd->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(d.m_wndSplitter.GetMin1(), 50);
    EXPECT_EQ(d.m_wndSplitter.GetMin2(), 240);
    auto at = [&](CWnd* w) { return w->m_hWnd->geometry(); };
    int sketchWidth = 0;
    for (int step = 0; step < 3; ++step) {
      SCOPED_TRACE(step);
      if (step == 1) {
        EXPECT_EQ(d.m_wndSplitter.MoveBar(-100), -100);
      }
      if (step == 2) {
        d.m_hWnd->setWindowState(Qt::WindowNoState);
        d.m_hWnd->resize(1000, 620);
      }
      QApplication::processEvents();
      const QRect bar = at(d.GetDlgItem(CFuHeTDQDlg::IDC_SPLITTER)), sketch = at(d.GetDlgItem(CFuHeTDQDlg::IDC_SKETCH)),
                  name = at(d.GetDlgItem(CFuHeTDQDlg::IDC_NAME)), tab = at(&d.m_tab),
                  group = at(d.GetDlgItem(CFuHeTDQDlg::IDC_GROUP)), ok = at(d.GetDlgItem(IDOK)),
                  cancel = at(d.GetDlgItem(IDCANCEL)), client = d.m_hWnd->rect();
      EXPECT_LT(sketch.right(), bar.left());
      EXPECT_LT(name.right(), bar.left());
      EXPECT_LT(sketch.bottom(), name.top()) << "the name stands under the sketch";
      EXPECT_EQ(at(&d.m_dxfWnd).size(), sketch.size()) << "the drawing window covers its place";
      EXPECT_GT(tab.left(), bar.right());
      EXPECT_TRUE(client.contains(group));
      EXPECT_TRUE(group.contains(ok) && group.contains(cancel));
      EXPECT_EQ(cancel.left() - ok.right() - 1, 40);
      EXPECT_EQ(group.right() - cancel.right(), 40) << "the buttons stand right, with their gaps";
      EXPECT_EQ(ok.center().y(), group.center().y());
      EXPECT_EQ(ok.height(), 28);
      for (int p = 0; p < CFuHeTDQDlg::kPages; ++p) {
        const QRect page = at(d.m_pPages[size_t(p)]);
        EXPECT_GT(page.top(), tab.bottom());
        EXPECT_LT(page.bottom(), group.top());
        EXPECT_EQ(page.width(), tab.width() - 4);
      }
      // The basic page's grids, top to bottom, each over the page's width.
      const QRect page = d.m_pPages[0]->m_hWnd->rect();
      auto in = [&](int p, CWnd* w) { return QRect(w->m_hWnd->mapTo(d.m_pPages[size_t(p)]->m_hWnd, QPoint(0, 0)), w->m_hWnd->size()); };
      const QRect basic = in(0, &d.m_pageJiBen.m_tabJiBen), lines = in(0, &d.m_pageJiBen.m_tabPoXian), loads = in(0, &d.m_pageJiBen.m_tabChaoZai);
      EXPECT_LT(basic.bottom(), lines.top());
      EXPECT_LT(lines.bottom(), loads.top());
      EXPECT_LE(loads.bottom(), page.bottom());
      EXPECT_EQ(basic.width(), page.width() - 10);
      EXPECT_EQ(lines.height(), 108);
      EXPECT_EQ(name.height(), 26) << "the name's row keeps its height";
      EXPECT_EQ(tab.height(), 30);
      EXPECT_EQ(group.height(), 66);
      EXPECT_EQ(group.bottom(), client.bottom() - 12);
      if (step == 1) {
        EXPECT_EQ(sketch.width(), sketchWidth - 100);
      }
      if (step == 2) {
        EXPECT_EQ(sketch.width(), sketchWidth) << "a resize keeps the width the bar gave the sketch";
      }
      sketchWidth = sketch.width();
    }
    d.m_tab.UserSelect(3);
    QApplication::processEvents();
    auto in = [&](CWnd* w) { return QRect(w->m_hWnd->mapTo(d.m_pPages[3]->m_hWnd, QPoint(0, 0)), w->m_hWnd->size()); };
    EXPECT_EQ(in(&d.m_pageZhengTi.m_tabZheJian).height(), 180) << "the reduction factors keep their height";
    EXPECT_LT(in(&d.m_pageZhengTi.m_tabYuanHu).bottom(), in(&d.m_pageZhengTi.m_tabZheJian).top());
    EXPECT_GT(in(&d.m_pageZhengTi.m_tabYuanHu).height(), 180) << "the circular-slip options take the rest";
  });
}

// A page follows its own size: made taller, its kept grids keep their height and the
// others share the new room, without the dialog laying it out again.
TEST_F(CompositeDialog, APageLaysItsGridsOutAtItsOwnSize) {
  nalc::CFuHeTDQData wall;
  Run(wall, [&](CFuHeTDQDlg& d) {
    d.m_tab.UserSelect(1);
    QApplication::processEvents();
    CFuHeTDQPageTuCeng& page = d.m_pageTuCeng;
    auto in = [&](CWnd* w) { return QRect(w->m_hWnd->mapTo(page.m_hWnd, QPoint(0, 0)), w->m_hWnd->size()); };
    const QRect before = page.m_hWnd->geometry();
    const int layers = in(&page.m_tabTuCeng).height();
    page.MoveWindow(before.x(), before.y(), before.width() - 100, before.height() + 60);
    QApplication::processEvents();
    const QRect count = in(&page.m_tabTuCengShu), rows = in(&page.m_tabTuCeng), soil = in(&page.m_tabJiaGuTu);
    EXPECT_EQ(count.height(), 74);
    EXPECT_EQ(soil.height(), 82);
    EXPECT_EQ(rows.height(), layers + 60) << "the layers take the new room";
    EXPECT_EQ(soil.bottom(), page.m_hWnd->height() - 1 - 5) << "inside the border of 5";
    EXPECT_EQ(rows.width(), page.m_hWnd->width() - 10);
  });
}

// The nail page stands each count sheet over its rows; a count typed there gives the
// rows below it at once, and the anchors' strength way turns their ninth column.
TEST_F(CompositeDialog, TheNailPageStandsEachCountOverItsRows) {
  nalc::CFuHeTDQData wall;
  wall.m_nNailerNum = 2, wall.m_nMaoGanNum = 1, wall.m_nZhiHuXingShi = 2;
  Run(wall, [&](CFuHeTDQDlg& d) {
    d.m_tab.UserSelect(2);
    QApplication::processEvents();
    auto in = [&](CWnd* w) { return QRect(w->m_hWnd->mapTo(d.m_pPages[2]->m_hWnd, QPoint(0, 0)), w->m_hWnd->size()); };
    const QRect nailCount = in(&d.m_pageNailer.m_tabNailerShu), nails = in(&d.m_pageNailer.m_tabNailer), anchorCount = in(&d.m_pageNailer.m_tabMaoGanShu),
                anchors = in(&d.m_pageNailer.m_tabMaoGan);
    EXPECT_LT(nailCount.bottom(), nails.top());
    EXPECT_LT(nails.bottom(), anchorCount.top());
    EXPECT_LT(anchorCount.bottom(), anchors.top());
    EXPECT_EQ(nailCount.height(), anchorCount.height()) << "the counts keep their height";
    EXPECT_GT(nails.height(), nailCount.height());
    EXPECT_EQ(S(d.m_pageNailer.m_tabNailerShu.Text(1, 1)), "土钉道数");
    EXPECT_EQ(S(d.m_pageNailer.m_tabMaoGanShu.Text(1, 1)), "支锚道数");
    EXPECT_EQ(d.m_pageNailer.m_tabNailer.GetHangNum(), 2) << "one row per nail, no count row";
    EXPECT_EQ(d.m_pageNailer.m_tabMaoGan.GetHangNum(), 1);
    d.m_pageNailer.m_tabNailerShu.DealChangeData(1, CTabDaoShu_FHTD::kCount, "4");
    EXPECT_EQ(wall.m_nNailerNum, 4);
    EXPECT_EQ(d.m_pageNailer.m_tabNailer.GetHangNum(), 4);
    d.m_pageNailer.m_tabMaoGanShu.DealChangeData(1, CTabDaoShu_FHTD::kCount, "3");
    EXPECT_EQ(d.m_pageNailer.m_tabMaoGan.GetHangNum(), 3);
    d.m_pageNailer.m_tabMaoGanShu.DealChangeData(1, CTabDaoShu_FHTD::kWay, "交互配筋信息");
    EXPECT_EQ(S(d.m_pageNailer.m_tabMaoGan.GetHangLieString(0, CTabMaoGan_FHTD::kTyk)), "配筋");
    d.m_pageNailer.m_tabMaoGanShu.DealChangeData(1, CTabDaoShu_FHTD::kCount, "0");
    EXPECT_EQ(wall.m_nZhiHuXingShi, 0) << "nails alone";
    d.m_pageNailer.m_tabMaoGanShu.DealChangeData(1, CTabDaoShu_FHTD::kCount, "51");
    EXPECT_EQ(wall.m_nMaoGanNum, 0) << "fifty at most";
  });
}

// A cell button's notice stays on the page that gets it: no page of the composite wall
// passes it to the dialog, and none answers it, whatever the button (the bar calculator
// of the classic anchors included), while the edit's sketch notice still goes up.
TEST(CompositePages, CellNoticesStayOnThePage) {
  struct Host : CDialog {
    Host() : CDialog(0) {}
    LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override {
      if (message == WM_TABLE_BUTTON) ++notes;
      if (message == nailer_tables::kSketchUpdate) ++sketches;
      return CDialog::WindowProc(message, wp, lp);
    }
    int notes = 0, sketches = 0;
  };
  nalc::CFuHeTDQData wall;
  wall.m_nMaoGanNum = 1, wall.m_nZhiHuXingShi = 2;
  CFuHeTDQPageNailer nailPage;
  CTabMaoGan_FHTD& anchors = nailPage.m_tabMaoGan;
  CFuHeTDQPageJiBen basic;
  CFuHeTDQPageTuCeng soil;
  CFuHeTDQPageZhengTi stability;
  CFuHeTDQPage* const pages[] = {&basic, &soil, &nailPage, &stability};
  for (CFuHeTDQPage* p : pages) p->m_pData = &wall;
  Host host;
  SetModalHook([&](CDialog& d) -> int {
    for (CFuHeTDQPage* p : pages) EXPECT_TRUE(p->CreateOver(&d));
    const float force = wall.m_MaoGan[0].m_fTyk;
    for (CFuHeTDQPage* p : pages)
      for (LPARAM button : {LPARAM(0), LPARAM(20130423), LPARAM(200)}) {
        SCOPED_TRACE(p->GetDlgCtrlID());
        p->SendMessage(WM_TABLE_BUTTON, (1 << 16) | CTabMaoGan_FHTD::kTyk, button);
      }
    EXPECT_EQ(host.notes, 0);
    EXPECT_FLOAT_EQ(wall.m_MaoGan[0].m_fTyk, force);
    // The anchor sheet sends its notice after every edit.
    const int sketches = host.sketches;
    anchors.DealChangeData(1, CTabMaoGan_FHTD::kAngle, "20");
    EXPECT_FLOAT_EQ(wall.m_MaoGan[0].m_fAngle, 20.0f);
    EXPECT_EQ(host.notes, 0);
    EXPECT_GT(host.sketches, sketches);
    for (CFuHeTDQPage* p : pages) p->DestroyWindow();
    return static_cast<int>(IDOK);
  });
  host.DoModal();
  SetModalHook(nullptr);
}

// The nail page itself turns its upper count sheet to the nails before the sheets are
// made, whoever makes the page: the lower sheet keeps counting the anchors.
TEST(CompositePages, TheNailPageCountsNailsAboveAndAnchorsBelow) {
  nalc::CFuHeTDQData wall;
  wall.m_nNailerNum = 2, wall.m_nMaoGanNum = 1, wall.m_nZhiHuXingShi = 2;
  CFuHeTDQPageNailer page;
  CTabDaoShu_FHTD &nailCount = page.m_tabNailerShu, &anchorCount = page.m_tabMaoGanShu;
  ASSERT_EQ(nailCount.m_nMoShi, CTabDaoShu_FHTD::kAnchors) << "a count sheet counts anchors unless told";
  page.m_pData = &wall;
  CDialog host(0);
  bool made = false;
  SetModalHook([&](CDialog& d) -> int {
    made = page.CreateOver(&d);
    return static_cast<int>(IDOK);
  });
  host.DoModal();
  SetModalHook(nullptr);
  ASSERT_TRUE(made);
  EXPECT_EQ(nailCount.m_nMoShi, CTabDaoShu_FHTD::kNails);
  EXPECT_EQ(anchorCount.m_nMoShi, CTabDaoShu_FHTD::kAnchors);
  EXPECT_EQ(S(nailCount.Text(1, 1)), "土钉道数");
  EXPECT_EQ(S(anchorCount.Text(1, 1)), "支锚道数");
  page.DestroyWindow();
}

// The basic and the stability sheets take their label column from the page: half its
// width within 120..180, the value column to its whole width; a resize opens the factor
// group again. A sheet no page has laid out (the book's) keeps its first edges.
TEST_F(CompositeDialog, TwoColumnSheetsFollowThePagesWidth) {
  const struct {
    int pos[2];
    std::vector<int> widths;
  } edges[] = {{{365, 730}, {180, 550}}, {{150, 300}, {150, 150}}, {{50, 100}, {120, 0}}};
  for (const auto& e : edges) {
    CTabJiBen_FHTD basic;
    CTabYuanHu_FHTD circle;
    CTabZheJianXiShu_FHTD factors;
    nalc::CFuHeTDQData w;
    for (CNailerTable* t : std::initializer_list<CNailerTable*>{&basic, &circle, &factors}) t->m_pData = &w;
    basic.SetLiePos(e.pos), circle.SetLiePos(e.pos), factors.SetLiePos(e.pos);
    for (CNailerTable* t : std::initializer_list<CNailerTable*>{&basic, &circle, &factors}) {
      t->ReSetCellData();
      EXPECT_EQ(t->m_LieWidth, e.widths) << e.pos[0] << "," << e.pos[1];
    }
  }
  nalc::CFuHeTDQData unplaced;
  CTabJiBen_FHTD basic;
  CTabYuanHu_FHTD circle;
  basic.m_pData = circle.m_pData = &unplaced;
  basic.ReSetCellData(), circle.ReSetCellData();
  EXPECT_EQ(basic.m_LieWidth, (std::vector<int>{60, 120}));
  EXPECT_EQ(circle.m_LieWidth, (std::vector<int>{140, 160}));

  nalc::CFuHeTDQData wall;
  Run(wall, [&](CFuHeTDQDlg& d) {
    for (int page : {0, 3}) {
      d.m_tab.UserSelect(page);
      QApplication::processEvents();
      for (CNailerTable* t : page == 0 ? std::vector<CNailerTable*>{&d.m_pageJiBen.m_tabJiBen} : std::vector<CNailerTable*>{&d.m_pageZhengTi.m_tabYuanHu, &d.m_pageZhengTi.m_tabZheJian}) {
        CRect client;
        t->GetClientRect(&client);
        // The page's half width, within the label column's bounds, and the whole of it.
        const int label = std::clamp(client.Width() / 2, 120, 180);
        EXPECT_EQ(t->m_LieWidth, (std::vector<int>{label, client.Width() - label})) << page << ": " << client.Width();
      }
    }
    d.m_pageZhengTi.m_tabZheJian.DealChangeData(1, 2, "+");
    ASSERT_EQ(d.m_pageZhengTi.m_tabZheJian.m_bZhanKai, 0);
    EXPECT_EQ(d.m_pageZhengTi.m_tabZheJian.GetHangNum(), 1) << "the group closed";
    d.m_pPages[3]->RelayoutPage();
    EXPECT_EQ(d.m_pageZhengTi.m_tabZheJian.m_bZhanKai, 1);
    EXPECT_EQ(d.m_pageZhengTi.m_tabZheJian.GetHangNum(), 5);
  });
}

// The slope-line columns share the grid's width; on a narrow page each keeps 50.
TEST_F(CompositeDialog, SlopeLineColumnsShareTheGridsWidthButKeepFifty) {
  nalc::CFuHeTDQData wall;
  Run(wall, [&](CFuHeTDQDlg& d) {
    CTabFangPo_FHTD& lines = d.m_pageJiBen.m_tabPoXian;
    for (int width : {600, 120}) {
      SCOPED_TRACE(width);
      d.m_pPages[0]->MoveWindow(CRect(454, 80, 454 + width, 560));
      d.m_pPages[0]->RelayoutPage();
      CRect client;
      lines.GetClientRect(&client);
      const int each = width == 600 ? (client.Width() - 4) / 4 : 50;
      if (width == 600) {
        EXPECT_GT(each, 100);
      }
      EXPECT_EQ(lines.m_LieWidth, (std::vector<int>{each, each, each, each}));
    }
  });
}

// A value still open in a cell when a file command is chosen is taken first: the
// command moves the focus to the sketch, which ends the edit.
TEST_F(CompositeDialog, AFileCommandTakesTheValueStillBeingTyped) {
  nalc::CFuHeTDQData wall;
  Run(wall, [&](CFuHeTDQDlg& d) {
    d.m_hWnd->activateWindow();
    QApplication::processEvents();
    for (UINT command : {CFuHeTDQDlg::IDC_SAVE, CFuHeTDQDlg::IDC_SAVE_TD}) {
      SCOPED_TRACE(command);
      const float depth = wall.m_fDigDepth + 1;
      d.m_pageJiBen.m_tabJiBen.MoveEdit(CTabJiBen_FHTD::kDepth, 2);
      auto* edit = qobject_cast<QLineEdit*>(d.m_pageJiBen.m_tabJiBen.GetEditWidget());
      ASSERT_NE(edit, nullptr);
      edit->setFocus();
      QApplication::processEvents();
      edit->setText(QString::number(depth));
      fileAnswer = work.File(command == CFuHeTDQDlg::IDC_SAVE ? "typed.FHTD" : "typed.TD");
      Command(d, command);
      EXPECT_FALSE(d.m_pageJiBen.m_tabJiBen.IsEditing());
      EXPECT_FLOAT_EQ(wall.m_fDigDepth, depth);
      nalc::CTDQData saved;
      std::string path = fileAnswer;
      ASSERT_EQ(saved.CTDQData::LoadData(path.data()), 1);
      EXPECT_FLOAT_EQ(saved.m_fDigDepth, depth) << "the file holds what was typed";
    }
  });
}

// Choosing another tab gives its page the focus: a value still being typed on the
// page left is taken.
TEST_F(CompositeDialog, ChoosingATabTakesTheValueStillBeingTyped) {
  nalc::CFuHeTDQData wall;
  Run(wall, [&](CFuHeTDQDlg& d) {
    d.m_hWnd->activateWindow();
    QApplication::processEvents();
    d.m_pageJiBen.m_tabJiBen.MoveEdit(CTabJiBen_FHTD::kDepth, 2);
    auto* edit = qobject_cast<QLineEdit*>(d.m_pageJiBen.m_tabJiBen.GetEditWidget());
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QApplication::processEvents();
    edit->setText("12");
    d.m_tab.UserSelect(1);
    QApplication::processEvents();
    EXPECT_FALSE(d.m_pageJiBen.m_tabJiBen.IsEditing());
    EXPECT_FLOAT_EQ(wall.m_fDigDepth, 12.0f);
    EXPECT_TRUE(d.m_pPages[1]->m_hWnd->isAncestorOf(QApplication::focusWidget()) ||
                d.m_pPages[1]->m_hWnd == QApplication::focusWidget());
  });
}

// A wall opened and left without an edit saves to the same bytes.
TEST_F(CompositeDialog, LeavingWithoutAnEditKeepsTheFile) {
  const std::string shipped = std::filesystem::path(std::string(SUITE_TEST_DATA) + "../../../../../examples/Nailer/&TDQ_0002.DAT")
                                  .lexically_normal()
                                  .string();
  nalc::CFuHeTDQData wall;
  std::string path = shipped;
  ASSERT_EQ(wall.LoadData(path.data()), 1);
  std::string before = work.File("before.FHTD"), after = work.File("after.FHTD");
  ASSERT_EQ(wall.SaveData(before.data()), 1);
  Run(wall, [&](CFuHeTDQDlg& d) {
    for (int page = 0; page < CFuHeTDQDlg::kPages; ++page) d.m_tab.UserSelect(page);
    d.ClickButton(IDCANCEL);
  });
  ASSERT_EQ(wall.SaveData(after.data()), 1);
  EXPECT_TRUE(ReadFile(before) == ReadFile(after));
}

// Saved under a name without extension, the file gets "FHTD"; read back it keeps
// this item's result names; the classic layout is one the classic wall reads.
TEST_F(CompositeDialog, FilesKeepTheItemsNamesAndTheClassicCopyReads) {
  nalc::CFuHeTDQData wall;
  Run(wall, [&](CFuHeTDQDlg& d) {
    d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBen_FHTD::kDepth, 2, "7");
    wall.m_strName = "复合墙";
    // A name typed but not yet returned is not the wall's: the file holds the wall's own.
    d.SetDlgItemText(CFuHeTDQDlg::IDC_NAME, "只在编辑框");
    fileAnswer = work.File("wall");
    Command(d, CFuHeTDQDlg::IDC_SAVE);
    EXPECT_TRUE(std::filesystem::exists(work.File("wall.FHTD")));
    fileAnswer = work.File("classic");
    Command(d, CFuHeTDQDlg::IDC_SAVE_TD);
    d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBen_FHTD::kDepth, 2, "9");
    fileAnswer = work.File("wall.FHTD");
    Command(d, CFuHeTDQDlg::IDC_READ);
    EXPECT_FLOAT_EQ(wall.m_fDigDepth, 7.0f);
    EXPECT_EQ(S(wall.m_strName), "复合墙");
    CString shown;
    d.GetDlgItemText(CFuHeTDQDlg::IDC_NAME, shown);
    EXPECT_EQ(S(shown), "复合墙") << "the name read is shown";
    EXPECT_EQ(S(wall.GetRtfFileName(0)), "&TDQ_0002_TD_JT.RTF");
    // A classic file is no composite one: told, and the wall stays.
    fileAnswer = work.File("classic.TD");
    d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBen_FHTD::kDepth, 2, "9");
    Command(d, CFuHeTDQDlg::IDC_READ);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_FLOAT_EQ(wall.m_fDigDepth, 9.0f);
  });
  nalc::CTDQData classic;
  std::string path = work.File("classic.TD");
  ASSERT_EQ(classic.LoadData(path.data()), 1);
  EXPECT_FLOAT_EQ(classic.m_fDigDepth, 7.0f);
  // The copy keeps the composite wall's code index on its first line of values.
  const std::string text = ReadFile(path);
  const size_t line = text.find('\n') + 1;
  EXPECT_EQ(text.substr(line, 2), "0,");
  EXPECT_EQ(S(wall.GetRtfFileName(0)), "&TDQ_0002_TD_JT.RTF") << "the item keeps its own names";
}

TEST_F(CompositeDialog, CalculateWritesTheSketchAndTheBookOnlyAfterACompleteRun) {
  nalc::CFuHeTDQData wall;
  wizard.go = false;
  Run(wall, [&](CFuHeTDQDlg& d) {
    d.ClickButton(IDOK);
    EXPECT_TRUE(d.GetDlgItem(IDOK)->IsWindowEnabled());
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_FALSE(std::filesystem::exists(work.File("&TDQ_0002_TD_JT.RTF")));

  wizard = StubWizard();
  const int r = Run(wall, [&](CFuHeTDQDlg& d) {
    d.SetDlgItemText(CFuHeTDQDlg::IDC_NAME, "复合墙计算");
    d.ClickButton(IDOK);
  });
  EXPECT_FALSE(stillOpen);
  EXPECT_EQ(r, IDOK);
  EXPECT_EQ(S(wall.m_strName), "复合墙计算");
  EXPECT_TRUE(std::filesystem::exists(work.File("&TDQ_0002_TD_JT.DXF")));
  EXPECT_EQ(ReadFile(work.File("&TDQ_0002_TD_JT.RTF")).substr(0, 5), "{\\rtf");
}

// A pit shallower than the nails reach is refused before anything runs, in a box
// that names the first nail below the pit bottom and the field that places it.
TEST_F(CompositeDialog, APitShallowerThanItsNailsIsRefusedNamingTheNail) {
  nalc::CFuHeTDQData wall;
  ASSERT_EQ(wall.m_nNailerNum, 9);
  Run(wall, [&](CFuHeTDQDlg& d) {
    d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBen_FHTD::kDepth, 2, "5");
    boxes.clear();
    d.ClickButton(IDOK);
  });
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("第6道土钉深度"), std::string::npos) << boxes[0];
  EXPECT_NE(boxes[0].find("基坑深度 5.000"), std::string::npos) << boxes[0];
  EXPECT_EQ(wizard.asked, 0) << "nothing ran";
  EXPECT_FALSE(std::filesystem::exists(work.File("&TDQ_0002_TD_JT.RTF")));
}

// A layer's thickness takes 0 up to 10000 m as typed; a wall holding a layer of no
// thickness is then refused by the calculation, which names the thickness.
TEST_F(CompositeDialog, ALayerOfNoThicknessIsTakenButNotCalculated) {
  nalc::CFuHeTDQData wall;
  const float thickness = wall.m_TuCengData.m_TuCeng[0].m_fHd;
  Run(wall, [&](CFuHeTDQDlg& d) {
    d.m_pageTuCeng.m_tabTuCeng.DealChangeData(1, 3, "10001");
    EXPECT_FLOAT_EQ(wall.m_TuCengData.m_TuCeng[0].m_fHd, thickness) << "beyond the range";
    d.m_pageTuCeng.m_tabTuCeng.DealChangeData(1, 3, "0");
    EXPECT_FLOAT_EQ(wall.m_TuCengData.m_TuCeng[0].m_fHd, 0.0f);
    EXPECT_EQ(S(d.m_pageTuCeng.m_tabTuCeng.Text(1, 3)), "0.000");
    boxes.clear();
    d.ClickButton(IDOK);
  });
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("第1层土厚度"), std::string::npos) << boxes[0];
  EXPECT_EQ(wizard.asked, 0) << "nothing ran";
}

// A calculation writes results, never the item's inputs: the shipped wall, calculated, saves
// to the bytes it saved to before (its external-stability switch among them).
TEST_F(CompositeDialog, CalculatingKeepsTheInputsOfTheItem) {
  const std::string shipped = std::filesystem::path(std::string(SUITE_TEST_DATA) + "../../../../../examples/Nailer/&TDQ_0002.DAT")
                                  .lexically_normal()
                                  .string();
  nalc::CFuHeTDQData wall;
  std::string path = shipped;
  ASSERT_EQ(wall.LoadData(path.data()), 1);
  ASSERT_EQ(wall.m_bWaiBuYanSuan, 1);
  std::string before = work.File("before.FHTD"), after = work.File("after.FHTD");
  ASSERT_EQ(wall.SaveData(before.data()), 1);
  const int r = Run(wall, [&](CFuHeTDQDlg& d) { d.ClickButton(IDOK); });
  ASSERT_EQ(r, IDOK);
  ASSERT_TRUE(std::filesystem::exists(work.File("&TDQ_0002_TD_JT.RTF")));
  EXPECT_EQ(wall.m_bWaiBuYanSuan, 1);
  ASSERT_EQ(wall.SaveData(after.data()), 1);
  EXPECT_EQ(ReadFile(before), ReadFile(after));
}

// The book's text as the writer receives it.
class RecordingRtf : public CRTF {
 public:
  std::string text;
  int InsertTextV(const char* fmt, va_list args) override {
    char buf[4096];
    std::vsnprintf(buf, sizeof buf, fmt, args);
    text += buf;
    return 1;
  }
  int InsertFormula(const char* f) override {
    text += f;
    return 1;
  }
};

// The sections in order, results numbered from 4.1 without gaps over the chosen
// calculations, and no anchor part for a wall without anchors.
TEST_F(CompositeDialog, TheBookHasItsSectionsInOrder) {
  struct Case {
    int anchors, heave;
    std::vector<const char*> parts;
    const char* absent;
  } const cases[] = {
      {0, 0, {"复合土钉墙(GB50739-2011)设计", "计算项目：书", "执行规范", "一、计算简图", "二、已知条件", "2.5 土钉和锚杆信息",
              "土钉道数: 9", "三、计算内容", "（1）土钉承载力设计", "（3）土钉杆体截面积计算", "四、计算结果", "4.1 土钉承载力设计",
              "4.2 整体稳定性设计", "4.3 土钉杆体截面积计算", "4.4 土钉验收抗拔力计算"},
       "锚杆道数"},
      {2, 1, {"锚杆道数: 2", "（4）抗隆起稳定性验算", "4.5 抗隆起稳定性验算"}, "\n  4.6 "}};
  for (const Case& c : cases) {
    nalc::CFuHeTDQData wall;
    wall.SetFileName("&TDQ_0002");
    wall.m_strName = "书";
    wall.m_nMaoGanNum = c.anchors;
    wall.m_bCheck[0] = c.heave;
    nalc::CFuHeTDQResult result;
    result.m_pData = &wall;
    nalc::CFuHeTDQ_JiSuan run(&wall, nullptr, &result, &wizard);
    ASSERT_EQ(run.JiSuan(), 1);
    RecordingRtf book;
    ASSERT_EQ(CFuHeTDQDlg::WriteBook(wall, &book, &result), 1);
    size_t at = 0;
    for (const char* part : c.parts) {
      const size_t found = book.text.find(part, at);
      ASSERT_NE(found, std::string::npos) << part << "\n" << book.text.substr(0, 3000);
      at = found;
    }
    EXPECT_EQ(book.text.find(c.absent), std::string::npos) << c.absent;
  }
}

// Inserting or deleting a nail moves its bar and its steel pipe with it.
TEST_F(CompositeDialog, NailRowCommandsMoveEachNailsSteelWithIt) {
  nalc::CFuHeTDQData wall;
  wall.m_nNailerNum = 3;
  for (int i = 0; i < 3; ++i) {
    wall.m_Nailer[i].m_fLength = 4.0f + float(i);
    wall.m_GangGuan[i].m_fD = 40.0f + float(i);
  }
  Run(wall, [&](CFuHeTDQDlg& d) {
    d.m_tab.UserSelect(2);
    ASSERT_EQ(d.m_pageNailer.m_tabNailer.DeleteNail(0), 1);
    ASSERT_EQ(wall.m_nNailerNum, 2);
    EXPECT_FLOAT_EQ(wall.m_Nailer[0].m_fLength, 5.0f);
    EXPECT_FLOAT_EQ(wall.m_GangGuan[0].m_fD, 41.0f);
    EXPECT_FLOAT_EQ(wall.m_GangGuan[1].m_fD, 42.0f);
    EXPECT_EQ(d.m_pageNailer.m_tabNailer.GetHangNum(), 2);
    ASSERT_EQ(d.m_pageNailer.m_tabNailer.InsertNail(1), 1);
    EXPECT_FLOAT_EQ(wall.m_Nailer[2].m_fLength, 6.0f);
    EXPECT_FLOAT_EQ(wall.m_GangGuan[2].m_fD, 42.0f);
    EXPECT_FLOAT_EQ(wall.m_GangGuan[1].m_fD, nalc::CGangGuan().m_fD) << "the new nail has the default pipe";
    EXPECT_EQ(d.m_pageNailer.m_tabNailer.DeleteNail(3), 0) << "no such nail";
    EXPECT_EQ(wall.m_nNailerNum, 3);
  });
}

TEST(CompositeBook, TheTimeLineNamesTheWeekday) {
  std::tm sunday{};
  sunday.tm_year = 2026 - 1900, sunday.tm_mon = 0, sunday.tm_mday = 4, sunday.tm_hour = 8, sunday.tm_isdst = -1;
  EXPECT_EQ(S(CalcTimeLine(std::mktime(&sunday))), "计算时间：2026-01-04 08:00:00 星期日\n");
  std::tm monday = sunday;
  monday.tm_mday = 5;
  EXPECT_EQ(S(CalcTimeLine(std::mktime(&monday))), "计算时间：2026-01-05 08:00:00 星期一\n");
}

// The soil-page and overall-stability grids of the composite wall, windowless.
TEST(CompositeGrids, WaterDepthsLayersAndTheReinforcedSoil) {
  nalc::CFuHeTDQData w;
  w.m_fDigDepth = 6, w.m_fWaterDepthIn = 8;
  w.UpdateInvariants();
  CTabTuCengShu_FHTD counts;
  CTabJiaGuTu_FHTD block;
  counts.m_pData = block.m_pData = &w;
  counts.ReSetCellData();
  counts.DealChangeData(2, 2, "5");
  EXPECT_FLOAT_EQ(w.m_fWaterDepthIn, 8.0f) << "the water inside stands no higher than the pit bottom";
  counts.DealChangeData(2, 2, "6");
  EXPECT_FLOAT_EQ(w.m_fWaterDepthIn, 6.0f);
  counts.DealChangeData(1, 2, "60");
  EXPECT_EQ(w.m_TuCengData.m_nNum, 1) << "at most 50 layers";
  block.ReSetCellData();
  EXPECT_EQ(S(block.Text(1, 2)), "---");
  counts.DealChangeData(1, 4, "是");
  EXPECT_EQ(w.m_bJiaGu, 1);
  block.ReSetCellData();
  block.DealChangeData(1, 2, "2.5");
  EXPECT_FLOAT_EQ(w.m_fJiaGuWidth, 2.5f);
  const float sat = w.m_JiaGuTu.m_fGamaSat;
  block.DealChangeData(1, 5, std::to_string(w.m_JiaGuTu.m_fGama - 1).c_str());
  EXPECT_FLOAT_EQ(w.m_JiaGuTu.m_fGamaSat, sat) << "a saturated weight below the natural one is refused";
}

TEST(CompositeGrids, StabilityRowsFollowTheReinforcement) {
  nalc::CFuHeTDQData w;
  w.m_nNailerNum = 0, w.m_nMaoGanNum = 0, w.m_bJSWM = 1, w.m_bWXZ = 0;
  w.m_fCutDepth = 2, w.m_fCutStep = 1;
  CTabYuanHu_FHTD circle;
  CTabZheJianXiShu_FHTD factors;
  circle.m_pData = factors.m_pData = &w;
  circle.ReSetCellData();
  EXPECT_EQ(S(circle.Text(CTabYuanHu_FHTD::kReinforced, 2)), "---") << "no nails, nothing to search with";
  EXPECT_FALSE(circle.CanEdit(CTabYuanHu_FHTD::kTarget, 2));
  circle.DealChangeData(CTabYuanHu_FHTD::kCutStep, 2, "3");
  EXPECT_FLOAT_EQ(w.m_fCutStep, 1.0f) << "the step stays within the cut-off depth";
  circle.DealChangeData(CTabYuanHu_FHTD::kSlice, 2, "0");
  EXPECT_FLOAT_EQ(w.m_fSliceWidth, 0.4f);
  factors.ReSetCellData();
  ASSERT_EQ(factors.GetHangNum(), 5);
  EXPECT_EQ(S(factors.Text(2, 2)), "---") << "nails";
  EXPECT_EQ(S(factors.Text(3, 2)), "---") << "anchors";
  factors.DealChangeData(4, 2, "0.4");
  EXPECT_FLOAT_EQ(w.m_fEta[2], 0.4f) << "the curtain's factor";
  factors.DealChangeData(1, 2, "+");
  factors.ReSetCellData();
  EXPECT_EQ(factors.GetHangNum(), 1) << "the group closes";
  w.m_nNailerNum = 3;
  circle.ReSetCellData();
  circle.DealChangeData(CTabYuanHu_FHTD::kReinforced, 2, "是");
  EXPECT_EQ(w.m_bJiaJin, 0) << "the search sees the nails";
}

// Each composite nail is a bar or a steel pipe; the pipe's steel is the engineer's in
// a check, its outer diameter in both runs.
TEST(CompositeGrids, ANailRowTurnsIntoASteelPipe) {
  nalc::CFuHeTDQData w;
  w.m_nNailerNum = 2;
  w.m_bSheJi = 0;
  CTabNailer_FHTD g;
  g.m_pData = &w;
  g.ReSetCellData();
  EXPECT_EQ(S(g.Text(1, CTabNailer_FHTD::kOuter)), "---") << "a bar has no pipe";
  EXPECT_TRUE(g.CanEdit(1, CTabNailer_FHTD::kHole));
  g.DealChangeData(1, CTabNailer_FHTD::kMaterial, "钢管");
  EXPECT_EQ(w.m_GangGuan[0].m_nFlag, 1);
  g.ReSetCellData();
  EXPECT_EQ(S(g.Text(1, CTabNailer_FHTD::kHole)), "---");
  EXPECT_EQ(S(g.Text(1, CTabNailer_FHTD::kBars)), "---");
  EXPECT_TRUE(g.CanEdit(1, CTabNailer_FHTD::kGrade));
  g.DealChangeData(1, CTabNailer_FHTD::kWall, "17");
  EXPECT_FLOAT_EQ(w.m_GangGuan[0].m_fT, 3.0f) << "walls up to 16 mm";
  g.DealChangeData(1, CTabNailer_FHTD::kWall, "5");
  w.m_GangGuan[0].m_fD = 8;
  g.ReSetCellData();
  EXPECT_FLOAT_EQ(w.m_GangGuan[0].m_fD, 10.0f) << "a ring holds at least its two walls";
  g.DealChangeData(1, CTabNailer_FHTD::kGrade, "Q345钢");
  EXPECT_EQ(w.m_GangGuan[0].m_nGrade, 1);
  w.m_bSheJi = 1;
  g.ReSetCellData();
  EXPECT_FALSE(g.CanEdit(1, CTabNailer_FHTD::kGrade)) << "the design chooses the steel";
  EXPECT_FALSE(g.CanEdit(1, CTabNailer_FHTD::kLength));
  EXPECT_TRUE(g.CanEdit(1, CTabNailer_FHTD::kOuter));
  EXPECT_EQ(w.m_GangGuan[1].m_nFlag, 0) << "the other nail stays a bar";
}

// A bar text typed in a check becomes the nail's bars while the sheet reads bar texts;
// a sheet told not to read them leaves the bars as they were.
TEST(CompositeGrids, ATypedBarTextBecomesTheNailsBars) {
  for (int reads : {1, 0}) {
    nalc::CFuHeTDQData w;
    w.m_nNailerNum = 1;
    w.m_bSheJi = 0;
    CTabNailer_FHTD g;
    g.m_pData = &w;
    EXPECT_EQ(g.m_bJieXiPeiJin, 1);
    g.m_bJieXiPeiJin = reads;
    g.ReSetCellData();
    const int before = w.m_Nailer[0].m_GangJin.GetDiameter();
    const int typed = before == 28 ? 25 : 28;
    g.DealChangeData(1, CTabNailer_FHTD::kBars, ("1D" + std::to_string(typed)).c_str());
    EXPECT_EQ(w.m_Nailer[0].m_GangJin.GetDiameter(), reads ? typed : before) << reads;
  }
}

// An anchor's bond is part of it: a longer bond is shown at the whole length, and no
// anchor row lies deeper apart than the pit.
TEST(CompositeGrids, AnAnchorsBondStaysWithinItsLength) {
  nalc::CFuHeTDQData w;
  w.m_nMaoGanNum = 1;
  w.m_MaoGan[0].m_fLength = 12, w.m_MaoGan[0].m_fMaoGuLength = 15;
  CTabMaoGan_FHTD g;
  g.m_pData = &w;
  g.ReSetCellData();
  EXPECT_FLOAT_EQ(w.m_MaoGan[0].m_fMaoGuLength, 12.0f);
  g.DealChangeData(1, CTabMaoGan_FHTD::kBond, "13");
  EXPECT_FLOAT_EQ(w.m_MaoGan[0].m_fMaoGuLength, 12.0f);
  g.DealChangeData(1, CTabMaoGan_FHTD::kBond, "7");
  EXPECT_FLOAT_EQ(w.m_MaoGan[0].m_fMaoGuLength, 7.0f);
  g.DealChangeData(1, CTabMaoGan_FHTD::kSpaceV, "11");
  EXPECT_FLOAT_EQ(w.m_MaoGan[0].m_fSpaceV, 4.0f) << "deeper than the 10 m pit";
  g.DealChangeData(1, CTabMaoGan_FHTD::kTyk, "250");
  EXPECT_FLOAT_EQ(w.m_MaoGan[0].m_fTyk, 250.0f);
  // The classic anchor rows carry the bond too, in their seventh column.
  CTabMaoGan classic;
  classic.m_pData = &w;
  classic.ReSetCellData();
  classic.DealChangeData(1, 7, "5.5");
  EXPECT_FLOAT_EQ(w.m_MaoGan[0].m_fMaoGuLength, 5.5f);
}

// The anchors' strength is entered as forces or as bars; with bars the ninth column holds
// them, the design force goes, and the calculation takes the bars' strength.
TEST(CompositeGrids, AnchorStrengthIsEnteredAsForcesOrAsBars) {
  nalc::CFuHeTDQData w;
  w.m_nMaoGanNum = 1;
  CTabMaoGan_FHTD g;
  g.m_pData = &w;
  g.ReSetCellData();
  CTabDaoShu_FHTD counts;  // the anchors' count sheet carries the way beside the count
  counts.m_pData = &w;
  counts.ReSetCellData();
  EXPECT_EQ(std::string(counts.GetHangLieString(1, CTabDaoShu_FHTD::kWayCaption).GetString()), "抗拉力交互方式");
  EXPECT_NE(std::string(counts.GetCell(1, CTabDaoShu_FHTD::kWay)->GetTiShi().GetString()).find("钢绞线"), std::string::npos);
  EXPECT_EQ(g.GetLieNum(), 10);
  counts.DealChangeData(1, CTabDaoShu_FHTD::kWay, "交互配筋信息");
  ASSERT_EQ(w.m_bMaoGanPeiJin, 1);
  g.ReSetCellData();
  EXPECT_EQ(g.GetLieNum(), 9) << "the design force is dropped";
  EXPECT_EQ(std::string(g.GetHangLieString(0, CTabMaoGan_FHTD::kTyk).GetString()), "配筋");
  g.DealChangeData(1, CTabMaoGan_FHTD::kTyk, "2D25");
  EXPECT_EQ(w.m_MaoGan[0].m_GangJin.GetNumber(), 2);
  EXPECT_EQ(w.m_MaoGan[0].m_GangJin.GetDiameter(), 25);
  const float byBars = w.m_MaoGan[0].GetTy(1, 0);
  EXPECT_NEAR(byBars, w.m_MaoGan[0].m_GangJin.GetTy(1), 1e-3f) << "the bars' design resistance";
  g.DealChangeData(1, CTabMaoGan_FHTD::kTyk, "nonsense");
  EXPECT_EQ(w.m_MaoGan[0].m_GangJin.GetDiameter(), 25) << "a text that is no bar keeps the bars";
  counts.DealChangeData(1, CTabDaoShu_FHTD::kWay, "交互抗拉力");
  g.ReSetCellData();
  EXPECT_EQ(g.GetLieNum(), 10);
}

// The basic sheet grows the curtain's and the micro-piles' rows with their switches,
// and the support form follows them.
TEST(CompositeGrids, TheBasicSheetFollowsTheCurtainAndThePiles) {
  nalc::CFuHeTDQData w;
  w.m_bJSWM = 0, w.m_bWXZ = 0, w.m_nMaoGanNum = 0, w.m_bCheck[1] = 1;
  CTabJiBen_FHTD g;
  g.m_pData = &w;
  g.ReSetCellData();
  const int bare = g.GetHangNum();
  EXPECT_EQ(w.m_bCheck[1], 1) << "opening the sheet changes nothing";
  g.DealChangeData(CTabJiBen_FHTD::kImportance, 2, "1.1");
  EXPECT_EQ(w.m_bCheck[1], 0) << "no curtain, no seepage check";
  EXPECT_EQ(S(g.Text(CTabJiBen_FHTD::kCurtain, 1)), "设置截水帷幕");
  g.DealChangeData(CTabJiBen_FHTD::kCurtain, 2, "是");
  g.ReSetCellData();
  EXPECT_EQ(g.GetHangNum(), bare + 5) << "five curtain rows";
  EXPECT_EQ(w.m_nZhiHuXingShi, 1);
  const int piles = CTabJiBen_FHTD::kCurtain + 6;
  EXPECT_EQ(S(g.Text(piles, 1)), "设置微型桩");
  g.DealChangeData(piles, 2, "是");
  g.ReSetCellData();
  EXPECT_EQ(g.GetHangNum(), bare + 11);
  EXPECT_EQ(w.m_nZhiHuXingShi, 5) << "curtain and micro-piles without anchors";
  // A round section of 120 mm gives the pile its diameter.
  const int area = piles + 5;
  EXPECT_EQ(S(g.Text(area, 1)), "├截面积(mm^2~)");
  g.DealChangeData(area, 2, std::to_string(3.1415927 * 60 * 60).c_str());
  EXPECT_NEAR(w.m_fWXZD, 120.0, 1e-2);
  // Steps: a slip of 0.01 m keeps the step it stands for and the last step reaches the bottom.
  w.m_nStepNum = 3, w.m_fStep[0] = 3, w.m_fStep[1] = 3, w.m_fStep[2] = 4;
  g.DealChangeData(CTabJiBen_FHTD::kSteps, 2, "3,0.01,2");
  ASSERT_EQ(w.m_nStepNum, 3);
  EXPECT_FLOAT_EQ(w.m_fStep[1], 3.0f);
  EXPECT_FLOAT_EQ(w.m_fStep[2], 4.0f);
}

// The steps typed on the composite sheet of a 6 m pit that was dug 2, 2, 2: each value
// takes its step's place, the last step always reaches the foot, and no step is added.
TEST(CompositeGrids, TypedStepsTakeTheirPlacesAndTheLastReachesTheFoot) {
  struct Case {
    const char* typed;
    std::vector<float> steps;
    const char* shown;
  };
  const Case cases[] = {
      {"2,3", {2, 4}, "2.0,4.0"},                      // the last step takes the rest
      {"1.5,1.5,1.5,1.5", {1.5f, 1.5f, 1.5f, 1.5f}, "1.5,1.5,1.5,1.5"},
      {"4,4", {4, 2}, "4.0,2.0"},                      // cut at the foot
      {"2,0,1", {2, 2, 2}, "2.0,2.0,2.0"},             // a nought keeps the step that was there
      {"3, 0.01 ,1,1", {3, 2, 1}, "3.0,2.0,1.0"},      // ... so does 0.01 m; blanks pass
      {"2,a,3", {6}, "6.0"},                           // reading ends at the first non-number
      {"", {6}, "6.0"},
      {"---", {2, 2, 2}, "2.0,2.0,2.0"},               // the text of a cell that does not apply
  };
  for (const Case& c : cases) {
    nalc::CFuHeTDQData w;
    w.m_fDigDepth = 6;
    w.m_nStepNum = 3, w.m_fStep[0] = w.m_fStep[1] = w.m_fStep[2] = 2;
    CTabJiBen_FHTD g;
    g.m_pData = &w;
    g.ReSetCellData();
    g.DealChangeData(CTabJiBen_FHTD::kSteps, 2, c.typed);
    std::vector<float> got(w.m_fStep, w.m_fStep + std::clamp(w.m_nStepNum, 0, 50));
    EXPECT_EQ(got, c.steps) << "typed \"" << c.typed << "\"";
    g.ReSetCellData();
    EXPECT_EQ(S(g.Text(CTabJiBen_FHTD::kSteps, 2)), c.shown) << "typed \"" << c.typed << "\"";
  }
}

// A rebuild shows the steps as the wall holds them and leaves them so, also steps that
// do not yet reach the wall's foot; the first step is shown even without a count.
TEST(CompositeGrids, TheStepsTextShowsTheWallsStepsAsTheyStand) {
  struct Case {
    int count;
    std::vector<float> steps;
    const char* shown;
  };
  const Case cases[] = {
      {3, {2, 2, 2}, "2.0,2.0,2.0"},  // 6 m of a 10 m pit
      {2, {1.25f, 3}, "1.2,3.0"},
      {0, {4}, "4.0"},
  };
  for (const Case& c : cases) {
    nalc::CFuHeTDQData w;
    w.m_fDigDepth = 10;
    w.m_nStepNum = c.count;
    std::copy(c.steps.begin(), c.steps.end(), w.m_fStep);
    CTabJiBen_FHTD g;
    g.m_pData = &w;
    g.ReSetCellData();
    EXPECT_EQ(S(g.Text(CTabJiBen_FHTD::kSteps, 2)), c.shown) << c.shown;
    EXPECT_EQ(w.m_nStepNum, c.count) << c.shown;
    EXPECT_EQ(std::vector<float>(w.m_fStep, w.m_fStep + c.steps.size()), c.steps) << c.shown;
  }
}

// Only an edit of the steps or of the pit depth fits the steps to the pit; an edit of
// any other basic value leaves them as they stand (6 m of steps in a 10 m pit).
TEST(CompositeGrids, OnlyTheStepsAndTheDepthRefitTheSteps) {
  struct Case {
    int row;
    std::vector<float> steps;
  };
  const Case cases[] = {
      {CTabJiBen_FHTD::kImportance, {2, 2, 2}},
      {CTabJiBen_FHTD::kGrade, {2, 2, 2}},
      {CTabJiBen_FHTD::kCurtain, {2, 2, 2}},
      {CTabJiBen_FHTD::kDepth, {2, 2, 6}},
  };
  for (const Case& c : cases) {
    nalc::CFuHeTDQData w;
    w.m_fDigDepth = 10;
    w.m_nStepNum = 3;
    std::fill(w.m_fStep, w.m_fStep + 3, 2.0f);
    CTabJiBen_FHTD g;
    g.m_pData = &w;
    g.ReSetCellData();
    g.AfterDataChange(c.row, 2);
    EXPECT_EQ(w.m_nStepNum, 3) << "row " << c.row;
    EXPECT_EQ(std::vector<float>(w.m_fStep, w.m_fStep + 3), c.steps) << "row " << c.row;
  }
}

// The composite layer rows: the saturated weight only where a layer reaches the
// water, and the row commands of the grid's menu.
TEST(CompositeGrids, LayerRowsAndTheirCommands) {
  nalc::CFuHeTDQData w;
  w.m_TuCengData.m_nNum = 3;
  for (int i = 0; i < 3; ++i) w.m_TuCengData.m_TuCeng[i].m_fHd = 3, w.m_TuCengData.m_TuCeng[i].m_fC = 10.0f + float(i);
  w.m_fWaterDepthOut = 2, w.m_fWaterDepthIn = 20;
  CTabTuCeng_FHTD g;
  g.m_pData = &w;
  g.ReSetCellData();
  EXPECT_TRUE(g.CanEdit(1, 5)) << "the first layer's bottom, 3 m down, is below the water at 2 m";
  w.m_fWaterDepthOut = 5;
  g.ReSetCellData();
  EXPECT_EQ(S(g.Text(1, 5)), "---");
  EXPECT_TRUE(g.CanEdit(2, 5)) << "the second reaches 6 m";
  ASSERT_EQ(g.DealMenuCmdIns(2), 1);
  ASSERT_EQ(w.m_TuCengData.m_nNum, 4);
  EXPECT_FLOAT_EQ(w.m_TuCengData.m_TuCeng[1].m_fC, 11.0f);
  EXPECT_FLOAT_EQ(w.m_TuCengData.m_TuCeng[2].m_fC, 11.0f) << "rows 2 and 3 equal";
  EXPECT_FLOAT_EQ(w.m_TuCengData.m_TuCeng[3].m_fC, 12.0f);
  ASSERT_EQ(g.DealMenuCmdCopy(4), 1);
  ASSERT_EQ(g.DealMenuCmdPaste(1), 1);
  EXPECT_FLOAT_EQ(w.m_TuCengData.m_TuCeng[0].m_fC, 12.0f);
  EXPECT_EQ(g.DealMenuCmdCopy(9), 0) << "no such layer";
  w.m_TuCengData.m_nNum = 1;
  EXPECT_EQ(g.DealMenuCmdDel(1), 0) << "the last layer stays";
  w.m_TuCengData.m_nNum = 50;
  EXPECT_EQ(g.DealMenuCmdPaste(3), 0);
  EXPECT_EQ(w.m_TuCengData.m_nNum, 50);
}

// The slope lines: an angle sets the width over the line's height, the last line's
// height is what the wall leaves, and the anchors' count gives the support form.
TEST(CompositeGrids, SlopeAnglesAndTheAnchorsSupportForm) {
  nalc::CFuHeTDQData w;
  w.m_nPoXianNum = 2;
  w.m_PoXian[0].m_fDx = 1, w.m_PoXian[0].m_fDy = 4;
  w.UpdatePoXianData();
  CTabFangPo_FHTD g;
  g.m_pData = &w;
  g.ReSetCellData();
  EXPECT_FALSE(g.CanEdit(2, 3)) << "the top line's height is the rest of the wall";
  EXPECT_FLOAT_EQ(w.m_PoXian[1].m_fDy, 6.0f);
  g.DealChangeData(1, 4, "45");
  EXPECT_NEAR(w.m_PoXian[0].m_fDx, 4.0, 1e-4);
  g.DealChangeData(1, 4, "90");
  EXPECT_NEAR(w.m_PoXian[0].m_fDx, 0.0, 1e-6);
  w.m_bJSWM = 1, w.m_bWXZ = 0, w.m_nMaoGanNum = 0;
  CTabDaoShu_FHTD anchors;
  anchors.m_pData = &w;
  anchors.ReSetCellData();
  anchors.DealChangeData(1, CTabDaoShu_FHTD::kCount, "2");
  EXPECT_EQ(w.m_nZhiHuXingShi, 4) << "a curtain with anchors";
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

// The cells of the composite nail and anchor grids tell what they hold: the spacing cells
// the table of experience values, the pipe wall its limit, the anchors' lengths and
// strengths what they serve.
TEST(CompositeGrids, CellsCarryTheirReferenceTips) {
  nalc::CFuHeTDQData w;
  w.m_bSheJi = 0;
  w.m_nNailerNum = 2;
  w.m_GangGuan[1].m_nFlag = 1;
  w.m_nMaoGanNum = 1;
  CTabNailer_FHTD nails;
  nails.m_pData = &w;
  nails.ReSetCellData();
  CTabMaoGan_FHTD anchors;
  anchors.m_pData = &w;
  anchors.ReSetCellData();
  CTabDaoShu_FHTD nailCount, anchorCount;
  nailCount.m_nMoShi = CTabDaoShu_FHTD::kNails;
  for (CTabDaoShu_FHTD* g : {&nailCount, &anchorCount}) g->m_pData = &w, g->ReSetCellData();
  struct Case {
    CEasyTableWnd* grid;
    int row, col;
    const char* part;
  } cases[] = {
      {&nailCount, 1, CTabDaoShu_FHTD::kCount, "土钉道数。"},
      {&nails, 1, CTabNailer_FHTD::kSpaceH, "土钉长度和间距经验值(表5.2.1)"},
      {&nails, 2, CTabNailer_FHTD::kSpaceV, "砂土 稍密、中密 1.2～1.6 1.0～1.5 1.0～2.0"},
      {&nails, 1, CTabNailer_FHTD::kSpaceV, "淤泥质土 0.8～1.2 0.8～1.2 1.5～3.0"},
      {&nails, 2, CTabNailer_FHTD::kWall, "本程序支持小于16mm壁厚的钢管"},
      {&anchorCount, 1, CTabDaoShu_FHTD::kCount, "支锚道数。"},
      {&anchors, 1, CTabMaoGan_FHTD::kBond, "锚固长 = 锚杆总长 - 自由锻长度"},
      {&anchors, 1, CTabMaoGan_FHTD::kHole, "用此参数来计算锚杆的抗拔力。"},
      {&anchors, 1, CTabMaoGan_FHTD::kTyk, "滑弧外锚杆抗拔力的较小值"},
      {&anchors, 1, CTabMaoGan_FHTD::kTy, "此参数用于局部抗拉计算"},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.grid->GetCell(c.row, c.col), nullptr) << c.part;
    EXPECT_NE(std::string(c.grid->GetCell(c.row, c.col)->GetTiShi().GetString()).find(c.part), std::string::npos)
        << c.row << "," << c.col << ": " << c.grid->GetCell(c.row, c.col)->GetTiShi().GetString();
  }
  // The anchors' bond strength of a layer points at the picture of its reference table.
  CTabTuCeng_FHTD layers;
  layers.m_pData = &w;
  layers.ReSetCellData();
  ASSERT_NE(layers.GetCell(1, 9), nullptr);
  EXPECT_EQ(layers.GetHangLieTiShi_Bmp(1, 9), 368);
  EXPECT_EQ(layers.GetHangLieTiShi_Bmp(1, 8), 0) << "the nails' bond table is a text";
}

namespace {
using Rows = std::vector<std::vector<std::string>>;

// The tables of a written book that follow its first line holding `heading`, each as its
// rows of cell texts.
std::vector<Rows> TablesAfter(const std::string& rtf, const char* heading) {
  QTextDocument doc;
  RtfToDocument(QByteArray::fromStdString(rtf), &doc);
  const QTextCursor at = doc.find(QString::fromUtf8(heading));
  std::vector<Rows> out;
  if (at.isNull()) return out;
  for (QTextFrame* f : doc.rootFrame()->childFrames()) {
    auto* t = qobject_cast<QTextTable*>(f);
    if (!t || t->firstPosition() < at.position()) continue;
    Rows rows;
    for (int r = 0; r < t->rows(); ++r) {
      std::vector<std::string> row;
      for (int c = 0; c < t->columns(); ++c) {
        QTextTableCell cell = t->cellAt(r, c);
        QTextCursor a = cell.firstCursorPosition();
        a.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        row.push_back(a.selectedText().toStdString());
      }
      rows.push_back(row);
    }
    out.push_back(rows);
  }
  return out;
}
}  // namespace

// The input report's last section prints the run's parameters as the wizard's tables hold
// them: a design its length and steel table, then the factors of the items chosen ("---"
// for those not), with the heave, seepage and uplift rows only for those checks; the
// lengthening mode, a choice of pictures on screen, by its name.
TEST(CompositeBook, TheOtherInformationSectionPrintsTheRunsParameterTables) {
  suite_test::TempDir tmp("nailer_composite_params");
  using R = std::vector<std::string>;
  struct Case {
    const char* what;
    int design, local, stab, area, heave, seep, uplift;
    std::vector<Rows> want;
  } const cases[] = {
      {"a design of every item with every check",
       1, 1, 1, 1, 1, 1, 1,
       {{R{"土钉最大允许长度(m)", "12.500"}, R{"土钉最小构造长度(m)", "3.500"}, R{"土钉最小锚固长度(m)", "1.500"},
         R{"土钉长度增加步长(m)", "0.250"}, R{"土钉长度增加方式", "不等长"}, R{"土钉钢筋级别", "grade 3"}, R{"钢管钢材牌号", "Q390钢"}},
        {R{"局部抗拉考虑锚杆", "是"}, R{"整体稳定安全系数", "1.350"}, R{"作用基本组合的综合分项系数", "1.300"},
         R{"土钉的工作系数ψ", "0.900"}, R{"抗隆起安全系数", "1.600"}, R{"抗隆起软弱层距离ld(m)", "2.000"},
         R{"抗渗流安全系数", "1.500"}, R{"坑底土相对密度 ds", "2.700"}, R{"坑底土孔隙比 e", "0.800"},
         R{"抗突涌安全系数", "1.200"}, R{"承压水层顶面到坑底距离(m)", "4.000"}, R{"承压水水头压力(kPa)", "60.000"}}}},
      {"a design of no length item",
       1, 0, 0, 0, 0, 0, 0,
       {{R{"土钉最大允许长度(m)", "---"}, R{"土钉最小构造长度(m)", "---"}, R{"土钉最小锚固长度(m)", "---"},
         R{"土钉长度增加步长(m)", "---"}, R{"土钉长度增加方式", "---"}, R{"土钉钢筋级别", "---"}, R{"钢管钢材牌号", "Q390钢"}},
        {R{"局部抗拉考虑锚杆", "---"}, R{"整体稳定安全系数", "---"}, R{"作用基本组合的综合分项系数", "---"},
         R{"土钉的工作系数ψ", "---"}}}},
      {"a check of the steel areas only",
       0, 0, 0, 1, 0, 0, 0,
       {{R{"局部抗拉考虑锚杆", "---"}, R{"整体稳定安全系数", "---"}, R{"作用基本组合的综合分项系数", "1.300"},
         R{"土钉的工作系数ψ", "0.900"}}}},
  };
  for (const Case& c : cases) {
    nalc::CFuHeTDQData w;
    w.m_bSheJi = c.design;
    w.m_bKangLaSheJi = w.m_bKangLaYanSuan = c.local;
    w.m_bZhengTiSheJi = w.m_bZhengTiYanSuan = c.stab;
    w.m_bAreaCal = c.area;
    w.m_bCheck[0] = c.heave, w.m_bCheck[1] = c.seep, w.m_bCheck[2] = c.uplift;
    w.m_bJSWM = 1, w.m_bMaoGanKangLa = 1;
    w.m_fMaxNailerLength = 12.5f, w.m_fMinNailerLength = 3.5f, w.m_fMinMaoGuLength = 1.5f, w.m_fLengthStep = 0.25f;
    w.m_nZengChangMode = 1;  // not the default, so the printed name must follow the data
    w.m_GangGuan[0].m_nGrade = 2, w.m_nNailerGrade = 3;
    w.m_fKZhengTi = 1.35f, w.m_fLoadFactor = 1.3f, w.m_fPsi = 0.9f;
    w.m_fKb = 1.6f, w.m_fLd = 2, w.m_fKwl = 1.5f, w.m_fDs = 2.7f, w.m_fE0 = 0.8f;
    w.m_fKw2 = 1.2f, w.m_fHc = 4, w.m_fPw = 60;
    CRTF book;
    ASSERT_EQ(book.Open(tmp.File("input.rtf").c_str()), 1);
    ASSERT_EQ(CFuHeTDQDlg::WriteInputEcho(w, &book), 1);
    const std::vector<Rows> got = TablesAfter(book.GetRtfText(), "2.7 其他信息");
    book.Close();
    ASSERT_EQ(got.size(), c.want.size()) << c.what;
    for (size_t t = 0; t < got.size(); ++t) {
      ASSERT_EQ(got[t].size(), c.want[t].size()) << c.what << ", table " << t + 1;
      for (size_t r = 0; r < got[t].size(); ++r) {
        ASSERT_EQ(got[t][r].size(), 2u) << c.what;
        EXPECT_EQ(got[t][r][0], c.want[t][r][0]) << c.what;
        // The bar grade is named by the edition of the code in force.
        std::string want = c.want[t][r][1];
        if (want == "grade 3") want = GetGradeFromString_GJ(3).GetString();
        EXPECT_EQ(got[t][r][1], want) << c.what << ": " << got[t][r][0];
      }
    }
  }
}

// The known conditions echo the composite dialog's own grids, not the classic wall's:
// the layer sheet opens with the layer count and the water depths, and the stability
// section holds the slip options and the reduction factors (the anchor row "---"
// without anchors).
TEST(CompositeBook, TheKnownConditionsEchoTheCompositeGrids) {
  suite_test::TempDir tmp("nailer_composite_echo");
  nalc::CFuHeTDQData w;
  w.m_TuCengData.m_nNum = 2;
  w.m_fDigDepth = 6, w.m_fWaterDepthIn = 7.5f, w.m_fWaterDepthOut = 2;
  w.m_nMaoGanNum = 0;
  CRTF book;
  ASSERT_EQ(book.Open(tmp.File("echo.rtf").c_str()), 1);
  ASSERT_EQ(CFuHeTDQDlg::WriteInputEcho(w, &book), 1);
  const std::string rtf = book.GetRtfText();
  book.Close();
  const std::vector<Rows> soil = TablesAfter(rtf, "2.4 土层信息");
  ASSERT_GE(soil.size(), 2u);
  ASSERT_EQ(soil[0].size(), 2u);
  EXPECT_EQ(soil[0][0], (std::vector<std::string>{"土层数", "2", "采用加固土", "否"}));
  EXPECT_EQ(soil[0][1], (std::vector<std::string>{"坑内水位深度(m)", "7.500", "坑外水位深度(m)", "2.000"}));
  EXPECT_EQ(soil[1].size(), 3u) << "a title row and one row per layer";
  // The nail count stands once, in its line above the nail table, whose rows are the nails.
  const std::vector<Rows> nails = TablesAfter(rtf, "2.5 土钉和锚杆信息");
  ASSERT_GE(nails.size(), 1u);
  EXPECT_EQ(nails[0].size(), size_t(1 + w.m_nNailerNum)) << "a title row and one row per nail";
  EXPECT_EQ(nails[0][1][0], "1");
  const std::vector<Rows> stab = TablesAfter(rtf, "2.6 稳定计算信息");
  ASSERT_GE(stab.size(), 2u);
  EXPECT_EQ(stab[0][0][0], "圆弧滑动计算目标");
  EXPECT_EQ(stab[0].size(), 8u);
  ASSERT_EQ(stab[1].size(), 5u) << "the factor group is printed open";
  EXPECT_EQ(stab[1][0][0], "组合作用折减系数");
  EXPECT_EQ(stab[1][2], (std::vector<std::string>{"├预应力锚杆", "---"}));
}

// The dialog shows the calculation sketch of the wall, not a bare outline: the layer table
// with each layer's kind and the nails' total length, also after an edit redraws it.
TEST_F(CompositeDialog, TheSketchIsTheWallsCalculationSketch) {
  nalc::CFuHeTDQData wall;
  auto texts = [](CBase_SGT& c, const std::string& start) {
    int n = 0;
    for (DxfText* t = c.FindText(); t; t = c.FindText(nullptr, t))
      if (S(t->m_strText).rfind(start, 0) == 0) ++n;
    return n;
  };
  Run(wall, [&](CFuHeTDQDlg& d) {
    ASSERT_NE(d.m_pCanvas, nullptr);
    EXPECT_EQ(texts(*d.m_pCanvas, "土层参数"), 1);
    EXPECT_EQ(texts(*d.m_pCanvas, "土钉总长度为:"), 1);
    d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBen_FHTD::kCurtain, 2, "是");
    ASSERT_EQ(wall.m_bJSWM, 1);
    EXPECT_EQ(texts(*d.m_pCanvas, "土层参数"), 1);
    EXPECT_EQ(texts(*d.m_pCanvas, "土钉总长度为:"), 1);
  });
}

// The row menus of the nail and anchor grids (row 1 is the first nail or anchor; the
// counts stand in their own sheets above): an insert repeats the row's nail or anchor, a nail's material moves with it,
// a paste inserts the copied one, one row always stays and fifty is the most; adding an
// anchor on a support form without anchors leaves none.
TEST_F(CompositeDialog, NailAndAnchorRowMenus) {
  nalc::CFuHeTDQData wall;
  wall.m_nNailerNum = 3;
  for (int i = 0; i < 3; ++i) wall.m_Nailer[i].m_fLength = 4.0f + i;
  wall.m_GangGuan[1].m_nFlag = 1;  // the second nail is a steel pipe
  wall.m_nMaoGanNum = 2;
  wall.m_MaoGan[0].m_fLength = 15, wall.m_MaoGan[1].m_fLength = 18;
  wall.m_nZhiHuXingShi = 2;  // nails and anchors
  Run(wall, [&](CFuHeTDQDlg& d) {
    CTabNailer_FHTD& nails = d.m_pageNailer.m_tabNailer;
    ASSERT_EQ(nails.DealMenuCmdIns(1), 1);
    ASSERT_EQ(wall.m_nNailerNum, 4);
    EXPECT_FLOAT_EQ(wall.m_Nailer[1].m_fLength, 4.0f) << "the new row repeats the first nail";
    EXPECT_FLOAT_EQ(wall.m_Nailer[2].m_fLength, 5.0f);
    EXPECT_EQ(wall.m_GangGuan[2].m_nFlag, 1) << "the pipe moved with its nail";
    EXPECT_EQ(wall.m_GangGuan[1].m_nFlag, 0);
    ASSERT_EQ(nails.DealMenuCmdCopy(4), 1);  // the last nail, 6 m
    EXPECT_EQ(nails.DealMenuCmdCopy(5), 0) << "no nail on that row";
    ASSERT_EQ(nails.DealMenuCmdPaste(1), 1);
    EXPECT_EQ(wall.m_nNailerNum, 5);
    EXPECT_FLOAT_EQ(wall.m_Nailer[0].m_fLength, 6.0f);
    ASSERT_EQ(nails.DealMenuCmdDel(1), 1);
    EXPECT_EQ(wall.m_nNailerNum, 4);
    EXPECT_FLOAT_EQ(wall.m_Nailer[0].m_fLength, 4.0f);
    EXPECT_EQ(nails.DealMenuCmdDel(5), 0) << "no nail on that row";
    wall.m_nNailerNum = 50;
    EXPECT_EQ(nails.DealMenuCmdAdd(), 0);
    EXPECT_EQ(nails.DealMenuCmdIns(1), 0);
    wall.m_nNailerNum = 1;
    EXPECT_EQ(nails.DealMenuCmdDel(1), 0);
    EXPECT_EQ(nails.DealMenuCmdAdd(), 1);
    EXPECT_EQ(wall.m_nNailerNum, 2);

    CTabMaoGan_FHTD& anchors = d.m_pageNailer.m_tabMaoGan;
    ASSERT_EQ(anchors.DealMenuCmdIns(1), 1);
    ASSERT_EQ(wall.m_nMaoGanNum, 3);
    EXPECT_FLOAT_EQ(wall.m_MaoGan[1].m_fLength, 15.0f);
    EXPECT_FLOAT_EQ(wall.m_MaoGan[2].m_fLength, 18.0f);
    ASSERT_EQ(anchors.DealMenuCmdDel(2), 1);
    EXPECT_EQ(wall.m_nMaoGanNum, 2);
    EXPECT_FLOAT_EQ(wall.m_MaoGan[1].m_fLength, 18.0f);
    EXPECT_EQ(anchors.DealMenuCmdAdd(), 1);
    EXPECT_EQ(wall.m_nMaoGanNum, 3);
    wall.m_nZhiHuXingShi = 1;  // a curtain without anchors
    EXPECT_EQ(anchors.DealMenuCmdAdd(), 1);
    EXPECT_EQ(wall.m_nMaoGanNum, 0);
    EXPECT_EQ(anchors.DealMenuCmdDel(1), 0);
  });
}

// The count and depth cells offer their usual values and the bond column notes when to
// take which value.
TEST_F(CompositeDialog, CellsOfferTheirUsualValues) {
  nalc::CFuHeTDQData wall;
  Run(wall, [&](CFuHeTDQDlg& d) {
    const struct {
      CNailerTable* grid;
      int hang, lie;
      size_t values;
    } cases[] = {{&d.m_pageNailer.m_tabNailerShu, 1, 2, 11}, {&d.m_pageNailer.m_tabMaoGanShu, 1, 2, 11}, {&d.m_pageTuCeng.m_tabTuCengShu, 1, 2, 10},
                 {&d.m_pageTuCeng.m_tabTuCengShu, 2, 2, 19}, {&d.m_pageTuCeng.m_tabTuCengShu, 2, 4, 19}, {&d.m_pageZhengTi.m_tabYuanHu, CTabYuanHu_FHTD::kSlice, 2, 11},
                 {&d.m_pageJiBen.m_tabJiBen, CTabJiBen_FHTD::kImportance, 2, 3}, {&d.m_pageJiBen.m_tabJiBen, CTabJiBen_FHTD::kDepth, 2, 18}};
    for (const auto& c : cases) {
      CETCell* cell = c.grid->GetCell(c.hang, c.lie);
      ASSERT_NE(cell, nullptr) << c.hang << "," << c.lie;
      EXPECT_EQ(cell->GetSelectList().size(), c.values) << c.hang << "," << c.lie;
    }
    EXPECT_NE(S(d.m_pageTuCeng.m_tabTuCeng.GetCell(1, 8)->GetTiShi()).find("位于地下水位以下的土钉取低值"), std::string::npos);
  });
}

// The composite wall's surcharge sheet: its own titles, values to three places, "---"
// where a load kind or form has no such size, and its own tips.
TEST(CompositeGrids, TheSurchargeSheetHasItsOwnTitlesAndTips) {
  nalc::CFuHeTDQData w;
  w.m_nLoadNum = 3;
  w.m_Load[0].m_nType = 0, w.m_Load[0].m_fValue = 12.5f;
  w.m_Load[1].m_nType = 1, w.m_Load[1].m_nForm = 1;
  w.m_Load[2].m_nType = 1, w.m_Load[2].m_nForm = 0;
  CTabHeZai_FHTD g;
  g.m_pData = &w;
  g.ReSetCellData();
  const char* titles[] = {"序号", "荷载类型", "超载值\n(kPa)", "作用深度\n(m)", "作用宽度\n(m)", "到边坑距离\n(m)", "形式", "长度(m)"};
  for (int c = 1; c <= 8; ++c) EXPECT_EQ(S(g.GetTitle(c)), titles[c - 1]) << c;
  EXPECT_EQ(S(g.Text(1, 3)), "12.500");
  for (int c = 4; c <= 8; ++c) EXPECT_EQ(S(g.Text(1, c)), "---") << c;
  EXPECT_EQ(S(g.Text(2, 8)), "---") << "a strip has no length";
  EXPECT_EQ(S(g.GetCell(2, 7)->GetTiShi()), "考虑基坑附近建筑的影响，分别模拟条形基础和矩形基础。");
  EXPECT_EQ(S(g.GetCell(3, 8)->GetTiShi()), "为矩形基础的平行于基坑边得方向上的长度。");
  EXPECT_EQ(g.m_nTitleHeight, 30);
}

// The work-condition sheet shows the list's four headings over no rows, and its strip no cells.
TEST(CompositeGrids, TheWorkConditionListShowsItsHeadingsOnly) {
  nalc::CFuHeTDQData w;
  CTabGongKuang_FHTD list;
  list.m_pData = &w;
  list.ReSetCellData();
  const char* titles[] = {"工况\n号", "工况\n类型", "深度\n(m)", "支锚\n道号"};
  ASSERT_EQ(list.GetLieNum(), 4);
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(S(list.GetTitle(c)), titles[c - 1]) << c;
  EXPECT_EQ(list.m_LieWidth, (std::vector<int>{30, 65, 80, 75}));
  EXPECT_EQ(list.m_nTitleHeight, 30);
  EXPECT_EQ(list.GetHangNum(), 0);
  CTabGongKuangXinXi_FHTD strip;
  strip.m_pData = &w;
  strip.ReSetCellData();
  EXPECT_EQ(strip.m_LieWidth, (std::vector<int>{80, 170}));
  EXPECT_EQ(strip.GetHangNum(), 0);
  EXPECT_EQ(strip.GetCellCount(), 0);
}

// The basic sheet's switches are two-state cells: a click turns them, the first text
// showing off.
TEST(CompositeGrids, TheBasicSheetsSwitchesAreTwoStateCells) {
  nalc::CFuHeTDQData w;
  w.m_bJSWM = 0, w.m_bWXZ = 0, w.m_bDetailCZL = 0;
  CTabJiBen_FHTD g;
  g.m_pData = &w;
  g.ReSetCellData();
  const int piles = CTabJiBen_FHTD::kCurtain + 1;
  const struct {
    int hang;
    const char* label;
    const char* off;
  } cases[] = {{CTabJiBen_FHTD::kBook, "计算书类型", "简明"},
               {CTabJiBen_FHTD::kCurtain, "设置截水帷幕", "否"},
               {piles, "设置微型桩", "否"}};
  for (const auto& c : cases) {
    ASSERT_EQ(S(g.Text(c.hang, 1)), c.label);
    ASSERT_NE(g.GetCell(c.hang, 2), nullptr);
    EXPECT_EQ(g.GetCell(c.hang, 2)->GetType(), ETCELL_TYPE_CHECK) << c.label;
    EXPECT_EQ(S(g.Text(c.hang, 2)), c.off) << c.label;
  }
  g.SetCheck(CTabJiBen_FHTD::kBook, 2, 1);
  EXPECT_EQ(w.m_bDetailCZL, 1);
}

// The switches of the soil and stability sheets are two-state cells, the first text
// showing 0 (the factor group, open, shows "-"); the factor group closes on a click.
TEST(CompositeGrids, SoilAndStabilitySwitchesAreTwoStateCells) {
  nalc::CFuHeTDQData w;
  w.m_bJiaGu = 0, w.m_nZongYingLi = 0, w.m_bJiaJin = 0, w.m_nTType = 0, w.m_nNailerNum = 2;
  CTabTuCengShu_FHTD counts;
  CTabYuanHu_FHTD circle;
  CTabZheJianXiShu_FHTD factors;
  const struct {
    CNailerTable* grid;
    int hang, lie;
    const char* shown;
  } cases[] = {{&counts, 1, 4, "否"},
               {&circle, CTabYuanHu_FHTD::kStress, 2, "有效应力法"},
               {&circle, CTabYuanHu_FHTD::kReinforced, 2, "是"},
               {&circle, CTabYuanHu_FHTD::kDirection, 2, "当下滑力对待"},
               {&factors, 1, 2, "-"}};
  for (const auto& c : cases) {
    c.grid->m_pData = &w;
    c.grid->ReSetCellData();
    ASSERT_NE(c.grid->GetCell(c.hang, c.lie), nullptr) << c.shown;
    EXPECT_EQ(c.grid->GetCell(c.hang, c.lie)->GetType(), ETCELL_TYPE_CHECK) << c.shown;
    EXPECT_EQ(S(c.grid->Text(c.hang, c.lie)), c.shown);
  }
  factors.SetCheck(1, 2, 0);
  EXPECT_EQ(factors.m_bZhanKai, 0);
  factors.ReSetCellData();
  EXPECT_EQ(factors.GetHangNum(), 1) << "the group closed";
  EXPECT_EQ(S(factors.Text(1, 2)), "+");
}

// The layer and reinforced-soil sheets keep their columns under a 30 px title row.
TEST(CompositeGrids, SoilSheetsKeepTheirColumnsAndTitleRows) {
  nalc::CFuHeTDQData w;
  w.m_bJiaGu = 1;
  CTabTuCeng_FHTD layers;
  layers.m_pData = &w;
  CTabJiaGuTu_FHTD block;
  block.m_pData = &w;
  const struct {
    CNailerTable* grid;
    std::vector<int> widths;
  } cases[] = {{&layers, {50, 60, 60, 60, 60, 60, 60, 66, 90}}, {&block, {80, 80, 80, 80, 80, 80, 80}}};
  for (const auto& c : cases) {
    c.grid->ReSetCellData();
    EXPECT_EQ(c.grid->m_LieWidth, c.widths);
    EXPECT_EQ(c.grid->m_nTitleHeight, 30);
  }
}

// The nail and anchor sheets keep their columns under a 30 px title row, the anchors'
// also when their strength is entered by bars (nine columns).
TEST(CompositeGrids, NailAndAnchorSheetsKeepTheirColumnsAndTitleRows) {
  nalc::CFuHeTDQData w;
  w.m_nNailerNum = 2, w.m_nMaoGanNum = 1;
  // The two count sheets: one row without titles, the anchors' with the strength way.
  for (int way : {CTabDaoShu_FHTD::kNails, CTabDaoShu_FHTD::kAnchors}) {
    CTabDaoShu_FHTD count;
    count.m_nMoShi = way;
    count.m_pData = &w;
    count.ReSetCellData();
    const std::vector<int> widths = way == CTabDaoShu_FHTD::kNails ? std::vector<int>{80, 60} : std::vector<int>{80, 60, 120, 100};
    EXPECT_EQ(count.m_LieWidth, widths) << way;
    EXPECT_EQ(count.GetHangNum(), 1) << way;
  }
  CTabNailer_FHTD nails;
  nails.m_pData = &w;
  nails.ReSetCellData();
  EXPECT_EQ(nails.m_LieWidth, (std::vector<int>{40, 50, 60, 60, 60, 60, 50, 60, 60, 50, 50}));
  EXPECT_EQ(nails.m_nTitleHeight, 30);
  CTabMaoGan_FHTD anchors;
  anchors.m_pData = &w;
  for (int byBars : {0, 1}) {
    w.m_bMaoGanPeiJin = byBars;
    anchors.ReSetCellData();
    std::vector<int> widths = {50, 50, 60, 60, 50, 50, 50, 60, 70, 70};
    if (byBars) widths.pop_back();
    EXPECT_EQ(anchors.m_LieWidth, widths) << byBars;
    EXPECT_EQ(anchors.m_nTitleHeight, 30) << byBars;
  }
}

// After an edit the basic sheet leaves its notices to the grid library (the sketch, then
// the tables); the slope-line sheet sends its own (the tables, then the sketch) and the
// library's follow.
TEST(CompositeGrids, AnEditTellsThePageInTheSheetsOrder) {
  struct Page : CWnd {
    std::vector<UINT> got;
    LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override {
      if (message == nailer_tables::kTableUpdate || message == nailer_tables::kSketchUpdate) {
        got.push_back(message);
        return 0;
      }
      return CWnd::WindowProc(message, wp, lp);
    }
  };
  constexpr UINT T = nailer_tables::kTableUpdate, K = nailer_tables::kSketchUpdate;
  nalc::CFuHeTDQData w;
  w.m_nPoXianNum = 2;
  CTabJiBen_FHTD basic;
  CTabFangPo_FHTD lines;
  const struct {
    CNailerTable* grid;
    int hang, lie;
    const char* typed;
    std::vector<UINT> told;
  } cases[] = {
      {&basic, CTabJiBen_FHTD::kDepth, 2, "8", {K, T}},
      {&basic, CTabJiBen_FHTD::kCurtain, 2, "是", {K, T}},
      {&lines, 1, 4, "60", {T, K, K, T}},
  };
  for (const auto& c : cases) {
    Page page;
    ASSERT_TRUE(page.Create(nullptr, "页", WS_VISIBLE, CRect(0, 0, 700, 300), nullptr, 0));
    c.grid->m_pData = &w;
    ASSERT_TRUE(c.grid->Create(CRect(0, 0, 690, 290), &page, 1231));
    c.grid->UpdateTable();
    page.got.clear();
    c.grid->DealChangeData(c.hang, c.lie, c.typed);
    EXPECT_EQ(page.got, c.told) << c.typed;
    c.grid->DestroyWindow();
  }
}

// A row command of the layer, nail or anchor sheet tells the page that its rows changed,
// marked as a row command, whether it was done or refused.
TEST(CompositeGrids, RowCommandsTellThePageTheyChangedRows) {
  struct Page : CWnd {
    std::vector<std::pair<UINT, WPARAM>> got;
    LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override {
      if (message >= 0x1600 && message < 0x1700) {
        got.push_back({message, wp});
        return 0;
      }
      return CWnd::WindowProc(message, wp, lp);
    }
  };
  nalc::CFuHeTDQData w;
  w.m_TuCengData.m_nNum = 2, w.m_nNailerNum = 2, w.m_nMaoGanNum = 2, w.m_nZhiHuXingShi = 2;
  CTabTuCeng_FHTD layers;
  CTabNailer_FHTD nails;
  CTabMaoGan_FHTD anchors;
  const struct {
    CNailerTable* grid;
    std::function<int()> command;
    int done;
  } cases[] = {
      {&layers, [&] { return layers.DealMenuCmdAdd(); }, 1},
      {&layers, [&] { return layers.DealMenuCmdPaste(9); }, 0},
      {&nails, [&] { return nails.DealMenuCmdIns(1); }, 1},
      {&nails, [&] { return nails.DealMenuCmdDel(1); }, 1},
      {&anchors, [&] { return anchors.DealMenuCmdAdd(); }, 1},
      {&anchors, [&] { return anchors.DealMenuCmdPaste(40); }, 0},
  };
  for (const auto& c : cases) {
    Page page;
    ASSERT_TRUE(page.Create(nullptr, "页", WS_VISIBLE, CRect(0, 0, 700, 300), nullptr, 0));
    c.grid->m_pData = &w;
    ASSERT_TRUE(c.grid->Create(CRect(0, 0, 690, 290), &page, 1104));
    c.grid->UpdateTable();
    page.got.clear();
    EXPECT_EQ(c.command(), c.done);
    ASSERT_GE(page.got.size(), 2u);
    const std::pair<UINT, WPARAM> first{nailer_tables::kTableUpdate, 444}, then{nailer_tables::kSketchUpdate, 444};
    EXPECT_EQ(page.got[0], first);
    EXPECT_EQ(page.got[1], then);
    c.grid->DestroyWindow();
  }
}

// An anchor count (on the count sheet) or vertical spacing edited tells the page to
// rebuild its sheets, the message marked with 4362; another anchor value only redraws
// the sketch, and a nail count rebuilds them unmarked.
TEST(CompositeGrids, AnchorCountAndSpacingEditsRebuildThePage) {
  struct Page : CWnd {
    std::vector<std::pair<UINT, LPARAM>> got;
    LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override {
      if (message >= 0x1600 && message < 0x1700) {
        got.push_back({message, lp});
        return 0;
      }
      return CWnd::WindowProc(message, wp, lp);
    }
  };
  enum Sheet { kAnchorRows, kAnchorCount, kNailCount };
  const struct {
    Sheet sheet;
    int hang, lie;
    const char* typed;
    LPARAM marked;  // the table update's mark; -1: none sent
  } cases[] = {{kAnchorCount, 1, CTabDaoShu_FHTD::kCount, "3", 4362},
               {kAnchorRows, 1, CTabMaoGan_FHTD::kSpaceV, "1.5", 4362},
               {kAnchorRows, 1, CTabMaoGan_FHTD::kAngle, "20", -1},
               {kNailCount, 1, CTabDaoShu_FHTD::kCount, "4", 0}};
  for (const auto& c : cases) {
    nalc::CFuHeTDQData w;
    w.m_nMaoGanNum = 2, w.m_nZhiHuXingShi = 2;
    Page page;
    ASSERT_TRUE(page.Create(nullptr, "页", WS_VISIBLE, CRect(0, 0, 700, 300), nullptr, 0));
    CTabMaoGan_FHTD anchors;
    CTabDaoShu_FHTD count;
    count.m_nMoShi = c.sheet == kNailCount ? CTabDaoShu_FHTD::kNails : CTabDaoShu_FHTD::kAnchors;
    CNailerTable& g = c.sheet == kAnchorRows ? static_cast<CNailerTable&>(anchors) : count;
    g.m_pData = &w;
    ASSERT_TRUE(g.Create(CRect(0, 0, 690, 290), &page, 1239));
    g.UpdateTable();
    page.got.clear();
    g.DealChangeData(c.hang, c.lie, c.typed);
    bool found = false;
    for (const auto& [message, lp] : page.got) found = found || (message == nailer_tables::kTableUpdate && lp == c.marked);
    if (c.marked < 0) {
      EXPECT_EQ(std::count_if(page.got.begin(), page.got.end(), [](auto& m) { return m.first == nailer_tables::kTableUpdate; }), 0);
    } else {
      EXPECT_TRUE(found) << c.sheet << ": " << c.lie;
    }
    // Every anchor edit tells the page too, for an anchor calculator it may offer.
    const bool noted = std::any_of(page.got.begin(), page.got.end(), [](auto& m) { return m.first == nailer_tables::kTableNote; });
    EXPECT_EQ(noted, c.sheet == kAnchorRows) << c.sheet << ": " << c.lie;
  }
}

// The slope-line and surcharge sheets keep their columns and title row, on the page and
// in the book's copy of them.
TEST(CompositeGrids, SheetsKeepTheirColumnsAndTitleRows) {
  nalc::CFuHeTDQData w;
  w.m_nPoXianNum = 2, w.m_nLoadNum = 1;
  CTabFangPo_FHTD slopes;
  slopes.m_pData = &w;
  CTabHeZai_FHTD loads;
  loads.m_pData = &w;
  const struct {
    CNailerTable* grid;
    std::vector<int> widths;
  } cases[] = {{&slopes, {60, 60, 60, 60}}, {&loads, {50, 90, 90, 90, 90, 90, 60, 120}}};
  for (const auto& c : cases) {
    for (int twice = 0; twice < 2; ++twice) {
      c.grid->ReSetCellData();
      EXPECT_EQ(c.grid->m_LieWidth, c.widths);
      EXPECT_EQ(c.grid->m_nTitleHeight, 30);
    }
  }
}

// The composite slope lines: the lowest line's width is set by its angle, the last line's
// height is what the wall leaves it, and an angle sets the width under the height.
TEST(CompositeGrids, SlopeLinesTakeTheLowestWidthFromItsAngle) {
  nalc::CFuHeTDQData w;
  w.m_fDigDepth = 8;
  w.m_nPoXianNum = 2;
  w.m_PoXian[0].m_fDy = 3, w.m_PoXian[0].m_fDx = 0;
  w.UpdatePoXianData();
  CTabFangPo_FHTD g;
  g.m_pData = &w;
  g.ReSetCellData();
  EXPECT_FALSE(g.CanEdit(1, 2));
  EXPECT_TRUE(g.CanEdit(2, 2));
  EXPECT_TRUE(g.CanEdit(1, 3));
  EXPECT_FALSE(g.CanEdit(2, 3));
  g.DealChangeData(1, 4, "45");
  EXPECT_NEAR(w.m_PoXian[0].m_fDx, 3.0f, 1e-4f);
  g.ReSetCellData();
  g.DealChangeData(1, 4, "90");
  EXPECT_NEAR(w.m_PoXian[0].m_fDx, 0.0f, 1e-6f);
  EXPECT_NEAR(w.m_PoXian[1].m_fDy, 5.0f, 1e-4f);
}
