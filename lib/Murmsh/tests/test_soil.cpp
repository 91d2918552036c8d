// Soil column, Rankine pressures and the exchange-data site queries.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawkit3d/message_capture.h"
#include "murmsh/SoilColumn.h"
#include "murmsh/ShuJu.h"
#include "murmsh_fixtures.h"

using namespace murmsh_test;

namespace {

soil_date_xy column(float gama, float fai, float c, float water = -100.0f) {
  CPile_ShuJu d;
  one_layer(d, gama, fai, c, 20.0f);
  d.m_fWaterOut = water;
  soil_date_xy s;
  EXPECT_EQ(d.Create_soil_date_xy(&s), 1);
  return s;
}

struct RankineCase {
  float c;
  float active, passive;  // kPa at 5 m, gama 18, phi 30 (hand calculation)
};

class Rankine : public ::testing::TestWithParam<RankineCase> {};

TEST_P(Rankine, PressuresAtFiveMetres) {
  const RankineCase k = GetParam();
  soil_date_xy s = column(18, 30, k.c);
  EXPECT_NEAR(s.get_soil_press_a(0, -5.0f), k.active, 0.02);
  EXPECT_NEAR(s.get_soil_press_p(-5.0f), k.passive, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Cohesion, Rankine,
                         ::testing::Values(RankineCase{0, 30.0f, 270.0f}, RankineCase{10, 18.453f, 304.641f}));

TEST(Rankine, TensionCrackDepthIsWhereActivePressureStarts) {
  soil_date_xy s = column(18, 30, 10);
  // z0 = 2c / (gama sqrt(Ka)) = 1.925 m; above it the pressure is clamped to 0.
  EXPECT_FLOAT_EQ(s.get_soil_press_a(0, -1.90f), 0.0f);
  EXPECT_GT(s.get_soil_press_a(0, -1.95f), 0.0f);
  EXPECT_NEAR(s.get_soil_press_a(0, -1.925f), 0.0f, 0.01f);
}

TEST(Rankine, WaterTakenSeparatelyAddsWaterAndRemovesBuoyantSoil) {
  soil_date_xy dry = column(18, 30, 0);
  soil_date_xy wet = column(18, 30, 0, -4.0f);
  // One metre under the water table: -10 Ka + 10 = +6.667 kPa.
  EXPECT_NEAR(wet.get_soil_press_a(0, -5.0f) - dry.get_soil_press_a(0, -5.0f), 6.667f, 0.01f);
  wet.layers[0].water_combined = 1;
  EXPECT_NEAR(wet.get_soil_press_a(0, -5.0f), dry.get_soil_press_a(0, -5.0f), 1e-4f);
}

// An elevation below the whole column lies in no layer: no pressure, and no
// record read from before the layer array.
TEST(Rankine, NoPressureBelowTheColumn) {
  soil_date_xy s = column(18, 30, 10);
  EXPECT_EQ(s.get_soil_layer_id(-25.0f), -1);
  EXPECT_EQ(s.get_soil_press_a(0, -25.0f), 0.0f);
  EXPECT_EQ(s.get_soil_press_a_GF(0, -25.0f, -2.0f), 0.0f);
  EXPECT_EQ(s.get_soil_press_p(-25.0f), 0.0f);
}

TEST(SoilColumn, BoundaryBelongsToTheUpperLayerAndProfilesCarryTheJump) {
  soil_date_xy s;
  ASSERT_EQ(s.Prepare_Memery(2), 1);
  s.layers[0] = soil_layer_date{};
  s.layers[0].thick = 3;
  s.layers[0].gama = 18;
  s.layers[0].fai = 30;
  s.layers[1] = s.layers[0];
  s.layers[1].thick = 10;
  s.layers[1].fai = 10;
  s.water = -100;
  EXPECT_EQ(s.get_soil_layer_id(-3.0f), 0);
  EXPECT_EQ(s.get_soil_layer_id(0.0f), 0);
  EXPECT_EQ(s.get_soil_layer_id(-13.5f), -1);
  EXPECT_NEAR(s.get_soil_grav(-13.0f, 1), 18 * 13, 1e-3);
  int n = 0;
  float *z, *a, *b;
  s.form_soil_press_a_func(&n, &z, &a, &b);
  ASSERT_EQ(n, 3);
  EXPECT_FLOAT_EQ(z[1], -3.0f);
  EXPECT_NEAR(a[1], 54.0f / 3.0f, 0.01f);                                    // phi 30 above the boundary
  EXPECT_NEAR(b[1], 54.0f * std::pow(std::tan(40.0f * 3.1415927f / 180), 2), 0.1f);  // phi 10 below
  delete[] z;
  delete[] a;
  delete[] b;
  soil_date_xy below;
  s.get_soil_date_down_xy(&below, -3.0f);
  EXPECT_EQ(below.num, 2);
  EXPECT_NEAR(below.layers[0].thick, 0.0001f, 1e-6f);
}

// Sand 3 m (gamma 18, c 10, phi 30) over clayey sand (gamma 20, c 5, phi 20).
soil_date_xy two_layers(float water) {
  soil_date_xy s;
  EXPECT_EQ(s.Prepare_Memery(2), 1);
  s.layers[0] = soil_layer_date{};
  s.layers[0].thick = 3;
  s.layers[0].gama = 18;
  s.layers[0].gama_f = 8;
  s.layers[0].c = 10;
  s.layers[0].fai = 30;
  s.layers[1] = soil_layer_date{};
  s.layers[1].thick = 10;
  s.layers[1].gama = 20;
  s.layers[1].gama_f = 10;
  s.layers[1].c = 5;
  s.layers[1].fai = 20;
  s.water = water;
  return s;
}

TEST(SoilColumn, ThicknessWeightedSumsAboveAnElevation) {
  const soil_date_xy s = two_layers(-100);
  EXPECT_NEAR(s.get_even(-5, "c"), 10 * 3 + 5 * 2, 1e-3);      // not divided by the height
  EXPECT_NEAR(s.get_even(-5, "sita"), 30 * 3 + 20 * 2, 1e-3);
  EXPECT_NEAR(s.get_even(-5, "gama"), 18 * 3 + 20 * 2, 1e-3);   // any other key: the overburden
  EXPECT_FLOAT_EQ(s.get_even(0.5f, "c"), 0.0f);
}

TEST(SoilColumn, ActivePressureWithTheOverburdenHeldAtACutOff) {
  const float t = std::tan(35.0f * 3.1415927f / 180), t2 = t * t;  // phi 20
  // Dry: below the cut-off at 3 m the overburden stays 54 kPa.
  const soil_date_xy dry = two_layers(-100);
  EXPECT_NEAR(dry.get_soil_press_a_GF(0, -5, -3), 54 * t2 - 2 * 5 * t, 0.01);
  EXPECT_NEAR(dry.get_soil_press_a(0, -5), 94 * t2 - 2 * 5 * t, 0.01);
  // Water at 2 m: buoyancy only down to the cut-off, water pressure over the full 3 m.
  const soil_date_xy wet = two_layers(-2);
  EXPECT_NEAR(wet.get_soil_press_a_GF(0, -5, -3), 54 * t2 - 2 * 5 * t - 10 * 1 * t2 + 10 * 3, 0.01);
}

TEST(SoilColumn, AnEmptyColumnIsReportedAndNotCut) {
  // A calculation thread captures its messages, so the error code stays unset:
  // the cut must stop on the message itself.
  CMessageCapture capture;
  soil_date_xy empty;
  soil_date_xy out;
  ASSERT_EQ(out.Prepare_Memery(2), 1);
  out.layers[1].thick = 7.0f;
  empty.get_soil_date_up_xy(&out, -1.0f);
  EXPECT_EQ(out.num, 2);
  EXPECT_FLOAT_EQ(out.layers[1].thick, 7.0f);
  EXPECT_FLOAT_EQ(empty.get_soil_grav(-1.0f, 1), 0.0f);
  const auto lines = capture.Take();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(std::string(lines[0].text.GetString()), "Error in get_soil_date_up");
  EXPECT_EQ(lines[0].level, 301);
}

TEST(ExchangeSite, StripLoadSpreadsAtFortyFiveDegrees) {
  CPile_ShuJu d;
  // Width 2 at clear distance 1: q b / (b + 2a) = q / 2 from 1 m to 5 m.
  EXPECT_FLOAT_EQ(d.Get_q0(0.99f, 0, 1, 20, 20, 2), 0.0f);
  EXPECT_FLOAT_EQ(d.Get_q0(3.0f, 0, 1, 20, 20, 2), 10.0f);
  EXPECT_FLOAT_EQ(d.Get_q0(5.0f, 0, 1, 20, 20, 2), 10.0f);
  EXPECT_FLOAT_EQ(d.Get_q0(5.01f, 0, 1, 20, 20, 2), 0.0f);
}

TEST(ExchangeSite, UniformSurchargeReachesTheWallBelowTheSlopes) {
  CPile_ShuJu d;
  one_layer(d, 18, 30, 0);
  d.m_nSurNum = 1;
  d.m_Sur[0].m_nType = 1;
  d.m_Sur[0].m_fQ = 15;
  d.m_FangPo.m_nNum = 1;
  d.m_FangPo.m_fBerm[0] = 1.0f;
  d.m_FangPo.m_fRatio[0] = 1.0f;
  d.m_FangPo.m_fHeight[0] = 2.0f;
  // Slope width 3 m; the slope level (2 m x 18 kPa) spreads over 2 m from
  // 3 m depth, the uniform load arrives below the slope width.
  EXPECT_NEAR(d.Get_q0(2.5f, nullptr, 0), 0.0f, 1e-4);
  EXPECT_NEAR(d.Get_q0(4.0f, nullptr, 0), 15.0f + 18.0f, 1e-3);
  EXPECT_NEAR(d.Get_q0(6.0f, nullptr, 0), 15.0f + 36.0f, 1e-3);
}

TEST(ExchangeSite, LayerLookupAndWeight) {
  CPile_ShuJu d;
  one_layer(d, 18, 30, 0, 3);
  d.m_nSoilNum = 2;
  d.m_Soil[1] = d.m_Soil[0];
  d.m_Soil[1].m_fGama = 20;
  EXPECT_EQ(d.Soil_GetID(-3.0f), 0);
  EXPECT_EQ(d.Soil_GetID(-4.0f), 1);
  EXPECT_NEAR(d.Soil_GetWeight(-5.0f, -1.0f, 0, 0.0f), 2 * 18 + 2 * 20 - 10 * 4, 1e-3);
}

TEST(ExchangeSite, NoLayersIsRefusedInsteadOfAnUnsetColumn) {
  CPile_ShuJu d;
  d.m_nSoilNum = 0;
  soil_date_xy s;
  EXPECT_EQ(d.Create_soil_date_xy(&s), 0);
  EXPECT_EQ(s.num, 0);
}

TEST(ExchangeSite, SurchargeInsideTheSlopeFaceFailsTheCheck) {
  CPile_ShuJu d;
  d.m_FangPo.m_nNum = 1;
  d.m_FangPo.m_fBerm[0] = 1.0f;
  d.m_FangPo.m_fRatio[0] = 1.0f;
  d.m_FangPo.m_fHeight[0] = 2.0f;
  d.m_nSurNum = 1;
  d.m_Sur[0] = {2, 10.0f, 0.0f, 1.5f, 2.0f};
  ClearMessageLog();
  EXPECT_EQ(Check_Data(&d), 0);
  EXPECT_TRUE(logged("超载位置超出了土的范围 !"));
  d.m_Sur[0].m_fDistance = 3.5f;
  EXPECT_EQ(Check_Data(&d), 1);
}

}  // namespace
