/*
 * Computes stiffness matrices, stress matrices and equivalent nodal loads for two plane
 * quadrilaterals: one with three freedoms at four corners, one with two freedoms at up to nine
 * nodes. Both map the element to a square with coordinates xi and eta from -1 to 1 and sum over
 * Gauss points. Shape functions, Jacobian and its inverse are kept as members, so the strain
 * blocks describe the point evaluated last and the Jacobian call must come first. Loads are first
 * located on a side or, for point loads, inside the element, and then shared out by the shape
 * functions there.
 */
#include "meshx/plane_quad.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "drawkit3d/numerics.h"

namespace {

// Three-point Gauss rule: positions at plus and minus sqrt(0.6) and 0, weights 5/9, 8/9, 5/9. It
// integrates polynomials up to degree 5 exactly.
constexpr double kG3[3] = {-0.774596669241483, 0.0, 0.774596669241483};
constexpr double kW3[3] = {0.555555555555556, 0.888888888888889, 0.555555555555556};
// Two-point Gauss position 1/sqrt(3). Both weights are 1, which is why the two-point loops contain
// no weight.
constexpr double kG2 = 0.5773502692;
// Degrees to radians with pi as the single-precision constant of the models.
constexpr double kPiF = 3.1415927410125732;
// 2*pi of the axisymmetric ring integrals, as the models were calibrated.
constexpr double kRing = 6.28;
// A point counts as on a side within this fraction of the element's size.
constexpr double kOnSideTol = 1e-6;

// Corners run counter-clockwise in the natural square, starting at (-1, -1). Sides, mid-side
// functions and flags rely on this order.
constexpr double kCornerXi[4] = {-1, 1, 1, -1};
constexpr double kCornerEta[4] = {-1, -1, 1, 1};

// Ends of side s at c = -1 and c = +1 (c along the natural coordinate).
void side_ends(int s, int& m, int& p) {
  // Sides 2 and 3 are listed against the counter-clockwise order so that c grows with xi or eta on
  // every side: side 2 runs from corner 3 at xi = -1 to corner 2 at xi = 1.
  static const int ends[4][2] = {{0, 1}, {1, 2}, {3, 2}, {0, 3}};
  m = ends[s][0];
  p = ends[s][1];
}

// The longest side serves as the size, so the tolerance follows the model's dimensions: a longest
// side of 4 gives 4e-6.
double element_size(const double* x, const double* y) {
  double s = 0;
  for (int i = 0; i < 4; ++i) s = std::max(s, std::hypot(x[(i + 1) % 4] - x[i], y[(i + 1) % 4] - y[i]));
  return s;
}

// Side parameter of a point on side s, or false when it is off the side.
bool point_on_side(const double* x, const double* y, int s, double px, double py, double tol, double& c) {
  int m, p;
  side_ends(s, m, p);
  const double dx = x[p] - x[m], dy = y[p] - y[m];
  const double L2 = dx * dx + dy * dy;
  // A side whose ends coincide has no direction and cannot be matched; leaving here also avoids
  // the divisions by its length.
  if (L2 <= 0) return false;
  // Fraction of the way from end m to end p at the foot of the perpendicular. Dividing tol by L
  // turns the distance into the same kind of fraction for the test at both ends.
  const double f = ((px - x[m]) * dx + (py - y[m]) * dy) / L2;
  const double L = std::sqrt(L2);
  if (f < -tol / L || f > 1 + tol / L) return false;
  // The cross product divided by the length is the perpendicular distance from the side's line.
  const double off = std::fabs((px - x[m]) * dy - (py - y[m]) * dx) / L;
  if (off > tol) return false;
  // Clamping removes the small overshoot that the tolerance lets through, so c stays within -1 to
  // 1. A fraction of 0.25 gives c = -0.5.
  c = -1 + 2 * std::clamp(f, 0.0, 1.0);
  return true;
}

// Bilinear side functions of the four corners at parameter c of side s.
void side_linear(int s, double c, double* N) {
  std::fill(N, N + 4, 0.0);
  int m, p;
  side_ends(s, m, p);
  // The two values add up to 1: c = -0.5 gives 0.75 at end m and 0.25 at end p.
  N[m] = (1 - c) / 2;
  N[p] = (1 + c) / 2;
}

// Must use the same sense of c as side_ends, otherwise a load would land mirrored along its side.
void side_natural(int s, double c, double& xi, double& eta) {
  switch (s) {
    case 0: xi = c; eta = -1; break;
    case 1: xi = 1; eta = c; break;
    case 2: xi = c; eta = 1; break;
    default: xi = -1; eta = c; break;
  }
}

void plane_stress_D3(double* D, double E, double nu) {
  // With E = 24 and nu = 0.2, d is 25, the coupling term 5 and the shear term 24 / 2.4 = 10. The
  // order is x, y, shear, and nu must not be 1 or -1.
  const double d = E / (1 - nu * nu);
  const double v[9] = {d, d * nu, 0, d * nu, d, 0, 0, 0, E / (2 * (1 + nu))};
  std::memcpy(D, v, sizeof v);
}

}  // namespace

