// Stiffness analysis of the continuous beam.
#include <algorithm>
#include <cmath>

#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "rebarc/ContBeam.h"
#include "rebarc/HighwayBeam.h"

namespace {

// Multiplier for the diagonal stiffness of a restrained freedom; it makes the displacement
// practically zero without removing the equation.
constexpr double kPenalty = 1e10;
constexpr double kPivotTol = 1e-7;
constexpr float kNear = 0.00001f;  // m: a load this close to a node sits on it
constexpr float kFaceGap = 0.051f; // m: span moments are searched this far from the ends
constexpr float kDefaultE = 25500000.0f;  // kPa

bool Failed() { return JS_ERROR_CODE != 0; }

// Model end codes 0 free, 1 hinged, 2 fixed to the analysis codes 0 hinged,
// 1 fixed, 2 free.
int EndCode(int model) { return model == 1 ? 0 : (model == 2 ? 1 : 2); }

// Restrained deflection at node i of n + 1 nodes.
bool DeflectionHeld(int node, int nodes, int left, int right) {
  // Inner nodes always have a support; only the two beam ends depend on their codes.
  if (node > 0 && node < nodes - 1) return true;
  const int code = node == 0 ? left : right;
  return code == 0 || code == 1;
}

}  // namespace

// Integrates (c0 + c1 x + c2 x^2 + c3 x^3)(s x + c) from x1 to x2 by collecting equal powers of x.
// With c0 = 1, c = 10 and the rest zero, the range 0 to 4 gives 40.
double poly_load_integral(double c0, double c1, double c2, double c3, double s, double c, double x1, double x2) {
  auto p = [&](int n) { return std::pow(x2, n) - std::pow(x1, n); };
  return c0 * c * p(1) + (c0 * s + c1 * c) * p(2) / 2 + (c1 * s + c2 * c) * p(3) / 3 + (c2 * s + c3 * c) * p(4) / 4 +
         c3 * s * p(5) / 5;
}

// Nodal forces that replace a linearly varying load between aa and bb, found by integrating the
// load with the beam's cubic shape functions. R is ordered deflection, torsion, rotation for the
// left node and then the right; the torsion entries stay zero.
void cal_load_beam(float L, float q1, float q2, float aa, float bb, float R[6]) {
  std::fill(R, R + 6, 0.0f);
  if (bb - aa <= 0) {
    tell_error(201, "Load error in cal_load_beam : bb <= aa");
    tell_error1(201, "Q1= %f, Q2 = %f, aa = %f, bb= %f", q1, q2, aa, bb);
    return;
  }
  // The load is written as s x + c, the line that passes through q1 at aa and q2 at bb.
  const double s = (q2 - q1) / (double(bb) - aa), c = (double(bb) * q1 - double(aa) * q2) / (double(bb) - aa);
  const double l = L;
  R[0] = static_cast<float>(poly_load_integral(1, 0, -3 / (l * l), 2 / (l * l * l), s, c, aa, bb));
  // The shape functions count a rotation opposite to the slope, so a uniform q = 12 on L = 2 gives
  // R[0] = R[3] = 12, R[2] = -4 and R[5] = 4. The stiffness terms use the same sign.
  R[2] = static_cast<float>(poly_load_integral(0, -1, 2 / l, -1 / (l * l), s, c, aa, bb));
  R[3] = static_cast<float>(poly_load_integral(0, 0, 3 / (l * l), -2 / (l * l * l), s, c, aa, bb));
  R[5] = static_cast<float>(poly_load_integral(0, 0, 1 / l, -1 / (l * l), s, c, aa, bb));
}

void cal_eload_beam(float L, float P, float M, float a, float R[6]) {
  std::fill(R, R + 6, 0.0f);
  if (a > L) {
    tell_error(201, "Load error in cal_eload_beam");
    // The error is reported, but the calculation goes on with the load at midspan.
    a = L / 2;
  }
  const float b = L - a, L2 = L * L, L3 = L2 * L;
  // For P = 32 at a = 1 on L = 4, b is 3 and the four entries become 27, -18, 5 and 6; the two
  // forces add up to P.
  R[0] = P * b * b * (L + 2 * a) / L3 + 6 * a * b * M / L3;
  R[2] = -(P * a * b * b / L2 + M * b * (3 * a - L) / L2);
  R[3] = P * a * a * (L + 2 * b) / L3 - 6 * a * b * M / L3;
  R[5] = P * a * a * b / L2 - M * a * (3 * b - L) / L2;
}

