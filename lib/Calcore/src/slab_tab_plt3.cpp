/*
 * Finds plate moments under a load that falls from q at edge 0 to zero at edge 2, with fixed edge
 * moments negative. The main method first asks GetBanType whether the plate acts as a one-way
 * strip and, if so, uses the beam routine; otherwise it goes to PartLoad3G, a coefficient table or
 * a closed beam formula, chosen by the edge codes 0 free, 1 hinged and 2 fixed. Edges run
 * anticlockwise from the bottom, which decides which end of a free edge is its start.
 */
#include <cmath>
#include <cstring>
#include <vector>

#include "calcore/TabPlt3.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "slab_bem_tables.h"
#include "slab_partload.h"
#include "slab_free_tables.h"
#include "slab_tri_tables.h"

using namespace slabtables;

namespace {
const char kUnsupported[] = "三角形荷载查表时，此种支撑条件不能计算 !";

bool Codes(const int* e, int e0, int e1, int e2, int e3) { return e[0] == e0 && e[1] == e1 && e[2] == e2 && e[3] == e3; }
}  // namespace

// Returns 1 when the plate is long enough to act one way, and then zeroes the codes of the two
// ignored edges in the caller's array; on 0 the array is untouched. With four supported edges, a =
// 9, b = 4 passes the limit of 8 and edges 1 and 3 are dropped. With a free edge the limit for a
// is 13.3, and the remaining pair needs codes adding up to 2: two hinges or one fixed edge.
int TAB_PLT3::GetDanXiangBan(float a, float b, int* e, int*) {
  if (e[0] && e[1] && e[2] && e[3]) {
    int answer = 0;
    if (a > 2 * b) {
      e[1] = e[3] = 0;
      answer = 1;
    }
    if (b > 2 * a) {
      e[0] = e[2] = 0;
      answer = 1;
    }
    return answer;
  }
  if (a > 3.3333333f * b && e[0] + e[2] >= 2) {
    e[1] = e[3] = 0;
    return 1;
  }
  if (b > 2 * a && e[1] + e[3] >= 2) {
    e[0] = e[2] = 0;
    return 1;
  }
  return 0;
}

// Returns 0 for two-way action, 1 for a strip spanning a, and 2 for a strip spanning b. The first
// branch has its own limits and leaves e alone; past it, GetDanXiangBan may have changed e, and
// the pair it zeroed tells the direction.
int TAB_PLT3::GetBanType(float a, float b, int* e, int* p, float h) {
  if (h >= 0.001f && e[0] == 2 && e[1] == 2 && e[3] == 2) {
    const float r = std::fabs(a / b);
    if (r < 0.25f) return 1;
    if (r > 3.0f) return 2;
    return 0;
  }
  if (!GetDanXiangBan(a, b, e, p)) return 0;
  return (e[0] == 0 && e[2] == 0) ? 1 : 2;
}

namespace {
// Column j of a four-edge table at r = b / a, times q * l^2.
float FourEdgeValue(const float* column, float a, float b, float q) {
  // The ratio is not folded to short over long, because the load varies only along b: b / a = 0.5
  // and b / a = 2 are different plates. Only the length l is the shorter side, so a = 6, b = 3, q
  // = 10 scales the coefficient by 90.
  const float r = b / a;
  const float l = a < b ? a : b;
  return liner_inter(kRatioA21, column, 21, r) * l * l * q;
}
}  // namespace

