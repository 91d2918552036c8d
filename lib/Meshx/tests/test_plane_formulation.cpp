// Plane triangles and quadrilaterals at element level: closed-form values,
// rigid-body modes, load resultants, stress recovery, and a constant-strain
// patch of distorted elements assembled here.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "meshx/plane_quad.h"
#include "meshx/plane_tri.h"
#include "test_plane_assembly.h"
#include "test_plane_patch.h"

namespace {

// Forms K q for a row-major n x n matrix and returns its largest component by magnitude. For a
// rigid motion q this must vanish, as such a motion strains nothing.
double max_abs_force(const double* K, const double* q, int n) {
  double m = 0;
  for (int i = 0; i < n; ++i) {
    double f = 0;
    for (int j = 0; j < n; ++j) f += K[i * n + j] * q[j];
    m = std::max(m, std::fabs(f));
  }
  return m;
}

TEST(PlaneTri3Formulation, PlaneStrainStressOfAStretchedTriangle) {
  const double x[3] = {0, 1, 0}, y[3] = {0, 0, 1};
  // Two entries per node, so only node 2 moves, by 0.001 in x; on a side of length 1 that makes ex
  // = 0.001 and no other strain.
  const double u[6] = {0, 0, 0.001, 0, 0, 0};
  double B[18], D[9], eps[3], s[3];
  cal_B_plan_tri(B, x, y);
  // The last argument 0 selects plane strain; the patch test below passes 1 for plane stress.
  cal_D_plan(D, 1e4, 0.3, 0);
  for (int r = 0; r < 3; ++r) {
    eps[r] = 0;
    for (int c = 0; c < 6; ++c) eps[r] += B[r * 6 + c] * u[c];
  }
  for (int r = 0; r < 3; ++r) s[r] = D[r * 3] * eps[0] + D[r * 3 + 1] * eps[1] + D[r * 3 + 2] * eps[2];
  EXPECT_NEAR(s[0], 13.4615, 1e-4);
  EXPECT_NEAR(s[1], 5.7692, 1e-4);
  EXPECT_NEAR(s[2], 0, 1e-12);
  // E (1 - nu) / ((1 + nu)(1 - 2 nu)) = 13461.5, which times ex gives the 13.4615 above.
  EXPECT_NEAR(D[0], 1e4 * 0.7 / (1.3 * 0.4), 1e-8);
}

TEST(PlaneTri3Formulation, StiffnessRowsBalanceAndLoadsKeepTheirResultant) {
  const double x[3] = {0.2, 2.1, 0.7}, y[3] = {0.1, 0.4, 2.2};
  CPlanTri3 f;
  double K[36];
  f.stiff_plan_tri(K, x, y, 0.4, 3e4, 0.25);
  // The x columns and the y columns of each row are summed apart: each sum is the force that a
  // unit translation in that direction would cause.
  for (int r = 0; r < 6; ++r) {
    double su = 0, sv = 0;
    for (int n = 0; n < 3; ++n) {
      su += K[r * 6 + 2 * n];
      sv += K[r * 6 + 2 * n + 1];
    }
    EXPECT_NEAR(su, 0, 1e-9);
    EXPECT_NEAR(sv, 0, 1e-9);
  }
  // A small rotation about the origin moves a point (x, y) by (-y, x).
  const double rot[6] = {-y[0], x[0], -y[1], x[1], -y[2], x[2]};
  EXPECT_NEAR(max_abs_force(K, rot, 6), 0, 1e-9);

  const double tx[3] = {0, 2, 0}, ty[3] = {0, 0, 2};  // area 2
  double F[6];
  f.eload_plan_tri_mian(F, tx, ty, 10, -std::numbers::pi / 2);
  // A load of 10 on area 2 makes 20, shared equally by the three corners; the angle, in radians,
  // turns it downwards.
  for (int n = 0; n < 3; ++n) EXPECT_NEAR(F[2 * n + 1], -20.0 / 3, 1e-12);
  f.eload_plan_tri_dian(F, tx, ty, 7, 2, 0, 0);
  // The point (2, 0) is corner 2 itself, so that corner takes the whole 7.
  EXPECT_NEAR(F[2], 7, 1e-12);
  EXPECT_NEAR(F[0] + F[4], 0, 1e-12);
  const double xs[2] = {0, 2}, ys[2] = {0, 0};
  f.eload_plan_tri_xian(F, tx, ty, 0, 3, xs, ys, std::numbers::pi / 2);
  // The load grows from 0 to 3 along a side of length 2, 3 in all. Its lighter end takes q L / 6 =
  // 1, the heavier q L / 3 = 2, and the corner opposite nothing.
  EXPECT_NEAR(F[1], 3 * 2 / 6.0, 1e-12);
  EXPECT_NEAR(F[3], 3 * 2 / 3.0, 1e-12);
  EXPECT_NEAR(F[5], 0, 1e-12);
}

TEST(PlaneTri6Formulation, FunctionsRigidModesLoadsAndMeanStress) {
  const double x[6] = {0, 2, 0.5, 1, 1.25, 0.25}, y[6] = {0, 0, 1.5, 0, 0.75, 0.75};
  CPlanTri6DC f;
  double N[6];
  // The point is the centroid, where each area coordinate is 1/3: a corner function is 1/3 x (2/3
  // - 1) = -1/9, a mid-side one 4 x 1/9, and the six add up to 1.
  f.cal_N(N, x, y, 2.5 / 3, 0.5, 0);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(N[i], -1.0 / 9, 1e-12);
  for (int i = 3; i < 6; ++i) EXPECT_NEAR(N[i], 4.0 / 9, 1e-12);

  double K[144];
  f.stiff_plan_tri(K, x, y, 1, 1e4, 0.2);
  double tr[12], rot[12];
  for (int i = 0; i < 6; ++i) {
    tr[2 * i] = 1; tr[2 * i + 1] = 0.5;
    rot[2 * i] = -y[i]; rot[2 * i + 1] = x[i];
  }
  EXPECT_NEAR(max_abs_force(K, tr, 12), 0, 1e-9);
  EXPECT_NEAR(max_abs_force(K, rot, 12), 0, 1e-9);

  double F[12];
  f.eload_plan_tri_dian(F, x, y, 4, 1, 0, 0);
  // The point (1, 0) is node 4, the middle of side 1-2, whose x entry is F[6].
  EXPECT_NEAR(F[6], 4, 1e-12);
  f.eload_plan_tri_mian(F, x, y, 10, 0);  // area 1.5
  // A uniform load on the six-node triangle goes to the mid-side nodes alone: 10 x 1.5 = 15, so 5
  // each.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(F[2 * i], 0);
  for (int i = 3; i < 6; ++i) EXPECT_NEAR(F[2 * i], 5, 1e-12);

  // A uniform strain ex = 0.001 reads once, not once per integration point.
  double DB[36], u[12], s[3] = {};
  for (int i = 0; i < 6; ++i) { u[2 * i] = 0.001 * x[i]; u[2 * i + 1] = 0; }
  // With nu = 0 the stress is simply E ex = 10 and sy stays 0; a sum over the three points would
  // read 30.
  f.Get_DB(DB, x, y, 1e4, 0.0);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 12; ++c) s[r] += DB[r * 12 + c] * u[c];
  EXPECT_NEAR(s[0], 10, 1e-9);
  EXPECT_NEAR(s[1], 0, 1e-9);

