// The span, support and bar-schedule records of a beam construction drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "calcore/LiangSGT.h"
#include "suite/test_support.h"

namespace {

// A file that cannot be opened reads as an empty string, so a failed save shows up as a text
// mismatch in the caller.
std::string Read(const std::string& path) {
  std::string s;
  if (FILE* f = std::fopen(path.c_str(), "r")) {
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    std::fclose(f);
  }
  return s;
}

// Works for a record type whose SaveData takes a FILE* and returns 1 on success. The file is
// closed before Read opens it, because buffered output may not be on disk until then. Each call
// overwrites r.txt.
template <class Record>
std::string Saved(const Record& r, const suite_test::TempDir& dir) {
  const std::string path = dir.File("r.txt");
  FILE* f = std::fopen(path.c_str(), "w");
  EXPECT_EQ(r.SaveData(f), 1);
  std::fclose(f);
  return Read(path);
}

// Returns LoadData's result instead of checking it, so that callers can also feed text that must
// be refused. The record is passed by reference and keeps whatever LoadData left in it.
template <class Record>
int Loaded(Record& r, const std::string& text, const suite_test::TempDir& dir) {
  const std::string path = dir.File("in.txt");
  FILE* f = std::fopen(path.c_str(), "w");
  std::fputs(text.c_str(), f);
  std::fclose(f);
  f = std::fopen(path.c_str(), "r");
  const int ok = r.LoadData(f);
  std::fclose(f);
  return ok;
}

// The total is the sloped run plus both legs by absolute value, plus two hooks where bGou is set.
// Row two: 3000 + 300 + 300 + 2 x 125 = 3850; grade 3 has no hooks and gives 3600. The bent-up run
// is sqrt(3000² + 400²) = 3026.549.
TEST(LiangSGT, LengthRule) {
  struct Case {
    int grade, d;
    float horizontal, rise, startLeg, endLeg;
    int hooks;
    float hook, total;
  } cases[] = {
      {0, 0, 0, 0, 0, 0, 0, 0, 0},
      {1, 20, 3000, 0, 300, -300, 1, 125, 3850},
      {3, 20, 3000, 0, 300, -300, 0, 0, 3600},
      {3, 16, 3000, 400, 0, 0, 0, 0, 3026.5491f},  // a bent-up run
  };
  for (const Case& k : cases) {
    LiangSGT_GangJin g;
    g.nJiBie = k.grade, g.nD = k.d, g.fDx = k.horizontal, g.fDy = k.rise;
    g.fL1 = k.startLeg, g.fL2 = k.endLeg;
    EXPECT_EQ(g.CalLength(), 1);
    EXPECT_EQ(g.bGou, k.hooks);
    EXPECT_FLOAT_EQ(g.fGou, k.hook);
    EXPECT_NEAR(g.fLen, k.total, 0.01f);
  }
}

TEST(LiangSGT, SameBar) {
  LiangSGT_GangJin a;
  a.nJiBie = 3, a.nD = 20, a.fDx = 3000, a.fL1 = 300;
  // The length has to be worked out before the copies are made: IsSame compares fLen, and each
  // copy below inherits it.
  a.CalLength();
  LiangSGT_GangJin b = a;
  b.nNum = 7, b.nPai = 2, b.nIndex = 4, b.fX0 = -150, b.nId = 9;
  EXPECT_EQ(a.IsSame(b), 1);  // count and place do not count
  LiangSGT_GangJin c = a;
  c.fL1 = 0, c.fL2 = 300;
  EXPECT_EQ(a.IsSame(c), 1);  // legs crosswise
  LiangSGT_GangJin d = a;
  // One float step above 3300, about 0.00024, already makes a different bar: lengths are compared
  // without a tolerance.
  d.fLen = std::nextafter(a.fLen, 1e9f);
  EXPECT_EQ(a.IsSame(d), 0);
  LiangSGT_GangJin e = a;
  // fLen stays as copied here, so only the diameter can tell the two apart.
  e.nD = 22;
  EXPECT_EQ(a.IsSame(e), 0);
}

TEST(LiangSGT, NewRecordsLines) {
  suite_test::TempDir dir;
  // rfind with position 0 matches only at the start of the text, so this pins the leading lines of
  // a span and leaves the rest open. The bar record below is compared whole.
  const std::string span = Saved(LiangSGT_Kua(), dir);
  EXPECT_EQ(span.rfind("0.000000,-1,4500.000000,450.000000,250.000000,100.000000,0.000000,0.000000\n"
                       "0.000000,0.000000,0.000000,100,0.000000,0.000000\n",
                       0),
            0u)
      << span;
  const std::string support = Saved(LiangSGT_ZhiZuo(), dir);
  EXPECT_EQ(support.rfind("-1,1,A,200.000000,400.000000,-1,-1,0.000000\n", 0), 0u) << support;
  EXPECT_EQ(Saved(LiangSGT_GangJin(), dir),
            "0,0,0,0,0,0,0,0,0.000000,0,0,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000\n");
}

TEST(LiangSGT, RoundTripAndDamagedRecords) {
  suite_test::TempDir dir;
  LiangSGT_Kua k;
  k.fL = 6000, k.fDongKouX = 800, k.fDongKouB = 600;
  k.ZJXia.m_szPaiPJ[0] = "4D25", k.ZJXia.m_szPaiPJ[1] = "2D20", k.ZJXia.m_nPaiShu = 2;
  k.ZJXia.m_Pai[0].m_nNum = 4, k.ZJXia.m_Pai[0].m_szPJ1 = "4D25";
  k.ZJXia.m_Pai[1].m_nNum = 2, k.ZJXia.m_Pai[1].m_szPJ1 = "2D20";
  k.GJ.m_szPJ = "d8@200", k.GJ.m_nZhiShu = 4;
  k.YJ.m_szPJ = "4D12", k.YJ.m_nYaoD = 12, k.YJ.m_nNum = 2;
  const std::string text = Saved(k, dir);
  LiangSGT_Kua back;
  ASSERT_EQ(Loaded(back, text, dir), 1);
  // Saving the loaded record again and comparing texts covers every field that is written, without
  // naming each one.
  EXPECT_EQ(Saved(back, dir), text);
  EXPECT_STREQ(back.ZJXia.m_szPaiPJ[1].GetString(), "2D20");
  EXPECT_EQ(back.GJ.m_nZhiShu, 4);

  // A record cut short, or with a line of the wrong width, changes nothing.
  LiangSGT_Kua keep;
  keep.fL = 5100;
  EXPECT_EQ(Loaded(keep, text.substr(0, text.size() / 2), dir), 0);
  EXPECT_FLOAT_EQ(keep.fL, 5100);
  // Only the first line is replaced, by one of three fields; the lines after it stay valid, so the
  // refusal must come from the field count.
  EXPECT_EQ(Loaded(keep, "1,2,3\n" + text.substr(text.find('\n') + 1), dir), 0);
  EXPECT_FLOAT_EQ(keep.fL, 5100);

  LiangSGT_ZhiZuo z;
  std::snprintf(z.szZhouHao, sizeof z.szZhouHao, "%s", "1/A");
  const std::string zt = Saved(z, dir);
  LiangSGT_ZhiZuo zb;
  ASSERT_EQ(Loaded(zb, zt, dir), 1);
  EXPECT_STREQ(zb.szZhouHao, "1/A");
  // A label the file could not give back is refused, in both directions.
  std::snprintf(z.szZhouHao, sizeof z.szZhouHao, "%s", "A,B");
  // Opened directly because Saved expects SaveData to succeed.
  FILE* f = std::fopen(dir.File("z.txt").c_str(), "w");
  EXPECT_EQ(z.SaveData(f), 0);
  std::fclose(f);
  std::string longLabel = zt;
  // A twelve-character label in an otherwise valid record; zb must still hold the label loaded
  // before.
  longLabel.replace(longLabel.find("1/A"), 3, "0123456789AB");
  EXPECT_EQ(Loaded(zb, longLabel, dir), 0);
  EXPECT_STREQ(zb.szZhouHao, "1/A");

  LiangSGT_GangJin g;
  g.nD = 20, g.nNum = 3, g.nJiBie = 1, g.fDx = 3000;
  g.CalLength();
  const std::string gt = Saved(g, dir);
  LiangSGT_GangJin gb;
  ASSERT_EQ(Loaded(gb, gt, dir), 1);
  EXPECT_EQ(gb.IsSame(g), 1);
  EXPECT_EQ(gb.nNum, 3);
  EXPECT_EQ(Loaded(gb, "1,2,3\n", dir), 0);
  EXPECT_EQ(gb.nNum, 3);
}

// A value whose six decimals would cut it reads back as it was written, so a
// reopened schedule still merges the bars it merged before; ordinary values
// keep their six decimals (above).
TEST(LiangSGT, ValuesReadBackExactly) {
  suite_test::TempDir dir;
  // Six decimals would turn a third into 0.333333, a different float, and leave the small value
  // only two significant digits.
  const float third = 1.0f / 3, small = 0.0000125f;

  LiangSGT_GangJin g;
  g.nD = 20, g.nJiBie = 3, g.fDx = 3000, g.fL1 = third, g.fX0 = -small;
  g.CalLength();
  LiangSGT_GangJin gb;
  ASSERT_EQ(Loaded(gb, Saved(g, dir), dir), 1);
  // This needs the stored length to return to the last bit as well, since IsSame allows no
  // difference in it.
  EXPECT_EQ(gb.IsSame(g), 1);
  // EXPECT_EQ rather than EXPECT_FLOAT_EQ, which would let a difference of a few float steps pass.
  EXPECT_EQ(gb.fL1, third);
  EXPECT_EQ(gb.fX0, -small);

  LiangSGT_Kua k;
  k.fAsXia = third, k.fDongKouX = small;
  LiangSGT_Kua kb;
  ASSERT_EQ(Loaded(kb, Saved(k, dir), dir), 1);
  EXPECT_EQ(kb.fAsXia, third);
  EXPECT_EQ(kb.fDongKouX, small);

  LiangSGT_ZhiZuo z;
  z.fAs = third;
  LiangSGT_ZhiZuo zb;
  ASSERT_EQ(Loaded(zb, Saved(z, dir), dir), 1);
  EXPECT_EQ(zb.fAs, third);
}

}  // namespace