QuadSideHit quad_side_of_point(const double* x, const double* y, double px, double py) {
  QuadSideHit hit;
  const double tol = kOnSideTol * element_size(x, y);
  for (int s = 0; s < 4; ++s) {
    double c;
    // The first side that fits is taken. A point at corner 1 lies on sides 0 and 1 and is returned
    // as side 0 with c = 1. When no side fits, the hit goes back as constructed, and callers look
    // for a negative side.
    if (point_on_side(x, y, s, px, py, tol, c)) {
      hit.side = s;
      hit.c0 = hit.c1 = c;
      return hit;
    }
  }
  return hit;
}

QuadSideHit quad_side_of_segment(const double* x, const double* y, const double* xs, const double* ys) {
  QuadSideHit hit;
  const double tol = kOnSideTol * element_size(x, y);
  for (int s = 0; s < 4; ++s) {
    double c0, c1;
    // Both ends must lie on the same side, so a segment that turns a corner is not placed. Sorting
    // c0 and c1 makes the direction in which the segment was entered irrelevant and keeps its
    // half-length from going negative.
    if (point_on_side(x, y, s, xs[0], ys[0], tol, c0) && point_on_side(x, y, s, xs[1], ys[1], tol, c1)) {
      hit.side = s;
      hit.c0 = std::min(c0, c1);
      hit.c1 = std::max(c0, c1);
      return hit;
    }
  }
  return hit;
}

// Newton iteration from the centre for the natural coordinates of a point. For a parallelogram the
// map is linear, so the first step arrives and the second confirms it. A singular Jacobian or 30
// steps without convergence gives false, as does a point outside the element; xi and eta are
// usable only after true.
bool quad_inverse_map(const double* x, const double* y, double px, double py, double& xi, double& eta) {
  xi = eta = 0;
  for (int it = 0; it < 30; ++it) {
    // Starting from -px and -py turns the sums into the difference between the mapped point and
    // the wanted one.
    double fx = -px, fy = -py, a = 0, b = 0, c = 0, d = 0;
    for (int i = 0; i < 4; ++i) {
      const double N = (1 + kCornerXi[i] * xi) * (1 + kCornerEta[i] * eta) / 4;
      const double Nxi = kCornerXi[i] * (1 + kCornerEta[i] * eta) / 4;
      const double Neta = kCornerEta[i] * (1 + kCornerXi[i] * xi) / 4;
      fx += N * x[i];
      fy += N * y[i];
      a += Nxi * x[i];
      b += Neta * x[i];
      c += Nxi * y[i];
      d += Neta * y[i];
    }
    const double det = a * d - b * c;
    if (det == 0) return false;
    // Solves the 2 x 2 system by Cramer's rule; a and b are the derivatives of x by xi and eta, c
    // and d those of y.
    const double dxi = (d * fx - b * fy) / det, deta = (-c * fx + a * fy) / det;
    xi -= dxi;
    eta -= deta;
    if (std::fabs(dxi) + std::fabs(deta) < 1e-13) {
      // The small margin accepts points on the boundary that rounding has pushed outward.
      const double lim = 1 + 1e-9;
      return std::fabs(xi) <= lim && std::fabs(eta) <= lim;
    }
  }
  return false;
}

