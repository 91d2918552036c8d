// Canvas pen state, primitives and texts.
#include "drawkit3d/base_sgt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "drawkit3d/shx.h"
#include "dxf_affine.h"
#include "mfc/encoding.h"

namespace {

constexpr float kThinWidth = 1.0f;  // widths up to this draw plain entities

// Caller texts as the drawing holds them: character 127 (the degree sign of
// the callers' formats) becomes "%%d"; a lone byte 129 (the callers' phi)
// becomes "φ"; any other byte that is not UTF-8 becomes '?'.
CString CanvasText(const char* text) {
  if (!text) return CString();
  std::string_view in(text);
  // Most of the work is skipped for a text that is valid UTF-8 without character 127.
  bool clean = in.find('\x7f') == std::string_view::npos && enc::IsValidUtf8(in);
  if (clean) return CString(in);
  std::string out;
  out.reserve(in.size() + 8);
  size_t i = 0;
  while (i < in.size()) {
    unsigned char c = static_cast<unsigned char>(in[i]);
    if (c == 0x7f) {
      out += "%%d";
      ++i;
      continue;
    }
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    // Bytes 0x80 to 0xC1 cannot start a sequence and get length 0, so they fall through to the
    // replacement below. A 0x81 inside a valid character is consumed with that character and is
    // not taken for phi.
    size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    if (len && i + len <= in.size() && enc::IsValidUtf8(in.substr(i, len))) {
      out.append(in.substr(i, len));
      i += len;
      continue;
    }
    out += (c == 0x81) ? "\xCF\x86" : "?";
    ++i;
  }
  return CString(std::move(out));
}

CBase_SGT::ENV DefaultEnv() {
  CBase_SGT::ENV e;
  e.nColor = 7;
  e.strLayer = "0";
  e.strLType = "";
  e.strStyle = "STANDARD";
  e.fBiLiChi = 1;
  e.fOrgX = e.fOrgY = 0;
  e.fScale = 1;
  e.fTextHeight = 350;
  e.fArrowLen = 300;
  e.fArrowWidth = 100;
  e.dim = DxfDimStyle();
  e.fTitleHeight = 700;
  e.fTitleLineWidth = 70;
  e.fZhouFuSize = 4;
  e.fBiaoGaoSize = 3;
  e.fCutSymSize = 3;
  return e;
}

}  // namespace

CBase_SGT::CBase_SGT() = default;
CBase_SGT::~CBase_SGT() = default;

// --- pen state -----------------------------------------------------------------

void CBase_SGT::Push_ENV() {
  // A setting added to ENV must be handled here, in RestoreEnv and in DefaultEnv, or it leaks from
  // one drawing step into the next. The current point and the open polyline are not saved.
  ENV e;
  e.nColor = m_nCurColor;
  e.strLayer = m_strCurLayer;
  e.strLType = m_strCurLType;
  e.strStyle = m_strCurStyle;
  e.fBiLiChi = m_fBiLiChi;
  e.fOrgX = m_fOrgX;
  e.fOrgY = m_fOrgY;
  e.fScale = m_fScale;
  e.fTextHeight = m_fTextHeight;
  e.fArrowLen = m_fArrowLen;
  e.fArrowWidth = m_fArrowWidth;
  e.dim = m_DimStyle;
  e.fTitleHeight = m_fTitleHeight;
  e.fTitleLineWidth = m_fTitleLineWidth;
  e.fZhouFuSize = m_fZhouFuSize;
  e.fBiaoGaoSize = m_fBiaoGaoSize;
  e.fCutSymSize = m_fCutSymSize;
  m_aEnvStack.push_back(std::move(e));
}

// Shared by Pop_ENV and Set_Default_ENV; it copies the settings and leaves the stack alone.
static void RestoreEnv(CBase_SGT& c, const CBase_SGT::ENV& e) {
  c.m_nCurColor = e.nColor;
  c.m_strCurLayer = e.strLayer;
  c.m_strCurLType = e.strLType;
  c.m_strCurStyle = e.strStyle;
  c.m_fBiLiChi = e.fBiLiChi;
  c.m_fOrgX = e.fOrgX;
  c.m_fOrgY = e.fOrgY;
  c.m_fScale = e.fScale;
  c.m_fTextHeight = e.fTextHeight;
  c.m_fArrowLen = e.fArrowLen;
  c.m_fArrowWidth = e.fArrowWidth;
  c.m_DimStyle = e.dim;
  c.m_fTitleHeight = e.fTitleHeight;
  c.m_fTitleLineWidth = e.fTitleLineWidth;
  c.m_fZhouFuSize = e.fZhouFuSize;
  c.m_fBiaoGaoSize = e.fBiaoGaoSize;
  c.m_fCutSymSize = e.fCutSymSize;
}

