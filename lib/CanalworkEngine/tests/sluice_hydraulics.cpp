// The sluice's hydraulics: the coefficients of the three crest forms, the
// discharge, width and opening searches and the books they write.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include "canalaides/grid.h"
#include "canalworkengine/sluice.h"
#include "recording_book.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "suite/box_recorder.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

// The charts under tests/data/charts hold the rows the handbook charts give
// for the cases below (and, where marked in them, rows made up for a test).
class WithCharts : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(LoadCoefficientCharts(SUITE_TEST_DATA "charts/"), 5); }
  void TearDown() override { ClearCoefficientCharts(); }
};

// The number that ends the book's last line marked as a result.
float Result(const std::string& book) {
  const size_t at = book.rfind("\x01" "02");
  if (at == std::string::npos) return NAN;
  size_t i = book.find('\n', at);
  std::string line = book.substr(at, i == std::string::npos ? std::string::npos : i - at);
  const size_t paren = line.rfind('(');
  if (paren == std::string::npos) return NAN;
  size_t start = paren;
  while (start > 0 && (std::isdigit(static_cast<unsigned char>(line[start - 1])) || line[start - 1] == '.' ||
                       line[start - 1] == '-'))
    --start;
  return std::strtof(line.c_str() + start, nullptr);
}

// ---- coefficients ------------------------------------------------------------

struct CoefficientCase {
  const char* what;
  std::function<void(CShuiZhaVOVData&)> edit;
  std::function<int(CShuiZhaVOVData&, float&)> get;
  float value;
  int result;
  float tolerance = 5e-5f;
};

void PrintTo(const CoefficientCase& c, std::ostream* os) { *os << c.what; }

class SluiceCoefficient : public testing::TestWithParam<CoefficientCase> {
 protected:
  void SetUp() override { LoadCoefficientCharts(SUITE_TEST_DATA "charts/"); }
  void TearDown() override { ClearCoefficientCharts(); }
};

TEST_P(SluiceCoefficient, ValueAndResult) {
  const CoefficientCase& c = GetParam();
  CShuiZhaVOVData s;
  if (c.edit) c.edit(s);
  s.IniData();
  float v = -99;
  EXPECT_EQ(c.get(s, v), c.result) << c.what;
  EXPECT_NEAR(v, c.value, c.tolerance) << c.what;
}

