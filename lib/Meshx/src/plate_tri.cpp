/*
 * Computes stiffness, nodal loads and corner moments for a three-node thin plate triangle with a
 * deflection and two rotations at each corner. The deflection is a sum of nine functions in area
 * coordinates, and m_dCG turns the nine nodal values into their coefficients. Each public
 * calculation first runs cal_bcfa and then form_CG_TGC_9, which needs the geometry from it; only
 * after that may a point be set and N or B formed. These steps share member fields, so one object
 * cannot serve two triangles at once.
 */
#include "meshx/plate_tri.h"

#include <cstring>

#include "drawkit3d/geometry.h"
#include "drawkit3d/numerics.h"

namespace {
// The six cubic terms L_a^2 L_b (1-based a, b) of the deflection basis, after
// the three linear ones.
constexpr int kCubic[6][2] = {{0, 1}, {1, 2}, {2, 0}, {0, 2}, {1, 0}, {2, 1}};
}  // namespace

CPlateTri3::CPlateTri3() = default;

// Each b and c pair is a side vector turned by a right angle, and dividing by twice the area gives
// the slopes of an area coordinate. Corners (0,0), (1,0), (0,1) give p = 0 and q = r = 1; q + r =
// 2 is the squared length of the side opposite the first corner.
void CPlateTri3::cal_bcfa(const double* x, const double* y) {
  m_db1 = y[1] - y[2];
  m_db2 = y[2] - y[0];
  m_db3 = y[0] - y[1];
  m_dc1 = x[2] - x[1];
  m_dc2 = x[0] - x[2];
  m_dc3 = x[1] - x[0];
  m_dp = -(m_db2 * m_db3 + m_dc2 * m_dc3);
  m_dq = -(m_db3 * m_db1 + m_dc3 * m_dc1);
  m_dr = -(m_db1 * m_db2 + m_dc1 * m_dc2);
  m_dA = area_tri(x[0], y[0], x[1], y[1], x[2], y[2]);
}

void CPlateTri3::form_D(double D[3][3], double E, double nu, double t) const {
  const double D0 = E * t * t * t / (12 * (1 - nu * nu));
  const double v[3][3] = {{D0, nu * D0, 0}, {nu * D0, D0, 0}, {0, 0, D0 * (1 - nu) / 2}};
  std::memcpy(D, v, sizeof v);
}

// C acts on the nine function coefficients and G on the nodal values, and each row states one
// condition that both must meet. Rows of the two matrices therefore have to stay in step. A unit
// deflection at all corners solves them with coefficients 1, 1, 1 and six zeros, a rigid lift
// without bending.
void CPlateTri3::form_C_TGC_9(double C[9][9]) const {
  const double A = m_dA, p = m_dp, q = m_dq, r = m_dr;
  const double al = (q + r) / (12 * A), be = (p + r) / (12 * A), ga = (p + q) / (12 * A);
  const double v[9][9] = {
      {0, -1, 1, 0, 0, 0, 0, 0, 0},
      {1, 0, -1, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, -1, -1, -1, 1, 1, 1},
      {0, 6, 6, 0, 1, 0, 0, 0, 1},
      {6, 0, 6, 0, 0, 1, 1, 0, 0},
      {6, 6, 0, 1, 0, 0, 0, 1, 0},
      {(q + r) / A, -r / A, -q / A, al, -3 * al, 5 * al, al, 5 * al, -3 * al},
      {-r / A, (r + p) / A, -p / A, 5 * be, be, -3 * be, -3 * be, be, 5 * be},
      {-q / A, -p / A, (p + q) / A, -3 * ga, 5 * ga, ga, 5 * ga, -3 * ga, ga}};
  std::memcpy(C, v, sizeof v);
}

// Columns go corner by corner as w, thx, thy. The signs follow thx = w,y and thy = -w,x: a plate
// tilted as w = x has thx = 0 and thy = -1 at each corner.
void CPlateTri3::form_G_TGC_9(double G[9][9]) const {
  const double b1 = m_db1, b2 = m_db2, b3 = m_db3, c1 = m_dc1, c2 = m_dc2, c3 = m_dc3;
  const double v[9][9] = {{0, 0, 0, -1, 0, 0, 1, 0, 0},
                          {1, 0, 0, 0, 0, 0, -1, 0, 0},
                          {0, -b1, -c1, 0, -b2, -c2, 0, -b3, -c3},
                          {0, 0, 0, 6, -b1, -c1, 6, b1, c1},
                          {6, b2, c2, 0, 0, 0, 6, -b2, -c2},
                          {6, -b3, -c3, 6, b3, c3, 0, 0, 0},
                          {0, 0, 0, 0, c1, -b1, 0, c1, -b1},
                          {0, c2, -b2, 0, 0, 0, 0, c2, -b2},
                          {0, c3, -b3, 0, c3, -b3, 0, 0, 0}};
  std::memcpy(G, v, sizeof v);
}