// With nothing saved it returns 0 and the pen stays as it is.
int CBase_SGT::Pop_ENV() {
  if (m_aEnvStack.empty()) return 0;
  RestoreEnv(*this, m_aEnvStack.back());
  m_aEnvStack.pop_back();
  return 1;
}

// Saved states stay on the stack, so an earlier Push_ENV can still be popped after this.
void CBase_SGT::Set_Default_ENV() { RestoreEnv(*this, DefaultEnv()); }

// Takes 0 to 256; other numbers, such as -1 or 300, become 7.
void CBase_SGT::SetCurColor(int color) { m_nCurColor = (color >= 0 && color <= 256) ? color : 7; }

void CBase_SGT::SetCurColor(const char* color) { m_nCurColor = DxfColorFromText(color); }

CString CBase_SGT::GetCurColorText() const {
  if (m_nCurColor == DXF_BYLAYER) return "BYLAYER";
  if (m_nCurColor == DXF_BYBLOCK) return "BYBLOCK";
  return CStringFormat("%d", m_nCurColor);
}

// BYLAYER is held as an empty name. An unknown line type is added first; if that fails, the result
// is 0 and the current type stays.
int CBase_SGT::SetCurLType(const char* name) {
  CString n(name ? name : "");
  n.Trim();
  if (n.IsEmpty() || n.CompareNoCase("BYLAYER") == 0) {
    m_strCurLType.Empty();
    return 1;
  }
  if (!FindLType(n) && !Add_LType(nullptr, n)) return 0;
  // Keeps the name as the table spells it, not as the caller did.
  m_strCurLType = FindLType(n)->name;
  return 1;
}

// An unknown style is added to the drawing instead of being refused; only a null or empty name
// gives 0.
int CBase_SGT::SetCurStyle(const char* name) {
  if (!name || !*name) return 0;
  if (!FindStyle(name)) Add_STyle(name, "txt", "hztxt", 0, 1.0f);
  m_strCurStyle = FindStyle(name)->name;
  return 1;
}

int CBase_SGT::SetCurLayer(const char* name) {
  if (!name || !*name) return 0;
  if (!FindLayer(name)) Add_Layer(name, 7, "CONTINUOUS");
  m_strCurLayer = FindLayer(name)->name;
  return 1;
}

// Zero and negative scales become 1.
void CBase_SGT::SetBiLiChi(float scale) { m_fBiLiChi = scale > 0 ? scale : 1.0f; }

void CBase_SGT::Add_Default_LineType() {
  for (const char* n : {"DASHED", "HIDDEN", "CENTER", "DASHDOT", "DOT"})
    if (!FindLType(n)) Add_LType(nullptr, n);
}

float CBase_SGT::StyleWidthFactor(const char* text) const { return WidthFactorForText(m_strCurStyle, text); }

// Measures the text as CanvasText will store it, then divides by the scale to give a width in the
// caller's units: 700 in the drawing at scale 2 is 350. The scale must not be 0.
float CBase_SGT::TextWidth(const char* text, float height) const {
  const CString s = CanvasText(text);
  return CShx::TextWidth(s, height, StyleWidthFactor(s)) / std::fabs(m_fScale);
}

// With the pointer cleared, the next PlineTo starts a new polyline instead of extending one that
// other entities have followed.
void CBase_SGT::OnAppend(DxfEntity*) { m_pOpenPline = nullptr; }

// --- low-level adds, drawing coordinates ----------------------------------------------

void CBase_SGT::AddLineW(float x1, float y1, float x2, float y2) {
  auto* l = Stamp(new DxfLine);
  l->m_fX1 = x1;
  l->m_fY1 = y1;
  l->m_fX2 = x2;
  l->m_fY2 = y2;
  AppendEntity(l);
}

// Stores the corners in the order given. DXF joins the corners of a SOLID as 1, 2, 4, 3, so four
// points listed round the edge of a rectangle would draw as a bow tie.
void CBase_SGT::AddSolid(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
  auto* s = Stamp(new DxfSolid);
  const float xs[4] = {x1, x2, x3, x4}, ys[4] = {y1, y2, y3, y4};
  for (int i = 0; i < 4; ++i) {
    s->m_fX[i] = xs[i];
    s->m_fY[i] = ys[i];
  }
  AppendEntity(s);
}

