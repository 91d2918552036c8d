/*
 * Implements two straight two-node beams, one acting in its own plane and one bending out of it,
 * with their point, spread and unit displacement loads. For assembly, a load's nodal vector and
 * the stiffness are condensed together, so that released end rotations drop out. For results,
 * GetUe restores those rotations, and displacements and forces along the member are built from the
 * end values plus each load's own field. The second beam switches to elastic foundation formulas
 * when its B·K is large enough and their header is present.
 */
#include "meshx/ele_beam2d.h"

#include <algorithm>
#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "fem_internal.h"
#include "meshx/beam_formulation.h"
#include "meshx/fem_base.h"
#include "meshx/fem_fun.h"
#include "meshx/fem_helpers.h"
#include "meshx/fem_symbols.h"
#if __has_include("meshx/winkler_beam.h")
#include "meshx/winkler_beam.h"
// Without the header the foundation branches are left out and the plain beam formulas are used,
// although IsDiJiLiang may still return 1.
#define MESHX_HAVE_WINKLER 1
#endif

namespace {

// Runs during static initialisation, so both types are known to the factory through the side
// effect of this constant. The second registration is only tried when the first one succeeds.
const bool kRegistered = FemRegisterElement(FEM_BEAM_V2D, []() -> CFemElement* { return new CEleBeamV2D; }) &&
                         FemRegisterElement(FEM_BEAM_H2D, []() -> CFemElement* { return new CEleBeamH2D; });

// Results at a point skip the members' own load fields this close to an end (m).
constexpr double kEndSlack = 1e-7;
// Foundation beams: B·K above this.
constexpr double kFoundationMin = 1e-7;

// Result methods pass load values through this, and GetEquLoad_NoRelease rounds the same way, so
// the end forces and the load terms added to them come from the same numbers.
float F(double v) { return static_cast<float>(v); }

// Released positions for the hinge flags: node 1 -> rotation 2, node 2 -> 5.
int HingeList(const int32_t* jiao, int* list) {
  // Positions count from 0 over both nodes, three each, so 2 and 5 are the third freedom of either
  // node: the bending rotation in both elements. The list comes out ascending, and 0 means no
  // release.
  int n = 0;
  if (jiao[0]) list[n++] = 2;
  if (jiao[1]) list[n++] = 5;
  return n;
}

// k is row by row. out must not be the same array as u, which is still read while out is written.
void Mul6(const double* k, const double* u, double* out) {
  for (int i = 0; i < 6; ++i) {
    double s = 0;
    for (int j = 0; j < 6; ++j) s += k[i * 6 + j] * u[j];
    out[i] = s;
  }
}

// Reads count loads; make(type) gives null for a type the element refuses.
template <class Make>
int ReadBeamLoads(FILE* fp, CFemElement* el, const char* who, Make make) {
  int32_t count = 0;
  // A negative or oversized count is refused before anything is allocated.
  if (!FemRead(fp, count) || count < 0 || count > kFemMaxRecordCount) return 0;
  for (int i = 0; i < count; ++i) {
    CFemEleLoad* load = make(GetNextType(fp));
    if (!load) {
      tell_error1(201, "读入第%d号%s的第%d个荷载时类型错误 !", el->m_nNumber, who, i + 1);
      return 0;
    }
    // The load joins the element before its data is read, so after a failed read the element still
    // holds it along with the earlier ones.
    el->AddLoad(load);
    if (!load->LoadData(fp)) return 0;
  }
  return 1;
}

CFemEleLoad* MakeV2DLoad(int type) {
  switch (type) {
    case FEM_BEAM_V2D_JIZHONG: return new CBeamV2D_JiZhongLoad;
    case FEM_BEAM_V2D_FENBU: return new CBeamV2D_FenBuLoad;
    case FEM_BEAM_V2D_UNITYDISP: return new CBeamV2D_UnityDispLoad;
    default: return nullptr;
  }
}

CFemEleLoad* MakeH2DLoad(int type) {
  switch (type) {
    case FEM_BEAM_H2D_JIZHONG: return new CBeamH2D_JiZhongLoad;
    case FEM_BEAM_H2D_FENBU: return new CBeamH2D_FenBuLoad;
    case FEM_BEAM_H2D_UNITYDISP: return new CBeamH2D_UnityDispLoad;
    default: return nullptr;
  }
}

// Station list of a curve: i·L/n and the load positions, ascending.
template <class Points>
void Stations(double L, int n, CArray<float, float>& pos, Points addLoadPoints) {
  // n intervals give n + 1 stations: L = 6 and n = 4 give 0, 1.5, 3, 4.5, 6. n has to be at least
  // 1.
  for (int i = 0; i <= n; ++i) pos.Add(F(i * (L / n)));
  addLoadPoints();
}

// Internal force j along a plane beam, with both sides of every point and the
// ends of every spread load, so the diagram shows its steps.
template <class PointLoad, class SpreadLoad, class Ele>
int CurveNeiLi(Ele& e, int j, int n, CArray<float, float>& pos, CArray<float, float>& left,
               CArray<float, float>& right) {
  Stations(e.GetLength(), n, pos, [&] {
    for (CFemEleLoad* load : e.m_aLoad) {
      if (auto* p = dynamic_cast<PointLoad*>(load)) AddOneStation(pos, F(p->m_fPos));
      if (auto* q = dynamic_cast<SpreadLoad*>(load)) {
        AddOneStation(pos, F(q->m_fPos));
        AddOneStation(pos, F(q->m_fPos + q->m_fLen));
      }
    }
  });
  for (int i = 0; i < pos.GetSize(); ++i) {
    double a[3], b[3];
    // Each station is read 1e-5 to either side, so a point load at x = 2 shows the force before it
    // in left and after it in right. At the two ends one of the readings lies just outside the
    // member.
    e.GetMidNeiLi(a, pos[i] - 1e-5);
    e.GetMidNeiLi(b, pos[i] + 1e-5);
    left.Add(F(a[j]));
    right.Add(F(b[j]));
  }
  return 1;
}

// Largest |internal force j| of a plane beam at eleven stations.
template <class Ele>
double MaxNeiLi(Ele& e, int j) {
  // Looks only at x = 0, L/10, ..., L, so the result is the largest of these samples. Unlike in
  // CurveNeiLi, load positions are not added as stations.
  const double L = e.GetLength();
  double m = 0, o[3];
  for (int i = 0; i <= 10; ++i) {
    e.GetMidNeiLi(o, i * L / 10);
    m = std::max(m, std::fabs(o[j]));
  }
  return m;
}

}  // namespace

