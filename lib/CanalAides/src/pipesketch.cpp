// The parts' pieces of the inverted-siphon layout sketch and of its total head
// line. Each piece starts where the previous one ended, so every part hands
// back the axis point (or, for the head line, the line's point) the next one
// starts from.
#include <cmath>

#include "canalaides/drawhelpers.h"
#include "canalaides/pipeparts.h"
#include "codebook/pen.h"
#include "mfc/cstring.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kRad = kPi / 180.0f;
constexpr int kSolid = 6;

// One drawing operation of a part: the pen's state is kept around it, and
// sketch points go to the pen times the scale.
class Piece {
 public:
  Piece(CPenSGT* pen, float scale) : m_pen(pen), m_k(scale) { m_pen->Push_ENV(); }
  ~Piece() { m_pen->Pop_ENV(); }
  Piece(const Piece&) = delete;
  Piece& operator=(const Piece&) = delete;

  void Line(float x1, float y1, float x2, float y2) { m_pen->Draw_Line(kSolid, m_k * x1, m_k * y1, m_k * x2, m_k * y2, false); }
  // A line by (dx, dy) from (x, y) through the pen's current point; (ex, ey)
  // is where the pen says the line ended, back in sketch units.
  void LineBy(float x, float y, float dx, float dy, float& ex, float& ey) {
    m_pen->MoveTo(m_k * x, m_k * y);
    m_pen->LineTo_Relative(kSolid, m_k * dx, m_k * dy, false);
    ex = m_k != 0 ? m_pen->m_fCurX / m_k : x + dx;
    ey = m_k != 0 ? m_pen->m_fCurY / m_k : y + dy;
  }
  void Arc(float cx, float cy, float r, float a1, float a2) {
    m_pen->Draw_Arc(kSolid, m_k * cx, m_k * cy, m_k * r, a1, a2, false);
  }
  void Dim(float x1, float y1, float x2, float y2, const char* key, const CString& text) {
    m_pen->Draw_AlignedDim(kSolid, m_k * x1, m_k * y1, m_k * x2, m_k * y2, m_k * x1, m_k * y1, key, text);
  }
  void Angle(float cx, float cy, float a1, float sweep, float r, const CString& text) {
    m_pen->Draw_AngularDim(kSolid, m_k * cx, m_k * cy, a1, sweep, m_k * r, 0, "TC", text);
  }
  void WaterLevel(float x, float y, float size) { Draw_ShuiWei(m_pen, m_k * x, m_k * y, m_k * size); }

 private:
  CPenSGT* m_pen;
  float m_k;
};

}  // namespace

int Draw_ShuiWei(CPenSGT* pen, float x, float y, float s) {
  if (!pen) return 0;
  pen->Push_ENV();
  pen->SetJTState(1);
  pen->SetCurColor("3");
  const float xs[3] = {x, x - s, x + s}, ys[3] = {y, y + s, y + s};
  pen->Draw_PLine(kSolid, 3, xs, ys, nullptr, 1);
  pen->Draw_Line(kSolid, x - 3 * s, y, x + 3 * s, y, false);
  pen->Draw_Line(kSolid, x - s, y - s / 2, x + s, y - s / 2, false);
  pen->Draw_Line(kSolid, x - s / 2, y - s, x + s / 2, y - s, false);
  pen->SetJTState(0);
  pen->Pop_ENV();
  return 1;
}

// ---- base head line: straight pipe, curved bend, gate slot, trash rack, transition ----

int CBaseStructureData::DrawTotalHeadLine(CPenSGT* pen, float& x, float& y, float scale) {
  if (!pen) return 0;
  Piece p(pen, scale);
  const float nx = x + m_fExtentX, ny = y - m_fFrictHL - m_fLocalHL;
  p.Line(x, y, nx, ny);
  x = nx;
  y = ny;
  return 1;
}

// ---- straight pipe ----------------------------------------------------------------------

int CZhiGuanDuan::DrawJT(CPenSGT* pen, float& x, float& y, float scale) {
  if (!pen) return -1;
  Piece p(pen, scale);
  GetXYBegin(x, y, m_fStartDirection, m_fD);
  const float dx = m_fLength * std::cos(m_fStartDirection * kRad), dy = m_fLength * std::sin(m_fStartDirection * kRad);
  float ex[2], ey[2];
  for (int i = 0; i < 2; ++i) p.LineBy(m_fCornerX[i], m_fCornerY[i], dx, dy, ex[i], ey[i]);
  const float nx = (ex[0] + ex[1]) / 2, ny = (ey[0] + ey[1]) / 2;
  if (m_bDimension) p.Dim(x, y, nx, ny, "BC", CStringFormat("直管长L=%.3f(m)", m_fLength));
  m_fExtentX = nx - x;
  x = nx;
  y = ny;
  return 1;
}