void TAB_PLT3::J4(float a, float b, float q, float& Mx, float& My) {
  Mx = FourEdgeValue(kTri_J4_mx, a, b, q);
  My = FourEdgeValue(kTri_J4_my, a, b, q);
}
void TAB_PLT3::J3_G1_S(float a, float b, float q, float& Mx, float& My, float& B2) {
  Mx = FourEdgeValue(kTri_J3_G1_S_mx, a, b, q);
  My = FourEdgeValue(kTri_J3_G1_S_my, a, b, q);
  B2 = FourEdgeValue(kTri_J3_G1_S_top, a, b, q);
}
void TAB_PLT3::J3_G1_X(float a, float b, float q, float& Mx, float& My, float& B0) {
  Mx = FourEdgeValue(kTri_J3_G1_X_mx, a, b, q);
  My = FourEdgeValue(kTri_J3_G1_X_my, a, b, q);
  B0 = FourEdgeValue(kTri_J3_G1_X_bottom, a, b, q);
}
void TAB_PLT3::J2_G2_D_SX(float a, float b, float q, float& Mx, float& My, float& B0, float& B2) {
  Mx = FourEdgeValue(kTri_J2_G2_D_SX_mx, a, b, q);
  My = FourEdgeValue(kTri_J2_G2_D_SX_my, a, b, q);
  B0 = FourEdgeValue(kTri_J2_G2_D_SX_bottom, a, b, q);
  B2 = FourEdgeValue(kTri_J2_G2_D_SX_top, a, b, q);
}
// One side value is enough, since plate and load are symmetric about the vertical centre line; the
// caller copies it to edge 3.
void TAB_PLT3::J2_G2_D_ZY(float a, float b, float q, float& Mx, float& My, float& B1) {
  Mx = FourEdgeValue(kTri_J2_G2_D_ZY_mx, a, b, q);
  My = FourEdgeValue(kTri_J2_G2_D_ZY_my, a, b, q);
  B1 = FourEdgeValue(kTri_J2_G2_D_ZY_side, a, b, q);
}
void TAB_PLT3::J1_G3_S(float a, float b, float q, float& Mx, float& My, float& B1, float& B0) {
  Mx = FourEdgeValue(kTri_J1_G3_S_mx, a, b, q);
  My = FourEdgeValue(kTri_J1_G3_S_my, a, b, q);
  B1 = FourEdgeValue(kTri_J1_G3_S_side, a, b, q);
  B0 = FourEdgeValue(kTri_J1_G3_S_bottom, a, b, q);
}
void TAB_PLT3::J1_G3_X(float a, float b, float q, float& Mx, float& My, float& B1, float& B2) {
  Mx = FourEdgeValue(kTri_J1_G3_X_mx, a, b, q);
  My = FourEdgeValue(kTri_J1_G3_X_my, a, b, q);
  B1 = FourEdgeValue(kTri_J1_G3_X_side, a, b, q);
  B2 = FourEdgeValue(kTri_J1_G3_X_top, a, b, q);
}
void TAB_PLT3::G4(float a, float b, float q, float& Mx, float& My, float& B3, float& B0, float& B2) {
  Mx = FourEdgeValue(kTri_G4_mx, a, b, q);
  My = FourEdgeValue(kTri_G4_my, a, b, q);
  B3 = FourEdgeValue(kTri_G4_side, a, b, q);
  B0 = FourEdgeValue(kTri_G4_bottom, a, b, q);
  B2 = FourEdgeValue(kTri_G4_top, a, b, q);
}

