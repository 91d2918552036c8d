// The design dialog run modally through the layer's hook: its tabs per wall
// type, the Enter key, the grids editing the wall with the sketch redrawn, the
// data-file commands keeping the item's own names, and the calculate command.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include "dialogs/AnchorDesignDlg.h"
#include "dialogs/LegendDlgs.h"
#include "dialogs/WallDesignDlg.h"
#include "drawkit3d/globals.h"
#include "mfc/paths.h"
#include "murus/jpdtq_gegou.h"
#include "murus/jpdtq_maogan.h"
#include "drawkit3d/gui/easytable.h"
#include "bankwall_test.h"
#include "suite/gui_test.h"
#include "suite/window_test.h"
#include "suite/test_support.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;

std::string S(const CString& s) { return s.GetString(); }

// A metafile of one window extent and nothing drawn.
void WriteMetafile(const std::string& path) {
  const unsigned char wmf[] = {1, 0, 9, 0, 0, 3, 17, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0,  // header, 17 words
                               5, 0, 0, 0, 0x0C, 0x02, 100, 0, 200, 0,                  // SetWindowExt 200 × 100
                               3, 0, 0, 0, 0, 0};                                       // end of file
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(wmf, 1, sizeof wmf, f);
  std::fclose(f);
}

// The tab that shows the page; -1 when no tab does.
int TabOf(const CWallDesignDlg& d, const CDialog* page) {
  for (int i = 0; i < d.m_nPages; ++i)
    if (d.m_pages[i].page == page) return i;
  return -1;
}

// The grids the tab's page holds, in the page's member order (null where the wall's type has none).
std::vector<CEasyTableWnd*> GridsOf(CWallDesignDlg& d, int tab) {
  std::vector<CEasyTableWnd*> g;
  CDialog* page = tab >= 0 && tab < d.m_nPages ? d.m_pages[tab].page : nullptr;
  auto take = [&](auto& p, int n) {
    for (int i = 0; i < n; ++i) g.push_back(p.Grid(i));
  };
  if (page == &d.m_pageBasic) take(d.m_pageBasic, CWallBasicPage::kGrids);
  if (page == &d.m_pageAnchoredBasic) take(d.m_pageAnchoredBasic, CAnchoredBasicPage::kGrids);
  if (page == &d.m_pageAnchor) take(d.m_pageAnchor, 4);
  if (page == &d.m_pageRockSoil) take(d.m_pageRockSoil, CRockSoilPage::kGrids);
  if (page == &d.m_pageLoads) take(d.m_pageLoads, CLoadsPage::kGrids);
  if (page == &d.m_pageStability) g.push_back(&d.m_pageStability.m_tabStability);
  return g;
}

// Chooses the menu bar's entry of the command, as a click on it does.
void Choose(CDialog& d, UINT id) {
  QAction* a = d.FindMenuAction(id);
  ASSERT_NE(a, nullptr) << id;
  a->trigger();
}

class DesignDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    G_strWorkPath = work.Folder().c_str();
    oldBoxes = SetMessageBoxHandler([this](const CString& t, const CString&, UINT) {
      boxes.push_back(S(t));
      return static_cast<int>(IDOK);
    });
    oldCalc = CWallDesignDlg::s_calculate;
  }
  void TearDown() override {
    SetModalHook(nullptr);
    SetMessageBoxHandler(oldBoxes);
    CWallDesignDlg::s_calculate = oldCalc;
  }
  // Runs the dialog of type index on wall; act sees it open; the result of the run.
  int Run(int index, CJPDTQ_Base& wall, const std::function<void(CWallDesignDlg&)>& act) {
    int result = -1;
    SetModalHook([&](CDialog& d) {
      if (auto* f = dynamic_cast<CFileDialog*>(&d)) {
        if (fileAnswer.empty()) return static_cast<int>(IDCANCEL);
        f->SetPathName(fileAnswer.c_str());
        return static_cast<int>(IDOK);
      }
      auto* dlg = dynamic_cast<CWallDesignDlg*>(&d);
      if (!dlg) return static_cast<int>(IDCANCEL);
      act(*dlg);
      stillOpen = !dlg->IsEnded();
      if (stillOpen) dlg->ClickButton(IDCANCEL);
      result = dlg->GetModalResult();
      return result;
    });
    EXPECT_EQ(RunWallDesignDialog(index, &wall, nullptr), 1);
    SetModalHook(nullptr);
    return result;
  }
  TempDir work{"bankwall_design"};
  std::vector<std::string> boxes;
  std::string fileAnswer;
  bool stillOpen = false;
  MessageBoxHandler oldBoxes;
  std::function<int(CWallDesignDlg&, CRTF*)> oldCalc;
};

TEST_F(DesignDialog, TabsTitleAndColumnButtonFollowTheType) {
  struct Case {
    int index;
    std::vector<std::string> tabs;
    bool columnButton;
  } cases[] = {
      {0, {"基本信息", "岩土信息", "荷载信息", "整体稳定"}, false},
      {4, {"基本信息", "锚杆(索)", "岩土信息", "荷载信息", "整体稳定"}, true},
      {6, {"基本信息", "岩土信息", "荷载信息", "整体稳定"}, false},
  };
  CJPDTQ_ZhongLi gravity;
  CJPDTQ_PaiZhuang pile;
  CJPDTQ_GeGou lattice;
  CJPDTQ_Base* walls[] = {&gravity, &pile, &lattice};
  for (int k = 0; k < 3; ++k) {
    const Case& c = cases[k];
    Run(c.index, *walls[k], [&](CWallDesignDlg& d) {
      EXPECT_EQ(S(d.GetWindowText()), kBankwallTypes[c.index].name);
      ASSERT_EQ(d.m_tab.GetItemCount(), static_cast<int>(c.tabs.size()));
      for (int i = 0; i < d.m_tab.GetItemCount(); ++i) EXPECT_EQ(S(d.m_tab.GetItemText(i)), c.tabs[i]);
      EXPECT_EQ(!d.GetDlgItem(CWallDesignDlg::IDC_COLUMN_MODEL)->m_hWnd->isHidden(), c.columnButton) << c.index;
    });
  }
  EXPECT_EQ(RunWallDesignDialog(7, &gravity, nullptr), 1) << "an unknown type shows nothing";
}

// The dialog's menu: its two popups with their entries in order, and each command doing what its
// entry names (the calculation and the return end the dialog; the allowable values open their
// dialog on the wall).
TEST_F(DesignDialog, MenuHoldsTheFileTemplateCalculateAndAllowableCommands) {
  const std::vector<std::pair<std::string, std::vector<std::pair<std::string, UINT>>>> menu = {
      {"辅助功能",
       {{"读取数据文件...", 32771}, {"数据存盘到文件...", 32772}, {"计算", 32773}, {"", 0}, {"保存为模板...", 32774},
        {"返回", 32775}}},
      {"计算参数", {{"配置容许值和抗震调整系数...", 32778}}}};
  CJPDTQ_ZhongLi wall;
  Run(0, wall, [&](CWallDesignDlg& d) {
    QMenuBar* bar = d.GetMenuBar();
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> popups = bar->actions();
    ASSERT_EQ(popups.size(), qsizetype(menu.size()));
    for (size_t p = 0; p < menu.size(); ++p) {
      EXPECT_EQ(popups[int(p)]->text().toStdString(), menu[p].first);
      ASSERT_NE(popups[int(p)]->menu(), nullptr);
      const QList<QAction*> items = popups[int(p)]->menu()->actions();
      ASSERT_EQ(items.size(), qsizetype(menu[p].second.size())) << menu[p].first;
      for (size_t i = 0; i < menu[p].second.size(); ++i) {
        const auto& [text, id] = menu[p].second[i];
        if (id == 0) {
          EXPECT_TRUE(items[int(i)]->isSeparator()) << i;
          continue;
        }
        EXPECT_EQ(items[int(i)]->text().toStdString(), text);
        EXPECT_EQ(d.FindMenuAction(id), items[int(i)]) << text;
      }
    }
    // No button stands for a menu command.
    for (UINT id : {32771u, 32772u, 32774u, 32778u}) EXPECT_EQ(d.GetDlgItem(int(id)), nullptr) << id;
    std::vector<std::string> opened;
    SetModalHook([&](CDialog& o) {
      if (auto* a = dynamic_cast<CAllowableValuesDlg*>(&o)) {
        EXPECT_EQ(a->m_pModel, &wall);
        opened.push_back("allowable");
      }
      return static_cast<int>(IDCANCEL);
    });
    Choose(d, CWallDesignDlg::ID_ALLOWABLE);
    EXPECT_EQ(opened, std::vector<std::string>{"allowable"});
    EXPECT_FALSE(d.IsEnded());
    Choose(d, CWallDesignDlg::ID_RETURN);
    EXPECT_TRUE(d.IsEnded());
    EXPECT_EQ(d.GetModalResult(), int(IDCANCEL));
  });
  int runs = 0;
  CWallDesignDlg::s_calculate = [&](CWallDesignDlg&, CRTF*) { return ++runs, 1; };
  const int result = Run(0, wall, [&](CWallDesignDlg& d) { Choose(d, CWallDesignDlg::ID_CALCULATE); });
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(result, int(IDOK)) << "the menu's 计算 is the button's";
}

