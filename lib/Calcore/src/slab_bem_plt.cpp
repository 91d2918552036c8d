/*
 * Finds the bending moments of a rectangular plate under a load q from coefficient tables.
 * Cal_Plate_Force_Use_Table is the way in: GetBanType sorts the plate into a strip along a, a
 * strip along b or a two-way plate. Strips go to a one-span beam calculation, plates with three
 * fixed edges and a given h go to PartLoad3G, and the rest are matched by edge codes to one table
 * function each. Sides and moments are swapped where a table is turned by a quarter. Failures are
 * reported through the global JS_ERROR_CODE, so a caller has to look there and not at the moments.
 */
#include <cmath>
#include <cstring>
#include <vector>

#include "calcore/BemPlt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "slab_bem_tables.h"
#include "slab_partload.h"
#include "slab_free_tables.h"

using namespace slabtables;

namespace {
const char kUnsupported[] = "均布荷载查表时，此种支撑条件不能计算 !";

// The ratio r must be formed in the same sense as the table, l1 over l2, since turning it round
// reads another point of the column.
float Look(const float* column, float r) { return liner_inter(kRatioA21, column, 21, r); }

bool Codes(const int* e, int e0, int e1, int e2, int e3) { return e[0] == e0 && e[1] == e1 && e[2] == e2 && e[3] == e3; }

// The plates with free edges whose tables hang on the corner columns: codes,
// then the flag each corner must have (-1: either).
struct CornerRow {
  // Code 0 is a free edge, 1 a hinged one and 2 a fixed one. Edges 0 and 2 lie across the b
  // direction at its start and end; edges 3 and 1 do the same for a.
  int e[4];
  // Corner k lies between edge k - 1 and edge k, counted round, so edge 0 has corners 0 and 1, and
  // edge 3 has corners 3 and 0.
  int p[4];
};
// A corner touching a supported edge is left open with -1. In {0, 0, 1, 0} edge 2 carries corners
// 2 and 3, so columns are asked for at 0 and 1. The rows with two fixed edges ask for the
// opposite: no column at the corner where the free edges meet.
const CornerRow kCornerRows[] = {
    {{0, 0, 0, 0}, {1, 1, 1, 1}},   {{0, 0, 1, 0}, {1, 1, -1, -1}}, {{0, 0, 0, 1}, {-1, 1, 1, -1}},
    {{1, 0, 0, 0}, {-1, -1, 1, 1}}, {{0, 1, 0, 0}, {1, -1, -1, 1}}, {{0, 1, 1, 0}, {1, -1, -1, -1}},
    {{0, 0, 1, 1}, {-1, 1, -1, -1}}, {{1, 0, 0, 1}, {-1, -1, 1, -1}}, {{1, 1, 0, 0}, {-1, -1, -1, 1}},
    {{0, 0, 2, 2}, {-1, 0, -1, -1}}, {{2, 0, 0, 2}, {-1, -1, 0, -1}}, {{2, 2, 0, 0}, {-1, -1, -1, 0}},
    {{0, 2, 2, 0}, {0, -1, -1, -1}},
};

bool CornersMatch(const CornerRow& row, const int* p) {
  for (int k = 0; k < 4; ++k)
    if (row.p[k] >= 0 && p[k] != row.p[k]) return false;
  return true;
}

// Whether the codes are those of a corner-conditioned row and its columns stand as it needs.
bool CornerCase(const int* e, const int* p, int e0, int e1, int e2, int e3) {
  if (!Codes(e, e0, e1, e2, e3)) return false;
  for (const CornerRow& row : kCornerRows)
    if (Codes(row.e, e0, e1, e2, e3)) return CornersMatch(row, p);
  return false;
}

// Output j takes column j of the table, so the order of the pointers in outs is part of the
// meaning. Each is coefficient * L * L * q: 0.05 with L = 4 and q = 10 gives 8. The caller chooses
// L, because the tables do not all refer to the same side.
template <int C, int N>
void FreeEdges(const float (&table)[3][C][N], const float (&axis)[N], float r, float L, float q, float nu,
               std::initializer_list<float*> outs) {
  int j = 0;
  for (float* o : outs) *o = FreeCoefficient(table, axis, j++, r, nu) * L * L * q;
}

// Category of a refused support case: 201 where the codes would do but the
// corner columns do not (or a column would stand on the free edge facing a
// single fixed edge), 301 for every other combination.
int UnsupportedCategory(const int* e, const int* p) {
  // This runs after the matching has failed, so codes found in a row here mean that the corner
  // flags were the obstacle.
  for (const CornerRow& row : kCornerRows)
    if (Codes(e, row.e[0], row.e[1], row.e[2], row.e[3])) return 201;
  if (Codes(e, 0, 0, 2, 0) && p[0] + p[1] > 0) return 201;
  if (Codes(e, 0, 0, 0, 2) && p[1] + p[2] > 0) return 201;
  if (Codes(e, 2, 0, 0, 0) && p[2] + p[3] > 0) return 201;
  if (Codes(e, 0, 2, 0, 0) && p[3] + p[0] > 0) return 201;
  return 301;
}

// Four supported edges: edge moments as looked up, centre moments with the
// Poisson correction (the tables hold nu = 0).
void FourEdges(float l1, float l2, float q, float nu, const float* ce1, const float* ce2, const float* c1,
               const float* c2, float& o1, float& o2, float* o3, float* o4) {
  const float r = l1 / l2;
  const float l = l1 < l2 ? l1 : l2;
  // Edge moments are optional; a null pointer marks an edge for which the case has no column.
  if (o3) *o3 = Look(ce1, r) * l * l * q;
  if (o4) *o4 = Look(ce2, r) * l * l * q;
  // Both uncorrected moments are held before either output is written, because each correction
  // needs the other's raw value. With m1 = 4, m2 = 2 and nu = 0.2 the results are 4.4 and 2.4.
  const float m1 = Look(c1, r) * l * l * q;
  const float m2 = Look(c2, r) * l * l * q;
  o1 = m1 + nu * m2;
  o2 = m2 + nu * m1;
}
}  // namespace

