// Pen state, line work, texts and sheet symbols of the construction-drawing pen.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "codebook/material.h"
#include "codebook/pen.h"
#include "pen_internal.h"

namespace pen_detail {

std::string SignCodes(const char* text) {
  std::string out;
  if (!text) return out;
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  size_t n = std::strlen(text);
  for (size_t i = 0; i < n;) {
    unsigned char c = s[i];
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    size_t len = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
    bool valid = len > 0 && i + len <= n;
    for (size_t k = 1; valid && k < len; ++k) valid = (s[i + k] & 0xC0) == 0x80;
    if (valid) {
      out.append(text + i, len);
      i += len;
    } else {
      // A lone byte of the grade/diameter codes is the drawing font's sign.
      if (c >= 129 && c <= 140) out += "%%" + std::to_string(c);
      ++i;
    }
  }
  return out;
}

}  // namespace pen_detail

using pen_detail::kDeg;

CQkEnv G_QkEnv;

namespace {

// Paper heights (mm) of the text kinds 0..7.
constexpr float kKindPaper[8] = {3.5f, 3.0f, 2.5f, 5.0f, 7.0f, 2.5f, 10.0f, 14.0f};

struct SheetSize {
  float w, h;
};
constexpr SheetSize kSheets[5] = {{1189, 841}, {841, 594}, {594, 420}, {420, 297}, {297, 210}};

std::vector<CString> SplitCommas(const char* text) {
  std::vector<CString> parts;
  if (!text) return parts;
  std::string cur;
  for (const char* p = text;; ++p) {
    if (*p == ',' || *p == '\0') {
      parts.emplace_back(cur);
      cur.clear();
      if (!*p) break;
    } else {
      cur += *p;
    }
  }
  return parts;
}

}  // namespace

// --- one call's layer and colour -----------------------------------------------

CPenJT::CallStyle::CallStyle(CPenJT& pen, const char* layer, const char* color)
    : m_pen(pen), m_nColor(pen.m_nCurColor), m_strLayer(pen.m_strCurLayer), m_strLType(pen.m_strCurLType) {
  if (layer && *layer) pen.SetCurLayer(layer);
  if (color && *color) pen.SetCurColor(color);
}

CPenJT::CallStyle::~CallStyle() {
  m_pen.m_nCurColor = m_nColor;
  m_pen.m_strCurLayer = m_strLayer;
  m_pen.m_strCurLType = m_strLType;
}

// --- life cycle and state --------------------------------------------------------

CPenJT::CPenJT(const void*) {
  New_MemDxf();
  Add_Default_LineType();
  SetCurBiLi(1);
}

CPenJT::~CPenJT() = default;

void CPenJT::SetCurBiLi(float n, bool keepSizes) {
  if (!(n > 0) || !std::isfinite(n)) return;
  m_fBiLi = n;
  if (keepSizes) return;
  m_fDotSteelSize = kDotPaper * n;
  m_fLineSteelSize = kLinePaper * n;
  m_fBinderSize = kBinderPaper * n;
  m_fSpacingLength = 10.0f * n;
}

void CPenJT::Push_ENV() {
  PenEnv e{GetEnvDepth(), m_fBiLi,        m_fBiKuan,     m_fTextPaper,   m_fDotSteelSize, m_fLineSteelSize,
           m_fBinderSize, m_fSymbolFactor, m_fInsertAngle, m_nDimColor,    m_nSteelColor,   m_nJTState};
  CBase_SGT::Push_ENV();
  m_aPenEnv.push_back(e);
}

int CPenJT::Pop_ENV() {
  if (!CBase_SGT::Pop_ENV()) return 0;
  const int depth = GetEnvDepth();
  while (!m_aPenEnv.empty() && m_aPenEnv.back().nBaseDepth > depth) m_aPenEnv.pop_back();
  if (!m_aPenEnv.empty() && m_aPenEnv.back().nBaseDepth == depth) {
    const PenEnv& e = m_aPenEnv.back();
    m_fBiLi = e.fBiLi;
    m_fBiKuan = e.fBiKuan;
    m_fTextPaper = e.fTextPaper;
    m_fDotSteelSize = e.fDot;
    m_fLineSteelSize = e.fLine;
    m_fBinderSize = e.fBinder;
    m_fSymbolFactor = e.fSymbolFactor;
    m_fInsertAngle = e.fInsertAngle;
    m_nDimColor = e.nDimColor;
    m_nSteelColor = e.nSteelColor;
    m_nJTState = e.nJTState;
    m_aPenEnv.pop_back();
  }
  return 1;
}

