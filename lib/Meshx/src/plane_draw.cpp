/*
 * Draws plane triangles and quadrilaterals, with the type argument choosing the picture: 0 outline
 * and number, 1 to 3 loads, 4 deformed shape. The meaning of p follows it: text height in p[0] for
 * type 0; otherwise a scale in p[0] and mostly a text height in p[1], with arrow spacing in p[2]
 * for line loads. Each DrawDXF copies the nodes into a PlaneView and hands over to templates that
 * pick out the loads of one type code. A drawing that is not a CBase_SGT is passed over, and the
 * result is 1 either way.
 */
#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "meshx/fem_symbols.h"
#include "meshx/plane_elements.h"
#include "plane_draw_support.h"

using namespace meshx_draw;

namespace {

// Node positions and in-plane displacements of an element, in float.
struct PlaneView {
  int n = 0;
  // Filled once from the nodes, so a view shows the displacements as they stood when it was built.
  // Entries beyond the element's nodes stay zero.
  float x[9] = {}, y[9] = {}, ux[9] = {}, uy[9] = {};
  explicit PlaneView(const CFemElement& e) {
    n = int(e.m_aNode.size());
    for (int i = 0; i < n && i < 9; ++i) {
      x[i] = float(e.m_aNode[i]->m_dX);
      y[i] = float(e.m_aNode[i]->m_dY);
      ux[i] = float(e.m_aNode[i]->m_dDisp[0]);
      uy[i] = float(e.m_aNode[i]->m_dDisp[1]);
    }
  }
};

// The deformed outline through the first `corners` nodes, with the
// displacement pair of each of the first `labelled` nodes at its moved place.
void deformed(CBase_SGT* s, const PlaneView& v, int corners, int labelled, float scale, float h, bool label) {
  // Moved positions remain in metres, as Outline takes them; the texts need millimetres, and h
  // already is in them. The scale exaggerates only the shape: x = 2 with ux = 0.01 and scale 50 is
  // drawn at 2.5 but labelled 0.01.
  float mx[9], my[9];
  for (int i = 0; i < v.n; ++i) {
    mx[i] = v.x[i] + scale * v.ux[i];
    my[i] = v.y[i] + scale * v.uy[i];
  }
  Outline(s, corners, mx, my);
  if (!label) return;
  for (int i = 0; i < labelled; ++i) Text2(s, mx[i] * kMm, my[i] * kMm, h, "%.2f,%.2f", v.ux[i], v.uy[i]);
}

// The cast is unchecked, so the type code passed in must be the one that belongs to Load. The
// angle goes on unchanged, in radians, unlike that of the quadrilaterals.
template <class Load>
void triangle_point_loads(CBase_SGT* s, const CFemElement& e, int type, const float* p) {
  for (CFemEleLoad* l : e.m_aLoad)
    if (l->m_nType == type) {
      const auto* d = static_cast<const Load*>(l);
      ForceArrow(s, float(d->x), float(d->y), float(d->P) * p[0], float(d->alpha), float(d->P), p[1] * kMm);
    }
}

// Spacing is an argument of its own because the two triangles pass it in different units.
template <class Load>
void triangle_line_loads(CBase_SGT* s, const CFemElement& e, int type, const float* p, float spacing) {
  for (CFemEleLoad* l : e.m_aLoad)
    if (l->m_nType == type) {
      const auto* d = static_cast<const Load*>(l);
      const float xs[2] = {float(d->xs[0]), float(d->xs[1])}, ys[2] = {float(d->ys[0]), float(d->ys[1])};
      // The load carries its own end points, so it need not cover a whole side.
      DrawXianLoad(s, xs, ys, float(d->q1), float(d->q2), float(d->alpha), p[0], spacing);
      const float h = p[1] * kMm;
      if (h > 1) LineLoadLabels(s, xs, ys, float(d->q1), float(d->q2), float(d->alpha), p[0], h);
    }
}

template <class Load>
void triangle_surface_loads(CBase_SGT* s, const CFemElement& e, const PlaneView& v, int type, const float* p) {
  float cx, cy;
  // The corners come first in the node list, so three nodes give the centroid for the six-node
  // triangle too.
  Centroid(3, v.x, v.y, cx, cy);
  for (CFemEleLoad* l : e.m_aLoad)
    if (l->m_nType == type) Text(s, cx * kMm, cy * kMm, p[1] * kMm, "%.2f", static_cast<const Load*>(l)->q);
}

// These load records keep their angle in degrees, so it is converted before ForceArrow gets it.
template <class Load>
void quad_point_loads(CBase_SGT* s, const CFemElement& e, int type, const float* p) {
  for (CFemEleLoad* l : e.m_aLoad)
    if (l->m_nType == type) {
      const auto* d = static_cast<const Load*>(l);
      ForceArrow(s, float(d->x), float(d->y), float(d->P) * p[0], DegToRad(float(d->angle)), float(d->P),
                 p[1] * kMm);
    }
}

// Edge loads: their value at the element's centroid (type 2), or drawn as
// line loads with their value (type 3).
template <class Load>
void quad_edge_loads(CBase_SGT* s, const CFemElement& e, const PlaneView& v, int type, int kind, const float* p) {
  for (CFemEleLoad* l : e.m_aLoad) {
    if (l->m_nType != type) continue;
    const auto* d = static_cast<const Load*>(l);
    if (kind == 2) {
      float cx, cy;
      Centroid(3, v.x, v.y, cx, cy);
      Text(s, cx * kMm, cy * kMm, p[1] * kMm, "%.2f", d->qa);
      continue;
    }
    const float xs[2] = {float(d->xs[0]), float(d->xs[1])}, ys[2] = {float(d->ys[0]), float(d->ys[1])};
    // The load is uniform, so qa serves for both ends, and the spacing stays in metres.
    DrawXianLoad(s, xs, ys, float(d->qa), float(d->qa), float(d->angle) * kPiF / 180, p[0], p[2]);
    // The value's tails take the records' degree conversion (pi as 3.14), as
    // the point loads do, not the arrows' finer one.
    const float h = p[0] * kMm;
    if (h > 0.1f) LineLoadLabels(s, xs, ys, float(d->qa), float(d->qa), DegToRad(float(d->angle)), p[0], h);
  }
}

}  // namespace