// H = 3 with the defaults; heads and depths over the crest follow the levels.
void Head(CShuiZhaVOVData& s, float H, float approach = 0.0f) {
  s.m_fUpLevel = s.m_fCrestLevel + H;
  s.m_fApproachHead = approach;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SluiceCoefficient,
    testing::Values(
        // without sill
        CoefficientCase{"flat gate contraction at the defaults (lambda 0.016310)", nullptr,
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_ShouSuo_KDY_WDK_Kong(v, s.m_fE); }, 0.8925f,
                        1, 5e-4f},
        CoefficientCase{"flat gate discharge coefficient at the defaults", nullptr,
                        [](CShuiZhaVOVData& s, float& v) {
                          float eps = 0;
                          s.JS_XS_ShouSuo_KDY_WDK_Kong(eps, s.m_fE);
                          return s.JS_XS_LiuLiang_KDY_WDK_Kong_ping(eps, v, s.m_fE);
                        },
                        0.7107f, 1, 5e-4f},
        CoefficientCase{"breast wall r/e above 0.25 takes 1", [](CShuiZhaVOVData& s) { s.m_fBreastWallRadius = 0.3f; },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_ShouSuo_KDY_WDK_Kong(v, s.m_fE); }, 1.0f, 0},
        CoefficientCase{"jump submergence at x 0.5 is the table's 0.59",
                        [](CShuiZhaVOVData& s) { s.m_fDownLevel = 93.0f + 2.0f; },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_YanMo_KDY_WDK_Kong_ping(v, 1.0f); }, 0.59f, 1},
        CoefficientCase{"jump submergence at x 0.0005 is 1",
                        [](CShuiZhaVOVData& s) { s.m_fDownLevel = 93.0f + 1.001f; },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_YanMo_KDY_WDK_Kong_ping(v, 1.0f); }, 1.0f, 1},
        CoefficientCase{"jump submergence at x 0.999 is 0.02",
                        [](CShuiZhaVOVData& s) { s.m_fDownLevel = 93.0f + 2.998f; },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_YanMo_KDY_WDK_Kong_ping(v, 1.0f); }, 0.02f, 1},
        CoefficientCase{"weir submergence at hs/H0 0.72 is 1", [](CShuiZhaVOVData& s) { s.m_fDownLevel = 93.0f + 2.52f; },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_YanMo_KDY_WDK_Yan(v, 3.5f); }, 1.0f, 1},
        CoefficientCase{"weir submergence at hs/H0 0.721", [](CShuiZhaVOVData& s) { s.m_fDownLevel = 93.0f + 2.5236f; },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_YanMo_KDY_WDK_Yan(v, 3.5f); },
                        2.31f * 0.721f * std::pow(0.279f, 0.4f), 1, 5e-4f},
        CoefficientCase{"one narrow opening takes b/bs = 0.2", [](CShuiZhaVOVData& s) { s.m_fUpstreamWidth = 100.0f; },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_ShouSuo_KDY_WDK_Yan(v, 10.0f); },
                        1.0f - 0.171f * 0.8f * std::pow(0.2f, 0.25f), 1},
        CoefficientCase{"radial gate lip 25 degrees uses the formula", [](CShuiZhaVOVData& s) { s.m_fLipAngle = 25.0f; },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_LiuLiang_KDY_WDK_Kong_hu(v, 1.0f); },
                        (0.97f - 0.0045029493f * 25) - (0.56f - 0.0045029493f * 25) / 3.0f, 1},
        CoefficientCase{"radial gate lip 24.9 degrees takes 1", [](CShuiZhaVOVData& s) { s.m_fLipAngle = 24.9f; },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_LiuLiang_KDY_WDK_Kong_hu(v, 1.0f); }, 1.0f, 0},
        CoefficientCase{"gate submergence on the chart, z/H 0.2 e/H 0.075",
                        [](CShuiZhaVOVData& s) {
                          s.m_fDownLevel = 95.4f;  // z = 0.6, H = 3
                        },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_YanMo_KDY_WDK_Kong_hu(v, 0.225f); },
                        (0.465f + 0.488f) / 2, 1},
        CoefficientCase{"gate submergence with e/H below 0.05 takes 1", nullptr,
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_YanMo_KDY_WDK_Kong_hu(v, 0.1f); }, 1.0f, 0},
        CoefficientCase{"gate submergence with z/H above 0.7 refuses", [](CShuiZhaVOVData& s) { s.m_fDownLevel = 93.5f; },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_YanMo_KDY_WDK_Kong_hu(v, 1.0f); }, 1.0f, -1},
        // with sill
        CoefficientCase{"sill m at P1/H 3, right-angled", [](CShuiZhaVOVData& s) { s.m_fUpWeirBottom = 93.0f - 9.0f; },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_LiuLiang_KDY_YDK_Yan(v); }, 0.32f, 1},
        CoefficientCase{"sill m at P1/H 3, rounded",
                        [](CShuiZhaVOVData& s) {
                          s.m_fUpWeirBottom = 93.0f - 9.0f;
                          s.m_nInletEdge = 1;
                        },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_LiuLiang_KDY_YDK_Yan(v); }, 0.36f, 1},
        CoefficientCase{"sill m at P1/H 1/3", nullptr,
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_LiuLiang_KDY_YDK_Yan(v); },
                        0.32f + 0.01f * (3.0f - 1.0f / 3.0f) / (0.46f + 0.25f), 1},
        CoefficientCase{"sill weir submergence hs/H0 0.80 is 1", [](CShuiZhaVOVData& s) { s.m_fDownLevel = 93.0f + 2.8f; },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_YanMo_KDY_YDK_Yan(v); }, 1.0f, 1},
        CoefficientCase{"sill weir submergence hs/H0 0.855", [](CShuiZhaVOVData& s) { s.m_fDownLevel = 93.0f + 2.9925f; },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_YanMo_KDY_YDK_Yan(v); }, 0.955f, 1, 2e-4f},
        CoefficientCase{"sill weir submergence hs/H0 0.99", [](CShuiZhaVOVData& s) { s.m_fDownLevel = 93.0f + 3.465f; },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_YanMo_KDY_YDK_Yan(v); }, 0.40f, 1},
        CoefficientCase{"sill gate contraction e/H 0.325", nullptr,
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_ShouSuo_KDY_YDK_Kong(v, 0.975f); }, 0.62695f,
                        1},
        CoefficientCase{"sill gate contraction e/H 0.66 takes 1", nullptr,
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_ShouSuo_KDY_YDK_Kong(v, 1.98f); }, 1.0f, 0},
        CoefficientCase{"two openings contract as the side openings",
                        [](CShuiZhaVOVData& s) { s.m_nOpenings = 2; },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_ShouSuo_KDY_YDK_Yan(v, 5.0f); },
                        1.0f - 0.19f / std::cbrt(0.2f + 1.0f / 3.0f) * std::pow(5.0f / 6.5f, 0.25f) * (1.5f / 6.5f), 1},
        CoefficientCase{"radial gate with c = 0.25 R has no chart",
                        [](CShuiZhaVOVData& s) {
                          s.m_nOutflowState = 0;
                          s.m_fTrunnionHeight = 1.25f;
                        },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_LiuLiang_KDY_YDK_Kong_hu(v, 1.0f); }, 1.0f, -1},
        CoefficientCase{"radial gate, free, c/R 0.1, T0/R 0.1, e/R 0.2",
                        [](CShuiZhaVOVData& s) {
                          s.m_nOutflowState = 0;
                          s.m_fTrunnionHeight = 0.5f;
                          Head(s, 0.5f);
                        },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_LiuLiang_KDY_YDK_Kong_hu(v, 1.0f); },
                        0.485f + 0.035f / 1.135f * (0.552f - 0.485f), 1},
        CoefficientCase{"radial gate, free, T0/R above 1.2", [](CShuiZhaVOVData& s) { s.m_nOutflowState = 0; s.m_fTrunnionHeight = 0.5f; Head(s, 6.5f); },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_LiuLiang_KDY_YDK_Kong_hu(v, 1.0f); }, 1.0f,
                        -2},
        CoefficientCase{"radial gate, drowned, y/e 1.6 at P2 1.53",
                        [](CShuiZhaVOVData& s) { s.m_fDownWeirBottom = 93.0f - 1.53f; },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_LiuLiang_KDY_YDK_Kong_hu(v, 1.25f); }, 0.664f,
                        1},
        CoefficientCase{"radial gate, drowned, P2 below 1.53 takes 1", [](CShuiZhaVOVData& s) { s.m_fDownWeirBottom = 92.0f; },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_LiuLiang_KDY_YDK_Kong_hu(v, 1.25f); }, 1.0f,
                        0},
        CoefficientCase{"sill correction L/P1 2.5", [](CShuiZhaVOVData& s) { s.m_fGateDropDistance = 2.5f; },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_Xiuzheng_KDY_YDK_kong_hu(v); }, 1.073f, 1},
        CoefficientCase{"sill correction L/P1 above 10", [](CShuiZhaVOVData& s) { s.m_fGateDropDistance = 10.5f; },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_Xiuzheng_KDY_YDK_kong_hu(v); }, 1.0f, 0},
        // WES weir
        CoefficientCase{"WES C at H0/Hd 1.0, P/Hd 1.00",
                        [](CShuiZhaVOVData& s) {
                          s.m_fDesignHead = 3.5f;
                          s.m_fUpWeirBottom = 93.0f - 3.5f;
                        },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_LiuLiang_WES_Yan(v); }, 2.208f, 1},
        CoefficientCase{"WES C above H0/Hd 1.32 takes 1", nullptr,
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_LiuLiang_WES_Yan(v); }, 1.0f, 0},
        CoefficientCase{"WES pier shape 3 at H0/Hd 1.0", [](CShuiZhaVOVData& s) { s.m_fDesignHead = 3.5f; },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_ShouSuo_WES_Yan_zhong(v); }, -0.001f, 1},
        CoefficientCase{"WES concrete abutment H0/r 1.9995 takes the first value",
                        [](CShuiZhaVOVData& s) { s.m_fAbutmentRadius = 3.5f / 1.9995f; },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_ShouSuo_WES_Yan_bian(v); }, 0.036f, 1},
        CoefficientCase{"WES concrete abutment H0/r 2.5", [](CShuiZhaVOVData& s) { s.m_fAbutmentRadius = 1.4f; },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_ShouSuo_WES_Yan_bian(v); }, 0.0465f, 1},
        CoefficientCase{"WES earth abutment H0/Hd 0.35",
                        [](CShuiZhaVOVData& s) {
                          s.m_nAbutmentKind = 1;
                          s.m_fDesignHead = 10.0f;
                        },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_ShouSuo_WES_Yan_bian(v); }, 0.0815f, 1},
        CoefficientCase{"WES drowning on the p 1.5 curve",
                        [](CShuiZhaVOVData& s) {
                          s.m_fDownLevel = 96.0f - 0.3535f;  // z/H0 0.101
                          s.m_fDownWeirBottom = 96.0f - 5.25f;   // (z + d)/H0 1.5
                        },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_YanMo_WES_Yan(v); }, 0.20f, 1},
        CoefficientCase{"WES drowning between the curves",
                        [](CShuiZhaVOVData& s) {
                          s.m_fDownLevel = 96.0f - 0.1575f;  // z/H0 0.045
                          s.m_fDownWeirBottom = 96.0f - 4.375f;  // (z + d)/H0 1.25
                        },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_YanMo_WES_Yan(v); }, 0.575f, 1, 2e-4f},
        CoefficientCase{"WES drowning below (z + d)/H0 1.0 is none",
                        [](CShuiZhaVOVData& s) { s.m_fDownWeirBottom = 96.0f - 3.465f; },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_YanMo_WES_Yan(v); }, 0.0f, 0},
        CoefficientCase{"WES drowning past the curve's end is none",
                        [](CShuiZhaVOVData& s) { s.m_fDownWeirBottom = 96.0f - 3.5f; },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_YanMo_WES_Yan(v); }, 0.0f, 0},
        CoefficientCase{"WES flat gate, sharp edge in front, ignores theta",
                        [](CShuiZhaVOVData& s) { s.m_fEdgeAngle = 10.0f; },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_liuliang_WES_Kong(v, 1.0f); },
                        0.65f - 0.186f / 3.0f, 1},
        CoefficientCase{"WES flat gate, sharp edge behind", [](CShuiZhaVOVData& s) { s.m_nSharpEdge = 1; },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_liuliang_WES_Kong(v, 1.0f); },
                        0.65f - 0.186f / 3.0f + (0.25f - 0.357f / 3.0f) * 0.5f, 1},
        CoefficientCase{"WES radial gate", [](CShuiZhaVOVData& s) { s.m_nGateType = 1; },
                        [](CShuiZhaVOVData& s, float& v) { return s.JS_XS_liuliang_WES_Kong(v, 1.5f); }, 0.685f - 0.095f,
                        1}));