  // The strain energy of that field is E ex^2 / 2 over the area, times the
  // weights' sum over the natural triangle's area: 3 x 0.1666667 / 0.5.
  double Ku[12] = {}, energy = 0;
  f.stiff_plan_tri(K, x, y, 1, 1e4, 0.0);
  for (int r = 0; r < 12; ++r)
    for (int c = 0; c < 12; ++c) Ku[r] += K[r * 12 + c] * u[c];
  for (int r = 0; r < 12; ++r) energy += u[r] * Ku[r] / 2;
  // The energy is 0.0075 raised by 2e-7 of itself, about 1.5e-9, which the tolerance of 1e-15
  // clearly resolves.
  EXPECT_NEAR(energy, 1e4 * 1e-6 / 2 * 1.5 * (3 * 0.1666667 / 0.5), 1e-15);
}

TEST(PlaneQuad4RotFormulation, RigidModesOnlyAndTheThicknessScale) {
  const double x[4] = {0, 1, 1, 0}, y[4] = {0, 0, 1, 1};
  CPlanQua4Rot f;
  double K[144], K2[144];
  f.Get_Stiff(K, x, y, 1, 0);
  // The last argument scales the whole matrix, stabilisation included; left out, as in the call
  // above, it counts as 1.
  f.Get_Stiff(K2, x, y, 1, 0, 0.25);
  for (int i = 0; i < 144; ++i) EXPECT_NEAR(K2[i], 0.25 * K[i], 1e-14);
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) EXPECT_NEAR(K[i * 12 + j], K[j * 12 + i], 1e-12);
  double tr[12] = {}, rot[12] = {}, spin[12] = {};
  for (int i = 0; i < 4; ++i) {
    tr[3 * i] = 1;
    // A rigid rotation by 1 must turn the corner freedoms by 1 as well; with the displacements
    // alone the stabilisation would resist.
    rot[3 * i] = -y[i]; rot[3 * i + 1] = x[i]; rot[3 * i + 2] = 1;
    spin[3 * i + 2] = 1;
  }
  EXPECT_NEAR(max_abs_force(K, tr, 12), 0, 1e-12);
  EXPECT_NEAR(max_abs_force(K, rot, 12), 0, 1e-12);
  // Equal corner rotations without displacement are no longer free.
  double e = 0;
  // Twice the strain energy of the spin mode, for E = 1. At zero, the corner rotations could turn
  // together without any resistance.
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) e += spin[i] * K[i * 12 + j] * spin[j];
  EXPECT_GT(e, 0.01);
}

