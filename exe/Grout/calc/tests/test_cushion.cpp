// The replacement cushion: diffusion angle, bearing at the base and at the
// cushion bottom, settlement and cost on the default item.
#include <gtest/gtest.h>

#include <cmath>

#include "grout_fixtures.h"
#include "settlement/edge_defo.h"
#include "suite/test_support.h"

using grout_test::LogHas;
using grout_test::ResetMessages;

namespace {

TEST(Cushion, DiffusionAngleFollowsTheClassAndTheDepthRatio) {
  CTreatItem item;
  item.m_Foundation.m_nType = 0;
  item.m_Foundation.m_fB = 2.0f;
  struct Case {
    int cls;
    float z, theta;
  } cases[] = {{0, 0.5f, 20.0f}, {0, 0.75f, 25.0f}, {0, 1.2f, 30.0f}, {0, 0.4f, 0.0f}, {2, 0.1f, 28.0f}, {2, 5.0f, 28.0f},
               {1, 1.2f, 23.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    item.m_Cushion.m_nClass = c.cls;
    EXPECT_NEAR(item.m_Cushion.GetDiffusionAngle(c.z), c.theta, 1e-4f);
  }
  item.m_Foundation.m_fB = 3.0f;
  item.m_Cushion.m_nClass = 0;
  EXPECT_NEAR(item.m_Cushion.GetDiffusionAngle(1.0f), 23.33f, 0.01f);
}

// The layers the cushion replaces: a base on a boundary starts in the layer
// below it, a cushion bottom on a boundary ends in the layer above it.
TEST(Cushion, ReplacedLayersBeginBelowTheBaseAndEndAboveTheBottom) {
  CTreatItem item;
  grout_test::Prepare(item);
  const CTreatSoilLayers& S = item.m_SoilLayers;
  ASSERT_GE(S.m_nCalcLayers, 3);
  float top0 = 0, bottom0 = 0, top1 = 0, bottom1 = 0;
  S.GetLayerDepths(0, top0, bottom0);
  S.GetLayerDepths(1, top1, bottom1);
  struct Case {
    float D, z;
    int top, bottom;
  } cases[] = {
      {bottom0 * 0.25f, bottom0 * 0.5f, 0, 0},  // wholly inside the first layer
      {bottom0, bottom1 - bottom0, 1, 1},       // on both boundaries: the second layer only
      {bottom0 * 0.5f, bottom1 - bottom0 * 0.5f, 0, 1},
      {bottom0 * 0.5f, (bottom1 - bottom0 * 0.5f) + 0.01f, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.D);
    item.m_Foundation.m_fD = c.D;
    item.m_Cushion.m_fZ = c.z;
    int top = -9, bottom = -9;
    item.m_Cushion.GetReplacedLayerRange(top, bottom);
    EXPECT_EQ(top, c.top);
    EXPECT_EQ(bottom, c.bottom);
  }
}

TEST(Cushion, BottomPressureSpreadsOverTheDiffusedWidth) {
  CTreatItem item;
  item.m_Foundation.m_nType = 0;
  item.m_Foundation.m_fB = 2.0f;
  item.m_Cushion.m_fZ = 1.0f;
  item.m_Cushion.m_fTheta = 30.0f;
  EXPECT_NEAR(item.m_Cushion.BottomPressure(123.0f), 77.98f, 0.01f);
}

class DefaultCushionItem : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetMessages();
    grout_test::Prepare(item);
  }
  CTreatItem item;
};

TEST_F(DefaultCushionItem, BearingAtTheBaseAndAtTheCushionBottom) {
  const CTreatSoilLayers& S = item.m_SoilLayers;
  const CTreatFoundation& f = item.m_Foundation;
  float pk = 0, pkmax = 0;
  item.GetBasePressure(pk, &pkmax);
  EXPECT_NEAR(pkmax, 106.39f, 0.01f);
  const float pc = S.GetSelfWeightStress(0.0f, f.m_fD, 0);
  EXPECT_NEAR(pc, 26.92f, 0.01f);
  EXPECT_NEAR(item.m_Cushion.GetCushionBearing(), 217.95f, 0.02f);
  // theta 20: the pressure spreads over 4.910 x 3.710 at the cushion bottom.
  const float z = item.m_Cushion.m_fZ, w = 2.0f * z * std::tan(20.0f * 3.1415927f / 180.0f);
  EXPECT_NEAR(f.m_fB + w, 4.910f, 0.001f);
  EXPECT_NEAR(f.m_fL + w, 3.710f, 0.001f);
  EXPECT_NEAR(item.m_Cushion.BottomPressure(pk - pc), 35.49f, 0.01f);
  EXPECT_NEAR(S.GetSelfWeightStress(0.0f, f.m_fD + z, 0), 58.66f, 0.01f);
  EXPECT_NEAR(S.GetCorrectedBearing(S.m_fB0, f.m_fD + z, 0), 131.78f, 0.02f);
}