// ---- mitre bend -------------------------------------------------------------------------

int CZheGuan::DrawJT(CPenSGT* pen, float& x, float& y, float scale) {
  if (!pen) return 0;
  Piece p(pen, scale);
  GetEndDirection();
  GetXYBegin(x, y, m_fStartDirection, m_fD);
  // The walls of a mitre meet on the bisector, so the outer wall runs past
  // the axis corner and the inner one stops short of it by the same amount.
  const float t = std::tan((90.0f - m_fTheta / 2.0f) * kRad);
  const float k = std::fabs(t) > 1e6f ? 0.0f : t * m_fD / 2.0f;
  const float ux = std::cos(m_fStartDirection * kRad), uy = std::sin(m_fStartDirection * kRad);
  const float wx = std::cos(m_fEndDirection * kRad), wy = std::sin(m_fEndDirection * kRad);
  const float first[2] = {m_fA + k, m_fA - k}, second[2] = {m_fB + k, m_fB - k};
  float mx[2], my[2], ex[2], ey[2];
  for (int i = 0; i < 2; ++i) {
    mx[i] = m_fCornerX[i] + first[i] * ux;
    my[i] = m_fCornerY[i] + first[i] * uy;
    ex[i] = mx[i] + second[i] * wx;
    ey[i] = my[i] + second[i] * wy;
    p.Line(m_fCornerX[i], m_fCornerY[i], mx[i], my[i]);
    p.Line(mx[i], my[i], ex[i], ey[i]);
  }
  m_fCornerDx = (mx[0] + mx[1]) / 2 - x;
  m_fCornerDy = (my[0] + my[1]) / 2 - y;
  const float nx = (ex[0] + ex[1]) / 2, ny = (ey[0] + ey[1]) / 2;
  if (m_bDimension) {
    p.Dim(x, y, x + m_fCornerDx, y + m_fCornerDy, "BC", CStringFormat("a=%.3f(m)", m_fA));
    p.Dim(x + m_fCornerDx, y + m_fCornerDy, nx, ny, "BC", CStringFormat("b=%.3f(m)", m_fB));
  }
  m_fExtentX = nx - x;
  x = nx;
  y = ny;
  return 1;
}

int CZheGuan::DrawTotalHeadLine(CPenSGT* pen, float& x, float& y, float scale) {
  if (!pen) return 0;
  Piece p(pen, scale);
  // The friction loss is spent along the legs, the bend's own loss at its corner.
  const float share = m_fA + m_fB > 0 ? m_fA / (m_fA + m_fB) : 0.0f;
  const float cx = x + m_fCornerDx, cy = y - share * m_fFrictHL;
  p.Line(x, y, cx, cy);
  p.Line(cx, cy, cx, cy - m_fLocalHL);
  const float nx = x + m_fExtentX, ny = y - m_fFrictHL - m_fLocalHL;
  p.Line(cx, cy - m_fLocalHL, nx, ny);
  x = nx;
  y = ny;
  return 1;
}

// ---- curved bend ------------------------------------------------------------------------

int CWanGuan::DrawJT(CPenSGT* pen, float& x, float& y, float scale) {
  if (!pen) return 0;
  Piece p(pen, scale);
  GetEndDirection();
  GetXYBegin(x, y, m_fStartDirection, m_fD);
  const float side = m_bLeftTurn ? 90.0f : -90.0f;
  const float cx = x + m_fR * std::cos((m_fStartDirection + side) * kRad);
  const float cy = y + m_fR * std::sin((m_fStartDirection + side) * kRad);
  const float a1 = m_bLeftTurn ? m_fStartDirection - 90.0f : m_fStartDirection + 90.0f - m_fTheta;
  const float a2 = a1 + m_fTheta;
  if (m_bDimension)
    p.Angle(cx, cy, m_bLeftTurn ? m_fStartDirection + 270.0f : m_fEndDirection + 90.0f, m_fTheta, m_fR,
            CStringFormat("圆心角a=%.1f度", m_fTheta));
  // A radius the input check has not yet refused may leave no inner wall;
  // an arc of no or negative radius is no drawing.
  for (float r : {m_fR - m_fD / 2, m_fR + m_fD / 2})
    if (r > 0) p.Arc(cx, cy, r, a1, a2);
  const float last = m_bLeftTurn ? a2 : a1;
  const float nx = cx + m_fR * std::cos(last * kRad), ny = cy + m_fR * std::sin(last * kRad);
  m_fExtentX = nx - x;
  x = nx;
  y = ny;
  return 1;
}

// ---- inlet ------------------------------------------------------------------------------

