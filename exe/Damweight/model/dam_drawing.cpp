// The water levels, additional loads and equipment of the calculation sketch.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "dam_data.h"
#include "drawkit3d/base_sgt.h"

namespace {

constexpr double kPi = 3.141592653589793;

void Segment(CBase_SGT* c, float x1, float y1, float x2, float y2) {
  c->MoveTo(x1, y1);
  c->LineTo(x2, y2);
}

// A shaft from (x, y) of length len in direction a (rad) with its head at the
// far end, all in metres, drawn at ((x0 + x) s, (y0 + y) s).
void Arrow(CBase_SGT* c, float x, float y, float len, double a, float head, float s, float x0, float y0) {
  const float tx = x + static_cast<float>(len * std::cos(a)), ty = y + static_cast<float>(len * std::sin(a));
  Segment(c, (x0 + x) * s, (y0 + y) * s, (x0 + tx) * s, (y0 + ty) * s);
  for (double turn : {15.0, -15.0}) {
    const double b = a + (turn + 180.0) * kPi / 180.0;
    Segment(c, (x0 + tx) * s, (y0 + ty) * s, (x0 + tx + static_cast<float>(head * std::cos(b))) * s,
            (y0 + ty + static_cast<float>(head * std::sin(b))) * s);
  }
}

}  // namespace

void CDamEquipment::Draw(CBase_SGT* canvas, float p, float s, float x0, float y0) const {
  if (!canvas) return;
  const float bx = m_fX, by = m_fY - p;
  Segment(canvas, (x0 + m_fX) * s, (y0 + m_fY) * s, (x0 + bx) * s, (y0 + by) * s);
  for (double deg : {105.0, 75.0}) {
    const double b = deg * kPi / 180.0;
    Segment(canvas, (x0 + bx) * s, (y0 + by) * s, (x0 + bx + static_cast<float>(p / 3 * std::cos(b))) * s,
            (y0 + by + static_cast<float>(p / 3 * std::sin(b))) * s);
  }
}

void CDamExtraLoad::Draw(CBase_SGT* canvas, float p, float s, float x0, float y0) const {
  if (!canvas) return;
  const double a = -m_fAngle * kPi / 180.0;
  if (m_nKind == 0) {
    Arrow(canvas, m_fX1, m_fY1, p, a, p / 3, s, x0, y0);
    return;
  }
  if (m_nKind != 1) return;
  float K = std::max(std::fabs(m_fQ1), std::fabs(m_fQ2));
  if (K < 0.001f) K = 1;
  const float ca = static_cast<float>(std::cos(a)), sa = static_cast<float>(std::sin(a));
  Segment(canvas, (x0 + m_fX1) * s, (y0 + m_fY1) * s, (x0 + m_fX2) * s, (y0 + m_fY2) * s);
  const float t1 = m_fQ1 / K * p, t2 = m_fQ2 / K * p;
  Segment(canvas, (x0 + m_fX1 + t1 * ca) * s, (y0 + m_fY1 + t1 * sa) * s, (x0 + m_fX2 + t2 * ca) * s,
          (y0 + m_fY2 + t2 * sa) * s);
  for (int i = 0; i <= 4; ++i) {
    const float f = static_cast<float>(i) / 4;
    const float bx = m_fX1 + (m_fX2 - m_fX1) * f, by = m_fY1 + (m_fY2 - m_fY1) * f;
    const float q = m_fQ1 + (m_fQ2 - m_fQ1) * f;
    const float len = q / K * p;
    // the shaft runs from the base line to the top line, the head on the top
    // the head keeps the sign of the shaft so a negative load's head still closes on it
    Arrow(canvas, bx, by, len, a, len / 3, s, x0, y0);
  }
}

void CDamData::DrawLevelMark(CBase_SGT* canvas, float x, float y, float e, float value, int side) {
  if (!canvas) return;
  const float g = static_cast<float>(std::tan(30.0 * kPi / 180.0)) * (2 * side - 1) * e;
  Segment(canvas, x + g, y, x, y + e);
  Segment(canvas, x, y + e, x + 2 * g, y + e);
  Segment(canvas, x + 2 * g, y + e, x + g, y);
  // the water strokes shorten downwards under the apex
  const float ax = x + g;
  Segment(canvas, ax - g, y - e / 3, ax + g, y - e / 3);
  Segment(canvas, ax - 2 * g / 3, y - 2 * e / 3, ax + 2 * g / 3, y - 2 * e / 3);
  Segment(canvas, ax - g / 3, y - e, ax + g / 3, y - e);
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  canvas->Draw_Text(x + 1.5f * e, y + 0.2f * e, 2 * e, 0, text);
}

