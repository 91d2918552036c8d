// Sketches of the back-analysis data: slope, water and slip lines with their
// loads, water marks, slices and hatching, and the layer boundaries.
#include <algorithm>
#include <cmath>

#include "capdesign_io.h"
#include "drawkit3d/base_sgt.h"
#include "pilex/capdesign_records.h"
#include "pilex/zm_jisuan_huapo.h"

using pilex::kZmMaxSegments;

namespace {
// Record lengths are multiplied by this when drawn, so an m_fDx of 2.5 spans 2500 canvas units.
// The x0, y0 offsets are already in canvas units and are added unscaled.
constexpr float kMm = 1000.0f;
constexpr float kPi = 3.1415927f;
using Surface = CFFXData::Surface;

using Pen = pilex::ZmPen;

// Horizontal reach of a line. The count is cut to 0..kZmMaxSegments before it is used as a loop
// bound, as in the other loops here, so a bad count cannot run past the segments.
float SumDx(int n, const CHuaMianXianDuan* line) {
  float s = 0;
  for (int i = 0; i < std::clamp(n, 0, kZmMaxSegments); ++i) s += line[i].m_fDx;
  return s;
}

// Walks the segments end to end: each stores only its projections, so x, y carry the running start
// point. Loads are drawn with the segment they belong to, because their positions are measured
// from its start.
void SlopeLine(CBase_SGT* c, const Surface& f, float x0, float y0, bool lengthen) {
  Pen pen(c);
  const int n = std::clamp(f.m_nPoNum, 0, kZmMaxSegments);
  const float extra = lengthen ? SumDx(f.m_nHuaNum, f.m_Hua) - SumDx(n, f.m_Po) : 0;
  float x = x0, y = y0 + kMm * f.m_fPoY0;
  for (int i = 0; i < n; ++i) {
    const CHuaMianXianDuan& g = f.m_Po[i];
    float dx = g.m_fDx, dy = g.m_fDy;
    // A slip line reaching beyond the slope line: the last segment goes on at its own slope.
    // A vertical last segment has no slope to go on at and is left as it is.
    if (i == n - 1 && extra > 0 && std::fabs(dx) > 0.00001f) dy += dy / dx * extra, dx += extra;
    const float xe = x + kMm * dx, ye = y + kMm * dy;
    c->Draw_Line(x, y, xe, ye);
    // The arrow foot is found by dividing by m_fDx, so loads on a vertical segment are not drawn.
    if (std::fabs(g.m_fDx) > 0.00001f) {
      // Restores the colour at the end of this block, before the next segment is drawn.
      Pen loads(c);
      c->SetCurColor("7");
      // X is the distance from the segment's start; the foot is put on the slope in proportion to
      // it. The shaft is 10 units long per unit of load, so q = 20 gives 200. The shaft's top is
      // returned so that two arrows can be joined.
      auto arrow = [&](float X, float q) {
        const float xp = x + kMm * X, yp = y + kMm * g.m_fDy * X / g.m_fDx;
        c->Draw_Line(xp, yp, xp, yp + 10 * q);
        c->Draw_Line(xp, yp, xp - 100, yp + 100);
        c->Draw_Line(xp, yp, xp + 100, yp + 100);
        return yp + 10 * q;
      };
      for (int k = 0; k < std::clamp(g.m_nFuJiaLiNum, 0, pilex::kHuaPoMaxLoads); ++k) {
        const CFuJiaLi& l = g.m_FuJiaLi[k];
        const float top1 = arrow(l.m_fDingWei, l.m_fQ1);
        // Type 1 is spread over m_fChangDu: a second arrow stands at its far end and the tops are
        // joined, giving a trapezoid when m_fQ1 and m_fQ2 differ. Other types are a single arrow
        // of m_fQ1.
        if (l.m_nLeiXing == 1) {
          const float top2 = arrow(l.m_fDingWei + l.m_fChangDu, l.m_fQ2);
          c->Draw_Line(x + kMm * l.m_fDingWei, top1, x + kMm * (l.m_fDingWei + l.m_fChangDu), top2);
        }
      }
    }
    x = xe, y = ye;
  }
}

void WaterLine(CBase_SGT* c, const Surface& f, float x0, float y0) {
  Pen pen(c);
  float x = x0, y = y0 + kMm * f.m_fShuiY0;
  for (int i = 0; i < std::clamp(f.m_nShuiNum, 0, kZmMaxSegments); ++i) {
    const float dx = kMm * f.m_Shui[i].m_fDx, dy = kMm * f.m_Shui[i].m_fDy;
    c->Draw_Line(x, y, x + dx, y + dy);
    const float L = std::hypot(dx, dy);
    // A segment without length has no direction; dividing by L would give no usable unit vector.
    if (L > 0) {
      // Three marks parallel to the segment, centred on its middle, each shorter and further off
      // than the one before. For L = 3000, w is 2000: the marks run from 500 to 2500, 1000 to 2000
      // and about 1167 to 1833, at offsets of 300, 600 and 900. The negative offset puts them
      // below a line that runs to the right.
      const float ux = dx / L, uy = dy / L, w = std::min(L, 2000.0f);
      for (int k = 1; k <= 3; ++k) {
        const float a = L / 2 - w / (2 * k), b = L / 2 + w / (2 * k), off = -300.0f * k;
        c->Draw_Line(x + a * ux - off * uy, y + a * uy + off * ux, x + b * ux - off * uy, y + b * uy + off * ux);
      }
    }
    x += dx, y += dy;
  }
}

void SlipLine(CBase_SGT* c, const CFFXData& d, const Surface& f, float x0, float y0) {
  Pen pen(c);
  // Closes the left edge, from the slope line's start down to the slip line's start.
  c->Draw_Line(x0, y0 + kMm * f.m_fPoY0, x0, y0 + kMm * f.m_fHuaY0);
  // Unlike in the other helpers, x and y stay in record units here, since Get_XsY takes and
  // returns those; scaling happens in the drawing calls.
  float x = 0, y = f.m_fHuaY0;
  for (int i = 0; i < std::clamp(f.m_nHuaNum, 0, kZmMaxSegments); ++i) {
    const CHuaMianXianDuan& g = f.m_Hua[i];
    const float xe = x + g.m_fDx, ye = y + g.m_fDy;
    // Slices reach up to the first surface's slope line, the only one the query knows.
    const float ys = d.Get_XsY(xe, 1, 1);
    // No slice side is drawn where the slip line meets the slope line or lies above it.
    if (ye < ys) c->Draw_Line(x0 + kMm * xe, y0 + kMm * ye, x0 + kMm * xe, y0 + kMm * ys);
    // m_nBianHao counts segments from 1. Modes 1 and 2 both mark the segment with that number, so
    // 3 marks i == 2; in mode 2 the number 0 marks the whole line.
    const bool marked = ((d.m_nGaoLiang == 1 || d.m_nGaoLiang == 2) && d.m_nBianHao == i + 1) ||
                        (d.m_nGaoLiang == 2 && d.m_nBianHao == 0);
    {
      // Ends with this block, so the hatching below goes back to the colour in use before the
      // marking.
      Pen seg(c);
      if (marked) c->SetCurColor("1");
      c->Draw_Line(x0 + kMm * x, y0 + kMm * y, x0 + kMm * xe, y0 + kMm * ye);
    }
    const float len = std::hypot(g.m_fDx, g.m_fDy), ang = std::atan2(g.m_fDy, g.m_fDx);
    // Hatch strokes point 225 degrees on from the segment's direction: down and to the left for a
    // segment running right.
    const float hx = std::cos(ang + kPi + kPi / 4), hy = std::sin(ang + kPi + kPi / 4);
    // One stroke every 0.8 along the segment, starting at its first point. A length of 2.0 gives j
    // = 0..2, at 0, 0.8 and 1.6; a segment of zero length still gets one stroke.
    for (int j = 0; j <= static_cast<int>(len / 0.8f); ++j) {
      const float px = x + 0.8f * j * std::cos(ang), py = y + 0.8f * j * std::sin(ang);
      c->Draw_Line(x0 + kMm * px, y0 + kMm * py, x0 + kMm * (px + 1.6f * hx), y0 + kMm * (py + 1.6f * hy));
    }
    x = xe, y = ye;
  }
}

// Layers are stacked upwards from m_fTuCengY0, so n layers give n + 1 level lines. They end at the
// slope line's own reach, not at its lengthened one.
void Layers(CBase_SGT* c, const Surface& f, float x0, float y0) {
  Pen pen(c);
  const float right = x0 + kMm * SumDx(f.m_nPoNum, f.m_Po);
  float h = f.m_fTuCengY0;
  c->Draw_Line(x0, y0 + kMm * h, right, y0 + kMm * h);
  for (int i = 0; i < std::clamp(f.m_nTuCengNum, 0, pilex::kFfxMaxLayers); ++i) {
    h += f.m_TuCeng[i].m_fHou;
    c->Draw_Line(x0, y0 + kMm * h, right, y0 + kMm * h);
  }
}

// Draws a complete section at the origin. The colours set here stay in force for the helper that
// follows, since each helper restores the pen it found; the outer pen gives the caller's settings
// back. Only the first surface's slope line is lengthened to its slip line.
int Both(const CFFXData& d, CBase_SGT* c, bool second) {
  if (!c) return 0;
  Pen pen(c);
  const Surface& f = second ? d.m_S2 : d.m_S1;
  c->SetCurColor("3");
  SlopeLine(c, f, 0, 0, !second);
  c->SetCurColor("4");
  WaterLine(c, f, 0, 0);
  c->SetCurColor("2");
  SlipLine(c, d, f, 0, 0);
  c->SetCurColor("1");
  Layers(c, f, 0, 0);
  return 1;
}
}  // namespace

