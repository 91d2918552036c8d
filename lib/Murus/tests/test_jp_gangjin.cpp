// The anchor bar set: its texts, parsing, diameters by edition and areas.
#include <gtest/gtest.h>

#include <cstdio>

#include "codebook/gangjin.h"
#include "drawkit3d/globals.h"
#include "murus/jp_gangjin.h"
#include "suite/test_support.h"

namespace {

// The edition lives in the global G_guifan, so it is saved before each test and put back after it,
// even when an assertion fails.
class BarSet : public ::testing::Test {
 protected:
  void SetUp() override { m_edition = G_guifan; }
  void TearDown() override { G_guifan = m_edition; }
  int m_edition = 0;
};

TEST_F(BarSet, TextsOfBarsAndStrands) {
  G_guifan = 2010;
  CJP_GangJin_T bars;
  CString expected;
  // The expected text comes from CGangJin with one bar of 20, not from a literal, so both
  // formatters must agree.
  CGangJin(0, 1, 2, 20).ToString(&expected, 0);
  EXPECT_EQ(bars.GetString(0), expected);
  EXPECT_EQ(bars.m_strText, expected);

  CJP_GangJin_T strands(3, 15.2f, 2);
  strands.m_nType = 1;
  EXPECT_EQ(strands.GetString(0), CString("3s15.2"));

  struct Case {
    const char* text;
    // "  25 " gives no count, so the 3 from the constructor stays; sizes 25 and 5 read back as
    // 21.6 and 8.6.
    int count;
    float d;
  } cases[] = {{"3s15.2", 3, 15.2f}, {"  25 ", 3, 21.6f}, {"2s5", 2, 8.6f}, {"4s12.7", 4, 12.7f}};
  for (const Case& c : cases) {
    CJP_GangJin_T s(3, 15.2f, 2);
    s.m_nType = 1;
    EXPECT_EQ(s.ResolveString(c.text), 1) << c.text;
    EXPECT_EQ(s.GetNumber(), c.count) << c.text;
    EXPECT_FLOAT_EQ(s.GetDiameter(), c.d) << c.text;
  }

  CJP_GangJin_T parsed;
  EXPECT_EQ(parsed.ResolveString(expected), 1);
  EXPECT_EQ(parsed.GetNumber(), 1);
  EXPECT_FLOAT_EQ(parsed.GetDiameter(), 20);
  // A failed parse returns -1 and leaves the diameter at 20.
  EXPECT_EQ(parsed.ResolveString("not a bar"), -1);
  EXPECT_FLOAT_EQ(parsed.GetDiameter(), 20);
}

TEST_F(BarSet, SetTakesOnlyListedDiametersAndGradesOfTheEdition) {
  G_guifan = 2002;
  CJP_GangJin_T s(1, 9.5f, 3);
  s.m_nType = 1;
  s.Set(2, 9, 12.7f);
  EXPECT_EQ(s.GetNumber(), 2);
  EXPECT_FLOAT_EQ(s.GetDiameter(), 12.7f);
  EXPECT_EQ(s.GetDegree(), 3);  // 9 is beyond the four grades of this edition

  G_guifan = 2010;
  CJP_GangJin_T b;
  // Each argument is judged by itself: a count of 0 leaves one bar, and grade 3 is taken although
  // the diameter is refused.
  b.Set(0, 3, 15);
  EXPECT_EQ(b.GetNumber(), 1);
  EXPECT_FLOAT_EQ(b.GetDiameter(), 20);  // 15 mm is not a listed bar
  EXPECT_EQ(b.GetDegree(), 3);
  b.Set(4, 2, 25);
  EXPECT_FLOAT_EQ(b.GetDiameter(), 25);
}

TEST_F(BarSet, AreasByKindAndEdition) {
  struct Case {
    int edition, type, count;
    float d;
    int strandType;
    // Bars use the full circle, 2 × π × 20² / 4 = 628.3185; strands use a nominal area below it,
    // 140 for 15.2 where the circle gives about 181.5.
    float area;
  } cases[] = {
      {2010, 1, 2, 12.9f, 1, 169.6f}, {2010, 1, 1, 15.2f, 0, 140.0f}, {2010, 1, 1, 21.6f, 0, 285.0f},
      {2002, 1, 1, 15.7f, 0, 150.0f}, {2002, 1, 3, 8.74f, 1, 115.8f}, {2010, 0, 2, 20.0f, 0, 628.3185f},
  };
  for (const Case& c : cases) {
    G_guifan = c.edition;
    CJP_GangJin_T s(c.count, c.d, 2);
    s.m_nType = c.type;
    EXPECT_NEAR(s.GetAs(c.strandType), c.area, 0.01) << c.edition << " " << c.d;
  }
}

TEST_F(BarSet, SavedAndLoadedWithItsTextRebuilt) {
  G_guifan = 2010;
  suite_test::TempDir dir("murus");
  const std::string path = dir.File("bars.txt");
  CJP_GangJin_T s(6, 28, 3);
  FILE* fp = std::fopen(path.c_str(), "w");
  s.Save(fp);
  // Closing flushes the text, which must be on disk before the second open reads it.
  std::fclose(fp);
  CJP_GangJin_T r;
  fp = std::fopen(path.c_str(), "r");
  r.Load(fp);
  std::fclose(fp);
  EXPECT_EQ(r.GetNumber(), 6);
  EXPECT_FLOAT_EQ(r.GetDiameter(), 28);
  EXPECT_EQ(r.GetDegree(), 3);
  EXPECT_EQ(r.m_strText, s.GetString(0));
  // A null file also answers 1, so this result does not prove that anything was written.
  EXPECT_EQ(r.Save(nullptr), 1);
}

}  // namespace
