// Splitter bars of the design dialogs and the start-up statement window.
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "framex/framex.h"
#include "framex_test_env.h"

namespace {

enum : UINT { IDC_TOP = 1001, IDC_BOTTOM = 1002, IDC_BAR = 1160, IDC_LEFT = 1016, IDC_RIGHT = 1018, IDC_XBAR = 1019 };

// Upper and lower panes with a horizontal bar, and left/right panes with a vertical one.
class CSplitDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  CySplitterWnd m_ybar;
  CxSplitterWnd m_xbar;
  std::vector<int> moves;
  void BuildLayout(CDialogLayout& l) override {
    l.absolute = true;
    l.size = CSize(900, 600);
    l.Place(CtlKind::Frame, IDC_TOP, "", CRect(0, 0, 200, 100));
    l.Place(CtlKind::Static, IDC_BAR, "", CRect(0, 100, 200, 104));
    l.Place(CtlKind::Frame, IDC_BOTTOM, "", CRect(0, 104, 200, 204));
    l.Place(CtlKind::Frame, IDC_LEFT, "", CRect(300, 0, 400, 300));
    l.Place(CtlKind::Static, IDC_XBAR, "", CRect(400, 0, 402, 300));
    l.Place(CtlKind::Frame, IDC_RIGHT, "", CRect(402, 0, 900, 300));
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    m_ybar.BindWithControl(this, IDC_BAR);
    m_ybar.SetMinHeight(20, 50);
    m_ybar.AttachAsAbovePane(IDC_TOP);
    m_ybar.AttachAsBelowPane(IDC_BOTTOM);
    m_xbar.BindWithControl(this, IDC_XBAR);
    m_xbar.SetMinWidth(50, 480);
    m_xbar.AttachAsLeftPane(IDC_LEFT);
    m_xbar.AttachAsRightPane(IDC_RIGHT);
    return TRUE;
  }
  LRESULT OnSplitterMoved(WPARAM w, LPARAM) {
    moves.push_back(static_cast<int>(static_cast<INT_PTR>(w)));
    return 0;
  }
  QRect Geo(UINT id) { return GetDlgItem(static_cast<int>(id))->m_hWnd->geometry(); }
};

BEGIN_MESSAGE_MAP(CSplitDlg, CDialog)
  ON_MESSAGE(WM_SPLITTER_MOVED, OnSplitterMoved)
END_MESSAGE_MAP()

TEST(CySplitterWnd, KeepsTheMinimumHeightsOnBothSides) {
  CSplitDlg dlg;
  ASSERT_TRUE(dlg.Create(0u, nullptr));
  ASSERT_NE(dlg.m_ybar.m_hWnd, nullptr);
  EXPECT_EQ(dlg.GetDlgItem(IDC_BAR), &dlg.m_ybar);
  CySplitterWnd fresh;
  EXPECT_EQ(fresh.GetMin1(), 20);
  EXPECT_EQ(fresh.GetMin2(), 50);

  struct Case {
    int want, moved, topHeight, bottomTop, bottomHeight;
  } cases[] = {
      {-30, -30, 70, 74, 130},    // free move up
      {-500, -50, 20, 24, 180},   // held at the upper minimum 20
      {-5, 0, 20, 24, 180},       // already at it
      {1000, 130, 150, 154, 50},  // held at the lower minimum 50
      {0, 0, 150, 154, 50},
  };
  for (const Case& c : cases) {
    const size_t before = dlg.moves.size();
    EXPECT_EQ(dlg.m_ybar.MoveBar(c.want), c.moved) << c.want;
    EXPECT_EQ(dlg.Geo(IDC_TOP).height(), c.topHeight) << c.want;
    EXPECT_EQ(dlg.Geo(IDC_BAR).top(), c.topHeight) << c.want;
    EXPECT_EQ(dlg.Geo(IDC_BOTTOM).top(), c.bottomTop) << c.want;
    EXPECT_EQ(dlg.Geo(IDC_BOTTOM).height(), c.bottomHeight) << c.want;
    if (c.moved) {
      ASSERT_EQ(dlg.moves.size(), before + 1);
      EXPECT_EQ(dlg.moves.back(), c.moved);
    } else {
      EXPECT_EQ(dlg.moves.size(), before) << "no move, no message";
    }
  }
}

// A disabled bar, or one in a disabled window, takes no pointer: it stays.
TEST(CySplitterWnd, DraggingTheBarMovesItWithThePointer) {
  const struct {
    const char* what;
    bool disableBar, disableWindow;
    int topHeight, bottomTop, bottomHeight;
  } cases[] = {{"enabled", false, false, 120, 124, 80},
               {"bar disabled", true, false, 100, 104, 100},
               {"window disabled", false, true, 100, 104, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CSplitDlg dlg;
    ASSERT_TRUE(dlg.Create(0u, nullptr));
    dlg.ShowWindow(SW_SHOW);
    if (c.disableBar) dlg.m_ybar.EnableWindow(FALSE);
    if (c.disableWindow) dlg.EnableWindow(FALSE);
    QWidget* bar = dlg.m_ybar.m_hWnd;
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, QPoint(50, 2));
    QTest::mouseMove(bar, QPoint(50, 22));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(50, 2));
    // The release point is in the bar's own coordinates after it moved by 20.
    EXPECT_EQ(dlg.Geo(IDC_TOP).height(), c.topHeight);
    EXPECT_EQ(dlg.Geo(IDC_BOTTOM).top(), c.bottomTop);
    EXPECT_EQ(dlg.Geo(IDC_BOTTOM).height(), c.bottomHeight);
    EXPECT_TRUE(dlg.moves.empty() == (c.disableBar || c.disableWindow));
  }
}

