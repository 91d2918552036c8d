// The nailed block checked as a gravity wall, against a hand calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "nalc/classic.h"
#include "suite/test_support.h"

using namespace nalc;

namespace {
// B 10, Hw 10, vertical face and back, γ 18, φ 30, δ 10, μ 0.3, ζ 0.66, dry.
CTDQData Block() {
  CTDQData w;
  w.m_fDigDepth = 10;
  w.m_PoXian[0].m_fDx = 0;
  w.m_nLoadNum = 0;
  w.m_nNailerNum = 0;
  CTuCeng& t = w.m_TuCengData.m_TuCeng[0];
  t.m_fHd = 30, t.m_fGama = t.m_fGamaSat = 18, t.m_fC = 0, t.m_fFai = 30;
  w.m_fWaterDepthIn = w.m_fWaterDepthOut = 40;
  w.m_fCalWidth = 10, w.m_fQiangAlfa = 90, w.m_fDiMianBeta = 0, w.m_fDelta = 10, w.m_fMuBase = 0.3f, w.m_fEaRatio = 0.66f;
  w.m_fLq = 0, w.m_fFak = 400, w.m_fJiDiAngle = 0;
  w.UpdateInvariants();
  return w;
}
}  // namespace

TEST(ExternalStability, GravityBlockByBothRules) {
  const CTDQData w = Block();
  // Coulomb: cos²φ / (cos δ (1 + √(sin(φ+δ) sin φ / cos δ))²) for a vertical back and level ground.
  const double f = 30 * M_PI / 180, d = 10 * M_PI / 180;
  const double ka = std::pow(std::cos(f), 2) / (std::cos(d) * std::pow(1 + std::sqrt(std::sin(f + d) * std::sin(f) / std::cos(d)), 2));
  EXPECT_NEAR(Get_HoldfastQiang_Ea(w), 0.5 * 18 * 100 * ka, 0.01);
  const WaiBuResult g = WaiBuJiSuan_GB(w);
  ASSERT_EQ(g.ok, 1);
  const struct {
    const char* name;
    float value;
    double expected, tol;
  } gb[] = {{"W", g.W, 1800, 0.01},       {"xG", g.xG, 5, 1e-4},        {"yG", g.yG, 5, 1e-4},  {"Ea", g.Ea, 277.62, 0.01},
            {"zE", g.zE, 3.4, 1e-4},      {"e", g.e, 0.3725, 5e-4},     {"pmax", g.pmax, 226.13, 0.02},
            {"pmin", g.pmin, 143.51, 0.02}, {"Ks", g.Ks, 2.028, 1e-3}, {"Kt", g.Kt, 10.20, 0.005}};
  for (const auto& c : gb) EXPECT_NEAR(c.value, c.expected, c.tol) << c.name;
  EXPECT_TRUE(g.avgOk && g.maxOk && g.slideOk && g.overturnOk);
  const WaiBuResult y = WaiBuJiSuan_YB(w);
  EXPECT_NEAR(y.pmax, 236.63, 0.02);
  EXPECT_NEAR(y.pmin, 123.37, 0.02);
  EXPECT_NEAR(y.Kt, 10.40, 0.005);
}

TEST(ExternalStability, NarrowBlockLeavesTheMiddleThirdAndATopplingOneFails) {
  CTDQData w = Block();
  w.m_fCalWidth = 3;
  const WaiBuResult r = WaiBuJiSuan_GB(w);
  ASSERT_GT(r.e, 3.0f / 6);
  EXPECT_EQ(r.pmin, 0);
  // p_max = 2N²/(3M) with the moment about the toe, by hand.
  const double Ex = r.Ea * std::cos(10 * M_PI / 180), Ez = r.Ea * std::sin(10 * M_PI / 180);
  const double M = r.W * 1.5 + Ez * 3 - Ex * r.zE, N = r.W + Ez;
  EXPECT_NEAR(r.pmax, 2 * N * N / (3 * M), 1e-3 * r.pmax);
  // A block so slender that the resultant passes the toe is not held by its base.
  w.m_fCalWidth = 1;
  const WaiBuResult t = WaiBuJiSuan_GB(w);
  EXPECT_FALSE(t.maxOk);
  EXPECT_FALSE(t.overturnOk);
}