// The default cushion runs through a layer boundary, which leaves the last
// layer 50 m thick: entered 50 m or 7 m, the settlement sums the layers to
// the compressed zone's 40 m.
TEST_F(DefaultCushionItem, CushionSettlementAndEquivalentModulus) {
  struct Case {
    float lastThick, settlement, modulus;
  } cases[] = {{50.0f, 53.4f, 4.42f}, {7.0f, 53.4f, 4.42f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastThick);
    CTreatItem probe;
    probe.m_SoilLayers.m_Layers[3].m_fThick = c.lastThick;
    grout_test::Prepare(probe);
    const float s = probe.WriteSettlement(nullptr, nullptr, nullptr, 1);
    EXPECT_NEAR(s * 1000.0f, c.settlement, 0.06f);
    EXPECT_NEAR(probe.m_SoilLayers.m_fPsiS * s * 1000.0f, 0.4f * c.settlement, 0.03f);
    if (c.modulus <= 0) continue;
    settlement::soil_date_xy layers;
    probe.BuildSettlementLayers(layers, 1, 0);
    float p[4], width = 0, length = 0;
    probe.GetBaseAddedPressure(p, width, length);
    settlement::CAL_LAYERDEFO calc;
    calc.CalcLayerSettlement(&layers, width, length, p, 0.0f, 0.0f, 0.0f);
    EXPECT_NEAR(probe.GetEquivalentModulus(layers), c.modulus, 0.045f);
  }
}

TEST_F(DefaultCushionItem, CostOfTheFrustumCushion) {
  suite_test::TempDir dir("grout_cost");
  const std::string path = dir.Folder() + "cost.txt";
  FILE* fp = std::fopen(path.c_str(), "wt");
  item.WriteCushionCost(fp);
  std::fclose(fp);
  const std::string text = suite_test::ReadFile(path);
  // V = (35.64 + 24.64 + sqrt(35.64 * 24.64)) * 1.8 / 3 = 53.95 m3; 100 yuan each, 10 footings.
  EXPECT_NE(text.find("53.948(m3)"), std::string::npos) << text;
  EXPECT_NE(text.find("5394.8"), std::string::npos);
  EXPECT_NE(text.find("53948"), std::string::npos);
}

// The total cost line of a cushion under rectangular footings prints the
// footing count with "%.d": no digit at all for zero footings, whose totals
// are zero (the input check only warns of them).
TEST_F(DefaultCushionItem, CushionTotalCostLinePrintsTheFootingCountAsItsFormat) {
  struct Case {
    int method, count;
    const char* line;
    const char* total;
  } cases[] = {
      {0, 10, "        工程总造价：5394.835*10*1.000 \t 53948.355(元)\n", "\t\t\t\t 53948.355("},
      {0, 0, "        工程总造价：5394.835**1.000 \t     0.000(元)\n", "\t\t\t\t     0.000("},
      // The pile cushion's line keeps a space before its value.
      {3, 0, "        工程总造价：940.800**1.000 \t      0.000(元)\n", "\t\t\t\t     0.000("},
  };
  suite_test::TempDir dir("grout_cost0");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.method) + "/" + std::to_string(c.count));
    CTreatItem probe;
    probe.m_nMethod = c.method;
    probe.m_Foundation.m_nCount = c.count;
    grout_test::Prepare(probe);
    const std::string path = dir.Folder() + "cost.txt";
    FILE* fp = std::fopen(path.c_str(), "wt");
    ASSERT_TRUE(fp);
    probe.WriteCostAndDuration(fp);
    std::fclose(fp);
    const std::string text = suite_test::ReadFile(path);
    EXPECT_NE(text.find(c.line), std::string::npos) << text;
    EXPECT_NE(text.find(c.total), std::string::npos) << text;
  }
}