int FemBeamEndReleased(CFemElement* el, int end) {
  // end is 0 or 1 and indexes m_bJiao directly. Elements of other types are passed on to the 3D
  // beams.
  if (auto* v = dynamic_cast<CEleBeamV2D*>(el)) return v->m_bJiao[end] != 0;
  if (auto* h = dynamic_cast<CEleBeamH2D*>(el)) return h->m_bJiao[end] != 0;
  return FemBeam3DEndReleased(el, end);
}

// ---- load records ----------------------------------------------------------------
int CBeamV2D_JiZhongLoad::LoadData(FILE* fp) {
  // The order of the reads is the record layout, and SaveData has to write in the same order. The
  // chain stops at the first failed read, leaving the later fields as they were. The other loads
  // below work alike.
  return LoadBase(fp) && FemRead(fp, m_fN) && FemRead(fp, m_fP) && FemRead(fp, m_fM) && FemRead(fp, m_fPos);
}
int CBeamV2D_JiZhongLoad::SaveData(FILE* fp) {
  return SaveBase(fp) && FemWrite(fp, m_fN) && FemWrite(fp, m_fP) && FemWrite(fp, m_fM) && FemWrite(fp, m_fPos);
}
int CBeamV2D_FenBuLoad::LoadData(FILE* fp) {
  // The record holds start and length, while the formulas want start and end, so callers pass
  // m_fPos + m_fLen.
  return LoadBase(fp) && FemRead(fp, m_fQ1) && FemRead(fp, m_fQ2) && FemRead(fp, m_fN1) && FemRead(fp, m_fN2) &&
         FemRead(fp, m_fPos) && FemRead(fp, m_fLen);
}
int CBeamV2D_FenBuLoad::SaveData(FILE* fp) {
  return SaveBase(fp) && FemWrite(fp, m_fQ1) && FemWrite(fp, m_fQ2) && FemWrite(fp, m_fN1) && FemWrite(fp, m_fN2) &&
         FemWrite(fp, m_fPos) && FemWrite(fp, m_fLen);
}
int CBeamV2D_UnityDispLoad::LoadData(FILE* fp) { return LoadBase(fp) && FemRead(fp, m_fPos) && FemRead(fp, m_nType); }
int CBeamV2D_UnityDispLoad::SaveData(FILE* fp) {
  return SaveBase(fp) && FemWrite(fp, m_fPos) && FemWrite(fp, m_nType);
}
int CBeamH2D_JiZhongLoad::LoadData(FILE* fp) {
  return LoadBase(fp) && FemRead(fp, m_fP) && FemRead(fp, m_fT) && FemRead(fp, m_fM) && FemRead(fp, m_fPos);
}
int CBeamH2D_JiZhongLoad::SaveData(FILE* fp) {
  return SaveBase(fp) && FemWrite(fp, m_fP) && FemWrite(fp, m_fT) && FemWrite(fp, m_fM) && FemWrite(fp, m_fPos);
}
int CBeamH2D_FenBuLoad::LoadData(FILE* fp) {
  return LoadBase(fp) && FemRead(fp, m_fQ1) && FemRead(fp, m_fQ2) && FemRead(fp, m_fPos) && FemRead(fp, m_fLen);
}
int CBeamH2D_FenBuLoad::SaveData(FILE* fp) {
  return SaveBase(fp) && FemWrite(fp, m_fQ1) && FemWrite(fp, m_fQ2) && FemWrite(fp, m_fPos) && FemWrite(fp, m_fLen);
}
int CBeamH2D_UnityDispLoad::LoadData(FILE* fp) { return LoadBase(fp) && FemRead(fp, m_fPos) && FemRead(fp, m_nType); }
int CBeamH2D_UnityDispLoad::SaveData(FILE* fp) {
  return SaveBase(fp) && FemWrite(fp, m_fPos) && FemWrite(fp, m_nType);
}

