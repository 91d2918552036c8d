// Base pressures for the bearing checks and for the settlement.
#include <gtest/gtest.h>

#include "grout_fixtures.h"

using grout_test::LogHas;
using grout_test::ResetMessages;

namespace {

struct PressureCase {
  const char* name;
  int type;
  float B, L, N, Mx;
  float pk, pkmax, pkmin;
};

TEST(BasePressure, LoadsGiveTheAverageAndTheEdgePressures) {
  const PressureCase cases[] = {
      {"rectangle", 1, 3.6f, 2.4f, 620.0f, 16.0f, 101.76f, 101.76f + 4.63f, 101.76f - 4.63f},
      {"strip, small eccentricity", 0, 2.0f, 1.0f, 200.0f, 50.0f, 130.0f, 205.0f, 55.0f},
      // e = B/6 takes the redistribution: 2F/B and 0.
      {"strip, e = B/6", 0, 3.0f, 1.0f, 300.0f, 150.0f, 130.0f, 260.0f, 0.0f},
      {"strip, e > B/6", 0, 2.0f, 1.0f, 200.0f, 80.0f, 130.0f, 2.0f * 260.0f / (3.0f * 0.6f), 0.0f},
  };
  for (const PressureCase& c : cases) {
    SCOPED_TRACE(c.name);
    CTreatItem item;
    item.m_Foundation.m_nType = c.type;
    item.m_Foundation.m_fB = c.B;
    item.m_Foundation.m_fL = c.L;
    item.m_Foundation.m_fN = c.N;
    item.m_Foundation.m_fMx = c.Mx;
    float pk = 0, pkmax = 0, pkmin = 0;
    item.GetBasePressure(pk, &pkmax, &pkmin);
    EXPECT_NEAR(pk, c.pk, 0.01f);
    EXPECT_NEAR(pkmax, c.pkmax, 0.02f);
    EXPECT_NEAR(pkmin, c.pkmin, 0.02f);
  }
}

// A moment turned the other way presses the other edge as hard: the bearing
// pressures are those of the moment's size, the redistribution and the
// refusal of a base in tension alike.
TEST(BasePressure, MomentOfEitherSignGivesTheSameEdgePressures) {
  const PressureCase cases[] = {
      {"rectangle", 1, 3.6f, 2.4f, 620.0f, -16.0f, 101.76f, 101.76f + 4.63f, 101.76f - 4.63f},
      {"strip, small eccentricity", 0, 2.0f, 1.0f, 200.0f, -50.0f, 130.0f, 205.0f, 55.0f},
      {"strip, e > B/6", 0, 2.0f, 1.0f, 200.0f, -80.0f, 130.0f, 2.0f * 260.0f / (3.0f * 0.6f), 0.0f},
  };
  for (const PressureCase& c : cases) {
    SCOPED_TRACE(c.name);
    CTreatItem item;
    item.m_Foundation.m_nType = c.type;
    item.m_Foundation.m_fB = c.B;
    item.m_Foundation.m_fL = c.L;
    item.m_Foundation.m_fN = c.N;
    item.m_Foundation.m_fMx = c.Mx;
    float pk = 0, pkmax = 0, pkmin = 0;
    item.GetBasePressure(pk, &pkmax, &pkmin);
    EXPECT_NEAR(pk, c.pk, 0.01f);
    EXPECT_NEAR(pkmax, c.pkmax, 0.02f);
    EXPECT_NEAR(pkmin, c.pkmin, 0.02f);
  }
  ResetMessages();
  CTreatItem strip;
  strip.m_Foundation.m_nType = 0;
  strip.m_Foundation.m_fB = 2.0f;
  strip.m_Foundation.m_fN = 200.0f;
  strip.m_Foundation.m_fMx = -250.0f;
  grout_test::Prepare(strip);
  EXPECT_EQ(strip.CheckInput(), -1);
  EXPECT_TRUE(LogHas("基础底面全部受拉"));
}

TEST(BasePressure, WaterAboveTheBaseLiftsAndEnteredPressuresStay) {
  CTreatItem item;
  item.m_SoilLayers.m_fWaterDepth = 1.0f;
  float pk = 0;
  item.GetBasePressure(pk);
  EXPECT_NEAR(pk, 101.76f - 10.0f * 0.5f, 0.01f);

  item.m_Foundation.m_nPressureMode = 1;
  item.m_Foundation.m_fP = 90.0f;
  item.m_Foundation.m_fPmax = 120.0f;
  float pkmax = 0, pkmin = 0;
  item.GetBasePressure(pk, &pkmax, &pkmin);
  EXPECT_FLOAT_EQ(pk, 90.0f);
  EXPECT_FLOAT_EQ(pkmax, 120.0f);
  EXPECT_FLOAT_EQ(pkmin, 90.0f);
  // The net pressure of the settlement never goes below 0.
  item.m_Foundation.m_fP = 1.0f;
  float p[4], width = 0, length = 0;
  item.GetBaseAddedPressure(p, width, length);
  for (float v : p) EXPECT_FLOAT_EQ(v, 0.0f);
}

TEST(BasePressure, StripSettlementWidthFollowsTheRedistribution) {
  CTreatItem item;
  item.m_Foundation.m_nType = 0;
  item.m_Foundation.m_fB = 2.0f;
  item.m_Foundation.m_fN = 200.0f;
  item.m_Foundation.m_fMx = 80.0f;
  float p[4], width = 0, length = 0;
  item.GetBaseAddedPressure(p, width, length);
  EXPECT_NEAR(width, 3.0f * (1.0f - 0.4f), 1e-5f);
  EXPECT_FLOAT_EQ(length, 20.0f);
  EXPECT_FLOAT_EQ(p[2], 0.0f);
  EXPECT_GT(p[0], 0.0f);
}

// A strip's moment turned the other way loads the other side of the base the
// same way: past a sixth of the width the soil takes no tension there either,
// so the settlement sees the redistributed peak on the moment's side and
// settles as much as under the moment's mirror image.
TEST(BasePressure, StripSettlementPressuresMirrorWithTheMoment) {
  float pos[4], neg[4], widthPos = 0, widthNeg = 0, lengthPos = 0, lengthNeg = 0, settled[2] = {0, 0};
  for (int k = 0; k < 2; ++k) {
    CTreatItem item;
    item.m_Foundation.m_nType = 0;
    item.m_Foundation.m_fB = 2.0f;
    item.m_Foundation.m_fN = 200.0f;
    item.m_Foundation.m_fMx = k == 0 ? 80.0f : -80.0f;
    grout_test::Prepare(item);
    item.GetBaseAddedPressure(k == 0 ? pos : neg, k == 0 ? widthPos : widthNeg, k == 0 ? lengthPos : lengthNeg);
    settled[k] = item.WriteSettlement(nullptr, nullptr, nullptr, 1);
  }
  EXPECT_NEAR(widthNeg, widthPos, 1e-5f);
  EXPECT_FLOAT_EQ(lengthNeg, lengthPos);
  EXPECT_FLOAT_EQ(neg[0], 0.0f);
  EXPECT_FLOAT_EQ(neg[1], 0.0f);
  EXPECT_FLOAT_EQ(neg[2], pos[0]);
  EXPECT_FLOAT_EQ(neg[3], pos[1]);
  EXPECT_GT(settled[0], 0.0f);
  EXPECT_NEAR(settled[1], settled[0], 1e-4f * settled[0]);

  // Inside the sixth the pressures stay linear and only change ends.
  CTreatItem small;
  small.m_Foundation.m_nType = 0;
  small.m_Foundation.m_fB = 2.0f;
  small.m_Foundation.m_fN = 200.0f;
  small.m_Foundation.m_fMx = -50.0f;
  float p[4], width = 0, length = 0;
  small.GetBaseAddedPressure(p, width, length);
  EXPECT_FLOAT_EQ(width, 2.0f);
  EXPECT_NEAR(p[2] - p[0], 2.0f * 50.0f / (4.0f / 6.0f), 1e-3f);
  EXPECT_GT(p[0], 0.0f);
}

// A strip whose whole base is in tension cannot be designed for: the input
// check refuses it instead of settling a negative width. A rectangle without
// axial force still has its edge pressures: it calculates, with the warning.
TEST(BasePressure, BaseWhollyInTensionIsRefused) {
  struct Case {
    int type;
    float N, Mx;
    int result;
  } cases[] = {{0, 200.0f, 200.0f, -1}, {0, 200.0f, 250.0f, -1}, {0, 0.0f, 10.0f, -1}, {1, 0.0f, 16.0f, 0}, {0, 0.0f, 0.0f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.Mx));
    ResetMessages();
    CTreatItem item;
    item.m_Foundation.m_nType = c.type;
    item.m_Foundation.m_fB = c.type == 0 ? 2.0f : 3.6f;
    item.m_Foundation.m_fN = c.N;
    item.m_Foundation.m_fMx = c.Mx;
    grout_test::Prepare(item);
    EXPECT_EQ(item.CheckInput(), c.result);
    EXPECT_EQ(LogHas("基础底面全部受拉"), c.result != 0);
  }
  ResetMessages();
  CTreatItem item;
  grout_test::Prepare(item);
  EXPECT_EQ(item.CheckInput(), 0);
}

// The default rectangle with no axial force: the pressures of its own weight
// and the moment, and the warning of a zero axial force.
TEST(BasePressure, RectangleWithoutAxialForceHasItsEdgePressures) {
  ResetMessages();
  CTreatItem item;
  item.m_Foundation.m_fN = 0.0f;
  float pk = 0, pkmax = 0, pkmin = 0;
  item.GetBasePressure(pk, &pkmax, &pkmin);
  EXPECT_NEAR(pk, 30.0f, 1e-4f);
  EXPECT_NEAR(pkmax, 30.0f + 4.63f, 0.01f);
  EXPECT_NEAR(pkmin, 30.0f - 4.63f, 0.01f);
  EXPECT_TRUE(LogHas("警告：计算基础底面压力偏心时正压力等于0！"));
}

}  // namespace
