/*
 * Treats a beam on a Winkler foundation, in bending and twist, by its closed-form solutions.
 * CDiJiLiang supplies the 6 x 6 stiffness matrix and the nodal load vectors, each end ordered as
 * deflection, twist, rotation. CDiJiLiangField recovers displacements and internal forces inside a
 * member: the Add methods collect loads, Solve cuts the member into stretches at those loads and
 * fits the general solution to the six end displacements, and At evaluates it. At returns zeros as
 * long as no solution is held.
 */
#include "meshx/winkler_beam.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "meshx/base_element.h"

namespace {
// Below this difference a distributed load counts as uniform (the
// single-precision 1e-5 the models were written with).
constexpr double kUniformTol = 9.999999747378752e-06;
// Distance beyond the member ends that a point force may lie (m).
constexpr double kPositionTol = 0.001;
// Subintervals of the 6-point Gauss rule for partial loads: the point-force
// kernel is smooth, so this integrates it to rounding for any foundation.
constexpr int kPartSegments = 16;
}  // namespace

void CDiJiLiang::stiff_dijiliang(double* k, const double* xs, const double* ys, double E, double I, double It,
                                 double K, double B, double G, double nu) const {
  const double L = get_dist(xs[0], ys[0], xs[1], ys[1]);
  const double lambda = std::pow(K * B / (4 * E * I), 0.25);
  const double a = lambda * L;
  const double mu = std::sqrt(K * B * B * B / (12 * G * It));
  const double Gp = E / (2 * (1 + nu));
  const double sh = std::sinh(a), ch = std::cosh(a), s = std::sin(a), c = std::cos(a);
  // D vanishes at a = 0 and divides everything below, so K, B and L have to be positive.
  const double D = sh * sh - s * s;
  const double c0 = 2 * E * I / (L * L * L);
  // As the foundation softens, f1 to f4 tend to 2, 1, 3 and 3, and the entries become those of a
  // plain beam: (0,0) is 12EI/L^3, (0,2) is -6EI/L^2, (2,2) is 4EI/L and (2,5) is 2EI/L.
  const double f1 = a * (sh * ch - s * c) / D;
  const double f2 = a * (s * ch - c * sh) / D;
  const double f3 = a * a * (ch * ch - c * c) / D;
  const double f4 = 2 * a * a * s * sh / D;
  std::memset(k, 0, sizeof(double) * 36);
  // Writing both halves keeps k symmetric. Entries that would couple twist with bending are not
  // set and stay zero.
  auto set = [&](int r, int cc, double v) { k[r * 6 + cc] = v; k[cc * 6 + r] = v; };
  set(0, 0, 2 * c0 * (f1 * f3 - f2 * f4));
  set(3, 3, 2 * c0 * (f1 * f3 - f2 * f4));
  set(0, 2, -c0 * L * f3);
  set(0, 3, -2 * c0 * (f1 * f4 - f2 * f3));
  set(0, 5, -c0 * L * f4);
  set(2, 2, c0 * L * L * f1);
  set(5, 5, c0 * L * L * f1);
  set(2, 3, c0 * L * f4);
  set(2, 5, c0 * L * L * f2);
  set(3, 5, c0 * L * f3);
  // For small muL the twist diagonals approach Gp It / L, the value of a bar without foundation.
  const double muL = mu * L;
  set(1, 1, Gp * It * mu / std::tanh(muL));
  set(4, 4, Gp * It * mu / std::tanh(muL));
  set(1, 4, -Gp * It * mu / std::sinh(muL));
  // As in the grillage beam, so that a twist-free chain is not exactly singular.
  k[1 * 6 + 1] *= 1.00001;
}

