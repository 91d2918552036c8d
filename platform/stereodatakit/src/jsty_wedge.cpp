/*
 * Builds the wedge as a solid in space, draws it and flattens space drawings to a plane view.
 * WedgeCorners puts the toe at the origin and finds the other three corners by intersecting
 * planes, after Check_Wedge has accepted the geometry. Draw_Wedge turns those corners into faces,
 * edges and labels, and ProjectSpaceDrawing converts such a drawing entity by entity.
 * WriteSecondDrawing saves a finished drawing under the work path.
 */
#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_3d.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/dxf_entity.h"
#include "stereodatakit/jsty.h"
#include "stereodatakit/vector_calc.h"

namespace {
using VC = CVectorCalculation;
constexpr float kRad = 3.1415927f / 180.0f;

// The point on the three planes n·x = d; false when two of them are parallel.
bool Meet(const SVector& n1, float d1, const SVector& n2, float d2, const SVector& n3, float d3, SPoint3D& p) {
  // Cramer's rule in vector form: each cross product is weighted by the offset of the plane it
  // leaves out.
  const SVector c23 = VC::MultipleVector(n2, n3), c31 = VC::MultipleVector(n3, n1), c12 = VC::MultipleVector(n1, n2);
  const float det = VC::MultipleNumeric(n1, c23);
  // The determinant also vanishes when three planes run parallel to one common line without any
  // two being parallel. On failure p is left unchanged.
  if (std::fabs(det) < 1e-6f) return false;
  p = (c23 * d1 + c31 * d2 + c12 * d3) * (1.0f / det);
  return true;
}
}  // namespace

void ProjectSpaceDrawing(const DXF& space, DXF& plane, float azimuth, float elevation) {
  const double a = azimuth * 3.14159265358979 / 180, e = elevation * 3.14159265358979 / 180;
  const double ca = std::cos(a), sa = std::sin(a), ce = std::cos(e), se = std::sin(e);
  // x east, y north, z up: the viewer looks along the azimuth, tilted down by the elevation.
  const auto project = [&](float& x, float& y, float& z) {
    const double across = x * ca - y * sa;
    const double along = x * sa + y * ca;
    const double up = z * ce - along * se;
    x = float(across);
    y = float(up);
    z = 0;
  };
  for (const DxfEntity* e0 = space.m_pHead; e0; e0 = e0->m_pNext) {
    // Works on clones, so the space drawing is unchanged. The link is cleared because the clone
    // must not lead into the source's list once it is appended elsewhere.
    DxfEntity* c = e0->Clone();
    c->m_pNext = nullptr;
    if (auto* l = dynamic_cast<DxfLine*>(c)) {
      project(l->m_fX1, l->m_fY1, l->m_fZ1);
      project(l->m_fX2, l->m_fY2, l->m_fZ2);
    } else if (auto* t = dynamic_cast<DxfText*>(c)) {
      project(t->m_fX, t->m_fY, t->m_fZ);
    } else if (auto* ci = dynamic_cast<DxfCircle*>(c)) {
      project(ci->m_fCX, ci->m_fCY, ci->m_fCZ);
    } else if (auto* p = dynamic_cast<DxfPoint*>(c)) {
      project(p->m_fX, p->m_fY, p->m_fZ);
    } else if (auto* s = dynamic_cast<DxfSolid*>(c)) {
      for (int i = 0; i < 4; ++i) project(s->m_fX[i], s->m_fY[i], s->m_fZ[i]);
    } else if (auto* pl = dynamic_cast<DxfPolyline*>(c)) {
      for (DxfVertex& v : pl->m_aVertex) project(v.x, v.y, v.z);
    } else {
      // Nothing else is drawn in space; a flat entity would only mislead.
      delete c;
      continue;
    }
    plane.AppendEntity(c);
  }
}

