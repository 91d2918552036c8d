// Sketches of the channel item: the designed section and the profile.
#include <algorithm>
#include <cmath>
#include <vector>

#include "channel/OpenChannel.h"
#include "codebook/pen.h"
#include "drawkit3d/globals.h"

namespace {

struct Outline {
  std::vector<float> x, y;
};

// Left and right edges of the section at height y above the lowest point.
void Edges(const COpenChannelData& c, int kind, const ChannelDims& base, float y, float& left, float& right) {
  ChannelDims d = base;
  d.y = y;
  if (kind == 5) {
    left = -d.b / 2 - d.m1 * y;
    right = d.b / 2 + d.m2 * y;
    return;
  }
  if (kind == 0) {
    const float e1 = d.H - d.h1, e2 = d.H - d.h2;
    left = -d.b / 2 - (y <= e1 ? d.m1 * y : d.m1 * e1 + d.b1 + d.m3 * (y - e1));
    right = d.b / 2 + (y <= e2 ? d.m2 * y : d.m2 * e2 + d.b2 + d.m4 * (y - e2));
    return;
  }
  const float B = c.TopWidth(kind, d);
  left = -B / 2;
  right = B / 2;
}

Outline SectionOutline(const COpenChannelData& c, int kind, const ChannelDims& d, float top) {
  Outline o;
  const int n = 48;
  std::vector<float> l(n + 1), r(n + 1);
  for (int k = 0; k <= n; ++k) Edges(c, kind, d, top * static_cast<float>(k) / n, l[static_cast<size_t>(k)], r[static_cast<size_t>(k)]);
  for (int k = n; k >= 0; --k) {
    o.x.push_back(l[static_cast<size_t>(k)]);
    o.y.push_back(top * static_cast<float>(k) / n);
  }
  for (int k = 0; k <= n; ++k) {
    o.x.push_back(r[static_cast<size_t>(k)]);
    o.y.push_back(top * static_cast<float>(k) / n);
  }
  return o;
}

// The water-level mark: a triangle with its tip on the surface and three
// shortening lines under it.
void WaterMark(CPenSGT& pen, float x, float y, float s) {
  const float xs[3] = {x, x - s, x + s}, ys[3] = {y, y + s, y + s};
  pen.Draw_PLine(6, 3, xs, ys, nullptr, 1);
  pen.Draw_Line(6, x - 3 * s, y, x + 3 * s, y, false);
  pen.Draw_Line(6, x - s, y - 0.5f * s, x + s, y - 0.5f * s, false);
  pen.Draw_Line(6, x - 0.5f * s, y - s, x + 0.5f * s, y - s, false);
}

// A slope's value at the middle of its run between heights y1 and y2, laid
// along it.
void SlopeLabel(const COpenChannelData& c, CPenSGT& pen, int kind, const ChannelDims& d, float x0, float y1,
                float y2, bool left, const char* fmt, float m) {
  float l = 0, r = 0;
  const float y = (y1 + y2) / 2;
  Edges(c, kind, d, y, l, r);
  const float angle = std::asin(1.0f / std::sqrt(m * m + 1.0f)) * 180.0f / 3.1415927f;
  char text[32];
  std::snprintf(text, sizeof text, fmt, m);
  pen.Draw_Text(0, x0 + (left ? l : r), y, left ? 360.0f - angle : angle, text, "BC");
}

void RadiusArrow(CPenSGT& pen, float cx, float cy, float R, float angle) {
  const float a = angle * 3.1415927f / 180.0f;
  const float ex = cx + R * std::cos(a), ey = cy + R * std::sin(a);
  pen.DrawLineArrow(cx, cy, ex, ey);
  char text[32];
  std::snprintf(text, sizeof text, "R=%.3f", R);
  pen.Draw_Text(0, (cx + ex) / 2, (cy + ey) / 2, angle, text, "BC");
}

// The labels of a section: its side slopes, the channel depth, the water
// depth of uniform flow, the freeboard and the radii of its arcs.
void SectionLabels(const COpenChannelData& c, CPenSGT& pen, int kind, const ChannelDims& d, float x0, float depth,
                   float t) {
  const bool uniform = c.m_nFlowKind == 0;
  char text[32];
  float l = 0, r = 0;
  Edges(c, kind, d, d.H, l, r);
  if (kind == 5) {
    SlopeLabel(c, pen, kind, d, x0, 0, d.H, true, "m1=%.3f", d.m1);
    SlopeLabel(c, pen, kind, d, x0, 0, d.H, false, "m2=%.3f", d.m2);
  } else if (kind == 0) {
    const float e1 = d.H - d.h1, e2 = d.H - d.h2;
    SlopeLabel(c, pen, kind, d, x0, 0, e1, true, "%.3f", d.m1);
    SlopeLabel(c, pen, kind, d, x0, 0, e2, false, "%.3f", d.m2);
    SlopeLabel(c, pen, kind, d, x0, e1, d.H, true, "%.3f", d.m3);
    SlopeLabel(c, pen, kind, d, x0, e2, d.H, false, "%.3f", d.m4);
  } else if (kind == 3 || kind == 4) {
    SlopeLabel(c, pen, kind, d, x0, d.H / 2, d.H, true, "%.3f", d.m1);
  }
  if (kind != 1) {
    std::snprintf(text, sizeof text, "%.3f", d.H);
    pen.Draw_AlignedDim(0, x0 + r, 0, x0 + r, d.H, x0 + r + 3 * t, 0, "", text);
    if (c.m_fFreeboard > 0.001f) {
      std::snprintf(text, sizeof text, "%.3f", c.m_fFreeboard);
      pen.Draw_AlignedDim(0, x0 + r, d.H, x0 + r, d.H + c.m_fFreeboard, x0 + r + 3 * t, 0, "", text);
    }
  }
  if (uniform && depth > 0.001f) {
    float wl = 0, wr = 0;
    Edges(c, kind, d, depth, wl, wr);
    std::snprintf(text, sizeof text, "%.3f", depth);
    const float xm = x0 + (wl + wr) / 2;
    pen.Draw_AlignedDim(0, xm, 0, xm, depth, xm, 0, "", text);
  }
  if (kind == 1) {
    const float R = d.b / 2;
    float wl = 0, wr = 0;
    const float y = uniform ? depth : d.b;
    Edges(c, kind, d, y, wl, wr);
    const float aLeft = std::atan2(y - R, wl) * 180.0f / 3.1415927f;
    const float aRight = std::atan2(y - R, wr) * 180.0f / 3.1415927f;
    RadiusArrow(pen, x0, R, R, uniform ? aLeft : 90.0f);
    if (uniform) RadiusArrow(pen, x0, R, R, aRight);
  } else if (kind == 3) {
    const float R = COpenChannelData::ArcToeRadius(d.b, d.b1, d.m1);
    const float th = std::atan(1.0f / d.m1) * 180.0f / 3.1415927f;
    RadiusArrow(pen, x0 - d.b1 / 2, R, R, 270.0f - th);
    RadiusArrow(pen, x0 - d.b1 / 2, R, R, 270.0f);
    RadiusArrow(pen, x0 + d.b1 / 2, R, R, 270.0f);
    RadiusArrow(pen, x0 + d.b1 / 2, R, R, 270.0f + th);
  } else if (kind == 4) {
    const float R = COpenChannelData::ArcBottomRadius(d.b, d.H, d.m1);
    const float phi = std::asin(1.0f / std::sqrt(d.m1 * d.m1 + 1.0f)) * 180.0f / 3.1415927f;
    RadiusArrow(pen, x0, R, R, 270.0f - phi);
    RadiusArrow(pen, x0, R, R, 270.0f + phi);
  }
}

void OneSection(const COpenChannelData& c, CPenSGT& pen, float x0, float width, float H, float depth) {
  const int kind = c.m_nTarget == 5 || c.m_nWaterKind == 1 ? 5 : c.m_nSectionKind;
  ChannelDims d = c.MainDims(0);
  d.b = width;
  d.H = H;
  if (kind == 5 && (c.m_nTarget == 5 || c.m_nWaterKind == 1)) d.m2 = d.m1;
  const float top = kind == 1 ? d.b : H + c.m_fFreeboard;
  const float t = pen.GetCurZiGao(0);
  if (kind == 1) {
    pen.Draw_Circle(6, x0, d.b / 2, d.b / 2, false);
  } else {
    Outline o = SectionOutline(c, kind, d, top);
    for (float& x : o.x) x += x0;
    pen.Draw_PLine(6, static_cast<int>(o.x.size()), o.x.data(), o.y.data(), nullptr, 0);
  }
  float l = 0, r = 0;
  Edges(c, kind, d, depth, l, r);
  pen.Draw_Line(6, x0 + l, depth, x0 + r, depth, false, nullptr, "5");
  WaterMark(pen, x0 + (l + r) / 4, depth, t);
  SectionLabels(c, pen, kind, d, x0, depth, t);
  char text[64];
  std::snprintf(text, sizeof text, "%.3fm", kind == 1 ? d.b : width);
  pen.Draw_AlignedDim(0, x0 - width / 2, -2 * t, x0 + width / 2, -2 * t, 0, -2 * t, "TC", text);
  std::snprintf(text, sizeof text, "h=%.3fm", depth);
  pen.Draw_Text(0, x0 + r + t, depth, 0, text, "BL");
}

}  // namespace

