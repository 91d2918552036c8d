// The classic soil-nail wall dialog run modally through the layer's hook: its
// pages and grids, typed cells and counts, the "---" cells, the bond table and
// the anchor calculator, reading and saving the wall, the calculate command
// and the exchange files. A screenshot goes beside the test program.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QPushButton>
#include <algorithm>
#include <QImage>
#include <QLabel>
#include <QHeaderView>
#include <QTreeWidget>
#include <QLineEdit>
#include <set>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <tuple>

#include "dialogs/ClassicWallDlg.h"
#include "dialogs/FuHeWallDlg.h"
#include "dialogs/WeiYiDlg.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/paths.h"
#include "slopemodel/SlipcalDengHou.h"
#include "nalc/fuhe.h"
#include "nalc/gui/pictures.h"
#include "nalc/limits.h"
#include "nalc/options.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;

std::string S(const CString& s) { return s.GetString(); }

// What the engineer does through the menu "辅助功能": a click on the bar, a click on the entry.
void Choose(CDialog& d, UINT id) { suite_test::ChooseMenuEntry(d, id); }

// A wizard that answers without windows and says which run asked.
struct StubWizard : nalc::NailerWizard {
  bool go = true;
  std::vector<std::string> asked;
  bool Design(nalc::CTDQData& w) override {
    asked.push_back("design");
    w.m_bDetailSheJi = 0;
    return go;
  }
  bool Check(nalc::CTDQData& w) override {
    asked.push_back("check");
    w.m_bDetailYanSuan = 0;
    return go;
  }
};

class ClassicDialog : public ::testing::Test {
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
  // Runs the dialog on the wall; act does what the engineer does and ends it (or not).
  int Run(nalc::CTDQData& wall, const std::function<void(CTDQDlg&)>& act) {
    SetModalHook([&](CDialog& d) {
      if (auto* f = dynamic_cast<CFileDialog*>(&d)) {
        fileDialogs.push_back(f->IsOpenDialog() ? "open" : "save");
        asked.push_back({S(f->GetFilter()), S(f->GetPathName()), S(f->GetDefExt()), f->m_ofn.Flags,
                         S(f->m_ofn.lpstrInitialDir)});
        if (fileAnswer.empty()) return static_cast<int>(IDCANCEL);
        f->SetPathName(fileAnswer.c_str());
        return static_cast<int>(IDOK);
      }
      auto* dlg = dynamic_cast<CTDQDlg*>(&d);
      if (!dlg) return otherDialog ? otherDialog(d) : static_cast<int>(IDCANCEL);
      dlg->m_pWizard = &wizard;
      act(*dlg);
      stillOpen = !dlg->IsEnded();
      if (stillOpen) dlg->ClickButton(IDCANCEL);
      return dlg->GetModalResult();
    });
    const int r = RunClassicWallDialog(wall, "&TDQ_0001", nullptr);
    SetModalHook(nullptr);
    return r;
  }
  TempDir work{"nailer_dialog"};
  struct Asked {
    std::string filter, preset, defExt;
    DWORD flags;
    std::string initialDir;
  };
  std::vector<std::string> boxes, fileDialogs;
  std::vector<Asked> asked;
  std::string fileAnswer;
  std::function<int(CDialog&)> otherDialog;
  StubWizard wizard;
  bool stillOpen = false;
  MessageBoxHandler oldBoxes;
};

TEST_F(ClassicDialog, OpensOnTheBasicPageAndTheTabsShowTheirGrids) {
  nalc::CTDQData wall;
  Run(wall, [&](CTDQDlg& d) {
    EXPECT_EQ(S(d.GetWindowText()), "Nailer(行业标准和专有方法)");
    ASSERT_EQ(d.m_tab.GetItemCount(), 6);
    const char* names[] = {"基本", "土层", "土钉锚杆", "内部稳定", "外部稳定", "其它"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(S(d.m_tab.GetItemText(i)), names[i]);
    // The page list holds the pages in the order they were made, each with its tab's title.
    ASSERT_EQ(d.m_nPages, 6);
    const CTDQPage* made[] = {&d.m_pageJiBen, &d.m_pageTuCeng, &d.m_pageNailer, &d.m_pageNeiBu, &d.m_pageWaiBu, &d.m_pageQiTa};
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(d.m_pPages[size_t(i)], made[i]) << i;
      EXPECT_STREQ(d.m_szTitles[i], names[i]);
      EXPECT_EQ(d.m_pPages[size_t(i)]->m_pData, &wall) << i;
    }
    EXPECT_EQ(d.m_pPages[6], nullptr);
    EXPECT_EQ(d.m_pData, &wall);
    EXPECT_EQ(S(d.m_pageJiBen.m_tabJiBen.Text(CTabJiBenCanShu::kTarget, 2)), "设计");
    EXPECT_FALSE(d.m_pageJiBen.m_tabJiBen.m_hWnd->isHidden());
    EXPECT_TRUE(d.m_pageTuCeng.m_tabTuCeng.m_hWnd->isHidden());
    // Each grid stands on its page's placeholder and carries its number.
    const std::pair<CNailerTable*, int> placed[] = {
        {&d.m_pageJiBen.m_tabJiBen, 1018},     {&d.m_pageJiBen.m_tabPoXian, 1104},  {&d.m_pageJiBen.m_tabChaoZai, 1105},    {&d.m_pageTuCeng.m_tabTuCengGeShu, 1103},
        {&d.m_pageTuCeng.m_tabTuCeng, 1104},    {&d.m_pageTuCeng.m_tabJiaGu, 1105},   {&d.m_pageNailer.m_tabNailerShu, 1103},  {&d.m_pageNailer.m_tabNailer, 1104},
        {&d.m_pageNailer.m_tabMaoGanShu, 1019}, {&d.m_pageNailer.m_tabMaoGan, 1105},  {&d.m_pageNeiBu.m_tabQiTaCanShu, 1104}, {&d.m_pageNeiBu.m_tabYuanHu, 1019},
        {&d.m_pageWaiBu.m_tabWaiBu, 1018},     {&d.m_pageQiTa.m_tabAnQuan, 1018},  {&d.m_pageQiTa.m_tabMianCeng, 1105}};
    for (const auto& [grid, id] : placed) EXPECT_EQ(grid->GetDlgCtrlID(), id);
    const int before = d.m_nSketches;
    d.m_tab.UserSelect(1);
    EXPECT_TRUE(d.m_pageJiBen.m_tabJiBen.m_hWnd->isHidden());
    EXPECT_FALSE(d.m_pageTuCeng.m_tabTuCeng.m_hWnd->isHidden());
    EXPECT_GT(d.m_nSketches, before) << "a tab change redraws the sketch";
    // The bond reference follows the code: CECS has a table, the later methods none.
    CWnd* bond = d.m_pageTuCeng.GetDlgItem(1211);
    ASSERT_NE(bond, nullptr) << "the soil page's button 1211";
    // The bond column's tip sends the engineer to the button below the layers.
    QWidget* layers = d.m_pageTuCeng.m_tabTuCeng.m_hWnd;
    const int layersBottom = layers->mapTo(d.m_hWnd, QPoint(0, layers->height())).y();
    EXPECT_GE(bond->m_hWnd->mapTo(d.m_hWnd, QPoint(0, 0)).y(), layersBottom);
    EXPECT_FALSE(bond->m_hWnd->isHidden());
    EXPECT_EQ(S(bond->GetWindowText()), "表5.1.5(CECS 96:97)");
    d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kMethod, 2, nalc::G_strJiSuanFangFa[5]);
    EXPECT_EQ(wall.m_nMethod, 5);
    EXPECT_TRUE(bond->m_hWnd->isHidden());
    d.m_tab.UserSelect(0);
    QWidget* w = d.m_hWnd;
    w->resize(w->sizeHint().expandedTo(w->size()));
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().toImage().save(QString::fromUtf8((paths::ExeFolder() + "nailer_classic_dialog.png").GetString())));
  });
  EXPECT_TRUE(boxes.empty());
}

// Each page shows its grids and its own controls from the top down in the page's
// order: the slope lines under the basic values, the search's parameters over the
// slip circles, the bond reference and the reinforcement box between the layers and
// the reinforced block, the pipes' button under the anchors.
TEST_F(ClassicDialog, EachPageStandsItsGridsAndControlsInItsOrderDownThePage) {
  nalc::CTDQData wall;
  Run(wall, [&](CTDQDlg& d) {
    auto inDialog = [&](CWnd* w) { return QRect(w->m_hWnd->mapTo(d.m_hWnd, QPoint(0, 0)), w->m_hWnd->size()); };
    struct Column {
      int page;
      std::vector<CWnd*> downwards;
    } const columns[] = {
        {0, {&d.m_pageJiBen.m_tabJiBen, &d.m_pageJiBen.m_tabPoXian, &d.m_pageJiBen.m_tabChaoZai}},
        {1, {&d.m_pageTuCeng.m_tabTuCengGeShu, &d.m_pageTuCeng.m_tabTuCeng, d.m_pageTuCeng.GetDlgItem(CTDQPageTuCeng::IDC_BOND),
             d.m_pageTuCeng.GetDlgItem(CTDQPageTuCeng::IDC_JIAGU), &d.m_pageTuCeng.m_tabJiaGu}},
        {2, {&d.m_pageNailer.m_tabNailerShu, &d.m_pageNailer.m_tabNailer, &d.m_pageNailer.m_tabMaoGanShu, &d.m_pageNailer.m_tabMaoGan,
             d.m_pageNailer.GetDlgItem(CTDQPageNailer::IDC_PIPES)}},
        {3, {&d.m_pageNeiBu.m_tabQiTaCanShu, &d.m_pageNeiBu.m_tabYuanHu}},
        {5, {&d.m_pageQiTa.m_tabAnQuan, &d.m_pageQiTa.m_tabMianCeng}}};
    const QRect area = inDialog(&d.m_pageJiBen);
    for (const Column& c : columns) {
      d.m_tab.UserSelect(c.page);
      for (size_t i = 0; i < c.downwards.size(); ++i) {
        ASSERT_NE(c.downwards[i], nullptr) << "page " << c.page << ", item " << i;
        const QRect r = inDialog(c.downwards[i]);
        EXPECT_TRUE(area.contains(r)) << "page " << c.page << ", item " << i << " inside the page";
        if (i > 0) {
          EXPECT_GT(r.top(), inDialog(c.downwards[i - 1]).bottom()) << "page " << c.page << ", item " << i;
        }
      }
    }
  });
}

// An edit on the basic page may change what any page shows, so its table update has
// the dialog rebuild every page; on any other page the update rebuilds that page alone.
TEST_F(ClassicDialog, ABasicEditRebuildsEveryPageAndAnyOtherOnlyItsOwn) {
  nalc::CTDQData wall;
  Run(wall, [&](CTDQDlg& d) {
    // Cells show the wall's values as they stand; what a rebuild changes is a grid's rows.
    struct Probe {
      int page;
      CNailerTable* grid;
      std::function<void()> poke;
    };
    const Probe probes[] = {{0, &d.m_pageJiBen.m_tabPoXian, [&] { ++wall.m_nPoXianNum; }},
                            {1, &d.m_pageTuCeng.m_tabTuCeng, [&] { ++wall.m_TuCengData.m_nNum; }},
                            {2, &d.m_pageNailer.m_tabNailer, [&] { ++wall.m_nNailerNum; }}};
    for (const Probe& p : probes) {
      SCOPED_TRACE(p.page);
      for (const Probe& q : probes) q.poke();
      std::vector<int> rows;
      for (const Probe& q : probes) rows.push_back(q.grid->GetHangNum());
      d.m_pPages[size_t(p.page)]->SendMessage(nailer_tables::kTableUpdate, 0, 0);
      for (size_t i = 0; i < std::size(probes); ++i) {
        const bool rebuilt = p.page == 0 || probes[i].page == p.page;
        EXPECT_EQ(probes[i].grid->GetHangNum() != rows[i], rebuilt) << "grid of page " << probes[i].page;
      }
      // Bring every grid back to the wall before the next page's update.
      d.m_pPages[0]->SendMessage(nailer_tables::kTableUpdate, 0, 0);
    }
    // The soil page's update keeps the bond reference with the code.
    d.m_tab.UserSelect(1);
    wall.m_nMethod = 5;
    d.m_pPages[1]->SendMessage(nailer_tables::kTableUpdate, 0, 0);
    EXPECT_TRUE(d.m_pageTuCeng.GetDlgItem(CTDQPageTuCeng::IDC_BOND)->m_hWnd->isHidden());
  });
}

// The external-stability page shows, above its grid, the block as a gravity wall with
// every quantity the grid asks for; the picture belongs to that page alone.
// Choosing another tab gives its page the focus: a value still being typed on the
// page left is taken, and the keys go to the page shown.
TEST_F(ClassicDialog, ChoosingATabTakesTheValueStillBeingTyped) {
  nalc::CTDQData wall;
  Run(wall, [&](CTDQDlg& d) {
    suite_test::ShowForInput(d.m_hWnd);
    d.m_pageJiBen.m_tabJiBen.MoveEdit(CTabJiBenCanShu::kDepth, 2);
    auto* edit = qobject_cast<QLineEdit*>(d.m_pageJiBen.m_tabJiBen.GetEditWidget());
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    edit->setText("12");
    d.m_tab.UserSelect(1);
    QApplication::processEvents();
    EXPECT_FALSE(d.m_pageJiBen.m_tabJiBen.IsEditing());
    EXPECT_FLOAT_EQ(wall.m_fDigDepth, 12.0f);
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(d.m_pPages[1]->m_hWnd == focus || d.m_pPages[1]->m_hWnd->isAncestorOf(focus));
  });
}

TEST_F(ClassicDialog, TheExternalStabilityPageShowsItsPicture) {
  CBase_SGT picture;
  nalc::DrawExternalStabilityPicture(picture);
  std::set<std::string> texts;
  for (const DxfEntity* e = picture.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) texts.insert(S(static_cast<const DxfText*>(e)->m_strText));
  for (const char* symbol : {"L", "Lq", "α", "β", "δ", "q", "Ea"}) EXPECT_EQ(texts.count(symbol), 1u) << symbol;
  nalc::CTDQData wall;
  Run(wall, [&](CTDQDlg& d) {
    EXPECT_EQ(d.GetDlgItem(CTDQPageWaiBu::IDC_PICTURE), nullptr) << "the picture is the page's";
    CWnd* frame = d.m_pageWaiBu.GetDlgItem(CTDQPageWaiBu::IDC_PICTURE);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(d.m_pageWaiBu.m_btnPicture.m_hWnd, frame->m_hWnd) << "the page binds its picture";
    auto* label = frame->m_hWnd->findChild<QLabel*>("waibu-picture");
    ASSERT_NE(label, nullptr);
    const QImage shown = label->pixmap().toImage();
    int drawn = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) drawn += shown.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(drawn, 200) << "lines on white";
    for (int page = 0; page < CTDQDlg::kPages; ++page) {
      d.m_tab.UserSelect(page);
      EXPECT_EQ(frame->m_hWnd->isVisibleTo(d.m_hWnd), page == 4) << "page " << page;
    }
    auto inDialog = [&](QWidget* w) { return QRect(w->mapTo(d.m_hWnd, QPoint(0, 0)), w->size()); };
    const QRect grid = inDialog(d.m_pageWaiBu.m_tabWaiBu.m_hWnd), pic = inDialog(frame->m_hWnd);
    EXPECT_FALSE(grid.intersects(pic)) << "the grid stands below the picture";
    EXPECT_FALSE(frame->IsWindowEnabled());
  });
}

// The last page holds the factors above the face; the nail page's only button of its own
// opens the pipes, and the nails are added or taken away through the count.
TEST_F(ClassicDialog, TheLastPageHoldsTheFactorsAboveTheFace) {
  nalc::CTDQData wall;
  Run(wall, [&](CTDQDlg& d) {
    EXPECT_EQ(d.PageTable(5, 0), &d.m_pageQiTa.m_tabAnQuan);
    EXPECT_EQ(d.PageTable(5, 1), &d.m_pageQiTa.m_tabMianCeng);
    EXPECT_EQ(d.PageTable(5, 2), nullptr);
    d.m_tab.UserSelect(5);
    auto inDialog = [&](QWidget* w) { return QRect(w->mapTo(d.m_hWnd, QPoint(0, 0)), w->size()); };
    const QRect factors = inDialog(d.m_pageQiTa.m_tabAnQuan.m_hWnd), face = inDialog(d.m_pageQiTa.m_tabMianCeng.m_hWnd);
    EXPECT_FALSE(d.m_pageQiTa.m_tabAnQuan.m_hWnd->isHidden());
    EXPECT_FALSE(d.m_pageQiTa.m_tabMianCeng.m_hWnd->isHidden());
    EXPECT_LT(factors.bottom(), face.top()) << "the factors stand above the face";
    EXPECT_EQ(factors.left(), face.left());
    d.m_tab.UserSelect(2);
    CWnd* pipes = d.m_pageNailer.GetDlgItem(CTDQPageNailer::IDC_PIPES);
    ASSERT_NE(pipes, nullptr);
    EXPECT_TRUE(pipes->m_hWnd->isVisibleTo(d.m_hWnd));
    EXPECT_EQ(S(pipes->GetWindowText()), "花管");
    for (CWnd* c : d.GetChildren()) {
      if (!c->m_hWnd || !qobject_cast<QPushButton*>(c->m_hWnd)) continue;
      EXPECT_TRUE(S(c->GetWindowText()).find("土钉") == std::string::npos) << S(c->GetWindowText());
    }
  });
}

