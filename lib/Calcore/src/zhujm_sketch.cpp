// The column's input sketch: outline, grid axes and the dimensions of the
// section and of the axis positions, drawn 1000 units deep whatever its size.
#include <algorithm>
#include <cmath>

#include "calcore/ZhuJM.h"
#include "codebook/pen.h"

namespace {

// Draws a section at a fixed size while its dimensions print the real values. Draw_JianTu_JH
// chooses the method for the shape, which scales widths, depths and axis offsets to drawing units;
// DrawJianTu runs this on a pen of its own and inserts the outcome into a canvas. Where sorts an
// axis position into one of four cases, and the dimension code uses the case to decide which part
// dimensions to add. The real values travel beside the drawn coordinates, so the two must not be
// mixed.
constexpr float kDepth = 1000;

CString Mm(float v) {
  CString s;
  s.Format("%.0f", v);
  return s;
}

// The text comes from value and not from the distance between the points, because those are in
// drawing units.
void Dim(CPenSGT* pen, float x1, float y1, float x2, float y2, float px, float py, float value) {
  pen->Draw_AlignedDim(2, x1, y1, x2, y2, px, py, "TC", Mm(value).GetString(), nullptr, nullptr);
}

// Where an axis lies along a drawn length: inside, beyond its end, before
// its start, or on an edge (no part dimension).
enum class Side { Inside, After, Before, Edge };
Side Where(float r, float len) {
  // The 0.1 margin is in drawing units. For a length of 1000, 0.05 and 999.95 count as on an edge
  // and 1000.5 as beyond the end.
  if (r > 0.1f && r < len - 0.1f) return Side::Inside;
  if (r > len + 0.1f) return Side::After;
  if (r < -0.1f) return Side::Before;
  return Side::Edge;
}

}  // namespace

int CZhuJMData::Draw_JianTu_JH(float x, float y, CPenSGT* pen, float scale) const {
  // The scaling divides by m_fH, so a depth that is zero, negative or not a number draws nothing
  // and returns 1.
  if (!pen || !(m_fH > 0)) return 1;
  if (m_nJMType == 0) return Draw_JianTu_JH_JX(x, y, pen, scale);
  if (m_nJMType == 1) return Draw_JianTu_JH_GZX(x, y, pen, scale);
  if (m_nJMType == 2) return Draw_JianTu_JH_YX(x, y, pen, scale);
  return 1;
}

int CZhuJMData::DrawJianTu(CBase_SGT* canvas) {
  if (!canvas) return 0;
  // The environment is pushed and popped around the insertion, so the canvas gets its own settings
  // back.
  canvas->Push_ENV();
  CPenSGT pen;
  Draw_JianTu_JH(0, 0, &pen, 1.0f);
  canvas->InsertDxf(&pen, nullptr, nullptr, nullptr);
  canvas->Pop_ENV();
  return 1;
}

// The width dimensions below a bottom edge from x0 to x0 + len, shared by the
// rectangle and the I-section.
static void WidthDims(CPenSGT* pen, float x0, float y, float len, float W, float rx, float X) {
  // The offset is negative when the axis lies before the edge, and a dimension text needs its
  // length.
  const float ax = std::fabs(X);
  switch (Where(rx, len)) {
    case Side::Inside:
      // The two parts of the width: W 500 with the axis at 200 prints 200 and 300. They take the
      // nearer row at 320, which leaves the row at 560 to the whole width.
      Dim(pen, x0, y - 80, x0 + rx, y - 80, x0, y - 320, ax);
      Dim(pen, x0 + rx, y - 80, x0 + len, y - 80, x0 + len, y - 320, std::fabs(W - ax));
      break;
    case Side::After:
      // Prints how far the axis lies outside: W 500 and X 600 give 100. It does not overlap the
      // whole width, so it can share that row.
      Dim(pen, x0 + len, y - 80, x0 + rx, y - 80, x0 + len, y - 560, std::fabs(W - ax));
      break;
    case Side::Before:
      Dim(pen, x0 + rx, y - 80, x0, y - 80, x0, y - 560, ax);
      break;
    case Side::Edge:
      break;
  }
  // The whole width is drawn whatever the case.
  Dim(pen, x0, y - 80, x0 + len, y - 80, x0, y - 560, W);
}

