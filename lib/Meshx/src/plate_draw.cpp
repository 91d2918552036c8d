/*
 * Draws plate elements in plan on a CBase_SGT canvas: outlines with numbers, point, line and
 * surface loads, and the displaced shape. DrawDXF picks the picture by `type` and takes its scales
 * and text sizes from p, whose slots change meaning with the type. The triangle has its own
 * switch, while both quadrilaterals share draw_quad. The type numbers differ between them: 2, 3
 * and 4 mean line load, surface load and displaced shape for the triangle, but surface load,
 * displaced shape and line load for the quadrilaterals.
 */
#include <cmath>
#include <cstdio>

#include "drawkit3d/base_sgt.h"
#include "meshx/fem_symbols.h"
#include "meshx/plate_elements.h"
#include "plane_draw_support.h"

using namespace meshx_draw;

namespace {

// Colour of the surface-load values of the plate triangles.
constexpr int kSurfaceLoadColour = 53;

// Float copy of an element's node positions and first three displacement values, taken once per
// drawing call. The constructor follows the node pointers, so m_aNode must be filled before
// anything is drawn.
struct PlateView {
  int n = 0;
  float x[8] = {}, y[8] = {}, u[8][3] = {};
  explicit PlateView(const CFemElement& e) {
    n = int(e.m_aNode.size());
    for (int i = 0; i < n && i < 8; ++i) {
      x[i] = float(e.m_aNode[i]->m_dX);
      y[i] = float(e.m_aNode[i]->m_dY);
      for (int k = 0; k < 3; ++k) u[i][k] = float(e.m_aNode[i]->m_dDisp[k]);
    }
  }
  // Node positions moved by scale times (u0, u1), as the plan drawings show them.
  void moved(float scale, float* mx, float* my) const {
    for (int i = 0; i < n; ++i) {
      mx[i] = x[i] + scale * u[i][0];
      my[i] = y[i] + scale * u[i][1];
    }
  }
};

// The plate triangle's number: circle and text of size h (m), the text box
// measured at h and placed in metres before scaling to millimetres.
void number_in_circle_m(CBase_SGT* s, const PlateView& v, int number, float h) {
  float cx, cy;
  Centroid(3, v.x, v.y, cx, cy);
  // The text height serves as the circle's radius too.
  s->Draw_Circle(cx * kMm, cy * kMm, h * kMm, 1);
  char text[32];
  std::snprintf(text, sizeof text, "%d", number);
  const float w = s->GetTextWidth(text, h, 0.75f);
  // Moves the text's start left by half its width and down by half its height to centre it: with
  // cx = 2 and w = 0.3 it begins at 1.85.
  s->Draw_Text((cx - w / 2) * kMm, (cy - h / 2) * kMm, h * kMm, 0, text);
}

// The three load classes and their type numbers must be passed as matching pairs, because each
// static_cast relies only on the m_nType test before it.
template <class DianLoad, class MianLoad, class XianLoad>
void draw_quad(CBase_SGT* s, const CFemElement& e, int type, const float* p, int dianType, int mianType,
               int xianType) {
  const PlateView v(e);
  switch (type) {
    case 0:
      // Four corners are enough for the eight-node plate as well; its side nodes are left out of
      // the outline.
      Outline(s, 4, v.x, v.y);
      if (p[0] * kMm > 1) NumberAlongSide(s, v.x, v.y, e.m_nNumber, p[0] * kMm);
      break;
    case 1:
      for (CFemEleLoad* l : e.m_aLoad)
        if (l->m_nType == dianType) {
          const auto* d = static_cast<const DianLoad*>(l);
          // The arrow's length is the force times p[0], while its label shows the unscaled force.
          ForceArrow(s, float(d->x), float(d->y), float(d->P) * p[0], DegToRad(float(d->angle)), float(d->P),
                     p[1] * kMm);
        }
      break;
    case 2: {
      float cx, cy;
      Centroid(3, v.x, v.y, cx, cy);
      for (CFemEleLoad* l : e.m_aLoad)
        if (l->m_nType == mianType) Text(s, cx * kMm, cy * kMm, p[1] * kMm, "%.2f", static_cast<const MianLoad*>(l)->q);
      break;
    }
    case 3: {
      float mx[8], my[8];
      v.moved(p[0], mx, my);
      Outline(s, 4, mx, my);
      if (p[1] * kMm > 0.01f) {
        // Eight-node plates also get labels at their side nodes. The labels follow the moved
        // positions but print the displacements unscaled.
        const int labelled = v.n > 4 ? 8 : 4;
        for (int i = 0; i < labelled; ++i) Text3(s, mx[i] * kMm, my[i] * kMm, p[1] * kMm, v.u[i][0], v.u[i][1], v.u[i][2]);
      }
      break;
    }
    case 4:
      for (CFemEleLoad* l : e.m_aLoad)
        if (l->m_nType == xianType) {
          const auto* d = static_cast<const XianLoad*>(l);
          const float xs[2] = {float(d->xs[0]), float(d->xs[1])}, ys[2] = {float(d->ys[0]), float(d->ys[1])};
          // The record holds degrees and the drawing calls take radians: 90 becomes 1.5708.
          const float a = float(d->angle) * kPiF / 180;
          DrawXianLoad(s, xs, ys, float(d->qa), float(d->qb), a, p[0], p[2]);
          const float h = p[0] * kMm;
          if (h > 0.1f) LineLoadLabels(s, xs, ys, float(d->qa), float(d->qb), a, p[0], h);
        }
      break;
    default: break;
  }
}

}  // namespace