// The bar is a static of the template: the pointer the window gives to the
// point over it is the bar's, not the dialog's beneath it, so the engineer can
// drag it from the window.
TEST(CySplitterWnd, TheWindowsPointerOverTheBarDragsIt) {
  const struct {
    const char* what;
    QPoint from, to;
    UINT pane;
    QRect want;  // the pane's geometry after the drag
  } cases[] = {{"the horizontal bar", QPoint(50, 102), QPoint(50, 122), IDC_TOP, QRect(0, 0, 200, 120)},
               {"the vertical bar", QPoint(401, 150), QPoint(381, 150), IDC_LEFT, QRect(300, 0, 80, 300)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CSplitDlg dlg;
    ASSERT_TRUE(dlg.Create(0u, nullptr));
    dlg.ShowWindow(SW_SHOW);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.m_hWnd));
    QWindow* win = dlg.m_hWnd->windowHandle();
    ASSERT_NE(win, nullptr);
    QTest::mouseMove(win, c.from);
    QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, c.from);
    QTest::mouseMove(win, (c.from + c.to) / 2);
    QTest::mouseMove(win, c.to);
    QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, c.to);
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.Geo(c.pane), c.want);
    EXPECT_FALSE(dlg.moves.empty());
    dlg.DestroyWindow();
    QTest::qWait(600);  // the next case's press starts a new click
  }
}

TEST(CySplitterWnd, RecalcLayoutGivesASideBackItsMinimum) {
  CSplitDlg dlg;
  ASSERT_TRUE(dlg.Create(0u, nullptr));
  // The dialog shrank: the lower pane lost height below its minimum.
  dlg.GetDlgItem(IDC_BOTTOM)->m_hWnd->setGeometry(0, 104, 200, 30);
  dlg.m_ybar.RecalcLayout();
  EXPECT_EQ(dlg.Geo(IDC_BOTTOM).height(), 50);
  EXPECT_EQ(dlg.Geo(IDC_BOTTOM).bottom(), 104 + 30 - 1) << "its far edge stays";
  EXPECT_EQ(dlg.Geo(IDC_TOP).height(), 80);
  EXPECT_EQ(dlg.Geo(IDC_BAR).top(), 80);
}

TEST(CxSplitterWnd, MovesSidewaysWithinTheMinimumWidths) {
  CSplitDlg dlg;
  ASSERT_TRUE(dlg.Create(0u, nullptr));
  EXPECT_EQ(dlg.m_xbar.MoveBar(100), 18) << "the right side keeps 480";
  EXPECT_EQ(dlg.Geo(IDC_LEFT).width(), 118);
  EXPECT_EQ(dlg.Geo(IDC_RIGHT).left(), 420);
  EXPECT_EQ(dlg.Geo(IDC_RIGHT).width(), 480);
  EXPECT_EQ(dlg.m_xbar.MoveBar(-1000), -68) << "the left side keeps 50";
  EXPECT_EQ(dlg.Geo(IDC_LEFT).width(), 50);
  EXPECT_EQ(dlg.Geo(IDC_XBAR).left(), 350);
}

TEST(CxSplitterWnd, BindingNeedsTheControl) {
  CSplitDlg dlg;
  ASSERT_TRUE(dlg.Create(0u, nullptr));
  CxSplitterWnd other;
  EXPECT_FALSE(other.BindWithControl(&dlg, 4242));
  EXPECT_FALSE(other.BindWithControl(nullptr, IDC_XBAR));
  EXPECT_EQ(other.MoveBar(10), 0) << "an unbound bar does nothing";
}

TEST(CVrSplashWnd, ShowsItsTextAndClosesItselfAfterItsTime) {
  auto* splash = new CVrSplashWnd(100, 120, 450, 80, 0, "本模块由某研究所开发", 50);
  ASSERT_TRUE(splash->Create());
  EXPECT_FALSE(splash->IsClosed());
  EXPECT_EQ(splash->m_hWnd->geometry(), QRect(100, 120, 450, 80));
  EXPECT_FALSE(splash->Create()) << "once only";
  // Its time is the one it was given, whatever the machine's speed.
  EXPECT_EQ(splash->GetTimerInterval(1), 50);
  // Its 50 ms run out while the events are delivered; a busy machine may
  // deliver them late, so the wait is for the closing, up to a few seconds.
  for (int i = 0; i < 250 && !splash->IsClosed(); ++i) QTest::qWait(20);
  EXPECT_TRUE(splash->IsClosed());
  delete splash;

  CVrSplashWnd clicked(0, 0, 450, 80, 0, "文字", 60000);
  ASSERT_TRUE(clicked.Create());
  clicked.OnLButtonDown(0, CPoint(5, 5));
  EXPECT_TRUE(clicked.IsClosed()) << "a click closes it at once";
}

}  // namespace