// The dialog shows the wall's calculation sketch, and what it adds follows the page: a
// check's given circle on the internal-stability page, the nailed block on the external one.
TEST_F(ClassicDialog, TheSketchFollowsThePage) {
  nalc::CTDQData wall;
  wall.m_bSheJi = 0;
  wall.m_nJsType = 2;
  auto yellow = [](CBase_SGT& c) {
    int n = 0;
    for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) n += e->m_nColor == 2;
    return n;
  };
  Run(wall, [&](CTDQDlg& d) {
    ASSERT_NE(d.m_pDxf, nullptr);
    EXPECT_NE(d.m_pDxf->FindText("土层参数"), nullptr);
    EXPECT_EQ(yellow(*d.m_pDxf), 0);
    d.m_tab.UserSelect(3);
    EXPECT_EQ(wall.m_nJianTu, 3);
    const int circle = yellow(*d.m_pDxf);
    EXPECT_GT(circle, 0) << "the given circle";
    d.m_tab.UserSelect(4);
    EXPECT_EQ(yellow(*d.m_pDxf), 2) << "the block's base and back";
    d.m_tab.UserSelect(5);
    EXPECT_EQ(yellow(*d.m_pDxf), 0);
  });
}

// Only three methods are offered, but a wall from an older file keeps the method it
// holds and shows it; an index beyond the list is taken as its nearest entry.
TEST_F(ClassicDialog, AMethodNoLongerOfferedIsShownAndKept) {
  struct Case {
    int stored, kept;
  } const cases[] = {{0, 0}, {3, 3}, {9, 6}, {-2, 0}};
  for (const Case& c : cases) {
    nalc::CTDQData wall;
    wall.m_nMethod = c.stored;
    Run(wall, [&](CTDQDlg& d) {
      EXPECT_EQ(S(d.m_pageJiBen.m_tabJiBen.Text(CTabJiBenCanShu::kMethod, 2)), S(nalc::G_strJiSuanFangFa[c.kept])) << c.stored;
      d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kDepth, 2, "7");
      EXPECT_EQ(wall.m_nMethod, c.kept) << c.stored << ": another row's edit keeps the method";
      EXPECT_EQ(S(d.m_pageJiBen.m_tabJiBen.Text(CTabJiBenCanShu::kMethod, 2)), S(nalc::G_strJiSuanFangFa[c.kept])) << c.stored;
      d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kMethod, 2, nalc::G_strJiSuanFangFa[6]);
      EXPECT_EQ(wall.m_nMethod, 6) << c.stored;
    });
  }
}

// A wall opened and left without an edit saves to the same bytes.
TEST_F(ClassicDialog, LeavingWithoutAnEditKeepsTheFile) {
  const std::string shipped = std::filesystem::path(std::string(SUITE_TEST_DATA) + "../../../../../examples/Nailer/&TDQ_0001.DAT")
                                  .lexically_normal()
                                  .string();
  nalc::CTDQData wall;
  std::string path = shipped;
  ASSERT_EQ(wall.LoadData(path.data()), 1);
  std::string before = work.File("before.TD"), after = work.File("after.TD");
  ASSERT_EQ(wall.SaveData(before.data()), 1);
  Run(wall, [&](CTDQDlg& d) {
    for (int page = 0; page < CTDQDlg::kPages; ++page) d.m_tab.UserSelect(page);
    d.ClickButton(CTDQDlg::IDC_RETURN);
  });
  ASSERT_EQ(wall.SaveData(after.data()), 1);
  EXPECT_TRUE(ReadFile(before) == ReadFile(after));
  EXPECT_TRUE(ReadFile(shipped) == ReadFile(after)) << "the shipped item reads back as it is stored";
}

// The steps typed for a 6 m pit are fitted to it; out-of-range depths are refused.
TEST_F(ClassicDialog, TypedCellsChangeTheWallAndRedrawTheSketch) {
  struct Case {
    const char* steps;
    std::vector<float> expected;
  } const cases[] = {{"2,2", {2, 2, 2}}, {"2,3", {2, 3, 1}}, {"4,4", {4, 2}}, {"abc", {4, 2}}};
  nalc::CTDQData wall;
  Run(wall, [&](CTDQDlg& d) {
    const int before = d.m_nSketches;
    d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kDepth, 2, "6");
    EXPECT_FLOAT_EQ(wall.m_fDigDepth, 6.0f);
    EXPECT_GT(d.m_nSketches, before);
    for (const Case& c : cases) {
      d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kSteps, 2, c.steps);
      ASSERT_EQ(wall.m_nStepNum, int(c.expected.size())) << c.steps;
      for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_FLOAT_EQ(wall.m_fStep[i], c.expected[i]) << c.steps;
      for (size_t i = c.expected.size(); i < 50; ++i) EXPECT_EQ(wall.m_fStep[i], 0.0f) << "a step beyond the list stays";
    }
    // A depth beyond 1..100 m is brought to the nearer end, and the slope closes on it.
    for (auto [typed, depth] : {std::pair{"0.5", 1.0f}, {"150", 100.0f}, {"6", 6.0f}}) {
      d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kDepth, 2, typed);
      EXPECT_FLOAT_EQ(wall.m_fDigDepth, depth) << typed;
      float others = 0;
      for (int i = 0; i + 1 < wall.m_nPoXianNum; ++i) others += wall.m_PoXian[i].m_fDy;
      EXPECT_FLOAT_EQ(wall.m_PoXian[wall.m_nPoXianNum - 1].m_fDy, depth - others) << typed;
    }
    EXPECT_TRUE(boxes.empty()) << "a depth brought into range is shown, not told";
    // The slope angle keeps the segment's height: 90 makes it vertical, 45 as wide as high.
    d.m_pageJiBen.m_tabPoXian.DealChangeData(1, 4, "90");
    EXPECT_NEAR(wall.m_PoXian[0].m_fDx, 0.0f, 1e-5f);
    d.m_pageJiBen.m_tabPoXian.DealChangeData(1, 4, "45");
    EXPECT_NEAR(wall.m_PoXian[0].m_fDx, wall.m_PoXian[0].m_fDy, 1e-4f);
    for (const char* refused : {"0", "95"}) {
      d.m_pageJiBen.m_tabPoXian.DealChangeData(1, 4, refused);
      EXPECT_NEAR(wall.m_PoXian[0].m_fDx, wall.m_PoXian[0].m_fDy, 1e-4f) << refused;
    }
    // A layer's thickness typed on the soil page reaches the wall.
    d.m_pageTuCeng.m_tabTuCeng.DealChangeData(1, 3, "7.5");
    EXPECT_FLOAT_EQ(wall.m_TuCengData.m_TuCeng[0].m_fHd, 7.5f);
    // A bar typed as text (a check takes the bars as given); a text that is no bar keeps the bar.
    d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kTarget, 2, nalc::G_strJiSuanMuBiao[1]);
    ASSERT_EQ(wall.m_bSheJi, 0);
    d.m_pageNailer.m_tabNailer.DealChangeData(1, 7, "1D25");
    EXPECT_EQ(wall.m_Nailer[0].m_GangJin.GetDiameter(), 25);
    d.m_pageNailer.m_tabNailer.DealChangeData(1, 7, "nonsense");
    EXPECT_EQ(wall.m_Nailer[0].m_GangJin.GetDiameter(), 25);
  });
}

// The slope stays within the wall: a segment no wider than 50 m and no higher than
// the wall, and the last segment's height always the rest of the wall's.
TEST_F(ClassicDialog, SlopeSegmentsStayWithinTheWall) {
  nalc::CTDQData wall;
  Run(wall, [&](CTDQDlg& d) {
    d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kDepth, 2, "6");
    d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kSlopeCount, 2, "2");
    ASSERT_EQ(wall.m_nPoXianNum, 2);
    d.m_pageJiBen.m_tabPoXian.DealChangeData(1, 2, "40");
    EXPECT_FLOAT_EQ(wall.m_PoXian[0].m_fDx, 40.0f);
    d.m_pageJiBen.m_tabPoXian.DealChangeData(1, 2, "60");
    EXPECT_FLOAT_EQ(wall.m_PoXian[0].m_fDx, 40.0f) << "wider than 50 m";
    d.m_pageJiBen.m_tabPoXian.DealChangeData(1, 3, "2");
    EXPECT_FLOAT_EQ(wall.m_PoXian[0].m_fDy, 2.0f);
    EXPECT_FLOAT_EQ(wall.m_PoXian[1].m_fDy, 4.0f) << "the last segment closes the slope";
    d.m_pageJiBen.m_tabPoXian.DealChangeData(1, 3, "7");
    EXPECT_FLOAT_EQ(wall.m_PoXian[0].m_fDy, 2.0f) << "higher than the wall";
    EXPECT_TRUE(d.m_pageJiBen.m_tabPoXian.CanEdit(1, 3));
    EXPECT_FALSE(d.m_pageJiBen.m_tabPoXian.CanEdit(2, 3)) << "the last segment's height is not typed";
    d.m_pageJiBen.m_tabPoXian.DealChangeData(1, 2, "2");
    EXPECT_EQ(S(d.m_pageJiBen.m_tabPoXian.Text(1, 4)), "45.00");
    // The numbering is the grid's one hint; no other cell has one.
    for (int r = 1; r <= 2; ++r)
      for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(S(d.m_pageJiBen.m_tabPoXian.GetHangLieTiShi(r, c)), r == 1 && c == 2 ? "坡线号从坑底开始算起。" : "") << r << "," << c;
  });
}

// An anchor row's vertical spacing cannot reach below the pit bottom.
TEST_F(ClassicDialog, AnAnchorSpacingBeyondThePitDepthIsRefused) {
  nalc::CTDQData wall;
  Run(wall, [&](CTDQDlg& d) {
    d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kDepth, 2, "6");
    d.m_pageNailer.m_tabMaoGanShu.DealChangeData(1, 2, "1");
    ASSERT_EQ(wall.m_nMaoGanNum, 1);
    d.m_pageNailer.m_tabMaoGan.DealChangeData(1, 4, "3");
    EXPECT_FLOAT_EQ(wall.m_MaoGan[0].m_fSpaceV, 3.0f);
    d.m_pageNailer.m_tabMaoGan.DealChangeData(1, 4, "7");
    EXPECT_FLOAT_EQ(wall.m_MaoGan[0].m_fSpaceV, 3.0f) << "deeper than the pit";
  });
}

// A layer count lowered by mistake and raised again brings the layers back as they were.
TEST_F(ClassicDialog, LoweringTheLayerCountHidesLayersWithoutClearingThem) {
  nalc::CTDQData wall;
  Run(wall, [&](CTDQDlg& d) {
    d.m_pageTuCeng.m_tabTuCengGeShu.DealChangeData(1, 2, "3");
    d.m_pageTuCeng.m_tabTuCeng.DealChangeData(3, 3, "7.5");
    d.m_pageTuCeng.m_tabTuCeng.DealChangeData(3, 7, "33");
    ASSERT_FLOAT_EQ(wall.m_TuCengData.m_TuCeng[2].m_fHd, 7.5f);
    d.m_pageTuCeng.m_tabTuCengGeShu.DealChangeData(1, 2, "2");
    EXPECT_EQ(d.m_pageTuCeng.m_tabTuCeng.GetHangNum(), 2);
    d.m_pageTuCeng.m_tabTuCengGeShu.DealChangeData(1, 2, "3");
    EXPECT_FLOAT_EQ(wall.m_TuCengData.m_TuCeng[2].m_fHd, 7.5f);
    EXPECT_FLOAT_EQ(wall.m_TuCengData.m_TuCeng[2].m_fFai, 33.0f);
    // Each column at its own precision: thickness to the centimetre, the strengths to a tenth.
    wall.m_TuCengData.m_TuCeng[2].m_fGama = 18.26f, wall.m_TuCengData.m_TuCeng[2].m_fC = 12.34f;
    d.m_pageTuCeng.m_tabTuCeng.DealChangeData(3, 8, "45.27");
    const std::pair<int, const char*> shown[] = {{3, "7.50"}, {4, "18.3"}, {6, "12.3"}, {7, "33.0"}, {8, "45.3"}};
    for (const auto& [col, text] : shown) EXPECT_EQ(S(d.m_pageTuCeng.m_tabTuCeng.Text(3, col)), text) << "column " << col;
  });
}

TEST_F(ClassicDialog, CountEditsChangeTheRowsAndDashedCellsRefuseInput) {
  nalc::CTDQData wall;
  Run(wall, [&](CTDQDlg& d) {
    // A count beyond its range is brought to the nearest end, and the rows of its
    // list, a grid of their own below it, follow it.
    for (auto [text, layers] : {std::pair{"3", 3}, {"0", 1}, {"60", 50}, {"3", 3}}) {
      d.m_pageTuCeng.m_tabTuCengGeShu.DealChangeData(1, 2, text);
      EXPECT_EQ(wall.m_TuCengData.m_nNum, layers) << text;
      EXPECT_EQ(d.m_pageTuCeng.m_tabTuCeng.GetHangNum(), layers) << text;
      EXPECT_EQ(S(d.m_pageTuCeng.m_tabTuCeng.Text(1, 1)), "1") << "the first layer heads the list";
    }
    for (auto [text, nails] : {std::pair{"70", 50}, {"-3", 0}, {"2", 2}}) {
      d.m_pageNailer.m_tabNailerShu.DealChangeData(1, 2, text);
      EXPECT_EQ(wall.m_nNailerNum, nails) << text;
      EXPECT_EQ(d.m_pageNailer.m_tabNailer.GetHangNum(), nails) << text;
    }
    // The basic grid's count sizes the surcharge grid.
    d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kLoadCount, 2, "2");
    EXPECT_EQ(d.m_pageJiBen.m_tabChaoZai.GetHangNum(), 2);
    wall.m_Load[0].m_nType = 0;
    d.m_pageJiBen.m_tabChaoZai.UpdateTable();
    EXPECT_EQ(S(d.m_pageJiBen.m_tabChaoZai.Text(1, 4)), "---");
    const float depth = wall.m_Load[0].m_fDepth;
    d.m_pageJiBen.m_tabChaoZai.DealChangeData(1, 4, "3");
    EXPECT_FLOAT_EQ(wall.m_Load[0].m_fDepth, depth);
    // The pile rows apply only to a wall combined with piles.
    EXPECT_EQ(S(d.m_pageJiBen.m_tabJiBen.Text(CTabJiBenCanShu::kPileTop, 2)), "---");
    d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kPileTop, 2, "-3");
    EXPECT_FLOAT_EQ(wall.m_fPileTopDepth, 10.0f);
    d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kPile, 2, nalc::G_strZhiHuType[0]);
    EXPECT_EQ(wall.m_bWithPile, 1);
    d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kPileTop, 2, "-3");
    EXPECT_FLOAT_EQ(wall.m_fPileTopDepth, 3.0f);
    EXPECT_FLOAT_EQ(wall.GetNailerQiangDepth(), 3.0f);
    // Given-centre rows apply only to the ways that use them; the radius range cannot turn over.
    EXPECT_EQ(S(d.m_pageNeiBu.m_tabYuanHu.Text(4, 2)), "---");
    d.m_pageNeiBu.m_tabYuanHu.DealChangeData(1, 2, nalc::G_strJsType[2]);
    EXPECT_NE(S(d.m_pageNeiBu.m_tabYuanHu.Text(4, 2)), "---");
    EXPECT_EQ(S(d.m_pageNeiBu.m_tabYuanHu.Text(14, 2)), "---");
    d.m_pageNeiBu.m_tabYuanHu.DealChangeData(1, 2, nalc::G_strJsType[3]);
    EXPECT_EQ(S(d.m_pageNeiBu.m_tabYuanHu.Text(6, 2)), "---") << "no radius for a given centre alone";
    // Each end of the radius range is brought into 0.1..200; an end that would pass
    // the other is refused and both stay.
    for (auto [row, text, rmin, rmax] : {std::tuple{15, "500", 1.0f, 200.0f}, {15, "8", 1.0f, 8.0f}, {14, "10", 1.0f, 8.0f},
                                         {14, "0.05", 0.1f, 8.0f}, {14, "5", 5.0f, 8.0f}, {15, "-4", 5.0f, 8.0f},
                                         {14, "300", 5.0f, 8.0f}}) {
      d.m_pageNeiBu.m_tabYuanHu.DealChangeData(row, 2, text);
      EXPECT_FLOAT_EQ(wall.m_fRMin, rmin) << text;
      EXPECT_FLOAT_EQ(wall.m_fRMax, rmax) << text;
      char shown[32];
      std::snprintf(shown, sizeof shown, "%.3f", double(rmin));
      EXPECT_EQ(S(d.m_pageNeiBu.m_tabYuanHu.Text(14, 2)), shown) << "the cell shows what was kept, " << text;
    }
    for (auto [row, text, field, kept] :
         {std::tuple{CTabYuanHuSlipcal::kSliceWidth, "0", &wall.m_fSliceWidth, 0.01f}, {CTabYuanHuSlipcal::kSliceWidth, "12", &wall.m_fSliceWidth, 10.0f},
          {CTabYuanHuSlipcal::kRadiusStep, "0.01", &wall.m_fRadiusStep, 0.05f}, {CTabYuanHuSlipcal::kRadiusStep, "0.3", &wall.m_fRadiusStep, 0.3f}}) {
      d.m_pageNeiBu.m_tabYuanHu.DealChangeData(row, 2, text);
      EXPECT_FLOAT_EQ(*field, kept) << row << " typed " << text;
    }
    d.m_pageNeiBu.m_tabYuanHu.DealChangeData(CTabYuanHuSlipcal::kSliceWidth, 2, "wide");
    EXPECT_FLOAT_EQ(wall.m_fSliceWidth, 10.0f) << "letters are refused, not brought into range";
  });
}