// ---- four-node quadrilateral with drilling rotations ---------------------------

void CPlanQua4Rot::Get_N(const double* x, const double* y, int ixi, int ieta) {
  Get_N_at(x, y, kG3[ixi], kG3[ieta]);
}

void CPlanQua4Rot::Get_N_at(const double* x, const double* y, double xi, double eta) {
  for (int i = 0; i < 4; ++i) {
    m_dNdXi[i] = kCornerXi[i] * (1 + kCornerEta[i] * eta) / 4;
    m_dNdEta[i] = kCornerEta[i] * (1 + kCornerXi[i] * xi) / 4;
  }
  // Serendipity mid-side functions of sides 1-2, 2-3, 3-4, 4-1 (derivatives).
  const double MdXi[4] = {-xi * (1 - eta), (1 - eta * eta) / 2, -xi * (1 + eta), -(1 - eta * eta) / 2};
  const double MdEta[4] = {-(1 - xi * xi) / 2, -eta * (1 + xi), (1 - xi * xi) / 2, -eta * (1 - xi)};
  for (int i = 0; i < 4; ++i) {
    // Side i leaves corner i and side i + 3 (modulo 4) arrives there. A side's mid-point moves by
    // (dy, -dx) times the difference of its end rotations over 8, so a corner's rotation enters
    // with opposite signs through its two sides. Equal rotations at all corners therefore cancel
    // in these functions.
    const int out = i, in = (i + 3) % 4;
    const int j = (i + 1) % 4, h = (i + 3) % 4;
    const double dxOut = x[j] - x[i], dyOut = y[j] - y[i];
    const double dxIn = x[i] - x[h], dyIn = y[i] - y[h];
    m_dNxdXi[i] = (MdXi[in] * dyIn - MdXi[out] * dyOut) / 8;
    m_dNxdEta[i] = (MdEta[in] * dyIn - MdEta[out] * dyOut) / 8;
    m_dNydXi[i] = (MdXi[out] * dxOut - MdXi[in] * dxIn) / 8;
    m_dNydEta[i] = (MdEta[out] * dxOut - MdEta[in] * dxIn) / 8;
  }
}

void CPlanQua4Rot::Jacboi(const double* x, const double* y, int ixi, int ieta) {
  Jacboi_at(x, y, kG3[ixi], kG3[ieta]);
}

// Evaluates the derivatives first, then builds the Jacobian with the xi derivatives of x and y in
// its first row and the eta derivatives in its second. The G members hold the inverse, so the
// determinant must not be zero.
void CPlanQua4Rot::Jacboi_at(const double* x, const double* y, double xi, double eta) {
  Get_N_at(x, y, xi, eta);
  m_dJ11 = m_dJ12 = m_dJ21 = m_dJ22 = 0;
  for (int i = 0; i < 4; ++i) {
    m_dJ11 += m_dNdXi[i] * x[i];
    m_dJ12 += m_dNdXi[i] * y[i];
    m_dJ21 += m_dNdEta[i] * x[i];
    m_dJ22 += m_dNdEta[i] * y[i];
  }
  m_dDet = m_dJ11 * m_dJ22 - m_dJ12 * m_dJ21;
  m_dG11 = m_dJ22 / m_dDet;
  m_dG12 = -m_dJ12 / m_dDet;
  m_dG21 = -m_dJ21 / m_dDet;
  m_dG22 = m_dJ11 / m_dDet;
}

// Strain block of corner i (3x3; rows ex, ey, gxy; columns u, v, theta).
void CPlanQua4Rot::node_block(int i, double* B) const {
  // Chain rule with the inverse Jacobian of the last evaluated point. The first letter after N
  // names the displacement that the rotation causes, the second the direction of the derivative,
  // hence the shear entry Nxy + Nyx.
  const double Nx = m_dG11 * m_dNdXi[i] + m_dG12 * m_dNdEta[i];
  const double Ny = m_dG21 * m_dNdXi[i] + m_dG22 * m_dNdEta[i];
  const double Nxx = m_dG11 * m_dNxdXi[i] + m_dG12 * m_dNxdEta[i];
  const double Nxy = m_dG21 * m_dNxdXi[i] + m_dG22 * m_dNxdEta[i];
  const double Nyx = m_dG11 * m_dNydXi[i] + m_dG12 * m_dNydEta[i];
  const double Nyy = m_dG21 * m_dNydXi[i] + m_dG22 * m_dNydEta[i];
  const double b[9] = {Nx, 0, Nxx, 0, Ny, Nyy, Ny, Nx, Nxy + Nyx};
  std::memcpy(B, b, sizeof b);
}