// ---- frame beam: loads -----------------------------------------------------------------
namespace {

// The formulation's vector of one frame load, values as given (round: to single precision first).
void V2DLoadVector(CEleBeamV2D* el, CFemEleLoad* load, double* out, bool round) {
  CBeamPuTong f;
  const double L = el->GetLength();
  auto r = [round](double v) { return round ? static_cast<double>(F(v)) : v; };
  // A load type that none of the branches knows leaves the vector at zero.
  std::fill(out, out + 6, 0.0);
  if (auto* p = dynamic_cast<CBeamV2D_JiZhongLoad*>(load))
    f.eload_vbeam_2d_jizhong(out, L, r(p->m_fN), r(p->m_fP), r(p->m_fM), r(p->m_fPos));
  else if (auto* q = dynamic_cast<CBeamV2D_FenBuLoad*>(load))
    f.eload_vbeam_2d_fenbu(out, L, r(q->m_fQ1), r(q->m_fQ2), r(q->m_fN1), r(q->m_fN2), r(q->m_fPos),
                           r(q->m_fPos) + r(q->m_fLen));
  else if (auto* u = dynamic_cast<CBeamV2D_UnityDispLoad*>(load))
    f.eload_vbeam_2d_unityrelativedisp(out, el->m_fE, el->m_fA, el->m_fI, L, r(u->m_fPos), u->m_nType);
}

// Gives the load's nodal vector after the hinges have been released, as assembly needs it. The
// load factor is not applied here, unlike in GetEquLoad_NoRelease.
int CondensedV2DLoad(CFemEleLoad* load, CFemElement* element, double* out) {
  auto* el = dynamic_cast<CEleBeamV2D*>(element);
  if (!el) return 0;
  V2DLoadVector(el, load, out, false);
  // k is thrown away, but the condensation needs the stiffness to shift the load of a released
  // rotation onto the remaining positions.
  double k[36];
  el->GetStiffELoad(k, out);
  return 1;
}

}  // namespace

int CBeamV2D_JiZhongLoad::GetEquLoad(CFemElement* e, double* out) { return CondensedV2DLoad(this, e, out); }
int CBeamV2D_FenBuLoad::GetEquLoad(CFemElement* e, double* out) { return CondensedV2DLoad(this, e, out); }
int CBeamV2D_UnityDispLoad::GetEquLoad(CFemElement* e, double* out) { return CondensedV2DLoad(this, e, out); }

// ---- frame beam --------------------------------------------------------------------------
CEleBeamV2D::CEleBeamV2D() {
  m_nType = FEM_BEAM_V2D;
}

int CEleBeamV2D::LoadData(FILE* fp) {
  return LoadBase(fp) && FemRead(fp, m_fA) && FemRead(fp, m_fI) && FemRead(fp, m_fE) && FemRead(fp, m_nNodeID) &&
         FemRead(fp, m_bJiao) && ReadBeamLoads(fp, this, "CEleBeamV2D", MakeV2DLoad);
}

int CEleBeamV2D::SaveData(FILE* fp) {
  return SaveBase(fp) && FemWrite(fp, m_fA) && FemWrite(fp, m_fI) && FemWrite(fp, m_fE) && FemWrite(fp, m_nNodeID) &&
         FemWrite(fp, m_bJiao) && SaveLoads(fp);
}

int CEleBeamV2D::GetNodeFreeMap(int* kinds) {
  kinds[0] = FEM_UX, kinds[1] = FEM_UY, kinds[2] = FEM_RZ;
  return 1;
}

// A node not yet attached counts as (0, 0). GetLength is then 0 if both are missing, and
// GetMidNeiLi divides by it, so results need both nodes in place.
int CEleBeamV2D::GetNodeXY(double* xs, double* ys) {
  for (int i = 0; i < 2; ++i) {
    xs[i] = m_aNode.size() > size_t(i) ? m_aNode[i]->m_dX : 0;
    ys[i] = m_aNode.size() > size_t(i) ? m_aNode[i]->m_dY : 0;
  }
  return 1;
}

double CEleBeamV2D::GetLength() {
  double xs[2], ys[2];
  GetNodeXY(xs, ys);
  return get_dist(xs[0], ys[0], xs[1], ys[1]);
}

// Fills the 6 x 6 matrix that turns global into local values, one 3 x 3 block per node on the
// diagonal. For a beam at 90 degrees c = 0 and s = 1, so the local axial displacement is the
// global y one. The rotation about z is the same in both systems.
int CEleBeamV2D::GetEleLamda(double* T) {
  double xs[2], ys[2];
  GetNodeXY(xs, ys);
  const double a = get_line_angle(xs[0], ys[0], xs[1], ys[1]), c = std::cos(a), s = std::sin(a);
  std::fill(T, T + 36, 0.0);
  for (int n = 0; n < 2; ++n) {
    // The second block starts at 1 * 18 + 3 = 21, that is row 3, column 3; adding 6 to an index of
    // b moves down one row.
    double* b = T + n * 3 * 6 + n * 3;
    b[0] = c, b[1] = s, b[6] = -s, b[7] = c, b[14] = 1;
  }
  return 1;
}

// Gives the stiffness with the hinges released and, when f is given, changes f from the full load
// vector to the condensed one in place. A caller that still needs the unreleased f has to keep a
// copy.
int CEleBeamV2D::GetStiffELoad(double* k, double* f) {
  double xs[2], ys[2];
  GetNodeXY(xs, ys);
  CBeamPuTong().stiff_vbeam_2d(k, xs, ys, m_fA, m_fI, m_fE);
  int list[2];
  const int n = HingeList(m_bJiao, list);
  if (n) CFemFun().stiff_load_condense_nxn(6, k, 1, f, n, list);
  return 1;
}

int CEleBeamV2D::GetEleStiff(double* k) { return GetStiffELoad(k, nullptr); }

// Sums all loads with their load case factors as if both ends were rigidly joined. GetUe needs
// this unreleased form to recover the hinge rotations, and GetMidNeiLi condenses it itself.
int CEleBeamV2D::GetEquLoad_NoRelease(double* out) {
  std::fill(out, out + 6, 0.0);
  double g[6];
  for (CFemEleLoad* load : m_aLoad) {
    V2DLoadVector(this, load, g, true);
    const double c = LoadFactor(load->m_nLoadCase);
    for (int i = 0; i < 6; ++i) out[i] += c * g[i];
  }
  return 1;
}

