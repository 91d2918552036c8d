/*
 * Computes stiffness matrices, load vectors and moment matrices for two plate bending
 * quadrilaterals, a four-node thin one and an eight-node thick one, with a deflection and two
 * rotations at each node. In both, evaluating a natural point stores shape functions and, where
 * needed, the Jacobian in member fields, which the integrating methods then read to add up their
 * results. Those fields hold only the latest point, and in the thin element m_dR holds only the
 * latest node, so they must be used before the next evaluation. Results go into row-major arrays
 * owned by the caller.
 */
#include "meshx/plate_quad.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "drawkit3d/geometry.h"
#include "drawkit3d/numerics.h"
#include "meshx/plane_quad.h"

namespace {

// Two-point Gauss abscissae, plus and minus one over the square root of three. Both weights are 1,
// so the integration loops carry no weight factor, and a 2 by 2 rule sums to 4, the area of the
// natural square.
constexpr double kG[2] = {-0.577350269189626, 0.577350269189626};
// Corners 0 to 3 run counter-clockwise from (-1, -1), and node 4 + s is the mid-side node of side
// s. Node 5, for example, is (1, 0), between corners 1 and 2. The four-node element reads only the
// first four entries.
constexpr double kXi[8] = {-1, 1, 1, -1, 0, 1, 0, -1};
constexpr double kEta[8] = {-1, -1, 1, 1, -1, 0, 1, 0};

// Polynomial in xi and eta of degree at most 4 in each, so that the thin-plate
// functions and their exact derivatives come from one written-out form.
struct Poly {
  double c[5][5] = {};  // c[i][j]: coefficient of xi^i eta^j
  static Poly constant(double v) { Poly p; p.c[0][0] = v; return p; }
  static Poly xi(double s = 1) { Poly p; p.c[1][0] = s; return p; }
  static Poly eta(double s = 1) { Poly p; p.c[0][1] = s; return p; }
  Poly operator+(const Poly& o) const { Poly r; for (int i = 0; i < 5; ++i) for (int j = 0; j < 5; ++j) r.c[i][j] = c[i][j] + o.c[i][j]; return r; }
  Poly operator-(const Poly& o) const { return *this + o * -1.0; }
  Poly operator*(double s) const { Poly r; for (int i = 0; i < 5; ++i) for (int j = 0; j < 5; ++j) r.c[i][j] = c[i][j] * s; return r; }
  // The loop bounds drop product terms above degree 4 in either variable. thin_functions reaches
  // degree 3 at most, as in xx1 * XE with its xi^3 eta, so nothing is lost there; a higher form
  // would need a larger array.
  Poly operator*(const Poly& o) const {
    Poly r;
    for (int i = 0; i < 5; ++i) for (int j = 0; j < 5; ++j) {
      if (c[i][j] == 0) continue;
      for (int k = 0; k + i < 5; ++k) for (int l = 0; l + j < 5; ++l) r.c[i + k][j + l] += c[i][j] * o.c[k][l];
    }
    return r;
  }
  Poly dxi() const { Poly r; for (int i = 1; i < 5; ++i) for (int j = 0; j < 5; ++j) r.c[i - 1][j] = i * c[i][j]; return r; }
  Poly deta() const { Poly r; for (int i = 0; i < 5; ++i) for (int j = 1; j < 5; ++j) r.c[i][j - 1] = j * c[i][j]; return r; }
  double at(double x, double e) const {
    double v = 0, px = 1;
    for (int i = 0; i < 5; ++i, px *= x) { double pe = 1; for (int j = 0; j < 5; ++j, pe *= e) v += c[i][j] * px * pe; }
    return v;
  }
};
Poly operator+(double s, const Poly& p) { return Poly::constant(s) + p; }

// Thin-plate functions (Nw, Nthx, Nthy) of corner i.
void thin_functions(const double* x, const double* y, int i, Poly out[3]) {
  const double xi_i = kXi[i], eta_i = kEta[i];
  auto side_delta = [&](int s, double& dx, double& dy) {  // side s (0-based) runs corner s -> s+1
    dx = x[(s + 1) % 4] - x[s];
    dy = y[(s + 1) % 4] - y[s];
  };
  // These are the two sides that meet at corner i: corner 2 takes side 2 (2 to 3) and side 1 (1 to
  // 2). The side vectors keep their running direction whichever end i is; the corner enters the
  // formulas through xi_i and eta_i.
  const int a = (i == 0 || i == 1) ? 0 : 2;  // side along xi
  const int b = (i == 0 || i == 3) ? 3 : 1;  // side along eta
  double dxa, dya, dxb, dyb;
  side_delta(a, dxa, dya);
  side_delta(b, dxb, dyb);
  const double Xa = dxa / 16, Ya = dya / 16, Xb = dxb / 16, Yb = dyb / 16;
  const double P1 = (3 * dxa - dxb) / 48, P2 = (3 * dya - dyb) / 48, P3 = (3 * dxb - dxa) / 48,
               P4 = (3 * dyb - dya) / 48;
  const double P5 = 5 * (5 * dxa - dxb) / 384, P6 = 5 * (5 * dya - dyb) / 384, P7 = 5 * (5 * dxb - dxa) / 384,
               P8 = 5 * (5 * dyb - dya) / 384;
  const Poly X = Poly::xi(), E = Poly::eta(), one = Poly::constant(1);
  const Poly x0 = Poly::xi(xi_i), e0 = Poly::eta(eta_i);
  const Poly xx1 = X * X - one, ee1 = E * E - one, XE = X * E;
  // At corner i this is 2 * 2 * 0.25 = 1, because xx1 and ee1 are zero at every corner, and at the
  // other three corners it is 0.
  out[0] = (1.0 + x0) * (1.0 + e0) * 0.25 - x0 * xx1 * (1.0 / 8) - e0 * ee1 * (1.0 / 8) -
           x0 * e0 * xx1 * (5.0 / 32) - x0 * e0 * ee1 * (5.0 / 32);
  // Each term of the two rotation functions has a factor xx1 or ee1, so a nodal rotation adds no
  // deflection at any corner.
  out[1] = ee1 * (XE * P8 + E * (xi_i * P4) + (X + Poly::constant(xi_i)) * (eta_i * Yb)) -
           xx1 * (XE * P6 + X * (eta_i * P2) + (E + Poly::constant(eta_i)) * (xi_i * Ya));
  out[2] = xx1 * (XE * P5 + X * (eta_i * P1) + (E + Poly::constant(eta_i)) * (xi_i * Xa)) -
           ee1 * (XE * P7 + E * (xi_i * P3) + (X + Poly::constant(xi_i)) * (eta_i * Xb));
}

}  // namespace