TEST(SluiceTables, EquallySpacedAbscissae) {
  float xs[8];
  int index = -1;
  EXPECT_EQ(CShuiZhaVOVData::Get_ZiBianLiang(7, 0.2f, 0.2f, 0.5f, xs, index), 1);
  EXPECT_EQ(index, 2);
  index = -1;
  EXPECT_EQ(CShuiZhaVOVData::Get_ZiBianLiang(7, 0.2f, 0.2f, 0.1f, xs, index), 0);
  EXPECT_EQ(index, -1);
  // A value in the tolerance band past either end takes that end's value.
  const float table[3] = {1, 2, 3};
  EXPECT_FLOAT_EQ(CShuiZhaVOVData::TableValue(table, 3, 1.0f, 1.0f, 0.9995f), 1);
  EXPECT_FLOAT_EQ(CShuiZhaVOVData::TableValue(table, 3, 1.0f, 1.0f, 3.0005f), 3);
  EXPECT_FLOAT_EQ(CShuiZhaVOVData::TableValue(table, 3, 1.0f, 1.0f, 2.5f), 2.5f);
}

// The submergence curves of the WES weir, looked up one curve at a time; the
// second curve's points follow the first's in the flat arrays.
TEST(SluiceSubmergenceCurves, LookupOnOneCurve) {
  CurveList list;
  ASSERT_EQ(ReadCurveList("2\n1.000 7\n0,0.030,0.045,0.068,0.111,0.150,0.218\n100,80,60,50,40,30,20\n"
                          "5,3\n0,0.030,0.052\n100,80,60\n",
                          list),
            1);
  struct {
    float x;
    int curve;
    int result;
    float y;
  } cases[] = {{0.045f, 0, 1, 60}, {0.0565f, 0, 1, 55},  {0.218f, 0, 1, 20}, {0.2185f, 0, 1, -7},  // beside the last point: y as it was
               {0.25f, 0, -1, -7}, {0.041f, 1, 1, 100 - 20 * (0.011f / 0.022f) - 20}, {0.0f, 1, 1, 100},
               {0.1f, 2, 0, -7}};
  CShuiZhaVOVData s;
  for (const auto& c : cases) {
    float y = -7;
    EXPECT_EQ(s.Get_XSYM_Yan_WES(c.x, c.curve, list.points, list.xs, list.ys, y), c.result) << c.x;
    EXPECT_NEAR(y, c.y, 1e-4f) << c.x;
  }
  float y = 0;
  s.Get_XSYM_Yan_WES(0.25f, 0, list.points, list.xs, list.ys, y);
  EXPECT_NE(std::string(s.m_store[4]["WES.RTF.K.zh"]).find("0.250 > 0.218"), std::string::npos);
  EXPECT_NE(std::string(s.m_store[4]["WES.RTF.K.zh"]).find("\x01" "06查表时参数：z/H`0~ = "), std::string::npos);
  s.Get_XSYM_Yan_WES(-0.01f, 1, list.points, list.xs, list.ys, y);
  EXPECT_NE(std::string(s.m_store[4]["WES.RTF.K.zh"]).find("-0.010 < 0.000。超出曲线范围，程序默认淹没系数为0。"),
            std::string::npos);
}