// Enter in the project edit does not start the calculation; an edit in a grid
// goes into the wall and the sketch is drawn again.
// After the anchor design has changed the anchors, the design dialog shows the page
// that lists them; any other refresh leaves the page the engineer is on.
TEST_F(DesignDialog, AnchorDesignChangesShowTheAnchorsPage) {
  struct Case {
    int index;
    WPARAM w;
    LPARAM l;
    int expectedTab;
  } cases[] = {{4, bankwall::kAnchorsChanged, CAnchorDesignDlg::IDD, 1},
               {5, bankwall::kAnchorsChanged, CAnchorDesignDlg::IDD, 1},
               {6, bankwall::kAnchorsChanged, CAnchorDesignDlg::IDD, 0},
               {4, 0, 0, 2},
               {4, bankwall::kAnchorsChanged, 0, 2}};
  for (const Case& c : cases) {
    CJPDTQ_PaiZhuang pile;
    CJPDTQ_BanLei plate;
    CJPDTQ_GeGou lattice;
    CJPDTQ_Base* wall = c.index == 4 ? static_cast<CJPDTQ_Base*>(&pile) : c.index == 5 ? static_cast<CJPDTQ_Base*>(&plate) : &lattice;
    Run(c.index, *wall, [&](CWallDesignDlg& d) {
      d.m_tab.SetCurSel(2);
      d.OnTabChange(nullptr, nullptr);
      d.SendMessage(bankwall::kTableUpdate, c.w, c.l);
      EXPECT_EQ(d.m_tab.GetCurSel(), c.expectedTab) << "index " << c.index << " lParam " << c.l;
      EXPECT_FALSE(d.m_pages[c.expectedTab].page->m_hWnd->isHidden()) << "the selected tab's page is shown";
    });
  }
}

// A column wall on a rock slope read with a method only soil slopes offer opens on the
// elastic-fulcrum method; the engineer's choice not to dig by stages, free under that
// method, is kept: the stages would change the column's forces.
TEST_F(DesignDialog, AColumnWallOpenedOnARockSlopeKeepsItsStageChoice) {
  CJPDTQ_PaiZhuang pile;
  CJPDTQ_BanLei rib;
  struct Case {
    int index;
    CJPDTQ_MaoGan_Base* wall;
  } cases[] = {{4, &pile}, {5, &rib}};
  for (const Case& c : cases) {
    CJPDTQ_MaoGan_Base& w = *c.wall;
    w.m_nBianPoType = JP_YANZHI, w.m_nBianPoChengYin = 0;
    w.m_LiZhu.m_nMethod = 0, w.m_bKaoLvGongKuang = 0;
    Run(c.index, w, [&](CWallDesignDlg& d) {
      EXPECT_EQ(w.m_LiZhu.m_nMethod, 4) << c.index;
      EXPECT_EQ(w.m_bKaoLvGongKuang, 0) << c.index;
      EXPECT_EQ(S(d.m_pageAnchor.m_tabStageOption.Text(1, 2)), "否") << c.index;
      EXPECT_TRUE(d.m_pageAnchor.m_tabStageOption.CanEdit(1, 2)) << c.index;
      EXPECT_EQ(w.m_nGongKuangNum, 0) << "the final dig alone is no stages, index " << c.index;
    });
  }
}

// The cantilever's material grid tells only of changed data after an edit; the body's
// unit weight, which its fill takes from the wall's, must follow the edit all the same.
TEST_F(DesignDialog, AnEditInAGridThatOnlyTellsOfChangedDataReachesWhatItsFillDerives) {
  CJPDTQ_XuanBi wall;
  Run(2, wall, [&](CWallDesignDlg& d) {
    EXPECT_FLOAT_EQ(wall.m_fQiTi_Gama, wall.m_fGamaQiang);
    d.m_pageBasic.m_tabMaterial.DealChangeData(1, 2, "24");
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(wall.m_fGamaQiang, 24.0f);
    EXPECT_FLOAT_EQ(wall.m_fQiTi_Gama, 24.0f);
  });
}

TEST_F(DesignDialog, EnterDoesNotCalculateAndEditsRedraw) {
  int runs = 0;
  CWallDesignDlg::s_calculate = [&](CWallDesignDlg&, CRTF*) { return ++runs, 1; };
  CJPDTQ_ZhongLi wall;
  Run(0, wall, [&](CWallDesignDlg& d) {
    auto* edit = qobject_cast<QLineEdit*>(d.GetDlgItem(CWallDesignDlg::IDC_PROJECT)->m_hWnd);
    ASSERT_NE(edit, nullptr);
    d.m_hWnd->show();
    edit->setFocus();
    edit->insert(QString::fromUtf8("北坡"));
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(d.IsEnded());
    EXPECT_EQ(runs, 0);
    const int before = d.SketchCount();
    d.m_pageBasic.m_tabDimension.DealChangeData(1, 2, "7.5");
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(wall.m_fH, 7.5f);
    EXPECT_GT(d.SketchCount(), before);
    d.ClickButton(IDOK);
  });
  EXPECT_FALSE(stillOpen) << "a successful calculation closes the dialog";
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(S(wall.m_strTitle), "北坡");
}

TEST_F(DesignDialog, AFailedCalculationKeepsTheDialogOpen) {
  CWallDesignDlg::s_calculate = [](CWallDesignDlg&, CRTF*) { return 0; };
  CJPDTQ_XuanBi wall;
  Run(2, wall, [&](CWallDesignDlg& d) {
    d.ClickButton(IDOK);
    EXPECT_FALSE(d.IsEnded());
    EXPECT_TRUE(d.GetDlgItem(IDOK)->IsWindowEnabled());
    EXPECT_TRUE(d.GetDlgItem(IDCANCEL)->IsWindowEnabled());
  });
  EXPECT_TRUE(stillOpen);
}

// Saved and read back, a file refills the grids and leaves the item's own names.
TEST_F(DesignDialog, DataFilesKeepTheItemsOwnNames) {
  CJPDTQ_ZhongLi wall;
  wall.SetFileName("&JPDTQ_0003");
  wall.m_strName = "挡墙一";
  Run(0, wall, [&](CWallDesignDlg& d) {
    d.m_pageBasic.m_tabDimension.DealChangeData(1, 2, "8");
    fileAnswer = work.File("north");
    Choose(d, CWallDesignDlg::ID_SAVE_FILE);
    d.m_pageBasic.m_tabDimension.DealChangeData(1, 2, "5");
    fileAnswer = work.File("north.jpzl");
    Choose(d, CWallDesignDlg::ID_READ_FILE);
    EXPECT_FLOAT_EQ(wall.m_fH, 8.0f);
    EXPECT_EQ(S(d.m_pageBasic.m_tabDimension.Text(1, 2)), "8.000");
    fileAnswer = work.File("broken.jpzl");
    suite_test::WriteFile(fileAnswer, "not a wall\n");
    Choose(d, CWallDesignDlg::ID_READ_FILE);
    EXPECT_FLOAT_EQ(wall.m_fH, 8.0f);
  });
  EXPECT_FALSE(ReadFile(work.File("north.jpzl")).empty()) << "the extension is added";
  EXPECT_EQ(S(wall.m_strBaseName), "&JPDTQ_0003");
  EXPECT_EQ(S(wall.GetRtfFileName(0)), "&JPDTQ_0003_ZL.RTF");
  EXPECT_EQ(S(wall.m_strName), "挡墙一");
  EXPECT_FALSE(boxes.empty()) << "the damaged file is told";
}

// A value typed into a grid cell and not yet entered goes into the file the menu saves, and a
// file read replaces it: the data-file commands first take the focus from the grid.
TEST_F(DesignDialog, DataFileCommandsTakeTheEditOpenInAGrid) {
  for (UINT command : {UINT(CWallDesignDlg::ID_SAVE_FILE), UINT(CWallDesignDlg::ID_READ_FILE)}) {
    CJPDTQ_ZhongLi wall;
    wall.SetFileName("&JPDTQ_0001");
    const std::string file = work.File("typed.jpzl");
    if (command == CWallDesignDlg::ID_READ_FILE) {
      CJPDTQ_ZhongLi stored;
      stored.m_fH = 6.5f;
      std::string p = file;
      ASSERT_EQ(stored.SaveData(p.data()), 1);
    }
    Run(0, wall, [&](CWallDesignDlg& d) {
      d.m_hWnd->show();
      QApplication::processEvents();
      d.m_pageBasic.m_tabDimension.MoveEdit(1, 2);
      auto* edit = qobject_cast<QLineEdit*>(d.m_pageBasic.m_tabDimension.GetEditWidget());
      ASSERT_NE(edit, nullptr);
      edit->setFocus();
      edit->setText("9.25");
      fileAnswer = file;
      Choose(d, command);
      QApplication::processEvents();
      EXPECT_FALSE(d.m_pageBasic.m_tabDimension.IsEditing()) << command;
    });
    if (command == CWallDesignDlg::ID_SAVE_FILE) {
      CJPDTQ_ZhongLi back;
      std::string p = file;
      ASSERT_EQ(back.LoadData(p.data()), 1);
      EXPECT_FLOAT_EQ(back.m_fH, 9.25f) << "the typed height is in the file";
    } else {
      EXPECT_FLOAT_EQ(wall.m_fH, 6.5f) << "the typed height does not outlive the file read";
    }
  }
}

