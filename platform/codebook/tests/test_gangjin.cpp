#include <gtest/gtest.h>

#include "codebook/codebook.h"
#include "drawkit3d/globals.h"

namespace {

struct ParseCase {
  const char* text;
  int presetKind;
  int presetGrade;
  const char* printed;  // ToString(0) after the parse
  int kind, grade, count1, diameter1, spacing, count2, diameter2;
  float area;
};

const ParseCase kParse[] = {
    {"12D20", 0, 1, "12D20", 0, 2, 12, 20, 0, 0, 0, 3769.91f},
    {"4D20", 0, 2, "4D20", 0, 2, 4, 20, 0, 0, 0, 1256.64f},
    {"2D20+3D16", 0, 2, "2D20+3D16", 0, 2, 2, 20, 0, 3, 16, 1231.50f},
    {"D16@900", 1, 2, "D16@900", 1, 2, 1, 16, 900, 0, 0, 223.40f},
    {"d8@200", 2, 2, "d8@200", 2, 1, 1, 8, 200, 0, 0, 251.33f},
    {"D18@270", 0, 2, "D18@270", 2, 2, 1, 18, 270, 0, 0, 942.48f},
    {"D12@200+D10@200", 0, 2, "D12@200+D10@200", 2, 2, 1, 12, 200, 1, 10, 958.19f},
    {"  4E25 \r\n", 0, 2, "4E25", 0, 3, 4, 25, 0, 0, 0, 1963.50f},
    {"D20", 0, 2, "1D20", 0, 2, 1, 20, 0, 0, 0, 314.16f},
    {"2D20+2D20", 0, 2, "4D20", 0, 2, 4, 20, 0, 0, 0, 1256.64f},
    {"6d10", 0, 2, "6d10", 0, 1, 6, 10, 0, 0, 0, 471.24f},
    {"8R32", 0, 2, "8R32", 0, 8, 8, 32, 0, 0, 0, 6433.98f},
    {"3G28+2G25", 0, 2, "3G28+2G25", 0, 5, 3, 28, 0, 2, 25, 2829.0f},
    {"2P25", 0, 2, "2P25", 0, 6, 2, 25, 0, 0, 0, 981.75f},
    {"Q12@100", 2, 2, "Q12@100", 2, 7, 1, 12, 100, 0, 0, 1130.97f},
    {"6%%13120", 0, 1, "6D20", 0, 2, 6, 20, 0, 0, 0, 1884.96f},
    {"4Φ22", 0, 4, "4F22", 0, 4, 4, 22, 0, 0, 0, 1520.53f},
    {"φ10@150", 0, 1, "d10@150", 2, 1, 1, 10, 150, 0, 0, 523.60f},
};

TEST(GangJin, ParsePrintAndArea) {
  for (const ParseCase& c : kParse) {
    CGangJin g;
    g.m_nKind = c.presetKind;
    g.m_nGrade = c.presetGrade;
    ASSERT_EQ(g.FromString(c.text), 1) << c.text;
    EXPECT_EQ(g.ToString(0), c.printed) << c.text;
    EXPECT_EQ(g.m_nKind, c.kind) << c.text;
    EXPECT_EQ(g.Value(2), c.grade) << c.text;
    EXPECT_EQ(g.Value(3), c.count1) << c.text;
    EXPECT_EQ(g.Value(4), c.diameter1) << c.text;
    EXPECT_EQ(g.Value(5), c.spacing) << c.text;
    EXPECT_EQ(g.Value(6), c.count2) << c.text;
    EXPECT_EQ(g.Value(7), c.diameter2) << c.text;
    EXPECT_NEAR(g.Area(), c.area, 0.05f) << c.text;

    // What is printed reads back to the same designation.
    CGangJin back;
    back.m_nKind = c.presetKind;
    ASSERT_EQ(back.FromString(g.ToString(0)), 1) << c.printed;
    EXPECT_EQ(back.ToString(1), g.ToString(0));
    EXPECT_FLOAT_EQ(back.Area(), g.Area());
  }
}

TEST(GangJin, TextsThatAreNotDesignations) {
  const char* bad[] = {"abc",   "4X20",         "4D",         "D20@",      "4D20@200", "2D20+D12@200",
                       "2D20+2E16", "0D20",     "D0",         "D12@0",     "4 D20",    "---",
                       "4D20x", "D12@200+3D10", "4D1234567",  "+4D20", "3G28+2P25"};
  for (const char* text : bad) {
    CGangJin g(0, 3, 2, 25);
    g.m_nSpacing = 150;
    int r = g.FromString(text);
    EXPECT_EQ(r, -1) << text;
  }
  // A fault in the first group leaves the designation readable as it was.
  CGangJin g(0, 3, 2, 25);
  EXPECT_EQ(g.FromString("4X20"), -1);
  EXPECT_EQ(g.ToString(0), "3D25");
  // A later fault keeps the groups read before it.
  EXPECT_EQ(g.FromString("2D20+3D16+4D12"), -1);
  EXPECT_EQ(g.ToString(0), "2D20+3D16");
  EXPECT_EQ(g.FromString("4E20+"), -1);
  EXPECT_EQ(g.ToString(0), "4E20");
}

TEST(GangJin, EmptyTextClearsTheBars) {
  for (const char* text : {"", "   ", static_cast<const char*>(nullptr)}) {
    CGangJin g(0, 3, 3, 25);
    g.m_nCount2 = 2;
    g.m_nDiameter2 = 20;
    EXPECT_EQ(g.FromString(text), 0);
    EXPECT_EQ(g.m_nCount1, 0);
    EXPECT_EQ(g.m_nCount2, 0);
    EXPECT_EQ(g.Area(), 0.0f);
    EXPECT_EQ(g.ToString(0), "");
    EXPECT_EQ(g.m_nGrade, 3);
  }
}

TEST(GangJin, KnownGradeStaysWhateverTheText) {
  CGangJin g;
  g.m_nGrade = 3;
  EXPECT_EQ(g.FromString_KnowReinID("4D20"), 1);
  EXPECT_EQ(g.m_nGrade, 3);
  EXPECT_EQ(g.m_nDiameter1, 20);
  EXPECT_EQ(g.ToString(0), "4E20");
  EXPECT_EQ(g.FromString("4D20"), 1);
  EXPECT_EQ(g.m_nGrade, 2);
}

TEST(GangJin, PrintingLeavesOutEmptyGroups) {
  CGangJin g(0, 0, 2, 20);
  g.m_nCount2 = 3;
  g.m_nDiameter2 = 16;
  EXPECT_EQ(g.ToString(0), "3D16");
  g.m_nCount2 = 0;
  EXPECT_EQ(g.ToString(0), "");

  // Stirrups set field by field, count left 0: the spacing form does not need it.
  CGangJin s(2, 0, 1, 8);
  s.m_nSpacing = 200;
  EXPECT_EQ(s.ToString(0), "d8@200");
  EXPECT_NEAR(s.Area(), 251.33f, 0.01f);

  // A grade without a letter prints the neutral sign and reads back with the grade kept.
  CGangJin odd(0, 4, 11, 20);
  EXPECT_EQ(odd.ToString(0), "4Φ20");
  CGangJin back;
  back.m_nGrade = 11;
  EXPECT_EQ(back.FromString(odd.ToString(0)), 1);
  EXPECT_EQ(back.m_nGrade, 11);
}

TEST(GangJin, StringObjectForms) {
  CGangJin g;
  CString text("5E18");
  EXPECT_EQ(g.FromString(text), 1);
  EXPECT_EQ(g.m_nCount1, 5);
  CString other("d6@150");
  EXPECT_EQ(g.FromString(&other), 1);
  EXPECT_EQ(g.m_nDiameter1, 6);
  EXPECT_EQ(g.FromString(static_cast<CString*>(nullptr)), -1);
  CString out;
  EXPECT_EQ(g.ToString(&out, 0), 1);
  EXPECT_EQ(out, "d6@150");
  EXPECT_EQ(g.ToString(nullptr, 0), 0);
}

TEST(GangJin, PerimeterAndSpacingOfTheSecondGroup) {
  CGangJin g;
  ASSERT_EQ(g.FromString("4D20"), 1);
  EXPECT_NEAR(g.ZhouChang(), 251.33f, 0.01f);
  ASSERT_EQ(g.FromString("D10@100"), 1);
  EXPECT_NEAR(g.ZhouChang(), 314.16f, 0.01f);
  ASSERT_EQ(g.FromString("D12@200+D10@100"), 1);
  EXPECT_EQ(g.Value(9), 100);
  EXPECT_NEAR(g.Area(), 565.49f + 785.40f, 0.05f);
  // Without its own spacing the second group shares the first one's.
  g.SetValue(9, 0);
  EXPECT_EQ(g.ToString(0), "D12@200+D10@200");
}

TEST(GangJin, DiametersFollowGradeAndEdition) {
  int saved = G_guifan;
  G_guifan = 2010;
  CGangJin plain(0, 1, 1, 8);
  EXPECT_EQ(plain.FindZhiJin(22), 1);
  EXPECT_EQ(plain.FindZhiJin(25), 0);
  G_guifan = 2002;
  EXPECT_EQ(plain.FindZhiJin(22), 0);
  CGangJin ribbed(0, 1, 2, 8);
  EXPECT_EQ(ribbed.FindZhiJin(50), 1);
  EXPECT_EQ(ribbed.FindZhiJin(27), 0);
  G_guifan = saved;
}

TEST(GangJin, ValuesCopiesAndTheBaseSlots) {
  CGangJin g;
  ASSERT_EQ(g.FromString("D12@200+D10@150"), 1);
  g.SetValue(1, 1);
  g.SetValue(10, 7);
  CGangJin copy = g;
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(copy.Value(n), g.Value(n)) << n;
  EXPECT_EQ(copy.Value(1), 1);
  EXPECT_EQ(copy.Value(0), 0);
  EXPECT_EQ(copy.Value(11), 0);

  CGangJin target;
  CGangJinBase* base = &target;
  EXPECT_EQ(base->FromString("D18@270"), 1);
  EXPECT_EQ(base->ToString(0), "D18@270");
  EXPECT_EQ(base->Value(5), 270);
  EXPECT_EQ(base->FromString_KnowReinID("E18@270"), 1);
  EXPECT_EQ(base->Value(2), 2);
}

}  // namespace
