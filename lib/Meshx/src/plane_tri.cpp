/*
 * Computes stiffness matrices, stress matrices and equivalent nodal loads for two plane triangles,
 * one with three nodes and one with six. Node i owns entries 2i (x) and 2i+1 (y) of the load
 * vectors and of the matching matrix rows and columns. Both elements get area coordinates from the
 * same corner coefficients and share one line-load integrator. The six-node element keeps shape
 * derivatives, determinant and inverse Jacobian in members, so Jacboi must run for an integration
 * point before node_derivatives_xy gives derivatives that belong to it.
 */
#include "meshx/plane_tri.h"

#include <cmath>
#include <cstring>

#include "drawkit3d/geometry.h"
#include "drawkit3d/numerics.h"

namespace {

// Integration points of the six-node triangle: the side midpoints, each with a
// third of the natural triangle's area, written to seven digits. The weights
// sum to 0.5000001, so the stiffness stands 2e-7 above the loads' scale.
constexpr double kTri6Points[3][3] = {{0.5, 0.5, 0.0}, {0.0, 0.5, 0.5}, {0.5, 0.0, 0.5}};
constexpr double kTri6Weight = 0.1666667;

void plane_stress_D(double* D, double E, double nu) {
  const double d = E / (1 - nu * nu);
  const double v[9] = {d, d * nu, 0, d * nu, d, 0, 0, 0, d * (1 - nu) / 2};
  std::memcpy(D, v, sizeof v);
}

// a_i, b_i, c_i of the linear triangle and twice its signed area.
double tri_coefficients(const double* x, const double* y, double* a, double* b, double* c) {
  // j and m follow i cyclically, which gives the sum its sign: corners (0,0), (1,0), (0,1) return
  // 1, twice the area 0.5, and swapping two corners returns -1.
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3, m = (i + 2) % 3;
    a[i] = x[j] * y[m] - x[m] * y[j];
    b[i] = y[j] - y[m];
    c[i] = x[m] - x[j];
  }
  return a[0] + a[1] + a[2];
}

// Numerator and A2 change sign together, so the result doesn't depend on the node order. The three
// values sum to 1, and one turns negative outside the triangle. The corners must not lie on one
// line, since A2 would then be zero.
void area_coordinates(const double* x, const double* y, double px, double py, double* N) {
  double a[3], b[3], c[3];
  const double A2 = tri_coefficients(x, y, a, b, c);
  for (int i = 0; i < 3; ++i) N[i] = (a[i] + b[i] * px + c[i] * py) / A2;
}

// Node 3 lies between corners 0 and 1, node 4 between 1 and 2, node 5 between 2 and 0. At L =
// (0.5, 0.5, 0) N[3] is 1 and the other five are 0.
void quadratic_functions(const double* L, double* N) {
  N[0] = L[0] * (2 * L[0] - 1);
  N[1] = L[1] * (2 * L[1] - 1);
  N[2] = L[2] * (2 * L[2] - 1);
  N[3] = 4 * L[0] * L[1];
  N[4] = 4 * L[1] * L[2];
  N[5] = 4 * L[2] * L[0];
}

// Shared line-load integration of both triangles: F[2i], F[2i+1] receive the
// load shared by the shape functions `shape` (n of them) along the segment.
template <class Shape>
void integrate_line_load(const CBaseElement& base, int n, double* F, double q1, double q2, const double* xs,
                         const double* ys, double alpha, Shape shape) {
  std::memset(F, 0, sizeof(double) * 2 * n);
  const double L = get_dist(xs[0], ys[0], xs[1], ys[1]);
  // F is already cleared here, so a segment of no length yields a zero load instead of a division
  // by L.
  if (L <= 0) return;
  // The rule number is an index: rule r has r + 1 points, hence the <= in the loop.
  const int rule = base.m_nGaussRule;
  const double ca = std::cos(alpha), sa = std::sin(alpha);
  for (int k = 0; k <= rule; ++k) {
    const double g = base.m_dGauss[rule][k][0];
    // g = 1 maps to the segment's start and g = -1 to its end. With L = 4 and g = 0.5, s is 1, and
    // a load running from 10 to 30 has q = 10 + 20 * 1 / 4 = 15 there.
    const double s = L / 2 - (L / 2) * g;
    const double px = xs[0] + s / L * (xs[1] - xs[0]);
    const double py = ys[0] + s / L * (ys[1] - ys[0]);
    const double q = q1 + (q2 - q1) * s / L;
    const double w = L / 2 * base.m_dGauss[rule][k][1];
    double N[6];
    shape(px, py, N);
    for (int i = 0; i < n; ++i) {
      F[2 * i] += ca * w * N[i] * q;
      F[2 * i + 1] += sa * w * N[i] * q;
    }
  }
}

}  // namespace

