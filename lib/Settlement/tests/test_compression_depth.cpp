// The compression-layer search and the cuts of the soil column it works on.
#include <gtest/gtest.h>

#include "settlement/layer_defo.h"
#include "settlement_fixtures.h"

using settlement::CAL_LAYERDEFO;
using settlement::CutRule;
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
    column.get_soil_date_up(part, -z + 0.001f);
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
    column.get_soil_date_up(part, cut, rules[k]);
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
  column.dxsbg = -1.5f;

  soil_date_xy down;
  column.get_soil_date_down(down, -3.0f);
  ASSERT_EQ(down.Layer_num, 2);
  EXPECT_FLOAT_EQ(down.dmbg, -3.0f);
  EXPECT_FLOAT_EQ(down.dxsbg, -1.5f);
  EXPECT_FLOAT_EQ(down.m_pLayer[0].Thick, 2.0f);
  EXPECT_FLOAT_EQ(down.m_pLayer[0].Es, 2.0f);
  column.get_soil_date_down(down, -5.0f);  // on a boundary: the lower layer whole
  ASSERT_EQ(down.Layer_num, 1);
  EXPECT_FLOAT_EQ(down.m_pLayer[0].Thick, 4.0f);

  soil_date_xy up;
  column.get_soil_date_up(up, -5.0f);  // on a boundary: the upper layer whole
  ASSERT_EQ(up.Layer_num, 2);
  EXPECT_FLOAT_EQ(up.m_pLayer[1].Thick, 3.0f);
  column.get_soil_date_up(up, -6.5f);
  ASSERT_EQ(up.Layer_num, 3);
  EXPECT_FLOAT_EQ(up.m_pLayer[2].Thick, 1.5f);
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
  column.get_soil_date_down(out, -6.0f);
  EXPECT_TRUE(LogHas("Error in get_soil_date_down"));
  column.get_soil_date_up(out, -6.0f);
  EXPECT_TRUE(LogHas("Error in get_soil_date_up"));
  ASSERT_EQ(out.Layer_num, 1);
  EXPECT_FLOAT_EQ(out.m_pLayer[0].Thick, 7.0f);

  // The dewatering rule: no report, all layers, the first one all but gone.
  ResetMessages();
  column.get_soil_date_down(out, -6.0f, CutRule::Dewatering);
  EXPECT_TRUE(MessageLog().empty());
  ASSERT_EQ(out.Layer_num, 2);
  EXPECT_FLOAT_EQ(out.m_pLayer[0].Thick, 0.0001f);
  column.get_soil_date_up(out, -2.00002f, CutRule::Dewatering);
  ASSERT_EQ(out.Layer_num, 2);
  EXPECT_FLOAT_EQ(out.m_pLayer[1].Thick, 0.0001f);
  // Within 0.00001 of a boundary, from either side, the upper layer is the
  // one cut: a sliver of it stays on top of the lower layer.
  for (float z : {-1.999995f, -2.000005f}) {
    SCOPED_TRACE(z);
    column.get_soil_date_down(out, z, CutRule::Dewatering);
    ASSERT_EQ(out.Layer_num, 2);
    EXPECT_FLOAT_EQ(out.m_pLayer[0].Thick, 0.0001f);
    EXPECT_FLOAT_EQ(out.m_pLayer[1].Thick, 3.0f);
    EXPECT_FLOAT_EQ(out.dmbg, z);
  }
  EXPECT_TRUE(MessageLog().empty());
}

// The dewatering rule near the boundaries of a 2 m over 3 m column (top 0,
// bottom -5): within 0.00001 of either boundary the walk from the top stops
// at the layer it meets first, whichever way the cut goes; the standard rule
// takes a level just below a boundary into the lower layer.
struct DewaterCut {
  bool up;
  float z;
  int layers;
  float cutThick;  // the cut layer: the last of an upward cut, the first of a downward one
  float wholeThick;  // the whole column that is left
};

TEST(SoilColumnCuts, DewateringCutsNearABoundarySelectTheLayerMetFirst) {
  const DewaterCut cases[] = {
      {true, -1.999995f, 1, 1.999995f, 1.999995f},
      {true, -2.000005f, 1, 2.000005f, 2.000005f},  // the lower layer not touched
      {true, 0.0f, 1, 0.0001f, 0.0001f},             // at the top: a sliver, no report
      {true, -5.000005f, 2, 3.000005f, 5.000005f},
      {false, -2.000005f, 2, 0.0001f, 3.0001f},      // a sliver of the upper layer first
      {false, -5.000005f, 1, 0.0001f, 0.0001f},
      {false, 0.000005f, 2, 2.000005f, 5.000005f},
  };
  soil_date_xy column;
  MakeColumn(column, {{2.0f, 1.0f}, {3.0f, 2.0f}});
  for (const DewaterCut& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.up ? "up " : "down ") << c.z);
    ResetMessages();
    soil_date_xy out;
    if (c.up) column.get_soil_date_up(out, c.z, CutRule::Dewatering);
    else column.get_soil_date_down(out, c.z, CutRule::Dewatering);
    EXPECT_TRUE(MessageLog().empty());
    ASSERT_EQ(out.Layer_num, c.layers);
    EXPECT_NEAR(out.m_pLayer[c.up ? c.layers - 1 : 0].Thick, c.cutThick, 1e-6f);
    EXPECT_NEAR(out.Get_Total_Thick(), c.wholeThick, 1e-6f);
    EXPECT_FLOAT_EQ(out.dmbg, c.up ? 0.0f : c.z);
  }
  soil_date_xy out;
  column.get_soil_date_up(out, -2.000005f);
  ASSERT_EQ(out.Layer_num, 2);
  EXPECT_NEAR(out.m_pLayer[1].Thick, 0.000005f, 1e-6f);
}

TEST(SoilColumnCuts, CopiesOwnTheirLayers) {
  soil_date_xy column;
  MakeColumn(column, {{2.0f, 1.0f}});
  soil_date_xy copy(column);
  copy.m_pLayer[0].Thick = 9.0f;
  EXPECT_FLOAT_EQ(column.m_pLayer[0].Thick, 2.0f);
  soil_date_xy fresh;
  EXPECT_EQ(fresh.Layer_num, 0);
  EXPECT_FLOAT_EQ(fresh.dmbg, 1.0f);
  EXPECT_FLOAT_EQ(fresh.dxsbg, -100.0f);
}

}  // namespace