// The loads page: the seismic button follows the site, a click in the
// combination list selects the combination the load grid shows.
TEST_F(DesignDialog, LoadsPageFollowsTheSiteAndTheSelectedCombination) {
  CJPDTQ_ZhongLi wall;
  wall.m_nHuanJing = 0;
  Run(0, wall, [&](CWallDesignDlg& d) {
    CWnd* seismic = d.m_pageLoads.GetDlgItem(CLoadsPage::IDC_SEISMIC);
    // Changed while another tab is shown: the loads tab looks again when it is chosen.
    wall.m_nHuanJing = 2;
    d.m_tab.UserSelect(TabOf(d, &d.m_pageLoads));
    EXPECT_TRUE(seismic->IsWindowEnabled());
    d.m_tab.UserSelect(0);
    wall.m_nHuanJing = 0;
    d.m_tab.UserSelect(TabOf(d, &d.m_pageLoads));
    QApplication::processEvents();
    EXPECT_FALSE(seismic->IsWindowEnabled());
    d.m_pageLoads.m_tabLateral.DealChangeData(1, 2, "一般抗震地区");
    QApplication::processEvents();
    EXPECT_TRUE(seismic->IsWindowEnabled()) << "enabled after the grid's notice, without changing tabs";
    d.m_pageLoads.SendMessage(WM_TABLE_CURROW, 3, reinterpret_cast<LPARAM>(&d.m_pageLoads.m_tabZuHe));
    EXPECT_EQ(d.m_pageLoads.m_tabZuHeLoads.m_nZuHe, 2);
    d.m_pageLoads.SendMessage(WM_TABLE_CURROW, 1, reinterpret_cast<LPARAM>(&d.m_pageLoads.m_tabZuHeCount));
    EXPECT_EQ(d.m_pageLoads.m_tabZuHeLoads.m_nZuHe, 2) << "other grids select nothing";
  });
}

// The basic and loads pages stack their grids from the top of the page, each as wide as the
// page (the combination list above the loads of its combination); the last grid reaches the
// page's foot (the pile-row wall's dimensions take all the room under its general data).
TEST_F(DesignDialog, PagesStackTheirGridsDownThePage) {
  struct Case {
    int index;
    bool loads;  // the loads page, else the basic page
    std::vector<int> order;
  } cases[] = {{0, true, {0, 1, 2, 3, 4}}, {4, true, {0, 1, 2, 3, 4}}, {0, false, {0, 1, 2}},
               {4, false, {0, 1}},         {5, false, {0, 1, 3, 4}},   {6, false, {0, 1, 2, 3}}};
  for (const Case& c : cases) {
    CJPDTQ_ZhongLi gravity;
    CJPDTQ_PaiZhuang pile;
    CJPDTQ_BanLei plate;
    CJPDTQ_GeGou lattice;
    CJPDTQ_Base* walls[] = {&gravity, nullptr, nullptr, nullptr, &pile, &plate, &lattice};
    Run(c.index, *walls[c.index], [&](CWallDesignDlg& d) {
      const int page = c.loads ? TabOf(d, &d.m_pageLoads) : 0;
      // Laid out as the engineer sees it: a page window places its grids when it is shown.
      suite_test::ShowForInput(d.m_hWnd);
      d.m_tab.UserSelect(page);
      suite_test::Pump();
      QWidget* ok = d.GetDlgItem(IDOK)->m_hWnd;
      const int tabFoot = d.m_tab.m_hWnd->mapTo(d.m_hWnd, QPoint(0, 0)).y() + d.m_tab.m_hWnd->height();
      QRect last;
      const QRect foot(ok->mapTo(d.m_hWnd, QPoint(0, 0)), ok->size());
      for (int slot : c.order) {
        CEasyTableWnd* t = GridsOf(d, page)[static_cast<size_t>(slot)];
        ASSERT_NE(t, nullptr) << c.index << "/" << slot;
        const QRect g(t->m_hWnd->mapTo(d.m_hWnd, QPoint(0, 0)), t->m_hWnd->size());
        if (last.isNull()) {
          EXPECT_GE(g.top(), tabFoot) << c.index << ": the page starts under the tabs";
        } else {
          EXPECT_GE(g.top(), last.bottom() - 5) << c.index << "/" << slot << " lies below the grid before it";
          EXPECT_EQ(g.left(), last.left()) << c.index << "/" << slot;
          EXPECT_EQ(g.width(), last.width()) << c.index << "/" << slot;
        }
        last = g;
      }
      EXPECT_GT(last.bottom(), foot.top() - 40) << c.index << ": the last grid reaches the page's foot";
      if (c.loads) {
        for (const UINT id : {CLoadsPage::IDC_CUSTOM_LOADS, CLoadsPage::IDC_SEISMIC}) {
          EXPECT_GE(d.m_pageLoads.GetDlgItem(static_cast<int>(id))->m_hWnd->mapTo(d.m_hWnd, QPoint(0, 0)).y(), tabFoot)
              << c.index << ": button " << id << " stands under the tabs, the menu bar above them";
        }
      }
    });
  }
}

// The stability settings live on a page window of their own, shown with their tab only.
// The page rebuilds its grid on the grid's notices and passes a data change on, so an
// edit there still redraws the dialog's sketch; a refresh alone does not.
TEST_F(DesignDialog, StabilityPageHoldsItsGridAndPassesDataChangesOn) {
  CJPDTQ_ZhongLi wall;
  wall.m_nBianPoType = JP_YANZHI, wall.m_bZTWD = 1;
  Run(0, wall, [&](CWallDesignDlg& d) {
    COverallStabilityPage& p = d.m_pageStability;
    ASSERT_NE(p.m_hWnd, nullptr);
    EXPECT_EQ(p.GetParent(), &d);
    ASSERT_NE(p.m_tabStability.m_hWnd, nullptr);
    EXPECT_TRUE(p.m_hWnd->isAncestorOf(p.m_tabStability.m_hWnd)) << "the grid is the page's";
    EXPECT_EQ(p.m_tabStability.m_pModel, &wall);
    for (int page = 0; page < d.m_nPages; ++page) {
      d.m_tab.UserSelect(page);
      EXPECT_EQ(!p.m_hWnd->isHidden(), page == TabOf(d, &d.m_pageStability)) << "tab " << page;
    }
    const int rows = p.m_tabStability.GetHangNum();
    int sketches = d.SketchCount();
    wall.m_bZTWD = 0;
    p.SendMessage(bankwall::kTableUpdate, 0, 0);
    EXPECT_LT(p.m_tabStability.GetHangNum(), rows) << "the rows follow the wall";
    EXPECT_EQ(d.SketchCount(), sketches) << "a refresh is not a data change";
    wall.m_bZTWD = 1;
    p.SendMessage(bankwall::kSketchUpdate, 0, 0);
    EXPECT_EQ(p.m_tabStability.GetHangNum(), rows);
    EXPECT_EQ(d.SketchCount(), ++sketches);
    EXPECT_EQ(p.SendMessage(WM_TABLE_BUTTON, (2 << 16) | 2, 0), 0);
    EXPECT_EQ(d.SketchCount(), sketches) << "a cell button on this page does nothing";
    p.m_tabStability.DealChangeData(2, 2, "21.5");
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(wall.m_fZongHeGama, 21.5f);
    EXPECT_GT(d.SketchCount(), sketches) << "an edit in the grid redraws the sketch";
  });
}

// The slope and ground grids live on a page window of their own, shown with their tab
// only. Their rows depend on each other: a new number of slope lines rebuilds the
// back-side slope grid at once, and the edit redraws the dialog's sketch.
TEST_F(DesignDialog, RockSoilPageRebuildsItsGridsTogether) {
  CJPDTQ_ZhongLi wall;
  wall.m_bDanPoXian = 0, wall.m_nPoXianNum = 1;
  Run(0, wall, [&](CWallDesignDlg& d) {
    CRockSoilPage& p = d.m_pageRockSoil;
    ASSERT_NE(p.m_hWnd, nullptr);
    EXPECT_EQ(p.GetParent(), &d);
    for (int i = 0; i < CRockSoilPage::kGrids; ++i) {
      ASSERT_NE(p.Grid(i)->m_hWnd, nullptr) << i;
      EXPECT_TRUE(p.m_hWnd->isAncestorOf(p.Grid(i)->m_hWnd)) << "grid " << i << " is the page's";
    }
    for (int page = 0; page < d.m_nPages; ++page) {
      d.m_tab.UserSelect(page);
      EXPECT_EQ(!p.m_hWnd->isHidden(), page == TabOf(d, &d.m_pageRockSoil)) << "tab " << page;
    }
    const int lines = p.m_tabBackSlope.GetHangNum();
    const int sketches = d.SketchCount();
    p.m_tabSlopeCount.DealChangeData(1, 2, "3");
    QApplication::processEvents();
    EXPECT_EQ(wall.m_nPoXianNum, 3);
    EXPECT_GT(p.m_tabBackSlope.GetHangNum(), lines) << "the back-side slope grid lists the new lines";
    EXPECT_GT(d.SketchCount(), sketches) << "an edit in the page redraws the sketch";
  });
}

// The anchors of the pile-row and plate-rib walls live on a page window of their own,
// shown with their tab only. A new number of anchor rows lists them at once and redraws
// the sketch; a refresh that tells of a changed sketch (1001) redraws it, another not.
TEST_F(DesignDialog, AnchorPageListsItsRowsAndTellsOfSketchChanges) {
  for (const int index : {4, 5}) {
    CJPDTQ_PaiZhuang pile;
    CJPDTQ_BanLei rib;
    CJPDTQ_MaoGan_Base& wall = index == 4 ? static_cast<CJPDTQ_MaoGan_Base&>(pile) : rib;
    wall.m_LiZhu.m_nMethod = 4, wall.m_nMaoGanNum = 1;
    Run(index, wall, [&](CWallDesignDlg& d) {
      CAnchorPage& p = d.m_pageAnchor;
      ASSERT_NE(p.m_hWnd, nullptr) << index;
      EXPECT_EQ(p.GetParent(), &d);
      for (int i = 0; i < 4; ++i) {
        ASSERT_NE(p.Grid(i)->m_hWnd, nullptr) << i;
        EXPECT_TRUE(p.m_hWnd->isAncestorOf(p.Grid(i)->m_hWnd)) << "grid " << i << " is the page's";
      }
      for (int page = 0; page < d.m_nPages; ++page) {
        d.m_tab.UserSelect(page);
        EXPECT_EQ(!p.m_hWnd->isHidden(), page == TabOf(d, &d.m_pageAnchor)) << "tab " << page;
      }
      const int rows = p.m_tabAnchorRows.GetHangNum();
      int sketches = d.SketchCount();
      p.m_tabAnchorCount.DealChangeData(1, 2, "3");
      QApplication::processEvents();
      EXPECT_EQ(wall.m_nMaoGanNum, 3);
      EXPECT_GT(p.m_tabAnchorRows.GetHangNum(), rows) << "the row grid lists the new anchors";
      EXPECT_GT(d.SketchCount(), sketches) << "an edit in the page redraws the sketch";
      sketches = d.SketchCount();
      p.SendMessage(bankwall::kTableUpdate, 0, 0);
      EXPECT_EQ(d.SketchCount(), sketches) << "a refresh alone";
      p.SendMessage(bankwall::kTableUpdate, bankwall::kAnchorsChanged, 0);
      EXPECT_GT(d.SketchCount(), sketches) << "a refresh that changes the sketch";
    });
  }
}

