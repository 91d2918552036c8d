#include "drawkit3d/dxf_3d.h"

namespace {

template <class E>
E* Pen(const CBase_SGT& c, E* e) {
  e->m_nColor = c.m_nCurColor;
  e->m_strLayer = c.m_strCurLayer;
  e->m_strLType = c.m_strCurLType;
  return e;
}

}  // namespace

void CDXF_3D::Draw_Line(const float* p1, const float* p2, float) {
  auto* l = Pen(*this, new DxfLine);
  l->m_fX1 = p1[0], l->m_fY1 = p1[1], l->m_fZ1 = p1[2];
  l->m_fX2 = p2[0], l->m_fY2 = p2[1], l->m_fZ2 = p2[2];
  AppendEntity(l);
}

void CDXF_3D::Draw_Pline(const float* p1, const float* p2, float, float, float) { Draw_Line(p1, p2); }

DxfText* CDXF_3D::Draw_Text(float x, float y, float z, float height, float angle, const char* text) {
  DxfText* t = CBase_SGT::Draw_Text(0, 0, height, angle, text);
  if (t) t->m_fX = x, t->m_fY = y, t->m_fZ = z;
  return t;
}

void CDXF_3D::Draw_Circle(float x, float y, float z, float r) {
  auto* c = Pen(*this, new DxfCircle);
  c->m_fCX = x, c->m_fCY = y, c->m_fCZ = z, c->m_fR = r;
  AppendEntity(c);
}

void CDXF_3D::Draw_3DFace(const float* p1, const float* p2, const float* p3, const float* p4) {
  auto* f = Pen(*this, new DxfSolid(DXF_3DFACE));
  const float* p[4] = {p1, p2, p3, p4};
  for (int i = 0; i < 4; ++i) f->m_fX[i] = p[i][0], f->m_fY[i] = p[i][1], f->m_fZ[i] = p[i][2];
  AppendEntity(f);
}

CDXF_3D* NewMem3DDxf() {
  auto* c = new CDXF_3D;
  c->New_MemDxf();
  return c;
}
