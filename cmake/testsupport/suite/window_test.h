// What a person does in a dialog, done through its window handle: a click lands
// on whatever lies topmost at the point (as the window system delivers it), keys
// go to the window's focus. The grid walk clicks a cell of every grid on every
// tab and types a value into it; the layout check finds controls cut off by the
// window or hidden under another. Screenshots go to a folder the test names.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "drawkit3d/gui/easytable.h"
#include "drawkit3d/gui/tablewnd.h"
#include "mfc/gui/afxgui.h"
#include "suite/gui_test.h"

namespace suite_test {

// A modal hook for the life of the scope; the previous one comes back after.
class ModalScope {
 public:
  explicit ModalScope(ModalHook h) : m_old(SetModalHook(std::move(h))) {}
  ~ModalScope() { SetModalHook(m_old); }
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;

 private:
  ModalHook m_old;
};

// Shows the window of a dialog that a modal hook holds (the hook never shows it).
inline QWindow* ShowForInput(QWidget* w) {
  QWidget* top = w->window();
  top->show();
  top->activateWindow();
  Pump();
  return top->windowHandle();
}

// A short description of a widget, for the failure messages.
inline std::string Describe(const QWidget* w) {
  if (!w) return "nothing";
  std::ostringstream o;
  const QRect g = w->geometry();
  o << w->metaObject()->className();
  if (!w->objectName().isEmpty()) o << " '" << w->objectName().toStdString() << "'";
  if (const CWnd* c = CWnd::FromHandle(const_cast<QWidget*>(w))) o << " id " << c->GetDlgCtrlID();
  o << " at " << g.x() << "," << g.y() << " " << g.width() << "x" << g.height();
  return o.str();
}

// Left click at p of w, through the window.
inline void ClickThroughWindow(QWidget* w, QPoint p) {
  QWidget* top = w->window();
  QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(top, p));
  Pump();
}

// Chooses the entry of id in a dialog's menu bar as a person does: a click on the
// bar opens the entry's popup, a click on the entry runs it.
inline void ChooseMenuEntry(CDialog& d, UINT id) {
  ShowForInput(d.m_hWnd);
  QMenuBar* bar = d.GetMenuBar();
  ASSERT_NE(bar, nullptr) << "the dialog has no menu bar";
  QAction* entry = d.FindMenuAction(id);
  ASSERT_NE(entry, nullptr) << "no menu entry " << id;
  QAction* head = nullptr;
  for (QAction* a : bar->actions())
    if (a == entry || (a->menu() && a->menu()->actions().contains(entry))) head = a;
  ASSERT_NE(head, nullptr) << "entry " << id << " lies in a nested popup";
  ClickThroughWindow(bar, bar->actionGeometry(head).center());
  if (head == entry) return;
  QMenu* menu = head->menu();
  ASSERT_TRUE(menu->isVisible()) << "the click opened the menu";
  QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
  Pump();
}

// Types ASCII text and then presses Enter, through the window.
inline void TypeThroughWindow(QWindow* win, const std::string& text, bool enter = true) {
  for (char c : text) QTest::keyClick(win, c);
  if (enter) QTest::keyClick(win, Qt::Key_Return);
  Pump();
}

// The clicked tab of a tab bar through the window; a tab scrolled out of sight is chosen by the keys.
inline void ChooseTab(QTabBar* bar, int index) {
  const QRect r = bar->tabRect(index);
  if (bar->rect().contains(r.center()) && bar->isTabVisible(index)) {
    ClickThroughWindow(bar, r.center());
    if (bar->currentIndex() == index) return;
  }
  bar->setCurrentIndex(index);
  Pump();
}

