// The box search tree: how finely it divides, which items a point or a box finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "drawkit3d/quadtree.h"

namespace {

TEST(QuadTree, DividesUntilTheLevelsOrTheLeastLeaf) {
  struct Case {
    float width, height;
    int levels;
    float least;
    int x, y;
  } const cases[] = {{20, 10, 5, 0.2f, 32, 32}, {4, 1, 5, 0.2f, 16, 4}, {0.1f, 50, 5, 0.2f, 1, 32},
                     {20, 10, 3, 0.2f, 8, 8},   {20, 10, 5, 0, 32, 32},  {0, 0, 5, 0.2f, 1, 1}};
  for (const Case& c : cases) {
    CVrQuadTree t;
    t.Create(CFRect(-5, -5, -5 + c.width, -5 + c.height), c.levels, c.least);
    EXPECT_EQ(t.GetLeavesX(), c.x) << c.width << " x " << c.height;
    EXPECT_EQ(t.GetLeavesY(), c.y) << c.width << " x " << c.height;
  }
}

TEST(QuadTree, APointOrABoxFindsTheItemsWhoseBoxesReachIt) {
  CVrQuadTree t;
  t.Create(CFRect(0, 0, 32, 32), 5, 0.2f);  // leaves of 1 x 1
  t.Insert(7, CFRect(0.5f, 0.5f, 3.5f, 1.5f));
  t.Insert(3, CFRect(2.2f, 0.2f, 2.8f, 0.8f));
  t.Insert(9, CFRect(40, 40, 50, 50));  // beyond the extent: the corner leaf holds it
  EXPECT_EQ(t.ItemsAt(2.5f, 0.5f), (std::vector<int>{7, 3})) << "in the order inserted";
  EXPECT_EQ(t.ItemsAt(3.9f, 1.9f), (std::vector<int>{7}));
  EXPECT_TRUE(t.ItemsAt(10, 10).empty());
  EXPECT_EQ(t.ItemsAt(100, 100), (std::vector<int>{9}));
  EXPECT_EQ(t.ItemsAt(-3, -3), (std::vector<int>{7})) << "beyond the extent: the nearest leaf at its edge";
  std::vector<int> found;
  t.Find(CFRect(1.5f, 0.5f, 2.5f, 0.6f), found);
  EXPECT_EQ(found, (std::vector<int>{7, 7, 3})) << "leaf by leaf";
  found.clear();
  t.Find(CFRect(5, 5, 6, 6), found);
  EXPECT_TRUE(found.empty());
}

TEST(QuadTree, AnItemIsLeftOutOfTheLeavesItCannotReach) {
  CVrQuadTree t;
  t.Create(CFRect(0, 0, 4, 4), 2, 0.2f);  // leaves of 1 x 1
  // A triangle under the diagonal from (0, 0) to (4, 4): its box is the whole extent.
  t.Insert(1, CFRect(0, 0, 4, 4), [](const CFRect& leaf) { return leaf.top < leaf.right; });
  EXPECT_EQ(t.ItemsAt(3.5f, 0.5f), (std::vector<int>{1}));
  EXPECT_EQ(t.ItemsAt(2.5f, 2.5f), (std::vector<int>{1})) << "on the diagonal";
  EXPECT_TRUE(t.ItemsAt(0.5f, 3.5f).empty());
}

}  // namespace
