// The design dialogs of a module program as a person meets them: each item
// type's dialog opened on the built-in example (the data a new item starts
// from), every grid on every tab clicked and typed into through the window, and
// every tab at the default size looked at for cut controls and photographed.
#pragma once

#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "drawkit3d/globals.h"
#include "framework/module.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

namespace suite_test {

// Runs the design dialog of every item type on its built-in example; `visit`
// sees each dialog the program opens for the type (nested ones too) with the
// type's name, then the dialog is left with Esc.
// `nested`, when given, sees each dialog that the design dialog opens (a tool or
// an editor of a table) and those they open in turn, before it is left with Esc.
inline void ForEachDesignDialog(CModuleSettings& m, const std::function<void(CDialog&, const std::string&)>& visit,
                                const std::function<void(CDialog&, const std::string&)>& nested = {}) {
  TempDir work("design_dialogs");
  const CString oldWork = G_strWorkPath;
  G_strWorkPath = work.Folder().c_str();
  BoxRecorder boxes;
  for (int t = 0; t < m.typeCount && t < static_cast<int>(m.types.size()); ++t) {
    CItemTypeRow& row = m.types[static_cast<size_t>(t)];
    if (!row.ops || !row.ops->Data() || !row.ops->designDialog) continue;
    row.ops->ResetToDefault();
    const std::string name = row.name.GetString();
    int depth = 0;
    ModalScope hook([&](CDialog& d) -> int {
      // A file chooser or a nested box of the dialog is left at once.
      if (dynamic_cast<CFileDialog*>(&d) || dynamic_cast<CFolderDialog*>(&d) || depth > 3 || (depth > 0 && !nested))
        return static_cast<int>(IDCANCEL);
      ++depth;
      if (depth == 1) visit(d, name);
      else nested(d, name);
      --depth;
      if (!d.IsEnded()) d.ClickButton(IDCANCEL);
      return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
    });
    row.ops->designDialog(*row.ops->Data(), nullptr);
    Pump();
    row.ops->ResetToDefault();
  }
  G_strWorkPath = oldWork;
}

// Every grid of every design dialog takes a click and the typing after it.
inline void ExpectEveryGridTakesInput(CModuleSettings& m) {
  int dialogs = 0, grids = 0;
  ForEachDesignDialog(m, [&](CDialog& d, const std::string& type) {
    ++dialogs;
    const std::vector<std::string> lines = ClickEveryGrid(d);
    grids += static_cast<int>(lines.size());
    for (const std::string& f : Faults(lines)) ADD_FAILURE() << type << ": " << f;
  });
  EXPECT_GT(dialogs, 0);
  EXPECT_GT(grids, dialogs) << "the dialogs have grids to type into";
}

// Every tab of every design dialog at its default size: no control cut off by
// its parent; a screenshot of each tab goes to ShotFolder() (printed).
inline void ExpectNothingClippedAtTheDefaultSize(CModuleSettings& m, const std::string& program) {
  int dialogs = 0;
  ForEachDesignDialog(m, [&](CDialog& d, const std::string& type) {
    const std::string stem = program + "_" + std::to_string(dialogs++);
    std::printf("dialog %s: %s\n", stem.c_str(), type.c_str());
    for (const std::string& c : LookAtEveryTab(d, stem)) ADD_FAILURE() << type << " / " << c;
  });
  EXPECT_GT(dialogs, 0);
}

// The push buttons in sight in dlg that leave it open: all but its OK and Cancel
// and those whose caption says they end it, run its calculation or show its results.
inline std::vector<QPushButton*> ToolButtons(CDialog& dlg) {
  static const char* const kEnding[] = {"确定", "取消", "返回", "退出", "关闭", "计算", "算"};
  auto endsWith = [](const std::string& t, const std::string& e) {
    return t.size() >= e.size() && t.compare(t.size() - e.size(), e.size(), e) == 0;
  };
  std::vector<QPushButton*> out;
  for (QPushButton* b : dlg.m_hWnd->findChildren<QPushButton*>()) {
    if (!b->isVisible() || !b->isEnabled()) continue;
    const CWnd* c = CWnd::FromHandle(b);
    if (!c || c->GetDlgCtrlID() == IDOK || c->GetDlgCtrlID() == IDCANCEL) continue;
    std::string text = b->text().toStdString();
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    // 查… leaves the dialog for the book or the drawing it names.
    bool ending = endsWith(text, "验算") || endsWith(text, "计算") || text.rfind("查", 0) == 0;
    for (const char* e : kEnding) ending = ending || text == e;
    if (!ending) out.push_back(b);
  }
  return out;
}

// Presses every tool button and a button cell of each grid column on every tab of
// dlg through the window; a dialog it opens goes to the modal hook. Stops when a
// press ends dlg.
inline void PressEveryToolButton(CDialog& dlg) {
  QWidget* top = dlg.m_hWnd;
  ShowForInput(top);
  std::set<QPushButton*> pressed;
  auto pressShown = [&] {
    for (QPushButton* b : ToolButtons(dlg)) {
      if (dlg.IsEnded() || pressed.count(b)) continue;
      pressed.insert(b);
      QPointer<QPushButton> guard(b);
      ClickThroughWindow(b, b->rect().center());
      if (!dlg.IsEnded() && dlg.m_hWnd) ShowForInput(dlg.m_hWnd);
      if (!guard) return;  // the dialog rebuilt its controls: the rest are looked up again
    }
    // A grid's button cells open editors of their own: the first in sight of each column.
    for (QWidget* w : top->findChildren<QWidget*>()) {
      auto* g = dynamic_cast<CTableWnd*>(CWnd::FromHandle(w));
      if (!g || !w->isVisible() || dlg.IsEnded()) continue;
      const QRect inside = w->visibleRegion().boundingRect().intersected(w->rect());
      for (int lie = 1; lie <= g->GetLieNum() && !dlg.IsEnded(); ++lie)
        for (int hang = std::max(g->GetTopHang(), 1); hang <= g->GetHangNum(); ++hang) {
          if (!g->IsButton(hang, lie)) continue;
          const CRect rc = g->GetHangLieRect(hang, lie);
          // The button is the box at the cell's right end.
          const QPoint box(rc.right - 8, (rc.top + rc.bottom) / 2);
          if (!inside.contains(box)) continue;
          QPointer<QWidget> guard(w);
          ClickThroughWindow(w, box);
          if (!dlg.IsEnded() && dlg.m_hWnd) ShowForInput(dlg.m_hWnd);
          if (!guard) return;
          break;
        }
    }
  };
  pressShown();
  std::vector<QPointer<QTabBar>> bars;
  for (QTabBar* b : top->findChildren<QTabBar*>())
    if (b->isVisible()) bars.emplace_back(b);
  for (QPointer<QTabBar>& bar : bars)
    for (int i = 0; bar && i < bar->count() && !dlg.IsEnded(); ++i) {
      if (!bar->isVisible() || !bar->isTabEnabled(i)) continue;
      ChooseTab(bar, i);
      pressShown();
    }
}

// Every dialog a design dialog's tool buttons open: its grids take a click and
// typing, its tabs show their controls whole at the default size.
inline void ExpectEveryNestedDialogTakesInput(CModuleSettings& m, const std::string& program) {
  int nested = 0;
  std::set<std::string> kinds;
  ForEachDesignDialog(
      m, [&](CDialog& d, const std::string&) { PressEveryToolButton(d); },
      [&](CDialog& d, const std::string& type) {
        const std::string kind = typeid(d).name();
        if (!kinds.insert(type + "/" + kind).second) return;  // one look at each kind is enough
        const std::string stem = program + "_tool" + std::to_string(nested++);
        std::printf("dialog %s: %s in %s\n", stem.c_str(), kind.c_str(), type.c_str());
        for (const std::string& f : Faults(ClickEveryGrid(d))) ADD_FAILURE() << type << " / " << kind << ": " << f;
        if (d.IsEnded() || !d.m_hWnd) return;
        for (const std::string& c : LookAtEveryTab(d, stem)) ADD_FAILURE() << type << " / " << kind << ": " << c;
        PressEveryToolButton(d);  // and the tools this one opens in turn
      });
  EXPECT_GT(nested, 0) << "the design dialogs open tools of their own";
}

}  // namespace suite_test