// A cushion through a layer boundary (the default, 1.5 m to 3.3 m across the
// boundary at 3.06 m) makes the last layer 50 m thick, so the settlement
// reaches the compressed zone's 40 m; one inside a layer (1.5 m to 2.7 m)
// keeps the entered layers, which end at 12.36 m, and its settlement stops
// there and says so.
TEST_F(DefaultCushionItem, CushionThroughABoundaryLeavesTheLastLayer50mThick) {
  struct Case {
    float z, cushionedTotal, settledThick;
    bool stopsEarly;
  } cases[] = {{1.8f, 1.2f + 1.86f + 2.3f + 50.0f, 40.0f - 1.5f, false}, {1.2f, 12.36f, 12.36f - 1.5f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    ResetMessages();
    CTreatItem probe;
    probe.m_Cushion.m_fZ = c.z;
    grout_test::Prepare(probe);
    const CTreatSoilLayers cushioned = probe.m_Cushion.BuildCushionLayers(1);
    EXPECT_NEAR(cushioned.GetTotalThickness(), c.cushionedTotal, 0.001f);
    // The layer below the cushion keeps its own record.
    const int below = cushioned.Get_TuCeng_id(1.5f + c.z + 0.01f, 0);
    EXPECT_FLOAT_EQ(cushioned.m_CalcLayers[static_cast<size_t>(below)].m_fEs, c.z > 1.5f ? 2.2f : 1.8f);
    settlement::soil_date_xy layers;
    probe.BuildSettlementLayers(layers, 1, 0);
    EXPECT_NEAR(layers.Get_Total_Thick(), c.settledThick, 0.001f);
    EXPECT_EQ(LogHas("输入的土层未达到规范要求的压缩层深度 !"), c.stopsEarly);
  }
}

// The layers a cushion replaces, from the layer below the base to the layer
// above the cushion's bottom; a boundary at either end counts the way the
// cushion lies (default layers: boundaries at 1.2, 3.06, 5.36 and 12.36 m).
TEST(CushionLayers, ReplacedRangeRunsFromBelowTheBaseToAboveTheBottom) {
  struct Case {
    float D, z;
    int top, bottom;
  } cases[] = {
      {1.5f, 1.8f, 1, 2},   // through the boundary at 3.06 m
      {1.5f, 1.2f, 1, 1},   // inside the second layer
      {1.2f, 1.86f, 1, 1},  // from one boundary to the next: that layer alone
      {1.0f, 4.36f, 0, 2},  // down to the boundary at 5.36 m: the layer above it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.D) + "+" + std::to_string(c.z));
    CTreatItem item;
    item.m_Foundation.m_fD = c.D;
    item.m_Cushion.m_fZ = c.z;
    grout_test::Prepare(item);
    int top = -1, bottom = -1;
    item.m_Cushion.GetReplacedLayerRange(top, bottom);
    EXPECT_EQ(top, c.top);
    EXPECT_EQ(bottom, c.bottom);
  }
}

TEST_F(DefaultCushionItem, ShallowCompressedZoneIsDeepenedForTheCalculationOnly) {
  item.m_SoilLayers.m_fCompressDepth = 2.8f;  // 0.5 m above the cushion bottom
  item.m_fCalcCompressDepth = 2.8f;
  settlement::soil_date_xy layers;
  item.BuildSettlementLayers(layers, 1, 0);
  EXPECT_TRUE(LogHas("警告：压缩层底深度太浅！由2.800改为3.300。"));
  EXPECT_NEAR(layers.Get_Total_Thick(), 1.8f, 0.001f);
  EXPECT_FLOAT_EQ(item.m_SoilLayers.m_fCompressDepth, 2.8f);
}

}  // namespace

