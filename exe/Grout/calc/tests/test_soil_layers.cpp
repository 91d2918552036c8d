// The soil-layer set: lookups at depths, self-weight stress, the corrected
// bearing capacity, the diffusion angles and the file block.
#include <gtest/gtest.h>

#include <cstdio>

#include "grout_fixtures.h"
#include "suite/test_support.h"

using grout_test::LogHas;
using grout_test::ResetMessages;

namespace {

TEST(SoilLayers, LayerAtADepthFollowsTheBoundaryRules) {
  CTreatItem item;
  grout_test::Prepare(item);
  const CTreatSoilLayers& S = item.m_SoilLayers;  // 1.2, 1.86, 2.3, 7.0
  struct Case {
    float z;
    int upper, expected;
    const char* message;
  } cases[] = {
      {3.06f, 1, 1, nullptr},  {3.06f, 0, 2, nullptr}, {0.0f, 1, 0, nullptr},  {0.0f, 0, 0, nullptr},
      {50.0f, 0, 3, nullptr},  {-0.000005f, 0, 0, nullptr},
      {-0.0005f, 0, -1, "Error in Get_TuCeng_id"}, {-0.002f, 0, 0, "土层计算高度超过坡顶！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    ResetMessages();
    EXPECT_EQ(S.Get_TuCeng_id(c.z, c.upper), c.expected);
    if (c.message) EXPECT_TRUE(LogHas(c.message));
    else EXPECT_TRUE(MessageLog().empty());
  }
}

TEST(SoilLayers, SelfWeightStressTakesBuoyantWeightsBelowTheWater) {
  CTreatItem item;
  grout_test::Prepare(item);
  CTreatSoilLayers& S = item.m_SoilLayers;
  S.m_fWaterDepth = 2.0f;  // inside layer 1
  const float z = 4.0f;    // in layer 2
  const float expected = 18.0f * 1.2f + 17.74f * 0.8f + (19.0f - 10.0f) * (3.06f - 2.0f) + (19.0f - 10.0f) * (z - 3.06f);
  EXPECT_NEAR(S.GetSelfWeightStress(0.0f, z, 0), expected, 0.001f);
  EXPECT_NEAR(S.GetSelfWeightStress(0.0f, z, 1), expected + 10.0f * (z - 2.0f), 0.001f);
  EXPECT_NEAR(S.GetSelfWeightStress(0.0f, 1.0f, 0), 18.0f, 0.0001f);
}

TEST(SoilLayers, CorrectedBearingLimitsTheWidthAndTheDepth) {
  CTreatItem item;
  grout_test::Prepare(item);
  CTreatSoilLayers& S = item.m_SoilLayers;
  S.m_CalcLayers[1].m_fFak = 100.0f;
  S.m_CalcLayers[1].m_fEtaB = 0.3f;
  S.m_CalcLayers[1].m_fEtaD = 1.0f;
  S.m_CalcLayers[0].m_fGama = S.m_CalcLayers[1].m_fGama = 18.0f;
  // fak 100, etaD 1, gamma_m 18, d 1.5: 100 + 18 (1.5 - 0.5) = 118.
  EXPECT_NEAR(S.GetCorrectedBearing(2.0f, 1.5f, 0), 118.0f, 0.001f);
  EXPECT_NEAR(S.GetCorrectedBearing(8.0f, 1.5f, 0), 118.0f + 0.3f * 18.0f * 3.0f, 0.001f);  // b taken as 6
  S.m_fB0 = 4.0f;
  EXPECT_NEAR(S.GetCorrectedBearing(3.5f, 1.5f, 0), 118.0f, 0.001f);  // b raised to b0
  S.m_fB0 = 3.0f;
  EXPECT_NEAR(S.GetCorrectedBearing(3.0f, 0.3f, 0), 80.0f, 0.001f);  // no depth term above d0
  S.m_nBearingFormula = 1;
  EXPECT_EQ(S.GetCorrectedBearing(3.0f, 1.5f, 0), 0.0f);
}

TEST(SoilLayers, DiffusionAngleByDepthRatioAndModulusRatio) {
  struct Case {
    float z, b, es1, es2, theta;
  } cases[] = {{1.0f, 2.0f, 4.0f, 1.0f, 24.0f}, {0.4f, 2.0f, 4.0f, 1.0f, 0.0f}, {0.75f, 2.0f, 5.0f, 1.0f, 17.5f},
               {2.0f, 2.0f, 2.0f, 1.0f, 23.0f}, {0.5f, 2.0f, 4.0f, 1.0f, 8.0f},  {3.0f, 2.0f, 12.0f, 1.0f, 30.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.theta);
    EXPECT_NEAR(CTreatSoilLayers::LookupDiffusionAngle(c.z, c.b, c.es1, c.es2), c.theta, 1e-4f);
  }
}

TEST(SoilLayers, ChecksRefuseBadWaterAndCoefficient) {
  CTreatItem item;
  grout_test::Prepare(item);
  CTreatSoilLayers& S = item.m_SoilLayers;
  ResetMessages();
  S.m_fWaterDepth = -0.01f;
  EXPECT_EQ(S.Check(), -1);
  EXPECT_TRUE(LogHas("错误：地下水埋深小于0！"));
  S.m_fWaterDepth = -0.0005f;
  EXPECT_EQ(S.Check(), 0);
  S.m_fPsiS = 0.0f;
  EXPECT_EQ(S.Check(), -1);
  EXPECT_TRUE(LogHas("错误：沉降计算经验系数应大于0！"));
}

// The report's "---" for the saturated weight follows this answer; with two
// pile lengths it is made on the input layers, and must agree with the
// calculation layers' rules, above all for a table just above the surface.
TEST(SoilLayers, InputLayerAboveWaterAgreesWithOrWithoutTwoPileZones) {
  struct Case {
    float water;
    int above[4];
  } cases[] = {
      {-0.0005f, {0, 0, 0, 0}}, {-0.000005f, {0, 0, 0, 0}}, {0.0f, {0, 0, 0, 0}},
      {1.2f, {1, 0, 0, 0}},     {2.0f, {1, 0, 0, 0}},       {50.0f, {1, 1, 1, 1}},
  };
  for (bool twoZones : {false, true}) {
    CTreatItem item;
    if (twoZones) {
      item.m_nMethod = 11;
      auto* multi = static_cast<CMultiPileMethod*>(item.m_Methods[11].get());
      multi->m_fLength1 = 2.0f;
      multi->m_fLength2 = 4.0f;
    }
    grout_test::Prepare(item);
    ASSERT_EQ(item.HasTwoPileZones(), twoZones ? 1 : 0);
    CTreatSoilLayers& S = item.m_SoilLayers;  // 1.2, 1.86, 2.3, 7.0
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "two zones " << twoZones << ", water " << c.water);
      S.m_fWaterDepth = c.water;
      for (int n = 0; n < 4; ++n) EXPECT_EQ(S.IsInputLayerAboveWater(n), c.above[n]) << "layer " << n;
    }
  }
}