LXL_FEM::LXL_FEM(const Box_LXL_STRUCT* model) : m_pModel(model) {
  JS_ERROR_CODE = 0;
  if (!model) {
    JS_ERROR_CODE = 1;
    return;
  }
  // ReadModel comes first because Material needs the concrete value and the total length it
  // stores. A failure leaves JS_ERROR_CODE set, and Run then returns 0.
  ReadModel();
  if (Failed()) return;
  Material();
}

void LXL_FEM::ReadModel() {
  const Box_LXL_STRUCT& m = *m_pModel;
  m_nLeft = EndCode(m.nLeftSupport);
  m_nRight = EndCode(m.nRightSupport);
  m_nSpans = std::clamp(m.nSpanNum, 0, kLxlMaxSpans);
  m_nNodes = m_nSpans + 1;
  // Rejects beams that could move as a rigid body: one span needs two held ends or one fixed end,
  // and two spans with both ends free would rest on the middle support alone.
  const bool unstable =
      m_nSpans < 1 ||
      (m_nSpans == 1 && ((m_nLeft == 2 && m_nRight == 2) || (m_nLeft == 0 && m_nRight == 2) || (m_nLeft == 2 && m_nRight == 0))) ||
      (m_nSpans == 2 && m_nLeft == 2 && m_nRight == 2);
  if (unstable) {
    tell_error(301, "端支座形式有误!");
    // The code is forced to 301 if tell_error left it at zero, so that the later Failed() checks
    // stop the run.
    if (!Failed()) JS_ERROR_CODE = 301;
    return;
  }
  m_X.assign(m_nNodes, 0.0f);
  m_Result.assign(m_nSpans, LXL_SPAN_RESULT{});
  m_Section.assign(m_nSpans, LXL_SECTION{});
  for (int k = 0; k < m_nSpans; ++k) {
    const LXL_SPAN& s = m.Span[k];
    if (s.fLength <= kNear) {
      tell_error(301, "梁跨长为零!");
      if (!Failed()) JS_ERROR_CODE = 301;
      return;
    }
    m_X[k + 1] = m_X[k] + s.fLength;
  }
  // Sections only once every span has a length: a zero length is named first.
  for (int k = 0; k < m_nSpans; ++k) {
    const LXL_SPAN& s = m.Span[k];
    if (s.nHeight <= kNear || s.nWidth <= kNear) {
      tell_error(301, "梁单元截面高,宽为零!");
      if (!Failed()) JS_ERROR_CODE = 301;
      return;
    }
    m_Result[k].h = static_cast<float>(s.nHeight);
    m_Result[k].b = static_cast<float>(s.nWidth);
  }
  m_fLength = m_X[m_nSpans];
  // The tables in their fixed order; within a table by span, then by load.
  static const int kOrder[] = {1, 2, 6, 3, 4, 5};
  for (int type : kOrder)
    for (int k = 0; k < m_nSpans; ++k) {
      const LXL_SPAN& s = m.Span[k];
      for (int i = 0; i < std::clamp(s.nLoadNum, 0, kLxlMaxLoads); ++i) {
        const LXL_LOAD& l = s.Load[i];
        if (l.nType != type) continue;
        Load ld;
        ld.type = type;
        ld.span = k;
        ld.variable = l.nCase != 1;
        ld.v1 = l.fV1;
        ld.v2 = l.fV2;
        ld.a = l.fA;
        ld.b = l.fB;
        m_Loads.push_back(ld);
      }
    }
  m_nVectors = 1;
  // Permanent loads share vector 1, while each variable load gets a vector of its own so that the
  // envelopes can add or leave it out. Two permanent and three variable loads give four vectors.
  for (Load& ld : m_Loads) ld.vec = ld.variable ? ++m_nVectors : 1;
  m_fConcrete = static_cast<float>(m.nConcrete);
}