void CDamData::DrawProfile(CBase_SGT* canvas, float xL, float xR, float /*baseElev*/, float /*crestElev*/, float B,
                           float sd) const {
  if (!canvas) return;
  const float m = std::clamp(0.02f * B, 2.0f, 10.0f);
  static const char* const colours[4] = {"4", "6", "1", "0"};
  for (int c = 0; c < 4; ++c) {
    canvas->SetCurColor(colours[c]);
    for (int side = 0; side < 2; ++side) {
      const float z = m_fWaterLevel[c][side];
      int layer;
      float xu, yu, xd, yd;
      GetSectionEnds(m_fCrestElev - z, layer, xu, yu, xd, yd);
      const float xf = side == 0 ? xu : xd, xe = side == 0 ? xL : xR;
      Segment(canvas, xf * sd, z * sd, xe * sd, z * sd);
      DrawLevelMark(canvas, (side == 0 ? xL + m : xR - m) * sd, z * sd, m * sd, z, side == 0 ? 1 : 0);
    }
  }
}

// ---- the calculation sketch ------------------------------------------------------------

void CDamData::DrawElevationMark(CBase_SGT* canvas, float x, float y, float e, float value, int side) {
  if (!canvas) return;
  const float g = static_cast<float>(std::tan(30.0 * kPi / 180.0)) * (2 * side - 1) * e;
  Segment(canvas, x + g, y, x, y + e);
  Segment(canvas, x, y + e, x + 2 * g, y + e);
  Segment(canvas, x + 2 * g, y + e, x + g, y);
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  canvas->Draw_Text(x + 1.5f * e, y + 0.2f * e, 2 * e, 0, text);
}

void CDamData::DrawHatch(CBase_SGT* canvas, float x1, float y1, float x2, float y2, float scale, float spacing,
                         float tick) {
  if (!canvas) return;
  const float len = std::hypot(x2 - x1, y2 - y1);
  if (!(spacing > 0) || FloatEqualRel(spacing, 0, 4) || FloatEqualRel(len, 0, 4)) return;
  const float u = (x2 - x1) / len, t = (y2 - y1) / len;
  const float c45 = static_cast<float>(std::cos(kPi / 4)), s45 = static_cast<float>(std::sin(kPi / 4));
  const float w = u * c45 - t * s45, v = u * s45 + t * c45;
  for (int k = 0; static_cast<float>(k) * spacing <= len; ++k) {
    const float px = x1 + static_cast<float>(k) * spacing * u, py = y1 + static_cast<float>(k) * spacing * t;
    Segment(canvas, px * scale, py * scale, (px - tick * w) * scale, (py - tick * v) * scale);
  }
}

namespace {
// The size of the sketch's marks and dimension settings, from the base width.
float MarkSize(float Bw) { return std::clamp(0.02f * Bw, 2.0f, 10.0f); }
}  // namespace

float CDamData::FaceAtElevation(int side, float elev) const {
  int layer;
  float xu, yu, xd, yd;
  GetSectionEnds(m_fCrestElev - elev, layer, xu, yu, xd, yd);
  return side == 0 ? xu : xd;
}