namespace detail {

inline bool ReadNumber(const std::string& t, double& v) {
  const char* b = t.c_str();
  while (*b == ' ') ++b;
  if (!*b) return false;
  char* e = nullptr;
  v = std::strtod(b, &e);
  while (e && *e == ' ') ++e;
  return e && !*e && std::isfinite(v);
}

// A value unlike the cell's own that its limits take.
inline std::string OtherValue(CTableWnd& g, int hang, int lie, const std::string& now) {
  double v = 0;
  if (!ReadNumber(now, v)) return "A";
  const bool whole = now.find_first_of(".eE") == std::string::npos;
  double lo = -1e30, hi = 1e30;
  if (auto* e = dynamic_cast<CEasyTableWnd*>(&g))
    if (CETCell* c = e->GetCell(hang, lie); c && c->HasLimit()) lo = c->GetLow(), hi = c->GetHigh();
  const double step = whole ? 1 : 0.5;
  double next = v + step <= hi ? v + step : v - step >= lo ? v - step : v;
  char buf[64];
  if (whole) std::snprintf(buf, sizeof buf, "%.0f", next);
  else std::snprintf(buf, sizeof buf, "%g", next);
  return buf;
}

}  // namespace detail

// Clicks an editable text cell in sight of grid g through the window, types
// another value and Enter; empty when the value arrived, else what went wrong.
// A cell whose program refuses the value (a count it asks about, a rule across
// cells) gives way to the next one; a click that does not reach the grid is a fault at once.
inline std::string ClickAndType(CTableWnd& g) {
  QWidget* w = g.m_hWnd;
  if (!w) return "grid has no window";
  if (!w->window()->isVisible()) ShowForInput(w);
  if (!w->isVisible()) return "grid not shown";
  std::string refused;
  int tries = 0;
  for (int hang = std::max(g.GetTopHang(), 1); hang <= g.GetHangNum() && tries < 6; ++hang) {
    for (int lie = 1; lie <= g.GetLieNum() && tries < 6; ++lie) {
      if (!g.m_hWnd || !g.m_hWnd->isVisible()) return refused.empty() ? "the grid went away" : refused;
      const QRect inside = w->visibleRegion().boundingRect().intersected(w->rect());
      if (!g.CanEdit(hang, lie) || g.IsCheck(hang, lie) || g.UseCombo(hang, lie) || g.IsButton(hang, lie)) continue;
      const CRect rc = g.GetHangLieRect(hang, lie);
      const QRect cell(rc.left, rc.top, rc.Width(), rc.Height());
      if (cell.width() < 8 || cell.height() < 6 || !inside.contains(cell.center())) continue;
      const std::string now = g.GetHangLieString(hang, lie).GetString();
      if (now == "---") continue;
      const std::string at = std::to_string(hang) + "," + std::to_string(lie);
      QWidget* top = w->window();
      QWidget* hit = top->childAt(w->mapTo(top, cell.center()));
      if (hit != w && !w->isAncestorOf(hit)) return "the cell " + at + " lies under " + Describe(hit);
      // A cell under the grid's own scroll bar is reached by scrolling, not by a click there.
      if (hit != w) continue;
      ++tries;
      ClickThroughWindow(w, cell.center());
      if (g.GetCurHang() != hang || g.GetCurLie() != lie) return "the click on " + at + " did not reach the grid";
      if (!g.IsEditing()) return "the click on " + at + " opened no editor";
      const std::string typed = detail::OtherValue(g, hang, lie, now);
      std::vector<std::string> told;
      MessageBoxHandler old = SetMessageBoxHandler([&](const CString& t, const CString&, UINT type) {
        told.push_back(t.GetString());
        const UINT kind = type & MB_TYPEMASK;
        return kind == MB_YESNO || kind == MB_YESNOCANCEL ? static_cast<int>(IDYES) : static_cast<int>(IDOK);
      });
      TypeThroughWindow(top->windowHandle(), typed, false);
      std::string inEditor;
      if (auto* e = qobject_cast<QLineEdit*>(g.GetEditWidget())) inEditor = e->text().toStdString();
      const bool popup = QApplication::activePopupWidget() != nullptr;
      TypeThroughWindow(top->windowHandle(), "", true);
      SetMessageBoxHandler(old);
      const std::string after = g.GetHangLieString(hang, lie).GetString();
      double a = 0, b = 0;
      const bool arrived = detail::ReadNumber(typed, b) ? detail::ReadNumber(after, a) && std::fabs(a - b) < 1e-3
                                                        : after.find(typed) != std::string::npos;
      if (arrived) return "";
      refused = "typed " + typed + " into " + at + " (editor: '" + inEditor + "'" + (popup ? ", a popup open" : "") +
                "), the grid shows " + after +
                (told.empty() ? std::string(" and nothing was said") : " (told: " + told.front() + ")");
      // A program that refuses a value silently is a fault of its own: it tells why.
      if (told.empty()) return refused;
    }
  }
  return refused;  // empty: a grid without an editable cell in sight (read-only lists) is not a fault
}

