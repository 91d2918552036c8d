// The box-slab model's pictures: outline, edge supports, loads and the
// result plans.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "calcore/BoxBanData.h"
#include "calcore/slab_picture.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "mfc/cstring.h"

namespace {

// Plan size in millimetres, from spans in metres. The plan's origin is the middle of the bottom
// edge, so 6 by 4 m covers x from -3000 to 3000 and y from 0 to 4000.
struct Frame {
  float W, H;
  explicit Frame(const CBoxBanData& b) : W(b.m_fLx * 1000), H(b.m_fLy * 1000) {}
};

CString Num(const char* fmt, float v) {
  CString s;
  s.Format(fmt, v);
  return s;
}

// Edge end points in the panel's counter-clockwise order: bottom, right, top, left.
void EdgeLine(const Frame& f, int edge, float& x1, float& y1, float& x2, float& y2) {
  // The order holds for the direction as well: the top runs from right to left and the left edge
  // downwards, so texts placed along these edges start at the right and upper ends.
  const float w = f.W / 2, h = f.H;
  switch (edge) {
    case 0: x1 = -w, y1 = 0, x2 = w, y2 = 0; break;
    case 1: x1 = w, y1 = 0, x2 = w, y2 = h; break;
    case 2: x1 = w, y1 = h, x2 = -w, y2 = h; break;
    default: x1 = -w, y1 = h, x2 = -w, y2 = 0; break;
  }
}

// Each caller has to end with Pop_ENV. The drawing functions test the canvas before calling this,
// so their early return leaves no environment pushed.
void Begin(CBase_SGT* c, float x0, float y0) {
  c->Push_ENV();
  c->m_fOrgX = x0;
  c->m_fOrgY = y0;
}

// The three values of a strip at its start, middle and end; "-1" shows "--".
void StripTexts(CBase_SGT* c, float x1, float y1, float x2, float y2, const float v[3], const char* fmt, float height,
                float gap) {
  const int placement[3][2] = {{8, 0}, {10, 3}, {8, 6}};
  for (int k = 0; k < 3; ++k) {
    CString t = Num(fmt, v[k]);
    // The test is made on the finished text, so it depends on the format: -1 becomes "--" with
    // "%.0f", while "%.1f" gives "-1.0", which is printed.
    if (t == "-1") t = "--";
    c->Draw_Text_Along_Line(x1, y1, x2, y2, placement[k][0], placement[k][1], t.GetString(), height, gap);
  }
}

}  // namespace

void DrawBoxMoments(const CBoxBanData& box, CBase_SGT* canvas, float x0, float y0) {
  if (!canvas) return;
  const Frame f(box);
  Begin(canvas, x0, y0);
  const float a = canvas->m_fTextHeight;
  for (int i = 0; i < 4; ++i) {
    float x1, y1, x2, y2;
    EdgeLine(f, i, x1, y1, x2, y2);
    canvas->Draw_Text_Along_Line(x1, y1, x2, y2, 7, 3, Num("%.1f", box.m_fMSupport[i]).GetString(), a, 60);
  }
  // The elastic picture's mid-span marks stay in the strip moments' colour;
  // the caller's pen comes back with Pop_ENV.
  if (box.m_nCalMethod == 0) {
    canvas->SetCurColor("2");
    for (int i = 0; i < 4; ++i) {
      if (box.m_nEdgeSupport[i] != 0) continue;
      float x1, y1, x2, y2;
      EdgeLine(f, i, x1, y1, x2, y2);
      StripTexts(canvas, x1, y1, x2, y2, box.m_fMFreeEdge[i], "%.1f", a, -360);
    }
  }
  // The mark covers the middle fifth of the span: with W = 6000 it goes from -600 to 600.
  canvas->Draw_Pline(-0.1f * f.W, f.H / 2, 0.1f * f.W, f.H / 2, 80, 80);
  canvas->Draw_Text(0.1f * f.W, f.H / 2, a, 0, Num("%.1f", box.m_fMx).GetString());
  canvas->Draw_Pline(0, 0.4f * f.H, 0, 0.6f * f.H, 80, 80);
  canvas->Draw_Text(0, 0.6f * f.H, a, 0, Num("%.1f", box.m_fMy).GetString());
  canvas->Pop_ENV();
}

void DrawBoxCracks(const CBoxBanData& box, CBase_SGT* canvas, float x0, float y0) {
  if (!canvas) return;
  const Frame f(box);
  Begin(canvas, x0, y0);
  const float a = canvas->m_fTextHeight;
  // Section of each edge's support: bottom 3, right 2, top 5, left 0.
  const int section[4] = {3, 2, 5, 0};
  for (int i = 0; i < 4; ++i) {
    // m_fCrack holds the x direction in 0 to 2 (left, span, right) and the y direction in 3 to 5
    // (bottom, span, top). The supports are drawn in this loop, the spans 1 and 4 after it.
    const float w = box.m_fCrack[section[i]];
    // The negated test skips a NaN along with zero and negative widths. Two decimals are shown, so
    // a width of 0.004 appears as 0.00.
    if (!(w > 0.00001f)) continue;
    float x1, y1, x2, y2;
    EdgeLine(f, i, x1, y1, x2, y2);
    canvas->Draw_Text_Along_Line(x1, y1, x2, y2, 7, 3, Num("%.2f", w).GetString(), a, 60);
  }
  if (box.m_fCrack[1] > 0.00001f) {
    canvas->Draw_Pline(-0.1f * f.W, f.H / 2, 0.1f * f.W, f.H / 2, 80, 80);
    canvas->Draw_Text(0.1f * f.W + a, f.H / 2 - a, a, 90, Num("%.2f", box.m_fCrack[1]).GetString());
  }
  if (box.m_fCrack[4] > 0.00001f) {
    canvas->Draw_Pline(0, 0.4f * f.H, 0, 0.6f * f.H, 80, 80);
    canvas->Draw_Text(0, 0.6f * f.H, a, 0, Num("%.2f", box.m_fCrack[4]).GetString());
  }
  canvas->Pop_ENV();
}

