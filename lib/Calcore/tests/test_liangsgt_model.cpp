// The beam construction drawing's object and its data file.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "calcore/LiangSGT.h"
#include "drawkit3d/jsdatabase.h"
#include "suite/test_support.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::string s;
  if (FILE* f = std::fopen(path.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    std::fclose(f);
  }
  return s;
}

void WriteAll(const std::string& path, const std::string& text) {
  FILE* f = std::fopen(path.c_str(), "w");
  std::fputs(text.c_str(), f);
  std::fclose(f);
}

std::string Saved(const CLiangSGT& b, const suite_test::TempDir& dir) {
  const std::string path = dir.File("beam.lsg");
  EXPECT_EQ(b.SaveFile(path.c_str()), 1);
  return ReadAll(path);
}

std::vector<std::string> Lines(const std::string& s) {
  std::vector<std::string> out;
  size_t p = 0;
  while (p < s.size()) {
    size_t e = s.find('\n', p);
    out.push_back(s.substr(p, e - p));
    p = e == std::string::npos ? s.size() : e + 1;
  }
  return out;
}

TEST(LiangSGTModel, NewObjectFileBeginsWithItsDefaults) {
  suite_test::TempDir dir;
  CLiangSGT b;
  const std::vector<std::string> l = Lines(Saved(b, dir));
  ASSERT_GT(l.size(), 3u);
  EXPECT_EQ(l[0], "L-1");
  EXPECT_EQ(l[1], "1,1,0.000000");
  EXPECT_EQ(l[2],
            "5,0,0,1,0,25,3,1,250.000000,250.000000,30.000000,25.000000,100.000000,0,0,40.000000,20.000000,"
            "100.000000,1");
  EXPECT_EQ(l[3], "250.000000,450.000000,4500.000000,200.000000,400.000000,1");
  EXPECT_EQ(l[8], "200.000000,400.000000,1");
  EXPECT_EQ(l[9], "0.333000,200.000000,0,0,0,0");
  EXPECT_EQ(l[10], "0,0,1,1,1,0,0,0,0,1,0,0,0");
  EXPECT_EQ(l.back(), "0");  // an empty bar list
}

// The beam's own settings come back as the engineer set them, not cut to
// six decimals: a cut-off factor of a third or a tiny elevation would
// otherwise change on every save.
TEST(LiangSGTModel, BeamSettingsReadBackExactly) {
  suite_test::TempDir dir;
  const float third = 1.0f / 3, small = 0.0000125f;
  CLiangSGT b;
  b.m_fFuJinXiShu = third;
  b.m_fBiaoGao = small;
  b.m_fLiangBaoHu = 22.5f;
  b.m_Kua[1].fL = 4500 + third;
  b.m_ZhiZuo[5].fZuoKuan = third;
  b.m_fZhouX[2] = 9000 + third;
  const std::string path = dir.File("beam.lsg");
  ASSERT_EQ(b.SaveFile(path.c_str()), 1);
  CLiangSGT r;
  ASSERT_EQ(r.LoadFile(path.c_str()), 1);
  EXPECT_EQ(r.m_fFuJinXiShu, third);
  EXPECT_EQ(r.m_fBiaoGao, small);
  EXPECT_EQ(r.m_fLiangBaoHu, 22.5f);
  EXPECT_EQ(r.m_Kua[1].fL, 4500 + third);
  EXPECT_EQ(r.m_ZhiZuo[5].fZuoKuan, third);
  EXPECT_EQ(r.m_fZhouX[2], 9000 + third);
  // A value the six decimals hold keeps the ordinary form.
  EXPECT_NE(ReadAll(path).find(",30.000000,22.500000,100.000000,"), std::string::npos);
}

TEST(LiangSGTModel, SetOperationsKeepToTheSpanCount) {
  CLiangSGT b;
  b.SetBaseValue(CLiangSGT::LIANXU_LIANG, 2, 3, 1.5f, 30, 2, 1, 300, 300, 0, 0, 7, 1, 4, 1, 0);
  EXPECT_EQ(b.m_nKangZhen, 0);  // only a frame main beam has a seismic grade
  EXPECT_EQ(b.m_nKua, 3);
  EXPECT_EQ(b.m_nOption, 7);
  b.SetBaseValue(CLiangSGT::KJ_ZHU_LIANG, 2, 3, 1.5f, 30, 2, 1, 300, 300, 0, 0, 7, 1, 4, 1, 0);
  EXPECT_EQ(b.m_nKangZhen, 2);

  struct Case {
    int i;
    int span, support;
  } cases[] = {{0, 1, 1}, {2, 1, 1}, {3, 0, 1}, {4, 0, 0}, {-1, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.i);
    EXPECT_EQ(b.SetKuaValue(c.i, 6000, 300, 600, 5), c.span);
    EXPECT_EQ(b.SetZhiZuoValue(c.i, 0, 500, 250, "B"), c.support);
  }
  EXPECT_FLOAT_EQ(b.m_Kua[2].fL, 6000);
  EXPECT_FLOAT_EQ(b.m_Kua[3].fL, 4500);  // refused, unchanged
  EXPECT_STREQ(b.m_ZhiZuo[3].szZhouHao, "B");
  EXPECT_STREQ(b.m_ZhiZuo[4].szZhouHao, "A");
  b.SetZhiZuoValue(0, 1, 400, 200, "AXIS-12345678");
  EXPECT_STREQ(b.m_ZhiZuo[0].szZhouHao, "AXIS-1234");  // nine characters at most
}

