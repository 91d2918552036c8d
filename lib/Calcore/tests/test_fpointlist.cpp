#include <gtest/gtest.h>

#include "calcore/FPointList.h"

TEST(PointList, KeepsOrderAlongTheSectionAndDropsNearPoints) {
  CFPointArray list;
  const struct { float x, y; int inserted; } steps[] = {
      {5, 0, 1}, {1, 2, 1}, {3, 1, 1}, {3.00005f, 1.00005f, 0}, {3, 4, 1}, {9, 0, 1}, {1.0f, 2.0f, 0},
  };
  for (const auto& s : steps) EXPECT_EQ(AddOneCFPoint2Array(list, CFPoint(s.x, s.y, 0), 0, 0.0001f), s.inserted) << s.x;
  ASSERT_EQ(list.GetSize(), 5);
  const float xs[] = {1, 3, 3, 5, 9};
  const float ys[] = {2, 1, 4, 0, 0};  // equal x: arrival order
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(list[i].x, xs[i]);
    EXPECT_EQ(list[i].y, ys[i]);
  }
}

TEST(PointList, DescendingAndNull) {
  CFPointArray list;
  for (float x : {2.0f, 7.0f, 4.0f}) AddOneCFPoint2Array(&list, CFPoint(x, 0, 0), 1, 0.0001f);
  EXPECT_EQ(list[0].x, 7.0f);
  EXPECT_EQ(list[2].x, 2.0f);
  EXPECT_EQ(AddOneCFPoint2Array(nullptr, CFPoint(), 0, 0.1f), 0);
}
