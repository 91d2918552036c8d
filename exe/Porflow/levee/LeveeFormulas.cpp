/*
 * Computes the lengths, tabulated coefficients and equation residuals of a dam seepage
 * calculation, and finds the roots of those residuals by bisection. Results pass through members:
 * GetL stores the bottom width and m_fL, which GetTe, GetT and Fun_E21 read back, so it has to run
 * before them, and GetDeltaL has to run before Fun_E21. The BisectRoot methods hand a residual to
 * one shared search that needs a sign change between its bounds. The Cross methods instead reduce
 * a line meeting a curve to a quadratic and choose the root lying between the two given points.
 */
#include <algorithm>
#include <cmath>

#include "LeveeItem.h"
#include "drawkit3d/messages.h"

namespace {

// Bisection halves its interval until it is 0.0001 m wide; single-precision
// bounds of deep levels cannot get that close, so the interval also ends when
// halving no longer moves a bound, and never after more halvings than a
// float has bits to give.
constexpr int kMaxHalvings = 200;

}  // namespace

// ---- common lengths ------------------------------------------------------------

float CPorflowData_GongShi::GetBottomWidth() {
  m_fTuDi_B = static_cast<float>((static_cast<double>(m_fShangYou_m) + m_fXiaYou_m) * m_fTuDi_h + m_fTuDi_b);
  return m_fTuDi_B;
}

// Seepage length for the current section, stored in m_fL. A core or inclined wall is replaced by
// the thickness of dam soil with the same resistance, so the formulas below can treat the dam as
// uniform. It also refreshes m_fTuDi_B.
float CPorflowData_GongShi::GetL() {
  GetBottomWidth();
  const double h = m_fTuDi_h, H1 = m_fShangYou_H, m1 = m_fShangYou_m, m2 = m_fXiaYou_m, k = m_fTuDi_k;
  float bd = m_fTuDi_b;
  if (m_nTuDiType == 1) {
    m_fXinQiang_d = static_cast<float>((static_cast<double>(m_fXinQiang_B1) + m_fXinQiang_B2) / 2.0);
    // A tight core still passes a trickle: the calculation takes 0.001 m/d and says so.
    if (std::fabs(m_fXinQiang_k) < 1e-7f) {
      tell_error(10, "一般渗流计算中心墙的渗透系数为零！");
      m_fXinQiang_k = 0.001f;
    }
    const double dc = m_fXinQiang_d;
    // With a crest of 6, a mean core thickness of 2 and k ten times the core's, bd = 6 - 2 + 2 *
    // 10 = 24.
    bd = static_cast<float>(m_fTuDi_b - dc + dc * k / m_fXinQiang_k);
    m_fXinQiang_bd = bd;
  } else if (m_nTuDiType == 2) {
    m_fXieQiang_d = static_cast<float>((static_cast<double>(m_fXieQiang_B1) + m_fXieQiang_B2) / 2.0);
    if (std::fabs(m_fXieQiang_k) < 1e-7f) {
      tell_error(10, "一般渗流计算中斜墙的渗透系数为零！");
      m_fXieQiang_k = 0.001f;
    }
    const double ds = m_fXieQiang_d;
    bd = static_cast<float>(m_fTuDi_b - ds + ds * k / m_fXieQiang_k);
    m_fXieQiang_bd = bd;
  } else if (m_nTuDiType != 0) {
    // An unknown dam type keeps the m_fL of the previous call.
    return m_fL;
  }
  const double p = m_fLengTi_h, m3 = m_fLengTi_m;
  switch (m_nPaiShui) {
    case 1: m_fL = static_cast<float>((h - H1) * m1 + bd + h * m2 - m_fRuDian_L0); break;
    // The downstream slope is counted only down to the prism top, and the prism's inner face takes
    // off another p * m3. With h 10, H1 8, m1 3, m2 2, bd 5, p 2 and m3 1 this gives 6 + 5 + 16 -
    // 2 = 25, against 31 without drainage.
    case 2: m_fL = static_cast<float>((h - H1) * m1 + bd + (h - p) * m2 - p * m3); break;
    default: m_fL = static_cast<float>(h * m2 + bd + (h - H1) * m1); break;
  }
  return m_fL;
}

