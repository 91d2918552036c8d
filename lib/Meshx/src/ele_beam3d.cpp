/*
 * Implements a two-node space beam with six freedoms per node: file records, stiffness and
 * equivalent loads, results along the member, and drawings. Stiffness and loads are formed in
 * local axes, and hinged rotations are condensed out before they reach the solver. For results,
 * GetUe restores those rotations, GetMidWeiYi and GetMidNeiLi evaluate one station from them plus
 * the loads between the nodes, and the curve, extreme and drawing methods sample these two.
 * Nothing is cached, so each station repeats the recovery from the current nodes, section data and
 * load factors.
 */
#include "meshx/ele_beam3d.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "drawkit3d/dxf_3d.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "fem_internal.h"
#include "meshx/beam_formulation.h"
#include "meshx/fem_base.h"
#include "meshx/fem_helpers.h"
#include "meshx/fem_symbols.h"

namespace {

// Initialising this constant runs the registration during start-up; its value is not otherwise
// used. The factory returns a plain pointer to a new element.
const bool kRegistered = FemRegisterElement(FEM_BEAM_3D, []() -> CFemElement* { return new CEleBeam3D; });

// Stations closer than this to an end, or beyond it, take their displacement from the end values
// alone.
constexpr double kEndSlack = 1e-7;
constexpr float kMm = 1000.0f;
constexpr float kPi = 3.1415927f;

float F(double v) { return static_cast<float>(v); }

// Released positions: node 1 its three rotations, node 2 its bending
// rotations (and its twist when node 1 keeps its own, so the member cannot spin).
int HingeList(const int32_t* jiao, int* list) {
  // Indices 0 to 5 belong to node 1 and 6 to 11 to node 2, rotations last in each group. Both
  // hinges give 3, 4, 5, 10, 11; the second alone gives 9, 10, 11. The list never exceeds five
  // entries, so the callers' arrays of six suffice.
  int n = 0;
  if (jiao[0]) list[n++] = 3, list[n++] = 4, list[n++] = 5;
  if (jiao[1]) {
    if (!jiao[0]) list[n++] = 9;
    list[n++] = 10, list[n++] = 11;
  }
  return n;
}

// Fills the twelve local end loads of one load, before hinge release and without its load case
// factor. A load of another type leaves them zero. The round flag affects distributed loads only.
void LoadVector(CEleBeam3D* el, CFemEleLoad* load, double* out, bool round) {
  CBeamPuTong f;
  const double L = el->GetLength();
  std::fill(out, out + 12, 0.0);
  if (auto* p = dynamic_cast<CBeam3D_JiZhongLoad*>(load)) {
    f.eload_beam_3d_jizhong(out, L, p->m_fP, p->m_fPos);
  } else if (auto* q = dynamic_cast<CBeam3D_FenBuLoad*>(load)) {
    // Result recovery asks for positions rounded to float, because the station formulas in
    // GetMidWeiYi and GetMidNeiLi are also given float positions for the stretch.
    const double a = round ? F(q->m_fPos) : q->m_fPos, len = round ? F(q->m_fLen) : q->m_fLen;
    f.eload_beam_3d_fenbu(out, L, q->m_fQ1, q->m_fQ2, a, a + len);
  }
}

int Condensed(CFemEleLoad* load, CFemElement* element, double* out) {
  auto* el = dynamic_cast<CEleBeam3D*>(element);
  if (!el) return 0;
  LoadVector(el, load, out, false);
  // Condensing a load needs the stiffness too, so a matrix is built here and then dropped; just
  // the reduced out is kept.
  double k[144];
  el->GetStiffELoad(k, out);
  return 1;
}

// Multiplies a row-major n by n matrix by u. The arrays u and out must not overlap, since out is
// written while u is still being read.
void Mul(const double* k, const double* u, double* out, int n) {
  for (int i = 0; i < n; ++i) {
    double s = 0;
    for (int j = 0; j < n; ++j) s += k[i * n + j] * u[j];
    out[i] = s;
  }
}

}  // namespace

