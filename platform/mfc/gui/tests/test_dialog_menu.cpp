// A dialog's own menu bar: entries chosen with the mouse reach the dialog's
// OnCommand, and the bar never lies over the controls.
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>
#include <vector>

#include "gui_test_main.h"
#include "mfc/gui/dialog.h"

namespace {

enum : UINT { IDC_NAME = 1001, IDC_CALC, ID_READ = 2001, ID_SAVE, ID_REPORT };

class CMenuDlg : public CDialog {
 public:
  bool grid = false;
  std::vector<UINT> commands;

  void BuildLayout(CDialogLayout& l) override {
    l.caption = "例题";
    if (grid) {
      l.Static("名称").Edit(IDC_NAME).NextRow();
      l.Button(IDC_CALC, "计算");
      return;
    }
    l.absolute = true;
    l.size = CSize(300, 120);
    l.Place(CtlKind::Edit, IDC_NAME, "", CRect(10, 0, 200, 24));
    l.Place(CtlKind::Button, IDC_CALC, "计算", CRect(10, 90, 100, 118));
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    CMenu menu;
    menu.LoadMenu({{"辅助功能", {{"读入数据文件", ID_READ}, {"数据存盘到文件", ID_SAVE}, {}, {"返回", IDCANCEL}}},
                   {"查看计算报表结果", ID_REPORT}});
    SetMenu(&menu);  // the bar keeps its own copy: the menu goes with this scope
    return TRUE;
  }
  BOOL OnCommand(WPARAM wp, LPARAM lp) override {
    commands.push_back(LOWORD(wp));
    return CDialog::OnCommand(wp, lp);
  }
};

QRect Where(CDialog& d, UINT id) { return d.GetDlgItem(static_cast<int>(id))->m_hWnd->geometry(); }

void Pump() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// Opens the popup `head` with a click on the bar and clicks the entry of id, both through the window.
void Choose(CDialog& d, const char* head, UINT id) {
  QMenuBar* bar = d.GetMenuBar();
  ASSERT_NE(bar, nullptr);
  QAction* top = nullptr;
  for (QAction* a : bar->actions())
    if (a->text() == QString::fromUtf8(head)) top = a;
  ASSERT_NE(top, nullptr) << head;
  QTest::mouseClick(d.m_hWnd->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    bar->mapTo(d.m_hWnd, bar->actionGeometry(top).center()));
  Pump();
  QAction* entry = d.FindMenuAction(id);
  ASSERT_NE(entry, nullptr) << id;
  if (QMenu* popup = top->menu()) {
    ASSERT_TRUE(popup->isVisible()) << "the click opened the menu";
    QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, popup->actionGeometry(entry).center());
    Pump();
  }
}

struct Shown {
  CMenuDlg d;
  explicit Shown(bool grid) {
    d.grid = grid;
    d.Create(0u);
    d.m_hWnd->show();
    d.m_hWnd->activateWindow();
    Pump();
  }
  ~Shown() { d.DestroyWindow(); }
};

TEST(DialogMenu, AChosenEntryReachesTheDialogsOnCommand) {
  for (bool grid : {false, true}) {
    SCOPED_TRACE(grid ? "grid dialog" : "absolute dialog");
    Shown s(grid);
    Choose(s.d, "辅助功能", ID_SAVE);
    Choose(s.d, "查看计算报表结果", ID_REPORT);  // an entry on the bar itself
    EXPECT_EQ(s.d.commands, (std::vector<UINT>{ID_SAVE, ID_REPORT}));
    EXPECT_EQ(s.d.FindMenuAction(ID_READ)->text().toStdString(), "读入数据文件");
    EXPECT_EQ(s.d.FindMenuAction(4242), nullptr);
  }
}

TEST(DialogMenu, TheBarTakesItsRoomAboveTheControls) {
  for (bool grid : {false, true}) {
    SCOPED_TRACE(grid ? "grid dialog" : "absolute dialog");
    Shown s(grid);
    QMenuBar* bar = s.d.GetMenuBar();
    ASSERT_NE(bar, nullptr);
    const int h = bar->geometry().bottom();
    EXPECT_GT(bar->height(), 10);
    EXPECT_EQ(bar->width(), s.d.m_hWnd->width());
    for (UINT id : {IDC_NAME, IDC_CALC}) {
      EXPECT_GT(Where(s.d, id).top(), h) << id << " lies under the bar";
      EXPECT_TRUE(s.d.m_hWnd->rect().contains(Where(s.d, id))) << id << " is cut by the dialog";
    }
    if (!grid) {
      // Moved down whole, the gap between the controls as it was drawn.
      EXPECT_EQ(Where(s.d, IDC_CALC).top() - Where(s.d, IDC_NAME).top(), 90);
      EXPECT_EQ(s.d.m_hWnd->height(), 120 + bar->height());
    }
    s.d.m_hWnd->resize(s.d.m_hWnd->width() + 80, s.d.m_hWnd->height());
    Pump();
    EXPECT_EQ(bar->width(), s.d.m_hWnd->width()) << "the bar follows the dialog's width";
  }
}

TEST(DialogMenu, ReplacingOrRemovingTheMenuMovesTheControlsOnce) {
  Shown s(false);
  const int withBar = Where(s.d, IDC_NAME).top();
  CMenu other;
  other.LoadMenu({{"辅助功能", {{"计算", IDC_CALC}}}});
  EXPECT_TRUE(s.d.SetMenu(&other));
  EXPECT_EQ(Where(s.d, IDC_NAME).top(), withBar);
  EXPECT_EQ(s.d.FindMenuAction(ID_READ), nullptr);
  EXPECT_NE(s.d.FindMenuAction(IDC_CALC), nullptr);
  EXPECT_TRUE(s.d.SetMenu(nullptr));
  EXPECT_EQ(s.d.GetMenuBar(), nullptr);
  EXPECT_EQ(Where(s.d, IDC_NAME).top(), 0);
  EXPECT_EQ(s.d.m_hWnd->height(), 120);
}

TEST(DialogMenu, AnEntryThatClosesTheDialogEndsIt) {
  Shown s(false);
  Choose(s.d, "辅助功能", IDCANCEL);
  EXPECT_TRUE(s.d.IsEnded());
  EXPECT_EQ(s.d.GetModalResult(), IDCANCEL);
}

TEST(DialogMenu, NoWindowNoMenu) {
  CMenuDlg d;
  CMenu menu;
  menu.LoadMenu({{"辅助功能", {{"计算", IDC_CALC}}}});
  EXPECT_FALSE(d.SetMenu(&menu));
  EXPECT_EQ(d.FindMenuAction(IDC_CALC), nullptr);
}

}  // namespace