// With a spacing of 0.5 m, type 2 passes on 500. A side of 3 m then gives 3 / 500, cut to 0 and
// raised to one interval, hence the two arrows.
int CElePlanTri3::DrawDXF(int type, DXF* dxf, float* p) {
  auto* s = dynamic_cast<CBase_SGT*>(dxf);
  if (!s) return 1;
  const PlaneView v(*this);
  switch (type) {
    case 0:
      Outline(s, 3, v.x, v.y);
      if (p[0] * kMm > 1) NumberInCircle(s, 3, v.x, v.y, m_nNumber, p[0] * kMm);
      break;
    case 1: triangle_point_loads<CPlanTri3_DianLoad>(s, *this, FEM_PLAN_TRI3_DIAN, p); break;
    // The three-node triangle hands its spacing on in millimetres, so its
    // arrows stand at the two ends of the loaded side.
    case 2: triangle_line_loads<CPlanTri3_XianLoad>(s, *this, FEM_PLAN_TRI3_XIAN, p, p[2] * kMm); break;
    case 3: triangle_surface_loads<CPlanTri3_MianLoad>(s, *this, v, FEM_PLAN_TRI3_MIAN, p); break;
    case 4: deformed(s, v, 3, 3, p[0], p[1] * kMm, p[1] * kMm > 1); break;
    default: break;
  }
  return 1;
}