// Gives the same conditions for nodal values ordered w, w,x, w,y. Both old columns are read before
// either is written, as each replaces the other.
void CPlateTri3::form_G_TGC_9_OLD(double G[9][9]) const {
  form_G_TGC_9(G);
  for (int r = 0; r < 9; ++r)
    for (int n = 0; n < 3; ++n) {
      const double a = G[r][3 * n + 1], b = G[r][3 * n + 2];
      G[r][3 * n + 1] = -b;
      G[r][3 * n + 2] = a;
    }
}

// m_dCG goes in as the right-hand side G and comes back as the solution of C * X = G.
void CPlateTri3::form_CG_TGC_9() {
  double C[9][9];
  form_C_TGC_9(C);
  form_G_TGC_9(m_dCG);
  gaussj(&C[0][0], 9, &m_dCG[0][0], 9);
}

void CPlateTri3::set_point(double L1, double L2, double L3) {
  m_dL1 = L1;
  m_dL2 = L2;
  m_dL3 = L3;
}

// Each area coordinate is the area of the triangle formed by the point and the opposite side,
// divided by the whole area, so m_dA must already be set.
void CPlateTri3::set_point_xy(const double* x, const double* y, double px, double py) {
  const double A = m_dA;
  set_point(area_tri(px, py, x[1], y[1], x[2], y[2]) / A, area_tri(x[0], y[0], px, py, x[2], y[2]) / A,
            area_tri(x[0], y[0], x[1], y[1], px, py) / A);
}

// The six cubic terms vanish at the corners, so there the deflection is just the coefficient of
// that corner's linear term. The order here must match form_LF_TGC_9 and the columns of C.
void CPlateTri3::form_F_TGC_9(double F[1][9]) const {
  const double L[3] = {m_dL1, m_dL2, m_dL3};
  const double h = L[0] * L[1] * L[2] / 2;
  F[0][0] = L[0];
  F[0][1] = L[1];
  F[0][2] = L[2];
  for (int k = 0; k < 6; ++k) F[0][3 + k] = L[kCubic[k][0]] * L[kCubic[k][0]] * L[kCubic[k][1]] + h;
}

// (-d2/dx2, -d2/dy2, -2 d2/dxdy) of a function whose area-coordinate Hessian is H.
void CPlateTri3::hessian_rows(const double H[3][3], double* out) const {
  // First derivatives of the area coordinates are b / (2A) and c / (2A), so second derivatives
  // carry 1 / (4A^2). The factor 2 on the mixed term yields twice the twist, as form_D expects.
  const double b[3] = {m_db1, m_db2, m_db3}, c[3] = {m_dc1, m_dc2, m_dc3};
  const double s = 4 * m_dA * m_dA;
  double xx = 0, yy = 0, xy = 0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      xx += H[i][j] * b[i] * b[j];
      yy += H[i][j] * c[i] * c[j];
      xy += H[i][j] * 2 * b[i] * c[j];
    }
  out[0] = -xx / s;
  out[1] = -yy / s;
  out[2] = -xy / s;
}

void CPlateTri3::form_LF_TGC_9(double LF[3][9]) const {
  const double L[3] = {m_dL1, m_dL2, m_dL3};
  // The three linear functions have no curvature.
  for (int r = 0; r < 3; ++r) LF[r][0] = LF[r][1] = LF[r][2] = 0;
  for (int k = 0; k < 6; ++k) {
    const int a = kCubic[k][0], b = kCubic[k][1];
    double H[3][3] = {};
    // L_a^2 L_b
    H[a][a] += 2 * L[b];
    H[a][b] += 2 * L[a];
    H[b][a] += 2 * L[a];
    // L1 L2 L3 / 2
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        if (i != j) H[i][j] += L[3 - i - j] / 2;
    // In the product term, 3 - i - j is the index of the remaining coordinate: i = 0 and j = 2
    // leave 1.
    double rows[3];
    hessian_rows(H, rows);
    for (int r = 0; r < 3; ++r) LF[r][3 + k] = rows[r];
  }
}