int FemBeam3DEndReleased(CFemElement* el, int end) {
  // An element of another type, or null, counts as not released. The index end is not checked and
  // must be 0 or 1.
  auto* b = dynamic_cast<CEleBeam3D*>(el);
  return b && b->m_bJiao[end] != 0;
}

// The chain stops at the first failed read and returns 0. Its field order must stay the same as in
// SaveData, or existing records are misread.
int CBeam3D_JiZhongLoad::LoadData(FILE* fp) { return LoadBase(fp) && FemRead(fp, m_fP) && FemRead(fp, m_fPos); }
int CBeam3D_JiZhongLoad::SaveData(FILE* fp) { return SaveBase(fp) && FemWrite(fp, m_fP) && FemWrite(fp, m_fPos); }
int CBeam3D_JiZhongLoad::GetEquLoad(CFemElement* e, double* out) { return Condensed(this, e, out); }
int CBeam3D_FenBuLoad::LoadData(FILE* fp) {
  return LoadBase(fp) && FemRead(fp, m_fQ1) && FemRead(fp, m_fQ2) && FemRead(fp, m_fPos) && FemRead(fp, m_fLen);
}
int CBeam3D_FenBuLoad::SaveData(FILE* fp) {
  return SaveBase(fp) && FemWrite(fp, m_fQ1) && FemWrite(fp, m_fQ2) && FemWrite(fp, m_fPos) && FemWrite(fp, m_fLen);
}
int CBeam3D_FenBuLoad::GetEquLoad(CFemElement* e, double* out) { return Condensed(this, e, out); }

CEleBeam3D::CEleBeam3D() {
  m_nType = FEM_BEAM_3D;
}

int CEleBeam3D::LoadData(FILE* fp) {
  if (!(LoadBase(fp) && FemRead(fp, m_fA) && FemRead(fp, m_fIt) && FemRead(fp, m_fIy) && FemRead(fp, m_fIz) &&
        FemRead(fp, m_fE) && FemRead(fp, m_fG) && FemRead(fp, m_fFai) && FemRead(fp, m_nNodeID) &&
        FemRead(fp, m_bJiao) && FemRead(fp, m_fBeta)))
    return 0;
  int32_t count = 0;
  // The count comes from the file, so a negative or excessive value is refused before a load is
  // created.
  if (!FemRead(fp, count) || count < 0 || count > kFemMaxRecordCount) return 0;
  for (int i = 0; i < count; ++i) {
    const int type = GetNextType(fp);
    CFemEleLoad* load = type == FEM_BEAM_3D_JIZHONG ? static_cast<CFemEleLoad*>(new CBeam3D_JiZhongLoad)
                        : type == FEM_BEAM_3D_FENBU ? new CBeam3D_FenBuLoad
                                                    : nullptr;
    // The message counts loads from 1. Loads read before the unknown type stay attached to the
    // element although 0 is returned.
    if (!load) return tell_error1(201, "读入第%d号CEleBeam3D的第%d个荷载时类型错误 !", m_nNumber, i + 1), 0;
    // The load is attached before its data is read, so a failed read leaves it held by the element
    // rather than lost.
    AddLoad(load);
    if (!load->LoadData(fp)) return 0;
  }
  return 1;
}

int CEleBeam3D::SaveData(FILE* fp) {
  // SaveLoads must come last, because LoadData expects the load count and records right after
  // m_fBeta.
  return SaveBase(fp) && FemWrite(fp, m_fA) && FemWrite(fp, m_fIt) && FemWrite(fp, m_fIy) && FemWrite(fp, m_fIz) &&
         FemWrite(fp, m_fE) && FemWrite(fp, m_fG) && FemWrite(fp, m_fFai) && FemWrite(fp, m_nNodeID) &&
         FemWrite(fp, m_bJiao) && FemWrite(fp, m_fBeta) && SaveLoads(fp);
}

