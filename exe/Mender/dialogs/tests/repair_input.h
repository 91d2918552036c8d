// Input into the repair dialog as a person gives it: a cell clicked and typed
// into, a page chosen by its tab.
#pragma once

#include <gtest/gtest.h>

#include <QTabBar>
#include <string>

#include "dialogs/RepairMainDlg.h"
#include "suite/window_test.h"

namespace mender_test {

inline QPoint CellCenter(CTableWnd& g, int hang, int lie) {
  const CRect rc = g.GetHangLieRect(hang, lie);
  return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

// Clicks a cell of a grid, types the text and Enter.
inline void TypeIntoCell(CTableWnd& g, int hang, int lie, const std::string& text) {
  suite_test::ShowForInput(g.m_hWnd);
  suite_test::ClickThroughWindow(g.m_hWnd, CellCenter(g, hang, lie));
  ASSERT_TRUE(g.IsEditing()) << "no editor at " << hang << "," << lie;
  suite_test::TypeThroughWindow(g.m_hWnd->window()->windowHandle(), text);
}

inline void ChoosePage(CRepairMainDlg& d, int page) {
  suite_test::ShowForInput(d.m_hWnd);
  QTabBar* bar = d.m_hWnd->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  suite_test::ChooseTab(bar, page);
  ASSERT_EQ(d.CurrentPage(), page);
}

}  // namespace mender_test