void CPlanQua4Rot::Get_Stiff(double* K, const double* x, const double* y, double E, double nu) {
  Get_Stiff(K, x, y, E, nu, 1.0);
}

void CPlanQua4Rot::Get_Stiff(double* K, const double* x, const double* y, double E, double nu, double t) {
  std::memset(K, 0, sizeof(double) * 144);
  double D[9];
  plane_stress_D3(D, E, nu);
  double area = 0;
  for (int k = 0; k < 3; ++k)
    for (int l = 0; l < 3; ++l) {
      Jacboi(x, y, k, l);
      // The absolute value keeps the weight positive when the corners are numbered clockwise.
      const double f = kW3[k] * kW3[l] * std::fabs(m_dDet) * t;
      // Summed without thickness, because the rotation term below multiplies by t itself.
      area += kW3[k] * kW3[l] * std::fabs(m_dDet);
      double B[4][9];
      for (int i = 0; i < 4; ++i) node_block(i, B[i]);
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
          double kb[9];
          mut_matrix_lr_1(kb, B[i], D, B[j], 3, 3, 3, 3);
          // Corner i, component r is row 3i + r of a row-major 12 x 12 matrix: i = 1, r = 2, j =
          // 0, c = 1 is entry 5 * 12 + 1 = 61.
          for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) K[(3 * i + r) * 12 + 3 * j + c] += f * kb[r * 3 + c];
        }
    }
  // Without a term on the rotations, equal rotations at the four corners strain
  // nothing and a mesh of these elements is singular. The penalty on the
  // difference between each corner rotation and the continuum rotation
  // (dv/dx - du/dy)/2, taken at the centre, removes that mode and leaves the
  // rigid rotation free.
  Jacboi_at(x, y, 0, 0);
  const double gamma = E / (2 * (1 + nu));
  double b[12];
  for (int i = 0; i < 4; ++i) {
    const double Nx = m_dG11 * m_dNdXi[i] + m_dG12 * m_dNdEta[i];
    const double Ny = m_dG21 * m_dNdXi[i] + m_dG22 * m_dNdEta[i];
    const double Nxy = m_dG21 * m_dNxdXi[i] + m_dG22 * m_dNxdEta[i];
    const double Nyx = m_dG11 * m_dNydXi[i] + m_dG12 * m_dNydEta[i];
    b[3 * i] = Ny / 2;
    b[3 * i + 1] = -Nx / 2;
    // The 0.25 is the value of each corner's bilinear function at the centre, so b times the
    // displacements is the mean corner rotation minus the continuum rotation there. A rigid
    // rotation makes both equal and b gives zero.
    b[3 * i + 2] = 0.25 - (Nyx - Nxy) / 2;
  }
  const double f = gamma * t * area;
  // The product of b with itself adds a symmetric matrix of rank one, stiffening a single
  // combination of the twelve freedoms. Shear modulus times volume gives it the scale of the other
  // entries.
  for (int r = 0; r < 12; ++r)
    for (int c = 0; c < 12; ++c) K[r * 12 + c] += f * b[r] * b[c];
}

// Builds the 3 x 12 matrix that turns corner displacements into mean stresses. D times B is summed
// with the area weight of each of the nine points and then divided by the total area, so the area
// must not be zero.
void CPlanQua4Rot::Get_DB(double* DB, const double* x, const double* y, double E, double nu) {
  std::memset(DB, 0, sizeof(double) * 36);
  double D[9];
  plane_stress_D3(D, E, nu);
  double area = 0;
  for (int k = 0; k < 3; ++k)
    for (int l = 0; l < 3; ++l) {
      Jacboi(x, y, k, l);
      const double w = kW3[k] * kW3[l] * std::fabs(m_dDet);
      area += w;
      for (int i = 0; i < 4; ++i) {
        double B[9], db[9];
        node_block(i, B);
        mut_matrix(db, D, B, 3, 3, 3);
        for (int r = 0; r < 3; ++r)
          for (int c = 0; c < 3; ++c) DB[r * 12 + 3 * i + c] += w * db[r * 3 + c];
      }
    }
  for (int i = 0; i < 36; ++i) DB[i] /= area;
}

