/*
 * Connects the eight-node thick shell to the finite element framework: reading and writing,
 * stiffness, load vectors and the largest displacements and loads. The numerical work is done by a
 * temporary CShellQua8Thick, which the element and its two load types feed with node coordinates
 * and their own stored values. Objects are created by type number, the element through a
 * registered factory and its loads through make_shell_load.
 */
#include "meshx/shell_element.h"

#include <cmath>

#include "drawkit3d/messages.h"
#include "meshx/fem_base.h"
#include "meshx/shell_quad8.h"
#include "plane_element_support.h"

using meshx_detail::MaxAbsF;
using meshx_detail::read_all;
using meshx_detail::write_all;

namespace {

CFemEleLoad* make_shell_load(int type) {
  switch (type) {
    case FEM_SHELL_QUA8THICK_MIAN: return new CShellQua8Thick_MianLoad;
    case FEM_SHELL_QUA8THICK_DIAN: return new CShellQua8Thick_DianLoad;
    default: return nullptr;
  }
}

// The initialiser registers the factory as a side effect of static initialisation, so no explicit
// call is needed.
const bool kRegistered = FemRegisterElement(FEM_SHELL_QUA8THICK, [] {
  return static_cast<CFemElement*>(new CEleShellQua8Thick);
});

// For an element of another class the result is null and the coordinate arrays stay unset, so
// callers test it before using them.
CEleShellQua8Thick* shell_of(CFemElement* element, double* x, double* y, double* z) {
  auto* e = dynamic_cast<CEleShellQua8Thick*>(element);
  if (e) e->GetNodeXYZ(x, y, z);
  return e;
}

}  // namespace

// The fields are read in the order SaveData writes them; a change to one side alone shifts all
// values that follow.
int CShellQua8Thick_DianLoad::LoadData(FILE* fp) { return LoadBase(fp) && read_all(fp, P, x, y, angle); }
int CShellQua8Thick_DianLoad::SaveData(FILE* fp) { return SaveBase(fp) && write_all(fp, P, x, y, angle); }
int CShellQua8Thick_MianLoad::LoadData(FILE* fp) { return LoadBase(fp) && read_all(fp, q); }
int CShellQua8Thick_MianLoad::SaveData(FILE* fp) { return SaveBase(fp) && write_all(fp, q); }

int CShellQua8Thick_DianLoad::GetEquLoad(CFemElement* element, double* F) {
  double xe[8], ye[8], ze[8];
  if (!shell_of(element, xe, ye, ze)) return 0;
  // F takes 40 values, five per node. A point that cannot be placed within the element in plan is
  // reported and leaves F zero.
  if (!CShellQua8Thick().eload_dian(F, xe, ye, ze, P, x, y, angle)) {
    meshx_detail::report_unplaced_load(element, "集中荷载");
    return 0;
  }
  return 1;
}

int CShellQua8Thick_MianLoad::GetEquLoad(CFemElement* element, double* F) {
  double xe[8], ye[8], ze[8];
  auto* e = shell_of(element, xe, ye, ze);
  if (!e) return 0;
  CShellQua8Thick().eload_mian(F, xe, ye, ze, e->m_dT, q);
  return 1;
}

CEleShellQua8Thick::CEleShellQua8Thick() {
  m_nType = FEM_SHELL_QUA8THICK;
  m_aNodeNumber.assign(8, 0);
}

int CEleShellQua8Thick::LoadData(FILE* fp) {
  if (!(LoadBase(fp) && read_all(fp, m_dE, m_dMu, m_dThird))) return 0;
  for (double& t : m_dT)
    if (!FemRead(fp, t)) return 0;
  return LoadNodeNumbers(fp, 8) && meshx_detail::ReadElementLoads(
                                       *this, fp, make_shell_load, "读入第%d号CEleShellQua8Thick的第%d个荷载时类型错误 !");
}

int CEleShellQua8Thick::SaveData(FILE* fp) {
  if (!(SaveBase(fp) && write_all(fp, m_dE, m_dMu, m_dThird))) return 0;
  for (double t : m_dT)
    if (!FemWrite(fp, t)) return 0;
  return SaveNodeNumbers(fp, 8) && SaveLoads(fp);
}

int CEleShellQua8Thick::GetNodeFreeMap(int* kinds) {
  // The order matches column 5 * node + dof in Get_Stiff.
  for (int i = 0; i < 5; ++i) kinds[i] = i;  // Ux, Uy, Uz, thx, thy
  return 1;
}

int CEleShellQua8Thick::GetNodeXYZ(double* x, double* y, double* z) {
  meshx_detail::NodeXYZ(*this, x, y, z);
  return 1;
}

int CEleShellQua8Thick::GetEleStiff(double* K) {
  double x[8], y[8], z[8];
  GetNodeXYZ(x, y, z);
  // Fails when a nodal normal has no length or a z component below 1e-3 in size; K is then all
  // zeros.
  if (!CShellQua8Thick().Get_Stiff(K, x, y, z, m_dE, m_dMu, m_dT)) {
    tell_error1(201, "第%d号CEleShellQua8Thick单元的法线处于水平面内，其转角无法描述，不能计算 !", m_nNumber);
    return 0;
  }
  return 1;
}

double CEleShellQua8Thick::GetMaxDisp() {
  const double m = meshx_detail::MaxAbsDisp(*this);
  // Brings the largest displacement to 2: a maximum of 0.004 gives a scale of 500. An element that
  // has not moved gets 0, which avoids dividing by zero.
  m_dScale = m > 0 ? 2 / m : 0;
  return m;
}

double CEleShellQua8Thick::GetMaxJiZhongLi() {
  double m = 0;
  for (CFemEleLoad* l : m_aLoad)
    if (l->m_nType == FEM_SHELL_QUA8THICK_DIAN) m = MaxAbsF(m, static_cast<CShellQua8Thick_DianLoad*>(l)->P);
  return m;
}

double CEleShellQua8Thick::GetMaxMianLi() {
  double m = 0;
  for (CFemEleLoad* l : m_aLoad)
    if (l->m_nType == FEM_SHELL_QUA8THICK_MIAN) m = MaxAbsF(m, static_cast<CShellQua8Thick_MianLoad*>(l)->q);
  return m;
}