void CDamData::DrawOutline(CBase_SGT* canvas, float xl, float /*xr*/, float base, float crest, float Bw, float s) {
  if (!canvas || m_arrLayers.empty()) return;
  const CDamLayer& top = m_arrLayers.front();
  const CDamLayer& low = m_arrLayers.back();
  const float d = MarkSize(Bw);
  canvas->SetCurColor("7");
  Segment(canvas, top.m_fXUpTop * s, top.m_fYUpTop * s, top.m_fXDownTop * s, top.m_fYDownTop * s);
  for (const CDamLayer& l : m_arrLayers) {
    const float xs[4] = {l.m_fXUpTop * s, l.m_fXUpBottom * s, l.m_fXDownBottom * s, l.m_fXDownTop * s};
    const float ys[4] = {l.m_fYUpTop * s, l.m_fYUpBottom * s, l.m_fYDownBottom * s, l.m_fYDownTop * s};
    canvas->Draw_Lines(4, xs, ys);
  }
  DxfDimStyle& dim = canvas->m_DimStyle;
  dim.fTextSize = d * s;
  dim.fArrowSize = d * s;
  dim.fArrowWidth = d * s / 3;
  dim.fExtBeyond = d * s;
  dim.fExtOffset = 2 * d * s;
  dim.fTextGap = d * s / 2;
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", m_fCrestWidth);
  canvas->Draw_Dim_Points(0, (crest + 2 * d) * s, m_fCrestWidth * s, (crest + 2 * d) * s, text, 1, 0);
  std::snprintf(text, sizeof text, "%.3f", m_fDamHeight);
  canvas->Draw_Dim_Points((xl - 2 * d) * s, crest * s, (xl - 2 * d) * s, (crest - m_fDamHeight) * s, text, 0, 0);
  std::snprintf(text, sizeof text, "%.3f", Bw);
  canvas->Draw_Dim_Points(low.m_fXUpBottom * s, (base - 4 * d) * s, low.m_fXDownBottom * s, (base - 4 * d) * s, text,
                          1, 0);
  Segment(canvas, xl * s, crest * s, 0, crest * s);
  DrawElevationMark(canvas, (xl + 0.02f * Bw) * s, crest * s, d * s, crest, 1);
  Segment(canvas, xl * s, base * s, low.m_fXUpBottom * s, low.m_fYUpBottom * s);
  DrawElevationMark(canvas, (xl + 0.02f * Bw) * s, base * s, d * s, base, 1);
}

void CDamData::DrawDrainage(CBase_SGT* canvas, float s) {
  if (!canvas || m_arrLayers.empty()) return;
  const CDamLayer& low = m_arrLayers.back();
  const float crest = m_arrLayers.front().m_fYUpTop, base = low.m_fYDownBottom;
  canvas->SetCurColor("3");
  const float cw = m_fCrestWidth;
  if (m_bDrainPipe) {
    const float dp = std::min({cw / 3, m_fDamHeight, 10.0f});
    Segment(canvas, m_fDrainPipePos * s, (crest - dp) * s, m_fDrainPipePos * s, (base + dp) * s);
  }
  if (m_bCurtainDrain) {
    const float dm = std::min({cw / 3, m_fDamHeight, 5.0f});
    canvas->Draw_Circle((low.m_fXUpBottom + m_fMainDrainPos) * s, (base + dm) * s, dm / 2 * s);
    if (m_bPumpedDrain) {
      const float x1 = low.m_fXUpBottom + m_fAuxDrainPos1, x2 = low.m_fXUpBottom + m_fAuxDrainPos2;
      canvas->Draw_Circle(x1 * s, (base + dm) * s, dm / 2 * s);
      canvas->Draw_Circle(x2 * s, (base + dm) * s, dm / 2 * s);
      Segment(canvas, (x1 + dm / 2) * s, (base + dm) * s, (x2 - dm / 2) * s, (base + dm) * s);
    }
  }
}

void CDamData::DrawSilt(CBase_SGT* canvas, float xl, float /*xr*/, float /*base*/, float /*crest*/, float Bw,
                        float s) {
  if (!canvas || !m_bSilt) return;
  canvas->SetCurColor("2");
  for (float y : {m_fSiltTopElev, m_fSiltTopElev - m_fSiltThickness})
    Segment(canvas, FaceAtElevation(0, y) * s, y * s, xl * s, y * s);
  DrawElevationMark(canvas, xl * s, m_fSiltTopElev * s, MarkSize(Bw) * s, m_fSiltTopElev, 1);
}