// Plane strain reuses the plane-stress form with converted constants. E = 200, nu = 0.25 become
// 213.33 and 0.3333, giving D[0] = 240. In that branch nu must stay below 0.5, where nu1 reaches 1
// and the divisor 1 - nu1 * nu1 vanishes.
int cal_D_plan(double* D, double E, double nu, int planeStress) {
  if (planeStress) {
    plane_stress_D(D, E, nu);
  } else {
    const double E1 = E / (1 - nu * nu);
    const double nu1 = nu / (1 - nu);
    plane_stress_D(D, E1, nu1);
  }
  return 0;
}

// Strain matrix, 3 rows (x, y, shear) by 6 columns. It holds no position, so strain is constant
// over the element.
int cal_B_plan_tri(double* B, const double* x, const double* y) {
  double a[3], b[3], c[3];
  const double A2 = tri_coefficients(x, y, a, b, c);
  std::memset(B, 0, sizeof(double) * 18);
  for (int i = 0; i < 3; ++i) {
    B[0 * 6 + 2 * i] = b[i] / A2;
    B[1 * 6 + 2 * i + 1] = c[i] / A2;
    B[2 * 6 + 2 * i] = c[i] / A2;
    B[2 * 6 + 2 * i + 1] = b[i] / A2;
  }
  return 1;
}

void CPlanTri3::cal_N(double* N, const double* x, const double* y, double px, double py) const {
  area_coordinates(x, y, px, py, N);
}

void CPlanTri3::stiff_plan_tri(double* K, const double* x, const double* y, double t, double E, double nu) const {
  double B[18], D[9];
  cal_B_plan_tri(B, x, y);
  cal_D_plan(D, E, nu, 0);
  mut_matrix_lr_1(K, B, D, B, 6, 3, 3, 6);
  double a[3], b[3], c[3];
  // The area is signed here, so the corners must run counter-clockwise for a positive stiffness.
  // The last argument 0 above selects plane strain.
  const double A = tri_coefficients(x, y, a, b, c) / 2;
  for (int i = 0; i < 36; ++i) K[i] *= A * t;
}

// A uniform load is split equally: each corner takes a third of q * A, turned by alpha in radians.
void CPlanTri3::eload_plan_tri_mian(double* F, const double* x, const double* y, double q, double alpha) const {
  const double A = area_tri(x[0], y[0], x[1], y[1], x[2], y[2]);
  for (int i = 0; i < 3; ++i) {
    F[2 * i] = std::cos(alpha) * q * A / 3;
    F[2 * i + 1] = std::sin(alpha) * q * A / 3;
  }
}

void CPlanTri3::eload_plan_tri_dian(double* F, const double* x, const double* y, double P, double px, double py,
                                    double alpha) const {
  double N[3];
  cal_N(N, x, y, px, py);
  for (int i = 0; i < 3; ++i) {
    F[2 * i] = P * std::cos(alpha) * N[i];
    F[2 * i + 1] = P * std::sin(alpha) * N[i];
  }
}

void CPlanTri3::eload_plan_tri_xian(double* F, const double* x, const double* y, double q1, double q2,
                                    const double* xs, const double* ys, double alpha) const {
  integrate_line_load(*this, 3, F, q1, q2, xs, ys, alpha,
                      [&](double px, double py, double* N) { cal_N(N, x, y, px, py); });
}

// Two separate results: N is evaluated at (px, py), while the derivative members belong to
// integration point `point`, whatever px and py are. Only the three corners place (px, py), so the
// sides are taken as straight.
void CPlanTri6DC::cal_N(double* N, const double* x, const double* y, double px, double py, int point) {
  double L[3];
  area_coordinates(x, y, px, py, L);
  m_dArea = area_tri(x[0], y[0], x[1], y[1], x[2], y[2]);
  quadratic_functions(L, N);
  const double a = kTri6Points[point][0], b = kTri6Points[point][1], c = kTri6Points[point][2];
  // Xi is the first area coordinate and eta the second; the third is 1 - xi - eta, so its terms
  // enter with a minus sign. At point 0 dXi is 1, 0, 1, 2, -2, -2, which sums to zero as it must
  // for functions that add up to 1.
  const double dXi[6] = {4 * a - 1, 0, 1 - 4 * c, 4 * b, -4 * b, 4 * c - 4 * a};
  const double dEta[6] = {0, 4 * b - 1, 1 - 4 * c, 4 * a, 4 * c - 4 * b, -4 * a};
  std::memcpy(m_dNdXi, dXi, sizeof dXi);
  std::memcpy(m_dNdEta, dEta, sizeof dEta);
}

