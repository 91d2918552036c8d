// General limit equilibrium of a set of slices: normal forces by marching the
// interslice forces across the mass, the factor from force or moment balance,
// and both at once (interslice shear X = lambda f(x) E).
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calc/SlipcalCalc.h"
#include "drawkit3d/messages.h"

namespace slipcal {

thread_local int G_bShowSolveMessages = 1;

namespace {
constexpr double kPi = 3.14159265358979323846;

struct March {
  double En = 0;       // interslice normal force left over at the right end
  double moment = 0;   // moment of every external and base force about the point
  double drive = 0;    // the base normal forces' and the loads' push down the slope
  double shear = 0;    // the base shear's part of the moment
  int ok = 1;
};

// The base pore force along the base, from the water given per unit width of
// the slice. A polyline's pore pressure at the base middle is the whole head
// of the water line, the outside water standing on the ground included: adding
// that water's weight again would have a drowned slope float off.
double BaseWater(const Slice& q, bool polyline, double l, double b) {
  return (polyline ? static_cast<double>(q.U) : static_cast<double>(q.U) + q.Pwy) * l / b;
}

// Slice by slice from the left end (E = 0 there): each slice's base normal
// force and right-hand interslice force from its two balances.
// The side forces carry the shear mobilised at Fe where one is given, the
// normal forces always at F.
March Run(const std::vector<Slice>& s, double F, double lambda, int halfSine, double mx, double my,
          std::vector<Slice>* forces = nullptr, const SolveSettings* st = nullptr, double Fe = 0) {
  const bool bounded = st && st->polyline;
  // The polyline solution's divisor of N: never near 0, never below the item's least value.
  auto bound = [&](double m) {
    if (std::fabs(m) < 0.00001) m = 0.00001;
    return m < st->minMAlpha ? static_cast<double>(st->minMAlpha) : m;
  };
  March m;
  if (forces) *forces = s;
  const double xa = s.front().x1, span = std::max(1e-6, static_cast<double>(s.back().x2 - xa));
  auto f = [&](double x) {
    if (!halfSine) return 1.0;
    if (st && st->fx) return static_cast<double>(st->fx(static_cast<float>(x)));
    return std::sin(kPi * (x - xa) / span);
  };
  double E = 0, X = 0;
  for (const Slice& q : s) {
    const double a = q.Alpha(), l = q.Length(), t = std::tan(static_cast<double>(q.fai));
    const double b = std::max(static_cast<double>(q.Width()), 1e-9);
    const double Ub = BaseWater(q, bounded, l, b);
    const double A = (q.c * l + q.Jr - Ub * t) / F, B = t / F;
    const double fr = f(q.x2);
    const double ca = std::cos(a), sa = std::sin(a);
    // External loads: vertical (down) and the net push towards -x.
    const double Wv = q.W + q.J * std::sin(q.thJ);
    const double Qx = q.Q - q.Hs - q.Pwx + q.J * std::cos(q.thJ);
    double den = ca + B * sa - lambda * fr * (B * ca - sa);
    if (bounded) den = bound(den);
    if (std::fabs(den) < 1e-9) {
      m.ok = 0;
      den = den < 0 ? -1e-9 : 1e-9;
    }
    const size_t k = static_cast<size_t>(&q - s.data()) + 1;
    double N = (Wv - X - A * sa + lambda * fr * (E + A * ca - Qx)) / den;
    // A base pressed less than its water pushes it carries no friction, and no tension either.
    if (bounded && N < Ub) N = Ub;
    const double S = A + B * N;
    const double En = E + (Fe ? S * F / Fe : S) * ca - N * sa - Qx;
    m.drive += N * sa + Qx;
    const double xm = 0.5 * (q.x1 + q.x2), ym = 0.5 * (q.y1 + q.y2);
    const double fx = S * ca - N * sa, fy = S * sa + N * ca;
    m.moment += (xm - mx) * (-Wv) + (q.yQa - my) * q.Q + (ym - my) * q.J * std::cos(q.thJ) - (q.yHs - my) * q.Hs -
                (q.yPw - my) * q.Pwx - q.Ms + (xm - mx) * fy - (ym - my) * fx;
    m.shear += (xm - mx) * S * sa - (ym - my) * S * ca;
    const double Xr = lambda * fr * En;
    if (forces) {
      Slice& o = (*forces)[k - 1];
      o.N = static_cast<float>(N), o.T = static_cast<float>(S);
      if (bounded) {
        // The report's base shear is the soil's alone; the bar shows the part of its pull the factor mobilises.
        o.T = static_cast<float>(((N - Ub) * t + q.c * l) / F);
        o.Jr = static_cast<float>(q.Jr / F);
      }
      o.El = static_cast<float>(E), o.Er = static_cast<float>(En);
      o.Xl = static_cast<float>(X), o.Xr = static_cast<float>(Xr);
    }
    E = En;
    X = Xr;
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
    if (std::fabs(b - a) < 1e-6 * std::max(1.0, b)) {
      // Stuck at a bound of the clamp: g has no root there, the march only ran out of range.
      if (b <= 0.01 || b >= 1000.0) break;
      return static_cast<float>(b);
    }
  }
  return kNoSliding;
}
}  // namespace

std::vector<Slice> SliceForces(const std::vector<Slice>& s, float F, float lambda, int halfSine,
                               const SolveSettings* st) {
  std::vector<Slice> out;
  if (!s.empty() && F > 0.00001f && F < kNoResult) Run(s, F, lambda, halfSine, 0, 0, &out, st);
  return out;
}

float ForceFactor(const std::vector<Slice>& s, float lambda, int halfSine, float F0) {
  if (s.empty()) return kNoSliding;
  return SolveF([&](double F) { return Run(s, F, lambda, halfSine, 0, 0).En; }, F0);
}

float MomentFactor(const std::vector<Slice>& s, float lambda, int halfSine, float mx, float my, float F0) {
  if (s.empty()) return kNoSliding;
  return SolveF([&](double F) { return Run(s, F, lambda, halfSine, mx, my).moment; }, F0);
}

namespace {
// The base's geometry as generalised Janbu reads it: inclination, length,
// friction, pore force, width and the thrust line's heights at a third.
void Geometry(const Slice& q, const SolveSettings& st, double* a, double* l, double* t, double* Ub, double* w,
              double* hl, double* hr) {
  *a = q.Alpha(), *l = q.Length(), *t = std::tan(static_cast<double>(q.fai));
  *w = std::max(static_cast<double>(q.Width()), 1e-9);
  *Ub = BaseWater(q, st.polyline, *l, *w);
  *hl = (q.yt1 - q.y1) / 3.0, *hr = (q.yt2 - q.y2) / 3.0;
}

// The base forces of a slice taken at a factor of 1 and no interslice force,
// which both starting factors read.
struct StartSlice {
  double a, l, t, Ub, ca, sa, Wv, Qx, N0, S0;
};
StartSlice Start(const Slice& q, const SolveSettings& st) {
  StartSlice o;
  o.a = q.Alpha(), o.l = q.Length(), o.t = std::tan(static_cast<double>(q.fai));
  const double b = std::max(static_cast<double>(q.Width()), 1e-9);
  o.ca = std::cos(o.a), o.sa = std::sin(o.a);
  o.Ub = BaseWater(q, st.polyline, o.l, b);
  o.Wv = q.W + q.J * std::sin(q.thJ), o.Qx = q.Q - q.Hs - q.Pwx + q.J * std::cos(q.thJ);
  double m = o.ca + o.sa * o.t;
  if (std::fabs(m) < 1e-5) m = 1e-5;
  if (st.polyline && m < st.minMAlpha) m = st.minMAlpha;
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

double CHuaMian::EstimateForceK() const {
  const SolveState& v = m_Solve;
  double Rf = 0, Df = 0;
  for (const Slice& q : v.s) {
    const StartSlice o = Start(q, v.st);
    Rf += o.S0 * o.ca;
    Df += o.N0 * o.sa + o.Qx;
  }
  return Df < 1e-5 ? 10000.0 : std::max(Rf, 0.0) / Df;
}

double CHuaMian::EstimateMomentK() const {
  const SolveState& v = m_Solve;
  const double mx = v.mx, my = v.my;
  double Rm = 0, Dm = 0;
  for (const Slice& q : v.s) {
    const StartSlice o = Start(q, v.st);
    const double xm = 0.5 * (q.x1 + q.x2), ym = 0.5 * (q.y1 + q.y2);
    // Moments taken positive in the sense the mass turns as it slides (towards -x).
    Rm += o.S0 * ((xm - mx) * o.sa - (ym - my) * o.ca);
    Dm -= (xm - mx) * (-o.Wv) + (q.yQa - my) * q.Q + (ym - my) * q.J * std::cos(q.thJ) - (q.yHs - my) * q.Hs -
          (q.yPw - my) * q.Pwx - q.Ms + o.N0 * ((xm - mx) * o.ca + (ym - my) * o.sa);
  }
  return Dm < 1e-5 ? 10000.0 : std::max(Rm, 0.0) / Dm;
}

double CHuaMian::GetMAlpha(double alpha, double fai, double F, double t) const {
  if (F < 0.00001) F = 0.00001;
  const double B = std::tan(fai) / F;
  double m = std::cos(alpha) + B * std::sin(alpha) - t * (B * std::cos(alpha) - std::sin(alpha));
  if (std::fabs(m) < 0.00001) m = 0.00001;
  return m < m_Solve.st.minMAlpha ? static_cast<double>(m_Solve.st.minMAlpha) : m;
}

// Generalised Janbu's base normal force, with the stored interslice shear
// (method 3) or none; the force balance of both balances marches its own.
double CHuaMian::GetSliceN(int i, double /*lamda*/, double F, double /*El*/) const {
  const SolveState& v = m_Solve;
  if (v.s.empty()) return 0;
  i = std::clamp(i, 0, static_cast<int>(v.s.size()) - 1);
  const Slice& q = v.s[i];
  double a, l, t, Ub, w, hl, hr;
  Geometry(q, v.st, &a, &l, &t, &Ub, &w, &hl, &hr);
  if (F < 0.00001) F = 0.00001;
  const double Wv = q.W + q.J * std::sin(q.thJ);
  const double dX = v.method == 3 && v.janbuPass == 3 ? v.Xr[i] - v.Xl[i] : 0.0;
  const double N = (Wv + dX - (q.c * l + q.Jr - Ub * t) * std::sin(a) / F) / GetMAlpha(a, q.fai, F, 0);
  return std::max(N, Ub);
}

// Residuals scaled by the trial factor, so that the strength terms (which go
// with 1/F) make them nearly linear in F: F times what drives less the soil's
// whole strength (the march's left-over force and moment with the opposite
// sign). A trial near 0 takes its forces at a floor, but the strength is
// never scaled down with F: scaled, both residuals vanished as F did and a
// standing slope could be solved at a factor of 0.
double CHuaMian::ForceResidual(double lam, double F) const {
  SolveState& v = m_Solve;
  const std::vector<Slice>& s = v.s;
  const SolveSettings& st = v.st;
  if (v.method != 3) {
    if (F >= 0.00001) return -F * Run(s, F, lam, v.halfSine, 0, 0, nullptr, &st).En;
    const March m = Run(s, 0.001, lam, v.halfSine, 0, 0, nullptr, &st);
    return F * m.drive - 0.001 * (m.En + m.drive);
  }
  // Generalised Janbu: the force balance with each slice's interslice shear
  // from the thrust line at a third of its height, by the rule the item names
  // (pass 1 is its simplified pass, without the shear).
  const int method = v.janbuPass;
  const size_t n = s.size();
  std::vector<double>&El = v.El, &Er = v.Er, &Xl = v.Xl, &Xr = v.Xr;
  const std::vector<double>& Pw = v.Pw;
  const double Fc = F < 0.00001 ? 0.001 : F;
  if (method == 3 && st.janbuRule == 0) {
    double Ep = 0;
    for (size_t i = 0; i < n; ++i) {
      const Slice& q = s[i];
      double a, l, t, Ub, w, hl, hr;
      Geometry(q, st, &a, &l, &t, &Ub, &w, &hl, &hr);
      // The side force grows by what the slice's own two balances leave at
      // this trial factor, the outside water's push included and the divisor
      // bounded as everywhere else: a closed form without either had a drowned
      // slope at 1.13 (buoyant twin 1.95) and a back scarp at a factor of 0.
      const double ca = std::cos(a);
      v.janbuPass = 1;
      const double N0 = GetSliceN(static_cast<int>(i), lam, Fc, Ep);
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
    Geometry(q, st, &a, &l, &t, &Ub, &w, &hl, &hr);
    const double ca = std::cos(a), sa = std::sin(a), ta = std::tan(a);
    if (st.janbuRule == 2) {
      double hQ = q.yQa - q.y2;
      if (hQ < 0.00001) hQ = 0;
      const double V = q.W + q.J * std::sin(q.thJ);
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
    const double N = GetSliceN(static_cast<int>(i), lam, Fc, Ep);
    const double S = q.c * l + (N - Ub < 0.00001 ? 0.0 : (N - Ub) * t);
    const double Qx = q.Q - q.Hs - q.Pwx + q.J * std::cos(q.thJ);
    if (method == 1 && st.janbuRule == 1) {
      El[i] = Ep;
      Er[i] = Ep + (S + q.Jr) * ca / Fc - N * sa - Qx;
      Xl[i] = Xr[i] = 0;
      Ep = Er[i];
    }
    R += (S + q.Jr) * ca;
    D += N * sa + Qx;
  }
  return F * D - R;
}

double CHuaMian::MomentResidual(double lam, double F) const {
  const SolveState& v = m_Solve;
  if (F >= 0.00001) return -F * Run(v.s, F, lam, v.halfSine, v.mx, v.my, nullptr, &v.st).moment;
  const March m = Run(v.s, 0.00001, lam, v.halfSine, v.mx, v.my, nullptr, &v.st, F);
  return F * (m.shear - m.moment) - 0.00001 * m.shear;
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
    char text[160];
    std::snprintf(text, sizeof text,
                  isMoment ? "力矩方程：λ= %.3f时，迭代%d次未收敛，程序终止此次迭代!"
                           : "力方程：λ= %.3f时，迭代%d次未收敛，程序终止此次迭代!",
                  lam, maxIter);
    v.r.message = text;
    tell_error(6, text);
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

int CHuaMian::StoreSliceForces(double lam, double K) const {
  SolveState& v = m_Solve;
  LEResult& r = v.r;
  m_fK = static_cast<float>(K), m_fLamda = static_cast<float>(lam);
  if (v.method != 3) {
    r.slices = SliceForces(v.s, static_cast<float>(K), static_cast<float>(lam), v.halfSine, &v.st);
    return 1;
  }
  r.slices = v.s;
  for (size_t i = 0; i < v.s.size(); ++i) {
    Slice& o = r.slices[i];
    double a, l, t, Ub, w, hl, hr;
    Geometry(v.s[i], v.st, &a, &l, &t, &Ub, &w, &hl, &hr);
    const double N = GetSliceN(static_cast<int>(i), lam, K, v.El[i]);
    o.N = static_cast<float>(N), o.T = static_cast<float>(((N - Ub) * t + v.s[i].c * l) / K);
    o.Jr = static_cast<float>(v.s[i].Jr / K);
    o.El = static_cast<float>(v.El[i]), o.Er = static_cast<float>(v.Er[i]);
    o.Xl = static_cast<float>(v.Xl[i]), o.Xr = static_cast<float>(v.Xr[i]);
  }
  return 1;
}

int CHuaMian::Calculate(float* K, float* lamda) const { return Solve(K, lamda); }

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
    r.message = "滑动面上没有土条";
    return done(0);
  }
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
    const size_t n = s.size();
    v.El.assign(n, 0.0), v.Er.assign(n, 0.0), v.Xl.assign(n, 0.0), v.Xr.assign(n, 0.0);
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
        Geometry(s[i], st, &a, &l, &t, &Ub, &w, &hl, &hr);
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
  if (!SolveForceK(0, Ff0, &Ff) || !SolveMomentK(0, Fm0, &Fm)) return done(0);
  if (st.polyline && std::fabs(Ff - Fm) <= pairTol) return accept(0.5 * (Ff + Fm), 0);
  tried(0);
  if (std::fabs(Ff - Fm) <= pairTol) return accept(0.5 * (Ff + Fm), 0);
  if (st.polyline) {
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
  double lam = 0, pl = 0, pF = Ff, pM = Fm;
  for (int i = 1; i < maxIter; ++i) {
    lam += st.lambdaStep;
    if (!SolveForceK(lam, pF, &Ff) || !SolveMomentK(lam, pM, &Fm)) return done(0);
    tried(lam);
    if (std::fabs(Ff - Fm) <= pairTol) return accept(0.5 * (Ff + Fm), lam);
    if ((Ff >= Fm) != (pF >= pM)) {
      // The crossing of the two chords between the steps.
      const double df = (Ff - pF) - (Fm - pM);
      const double u = std::fabs(df) < 1e-12 ? 0.5 : (pM - pF) / df;
      return accept(pF + u * (Ff - pF), pl + u * (lam - pl));
    }
    pl = lam, pF = Ff, pM = Fm;
  }
  r.error = 4;
  r.message = "方程组在容许迭代误差内无解，计算失败 !";
  return done(0);
}

LEResult MorgensternPrice(const std::vector<Slice>& s, int halfSine, float mx, float my) {
  return MorgensternPrice(s, halfSine, mx, my, SolveSettings());
}

LEResult MorgensternPrice(const std::vector<Slice>& s, int halfSine, float mx, float my, const SolveSettings& st) {
  CHuaMian h;
  CHuaMian::SolveState& v = h.m_Solve;
  v.s = s, v.st = st, v.halfSine = halfSine, v.mx = mx, v.my = my;
  v.method = st.balance >= 1 && st.balance <= 3 ? st.balance : 0;
  const int said = G_bShowSolveMessages;
  G_bShowSolveMessages = st.messages;
  float K, lam;
  h.Solve(&K, &lam);
  G_bShowSolveMessages = said;
  return v.r;
}

}  // namespace slipcal