int CJinShuiKou::DrawJT(CPenSGT* pen, float& x, float& y, float scale) {
  if (!pen) return 0;
  Piece p(pen, scale);
  const float H = m_fH;
  const bool shaft = m_nKind == 3 && std::fabs(m_fInsertAngle + 90.0f) <= 0.001f;
  p.Line(x, y, x + 2 * H, y);
  const float Px = shaft ? x + 3 * H : x + 2 * H, Py = shaft ? y : y + H;
  p.Line(Px, Py, Px, std::fmax(m_fWaterLevel, Py) + H);
  p.WaterLevel(x - H, m_fWaterLevel, 0.4f * H);
  float nx = x + 2 * H, ny = y + H / 2;
  if (m_nKind == 0 || m_nKind == 2) {
    p.Line(x + 2 * H, y, x + 2 * H + m_fA, y);
    if (m_nKind == 0) {
      // The roof is twenty straight pieces along the quarter ellipse.
      float px = Px, py = Py;
      for (int k = 1; k <= 20; ++k) {
        const float t = m_fA - 0.05f * m_fA * k;
        const float q = m_fA > 0 ? 1.0f - t * t / (m_fA * m_fA) : 1.0f;
        const float nx = Px + 0.05f * m_fA * k, ny = Py - m_fB * std::sqrt(std::fmax(q, 0.0f));
        p.Line(px, py, nx, ny);
        px = nx;
        py = ny;
      }
    } else {
      p.Line(Px, Py, Px + m_fA, Py - m_fB);
    }
    if (m_bDimension) {
      p.Dim(Px, Py, Px + m_fA, Py, "TC", CStringFormat("a=%.3f(m)", m_fA));
      p.Dim(Px + m_fA, Py - m_fB, Px + m_fA, Py, "BC", CStringFormat("b=%.3f(m)", m_fB));
    }
    nx = Px + m_fA;
    ny = (y + Py - m_fB) / 2;
  } else if (shaft) {
    nx = x + 2.5f * H;
    ny = y;
  } else if (m_nKind == 3) {
    const float phi = std::fabs(m_fInsertAngle) * kRad;
    const float k = H * std::sin(phi) * std::cos(phi), m = H * (1.0f - std::cos(phi) * std::cos(phi));
    if (m_fInsertAngle > 0) {
      const float Ex = x + 2 * H + k, Ey = y + m;
      p.Line(x + 2 * H, y, Ex, Ey);
      nx = (Px + Ex) / 2;
      ny = (Py + Ey) / 2;
    } else {
      const float Ex = Px + k, Ey = Py - m;
      p.Line(Px, Py, Ex, Ey);
      nx = (x + 2 * H + Ex) / 2;
      ny = (y + Ey) / 2;
    }
  }
  m_fExtentX = nx - x;
  x = nx;
  y = ny;
  return 1;
}

int CJinShuiKou::DrawTotalHeadLine(CPenSGT* pen, float& x, float& y, float scale) {
  if (!pen) return 0;
  Piece p(pen, scale);
  // The surface drops by z1 entering the mouth, then the inlet's own losses follow.
  p.Line(x, y, x + m_fZ1, y - m_fZ1);
  const float nx = x + m_fZ1 + 2 * m_fH + m_fA, ny = y - m_fZ1 - m_fFrictHL - m_fLocalHL;
  p.Line(x + m_fZ1, y - m_fZ1, nx, ny);
  x = nx;
  y = ny;
  return 1;
}

// ---- outlet -----------------------------------------------------------------------------

int CChuShuiKou::DrawJT(CPenSGT* pen, float& x, float& y, float scale) {
  if (!pen) return 0;
  Piece p(pen, scale);
  const float s = m_fD * std::sin(m_fStartDirection * kRad), c = m_fD * std::cos(m_fStartDirection * kRad);
  const float ux = x - s / 2, uy = y + c / 2, lx = x + s / 2, ly = y - c / 2;
  p.Line(ux, uy, ux, std::fmax(m_fWaterLevel, uy) + c + m_fD);
  p.Line(lx, ly, lx + 2 * (s + m_fD), ly);
  p.WaterLevel(lx + 4 * m_fD, m_fWaterLevel, m_fD / 2);
  m_fExtentX = lx - x;
  x = lx;
  y = ly;
  return 1;
}

int CChuShuiKou::DrawTotalHeadLine(CPenSGT* pen, float& x, float& y, float scale) {
  if (!pen) return 0;
  Piece p(pen, scale);
  const float nx = x + m_fExtentX, ny = y - m_fFrictHL - m_fLocalHL;
  p.Line(x, y, nx, ny);
  p.Line(nx, ny, nx + 4 * m_fD, ny + m_fZ2);
  x = nx;
  y = ny;
  return 1;
}