int CElePlateTri3::DrawDXF(int type, DXF* dxf, float* p) {
  auto* s = dynamic_cast<CBase_SGT*>(dxf);
  // Any other canvas type, or none, is skipped without an error; the result is 1 in every case.
  if (!s) return 1;
  const PlateView v(*this);
  switch (type) {
    case 0:
      Outline(s, 3, v.x, v.y);
      // p[0] is the text height in metres, so numbers of a millimetre or less are left out.
      if (p[0] > 0.001f) number_in_circle_m(s, v, m_nNumber, p[0]);
      break;
    case 1:  // a force along w, drawn as an arrow along +x in plan
      for (CFemEleLoad* l : m_aLoad)
        if (l->m_nType == FEM_PLATE_TRI3_DIAN) {
          const auto* d = static_cast<const CPlateTri3_DianLoad*>(l);
          ForceArrow(s, float(d->x), float(d->y), float(d->P) * p[0], 0, float(d->P), p[1] * kMm);
        }
      break;
    case 2:
      for (CFemEleLoad* l : m_aLoad)
        if (l->m_nType == FEM_PLATE_TRI3_XIAN) {
          const auto* d = static_cast<const CPlateTri3_XianLoad*>(l);
          const float xs[2] = {float(d->xs[0]), float(d->xs[1])}, ys[2] = {float(d->ys[0]), float(d->ys[1])};
          // The triangle's line load has no angle of its own, so 0 is passed.
          DrawXianLoad(s, xs, ys, float(d->q1), float(d->q2), 0, p[0], p[2]);
          if (p[1] > 1) LineLoadLabels(s, xs, ys, float(d->q1), float(d->q2), 0, p[0], p[1] * kMm);
        }
      break;
    case 3: {
      float cx, cy;
      Centroid(3, v.x, v.y, cx, cy);
      for (CFemEleLoad* l : m_aLoad) {
        if (l->m_nType != FEM_PLATE_TRI3_MIAN) continue;
        const double q = static_cast<const CPlateTri3_MianLoad*>(l)->q;
        // Loads that would print as 0.00 are dropped. Skipping before Push_ENV also keeps every
        // push matched by its pop.
        if (std::fabs(q) <= 0.000001) continue;
        // The value in its own colour; the canvas gets its pen back.
        s->Push_ENV();
        s->SetCurColor(kSurfaceLoadColour);
        Text(s, cx * kMm, cy * kMm, p[0] * kMm, "%.2f", q);
        s->Pop_ENV();
      }
      break;
    }
    case 4: {
      float mx[8], my[8];
      v.moved(p[0], mx, my);
      Outline(s, 3, mx, my);
      // Only the first displacement value is written, with four decimals, beside the moved node.
      if (p[1] * kMm > 1)
        for (int i = 0; i < 3; ++i) Text(s, mx[i] * kMm, my[i] * kMm, p[1] * kMm, "%.4f", v.u[i][0]);
      break;
    }
    default: break;
  }
  return 1;
}

// Ties the four-node load classes to their type numbers; draw_quad does the drawing.
int CElePlateQua4::DrawDXF(int type, DXF* dxf, float* p) {
  if (auto* s = dynamic_cast<CBase_SGT*>(dxf))
    draw_quad<CPlateQua4_DianLoad, CPlateQua4_MianLoad, CPlateQua4_XianLoad>(
        s, *this, type, p, FEM_PLATE_QUA4_DIAN, FEM_PLATE_QUA4_MIAN, FEM_PLATE_QUA4_XIAN);
  return 1;
}

// Same drawing as the four-node plate, with the eight-node load classes and type numbers.
int CElePlateQua8Thick::DrawDXF(int type, DXF* dxf, float* p) {
  if (auto* s = dynamic_cast<CBase_SGT*>(dxf))
    draw_quad<CPlateQua8Thick_DianLoad, CPlateQua8Thick_MianLoad, CPlateQua8Thick_XianLoad>(
        s, *this, type, p, FEM_PLATE_QUA8THICK_DIAN, FEM_PLATE_QUA8THICK_MIAN, FEM_PLATE_QUA8THICK_XIAN);
  return 1;
}
