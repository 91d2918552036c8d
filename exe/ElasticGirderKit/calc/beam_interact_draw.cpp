// The interaction item's calculation and load sketches and the result
// diagrams of its calculation.
#include "calc/beam_interact_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calc/beam_interact_calc.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

namespace {

CString Fmt(const char* fmt, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, v);
  return buf;
}

// A load of the kind stands at x metres from the span's start: a couple
// (kind 1) at X1, a force (kind 0) at X1 or at an end of a partial linear
// load, within 1e-4 of the span's length; none on a span shorter than 1e-6.
bool LoadStandsAt(const CBeamSpanEx& span, int kind, float x) {
  const float L = span.length;
  if (!(L >= 1e-6f)) return false;
  const float s = x / L;
  for (const auto& l : span.loads) {
    if (l->kind == kind && std::fabs(l->X1 / L - s) < 1e-4f) return true;
    if (kind == 0 && l->kind == 5 && (std::fabs(l->X1 / L - s) < 1e-4f || std::fabs((l->X1 + l->X2) / L - s) < 1e-4f))
      return true;
  }
  return false;
}

// Centred text.
void Centred(CBase_SGT& c, float x, float y, float h, const char* text) {
  const float w = c.GetTextWidth(text, h, 0.75f);
  c.Draw_Text(x - w / 2, y, h, 0, text);
}

// Lowest point of what the canvas holds, or 0 when it is empty.
float Bottom(const CBase_SGT& c) {
  if (c.GetEntityCount() == 0) return 0;
  const CFRect r = c.GetFRect();
  return std::min(r.top, r.bottom);
}

// A load arrow of P at (x, b), its shaft `length` long, its head c big.
void Arrow(CBase_SGT& c, float x, float b, float P, float length, float head) {
  if (std::fabs(P) < 1e-6f) return;
  c.Draw_Line(x, b, x, b + length);
  const float dir = P > 0 ? 1.0f : -1.0f;
  const float ty = P > 0 ? b : b + length;
  // The head as four strokes from the tip and back to it.
  c.MoveTo(x, ty);
  c.LineTo(x - 0.5f * head, ty + dir * head);
  c.LineTo(x, ty + dir * head * 2 / 3);
  c.LineTo(x + 0.5f * head, ty + dir * head);
  c.LineTo(x, ty);
}

// The load symbols of the load sketch, at the sizes the sketch derived.
struct LoadSymbols {
  CBase_SGT& c;
  float r, head, spacing;

  explicit LoadSymbols(CBase_SGT& canvas, const CBeamInteractBaseData& b)
      : c(canvas), r(b.loadUnit), head(b.arrowHeadSize), spacing(b.loadArrowSpacing) {}

  void Label(float x, float y, float v) {
    c.Push_ENV();
    c.SetCurColor(0);
    c.Draw_Text(x, y, 0.8f * r, 0, Fmt("%.2f", v));
    c.Pop_ENV();
  }
  // A concentrated load's arrow and label.
  void Force(float x, float b, float P) {
    if (std::fabs(P) < 1e-6f) return;
    Arrow(c, x, b, P, r, head);
    Label(x - 0.8f * r, b + 1.2f * r, P);
  }
  void Couple(float x, float b, float M) {
    if (std::fabs(M) < 1e-6f) return;
    const float R = 0.8f * r, s = M > 0 ? 1.0f : -1.0f;
    c.Draw_Arc(x, b, R, -30, 210);
    const float ex = x + s * 0.866f * R, ey = b - 0.5f * R;
    c.Draw_Line(ex, ey, ex + s * 0.65f * R / 3, ey + 0.85f * R / 3);
    c.Draw_Line(ex, ey, ex, ey + R / 3);
    Label(x - 0.8f * r, b + 1.2f * r, M);
  }
  // A block of arrows from x1 to x2 at base b, q1 to q2, height factor g.
  void Block(float x1, float x2, float b, float q1, float q2, float g, int labels) {
    if (std::fabs(q1) < 1e-6f && std::fabs(q2) < 1e-6f) return;
    const float qmax = std::max(std::fabs(q1), std::fabs(q2));
    const float h1 = g * r * q1 / qmax, h2 = g * r * q2 / qmax;
    const int n = static_cast<int>((x2 - x1) / spacing) + 1;
    for (int i = 0; i <= n; ++i) {
      const float f = static_cast<float>(i) / static_cast<float>(n);
      const float x = x1 + f * (x2 - x1), v = x2 - x1 < 1e-6f ? (h1 + h2) / 2 : h1 + f * (h2 - h1);
      Arrow(c, x, b, v, std::fabs(v), head);
    }
    c.Draw_Line(x1, b, x2, b);
    c.Draw_Line(x1, b + h1, x2, b + h2);
    if (labels == 1) Label((x1 + x2) / 2 - 0.8f * r, b + g * r + r / 5, q1);
    if (labels == 2) {
      Label(x1 - 0.8f * r, b + h1 + r / 5, q1);
      Label(x2 - 0.8f * r, b + h2 + r / 5, q2);
    }
  }
};

}  // namespace

