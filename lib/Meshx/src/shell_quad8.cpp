/*
 * Computes the stiffness matrix and equivalent nodal loads of an eight-node thick shell with three
 * translations and two rotations per node. functions_at stores the shape functions and their
 * derivatives in members that the integration loops read, so each call replaces the values of the
 * previous point. Get_Stiff first builds the nodal normals, then has Jacboi set up the mapping at
 * each of 3 x 3 x 2 points and sums B^T D B. The load routines work on the middle surface alone.
 */
#include "meshx/shell_quad8.h"

#include <cmath>
#include <cstring>

// Two Gauss rules share the tables: entries 0 to 2 are the three-point rule used over the surface,
// entries 3 and 4 the two-point rule used through the thickness. The loop bounds pick the rule, so
// g and w must keep the same order.
const double CShellQua8Thick::g[5] = {-0.7745966692, 0, 0.7745966692, -0.5773502692, 0.5773502692};
const double CShellQua8Thick::w[5] = {5.0 / 9, 8.0 / 9, 5.0 / 9, 1, 1};

namespace {

// Corners come first, then mid-sides: node 4 lies between nodes 0 and 1, node 7 between 3 and 0.
constexpr double kXi[8] = {-1, 1, 1, -1, 0, 1, 0, -1};
constexpr double kEta[8] = {-1, -1, 1, 1, -1, 0, 1, 0};
// A nodal normal closer to the x-y plane than this (its z component) leaves
// the fibre rotations thx, thy unable to turn it.
constexpr double kMinNormalZ = 1e-3;

void cross(const double* a, const double* b, double* c) {
  c[0] = a[1] * b[2] - a[2] * b[1];
  c[1] = a[2] * b[0] - a[0] * b[2];
  c[2] = a[0] * b[1] - a[1] * b[0];
}
double norm(const double* a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }
bool normalise(double* a) {
  const double n = norm(a);
  if (n == 0) return false;
  for (int i = 0; i < 3; ++i) a[i] /= n;
  return true;
}

// Fibre motion per unit (thx, thy) of a node with normal V: theta x V for
// theta = (thx, thy, 0); columns thx, thy.
void fibre_columns(const double* V, double G[3][2]) {
  // With V = (0, 0, 1) a unit thx moves the fibre along -y and a unit thy along +x.
  G[0][0] = 0;     G[0][1] = V[2];
  G[1][0] = -V[2]; G[1][1] = 0;
  G[2][0] = V[1];  G[2][1] = -V[0];
}

}  // namespace

void CShellQua8Thick::functions_at(double xi, double eta) {
  for (int k = 0; k < 8; ++k) {
    const double a = kXi[k], b = kEta[k];
    // One expression per node: the factors a^2, b^2, (1 - a^2), (1 - b^2)
    // switch the corner and mid-side terms.
    const double a2 = a * a, b2 = b * b;
    // For node 4 (a = 0, b = -1) only midXi is 1, and the function becomes (1 - xi^2)(1 - eta) /
    // 2.
    const double corner = a2 * b2, midXi = (1 - a2) * b2, midEta = a2 * (1 - b2);
    m_dN[k] = corner * (1 + a * xi) * (1 + b * eta) * (a * xi + b * eta - 1) / 4 +
              midXi * (1 - xi * xi) * (1 + b * eta) / 2 + midEta * (1 + a * xi) * (1 - eta * eta) / 2;
    m_dNdXi[k] = corner * a * (1 + b * eta) * (2 * a * xi + b * eta) / 4 + midXi * (-xi) * (1 + b * eta) +
                 midEta * a * (1 - eta * eta) / 2;
    m_dNdEta[k] = corner * b * (1 + a * xi) * (a * xi + 2 * b * eta) / 4 + midXi * b * (1 - xi * xi) / 2 +
                  midEta * (-eta) * (1 + a * xi);
  }
}

void CShellQua8Thick::Get_N(const double*, const double*, const double*, int i, int j, int) {
  functions_at(g[i], g[j]);
}

bool CShellQua8Thick::NodeNormals(const double* x, const double* y, const double* z, double V3[8][3]) {
  for (int k = 0; k < 8; ++k) {
    // At the node's own natural coordinates a and b become the surface tangents there. This
    // overwrites the stored shape functions, so the normals have to be finished before an
    // integration point is set up.
    functions_at(kXi[k], kEta[k]);
    double a[3] = {}, b[3] = {};
    for (int n = 0; n < 8; ++n) {
      a[0] += m_dNdXi[n] * x[n]; a[1] += m_dNdXi[n] * y[n]; a[2] += m_dNdXi[n] * z[n];
      b[0] += m_dNdEta[n] * x[n]; b[1] += m_dNdEta[n] * y[n]; b[2] += m_dNdEta[n] * z[n];
    }
    cross(a, b, V3[k]);
    if (!normalise(V3[k]) || std::fabs(V3[k][2]) < kMinNormalZ) return false;
  }
  return true;
}

