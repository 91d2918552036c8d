/*
 * Finds the span and edge moments of a rectangular slab under a uniform load q, each fixed edge
 * taking beta times the span moment that crosses it. A table route and a formula route follow the
 * same path: check the input, sort the sides into short and long, solve, then let OneWay replace
 * part of the answer for a long slab. Edges 0 and 2 have length a, edges 1 and 3 length b; code 1
 * is hinged, 2 is fixed. Rejected input sets JS_ERROR_CODE to 1 and gives zero moments.
 */
#include <cmath>

#include "calcore/SxPlt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "slab_sx_tables.h"

using namespace slabtables;

namespace {
const char kUnsupported[] = "此种支撑条件不能计算 !";
const char kBadBeta[] = "塑性计算时，支座与跨中弯矩之比不能小于0 !";

bool Codes(const int* e, int e0, int e1, int e2, int e3) { return e[0] == e0 && e[1] == e1 && e[2] == e2 && e[3] == e3; }

// Interpolates each of the four beta rows at the side ratio, then across those four values at
// beta. With s = 4, l = 6 and beta = 1.5, alpha is 1 / 2.25 = 0.444, so a short-span moment o1 = 9
// gives o2 = 4 along the long span and edge moments o3 = 13.5 and o4 = 6.
void FromTable(const float (&table)[4][21], float s, float l, float q, float beta, float& o1, float& o2, float& o3,
               float& o4) {
  float n = l / s;
  // The cap also keeps alpha from falling below 0.25, so a longer slab keeps the long-span share
  // of a 2 to 1 slab.
  if (n > 2.0f) n = 2.0f;
  const float alpha = 1.0f / (n * n);
  float atBeta[4];
  for (int i = 0; i < 4; ++i) atBeta[i] = liner_inter(kSxRatio, table[i], 21, n);
  const float c = liner_inter(kSxBeta, atBeta, 4, beta);
  o1 = c * s * s * q;
  o2 = alpha * o1;
  o3 = beta * o1;
  o4 = beta * o2;
}

// Beam-strip moments of a slab too long to act two ways, spanning `span`
// between the edges with codes c0 (start) and c2 (end). The span moment and
// the end moments replace those of the two-way solution.
void Strip(float span, int c0, int c2, float q, float beta, float& M, float& B0, float& B2) {
  const float qb2 = q * span * span;
  if (c0 == 1 && c2 == 1) {
    M = qb2 / 8;
    B0 = B2 = 0.0f;
  } else if (c0 == 2 && c2 == 2) {
    // S is q * span^2 / 8, shared between span and ends. For q = 10, span = 4 and beta = 1.5, S =
    // 20, so M = 8 and each end gets 12, which is beta * M.
    const float S = qb2 / 24 + qb2 / 12;
    M = S / (beta + 1);
    B0 = B2 = S - M;
  } else if (c0 == 2 && c2 == 1) {
    // With one fixed end the two terms add to 0.1953 * q * span^2, split by the same rule: the
    // numbers above give S = 31.25, M = 12.5 and an end moment of 18.75.
    const float S = 0.0703125f * q * span * span + qb2 / 8;
    B2 = 0.0f;
    M = S / (beta + 1);
    B0 = S - M;
  } else if (c0 == 1 && c2 == 2) {
    const float S = 0.0703125f * q * span * span + qb2 / 8;
    B0 = 0.0f;
    M = S / (beta + 1);
    B2 = S - M;
  }
}

// Must run after the two-way solution, because it overwrites only the moments along the short
// side; the others stay as solved. The comparison is strict: a = 8, b = 4 is left alone, while a =
// 9, b = 4 spans 4 between edges 0 and 2.
void OneWay(float a, float b, const int* e, float q, float beta, float& Mx, float& My, float* B) {
  if (a > 2 * b) Strip(b, e[0], e[2], q, beta, My, B[0], B[2]);
  else if (2 * a < b) Strip(a, e[1], e[3], q, beta, Mx, B[1], B[3]);
}

// Each output pointer may be null on its own. Fields with no value here are set to zero, so a
// reused result keeps no free-edge moments from an earlier plate.
void Write(Plate_force* result, float Mx, float My, const float* B, float* out4, float* out1) {
  if (result) {
    for (int k = 0; k < 4; ++k) {
      result->m_fEdgeMoment[k] = B[k];
      result->m_fEdgeExtra1[k] = result->m_fEdgeExtra2[k] = 0.0f;
      result->m_fFreeStartMoment[k] = result->m_fFreeMidMoment[k] = result->m_fFreeEndMoment[k] = 0.0f;
    }
    result->m_fMx = Mx;
    result->m_fMy = My;
  }
  if (out4)
    for (int k = 0; k < 4; ++k) out4[k] = 0.0f;
  if (out1) *out1 = 0.0f;
}

bool FourSupported(const int* e) {
  for (int k = 0; k < 4; ++k)
    if (e[k] != 1 && e[k] != 2) return false;
  return true;
}

// A negative ratio makes the strip rule divide by beta + 1 <= 0 or turns the
// yield pattern inside out; neither gives moments a slab could be designed for.
bool BetaUsable(float beta) {
  // Asking for beta >= 0, instead of refusing beta < 0, also turns away NaN.
  if (beta >= 0.0f) return true;
  tell_error(301, kBadBeta);
  JS_ERROR_CODE = 1;
  return false;
}
}  // namespace

