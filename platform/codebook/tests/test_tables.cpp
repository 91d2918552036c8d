#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "codebook/codebook.h"
#include "drawkit3d/globals.h"
#include "mfc/msgbox.h"

namespace {

const int kEditions[] = {89, 96, 2002, 2008, 2010};

// Everything the look-ups answer, for comparing two table sources.
struct Snapshot {
  std::map<std::pair<int, int>, std::vector<float>> concrete;
  std::map<std::pair<int, int>, std::vector<float>> rebar;
  std::map<std::pair<int, int>, std::vector<int>> diameters;
  std::map<std::pair<int, int>, CString> names;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take() {
  Snapshot s;
  int saved = G_guifan;
  for (int ed : kEditions) {
    G_guifan = ed;
    for (int g = 1; g <= 100; ++g) {
      Con_Prop p;
      if (!get_rc_property(g, &p)) continue;
      for (int n = 1; n <= Con_Prop::kValues; ++n) s.concrete[{ed, g}].push_back(p.Value(n));
    }
    for (int code = 0; code <= 12; ++code) {
      Rein_Prop r;
      if (!get_rein_property(code, &r)) continue;
      for (int n = 1; n <= Rein_Prop::kValues; ++n) s.rebar[{ed, code}].push_back(r.Value(n));
      CArray<int, int> list;
      GF_GetGangJinDimList(ed, code, list, 0);
      s.diameters[{ed, code}] = std::vector<int>(list.begin(), list.end());
      s.names[{ed, code}] = GF_GetGangJinSign(ed, code, 0);
    }
  }
  G_guifan = saved;
  return s;
}

class Tables : public ::testing::Test {
 protected:
  void SetUp() override {
    SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
      messages_.push_back(text);
      return IDOK;
    });
  }
  void TearDown() override {
    codebook::UseBuiltInTables();
    SetMessageBoxHandler(nullptr);
  }
  std::vector<CString> messages_;
};

TEST_F(Tables, ShippedFilesAgreeWithTheCompiledInTables) {
  codebook::UseBuiltInTables();
  Snapshot builtIn = Take();
  ASSERT_EQ(builtIn.concrete.size(), 11u + 11u + 14u + 14u + 14u);
  ASSERT_EQ(builtIn.rebar.size(), 4u + 4u + 4u + 4u + 8u);
  for (const char* folder : {CODEBOOK_SOURCE_TABLES, CODEBOOK_BUILD_TABLES}) {
    EXPECT_EQ(codebook::LoadTables(folder), 10) << folder;
    EXPECT_TRUE(Take() == builtIn) << folder;
  }
  EXPECT_TRUE(messages_.empty());
}

TEST_F(Tables, AFileInTheFolderReplacesItsTableOnly) {
  // The fixture's name is in capitals: table names are matched without regard to case.
  EXPECT_EQ(codebook::LoadTables(SUITE_TEST_DATA "table_override/"), 1);
  int saved = G_guifan;
  Con_Prop p;
  G_guifan = 2002;
  get_rc_property(30, &p);
  EXPECT_FLOAT_EQ(p.fc, 99.0f);
  G_guifan = 2010;
  get_rc_property(30, &p);
  EXPECT_FLOAT_EQ(p.fc, 14.3f);
  G_guifan = saved;
  EXPECT_TRUE(messages_.empty());
}

TEST_F(Tables, DamagedFilesAreReportedAndTheCompiledInTablesKept) {
  codebook::UseBuiltInTables();
  Snapshot builtIn = Take();
  EXPECT_EQ(codebook::LoadTables(SUITE_TEST_DATA "table_damaged/"), 0);
  EXPECT_TRUE(Take() == builtIn);
  ASSERT_EQ(messages_.size(), 2u);
  bool sawConcrete = false, sawRebar = false;
  for (const CString& m : messages_) {
    sawConcrete = sawConcrete || m.Find("concrete_2010.csv") >= 0;
    // The faulty row is the seventh line of the bar table.
    sawRebar = sawRebar || (m.Find("rebar_2010.csv") >= 0 && m.Find("第7行") >= 0);
  }
  EXPECT_TRUE(sawConcrete);
  EXPECT_TRUE(sawRebar);
}

TEST_F(Tables, AMissingFolderLeavesTheCompiledInTables) {
  EXPECT_EQ(codebook::LoadTables(SUITE_TEST_DATA "no_such_folder/"), 0);
  EXPECT_EQ(codebook::LoadTables(nullptr), 0);
  int saved = G_guifan;
  G_guifan = 2010;
  Rein_Prop r;
  EXPECT_EQ(get_rein_property(1, &r), 1);
  EXPECT_FLOAT_EQ(r.fy, 270.0f);
  G_guifan = saved;
  EXPECT_TRUE(messages_.empty());
}

TEST(TableNames, EditionsAndFiles) {
  EXPECT_EQ(codebook::TableEdition(85), 89);
  EXPECT_EQ(codebook::TableEdition(2004), 2002);
  EXPECT_EQ(codebook::TableEdition(96), 96);
  EXPECT_EQ(codebook::TableEdition(0), 2010);
  EXPECT_EQ(codebook::ConcreteTableName(2008), "concrete_2008.csv");
  EXPECT_EQ(codebook::RebarTableName(89), "rebar_89.csv");
  CString folder = codebook::DefaultTableFolder();
  EXPECT_EQ(folder.Right(7).CompareNoCase("/Table/"), 0) << folder.GetString();
}

}  // namespace