void CPenJT::Set_EXT(const CPenJT* o) {
  if (!o || o == this) return;
  m_nCurColor = o->m_nCurColor;
  SetCurLayer(o->m_strCurLayer);
  if (o->m_strCurLType.IsEmpty() || !SetCurLType(o->m_strCurLType)) m_strCurLType.Empty();
  SetCurStyle(o->m_strCurStyle);
  m_fBiLi = o->m_fBiLi;
  m_fBiKuan = o->m_fBiKuan;
  m_fTextPaper = o->m_fTextPaper;
  m_fDotSteelSize = o->m_fDotSteelSize;
  m_fLineSteelSize = o->m_fLineSteelSize;
  m_fBinderSize = o->m_fBinderSize;
  m_fSpacingLength = o->m_fSpacingLength;
  m_fSymbolFactor = o->m_fSymbolFactor;
  m_nDimColor = o->m_nDimColor;
  m_nSteelColor = o->m_nSteelColor;
  m_DimStyle = o->m_DimStyle;
}

void CPenJT::SetDimColor(const char* color) { m_nDimColor = DxfColorFromText(color); }
void CPenJT::SetSteelColor(const char* color) { m_nSteelColor = DxfColorFromText(color); }

void CPenJT::SetCurTextHight(float h) {
  if (h > 0 && std::isfinite(h)) m_fTextPaper = h;
}

float CPenJT::GetCurZiGao(int kind) const {
  const float paper = (kind >= 0 && kind < 8) ? kKindPaper[kind] : m_fTextPaper;
  return paper * m_fBiLi * G_HightText;
}

void CPenJT::SetCurDrawLineEnv(int kind) { ApplyLineKind(kind); }

int CPenJT::SetCurLayer_Check(const char* name) {
  if (!name || !FindLayer(name)) return 0;
  return SetCurLayer(name);
}

void CPenJT::SetLayerEnv(int a, int b, int c) {
  m_aLayerEnv[0] = a;
  m_aLayerEnv[1] = b;
  m_aLayerEnv[2] = c;
}

void CPenJT::SetInsertCondition(float dx, float dy, float angle, float scale) {
  m_fOrgX = dx;
  m_fOrgY = dy;
  m_fInsertAngle = angle;
  m_fScale = scale > 0 ? scale : 1;
}

void CPenJT::ResetInsertCondition() { SetInsertCondition(0, 0, 0, 1); }

void CPenJT::SetExtDataTuSu(int kind, int subKind) {
  m_nTuSuKind = kind;
  m_nTuSuSubKind = subKind;
  ++m_nTuSuSerial;
}

void CPenJT::BeginAddExtDataTuSu() {
  EndGroup();
  m_aGroups.push_back(Group{GetEntityCount(), 0, 1, m_nTuSuKind, m_nTuSuSubKind, m_nTuSuSerial});
  m_nOpenGroup = static_cast<int>(m_aGroups.size()) - 1;
}

void CPenJT::EndAddExtDataTuSu() { EndGroup(); }

void CPenJT::BeginGroup() {
  EndGroup();
  m_aGroups.push_back(Group{GetEntityCount(), 0, 2});
  m_nOpenGroup = static_cast<int>(m_aGroups.size()) - 1;
}

void CPenJT::EndGroup() {
  if (m_nOpenGroup < 0) return;
  Group& g = m_aGroups[static_cast<size_t>(m_nOpenGroup)];
  g.count = GetEntityCount() - g.first;
  m_nOpenGroup = -1;
}

void CPenJT::OnAppend(DxfEntity* e) {
  if (m_nJTState && e) e->m_strLayer = m_strJTLayer;
  if (e && m_nOpenGroup >= 0) {
    const Group& g = m_aGroups[static_cast<size_t>(m_nOpenGroup)];
    if (g.kind == 1) e->m_nTuSuKind = g.tuSuKind, e->m_nTuSuSubKind = g.tuSuSubKind, e->m_nTuSuSerial = g.serial;
  }
  CBase_SGT::OnAppend(e);
}