void NewInteractDrawing(CBase_SGT& c) {
  c.New_MemDxf();
  c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c.Write_Tables();
  c.SetCurStyle("HZ");
}

void CBeamInteractItem::DeriveDrawingSizes() {
  CBeamInteractBaseData& b = base;
  const float S = DrawingScale();
  float sum = 0, longest = 0;
  for (const auto& s : spans) sum += s.length, longest = std::max(longest, s.length);
  b.sketchTotalLength = S * (sum < 0 ? 0.001f : sum);
  // A beam of no length still needs a unit: the arrow spacing h/50 divides.
  const float h = S * (longest <= 0 ? 0.001f : longest);
  b.sketchLength = h;
  b.bandHeight = h / 5, b.textHeight = h / 40, b.arrowHeadSize = h / 200;
  b.loadArrowSpacing = h / 50, b.supportSymbolSize = h / 100;
}

int CBeamInteractItem::DrawSupport(float x, float y, int code, CBase_SGT& c) const {
  if (code != 1 && code != 2) return 1;
  const float u = base.supportSymbolSize;
  c.Push_ENV();
  c.SetCurColor(3);
  if (code == 1) {
    c.Draw_Line(x, y, x, y - 5 * u);
  } else {
    c.Draw_Circle(x, y - 0.5f * u, 0.5f * u);
    c.Draw_Circle(x, y - 4.5f * u, 0.5f * u);
    c.Draw_Line(x, y - u, x, y - 4 * u);
  }
  c.Draw_Line(x - 2.5f * u, y - 5 * u, x + 2.5f * u, y - 5 * u);
  for (int i = 0; i <= 5; ++i) c.Draw_Line(x - 2.5f * u + i * u, y - 5 * u, x - 3 * u + i * u, y - 6 * u);
  c.Pop_ENV();
  return 1;
}

int CBeamInteractItem::DrawGroundStrip(float x1, float y1, float x2, float y2, float s, CBase_SGT& c) const {
  s = std::max(s, 1e-4f);
  c.Push_ENV();
  c.Draw_Pline(x1, y1, x2, y2, s / 4, s / 4);
  const float L = std::hypot(x2 - x1, y2 - y1);
  if (L > 0) {
    const float ux = (x2 - x1) / L, uy = (y2 - y1) / L;
    const int n = static_cast<int>(L / s);
    for (int i = 1; i <= n - 2; ++i) {
      const float ax = x1 + ux * i * s, ay = y1 + uy * i * s - s;
      const float bx = x1 + ux * (i + 1) * s, by = y1 + uy * (i + 1) * s;
      c.Draw_Line(ax, ay, bx, by);
    }
  }
  c.Pop_ENV();
  return 1;
}

float CBeamInteractItem::EdgeExtent(int side) const {
  float reach = 0;
  for (const auto& l : side == 0 ? leftEdgeLoads : rightEdgeLoads) {
    const float v = l->kind == 0 ? l->X1 : l->X1 + l->X2;
    if (v - reach > 1e-4f) reach = v;
  }
  return reach * DrawingScale();
}

