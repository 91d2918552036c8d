// Hydraulic-jump formulas and the stilling basin by excavation, against the
// energy and momentum equations of the flow.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "dissipator/EnergyDissipator.h"
#include "book_file.h"
#include "services/HydroServices.h"
#include "suite/test_support.h"

namespace {

TEST(JumpFormulas, ContractedDepthSatisfiesTheEnergyEquation) {
  CEnergyDissipatorData d;
  for (float T0 : {7.128f, 4.0f, 12.0f}) {
    float hc = 0;
    ASSERT_EQ(d.ContractedDepth(10.82f, 0.95f, T0, hc), 1);
    // T0 = hc + alpha q^2 / (2 g phi^2 hc^2), the smaller (supercritical) root.
    const double rhs = hc + 10.82 * 10.82 / (2 * 9.8 * 0.95 * 0.95 * hc * hc);
    EXPECT_NEAR(rhs, T0, 2e-3 * T0) << T0;
    const double critical = std::cbrt(10.82 * 10.82 / 9.8);
    EXPECT_LT(hc, critical);
  }
  float hc = 5;
  EXPECT_EQ(d.ContractedDepth(10.82f, 0.95f, 2.0f, hc), -1);  // too little head for the discharge
  EXPECT_FLOAT_EQ(hc, 5);
  EXPECT_EQ(d.ContractedDepth(10.82f, 0.95f, -2.0f, hc), 0);
  EXPECT_FLOAT_EQ(hc, 5);
}

// The formulas keep their written order in single precision: a power is taken
// before it multiplies. Each value here comes out a unit in the last place
// apart when the square is multiplied in factor by factor, which the item
// file then stores (the pulsating pressure) and the next trial carries.
TEST(JumpFormulas, FormulasKeepTheirWrittenOrderOfOperations) {
  CEnergyDissipatorData d;
  // Each value as the written order gives it, to the last bit; by hand (g = 9.8):
  // 1.05 (3.3/2.7)^2 / 19.6 = 0.08003; the contracted depth under 7.128 m of
  // head, 1.0429 m; the exit drop 0.7354 - 0.2940 = 0.4414 m; 2.31 x 0.05 x
  // (10.82/1.043)^2 / 2 = 6.215; the entry angle of 25 degrees at 11.3 m/s, 38.32 degrees.
  struct {
    const char* what;
    float got, written;
  } cases[] = {
      {"velocity head a (q/Ta)^2/(2g)", [&] { d.m_fAlpha = 1.05f; const float r = d.VelocityHead(3.3f, 2.7f); d.m_fAlpha = 1; return r; }(),
       0x1.47c9dp-4f},
      {"contracted depth", [&] { float hc = 0; d.ContractedDepth(10.82f, 0.95f, 7.128f, hc); return hc; }(), 0x1.0afb58p+0f},
      {"exit drop", [&] { float dz = 0; d.ExitDrop(10.82f, 3.0f, 4.293f, dz); return dz; }(), 0x1.c4008p-2f},
      {"pulsating pressure 2.31 kp v^2/2", [&] { float pm = 0; d.PulsatingPressure(10.82f, 1.043f, pm); return pm; }(), 0x1.8dc1ccp+2f},
      {"entry angle", [&] { float b = 0; d.EntryAngle(25.0f, 11.3f, 1.0f, 1.3f, b); return b; }(), 0x1.328a28p+5f},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.written) << c.what;
}

TEST(JumpFormulas, SequentDepthSatisfiesTheMomentumEquation) {
  const float q = 10.82f, h1 = 1.043f;
  float h2 = 0;
  CalcConjugateDepth(q, h1, 1.0f, 10, 10, &h2);
  // q^2/(g h1) + h1^2/2 = q^2/(g h2) + h2^2/2
  const double m1 = q * q / (9.8 * h1) + h1 * h1 / 2, m2 = q * q / (9.8 * h2) + h2 * h2 / 2;
  EXPECT_NEAR(m1, m2, 1e-3 * m1);
  EXPECT_NEAR(h2, 4.293f, 0.01f);
  float widened = 0;
  CalcConjugateDepth(q, h1, 1.0f, 10, 20, &widened);
  EXPECT_NEAR(widened, h2 * std::pow(0.5f, 0.25f), 1e-5f);
}

TEST(JumpFormulas, JumpTypesLengthsAndFrontLengths) {
  CEnergyDissipatorData d;
  struct {
    float hc2, ht;
    int type;
    const char* name;
  } types[] = {{4.293f, 3, 1, "远离水跃"}, {3.0005f, 3, 0, "临界水跃"}, {2.5f, 3, -1, "淹没水跃"}};
  for (const auto& c : types) {
    int t = 7;
    d.JumpTypeOf(c.hc2, c.ht, t);
    EXPECT_EQ(t, c.type);
    char buf[32];
    CEnergyDissipatorData::JumpTypeName(t, buf);
    EXPECT_STREQ(buf, c.name);
  }
  char buf[32];
  CEnergyDissipatorData::JumpTypeName(99, buf);
  EXPECT_STREQ(buf, "无法判断");

  float Lj = 0, Fr = 0;
  d.JumpLength(10.82f, 0.936f, 4.604f, Lj, Fr);
  EXPECT_NEAR(Lj, 6.9f * (4.604f - 0.936f), 1e-4f);
  d.m_nJumpFormula = 2;
  d.m_fJumpCoef = 9.4f;
  const float hc = std::cbrt(10.82f * 10.82f / 9.8f);  // critical depth: Fr = 1
  d.JumpLength(10.82f, hc, 0, Lj, Fr);
  EXPECT_NEAR(Fr, 1.0f, 1e-5f);
  EXPECT_NEAR(Lj, 0.0f, 1e-4f);

  float Ls = -1;
  d.m_fFrontLength = 3.5f;
  d.m_nFrontType = 1;
  d.FrontLength(8, Ls);
  EXPECT_FLOAT_EQ(Ls, 3.5f);  // entered, whatever the front type
  d.m_nCalcFrontLength = 1;
  d.m_fBasinDepth = 1;
  const float P = 29 - 27 + 1, H0 = 8 - P;
  d.FrontLength(8, Ls);
  EXPECT_NEAR(Ls, 4 * 0.95f * std::sqrt((P + 0.25f * H0) * H0), 1e-4f);
  d.m_nFrontType = 0;
  d.FrontLength(8, Ls);
  const float halfG = H0 * (1 - std::sqrt(1 - 0.95f));
  EXPECT_NEAR(Ls, 2 * 0.95f * std::sqrt((H0 - halfG) * (P + halfG)), 1e-4f);
}

TEST(ExcavatedBasin, DefaultItemDesign) {
  CEnergyDissipatorData d;
  Book book;
  CEnergyDissipatorData::Groups g;
  int counter = 1;
  ASSERT_EQ(d.RunBasinDesign(book.fp(), counter, g), 1);
  EXPECT_NEAR(g.T0[0], 7.128f, 1e-3f);
  EXPECT_NEAR(g.hc[0], 1.043f, 2e-3f);
  EXPECT_NEAR(g.hc2[0], 4.293f, 5e-3f);
  EXPECT_EQ(d.m_nNeedDissipator[0], 1);
  EXPECT_NEAR(d.m_fBasinDepth, 1.355f, 2e-3f);
  // In the basin: hc 0.936, hc' 4.604, Lj 25.31, L = 0.75 Lj with no front.
  EXPECT_NEAR(d.m_fBasinLength, 18.98f, 0.02f);
  // The designed depth drowns the jump by sigma0, allowing for the exit drop.
  float hc = 0, hc2 = 0, dz = 0;
  d.ContractedDepth(10.82f, 0.95f, g.T0[0] + d.m_fBasinDepth, hc);
  CalcConjugateDepth(10.82f, hc, 1, 10, 10, &hc2);
  d.ExitDrop(10.82f, 3, hc2, dz);
  EXPECT_NEAR(d.m_fBasinDepth + 3 + dz, 1.05f * hc2, 2e-3f);
  EXPECT_EQ(counter, 4);

  const std::string text = book.Text();
  EXPECT_NE(text.find("1、判断是否需要建消能工。"), std::string::npos);
  EXPECT_NE(text.find("远离水跃"), std::string::npos);
  EXPECT_NE(text.find("2、计算消力池池深。"), std::string::npos);
  EXPECT_NE(text.find("消力池深度为：1.35"), std::string::npos);
  EXPECT_NE(text.find("3、计算池长。"), std::string::npos);
  EXPECT_NE(text.find("计算得消能工长度为：18.9"), std::string::npos);
}

TEST(ExcavatedBasin, NoFarJumpNeedsNoDissipator) {
  CEnergyDissipatorData d;
  d.m_fDownLevels[0] = 32.0f;  // ht 5 > hc' 4.29
  Book book;
  CEnergyDissipatorData::Groups g;
  int counter = 1;
  EXPECT_EQ(d.RunBasinDesign(book.fp(), counter, g), -1);
  EXPECT_EQ(d.m_nNeedDissipator[0], -1);
  EXPECT_NE(book.Text().find("没有远离水跃产生，所以下游不需要修建消能工。"), std::string::npos);
}

TEST(ExcavatedBasin, AGroupWithoutContractedDepthIsNeverJudgedOnThePreviousOne) {
  CEnergyDissipatorData d;
  d.m_nGroupCount = 2;
  d.m_fUpLevels[1] = 20.0f;  // far below the downstream bottom: no contracted depth
  Book book;
  CEnergyDissipatorData::Groups g;
  int counter = 1, design = -1;
  d.PrepareGroups(g, 0);
  EXPECT_EQ(d.CheckDissipatorNeed(book.fp(), counter, g, design), 1);
  EXPECT_EQ(d.m_nNeedDissipator[0], 1);
  EXPECT_EQ(d.m_nNeedDissipator[1], 99);
  EXPECT_NE(book.Text().find("计算出的收缩断面水深为零，交互数据不正确！"), std::string::npos);

  CEnergyDissipatorData only;
  only.m_fUpLevels[0] = 20.0f;
  Book b2;
  CEnergyDissipatorData::Groups g2;
  EXPECT_EQ(only.RunBasinDesign(b2.fp(), counter, g2), 0);
  EXPECT_NE(b2.Text().find("有数据异常，请调整输入参数再计算。"), std::string::npos);
}

TEST(ExcavatedBasin, DesignDischargeIsTheGreatestSurplusLaterGroupsWinningTies) {
  CEnergyDissipatorData d;
  d.m_nGroupCount = 3;
  d.m_fUnitQ[1] = 12.0f;
  d.m_fUnitQ[2] = 12.0f;
  Book book;
  CEnergyDissipatorData::Groups g;
  int counter = 1, design = -1;
  d.PrepareGroups(g, 0);
  ASSERT_EQ(d.CheckDissipatorNeed(book.fp(), counter, g, design), 1);
  EXPECT_EQ(design, 2);
  EXPECT_FLOAT_EQ(d.m_fDesignQ, 12.0f);
  EXPECT_NE(book.Text().find("采用设计流量为：12.000(m^3~/s*m)。"), std::string::npos);
}

TEST(ExcavatedBasin, CheckModeAgainstTheDesign) {
  // The designed basin passes its own check; a shallower or shorter one fails.
  struct {
    float d, L;
    bool depthOk, lengthOk;
  } cases[] = {{1.40f, 19.5f, true, true}, {1.0f, 25.0f, false, true}, {1.40f, 15.0f, true, false}};
  for (const auto& c : cases) {
    CEnergyDissipatorData d;
    d.m_nTarget = 1;
    d.m_fBasinDepth = c.d;
    d.m_fBasinLength = c.L;
    Book book;
    CEnergyDissipatorData::Groups g;
    int counter = 1;
    ASSERT_EQ(d.RunBasinCheck(book.fp(), counter, g), 1);
    const std::string text = book.Text();
    const size_t lengthStep = text.find("验算池长是否满足要求");
    ASSERT_NE(lengthStep, std::string::npos);
    const std::string depthPart = text.substr(0, lengthStep), lengthPart = text.substr(lengthStep);
    EXPECT_EQ(depthPart.find("不满足") == std::string::npos, c.depthOk) << c.d;
    EXPECT_EQ(lengthPart.find("不满足") == std::string::npos, c.lengthOk) << c.L;
  }
}

}  // namespace