// The depth dimensions left of x = xl.
static void DepthDims(CPenSGT* pen, float y, float xl, float sy, float h, float Y) {
  // The same scheme as WidthDims turned upright: sy is compared with the drawn depth, and the
  // texts come from the real h and Y.
  const float ay = std::fabs(Y);
  switch (Where(sy, kDepth)) {
    case Side::Inside:
      Dim(pen, xl - 80, y, xl - 80, y + sy, xl - 320, y, ay);
      Dim(pen, xl - 80, y + sy, xl - 80, y + kDepth, xl - 320, y + kDepth, std::fabs(h - ay));
      break;
    case Side::After:
      Dim(pen, xl - 80, y + kDepth, xl - 80, y + sy, xl - 560, y + kDepth, std::fabs(h - ay));
      break;
    case Side::Before:
      Dim(pen, xl - 80, y + sy, xl - 80, y, xl - 560, y, ay);
      break;
    case Side::Edge:
      break;
  }
  Dim(pen, xl - 80, y, xl - 80, y + kDepth, xl - 560, y, h);
}

int CZhuJMData::Draw_JianTu_JH_JX(float x, float y, CPenSGT* pen, float) const {
  const float h = m_fH, b = m_fB;
  // The width keeps its proportion to the depth: 400 x 500 is drawn 800 wide, and an axis 100 from
  // the left edge falls at 200.
  const float p = b / h * kDepth;
  const float rx = b > 0 ? m_fZhouXianX / b * p : 0, sy = m_fZhouXianY / h * kDepth;
  pen->Draw_AxisLine(x + rx, y - kDepth / 1.3f, 0, 2000, m_szZhouHaoX, false, true, nullptr, nullptr);
  WidthDims(pen, x, y, p, b, rx, m_fZhouXianX);
  pen->Draw_AxisLine(x - kDepth / 1.2f, y + sy, kDepth + p, 0, m_szZhouHaoY, false, true, nullptr, nullptr);
  DepthDims(pen, y, x, sy, h, m_fZhouXianY);
  // The first corner is repeated as the fifth point to close the outline.
  const float xs[5] = {x, x + p, x + p, x, x}, ys[5] = {y, y, y + kDepth, y + kDepth, y};
  const float w[5] = {0, 0, 0, 0, 0};
  pen->Draw_PLine(6, 5, xs, ys, w, 1, nullptr, nullptr);
  return 1;
}

// Here x and y are the centre of a circle of radius 500, not a corner as in the other shapes, so
// positions along the diameter start at minus 500.
int CZhuJMData::Draw_JianTu_JH_YX(float x, float y, CPenSGT* pen, float) const {
  const float D = m_fB, h = m_fH;
  const float rx = D > 0 ? m_fZhouXianX / D * kDepth : 0, sy = h > 0 ? m_fZhouXianY / h * kDepth : 0;
  const float ax = std::fabs(m_fZhouXianX), ay = std::fabs(m_fZhouXianY);
  pen->Draw_Circle(6, x, y, 500, true, nullptr, nullptr);
  pen->Draw_AxisLine(x - 500 + rx, y - 1200, 0, 2000, m_szZhouHaoX, false, true, nullptr, nullptr);
  // About 526 below the centre, just clear of the circle. The part dimensions stand at about 769
  // and the whole diameter at 1000.
  const float ly = y - kDepth / 1.9f;
  switch (Where(rx, kDepth)) {
    case Side::Inside:
      Dim(pen, x - 500, ly, x - 500 + rx, ly, x - 500, y - kDepth / 1.3f, ax);
      Dim(pen, x - 500 + rx, ly, x + 500, ly, x + 500, y - kDepth / 1.3f, std::fabs(D - ax));
      break;
    case Side::After:
      Dim(pen, x + 500, ly, x - 500 + rx, ly, x + 500, y - kDepth, std::fabs(D - ax));
      break;
    case Side::Before:
      Dim(pen, x - 500 + rx, ly, x - 500, ly, x - 500, y - kDepth, ax);
      break;
    case Side::Edge:
      break;
  }
  Dim(pen, x - 500, ly, x + 500, ly, x - 500, y - kDepth, D);
  pen->Draw_AxisLine(x - kDepth, y - 500 + sy, 1800, 0, m_szZhouHaoY, false, true, nullptr, nullptr);
  // The vertical dimensions keep the same clearance to the left of the circle.
  const float lx = x - kDepth / 1.9f, px = x - kDepth / 1.3f;
  switch (Where(sy, kDepth)) {
    case Side::Inside:
      Dim(pen, lx, y - 500, lx, y - 500 + sy, px, y - 500, ay);
      Dim(pen, lx, y - 500 + sy, lx, y + 500, px, y + 500, std::fabs(h - ay));
      return 1;
    case Side::After:
      Dim(pen, lx, y + 500, lx, y - 500 + sy, px, y + 500, std::fabs(h - ay));
      break;
    case Side::Before:
      Dim(pen, lx, y - 500 + sy, lx, y - 500, px, y - 500, ay);
      break;
    case Side::Edge:
      break;
  }
  Dim(pen, lx, y - 500, lx, y + 500, px, y - 500, D);
  return 1;
}