int CBeamInteractItem::DrawSpans(float x, float y, CBase_SGT& c, int kind) const {
  const float S = DrawingScale(), T = base.sketchTotalLength, t = base.textHeight;
  c.Push_ENV();
  c.SetCurStyle("HZ");
  DrawSupport(x, y, leftSupport, c);
  DrawSupport(x + T, y, rightSupport, c);
  float x0 = x;
  float greatest = 0;
  for (const auto& s : spans) greatest = std::max(greatest, s.section.m_fSize[4]);
  for (size_t i = 0; i < spans.size(); ++i) {
    const CBeamSpanEx& s = spans[i];
    const float l = S * s.length;
    const float sizes[8] = {3 * t, 0.8f * t, 0.8f * t, t, 0.2f * t, t, 1.2f * t, -1.3f * t};
    for (int k = 0; k < 8; ++k) c.m_DimStyle[k] = sizes[k];
    c.SetCurColor(3);
    const float yd = kind == 0 ? y + 5 * t : y - 2 * t;
    c.Draw_Dim_Points(x0, yd, x0 + l, yd, Fmt("%.3f", s.length), 0, 1);
    const bool current = kind == 0 ? static_cast<int>(i) == currentSpan : static_cast<int>(i) + 2 == currentLoadGroup;
    c.SetCurColor(current ? 1 : 3);
    c.Draw_Line(x0, y, x0 + l, y);
    if (kind == 0) {
      // The section at a size that keeps the tallest within the span.
      CBase_SGT pen;
      NewInteractDrawing(pen);
      const float kp = greatest > 1 ? 1000 / greatest : 1;
      s.section.DrawShape(pen, kp);
      const float f = T / greatest < 1 ? 0.2f * T / greatest : 1.0f, g = f / kp;
      if (pen.GetEntityCount() > 0) {
        const CFRect r = pen.GetFRect();
        const float low = std::min(r.top, r.bottom), mid = (r.left + r.right) / 2;
        c.InsertDxf(&pen, x0 + l / 2 - mid * g, y + 5 * t - low * g, 0, g, g);
      }
    }
    if (i + 1 < spans.size()) DrawSupport(x0 + l, y, s.rightSupport, c);
    x0 += l;
  }
  c.Pop_ENV();
  return 1;
}

int CBeamInteractItem::DrawCalcSketch(float x, float y, CBase_SGT& c) {
  const CBeamInteractBaseData& b = base;
  const float S = DrawingScale(), T = b.sketchTotalLength, t = b.textHeight;
  base.loadUnit = b.sketchLength / 32;
  c.Push_ENV();
  c.SetCurColor(7);
  const float e = 0.05f * T + 1e-4f;
  float x0 = x;
  for (const auto& s : spans) {
    DrawGroundStrip(x0, y, x0 + S * s.length, y, T / 100, c);
    x0 += S * s.length;
  }
  c.SetCurColor(9);
  DrawGroundStrip(x - e, y, x, y, T / 100, c);
  DrawGroundStrip(x + T, y, x + T + e, y, T / 100, c);
  if (model == 0) c.Draw_Text(x + T / 2 - 2 * t, y - 4.5f * t, t, 0, Fmt("K=%.1f", b.bedCoefficient));
  // The layers carry their own moduli; the foundation's text stays empty.
  if (model == 2) c.Draw_Text(x + T / 2 - 2 * t, y - 4.5f * t, t, 0, "");
  if (model == 1 || model == 3) {
    char text[64];
    std::snprintf(text, sizeof text, "E0=%.1f,u0=%.2f", b.foundationModulus, b.foundationPoisson);
    c.Draw_Text(x + T / 2 - 4 * t, y - 4.5f * t, t, 0, text);
  }
  float lowest = y - 4 * t;
  if (model == 2) {
    c.SetCurColor(7);
    c.m_DimStyle[5] = 0.02f * T;
    auto mark = [&](float level, float value) {
      const float saved = c.m_fBiLiChi;
      c.SetBiLiChi(T / 100);
      c.Draw_BiaoGao(x + T + e - 0.01f * T, level, value);
      c.SetBiLiChi(saved);
    };
    mark(y, 0);
    float D = 0;
    for (int k = 0; k < std::clamp(b.layerCount, 0, kBeamMaxLayers); ++k) {
      D -= b.layerThickness[k];
      if (-D * S > T) break;
      const float level = y + D * S;
      c.Draw_Line(x - e, level, x + T + e, level);
      mark(level, D);
      c.Draw_Text(x - e, level + 0.2f * t, t, 0, Fmt("Es=%.1f (MPa)", b.layerEs[k]));
      lowest = level;
    }
  }
  c.SetCurColor(7);
  c.SetCurStyle("HZ");
  c.Draw_Text(x + T / 2 - 1.8f * t, model == 2 ? lowest - 5 * t : y - 9 * t, 1.2f * t, 0, "计算简图");
  DrawSpans(x, y, c, 0);
  c.Pop_ENV();
  return 1;
}