void CBase_SGT::AddText(float x, float y, float h, float angle, const char* text, float widthFactor) {
  auto* t = Stamp(new DxfText);
  t->m_fX = x;
  t->m_fY = y;
  t->m_fHeight = h;
  t->m_fAngle = angle;
  // Some callers pass a text that is already converted. A second pass changes nothing, since the
  // result is valid UTF-8 without character 127.
  t->m_strText = CanvasText(text);
  // A Chinese text in a style without a big font takes the drawing's Chinese style
  // and that style's width, which the callers measured it with.
  const bool moved = StyleForText(m_strCurStyle, t->m_strText).CompareNoCase(m_strCurStyle) != 0;
  // Only this entity changes style; m_strCurStyle stays, so the next text starts from the caller's
  // choice again.
  t->m_strStyle = StyleForText(m_strCurStyle, t->m_strText);
  // The caller's factor counts only if it is positive and the style was kept. In all other cases
  // the factor is looked up for the text.
  t->m_fWidthFactor = widthFactor > 0 && !moved ? widthFactor : StyleWidthFactor(t->m_strText);
  AppendEntity(t);
}

// Arrow head with its tip at (tipX, tipY); (dirX, dirY) is the unit direction
// in which the arrow points.
void CBase_SGT::AddArrowHead(float tipX, float tipY, float dirX, float dirY, float len, float width, int mode) {
  // (bx, by) is the middle of the head's base and (nx, ny) half its width across. With the tip at
  // (0, 0), direction (1, 0), length 300 and width 100, the base corners are (-300, 50) and (-300,
  // -50).
  const float bx = tipX - dirX * len, by = tipY - dirY * len;
  const float nx = -dirY * width / 2, ny = dirX * width / 2;
  if (mode == 2) {  // oblique tick through the point
    // Turns the direction by 45 degrees; 0.3536 is half of cos 45, so the tick reaches half of len
    // to each side and is len long in all. The width plays no part.
    const float tx = (dirX - dirY) * 0.3536f * len, ty = (dirY + dirX) * 0.3536f * len;
    AddLineW(tipX - tx, tipY - ty, tipX + tx, tipY + ty);
  } else if (mode == 1) {
    AddLineW(tipX, tipY, bx + nx, by + ny);
    AddLineW(tipX, tipY, bx - nx, by - ny);
  } else {
    // The third corner is given twice, which makes the four-cornered solid a filled triangle.
    AddSolid(tipX, tipY, bx + nx, by + ny, bx - nx, by - ny, bx - nx, by - ny);
  }
}

// --- current point -------------------------------------------------------------------

void CBase_SGT::MoveTo(float x, float y) {
  // The current point stays in the caller's coordinates; the drawing methods convert it when they
  // use it.
  m_fCurX = x;
  m_fCurY = y;
}

void CBase_SGT::MoveTo_Relative(float dx, float dy) { MoveTo(m_fCurX + dx, m_fCurY + dy); }

void CBase_SGT::LineTo(float x, float y) {
  AddLineW(PX(m_fCurX), PY(m_fCurY), PX(x), PY(y));
  MoveTo(x, y);
}

void CBase_SGT::LineTo_Relative(float dx, float dy) { LineTo(m_fCurX + dx, m_fCurY + dy); }

void CBase_SGT::PlineTo(float x, float y, float startWidth, float endWidth) {
  const float x0 = PX(m_fCurX), y0 = PY(m_fCurY);
  DxfPolyline* p = m_pOpenPline;
  // Extends the open polyline only if it ends exactly at the current point, so a MoveTo elsewhere
  // begins a new one. The exact comparison of floats works because both sides come from the same
  // conversion of the same point.
  if (!p || p->m_aVertex.empty() || p->m_aVertex.back().x != x0 || p->m_aVertex.back().y != y0) {
    p = Stamp(new DxfPolyline);
    p->m_aVertex.push_back(DxfVertex{x0, y0, 0, 0, 0, 0});
    AppendEntity(p);
  }
  // A vertex holds the widths of the segment that starts there. They therefore go to the last
  // vertex so far, before the new end point is added.
  p->m_aVertex.back().startWidth = startWidth;
  p->m_aVertex.back().endWidth = endWidth;
  p->m_aVertex.push_back(DxfVertex{PX(x), PY(y), 0, 0, 0, 0});
  // Must come after the append, because OnAppend clears the pointer.
  m_pOpenPline = p;
  MoveTo(x, y);
}