void SX_PLT::J4(float s, float l, float q, float beta, float& o1, float& o2, float& o3, float& o4) {
  FromTable(kSx_J4, s, l, q, beta, o1, o2, o3, o4);
}
void SX_PLT::G1_J3_Chang(float s, float l, float q, float beta, float& o1, float& o2, float& o3, float& o4) {
  FromTable(kSx_G1_J3_Chang, s, l, q, beta, o1, o2, o3, o4);
}
void SX_PLT::G1_J3_Duan(float s, float l, float q, float beta, float& o1, float& o2, float& o3, float& o4) {
  FromTable(kSx_G1_J3_Duan, s, l, q, beta, o1, o2, o3, o4);
}
void SX_PLT::G2_J2_Lin(float s, float l, float q, float beta, float& o1, float& o2, float& o3, float& o4) {
  FromTable(kSx_G2_J2_Lin, s, l, q, beta, o1, o2, o3, o4);
}
void SX_PLT::G2_J2_Dui_Duan(float s, float l, float q, float beta, float& o1, float& o2, float& o3, float& o4) {
  FromTable(kSx_G2_J2_Dui_Duan, s, l, q, beta, o1, o2, o3, o4);
}
void SX_PLT::G2_J2_Dui_Chang(float s, float l, float q, float beta, float& o1, float& o2, float& o3, float& o4) {
  FromTable(kSx_G2_J2_Dui_Chang, s, l, q, beta, o1, o2, o3, o4);
}
void SX_PLT::G3_J1_Chang(float s, float l, float q, float beta, float& o1, float& o2, float& o3, float& o4) {
  FromTable(kSx_G3_J1_Chang, s, l, q, beta, o1, o2, o3, o4);
}
void SX_PLT::G3_J1_Duan(float s, float l, float q, float beta, float& o1, float& o2, float& o3, float& o4) {
  FromTable(kSx_G3_J1_Duan, s, l, q, beta, o1, o2, o3, o4);
}
void SX_PLT::G4(float s, float l, float q, float beta, float& o1, float& o2, float& o3, float& o4) {
  FromTable(kSx_G4, s, l, q, beta, o1, o2, o3, o4);
}

