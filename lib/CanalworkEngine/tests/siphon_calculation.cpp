// The inverted-siphon calculation on the default item and on edited ones,
// against hand calculations of the energy equation of the conduit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "canalworkengine/siphon.h"
#include "mfc/msgbox.h"
#include "suite/box_recorder.h"
#include "recording_book.h"

namespace {

TEST(SiphonDischarge, DefaultItem) {
  suite_test::BoxRecorder boxes;
  CDaoHongXiHydroData s;
  RecordingBook book;
  s.m_pRTF = &book;
  ASSERT_EQ(s.JiSuan(), 1);
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_NEAR(s.m_fTotalLength, 66.944f, 1e-3f);
  EXPECT_NEAR(s.m_fSumXi, 1.3285f, 2e-4f);
  EXPECT_NEAR(s.m_fZ1, 0.01469f, 1e-5f);
  EXPECT_NEAR(s.m_fZ2, 0.43957f, 1e-5f);
  // Manning: lambda = 8g n^2 / R^(1/3) with R = D/4.
  EXPECT_NEAR(s.m_fLambda, 0.024393f, 1e-6f);
  // Energy equation: dH - z1 + z2 = (lambda L/(4R) + sum xi) v^2/(2g).
  const double A = 3.1415927 / 4;
  const double v = std::sqrt(19.6 * (1.4 - s.m_fZ1 + s.m_fZ2) / (0.024393 * 66.944 / 1.0 + s.m_fSumXi));
  // The discharge the calculation found, asked again of the finished state.
  float Q = 0, a = 0, perimeter = 0;
  s.JiSuanAX(s.m_fSize, a, perimeter);
  s.JiSuanQ(a / perimeter, a, Q);
  EXPECT_NEAR(Q, v * A, 2e-3);
  EXPECT_NEAR(Q, 2.729f, 1e-3f);
  EXPECT_NEAR(s.m_fRe, 3.44e6f, 0.01e6f);
  EXPECT_NEAR(s.Get_Frey(), 6.19e4f, 0.01e4f);
  EXPECT_NEAR(s.m_fVelocityHead, v * v / 19.6, 1e-3);
  // The losses of the segments add up to the head the conduit uses.
  EXPECT_NEAR(s.m_fSumLocalHL + s.m_fSumFrictHL, 1.4 - s.m_fZ1 + s.m_fZ2, 2e-3);
  EXPECT_NEAR(s.m_fCumulativeHL[s.m_nSegmentCount - 1], s.m_fSumLocalHL + s.m_fSumFrictHL, 1e-4);
  EXPECT_NEAR(s.m_fOutletLevel, 110.0f - s.m_fZ1 - s.m_fSumLocalHL - s.m_fSumFrictHL, 1e-4f);
  EXPECT_NEAR(s.m_fOutletBottom, s.m_fOutletLevel - 1.0f - 0.62f * 0.62f / 19.6f, 1e-4f);
  EXPECT_NEAR(s.m_fOutletChannelLevel, s.m_fOutletLevel + s.m_fZ2, 1e-4f);

  EXPECT_TRUE(book.Has("[ 计算过程 ]"));
  EXPECT_TRUE(book.Has("倒虹吸中的流量为： Q = 2.729(m^3~/s)。"));
  EXPECT_TRUE(book.Has("   \x01" "02假定的水流状态正确。"));
  EXPECT_TRUE(book.Has("   第2段：拦污栅的局部阻力系数：ξ`拦污栅~ = 0.70469。"));
  EXPECT_TRUE(book.Has("   管中平均流速为：v = 3.475(m/s)。"));
  EXPECT_TRUE(book.Has("      11     0.062     0.000     1.825"));
}

TEST(SiphonDischarge, GivenLambdaLeavesOutTheFlowStateAndTheRegimeSentence) {
  CDaoHongXiHydroData s;
  s.m_bCalcLambda = 0;
  s.m_fLambda = 0.02f;
  RecordingBook book;
  s.m_pRTF = &book;
  ASSERT_EQ(s.JiSuan(), 1);
  EXPECT_TRUE(book.Has("    已知沿程阻力系数：λ=0.02000。"));
  EXPECT_FALSE(book.Has("验算水流状态"));
  EXPECT_FALSE(book.Has("水流处于紊流平方区"));
}

TEST(SiphonDischarge, ReportStoresHoldOnlyThisCalculationsSentences) {
  CDaoHongXiHydroData s;
  RecordingBook first;
  s.m_pRTF = &first;
  ASSERT_EQ(s.JiSuan(), 1);
  ASSERT_TRUE(s.m_storeLoss.HasVar("FrictionalHeadLoss.Lambda"));
  ASSERT_TRUE(s.m_storeGeneral.HasVar("Reynold"));
  s.m_bCalcLambda = 0;
  RecordingBook second;
  s.m_pRTF = &second;
  ASSERT_EQ(s.JiSuan(), 1);
  EXPECT_FALSE(s.m_storeLoss.HasVar("FrictionalHeadLoss.Lambda"));
  EXPECT_FALSE(s.m_storeGeneral.HasVar("Reynold"));
  EXPECT_FALSE(s.m_storeGeneral.HasVar("ReKD"));
}

// A flow region that cannot be judged writes no ratio sentence; the book of
// that calculation must not print the ratio of the one before it.
TEST(SiphonDischarge, AnUnjudgedFlowRegionPrintsNoEarlierRatio) {
  CDaoHongXiHydroData s;
  RecordingBook first;
  s.m_pRTF = &first;
  ASSERT_EQ(s.JiSuan(), 1);
  ASSERT_TRUE(first.Has(" ≥ 500。"));
  // The Chezy road does not read K, so a negative one passes the checks and
  // makes Re·K/(4R) negative.
  s.m_nLambdaFormula = 2;
  s.m_fRoughnessK = -18.0f;
  RecordingBook second;
  s.m_pRTF = &second;
  ASSERT_EQ(s.JiSuan(), 1);
  EXPECT_TRUE(second.Has("假定的水流状态不正确，无法判断水流状态!"));
  EXPECT_FALSE(second.Has("K/(4R)"));
}

TEST(SiphonDischarge, WithoutABookTheCalculationFails) {
  CDaoHongXiHydroData s;
  EXPECT_EQ(s.JiSuan(), 0);
}

TEST(SiphonDesign, CircularAndRectangularSections) {
  struct {
    int section;
    float ratio;
    float size;  // from Q = v A
  } cases[] = {{0, 1, std::sqrt(4 * 50 / 3.1415927f / 2.0f)}, {1, 2, std::sqrt(50 / 2.0f / 2.0f)}};
  for (const auto& c : cases) {
    CDaoHongXiHydroData s;
    s.m_nTarget = 1;
    s.m_nSectionShape = c.section;
    s.m_fWidthHeightRatio = c.ratio;
    RecordingBook book;
    s.m_pRTF = &book;
    ASSERT_EQ(s.JiSuan(), 1);
    float size = 0;
    s.JiSuanh(size);
    EXPECT_NEAR(size, c.size, 1e-4f);
    const float A = c.section == 0 ? 3.1415927f * size * size / 4 : c.ratio * size * size;
    EXPECT_NEAR(A * s.m_fTrialVelocity, 50.0f, 1e-3f);
    // The section the book designs is not kept in the item.
    EXPECT_FLOAT_EQ(s.m_fSize, 1.0f);
    EXPECT_TRUE(book.Has("、验算流量"));
    EXPECT_TRUE(book.Has("实际应用时，采用比计算断面稍大一些的标准产品。"));
  }
}

TEST(SiphonDesign, DischargeCheckPassesWithinOnePercent) {
  // At the velocity the default conduit runs at, its own discharge designs a
  // diameter of 1 m, which passes that discharge again; half as much again
  // designs a wider pipe that passes about 7 % more than asked.
  for (float factor : {1.0f, 1.5f}) {
    CDaoHongXiHydroData s;
    s.m_nTarget = 1;
    s.m_fTrialVelocity = 3.4750f;
    s.m_fDesignQ = 2.7293f * factor;
    RecordingBook book;
    s.m_pRTF = &book;
    ASSERT_EQ(s.JiSuan(), 1);
    EXPECT_EQ(book.Has("满足要求") && !book.Has("不满足要求"), factor == 1.0f) << factor << book.text;
  }
}

struct CheckCase {
  const char* what;
  void (*edit)(CDaoHongXiHydroData&);
  const char* message;  // the last box shown; nullptr: valid
  int result;
};

class SiphonCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(SiphonCheck, RefusesInvalidInputWithItsMessage) {
  const CheckCase& c = GetParam();
  suite_test::BoxRecorder boxes;
  CDaoHongXiHydroData s;
  c.edit(s);
  RecordingBook book;
  s.m_pRTF = &book;
  EXPECT_EQ(s.JiSuan(), c.result) << c.what;
  if (c.message) {
    ASSERT_FALSE(boxes.texts.empty()) << c.what;
    EXPECT_NE(boxes.texts.back().find(c.message), std::string::npos) << c.what << ": " << boxes.texts.back();
  }
  if (c.result == -1) {
    EXPECT_TRUE(book.text.empty()) << c.what;
  }
  for (const std::string& t : boxes.texts) EXPECT_EQ(t.find("nan"), std::string::npos);
  EXPECT_EQ(book.text.find("nan"), std::string::npos) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SiphonCheck,
    testing::Values(
        CheckCase{"outlet above inlet", [](CDaoHongXiHydroData& s) { s.m_fSketchEndY = 1; }, "出口高度大于进口高度",
                  -1},
        CheckCase{"both transition velocities wrong, still runs",
                  [](CDaoHongXiHydroData& s) {
                    s.m_fV1 = 0.9f;
                    s.m_fV3 = 3.5f;
                    s.m_fV = 3.6f;
                  },
                  nullptr, 1},
        CheckCase{"no inlet", [](CDaoHongXiHydroData& s) { s.m_Segments[0].m_nKind = DHX_ZHIGUAN; }, "没有进水口", -1},
        CheckCase{"two inlets", [](CDaoHongXiHydroData& s) { s.m_Segments[6].m_nKind = DHX_JINSHUIKOU; },
                  "只能有一个进水口", -1},
        CheckCase{"no outlet", [](CDaoHongXiHydroData& s) { s.m_nSegmentCount = 10; }, "没有出水口", -1},
        CheckCase{"two outlets", [](CDaoHongXiHydroData& s) { s.m_Segments[6].m_nKind = DHX_CHUSHUIKOU; },
                  "只能有一个出水口", -1},
        CheckCase{"no length",
                  [](CDaoHongXiHydroData& s) {
                    s.m_nSegmentCount = 2;
                    s.m_Segments[1].m_nKind = DHX_CHUSHUIKOU;
                    s.Inlet().m_fA = 0;
                  },
                  "倒虹吸的长度不能为0", -1},
        CheckCase{"upstream below downstream", [](CDaoHongXiHydroData& s) { s.m_fDownWaterLevel = 111; },
                  "上游水位低于下游水位", -1},
        CheckCase{"equal levels", [](CDaoHongXiHydroData& s) { s.m_fDownWaterLevel = 109.9995f; },
                  "警告!上下游水位相等，倒虹吸中没有流量!", -1},
        CheckCase{"transitions eat the head",
                  [](CDaoHongXiHydroData& s) {
                    s.m_fDownWaterLevel = 109.9f;
                    s.m_fV2 = 2.0f;
                    s.m_fV = 0.62f;
                  },
                  "不足以克服进出口水面的变化", -1},
        CheckCase{"no diameter", [](CDaoHongXiHydroData& s) { s.m_fSize = 0; }, "管径", -1},
        CheckCase{"no width", [](CDaoHongXiHydroData& s) { s.m_nSectionShape = 1, s.m_fWidth = 0; }, "截面宽度", -1},
        CheckCase{"no suitable velocity", [](CDaoHongXiHydroData& s) { s.m_nTarget = 1, s.m_fTrialVelocity = 0; },
                  "适宜流速", -1},
        CheckCase{"no viscosity", [](CDaoHongXiHydroData& s) { s.m_fNu = 0; }, "运动粘滞系数", -1},
        CheckCase{"no roughness coefficient", [](CDaoHongXiHydroData& s) { s.m_fN = 0; }, "糙率", -1},
        CheckCase{"bend without radius", [](CDaoHongXiHydroData& s) { s.m_WanGuan[5].m_fR = 0; }, "第6段弯管", -1}));

TEST(SiphonRegime, BoundariesOfTheFlowRegions) {
  CDaoHongXiHydroData s;
  s.m_fR = 0.25f;
  s.m_fRoughnessK = 1.0f;
  struct {
    float Re;
    int status;
  } cases[] = {{2000, 0}, {5000, 1}, {10000, 2}, {499999, 2}, {500000, 3}};
  for (const auto& c : cases) {
    s.m_fRe = c.Re;
    EXPECT_EQ(s.Get_Status(s.Get_Frey()), c.status) << c.Re;
  }
  s.JiSuanReynold(0);
  EXPECT_FLOAT_EQ(s.m_fRe, 1.0f);
  EXPECT_EQ(s.Get_Status(s.Get_Frey()), 0);
  EXPECT_EQ(std::string(s.m_storeGeneral["Reynold"]).rfind("\x01" "06", 0), 0u);
}

TEST(SiphonSediment, FallVelocityByGrainClassAndNonSiltingVelocity) {
  struct {
    float d;
    int cls;
    double omega;
  } cases[] = {{0.1f, 1, 1.65 / 1800 / 1.029 * 1e5 * 0.01},
               {1.5f, 2, 6.77 * 1.65 * 1.5 + 1.65 / 1.92 * (20.0 / 26 - 1)},
               {2.0f, 3, 33.1 * std::sqrt(0.165 * 2.0)}};
  for (const auto& c : cases) {
    CDaoHongXiHydroData s;
    s.m_fSedimentD = c.d;
    EXPECT_EQ(s.Get_W0id(), c.cls);
    s.JiSuanW0();
    EXPECT_NEAR(s.m_fOmega, c.omega, 1e-4 * c.omega) << c.d;
  }
  CDaoHongXiHydroData s;
  s.m_fSedimentD = 0.1f;
  s.JiSuanVk();
  EXPECT_NEAR(s.m_fOmega, 0.8908f, 1e-4f);
  const double vnp = std::pow(0.8908 * std::pow(10.0, 1.0 / 6) * std::pow(4 * 50 / 3.1415927 / 0.01, 0.25), 0.8);
  EXPECT_NEAR(s.m_fVnp, vnp, 1e-3 * vnp);

  suite_test::BoxRecorder boxes;
  s.m_fRho = 0;
  s.JiSuanVk();
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_NE(boxes.texts[0].find("不淤极限流速"), std::string::npos);
}

}  // namespace