// The methods for a free top edge scale by a * a even when b is shorter, and hand nu to the
// lookup, so their moments need no later correction for it.
void TAB_PLT3::Z1_J3_S(float a, float b, float q, float nu, float& Mx, float& My, float& E2) {
  const float r = b / a;
  Mx = FreeCoefficient(kFree_T_Z1_J3_S, kRatioA22, 0, r, nu) * a * a * q;
  My = FreeCoefficient(kFree_T_Z1_J3_S, kRatioA22, 1, r, nu) * a * a * q;
  E2 = FreeCoefficient(kFree_T_Z1_J3_S, kRatioA22, 2, r, nu) * a * a * q;
}
void TAB_PLT3::Z1_J2_G1(float a, float b, float q, float nu, float& Mx, float& My, float& E2, float& B0) {
  const float r = b / a;
  Mx = FreeCoefficient(kFree_T_Z1_J2_G1, kRatioA22, 0, r, nu) * a * a * q;
  My = FreeCoefficient(kFree_T_Z1_J2_G1, kRatioA22, 1, r, nu) * a * a * q;
  E2 = FreeCoefficient(kFree_T_Z1_J2_G1, kRatioA22, 2, r, nu) * a * a * q;
  B0 = FreeCoefficient(kFree_T_Z1_J2_G1, kRatioA22, 3, r, nu) * a * a * q;
}
void TAB_PLT3::Z1_G2_J1(float a, float b, float q, float nu, float& Mx, float& My, float& B1, float& E2,
                        float& D2) {
  const float r = b / a;
  Mx = FreeCoefficient(kFree_T_Z1_G2_J1, kRatioA22, 0, r, nu) * a * a * q;
  My = FreeCoefficient(kFree_T_Z1_G2_J1, kRatioA22, 1, r, nu) * a * a * q;
  B1 = FreeCoefficient(kFree_T_Z1_G2_J1, kRatioA22, 2, r, nu) * a * a * q;
  E2 = FreeCoefficient(kFree_T_Z1_G2_J1, kRatioA22, 3, r, nu) * a * a * q;
  D2 = FreeCoefficient(kFree_T_Z1_G2_J1, kRatioA22, 4, r, nu) * a * a * q;
}
void TAB_PLT3::Z1_G3_S(float a, float b, float q, float nu, float& Mx, float& My, float& B1, float& B0, float& E2,
                       float& D2) {
  const float r = b / a;
  Mx = FreeCoefficient(kFree_T_Z1_G3_S, kRatioA22, 0, r, nu) * a * a * q;
  My = FreeCoefficient(kFree_T_Z1_G3_S, kRatioA22, 1, r, nu) * a * a * q;
  B1 = FreeCoefficient(kFree_T_Z1_G3_S, kRatioA22, 2, r, nu) * a * a * q;
  B0 = FreeCoefficient(kFree_T_Z1_G3_S, kRatioA22, 3, r, nu) * a * a * q;
  E2 = FreeCoefficient(kFree_T_Z1_G3_S, kRatioA22, 4, r, nu) * a * a * q;
  D2 = FreeCoefficient(kFree_T_Z1_G3_S, kRatioA22, 5, r, nu) * a * a * q;
}

// These macros are the parameters of the included text and are undefined right after it, so that
// another include can set its own.
#define PL3G_CLASS TAB_PLT3
#define PL3G_LOAD 0
#include "slab_partload3g.inc"
#undef PL3G_LOAD
#undef PL3G_CLASS

