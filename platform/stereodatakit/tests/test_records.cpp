// The line and plane records' text lines.
#include <gtest/gtest.h>

#include <cstdio>

#include "stereodatakit/records.h"
#include "suite/test_support.h"

namespace {
TEST(StereoRecords, DefaultsOfNewRecords) {
  const SXian3D line;
  const SMian3D plane;
  EXPECT_EQ(line.nFlag, 1);
  EXPECT_FLOAT_EQ(line.fDip, 45.0f);
  EXPECT_FLOAT_EQ(line.fDipDir, 0.0f);
  EXPECT_TRUE(line.strText1.empty() && line.strText2.empty());
  EXPECT_EQ(plane.nFlag, 1);
  EXPECT_FLOAT_EQ(plane.fDip, 45.0f);
}

TEST(StereoRecords, RoundTripKeepsEveryFieldAndText) {
  suite_test::TempDir dir;
  const std::string path = dir.File("rec.txt");
  SMian3D a(47.5f, 115.25f, 50.0f, 20.0f);
  a.nFlag = 3;
  a.strText1 = "J1 节理";
  SXian3D b(30.0f, 355.0f);
  b.strText2 = "锚杆";
  FILE* fp = std::fopen(path.c_str(), "w");
  ASSERT_TRUE(fp);
  ASSERT_EQ(a.Save(fp), 1);
  ASSERT_EQ(b.Save(fp), 1);
  std::fclose(fp);
  fp = std::fopen(path.c_str(), "r");
  SMian3D a2;
  SXian3D b2;
  ASSERT_EQ(a2.Load(fp), 1);
  ASSERT_EQ(b2.Load(fp), 1);
  std::fclose(fp);
  EXPECT_EQ(a2.nFlag, 3);
  EXPECT_FLOAT_EQ(a2.fDip, 47.5f);
  EXPECT_FLOAT_EQ(a2.fDipDir, 115.25f);
  EXPECT_FLOAT_EQ(a2.fC, 50.0f);
  EXPECT_FLOAT_EQ(a2.fPhi, 20.0f);
  EXPECT_EQ(a2.strText1, "J1 节理");
  EXPECT_EQ(a2.strText2, "");
  EXPECT_FLOAT_EQ(b2.fDip, 30.0f);
  EXPECT_EQ(b2.strText2, "锚杆");
}

TEST(StereoRecords, ShortOrMissingLinesLeaveTheRecord) {
  suite_test::TempDir dir;
  const std::string path = dir.File("short.txt");
  suite_test::WriteFile(path, "1,30,200\n:only one text\n");
  FILE* fp = std::fopen(path.c_str(), "r");
  SMian3D p(10, 20, 5, 6);
  EXPECT_EQ(p.Load(fp), 0);  // a plane needs c and phi
  std::fclose(fp);
  EXPECT_FLOAT_EQ(p.fDip, 10.0f);
  fp = std::fopen(path.c_str(), "r");
  SXian3D l(10, 20);
  EXPECT_EQ(l.Load(fp), 0);  // the second text line is missing
  std::fclose(fp);
  EXPECT_FLOAT_EQ(l.fDipDir, 20.0f);
  EXPECT_EQ(l.Load(nullptr), 0);
}
}  // namespace