// The base class supplies the values at the nodes. At a hinge the beam's own end rotation differs
// from the node's, so it is worked out from the element's equations and replaces the node's value
// in ue.
int CEleBeamV2D::GetUe(double* ue) {
  CFemElement::GetUe(ue);
  int list[2];
  const int n = HingeList(m_bJiao, list);
  if (!n) return 1;
  double xs[2], ys[2], k[36], f[6];
  GetNodeXY(xs, ys);
  // The stiffness is built directly rather than through GetStiffELoad, whose matrix has the
  // released rows already condensed and could not give the rotations back.
  CBeamPuTong().stiff_vbeam_2d(k, xs, ys, m_fA, m_fI, m_fE);
  GetEquLoad_NoRelease(f);
  CFemFun().get_sub_struc_ui_nxn(6, k, 1, f, n, list, ue);
  return 1;
}

// Displacement at x in global axes: the shape from the end values plus the factored field of each
// load.
int CEleBeamV2D::GetMidWeiYi(double* out, double x) {
  CBeamPuTong f;
  const double L = GetLength();
  double ue[6], u, v;
  GetUe(ue);
  f.disp_vbeam_2d_shape(L, x, ue, u, v);
  // At the two ends the load fields are skipped and the shape from ue stands alone.
  if (x >= kEndSlack && x <= L - kEndSlack)
    for (CFemEleLoad* load : m_aLoad) {
      const double c = LoadFactor(load->m_nLoadCase);
      double du = 0, dv = 0;
      if (auto* p = dynamic_cast<CBeamV2D_JiZhongLoad*>(load))
        f.disp_vbeam_2d_jizhong(L, x, m_fE, m_fI, m_fA, F(p->m_fN), F(p->m_fP), F(p->m_fM), F(p->m_fPos), du, dv);
      else if (auto* q = dynamic_cast<CBeamV2D_FenBuLoad*>(load))
        f.disp_vbeam_2d_fenbu(L, x, m_fE, m_fI, m_fA, F(q->m_fQ1), F(q->m_fQ2), F(q->m_fN1), F(q->m_fN2),
                              F(q->m_fPos), F(q->m_fPos) + F(q->m_fLen), du, dv);
      else if (auto* w = dynamic_cast<CBeamV2D_UnityDispLoad*>(load))
        f.disp_vbeam_2d_unityrelativedisp(L, x, ue, w->m_nType, F(w->m_fPos), du, dv);
      u += c * du, v += c * dv;
    }
  double xs[2], ys[2];
  GetNodeXY(xs, ys);
  // u and v run along and across the beam; this turns them back to global x and y, the reverse of
  // GetEleLamda.
  const double a = get_line_angle(xs[0], ys[0], xs[1], ys[1]), cs = std::cos(a), sn = std::sin(a);
  out[0] = cs * u - sn * v;
  out[1] = sn * u + cs * v;
  return 1;
}

// Gives moment, shear and axial force at x, in that order. The end forces are k * ue - fe, and
// each load then adds its own term within the span.
int CEleBeamV2D::GetMidNeiLi(double* out, double x) {
  CBeamPuTong f;
  const double L = GetLength();
  double ue[6], fe[6], k[36], Fe[6];
  GetUe(ue);
  GetEquLoad_NoRelease(fe);
  // Condenses k and fe together, so the two fit each other in the product below. fe has to hold
  // the unreleased loads at this point.
  GetStiffELoad(k, fe);
  Mul6(k, ue, Fe);
  for (int i = 0; i < 6; ++i) Fe[i] -= fe[i];
  // End forces act on the member from outside, with one direction for both nodes. Turning these
  // two gives them the sign of a section force, so the moments at both ends can be joined by a
  // line.
  Fe[0] = -Fe[0], Fe[5] = -Fe[5];
  // Without load in the span the moment is linear: 4 at the start and 10 at the end give 5.5 at x
  // = L/4.
  out[0] = Fe[2] + (Fe[5] - Fe[2]) * x / L;
  out[1] = Fe[1];
  out[2] = Fe[0];
  for (CFemEleLoad* load : m_aLoad) {
    const double c = LoadFactor(load->m_nLoadCase);
    // A unit displacement load has no term of its own here; it acts through ue and fe alone.
    double t[3] = {0, 0, 0};
    if (auto* p = dynamic_cast<CBeamV2D_JiZhongLoad*>(load))
      f.mid_neili_vbeam_2d_jizhong(L, x, F(p->m_fN), F(p->m_fP), F(p->m_fM), F(p->m_fPos), t);
    else if (auto* q = dynamic_cast<CBeamV2D_FenBuLoad*>(load))
      f.mid_neili_vbeam_2d_fenbu(L, x, F(q->m_fQ1), F(q->m_fQ2), F(q->m_fN1), F(q->m_fN2), F(q->m_fPos),
                                 F(q->m_fPos) + F(q->m_fLen), t);
    for (int i = 0; i < 3; ++i) out[i] += c * t[i];
  }
  return 1;
}

// xs, ux and uy need room for n + 1 values, and n has to be at least 1.
int CEleBeamV2D::GetCurveWeiYi(int n, double* xs, double* ux, double* uy) {
  const double L = GetLength();
  for (int i = 0; i <= n; ++i) {
    double o[2];
    xs[i] = i * (L / n);
    GetMidWeiYi(o, xs[i]);
    ux[i] = o[0], uy[i] = o[1];
  }
  return 1;
}

// Picks the entry of GetMidNeiLi's result: kind 5 the shear, 8 the axial force, any other the
// moment.
int CEleBeamV2D::DxfType2NeiLiIndex(int kind) { return kind == 5 ? 1 : kind == 8 ? 2 : 0; }

