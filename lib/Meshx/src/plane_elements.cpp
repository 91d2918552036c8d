/*
 * Connects the plane elements and their load records to the model file and to the numerical
 * classes CPlanTri3, CPlanTri6DC, CPlanQua4Rot and CPlanQua8DC. A registered creator builds an
 * element for its type number, LoadData fills it, and a make function builds each of its loads.
 * Stiffness and load methods copy the node coordinates into local arrays and pass them to a
 * temporary numerical object. For results, GetGlobalDisp supplies the displacements, which are
 * multiplied by a stress matrix. The maxima are worked out anew at each call, and GetMaxDisp also
 * sets m_dScale.
 */
#include "meshx/plane_elements.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "meshx/fem_base.h"
#include "meshx/plane_quad.h"
#include "meshx/plane_tri.h"
#include "plane_element_support.h"

using meshx_detail::MaxAbsF;
using meshx_detail::read_all;
using meshx_detail::report_unplaced_load;
using meshx_detail::write_all;

namespace {

// Creates an empty load for a type number, which the caller then fills with LoadData. A type of
// another element family gives nullptr, which ReadElementLoads reports and treats as a failed
// read.
CFemEleLoad* make_tri3_load(int type) {
  switch (type) {
    case FEM_PLAN_TRI3_MIAN: return new CPlanTri3_MianLoad;
    case FEM_PLAN_TRI3_XIAN: return new CPlanTri3_XianLoad;
    case FEM_PLAN_TRI3_DIAN: return new CPlanTri3_DianLoad;
    default: return nullptr;
  }
}
CFemEleLoad* make_tri6_load(int type) {
  switch (type) {
    case FEM_PLAN_TRI6DC_MIAN: return new CPlanTri6DC_MianLoad;
    case FEM_PLAN_TRI6DC_XIAN: return new CPlanTri6DC_XianLoad;
    case FEM_PLAN_TRI6DC_DIAN: return new CPlanTri6DC_DianLoad;
    default: return nullptr;
  }
}
CFemEleLoad* make_q4rot_load(int type) {
  switch (type) {
    case FEM_PLAN_QUA4ROT_DIAN: return new CPlanQua4Rot_DianLoad;
    case FEM_PLAN_QUA4ROT_MIAN: return new CPlanQua4Rot_MianLoad;
    default: return nullptr;
  }
}
CFemEleLoad* make_q8dc_load(int type) {
  switch (type) {
    case FEM_PLAN_QUA8DC_DIAN: return new CPlanQua8DC_DianLoad;
    case FEM_PLAN_QUA8DC_MIAN: return new CPlanQua8DC_MianLoad;
    default: return nullptr;
  }
}

// The initialiser runs during static initialisation and enters the four element types. The calls
// are chained with &&, so a registration that returns false keeps the later ones from being tried.
// The casts give each creator the common return type CFemElement*.
const bool kRegistered = FemRegisterElement(FEM_PLAN_TRI3, [] { return static_cast<CFemElement*>(new CElePlanTri3); }) &&
                         FemRegisterElement(FEM_PLAN_QUA4ROT, [] { return static_cast<CFemElement*>(new CElePlanQua4Rot); }) &&
                         FemRegisterElement(FEM_PLAN_QUA8DC, [] { return static_cast<CFemElement*>(new CElePlanQua8DC); }) &&
                         FemRegisterElement(FEM_PLAN_TRI6DC, [] { return static_cast<CFemElement*>(new CElePlanTri6DC); });

// Coordinates of a triangle load's element through its virtual query.
template <class Ele>
bool triangle_coords(CFemElement* element, double* x, double* y) {
  // The cast gives null for a null element or one of another class, and x and y then stay unset.
  // The caller's arrays must have room for the nodes of Ele, 3 or 6.
  auto* e = dynamic_cast<Ele*>(element);
  if (!e) return false;
  e->GetNodeXY(x, y);
  return true;
}

}  // namespace

