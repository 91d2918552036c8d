// The drawing view, the drawing window of dialogs, the message window and
// the show-a-drawing dialog, driven as the user and the calculations drive them.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <memory>
#include <vector>

#include "drawkit3d/drawkit3d.h"
#include "drawkit3d/gui/dtview.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "drawkit3d/gui/msgwnd.h"
#include "drawkit3d/gui/showdxf.h"
#include "drawkit3d/gui/text_progress.h"
#include "gui_test_env.h"

using dkgui_test::Fixture;
using dkgui_test::HasColourNear;

namespace {

// The fixture: a red frame (ACI 1) 100..500 x 200..400 and a text on layer
// "XS" at (300, 300) carrying 150 as its z value.
std::unique_ptr<DXF> LoadFrame() {
  auto dxf = std::make_unique<DXF>();
  // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void. If
  // the read fails, the test is marked as failed but still goes on with the drawing it gets.
  EXPECT_EQ(dxf->Read_FileDxf_To_Mem(Fixture("views_frame.dxf").c_str()), 1);
  return dxf;
}

// A view in a plain parent window of the given client size. The view deletes
// itself when its window goes with the parent.
struct ViewHost {
  CWnd parent;
  // Not owned here, and the host has no destructor that deletes it, so callers pass a view made
  // with new. The tests declare their drawing before the host, so the view goes first and its
  // m_pShowDxf does not dangle while a window is still up.
  CDtView* view;
  ViewHost(int w, int h, CDtView* v) : view(v) {
    parent.Create(nullptr, "", 0, CRect(0, 0, w, h), nullptr, 0);
    view->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, w, h), &parent, AFX_IDW_PANE_FIRST);
  }
};

// Checks that a world point lands inside a device rectangle, at least margin pixels from its
// edges. One pixel of slack covers rounding to whole device points: a 400 wide client with margin
// 10 accepts x from 9 to 391.
void ExpectInside(const CDtCoor& c, float x, float y, const CRect& r, int margin) {
  CPoint p = c.FPtoDP(x, y);
  EXPECT_GE(p.x, r.left + margin - 1) << x << "," << y;
  EXPECT_LE(p.x, r.right - margin + 1) << x << "," << y;
  EXPECT_GE(p.y, r.top + margin - 1) << x << "," << y;
  EXPECT_LE(p.y, r.bottom - margin + 1) << x << "," << y;
}

TEST(DtCoor, DeviceAndWorldAgreeAndCopyToAnotherMappingType) {
  // The origin is the world point shown at device (0, 0), here its top left corner. World (300,
  // 200) gives x = (300 - 100) * 0.5 = 100 and y = (400 - 200) * 0.5 = 100; DPtoFP has to undo
  // exactly that.
  CDtCoor c(100.0f, 400.0f, 0.5f);
  EXPECT_EQ(c.FPtoDP(100.0f, 400.0f), CPoint(0, 0));
  EXPECT_EQ(c.FPtoDP(300.0f, 200.0f), CPoint(100, 100)) << "y grows downwards on the device";
  float x = 0, y = 0;
  c.DPtoFP(CPoint(100, 100), x, y);
  EXPECT_FLOAT_EQ(x, 300.0f);
  EXPECT_FLOAT_EQ(y, 200.0f);
  QPointF d = c.ToMapping().ToDevice(300.0, 200.0);
  EXPECT_DOUBLE_EQ(d.x(), 100.0);
  EXPECT_DOUBLE_EQ(d.y(), 100.0);

  // These types are local to the test, so the two conversions must be templates that go by the
  // member names m_Origin and m_fScale. Renaming a member here stops the test from compiling.
  struct Point { float x = 0, y = 0, z = 0; };
  struct OtherCoor { Point m_Origin; float m_fScale = 1; unsigned char m_bReverseY = 1; } other;
  DtCoorToFCoor(c, other);
  EXPECT_EQ(other.m_Origin.x, 100.0f);
  EXPECT_EQ(other.m_fScale, 0.5f);
  // Starts from the default mapping, so equality with c shows that the way back really carried the
  // values over.
  CDtCoor back;
  EXPECT_EQ(DtCoorFromFCoor(other, back), c);
}

TEST(DtView, ShowAllFitsTheExtentsWithTheMarginAndPaintsOnBlack) {
  auto dxf = LoadFrame();
  ViewHost h(400, 300, new CDtView);
  CDtView& v = *h.view;
  v.m_pShowDxf = dxf.get();
  v.OnShowAll();
  CRect client;
  v.GetClientRect(&client);
  // Fatal, since the pixel numbers below hold only for a client 400 wide.
  ASSERT_EQ(client.Width(), 400);
  // 400 x 200 world into 380 x 280: the width decides, scale 0.95, centred.
  EXPECT_NEAR(v.m_Coor.m_fScale, 0.95f, 1e-5);
  for (float x : {100.0f, 500.0f})
    for (float y : {200.0f, 400.0f}) ExpectInside(v.m_Coor, x, y, client, 10);
  // At scale 0.95 the 400 units of width take 380 pixels, which leaves 10 on either side: x runs
  // from 10 to 390. The middle of the frame, y = 300, falls on the client's middle row, 150.
  EXPECT_EQ(v.m_Coor.FPtoDP(100.0f, 300.0f).x, 10);
  EXPECT_EQ(v.m_Coor.FPtoDP(500.0f, 300.0f).x, 390);
  EXPECT_EQ(v.m_Coor.FPtoDP(300.0f, 300.0f).y, 150);

  // grab() renders the widget through its paint code without needing it on the screen. The frame's
  // top edge, y = 400, lies 100 * 0.95 = 95 pixels above row 150, hence the sample at row 55.
  QImage img = v.m_hWnd->grab().toImage();
  EXPECT_TRUE(HasColourNear(img, QPointF(200, 55), QColor(255, 0, 0))) << "top edge of the red frame";
  EXPECT_TRUE(HasColourNear(img, QPointF(5, 5), QColor(0, 0, 0), 0, 0)) << "black background";
}

