// The compression-layer search and the cuts of the soil column it works on.
#include <gtest/gtest.h>

#include "settlement/layer_defo.h"
#include "settlement_fixtures.h"

using settlement::CAL_LAYERDEFO;
using settlement::CutRule;
using settlement::get_soil_date_down;
using settlement::get_soil_date_up;
using settlement::soil_date_xy;
using settlement_test::LogHas;
using settlement_test::MakeColumn;
using settlement_test::ResetMessages;

namespace {

TEST(CompressionDepth, StepFollowsTheSmallerSide) {
  struct Case {
    float B;
    float step, stepWide;
  } cases[] = {{2.0f, 0.3f, 0.3f},   {2.0001f, 0.6f, 0.6f}, {4.0f, 0.6f, 0.6f}, {8.0f, 0.8f, 0.8f},
               {8.01f, 1.0f, 1.0f},  {15.0f, 1.0f, 1.0f},   {20.0f, 1.2f, 1.0f}, {30.01f, 1.5f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.B);
    EXPECT_FLOAT_EQ(CAL_LAYERDEFO::CompressionDepthStep(c.B), c.step);
    EXPECT_FLOAT_EQ(CAL_LAYERDEFO::CompressionDepthStep(c.B, true), c.stepWide);
  }
}

TEST(CompressionDepth, StopsAtTheFirstStepWhoseIncrementIsSmall) {
  ResetMessages();
  soil_date_xy column;
  MakeColumn(column, {{3.0f, 4000.0f}, {37.0f, 8000.0f}});
  const float P[4] = {120, 120, 120, 120};
  CAL_LAYERDEFO calc;
  const float depth = calc.CalcCompressionDepth(&column, 2.0f, 3.0f, P, 0.0f, 0.0f, 0.0f, 0.025f);
  ASSERT_TRUE(calc.m_bFound);
  EXPECT_FLOAT_EQ(calc.m_fStep, 0.3f);
  // The rule holds at the depth found and not one step above it.
  auto settlementAbove = [&](float z) {
    soil_date_xy part;
    get_soil_date_up(column, part, -z + 0.001f);
    return calc.CalcLayerSettlement(&part, 2.0f, 3.0f, P, 0.0f, 0.0f, 0.0f);
  };
  const float s = settlementAbove(depth), s1 = settlementAbove(depth - 0.3f), s2 = settlementAbove(depth - 0.6f);
  EXPECT_LT(s - s1, 0.025f * s);
  EXPECT_GE(s1 - s2, 0.025f * s1);
  EXPECT_GT(depth, 3.0f);
  EXPECT_LT(depth, 12.0f);
  EXPECT_EQ(JS_ERROR_CODE, 0);
}

TEST(CompressionDepth, ColumnEndingFirstGivesMinusItsThickness) {
  ResetMessages();
  const float P[4] = {100, 100, 100, 100};
  CAL_LAYERDEFO calc;
  soil_date_xy thin;
  MakeColumn(thin, {{0.5f, 5000.0f}});  // thinner than two steps: the rule is never tried
  EXPECT_FLOAT_EQ(calc.CalcCompressionDepth(&thin, 2.0f, 2.0f, P, 0.0f, 0.0f, 0.0f, 0.025f), -0.5f);
  soil_date_xy shallow;
  MakeColumn(shallow, {{3.0f, 5000.0f}});  // deep enough for steps, too shallow for the rule
  EXPECT_FLOAT_EQ(calc.CalcCompressionDepth(&shallow, 2.0f, 2.0f, P, 0.0f, 0.0f, 0.0f, 0.025f), -3.0f);
  EXPECT_FALSE(calc.m_bFound);
}

TEST(CompressionDepth, CutsEachStepByTheCallersRule) {
  // The second step's cut lands 0.00005 into a soft layer: the standard cut
  // keeps that sliver, the dewatering cut keeps 0.0001 of it, and the soft
  // layer makes the difference show in the settlement the search leaves.
  ResetMessages();
  soil_date_xy column;
  MakeColumn(column, {{0.59895f, 5000.0f}, {0.2f, 1.0f}});
  const float P[4] = {100, 100, 100, 100};
  const float cut = 0.0f - 2 * 0.3f + 0.001f;
  float found[2] = {0, 0};
  const CutRule rules[2] = {CutRule::Standard, CutRule::Dewatering};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    CAL_LAYERDEFO calc;
    calc.m_cutRule = rules[k];
    EXPECT_FLOAT_EQ(calc.CalcCompressionDepth(&column, 2.0f, 2.0f, P, 0.0f, 0.0f, 0.0f, 0.025f), -0.79895f);
    soil_date_xy part;
    get_soil_date_up(column, part, cut, rules[k]);
    CAL_LAYERDEFO direct;
    EXPECT_FLOAT_EQ(calc.m_fLastSettlement, direct.CalcLayerSettlement(&part, 2.0f, 2.0f, P, 0.0f, 0.0f, 0.0f));
    found[k] = calc.m_fLastSettlement;
  }
  EXPECT_GT(found[1] - found[0], 0.001f);
  EXPECT_EQ(JS_ERROR_CODE, 0);
}