void BEM_PLT::J4(float l1, float l2, float q, float nu, float& o1, float& o2) {
  FourEdges(l1, l2, q, nu, nullptr, nullptr, kJ4_c1, kJ4_c2, o1, o2, nullptr, nullptr);
}

void BEM_PLT::J3_G1(float l1, float l2, float q, float nu, float& o1, float& o2, float& o3) {
  FourEdges(l1, l2, q, nu, kJ3_G1_ce1, nullptr, kJ3_G1_c1, kJ3_G1_c2, o1, o2, &o3, nullptr);
}

void BEM_PLT::J2_G2_D(float l1, float l2, float q, float nu, float& o1, float& o2, float& o3) {
  FourEdges(l1, l2, q, nu, kJ2_G2_D_ce1, nullptr, kJ2_G2_D_c1, kJ2_G2_D_c2, o1, o2, &o3, nullptr);
}

void BEM_PLT::J2_G2_L(float l1, float l2, float q, float nu, float& o1, float& o2, float& o3, float& o4) {
  FourEdges(l1, l2, q, nu, kJ2_G2_L_ce1, kJ2_G2_L_ce2, kJ2_G2_L_c1, kJ2_G2_L_c2, o1, o2, &o3, &o4);
}

void BEM_PLT::J1_G3(float l1, float l2, float q, float nu, float& o1, float& o2, float& o3, float& o4) {
  FourEdges(l1, l2, q, nu, kJ1_G3_ce1, kJ1_G3_ce2, kJ1_G3_c1, kJ1_G3_c2, o1, o2, &o3, &o4);
}

void BEM_PLT::G4(float l1, float l2, float q, float nu, float& o1, float& o2, float& o3, float& o4) {
  FourEdges(l1, l2, q, nu, kG4_ce1, kG4_ce2, kG4_c1, kG4_c2, o1, o2, &o3, &o4);
}