int CEleBeamV2D::GetCurveNeiLi(int kind, int n, CArray<float, float>& pos, CArray<float, float>& left,
                               CArray<float, float>& right) {
  return CurveNeiLi<CBeamV2D_JiZhongLoad, CBeamV2D_FenBuLoad>(*this, DxfType2NeiLiIndex(kind), n, pos, left, right);
}

double CEleBeamV2D::GetMaxNeiLi(int kind) { return MaxNeiLi(*this, DxfType2NeiLiIndex(kind)); }

// Compares single components, not the length of the displacement: (3, 4) counts as 4. Only the two
// nodes and the middle of the span are looked at.
double CEleBeamV2D::GetMaxDisp() {
  double m = 0, o[2];
  for (size_t i = 0; i < m_aNode.size() && i < 2; ++i)
    m = std::max({m, std::fabs(m_aNode[i]->m_dDisp[0]), std::fabs(m_aNode[i]->m_dDisp[1])});
  GetMidWeiYi(o, GetLength() / 2);
  return std::max({m, std::fabs(o[0]), std::fabs(o[1])});
}

// Covers the two force components of the point loads; the moment m_fM is left out and no load
// factor is applied.
double CEleBeamV2D::GetMaxJiZhongLi() {
  double m = 0;
  for (CFemEleLoad* load : m_aLoad)
    if (auto* p = dynamic_cast<CBeamV2D_JiZhongLoad*>(load))
      m = std::max({m, double(std::fabs(F(p->m_fN))), double(std::fabs(F(p->m_fP)))});
  return m;
}

// Only the m_fQ pair counts; m_fN1 and m_fN2 are left out.
double CEleBeamV2D::GetMaxFenBuLi() {
  double m = 0;
  for (CFemEleLoad* load : m_aLoad)
    if (auto* q = dynamic_cast<CBeamV2D_FenBuLoad*>(load))
      m = std::max({m, double(std::fabs(F(q->m_fQ1))), double(std::fabs(F(q->m_fQ2)))});
  return m;
}

// ---- grillage beam: loads --------------------------------------------------------------------
namespace {

// Unreleased nodal vector of one grillage load. round narrows the values to float for results;
// assembly is set when the vector goes to the nodes, and then the warnings about foundation loads
// are given, so they do not appear again for each result point.
void H2DLoadVector(CEleBeamH2D* el, CFemEleLoad* load, double* out, bool round, bool assembly) {
  CBeamPuTong f;
  const double L = el->GetLength();
  auto r = [round](double v) { return round ? static_cast<double>(F(v)) : v; };
  std::fill(out, out + 6, 0.0);
  const bool foundation = el->IsDiJiLiang() != 0;
#ifdef MESHX_HAVE_WINKLER
  CDiJiLiang dj;
#endif
  // On a foundation the point load's m_fM is not passed on; FoundationAt leaves it out as well.
  if (auto* p = dynamic_cast<CBeamH2D_JiZhongLoad*>(load)) {
#ifdef MESHX_HAVE_WINKLER
    if (foundation) {
      dj.eload_dijiLiang_jizhong(out, L, r(p->m_fP), r(p->m_fT), r(p->m_fPos), el->m_fE, el->m_fIy, el->m_fIt,
                                 el->m_fK, el->m_fB, el->m_fG);
      return;
    }
#endif
    f.eload_hbeam_2d_jizhong(out, L, r(p->m_fP), r(p->m_fT), r(p->m_fM), r(p->m_fPos));
  } else if (auto* q = dynamic_cast<CBeamH2D_FenBuLoad*>(load)) {
#ifdef MESHX_HAVE_WINKLER
    if (foundation) {
      const double a1 = r(q->m_fPos), a2 = r(q->m_fPos) + r(q->m_fLen);
      // Covers the member when both ends fit to 0.001: with L = 6, a load from 0 to 5.9995 counts
      // as whole. The partial form is then not tried, as the test below stops at its first half.
      const bool whole = std::fabs(a1) <= 0.001 && std::fabs(a2 - L) <= 0.001;
      // A partial load by its own closed form, not as if it covered the member.
      if (whole || !dj.eload_dijiliang_fenbu_part(out, L, a1, a2, r(q->m_fQ1), r(q->m_fQ2), el->m_fE, el->m_fIy,
                                                  el->m_fK, el->m_fB)) {
        // A stretch that does not lie on the member has no partial form: it is
        // said so and taken over the whole member.
        if (!whole && assembly) tell_error(0, "警告：弹性地基梁单元上的分布荷载必须是满跨的 !");
        dj.eload_dijiliang_fenbu(out, L, r(q->m_fQ1), r(q->m_fQ2), el->m_fE, el->m_fIy, el->m_fK, el->m_fB);
      }
      return;
    }
#endif
    f.eload_hbeam_2d_fenbu(out, L, r(q->m_fQ1), r(q->m_fQ2), r(q->m_fPos), r(q->m_fPos) + r(q->m_fLen));
  } else if (auto* u = dynamic_cast<CBeamH2D_UnityDispLoad*>(load)) {
    // out is still all zero here, so on a foundation this load puts nothing on the nodes.
    if (foundation && assembly) {
      if (std::fabs(u->m_fPos) > 0.001) tell_error(0, "警告：弹性地基梁单元上的分布荷载必须是满跨的 !");
      return;
    }
    f.eload_hbeam_2d_unityrelativedisp(out, el->m_fE, el->m_fG, el->m_fIy, el->m_fIt, L, r(u->m_fPos),
                                       u->m_nType);
  }
  (void)foundation;
}

int CondensedH2DLoad(CFemEleLoad* load, CFemElement* element, double* out) {
  auto* el = dynamic_cast<CEleBeamH2D*>(element);
  if (!el) return 0;
  // Full precision and warnings on, because this is the path into assembly; results go through
  // GetEquLoad_NoRelease.
  H2DLoadVector(el, load, out, false, true);
  double k[36];
  el->GetStiffELoad(k, out);
  return 1;
}

}  // namespace