float CPorflowData_GongShi::GetDeltaL() {
  const double m1 = m_fShangYou_m;
  m_fDeltaL = static_cast<float>(m1 * m_fShangYou_H / (2.0 * m1 + 1.0));
  return m_fDeltaL;
}

float CPorflowData_GongShi::GetTe() {
  m_fDiJi_Te = static_cast<float>((static_cast<double>(m_fShangYou_m) * m_fShangYou_H + m_fL) * m_fDiJi_ke);
  return m_fDiJi_Te;
}

float CPorflowData_GongShi::GetT() {
  GetTe();
  // The smaller of the actual and the effective depth; GetTe has just recomputed the latter from
  // the current m_fL.
  return m_fDiJi_T > m_fDiJi_Te ? m_fDiJi_Te : m_fDiJi_T;
}

// Same geometry as GetL but with the real crest width, so walls do not lengthen it, and nothing is
// stored.
float CPorflowData_GongShi::GetLq() const {
  const double h = m_fTuDi_h, H1 = m_fShangYou_H, m1 = m_fShangYou_m, m2 = m_fXiaYou_m, b = m_fTuDi_b;
  const double p = m_fLengTi_h, m3 = m_fLengTi_m;
  switch (m_nPaiShui) {
    case 1: return static_cast<float>((h - H1) * m1 + b + h * m2 - m_fRuDian_L0);
    case 2: return static_cast<float>((h - H1) * m1 + b + (h - p) * m2 - p * m3);
    default: return static_cast<float>((h - H1) * m1 + b + h * m2);
  }
}

// ---- coefficient tables -----------------------------------------------------------

namespace {

// Linear interpolation that holds the end values outside the table. xs must ascend strictly, or
// the division below could hit a zero interval. For GetA0(0.75) the result is 1.248 + (1.183 -
// 1.248) * 0.5 = 1.2155.
float Interpolate(const float* xs, const float* ys, int n, float x) {
  if (x <= xs[0]) return ys[0];
  if (x >= xs[n - 1]) return ys[n - 1];
  for (int i = 0; i + 1 < n; ++i)
    if (x > xs[i] && x <= xs[i + 1])
      return static_cast<float>(ys[i] + (static_cast<double>(ys[i + 1]) - ys[i]) * (static_cast<double>(x) - xs[i]) /
                                            (static_cast<double>(xs[i + 1]) - xs[i]));
  return ys[n - 1];
}

}  // namespace

float CPorflowData_GongShi::GetA0(float m3) {
  static const float xs[] = {0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 100.0f};
  static const float ys[] = {1.347f, 1.248f, 1.183f, 1.142f, 1.115f, 1.098f, 1.085f, 1.0f};
  return Interpolate(xs, ys, 8, m3);
}

float CPorflowData_GongShi::GetPhi(float r) {
  static const float xs[] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.1f, 1.2f, 1.3f};
  static const float ys[] = {1.0f, 0.76f, 0.56f, 0.39f, 0.26f, 0.19f, 0.14f, 0.10f, 0.07f, 0.05f, 0.03f, 0.02f, 0.01f, 0.0f};
  return Interpolate(xs, ys, 14, r);
}

// ---- root finding -------------------------------------------------------------------

namespace {

// The bounds may come in either order. found turns false only when the very first bracket shows no
// sign change or a non-finite product; the return value is then just a.
template <class F>
float Bisect(float a, float b, F f, bool& found) {
  found = true;
  for (int n = 0; n < kMaxHalvings; ++n) {
    const double fa = f(a);
    if (std::fabs(fa) <= 1e-8) return a;
    const double fb = f(b);
    if (std::fabs(fb) <= 1e-8) return b;
    if (fa * fb > 0.0 || !std::isfinite(fa * fb)) {
      found = n > 0;  // a bracket that held a root once keeps its lower end
      return a;
    }
    const float c = a + (b - a) / 2.0f;
    if (c == a || c == b) return a;  // the bounds are neighbouring floats
    const double fc = f(c);
    if (std::fabs(fc) <= 1e-8) return c;
    // The half with the sign change is kept, so a and b go on enclosing the root.
    if (fa * fc < 0.0)
      b = c;
    else
      a = c;
    if (std::fabs(b - a) <= 0.0001f) return a;
  }
  return a;
}

}  // namespace

