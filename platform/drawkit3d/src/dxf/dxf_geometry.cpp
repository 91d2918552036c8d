#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "drawkit3d/shx.h"
#include "dxf_affine.h"

DxfAffine DxfAffine::Placement(double x, double y, double angleDeg, double sx, double sy, double z) {
  DxfAffine a;
  double c = std::cos(DxfRad(angleDeg)), s = std::sin(DxfRad(angleDeg));
  a.m[0] = c * sx;
  a.m[1] = -s * sy;
  a.m[3] = s * sx;
  a.m[4] = c * sy;
  a.t[0] = x;
  a.t[1] = y;
  a.t[2] = z;
  return a;
}

DxfAffine DxfAffine::Translation(double x, double y, double z) {
  DxfAffine a;
  a.t[0] = x;
  a.t[1] = y;
  a.t[2] = z;
  return a;
}

DxfAffine DxfAffine::operator*(const DxfAffine& o) const {
  DxfAffine r;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r.m[i * 3 + j] = m[i * 3] * o.m[j] + m[i * 3 + 1] * o.m[3 + j] + m[i * 3 + 2] * o.m[6 + j];
    }
    r.t[i] = m[i * 3] * o.t[0] + m[i * 3 + 1] * o.t[1] + m[i * 3 + 2] * o.t[2] + t[i];
  }
  return r;
}

void DxfAffine::Apply(float& x, float& y, float& z) const {
  double px = x, py = y, pz = z;
  x = static_cast<float>(m[0] * px + m[1] * py + m[2] * pz + t[0]);
  y = static_cast<float>(m[3] * px + m[4] * py + m[5] * pz + t[1]);
  z = static_cast<float>(m[6] * px + m[7] * py + m[8] * pz + t[2]);
}

bool DxfAffine::IsIdentity() const {
  static const double id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (int i = 0; i < 9; ++i)
    if (m[i] != id[i]) return false;
  return t[0] == 0 && t[1] == 0 && t[2] == 0;
}

double DxfNormDeg(double a) {
  a = std::fmod(a, 360.0);
  if (a < 0) a += 360.0;
  return a;
}

namespace {

// Direction angle (degrees) of the image of the direction at angleDeg.
double MappedAngle(const DxfAffine& a, double angleDeg) {
  double dx = std::cos(DxfRad(angleDeg)), dy = std::sin(DxfRad(angleDeg));
  a.ApplyDir(dx, dy);
  return DxfDeg(std::atan2(dy, dx));
}

void TransformText(DxfText* t, const DxfAffine& a) {
  double ux = std::cos(DxfRad(t->m_fAngle)), uy = std::sin(DxfRad(t->m_fAngle));
  double vx = -uy, vy = ux;
  a.ApplyDir(ux, uy);
  a.ApplyDir(vx, vy);
  double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
  a.Apply(t->m_fX, t->m_fY, t->m_fZ);
  float az = 0;
  a.Apply(t->m_fAlignX, t->m_fAlignY, az);
  if (lu > 0) t->m_fAngle = static_cast<float>(DxfNormDeg(DxfDeg(std::atan2(uy, ux))));
  if (lv > 0) {
    t->m_fHeight = static_cast<float>(t->m_fHeight * lv);
    t->m_fWidthFactor = static_cast<float>(t->m_fWidthFactor * lu / lv);
  }
}

}  // namespace