bool CPlanQua4Rot::Get_DianN(const double* x, const double* y, double px, double py) {
  std::fill(m_dDianN, m_dDianN + 4, 0.0);
  // The side test goes first because its tolerance is wider than that of the inverse map, so a
  // point slightly off the boundary is still accepted. A point that fits neither leaves the four
  // values at zero.
  const QuadSideHit hit = quad_side_of_point(x, y, px, py);
  if (hit.side >= 0) {
    side_linear(hit.side, hit.c0, m_dDianN);
    return true;
  }
  double xi, eta;
  if (!quad_inverse_map(x, y, px, py, xi, eta)) return false;
  for (int i = 0; i < 4; ++i) m_dDianN[i] = (1 + kCornerXi[i] * xi) * (1 + kCornerEta[i] * eta) / 4;
  return true;
}

void CPlanQua4Rot::eload_PlanQua4Rot_dian(double* F, const double* x, const double* y, double P, double px,
                                          double py, double angle) {
  const double a = angle * kPiF / 180;
  std::memset(F, 0, sizeof(double) * 12);
  // The result is not checked here: a point outside the element yields zero forces, so callers
  // test the position beforehand. At the centre each corner takes a quarter, and P = 10 gives 2.5
  // each.
  Get_DianN(x, y, px, py);
  for (int i = 0; i < 4; ++i) {
    F[3 * i] = P * std::cos(a) * m_dDianN[i];
    F[3 * i + 1] = P * std::sin(a) * m_dDianN[i];
  }
}

bool CPlanQua4Rot::eload_PlanQua4Rot_mian(double* F, const double* x, const double* y, double qa, double qb,
                                          const double* px, const double* py, double t) {
  std::memset(F, 0, sizeof(double) * 12);
  const QuadSideHit hit = quad_side_of_segment(x, y, px, py);
  if (hit.side < 0) return false;
  int m, p;
  side_ends(hit.side, m, p);
  // Tangent of the side per unit of c, in the sense of the edge-load convention.
  const double sgn = (hit.side == 0 || hit.side == 2) ? -1.0 : 1.0;
  m_dT1 = sgn * (x[p] - x[m]) / 2;
  m_dT2 = sgn * (y[p] - y[m]) / 2;
  // The side's own drilling term: its mid-side displacement carries
  // (dy, -dx)(theta_j - theta_i)/8 of the counter-clockwise side i -> j,
  // weighted along the side by the serendipity function 1 - c^2. Without its
  // share of the load the corner moments are missing and a uniform stress is
  // not carried exactly.
  const int si = hit.side, sj = (hit.side + 1) % 4;
  const double sdx = x[sj] - x[si], sdy = y[sj] - y[si];
  // Centre and half-length of the loaded stretch in c. A load from c = -1 to 0 gives -0.5 and 0.5,
  // which maps the Gauss points onto that half; ch then scales the weight.
  const double cm = (hit.c0 + hit.c1) / 2, ch = (hit.c1 - hit.c0) / 2;
  for (int k = 0; k < 3; ++k) {
    const double c = cm + ch * kG3[k];
    side_linear(hit.side, c, m_dMianN);
    const double w = kW3[k] * ch * t;
    // qb acts along the tangent and qa along the tangent turned by 90 degrees. The tangent is half
    // the side vector, so integrating over c from -1 to 1 yields the full length.
    const double fx = qb * m_dT1 + qa * m_dT2, fy = qb * m_dT2 - qa * m_dT1;
    for (int i = 0; i < 4; ++i) {
      F[3 * i] += fx * m_dMianN[i] * w;
      F[3 * i + 1] += fy * m_dMianN[i] * w;
    }
    // On side 1 of a 2 x 2 square with qa = 1 and t = 1, the corners receive a force of 1 each,
    // and this term sums to 2/8 * 4/3 = 1/3, added at corner 2 and subtracted at corner 1.
    const double m = (1 - c * c) * (sdy * fx - sdx * fy) / 8 * w;
    F[3 * sj + 2] += m;
    F[3 * si + 2] -= m;
  }
  return true;
}