void SX_PLT::Cal_Plate_Force_Use_Table(float a, float b, int* e, int*, float q, float beta, Plate_force* result,
                                       float* out4, float* out1) {
  float Mx = 0, My = 0, B[4] = {0, 0, 0, 0};
  if (!BetaUsable(beta)) {
    Write(result, Mx, My, B, out4, out1);
    return;
  }
  const bool shortIsA = a < b;
  const float s = shortIsA ? a : b, l = shortIsA ? b : a;
  // References into Mx and My let the table methods write straight to the right axis: with a = 4,
  // b = 6, ms is Mx.
  float& ms = shortIsA ? Mx : My;
  float& ml = shortIsA ? My : Mx;
  float o3 = 0, o4 = 0;
  using Op = void (SX_PLT::*)(float, float, float, float, float&, float&, float&, float&);
  auto run = [&](Op op) { (this->*op)(s, l, q, beta, ms, ml, o3, o4); };
  bool known = true;
  // In each branch with fixed edges, o3 goes to the long ones and o4 to the short ones, since the
  // short-span moment crosses the long edges. For a = 4, b = 6 a fixed edge 2 is 4 long, so B[2] =
  // o4.
  if (Codes(e, 1, 1, 1, 1)) run(&SX_PLT::J4);
  else if (Codes(e, 1, 1, 2, 1)) run(shortIsA ? &SX_PLT::G1_J3_Duan : &SX_PLT::G1_J3_Chang), B[2] = shortIsA ? o4 : o3;
  else if (Codes(e, 1, 1, 1, 2)) run(shortIsA ? &SX_PLT::G1_J3_Chang : &SX_PLT::G1_J3_Duan), B[3] = shortIsA ? o3 : o4;
  else if (Codes(e, 2, 1, 1, 1)) run(shortIsA ? &SX_PLT::G1_J3_Duan : &SX_PLT::G1_J3_Chang), B[0] = shortIsA ? o4 : o3;
  else if (Codes(e, 1, 2, 1, 1)) run(shortIsA ? &SX_PLT::G1_J3_Chang : &SX_PLT::G1_J3_Duan), B[1] = shortIsA ? o3 : o4;
  else if (Codes(e, 1, 2, 1, 2)) {
    run(shortIsA ? &SX_PLT::G2_J2_Dui_Duan : &SX_PLT::G2_J2_Dui_Chang);
    B[1] = B[3] = shortIsA ? o3 : o4;
  } else if (Codes(e, 2, 1, 2, 1)) {
    run(shortIsA ? &SX_PLT::G2_J2_Dui_Chang : &SX_PLT::G2_J2_Dui_Duan);
    B[0] = B[2] = shortIsA ? o4 : o3;
  } else if (Codes(e, 1, 1, 2, 2) || Codes(e, 2, 1, 1, 2) || Codes(e, 2, 2, 1, 1) || Codes(e, 1, 2, 2, 1)) {
    run(&SX_PLT::G2_J2_Lin);
    // The fixed edge along x (0 or 2) is long when a >= b.
    const int xEdge = e[0] == 2 ? 0 : 2, yEdge = e[1] == 2 ? 1 : 3;
    B[xEdge] = shortIsA ? o4 : o3;
    B[yEdge] = shortIsA ? o3 : o4;
  } else if (Codes(e, 1, 2, 2, 2) || Codes(e, 2, 2, 1, 2)) {
    // One of the x edges is hinged: a long edge when a >= b.
    run(shortIsA ? &SX_PLT::G3_J1_Duan : &SX_PLT::G3_J1_Chang);
    const int xEdge = e[0] == 2 ? 0 : 2;
    B[xEdge] = shortIsA ? o4 : o3;
    B[1] = B[3] = shortIsA ? o3 : o4;
  } else if (Codes(e, 2, 1, 2, 2) || Codes(e, 2, 2, 2, 1)) {
    run(shortIsA ? &SX_PLT::G3_J1_Chang : &SX_PLT::G3_J1_Duan);
    const int yEdge = e[1] == 2 ? 1 : 3;
    B[yEdge] = shortIsA ? o3 : o4;
    B[0] = B[2] = shortIsA ? o4 : o3;
  } else if (Codes(e, 2, 2, 2, 2)) {
    run(&SX_PLT::G4);
    B[0] = B[2] = shortIsA ? o4 : o3;
    B[1] = B[3] = shortIsA ? o3 : o4;
  } else {
    known = false;
  }
  if (!known) {
    tell_error(301, kUnsupported);
    JS_ERROR_CODE = 1;
    Mx = My = 0;
    Write(result, Mx, My, B, out4, out1);
    return;
  }
  OneWay(a, b, e, q, beta, Mx, My, B);
  Write(result, Mx, My, B, out4, out1);
}