TEST(PlaneQuad4RotFormulation, PointAndEdgeLoads) {
  const double x[4] = {0, 2, 2, 0}, y[4] = {0, 0, 2, 2};
  CPlanQua4Rot f;
  double F[12];
  // The angle is in degrees here, unlike the triangles' radians: 270 points down. The load sits
  // midway on side 1-2, so each end takes 5, and a point load brings no moment.
  f.eload_PlanQua4Rot_dian(F, x, y, 10, 1, 0, 270);
  EXPECT_NEAR(F[1], -5, 1e-6);
  EXPECT_NEAR(F[4], -5, 1e-6);
  EXPECT_NEAR(F[0], 0, 1e-5);
  EXPECT_EQ(F[2], 0);
  // Inside the element the load is no longer lost.
  f.eload_PlanQua4Rot_dian(F, x, y, 8, 0.5, 0.5, 0);
  EXPECT_NEAR(F[0] + F[3] + F[6] + F[9], 8, 1e-9);
  // At (0.5, 0.5) in a square of side 2 the load is a quarter of the way along both directions, so
  // corner 1 takes 0.75 x 0.75 of it, 4.5.
  EXPECT_NEAR(F[0], 8 * 0.75 * 0.75, 1e-9);

  // Each side's corner moments are those of its mid-side drilling term,
  // -/+ q L^2 / 12 over a whole side of length L, in the sense of the
  // counter-clockwise side i -> j on (theta_i, theta_j); a load into the
  // element turns its ends towards it.
  const struct { double xs[2], ys[2]; int a, b, comp; double total, moment_j; } cases[] = {
      {{0, 2}, {0, 0}, 0, 1, 1, 2.0, -1.0 / 3},  // side 1-2: qa along +y, into the element
      {{2, 2}, {0, 2}, 1, 2, 0, 2.0, 1.0 / 3},   // side 2-3: qa along +x, out of it
      {{1, 2}, {0, 0}, 0, 1, 1, 1.0, -1.0 / 6},  // half of side 1-2 loads half of it
      {{0, 0}, {2, 1}, 0, 3, 0, 1.0, -1.0 / 6},   // half of side 4-1, reversed
  };
  // A whole side of length 2 under q = 1 gives 4 / 12 = 1/3. The mid-side term is symmetric about
  // the middle, so half the side gives exactly half of that, 1/6.
  for (const auto& c : cases) {
    ASSERT_TRUE(f.eload_PlanQua4Rot_mian(F, x, y, 1, 0, c.xs, c.ys, 1));
    EXPECT_NEAR(F[3 * c.a + c.comp] + F[3 * c.b + c.comp], c.total, 1e-12);
    double sum = 0;
    for (int i = 0; i < 4; ++i) sum += std::fabs(F[3 * i]) + std::fabs(F[3 * i + 1]);
    // Magnitudes are summed over all corners, so a stray force elsewhere, or a pair that cancels,
    // would push the sum above the total.
    EXPECT_NEAR(sum, c.total, 1e-12);
    // The moments balance on the side and reach no other corner.
    const int i = std::min(c.a, c.b) == 0 && std::max(c.a, c.b) == 3 ? 3 : std::min(c.a, c.b);
    // Corner i begins the side counter-clockwise and j ends it. Side 4-1 is listed as corners 0
    // and 3, so the smaller index would be wrong there: i = 3 and j = 0.
    const int j = (i + 1) % 4;
    EXPECT_NEAR(F[3 * i + 2] + F[3 * j + 2], 0, 1e-12);
    EXPECT_NEAR(F[3 * j + 2], c.moment_j, 1e-12);
    for (int k = 0; k < 4; ++k) {
      if (k != i && k != j) {
        EXPECT_EQ(F[3 * k + 2], 0);
      }
    }
  }
  f.eload_PlanQua4Rot_mian(F, x, y, 1, 0, cases[2].xs, cases[2].ys, 1);
  // The load's centre at x = 1.5 leaves a quarter of the force to node 1 and three quarters to
  // node 2.
  EXPECT_GT(F[4], F[1]);  // the loaded half lies next to node 2
  const double offx[2] = {0.5, 1.5}, offy[2] = {1, 1};
  // At mid-height the stretch lies on no side, and the function says so by returning false.
  EXPECT_FALSE(f.eload_PlanQua4Rot_mian(F, x, y, 1, 0, offx, offy, 1));
}

