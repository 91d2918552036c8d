// Plate quadrilaterals: patch energies, rigid motions, field reproduction,
// the thickness of the thick plate and the sharing of their loads.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "meshx/plate_quad.h"

namespace {

using Field = std::function<void(double x, double y, double& w, double& wx, double& wy)>;

// Nodal values (w, thx = dw/dy, thy = -dw/dx) of a field at n nodes.
void nodal(const Field& f, const double* x, const double* y, int n, double* q) {
  for (int i = 0; i < n; ++i) {
    double w, wx, wy;
    f(x[i], y[i], w, wx, wy);
    q[3 * i] = w;
    q[3 * i + 1] = wy;
    q[3 * i + 2] = -wx;
  }
}

double energy(const double* K, const double* q, int n) {
  double e = 0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) e += q[i] * K[i * n + j] * q[j];
  return e;
}

double max_force(const double* K, const double* q, int n) {
  double m = 0;
  for (int i = 0; i < n; ++i) {
    double f = 0;
    for (int j = 0; j < n; ++j) f += K[i * n + j] * q[j];
    m = std::max(m, std::fabs(f));
  }
  return m;
}

const Field kBendX = [](double x, double, double& w, double& wx, double& wy) { w = x * x / 2; wx = x; wy = 0; };
const Field kTwist = [](double x, double y, double& w, double& wx, double& wy) { w = x * y; wx = y; wy = x; };
const Field kRigid = [](double x, double y, double& w, double& wx, double& wy) {
  w = 0.2 - 0.4 * x + 0.9 * y; wx = -0.4; wy = 0.9;
};

TEST(PlateQuad4Formulation, RectangleGivesTheExactBendingAndTwistingEnergy) {
  const double x[4] = {0, 2, 2, 0}, y[4] = {0, 0, 1.5, 1.5};
  CPlateQua4 f;
  double K[144], q[12];
  f.Get_Stiff(K, x, y, 1e4, 0.3, 0.5);
  nodal(kBendX, x, y, 4, q);
  EXPECT_NEAR(energy(K, q, 12), 343.407, 1e-3);
  nodal(kTwist, x, y, 4, q);
  EXPECT_NEAR(energy(K, q, 12), 480.769, 1e-3);
  nodal(kRigid, x, y, 4, q);
  EXPECT_NEAR(max_force(K, q, 12), 0, 1e-9);
}

TEST(PlateQuad4Formulation, DistortedElementKeepsRigidMotionsAndLinearFields) {
  const double x[4] = {0, 2, 2.2, -0.1}, y[4] = {0, 0.1, 1.5, 1.2};
  CPlateQua4 f;
  double K[144], q[12];
  f.Get_Stiff(K, x, y, 1e4, 0.3, 0.5);
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) EXPECT_NEAR(K[i * 12 + j], K[j * 12 + i], 1e-9 * std::fabs(K[0]));
  nodal(kRigid, x, y, 4, q);
  EXPECT_NEAR(max_force(K, q, 12), 0, 1e-8);
  // w = x reproduced inside the element.
  nodal([](double x, double, double& w, double& wx, double& wy) { w = x; wx = 1; wy = 0; }, x, y, 4, q);
  double w = 0, px = 0, sumN = 0;
  for (int i = 0; i < 4; ++i) {
    f.functions_at(x, y, 0.3, -0.2, i);
    w += f.m_dNw[i] * q[3 * i] + f.m_dNthx[i] * q[3 * i + 1] + f.m_dNthy[i] * q[3 * i + 2];
    px += (1 + (i == 1 || i == 2 ? 0.3 : -0.3)) * (1 + (i >= 2 ? -0.2 : 0.2)) / 4 * x[i];
    sumN += f.m_dNw[i];
  }
  EXPECT_NEAR(w, px, 1e-12);
  EXPECT_NEAR(sumN, 1, 1e-12);
}