void CBase_SGT::PlineTo_Relative(float dx, float dy, float startWidth, float endWidth) {
  PlineTo(m_fCurX + dx, m_fCurY + dy, startWidth, endWidth);
}

void CBase_SGT::ArrowTo(float x, float y) {
  DrawLineArrow(m_fCurX, m_fCurY, x, y);
  MoveTo(x, y);
}

void CBase_SGT::ArrowTo_Relative(float dx, float dy) { ArrowTo(m_fCurX + dx, m_fCurY + dy); }

// --- primitives ------------------------------------------------------------------------

void CBase_SGT::Draw_Line(float x1, float y1, float x2, float y2, float width) {
  // Wide lines become polylines, which carry a width; a width of exactly 1 still gives a plain
  // line.
  if (width > kThinWidth) {
    Draw_Pline(x1, y1, x2, y2, width, width);
    return;
  }
  AddLineW(PX(x1), PY(y1), PX(x2), PY(y2));
}

void CBase_SGT::Draw_Lines(int n, const float* xs, const float* ys, float width) {
  Draw_Pline(n, xs, ys, width, 0);
}

// Both widths sit on the first vertex, which owns the only segment. The unnamed last argument has
// no effect.
void CBase_SGT::Draw_Pline(float x1, float y1, float x2, float y2, float startWidth, float endWidth, float) {
  auto* p = Stamp(new DxfPolyline);
  p->m_aVertex.push_back(DxfVertex{PX(x1), PY(y1), 0, startWidth, endWidth, 0});
  p->m_aVertex.push_back(DxfVertex{PX(x2), PY(y2), 0, 0, 0, 0});
  AppendEntity(p);
}

// Draws nothing for fewer than two points or a null array. For a closed outline the first point
// must not be repeated, as the flag adds the closing segment.
void CBase_SGT::Draw_Pline(int n, const float* xs, const float* ys, float width, int closed) {
  if (n < 2 || !xs || !ys) return;
  auto* p = Stamp(new DxfPolyline);
  p->m_aVertex.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) p->m_aVertex.push_back(DxfVertex{PX(xs[i]), PY(ys[i]), 0, width, width, 0});
  p->m_nFlags = closed ? 1 : 0;
  AppendEntity(p);
}

void CBase_SGT::Draw_Circle(float x, float y, float r, float width) {
  if (width > kThinWidth) {
    const float rr = r * m_fScale;
    auto* p = Stamp(new DxfPolyline);
    // Two half circles make the ring. A bulge is the tangent of a quarter of the arc's angle, so
    // 180 degrees give tan 45 = 1. The radius is scaled but the width is not.
    p->m_aVertex.push_back(DxfVertex{PX(x) - rr, PY(y), 0, width, width, 1});
    p->m_aVertex.push_back(DxfVertex{PX(x) + rr, PY(y), 0, width, width, 1});
    p->m_nFlags = 1;
    AppendEntity(p);
    return;
  }
  auto* c = Stamp(new DxfCircle);
  c->m_fCX = PX(x);
  c->m_fCY = PY(y);
  c->m_fR = std::fabs(r * m_fScale);
  AppendEntity(c);
}

void CBase_SGT::Draw_Arc(float cx, float cy, float r, float a1, float a2, float width) {
  if (width > kThinWidth) {
    Draw_PArc(cx, cy, r, a1, a2, width, width);
    return;
  }
  auto* a = Stamp(new DxfArc);
  a->m_fCX = PX(cx);
  a->m_fCY = PY(cy);
  a->m_fR = std::fabs(r * m_fScale);
  a->m_fA1 = a1;
  a->m_fA2 = a2;
  AppendEntity(a);
}