// Two ways of having nothing to show: no drawing at all, and a drawing without entities. Neither
// has extents to divide by, so the mapping must stay, and the refused command must not leave a
// step for the previous view.
TEST(DtView, ShowAllWithNothingToShowKeepsTheMapping) {
  ViewHost h(200, 200, new CDtView);
  CDtCoor before = h.view->m_Coor;
  h.view->OnShowAll();
  EXPECT_EQ(h.view->m_Coor, before);
  EXPECT_EQ(h.view->GetPreviousCount(), 0);
  DXF empty;
  empty.New_MemDxf();
  h.view->m_pShowDxf = &empty;
  h.view->OnShowAll();
  EXPECT_EQ(h.view->m_Coor, before);
}

// Each of the four commands stores the mapping it replaces. The scales run 1, 0.95, 1.9, 0.95,
// 0.475, and the previous view then walks them back in reverse order.
TEST(DtView, ZoomInOutAndPreviousViewRestoreMappings) {
  auto dxf = LoadFrame();
  ViewHost h(400, 300, new CDtView);
  CDtView& v = *h.view;
  v.m_pShowDxf = dxf.get();
  v.OnShowAll();
  const CDtCoor all = v.m_Coor;
  float cx0 = 0, cy0 = 0;
  // The world point under the middle of the 400 x 300 client, kept to check that zooming leaves it
  // there.
  all.DPtoFP(CPoint(200, 150), cx0, cy0);

  v.OnShowZoomIn();
  const CDtCoor in = v.m_Coor;
  EXPECT_FLOAT_EQ(in.m_fScale, all.m_fScale * 2);
  float cx = 0, cy = 0;
  in.DPtoFP(CPoint(200, 150), cx, cy);
  EXPECT_NEAR(cx, cx0, 1e-3) << "the client centre stays on the same world point";
  EXPECT_NEAR(cy, cy0, 1e-3);

  v.OnShowZoomOut();
  v.OnShowZoomOut();
  EXPECT_FLOAT_EQ(v.m_Coor.m_fScale, all.m_fScale / 2);

  v.OnShowPre();
  // Only the scale is compared here, as this mapping was computed by zooming in and out again and
  // its origin may differ in the last digits. The next two steps restore stored copies, so they
  // must match in full.
  EXPECT_FLOAT_EQ(v.m_Coor.m_fScale, all.m_fScale);
  v.OnShowPre();
  EXPECT_EQ(v.m_Coor, in);
  v.OnShowPre();
  EXPECT_EQ(v.m_Coor, all);
  v.OnShowPre();
  EXPECT_EQ(v.m_Coor.m_fScale, 1.0f) << "back to the mapping before show all";
  v.OnShowPre();  // nothing left: stays
  EXPECT_EQ(v.m_Coor.m_fScale, 1.0f);
  EXPECT_EQ(v.GetPreviousCount(), 0);
}

TEST(DtView, CommandsArriveByTheirNumbers) {
  auto dxf = LoadFrame();
  ViewHost h(400, 300, new CDtView);
  CDtView& v = *h.view;
  v.m_pShowDxf = dxf.get();
  // Sent as messages, so the view's message map is tested along with the handlers. 57015 fits the
  // drawing (0.95), 57014 doubles that (1.9), 57019 brings it back to 0.95, and 57016 and 57017
  // switch the mouse mode.
  v.SendMessage(WM_COMMAND, 57015);
  EXPECT_NEAR(v.m_Coor.m_fScale, 0.95f, 1e-5);
  v.SendMessage(WM_COMMAND, 57014);
  EXPECT_NEAR(v.m_Coor.m_fScale, 1.9f, 1e-5);
  v.SendMessage(WM_COMMAND, 57019);
  EXPECT_NEAR(v.m_Coor.m_fScale, 0.95f, 1e-5);
  v.SendMessage(WM_COMMAND, 57016);
  EXPECT_EQ(v.GetShowState(), CDtView::ShowMove);
  v.SendMessage(WM_COMMAND, 57017);
  EXPECT_EQ(v.GetShowState(), CDtView::ShowRect);
}

TEST(DtView, WindowZoomShowsTheDraggedRectangleAndTheRightButtonEndsIt) {
  auto dxf = LoadFrame();
  ViewHost h(400, 300, new CDtView);
  CDtView& v = *h.view;
  v.m_pShowDxf = dxf.get();
  v.OnShowAll();
  v.OnShowRect();
  // The drag is given in device points but chosen in world units: from the frame's top left corner
  // to its centre, 200 x 100 units. Of the ratios 400 / 200 = 2 and 300 / 100 = 3 the smaller one
  // wins, so the whole rectangle stays visible.
  const CPoint a = v.m_Coor.FPtoDP(100.0f, 400.0f), b = v.m_Coor.FPtoDP(300.0f, 300.0f);
  v.OnLButtonDown(MK_LBUTTON, a);
  v.OnMouseMove(MK_LBUTTON, b);
  v.OnLButtonUp(0, b);
  // 200 x 100 into 400 x 300: scale 2, the rectangle spans the width.
  EXPECT_NEAR(v.m_Coor.m_fScale, 2.0f, 0.03f);
  CRect client(0, 0, 400, 300);
  // The points lie one unit inside the rectangle, which at scale 2 leaves two pixels for the
  // rounding of the dragged corners.
  ExpectInside(v.m_Coor, 101.0f, 399.0f, client, 0);
  ExpectInside(v.m_Coor, 299.0f, 301.0f, client, 0);
  EXPECT_EQ(v.GetShowState(), CDtView::ShowRect) << "the mode lasts until the right button";
  // The return value tells whether the click was used up: 1 when it ended a mouse mode, 0 when the
  // view was already idle.
  EXPECT_EQ(v.RButtonDown(0, CPoint(5, 5)), 1);
  EXPECT_EQ(v.GetShowState(), CDtView::ShowIdle);
  EXPECT_EQ(v.RButtonDown(0, CPoint(5, 5)), 0) << "nothing to end";
}