void LXL_FEM::Material() {
  // A value above 1000 is taken as the elastic modulus itself in kPa; a smaller one is a concrete
  // grade, whose Ec is multiplied by 1000 to reach kPa.
  if (m_fConcrete > 1000) {
    m_fE = m_fConcrete;
    m_fNu = 0.2f;
  } else {
    Con_Prop c;
    if (get_rc_property_GX(static_cast<int>(m_fConcrete), &c) && c.Ec > 0) {
      m_fE = c.Ec * 1000;
      m_fNu = c.nu;
    } else {
      tell_error(201, "混凝土等级错误");
      m_fE = kDefaultE;
      m_fNu = 0.2f;
    }
  }
  const float length = m_fLength;
  // The count includes the beam start. With a step of 0.25 m a 6.1 m beam has 25 points, the last
  // of which InternalForces moves to the beam end.
  m_nPoints = static_cast<int>(std::floor(length / m_fStep)) + 1;
  m_Points.assign(m_nPoints, LXL_POINT{});
}

void LXL_FEM::NumberDof() {
  // Equations are numbered from 1, two per node, and -1 marks a freedom without an equation. Node
  // 1 thus has equations 3 and 4.
  m_Eq.assign(3 * m_nNodes, -1);
  m_nEq = 0;
  for (int k = 0; k < m_nNodes; ++k) {
    m_Eq[3 * k] = ++m_nEq;      // deflection
    m_Eq[3 * k + 2] = ++m_nEq;  // bending rotation; torsion stays restrained
  }
}

void LXL_FEM::ElementEq(int k, int eq[6]) const {
  for (int i = 0; i < 3; ++i) {
    eq[i] = m_Eq[3 * k + i];
    eq[3 + i] = m_Eq[3 * (k + 1) + i];
  }
}

void LXL_FEM::BuildProfile() {
  // The height of a column counts the entries from its first coupled row down to the diagonal.
  std::vector<int> height(m_nEq + 1, 1);
  for (int k = 0; k < m_nSpans; ++k) {
    int eq[6];
    ElementEq(k, eq);
    for (int e : eq) {
      if (e < 0) continue;
      for (int f : eq)
        if (f > 0 && f <= e) height[e] = std::max(height[e], e - f + 1);
    }
  }
  m_D.assign(m_nEq + 1, 0);
  m_F.assign(m_nEq + 1, 1);
  for (int i = 1; i <= m_nEq; ++i) {
    // m_D holds the address of each diagonal and m_F the first stored row of its column. Two spans
    // give heights 1, 2, 3, 4, 3, 4 and diagonals at 1, 3, 6, 10, 13, 17.
    m_D[i] = m_D[i - 1] + height[i];
    m_F[i] = i - height[i] + 1;
  }
}

void LXL_FEM::SectionProperties() {
  m_J.assign(m_nSpans, 0);
  m_I.assign(m_nSpans, 0);
  for (int k = 0; k < m_nSpans; ++k) {
    // Sizes come in mm and are used in m: a 300 by 600 section gives I = 0.3 * 0.216 / 12 = 0.0054
    // m^4.
    const float b = m_Result[k].b / 1000, h = m_Result[k].h / 1000;
    m_I[k] = b * h * h * h / 12;
    const float s = std::min(b, h), l = std::max(b, h);
    // Torsion constant of a rectangle from its short side s and long side l; for a square the
    // bracket is about 0.141.
    m_J[k] = s * s * s * s * (l / (3 * s) - 0.21f + 0.0175f * std::pow(s / l, 4.0f));
  }
}