int CBeamInteractItem::DrawLoadSketch(float x, float y, CBase_SGT& c) {
  const CBeamInteractBaseData& b = base;
  const float S = DrawingScale(), T = b.sketchTotalLength, t = b.textHeight;
  base.loadUnit = b.sketchLength / 32;
  const float r = b.loadUnit;
  LoadSymbols k(c, b);
  c.Push_ENV();
  c.SetCurColor(7);
  const float e = 0.05f * T + std::max(std::max(EdgeExtent(0), EdgeExtent(1)), 1e-4f);
  float x0 = x;
  for (const auto& s : spans) {
    DrawGroundStrip(x0, y, x0 + S * s.length, y, T / 100, c);
    x0 += S * s.length;
  }
  c.SetCurColor(currentLoadGroup == 0 ? 1 : 9);
  DrawGroundStrip(x - e, y, x, y, T / 100, c);
  c.SetCurColor(currentLoadGroup == 1 ? 1 : 9);
  DrawGroundStrip(x + T, y, x + T + e, y, T / 100, c);
  float level = y + 1.5f * r;
  float greatestArea = 0;
  for (const auto& s : spans) greatestArea = std::max(greatestArea, s.section.m_fArea);
  bool self = false;
  if (greatestArea >= 1e-4f && b.selfWeight == 1) {
    c.SetCurColor(4);
    x0 = x;
    for (const auto& s : spans) {
      const float w = std::max(b.beamUnitWeight, 0.0f) * (s.section.m_fArea * 1e-6f);
      if (w > 1e-6f) k.Block(x0, x0 + S * s.length, y + r, w, w, s.section.m_fArea / greatestArea, 1), self = true;
      x0 += S * s.length;
    }
    if (self) level += 2 * r;
  }
  float spanLevel = level - r;
  if (std::fabs(b.fullDeadLoad + b.fullLiveLoad) > 1e-6f) {
    int blocks = 0;
    float liveLevel = level;
    if (std::fabs(b.fullDeadLoad) > 1e-6f) {
      c.SetCurColor(4);
      k.Block(x, x + T, level, b.fullDeadLoad, b.fullDeadLoad, 1, 1);
      ++blocks;
      liveLevel += 2.5f * r;
    }
    if (std::fabs(b.fullLiveLoad) > 1e-6f) {
      c.SetCurColor(2);
      k.Block(x, x + T, liveLevel, b.fullLiveLoad, b.fullLiveLoad, 1, 1);
      ++blocks;
    }
    spanLevel = level + 2 * r * static_cast<float>(blocks);
  }
  x0 = x;
  for (const auto& s : spans) {
    float lv = spanLevel;
    const float L = S * s.length;
    for (const auto& l : s.loads) {
      const bool dead = l->loadClass == 1;
      const float foot = lv + (dead ? r : 2 * r);
      lv = foot + (dead ? 1.5f : 2.0f) * r;
      c.SetCurColor(dead ? 4 : 2);
      const float X1 = S * l->X1, X2 = S * l->X2;
      switch (l->kind) {
        case 0: k.Force(x0 + X1, foot, l->P1); break;
        case 1: k.Couple(x0 + X1, foot, l->P1); break;
        case 2: k.Block(x0, x0 + L, foot, l->P1, l->P1, 1, 1); break;
        case 3:
          k.Block(x0, x0 + L / 2, foot, 0, l->P1, 1, 0);
          k.Block(x0 + L / 2, x0 + L, foot, l->P1, 0, 1, 0);
          k.Label(x0 + L / 2 - 0.8f * r, foot + r + r / 5, l->P1);
          break;
        case 4:
          k.Block(x0, x0 + X1, foot, 0, l->P1, 1, 0);
          k.Block(x0 + X1, x0 + L - X1, foot, l->P1, l->P1, 1, 1);
          k.Block(x0 + L - X1, x0 + L, foot, l->P1, 0, 1, 0);
          break;
        case 5: k.Block(x0 + X1, x0 + X1 + X2, foot, l->P1, l->P2, 1, 2); break;
        default: break;
      }
    }
    x0 += L;
  }
  for (int side = 0; side < 2; ++side) {
    float lv = y;
    for (const auto& l : side == 0 ? leftEdgeLoads : rightEdgeLoads) {
      const bool dead = l->loadClass == 1;
      const float foot = dead ? lv : lv + 0.5f * r;
      lv = dead ? foot + 2.5f * r : foot + 3 * r;
      c.SetCurColor(dead ? 4 : 2);
      const float at = side == 0 ? x - S * l->X1 : x + T + S * l->X1;
      if (l->kind == 0) k.Force(at, foot, l->P1);
      else if (side == 0) k.Block(at - S * l->X2, at, foot, l->P1, l->P2, 1, 2);
      else k.Block(at, at + S * l->X2, foot, l->P1, l->P2, 1, 2);
    }
  }
  DrawSpans(x, y, c, 1);
  c.SetCurColor(0);
  c.SetCurStyle("HZ");
  c.Draw_Text(x + T / 2 - 1.8f * t, y - 10 * t, 1.2f * t, 0, "荷载简图");
  c.Pop_ENV();
  return 1;
}