// Every grid of dlg on every tab of its tab bars: clicked and typed into through
// the window. Answers one line per grid tried ("<tab> grid <id>: ok" or the fault).
inline std::vector<std::string> ClickEveryGrid(CWnd& dlg) {
  std::vector<std::string> out;
  std::set<const CTableWnd*> done;
  QWidget* top = dlg.m_hWnd;
  ShowForInput(top);
  auto tryShown = [&](const std::string& where) {
    for (QWidget* w : top->findChildren<QWidget*>()) {
      auto* g = dynamic_cast<CTableWnd*>(CWnd::FromHandle(w));
      if (!g || !w->isVisible() || done.count(g)) continue;
      done.insert(g);
      const std::string fault = ClickAndType(*g);
      out.push_back(where + " grid " + std::to_string(g->GetDlgCtrlID()) + ": " + (fault.empty() ? "ok" : fault));
    }
  };
  tryShown("first");
  std::vector<QTabBar*> bars;
  for (QTabBar* b : top->findChildren<QTabBar*>())
    if (b->isVisible()) bars.push_back(b);
  for (QTabBar* bar : bars) {
    for (int i = 0; i < bar->count(); ++i) {
      if (!bar->isVisible() || !bar->isTabEnabled(i)) continue;
      ChooseTab(bar, i);
      tryShown(bar->tabText(i).toStdString());
    }
  }
  return out;
}

// Lines of ClickEveryGrid that are not "ok".
inline std::vector<std::string> Faults(const std::vector<std::string>& lines) {
  std::vector<std::string> f;
  for (const std::string& l : lines)
    if (l.size() < 4 || l.compare(l.size() - 4, 4, ": ok") != 0) f.push_back(l);
  return f;
}