namespace {

// The compression-depth tool: found below the treatment it is stored; layers
// that end first leave the stored depth and say so.
TEST(CompressionDepthTool, StoresTheDepthFoundOrSaysTheLayersEndFirst) {
  grout_test::ResetMessages();
  CTreatItem deep;
  deep.m_SoilLayers.m_Layers[3].m_fThick = 50.0f;
  grout_test::Prepare(deep);
  ASSERT_EQ(deep.CalcCompressionDepth(), 0);
  const float zb = deep.m_SoilLayers.m_fCompressDepth;
  EXPECT_GT(zb, deep.GetTreatmentDepth() + 0.1f);
  EXPECT_LT(zb, 40.0f);
  EXPECT_EQ(JS_ERROR_CODE, 0);

  grout_test::ResetMessages();
  CTreatItem shallow;
  shallow.m_SoilLayers.m_Layers[3].m_fThick = 1.0f;  // layers end at 6.36 m
  shallow.m_Cushion.m_fZ = 1.2f;  // inside one layer: the layers keep their entered end
  grout_test::Prepare(shallow);
  ASSERT_EQ(shallow.CalcCompressionDepth(), 0);
  EXPECT_TRUE(grout_test::LogHas("输入的土层未达到规范要求的压缩层深度 !"));
  EXPECT_FLOAT_EQ(shallow.m_SoilLayers.m_fCompressDepth, 40.0f);
  EXPECT_EQ(JS_ERROR_CODE, 0);
}

}  // namespace

namespace {

// The settlement column of a treated item: the values the conversion names
// come from the layers, the sums' two fields start cleared and take the
// compression and the integral, and every other field is a fresh layer's,
// never what a reused column held before.
TEST(SettlementLayers, ConversionFillsItsFieldsAndLeavesTheRestAtTheLayerDefaults) {
  ResetMessages();
  CTreatItem item;
  item.m_SoilLayers.m_fWaterDepth = 1.5f;
  grout_test::Prepare(item);
  CTreatSoilLayers set = item.m_SoilLayers;
  set.m_CalcLayers[0].m_fGama = 17.5f;
  set.m_CalcLayers[0].m_fGamaSat = 19.5f;
  set.m_CalcLayers[0].m_fEs = 4.2f;
  set.m_CalcLayers[1].m_fGamaSat = 8.0f;  // below water weight: no negative buoyant weight

  settlement::soil_date_xy list;
  list.SetLayers(2);
  for (settlement::soil_layer_xy& l : list.m_pLayer) l.f = 7.0f, l.c = 99.0f, l.e = l.w = 3.0f;
  ASSERT_EQ(item.ToSettlementLayers(set, list), 1);
  ASSERT_EQ(list.Layer_num, set.m_nCalcLayers);
  EXPECT_EQ(list.dmbg, 0.0f);
  EXPECT_FLOAT_EQ(list.dxsbg, -1.5f);
  const settlement::soil_layer_xy& first = list.m_pLayer[0];
  EXPECT_FLOAT_EQ(first.Thick, set.m_CalcLayers[0].m_fThick);
  EXPECT_FLOAT_EQ(first.Gama, 17.5f);
  EXPECT_FLOAT_EQ(first.m_fGamaFu, 9.5f);
  EXPECT_FLOAT_EQ(first.Es, 4200.0f);
  EXPECT_FLOAT_EQ(first.Es1, 4200.0f);
  EXPECT_EQ(list.m_pLayer[1].m_fGamaFu, 0.0f);
  const settlement::soil_layer_xy fresh;
  for (const settlement::soil_layer_xy& l : list.m_pLayer) {
    EXPECT_EQ(l.e, 0.0f);
    EXPECT_EQ(l.w, 0.0f);
    EXPECT_EQ(l.Type, fresh.Type);
    EXPECT_EQ(l.fk, fresh.fk);
    EXPECT_EQ(l.c, fresh.c);
    EXPECT_EQ(l.sita, fresh.sita);
    EXPECT_EQ(l.f, fresh.f);
    EXPECT_EQ(l.m_fCoefC, fresh.m_fCoefC);
  }

  // The sum leaves each layer's share in e and its integral in w.
  float p[4], width = 0, length = 0;
  item.GetBaseAddedPressure(p, width, length);
  settlement::soil_date_xy layers;
  item.BuildSettlementLayers(layers, 1, 0);
  settlement::CAL_TXDEFO calc;
  const float s = calc.CalcLayerSettlement(&layers, width, length, p, 0.0f, 0.0f, 0.0f);
  ASSERT_GT(s, 0.0f);
  float shares = 0;
  for (const settlement::soil_layer_xy& l : layers.m_pLayer) {
    shares += l.e;
    EXPECT_GT(l.w, 0.0f);
  }
  EXPECT_NEAR(shares, s, 1e-5f * s);
  EXPECT_EQ(JS_ERROR_CODE, 0);
}

}  // namespace