// ---- load records ---------------------------------------------------------------------
int CPlanTri3_MianLoad::LoadData(FILE* fp) { return LoadBase(fp) && read_all(fp, q, alpha); }
// Fields must be written in the order LoadData reads them, since the records carry no field names.
// The chain stops at the first failed write.
int CPlanTri3_MianLoad::SaveData(FILE* fp) { return SaveBase(fp) && write_all(fp, q, alpha); }
int CPlanTri3_XianLoad::LoadData(FILE* fp) {
  // Both x values come before both y values: a line from (0, 1) to (2, 1) is stored as 0, 2, 1, 1.
  // A failed read leaves the fields after it unchanged.
  return LoadBase(fp) && read_all(fp, q1, q2, alpha, xs[0], xs[1], ys[0], ys[1]);
}
int CPlanTri3_XianLoad::SaveData(FILE* fp) {
  return SaveBase(fp) && write_all(fp, q1, q2, alpha, xs[0], xs[1], ys[0], ys[1]);
}
int CPlanTri3_DianLoad::LoadData(FILE* fp) { return LoadBase(fp) && read_all(fp, P, alpha, x, y); }
int CPlanTri3_DianLoad::SaveData(FILE* fp) { return SaveBase(fp) && write_all(fp, P, alpha, x, y); }
int CPlanQua4Rot_DianLoad::LoadData(FILE* fp) { return LoadBase(fp) && read_all(fp, P, angle, x, y); }
int CPlanQua4Rot_DianLoad::SaveData(FILE* fp) { return SaveBase(fp) && write_all(fp, P, angle, x, y); }
int CPlanQua4Rot_MianLoad::LoadData(FILE* fp) {
  // The thickness t belongs to the load record and is separate from the element's m_dT.
  return LoadBase(fp) && read_all(fp, qa, qb, angle, t, xs[0], xs[1], ys[0], ys[1]);
}
int CPlanQua4Rot_MianLoad::SaveData(FILE* fp) {
  return SaveBase(fp) && write_all(fp, qa, qb, angle, t, xs[0], xs[1], ys[0], ys[1]);
}

// ---- equivalent loads ----------------------------------------------------------------
int CPlanTri3_MianLoad::GetEquLoad(CFemElement* element, double* F) {
  // Returns 0 without touching F when the element is not a CElePlanTri3; otherwise F is filled by
  // the numerical class from the three corner positions.
  double x[3], y[3];
  if (!triangle_coords<CElePlanTri3>(element, x, y)) return 0;
  CPlanTri3().eload_plan_tri_mian(F, x, y, q, alpha);
  return 1;
}
int CPlanTri3_XianLoad::GetEquLoad(CFemElement* element, double* F) {
  double x[3], y[3];
  if (!triangle_coords<CElePlanTri3>(element, x, y)) return 0;
  CPlanTri3().eload_plan_tri_xian(F, x, y, q1, q2, xs, ys, alpha);
  return 1;
}
int CPlanTri3_DianLoad::GetEquLoad(CFemElement* element, double* F) {
  double x[3], y[3];
  if (!triangle_coords<CElePlanTri3>(element, x, y)) return 0;
  // The local arrays x and y hide the load's own members, so the point of application needs
  // this->.
  CPlanTri3().eload_plan_tri_dian(F, x, y, P, this->x, this->y, alpha);
  return 1;
}
int CPlanTri6DC_MianLoad::GetEquLoad(CFemElement* element, double* F) {
  double x[6], y[6];
  // Asks for the six-node class by name, so a load of this type attached to a three-node triangle
  // gives 0.
  if (!triangle_coords<CElePlanTri6DC>(element, x, y)) return 0;
  CPlanTri6DC().eload_plan_tri_mian(F, x, y, q, alpha);
  return 1;
}
int CPlanTri6DC_XianLoad::GetEquLoad(CFemElement* element, double* F) {
  double x[6], y[6];
  if (!triangle_coords<CElePlanTri6DC>(element, x, y)) return 0;
  CPlanTri6DC().eload_plan_tri_xian(F, x, y, q1, q2, xs, ys, alpha);
  return 1;
}
int CPlanTri6DC_DianLoad::GetEquLoad(CFemElement* element, double* F) {
  double x[6], y[6];
  if (!triangle_coords<CElePlanTri6DC>(element, x, y)) return 0;
  CPlanTri6DC().eload_plan_tri_dian(F, x, y, P, this->x, this->y, alpha);
  return 1;
}
int CPlanQua4Rot_DianLoad::GetEquLoad(CFemElement* element, double* F) {
  auto* e = dynamic_cast<CElePlanQua4Rot*>(element);
  if (!e) return 0;
  double xe[4], ye[4];
  e->GetNodeXY(xe, ye);
  CPlanQua4Rot f;
  // Get_DianN serves here as the placement test. eload_PlanQua4Rot_dian evaluates it again but
  // ignores its result, and for a point outside would return zero forces without a word, so the
  // test and the message have to come first.
  if (!f.Get_DianN(xe, ye, x, y)) {
    report_unplaced_load(element, "集中荷载");
    return 0;
  }
  f.eload_PlanQua4Rot_dian(F, xe, ye, P, x, y, angle);
  return 1;
}
int CPlanQua4Rot_MianLoad::GetEquLoad(CFemElement* element, double* F) {
  auto* e = dynamic_cast<CElePlanQua4Rot*>(element);
  if (!e) return 0;
  double xe[4], ye[4];
  e->GetNodeXY(xe, ye);
  // One call both places the load and integrates it. F is cleared before the side is looked for,
  // so a load that lies on no side leaves twelve zeros behind the 0 returned.
  if (!CPlanQua4Rot().eload_PlanQua4Rot_mian(F, xe, ye, qa, qb, xs, ys, t)) {
    report_unplaced_load(element, "边荷载");
    return 0;
  }
  return 1;
}
int CPlanQua8DC_DianLoad::GetEquLoad(CFemElement* element, double* F) {
  auto* e = dynamic_cast<CElePlanQua8DC*>(element);
  if (!e) return 0;
  // Nine slots are fetched whatever m_nFlag says; the flags decide later which of the mid-side and
  // centre slots take part. The z values are fetched because GetNodeXYZ delivers them, but the
  // plane formulas use x and y.
  double xe[9], ye[9], ze[9];
  e->GetNodeXYZ(xe, ye, ze);
  CPlanQua8DC f;
  if (!f.Get_DianN(xe, ye, x, y, e->m_nFlag)) {
    report_unplaced_load(element, "集中荷载");
    return 0;
  }
  f.eload_bianmem_dian(F, xe, ye, P, x, y, angle, e->m_nKind, e->m_nFlag);
  return 1;
}
int CPlanQua8DC_MianLoad::GetEquLoad(CFemElement* element, double* F) {
  auto* e = dynamic_cast<CElePlanQua8DC*>(element);
  if (!e) return 0;
  double xe[9], ye[9], ze[9];
  e->GetNodeXYZ(xe, ye, ze);
  // Passing m_nKind matters for the size of the load: kind 2 multiplies it by the ring length at
  // each integration point.
  if (!CPlanQua8DC().eload_bianmem_mian(F, xe, ye, qa, qb, xs, ys, t, e->m_nKind, e->m_nFlag)) {
    report_unplaced_load(element, "边荷载");
    return 0;
  }
  return 1;
}