// A heavy load at the face of a narrow block puts the resultant beyond its toe: the
// bearing lines fail it (nothing bears it), while the overturning line compares the
// rule's own factor with its requirement as it is, never calling 1.6 short of 1.3.
TEST(ExternalStability, AResultantBeyondTheToeFailsTheBearingNotTheOverturningFactor) {
  CTDQData w = Block();
  w.m_nWBFangFa = 1;
  w.m_fCalWidth = 2, w.m_fFak = 1e6f, w.m_fKt = 1.3f;
  w.m_nLoadNum = 1;
  w.m_Load[0].m_nType = 1, w.m_Load[0].m_fValue = 2000, w.m_Load[0].m_fDistance = 0, w.m_Load[0].m_fWidth = 0.5f;
  w.UpdateInvariants();
  const WaiBuResult y = WaiBuJiSuan_YB(w);
  ASSERT_GE(y.e, 1.0f) << "the resultant stands beyond the toe";
  EXPECT_EQ(y.pmax, 1e10f);
  EXPECT_FALSE(y.maxOk);
  ASSERT_GT(y.Kt, 1.3f);
  EXPECT_TRUE(y.overturnOk);
  suite_test::TempDir tmp("nalc_external_beyond");
  const std::string path = tmp.File("book.txt");
  FILE* fp = std::fopen(path.c_str(), "w");
  ASSERT_TRUE(fp);
  ASSERT_EQ(WaiBuSlipcalYanSuan(w, fp), 1);
  std::fclose(fp);
  const std::string text = suite_test::ReadFile(path);
  char line[120];
  std::snprintf(line, sizeof line, "抗倾覆安全系数:                %8.3f      > %.3f\n", y.Kt, 1.3f);
  EXPECT_NE(text.find(line), std::string::npos) << text;
}

TEST(ExternalStability, AnOverloadedBaseDoesNotFailTheOverturningCheck) {
  // A weak base fails the bearing checks; the block stands well against overturning, and the
  // book says so for each check on its own.
  CTDQData w = Block();
  w.m_fFak = 100;
  const WaiBuResult g = WaiBuJiSuan_GB(w);
  EXPECT_FALSE(g.avgOk);
  EXPECT_FALSE(g.maxOk);
  EXPECT_TRUE(g.overturnOk);
  EXPECT_TRUE(WaiBuJiSuan_YB(w).overturnOk);
}

TEST(ExternalStability, EachRulePrintsItsOwnResultBlock) {
  struct Case {
    int rule;
    const char* has;
    const char* hasNot;
  } cases[] = {{0, "(kN)\n超载作用点", "[ 地基承载力验算 ]"}, {1, "[ 地基承载力验算 ]", "(kN)\n超载作用点"}};
  for (const Case& c : cases) {
    CTDQData w = Block();
    w.m_nWBFangFa = c.rule;
    suite_test::TempDir tmp("nalc_external_rule");
    const std::string path = tmp.File("book.txt");
    FILE* fp = std::fopen(path.c_str(), "w");
    ASSERT_TRUE(fp);
    ASSERT_EQ(WaiBuSlipcalYanSuan(w, fp), 1);
    std::fclose(fp);
    const std::string text = suite_test::ReadFile(path);
    EXPECT_NE(text.find(c.has), std::string::npos) << c.rule;
    EXPECT_EQ(text.find(c.hasNot), std::string::npos) << c.rule;
    EXPECT_NE(text.find("(kN/m)"), std::string::npos) << "the earth pressure is a force a metre";
    EXPECT_EQ(text.find("(kPa)\n土压力作用点"), std::string::npos);
  }
}

TEST(ExternalStability, AnchorsAndTheBook) {
  CTDQData w = Block();
  w.m_nMaoGanNum = 2;
  for (int i = 0; i < 2; ++i) {
    w.m_MaoGan[i] = CMaoGan{};
    w.m_MaoGan[i].m_fSpaceV = 3 + 3 * i, w.m_MaoGan[i].m_fSpaceH = 2, w.m_MaoGan[i].m_fAngle = 15, w.m_MaoGan[i].m_nHoleDia = 150;
  }
  w.m_MaoGan[0].m_fLength = 16, w.m_MaoGan[0].m_fMaoGuLength = 8;
  w.m_MaoGan[1].m_fLength = 8;  // ends before the back
  w.m_TuCengData.m_TuCeng[0].m_fQsMaoGan = 100;
  w.UpdateInvariants();
  std::vector<float> F;
  ASSERT_EQ(Get_HoldfastQiangMaoGanForce(w, F), 2);
  EXPECT_EQ(F[1], 0);
  // Its bond starts 8 m along it, still inside the block: only the part beyond the
  // back's crossing (10 m / cos 15° along it) counts.
  const double c = std::cos(15 * M_PI / 180), beyond = 16 - 10 / c;
  EXPECT_NEAR(F[0], M_PI * 0.15 * 100 * beyond / 2, 0.01);
  EXPECT_GT(WaiBuJiSuan_GB(w).Ks, WaiBuJiSuan_GB(Block()).Ks);

  EXPECT_EQ(WaiBuSlipcalYanSuan(w, nullptr), -1);
  suite_test::TempDir tmp("nalc_external");
  const std::string path = tmp.File("nalc_external.txt");
  FILE* fp = std::fopen(path.c_str(), "w");
  ASSERT_TRUE(fp);
  EXPECT_EQ(WaiBuSlipcalYanSuan(w, fp), 1);
  std::fclose(fp);
  fp = std::fopen(path.c_str(), "r");
  std::string text(4096, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), fp));
  std::fclose(fp);
  EXPECT_NE(text.find("[ 外部稳定计算结果 ]"), std::string::npos);
  EXPECT_NE(text.find("抗倾覆安全系数"), std::string::npos);
}
