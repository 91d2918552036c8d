// The pile-anchor analysis dialog as a person meets it: it opens at the size
// it is laid out for (not stretched over the screen with its controls in a
// corner), every grid of every tab takes a click and the typing after it, no
// control is cut; a screenshot of each tab goes to the shot folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <cstdlib>
#include <QTabBar>
#include <memory>
#include <set>
#include <string>

#include "capz/ZmDlg.h"
#include "capz/exports.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/gui/tablewnd.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

namespace {

TEST(ZmWindows, OpensAtItsSizeAndEveryGridTakesInputWithNothingCut) {
  suite_test::TempDir work("capz_windows");
  G_strWorkPath = work.Folder().c_str();
  auto model = std::make_unique<CCapdesignData>();
  model->SetFileName("&ZM_0001");
  std::vector<std::string> clicks, cut;
  QSize unused(-1, -1);
  bool maximised = true;
  suite_test::WithDialog([&] { Dlg_ZM(model.get()); },
                         [&](CDialog& d) {
                           suite_test::ShowForInput(d.m_hWnd);
                           maximised = d.m_hWnd->isMaximized();
                           unused = suite_test::UnusedRoom(d.m_hWnd);
                           cut = suite_test::LookAtEveryTab(d, "capz_zm");
                           // Every button shows its whole caption.
                           for (QPushButton* b : d.m_hWnd->findChildren<QPushButton*>()) {
                             if (!b->isVisible()) continue;
                             const int need = b->fontMetrics().horizontalAdvance(b->text()) + 8;
                             if (need > b->width())
                               cut.push_back("button '" + b->text().toStdString() + "' needs " + std::to_string(need) +
                                             " px, has " + std::to_string(b->width()));
                           }
                           clicks = suite_test::ClickEveryGrid(d);
                         });
  EXPECT_FALSE(maximised) << "laid out for its own size";
  EXPECT_LE(unused.width(), 40) << "controls in a corner of a larger window";
  EXPECT_LE(unused.height(), 40);
  for (const std::string& c : cut) ADD_FAILURE() << c;
  EXPECT_GT(clicks.size(), 8u);
  for (const std::string& f : suite_test::Faults(clicks)) ADD_FAILURE() << f;
}

// Made larger (as maximised), the layout follows the window: nothing is cut,
// no corner is left empty, the grids and the sketch grow, the buttons keep
// their size; a screenshot of each tab at the larger size.
TEST(ZmWindows, MadeLargerTheLayoutFollowsTheWindowWithNothingCut) {
  suite_test::TempDir work("capz_windows_larger");
  G_strWorkPath = work.Folder().c_str();
  auto model = std::make_unique<CCapdesignData>();
  model->SetFileName("&ZM_0001");
  struct Seen {
    QWidget* w;
    QSize before, after;
    std::string what;
    int roomBefore = 0, roomAfter = 0;  // a grid's width its columns leave empty
  };
  std::vector<Seen> grids, buttons;
  std::vector<std::string> cut;
  QSize unused(-1, -1), sketchBefore, sketchAfter;
  suite_test::WithDialog([&] { Dlg_ZM(model.get()); },
                         [&](CDialog& d) {
                           QWidget* top = d.m_hWnd;
                           suite_test::ShowForInput(top);
                           auto& zm = static_cast<CZmDlg&>(d);
                           QWidget* sketch = zm.GetDlgItem(CZmDlg::IDC_SKETCH)->m_hWnd;
                           sketchBefore = sketch->size();
                           for (QWidget* w : top->findChildren<QWidget*>()) {
                             if (!w->isVisible() || !CWnd::FromHandle(w)) continue;
                             if (auto* t = dynamic_cast<CTableWnd*>(CWnd::FromHandle(w)))
                               grids.push_back({w, w->size(), {}, {}, w->width() - t->GetNeedWidth()});
                             if (qobject_cast<QPushButton*>(w)) buttons.push_back({w, w->size(), {}, {}});
                           }
                           top->resize(1600, 1000);
                           suite_test::Pump();
                           sketchAfter = sketch->size();
                           unused = suite_test::UnusedRoom(top);
                           cut = suite_test::LookAtEveryTab(d, "capz_zm_larger");
                           zm.ShowPage(CZmDlg::kJiBen);
                           suite_test::Pump();
                           for (QPushButton* b : top->findChildren<QPushButton*>()) {
                             if (!b->isVisible()) continue;
                             const int need = b->fontMetrics().horizontalAdvance(b->text()) + 8;
                             if (need > b->width()) cut.push_back("button '" + b->text().toStdString() + "' cut");
                           }
                           for (std::vector<Seen>* seen : {&grids, &buttons})
                             for (Seen& s : *seen) s.after = s.w->size(), s.what = suite_test::Describe(s.w);
                           for (Seen& g : grids)
                             if (auto* t = dynamic_cast<CTableWnd*>(CWnd::FromHandle(g.w))) g.roomAfter = g.w->width() - t->GetNeedWidth();
                         });
  ASSERT_FALSE(grids.empty());
  ASSERT_FALSE(buttons.empty());
  for (const std::string& c : cut) ADD_FAILURE() << c;
  EXPECT_LE(unused.width(), 40) << "controls in a corner of a larger window";
  EXPECT_LE(unused.height(), 40);
  EXPECT_GT(sketchAfter.width(), sketchBefore.width());
  EXPECT_GT(sketchAfter.height(), sketchBefore.height());
  for (const Seen& g : grids) {
    EXPECT_GT(g.after.width(), g.before.width()) << g.what;
    EXPECT_GT(g.after.height(), g.before.height()) << g.what;
    // Columns that filled the grid fill it still: the room a wider grid gains goes to
    // its cells, not beside the last column.
    if (g.roomBefore <= 40) {
      EXPECT_LE(g.roomAfter, 60) << g.what << ": " << g.roomBefore << " px empty before";
    }
  }
  for (const Seen& b : buttons) EXPECT_EQ(b.after, b.before) << b.what;
}

// The controls cut on every tab of top, the tabs of a page chosen in turn too,
// each led by the tabs that show it.
void LookWithinEveryTab(QWidget* top, const std::string& path, std::set<QTabBar*>& walked,
                        std::set<std::string>& cut) {
  for (const std::string& c : suite_test::ClippedControls(top)) cut.insert(path + ": " + c);
  for (QTabBar* bar : top->findChildren<QTabBar*>()) {
    if (!bar->isVisible() || !walked.insert(bar).second) continue;
    for (int i = 0; i < bar->count(); ++i) {
      if (!bar->isTabEnabled(i)) continue;
      suite_test::ChooseTab(bar, i);
      LookWithinEveryTab(top, path + " / " + bar->tabText(i).toStdString(), walked, cut);
    }
  }
}

// Each tool of the analysis dialog's menu as it opens from there (the back
// analysis with one slip surface and with two): every page of every tab shows
// its controls whole, and a count grid one row high keeps its row readable.
TEST(ZmWindows, TheMenusToolsShowEveryPageWhole) {
  const struct {
    UINT entry;
    int target;
    int tabBars;  // the tool's own tabs and those within its pages
  } cases[] = {
      {CZmDlg::IDC_BACK_ANALYSIS, 0, 2},
      {CZmDlg::IDC_BACK_ANALYSIS, 2, 3},
      {CZmDlg::IDC_COLLAR, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.entry) + " target " + std::to_string(c.target));
    suite_test::TempDir work("capz_tool_windows");
    G_strWorkPath = work.Folder().c_str();
    auto model = std::make_unique<CCapdesignData>();
    model->SetFileName("&ZM_0001");
    model->m_FFXData.m_nMuBiao = c.target;
    std::set<std::string> cut;
    int tools = 0, bars = 0, depth = 0;
    suite_test::ModalScope hook([&](CDialog& d) -> int {
      if (depth > 1 || dynamic_cast<CFileDialog*>(&d)) return static_cast<int>(IDCANCEL);
      ++depth;
      if (depth == 1) {
        suite_test::ChooseMenuEntry(d, c.entry);
      } else {
        ++tools;
        suite_test::ShowForInput(d.m_hWnd);
        std::set<QTabBar*> walked;
        LookWithinEveryTab(d.m_hWnd, d.m_hWnd->windowTitle().toStdString(), walked, cut);
        bars = static_cast<int>(walked.size());
      }
      --depth;
      if (!d.IsEnded()) d.ClickButton(IDCANCEL);
      return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
    });
    Dlg_ZM(model.get());
    suite_test::Pump();
    EXPECT_EQ(tools, 1);
    EXPECT_EQ(bars, c.tabBars);
    for (const std::string& line : cut) ADD_FAILURE() << line;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