// ---- CElePlanTri3 ------------------------------------------------------------------------
CElePlanTri3::CElePlanTri3() {
  // The type number must be the one registered for this class, and the node list gets its full
  // length here, with 0 in each slot until LoadData runs.
  m_nType = FEM_PLAN_TRI3;
  m_aNodeNumber.assign(3, 0);
}

int CElePlanTri3::LoadData(FILE* fp) {
  // The order is base record, material and thickness, node numbers, then loads. Any part that
  // fails ends the chain and makes the result 0, with what was read so far left in the element.
  return LoadBase(fp) && read_all(fp, m_dE, m_dMu, m_dK, m_dT) && LoadNodeNumbers(fp, 3) &&
         meshx_detail::ReadElementLoads(*this, fp, make_tri3_load, "读入第%d号CElePlanTri3的第%d个荷载时类型错误 !");
}
int CElePlanTri3::SaveData(FILE* fp) {
  return SaveBase(fp) && write_all(fp, m_dE, m_dMu, m_dK, m_dT) && SaveNodeNumbers(fp, 3) && SaveLoads(fp);
}
int CElePlanTri3::GetNodeFreeMap(int* kinds) {
  // Two freedoms per node in this order mean that displacements and forces run ux1, uy1, ux2, uy2
  // and so on, which the 6 x 6 stiffness matrix has to match.
  kinds[0] = FEM_UX;
  kinds[1] = FEM_UY;
  return 1;
}
int CElePlanTri3::GetNodeXY(double* x, double* y) {
  meshx_detail::NodeXYZ(*this, x, y, nullptr);
  return 1;
}
int CElePlanTri3::GetEleStiff(double* K) {
  double x[3], y[3];
  GetNodeXY(x, y);
  CPlanTri3().stiff_plan_tri(K, x, y, m_dT, m_dE, m_dMu);
  return 1;
}
// Fills 16 values from the current displacements; the two position arguments are ignored. The
// nodal forces are K times u, and the stresses are D times B times u, one set for the whole
// triangle. Slots 0 to 2 stay zero.
int CElePlanTri3::GetMidNeiLi(double* out, double, double) {
  double x[3], y[3], u[6], K[36], f[6], B[18], D[9], s[3];
  GetNodeXY(x, y);
  GetGlobalDisp(u);
  GetEleStiff(K);
  mut_matrix(f, K, u, 6, 6, 1);
  cal_D_plan(D, m_dE, m_dMu, 0);
  cal_B_plan_tri(B, x, y);
  mut_matrix_lr(s, D, B, u, 3, 3, 6, 1);
  std::memset(out, 0, sizeof(double) * 16);
  out[3] = s[0];
  out[4] = s[1];
  out[5] = s[2];
  out[6] = m_dMu * (s[0] + s[1]);
  // Radius of Mohr's circle. For stresses 100, 20 and shear 30 it is sqrt(3600 + 6400) / 2 = 50,
  // so the principal stresses are 60 + 50 = 110 and 60 - 50 = 10, and the largest shear in out[9]
  // is 50.
  const double r = std::sqrt(4 * s[2] * s[2] + (s[1] - s[0]) * (s[1] - s[0])) / 2;
  out[7] = (s[0] + s[1]) / 2 + r;
  out[8] = (s[0] + s[1]) / 2 - r;
  out[9] = (out[7] - out[8]) / 2;
  for (int i = 0; i < 6; ++i) out[10 + i] = f[i];
  return 1;
}
int CElePlanTri3::DxfType2NeiLiIndex(int type) const {
  // Types 12, 13 and 14 select the x stress, the y stress and the shear stress in the array of
  // GetMidNeiLi. Any other type selects slot 0, which that method leaves at zero.
  switch (type) {
    case 12: return 3;
    case 13: return 4;
    case 14: return 5;
    default: return 0;
  }
}

