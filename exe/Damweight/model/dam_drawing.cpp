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
    Arrow(canvas, bx, by, len, a, std::fabs(len) / 3, s, x0, y0);
  }
}

void CDamData::DrawLevelMark(CBase_SGT* canvas, float x, float y, float s, float elev, int side) {
  if (!canvas) return;
  const float q = static_cast<float>((side == 1 ? 1 : -1) * s * std::tan(30.0 * kPi / 180.0));
  const float aq = std::fabs(q);
  const float ax = x + q;
  Segment(canvas, ax, y, ax - aq, y + s);
  Segment(canvas, ax - aq, y + s, ax + aq, y + s);
  Segment(canvas, ax + aq, y + s, ax, y);
  const float lengths[3] = {2 * aq, 4 * aq / 3, 2 * aq / 3};
  for (int i = 0; i < 3; ++i) {
    const float yy = y - s * static_cast<float>(i + 1) / 3;
    Segment(canvas, ax - lengths[i] / 2, yy, ax + lengths[i] / 2, yy);
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", elev);
  canvas->Draw_Text(x + 1.5f * s, y + 0.2f * s, 2 * s, 0, text);
}

void CDamData::DrawWaterLevels(CBase_SGT* canvas, float xL, float xR, float /*baseElev*/, float B, float sd) const {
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