// --- line work ---------------------------------------------------------------------

float CPenJT::ApplyLineKind(int kind) {
  struct Pattern {
    int kind;
    const char* base;
    int count;
    float elements[4];
  };
  static const Pattern kPatterns[] = {{7, "CENTER", 4, {12, -3, 2, -3}}, {8, "DASHED", 2, {4, -2, 0, 0}}};
  for (const Pattern& p : kPatterns) {
    if (p.kind != kind) continue;
    CString name;
    name.Format("PEN_%s_%g", p.base, static_cast<double>(m_fBiLi));
    name.Replace(".", "_");
    if (!FindLType(name)) {
      float len = 0;
      for (int i = 0; i < p.count; ++i) len += std::fabs(p.elements[i]);
      Add_LType(name, p.base, p.count, len * m_fBiLi, p.elements, m_fBiLi);
    }
    SetCurLType(name);
    return 0;
  }
  SetCurLType("CONTINUOUS");
  if (kind == 19) return m_fLineSteelSize;
  return GetAbsLength(m_fBiKuan);
}

void CPenJT::AddPolyline(std::vector<DxfVertex> local, float width, bool closed) {
  if (local.size() < 2) return;
  auto* pl = new DxfPolyline;
  pl->m_strLayer = m_strCurLayer;
  pl->m_nColor = m_nCurColor;
  pl->m_strLType = m_strCurLType;
  for (DxfVertex& v : local) {
    v.x = Px(v.x);
    v.y = Py(v.y);
    v.startWidth = v.endWidth = width > 0 ? width : 0;
  }
  pl->m_aVertex = std::move(local);
  pl->m_nFlags = closed ? 1 : 0;
  AppendEntity(pl);
}

void CPenJT::AddTriangle(float x1, float y1, float x2, float y2, float x3, float y3) {
  auto* s = new DxfSolid;
  s->m_strLayer = m_strCurLayer;
  s->m_nColor = m_nCurColor;
  const float xs[4] = {x1, x2, x3, x3}, ys[4] = {y1, y2, y3, y3};
  for (int i = 0; i < 4; ++i) {
    s->m_fX[i] = Px(xs[i]);
    s->m_fY[i] = Py(ys[i]);
  }
  AppendEntity(s);
}

void CPenJT::ArrowHead(float x, float y, float ux, float uy, float len, float width) {
  const float bx = x - ux * len, by = y - uy * len;
  const float nx = -uy * width / 2, ny = ux * width / 2;
  AddTriangle(x, y, bx + nx, by + ny, bx - nx, by - ny);
}

void CPenJT::Draw_Line(int kind, float x1, float y1, float x2, float y2, bool, const char* layer,
                       const char* color) {
  CallStyle st(*this, layer, color);
  const float w = ApplyLineKind(kind);
  CBase_SGT::Draw_Line(x1, y1, x2, y2, w > 1 ? w : 1.0f);
}

void CPenJT::Draw_Circle(int kind, float x, float y, float r, bool, const char* layer, const char* color) {
  CallStyle st(*this, layer, color);
  const float w = ApplyLineKind(kind);
  CBase_SGT::Draw_Circle(x, y, r, w > 1 ? w : 1.0f);
}

void CPenJT::Draw_Arc(int kind, float cx, float cy, float r, float a1, float a2, bool, const char* layer,
                      const char* color) {
  CallStyle st(*this, layer, color);
  const float w = ApplyLineKind(kind);
  CBase_SGT::Draw_Arc(cx, cy, r, a1, a2, w > 1 ? w : 1.0f);
}

void CPenJT::Draw_PLine(int kind, int n, const float* xs, const float* ys, const float* bulges, int closed,
                        const char* layer, const char* color) {
  if (n < 2 || !xs || !ys) return;
  CallStyle st(*this, layer, color);
  const float w = ApplyLineKind(kind);
  std::vector<DxfVertex> v(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    v[static_cast<size_t>(i)].x = xs[i];
    v[static_cast<size_t>(i)].y = ys[i];
    v[static_cast<size_t>(i)].bulge = bulges ? bulges[i] : 0;
  }
  AddPolyline(std::move(v), w > 1 ? w : 0, closed != 0);
}