TEST(DtView, PanMovesTheDrawingWithThePointerAndIsOneStepBack) {
  auto dxf = LoadFrame();
  ViewHost h(400, 300, new CDtView);
  CDtView& v = *h.view;
  v.m_pShowDxf = dxf.get();
  v.OnShowAll();
  const CDtCoor before = v.m_Coor;
  float wx = 0, wy = 0;
  // The world point grabbed by the button press; after the drag it must lie under the place where
  // the button was released.
  before.DPtoFP(CPoint(100, 100), wx, wy);
  v.OnShowMove();
  v.OnLButtonDown(MK_LBUTTON, CPoint(100, 100));
  // Two moves in one drag, so that a step stored per move would show: the single OnShowPre below
  // would then stop halfway instead of reaching the mapping before the drag.
  v.OnMouseMove(MK_LBUTTON, CPoint(120, 95));
  v.OnMouseMove(MK_LBUTTON, CPoint(130, 90));
  v.OnLButtonUp(0, CPoint(130, 90));
  EXPECT_EQ(v.m_Coor.FPtoDP(wx, wy), CPoint(130, 90));
  EXPECT_EQ(v.m_Coor.m_fScale, before.m_fScale);
  v.OnShowPre();
  EXPECT_EQ(v.m_Coor, before) << "a whole drag is one step";
}

TEST(DtView, WheelZoomsAboutThePointer) {
  auto dxf = LoadFrame();
  ViewHost h(400, 300, new CDtView);
  CDtView& v = *h.view;
  v.m_pShowDxf = dxf.get();
  v.OnShowAll();
  CPoint at(80, 60);
  float wx = 0, wy = 0;
  v.m_Coor.DPtoFP(at, wx, wy);
  CPoint screen = at;
  // The wheel handler takes its point in screen coordinates, unlike the button handlers, which
  // take client ones. Without the conversion the zoom would be about some other point.
  v.ClientToScreen(&screen);
  const float s0 = v.m_Coor.m_fScale;
  // One wheel notch is 120 and multiplies the scale by 1.25. The world point under the pointer has
  // to come out at the same pixel afterwards.
  EXPECT_TRUE(v.OnMouseWheel(0, 120, screen));
  EXPECT_NEAR(v.m_Coor.m_fScale, s0 * 1.25f, 1e-4);
  EXPECT_EQ(v.m_Coor.FPtoDP(wx, wy), at);
}

