// Elastic plate moments under a load falling from the bottom edge to the top.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calcore/PlateForce.h"
#include "calcore/TabPlt3.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

namespace {

struct CleanErrors {
  CleanErrors() {
    JS_ERROR_CODE = 0;
    ClearMessageLog();
  }
  ~CleanErrors() { JS_ERROR_CODE = 0; }
};

Plate_force Triangle(float a, float b, std::initializer_list<int> codes, float q, float nu, int* eOut = nullptr,
                std::initializer_list<int> columns = {0, 0, 0, 0}) {
  int e[4], p[4], k = 0;
  for (int c : codes) e[k++] = c;
  k = 0;
  for (int c : columns) p[k++] = c;
  TAB_PLT3 plt;
  Plate_force f;
  float out4[4], out1;
  plt.Cal_Plate_Force_Use_Table(a, b, e, p, q, nu, &f, out4, &out1, -1);
  if (eOut)
    for (int i = 0; i < 4; ++i) eOut[i] = e[i];
  return f;
}

TEST(TriangularPlate, FourSupportedEdgesFromTheTables) {
  struct Case {
    const char* name;
    float a, b;
    std::initializer_list<int> e;
    float nu;
    float mx, my, b0, b1, b2, b3;  // coefficients of q l^2
  };
  const Case cases[] = {
      {"hinged square, Poisson 0.2", 4, 4, {1, 1, 1, 1}, 0.2f, 0.0185f + 0.2f * 0.0220f, 0.0220f + 0.2f * 0.0185f, 0, 0, 0, 0},
      {"clamped square", 4, 4, {2, 2, 2, 2}, 0.0f, 0.0088f, 0.0100f, -0.0334f, -0.0257f, -0.0179f, -0.0257f},
      {"clamped, twice as tall", 2, 4, {2, 2, 2, 2}, 0.0f, 0.0225f, 0.0090f, -0.0458f, -0.0414f, -0.0112f, -0.0414f},
      {"fixed top only, wide", 4, 2, {1, 1, 2, 1}, 0.0f, 0.0070f, 0.0389f, 0, 0, -0.0561f, 0},
      {"fixed bottom only", 4, 4, {2, 1, 1, 1}, 0.0f, 0.0112f, 0.0156f, -0.0483f, 0, 0, 0},
      {"fixed bottom and top", 3, 4, {2, 1, 2, 1}, 0.0f, 0.0188f, 0.0180f, -0.0615f, 0, -0.0344f, 0},
      {"fixed sides", 4, 3, {1, 2, 1, 2}, 0.0f, 0.0161f, 0.0228f, 0, -0.0480f, 0, -0.0480f},
      {"hinged top, others fixed", 4, 4, {2, 2, 1, 2}, 0.0f, 0.0105f, 0.0095f, -0.0347f, -0.0286f, 0, -0.0286f},
      {"hinged bottom, others fixed", 2, 4, {1, 2, 2, 2}, 0.0f, 0.0254f, 0.0079f, 0, -0.0420f, -0.0111f, -0.0420f},
  };
  const float q = 10.0f;
  for (const Case& c : cases) {
    CleanErrors clean;
    int e[4];
    const Plate_force f = Triangle(c.a, c.b, c.e, q, c.nu, e);
    const float s = q * std::fmin(c.a, c.b) * std::fmin(c.a, c.b);
    EXPECT_NEAR(f.m_fMx, c.mx * s, 1e-3f) << c.name;
    EXPECT_NEAR(f.m_fMy, c.my * s, 1e-3f) << c.name;
    const float edges[4] = {c.b0, c.b1, c.b2, c.b3};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(f.m_fEdgeMoment[k], edges[k] * s, 1e-3f) << c.name << " edge " << k;
    int k = 0;
    for (int code : c.e) EXPECT_EQ(e[k++], code) << c.name;
    EXPECT_EQ(JS_ERROR_CODE, 0) << c.name;
  }
}

// Largest span moments of a hinged plate under the falling load (nu = 0) on
// the vertical centre line, by Navier's series: the load's terms are
// 8q/(pi^2 m n) for odd m and every n.
void NavierTriangle(double a, double b, double& mx, double& my) {
  const double pi = 3.14159265358979323846;
  mx = my = 0;
  for (int iy = 1; iy < 200; ++iy) {
    const double y = b * iy / 200;
    double sx = 0, sy = 0;
    for (int m = 1; m < 200; m += 2)
      for (int n = 1; n < 200; ++n) {
        const double d = m * m / (a * a) + n * n / (b * b);
        const double c = 8.0 / (std::pow(pi, 4) * m * n * d * d) * std::sin(m * pi / 2) * std::sin(n * pi * y / b);
        sx += c * m * m / (a * a);
        sy += c * n * n / (b * b);
      }
    mx = std::fmax(mx, sx);
    my = std::fmax(my, sy);
  }
}

TEST(TriangularPlate, ColumnsBetweenThePrintedRatiosFollowThePlate) {
  for (float r : {0.6f, 0.9f, 1.1111f, 1.6667f}) {
    double mx, my;
    NavierTriangle(1.0, r, mx, my);
    const float l = std::fmin(1.0f, r);
    const Plate_force f = Triangle(1.0f, r, {1, 1, 1, 1}, 1.0f, 0.0f);
    EXPECT_NEAR(f.m_fMx / (l * l), mx / (l * l), 2.5e-3) << r;
    EXPECT_NEAR(f.m_fMy / (l * l), my / (l * l), 2.5e-3) << r;
  }
}

// Strips with free sides carry the classic beam values of a triangular load.
TEST(TriangularPlate, StripsAndCantilevers) {
  const float q = 12.0f, b = 3.0f, qb2 = q * b * b;
  struct Strip {
    const char* name;
    float a;
    std::initializer_list<int> e;
    std::initializer_list<int> columns;
    float my, b0, b2;  // per q b^2
    float freeMid;     // moment along the free edge 1 at its middle, per q b^2
  };
  const Strip cases[] = {
      {"hinged both ends", 4, {1, 0, 1, 0}, {0, 0, 0, 0}, 1.0f / (9 * std::sqrt(3.0f)), 0, 0, 1.0f / (9 * std::sqrt(3.0f))},
      {"fixed both ends", 4, {2, 0, 2, 0}, {0, 0, 0, 0}, 0.0214f, -1.0f / 20, -1.0f / 30, 0.0214f},
      {"fixed at the heavy end", 4, {2, 0, 1, 0}, {0, 0, 0, 0}, 0.0298f, -1.0f / 15, 0, 0.0298f},
      {"fixed at the light end", 4, {1, 0, 2, 0}, {0, 0, 0, 0}, 0.0423f, 0, -7.0f / 120, 0.0423f},
      {"standing cantilever", 4, {2, 0, 0, 0}, {0, 0, 0, 0}, -1.0f / 48, -1.0f / 6, 0, -1.0f / 48},
      {"standing cantilever, column top right", 4, {2, 0, 0, 0}, {0, 0, 1, 0}, -1.0f / 48, -1.0f / 6, 0, 0},
      {"hanging cantilever", 4, {0, 0, 2, 0}, {0, 0, 0, 0}, -1.0f / 24 - 1.0f / 16, 0, -1.0f / 3, -1.0f / 24 - 1.0f / 16},
  };
  for (const Strip& c : cases) {
    CleanErrors clean;
    const Plate_force f = Triangle(c.a, b, c.e, q, 0.2f, nullptr, c.columns);
    EXPECT_NEAR(f.m_fMy, c.my * qb2, 1e-3f) << c.name;
    EXPECT_NEAR(f.m_fEdgeMoment[0], c.b0 * qb2, 1e-3f) << c.name;
    EXPECT_NEAR(f.m_fEdgeMoment[2], c.b2 * qb2, 1e-3f) << c.name;
    EXPECT_NEAR(f.m_fFreeMidMoment[1], c.freeMid * qb2, 1e-3f) << c.name;
    EXPECT_EQ(JS_ERROR_CODE, 0) << c.name;
  }
  // Sideways strips carry the mean intensity q/2.
  const float a = 2.0f, qa2 = q * a * a / 2;
  Plate_force f = Triangle(a, 3.0f, {0, 2, 0, 2}, q, 0.2f);
  EXPECT_NEAR(f.m_fMx, qa2 / 24, 1e-4f);
  EXPECT_NEAR(f.m_fEdgeMoment[1], -qa2 / 12, 1e-4f);
  f = Triangle(a, 1.0f, {0, 0, 0, 2}, q, 0.2f);
  EXPECT_NEAR(f.m_fEdgeMoment[3], -qa2 / 2, 1e-4f);
}

// The strip rules are evaluated as written, product by product from the
// left: a regrouped product differs in the last bit, and the shipped books
// compare the moments digit for digit.
TEST(TriangularPlate, StripRulesKeepTheOrderOfTheirProducts) {
  struct Case {
    float q, l;
  };
  for (const Case& c : {Case{10.0f, 3.0f}, Case{10.0f, 5.3f}, Case{7.3f, 4.1f}, Case{12.5f, 5.3f}}) {
    volatile float q = c.q, l = c.l;
    Plate_force f = Triangle(c.l, c.l, {2, 0, 2, 0}, c.q, 0.2f);
    EXPECT_EQ(f.m_fMy, 0.0214f * q * l * l) << c.q << " " << c.l;
    f = Triangle(c.l, c.l, {2, 0, 1, 0}, c.q, 0.2f);
    EXPECT_EQ(f.m_fMy, 0.0298f * q * l * l) << c.q << " " << c.l;
    f = Triangle(c.l, c.l, {1, 0, 2, 0}, c.q, 0.2f);
    EXPECT_EQ(f.m_fMy, 0.0423f * q * l * l) << c.q << " " << c.l;
    EXPECT_EQ(f.m_fEdgeMoment[2], -7 * q * l * l / 120) << c.q << " " << c.l;
    f = Triangle(c.l, c.l, {0, 2, 0, 1}, c.q, 0.2f);
    EXPECT_EQ(f.m_fMx, 0.0703125f * (q / 2) * l * l) << c.q << " " << c.l;
    f = Triangle(c.l, c.l, {0, 1, 0, 2}, c.q, 0.2f);
    EXPECT_EQ(f.m_fMx, 0.0703125f * (q / 2) * l * l) << c.q << " " << c.l;
  }
}

TEST(TriangularPlate, OneWayPlatesGoToTheBeamStrip) {
  CleanErrors clean;
  const float q = 10.0f;
  // Four hinged edges, wide: the vertical strip carries the whole triangle.
  int e[4];
  Plate_force f = Triangle(7.5f, 3.0f, {1, 1, 1, 1}, q, 0.2f, e);
  EXPECT_NEAR(f.m_fMy, q * 9 / (9 * std::sqrt(3.0f)), 0.01f);
  EXPECT_EQ(e[1], 1);
  // Tall: the horizontal strip carries 2q/3 uniformly.
  f = Triangle(2.0f, 5.0f, {1, 1, 1, 1}, q, 0.2f);
  EXPECT_NEAR(f.m_fMx, 2 * q / 3 * 4 / 8, 0.01f);
  // Fixed only at the bottom, wider than 10/3 of the height: a vertical cantilever.
  f = Triangle(3.5f, 1.0f, {2, 0, 0, 0}, q, 0.2f);
  EXPECT_NEAR(f.m_fEdgeMoment[0], -q / 6, 1e-3f);
  EXPECT_EQ(JS_ERROR_CODE, 0);
}

// Fixed bottom and sides with a loaded height: the triangular band tables,
// read at a / b and routed to the edges (the printed columns at a = b).
TEST(TriangularPlate, LoadedHeightOnAPlateFixedOnThreeEdges) {
  struct Case {
    const char* name;
    int top;
    float h;                           // loaded height, b = 4
    float mx, my, b0, b1, b2, e2, f2;  // coefficients of q a^2
  };
  const Case cases[] = {
      {"top fixed, full height", 2, 4.0f, 0.01080f, 0.01176f, -0.03340f, -0.02570f, -0.01790f, 0, 0},
      {"top fixed, three quarters", 2, 3.0f, 0.00766f, 0.00931f, -0.02743f, -0.01976f, -0.00916f, 0, 0},
      {"top free, full height", 0, 4.0f, 0.01322f, 0.01042f, -0.03498f, -0.02993f, 0, 0.00939f, -0.00961f},
      {"top hinged, half height", 1, 2.0f, 0.00395f, 0.00583f, -0.01862f, -0.01103f, 0, 0, 0},
  };
  const float a = 4.0f, b = 4.0f, q = 10.0f, qa2 = q * a * a;
  for (const Case& c : cases) {
    CleanErrors clean;
    int e[4] = {2, 2, c.top, 2}, p[4] = {0, 0, 0, 0};
    Plate_force f;
    float out4[4] = {7, 7, 7, 7}, out1 = 7;
    TAB_PLT3().Cal_Plate_Force_Use_Table(a, b, e, p, q, 0.3f, &f, out4, &out1, c.h);
    EXPECT_NEAR(f.m_fMx, c.mx * qa2, 1e-4f) << c.name;  // no Poisson correction: the tables hold it
    EXPECT_NEAR(f.m_fMy, c.my * qa2, 1e-4f) << c.name;
    EXPECT_NEAR(f.m_fEdgeMoment[0], c.b0 * qa2, 1e-4f) << c.name;
    EXPECT_NEAR(f.m_fEdgeMoment[1], c.b1 * qa2, 1e-4f) << c.name;
    EXPECT_EQ(f.m_fEdgeMoment[3], f.m_fEdgeMoment[1]) << c.name;
    EXPECT_NEAR(f.m_fEdgeMoment[2], c.b2 * qa2, 1e-4f) << c.name;
    EXPECT_NEAR(f.m_fFreeMidMoment[2], c.e2 * qa2, 1e-4f) << c.name;
    EXPECT_NEAR(f.m_fFreeEndMoment[2], c.f2 * qa2, 1e-4f) << c.name;
    EXPECT_EQ(f.m_fFreeStartMoment[2], f.m_fFreeEndMoment[2]) << c.name;
    EXPECT_EQ(out4[0], 7.0f) << c.name;  // the band path leaves the caller's extras alone
    EXPECT_EQ(out1, 7.0f) << c.name;
    EXPECT_EQ(JS_ERROR_CODE, 0) << c.name;
  }
}

// A strip the beam routine cannot carry (here an edge code no support has)
// is told to the caller by the error code alone: the slab calculation then
// fails, and a second line in the message window would name a cause of the
// beam routine's, not the engineer's input.
TEST(TriangularPlate, StripTheBeamRoutineRefusesSetsTheErrorCodeOnly) {
  CleanErrors clean;
  int e[4];
  const Plate_force f = Triangle(5.0f, 1.0f, {3, 1, 1, 1}, 10.0f, 0.2f, e);
  EXPECT_EQ(JS_ERROR_CODE, 1);
  EXPECT_TRUE(MessageLog().empty());
  EXPECT_EQ(f.m_fMy, 0.0f);
  EXPECT_EQ(e[0], 3);
  EXPECT_EQ(e[1], 1);
}

// Free top edge: the tables hold Poisson's ratio (no correction added), the
// reference length is the width a.
TEST(TriangularPlate, FreeTopEdgeFromTheTables) {
  const float s6 = 1.0f / 6;
  struct Case {
    const char* name;
    float b;
    std::initializer_list<int> e;
    float nu;
    float mx, my, b0, b1, e2, d2;
  };
  const Case cases[] = {
      {"fixed on three", 3, {2, 2, 0, 2}, s6, 0.0129f, 0.0089f, -0.0350f, -0.0298f, 0.0093f, -0.0053f},
      {"fixed on three, twice as tall", 6, {2, 2, 0, 2}, s6, 0.0204f, 0.0050f, -0.0458f, -0.0415f, 0.0047f, 0.0011f},
      {"fixed on three, nu 0", 3, {2, 2, 0, 2}, 0.0f, 0.0118f, 0.0069f, -0.0351f, -0.0299f, 0.0092f, -0.0102f},
      {"hinged on three", 3, {1, 1, 0, 1}, 0.3f, 0.0331f, 0.0214f, 0, 0, 0.0325f, 0},
      {"fixed bottom, hinged sides", 1.5f, {2, 1, 0, 1}, s6, 0.0037f, 0.0027f, -0.0288f, 0, 0.0077f, 0},
      {"fixed sides, hinged bottom", 3, {1, 2, 0, 2}, s6, 0.0166f, 0.0088f, 0, -0.0363f, 0.0098f, -0.0041f},
  };
  const float a = 3.0f, q = 10.0f, s = q * a * a;
  for (const Case& c : cases) {
    CleanErrors clean;
    const Plate_force f = Triangle(a, c.b, c.e, q, c.nu);
    EXPECT_EQ(JS_ERROR_CODE, 0) << c.name;
    EXPECT_NEAR(f.m_fMx, c.mx * s, 1e-3f) << c.name;
    EXPECT_NEAR(f.m_fMy, c.my * s, 1e-3f) << c.name;
    EXPECT_NEAR(f.m_fEdgeMoment[0], c.b0 * s, 1e-3f) << c.name;
    EXPECT_NEAR(f.m_fEdgeMoment[1], c.b1 * s, 1e-3f) << c.name;
    EXPECT_NEAR(f.m_fEdgeMoment[3], c.b1 * s, 1e-3f) << c.name;
    EXPECT_NEAR(f.m_fFreeMidMoment[2], c.e2 * s, 1e-3f) << c.name;
    EXPECT_NEAR(f.m_fFreeStartMoment[2], c.d2 * s, 1e-3f) << c.name;
    EXPECT_NEAR(f.m_fFreeEndMoment[2], c.d2 * s, 1e-3f) << c.name;
  }
  // Between the Poisson sets: nu 0.1 lies 0.6 of the way from 0 to 1/6.
  const Plate_force f = Triangle(a, 3, {2, 2, 0, 2}, q, 0.1f);
  EXPECT_NEAR(f.m_fMx, (0.0118f + 0.6f * (0.0129f - 0.0118f)) * s, 1e-4f);
}

TEST(TriangularPlate, CasesWithoutTablesAreRefused) {
  for (std::initializer_list<int> codes : {std::initializer_list<int>{1, 1, 1, 2}, {1, 2, 1, 1}, {2, 2, 1, 1},
                                            {2, 2, 2, 1}, {0, 0, 0, 0}}) {
    CleanErrors clean;
    const Plate_force f = Triangle(4, 4, codes, 10.0f, 0.2f);
    EXPECT_EQ(JS_ERROR_CODE, 1);
    ASSERT_FALSE(MessageLog().empty());
    EXPECT_EQ(MessageLog().back().level, 201);
    EXPECT_EQ(MessageLog().back().text.str(), std::string("三角形荷载查表时，此种支撑条件不能计算 !"));
    EXPECT_EQ(f.m_fMx, 0.0f);
    EXPECT_EQ(f.m_fEdgeMoment[3], 0.0f);
  }
}

}  // namespace
