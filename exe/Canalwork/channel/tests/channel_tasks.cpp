// The channel tasks: their results, the lines and colours of their books, and
// searches that end at any discharge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "channel/OpenChannel.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/varscript.h"
#include "mfc/encoding.h"
#include "suite/box_recorder.h"
#include "suite/test_support.h"

namespace {

class WorkFolder {
 public:
  WorkFolder() : m_previous(G_strWorkPath) { G_strWorkPath = m_dir.Folder().c_str(); }
  ~WorkFolder() { G_strWorkPath = m_previous; }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  bool Exists(const char* name) { return !suite_test::ReadFile(m_dir.File(name)).empty(); }
  std::string Book(const char* name = "&WQH_0001_JG.RTF") {
    return enc::GbkToUtf8(suite_test::ReadFile(m_dir.File(name)));
  }

 private:
  suite_test::TempDir m_dir;
  CString m_previous;
};

// The start of a coloured line of the book that begins with text.
std::string Blue(const char* text) {
  return std::string(kVarnothScriptBegin) + VarnothScript_StyleInner(text, 0xFF0000, 1.0f).GetString();
}
std::string Red(const char* text) {
  return std::string(kVarnothScriptBegin) + VarnothScript_StyleInner(text, 255, 1.0f).GetString();
}

COpenChannelData Item(int target) {
  COpenChannelData c;
  c.SetFileName("&WQH_0001");
  c.m_strTitle = "渠道水力学计算 1";
  c.m_nTarget = target;
  return c;
}

TEST(ChannelTasks, DefaultDischargeBook) {
  WorkFolder work;
  COpenChannelData c = Item(0);
  ASSERT_EQ(c.Calculate(), 1);
  const std::string book = work.Book();
  EXPECT_NE(book.find(Blue("渠道流量为:916.37")), std::string::npos) << book;
  EXPECT_NE(book.find("假定的水流状态正确。"), std::string::npos);
  EXPECT_NE(book.find("[ 计算过程 ]"), std::string::npos);
  EXPECT_NE(book.find("渠道的过水断面面积：175.000(m2)"), std::string::npos);
  for (const char* line : {"计算项目：渠道水力学计算 1\n", "[ 渠道断面简图 ]\n", "    渠道类型:    清水渠道\n",
                           "    计算目标:    计算流量\n    断面类型:    梯形断面\n",
                           "    渠道底宽b:     25.000(m)\n", "    渠道中水深h0:  5.000(m)\n",
                           "    渠道边坡的糙率n: 0.02500\n    渠道边坡的糙率n1:0.02500\n    渠道边坡的糙率n2:0.02500\n"})
    EXPECT_NE(book.find(line), std::string::npos) << line;
  // the task leaves the item's input as entered
  EXPECT_FLOAT_EQ(c.m_fH0, 5);
}

TEST(ChannelTasks, VelocityCheckColours) {
  struct Case {
    float Vc, Vy;
    std::string line;
  };
  const Case cases[] = {{2, 1, Red("     因为5.236＞2.000,所以渠道中的流速不满足不冲流速！")},
                        {6, 1, Blue("     渠道流速符合不冲不淤流速条件。")},
                        {8, 6, Red("     因为5.236＜6.000,所以渠道中的流速不满足不淤流速！")}};
  for (const Case& k : cases) {
    WorkFolder work;
    COpenChannelData c = Item(0);
    c.m_nCheckVelocity = 0;
    c.m_fVc = k.Vc;
    c.m_fVy = k.Vy;
    ASSERT_EQ(c.Calculate(), 1);
    const std::string book = work.Book();
    EXPECT_NE(book.find(k.line), std::string::npos) << k.line;
    EXPECT_NE(book.find("    渠道的不冲流速Vc:"), std::string::npos);
  }
}

struct ZoneCase {
  const char* what;
  int assumed;
  int formula;
  const char* firstFormulaLine;
  bool confirmed;
};

// The transition equation C = -18 lg(C / (2.87 Re) + K / (12.2 R)), K in m,
// solved by its own fixed point in double precision.
double TransitionChezy(double Re, double R, double Kmm) {
  double C = 50;
  for (int k = 0; k < 200; ++k) C = -18 * std::log10(C / (2.87 * Re) + Kmm / 1000 / (12.2 * R));
  return C;
}

// The number printed after the first occurrence of label at or after from.
double BookNumber(const std::string& book, const char* label, size_t from = 0) {
  const size_t at = book.find(label, from);
  if (at == std::string::npos) return NAN;
  return std::atof(book.c_str() + at + std::string(label).size());
}

// A smooth or transitional zone assumed is computed with its own equation; a
// rough zone found beyond it is computed again with the transition equation,
// which the book names, not with the rough formula.
TEST(ChannelTasks, AssumedZoneIsCheckedAndRecomputed) {
  const ZoneCase cases[] = {
      {"rough, Manning", 2, 0, "采用的计算公式为：manning公式", true},
      {"smooth assumed", 0, 0, "采用的计算公式为：采用光滑区谢才系数计算公式。", false},
      {"transition assumed, Keulegan", 1, 3, "采用的计算公式为：采用过渡区谢才系数计算公式。", false},
  };
  for (const ZoneCase& k : cases) {
    SCOPED_TRACE(k.what);
    WorkFolder work;
    COpenChannelData c = Item(0);
    c.m_nFlowRegion = k.assumed;
    c.m_nChezyFormula = k.formula;
    ASSERT_EQ(c.Calculate(), 1);
    const std::string book = work.Book();
    EXPECT_NE(book.find(k.firstFormulaLine), std::string::npos);
    EXPECT_EQ(book.find("假定的水流状态正确。") != std::string::npos, k.confirmed);
    if (!k.confirmed) {
      EXPECT_NE(book.find(Red("假定的水流状态不正确，水流处于水力粗糙区。")), std::string::npos);
      const size_t again = book.find("四、重新计算。\n\n 1、计算谢才系数。\n采用过渡区谢才系数计算公式。\n谢才系数为：");
      ASSERT_NE(again, std::string::npos) << book;
      EXPECT_EQ(book.find(G_strChezyFormula[k.formula], again), std::string::npos);
      // the default trapezoid at h0: b 25, m 2, h0 5
      const double A = 25 * 5 + 2 * 25, P = 25 + 2 * 5 * std::sqrt(5.0), R = A / P;
      const double Re = BookNumber(book, "雷诺数为：");
      const double C = TransitionChezy(Re, R, c.m_fK);
      EXPECT_NEAR(BookNumber(book, "谢才系数为：", again), C, 0.02);
      const double Q = A * C * std::sqrt(R * c.m_fSlope);
      EXPECT_NEAR(BookNumber(book, "渠道流量为:", again), Q, 0.02 * A * std::sqrt(R * c.m_fSlope) + 0.001);
    }
  }
}

TEST(ChannelTasks, PavlovskyOutsideItsRangesIsToldAndUsed) {
  struct Case {
    float h0, n;
    bool radius, roughness;
  } cases[] = {{1.0f, 0.025f, false, false}, {0.05f, 0.025f, true, false}, {1.0f, 0.045f, false, true},
               {0.05f, 0.010f, true, true}};
  for (const Case& k : cases) {
    WorkFolder work;
    COpenChannelData c = Item(0);
    c.m_nChezyFormula = 1;
    c.m_fH0 = k.h0;
    c.m_fN = c.m_fN1 = c.m_fN2 = k.n;
    ASSERT_EQ(c.Calculate(), 1);
    const std::string book = work.Book();
    EXPECT_NE(book.find("采用的计算公式为：巴甫洛夫斯基公式"), std::string::npos);
    EXPECT_EQ(book.find(Red("渠道断面的水力半径不满足选择的巴甫洛夫斯基公式。")) != std::string::npos, k.radius) << k.h0;
    EXPECT_EQ(book.find(Red("渠道断面的糙率不满足选择的巴甫洛夫斯基公式。")) != std::string::npos, k.roughness) << k.n;
    // The calculation goes on with the formula.
    EXPECT_NE(book.find("渠道流量为:"), std::string::npos);
  }
  // The slope task tells it in a message box.
  WorkFolder work;
  suite_test::BoxRecorder boxes;
  COpenChannelData c = Item(1);
  c.m_nChezyFormula = 1;
  c.m_fH = 1.0f;
  c.m_fN = c.m_fN1 = c.m_fN2 = 0.045f;
  ASSERT_EQ(c.Calculate(), 1);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], "渠道断面的糙率不满足选择的巴甫洛夫斯基公式。\n其适用条件为：0.011<=粗糙系数<=0.04。\n程序将按照巴甫洛夫斯基公式计算。");
}

