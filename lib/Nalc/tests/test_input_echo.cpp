// The input as the calculation book repeats it: the head of a design and of a check,
// the factors each method shows, and the nail rows of a check run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "nalc/drivers.h"
#include "nalc/wall.h"
#include "suite/stored_book.h"

using namespace nalc;

namespace {
const std::string kDashLine = std::string(70, '-') + "\n";

// Runs a writer on a temporary file and returns what it wrote, up to 65536 bytes; longer output
// would be cut off. If no temporary file can be opened the result is empty, and the searches in
// the tests then fail.
template <class F>
std::string Echo(F write) {
  std::FILE* fp = std::tmpfile();
  if (!fp) return {};
  write(fp);
  std::rewind(fp);
  std::string text(1 << 16, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), fp));
  std::fclose(fp);
  return text;
}
}  // namespace

TEST(InputEcho, EachMethodShowsItsOwnFactors) {
  struct Case {
    int method;
    // Spaces and tabs in the formats are part of the expected text, so they must match the writer
    // exactly.
    const char *first, *second;  // the formats of two of its lines, with the defaults' values
    double a, b;
  } cases[] = {
      {0, "基坑侧壁重要性系数：                        %8.3f\n", "整体滑动分项系数：                          %8.3f\n", 1.0, 1.3},
      {1, "土钉局部稳定性安全系数                      %8.3f\n", "内部整体稳定性安全系数                      %8.3f\n", 1.2, 1.3},
      {2, "土钉（基坑）抗力分项系数                    %8.3f\n", "基坑整体稳定分项抗力分项系数                %8.3f\n", 1.6, 1.4},
      {3, "土钉荷载分项系数：                          %8.3f\n", "土钉抗拉抗力分项系数：                      %8.3f\n", 1.25, 1.3},
      {4, "土钉抗拔安全系数\t\t\t\t\t\t    %8.3f\n", "整体稳定安全系数\t\t\t\t\t\t\t%8.3f\n", 1.5, 1.3},
      {5, "局部抗拉安全系数                            %8.3f\n", "内部稳定安全系数\t\t\t\t\t\t    %8.3f\n", 1.3, 1.1},
      {6, "局部抗拉安全系数                            %8.3f\n", "内部稳定安全系数\t\t\t\t\t\t    %8.3f\n", 1.3, 1.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    CTDQData w;
    w.m_nMethod = c.method;
    const std::string text = Echo([&](std::FILE* fp) { return Out_TiaoJian(w, fp); });
    char first[160], second[160];
    std::snprintf(first, sizeof first, c.first, c.a);
    std::snprintf(second, sizeof second, c.second, c.b);
    // The slope heading marks the end of the factors, so both lines have to appear before it.
    const size_t a = text.find(first), b = text.find(second), slope = text.find("\n[ 坡线参数 ]");
    EXPECT_NE(a, std::string::npos);
    EXPECT_NE(b, std::string::npos);
    EXPECT_LT(a, slope);
    EXPECT_LT(b, slope);
    // Nothing but the method's own factors stands between the water depths and the slope line.
    const size_t from = text.find("基坑外地下水深度：");
    // Starts after the line with the water depth and stops before the newline that opens the slope
    // heading, so that newline is not counted.
    const std::string between = text.substr(text.find('\n', from) + 1, slope - text.find('\n', from) - 1);
    const int lines = static_cast<int>(std::count(between.begin(), between.end(), '\n'));
    // Methods 0 and 3 show four lines, the others two.
    EXPECT_EQ(lines, c.method == 0 || c.method == 3 ? 4 : 2) << between;
  }
}

TEST(InputEcho, ACheckOfANewWallListsEveryNailWithItsLengthAndBars) {
  CTDQData w;
  w.UpdateInvariants();
  // 0 makes the wall a check and 1 a design, which decides whether the nail rows carry length and
  // bars.
  w.m_bSheJi = 0;
  const std::string text = Echo([&](std::FILE* fp) { return Out_TiaoJian(w, fp); });
  EXPECT_NE(text.find("所依据的规程或方法：《基坑土钉支护技术规程》CECS 96:97\n"), std::string::npos);
  EXPECT_NE(text.find("土钉道数 9\n序号 水平间距(m) 垂直间距(m) 入射角度(度) 钻孔直径(mm) 长度(m)  配筋\n"), std::string::npos);
  char row[128];
  const CNailer& n = w.m_Nailer[8];
  // Row 9 is entry 8 of the array. The inner GetString returns a string object and the outer one
  // its characters; a temporary lives until the whole call is done, so the pointer stays valid for
  // snprintf.
  std::snprintf(row, sizeof row, "%3d %8.3f %10.3f %10.1f      %6d %14.3f   %4s\n", 9, n.m_fSpaceH, n.m_fSpaceV, n.m_fAngle,
                n.m_nHoleDia, 1.0, n.m_GangJin.GetString().GetString());
  EXPECT_NE(text.find(row), std::string::npos) << row;
  EXPECT_EQ(n.m_GangJin.GetNumber(), 1);
  EXPECT_EQ(n.m_GangJin.GetDiameter(), 20);
  // Without pipes both counts stand alone.
  EXPECT_NE(text.find("[ 花管参数 ]\n\n基坑内侧花管排数 0\n基坑外侧花管排数 0\n\n[ 锚杆参数 ]"), std::string::npos);
  // A design lists the rows without length and bars.
  w.m_bSheJi = 1;
  const std::string design = Echo([&](std::FILE* fp) { return Out_TiaoJian(w, fp); });
  // The line break directly after the hole diameter proves that no further columns follow.
  EXPECT_NE(design.find("土钉道数 9\n序号 水平间距(m) 垂直间距(m) 入射角度(度) 钻孔直径(mm)\n"), std::string::npos);
}

TEST(InputEcho, TheBookHeadsNameTheItemTheSketchAndTheStabilityConditions) {
  CTDQData w;
  w.SetFileName("W1");
  w.m_strName = "北侧边坡";
  w.m_nMethod = 5;
  w.m_nZongYingLi = 0;
  w.m_fZheJian = 0.6f, w.m_fCutDepth = 2, w.m_fCutStep = 0.5f;
  const std::string design = Echo([&](std::FILE* fp) { return Out_TiaoJian_SheJi(w, fp); });
  // rfind with position 0 can match at the very start alone, so this tests that the book begins
  // with the heading.
  EXPECT_EQ(design.rfind(kDashLine + "设计项目: 北侧边坡\n" + kDashLine + "\n[ 设计简图 ]\n", 0), 0u);
  const size_t sketch = design.find("InsertDxf=W1_TD_JT.DXF"), conditions = design.find(kDashLine + "[ 设计条件 ]\n" + kDashLine);
  // The drawing's name is built from the file name set above, and it must come before the
  // conditions.
  EXPECT_NE(sketch, std::string::npos);
  EXPECT_LT(sketch, conditions);
  char tail[1024];
  std::snprintf(tail, sizeof tail,
                "施工过程中局部抗拉满足系数:                  %8.3f\n施工过程中内部稳定满足系数:                  %8.3f\n"
                "\n[ 内部稳定设计条件 ]\n考虑地下水作用的计算方法：%s\n土钉拉力在滑面上产生的阻力的折减系数：      %8.3f\n"
                "圆弧滑动坡底截止深度(m)：                   %8.3f(m)\n圆弧滑动坡底滑面步长(m)：                   %8.3f(m)\n",
                1.0, 1.0, "有效应力法", 0.6, 2.0, 0.5);
  // The sizes are unsigned, so a text shorter than the tail would wrap around in the subtraction
  // below; the assertion stops the test first.
  ASSERT_GE(design.size(), std::strlen(tail));
  EXPECT_EQ(design.substr(design.size() - std::strlen(tail)), tail);

  // The same wall now uses method 1 and total stress. Its reduction factor is still 0.6, yet the
  // check must print 1.0, and its text ends there without the two lines on the slip base that
  // close the design.
  w.m_nMethod = 1;
  w.m_nZongYingLi = 1;
  const std::string check = Echo([&](std::FILE* fp) { return Out_TiaoJian_YanSuan(w, fp); });
  EXPECT_EQ(check.rfind(kDashLine + "验算项目: 北侧边坡\n" + kDashLine + "\n[ 验算简图 ]\n", 0), 0u);
  EXPECT_NE(check.find(kDashLine + "[ 验算条件 ]\n" + kDashLine), std::string::npos);
  char checkTail[512];
  std::snprintf(checkTail, sizeof checkTail,
                "\n[ 内部稳定验算条件 ]\n考虑地下水作用的计算方法：%s\n土钉拉力在滑面上产生的阻力的折减系数：      %8.3f\n",
                "总应力法", 1.0);
  ASSERT_GE(check.size(), std::strlen(checkTail));
  EXPECT_EQ(check.substr(check.size() - std::strlen(checkTail)), checkTail) << "methods 1 and 3 take their own reduction";

  // A null file is reported as −1 by each of the three writers.
  EXPECT_EQ(Out_TiaoJian(w, nullptr), -1);
  EXPECT_EQ(Out_TiaoJian_SheJi(w, nullptr), -1);
  EXPECT_EQ(Out_TiaoJian_YanSuan(w, nullptr), -1);
}

// The soil kinds and the surcharge kinds and forms fill their columns as the
// stored book counts bytes, two a character, so the rows stand under their heads.
TEST(InputEcho, ChineseCellsFillTheirColumnsAsTheStoredBookCountsThem) {
  CTDQData w;
  // Three surcharges cover the row shapes: a full one has no position columns, a local rectangular
  // one ends with an extra length, and a local strip ends after its form.
  w.m_nLoadNum = 3;
  w.m_Load[0].m_nType = 0;
  w.m_Load[1].m_nType = 1;
  w.m_Load[1].m_nForm = 0;
  w.m_Load[2].m_nType = 1;
  w.m_Load[2].m_nForm = 1;
  // StoredBookText is used in place of Echo because widths depend on the stored encoding, where
  // 素填土 counts as six bytes.
  const std::string text = suite_test::StoredBookText([&](std::FILE* fp) { Out_TiaoJian(w, fp); });
  for (const char* row : {" 1     素填土 20.000", " 1       满布均布      15.000\n",
                          " 2       局部均布     15.000      0.000        2.000        0.000         矩形 10.000\n",
                          " 3       局部均布     15.000      0.000        2.000        0.000         条形\n"})
    EXPECT_NE(text.find(row), std::string::npos) << row << "\n" << text;
}
