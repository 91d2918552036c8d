// Reinforcement result records of the cantilever and counterfort walls.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "murus/pjres.h"
#include "suite/test_support.h"

// Writes reinforcement result records to text files in a temporary folder and reads them back
// through Save_Data and Load_Data, which take an open FILE* and return 1 on success. One test pins
// the fresh record's text and a round trip, the other feeds in hand-written text with more ribs
// than the record holds.
TEST(ReinforcementRecords, FreshCantileverRecordAndRoundTrip) {
  suite_test::TempDir dir("murus_res");
  const std::string p = dir.File("W.RES");
  CDTQ_PJRes_XuanBi r;
  FILE* fp = std::fopen(p.c_str(), "w");
  ASSERT_EQ(r.Save_Data(fp), 1);
  // Closing flushes the buffered text, so the comparison below sees the whole record.
  std::fclose(fp);
  // Compared character for character: a changed default, field order or decimal count fails here.
  EXPECT_EQ(suite_test::ReadFile(p),
            "XuanBi_Pj_Res\n2,2,30,50.000000,2,10.000000\n"
            "0,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000\n"
            "0,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000\n"
            "1\n0.000000,0.000000,0.000000,0.000000\n");
  CDTQ_PJRes_XuanBi w;
  w.m_nLiQiangNum = 3;
  w.m_fLiQiang_As2[2] = 1234.5f;
  w.m_nPJ_HNT = 35;
  // Mode "w" empties the file, so the later load meets this record and not the fresh one.
  fp = std::fopen(p.c_str(), "w");
  w.Save_Data(fp);
  std::fclose(fp);
  CDTQ_PJRes_XuanBi back;
  fp = std::fopen(p.c_str(), "r");
  ASSERT_EQ(back.Load_Data(fp), 1);
  std::fclose(fp);
  EXPECT_EQ(back.m_nLiQiangNum, 3);
  EXPECT_FLOAT_EQ(back.m_fLiQiang_As2[2], 1234.5f);
  EXPECT_EQ(back.m_nPJ_HNT, 35);
  EXPECT_EQ(back.Load_Data(nullptr), 0);
  EXPECT_EQ(back.Save_Data(nullptr), 0);
  // The base part keeps nothing and has nothing to fail.
  CDTQ_PJRes_Base base;
  EXPECT_EQ(base.Save_Data(nullptr), 1);
  EXPECT_EQ(base.Load_Data(nullptr), 1);
}

TEST(ReinforcementRecords, CounterfortRibsBeyondTheArraysArePassedOver) {
  suite_test::TempDir dir("murus_res");
  const std::string p = dir.File("F.RES");
  std::string text = "FuBi_Pj_Res\n2,3,30,50,2,10\n1,0.5,100,0\n1,0.5,80\n1,0.5,0,90\n1,0.4,70,0\n1,0.4,0,60\n22\n";
  // Rib i carries 100 + i, which makes each row recognisable after loading.
  for (int i = 0; i < 22; ++i) text += "0.4,2,3,0.4," + std::to_string(100 + i) + ",0,50\n";
  suite_test::WriteFile(p, text);
  CDTQ_PJRes_FuBi r;
  FILE* fp = std::fopen(p.c_str(), "r");
  ASSERT_EQ(r.Load_Data(fp), 1);
  std::fclose(fp);
  // The text announces 22 ribs; the count is cut to 20, so index 19 (100 + 19 = 119) is the last
  // kept and 120 and 121 are dropped.
  EXPECT_EQ(r.m_nLeiBanNum, 20);
  EXPECT_FLOAT_EQ(r.m_fLei_As1[19], 119);
  EXPECT_FLOAT_EQ(r.m_fZhongJian[2], 80);
  EXPECT_EQ(r.m_nPJ_ZongJin, 3);
}