TEST(ChannelTasks, ZeroSlopeHasNoFlowAndSlopeTask) {
  {
    WorkFolder work;
    COpenChannelData c = Item(0);
    c.m_fSlope = 0;
    ASSERT_EQ(c.Calculate(), 1);
    const std::string book = work.Book();
    // The flow found, nil, is given before it is called none.
    const size_t nil = book.find(Blue("渠道流量为:0.000(m3/s)"));
    ASSERT_NE(nil, std::string::npos);
    EXPECT_GT(book.find(Red("渠道中没有流量。")), nil);
    EXPECT_NE(book.find(Red("渠道中没有流量。")), std::string::npos);
    EXPECT_EQ(book.find("三、验算假定的水流区是否正确。"), std::string::npos);
  }
  {
    // An adverse slope has no real flow: the book says so without printing a
    // flow that is no number.
    WorkFolder work;
    COpenChannelData c = Item(0);
    c.m_fSlope = -0.001f;
    ASSERT_EQ(c.Calculate(), 1);
    const std::string book = work.Book();
    EXPECT_NE(book.find(Red("渠道中没有流量。")), std::string::npos);
    EXPECT_EQ(book.find("渠道流量为:"), std::string::npos);
    EXPECT_EQ(book.find("nan"), std::string::npos);
  }
  WorkFolder work;
  COpenChannelData c = Item(1);
  c.m_fH = 5;
  ASSERT_EQ(c.Calculate(), 1);
  const std::string book = work.Book();
  // Q 100 through the default trapezoid full to H 5
  const float i = 100.0f / 916.3726f;
  char line[64];
  std::snprintf(line, sizeof line, "渠道底坡为:%.8f", 0.003f * i * i);
  EXPECT_NE(book.find(Blue(line)), std::string::npos) << line;
  EXPECT_NE(book.find(Blue("渠道底坡为:0.0000357")), std::string::npos);
}

// The slope task's verification names its Reynolds step, and a wrong zone's
// recalculation says which equation gives the new coefficient.
TEST(ChannelTasks, SlopeTaskRecalculationLines) {
  // Both wrong guesses find the rough zone, which is computed again with the
  // transition equation.
  for (const int assumed : {0, 1}) {
    SCOPED_TRACE(assumed);
    WorkFolder work;
    COpenChannelData c = Item(1);
    c.m_fH = 5;
    c.m_nFlowRegion = assumed;
    c.m_nChezyFormula = 3;
    ASSERT_EQ(c.Calculate(), 1);
    const std::string book = work.Book();
    // The first coefficient is the assumed zone's equation, and the book names
    // that equation, not the rough formula chosen.
    EXPECT_NE(book.find(assumed == 0 ? "采用的计算公式为：采用光滑区谢才系数计算公式。\n"
                                     : "采用的计算公式为：采用过渡区谢才系数计算公式。\n"),
              std::string::npos)
        << book;
    EXPECT_EQ(book.find("采用的计算公式为：库立冈公式"), std::string::npos);
    EXPECT_NE(book.find("三、验算假定的水流区是否正确。\n计算雷诺数。\n雷诺数为："), std::string::npos) << book;
    const size_t again = book.find("\n四、重新计算。\n\n 1、计算谢才系数。\n采用过渡区谢才系数计算公式。\n谢才系数为：");
    ASSERT_NE(again, std::string::npos) << book;
    const double A = 25 * 5 + 2 * 25, P = 25 + 2 * 5 * std::sqrt(5.0), R = A / P;
    const double C = TransitionChezy(BookNumber(book, "雷诺数为："), R, c.m_fK);
    EXPECT_NEAR(BookNumber(book, "谢才系数为：", again), C, 0.02);
    const double v = c.m_fQ / A;
    const size_t slope = book.find("  2、计算渠道底坡。", again);
    ASSERT_NE(slope, std::string::npos);
    EXPECT_NEAR(BookNumber(book, "渠道底坡为:", slope) / (v * v / (C * C * R)), 1, 1e-3);
  }
}

