// The pressure tunnel through its chain of segments: loss coefficients, the
// discharge coefficient, discharge or upstream level, head lines and tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawkit3d/globals.h"
#include "mfc/encoding.h"
#include "suite/box_recorder.h"
#include "suite/test_support.h"
#include "tunnel/HydroTunnel.h"

namespace {

struct Result {
  int status = 0;
  std::string book;
};

Result PressureBook(CHydroTunnelData& t, CHydroTunnelData::Pressure& p) {
  suite_test::TempDir dir;
  CString previous = G_strWorkPath;
  G_strWorkPath = dir.Folder().c_str();
  t.SetFileName("yl");
  Result r;
  r.status = t.WritePressureReport(p);
  G_strWorkPath = previous;
  r.book = enc::GbkToUtf8(suite_test::ReadFile(dir.File("yl_JT.RTF")));
  return r;
}

TEST(PressureTunnel, DefaultItemDischargeAndHeadLines) {
  CHydroTunnelData t;
  CHydroTunnelData::Pressure p;
  const Result r = PressureBook(t, p);
  ASSERT_EQ(r.status, 1);
  const float areas[10] = {36, 36, 36, 32.137f, 28.274f, 28.274f, 28.274f, 28.274f, 26.637f, 25};
  for (int j = 0; j < 10; ++j) EXPECT_NEAR(p.A[j], areas[j], 2e-3f) << j;
  EXPECT_NEAR(p.chi[3], (24 + 3.1415927f * 6) / 2, 1e-3f);  // the mean of its neighbours
  EXPECT_NE(r.book.find("    流量系数为： 0.706"), std::string::npos);
  EXPECT_NEAR(t.m_fPressureQ, 709.1f, 0.5f);
  // Free outflow: the outlet's piezometric head is eta times its height.
  EXPECT_NEAR(p.P[9], 0.85f * 5, 2e-3f);
  // Energy: the head above the outlet floor is lost along the chain and left
  // as the outlet's total head.
  EXPECT_NEAR(p.E[9] + p.S[9], 340 - 253.569f, 1e-3f);
  for (int j = 0; j < 10; ++j) EXPECT_NEAR(p.E[j] - p.P[j], p.v[j] * p.v[j] / 19.6f, 1e-3f);
  EXPECT_NE(r.book.find("通过有压隧洞的流量为：709."), std::string::npos);
  EXPECT_NE(r.book.find("出口    25.000   1.00000\n"), std::string::npos);  // three columns
  EXPECT_NE(r.book.find("、计算相对于不同水位的流量。"), std::string::npos);
  EXPECT_NE(r.book.find("     340.000     330.000     320.000     310.000     300.000"), std::string::npos);
  EXPECT_NE(r.book.find("、验算压力余幅。"), std::string::npos);
  EXPECT_NE(r.book.find("、验算是否空蚀。"), std::string::npos);
}

TEST(PressureTunnel, UpstreamLevelForTheDesignDischargeInvertsTheDischarge) {
  CHydroTunnelData t;
  CHydroTunnelData::Pressure p;
  PressureBook(t, p);
  const float Q = t.m_fPressureQ;
  CHydroTunnelData u;
  u.m_nPressureTarget = 1;
  u.m_fDesignQ = Q;
  CHydroTunnelData::Pressure q;
  const Result r = PressureBook(u, q);
  ASSERT_EQ(r.status, 1);
  EXPECT_NEAR(u.m_fPressureZu, 340.0f, 0.01f);
  EXPECT_NE(r.book.find("有压隧洞前通过设计流量必需的上游水位为：340.0"), std::string::npos);
}

TEST(PressureTunnel, LevelSeries) {
  struct {
    float high, low, step;
    int count;
    float last;
  } cases[] = {{340, 300, 10, 5, 300}, {340, 300, 15, 4, 300}, {340, 340, 10, 1, 340}};
  for (const auto& c : cases) {
    CHydroTunnelData t;
    t.m_fMaxLevel = c.high;
    t.m_fMinLevel = c.low;
    t.m_fLevelStep = c.step;
    CHydroTunnelData::Pressure p;
    ASSERT_EQ(PressureBook(t, p).status, 1) << c.step;
    EXPECT_EQ(p.levelCount, c.count) << c.step;
    EXPECT_FLOAT_EQ(p.levels[c.count - 1], c.last);
    if (c.count == 4) {
      EXPECT_FLOAT_EQ(p.levels[1], 325);
    }
  }
  for (float step : {0.1f, 0.0f, -1.0f}) {
    CHydroTunnelData t;
    t.m_fLevelStep = step;  // 400 levels, or none that ever reaches the lowest
    CHydroTunnelData::Pressure p;
    const Result r = PressureBook(t, p);
    EXPECT_EQ(r.status, 0) << step;
    EXPECT_NE(r.book.find("水位数超过了程序设定的最大值100"), std::string::npos);
    EXPECT_EQ(r.book.find("、验算压力余幅。"), std::string::npos);
  }
}

TEST(PressureTunnel, GateOutletAndAStoppedBook) {
  CHydroTunnelData t;
  t.m_nConsiderGate = 1;
  t.m_nOpeningCurve = 1;
  t.m_nOpeningCount = 2;
  t.m_fOpenings[0] = 1;
  t.m_fOpenings[1] = 2;
  CHydroTunnelData::Pressure p;
  const Result r = PressureBook(t, p);
  ASSERT_EQ(r.status, 1);
  EXPECT_NE(r.book.find("    收缩断面面积为：3.500(m2)"), std::string::npos);  // w 5, eps 0.7, e 1
  for (int j = 0; j < 10; ++j) EXPECT_NEAR(p.r[j], 3.5f / p.A[j], 1e-5f);
  EXPECT_NE(r.book.find("、计算不同的闸门开度在不同水位下的流量。"), std::string::npos);

  // An upstream level below what free pressure outflow needs: the book stops
  // there and the caller hears of it.
  CHydroTunnelData low;
  low.m_fUpLevel = 256;
  CHydroTunnelData::Pressure q;
  const Result s = PressureBook(low, q);
  EXPECT_EQ(s.status, 0);
  EXPECT_NE(s.book.find("上游水位不能够使洞中水流成为有压流，程序退出计算。"), std::string::npos);
  EXPECT_EQ(s.book.find("计算水头损失"), std::string::npos);
}

// Names and row labels fill their columns as the stored GBK book counts bytes,
// two a character: a width taken in UTF-8 bytes would leave a Chinese name two
// or more blanks short and push every number of its row to the left.
TEST(PressureTunnel, ChineseNamesFillTheirColumnsAsTheStoredBookCountsThem) {
  CHydroTunnelData t;
  t.m_nConsiderGate = 1;
  t.m_nOpeningCurve = 1;
  t.m_nOpeningCount = 1;
  CHydroTunnelData::Pressure p;
  const Result r = PressureBook(t, p);
  ASSERT_EQ(r.status, 1);
  struct {
    const char* line;  // a row's start as the stored book holds it
    size_t rows;       // the loss table and the head-loss table both list each segment
  } cases[] = {
      {"\n      进口 ", 2},          {"\n    洞身段 ", 6},     {"\n  局部结构 ", 2},     {"\n    渐变段 ", 4},
      {"\n    转弯段 ", 4},        {"\n      出口    25.000", 1}, {"\n     水位(m)     340.000", 1},
      {"\n  流量(m3/s) ", 1},     {"\n   水位(m)\t |       1.000\n", 1},
  };
  for (const auto& c : cases) {
    size_t n = 0;
    for (size_t at = r.book.find(c.line); at != std::string::npos; at = r.book.find(c.line, at + 1)) ++n;
    EXPECT_EQ(n, c.rows) << c.line;
  }
}

// The gate's contraction is divided by the root of the summed losses, as one
// division: for a loss sum of 0.06 the product with the reciprocal root
// rounds one unit of the last place away (0.679900169 against 0.67990011).
TEST(PressureTunnel, DischargeCoefficientOfTheGate) {
  CHydroTunnelData t;
  t.m_Segments.resize(2);
  for (CTunnelSegment& s : t.m_Segments) s.m_fLossCoef = 0;
  CHydroTunnelData::Pressure p;
  p.r[0] = 1;
  p.lambda[0] = 0.06f;
  const float root = std::sqrt(1.0f + 0.06f);
  EXPECT_EQ(t.DischargeCoefficient(2, p), 1.0f / root);
  t.m_nConsiderGate = 1;
  EXPECT_EQ(t.DischargeCoefficient(2, p), 0.7f / root);
}

TEST(PressureTunnel, TransitionsAtTheEndsAreRefusedBeforeAnyIndexOutside) {
  for (bool first : {true, false}) {
    suite_test::BoxRecorder boxes;
    CHydroTunnelData t;
    (first ? t.m_Segments.front() : t.m_Segments.back()).m_nKind = 3;
    CHydroTunnelData::Pressure p;
    EXPECT_EQ(PressureBook(t, p).status, 0);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find("渐变段"), std::string::npos);
  }
}