TEST_F(ClassicDialog, BondTablesAndTheAnchorCalculator) {
  // Table 0 twice: a second opening shows each row once.
  for (auto [table, rows] : {std::pair{0, 22}, {1, 9}, {2, 10}, {3, 20}, {4, 0}, {0, 22}}) {
    SetModalHook([&](CDialog& d) {
      auto& b = dynamic_cast<CDingTuMoZuLiDlg&>(d);
      auto* view = qobject_cast<QTreeWidget*>(b.m_list.m_hWnd);
      EXPECT_NE(view, nullptr) << "a list view, not a grid of cells";
      if (!view) return static_cast<int>(IDOK);
      EXPECT_EQ(b.m_list.GetItemCount(), rows) << table;
      // Three centred columns of 150 pixels under their heads; none without a table.
      const char* const heads[][3] = {{"土的名称", "土的状态", "qsik(kPa)"}, {"土层种类", "土的状态", "τ(kPa)"},
                                      {"土层种类", "土的状态", "qs值(kPa)"}, {"土的名称", "土的状态", "qsik(kPa)"}};
      EXPECT_EQ(b.m_list.GetColumnCount(), rows > 0 ? 3 : 0) << table;
      for (int col = 0; col < b.m_list.GetColumnCount(); ++col) {
        EXPECT_EQ(S(b.m_list.GetColumnHeading(col)), heads[table][col]);
        EXPECT_EQ(b.m_list.GetColumnWidth(col), 150);
        EXPECT_EQ(b.m_list.GetColumnFormat(col), LVCFMT_CENTER);
      }
      // Every column's texts stand centred under their heads: the ink of a range starts
      // well inside its column, not at its left edge.
      if (rows > 0) {
        b.m_hWnd->resize(b.m_hWnd->size());
        view->show();
        QApplication::processEvents();
        const QImage shot = view->viewport()->grab().toImage();
        for (int col : {0, 2}) {
          const QRect cell = view->visualItemRect(view->topLevelItem(0)).intersected(
              QRect(view->header()->sectionViewportPosition(col), 0, view->header()->sectionSize(col), shot.height()));
          int first = cell.right();
          for (int x = cell.left() + 2; x < cell.right() - 2 && first == cell.right(); ++x)
            for (int y = cell.top() + 2; y < cell.bottom() - 2; ++y)
              if (qGray(shot.pixel(x, y)) < 128) {
                first = x;
                break;
              }
          EXPECT_GT(first - cell.left(), 20) << "table " << table << ", column " << col;
          EXPECT_LT(first, cell.right()) << "table " << table << ", column " << col << " shows no text";
        }
      }
      // The code and the table's name stand centred over the list.
      for (int line : {CDingTuMoZuLiDlg::IDC_CODE, CDingTuMoZuLiDlg::IDC_TITLE}) {
        auto* label = qobject_cast<QLabel*>(b.GetDlgItem(line)->m_hWnd);
        EXPECT_TRUE(label && (label->alignment() & Qt::AlignHCenter)) << line;
      }
      // The lines name the code and its table; an index without a table leaves both empty.
      const char* const lines[][2] = {{"《建筑基坑支护技术规程》JGJ 120-99", "土钉锚固体与土体极限摩阻力标准值(表6.1.4)"},
                                      {"《基坑土钉支护技术规程》CECS96:97", "界面粘结强度标准值(表5.1.5)"},
                                      {"《建筑基坑工程技术规范》YB 9258-97 ", "土体与锚固体间粘结强度标准值的推荐值(表12.2.7)"},
                                      {"《广州地区建筑基坑支护技术规定》(送审稿)", "土体与锚固体极限摩阻力标准值(表6.8.6-1)"},
                                      {"", ""}};
      EXPECT_EQ(S(b.GetDlgItem(CDingTuMoZuLiDlg::IDC_CODE)->GetWindowText()), lines[table][0]);
      EXPECT_EQ(S(b.GetDlgItem(CDingTuMoZuLiDlg::IDC_TITLE)->GetWindowText()), lines[table][1]);
      // The texts as set in the tables: the soil centred in 8 places, the state in 14,
      // the range two numbers of three.
      struct Cell {
        int table, row, col;
        const char* text;
      } const cells[] = {{0, 1, 1, "  填土  "},    {0, 1, 2, ""},        {0, 1, 3, " 16 ~  20"},
                         {0, 3, 1, "淤泥质土"},    {0, 4, 1, " 粘性土 "}, {0, 21, 3, "120 ~ 150"},
                         {1, 1, 2, "    "},        {1, 9, 3, "220 ~ 300"}, {2, 1, 1, " 素填土 "},
                         {2, 6, 2, ""},            {3, 20, 1, "  砾砂  "}, {3, 20, 2, "  中密、密实  "},
                         {0, 4, 2, "     IL>1     "}, {0, 5, 2, "0.75<IL<=1.00 "}, {1, 2, 2, "     坚硬     "},
                         {2, 10, 2, "     密实     "}};
      for (const Cell& c : cells) {
        if (c.table == table) {
          EXPECT_EQ(S(b.m_list.GetItemText(c.row - 1, c.col - 1)), c.text) << c.row << "," << c.col;
        }
      }
      return static_cast<int>(IDOK);
    });
    CDingTuMoZuLiDlg dlg;
    dlg.m_nTable = table;
    dlg.DoModal();
  }
  SetModalHook(nullptr);
  struct Case {
    const char *count, *diameter, *fy;
    int hole;
    float kN;
  } const cases[] = {{"1", "6", "270", 100, 7.634f},     // 28.274 mm2
                     {"2", "20", "360", 130, 226.19f},   // 628.3 mm2
                     {"4", "32", "360", 50, 706.86f}};   // limited by the 50 mm bond body
  nalc::CTDQData wall;
  wall.m_nMaoGanNum = 1;
  for (const Case& c : cases) {
    otherDialog = [&](CDialog& d) {
      auto& in = dynamic_cast<CEasyInputDlg&>(d);
      // The strength offers the code's design values and both cells name their table.
      CETCell* fy = in.GetTable()->GetCell(3, 2);
      EXPECT_EQ(fy->GetSelectList().size(), 4u);
      EXPECT_EQ(std::string(fy->GetSelectList().back().GetString()), "435");
      EXPECT_NE(std::string(fy->GetTiShi().GetString()).find("表4.2.3-1 普通钢筋强度设计值"), std::string::npos);
      EXPECT_NE(std::string(in.GetTable()->GetCell(2, 2)->GetTiShi().GetString()).find("表4.2.2-1"), std::string::npos);
      in.GetTable()->DealChangeData(1, 2, c.count);
      in.GetTable()->DealChangeData(2, 2, c.diameter);
      in.GetTable()->DealChangeData(3, 2, c.fy);
      return static_cast<int>(IDOK);
    };
    wall.m_MaoGan[0].m_nHoleDia = c.hole;
    Run(wall, [&](CTDQDlg& d) {
      const int sketches = d.m_nSketches;
      d.m_pageNailer.SendMessage(WM_TABLE_BUTTON, WPARAM(1 << 16 | 9), CTabMaoGan::kCalculatorButton);
      EXPECT_NEAR(wall.m_MaoGan[0].m_fTy, c.kN, 0.01f) << c.count << "x" << c.diameter;
      EXPECT_NEAR(std::atof(S(d.m_pageNailer.m_tabMaoGan.Text(1, 9)).c_str()), c.kN, 0.01f) << "the grid shows it";
      EXPECT_EQ(d.m_nSketches, sketches) << "the sketch has no tension to show";
    });
  }
  // A cancelled form changes nothing.
  otherDialog = [](CDialog&) { return static_cast<int>(IDCANCEL); };
  Run(wall, [&](CTDQDlg& d) {
    d.m_pageNailer.SendMessage(WM_TABLE_BUTTON, WPARAM(1 << 16 | 9), CTabMaoGan::kCalculatorButton);
    EXPECT_NEAR(wall.m_MaoGan[0].m_fTy, cases[2].kN, 0.01f);
  });
}

// The wall saved and read back comes whole, and keeps this item's result names
// whatever item wrote the file; a foreign or unwritable file changes nothing.
TEST_F(ClassicDialog, ReadAndSaveKeepTheItemsResultNames) {
  nalc::CTDQData other;
  other.SetFileName("&TDQ_0009");
  other.m_fDigDepth = 7.5f;
  other.m_strName = "另一项目";
  std::string otherFile = work.File("other.TD");
  ASSERT_EQ(other.SaveData(otherFile.data()), 1);
  std::filesystem::create_directories(work.File("x"));
  const std::string foreign = work.File("foreign.TD");
  suite_test::WriteFile(foreign, "SOMETHING_ELSE\n1,2,3\n");

  nalc::CTDQData wall;
  Run(wall, [&](CTDQDlg& d) {
    const CString caption = d.GetWindowText();
    fileAnswer = foreign;
    Choose(d, CTDQDlg::IDC_READ);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_FLOAT_EQ(wall.m_fDigDepth, 10.0f);
    EXPECT_EQ(d.GetWindowText(), caption);
    fileAnswer = otherFile;
    Choose(d, CTDQDlg::IDC_READ);
    EXPECT_FLOAT_EQ(wall.m_fDigDepth, 7.5f);
    EXPECT_EQ(S(d.m_pageJiBen.m_tabJiBen.Text(CTabJiBenCanShu::kDepth, 2)), "7.500");
    CString name;
    d.GetDlgItemText(CTDQDlg::IDC_NAME, name);
    EXPECT_EQ(S(name), "另一项目");
    EXPECT_EQ(S(wall.GetRtfFileName(0)), "&TDQ_0001_TD_JT.RTF");
    EXPECT_EQ(S(wall.GetDxfFileName(2)), "&TDQ_0001_TD_WD.DXF");
    EXPECT_EQ(S(d.GetWindowText()), otherFile);
    // Saved under a new name, the file names this item's results.
    d.SetDlgItemText(CTDQDlg::IDC_NAME, "保存项目");
    fileAnswer = work.File("copy.TD");
    Choose(d, CTDQDlg::IDC_SAVE);
    EXPECT_EQ(S(d.GetWindowText()), fileAnswer);
    EXPECT_EQ(S(wall.GetRtfFileName(0)), "&TDQ_0001_TD_JT.RTF");
    nalc::CTDQData again;
    ASSERT_EQ(again.LoadData(fileAnswer.data()), 1);
    EXPECT_FLOAT_EQ(again.m_fDigDepth, 7.5f);
    EXPECT_EQ(S(again.m_strName), "保存项目");
    EXPECT_NE(ReadFile(fileAnswer).find("&TDQ_0001_TD_JT.RTF"), std::string::npos);
    EXPECT_EQ(ReadFile(fileAnswer).find("&TDQ_0009"), std::string::npos);
    // A folder is no file to write: told, and the caption stays.
    boxes.clear();
    fileAnswer = work.File("x");
    Choose(d, CTDQDlg::IDC_SAVE);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(S(d.GetWindowText()), work.File("copy.TD"));
  });
}

TEST_F(ClassicDialog, CalculateRunsTheTargetsDriverAndClosesOnlyWhenItEnded) {
  nalc::CTDQData wall;
  wizard.go = false;
  int r = Run(wall, [&](CTDQDlg& d) { d.ClickButton(CTDQDlg::IDC_CALC); });
  EXPECT_TRUE(stillOpen) << "a cancelled wizard leaves the dialog open";
  EXPECT_EQ(wizard.asked, std::vector<std::string>{"design"});
  EXPECT_FALSE(std::filesystem::exists(work.File("&TDQ_0001_TD_JT.RTF")));

  wizard = StubWizard();
  r = Run(wall, [&](CTDQDlg& d) {
    d.SetDlgItemText(CTDQDlg::IDC_NAME, "设计项目");
    d.ClickButton(CTDQDlg::IDC_CALC);
    EXPECT_TRUE(d.GetDlgItem(CTDQDlg::IDC_CALC)->IsWindowEnabled());
  });
  EXPECT_FALSE(stillOpen);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(S(wall.m_strName), "设计项目");
  EXPECT_EQ(wizard.asked, std::vector<std::string>{"design"});
  EXPECT_FALSE(ReadFile(work.File("&TDQ_0001_TD_JT.RTF")).empty());

  wizard = StubWizard();
  Run(wall, [&](CTDQDlg& d) {
    d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kTarget, 2, "验算");
    EXPECT_EQ(wall.m_bSheJi, 0);
    d.ClickButton(CTDQDlg::IDC_CALC);
  });
  EXPECT_EQ(wizard.asked, std::vector<std::string>{"check"});
}

// "计算" is the dialog's default button: Enter in the name runs the calculation, while
// Enter in a grid cell only takes the value typed.
TEST_F(ClassicDialog, EnterInTheNameCalculatesAndInACellTakesTheValue) {
  nalc::CTDQData wall;
  wizard.go = false;
  Run(wall, [&](CTDQDlg& d) {
    suite_test::ShowForInput(d.m_hWnd);
    d.m_pageJiBen.m_tabJiBen.MoveEdit(CTabJiBenCanShu::kDepth, 2);
    auto* edit = qobject_cast<QLineEdit*>(d.m_pageJiBen.m_tabJiBen.GetEditWidget());
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->setText("12");
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(wall.m_fDigDepth, 12.0f);
    EXPECT_TRUE(wizard.asked.empty()) << "Enter in a cell ran the calculation";
    QWidget* grid = d.m_pageJiBen.m_tabJiBen.m_hWnd;
    grid->setFocus();
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : grid, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(wizard.asked.empty()) << "Enter on a grid ran the calculation";
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : grid, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(d.IsEnded()) << "Esc on a page does nothing";
    d.m_pageJiBen.m_tabJiBen.EndEdit(FALSE);
    QWidget* name = d.GetDlgItem(CTDQDlg::IDC_NAME)->m_hWnd;
    name->setFocus();
    QApplication::processEvents();
    QTest::keyClick(name, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(wizard.asked, std::vector<std::string>{"design"});
  });
  EXPECT_TRUE(stillOpen) << "the cancelled wizard leaves the dialog open";
}

// A refused calculation says why in a box: the calculation log is out of sight
// behind the dialog. A cancelled wizard says nothing.
TEST_F(ClassicDialog, ARefusedCalculationTellsItsReason) {
  nalc::CTDQData wall;
  ASSERT_EQ(wall.m_nNailerNum, 9);
  Run(wall, [&](CTDQDlg& d) {
    d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kDepth, 2, "5");
    boxes.clear();
    d.ClickButton(CTDQDlg::IDC_CALC);
  });
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(boxes.size(), 1u);
  // The box names the first nail below the pit bottom and the field that places it.
  EXPECT_NE(boxes[0].find("第6道土钉深度"), std::string::npos) << boxes[0];
  EXPECT_NE(boxes[0].find("基坑深度 5.000"), std::string::npos) << boxes[0];
  EXPECT_FALSE(std::filesystem::exists(work.File("&TDQ_0001_TD_JT.RTF")));

  nalc::CTDQData fine;
  wizard.go = false;
  boxes.clear();
  Run(fine, [&](CTDQDlg& d) { d.ClickButton(CTDQDlg::IDC_CALC); });
  EXPECT_TRUE(boxes.empty()) << boxes.front();
}

TEST_F(ClassicDialog, ExchangeFilesAreWrittenAndReadBack) {
  nalc::CTDQData wall;
  Run(wall, [&](CTDQDlg& d) {
    // Cancelled file dialogs change nothing.
    for (UINT id : {CTDQDlg::IDC_READ_DYD, CTDQDlg::IDC_WRITE_DYD, CTDQDlg::IDC_WRITE_WD1}) Choose(d, id);
    EXPECT_EQ(fileDialogs.size(), 3u);
    EXPECT_TRUE(boxes.empty());
    d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kDepth, 2, "8");
    fileAnswer = work.File("wall.DYD");
    Choose(d, CTDQDlg::IDC_WRITE_DYD);
    d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kDepth, 2, "5");
    Choose(d, CTDQDlg::IDC_READ_DYD);
    EXPECT_FLOAT_EQ(wall.m_fDigDepth, 8.0f);
    EXPECT_EQ(S(d.m_pageJiBen.m_tabJiBen.Text(CTabJiBenCanShu::kDepth, 2)), "8.000") << "the pages show the imported wall";
    // The slope file takes exactly the name typed.
    fileAnswer = work.File("slope");
    Choose(d, CTDQDlg::IDC_WRITE_WD1);
    EXPECT_EQ(ReadFile(fileAnswer).substr(0, 12), "Slipcal_DH_V");
    CSlipcalData_DengHou slope;
    ASSERT_EQ(slope.LoadData(fileAnswer.data()), 1);
    ASSERT_EQ(slope.m_nShangCengShu, 1);
    EXPECT_NEAR(slope.m_ShangCeng[0].m_fHouDu, 8.0, 1e-4) << "the layer above the toe, as deep as the pit";
    EXPECT_EQ(slope.m_ShangCeng[0].m_fC, wall.m_TuCengData.m_TuCeng[0].m_fC);
    EXPECT_EQ(slope.m_nJinDaiShu, wall.m_nNailerNum);
    // An unreadable exchange file is told and keeps the wall.
    fileAnswer = work.File("missing.DYD");
    Choose(d, CTDQDlg::IDC_READ_DYD);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_FLOAT_EQ(wall.m_fDigDepth, 8.0f);
  });
}

