// Influence radius, equivalent radius and the pit inflow of every model.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "wellpoint/DewaterCalc.h"

using namespace wellpoint;

namespace {

// The tests fill a CDewaterItem, copy it into a CDewaterCalc, run CalcRadius and then CalcInflow,
// and compare the results with figures obtained apart from the calculation. The order matters:
// CalcInflow reads the R and r0 held in the calc object, and a changed item has to be copied again
// before it counts. A null FILE* runs the calculation without a book, while Book captures the
// written lines where the wording is tested. Refusals are looked up in the global message log,
// which outlives a single test.
void Rectangle(CDewaterItem& item, float w, float h) {
  item.m_nPitPoints = 4;
  item.m_PitPoints[0] = {0, 0, 0};
  item.m_PitPoints[1] = {w, 0, 0};
  item.m_PitPoints[2] = {w, h, 0};
  item.m_PitPoints[3] = {0, h, 0};
}

// What the calculation writes into its book, as text.
struct Book {
  // An unnamed temporary file that the C library removes once the destructor closes it.
  FILE* fp = std::tmpfile();
  ~Book() { std::fclose(fp); }
  std::string Text() {
    // A stream used for both writing and reading needs a flush or a reposition between the two.
    // Reading then runs to the end of the file, so a second call returns the same text, as the
    // failure message in the radius test relies on.
    std::fflush(fp);
    std::rewind(fp);
    std::string s;
    char buf[512];
    while (std::fgets(buf, sizeof buf, fp)) s += buf;
    return s;
  }
};

// Looks for the text anywhere in the log, including messages left by earlier tests, so a caller
// has to clear the log before the run it asks about.
bool LogHas(const char* text) {
  for (const JsMessage& m : MessageLog())
    if (std::string(m.text.GetString()).find(text) != std::string::npos) return true;
  return false;
}

}  // namespace

// The expected values fit 0.29·(40 + 20) = 17.4 for codes 0 and 1, √(800/π) = 15.96 for code 3 and
// 0.565·√800 = 15.98 for code 2. The last two lie only 0.02 apart, hence the tolerance of 0.005.
TEST(Radius, EquivalentRadiusOfAFortyByTwentyPitFollowsTheCode) {
  struct Case {
    int code;
    float r0;
  } cases[] = {{0, 17.4f}, {1, 17.4f}, {3, 15.96f}, {2, 15.98f}};
  for (const Case& c : cases) {
    CDewaterItem item;
    Rectangle(item, 40, 20);
    item.m_nGuiFan = c.code;
    CDewaterCalc calc;
    calc.CopyFromItem(&item);
    calc.CalcRadius(nullptr);
    EXPECT_NEAR(calc.m_fR0, c.r0, 0.005f) << "code " << c.code;
  }
}

TEST(Radius, AFourPointOutlineWhoseSidesDifferIsNoRectangle) {
  CDewaterItem item;
  Rectangle(item, 40, 20);
  // The area becomes (40 + 40.02)/2 · 20 = 800.2, so the circle of equal area has a radius of
  // about 15.96. The rectangle rule would give about 17.4, which the tolerance cannot confuse with
  // it.
  item.m_PitPoints[2].x = 40.02f;  // opposite sides differ by 0.02 m
  item.m_nGuiFan = 0;
  CDewaterCalc calc;
  calc.CopyFromItem(&item);
  calc.CalcRadius(nullptr);
  EXPECT_NEAR(calc.m_fR0, std::sqrt(800.2f / kPi), 0.01f);
}

