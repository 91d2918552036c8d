/*
 * Draws a plan view of one eight-node shell onto a CBase_SGT, with type choosing the outline, the
 * point loads, the area loads or the displaced shape. Positions and displacements are first copied
 * in boundary order, so even indices are corners and odd ones mid-sides in the cases below. p[0]
 * depends on type: it sizes the element number, multiplies the point force or multiplies the
 * displacements.
 */
#include "drawkit3d/base_sgt.h"
#include "meshx/shell_element.h"
#include "plane_draw_support.h"

using namespace meshx_draw;

namespace {
// Outline through the corners and mid-sides in their order along the boundary.
constexpr int kBoundary[8] = {0, 4, 1, 5, 2, 6, 3, 7};
}  // namespace

// Plan view (x-y projection) of the shell.
int CEleShellQua8Thick::DrawDXF(int type, DXF* dxf, float* p) {
  auto* s = dynamic_cast<CBase_SGT*>(dxf);
  // Another kind of target, or fewer than eight nodes, draws nothing and still returns 1.
  if (!s || m_aNode.size() < 8) return 1;
  float x[8], y[8], ux[8], uy[8];
  for (int i = 0; i < 8; ++i) {
    const CFemNode* n = m_aNode[kBoundary[i]];
    x[i] = float(n->m_dX);
    y[i] = float(n->m_dY);
    ux[i] = float(n->m_dDisp[0]);
    uy[i] = float(n->m_dDisp[1]);
  }
  switch (type) {
    case 0: {
      Outline(s, 8, x, y);
      // Entries 0 and 2 are nodes 0 and 1 after the reordering, the two ends of one side.
      const float side[2][2] = {{x[0], x[2]}, {y[0], y[2]}};
      if (p[0] * kMm > 1) NumberAlongSide(s, side[0], side[1], m_nNumber, p[0] * kMm);
      break;
    }
    case 1:
      for (CFemEleLoad* l : m_aLoad)
        if (l->m_nType == FEM_SHELL_QUA8THICK_DIAN) {
          const auto* d = static_cast<const CShellQua8Thick_DianLoad*>(l);
          ForceArrow(s, float(d->x), float(d->y), float(d->P) * p[0], DegToRad(float(d->angle)), float(d->P),
                     p[1] * kMm);
        }
      break;
    case 2: {
      const float cx3[3] = {x[0], x[2], x[4]}, cy3[3] = {y[0], y[2], y[4]};
      float cx, cy;
      Centroid(3, cx3, cy3, cx, cy);
      for (CFemEleLoad* l : m_aLoad)
        if (l->m_nType == FEM_SHELL_QUA8THICK_MIAN)
          Text(s, cx * kMm, cy * kMm, p[1] * kMm, "%.2f", static_cast<const CShellQua8Thick_MianLoad*>(l)->q);
      break;
    }
    case 3: {
      float mx[8], my[8];
      for (int i = 0; i < 8; ++i) {
        // With p[0] = 100, a node at x = 2 that moved by 0.003 is drawn at 2.3.
        mx[i] = x[i] + p[0] * ux[i];
        my[i] = y[i] + p[0] * uy[i];
      }
      Outline(s, 8, mx, my);
      if (p[1] * kMm > 0.01f)
        for (int i = 0; i < 8; i += 2) Text(s, mx[i] * kMm, my[i] * kMm, p[1] * kMm, "%.2f", ux[i]);
      break;
    }
    default: break;
  }
  return 1;
}