int CBeamInteractItem::DrawSketch(float x, float y, CBase_SGT& canvas) {
  for (auto& s : spans) s.section.CalcProperties();
  DeriveDrawingSizes();
  if (sketchSelector == 1) DrawLoadSketch(x, y, canvas);
  else DrawCalcSketch(x, y, canvas);
  return 1;
}

int CBeamInteractItem::WriteSketchFile() {
  // Derived afresh: an item calculated without its dialog drawing first
  // would otherwise draw at the stored defaults, and the result diagrams
  // take their supports from here.
  DeriveDrawingSizes();
  if (G_strWorkPath.IsEmpty() || GetResultNum() < 1) return 0;
  CBase_SGT main;
  NewInteractDrawing(main);
  DrawCalcSketch(0, 0, main);
  const CFRect r = main.GetFRect();
  const float y0 = std::min(r.top, r.bottom), H = std::fabs(r.bottom - r.top);
  const float level = y0 - 0.2f * base.spacingFactor * H;
  CBase_SGT aux;
  NewInteractDrawing(aux);
  DrawLoadSketch(0, 0, aux);
  const CFRect a = aux.GetFRect();
  main.InsertDxf(&aux, 0, level - std::max(a.top, a.bottom), 0, 1, 1);
  return main.Write_MemDxf_To_File(G_strWorkPath + GetDxfFileName(0));
}

namespace {

struct Diagrams {
  const CBeamInteractResult& res;
  const CBeamInteractItem& item;
  float h, d, t, T;