// ---- four-node thin plate ----------------------------------------------------------

void CPlateQua4::functions_at(const double* x, const double* y, double xi, double eta, int node) {
  Poly f[3];
  // The functions depend on the corner coordinates, so they are rebuilt on each call. m_dT and
  // m_dDet are not touched here; a caller that needs curvatures must come through at_point.
  thin_functions(x, y, node, f);
  m_dNw[node] = f[0].at(xi, eta);
  m_dNthx[node] = f[1].at(xi, eta);
  m_dNthy[node] = f[2].at(xi, eta);
  for (int k = 0; k < 3; ++k) {
    const Poly dx = f[k].dxi(), de = f[k].deta();
    // The row order (second derivatives in xi, in eta, mixed, then the two first derivatives) must
    // match the columns of T in at_point.
    m_dR[0][k] = dx.dxi().at(xi, eta);
    m_dR[1][k] = de.deta().at(xi, eta);
    m_dR[2][k] = dx.deta().at(xi, eta);
    m_dR[3][k] = dx.at(xi, eta);
    m_dR[4][k] = de.at(xi, eta);
  }
}

// Everything but the last call depends on the point alone, so looping over the nodes at one point
// recomputes the same m_dT and m_dDet each time.
void CPlateQua4::at_point(const double* x, const double* y, double xi, double eta, int node) {
  for (int i = 0; i < 4; ++i) {
    m_dNdXi[i] = kXi[i] * (1 + kEta[i] * eta) / 4;
    m_dNdEta[i] = kEta[i] * (1 + kXi[i] * xi) / 4;
  }
  m_dJ11 = m_dJ12 = m_dJ21 = m_dJ22 = 0;
  for (int i = 0; i < 4; ++i) {
    m_dJ11 += m_dNdXi[i] * x[i];
    m_dJ12 += m_dNdXi[i] * y[i];
    m_dJ21 += m_dNdEta[i] * x[i];
    m_dJ22 += m_dNdEta[i] * y[i];
  }
  m_dDet = m_dJ11 * m_dJ22 - m_dJ12 * m_dJ21;
  // Curvature transformation of the bilinear map.
  double a0 = 0, a1 = 0, a2 = 0, b0 = 0, b1 = 0, b2 = 0;
  // These are the coefficients of xi, eta and xi * eta in the bilinear map, a for x and b for y.
  // On a parallelogram a2 and b2 are zero, and with them the second derivatives of xi and eta.
  for (int i = 0; i < 4; ++i) {
    a0 += kXi[i] * x[i] / 4;
    a1 += kEta[i] * x[i] / 4;
    a2 += kXi[i] * kEta[i] * x[i] / 4;
    b0 += kXi[i] * y[i] / 4;
    b1 += kEta[i] * y[i] / 4;
    b2 += kXi[i] * kEta[i] * y[i] / 4;
  }
  // p, q, r and s are dx/dxi, dx/deta, dy/dxi and dy/deta, so J equals m_dDet. The terms below
  // divide by J, so the map must not be singular at this point.
  const double p = a0 + a2 * eta, q = a1 + a2 * xi, r = b0 + b2 * eta, s = b1 + b2 * xi;
  const double J = p * s - q * r, J2 = J * J;
  const double A1 = -(a2 * b1 - a1 * b2) / J, A2 = -(a0 * b2 - a2 * b0) / J;
  const double xix = s / J, xiy = -q / J, etax = -r / J, etay = p / J;
  const double xixx = (s * b2 + s * s * A2 - r * s * A1) / J2, etaxx = (r * b2 + r * r * A1 - r * s * A2) / J2;
  const double xiyy = (q * a2 + q * q * A2 - p * q * A1) / J2, etayy = (p * a2 + p * p * A1 - p * q * A2) / J2;
  const double xixy = (q * r * A1 - q * s * A2 - s * a2) / J2, etaxy = (q * r * A2 - p * b2 - p * r * A1) / J2;
  // The chain rule turns the five rows of m_dR into (-w,xx, -w,yy, 2 w,xy). For a rectangle 4 wide
  // and 2 high, xix is 0.5 and etay is 1, so T[0][0] is -0.25, T[1][1] is -1 and T[2][2] is 1.
  const double T[3][5] = {{-xix * xix, -etax * etax, -2 * xix * etax, -xixx, -etaxx},
                          {-xiy * xiy, -etay * etay, -2 * xiy * etay, -xiyy, -etayy},
                          {2 * xix * xiy, 2 * etax * etay, 2 * (xix * etay + xiy * etax), 2 * xixy, 2 * etaxy}};
  std::memcpy(m_dT, T, sizeof T);
  functions_at(x, y, xi, eta, node);
}

