#include "calcore/FCoor.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "drawkit3d/frect.h"

namespace {

// Whole part of t toward zero, held within int (a far-off point must not
// overflow the conversion).
int whole_part(double t) {
  if (!(t == t)) return 0;
  if (t >= double(INT_MAX)) return INT_MAX;
  if (t <= double(INT_MIN)) return INT_MIN;
  return static_cast<int>(t);
}

// Device value of the world offset w: trunc(2 w s + 1) / 2 in integers, which
// rounds halves up for w s >= 0. The float 1 of the point mappings and the
// double 1 of lengths give the same double sum.
int device_value(double w, float scale) {
  const double ws = w * scale;
  return whole_part(ws + ws + 1.0) / 2;
}

}  // namespace

CFCoor::CFCoor(const CFPoint& o, float scale, int reverse)
    : m_Origin(o.x, o.y, 0.0f),
      m_fScale(scale),
      m_bReverseY(static_cast<BYTE>(reverse)),
      m_fTurn(0.0f),
      m_fTilt(0.0f) {}

CFCoor::~CFCoor() = default;

void CFCoor::Init(const CFPoint& o, float scale, int reverse) {
  m_Origin.x = o.x;
  m_Origin.y = o.y;
  m_fScale = scale;
  m_bReverseY = static_cast<BYTE>(reverse);
}

void CFCoor::SetOrigin(const CFPoint& o) {
  m_Origin.x = o.x;
  m_Origin.y = o.y;
}

void CFCoor::TouYing3Dto2D(float x, float y, float z, float turn, float tilt, float& u,
                           float& v) const {
  const double ct = std::cos(double(turn)), st = std::sin(double(turn));
  const double cl = std::cos(double(tilt)), sl = std::sin(double(tilt));
  const float xc = static_cast<float>(x * ct);
  const float ys = static_cast<float>(y * st);
  u = xc + ys;
  const float zc = static_cast<float>(z * cl);
  const float yc = static_cast<float>(y * ct);
  const float xs = static_cast<float>(x * st);
  const float across = yc - xs;
  const float lifted = static_cast<float>(across * sl);
  v = zc + lifted;
}

void CFCoor::FanTouYing2Dto3D(float u, float v, float turn, float tilt, float& x, float& y,
                              float& z) const {
  const double guard = fgeom::kProjectionGuard;
  const double ct = std::cos(double(turn)), st = std::sin(double(turn));
  const double sl = std::sin(double(tilt));
  if (std::fabs(sl) > guard) {
    const float uc = static_cast<float>(u * ct);
    const float vs = static_cast<float>(v * st);
    const float back = static_cast<float>(vs / sl);
    x = uc - back;
    if (std::fabs(st) > guard) {
      const float xc = static_cast<float>(x * ct);
      const float rest = u - xc;
      y = static_cast<float>(rest / st);
    } else {
      const float den = static_cast<float>(sl * ct);
      y = static_cast<float>(v / den);
    }
    z = 0.0f;
  } else {
    // Looking horizontally, every point of z = 0 falls on one line: take the
    // vertical plane of the view instead.
    z = v;
    x = static_cast<float>(u * ct);
    y = static_cast<float>(u * st);
  }
}

CFPoint CFCoor::PointTouYing(CFPoint p) const {
  float u = 0.0f, v = 0.0f;
  TouYing3Dto2D(p.x, p.y, p.z, m_fTurn, m_fTilt, u, v);
  return CFPoint(u, v, 0.0f);
}

int CFCoor::FPtoDP(double len) const { return device_value(len, m_fScale); }

CPoint CFCoor::FP2toDP(const CFPoint& p) const {
  const float dx = p.x - m_Origin.x;
  const float dy = m_bReverseY ? m_Origin.y - p.y : p.y - m_Origin.y;
  return CPoint(device_value(dx, m_fScale), device_value(dy, m_fScale));
}

CPoint CFCoor::FPtoDP(const CFPoint& p) const {
  float u = 0.0f, v = 0.0f;
  TouYing3Dto2D(p.x, p.y, p.z, m_fTurn, m_fTilt, u, v);
  return FP2toDP(CFPoint(u, v, 0.0f));
}

CRect CFCoor::FPtoDP(const CFRect& r) const {
  const CPoint c[4] = {FPtoDP(CFPoint(r.left, r.top, 0.0f)), FPtoDP(CFPoint(r.right, r.top, 0.0f)),
                       FPtoDP(CFPoint(r.right, r.bottom, 0.0f)), FPtoDP(CFPoint(r.left, r.bottom, 0.0f))};
  CRect out(c[0].x, c[0].y, c[0].x, c[0].y);
  for (const CPoint& p : c) {
    out.left = std::min(out.left, p.x);
    out.top = std::min(out.top, p.y);
    out.right = std::max(out.right, p.x);
    out.bottom = std::max(out.bottom, p.y);
  }
  return out;
}

double CFCoor::DPtoFP(int n) const { return n / m_fScale; }

CFPoint CFCoor::DPtoFP(const CPoint& d) const {
  float x = static_cast<float>(d.x) / m_fScale;
  float y = static_cast<float>(d.y) / m_fScale;
  if (m_bReverseY) y = -y;
  return CFPoint(x + m_Origin.x, y + m_Origin.y, m_Origin.z);
}

CFPoint CFCoor::DPtoFP3(const CPoint& d) const {
  const CFPoint q = DPtoFP(d);
  CFPoint w;
  FanTouYing2Dto3D(q.x, q.y, m_fTurn, m_fTilt, w.x, w.y, w.z);
  return w;
}