void DrawBoxBarAreas(const CBoxBanData& box, CBase_SGT* canvas, float x0, float y0, int topRow, int bottomRow) {
  if (!canvas) return;
  const Frame f(box);
  Begin(canvas, x0, y0);
  const float a = canvas->m_fTextHeight;
  const float w = f.W / 2, H = f.H;
  // A strip line with its top-face row on it and its bottom-face row on the
  // line moved by (dx, dy).
  auto strip = [&](float x1, float y1, float x2, float y2, const float top[3], const float bottom[3], float dx,
                   float dy) {
    canvas->SetCurColor("1");
    canvas->Draw_Pline(x1, y1, x2, y2, 50, 50);
    if (topRow == 1) {
      canvas->SetCurColor("4");
      StripTexts(canvas, x1, y1, x2, y2, top, "%.0f", a, a / 5);
    }
    if (bottomRow == 1) {
      canvas->SetCurColor("2");
      StripTexts(canvas, x1 + dx, y1 + dy, x2 + dx, y2 + dy, bottom, "%.0f", a, a / 5);
    }
  };
  // In m_fAsSupport and m_fAsMid the last index is 0 for the top face and 1 for the bottom face.
  // The x strip goes from left edge 3 to right edge 1, the y strip from bottom edge 0 to top edge
  // 2.
  const float xTop[3] = {box.m_fAsSupport[3][0], box.m_fAsMid[0][0], box.m_fAsSupport[1][0]};
  const float xBottom[3] = {box.m_fAsSupport[3][1], box.m_fAsMid[0][1], box.m_fAsSupport[1][1]};
  strip(-w, H / 2, w, H / 2, xTop, xBottom, 0, -1.5f * a);
  const float yTop[3] = {box.m_fAsSupport[0][0], box.m_fAsMid[1][0], box.m_fAsSupport[2][0]};
  const float yBottom[3] = {box.m_fAsSupport[0][1], box.m_fAsMid[1][1], box.m_fAsSupport[2][1]};
  strip(0, 0, 0, H, yTop, yBottom, 1.5f * a, 0);
  if (box.m_nCalMethod == 0) {
    const int order[4] = {0, 2, 1, 3};  // bottom, top, right, left
    for (int i : order) {
      if (box.m_nEdgeSupport[i] != 0) continue;
      const float* t = box.m_fAsFreeEdgeTop[i];
      const float* b = box.m_fAsFreeEdgeBottom[i];
      // These strips run left to right and bottom to top, unlike the lines of EdgeLine. The
      // bottom-face row lies below a horizontal line and to the right of a vertical one, 450 away
      // for a text height of 300.
      if (i == 0) strip(-w, 0, w, 0, t, b, 0, -1.5f * a);
      if (i == 2) strip(-w, H, w, H, t, b, 0, -1.5f * a);
      if (i == 1) strip(w, 0, w, H, t, b, 1.5f * a, 0);
      if (i == 3) strip(-w, 0, -w, H, t, b, 1.5f * a, 0);
    }
  }
  canvas->Pop_ENV();
}

// An unknown kind draws nothing. Without results kinds 2 and 3 still show the outline, but kind 1
// shows nothing at all.
void DrawBoxResult(const CBoxBanData& box, CBase_SGT* canvas, int noResults, int topRow, int bottomRow, int kind) {
  if (!canvas) return;
  const float H = box.m_fLy * 1000;
  switch (kind) {
    case 1:
      if (noResults) return;
      {
        // The area plan goes below y = 0 by its own height plus the spacing, the same arrangement
        // as in DrawBoxResultAll, where the moment plan takes the place above.
        const float s = BoxPictureSpacing(canvas, 0);
        DrawBoxOutline(box, canvas, 0, -H - s, 0);
        DrawBoxBarAreas(box, canvas, 0, -H - s, topRow, bottomRow);
      }
      break;
    case 2:
      DrawBoxOutline(box, canvas, 0, 0, 1);
      if (!noResults) DrawBoxMoments(box, canvas, 0, 0);
      break;
    case 3:
      DrawBoxOutline(box, canvas, 0, 0, 0);
      if (!noResults) DrawBoxCracks(box, canvas, 0, 0);
      break;
    default: break;
  }
}

void DrawBoxResultAll(const CBoxBanData& box, CBase_SGT* canvas, int noResults, int topRow, int bottomRow) {
  if (!canvas) return;
  const float H = box.m_fLy * 1000;
  DrawBoxOutline(box, canvas, 0, 0, 1);
  if (noResults) return;
  DrawBoxMoments(box, canvas, 0, 0);
  // Read after the outline with its loads halved it.
  const float s = BoxPictureSpacing(canvas, 0);
  DrawBoxOutline(box, canvas, 0, -H - s, 0);
  DrawBoxBarAreas(box, canvas, 0, -H - s, topRow, bottomRow);
}