TEST(DtView, MouseMoveReportsWorldCoordinatesToTheFrame) {
  auto dxf = LoadFrame();
  ViewHost h(400, 300, new CDtView);
  CDtView& v = *h.view;
  v.m_pShowDxf = dxf.get();
  v.OnShowAll();
  // Through the real widget event path.
  const CPoint p = v.m_Coor.FPtoDP(300.0f, 250.0f);
  QMouseEvent move(QEvent::MouseMove, QPointF(p.x, p.y), v.m_hWnd->mapToGlobal(QPointF(p.x, p.y)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(v.m_hWnd, &move);
  // One pixel is 1 / 0.95, about 1.05 world units, so a pointer on whole pixels can miss the
  // wanted point by that much; 1.1 allows for it.
  EXPECT_NEAR(v.m_fCurX, 300.0f, 1.1f);
  EXPECT_NEAR(v.m_fCurY, 250.0f, 1.1f);
  CString want;
  want.Format("X=%.3f  Y=%.3f", v.m_fCurX, v.m_fCurY);
  EXPECT_EQ(v.GetCoordinateText(), want);
}

// A view that offers a few points to catching: the nearest of them, however far.
class CCatchingView : public CDtView {
 public:
  std::vector<CatchPoint> offered;
  int answer = 1;  // what the view's own catch says after moving the point
  // Moves the point to the nearest offered one without any limit on the distance, and then returns
  // the answer set by the test. The two are independent, so a case can move the point and still
  // report 0. With nothing offered the point is left alone.
  int GetCatchPointAll(unsigned, CatchPoint& point) const override {
    if (offered.empty()) return 0;
    const CatchPoint* best = &offered[0];
    for (const CatchPoint& p : offered)
      if (std::hypot(p[0] - point[0], p[1] - point[1]) < std::hypot((*best)[0] - point[0], (*best)[1] - point[1])) best = &p;
    point = *best;
    return answer;
  }
};

// The one-rectangle catch takes what the view's catch gives only inside the
// box; elsewhere, or with nothing offered, the point stays as it was given.
TEST(DtView, OneRectangleCatchTakesOnlyWhatLiesInsideTheBox) {
  const CFRect box(90, 190, 110, 210);  // about (100, 200)
  // The point starts at (100, 200) in each case. In the corner case (108, 208) is about 11.3 away
  // and (100, 212) is 12, so the corner is picked and lies in the box. (115, 200) is picked over
  // (300, 300) but lies outside, so the start point must be put back. Points on the edge count as
  // inside, and the result follows from where the point ends up, not from the view's own answer.
  const struct Case {
    const char* what;
    std::vector<CDtView::CatchPoint> offered;
    int answer;
    int result;
    float x, y;  // where the point is afterwards
  } cases[] = {
      {"nothing offered", {}, 1, 0, 100, 200},
      {"inside", {{104, 197}}, 1, 1, 104, 197},
      {"on the box's edge", {{110, 190}}, 1, 1, 110, 190},
      {"the nearest lies outside", {{115, 200}, {300, 300}}, 1, 0, 100, 200},
      {"a corner inside, nearer than a side outside", {{108, 208}, {100, 212}}, 1, 1, 108, 208},
      {"moved inside though the view's answer is 0", {{95, 205}}, 0, 1, 95, 205},
  };
  for (const Case& k : cases) {
    // A fresh view per case, without a window: catching works on the points alone.
    CCatchingView v;
    v.offered = k.offered;
    v.answer = k.answer;
    CDtView::CatchPoint p = {100, 200};
    EXPECT_EQ(v.GetCatchPointOne(box, 0, p), k.result) << k.what;
    EXPECT_EQ(p, (CDtView::CatchPoint{k.x, k.y})) << k.what;
  }
  CDtView plain;
  CDtView::CatchPoint p = {1, 2};
  EXPECT_EQ(plain.GetCatchPointOne(box, 0xFFFF, p), 0) << "the base view offers nothing";
  EXPECT_EQ(p, (CDtView::CatchPoint{1, 2}));
}

// The offset: arrow keys through the window step it by a pixel only while the
// switch is on; the tool stands at the located point plus the offset, the
// read-out shows that point, and folding it in keeps the point and clears the offset.
TEST(DtView, OffsetIsSteppedByTheArrowKeysWhileTheSwitchIsOn) {
  auto dxf = LoadFrame();
  ViewHost h(400, 300, new CDtView);
  CDtView& v = *h.view;
  v.m_pShowDxf = dxf.get();
  v.OnShowAll();
  const CPoint p = v.m_Coor.FPtoDP(300.0f, 250.0f);
  QMouseEvent move(QEvent::MouseMove, QPointF(p.x, p.y), v.m_hWnd->mapToGlobal(QPointF(p.x, p.y)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  // The move comes first because it sets the located point, from which the offset is then counted.
  QApplication::sendEvent(v.m_hWnd, &move);
  // DPtoFP(1) turns a length of one pixel into world units, about 1.05 here. The arrow keys step
  // by this amount, so a step is the same distance on the screen at any zoom.
  const float x0 = v.m_fCurX, y0 = v.m_fCurY, pixel = static_cast<float>(v.m_Coor.DPtoFP(1));
  auto press = [&](Qt::Key key) { QTest::keyClick(v.m_hWnd, key); };
  press(Qt::Key_Right);
  EXPECT_EQ(v.GetCurrentPoint(), (CDtView::CatchPoint{x0, y0})) << "switch off: the keys move nothing";
  v.m_bOffset = 1;
  // Three steps right and one left leave 2 pixels in x; two up and one down leave 1 in y. Up adds
  // to y, since world y grows upwards.
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down})
    press(key);
  EXPECT_FLOAT_EQ(v.m_fOffset[0], 2 * pixel);
  EXPECT_FLOAT_EQ(v.m_fOffset[1], pixel);
  EXPECT_EQ(v.m_fCurX, x0) << "the located point stays the pointer's";
  const CDtView::CatchPoint at = v.GetCurrentPoint();
  EXPECT_FLOAT_EQ(at[0], x0 + 2 * pixel);
  EXPECT_FLOAT_EQ(at[1], y0 + pixel);
  CString want;
  want.Format("X=%.3f  Y=%.3f", at[0], at[1]);
  EXPECT_EQ(v.GetCoordinateText(), want) << "the read-out shows where the tool stands";
  // The offset moves into the located point: their sum, which GetCurrentPoint gives, stays the
  // same, and all three parts of the offset go to zero so that it is not counted twice.
  v.AddOffsetToLocate();
  EXPECT_EQ(v.GetCurrentPoint(), at);
  EXPECT_EQ(v.m_fOffset[0], 0.0f);
  EXPECT_EQ(v.m_fOffset[1], 0.0f);
  EXPECT_EQ(v.m_fOffset[2], 0.0f);
}

// A view that prints what it shows scaled to the page.
class CPagedView : public CDtView {
 public:
  float printedScale = 0;
  // BeginPrintScale and EndPrintScale belong together: the first replaces the view's mapping by
  // the page's, the second restores it. Overriding one without the other would leave the screen
  // view at the page's scale.
  void OnBeginPrinting(CDC* dc, CPrintInfo*) override { BeginPrintScale(dc); }
  void OnPrint(CDC* dc, CPrintInfo* info) override {
    // Read during the printing, as the page's mapping is gone again by the time PrintTo returns.
    printedScale = m_Coor.m_fScale;
    CDtView::OnPrint(dc, info);
  }
  void OnEndPrinting(CDC*, CPrintInfo*) override { EndPrintScale(); }
};

TEST(DtView, PrintingScalesTheMappingToThePageAndPutsItBack) {
  auto dxf = LoadFrame();
  // Kept under its own type, because the host holds it as a CDtView and printedScale is needed
  // below.
  auto* pv = new CPagedView;
  ViewHost h(400, 200, pv);
  pv->m_pShowDxf = dxf.get();
  pv->OnShowAll();
  const CDtCoor screen = pv->m_Coor;
  QImage page(800, 800, QImage::Format_ARGB32_Premultiplied);
  page.fill(Qt::white);
  ASSERT_EQ(pv->PrintTo(&page), 1);
  // Twice as wide as high on a square page: the width ratio 2 decides.
  EXPECT_FLOAT_EQ(pv->printedScale, screen.m_fScale * 2);
  EXPECT_EQ(pv->m_Coor, screen) << "the screen view is unchanged after printing";
  // The global backup mapping must hold the screen's mapping after a print as well.
  EXPECT_EQ(G_ConCoor_bak, screen);
  const CPoint corner = screen.FPtoDP(100.0f, 400.0f);
  // On the 400 x 200 client the fit is 180 / 200 = 0.9, which puts the frame's top left corner at
  // (20, 10). Doubled for the page that is (40, 20); going 100 pixels further right samples the
  // red top edge away from the corner.
  EXPECT_TRUE(HasColourNear(page, QPointF(corner.x * 2 + 100, corner.y * 2), QColor(255, 0, 0), 3));
}

// What the screen shows white on black (colour 7, or a layer of colour 7 as the
// calculations' label layer "XS") prints black: white on the white paper would
// leave it off the page.
TEST(DtView, TheScreensWhitePrintsBlackOnThePaper) {
  struct Case {
    const char* what;
    int colour;
    const char* layer;
  };
  // The two ways a line gets colour 7: set on the line itself while on layer "0", or taken from
  // layer "XS" through DXF_BYLAYER. The swap for paper has to catch both.
  for (const Case& c : {Case{"colour 7", 7, "0"}, Case{"by a layer of colour 7", DXF_BYLAYER, "XS"}}) {
    SCOPED_TRACE(c.what);
    DXF dxf;
    dxf.New_MemDxf();
    dxf.Add_Layer("XS", 7, "CONTINUOUS");
    // Handed over to the drawing by AppendEntity and not deleted by the test.
    auto* line = new DxfLine;
    line->m_fX2 = 400;
    line->m_fY2 = 200;
    line->m_nColor = c.colour;
    line->m_strLayer = c.layer;
    dxf.AppendEntity(line);
    auto* pv = new CPagedView;
    ViewHost h(400, 200, pv);
    pv->m_pShowDxf = &dxf;
    pv->OnShowAll();
    const CPoint mid = pv->m_Coor.FPtoDP(200.0f, 100.0f);
    EXPECT_TRUE(HasColourNear(pv->m_hWnd->grab().toImage(), QPointF(mid.x, mid.y), QColor(255, 255, 255)))
        << "white on the screen";
    QImage page(800, 800, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    ASSERT_EQ(pv->PrintTo(&page), 1);
    // The 400 x 200 client goes on the 800 x 800 page at factor 2, so the line's middle is found
    // at twice its screen position.
    EXPECT_TRUE(HasColourNear(page, QPointF(mid.x * 2, mid.y * 2), QColor(0, 0, 0))) << "black on the paper";
    // A second look at the screen, because the change to black must not outlast the print.
    EXPECT_TRUE(HasColourNear(pv->m_hWnd->grab().toImage(), QPointF(mid.x, mid.y), QColor(255, 255, 255)))
        << "still white on the screen after printing";
  }
}

TEST(DtView, ClipboardPictureKeepsTheProportionsAndSurvivesAFlatDrawing) {
  auto dxf = LoadFrame();
  ASSERT_EQ(CDtView::CopyDxfToClipboard(dxf.get(), 1000), 1);
  QImage img = QGuiApplication::clipboard()->image();
  // The height follows from the drawing's proportions: 1000 * 200 / 400 = 500.
  EXPECT_EQ(img.size(), QSize(1000, 500));

  DXF flat;  // one horizontal line: zero height
  flat.New_MemDxf();
  auto* line = new DxfLine;
  line->m_fX2 = 800;
  flat.AppendEntity(line);
  ASSERT_EQ(CDtView::CopyDxfToClipboard(&flat, 1000), 1);
  // A height of zero would make an image of no size, so at least one pixel row is kept.
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(1000, 1));

  DXF empty;
  empty.New_MemDxf();
  EXPECT_EQ(CDtView::CopyDxfToClipboard(&empty), 0);
  EXPECT_EQ(CDtView::CopyDxfToClipboard(nullptr), 0);
}

// ---- drawing window in a dialog ------------------------------------------------

class CSketchDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  // The two kinds of placeholder: m_wnd stands in for a button, m_frameWnd goes inside a frame.
  CDxfWnd m_wnd;
  CDxfWnd m_frameWnd;
  // The position is copied at the moment of the message, since the window's m_ptMouse is
  // overwritten by the next event.
  struct Event {
    WPARAM code;
    CPoint at;
  };
  std::vector<Event> events;
  // Absolute placement gives the controls exactly these pixel rectangles, on which the geometry
  // and scale checks of the tests rest: 310 - 10 = 300 wide and 191 - 20 = 171 high.
  void BuildLayout(CDialogLayout& l) override {
    l.absolute = true;
    l.size = CSize(500, 300);
    l.Place(CtlKind::Button, 1131, "", CRect(10, 20, 310, 191));
    l.Place(CtlKind::Frame, 1000, "", CRect(320, 20, 490, 191));
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // The placeholders are looked up by their numbers and have to exist by now, so the base class
    // has its turn first.
    CreateDxfWnd(this, &m_wnd, 1131, 5);
    CreateDxfWnd(this, &m_frameWnd, 1000, 5);
    return TRUE;
  }
  LRESULT OnSketchMouse(WPARAM w, LPARAM) {
    events.push_back({w, m_wnd.m_ptMouse});
    return 0;
  }
};

// The drawing window reports its mouse events to the dialog as message 0x1680, with the kind of
// event in the first parameter. Without this entry the events list would stay empty.
BEGIN_MESSAGE_MAP(CSketchDlg, CDialog)
  ON_MESSAGE(0x1680, OnSketchMouse)
END_MESSAGE_MAP()

TEST(DxfWnd, TakesThePlaceOfItsPlaceholder) {
  CSketchDlg dlg;
  ASSERT_TRUE(dlg.Create(0u, nullptr));
  ASSERT_NE(dlg.m_wnd.m_hWnd, nullptr);
  EXPECT_EQ(dlg.m_wnd.GetDlgCtrlID(), 1131u);
  EXPECT_EQ(dlg.m_wnd.m_hWnd->geometry(), QRect(10, 20, 300, 171));
  // The drawing window and the button now share the number 1131; GetDlgItem still finds the
  // button.
  EXPECT_TRUE(dlg.GetDlgItem(1131)->m_hWnd->isHidden()) << "the placeholder button is hidden";
  EXPECT_FALSE(dlg.m_wnd.m_hWnd->isHidden());
  // A frame placeholder holds the window in its layout.
  ASSERT_NE(dlg.m_frameWnd.m_hWnd, nullptr);
  // The Qt parent and the message parent differ here: the widget sits in the frame so that the
  // layout sizes it, while GetParent answers with the dialog.
  EXPECT_EQ(dlg.m_frameWnd.m_hWnd->parentWidget(), dlg.GetDlgItem(1000)->m_hWnd);
  EXPECT_EQ(dlg.m_frameWnd.GetParent(), &dlg) << "messages still go to the dialog";
  CDxfWnd stray;
  EXPECT_FALSE(CreateDxfWnd(&dlg, &stray, 4242, 5)) << "no such placeholder";
}

TEST(DxfWnd, ForwardsMouseEventsToTheDialogOnlyWhenAsked) {
  CSketchDlg dlg;
  ASSERT_TRUE(dlg.Create(0u, nullptr));
  dlg.ShowWindow(SW_SHOW);
  auto dxf = LoadFrame();
  dlg.m_wnd.m_pDxf = dxf.get();
  dlg.m_wnd.m_nMode = 1;
  dlg.m_wnd.All();
  // Kept to show later that forwarding hands the mouse to the dialog and takes it from the
  // window's own zoom and pan.
  const CDtCoor fitted = dlg.m_wnd.m_Coor;

  QTest::mouseClick(dlg.m_wnd.m_hWnd, Qt::LeftButton, Qt::NoModifier, QPoint(40, 50));
  EXPECT_TRUE(dlg.events.empty()) << "forwarding is off";

  dlg.m_wnd.m_bMouseMsg = 1;
  QTest::mouseClick(dlg.m_wnd.m_hWnd, Qt::LeftButton, Qt::NoModifier, QPoint(40, 50));
  QTest::mouseMove(dlg.m_wnd.m_hWnd, QPoint(60, 70));
  QTest::mouseClick(dlg.m_wnd.m_hWnd, Qt::RightButton, Qt::NoModifier, QPoint(61, 71));
  // A lower bound, because the number of move events can vary. The first two are fixed, press (1)
  // and release (4) of the left click; the move (3) and the right button (2) are searched for in
  // the whole list.
  ASSERT_GE(dlg.events.size(), 3u);
  EXPECT_EQ(dlg.events[0].code, WPARAM(1));
  EXPECT_EQ(dlg.events[0].at, CPoint(40, 50));
  EXPECT_EQ(dlg.events[1].code, WPARAM(4));
  bool moved = false, ended = false;
  for (const auto& e : dlg.events) {
    moved = moved || (e.code == 3 && e.at == CPoint(60, 70));
    ended = ended || (e.code == 2 && e.at == CPoint(61, 71));
  }
  EXPECT_TRUE(moved);
  EXPECT_TRUE(ended);
  EXPECT_EQ(dlg.m_wnd.m_Coor, fitted) << "forwarded clicks do not zoom or pan";

  // The dialog maps the pointer with the window's mapping.
  float x = 0, y = 0;
  dlg.m_wnd.m_Coor.DPtoFP(dlg.m_wnd.m_ptMouse, x, y);
  EXPECT_EQ(dlg.m_wnd.m_Coor.FPtoDP(x, y), dlg.m_wnd.m_ptMouse);
}

TEST(DxfWnd, AllFitsTheDrawingAndALeftDragPans) {
  CSketchDlg dlg;
  ASSERT_TRUE(dlg.Create(0u, nullptr));
  dlg.ShowWindow(SW_SHOW);
  auto dxf = LoadFrame();
  dlg.m_wnd.m_pDxf = dxf.get();
  dlg.m_wnd.All();
  CRect r(0, 0, 300, 171);
  for (float x : {100.0f, 500.0f})
    for (float y : {200.0f, 400.0f}) ExpectInside(dlg.m_wnd.m_Coor, x, y, r, 10);
  const CPoint c = dlg.m_wnd.m_Coor.FPtoDP(300.0f, 300.0f);
  // The drag goes 20 pixels right and 10 up, and the drawing's centre must follow by the same
  // amount, give or take a pixel of rounding.
  dlg.m_wnd.OnLButtonDown(MK_LBUTTON, CPoint(50, 50));
  dlg.m_wnd.OnMouseMove(MK_LBUTTON, CPoint(70, 40));
  dlg.m_wnd.OnLButtonUp(0, CPoint(70, 40));
  const CPoint moved = dlg.m_wnd.m_Coor.FPtoDP(300.0f, 300.0f);
  EXPECT_NEAR(moved.x, c.x + 20, 1);
  EXPECT_NEAR(moved.y, c.y - 10, 1);
  const CDtCoor panned = dlg.m_wnd.m_Coor;
  (void)dlg.m_wnd.m_hWnd->grab();
  EXPECT_EQ(dlg.m_wnd.m_Coor, panned) << "mode 0 keeps the user's view at the next paint";
  dlg.m_wnd.All();
  EXPECT_NE(dlg.m_wnd.m_Coor, panned);
  const float s = dlg.m_wnd.m_Coor.m_fScale;
  dlg.m_wnd.ZoomIn();
  // ZoomIn divides the scale by 0.8, a factor of 1.25, and ZoomOut takes it back, so one of each
  // ends at the fitted scale.
  EXPECT_NEAR(dlg.m_wnd.m_Coor.m_fScale, s / 0.8f, 1e-4);
  dlg.m_wnd.ZoomOut();
  EXPECT_NEAR(dlg.m_wnd.m_Coor.m_fScale, s, 1e-4);
}

TEST(DxfWnd, RightButtonZoomsToTheDraggedRectangleOrShowsAll) {
  CSketchDlg dlg;
  ASSERT_TRUE(dlg.Create(0u, nullptr));
  auto dxf = LoadFrame();
  dlg.m_wnd.m_pDxf = dxf.get();
  dlg.m_wnd.All();
  const CDtCoor all = dlg.m_wnd.m_Coor;
  const CPoint a = all.FPtoDP(100.0f, 400.0f), b = all.FPtoDP(200.0f, 300.0f);
  dlg.m_wnd.OnRButtonDown(MK_RBUTTON, a);
  dlg.m_wnd.OnRButtonUp(0, b);
  // 100 x 100 into 300 x 171: the height decides.
  EXPECT_NEAR(dlg.m_wnd.m_Coor.m_fScale, 1.71f, 0.03f);
  const CPoint mid = dlg.m_wnd.m_Coor.FPtoDP(150.0f, 350.0f);
  EXPECT_NEAR(mid.x, 150, 2);
  EXPECT_NEAR(mid.y, 85, 2);
  dlg.m_wnd.OnRButtonDown(MK_RBUTTON, CPoint(30, 30));
  // A drag of one pixel by zero counts as a click. Taken as a rectangle, it would have no height
  // to divide by.
  dlg.m_wnd.OnRButtonUp(0, CPoint(31, 30));
  EXPECT_EQ(dlg.m_wnd.m_Coor, all) << "a right click shows all";
}

TEST(DxfWnd, PaintsTheDrawingOnItsBackgroundAndFitsInModeZero) {
  CSketchDlg dlg;
  ASSERT_TRUE(dlg.Create(0u, nullptr));
  auto dxf = LoadFrame();
  dlg.m_wnd.m_pDxf = dxf.get();
  dlg.m_wnd.m_crBackground = 0xFFFFFF;
  // All() is not called in this test, so the mapping is fitted by this paint; the corner below
  // must therefore be computed after it.
  QImage img = dlg.m_wnd.m_hWnd->grab().toImage();
  EXPECT_TRUE(HasColourNear(img, QPointF(3, 3), QColor(255, 255, 255), 0, 0));
  const CPoint corner = dlg.m_wnd.m_Coor.FPtoDP(100.0f, 400.0f);
  EXPECT_TRUE(HasColourNear(img, QPointF(corner.x, corner.y), QColor(255, 0, 0), 2)) << "mode 0 fitted at paint";
}

TEST(VrMetaFile, RefusesAFileThatIsNotAMetafile) {
  CVrMetaFile mf;
  // Neither wrong content nor a missing file is fatal: loading answers 0 and the object stays
  // empty.
  EXPECT_EQ(mf.LoadData(Fixture("views_frame.dxf").c_str()), 0);
  EXPECT_TRUE(mf.IsEmpty());
  EXPECT_EQ(mf.LoadData("/nonexistent/x.wmf"), 0);
}

// ---- message window ------------------------------------------------------------

TEST(JsMessageWnd, ShowsTellErrorLinesInTheirColoursAndClears) {
  // The message log is shared by the whole program, so lines left by earlier tests would upset the
  // counts.
  ClearMessageLog();
  tell_error(0, "已有的一行");
  auto* w = new CJsMessageWnd;
  ASSERT_TRUE(w->Create(nullptr));
  EXPECT_EQ(w->GetLineCount(), 1) << "lines logged before the window came";

  tell_error(101, "警告：系数取最小值");
  tell_error(201, "数据错误");
  // Level -6666 sets the colour of the following lines, written as a decimal COLORREF. 16711680 is
  // 0xFF0000, which is blue, as a COLORREF keeps blue in the high byte. The "0" further down
  // returns to colouring by level.
  tell_error(-6666, "16711680");
  tell_error(0, "蓝色的说明");
  tell_error(-6666, "0");
  tell_error1(6, "第%d层不满足", 3);
  ASSERT_EQ(w->GetLineCount(), 5) << "colour switches add no line";
  struct Want {
    const char* text;
    COLORREF colour;
  } want[] = {{"已有的一行", 0},
              {"警告：系数取最小值", RGB(160, 120, 0)},
              {"数据错误", RGB(255, 0, 0)},
              {"蓝色的说明", 0xFF0000},
              {"第3层不满足", 0}};
  // The list widget is checked besides the window's own records, so that what the user sees cannot
  // drift from what GetLineText and GetLineColour report.
  auto* list = w->m_hWnd->findChild<QListWidget*>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(w->GetLineText(i), want[i].text) << i;
    EXPECT_EQ(w->GetLineColour(i), want[i].colour) << i;
    QColor shown = list->item(i)->foreground().color();
    EXPECT_EQ(RGB(shown.red(), shown.green(), shown.blue()), want[i].colour) << i;
  }

  EXPECT_FALSE(w->IsWindowVisible());
  // A single space is a request to show the window, not a message.
  tell_error(0, " ");
  EXPECT_TRUE(w->IsWindowVisible());
  EXPECT_TRUE(IsJsxxVisible());
  EXPECT_EQ(w->GetLineCount(), 5) << "showing adds no line";

  Show_JsProgress(40);
  EXPECT_EQ(w->GetProgress(), 40);

  // Level -8899 empties the window, both its records and the list on display.
  tell_error(-8899, "");
  EXPECT_EQ(w->GetLineCount(), 0);
  EXPECT_EQ(list->count(), 0);

  // Closing hides the window without destroying it, so it can still be asked for its state and is
  // deleted below.
  w->OnClose();
  EXPECT_FALSE(w->IsWindowVisible());
  EXPECT_FALSE(IsJsxxVisible());

  delete w;
  // Messages must no longer reach the deleted window, while the log goes on recording them.
  tell_error(201, "窗口已关闭");  // no window is told any more
  EXPECT_EQ(MessageLog().back().text, "窗口已关闭");
  ClearMessageLog();
}