void CPenJT::LineTo(int kind, float x, float y, bool flag, const char* layer, const char* color) {
  Draw_Line(kind, m_fCurX, m_fCurY, x, y, flag, layer, color);
  m_fCurX = x;
  m_fCurY = y;
}

void CPenJT::LineTo_Relative(int kind, float dx, float dy, bool flag, const char* layer, const char* color) {
  LineTo(kind, m_fCurX + dx, m_fCurY + dy, flag, layer, color);
}

void CPenJT::Draw_Rectangle_LB(float x, float y, float w, float h, float angle, bool filled) {
  const float c = std::cos(angle * kDeg), s = std::sin(angle * kDeg);
  const float lx[4] = {0, w, w, 0}, ly[4] = {0, 0, h, h};
  float xs[4], ys[4];
  for (int i = 0; i < 4; ++i) {
    xs[i] = x + lx[i] * c - ly[i] * s;
    ys[i] = y + lx[i] * s + ly[i] * c;
  }
  if (filled) {
    AddTriangle(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]);
    AddTriangle(xs[0], ys[0], xs[2], ys[2], xs[3], ys[3]);
  }
  Draw_PLine(6, 4, xs, ys, nullptr, 1);
}

int CPenJT::Draw_Hatch(const std::vector<float>& xs, const std::vector<float>& ys, const std::vector<float>&,
                       const char* patFile, const char* patName, float angle, float scale, bool, bool, int,
                       const char* layer, const char* color) {
  CallStyle st(*this, layer, color);
  const int n = static_cast<int>(std::min(xs.size(), ys.size()));
  return CBase_SGT::Draw_Hatch(n, xs.data(), ys.data(), nullptr, patFile, patName, angle, scale);
}

// --- texts ----------------------------------------------------------------------------

DxfText* CPenJT::Draw_Text(int kind, float x, float y, float angle, const char* text, const char* key,
                           const char* layer, const char* color) {
  if (!text || !*text) return nullptr;
  CallStyle st(*this, layer, color);
  const std::string t = pen_detail::SignCodes(text);
  DxfText* e = CBase_SGT::Draw_Text(x, y, GetCurZiGao(kind), angle, t.c_str());
  if (!e) return nullptr;
  int h = 0, v = 0;
  pen_detail::ParseKey(key, h, v);
  if (h || v) {
    e->m_nHAlign = h;
    e->m_nVAlign = v;
    e->m_fAlignX = e->m_fX;
    e->m_fAlignY = e->m_fY;
  }
  return e;
}

DxfText* CPenJT::Draw_RectText(int kind, float x, float y, float w, float h, float angle, const char* text, int frame,
                               const char* key, const char* layer, const char* color) {
  CallStyle st(*this, layer, color);
  if (frame) Draw_Rectangle_LB(x, y, w, h, angle, false);
  int ha = 1, va = 2;
  pen_detail::ParseKey(key, ha, va);
  const float fx = ha == 0 ? 0.1f : ha == 1 ? 0.5f : 0.9f;
  const float fy = va == 3 ? 0.9f : va == 2 ? 0.5f : 0.1f;
  const float c = std::cos(angle * kDeg), s = std::sin(angle * kDeg);
  const float px = x + fx * w * c - fy * h * s, py = y + fx * w * s + fy * h * c;
  static const char* kKeys[4][3] = {{"BL", "BC", "BR"}, {"BL", "BC", "BR"}, {"ML", "MC", "MR"}, {"TL", "TC", "TR"}};
  return Draw_Text(kind, px, py, angle, text, kKeys[va][ha]);
}

// --- sheet ------------------------------------------------------------------------------

void CPenJT::Draw_DrawingName(float x, float y, const char* text, bool underline, char, const char* layer,
                              const char* color) {
  if (!text) return;
  CallStyle st(*this, layer, color);
  DxfText* t = Draw_Text(4, x, y, 0, text, "BC");
  if (!underline || !t) return;
  const float half = GetTextWidth(t->m_strText, t->m_fHeight, t->m_fWidthFactor) / 2 / m_fScale;
  const float y1 = y - GetAbsLength(1.5f), y2 = y - GetAbsLength(2.5f);
  const float xs[2] = {x - half, x + half};
  float ys[2] = {y1, y1};
  ApplyLineKind(6);
  AddPolyline({DxfVertex{xs[0], y1}, DxfVertex{xs[1], y1}}, GetAbsLength(0.6f), false);
  ys[0] = ys[1] = y2;
  Draw_PLine(6, 2, xs, ys, nullptr, 0);
}

