#include "calc/guo_theory.h"

#include <cmath>

#include "drawkit3d/numerics.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Integral of cos(j u) cos(k u) over 0 ... phi.
double CosCos(int j, int k, double phi) {
  const int d = j - k, s = j + k;
  const double a = d == 0 ? phi : std::sin(d * phi) / d;
  const double b = s == 0 ? phi : std::sin(s * phi) / s;
  return (a + b) / 2;
}

// Integral over -1 ... xi of f(s) T_k(s) / sqrt(1 - s^2), f a cubic in
// (xi - s) given by the cosine coefficients A[0..3] of f(-cos u): with
// s = -cos u the weight goes and T_k(-cos u) = (-1)^k cos(k u).
double WeightedIntegral(const double* A, int n, int k, double xi) {
  const double phi = std::acos(std::fmax(-1.0, std::fmin(1.0, -xi)));
  double sum = 0;
  for (int j = 0; j < n; ++j) sum += A[j] * CosCos(j, k, phi);
  return k % 2 ? -sum : sum;
}

// (xi - s)^3 = (xi + cos u)^3 in cosines of u.
double Cube(int k, double xi) {
  const double A[4] = {xi * xi * xi + 1.5 * xi, 3 * xi * xi + 0.75, 1.5 * xi, 0.25};
  return WeightedIntegral(A, 4, k, xi);
}
double Linear(int k, double xi) {
  const double A[2] = {xi, 1};
  return WeightedIntegral(A, 2, k, xi);
}
double Constant(int k, double xi) {
  const double A[1] = {1};
  return WeightedIntegral(A, 1, k, xi);
}

double Chebyshev(int k, double x) { return std::cos(k * std::acos(std::fmax(-1.0, std::fmin(1.0, x)))); }

}  // namespace

GuoHalfPlaneBeam::GuoHalfPlaneBeam(double t, int terms) : m_dT(t), m_nTerms(terms) {}

bool GuoHalfPlaneBeam::Solve() {
  const int n = m_nTerms, size = n + 2;
  std::vector<double> a(static_cast<size_t>(size) * size, 0.0), b(size, 0.0);
  for (int i = 0; i < n; ++i) {
    const double xi = -std::cos((i + 0.5) * kPi / n);
    double* row = &a[static_cast<size_t>(i) * size];
    for (int k = 0; k < n; ++k) {
      const double settle = k == 0 ? kPi * std::log(2.0) : kPi / k * Chebyshev(k, xi);
      row[k] = settle + m_dT / 3 * Cube(k, xi);
    }
    row[n] = -1, row[n + 1] = -xi;
    // The loads' share of the bending, 2t B, and the edge loads' settlement.
    double bend = m_dUniform * std::pow(xi + 1, 4) / 24;
    for (const Point& f : m_aForce)
      if (xi > f.at) bend += f.value * std::pow(xi - f.at, 3) / 6;
    for (const Point& c : m_aCouple)
      if (xi > c.at) bend -= c.value * std::pow(xi - c.at, 2) / 2;
    double settle = 0;
    for (const Point& e : m_aEdge) settle -= e.value * std::log(std::fabs(xi - e.at));
    b[i] = 2 * m_dT * bend - settle;
  }
  double force = 2 * m_dUniform, moment = 0;
  for (const Point& f : m_aForce) force += f.value, moment += f.value * f.at;
  for (const Point& c : m_aCouple) moment += c.value;
  a[static_cast<size_t>(n) * size + 0] = kPi;
  b[n] = force;
  if (n > 1) a[static_cast<size_t>(n + 1) * size + 1] = kPi / 2;
  b[n + 1] = moment;
  if (!gaussj(a.data(), size, b.data(), 1)) return false;
  m_aCoef.assign(b.begin(), b.begin() + n);
  return true;
}

double GuoHalfPlaneBeam::PressureShear(double xi) const {
  double s = 0;
  for (int k = 0; k < m_nTerms; ++k) s += m_aCoef[k] * Constant(k, xi);
  return s;
}

double GuoHalfPlaneBeam::Pressure(double xi, double strip) const {
  if (std::fabs(xi) >= 1) {
    return xi > 0 ? (PressureShear(1) - PressureShear(1 - strip)) / strip
                  : (PressureShear(-1 + strip) - PressureShear(-1)) / strip;
  }
  double s = 0;
  for (int k = 0; k < m_nTerms; ++k) s += m_aCoef[k] * Chebyshev(k, xi);
  return s / std::sqrt(1 - xi * xi);
}

double GuoHalfPlaneBeam::LoadShear(double xi) const {
  double s = m_dUniform * (xi + 1);
  for (const Point& f : m_aForce)
    if (xi > f.at) s += f.value;
  return s;
}

double GuoHalfPlaneBeam::LoadMoment(double xi) const {
  double m = m_dUniform * (xi + 1) * (xi + 1) / 2;
  for (const Point& f : m_aForce)
    if (xi > f.at) m += f.value * (xi - f.at);
  for (const Point& c : m_aCouple)
    if (xi > c.at) m -= c.value;
  return m;
}

double GuoHalfPlaneBeam::Shear(double xi) const { return PressureShear(xi) - LoadShear(xi); }

double GuoHalfPlaneBeam::Moment(double xi) const {
  double m = 0;
  for (int k = 0; k < m_nTerms; ++k) m += m_aCoef[k] * Linear(k, xi);
  return m - LoadMoment(xi);
}