void CDamData::DrawSoil(CBase_SGT* canvas, float xl, float xr, float /*base*/, float /*crest*/, float Bw, float s) {
  if (!canvas) return;
  canvas->SetCurColor("0");
  for (int side = 0; side < 2; ++side) {
    if (!m_bFill[side]) continue;
    const float topY = m_fFillTopElev[side], bottomY = topY - m_fFillThickness[side];
    const float edge = side == 0 ? xl : xr, face = FaceAtElevation(side, topY);
    Segment(canvas, face * s, topY * s, edge * s, topY * s);
    if (side == 0)
      DrawHatch(canvas, xl, topY, face, topY, s, 0.03f * Bw, 0.03f * Bw);
    else
      DrawHatch(canvas, face + 0.03f * Bw, topY, xr, topY, s, 0.03f * Bw, 0.03f * Bw);
    Segment(canvas, FaceAtElevation(side, bottomY) * s, bottomY * s, edge * s, bottomY * s);
    DrawElevationMark(canvas, (side == 0 ? xl + 0.02f * Bw : xr - 0.02f * Bw) * s, topY * s, MarkSize(Bw) * s, topY,
                      side == 0 ? 1 : 0);
  }
}

// The frame is drawn in the colour the fills leave set.
void CDamData::DrawLegend(CBase_SGT* canvas, float /*xl*/, float /*xr*/, float /*base*/, float crest, float Bw,
                          float s) {
  if (!canvas) return;
  const float H = m_fDamHeight, cw = m_fCrestWidth;
  const float left = 0.3f * Bw + cw, topL = crest + H / 2, height = H / 2, r = H / 10, th = 0.8f * r;
  struct Entry {
    int row, col;
    const char* label;
    const char* colour;
  };
  std::vector<Entry> entries = {
      {2, 0, "正常蓄水位", "4"}, {2, 1, "设计洪水位", "6"}, {3, 0, "校核洪水位", "1"}, {3, 1, "冬季库水位", "0"}};
  if (m_bSilt) entries.push_back({4, 0, "淤沙", "2"});
  if (m_bFill[0] || m_bFill[1]) entries.push_back({4, m_bSilt ? 1 : 0, "土", "0"});
  const float width = H / 0.95f, f = width / 2;
  const float fx[5] = {left * s, (left + width) * s, (left + width) * s, left * s, left * s};
  const float fy[5] = {topL * s, topL * s, (topL - height) * s, (topL - height) * s, topL * s};
  canvas->Draw_Lines(5, fx, fy);
  canvas->SetCurColor("1");
  canvas->Draw_Text((left + 0.35f * width) * s, (topL - r) * s, th * s, 0, "图例");
  for (const Entry& e : entries) {
    canvas->SetCurColor(e.colour);
    const float ex = left + static_cast<float>(e.col) * f, ey = topL - static_cast<float>(e.row) * r;
    const float x0 = ex + 0.05f * f, x1 = x0 + 0.25f * f;
    Segment(canvas, x0 * s, (ey + r / 2) * s, x1 * s, (ey + r / 2) * s);
    canvas->Draw_Text((ex + 0.4f * f) * s, ey * s, th * s, 0, e.label);
  }
}

void CDamData::DrawSketch(CBase_SGT* canvas) {
  if (!canvas || m_arrLayers.empty()) return;
  const float s = 1000;
  CalcLayerGeometry();
  const CDamLayer& low = m_arrLayers.back();
  const float Bw = std::fabs(low.m_fXDownBottom - low.m_fXUpBottom);
  const float xl = low.m_fXUpBottom - 0.3f * Bw, xr = low.m_fXDownBottom + 0.3f * Bw;
  const float base = low.m_fYDownBottom, crest = m_arrLayers.front().m_fYUpTop;
  canvas->Push_ENV();
  DrawOutline(canvas, xl, xr, base, crest, Bw, s);
  DrawProfile(canvas, xl, xr, base, crest, Bw, s);
  const float p = std::min(0.3f * Bw, 20.0f);
  canvas->SetCurColor("1");
  for (const CDamEquipment& e : m_arrEquipment) e.Draw(canvas, p, s, 0, crest);
  canvas->SetCurColor("1");
  for (const CDamExtraLoad& e : m_arrExtraLoads) e.Draw(canvas, p, s, 0, crest);
  DrawDrainage(canvas, s);
  DrawSilt(canvas, xl, xr, base, crest, Bw, s);
  DrawSoil(canvas, xl, xr, base, crest, Bw, s);
  DrawLegend(canvas, xl, xr, base, crest, Bw, s);
  canvas->Pop_ENV();
}
