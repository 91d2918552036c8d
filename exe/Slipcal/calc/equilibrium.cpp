// General limit equilibrium of a set of slices: normal forces by marching the
// interslice forces across the mass, the factor from force or moment balance,
// and both at once (interslice shear X = lambda f(x) E).
#include <algorithm>
#include <cmath>

#include "calc/SlipcalCalc.h"

namespace slipcal {

namespace {
constexpr double kPi = 3.14159265358979323846;

struct March {
  double En = 0;       // interslice normal force left over at the right end
  double moment = 0;   // moment of every external and base force about the point
  int ok = 1;
};

// Slice by slice from the left end (E = 0 there): each slice's base normal
// force and right-hand interslice force from its two balances.
// With given (boundary shear forces, one per slice boundary) the shear is taken
// from it instead of lambda f E; the normal forces E are written back to Eout.
March Run(const std::vector<Slice>& s, double F, double lambda, int halfSine, double mx, double my,
          const std::vector<double>* given = nullptr, std::vector<double>* Eout = nullptr) {
  March m;
  if (Eout) Eout->assign(1, 0.0);
  const double xa = s.front().x1, span = std::max(1e-6, static_cast<double>(s.back().x2 - xa));
  auto f = [&](double x) { return halfSine ? std::sin(kPi * (x - xa) / span) : 1.0; };
  double E = 0, X = 0;
  for (const Slice& q : s) {
    const double a = q.Alpha(), l = q.Length(), t = std::tan(static_cast<double>(q.fai));
    // The base pore force along the base: the pore water below the ground and the
    // outside water standing on it, both given per unit width of the slice.
    const double b = std::max(static_cast<double>(q.Width()), 1e-9);
    const double A = (q.c * l - (q.U + q.Pwy) * l / b * t) / F, B = t / F;
    const double fr = f(q.x2);
    const double ca = std::cos(a), sa = std::sin(a);
    // External loads: vertical (down) and the net push towards -x.
    const double Wv = q.W + q.J * std::sin(q.thJ);
    const double Qx = q.Q - q.Hs - q.Pwx + q.J * std::cos(q.thJ);
    double den = ca + B * sa - lambda * fr * (B * ca - sa);
    if (std::fabs(den) < 1e-9) {
      m.ok = 0;
      den = den < 0 ? -1e-9 : 1e-9;
    }
    const size_t k = static_cast<size_t>(&q - s.data()) + 1;
    double N;
    if (given) {
      // The shear at the right boundary is known: only the vertical balance decides N.
      const double Xr = (*given)[k];
      double dv = ca + B * sa;
      if (std::fabs(dv) < 1e-9) dv = 1e-9;
      N = (Wv - X + Xr - A * sa) / dv;
    } else {
      N = (Wv - X - A * sa + lambda * fr * (E + A * ca - Qx)) / den;
    }
    const double S = A + B * N;
    const double En = E + S * ca - N * sa - Qx;
    const double xm = 0.5 * (q.x1 + q.x2), ym = 0.5 * (q.y1 + q.y2);
    const double fx = S * ca - N * sa, fy = S * sa + N * ca;
    m.moment += (xm - mx) * (-Wv) + (ym - my) * (q.Q + q.J * std::cos(q.thJ)) - (q.yHs - my) * q.Hs -
                (q.yPw - my) * q.Pwx - q.Ms + (xm - mx) * fy - (ym - my) * fx;
    E = En;
    X = given ? (*given)[k] : lambda * fr * En;
    if (Eout) Eout->push_back(En);
  }
  m.En = E;
  return m;
}

// Secant root of g(F) from F0; kNoSliding when it finds none.
template <class G>
float SolveF(G g, float F0) {
  double a = std::clamp(static_cast<double>(F0), 0.05, 100.0), b = a * 1.1;
  double ga = g(a), gb = g(b);
  for (int i = 0; i < 100; ++i) {
    if (std::fabs(gb - ga) < 1e-12) break;
    double c = b - gb * (b - a) / (gb - ga);
    if (!std::isfinite(c)) break;
    c = std::clamp(c, 0.01, 1000.0);
    a = b;
    ga = gb;
    b = c;
    gb = g(b);
    if (std::fabs(b - a) < 1e-6 * std::max(1.0, b)) return static_cast<float>(b);
  }
  return kNoSliding;
}
}  // namespace

std::vector<double> InterSliceNormal(const std::vector<Slice>& s, float F, const std::vector<double>& shear) {
  std::vector<double> E(1, 0.0);
  if (s.empty()) return E;
  std::vector<double> given(shear);
  given.resize(s.size() + 1, 0.0);
  Run(s, std::max(F, 0.00001f), 0, 0, 0, 0, &given, &E);
  return E;
}

float ForceFactor(const std::vector<Slice>& s, float lambda, int halfSine, float F0) {
  if (s.empty()) return kNoSliding;
  return SolveF([&](double F) { return Run(s, F, lambda, halfSine, 0, 0).En; }, F0);
}

float MomentFactor(const std::vector<Slice>& s, float lambda, int halfSine, float mx, float my, float F0) {
  if (s.empty()) return kNoSliding;
  return SolveF([&](double F) { return Run(s, F, lambda, halfSine, mx, my).moment; }, F0);
}

LEResult JanbuGeneralised(const std::vector<Slice>& s) {
  LEResult r;
  if (s.empty()) {
    r.message = "滑动面上没有土条";
    return r;
  }
  const size_t n = s.size();
  std::vector<double> xb(n + 1), yb(n + 1), yt(n + 1);
  for (size_t i = 0; i < n; ++i) {
    xb[i] = s[i].x1, yb[i] = s[i].y1;
    yt[i] = s[i].y1 + (std::max(s[i].yt1, s[i].y1) - s[i].y1) / 3.0;  // thrust line at a third of the height
  }
  xb[n] = s[n - 1].x2, yb[n] = s[n - 1].y2;
  yt[n] = s[n - 1].y2 + (std::max(s[n - 1].yt2, s[n - 1].y2) - s[n - 1].y2) / 3.0;
  std::vector<double> X(n + 1, 0.0), E;
  float F = ForceFactor(s, 0.0f, 0, 1.5f);
  if (F >= kNoResult) return r;
  r.converged = 0;
  for (int pass = 0; pass < 50; ++pass) {
    const float Fn = SolveF([&](double f) { return Run(s, f, 0, 0, 0, 0, &X).En; }, F);
    if (Fn >= kNoResult) break;
    Run(s, Fn, 0, 0, 0, 0, &X, &E);
    // Shear from each boundary's moment balance: X = E tan(thrust line) + h dE/dx.
    std::vector<double> Xn(n + 1, 0.0);
    for (size_t j = 1; j < n; ++j) {
      const double dx = xb[j + 1] - xb[j - 1];
      if (dx <= 1e-9) continue;
      const double tanT = (yt[j + 1] - yt[j - 1]) / dx, dE = (E[j + 1] - E[j - 1]) / dx;
      // The thrust-line rule is unstable where E is small; the interslice force is kept within 45 deg.
      Xn[j] = std::clamp(E[j] * tanT + (yt[j] - yb[j]) * dE, -std::fabs(E[j]), std::fabs(E[j]));
    }
    // A moving average takes out the slice-to-slice noise of the differences.
    std::vector<double> Xs(Xn);
    for (size_t j = 1; j < n; ++j) Xs[j] = 0.25 * Xn[j - 1] + 0.5 * Xn[j] + 0.25 * Xn[j + 1];
    for (size_t j = 0; j <= n; ++j) X[j] = 0.5 * X[j] + 0.5 * Xs[j];
    const bool done = pass > 0 && std::fabs(Fn - F) < 1e-3f * std::max(1.0f, Fn);
    F = Fn;
    if (done) {
      r.converged = 1;
      break;
    }
  }
  r.F = F;
  if (!r.converged) r.message = "注意：Janbu普遍条分法迭代未收敛，安全系数为最后一次迭代值";
  return r;
}

LEResult MorgensternPrice(const std::vector<Slice>& s, int halfSine, float mx, float my) {
  LEResult r;
  if (s.empty()) {
    r.message = "滑动面上没有土条";
    return r;
  }
  // Net pull along the surface against the whole weight: a mass that nothing
  // pulls either way stands whatever its strength.
  double drive = 0, weight = 0, hold = 0;
  for (const Slice& q : s) {
    const double a = q.Alpha();
    drive += q.W * std::sin(a) + (q.Q - q.Hs - q.Pwx) * std::cos(a);
    weight += std::fabs(q.W) + std::fabs(q.Q);
    hold += q.c * q.Length() + std::max(q.W - q.U, 0.0f) * std::tan(q.fai);
  }
  if (std::fabs(drive) < 1e-4 * std::max(weight, 1e-6)) {
    r.error = 5;
    r.message = "安全系数无穷大，计算终止!";
    return r;
  }
  if (hold < 1e-6) {
    r.F = 0.0f;
    r.error = 6;
    r.message = "安全系数为0，计算终止!";
    return r;
  }
  float Fstart = MomentFactor(s, 0.0f, halfSine, mx, my, 1.5f);
  if (Fstart >= kNoResult) Fstart = 1.5f;
  int noForce = 0, noMoment = 0;
  auto h = [&](double lam, float* F) {
    const float Ff = ForceFactor(s, static_cast<float>(lam), halfSine, Fstart);
    const float Fm = MomentFactor(s, static_cast<float>(lam), halfSine, mx, my, Fstart);
    noForce += Ff >= kNoResult;
    noMoment += Fm >= kNoResult;
    *F = 0.5f * (Ff + Fm);
    return static_cast<double>(Ff) - Fm;
  };
  float Fa, Fb;
  double a = 0.0, b = 0.2;
  double ha = h(a, &Fa), hb = h(b, &Fb);
  for (int i = 0; i < 60; ++i) {
    if (std::fabs(hb) < 1e-4 * std::max(1.0f, Fb) && Fb < kNoResult) {
      r.F = Fb;
      r.lambda = static_cast<float>(b);
      r.converged = Fb < kNoResult;
      return r;
    }
    if (std::fabs(hb - ha) < 1e-12) {
      r.error = 3;
      break;
    }
    double c = b - hb * (b - a) / (hb - ha);
    c = std::clamp(c, -2.0, 2.0);
    a = b;
    ha = hb;
    Fa = Fb;
    b = c;
    hb = h(b, &Fb);
  }
  r.F = Fb;
  r.lambda = static_cast<float>(b);
  if (noForce) r.error = 1;
  else if (noMoment) r.error = 2;
  else if (!r.error) r.error = 4;
  r.message = "注意：力和力矩平衡未能同时满足，安全系数为最后一次迭代值";
  return r;
}

}  // namespace slipcal
