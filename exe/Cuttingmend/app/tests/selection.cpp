#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>
#include <algorithm>

#include "editor_fixture.h"
#include "section_fixture.h"

namespace {

// The editor as the program starts it, with the view's pointer in world metres.
struct Editor : EditorWindow {
  Editor() : EditorWindow("cuttingmend selection") {}
  CPoint At(float x, float y) const { return view->m_Coor.FPtoDP(x * 1000, y * 1000); }
  void Click(float x, float y) {
    view->OnLButtonDown(MK_LBUTTON, At(x, y));
    view->OnLButtonUp(0, At(x, y));
  }
  void Drag(float x0, float y0, float x1, float y1) {
    view->OnLButtonDown(MK_LBUTTON, At(x0, y0));
    view->OnLButtonUp(0, At(x1, y1));
  }
  std::vector<uint32_t> Selected() const {
    std::vector<uint32_t> ids;
    for (CGouJian* g : view->Selection()) ids.push_back(g->GetID());
    std::sort(ids.begin(), ids.end());
    return ids;
  }
};

}  // namespace

// A click takes what lies under it; a rectangle drawn to the right takes what
// it holds whole, one drawn to the left what it touches.
TEST(Selection, ClickWindowAndCrossing) {
  Editor e;
  CJMEdit edit(e.model);
  ASSERT_TRUE(DrawBlock(e.model));
  edit.AddAnchor({{2000, 2000}, {6000, 2000}});
  const uint32_t near = LastAnchor(e.model)->GetID();
  edit.AddAnchor({{12000, 2000}, {16000, 2000}});
  const uint32_t far = LastAnchor(e.model)->GetID();
  e.view->OnShowAll();
  e.view->OnEditorCommand(ID_JM_DELETE_ANCHOR);
  ASSERT_EQ(e.view->m_nTool, CJMView::kDeleteAnchorTool);

  using Ids = std::vector<uint32_t>;
  const struct Step {
    const char* what;
    float x0, y0, x1, y1;
    Ids selected;
  } steps[] = {
      {"a click beside both", 4, 5, 4, 5, {}},
      {"a click on the first", 4, 2, 4, 2, {near}},
      {"a second click gives it up", 4, 2, 4, 2, {}},
      {"a window over half the second", 10, 1, 14, 3, {}},
      {"a window over the first", 1, 1, 10, 3, {near}},
      {"a crossing over half the second", 14, 3, 10, 1, {near, far}},
      {"a window started on a picked one keeps it", 4, 2, 17, 3, {near, far}},
  };
  for (const Step& s : steps) {
    if (s.x0 == s.x1 && s.y0 == s.y1) e.Click(s.x0, s.y0);
    else e.Drag(s.x0, s.y0, s.x1, s.y1);
    EXPECT_EQ(e.Selected(), s.selected) << s.what;
  }
  e.view->OnRButtonDown(MK_RBUTTON, CPoint(5, 5));
  EXPECT_EQ(Count(e.model, kJMAnchor), 0u);

  // Soil regions are taken anywhere inside; the outline's edges do not stand for them.
  e.view->StartSetMaterial(1);
  e.Click(10, 5);
  ASSERT_EQ(e.Selected().size(), 1u);
  EXPECT_EQ(e.view->Selection()[0]->get_Gjlx(), kJMSoil);
}

// A window drawn with the pointer and let go beyond the view's edge still
// selects what it crosses: the view holds the mouse from the press to the
// release, as its other drags do.
TEST(Selection, AWindowLetGoBeyondTheViewStillSelects) {
  Editor e;
  CJMEdit edit(e.model);
  ASSERT_TRUE(DrawBlock(e.model));
  edit.AddAnchor({{2000, 2000}, {6000, 2000}});
  const uint32_t near = LastAnchor(e.model)->GetID();
  e.view->OnShowAll();
  e.view->OnEditorCommand(ID_JM_DELETE_ANCHOR);
  Pump();
  QWidget* view = e.view->m_hWnd;
  QWidget* top = view->window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
  QWindow* win = top->windowHandle();
  ASSERT_NE(win, nullptr);
  auto inTop = [&](CPoint p) { return view->mapTo(top, QPoint(p.x, p.y)); };
  const QPoint from = inTop(e.At(10, 3));
  const QPoint beyond = view->mapTo(top, QPoint(-6, e.At(0, 1).y));  // left of the view
  ASSERT_FALSE(view->rect().contains(view->mapFrom(top, beyond)));
  QTest::mouseMove(win, from);
  QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseMove(win, (from + beyond) / 2);
  QTest::mouseMove(win, beyond);
  QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, beyond);
  Pump();
  EXPECT_EQ(e.Selected(), std::vector<uint32_t>{near}) << "a crossing to the left touches the anchor";
  CWnd::ReleaseCapture();
}

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
