// Closed regions from lines: merging, cutting, loop orientation, spike
// cleaning, the loop limit and the numbering of the outer runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "framework/RegionBuilder.h"

namespace {

struct Seg {
  float x1, y1, x2, y2;
};

const std::vector<Seg> kSquare = {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}};

std::vector<Seg> Plus(std::vector<Seg> a, const std::vector<Seg>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

float Area(const CRegionBuilder& b, const RegionLoopRec& loop) {
  std::vector<float> xs, ys;
  for (int k = 0; k < loop.count; ++k) {
    xs.push_back(b.m_aPoints[loop.nodes[k] - 1].x);
    ys.push_back(b.m_aPoints[loop.nodes[k] - 1].y);
  }
  return area_poli(loop.count, xs.data(), ys.data());
}

// Signed loop areas, sorted, rounded to 0.01.
std::vector<float> Areas(const CRegionBuilder& b) {
  std::vector<float> v;
  for (const RegionLoopRec& l : b.m_aLoops) v.push_back(std::round(Area(b, l) * 100) / 100);
  std::sort(v.begin(), v.end());
  return v;
}

void Build(CRegionBuilder& b, const std::vector<Seg>& segs) {
  for (const Seg& s : segs) b.AddLine(s.x1, s.y1, s.x2, s.y2);
  b.BuildRegions();
}

bool LogHas(const char* text) {
  for (const JsMessage& m : MessageLog())
    if (m.text == text) return true;
  return false;
}

int PointAt(const CRegionBuilder& b, float x, float y) {
  for (int i = 0; i < b.m_aPoints.GetSize(); ++i)
    if (std::fabs(b.m_aPoints[i].x - x) < 1e-4f && std::fabs(b.m_aPoints[i].y - y) < 1e-4f) return i + 1;
  return 0;
}

TEST(RegionBuilder, Drawings) {
  struct Case {
    const char* name;
    std::vector<Seg> segs;
    int lines, points;
    std::vector<float> areas;  // sorted signed areas of the loops
  };
  const Case cases[] = {
      {"square", kSquare, 4, 4, {-100, 100}},
      {"square with a diagonal", Plus(kSquare, {{0, 0, 10, 10}}), 5, 4, {-100, 50, 50}},
      {"corner ends 0.0005 apart merge", {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0.0005f, 0}},
       4, 4, {-100, 100}},
      {"corner ends 0.002 apart stay open", {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, -0.002f, 0}},
       4, 5, {}},
      {"a T cuts the bar", {{0, 0, 10, 0}, {5, 0, 5, 5}}, 3, 4, {}},
      {"an X gives four lines at a new point", {{0, 0, 10, 10}, {0, 10, 10, 0}}, 4, 5, {}},
      // The crossing (5, 0) lies within the tolerance of the upright's end: only the bar is cut.
      {"no cut within the tolerance of an end", {{0, 0, 10, 0}, {5, -5, 5, 0.0008f}}, 3, 4, {}},
      {"a side drawn twice, forwards and backwards", Plus(kSquare, {{0, 0, 10, 0}, {0, 10, 10, 10}}), 4, 4,
       {-100, 100}},
      {"a hanging line is cleaned from the loop", Plus(kSquare, {{5, 0, 5, 5}}), 6, 6, {-100, 100}},
      {"two squares side by side", Plus(kSquare, {{10, 0, 20, 0}, {20, 0, 20, 10}, {20, 10, 10, 10}}), 7, 6,
       {-200, 100, 100}},
  };
  for (const Case& c : cases) {
    CRegionBuilder b;
    Build(b, c.segs);
    EXPECT_EQ(b.m_aLines.GetSize(), c.lines) << c.name;
    EXPECT_EQ(b.m_aPoints.GetSize(), c.points) << c.name;
    EXPECT_EQ(Areas(b), c.areas) << c.name;
    // Each remaining line is walked once in each direction.
    for (const RegionLineRec& l : b.m_aLines) EXPECT_TRUE(l.forward && l.backward) << c.name;
    for (const RegionLoopRec& l : b.m_aLoops)
      for (int j = 0; j + 2 < l.count; ++j) EXPECT_NE(l.nodes[j], l.nodes[j + 2]) << c.name << ": spike left";
  }
}

TEST(RegionBuilder, MergedPointKeepsTheFirstCoordinates) {
  CRegionBuilder b;
  b.AddLine(0, 0, 10, 0);
  b.AddLine(10.0005f, 0, 10, 10);
  b.BuildRegions();
  ASSERT_EQ(b.m_aPoints.GetSize(), 3);
  EXPECT_EQ(b.m_aLines[1].p1, 2);
  EXPECT_FLOAT_EQ(b.m_aLines[1].x1, 10.0f);
  EXPECT_FLOAT_EQ(b.m_aPoints[1].x, 10.0f);
}