void CBase_SGT::Draw_PArc(float cx, float cy, float r, float a1, float a2, float startWidth, float endWidth) {
  double sweep = DxfNormDeg(a2 - a1);
  // Equal angles mean a full circle, not an empty arc.
  if (sweep == 0) sweep = 360;
  // Cuts the arc into equal pieces of at most 90 degrees. From 0 to 100 gives 2 pieces of 50
  // degrees, each with a bulge of tan 12.5, about 0.222.
  const int pieces = std::max(1, static_cast<int>(std::ceil(sweep / 90.0)));
  const double step = sweep / pieces;
  const double bulge = std::tan(DxfRad(step) / 4.0);
  const double rr = std::fabs(r * m_fScale);
  auto* p = Stamp(new DxfPolyline);
  for (int i = 0; i <= pieces; ++i) {
    double a = DxfRad(a1 + step * i);
    // The width runs evenly along the whole arc: from 10 to 30 over two pieces, the first goes
    // from 10 to 20 and the second from 20 to 30. The last vertex starts no piece and gets zeros.
    float w0 = static_cast<float>(startWidth + (endWidth - startWidth) * i / pieces);
    float w1 = static_cast<float>(startWidth + (endWidth - startWidth) * (i + 1) / pieces);
    DxfVertex v{static_cast<float>(PX(cx) + rr * std::cos(a)), static_cast<float>(PY(cy) + rr * std::sin(a)), 0,
                i < pieces ? w0 : 0, i < pieces ? w1 : 0, i < pieces ? static_cast<float>(bulge) : 0};
    p->m_aVertex.push_back(v);
  }
  AppendEntity(p);
}

void CBase_SGT::Draw_Point(float x, float y) {
  auto* p = Stamp(new DxfPoint);
  p->m_fX = PX(x);
  p->m_fY = PY(y);
  AppendEntity(p);
}

// An inner radius of 0 fills the ring to a disc: for r = 10 at scale 1, a line of width 10 runs
// round at radius 5.
void CBase_SGT::Draw_YuanDian(float x, float y, float r) { Draw_DoNut(x, y, 0, r); }

void CBase_SGT::Draw_DoNut(float x, float y, float r1, float r2) {
  // The radii may come in either order. With 2 and 4 at scale 1, the ring is a circle of radius 3
  // drawn with width 2. Unlike in Draw_Circle, the width follows the scale here.
  float rin = std::fabs(std::min(r1, r2) * m_fScale), rout = std::fabs(std::max(r1, r2) * m_fScale);
  if (rout <= 0) return;
  const float w = rout - rin, rm = (rout + rin) / 2;
  auto* p = Stamp(new DxfPolyline);
  p->m_aVertex.push_back(DxfVertex{PX(x) - rm, PY(y), 0, w, w, 1});
  p->m_aVertex.push_back(DxfVertex{PX(x) + rm, PY(y), 0, w, w, 1});
  p->m_nFlags = 1;
  AppendEntity(p);
}

// The angle is in degrees and turns clockwise about (x, y), which stays in place. With w = 4, h =
// 2, the corner at (0, 0) and angle 90, the corners are (0, 0), (0, -4), (2, -4) and (2, 0).
void CBase_SGT::Draw_Rect_LB(float w, float h, float x, float y, float angle, float width) {
  const double ux = std::cos(DxfRad(-angle)), uy = std::sin(DxfRad(-angle));
  const double vx = -uy, vy = ux;
  float xs[4], ys[4];
  const double cw[4] = {0, w, w, 0}, ch[4] = {0, 0, h, h};
  for (int i = 0; i < 4; ++i) {
    xs[i] = static_cast<float>(x + ux * cw[i] + vx * ch[i]);
    ys[i] = static_cast<float>(y + uy * cw[i] + vy * ch[i]);
  }
  Draw_Pline(4, xs, ys, width, 1);
}

void CBase_SGT::Draw_Rect_C(float w, float h, float cx, float cy, float angle, float width) {
  // Uses the same axes as Draw_Rect_LB and steps back half of each side from the centre; a
  // different sign of the angle here would shift the rectangle off its centre.
  const double ux = std::cos(DxfRad(-angle)), uy = std::sin(DxfRad(-angle));
  const double vx = -uy, vy = ux;
  Draw_Rect_LB(w, h, static_cast<float>(cx - ux * w / 2 - vx * h / 2), static_cast<float>(cy - uy * w / 2 - vy * h / 2),
               angle, width);
}

void CBase_SGT::DrawLineArrow(float x1, float y1, float x2, float y2) {
  const float X1 = PX(x1), Y1 = PY(y1), X2 = PX(x2), Y2 = PY(y2);
  AddLineW(X1, Y1, X2, Y2);
  const double len = std::hypot(X2 - X1, Y2 - Y1);
  // Two equal points give no direction, and the division below would fail, so the head is left
  // out.
  if (len <= 0) return;
  AddArrowHead(X2, Y2, static_cast<float>((X2 - X1) / len), static_cast<float>((Y2 - Y1) / len), m_fArrowLen,
               m_fArrowWidth, 0);
}

