// The highway bridge codes' tables beside the building-code ones.
#include <gtest/gtest.h>

#include <string>

#include "codebook/highway.h"
#include "mfc/msgbox.h"
#include "suite/test_support.h"

namespace {

TEST(HighwayCodeTables, CompiledInRowsAndLimits) {
  codebook::LoadHighwayTables("");
  Con_Prop c;
  ASSERT_EQ(codebook::GetHighwayConcrete(2004, 50, &c), 1);
  EXPECT_FLOAT_EQ(c.fc, 22.4f);
  EXPECT_FLOAT_EQ(c.ft, 1.83f);
  EXPECT_FLOAT_EQ(c.nu, 0.2f);
  ASSERT_EQ(codebook::GetHighwayConcrete(85, 40, &c), 1);
  EXPECT_FLOAT_EQ(c.fc, 23.0f);
  EXPECT_NEAR(c.nu, 0.1667f, 1e-6);
  Rein_Prop r;
  ASSERT_EQ(codebook::GetHighwayRebar(85, 4, &r), 1);
  EXPECT_FLOAT_EQ(r.fy, 550);
  EXPECT_FLOAT_EQ(r.fyc, 400);
  EXPECT_EQ(codebook::GetHighwayRebar(2004, 5, &r), 0);
  EXPECT_EQ(codebook::GetHighwayConcrete(2010, 30, &c), 0);  // not a highway code
  EXPECT_FLOAT_EQ(codebook::HighwayLimit(2004, "xib.2.1", 0), 0.56f);
  EXPECT_FLOAT_EQ(codebook::HighwayLimit(85, "xib.5", 0), 0.60f);
  EXPECT_FLOAT_EQ(codebook::HighwayLimit(2004, "no such row", -1), -1);
}

TEST(HighwayCodeTables, FolderCopiesReplaceAndDamagedOnesAreNamed) {
  suite_test::TempDir dir("highway_tables");
  suite_test::WriteFile(dir.File("HIGHWAY_LIMITS_2004.CSV"), "# corrected\nname,value\nxib.2.1,0.55\n");
  suite_test::WriteFile(dir.File("highway_rebar_85.csv"), "code,name,fy,fyc,fyk,Es,diameters\n1,I,abc,240,240,210000,8\n");
  std::vector<std::string> boxes;
  auto old = SetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
    boxes.push_back(text.GetString());
    return IDOK;
  });
  EXPECT_EQ(codebook::LoadHighwayTables(dir.Folder().c_str()), 1);
  SetMessageBoxHandler(old);
  EXPECT_FLOAT_EQ(codebook::HighwayLimit(2004, "xib.2.1", 0), 0.55f);
  EXPECT_FLOAT_EQ(codebook::HighwayLimit(2004, "rho_min", 0), 0);  // the whole table was replaced
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("第2行"), std::string::npos) << boxes[0];
  Rein_Prop r;
  ASSERT_EQ(codebook::GetHighwayRebar(85, 1, &r), 1);
  EXPECT_FLOAT_EQ(r.fy, 240);  // the compiled-in table stays
  codebook::LoadHighwayTables("");
  EXPECT_FLOAT_EQ(codebook::HighwayLimit(2004, "xib.2.1", 0), 0.56f);
}

}  // namespace