// The stability grid's label and value columns follow the width of its page, the
// label column capped at 180.
TEST_F(DesignDialog, StabilityGridColumnsFollowItsPage) {
  CJPDTQ_ZhongLi wall;
  Run(0, wall, [&](CWallDesignDlg& d) {
    // Measured as the page is shown, laid out: not the pixel the grid had when it was made.
    suite_test::ShowForInput(d.m_hWnd);
    for (int page = 0; page < d.m_nPages; ++page)
      if (S(d.m_tab.GetItemText(page)) == "整体稳定") d.m_tab.UserSelect(page);
    suite_test::Pump();
    CRect area;
    d.m_pageStability.m_tabStability.GetClientRect(&area);
    const int w = area.Width();
    ASSERT_GT(w, 1);
    EXPECT_EQ(d.m_pageStability.m_tabStability.m_nLiePos1, std::min(w / 2, 180));
    EXPECT_EQ(d.m_pageStability.m_tabStability.m_nLiePos2, std::max(w, 180));
    EXPECT_NE(d.m_pageStability.m_tabStability.m_nLiePos2, 300) << "not the grid's own default";
  });
}

// Every text of every row of every page's grids shows in its column, the captions on
// the left above all: no column that holds a text is squeezed out of sight, on a soil
// and on a rock slope, for every wall type. The stability page of the soil slope is
// kept as a screenshot.
TEST_F(DesignDialog, EveryRowCaptionOfEveryPageIsShown) {
  struct Case {
    int index;
    std::function<std::unique_ptr<CJPDTQ_Base>()> make;
  };
  auto rock = [](auto w) {
    w->m_nBianPoType = JP_YANZHI, w->m_bZTWD = 1;
    return std::unique_ptr<CJPDTQ_Base>(std::move(w));
  };
  const Case cases[] = {
      {0, [] { return std::make_unique<CJPDTQ_ZhongLi>(); }},
      {0, [&] { return rock(std::make_unique<CJPDTQ_ZhongLi>()); }},
      {1, [] { return std::make_unique<CJPDTQ_HengZhong>(); }},
      {2, [] { return std::make_unique<CJPDTQ_XuanBi>(); }},
      {3, [&] { return rock(std::make_unique<CJPDTQ_FuBi>()); }},
      {4, [] { return std::make_unique<CJPDTQ_PaiZhuang>(); }},
      {5, [] { return std::make_unique<CJPDTQ_BanLei>(); }},
      {6, [] { return std::make_unique<CJPDTQ_GeGou>(); }},
  };
  bool shot = false;
  for (const Case& c : cases) {
    std::unique_ptr<CJPDTQ_Base> wall = c.make();
    if (wall->m_nBianPoType != JP_YANZHI) wall->m_bZTWD = 1;
    Run(c.index, *wall, [&](CWallDesignDlg& d) {
      suite_test::ShowForInput(d.m_hWnd);
      for (int page = 0; page < d.m_nPages; ++page) {
        d.m_tab.UserSelect(page);
        suite_test::Pump();
        for (CEasyTableWnd* t : GridsOf(d, page)) {
          if (!t || !t->m_hWnd || !t->m_hWnd->isVisible()) continue;
          for (int hang = 1; hang <= t->GetHangNum(); ++hang)
            for (int lie = 1; lie <= t->GetLieNum(); ++lie) {
              if (t->IsCheck(hang, lie) && t->GetCheckImage(hang, lie) >= 0) continue;
              QString text = QString::fromUtf8(t->GetHangLieString(hang, lie).GetString());
              text.remove('^').remove('~');
              const int room = t->m_LieWidth[static_cast<size_t>(lie - 1)] - 4 - (t->IsButton(hang, lie) ? 16 : 0);
              for (const QString& line : text.split('\n', Qt::SkipEmptyParts))
                EXPECT_LE(t->TextWidth(CString(line.toStdString())) * kTableTextLeastScale, room)
                    << "type " << c.index << " rock " << (wall->m_nBianPoType == JP_YANZHI) << " page "
                    << S(d.m_tab.GetItemText(page)) << " grid " << t->GetDlgCtrlID() << " row " << hang << " column " << lie
                    << " '" << line.toStdString() << "'";
            }
        }
        const bool stability = d.m_pages[page].page == &d.m_pageStability;
        if (!shot && c.index == 0 && stability && d.m_pageStability.m_tabStability.m_hWnd->isVisible()) {
          suite_test::SaveShot(d.m_hWnd, "bankwall_stability_page");
          shot = true;
        }
      }
    });
  }
}

// The earthquake dialog shows the rows of the intensity and the distribution form
// chosen in it, at once.
TEST_F(DesignDialog, SeismicDialogFollowsItsOwnChoices) {
  CJPDTQ_ZhongLi wall;
  wall.m_nHuanJing = 2, wall.m_nLieDu = 0, wall.m_DiZhen.m_nFenBu = 0;
  std::vector<int> rows;
  SetModalHook([&](CDialog& d) {
    auto* s = dynamic_cast<CSeismicDlg*>(&d);
    if (!s) return static_cast<int>(IDCANCEL);
    rows.push_back(s->m_tab.GetHangNum());
    s->m_tab.DealChangeData(1, 2, "8度");
    QApplication::processEvents();
    rows.push_back(s->m_tab.GetHangNum());
    s->m_tab.DealChangeData(7, 2, "倒梯形");
    QApplication::processEvents();
    rows.push_back(s->m_tab.GetHangNum());
    s->ClickButton(IDOK);
    return s->GetModalResult();
  });
  CSeismicDlg dlg(&wall);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  SetModalHook(nullptr);
  EXPECT_EQ(rows, (std::vector<int>{1, 7, 9}));
  EXPECT_EQ(wall.m_nLieDu, 2);
  EXPECT_EQ(wall.m_DiZhen.m_nFenBu, 1);
}

// "示意图" opens the legend beside the dialog, lower and shorter for the
// gravity-type walls; a second click closes it.
TEST_F(DesignDialog, LegendOpensAndClosesByItsButton) {
  TempDir program{"bankwall_program"};
  const std::string keep = G_strExePath.GetString();
  G_strExePath = program.Folder().c_str();
  std::filesystem::create_directory(program.File("wmf"));
  for (const char* name : {"wmf/ZhongLI.wmf", "wmf/PaiZhuang.wmf", "wmf/LiZhuJiSuanMoXing_CK.wmf"})
    WriteMetafile(program.File(name));
  CJPDTQ_ZhongLi gravity;
  CJPDTQ_PaiZhuang pile;
  int gravityHeight = 0, pileHeight = 0;
  Run(0, gravity, [&](CWallDesignDlg& d) {
    d.MoveWindow(0, 0, 1200, 600);
    d.ClickButton(CWallDesignDlg::IDC_LEGEND);
    ASSERT_NE(d.m_dlgLegend.m_hWnd, nullptr);
    ASSERT_TRUE(d.m_dlgLegend.m_pPicture);
    EXPECT_FALSE(d.m_dlgLegend.m_pPicture->IsEmpty()) << "the legend of the wall type is shown";
    CRect r, dr;
    d.m_dlgLegend.GetWindowRect(&r);
    d.GetWindowRect(&dr);
    gravityHeight = r.Height();
    // Under the dialog's left edge from half its height: two fifths wide, half as high.
    EXPECT_EQ(r, CRect(dr.left, dr.top + dr.Height() / 2, dr.left + 2 * dr.Width() / 5,
                       dr.top + dr.Height() / 2 + dr.Height() / 2));
    // Shown in front, its picture laid out over the whole window at once.
    suite_test::Pump();
    EXPECT_EQ(QApplication::activeWindow(), d.m_dlgLegend.m_hWnd->window());
    CRect client, picture;
    d.m_dlgLegend.GetClientRect(&client);
    d.m_dlgLegend.m_wndPicture.GetClientRect(&picture);
    EXPECT_EQ(picture.Width(), client.Width());
    EXPECT_EQ(picture.Height(), client.Height());
    d.ClickButton(CWallDesignDlg::IDC_LEGEND);
    EXPECT_EQ(d.m_dlgLegend.m_hWnd, nullptr);
  });
  Run(4, pile, [&](CWallDesignDlg& d) {
    d.MoveWindow(0, 0, 1200, 600);
    d.ClickButton(CWallDesignDlg::IDC_LEGEND);
    ASSERT_NE(d.m_dlgLegend.m_hWnd, nullptr);
    CRect r, dr;
    d.m_dlgLegend.GetWindowRect(&r);
    d.GetWindowRect(&dr);
    pileHeight = r.Height();
    // An anchored wall's legend from a third of the height down, two thirds high.
    EXPECT_EQ(r, CRect(dr.left, dr.top + dr.Height() / 3, dr.left + 2 * dr.Width() / 5,
                       dr.top + dr.Height() / 3 + 2 * dr.Height() / 3));
    d.ClickButton(CWallDesignDlg::IDC_COLUMN_MODEL);
    ASSERT_NE(d.m_dlgColumnMethod.m_hWnd, nullptr);
    // The column model beside it: half the dialog's width.
    d.m_dlgColumnMethod.GetWindowRect(&r);
    EXPECT_EQ(r, CRect(dr.left, dr.top + dr.Height() / 3, dr.left + dr.Width() / 2,
                       dr.top + dr.Height() / 3 + 2 * dr.Height() / 3));
    ASSERT_TRUE(d.m_dlgColumnMethod.m_pPicture);
    EXPECT_FALSE(d.m_dlgColumnMethod.m_pPicture->IsEmpty());
  });
  EXPECT_LT(gravityHeight, pileHeight);
  G_strExePath = keep.c_str();
}

