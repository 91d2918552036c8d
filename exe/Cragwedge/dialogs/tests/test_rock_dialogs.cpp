// The rock dialogs through their windows: what Esc keeps, the layer page's
// sorting button, the complex dialog's iteration settings, and a calculation
// the checks refuse.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/RockDialogs.h"
#include "drawkit3d/globals.h"
#include "suite/box_recorder.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

namespace {

std::string S(const CString& s) { return s.GetString(); }

void Click(CDialog& d, UINT id) {
  QWidget* w = d.GetDlgItem(id)->m_hWnd;
  suite_test::ShowForInput(d.m_hWnd);
  suite_test::ClickThroughWindow(w, w->rect().center());
}

TEST(RockDialogs, EscKeepsTheTablesEditsButNotTheDescription) {
  CRockWedgeItem item;
  item.m_strName = "原名";
  CRockWedgeDlg dlg(item);
  suite_test::ModalScope scope([&](CDialog& d) {
    d.GetDlgItem(CRockItemDlg::IDC_NAME)->SetWindowText("新说明");
    // An edit through the plane table, as a typed cell stores it.
    dlg.m_planes.DealChangeData(3, 5, "33");
    QTest::keyClick(d.m_hWnd, Qt::Key_Return);
    EXPECT_FALSE(d.IsEnded()) << "Enter closes nothing";
    QTest::keyClick(d.m_hWnd, Qt::Key_Escape);
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_FLOAT_EQ(item.m_PlaneA.fPhi, 33.0f);
  EXPECT_EQ(S(item.m_strName), "原名");
}

TEST(RockDialogs, TheSortButtonTakesTwoSectionsAndSortsThemByPosition) {
  CRockPlaneItem item;
  item.m_nSectionCount = 1;
  CRockPlaneDlg dlg(item);
  suite_test::ModalScope scope([&](CDialog& d) {
    dlg.ShowPage(1);
    CWnd* sort = dlg.m_layerPage.GetDlgItem(CRockLayerPage::IDC_SORT);
    EXPECT_FALSE(sort->IsWindowEnabled()) << "one section";
    dlg.m_layerPage.m_sectionCount.DealChangeData(1, 2, "2");
    EXPECT_TRUE(sort->IsWindowEnabled()) << "two sections";
    item.m_Sections[0].fX = 30;
    item.m_Sections[0].fThick[0] = 3;
    item.m_Sections[1].fX = 12;
    item.m_Sections[1].fThick[0] = 1;
    Click(dlg.m_layerPage, CRockLayerPage::IDC_SORT);
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  });
  dlg.DoModal();
  EXPECT_FLOAT_EQ(item.m_Sections[0].fX, 12.0f);
  EXPECT_FLOAT_EQ(item.m_Sections[0].fThick[0], 1.0f) << "the thicknesses move with their section";
  EXPECT_FLOAT_EQ(item.m_Sections[1].fX, 30.0f);
}

TEST(RockDialogs, IterationSettingsAreOfferedOnlyWhereTheImprovedSarmaMethodSearchesAFactor) {
  CRockComplexItem item;
  item.m_nMethod = 2;
  item.m_nTarget = 0;
  item.m_nIterScheme = 1;
  CRockComplexDlg dlg(item);
  int chosenAtStart = -1, chosenAgain = -1, opened = 0, schemeAfterOk = -1;
  suite_test::ModalScope scope([&](CDialog& d) {
    if (auto* settings = dynamic_cast<CIterationMethodDlg*>(&d)) {
      // First 二分法 and 确定, then 牛顿迭代法 and 取消: both radios clicked through the window.
      const bool first = opened++ == 0;
      if (first) suite_test::SaveShot(d.m_hWnd, "cragwedge_iteration_settings");
      (first ? chosenAtStart : chosenAgain) = settings->IsDlgButtonChecked(CIterationMethodDlg::IDC_NEWTON) ? 1 : 0;
      Click(d, first ? CIterationMethodDlg::IDC_BISECTION : CIterationMethodDlg::IDC_NEWTON);
      EXPECT_EQ(settings->IsDlgButtonChecked(CIterationMethodDlg::IDC_NEWTON) ? 1 : 0, first ? 0 : 1);
      Click(d, first ? IDOK : IDCANCEL);
      return d.GetModalResult();
    }
    if (!d.GetMenuBar()) {
      ADD_FAILURE() << "no menu bar";
      return static_cast<int>(IDCANCEL);
    }
    EXPECT_EQ(d.GetMenuBar()->actions().size(), 2) << "辅助功能 and 计算设置";
    EXPECT_EQ(d.GetMenuBar()->actions().value(1)->text().toStdString(), "计算设置");
    suite_test::ChooseMenuEntry(d, CRockItemDlg::IDC_SETTINGS);
    schemeAfterOk = item.m_nIterScheme;
    suite_test::ChooseMenuEntry(d, CRockItemDlg::IDC_SETTINGS);
    // Another target takes the settings away at the next sketch notice, the controls staying where they were.
    const int nameTop = d.GetDlgItem(CRockItemDlg::IDC_NAME)->m_hWnd->y();
    item.m_nTarget = 1;
    d.SendMessage(rock_tables::kSketchChanged, 0, 0);
    EXPECT_EQ(d.FindMenuAction(CRockItemDlg::IDC_SETTINGS), nullptr);
    EXPECT_NE(d.FindMenuAction(CRockItemDlg::IDC_TEMPLATE), nullptr);
    EXPECT_EQ(d.GetDlgItem(CRockItemDlg::IDC_NAME)->m_hWnd->y(), nameTop);
    return static_cast<int>(IDCANCEL);
  });
  dlg.DoModal();
  EXPECT_EQ(chosenAtStart, 1) << "opens on the item's iteration";
  EXPECT_EQ(schemeAfterOk, 0) << "确定 takes the bisection";
  EXPECT_EQ(chosenAgain, 0) << "opens on the bisection now";
  EXPECT_EQ(item.m_nIterScheme, 0) << "取消 keeps it";
}

TEST(RockDialogs, ACalculationTheChecksRefuseWritesNothingAndKeepsTheDialogOpen) {
  suite_test::TempDir work("rock_refused");
  const CString saved = G_strWorkPath;
  G_strWorkPath = work.Folder().c_str();
  suite_test::BoxRecorder boxes;
  CRockWedgeItem item;
  item.SetFileName("&KZ_0003");
  item.m_bCrack = 1;
  item.m_fL = 100000;  // far beyond where the crack can cut the wedge
  item.m_strName = "原名";
  CRockWedgeDlg dlg(item);
  bool open = false;
  suite_test::ModalScope scope([&](CDialog& d) {
    d.GetDlgItem(CRockItemDlg::IDC_NAME)->SetWindowText("新说明");
    Click(d, CRockItemDlg::IDC_CALC);
    open = !d.IsEnded();
    return static_cast<int>(IDCANCEL);
  });
  dlg.DoModal();
  EXPECT_TRUE(open);
  EXPECT_TRUE(std::filesystem::is_empty(work.Path()));
  EXPECT_EQ(S(item.m_strName), "原名") << "the refused run takes no description";
  G_strWorkPath = saved;
}

// Anchors take part in the general method only: a file of another method read
// in leaves the anchor page's rows as they were until the page is chosen again.
TEST(RockDialogs, ReadingAComplexFileRebuildsTheAnchorPageOnlyForTheGeneralMethod) {
  suite_test::TempDir work("rock_read");
  const struct {
    int method;
    bool rebuilt;
  } cases[] = {{0, true}, {1, false}, {2, false}};
  for (const auto& c : cases) {
    CRockComplexItem source;
    source.m_nMethod = c.method;
    source.m_nAnchorCount = 3;
    std::string file = work.Folder() + "read" + std::to_string(c.method) + ".PKZ";
    ASSERT_NE(source.SaveData(file.data()), 0);
    CRockComplexItem item;
    item.m_nAnchorCount = 1;
    CRockComplexDlg dlg(item);
    int before = -1, after = -1, reselected = -1;
    suite_test::ModalScope scope([&](CDialog& d) {
      if (auto* f = dynamic_cast<CFileDialog*>(&d)) {
        f->SetPathName(file.c_str());
        return static_cast<int>(IDOK);
      }
      dlg.ShowPage(3);
      before = dlg.m_anchorPage.m_anchors.GetCellCount();
      suite_test::ChooseMenuEntry(d, CRockItemDlg::IDC_READ);
      after = dlg.m_anchorPage.m_anchors.GetCellCount();
      dlg.ShowPage(0);
      dlg.ShowPage(3);
      reselected = dlg.m_anchorPage.m_anchors.GetCellCount();
      return static_cast<int>(IDCANCEL);
    });
    dlg.DoModal();
    SCOPED_TRACE(c.method);
    EXPECT_EQ(item.m_nAnchorCount, 3) << "the file was read";
    EXPECT_EQ(after != before, c.rebuilt);
    EXPECT_NE(reselected, before) << "choosing the page rebuilds it";
  }
}

// A page whose cells notice changes other pages sends it on, and the dialog
// rebuilds every page; the other pages rebuild only their own tables. The
// anchor count is changed behind the tables, so only a rebuild shows it.
TEST(RockDialogs, EachPageAnswersACellsNoticeForTheTablesItChanges) {
  const struct {
    bool complex;
    int page;
    bool anchorsRebuilt;
  } cases[] = {
      {false, 0, true},  {false, 1, false}, {false, 2, true},                    // simple: basic, layers, anchors
      {true, 0, false},  {true, 1, false},  {true, 2, true},  {true, 3, true},  // complex: basic, layers, mass, anchors
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.complex ? "complex" : "simple") + " page " + std::to_string(c.page));
    CRockPlaneItem plane;
    CRockComplexItem complex;
    complex.m_nMethod = 0;
    CPlanarRockBase& item = c.complex ? static_cast<CPlanarRockBase&>(complex) : plane;
    item.m_nAnchorCount = 1;
    CRockPlaneDlg planeDlg(plane);
    CRockComplexDlg complexDlg(complex);
    CRockItemDlg& dlg = c.complex ? static_cast<CRockItemDlg&>(complexDlg) : planeDlg;
    CRockAnchorTable& anchors = c.complex ? complexDlg.m_anchorPage.m_anchors : planeDlg.m_anchorPage.m_anchors;
    int before = -1, after = -1;
    suite_test::ModalScope scope([&](CDialog&) {
      dlg.ShowPage(c.page);
      before = anchors.GetHangNum();
      item.m_nAnchorCount = 3;
      dlg.m_pages[size_t(c.page)]->SendMessage(rock_tables::kCellsChanged, 0, 0);
      after = anchors.GetHangNum();
      return static_cast<int>(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_EQ(after != before, c.anchorsRebuilt) << before << " rows before, " << after << " after";
  }
}

// The pages lie on the tab control below its row of tabs, listed with their
// captions in tab order; only the first is shown at first. A page's notice
// then reaches the item dialog through the tab control.
TEST(RockDialogs, ThePagesLieOnTheTabControlListedWithTheirCaptions) {
  const struct {
    bool complex;
    std::vector<std::string> captions;
  } cases[] = {{false, {"基本", "岩层", "锚杆"}}, {true, {"基本", "岩层", "岩体结构", "锚杆"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.complex ? "complex" : "simple");
    CRockPlaneItem plane;
    CRockComplexItem complex;
    CRockPlaneDlg planeDlg(plane);
    CRockComplexDlg complexDlg(complex);
    CRockItemDlg& dlg = c.complex ? static_cast<CRockItemDlg&>(complexDlg) : planeDlg;
    std::vector<std::string> listed, tabs, faults;
    int redrawn = 0;
    suite_test::ModalScope scope([&](CDialog& d) {
      QWidget* tab = d.GetDlgItem(CRockItemDlg::IDC_TAB)->m_hWnd;
      const QRect area(2, 30, tab->width() - 4, tab->height() - 34);
      for (int i = 0; i < dlg.m_pageList.count; ++i) {
        const auto& e = dlg.m_pageList.entries[i];
        listed.push_back(e.caption);
        const std::string n = "page " + std::to_string(i);
        if (e.page != dlg.m_pages[size_t(i)]) faults.push_back(n + " out of tab order");
        if (e.page->m_hWnd->parentWidget() != tab) faults.push_back(n + " not on the tab control");
        if (e.page->m_hWnd->geometry() != area) faults.push_back(n + " off the page area");
        if (e.page->m_hWnd->isVisibleTo(tab) != (i == 0)) faults.push_back(n + " shown wrongly at first");
        // Every table within the page, none cut off by the page's edge.
        for (const auto& t : e.page->Tables())
          if (!e.page->m_hWnd->rect().contains(t.table->m_hWnd->geometry())) faults.push_back(n + " cuts a table");
      }
      auto* bar = dynamic_cast<CTabCtrl*>(d.GetDlgItem(CRockItemDlg::IDC_TAB));
      for (int i = 0; bar && i < bar->GetItemCount(); ++i) tabs.push_back(S(bar->GetItemText(i)));
      const DXF* before = dlg.Sketch();
      dlg.m_pages[0]->SendMessage(rock_tables::kSketchChanged, 0, 0);
      redrawn = dlg.Sketch() != before;
      return static_cast<int>(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(listed, c.captions);
    EXPECT_EQ(tabs, c.captions);
    EXPECT_TRUE(redrawn) << "the sketch notice reaches the dialog";
  }
}

// A caption is kept as its 50-byte place in the list holds it: 49 bytes and the end.
TEST(RockDialogs, APageCaptionIsKeptToFortyNineBytes) {
  const struct {
    size_t length, kept;
  } cases[] = {{48, 48}, {49, 49}, {50, 49}, {80, 49}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    CRockPlaneItem item;
    CRockPlaneDlg dlg(item);
    std::string listed, tab;
    suite_test::ModalScope scope([&](CDialog& d) {
      const std::string caption(c.length, 'x');
      dlg.RegisterPage(caption.c_str(), &dlg.m_basicPage);
      const int last = dlg.m_pageList.count - 1;
      listed = dlg.m_pageList.entries[last].caption;
      dlg.AddPage(last);
      if (auto* t = dynamic_cast<CTabCtrl*>(d.GetDlgItem(CRockItemDlg::IDC_TAB))) tab = S(t->GetItemText(t->GetItemCount() - 1));
      return static_cast<int>(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_EQ(listed, std::string(c.kept, 'x'));
    EXPECT_EQ(tab, listed);
  }
}

// A tab is as narrow as its caption down to 10 pixels, so a one-letter caption
// takes less than the 30 pixels a tab control's tab has unless told otherwise.
TEST(RockDialogs, ATabIsAsNarrowAsItsCaption) {
  CRockComplexItem item;
  CRockComplexDlg dlg(item);
  int width = -1;
  suite_test::ModalScope scope([&](CDialog& d) {
    dlg.RegisterPage("i", &dlg.m_basicPage);
    dlg.AddPage(dlg.m_pageList.count - 1);
    if (auto* bar = dynamic_cast<CTabCtrl*>(d.GetDlgItem(CRockItemDlg::IDC_TAB))) {
      CRect r;
      if (bar->GetItemRect(bar->GetItemCount() - 1, &r)) width = r.Width();
    }
    return static_cast<int>(IDCANCEL);
  });
  dlg.DoModal();
  EXPECT_GE(width, 10);
  EXPECT_LT(width, 30);
}

// The projection is the main window's: the wedge dialog's own button stays hidden and out of use.
TEST(RockDialogs, TheWedgeDialogsProjectionButtonIsHiddenAndDisabled) {
  CRockWedgeItem item;
  CRockWedgeDlg dlg(item);
  bool present = false, visible = true, enabled = true;
  suite_test::ModalScope scope([&](CDialog& d) {
    CWnd* b = d.GetDlgItem(CRockWedgeDlg::IDC_PROJECTION);
    present = b != nullptr;
    if (b) {
      visible = b->IsWindowVisible();
      enabled = b->IsWindowEnabled();
      present = S(b->GetWindowText()) == "投影图";
    }
    return static_cast<int>(IDCANCEL);
  });
  dlg.DoModal();
  EXPECT_TRUE(present);
  EXPECT_FALSE(visible);
  EXPECT_FALSE(enabled);
}

TEST(RockDialogs, AChosenPageTakesTheTyping) {
  CRockComplexItem item;
  CRockComplexDlg dlg(item);
  std::vector<bool> focused;
  suite_test::ModalScope scope([&](CDialog& d) {
    suite_test::ShowForInput(d.m_hWnd);
    for (int page : {1, 3, 0}) {
      dlg.ShowPage(page);
      suite_test::Pump();
      QWidget* f = QApplication::focusWidget();
      QWidget* p = dlg.m_pages[size_t(page)]->m_hWnd;
      focused.push_back(f && (f == p || p->isAncestorOf(f)));
    }
    return static_cast<int>(IDCANCEL);
  });
  dlg.DoModal();
  EXPECT_EQ(focused, (std::vector<bool>{true, true, true}));
}

// The sketch stands over its placeholder and the picture below it, each whole and
// apart, and they keep their places when the dialog is made larger: nothing
// between them moves their boundary.
TEST(RockDialogs, TheSketchAndThePictureKeepTheirPlacesOneAboveTheOther) {
  CRockWedgeItem wedge;
  CRockPlaneItem plane;
  CRockWedgeDlg wedgeDlg(wedge);
  CRockPlaneDlg planeDlg(plane);
  for (CRockItemDlg* dlg : std::vector<CRockItemDlg*>{&wedgeDlg, &planeDlg}) {
    QRect sketchAt, pictureAt, sketchLater, pictureLater;
    bool shown = false, noBar = false;
    suite_test::ModalScope scope([&](CDialog& d) {
      suite_test::ShowForInput(d.m_hWnd);
      QWidget* sketch = d.GetDlgItem(CRockItemDlg::IDC_SKETCH)->m_hWnd;
      QWidget* picture = d.GetDlgItem(CRockItemDlg::IDC_PICTURE)->m_hWnd;
      shown = sketch->isVisible() && picture->isVisible();
      noBar = d.GetDlgItem(1160) == nullptr;
      sketchAt = sketch->geometry();
      pictureAt = picture->geometry();
      d.m_hWnd->resize(d.m_hWnd->size() + QSize(120, 90));
      suite_test::Pump();
      sketchLater = sketch->geometry();
      pictureLater = picture->geometry();
      return static_cast<int>(IDCANCEL);
    });
    dlg->DoModal();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(noBar) << "no control stands between the sketch and the picture";
    EXPECT_GT(sketchAt.height(), pictureAt.height());
    EXPECT_GT(pictureAt.height(), 0);
    EXPECT_EQ(sketchAt.left(), pictureAt.left());
    EXPECT_EQ(sketchAt.width(), pictureAt.width());
    EXPECT_LT(sketchAt.bottom(), pictureAt.top()) << "the picture lies below the sketch, apart";
    EXPECT_EQ(sketchLater, sketchAt);
    EXPECT_EQ(pictureLater, pictureAt);
  }
}

// Reading and saving offer the item's own files, with the open dialog's
// help button and the overwrite question, in all three dialogs.
TEST(RockDialogs, TheDataFileDialogsOfferTheItemsOwnFiles) {
  CRockPlaneItem plane;
  CRockComplexItem complex;
  CRockWedgeItem wedge;
  CRockPlaneDlg planeDlg(plane);
  CRockComplexDlg complexDlg(complex);
  CRockWedgeDlg wedgeDlg(wedge);
  const struct {
    CRockItemDlg* dlg;
    const char* pattern;
  } cases[] = {{&planeDlg, "*.SKZ"}, {&complexDlg, "*.PKZ"}, {&wedgeDlg, "*.WDG"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    std::vector<DWORD> flags;
    std::vector<std::string> presets;
    suite_test::ModalScope scope([&](CDialog& d) {
      if (auto* f = dynamic_cast<CFileDialog*>(&d)) {
        flags.push_back(f->m_ofn.Flags);
        presets.push_back(S(f->GetPathName()));
        return static_cast<int>(IDCANCEL);
      }
      suite_test::ChooseMenuEntry(d, CRockItemDlg::IDC_READ);
      suite_test::ChooseMenuEntry(d, CRockItemDlg::IDC_SAVE);
      return static_cast<int>(IDCANCEL);
    });
    c.dlg->DoModal();
    EXPECT_EQ(flags, (std::vector<DWORD>(2, OFN_OVERWRITEPROMPT | OFN_SHOWHELP)));
    ASSERT_EQ(presets.size(), 2u);
    for (const std::string& p : presets) EXPECT_NE(p.find(c.pattern), std::string::npos) << p;
  }
}

// A data file saved and read outside the work folder, from another project
// item, leaves the item its own result names: its next run writes item 3's files.
TEST(RockDialogs, ADataFileElsewhereKeepsTheItemsOwnResultNames) {
  suite_test::TempDir work("rock_work"), elsewhere("rock_elsewhere");
  const CString saved = G_strWorkPath;
  G_strWorkPath = work.Folder().c_str();
  CRockPlaneItem plane, planeOther;
  CRockComplexItem complex, complexOther;
  CRockWedgeItem wedge, wedgeOther;
  const struct {
    CJsBaseData* item;
    CJsBaseData* other;
    const char* file;
  } cases[] = {{&plane, &planeOther, "a.SKZ"}, {&complex, &complexOther, "a.PKZ"}, {&wedge, &wedgeOther, "a.WDG"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = elsewhere.Folder() + c.file;
    c.item->SetFileName("&KZ_0003");
    c.other->SetFileName("&KZ_0007");
    c.other->m_strName = "另一项";
    auto run = [&](CJsBaseData& item, UINT command) {
      std::unique_ptr<CRockItemDlg> dlg;
      if (auto* p = dynamic_cast<CRockPlaneItem*>(&item)) dlg = std::make_unique<CRockPlaneDlg>(*p);
      if (auto* p = dynamic_cast<CRockComplexItem*>(&item)) dlg = std::make_unique<CRockComplexDlg>(*p);
      if (auto* p = dynamic_cast<CRockWedgeItem*>(&item)) dlg = std::make_unique<CRockWedgeDlg>(*p);
      suite_test::ModalScope scope([&](CDialog& d) {
        if (auto* f = dynamic_cast<CFileDialog*>(&d)) {
          f->SetPathName(path.c_str());
          return static_cast<int>(IDOK);
        }
        suite_test::ChooseMenuEntry(d, command);
        return static_cast<int>(IDCANCEL);
      });
      dlg->DoModal();
    };
    run(*c.other, CRockItemDlg::IDC_SAVE);
    ASSERT_TRUE(std::filesystem::exists(path)) << "saved where it was chosen";
    EXPECT_EQ(S(c.other->m_strBaseName), "&KZ_0007");
    run(*c.item, CRockItemDlg::IDC_READ);
    EXPECT_EQ(S(c.item->m_strName), "另一项") << "the file was read";
    EXPECT_EQ(S(c.item->m_strBaseName), "&KZ_0003");
    EXPECT_NE(S(c.item->GetRtfFileName(0)).find("0003"), std::string::npos) << S(c.item->GetRtfFileName(0));
  }
  G_strWorkPath = saved;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  char tmpl[] = "/tmp/rock-dialogs-test-XXXXXX";
  const std::string dir = mkdtemp(tmpl) ? tmpl : "/tmp";
  setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

// Each page lays its tables over hidden, disabled placeholders, each on its
// placeholder's rectangle, made in the page's table order (the order Tab walks
// them in, whatever their places). A table made by plain creation is filled
// once, as it is made; the complex anchor page's tables come from the easy
// creation, which fills them once more.
TEST(RockDialogs, EachPageMakesItsTablesOverItsPlaceholdersInItsOwnOrder) {
  using Tables = std::vector<std::pair<CTableWnd*, UINT>>;
  const struct {
    bool complex;
    int page;
    int fills;  // rebuilds after the table was made, before the page is chosen
    Tables (*tables)(CRockPlaneDlg&, CRockComplexDlg&);
  } cases[] = {
      {false, 1, 0,
       [](CRockPlaneDlg& d, CRockComplexDlg&) {
         return Tables{{&d.m_layerPage.m_layerCount, 1103}, {&d.m_layerPage.m_layers, 1104},
                       {&d.m_layerPage.m_sectionCount, 1019}, {&d.m_layerPage.m_sections, 1105}};
       }},
      {false, 2, 0,
       [](CRockPlaneDlg& d, CRockComplexDlg&) {
         return Tables{{&d.m_anchorPage.m_anchorDesign, 1104}, {&d.m_anchorPage.m_anchors, 1019}};
       }},
      {true, 2, 0,
       [](CRockPlaneDlg&, CRockComplexDlg& d) {
         return Tables{{&d.m_massPage.m_unitSettings, 1103}, {&d.m_massPage.m_units, 1104},
                       {&d.m_massPage.m_innerPlanes, 1019}, {&d.m_massPage.m_unitLoads, 1105}};
       }},
      {true, 3, 1,
       [](CRockPlaneDlg&, CRockComplexDlg& d) {
         return Tables{{&d.m_anchorPage.m_anchorFactors, 1104}, {&d.m_anchorPage.m_anchors, 1019}};
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.complex ? "complex" : "simple") + " page " + std::to_string(c.page));
    CRockPlaneItem plane;
    CRockComplexItem complex;
    CRockPlaneDlg planeDlg(plane);
    CRockComplexDlg complexDlg(complex);
    CRockItemDlg& dlg = c.complex ? static_cast<CRockItemDlg&>(complexDlg) : planeDlg;
    const Tables tables = c.tables(planeDlg, complexDlg);
    std::vector<UINT> walked;
    std::vector<std::string> faults;
    suite_test::ModalScope scope([&](CDialog&) {
      QWidget* page = dlg.m_pages[size_t(c.page)]->m_hWnd;
      for (const auto& [table, id] : tables) {
        const std::string n = std::to_string(id);
        if (!table->m_hWnd) {
          faults.push_back("table " + n + " not made");
          continue;
        }
        if (table->GetDlgCtrlID() != id) faults.push_back("table number " + n);
        if (table->GetUpdateCount() != c.fills)
          faults.push_back("rebuilds of " + n + ": " + std::to_string(table->GetUpdateCount()));
        int placeholders = 0;
        for (QWidget* w : page->findChildren<QWidget*>()) {
          CWnd* ph = CWnd::FromHandle(w);
          if (!ph || ph->GetDlgCtrlID() != id || dynamic_cast<CTableWnd*>(ph)) continue;
          ++placeholders;
          if (w->isVisibleTo(page) || w->isEnabled()) faults.push_back("placeholder " + n + " shown or enabled");
          if (w->geometry() != table->m_hWnd->geometry()) faults.push_back("table " + n + " off its placeholder");
        }
        if (placeholders != 1) faults.push_back("placeholders " + n + ": " + std::to_string(placeholders));
      }
      for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain())
        for (const auto& [table, id] : tables)
          if (table->m_hWnd == w) walked.push_back(id);
      return static_cast<int>(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_EQ(faults, std::vector<std::string>{});
    std::vector<UINT> order;
    for (const auto& t : tables) order.push_back(t.second);
    EXPECT_EQ(walked, order);
  }
}
