// The zooming dialog base: when it zooms, from where, and where it ends.
#include <gtest/gtest.h>

#include <QWidget>

#include <vector>

#include "ShellWindows.h"
#include "ZoomDialog.h"
#include "frame_spy.h"
#include "suite/window_test.h"

using gx651::CZoomDialog;
using gx651::WindowRect;

namespace {

class Plain : public CDialog {
 public:
  Plain() : CDialog(100) {}
  void BuildLayout(CDialogLayout& l) override {
    l.absolute = true;
    l.size = CSize(400, 300);
  }
};

class Zoomed : public CZoomDialog {
 public:
  using CZoomDialog::CZoomDialog;
  void BuildLayout(CDialogLayout& l) override {
    l.absolute = true;
    l.size = CSize(120, 80);
    l.Place(CtlKind::Button, IDOK, "OK", CRect(10, 50, 60, 70));
  }
};

// The rectangles the dialog was painted at while it opened (ending where it
// came to rest) and while it closed.
struct ZoomRun {
  std::vector<WindowRect> opening, closing;
  WindowRect shown{0, 0, 0, 0};
};

// Opens the dialog over a parent standing at (300, 200), lets the opening run
// and closes it with OK.
ZoomRun OpenAndClose(Zoomed& dlg) {
  ZoomRun run;
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    gx651_test::FrameSpy spy(d.GetSafeHwnd());
    d.GetSafeHwnd()->setGeometry(10, 10, 120, 80);
    suite_test::ShowForInput(d.GetSafeHwnd());
    suite_test::Pump(80);
    const QRect g = d.GetSafeHwnd()->geometry();
    run.shown = {g.x(), g.y(), g.width(), g.height()};
    run.opening = spy.Take();
    // Painted first where it was put, before the opening starts.
    if (!run.opening.empty() && run.opening.front() == WindowRect{10, 10, 120, 80}) run.opening.erase(run.opening.begin());
    d.ClickButton(IDOK);
    run.closing = spy.Take();
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  return run;
}

struct ParentWindow {
  Plain p;
  ParentWindow() {
    p.Create(nullptr);
    p.ShowWindow(SW_SHOW);
    p.GetSafeHwnd()->setGeometry(300, 200, 400, 300);
    suite_test::Pump();
  }
  QPoint Centre() const { return p.GetSafeHwnd()->geometry().center(); }
};

}  // namespace

TEST(ZoomDialog, DefaultsAndTheSecondConstructorsOrigin) {
  Zoomed a(100);
  EXPECT_EQ(a.GetFrameCount(), 25);
  EXPECT_EQ(a.GetFrameDelay(), 10);
  EXPECT_EQ(a.GetOrigin().x, 0);
  EXPECT_EQ(a.GetOrigin().y, 0);
  EXPECT_EQ(a.GetOpenEffect(), 0);
  EXPECT_EQ(a.GetCloseEffect(), 0);
  EXPECT_EQ(a.GetSystemAnimation(), 0);
  Zoomed b(40, 70, 100);
  EXPECT_EQ(b.GetOrigin().x, 40);
  EXPECT_EQ(b.GetOrigin().y, 70);
  b.SetEffects(3, 8);
  EXPECT_EQ(b.GetOpenEffect(), 3);
  EXPECT_EQ(b.GetCloseEffect(), 8);
}

// Grows from the origin to its place centred on the parent, and shrinks from
// there to the close effect's rectangle; the last frame is short of the end.
TEST(ZoomDialog, OpensCentredOnTheParentAndClosesToTheCloseEffect) {
  ParentWindow parent;
  Zoomed dlg(40, 70, 100, &parent.p);
  dlg.SetEffects(0, 1);
  const ZoomRun run = OpenAndClose(dlg);
  const QPoint centre(run.shown.x + run.shown.w / 2, run.shown.y + run.shown.h / 2);
  EXPECT_LE((centre - parent.Centre()).manhattanLength(), 2) << "centred on the parent " << centre.x() << "," << centre.y() << " " << parent.Centre().x() << "," << parent.Centre().y();
  ASSERT_EQ(run.opening.size(), 26u) << "25 frames, then the dialog at rest";
  EXPECT_EQ(run.opening.front(), (WindowRect{40, 70, 1, 1}));
  EXPECT_NE(run.opening[24], run.shown);
  EXPECT_EQ(run.opening[24], gx651::ZoomFrame(run.opening.front(), run.shown, 24, 25));
  EXPECT_EQ(run.opening.back(), run.shown);
  ASSERT_EQ(run.closing.size(), 25u);
  EXPECT_EQ(run.closing.front(), run.shown);
  const WindowRect mid = gx651::CollapsedRect(1, run.shown, 0, 0);
  EXPECT_EQ(run.closing.back(), gx651::ZoomFrame(run.shown, mid, 24, 25));
}

// No frames, or no pause between them, or animation off: the dialog stays
// where it was put and is not moved to its parent's centre.
TEST(ZoomDialog, WithoutFramesOrDelayNothingZoomsAndNothingIsCentred) {
  struct Case {
    int steps, delay, animate;
  };
  for (const Case c : {Case{0, 10, 1}, Case{25, 0, 1}, Case{25, 10, 0}}) {
    ParentWindow parent;
    Zoomed dlg(40, 70, 100, &parent.p);
    dlg.SetFrameCount(c.steps);
    dlg.SetFrameDelay(c.delay);
    dlg.SetAnimate(c.animate);
    const ZoomRun run = OpenAndClose(dlg);
    EXPECT_TRUE(run.opening.empty()) << c.steps << " " << c.delay << " " << c.animate;
    EXPECT_TRUE(run.closing.empty());
    EXPECT_EQ(run.shown.x, 10) << "left where it was put";
    EXPECT_EQ(run.shown.y, 10);
  }
}

// The system animation draws none of the frames; the dialog still ends centred.
TEST(ZoomDialog, SystemAnimationDrawsNoFrames) {
  ParentWindow parent;
  Zoomed dlg(40, 70, 100, &parent.p);
  dlg.SetSystemAnimation(1);
  const ZoomRun run = OpenAndClose(dlg);
  ASSERT_EQ(run.opening.size(), 1u) << "straight to its place";
  EXPECT_EQ(run.opening.front(), run.shown);
  const QPoint centre(run.shown.x + run.shown.w / 2, run.shown.y + run.shown.h / 2);
  EXPECT_LE((centre - parent.Centre()).manhattanLength(), 2);
}

SUITE_GUI_TEST_MAIN_PRIVATE("gx651_zoom")