int CFFXData::Draw_HuaPo(CBase_SGT* c) const { return Both(*this, c, false); }
int CFFXData::Draw_HuaPo2(CBase_SGT* c) const { return Both(*this, c, true); }

int CFFXData::Draw_HuaPoTi(CBase_SGT* c, float x0, float y0) const {
  if (!c) return 0;
  // Turns n segments into n + 1 points starting at x = 0, which is why the arrays below have one
  // element more than the segment limit.
  auto points = [](int n, const CHuaMianXianDuan* line, float y0, float* x, float* y) {
    n = std::clamp(n, 0, kZmMaxSegments);
    x[0] = 0, y[0] = y0;
    for (int i = 0; i < n; ++i) x[i + 1] = x[i] + line[i].m_fDx, y[i + 1] = y[i] + line[i].m_fDy;
    return n + 1;
  };
  float xg[kZmMaxSegments + 1], yg[kZmMaxSegments + 1], xs[kZmMaxSegments + 1], ys[kZmMaxSegments + 1];
  const int ng = points(m_S1.m_nPoNum, m_S1.m_Po, m_S1.m_fPoY0, xg, yg);
  const int ns = points(m_S1.m_nHuaNum, m_S1.m_Hua, m_S1.m_fHuaY0, xs, ys);
  // The points are handed over in record units, without the kMm factor the helpers above apply
  // themselves.
  return pilex::DrawSlideBody(c, ng, xg, yg, ns, xs, ys, nullptr, nullptr, x0, y0, 500, 100);
}