TEST(JsMessageWnd, LineColourByLevel) {
  struct Case {
    int level;
    COLORREF set, want;
  } cases[] = {{0, 0, 0},          {6, 0, 0},        {100, 0, RGB(160, 120, 0)}, {205, 0, RGB(160, 120, 0)},
               {200, 0, RGB(255, 0, 0)}, {301, 0, RGB(255, 0, 0)}, {301, 255, 255},   {0, 0xFF0000, 0xFF0000}};
  // A set colour other than 0 wins over the level, as in the last row. With 0 the level decides: 0
  // and 6 are black, 100 and 205 amber, 200 and 301 red.
  for (const Case& c : cases) EXPECT_EQ(CJsMessageWnd::LineColour(c.level, c.set), c.want) << c.level;
}

// ---- Show_DXF ------------------------------------------------------------------

TEST(ShowDxf, ShowsTheDrawingModallyAndGivesItBack) {
  auto dxf = LoadFrame();
  int runs = 0;
  // The hook stands in for the user while the dialog is modal; without it the test would wait for
  // a click. The hook it replaces is kept and put back at the end.
  ModalHook old = SetModalHook([&](CDialog& d) {
    ++runs;
    auto* dlg = dynamic_cast<CShowDxfDlg*>(&d);
    EXPECT_NE(dlg, nullptr);
    if (!dlg) return IDCANCEL;
    EXPECT_EQ(dlg->GetDxfWnd().m_pDxf, dxf.get());
    EXPECT_TRUE(dlg->GetDxfWnd().m_hWnd != nullptr);
    EXPECT_EQ(dlg->GetDxfWnd().GetParent(), dlg);
    d.ClickButton(IDOK);
    return IDOK;
  });
  EXPECT_EQ(Show_DXF(dxf.get(), 0, 0), 1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Show_DXF(nullptr, 0, 0), 0);
  DXF empty;
  empty.New_MemDxf();
  EXPECT_EQ(Show_DXF(&empty, 0, 0), 0);
  EXPECT_EQ(runs, 1) << "nothing to show opens no window";

  // A field painter paints under the drawing of Show_DXF1.
  int painted = 0;
  // The painter counts only calls that carry a field, so a paint without one does not pass for
  // success.
  ShowDxfFieldPainter prev = SetShowDxfFieldPainter([&](CDC*, const CDtCoor&, CChang* f) {
    if (f) ++painted;
  });
  SetModalHook([&](CDialog& d) {
    auto* dlg = dynamic_cast<CShowDxfDlg*>(&d);
    // Forces a paint while the dialog is open, as the painter runs only when the window is drawn.
    if (dlg) (void)dlg->GetDxfWnd().m_hWnd->grab();
    d.ClickButton(IDOK);
    return IDOK;
  });
  // The drawing's address serves as a mere non-null field pointer. The painter here compares it
  // with null and must not read through it.
  EXPECT_EQ(Show_DXF1(dxf.get(), reinterpret_cast<CChang*>(dxf.get()), 0, 0), 1);
  EXPECT_GE(painted, 1);
  // Painter and hook are global and capture locals of this test by reference, so they have to be
  // replaced before it returns.
  SetShowDxfFieldPainter(prev);
  SetModalHook(old);
}

}  // namespace

