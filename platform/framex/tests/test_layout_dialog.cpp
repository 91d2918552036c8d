// The layout dialog: panes of kept and growing controls that follow the dialog's size.
#include <QApplication>
#include <QWidget>

#include "framex/layout_dialog.h"
#include "framex/splitter.h"
#include "framex_test_env.h"

namespace {

enum : UINT { IDC_LEFT = 1001, IDC_BAR = 1002, IDC_STRIP = 1003, IDC_GROUP = 1004, IDC_A = 1005, IDC_B = 1006, IDC_BODY = 1007 };

// A side that keeps its width, a bar, and a column that grows: a strip that keeps its
// height, a body and a growing gap that share the room, and a group that keeps its
// height with two buttons standing right behind a growing gap.
class CColumnsDlg : public ETSLayoutDialog {
 public:
  void BuildLayout(CDialogLayout& l) override {
    l.absolute = true;
    l.size = CSize(600, 400);
    l.Place(CtlKind::Frame, IDC_LEFT, "", CRect(10, 10, 210, 300));
    l.Place(CtlKind::Static, IDC_BAR, "", CRect(210, 10, 212, 300));
    l.Place(CtlKind::Frame, IDC_STRIP, "", CRect(212, 10, 590, 40));
    l.Place(CtlKind::Frame, IDC_BODY, "", CRect(212, 40, 590, 100));
    l.Place(CtlKind::GroupBox, IDC_GROUP, "", CRect(212, 330, 590, 390));
    l.Place(CtlKind::Button, IDC_A, "A", CRect(300, 340, 380, 368));
    l.Place(CtlKind::Button, IDC_B, "B", CRect(400, 340, 480, 368));
  }
  BOOL OnInitDialog() override {
    ETSLayoutDialog::OnInitDialog();
    CPane group = NewPane(HORIZONTAL, 0, IDC_GROUP);
    group->Grow().Item(IDC_A, KEEP_SIZE).Space(40).Item(IDC_B, KEEP_SIZE).Space(40);
    CPane right = NewPane(VERTICAL);
    right->Item(IDC_STRIP, KEEP_HEIGHT).Item(IDC_BODY).Grow().Add(group, KEEP_HEIGHT);
    CreateRoot(HORIZONTAL, 10)->Item(IDC_LEFT, KEEP_WIDTH).Item(IDC_BAR, KEEP_WIDTH).Add(right);
    UpdateLayout();
    return TRUE;
  }
  QRect Geo(UINT id) { return GetDlgItem(static_cast<int>(id))->m_hWnd->geometry(); }
};

TEST(ETSLayoutDialog, KeptItemsKeepTheirSizeAndGrowingOnesShareTheRest) {
  CColumnsDlg dlg;
  ASSERT_TRUE(dlg.Create(0u, nullptr));
  dlg.ShowWindow(SW_SHOW);
  struct Case {
    int w, h;
  } sizes[] = {{600, 400}, {800, 500}, {700, 300}};
  for (const Case& c : sizes) {
    SCOPED_TRACE(c.w);
    dlg.m_hWnd->resize(c.w, c.h);
    QApplication::processEvents();
    ASSERT_EQ(dlg.m_hWnd->size(), QSize(c.w, c.h));
    const int inside = c.h - 20, right = c.w - 10;
    EXPECT_EQ(dlg.Geo(IDC_LEFT), QRect(10, 10, 200, inside)) << "kept width, full height";
    EXPECT_EQ(dlg.Geo(IDC_BAR), QRect(210, 10, 2, inside));
    EXPECT_EQ(dlg.Geo(IDC_STRIP), QRect(212, 10, right - 212, 30));
    // The body and the growing gap share what the strip and the group leave.
    const int room = inside - 30 - 60;
    EXPECT_EQ(dlg.Geo(IDC_BODY), QRect(212, 40, right - 212, room / 2));
    const QRect group = dlg.Geo(IDC_GROUP);
    EXPECT_EQ(group, QRect(212, c.h - 10 - 60, right - 212, 60));
    // The buttons keep their size, stand in the middle of the group's height and at
    // its right, each after its gap of 40.
    EXPECT_EQ(dlg.Geo(IDC_B), QRect(right - 40 - 80, group.top() + 16, 80, 28));
    EXPECT_EQ(dlg.Geo(IDC_A), QRect(right - 40 - 80 - 40 - 80, group.top() + 16, 80, 28));
  }
}

TEST(ETSLayoutDialog, ASizeGivenByHandIsKeptAtTheNextResize) {
  CColumnsDlg dlg;
  ASSERT_TRUE(dlg.Create(0u, nullptr));
  dlg.ShowWindow(SW_SHOW);
  // As a splitter bar does: the left side narrower, the bar after it.
  dlg.GetDlgItem(IDC_LEFT)->MoveWindow(10, 10, 150, 380);
  dlg.GetDlgItem(IDC_BAR)->MoveWindow(160, 10, 2, 380);
  dlg.m_hWnd->resize(900, 450);
  QApplication::processEvents();
  EXPECT_EQ(dlg.Geo(IDC_LEFT), QRect(10, 10, 150, 430));
  EXPECT_EQ(dlg.Geo(IDC_BAR), QRect(160, 10, 2, 430));
  EXPECT_EQ(dlg.Geo(IDC_STRIP), QRect(162, 10, 890 - 162, 30)) << "the growing side takes the room given up";
  // Too small for the kept sizes: the growing items get nothing, nothing is placed negative.
  dlg.m_hWnd->resize(300, 90);
  QApplication::processEvents();
  EXPECT_EQ(dlg.Geo(IDC_BODY).height(), 0);
  EXPECT_GE(dlg.Geo(IDC_STRIP).width(), 0);
}

// The columns with a bar the engineer drags: only the strip and the group are the bar's panes.
class CSplitColumnsDlg : public CColumnsDlg {
 public:
  CxSplitterWnd m_bar;
  BOOL OnInitDialog() override {
    CColumnsDlg::OnInitDialog();
    m_bar.BindWithControl(this, IDC_BAR);
    m_bar.SetMinWidth(50, 200);
    m_bar.AttachAsLeftPane(IDC_LEFT);
    m_bar.AttachAsRightPane(IDC_STRIP);
    m_bar.AttachAsRightPane(IDC_GROUP);
    return TRUE;
  }
};

TEST(ETSLayoutDialog, AMovedBarTakesWhatStandsInsideItsPanesAlong) {
  CSplitColumnsDlg dlg;
  ASSERT_TRUE(dlg.Create(0u, nullptr));
  dlg.ShowWindow(SW_SHOW);
  dlg.m_hWnd->resize(600, 400);
  QApplication::processEvents();
  ASSERT_EQ(dlg.m_bar.MoveBar(100), 100);
  EXPECT_EQ(dlg.Geo(IDC_LEFT).width(), 300);
  EXPECT_EQ(dlg.Geo(IDC_STRIP).left(), 312);
  EXPECT_EQ(dlg.Geo(IDC_BODY).left(), 312) << "the body is no pane of the bar, but follows the strip";
  EXPECT_EQ(dlg.Geo(IDC_BODY).width(), dlg.Geo(IDC_STRIP).width());
  dlg.m_hWnd->resize(700, 400);
  QApplication::processEvents();
  EXPECT_EQ(dlg.Geo(IDC_LEFT).width(), 300) << "the width the bar gave stays";
}

// Grids stacked down a page whose borders coincide: a negative gap overlaps the neighbours.
class CStackDlg : public ETSLayoutDialog {
 public:
  void BuildLayout(CDialogLayout& l) override {
    l.absolute = true;
    l.size = CSize(300, 400);
    l.Place(CtlKind::Frame, IDC_STRIP, "", CRect(10, 10, 290, 70));
    l.Place(CtlKind::Frame, IDC_A, "", CRect(10, 80, 290, 200));
    l.Place(CtlKind::Frame, IDC_B, "", CRect(10, 200, 290, 390));
  }
  BOOL OnInitDialog() override {
    ETSLayoutDialog::OnInitDialog();
    CreateRoot(VERTICAL, 10)->Item(IDC_STRIP, KEEP_HEIGHT).Space(10).Item(IDC_A).Space(-5).Item(IDC_B);
    UpdateLayout();
    return TRUE;
  }
  QRect Geo(UINT id) { return GetDlgItem(static_cast<int>(id))->m_hWnd->geometry(); }
};

TEST(ETSLayoutDialog, ANegativeGapOverlapsTheNeighboursAndGivesItsRoomToTheGrowingOnes) {
  CStackDlg dlg;
  ASSERT_TRUE(dlg.Create(0u, nullptr));
  dlg.ShowWindow(SW_SHOW);
  dlg.m_hWnd->resize(300, 401);
  QApplication::processEvents();
  EXPECT_EQ(dlg.Geo(IDC_STRIP), QRect(10, 10, 280, 60));
  // 381 inside less 60 kept, 10 apart and 5 overlapped: 316 shared, the last taking what is left.
  EXPECT_EQ(dlg.Geo(IDC_A), QRect(10, 80, 280, 158));
  EXPECT_EQ(dlg.Geo(IDC_B), QRect(10, 233, 280, 158));
  EXPECT_EQ(dlg.Geo(IDC_B).top(), dlg.Geo(IDC_A).bottom() + 1 - 5);
}

}  // namespace
