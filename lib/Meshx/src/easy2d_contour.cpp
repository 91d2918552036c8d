// Result fields of the triangles of a solved easy 2D model, drawn as colour
// bands or contour lines.
#include <cmath>
#include <cstdio>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/chang.h"
#include "drawkit3d/frect.h"
#include "meshx/easy2d_convert.h"
#include "meshx/plane_elements.h"
#include "meshx/plate_elements.h"

namespace {

// Plates show displacement and moments; plane triangles displacement and
// their stresses. Any other kind would read components the element does not
// have, so it is refused.
bool Accepted(bool plate, int kind) {
  if (kind == 4) return true;
  if (plate) return kind == 5 || kind == 6 || kind == 7 || kind == 9 || kind == 10 || kind == 11;
  return kind == 12 || kind == 13 || kind == 14;
}

}  // namespace

template <class Base>
void CFemEasy2D<Base>::DeleteChang() {
  delete m_pChang;
  m_pChang = nullptr;
}

template <class Base>
int CFemEasy2D<Base>::FillChang(CChang* field, int kind, int loadCase) {
  if (!field || !Accepted(kH, kind) || loadCase < 0 || loadCase >= 100) return 0;
  // The elements keep a pointer to the factors for their result queries.
  for (double& f : m_dChangFactors) f = 0;
  m_dChangFactors[loadCase] = 1;
  this->Out_Disp(m_dChangFactors);
  for (CFemNode* n : this->m_aNode) {
    double s = 0;
    int c = 0;
    for (CFemElement* e : n->m_aElement) {
      if (!IsTri(e)) continue;
      ++c;
      if (kind == 4) {
        s += kH ? std::fabs(n->m_dDisp[0]) : std::hypot(n->m_dDisp[0], n->m_dDisp[1]);
        continue;
      }
      if constexpr (kH) {
        auto* p = static_cast<CElePlateTri3*>(e);
        double M[9];
        p->GetNodeNeiLi(M);
        int row = 0;
        for (int k = 0; k < 3; ++k)
          if (p->m_aNode[k] == n) row = k;
        s += M[3 * row + p->DxfType2NeiLiIndex(kind)];
      } else {
        // The plane triangle's stress is constant over it.
        auto* p = static_cast<CElePlanTri3*>(e);
        double out[16];
        p->GetMidNeiLi(out, n->m_dX, n->m_dY);
        s += out[p->DxfType2NeiLiIndex(kind)];
      }
    }
    CChangNode rec;
    rec.x = static_cast<float>(n->m_dX), rec.y = static_cast<float>(n->m_dY), rec.value = c ? s / c : 0.0;
    field->m_aNode.push_back(rec);
  }
  for (CFemElement* e : this->m_aElement)
    if (IsTri(e)) {
      CChangTri t;
      for (int k = 0; k < 3; ++k) t.n[k] = e->m_aNodeNumber[k];
      field->m_aTri.push_back(t);
    }
  return 1;
}

template <class Base>
int CFemEasy2D<Base>::DrawField(int kind, CBase_SGT* dxf, CChang* field, int loadCase, bool contours) {
  if (!dxf) return 0;
  DeleteChang();
  CChang* own = field ? nullptr : new CChang;
  m_pChang = field ? field : own;
  if (!FillChang(m_pChang, kind, loadCase)) {
    // An unknown kind draws nothing rather than an empty field with
    // meaningless bounds.
    m_pChang = nullptr;
    delete own;
    return 0;
  }
  double hi = -1e7, lo = 1e7;
  char text[64];
  dxf->Push_ENV();
  for (CChangNode& n : m_pChang->m_aNode) {
    if (kind == 4) n.value = -n.value;
    if (contours && kind == 10) n.value = -std::fabs(n.value);
    hi = std::max(hi, n.value), lo = std::min(lo, n.value);
    if (contours && kH) {
      std::snprintf(text, sizeof text, "%5.3f", n.value);
      dxf->Draw_Text(n.x * 1000, n.y * 1000, 100, 0, text);
    }
  }
  const CFRect r = dxf->GetFRect();
  dxf->SetCurStyle("HZ");
  dxf->SetCurColor("3");
  // The bounds are labelled at a thousand times the field's values (a
  // displacement in mm); adding 0 keeps a bound of no movement from reading
  // as "-0.000".
  std::snprintf(text, sizeof text, "%5.3f", lo * 1000 + 0.0);
  dxf->Draw_Text_Along_Line_Exact(r.left, r.top, r.right, r.top, 0.5f, 0, text, contours ? 2.0f : 300.0f, -1500);
  std::snprintf(text, sizeof text, "%5.3f", hi * 1000 + 0.0);
  dxf->Draw_Text_Along_Line_Exact(r.left, r.top - 200, r.right, r.top - 200, 0.5f, 0, text, contours ? 2.0f : 300.0f,
                                  -1500);
  dxf->Pop_ENV();
  if (own) {
    if (contours) {
      own->Trace((hi - lo) / 10, dxf, 1000);
      Show_DXF(dxf, 0, 0);
    } else {
      Show_DXF1(dxf, own, 0, 0);
    }
    delete own;
  }
  m_pChang = nullptr;
  return 1;
}

template <class Base>
int CFemEasy2D<Base>::Draw_YunTu(int kind, CBase_SGT* dxf, CChang* field, int loadCase) {
  return DrawField(kind, dxf, field, loadCase, false);
}

template <class Base>
int CFemEasy2D<Base>::DrawDengGaoXian(int kind, CBase_SGT* dxf, CChang* field, int loadCase) {
  return DrawField(kind, dxf, field, loadCase, true);
}

template class CFemEasy2D<CFemH2D>;
template class CFemEasy2D<CFemV2D>;