// ---- CElePlanQua4Rot ---------------------------------------------------------------------
CElePlanQua4Rot::CElePlanQua4Rot() {
  m_nType = FEM_PLAN_QUA4ROT;
  m_aNodeNumber.assign(4, 0);
}
int CElePlanQua4Rot::LoadData(FILE* fp) {
  return LoadBase(fp) && read_all(fp, m_dE, m_dMu, m_dT) && LoadNodeNumbers(fp, 4) &&
         meshx_detail::ReadElementLoads(*this, fp, make_q4rot_load, "读入第%d号CElePlanQua4Rot的第%d个荷载时类型错误 !");
}
int CElePlanQua4Rot::SaveData(FILE* fp) {
  return SaveBase(fp) && write_all(fp, m_dE, m_dMu, m_dT) && SaveNodeNumbers(fp, 4) && SaveLoads(fp);
}
int CElePlanQua4Rot::GetNodeFreeMap(int* kinds) {
  // The rotation comes third at each corner, so corner i owns entries 3i to 3i + 2 of the twelve.
  // CPlanQua4Rot lays out its matrices and load vectors the same way.
  kinds[0] = FEM_UX;
  kinds[1] = FEM_UY;
  kinds[2] = FEM_RZ;
  return 1;
}
int CElePlanQua4Rot::GetNodeXY(double* x, double* y) {
  meshx_detail::NodeXYZ(*this, x, y, nullptr);
  return 1;
}
int CElePlanQua4Rot::GetNodeXYZ(double* x, double* y, double* z) {
  meshx_detail::NodeXYZ(*this, x, y, z);
  return 1;
}
int CElePlanQua4Rot::GetEleStiff(double* K) {
  double x[4], y[4];
  GetNodeXY(x, y);
  CPlanQua4Rot().Get_Stiff(K, x, y, m_dE, m_dMu, m_dT);
  return 1;
}
double CElePlanQua4Rot::GetMaxDisp() {
  const double m = meshx_detail::MaxAbsDisp(*this);
  // The factor brings the largest displacement to 1.5: m = 0.003 gives 500. An element that does
  // not move gets 0 instead of a division by zero. The factor is only as recent as the last call
  // of this method.
  m_dScale = m > 0 ? 1.5 / m : 0;
  return m;
}
double CElePlanQua4Rot::GetMaxJiZhongLi() {
  double m = 0;
  // The type number is checked before the static_cast because the list mixes load classes. Values
  // are compared by magnitude after rounding to float, so loads of -12 and 8 give 12; without
  // point loads the result is 0.
  for (CFemEleLoad* l : m_aLoad)
    if (l->m_nType == FEM_PLAN_QUA4ROT_DIAN) m = MaxAbsF(m, static_cast<CPlanQua4Rot_DianLoad*>(l)->P);
  return m;
}
double CElePlanQua4Rot::GetMaxMianLi() {
  double m = 0;
  for (CFemEleLoad* l : m_aLoad)
    if (l->m_nType == FEM_PLAN_QUA4ROT_MIAN) m = MaxAbsF(m, static_cast<CPlanQua4Rot_MianLoad*>(l)->qa);
  return m;
}
void CElePlanQua4Rot::GetMidNeiLi(double* out) {
  // DB is 3 x 12 and already averaged over the element, so out receives the mean x, y and shear
  // stress. The displacements must come from a finished solution.
  double x[4], y[4], DB[36], u[12];
  GetNodeXY(x, y);
  CPlanQua4Rot().Get_DB(DB, x, y, m_dE, m_dMu);
  GetGlobalDisp(u);
  mut_matrix(out, DB, u, 3, 12, 1);
}
double CElePlanQua4Rot::GetMaxNeiLi(int) {
  // The argument is ignored: the result is the largest magnitude among the three mean stresses,
  // whichever component it belongs to.
  double s[3];
  GetMidNeiLi(s);
  return std::fmax(std::fabs(s[0]), std::fmax(std::fabs(s[1]), std::fabs(s[2])));
}