// ---- variable-node quadrilateral -------------------------------------------------

void CPlanQua8DC::Get_N(const double* x, const double* y, int ixi, int ieta, const int* flags, double s) {
  // Indices 0 and 1 are the Gauss positions, 2 to 6 fixed positions, and 7 to 10 the free value s.
  // Index pair (7, 3) is thus the point (s, -1) on side 0.
  const double G[11] = {-kG2, kG2, 0, -1, 1, 1, -1, s, s, s, s};
  functions_at(x, y, G[ixi], G[ieta], flags);
}

// Slots 0 to 3 are corners, 4 to 7 mid-sides and 8 the centre. Centre, mid-sides and corners must
// be computed in this order, since each group subtracts shares of the ones before it. With all
// flags set, the centre point gives 1 in slot 8, 0.5 - 0.5 = 0 at the mid-sides and 0.25 - 0.25 =
// 0 at the corners. Absent slots stay zero, and without any flags the bilinear functions remain.
void CPlanQua8DC::functions_at(const double* x, const double* y, double xi, double eta, const int* flags) {
  double N[9] = {}, Nx[9] = {}, Ne[9] = {};
  if (flags[4]) {
    N[8] = (1 - xi * xi) * (1 - eta * eta);
    Nx[8] = -2 * xi * (1 - eta * eta);
    Ne[8] = -2 * eta * (1 - xi * xi);
  }
  const double mN[4] = {(1 - eta) * (1 - xi * xi) / 2, (1 + xi) * (1 - eta * eta) / 2,
                        (1 + eta) * (1 - xi * xi) / 2, (1 - xi) * (1 - eta * eta) / 2};
  const double mX[4] = {-(1 - eta) * xi, (1 - eta * eta) / 2, -(1 + eta) * xi, -(1 - eta * eta) / 2};
  const double mE[4] = {-(1 - xi * xi) / 2, -(1 + xi) * eta, (1 - xi * xi) / 2, -(1 - xi) * eta};
  for (int m = 0; m < 4; ++m) {
    if (!flags[m]) continue;
    N[4 + m] = mN[m] - N[8] / 2;
    Nx[4 + m] = mX[m] - Nx[8] / 2;
    Ne[4 + m] = mE[m] - Ne[8] / 2;
  }
  for (int i = 0; i < 4; ++i) {
    const int a = 4 + i, b = 4 + (i + 3) % 4;  // mid-sides of the outgoing and incoming sides
    N[i] = (1 + kCornerXi[i] * xi) * (1 + kCornerEta[i] * eta) / 4 - (N[a] + N[b]) / 2 - N[8] / 4;
    Nx[i] = kCornerXi[i] * (1 + kCornerEta[i] * eta) / 4 - (Nx[a] + Nx[b]) / 2 - Nx[8] / 4;
    Ne[i] = kCornerEta[i] * (1 + kCornerXi[i] * xi) / 4 - (Ne[a] + Ne[b]) / 2 - Ne[8] / 4;
  }
  std::memcpy(m_dN, N, sizeof N);
  std::memcpy(m_dNdXi, Nx, sizeof Nx);
  std::memcpy(m_dNdEta, Ne, sizeof Ne);
  // Position of the evaluated point. For kind 2 m_dX0 is the radius, so it must be current before
  // a strain block or ring factor is formed.
  m_dX0 = m_dY0 = 0;
  for (int k = 0; k < 9; ++k) {
    m_dX0 += N[k] * x[k];
    m_dY0 += N[k] * y[k];
  }
}

void CPlanQua8DC::Jacboi(const double* x, const double* y, int ixi, int ieta, const int* flags) {
  // The positions of Get_N, its free entries at 0.
  const double G[11] = {-kG2, kG2, 0, -1, 1, 1, -1, 0, 0, 0, 0};
  jacobian_at(x, y, G[ixi], G[ieta], flags);
}