// p needs room for four points: the toe, then A with face and top, B with face and top, and A with
// B and top. When 0 is returned, some of them may already have been written.
int CWedge_JSTY_Base::WedgeCorners(SPoint3D* p) const {
  if (!p || !m_pData || !Check_Wedge()) return 0;
  const SVector na = VC::Get_Face_Normal_Vector(SMian3D(m_pData->m_PlaneA.fDip, m_pData->m_PlaneA.fDipDir));
  const SVector nb = VC::Get_Face_Normal_Vector(SMian3D(m_pData->m_PlaneB.fDip, m_pData->m_PlaneB.fDipDir));
  const SMian3D faceRec(m_pData->m_Face.fDip, m_pData->m_Face.fDipDir);
  const SVector nf = VC::Get_Face_Normal_Vector(faceRec);
  const SVector nt = m_pData->m_bHasTop ? VC::Get_Face_Normal_Vector(SMian3D(m_pData->m_Top.fDip, m_pData->m_Top.fDipDir))
                                        : SVector(0, 0, 1);
  // Without a height the wedge is built 1 unit high, which keeps its shape.
  const float H = m_pData->m_fH > 0 ? m_pData->m_fH : 1.0f;
  // The crest: up the face's dip line from the toe to the wedge's height.
  const float run = m_pData->m_Face.fDip < 89.99f ? H / std::tan(m_pData->m_Face.fDip * kRad) : 0.0f;
  const SPoint3D crest(-run * std::sin(m_pData->m_Face.fDipDir * kRad), -run * std::cos(m_pData->m_Face.fDipDir * kRad), H);
  // A, B and the face pass through the origin and have offset 0; only the top needs one, taken
  // from the crest point.
  const float dt = VC::MultipleNumeric(nt, crest);
  p[0] = SPoint3D(0, 0, 0);
  return Meet(na, 0, nf, 0, nt, dt, p[1]) && Meet(nb, 0, nf, 0, nt, dt, p[2]) && Meet(na, 0, nb, 0, nt, dt, p[3]) ? 1 : 0;
}

int CWedge_JSTY_Base::Draw_Wedge(CDXF_3D* dxf) const {
  SPoint3D p[4];
  if (!dxf || !WedgeCorners(p)) return 0;
  const auto xyz = [&](int i, float* out) {
    out[0] = p[i].x;
    out[1] = p[i].y;
    out[2] = p[i].z;
  };
  float q[4][3];
  for (int i = 0; i < 4; ++i) xyz(i, q[i]);
  dxf->Push_ENV();
  // The four faces: the slope face, the top, plane A and plane B.
  const int faces[4][3] = {{0, 1, 2}, {1, 2, 3}, {0, 1, 3}, {0, 2, 3}};
  // The same colours as these planes have on the net, with 3 below for the edges as for the
  // intersection line there.
  const int colours[4] = {7, 8, 1, 5};
  for (int f = 0; f < 4; ++f) {
    dxf->SetCurColor(colours[f]);
    // The face takes four corners, so the third is repeated to make a triangle.
    dxf->Draw_3DFace(q[faces[f][0]], q[faces[f][1]], q[faces[f][2]], q[faces[f][2]]);
  }
  dxf->SetCurColor(3);
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b) dxf->Draw_Line(q[a], q[b]);
  // Labels scale with the wedge, 0.5 for a height of 10, but never shrink below 0.1.
  const float h = std::fmax(m_pData->m_fH / 20.0f, 0.1f);
  static const char* kNames[4] = {"O", "P1", "P2", "P3"};
  for (int i = 0; i < 4; ++i) dxf->Draw_Text(q[i][0], q[i][1], q[i][2], h, 0, kNames[i]);
  dxf->Pop_ENV();
  return 1;
}

int CWedge_JSTY_Base::WriteSecondDrawing(const DXF& drawing) const {
  if (!m_pData || G_strWorkPath.IsEmpty()) return 0;
  // The two parts are joined as they stand, with no separator added between them.
  const CString path = G_strWorkPath + m_pData->SecondDxf();
  return drawing.Write_MemDxf_To_File(path.GetString());
}