TEST(SoilLayers, ThinLayersAreRemovedEvenInARow) {
  CTreatItem item;
  grout_test::Prepare(item);
  CTreatSoilLayers& S = item.m_SoilLayers;
  S.m_CalcLayers[1].m_fThick = 0.0f;
  S.m_CalcLayers[2].m_fThick = 0.00005f;
  EXPECT_EQ(S.RemoveThinLayers(), 2);
  EXPECT_EQ(S.m_nCalcLayers, 2);
  EXPECT_FLOAT_EQ(S.m_CalcLayers[1].m_fThick, 7.0f);
}

std::string Block(int inputs, int version, int calc, int calcLines) {
  std::string s = std::to_string(inputs) + ",50,40,0.4,0," + std::to_string(version) + "," + std::to_string(calc) + "\n0,3,0.5\n";
  for (int i = 0; i < std::min(inputs, 50); ++i) s += "1,2,18,19,10,15,7,120,200,100,0,0.3,1.5\n";
  for (int i = 0; i < calcLines; ++i) s += "1,2,18,19,10,15,7,120,200,100,0,0.3,1.5,0\n";
  return s;
}

CTreatSoilLayers ReadBlock(const std::string& text) {
  suite_test::TempDir dir("grout_soil");
  const std::string path = dir.Folder() + "block.txt";
  suite_test::WriteFile(path, text);
  FILE* fp = std::fopen(path.c_str(), "rt");
  CTreatSoilLayers S;
  S.LoadData(fp);
  std::fclose(fp);
  return S;
}