int CBeamH2D_JiZhongLoad::GetEquLoad(CFemElement* e, double* out) { return CondensedH2DLoad(this, e, out); }
int CBeamH2D_FenBuLoad::GetEquLoad(CFemElement* e, double* out) { return CondensedH2DLoad(this, e, out); }
int CBeamH2D_UnityDispLoad::GetEquLoad(CFemElement* e, double* out) { return CondensedH2DLoad(this, e, out); }

// ---- grillage beam --------------------------------------------------------------------------------
CEleBeamH2D::CEleBeamH2D() {
  m_nType = FEM_BEAM_H2D;
}

int CEleBeamH2D::LoadData(FILE* fp) {
  // The record has two places that both go into m_fE, so the second value read is the one that
  // stays. SaveData writes m_fE twice to keep the layout; dropping either one would shift every
  // field after it.
  return LoadBase(fp) && FemRead(fp, m_fIt) && FemRead(fp, m_fIy) && FemRead(fp, m_fE) && FemRead(fp, m_fE) &&
         FemRead(fp, m_fG) && FemRead(fp, m_fA) && FemRead(fp, m_nNodeID) && FemRead(fp, m_bJiao) &&
         FemRead(fp, m_fB) && FemRead(fp, m_fK) && FemRead(fp, m_fMju) &&
         ReadBeamLoads(fp, this, "CEleBeamH2D", MakeH2DLoad);
}

int CEleBeamH2D::SaveData(FILE* fp) {
  return SaveBase(fp) && FemWrite(fp, m_fIt) && FemWrite(fp, m_fIy) && FemWrite(fp, m_fE) && FemWrite(fp, m_fE) &&
         FemWrite(fp, m_fG) && FemWrite(fp, m_fA) && FemWrite(fp, m_nNodeID) && FemWrite(fp, m_bJiao) &&
         FemWrite(fp, m_fB) && FemWrite(fp, m_fK) && FemWrite(fp, m_fMju) && SaveLoads(fp);
}

// This order fixes the meaning of the six positions: deflection, torsion and bending for each
// node. HingeList's 2 and 5 are therefore the bending rotations.
int CEleBeamH2D::GetNodeFreeMap(int* kinds) {
  kinds[0] = FEM_UZ, kinds[1] = FEM_RX, kinds[2] = FEM_RY;
  return 1;
}

int CEleBeamH2D::GetNodeXY(double* xs, double* ys) {
  for (int i = 0; i < 2; ++i) {
    xs[i] = m_aNode.size() > size_t(i) ? m_aNode[i]->m_dX : 0;
    ys[i] = m_aNode.size() > size_t(i) ? m_aNode[i]->m_dY : 0;
  }
  return 1;
}

double CEleBeamH2D::GetLength() {
  double xs[2], ys[2];
  GetNodeXY(xs, ys);
  return get_dist(xs[0], ys[0], xs[1], ys[1]);
}

// The limit is on the product, so a zero width or a zero K is enough to make it a plain beam.
int CEleBeamH2D::IsDiJiLiang() const { return m_fB * m_fK > kFoundationMin ? 1 : 0; }

int CEleBeamH2D::GetEleLamda(double* T) {
  double xs[2], ys[2];
  GetNodeXY(xs, ys);
  const double a = get_line_angle(xs[0], ys[0], xs[1], ys[1]), c = std::cos(a), s = std::sin(a);
  std::fill(T, T + 36, 0.0);
  for (int n = 0; n < 2; ++n) {
    double* b = T + n * 3 * 6 + n * 3;
    // The deflection is across the plane and the same in both systems; only the two rotations turn
    // with the beam's direction.
    b[0] = 1, b[7] = c, b[8] = s, b[13] = -s, b[14] = c;
  }
  return 1;
}

namespace {

// Stiffness before any hinge is released. GetStiffELoad condenses it, and GetUe uses it as it is
// to recover the released rotations.
void H2DStiff(CEleBeamH2D* el, double* k) {
  double xs[2], ys[2];
  el->GetNodeXY(xs, ys);
#ifdef MESHX_HAVE_WINKLER
  if (el->IsDiJiLiang()) {
    CDiJiLiang().stiff_dijiliang(k, xs, ys, el->m_fE, el->m_fIy, el->m_fIt, el->m_fK, el->m_fB, el->m_fG,
                                 el->m_fMju);
    return;
  }
#endif
  CBeamPuTong().stiff_hbeam_2d(k, xs, ys, el->m_fIt, el->m_fIy, el->m_fE, el->m_fG, el->m_fFai, el->m_fA);
}

}  // namespace

int CEleBeamH2D::GetStiffELoad(double* k, double* f) {
  H2DStiff(this, k);
  int list[2];
  const int n = HingeList(m_bJiao, list);
  if (n) CFemFun().stiff_load_condense_nxn(6, k, 1, f, n, list);
  return 1;
}

int CEleBeamH2D::GetEleStiff(double* k) { return GetStiffELoad(k, nullptr); }

int CEleBeamH2D::GetEquLoad_NoRelease(double* out) {
  std::fill(out, out + 6, 0.0);
  double g[6];
  for (CFemEleLoad* load : m_aLoad) {
    H2DLoadVector(this, load, g, true, false);
    const double c = LoadFactor(load->m_nLoadCase);
    for (int i = 0; i < 6; ++i) out[i] += c * g[i];
  }
  return 1;
}