void CPlateQua4::Get_N(const double* x, const double* y, int ig, int jg, int node) {
  at_point(x, y, kG[ig], kG[jg], node);
}

void CPlateQua4::Jacboi(const double* x, const double* y, int ig, int jg, int node) {
  at_point(x, y, kG[ig], kG[jg], node);
}

namespace {
void rigidity(double* D, double E, double nu, double t) {
  // The last diagonal term of the matrix below equals D0 * (1 - nu) / 2, because the third strain
  // row already holds twice the twist.
  const double D0 = E * t * t * t / (12 * (1 - nu * nu));
  const double v[9] = {D0, nu * D0, 0, nu * D0, D0, 0, 0, 0, E * t * t * t / (24 * (1 + nu))};
  std::memcpy(D, v, sizeof v);
}
}  // namespace

void CPlateQua4::Get_Stiff(double* K, const double* x, const double* y, double E, double nu, double t) {
  std::memset(K, 0, sizeof(double) * 144);
  double D[9];
  rigidity(D, E, nu, t);
  for (int ig = 0; ig < 2; ++ig)
    for (int jg = 0; jg < 2; ++jg) {
      double B[4][9];
      for (int i = 0; i < 4; ++i) {
        Get_N(x, y, ig, jg, i);
        // B[i] must be formed before the next Get_N overwrites m_dR. The pair loop below needs the
        // matrices of all four nodes at this point.
        mut_matrix(B[i], &m_dT[0][0], &m_dR[0][0], 3, 5, 3);
      }
      // The determinant left by the last node holds for the whole point. Its absolute value keeps
      // the stiffness from changing sign when the corners run clockwise.
      const double f = std::fabs(m_dDet);
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
          double kb[9];
          mut_matrix_lr_1(kb, B[i], D, B[j], 3, 3, 3, 3);
          // Each node pair owns a 3 by 3 block of the 12 by 12 matrix. Node 1, component 1 against
          // node 2, component 2 lands at 4 * 12 + 8 = 56.
          for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) K[(3 * i + r) * 12 + 3 * j + c] += f * kb[r * 3 + c];
        }
    }
}

