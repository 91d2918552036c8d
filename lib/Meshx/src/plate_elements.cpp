/*
 * Connects three plate bending elements and their loads to the finite element framework: a
 * triangle, a four-node quadrilateral and an eight-node thick one. Static registration lets the
 * framework create the elements by type number, and each element then reads its properties, node
 * numbers and loads, in that order. For a calculation the elements gather coordinates and
 * displacements and hand them to temporary formula objects such as CPlateTri3, which do the
 * mathematics. Loads work the same way, but first check that the element they are given has the
 * right class. Node values come in threes: deflection, then two rotations.
 */
#include "meshx/plate_elements.h"

#include <cmath>
#include <cstring>

#include "drawkit3d/numerics.h"
#include "meshx/fem_base.h"
#include "meshx/plate_quad.h"
#include "meshx/plate_tri.h"
#include "plane_element_support.h"

using meshx_detail::MaxAbsF;
using meshx_detail::read_all;
using meshx_detail::report_unplaced_load;
using meshx_detail::write_all;

namespace {

// Creates an empty load record for a type number read from file; the caller receives the new
// object. An unknown number gives nullptr.
CFemEleLoad* make_tri_load(int type) {
  switch (type) {
    case FEM_PLATE_TRI3_MIAN: return new CPlateTri3_MianLoad;
    case FEM_PLATE_TRI3_XIAN: return new CPlateTri3_XianLoad;
    case FEM_PLATE_TRI3_DIAN: return new CPlateTri3_DianLoad;
    default: return nullptr;
  }
}
// The quadrilaterals read back the line loads they write.
CFemEleLoad* make_q4_load(int type) {
  switch (type) {
    case FEM_PLATE_QUA4_MIAN: return new CPlateQua4_MianLoad;
    case FEM_PLATE_QUA4_DIAN: return new CPlateQua4_DianLoad;
    case FEM_PLATE_QUA4_XIAN: return new CPlateQua4_XianLoad;
    default: return nullptr;
  }
}
CFemEleLoad* make_q8_load(int type) {
  switch (type) {
    case FEM_PLATE_QUA8THICK_MIAN: return new CPlateQua8Thick_MianLoad;
    case FEM_PLATE_QUA8THICK_DIAN: return new CPlateQua8Thick_DianLoad;
    case FEM_PLATE_QUA8THICK_XIAN: return new CPlateQua8Thick_XianLoad;
    default: return nullptr;
  }
}

// Runs during static initialisation, before main. The && chain stops at the first registration
// that returns false, so the later elements would then stay unregistered.
const bool kRegistered =
    FemRegisterElement(FEM_PLATE_TRI3, [] { return static_cast<CFemElement*>(new CElePlateTri3); }) &&
    FemRegisterElement(FEM_PLATE_QUA4, [] { return static_cast<CFemElement*>(new CElePlateQua4); }) &&
    FemRegisterElement(FEM_PLATE_QUA8THICK, [] { return static_cast<CFemElement*>(new CElePlateQua8Thick); });

// Fixes the order of the freedoms at each node. Node i therefore starts at 3i in an element
// vector: u[6] is the deflection of the triangle's third node, u[7] and u[8] its rotations.
// GetMaxDisp of the triangle depends on this order.
int plate_kinds(int* kinds) {
  kinds[0] = FEM_UZ;
  kinds[1] = FEM_RX;
  kinds[2] = FEM_RY;
  return 1;
}

// Returns false for a null element or one of another class, leaving x and y untouched. The loads
// then return 0 without writing F.
bool tri_coords(CFemElement* element, double* x, double* y) {
  auto* e = dynamic_cast<CElePlateTri3*>(element);
  if (!e) return false;
  e->GetNodeXY(x, y);
  return true;
}

// Works for both quadrilaterals, so x and y need room for as many nodes as Ele has. The heights
// land in a scratch array and are dropped, since the plate is computed in plan.
template <class Ele>
bool quad_coords(CFemElement* element, double* x, double* y) {
  auto* e = dynamic_cast<Ele*>(element);
  if (!e) return false;
  double z[8];
  e->GetNodeXYZ(x, y, z);
  return true;
}

}  // namespace