void CDiJiLiang::eload_dijiliang_fenbu(double* out, double L, double q1, double q2, double E, double I, double K,
                                       double B) const {
  const double S = std::pow(4 * E * I / (K * B), 0.25);
  const double a = L / S;
  const double sh = std::sinh(a), ch = std::cosh(a), s = std::sin(a), c = std::cos(a);
  const double r1 = 1 / (s + sh);
  const double r3 = 1 / (sh * sh - s * s);
  // The uniform part q1. On a soft foundation these tend to the fixed-end values q1 L / 2 and q1
  // L^2 / 12, the moments having opposite signs at the two ends.
  out[0] = out[3] = q1 * S * (ch - c) * r1;
  out[2] = -q1 * S * S * (sh - s) * r1 / 2;
  out[5] = q1 * S * S * (sh - s) * r1 / 2;
  out[1] = out[4] = 0;
  if (std::fabs(q2 - q1) > kUniformTol) {
    const double dq = q2 - q1;
    // Adds the triangle that rises from 0 at the start to dq at the far end. In the soft limit the
    // end forces are 3/20 and 7/20 of dq L: dq = 10 and L = 6 give 9 and 21, together the load's
    // total of 30.
    const double h = dq * S * S * r3 / (2 * L);
    const double sp = s + sh;
    out[0] += h * (sp * sp - 2 * a * (c * sh + s * ch));
    out[3] += h * (2 * a * (sh * ch + s * c) - sp * sp);
    out[2] += -h * S * (sp * (ch - c) - 2 * a * s * sh);
    out[5] += h * S * (a * (s * s + sh * sh) - sp * (ch - c));
  }
}

void CDiJiLiang::point_force(double* out, double L, double P, double a, double S) const {
  // al and be are the scaled distances to the two ends and add up to ga. A force at a = 0 gives
  // out[0] = P and zeros in the other three entries; out[1] and out[4] are not written.
  const double al = a / S, be = (L - a) / S, ga = L / S;
  const double r = 1 / (std::sinh(ga) * std::sinh(ga) - std::sin(ga) * std::sin(ga));
  const double sa = std::sin(al), ca = std::cos(al), sha = std::sinh(al), cha = std::cosh(al);
  const double sb = std::sin(be), cb = std::cos(be), shb = std::sinh(be), chb = std::cosh(be);
  const double sg = std::sin(ga), shg = std::sinh(ga);
  out[0] = -P * r * ((cb * sha + sb * cha) * sg - (chb * sa + shb * ca) * shg);
  out[3] = -P * r * ((chb * sa + shb * ca) * sg - (cb * sha + sb * cha) * shg);
  out[2] = P * S * r * (sb * sha * sg - shb * sa * shg);
  out[5] = P * S * r * (sb * sha * shg - shb * sa * sg);
}

void CDiJiLiang::eload_dijiLiang_jizhong(double* out, double L, double P, double T, double a, double E, double I,
                                         double It, double K, double B, double G) const {
  if (a < -kPositionTol || a > L + kPositionTol) tell_error1(0, "警告：梁上集中荷载的定位参数错误 !");
  const double S = std::pow(4 * E * I / (K * B), 0.25);
  point_force(out, L, P, a, S);
  const double mu = std::sqrt(K * B * B * B / (12 * G * It));
  // A torque at a = 0 goes wholly to out[1]. In between, the two shares add up to less than T,
  // since the foundation takes the rest.
  out[1] = T * std::sinh(mu * (L - a)) / std::sinh(mu * L);
  out[4] = T * std::sinh(mu * a) / std::sinh(mu * L);
}

int CDiJiLiang::eload_dijiliang_fenbu_part(double* out, double L, double a1, double a2, double q1, double q2,
                                           double E, double I, double K, double B) const {
  // The negated form also refuses a NaN position. out is left untouched on refusal.
  if (!(a1 >= -kPositionTol && a2 <= L + kPositionTol && a2 > a1)) return 0;
  const double S = std::pow(4 * E * I / (K * B), 0.25);
  double sum[6] = {};
  const double h = (a2 - a1) / kPartSegments;
  const CBaseElement rules;
  for (int seg = 0; seg < kPartSegments; ++seg) {
    const double mid = a1 + (seg + 0.5) * h;
    for (int p = 0; p < 6; ++p) {
      const double* g = rules.m_dGauss[5][p];
      const double x = mid + g[0] * h / 2;
      const double q = q1 + (q2 - q1) * (x - a1) / (a2 - a1);
      double f[6];
      // The load around a Gauss point acts as a point force: intensity times weight times half the
      // segment length.
      point_force(f, L, q * g[1] * h / 2, x, S);
      // point_force leaves f[1] and f[4] unset, so only the bending entries are summed and the
      // twist entries of the result are zero.
      for (int i : {0, 2, 3, 5}) sum[i] += f[i];
    }
  }
  for (int i = 0; i < 6; ++i) out[i] = sum[i];
  return 1;
}