struct DesignCase {
  const char* what;
  int target;
  float Q;
  int result;
  float b, H;
  const char* line;
};

TEST(ChannelTasks, DesignByTrial) {
  const DesignCase cases[] = {
      {"depth", 3, 100, 1, 25, 1.411f, "试算法求解，得满足要求的渠道深度为:1.411(m)"},
      {"width too small a discharge", 2, 100, -1, 25, 5, "在已知条件下，没有满足流量要求的宽度。"},
      {"width", 2, 1000, 1, 27.714f, 5, "试算法求解，得满足要求的宽度为:27.71"},
      {"width and depth", 4, 100, 1, 10.89f, 2.18f, "相应的渠道深度为：2.1"},
  };
  for (const DesignCase& k : cases) {
    SCOPED_TRACE(k.what);
    WorkFolder work;
    COpenChannelData c = Item(k.target);
    c.m_fQ = k.Q;
    EXPECT_EQ(c.Calculate(), k.result);
    EXPECT_NEAR(c.m_fB, k.b, k.target == 4 ? 0.01f : 2e-3f);
    EXPECT_NEAR(c.m_fH, k.H, k.target == 4 ? 0.01f : 2e-3f);
    const std::string book = work.Book();
    EXPECT_NE(book.find(k.line), std::string::npos) << book;
    if (k.result == 1) {
      ChannelElements e;
      c.HydraulicElements(c.MainDims(c.m_fH), e.A, e.chi, e.R, e.B, e.n);
      float C = 0;
      c.GetChezyRough(e.R, e.n, C);
      // the searches' own tolerances, whatever the discharge
      const float tol = k.target == 4 ? 0.1f : 0.001f;
      EXPECT_NEAR(COpenChannelData::UniformDischarge(e.A, C, e.R, c.m_fSlope), k.Q, tol);
    }
  }
}

// A depth search that finds nothing is a failure the book explains.
TEST(ChannelTasks, DepthWithoutSolutionFails) {
  WorkFolder work;
  COpenChannelData c = Item(3);
  c.m_fQ = 1e6f;
  EXPECT_EQ(c.Calculate(), -1);
  EXPECT_NE(work.Book().find(Red("经过试算，没有满足已知条件的深度。")), std::string::npos);
  EXPECT_FLOAT_EQ(c.m_fH, 5);
}

// Large channels in single precision: every width search ends by its own rule
// with a width that carries the discharge to a relative 1e-5, or reports none.
TEST(ChannelTasks, WidthSearchEndsAtLargeDischarges) {
  COpenChannelData c = Item(2);
  c.m_fH = 10;
  c.m_fM1 = c.m_fM2 = 2;
  int found = 0, none = 0;
  for (float Q = 2600; Q <= 10800; Q += 37.5f) {
    c.m_fQ = Q;
    float w = 0;
    const int r = c.TrialWidth(2, 0, 100, 0, w);
    EXPECT_LT(c.m_nLastHalvings, channel::kMaxHalvings) << Q;
    if (r == 1) {
      ++found;
      ChannelElements e;
      c.HydraulicElements(ChannelDims{w, 10, 10, 0, 0, 0, 0, 2, 2}, e.A, e.chi, e.R, e.B, e.n);
      float C = 0;
      c.GetChezyRough(e.R, e.n, C);
      EXPECT_NEAR(COpenChannelData::UniformDischarge(e.A, C, e.R, c.m_fSlope), Q, 1.1e-5f * Q) << Q;
    } else {
      EXPECT_EQ(r, -1) << Q;
      ++none;
    }
  }
  EXPECT_GT(found, 200);
  // beyond what a 100 m wide bottom carries
  EXPECT_GE(none, 1);
  float h = 0;
  c.m_fQ = 50000;
  EXPECT_EQ(c.TrialDepth(2, 0, 50, 0, h), 1);
  EXPECT_LT(c.m_nLastHalvings, channel::kMaxHalvings);
}

TEST(ChannelTasks, EconomicSectionAndSedimentChannels) {
  {
    WorkFolder work;
    COpenChannelData c = Item(5);
    ASSERT_EQ(c.Calculate(), 1);
    EXPECT_NEAR(c.m_fEcoDepth[0], 3.549f, 1e-3f);
    EXPECT_NEAR(c.m_fEcoWidth[0], 1.676f, 1e-3f);
    EXPECT_NEAR(c.m_fEcoDepth[1], 2.920f, 1e-3f);
    EXPECT_NEAR(c.m_fEcoWidth[1], 4.932f, 2e-3f);
    const std::string book = work.Book();
    EXPECT_NE(book.find("经计算，梯形渠道水力最优断面的流速为：3.211(m/s)"), std::string::npos);
    EXPECT_NE(book.find("   2、     1.010     0.823     1.689     2.920     4.93"), std::string::npos) << book;
    EXPECT_NE(book.find("     3.180    31.451"), std::string::npos);
    // The book ends with the drawing of the five sections.
    const size_t block = book.find("[ 计算所得渠道断面图为 ]");
    ASSERT_NE(block, std::string::npos);
    EXPECT_GT(block, book.find("   5、"));
    EXPECT_NE(book.find("InsertDxf=&WQH_0001_JG.DXF", block), std::string::npos);
    EXPECT_TRUE(work.Exists("&WQH_0001_JG.DXF"));
  }
  {
    WorkFolder work;
    COpenChannelData c = Item(0);
    c.m_nWaterKind = 1;
    ASSERT_EQ(c.Calculate(), 1);
    EXPECT_NEAR(c.m_fH, 1.067f, 1e-3f);
    EXPECT_NEAR(c.m_fB, 36.708f, 2e-3f);
    EXPECT_NE(work.Book().find(Blue("渠道的上口宽度为：40.976(m)")), std::string::npos);
  }
  struct Loess {
    float m, b, H;
  };
  // upright sides make a rectangle
  const Loess loess[] = {{2, 14.000f, 3.360f}, {0, 14.000f, 69.624f / 14.0f}};
  for (const Loess& k : loess) {
    WorkFolder work;
    COpenChannelData c = Item(0);
    c.m_nWaterKind = 1;
    c.m_nRegion = 1;
    c.m_fM1 = k.m;
    ASSERT_EQ(c.Calculate(), 1);
    EXPECT_NEAR(c.m_fB, k.b, 1e-3f);
    EXPECT_NEAR(c.m_fH, k.H, 1e-3f);
    EXPECT_TRUE(std::isfinite(c.m_fH));
  }
}