int CEleBeam3D::GetNodeFreeMap(int* kinds) {
  for (int i = 0; i < 6; ++i) kinds[i] = i;
  return 1;
}

int CEleBeam3D::GetNodeXYZ(double* xs, double* ys, double* zs) {
  for (int i = 0; i < 2; ++i) {
    // An absent node counts as the origin, so an element without nodes has length 0 instead of
    // reading past the list.
    const CFemNode* n = m_aNode.size() > size_t(i) ? m_aNode[i] : nullptr;
    xs[i] = n ? n->m_dX : 0, ys[i] = n ? n->m_dY : 0, zs[i] = n ? n->m_dZ : 0;
  }
  return 1;
}

double CEleBeam3D::GetLength() {
  double xs[2], ys[2], zs[2];
  GetNodeXYZ(xs, ys, zs);
  return get_dist(xs[0], ys[0], zs[0], xs[1], ys[1], zs[1]);
}

int CEleBeam3D::GetEleLamda(double* T) {
  double xs[2], ys[2], zs[2], R[9];
  GetNodeXYZ(xs, ys, zs);
  form_zhigan_lamda(xs, ys, zs, m_fBeta, R);  // global = R·local
  std::fill(T, T + 144, 0.0);
  // Each of the four 3 by 3 blocks on the diagonal receives R transposed, so T takes global
  // components to local ones. For b = 1, j = 0, k = 2, T[41] is set from R[6].
  for (int b = 0; b < 4; ++b)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) T[(3 * b + j) * 12 + 3 * b + k] = R[k * 3 + j];
  return 1;
}

// Builds the local stiffness and, if there are hinges, condenses the released rotations out of k
// and f in place. On entry f must hold the unreduced load vector, or be null when only the
// stiffness is wanted.
int CEleBeam3D::GetStiffELoad(double* k, double* f) {
  CBeamPuTong().stiff_beam_3d(k, GetLength(), m_fA, m_fIt, m_fIy, m_fIz, m_fE, m_fG, m_fFai);
  int list[6];
  const int n = HingeList(m_bJiao, list);
  if (n) CFemFun().stiff_load_condense_nxn(12, k, 1, f, n, list);
  return 1;
}

int CEleBeam3D::GetEleStiff(double* k) { return GetStiffELoad(k, nullptr); }

int CEleBeam3D::GetEquLoad_NoRelease(double* out) {
  std::fill(out, out + 12, 0.0);
  double g[12];
  for (CFemEleLoad* load : m_aLoad) {
    // Each load is scaled by the factor of its own load case: an end load of 10 with factor 1.2
    // adds 12.
    LoadVector(this, load, g, true);
    const double c = LoadFactor(load->m_nLoadCase);
    for (int i = 0; i < 12; ++i) out[i] += c * g[i];
  }
  return 1;
}

// The node's rotation is not the member's rotation at a hinge. The base class supplies the end
// displacements, then the released entries are solved back from the member's own stiffness and
// loads.
int CEleBeam3D::GetUe(double* ue) {
  CFemElement::GetUe(ue);
  int list[6];
  const int n = HingeList(m_bJiao, list);
  if (!n) return 1;
  double k[144], f[12];
  // This must be the full stiffness, paired with the unreduced loads. GetStiffELoad would return a
  // matrix from which the wanted rotations are already eliminated.
  CBeamPuTong().stiff_beam_3d(k, GetLength(), m_fA, m_fIt, m_fIy, m_fIz, m_fE, m_fG, m_fFai);
  GetEquLoad_NoRelease(f);
  CFemFun().get_sub_struc_ui_nxn(12, k, 1, f, n, list, ue);
  return 1;
}

