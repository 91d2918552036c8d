// The five design dialogs at their default size, on the shipped examples:
// every control lies inside the dialog, a tab bar too narrow for its tabs
// scrolls them, the layer buttons name a layer that exists; made larger, the
// dialog gives the room to its tab controls and their grids. Screenshots go beside the test program
// ("dialog_shots/<dialog>.png") to be looked at.
#include <QAbstractButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <memory>

#include "dialog_test_host.h"
#include "dialogs/DesignPages.h"
#include "dialogs/DamDialogs.h"
#include "dialogs/SubgradeDialogs.h"
#include "dialogs/WideningDialog.h"
#include "drawkit3d/globals.h"
#include "items/ComplexDamData.h"
#include "items/ComplexSubgradeData.h"
#include "items/SimpleDamData.h"
#include "items/SoftSoilData.h"
#include "items/WideningData.h"
#include "stability/SlipCircle.h"

using namespace dialogs_test;

void InstallWideningTableHooks();

namespace {

std::string Examples() {
  return std::filesystem::path(std::string(SUITE_TEST_DATA) + "../../../../../examples/Fenbed/").lexically_normal().string();
}

struct Case {
  const char* name;
  const char* file;
  std::function<CSoftSoilData*()> make;
  std::function<int(CSoftSoilData&)> run;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"simple_subgrade", "&ZQ_0001.DAT", [] { return new CSoftSoilData; },
     [](CSoftSoilData& d) { return RunSimpleSubgradeDialog(d, nullptr); }},
    {"complex_subgrade", "&ZQ_0002.DAT", [] { return new CComplexSubgradeData; },
     [](CSoftSoilData& d) { return RunComplexSubgradeDialog(static_cast<CComplexSubgradeData&>(d), nullptr); }},
    {"simple_dam", "&ZQ_0003.DAT", [] { return new CSimpleDamData; },
     [](CSoftSoilData& d) { return RunSimpleDamDialog(static_cast<CSimpleDamData&>(d), nullptr); }},
    {"complex_dam", "&ZQ_0004.DAT", [] { return new CComplexDamData; },
     [](CSoftSoilData& d) { return RunComplexDamDialog(static_cast<CComplexDamData&>(d), nullptr); }},
    {"widening", "&ZQ_0005.DAT", [] { return new CWideningData; },
     [](CSoftSoilData& d) { return RunWideningDialog(static_cast<CWideningData&>(d), nullptr); }},
};


// Each tab of each tab control in turn, then the first again.
void VisitEveryTab(CWnd& dlg) {
  const std::vector<CWnd*> children = dlg.GetChildren();
  for (CWnd* c : children)
    if (auto* tab = dynamic_cast<CTabCtrl*>(c)) {
      for (int i = 0; i < tab->GetItemCount(); ++i) tab->UserSelect(i);
      if (tab->GetItemCount() > 0) tab->UserSelect(0);
      QApplication::processEvents();
    }
}

class DesignDialogSize : public ::testing::TestWithParam<Case> {};