// The pressure is weighted with the same functions as the deflection, so the nodes receive moments
// as well as forces. A counter-clockwise rectangle of area A gets q * A / 4 at each corner.
void CPlateQua4::eload_mian(double* F, const double* x, const double* y, double q) {
  std::memset(F, 0, sizeof(double) * 12);
  for (int ig = 0; ig < 2; ++ig)
    for (int jg = 0; jg < 2; ++jg)
      for (int i = 0; i < 4; ++i) {
        Get_N(x, y, ig, jg, i);
        F[3 * i] += m_dNw[i] * m_dDet * q;
        F[3 * i + 1] += m_dNthx[i] * m_dDet * q;
        F[3 * i + 2] += m_dNthy[i] * m_dDet * q;
      }
}

// F receives the nodal effect of a unit force at the point. It is cleared before the search, so a
// false return leaves it all zero.
bool CPlateQua4::point_weights(const double* x, const double* y, double x0, double y0, double* F) {
  std::memset(F, 0, sizeof(double) * 12);
  std::fill(m_dNw, m_dNw + 4, 0.0);
  const QuadSideHit hit = quad_side_of_point(x, y, x0, y0);
  if (hit.side >= 0) {
    // Sides 2 and 3 are listed against their running direction, so that c0 grows with xi or eta on
    // each side. A point at c0 = 0.5 gives 0.25 to the first end and 0.75 to the second, with no
    // nodal moments.
    static const int ends[4][2] = {{0, 1}, {1, 2}, {3, 2}, {0, 3}};
    m_dNw[ends[hit.side][0]] = (1 - hit.c0) / 2;
    m_dNw[ends[hit.side][1]] = (1 + hit.c0) / 2;
    for (int i = 0; i < 4; ++i) F[3 * i] = m_dNw[i];
    return true;
  }
  double xi, eta;
  if (!quad_inverse_map(x, y, x0, y0, xi, eta)) return false;
  for (int i = 0; i < 4; ++i) {
    functions_at(x, y, xi, eta, i);
    F[3 * i] = m_dNw[i];
    F[3 * i + 1] = m_dNthx[i];
    F[3 * i + 2] = m_dNthy[i];
  }
  return true;
}

bool CPlateQua4::Get_DianN(const double* x, const double* y, double x0, double y0) {
  double F[12];
  return point_weights(x, y, x0, y0, F);
}

// The result of point_weights need not be tested, since a point that cannot be mapped leaves F
// zero and so gives no load.
void CPlateQua4::eload_dian(double* F, const double* x, const double* y, double P, double x0, double y0,
                            double angle) {
  point_weights(x, y, x0, y0, F);
  for (int i = 0; i < 12; ++i) F[i] *= P;
}

// DB times the nodal displacements gives the plain mean of the moments at the four Gauss points.
// The division by 4 is not weighted by area, so on a distorted element this differs from the area
// average.
void CPlateQua4::Get_DB(double* DB, const double* x, const double* y, double E, double nu, double t) {
  std::memset(DB, 0, sizeof(double) * 36);
  double D[9];
  rigidity(D, E, nu, t);
  for (int ig = 0; ig < 2; ++ig)
    for (int jg = 0; jg < 2; ++jg)
      for (int m = 0; m < 4; ++m) {
        Get_N(x, y, ig, jg, m);
        double B[9], db[9];
        mut_matrix(B, &m_dT[0][0], &m_dR[0][0], 3, 5, 3);
        mut_matrix(db, D, B, 3, 3, 3);
        for (int r = 0; r < 3; ++r)
          for (int c = 0; c < 3; ++c) DB[r * 12 + 3 * m + c] += db[r * 3 + c] / 4;
      }
}