TEST(PlaneQuad8Formulation, VariableNodesAndAxisymmetry) {
  const double x[9] = {0, 2, 2, 0, 1, 2, 1, 0, 1}, y[9] = {0, 0, 1, 1, 0, 0.5, 1, 0.5, 0.5};
  CPlanQua8DC f;
  const int none[5] = {0, 0, 0, 0, 0}, eight[5] = {1, 1, 1, 1, 0};
  double K[324];
  // With all flags 0 this is a four-node element: the rows from 8 on belong to the mid-side and
  // centre slots and must stay empty.
  f.Get_Stiff(K, x, y, 1, 0.3, 1, 1, none);
  for (int r = 8; r < 18; ++r)
    for (int c = 0; c < 18; ++c) EXPECT_EQ(K[r * 18 + c], 0);
  f.Get_N(x, y, 4, 3, eight, 0);  // corner 2 at (1, -1)
  EXPECT_NEAR(f.m_dN[1], 1, 1e-12);
  // The Jacobian takes the same positions: at corner 3 (1, 1) of the 2 x 1 rectangle.
  f.Jacboi(x, y, 5, 4, eight);
  EXPECT_NEAR(f.m_dN[2], 1, 1e-12);
  // For a rectangle the determinant is its area over that of the natural square, 2 / 4.
  EXPECT_NEAR(f.m_dDet, 0.5, 1e-12);
  // Ring of point loads at radius 1.5 on the bottom side.
  double F[18];
  f.eload_bianmem_dian(F, x, y, 2, 1.5, 0, 90, 2, eight);
  double total = 0;
  for (int k = 0; k < 9; ++k) total += F[2 * k + 1];
  // The force is per unit length of the ring. The code takes 2 pi as 6.28, and so must the
  // expected value: the exact figure would differ by about 0.01.
  EXPECT_NEAR(total, 6.28 * 1.5 * 2, 1e-9);
  // A uniform strain reads once in the mean stress.
  double DB[72], u[18] = {}, s[4] = {};
  // Each node is raised by 0.002 y, so ey = 0.002 and, with E = 1000 and nu = 0, sy = 2.
  for (int k = 0; k < 9; ++k) u[2 * k + 1] = 0.002 * y[k];
  f.Get_DB(DB, x, y, 1000, 0, 1, eight);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 18; ++c) s[r] += DB[r * 18 + c] * u[c];
  EXPECT_NEAR(s[1], 2, 1e-9);
  EXPECT_NEAR(s[0], 0, 1e-9);
}

// ---- constant-strain patch ----------------------------------------------------------

class PlanePatch : public ::testing::TestWithParam<Kind> {};