void DxfTransformEntity(DxfEntity* e, const DxfAffine& a) {
  const double ls = a.LengthScale();
  switch (e->m_nType) {
    case DXF_LINE: {
      auto* l = static_cast<DxfLine*>(e);
      a.Apply(l->m_fX1, l->m_fY1, l->m_fZ1);
      a.Apply(l->m_fX2, l->m_fY2, l->m_fZ2);
      break;
    }
    case DXF_TEXT:
      TransformText(static_cast<DxfText*>(e), a);
      break;
    case DXF_ARC: {
      auto* c = static_cast<DxfArc*>(e);
      double a1 = MappedAngle(a, c->m_fA1), a2 = MappedAngle(a, c->m_fA2);
      if (a.Mirrors()) std::swap(a1, a2);
      c->m_fA1 = static_cast<float>(DxfNormDeg(a1));
      c->m_fA2 = static_cast<float>(DxfNormDeg(a2));
      a.Apply(c->m_fCX, c->m_fCY, c->m_fCZ);
      c->m_fR = static_cast<float>(c->m_fR * ls);
      break;
    }
    case DXF_CIRCLE: {
      auto* c = static_cast<DxfCircle*>(e);
      a.Apply(c->m_fCX, c->m_fCY, c->m_fCZ);
      c->m_fR = static_cast<float>(c->m_fR * ls);
      break;
    }
    case DXF_POINT: {
      auto* p = static_cast<DxfPoint*>(e);
      a.Apply(p->m_fX, p->m_fY, p->m_fZ);
      break;
    }
    case DXF_SOLID:
    case DXF_3DFACE: {
      auto* s = static_cast<DxfSolid*>(e);
      for (int i = 0; i < 4; ++i) a.Apply(s->m_fX[i], s->m_fY[i], s->m_fZ[i]);
      break;
    }
    case DXF_POLYLINE: {
      auto* p = static_cast<DxfPolyline*>(e);
      for (DxfVertex& v : p->m_aVertex) {
        a.Apply(v.x, v.y, v.z);
        v.startWidth = static_cast<float>(v.startWidth * ls);
        v.endWidth = static_cast<float>(v.endWidth * ls);
        if (a.Mirrors()) v.bulge = -v.bulge;
      }
      break;
    }
    case DXF_INSERT: {
      auto* in = static_cast<DxfInsert*>(e);
      double ux = std::cos(DxfRad(in->m_fAngle)), uy = std::sin(DxfRad(in->m_fAngle));
      double vx = -uy, vy = ux;
      a.ApplyDir(ux, uy);
      a.ApplyDir(vx, vy);
      a.Apply(in->m_fX, in->m_fY, in->m_fZ);
      in->m_fAngle = static_cast<float>(DxfNormDeg(DxfDeg(std::atan2(uy, ux))));
      in->m_fSX = static_cast<float>(in->m_fSX * std::hypot(ux, uy));
      in->m_fSY = static_cast<float>(in->m_fSY * std::hypot(vx, vy) * (a.Mirrors() ? -1 : 1));
      break;
    }
    default:
      break;
  }
}

// --- extents of the entity kinds ---------------------------------------------

bool DxfLine::AddExtent(CFRect& r) const {
  r.AddPoint(m_fX1, m_fY1);
  r.AddPoint(m_fX2, m_fY2);
  return true;
}

bool DxfPoint::AddExtent(CFRect& r) const {
  r.AddPoint(m_fX, m_fY);
  return true;
}

bool DxfCircle::AddExtent(CFRect& r) const {
  r.AddPoint(m_fCX - m_fR, m_fCY - m_fR);
  r.AddPoint(m_fCX + m_fR, m_fCY + m_fR);
  return true;
}

bool DxfArc::AddExtent(CFRect& r) const {
  double a1 = DxfNormDeg(m_fA1), a2 = DxfNormDeg(m_fA2);
  if (a2 <= a1) a2 += 360.0;
  auto add = [&](double deg) {
    r.AddPoint(static_cast<float>(m_fCX + m_fR * std::cos(DxfRad(deg))),
               static_cast<float>(m_fCY + m_fR * std::sin(DxfRad(deg))));
  };
  add(a1);
  add(a2);
  for (double q = 0; q < 720.0; q += 90.0)
    if (q > a1 && q < a2) add(q);
  return true;
}

bool DxfSolid::AddExtent(CFRect& r) const {
  for (int i = 0; i < 4; ++i) r.AddPoint(m_fX[i], m_fY[i]);
  return true;
}