// ---- load records ---------------------------------------------------------------------------
int CPlateTri3_MianLoad::LoadData(FILE* fp) { return LoadBase(fp) && read_all(fp, q); }
int CPlateTri3_MianLoad::SaveData(FILE* fp) { return SaveBase(fp) && write_all(fp, q); }
// Both x values come before both y values. The order here is the file format and must stay the
// same as in SaveData; a failed base read stops the chain before any value is read.
int CPlateTri3_XianLoad::LoadData(FILE* fp) { return LoadBase(fp) && read_all(fp, q1, q2, xs[0], xs[1], ys[0], ys[1]); }
int CPlateTri3_XianLoad::SaveData(FILE* fp) { return SaveBase(fp) && write_all(fp, q1, q2, xs[0], xs[1], ys[0], ys[1]); }
int CPlateTri3_DianLoad::LoadData(FILE* fp) { return LoadBase(fp) && read_all(fp, P, x, y); }
int CPlateTri3_DianLoad::SaveData(FILE* fp) { return SaveBase(fp) && write_all(fp, P, x, y); }
int CPlateQua4_MianLoad::LoadData(FILE* fp) { return LoadBase(fp) && read_all(fp, q); }
int CPlateQua4_MianLoad::SaveData(FILE* fp) { return SaveBase(fp) && write_all(fp, q); }
int CPlateQua4_DianLoad::LoadData(FILE* fp) { return LoadBase(fp) && read_all(fp, P, x, y, angle); }
int CPlateQua4_DianLoad::SaveData(FILE* fp) { return SaveBase(fp) && write_all(fp, P, x, y, angle); }
// The quadrilateral's line load stores four values ahead of its end points; SaveData writes them
// in the same order.
int CPlateQua4_XianLoad::LoadData(FILE* fp) {
  return LoadBase(fp) && read_all(fp, qa, qb, angle, c, xs[0], xs[1], ys[0], ys[1]);
}
int CPlateQua4_XianLoad::SaveData(FILE* fp) {
  return SaveBase(fp) && write_all(fp, qa, qb, angle, c, xs[0], xs[1], ys[0], ys[1]);
}

// ---- equivalent loads --------------------------------------------------------------------
int CPlateTri3_MianLoad::GetEquLoad(CFemElement* element, double* F) {
  double x[3], y[3];
  if (!tri_coords(element, x, y)) return 0;
  CPlateTri3().eload_plate_Q_TGC_9(F, x, y, q);
  return 1;
}
int CPlateTri3_XianLoad::GetEquLoad(CFemElement* element, double* F) {
  double x[3], y[3];
  if (!tri_coords(element, x, y)) return 0;
  // The formula takes the two end intensities as an array, in the order of the end points xs, ys.
  const double q[2] = {q1, q2};
  CPlateTri3().eload_plate_L_TGC_9(F, x, y, q, xs, ys);
  return 1;
}
int CPlateTri3_DianLoad::GetEquLoad(CFemElement* element, double* F) {
  double x[3], y[3];
  if (!tri_coords(element, x, y)) return 0;
  // `this->` is needed because the local corner arrays hide the load's own x and y.
  CPlateTri3().eload_plate_P_TGC_9(F, x, y, P, this->x, this->y);
  return 1;
}
int CPlateQua4_MianLoad::GetEquLoad(CFemElement* element, double* F) {
  double x[4], y[4];
  if (!quad_coords<CElePlateQua4>(element, x, y)) return 0;
  CPlateQua4().eload_mian(F, x, y, q);
  return 1;
}
int CPlateQua8Thick_MianLoad::GetEquLoad(CFemElement* element, double* F) {
  double x[8], y[8];
  if (!quad_coords<CElePlateQua8Thick>(element, x, y)) return 0;
  CPlateQua8Thick().eload_mian(F, x, y, q);
  return 1;
}
int CPlateQua4_DianLoad::GetEquLoad(CFemElement* element, double* F) {
  // The corners are called xe, ye here, so that plain x and y still mean the load's position.
  double xe[4], ye[4];
  if (!quad_coords<CElePlateQua4>(element, xe, ye)) return 0;
  CPlateQua4 f;
  // The load point has to be located in the element before the load can be spread to the nodes. If
  // that fails, the load is reported as a concentrated load that could not be placed, and 0 is
  // returned.
  if (!f.Get_DianN(xe, ye, x, y)) {
    report_unplaced_load(element, "集中荷载");
    return 0;
  }
  f.eload_dian(F, xe, ye, P, x, y, angle);
  return 1;
}
int CPlateQua8Thick_DianLoad::GetEquLoad(CFemElement* element, double* F) {
  double xe[8], ye[8];
  if (!quad_coords<CElePlateQua8Thick>(element, xe, ye)) return 0;
  CPlateQua8Thick f;
  // Same order as for the four-node plate: locate the point first, and spread the load only on
  // success.
  if (!f.Get_DianN(xe, ye, x, y)) {
    report_unplaced_load(element, "集中荷载");
    return 0;
  }
  f.eload_dian(F, xe, ye, P, x, y, angle);
  return 1;
}
int CPlateQua4_XianLoad::GetEquLoad(CFemElement* element, double* F) {
  double xe[4], ye[4];
  if (!quad_coords<CElePlateQua4>(element, xe, ye)) return 0;
  // Here the formula itself tells whether the segment could be placed; on failure the line load is
  // reported and 0 returned.
  if (!CPlateQua4().eload_xian(F, xe, ye, qa, qb, xs, ys, c)) {
    report_unplaced_load(element, "线荷载");
    return 0;
  }
  return 1;
}
int CPlateQua8Thick_XianLoad::GetEquLoad(CFemElement* element, double* F) {
  double xe[8], ye[8];
  if (!quad_coords<CElePlateQua8Thick>(element, xe, ye)) return 0;
  if (!CPlateQua8Thick().eload_xian(F, xe, ye, qa, qb, xs, ys, c)) {
    report_unplaced_load(element, "线荷载");
    return 0;
  }
  return 1;
}