void CPlanQua8DC::jacobian_at(const double* x, const double* y, double xi, double eta, const int* flags) {
  functions_at(x, y, xi, eta, flags);
  m_dJ11 = m_dJ12 = m_dJ21 = m_dJ22 = 0;
  // The geometry uses the same functions as the displacements, so a mid-side node off the straight
  // line bends the side. Coordinates in absent slots are multiplied by zero and have no effect.
  for (int k = 0; k < 9; ++k) {
    m_dJ11 += m_dNdXi[k] * x[k];
    m_dJ12 += m_dNdXi[k] * y[k];
    m_dJ21 += m_dNdEta[k] * x[k];
    m_dJ22 += m_dNdEta[k] * y[k];
  }
  m_dDet = m_dJ11 * m_dJ22 - m_dJ12 * m_dJ21;
  m_dG11 = m_dJ22 / m_dDet;
  m_dG12 = -m_dJ12 / m_dDet;
  m_dG21 = -m_dJ21 / m_dDet;
  m_dG22 = m_dJ11 / m_dDet;
}

void CPlanQua8DC::Get_D(double* D, double E, double nu, int kind) const {
  std::memset(D, 0, sizeof(double) * 16);
  // Kind 2 couples the hoop direction as fourth row and column: nu = 0.25 gives d = 1.2 E,
  // coupling factor 1/3 and shear 0.4 E. This branch needs nu different from 0.5 and 1.
  if (kind == 2) {
    const double d = E * (1 - nu) / ((1 - 2 * nu) * (1 + nu));
    const double a = nu / (1 - nu);
    const double v[16] = {1, a, 0, a, a, 1, 0, a, 0, 0, (1 - 2 * nu) / (2 * (1 - nu)), 0, a, a, 0, 1};
    for (int i = 0; i < 16; ++i) D[i] = d * v[i];
  } else {
    const double d = E / (1 - nu * nu);
    // Every other kind is plane stress. The fourth row and column keep their zeros, so the fourth
    // stress comes out as zero.
    D[0] = D[5] = d;
    D[1] = D[4] = d * nu;
    D[10] = d * (1 - nu) / 2;
  }
}

namespace {
// Strain block of slot k (4x2; rows ex, ey, gxy, e_theta).
void q8_block(const CPlanQua8DC& q, int k, int kind, double* B) {
  const double Nx = q.m_dG11 * q.m_dNdXi[k] + q.m_dG12 * q.m_dNdEta[k];
  const double Ny = q.m_dG21 * q.m_dNdXi[k] + q.m_dG22 * q.m_dNdEta[k];
  // The hoop strain is the radial displacement divided by the radius, so m_dX0 must not be zero at
  // the point; for other kinds the division is not carried out.
  const double b[8] = {Nx, 0, 0, Ny, Ny, Nx, kind == 2 ? q.m_dN[k] / q.m_dX0 : 0.0, 0};
  std::memcpy(B, b, sizeof b);
}
}  // namespace

void CPlanQua8DC::Get_Stiff(double* K, const double* x, const double* y, double E, double nu, double t, int kind,
                            const int* flags) {
  std::memset(K, 0, sizeof(double) * 324);
  double D[16];
  Get_D(D, E, nu, kind);
  for (int k = 0; k < 2; ++k)
    for (int l = 0; l < 2; ++l) {
      Jacboi(x, y, k, l, flags);
      // For kind 2 the integral runs around the ring, and each Gauss point brings its own
      // circumference, kRing times its radius.
      const double factor = kind == 2 ? m_dX0 * kRing * t : t;
      const double f = std::fabs(m_dDet) * factor;
      double B[9][8];
      for (int i = 0; i < 9; ++i) q8_block(*this, i, kind, B[i]);
      for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) {
          double kb[4];
          mut_matrix_lr_1(kb, B[i], D, B[j], 2, 4, 4, 2);
          for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c) K[(2 * i + r) * 18 + 2 * j + c] += f * kb[r * 2 + c];
        }
    }
}