// ---- the exact field inside a member ----------------------------------------------------
namespace {

// Stretches shorter than this many wave lengths (lambda h) take the Krylov
// functions, longer ones the waves decaying from either end: both stay well
// conditioned, the first where the foundation hardly bends the member, the
// second where the ends no longer feel each other.
constexpr double kKrylovMax = 2.0;

// Power series of a Krylov function of y'''' = -4 y starting with s^n0 / n0!
// (n0 = 0..3 for Y1..Y4); skip leaves out that first term, so that 1 - Y1 and
// s - Y2 come without cancellation.
double KrylovSeries(int n0, double s, bool skip) {
  static const double kFact[4] = {1, 1, 2, 6};
  double term = std::pow(s, n0) / kFact[n0];
  double sum = skip ? 0 : term;
  const double s4 = s * s * s * s;
  for (int n = n0; n < n0 + 400; n += 4) {
    // Each term follows from the last through the next four integers. For n0 = 0 and s = 1 the sum
    // is 1 - 4/24 + (4/24)(4/1680) = 0.8337, which is cos 1 cosh 1.
    term *= -4 * s4 / ((n + 1.0) * (n + 2.0) * (n + 3.0) * (n + 4.0));
    sum += term;
    if (std::fabs(term) <= 1e-18 * std::fabs(sum)) break;
  }
  return sum;
}

// Dense elimination with partial pivoting; false on a singular system.
bool SolveDense(int n, std::vector<double>& A, std::vector<double>& b) {
  // Works in place: on success b holds the solution, and A no longer holds the original matrix.
  for (int c = 0; c < n; ++c) {
    int p = c;
    for (int r = c + 1; r < n; ++r)
      if (std::fabs(A[size_t(r) * n + c]) > std::fabs(A[size_t(p) * n + c])) p = r;
    // The negated comparison also catches a NaN pivot.
    if (!(std::fabs(A[size_t(p) * n + c]) > 0)) return false;
    if (p != c) {
      for (int k = 0; k < n; ++k) std::swap(A[size_t(p) * n + k], A[size_t(c) * n + k]);
      std::swap(b[p], b[c]);
    }
    for (int r = c + 1; r < n; ++r) {
      const double f = A[size_t(r) * n + c] / A[size_t(c) * n + c];
      if (f == 0) continue;
      for (int k = c; k < n; ++k) A[size_t(r) * n + k] -= f * A[size_t(c) * n + k];
      b[r] -= f * b[c];
    }
  }
  for (int r = n - 1; r >= 0; --r) {
    double s = b[r];
    for (int k = r + 1; k < n; ++k) s -= A[size_t(r) * n + k] * b[k];
    b[r] = s / A[size_t(r) * n + r];
  }
  // A tiny pivot can pass the test above and still overflow, so the solution itself is checked.
  for (double v : b)
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

// Arguments are stored unchecked; Solve refuses a field whose length, foundation or bending
// stiffness is not positive.
CDiJiLiangField::CDiJiLiangField(double L, double E, double I, double K, double B, double GpIt, double mu)
    : m_L(L), m_EI(E * I), m_k(K * B), m_lambda(std::pow(K * B / (4 * E * I), 0.25)), m_GpIt(GpIt), m_mu(mu) {}

void CDiJiLiangField::AddPointForce(double a, double P) { m_aForce.emplace_back(a, P); }
void CDiJiLiangField::AddPointTorque(double a, double T) { m_aTorque.emplace_back(a, T); }
void CDiJiLiangField::AddSpreadLoad(double a1, double a2, double q1, double q2) {
  // Each intensity moves with its own end, so Solve can rely on a1 <= a2 with q1 belonging to a1.
  if (a2 < a1) std::swap(a1, a2), std::swap(q1, q2);
  m_aSpread.push_back({a1, a2, q1, q2});
}

// Value and three derivatives with respect to s = lambda r of the four
// homogeneous solutions on a stretch, r from its start.
void CDiJiLiangField::BendingBasis(const Stretch& st, double r, double out[4][4]) const {
  const double s = m_lambda * r;
  if (st.krylov) {
    double y[4];
    for (int j = 0; j < 4; ++j) y[j] = KrylovSeries(j, s, false);
    // d/ds (Y1, Y2, Y3, Y4) = (-4 Y4, Y1, Y2, Y3).
    for (int j = 0; j < 4; ++j) {
      // Counting idx down follows the derivative chain: for j = 1 the row is Y2, Y1, -4 Y4, -4 Y3.
      int idx = j;
      double f = 1;
      for (int n = 0; n < 4; ++n) {
        out[j][n] = f * y[idx];
        if (idx == 0) f *= -4, idx = 3;
        else --idx;
      }
    }
    return;
  }
  auto waves = [](double t, double e1[4], double e2[4]) {
    const double e = std::exp(-t), c = std::cos(t), sn = std::sin(t);
    e1[0] = e * c, e1[1] = -e * (c + sn), e1[2] = 2 * e * sn, e1[3] = 2 * e * (c - sn);
    e2[0] = e * sn, e2[1] = e * (c - sn), e2[2] = -2 * e * c, e2[3] = 2 * e * (c + sn);
  };
  double a[4], b[4], c[4], d[4];
  waves(s, a, b);
  waves(m_lambda * (st.x1 - st.x0) - s, c, d);
  for (int n = 0; n < 4; ++n) {
    // c and d depend on the distance to the far end, which shrinks as s grows, so their odd
    // derivatives change sign.
    const double sg = (n % 2) ? -1.0 : 1.0;
    out[0][n] = a[n], out[1][n] = b[n], out[2][n] = sg * c[n], out[3][n] = sg * d[n];
  }
}

// The spread load's particular solution and its s-derivatives.
void CDiJiLiangField::Particular(const Stretch& st, double r, double out[4]) const {
  const double s = m_lambda * r;
  if (st.krylov) {
    // q0 (1 - Y1)/k + dq (s - Y2)/(k lambda): bounded however soft the foundation.
    const double y2 = KrylovSeries(1, s, false), y3 = KrylovSeries(2, s, false), y4 = KrylovSeries(3, s, false);
    // With skip the series returns Y1 - 1 and Y2 - s; the minus signs turn them into 1 - Y1 and s
    // - Y2.
    const double z1 = -KrylovSeries(0, s, true), z2 = -KrylovSeries(1, s, true);
    // dq is per unit of r = s / lambda, hence the extra lambda in b. In this form all four outputs
    // are zero at r = 0.
    const double a = st.q0 / m_k, b = st.dq / (m_k * m_lambda);
    out[0] = a * z1 + b * z2;
    out[1] = a * 4 * y4 + b * z1;
    out[2] = a * 4 * y3 + b * 4 * y4;
    out[3] = a * 4 * y2 + b * 4 * y3;
    return;
  }
  // A linear function has no fourth derivative, so load over foundation stiffness satisfies the
  // equation by itself.
  out[0] = (st.q0 + st.dq * r) / m_k;
  out[1] = st.dq / (m_k * m_lambda);
  out[2] = out[3] = 0;
}

// Twist solutions and their x-derivatives.
void CDiJiLiangField::TwistBasis(const Stretch& st, double r, double out[2][2]) const {
  const double t = m_mu * r;
  if (st.krylovTwist) {
    out[0][0] = std::cosh(t), out[0][1] = m_mu * std::sinh(t);
    // sinh(t) / mu tends to r as mu goes to 0, so a member whose foundation does not resist twist
    // needs no branch of its own elsewhere.
    out[1][0] = m_mu > 0 ? std::sinh(t) / m_mu : r, out[1][1] = std::cosh(t);
    return;
  }
  // One wave decays from each end, so neither exponential exceeds 1 within the stretch.
  const double e1 = std::exp(-t), e2 = std::exp(-m_mu * (st.x1 - st.x0 - r));
  out[0][0] = e1, out[0][1] = -m_mu * e1;
  out[1][0] = e2, out[1][1] = m_mu * e2;
}

bool CDiJiLiangField::Solve(const double* ue) {
  // Dropping the old stretches first means that a refused call leaves no solution behind. The
  // loads are kept, so Solve can be repeated with other end displacements.
  m_aStretch.clear();
  if (!(m_L > 0) || !(m_k > 0) || !(m_EI > 0) || !std::isfinite(m_lambda)) return false;
  const double tol = 1e-9 * std::max(m_L, 1.0);
  std::vector<double> cuts = {0, m_L};
  // A load within tol of a member end makes no cut and no jump; it is felt inside only through the
  // end displacements.
  auto inside = [&](double a) { return a > tol && a < m_L - tol; };
  for (const auto& f : m_aForce)
    if (inside(f.first)) cuts.push_back(f.first);
  for (const auto& t : m_aTorque)
    if (inside(t.first)) cuts.push_back(t.first);
  for (const auto& q : m_aSpread) {
    if (inside(q.a1)) cuts.push_back(q.a1);
    if (inside(q.a2)) cuts.push_back(q.a2);
  }
  std::sort(cuts.begin(), cuts.end());
  m_aCut.clear();
  // Coinciding positions share one cut, as a stretch without length would make the equations
  // singular. A force at 3 and a spread load from 3 to 6 on a member of length 6 give the cuts 0,
  // 3, 6.
  for (double c : cuts)
    if (m_aCut.empty() || c - m_aCut.back() > tol) m_aCut.push_back(c);
  m_aCut.back() = m_L;
  const int n = int(m_aCut.size()) - 1;
  const bool twist = m_GpIt > 0 && std::isfinite(m_mu) && m_mu >= 0;
  for (int i = 0; i < n; ++i) {
    Stretch st;
    st.x0 = m_aCut[i], st.x1 = m_aCut[i + 1];
    st.krylov = m_lambda * (st.x1 - st.x0) <= kKrylovMax;
    st.krylovTwist = m_mu * (st.x1 - st.x0) <= kKrylovMax;
    const double mid = (st.x0 + st.x1) / 2;
    for (const auto& q : m_aSpread) {
      // The ends of the spread loads are cuts themselves, so the middle of a stretch decides for
      // the whole of it.
      if (q.a2 - q.a1 <= tol || mid < q.a1 || mid > q.a2) continue;
      const double slope = (q.q2 - q.q1) / (q.a2 - q.a1);
      // q0 is the intensity at the start of the stretch, and overlapping loads add up. A load
      // rising from 0 at 1 to 8 at 5 has slope 2, so a stretch starting at 3 gets q0 = 4 and dq =
      // 2.
      st.q0 += q.q1 + slope * (st.x0 - q.a1);
      st.dq += slope;
    }
    m_aStretch.push_back(st);
  }
  auto jumpAt = [&](const std::vector<std::pair<double, double>>& loads, double x) {
    double s = 0;
    for (const auto& l : loads)
      if (std::fabs(l.first - x) <= tol) s += l.second;
    return s;
  };

  // Bending: four coefficients per stretch.
  {
    // Two rows at each member end and four at each inner cut match the unknowns: n = 3 gives 2 + 8
    // + 2 = 12.
    const int m = 4 * n;
    std::vector<double> A(size_t(m) * m, 0.0), b(m, 0.0);
    double B[4][4], P[4];
    int row = 0;
    auto end_rows = [&](int i, double r, double w, double theta) {
      BendingBasis(m_aStretch[i], r, B);
      Particular(m_aStretch[i], r, P);
      for (int j = 0; j < 4; ++j) A[size_t(row) * m + 4 * i + j] = B[j][0];
      b[row++] = w - P[0];
      for (int j = 0; j < 4; ++j) A[size_t(row) * m + 4 * i + j] = B[j][1];
      // theta is minus the slope dw/dx, and d/dx is lambda times d/ds, hence the sign and the
      // division.
      b[row++] = -theta / m_lambda - P[1];
    };
    end_rows(0, 0, ue[0], ue[2]);
    for (int i = 0; i + 1 < n; ++i) {
      double Bl[4][4], Pl[4], Br[4][4], Pr[4];
      const Stretch &l = m_aStretch[i], &r = m_aStretch[i + 1];
      BendingBasis(l, l.x1 - l.x0, Bl);
      Particular(l, l.x1 - l.x0, Pl);
      BendingBasis(r, 0, Br);
      Particular(r, 0, Pr);
      const double jump = jumpAt(m_aForce, l.x1) / (m_EI * m_lambda * m_lambda * m_lambda);
      // Deflection, slope and moment run through a cut, so d = 0 to 2 have no jump; the third
      // derivative steps by the point force. The known particular parts move to the right-hand
      // side.
      for (int d = 0; d < 4; ++d, ++row) {
        for (int j = 0; j < 4; ++j) {
          A[size_t(row) * m + 4 * i + j] = -Bl[j][d];
          A[size_t(row) * m + 4 * (i + 1) + j] = Br[j][d];
        }
        b[row] = (d == 3 ? jump : 0.0) - (Pr[d] - Pl[d]);
      }
    }
    end_rows(n - 1, m_aStretch[n - 1].x1 - m_aStretch[n - 1].x0, ue[3], ue[5]);
    if (!SolveDense(m, A, b)) return m_aStretch.clear(), false;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < 4; ++j) m_aStretch[i].c[j] = b[4 * i + j];
  }

  // Twist: two coefficients per stretch; without a twist stiffness the twist
  // is linear and carries no torque.
  if (!twist) {
    // In this form d[0] is the twist at the start of the stretch and d[1] its slope per unit of x.
    const double slope = (ue[4] - ue[1]) / m_L;
    for (auto& st : m_aStretch) st.d[0] = ue[1] + slope * st.x0, st.d[1] = slope;
    // Zero tells At to read d as a straight line. It stays set, so later calls of Solve take this
    // branch too.
    m_GpIt = 0;
    return true;
  }
  const int m = 2 * n;
  std::vector<double> A(size_t(m) * m, 0.0), b(m, 0.0);
  const double scale = 1 / std::max(m_mu, 1 / m_L);  // rows of the derivative in units of the twist
  double T[2][2], Tl[2][2], Tr[2][2];
  int row = 0;
  // The member ends give one row each and the inner cuts two: 1 + 2 (n - 1) + 1 = 2 n.
  TwistBasis(m_aStretch[0], 0, T);
  A[0] = T[0][0], A[1] = T[1][0], b[row++] = ue[1];
  for (int i = 0; i + 1 < n; ++i) {
    const Stretch &l = m_aStretch[i], &r = m_aStretch[i + 1];
    TwistBasis(l, l.x1 - l.x0, Tl);
    TwistBasis(r, 0, Tr);
    for (int d = 0; d < 2; ++d, ++row) {
      const double f = d ? scale : 1.0;
      for (int j = 0; j < 2; ++j) {
        A[size_t(row) * m + 2 * i + j] = -f * Tl[j][d];
        A[size_t(row) * m + 2 * (i + 1) + j] = f * Tr[j][d];
      }
      // A torque T steps the internal torque GpIt phi' down by T.
      b[row] = d ? -f * jumpAt(m_aTorque, l.x1) / m_GpIt : 0.0;
    }
  }
  TwistBasis(m_aStretch[n - 1], m_aStretch[n - 1].x1 - m_aStretch[n - 1].x0, T);
  A[size_t(row) * m + m - 2] = T[0][0], A[size_t(row) * m + m - 1] = T[1][0], b[row++] = ue[4];
  if (!SolveDense(m, A, b)) return m_aStretch.clear(), false;
  for (int i = 0; i < n; ++i) m_aStretch[i].d[0] = b[2 * i], m_aStretch[i].d[1] = b[2 * i + 1];
  return true;
}

int CDiJiLiangField::StretchAt(double x) const {
  // A position on a cut belongs to the stretch on its left: with cuts 0, 3, 6 the shear at x = 3
  // is the one just before the force there. Positions past the end use the last stretch.
  for (size_t i = 0; i < m_aStretch.size(); ++i)
    if (x <= m_aStretch[i].x1) return int(i);
  return int(m_aStretch.size()) - 1;
}

void CDiJiLiangField::At(double x, double& w, double& theta, double& M, double& V, double& twist, double& T) const {
  w = theta = M = V = twist = T = 0;
  // Without this test StretchAt would return -1 and index outside the vector.
  if (m_aStretch.empty()) return;
  const Stretch& st = m_aStretch[StretchAt(x)];
  const double r = x - st.x0;
  double B[4][4], P[4], d[4];
  BendingBasis(st, r, B);
  Particular(st, r, P);
  for (int n = 0; n < 4; ++n) {
    d[n] = P[n];
    for (int j = 0; j < 4; ++j) d[n] += st.c[j] * B[j][n];
  }
  const double l = m_lambda;
  w = d[0];
  // Each derivative by x brings one factor lambda, so the moment takes its square and the shear
  // its cube.
  theta = -l * d[1];
  M = m_EI * l * l * d[2];
  V = m_EI * l * l * l * d[3];
  if (m_GpIt > 0) {
    double Tb[2][2];
    TwistBasis(st, r, Tb);
    twist = st.d[0] * Tb[0][0] + st.d[1] * Tb[1][0];
    // TwistBasis already differentiates by x, so the torque needs no such factor.
    T = m_GpIt * (st.d[0] * Tb[0][1] + st.d[1] * Tb[1][1]);
  } else {
    twist = st.d[0] + st.d[1] * r;
  }
}