void LXL_FEM::ElementStiffness(int k, float K[36]) const {
  std::fill(K, K + 36, 0.0f);
  const float L = m_X[k + 1] - m_X[k];
  if (L <= 1e-10f) {
    tell_error(201, "算stiff_beam_local算梁单元长=0");
    return;
  }
  const float EI = m_fE * m_I[k], GJ = m_fE / (2 * (1 + m_fNu)) * m_J[k];
  // Writes each term and its mirror, so the matrix stays symmetric.
  auto set = [&](int i, int j, float v) { K[i * 6 + j] = K[j * 6 + i] = v; };
  set(0, 0, 12 * EI / (L * L * L));
  set(3, 3, 12 * EI / (L * L * L));
  set(0, 3, -12 * EI / (L * L * L));
  set(0, 2, -6 * EI / (L * L));
  set(0, 5, -6 * EI / (L * L));
  set(2, 3, 6 * EI / (L * L));
  set(3, 5, 6 * EI / (L * L));
  set(2, 2, 4 * EI / L);
  set(5, 5, 4 * EI / L);
  set(2, 5, 2 * EI / L);
  set(1, 1, GJ / L);
  set(4, 4, GJ / L);
  set(1, 4, -GJ / L);
}

void LXL_FEM::AssembleStiffness() {
  m_K.assign(m_D[m_nEq] + 1, 0.0);
  for (int k = 0; k < m_nSpans; ++k) {
    float K[36];
    ElementStiffness(k, K);
    int eq[6];
    ElementEq(k, eq);
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) {
        const int r = eq[i], c = eq[j];
        // Only the upper triangle is stored, and row r of column c lies c - r places before the
        // diagonal. With column 4 ending at 10, row 2 is at address 8. Torsion terms have equation
        // -1 and drop out here.
        if (r > 0 && c > 0 && r <= c && r >= m_F[c]) m_K[m_D[c] - (c - r)] += K[i * 6 + j];
      }
  }
}

void LXL_FEM::EquivalentLoads(const Load& ld, float R[6]) const {
  const float L = m_X[ld.span + 1] - m_X[ld.span];
  std::fill(R, R + 6, 0.0f);
  // cal_load_beam clears its output first, so loads built from several parts are computed in T and
  // then added to R.
  float T[6];
  auto add = [&] {
    for (int i = 0; i < 6; ++i) R[i] += T[i];
  };
  switch (ld.type) {
    // Loads are entered positive downwards, while the nodal forces count upwards; hence the minus
    // signs on forces and intensities.
    case 1: cal_eload_beam(L, -ld.v1, 0, ld.a, R); break;
    case 2: cal_eload_beam(L, 0, ld.v1, ld.a, R); break;
    case 6: cal_load_beam(L, -ld.v1, -ld.v2, ld.a, ld.a + ld.b, R); break;
    case 3: cal_load_beam(L, -ld.v1, -ld.v1, 0, L, R); break;
    case 4:
      // The triangle is split at midspan, where it reaches its full value, because cal_load_beam
      // handles one straight line at a time.
      cal_load_beam(L, 0, -ld.v1, 0, L / 2, T);
      add();
      cal_load_beam(L, -ld.v1, 0, L / 2, L, T);
      add();
      break;
    case 5:
      // The trapezoid consists of a rising part, a level part and a falling part. Each needs a
      // length above zero, since cal_load_beam reports an empty range as an error.
      cal_load_beam(L, 0, -ld.v1, 0, ld.a, T);
      add();
      cal_load_beam(L, -ld.v1, -ld.v1, ld.a, L - ld.a, T);
      add();
      cal_load_beam(L, -ld.v1, 0, L - ld.a, L, T);
      add();
      break;
    default: break;
  }
}

void LXL_FEM::AssembleLoads() {
  // The vectors lie one after another, m_nEq values each; the same storage holds the displacements
  // once the equations are solved.
  m_Vec.assign(static_cast<size_t>(m_nVectors) * m_nEq, 0.0);
  for (const Load& ld : m_Loads) {
    float R[6];
    EquivalentLoads(ld, R);
    int eq[6];
    ElementEq(ld.span, eq);
    double* v = &m_Vec[static_cast<size_t>(ld.vec - 1) * m_nEq];
    for (int i = 0; i < 6; ++i)
      if (eq[i] > 0) v[eq[i] - 1] += R[i];
  }
}