// The single-line methods set no main colour, so the line comes out in whatever the caller has
// chosen; marked slip segments and loads still switch to their own.
int CFFXData::Draw_PoDingXian(CBase_SGT* c, float x0, float y0) const {
  if (!c) return 0;
  SlopeLine(c, m_S1, x0, y0, true);
  return 1;
}
int CFFXData::Draw_PoDingXian2(CBase_SGT* c, float x0, float y0) const {
  if (!c) return 0;
  SlopeLine(c, m_S2, x0, y0, false);
  return 1;
}
int CFFXData::Draw_ShuiMianXian(CBase_SGT* c, float x0, float y0) const {
  if (!c) return 0;
  WaterLine(c, m_S1, x0, y0);
  return 1;
}
int CFFXData::Draw_ShuiMianXian2(CBase_SGT* c, float x0, float y0) const {
  if (!c) return 0;
  WaterLine(c, m_S2, x0, y0);
  return 1;
}
int CFFXData::Draw_HuaMianXian(CBase_SGT* c, float x0, float y0) const {
  if (!c) return 0;
  SlipLine(c, *this, m_S1, x0, y0);
  return 1;
}
int CFFXData::Draw_HuaMianXian2(CBase_SGT* c, float x0, float y0) const {
  if (!c) return 0;
  SlipLine(c, *this, m_S2, x0, y0);
  return 1;
}
int CFFXData::Draw_TuCeng(CBase_SGT* c, float x0, float y0) const {
  if (!c) return 0;
  Layers(c, m_S1, x0, y0);
  return 1;
}
int CFFXData::Draw_TuCeng2(CBase_SGT* c, float x0, float y0) const {
  if (!c) return 0;
  Layers(c, m_S2, x0, y0);
  return 1;
}
