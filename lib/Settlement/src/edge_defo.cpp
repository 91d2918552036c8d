/*
 * Integrates a linearly varying edge load against a half-space or half-plane distance kernel. Each
 * settlement method copies the load and distances into one shared state, because the integrands
 * receive only x, then hands its integrand to Romberg. Romberg refines a trapezoid sum step by
 * step and extrapolates the latest sums to zero spacing with polint. The shared state and the
 * stored sum allow one integration at a time.
 */
#include "settlement/edge_defo.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/messages.h"

namespace settlement {

namespace {

// The integrands read the load and the object's distances from here.
struct EdgeState {
  EdgeLoad load;
  double offset = 0;
  double reference = 0;
  int farSide = 0;
};
EdgeState g_edge;

double Intensity(double x) {
  const double l = g_edge.load.X2;
  return g_edge.load.P1 + (double(g_edge.load.P2) - g_edge.load.P1) * x / l;
}

double Distance(double x) {
  const double l = g_edge.load.X2;
  const double r = g_edge.farSide == 1 ? g_edge.load.X1 + g_edge.offset + (l - x) : x + g_edge.offset + g_edge.load.X1;
  // The floor keeps the quotient and the logarithm finite where the load touches the point.
  return std::max(r, 0.000001);
}

double HalfSpaceIntegrand(double x) { return Intensity(x) / Distance(x); }

double HalfPlaneIntegrand(double x) {
  const double l = g_edge.load.X2;
  const double r = Distance(x);
  const double D = g_edge.farSide == 1 ? g_edge.reference + (l - x) : x + g_edge.reference;
  // R is at least 100 r, so the logarithm never falls below ln 100, about 4.6.
  const double R = std::max(100.0 * r, D);
  return Intensity(x) * std::log(R / r);
}

}  // namespace

double CAL_TXDEFO::HalfSpaceSettlement() {
  // The length check also protects the division by X2 in Intensity.
  if (!load || load->X2 < 0.000001f) return 0.0;
  g_edge = {*load, offset, reference, farSide};
  return Romberg(HalfSpaceIntegrand, 0.0, load->X2);
}

double CAL_TXDEFO::HalfPlaneSettlement() {
  if (!load || load->X2 < 0.000001f) return 0.0;
  g_edge = {*load, offset, reference, farSide};
  return Romberg(HalfPlaneIntegrand, 0.0, load->X2);
}

double CAL_TXDEFO::Trapezoid(double (*f)(double), double A, double B, int j) {
  if (j == 1) {
    m_fTrapezoidSum = (B - A) / 2.0 * (f(A) + f(B));
    return m_fTrapezoidSum;
  }
  // Calls 2, 3 and 4 add 1, 2 and 4 midpoints, so j must start at 1 and rise by one.
  const long points = 1L << (j - 2);
  const double h = (B - A) / points;
  double sum = 0.0;
  for (long k = 0; k < points; ++k) sum += f(A + (k + 0.5) * h);
  m_fTrapezoidSum = (m_fTrapezoidSum + (B - A) * sum / points) / 2.0;
  return m_fTrapezoidSum;
}

void CAL_TXDEFO::polint(const double* xa, const double* ya, int n, double x, double& y, double& dy) {
  std::vector<double> c(ya, ya + n), d(ya, ya + n);
  int ns = 0;
  double dif = std::fabs(x - xa[0]);
  for (int i = 1; i < n; ++i) {
    const double dift = std::fabs(x - xa[i]);
    if (dift < dif) {
      ns = i;
      dif = dift;
    }
  }
  y = ya[ns--];
  dy = 0.0;
  for (int m = 1; m < n; ++m) {
    for (int i = 0; i < n - m; ++i) {
      const double ho = xa[i] - x, hp = xa[i + m] - x;
      const double w = c[i + 1] - d[i];
      const double den = ho - hp;
      if (den == 0.0) {
        tell_error(301, "Error in polint");
        return;
      }
      d[i] = hp * w / den;
      c[i] = ho * w / den;
    }
    // The last correction added to y doubles as the error estimate.
    dy = (2 * (ns + 1) < (n - m)) ? c[ns + 1] : d[ns--];
    y += dy;
  }
}

double CAL_TXDEFO::Romberg(double (*f)(double), double A, double B) {
  constexpr int kSteps = 20, kPoints = 5;
  // Index 0 is unused; h needs one more element because step 20 still writes h[21].
  double s[kSteps + 1], h[kSteps + 2];
  h[1] = 1.0;
  double S = 0.0, dS = 0.0;
  for (int j = 1; j <= kSteps; ++j) {
    s[j] = Trapezoid(f, A, B, j);
    if (j >= kPoints) {
      polint(&h[j - kPoints + 1], &s[j - kPoints + 1], kPoints, 0.0, S, dS);
      if (std::fabs(dS) <= 0.0001 * std::fabs(S) || std::fabs(S) < 0.0001) return S;
    }
    // h stands for the squared spacing, so halving the spacing quarters it.
    h[j + 1] = h[j] / 4.0;
  }
  tell_error(0, "龙贝格积分函数中跌代次数大于20");
  return S;
}

}  // namespace settlement
