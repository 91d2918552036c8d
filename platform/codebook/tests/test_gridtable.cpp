// Grid tables: parsing, checked look-ups and the compiled-in copies.
#include <gtest/gtest.h>

#include "codebook/gridtable.h"

TEST(GridTable, ParsesAndChecksEveryIndex) {
  codebook::GridTable t;
  ASSERT_EQ(t.Parse("# Code X clause 1\nrow,a,b\nr1,1,2\nr2,3,4.5\n"), 0);
  EXPECT_EQ(t.Source(), "Code X clause 1");
  EXPECT_EQ(t.Rows(), 2);
  EXPECT_FLOAT_EQ(t.At(1, 1), 4.5f);
  EXPECT_FLOAT_EQ(t.At(2, 0), 0);
  EXPECT_FLOAT_EQ(t.At(0, -1), 0);
  EXPECT_EQ(t.RowLabel(5), "");
}

TEST(GridTable, DamagedTextIsRefusedWithItsLineAndTheTableKept) {
  codebook::GridTable t;
  ASSERT_EQ(t.Parse("row,a\nr,1\n"), 0);
  EXPECT_EQ(t.Parse("row,a,b\nr1,1,2\nr2,3\n"), 3);
  EXPECT_EQ(t.Parse("row,a\nr1,x\n"), 2);
  EXPECT_EQ(t.Parse("# nothing\n"), 1);
  EXPECT_FLOAT_EQ(t.At(0, 0), 1);
}

TEST(GridTable, CompiledInTablesAreFound) {
  EXPECT_NE(codebook::FindGridTable("wall_jtg_block_fcd"), nullptr);
  EXPECT_EQ(codebook::FindGridTable("no_such_table"), nullptr);
  EXPECT_FLOAT_EQ(codebook::GridValue("wall_jtg_block_fcd", 0, 7), 2.10f);
  EXPECT_FLOAT_EQ(codebook::GridValue("no_such_table", 0, 0), 0);
}