int CPenJT::Draw_Border(int sheet, float x0, float y0, float r1, float r2, bool titleBlock, float r3, float r4,
                        float titleW, float titleH, const char* fields, const char* unit, const char* r5, bool b2,
                        int r6, int r7, float binding, float margin, const char* r8) {
  const SheetSize& s = kSheets[(sheet >= 0 && sheet < 5) ? sheet : 2];
  return Draw_Border(s.w, s.h, x0, y0, r1, r2, titleBlock, r3, r4, titleW, titleH, fields, unit, r5, b2, r6, r7,
                     binding, margin, r8);
}

int CPenJT::Draw_Border(float w, float h, float x0, float y0, float, float, bool titleBlock, float, float,
                        float titleW, float titleH, const char* fields, const char* unit, const char*, bool, int, int,
                        float binding, float margin, const char*) {
  if (!(w > 0) || !(h > 0)) return 0;
  Push_ENV();
  SetCurBiKuan(0);
  const float n = m_fBiLi;
  Draw_Rectangle_LB(x0, y0, w * n, h * n, 0, false);
  if (binding < 0) binding = 0;
  if (margin < 0) margin = 0;
  const float ix = x0 + binding * n, iy = y0 + margin * n;
  const float iw = (w - binding - margin) * n, ih = (h - 2 * margin) * n;
  if (iw > 0 && ih > 0) {
    SetCurBiKuan(0.7f);
    Draw_Rectangle_LB(ix, iy, iw, ih, 0, false);
    SetCurBiKuan(0);
  }
  if (titleBlock && titleW > 0 && titleH > 0 && iw > 0 && ih > 0) {
    const float tw = std::min(titleW * n, iw), th = std::min(titleH * n, ih);
    const float tx = ix + iw - tw, ty = iy;
    SetCurBiKuan(0.5f);
    Draw_Rectangle_LB(tx, ty, tw, th, 0, false);
    SetCurBiKuan(0);
    const float split = tx + 0.4f * tw;
    Draw_Line(6, split, ty, split, ty + th, true);
    const std::vector<CString> right = SplitCommas(fields);
    const std::vector<CString> left = SplitCommas(unit);
    const int rows = 4;
    for (int i = 1; i < rows; ++i) Draw_Line(6, split, ty + th * i / rows, tx + tw, ty + th * i / rows, true);
    for (size_t i = 0; i < right.size() && i < static_cast<size_t>(rows); ++i)
      Draw_Text(0, split + GetAbsLength(2), ty + th * (rows - 1 - static_cast<float>(i) + 0.5f) / rows, 0, right[i],
                "ML");
    if (!left.empty()) Draw_Text(3, tx + 0.2f * tw, ty + th / 2, 0, left[0], "MC");
  }
  Pop_ENV();
  return 1;
}

void CPenJT::Draw_SectionLine(float x1, float y1, float x2, float y2, const char* label, int right, int withLine,
                              const char* layer, const char* color) {
  const float L = std::hypot(x2 - x1, y2 - y1);
  if (!(L > 0)) return;
  CallStyle st(*this, layer, color);
  const float ux = (x2 - x1) / L, uy = (y2 - y1) / L;
  const float side = right ? -1.0f : 1.0f;
  const float nx = -uy * side, ny = ux * side;
  const float a = GetAbsLength(6), b = GetAbsLength(4), w = GetAbsLength(0.7f);
  ApplyLineKind(6);
  const float ends[2][3] = {{x1, y1, -1}, {x2, y2, 1}};
  for (const auto& e : ends) {
    const float ox = e[0] + e[2] * ux * a, oy = e[1] + e[2] * uy * a;
    AddPolyline({DxfVertex{e[0], e[1]}, DxfVertex{ox, oy}}, w, false);
    AddPolyline({DxfVertex{ox, oy}, DxfVertex{ox + nx * b, oy + ny * b}}, w, false);
    if (label && *label)
      Draw_Text(1, ox + nx * b + e[2] * ux * GetAbsLength(2), oy + ny * b + e[2] * uy * GetAbsLength(2), 0, label,
                "MC");
  }
  if (withLine) Draw_Line(7, x1, y1, x2, y2, true);
}

