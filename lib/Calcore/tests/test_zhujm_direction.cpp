// The column design's main faces, its biaxial test and the constructional
// column's area.
#include <gtest/gtest.h>

#include "calcore/ZhuJMJiSuan.h"

namespace {

// Direction 1 wins a tie: moments of 100 and 100 give 1, and 0 needs My above Mx, as 100.001 is.
// Without moments the sides decide: 400 x 600 gives 0 and a square gives 1. The constructional
// square, the I-section and the round section give 1 although only My acts.
TEST(ZhuJMDirection, MainFacesBySectionAndMoments) {
  struct Case {
    const char* what;
    int kind, shape;
    float b, h, Mx, My;
    int fallback, expected;
  } cases[] = {
      {"equal moments", 0, 0, 400, 600, 100, 100, 0, 1},
      {"width moment larger", 0, 0, 400, 600, 100, 100.001f, 0, 0},
      {"depth moment only", 0, 0, 600, 400, 50, 0, 0, 1},
      {"width moment only", 0, 0, 400, 600, 0, 50, 0, 0},
      {"no moment, deep", 0, 0, 400, 600, 0, 0, 0, 0},
      {"no moment, deep, for the drawing", 0, 0, 400, 600, 0, 0, 1, 1},
      {"no moment, square", 0, 0, 400, 400, 0, 0, 0, 1},
      {"constructional, deep", 4, 0, 240, 370, 0, 80, 0, 0},
      {"constructional, square", 4, 0, 240, 240, 0, 80, 0, 1},
      {"I-section", 0, 1, 200, 600, 0, 80, 0, 1},
      {"round", 0, 2, 500, 500, 0, 80, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CZhuJMData d;
    d.m_nZhuType = c.kind, d.m_nJMType = c.shape, d.m_fB = c.b, d.m_fH = c.h, d.m_fMx = c.Mx, d.m_fMy = c.My;
    // Matters here only to the deep section without moments, whose result turns from 0 to 1 when
    // this is set.
    d.m_bFrameData = c.fallback;
    // Starts at the opposite value, so a call that leaves the direction unwritten fails the row.
    d.m_nFangXiang = 1 - c.expected;
    CZhuJMJiSuan calc;
    calc.m_pData = &d;
    // The direction is told through the document; the call itself only
    // reports that it ran.
    EXPECT_EQ(calc.GetPeiJinFangXiang(), 1);
    EXPECT_EQ(d.m_nFangXiang, c.expected);
  }
}

// The rows vary one condition at a time: a rectangle, N above zero, and a second moment whose
// cut-off lies between 0.0002 and 0.002.
TEST(ZhuJMDirection, BiaxialCompressionTest) {
  struct Case {
    int shape;
    float N, Mx, My;
    int expected;
  } cases[] = {
      {0, 500, 100, 0.0002f, 0},  // a moment of 0.0002 is no second moment
      {0, 500, 100, 0.002f, 1},
      {0, 0, 100, 50, 0},         // no compression
      {0, -100, 100, 50, 0},
      {1, 500, 100, 50, 0},       // not a rectangle
      {2, 500, 100, 50, 0},
  };
  for (const Case& c : cases) {
    CZhuJMData d;
    d.m_nJMType = c.shape, d.m_fN = c.N, d.m_fMx = c.Mx, d.m_fMy = c.My;
    CZhuJMJiSuan calc;
    calc.m_pData = &d;
    EXPECT_EQ(calc.IsSPY(), c.expected) << c.N << " " << c.My;
  }
}

TEST(ZhuJMDirection, ConstructionalColumnArea) {
  struct Case {
    int type;
    float area;
  } cases[] = {{0, 460.8f}, {1, 460.8f}, {2, 345.6f}, {3, 345.6f}};
  for (const Case& c : cases) {
    CZhuJMData d;
    // Kind 4 is the constructional column; its type then picks the ratio, 0.8 % of 57600 being
    // 460.8.
    d.m_nZhuType = 4, d.m_nGZType = c.type, d.m_fB = d.m_fH = 240;
    CZhuJMResult r;
    // A marker value: the calculation must fill the total and leave this face's area alone.
    r.m_fAsShang = 7;
    CZhuJMJiSuan calc;
    calc.m_pData = &d;
    EXPECT_EQ(calc.CalColumnGZ(r), 1);
    EXPECT_NEAR(r.m_fAsAll, c.area, 0.01f) << c.type;  // 240 x 240 x 0.8 % or 0.6 %
    EXPECT_EQ(r.m_fAsShang, 7);
  }
}

}  // namespace