// The cavitation number is taken with the pressure head at the crown of the
// section: the piezometric heads of the head-loss table stand above the outlet
// floor, so at the inlet, 23.4 m above it, the number is a third of what the
// piezometric head alone gives. Each segment's number must agree with the
// margin at its crown the book tells before it.
TEST(PressureTunnel, CavitationTakesThePressureHeadAtTheCrown) {
  CHydroTunnelData t;
  CHydroTunnelData::Pressure p;
  const Result r = PressureBook(t, p);
  ASSERT_EQ(r.status, 1);
  auto numbersAfter = [&](const std::string& key) {
    std::vector<float> v;
    for (size_t at = r.book.find(key); at != std::string::npos; at = r.book.find(key, at + 1))
      v.push_back(std::stof(r.book.substr(at + key.size())));
    return v;
  };
  const std::vector<float> margins = numbersAfter("洞顶的压力余幅为：");
  const std::vector<float> sigmas = numbersAfter("实际空化数为：");
  ASSERT_EQ(margins.size(), 9u);
  ASSERT_EQ(sigmas.size(), 10u);
  // The inlet by hand: its crown 6 m above its floor, 23.431 m above the outlet's.
  const float inletHead = p.P[0] - (277.0f - 253.569f) - 6.0f;
  EXPECT_NEAR(margins[0], inletHead, 2e-3f);
  EXPECT_NEAR(sigmas[0], (inletHead + 10.0f - 0.24f) / p.hv[0], 2e-3f);
  EXPECT_LT(sigmas[0], (p.P[0] + 10.0f - 0.24f) / p.hv[0] / 1.5f) << "the head above the outlet floor";
  for (size_t j = 0; j < margins.size(); ++j)
    EXPECT_NEAR(sigmas[j], (margins[j] + 10.0f - 0.24f) / p.hv[j], 2e-3f) << j;
  // The outlet's crown stands 5 m above its floor, the datum of its head.
  EXPECT_NEAR(sigmas[9], (p.P[9] - 5.0f + 10.0f - 0.24f) / p.hv[9], 2e-3f);
}

}  // namespace