// ---- CElePlateTri3 ---------------------------------------------------------------------------
CElePlateTri3::CElePlateTri3() {
  // Node numbers start as three zeros, and the real ones arrive with LoadData.
  m_nType = FEM_PLATE_TRI3;
  m_aNodeNumber.assign(3, 0);
}
int CElePlateTri3::LoadData(FILE* fp) {
  // Each step runs only if the one before it succeeded, so the result is 0 from the first failed
  // read on. The loads come last and are created through make_tri_load.
  return LoadBase(fp) && read_all(fp, m_dE, m_dMu, m_dK, m_dT) && LoadNodeNumbers(fp, 3) &&
         meshx_detail::ReadElementLoads(*this, fp, make_tri_load, "读入第%d号CElePlateTri3的第%d个荷载时类型错误 !");
}
int CElePlateTri3::SaveData(FILE* fp) {
  return SaveBase(fp) && write_all(fp, m_dE, m_dMu, m_dK, m_dT) && SaveNodeNumbers(fp, 3) && SaveLoads(fp);
}
int CElePlateTri3::GetNodeFreeMap(int* kinds) { return plate_kinds(kinds); }
int CElePlateTri3::GetNodeXY(double* x, double* y) {
  meshx_detail::NodeXYZ(*this, x, y, nullptr);
  return 1;
}
int CElePlateTri3::GetEleStiff(double* K) {
  double x[3], y[3];
  GetNodeXY(x, y);
  // The triangle's formulas take thickness first, then E and Mu, while the quadrilateral ones
  // start with E and Mu. All are doubles, so the compiler won't notice a swap.
  CPlateTri3().stiff_plate_local_TGC_9_1(K, x, y, m_dT, m_dE, m_dMu);
  return 1;
}
// Compares the three deflections only and leaves the rotations out, as they have another unit.
// Deflections 0.002, -0.005 and 0.001 give 0.005.
double CElePlateTri3::GetMaxDisp() {
  double u[9];
  GetGlobalDisp(u);
  return std::fmax(std::fabs(u[0]), std::fmax(std::fabs(u[3]), std::fabs(u[6])));
}
// Largest point load by size, or 0 if the element carries none.
double CElePlateTri3::GetMaxJiZhongLi() {
  double m = 0;
  for (CFemEleLoad* l : m_aLoad)
    if (l->m_nType == FEM_PLATE_TRI3_DIAN) m = MaxAbsF(m, static_cast<CPlateTri3_DianLoad*>(l)->P);
  return m;
}
// Surface and line loads share one maximum although their units differ. A line load varies
// linearly, so its two end values cover its extreme.
double CElePlateTri3::GetMaxFenBuLi() {
  double m = 0;
  for (CFemEleLoad* l : m_aLoad) {
    if (l->m_nType == FEM_PLATE_TRI3_MIAN) m = MaxAbsF(m, static_cast<CPlateTri3_MianLoad*>(l)->q);
    if (l->m_nType == FEM_PLATE_TRI3_XIAN) {
      auto* e = static_cast<CPlateTri3_XianLoad*>(l);
      m = MaxAbsF(MaxAbsF(m, e->q1), e->q2);
    }
  }
  return m;
}
// Writes nine values, three per node, with node k starting at M[3k]. They come from this element's
// displacements alone, so neighbours may give other values at a shared node.
int CElePlateTri3::GetNodeNeiLi(double* M) {
  double x[3], y[3], u[9];
  GetNodeXY(x, y);
  GetGlobalDisp(u);
  CPlateTri3().stress_plate_TGC_9(M, x, y, u, m_dT, m_dE, m_dMu);
  return 1;
}
int CElePlateTri3::GetNodeNeiLiEven(double* M) {
  // The element's own values go in first and remain wherever no triangle is found at a node.
  GetNodeNeiLi(M);
  for (int c = 0; c < 3; ++c) {
    const CFemNode* node = m_aNode[c];
    double sum[3] = {};
    int count = 0;
    // Takes a plain mean over the triangles listed at the node, without weighting by area; other
    // element classes are passed over. Own values of 10, 14 and 12 in three triangles give 12 in
    // each of them.
    for (CFemElement* other : node->m_aElement) {
      auto* tri = dynamic_cast<CElePlateTri3*>(other);
      if (!tri) continue;
      for (int k = 0; k < 3; ++k)
        if (tri->m_aNodeNumber[k] == m_aNodeNumber[c]) {
          double Mo[9];
          // Asks for the neighbour's unaveraged values. Calling the averaging version here would
          // recurse between neighbours without end.
          tri->GetNodeNeiLi(Mo);
          for (int r = 0; r < 3; ++r) sum[r] += Mo[3 * k + r];
          ++count;
          // Leaves the corner loop after a match, so a triangle counts once per node.
          break;
        }
    }
    if (count > 0)
      for (int r = 0; r < 3; ++r) M[3 * c + r] = sum[r] / count;
  }
  return 1;
}
// Weights of the three corners at a point. For corners (0,0), (4,0), (0,4) and the point (1,1), A2
// is 16 and L is 0.5, 0.25, 0.25. A point outside isn't refused: one weight turns negative and the
// callers extrapolate.
void CElePlateTri3::area_coordinates(double px, double py, double* L) {
  double x[3], y[3];
  GetNodeXY(x, y);
  double a[3], b[3], c[3];
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    a[i] = x[j] * y[k] - x[k] * y[j];
    b[i] = y[j] - y[k];
    c[i] = x[k] - x[j];
  }
  const double A2 = a[0] + a[1] + a[2];
  for (int i = 0; i < 3; ++i) L[i] = (a[i] + b[i] * px + c[i] * py) / A2;
}
// Interpolates each component linearly between the corners. Corner values 10, 20 and 30 with
// weights 0.5, 0.25 and 0.25 give 17.5.
int CElePlateTri3::GetMidNeiLi(double* out, double x, double y) {
  double M[9], L[3];
  GetNodeNeiLi(M);
  area_coordinates(x, y, L);
  for (int c = 0; c < 3; ++c) out[c] = L[0] * M[c] + L[1] * M[3 + c] + L[2] * M[6 + c];
  return 1;
}
// Same interpolation on the averaged corner values, which reduces jumps between neighbouring
// triangles. It costs more, because the neighbours' values are recomputed on each call.
int CElePlateTri3::GetMidNeiLiEven(double* out, double x, double y) {
  double M[9], L[3];
  GetNodeNeiLiEven(M);
  area_coordinates(x, y, L);
  for (int c = 0; c < 3; ++c) out[c] = L[0] * M[c] + L[1] * M[3 + c] + L[2] * M[6 + c];
  return 1;
}
// Deflection and rotations are each interpolated linearly. The corner rotations therefore don't
// bend the deflection between the nodes.
int CElePlateTri3::GetMidWeiYi(double* out, double x, double y) {
  double u[9], L[3];
  GetGlobalDisp(u);
  area_coordinates(x, y, L);
  for (int c = 0; c < 3; ++c) out[c] = L[0] * u[c] + L[1] * u[3 + c] + L[2] * u[6 + c];
  return 1;
}
// Maps a drawing type to one of the three components; every type other than 6 and 9 falls back to
// component 0.
int CElePlateTri3::DxfType2NeiLiIndex(int type) const {
  if (type == 6) return 2;
  if (type == 9) return 1;
  return 0;
}