void TAB_PLT3::Cal_Plate_Force_Use_Table(float a, float b, int* e, int* p, float q, float nu, Plate_force* result,
                                         float* out4, float* out1, float h) {
  if (!result) return;
  Plate_force& R = *result;
  R.Ini();
  // GetBanType can zero entries of e, so the codes are saved first and put back on both paths. The
  // caller's array is unchanged on return, and the lookups below see the real supports.
  int saved[4];
  std::memcpy(saved, e, sizeof saved);
  auto restore = [&] { std::memcpy(e, saved, sizeof saved); };
  const int type = GetBanType(a, b, e, p, h);
  float* B = R.m_fEdgeMoment;
  float* D = R.m_fFreeStartMoment;
  float* E = R.m_fFreeMidMoment;
  float* F = R.m_fFreeEndMoment;
  float& Mx = R.m_fMx;
  float& My = R.m_fMy;

  if (type == 1 || type == 2) {
    restore();
    using VrJGFunEx::JG_CalOneSpanBeamForce;
    int ok;
    if (type == 1) {
      const float w = 2 * q / 3;
      // The first call gives the moment at the start of the strip and the second the one at its
      // far end; if the first fails, the second is not made.
      ok = JG_CalOneSpanBeamForce(a, e[3], e[1], w, 0.0f, &B[3], &Mx, nullptr, 1, -1.0f, 0) &&
           JG_CalOneSpanBeamForce(a, e[3], e[1], w, a, &B[1], &Mx, nullptr, 1, -1.0f, 0);
      // Only an edge that was free from the start takes the strip's moments, not a supported one
      // that was merely ignored. Edge 0 runs from edge 3 to edge 1 and edge 2 runs back, so start
      // and end swap between them.
      if (ok && saved[0] == 0) D[0] = B[3], F[0] = B[1], E[0] = Mx;
      if (ok && saved[2] == 0) D[2] = B[1], F[2] = B[3], E[2] = Mx;
    } else {
      ok = JG_CalOneSpanBeamForce(b, e[0], e[2], q, 0.0f, &B[0], &My, nullptr, 0, h, 0) &&
           JG_CalOneSpanBeamForce(b, e[0], e[2], q, b, &B[2], &My, nullptr, 0, h, 0);
      if (ok && saved[1] == 0) D[1] = B[0], F[1] = B[2], E[1] = My;
      if (ok && saved[3] == 0) D[3] = B[2], F[3] = B[0], E[3] = My;
    }
    if (!ok) JS_ERROR_CODE = 1;
    return;
  }

  restore();
  if (h >= 0.001f && saved[0] == 2 && saved[1] == 2 && saved[3] == 2) {
    PartLoad3G(a, b, e[2], q, nu, h, Mx, My, E[2], B[0], B[1], F[2], B[2]);
    // Symmetry fills the opposite side and the other end of the top edge.
    B[3] = B[1];
    D[2] = F[2];
    return;
  }

  const float qb2 = q * b * b, qa2 = 0.5f * q * a * a;  // a horizontal strip carries the mean q/2
  bool known = true;
  if (Codes(e, 1, 1, 1, 1)) J4(a, b, q, Mx, My);
  else if (Codes(e, 2, 1, 1, 1)) J3_G1_X(a, b, q, Mx, My, B[0]);
  else if (Codes(e, 1, 1, 2, 1)) J3_G1_S(a, b, q, Mx, My, B[2]);
  else if (Codes(e, 1, 2, 1, 2)) J2_G2_D_ZY(a, b, q, Mx, My, B[1]), B[3] = B[1];
  else if (Codes(e, 2, 1, 2, 1)) J2_G2_D_SX(a, b, q, Mx, My, B[0], B[2]);
  else if (Codes(e, 2, 2, 1, 2)) J1_G3_S(a, b, q, Mx, My, B[1], B[0]), B[3] = B[1];
  else if (Codes(e, 1, 2, 2, 2)) J1_G3_X(a, b, q, Mx, My, B[1], B[2]), B[3] = B[1];
  else if (Codes(e, 2, 2, 2, 2)) G4(a, b, q, Mx, My, B[3], B[0], B[2]), B[1] = B[3];
  else if (Codes(e, 1, 1, 0, 1)) Z1_J3_S(a, b, q, nu, Mx, My, E[2]);
  else if (Codes(e, 2, 1, 0, 1)) Z1_J2_G1(a, b, q, nu, Mx, My, E[2], B[0]);
  else if (Codes(e, 1, 2, 0, 2)) Z1_G2_J1(a, b, q, nu, Mx, My, B[1], E[2], D[2]), F[2] = D[2], B[3] = B[1];
  else if (Codes(e, 2, 2, 0, 2)) Z1_G3_S(a, b, q, nu, Mx, My, B[1], B[0], E[2], D[2]), F[2] = D[2], B[3] = B[1];
  else if (Codes(e, 1, 0, 1, 0)) My = qb2 / (9 * std::sqrt(3.0f)), E[1] = E[3] = My;
  else if (Codes(e, 0, 1, 0, 1)) Mx = qa2 / 8, E[0] = E[2] = Mx;
  else if (Codes(e, 2, 0, 2, 0)) {
    // Coefficients of a fixed-ended beam whose load peaks at edge 0, so that end takes more: q =
    // 10, b = 3 gives -4.5 at edge 0, -3 at edge 2 and 1.93 in the span.
    My = 0.0214f * q * b * b;
    B[0] = -qb2 / 20;
    B[2] = -qb2 / 30;
    D[1] = F[3] = B[0];
    F[1] = D[3] = B[2];
    E[1] = E[3] = My;
  } else if (Codes(e, 0, 2, 0, 2)) {
    Mx = qa2 / 24;
    B[1] = B[3] = -qa2 / 12;
    D[0] = F[0] = D[2] = F[2] = B[3];
    E[0] = E[2] = Mx;
  } else if (Codes(e, 2, 0, 1, 0)) {
    My = 0.0298f * q * b * b;
    B[0] = -qb2 / 15;
    D[1] = F[3] = B[0];
    E[1] = E[3] = My;
  } else if (Codes(e, 1, 0, 2, 0)) {
    My = 0.0423f * q * b * b;
    B[2] = -7 * q * b * b / 120;
    F[1] = D[3] = B[2];
    E[1] = E[3] = My;
  } else if (Codes(e, 0, 2, 0, 1)) {
    Mx = 0.0703125f * (q / 2) * a * a;
    B[1] = -qa2 / 8;
    F[0] = D[2] = B[1];
    E[0] = E[2] = Mx;
  } else if (Codes(e, 0, 1, 0, 2)) {
    Mx = 0.0703125f * (q / 2) * a * a;
    B[3] = -qa2 / 8;
    D[0] = F[2] = B[3];
    E[0] = E[2] = Mx;
  } else if (Codes(e, 2, 0, 0, 0)) {
    B[0] = -qb2 / 6;
    My = B[0] / 8;
    // In the cantilever cases p is read by corner, and a free edge gets its moments only if its
    // outer corner has p equal to 0.
    if (p[2] == 0) D[1] = B[0], E[1] = My;
    if (p[3] == 0) F[3] = B[0], E[3] = My;
  } else if (Codes(e, 0, 0, 2, 0)) {
    B[2] = -qb2 / 3;
    // Moment at half height, where the lower half still carries q / 2 to q. For q = 12, b = 2 the
    // fixed edge has -16 and the middle -2 - 3 = -5.
    My = B[2] / 8 - qb2 / 16;
    if (p[1] == 0) F[1] = B[2], E[1] = My;
    if (p[0] == 0) D[3] = B[2], E[3] = My;
  } else if (Codes(e, 0, 2, 0, 0)) {
    B[1] = -qa2 / 2;
    Mx = B[1] / 4;
    if (p[0] == 0) F[0] = B[1], E[0] = Mx;
    if (p[3] == 0) D[2] = B[1], E[2] = Mx;
  } else if (Codes(e, 0, 0, 0, 2)) {
    B[3] = -qa2 / 2;
    Mx = B[3] / 4;
    if (p[1] == 0) D[0] = B[3], E[0] = Mx;
    if (p[2] == 0) F[2] = B[3], E[2] = Mx;
  } else {
    known = false;
  }
  // Patterns whose two sides differ, such as 2, 2, 1, 1, end up here. The method does not return
  // at once, so out4 and out1 are still filled.
  if (!known) {
    tell_error(201, kUnsupported);
    JS_ERROR_CODE = 1;
  }
  if (out4)
    for (int k = 0; k < 4; ++k) out4[k] = 0.0f;
  if (saved[0] && saved[1] && saved[2] && saved[3]) {
    // Copies are needed because each moment is corrected with the uncorrected other one: mx = 10,
    // my = 5 and nu = 0.2 give 11 and 7, where reusing the new Mx would give 7.2.
    const float mx = Mx, my = My;
    Mx = mx + nu * my;
    My = my + nu * mx;
  }
  if (out1) *out1 = 0.0f;
}