// Each row of the economic table is checked on its own, with its own words:
// a row too fast or too slow asks for other sizes, one within says so plainly.
TEST(ChannelTasks, EconomicRowsCheckTheirVelocity) {
  WorkFolder work;
  COpenChannelData c = Item(5);
  c.m_nCheckVelocity = 0;
  c.m_fVc = 3.19f;  // the best section's 3.211 is too fast
  c.m_fVy = 3.10f;  // the fifth row's 3.088 too slow
  ASSERT_EQ(c.Calculate(), 1);
  const std::string book = work.Book();
  EXPECT_EQ(book.find("最后：验算是否满足不冲不淤流速。"), std::string::npos) << book;
  const size_t row1 = book.find("   1、     1.000"), row2 = book.find("   2、     1.010");
  const size_t row5 = book.find("   5、     1.040");
  ASSERT_NE(row5, std::string::npos);
  const size_t tooFast = book.find(Red("因为3.211＞3.190,所以渠道中的流速不满足不冲流速！"));
  EXPECT_GT(tooFast, row1);
  EXPECT_LT(tooFast, row2);
  EXPECT_NE(book.find(Red("请调整尺寸重新计算。"), tooFast), std::string::npos);
  EXPECT_NE(book.find("验算是否满足不冲不淤流速。\n      1、渠道的不冲流速。\n渠道的不冲流速为：3.190(m/s)\n"
                      "      2、渠道的不淤流速。\n渠道的不淤流速为：3.100(m/s)\n      3、计算所得渠道中的流速为：3.180(m/s)\n"
                      "渠道流速符合不冲不淤流速条件。\n"),
            std::string::npos);
  EXPECT_GT(book.find(Red("因为3.088＜3.100,所以渠道中的流速不满足不淤流速！")), row5);
}

// The width and depth tasks rule their process heading with 68 dashes above
// it, the width-and-depth task with 70, as the other tasks do.
TEST(ChannelTasks, DesignProcessHeadingRules) {
  const struct {
    int target;
    size_t dashes;
  } cases[] = {{2, 68}, {3, 68}, {4, 70}, {0, 70}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.target);
    WorkFolder work;
    COpenChannelData c = Item(k.target);
    c.Calculate();
    const std::string heading = "\n" + std::string(k.dashes, '-') + "\n[ 计算过程 ]\n" + std::string(70, '-') + "\n";
    EXPECT_NE(work.Book().find(heading), std::string::npos) << work.Book();
  }
}

// A glass-smooth lining puts a rough-zone design in the smooth zone: the
// depth task names that zone in its own words when it searches again.
TEST(ChannelTasks, DepthRecalculatedInTheSmoothZone) {
  WorkFolder work;
  COpenChannelData c = Item(3);
  c.m_fK = 0.0001f;
  ASSERT_EQ(c.Calculate(), 1);
  const std::string book = work.Book();
  EXPECT_NE(book.find(Red("假定的水流状态不正确，水流处于水力光滑区。")), std::string::npos) << book;
  EXPECT_NE(book.find("三、重新计算。\n\n采用水力光滑区谢才系数计算公式。\n"), std::string::npos);
}

// The width task shows the found zone's coefficient at the first width
// before it searches again.
TEST(ChannelTasks, WidthRecalculationShowsItsCoefficient) {
  WorkFolder work;
  COpenChannelData c = Item(2);
  c.m_fQ = 1000;
  c.m_fK = 0.0001f;
  ASSERT_EQ(c.Calculate(), 1);
  const std::string book = work.Book();
  const size_t again = book.find("三、重新计算。\n\n采用光滑区谢才系数计算公式。\n谢才系数为：");
  ASSERT_NE(again, std::string::npos) << book;
  EXPECT_NE(book.find(Blue("试算法求解，得满足要求的宽度为:"), again), std::string::npos);
}

// A design assumed in the smooth zone whose section flows rough is searched
// again under the transition equation's name, never the rough formula's; the
// width task shows that equation's coefficient at its first width.
TEST(ChannelTasks, DesignsFoundRoughRecalculateUnderTheTransitionEquation) {
  for (const int target : {2, 3, 4}) {
    SCOPED_TRACE(target);
    WorkFolder work;
    COpenChannelData c = Item(target);
    c.m_fQ = target == 2 ? 1000 : 100;
    c.m_nFlowRegion = 0;
    c.Calculate();
    const std::string book = work.Book();
    EXPECT_NE(book.find(Red("假定的水流状态不正确，水流处于水力粗糙区。")), std::string::npos) << book;
    const size_t again = book.find("三、重新计算。\n\n采用过渡区谢才系数计算公式。\n");
    ASSERT_NE(again, std::string::npos) << book;
    EXPECT_EQ(book.find(G_strChezyFormula[0], again), std::string::npos);
    if (target == 2) {
      // at the first width found
      const double b = BookNumber(book, "试算法求解，得满足要求的宽度为:");
      const double A = b * 5 + 2 * 25, P = b + 2 * 5 * std::sqrt(5.0), R = A / P;
      EXPECT_NEAR(BookNumber(book, "谢才系数为：", again), TransitionChezy(BookNumber(book, "雷诺数为："), R, c.m_fK),
                  0.02);
    }
  }
}

