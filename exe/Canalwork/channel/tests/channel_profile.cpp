// Water-surface profiles against the hydraulics: the critical and normal
// depths, the curve types, and an independent integration of the profile.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "channel/OpenChannel.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/encoding.h"
#include "suite/test_support.h"

namespace {

class WorkFolder {
 public:
  WorkFolder() : m_previous(G_strWorkPath) { G_strWorkPath = m_dir.Folder().c_str(); }
  ~WorkFolder() { G_strWorkPath = m_previous; }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  std::string Book() { return enc::GbkToUtf8(suite_test::ReadFile(m_dir.File("&WQH_0001_JG.RTF"))); }

 private:
  suite_test::TempDir m_dir;
  CString m_previous;
};

COpenChannelData Profile(int kind) {
  COpenChannelData c;
  c.SetFileName("&WQH_0001");
  c.m_nFlowKind = 1;
  c.m_nProfileKind = kind;
  return c;
}

// dh/dx of the trapezoid in double, x downstream, Manning.
double Slope(const COpenChannelData& c, double h) {
  const double b = c.m_fB, m = c.m_fM1, n = c.m_fN, Q = c.m_fQ, i = c.m_fSlope, a = c.m_fAlpha;
  const double A = b * h + m * h * h, P = b + 2 * h * std::sqrt(1 + m * m), B = b + 2 * m * h, R = A / P;
  const double C = std::pow(R, 1.0 / 6) / n, J = Q * Q / (A * A * C * C * R);
  return (i - J) / (1 - a * Q * Q * B / (9.8 * A * A * A));
}

double Integrate(const COpenChannelData& c, double h, double length, int sign) {
  const int steps = 20000;
  const double dx = length / steps * sign;
  for (int k = 0; k < steps; ++k) {
    const double k1 = Slope(c, h), k2 = Slope(c, h + dx / 2 * k1), k3 = Slope(c, h + dx / 2 * k2),
                 k4 = Slope(c, h + dx * k3);
    h += dx / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
  }
  return h;
}

struct CriticalCase {
  const char* what;
  float Q, b, trial, from;
  int result;
  float hk, within;  // expected depth and how close
};

// The bracket is searched in metre steps from the uniform depth and halved
// until the residual alpha Q^2/g - A^3/B is below 1 m^5; a very small discharge
// shrinks that tolerance, a very large one ends on the closed bracket; a
// depth below 1 cm has no solution.
TEST(ChannelProfile, CriticalDepthOfARectangle) {
  const CriticalCase cases[] = {
      // bracket (0, 3) halved: 1.5, 0.75, 1.125, 0.9375, 1.03125, 0.984375,
      // 0.9609375, then 0.97265625 with |F| = 0.18 < 1 (exact hk 0.97200)
      {"from above, first midpoint within 1 m^5", 30, 10, 3, 3, 1, 0.97265625f, 1e-7f},
      {"from below", 30, 10, 0.1f, 0.1f, 1, 0.97200f, 0.0036f},
      // 1 m^5 is more than alpha Q^2/g = 0.102 itself: the first midpoint
      // 0.255 would be taken for the critical depth 0.294
      {"small discharge", 1, 2, 0.5f, 0.5f, 1, 0.29434f, 0.002f},
      // float cannot bring |F| below 1 at 74 m; the closed bracket holds the depth
      {"large discharge", 20000, 10, 1, 1, 1, 74.2f, 0.05f},
      // steps 2.5, 1.5, 0.5 and then 0.01, where F is still negative
      {"below 1 cm", 0.001f, 10, 3, 3.5f, -1, 0, 0},
  };
  for (const CriticalCase& k : cases) {
    SCOPED_TRACE(k.what);
    COpenChannelData c = Profile(0);
    c.m_fB = k.b;
    c.m_fM1 = c.m_fM2 = 0;
    c.m_fQ = k.Q;
    c.m_fAlpha = 1;
    ASSERT_EQ(c.CalcCriticalDepth(5, c.MainDims(0), k.trial, k.from), k.result);
    if (k.result == 1) {
      EXPECT_NEAR(c.m_fCritDepth, k.hk, k.within);
    }
  }
  EXPECT_NEAR(std::cbrt(20000.0 * 20000.0 / (9.8 * 100)), 74.2, 0.05);
}

// The default channel: a mild slope with a high downstream control makes an
// M1 backwater curve.
TEST(ChannelProfile, PrismaticBackwaterCurve) {
  WorkFolder work;
  COpenChannelData c = Profile(0);
  ASSERT_EQ(c.Calculate(), 1);
  EXPECT_NEAR(c.m_fNormalDepth, 1.411f, 1e-3f);
  EXPECT_NEAR(c.m_fCritDepth, 1.159f, 1e-3f);
  EXPECT_EQ(c.m_nProfileType, 9);
  EXPECT_NEAR(c.m_fProfileDist[0], 3.423f, 2e-3f);
  EXPECT_EQ(c.m_nProfileCount, 133);
  EXPECT_NEAR(c.m_fProfileDepth[133], 1.673f, 2e-3f);
  EXPECT_NEAR(c.m_fProfileDepth[133], Integrate(c, 3.0, 500, -1), 5e-3);
  float total = 0;
  for (int k = 0; k < c.m_nProfileCount; ++k) total += c.m_fProfileDist[k];
  EXPECT_NEAR(total, 500, 0.01f);
  // the entered depth stays as entered
  EXPECT_FLOAT_EQ(c.m_fH0, 5);
  const std::string book = work.Book();
  EXPECT_NE(book.find("缓坡渠道上的aⅠ型壅水曲线。"), std::string::npos);
  EXPECT_NE(book.find("渠道末端水深为：1.67"), std::string::npos);
}

// The end depth is tried from the last depth short of the channel's end in
// steps of 1/500 of the depth step: the first that covers the remaining length.
TEST(ChannelProfile, EndDepthTriedInSmallSteps) {
  WorkFolder work;
  COpenChannelData c = Profile(0);
  ASSERT_EQ(c.Calculate(), 1);
  const int k = c.m_nProfileCount;
  ASSERT_GT(k, 1);
  float before = 0;
  for (int j = 0; j + 1 < k; ++j) before += c.m_fProfileDist[j];
  const float rest = 500 - before;
  const float hPrev = c.m_fProfileDepth[k - 1], hEnd = c.m_fProfileDepth[k];
  auto distance = [&](float h) {
    const COpenChannelData::SectionState a = c.StateAt(c.m_nSectionKind, c.MainDims(hPrev));
    const COpenChannelData::SectionState b = c.StateAt(c.m_nSectionKind, c.MainDims(h));
    const double v = (a.v + b.v) / 2.0, C = (a.C + b.C) / 2.0, R = (a.R + b.R) / 2.0;
    return std::fabs(a.E - b.E) / std::fabs(c.m_fSlope - v * v / (C * C * R));
  };
  // on the trial grid below the last full section (control downstream, depths falling)
  const double steps = (hPrev - hEnd) / 0.00002;
  EXPECT_NEAR(steps, std::round(steps), 0.05);
  EXPECT_GE(steps, 1);
  EXPECT_GE(distance(hEnd), rest * (1 - 1e-4));
  EXPECT_LT(distance(hEnd + 0.00002f), rest);
  EXPECT_NEAR(c.m_fProfileDist[k - 1], distance(hEnd), 1e-3);
}

TEST(ChannelProfile, EachStepIsToldInTheInformationWindow) {
  WorkFolder work;
  ClearMessageLog();
  COpenChannelData c = Profile(0);
  ASSERT_EQ(c.Calculate(), 1);
  std::vector<std::string> lines;
  for (const JsMessage& m : MessageLog()) {
    const std::string t = static_cast<const char*>(m.text);
    if (t.find("  计算第") == 0) lines.push_back(t);
  }
  // One line per interval of the march, in order, with its length.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "  计算第1段：间距等于3.423");
  EXPECT_EQ(lines[1].rfind("  计算第2段：间距等于", 0), 0u);
}

struct CurveCase {
  const char* what;
  float slope, hc;
  int side, type;
  const char* stop;  // the book's stop line, or "" when the end is reached
};

// Curves of each slope kind, checked against the integrated profile where
// they reach the channel's end.
TEST(ChannelProfile, CurveTypesAndTheirEnds) {
  const CurveCase cases[] = {
      {"M2 drawdown from a downstream fall", 0.003f, 1.2f, 0, 10, "接近于均匀流水深"},
      {"M3 below the critical depth, from upstream", 0.003f, 0.6f, 1, 11, "接近于临界水深"},
      {"S2 from upstream", 0.02f, 0.9f, 1, 13, "接近于均匀流水深"},
      {"S1 behind a downstream control", 0.02f, 2.5f, 0, 12, "接近于临界水深"},
      // without a uniform depth the curve rises upstream towards the channel depth
      {"horizontal b0", 0, 2.0f, 0, 1, "接近于均匀流水深"},
      {"adverse b'", -0.001f, 2.0f, 0, 4, "接近于均匀流水深"},
  };
  for (const CurveCase& k : cases) {
    SCOPED_TRACE(k.what);
    WorkFolder work;
    COpenChannelData c = Profile(0);
    c.m_fSlope = k.slope;
    c.m_fStartDepth = k.hc;
    c.m_nControlSide = k.side;
    c.m_fLength = 100000;
    ASSERT_EQ(c.Calculate(), 1);
    EXPECT_EQ(c.m_nProfileType, k.type);
    EXPECT_NE(work.Book().find(k.stop), std::string::npos);
    // each stop is where the hydraulics says the curve tends
    const float target = std::string(k.stop) == "接近于临界水深" ? c.m_fCritDepth : c.m_fNormalDepth;
    EXPECT_NEAR(c.m_fProfileDepth[c.m_nProfileCount], target, 0.0101f);
  }
  // a short M2 reach ends at its length, as the integration does
  COpenChannelData c = Profile(0);
  c.m_fStartDepth = 1.2f;
  c.m_fLength = 300;
  ASSERT_EQ(c.Calculate(), 1);
  EXPECT_NEAR(c.m_fProfileDepth[c.m_nProfileCount], Integrate(c, 1.2, 300, -1), 5e-3);
}

// The shape is argued from the depths before it is named: the reasons and
// the conclusion read as one sentence.
TEST(ChannelProfile, CurveTypeIsArguedFromTheDepths) {
  struct Case {
    float slope, hc;
    int side;
    const char* reason;  // printf of the depths: 'c' hc, 'k' hk, '0' h0, in order
    const char* order;
  };
  const Case cases[] = {
      {0, 2.0f, 0, "     因为控制水深%.3fm>临界水深%.3fm,", "ck"},
      {0.003f, 1.2f, 0, "     因为控制水深%.3fm>临界水深%.3fm,而且控制水深%.3fm<均匀流水深%.3fm,", "ckc0"},
      {0.02f, 0.9f, 1, "     因为均匀流水深%.3fm<控制水深%.3fm<临界水深%.3fm,", "0ck"},
      {0.02f, 2.5f, 0, "     因为均匀流水深%.3fm<临界水深%.3fm,而且控制水深%.3fm>临界水深%.3fm,", "0kck"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.reason);
    WorkFolder work;
    COpenChannelData c = Profile(0);
    c.m_fSlope = k.slope;
    c.m_fStartDepth = k.hc;
    c.m_nControlSide = k.side;
    c.m_fLength = 100000;
    ASSERT_EQ(c.Calculate(), 1);
    float v[4] = {};
    for (int n = 0; k.order[n]; ++n)
      v[n] = k.order[n] == 'c' ? k.hc : k.order[n] == 'k' ? c.m_fCritDepth : c.m_fNormalDepth;
    char line[256];
    std::snprintf(line, sizeof line, k.reason, v[0], v[1], v[2], v[3]);
    const std::string book = work.Book();
    EXPECT_NE(book.find(std::string(line) + "所以，水面曲线形状为：\n"), std::string::npos) << line << "\n" << book;
  }
}

// Both profile tables carry their units under the column names.
TEST(ChannelProfile, TablesCarryTheirUnits) {
  const char* const tables[2] = {
      "     断面    水深   过水断面面积   湿周      水力半径   谢才系数   断面平均流速  断面单位能量  平均水力坡度      间距      "
      "总长度\n             (m)       (m2)       (m)         (m)                  (m/s)         (m)                        "
      "(m)        (m)\n\n     0 ",
      "\n     断面  临界水深   过水断面面积    湿周       水力半径    谢才系数   断面平均流速 断面单位能量  平均水力坡度   间距  实际水深\n"
      "             (m)         (m2)         (m)         (m)                   (m/s)        (m)                     (m)    (m)\n\n      0",
  };
  for (int kind = 0; kind < 2; ++kind) {
    SCOPED_TRACE(kind);
    WorkFolder work;
    COpenChannelData c = Profile(kind);
    if (kind == 0) c.m_fStartDepth = 1.2f, c.m_fLength = 300;
    ASSERT_EQ(c.Calculate(), 1);
    EXPECT_NE(work.Book().find(tables[kind]), std::string::npos) << work.Book();
  }
}

// A part-full circular conduit: full at its diameter, not at the stored H.
TEST(ChannelProfile, CircleIsLimitedByItsDiameter) {
  WorkFolder work;
  COpenChannelData c = Profile(0);
  c.m_nSectionKind = 1;
  c.m_fB = 3;
  c.m_fH = 2;
  c.m_fQ = 5;
  c.m_fStartDepth = 1.9f;
  ASSERT_EQ(c.Calculate(), 1);
  EXPECT_GT(c.m_fNormalDepth, 0);
  EXPECT_LT(c.m_fNormalDepth, 3);
  for (int k = 0; k <= c.m_nProfileCount; ++k) {
    EXPECT_TRUE(std::isfinite(c.m_fProfileDepth[k])) << k;
    EXPECT_LT(c.m_fProfileDepth[k], 3.0f) << k;
  }
}

TEST(ChannelProfile, TooManySectionsFail) {
  WorkFolder work;
  COpenChannelData c = Profile(0);
  c.m_fSlope = 0.0001f;
  c.m_fStartDepth = 14;
  c.m_fH = 20;
  c.m_fLength = 1e7f;
  EXPECT_EQ(c.Calculate(), -1);
  EXPECT_NE(work.Book().find("循环超过1000次，程序退出计算。"), std::string::npos);
}

struct SegmentCase {
  float L;
  int N;
  float step;
};

TEST(ChannelProfile, NonPrismaticSegmentsAndDepths) {
  const SegmentCase cases[] = {{500, 50, 10}, {25, 3, 8.3333f}, {-25, 2, -12.5f}};
  for (const SegmentCase& k : cases) {
    WorkFolder work;
    COpenChannelData c = Profile(1);
    c.m_fLength = k.L;
    ASSERT_EQ(c.Calculate(), 1) << k.L;
    EXPECT_EQ(c.m_nProfileCount, k.N);
    EXPECT_NEAR(c.m_fSegStep, k.step, 1e-4f);
  }
}

// A reach of more than 999 segments is calculated and written up to section
// 999 and fails at the next; one laid upstream shorter than a segment has
// none and fails before any is written.
TEST(ChannelProfile, NonPrismaticSegmentCountLimits) {
  {
    WorkFolder work;
    COpenChannelData c = Profile(1);
    c.m_fSegLen = 0.5f;
    ASSERT_EQ(c.Calculate(), -1);
    EXPECT_EQ(c.m_nProfileCount, 1000);
    const std::string book = work.Book();
    EXPECT_NE(book.find("一、将渠道分为1000段，每段的长度为0.500(m)。"), std::string::npos);
    const size_t last = book.find("\n    999     ");
    ASSERT_NE(last, std::string::npos);
    EXPECT_GT(book.find("循环超过1000次，程序退出计算。"), last);
    EXPECT_EQ(book.find("\n   1000     "), std::string::npos);
    EXPECT_GT(c.m_fProfileDepth[999], c.m_fProfileDepth[998]);
  }
  {
    WorkFolder work;
    COpenChannelData c = Profile(1);
    c.m_fLength = -5;
    ASSERT_EQ(c.Calculate(), -1);
    const std::string book = work.Book();
    EXPECT_NE(book.find("渠道全长-5.000(m)不足一段分段长度10.000(m)"), std::string::npos);
    EXPECT_EQ(book.find("将渠道分为"), std::string::npos);
    EXPECT_EQ(book.find("循环超过1000次"), std::string::npos);
  }
}

struct DepthCase {
  const char* what;
  int method;
  float tol;
  int result;
  float h1, within;
};

// Section 1 of the default reach, whose root of the energy equation is
// 3.0288 m, with the critical depth 1.162 m as the start of both methods.
TEST(ChannelProfile, SectionDepthFromTheCriticalDepth) {
  const DepthCase cases[] = {
      // corrections 1.381 and 0.496: the second is within half the depth 3.040
      {"Newton, coarse tolerance", 0, 0.5f, 1, 3.0396f, 2e-4f},
      // a third correction of -0.011 is within a tenth of the depth
      {"Newton, default tolerance", 0, 0.1f, 1, 3.0288f, 2e-4f},
      // the slope of the residual at hk, -0.024, exceeds the tolerance, and
      // its correction throws the depth below the bottom
      {"Newton, fine tolerance", 0, 0.01f, -1, 0, 0},
      // the miss changes sign between 3.028235 and 3.029235, where it is
      // -0.144: within this tolerance, the last depth before the change
      {"steps, coarse tolerance", 1, 0.2f, 1, 3.028235f, 2e-6f},
      // a millimetre misses by more than the tolerance; the step is halved
      // until it does not, and the root is kept within the millimetre
      {"steps, default tolerance", 1, 0.1f, 1, 3.0288f, 1e-3f},
      {"steps, fine tolerance", 1, 0.01f, 1, 3.0288f, 1e-4f},
  };
  for (const DepthCase& k : cases) {
    SCOPED_TRACE(k.what);
    WorkFolder work;
    COpenChannelData c = Profile(1);
    c.m_nDepthMethod = k.method;
    c.m_fDepthTol = k.tol;
    ASSERT_EQ(c.Calculate(), k.result);
    if (k.result == 1) {
      EXPECT_NEAR(c.m_fProfileDepth[1], k.h1, k.within);
      EXPECT_NE(work.Book().find("一、将渠道分为50段，每段的长度为10.000(m)。"), std::string::npos);
    } else {
      EXPECT_NE(work.Book().find("求解断面1的水深时无解。"), std::string::npos);
    }
  }
}

// Only the sizes change along the reach: every section takes the start
// section's roughness, so a rougher end section changes nothing, while a
// rougher start section loses more energy on the whole way downstream and
// the subcritical depth at the end is lower.
TEST(ChannelProfile, NonPrismaticSectionsKeepTheStartRoughness) {
  WorkFolder work;
  COpenChannelData smooth = Profile(1);
  ASSERT_EQ(smooth.Calculate(), 1);
  COpenChannelData roughEnd = Profile(1);
  roughEnd.m_fEndN = roughEnd.m_fEndN1 = roughEnd.m_fEndN2 = 0.05f;
  ASSERT_EQ(roughEnd.Calculate(), 1);
  for (int e = 0; e <= 50; ++e) EXPECT_EQ(roughEnd.m_fProfileDepth[e], smooth.m_fProfileDepth[e]) << e;
  COpenChannelData roughStart = Profile(1);
  roughStart.m_fN = roughStart.m_fN1 = roughStart.m_fN2 = 0.05f;
  ASSERT_EQ(roughStart.Calculate(), 1);
  EXPECT_LT(roughStart.m_fProfileDepth[50], smooth.m_fProfileDepth[50] - 0.05f);
  EXPECT_FLOAT_EQ(roughStart.m_fN, 0.05f);
  EXPECT_FLOAT_EQ(roughEnd.m_fN, 0.025f);
}

}  // namespace