namespace {
// Integrates a line force along a segment that lies on a side of the corner
// quadrilateral; `weights` gives the element's nodal weights at a natural point.
template <class Weights>
bool side_line_force(const CBaseElement& base, const double* x, const double* y, double qa, double qb,
                     const double* xs, const double* ys, double c, int nodes, double* F, Weights weights) {
  // A segment that is not on a single side returns false with F already cleared.
  std::memset(F, 0, sizeof(double) * 3 * nodes);
  if (quad_side_of_segment(x, y, xs, ys).side < 0) return false;
  const double l = get_dist(xs[0], ys[0], xs[1], ys[1]);
  const int rule = base.m_nGaussRule;
  // Rule n has n + 1 points, hence the inclusive bound. s runs from 0 at the first end to 1 at the
  // second, and the factor l / 2 converts the interval from -1 to 1 into length.
  for (int k = 0; k <= rule; ++k) {
    const double g = base.m_dGauss[rule][k][0], w = base.m_dGauss[rule][k][1];
    const double s = (1 + g) / 2;
    double xi, eta;
    quad_inverse_map(x, y, xs[0] + s * (xs[1] - xs[0]), ys[0] + s * (ys[1] - ys[0]), xi, eta);
    const double q = qa + (qb - qa) * s;
    // There is room for three components at up to eight nodes; a larger element would overrun it.
    double N[24];
    weights(xi, eta, N);
    for (int i = 0; i < 3 * nodes; ++i) F[i] += c * l / 2 * w * q * N[i];
  }
  return true;
}
}  // namespace

bool CPlateQua4::eload_xian(double* F, const double* x, const double* y, double qa, double qb, const double* xs,
                            const double* ys, double c) {
  // The full thin-plate functions are used here, so a line load can also give nodal moments,
  // unlike a point force on a side in point_weights.
  return side_line_force(*this, x, y, qa, qb, xs, ys, c, 4, F, [&](double xi, double eta, double* N) {
    for (int i = 0; i < 4; ++i) {
      functions_at(x, y, xi, eta, i);
      N[3 * i] = m_dNw[i];
      N[3 * i + 1] = m_dNthx[i];
      N[3 * i + 2] = m_dNthy[i];
    }
  });
}

// ---- eight-node thick plate -----------------------------------------------------------

void CPlateQua8Thick::functions_at(double xi, double eta) {
  for (int i = 0; i < 8; ++i) {
    const double a = kXi[i], b = kEta[i];
    if (i < 4) {
      m_dN[i] = (1 + a * xi) * (1 + b * eta) * (a * xi + b * eta - 1) / 4;
      m_dNdXi[i] = a * (1 + b * eta) * (2 * a * xi + b * eta) / 4;
      m_dNdEta[i] = b * (1 + a * xi) * (a * xi + 2 * b * eta) / 4;
    } else if (a == 0) {
      // Comparing with zero is exact because the coordinates are literals from the table. Nodes
      // with a = 0 lie on the sides along xi, so their function is quadratic in xi and linear in
      // eta; the last branch is the reverse.
      m_dN[i] = (1 - xi * xi) * (1 + b * eta) / 2;
      m_dNdXi[i] = -xi * (1 + b * eta);
      m_dNdEta[i] = b * (1 - xi * xi) / 2;
    } else {
      m_dN[i] = (1 + a * xi) * (1 - eta * eta) / 2;
      m_dNdXi[i] = a * (1 - eta * eta) / 2;
      m_dNdEta[i] = -eta * (1 + a * xi);
    }
  }
}

// One call fills all eight nodes, so the node index plays no part. The Jacobian fields keep their
// earlier values; use Jacboi when x and y derivatives are needed.
void CPlateQua8Thick::Get_N(const double* x, const double* y, int ig, int jg, int node) {
  functions_at(kG[ig], kG[jg]);
}

