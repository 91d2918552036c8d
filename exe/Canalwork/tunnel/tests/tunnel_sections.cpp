// Tunnel sections and their depth solvers, against closed forms of the
// geometry and of uniform and critical flow.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "tunnel/HydroTunnel.h"

namespace {

constexpr float kPi = 3.1415927f;

TEST(TunnelSections, AreasPerimetersAndWidths) {
  CHydroTunnelData t;
  struct {
    const char* what;
    int shape;
    float h, a, B, theta;
    float A, chi, width;
  } cases[] = {
      {"half circle", 0, 3, 6, 0, 0, kPi * 36 / 8, kPi * 6 / 2, 6},
      {"full circle", 0, 6, 6, 0, 0, kPi * 9, kPi * 6, 0},
      {"quarter-depth circle", 0, 1.5f, 6, 0, 0, 9 * (2 * kPi / 3 - std::sin(2 * kPi / 3)) / 2, 3 * 2 * kPi / 3,
       2 * std::sqrt(9 - 2.25f)},
      {"full rectangle", 1, 6, 6, 4, 0, 24, 2 * (6 + 4), 4},
      {"rectangle below the roof", 1, 5.99f, 6, 4, 0, 23.96f, 4 + 2 * 5.99f, 4},
      {"arch below the springing", 2, 2, 6, 6, 180, 12, 6 + 4, 6},
      {"full semicircular arch", 2, 6, 6, 6, 180, 3 * 6 + kPi * 9 / 2, 6 + 2 * 3 + kPi * 3, 0},
      // half-way up the roof: the dry part is a cap of half-angle 60 deg
      {"arch in the roof", 2, 4.5f, 6, 6, 180, 3 * 6 + 9 * (kPi - 2 * kPi / 3 + std::sin(2 * kPi / 3)) / 2,
       6 + 6 + 3 * (kPi - 2 * kPi / 3), 2 * 3 * std::sin(kPi / 3)},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(t.SectionArea(c.shape, c.h, c.a, c.B, c.theta), c.A, 2e-3f) << c.what;
    EXPECT_NEAR(t.WettedPerimeter(c.shape, c.h, c.a, c.B, c.theta), c.chi, 2e-3f) << c.what;
    EXPECT_NEAR(t.SurfaceWidth(c.shape, c.h, c.a, c.B, c.theta), c.width, 2e-3f) << c.what;
  }
  EXPECT_NEAR(t.ArchRadius(6, 180), 3, 1e-5f);
  EXPECT_NEAR(t.ArchRadius(6, 60), 6, 1e-4f);
}

CHydroTunnelData Rectangle() {
  CHydroTunnelData t;
  t.m_nSectionType = 1;
  t.m_fLiningRoughness = 0.014f;
  t.m_fSlope = 0.001f;
  return t;
}

TEST(TunnelDepths, UniformAndCriticalFlowInARectangle) {
  CHydroTunnelData t = Rectangle();
  float h0 = 0;
  ASSERT_EQ(t.NormalDepth(100, 6, 6, h0), 1);
  EXPECT_NEAR(h0, 4.882f, 0.01f);
  // Manning carries the discharge at that depth.
  const double A = 6 * h0, R = A / (6 + 2 * h0);
  EXPECT_NEAR(A * std::pow(R, 2.0 / 3) * std::sqrt(0.001) / 0.014, 100, 1.0);

  float hk = 0;
  ASSERT_EQ(t.CriticalDepth(h0, 1, 6, 6, 0, 100, hk), 1);  // from above: steps down
  EXPECT_NEAR(hk, std::cbrt((100.0 / 6) * (100.0 / 6) / 9.8), 2e-3);
  float from_below = 0;
  ASSERT_EQ(t.CriticalDepth(1.0f, 1, 6, 6, 0, 100, from_below), 1);
  EXPECT_NEAR(from_below, hk, 2e-3f);

  std::FILE* fp = std::tmpfile();
  const float ic = t.WriteCriticalSlope(fp, hk, 6, 6);
  std::fclose(fp);
  EXPECT_NEAR(ic, 0.003374f, 2e-5f);
}

TEST(TunnelDepths, CapacityAndClosedSections) {
  CHydroTunnelData t = Rectangle();
  float h0 = 0;
  EXPECT_EQ(t.NormalDepth(400, 6, 6, h0), 0);  // more than the full section carries
  // A discharge far beyond what the closed sections carry: the surface width
  // vanishes at the crown, so a critical depth lies just below it or none is
  // found; the search never leaves the section (above it the functions have
  // no values and an unbounded search would not end).
  for (int shape : {0, 2}) {
    CHydroTunnelData c;
    c.m_nSectionType = shape;
    float hk = -1;
    const int status = c.CriticalDepth(3.0f, shape, 6, 6, 180, 2000, hk);
    if (status == 1) {
      EXPECT_GT(hk, 5.99f) << shape;
      EXPECT_LE(hk, 6.0f) << shape;
    } else {
      EXPECT_EQ(status, 0);
      EXPECT_FLOAT_EQ(hk, -1);
    }
  }
}

// A rectangle keeps its width above its height, so its critical depth may
// lie above the roof: the search finds it there, from below and from above.
TEST(TunnelDepths, RectangleCriticalDepthAboveItsHeight) {
  CHydroTunnelData t = Rectangle();
  const double hk = std::cbrt((100.0 / 6) * (100.0 / 6) / 9.8);  // 3.048 m
  struct {
    const char* what;
    float start, a;
  } cases[] = {{"2 m high, from the floor", 0.5f, 2}, {"2 m high, from above", 5, 2}, {"3 m high", 1, 3}};
  for (const auto& c : cases) {
    float found = -1;
    ASSERT_EQ(t.CriticalDepth(c.start, 1, c.a, 6, 0, 100, found), 1) << c.what;
    EXPECT_NEAR(found, hk, 2e-3) << c.what;
  }
}

TEST(TunnelDepths, ContractedDepthBehindTheInlet) {
  CHydroTunnelData t = Rectangle();
  t.m_nFlowRegime = 1;
  float hs = 0;
  const float hk = std::cbrt((100.0f / 6) * (100.0f / 6) / 9.8f);
  ASSERT_EQ(t.ContractedDepth(100, 8, 6, 6, hk, hs), 1);
  // The energy equation of the contracted section.
  const double phi2 = 1 / 1.15, v = 100 / (6 * hs);
  EXPECT_NEAR(hs + v * v / (19.6 * phi2), 8, 0.01);
  EXPECT_LT(hs, hk);
  EXPECT_EQ(t.ContractedDepth(100, 1, 6, 6, hk, hs), -1);  // below any reachable energy

  t.m_nFlowRegime = 2;
  ASSERT_EQ(t.ContractedDepth(100, 8, 6, 6, 6, hs), 1);
  EXPECT_NEAR(6 * hs, (0.037f * 8 / 6 + 0.573f * 0.34f + 0.182f) * 36, 0.01f);
  t.m_nFlowRegime = 0;
  hs = -3;
  EXPECT_EQ(t.ContractedDepth(100, 8, 6, 6, 6, hs), 1);
  EXPECT_FLOAT_EQ(hs, -3);
}

}  // namespace