// The item's commands are the entries of the menu "辅助功能"; of them only "计算"
// and "返回" also stand as buttons, the file and result buttons are hidden.
TEST_F(ClassicDialog, TheMenuHoldsTheItemsCommands) {
  nalc::CTDQData wall;
  const int r = Run(wall, [&](CTDQDlg& d) {
    QMenuBar* bar = d.GetMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions()[0]->text().toStdString(), "辅助功能");
    QMenu* popup = bar->actions()[0]->menu();
    ASSERT_NE(popup, nullptr);
    // 0: a separator; a null text: the entry is worded by us and names its file kind.
    const std::vector<std::pair<UINT, const char*>> order = {
        {CTDQDlg::IDC_READ, "读入数据文件"},
        {CTDQDlg::IDC_SAVE, "数据存盘到文件"},
        {CTDQDlg::IDC_VIEW_DRAWING, "查看计算图形结果"},
        {CTDQDlg::IDC_VIEW_REPORT, "查看计算报表结果"},
        {0, ""},
        {CTDQDlg::IDC_TEMPLATE, "将此例题加入模板库"},
        {0, ""},
        {CTDQDlg::IDC_CALC, "计算"},
        {0, ""},
        {CTDQDlg::IDC_FEM, "计算位移-有限元法"},
        {0, ""},
        {CTDQDlg::IDC_READ_DYD, nullptr},
        {CTDQDlg::IDC_WRITE_DYD, nullptr},
        {0, ""},
        {CTDQDlg::IDC_WRITE_WD1, nullptr},
        {0, ""},
        {CTDQDlg::IDC_RETURN, "返回"}};
    const QList<QAction*> entries = popup->actions();
    ASSERT_EQ(entries.size(), qsizetype(order.size()));
    for (size_t i = 0; i < order.size(); ++i) {
      QAction* a = entries[qsizetype(i)];
      if (!order[i].first) {
        EXPECT_TRUE(a->isSeparator()) << i;
        continue;
      }
      EXPECT_EQ(d.FindMenuAction(order[i].first), a) << i;
      const std::string text = a->text().toStdString();
      if (order[i].second) {
        EXPECT_EQ(text, order[i].second) << i;
      } else {
        EXPECT_NE(text.find(order[i].first == CTDQDlg::IDC_WRITE_WD1 ? "*.WD1" : "*.DYD"), std::string::npos) << text;
      }
    }
    for (UINT id : {CTDQDlg::IDC_READ, CTDQDlg::IDC_SAVE, CTDQDlg::IDC_VIEW_DRAWING, CTDQDlg::IDC_VIEW_REPORT,
                    CTDQDlg::IDC_TEMPLATE}) {
      CWnd* b = d.GetDlgItem(int(id));
      ASSERT_NE(b, nullptr) << id;
      EXPECT_TRUE(b->m_hWnd->isHidden()) << id;
    }
    // The spare button is there but never shown nor pressed.
    CWnd* spare = d.GetDlgItem(1011);
    ASSERT_NE(spare, nullptr);
    EXPECT_EQ(S(spare->GetWindowText()), "Button1");
    EXPECT_TRUE(spare->m_hWnd->isHidden());
    EXPECT_FALSE(spare->IsWindowEnabled());
    for (UINT id : {CTDQDlg::IDC_FEM, CTDQDlg::IDC_READ_DYD, CTDQDlg::IDC_WRITE_DYD, CTDQDlg::IDC_WRITE_WD1})
      EXPECT_EQ(d.GetDlgItem(int(id)), nullptr) << id;
    for (UINT id : {CTDQDlg::IDC_CALC, CTDQDlg::IDC_RETURN}) EXPECT_FALSE(d.GetDlgItem(int(id))->m_hWnd->isHidden());
    // The bar takes room over the whole dialog: the tab strip stays clear of the pages.
    const QRect tabs = d.GetDlgItem(CTDQDlg::IDC_TAB)->m_hWnd->geometry();
    EXPECT_GE(tabs.top(), bar->geometry().bottom());
    for (int p = 0; p < CTDQDlg::kPages; ++p) EXPECT_GT(d.m_pPages[p]->m_hWnd->geometry().top(), tabs.bottom()) << p;
    d.SetDlgItemText(CTDQDlg::IDC_NAME, "菜单返回");
    Choose(d, CTDQDlg::IDC_RETURN);
  });
  EXPECT_FALSE(stillOpen);
  EXPECT_EQ(r, IDOK);
  EXPECT_EQ(S(wall.m_strName), "菜单返回");
}

// The name typed reaches the wall only through the commands that take the
// controls: leaving by a view command or by Esc keeps the wall's own name.
TEST_F(ClassicDialog, LeavingByAViewOrEscKeepsTheWallsName) {
  struct Case {
    UINT id;  // a menu entry; IDCANCEL: Esc
    int result;
  } const cases[] = {{CTDQDlg::IDC_VIEW_DRAWING, IDOK}, {CTDQDlg::IDC_VIEW_REPORT, IDOK}, {IDCANCEL, IDCANCEL}};
  for (const Case& c : cases) {
    nalc::CTDQData wall;
    wall.m_strName = "原名";
    const int r = Run(wall, [&](CTDQDlg& d) {
      d.SetDlgItemText(CTDQDlg::IDC_NAME, "改过的名");
      if (c.id == IDCANCEL) d.ClickButton(IDCANCEL);
      else Choose(d, c.id);
    });
    EXPECT_FALSE(stillOpen) << c.id;
    EXPECT_EQ(r, c.result) << c.id;
    EXPECT_EQ(S(wall.m_strName), "原名") << c.id;
  }
}

// Each file command asks for its own kind of file: the wall's and the slope's
// dialogs start in the work folder, the exchange dialogs at the work folder's
// *.DYD. None refuses a name itself: the reader that cannot open it tells.
TEST_F(ClassicDialog, FileCommandsAskForTheirKindOfFile) {
  const std::string folder = S(G_strWorkPath);
  const std::string dyd = S(paths::Normalize((folder + "*.DYD").c_str()));
  struct Case {
    UINT id;
    const char* kind;
    Asked asked;
  };
  const DWORD own = OFN_OVERWRITEPROMPT | CTDQDlg::kShowHelp;
  const Case cases[] = {
      {CTDQDlg::IDC_READ, "open", {"土钉数据文件(*.TD)|*.TD||", "*.TD", "", own, folder}},
      {CTDQDlg::IDC_SAVE, "save", {"土钉数据文件(*.TD)|*.TD||", "*.TD", "", own, folder}},
      {CTDQDlg::IDC_READ_DYD, "open", {"单元计算数据文件(*.DYD)|*.DYD||", dyd, "DYD", OFN_OVERWRITEPROMPT, ""}},
      {CTDQDlg::IDC_WRITE_DYD, "save", {"单元计算数据文件(*.DYD)|*.DYD||", dyd, "DYD", OFN_OVERWRITEPROMPT, ""}},
      {CTDQDlg::IDC_WRITE_WD1, "save", {"等厚土层稳定数据文件(*.WD1)|*.WD1||", "*.WD1", "", own, folder}},
  };
  nalc::CTDQData wall;
  Run(wall, [&](CTDQDlg& d) {
    for (const Case& c : cases) {
      fileDialogs.clear();
      asked.clear();
      Choose(d, c.id);
      ASSERT_EQ(fileDialogs, std::vector<std::string>{c.kind}) << c.id;
      EXPECT_EQ(asked[0].filter, c.asked.filter) << c.id;
      EXPECT_EQ(asked[0].preset, c.asked.preset) << c.id;
      EXPECT_EQ(asked[0].defExt, c.asked.defExt) << c.id;
      EXPECT_EQ(asked[0].flags, c.asked.flags) << c.id;
      EXPECT_EQ(asked[0].initialDir, c.asked.initialDir) << c.id;
    }
    // A name that does not exist comes back from the dialog; the read tells and keeps the wall.
    boxes.clear();
    fileAnswer = work.File("none.TD");
    Choose(d, CTDQDlg::IDC_READ);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_FLOAT_EQ(wall.m_fDigDepth, 10.0f);
  });
}

// The factor grid's rows follow the code; a factor beyond 0..10 is refused; the
// water row applies only with water above the toe.
TEST_F(ClassicDialog, FactorRowsFollowTheCode) {
  const std::pair<int, int> rowsByCode[] = {{0, 5}, {1, 5}, {2, 3}, {3, 6}, {4, 3}, {5, 6}, {6, 4}};
  nalc::CTDQData wall;
  Run(wall, [&](CTDQDlg& d) {
    for (auto [code, rows] : rowsByCode) {
      wall.m_nMethod = code;
      d.m_pageQiTa.m_tabAnQuan.UpdateTable();
      EXPECT_EQ(d.m_pageQiTa.m_tabAnQuan.GetHangNum(), rows) << code;
    }
    d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kMethod, 2, nalc::G_strJiSuanFangFa[1]);
    EXPECT_EQ(S(d.m_pageQiTa.m_tabAnQuan.Text(1, 1)), "土钉的局部抗拉安全系数Fs,d");
    for (const char* refused : {"12", "-1"}) {
      d.m_pageQiTa.m_tabAnQuan.DealChangeData(1, 2, refused);
      EXPECT_FLOAT_EQ(wall.m_fFsd, 1.2f) << refused;
    }
    d.m_pageQiTa.m_tabAnQuan.DealChangeData(1, 2, "1.4");
    EXPECT_FLOAT_EQ(wall.m_fFsd, 1.4f);
    EXPECT_EQ(S(d.m_pageQiTa.m_tabAnQuan.Text(5, 2)), "---") << "the outside water lies below the toe";
    d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kWaterOut, 2, "3");
    EXPECT_EQ(S(d.m_pageQiTa.m_tabAnQuan.Text(5, 2)), "合算");
    d.m_pageQiTa.m_tabAnQuan.DealChangeData(5, 2, "分算");
    EXPECT_EQ(wall.m_bFenSuan, 1);
  });
}

// Every row caption of every page shows whole, under each code's rows.
TEST_F(ClassicDialog, EveryRowCaptionShowsWhole) {
  nalc::CTDQData wall;
  std::vector<std::string> cut;
  Run(wall, [&](CTDQDlg& d) {
    suite_test::ShowForInput(d.m_hWnd);
    for (int code = 0; code < 7; ++code) {
      d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kMethod, 2, nalc::G_strJiSuanFangFa[code]);
      for (int page = 0; page < d.m_tab.GetItemCount(); ++page) {
        d.m_tab.UserSelect(page);
        suite_test::Pump();
        for (const std::string& line : suite_test::CutCellTextsIn(d.m_hWnd))
          cut.push_back("code " + std::to_string(code) + ", page " + std::to_string(page) + ": " + line);
        if (code == 1 && page == 3) suite_test::SaveShot(d.m_hWnd, "nailer_classic_factors_code1");
        if (code == 0 && page == 5) suite_test::SaveShot(d.m_hWnd, "nailer_classic_other_page");
      }
    }
  });
  EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
}

// Each page holds its own grids, made on the page over the wall, and a tool tip owned by
// the dialog that holds the tabs: every key the page translates reaches its tip first,
// and no other page's. The pipe dialog, made without a parent, has a tip of its own.
TEST_F(ClassicDialog, EachPageHoldsItsGridsAndRelaysItsKeysToItsTip) {
  nalc::CTDQData wall;
  int pipeTips = -1;
  bool pipeTipUnowned = false;
  otherDialog = [&](CDialog& c) {
    auto* pipes = dynamic_cast<CHuaGuanDlg*>(&c);
    if (!pipes) return static_cast<int>(IDCANCEL);
    pipeTipUnowned = pipes->m_tip.IsCreated() && pipes->m_tip.GetOwner() == nullptr;
    EXPECT_TRUE(pipes->m_tip.IsActive());
    suite_test::ShowForInput(pipes->m_hWnd);
    pipes->m_inside.m_hWnd->setFocus();
    QApplication::processEvents();
    const int before = pipes->m_tip.RelayedCount();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : pipes->m_inside.m_hWnd, Qt::Key_Right);
    pipeTips = pipes->m_tip.RelayedCount() - before;
    pipes->ClickButton(IDOK);
    return pipes->GetModalResult();
  };
  Run(wall, [&](CTDQDlg& d) {
    suite_test::ShowForInput(d.m_hWnd);
    const std::vector<std::vector<CNailerTable*>> grids = {
        {&d.m_pageJiBen.m_tabJiBen, &d.m_pageJiBen.m_tabChaoZai, &d.m_pageJiBen.m_tabPoXian},
        {&d.m_pageTuCeng.m_tabTuCengGeShu, &d.m_pageTuCeng.m_tabTuCeng, &d.m_pageTuCeng.m_tabJiaGu},
        {&d.m_pageNailer.m_tabNailerShu, &d.m_pageNailer.m_tabNailer, &d.m_pageNailer.m_tabMaoGanShu, &d.m_pageNailer.m_tabMaoGan},
        {&d.m_pageNeiBu.m_tabYuanHu, &d.m_pageNeiBu.m_tabQiTaCanShu},
        {&d.m_pageWaiBu.m_tabWaiBu},
        {&d.m_pageQiTa.m_tabAnQuan, &d.m_pageQiTa.m_tabMianCeng}};
    for (int p = 0; p < CTDQDlg::kPages; ++p) {
      SCOPED_TRACE(p);
      CTDQPage& page = *d.m_pPages[size_t(p)];
      for (CNailerTable* g : grids[size_t(p)]) {
        EXPECT_EQ(g->GetParent(), &page) << "a page's grid is made on the page";
        EXPECT_EQ(g->m_pData, &wall);
      }
      EXPECT_TRUE(page.m_tip.IsCreated());
      EXPECT_TRUE(page.m_tip.IsActive());
      EXPECT_EQ(page.m_tip.GetOwner(), &d);
      d.m_tab.UserSelect(p);
      QWidget* grid = grids[size_t(p)].front()->m_hWnd;
      grid->setFocus();
      QApplication::processEvents();
      std::vector<int> before;
      for (int q = 0; q < d.m_nPages; ++q) before.push_back(d.m_pPages[size_t(q)]->m_tip.RelayedCount());
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : grid, Qt::Key_Right);
      for (int q = 0; q < CTDQDlg::kPages; ++q)
        EXPECT_EQ(d.m_pPages[size_t(q)]->m_tip.RelayedCount() - before[size_t(q)], q == p ? 1 : 0) << "tip of page " << q;
      const MSG& key = page.m_tip.LastRelayed();
      EXPECT_EQ(key.message, UINT(WM_KEYDOWN));
      EXPECT_TRUE(key.hwnd == grid || grid->isAncestorOf(key.hwnd));
    }
    d.m_tab.UserSelect(2);
    d.m_pageNailer.ClickButton(CTDQPageNailer::IDC_PIPES);
  });
  EXPECT_TRUE(pipeTipUnowned) << "no window above a dialog made without a parent";
  EXPECT_EQ(pipeTips, 1);
}

// The pipe dialog edits both pipe lists in place; angles along the ground are refused.
TEST_F(ClassicDialog, PipeDialogEditsThePipesInsideAndOutside) {
  nalc::CTDQData wall;
  otherDialog = [&](CDialog& d) {
    auto& pipes = dynamic_cast<CHuaGuanDlg&>(d);
    // Each count has a grid of its own above the pipes it sizes.
    EXPECT_EQ(S(pipes.m_insideCount.Text(1, 1)), "基坑内侧花管排数");
    EXPECT_EQ(S(pipes.m_outsideCount.Text(1, 1)), "基坑外侧花管排数");
    pipes.m_insideCount.DealChangeData(1, 2, "2");
    pipes.m_outsideCount.DealChangeData(1, 2, "3");
    EXPECT_EQ(pipes.m_inside.GetHangNum(), 2);
    EXPECT_EQ(pipes.m_outside.GetHangNum(), 3);
    for (auto [text, kept] : {std::pair{"0", 90.0f}, {"180", 90.0f}, {"120", 120.0f}}) {
      pipes.m_outside.DealChangeData(2, 4, text);
      EXPECT_FLOAT_EQ(wall.m_HuaGuanTop[1].m_fAngle, kept) << text;
    }
    pipes.m_inside.DealChangeData(1, 6, "7.5");
    pipes.ClickButton(IDOK);
    return pipes.GetModalResult();
  };
  Run(wall, [&](CTDQDlg& d) {
    d.m_tab.UserSelect(2);
    const int before = d.m_nSketches;
    d.m_pageNailer.ClickButton(CTDQPageNailer::IDC_PIPES);
    EXPECT_GT(d.m_nSketches, before) << "the sketch shows the edited pipes";
  });
  EXPECT_EQ(wall.m_nHuaGuanInNum, 2);
  EXPECT_EQ(wall.m_nHuaGuanTopNum, 3);
  EXPECT_FLOAT_EQ(wall.m_HuaGuanIn[0].m_fLength, 7.5f);
  // Closed at once: the sketch is drawn again all the same, and the pipes stay.
  otherDialog = [](CDialog& d) {
    d.ClickButton(IDOK);
    return d.GetModalResult();
  };
  Run(wall, [&](CTDQDlg& d) {
    d.m_tab.UserSelect(2);
    const int before = d.m_nSketches;
    d.m_pageNailer.ClickButton(CTDQPageNailer::IDC_PIPES);
    EXPECT_EQ(d.m_nSketches, before + 1);
  });
  EXPECT_EQ(wall.m_nHuaGuanInNum, 2);
}

namespace {
// How far the crest (the top of the face) moved horizontally in the model's last solution.
double CrestShift(const nalc::CFemNailer& m) {
  const nalc::CJsNode* crest = nullptr;
  for (const nalc::CJsNode* n : m.m_arrNode)
    if (!crest || n->y > crest->y + 1e-6 || (std::fabs(n->y - crest->y) <= 1e-6 && n->x < crest->x)) crest = n;
  return crest ? crest->u : 0;
}
std::vector<std::pair<double, double>> NodePlaces(const nalc::CFemNailer& m) {
  std::vector<std::pair<double, double>> out;
  for (const nalc::CJsNode* n : m.m_arrNode) out.emplace_back(n->x, n->y);
  return out;
}
int LinesOfColour(const CBase_SGT* d, int colour) {
  int n = 0;
  for (const DxfEntity* e = d ? d->m_pHead : nullptr; e; e = e->m_pNext) n += e->m_nType == DXF_LINE && e->m_nColor == colour;
  return n;
}
}  // namespace