void CPlateQua8Thick::Get_MianN(const double* x, const double* y, int ig, int jg) {
  functions_at(kG[ig], kG[jg]);
}

void CPlateQua8Thick::jacobian_at(const double* x, const double* y, double xi, double eta) {
  functions_at(xi, eta);
  m_dJ11 = m_dJ12 = m_dJ21 = m_dJ22 = 0;
  for (int i = 0; i < 8; ++i) {
    m_dJ11 += m_dNdXi[i] * x[i];
    m_dJ12 += m_dNdXi[i] * y[i];
    m_dJ21 += m_dNdEta[i] * x[i];
    m_dJ22 += m_dNdEta[i] * y[i];
  }
  m_dDet = m_dJ11 * m_dJ22 - m_dJ12 * m_dJ21;
  // The inverse Jacobian takes xi and eta derivatives to x and y derivatives. A zero determinant
  // makes these terms non-finite.
  m_dG11 = m_dJ22 / m_dDet;
  m_dG12 = -m_dJ12 / m_dDet;
  m_dG21 = -m_dJ21 / m_dDet;
  m_dG22 = m_dJ11 / m_dDet;
}

void CPlateQua8Thick::Jacboi(const double* x, const double* y, int ig, int jg, int) {
  jacobian_at(x, y, kG[ig], kG[jg]);
}

void CPlateQua8Thick::Get_Stiff(double* K, const double* x, const double* y, double E, double nu, double k,
                                double t) {
  std::memset(K, 0, sizeof(double) * 576);
  const double Db0 = E * t * t * t / (12 * (1 - nu * nu));
  const double Db[9] = {Db0, nu * Db0, 0, nu * Db0, Db0, 0, 0, 0, Db0 * (1 - nu) / 2};
  // k divides the shear stiffness: a value of 1.2 leaves about 83 percent of shear modulus times
  // thickness.
  const double Ds = E * t / (2 * (1 + nu) * k);
  const double DsM[4] = {Ds, 0, 0, Ds};
  // Two points each way is reduced integration for eight nodes, which is known to keep the shear
  // part from making thin plates far too stiff.
  for (int ig = 0; ig < 2; ++ig)
    for (int jg = 0; jg < 2; ++jg) {
      Jacboi(x, y, ig, jg, 0);
      double Bb[8][9], Bs[8][6];
      for (int i = 0; i < 8; ++i) {
        const double Nx = m_dG11 * m_dNdXi[i] + m_dG12 * m_dNdEta[i];
        const double Ny = m_dG21 * m_dNdXi[i] + m_dG22 * m_dNdEta[i];
        // The signs are opposite to those in Get_DB. That does not matter here, since Bb enters
        // the product twice.
        const double b[9] = {0, 0, -Nx, 0, Ny, 0, 0, Nx, -Ny};
        // The shear strains are w,x + thy and w,y - thx, and both vanish when the plate normal
        // follows the slope.
        const double s[6] = {Nx, 0, m_dN[i], Ny, -m_dN[i], 0};
        std::memcpy(Bb[i], b, sizeof b);
        std::memcpy(Bs[i], s, sizeof s);
      }
      const double f = std::fabs(m_dDet);
      for (int r = 0; r < 8; ++r)
        for (int v = 0; v < 8; ++v) {
          double kb[9], ks[9];
          mut_matrix_lr_1(kb, Bb[r], Db, Bb[v], 3, 3, 3, 3);
          mut_matrix_lr_1(ks, Bs[r], DsM, Bs[v], 3, 2, 2, 3);
          for (int a = 0; a < 3; ++a)
            for (int c = 0; c < 3; ++c) K[(3 * r + a) * 24 + 3 * v + c] += f * (kb[a * 3 + c] + ks[a * 3 + c]);
        }
    }
}

