// The single-pile test library file and the pile kinds taken from it.
#include <gtest/gtest.h>

#include <string>

#include "mender/pile_library.h"
#include "mender/repair_item.h"
#include "suite/test_support.h"

using suite_test::TempDir;
using suite_test::WriteFile;

namespace {

// GBK text as the engineer's editor stores it.
std::string Gbk(const char* utf8) {
  const std::string s = utf8;
  std::string out;
  struct Pair {
    const char* u;
    const char* g;
  } map[] = {{"钢轨", "\xb8\xd6\xb9\xec"}, {"木桩", "\xc4\xbe\xd7\xae"}, {"混凝土", "\xbb\xec\xc4\xfd\xcd\xc1"}};
  out = s;
  for (const Pair& p : map)
    for (size_t at; (at = out.find(p.u)) != std::string::npos;) out.replace(at, std::string(p.u).size(), p.g);
  return out;
}

TEST(MenderPileLibrary, ReadsRecordsSkipsShortLinesAndKeepsDefaults) {
  TempDir dir;
  const std::string path = dir.File("MenderPile.Dat");
  WriteFile(path, Gbk("1,1,Z1,钢轨,43,8,4,soil,flat,60,55\n"
                      "1,2\n"
                      "2,2,Z2,木桩,0.3,5,2,soil,flat,25,20\n"
                      "3,3,Z3,混凝土,0.5\n") +
                      "4,4," + std::string(300, 'x') + "\n");
  CPileTestLibrary lib;
  ASSERT_EQ(lib.Load(path.c_str()), 1);
  ASSERT_EQ(lib.m_Records.size(), 4u);
  EXPECT_EQ(std::string(lib.m_Records[0].m_szZhuangXing.GetString()), "钢轨");
  EXPECT_EQ(std::string(lib.m_Records[0].SizeText().GetString()), "43.0kg/m");
  EXPECT_FLOAT_EQ(lib.m_Records[1].m_fPingJunChengZai, 20);
  EXPECT_EQ(std::string(lib.m_Records[1].SizeText().GetString()), "0.30m");
  // A short record keeps the defaults of the fields it lacks.
  EXPECT_FLOAT_EQ(lib.m_Records[2].m_fGuiGe, 0.5f);
  EXPECT_FLOAT_EQ(lib.m_Records[2].m_fZhuangChang, 2.6f);
  // An over-long text is cut, never written past its field.
  EXPECT_LE(lib.m_Records[3].m_szZhuangHao.GetLength(), 99);

  for (auto& r : lib.m_Records) r.m_nXuanZhong = 1;
  CRepairItem it;
  it.AddPileKinds(lib.Ticked());
  it.AddPileKinds(lib.Ticked());
  EXPECT_EQ(it.m_nZhuangZhongNum, 5);
  EXPECT_EQ(it.m_Zhuang[1].m_nCaiLiao, 1);
  EXPECT_FLOAT_EQ(it.m_Zhuang[1].m_fChengZaiLi, 55);
  EXPECT_EQ(it.m_Zhuang[3].m_nCaiLiao, 0);
  EXPECT_EQ(it.m_Zhuang[3].m_nJieMian, 1);
  EXPECT_NEAR(it.m_Zhuang[3].m_fChiCun1, 50, 1e-4);
}

// A line is short by its length with its line end, as the reader hands it.
TEST(MenderPileLibrary, FourCharactersWithTheirLineEndAreARecord) {
  struct Case {
    const char* bytes;
    size_t records;
    int bianHao;  // of the first record
  } cases[] = {
      {"1,23\n", 1, 23},
      {"1,23\r\n", 1, 23},
      {"1,2\n", 0, 0},
      {"\n\n1,2\r\n", 0, 0},
      {"1,2\n7,23\n", 1, 23},
      {"1,23", 0, 0},  // the last line, with no line end to count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    TempDir dir;
    const std::string path = dir.File("MenderPile.Dat");
    WriteFile(path, c.bytes);
    CPileTestLibrary lib;
    ASSERT_EQ(lib.Load(path.c_str()), 1);
    ASSERT_EQ(lib.m_Records.size(), c.records);
    if (c.records) {
      EXPECT_EQ(lib.m_Records[0].m_nBianHao, c.bianHao);
      EXPECT_FLOAT_EQ(lib.m_Records[0].m_fPingJunChengZai, 47.43f) << "the fields it lacks keep their defaults";
    }
  }
}

TEST(MenderPileLibrary, MissingFileKeepsTheList) {
  CPileTestLibrary lib;
  lib.m_Records.resize(2);
  TempDir dir;
  EXPECT_EQ(lib.Load(dir.File("none.Dat").c_str()), 0);
  EXPECT_EQ(lib.m_Records.size(), 2u);
}

// The file keeps its layout (text and numbers between commas) or it is a
// damaged one: the list stays as it was and the first broken line is named.
TEST(MenderPileLibrary, LinesOutOfTheLayoutRefuseTheFile) {
  const std::string good = Gbk("1,1,Z1,钢轨,43,8,4,soil,flat,60,55\n");
  struct Case {
    const char* what;
    std::string bytes;
    int line;  // 0: read
  } cases[] = {
      {"letters in a number", good + "2,2,Z2,木桩,0.3x,5,2,soil,flat,25,20\n", 2},
      {"letters in the number of the record", "a1,1,Z1,x,43,8,4,s,f,60,55\n", 1},
      {"a control byte", good + good + "3,3,Z3,\x01\x02,0.5,5,2,s,f,25,20\n", 3},
      {"a number beyond a float", good + "2,2,Z2,x,1e39,5,2,s,f,25,20\n", 2},
      {"a number beyond an int", good + "2147483648,2,Z2,x,0.3,5,2,s,f,25,20\n", 2},
      {"not a number", good + "2,2,Z2,x,nan,5,2,s,f,25,20\n", 2},
      {"blanks around numbers and a short record", Gbk("1, 2 ,Z1,钢轨, 43 ,8\n") + good, 0},
      {"empty number fields keep their defaults", "1,,Z1,x,,8,4,s,f,60,55\n", 0},
      // The line named is the one an editor shows: comment and short lines count.
      {"comment lines before the broken one", "## heading\n## columns\n" + good + "## more\n2,2,Z2,x,0.3x,5,2,s,f,25,20\n", 5},
      {"a comment and a short line first", "##\n1,2\n" + good + "x,2,Z2,x,0.3,5,2,s,f,25,20\n", 4},
      {"a commented file reads", "## heading\n" + good + "## end\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string path = dir.File("MenderPile.Dat");
    WriteFile(path, c.bytes);
    CPileTestLibrary lib;
    lib.m_Records.resize(7);
    int line = -1;
    const int r = lib.Load(path.c_str(), &line);
    if (c.line == 0) {
      EXPECT_EQ(r, 1);
      EXPECT_EQ(line, 0);
      EXPECT_LE(lib.m_Records.size(), 2u);
      continue;
    }
    EXPECT_EQ(r, -1);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(lib.m_Records.size(), 7u) << "a damaged file leaves the list";
  }
}

}  // namespace
