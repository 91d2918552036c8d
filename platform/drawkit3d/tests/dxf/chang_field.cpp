// The stored form of a triangle-mesh field and its value at a point.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "drawkit3d/chang.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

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

CChang Field(const std::string& text) {
  CChang c;
  FILE* fp = TextFile(text);
  EXPECT_EQ(c.LoadData(fp), 1) << text;
  std::fclose(fp);
  return c;
}

// Four triangles around a centre node of value 1, the corners at 0.
const char* const kPeak =
    "5,4\n"
    "0,0,0\n2,0,0\n2,2,0\n0,2,0\n1,1,1\n"
    "5,1,2\n5,2,3\n5,3,4\n5,4,1\n";

std::string Points(const CChangLine& line) {
  std::string s;
  char buf[64];
  for (const CChangPoint& p : line) std::snprintf(buf, sizeof buf, "(%.4f,%.4f)", p.x, p.y), s += buf;
  return s;
}

// One level traced as lines of points: a line across the mesh runs from the
// boundary edge of the lowest-numbered of its two end triangles, a line
// around a peak closes on its first point, a level through a node passes
// just beside it, and a field flat within 0.001 or without the level has
// no line.
TEST(ChangField, OneLevelIsTracedAsLinesOfPoints) {
  const std::string square = kSquare;
  // The square's triangles in the other order: the line starts at the other end.
  const std::string swapped = square.substr(0, square.size() - 12) + "1,3,4\n1,2,3\n";
  const struct {
    const char* name;
    std::string field;
    double level;
    const char* lines;
  } cases[] = {
      {"across", square, 12.5, "(1.0000,0.1667)(0.5000,0.5000)(0.0000,0.8333)"},
      {"across, triangles reversed", swapped, 12.5, "(0.0000,0.8333)(0.5000,0.5000)(1.0000,0.1667)"},
      {"through node 2", square, 12.0, "(0.9999,0.0000)(0.4000,0.4000)(0.0000,0.6667)"},
      {"around the peak", kPeak, 0.5, "(0.5000,0.5000)(1.5000,0.5000)(1.5000,1.5000)(0.5000,1.5000)(0.5000,0.5000)"},
      {"flat within 0.001", "3,1\n0,0,0.0002\n1,0,-0.0003\n0,1,0.0006\n1,2,3\n", 0.0, ""},
      {"level above the field", square, 20.0, ""},
      {"no value below 0", kPeak, 0.0, ""},
  };
  for (const auto& k : cases) {
    CChang c = Field(k.field);
    const int n = c.TraceOne(k.level);
    ASSERT_EQ(n, static_cast<int>(c.m_aLine.size())) << k.name;
    std::string got;
    for (const CChangLine& line : c.m_aLine) got += (got.empty() ? "" : " | ") + Points(line);
    EXPECT_EQ(got, k.lines) << k.name;
  }
}

// The node a level runs through keeps its nudged value, so the next trace of
// the same field sees it too; a new load of the field forgets the old lines.
TEST(ChangField, ANudgedNodeValueStaysInTheField) {
  CChang c = Square();
  ASSERT_EQ(c.TraceOne(12.0), 1);
  EXPECT_EQ(static_cast<float>(c.m_aNode[1].value), 12.0f * 1.00001f);
  EXPECT_EQ(c.m_aNode[0].value, 10.0);
  FILE* fp = TextFile(kSquare);
  ASSERT_EQ(c.LoadData(fp), 1);
  std::fclose(fp);
  EXPECT_TRUE(c.m_aLine.empty());
}

// A triangle naming a node the field does not hold is a damaged field: told
// as such (which stops the calculation), and no line is made of it.
TEST(ChangField, ATriangleOffTheNodesIsADamagedField) {
  CChang c = Field("3,1\n0,0,-1\n1,0,1\n0,1,1\n1,2,4\n");
  ClearMessageLog();
  const int saved = JS_ERROR_CODE;
  EXPECT_EQ(c.TraceOne(0.0), 0);
  EXPECT_TRUE(c.m_aLine.empty());
  ASSERT_FALSE(MessageLog().empty());
  EXPECT_STREQ(MessageLog().back().text.GetString(), "等值线数据文件有错 !");
  EXPECT_EQ(JS_ERROR_CODE, 301);
  JS_ERROR_CODE = saved;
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