// The table starts from the longer side over the shorter, so the two branches swap columns to keep
// o1 with l1 and o2 with l2. The values are scaled by l1 * l2 instead of a squared side, and the
// minus sign is applied here.
void BEM_PLT::Z2_G2_L(float l1, float l2, float q, float& o1, float& o2) {
  if (l1 > l2) {
    const float r = l1 / l2;
    o1 = -liner_inter(kZ2G2LRatio, kZ2G2LLong, 11, r) * l1 * l2 * q;
    o2 = -liner_inter(kZ2G2LRatio, kZ2G2LShort, 11, r) * l1 * l2 * q;
  } else {
    const float r = l2 / l1;
    o2 = -liner_inter(kZ2G2LRatio, kZ2G2LLong, 11, r) * l1 * l2 * q;
    o1 = -liner_inter(kZ2G2LRatio, kZ2G2LShort, 11, r) * l1 * l2 * q;
  }
}

// The plates with two or more free edges scale by the longer side, whichever of l1 and l2 that is.
void BEM_PLT::Z4(float l1, float l2, float q, float nu, float& o1, float& o2, float& o3, float& o4) {
  FreeEdges(kFree_Z4, kRatioA21, l1 / l2, l1 > l2 ? l1 : l2, q, nu, {&o1, &o2, &o3, &o4});
}
void BEM_PLT::Z3_J1(float l1, float l2, float q, float nu, float& o1, float& o2, float& o3, float& o4) {
  FreeEdges(kFree_Z3_J1, kRatioA21, l1 / l2, l1 > l2 ? l1 : l2, q, nu, {&o1, &o2, &o3, &o4});
}
void BEM_PLT::Z2_J2_L(float l1, float l2, float q, float nu, float& o1, float& o2, float& o3, float& o4) {
  FreeEdges(kFree_Z2_J2_L, kRatioA21, l1 / l2, l1 > l2 ? l1 : l2, q, nu, {&o1, &o2, &o3, &o4});
}
// With a single free edge, l2 is the length of that edge and also the scaling side, even when it
// is the shorter one. The calls below therefore pass b, a for a free edge 0 or 2, and a, b for 1
// or 3.
void BEM_PLT::Z1_J3(float l1, float l2, float q, float nu, float& o1, float& o2, float& o3) {
  FreeEdges(kFree_Z1_J3, kRatioA22, l1 / l2, l2, q, nu, {&o1, &o2, &o3});
}
void BEM_PLT::Z1_J2D_G1(float l1, float l2, float q, float nu, float& o1, float& o2, float& o3, float& o4) {
  FreeEdges(kFree_Z1_J2D_G1, kRatioA22, l1 / l2, l2, q, nu, {&o1, &o2, &o3, &o4});
}
void BEM_PLT::Z1_J1_G2D(float l1, float l2, float q, float nu, float& o1, float& o2, float& o3, float& o4,
                        float& o5) {
  FreeEdges(kFree_Z1_J1_G2D, kRatioA22, l1 / l2, l2, q, nu, {&o1, &o2, &o3, &o4, &o5});
}
void BEM_PLT::Z1_G3(float l1, float l2, float q, float nu, float& o1, float& o2, float& o3, float& o4, float& o5,
                    float& o6) {
  FreeEdges(kFree_Z1_G3, kRatioA22, l1 / l2, l2, q, nu, {&o1, &o2, &o3, &o4, &o5, &o6});
}

// The two macros are settings for the included text: they have to stand before the include and are
// withdrawn after it, so they do not reach the code below.
#define PL3G_CLASS BEM_PLT
#define PL3G_LOAD 1
#include "slab_partload3g.inc"
#undef PL3G_LOAD
#undef PL3G_CLASS