TEST(RegionBuilder, ShiftsTheFirstLineToTheOrigin) {
  CRegionBuilder b;
  for (const Seg& s : kSquare) b.AddLine(s.x1 + 500000, s.y1 + 3000000, s.x2 + 500000, s.y2 + 3000000);
  b.BuildRegions();
  EXPECT_FLOAT_EQ(b.m_aLines[0].x1, 0);
  EXPECT_FLOAT_EQ(b.m_aLines[0].y1, 0);
  EXPECT_EQ(PointAt(b, 10, 10), 3);
  EXPECT_EQ(Areas(b), (std::vector<float>{-100, 100}));
}

TEST(RegionBuilder, LongLoopIsCutAtTheLimit) {
  ClearMessageLog();
  CRegionBuilder b;
  const int n = 1200;
  for (int i = 0; i < n; ++i) {
    const double a0 = 2 * M_PI * i / n, a1 = 2 * M_PI * (i + 1) / n;
    b.AddLine(float(1000 * std::cos(a0)), float(1000 * std::sin(a0)), float(1000 * std::cos(a1)),
              float(1000 * std::sin(a1)));
  }
  b.BuildRegions();
  EXPECT_TRUE(LogHas("区域节点数超过1000 !"));
  int longest = 0;
  for (const RegionLoopRec& l : b.m_aLoops) longest = std::max(longest, l.count);
  EXPECT_EQ(longest, kRegionLoopCapacity);

  ClearMessageLog();
  CRegionBuilder small;
  Build(small, kSquare);
  EXPECT_FALSE(LogHas("区域节点数超过1000 !"));
}

TEST(RegionBuilder, TakeOuterLoopNumbersTheRunAndTheInnerPoints) {
  CRegionBuilder b;
  Build(b, Plus(kSquare, {{0, 0, 10, 10}}));
  CArray<int> nodes;
  // The outer boundary runs clockwise: from (0, 0) up the left side.
  EXPECT_EQ(b.TakeOuterLoop(1, 3, nodes), 2);
  ASSERT_EQ(nodes.GetSize(), 3);
  EXPECT_EQ(nodes[0], 1);
  EXPECT_EQ(nodes[1], PointAt(b, 0, 10));
  EXPECT_EQ(nodes[2], PointAt(b, 10, 10));
  EXPECT_EQ(b.m_aPoints[nodes[0] - 1].mark, 0);
  EXPECT_EQ(b.m_aPoints[nodes[1] - 1].mark, -1);
  EXPECT_EQ(b.m_aPoints[nodes[2] - 1].mark, -2);
  EXPECT_EQ(b.m_aPoints[PointAt(b, 10, 0) - 1].mark, 1);
  ASSERT_EQ(b.m_aLoops.GetSize(), 2);
  for (const RegionLoopRec& l : b.m_aLoops) EXPECT_GT(Area(b, l), 0);
}

TEST(RegionBuilder, StartOffTheOuterLoopHandsNothing) {
  CRegionBuilder b;
  Build(b, kSquare);
  CArray<int> nodes;
  EXPECT_EQ(b.TakeOuterLoop(99, 3, nodes), 5);
  EXPECT_EQ(nodes.GetSize(), 0);
  ASSERT_EQ(b.m_aLoops.GetSize(), 1);
  EXPECT_GT(Area(b, b.m_aLoops[0]), 0);
  // Inner points are numbered in the order they first appear in the remaining loop.
  for (int k = 0; k < b.m_aLoops[0].count; ++k) EXPECT_EQ(b.m_aPoints[b.m_aLoops[0].nodes[k] - 1].mark, k + 1);
}

TEST(RegionBuilder, TakeOuterLoopSplitGivesTheTwoSlopes) {
  // A dam body: left slope, crest, right slope, base, and a core boundary.
  CRegionBuilder b;
  Build(b, {{0, 0, 10, 5}, {10, 5, 20, 5}, {20, 5, 30, 0}, {30, 0, 0, 0}, {15, 0, 15, 5}});
  const int toe = PointAt(b, 0, 0), crest = PointAt(b, 20, 5);
  CArray<int> left, right;
  const int k = b.TakeOuterLoopSplit(toe, 2, crest, 2, left, right);
  ASSERT_EQ(left.GetSize(), 2);
  ASSERT_EQ(right.GetSize(), 2);
  EXPECT_EQ(left[1], PointAt(b, 10, 5));
  EXPECT_EQ(right[1], PointAt(b, 30, 0));
  const int marks[4] = {b.m_aPoints[left[0] - 1].mark, b.m_aPoints[left[1] - 1].mark,
                        b.m_aPoints[right[0] - 1].mark, b.m_aPoints[right[1] - 1].mark};
  EXPECT_EQ(std::vector<int>(marks, marks + 4), (std::vector<int>{0, -1, -2, -3}));
  // The two points of the core boundary are the inner ones.
  EXPECT_EQ(k, 3);
  EXPECT_GT(b.m_aPoints[PointAt(b, 15, 0) - 1].mark, 0);
  EXPECT_GT(b.m_aPoints[PointAt(b, 15, 5) - 1].mark, 0);
  EXPECT_EQ(b.m_aLoops.GetSize(), 2);
}

}  // namespace