// Not const, because kinds 1 and 2 reach GetT, which rewrites m_fDiJi_Te.
float CPorflowData_GongShi::BisectRoot(float a, float b, int kind, bool& found) {
  return Bisect(a, b,
                [&](float x) -> double {
                  switch (kind) {
                    case 0: return Fun_E21(x);
                    case 1: return Fun_E32_1(x);
                    case 2: return Fun_E32_2(x);
                    case 4: return Fun_E72(x);
                    // A zero residual makes the search accept a at once and report it as found.
                    default: return 0.0;
                  }
                },
                found);
}

float CPorflowData_GongShi::BisectRoot_He(float a, float b, float dh, bool& found) const {
  return Bisect(a, b, [&](float x) { return Fun_He(x, dh); }, found);
}

// The equation is multiplied out, so x = H2 causes no division by zero. When H2 is 0 the residual
// also vanishes at x = 0, and a search starting exactly there returns 0.
double CPorflowData_GongShi::Fun_E21(double x) const {
  const double H1 = m_fShangYou_H, H2 = m_fXiaYou_H, m2 = m_fXiaYou_m;
  const double L1 = static_cast<float>(m_fL + m_fDeltaL);
  const double w2 = (m2 + 0.5) * (m2 + 0.5);
  const double g = 2.0 * (x - H2) * w2 + m2 * H2;
  return (H1 * H1 - x * x) * (m2 + 0.5) * g - 2.0 * (L1 - m2 * x) * (x - H2) * (g + 2.0 * H2 * w2);
}

// m_fQ must be set beforehand. x has to stay above H2: at x = H2 the first term divides by zero,
// and a bracket starting there is rejected as non-finite.
double CPorflowData_GongShi::Fun_E32_1(double x) {
  const float T = GetT();
  const double H2 = m_fXiaYou_H, m2 = m_fXiaYou_m, k = m_fTuDi_k, k0 = m_fDiJi_k, w = m2 + 0.5;
  return m_fQ / (x - H2) -
         ((k / w) * (1.0 + w * H2 / (w * (x - H2) + 0.5 * m2 * H2 / w)) + k0 * T / (w * (x - H2) + m2 * H2 + 0.44 * T));
}

double CPorflowData_GongShi::Fun_E32_2(double x) {
  const float T = GetT();
  const double H2 = m_fXiaYou_H, m2 = m_fXiaYou_m, k = m_fTuDi_k, k0 = m_fDiJi_k, w = m2 + 0.5;
  return m_fQ / (x - H2) - ((k / m2) * (1.0 + w * H2 / (w * (x - H2) + 0.5 * H2)) + k0 * T / (m2 * x + 0.44 * T));
}

double CPorflowData_GongShi::Fun_E72(double x) const {
  const double k = m_fQiangTouShui_k, T = m_fQiangTouShui_T, t = m_fRuoTouShui_t, k1 = m_fRuoTouShui_k;
  const float A = static_cast<float>(std::sqrt(k1 / (T * k * t)));
  float g = static_cast<float>(0.441f * static_cast<double>(A) * T);
  // The logarithm below is the inverse hyperbolic tangent of g and has no real value above 1.
  if (g > 1.0f) {
    tell_error(20, "双层地基弱透水层等厚有限长渗流计算d'时被零除！");
    g = 0.1f;
  }
  const float dp = static_cast<float>(0.5 * std::log((1.0 + g) / (1.0 - g)) / A);
  const double L1 = m_fRuoTouShui_L1, L2 = m_fRuoTouShui_L2, B = m_fTuDi_B;
  const double H1 = m_fShangYou_H, H2 = m_fXiaYou_H;
  return (H1 - t) / (std::tanh(A * (L2 - x)) / A + std::tanh(A * (dp + L1)) / A + B) / std::cosh(A * (L2 - x)) -
         (t - H2) / (x + 0.441 * T);
}

