// Dimensions drawn as plain entities: lines, arrow heads (SOLID) and texts.
#include <algorithm>
#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/shx.h"
#include "dxf_affine.h"

namespace {
constexpr float kDimThin = 0.0f;  // dimension lines wider than this become polylines
constexpr int kMostTextRows = 8;  // how far out a dimension text is moved to find room

// True when the axis-parallel box of a text of width w and height h at (ox, oy), running
// along (tx, ty) with (vx, vy) up, overlaps a text the drawing already holds.
bool OverlapsAText(const DXF& dxf, float ox, float oy, float tx, float ty, float vx, float vy, float w, float h) {
  const float xs[4] = {ox, ox + tx * w, ox + tx * w + vx * h, ox + vx * h};
  const float ys[4] = {oy, oy + ty * w, oy + ty * w + vy * h, oy + vy * h};
  const float l = *std::min_element(xs, xs + 4), r = *std::max_element(xs, xs + 4);
  const float b = *std::min_element(ys, ys + 4), t = *std::max_element(ys, ys + 4);
  // Texts that only touch do not hide each other.
  const float tol = 0.05f * h;
  for (const DxfEntity* e = dxf.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_TEXT) continue;
    const CFRect box = static_cast<const DxfText*>(e)->GetBox();
    const float bl = std::min(box.left, box.right), br = std::max(box.left, box.right);
    const float bb = std::min(box.top, box.bottom), bt = std::max(box.top, box.bottom);
    if (std::min(r, br) - std::max(l, bl) > tol && std::min(t, bt) - std::max(b, bb) > tol) return true;
  }
  return false;
}
}  // namespace

void CBase_SGT::Draw_Dim_Points(float x1, float y1, float x2, float y2, const char* text, int textSide,
                                int endLines) {
  const DxfDimStyle& ds = m_DimStyle;
  const float X1 = PX(x1), Y1 = PY(y1), X2 = PX(x2), Y2 = PY(y2);
  const double len = std::hypot(X2 - X1, Y2 - Y1);
  if (len < 1e-6) return;
  const float ux = static_cast<float>((X2 - X1) / len), uy = static_cast<float>((Y2 - Y1) / len);
  float nx = -uy, ny = ux;  // normal towards the text
  if (!textSide) {
    nx = -nx;
    ny = -ny;
  }
  CString label = (text && *text) ? CString(text) : CStringFormat("%.0f", len / std::fabs(m_fScale));

  if (ds.fLineWidth > kDimThin) {
    auto* p = Stamp(new DxfPolyline);
    p->m_aVertex.push_back(DxfVertex{X1, Y1, 0, ds.fLineWidth, ds.fLineWidth, 0});
    p->m_aVertex.push_back(DxfVertex{X2, Y2, 0, 0, 0, 0});
    AppendEntity(p);
  } else {
    AddLineW(X1, Y1, X2, Y2);
  }
  if (endLines) {
    AddLineW(X1 - nx * ds.fExtOffset, Y1 - ny * ds.fExtOffset, X1 + nx * ds.fExtBeyond, Y1 + ny * ds.fExtBeyond);
    AddLineW(X2 - nx * ds.fExtOffset, Y2 - ny * ds.fExtOffset, X2 + nx * ds.fExtBeyond, Y2 + ny * ds.fExtBeyond);
  }
  // Arrow heads inside when they fit, else outside pointing in.
  const bool inside = ds.nMode == 2 || len >= 2.5 * ds.fArrowSize;
  const float s = inside ? 1.0f : -1.0f;
  AddArrowHead(X1, Y1, -ux * s, -uy * s, ds.fArrowSize, ds.fArrowWidth, ds.nMode);
  AddArrowHead(X2, Y2, ux * s, uy * s, ds.fArrowSize, ds.fArrowWidth, ds.nMode);

  // The text centred over its span. One too wide for its span stands a row farther out,
  // clear of the arrows: put beyond the span's end it would lie on the next span's text.
  // A text that would cover one the drawing holds (a neighbour's) moves out a row at a
  // time until it is clear.
  const float h = ds.fTextSize, wf = StyleWidthFactor(label);
  const float w = CShx::TextWidth(label, h, wf);
  const double mx = (X1 + X2) / 2.0, my = (Y1 + Y2) / 2.0;
  // Reading direction left to right; the text stands on the normal side.
  float tx = ux, ty = uy;
  if (tx < -1e-6f || (std::fabs(tx) <= 1e-6f && ty < 0)) {
    tx = -tx;
    ty = -ty;
  }
  const float vx = -ty, vy = tx;  // text up
  const float side = vx * nx + vy * ny;
  const float row = (side >= 0 ? 1.0f : -1.0f) * (h + ds.fTextGap);
  float off = side >= 0 ? ds.fTextGap : -(ds.fTextGap + h);
  if (w + 2 * (ds.fArrowSize + ds.fTextClear) > len) off += row;
  auto origin = [&](float o, float& ox, float& oy) {
    ox = static_cast<float>(mx - tx * w / 2 + vx * o), oy = static_cast<float>(my - ty * w / 2 + vy * o);
  };
  float ox, oy;
  origin(off, ox, oy);
  for (int k = 0; k < kMostTextRows && OverlapsAText(*this, ox, oy, tx, ty, vx, vy, w, h); ++k) {
    off += row;
    origin(off, ox, oy);
  }
  AddText(ox, oy, h, static_cast<float>(DxfNormDeg(DxfDeg(std::atan2(ty, tx)))), label, wf);
}