// Deflection is interpolated apart from the rotations, so pressure gives no nodal moments. On a
// counter-clockwise rectangle of area A with centred mid-side nodes, each corner gets -q * A / 12
// and each mid-side node q * A / 3, which sums to q * A; the negative corner forces are expected.
void CPlateQua8Thick::eload_mian(double* F, const double* x, const double* y, double q) {
  std::memset(F, 0, sizeof(double) * 24);
  for (int ig = 0; ig < 2; ++ig)
    for (int jg = 0; jg < 2; ++jg) {
      Jacboi(x, y, ig, jg, 0);
      for (int i = 0; i < 8; ++i) F[3 * i] += m_dN[i] * m_dDet * q;
    }
}

bool CPlateQua8Thick::Get_DianN(const double* x, const double* y, double x0, double y0) {
  double xi, eta;
  const QuadSideHit hit = quad_side_of_point(x, y, x0, y0);
  if (hit.side >= 0) {
    // The side's parabola is counted from its mid-side node, which need not
    // stand at the middle of the side.
    static const int ends[4][2] = {{0, 1}, {1, 2}, {3, 2}, {0, 3}};
    const int m = ends[hit.side][0], p = ends[hit.side][1], mid = 4 + hit.side;
    const double dx = x[p] - x[m], dy = y[p] - y[m];
    // This projects the mid-side node on the chord, on the same scale from -1 to 1 as c0. A node
    // at 60 percent of the chord gives cmid = 0.2, so a point at c0 = 0.2 has c = 0 and loads that
    // node alone.
    const double cmid = -1 + 2 * ((x[mid] - x[m]) * dx + (y[mid] - y[m]) * dy) / (dx * dx + dy * dy);
    const double c = hit.c0 - cmid;
    const double nat[4][2] = {{c, -1}, {1, c}, {c, 1}, {-1, c}};
    xi = nat[hit.side][0];
    eta = nat[hit.side][1];
  } else if (!quad_inverse_map(x, y, x0, y0, xi, eta)) {
    std::fill(m_dN, m_dN + 8, 0.0);
    return false;
  }
  functions_at(xi, eta);
  return true;
}

// F is cleared first, so a point outside the element returns as zero load. Only the deflection
// entries are filled.
void CPlateQua8Thick::eload_dian(double* F, const double* x, const double* y, double P, double x0, double y0,
                                 double angle) {
  std::memset(F, 0, sizeof(double) * 24);
  if (!Get_DianN(x, y, x0, y0)) return;
  for (int i = 0; i < 8; ++i) F[3 * i] = P * m_dN[i];
}

// Averages the bending moments over the Gauss points as the thin element does. Here the sign of b
// counts, because it enters once and sets the sign of the moments.
void CPlateQua8Thick::Get_DB(double* DB, const double* x, const double* y, double E, double nu, double t) {
  std::memset(DB, 0, sizeof(double) * 72);
  const double Db0 = E * t * t * t / (12 * (1 - nu * nu));
  const double Db[9] = {Db0, nu * Db0, 0, nu * Db0, Db0, 0, 0, 0, Db0 * (1 - nu) / 2};
  for (int ig = 0; ig < 2; ++ig)
    for (int jg = 0; jg < 2; ++jg) {
      Jacboi(x, y, ig, jg, 0);
      for (int i = 0; i < 8; ++i) {
        const double Nx = m_dG11 * m_dNdXi[i] + m_dG12 * m_dNdEta[i];
        const double Ny = m_dG21 * m_dNdXi[i] + m_dG22 * m_dNdEta[i];
        // (-w,xx, -w,yy, -2 w,xy) with w,x = -thy and w,y = thx.
        const double b[9] = {0, 0, Nx, 0, -Ny, 0, 0, -Nx, Ny};
        double db[9];
        mut_matrix(db, Db, b, 3, 3, 3);
        for (int r = 0; r < 3; ++r)
          for (int c = 0; c < 3; ++c) DB[r * 24 + 3 * i + c] += db[r * 3 + c] / 4;
      }
    }
}

bool CPlateQua8Thick::eload_xian(double* F, const double* x, const double* y, double qa, double qb,
                                 const double* xs, const double* ys, double c) {
  return side_line_force(*this, x, y, qa, qb, xs, ys, c, 8, F, [&](double xi, double eta, double* N) {
    functions_at(xi, eta);
    for (int i = 0; i < 8; ++i) {
      N[3 * i] = m_dN[i];
      N[3 * i + 1] = N[3 * i + 2] = 0;
    }
  });
}
