// The linear triangle and the soil-water laws.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "calc/PorflowFem.h"

TEST(TriangleElement, UnitTriangleMatrices) {
  const double x[3] = {0, 1, 0}, y[3] = {0, 0, 1};
  double ke[9];
  TriElementConductivity(ke, x, y, 1.0, 1.0, 0.0);
  const double expect[9] = {1.0, -0.5, -0.5, -0.5, 0.5, 0.0, -0.5, 0.0, 0.5};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(ke[i], expect[i], 1e-15) << i;
  double me[9];
  TriElementStorage(me, x, y, 0.002);
  EXPECT_NEAR(me[0], 0.002 / 12.0, 1e-18);
  EXPECT_NEAR(me[1], 0.002 / 24.0, 1e-18);
  // A rotated anisotropic soil: a gradient along the principal axis flows
  // with kx, across it with ky.
  const double a = 0.5;
  const double h[3] = {0.0, -std::cos(a), -std::sin(a)};  // H = -(x cos a + y sin a)
  double q[2], g[2];
  TriElementVelocity(x, y, 4.0, 1.0, a, h, q, g);
  EXPECT_NEAR(q[0], -4.0 * std::cos(a), 1e-12);
  EXPECT_NEAR(q[1], -4.0 * std::sin(a), 1e-12);
  // Clockwise corners turn the matrix's sign: meshes must be counter-clockwise.
  const double xc[3] = {0, 0, 1}, yc[3] = {0, 1, 0};
  TriElementConductivity(ke, xc, yc, 1.0, 1.0, 0.0);
  EXPECT_LT(ke[0], 0.0);
}