void CPlateTri3::form_N_TGC_9(double N[1][9]) const {
  double F[1][9];
  form_F_TGC_9(F);
  mut_matrix(&N[0][0], &F[0][0], &m_dCG[0][0], 1, 9, 9);
}

void CPlateTri3::form_B_TGC_9(double B[3][9]) const {
  double LF[3][9];
  form_LF_TGC_9(LF);
  mut_matrix(&B[0][0], &LF[0][0], &m_dCG[0][0], 3, 9, 9);
}

void CPlateTri3::form_Ba_TGC_9_1(double Ba[3][1]) const {
  // f = 18 L1 L2 L3 - 6 (L1 L2 + L2 L3 + L3 L1)
  const double L[3] = {m_dL1, m_dL2, m_dL3};
  // Only mixed derivatives exist, because no coordinate appears squared in f. At the centroid they
  // are 18 / 3 - 6 = 0.
  double H[3][3] = {};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (i != j) H[i][j] = 18 * L[3 - i - j] - 6;
  double rows[3];
  hessian_rows(H, rows);
  for (int r = 0; r < 3; ++r) Ba[r][0] = rows[r];
}

// With internalMode, one extra deflection function inside the element is added and then
// eliminated, so K keeps its 9 by 9 size. K is overwritten, not added to.
void CPlateTri3::stiffness(double* K, const double* x, const double* y, double t, double E, double nu,
                           bool internalMode) {
  cal_bcfa(x, y);
  double D[3][3];
  form_D(D, E, nu, t);
  form_CG_TGC_9();
  double K0[81] = {}, k[9] = {}, kaa = 0;
  for (int g = 0; g < m_nHammerNum; ++g) {
    const double* pt = m_dHammer[m_nHammerRule][g];
    set_point(pt[0], pt[1], pt[2]);
    const double c = pt[3] * m_dA;
    double B[3][9], Ba[3][1], kb[81];
    form_B_TGC_9(B);
    mut_matrix_lr_1(kb, &B[0][0], &D[0][0], &B[0][0], 9, 3, 3, 9);
    for (int i = 0; i < 81; ++i) K0[i] += c * kb[i];
    if (!internalMode) continue;
    form_Ba_TGC_9_1(Ba);
    double ka[9], aa;
    mut_matrix_lr_1(ka, &Ba[0][0], &D[0][0], &B[0][0], 1, 3, 3, 9);
    mut_matrix_lr_1(&aa, &Ba[0][0], &D[0][0], &Ba[0][0], 1, 3, 3, 1);
    for (int i = 0; i < 9; ++i) k[i] += c * ka[i];
    kaa += c * aa;
  }
  // With no load on the internal function, its amplitude is -k * u / kaa, and putting that back
  // gives this correction. Without the mode kaa stays zero, so the division must be skipped.
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 9; ++j) K[i * 9 + j] = K0[i * 9 + j] - (internalMode ? k[i] * k[j] / kaa : 0.0);
}

void CPlateTri3::stiff_plate_local_TGC_9_1(double* K, const double* x, const double* y, double t, double E,
                                           double nu) {
  stiffness(K, x, y, t, E, nu, true);
}

void CPlateTri3::stiff_plate_local_TGC_9(double* K, const double* x, const double* y, double t, double E,
                                         double nu) {
  stiffness(K, x, y, t, E, nu, false);
}

// The Hammer weights are fractions of the area, hence the factor m_dA at each point.
void CPlateTri3::eload_plate_Q_TGC_9(double* F, const double* x, const double* y, double q) {
  cal_bcfa(x, y);
  form_CG_TGC_9();
  std::memset(F, 0, sizeof(double) * 9);
  for (int g = 0; g < m_nHammerNum; ++g) {
    const double* pt = m_dHammer[m_nHammerRule][g];
    set_point(pt[0], pt[1], pt[2]);
    double N[1][9];
    form_N_TGC_9(N);
    for (int i = 0; i < 9; ++i) F[i] += pt[3] * m_dA * q * N[0][i];
  }
}