TEST(PlateQuad4Formulation, MomentsAreTheElementMeanNotASum) {
  const double x[4] = {0, 2, 2, 0}, y[4] = {0, 0, 1.5, 1.5};
  CPlateQua4 f;
  double DB[36], q[12], M[3] = {};
  f.Get_DB(DB, x, y, 1e4, 0.3, 0.5);
  // w = -x^2/2: Mx = D0, My = nu D0 with D0 = 114.469.
  nodal([](double x, double, double& w, double& wx, double& wy) { w = -x * x / 2; wx = -x; wy = 0; }, x, y, 4, q);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 12; ++c) M[r] += DB[r * 12 + c] * q[c];
  const double D0 = 1e4 * 0.125 / (12 * 0.91);
  EXPECT_NEAR(M[0], D0, 1e-9);
  EXPECT_NEAR(M[1], 0.3 * D0, 1e-9);
  EXPECT_NEAR(M[2], 0, 1e-9);
}

TEST(PlateQuad4Formulation, LoadsAreSharedAsTheirPositionSays) {
  const double x[4] = {0, 3, 3, 0}, y[4] = {0, 0, 2, 2};
  CPlateQua4 f;
  double F[12];
  f.eload_mian(F, x, y, 4);
  EXPECT_NEAR(F[0] + F[3] + F[6] + F[9], 4 * 6, 1e-12);
  // On side 4-1, one third of the way from corner 4.
  f.eload_dian(F, x, y, 9, 0, 2 - 2.0 / 3, 0);
  EXPECT_NEAR(F[9], 6, 1e-12);
  EXPECT_NEAR(F[0], 3, 1e-12);
  EXPECT_NEAR(F[3], 0, 1e-12);
  EXPECT_NEAR(F[6], 0, 1e-12);
  // Inside: the element's own deflection functions, the resultant kept.
  f.eload_dian(F, x, y, 9, 1.0, 0.5, 0);
  EXPECT_NEAR(F[0] + F[3] + F[6] + F[9], 9, 1e-12);
  EXPECT_GT(F[0], F[6]);
  // Outside: nothing.
  EXPECT_FALSE(f.Get_DianN(x, y, 5, 5));
  // A line force along part of side 1-2, rising from 0 to 2 over 1.5 m.
  const double xs[2] = {1.5, 3}, ys[2] = {0, 0};
  EXPECT_TRUE(f.eload_xian(F, x, y, 0, 2, xs, ys, 1));
  EXPECT_NEAR(F[0] + F[3] + F[6] + F[9], 1.5, 1e-12);
  const double off[2] = {1, 1};
  EXPECT_FALSE(f.eload_xian(F, x, y, 1, 1, xs, off, 1));
}

TEST(PlateQuad8ThickFormulation, ThicknessEntersBendingAndShear) {
  const double x[8] = {0, 2, 2, 0, 1, 2, 1, 0}, y[8] = {0, 0, 1.5, 1.5, 0, 0.75, 1.5, 0.75};
  CPlateQua8Thick f;
  double K1[576], K2[576], q[24];
  f.Get_Stiff(K1, x, y, 1e4, 0.3, 1.2, 0.5);
  f.Get_Stiff(K2, x, y, 1e4, 0.3, 1.2, 1.0);
  nodal(kBendX, x, y, 8, q);
  // No shear in this field: pure bending, E t^3 / 12 (1 - nu^2) per unit curvature.
  EXPECT_NEAR(energy(K1, q, 24), 343.407, 1e-3);
  EXPECT_NEAR(energy(K2, q, 24), 8 * 343.407, 1e-2);
  nodal(kRigid, x, y, 8, q);
  EXPECT_NEAR(max_force(K1, q, 24), 0, 1e-8);
  // A pure shear mode (w = x, rotations 0) scales with t.
  for (int i = 0; i < 8; ++i) { q[3 * i] = x[i]; q[3 * i + 1] = q[3 * i + 2] = 0; }
  const double G = 1e4 / 2.6;
  EXPECT_NEAR(energy(K1, q, 24), G * 0.5 / 1.2 * 3, 1e-8);
  EXPECT_NEAR(energy(K2, q, 24), G * 1.0 / 1.2 * 3, 1e-8);
}

