// The pile and wall blocks of the construction-drawing data and the bar-area
// conversion between grades.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "pilex/sgt_blocks.h"
#include "suite/test_support.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;
using suite_test::WriteFile;

// Returns the text as it stands on disk. The file must be closed before it is read back, or
// buffered output could be missing from the result.
template <class T>
std::string Saved(const T& obj, TempDir& dir, const char* name) {
  const std::string path = dir.File(name);
  FILE* fp = std::fopen(path.c_str(), "w");
  EXPECT_EQ(obj.SaveData(fp), 1);
  std::fclose(fp);
  return ReadFile(path);
}

// Passes on LoadData's own result, which is 1 even for a block refused for bad values; a refusal
// shows in the message log and in the unchanged fields.
template <class T>
int Load(T& obj, TempDir& dir, const std::string& text) {
  const std::string path = dir.File("in.txt");
  WriteFile(path, text);
  FILE* fp = std::fopen(path.c_str(), "r");
  const int r = obj.LoadData(fp);
  std::fclose(fp);
  return r;
}

// Counts level 201 messages since the log was last cleared, so a test clears it before the load it
// checks.
int Refusals() {
  int n = 0;
  for (const JsMessage& m : MessageLog()) n += m.level == 201;
  return n;
}

TEST(SgtNewArea, ConvertsByDesignStrength) {
  struct Case {
    int edition, to, from;
    float area, expected;
  };
  // Every grade carries the edition's own strength: grade 1 is HPB300 (270
  // N/mm²) in the 2010 tables, HPB235 (210) before; 2010's grades above 4 are
  // HRB500 435, HRBF335 300, HRBF400 360, HRBF500 435; the older codes' grades
  // II to IV are 310, 340, 500.
  const Case cases[] = {
      {2010, 3, 2, 360, 300}, {2010, 2, 1, 300, 270}, {2010, 1, 2, 270, 300},
      {2010, 0, 7, 100, 100 * 360 / 270.0f}, {2010, 4, 3, 500, 500},
      {2010, 3, 5, 1000, 1000 * 435 / 360.0f}, {2010, 2, 6, 1000, 1000}, {2010, 3, 9, 360, 435},
      {2002, 3, 2, 360, 300}, {2002, 2, 1, 300, 210}, {2002, 1, 2, 210, 300},
      {2002, 0, 7, 100, 100 * 360 / 210.0f}, {89, 2, 1, 300, 300 * 210 / 310.0f},
      {89, 3, 2, 1000, 1000 * 310 / 340.0f}, {89, 2, 4, 310, 500},
  };
  const int saved = G_guifan;
  // The converted area carries the same force: area · strength of from / strength of to. In the
  // 2010 edition, 360 mm² of grade 2 becomes 360·300/360 = 300 mm² of grade 3. Grades outside the
  // table are covered too: 0 counts as grade 1, and 9 takes 435 in 2010.
  for (const Case& c : cases) {
    G_guifan = c.edition;
    EXPECT_NEAR(pilex::SgtNewArea(c.to, c.from, c.area), c.expected, 0.01) << c.edition << " " << c.to << c.from;
  }
  G_guifan = saved;
  CZM_SGT_Zhuang z;
  EXPECT_FLOAT_EQ(z.Get_NewArea(3, 2, 360), 300);
}

TEST(SgtPileBlock, RoundTripsByteForByte) {
  TempDir dir("sgt_blk");
  CZM_SGT_Zhuang a;
  const std::string fresh = Saved(a, dir, "a.txt");
  EXPECT_EQ(fresh,
            "2,1,2\n12D20\nd8@200\nD14@2000\n100.000000,50.000000,25.000000,70.000000,2\n2\nD16@900\n");
  a.m_nJiBie_ZhuJin = 3, a.m_nJiBie_LaJie = 4;
  std::snprintf(a.m_szZhuJin, sizeof a.m_szZhuJin, "%s", "18E28");
  std::snprintf(a.m_szLaJie, sizeof a.m_szLaJie, "%s", std::string(299, '7').c_str());  // longest text
  a.m_fBiLi_XT = 40.5f, a.m_fBHC = 55;
  // The block stores just the number of entries, so resizing is enough to change the saved text.
  a.m_arrSteel.resize(5);
  const std::string edited = Saved(a, dir, "b.txt");
  CZM_SGT_Zhuang b;
  ASSERT_EQ(Load(b, dir, edited), 1);
  EXPECT_EQ(Saved(b, dir, "c.txt"), edited);
  EXPECT_EQ(b.m_arrSteel.size(), 5u);
  // The block does not carry the entries themselves: new ones are defaults.
  EXPECT_EQ(b.m_arrSteel[4].m_nDia, 22);
  EXPECT_EQ(b.m_arrSteel[0].m_nDia, 32);
}