void CPlateTri3::eload_plate_P_TGC_9(double* F, const double* x, const double* y, double P, double x0, double y0) {
  cal_bcfa(x, y);
  form_CG_TGC_9();
  set_point_xy(x, y, x0, y0);
  double N[1][9];
  form_N_TGC_9(N);
  for (int i = 0; i < 9; ++i) F[i] = P * N[0][i];
}

void CPlateTri3::eload_plate_L_TGC_9(double* F, const double* x, const double* y, const double* q, const double* xs,
                                     const double* ys) {
  cal_bcfa(x, y);
  form_CG_TGC_9();
  std::memset(F, 0, sizeof(double) * 9);
  const double l = get_dist(xs[0], ys[0], xs[1], ys[1]);
  // An empty segment returns zero load and avoids the divisions by l below.
  if (l <= 0) return;
  const int rule = m_nGaussRule;
  for (int k = 0; k <= rule; ++k) {
    const double xi = m_dGauss[rule][k][0], w = m_dGauss[rule][k][1];
    // s runs from l down to 0 as xi goes from -1 to 1. Position and intensity both use s, so they
    // stay matched: with q = {2, 4}, xi = 0 gives the midpoint and qs = 3.
    const double s = l * (1 - xi) / 2;
    set_point_xy(x, y, xs[0] + (xs[1] - xs[0]) * s / l, ys[0] + (ys[1] - ys[0]) * s / l);
    const double qs = q[0] + (q[1] - q[0]) * s / l;
    double N[1][9];
    form_N_TGC_9(N);
    for (int i = 0; i < 9; ++i) F[i] += l / 2 * w * qs * N[0][i];
  }
}

// Works on a copy, so the point stored in this object does not move. Geometry and m_dCG are copied
// too and must be ready beforehand.
void CPlateTri3::moments_at(double* M, double L1, double L2, double L3, const double D[3][3],
                            const double* u) const {
  CPlateTri3 at(*this);
  at.set_point(L1, L2, L3);
  double B[3][9], k[3];
  at.form_B_TGC_9(B);
  mut_matrix(k, &B[0][0], u, 3, 9, 1);
  mut_matrix(M, &D[0][0], k, 3, 3, 1);
}

// Writes three moments for each corner in turn. The internal function plays no part, so the
// moments come from the nodal values alone.
void CPlateTri3::stress_plate_TGC_9(double* M, const double* x, const double* y, const double* u, double t,
                                    double E, double nu) {
  cal_bcfa(x, y);
  double D[3][3];
  form_D(D, E, nu, t);
  form_CG_TGC_9();
  moments_at(M, 1, 0, 0, D, u);
  moments_at(M + 3, 0, 1, 0, D, u);
  moments_at(M + 6, 0, 0, 1, D, u);
}

void CPlateTri3::stress_plate_TGC_9_hammer(double* M, const double* x, const double* y, const double* u, double t,
                                           double E, double nu) {
  cal_bcfa(x, y);
  double D[3][3];
  form_D(D, E, nu, t);
  form_CG_TGC_9();
  std::memset(M, 0, sizeof(double) * 9);
  const double pts[3][3] = {{0, 0.5, 0.5}, {0.5, 0, 0.5}, {0.5, 0.5, 0}};
  const int corners[3][2] = {{1, 2}, {0, 2}, {0, 1}};
  // Moments are taken at the middle of each side and added to both of its ends. Each corner is
  // reached twice, corner 0 from the second and third points, so halving the sums gives the mean.
  for (int p = 0; p < 3; ++p) {
    double m[3];
    moments_at(m, pts[p][0], pts[p][1], pts[p][2], D, u);
    for (int c = 0; c < 2; ++c)
      for (int r = 0; r < 3; ++r) M[3 * corners[p][c] + r] += m[r];
  }
  for (int i = 0; i < 9; ++i) M[i] /= 2;
}

// Forces are K * u with the stiffness that lacks the internal function, so they match
// displacements solved with stiff_plate_local_TGC_9 and not the _1 variant.
void CPlateTri3::extern_force_plate_TGC_9(double* f, const double* x, const double* y, const double* u, double t,
                                          double E, double nu) {
  double K[81];
  stiff_plate_local_TGC_9(K, x, y, t, E, nu);
  mut_matrix(f, K, u, 9, 9, 1);
}