TEST(PlateQuad8ThickFormulation, MomentsOfAConstantCurvatureField) {
  const double x[8] = {0, 2, 2, 0, 1, 2, 1, 0}, y[8] = {0, 0, 1.5, 1.5, 0, 0.75, 1.5, 0.75};
  CPlateQua8Thick f;
  double DB[72], q[24], M[3] = {};
  f.Get_DB(DB, x, y, 1092, 0.3, 1);
  nodal([](double x, double y, double& w, double& wx, double& wy) { w = -x * x / 2 + x * y; wx = -x + y; wy = x; }, x, y, 8, q);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 24; ++c) M[r] += DB[r * 24 + c] * q[c];
  EXPECT_NEAR(M[0], 100, 1e-9);
  EXPECT_NEAR(M[1], 30, 1e-9);
  EXPECT_NEAR(M[2], -70, 1e-9);  // the triangle's sign: -D0 (1 - nu) w,xy
}

TEST(PlateQuad8ThickFormulation, PointForcesFollowTheSideParabola) {
  const double x[8] = {0, 2, 2, 0, 1, 2, 1, 0}, y[8] = {0, 0, 1.5, 1.5, 0, 0.75, 1.5, 0.75};
  CPlateQua8Thick f;
  double F[24];
  f.eload_dian(F, x, y, 5, 2, 0, 0);
  EXPECT_NEAR(F[3], 5, 1e-12);
  f.eload_dian(F, x, y, 5, 1, 0, 0);
  EXPECT_NEAR(F[12], 5, 1e-12);
  f.eload_dian(F, x, y, 5, 0.7, 0.9, 0);
  double s = 0;
  for (int i = 0; i < 8; ++i) s += F[3 * i];
  EXPECT_NEAR(s, 5, 1e-12);
  f.eload_mian(F, x, y, 2);
  s = 0;
  for (int i = 0; i < 8; ++i) s += F[3 * i];
  EXPECT_NEAR(s, 6, 1e-12);
}

// On a side whose mid-side node stands off the middle, the parabola's
// parameter is measured from that node: d = 2 (x0 - x5) / (x2 - x1) on side
// 1-2, and likewise on the others. A force at the node goes to it whole.
TEST(PlateQuad8ThickFormulation, PointForceOnASideIsMeasuredFromItsMidSideNode) {
  const double x[8] = {0, 2, 2, 0, 0.8, 2, 1.2, 0}, y[8] = {0, 0, 2, 2, 0, 1.4, 2, 0.6};
  const struct {
    double x0, y0;
    int a, b, mid;  // nodes (0-based) at d = -1, d = +1 and the mid-side node
    double d;
  } cases[] = {
      {0.8, 0, 0, 1, 4, 0},      // at node 5
      {2, 0, 0, 1, 4, 1.2},      // corner 2: d = 2 (2 - 0.8) / 2
      {1.3, 0, 0, 1, 4, 0.5},    // d = 2 (1.3 - 0.8) / 2
      {2, 1.4, 1, 2, 5, 0},      // at node 6
      {2, 0.4, 1, 2, 5, -1},     // d = 2 (0.4 - 1.4) / 2
      {1.2, 2, 3, 2, 6, 0},      // at node 7
      {0.2, 2, 3, 2, 6, -1},     // d = 2 (0.2 - 1.2) / 2
      {0, 0.6, 0, 3, 7, 0},      // at node 8
      {0, 1.1, 0, 3, 7, 0.5},    // d = 2 (1.1 - 0.6) / 2, counted from node 1
  };
  for (const auto& c : cases) {
    CPlateQua8Thick f;
    double F[24];
    f.eload_dian(F, x, y, 1, c.x0, c.y0, 0);
    const double d = c.d;
    double want[8] = {};
    want[c.a] = -d * (1 - d) / 2;
    want[c.b] = d * (d + 1) / 2;
    want[c.mid] = 1 - d * d;
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(F[3 * i], want[i], 1e-12) << c.x0 << "," << c.y0 << " node " << i + 1;
  }
}

}  // namespace