// ---- CElePlateQua4 ---------------------------------------------------------------------------
CElePlateQua4::CElePlateQua4() {
  m_nType = FEM_PLATE_QUA4;
  m_aNodeNumber.assign(4, 0);
}
int CElePlateQua4::LoadData(FILE* fp) {
  // The record has three properties, one fewer than the triangle's, followed by four node numbers
  // and the loads. SaveData must keep the same sequence.
  return LoadBase(fp) && read_all(fp, m_dE, m_dMu, m_dT) && LoadNodeNumbers(fp, 4) &&
         meshx_detail::ReadElementLoads(*this, fp, make_q4_load, "读入第%d号CElePlateQua4Qua4的第%d个荷载时类型错误 !");
}
int CElePlateQua4::SaveData(FILE* fp) {
  return SaveBase(fp) && write_all(fp, m_dE, m_dMu, m_dT) && SaveNodeNumbers(fp, 4) && SaveLoads(fp);
}
int CElePlateQua4::GetNodeFreeMap(int* kinds) { return plate_kinds(kinds); }
int CElePlateQua4::GetNodeXY(double* x, double* y) {
  meshx_detail::NodeXYZ(*this, x, y, nullptr);
  return 1;
}
// quad_coords calls this on both quadrilaterals, so the two classes need the same signature.
int CElePlateQua4::GetNodeXYZ(double* x, double* y, double* z) {
  meshx_detail::NodeXYZ(*this, x, y, z);
  return 1;
}
int CElePlateQua4::GetEleStiff(double* K) {
  double x[4], y[4];
  GetNodeXY(x, y);
  CPlateQua4().Get_Stiff(K, x, y, m_dE, m_dMu, m_dT);
  return 1;
}
// Has a side effect: it also sets m_dScale so that the largest displacement is shown as 2. A
// maximum of 0.004 gives a scale of 500; an element at rest gets 0, which avoids dividing by zero.
double CElePlateQua4::GetMaxDisp() {
  const double m = meshx_detail::MaxAbsDisp(*this);
  m_dScale = m > 0 ? 2 / m : 0;
  return m;
}
double CElePlateQua4::GetMaxJiZhongLi() {
  double m = 0;
  for (CFemEleLoad* l : m_aLoad)
    if (l->m_nType == FEM_PLATE_QUA4_DIAN) m = MaxAbsF(m, static_cast<CPlateQua4_DianLoad*>(l)->P);
  return m;
}
double CElePlateQua4::GetMaxMianLi() {
  double m = 0;
  for (CFemEleLoad* l : m_aLoad)
    if (l->m_nType == FEM_PLATE_QUA4_MIAN) m = MaxAbsF(m, static_cast<CPlateQua4_MianLoad*>(l)->q);
  return m;
}
double CElePlateQua4::GetMaxXianLi() {
  double m = 0;
  for (CFemEleLoad* l : m_aLoad)
    if (l->m_nType == FEM_PLATE_QUA4_XIAN) m = MaxAbsF(m, static_cast<CPlateQua4_XianLoad*>(l)->qa);
  return m;
}
// Larger of the surface and line load maxima; 0 when there is neither.
double CElePlateQua4::GetMaxFenBuLi() { return std::fmax(GetMaxMianLi(), GetMaxXianLi()); }
// Multiplies the 3x12 matrix DB by the twelve nodal displacements, so out needs room for three
// values and the displacements must already be solved.
void CElePlateQua4::GetMidNeiLi(double* out) {
  double x[4], y[4], DB[36], u[12];
  GetNodeXY(x, y);
  CPlateQua4().Get_DB(DB, x, y, m_dE, m_dMu, m_dT);
  GetGlobalDisp(u);
  mut_matrix(out, DB, u, 3, 12, 1);
}