// The search intervals of each form, uniform and non-uniform: the arc forms'
// ends come from their slope and sizes.
TEST(ChannelTasks, TrialIntervalsOfEachForm) {
  const double half = std::atan(1 / 1.5) / 2;  // half the slope angle of m 1.5
  struct Case {
    const char* what;
    int kind, target, flow;
    double low, high;
  } widths[] = {
      {"compound", 0, 2, 0, 0, 100},
      {"circle from its depth", 1, 2, 0, 1, 100},
      {"parabola", 2, 2, 0, 0, 100},
      {"arc toes", 3, 2, 0, 20, 5 / std::sin(half) + 20},
      {"arc toes, width and depth", 3, 4, 0, 20, 100},
      {"arc bottom", 4, 2, 0, 2 * 0.5 * 5, 2 * 5 / (std::sqrt(1.25) - 0.5)},
      {"arc bottom, width and depth", 4, 4, 0, 0, 100},
      {"trapezoid", 5, 2, 0, 0, 100},
  },
    depths[] = {
        {"compound above its berms", 0, 3, 0, 2, 50},
        {"compound reach", 0, 3, 1, 0, 5},
        {"circle", 1, 3, 0, 0, 3},
        {"circle reach", 1, 3, 1, 0, 3},
        {"parabola", 2, 3, 0, 0, 50},
        {"arc toes", 3, 3, 0, std::sin(half) * (22 - 20), 50},
        {"arc toes reach", 3, 3, 1, 0, 5},
        {"arc bottom", 4, 3, 0, (std::sqrt(1.25) - 0.5) * 22 / 2, 22 / (2 * 0.5)},
        {"arc bottom reach", 4, 3, 1, 0, 5},
        {"trapezoid reach", 5, 3, 1, 0, 5},
    };
  auto item = [](const Case& k) {
    COpenChannelData c = Item(k.target);
    c.m_nSectionKind = k.kind;
    c.m_nFlowKind = k.flow;
    c.m_fH = 5;
    c.m_fH0 = 1;
    c.m_fH1 = 1;
    c.m_fH2 = 2;
    c.m_fB = k.kind == 1 ? 3 : 22;
    c.m_fB1 = 20;
    c.m_fM1 = k.kind == 3 ? 1.5f : 0.5f;
    return c;
  };
  for (const Case& k : widths) {
    SCOPED_TRACE(k.what);
    float low = -1, high = -1;
    EXPECT_EQ(item(k).GetWidthTrialRange(low, high), 1);
    EXPECT_NEAR(low, k.low, 1e-4);
    EXPECT_NEAR(high, k.high, 1e-4);
  }
  for (const Case& k : depths) {
    SCOPED_TRACE(k.what);
    float low = -1, high = -1;
    EXPECT_EQ(item(k).GetDepthTrialRange(low, high), 1);
    EXPECT_NEAR(low, k.low, 1e-4);
    EXPECT_NEAR(high, k.high, 1e-4);
  }
}

// The verification follows the design's result line directly, and a zone
// assumed rightly is followed by one blank line before the velocity check.
TEST(ChannelTasks, DesignVerificationLines) {
  for (const int target : {2, 3, 4}) {
    SCOPED_TRACE(target);
    WorkFolder work;
    COpenChannelData c = Item(target);
    c.m_fQ = target == 2 ? 1000 : 100;
    c.m_nCheckVelocity = 0;
    ASSERT_EQ(c.Calculate(), 1);
    const std::string book = work.Book();
    const char* last = target == 4 ? "相应的渠道深度为：" : "试算法求解，得满足要求的";
    const size_t found = book.find(last);
    ASSERT_NE(found, std::string::npos) << book;
    const size_t verify = book.find("%%%VarnothScript]%%%\n二、验算假定的水流区是否正确。\n  1、计算渠道流速。\n渠道流速为：", found);
    EXPECT_NE(verify, std::string::npos) << book;
    EXPECT_NE(book.find("所以，Re*K/(4R)等于：", verify), std::string::npos);
    EXPECT_NE(book.find("假定的水流状态正确。\n\n最后：验算是否满足不冲不淤流速。", verify), std::string::npos) << book;
  }
}

// A circle has no depth to design: its book says so, and its drawing shows the
// circle as given.
TEST(ChannelTasks, CircleHasNoDepthDesign) {
  for (const int target : {3, 4}) {
    SCOPED_TRACE(target);
    WorkFolder work;
    COpenChannelData c = Item(target);
    c.m_nSectionKind = 1;
    c.m_fB = 3;
    c.m_fH0 = 1.5f;
    EXPECT_EQ(c.Calculate(), 1);
    const std::string book = work.Book();
    EXPECT_NE(book.find(Red("圆形断面没有此项计算。")), std::string::npos) << book;
    EXPECT_EQ(book.find("一、假定水流处于"), std::string::npos);
    EXPECT_TRUE(work.Exists("&WQH_0001_JG.DXF"));
    EXPECT_FLOAT_EQ(c.m_fB, 3);
    EXPECT_FLOAT_EQ(c.m_fH0, 1.5f);
  }
}

struct RefusalCase {
  const char* what;
  void (*edit)(COpenChannelData&);
  const char* message;
};

