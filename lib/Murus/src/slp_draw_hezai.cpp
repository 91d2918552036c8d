/*
 * Draws a load on a line as a trapezoid of arrows with its two end values written along the outer
 * edge. The constructors turn position and length into drawing units, while the load values stay
 * unscaled until the corners are computed. Draw then checks the values, sizes the arrow heads,
 * computes the four corners and passes them to the arrow and label steps. The heads must be sized
 * before any arrow is drawn, because DrawArrow reads that size from the object.
 */
#include "murus/slp_draw_hezai.h"

#include <algorithm>
#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "mfc/encoding.h"

namespace {
constexpr float kTwoPi = 6.2831855f;
}

CSlp_DrawHeZai::CSlp_DrawHeZai() { Ini(); }

CSlp_DrawHeZai::CSlp_DrawHeZai(float x, float y, float len, float angle, float q1, float q2, int type, float scale,
                               float kq) {
  m_fX = x * scale, m_fY = y * scale, m_fLen = len * scale, m_fAngle = angle;
  m_fQ1 = q1, m_fQ2 = q2, m_nType = type;
  // A type 1 load becomes a single arrow: zero length and equal ends, so -30 and 10 both turn into
  // 30.
  if (type == 1) m_fQ1 = m_fQ2 = std::max(std::fabs(q1), std::fabs(q2)), m_fLen = 0;
  Ini();
  // These two must follow Ini, which resets both to 1.
  m_fScaleQ = scale * kq;
  m_fTextHeight = scale / 12;
}

CSlp_DrawHeZai::CSlp_DrawHeZai(float x1, float y1, float x2, float y2, float* data, int type, float scale,
                               float kq) {
  // data holds the two end values, the offset along the line and the loaded length, so it needs
  // four entries. Offset 2 and length 3 at scale 10 give 20 and 30.
  m_fAngle = get_line_angle(x1, y1, x2, y2);
  m_fX = (x1 + data[2] * std::cos(m_fAngle)) * scale;
  m_fY = (y1 + data[2] * std::sin(m_fAngle)) * scale;
  m_fLen = data[3] * scale;
  m_fQ1 = data[0], m_fQ2 = data[1], m_nType = type;
  if (type == 1) m_fQ1 = m_fQ2 = std::max(std::fabs(data[0]), std::fabs(data[1])), m_fLen = 0;
  Ini();
  m_fScaleQ = scale * kq;
  m_fTextHeight = scale / 12;
}

void CSlp_DrawHeZai::Ini() {
  m_fArrowAngle = 0.5235988f;
  m_nLineColor = 0;
  m_nLabelColor = 2;
  m_fScaleQ = 1.0f;
  m_fTextHeight = 1.0f;
  m_strLabelUnit = "";
  m_nArrowNum = 0;
}

int CSlp_DrawHeZai::CheckData() {
  const float a = std::fabs(m_fQ1), b = std::fabs(m_fQ2);
  if (a <= 0.001f && b <= 0.001f) return 0;
  // Ends of opposite sign, such as 5 and -3, would make the outline cross itself. A zero at one
  // end passes and gives a triangle.
  if (a > 0.001f && b > 0.001f && m_fQ1 * m_fQ2 < -0.001f) return 0;
  return 1;
}

void CSlp_DrawHeZai::SetEnvironment() {
  const float qmax = std::max(std::fabs(m_fQ1), std::fabs(m_fQ2)), qmin = std::min(std::fabs(m_fQ1), std::fabs(m_fQ2));
  if (qmax < 0.001f) return;
  m_fArrowSize = m_fTextHeight / 2;
  // Heads never longer than the shortest arrow.
  if (qmin > 0.001f && std::cos(m_fArrowAngle / 2) * m_fArrowSize > qmin * m_fScaleQ)
    m_fArrowSize = qmin * m_fScaleQ * 2 / 3;
}

