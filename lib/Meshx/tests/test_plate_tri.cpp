// Plate-bending triangle: published element values, patch energies, rigid
// motions and the consistency of its loads.
#include <gtest/gtest.h>

#include <cmath>

#include "meshx/plate_tri.h"

namespace {

// Corners run counter-clockwise, so area() comes out positive, and no side is parallel to an axis.
// Side vectors from corner 1 are (1.8, 0.3) and (0.6, 1.5), which gives (2.7 - 0.18) / 2 = 1.26.
const double kX[3] = {0.3, 2.1, 0.9};
const double kY[3] = {0.2, 0.5, 1.7};

double area() { return ((kX[1] - kX[0]) * (kY[2] - kY[0]) - (kX[2] - kX[0]) * (kY[1] - kY[0])) / 2; }

// Nodal values (w, thx = dw/dy, thy = -dw/dx) of a field given with its gradient.
template <class W>
void nodal(W field, double* q) {
  for (int i = 0; i < 3; ++i) {
    double w, wx, wy;
    field(kX[i], kY[i], w, wx, wy);
    q[3 * i] = w;
    q[3 * i + 1] = wy;
    q[3 * i + 2] = -wx;
  }
}

// Returns q'Kq without the factor 1/2, so it is twice the strain energy; the expected values below
// leave out the half as well.
double energy(const double* K, const double* q) {
  double e = 0;
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 9; ++j) e += q[i] * K[i * 9 + j] * q[j];
  return e;
}

// The element is not interpolating: at corner 1 its own deflection function is 1.005074, not 1,
// and the other corners contribute too. The three deflection entries 0, 3 and 6 still add up to 1.
TEST(PlateTriFormulation, DeflectionFunctionsAtACornerAreTheGeneralizedConformingOnes) {
  CPlateTri3 f;
  // The geometry has to be set from the corners before the functions that depend on it are formed.
  f.cal_bcfa(kX, kY);
  f.form_CG_TGC_9();
  f.m_dL1 = 1;
  f.m_dL2 = f.m_dL3 = 0;
  double N[1][9];
  f.form_N_TGC_9(N);
  const double expected[9] = {1.005074, 0.006508, 0.00118, 0.018393, 0.007658, 0.012387, -0.023467, 0.015517, 0.00546};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(N[0][i], expected[i], 2e-6) << i;
}

TEST(PlateTriFormulation, InternalModeCurvature) {
  CPlateTri3 f;
  f.cal_bcfa(kX, kY);
  f.m_dL1 = 0.2;
  f.m_dL2 = 0.3;
  f.m_dL3 = 0.5;
  double Ba[3][1];
  f.form_Ba_TGC_9_1(Ba);
  EXPECT_NEAR(Ba[0][0], 1.4285714, 1e-6);
  EXPECT_NEAR(Ba[1][0], -1.9047619, 1e-6);
  EXPECT_NEAR(Ba[2][0], 2.8571429, 1e-6);
}

// With t = 1, D0 = 1092 / (12 * 0.91) = 100, the coupling term is 0.3 * 100 and the twisting term
// 100 * 0.7 / 2 = 35.
TEST(PlateTriFormulation, RigidityMatrixScalesWithTheCubeOfThickness) {
  CPlateTri3 f;
  double D[3][3], D2[3][3];
  f.form_D(D, 1092, 0.3, 1);
  f.form_D(D2, 1092, 0.3, 2);
  EXPECT_NEAR(D[0][0], 100, 1e-9);
  EXPECT_NEAR(D[0][1], 30, 1e-9);
  EXPECT_NEAR(D[2][2], 35, 1e-9);
  EXPECT_NEAR(D2[2][2], 8 * 35, 1e-9);
}