TEST(ChannelTasks, InputNoTaskCanTakeIsRefused) {
  const RefusalCase cases[] = {
      {"no design discharge", [](COpenChannelData& c) { c.m_nTarget = 3, c.m_fQ = 0; },
       "渠道的设计流量为0，请重新输入。"},
      {"width to depth ratio 0", [](COpenChannelData& c) { c.m_nTarget = 4, c.m_fBH = 0; }, "宽深比"},
      {"roughness 0", [](COpenChannelData& c) { c.m_fN2 = 0; }, "糙率"},
      {"circle filled over", [](COpenChannelData& c) { c.m_nSectionKind = 1, c.m_fB = 2, c.m_fH0 = 2.5f; }, "圆形断面"},
      {"berms above the top", [](COpenChannelData& c) { c.m_nSectionKind = 0, c.m_fH1 = 6; },
       "复式断面的尺寸不合理，请重新输入。"},
      {"no length", [](COpenChannelData& c) { c.m_fLength = 0; }, "渠道的长度为0，请重新输入。"},
      {"prismatic reach of negative length", [](COpenChannelData& c) { c.m_nFlowKind = 1, c.m_fLength = -500; },
       "渠道全长必须大于0，请重新输入。"},
      {"control depth above the channel", [](COpenChannelData& c) { c.m_nFlowKind = 1, c.m_fStartDepth = 6; },
       "推算水面曲线时的控制水深大于渠道的深度，请重新输入。"},
      {"toe arcs wider than the bottom", [](COpenChannelData& c) { c.m_nSectionKind = 3, c.m_fB1 = 30; },
       "弧形坡脚梯形断面的几何尺寸不合理，\n请重新调整底宽b或b1或边坡m。"},
      {"toe arcs higher than the channel", [](COpenChannelData& c) { c.m_nSectionKind = 3, c.m_fB1 = 1, c.m_fH = 0.3f; },
       "请调整底宽或深度,重新计算。"},
      {"pieces that form no outline", [](COpenChannelData& c) { c.m_nSectionKind = 0, c.m_pSection->m_arSlope = {1}; },
       "边坡系数的个数(1)应与深度的个数(4)相同。"},
      {"zero slope in a design", [](COpenChannelData& c) { c.m_nTarget = 2, c.m_fSlope = 0; },
       "渠道底坡为0，渠道中没有流量，请修改底坡重新计算。"},
  };
  for (const RefusalCase& k : cases) {
    SCOPED_TRACE(k.what);
    WorkFolder work;
    COpenChannelData c = Item(0);
    k.edit(c);
    suite_test::BoxRecorder boxes;
    EXPECT_EQ(c.Calculate(), -1);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find(k.message), std::string::npos) << boxes.texts[0];
  }
}

// The checks of the channel's own form and of the circle's diameters hold
// for every profile task, whichever form the reach is calculated with; a
// form left from another task refuses too, a start form that differs from
// the channel's is checked as well.
void NonPrismatic(COpenChannelData& c, int start) {
  c.m_nFlowKind = 1;
  c.m_nProfileKind = 1;
  c.m_nStartKind = c.m_nEndKind = start;
}

TEST(ChannelTasks, FormChecksOfProfileTasks) {
  const char* const circle = "圆形断面的直径小于等于起始断面的控制水深，请重新输入。";
  const char* const compound = "复式断面的尺寸不合理，请重新输入。";
  const RefusalCase cases[] = {
      {"prismatic reach, end form a narrow circle",
       [](COpenChannelData& c) { c.m_nFlowKind = 1, c.m_nEndKind = 1, c.m_fEndB = 1; }, circle},
      {"prismatic circle, end diameter below the control depth",
       [](COpenChannelData& c) { c.m_nFlowKind = 1, c.m_nSectionKind = 1, c.m_fB = 10, c.m_fEndB = 2; }, circle},
      {"non-prismatic trapezoids, channel form compound with berms above the top",
       [](COpenChannelData& c) { NonPrismatic(c, 5), c.m_nSectionKind = 0, c.m_fH1 = 6; }, compound},
      {"non-prismatic compound start, channel form trapezoid",
       [](COpenChannelData& c) { NonPrismatic(c, 0), c.m_fH2 = 6; }, compound},
      {"non-prismatic, channel form arc toes wider than the bottom",
       [](COpenChannelData& c) { NonPrismatic(c, 5), c.m_nSectionKind = 3, c.m_fB1 = 30; },
       "弧形坡脚梯形断面的几何尺寸不合理，\n请重新调整底宽b或b1或边坡m。"},
      {"non-prismatic from downstream, control depth above the end depth",
       [](COpenChannelData& c) { NonPrismatic(c, 5), c.m_fLength = -500, c.m_fStartDepth = 4.5f; },
       "推算水面曲线时的控制水深大于渠道的深度，请重新输入。"},
      // The start form is checked after every check of the channel's own
      // form: the zero discharge is named first.
      {"non-prismatic compound start with berms above the top and no discharge",
       [](COpenChannelData& c) { NonPrismatic(c, 0), c.m_fH1 = 6, c.m_fQ = 0; }, "渠道的设计流量为0，请重新输入。"},
      {"non-prismatic arc-toe start wider than the bottom, no length",
       [](COpenChannelData& c) { NonPrismatic(c, 3), c.m_fB1 = 30, c.m_fLength = 0; }, "渠道的长度为0，请重新输入。"},
      {"non-prismatic circle start, control depth above the channel depth",
       [](COpenChannelData& c) { NonPrismatic(c, 1), c.m_fB = 2, c.m_fStartDepth = 6; },
       "推算水面曲线时的控制水深大于渠道的深度，请重新输入。"},
      {"non-prismatic arc-toe start wider than the bottom",
       [](COpenChannelData& c) { NonPrismatic(c, 3), c.m_fB1 = 30; },
       "弧形坡脚梯形断面的几何尺寸不合理，\n请重新调整底宽b或b1或边坡m。"},
  };
  for (const RefusalCase& k : cases) {
    SCOPED_TRACE(k.what);
    WorkFolder work;
    COpenChannelData c = Item(0);
    k.edit(c);
    suite_test::BoxRecorder boxes;
    EXPECT_EQ(c.Calculate(), -1);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], k.message);
  }
  // From upstream the same depth stands against the start section's 5 m.
  WorkFolder work;
  COpenChannelData c = Item(0);
  NonPrismatic(c, 5);
  c.m_fStartDepth = 4.5f;
  EXPECT_EQ(c.CheckInput(), 1);
}