// The matrix an iteration forms from the element's kept shape equals, bit for
// bit, the product A·Bᵀ·D·B worked in full from the corners: with axes along x
// and y (where the cross terms are left out), turned axes, anisotropy, only
// some entries asked for, and a triangle without area.
TEST(TriangleElement, KeptShapeGivesTheFullProductBitForBit) {
  struct Case {
    double x[3], y[3], kx, ky, angle;
  };
  const Case cases[] = {
      {{0, 1, 0}, {0, 0, 1}, 1.0, 1.0, 0.0},
      {{0.3, 2.7, 1.1}, {-0.4, 0.2, 1.9}, 3.7e-4, 1.3e-6, 0.0},
      {{0.3, 2.7, 1.1}, {-0.4, 0.2, 1.9}, 3.7e-4, 1.3e-6, 0.52359878},
      {{10.25, 10.5, 10.25}, {3.0, 3.125, 3.5}, 8.0, 8.0, 0.0},
      {{0, 1, 2}, {0, 1, 2}, 1.0, 2.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    const double a = 0.5 * ((c.x[1] * c.y[2] - c.x[2] * c.y[1]) + (c.x[2] * c.y[0] - c.x[0] * c.y[2]) +
                            (c.x[0] * c.y[1] - c.x[1] * c.y[0]));
    const double f = 1.0 / (2.0 * a);
    const double b[2][3] = {{f * (c.y[1] - c.y[2]), f * (c.y[2] - c.y[0]), f * (c.y[0] - c.y[1])},
                            {f * (c.x[2] - c.x[1]), f * (c.x[0] - c.x[2]), f * (c.x[1] - c.x[0])}};
    const double co = std::cos(c.angle), si = std::sin(c.angle);
    const double d[2][2] = {{c.kx * co * co + c.ky * si * si, (c.kx - c.ky) * si * co},
                            {(c.kx - c.ky) * si * co, c.kx * si * si + c.ky * co * co}};
    double full[9];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        double s = 0;
        for (int p = 0; p < 2; ++p)
          for (int q = 0; q < 2; ++q) s += b[p][i] * d[p][q] * b[q][j];
        full[i * 3 + j] = a * s;
      }
    const TriShape shape = TriElementShape(c.x, c.y, c.angle);
    double ke[9], some[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    TriElementConductivity(ke, shape, c.kx, c.ky);
    TriElementConductivity(some, shape, c.kx, c.ky, 0x1u | 0x2u | 0x100u);
    for (int k = 0; k < 9; ++k) {
      if (std::isnan(full[k])) {
        EXPECT_TRUE(std::isnan(ke[k])) << k;
        continue;
      }
      EXPECT_EQ(std::memcmp(&ke[k], &full[k], sizeof(double)), 0) << k << ": " << ke[k] << " " << full[k];
      if (k == 0 || k == 1 || k == 8) EXPECT_EQ(std::memcmp(&some[k], &full[k], sizeof(double)), 0) << k;
      else EXPECT_EQ(some[k], 0.0) << k;
    }
  }
}

TEST(SoilWaterLaw, PermeabilityUnderSuction) {
  struct Case {
    double s, k, expect;
  };
  // Each class's coefficient grows with k; the first row's bound takes k.
  const Case cases[] = {
      {1.0, 8.0, 8.0 / (1.0 + (0.05 + 0.05 * (8.0 - 5.184) / 15.552))},
      {2.0, 8.0, 8.0 / (1.0 + (0.05 + 0.05 * (8.0 - 5.184) / 15.552) * std::pow(2.0, 2.2))},
      {2.0, 0.001, 0.001 / (1.0 + 0.0001 * 8.0)},
      {1.0, 0.5184, 0.5184 / (1.0 + 0.0491)},
      {1.0, 100.0, 100.0 / 2.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(CPorflowElement::RelPermeability(c.s, c.k), c.expect, 1e-12) << c.k;
  EXPECT_NEAR(CPorflowElement::RelPermeability(1.0, 8.0), 7.554, 5e-4);
  EXPECT_NEAR(CPorflowElement::RelPermeability(2.0, 8.0), 6.293, 5e-4);
  // At a suction of 1 the law gives k / (1 + c): the coefficient of a class
  // bound's own class, and of the class just above it. Only the second bound
  // steps down (0.0491 -> 0.005); the others join.
  struct Bound {
    double k, at, above;
  };
  const Bound bounds[] = {{0.0010368, 0.0001, 0.0001}, {0.5184, 0.0491, 0.005}, {1.0368, 0.01, 0.01},
                          {5.184, 0.05, 0.05},         {20.736, 0.1, 0.1},      {51.84, 0.5, 0.5}};
  for (const Bound& b : bounds) {
    const double above = b.k * (1.0 + 1e-9);
    EXPECT_NEAR(b.k / CPorflowElement::RelPermeability(1.0, b.k) - 1.0, b.at, 1e-7) << b.k;
    EXPECT_NEAR(above / CPorflowElement::RelPermeability(1.0, above) - 1.0, b.above, 1e-7) << b.k;
  }
  CPorflowElement e;
  e.m_fKx = e.m_fKy = 8.0f;
  double kx, ky, angle;
  e.GetConductivity(0.0, kx, ky, angle);
  EXPECT_EQ(kx, 8.0);
  e.GetConductivity(-0.001, kx, ky, angle);
  EXPECT_LT(kx, 8.0);
  // The suction is the pressure head's own metres: 1 m of it leaves a soil of
  // 8 m/d 8/1.05905 m/d, 2 m 6.293 m/d.
  e.GetConductivity(-1.0, kx, ky, angle);
  EXPECT_NEAR(kx, 7.554, 5e-4);
  EXPECT_EQ(ky, kx);
  e.GetConductivity(-2.0, kx, ky, angle);
  EXPECT_NEAR(kx, 6.293, 5e-4);
  // Deep suction in a tight soil stops at the floor.
  e.m_fKx = e.m_fKy = 2e-6f;
  e.GetConductivity(-1e6, kx, ky, angle);
  EXPECT_EQ(kx, static_cast<double>(1e-6f));
}

TEST(SoilWaterLaw, CapacityBetweenTwoHeads) {
  CPorflowElement e;
  e.m_fThetaS = 0.35f, e.m_fResidual = 0.25f, e.m_fSlope = 0.002f;
  struct Case {
    double start, now, cm;
  };
  const Case cases[] = {{-1, -2, 0.002}, {0.5, -0.5, 0.001}, {-200, -300, 0.0}, {1, 1, 0.0}, {-5, -5, 0.002}};
  for (const Case& c : cases) {
    double cm = -1;
    e.GetCapacity(c.start, c.now, cm);
    EXPECT_NEAR(cm, c.cm, 1e-7) << c.start << " -> " << c.now;
  }
  // The residual content is reached at hr = -(θs - θr)/a = -131.25 m.
  double cm;
  e.GetCapacity(-131.0, -131.5, cm);
  EXPECT_NEAR(cm, (0.35 * 0.25 - (0.35 - 0.002 * 131.0)) / -0.5, 1e-6);
}

TEST(ResultTime, FloatStepSumsStillMatchTheirSegment) {
  struct Case {
    int steps;
    float drifted;  // the writer's float sum of 0.1 d steps
  };
  const Case cases[] = {{100, 10.000002f}, {365, 36.500015f}, {1000, 99.99905f}};
  for (const Case& c : cases) {
    float sum = 0.0f;
    for (int i = 0; i < c.steps; ++i) sum += 0.1f;
    EXPECT_FLOAT_EQ(sum, c.drifted) << c.steps;
    const float expected = c.steps * 0.1f;
    EXPECT_TRUE(ResultTimeMatches(sum, expected)) << c.steps;
    // A neighbouring step is still told apart.
    EXPECT_FALSE(ResultTimeMatches(sum, expected + 0.1f)) << c.steps;
  }
}