void LXL_FEM::ApplySupports() {
  auto hold = [&](int e) {
    if (e <= 0) return;
    // The stiffened diagonal and a zero load together hold the freedom. This has to follow both
    // assembly steps and come before the factorisation.
    m_K[m_D[e]] *= kPenalty;
    for (int m = 0; m < m_nVectors; ++m) m_Vec[static_cast<size_t>(m) * m_nEq + e - 1] = 0;
  };
  m_NodeLoad.assign(m_nNodes, 0.0f);
  for (int k = 0; k < m_nNodes; ++k) {
    const int code = k == 0 ? m_nLeft : (k == m_nNodes - 1 ? m_nRight : 0);
    if (DeflectionHeld(k, m_nNodes, m_nLeft, m_nRight)) hold(m_Eq[3 * k]);
    // A fixed end also holds the rotation; inner supports leave it free so that the beam runs on
    // continuously.
    if ((k == 0 || k == m_nNodes - 1) && code == 1) hold(m_Eq[3 * k + 2]);
  }
  // A force right on a held node goes into the support, not into a span; the
  // penalty would otherwise lose it from the reactions.
  for (const Load& ld : m_Loads) {
    if (ld.type != 1) continue;
    const float L = m_X[ld.span + 1] - m_X[ld.span];
    // The node is found from either end of the span, so a force at the end of span 0 and one at
    // the start of span 1 both reach node 1. A force on a free end is left to the load vector.
    const int node = std::fabs(ld.a) <= kNear ? ld.span : (std::fabs(ld.a - L) <= kNear ? ld.span + 1 : -1);
    if (node >= 0 && DeflectionHeld(node, m_nNodes, m_nLeft, m_nRight)) m_NodeLoad[node] += ld.v1;
  }
}

namespace {

// Root-free Cholesky of the profile store (1-based addresses D, first rows F).
bool ldl_factor(std::vector<double>& K, const std::vector<int>& D, const std::vector<int>& F, int N,
                std::vector<double>& d) {
  d.assign(N + 1, 0.0);
  auto at = [&](int q, int r) -> double& { return K[D[r] - (r - q)]; };
  for (int q = 1; q <= N; ++q) {
    for (int r = q; r <= N; ++r) {
      // Entries above the first stored row of column r are zero and have no address.
      if (q < F[r]) continue;
      double u = at(q, r);
      // Rows above q are already finished when row q is reduced, and the sum starts where both
      // columns have stored entries. The result is kept undivided, as pivot times factor, so
      // ldl_solve divides by d[k].
      for (int k = std::max(F[q], F[r]); k < q; ++k) u -= at(k, q) * at(k, r) / d[k];
      at(q, r) = u;
      if (r == q) d[q] = u;
    }
    if (std::fabs(d[q]) < kPivotTol) {
      tell_error1(101, "Error in freedom %d, U[%d]=%e", q, q, d[q]);
      if (Failed()) return false;
    }
  }
  return true;
}

void ldl_solve(const std::vector<double>& K, const std::vector<int>& D, const std::vector<int>& F, int N,
               const std::vector<double>& d, double* b) {
  auto at = [&](int q, int r) { return K[D[r] - (r - q)]; };
  // The forward pass removes the influence of earlier unknowns; the backward pass below then
  // finishes each unknown and takes it out of the rows above it.
  for (int i = 1; i <= N; ++i)
    for (int k = F[i]; k < i; ++k) b[i - 1] -= at(k, i) / d[k] * b[k - 1];
  for (int i = N; i >= 1; --i) {
    b[i - 1] /= d[i];
    for (int k = i - 1; k >= F[i]; --k) b[k - 1] -= at(k, i) * b[i - 1];
  }
}

}  // namespace

