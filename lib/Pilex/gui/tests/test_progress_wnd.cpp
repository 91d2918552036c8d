// The progress window, headless.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <string>

#include "mfc/gui/wnd.h"
#include "pilex/gui/progress_wnd.h"
#include "pilex/progress.h"

namespace {

class ProgressWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // QApplication keeps references to argc and argv, so both must live as long as it does; hence
    // the statics. The instance is shared by the tests and made only if none exists.
    static int argc = 1;
    static char name[] = "pilexgui";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
  }
  void SetUp() override { ASSERT_TRUE(m_parent.Create(nullptr, "host", WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 1)); }
  // An installed maker holds a pointer to m_parent, which dies with the fixture, so it is removed
  // after each test.
  void TearDown() override { pilex::SetProgressMaker({}); }
  CWnd m_parent;
};

TEST_F(ProgressWindow, BeginShowsTheBarAndTheTextAndEndFillsTheBar) {
  auto* w = new CVrProgressWnd;
  EXPECT_EQ(w->GetRange(), 100);
  w->Begin(20, &m_parent);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  auto* bar = m_parent.m_hWnd->findChild<QProgressBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->maximum(), 20);
  int last = -1;
  // End deletes the bar together with the window, so its final value has to be caught by the
  // signal while the bar still lives.
  QObject::connect(bar, &QProgressBar::valueChanged, [&](int v) { last = v; });
  w->StepIt();
  w->SetPos(7);
  EXPECT_EQ(w->GetPos(), 7);
  w->SetText("第%d步", 3);
  auto* label = m_parent.m_hWnd->findChild<QLabel*>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text().toStdString(), "第3步");
  // The 256-byte buffer keeps 255 of the 400 characters plus the terminator.
  w->SetText("%s", std::string(400, 'x').c_str());
  EXPECT_EQ(w->GetText().GetLength(), 255);
  // A null format returns early, so the earlier text and its length of 255 stay.
  w->SetText(nullptr);
  EXPECT_EQ(w->GetText().GetLength(), 255);
  w->End();
  // The position was 7; End moved it to the range's end, 20, before deleting.
  EXPECT_EQ(last, 20);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// What the engineer sees: the bar's ground dark grey before anything is done,
// the text area pale yellow inside a dark frame.
TEST_F(ProgressWindow, TheBarIsDarkAndTheTextAreaPaleYellowInItsFrame) {
  auto* w = new CVrProgressWnd;
  w->Begin(20, &m_parent);
  w->SetText("单元刚度");
  auto* bar = m_parent.m_hWnd->findChild<QProgressBar*>();
  auto* label = m_parent.m_hWnd->findChild<QLabel*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(label, nullptr);
  const QImage b = bar->grab().toImage(), t = label->grab().toImage();
  struct Row {
    const QImage* image;
    int x, y;
    QColor colour;
  };
  // At position 0 both ends of the bar show its ground. In the label, (0, 0) lies on the one-pixel
  // border and (490, 18) on the ground, clear of the short text at the upper left.
  for (const Row& r : {Row{&b, 20, 12, QColor(102, 102, 102)}, Row{&b, 480, 12, QColor(102, 102, 102)},
                       Row{&t, 0, 0, QColor(0, 0, 0)}, Row{&t, 490, 18, QColor(255, 255, 230)}}) {
    const QColor c = r.image->pixelColor(r.x, r.y);
    EXPECT_EQ(c.rgb(), r.colour.rgb()) << r.x << "," << r.y << " " << c.name().toStdString();
  }
  w->End();
}

TEST_F(ProgressWindow, TheCalculationsReachTheWindowThroughTheirInterface) {
  { auto silent = pilex::BeginProgress(10); silent->SetText("nothing shows"); silent->End(); }
  // With no maker installed, BeginProgress still gives a usable object, but no bar appears under
  // the parent.
  EXPECT_EQ(m_parent.m_hWnd->findChild<QProgressBar*>(), nullptr);

  CVrProgressWnd::InstallFor(&m_parent);
  auto p = pilex::BeginProgress(10);
  auto* bar = m_parent.m_hWnd->findChild<QProgressBar*>();
  ASSERT_NE(bar, nullptr);
  p->SetPos(4);
  EXPECT_EQ(bar->value(), 4);
  p->SetText("单元刚度");
  p->End();
  p->StepIt();  // after End: nothing
  // Destroying the adapter calls End a second time, which must neither delete the window again nor
  // disturb the cursor.
  p.reset();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