// ---- CElePlanQua8DC ----------------------------------------------------------------------
CElePlanQua8DC::CElePlanQua8DC() {
  m_nType = FEM_PLAN_QUA8DC;
  m_aNodeNumber.assign(9, 0);
}
int CElePlanQua8DC::LoadData(FILE* fp) {
  // The kind and the five flags stand between the node numbers and the loads. Nine node numbers
  // are read even when some flags are zero, so the record keeps one layout.
  return LoadBase(fp) && read_all(fp, m_dE, m_dMu, m_dT) && LoadNodeNumbers(fp, 9) && read_all(fp, m_nKind) &&
         read_all(fp, m_nFlag[0], m_nFlag[1], m_nFlag[2], m_nFlag[3], m_nFlag[4]) &&
         meshx_detail::ReadElementLoads(*this, fp, make_q8dc_load, "读入第%d号CElePlanQua8DCe的第%d个荷载时类型错误 !");
}
int CElePlanQua8DC::SaveData(FILE* fp) {
  return SaveBase(fp) && write_all(fp, m_dE, m_dMu, m_dT) && SaveNodeNumbers(fp, 9) && write_all(fp, m_nKind) &&
         write_all(fp, m_nFlag[0], m_nFlag[1], m_nFlag[2], m_nFlag[3], m_nFlag[4]) && SaveLoads(fp);
}
int CElePlanQua8DC::GetNodeFreeMap(int* kinds) {
  kinds[0] = FEM_UX;
  kinds[1] = FEM_UY;
  return 1;
}
int CElePlanQua8DC::GetNodeXYZ(double* x, double* y, double* z) {
  meshx_detail::NodeXYZ(*this, x, y, z);
  return 1;
}
int CElePlanQua8DC::GetEleStiff(double* K) {
  double x[9], y[9], z[9];
  GetNodeXYZ(x, y, z);
  // K is 18 x 18. Rows and columns of slots whose flag is zero come out as zeros.
  CPlanQua8DC().Get_Stiff(K, x, y, m_dE, m_dMu, m_dT, m_nKind, m_nFlag);
  return 1;
}
double CElePlanQua8DC::GetMaxDisp() {
  const double m = meshx_detail::MaxAbsDisp(*this);
  m_dScale = m > 0 ? 1.5 / m : 0;
  return m;
}
double CElePlanQua8DC::GetMaxJiZhongLi() {
  double m = 0;
  for (CFemEleLoad* l : m_aLoad)
    if (l->m_nType == FEM_PLAN_QUA8DC_DIAN) m = MaxAbsF(m, static_cast<CPlanQua8DC_DianLoad*>(l)->P);
  return m;
}
double CElePlanQua8DC::GetMaxMianLi() {
  double m = 0;
  for (CFemEleLoad* l : m_aLoad)
    if (l->m_nType == FEM_PLAN_QUA8DC_MIAN) {
      auto* e = static_cast<CPlanQua8DC_MianLoad*>(l);
      // Both end intensities count, since either may be the larger: qa = 3 and qb = -7 give 7.
      m = MaxAbsF(MaxAbsF(m, e->qa), e->qb);
    }
  return m;
}
void CElePlanQua8DC::GetMidNeiLi(double* out) {
  double x[9], y[9], z[9], DB[72], u[18];
  GetNodeXYZ(x, y, z);
  CPlanQua8DC().Get_DB(DB, x, y, m_dE, m_dMu, m_nKind, m_nFlag);
  GetGlobalDisp(u);
  // Four stresses come out, the fourth being the hoop stress of kind 2; out needs room for all of
  // them.
  mut_matrix(out, DB, u, 4, 18, 1);
}
double CElePlanQua8DC::GetMaxNeiLi(int) {
  double s[4];
  GetMidNeiLi(s);
  double m = 0;
  for (double v : s) m = std::fmax(m, std::fabs(v));
  return m;
}