// Works as for the frame beam: the rotation at a hinge comes from the unreleased stiffness and
// loads, not from the node.
int CEleBeamH2D::GetUe(double* ue) {
  CFemElement::GetUe(ue);
  int list[2];
  const int n = HingeList(m_bJiao, list);
  if (!n) return 1;
  double k[36], f[6];
  H2DStiff(this, k);
  GetEquLoad_NoRelease(f);
  CFemFun().get_sub_struc_ui_nxn(6, k, 1, f, n, list, ue);
  return 1;
}

namespace {

// The member's exact field on its foundation at x: (w, V, T, M); false without
// a foundation or when the field is undefined.
bool FoundationAt(CEleBeamH2D* el, double x, double& w, double* vtm) {
#ifdef MESHX_HAVE_WINKLER
  // On false neither w nor vtm has been written, and the callers go on with the plain beam
  // formulas.
  if (!el->IsDiJiLiang()) return false;
  const double L = el->GetLength();
  // Shear modulus from E and Poisson's ratio: with m_fMju = 0.25 it is E / 2.5 = 0.4 E.
  const double Gp = el->m_fE / (2 * (1 + el->m_fMju));
  // K·B is a force per length for each unit of deflection, so the quotient is one over a length
  // squared and mu one over a length.
  const double mu = std::sqrt(el->m_fK * el->m_fB * el->m_fB * el->m_fB / (12 * el->m_fG * el->m_fIt));
  CDiJiLiangField field(L, el->m_fE, el->m_fIy, el->m_fK, el->m_fB, Gp * el->m_fIt, mu);
  // The loads as the end forces take them: a bending moment and a unit
  // displacement have no form on the foundation and load nothing there.
  for (CFemEleLoad* load : el->m_aLoad) {
    // The factor goes into the load values themselves, since the field is solved once for all
    // loads together and not load by load.
    const double c = el->LoadFactor(load->m_nLoadCase);
    if (auto* p = dynamic_cast<CBeamH2D_JiZhongLoad*>(load)) {
      field.AddPointForce(F(p->m_fPos), c * F(p->m_fP));
      field.AddPointTorque(F(p->m_fPos), c * F(p->m_fT));
    } else if (auto* q = dynamic_cast<CBeamH2D_FenBuLoad*>(load)) {
      double a1 = F(q->m_fPos), a2 = a1 + F(q->m_fLen);
      // Written as a negated test, so a value that is not a number also falls back to the whole
      // member. With L = 6, a start of 4 and a length of 3 end at 7, beyond 6.001, and the load is
      // taken from 0 to 6.
      if (!(a1 >= -0.001 && a2 <= L + 0.001 && a2 > a1)) a1 = 0, a2 = L;  // taken over the member, as its end forces
      field.AddSpreadLoad(a1, a2, c * F(q->m_fQ1), c * F(q->m_fQ2));
    }
  }
  double ue[6];
  // The end values already include the recovered hinge rotations. They are the boundary conditions
  // of the field, so all loads have to be added before Solve.
  el->GetUe(ue);
  if (!field.Solve(ue)) return false;
  double theta, M, V, twist, T;
  field.At(x, w, theta, M, V, twist, T);
  // The order shear, torque, moment is the one GetMidNeiLi returns, which lets it pass its out
  // array straight in.
  if (vtm) vtm[0] = V, vtm[1] = T, vtm[2] = M;
  return true;
#else
  (void)el, (void)x, (void)w, (void)vtm;
  return false;
#endif
}

}  // namespace

// With flag 0 the loads inside the span are taken into account; any other value gives the shape
// from the end values alone.
int CEleBeamH2D::GetMidWeiYi(double* out, double x, int flag) {
  // On a foundation the plain beam's shape and load fields are not the
  // member's: inside it the exact field answers.
  if (flag == 0 && FoundationAt(this, x, out[0], nullptr)) return 1;
  CBeamPuTong f;
  const double L = GetLength();
  double ue[6];
  GetUe(ue);
  double w = f.disp_hbeam_2d_shape(L, x, ue);
  if (flag == 0 && x >= kEndSlack && x <= L - kEndSlack)
    for (CFemEleLoad* load : m_aLoad) {
      const double c = LoadFactor(load->m_nLoadCase);
      if (auto* p = dynamic_cast<CBeamH2D_JiZhongLoad*>(load))
        w += c * f.disp_hbeam_2d_jizhong(L, x, m_fE, m_fIy, F(p->m_fP), F(p->m_fT), F(p->m_fM), F(p->m_fPos));
      else if (auto* q = dynamic_cast<CBeamH2D_FenBuLoad*>(load))
        w += c * f.disp_hbeam_2d_fenbu(L, x, m_fE, m_fIy, F(q->m_fQ1), F(q->m_fQ2), F(q->m_fPos),
                                       F(q->m_fPos) + F(q->m_fLen));
      else if (auto* u = dynamic_cast<CBeamH2D_UnityDispLoad*>(load)) {
        double o1, o2;
        // The call yields two values, of which the second is the part added to the deflection.
        f.disp_hbeam_2d_unityrelativedisp(L, x, ue, u->m_nType, F(u->m_fPos), o1, o2);
        w += c * o2;
      }
    }
  out[0] = w;
  return 1;
}

