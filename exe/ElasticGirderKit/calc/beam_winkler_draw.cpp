// The Winkler item's calculation sketch and its result drawing.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "calc/beam_winkler.h"
#include "drawkit3d/base_sgt.h"

namespace {

CString Fmt(const char* fmt, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, v);
  return buf;
}

struct Pen {
  CBase_SGT& c;
  const CBeamBaseData& b;
  float s, W, h, a, u, spacing, loadOffset, liveOffset, bandScale, titleOffset;

  Pen(CBase_SGT& canvas, const CBeamBaseData& base) : c(canvas), b(base) {
    s = b.drawScale > 0 ? b.drawScale : 1000;
    W = b.sketchLength;
    h = b.textHeight, a = b.arrowHeadSize, u = b.supportSymbolSize, spacing = b.loadArrowSpacing;
    // Loads start a text height above the beam's top; live loads a band higher.
    loadOffset = b.sketchBeamHeight + h, liveOffset = b.forceArrowLength;
    bandScale = b.loadBandHeight / b.maxDistributedLoad;
    titleOffset = b.textOffset;
  }
  // A vertical force arrow of signed length v at (x, y).
  void Force(float x, float y, float v) {
    if (std::fabs(v) < 1e-10f) return;
    c.Draw_Line(x, y, x, y + std::fabs(v));
    const float tip = v > 0 ? y : y + std::fabs(v), d = v > 0 ? a : -a;
    const float xs[4] = {x - a / 3, x, x + a / 3, x - a / 3}, ys[4] = {tip + d, tip, tip + d, tip + d};
    c.Draw_Lines(4, xs, ys);
  }
  void Moment(float x, float y, float M) {
    if (std::fabs(M) < 1e-10f) return;
    const float R = 5 * a, sign = M > 0 ? 1.0f : -1.0f;
    c.Draw_Arc(x, y, R, -30, 210);
    const float ex = x + sign * 0.866f * R, ey = y - 0.5f * R;
    c.Draw_Line(ex, ey, ex + sign * a / 2, ey + a);
    c.Draw_Line(ex, ey, ex - sign * a, ey + a / 3);
  }
  // Arrows from x1 to x2 standing on y, lengths v1 to v2, tails joined.
  void Arrows(float x1, float x2, float y, float v1, float v2) {
    const int n = spacing > 0 ? static_cast<int>((x2 - x1) / spacing) + 1 : 1;
    for (int i = 0; i <= n; ++i) {
      const float f = static_cast<float>(i) / static_cast<float>(n);
      Force(x1 + f * (x2 - x1), y, v1 + f * (v2 - v1));
    }
    c.Draw_Line(x1, y + v1, x2, y + v2);
  }
  void Support(float x, float y, int code) {
    c.SetCurColor("1");
    if (code == 1) {
      const float xs[4] = {x, x - u / 2, x + u / 2, x}, ys[4] = {y, y - u, y - u, y};
      c.Draw_Lines(4, xs, ys);
    } else if (code == 2) {
      c.Draw_Circle(x, y - u / 2, u / 2);
    }
  }
};

}  // namespace

int CBeamWinklerItem::UpdateDrawingParams() {
  float length = 0, height = 0, P = 0, q = 0;
  for (const auto& s : spans) {
    length += s.length, height = std::max(height, s.height);
    for (const auto& l : s.loads) {
      const float f = l->loadClass == 1 ? base.deadFactor : base.liveFactor;
      if (l->kind == 0) P = std::max(P, std::fabs(l->P1));
      else q = std::max(q, std::fabs(std::max(l->P1, l->P2)) * f);
    }
  }
  base.DeriveSketchSizes(length, height, P, q);
  if (!members.empty()) {
    float w = 0.0001f, M = 0.0001f, Q = 0.0001f;
    for (const auto& m : members) {
      w = std::max({w, std::fabs(m.Di), std::fabs(m.Dj)});
      M = std::max({M, std::fabs(m.Mi), std::fabs(m.Mj)});
      Q = std::max({Q, std::fabs(m.Qi), std::fabs(m.Qj)});
    }
    base.SetDiagramMaxima(w * 1000, M, Q);
  }
  return 0;
}