// The displacement dialog opens only on a wall that passes its check; its run
// writes the item's displacement drawing; only a model change hides the result.
TEST_F(ClassicDialog, DisplacementDialogRefusesAnInvalidWallAndWritesItsDrawing) {
  nalc::CTDQData wall;
  int opened = 0;
  std::function<void(CWeiYiDlg&)> act;
  otherDialog = [&](CDialog& d) {
    auto& fe = dynamic_cast<CWeiYiDlg&>(d);
    ++opened;
    if (act) act(fe);
    return static_cast<int>(IDOK);
  };
  Run(wall, [&](CTDQDlg& d) {
    wall.m_fLengthStep = 0;
    Choose(d, CTDQDlg::IDC_FEM);
    EXPECT_EQ(opened, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("步长"), std::string::npos) << boxes[0];
    wall.m_fLengthStep = 0.5f;
    d.m_pageJiBen.m_tabJiBen.DealChangeData(CTabJiBenCanShu::kDepth, 2, "6");
    d.m_pageNailer.m_tabNailerShu.DealChangeData(1, 2, "5");
    const std::string file = work.File("&TDQ_0001_WY_JG.DXF");
    // The page shows the model's regions (colour 2) over the wall until there is a result.
    auto regionLines = [](const CWeiYiDlg& fe) { return LinesOfColour(fe.m_pDxf.get(), 2); };
    act = [&](CWeiYiDlg& fe) {
      EXPECT_GT(regionLines(fe), 0) << "on opening";
      // A mesh finer than the model allows is refused, and nothing is written.
      fe.m_tabCanShu.DealChangeData(CTabWeiYiCanShu::kMesh, 2, "0.01");
      fe.ClickButton(CWeiYiDlg::IDC_CALC);
      EXPECT_EQ(fe.m_calc.m_bMeshed, 0);
      EXPECT_FALSE(std::filesystem::exists(file));
      EXPECT_EQ(MessageLog().back().level, 303);
      fe.m_tabCanShu.DealChangeData(CTabWeiYiCanShu::kMesh, 2, "1");
      fe.ClickButton(CWeiYiDlg::IDC_CALC);
      EXPECT_EQ(fe.m_calc.m_bMeshed, 1);
      EXPECT_LT(CrestShift(*fe.m_calc.m_pFem), 0) << "the top moves toward the pit";
      ASSERT_TRUE(std::filesystem::exists(file));
      EXPECT_EQ(wall.m_bChanged, 1) << "the run leaves the mark the mesh edit set";
      fe.m_tabCanShu.DealChangeData(CTabWeiYiCanShu::kScale, 2, "50");
      EXPECT_EQ(fe.m_calc.m_bMeshed, 1) << "a display-scale edit keeps the result";
      EXPECT_EQ(wall.m_bChanged, 0);
      EXPECT_EQ(regionLines(fe), 0) << "the result drawing";
      fe.m_tabCanShu.DealChangeData(CTabWeiYiCanShu::kDepthRatio, 2, "2.5");
      EXPECT_EQ(fe.m_calc.m_bMeshed, 0) << "a model edit shows the model again";
      EXPECT_EQ(wall.m_bChanged, 1) << "and marks the wall";
      EXPECT_GT(regionLines(fe), 0) << "after a model edit";
    };
    boxes.clear();
    d.m_dxfWnd.ZoomIn();
    const CDtCoor zoomed = d.m_dxfWnd.m_Coor;
    const int sketches = d.m_nSketches;
    Choose(d, CTDQDlg::IDC_FEM);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(d.m_nSketches, sketches) << "the wall's sketch is not drawn again";
    EXPECT_TRUE(d.m_dxfWnd.m_Coor == zoomed) << "and keeps its zoom";
    for (const std::string& b : boxes) ADD_FAILURE() << b;
  });
}