// Visible controls of top cut off by their visible parent, or lying under a
// sibling's visible part (labels, frames and group boxes may be overlapped).
inline std::vector<std::string> ClippedControls(QWidget* top) {
  std::vector<std::string> out;
  for (QWidget* w : top->findChildren<QWidget*>()) {
    if (!w->isVisible() || w->isWindow()) continue;
    QWidget* p = w->parentWidget();
    if (!p || !p->isVisible()) continue;
    const QRect g = w->geometry();
    if (g.width() <= 1 && g.height() <= 1) continue;
    // Parts of a scrolled area are meant to reach beyond it.
    if (p->objectName() == QLatin1String("qt_scrollarea_viewport")) continue;
    if (!CWnd::FromHandle(w)) continue;  // the widgets' own insides
    if (!p->rect().contains(g))
      out.push_back(Describe(w) + " cut by its parent " + Describe(p));
    // A grid shows all its rows and columns, or the bar that reaches them, and whole column titles.
    if (auto* grid = dynamic_cast<CTableWnd*>(CWnd::FromHandle(w))) {
      const int rowsRoom = w->height() - std::max(grid->m_nTitleHeight, 0);
      if (grid->GetNeedWidth() > w->width() + 1 && !grid->HasHScroll())
        out.push_back(Describe(w) + ": columns of " + std::to_string(grid->GetNeedWidth()) + " px cut, no scroll bar");
      // A scroll box of a row or two is no way to show a short list: it shows its
      // rows whole, or at least four of them with the bar.
      const int fit = grid->m_nHangHeight > 0 ? rowsRoom / grid->m_nHangHeight : grid->GetHangNum();
      if (grid->GetHangNum() > fit && (!grid->HasVScroll() || fit < 4))
        out.push_back(Describe(w) + ": " + std::to_string(fit) + " of " + std::to_string(grid->GetHangNum()) +
                      " rows shown" + (grid->HasVScroll() ? " in a scroll box" : ", no scroll bar"));
      // A sideways bar is drawn over the bottom of the rows: it leaves at least one
      // whole row readable above it, or the grid's only row is hidden under it.
      for (QScrollBar* bar : w->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
        if (bar->orientation() != Qt::Horizontal || !bar->isVisibleTo(w) || grid->GetHangNum() <= 0) continue;
        const int above = bar->geometry().top() - std::max(grid->m_nTitleHeight, 0);
        if (grid->m_nHangHeight > 0 && above < grid->m_nHangHeight)
          out.push_back(Describe(w) + ": its sideways bar leaves " + std::to_string(std::max(above, 0)) + " px of a " +
                        std::to_string(grid->m_nHangHeight) + " px row above it");
      }
      // A title drawn from a picture sets its captions in the picture, not in the columns' text.
      for (int lie = 1; lie <= grid->GetLieNum() && grid->m_nTitleHeight > 1 && !grid->HasTitlePicture(); ++lie) {
        auto* easy = dynamic_cast<CEasyTableWnd*>(grid);
        QString title = QString::fromUtf8((easy ? easy->ShownTitle(lie) : grid->GetHangLieString(0, lie)).GetString());
        title.remove('^').remove('~');
        const QStringList lines = title.split('\n', Qt::SkipEmptyParts);
        const int room = grid->m_LieWidth[static_cast<size_t>(lie - 1)] - 2;
        if (room <= 4) continue;  // a column kept out of sight
        for (const QString& line : lines)
          if (grid->TextWidth(CString(line.toStdString())) > room)
            out.push_back(Describe(w) + ": the title '" + line.toStdString() + "' of column " + std::to_string(lie) +
                          " is wider than its " + std::to_string(room) + " px");
        if (static_cast<int>(lines.size()) * 16 + 4 > grid->m_nTitleHeight + 2)
          out.push_back(Describe(w) + ": the title of column " + std::to_string(lie) + " has more lines than its row holds");
      }
    }
  }
  return out;
}

// Texts of the rows of a grid (the title row aside) that cannot show whole in
// the part of their cell they are drawn in, even drawn as narrow as the grid
// draws a long line (kTableTextLeastScale), as "row r column c 'text' w > room px";
// a cell button, a drawn check box and the markup of raised text are allowed for.
inline std::vector<std::string> CutCellTexts(CTableWnd& grid) {
  std::vector<std::string> out;
  for (int hang = 1; hang <= grid.GetHangNum(); ++hang)
    for (int lie = 1; lie <= grid.GetLieNum(); ++lie) {
      if (grid.IsCheck(hang, lie) && grid.GetCheckImage(hang, lie) >= 0) continue;
      const int room = grid.m_LieWidth[static_cast<size_t>(lie - 1)] - 4 - (grid.IsButton(hang, lie) ? 16 : 0);
      if (room <= 4) continue;  // a column kept out of sight
      QString text = QString::fromUtf8(grid.GetHangLieString(hang, lie).GetString());
      text.remove('^').remove('~');
      for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
        const int w = grid.TextWidth(CString(line.toStdString()));
        if (w * kTableTextLeastScale > room)
          out.push_back("row " + std::to_string(hang) + " column " + std::to_string(lie) + " '" + line.toStdString() +
                        "' " + std::to_string(w) + " > " + std::to_string(room) + " px");
      }
    }
  return out;
}