// The menu entry "配置容许值和抗震调整系数..." opens the allowable values of both combinations on the wall; the
// grids edit it directly, so "取消" undoes nothing; the defaults button stays out of reach.
TEST_F(DesignDialog, AllowableValuesDialogEditsTheWallDirectly) {
  CJPDTQ_ZhongLi wall;
  std::string caption;
  bool defaultsHidden = false, defaultsDisabled = false, bound = false;
  Run(0, wall, [&](CWallDesignDlg& d) {
    SetModalHook([&](CDialog& dlg) {
      auto* a = dynamic_cast<CAllowableValuesDlg*>(&dlg);
      if (!a) return static_cast<int>(IDCANCEL);
      caption = S(a->GetWindowText());
      CWnd* defaults = a->GetDlgItem(3);
      defaultsHidden = defaults && !defaults->IsWindowVisible();
      defaultsDisabled = defaults && !defaults->IsWindowEnabled();
      bound = a->m_tabBasic.m_pModel == &wall && a->m_tabSeismic.m_pModel == &wall && a->m_tabBasic.m_hWnd &&
              a->m_tabSeismic.m_hWnd;
      a->m_tabBasic.DealChangeData(1, 2, "1.45");
      a->ClickButton(IDCANCEL);
      return a->GetModalResult();
    });
    Choose(d, CWallDesignDlg::ID_ALLOWABLE);
  });
  EXPECT_EQ(caption, "容许值和抗震调整系数");
  EXPECT_TRUE(bound);
  EXPECT_TRUE(defaultsHidden);
  EXPECT_TRUE(defaultsDisabled);
  EXPECT_FLOAT_EQ(wall.m_RongXu[0].m_fK_HuaYi, 1.45f) << "an edit before 取消 stays in the wall";
}

// The picture windows show the wall type's metafile from the program's "wmf" folder, whatever the
// letter case of its name there; a type without a picture, or a picture not there, is told with
// the program folder and leaves the window open and empty.
TEST_F(DesignDialog, PictureWindowsShowTheMetafileOfTheWallType) {
  TempDir program{"bankwall_program"};
  const std::string keep = G_strExePath.GetString();
  G_strExePath = program.Folder().c_str();
  std::filesystem::create_directory(program.File("wmf"));
  const std::string legendMissing = "在" + program.Folder() + "wmf下找不到wmf文件";
  const std::string columnMissing = "在" + program.Folder() + "wmf下找不到LiZhuJiSuanMoXing_CK.wmf文件";
  struct Case {
    bool legend;
    int index;
    const char* file;  // written into the folder; null for none
    bool shown;
  } cases[] = {
      {true, 0, "wmf/zhongli.wmf", true},     {true, 1, "wmf/HengZhong.wmf", true},
      {true, 2, "wmf/XuanBi.wmf", true},      {true, 3, "wmf/FuBi.wmf", true},
      {true, 4, "wmf/PaiZhuang.wmf", true},   {true, 5, "wmf/BanLei.wmf", true},
      {true, 6, "wmf/GeGou.wmf", true},       {true, 6, "wmf/ZhongLI.wmf", false},
      {true, 7, "wmf/ZhongLI.wmf", false},    {false, 4, "wmf/LiZhuJiSuanMoXing_CK.wmf", true},
      {false, 5, "wmf/LiZhuJiSuanMoXing_CK.wmf", true},
      {false, 0, "wmf/LiZhuJiSuanMoXing_CK.wmf", false},  // no column models for a gravity wall
      {false, 4, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.legend ? "legend " : "column ") + std::to_string(c.index));
    std::filesystem::remove_all(program.File("wmf"));
    std::filesystem::create_directory(program.File("wmf"));
    if (c.file) WriteMetafile(program.File(c.file));
    boxes.clear();
    CLegendDlg legend;
    CColumnMethodDlg column;
    CPictureDlg& dlg = c.legend ? static_cast<CPictureDlg&>(legend) : column;
    dlg.m_nTypeIndex = c.index;
    ASSERT_TRUE(dlg.Create(c.legend ? UINT(CLegendDlg::IDD) : UINT(CColumnMethodDlg::IDD), nullptr));
    EXPECT_NE(dlg.m_hWnd, nullptr) << "the window stays open";
    ASSERT_TRUE(dlg.m_pPicture);
    EXPECT_EQ(!dlg.m_pPicture->IsEmpty(), c.shown);
    if (c.shown) {
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(dlg.m_wndPicture.m_pMetaFile, dlg.m_pPicture.get());
      EXPECT_EQ(dlg.m_wndPicture.m_crBackground, 0xFFFFFFu);
      // A resized window gives the whole client area to the picture.
      dlg.ShowWindow(SW_SHOW);
      dlg.MoveWindow(0, 0, 700, 520);
      suite_test::Pump();
      CRect client, picture;
      dlg.GetClientRect(&client);
      dlg.m_wndPicture.GetClientRect(&picture);
      EXPECT_EQ(picture.Width(), client.Width());
      EXPECT_EQ(picture.Height(), client.Height());
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0], c.legend ? legendMissing : columnMissing);
      EXPECT_EQ(dlg.m_wndPicture.m_pMetaFile, nullptr);
    }
    dlg.DestroyWindow();
  }
  G_strExePath = keep.c_str();
}

// The program ships its pictures: from the program folder the build laid out, the legend of
// every wall type and the column models of the pile-row and plate-rib walls open with a
// picture drawn in the window and no message, each wall type with a picture of its own.
TEST_F(DesignDialog, ProgramFolderHoldsEveryPictureTheWindowsShow) {
  const std::string keep = G_strExePath.GetString();
  G_strExePath = BANKWALL_PROGRAM_FOLDER;
  // The dark pixels of the picture as the window paints it.
  auto inked = [](CDxfWnd& w) {
    const QImage shot = w.m_hWnd->grab().toImage();
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) n += qGray(shot.pixel(x, y)) < 128;
    return n;
  };
  CJPDTQ_ZhongLi zl;
  CJPDTQ_HengZhong hz;
  CJPDTQ_XuanBi xb;
  CJPDTQ_FuBi fb;
  CJPDTQ_PaiZhuang pz;
  CJPDTQ_BanLei bl;
  CJPDTQ_GeGou gg;
  CJPDTQ_Base* walls[7] = {&zl, &hz, &xb, &fb, &pz, &bl, &gg};
  std::vector<QByteArray> legends;
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE("wall type " + std::to_string(i));
    boxes.clear();
    Run(i, *walls[i], [&](CWallDesignDlg& d) {
      d.MoveWindow(0, 0, 1200, 600);
      d.ClickButton(CWallDesignDlg::IDC_LEGEND);
      ASSERT_NE(d.m_dlgLegend.m_hWnd, nullptr);
      ASSERT_TRUE(d.m_dlgLegend.m_pPicture);
      ASSERT_FALSE(d.m_dlgLegend.m_pPicture->IsEmpty());
      suite_test::Pump();
      EXPECT_GT(inked(d.m_dlgLegend.m_wndPicture), 500) << "the legend is drawn, not a blank page";
      legends.push_back(d.m_dlgLegend.m_pPicture->GetData());
      if (i == 4 || i == 5) {
        d.ClickButton(CWallDesignDlg::IDC_COLUMN_MODEL);
        ASSERT_NE(d.m_dlgColumnMethod.m_hWnd, nullptr);
        ASSERT_TRUE(d.m_dlgColumnMethod.m_pPicture);
        ASSERT_FALSE(d.m_dlgColumnMethod.m_pPicture->IsEmpty());
        suite_test::Pump();
        EXPECT_GT(inked(d.m_dlgColumnMethod.m_wndPicture), 500);
      }
    });
    EXPECT_EQ(boxes, std::vector<std::string>{});
  }
  G_strExePath = keep.c_str();
  ASSERT_EQ(legends.size(), 7u);
  for (size_t a = 0; a < legends.size(); ++a)
    for (size_t b = a + 1; b < legends.size(); ++b)
      EXPECT_NE(legends[a], legends[b]) << "wall types " << a << " and " << b << " show the same legend";
}