// Decides whether the plate carries as a one-way strip and returns 1 if so. It may also zero the
// codes of the edge pair that the strip does not use, in the caller's own array, so a caller that
// still needs the codes must save them first.
int BEM_PLT::GetDanXiangBan(float a, float b, int* e, int* p) {
  const float k = 1.0f / m_fOneWayRatio;
  const float T = 0.0001f;
  auto freeX = [&] { e[1] = e[3] = 0; };
  auto freeY = [&] { e[0] = e[2] = 0; };
  const bool yCantilever = (e[0] == 2 && e[2] == 0) || (e[0] == 0 && e[2] == 2);
  const bool xCantilever = (e[1] == 2 && e[3] == 0) || (e[1] == 0 && e[3] == 2);
  int answer = 0;
  // With all four edges supported, a = 9 and b = 4 give 9 > 8: edges 1 and 3 are zeroed and the
  // plate spans b. At exactly 2 to 1 it stays two-way.
  if (e[0] && e[1] && e[2] && e[3]) {
    if (a > 2 * b) {
      freeX();
      answer = 1;
    }
    if (b > 2 * a) {
      freeY();
      answer = 1;
    }
    return answer;
  }
  if (a > k * b + T && yCantilever) {
    freeX();
    return 1;
  }
  // Three supported edges stay two-way up to the ratio k, which may lie beyond 2. With
  // m_fOneWayRatio = 0.4, k is 2.5, so a = 9 and b = 4 with edge 0 free return 0 here; the later
  // test against 2 * b would have made it a strip.
  if (a >= 0.5f * b - T && a <= k * b + T && ((e[0] == 0 && e[1] > 0 && e[2] > 0 && e[3] > 0) ||
                                                (e[2] == 0 && e[0] > 0 && e[1] > 0 && e[3] > 0)))
    return 0;
  if (b > k * a + T && xCantilever) {
    freeY();
    return 1;
  }
  if (b >= 0.5f * a - T && b <= k * a + T && ((e[1] == 0 && e[0] > 0 && e[2] > 0 && e[3] > 0) ||
                                                (e[3] == 0 && e[0] > 0 && e[1] > 0 && e[2] > 0)))
    return 0;
  // A sum of 2 is reached by two hinged edges or by one fixed edge alone, both of which can hold a
  // strip. One hinged edge with a free one gives 1 and does not pass.
  if (a > 2 * b + T && e[0] + e[2] >= 2) {
    freeX();
    answer = 1;
  }
  if (b > 2 * a + T && e[1] + e[3] >= 2) {
    freeY();
    answer = 1;
  }
  if (e[0] + e[2] >= 2 && e[1] + e[3] == 0) {
    // A column at a corner of the strip's free end would support it there, so such a plate is not
    // taken as a plain cantilever.
    const bool columnOnFree = (e[2] == 0 && p[2] + p[3] > 0) || (e[0] == 0 && p[0] + p[1] > 0);
    if (!columnOnFree) answer = 1;
  }
  if (e[1] + e[3] >= 2 && e[0] + e[2] == 0) {
    const bool columnOnFree = (e[1] == 0 && p[1] + p[2] > 0) || (e[3] == 0 && p[3] + p[0] > 0);
    if (!columnOnFree) answer = 1;
  }
  if (a > 2 * b + T || b > 2 * a + T) answer = 1;
  return answer;
}

// Returns 0 for two-way, 1 for a strip spanning a between edges 3 and 1, and 2 for a strip
// spanning b between edges 0 and 2.
int BEM_PLT::GetBanType(float a, float b, int* e, int* p, float h) {
  // Plates with a given h and edges 0, 1 and 3 fixed are sorted by a / b alone: below 0.25 they
  // span a, above 3 they span b. This returns before GetDanXiangBan, so the codes in e stay
  // untouched.
  if (h >= 0.001f && e[0] == 2 && e[1] == 2 && e[3] == 2) {
    const float r = std::fabs(a / b);
    if (r < 0.25f) return 1;
    if (r > 3.0f) return 2;
    return 0;
  }
  if (!GetDanXiangBan(a, b, e, p)) return 0;
  // This reads the codes as GetDanXiangBan left them, so the two steps cannot change places.
  return (e[0] == 0 && e[2] == 0) ? 1 : 2;
}

