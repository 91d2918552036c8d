// Three-point slip-circle preview on a drawing view.
#include "tables/SlopeThreePointPreview.h"

#include <algorithm>
#include <cmath>

#include "drawkit3d/gui/dtview.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/dc.h"
#include "slopemodel/SlipcalData.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0), kWhite = RGB(255, 255, 255);
constexpr int kMark = 3;  // a 6-pixel circle

// The marks over a painted drawing: xs/ys hold `shown` points in metres.
void DrawMarks(const CSlipcalData& d, const float* xs, const float* ys, int shown, const CDtCoor& coor, CDC* dc) {
  auto device = [&](float x, float y) { return coor.FPtoDP(x * 1000.0f, y * 1000.0f); };
  dc->SetBkMode(TRANSPARENT);
  CPen red(PS_SOLID, 1, kRed), dashed(PS_DASH, 1, kWhite);
  CPen* old = dc->SelectObject(&red);
  CBrush* oldBrush = dc->SelectObject(CBrush::Null());
  auto mark = [&](CPoint p) { dc->Ellipse(p.x - kMark, p.y - kMark, p.x + kMark, p.y + kMark); };
  for (int k = 0; k < shown; ++k) mark(device(xs[k], ys[k]));
  if (shown == 2) {
    dc->SelectObject(&dashed);
    const CPoint a = device(xs[0], ys[0]), b = device(xs[1], ys[1]);
    dc->MoveTo(a);
    dc->LineTo(b);
    dc->SelectObject(&red);
  } else if (shown == 3) {
    CSlipcalData probe(d);
    for (int k = 0; k < 3; ++k) probe.m_fSanDianX[k] = xs[k], probe.m_fSanDianY[k] = ys[k];
    float cx, cy, r;
    if (probe.GetArcFromThreePoints(&cx, &cy, &r)) {
      const CPoint c = device(cx, cy);
      const int rp = std::max(coor.FPtoDP(static_cast<double>(r) * 1000.0), 1);
      // The whole circle: arcs between the points leave out the part the engineer
      // judges the circle by, where it runs beyond them.
      dc->Ellipse(c.x - rp, c.y - rp, c.x + rp, c.y + rp);
    }
  }
  dc->SelectObject(oldBrush);
  dc->SelectObject(old);
}

}  // namespace

int DrawThreePointArc(const CSlipcalData& d, int n, int withCursor, CDtView* view, CDC* dc) {
  if (!view || !dc) return 0;
  view->OnDraw(dc);
  n = std::clamp(n, 0, 3);
  float xs[3], ys[3];
  for (int k = 0; k < n; ++k) xs[k] = d.m_fSanDianX[k], ys[k] = d.m_fSanDianY[k];
  int shown = n;
  if (withCursor && (n == 1 || n == 2)) {
    // The pointer is in drawing units (mm); the points are in metres.
    xs[n] = view->m_fCurX / 1000.0f;
    ys[n] = view->m_fCurY / 1000.0f;
    shown = n + 1;
  }
  DrawMarks(d, xs, ys, shown, view->m_Coor, dc);
  return 1;
}

int DrawThreePointArc(const CSlipcalData& d, int n, int withCursor, CDxfWnd* pane, CDC* dc) {
  if (!pane || !dc) return 0;
  n = std::clamp(n, 0, 3);
  const int shown = withCursor && (n == 1 || n == 2) ? n + 1 : n;
  DrawMarks(d, d.m_fSanDianX, d.m_fSanDianY, shown, pane->m_Coor, dc);
  return 1;
}