// The slope-by-slope section: zones by the method chosen, the zone checked
// and, when assumed wrongly, recalculated until the total settles.
TEST(ChannelTasks, CompoundDischargeBook) {
  struct Case {
    int method, assumed, formula;
    float Q;
    bool confirmed;
  };
  // A rough zone found after another was assumed is recalculated with
  // Manning's formula whichever rough formula was chosen: the Pavlovsky
  // section assumed smooth ends with Manning's discharge.
  const Case cases[] = {{1, 2, 0, 1572.95f, true},  {0, 2, 0, 1437.10f, true}, {2, 2, 0, 1437.10f, true},
                        {1, 0, 0, 1572.95f, false}, {0, 1, 0, 1437.10f, false}, {1, 0, 1, 1572.95f, false},
                        {0, 1, 1, 1437.10f, false}, {1, 2, 1, 1500.52f, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.method * 100 + k.assumed * 10 + k.formula);
    WorkFolder work;
    COpenChannelData c = Item(0);
    c.m_nSectionKind = 0;
    c.m_nQMethod = k.method;
    c.m_nFlowRegion = k.assumed;
    c.m_nChezyFormula = k.formula;
    c.m_fH = 25;
    c.m_fH0 = 5;
    ASSERT_EQ(c.Calculate(), 1);
    EXPECT_NEAR(c.m_pSection->m_fTotalQ, k.Q, 2e-4f * k.Q);
    const std::string book = work.Book();
    EXPECT_EQ(book.find(Blue("    假定的水流状态正确。")) != std::string::npos, k.confirmed);
    EXPECT_EQ(book.find("四、重新计算") != std::string::npos, !k.confirmed);
  }
}

// A zone whose coefficient has no root fails the run: the book shows the
// table up to that zone and says why, in the calculation of the zone assumed
// and in the recalculation after a wrong assumption alike.
TEST(ChannelTasks, CompoundDischargeWithoutCoefficientFails) {
  for (const int assumed : {0, 2}) {
    SCOPED_TRACE(assumed);
    WorkFolder work;
    COpenChannelData c = Item(0);
    c.m_nSectionKind = 0;
    c.m_nQMethod = 1;
    c.m_nFlowRegion = assumed;
    c.m_fH = 25;
    c.m_fH0 = 0.1f;
    c.m_fK = 0.0001f;
    c.m_fSlope = 1e-10f;
    EXPECT_EQ(c.Calculate(), -1);
    EXPECT_EQ(c.m_pSection->m_bOK, 0);
    const std::string book = work.Book();
    const size_t table = book.rfind("    区号      过水面积");
    const size_t why = book.find(Red("    由于谢才系数无解，无法计算流量。"));
    ASSERT_NE(table, std::string::npos) << book;
    ASSERT_NE(why, std::string::npos) << book;
    EXPECT_LT(table, why);
    // the water stands below both berms: the first zone under it has no root
    EXPECT_NE(book.find("     3          0.005", table), std::string::npos) << book.substr(table);
    EXPECT_EQ(book.find("四、重新计算") != std::string::npos, assumed == 2);
    EXPECT_EQ(book.find("假定的水流状态正确"), std::string::npos);
  }
}