TEST(LiangSGTModel, ComparisonAndAssignmentCoverTheDrawnBeamOnly) {
  CLiangSGT a;
  a.m_Kua[1].ZJShang.m_Pai[0].m_szPJ1 = "2E20";
  CLiangSGT b = a;
  EXPECT_EQ(a == b, 1);
  // What the drawing does not show takes no part.
  b.m_Kua[1].ZJXia0.m_szPaiPJ[0] = "4E25";
  b.m_Kua[2].YJ.m_szPJ = "4E12";
  b.m_bEdit[3] = 0;
  b.m_fZhouX[2] = 9000;
  LiangSGT_GangJin g;
  g.nD = 20;
  b.m_aGangJin.Add(g);
  EXPECT_EQ(a == b, 1);
  // What it shows does.
  struct Change {
    const char* what;
    void (*apply)(CLiangSGT&);
  } changes[] = {
      {"drawn top bars", [](CLiangSGT& x) { x.m_Kua[1].ZJShang.m_Pai[0].m_szPJ1 = "3E20"; }},
      {"a reference", [](CLiangSGT& x) { x.m_ZhiZuo[2].ZJ.m_Pai[1].m_nBianHao2 = 4; }},
      {"stirrups", [](CLiangSGT& x) { x.m_Kua[4].GJ.m_szPJ = "d8@100"; }},
      {"top-bar mode", [](CLiangSGT& x) { x.m_ZhiZuo[4].nShangMode = 0; }},
      {"axis label", [](CLiangSGT& x) { x.m_ZhiZuo[5].szZhouHao[0] = 'F'; }},
      {"opening zone", [](CLiangSGT& x) { x.m_Kua[0].fDongKouB = 600; }},
      {"seismic grade", [](CLiangSGT& x) { x.m_nKangZhen = 3; }},
  };
  for (const Change& c : changes) {
    CLiangSGT x = a;
    c.apply(x);
    EXPECT_EQ(a == x, 0) << c.what;
  }
  CLiangSGT notFrame = a;
  notFrame.m_nType = CLiangSGT::LIANXU_LIANG;
  CLiangSGT other = notFrame;
  other.m_nKangZhen = 2;
  EXPECT_EQ(notFrame == other, 1);  // a seismic grade only counts for frame main beams

  // The target keeps its dialog state.
  CLiangSGT t;
  t.m_bEdit[0] = 1, t.m_bDuLi = 1, t.m_strMsg = "kept", t.m_nLaJinHaoMax = 9;
  a.m_nLaJinHaoMax = 3, a.m_strMsg = "source";
  t = a;
  EXPECT_EQ(t.m_bEdit[0], 1);
  EXPECT_EQ(t.m_bDuLi, 1);
  EXPECT_STREQ(t.m_strMsg.GetString(), "kept");
  EXPECT_EQ(t.m_nLaJinHaoMax, 9);
  EXPECT_STREQ(t.m_Kua[1].ZJShang.m_Pai[0].m_szPJ1.GetString(), "2E20");
}

TEST(LiangSGTModel, FrameSettingsGoBothWays) {
  CJsDataBase doc;
  doc.m_bSgtInsertCad = 1, doc.m_strSgtName = "KL-7", doc.m_fSgtBiLiXiangTu = 50, doc.m_fSgtBiLiPouMian = 25;
  doc.m_fSgtBiLiTuZhi = 200, doc.m_nSgtGangJinHao = 11, doc.m_bSgtCloseAfterInsert = 1;
  CLiangSGT b;
  EXPECT_EQ(b.SetFrameData(&doc, 1), 1);
  EXPECT_STREQ(b.m_szName, "KL-7");
  EXPECT_EQ(b.m_nGangJinHao, 11);
  EXPECT_EQ(b.m_bCloseAfterInsert, 1);
  EXPECT_FLOAT_EQ(b.m_fBiLiTuZhi, 200);
  b.m_nGangJinHao = 3, b.m_bCloseAfterInsert = 0, b.m_fBiLiPouMian = 30;
  EXPECT_EQ(b.SetFrameData(&doc, 0), 1);
  EXPECT_EQ(doc.m_nSgtGangJinHao, 3);
  EXPECT_FLOAT_EQ(doc.m_fSgtBiLiPouMian, 30);
  EXPECT_EQ(doc.m_bSgtCloseAfterInsert, 1);  // not written back
  EXPECT_EQ(b.SetFrameData(nullptr, 1), 0);
}