// The displacement run goes before and after the excavation; the comparison and the
// undeformed mesh only redraw; the pipe and surcharge grids edit the model.
TEST_F(ClassicDialog, DisplacementRunTakesTwoStepsAndItsGridsEditTheModel) {
  nalc::CTDQData wall;
  wall.m_fDigDepth = 6;
  wall.m_nNailerNum = 4;
  wall.m_nHuaGuanInNum = 2, wall.m_nHuaGuanTopNum = 3;
  wall.m_nLoadNum = 2;
  wall.m_Load[1].m_nType = 1;
  wall.UpdateInvariants();
  wall.SetFileName("&TDQ_0001");
  const std::string file = work.File("&TDQ_0001_WY_JG.DXF");
  CWeiYiDlg dlg(wall);
  SetModalHook([&](CDialog& d) -> int {
    auto& fe = dynamic_cast<CWeiYiDlg&>(d);
    EXPECT_EQ(S(fe.m_tabCanShu.Text(CTabWeiYiCanShu::kPileArea, 2)), "---") << "no pile row";
    EXPECT_FALSE(fe.m_tabCanShu.CanEdit(CTabWeiYiCanShu::kPileGrade, 2));
    // Pit-floor pipes first, then the slope-top ones.
    EXPECT_EQ(fe.m_tabHuaGuan.GetHangNum(), 5);
    const char* labels[] = {"内1", "内2", "外1", "外2", "外3"};
    for (int r = 1; r <= 5 && fe.m_tabHuaGuan.GetHangNum() == 5; ++r) EXPECT_EQ(S(fe.m_tabHuaGuan.Text(r, 1)), labels[r - 1]);
    fe.m_tabHuaGuan.DealChangeData(4, 2, "25");
    EXPECT_FLOAT_EQ(wall.m_fHuaGuanOutArea[1], 25.0f);
    // A section value of 0 or less is replaced by the default, not clamped.
    fe.m_tabHuaGuan.DealChangeData(4, 2, "0");
    EXPECT_FLOAT_EQ(wall.m_fHuaGuanOutArea[1], 10.0f);
    fe.m_tabHuaGuan.DealChangeData(1, 3, "-5");
    EXPECT_FLOAT_EQ(wall.m_fHuaGuanInE[0], 200000.0f);
    // Of the surcharge rows only the stage takes input.
    EXPECT_FALSE(fe.m_tabChaoZai.CanEdit(2, 3));
    EXPECT_TRUE(fe.m_tabChaoZai.CanEdit(2, 8));
    EXPECT_EQ(S(fe.m_tabChaoZai.Text(1, 4)), "---") << "a uniform surcharge has no depth";
    fe.m_tabChaoZai.DealChangeData(2, 8, nalc::G_strLoadJieDuan[1]);
    EXPECT_EQ(wall.m_nLoadStage[1], 1);
    ClearMessageLog();
    fe.ClickButton(CWeiYiDlg::IDC_CALC);
    std::vector<std::string> said;
    for (const JsMessage& m : MessageLog()) said.push_back(S(m.text));
    const auto first = std::find(said.begin(), said.end(), "第一步计算完成");
    const auto all = std::find(said.begin(), said.end(), "全部计算完成");
    EXPECT_NE(first, said.end());
    EXPECT_NE(all, said.end());
    EXPECT_LT(first, all);
    EXPECT_EQ(fe.m_calc.m_bMeshed, 1);
    EXPECT_EQ(fe.m_calc.m_pFem->m_bBeforeDig, 0);
    EXPECT_EQ(fe.m_calc.m_bResult, 1);
    // The drawing (and its file) is the second step's: its legend stands at the wall's
    // height, where the first step's stood a pit depth higher.
    float legendY = 0;
    for (const DxfEntity* e = fe.m_pDxf ? fe.m_pDxf->m_pHead : nullptr; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT && S(static_cast<const DxfText*>(e)->m_strText) == "计算简图") legendY = static_cast<const DxfText*>(e)->m_fY;
    EXPECT_NEAR(legendY, 6000.0f, 0.5f);
    EXPECT_LT(CrestShift(*fe.m_calc.m_pFem), 0);
    // The displacements without the reinforcement are drawn in colour 5 beside the
    // legend's own line of that colour.
    EXPECT_EQ(LinesOfColour(fe.m_pDxf.get(), 5), 1);
    // The engineer zooms in on the face; the switches redraw the same spot.
    fe.m_dxfWnd.ZoomIn();
    const CDtCoor zoomed = fe.m_dxfWnd.m_Coor;
    const std::string plain = ReadFile(file);
    fe.ClickButton(CWeiYiDlg::IDC_COMPARE);
    EXPECT_EQ(fe.m_calc.m_bMeshed, 1) << "the comparison comes from the same run";
    EXPECT_TRUE(fe.m_dxfWnd.m_Coor == zoomed) << "the comparison keeps the zoom";
    EXPECT_GT(LinesOfColour(fe.m_pDxf.get(), 5), 3);
    const std::string compared = ReadFile(file);
    EXPECT_GT(compared.size(), plain.size()) << "the result file holds the comparison too";
    fe.ClickButton(CWeiYiDlg::IDC_HIDEMESH);
    EXPECT_LT(ReadFile(file).size(), compared.size()) << "the undeformed mesh is left out";
    EXPECT_TRUE(fe.m_dxfWnd.m_Coor == zoomed) << "hiding the mesh keeps the zoom";
    // The section and stage grids change what the next run reads: the result on
    // screen and its file stay those of the run, though the wall still carries
    // the changed mark of its defaults.
    EXPECT_EQ(wall.m_bChanged, 1);
    const std::string shown = ReadFile(file);
    struct Edit { CNailerTable* grid; int row, col; const char* text; };
    const Edit edits[] = {{&fe.m_tabChaoZai, 2, 8, nalc::G_strLoadJieDuan[0].GetString()}, {&fe.m_tabHuaGuan, 4, 2, "30"}, {&fe.m_tabHuaGuan, 1, 3, "150000"}};
    for (const Edit& e : edits) {
      e.grid->DealChangeData(e.row, e.col, e.text);
      EXPECT_EQ(fe.m_calc.m_bMeshed, 1) << "row " << e.row << " column " << e.col;
      EXPECT_EQ(wall.m_bChanged, 1) << "row " << e.row << " column " << e.col;
    }
    EXPECT_EQ(wall.m_nLoadStage[1], 0);
    EXPECT_FLOAT_EQ(wall.m_fHuaGuanOutArea[1], 30.0f);
    EXPECT_EQ(ReadFile(file), shown);
    EXPECT_TRUE(fe.m_dxfWnd.m_Coor == zoomed) << "nothing redrawn";
    fe.ClickButton(CWeiYiDlg::IDC_RETURN);
    return fe.GetModalResult();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

// A run whose second step is interrupted shows what it reached but keeps the
// item's last complete result drawing: here a facing of no thickness leaves the
// face's rotations without stiffness, which only the second step has.
TEST_F(ClassicDialog, AnInterruptedDisplacementRunKeepsTheLastResultDrawing) {
  nalc::CTDQData wall;
  wall.m_fDigDepth = 6;
  wall.m_nNailerNum = 4;
  wall.UpdateInvariants();
  wall.SetFileName("&TDQ_0001");
  wall.m_nMianCengHd = 0;
  const std::string file = work.File("&TDQ_0001_WY_JG.DXF");
  {
    std::ofstream old(file, std::ios::binary);
    old << "the last complete result";
  }
  CWeiYiDlg dlg(wall);
  SetModalHook([&](CDialog& d) -> int {
    auto& fe = dynamic_cast<CWeiYiDlg&>(d);
    ClearMessageLog();
    fe.ClickButton(CWeiYiDlg::IDC_CALC);
    std::vector<std::string> said;
    for (const JsMessage& m : MessageLog()) said.push_back(S(m.text));
    EXPECT_NE(std::find(said.begin(), said.end(), "第一步计算完成"), said.end());
    EXPECT_NE(std::find(said.begin(), said.end(), "计算中断"), said.end());
    EXPECT_EQ(std::find(said.begin(), said.end(), "全部计算完成"), said.end());
    EXPECT_EQ(ReadFile(file), "the last complete result");
    fe.ClickButton(CWeiYiDlg::IDC_COMPARE);
    EXPECT_EQ(ReadFile(file), "the last complete result") << "a redraw of the interrupted run writes nothing either";
    EXPECT_EQ(wall.m_bChanged, 1) << "the wall keeps its changed mark";
    fe.ClickButton(CWeiYiDlg::IDC_RETURN);
    return fe.GetModalResult();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

// Until there is a result the model view carries the surcharges (colour 3) and both
// water levels (colour 5) across the model: the uniform load and the water behind the
// face reach its far side, the water in the pit its near side, all at the wall's drawing
// scale (the sketch size over one and a half pit depths).
TEST_F(ClassicDialog, TheModelViewCarriesTheLoadsAndTheWaterToTheModelsSides) {
  nalc::CTDQData wall;
  wall.m_fDigDepth = 6;
  wall.m_nNailerNum = 3;
  wall.m_nLoadNum = 1;
  wall.m_Load[0].m_nType = 0, wall.m_Load[0].m_fValue = 20;
  wall.m_fWaterDepthIn = 7, wall.m_fWaterDepthOut = 2;
  wall.UpdateInvariants();
  wall.SetFileName("&TDQ_0001");
  const float k = wall.m_fDrawScale / 1.5f / wall.m_fDigDepth;
  const float right = k * (wall.GetPoWidth() + wall.Get_Right_Limit()), left = -k * wall.Get_Left_Limit();
  CWeiYiDlg dlg(wall);
  SetModalHook([&](CDialog& d) -> int {
    auto& fe = dynamic_cast<CWeiYiDlg&>(d);
    EXPECT_EQ(fe.m_calc.m_bMeshed, 0);
    float loadRight = -1e9f, outside = -1e9f, inside = 1e9f;
    for (const DxfEntity* e = fe.m_pDxf ? fe.m_pDxf->m_pHead : nullptr; e; e = e->m_pNext) {
      if (e->m_nType != DXF_LINE) continue;
      const auto* l = static_cast<const DxfLine*>(e);
      if (l->m_nColor == 3) loadRight = std::max({loadRight, l->m_fX1, l->m_fX2});
      if (l->m_nColor != 5 || std::fabs(l->m_fY1 - l->m_fY2) > 1e-3f) continue;
      if (std::fabs(l->m_fY1 - 4 * k) < 1e-2f) outside = std::max({outside, l->m_fX1, l->m_fX2});
      if (std::fabs(l->m_fY1 + 1 * k) < 1e-2f) inside = std::min({inside, l->m_fX1, l->m_fX2});
    }
    EXPECT_NEAR(loadRight, right, 1.0f) << "the uniform surcharge to the far side";
    EXPECT_NEAR(outside, right, 1.0f) << "the water behind the face";
    EXPECT_NEAR(inside, left, 1.0f) << "the water in front of it";
    fe.ClickButton(CWeiYiDlg::IDC_RETURN);
    return fe.GetModalResult();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

// The dialog offers no switch for mesh smoothing: every run smooths its meshes, as
// the model does from its construction.
TEST_F(ClassicDialog, TheDisplacementRunAlwaysSmoothsItsMeshes) {
  nalc::CTDQData wall;
  wall.m_fDigDepth = 6;
  wall.m_nNailerNum = 3;
  wall.m_fMeshSize = 1.0f;
  wall.UpdateInvariants();
  wall.SetFileName("&TDQ_0001");
  // The same two steps outside the dialog, with and without smoothing.
  auto run = [&](int optimize) {
    nalc::CWeiYiJiSuan calc;
    calc.m_pData = calc.m_pFem->m_pData = &wall;
    calc.m_pFem->m_bOptimize = optimize;
    calc.m_pFem->m_bBeforeDig = 1;
    EXPECT_EQ(calc.Calculate(), 1);
    calc.m_pFem->m_bBeforeDig = 0;
    EXPECT_EQ(calc.Calculate(), 1);
    return NodePlaces(*calc.m_pFem);
  };
  const auto smoothed = run(1), divided = run(0);
  ASSERT_NE(smoothed, divided) << "the fixture's mesh has inner points to move";
  CWeiYiDlg dlg(wall);
  SetModalHook([&](CDialog& d) -> int {
    auto& fe = dynamic_cast<CWeiYiDlg&>(d);
    EXPECT_EQ(fe.GetDlgItem(1219), nullptr) << "no smoothing box";
    fe.ClickButton(CWeiYiDlg::IDC_CALC);
    EXPECT_EQ(NodePlaces(*fe.m_calc.m_pFem), smoothed) << "the first run smooths";
    fe.ClickButton(CWeiYiDlg::IDC_CALC);
    EXPECT_EQ(NodePlaces(*fe.m_calc.m_pFem), smoothed) << "and so does the next";
    fe.ClickButton(CWeiYiDlg::IDC_RETURN);
    return fe.GetModalResult();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

// The displacement parameters: each row keeps its range (a refused value leaves the
// stored one and the model as it was), the mesh size and display scale have no
// ceiling, and every stored edit but one of the display scale marks the model changed.
TEST_F(ClassicDialog, TheDisplacementParametersKeepTheirRangesAndMarkTheModel) {
  nalc::CTDQData wall;
  wall.m_fDigDepth = 6;
  wall.m_nNailerNum = 2;
  wall.m_bWithPile = 1;
  wall.m_fPileTopDepth = 1, wall.m_fPileBottomDepth = 10;
  wall.UpdateInvariants();
  wall.SetFileName("&TDQ_0001");
  using R = CTabWeiYiCanShu;
  constexpr int kUntouched = 7;  // a mark no edit writes
  struct Case { int row; const char* text; float* field; float stored; int mark; };
  const Case cases[] = {
      // Beyond a range a value is brought to its nearest end, and the edit counts.
      {R::kDepthRatio, "1", &wall.m_fDepthRatio, 1.001f, 1},
      {R::kDepthRatio, "8", &wall.m_fDepthRatio, 5.0f, 1},
      {R::kDepthRatio, "2.2", &wall.m_fDepthRatio, 2.2f, 1},
      {R::kDepthRatio, "deep", &wall.m_fDepthRatio, 2.2f, kUntouched},  // letters: refused
      {R::kBottomRatio, "0", &wall.m_fLeftRatio, 0.001f, 1},
      {R::kBottomRatio, "9", &wall.m_fLeftRatio, 5.0f, 1},
      {R::kTopRatio, "-2", &wall.m_fRightRatio, 0.001f, 1},
      {R::kTopRatio, "5", &wall.m_fRightRatio, 5.0f, 1},
      {R::kMesh, "0.0005", &wall.m_fMeshSize, 0.001f, 1},
      {R::kMesh, "5000", &wall.m_fMeshSize, 5000.0f, 1},
      {R::kScale, "2000000", &wall.m_fDispScale, 2000000.0f, 0},
      {R::kScale, "0", &wall.m_fDispScale, 0.001f, 0},
      {R::kPileArea, "0.000001", &wall.m_fPileArea, 0.00001f, 1},
      {R::kPileInertia, "-1", &wall.m_fPileInertia, 0.00001f, 1},
      {R::kPileInertia, "0.5", &wall.m_fPileInertia, 0.5f, 1},
  };
  CWeiYiDlg dlg(wall);
  SetModalHook([&](CDialog& d) -> int {
    auto& fe = dynamic_cast<CWeiYiDlg&>(d);
    EXPECT_EQ(fe.m_tabCanShu.m_LieWidth, (std::vector<int>{180, 180})) << "values as wide as their labels";
    for (const Case& c : cases) {
      wall.m_bChanged = kUntouched;
      fe.m_tabCanShu.DealChangeData(c.row, 2, c.text);
      EXPECT_FLOAT_EQ(*c.field, c.stored) << "row " << c.row << " typed " << c.text;
      EXPECT_EQ(wall.m_bChanged, c.mark) << "row " << c.row << " typed " << c.text;
    }
    EXPECT_EQ(boxes.size(), 1u) << "only the letters were told; a value brought into range is shown, not told";
    fe.m_tabCanShu.DealChangeData(R::kPileGrade, 2, "C70");
    EXPECT_EQ(wall.m_nPileGrade, 11) << "the list ends at C70";
    fe.m_tabCanShu.DealChangeData(R::kPileGrade, 2, "C75");
    EXPECT_EQ(wall.m_nPileGrade, 11);
    fe.ClickButton(CWeiYiDlg::IDC_RETURN);
    return fe.GetModalResult();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

// An anchor's section value of 0 or less is replaced (an area by 1 cm², a modulus by
// 200000 MPa); every cell tells that a combined section is entered converted.
TEST_F(ClassicDialog, TheAnchorSectionGridReplacesValuesItCannotTake) {
  nalc::CTDQData wall;
  wall.m_fDigDepth = 6;
  wall.m_nNailerNum = 2;
  wall.m_nMaoGanNum = 2;
  wall.UpdateInvariants();
  wall.SetFileName("&TDQ_0001");
  CWeiYiDlg dlg(wall);
  SetModalHook([&](CDialog& d) -> int {
    auto& fe = dynamic_cast<CWeiYiDlg&>(d);
    EXPECT_EQ(fe.m_tabGanJian.GetHangNum(), 2);
    fe.m_tabGanJian.DealChangeData(2, 2, "12.5");
    EXPECT_FLOAT_EQ(wall.m_fMaoGanArea[1], 12.5f);
    fe.m_tabGanJian.DealChangeData(2, 2, "0");
    EXPECT_FLOAT_EQ(wall.m_fMaoGanArea[1], 1.0f) << "the grid's own replacement, not the file reader's 10";
    fe.m_tabGanJian.DealChangeData(1, 2, "-3");
    EXPECT_FLOAT_EQ(wall.m_fMaoGanArea[0], 1.0f);
    fe.m_tabGanJian.DealChangeData(1, 3, "-5");
    EXPECT_FLOAT_EQ(wall.m_fMaoGanE[0], 200000.0f);
    for (int c = 1; c <= 3; ++c)
      EXPECT_EQ(S(fe.m_tabGanJian.GetCell(1, c)->GetTiShi()), "如是组合截面，则面积\n和弹性模量为折合后数据。\n") << "column " << c;
    fe.ClickButton(CWeiYiDlg::IDC_RETURN);
    return fe.GetModalResult();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

// The parameter grid keeps only the lower bounds of its values: a mesh as coarse as
// the whole model, a large display scale or a large pile section are taken as typed.
TEST_F(ClassicDialog, TheDisplacementParametersHaveNoUpperBound) {
  nalc::CTDQData wall;
  wall.m_fDigDepth = 6;
  wall.m_nNailerNum = 2;
  wall.m_bWithPile = 1;
  wall.UpdateInvariants();
  wall.SetFileName("&TDQ_0001");
  CWeiYiDlg dlg(wall);
  struct Case {
    int row;
    const char* text;
    float* member;
    float want;
  };
  const Case cases[] = {
      {CTabWeiYiCanShu::kMesh, "5000", &wall.m_fMeshSize, 5000.0f},
      {CTabWeiYiCanShu::kMesh, "0.0005", &wall.m_fMeshSize, 0.001f},  // below 0.001: lifted to it
      {CTabWeiYiCanShu::kScale, "5000000", &wall.m_fDispScale, 5000000.0f},
      {CTabWeiYiCanShu::kPileArea, "20000", &wall.m_fPileArea, 20000.0f},
      {CTabWeiYiCanShu::kPileInertia, "20000", &wall.m_fPileInertia, 20000.0f},
      {CTabWeiYiCanShu::kPileInertia, "0.000001", &wall.m_fPileInertia, 0.00001f},
  };
  SetModalHook([&](CDialog& d) -> int {
    auto& fe = dynamic_cast<CWeiYiDlg&>(d);
    for (const Case& c : cases) {
      fe.m_tabCanShu.DealChangeData(c.row, 2, c.text);
      EXPECT_FLOAT_EQ(*c.member, c.want) << "row " << c.row << " typed " << c.text;
    }
    fe.ClickButton(CWeiYiDlg::IDC_RETURN);
    return fe.GetModalResult();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

// A section value of 0 or less is replaced in the cell it was typed into only: the
// row's other value, as a file left it, is not touched by the edit.
TEST_F(ClassicDialog, TheSectionGridsReplaceOnlyTheValueTyped) {
  nalc::CTDQData wall;
  wall.m_fDigDepth = 6;
  wall.m_nNailerNum = 2;
  wall.m_nMaoGanNum = 1;
  wall.m_nHuaGuanInNum = 1, wall.m_nHuaGuanTopNum = 1;
  wall.UpdateInvariants();
  wall.SetFileName("&TDQ_0001");
  struct Case { int row, col; const char* text; float* typed; float typedAfter; float* other; };
  const Case cases[] = {
      {1, 2, "0", &wall.m_fMaoGanArea[0], 1.0f, &wall.m_fMaoGanE[0]},
      {1, 3, "-5", &wall.m_fMaoGanE[0], 200000.0f, &wall.m_fMaoGanArea[0]},
      {1, 2, "-1", &wall.m_fHuaGuanInArea[0], 10.0f, &wall.m_fHuaGuanInE[0]},
      {2, 3, "0", &wall.m_fHuaGuanOutE[0], 200000.0f, &wall.m_fHuaGuanOutArea[0]},
  };
  CWeiYiDlg dlg(wall);
  SetModalHook([&](CDialog& d) -> int {
    auto& fe = dynamic_cast<CWeiYiDlg&>(d);
    CNailerTable* grids[] = {&fe.m_tabGanJian, &fe.m_tabGanJian, &fe.m_tabHuaGuan, &fe.m_tabHuaGuan};
    for (size_t k = 0; k < std::size(cases); ++k) {
      const Case& c = cases[k];
      *c.other = -3;  // as a file may hold it
      grids[k]->DealChangeData(c.row, c.col, c.text);
      EXPECT_FLOAT_EQ(*c.typed, c.typedAfter) << "case " << k;
      EXPECT_FLOAT_EQ(*c.other, -3.0f) << "case " << k;
    }
    fe.ClickButton(CWeiYiDlg::IDC_RETURN);
    return fe.GetModalResult();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

// The reinforced soil inside the pit: the box on the soil page switches the wall's
// block on and off, and its row takes input only while it is on.
TEST_F(ClassicDialog, TheReinforcedSoilRowFollowsItsBox) {
  nalc::CTDQData wall;
  Run(wall, [&](CTDQDlg& d) {
    d.m_tab.UserSelect(1);
    EXPECT_EQ(S(d.m_pageTuCeng.m_tabJiaGu.Text(1, 1)), "---");
    EXPECT_FALSE(d.m_pageTuCeng.m_tabJiaGu.CanEdit(1, 1));
    CTDQPageTuCeng& soil = d.m_pageTuCeng;
    soil.ClickButton(CTDQPageTuCeng::IDC_JIAGU);
    EXPECT_EQ(wall.m_bJiaGu, 1);
    EXPECT_EQ(soil.IsDlgButtonChecked(CTDQPageTuCeng::IDC_JIAGU), static_cast<UINT>(BST_CHECKED));
    d.m_pageTuCeng.m_tabJiaGu.DealChangeData(1, 1, "4.5");
    EXPECT_FLOAT_EQ(wall.m_fJiaGuWidth, 4.5f);
    d.m_pageTuCeng.m_tabJiaGu.DealChangeData(1, 6, "95");
    EXPECT_FLOAT_EQ(wall.m_JiaGuTu.m_fFai, 35.0f) << "a friction angle of 95° is refused";
    soil.ClickButton(CTDQPageTuCeng::IDC_JIAGU);
    EXPECT_EQ(wall.m_bJiaGu, 0);
    EXPECT_EQ(S(d.m_pageTuCeng.m_tabJiaGu.Text(1, 1)), "---");
  });
}

// The soil page's own controls: the box starts as the wall's flag stands and every click
// turns the flag and redraws the sketch; the bond reference follows the code and opens
// that code's table. Both live on the page, not on the dialog.
TEST_F(ClassicDialog, TheSoilPageCarriesTheReinforcementBoxAndTheBondReference) {
  for (int flag : {0, 1}) {
    nalc::CTDQData wall;
    wall.m_bJiaGu = flag;
    Run(wall, [&](CTDQDlg& d) {
      SCOPED_TRACE(flag);
      CTDQPageTuCeng& soil = d.m_pageTuCeng;
      for (UINT id : {CTDQPageTuCeng::IDC_JIAGU, CTDQPageTuCeng::IDC_BOND}) {
        EXPECT_EQ(d.GetDlgItem(int(id)), nullptr) << id;
        ASSERT_NE(soil.GetDlgItem(int(id)), nullptr) << id;
      }
      EXPECT_EQ(soil.m_btnMoZuLi.m_hWnd, soil.GetDlgItem(CTDQPageTuCeng::IDC_BOND)->m_hWnd);
      EXPECT_EQ(S(soil.GetDlgItem(CTDQPageTuCeng::IDC_JIAGU)->GetWindowText()), "坑内侧采用人工加固");
      d.m_tab.UserSelect(1);
      EXPECT_EQ(soil.IsDlgButtonChecked(CTDQPageTuCeng::IDC_JIAGU), UINT(flag));
      for (int click = 1; click <= 2; ++click) {
        const int sketches = d.m_nSketches;
        soil.ClickButton(CTDQPageTuCeng::IDC_JIAGU);
        EXPECT_EQ(wall.m_bJiaGu, (flag + click) % 2) << click;
        EXPECT_EQ(soil.IsDlgButtonChecked(CTDQPageTuCeng::IDC_JIAGU), UINT(wall.m_bJiaGu)) << click;
        EXPECT_EQ(d.m_nSketches, sketches + 1) << "the block is in the sketch";
      }
      // A wall that comes with the other flag (a file read) brings the box with it, so
      // the next click turns the flag the way the box shows.
      wall.m_bJiaGu = !wall.m_bJiaGu;
      d.SendMessage(nailer_tables::kTableUpdate, 0, 0);
      EXPECT_EQ(soil.IsDlgButtonChecked(CTDQPageTuCeng::IDC_JIAGU), UINT(wall.m_bJiaGu));
      soil.ClickButton(CTDQPageTuCeng::IDC_JIAGU);
      EXPECT_EQ(soil.IsDlgButtonChecked(CTDQPageTuCeng::IDC_JIAGU), UINT(wall.m_bJiaGu));
    });
  }
  struct Code {
    int method;
    const char* caption;
  } const codes[] = {{0, "表6.1.4(JGJ 120-99)"}, {1, "表5.1.5(CECS 96:97)"}, {2, "表12.2.7(YB 9258:97)"},
                     {3, "表6.8.6.1(广州规范)"}, {4, ""},                     {6, ""},
                     {2, "表12.2.7(YB 9258:97)"}};
  nalc::CTDQData wall;
  Run(wall, [&](CTDQDlg& d) {
    d.m_tab.UserSelect(1);
    CTDQPageTuCeng& soil = d.m_pageTuCeng;
    CWnd* bond = soil.GetDlgItem(CTDQPageTuCeng::IDC_BOND);
    ASSERT_NE(bond, nullptr);
    for (const Code& c : codes) {
      SCOPED_TRACE(c.method);
      // The grid offers the later methods; the older codes come with files read.
      wall.m_nMethod = c.method;
      d.m_pPages[0]->SendMessage(nailer_tables::kTableUpdate, 0, 0);
      EXPECT_EQ(S(bond->GetWindowText()), c.caption);
      EXPECT_EQ(bond->m_hWnd->isHidden(), !*c.caption);
      EXPECT_EQ(bond->IsWindowEnabled(), BOOL(*c.caption != 0));
      if (!*c.caption) continue;
      int opened = -1;
      otherDialog = [&](CDialog& b) {
        if (auto* table = dynamic_cast<CDingTuMoZuLiDlg*>(&b)) {
          opened = table->m_nTable;
          EXPECT_EQ(table->m_pParentWnd, nullptr) << "the reference is made without a parent";
        }
        return static_cast<int>(IDOK);
      };
      soil.ClickButton(CTDQPageTuCeng::IDC_BOND);
      EXPECT_EQ(opened, c.method) << "the table of the wall's code";
    }
  });
}

// The reinforced-soil row's colours: its first column is a value, painted as the
// others while the row takes input; a selected row marks the label and open cells.
TEST_F(ClassicDialog, TheReinforcedSoilRowIsPaintedByWhatItTakes) {
  const COLORREF label = RGB(245, 245, 238), readOnly = RGB(240, 240, 240), open = RGB(255, 255, 255), chosen = RGB(160, 220, 230);
  struct Case {
    int on, selected;
    COLORREF first, other;
  } cases[] = {{0, 0, label, readOnly}, {1, 0, open, open}, {1, 1, chosen, chosen}, {0, 1, chosen, readOnly}};
  for (const Case& c : cases) {
    nalc::CTDQData wall;
    wall.m_bJiaGu = c.on;
    Run(wall, [&](CTDQDlg& d) {
      d.m_tab.UserSelect(1);
      d.m_pageTuCeng.m_tabJiaGu.ReSetCellData();
      d.m_pageTuCeng.m_tabJiaGu.SetMutiSelection(1, c.selected);
      EXPECT_EQ(d.m_pageTuCeng.m_tabJiaGu.GetHangLieBkColor(1, 1), c.first) << "on " << c.on << ", selected " << c.selected;
      for (int col : {2, 8}) EXPECT_EQ(d.m_pageTuCeng.m_tabJiaGu.GetHangLieBkColor(1, col), c.other) << "column " << col << ", on " << c.on << ", selected " << c.selected;
    });
  }
}

// The layer rows carry the anchors' bond, the water mode where the code reads it
// layer by layer, and the elastic values the displacement model uses.
// The classic grids' cells tell what they hold: the tip of each, as the code and the
// edition in force choose it.
TEST(ClassicGridTips, EachCellTellsWhatItHolds) {
  auto tip = [](CNailerTable& g, int hang, int lie) {
    CETCell* c = g.GetCell(hang, lie);
    return c ? std::string(c->GetTiShi().GetString()) : std::string("(no cell)");
  };
  nalc::CTDQData w;
  w.m_nMaoGanNum = 1, w.m_nHuaGuanInNum = 1, w.m_nHuaGuanTopNum = 1;
  w.m_bSheJi = 0;  // a check: the nails' bars are input and carry their tip
  CTabTuCengGeShu layerCount;
  CTabTuCeng soil;
  CTabNailerShu nailCount;
  CTabNailer nails;
  CTabMaoGanShu anchorCount;
  CTabMaoGan anchors;
  CTabHuaGuanNeiShu insideCount;
  CTabHuaGuanWaiShu outsideCount;
  CTabHuaGuanNei inside;
  CTabHuaGuanWai outside;
  CTabAnQuanXiShu factors;
  CTabYuanHuSlipcal stability;
  const std::initializer_list<CNailerTable*> grids = {&layerCount, &soil,         &nailCount,    &nails,
                                                      &anchorCount, &anchors,     &insideCount,  &outsideCount,
                                                      &inside,      &outside,     &factors,      &stability};
  for (CNailerTable* g : grids) g->m_pData = &w;
  const int edition = G_guifan;
  G_guifan = 2010;
  w.m_nMethod = 0;
  for (CNailerTable* g : grids) g->ReSetCellData();
  EXPECT_EQ(tip(layerCount, 1, 2), "注意：土层数为1-50\n。从地表开始向下编号。");
  EXPECT_EQ(tip(soil, 1, 8), "可按下面的按钮，参照规范推荐值。");
  EXPECT_EQ(tip(nailCount, 1, 2), "土钉道数取值范围为1-50。\n");
  EXPECT_NE(tip(nails, 1, 7).find("R表示HRBF500"), std::string::npos) << tip(nails, 1, 7);
  EXPECT_EQ(tip(anchorCount, 1, 2), "锚杆道数，取值范围为1-50。\n");
  EXPECT_EQ(tip(anchors, 1, 7), "锚固长 = 锚杆总长 - 自由锻长度");
  EXPECT_EQ(tip(anchors, 1, 8), "锚固锻的直径\n用此参数来计算锚杆的抗拔力。");
  EXPECT_EQ(tip(anchors, 1, 9), "此参数用于计算整体稳定\n计算时取该值和滑弧外锚固段与土体\n摩擦阻力二者之中较小值。");
  EXPECT_EQ(tip(insideCount, 1, 2), "基坑内侧花管排数为1-50。\n在开挖到底后最后一种工况才考虑其作用。\n");
  EXPECT_EQ(tip(outsideCount, 1, 2), "基坑外侧花管排数为1-50\n");
  EXPECT_EQ(tip(factors, 1, 2), "一级基坑  1.10\n二级基坑  1.00\n三级基坑  0.90");
  EXPECT_EQ(tip(factors, 5, 2), "可用来对设计得到的钢筋面积进行调整。\n调整的方法是将设计结果乘以该系数。\n");
  EXPECT_NE(tip(stability, 1, 2).find("因为稳定计算时间较长"), std::string::npos);
  // Another code and edition: no table to point to, the older grade letters, the code's own factors.
  G_guifan = 2002;
  w.m_nMethod = 5;
  for (CNailerTable* g : std::initializer_list<CNailerTable*>{&soil, &nails, &factors}) g->ReSetCellData();
  EXPECT_EQ(tip(soil, 1, 8), "");
  EXPECT_NE(tip(nails, 1, 7).find("d表示HPB235"), std::string::npos) << tip(nails, 1, 7);
  EXPECT_EQ(tip(factors, 1, 2), "取值1.3~2.0\n");
  EXPECT_EQ(tip(factors, 2, 2), "") << "the internal factor has no tip";
  w.m_nMethod = 2;
  factors.ReSetCellData();
  EXPECT_EQ(tip(factors, 2, 2), ">=1.1~1.2");
  G_guifan = edition;
}

TEST(SoilLayerGrid, ElasticValuesAndTheWaterModeByCode) {
  nalc::CTDQData w;
  CTabTuCeng g;
  g.m_pData = &w;
  w.m_nMethod = 1;
  g.ReSetCellData();
  EXPECT_EQ(S(g.Text(1, 10)), "---") << "CECS takes water and soil for the whole wall";
  g.DealChangeData(1, 11, "0.35");
  EXPECT_FLOAT_EQ(w.m_TuCengData.m_TuCeng[0].m_fMu, 0.35f);
  // The grid keeps ratios up to 0.8; one of a half or more is no elastic soil, and the
  // calculation refuses it naming the layer rather than computing with it.
  g.DealChangeData(1, 11, "0.6");
  EXPECT_FLOAT_EQ(w.m_TuCengData.m_TuCeng[0].m_fMu, 0.6f);
  EXPECT_NE(S(FirstImpossibleInput(nalc::ClassicLimits(w))).find("第1层土泊松比"), std::string::npos);
  g.DealChangeData(1, 11, "0.9");
  EXPECT_FLOAT_EQ(w.m_TuCengData.m_TuCeng[0].m_fMu, 0.6f) << "beyond 0.8 the grid keeps the ratio";
  g.DealChangeData(1, 11, "0.35");
  EXPECT_TRUE(FirstImpossibleInput(nalc::ClassicLimits(w)).IsEmpty());
  g.DealChangeData(1, 12, "25");
  EXPECT_FLOAT_EQ(w.m_TuCengData.m_TuCeng[0].m_fE, 25.0f);
  g.DealChangeData(1, 9, "140");
  EXPECT_FLOAT_EQ(w.m_TuCengData.m_TuCeng[0].m_fQsMaoGan, 140.0f);
  w.m_nMethod = 0;
  g.ReSetCellData();
  g.DealChangeData(1, 10, "分算");
  EXPECT_EQ(w.m_TuCengData.m_TuCeng[0].m_bHeSuan, 0);
  g.DealChangeData(1, 10, "合算");
  EXPECT_EQ(w.m_TuCengData.m_TuCeng[0].m_bHeSuan, 1);
}

// The search-option, external-stability and face grids, windowless: each edit is
// stored within its limits or refused with the field unchanged.
struct GridEdit {
  const char* what;
  int grid;  // 0 search options, 1 external stability, 2 face
  int row;
  const char* text;
  std::function<double(const nalc::CTDQData&)> field;
  double expected;
};
class StabilityAndFaceGrids : public ::testing::TestWithParam<GridEdit> {};
TEST_P(StabilityAndFaceGrids, EditsStayWithinTheirLimits) {
  const GridEdit& c = GetParam();
  nalc::CTDQData w;
  w.m_fCutDepth = 3, w.m_fCutStep = 1;
  CTabQiTaCanShu search;
  CTabWaiBuSlipcal external;
  CTabMianCeng face;
  CNailerTable* grids[] = {&search, &external, &face};
  CNailerTable& g = *grids[c.grid];
  g.m_pData = &w;
  g.ReSetCellData();
  g.DealChangeData(c.row, 2, c.text);
  EXPECT_NEAR(c.field(w), c.expected, 1e-6) << c.what;
}
INSTANTIATE_TEST_SUITE_P(
    Cases, StabilityAndFaceGrids,
    ::testing::Values(
        GridEdit{"a search step beyond the search depth", 0, CTabQiTaCanShu::kCutStep, "4", [](auto& w) { return w.m_fCutStep; }, 1},
        GridEdit{"a step within it", 0, CTabQiTaCanShu::kCutStep, "0.5", [](auto& w) { return w.m_fCutStep; }, 0.5},
        GridEdit{"a search depth of 120 m", 0, CTabQiTaCanShu::kCutDepth, "120", [](auto& w) { return w.m_fCutDepth; }, 3},
        GridEdit{"\"是\" searches with the nails", 0, CTabQiTaCanShu::kReinforced, "是", [](auto& w) { return w.m_bJiaJin; }, 0},
        GridEdit{"CECS keeps its own reduction", 0, CTabQiTaCanShu::kZheJian, "0.8", [](auto& w) { return w.m_fZheJian13; }, 0.8},
        GridEdit{"total stresses", 0, CTabQiTaCanShu::kWater, "有效应力法", [](auto& w) { return w.m_nZongYingLi; }, 0},
        GridEdit{"a toe distance of the whole width", 1, CTabWaiBuSlipcal::kLq, "10", [](auto& w) { return w.m_fLq; }, 0},
        GridEdit{"a toe distance under the block", 1, CTabWaiBuSlipcal::kLq, "2.5", [](auto& w) { return w.m_fLq; }, 2.5},
        GridEdit{"a back angle below 30°", 1, CTabWaiBuSlipcal::kAlfa, "20", [](auto& w) { return w.m_fQiangAlfa; }, 90},
        GridEdit{"a base friction of 0.95", 1, CTabWaiBuSlipcal::kMu, "0.95", [](auto& w) { return w.m_fMuBase; }, 0.3f},
        GridEdit{"the depth of Ea is derived", 1, CTabWaiBuSlipcal::kEaDepth, "3", [](auto& w) { return w.m_fEaRatio; }, 0.66f},
        GridEdit{"a face of 40 mm", 2, CTabMianCeng::kThickness, "40", [](auto& w) { return w.m_nMianCengHd; }, 100},
        GridEdit{"a face of 600 mm", 2, CTabMianCeng::kThickness, "600", [](auto& w) { return w.m_nMianCengHd; }, 100},
        GridEdit{"a face of 300 mm", 2, CTabMianCeng::kThickness, "300", [](auto& w) { return w.m_nMianCengHd; }, 300},
        GridEdit{"a horizontal mesh E10@250", 2, CTabMianCeng::kBarsH, "E10@250", [](auto& w) { return w.m_GuJinH.m_nJianJu; }, 250},
        GridEdit{"a mesh text that is no mesh", 2, CTabMianCeng::kBarsV, "ten bars", [](auto& w) { return w.m_GuJinV.m_nJianJu; }, 150},
        GridEdit{"sheet A1", 2, CTabMianCeng::kSheet, "A1", [](auto& w) { return w.m_nTuFu; }, 1}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(StabilityAndFaceGrids, RowsFollowTheRuleAndTheWater) {
  nalc::CTDQData w;
  CTabWaiBuSlipcal external;
  external.m_pData = &w;
  external.ReSetCellData();
  EXPECT_EQ(S(external.Text(CTabWaiBuSlipcal::kSlide, 1)), "抗滑移安全系数");
  EXPECT_FALSE(external.CanEdit(CTabWaiBuSlipcal::kEaDepth, 2));
  EXPECT_EQ(S(external.Text(CTabWaiBuSlipcal::kEaDepth, 2)), "6.600") << "0.66 of the 10 m wall";
  external.DealChangeData(CTabWaiBuSlipcal::kMethod, 2, nalc::G_strWBWDFangFa[1]);
  external.ReSetCellData();
  EXPECT_EQ(S(external.Text(CTabWaiBuSlipcal::kSlide, 1)), "抗滑移抗力分项系数");
  CTabQiTaCanShu search;
  search.m_pData = &w;
  w.m_nMethod = 5;
  search.ReSetCellData();
  search.DealChangeData(CTabQiTaCanShu::kZheJian, 2, "0.7");
  EXPECT_FLOAT_EQ(w.m_fZheJian, 0.7f) << "the other codes' reduction";
  EXPECT_FLOAT_EQ(w.m_fZheJian13, 1.0f);
  CTabMianCeng face;
  face.m_pData = &w;
  face.ReSetCellData();
  face.DealChangeData(CTabMianCeng::kBarsH, 2, "E10@150");
  face.ReSetCellData();
  EXPECT_EQ(S(face.Text(CTabMianCeng::kBarsH, 2)), S(w.m_GuJinH.GetString()));
  EXPECT_EQ(w.m_GuJinH.m_GangJin.m_nDiameter, 10);
}

// A window that keeps the grid messages it is sent, so a test can see what a grid
// tells its page (and, for the pipe grids, the page's dialog behind it).
struct MessageLog : CWnd {
  std::vector<std::tuple<UINT, WPARAM, LPARAM, std::string>> got;
  std::string name;
  LRESULT WindowProc(UINT m, WPARAM wp, LPARAM lp) override {
    if (m == nailer_tables::kTableUpdate || m == nailer_tables::kSketchUpdate || m == nailer_tables::kTableNote ||
        m == nailer_tables::kLoadTypeChanged)
      got.emplace_back(m, wp, lp, name);
    return CWnd::WindowProc(m, wp, lp);
  }
};

TEST(ClassicGridMessages, EachEditTellsThePageWhatChanged) {
  constexpr UINT T = nailer_tables::kTableUpdate, K = nailer_tables::kSketchUpdate, N = nailer_tables::kTableNote;
  using Sent = std::vector<std::tuple<UINT, WPARAM, LPARAM, std::string>>;
  struct Case {
    const char* what;
    // 0 layers, 1 nails, 2 anchors, 3 pipes inside, 4 pipes at the top, 5 search, 6 circle, 7 face, 8 factors,
    // 9 gravity wall; the counts: 10 layers, 11 nails, 12 anchors, 13 pipes inside, 14 pipes at the top;
    // the surcharges: 15 classic, 16 composite
    int grid;
    int row, col;
    const char* text;
    Sent expected;
  } const cases[] = {
      {"layer count", 10, 1, 2, "3", {{T, 1, 0, "page"}, {K, 0, 0, "page"}}},
      {"layer cohesion", 0, 1, 6, "12", {{T, 0, 0, "page"}, {K, 0, 0, "page"}}},
      {"nail count", 11, 1, 2, "2", {{T, 1, 0, "page"}, {K, 0, 0, "page"}}},
      {"nail spacing", 1, 1, 2, "1.2", {{T, 0, 0, "page"}, {K, 0, 0, "page"}}},
      {"anchor count", 12, 1, 2, "2", {{T, 1, 0, "page"}, {K, 0, 0, "page"}}},
      {"anchor total length", 2, 1, 6, "14", {{K, 0, 0, "page"}, {T, 0, 0, "page"}, {N, 0, 0, "page"}}},
      {"anchor vertical spacing", 2, 1, 4, "1.5",
       {{K, 0, 0, "page"}, {T, 0, 0, "page"}, {N, 0, 0, "page"}, {T, 0, nailer_tables::kAnchorSpacingChanged, "page"}}},
      {"inside pipe count", 13, 1, 2, "2", {{T, 1, 0, "page"}, {K, 0, 0, "dialog"}}},
      {"top pipe count", 14, 1, 2, "2", {{T, 1, 0, "page"}, {K, 0, 0, "dialog"}}},
      {"inside pipe length", 3, 1, 6, "6", {{K, 0, 0, "dialog"}}},
      {"top pipe length", 4, 1, 6, "6", {{T, 0, 0, "page"}, {K, 0, 0, "dialog"}}},
      {"search depth", 5, CTabQiTaCanShu::kCutDepth, 2, "4", {{T, 0, 0, "page"}}},
      {"slice width", 6, 11, 2, "0.8", {{K, 0, 0, "page"}}},
      {"face bars", 7, CTabMianCeng::kBarsH, 2, "d8@150", {{T, 0, 0, "page"}}},
      {"face factor", 7, CTabMianCeng::kFactor, 2, "1.3", {{T, 0, 0, "page"}}},
      {"a factor", 8, 1, 2, "1.1", {{T, 0, 0, "page"}}},
      {"gravity-wall beta", 9, CTabWaiBuSlipcal::kBeta, 2, "10", {{T, 0, 0, "page"}, {K, 0, 0, "page"}}},
      {"surcharge type", 15, 1, 2, "局部均布",
       {{nailer_tables::kLoadTypeChanged, 0, 0, "page"}, {T, 0, 0, "page"}, {K, 0, 0, "page"}}},
      {"surcharge value", 15, 1, 3, "25", {{T, 0, 0, "page"}, {K, 0, 0, "page"}}},
      {"composite surcharge type", 16, 1, 2, "局部均布", {{K, 0, 0, "page"}, {T, 0, 0, "page"}}},
      {"composite surcharge value", 16, 1, 3, "25", {{K, 0, 0, "page"}, {T, 0, 0, "page"}}},
  };
  for (const Case& c : cases) {
    nalc::CTDQData w;
    w.m_nMaoGanNum = 1, w.m_nNailerNum = 1, w.m_nHuaGuanInNum = 1, w.m_nHuaGuanTopNum = 1;
    w.m_nLoadNum = 1, w.m_Load[0].m_nType = 0;
    MessageLog dialog, page;
    dialog.name = "dialog", page.name = "page";
    ASSERT_TRUE(dialog.Create(nullptr, "dialog", 0, CRect(0, 0, 900, 600), nullptr, 0));
    ASSERT_TRUE(page.Create(nullptr, "page", WS_CHILD, CRect(0, 0, 900, 600), &dialog, 1));
    CTabTuCeng layers;
    CTabNailer nails;
    CTabMaoGan anchors;
    CTabHuaGuanNei inside;
    CTabHuaGuanWai top;
    CTabQiTaCanShu search;
    CTabYuanHuSlipcal circle;
    CTabMianCeng face;
    CTabAnQuanXiShu factors;
    CTabWaiBuSlipcal gravity;
    CTabTuCengGeShu layerCount;
    CTabNailerShu nailCount;
    CTabMaoGanShu anchorCount;
    CTabHuaGuanNeiShu insideCount;
    CTabHuaGuanWaiShu topCount;
    CTabJiKengChaoZai loads;
    CTabHeZai_FHTD compositeLoads;
    CNailerTable* grids[] = {&layers,  &nails,      &anchors,   &inside,      &top,         &search,      &circle,
                             &face,    &factors,    &gravity,   &layerCount,  &nailCount,   &anchorCount, &insideCount,
                             &topCount, &loads,     &compositeLoads};
    CNailerTable& g = *grids[c.grid];
    // The composite sheet works on a composite wall; the classic ones on the classic.
    nalc::CFuHeTDQData composite;
    static_cast<nalc::CTDQData&>(composite) = w;
    g.m_pData = &g == &compositeLoads ? &composite : &w;
    ASSERT_TRUE(g.Create(CRect(0, 0, 800, 400), &page, 100)) << c.what;
    g.DealChangeData(c.row, c.col, c.text);
    // The page and the dialog log apart: compare each receiver's messages in order.
    Sent expectedPage, expectedDialog, gotPage = page.got, gotDialog = dialog.got;
    for (const auto& e : c.expected) (std::get<3>(e) == "page" ? expectedPage : expectedDialog).push_back(e);
    EXPECT_EQ(gotPage, expectedPage) << c.what;
    EXPECT_EQ(gotDialog, expectedDialog) << c.what;
  }
}

TEST(NailAndAnchorGrids, DesignHidesTheNailResultsAndAnchorsFollowTheirOwnLimits) {
  nalc::CTDQData w;
  w.m_nNailerNum = 1, w.m_nMaoGanNum = 1;
  w.m_MaoGan[0].m_fLength = 10, w.m_MaoGan[0].m_fMaoGuLength = 12;
  CTabNailer nails;
  CTabMaoGan anchors;
  nails.m_pData = anchors.m_pData = &w;
  w.m_bSheJi = 1;
  nails.ReSetCellData();
  EXPECT_EQ(S(nails.Text(1, 1)), "1") << "the first nail heads the list";
  for (int col : {6, 7}) {
    EXPECT_EQ(S(nails.Text(1, col)), "---") << "a design finds the length and the bars, col " << col;
    EXPECT_FALSE(nails.CanEdit(1, col));
  }
  w.m_bSheJi = 0;
  nails.ReSetCellData();
  EXPECT_NE(S(nails.Text(1, 7)), "---");
  const float angle = w.m_Nailer[0].m_fAngle;
  nails.DealChangeData(1, 4, "90");
  EXPECT_FLOAT_EQ(w.m_Nailer[0].m_fAngle, angle) << "90° refused";
  nails.DealChangeData(1, 4, "89.95");
  EXPECT_FLOAT_EQ(w.m_Nailer[0].m_fAngle, 89.95f) << "anything short of 90° is taken";
  nails.DealChangeData(1, 2, "0.005");
  EXPECT_FLOAT_EQ(w.m_Nailer[0].m_fSpaceH, 0.005f);

  anchors.ReSetCellData();
  EXPECT_EQ(S(anchors.Text(1, 1)), "1") << "the first anchor heads the list";
  EXPECT_EQ(S(anchors.Text(1, 2)), "锚杆");
  EXPECT_FLOAT_EQ(w.m_MaoGan[0].m_fMaoGuLength, 12.0f) << "opening the grid changes no anchor";
  const char* titles[] = {"序号", "类型", "水平间距\n(m)", "竖向间距\n(m)", "入射角\n(°)", "总长\n(m)", "锚固\n长(m)", "锚固体直\n径(mm)", "抗拉力\n(kN)"};
  for (int col = 1; col <= 9; ++col) EXPECT_EQ(S(anchors.GetTitle(col)), titles[col - 1]) << col;
  struct Edit {
    int col;
    const char* text;
    std::function<float()> field;
    float expected;
  } const edits[] = {
      {5, "0", [&] { return w.m_MaoGan[0].m_fAngle; }, w.m_MaoGan[0].m_fAngle},  // an anchor lies at some angle
      {5, "90", [&] { return w.m_MaoGan[0].m_fAngle; }, 90},
      {7, "11", [&] { return w.m_MaoGan[0].m_fMaoGuLength; }, 12},  // longer than the anchor as built
      {6, "300", [&] { return w.m_MaoGan[0].m_fLength; }, 300},
      {8, "150", [&] { return float(w.m_MaoGan[0].m_nHoleDia); }, 150},
      {9, "250000", [&] { return w.m_MaoGan[0].m_fTy; }, 250000},
  };
  for (const Edit& e : edits) {
    anchors.DealChangeData(1, e.col, e.text);
    EXPECT_FLOAT_EQ(e.field(), e.expected) << "col " << e.col << " typed " << e.text;
  }
  anchors.ReSetCellData();
  anchors.DealChangeData(1, 7, "20");
  EXPECT_FLOAT_EQ(w.m_MaoGan[0].m_fMaoGuLength, 20.0f) << "the longer anchor takes the longer bond once rebuilt";
}

TEST(SoilLayerGrid, CaptionsAndAFrictionShortOfARightAngle) {
  nalc::CTDQData w;
  CTabTuCeng g;
  g.m_pData = &w;
  g.ReSetCellData();
  CTabTuCengGeShu count;
  count.m_pData = &w;
  count.ReSetCellData();
  EXPECT_EQ(S(count.Text(1, 1)), "土层数");
  EXPECT_EQ(count.GetHangNum(), 1) << "the count has a grid of its own";
  EXPECT_EQ(S(g.Text(1, 1)), "1") << "the first layer heads the list";
  EXPECT_EQ(S(g.GetTitle(2)), "土类型");
  EXPECT_EQ(S(g.GetTitle(7)), "内摩擦角(°)");
  EXPECT_EQ(S(g.GetTitle(8)), "钉土摩阻力(kPa)");
  g.DealChangeData(1, 7, "89.95");
  EXPECT_FLOAT_EQ(w.m_TuCengData.m_TuCeng[0].m_fFai, 89.95f);
  g.DealChangeData(1, 7, "90");
  EXPECT_FLOAT_EQ(w.m_TuCengData.m_TuCeng[0].m_fFai, 89.95f);
}

TEST(PipeGrids, AMobilisationAboveOneAndAnyLeanShortOfTheGroundAreTaken) {
  nalc::CTDQData w;
  w.m_nHuaGuanInNum = 1;
  CTabHuaGuanNei g;
  g.m_pData = &w;
  g.ReSetCellData();
  g.DealChangeData(1, 7, "1.2");
  EXPECT_FLOAT_EQ(w.m_HuaGuanIn[0].m_fXiShu, 1.2f);
  const float angle = w.m_HuaGuanIn[0].m_fAngle;
  for (const char* a : {"0", "180"}) {
    g.DealChangeData(1, 4, a);
    EXPECT_FLOAT_EQ(w.m_HuaGuanIn[0].m_fAngle, angle) << a;
  }
  g.DealChangeData(1, 4, "179.95");
  EXPECT_FLOAT_EQ(w.m_HuaGuanIn[0].m_fAngle, 179.95f);
}

// Counts and the nail bond are brought into their ranges, not refused; letters are.
TEST(ClassicGridRanges, CountsAndTheNailBondAreBroughtIntoRange) {
  struct Case {
    int grid;  // the counts: 0 layers, 1 nails, 2 anchors, 3 pipes inside, 4 pipes at the top; 5 the layers
    int row, col;
    const char* text;
    std::function<double(const nalc::CTDQData&)> field;
    double expected;
  };
  const auto layers = [](const nalc::CTDQData& w) { return w.m_TuCengData.m_nNum; };
  const auto bond = [](const nalc::CTDQData& w) { return w.m_TuCengData.m_TuCeng[0].m_fQsNail; };
  const auto nails = [](const nalc::CTDQData& w) { return w.m_nNailerNum; };
  const auto anchors = [](const nalc::CTDQData& w) { return w.m_nMaoGanNum; };
  const auto inside = [](const nalc::CTDQData& w) { return w.m_nHuaGuanInNum; };
  const auto top = [](const nalc::CTDQData& w) { return w.m_nHuaGuanTopNum; };
  const nalc::CTDQData fresh;
  const double bond0 = fresh.m_TuCengData.m_TuCeng[0].m_fQsNail;
  const Case cases[] = {
      {0, 1, 2, "0", layers, 1},      {0, 1, 2, "-2", layers, 1},     {0, 1, 2, "60", layers, 50},  {0, 1, 2, "7", layers, 7},
      {0, 1, 2, "x", layers, 2},      {0, 1, 2, "2.5", layers, 2},    {5, 1, 8, "0", bond, 0.1},    {5, 1, 8, "-5", bond, 0.1},
      {5, 1, 8, "0.05", bond, 0.1},   {5, 1, 8, "45", bond, 45},      {5, 1, 8, "12000", bond, 12000},
      {5, 1, 8, "abc", bond, bond0},     {1, 1, 2, "-3", nails, 0},      {1, 1, 2, "70", nails, 50},   {1, 1, 2, "12", nails, 12},
      {2, 1, 2, "-1", anchors, 0},    {2, 1, 2, "51", anchors, 50},   {3, 1, 2, "80", inside, 50},  {3, 1, 2, "-4", inside, 0},
      {4, 1, 2, "55", top, 50},       {4, 1, 2, "0", top, 0},
  };
  for (const Case& c : cases) {
    nalc::CTDQData w;
    w.m_TuCengData.m_nNum = 2, w.m_nNailerNum = 1, w.m_nMaoGanNum = 1, w.m_nHuaGuanInNum = 1, w.m_nHuaGuanTopNum = 1;
    CTabTuCengGeShu layerCount;
    CTabNailerShu nailCount;
    CTabMaoGanShu anchorCount;
    CTabHuaGuanNeiShu insideCount;
    CTabHuaGuanWaiShu topCount;
    CTabTuCeng layerGrid;
    CNailerTable* grids[] = {&layerCount, &nailCount, &anchorCount, &insideCount, &topCount, &layerGrid};
    CNailerTable& g = *grids[c.grid];
    g.m_pData = &w;
    g.ReSetCellData();
    g.DealChangeData(c.row, c.col, c.text);
    EXPECT_NEAR(c.field(w), c.expected, 1e-6) << "grid " << c.grid << " typed " << c.text;
  }
}

// The basic grid's slope-segment and surcharge counts are brought to the nearer end of
// 1..10 and 0..10; the rows of their grids follow the count kept.
TEST(ClassicGridRanges, TheBasicCountsAreBroughtIntoRange) {
  using R = CTabJiBenCanShu;
  struct Case {
    int row;
    const char* text;
    int slopes, loads;
  } const cases[] = {
      {R::kSlopeCount, "0", 1, 2},   {R::kSlopeCount, "-4", 1, 2}, {R::kSlopeCount, "12", 10, 2},
      {R::kSlopeCount, "4", 4, 2},   {R::kSlopeCount, "two", 3, 2}, {R::kLoadCount, "-1", 3, 0},
      {R::kLoadCount, "11", 3, 10},  {R::kLoadCount, "0", 3, 0},   {R::kLoadCount, "7", 3, 7},
  };
  for (const Case& c : cases) {
    nalc::CTDQData w;
    w.m_fDigDepth = 6;
    w.m_nPoXianNum = 3, w.m_nLoadNum = 2;
    w.UpdatePoXianData();
    CTabJiBenCanShu basic;
    CTabPoXian slope;
    CTabJiKengChaoZai loads;
    basic.m_pData = slope.m_pData = loads.m_pData = &w;
    basic.ReSetCellData();
    basic.DealChangeData(c.row, 2, c.text);
    EXPECT_EQ(w.m_nPoXianNum, c.slopes) << "typed " << c.text;
    EXPECT_EQ(w.m_nLoadNum, c.loads) << "typed " << c.text;
    slope.ReSetCellData();
    loads.ReSetCellData();
    EXPECT_EQ(slope.GetHangNum(), c.slopes) << "typed " << c.text;
    EXPECT_EQ(loads.GetHangNum(), c.loads) << "typed " << c.text;
    float others = 0;
    for (int i = 0; i + 1 < w.m_nPoXianNum; ++i) others += w.m_PoXian[i].m_fDy;
    EXPECT_NEAR(w.m_PoXian[w.m_nPoXianNum - 1].m_fDy, 6.0f - others, 1e-4) << "the last segment closes the slope, typed " << c.text;
  }
}

// Where a grid gives no upper limit only what no wall can have is refused: a thick
// bottom layer, a wide hole or a high factor is the engineer's to give.
TEST(ClassicGridRanges, OnlyWhatNoWallCanHaveIsRefused) {
  struct Case {
    int grid;  // 0 layers, 1 nails, 2 pipes inside, 3 reinforced soil, 4 gravity wall, 5 factors, 6 circle
    int row, col;
    const char* text;
    std::function<double(const nalc::CTDQData&)> field;
    double expected;
  };
  const auto thick = [](const nalc::CTDQData& w) { return w.m_TuCengData.m_TuCeng[0].m_fHd; };
  const auto weight = [](const nalc::CTDQData& w) { return w.m_TuCengData.m_TuCeng[0].m_fGama; };
  const auto hole = [](const nalc::CTDQData& w) { return w.m_Nailer[0].m_nHoleDia; };
  const auto length = [](const nalc::CTDQData& w) { return w.m_Nailer[0].m_fLength; };
  const auto spacing = [](const nalc::CTDQData& w) { return w.m_Nailer[0].m_fSpaceH; };
  const auto pipeLength = [](const nalc::CTDQData& w) { return w.m_HuaGuanIn[0].m_fLength; };
  const auto pipeHole = [](const nalc::CTDQData& w) { return w.m_HuaGuanIn[0].m_nHoleDia; };
  const auto width = [](const nalc::CTDQData& w) { return w.m_fJiaGuWidth; };
  const auto blockWeight = [](const nalc::CTDQData& w) { return w.m_JiaGuTu.m_fGama; };
  const auto blockRatio = [](const nalc::CTDQData& w) { return w.m_JiaGuTu.m_fMu; };
  const auto slide = [](const nalc::CTDQData& w) { return w.m_fKs; };
  const auto gama0 = [](const nalc::CTDQData& w) { return w.m_fGama0; };
  const auto radius = [](const nalc::CTDQData& w) { return w.m_fRadius; };
  const nalc::CTDQData fresh;
  const Case cases[] = {
      {0, 1, 3, "1500", thick, 1500},
      {0, 1, 3, "0", thick, fresh.m_TuCengData.m_TuCeng[0].m_fHd},
      {0, 1, 4, "0", weight, fresh.m_TuCengData.m_TuCeng[0].m_fGama},
      {1, 1, 5, "2500", hole, 2500},
      {1, 1, 5, "0", hole, double(fresh.m_Nailer[0].m_nHoleDia)},
      {1, 1, 6, "250", length, 250},
      {1, 1, 6, "0", length, fresh.m_Nailer[0].m_fLength},
      {1, 1, 2, "150", spacing, 150},
      {2, 1, 6, "300", pipeLength, 300},
      {2, 1, 5, "0", pipeHole, double(fresh.m_HuaGuanIn[0].m_nHoleDia)},
      {3, 1, 1, "20000", width, 20000},
      {3, 1, 1, "0", width, fresh.m_fJiaGuWidth},
      {3, 1, 3, "0", blockWeight, fresh.m_JiaGuTu.m_fGama},
      {3, 1, 7, "0.5", blockRatio, fresh.m_JiaGuTu.m_fMu},
      {3, 1, 7, "0.005", blockRatio, 0.005},
      {4, CTabWaiBuSlipcal::kSlide, 2, "150", slide, 150},
      {4, CTabWaiBuSlipcal::kSlide, 2, "0", slide, fresh.m_fKs},
      {5, 1, 2, "0", gama0, fresh.m_fGama0},
      {5, 1, 2, "1.1", gama0, 1.1},
      {6, 6, 2, "2e5", radius, 2e5},
      {6, 6, 2, "0", radius, fresh.m_fRadius},
  };
  for (const Case& c : cases) {
    nalc::CTDQData w;
    w.m_nNailerNum = 1, w.m_nHuaGuanInNum = 1, w.m_bJiaGu = 1, w.m_bSheJi = 0, w.m_nMethod = 0, w.m_nJsType = 2;
    CTabTuCeng layerGrid;
    CTabNailer nailGrid;
    CTabHuaGuanNei pipeGrid;
    CTabRenGongJiaGu soilGrid;
    CTabWaiBuSlipcal gravityGrid;
    CTabAnQuanXiShu factorGrid;
    CTabYuanHuSlipcal circleGrid;
    CNailerTable* grids[] = {&layerGrid, &nailGrid, &pipeGrid, &soilGrid, &gravityGrid, &factorGrid, &circleGrid};
    CNailerTable& g = *grids[c.grid];
    g.m_pData = &w;
    g.ReSetCellData();
    g.DealChangeData(c.row, c.col, c.text);
    EXPECT_NEAR(c.field(w), c.expected, 1e-3) << "grid " << c.grid << " row " << c.row << " col " << c.col << " typed " << c.text;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

namespace {

// The picture of an entry of the drop-down, for telling the four types apart.
QImage EntryPicture(QComboBox* box, int i) { return box->itemIcon(i).pixmap(box->iconSize()).toImage(); }

}  // namespace

// The surcharge type is chosen from a list of pictures, one per type, in both walls'
// sheets; the cell goes on showing the type's name and the wall stores its number.
TEST(SurchargeTypePictures, EachTypeIsPickedFromItsPictureInBothSheets) {
  struct Sheet {
    const char* name;
    std::function<std::unique_ptr<CNailerTable>()> make;
  };
  const Sheet sheets[] = {{"classic", [] { return std::unique_ptr<CNailerTable>(new CTabJiKengChaoZai); }},
                          {"composite", [] { return std::unique_ptr<CNailerTable>(new CTabHeZai_FHTD); }}};
  for (const Sheet& sheet : sheets) {
    SCOPED_TRACE(sheet.name);
    nalc::CFuHeTDQData wall;
    wall.m_nLoadNum = 1;
    wall.m_Load[0].m_nType = 0;
    CWnd page;
    ASSERT_TRUE(page.Create(nullptr, "页", WS_VISIBLE, CRect(0, 0, 760, 160), nullptr, 0));
    std::unique_ptr<CNailerTable> grid = sheet.make();
    grid->m_pData = &wall;
    ASSERT_TRUE(grid->Create(CRect(5, 5, 750, 150), &page, 1000));
    suite_test::ShowForInput(page.m_hWnd);
    std::vector<QImage> seen;
    // From the full load to each other type and back, each by a click on its picture.
    for (int type : {2, 1, 3, 0}) {
      const CRect rc = grid->GetHangLieRect(1, 2);
      suite_test::ClickThroughWindow(grid->m_hWnd, QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
      auto* box = qobject_cast<QComboBox*>(grid->GetEditWidget());
      ASSERT_NE(box, nullptr) << "the type cell opened no drop-down";
      ASSERT_EQ(box->count(), 4);
      if (seen.empty()) {
        for (int i = 0; i < 4; ++i) {
          EXPECT_TRUE(box->itemText(i).isEmpty()) << "entry " << i << " is a picture, not the text "
                                                  << box->itemText(i).toStdString();
          seen.push_back(EntryPicture(box, i));
          ASSERT_FALSE(seen.back().isNull()) << "entry " << i << " has no picture";
          EXPECT_GT(box->iconSize().width(), 40) << "the pictures are shown at a size one can read";
        }
        for (int i = 0; i < 4; ++i)
          for (int j = i + 1; j < 4; ++j) EXPECT_NE(seen[size_t(i)], seen[size_t(j)]) << i << " and " << j << " look alike";
      }
      // A click on the drop-down opens its list.
      suite_test::ClickThroughWindow(box, box->rect().center());
      QAbstractItemView* list = box->view();
      ASSERT_TRUE(list->isVisible()) << "the list did not open";
      // The list opens on the stored type; the arrow keys walk it to the picture wanted.
      ASSERT_EQ(list->currentIndex().row(), wall.m_Load[0].m_nType);
      for (int k = wall.m_Load[0].m_nType; k != type; k += type > k ? 1 : -1)
        QTest::keyClick(list, type > k ? Qt::Key_Down : Qt::Key_Up);
      ASSERT_EQ(list->currentIndex().row(), type);
      QTest::keyClick(list, Qt::Key_Return);
      suite_test::Pump();
      EXPECT_EQ(wall.m_Load[0].m_nType, type);
      EXPECT_EQ(S(grid->Text(1, 2)), S(nalc::G_strLoadType[type])) << "the cell shows the type's name";
      EXPECT_EQ(S(grid->Text(1, 4)) == "---", type == 0) << "the sizes apply to every type but the full load";
    }
    // A click on a picture picks its type as the keys do. The list lets pass a
    // release that comes at once after it opened (the press that opened it may end
    // over an entry), so the click comes as a person's would, a moment later.
    for (int type : {3, 1}) {
      const CRect rc = grid->GetHangLieRect(1, 2);
      suite_test::ClickThroughWindow(grid->m_hWnd, QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
      auto* box = qobject_cast<QComboBox*>(grid->GetEditWidget());
      ASSERT_NE(box, nullptr) << "the type cell opened no drop-down";
      suite_test::ClickThroughWindow(box, box->rect().center());
      QAbstractItemView* list = box->view();
      ASSERT_TRUE(list->isVisible()) << "the list did not open";
      QTest::qWait(QApplication::doubleClickInterval() + 100);
      const QRect entry = list->visualRect(list->model()->index(type, 0));
      // The pointer comes over the picture before the click, as a hand moves it,
      // and within the list: an entry's row may reach past the list's right edge.
      const QPoint at(std::min(entry.center().x(), list->viewport()->width() / 2), entry.center().y());
      QTest::mouseMove(list->viewport(), at);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
      suite_test::Pump();
      EXPECT_FALSE(list->isVisible()) << "the list stays open after the pick";
      EXPECT_EQ(wall.m_Load[0].m_nType, type);
      EXPECT_EQ(S(grid->Text(1, 2)), S(nalc::G_strLoadType[type]));
    }
    grid->DestroyWindow();
    page.DestroyWindow();
  }
}