// Constant-curvature patch: the strain energy of a quadratic field is exact,
// with and without the condensed internal mode; rigid motions cost nothing.
TEST(PlateTriFormulation, ConstantCurvaturePatchAndRigidMotions) {
  const double E = 1092, nu = 0.3, t = 1, D0 = 100;
  for (bool internal : {true, false}) {
    CPlateTri3 f;
    double K[81];
    // kX and kY are const objects, so the casts hold only as long as the callee does not write
    // through these pointers.
    if (internal)
      f.stiff_plate_local_TGC_9_1(K, const_cast<double*>(kX), const_cast<double*>(kY), t, E, nu);
    else
      f.stiff_plate_local_TGC_9(K, const_cast<double*>(kX), const_cast<double*>(kY), t, E, nu);
    for (int i = 0; i < 9; ++i)
      for (int j = 0; j < 9; ++j) EXPECT_NEAR(K[i * 9 + j], K[j * 9 + i], 1e-9 * std::fabs(K[0]));
    double q[9];
    nodal([](double x, double, double& w, double& wx, double& wy) { w = x * x / 2; wx = x; wy = 0; }, q);
    // Unit curvature w,xx gives 1.26 * 100 = 126.
    EXPECT_NEAR(energy(K, q), area() * D0, 1e-8) << internal;
    nodal([](double x, double y, double& w, double& wx, double& wy) { w = x * y; wx = y; wy = x; }, q);
    // The twisting curvature is 2 w,xy = 2, and its square gives the 4: 4 * 1.26 * 35 = 176.4.
    EXPECT_NEAR(energy(K, q), 4 * area() * D0 * (1 - nu) / 2, 1e-8) << internal;
    nodal([](double x, double y, double& w, double& wx, double& wy) { w = 0.3 + 0.7 * x - 1.1 * y; wx = 0.7; wy = -1.1; }, q);
    for (int i = 0; i < 9; ++i) {
      double f_i = 0;
      for (int j = 0; j < 9; ++j) f_i += K[i * 9 + j] * q[j];
      EXPECT_NEAR(f_i, 0, 1e-9) << internal << " row " << i;
    }
  }
}

TEST(PlateTriFormulation, CornerMomentsOfAConstantCurvatureField) {
  CPlateTri3 f;
  double q[9], M[9];
  // w = -(x^2)/2: w,xx = -1, so Mx = D0 and My = nu D0.
  nodal([](double x, double, double& w, double& wx, double& wy) { w = -x * x / 2; wx = -x; wy = 0; }, q);
  f.stress_plate_TGC_9(M, const_cast<double*>(kX), const_cast<double*>(kY), q, 1, 1092, 0.3);
  // M holds Mx, My, Mxy for each corner in turn.
  for (int c = 0; c < 3; ++c) {
    EXPECT_NEAR(M[3 * c], 100, 1e-8);
    EXPECT_NEAR(M[3 * c + 1], 30, 1e-8);
    EXPECT_NEAR(M[3 * c + 2], 0, 1e-8);
  }
  // w = x y: Mxy = -D0 (1 - nu).
  nodal([](double x, double y, double& w, double& wx, double& wy) { w = x * y; wx = y; wy = x; }, q);
  f.stress_plate_TGC_9(M, const_cast<double*>(kX), const_cast<double*>(kY), q, 1, 1092, 0.3);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(M[3 * c + 2], -70, 1e-8);
}

TEST(PlateTriFormulation, LoadsKeepTheirResultant) {
  CPlateTri3 f;
  double F[9];
  f.eload_plate_Q_TGC_9(F, kX, kY, 2.5);
  EXPECT_NEAR(F[0] + F[3] + F[6], 2.5 * area(), 1e-12);
  // Corner 1, corner 2, the centroid and the middle of side 1-2.
  struct Case { double x, y; } points[] = {{0.3, 0.2}, {2.1, 0.5}, {1.1, 0.8}, {1.2, 0.35}};
  for (const auto& p : points) {
    f.eload_plate_P_TGC_9(F, kX, kY, 1, p.x, p.y);
    EXPECT_NEAR(F[0] + F[3] + F[6], 1, 1e-12) << p.x << "," << p.y;
  }
  // A load rising from 0 to 3 along side 1-2: resultant 1.5 * length.
  const double xs[2] = {kX[0], kX[1]}, ys[2] = {kY[0], kY[1]}, q[2] = {0, 3};
  f.eload_plate_L_TGC_9(F, kX, kY, q, xs, ys);
  EXPECT_NEAR(F[0] + F[3] + F[6], 1.5 * std::hypot(1.8, 0.3), 1e-12);
  // The load peaks at corner 2, so a swapped load direction would keep the resultant but fail
  // here.
  EXPECT_GT(F[3], F[0]);
}

}  // namespace