void CPlanQua8DC::Get_DB(double* DB, const double* x, const double* y, double E, double nu, int kind,
                         const int* flags) {
  std::memset(DB, 0, sizeof(double) * 72);
  double D[16];
  Get_D(D, E, nu, kind);
  for (int k = 0; k < 2; ++k)
    for (int l = 0; l < 2; ++l) {
      Jacboi(x, y, k, l, flags);
      for (int i = 0; i < 9; ++i) {
        double B[8], db[8];
        q8_block(*this, i, kind, B);
        mut_matrix(db, D, B, 4, 4, 2);
        // A plain mean of the four Gauss points, a quarter each, without weighting by area. For
        // kind 2 each point enters with the hoop term of its own radius.
        for (int r = 0; r < 4; ++r)
          for (int c = 0; c < 2; ++c) DB[r * 18 + 2 * i + c] += db[r * 2 + c] / 4;
      }
    }
}

bool CPlanQua8DC::Get_DianN(const double* x, const double* y, double px, double py, const int* flags) {
  // The position is found from the four corners alone; the flags come in afterwards, when
  // functions_at spreads the load over the slots present. Failure clears m_dN, so no values of an
  // earlier point remain.
  const QuadSideHit hit = quad_side_of_point(x, y, px, py);
  double xi, eta;
  if (hit.side >= 0) {
    side_natural(hit.side, hit.c0, xi, eta);
  } else if (!quad_inverse_map(x, y, px, py, xi, eta)) {
    std::fill(m_dN, m_dN + 9, 0.0);
    return false;
  }
  functions_at(x, y, xi, eta, flags);
  return true;
}

void CPlanQua8DC::eload_bianmem_dian(double* F, const double* x, const double* y, double P, double px, double py,
                                     double angle, int kind, const int* flags) {
  const double a = angle * kPiF / 180;
  std::memset(F, 0, sizeof(double) * 18);
  Get_DianN(x, y, px, py, flags);
  // For kind 2 P counts per unit of circumference at the load's radius: px = 2 multiplies it by
  // 12.56.
  const double ring = kind == 2 ? px * kRing : 1.0;
  for (int k = 0; k < 9; ++k) {
    F[2 * k] += std::cos(a) * P * m_dN[k] * ring;
    F[2 * k + 1] += std::sin(a) * P * m_dN[k] * ring;
  }
}

bool CPlanQua8DC::eload_bianmem_mian(double* F, const double* x, const double* y, double qa, double qb,
                                     const double* px, const double* py, double t, int kind, const int* flags) {
  std::memset(F, 0, sizeof(double) * 18);
  const QuadSideHit hit = quad_side_of_segment(x, y, px, py);
  if (hit.side < 0) return false;
  const double cm = (hit.c0 + hit.c1) / 2, ch = (hit.c1 - hit.c0) / 2;
  for (int k = 0; k < 2; ++k) {
    double xi, eta;
    side_natural(hit.side, cm + ch * (k == 0 ? -kG2 : kG2), xi, eta);
    jacobian_at(x, y, xi, eta, flags);
    // Along sides 0 and 2 only xi varies, so the tangent is the first Jacobian row, with the sign
    // reversed as in CPlanQua4Rot; sides 1 and 3 take the second row. It is formed anew at each
    // Gauss point because a side with a mid-side node may be curved.
    if (hit.side == 0 || hit.side == 2) {
      m_dT1 = -m_dJ11;
      m_dT2 = -m_dJ12;
    } else {
      m_dT1 = m_dJ21;
      m_dT2 = m_dJ22;
    }
    const double ring = kind == 2 ? m_dX0 * kRing : 1.0;
    const double w = ch * t * ring;
    for (int i = 0; i < 9; ++i) {
      // For a uniform load on a whole straight side with its mid-side node halfway and a kind
      // other than 2, the corners receive 1/6 each and the mid-side node 4/6 of the total.
      F[2 * i] += (qb * m_dT1 + qa * m_dT2) * m_dN[i] * w;
      F[2 * i + 1] += (qb * m_dT2 - qa * m_dT1) * m_dN[i] * w;
    }
  }
  return true;
}
