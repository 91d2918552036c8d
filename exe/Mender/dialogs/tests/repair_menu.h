// Chooses an entry of the repair dialog's menu "辅助功能" as a person does:
// a click on the menu bar opens it, a click on the entry runs it.
#pragma once

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>

#include "dialogs/RepairMainDlg.h"
#include "suite/window_test.h"

namespace mender_test {

inline void ChooseMenu(CRepairMainDlg& d, UINT id) {
  suite_test::ShowForInput(d.m_hWnd);
  auto* bar = d.m_hWnd->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QAction* head = bar->actions().value(0);
  ASSERT_NE(head, nullptr);
  suite_test::ClickThroughWindow(bar, bar->actionGeometry(head).center());
  QMenu* menu = head->menu();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->isVisible()) << "the click opened the menu";
  QAction* entry = d.MenuAction(id);
  ASSERT_NE(entry, nullptr) << id;
  QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
  suite_test::Pump();
}

}  // namespace mender_test