void CPenJT::Draw_BreakLine(float x1, float y1, float x2, float y2, const char* layer, const char* color) {
  const float L = std::hypot(x2 - x1, y2 - y1);
  if (!(L > 0)) return;
  CallStyle st(*this, layer, color);
  const float ux = (x2 - x1) / L, uy = (y2 - y1) / L, nx = -uy, ny = ux;
  const float s = std::min(GetAbsLength(m_fBreakSize > 0 ? m_fBreakSize : 3.0f), L / 3);
  const int zig = m_nBreakMode == 1 ? 2 : 1;
  // A run longer than its share of the line would fold the zigzags over each other.
  const float swing = m_fBreakSwing > 0 ? m_fBreakSwing : s;
  const float run = m_fBreakRun > 0 ? std::min(m_fBreakRun, L / static_cast<float>(zig + 1)) : s;
  std::vector<float> xs{x1}, ys{y1};
  for (int k = 0; k < zig; ++k) {
    const float t = L * static_cast<float>(k + 1) / static_cast<float>(zig + 1);
    const float pts[4][2] = {{t - run / 2, 0}, {t - run / 4, swing}, {t + run / 4, -swing}, {t + run / 2, 0}};
    for (const auto& p : pts) {
      xs.push_back(x1 + ux * p[0] + nx * p[1]);
      ys.push_back(y1 + uy * p[0] + ny * p[1]);
    }
  }
  xs.push_back(x2);
  ys.push_back(y2);
  Draw_PLine(6, static_cast<int>(xs.size()), xs.data(), ys.data(), nullptr, 0);
}

// --- symbols -------------------------------------------------------------------------------

void CPenJT::Draw_ForceSymbol(float x1, float y1, float x2, float y2, const char* label, float s1, float s2, float s3) {
  const float L = std::hypot(x2 - x1, y2 - y1);
  if (!(L > 0)) return;
  const float f = m_fSymbolFactor > 0 ? m_fSymbolFactor : 1;
  const float len = std::min(GetAbsLength((s1 > 0 ? s1 : 3.0f) * f), L);
  const float wid = GetAbsLength((s2 > 0 ? s2 : 1.0f) * f);
  Draw_Line(6, x1, y1, x2, y2, true);
  ArrowHead(x2, y2, (x2 - x1) / L, (y2 - y1) / L, len, wid);
  if (label && *label) {
    const float keep = m_fTextPaper;
    m_fTextPaper = (s3 > 0 ? s3 : 3.0f) * f;
    Draw_Text(-1, x1, y1, 0, label, "BC");
    m_fTextPaper = keep;
  }
}

void CPenJT::Draw_MomentSymbol(float cx, float cy, float r, float a1, float a2, const char* label, float s1, float s2,
                               float s3) {
  if (!(r > 0) || a1 == a2) return;
  const float f = m_fSymbolFactor > 0 ? m_fSymbolFactor : 1;
  Draw_Arc(6, cx, cy, r, std::min(a1, a2), std::max(a1, a2), true);
  const float dir = a2 > a1 ? 1.0f : -1.0f;
  const float tx = -std::sin(a2 * kDeg) * dir, ty = std::cos(a2 * kDeg) * dir;
  const float px = cx + r * std::cos(a2 * kDeg), py = cy + r * std::sin(a2 * kDeg);
  ArrowHead(px, py, tx, ty, GetAbsLength((s1 > 0 ? s1 : 3.0f) * f), GetAbsLength((s2 > 0 ? s2 : 1.0f) * f));
  if (label && *label) {
    const float keep = m_fTextPaper;
    m_fTextPaper = (s3 > 0 ? s3 : 3.0f) * f;
    const float am = (a1 + a2) / 2 * kDeg;
    Draw_Text(-1, cx + (r + GetAbsLength(2)) * std::cos(am), cy + (r + GetAbsLength(2)) * std::sin(am), 0, label,
              "MC");
    m_fTextPaper = keep;
  }
}