TEST(SoilLayers, BlockVersionsAndCountsFromTheFile) {
  const CTreatSoilLayers v1 = ReadBlock(Block(3, 1, 3, 0));
  ASSERT_EQ(v1.m_nCalcLayers, 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(v1.m_CalcLayers[i].m_nSource, i);
  EXPECT_FLOAT_EQ(v1.m_Layers[0].m_fEsp, 7.0f);  // a missing composite modulus takes Es
  EXPECT_FLOAT_EQ(v1.m_Layers[0].m_fEtaB, 0.3f);
  const CTreatSoilLayers v0 = ReadBlock(Block(3, 0, 3, 0));
  EXPECT_FLOAT_EQ(v0.m_Layers[0].m_fEtaB, 0.0f);
  EXPECT_FLOAT_EQ(v0.m_Layers[0].m_fEtaD, 1.0f);
  EXPECT_EQ(ReadBlock(Block(80, 2, 1, 1)).m_nLayers, 50);
  EXPECT_EQ(ReadBlock(Block(0, 2, 1, 1)).m_nLayers, 1);
}

// Input layers of the oldest blocks end after fak (ten values) and still read;
// a layer line shorter than that, or a calculation layer without its source,
// is a damaged block.
TEST(SoilLayers, OldestLayerLinesReadAndShorterOnesAreDamage) {
  auto load = [](const std::string& text) {
    suite_test::TempDir dir("grout_soil");
    const std::string path = dir.Folder() + "block.txt";
    suite_test::WriteFile(path, text);
    FILE* fp = std::fopen(path.c_str(), "rt");
    CTreatSoilLayers S;
    const int ok = S.LoadData(fp);
    std::fclose(fp);
    return ok;
  };
  EXPECT_EQ(load("2,50,40,0.4,0,0,2\n0,3,0.5\n1,2,18,19,10,15,7,120,200,100\n1,3,18,19,10,15,7,120,200,100\n"), 1);
  EXPECT_EQ(load("2,50,40,0.4,0,0,2\n0,3,0.5\n1,2,18,19,10,15,7,120,200,100\n1,3,18,19,10,15,7,120,200\n"), 0);
  EXPECT_EQ(load("1,50,40,0.4,0,2,1\n0,3,0.5\n1,2,18,19,10,15,7,120,200,100,0,0.3,1.5\n"
                 "1,2,18,19,10,15,7,120,200,100,0,0.3,1.5\n"),
            0);
  EXPECT_EQ(load(Block(3, 2, 3, 2)), 0) << "a calculation layer missing";
  EXPECT_EQ(load(Block(3, 2, 3, 3)), 1);
}

// A calculation-layer count from a file says how many lines follow, never more
// than one split of the input layers makes: a count of 60 is held to 4 + 1.
TEST(SoilLayers, CalculationLayerCountIsHeldToTheInputLayers) {
  const CTreatSoilLayers S = ReadBlock(Block(4, 2, 60, 60));
  EXPECT_EQ(S.m_nCalcLayers, 5);
  const CTreatSoilLayers big = ReadBlock(Block(50, 2, 200, 60));
  EXPECT_EQ(big.m_nCalcLayers, 51);
  EXPECT_LE(big.m_nCalcLayers + 2, CTreatSoilLayers::kRecords);
}

}  // namespace