// Gives shear, torque and moment at x, in that order. On a foundation the exact field answers;
// otherwise the end forces plus the terms of the loads, as in the frame beam.
int CEleBeamH2D::GetMidNeiLi(double* out, double x) {
  double w;
  if (FoundationAt(this, x, w, out)) return 1;
  CBeamPuTong f;
  const double L = GetLength();
  double ue[6], fe[6], k[36], Fe[6];
  GetUe(ue);
  GetEquLoad_NoRelease(fe);
  GetStiffELoad(k, fe);
  Mul6(k, ue, Fe);
  for (int i = 0; i < 6; ++i) Fe[i] -= fe[i];
  // Turns the torque at the start and the moment at the end into section forces, so that the two
  // end moments have one sign and can be joined by a line.
  Fe[1] = -Fe[1], Fe[5] = -Fe[5];
  out[0] = Fe[0];
  // Without distributed torques the torque is constant between point torques:
  // the end value plus the steps of the load terms.
  out[1] = Fe[1];
  out[2] = Fe[2] + (Fe[5] - Fe[2]) * x / L;
  for (CFemEleLoad* load : m_aLoad) {
    const double c = LoadFactor(load->m_nLoadCase);
    double t[3] = {0, 0, 0};
    if (auto* p = dynamic_cast<CBeamH2D_JiZhongLoad*>(load))
      f.mid_neili_hbeam_2d_jizhong(L, x, F(p->m_fP), F(p->m_fT), F(p->m_fM), F(p->m_fPos), t);
    else if (auto* q = dynamic_cast<CBeamH2D_FenBuLoad*>(load))
      f.mid_neili_hbeam_2d_fenbu(L, x, F(q->m_fQ1), F(q->m_fQ2), F(q->m_fPos), F(q->m_fPos) + F(q->m_fLen), t);
    for (int i = 0; i < 3; ++i) out[i] += c * t[i];
  }
  // Applies only to an element without a foundation of its own. m_fFanLi holds the push per unit
  // length at either end.
  if (!IsDiJiLiang() && (m_fFanLi[0] != 0 || m_fFanLi[1] != 0)) {
    // The ground element pushed at the nodes, each node with its whole
    // tributary length. Spread along the beam, the push acts against the
    // loads; this element's half of its start node's push then no longer
    // comes through the node but runs in it from its start (the end node's
    // half is still to come at x = L). Without that half the shear would
    // lag half an element's push everywhere, and a free end would show it.
    double t[3] = {0, 0, 0};
    // The minus signs turn the push against the loads, and it runs linearly from one end value to
    // the other over the whole beam.
    f.mid_neili_hbeam_2d_fenbu(L, x, -m_fFanLi[0], -m_fFanLi[1], 0, L, t);
    // With a push of 12 per unit length at the start and L = 2, the start node's half is 12 * 2 /
    // 2 = 12. The torque is left as it was.
    out[0] += t[0] + m_fFanLi[0] * L / 2;
    out[2] += t[2];
  }
  return 1;
}

int CEleBeamH2D::GetDiJiFanLi(double* out2) {
  out2[0] = out2[1] = 0;
  if (!IsDiJiLiang()) return 0;
  double w0, w1;
  // Flag 1 asks for the shape from the end values, which is enough at the ends and avoids solving
  // the foundation field.
  GetMidWeiYi(&w0, 0, 1);
  GetMidWeiYi(&w1, GetLength(), 1);
  out2[0] = m_fK * m_fB * w0;
  out2[1] = m_fK * m_fB * w1;
  return 1;
}

// xs and w need n + 1 places, and n has to be at least 1. On a foundation the field is solved
// again for every station.
int CEleBeamH2D::GetCurveWeiYi(int n, double* xs, double* w) {
  const double L = GetLength();
  for (int i = 0; i <= n; ++i) {
    xs[i] = i * (L / n);
    GetMidWeiYi(&w[i], xs[i], 0);
  }
  return 1;
}

// Picks the entry of GetMidNeiLi's result: kind 6 the torque, 7 the moment, any other the shear.
// The numbers differ from those of the frame beam.
int CEleBeamH2D::DxfType2NeiLiIndex(int kind) { return kind == 6 ? 1 : kind == 7 ? 2 : 0; }

int CEleBeamH2D::GetCurveNeiLi(int kind, int n, CArray<float, float>& pos, CArray<float, float>& left,
                               CArray<float, float>& right) {
  return CurveNeiLi<CBeamH2D_JiZhongLoad, CBeamH2D_FenBuLoad>(*this, DxfType2NeiLiIndex(kind), n, pos, left, right);
}

double CEleBeamH2D::GetMaxNeiLi(int kind) { return MaxNeiLi(*this, DxfType2NeiLiIndex(kind)); }

// Only the first entry of a node's displacements is a deflection here; the other two are rotations
// and are not compared. The middle of the span is the one inner point looked at.
double CEleBeamH2D::GetMaxDisp() {
  double m = 0, w;
  for (size_t i = 0; i < m_aNode.size() && i < 2; ++i) m = std::max(m, std::fabs(m_aNode[i]->m_dDisp[0]));
  GetMidWeiYi(&w, GetLength() / 2, 0);
  return std::max(m, std::fabs(w));
}

// Compares m_fP only, without load factors; the torque and the moment of the load are left out.
double CEleBeamH2D::GetMaxJiZhongLi() {
  double m = 0;
  for (CFemEleLoad* load : m_aLoad)
    if (auto* p = dynamic_cast<CBeamH2D_JiZhongLoad*>(load)) m = std::max(m, double(std::fabs(F(p->m_fP))));
  return m;
}

double CEleBeamH2D::GetMaxFenBuLi() {
  double m = 0;
  for (CFemEleLoad* load : m_aLoad)
    if (auto* q = dynamic_cast<CBeamH2D_FenBuLoad*>(load))
      m = std::max({m, double(std::fabs(F(q->m_fQ1))), double(std::fabs(F(q->m_fQ2)))});
  return m;
}