int CZhuJMData::Draw_JianTu_JH_GZX(float x, float y, CPenSGT* pen, float) const {
  const float h = m_fH;
  const float w = m_fB / h * kDepth, f = m_fBf / h * kDepth, f1 = m_fBf1 / h * kDepth;
  const float t = m_fHf / h * kDepth, t1 = m_fHf1 / h * kDepth, dd = m_fDh / h * kDepth, dd1 = m_fDh1 / h * kDepth;
  // The outline runs from the lower left corner of the bottom flange up the right side and back
  // down the left, ending where it began. Web and top flange are centred on the bottom flange:
  // drawn widths f 400 and f1 500 put the top flange from -50 to 450.
  const float px[13] = {0, f, f, (f + w) / 2, (f + w) / 2, (f + f1) / 2, (f + f1) / 2, (f - f1) / 2, (f - f1) / 2,
                        (f - w) / 2, (f - w) / 2, 0, 0};
  // Heights in the same order as px, so the two arrays must be changed together. Where dd or dd1
  // is 0, the slope between flange and web becomes a horizontal step.
  const float py[13] = {0, 0, t, t + dd, kDepth - t1 - dd1, kDepth - t1, kDepth, kDepth, kDepth - t1,
                        kDepth - t1 - dd1, t + dd, t, 0};
  float xs[13], ys[13], zero[13] = {};
  for (int i = 0; i < 13; ++i) xs[i] = x + px[i], ys[i] = y + py[i];
  // Measured from the left end of the bottom flange, even if the top flange reaches further out.
  const float rx = m_fBf > 0 ? m_fZhouXianX / m_fBf * f : 0, sy = m_fZhouXianY / h * kDepth;
  pen->Draw_AxisLine(x + rx, y - kDepth / 1.3f, 0, 2000, m_szZhouHaoX, false, true, nullptr, nullptr);
  WidthDims(pen, x, y, f, m_fBf, rx, m_fZhouXianX);
  // A top flange wider than the bottom one sticks out to the left, and the depth dimensions have
  // to clear it.
  const float xl = std::min(x, x + (f - f1) / 2);
  pen->Draw_AxisLine(xl - kDepth / 1.2f, y + sy, kDepth + std::max(f, f1), 0, m_szZhouHaoY, false, true, nullptr,
                     nullptr);
  DepthDims(pen, y, xl, sy, h, m_fZhouXianY);
  // Middle of the straight part of the web, where the text of the web thickness goes.
  const float mid = y + (t + dd + kDepth - t1 - dd1) / 2;
  Dim(pen, x + (f - w) / 2, y + t + dd, x + (f + w) / 2, y + t + dd, x, mid, m_fB);
  // The top flange is centred on the bottom one: its right end lies half its
  // overhang out, and the thickness dimensions follow the outline's right edge.
  const float xr = x + std::max(f, (f + f1) / 2);
  // Parts without thickness get no dimension, so a section without sloped transitions shows flange
  // thicknesses alone.
  if (t > 0.0001f) Dim(pen, xr + 80, y, xr + 80, y + t, xr + 320, y, m_fHf);
  if (dd > 0.0001f) Dim(pen, xr + 80, y + t, xr + 80, y + t + dd, xr + 320, y, m_fDh);
  if (dd1 > 0.0001f) Dim(pen, xr + 80, y + kDepth - t1 - dd1, xr + 80, y + kDepth - t1, xr + 320, y, m_fDh1);
  if (t1 > 0.001f) Dim(pen, xr + 80, y + kDepth - t1, xr + 80, y + kDepth, xr + 320, y, m_fHf1);
  Dim(pen, x + (f - f1) / 2, y + kDepth + 80, x + (f + f1) / 2, y + kDepth + 80, x, y + kDepth + 320, m_fBf1);
  pen->Draw_PLine(6, 13, xs, ys, zero, 1, nullptr, nullptr);
  return 1;
}
