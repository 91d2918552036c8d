#include <gtest/gtest.h>

#include "mfc/collections.h"

TEST(CArray, InsertRemoveAndGrow) {
  CArray<int, int> a;
  a.Add(1);
  a.Add(3);
  a.InsertAt(1, 2);
  a.InsertAt(5, 9);  // past the end: the gap is filled with default elements
  ASSERT_EQ(a.GetSize(), 6);
  EXPECT_EQ(a[1], 2);
  EXPECT_EQ(a[3], 0);
  a.RemoveAt(3, 2);
  EXPECT_EQ(a.GetSize(), 4);
  EXPECT_EQ(a[3], 9);
  a.SetAtGrow(6, 7);
  EXPECT_EQ(a.GetUpperBound(), 6);
  CArray<int, int> b;
  b.Copy(a);
  EXPECT_EQ(b.Append(a), 7);
  EXPECT_EQ(b.GetSize(), 14);
}

TEST(CStringArray, HoldsCopies) {
  CStringArray s;
  char buf[8] = "abc";
  s.Add(buf);
  buf[0] = 'x';
  s.Add(CString("软土"));
  EXPECT_EQ(s[0], "abc");
  EXPECT_EQ(s[1], "软土");
}