// The footing switch's cell button opens the footing dialog; its grid edits the wall, so an edit
// before "取消" stays; only "确定" makes the page refresh its grids and the dialog redraw.
TEST_F(DesignDialog, FootingButtonOpensTheFootingDialog) {
  for (const int answer : {IDOK, IDCANCEL}) {
    CJPDTQ_ZhongLi wall;
    wall.m_bTuSun = 0, wall.m_bKuoZhanJiChu = 1;
    wall.m_bQiangZhongTaiJie = 0, wall.m_bQiangZhiTaiJie = 0;
    int opened = 0;
    Run(0, wall, [&](CWallDesignDlg& d) {
      const int rows = d.m_pageBasic.m_tabDimension.GetHangNum();
      SetModalHook([&](CDialog& f) {
        auto* footing = dynamic_cast<CFootingDlg*>(&f);
        if (!footing) return static_cast<int>(IDCANCEL);
        ++opened;
        EXPECT_EQ(footing->m_tab.m_pModel, &wall);
        footing->m_tab.DealChangeData(2, 2, "1.2");
        wall.m_bQiangZhiTaiJie = 1;  // the toe step's rows show whether the page refreshed
        footing->ClickButton(static_cast<UINT>(answer));
        return footing->GetModalResult();
      });
      const int sketches = d.SketchCount();
      d.m_pageBasic.SendMessage(WM_TABLE_BUTTON, 0, bankwall::kFootingButton);
      EXPECT_EQ(d.SketchCount() > sketches, answer == IDOK) << answer;
      EXPECT_EQ(d.m_pageBasic.m_tabDimension.GetHangNum() != rows, answer == IDOK) << answer;
    });
    EXPECT_EQ(opened, 1);
    EXPECT_FLOAT_EQ(wall.m_JcHNTDiBan.m_fXuanTiaoChang, 1.2f) << answer;
  }
}

// A pile row 5 m above its embedment point in dry sand (γ 18, φ 30°) dug to that point, one
// anchor row at 1 m, every factor 1 and slope grade two (ξ 1.4).
void SandPileRow(CJPDTQ_PaiZhuang& w) {
  w.m_nHuanJing = 0, w.m_nLieDu = 0, w.m_nBianPoDengJi = 1, w.m_fMaiShen = 0;
  w.m_fZengDaXiShu = w.m_fTiaoZhengXiShu = w.m_fBeiDongZheJian = 1;
  w.m_nPoXianNum = 1;
  w.m_PoXian[0].m_fDx = 100, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 0;
  w.m_nTuCengNum_Up = w.m_nTuCengNum_Down = 1;
  for (CJP_TuCengLayer* l : {&w.m_TuCeng_Up[0], &w.m_TuCeng_Down[0]})
    l->m_fHou = 100, l->m_fGama = 18, l->m_fC = 0, l->m_fFai = 30;
  w.m_LiZhu.m_fH1 = 5, w.m_LiZhu.m_fHd = 3;
  w.m_nMaoGanNum = 1;
  w.m_MaoGan[0].m_fJianJu = 1;
  w.m_nZuHeNum = 2;
}

// The depth the anchored basic page calculates for the wall by the method.
float EmbedmentDepth(CJPDTQ_MaoGan_Base& wall, int method) {
  CAnchoredBasicPage page;
  page.m_pModel = &wall;
  return page.CalcEmbedmentDepth(method);
}

// The embedment cell's button asks for the method and puts the depth of the worst
// combination into the column; by hand: equivalent beam (8.075 − 5)·1.4, moments about the
// row (6.925 − 5)·1.4.
TEST_F(DesignDialog, EmbedmentButtonCalculatesTheColumnsDepth) {
  struct Case {
    const char* method;
    int answer;
    float depth;
  };
  const Case cases[] = {{"等值梁法", IDOK, 4.305f}, {"静力平衡法", IDOK, 2.695f}, {"等值梁法", IDCANCEL, 3}};
  for (const Case& k : cases) {
    CJPDTQ_PaiZhuang wall;
    SandPileRow(wall);
    wall.m_LiZhu.m_nQianGuMethod = 0;
    int asked = 0;
    Run(4, wall, [&](CWallDesignDlg& d) {
      SetModalHook([&](CDialog& f) {
        auto* in = dynamic_cast<CEasyInputDlg*>(&f);
        if (!in) return static_cast<int>(IDCANCEL);
        ++asked;
        EXPECT_EQ(S(in->GetTable()->GetHangLieString(2, 2)), "1.400");
        in->GetTable()->DealChangeData(1, 2, k.method);
        return k.answer;
      });
      const int sketches = d.SketchCount();
      d.m_pageAnchoredBasic.SendMessage(WM_TABLE_BUTTON, WPARAM(2 << 16 | 2), bankwall::kEmbedmentButton);
      EXPECT_GT(d.SketchCount(), sketches) << "the page tells of the change, confirmed or not";
      EXPECT_EQ(d.m_pageAnchoredBasic.m_tabDimension.GetCurHang(), 2) << "back in the depth's cell";
      EXPECT_EQ(d.m_pageAnchoredBasic.m_tabDimension.GetCurLie(), 2);
    });
    EXPECT_EQ(asked, 1);
    EXPECT_NEAR(wall.m_LiZhu.m_fHd, k.depth, 2e-3) << k.method << k.answer;
    // The calculation leaves the item's stage switch and pressure method as they were.
    EXPECT_EQ(wall.m_nTuYaLiMethod, CJPDTQ_PaiZhuang().m_nTuYaLiMethod);
  }
}

TEST(BankwallEmbedment, DepthIsTheWorstCombinationsHeldToItsLimits) {
  CJPDTQ_PaiZhuang wall;
  SandPileRow(wall);
  const int before = wall.m_bKaoLvGongKuang;
  // The second combination adds a surface load behind the wall: it needs more.
  wall.m_PoXian[0].m_nTuZhuNum = 1;
  wall.m_PoXian[0].m_TuZhu[0].m_nLeiXing = 2, wall.m_PoXian[0].m_TuZhu[0].m_fQ = 20;
  wall.m_PoXian[0].m_TuZhu[0].m_fH0 = 20.0f / 18;
  wall.m_ZuHe[0].m_bCanYu[5] = 0, wall.m_ZuHe[1].m_bCanYu[5] = 1;
  const float loaded = EmbedmentDepth(wall, 1);
  wall.m_ZuHe[1].m_bCanYu[5] = 0;
  EXPECT_GT(loaded, EmbedmentDepth(wall, 1) + 0.1f);
  EXPECT_NEAR(EmbedmentDepth(wall, 1), 4.305f, 2e-3);
  EXPECT_EQ(wall.m_bKaoLvGongKuang, before);
  // The wall's own stage switch, pressure method and active-pressure flag come back; its fill
  // layers are left as the embedment calculation converted them.
  {
    CJPDTQ_PaiZhuang w2;
    SandPileRow(w2);
    w2.m_nTuYaLiFangFa = 2, w2.m_nTuYaLiMethod = JP_KULUN, w2.m_bKaoLvGongKuang = 0;
    w2.m_nTuCengNum = 1, w2.m_TuCeng[0].m_fHou = 0.5f;
    CJPDTQ_PaiZhuang converted = w2;
    converted.JPTuCengLayer_to_DTQTuCeng_QGSD();
    EmbedmentDepth(w2, 0);
    EXPECT_EQ(w2.m_nTuYaLiFangFa, 2);
    EXPECT_EQ(w2.m_nTuYaLiMethod, JP_KULUN);
    EXPECT_EQ(w2.m_bKaoLvGongKuang, 0);
    ASSERT_EQ(w2.m_nTuCengNum, converted.m_nTuCengNum);
    EXPECT_GT(w2.m_nTuCengNum, 0);
    for (int i = 0; i < w2.m_nTuCengNum; ++i) EXPECT_FLOAT_EQ(w2.m_TuCeng[i].m_fHou, converted.m_TuCeng[i].m_fHou) << i;
  }
  // No combination: the least depth; soil too weak to hold the column: the most.
  wall.m_nZuHeNum = 0;
  EXPECT_EQ(EmbedmentDepth(wall, 1), 0.1f);
  wall.m_nZuHeNum = 1;
  for (CJP_TuCengLayer* l : {&wall.m_TuCeng_Up[0], &wall.m_TuCeng_Down[0]}) l->m_fFai = 1;
  ClearMessageLog();
  EXPECT_EQ(EmbedmentDepth(wall, 1), 50.0f);
  EXPECT_NE(bankwall_test::Said().find("嵌固深度超出默认的最大值"), std::string::npos);
  // An anchor below the excavation: the message, and the least depth.
  for (CJP_TuCengLayer* l : {&wall.m_TuCeng_Up[0], &wall.m_TuCeng_Down[0]}) l->m_fFai = 30;
  wall.m_MaoGan[0].m_fJianJu = 6;
  ClearMessageLog();
  EXPECT_EQ(EmbedmentDepth(wall, 1), 0.1f);
  EXPECT_NE(bankwall_test::Said().find("锚杆位置超出了界限!"), std::string::npos);
}

// Every wall type makes the gravity-type basic page; the anchored walls add their own basic page
// (and the pile-row and plate-rib walls the anchors page) and show it under 基本信息.
TEST_F(DesignDialog, PagesAreMadeAndListedByTheWallType) {
  CJPDTQ_ZhongLi gravity;
  CJPDTQ_PaiZhuang pile;
  CJPDTQ_BanLei plate;
  CJPDTQ_GeGou lattice;
  struct Case {
    int index;
    CJPDTQ_Base* wall;
    bool anchoredBasic, anchors;
  } cases[] = {{0, &gravity, false, false}, {4, &pile, true, true}, {5, &plate, true, true}, {6, &lattice, true, false}};
  for (const Case& c : cases) {
    Run(c.index, *c.wall, [&](CWallDesignDlg& d) {
      std::vector<CDialog*> expected;
      expected.push_back(c.anchoredBasic ? static_cast<CDialog*>(&d.m_pageAnchoredBasic) : &d.m_pageBasic);
      if (c.anchors) expected.push_back(&d.m_pageAnchor);
      for (CDialog* p : {static_cast<CDialog*>(&d.m_pageRockSoil), static_cast<CDialog*>(&d.m_pageLoads),
                         static_cast<CDialog*>(&d.m_pageStability)})
        expected.push_back(p);
      ASSERT_EQ(d.m_nPages, static_cast<int>(expected.size())) << c.index;
      for (int i = 0; i < d.m_nPages; ++i) {
        EXPECT_EQ(d.m_pages[i].page, expected[static_cast<size_t>(i)]) << c.index << " tab " << i;
        EXPECT_EQ(S(d.m_tab.GetItemText(i)), d.m_pages[i].title) << c.index << " tab " << i;
        EXPECT_EQ(d.m_pages[i].page->GetParent(), &d);
        EXPECT_EQ(!d.m_pages[i].page->m_hWnd->isHidden(), i == 0) << c.index << ": only the first tab's page is shown";
      }
      EXPECT_NE(d.m_pageBasic.m_hWnd, nullptr) << "made for every type";
      EXPECT_EQ(d.m_pageAnchoredBasic.m_hWnd != nullptr, c.anchoredBasic) << c.index;
      EXPECT_EQ(d.m_pageAnchor.m_hWnd != nullptr, c.anchors) << c.index;
    });
  }
}