// A file that is damaged, foreign or out of range is refused and the
// object keeps what it held.
TEST(LiangSGTModel, ReaderRefusesDamageAndKeepsTheObject) {
  suite_test::TempDir dir;
  CLiangSGT src;
  src.m_nKua = 2;
  src.m_Kua[0].ZJXia.m_szPaiPJ[0] = "3E20", src.m_Kua[0].ZJXia.m_Pai[0].m_szPJ1 = "3E20";
  src.m_Kua[0].ZJXia.m_Pai[0].m_nBianHao1 = 1, src.m_Kua[0].ZJXia.m_nPaiShu = 1;
  LiangSGT_GangJin g;
  g.nD = 20, g.nNum = 3, g.nId = 1, g.nHao = 1, g.nShangXia = 1, g.nWeiZhi = 1, g.nPai = 1;
  src.m_aGangJin.Add(g);
  const std::string good = Saved(src, dir);
  const std::vector<std::string> lines = Lines(good);
  auto withLine = [&](size_t i, const std::string& repl) {
    std::string s;
    for (size_t k = 0; k < lines.size(); ++k) s += (k == i ? repl : lines[k]) + "\n";
    return s;
  };
  const size_t countLine = lines.size() - 2;
  const std::string entry = lines.back();
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"cut short", good.substr(0, good.size() / 2)},
      {"zero spans", withLine(2, "0" + lines[2].substr(1))},
      {"31 spans", withLine(2, "31" + lines[2].substr(1))},
      {"unknown kind", withLine(2, "2,0,0,7" + lines[2].substr(7))},
      {"long name", withLine(0, std::string(60, 'N'))},
      {"huge entry count", withLine(countLine, "100000000")},
      {"entry count above the entries", withLine(countLine, "2")},
      {"entry at support 9", withLine(countLine + 1, "20,3,1,1,1,1,1,9" + entry.substr(entry.find(",0.0")))},
      {"entry in row 4", withLine(countLine + 1, "20,3,1,1,1,1,4,0" + entry.substr(entry.find(",0.0")))},
      {"entry id past the list", withLine(countLine + 1, "20,3,7,1,1,1,1,0" + entry.substr(entry.find(",0.0")))},
      {"row reference past the list", [&] {
         std::string s = good;
         s.replace(s.find(",1,0,3E20,"), 10, ",9,0,3E20,");
         return s;
       }()},
      {"long bar text", [&] {
         std::string s = good;
         s.replace(s.find("3E20"), 4, std::string(60, '3') + "E20");
         return s;
       }()},
  };
  CLiangSGT keep;
  keep.m_nKua = 3;
  keep.m_Kua[2].fL = 7777;
  std::snprintf(keep.m_szName, sizeof keep.m_szName, "%s", "KEEP");
  const std::string before = Saved(keep, dir);
  for (const Case& c : cases) {
    const std::string path = dir.File("bad.lsg");
    WriteAll(path, c.text);
    EXPECT_EQ(keep.LoadFile(path.c_str()), 0) << c.what;
    EXPECT_EQ(Saved(keep, dir), before) << c.what;
  }
  // The good file itself is taken.
  WriteAll(dir.File("good.lsg"), good);
  ASSERT_EQ(keep.LoadFile(dir.File("good.lsg").c_str()), 1);
  EXPECT_EQ(keep.m_nKua, 2);
  EXPECT_EQ(Saved(keep, dir), good);
}

