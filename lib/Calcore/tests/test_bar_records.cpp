// The bar records of a section: the row texts and groups of an edge kept in
// step, the comparison of edges, the stirrup area, copies and file lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "calcore/BeamXuanJin.h"
#include "calcore/LiangJM.h"

namespace {

constexpr float kPi = 3.1415927f;
// Steel area in mm2: 5 bars of 20 give 1570.8. The product is a float before the division, so
// nothing is truncated.
float Bars(int n, int d) { return n * kPi * d * d / 4; }

// The text a record writes, and a stream holding a text to read.
template <class R>
std::string Written(const R& r) {
  // SaveData needs a FILE, so the text goes through a temporary file. C requires the rewind
  // between writing to a stream and reading from it.
  FILE* fp = std::tmpfile();
  r.SaveData(fp);
  std::rewind(fp);
  std::string s;
  for (int c; (c = std::fgetc(fp)) != EOF;) s += static_cast<char>(c);
  std::fclose(fp);
  return s;
}

FILE* Stream(const std::string& text) {
  FILE* fp = std::tmpfile();
  std::fputs(text.c_str(), fp);
  std::rewind(fp);
  return fp;
}

}  // namespace

// The edge text names the longitudinal grade of a fresh input, whatever
// grade the rows name.
TEST(BarRecordEdge, ResetKeepsTextsGroupsCountsAndAreaInStep) {
  // paiShu is the number of filled rows, and counts holds the bars per row, both groups together.
  // edge adds equal diameters across the rows: 3D20+2D18 over 2D20 gives 5E20+2E18.
  struct Case {
    const char* name;
    const char* rows[3];
    int paiShu;
    int counts[3];
    float area;
    const char* edge;
    const char* groups[3][2];
  } cases[] = {
      {"two groups and one", {"3D20+2D18", "2D20", ""}, 2, {5, 2, 0}, Bars(5, 20) + Bars(2, 18), "5E20+2E18",
       {{"3D20", "2D18"}, {"2D20", ""}, {"", ""}}},
      {"three rows, one diameter", {"4D25", "4D25", "2D25"}, 3, {4, 4, 2}, Bars(10, 25), "10E25",
       {{"4D25", ""}, {"4D25", ""}, {"2D25", ""}}},
      {"second row of another grade", {"2D20", "2E16", ""}, 2, {2, 2, 0}, Bars(2, 20) + Bars(2, 16), "2E20+2E16",
       {{"2D20", ""}, {"2E16", ""}, {"", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CZongJinOneEdge e;
    for (int r = 0; r < 3; ++r) e.m_szPaiPJ[r] = c.rows[r];
    // Reset(0) takes the row texts as the source and rebuilds the groups from them; Reset(1) goes
    // the other way, from the groups to the row texts.
    EXPECT_EQ(e.Reset(0), 1);
    EXPECT_EQ(e.m_nPaiShu, c.paiShu);
    EXPECT_NEAR(e.m_fAs, c.area, 0.05f);
    EXPECT_STREQ(e.m_szPJ.GetString(), c.edge);
    for (int r = 0; r < 3; ++r) {
      EXPECT_EQ(e.m_Pai[r].m_nNum, c.counts[r]) << "row " << r;
      EXPECT_STREQ(e.m_Pai[r].m_szPJ1.GetString(), c.groups[r][0]) << "row " << r;
      EXPECT_STREQ(e.m_Pai[r].m_szPJ2.GetString(), c.groups[r][1]) << "row " << r;
    }
    // Combining the groups again gives the row texts back.
    CZongJinOneEdge back = e;
    // Wrong texts go in first, so a Reset(1) that wrote nothing, or skipped an empty row, would be
    // caught.
    for (CString& t : back.m_szPaiPJ) t = "9D32";
    EXPECT_EQ(back.Reset(1), 1);
    for (int r = 0; r < 3; ++r) EXPECT_STREQ(back.m_szPaiPJ[r].GetString(), c.rows[r]) << "row " << r;
    EXPECT_NEAR(back.m_fAs, c.area, 0.05f);
  }
}

TEST(BarRecordEdge, EditsOfEitherTextRebuildTheOther) {
  CZongJinOneEdge e;
  e.m_szPaiPJ[0] = "3D20";
  e.Reset(0);
  // A second group typed into row 1 and a group of row 2 reach the row texts.
  e.m_Pai[0].m_szPJ2 = "2D16";
  e.m_Pai[1].m_szPJ1 = "2D20";
  // The groups were edited, so they must be the source here: Reset(0) would split the old row
  // texts again and lose both edits.
  e.Reset(1);
  EXPECT_STREQ(e.m_szPaiPJ[0].GetString(), "3D20+2D16");
  EXPECT_STREQ(e.m_szPaiPJ[1].GetString(), "2D20");
  EXPECT_EQ(e.m_nPaiShu, 2);
  EXPECT_EQ(e.m_Pai[0].m_nNum, 5);
  EXPECT_STREQ(e.m_szPJ.GetString(), "5E20+2E16");
  // A row text edited back to one group drops the second group.
  e.m_szPaiPJ[0] = "4D22";
  e.Reset(0);
  EXPECT_STREQ(e.m_Pai[0].m_szPJ2.GetString(), "");
  EXPECT_NEAR(e.m_fAs, Bars(4, 22) + Bars(2, 20), 0.05f);
}

TEST(BarRecordEdge, AnEmptyFirstRowClearsEveryGroupAndMark) {
  CZongJinOneEdge e;
  // Row 2 has bars but row 1 is empty. An empty first row means an edge without bars, so the later
  // row is not counted and stale groups, marks and area have to go.
  e.m_szPaiPJ[1] = "2D20";
  e.m_Pai[0].m_szPJ1 = "4D20";
  e.m_Pai[1].m_szPJ2 = "2D18";
  e.m_Pai[0].m_nBianHao1 = 3;
  e.m_Pai[2].m_nBianHao2 = 5;
  e.m_fAs = 1000;
  EXPECT_EQ(e.SplitszPJ(), 0);
  e.m_Pai[0].m_szPJ1 = "4D20";
  // SplitszPJ answers 0 for an empty first row, yet Reset answers 1: an edge without bars is a
  // valid state, not a failure.
  EXPECT_EQ(e.Reset(0), 1);
  EXPECT_EQ(e.m_nPaiShu, 0);
  EXPECT_FLOAT_EQ(e.m_fAs, 0);
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(e.m_Pai[r].m_nNum, 0);
    EXPECT_TRUE(e.m_Pai[r].m_szPJ1.IsEmpty() && e.m_Pai[r].m_szPJ2.IsEmpty());
    EXPECT_EQ(e.m_Pai[r].m_nBianHao1 + e.m_Pai[r].m_nBianHao2, 0);
  }
}

TEST(BarRecordEdge, EdgesDifferByGroupTextsAndMarksOnly) {
  CZongJinOneEdge a;
  a.m_szPaiPJ[0] = "3D20+2D18";
  a.Reset(0);
  a.m_Pai[0].m_nBianHao1 = 1;
  const struct {
    const char* name;
    void (*edit)(CZongJinOneEdge&);
    // The int that operator!= returns, 1 for different. Bar positions, distances, areas and counts
    // must not make two edges differ.
    int differs;
  } cases[] = {
      {"bar positions", [](CZongJinOneEdge& e) { e.m_Pai[0].m_arrGangJin.Add(CDianGanJin{20, -100}); }, 0},
      {"centroid distance", [](CZongJinOneEdge& e) { e.m_fas = 60; }, 0},
      {"row text alone", [](CZongJinOneEdge& e) { e.m_szPaiPJ[0] = "5D20"; }, 0},
      {"area and count", [](CZongJinOneEdge& e) { e.m_fAs = 1, e.m_Pai[0].m_nNum = 9; }, 0},
      {"first group", [](CZongJinOneEdge& e) { e.m_Pai[0].m_szPJ1 = "4D20"; }, 1},
      {"second group of row 3", [](CZongJinOneEdge& e) { e.m_Pai[2].m_szPJ2 = "2D16"; }, 1},
      {"first mark", [](CZongJinOneEdge& e) { e.m_Pai[0].m_nBianHao1 = 2; }, 1},
      {"second mark of row 2", [](CZongJinOneEdge& e) { e.m_Pai[1].m_nBianHao2 = 7; }, 1},
  };
  for (const auto& c : cases) {
    CZongJinOneEdge b = a;
    // The edit changes a copy directly, with no Reset after it. Only so can a row text disagree
    // with its group and a single change be tested alone.
    c.edit(b);
    EXPECT_EQ(a != b, c.differs) << c.name;
    EXPECT_EQ(b != a, c.differs) << c.name;
  }
}

TEST(BarRecordStirrups, ResetGivesDiameterSpacingAndAreaPerMetre) {
  CGuJin g;
  g.m_szPJ = "d8@200";
  EXPECT_EQ(g.Reset(), 1);
  EXPECT_EQ(g.m_nGuD, 8);
  EXPECT_EQ(g.m_nJianJu, 200);
  // 2 legs x 50.27 mm2 x 1000 / 200 = 502.65 mm2 per metre; the 2 legs are the default, as the
  // text names none.
  EXPECT_NEAR(g.m_fAsv_s, 502.65f, 0.01f);
  // The leg count is set apart from the text and must survive Reset: 4 x 78.54 x 1000 / 100 =
  // 3141.6. Both d and D are read.
  g.m_nZhiShu = 4;
  g.m_szPJ = "D10@100";
  g.Reset();
  EXPECT_NEAR(g.m_fAsv_s, 4 * kPi * 100 / 4 * 1000 / 100, 0.05f);
  // Stirrups at no spacing carry nothing, never an infinite area.
  CGuJin none;
  none.m_szPJ.Empty();
  none.m_nJianJu = 0;
  none.Reset();
  EXPECT_FLOAT_EQ(none.m_fAsv_s, 0);
}

TEST(BarRecordCopies, EveryMemberAndBarIsCopied) {
  CZongJinOneEdge e;
  e.m_szPaiPJ[0] = "2D20";
  e.Reset(0);
  e.m_fas = 47.5f, e.m_fBaoHuCeng = 30, e.m_fPeiJinLv = 0.012f;
  e.m_Pai[0].m_arrGangJin.Add(CDianGanJin{20, -80});
  e.m_Pai[0].m_arrGangJin.Add(CDianGanJin{20, 80});
  e.m_Pai[1].m_nExt1 = 4, e.m_Pai[1].m_nExt2 = 5, e.m_Pai[1].m_fPaiJu = 25;
  CZongJinOneEdge c;
  // The target starts with a bar of its own, so a copy that appended would end with three.
  c.m_Pai[0].m_arrGangJin.Add(CDianGanJin{32, 0});
  EXPECT_EQ(c = e, 1);
  ASSERT_EQ(c.m_Pai[0].m_arrGangJin.GetSize(), 2);
  EXPECT_FLOAT_EQ(c.m_Pai[0].m_arrGangJin[1].m_fX, 80);
  EXPECT_FLOAT_EQ(c.m_fas, 47.5f);
  EXPECT_FLOAT_EQ(c.m_fBaoHuCeng, 30);
  EXPECT_FLOAT_EQ(c.m_fPeiJinLv, 0.012f);
  // One number checks two members: 4 and 5 give 45, while swapped they would give 54.
  EXPECT_EQ(c.m_Pai[1].m_nExt1 * 10 + c.m_Pai[1].m_nExt2, 45);
  EXPECT_FLOAT_EQ(c.m_Pai[1].m_fPaiJu, 25);
  const CZongJinOneEdge built(e);
  EXPECT_EQ(built.m_Pai[0].m_arrGangJin.GetSize(), 2);
  EXPECT_STREQ(built.m_szPJ.GetString(), e.m_szPJ.GetString());

  CYiYuanJin f;
  f.m_nLeiXing = 3, f.m_szZJ = "6D12", f.m_nBianHao1 = 8, f.m_nBianHao2 = 9, f.m_fGJAsv_s = 251;
  f.m_arrGangJin.Add(CDianGanJin{12, 300});
  CYiYuanJin g;
  EXPECT_EQ(g = f, 1);
  EXPECT_EQ(g.m_nLeiXing, 3);
  EXPECT_EQ(g.m_arrGangJin.GetSize(), 1);
  EXPECT_EQ(g.m_nBianHao1 * 10 + g.m_nBianHao2, 89);
  EXPECT_FLOAT_EQ(g.m_fGJAsv_s, 251);
}

TEST(BarRecordSchemeRow, TextOfOneOrTwoGroups) {
  CZongJin z;
  z.m_nNum1 = 3, z.m_nD1 = 20, z.m_nNum2 = 2, z.m_nD2 = 18;
  EXPECT_STREQ(z.GetString().GetString(), "3D20");
  z.m_bTwoD = 1;
  EXPECT_STREQ(z.GetString().GetString(), "3D20+2D18");
}

TEST(BarRecordFileLines, EachRecordWritesItsLineInItsOrder) {
  CZongJinPai p;
  p.m_nNum = 5, p.m_fPaiJu = 45, p.m_nBianHao1 = 1, p.m_nBianHao2 = 2, p.m_szPJ1 = "3D20", p.m_szPJ2 = "2D18";
  p.m_nExt1 = 7, p.m_nExt2 = 8;
  // Count, m_fPaiJu, two marks, two group texts, then m_nExt1 and m_nExt2. The fields carry no
  // names in the line, so this order is the format.
  EXPECT_EQ(Written(p), "5,45.000000,1,2,3D20,2D18,7,8\n");
  CYaoJin y;
  y.m_szPJ = "4D12", y.m_nYaoD = 12, y.m_nNum = 2, y.m_nJianJu = 200, y.m_nJiBie = 3, y.m_nBianHao = 6,
  y.m_nLaJinBianHao = 7;
  EXPECT_EQ(Written(y), "4D12,12,2,200,3,6,7\n");
  CGuJin g;
  g.m_nZhiShu = 4, g.m_szPJ = "d8@150", g.m_nBianHao = 3;
  EXPECT_EQ(Written(g), "4,d8@150,3\n");
  CYiYuanJin f;
  f.m_nLeiXing = 1, f.m_szGJ = "d8@200", f.m_szZJ = "6D12", f.m_nBianHao1 = 4, f.m_nBianHao2 = 5;
  EXPECT_EQ(Written(f), "1,d8@200,6D12,4,5\n");
  EXPECT_EQ(Written(CDianGanJin{20, -62.5f}), "20,-62.500000\n");
  CZongJinOneEdge e;
  e.m_szPaiPJ[0] = "3D20+2D18", e.m_szPaiPJ[1] = "2D20";
  e.Reset(0);
  // The head line has the three row texts and the row count, then comes one line per counted row.
  // The empty third row leaves an empty field and no line of its own.
  EXPECT_EQ(Written(e), "3D20+2D18,2D20,,2\n5,0.000000,0,0,3D20,2D18,0,0\n2,0.000000,0,0,2D20,,0,0\n");
}

TEST(BarRecordFileLines, ReadingTakesBackWhatWasWritten) {
  CZongJinOneEdge e;
  e.m_szPaiPJ[0] = "3D20+2D18", e.m_szPaiPJ[1] = "2D20";
  e.Reset(0);
  // Six decimals would bring this value back about 4 percent off, so it shows that small figures
  // are written with enough digits.
  e.m_Pai[0].m_nBianHao1 = 11, e.m_Pai[1].m_nExt2 = 12, e.m_Pai[1].m_fPaiJu = 0.0000125f;
  CYaoJin y;
  y.m_szPJ = "4D12", y.m_nBianHao = 6;
  CGuJin g;
  g.m_nZhiShu = 4, g.m_szPJ = "d8@150", g.m_nBianHao = 3;
  CYiYuanJin f;
  f.m_nLeiXing = 1, f.m_szZJ = "6D12", f.m_nBianHao2 = 5;
  // One stream, read in the order of writing: each LoadData has to stop at the end of its own
  // record, or the next one starts in the wrong place.
  FILE* fp = Stream(Written(e) + Written(y) + Written(g) + Written(f));
  CZongJinOneEdge e2;
  CYaoJin y2;
  CGuJin g2;
  CYiYuanJin f2;
  EXPECT_EQ(e2.LoadData(fp), 1);
  EXPECT_EQ(y2.LoadData(fp), 1);
  EXPECT_EQ(g2.LoadData(fp), 1);
  EXPECT_EQ(f2.LoadData(fp), 1);
  std::fclose(fp);
  // operator!= sees groups and marks only, so the counts, m_nExt2 and m_fPaiJu are compared
  // separately.
  EXPECT_EQ(e2 != e, 0);
  EXPECT_EQ(e2.m_nPaiShu, 2);
  EXPECT_EQ(e2.m_Pai[0].m_nNum, 5);
  EXPECT_EQ(e2.m_Pai[1].m_nExt2, 12);
  EXPECT_FLOAT_EQ(e2.m_Pai[1].m_fPaiJu, 0.0000125f);
  EXPECT_EQ(Written(y2), Written(y));
  EXPECT_EQ(Written(g2), Written(g));
  EXPECT_EQ(Written(f2), Written(f));
}

TEST(BarRecordFileLines, AnEdgeReadsAsManyRowsAsItsCountAndRefusesDamage) {
  CZongJinOneEdge e;
  // The third row is filled beforehand because the file gives two: reading must leave it as it
  // was, not clear it.
  e.m_Pai[2].m_szPJ1 = "9D32";
  e.m_Pai[2].m_nBianHao1 = 4;
  FILE* fp = Stream("4D20,2D20,,2\n4,0,1,0,4D20,,0,0\n2,0,2,0,2D20,,0,0\n3,d8@100,1\n");
  ASSERT_EQ(e.LoadData(fp), 1);
  // The line after the two rows is the next record's.
  CGuJin g;
  EXPECT_EQ(g.LoadData(fp), 1);
  EXPECT_EQ(g.m_nZhiShu, 3);
  std::fclose(fp);
  EXPECT_EQ(e.m_Pai[1].m_nBianHao1, 2);
  EXPECT_STREQ(e.m_Pai[2].m_szPJ1.GetString(), "9D32");
  EXPECT_EQ(e.m_Pai[2].m_nBianHao1, 4);

  // An edge has three rows. The first text brings all four of its row lines, so only the count
  // itself can be the reason to refuse it.
  const char* damaged[] = {
      "4D20,,,4\n1,0,0,0,1D20,,0,0\n1,0,0,0,1D20,,0,0\n1,0,0,0,1D20,,0,0\n1,0,0,0,1D20,,0,0\n",  // four rows
      "4D20,,,-1\n",
      "4D20,,,1\n",                        // its row line missing
      "4D20,,,1\n4,x,0,0,4D20,,0,0\n",     // letters in a number
      "4D20,,,1\n4,0,0,0,4D20,,0\n",       // a field short
  };
  for (const char* text : damaged) {
    // The edge has bars before the read. Some texts have a good head line and fail at a row, so
    // storing values before the whole record is read would leave a mix.
    CZongJinOneEdge kept;
    kept.m_szPaiPJ[0] = "2D16";
    kept.Reset(0);
    FILE* in = Stream(text);
    EXPECT_EQ(kept.LoadData(in), 0) << text;
    std::fclose(in);
    EXPECT_STREQ(kept.m_szPaiPJ[0].GetString(), "2D16") << text;
    EXPECT_EQ(kept.m_nPaiShu, 1) << text;
    EXPECT_STREQ(kept.m_Pai[0].m_szPJ1.GetString(), "2D16") << text;
  }
}