// The slope-by-slope book opens with the head, the slope and the method, and
// refers to the sketch for its sizes: one geometry block, one process heading.
TEST(ChannelTasks, CompoundDischargeBookOrder) {
  WorkFolder work;
  COpenChannelData c = Item(0);
  c.m_nSectionKind = 0;
  c.m_fH = 25;
  c.m_fH0 = 5;
  ASSERT_EQ(c.Calculate(), 1);
  const std::string book = work.Book();
  auto count = [&](const std::string& text) {
    size_t n = 0;
    for (size_t at = book.find(text); at != std::string::npos; at = book.find(text, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("[几何参数]"), 1u) << book;
  EXPECT_EQ(count("[ 计算过程 ]"), 1u);
  EXPECT_EQ(count("[糙率参数]"), 0u);
  const size_t slope = book.find("    渠道底坡：   ");
  const size_t method = book.find("    计算流量方法：横截面分区计算。\n\n[几何参数]\n\n    见图示。\n");
  const size_t process = book.find("[ 计算过程 ]");
  ASSERT_NE(slope, std::string::npos);
  ASSERT_NE(method, std::string::npos);
  EXPECT_LT(slope, method);
  EXPECT_LT(method, process);
}

// A title cannot smuggle a report-script block into the book.
TEST(ChannelTasks, TitleMarksAreEscaped) {
  WorkFolder work;
  COpenChannelData c = Item(0);
  c.m_strTitle = "a%%%[VarnothScript%%%InsertDxf=x.dxf%%%VarnothScript]%%%";
  ASSERT_EQ(c.Calculate(), 1);
  const std::string book = work.Book();
  EXPECT_NE(book.find("InsertDxf=x.dxf"), std::string::npos);
  EXPECT_EQ(book.find("%%%[VarnothScript%%%InsertDxf=x.dxf"), std::string::npos);
  // the one picture is the item's own section
  const size_t own = book.find("%%%[VarnothScript%%%InsertDxf=&WQH_0001_JG.DXF%%%VarnothScript]%%%");
  ASSERT_NE(own, std::string::npos);
  EXPECT_EQ(book.find("%%%[VarnothScript%%%InsertDxf", own + 1), std::string::npos);
}

TEST(ChannelTasks, NoWorkFolderWritesNothing) {
  CString previous = G_strWorkPath;
  G_strWorkPath = "";
  COpenChannelData c = Item(3);
  EXPECT_EQ(c.Calculate(), 1);
  EXPECT_NEAR(c.m_fH, 1.411f, 2e-3f);
  G_strWorkPath = previous;
}

}  // namespace
// An arc-toe width searched again over every width can fall below the flat
// bottom: no section has it, and the book says so; the first width stays.
TEST(ChannelTasks, ArcToeWidthBelowTheFlatBottomIsNoSection) {
  WorkFolder work;
  COpenChannelData c = Item(2);
  c.m_nSectionKind = 3;
  c.m_fB1 = 20;
  c.m_fB = 21;
  c.m_fM1 = 1.5f;
  c.m_fK = 0.0001f;  // smooth, where the rough zone was assumed
  c.m_fQ = 800;
  EXPECT_EQ(c.Calculate(), -1);
  const std::string book = work.Book();
  EXPECT_NE(book.find("三、重新计算。\n\n采用光滑区谢才系数计算公式。\n"), std::string::npos) << book;
  EXPECT_NE(book.find(Blue("在已知条件下，没有合理的满足流量要求的宽度。")), std::string::npos) << book;
  EXPECT_EQ(book.find("在已知条件下，没有满足流量要求的宽度。"), std::string::npos);
  EXPECT_NEAR(c.m_fB, 22.993f, 2e-3f);
}

// The geometry and roughness lines each section form writes: the target
// decides what a uniform-flow book lists, the end section of a profile lists
// its own values, and a mode no book has writes nothing.
TEST(ChannelBookSections, EachFormWritesItsOwnLines) {
  using Writer = std::function<void(const COpenChannelData&, FILE*)>;
  struct Case {
    const char* name;
    int target;
    Writer write;
    const char* text;
  };
  const Case cases[] = {
      {"compound, discharge", 0, [](auto& c, FILE* f) { c.WriteCompoundGeometry(f, 0); },
       "    渠道底宽b:25.000(m)\n    渠道深度H:5.000(m)\n    渠道左戗道宽度b1:8.000(m)\n    渠道右戗道宽度b2:8.000(m)\n"
       "    渠道中水深h0:    5.000(m)\n    渠道左戗道深度h1:2.000(m)\n    渠道右戗道深度h2:2.000(m)\n"
       "    渠道边坡系数m1:  2.000\n    渠道边坡系数m2:  2.000\n    渠道边坡系数m3:  2.000\n    渠道边坡系数m4:  2.000\n"
       "    渠道堤顶超高:    0.500(m)\n"},
      {"compound, end section", 0, [](auto& c, FILE* f) { c.WriteCompoundGeometry(f, 3); },
       "    渠道底宽b:       20.000(m)\n    渠道深度H:       4.000(m)\n    渠道左戗道宽度b1:8.000(m)\n"
       "    渠道右戗道宽度b2:8.000(m)\n    渠道左戗道深度h1:2.000(m)\n    渠道右戗道深度h2:2.000(m)\n"
       "    渠道边坡系数m1:  2.000\n    渠道边坡系数m2:  2.000\n    渠道边坡系数m3:  2.000\n    渠道边坡系数m4:  2.000\n"
       "    渠道堤顶超高:    0.500(m)\n"},
      {"circle, end section", 0, [](auto& c, FILE* f) { c.WriteCircleGeometry(f, 3); },
       "    圆形断面渠道直径b:20.000(m)\n"},
      {"circle, depth sought", 3, [](auto& c, FILE* f) { c.WriteCircleGeometry(f, 0); },
       "    圆形断面渠道直径b:25.000(m)\n"},
      {"circle, prismatic profile", 3, [](auto& c, FILE* f) { c.WriteCircleGeometry(f, 1); },
       "    圆形断面渠道直径b:25.000(m)\n    渠道中水深h0: 5.000(m)\n"},
      {"parabola, discharge", 0, [](auto& c, FILE* f) { c.WriteParabolaGeometry(f, 0); },
       "    渠道上口宽b:25.000(m)\n    渠道深度H:5.000(m)\n    渠道中水深h0:5.000(m)\n    渠道堤顶超高:0.500(m)\n"},
      {"arc toes, width sought", 2, [](auto& c, FILE* f) { c.WriteArcToeGeometry(f, 0); },
       "    渠道深度H:5.000(m)\n    渠道底宽度b1: 8.000(m)\n    渠道边坡系数m:2.000\n    渠道堤顶超高: 0.500(m)\n"},
      {"arc bottom, start section", 0, [](auto& c, FILE* f) { c.WriteArcBottomGeometry(f, 2); },
       "    渠道上口宽b: 25.000(m)\n    渠道深度H:   5.000(m)\n    渠道边坡系数:2.000\n    渠道堤顶超高:0.500(m)\n"},
      {"trapezoid, width and depth sought", 4, [](auto& c, FILE* f) { c.WriteTrapezoidGeometry(f, 0); },
       "    渠道宽深比(b/H):5.000\n    渠道边坡系数m1:2.000\n    渠道边坡系数m2:2.000\n    渠道堤顶超高:  0.500(m)\n"},
      {"no such mode", 0,
       [](auto& c, FILE* f) {
         c.WriteCompoundGeometry(f, 4);
         c.WriteCircleGeometry(f, -1);
         c.WriteParabolaGeometry(f, 4);
         c.WriteArcToeGeometry(f, 4);
         c.WriteArcBottomGeometry(f, 4);
         c.WriteTrapezoidGeometry(f, 4);
       },
       ""},
      {"compound roughness, end section", 0, [](auto& c, FILE* f) { c.WriteCompoundRoughness(f, 1); },
       "    渠道边坡的糙率n: 0.03000\n    渠道边坡的糙率n1:0.03100\n    渠道边坡的糙率n2:0.03200\n"
       "    渠道边坡的糙率n3:0.03300\n    渠道边坡的糙率n4:0.03400\n    渠道边坡的糙率n5:0.03500\n"
       "    渠道边坡的糙率n6:0.03600\n"},
      {"arc toe roughness", 0, [](auto& c, FILE* f) { c.WriteArcToeRoughness(f, 0); },
       "    渠道边坡的糙率n: 0.02500\n    渠道边坡的糙率n1:0.02500\n    渠道边坡的糙率n2:0.02500\n"
       "    渠道边坡的糙率n3:0.02500\n    渠道边坡的糙率n4:0.02500\n"},
      {"circle roughness, end section", 0, [](auto& c, FILE* f) { c.WriteCircleRoughness(f, 1); },
       "    渠道边坡的糙率n:0.03000\n"},
      {"arc bottom roughness", 0, [](auto& c, FILE* f) { c.WriteArcBottomRoughness(f, 0); },
       "    渠道边坡的糙率n: 0.02500\n    渠道边坡的糙率n1:0.02500\n    渠道边坡的糙率n2:0.02500\n"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    COpenChannelData c;
    c.m_nTarget = k.target;
    c.m_fEndN = 0.030f, c.m_fEndN1 = 0.031f, c.m_fEndN2 = 0.032f, c.m_fEndN3 = 0.033f;
    c.m_fEndN4 = 0.034f, c.m_fEndN5 = 0.035f, c.m_fEndN6 = 0.036f;
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    k.write(c, f);
    std::rewind(f);
    std::string text;
    for (int ch; (ch = std::fgetc(f)) != EOF;) text += static_cast<char>(ch);
    std::fclose(f);
    EXPECT_EQ(text, k.text);
  }
}