TEST(SoilColumnCuts, BoundariesWithinTheToleranceBelongWhereTheRulesSay) {
  ResetMessages();
  soil_date_xy column;
  MakeColumn(column, {{2.0f, 1.0f}, {3.0f, 2.0f}, {4.0f, 3.0f}});
  column.water = -1.5f;

  soil_date_xy down;
  get_soil_date_down(column, down, -3.0f);
  ASSERT_EQ(down.num, 2);
  EXPECT_FLOAT_EQ(down.top, -3.0f);
  EXPECT_FLOAT_EQ(down.water, -1.5f);
  EXPECT_FLOAT_EQ(down.layers[0].thick, 2.0f);
  EXPECT_FLOAT_EQ(down.layers[0].Es, 2.0f);
  get_soil_date_down(column, down, -5.0f);  // on a boundary: the lower layer whole
  ASSERT_EQ(down.num, 1);
  EXPECT_FLOAT_EQ(down.layers[0].thick, 4.0f);

  soil_date_xy up;
  get_soil_date_up(column, up, -5.0f);  // on a boundary: the upper layer whole
  ASSERT_EQ(up.num, 2);
  EXPECT_FLOAT_EQ(up.layers[1].thick, 3.0f);
  get_soil_date_up(column, up, -6.5f);
  ASSERT_EQ(up.num, 3);
  EXPECT_FLOAT_EQ(up.layers[2].thick, 1.5f);
  EXPECT_FLOAT_EQ(up.Get_Total_Thick(), 6.5f);

  float z1 = 0, z2 = 0;
  EXPECT_EQ(column.Get_Z1_Z2(1, z1, z2), 1);
  EXPECT_FLOAT_EQ(z1, -2.0f);
  EXPECT_FLOAT_EQ(z2, -5.0f);
  EXPECT_EQ(column.Get_Z1_Z2(3, z1, z2), 0);
  EXPECT_FLOAT_EQ(z1, -9.0f);
  EXPECT_FLOAT_EQ(z2, -9.0f);
  EXPECT_EQ(JS_ERROR_CODE, 0);
}

TEST(SoilColumnCuts, CutBelowTheLastLayerIsReportedAndLeavesTheTargetAlone) {
  ResetMessages();
  soil_date_xy column;
  MakeColumn(column, {{2.0f, 1.0f}, {3.0f, 2.0f}});
  soil_date_xy out;
  MakeColumn(out, {{7.0f, 7.0f}});
  get_soil_date_down(column, out, -6.0f);
  EXPECT_TRUE(LogHas("Error in get_soil_date_down"));
  get_soil_date_up(column, out, -6.0f);
  EXPECT_TRUE(LogHas("Error in get_soil_date_up"));
  ASSERT_EQ(out.num, 1);
  EXPECT_FLOAT_EQ(out.layers[0].thick, 7.0f);

  // The dewatering rule: no report, all layers, the first one all but gone.
  ResetMessages();
  get_soil_date_down(column, out, -6.0f, CutRule::Dewatering);
  EXPECT_TRUE(MessageLog().empty());
  ASSERT_EQ(out.num, 2);
  EXPECT_FLOAT_EQ(out.layers[0].thick, 0.0001f);
  get_soil_date_up(column, out, -2.00002f, CutRule::Dewatering);
  ASSERT_EQ(out.num, 2);
  EXPECT_FLOAT_EQ(out.layers[1].thick, 0.0001f);
  get_soil_date_down(column, out, -1.999995f, CutRule::Dewatering);
  ASSERT_EQ(out.num, 1);  // within 0.00001 of the boundary: the lower layer whole
  EXPECT_FLOAT_EQ(out.layers[0].thick, 3.0f);
}

TEST(SoilColumnCuts, CopiesOwnTheirLayers) {
  soil_date_xy column;
  MakeColumn(column, {{2.0f, 1.0f}});
  soil_date_xy copy(column);
  copy.layers[0].thick = 9.0f;
  EXPECT_FLOAT_EQ(column.layers[0].thick, 2.0f);
  soil_date_xy fresh;
  EXPECT_EQ(fresh.num, 0);
  EXPECT_FLOAT_EQ(fresh.top, 1.0f);
  EXPECT_FLOAT_EQ(fresh.water, -100.0f);
}

}  // namespace