int LXL_FEM::Run(const Box_LXL_STRUCT* /*model: read by the constructor*/) {
  m_ok = false;
  // The solution's working tables are not kept past the analysis, however it ends.
  struct FreeWork {
    // The destructor runs at each return of Run, and swapping with an empty vector releases the
    // memory itself, not just the contents.
    LXL_FEM& f;
    ~FreeWork() {
      std::vector<double>().swap(f.m_K), std::vector<double>().swap(f.m_Piv);
      std::vector<int>().swap(f.m_D), std::vector<int>().swap(f.m_F);
    }
  } freeWork{*this};
  if (Failed()) return 0;
  NumberDof();
  // The steps build on one another: the profile needs the equation numbers, the stiffness needs
  // the profile and section values, and the supports alter the finished matrix and loads.
  BuildProfile();
  SectionProperties();
  AssembleStiffness();
  if (Failed()) return 0;
  AssembleLoads();
  if (Failed()) return 0;
  ApplySupports();
  if (!ldl_factor(m_K, m_D, m_F, m_nEq, m_Piv)) return 0;
  // The matrix is factored once and reused for each load vector, which is overwritten by its
  // displacements.
  for (int m = 0; m < m_nVectors; ++m) ldl_solve(m_K, m_D, m_F, m_nEq, m_Piv, &m_Vec[static_cast<size_t>(m) * m_nEq]);
  InternalForces();
  if (Failed()) return 0;
  Summarize();
  m_ok = !Failed();
  return m_ok ? 1 : 0;
}

// Shear and moment at distance x from the left end of span k for vector m (from 0). Each load adds
// its simply supported moment to M0 and the load left of x to S. out holds the shear just left and
// right of x, then the moment just left and right.
void LXL_FEM::ForcesAt(int k, float x, int m, float V1, float M1, float M2, float out[4]) const {
  const float L = m_X[k + 1] - m_X[k];
  double M0 = 0, S = 0, jumpV = 0, jumpM = 0;
  for (const Load& ld : m_Loads) {
    if (ld.span != k || ld.vec != m + 1) continue;
    const double q = ld.v1;
    switch (ld.type) {
      case 6: {
        const double a = ld.a, b = ld.b, q1 = ld.v1, q2 = ld.v2;
        // W is the whole load and R its left reaction on a simple span, from moments about the
        // right end. For L = 6, a = 1, b = 3 and q1 = q2 = 4, W is 12 and R is 7.
        const double W = b * (q1 + q2) / 2, R = (W * (L - a) - b * b * (q1 + 2 * q2) / 6) / L;
        if (x <= a) {
          M0 += R * x;
        } else if (x < a + b) {
          const double t = x - a;
          M0 += R * x - q1 * t * t / 2 - (q2 - q1) * t * t * t / (6 * b);
          S += q1 * t + (q2 - q1) * t * t / (2 * b);
        } else {
          M0 += (L - x) * (W - R);
          S += W;
        }
        break;
      }
      case 3:
        M0 += q * x * (L - x) / 2;
        S += q * x;
        break;
      case 4:
        if (x <= L / 2) {
          M0 += q * L * x * (3 - 4.0 * x * x / (L * L)) / 12;
          S += q * x * x / L;
        } else {
          // The right half is worked out from the distance to the right end, using the symmetry of
          // the load.
          const double dd = L - x;
          M0 += q * L * dd * (3 - 4 * dd * dd / (double(L) * L)) / 12;
          S += q * L / 2 - q * dd * dd / L;
        }
        break;
      case 5: {
        const double a = ld.a;
        // The formulas below divide by a, so a sloping part of practically no length stops the
        // analysis with code 301.
        if (a <= kNear) {
          tell_error(301, "满跨梯形分布力的a太小");
          if (!Failed()) JS_ERROR_CODE = 301;
          return;
        }
        if (x <= a) {
          M0 += q * L * x * (3 - 3 * a / L - double(x) * x / (a * L)) / 6;
          S += q * x * x / (2 * a);
        } else if (x <= L - a) {
          M0 += q * (3.0 * L * x - 3.0 * x * x - a * a) / 6;
          S += q * a / 2 + q * (x - a);
        } else {
          const double dd = L - x;
          M0 += q * L * dd * (3 - 3 * a / L - dd * dd / (a * L)) / 6;
          S += q * a + q * (L - 2 * a) - q * dd * dd / (2 * a);
        }
        break;
      }
      case 1:
      case 2: {
        const double a = ld.a;
        // A force or moment right at an end acts on the node and causes no bending of the simple
        // span.
        if (std::fabs(a) <= kNear || std::fabs(a - L) <= kNear) break;
        const bool force = ld.type == 1;
        if (a > x + kNear) {
          M0 += force ? x * (L - a) * q / L : -x * q / L;
        } else if (std::fabs(x - a) > kNear) {
          M0 += force ? (L - x) * a * q / L : (L - x) * q / L;
          if (force) S += q;
        } else {
          M0 += force ? x * (L - a) * q / L : -x * q / L;
          (force ? jumpV : jumpM) += q;
        }
        break;
      }
      default: break;
    }
  }
  // V1 already contains the effect of the end moments, so the shear only loses the load passed so
  // far. The moment adds the straight line between M1 and M2 to the simple span value.
  const double Vl = V1 - S, Ml = M0 + M1 + x * (M2 - M1) / L;
  out[0] = static_cast<float>(Vl);
  out[1] = static_cast<float>(Vl - jumpV);
  out[2] = static_cast<float>(Ml);
  out[3] = static_cast<float>(Ml + jumpM);
}

