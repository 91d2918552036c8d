// Porflow's windows driven through their window handles: every grid of every
// tab of both item windows takes a click and the typing after it, and at the
// default size no control is cut off; so too the dialogs the finite-element
// window opens.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTest>
#include <set>
#include <typeinfo>

#include "../porflow_module.h"
#include "dialogs/PorflowDialogs.h"
#include "suite/gui_test.h"
#include "suite/module_window_test.h"

namespace {

TEST(PorflowWindows, EveryGridOfBothItemWindowsTakesAClickAndTyping) {
  suite_test::ExpectEveryGridTakesInput(PorflowSettings());
}

TEST(PorflowWindows, EveryTabOfBothItemWindowsShowsItsControlsWhole) {
  suite_test::ExpectNothingClippedAtTheDefaultSize(PorflowSettings(), "porflow");
}

// The dialogs the finite-element window opens from its menu and from the
// meshing mark (double-clicked on a zone row): a click and typing in every
// grid, every tab whole at its default size, and a screenshot of each.
TEST(PorflowWindows, EveryToolDialogOfTheFiniteElementWindowTakesInputAndShowsItsControlsWhole) {
  using porflow_gui::CPorflowYXYDlg;
  std::set<std::string> kinds;
  suite_test::ForEachDesignDialog(
      PorflowSettings(),
      [&](CDialog& d, const std::string&) {
        auto* fem = dynamic_cast<CPorflowYXYDlg*>(&d);
        if (!fem) return;
        suite_test::ChooseMenuEntry(d, CPorflowYXYDlg::IDC_FLOWNET);
        suite_test::ChooseTab(qobject_cast<QTabBar*>(fem->m_tab.m_hWnd), CPorflowYXYDlg::kZones);
        const CRect rc = fem->m_pageTuCeng.m_zones.GetHangLieRect(1, 1);
        suite_test::ClickThroughWindow(fem->m_pageTuCeng.m_zones.m_hWnd, QPoint(rc.left + 4, (rc.top + rc.bottom) / 2));
        QWidget* mark = d.GetDlgItem(CPorflowYXYDlg::IDC_TRI_TOOL)->m_hWnd;
        QTest::mouseDClick(d.m_hWnd->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           mark->mapTo(d.m_hWnd, mark->rect().center()));
        suite_test::Pump();
      },
      [&](CDialog& d, const std::string& type) {
        const std::string kind = typeid(d).name();
        if (!kinds.insert(kind).second) return;
        for (const std::string& f : suite_test::Faults(suite_test::ClickEveryGrid(d))) ADD_FAILURE() << kind << ": " << f;
        if (d.IsEnded() || !d.m_hWnd) return;
        const std::string stem = "porflow_tool" + std::to_string(kinds.size());
        for (const std::string& c : suite_test::LookAtEveryTab(d, stem)) ADD_FAILURE() << kind << ": " << c;
      });
  EXPECT_EQ(kinds.size(), 2u) << "the flow net and the meshing tool";
  EXPECT_TRUE(kinds.count(typeid(porflow_gui::CFlowNetDlg).name()));
  EXPECT_TRUE(kinds.count(typeid(porflow_gui::CTriToolDlg).name()));
}

}  // namespace

SUITE_GUI_TEST_MAIN_PRIVATE("porflow-windows")