void CPlanTri6DC::Jacboi(const double* x, const double* y, int point) {
  double N[6];
  // Only the derivatives are wanted; corner 0 merely serves as a valid position and N is dropped.
  cal_N(N, x, y, x[0], y[0], point);
  double J11 = 0, J12 = 0, J21 = 0, J22 = 0;
  for (int k = 0; k < 6; ++k) {
    J11 += m_dNdXi[k] * x[k];
    J12 += m_dNdXi[k] * y[k];
    J21 += m_dNdEta[k] * x[k];
    J22 += m_dNdEta[k] * y[k];
  }
  // For a straight-sided triangle with centred side nodes this is twice the signed area. It must
  // not be zero, because the inverse below divides by it.
  m_dDet = J11 * J22 - J12 * J21;
  m_dG11 = J22 / m_dDet;
  m_dG12 = -J12 / m_dDet;
  m_dG21 = -J21 / m_dDet;
  m_dG22 = J11 / m_dDet;
}

void CPlanTri6DC::node_derivatives_xy(int k, double& dx, double& dy) const {
  dx = m_dG11 * m_dNdXi[k] + m_dG12 * m_dNdEta[k];
  dy = m_dG21 * m_dNdXi[k] + m_dG22 * m_dNdEta[k];
}

void CPlanTri6DC::stiff_plan_tri(double* K, const double* x, const double* y, double t, double E, double nu) {
  std::memset(K, 0, sizeof(double) * 144);
  double D[9];
  plane_stress_D(D, E, nu);
  for (int p = 0; p < 3; ++p) {
    Jacboi(x, y, p);
    double B[6][6];  // node blocks, 3x2 each
    for (int k = 0; k < 6; ++k) {
      double dx, dy;
      node_derivatives_xy(k, dx, dy);
      const double b[6] = {dx, 0, 0, dy, dy, dx};
      std::memcpy(B[k], b, sizeof b);
    }
    // The weights add up to about one half and the determinant is twice the area, so the three
    // points together integrate over the area once.
    const double f = kTri6Weight * m_dDet * t;
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) {
        double k2[4];
        mut_matrix_lr_1(k2, B[i], D, B[j], 2, 3, 3, 2);
        // Block (i, j) is added at row 2i, column 2j of the 12x12 matrix; i = 1, j = 2 starts at
        // K[28]. The sum over the points relies on K being cleared first.
        K[(2 * i) * 12 + 2 * j] += f * k2[0];
        K[(2 * i) * 12 + 2 * j + 1] += f * k2[1];
        K[(2 * i + 1) * 12 + 2 * j] += f * k2[2];
        K[(2 * i + 1) * 12 + 2 * j + 1] += f * k2[3];
      }
  }
}

// Equal-weight mean of D * B over the three points, 3x12 by rows. With straight sides and centred
// side nodes B varies linearly, so this mean is its value at the centroid.
void CPlanTri6DC::Get_DB(double* DB, const double* x, const double* y, double E, double nu) {
  std::memset(DB, 0, sizeof(double) * 36);
  double D[9];
  plane_stress_D(D, E, nu);
  for (int p = 0; p < 3; ++p) {
    Jacboi(x, y, p);
    for (int k = 0; k < 6; ++k) {
      double dx, dy;
      node_derivatives_xy(k, dx, dy);
      const double b[6] = {dx, 0, 0, dy, dy, dx};
      double db[6];
      mut_matrix(db, D, b, 3, 3, 2);
      for (int r = 0; r < 3; ++r) {
        DB[r * 12 + 2 * k] += db[r * 2] / 3;
        DB[r * 12 + 2 * k + 1] += db[r * 2 + 1] / 3;
      }
    }
  }
}

void CPlanTri6DC::eload_plan_tri_mian(double* F, const double* x, const double* y, double q, double alpha) {
  const double A = area_tri(x[0], y[0], x[1], y[1], x[2], y[2]);
  std::memset(F, 0, sizeof(double) * 12);
  // Over a straight-sided triangle the corner functions integrate to zero and each side function
  // to A / 3, so the corners keep their zeros. With q = 6 and A = 2 each side node gets 4.
  for (int i = 3; i < 6; ++i) {
    F[2 * i] = std::cos(alpha) * q * A / 3;
    F[2 * i + 1] = std::sin(alpha) * q * A / 3;
  }
}

void CPlanTri6DC::eload_plan_tri_dian(double* F, const double* x, const double* y, double P, double px, double py,
                                      double alpha) {
  double N[6];
  // Point 0 only satisfies the signature; the load needs N alone. The call still overwrites the
  // stored derivatives, so run Jacboi again before using them.
  cal_N(N, x, y, px, py, 0);
  for (int i = 0; i < 6; ++i) {
    F[2 * i] = P * std::cos(alpha) * N[i];
    F[2 * i + 1] = P * std::sin(alpha) * N[i];
  }
}

void CPlanTri6DC::eload_plan_tri_xian(double* F, const double* x, const double* y, double q1, double q2,
                                      const double* xs, const double* ys, double alpha) {
  integrate_line_load(*this, 6, F, q1, q2, xs, ys, alpha,
                      [&](double px, double py, double* N) { cal_N(N, x, y, px, py, 0); });
}
