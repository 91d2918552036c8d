/*
 * Implements a one-node spring with one stiffness along an inclined axis and one against rotation.
 * Load and save pass the base data, both stiffnesses, the angle and the node number in one fixed
 * order, which must stay the same in both. The stiffness is given in the spring's own axes; the
 * angle yields the matrix with which the model turns it into model axes.
 */
#include "meshx/ele_spring.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "drawkit3d/base_sgt.h"
#include "meshx/fem_base.h"
#include "meshx/fem_symbols.h"

namespace {
// Initialising this constant enters the maker in the type table that FemCreateElement searches.
const bool kRegistered = FemRegisterElement(FEM_SPRING_2D, []() -> CFemElement* { return new CEleSpring2D; });
}

CEleSpring2D::CEleSpring2D() {
  m_nType = FEM_SPRING_2D;
  m_aNodeNumber.assign(1, 0);
}

int CEleSpring2D::LoadData(FILE* fp) {
  return LoadBase(fp) && FemRead(fp, m_fK) && FemRead(fp, m_fAngle) && FemRead(fp, m_fKr) && LoadNodeNumbers(fp, 1);
}

int CEleSpring2D::SaveData(FILE* fp) {
  return SaveBase(fp) && FemWrite(fp, m_fK) && FemWrite(fp, m_fAngle) && FemWrite(fp, m_fKr) && SaveNodeNumbers(fp, 1);
}

int CEleSpring2D::GetNodeFreeMap(int* kinds) {
  kinds[0] = FEM_UX, kinds[1] = FEM_UY, kinds[2] = FEM_RZ;
  return 1;
}

int CEleSpring2D::GetEleStiff(double* k) {
  // Row-major 3×3 in local axes. Entry 4 stays zero: the spring offers no resistance across its
  // axis.
  std::fill(k, k + 9, 0.0);
  k[0] = m_fK;
  k[8] = m_fKr;
  return 1;
}

int CEleSpring2D::GetEleLamda(double* T) {
  // Rows are the local axes in model components. At 90° the first row is (0, 1, 0), so m_fK ends
  // up on UY.
  const double c = std::cos(m_fAngle), s = std::sin(m_fAngle);
  const double t[9] = {c, s, 0, -s, c, 0, 0, 0, 1};
  std::copy(t, t + 9, T);
  return 1;
}

int CEleSpring2D::GetNodeXY(double& x, double& y) {
  x = m_aNode.empty() ? 0 : m_aNode[0]->m_dX;
  y = m_aNode.empty() ? 0 : m_aNode[0]->m_dY;
  return 1;
}

int CEleSpring2D::DrawDXF(int kind, DXF* target, float* p) {
  auto* dxf = dynamic_cast<CBase_SGT*>(target);
  if (kind != 0 || !dxf) return 1;
  std::unique_ptr<CBase_SGT> t(NewMemDxf(nullptr));
  t->SetCurColor(dxf->m_nCurColor);
  if (!dxf->m_strCurLType.IsEmpty()) t->SetCurLType(dxf->m_strCurLType);
  DrawSping(t.get(), p[1]);
  // The stiffness is lettered only when p[0], the text height in metres, exceeds one millimetre.
  if (p[0] * 1000 > 1) {
    const float b = 3.0f / 14 * p[1] * 1000;
    char s[64];
    std::snprintf(s, sizeof s, "%.1f", m_fK);
    t->Draw_Text(b, b / 1.9f, p[0] * 1000, 0, s);
  }
  double x, y;
  GetNodeXY(x, y);
  dxf->InsertDxf(t.get(), float(x * 1000), float(y * 1000), float(m_fAngle * 180 / 3.1415927f), 1, 1);
  return 1;
}