// Made without its modal loop the dialog is the same dialog: its type's title and tabs over the wall.
TEST_F(DesignDialog, AModelessDialogBuildsTheSamePages) {
  CJPDTQ_BanLei plate;
  CWallDesignDlg d;
  d.m_nTypeIndex = 5;
  d.m_pModel = &plate;
  ASSERT_TRUE(d.CreateModeless());
  EXPECT_EQ(d.m_hWnd->windowTitle().toStdString(), "板肋式锚杆挡墙");
  ASSERT_EQ(d.m_nPages, 5);
  EXPECT_EQ(d.m_pages[1].page, &d.m_pageAnchor);
  EXPECT_EQ(d.m_pageAnchoredBasic.m_pModel, &plate);
  d.DestroyWindow();
}

// The anchored basic page makes the grids of the wall's type and no others: the lattice wall its
// anchor rows and materials, the plate-rib wall its materials and plates, the pile-row wall neither.
TEST_F(DesignDialog, AnchoredBasicPageMakesTheGridsOfItsType) {
  CJPDTQ_PaiZhuang pile;
  CJPDTQ_BanLei plate;
  CJPDTQ_GeGou lattice;
  struct Case {
    int index;
    CJPDTQ_Base* wall;
    std::vector<bool> made;  // general, dimension, anchor rows, material, plate
  } cases[] = {{4, &pile, {true, true, false, false, false}},
               {5, &plate, {true, true, false, true, true}},
               {6, &lattice, {true, true, true, true, false}}};
  for (const Case& c : cases) {
    Run(c.index, *c.wall, [&](CWallDesignDlg& d) {
      CAnchoredBasicPage& p = d.m_pageAnchoredBasic;
      CEasyTableWnd* grids[] = {&p.m_tabGeneral, &p.m_tabDimension, &p.m_tabAnchorRows, &p.m_tabMaterial, &p.m_tabPlate};
      for (int i = 0; i < CAnchoredBasicPage::kGrids; ++i) {
        EXPECT_EQ(grids[i]->m_hWnd != nullptr, c.made[static_cast<size_t>(i)]) << c.index << " grid " << i;
        if (grids[i]->m_hWnd) {
          EXPECT_TRUE(p.m_hWnd->isAncestorOf(grids[i]->m_hWnd)) << c.index << " grid " << i;
        }
      }
    });
  }
}

// The gravity-type basic page refreshes its grids on either notice and passes both on, so the
// dialog lays out and redraws; the anchored walls' page passes a data change on untouched, and
// the dialog only redraws on it: nothing refreshes the grids until a refresh is asked for.
TEST_F(DesignDialog, BasicPagesPassTheirGridsNoticesOn) {
  {
    CJPDTQ_ZhongLi wall;
    wall.m_bQiangZhongTaiJie = 0, wall.m_bQiangZhiTaiJie = 0;
    Run(0, wall, [&](CWallDesignDlg& d) {
      CWallBasicPage& p = d.m_pageBasic;
      // The toe step's rows tell whether the dimension grid was built again.
      const int rows = p.m_tabDimension.GetHangNum();
      wall.m_bQiangZhiTaiJie = 1;
      int sketches = d.SketchCount();
      d.SendMessage(bankwall::kSketchUpdate, 0, 0);
      EXPECT_EQ(d.SketchCount(), ++sketches) << "the dialog redraws";
      EXPECT_EQ(p.m_tabDimension.GetHangNum(), rows) << "and refreshes no grid";
      p.SendMessage(bankwall::kSketchUpdate, 0, 0);
      EXPECT_GT(p.m_tabDimension.GetHangNum(), rows) << "the page refreshes its grids";
      EXPECT_GE(d.SketchCount(), sketches + 2) << "redrawn, then laid out and redrawn";
      wall.m_bQiangZhiTaiJie = 0;
      sketches = d.SketchCount();
      p.SendMessage(bankwall::kTableUpdate, 0, 0);
      EXPECT_EQ(p.m_tabDimension.GetHangNum(), rows);
      EXPECT_GT(d.SketchCount(), sketches) << "the dialog lays out and redraws";
    });
  }
  CJPDTQ_PaiZhuang pile;
  pile.m_LiZhu.m_nShape = 0;
  Run(4, pile, [&](CWallDesignDlg& d) {
    CAnchoredBasicPage& p = d.m_pageAnchoredBasic;
    // A rectangular column has two rows more: its width and its height.
    const int rows = p.m_tabDimension.GetHangNum();
    pile.m_LiZhu.m_nShape = 1;
    const int sketches = d.SketchCount();
    p.SendMessage(bankwall::kSketchUpdate, 0, 0);
    EXPECT_EQ(d.SketchCount(), sketches + 1);
    EXPECT_EQ(p.m_tabDimension.GetHangNum(), rows) << "a data change alone refreshes nothing";
    p.SendMessage(bankwall::kTableUpdate, 0, 0);
    EXPECT_GT(p.m_tabDimension.GetHangNum(), rows);
  });
}

// The dialog opens maximised with the splitter between the sketch and the tabs; moving the bar
// gives the tabs and the pages under them the room it takes from the sketch, within the sides'
// minimums of 50 and 480.
TEST_F(DesignDialog, SplitterMovesThePagesWithTheTabs) {
  CJPDTQ_ZhongLi wall;
  Run(0, wall, [&](CWallDesignDlg& d) {
    EXPECT_TRUE(d.m_hWnd->isMaximized());
    EXPECT_EQ(d.m_wndSplitter.GetMin1(), 50);
    EXPECT_EQ(d.m_wndSplitter.GetMin2(), 480);
    d.m_hWnd->showNormal();
    d.MoveWindow(0, 0, 1400, 700);
    suite_test::Pump();
    auto width = [](CWnd& w) {
      CRect r;
      w.GetWindowRect(&r);
      return r.Width();
    };
    const int tab = width(d.m_tab), page = width(d.m_pageBasic), sketch = width(*d.GetDlgItem(CWallDesignDlg::IDC_SKETCH));
    EXPECT_EQ(page, tab - 4);
    EXPECT_EQ(d.m_wndSplitter.MoveBar(-100), -100);
    suite_test::Pump();
    EXPECT_EQ(width(d.m_tab), tab + 100);
    EXPECT_EQ(width(d.m_pageBasic), page + 100) << "the pages follow the tabs";
    EXPECT_EQ(width(*d.GetDlgItem(CWallDesignDlg::IDC_SKETCH)), sketch - 100);
    CRect grid;
    d.m_pageBasic.m_tabDimension.GetClientRect(&grid);
    EXPECT_EQ(d.m_pageBasic.m_tabDimension.m_nLiePos2, std::max(grid.Width(), 120)) << "its columns follow its width";
    d.m_wndSplitter.MoveBar(2000);
    suite_test::Pump();
    EXPECT_GE(width(d.m_tab), 480) << "the tabs keep their least width";
    // There the group still holds its four buttons side by side.
    CRect group, last;
    d.GetDlgItem(CWallDesignDlg::IDC_GROUP)->GetWindowRect(&group);
    for (UINT id : {UINT(CWallDesignDlg::IDC_COLUMN_MODEL), UINT(CWallDesignDlg::IDC_LEGEND), UINT(IDOK), UINT(IDCANCEL)}) {
      CRect b;
      d.GetDlgItem(static_cast<int>(id))->GetWindowRect(&b);
      EXPECT_GE(b.left, last.IsRectEmpty() ? group.left : last.right) << id;
      EXPECT_LE(b.right, group.right) << id;
      last = b;
    }
  });
}