// Float products of the discharge forms are taken in the order the formulas
// write them (the width passed after the coefficients); another order moves
// the last digit of a discharge for one input in three or so.
TEST(SluiceDischargeForms, MultiplyInTheFormulasOrder) {
  constexpr float k2g = 4.427189f;
  for (int i = 0; i < 40; ++i) {
    CShuiZhaVOVData s;
    const float a = 0.9f + 0.0001f * static_cast<float>(i);  // a coefficient
    const float B0 = 10.0f + 0.01f * static_cast<float>(i % 7);
    s.m_fTotalWidth = B0;
    s.m_fH0 = 3.5f;
    s.m_fHs = 3.1f + 0.001f * static_cast<float>(i % 5);
    s.m_nOpenings = 2;
    const float eps = 0.95f, mu = 0.7f, e = 1.0f, m = 0.385f;
    EXPECT_EQ(s.JS_YanLiu(a, eps, m, B0, 0), a * eps * m * B0 * k2g * std::pow(3.5f, 1.5f)) << i;
    EXPECT_EQ(s.JS_YanLiu_Gao(a, 0), a * s.m_fHs * B0 * k2g * std::sqrt(3.5f - s.m_fHs)) << i;
    EXPECT_EQ(s.JS_KongLiu_wdk(a, mu, e, B0, 0), a * mu * e * B0 * k2g * std::sqrt(3.5f)) << i;
    EXPECT_EQ(s.JS_Kong_YDK(a, 0.62f, mu, e, 0), a * mu * e * B0 * k2g * std::sqrt(3.5f - 0.62f * e)) << i;
    const float side = 2.0f * ((2.0f - 1.0f) * 0.01f + 0.036f) * 3.5f;
    const float L = B0 - side;
    EXPECT_EQ(s.JS_YanLiu_WES(0.2f, 0.036f, 0.01f, 2.0f * a, 0), 2.0f * a * (1.0f - 0.2f) * L * std::pow(3.5f, 1.5f))
        << i;
  }
}

// ---- books -------------------------------------------------------------------

TEST_F(WithCharts, DefaultFlatGateDischargeSettlesAtTheUndrownedJump) {
  CShuiZhaVOVData s;
  RecordingBook book;
  s.m_pRtf = &book;
  ASSERT_EQ(s.JiSuan(), 1);
  // mu e B0 sqrt(2 g H0) = 0.7107 * 1 * 10 * 4.427189 * sqrt(3.5): the jump's
  // sequent depth (2.38 m) stands above the tail water (2 m), so sigma' = 1.
  // The trial stops when its assumption is within 1 % of what it computes,
  // and that assumption is the discharge booked.
  const float full = 58.86f;
  EXPECT_TRUE(book.Has("    58.41058     2.382     1.000      58.861      -0.451\n")) << book.text;
  EXPECT_TRUE(book.Has("经计算过堰流量为：58.411(m^3~/s)。"));
  EXPECT_LE(Result(book.text), full);
  EXPECT_GE(Result(book.text), 0.99f * full);
  EXPECT_TRUE(book.Has("     2.382     1.000"));
  EXPECT_TRUE(book.Has("[ 计算过程 ]"));
  EXPECT_TRUE(book.Has("垂直收缩系数为：0.8925"));
}

// Tail water 2.2 m lies below the free jump's sequent depth (2.40 m) but
// above that of a smaller discharge: both 58.86 (free) and about 31.8
// (drowned) balance. The bisection from the 0.02 and 1 brackets settles on the
// drowned discharge, and the width trial nests the same trial.
TEST_F(WithCharts, FlatGateTrialSettlesOnTheDrownedBalanceBetweenTheJumps) {
  CShuiZhaVOVData s;
  RecordingBook book;
  s.m_pRtf = &book;
  s.m_fDownLevel += 0.2f;
  ASSERT_EQ(s.JiSuan(), 1);
  EXPECT_NEAR(s.m_fHs, 2.2f, 1e-5f);
  EXPECT_TRUE(book.Has("经计算过堰流量为：31.822(m^3~/s)。")) << book.text;
  EXPECT_FALSE(book.Has("58.861"));

  CShuiZhaVOVData w;
  RecordingBook wbook;
  w.m_pRtf = &wbook;
  w.m_fDownLevel += 0.2f;
  w.m_nTarget = 1;
  w.m_fQ = 31.822f;
  ASSERT_EQ(w.JiSuan(), 1);
  const size_t at = wbook.text.find("经过试算，满足设计流量的闸孔总净宽为：");
  ASSERT_NE(at, std::string::npos) << wbook.text;
  EXPECT_NEAR(std::strtof(wbook.text.c_str() + at + std::string("经过试算，满足设计流量的闸孔总净宽为：").size(), nullptr),
              10.0f, 0.2f)
      << wbook.text.substr(at);
}