// x must lie strictly between Hmin and H1, since the logarithm divides by x - Hmin and the first
// term by H1 - x.
double CPorflowData_GongShi::Fun_He(double x, double dh) const {
  const double Hmin = m_fShangYou_Hmin, H1 = m_fShangYou_H, m1 = m_fShangYou_m;
  const double top = Hmin + dh;
  return (top * top - x * x) / (2.0 * m1 * (H1 - x)) - (1.0 + std::log(x / (x - Hmin))) * (x - Hmin) / m1;
}

// Returns 0 on success and 1 on failure, in which case r1 and r2 are left untouched. r1 is the
// larger root only for positive a.
int CPorflowData_GongShi::SolveQuadratic(double a, double b, double c, double& r1, double& r2) {
  if (std::fabs(a) < 1e-8) {
    tell_error(10, "解一元二次方程a为零！");
    return 1;
  }
  const double D = b * b - 4.0 * a * c;
  if (D < 0.0) {
    tell_error(10, "解一元二次方程DELTA为零！");
    return 1;
  }
  r1 = (-b + std::sqrt(D)) / (2.0 * a);
  r2 = (-b - std::sqrt(D)) / (2.0 * a);
  return 0;
}

// Finds x where the line through both points meets y * y = e * x + f. For (0,0), (4,4), e 2 and f
// 0 the roots are 2 and 0; both lie in range, and r1 = 2 wins.
float CPorflowData_GongShi::CrossParabola(float x1, float y1, float x2, float y2, float e, float f) {
  if (std::fabs(x2 - x1) < 1e-7f) return x1;
  if (std::fabs(y2 - y1) < 1e-7f) {
    tell_error(10, "计算斜墙或心墙边界和浸润线的交点时y2 - y1为零！");
    // A level line would make the leading coefficient s * s zero, so it is tilted to keep the
    // quadratic solvable.
    y2 = y1 + 1.0f;
  }
  const double s = (static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1);
  const double c0 = y1 - s * x1;
  double r1 = 0.0, r2 = 0.0;
  if (SolveQuadratic(s * s, 2.0 * s * c0 - e, c0 * c0 - f, r1, r2)) return x2;
  const double lo = std::min(x1, x2), hi = std::max(x1, x2);
  if (r1 >= lo && r1 <= hi) return static_cast<float>(r1);
  if (r2 >= lo && r2 <= hi) return static_cast<float>(r2);
  tell_error(10, "计算斜墙或心墙边界和浸润线的交点时解不在给定的两点之间！");
  return 1.0f;
}

// As CrossParabola, but for the curve x = a * y * y + b * y + c. With a near zero the quadratic
// fails and x2 is returned.
float CPorflowData_GongShi::CrossQuadratic(float x1, float y1, float x2, float y2, float a, float b, float c) {
  if (std::fabs(x2 - x1) < 1e-7f) return x1;
  if (std::fabs(y2 - y1) < 1e-7f) {
    tell_error(10, "计算斜墙或心墙边界和浸润线的交点时y2 - y1为零！");
    y2 = y1 + 1.0f;
  }
  const double s = (static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1);
  const double c0 = y1 - s * x1;
  double r1 = 0.0, r2 = 0.0;
  if (SolveQuadratic(a * s * s, b * s + 2.0 * a * s * c0 - 1.0, a * c0 * c0 + b * c0 + c, r1, r2)) return x2;
  const double lo = std::min(x1, x2), hi = std::max(x1, x2);
  if (r1 >= lo && r1 <= hi) return static_cast<float>(r1);
  if (r2 >= lo && r2 <= hi) return static_cast<float>(r2);
  tell_error(10, "计算斜墙或心墙边界和浸润线的交点时解不在给定的两点之间！");
  return 1.0f;
}