void CShellQua8Thick::Jacboi(const double* x, const double* y, const double* z, int i, int j, int l,
                             const double* t, const double V3[8][3]) {
  functions_at(g[i], g[j]);
  const double zeta = g[l];
  const double* c[3] = {x, y, z};
  std::memset(m_dJ, 0, sizeof m_dJ);
  for (int k = 0; k < 8; ++k)
    for (int d = 0; d < 3; ++d) {
      // The point sits zeta half-thicknesses off the middle surface: t = 0.2 and zeta = 0.577 give
      // an offset of 0.0577 along V3.
      const double p = c[d][k] + zeta * t[k] / 2 * V3[k][d];
      m_dJ[0][d] += m_dNdXi[k] * p;
      m_dJ[1][d] += m_dNdEta[k] * p;
      m_dJ[2][d] += m_dN[k] * t[k] / 2 * V3[k][d];
    }
  const double(&J)[3][3] = m_dJ;
  m_dDet = J[0][0] * (J[1][1] * J[2][2] - J[1][2] * J[2][1]) - J[1][0] * (J[0][1] * J[2][2] - J[0][2] * J[2][1]) +
           J[2][0] * (J[0][1] * J[1][2] - J[0][2] * J[1][1]);
  for (int r = 0; r < 3; ++r)
    for (int s = 0; s < 3; ++s) {
      // Cyclic index pairs yield the cofactors with their signs included. The swapped roles of r
      // and s transpose them, so m_dJInv[r][s] is the derivative of natural coordinate s by global
      // coordinate r.
      const int r1 = (s + 1) % 3, r2 = (s + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
      m_dJInv[r][s] = (J[r1][c1] * J[r2][c2] - J[r1][c2] * J[r2][c1]) / m_dDet;
    }
}

bool CShellQua8Thick::Get_Stiff(double* K, const double* x, const double* y, const double* z, double E, double nu,
                                const double* t) {
  // K is cleared before the normals are checked, so a false return leaves zeros and not the
  // caller's old content.
  std::memset(K, 0, sizeof(double) * 1600);
  double V3[8][3];
  if (!NodeNormals(x, y, z, V3)) return false;
  // Local stress components sx', sy', tx'y', tx'z', ty'z'.
  double D[5][5] = {};
  D[0][0] = D[1][1] = E / (1 - nu * nu);
  D[0][1] = D[1][0] = nu * E / (1 - nu * nu);
  D[2][2] = E / (2 * (1 + nu));
  // A divisor of 2.4 where the in-plane shear has 2 applies the usual shear correction of 5/6. The
  // stress along the normal has no row, as it is taken to be zero.
  D[3][3] = D[4][4] = E / (2.4 * (1 + nu));
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int l = 3; l < 5; ++l) {
        Jacboi(x, y, z, i, j, l, t, V3);
        const double zeta = g[l];
        // Local orthonormal frame of the point: e3 along the surface normal.
        double e1[3] = {m_dJ[0][0], m_dJ[0][1], m_dJ[0][2]}, e2[3], e3[3];
        const double a2[3] = {m_dJ[1][0], m_dJ[1][1], m_dJ[1][2]};
        cross(e1, a2, e3);
        normalise(e3);
        normalise(e1);
        // e3 and e1 must already have unit length here; otherwise e2 would not, and the local
        // strains would be scaled.
        cross(e3, e1, e2);
        const double* frame[3] = {e1, e2, e3};
        double B[5][40] = {};
        for (int k = 0; k < 8; ++k) {
          // Natural gradients of N and of zeta t/2 N; global ones through J^-1.
          const double nat[2][3] = {{m_dNdXi[k], m_dNdEta[k], 0},
                                    {zeta * t[k] / 2 * m_dNdXi[k], zeta * t[k] / 2 * m_dNdEta[k], t[k] / 2 * m_dN[k]}};
          double grad[2][3];
          for (int s = 0; s < 2; ++s)
            for (int r = 0; r < 3; ++r)
              grad[s][r] = m_dJInv[r][0] * nat[s][0] + m_dJInv[r][1] * nat[s][1] + m_dJInv[r][2] * nat[s][2];
          double G[3][2];
          fibre_columns(V3[k], G);
          for (int dof = 0; dof < 5; ++dof) {
            // d is the direction in which this freedom moves the point, gr the gradient of its
            // amplitude. Translations vary with N, rotations with zeta t/2 N.
            double d[3];
            const double* gr;
            if (dof < 3) {
              d[0] = d[1] = d[2] = 0;
              d[dof] = 1;
              gr = grad[0];
            } else {
              for (int r = 0; r < 3; ++r) d[r] = G[r][dof - 3];
              gr = grad[1];
            }
            double dl[3], gl[3];
            for (int a = 0; a < 3; ++a) {
              dl[a] = frame[a][0] * d[0] + frame[a][1] * d[1] + frame[a][2] * d[2];
              gl[a] = frame[a][0] * gr[0] + frame[a][1] * gr[1] + frame[a][2] * gr[2];
            }
            const int col = 5 * k + dof;
            // Each strain pairs a displacement component dl with a derivative gl along a local
            // axis; the shear rows add both pairings. Node 2 with dof 3 fills column 13.
            B[0][col] = dl[0] * gl[0];
            B[1][col] = dl[1] * gl[1];
            B[2][col] = dl[0] * gl[1] + dl[1] * gl[0];
            B[3][col] = dl[0] * gl[2] + dl[2] * gl[0];
            B[4][col] = dl[1] * gl[2] + dl[2] * gl[1];
          }
        }
        const double f = std::fabs(m_dDet) * w[i] * w[j] * w[l];
        double DB[5][40];
        for (int r = 0; r < 5; ++r)
          for (int c = 0; c < 40; ++c) {
            double s = 0;
            for (int m = 0; m < 5; ++m) s += D[r][m] * B[m][c];
            DB[r][c] = s;
          }
        for (int a = 0; a < 40; ++a)
          for (int b = 0; b < 40; ++b) {
            double s = 0;
            for (int r = 0; r < 5; ++r) s += B[r][a] * DB[r][b];
            K[a * 40 + b] += f * s;
          }
      }
  return true;
}

