// The semi-pressure short tunnel: discharge of the given section with its
// approach-velocity head, the inlet depth for the design discharge and the
// flow-state, slope, length and clearance checks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "mfc/encoding.h"
#include "suite/test_support.h"
#include "tunnel/HydroTunnel.h"

namespace {

std::string SemiBook(CHydroTunnelData& t) {
  suite_test::TempDir dir;
  CString previous = G_strWorkPath;
  G_strWorkPath = dir.Folder().c_str();
  t.m_nFlowRegime = 2;
  t.SetFileName("sd");
  const int r = t.WriteSemiPressureReport();
  G_strWorkPath = previous;
  EXPECT_EQ(r, 1);
  return enc::GbkToUtf8(suite_test::ReadFile(dir.File("sd_JT.RTF")));
}

TEST(SemiPressureTunnel, DefaultArchTunnel) {
  CHydroTunnelData t;
  t.m_nCalcMildLimit = 1;
  const std::string book = SemiBook(t);
  EXPECT_NE(book.find("    断面面积为：32.137(m2)。"), std::string::npos);
  EXPECT_NE(book.find("    洞前水深为：63.000(m)。"), std::string::npos);
  EXPECT_NE(book.find("              63.000     365.2"), std::string::npos);
  // The iteration approaches Q = mu A sqrt(2g (H - beta a)/(1 - alpha mu^2)).
  const double fixed = 0.34 * 32.137 * std::sqrt(19.6 * 57 / (1 - 0.34 * 0.34));
  EXPECT_NEAR(fixed, 388.35, 0.05);
  EXPECT_NEAR(t.m_fSemiQ, fixed, 0.01 * fixed);
  EXPECT_NE(book.find("根据已知断面计算的流量为：388.0"), std::string::npos);
  EXPECT_NE(book.find("计算所得流量与设计流量不相等"), std::string::npos);
  EXPECT_NE(book.find("根据设计流量计算的洞前水深为：9.779(m)"), std::string::npos);
  EXPECT_NE(book.find("缓坡洞由半有压转换为有压的界限值K2m为：1.773。"), std::string::npos);
  // The title block stands before and after the sketch.
  const size_t first = book.find("计算项目：");
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(book.find("计算项目：", first + 1), std::string::npos);
  EXPECT_NE(book.find("、验证隧洞底坡的陡缓。"), std::string::npos);
}

TEST(SemiPressureTunnel, DischargeIterationThatCannotSettleEnds) {
  // alpha mu^2 above 1: every round raises the discharge, without end.
  CHydroTunnelData t;
  t.m_fVelocityCoef = 1.1f;
  t.m_fDischargeCoef = 0.97f;
  const std::string book = SemiBook(t);
  EXPECT_NE(book.find("流速水头迭代不收敛"), std::string::npos);
  EXPECT_EQ(book.find("inf"), std::string::npos);
  EXPECT_EQ(book.find("nan"), std::string::npos);
  EXPECT_NE(book.find("、根据设计流量推求隧洞前水深。"), std::string::npos);  // the book goes on

  CHydroTunnelData low;
  low.m_fUpLevel = 281;  // H 4 < beta a 6
  const std::string b2 = SemiBook(low);
  EXPECT_NE(b2.find("涵洞前水头H0小于隧洞高度与修正系数的乘积"), std::string::npos);
}

TEST(SemiPressureTunnel, FlowStateLimits) {
  struct {
    float up;
    int slope;
    const char* verdict;
  } cases[] = {{277 + 7.2f, 0, "临界状态"},                // H/a = 1.2 = K1
               {277 + 6.0f, 0, "不满足半有压流态"},         // H/a 1.0 <= K1
               {277 + 8.4f, 1, "所以满足半有压流态"},       // steep: 1.2 < 1.4 < K2s 1.5
               {277 + 9.6f, 1, "是有压流，不满足半有压流态"},  // 1.6 >= K2s
               {277 + 8.4f, 0, "所以满足半有压流态"}};      // mild, entered K2m 1.5
  for (const auto& c : cases) {
    CHydroTunnelData t;
    t.m_fUpLevel = c.up;
    t.m_nSlopeClass = c.slope;
    const std::string book = SemiBook(t);
    const size_t step = book.find("、验证水流状态。");
    ASSERT_NE(step, std::string::npos);
    const std::string part = book.substr(step, book.find("、验证隧洞底坡的陡缓") - step);
    EXPECT_NE(part.find(c.verdict), std::string::npos) << c.up << part;
  }
}

// A rectangle 2 m high carrying 100 m3/s over 6 m has its critical depth,
// (100/6)^2/9.8 to the third root = 3.0485 m, above its roof: the book says
// the critical slope cannot be found and still checks the clearance with it.
TEST(SemiPressureTunnel, CriticalDepthAboveALowRectangle) {
  CHydroTunnelData t;
  t.m_nSectionType = 1;
  t.m_fHeight = 2;
  t.m_fWidth = 6;
  t.m_fUpLevel = 277 + 3;
  const std::string book = SemiBook(t);
  EXPECT_EQ(book.find("没有对应于设计流量的临界水深"), std::string::npos);
  // The bisection stops within 1 mm of depth: 3.048 or 3.049.
  EXPECT_NE(book.find("    隧洞的临界水深为：3.04"), std::string::npos);
  EXPECT_NE(book.find("计算出的临界水深大于等于断面的高度，无法计算临界底坡，程序退出计算。"), std::string::npos);
  EXPECT_EQ(book.find("(2)、计算临界底坡。"), std::string::npos);
  EXPECT_NE(book.find("因为隧洞高度2.000(m)＜临界水深3.04"), std::string::npos);
  EXPECT_NE(book.find("+最小余幅0.200(m)=3.24"), std::string::npos);
}

TEST(SemiPressureTunnel, ProfileLengthByTheStepMethod) {
  CHydroTunnelData t;
  t.m_nSectionType = 1;
  t.m_fWidth = 6;
  const float h1 = 2, h2 = 3, Q = 100;
  auto E = [&](float h) { return std::pow(Q / (6 * h), 2.0f) / 19.6f + h; };
  auto R = [&](float h) { return 6 * h / (6 + 2 * h); };
  const float v = (Q / 12 + Q / 18) / 2, Rm = (R(h1) + R(h2)) / 2;
  const float C = (std::pow(R(h1), 1 / 6.0f) + std::pow(R(h2), 1 / 6.0f)) / 2 / 0.014f;
  const float J = v * v / (C * C * Rm);
  EXPECT_NEAR(t.ProfileLength(h1, h2, Q), std::fabs((E(h2) - E(h1)) / (0.001f - J)), 1e-3f);
}

}  // namespace