int CSlp_DrawHeZai::GetJiaDian(float* x, float* y) {
  // Corner order is foot and outer end at the start, then foot and outer end at the far side; Draw
  // relies on these indices. Rotation comes before the shift, so the load turns about its own
  // start.
  const float px[4] = {0, 0, m_fLen, m_fLen}, py[4] = {0, m_fQ1 * m_fScaleQ, 0, m_fQ2 * m_fScaleQ};
  std::copy(px, px + 4, x), std::copy(py, py + 4, y);
  rotate_points(4, x, y, kTwoPi - m_fAngle);
  shift_points(4, x, y, m_fX, m_fY);
  return 1;
}

void CSlp_DrawHeZai::DrawArrow(CBase_SGT* c, float xt, float yt, float xp, float yp) {
  // Also drops the arrow at a zero end of a triangular load, where no direction exists.
  if (JH_GetDist(xt, yt, xp, yp) < 0.01f) return;
  c->Draw_Line(xt, yt, xp, yp, 1.0f);
  const float th = get_line_angle(xp, yp, xt, yt);
  for (float s : {1.0f, -1.0f}) {
    const float a = th + s * m_fArrowAngle / 2;
    c->Draw_Line(xp, yp, xp + m_fArrowSize * std::cos(a), yp + m_fArrowSize * std::sin(a), 1.0f);
  }
}

void CSlp_DrawHeZai::DrawLabel(CBase_SGT* c, float x1, float y1, float x2, float y2, float q1, float q2) {
  c->Push_ENV();
  c->SetCurColor(m_nLabelColor);
  const CString t1 = CStringFormat("%.2f%s", std::fabs(q1), m_strLabelUnit.GetString());
  const CString t2 = CStringFormat("%.2f%s", std::fabs(q2), m_strLabelUnit.GetString());
  // Positive loads put the text on the outer edge, negative ones a text height beyond it, so it
  // stays outside the trapezoid.
  const int up = q1 > 0.00001f || q2 > 0.00001f;
  const float th = get_line_angle(x1, y1, x2, y2), d = get_dist(x1, y1, x2, y2), h = m_fTextHeight;
  // A character is 0.45 h wide, a Chinese one (two bytes in the drawing's code page) twice that.
  float x[2] = {0, d - static_cast<float>(enc::Utf8ToGbk(t2.GetString()).size()) * 0.45f * h};
  float y[2] = {(up - 1) * h, (up - 1) * h};
  rotate_points(2, x, y, kTwoPi - th);
  shift_points(2, x, y, x1, y1);
  c->Draw_Text(x[0], y[0], h, th * 57.29578f, t1);
  c->Draw_Text(x[1], y[1], h, th * 57.29578f, t2);
  c->Pop_ENV();
}

void CSlp_DrawHeZai::Draw(CBase_SGT* c) {
  if (!c || !CheckData()) return;
  SetEnvironment();
  float x[4], y[4];
  GetJiaDian(x, y);
  c->Push_ENV();
  c->SetCurColor(m_nLineColor);
  c->Draw_Line(x[1], y[1], x[3], y[3], 1.0f);
  DrawArrow(c, x[1], y[1], x[0], y[0]);
  DrawArrow(c, x[3], y[3], x[2], y[2]);
  const int n = m_nArrowNum;
  for (int i = 1; i <= n; ++i) {
    // Spaces the inner arrows evenly: three of them fall at 0.25, 0.5 and 0.75, with lengths
    // interpolated between the ends.
    const float t = static_cast<float>(i) / static_cast<float>(n + 1);
    DrawArrow(c, x[1] + t * (x[3] - x[1]), y[1] + t * (y[3] - y[1]), x[0] + t * (x[2] - x[0]), y[0] + t * (y[2] - y[0]));
  }
  c->Pop_ENV();
  DrawLabel(c, x[1], y[1], x[3], y[3], m_fQ1, m_fQ2);
}