// CutCellTexts of every visible grid of top, each line led by the grid's description.
inline std::vector<std::string> CutCellTextsIn(QWidget* top) {
  std::vector<std::string> out;
  for (QWidget* w : top->findChildren<QWidget*>()) {
    auto* grid = dynamic_cast<CTableWnd*>(CWnd::FromHandle(w));
    if (!grid || !w->isVisible()) continue;
    for (const std::string& line : CutCellTexts(*grid)) out.push_back(Describe(w) + ": " + line);
  }
  return out;
}

// The folder screenshots go to: $SUITE_SHOT_DIR, else "<test program folder>/dialog_shots/".
inline std::filesystem::path ShotFolder() {
  std::error_code ec;
  std::filesystem::path dir;
  if (const char* env = std::getenv("SUITE_SHOT_DIR"); env && *env) dir = env;
  else dir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "dialog_shots";
  std::filesystem::create_directories(dir, ec);
  return dir;
}

// Saves the window as "<ShotFolder>/<name>.png" and answers the path (empty when not written).
inline std::string SaveShot(QWidget* w, const std::string& name) {
  const std::filesystem::path file = ShotFolder() / (name + ".png");
  w->window()->show();
  Pump();
  return w->window()->grab().save(QString::fromStdString(file.string())) ? file.string() : std::string();
}

// Runs `open` (which shows a dialog modally); `visit` sees the first dialog it
// opens, which is then left with Esc; nested ones are left at once.
inline void WithDialog(const std::function<void()>& open, const std::function<void(CDialog&)>& visit) {
  BoxRecorder boxes;
  int depth = 0;
  ModalScope hook([&](CDialog& d) -> int {
    if (dynamic_cast<CFileDialog*>(&d) || depth > 0) return static_cast<int>(IDCANCEL);
    ++depth;
    visit(d);
    --depth;
    if (!d.IsEnded()) d.ClickButton(IDCANCEL);
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  });
  open();
  Pump();
}

// Each tab of dlg at its size: the controls that are cut (ClippedControls) and
// a screenshot "<ShotFolder>/<stem>_tab<n>.png" per tab, printed with its tab's name.
inline std::vector<std::string> LookAtEveryTab(CDialog& dlg, const std::string& stem) {
  std::vector<std::string> cut;
  QWidget* top = dlg.m_hWnd;
  ShowForInput(top);
  std::vector<QTabBar*> bars;
  for (QTabBar* b : top->findChildren<QTabBar*>())
    if (b->isVisible()) bars.push_back(b);
  int shot = 0;
  auto look = [&](const std::string& tab) {
    for (const std::string& c : ClippedControls(top)) cut.push_back(tab + ": " + c);
    const std::string file = SaveShot(top, stem + "_tab" + std::to_string(shot++));
    std::printf("screenshot %s: %s\n", file.empty() ? "(not written)" : file.c_str(), tab.c_str());
  };
  if (bars.empty()) look("-");
  for (QTabBar* bar : bars)
    for (int i = 0; i < bar->count(); ++i) {
      if (!bar->isVisible() || !bar->isTabEnabled(i)) continue;
      ChooseTab(bar, i);
      look(bar->tabText(i).toStdString());
    }
  return cut;
}

// The part of a dialog's window its controls leave unused on the right and at
// the bottom, in pixels (a dialog laid out for a smaller window shows it).
inline QSize UnusedRoom(QWidget* top) {
  int right = 0, bottom = 0;
  for (QWidget* w : top->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w->isWindow() || !w->isVisible() || !CWnd::FromHandle(w)) continue;
    right = std::max(right, w->geometry().right());
    bottom = std::max(bottom, w->geometry().bottom());
  }
  return QSize(top->width() - right, top->height() - bottom);
}

}  // namespace suite_test
