// The linear triangle of the seepage mesh and the soil-water laws that make
// the analysis non-linear.
#include <cmath>

#include "PorflowFem.h"

namespace {

struct Geometry {
  double area;
  double b[2][3];  // gradient matrix
};

Geometry Shape(const double* x, const double* y) {
  Geometry g{};
  g.area = 0.5 * ((x[1] * y[2] - x[2] * y[1]) + (x[2] * y[0] - x[0] * y[2]) + (x[0] * y[1] - x[1] * y[0]));
  const double f = 1.0 / (2.0 * g.area);
  g.b[0][0] = f * (y[1] - y[2]), g.b[0][1] = f * (y[2] - y[0]), g.b[0][2] = f * (y[0] - y[1]);
  g.b[1][0] = f * (x[2] - x[1]), g.b[1][1] = f * (x[0] - x[2]), g.b[1][2] = f * (x[1] - x[0]);
  return g;
}

void Permeability(double kx, double ky, double c, double s, double d[2][2]) {
  d[0][0] = kx * c * c + ky * s * s;
  d[0][1] = d[1][0] = (kx - ky) * s * c;
  d[1][1] = kx * s * s + ky * c * c;
}

}  // namespace

TriShape TriElementShape(const double* x, const double* y, double angle) {
  const Geometry g = Shape(x, y);
  TriShape t{};
  t.area = g.area;
  for (int a = 0; a < 2; ++a)
    for (int i = 0; i < 3; ++i) t.b[a][i] = g.b[a][i];
  t.c = std::cos(angle), t.s = std::sin(angle);
  // A sum of the entries is finite only when every entry is.
  double sum = t.area;
  for (int a = 0; a < 2; ++a)
    for (int i = 0; i < 3; ++i) sum += t.b[a][i];
  t.plainAxes = t.c == 1.0 && t.s == 0.0 && std::isfinite(sum);
  return t;
}

void TriElementConductivity(double* ke, const TriShape& g, double kx, double ky, unsigned entries) {
  if (g.plainAxes && std::isfinite(kx) && std::isfinite(ky)) {
    // Axes along x and y on a sound triangle: the cross products are zeros,
    // which leave the sum as it was, and the diagonal of D is kx and ky.
    for (int i = 0; i < 3; ++i) {
      const double p0 = g.b[0][i] * kx, q1 = g.b[1][i] * ky;
      for (int j = 0; j < 3; ++j) {
        if (!(entries >> (i * 3 + j) & 1u)) continue;
        double s = 0;
        s += p0 * g.b[0][j];
        s += q1 * g.b[1][j];
        ke[i * 3 + j] = g.area * s;
      }
    }
    return;
  }
  double d[2][2];
  Permeability(kx, ky, g.c, g.s, d);
  for (int i = 0; i < 3; ++i) {
    // The four products of Bᵀ·D·B summed in their row order, written out: the
    // iterations form every element's matrix again.
    const double p0 = g.b[0][i] * d[0][0], p1 = g.b[0][i] * d[0][1];
    const double q0 = g.b[1][i] * d[1][0], q1 = g.b[1][i] * d[1][1];
    for (int j = 0; j < 3; ++j) {
      if (!(entries >> (i * 3 + j) & 1u)) continue;
      double s = 0;
      s += p0 * g.b[0][j];
      s += p1 * g.b[1][j];
      s += q0 * g.b[0][j];
      s += q1 * g.b[1][j];
      ke[i * 3 + j] = g.area * s;
    }
  }
}

void TriElementConductivity(double* ke, const double* x, const double* y, double kx, double ky, double angle) {
  TriElementConductivity(ke, TriElementShape(x, y, angle), kx, ky);
}

void TriElementVelocity(const TriShape& g, double kx, double ky, const double* h, double* q, double* grad) {
  double d[2][2];
  Permeability(kx, ky, g.c, g.s, d);
  for (int a = 0; a < 2; ++a) grad[a] = g.b[a][0] * h[0] + g.b[a][1] * h[1] + g.b[a][2] * h[2];
  q[0] = d[0][0] * grad[0] + d[0][1] * grad[1];
  q[1] = d[1][0] * grad[0] + d[1][1] * grad[1];
}

void TriElementVelocity(const double* x, const double* y, double kx, double ky, double angle, const double* h,
                        double* q, double* grad) {
  TriElementVelocity(TriElementShape(x, y, angle), kx, ky, h, q, grad);
}

void TriElementStorage(double* me, const double* x, const double* y, double cm) {
  const double area = Shape(x, y).area;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) me[i * 3 + j] = (i == j ? 2.0 : 1.0) * cm * area / 12.0;
}

double CPorflowElement::RelPermeability(double s, double k) {
  double n, c;
  if (k <= 0.0010368) {
    n = 3.0, c = 0.0001;
  } else if (k <= 0.5184) {
    // This class's coefficient ends at 0.0491, above the next class's 0.005:
    // the law steps at this bound as its exponent steps at every bound.
    n = 2.8, c = 0.0001 + 0.049 * (k - 0.0010368) / 0.5173632;
  } else if (k <= 1.0368) {
    n = 2.6, c = 0.005 + 0.005 * (k - 0.5184) / 0.5184;
  } else if (k <= 5.184) {
    n = 2.4, c = 0.01 + 0.04 * (k - 1.0368) / 4.1472;
  } else if (k <= 20.736) {
    n = 2.2, c = 0.05 + 0.05 * (k - 5.184) / 15.552;
  } else if (k <= 51.84) {
    n = 2.0, c = 0.1 + 0.4 * (k - 20.736) / 31.104;
  } else {
    n = 1.0, c = 0.5 + 0.5 * (k - 51.84) / 48.16;
  }
  return k / (1.0 + c * std::pow(s, n));
}

void CPorflowElement::UnsaturatedConductivity(double meanP, double& kx, double& ky) const {
  const double floor = static_cast<double>(1e-6f);
  const double s = -meanP;
  kx = RelPermeability(s, m_fKx);
  // An isotropic soil's second law is its first.
  ky = m_fKy == m_fKx ? kx : RelPermeability(s, m_fKy);
  if (kx < floor) kx = floor;
  if (ky < floor) ky = floor;
}

void CPorflowElement::GetCapacity(double pStart, double pNow, double& cm) const {
  const double ts = m_fThetaS, tr = ts * m_fResidual, a = m_fSlope;
  const double hr = -(ts - tr) / a;
  auto theta = [&](double p) { return p > 0 ? ts : (p < hr ? tr : ts + a * p); };
  const double delta = pNow - pStart;
  if (std::fabs(delta) >= 1e-5)
    cm = (theta(pNow) - theta(pStart)) / delta;
  else
    cm = (pNow > 0 || pNow < hr) ? 0.0 : a;
}

bool ResultTimeMatches(float stored, float expected) {
  // The writer's float sum of n steps strays by about n ulps of the time.
  const float scale = std::fabs(expected) > 1.0f ? std::fabs(expected) : 1.0f;
  return std::fabs(stored - expected) <= 1e-4f * scale;
}