// Solves a yield pattern for any mix of hinged and fixed edges. For a hinged square k, x1 and x2
// are all 1 and the coefficient is 1 / 24, so a = b = 4 and q = 12 give Mx = My = 8.
void SX_PLT::Cal_Plate_Force_Use_Formula(float a, float b, int* e, int*, float q, float beta, Plate_force* result,
                                         float* out4, float* out1) {
  float Mx = 0, My = 0, B[4] = {0, 0, 0, 0};
  if (!BetaUsable(beta)) {
    Write(result, Mx, My, B, out4, out1);
    return;
  }
  if (!FourSupported(e)) {
    tell_error(301, kUnsupported);
    JS_ERROR_CODE = 1;
    Write(result, Mx, My, B, out4, out1);
    return;
  }
  const bool shortIsA = a < b;
  const float s = shortIsA ? a : b, l = shortIsA ? b : a;
  // A and B the long edges, C and D the short ones.
  const int order[4] = {shortIsA ? 3 : 0, shortIsA ? 1 : 2, shortIsA ? 2 : 3, shortIsA ? 0 : 1};
  float bt[4];
  for (int i = 0; i < 4; ++i) bt[i] = e[order[i]] == 1 ? 0.0f : beta;
  const float bA = bt[0], bB = bt[1], bC = bt[2], bD = bt[3];
  const float n = l / s;
  // The ratio is not capped here as it is in FromTable, so alpha goes on falling beyond n = 2.
  const float alpha = 1.0f / (n * n);
  const float c = (1 + bC) / (1 + bA);
  const float r1 = std::sqrt((1 + bA) / (1 + bB));
  const float r2 = std::sqrt((1 + bC) / (1 + bD));
  const float k = alpha * c * r1 * r1 * (1 + r2) * (1 + r2) / (n * n * r2 * r2 * (1 + r1) * (1 + r1));
  const float x1 = 2 * n * r2 * k * (std::sqrt(3 / k + 1) - 1) / (1 + r2);
  const float x2 = x1 / r2;
  float coefficient;
  // x1 and x2 are lengths along the long side in units of s / 2. If they fit into l together, this
  // pattern holds; otherwise y1 of the turned pattern gives the coefficient. Both formulas give 1
  // / 24 for the hinged square, where the sum just equals l.
  if ((x1 + x2) * s / 2 <= l) {
    coefficient = x1 * x1 / (24 * alpha * (1 + bC));
  } else {
    const float y1 = 2 * r1 * (std::sqrt(3 * k + 1) - 1) / ((1 + r1) * n * k);
    coefficient = n * n * y1 * y1 / (24 * (1 + bA));
  }
  const float ms = coefficient * q * s * s;
  const float ml = alpha * ms;
  Mx = shortIsA ? ms : ml;
  My = shortIsA ? ml : ms;
  // The moment along a crosses edges 1 and 3, so these scale with Mx, and edges 0 and 2 with My.
  // Hinged edges keep their starting zero.
  if (e[1] == 2) B[1] = beta * Mx;
  if (e[3] == 2) B[3] = beta * Mx;
  if (e[0] == 2) B[0] = beta * My;
  if (e[2] == 2) B[2] = beta * My;
  OneWay(a, b, e, q, beta, Mx, My, B);
  Write(result, Mx, My, B, out4, out1);
}
