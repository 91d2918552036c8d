// The calculation conditions echoed at the head of the calculation book: a
// fixture of each slope kind against its golden text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "slopemodel/SlipcalDengHou.h"
#include "slopemodel/SlipcalFuZa.h"
#include "slopemodel/SlipcalQingXie.h"
#include "slipcal_test_util.h"

namespace {

struct EchoCase {
  const char* name;
  int kind;
  const char* fixture;
  const char* golden;
};

std::unique_ptr<CSlipcalData> Make(int kind) {
  if (kind == 0) return std::make_unique<CSlipcalData_DengHou>();
  if (kind == 1) return std::make_unique<CSlipcalData_QingXie>();
  return std::make_unique<CSlipcalData_FuZa>();
}

std::string Echo(CSlipcalData& d) {
  FILE* fp = tmpfile();
  d.Out_TiaoJian(fp);
  std::string out;
  rewind(fp);
  char buf[1024];
  while (size_t n = fread(buf, 1, sizeof buf, fp)) out.append(buf, n);
  fclose(fp);
  return out;
}

class InputEcho : public ::testing::TestWithParam<EchoCase> {};

TEST_P(InputEcho, MatchesItsGoldenText) {
  const EchoCase& c = GetParam();
  auto d = Make(c.kind);
  std::string path = std::string(SUITE_TEST_DATA) + c.fixture;
  ASSERT_EQ(d->LoadData(path.data()), 1);
  const std::string text = Echo(*d);
  const std::string golden = std::string(SUITE_TEST_DATA) + c.golden;
  // Golden texts are rewritten only on purpose.
  if (std::getenv("SLIPCAL_WRITE_GOLDEN")) suite_test::WriteFile(golden, text);
  EXPECT_EQ(slipcal_test::FirstDifference(text, suite_test::ReadFile(golden)), "");
}

const EchoCase kEchoes[] = {
    {"UniformDrawdownAnchorsSeismic", 0, "echo_uniform.wd1", "echo_uniform.txt"},
    {"InclinedGeotextileStraightLine", 1, "echo_inclined.wd2", "echo_inclined.txt"},
    {"ComplexResidualForce", 2, "echo_complex.wd3", "echo_complex.txt"},
    {"ComplexAnchorDesignPolyline", 2, "echo_complex_anchor.wd3", "echo_complex_anchor.txt"},
};
INSTANTIATE_TEST_SUITE_P(Kinds, InputEcho, ::testing::ValuesIn(kEchoes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputEchoSections, PresentExactlyWhenTheirOptionsAskForThem) {
  CSlipcalData_DengHou d;
  d.m_bKaoLvShui = 1;  // code 0, total stress: no pore-pressure or outside-level lines
  std::string t = Echo(d);
  EXPECT_EQ(t.find("孔隙水压力采用"), std::string::npos);
  EXPECT_EQ(t.find("坝坡外水位"), std::string::npos);
  EXPECT_NE(t.find("[筋带信息]"), std::string::npos);
  d.m_nGuiFan = 4;
  EXPECT_EQ(Echo(d).find("采用总应力法"), std::string::npos);
  d.m_nJinDaiShu = 0;
  EXPECT_EQ(Echo(d).find("[筋带信息]"), std::string::npos);
  d.m_nMuBiao = 1;
  EXPECT_NE(Echo(d).find("[滑面信息]"), std::string::npos);
  // Anchor design with a grade outside the named ones writes no grade line.
  d.m_nMuBiao = 2;
  d.m_nJinDaiShu = 1;
  d.m_nGangJinDengJi = 6;
  EXPECT_EQ(Echo(d).find("锚杆等级"), std::string::npos);
  d.m_nGangJinDengJi = 1;
  EXPECT_NE(Echo(d).find("锚杆等级: HPB235"), std::string::npos);
  // The polyline search without limits: segment lengths of H/3 and 2H/3.
  d.m_nMuBiao = 0;
  d.m_nHuaMian = 2;
  t = Echo(d);
  EXPECT_NE(t.find("段长最小值(m): 2.667"), std::string::npos);
  EXPECT_NE(t.find("段长最大值(m): 5.333"), std::string::npos);
  EXPECT_NE(t.find("出口点起始x坐标(m): -8.000"), std::string::npos);
  EXPECT_NE(t.find("入口点结束x坐标(m): 20.000"), std::string::npos);
}

// The method the book names is the one the circle is weighed by: a stored
// value outside the list runs as Janbu's, whichever side of it it lies.
TEST(InputEchoSections, TheCircleMethodNamedIsTheOneItRuns) {
  const struct {
    int method;
    const char* line;
  } cases[] = {{0, "    圆弧稳定分析方法:   瑞典条分法\n"},
               {1, "    圆弧稳定分析方法:   Bishop法\n"},
               {2, "    圆弧稳定分析方法:   Janbu法\n"},
               {3, "    圆弧稳定分析方法:   Janbu法\n"},
               {-1, "    圆弧稳定分析方法:   Janbu法\n"}};
  for (const auto& c : cases) {
    CSlipcalData_DengHou d;
    d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuFangFa = c.method;
    const std::string t = Echo(d);
    EXPECT_NE(t.find(c.line), std::string::npos) << c.method << "\n" << t;
    EXPECT_EQ(t.find("圆弧稳定分析方法", t.find("圆弧稳定分析方法") + 1), std::string::npos) << c.method;
  }
}

TEST(InputEchoSections, CombinedStrengthRowsWithoutWaterStayOnOneLine) {
  CSlipcalData_DengHou d;
  d.m_nGuiFan = 3;
  d.m_XiaCeng[0].m_nZuHeQiangDu = 1;
  const std::string t = Echo(d);
  const size_t at = t.find("粘聚力1", t.find("下部土层数"));
  ASSERT_NE(at, std::string::npos);
  // The row of lower layer 1 in the combined table: number, then eight columns.
  const size_t row = t.find("\n        1    10.000   25.000", at);
  ASSERT_NE(row, std::string::npos);
  const std::string line = t.substr(row + 1, t.find('\n', row + 1) - row - 1);
  EXPECT_EQ(line, "        1    10.000   25.000     ---       ---    10.000   25.000      ----     ----");
}

}  // namespace