TEST_F(WithCharts, WithoutAWriterNothingIsBookedAndTheResultIsOne) {
  CShuiZhaVOVData s;
  EXPECT_EQ(s.JiSuan(), 1);
  EXPECT_EQ(s.CreateJSS_He_KDY_Youdikan_sousuo(), 1);
}

struct BookCase {
  int crest, gate, outflow, target;
  float e;  // the item's opening: it sets weir or orifice flow
  float Q;  // design discharge for the width and opening targets
  const char* key;  // a store line the calculation records
};

std::string Name(const BookCase& c) {
  return "crest" + std::to_string(c.crest) + (c.gate ? "_radial" : "_flat") + (c.outflow ? "_drowned" : "_free") +
         (c.target == 0 ? "_Q" : c.target == 1 ? "_B" : "_e") + (c.e > 2 ? "_weir" : "_orifice");
}

class SluiceBook : public testing::TestWithParam<BookCase> {
 protected:
  void SetUp() override { LoadCoefficientCharts(SUITE_TEST_DATA "charts/"); }
  void TearDown() override { ClearCoefficientCharts(); }
  static CShuiZhaVOVData Item(const BookCase& c) {
    CShuiZhaVOVData s;
    s.m_nWeirType = c.crest;
    s.m_nGateType = c.gate;
    s.m_nOutflowState = c.outflow;
    s.m_nTarget = c.target;
    s.m_fE = c.e;
    s.m_fQ = c.Q;
    s.m_fTrunnionHeight = 0.5f;    // c/R 0.1 for the radial gate on a sill
    s.m_fBreastWallRadius = 0.1f;  // lets the breast wall pass at the openings found
    s.m_fDownWeirBottom = 93.0f - 1.53f;
    s.m_fDesignHead = 3.0f;
    s.m_fUpWeirBottom = 93.0f - 3.0f;
    return s;
  }
};

// The discharge the item passes at its opening and width, from its own book.
float Discharge(CShuiZhaVOVData s, float e, float B0) {
  RecordingBook book;
  s.m_pRtf = &book;
  s.m_nTarget = 0;
  s.m_fE = e;
  s.m_nOpenings = 1;
  s.m_fB = B0;
  EXPECT_EQ(s.JiSuan(), 1);
  return Result(book.text);
}