void CBase_SGT::Draw_Dim_Points(int n, const float* xs, const float* ys, int textSide, int endLines, int overall) {
  if (n < 2 || !xs || !ys) return;
  DxfEntity* before = m_pTail;
  for (int i = 0; i + 1 < n; ++i) Draw_Dim_Points(xs[i], ys[i], xs[i + 1], ys[i + 1], "", textSide, endLines);
  if (!overall || n < 3) return;
  const double dx = xs[n - 1] - xs[0], dy = ys[n - 1] - ys[0];
  const double len = std::hypot(dx, dy);
  if (len <= 0) return;
  double nx = -dy / len, ny = dx / len;
  if (!textSide) {
    nx = -nx;
    ny = -ny;
  }
  // The overall line stands beyond the spans' texts, a short span's moved out ones included,
  // so that it crosses none of them.
  double reach = 0;
  const double X0 = PX(xs[0]), Y0 = PY(ys[0]);
  const double ex = PX(xs[0] + static_cast<float>(nx)) - X0, ey = PY(ys[0] + static_cast<float>(ny)) - Y0;
  const double el = std::hypot(ex, ey);
  for (DxfEntity* e = before ? before->m_pNext : m_pHead; e && el > 0; e = e->m_pNext) {
    if (e->m_nType != DXF_TEXT) continue;
    float cxs[4], cys[4];
    static_cast<DxfText*>(e)->GetCorners(cxs, cys);
    for (int k = 0; k < 4; ++k) reach = std::max(reach, ((cxs[k] - X0) * ex + (cys[k] - Y0) * ey) / el);
  }
  const double off =
      std::max(2.5 * m_DimStyle.fTextSize, reach + m_DimStyle.fTextGap) / std::fabs(m_fScale);
  Draw_Dim_Points(static_cast<float>(xs[0] + nx * off), static_cast<float>(ys[0] + ny * off),
                  static_cast<float>(xs[n - 1] + nx * off), static_cast<float>(ys[n - 1] + ny * off), "", textSide,
                  endLines);
}

void CBase_SGT::Draw_Dim_Polar(float x, float y, float length, const char* text, float angle, int textSide,
                               int endLines) {
  const double a = DxfRad(angle);
  Draw_Dim_Points(x, y, static_cast<float>(x + length * std::cos(a)), static_cast<float>(y + length * std::sin(a)),
                  text, textSide, endLines);
}

void CBase_SGT::Draw_DimJiaoDu(float x, float y, float a1, float a2, const char* text, float size) {
  const DxfDimStyle& ds = m_DimStyle;
  const float th = size > 0 ? size : ds.fTextSize;
  const double R = std::max(4.0 * ds.fTextSize, 3.0 * th);
  const double cx = PX(x), cy = PY(y);
  auto* arc = Stamp(new DxfArc);
  arc->m_fCX = static_cast<float>(cx);
  arc->m_fCY = static_cast<float>(cy);
  arc->m_fR = static_cast<float>(R);
  arc->m_fA1 = a1;
  arc->m_fA2 = a2;
  AppendEntity(arc);
  double sweep = DxfNormDeg(a2 - a1);
  if (sweep == 0) sweep = 360;
  const double r1 = DxfRad(a1), r2 = DxfRad(a1 + sweep);
  if (DxfRad(sweep) * R > 2.5 * ds.fArrowSize) {
    const int mode = ds.nMode == 2 ? 0 : ds.nMode;  // ticks would cross the arc; arrows instead
    AddArrowHead(static_cast<float>(cx + R * std::cos(r1)), static_cast<float>(cy + R * std::sin(r1)),
                 static_cast<float>(std::sin(r1)), static_cast<float>(-std::cos(r1)), ds.fArrowSize, ds.fArrowWidth,
                 mode);
    AddArrowHead(static_cast<float>(cx + R * std::cos(r2)), static_cast<float>(cy + R * std::sin(r2)),
                 static_cast<float>(-std::sin(r2)), static_cast<float>(std::cos(r2)), ds.fArrowSize, ds.fArrowWidth,
                 mode);
  }
  // The text centred outside the middle of the arc.
  const CString label(text ? text : "");
  const float wf = StyleWidthFactor(label);
  AddText(0, 0, th, 0, label, wf);
  auto* t = static_cast<DxfText*>(m_pTail);
  const float w = CShx::TextWidth(t->m_strText, th, wf);
  const double rm = DxfRad(a1 + sweep / 2), rt = R + ds.fTextGap + std::max<double>(w, th) / 2;
  t->m_fX = static_cast<float>(cx + rt * std::cos(rm) - w / 2);
  t->m_fY = static_cast<float>(cy + rt * std::sin(rm) - th / 2);
}