bool DxfPolyline::AddExtent(CFRect& r) const {
  if (m_aVertex.empty()) return false;
  const size_t n = m_aVertex.size();
  for (size_t i = 0; i < n; ++i) {
    const DxfVertex& v = m_aVertex[i];
    r.AddPoint(v.x, v.y);
    if (v.bulge == 0 || (i + 1 == n && !IsClosed())) continue;
    // A bulged segment: its arc may reach beyond its end points.
    const DxfVertex& w = m_aVertex[(i + 1) % n];
    double chord = std::hypot(w.x - v.x, w.y - v.y);
    if (chord <= 0) continue;
    double theta = 4.0 * std::atan(v.bulge);
    double rad = chord / (2.0 * std::sin(std::fabs(theta) / 2.0));
    double mx = (v.x + w.x) / 2, my = (v.y + w.y) / 2;
    double d = rad * std::cos(theta / 2.0) * (v.bulge > 0 ? 1 : -1);
    double nx = -(w.y - v.y) / chord, ny = (w.x - v.x) / chord;
    DxfArc arc;
    arc.m_fCX = static_cast<float>(mx + nx * d);
    arc.m_fCY = static_cast<float>(my + ny * d);
    arc.m_fR = static_cast<float>(rad);
    double as = DxfDeg(std::atan2(v.y - arc.m_fCY, v.x - arc.m_fCX));
    double ae = DxfDeg(std::atan2(w.y - arc.m_fCY, w.x - arc.m_fCX));
    if (v.bulge < 0) std::swap(as, ae);
    arc.m_fA1 = static_cast<float>(as);
    arc.m_fA2 = static_cast<float>(ae);
    arc.AddExtent(r);
  }
  return true;
}

void DxfText::GetCorners(float xs[4], float ys[4]) const {
  const float w = CShx::TextWidth(m_strText, m_fHeight, m_fWidthFactor);
  const double c = std::cos(DxfRad(m_fAngle)), s = std::sin(DxfRad(m_fAngle));
  double ox = m_fX, oy = m_fY;  // lower-left of the text line
  if (m_nHAlign != 0 || m_nVAlign != 0) {
    double ax = m_fAlignX, ay = m_fAlignY;
    double along = 0, up = 0;
    if (m_nHAlign == 1 || m_nHAlign == 4) along = -w / 2.0;
    if (m_nHAlign == 2) along = -w;
    if (m_nHAlign == 4 || m_nVAlign == 2) up = -m_fHeight / 2.0;
    if (m_nVAlign == 3) up = -m_fHeight;
    if (m_nHAlign == 3 || m_nHAlign == 5) {  // aligned / fit: from the insertion point
      ax = m_fX;
      ay = m_fY;
      along = up = 0;
    }
    ox = ax + c * along - s * up;
    oy = ay + s * along + c * up;
  }
  const double dx[4] = {0, w, w, 0}, dy[4] = {0, 0, m_fHeight, m_fHeight};
  for (int i = 0; i < 4; ++i) {
    xs[i] = static_cast<float>(ox + c * dx[i] - s * dy[i]);
    ys[i] = static_cast<float>(oy + s * dx[i] + c * dy[i]);
  }
}

CFRect DxfText::GetBox() const {
  float xs[4], ys[4];
  GetCorners(xs, ys);
  CFRect r(xs[0], ys[0], xs[0], ys[0]);
  for (int i = 1; i < 4; ++i) r.AddPoint(xs[i], ys[i]);
  return r;
}

bool DxfText::AddExtent(CFRect& r) const {
  if (m_strText.IsEmpty()) return false;
  r.UnionFRect(GetBox());
  return true;
}

int DxfText::GetNumber(float& value) const {
  const char* s = m_strText;
  char* end = nullptr;
  double v = std::strtod(s, &end);
  if (end == s) return 0;
  while (*end == ' ') ++end;
  if (*end) return 0;
  value = static_cast<float>(v);
  return 1;
}

void DxfBlock::Clear() {
  DxfEntity* e = m_pHead;
  while (e) {
    DxfEntity* next = e->m_pNext;
    delete e;
    e = next;
  }
  m_pHead = m_pTail = nullptr;
}

void DxfBlock::Append(DxfEntity* e) {
  e->m_pNext = nullptr;
  if (m_pTail)
    m_pTail->m_pNext = e;
  else
    m_pHead = e;
  m_pTail = e;
}