TEST(Radius, InfluenceRadiusByCodeAndByTheUser) {
  CDewaterItem item;  // code 3, phreatic, s_w 5 raised to 10
  CDewaterCalc calc;
  calc.CopyFromItem(&item);
  Book book;
  // Here R = 2·10·√(17.3·12) = 288.167, with 12 as the head H.
  calc.CalcRadius(book.fp);
  EXPECT_NEAR(calc.m_fRadius, 288.17f, 0.01f);
  EXPECT_NE(book.Text().find("7.3.11 确定降水影响半径 R = 288.167(m)"), std::string::npos) << book.Text();

  // Taken as it stands, 4 m would give 2·4·√(17.3·12) = 115.3; the unchanged 288.17 shows that the
  // minimum of 10 m applies.
  item.m_fSw = 4;  // still 10 m
  calc.CopyFromItem(&item);
  calc.CalcRadius(nullptr);
  EXPECT_NEAR(calc.m_fRadius, 20 * std::sqrt(17.3f * 12), 0.01f);

  // The well drawdown is still 4 here, so 144.08 = 2·5·√(17.3·12) can only come from the design
  // drawdown of 5.
  item.m_nGuiFan = 0;  // S itself
  calc.CopyFromItem(&item);
  calc.CalcRadius(nullptr);
  EXPECT_NEAR(calc.m_fRadius, 144.08f, 0.01f);

  item.m_nWaterType = kConfined;  // Sichardt: 10 s √k
  calc.CopyFromItem(&item);
  calc.CalcRadius(nullptr);
  EXPECT_NEAR(calc.m_fRadius, 10 * 5 * std::sqrt(17.3f), 0.01f);

  // Mode 0 takes m_fR as given, whatever the code and water type left over from the steps above.
  item.m_nRMode = 0;
  item.m_fR = 123.0f;
  Book user;
  calc.CopyFromItem(&item);
  calc.CalcRadius(user.fp);
  EXPECT_FLOAT_EQ(calc.m_fRadius, 123.0f);
  EXPECT_NE(user.Text().find("用户根据经验，确定降水影响半径R = 123.000(m)"), std::string::npos);
}

TEST(Inflow, DefaultItemUnderTheTwoEditionsOfTheBuildingPitCode) {
  CDewaterItem item;
  CDewaterCalc calc;
  calc.CopyFromItem(&item);
  calc.CalcRadius(nullptr);
  EXPECT_NEAR(calc.m_fR0, 16.926f, 0.001f);
  // With S = 5, π·17.3·(2·12 − 5)·5 / ln(1 + 288.17/16.926) gives 1785.5. The well drawdown of 10
  // enters through R alone.
  EXPECT_NEAR(calc.CalcInflow(nullptr), 1785.5f, 0.5f);
  EXPECT_EQ(calc.WellCount(calc.CalcInflow(nullptr)), 40);
  item.m_nGuiFan = 0;
  calc.CopyFromItem(&item);
  // R has to be worked out again after the change of code. With the old 288.17 the decimal formula
  // would give about 1788, close to the code 3 result, instead of 2294.8.
  calc.CalcRadius(nullptr);
  EXPECT_NEAR(calc.m_fRadius, 144.08f, 0.01f);
  EXPECT_NEAR(calc.CalcInflow(nullptr), 2294.8f, 0.5f);
}

// Every inflow formula: a 2 m × 1 m pit (r0 0.87 m under codes 0 and 1,
// 0.798/0.799 m under 3/2), R 100 m given, H 20, S 5, k 17.3, l 6, b1 20,
// b2 30; values worked out separately in double precision from the codes'
// formulas; 0 where the code has no model.
struct InflowCase {
  // Names may repeat between rows of different codes, since the code is appended to the test name.
  const char* name;
  // water is 0 confined, 1 phreatic, 2 mixed; full is 1 for full penetration; boundary is 0 far, 1
  // bank, 2 two bodies, 3 impervious; shape 1 is the linear pit.
  int water, full, boundary, code, shape, thick;
  float b1, M;
  // Zero marks a combination that must be refused, so a row cannot ask for a genuine inflow of
  // zero.
  float Q;
};

class InflowFormula : public ::testing::TestWithParam<InflowCase> {};