namespace {

// Max/min of one quantity over the load vectors, kept per side.
struct Env {
  float mx[2] = {0, 0}, mn[2] = {0, 0};
  void Take(int m, int side, float v) {
    // Vector 0, the permanent loads, starts both sums; each variable value then enters only the
    // sum it makes worse. Values 10, 5 and -8 give a maximum of 15 and a minimum of 2.
    if (m == 0) {
      mx[side] = mn[side] = v;
    } else if (v > 0) {
      mx[side] += v;
    } else {
      mn[side] += v;
    }
  }
  float Max(int sides) const { return std::max(sides == 2 ? std::max(mx[0], mx[1]) : mx[0], 0.0f); }
  // The limits include zero, so a maximum is at least 0 and a minimum at most 0; the minimum of 2
  // above is returned as 0.
  float Min(int sides) const { return std::min(sides == 2 ? std::min(mn[0], mn[1]) : mn[0], 0.0f); }
};

}  // namespace

void LXL_FEM::InternalForces() {
  const float last = m_X[m_nSpans];
  // The last point is set to the beam end exactly, whatever the step leaves over.
  for (int i = 0; i < m_nPoints; ++i) m_Points[i] = LXL_POINT{i < m_nPoints - 1 ? i * m_fStep : last};
  int firstPoint = 0;
  for (int k = 0; k < m_nSpans; ++k) {
    const float L = m_X[k + 1] - m_X[k];
    float K[36];
    ElementStiffness(k, K);
    int eq[6];
    ElementEq(k, eq);
    // Points of this span: X_k < x <= X_k+1 (the first span also takes x = X_0).
    std::vector<int> pts;
    int p = firstPoint;
    for (; p < m_nPoints && m_Points[p].x <= m_X[k + 1]; ++p)
      if (m_Points[p].x > m_X[k] || (k == 0 && p == 0)) pts.push_back(p);
    firstPoint = p;
    Env V1, M1, V2, M2, Vmid, Mmid;
    std::vector<Env> pv(pts.size()), pm(pts.size());
    for (int m = 0; m < m_nVectors; ++m) {
      const double* u = &m_Vec[static_cast<size_t>(m) * m_nEq];
      float ue[6], f[6];
      for (int j = 0; j < 6; ++j) ue[j] = eq[j] > 0 ? static_cast<float>(u[eq[j] - 1]) : 0.0f;
      // f = K * ue summed in double and rounded once: a float running sum of
      // the six products can move an end moment by one float step.
      mut_matrix(f, K, ue, 6, 6, 1);
      for (const Load& ld : m_Loads) {
        if (ld.span != k || ld.vec != m + 1) continue;
        // Loads on a node were passed to the node in AssembleLoads and are not part of the load
        // inside the span.
        if ((ld.type == 1 || ld.type == 2) && (std::fabs(ld.a) <= kNear || std::fabs(ld.a - L) <= kNear)) continue;
        float R[6];
        EquivalentLoads(ld, R);
        // Subtracting the replacement forces turns the nodal result into the true end forces of
        // the loaded span.
        for (int i = 0; i < 6; ++i) f[i] -= R[i];
      }
      // The signs of the right end are turned so that both ends follow one rule: moments are
      // positive with tension on the face side. A span fixed at both ends with q = 12 and L = 2
      // gives v1 = 12, v2 = -12 and m1 = m2 = -4.
      const float v1 = f[0], m1 = f[2], v2 = -f[3], m2 = -f[5];
      V1.Take(m, 0, v1);
      M1.Take(m, 0, m1);
      V2.Take(m, 0, v2);
      M2.Take(m, 0, m2);
      float mid[4];
      ForcesAt(k, L / 2, m, v1, m1, m2, mid);
      if (Failed()) return;
      for (int side = 0; side < 2; ++side) {
        Vmid.Take(m, side, mid[side]);
        Mmid.Take(m, side, mid[2 + side]);
      }
      for (size_t i = 0; i < pts.size(); ++i) {
        const float x = m_Points[pts[i]].x;
        float at[4];
        // Points on a node take the end forces directly, so the curves meet the section values
        // there.
        if (std::fabs(x - m_X[k]) <= kNear) {
          at[0] = at[1] = v1;
          at[2] = at[3] = m1;
        } else if (std::fabs(x - m_X[k + 1]) <= kNear) {
          at[0] = at[1] = v2;
          at[2] = at[3] = m2;
        } else {
          ForcesAt(k, x - m_X[k], m, v1, m1, m2, at);
        }
        for (int side = 0; side < 2; ++side) {
          pv[i].Take(m, side, at[side]);
          pm[i].Take(m, side, at[2 + side]);
        }
      }
    }
    LXL_SPAN_RESULT& r = m_Result[k];
    // End forces were entered for side 0 only and are read with 1; midspan and the points can
    // carry a jump and use both sides.
    r.V1max = V1.Max(1);
    r.V1min = V1.Min(1);
    r.V2max = V2.Max(1);
    r.V2min = V2.Min(1);
    r.M1max = M1.Max(1);
    r.M1min = M1.Min(1);
    r.M2max = M2.Max(1);
    r.M2min = M2.Min(1);
    r.Vmidmax = Vmid.Max(2);
    r.Vmidmin = Vmid.Min(2);
    r.Mmidmax = Mmid.Max(2);
    r.Mmidmin = Mmid.Min(2);
    for (size_t i = 0; i < pts.size(); ++i) {
      LXL_POINT& pt = m_Points[pts[i]];
      pt.Vmax = pv[i].Max(2);
      pt.Vmin = pv[i].Min(2);
      pt.Mmax = pm[i].Max(2);
      pt.Mmin = pm[i].Min(2);
    }
  }
}