TEST(SgtPileBlock, EntryCountResizesWithinBounds) {
  TempDir dir("sgt_blk");
  struct Case {
    int stored;
    size_t kept;
  };
  // The stored count is clamped before it sizes the list: a negative one empties it, and a huge
  // one stops at kSgtMaxSteelKinds instead of allocating what the file asks for.
  const Case cases[] = {{4, 4}, {1, 1}, {0, 0}, {-3, 0}, {100000, pilex::kSgtMaxSteelKinds}};
  for (const Case& c : cases) {
    CZM_SGT_Zhuang z;
    // Changed before loading, so that an entry rebuilt from defaults would be noticed.
    z.m_arrSteel[1].m_nDia = 25;
    const std::string text = "2,1,2\n12D20\nd8@200\nD14@2000\n100,50,25,70," + std::to_string(c.stored) + "\n2\nD16@900\n";
    Load(z, dir, text);
    // This has to stop the test on a wrong size, because the checks below index into the list.
    ASSERT_EQ(z.m_arrSteel.size(), c.kept) << c.stored;
    if (c.kept >= 4) {
      EXPECT_EQ(z.m_arrSteel[1].m_nDia, 25);  // existing entries keep their values
      EXPECT_EQ(z.m_arrSteel[2].m_nNo, 1);
      EXPECT_EQ(z.m_arrSteel[3].m_nExtra1, 1000);
    }
  }
  CZM_SGT_Zhuang z;
  EXPECT_EQ(z.GetDia(-1), 0);
  EXPECT_EQ(z.GetDia(2), 0);
  EXPECT_EQ(z.GetDia(1), 32);
}

TEST(SgtPileBlock, ShortBlockAndBadScales) {
  TempDir dir("sgt_blk");
  CZM_SGT_Zhuang z;
  // A short block changes only what it reaches.
  EXPECT_EQ(Load(z, dir, "3,2\n16E25\n"), 1);
  EXPECT_EQ(z.m_nJiBie_ZhuJin, 3);
  EXPECT_EQ(z.m_nJiBie_JiaLi, 2);
  EXPECT_STREQ(z.m_szZhuJin, "16E25");
  EXPECT_STREQ(z.m_szGuJin, "d8@200");
  // A zero scale would draw nothing and divide by zero: the block is refused whole.
  ClearMessageLog();
  CZM_SGT_Zhuang y;
  // The zero comes after the grades and texts, which are valid by themselves. They must still be
  // dropped, as must the entry count of 9, so values cannot be stored while the block is being
  // read.
  EXPECT_EQ(Load(y, dir, "3,3,3\n1D1\n1d1\n1D1\n100,0,25,70,9\n4\nD1@1\n"), 1);
  EXPECT_EQ(Refusals(), 1);
  EXPECT_EQ(y.m_nJiBie_ZhuJin, 2);
  EXPECT_STREQ(y.m_szZhuJin, "12D20");
  EXPECT_FLOAT_EQ(y.m_fBiLi_XT, 50);
  EXPECT_EQ(y.m_arrSteel.size(), 2u);
  EXPECT_EQ(y.LoadData(nullptr), 0);
  EXPECT_EQ(y.SaveData(nullptr), 0);
}

TEST(SgtWallBlock, RoundTripsAndRefusesZeroSpacing) {
  TempDir dir("sgt_blk");
  CZM_SGT_Qiang a;
  a.m_nHntDiBan = 30, a.m_nBhcDi = 40, a.m_nZongJinJianJu = 200, a.m_fBiLiDiBan = 20, a.m_nHengJinJiBie = 3;
  const std::string text = Saved(a, dir, "w.txt");
  EXPECT_EQ(text.substr(0, 2), "##");
  CZM_SGT_Qiang b;
  ASSERT_EQ(Load(b, dir, text), 1);
  EXPECT_EQ(Saved(b, dir, "w2.txt"), text);
  EXPECT_EQ(b.m_nZongJinJianJu, 200);
  EXPECT_FLOAT_EQ(b.m_fBiLiDiBan, 20);

  // Each text has one bad number: a bar spacing of 0, a 0 in the last line, and a negative value
  // at the end of the third line.
  const std::string bad[] = {"##x\n20,50,50,50\n8,0,20,100\n1,2,25,50\n", "##x\n20,50,50,50\n8,250,20,100\n1,2,0,50\n",
                             "##x\n20,50,50,50\n8,250,20,-100\n1,2,25,50\n"};
  for (const std::string& t : bad) {
    ClearMessageLog();
    CZM_SGT_Qiang c;
    EXPECT_EQ(Load(c, dir, t), 1);
    EXPECT_EQ(Refusals(), 1) << t;
    // Comparing the saved text with that of a new block checks the stored fields together,
    // including those read before the bad number.
    EXPECT_EQ(Saved(c, dir, "w3.txt"), Saved(CZM_SGT_Qiang{}, dir, "w4.txt")) << t;
  }
}

}  // namespace