// The same patch idea as with the engine, but the matrices go straight into TinyAssembly, so a
// failure here points at the formulation and not at the model around it.
TEST_P(PlanePatch, LinearDisplacementGivesConstantStress) {
  const Kind kind = GetParam();
  const double E = 1e6, nu = 0.25;
  PatchMesh m = make_patch(kind);
  const int per = kind == Kind::Quad4Rot ? 3 : 2;
  TinyAssembly a(per, int(m.x.size()));
  const int flags[5] = {1, 1, 1, 1, 0};
  auto coords = [&](const std::vector<int>& e, double* ex, double* ey) {
    for (size_t i = 0; i < e.size(); ++i) { ex[i] = m.x[e[i]]; ey[i] = m.y[e[i]]; }
  };
  auto slots = [&](const std::vector<int>& e) {
    std::vector<int> s = e;
    // The node list has nine entries and the copied matrix only eight nodes, so the centre must go
    // before assembling.
    if (kind == Kind::Quad8) s.pop_back();  // the centre slot carries no freedoms
    return s;
  };
  for (const auto& e : m.elements) {
    double ex[9], ey[9];
    coords(e, ex, ey);
    std::vector<double> K;
    switch (kind) {
      case Kind::Tri3: K.resize(36); CPlanTri3().stiff_plan_tri(K.data(), ex, ey, 0.1, E, nu); break;
      case Kind::Tri6: K.resize(144); CPlanTri6DC().stiff_plan_tri(K.data(), ex, ey, 0.1, E, nu); break;
      case Kind::Quad4Rot: K.resize(144); CPlanQua4Rot().Get_Stiff(K.data(), ex, ey, E, nu, 0.1); break;
      case Kind::Quad8: {
        std::vector<double> K18(324);
        CPlanQua8DC().Get_Stiff(K18.data(), ex, ey, E, nu, 0.1, 1, flags);
        // The quadrilateral works with 18 x 18 and the centre last; its leading 16 x 16 block is
        // copied row by row because the row lengths differ.
        K.resize(256);
        for (int r = 0; r < 16; ++r)
          for (int c = 0; c < 16; ++c) K[r * 16 + c] = K18[r * 18 + c];
        break;
      }
    }
    a.add(slots(e), K.data());
  }
  const Linear f;
  for (int b : m.boundary) {
    a.prescribe(b, 0, f.u(m.x[b], m.y[b]));
    a.prescribe(b, 1, f.v(m.x[b], m.y[b]));
    if (per == 3) a.prescribe(b, 2, f.omega());
  }
  ASSERT_TRUE(a.solve());
  for (size_t n = 0; n < m.x.size(); ++n) {
    EXPECT_NEAR(a.u[per * n], f.u(m.x[n], m.y[n]), 1e-12) << n;
    EXPECT_NEAR(a.u[per * n + 1], f.v(m.x[n], m.y[n]), 1e-12) << n;
  }
  // Stresses of every element equal D * (ex, ey, gxy).
  double D[9];
  cal_D_plan(D, E, nu, kind == Kind::Tri3 ? 0 : 1);
  // For the drilling quadrilateral the shear entry is set outright to the shear modulus, 1e6 / 2.5
  // = 4e5.
  if (kind == Kind::Quad4Rot) D[8] = E / (2 * (1 + nu));
  const double eps[3] = {f.ex(), f.ey(), f.gxy()};
  for (const auto& e : m.elements) {
    double ex[9], ey[9], s[4] = {};
    coords(e, ex, ey);
    const std::vector<int> nodes = slots(e);
    std::vector<double> ue;
    // The freedoms are gathered node by node in the element's own order, which the columns of DB
    // follow.
    for (int n : nodes)
      for (int d = 0; d < per; ++d) ue.push_back(a.u[per * n + d]);
    std::vector<double> DB;
    int cols = int(ue.size());
    switch (kind) {
      case Kind::Tri3: {
        double B[18];
        cal_B_plan_tri(B, ex, ey);
        // For the three-node triangle B and D come separately, so their product is formed here;
        // the other kinds return it from Get_DB.
        DB.assign(18, 0);
        for (int r = 0; r < 3; ++r)
          for (int c = 0; c < 6; ++c)
            for (int k = 0; k < 3; ++k) DB[r * 6 + c] += D[r * 3 + k] * B[k * 6 + c];
        break;
      }
      case Kind::Tri6: DB.resize(36); CPlanTri6DC().Get_DB(DB.data(), ex, ey, E, nu); break;
      case Kind::Quad4Rot: DB.resize(36); CPlanQua4Rot().Get_DB(DB.data(), ex, ey, E, nu); break;
      case Kind::Quad8: {
        std::vector<double> DB18(72);
        CPlanQua8DC().Get_DB(DB18.data(), ex, ey, E, nu, 1, flags);
        // Drops the two centre columns and the fourth stress row, which the plane comparison does
        // not use.
        DB.resize(48);
        for (int r = 0; r < 3; ++r)
          for (int c = 0; c < 16; ++c) DB[r * 16 + c] = DB18[r * 18 + c];
        break;
      }
    }
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < cols; ++c) s[r] += DB[r * cols + c] * ue[c];
    for (int r = 0; r < 3; ++r) {
      const double expected = D[r * 3] * eps[0] + D[r * 3 + 1] * eps[1] + D[r * 3 + 2] * eps[2];
      // The limit works out at 1e-4, absolute, for each of the three components.
      EXPECT_NEAR(s[r], expected, 1e-7 * E * 1e-3) << "component " << r;
    }
  }
}

// As the lookup goes by enum value, the names must keep the order of Kind.
std::string kind_name(const ::testing::TestParamInfo<Kind>& info) {
  static const char* const names[] = {"Tri3", "Tri6", "Quad4Rot", "Quad8"};
  return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Elements, PlanePatch,
                         ::testing::Values(Kind::Tri3, Kind::Tri6, Kind::Quad4Rot, Kind::Quad8), kind_name);

}  // namespace