void LXL_FEM::Summarize() {
  // Picks the value of larger size and keeps its sign; when both sizes are equal the minimum is
  // taken.
  auto larger = [](float mx, float mn) { return std::fabs(mx) > std::fabs(mn) ? mx : mn; };
  for (int k = 0; k < m_nSpans; ++k) {
    const LXL_SPAN_RESULT& r = m_Result[k];
    LXL_SECTION& s = m_Section[k];
    s.V1 = larger(r.V1max, r.V1min);
    s.V = larger(r.Vmidmax, r.Vmidmin);
    s.V2 = larger(r.V2max, r.V2min);
    s.M1face = r.M1max;
    s.M1back = r.M1min;
    s.M2face = r.M2max;
    s.M2back = r.M2min;
    // The span moments start from midspan and are replaced below only by a stronger local peak
    // between the supports.
    s.Mface = r.Mmidmax;
    s.Mback = r.Mmidmin;
    for (int j = 1; j + 1 < m_nPoints; ++j) {
      const float x = m_Points[j].x;
      // Points near a support are left out, so that the peak of the support moment is not taken
      // for a span moment.
      if (x < m_X[k] + kFaceGap || x > m_X[k + 1] - kFaceGap) continue;
      const LXL_POINT &a = m_Points[j - 1], &p = m_Points[j], &c = m_Points[j + 1];
      // A strict rise before the point and no rise after it make the first point of a flat top
      // count once.
      if (a.Mmax < p.Mmax && p.Mmax >= c.Mmax && p.Mmax > s.Mface) s.Mface = p.Mmax;
      if (a.Mmin > p.Mmin && p.Mmin <= c.Mmin && p.Mmin < s.Mback) s.Mback = p.Mmin;
    }
  }
}