TEST_P(InflowFormula, GivesTheCodesValue) {
  const InflowCase& c = GetParam();
  CDewaterItem item;
  Rectangle(item, 2, 1);
  item.m_nWaterType = c.water;
  item.m_nWellType = c.full;
  item.m_nBoundary = c.boundary;
  item.m_nGuiFan = c.code;
  item.m_nShape = c.shape;
  item.m_nThickAquifer = c.thick;
  item.m_fB1 = c.b1;
  item.m_fB2 = 30;
  item.m_fM = c.M;
  item.m_fH = 20;
  item.m_fSd = 5;
  item.m_fL = 6;
  // Enters the linear rows: the confined one is 2·17.3·97·10·5/100 = 1678.1.
  item.m_fPitLength = 97;
  item.m_nRMode = 0;
  item.m_fR = 100;
  // The log and the error code are global. Without clearing them, a refusal from an earlier row
  // could satisfy LogHas in this one.
  ClearMessageLog();
  JS_ERROR_CODE = 0;
  CDewaterCalc calc;
  calc.CopyFromItem(&item);
  calc.CalcRadius(nullptr);
  const float Q = calc.CalcInflow(nullptr);
  if (c.Q == 0) {
    EXPECT_EQ(Q, 0.0f);
    EXPECT_TRUE(LogHas("规范无此模型"));
    // The bitmap is chosen by the item and the inflow by the calc object, so a model added to only
    // one of them fails here.
    EXPECT_EQ(item.GetModelBitmap(), kNoModelBitmap) << "the picture and the formula disagree";
  } else {
    // A tolerance of 0.1 % is narrow enough to tell the codes apart: the first row allows about ±2
    // around 2003.4, while code 3 gives 1965.6.
    EXPECT_NEAR(Q, c.Q, 0.001f * c.Q);
    EXPECT_NE(item.GetModelBitmap(), kNoModelBitmap);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InflowFormula,
    ::testing::ValuesIn(std::initializer_list<InflowCase>{
    {"phreatic full far", 1, 1, 0, 0, 0, 0, 20.0f, 10.0f, 2003.4296f},
    {"phreatic full far", 1, 1, 0, 3, 0, 0, 20.0f, 10.0f, 1965.5613f},
    {"phreatic full linear", 1, 1, 0, 2, 1, 0, 20.0f, 10.0f, 1573.2188f},
    {"phreatic full bank", 1, 1, 1, 0, 0, 0, 20.0f, 10.0f, 2487.4969f},
    {"phreatic full two bodies", 1, 1, 2, 0, 0, 0, 20.0f, 10.0f, 2682.7539f},
    {"phreatic full impervious", 1, 1, 3, 0, 0, 0, 20.0f, 10.0f, 1683.4506f},
    {"phreatic partial far", 1, 0, 0, 0, 0, 0, 20.0f, 10.0f, 650.1295f},
    {"phreatic partial far", 1, 0, 0, 3, 0, 0, 20.0f, 10.0f, 1179.1082f},
    {"phreatic partial bank thin", 1, 0, 1, 0, 0, 0, 20.0f, 10.0f, 1772.5359f},
    {"phreatic partial bank thick b>l", 1, 0, 1, 0, 0, 1, 20.0f, 10.0f, 1908.5042f},
    {"phreatic partial bank thick b<=l", 1, 0, 1, 0, 0, 1, 3.0f, 10.0f, 3167.8108f},
    {"phreatic partial two bodies", 1, 0, 2, 0, 0, 0, 20.0f, 10.0f, 0.0000f},
    {"phreatic partial impervious", 1, 0, 3, 0, 0, 0, 20.0f, 10.0f, 1388.4908f},
    {"confined full far", 0, 1, 0, 0, 0, 0, 20.0f, 10.0f, 1143.9788f},
    {"confined full far", 0, 1, 0, 3, 0, 0, 20.0f, 10.0f, 1123.1779f},
    {"confined full linear", 0, 1, 0, 2, 1, 0, 20.0f, 10.0f, 1678.1000f},
    {"confined full bank", 0, 1, 1, 0, 0, 0, 20.0f, 10.0f, 1420.3862f},
    {"confined full two bodies", 0, 1, 2, 0, 0, 0, 20.0f, 10.0f, 1531.8800f},
    {"confined full impervious", 0, 1, 3, 0, 0, 0, 20.0f, 10.0f, 957.6248f},
    {"confined partial far", 0, 0, 0, 0, 0, 0, 20.0f, 10.0f, 979.9288f},
    {"confined partial far", 0, 0, 0, 3, 0, 0, 20.0f, 10.0f, 957.6431f},
    {"confined partial bank 2l<=b", 0, 0, 1, 0, 0, 0, 20.0f, 10.0f, 1681.0239f},
    {"confined partial bank 2l>b", 0, 0, 1, 0, 0, 0, 3.0f, 10.0f, 2683.7722f},
    {"confined partial two bodies", 0, 0, 2, 0, 0, 0, 20.0f, 10.0f, 0.0000f},
    {"confined partial impervious", 0, 0, 3, 0, 0, 0, 20.0f, 10.0f, 585.8660f},
    {"mixed full far", 2, 1, 0, 0, 0, 0, 20.0f, 14.0f, 1591.2955f},
    {"mixed full far", 2, 1, 0, 3, 0, 0, 20.0f, 14.0f, 1561.2173f},
    {"mixed full bank", 2, 1, 1, 0, 0, 0, 20.0f, 14.0f, 0.0000f},
    {"mixed full two bodies", 2, 1, 2, 0, 0, 0, 20.0f, 14.0f, 0.0000f},
    {"mixed full impervious", 2, 1, 3, 0, 0, 0, 20.0f, 14.0f, 2662.1971f},
    {"mixed partial far", 2, 0, 0, 0, 0, 0, 20.0f, 14.0f, 0.0000f},
    {"mixed partial bank", 2, 0, 1, 0, 0, 0, 20.0f, 14.0f, 1762.1557f},
    {"mixed partial two bodies", 2, 0, 2, 0, 0, 0, 20.0f, 14.0f, 0.0000f},
    {"mixed partial impervious", 2, 0, 3, 0, 0, 0, 20.0f, 14.0f, 1280.7988f},
    }),
    [](const ::testing::TestParamInfo<InflowCase>& info) {
      std::string n = info.param.name;
      // Test names must be unique and free of punctuation. "b>l" becomes "b_l" and "b<=l" becomes
      // "b__l", so such rows stay distinct, but two rows with the same words and code would clash.
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n + "_code" + std::to_string(info.param.code);
    });

// 1.366 and 2.73 are π/ln 10 and 2π/ln 10: the decimal forms of the older
// editions and the natural forms of JGJ 120-2012 agree for one R and r0.
TEST(Inflow, DecimalAndNaturalFormsAgreeForTheSameRadii) {
  for (int water : {kPhreatic, kConfined}) {
    CDewaterItem item;
    item.m_nWaterType = water;
    item.m_fH = 20;
    item.m_fM = 10;
    CDewaterCalc old, now;
    item.m_nGuiFan = 0;
    // The copy has to come before the code changes to 3, because both objects are filled from the
    // same item.
    old.CopyFromItem(&item);
    item.m_nGuiFan = 3;
    now.CopyFromItem(&item);
    // R and r0 are set by hand and CalcRadius is left out, since it would replace them with values
    // that differ by code.
    old.m_fRadius = now.m_fRadius = 150;
    old.m_fR0 = now.m_fR0 = 15;
    // The rounded constants leave ratios of 1.366·ln 10/π ≈ 1.0012 and 2.73·ln 10/2π ≈ 1.0005,
    // both within 0.002.
    EXPECT_NEAR(old.CalcInflow(nullptr) / now.CalcInflow(nullptr), 1.0, 0.002) << water;
  }
}

TEST(Inflow, BeijingUnsteadyCaseWritesBothLinesAndReturnsTheComputedInflow) {
  CDewaterItem item;
  item.m_nGuiFan = kDB11_489_2007;
  item.m_nFlow = 1;
  // This total goes into the book as the adopted value, while the return value stays the
  // steady-flow result.
  item.m_fQTotal = 999;
  CDewaterCalc calc;
  calc.CopyFromItem(&item);
  calc.CalcRadius(nullptr);
  Book book;
  const float Q = calc.CalcInflow(book.fp);
  EXPECT_NE(Q, 999.0f);
  EXPECT_NE(book.Text().find("稳定流计算基坑涌水量"), std::string::npos);
  EXPECT_NE(book.Text().find("基坑涌水量实际采用值 = 999.000(m3/d)"), std::string::npos);
}

TEST(Inflow, ResistanceTermReadsItsTableLinearlyAndClampsOutside) {
  CDewaterCalc calc;
  // v = l/m = 0.3 under mode 0: A halfway between 5.5 and 3.8.
  const float m = 10, l = 3, r0 = 2;
  // Here 2·ln 20 = 5.99, so the term is (5.99 − 4.65)·10/6 − 1.38 ≈ 0.86. The object is never
  // loaded from an item: the arguments are all this call is given.
  EXPECT_NEAR(calc.ResistanceTerm(0, r0, l, m), (2 * std::log(4 * m / r0) - 4.65f) * m / (2 * l) - 1.38f, 1e-4);
  // v = l/(2m) = 0.01 below the table: A = 12.
  EXPECT_NEAR(calc.ResistanceTerm(1, r0, 0.2f, m), (2 * std::log(4 * m / r0) - 12) * m / 0.2f - 1.38f, 1e-2);
}

// The phreatic full-penetration inflow multiplies k, (2H − S) and S from the
// left, as the codes write it; multiplying (2H − S)·S first moves the last
// digit of a single-precision result (k 1, H 8, S 4.4 is such a case).
TEST(Inflow, PhreaticFullPenetrationMultipliesInTheCodesOrder) {
  struct Case {
    int code, boundary;
  } cases[] = {{0, 0}, {3, 0}, {0, 1}, {0, 2}, {0, 3}};
  for (const Case& c : cases) {
    CDewaterItem item;
    Rectangle(item, 40, 20);
    item.m_nGuiFan = c.code;
    item.m_nWaterType = kPhreatic;
    item.m_nWellType = 1;
    item.m_nBoundary = c.boundary;
    item.m_nRMode = 0;
    item.m_fR = 100;
    item.m_fK = 1;
    item.m_fH = 8;
    item.m_fSd = 4.4f;
    item.m_fB1 = 20;
    item.m_fB2 = 30;
    CDewaterCalc calc;
    calc.CopyFromItem(&item);
    calc.CalcRadius(nullptr);
    // Both radii are read back from the object, so an error in CalcRadius does not show here and
    // only the inflow arithmetic is compared.
    const float R = calc.m_fRadius, r0 = calc.m_fR0, b1 = 20, b2 = 30;
    // volatile makes each product be stored as a float before the next factor is applied, so the
    // compiler can neither regroup the factors nor carry extra precision. The exact comparison
    // below depends on it.
    volatile float top = (c.code == 3 ? kPi : 1.366f) * item.m_fK;
    top = top * (2 * item.m_fH - item.m_fSd);
    top = top * item.m_fSd;
    float log = 0;
    switch (c.boundary) {
      // The quotient is written as (R + r0)/r0 because 1 + R/r0 may round differently in single
      // precision.
      case 0: log = c.code == 3 ? std::log((R + r0) / r0) : std::log10((R + r0) / r0); break;
      case 1: log = std::log10(2 * b1 / r0); break;
      // With b1 20 and b2 30 the cosine is cos(−π/10) ≈ 0.951; its sign does not depend on which
      // bank is nearer.
      case 2: log = std::log10(2 * (b1 + b2) / (kPi * r0) * std::cos(kPi * (b1 - b2) / (2 * (b1 + b2)))); break;
      default: log = std::log10((R + r0) * (R + r0) / (r0 * (r0 + 2 * b1))); break;
    }
    EXPECT_EQ(calc.CalcInflow(nullptr), top / log) << "code " << c.code << " boundary " << c.boundary;
  }
}