TEST(LiangSGTModel, WriterRefusesTextsTheFileCannotGiveBack) {
  suite_test::TempDir dir;
  const std::string path = dir.File("w.lsg");
  struct Case {
    const char* what;
    void (*apply)(CLiangSGT&);
  } cases[] = {
      {"comma in a row text", [](CLiangSGT& b) { b.m_Kua[0].ZJShang.m_szPaiPJ[1] = "2E20,2E18"; }},
      {"long stirrup text", [](CLiangSGT& b) { b.m_Kua[1].GJ.m_szPJ = CString(std::string(60, 'd').c_str()); }},
      {"empty name", [](CLiangSGT& b) { b.m_szName[0] = 0; }},
      {"name read as a comment", [](CLiangSGT& b) { std::snprintf(b.m_szName, 52, "%s", "#1"); }},
      {"name on two lines", [](CLiangSGT& b) { std::snprintf(b.m_szName, 52, "%s", "L\n2"); }},
      {"comma in an axis label", [](CLiangSGT& b) { std::snprintf(b.m_ZhiZuo[5].szZhouHao, 10, "%s", "1,2"); }},
      {"span count 0", [](CLiangSGT& b) { b.m_nKua = 0; }},
  };
  WriteAll(path, "old\n");
  for (const Case& c : cases) {
    CLiangSGT b;
    c.apply(b);
    EXPECT_EQ(b.SaveFile(path.c_str()), 0) << c.what;
    EXPECT_EQ(ReadAll(path), "old\n") << c.what;  // the old file stays
  }
}

}  // namespace

// An edge of bars rebuilt from its texts: numbers, areas and the edge text
// follow the row texts (split) or the group texts (combine).
TEST(LiangSGTBarRecords, EdgeFollowsItsTexts) {
  constexpr float kBar20 = 3.1415927f * 400 / 4;
  // Without a first row there are no bars: inner row texts left behind by
  // an edit count for nothing and the marks go with the groups.
  CZongJinOneEdge e;
  e.m_szPaiPJ[1] = "2E20";
  e.m_Pai[0].m_szPJ1 = "4E20";
  e.m_Pai[0].m_nBianHao1 = 3;
  e.m_Pai[1].m_nBianHao1 = 4;
  EXPECT_EQ(e.Reset(0), 1);
  EXPECT_EQ(e.m_nPaiShu, 0);
  EXPECT_FLOAT_EQ(e.m_fAs, 0);
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(e.m_Pai[r].m_nNum, 0);
    EXPECT_TRUE(e.m_Pai[r].m_szPJ1.IsEmpty());
    EXPECT_EQ(e.m_Pai[r].m_nBianHao1, 0);
  }
  // The display text joins the row texts as they stand.
  EXPECT_STREQ(e.m_szPJ.GetString(), "2E20");

  // Row texts into groups: a one-group row adds nothing for its second group.
  CZongJinOneEdge s;
  s.m_szPaiPJ[0] = "3E20+2E18";
  s.m_szPaiPJ[1] = "2E20";
  s.m_Pai[0].m_fPaiJu = 47.5f;  // the pitch to the next row, set by the arrangement
  ASSERT_EQ(s.Reset(0), 1);
  EXPECT_FLOAT_EQ(s.m_Pai[0].m_fPaiJu, 47.5f);
  EXPECT_EQ(s.m_nPaiShu, 2);
  EXPECT_STREQ(s.m_Pai[0].m_szPJ1.GetString(), "3E20");
  EXPECT_STREQ(s.m_Pai[0].m_szPJ2.GetString(), "2E18");
  EXPECT_STREQ(s.m_Pai[1].m_szPJ1.GetString(), "2E20");
  EXPECT_TRUE(s.m_Pai[1].m_szPJ2.IsEmpty());
  EXPECT_EQ(s.m_Pai[0].m_nNum, 5);
  EXPECT_EQ(s.m_Pai[1].m_nNum, 2);
  EXPECT_NEAR(s.m_fAs, 5 * kBar20 + 2 * 3.1415927f * 324 / 4, 0.01f);
  EXPECT_STREQ(s.m_szPJ.GetString(), "5E20+2E18");

  // Edited groups into row texts: the row text, counts and area follow.
  s.m_Pai[1].m_szPJ1 = "4E20";
  ASSERT_EQ(s.Reset(1), 1);
  EXPECT_STREQ(s.m_szPaiPJ[1].GetString(), "4E20");
  EXPECT_EQ(s.m_Pai[1].m_nNum, 4);
  EXPECT_STREQ(s.m_szPJ.GetString(), "7E20+2E18");
}

TEST(LiangSGTBarRecords, StirrupsFollowTheirText) {
  CGuJin g;
  g.m_szPJ = "d8@200";
  g.m_nZhiShu = 2;
  ASSERT_EQ(g.Reset(), 1);
  EXPECT_EQ(g.m_nGuD, 8);
  EXPECT_EQ(g.m_nJianJu, 200);
  EXPECT_NEAR(g.m_fAsv_s, 2 * 3.1415927f * 64 / 4 * 1000 / 200, 0.01f);
  // A text that names no stirrups leaves the record's numbers as they were.
  g.m_szPJ = "4E20";
  EXPECT_EQ(g.Reset(), 1);
  EXPECT_EQ(g.m_nGuD, 8);
  EXPECT_EQ(g.m_nJianJu, 200);
}