void CShellQua8Thick::eload_mian(double* F, const double* x, const double* y, const double* z, const double*,
                                 double q) {
  std::memset(F, 0, sizeof(double) * 40);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      functions_at(g[i], g[j]);
      double a[3] = {}, b[3] = {}, n[3];
      for (int k = 0; k < 8; ++k) {
        a[0] += m_dNdXi[k] * x[k]; a[1] += m_dNdXi[k] * y[k]; a[2] += m_dNdXi[k] * z[k];
        b[0] += m_dNdEta[k] * x[k]; b[1] += m_dNdEta[k] * y[k]; b[2] += m_dNdEta[k] * z[k];
      }
      cross(a, b, n);  // normal times the area per unit of xi and eta
      // On a flat 4 by 2 rectangle n = (0, 0, 2) and the weights sum to 4, so the forces add up to
      // 8 q, area times q. Positive q acts along a x b, which is +z for nodes running
      // counter-clockwise in plan. The rotation entries stay zero.
      for (int k = 0; k < 8; ++k)
        for (int d = 0; d < 3; ++d) F[5 * k + d] += m_dN[k] * q * n[d] * w[i] * w[j];
    }
}

bool CShellQua8Thick::eload_dian(double* F, const double* x, const double* y, const double*, double P, double px,
                                 double py, double angle) {
  std::memset(F, 0, sizeof(double) * 40);
  // Natural coordinates of the point in the x-y projection of the surface.
  double xi = 0, eta = 0;
  bool converged = false;
  // Newton iteration. On a 4 by 2 rectangle centred at the origin, the point (1, 0) gives fx = -1,
  // a = 2, d = 1 and det = 2; the first step reaches xi = 0.5, and the second pass finds no change
  // and stops.
  for (int it = 0; it < 50 && !converged; ++it) {
    functions_at(xi, eta);
    double fx = -px, fy = -py, a = 0, b = 0, c = 0, d = 0;
    for (int k = 0; k < 8; ++k) {
      fx += m_dN[k] * x[k];
      fy += m_dN[k] * y[k];
      a += m_dNdXi[k] * x[k];
      b += m_dNdEta[k] * x[k];
      c += m_dNdXi[k] * y[k];
      d += m_dNdEta[k] * y[k];
    }
    const double det = a * d - b * c;
    if (det == 0) return false;
    const double dxi = (d * fx - b * fy) / det, deta = (-c * fx + a * fy) / det;
    xi -= dxi;
    eta -= deta;
    converged = std::fabs(dxi) + std::fabs(deta) < 1e-13;
  }
  // The margin accepts a point on the edge despite rounding. A point outside, or a search that
  // does not settle, returns false with F still zero.
  const double lim = 1 + 1e-9;
  if (!converged || std::fabs(xi) > lim || std::fabs(eta) > lim) return false;
  functions_at(xi, eta);
  const double r = angle * 3.14159265358979323846 / 180;
  for (int k = 0; k < 8; ++k) {
    // The angle runs in degrees from +x towards +y: P = 10 at 90 degrees gives y forces that sum
    // to 10, because the shape functions add up to 1.
    F[5 * k] = m_dN[k] * P * std::cos(r);
    F[5 * k + 1] = m_dN[k] * P * std::sin(r);
  }
  return true;
}