TEST_P(DesignDialogSize, EveryControlIsReachableAtTheDefaultSize) {
  const Case& c = GetParam();
  InstallWideningTableHooks();
  BoxScript boxes;
  std::unique_ptr<CSoftSoilData> item(c.make());
  ASSERT_EQ(item->LoadFile((Examples() + c.file).c_str()), 1);
  HookScope hook([&](CDialog& d) -> int {
    QWidget* w = d.m_hWnd;
    w->show();
    QApplication::processEvents();
    const QRect inside(QPoint(0, 0), w->size());
    // The dialog's own controls lie inside it.
    for (CWnd* child : d.GetChildren()) {
      if (!child || !child->m_hWnd || child->m_hWnd->isHidden()) continue;
      const QRect r = child->m_hWnd->geometry();
      if (r.width() <= 1 && r.height() <= 1) continue;  // the menu's command carriers
      EXPECT_TRUE(inside.contains(r)) << "control " << child->GetDlgCtrlID() << " at " << r.x() << "," << r.y() << " "
                                      << r.width() << "x" << r.height() << " outside " << w->width() << "x"
                                      << w->height();
    }
    // A tab bar narrower than its tabs offers its scroll arrows.
    for (QTabBar* bar : w->findChildren<QTabBar*>()) {
      if (!bar->isVisibleTo(w)) continue;
      int need = 0;
      for (int i = 0; i < bar->count(); ++i) need += bar->tabRect(i).width();
      if (need <= bar->width()) continue;
      EXPECT_TRUE(bar->usesScrollButtons()) << "tabs cut off without arrows";
      // The arrows stay on the row of tabs, above the pages laid over the control.
      const int row = bar->tabRect(0).height();
      for (QToolButton* arrow : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_TRUE(arrow->isVisibleTo(w));
        EXPECT_LE(arrow->geometry().bottom(), row) << "an arrow reaches under the pages";
      }
    }
    // The layer buttons of every page name a layer that exists.
    VisitEveryTab(d);
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
      const std::string text = b->text().toStdString();
      EXPECT_EQ(text.find("第-"), std::string::npos) << text;
      EXPECT_EQ(text.find("第0层"), std::string::npos) << text;
    }
    EXPECT_TRUE(Shot(d, c.name));
    d.ClickButton(1023);
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  });
  EXPECT_EQ(c.run(*item), static_cast<int>(IDOK));
  g_bStopStability = 0;
}

// The largest grid (in area, square pixels) of the pages shown over the lower tab control.
int LargestLowerGrid(CDialog& d, int lowerTop) {
  int widest = 0;
  for (QWidget* page : d.m_hWnd->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!page->isVisible() || page->geometry().top() < lowerTop) continue;
    CWnd* wnd = CWnd::FromHandle(page);
    if (!dynamic_cast<CSoftSoilPage*>(wnd)) continue;
    for (CWnd* c : wnd->GetChildren())
      if (dynamic_cast<CTableWnd*>(c) && c->m_hWnd && c->m_hWnd->isVisible())
        widest = std::max(widest, c->m_hWnd->width() * c->m_hWnd->height());
  }
  return widest;
}

TEST_P(DesignDialogSize, MaximisingGivesTheRoomToTheGrids) {
  const Case& c = GetParam();
  InstallWideningTableHooks();
  BoxScript boxes;
  std::unique_ptr<CSoftSoilData> item(c.make());
  ASSERT_EQ(item->LoadFile((Examples() + c.file).c_str()), 1);
  HookScope hook([&](CDialog& d) -> int {
    QWidget* w = d.m_hWnd;
    w->show();
    QApplication::processEvents();
    CWnd* ret = d.GetDlgItem(1023);
    const QRect returnAt = ret->m_hWnd->geometry();
    std::vector<CTabCtrl*> tabs;
    for (CWnd* child : d.GetChildren())
      if (auto* t = dynamic_cast<CTabCtrl*>(child)) tabs.push_back(t);
    EXPECT_EQ(tabs.size(), 2u);
    CTabCtrl* lower = tabs.back();
    const QRect lowerAt = lower->m_hWnd->geometry();
    lower->UserSelect(1);  // a layer page (the widening's first one holds only the embankment choice)
    QApplication::processEvents();
    const int before = LargestLowerGrid(d, lowerAt.top());

    w->resize(w->width() + 400, w->height() + 250);
    QApplication::processEvents();
    EXPECT_EQ(lower->m_hWnd->width(), lowerAt.width() + 400);
    EXPECT_EQ(lower->m_hWnd->height(), lowerAt.height() + 250);
    EXPECT_EQ(ret->m_hWnd->geometry(), returnAt.translated(400, 250)) << "返回 stays in the corner";
    EXPECT_GT(LargestLowerGrid(d, lowerAt.top()), before) << "the grids take the room";
    d.ClickButton(1023);
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  });
  EXPECT_EQ(c.run(*item), static_cast<int>(IDOK));
  g_bStopStability = 0;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DesignDialogSize, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