TEST_P(SluiceBook, WritesItsSectionsAndItsResultMeetsTheDesign) {
  const BookCase& c = GetParam();
  CShuiZhaVOVData s = Item(c);
  RecordingBook book;
  s.m_pRtf = &book;
  ASSERT_EQ(s.JiSuan(), 1) << book.text;
  EXPECT_TRUE(book.Has("[ 计算过程 ]"));
  EXPECT_FALSE(book.Has("\x01" "06没有")) << book.text;
  bool recorded = false;
  for (const CVarStore& store : s.m_store) recorded = recorded || !store[c.key].IsEmpty();
  EXPECT_TRUE(recorded) << c.key;
  const float r = Result(book.text);
  ASSERT_FALSE(std::isnan(r)) << book.text;
  if (c.target == 0) {
    EXPECT_GT(r, 0.0f);
  } else if (c.target == 1) {
    // The width found passes the design discharge at the item's opening.
    EXPECT_NEAR(Discharge(Item(c), c.e, r), c.Q, 0.012f * c.Q) << book.text;
  } else {
    EXPECT_GT(r, 0.0f);
    EXPECT_LE(r, 3.0f);
    if (c.crest == 0 && c.gate == 0 && c.e < 2) {
      // Under a flat gate the design discharge balances at the opening found;
      // the discharge trial there may settle on the other, drowned balance.
      CShuiZhaVOVData at = Item(c);
      at.m_fE = r;
      at.IniData();
      float eps = 1, mu = 1, sigma = 1;
      at.JS_XS_ShouSuo_KDY_WDK_Kong(eps, r);
      at.JS_XS_LiuLiang_KDY_WDK_Kong_ping(eps, mu, r);
      at.JS_XS_YanMo_KDY_WDK_Kong_ping(sigma, at.JS_hc2(eps * r, c.Q, at.m_fTotalWidth));
      EXPECT_NEAR(at.JS_KongLiu_wdk(sigma, mu, r, at.m_fTotalWidth, 0), c.Q, 0.012f * c.Q) << book.text;
    } else {
      EXPECT_NEAR(Discharge(Item(c), r, 10.0f), c.Q, 0.012f * c.Q) << book.text;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, SluiceBook,
    testing::Values(
        BookCase{0, 0, 1, 0, 1.0f, 100, "WDK.Kong.RTF.e"}, BookCase{0, 0, 1, 1, 1.0f, 100, "WDK.Kong.RTF.e"},
        BookCase{0, 0, 1, 0, 2.5f, 100, "KDY_Yan.RTF.JsQ"}, BookCase{0, 0, 1, 1, 2.5f, 100, "WDK_Yan.RTF.YanMoXS"},
        BookCase{0, 0, 1, 2, 1.0f, 50, "Zha.RTF.ShuiLiuType"}, BookCase{0, 1, 1, 0, 1.0f, 100, "WDK.Kong.RTF.yanmo"},
        BookCase{0, 1, 1, 1, 1.0f, 100, "Zha.Kong.RTF.JsB0"}, BookCase{0, 1, 0, 0, 1.0f, 100, "WDK.Kong.RTF.mju"},
        BookCase{0, 1, 1, 2, 1.0f, 30, "WDK.Kong.RTF.mju"}, BookCase{1, 0, 1, 0, 1.0f, 100, "YDK.Kong.RTF.JsQ"},
        BookCase{1, 0, 1, 1, 1.0f, 100, "YDK.Kong.RTF.JsB0"}, BookCase{1, 0, 1, 0, 2.5f, 100, "KDY_Yan.RTF.JsQ"},
        BookCase{1, 0, 1, 1, 2.5f, 100, "Zha.RTF.ShuiLiuType"}, BookCase{1, 0, 1, 2, 1.0f, 50, "YDK.Kong.RTF.e"},
        BookCase{1, 1, 1, 0, 1.0f, 100, "YDK.Kong.RTF.mju"}, BookCase{1, 1, 0, 0, 1.0f, 100, "YDK.Kong.RTF.Cp"},
        BookCase{1, 1, 0, 1, 1.0f, 100, "YDK.Kong.RTF.JsB0"}, BookCase{1, 1, 1, 2, 1.2f, 60, "YDK.Kong.RTF.mju"},
        BookCase{2, 0, 1, 0, 1.0f, 100, "WES.Yan.RTF.mju"}, BookCase{2, 0, 1, 1, 1.0f, 100, "Zha.Kong.RTF.JsB0"},
        BookCase{2, 0, 1, 0, 2.5f, 100, "WES.RTF.K"}, BookCase{2, 0, 0, 1, 2.5f, 100, "WES.Yan.RTF.JsB0"},
        BookCase{2, 1, 1, 0, 1.0f, 100, "WES.Yan.RTF.mju"}, BookCase{2, 1, 1, 2, 1.0f, 40, "WES.Yan.RTF.mju"},
        BookCase{2, 0, 0, 2, 1.0f, 40, "WES.Yan.RTF.mju"}),
    [](const testing::TestParamInfo<BookCase>& i) { return Name(i.param); });

TEST_F(WithCharts, WeirDischargeWithoutSillIsTheCodesFormula) {
  CShuiZhaVOVData s;
  RecordingBook book;
  s.m_pRtf = &book;
  s.m_fE = 2.5f;
  ASSERT_EQ(s.JiSuan(), 1);
  // sigma 1 (hs/H0 0.571), eps 1 (b = bs), m 0.385: Q = m B0 sqrt(2g) H0^1.5.
  EXPECT_NEAR(Result(book.text), 0.385f * 10.0f * std::sqrt(19.6f) * std::pow(3.5f, 1.5f), 0.01f);
  EXPECT_TRUE(book.Has("二、判断是否高淹没度出流。"));
  EXPECT_TRUE(book.Has("取为1"));
}

TEST_F(WithCharts, HighlySubmergedWeirUsesTheCombinedCoefficient) {
  CShuiZhaVOVData s;
  RecordingBook book;
  s.m_pRtf = &book;
  s.m_fE = 2.5f;
  s.m_fApproachHead = 0;
  s.m_fDownLevel = 95.75f;  // hs/H0 = 2.75/3 above 0.9
  ASSERT_EQ(s.JiSuan(), 1);
  const float mu0 = 0.877f + (2.75f / 3.0f - 0.65f) * (2.75f / 3.0f - 0.65f);
  EXPECT_NEAR(Result(book.text), mu0 * 2.75f * 10.0f * std::sqrt(19.6f * 0.25f), 0.01f);
  EXPECT_TRUE(book.Has("综合流量系数为：0.948"));
}

TEST_F(WithCharts, WesWeirBookListsItsCoefficientItems) {
  CShuiZhaVOVData s;
  RecordingBook book;
  s.m_pRtf = &book;
  s.m_nWeirType = 2;
  s.m_fE = 2.5f;
  s.m_nOpenings = 2;
  s.m_fB = 5.0f;
  s.m_fDesignHead = 3.5f;
  s.m_fUpWeirBottom = 93.0f - 3.5f;
  s.m_fDownLevel = 96.0f - 0.3535f;
  s.m_fDownWeirBottom = 96.0f - 5.25f;
  ASSERT_EQ(s.JiSuan(), 1);
  EXPECT_TRUE(book.Has("3、中墩收缩系数。"));
  EXPECT_TRUE(book.Has("4、淹没系数。"));
  EXPECT_TRUE(book.Has("WES淹淹没系数：K`淹~ = 0.20000。"));
  // C 2.208, Ka at H0/r 0.7 is the bound 0.036, Kp -0.001, K 0.2.
  const float L = 10.0f - 2.0f * (-0.001f + 0.036f) * 3.5f;
  EXPECT_NEAR(Result(book.text), 2.208f * 0.8f * L * std::pow(3.5f, 1.5f), 0.02f);
}

// The opening search on a sill steps by 1 mm and books every 50th opening it
// computes; the opening it settles on is booked after that row, and the
// opening that passes the head is computed and booked like any other.
TEST_F(WithCharts, SillOpeningSearchBooksTheOpeningPastTheHead) {
  // The flow state fills its ten columns as the stored book counts bytes, two a character.
  const std::string pastHead = "     3.000      堰流";
  CShuiZhaVOVData s;
  RecordingBook book;
  s.m_pRtf = &book;
  s.m_nWeirType = 1;
  s.m_nTarget = 2;
  s.m_fQ = 500;             // more than the weir passes
  s.m_fUpLevel = 95.9995f;  // H 2.9995: the opening 3.000 is the first past it
  s.m_fDownLevel = 94.9995f;
  EXPECT_EQ(s.JiSuan(), 1);
  const size_t fail = book.text.find("\x01" "06没有满足流量要求的闸孔开启度。");
  ASSERT_NE(fail, std::string::npos) << book.text;
  const size_t row = book.text.rfind(pastHead, fail);
  ASSERT_NE(row, std::string::npos) << book.text.substr(book.text.size() - 300);
  EXPECT_EQ(book.text.find('\n', row) + 4, fail);
}

TEST_F(WithCharts, SillOpeningSearchBooksTheSettledOpeningAfterItsFiftiethRow) {
  // The discharge at 1.000 m, read off a search that never settles, makes the
  // design discharge of one that settles there, on its 1000th trial.
  CShuiZhaVOVData probe;
  RecordingBook all;
  probe.m_pRtf = &all;
  probe.m_nWeirType = 1;
  probe.m_nTarget = 2;
  probe.m_fQ = 1e6f;
  probe.JiSuan();
  const std::string at = "     1.000      孔流";
  const size_t row = all.text.find(at);
  ASSERT_NE(row, std::string::npos);
  const float q = std::strtof(all.text.c_str() + row + at.size(), nullptr);
  CShuiZhaVOVData s;
  RecordingBook book;
  s.m_pRtf = &book;
  s.m_nWeirType = 1;
  s.m_nTarget = 2;
  s.m_fQ = q / 0.99f * (1 - 1e-4f);
  ASSERT_EQ(s.JiSuan(), 1) << book.text;
  const size_t first = book.text.find(at);
  ASSERT_NE(first, std::string::npos);
  const std::string line = book.text.substr(first, book.text.find('\n', first) + 1 - first);
  EXPECT_EQ(book.text.substr(first + line.size(), line.size()), line) << book.text.substr(first);
  EXPECT_TRUE(book.Has(line + line + "   \x01" "02经过计算，满足流量要求的闸门开启度为：1.000(m)。"));
}

// ---- failures ------------------------------------------------------------------

TEST_F(WithCharts, OpeningSearchesReportTheGapBetweenOrificeAndWeirFlow) {
  // With the defaults the gate passes at most 86 m3/s as an orifice and 112 as
  // a weir: no opening passes 100.
  for (int crest : {0, 1}) {
    CShuiZhaVOVData s;
    RecordingBook book;
    s.m_pRtf = &book;
    s.m_nWeirType = crest;
    s.m_nTarget = 2;
    EXPECT_EQ(s.JiSuan(), 1) << crest;
    EXPECT_TRUE(
        book.Has("\x01"
                 "06没有满足"))
        << book.text;
    EXPECT_FALSE(book.Has("\x01" "02经过计算"));
  }
}

TEST_F(WithCharts, WidthSearchThatCannotSettleFails) {
  CShuiZhaVOVData s;
  RecordingBook book;
  s.m_pRtf = &book;
  s.m_nWeirType = 2;
  s.m_nTarget = 2;
  s.m_fQ = 1000;
  EXPECT_EQ(s.JiSuan(), 1);
  EXPECT_TRUE(book.Has("当堰流时仍然不能满足所要求的流量。"));
}

TEST(SluiceSearch, StepSearchEndsWhenEveryOpeningIsSkipped) {
  // No chart for c/R 0.1 and a flow criterion no opening reaches: every
  // opening is skipped, and the search still stops at the head.
  ClearCoefficientCharts();
  CShuiZhaVOVData s;
  RecordingBook book;
  s.m_pRtf = &book;
  s.m_nWeirType = 1;
  s.m_nGateType = 1;
  s.m_nOutflowState = 0;
  s.m_nTarget = 2;
  s.m_fTrunnionHeight = 0.5f;
  s.m_fFlowCriterion = 2.0f;
  EXPECT_EQ(s.JiSuan(), 1);
  EXPECT_TRUE(book.Has("没有满足流量要求的闸孔开启度。"));
}

TEST(SluiceCharts, MissingChartsFallBackWithTheirOwnLine) {
  ClearCoefficientCharts();
  CShuiZhaVOVData s;
  s.m_nWeirType = 1;
  s.IniData();
  float sigma = 0;
  EXPECT_EQ(s.JS_XS_YanMo_KDY_WDK_Kong_hu(sigma, 1.0f), 0);
  EXPECT_FLOAT_EQ(sigma, 1.0f);
  EXPECT_NE(std::string(s.m_store[2]["WDK.Kong.RTF.yanmo"]).find("点超出曲线范围，默认为1"), std::string::npos);
  // Without its submergence curves the WES weir reduces nothing, and books
  // the 0 it used as a value found.
  float K = -1;
  s.m_nWeirType = 2;
  s.m_fDownWeirBottom = 96.0f - 5.25f;
  EXPECT_EQ(s.JS_XS_YanMo_WES_Yan(K), 1);
  EXPECT_FLOAT_EQ(K, 0.0f);
  EXPECT_STREQ(s.m_store[4]["WES.RTF.K"], "WES淹淹没系数：K`淹~ = 0.00000。");
}

TEST(SluiceCharts, DamagedChartIsRefusedAndLeftAbsent) {
  suite_test::BoxRecorder boxes;
  ClearCoefficientCharts();
  EXPECT_EQ(SetCoefficientChart("3-11-13", "##AQUAVERN_RUANJIAN_SHUIZHA_V1.0\n200,3\n"), 0);
  EXPECT_FALSE(HasCoefficientChart("3-11-13"));
  EXPECT_EQ(SetCoefficientChart("3-12-19", "//curves\n2\n1.0 3\n0,1\n"), 0);
  EXPECT_EQ(CoefficientCurves("3-12-19"), nullptr);
  float v = 0;
  EXPECT_EQ(LookupCoefficientChart("3-11-13", 0.1f, 0.1f, v), 1);
  EXPECT_EQ(SetCoefficientChart("3-11-13", nullptr), 1);
}

TEST_F(WithCharts, EachCalculationBooksOnlyWhatItRecords) {
  CShuiZhaVOVData s;
  RecordingBook first;
  s.m_pRtf = &first;
  s.m_nGateType = 1;
  ASSERT_EQ(s.JiSuan(), 1);
  ASSERT_TRUE(s.m_store[2].HasVar("WDK.Kong.RTF.yanmo"));
  // Free outflow records no submergence: the drowned line must not linger.
  RecordingBook second;
  s.m_pRtf = &second;
  s.m_nOutflowState = 0;
  ASSERT_EQ(s.JiSuan(), 1);
  EXPECT_FALSE(s.m_store[2].HasVar("WDK.Kong.RTF.yanmo"));
}

// A WES weir whose discharge coefficient has no chart value records no line
// and computes with C = 1: a second calculation of the item must not book the
// first one's C beside that discharge.
TEST_F(WithCharts, WesWeirWithoutAChartValueBooksNoEarlierCoefficient) {
  CShuiZhaVOVData s;
  s.m_nWeirType = 2;
  s.m_fE = 2.5f;
  s.m_fDesignHead = 3.5f;
  s.m_fUpWeirBottom = 93.0f - 3.5f;
  RecordingBook first;
  s.m_pRtf = &first;
  ASSERT_EQ(s.JiSuan(), 1);
  ASSERT_TRUE(first.Has("WES实用堰的流量系数为：C = 2.20800。")) << first.text;
  ClearCoefficientCharts();
  RecordingBook second;
  s.m_pRtf = &second;
  ASSERT_EQ(s.JiSuan(), 1);
  EXPECT_FALSE(second.Has("C = 2.20800")) << second.text;
}

TEST_F(WithCharts, SketchFollowsCrestFlowAndGate) {
  struct Case {
    int crest, gate, edge, sharp;
    float e;
    const char* name;
  } cases[] = {{0, 0, 0, 0, 2.5f, "KDY_WDK_YAN"},        {0, 1, 0, 0, 1, "KDY_WDK_KONG_HU"},
               {0, 0, 0, 0, 1, "KDY_WDK_KONG_PING"},     {1, 0, 0, 0, 2.5f, "KDY_YDK_YAN_ZHIJIAO"},
               {1, 1, 1, 0, 2.5f, "KDY_YDK_YAN_XIUYUAN"}, {1, 1, 0, 0, 1, "KDY_YDK_KONG_HU"},
               {1, 0, 0, 0, 1, "KDY_YDK_KONG_PING"},     {2, 0, 0, 0, 2.5f, "WES_YAN"},
               {2, 1, 0, 0, 1, "WES_KONG_HU"},           {2, 0, 0, 0, 1, "WES_KONG_PING1"},
               {2, 0, 0, 1, 1, "WES_KONG_PING2"}};
  suite_test::TempDir dir;
  const CString previous = G_strWorkPath;
  G_strWorkPath = dir.Folder().c_str();
  struct Restore {
    CString path;
    ~Restore() { G_strWorkPath = path; }
  } restore{previous};
  for (const Case& c : cases) {
    CShuiZhaVOVData s;
    s.m_nWeirType = c.crest;
    s.m_nGateType = c.gate;
    s.m_nInletEdge = c.edge;
    s.m_nSharpEdge = c.sharp;
    s.m_fE = c.e;
    s.IniData();
    EXPECT_STREQ(s.SketchName(), c.name);
    // Its drawing shows the crest, the gate and the labels of the levels.
    s.SetFileName(c.name);
    CBase_SGT pen;
    pen.New_MemDxf();
    pen.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    pen.Write_Tables();
    pen.SetCurStyle("HZ");
    ASSERT_EQ(s.Draw_JianTu(&pen), 1);
    const std::string file = dir.File(std::string(c.name) + "_JG.DXF");
    const suite_test::DxfAudit a = suite_test::AuditDxf(file);
    if (!a.skipped) {
      EXPECT_TRUE(a.Clean()) << a.output;
    }
    DXF d;
    ASSERT_EQ(d.Read_FileDxf_To_Mem(file.c_str()), 1);
    std::string texts;
    int arcs = 0, heads = 0;
    for (const DxfEntity* e = d.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType == DXF_TEXT) texts += std::string(static_cast<const DxfText*>(e)->m_strText) + "|";
      if (e->m_nType == DXF_ARC) ++arcs;
      // The arrow heads of the measures are small beside the sketch's labels.
      if (e->m_nType == DXF_SOLID) {
        const auto* head = static_cast<const DxfSolid*>(e);
        ++heads;
        for (int k = 1; k < 4; ++k)
          EXPECT_LT(std::hypot(head->m_fX[k] - head->m_fX[0], head->m_fY[k] - head->m_fY[0]), 1.5f) << c.name;
      }
    }
    EXPECT_GT(heads, 0) << c.name;
    EXPECT_NE(texts.find("上游水位|下游水位|堰顶高程|H|hs|"), std::string::npos) << c.name << texts;
    EXPECT_EQ(texts.find("|e|") != std::string::npos, c.e < 2) << c.name;  // the opening only under a gate
    EXPECT_EQ(texts.find("|R|") != std::string::npos, c.gate == 1) << c.name;
    EXPECT_EQ(arcs, (c.gate == 1 ? 1 : 0) + (c.crest == 2 || (c.crest == 1 && c.edge == 1) ? 1 : 0)) << c.name;
  }
  EXPECT_EQ(CShuiZhaVOVData().Draw_JianTu(nullptr), -1);
}

}  // namespace