// Here the line loads keep their spacing in metres: a 3 m side with a spacing of 0.5 gets six
// intervals and seven arrows. The outline uses the corners alone, while the number is placed from
// all six nodes.
int CElePlanTri6DC::DrawDXF(int type, DXF* dxf, float* p) {
  auto* s = dynamic_cast<CBase_SGT*>(dxf);
  if (!s) return 1;
  const PlaneView v(*this);
  switch (type) {
    case 0:
      Outline(s, 3, v.x, v.y);
      if (p[0] * kMm > 1) NumberInCircle(s, 6, v.x, v.y, m_nNumber, p[0] * kMm);
      break;
    case 1: triangle_point_loads<CPlanTri6DC_DianLoad>(s, *this, FEM_PLAN_TRI6DC_DIAN, p); break;
    case 2: triangle_line_loads<CPlanTri6DC_XianLoad>(s, *this, FEM_PLAN_TRI6DC_XIAN, p, p[2]); break;
    case 3: triangle_surface_loads<CPlanTri6DC_MianLoad>(s, *this, v, FEM_PLAN_TRI6DC_MIAN, p); break;
    case 4: {
      // The same limit of 1 mm governs the corner labels and the mid-side ones, so they appear or
      // vanish together.
      const float h = p[1] * kMm;
      deformed(s, v, 3, 3, p[0], h, h > 1);
      // The outline runs straight between the moved corners; a moved mid-side
      // value would float off it, so those stay where the nodes stand.
      if (h > 1)
        for (int i = 3; i < v.n && i < 6; ++i) Text2(s, v.x[i] * kMm, v.y[i] * kMm, h, "%.2f,%.2f", v.ux[i], v.uy[i]);
      break;
    }
    default: break;
  }
  return 1;
}

// Types 2 and 3 show the same loads, so the type itself is passed on to choose between a value and
// arrows.
int CElePlanQua4Rot::DrawDXF(int type, DXF* dxf, float* p) {
  auto* s = dynamic_cast<CBase_SGT*>(dxf);
  if (!s) return 1;
  const PlaneView v(*this);
  switch (type) {
    case 0:
      Outline(s, 4, v.x, v.y);
      if (p[0] * kMm > 1) NumberAlongSide(s, v.x, v.y, m_nNumber, p[0] * kMm);
      break;
    case 1: quad_point_loads<CPlanQua4Rot_DianLoad>(s, *this, FEM_PLAN_QUA4ROT_DIAN, p); break;
    case 2:
    case 3: quad_edge_loads<CPlanQua4Rot_MianLoad>(s, *this, v, FEM_PLAN_QUA4ROT_MIAN, type, p); break;
    // The limit for labels is 0.01 mm here, against 1 mm for the triangles, so a text height of
    // 0.5 mm is still drawn.
    case 4: deformed(s, v, 4, 4, p[0], p[1] * kMm, p[1] * kMm > 0.01f); break;
    default: break;
  }
  return 1;
}

int CElePlanQua8DC::DrawDXF(int type, DXF* dxf, float* p) {
  auto* s = dynamic_cast<CBase_SGT*>(dxf);
  if (!s) return 1;
  const PlaneView v(*this);
  switch (type) {
    case 0:
      Outline(s, 4, v.x, v.y);
      if (p[0] * kMm > 1) NumberAlongSide(s, v.x, v.y, m_nNumber, p[0] * kMm);
      break;
    case 1: quad_point_loads<CPlanQua8DC_DianLoad>(s, *this, FEM_PLAN_QUA8DC_DIAN, p); break;
    case 2:
    case 3: quad_edge_loads<CPlanQua8DC_MianLoad>(s, *this, v, FEM_PLAN_QUA8DC_MIAN, type, p); break;
    // The outline joins the four moved corners, but all eight nodes are labelled at their moved
    // places, so mid-side values can stand off the drawn sides.
    case 4: deformed(s, v, 4, 8, p[0], p[1] * kMm, p[1] * kMm > 0.01f); break;
    default: break;
  }
  return 1;
}