  void Axis(CBase_SGT& c, float x, float y) const {
    c.Push_ENV();
    item.DrawSupport(x, y, item.leftSupport, c);
    for (size_t i = 0; i < item.spans.size(); ++i) {
      const float l = 1000 * item.spans[i].length;
      c.SetCurColor(0);
      c.Draw_Line(x, y, x + l, y);
      x += l;
      if (i + 1 < item.spans.size()) item.DrawSupport(x, y, item.spans[i].rightSupport, c);
    }
    item.DrawSupport(x, y, item.rightSupport, c);
    c.Pop_ENV();
  }
  void Title(CBase_SGT& c, const char* text) const {
    const float low = Bottom(c);
    c.Push_ENV();
    c.SetCurColor(0);
    c.m_fTitleHeight = d, c.m_fTitleLineWidth = d / 10;
    c.Draw_TuMing(T / 2, low - 2 * d, text);
    c.Pop_ENV();
  }
  void Settlement(CBase_SGT& c) const {
    float v = 0;
    for (const auto& s : res.spans)
      for (const auto& p : s.points) v = std::max(v, std::fabs(p.w));
    const float scale = CBeamInteractResult::ScaleFactor(v);
    auto at = [&](float w) { return w * d * 2 * scale; };
    std::vector<float> xs{0}, ys{0};
    for (const auto& s : res.spans)
      for (const auto& p : s.points) xs.push_back(1000 * p.x), ys.push_back(at(p.w));
    xs.push_back(T), ys.push_back(0);
    c.Draw_Lines(static_cast<int>(xs.size()), xs.data(), ys.data());
    const float th = d / 2;
    size_t index = 0, last = xs.size() - 3;  // points are xs[1 .. size - 2]
    bool prevLabelled = false;
    for (const auto& s : res.spans) {
      bool found = false;
      for (const auto& p : s.points) {
        const bool ends = index == 0 || index == last;
        bool label = ends;
        if (!label && !found && std::fabs(std::fabs(p.w) - v) < 1e-6f && !prevLabelled) label = true, found = true;
        if (label) Centred(c, 1000 * p.x, at(p.w) - 2 * th, th, Fmt("%.1f", p.w));
        prevLabelled = label;
        ++index;
      }
    }
    Title(c, "位移图(mm)");
  }
  void Reaction(CBase_SGT& c) const {
    const auto& X = res.nodeX;
    const auto& P = res.nodeReaction;
    const size_t n = std::min(X.size(), P.size());
    if (n < 1) return;
    float v = 0, least = 0;
    for (size_t i = 0; i < n; ++i) v = std::max(v, std::fabs(P[i]));
    // The least compression (P holds the model's sign, compression
    // negative) is labelled too.
    least = v;
    for (size_t i = 0; i < n; ++i) least = std::min(least, -P[i]);
    // The model's sign: compression negative, drawn downward.
    const float scale = CBeamInteractResult::ScaleFactor(v);
    auto at = [&](float p) { return p * d * 2 * scale; };
    // Line pieces interval by interval from the axis at the left end.
    c.MoveTo(0, 0);
    for (size_t i = 0; i + 1 < n; ++i) {
      c.LineTo(1000 * X[i], at(P[i]));
      c.LineTo(1000 * X[i + 1], at(P[i + 1]));
    }
    c.LineTo(1000 * X[n - 1], 0);
    const float th = d / 2;
    bool greatestDone = false;
    for (size_t i = 0; i < n; ++i) {
      bool label = i == 0 || i + 1 == n;
      if (!label && i + 2 < n && std::fabs(P[i]) > 0.01f) {
        if (!greatestDone && std::fabs(std::fabs(P[i]) - v) < 1e-6f) label = greatestDone = true;
        else if (std::fabs(std::fabs(P[i]) - least) < 1e-6f) label = true;
      }
      if (label) Centred(c, 1000 * X[i], at(P[i]) - 1.2f * th, th, Fmt("%.2f", -P[i]));
    }
    Title(c, "反力图(kN/m)");
  }
  // kind 0 moments, 1 shears.
  void Forces(CBase_SGT& c, int kind) const {
    float v = 0;
    for (const auto& s : res.spans)
      v = std::max({v, kind == 0 ? std::fabs(s.positiveMoment[1]) : std::fabs(s.shear[1]),
                    kind == 0 ? std::fabs(s.negativeMoment[1]) : 0.0f});
    const float scale = CBeamInteractResult::ScaleFactor(v), sign = kind == 0 ? -1.0f : 1.0f;
    auto at = [&](float m) { return m * d * 2 * scale * sign; };
    const float th = d / 2;
    float px = 0, py = 0, x0 = 0;
    const size_t spansN = std::min(res.spans.size(), item.spans.size());
    for (size_t si = 0; si < spansN; x0 += item.spans[si].length, ++si) {
      const auto& pts = res.spans[si].points;
      if (si > 0 && res.spans[si - 1].points.empty()) {
        tell_error(6, "nNumDivide0 <= 0");
        continue;
      }
      const CBeamSpanEx& span = item.spans[si];
      const int rightSupport = si + 1 == item.spans.size() ? item.rightSupport : span.rightSupport;
      float hi = 0, lo = 0;
      for (const auto& p : pts) {
        const float* val = kind == 0 ? p.moment : p.shear;
        hi = std::max({hi, val[0], val[1]}), lo = std::min({lo, val[0], val[1]});
      }
      // Moments refer to the beam's greatest magnitude twice over, shears to the span's extremes.
      const float ref1 = kind == 0 ? v : hi, ref2 = kind == 0 ? v : lo;
      bool refDone = false, prevLabelled = false;
      for (size_t i = 0; i < pts.size(); ++i) {
        const CBeamPointResult& p = pts[i];
        const float* val = kind == 0 ? p.moment : p.shear;
        const float x = 1000 * p.x, yl = at(val[0]), yr = at(val[1]);
        const bool first = si == 0 && i == 0, last = si + 1 == spansN && i + 1 == pts.size();
        if (first) py = 0, px = x;
        const float before = first ? 0 : py;  // the neighbour a left value is placed against
        c.Draw_Line(px, py, x, yl);
        if (first || last) c.Draw_Line(x, 0, x, yl);
        if (std::fabs(yl - yr) > 0.001f) c.Draw_Line(x, yl, x, yr);
        px = x, py = yr;
        // A span's start, a couple (moments) or a force (shears) and a
        // supported span end (shears) show their value, and the value on
        // the right too where it differs.
        const bool held = kind == 0 ? LoadStandsAt(span, 1, p.x - x0)
                                    : LoadStandsAt(span, 0, p.x - x0) || (i + 1 == pts.size() && rightSupport != 0);
        const bool primary = i == 0 || held;
        bool label = primary || last;
        const bool split = primary &&
                           std::fabs(val[0] - val[1]) > 0.1f * std::max(std::fabs(val[0]), std::fabs(val[1])) &&
                           !(std::fabs(val[0]) < 0.005f && std::fabs(val[1]) < 0.005f);
        if (!label && !refDone && (std::fabs(val[0] - ref1) < 1e-5f || std::fabs(val[0] - ref2) < 1e-5f))
          label = refDone = true;
        if (!label && i > 0 && i + 1 < pts.size() && !prevLabelled) {
          const float a = (kind == 0 ? pts[i - 1].moment : pts[i - 1].shear)[1];
          const float b = (kind == 0 ? pts[i + 1].moment : pts[i + 1].shear)[0];
          if ((val[0] > a + 1e-6f && val[0] > b + 1e-6f) || (val[0] < a - 1e-6f && val[0] < b - 1e-6f)) label = true;
        }
        // Above a value that stands at or above its neighbour, below one under it.
        auto place = [&](float y, float neighbour) { return y >= neighbour ? y + 1.2f * th : y - 1.2f * th; };
        if (label) {
          Centred(c, x, place(yl, before), th, Fmt("%.2f", val[0]));
          if (split) Centred(c, x, place(yr, yl), th, Fmt("%.2f", val[1]));
        }
        prevLabelled = label;
      }
    }
    Title(c, kind == 0 ? "弯矩图(kN.m)" : "剪力图(kN)");
  }
  void Rebar(CBase_SGT& c) const {
    float x = 0;
    for (size_t si = 0; si < item.spans.size() && si < res.spans.size(); ++si) {
      const float L = 1000 * item.spans[si].length;
      int shape = 0;
      const CBeamSpanResult& s = res.spans[si];
      if (item.spans[si].section.GetDesignShape(&shape) && s.designed) {
        for (int p = 0; p < 3; ++p) {
          const float w = std::max({c.GetTextWidth(Fmt("%.2f", s.topAs[p]), t, 0.75f),
                                    c.GetTextWidth(Fmt("%.2f", s.bottomAs[p]), t, 0.75f),
                                    c.GetTextWidth(Fmt("%.2f", s.stirrupAs[p]), t, 0.75f)});
          const float x0 = p == 0 ? x + 1.6f * t : p == 1 ? x + L / 2 - w / 2 : x + L - w;
          // An over-reinforced area has no meaningful number; the stirrups of
          // a section too small for its shear keep theirs, marked in red.
          auto cell = [&](float y, float area, int flag, bool hidden) {
            c.SetCurColor(flag ? 1 : 3);
            c.Draw_Text(x0, y, t, 0, flag && hidden ? CString("###") : Fmt("%.1f", area));
          };
          cell(t, s.topAs[p], s.topShort[p], true);
          cell(-2 * t, s.bottomAs[p], s.bottomShort[p], true);
          cell(-4 * t, s.stirrupAs[p], s.sectionFail[p], false);
        }
      }
      x += L;
    }
    const float low = Bottom(c);
    c.Push_ENV();
    c.SetCurColor(0);
    c.m_fTitleHeight = d, c.m_fTitleLineWidth = d / 10;
    c.Draw_TuMing(T / 2, low - 2.5f * h / 20, "计算配筋图");
    c.Pop_ENV();
  }
};

}  // namespace

