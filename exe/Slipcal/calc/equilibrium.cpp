// General limit equilibrium of a set of slices: normal forces by marching the
// interslice forces across the mass, the factor from force or moment balance,
// and both at once (interslice shear X = lambda f(x) E).
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calc/SlipcalCalc.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"

namespace slipcal {

int G_bShowSolveMessages = 1;

namespace {
constexpr double kPi = 3.14159265358979323846;

// The base pore force: the water on the whole base as the surface formed it
// (the float the slice's record holds), not rebuilt from the per-width value,
// so that the solve and the book's slice lines read one U. A polyline's pore
// pressure at the base middle is the whole head of the water line, the outside
// water standing on the ground included: adding that water's weight again
// would have a drowned slope float off.
double BaseWater(const Slice& q) { return static_cast<double>(q.Ul); }

// The interslice function at x: the surface's own where it has one, else the
// half sine over the slices' ends.
double Fx(const CHuaMian::SolveState& v, double x) {
  if (!v.halfSine) return 1.0;
  if (v.st.fx) return static_cast<double>(v.st.fx(static_cast<float>(x)));
  const double xa = v.s.front().x1, span = std::max(1e-6, static_cast<double>(v.s.back().x2 - xa));
  return std::sin(kPi * (x - xa) / span);
}

// What pushes a slice along the slope (towards -x) besides its base forces,
// and what loads it downward. The slices weigh saturated below the phreatic
// line and their bases take the whole pore pressure of its head, so the water
// flowing through the mass already acts through them: its seepage force, that
// same boundary water less the buoyancy, is left out here (added, a slope with
// the water falling to its toe came out 15 % to 22 % lower by every method).
double PushX(const Slice& q) { return q.Q - q.Hs - q.Pwx; }
double LoadDown(const Slice& q) { return q.W; }

// The side forces a residual leaves on each slice, held from one evaluation
// to the next; a residual asked outside a solution starts them at 0.
void Sized(CHuaMian::SolveState& v) {
  const size_t n = v.s.size();
  if (v.Pw.size() != n + 1) v.Pw.assign(n + 1, 0.0);
  if (v.El.size() == n && v.Er.size() == n && v.Xl.size() == n && v.Xr.size() == n) return;
  v.El.assign(n, 0.0), v.Er.assign(n, 0.0), v.Xl.assign(n, 0.0), v.Xr.assign(n, 0.0);
}
}  // namespace

namespace {
// The base's geometry as generalised Janbu reads it: inclination, length,
// friction, pore force, width and the thrust line's heights at a third.
void Geometry(const Slice& q, double* a, double* l, double* t, double* Ub, double* w,
              double* hl, double* hr) {
  *a = q.Alpha(), *l = q.Length(), *t = std::tan(static_cast<double>(q.fai));
  *w = std::max(static_cast<double>(q.Width()), 1e-9);
  *Ub = BaseWater(q);
  *hl = (q.yt1 - q.y1) / 3.0, *hr = (q.yt2 - q.y2) / 3.0;
}

// The base forces of a slice taken at a factor of 1 and no interslice force
// (m the divisor of its normal force there), which both starting factors read.
struct StartSlice {
  double a, l, t, Ub, ca, sa, Wv, Qx, N0, S0;
};
StartSlice Start(const Slice& q, double m) {
  StartSlice o;
  o.a = q.Alpha(), o.l = q.Length(), o.t = std::tan(static_cast<double>(q.fai));
  o.ca = std::cos(o.a), o.sa = std::sin(o.a);
  o.Ub = BaseWater(q);
  o.Wv = LoadDown(q), o.Qx = PushX(q);
  // The pore force and the outside water enter with the signs of the balances
  // being started: taken the other way, a drowned slope's estimate of its
  // driving moment turned negative and a slope standing at 2 was called
  // infinitely safe before any iteration.
  o.N0 = (o.Wv - (q.c * o.l + q.Jr - o.Ub * o.t) * o.sa) / m;
  o.S0 = q.c * o.l + q.Jr + std::max(o.N0 - o.Ub, 0.0) * o.t;
  return o;
}

// The factor's bounds: its reason and message where it is none.
void Accept(LEResult& r, double K, double lam) {
  r.lambda = static_cast<float>(lam);
  if (K >= 10000) {
    r.error = 5;
    r.message = "安全系数无穷大，计算终止!";
  } else if (K <= 0.00001) {
    r.error = 6;
    r.F = 0.0f;
    r.message = "安全系数为0，计算终止!";
  } else {
    r.F = static_cast<float>(K);
    r.converged = 1;
  }
}
}  // namespace

float CHuaMian::EstimateForceK() const {
  const SolveState& v = m_Solve;
  double Rf = 0, Df = 0;
  for (const Slice& q : v.s) {
    const StartSlice o = Start(q, GetMAlpha(q.Alpha(), q.fai, 1, 0));
    Rf += o.S0 * o.ca;
    Df += o.N0 * o.sa + o.Qx;
  }
  return static_cast<float>(Df < 1e-5 ? 10000.0 : std::max(Rf, 0.0) / Df);
}

float CHuaMian::EstimateMomentK() const {
  const SolveState& v = m_Solve;
  const double mx = v.mx, my = v.my;
  double Rm = 0, Dm = 0;
  for (const Slice& q : v.s) {
    const StartSlice o = Start(q, GetMAlpha(q.Alpha(), q.fai, 1, 0));
    const double xm = 0.5 * (q.x1 + q.x2), ym = 0.5 * (q.y1 + q.y2);
    // Moments taken positive in the sense the mass turns as it slides (towards -x).
    Rm += o.S0 * ((xm - mx) * o.sa - (ym - my) * o.ca);
    Dm -= (xm - mx) * (-o.Wv) + (q.yQa - my) * q.Q - (q.yHs - my) * q.Hs - (q.yPw - my) * q.Pwx + q.Ms +
          o.N0 * ((xm - mx) * o.ca + (ym - my) * o.sa);
  }
  return static_cast<float>(Dm < 1e-5 ? 10000.0 : std::max(Rm, 0.0) / Dm);
}

float CHuaMian::GetMAlpha(double alpha, double fai, double F, double t) const {
  if (F < 0.00001) F = 0.00001;
  double m = std::cos(alpha) + t * std::sin(alpha) + (std::tan(fai) / F) * (std::sin(alpha) - t * std::cos(alpha));
  if (std::fabs(m) < 0.00001) m = 0.00001;
  return m < m_Solve.st.minMAlpha ? m_Solve.st.minMAlpha : static_cast<float>(m);
}

// The base normal force from the slice's vertical balance, with the interslice
// shear generalised Janbu stored or the one lambda gives on both faces.
float CHuaMian::GetSliceN(int i, double lamda, double F, double El) const {
  const SolveState& v = m_Solve;
  if (v.s.empty()) return 0;
  if (F < 0.00001) F = 0.00001;
  i = std::clamp(i, 0, static_cast<int>(v.s.size()) - 1);
  const Slice& q = v.s[i];
  double a, l, t, Ub, w, hl, hr;
  Geometry(q, &a, &l, &t, &Ub, &w, &hl, &hr);
  const double fl = Fx(v, q.x1), fr = Fx(v, q.x2);
  const double tr = lamda * fr;
  const double dX = v.method == 3 && v.janbuPass == 3 ? v.Xr[i] - v.Xl[i] : lamda * (fr - fl) * El;
  const double N = (LoadDown(q) + dX - tr * PushX(q) + (q.c * l + q.Jr - Ub * t) * (tr * std::cos(a) - std::sin(a)) / F) /
                   GetMAlpha(a, q.fai, F, tr);
  // A base pressed less than its water pushes carries no friction, and no tension either.
  return static_cast<float>(std::max(N, Ub));
}

// Both residuals are F times what drives less the soil's whole strength, so
// that the strength terms (which go with 1/F) make them nearly linear in F. A
// trial near 0 takes its forces at a floor, but the strength is never scaled
// down with F: scaled, both residuals vanished as F did and a standing slope
// could be solved at a factor of 0.
float CHuaMian::ForceResidual(double lamda, double F) const {
  SolveState& v = m_Solve;
  const std::vector<Slice>& s = v.s;
  const SolveSettings& st = v.st;
  Sized(v);
  // Generalised Janbu takes each slice's interslice shear from the thrust
  // line at a third of its height, by the rule the item names (pass 1 is its
  // simplified pass, without the shear); the other methods march theirs.
  const int method = v.method == 3 ? v.janbuPass : v.method;
  const size_t n = s.size();
  std::vector<double>&El = v.El, &Er = v.Er, &Xl = v.Xl, &Xr = v.Xr;
  const std::vector<double>& Pw = v.Pw;
  const double Fc = F < 0.00001 ? 0.001 : F;
  if (method == 3 && st.janbuRule == 0) {
    double Ep = 0;
    for (size_t i = 0; i < n; ++i) {
      const Slice& q = s[i];
      double a, l, t, Ub, w, hl, hr;
      Geometry(q, &a, &l, &t, &Ub, &w, &hl, &hr);
      // The side force grows by what the slice's own two balances leave at
      // this trial factor, the outside water's push included and the divisor
      // bounded as everywhere else: a closed form without either had a drowned
      // slope at 1.13 (buoyant twin 1.95) and a back scarp at a factor of 0.
      const double ca = std::cos(a);
      v.janbuPass = 1;
      const double N0 = GetSliceN(static_cast<int>(i), lamda, Fc, Ep);
      v.janbuPass = method;
      const double S0 = q.c * l + std::max(N0 - Ub, 0.0) * t;
      const double dE = S0 * ca / Fc - N0 * std::sin(a) + q.Pwx;
      const double El0 = Ep - Pw[i], dE0 = dE - (Pw[i + 1] - Pw[i]);
      const double X = i == 0 ? 0.0 : dE0 * hl / w + El0 * (hr - hl) / w + El0 * std::tan(a);
      Xl[i] = X, El[i] = Ep, Er[i] = Ep + dE, Xr[i] = 0;
      if (i > 0) Xr[i - 1] = X;
      Ep = Er[i];
    }
    Xr[n - 1] = 0, Er[n - 1] = 0;
  }
  double Ep = 0, Xrun = 0, R = 0, D = 0;
  for (size_t i = 0; i < n; ++i) {
    const Slice& q = s[i];
    double a, l, t, Ub, w, hl, hr;
    Geometry(q, &a, &l, &t, &Ub, &w, &hl, &hr);
    const double ca = std::cos(a), sa = std::sin(a), ta = std::tan(a);
    if (v.method == 3 && st.janbuRule == 2) {
      double hQ = q.yQa - q.y2;
      if (hQ < 0.00001) hQ = 0;
      const double V = LoadDown(q);
      const double kp = 1.0 / (Fc * ca * GetMAlpha(a, q.fai, 1.0, 0)), g = kp * t - ta;
      if (method == 1) {
        // The slices keep this rule's side forces negated (the shear of the
        // generalised pass below reads them so), but the march itself runs
        // on the forces as they push: the right face's thrust-line height
        // and the shear at the left face as the slice's moments give it.
        // Marching on the stored values instead made the side force change
        // sign slice by slice and the factor of Fredlund and Krahn's slope
        // (rigorous 2.08) came out anywhere from 0.96 to 2.50.
        El[i] = i ? -Ep : 0.0;
        const double Dd = 1.0 / (1.0 - g * hr / w);
        const double Z = Dd * (kp * ((V - Ub) * t + q.c * w) + Ep - q.Q - V * ta -
                               g * ((hl / w - ta) * Ep - q.Q * hQ / w + Xrun));
        Er[i] = -Z;
        Xrun = (ta - hl / w) * Ep + hr * Z / w + q.Q * hQ / w;
        Ep = Z;
        Xl[i] = Xr[i] = 0;
      } else {
        Xl[i] = Xrun;
        Xr[i] = -((ta - hl / w) * El[i] + q.Q * hQ / w + hr * Er[i] / w);
        Xrun = Xr[i];
      }
      if (i + 1 == n) Er[i] = 0, Xr[i] = 0;
    }
    const double N = GetSliceN(static_cast<int>(i), lamda, Fc, Ep);
    const double S = q.c * l + (N - Ub < 0.00001 ? 0.0 : (N - Ub) * t);
    const double Qx = PushX(q);
    // Simplified Janbu as the item's own method keeps its side forces whatever
    // the interslice rule: they close each slice's balance, which the other
    // rules' stored forces did not (none at all, or 1e10 kN on a drowned slope).
    if (v.method != 3 || (method == 1 && st.janbuRule == 1)) {
      El[i] = Ep;
      Er[i] = Ep + (S + q.Jr) * ca / Fc - N * sa - Qx;
      Xl[i] = Fx(v, q.x1) * Ep * lamda, Xr[i] = Fx(v, q.x2) * Er[i] * lamda;
      Ep = Er[i];
    }
    R += (S + q.Jr) * ca;
    D += N * sa + Qx;
  }
  return static_cast<float>(F * D - R);
}

float CHuaMian::MomentResidual(double lamda, double F) const {
  SolveState& v = m_Solve;
  const double mx = v.mx, my = v.my;
  // The side forces divide by the trial itself; at exactly 0 they take the
  // floor the normal forces take, where the division would leave nothing finite.
  const double Fe = F != 0 ? F : 0.00001;
  Sized(v);
  double Ep = 0, R = 0, D = 0;
  for (size_t i = 0; i < v.s.size(); ++i) {
    const Slice& q = v.s[i];
    double a, l, t, Ub, w, hl, hr;
    Geometry(q, &a, &l, &t, &Ub, &w, &hl, &hr);
    const double ca = std::cos(a), sa = std::sin(a);
    const double N = GetSliceN(static_cast<int>(i), lamda, F, Ep);
    const double S = q.c * l + (N - Ub < 0.00001 ? 0.0 : (N - Ub) * t);
    v.El[i] = Ep;
    v.Er[i] = Ep + (S + q.Jr) * ca / Fe - N * sa - PushX(q);
    v.Xl[i] = Fx(v, q.x1) * Ep * lamda, v.Xr[i] = Fx(v, q.x2) * v.Er[i] * lamda;
    Ep = v.Er[i];
    // Lever arms about the moment centre, positive in the sense the mass turns
    // as it slides (towards -x): the base forces act at the base middle.
    const double xm = 0.5 * (q.x1 + q.x2), ym = 0.5 * (q.y1 + q.y2);
    const double rT = (xm - mx) * sa - (ym - my) * ca, rN = (xm - mx) * ca + (ym - my) * sa;
    R += (S + q.Jr) * rT;
    // A surcharge on a vertical face acts down the face, not at the slice's
    // top: Ms, its moment about the face's top, carries it from the top to its
    // own line, and turns the mass as that load does about the centre (taken
    // the other way, a face load pulling the mass towards the toe raised the
    // factor).
    D += LoadDown(q) * (xm - mx) - N * rN + q.Q * (my - q.yQa) - q.Hs * (my - q.yHs) - q.Pwx * (my - q.yPw) - q.Ms;
  }
  return static_cast<float>(F * D - R);
}

namespace {
// Newton on one balance, with two restarts from beside the start when it wanders.
template <class Residual>
int Newton(Residual R, CHuaMian::SolveState& v, int isMoment, double lam, double F0, double* out) {
  const SolveSettings& st = v.st;
  const double tol = std::clamp(static_cast<double>(st.tol), 0.00001, 0.1);
  const int maxIter = std::clamp(st.maxIter, 1, 1000);
  // The derivative's step is a thousandth of the factor; the first step's is
  // not floored, so a start below 1 keeps its own scale.
  double F = F0, h = F0 / st.derivativeDivisor;
  const double guard = isMoment ? 0.00001 : 0.001, restart = isMoment ? 0.1 : 0.5;
  for (int i = 0;;) {
    double d = (R(lam, F + h) - R(lam, F - h)) / (2 * h);
    if (d >= 0 && d < 0.00001) d = guard;
    else if (d < 0 && d > -0.00001) d = -guard;
    const double Fn = F - R(lam, F) / d;
    if (std::fabs(Fn - F) <= tol) {
      *out = Fn < 0.00001 ? 0.0 : Fn;
      return 1;
    }
    F = Fn;
    h = std::max(F / st.derivativeDivisor, 0.001);
    if (i > 20 && i > maxIter) break;
    if (i == 21) {
      F = F0 - restart;
      i = 22;
    } else if (i == 11) {
      F = F0 + restart;
      ++i;
    } else {
      ++i;
    }
  }
  if (G_bShowSolveMessages) {
#define SLIPCAL_UNSETTLED(balance) balance "：λ= %.3f时，迭代%d次未收敛，程序终止此次迭代!"
    char text[160];
    if (isMoment) {
      std::snprintf(text, sizeof text, SLIPCAL_UNSETTLED("力矩方程"), lam, maxIter);
      tell_error1(6, SLIPCAL_UNSETTLED("力矩方程"), lam, maxIter);
    } else {
      std::snprintf(text, sizeof text, SLIPCAL_UNSETTLED("力方程"), lam, maxIter);
      tell_error1(6, SLIPCAL_UNSETTLED("力方程"), lam, maxIter);
    }
#undef SLIPCAL_UNSETTLED
    v.r.message = text;
  }
  v.r.error = isMoment ? 2 : 1;
  return 0;
}
}  // namespace

int CHuaMian::SolveForceK(double lam, double F0, double* F) const {
  return Newton([this](double l, double f) { return ForceResidual(l, f); }, m_Solve, 0, lam, F0, F);
}

int CHuaMian::SolveMomentK(double lam, double F0, double* F) const {
  return Newton([this](double l, double f) { return MomentResidual(l, f); }, m_Solve, 1, lam, F0, F);
}

int CHuaMian::StoreSliceForces(double lamda, double K) const {
  SolveState& v = m_Solve;
  m_fK = static_cast<float>(K), m_fLamda = static_cast<float>(lamda);
  v.r.slices = v.s;
  double Ep = 0;
  for (size_t i = 0; i < v.s.size(); ++i) {
    const Slice& q = v.s[i];
    Slice& o = v.r.slices[i];
    double a, l, t, Ub, w, hl, hr;
    Geometry(q, &a, &l, &t, &Ub, &w, &hl, &hr);
    // Generalised Janbu's and simplified Janbu's side forces are those their last pass left.
    if (v.method == 3) Ep = v.El[i];
    const double N = GetSliceN(static_cast<int>(i), lamda, K, Ep);
    if (v.method != 1 && v.method != 3) {
      v.El[i] = Ep;
      v.Er[i] = Ep + ((N - Ub) * t + q.c * l + q.Jr) * std::cos(a) / K - N * std::sin(a) - PushX(q);
      v.Xl[i] = Fx(v, q.x1) * Ep * lamda, v.Xr[i] = Fx(v, q.x2) * v.Er[i] * lamda;
      Ep = v.Er[i];
    }
    // The base shear shown is the soil's alone; the bar shows the part of its pull the factor mobilises.
    o.N = static_cast<float>(N), o.T = static_cast<float>(((N - Ub) * t + q.c * l) / K);
    o.Jr = static_cast<float>(q.Jr / K);
    o.El = static_cast<float>(v.El[i]), o.Er = static_cast<float>(v.Er[i]);
    o.Xl = static_cast<float>(v.Xl[i]), o.Xr = static_cast<float>(v.Xr[i]);
  }
  return 1;
}

int CHuaMian::Solve(float* K, float* lamda) const {
  SolveState& v = m_Solve;
  LEResult& r = v.r;
  const std::vector<Slice>& s = v.s;
  const SolveSettings& st = v.st;
  r = LEResult();
  m_nErrorCode = 0;
  *K = 0, *lamda = 0;
  auto done = [&](int ok) {
    m_nErrorCode = r.error;
    if (ok && r.converged) {
      *K = r.F, *lamda = r.lambda;
      StoreSliceForces(r.lambda, r.F);
      return 1;
    }
    return 0;
  };
  auto accept = [&](double F, double lam) { return Accept(r, F, lam), done(1); };
  if (s.empty()) {
    // Nothing drives a surface without slices: its starting factors are
    // infinite, which is reason 5.
    r.message = "滑动面上没有土条";
    r.error = 5;
    m_fK = r.F, m_fLamda = 0.0f;
    return done(0);
  }
  const size_t n = s.size();
  v.El.assign(n, 0.0), v.Er.assign(n, 0.0), v.Xl.assign(n, 0.0), v.Xr.assign(n, 0.0);
  const double pairTol = std::clamp(static_cast<double>(st.pairTol), 0.00001, 0.1);
  const int maxIter = std::clamp(st.maxIter, 1, 1000);
  const double Ff0 = EstimateForceK(), Fm0 = EstimateMomentK();
  if (Ff0 >= 10000 || Fm0 >= 10000) return accept(10000, 0);
  if (Ff0 <= 0.00001 || Fm0 <= 0.00001) return accept(0, 0);
  double Ff, Fm;
  auto tried = [&](double lam) {
    r.lambdas.push_back(static_cast<float>(lam));
    r.forceF.push_back(static_cast<float>(Ff));
    r.momentF.push_back(static_cast<float>(Fm));
  };
  if (v.method == 1) return SolveForceK(0, Ff0, &Ff) ? accept(Ff, 0) : done(0);
  if (v.method == 2) return SolveMomentK(0, Fm0, &Fm) ? accept(Fm, 0) : done(0);
  if (v.method == 3) {
    // The water in the pores presses on each slice face from the base up as far
    // as its head reaches, and it carries no shear: the thrust line's shear is
    // the soil's, from the interslice force less that water. Taken from the whole
    // force, a drowned slope solved by a polyline item's own rule came out at
    // 70.7 where its buoyant twin stands at 2.09.
    v.Pw.assign(n + 1, 0.0);
    v.janbuPass = 3;
    {
      constexpr double gw = 10.0;
      auto head = [&](const Slice& q) { return q.u > 0 ? 0.5 * (q.y1 + q.y2) + q.u / gw : -1e30; };
      for (size_t k = 1; k < n; ++k) {
        const double hd = 0.5 * (head(s[k - 1]) + head(s[k])), yb = s[k].y1, yg = s[k].yt1;
        const double below = std::max(hd - yb, 0.0), above = std::max(hd - yg, 0.0);
        if (hd > -1e29) v.Pw[k] = 0.5 * gw * (below * below - above * above);
      }
    }
    if (st.janbuSimplifiedStart) {
      // Simplified Janbu first; its interslice normal forces give the shear once.
      double F1;
      v.janbuPass = 1;
      const int ok = SolveForceK(0, Ff0, &F1);
      v.janbuPass = 3;
      if (!ok) return done(0);
      for (size_t i = 0; i < n; ++i) {
        double a, l, t, Ub, w, hl, hr;
        Geometry(s[i], &a, &l, &t, &Ub, &w, &hl, &hr);
        const double El0 = v.El[i] - v.Pw[i], Er0 = v.Er[i] - v.Pw[i + 1];
        v.Xl[i] = (El0 * (hr - hl) + (Er0 - El0) * hl) / w + El0 * std::tan(a);
        if (i > 0) v.Xr[i - 1] = v.Xl[i];
      }
      v.Xr[n - 1] = 0;
    }
    if (!SolveForceK(0, Ff0, &Ff)) return done(0);
    if (st.janbuRule == 2) {
      // The rule that marches each slice's moments amplifies the side force by
      // 1/(1 - g h/w) a slice: on narrow slices beside tall thrust lines it grows
      // past anything the mass can carry (1e30 where the mass weighs 3756 kN),
      // and the factor the force balance then settles on is not the slope's.
      double weight = 0;
      for (const Slice& q : s) weight += std::fabs(static_cast<double>(q.W));
      auto wild = [&](double x) { return !std::isfinite(x) || std::fabs(x) > 10.0 * weight; };
      bool ranAway = !std::isfinite(Ff);
      for (size_t i = 0; i < n && !ranAway; ++i)
        ranAway = wild(v.El[i]) || wild(v.Er[i]) || wild(v.Xl[i]) || wild(v.Xr[i]);
      if (ranAway) {
        char text[96];
        std::snprintf(text, sizeof text, "注意：迭代%d次仍未达到1/100的精度 !", maxIter);
        r.message = text;
        if (G_bShowSolveMessages) tell_error(0, text);
        return done(0);
      }
    }
    return accept(Ff, 0);
  }
  // Both balances are always tried: when both fail, the moment balance's reason is the one kept.
  const int forceSettled = SolveForceK(0, Ff0, &Ff), momentSettled = SolveMomentK(0, Fm0, &Fm);
  if (!forceSettled || !momentSettled) return done(0);
  if (std::fabs(Ff - Fm) <= pairTol) return accept(0.5 * (Ff + Fm), 0);
  tried(0);
  {
    // Both balances far out first: when they still lie the same way round
    // there, stepping lambda would only end in the same failure much later.
    const int said = G_bShowSolveMessages;
    G_bShowSolveMessages = 0;
    double F1 = 0, M1 = 0;
    const bool both = SolveForceK(st.probeLambda, Ff, &F1) && SolveMomentK(st.probeLambda, Fm, &M1);
    G_bShowSolveMessages = said;
    r.error = 0;
    r.message.clear();
    if (both && F1 > 0.00001 && M1 > 0.00001 && (F1 >= M1) == (Ff >= Fm)) {
      if (G_bShowSolveMessages) r.error = 3;
      return done(0);
    }
  }
  double lam = 0, pF = Ff, pM = Fm;
  for (int i = 1; i < maxIter; ++i) {
    lam += st.lambdaStep;
    const int forceStep = SolveForceK(lam, pF, &Ff), momentStep = SolveMomentK(lam, pM, &Fm);
    if (!forceStep || !momentStep) return done(0);
    tried(lam);
    if (std::fabs(Ff - Fm) <= pairTol) return accept(0.5 * (Ff + Fm), lam);
    if ((1000 * Ff >= 1000 * Fm) != (1000 * pF >= 1000 * pM)) {
      // The crossing of the two balances' chords between the last two steps
      // kept, taken a thousand times larger so that the tolerance of a meeting
      // is fine against factors and lambdas of order 1.
      const size_t k = r.lambdas.size() - 1;
      float x = 0, y = 0;
      if (JH_GetInterPoint_LineSection_LineSection(
              1000 * r.lambdas[k - 1], 1000 * r.forceF[k - 1], 1000 * r.lambdas[k], 1000 * r.forceF[k],
              1000 * r.lambdas[k - 1], 1000 * r.momentF[k - 1], 1000 * r.lambdas[k], 1000 * r.momentF[k], x, y,
              0.00001f))
        return accept(y / 1000, x / 1000);
    }
    pF = Ff, pM = Fm;
  }
  r.error = 4;
  r.message = "方程组在容许迭代误差内无解，计算失败 !";
  return done(0);
}

}  // namespace slipcal