namespace {

// Foundation, loads and elevation of the item; result 1 draws the
// result drawing's variant (no self weight, loads raised by the live band).
void DrawBeam(CBeamWinklerItem& item, float x0, float y0, CBase_SGT& c, int result) {
  Pen p(c, item.base);
  const CBeamBaseData& b = item.base;
  c.Push_ENV();
  c.SetCurColor("7");
  c.SetCurStyle("HZ");
  // The span dimensions run 2 text heights below the beam with their texts above
  // the line; the bed coefficients go under that line rather than across it, and
  // the result drawing's title sits between them and the displacement diagram,
  // whose values reach up to 7.5 text heights below the beam.
  const float dimY = y0 - 2 * p.h, kY = std::min(y0 - p.titleOffset - p.h / 2, dimY - 1.4f * p.h);
  const float titleY = result ? std::max(-7 * 1.2f * p.h, kY - 0.5f * p.h - 1.6f * p.h) : y0 - p.titleOffset - 7 * p.h;
  c.Draw_Text(x0 + p.W / 2 - 2 * p.h * 0.71f * 1.6f, titleY, 1.6f * p.h, 0, "计算简图");
  float x = x0;
  c.SetCurColor("9");
  for (const auto& s : item.spans) {
    const float l = p.s * s.length;
    c.Draw_TuMianXian(x - 0.1f * l, y0, x + 1.1f * l, y0, l / 50);
    c.Draw_Text(x + l / 3, kY, p.h, 0, Fmt("K=%.1f", s.bedCoefficient));
    x += l;
  }
  float H = 0;
  for (const auto& s : item.spans) H = std::max(H, s.height);
  if (!result && b.selfWeight == 1) {
    c.SetCurColor("4");
    x = x0;
    for (const auto& s : item.spans) {
      const float l = p.s * s.length;
      if (s.unitWeight > 1e-6f) {
        const float y1 = y0 + p.s * H / 3, y2 = y1 + p.s * H / 2;
        c.Draw_Line(x, y1, x + l, y1);
        p.Arrows(x, x + l, y1, y2 - y1, y2 - y1);
      }
      x += l;
    }
  }
  // The full-length bands, dead then live on top of it, unfactored.
  const float total = b.deadFactor * b.fullDeadLoad + b.liveFactor * b.fullLiveLoad;
  float raise = 0;
  const bool bands = result ? true : std::fabs(total) > 1e-6f;
  if (bands) {
    float level = y0 + p.loadOffset;
    const float loads[2] = {b.fullDeadLoad, b.fullLiveLoad};
    const char* colours[2] = {"4", "2"};
    for (int k = 0; k < 2; ++k) {
      if (std::fabs(loads[k]) <= 1e-6f) continue;
      c.SetCurColor(colours[k]);
      const float band = loads[k] * p.bandScale;
      p.Arrows(x0, x0 + p.W, level, band, band);
      x = x0;
      for (const auto& s : item.spans) {
        c.Draw_Text(x + 0.2f * p.h, level + band, 0.6f * p.h, 0, Fmt("%.1f", loads[k]));
        x += p.s * s.length;
      }
      level += band;
    }
    raise = result ? (std::fabs(b.fullLiveLoad) > 1e-6f ? b.fullLiveLoad * p.bandScale : 0) : total * p.bandScale;
  }
  const float loadY = y0 + p.loadOffset + raise;
  x = x0;
  for (const auto& s : item.spans) {
    for (const auto& l : s.loads) {
      const bool dead = l->loadClass == 1;
      const float y = dead ? loadY : loadY + p.liveOffset;
      const float X1 = x + p.s * l->X1;
      if (l->kind == 0) {
        c.SetCurColor(dead ? "2" : "4");
        if (std::fabs(l->P1) > 1e-6f) c.Draw_Text(X1, y + p.liveOffset, 0.6f * p.h, 0, Fmt(" %.1f", l->P1));
        if (std::fabs(l->P2) > 1e-6f) c.Draw_Text(X1, y + p.liveOffset + 0.8f * p.h, 0.6f * p.h, 0, Fmt(" %.1f", l->P2));
        p.Force(X1, y, l->P1 * p.liveOffset / b.maxConcentratedLoad);
        p.Moment(X1, y, l->P2);
      } else if (l->X2 >= 1e-6f) {
        c.SetCurColor(dead ? "4" : "2");
        const float X2 = X1 + p.s * l->X2;
        c.Draw_Text(X1, y + p.liveOffset, 0.6f * p.h, 0, Fmt("P1=%.1f", l->P1));
        c.Draw_Text(X2 - 4 * 0.6f * p.h, y + p.liveOffset, 0.6f * p.h, 0, Fmt("P2=%.1f", l->P2));
        p.Arrows(X1, X2, y, l->P1 * p.bandScale, l->P2 * p.bandScale);
      }
    }
    x += p.s * s.length;
  }
  // Elevation.
  x = x0;
  p.Support(x0, y0, item.supports.empty() ? 0 : item.supports[0]);
  for (size_t i = 0; i < item.spans.size(); ++i) {
    const CBeamSpan& s = item.spans[i];
    const float l = p.s * s.length;
    c.SetCurColor("3");
    for (int k = 0; k < 8; ++k) c.m_DimStyle[k] = p.h * (k == 0 ? 0.8f : k == 4 ? 0 : 0.4f);
    c.Draw_Dim_Points(x, dimY, x + l, dimY, Fmt("%.3f", s.length), 1, 1);
    c.SetCurColor(static_cast<int>(i) == item.currentSpan ? "0" : "2");
    const float xs[4] = {x, x + l, x + l, x}, ys[4] = {y0, y0, y0 + p.s * s.height, y0 + p.s * s.height};
    c.Draw_Pline(4, xs, ys, l / 200, 1);
    x += l;
    p.Support(x, y0, i + 1 < item.supports.size() ? item.supports[i + 1] : 0);
  }
  c.SetCurColor("7");
  c.m_fArrowLen = 2 * p.a, c.m_fArrowWidth = 2 * p.a / 3;
  c.DrawLineArrow(x0, y0, x0 + p.W * 1.05f, y0);
  c.DrawLineArrow(x0, y0, x0, loadY + 2 * p.liveOffset);
  c.Pop_ENV();
}

}  // namespace