float CBeamInteractResult::ScaleFactor(float v) { return std::fabs(v) >= 1 ? 1 / std::fabs(v) : 1; }

namespace {

Diagrams DiagramsOf(const CBeamInteractResult& r, const CBeamInteractItem& item) {
  float sum = 0;
  for (const auto& s : item.spans) sum += s.length;
  // The unit the sketches derived: the calculation writes them first.
  const float h = item.base.sketchLength;
  return Diagrams{r, item, h, h / 20, h / 40, 1000 * sum};
}

}  // namespace

int CBeamInteractResult::DrawBeamAxis(const CBeamInteractItem& item, float x, float y, CBase_SGT& canvas) const {
  DiagramsOf(*this, item).Axis(canvas, x, y);
  return 1;
}
void CBeamInteractResult::DrawSettlementDiagram(const CBeamInteractItem& item, CBase_SGT& canvas) const {
  DiagramsOf(*this, item).Settlement(canvas);
}
void CBeamInteractResult::DrawReactionDiagram(const CBeamInteractItem& item, CBase_SGT& canvas) const {
  DiagramsOf(*this, item).Reaction(canvas);
}
void CBeamInteractResult::DrawMomentDiagram(const CBeamInteractItem& item, CBase_SGT& canvas) const {
  DiagramsOf(*this, item).Forces(canvas, 0);
}
void CBeamInteractResult::DrawShearDiagram(const CBeamInteractItem& item, CBase_SGT& canvas) const {
  DiagramsOf(*this, item).Forces(canvas, 1);
}
int CBeamInteractResult::DrawReinforcementDiagram(const CBeamInteractItem& item, CBase_SGT& canvas) const {
  DiagramsOf(*this, item).Rebar(canvas);
  return 1;
}

