#include "meshx/winkler_beam.h"

#include <cmath>
#include <cstring>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"

namespace {
// Below this difference a distributed load counts as uniform (the
// single-precision 1e-5 the models were written with).
constexpr double kUniformTol = 9.999999747378752e-06;
// Distance beyond the member ends that a point force may lie (m).
constexpr double kPositionTol = 0.001;
// Subintervals and 6-point Gauss rule for partial loads: the point-force
// kernel is smooth, so this integrates it to rounding for any foundation.
constexpr int kPartSegments = 16;
constexpr double kG6[6][2] = {{-0.932469514203152, 0.171324492379170}, {-0.661209386466265, 0.360761573048139},
                              {-0.238619186083197, 0.467913934550210}, {0.238619186083197, 0.467913934550210},
                              {0.661209386466265, 0.360761573048139},  {0.932469514203152, 0.171324492379170}};
}  // namespace

void CDiJiLiang::stiff_dijiliang(double* k, const double* xs, const double* ys, double E, double I, double It,
                                 double K, double B, double G, double nu) const {
  const double L = get_dist(xs[0], ys[0], xs[1], ys[1]);
  const double lambda = std::pow(K * B / (4 * E * I), 0.25);
  const double a = lambda * L;
  const double mu = std::sqrt(K * B * B * B / (12 * G * It));
  const double Gp = E / (2 * (1 + nu));
  const double sh = std::sinh(a), ch = std::cosh(a), s = std::sin(a), c = std::cos(a);
  const double D = sh * sh - s * s;
  const double c0 = 2 * E * I / (L * L * L);
  const double f1 = a * (sh * ch - s * c) / D;
  const double f2 = a * (s * ch - c * sh) / D;
  const double f3 = a * a * (ch * ch - c * c) / D;
  const double f4 = 2 * a * a * s * sh / D;
  std::memset(k, 0, sizeof(double) * 36);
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
  out[0] = out[3] = q1 * S * (ch - c) * r1;
  out[2] = -q1 * S * S * (sh - s) * r1 / 2;
  out[5] = q1 * S * S * (sh - s) * r1 / 2;
  out[1] = out[4] = 0;
  if (std::fabs(q2 - q1) > kUniformTol) {
    const double dq = q2 - q1;
    const double h = dq * S * S * r3 / (2 * L);
    const double sp = s + sh;
    out[0] += h * (sp * sp - 2 * a * (c * sh + s * ch));
    out[3] += h * (2 * a * (sh * ch + s * c) - sp * sp);
    out[2] += -h * S * (sp * (ch - c) - 2 * a * s * sh);
    out[5] += h * S * (a * (s * s + sh * sh) - sp * (ch - c));
  }
}

void CDiJiLiang::point_force(double* out, double L, double P, double a, double S) const {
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
  out[1] = T * std::sinh(mu * (L - a)) / std::sinh(mu * L);
  out[4] = T * std::sinh(mu * a) / std::sinh(mu * L);
}

int CDiJiLiang::eload_dijiliang_fenbu_part(double* out, double L, double a1, double a2, double q1, double q2,
                                           double E, double I, double K, double B) const {
  if (!(a1 >= -kPositionTol && a2 <= L + kPositionTol && a2 > a1)) return 0;
  const double S = std::pow(4 * E * I / (K * B), 0.25);
  double sum[6] = {};
  const double h = (a2 - a1) / kPartSegments;
  for (int seg = 0; seg < kPartSegments; ++seg) {
    const double mid = a1 + (seg + 0.5) * h;
    for (const auto& g : kG6) {
      const double x = mid + g[0] * h / 2;
      const double q = q1 + (q2 - q1) * (x - a1) / (a2 - a1);
      double f[6];
      point_force(f, L, q * g[1] * h / 2, x, S);
      for (int i : {0, 2, 3, 5}) sum[i] += f[i];
    }
  }
  for (int i = 0; i < 6; ++i) out[i] = sum[i];
  return 1;
}