int CBeamWinklerItem::DrawSketch(float x0, float y0, CBase_SGT& canvas) {
  UpdateDrawingParams();
  DrawBeam(*this, x0, y0, canvas, 0);
  return 0;
}

int CBeamWinklerItem::DrawResultDrawing(CBase_SGT& c) {
  UpdateDrawingParams();
  DrawBeam(*this, 0, 0, c, 1);
  if (members.empty()) return 0;
  Pen p(c, base);
  const float d = base.bandHeight, f = base.spacingFactor;
  c.Push_ENV();
  static const char* const kTitles[3] = {"位移图(mm)", "弯矩图(kN.m)", "剪力图(kN)"};
  for (int k = 0; k < 3; ++k) {
    const float yd = -1.5f * d * f * static_cast<float>(k + 1);
    // The beam line.
    float x = 0;
    p.Support(0, yd, supports.empty() ? 0 : supports[0]);
    for (size_t i = 0; i < spans.size(); ++i) {
      const float l = p.s * spans[i].length;
      c.SetCurColor(static_cast<int>(i) == currentSpan ? "1" : "2");
      c.Draw_Pline(x, yd, x + l, yd, p.h / 2, p.h / 2);
      x += l;
      p.Support(x, yd, i + 1 < supports.size() ? supports[i + 1] : 0);
    }
    // Member ends; moments are drawn below the axis when positive.
    std::vector<float> xs, vs;
    for (const auto& m : members) {
      const float a = k == 0 ? m.Di * 1000 : k == 1 ? m.Mi : m.Qi, b = k == 0 ? m.Dj * 1000 : k == 1 ? m.Mj : m.Qj;
      xs.push_back(p.s * m.xi), vs.push_back(a);
      xs.push_back(p.s * m.xj), vs.push_back(b);
    }
    const float scale = base.diagramMax[k] > 0 ? base.diagramHeight[k] / base.diagramMax[k] : 0;
    const float sign = k == 1 ? -1.0f : 1.0f;
    std::vector<float> ys(vs.size());
    for (size_t i = 0; i < vs.size(); ++i) ys[i] = yd + sign * vs[i] * scale;
    c.SetCurColor("7");
    c.Draw_Lines(static_cast<int>(xs.size()), xs.data(), ys.data());
    c.Draw_Line(xs.front(), yd, xs.front(), ys.front());
    c.Draw_Line(xs.back(), yd, xs.back(), ys.back());
    c.Draw_Text(p.W / 2 - (k == 2 ? 1.5f : 2.0f) * p.h * 0.71f, yd - d * f / 2, p.h, 0, kTitles[k]);
    // Labels: the ends and the turning points; shears by the label rule.
    const size_t n = vs.size();
    for (size_t i = 0; i < n; ++i) {
      bool label = i == 0 || i + 1 == n;
      if (!label && i > 0 && i + 1 < n) {
        float a = vs[i - 1], v = vs[i], b = vs[i + 1];
        if (k < 2) {
          // A node is two member ends of one value: its neighbours are the
          // points beside it, or every point of a steady curve would count as
          // a turning point and the labels run together.
          auto same = [&](size_t j) { return std::fabs(xs[j] - xs[i]) < 1e-3f && std::fabs(vs[j] - v) < 1e-3f; };
          size_t before = i - 1, after = i + 1;
          while (before > 0 && same(before)) --before;
          while (after + 1 < n && same(after)) ++after;
          a = vs[before], b = vs[after];
          label = (v > a && v >= b) || (v > b && v >= a) || (v < a && v <= b) || (v < b && v <= a);
        } else {
          label = base.ExceedsLabelGap(2, a, v, b) != 0;
        }
        // The second of two coinciding member ends is the same point.
        if (label && std::fabs(xs[i] - xs[i - 1]) < 1e-3f && std::fabs(v - vs[i - 1]) < 1e-3f) label = false;
      }
      if (!label) continue;
      const bool up = sign * vs[i] >= 0;
      c.Draw_Text(xs[i], ys[i] + (up ? p.h : -p.h - 0.8f * p.h), 0.8f * p.h, 0, Fmt("%.1f", vs[i]));
    }
  }
  c.Pop_ENV();
  return 0;
}