// The dialog's two columns at every size and after the bar is moved: the project name over the
// sketch on the left, both up to the bar; on the right the tabs over the group, whose buttons
// stand 40 apart from its right edge leftwards in the order 立柱计算模型示意图, 示意图, 计算, 返回.
TEST_F(DesignDialog, ColumnsAndButtonsFollowTheSizeAndTheBar) {
  CJPDTQ_PaiZhuang pile;
  Run(4, pile, [&](CWallDesignDlg& d) {
    d.m_hWnd->showNormal();
    auto rect = [&](UINT id) {
      CRect r;
      d.GetDlgItem(static_cast<int>(id))->GetWindowRect(&r);
      return r;
    };
    auto check = [&](const std::string& when) {
      SCOPED_TRACE(when);
      const CRect label = rect(CWallDesignDlg::IDC_PROJECT_LABEL), edit = rect(CWallDesignDlg::IDC_PROJECT),
                  sketch = rect(CWallDesignDlg::IDC_SKETCH), bar = rect(CWallDesignDlg::IDC_SPLITTER),
                  tab = rect(CWallDesignDlg::IDC_TAB), group = rect(CWallDesignDlg::IDC_GROUP);
      EXPECT_EQ(label.left, sketch.left);
      EXPECT_LT(label.right, edit.left) << "the label before the edit, on one row";
      EXPECT_GT(sketch.top, edit.bottom) << "the sketch under the name";
      EXPECT_EQ(edit.right, bar.left);
      EXPECT_EQ(sketch.right, bar.left);
      EXPECT_EQ(tab.left, bar.right);
      EXPECT_EQ(group.left, bar.right);
      EXPECT_EQ(group.right, tab.right);
      EXPECT_EQ(group.bottom, sketch.bottom) << "both columns reach the foot";
      CRect last;
      for (UINT id : {UINT(CWallDesignDlg::IDC_COLUMN_MODEL), UINT(CWallDesignDlg::IDC_LEGEND), UINT(IDOK), UINT(IDCANCEL)}) {
        const CRect b = rect(id);
        EXPECT_GT(b.top, group.top) << id;
        EXPECT_LT(b.bottom, group.bottom) << id;
        if (!last.IsRectEmpty()) {
          EXPECT_EQ(b.left - last.right, 40) << id;
        }
        last = b;
      }
      EXPECT_LE(last.right, group.right);
      EXPECT_GE(last.right, group.right - 10) << "返回 stands at the group's right edge";
    };
    d.MoveWindow(0, 0, 1200, 640);
    suite_test::Pump();
    check("1200 x 640");
    // Too narrow for the sketch's width: the bar gives the tabs their least width, and the
    // buttons move with the group.
    d.MoveWindow(0, 0, 800, 640);
    suite_test::Pump();
    check("800 x 640");
    EXPECT_GE(rect(CWallDesignDlg::IDC_TAB).Width(), 480);
    d.MoveWindow(0, 0, 1500, 900);
    suite_test::Pump();
    check("1500 x 900");
    const CRect group = rect(CWallDesignDlg::IDC_GROUP);
    ASSERT_EQ(d.m_wndSplitter.MoveBar(300), 300);
    suite_test::Pump();
    EXPECT_EQ(rect(CWallDesignDlg::IDC_GROUP).Width(), group.Width() - 300);
    check("bar moved");
    d.MoveWindow(0, 0, 1400, 900);
    suite_test::Pump();
    EXPECT_EQ(rect(CWallDesignDlg::IDC_GROUP).Width(), group.Width() - 400) << "the sketch keeps the width the bar gave it";
    check("smaller after the bar moved");
  });
}

// A resized dialog gives every grid of the plate-rib wall's basic page, the plates included, its
// columns from its new width; the general data and the dimensions keep their own heights and the
// two lists below share the rest. On the loads page the first three grids keep theirs.
TEST_F(DesignDialog, ResizedPagesStretchTheGridsThatShareTheRest) {
  CJPDTQ_BanLei plate;
  Run(5, plate, [&](CWallDesignDlg& d) {
    d.m_hWnd->showNormal();
    CAnchoredBasicPage& p = d.m_pageAnchoredBasic;
    CLoadsPage& l = d.m_pageLoads;
    CEasyTableWnd* basic[] = {&p.m_tabGeneral, &p.m_tabDimension, &p.m_tabMaterial, &p.m_tabPlate};
    std::vector<int> heights[2], loads[2], columns[2];
    const int sizes[2][2] = {{1200, 640}, {1500, 900}};
    for (int k = 0; k < 2; ++k) {
      d.MoveWindow(0, 0, sizes[k][0], sizes[k][1]);
      suite_test::Pump();
      for (CEasyTableWnd* t : basic) {
        CRect r;
        t->GetClientRect(&r);
        heights[k].push_back(r.Height());
        // The general grid keeps no column positions; the others take theirs from the width.
        const auto* kept = dynamic_cast<CBankwallColumns*>(t);
        if (t == &p.m_tabGeneral) {
          EXPECT_EQ(kept, nullptr);
          columns[k].push_back(0);
          continue;
        }
        ASSERT_NE(kept, nullptr);
        columns[k].push_back(kept->m_nLiePos2);
        EXPECT_EQ(kept->m_nLiePos2, std::max(r.Width(), 120)) << k;
      }
      // The loads page is not shown: its panes have their places, its grids take them when it is.
      for (int i = 0; i < CLoadsPage::kGrids; ++i)
        loads[k].push_back(l.GetDlgItem(static_cast<int>(CLoadsPage::kGridIds[i]))->m_hWnd->height());
    }
    for (size_t i = 1; i < 4; ++i) EXPECT_GT(columns[1][i], columns[0][i]) << "grid " << i << " follows the width";
    EXPECT_EQ(heights[1][0], heights[0][0]);
    EXPECT_EQ(heights[1][1], heights[0][1]);
    EXPECT_GT(heights[1][2], heights[0][2]);
    EXPECT_NEAR(heights[1][2], heights[1][3], 1) << "the materials and the plates share the rest";
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(loads[1][i], loads[0][i]) << "loads grid " << i;
    EXPECT_GT(loads[1][3], loads[0][3]);
    EXPECT_GT(loads[1][4], loads[0][4]);
  });
}

// The rock/soil page and the anchors page each stack their grids in one column down the page,
// in their order: the first grids keep their own heights when the dialog grows, the rest share
// what is left evenly; neighbours overlap by 5, except 10 apart between the slope lines and the
// ground, and between the anchor rows and the stages.
TEST_F(DesignDialog, RockSoilAndAnchorPagesStackTheirGridsInOneColumn) {
  CJPDTQ_BanLei plate;
  Run(5, plate, [&](CWallDesignDlg& d) {
    d.m_hWnd->showNormal();
    struct Page {
      CDialog* page;
      std::vector<UINT> ids;  // down the page
      size_t fixed;           // how many keep their own height
      std::vector<int> gaps;  // above each grid after the first: overlapping by 5, or 10 apart
    } pages[] = {{&d.m_pageRockSoil, {1052, 1053, 1054, 1058, 1055, 1056, 1057}, 3, {-5, -5, -5, 10, -5, -5}},
                 {&d.m_pageAnchor,
                  {CAnchorPage::IDC_COUNT, CAnchorPage::IDC_ROWS, CAnchorPage::IDC_STAGE_OPTION, CAnchorPage::IDC_STAGES},
                  2,
                  {-5, 10, -5}}};
    const int sizes[2][2] = {{1200, 640}, {1500, 900}};
    std::vector<QRect> panes[2][2];
    for (int k = 0; k < 2; ++k) {
      d.MoveWindow(0, 0, sizes[k][0], sizes[k][1]);
      suite_test::Pump();
      for (int p = 0; p < 2; ++p)
        for (UINT id : pages[p].ids) panes[p][k].push_back(pages[p].page->GetDlgItem(static_cast<int>(id))->m_hWnd->geometry());
    }
    for (int p = 0; p < 2; ++p) {
      const size_t n = pages[p].ids.size(), fixed = pages[p].fixed;
      for (int k = 0; k < 2; ++k) {
        const std::vector<QRect>& r = panes[p][k];
        for (size_t i = 1; i < n; ++i) {
          EXPECT_EQ(r[i].left(), r[0].left()) << "page " << p << " grid " << pages[p].ids[i] << ": one column";
          EXPECT_EQ(r[i].width(), r[0].width()) << "page " << p << " grid " << pages[p].ids[i];
          EXPECT_GT(r[i].top(), r[i - 1].top()) << "page " << p << " grid " << pages[p].ids[i] << " under the one before";
          EXPECT_EQ(r[i].top() - (r[i - 1].top() + r[i - 1].height()), pages[p].gaps[i - 1])
              << "page " << p << " grid " << pages[p].ids[i];
        }
        for (size_t i = fixed + 1; i < n; ++i)
          EXPECT_NEAR(r[i].height(), r[fixed].height(), 1) << "page " << p << " grid " << pages[p].ids[i] << " shares";
      }
      for (size_t i = 0; i < n; ++i) {
        if (i < fixed) {
          EXPECT_EQ(panes[p][1][i].height(), panes[p][0][i].height()) << "page " << p << " grid " << pages[p].ids[i];
        } else {
          EXPECT_GT(panes[p][1][i].height(), panes[p][0][i].height()) << "page " << p << " grid " << pages[p].ids[i];
        }
      }
    }
  });
}

// A screenshot of each type's dialog, beside the tests, with its Chinese texts rendered.
TEST_F(DesignDialog, ScreenshotOfEveryTypesDialog) {
  CJPDTQ_ZhongLi zl;
  CJPDTQ_HengZhong hz;
  CJPDTQ_XuanBi xb;
  CJPDTQ_FuBi fb;
  CJPDTQ_PaiZhuang pz;
  CJPDTQ_BanLei bl;
  CJPDTQ_GeGou gg;
  CJPDTQ_Base* walls[7] = {&zl, &hz, &xb, &fb, &pz, &bl, &gg};
  const char* stems[7] = {"zl", "hz", "xb", "fb", "pz", "bl", "gg"};
  for (int i = 0; i < 7; ++i)
    Run(i, *walls[i], [&](CWallDesignDlg& d) {
      QWidget* w = d.m_hWnd;
      w->resize(1200, 640);
      QApplication::processEvents();
      const QImage shot = w->grab().toImage();
      EXPECT_FALSE(shot.isNull());
      const CString path = paths::ExeFolder() + "bankwall_dialog_" + stems[i] + ".png";
      EXPECT_TRUE(shot.save(QString::fromUtf8(path.GetString()))) << path.GetString();
    });
}

}  // namespace

SUITE_GUI_TEST_MAIN()
