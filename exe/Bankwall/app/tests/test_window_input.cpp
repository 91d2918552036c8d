// Bankwall's design dialogs and the tools they open, driven through their windows: every
// grid of every tab takes a click and the typing after it, and at the default size no
// control is cut off.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <cstdlib>
#include <set>
#include <string>
#include <typeinfo>

#include "../bankwall_module.h"
#include "dialogs/BankwallTables.h"
#include "dialogs/WallDesignDlg.h"
#include "suite/gui_test.h"
#include "suite/module_window_test.h"

namespace {

TEST(BankwallWindows, EveryGridOfEveryDesignDialogTakesAClickAndTyping) {
  suite_test::ExpectEveryGridTakesInput(BankwallSettings());
}

TEST(BankwallWindows, EveryTabOfEveryDesignDialogShowsItsControlsWhole) {
  suite_test::ExpectNothingClippedAtTheDefaultSize(BankwallSettings(), "bankwall");
}

TEST(BankwallWindows, EveryToolDialogOfTheDesignDialogsTakesInputAndShowsItsControlsWhole) {
  suite_test::ExpectEveryNestedDialogTakesInput(BankwallSettings(), "bankwall");
}

// The first footing button cell of the dialog's grids, brought into sight as a person would:
// its tab chosen, then the grid's scroll bar arrow clicked until the cell shows. False when the
// dialog has none.
bool ClickTheFootingButton(CDialog& dlg) {
  QWidget* top = dlg.m_hWnd;
  auto tryShown = [&]() {
    for (QWidget* w : top->findChildren<QWidget*>()) {
      auto* g = dynamic_cast<CTableWnd*>(CWnd::FromHandle(w));
      if (!g || !w->isVisible()) continue;
      for (int hang = 1; hang <= g->GetHangNum(); ++hang)
        for (int lie = 1; lie <= g->GetLieNum(); ++lie) {
          if (!g->IsButton(hang, lie) || g->GetButtonID(hang, lie) != bankwall::kFootingButton) continue;
          for (int clicks = 0; clicks < 60 && !dlg.IsEnded(); ++clicks) {
            const CRect rc = g->GetHangLieRect(hang, lie);
            const QPoint box(rc.right - 8, (rc.top + rc.bottom) / 2);
            if (w->visibleRegion().boundingRect().intersected(w->rect()).contains(box)) {
              suite_test::ClickThroughWindow(w, box);
              return true;
            }
            QScrollBar* bar = nullptr;
            for (QScrollBar* b : w->findChildren<QScrollBar*>())
              if (b->orientation() == Qt::Vertical && b->isVisible()) bar = b;
            if (!bar) return false;
            // The arrow at the bar's lower end.
            suite_test::ClickThroughWindow(bar, QPoint(bar->width() / 2, bar->height() - 4));
          }
          return false;
        }
    }
    return false;
  };
  if (tryShown()) return true;
  for (QTabBar* bar : top->findChildren<QTabBar*>())
    for (int i = 0; bar->isVisible() && i < bar->count() && !dlg.IsEnded(); ++i) {
      suite_test::ChooseTab(bar, i);
      if (tryShown()) return true;
    }
  return false;
}

// A seismic wall on a reinforced-concrete footing enables the two tools the default items keep
// out of reach: the seismic parameters (button) and the footing (a cell button of the dimensions).
TEST(BankwallWindows, TheSeismicAndFootingDialogsOfASeismicWallOnAFootingTakeInput) {
  CModuleSettings& m = BankwallSettings();
  suite_test::TempDir work("bankwall_tools");
  const CString oldWork = G_strWorkPath;
  G_strWorkPath = work.Folder().c_str();
  suite_test::BoxRecorder boxes;
  for (int type : {0, 1}) {  // the gravity and balance-weight walls stand on a footing
    CItemTypeRow& row = m.types[static_cast<size_t>(type)];
    row.ops->ResetToDefault();
    auto* wall = dynamic_cast<CJPDTQ_ZhongLi_Base*>(G_BankwallModel(type));
    ASSERT_NE(wall, nullptr);
    wall->m_nHuanJing = 2, wall->m_bTuSun = 0, wall->m_bKuoZhanJiChu = 1;
    bankwall::FillWritingGrids(*wall);
    std::set<std::string> reached;
    bool seismicEnabled = false, footingFound = false;
    int depth = 0;
    suite_test::ModalScope hook([&](CDialog& d) -> int {
      if (dynamic_cast<CFileDialog*>(&d) || depth > 1) return static_cast<int>(IDCANCEL);
      ++depth;
      if (depth == 1) {
        suite_test::ShowForInput(d.m_hWnd);
        // The seismic button stands on the loads' tab.
        auto* design = dynamic_cast<CWallDesignDlg*>(&d);
        if (CWnd* b = design ? design->m_pageLoads.GetDlgItem(CLoadsPage::IDC_SEISMIC) : nullptr; b && b->m_hWnd) {
          for (QTabBar* bar : d.m_hWnd->findChildren<QTabBar*>())
            for (int i = 0; bar->isVisible() && i < bar->count() && !b->m_hWnd->isVisible(); ++i)
              suite_test::ChooseTab(bar, i);
          seismicEnabled = b->m_hWnd->isVisible() && b->m_hWnd->isEnabled();
          suite_test::ClickThroughWindow(b->m_hWnd, b->m_hWnd->rect().center());
        }
        if (!d.IsEnded()) footingFound = ClickTheFootingButton(d);
      } else {
        const std::string kind = typeid(d).name();
        reached.insert(kind);
        for (const std::string& f : suite_test::Faults(suite_test::ClickEveryGrid(d))) ADD_FAILURE() << kind << ": " << f;
        if (!d.IsEnded() && d.m_hWnd)
          for (const std::string& c : suite_test::LookAtEveryTab(d, "bankwall_tool_" + std::to_string(type) + "_" +
                                                                         std::to_string(reached.size())))
            ADD_FAILURE() << kind << ": " << c;
      }
      --depth;
      if (!d.IsEnded()) d.ClickButton(IDCANCEL);
      return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
    });
    row.ops->designDialog(*row.ops->Data(), nullptr);
    suite_test::Pump();
    EXPECT_TRUE(seismicEnabled) << type;
    EXPECT_TRUE(footingFound) << type;
    EXPECT_TRUE(reached.count(typeid(CSeismicDlg).name())) << type;
    EXPECT_TRUE(reached.count(typeid(CFootingDlg).name())) << type;
    row.ops->ResetToDefault();
  }
  G_strWorkPath = oldWork;
}

}  // namespace

SUITE_GUI_TEST_MAIN_PRIVATE("bankwall-windows")