void CBase_SGT::DrawArcArrow(float cx, float cy, float r, float a1, float a2) {
  // A width of 1 keeps this a plain arc.
  Draw_Arc(cx, cy, r, a1, a2, 1.0f);
  const double a = DxfRad(a2), rr = std::fabs(r * m_fScale);
  // The head follows the tangent in the counterclockwise sense. With a2 = 90 the tip is at the top
  // of the arc and points left, direction (-1, 0).
  AddArrowHead(static_cast<float>(PX(cx) + rr * std::cos(a)), static_cast<float>(PY(cy) + rr * std::sin(a)),
               static_cast<float>(-std::sin(a)), static_cast<float>(std::cos(a)), m_fArrowLen, m_fArrowWidth, 0);
}

// --- texts -----------------------------------------------------------------------------

DxfText* CBase_SGT::Draw_Text(float x, float y, float height, float angle, const char* text) {
  // The height goes in as given, without the canvas scale.
  AddText(PX(x), PY(y), height, angle, text);
  // Relies on AddText having just appended its entity at the tail.
  return static_cast<DxfText*>(m_pTail);
}

namespace {

// Places a text of width w centred on `mid` along the unit direction (ux, uy),
// turned round to read left to right, its baseline `gap` off the line towards
// the text's own top (negative: below the line as read). Gives the lower-left
// corner and the angle.
void PlaceAlong(double midX, double midY, double ux, double uy, double w, double gap, float& x, float& y,
                float& angle) {
  // Turns a direction that points left, or straight down, so that the text does not stand on its
  // head. (-1, 0) becomes (1, 0) and a positive gap lies above; (0, -1) becomes (0, 1), so the
  // text reads upwards with the gap on the left. The tolerance treats nearly vertical lines as
  // vertical.
  if (ux < -1e-9 || (std::fabs(ux) <= 1e-9 && uy < 0)) {
    ux = -ux;
    uy = -uy;
  }
  const double vx = -uy, vy = ux;  // the text's up direction
  // Steps back half the width and then off the line: middle (100, 0), direction (1, 0), width 40
  // and gap 5 give (80, 5).
  x = static_cast<float>(midX - ux * w / 2 + vx * gap);
  y = static_cast<float>(midY - uy * w / 2 + vy * gap);
  angle = static_cast<float>(DxfNormDeg(DxfDeg(std::atan2(uy, ux))));
}

}  // namespace

DxfText* CBase_SGT::Draw_Text_Along_Line_Exact(float x1, float y1, float x2, float y2, float t, float shift,
                                               const char* text, float height, float gap) {
  const double X1 = PX(x1), Y1 = PY(y1), X2 = PX(x2), Y2 = PY(y2);
  const double len = std::hypot(X2 - X1, Y2 - Y1);
  // A line of no length takes the direction (1, 0), so its text lies level at the point.
  const double ux = len > 0 ? (X2 - X1) / len : 1, uy = len > 0 ? (Y2 - Y1) / len : 0;
  const CString s = CanvasText(text);
  const double w = CShx::TextWidth(s, height, StyleWidthFactor(s));
  const double mx = X1 + ux * (len * t + shift), my = Y1 + uy * (len * t + shift);
  float x, y, a;
  PlaceAlong(mx, my, ux, uy, w, gap, x, y, a);
  AddText(x, y, height, a, s);
  return static_cast<DxfText*>(m_pTail);
}

// With nDiv above 0 the text begins at nPos/nDiv of the line, otherwise it is centred. The place
// is counted from (x1, y1) even if the text is then turned round to be readable.
DxfText* CBase_SGT::Draw_Text_Along_Line(float x1, float y1, float x2, float y2, int nDiv, int nPos,
                                         const char* text, float height, float gap) {
  const double X1 = PX(x1), Y1 = PY(y1), X2 = PX(x2), Y2 = PY(y2);
  const double len = std::hypot(X2 - X1, Y2 - Y1);
  const CString s = CanvasText(text);
  const double w = CShx::TextWidth(s, height, StyleWidthFactor(s));
  // Start of the text along the line, then its middle.
  double start = nDiv > 0 ? len * nPos / nDiv : (len - w) / 2;
  // Converts the start to the fraction of the middle that the exact method expects. For length
  // 900, width 100, nDiv 3 and nPos 1, the start is 300, the middle 350 and t about 0.389.
  double t = len > 0 ? (start + w / 2) / len : 0;
  return Draw_Text_Along_Line_Exact(x1, y1, x2, y2, static_cast<float>(t), 0, s, height, gap);
}