int COpenChannelData::DrawSection(CPenSGT& pen) const {
  const float size = std::max({m_fB, m_fH, 1.0f});
  pen.Push_ENV();
  pen.SetCurBiLi(size / 50);
  if (m_nTarget == 5 && m_nWaterKind == 0) {
    float x = 0;
    for (int k = 0; k < 5; ++k) {
      const float b = m_fEcoWidth[k], H = m_fEcoDepth[k];
      const float half = b / 2 + m_fM1 * (H + m_fFreeboard);
      x += half;
      OneSection(*this, pen, x, b, H, H);
      x += half + pen.GetCurZiGao(0) * 4;
    }
  } else {
    OneSection(*this, pen, 0, m_fB, m_fH, m_nSectionKind == 1 && m_nWaterKind == 0 ? m_fH0 : m_fH);
  }
  pen.Draw_Text(4, 0, -8 * pen.GetCurZiGao(0), 0, "渠道断面图", "TL");
  pen.Pop_ENV();
  return 1;
}

// The profile result: the section sketch and, three sketch heights below it,
// the bed, the computed water surface and (prismatic) the dashed critical and
// uniform-flow lines with their labels. Plot coordinates are metres scaled by
// sx along the channel and sy upwards, so the plot is as wide as the sketch.
int COpenChannelData::DrawProfile(CPenSGT& pen) const {
  const int n = m_nProfileCount;
  if (n < 1) return 0;
  DrawSection(pen);
  const CFRect box = pen.GetFRect();
  const float W = std::max(box.Width(), 1.0f), Hc = std::max(box.Height(), 1.0f);
  const bool prismatic = m_nProfileKind == 0;
  const float L = m_fLength, i = m_fSlope;
  const float sx = W / (std::fabs(L) > 1e-6f ? L : 1.0f);
  const float sy = Hc / std::max(std::fabs(i) * std::fabs(L) + m_fStartDepth, 1e-3f);
  const float x0 = 0, y0 = box.top / sy - 3 * Hc / sy;
  const float text = W / 50;
  auto line = [&](float x1, float y1, float x2, float y2) { pen.CBase_SGT::Draw_Line(sx * x1, sy * y1, sx * x2, sy * y2, 1.0f); };
  auto label = [&](float x, float y, float angle, const char* t) { pen.CBase_SGT::Draw_Text(sx * x, sy * y, text, angle, t); };
  pen.Push_ENV();
  line(x0, y0 + L * i, x0 + L, y0);
  pen.SetCurColor("3");
  // Walk from the control section; with the control upstream (or, for the
  // non-prismatic march, a positive length) it starts at the left end.
  const bool fromLeft = prismatic ? m_nControlSide == 1 : L > 0;
  float x = fromLeft ? x0 : x0 + L, b = fromLeft ? y0 + L * i : y0;
  for (int k = 1; k <= n; ++k) {
    const float ds = prismatic ? m_fProfileDist[static_cast<size_t>(k - 1)] : m_fSegStep;
    const float nx = fromLeft ? x + ds : x - ds, nb = fromLeft ? b - ds * i : b + ds * i;
    line(x, b + m_fProfileDepth[static_cast<size_t>(k - 1)], nx, nb + m_fProfileDepth[static_cast<size_t>(k)]);
    x = nx;
    b = nb;
  }
  if (prismatic) {
    pen.SetCurColor("2");
    pen.SetCurLType("DASHED");
    line(x0, y0 + L * i + m_fCritDepth, x0 + L, y0 + m_fCritDepth);
    if (i > 0) line(x0, y0 + L * i + m_fNormalDepth, x0 + L, y0 + m_fNormalDepth);
  }
  pen.SetCurColor("4");
  pen.SetCurLType("CONTINUOUS");
  const float xm = (x0 + (x0 + L)) / 2, ym = ((y0 + L * i) + y0) / 2;
  const float a = std::atan(sy * std::fabs(L * i) / (sx * std::fabs(L))) * 180.0f / 3.1415927f;
  char t[64];
  std::snprintf(t, sizeof t, "i=%g", i);
  label(xm, ym, 360.0f - a, t);
  const size_t j = static_cast<size_t>(n / 2);
  const float mid = (m_fProfileDepth[j] + m_fProfileDepth[std::min(j + 1, static_cast<size_t>(n))]) / 2;
  if (prismatic) {
    label(xm, ym + m_fCritDepth, 360.0f - a, "临 界 水 深 线 ");
    if (i > 0) label(xm, ym + m_fNormalDepth, 360.0f - a, "均 匀 流 水 面 线");
    label(xm - 4.5f, ym + mid, 0, "实 际 水 面 线 ");
  } else {
    label(xm, ym + mid, 0, "实 际 水 面 线 ");
  }
  pen.Pop_ENV();
  return 1;
}

int COpenChannelData::WriteResultDrawing() const {
  if (G_strWorkPath.IsEmpty() || GetDxfFileName(0).IsEmpty()) return 0;
  CPenSGT pen;
  pen.New_MemDxf();
  pen.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  pen.Write_Tables();
  const int drawn = m_nFlowKind == 1 && m_nWaterKind == 0 ? DrawProfile(pen) : DrawSection(pen);
  if (!drawn) return 0;
  pen.Close();
  return pen.Write_MemDxf_To_File(G_strWorkPath + GetDxfFileName(0)) == 1 ? 1 : 0;
}