// The text progress bar: the part not yet done shows the ground colour, the
// position is written over it in the text colour, and a bar without a parent
// window is not made.
TEST(TextProgressCtrl, GroundAndTextInTheirOwnColours) {
  CWnd parent;
  ASSERT_TRUE(parent.Create(nullptr, "host", WS_VISIBLE, CRect(0, 0, 300, 100), nullptr, 1));
  CTextProgressCtrl orphan;
  EXPECT_FALSE(orphan.Create(WS_CHILD, CRect(0, 0, 200, 20), nullptr, 7));
  CTextProgressCtrl bar;
  ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 24), &parent, 7));
  EXPECT_EQ(bar.GetDlgCtrlID(), 7);
  // The setters return the colour they replace, which here shows the defaults: white ground and
  // black text.
  EXPECT_EQ(bar.SetBkColour(RGB(102, 0, 0)), RGB(255, 255, 255));
  EXPECT_EQ(bar.SetTextColour(RGB(255, 255, 255)), RGB(0, 0, 0));
  bar.SetRange32(0, 10);
  // 5 of 10 is half, so the done part ends near x = 100, and the sample at x = 190 lies in the
  // ground, clear of the text.
  bar.SetPos(5);
  const QImage shot = bar.m_hWnd->grab().toImage();
  ASSERT_EQ(shot.width(), 200);
  EXPECT_EQ(shot.pixelColor(190, 12).rgb(), QColor(102, 0, 0).rgb());
  // Counts nearly white pixels around the bar's centre. The ground has no blue at all, so asking
  // for blue above 200 keeps it out of the count.
  int light = 0;  // the text "50%" in the middle, over the done part and the ground
  for (int y = 4; y < 20; ++y)
    for (int x = 80; x < 120; ++x) light += qGray(shot.pixel(x, y)) > 200 && shot.pixelColor(x, y).blue() > 200;
  EXPECT_GT(light, 10);
}