int CEleBeam3D::GetMidWeiYi(double* out, double x) {
  CBeamPuTong f;
  const double L = GetLength();
  double ue[12], u, v, w;
  GetUe(ue);
  // The first part of the displacement follows from the end displacements; the loop then adds what
  // each load between the nodes contributes.
  f.disp_beam_3d_shape(L, x, ue, u, v, w);
  if (x >= kEndSlack && x <= L - kEndSlack)
    for (CFemEleLoad* load : m_aLoad) {
      const double c = LoadFactor(load->m_nLoadCase);
      // Cleared for each load, so a load of another type adds nothing.
      double du = 0, dv = 0, dw = 0;
      if (auto* p = dynamic_cast<CBeam3D_JiZhongLoad*>(load))
        f.disp_beam_3d_jizhong(L, x, m_fE, m_fIt, m_fIy, m_fIz, m_fA, p->m_fP, F(p->m_fPos), du, dv, dw);
      else if (auto* q = dynamic_cast<CBeam3D_FenBuLoad*>(load))
        f.disp_beam_3d_fenbu(L, x, m_fE, m_fIt, m_fIy, m_fIz, m_fA, q->m_fQ1, q->m_fQ2, F(q->m_fPos),
                             F(q->m_fPos) + F(q->m_fLen), du, dv, dw);
      u += c * du, v += c * dv, w += c * dw;
    }
  double xs[2], ys[2], zs[2], R[9];
  GetNodeXYZ(xs, ys, zs);
  form_zhigan_lamda(xs, ys, zs, m_fBeta, R);
  // Multiplying by the rows of R turns the local displacement into global components, which the
  // drawing and GetMaxDisp rely on.
  for (int i = 0; i < 3; ++i) out[i] = R[i * 3] * u + R[i * 3 + 1] * v + R[i * 3 + 2] * w;
  return 1;
}

int CEleBeam3D::GetMidNeiLi(double* out, double x) {
  CBeamPuTong f;
  const double L = GetLength();
  double ue[12], fe[12], k[144], Fe[12];
  GetUe(ue);
  GetEquLoad_NoRelease(fe);
  // fe goes in unreduced and comes back reduced together with k, so both describe the same hinged
  // member when the end forces k·ue - fe are formed.
  GetStiffELoad(k, fe);
  Mul(k, ue, Fe, 12);
  for (int i = 0; i < 12; ++i) Fe[i] -= fe[i];
  // End forces become section forces with one sign rule for both ends. A pull of 50 acts as -50 at
  // node 1 and is turned into +50; constant bending with 8 and -8 at the ends becomes 8 and 8.
  Fe[0] = -Fe[0], Fe[3] = -Fe[3], Fe[10] = -Fe[10], Fe[11] = -Fe[11];
  for (int i = 0; i < 4; ++i) out[i] = Fe[i];
  // Without loads between the nodes the moment runs straight from end to end: 10 and 6 give 9 at a
  // quarter of the length. L must not be zero.
  out[4] = Fe[4] + (Fe[10] - Fe[4]) * x / L;
  out[5] = Fe[5] + (Fe[11] - Fe[5]) * x / L;
  for (CFemEleLoad* load : m_aLoad) {
    const double c = LoadFactor(load->m_nLoadCase);
    double t[6] = {0, 0, 0, 0, 0, 0};
    if (auto* p = dynamic_cast<CBeam3D_JiZhongLoad*>(load))
      f.mid_neili_beam_3d_jizhong(L, x, p->m_fP, F(p->m_fPos), t);
    else if (auto* q = dynamic_cast<CBeam3D_FenBuLoad*>(load))
      f.mid_neili_beam_3d_fenbu(L, x, q->m_fQ1, q->m_fQ2, F(q->m_fPos), F(q->m_fPos) + F(q->m_fLen), t);
    for (int i = 0; i < 6; ++i) out[i] += c * t[i];
  }
  // The reversal comes after the load parts are added, so it covers the whole moment. Placed
  // earlier, it would turn only the end part.
  out[5] = -out[5];
  return 1;
}