// A null result ends the call before anything is written. Otherwise the result is cleared first,
// so moments that a case does not set read as cleared values.
void BEM_PLT::Cal_Plate_Force_Use_Table(float a, float b, int* e, int* p, float q, float nu, Plate_force* result,
                                        float* out4, float* out1, float h) {
  if (!result) return;
  Plate_force& R = *result;
  R.Ini();
  int saved[4];
  // GetBanType can zero codes in e. The copy lets the strip use the true end conditions and gives
  // the caller the array back as it was.
  std::memcpy(saved, e, sizeof saved);
  auto restore = [&] { std::memcpy(e, saved, sizeof saved); };
  const int type = GetBanType(a, b, e, p, h);
  float* B = R.m_fEdgeMoment;
  float* D = R.m_fFreeStartMoment;
  float* E = R.m_fFreeMidMoment;
  float* F = R.m_fFreeEndMoment;

  if (type == 1 || type == 2) {
    restore();
    using VrJGFunEx::JG_CalOneSpanBeamForce;
    int ok = 0;
    // The beam is solved twice, for the section at 0 and the one at a, to get both end moments;
    // the second call is skipped if the first fails.
    if (type == 1) {
      ok = JG_CalOneSpanBeamForce(a, e[3], e[1], q, 0.0f, &B[3], &R.m_fMx, nullptr, 1, -1.0f, 0) &&
           JG_CalOneSpanBeamForce(a, e[3], e[1], q, a, &B[1], &R.m_fMx, nullptr, 1, -1.0f, 0);
      // A free edge running along the strip bends with it, so it takes the strip's moments. Edges
      // are followed round the plate: edge 0 runs from edge 3 to edge 1, and edge 2 runs back,
      // which is why its start and end are exchanged.
      if (ok && saved[0] == 0) D[0] = B[3], F[0] = B[1], E[0] = R.m_fMx;
      if (ok && saved[2] == 0) D[2] = B[1], F[2] = B[3], E[2] = R.m_fMx;
    } else {
      ok = JG_CalOneSpanBeamForce(b, e[0], e[2], q, 0.0f, &B[0], &R.m_fMy, nullptr, 1, h, 0) &&
           JG_CalOneSpanBeamForce(b, e[0], e[2], q, b, &B[2], &R.m_fMy, nullptr, 1, h, 0);
      if (ok && saved[1] == 0) D[1] = B[0], F[1] = B[2], E[1] = R.m_fMy;
      if (ok && saved[3] == 0) D[3] = B[2], F[3] = B[0], E[3] = R.m_fMy;
    }
    // A strip with a free or hinged-free pair of ends is a mechanism: the
    // error code fails the load case, so its zero moments are never taken
    // for results.
    if (!ok) JS_ERROR_CODE = 1;
    return;
  }

  if (h >= 0.001f && saved[0] == 2 && saved[1] == 2 && saved[3] == 2) {
    restore();
    PartLoad3G(a, b, e[2], q, nu, h, R.m_fMx, R.m_fMy, E[2], B[0], B[1], F[2], B[2]);
    // Edges 1 and 3 are both fixed here, so the plate is symmetrical about the middle of a and one
    // side's values serve for the other.
    R.m_fEdgeMoment[3] = R.m_fEdgeMoment[1];
    R.m_fFreeStartMoment[2] = R.m_fFreeEndMoment[2];
    return;
  }

  restore();
  // Clears the extra edge values and the optional outputs, which the table cases do not compute;
  // out4 and out1 may each be null.
  auto zeroOuts = [&] {
    for (int k = 0; k < 4; ++k) R.m_fEdgeExtra1[k] = R.m_fEdgeExtra2[k] = 0.0f;
    if (out4)
      for (int k = 0; k < 4; ++k) out4[k] = 0.0f;
    if (out1) *out1 = 0.0f;
  };
  float& Mx = R.m_fMx;
  float& My = R.m_fMy;
  bool done = true;
  // Each table is stored for one position of the plate. For a turned plate, a and b are exchanged
  // together with Mx and My: a fixed edge 3 calls J3_G1 with a, b, while a fixed edge 0 calls it
  // with b, a. Changing one pair without the other would put the moments in the wrong direction.
  // An assignment after a comma copies a moment to the edge that mirrors it, and belongs to the
  // same branch.
  if (Codes(e, 1, 1, 1, 1)) J4(a, b, q, nu, Mx, My);
  else if (Codes(e, 1, 1, 1, 2)) J3_G1(a, b, q, nu, Mx, My, B[3]);
  else if (Codes(e, 2, 1, 1, 1)) J3_G1(b, a, q, nu, My, Mx, B[0]);
  else if (Codes(e, 1, 2, 1, 1)) J3_G1(a, b, q, nu, Mx, My, B[1]);
  else if (Codes(e, 1, 1, 2, 1)) J3_G1(b, a, q, nu, My, Mx, B[2]);
  else if (Codes(e, 1, 2, 1, 2)) J2_G2_D(a, b, q, nu, Mx, My, B[1]), B[3] = B[1];
  else if (Codes(e, 2, 1, 2, 1)) J2_G2_D(b, a, q, nu, My, Mx, B[0]), B[2] = B[0];
  else if (Codes(e, 2, 1, 1, 2)) J2_G2_L(a, b, q, nu, Mx, My, B[3], B[0]);
  else if (Codes(e, 2, 2, 1, 1)) J2_G2_L(b, a, q, nu, My, Mx, B[0], B[1]);
  else if (Codes(e, 1, 2, 2, 1)) J2_G2_L(a, b, q, nu, Mx, My, B[1], B[2]);
  else if (Codes(e, 1, 1, 2, 2)) J2_G2_L(b, a, q, nu, My, Mx, B[2], B[3]);
  else if (Codes(e, 2, 2, 1, 2)) J1_G3(a, b, q, nu, Mx, My, B[1], B[0]), B[3] = B[1];
  else if (Codes(e, 2, 2, 2, 1)) J1_G3(b, a, q, nu, My, Mx, B[2], B[1]), B[0] = B[2];
  else if (Codes(e, 1, 2, 2, 2)) J1_G3(a, b, q, nu, Mx, My, B[3], B[2]), B[1] = B[3];
  else if (Codes(e, 2, 1, 2, 2)) J1_G3(b, a, q, nu, My, Mx, B[0], B[3]), B[2] = B[0];
  else if (Codes(e, 2, 2, 2, 2)) G4(a, b, q, nu, Mx, My, B[3], B[0]), B[1] = B[3], B[2] = B[0];
  else if (CornerCase(e, p, 0, 0, 0, 0)) Z4(a, b, q, nu, Mx, My, E[0], E[1]), E[2] = E[0], E[3] = E[1];
  else if (CornerCase(e, p, 0, 0, 1, 0)) Z3_J1(a, b, q, nu, Mx, My, E[0], E[1]), E[3] = E[1];
  else if (CornerCase(e, p, 0, 0, 0, 1)) Z3_J1(b, a, q, nu, My, Mx, E[1], E[2]), E[0] = E[2];
  else if (CornerCase(e, p, 1, 0, 0, 0)) Z3_J1(a, b, q, nu, Mx, My, E[2], E[3]), E[1] = E[3];
  else if (CornerCase(e, p, 0, 1, 0, 0)) Z3_J1(b, a, q, nu, My, Mx, E[3], E[0]), E[2] = E[0];
  else if (CornerCase(e, p, 0, 1, 1, 0)) Z2_J2_L(a, b, q, nu, Mx, My, E[0], E[3]);
  else if (CornerCase(e, p, 0, 0, 1, 1)) Z2_J2_L(b, a, q, nu, My, Mx, E[1], E[0]);
  else if (CornerCase(e, p, 1, 0, 0, 1)) Z2_J2_L(a, b, q, nu, Mx, My, E[2], E[1]);
  else if (CornerCase(e, p, 1, 1, 0, 0)) Z2_J2_L(b, a, q, nu, My, Mx, E[3], E[2]);
  else if (Codes(e, 1, 1, 0, 1)) Z1_J3(b, a, q, nu, My, Mx, E[2]);
  else if (Codes(e, 1, 1, 1, 0)) Z1_J3(a, b, q, nu, Mx, My, E[3]);
  else if (Codes(e, 0, 1, 1, 1)) Z1_J3(b, a, q, nu, My, Mx, E[0]);
  else if (Codes(e, 1, 0, 1, 1)) Z1_J3(a, b, q, nu, Mx, My, E[1]);
  else if (Codes(e, 2, 1, 0, 1)) Z1_J2D_G1(b, a, q, nu, My, Mx, E[2], B[0]);
  else if (Codes(e, 1, 2, 1, 0)) Z1_J2D_G1(a, b, q, nu, Mx, My, E[3], B[1]);
  else if (Codes(e, 0, 1, 2, 1)) Z1_J2D_G1(b, a, q, nu, My, Mx, E[0], B[2]);
  else if (Codes(e, 1, 0, 1, 2)) Z1_J2D_G1(a, b, q, nu, Mx, My, E[1], B[3]);
  else if (Codes(e, 1, 2, 0, 2)) Z1_J1_G2D(b, a, q, nu, My, Mx, E[2], B[1], D[2]), B[3] = B[1], F[2] = D[2];
  else if (Codes(e, 2, 1, 2, 0)) Z1_J1_G2D(a, b, q, nu, Mx, My, E[3], B[2], D[3]), B[0] = B[2], F[3] = D[3];
  else if (Codes(e, 0, 2, 1, 2)) Z1_J1_G2D(b, a, q, nu, My, Mx, E[0], B[3], D[0]), B[1] = B[3], F[0] = D[0];
  else if (Codes(e, 2, 0, 2, 1)) Z1_J1_G2D(a, b, q, nu, Mx, My, E[1], B[0], D[1]), B[2] = B[0], F[1] = D[1];
  else if (Codes(e, 2, 2, 0, 2)) Z1_G3(b, a, q, nu, My, Mx, E[2], B[0], B[1], D[2]), B[3] = B[1], F[2] = D[2];
  else if (Codes(e, 2, 2, 2, 0)) Z1_G3(a, b, q, nu, Mx, My, E[3], B[1], B[2], D[3]), B[0] = B[2], F[3] = D[3];
  else if (Codes(e, 0, 2, 2, 2)) Z1_G3(b, a, q, nu, My, Mx, E[0], B[2], B[3], D[0]), B[1] = B[3], F[0] = D[0];
  else if (Codes(e, 2, 0, 2, 2)) Z1_G3(a, b, q, nu, Mx, My, E[1], B[3], B[0], D[1]), B[2] = B[0], F[1] = D[1];
  else if (CornerCase(e, p, 0, 0, 2, 2)) Z2_G2_L(a, b, q, B[2], B[3]);
  else if (CornerCase(e, p, 2, 0, 0, 2)) Z2_G2_L(b, a, q, B[3], B[0]);
  else if (CornerCase(e, p, 2, 2, 0, 0)) Z2_G2_L(a, b, q, B[0], B[1]);
  else if (CornerCase(e, p, 0, 2, 2, 0)) Z2_G2_L(b, a, q, B[1], B[2]);
  else done = false;

  // A refused case leaves cleared moments, so the error code is what tells it from a plate without
  // moments. The category tells the user whether the columns or the edge codes ruled it out.
  if (!done) {
    R.Ini();
    tell_error(UnsupportedCategory(e, p), kUnsupported);
    JS_ERROR_CODE = 1;
  }
  zeroOuts();
}
