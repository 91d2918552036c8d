// The stored form of a triangle-mesh field and its value at a point.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "drawkit3d/chang.h"

namespace {

// Two triangles over the unit square, values p = 10 + 2x + 3y, gx = x, gy = y
// as the seepage program writes them (five reals a node).
const char* const kSquare =
    "4,2\n"
    "0.000000,0.000000,10.000000,0.000000,0.000000\n"
    "1.000000,0.000000,12.000000,1.000000,0.000000\n"
    "1.000000,1.000000,15.000000,1.000000,1.000000\n"
    "0.000000,1.000000,13.000000,0.000000,1.000000\n"
    "1,2,3\n"
    "1,3,4\n";

FILE* TextFile(const std::string& text) {
  FILE* fp = std::tmpfile();
  std::fputs(text.c_str(), fp);
  std::rewind(fp);
  return fp;
}

std::string Saved(const CChang& c) {
  FILE* fp = std::tmpfile();
  c.SaveData(fp);
  std::rewind(fp);
  std::string s;
  for (int ch; (ch = std::fgetc(fp)) != EOF;) s += static_cast<char>(ch);
  std::fclose(fp);
  return s;
}

CChang Square() {
  CChang c;
  FILE* fp = TextFile(kSquare);
  EXPECT_EQ(c.LoadData(fp), 1);
  std::fclose(fp);
  return c;
}

TEST(ChangField, ValueIsThePlaneOfTheTriangleHoldingThePoint) {
  CChang c = Square();
  ASSERT_EQ(c.m_aNode.size(), 4u);
  ASSERT_EQ(c.m_aTri.size(), 2u);
  struct Case {
    int sel;
    float x, y, want;
  } cases[] = {
      {0, 0.0f, 0.0f, 10.0f},         // a node
      {0, 0.25f, 0.5f, 12.0f},        // inside the upper triangle
      {0, 0.75f, 0.25f, 12.25f},      // inside the lower one
      {0, 0.5f, 0.5f, 12.5f},         // on the shared edge
      {0, 1.0005f, 0.5f, 13.501f},    // just outside, within the edge tolerance
      {0, 2.0f, 0.5f, 0.0f},          // off the mesh
      {1, 0.3f, 0.6f, 0.3f},          // the x gradient slot
      {2, 0.3f, 0.6f, 0.6f},          // the y gradient slot
  };
  for (const Case& k : cases) {
    c.m_nValueIndex = k.sel;
    EXPECT_NEAR(c.Get_Value(k.x, k.y), k.want, 1e-3) << k.sel << " at " << k.x << "," << k.y;
  }
}

// A point lies in the field when a triangle holds it, its edges taken
// within 0.001: the same rule by which the value is read.
TEST(ChangField, APointIsInTheFieldWhereATriangleHoldsIt) {
  CChang c = Square();
  const struct {
    float x, y;
    int in;
  } cases[] = {{0.25f, 0.5f, 1}, {0.5f, 0.5f, 1}, {0.0f, 0.0f, 1}, {1.0005f, 0.5f, 1},
               {1.002f, 0.5f, 0}, {0.5f, -0.002f, 0}, {2.0f, 0.5f, 0}};
  for (const auto& k : cases) EXPECT_EQ(c.PointInChang(k.x, k.y), k.in) << k.x << "," << k.y;
  EXPECT_EQ(CChang().PointInChang(0.0f, 0.0f), 0) << "an empty field holds nothing";
}

TEST(ChangField, SavedFormReadsBackToTheSameText) {
  const CChang c = Square();
  const std::string once = Saved(c);
  CChang again;
  FILE* fp = TextFile(once);
  ASSERT_EQ(again.LoadData(fp), 1);
  std::fclose(fp);
  EXPECT_EQ(Saved(again), once);
  EXPECT_EQ(once.substr(0, 4), "4,2\n");
}

TEST(ChangField, CutOrForeignTextLeavesTheFieldAsItWas) {
  const std::string full = kSquare;
  for (const std::string& bad : {std::string(), std::string("##孔隙水压力场\n"), full.substr(0, full.size() - 6),
                                 std::string("2000000000,1\n0,0,1\n"), std::string("1,1\n0,0,1\n1,2\n")}) {
    CChang c = Square();
    const std::string before = Saved(c);
    FILE* fp = TextFile(bad);
    EXPECT_EQ(c.LoadData(fp), 0) << bad;
    std::fclose(fp);
    EXPECT_EQ(Saved(c), before);
  }
  CChang c;
  EXPECT_EQ(c.LoadData(static_cast<const char*>("/nonexistent/field.dat")), 0);
}

}  // namespace