int CEleBeam3D::GetCurveWeiYi(int n, double* xs, double* ux, double* uy, double* uz) {
  // The arrays need n + 1 entries, and n must be at least 1 because the length is divided by it.
  const double L = GetLength();
  for (int i = 0; i <= n; ++i) {
    double o[3];
    xs[i] = i * L / n;
    GetMidWeiYi(o, xs[i]);
    ux[i] = o[0], uy[i] = o[1], uz[i] = o[2];
  }
  return 1;
}

int CEleBeam3D::GetCurveNeiLi(int index, int n, CArray<float, float>& pos, CArray<float, float>& left,
                              CArray<float, float>& right) {
  const double L = GetLength();
  // Stations are appended, not replaced, so the caller passes empty arrays.
  for (int i = 0; i <= n; ++i) pos.Add(F(i * (L / n)));
  for (CFemEleLoad* load : m_aLoad) {
    // Section forces may jump or change slope where a load acts or starts and ends, so those
    // positions become stations besides the even grid.
    if (auto* p = dynamic_cast<CBeam3D_JiZhongLoad*>(load)) AddOneStation(pos, F(p->m_fPos));
    if (auto* q = dynamic_cast<CBeam3D_FenBuLoad*>(load)) {
      AddOneStation(pos, F(q->m_fPos));
      AddOneStation(pos, F(q->m_fPos + q->m_fLen));
    }
  }
  const int j = std::clamp(index, 0, 5);
  for (int i = 0; i < pos.GetSize(); ++i) {
    double a[6], b[6];
    // Sampling just before and just after the station keeps both sides of a jump. At station 0 the
    // left sample is taken at x = -1e-5, slightly off the member.
    GetMidNeiLi(a, pos[i] - 1e-5);
    GetMidNeiLi(b, pos[i] + 1e-5);
    left.Add(F(a[j]));
    right.Add(F(b[j]));
  }
  return 1;
}

double CEleBeam3D::GetMaxNeiLi(int index) {
  const int j = std::clamp(index, 0, 5);
  const double L = GetLength();
  double m = 0, o[6];
  // The result is the largest magnitude among eleven even stations; load positions are not added
  // as they are in GetCurveNeiLi.
  for (int i = 0; i <= 10; ++i) {
    GetMidNeiLi(o, i * L / 10);
    m = std::max(m, std::fabs(o[j]));
  }
  return m;
}

int CEleBeam3D::GetMaxMinNeiLi(int index, double& mx, double& mn) {
  const int j = std::clamp(index, 0, 5);
  const double L = GetLength();
  // Starting values far outside the expected range let the first sample replace both. Signs are
  // kept here, unlike in GetMaxNeiLi.
  mx = -1e30, mn = 1e30;
  double o[6];
  for (int i = 0; i <= 10; ++i) {
    GetMidNeiLi(o, i * L / 10);
    mx = std::max(mx, o[j]), mn = std::min(mn, o[j]);
  }
  return 1;
}

double CEleBeam3D::GetMaxDisp() {
  double m = 0, o[3];
  // Compares single components, not vector lengths: a node moved by (3, 4, 0) counts as 4.
  // Rotations are left out, and midspan is the one inner point checked.
  for (size_t i = 0; i < m_aNode.size() && i < 2; ++i)
    for (int k = 0; k < 3; ++k) m = std::max(m, std::fabs(m_aNode[i]->m_dDisp[k]));
  GetMidWeiYi(o, GetLength() / 2);
  for (double v : o) m = std::max(m, std::fabs(v));
  return m;
}

double CEleBeam3D::GetMaxJiZhongLi() {
  double m = 0;
  for (CFemEleLoad* load : m_aLoad)
    if (auto* p = dynamic_cast<CBeam3D_JiZhongLoad*>(load))
      for (int k = 0; k < 3; ++k) m = std::max(m, double(std::fabs(F(p->m_fP[k]))));
  return m;
}