void CBeamInteractResult::DrawDiagrams(const CBeamInteractItem& item, CBase_SGT& main) const {
  const Diagrams g = DiagramsOf(*this, item);
  main.Push_ENV();
  // Diagrams stand one text height apart per thousand drawing units of
  // beam, widened by the spacing factor.
  float sum = 0;
  for (const auto& s : item.spans) sum += s.length;
  const float S = item.base.drawScale > 0 ? item.base.drawScale : 1000;
  const float gap = S * (sum < 0 ? 0.001f : sum) / 1000 * g.t * item.base.spacingFactor;
  for (int k = 0; k < 5; ++k) {
    if (k == 4 && item.base.reinforce != 1) break;
    CBase_SGT aux;
    NewInteractDrawing(aux);
    if (k < 4) {
      DrawBeamAxis(item, 0, 0, aux);
      aux.SetCurColor(2);
    }
    switch (k) {
      case 0: DrawSettlementDiagram(item, aux); break;
      case 1: DrawReactionDiagram(item, aux); break;
      case 2: DrawMomentDiagram(item, aux); break;
      case 3: DrawShearDiagram(item, aux); break;
      default:
        aux.SetCurColor(2);
        if (DrawReinforcementDiagram(item, aux)) DrawBeamAxis(item, 0, 0, aux);
        break;
    }
    const CFRect r = aux.GetFRect();
    const float top = std::max(r.top, r.bottom);
    const float at = main.GetEntityCount() == 0 ? 0 : Bottom(main) - gap - top;
    main.InsertDxf(&aux, 0, at, 0, 1, 1);
  }
  main.Pop_ENV();
}

int CBeamInteractResult::DrawResults(const CBeamInteractItem& item) const {
  if (G_strWorkPath.IsEmpty() || item.GetResultNum() < 2) return 0;
  CBase_SGT main;
  NewInteractDrawing(main);
  DrawDiagrams(item, main);
  return main.Write_MemDxf_To_File(G_strWorkPath + item.GetDxfFileName(1));
}