// ---- CElePlateQua8Thick ---------------------------------------------------------------------
CElePlateQua8Thick::CElePlateQua8Thick() {
  m_nType = FEM_PLATE_QUA8THICK;
  m_aNodeNumber.assign(8, 0);
}
// The record carries the thickness after the shear factor: without it the
// element could not tell t^3 of bending from t of shear.
int CElePlateQua8Thick::LoadData(FILE* fp) {
  // m_dShear sits between Mu and the thickness, so this record can't be read with the four-node
  // layout.
  return LoadBase(fp) && read_all(fp, m_dE, m_dMu, m_dShear, m_dT) && LoadNodeNumbers(fp, 8) &&
         meshx_detail::ReadElementLoads(*this, fp, make_q8_load, "读入第%d号CElePlateQua8Thick的第%d个荷载时类型错误 !");
}
int CElePlateQua8Thick::SaveData(FILE* fp) {
  return SaveBase(fp) && write_all(fp, m_dE, m_dMu, m_dShear, m_dT) && SaveNodeNumbers(fp, 8) && SaveLoads(fp);
}
int CElePlateQua8Thick::GetNodeFreeMap(int* kinds) { return plate_kinds(kinds); }
int CElePlateQua8Thick::GetNodeXYZ(double* x, double* y, double* z) {
  meshx_detail::NodeXYZ(*this, x, y, z);
  return 1;
}
int CElePlateQua8Thick::GetEleStiff(double* K) {
  double x[8], y[8], z[8];
  GetNodeXYZ(x, y, z);
  // The only formula call of this element that takes the shear factor; it goes before the
  // thickness.
  CPlateQua8Thick().Get_Stiff(K, x, y, m_dE, m_dMu, m_dShear, m_dT);
  return 1;
}
// Sets m_dScale too, by the same rule as the four-node plate, so call it before relying on the
// scale.
double CElePlateQua8Thick::GetMaxDisp() {
  const double m = meshx_detail::MaxAbsDisp(*this);
  m_dScale = m > 0 ? 2 / m : 0;
  return m;
}
double CElePlateQua8Thick::GetMaxJiZhongLi() {
  double m = 0;
  for (CFemEleLoad* l : m_aLoad)
    if (l->m_nType == FEM_PLATE_QUA8THICK_DIAN) m = MaxAbsF(m, static_cast<CPlateQua8Thick_DianLoad*>(l)->P);
  return m;
}
double CElePlateQua8Thick::GetMaxMianLi() {
  double m = 0;
  for (CFemEleLoad* l : m_aLoad)
    if (l->m_nType == FEM_PLATE_QUA8THICK_MIAN) m = MaxAbsF(m, static_cast<CPlateQua8Thick_MianLoad*>(l)->q);
  return m;
}
double CElePlateQua8Thick::GetMaxXianLi() {
  double m = 0;
  for (CFemEleLoad* l : m_aLoad)
    if (l->m_nType == FEM_PLATE_QUA8THICK_XIAN) {
      auto* e = static_cast<CPlateQua8Thick_XianLoad*>(l);
      // Both ends count, since either may carry the larger value: qa = 3 and qb = -8 give 8.
      m = MaxAbsF(MaxAbsF(m, e->qa), e->qb);
    }
  return m;
}
double CElePlateQua8Thick::GetMaxFenBuLi() { return std::fmax(GetMaxMianLi(), GetMaxXianLi()); }
// Same product with eight nodes: DB is 3x24 and u has 24 entries. The shear factor isn't passed,
// so it affects these values only through the displacements.
void CElePlateQua8Thick::GetMidNeiLi(double* out) {
  double x[8], y[8], z[8], DB[72], u[24];
  GetNodeXYZ(x, y, z);
  CPlateQua8Thick().Get_DB(DB, x, y, m_dE, m_dMu, m_dT);
  GetGlobalDisp(u);
  mut_matrix(out, DB, u, 3, 24, 1);
}