double CEleBeam3D::GetMaxFenBuLi() {
  double m = 0;
  for (CFemEleLoad* load : m_aLoad)
    if (auto* q = dynamic_cast<CBeam3D_FenBuLoad*>(load))
      for (int k = 0; k < 3; ++k) m = std::max({m, double(std::fabs(F(q->m_fQ1[k]))), double(std::fabs(F(q->m_fQ2[k])))});
  return m;
}

// ---- drawings ------------------------------------------------------------------------
int CEleBeam3D::DrawDXF(int kind, DXF* target, float* p) {
  auto* dxf = dynamic_cast<CDXF_3D*>(target);
  if (!dxf) return 1;
  if (kind == 0) return DrawJianTu(dxf, p);
  if (kind == 1 || kind == 2) return DrawHeZai(kind, dxf, p);
  // Every remaining kind goes to the force diagrams, where kinds 4 to 9 select components 0 to 5
  // and others are clamped to that range. The displaced shape is kind 3 here, not 4 as for the
  // plane beams.
  if (kind == 3) return DrawWeiYi(dxf, p);
  return DrawNeiLi(kind, dxf, p);
}

int CEleBeam3D::DrawJianTu(CDXF_3D* dxf, float* p) {
  double xs[2], ys[2], zs[2];
  GetNodeXYZ(xs, ys, zs);
  const float a[3] = {F(xs[0] * kMm), F(ys[0] * kMm), F(zs[0] * kMm)};
  const float b[3] = {F(xs[1] * kMm), F(ys[1] * kMm), F(zs[1] * kMm)};
  dxf->Draw_Pline(a, b, 50, 50, 1);
  if (p[0] * kMm > 1) {
    char t[32];
    std::snprintf(t, sizeof t, "(%d)", m_nNumber);
    dxf->Draw_Text((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2, p[0] * kMm, 0, t);
  }
  const double L = GetLength();
  dxf->Push_ENV();
  dxf->SetCurColor("1");
  for (int e = 0; e < 2; ++e) {
    // As in the plane sketch, a zero length is skipped before the division; the circle centre lies
    // 0.075 in from the released end.
    if (!m_bJiao[e] || L <= 0) continue;
    const double t = e == 0 ? 0.075 / L : 1 - 0.075 / L;
    dxf->Draw_Circle(F((xs[0] + t * (xs[1] - xs[0])) * kMm), F((ys[0] + t * (ys[1] - ys[0])) * kMm),
                     F((zs[0] + t * (zs[1] - zs[0])) * kMm), 75);
  }
  dxf->Pop_ENV();
  return 1;
}

int CEleBeam3D::DrawHeZai(int kind, CDXF_3D* dxf, float* p) {
  double xs[2], ys[2], zs[2];
  GetNodeXYZ(xs, ys, zs);
  const float fx[2] = {F(xs[0]), F(xs[1])}, fy[2] = {F(ys[0]), F(ys[1])}, fz[2] = {F(zs[0]), F(zs[1])};
  float R[9];
  // R includes the roll angle m_fBeta, so the six load components are drawn along the member's
  // local axes.
  form_zhigan_lamda(fx, fy, fz, F(m_fBeta), R);
  const double L = GetLength();
  for (CFemEleLoad* load : m_aLoad) {
    if (auto* c = dynamic_cast<CBeam3D_JiZhongLoad*>(load); c && kind == 1) {
      const double t = L > 0 ? c->m_fPos / L : 0;
      float Fv[6];
      for (int i = 0; i < 6; ++i) Fv[i] = F(c->m_fP[i]);
      DrawSix3DJiZhongLi(Fv, dxf, p[0], p[1], p[2], F(xs[0] + t * (xs[1] - xs[0])), F(ys[0] + t * (ys[1] - ys[0])),
                         F(zs[0] + t * (zs[1] - zs[0])), R);
    }
    if (auto* q = dynamic_cast<CBeam3D_FenBuLoad*>(load); q && kind == 2) {
      const float q1[3] = {F(q->m_fQ1[0]), F(q->m_fQ1[1]), F(q->m_fQ1[2])};
      const float q2[3] = {F(q->m_fQ2[0]), F(q->m_fQ2[1]), F(q->m_fQ2[2])};
      DrawThree3DXianLoad(fx, fy, fz, F(m_fBeta), q1, q2, F(q->m_fPos), F(q->m_fPos + q->m_fLen), dxf, p[0], p[2],
                          p[1]);
    }
  }
  return 1;
}

int CEleBeam3D::DrawWeiYi(CDXF_3D* dxf, float* p) {
  double xs[2], ys[2], zs[2], s[11], ux[11], uy[11], uz[11];
  GetNodeXYZ(xs, ys, zs);
  GetCurveWeiYi(10, s, ux, uy, uz);
  const double L = GetLength();
  float pts[11][3];
  for (int i = 0; i <= 10; ++i) {
    const double t = L > 0 ? s[i] / L : 0;
    // The displacements are already global, so each is magnified by p[0] and added directly to its
    // coordinate.
    pts[i][0] = F((xs[0] + t * (xs[1] - xs[0]) + p[0] * ux[i]) * kMm);
    pts[i][1] = F((ys[0] + t * (ys[1] - ys[0]) + p[0] * uy[i]) * kMm);
    pts[i][2] = F((zs[0] + t * (zs[1] - zs[0]) + p[0] * uz[i]) * kMm);
    if (i > 0) dxf->Draw_Line(pts[i - 1], pts[i]);
  }
  if (p[1] * kMm > 1)
    for (int i : {0, 5, 10}) {
      char t[96];
      std::snprintf(t, sizeof t, "%.1f,%.1f,%.1f", ux[i] * 1000, uy[i] * 1000, uz[i] * 1000);
      dxf->Draw_Text(pts[i][0], pts[i][1], pts[i][2], p[1] * kMm, 0, t);
    }
  return 1;
}

int CEleBeam3D::DrawNeiLi(int kind, CDXF_3D* dxf, float* p) {
  CArray<float, float> pos, left, right;
  GetCurveNeiLi(kind - 4, 10, pos, left, right);
  std::unique_ptr<CBase_SGT> t(NewMemDxf(nullptr));
  // The diagram is first drawn in a temporary drawing, which takes over the target's colour and,
  // if one is set, its line type.
  t->SetCurColor(dxf->m_nCurColor);
  if (!dxf->m_strCurLType.IsEmpty()) t->SetCurLType(dxf->m_strCurLType);
  // The member is laid flat along x from 0 to L, so the plane diagram routine can be used
  // unchanged.
  const double L = GetLength(), lx[2] = {0, L}, ly[2] = {0, 0};
  DrawOne2DNeiLi(lx, ly, kind == 8 || kind == 9 ? -1.0f : 1.0f, t.get(), pos, left, right, p[0], p[1]);
  double xs[2], ys[2], zs[2];
  GetNodeXYZ(xs, ys, zs);
  const float fx[2] = {F(xs[0]), F(xs[1])}, fy[2] = {F(ys[0]), F(ys[1])}, fz[2] = {F(zs[0]), F(zs[1])};
  float R[9];
  // Kinds 6 and 8, components 2 and 4, are turned back a quarter turn about the member, which puts
  // them in the other local plane from the remaining diagrams.
  form_zhigan_lamda(fx, fy, fz, F(kind == 6 || kind == 8 ? m_fBeta - kPi / 2 : m_fBeta), R);
  const float base[3] = {fx[0] * kMm, fy[0] * kMm, fz[0] * kMm};
  // The flat drawing's origin lands on the first node, in drawing units, and R turns its x axis
  // along the member.
  dxf->InsertDxf(t.get(), base, R, nullptr);
  return 1;
}