// ---- CElePlanTri6DC ----------------------------------------------------------------------
CElePlanTri6DC::CElePlanTri6DC() {
  m_nType = FEM_PLAN_TRI6DC;
  m_aNodeNumber.assign(6, 0);
}
int CElePlanTri6DC::LoadData(FILE* fp) {
  return LoadBase(fp) && read_all(fp, m_dE, m_dMu, m_dT) && LoadNodeNumbers(fp, 6) &&
         meshx_detail::ReadElementLoads(*this, fp, make_tri6_load, "读入第%d号CElePlanTri6DC的第%d个荷载时类型错误 !");
}
int CElePlanTri6DC::SaveData(FILE* fp) {
  return SaveBase(fp) && write_all(fp, m_dE, m_dMu, m_dT) && SaveNodeNumbers(fp, 6) && SaveLoads(fp);
}
int CElePlanTri6DC::GetNodeFreeMap(int* kinds) {
  kinds[0] = FEM_UX;
  kinds[1] = FEM_UY;
  return 1;
}
int CElePlanTri6DC::GetNodeXY(double* x, double* y) {
  meshx_detail::NodeXYZ(*this, x, y, nullptr);
  return 1;
}
int CElePlanTri6DC::GetEleStiff(double* K) {
  double x[6], y[6];
  GetNodeXY(x, y);
  // Thickness comes before the elastic constants here, while the Get_Stiff methods of the
  // quadrilaterals take it after them.
  CPlanTri6DC().stiff_plan_tri(K, x, y, m_dT, m_dE, m_dMu);
  return 1;
}
double CElePlanTri6DC::GetMaxDisp() {
  const double m = meshx_detail::MaxAbsDisp(*this);
  m_dScale = m > 0 ? 1.5 / m : 0;
  return m;
}
double CElePlanTri6DC::GetMaxJiZhongLi() {
  double m = 0;
  for (CFemEleLoad* l : m_aLoad)
    if (l->m_nType == FEM_PLAN_TRI6DC_DIAN) m = MaxAbsF(m, static_cast<CPlanTri6DC_DianLoad*>(l)->P);
  return m;
}
double CElePlanTri6DC::GetMaxMianLi() {
  double m = 0;
  for (CFemEleLoad* l : m_aLoad)
    if (l->m_nType == FEM_PLAN_TRI6DC_MIAN) m = MaxAbsF(m, static_cast<CPlanTri6DC_MianLoad*>(l)->q);
  return m;
}
double CElePlanTri6DC::GetMaxXianLi() {
  double m = 0;
  for (CFemEleLoad* l : m_aLoad)
    if (l->m_nType == FEM_PLAN_TRI6DC_XIAN) {
      auto* e = static_cast<CPlanTri6DC_XianLoad*>(l);
      // Takes in both ends of the varying line load, so a load that falls from q1 to zero counts
      // with q1.
      m = MaxAbsF(MaxAbsF(m, e->q1), e->q2);
    }
  return m;
}
// Compares surface and line loads as plain numbers, so q = 5 with a line load of -9 to 4 gives 9.
double CElePlanTri6DC::GetMaxFenBuLi() { return std::fmax(GetMaxMianLi(), GetMaxXianLi()); }
void CElePlanTri6DC::GetMidNeiLi(double* out) {
  double x[6], y[6], DB[36], u[12];
  GetNodeXY(x, y);
  CPlanTri6DC().Get_DB(DB, x, y, m_dE, m_dMu);
  GetGlobalDisp(u);
  // The 3 x 12 matrix follows the freedom order of GetNodeFreeMap, two entries for each of the six
  // nodes.
  mut_matrix(out, DB, u, 3, 12, 1);
}
