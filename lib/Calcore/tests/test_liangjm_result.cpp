// The beam section result file: a written result reads back whole; foreign,
// cut and damaged files are refused and change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "calcore/LiangJM.h"
#include "calcore/VarStoreEx.h"
#include "codebook/gangjin.h"
#include "drawkit3d/globals.h"
#include "suite/test_support.h"
#include "liangjm_fixture.h"

using liangjm_test::Edition;
using liangjm_test::Section;

namespace {

void ExpectEdge(const CZongJinOneEdge& a, const CZongJinOneEdge& b) {
  EXPECT_EQ(a.m_nPaiShu, b.m_nPaiShu);
  for (int r = 0; r < 3; ++r) {
    EXPECT_STREQ(a.m_szPaiPJ[r].GetString(), b.m_szPaiPJ[r].GetString());
    EXPECT_EQ(a.m_Pai[r].m_nNum, b.m_Pai[r].m_nNum);
  }
  EXPECT_STREQ(a.m_szPJ.GetString(), b.m_szPJ.GetString());
  EXPECT_NEAR(a.m_fAs, b.m_fAs, 0.01f);
  EXPECT_FLOAT_EQ(a.m_fas, b.m_fas);
}

void ExpectSelection(const CLiangXuanJinRes& a, const CLiangXuanJinRes& b) {
  ExpectEdge(a.m_ZongJinShang, b.m_ZongJinShang);
  ExpectEdge(a.m_ZongJinXia, b.m_ZongJinXia);
  EXPECT_STREQ(a.m_GuJin.m_szPJ.GetString(), b.m_GuJin.m_szPJ.GetString());
  EXPECT_EQ(a.m_GuJin.m_nZhiShu, b.m_GuJin.m_nZhiShu);
  EXPECT_EQ(a.m_GuJin.m_nGuD, b.m_GuJin.m_nGuD);
  EXPECT_EQ(a.m_GuJin.m_nJianJu, b.m_GuJin.m_nJianJu);
  // Read back, the stirrups carry their area again, not a fresh record's 0.
  EXPECT_NEAR(a.m_GuJin.m_fAsv_s, b.m_GuJin.m_fAsv_s, 0.01f);
  EXPECT_STREQ(a.m_YaoJin.m_szPJ.GetString(), b.m_YaoJin.m_szPJ.GetString());
  EXPECT_EQ(a.m_YaoJin.m_nNum, b.m_YaoJin.m_nNum);
  EXPECT_EQ(a.m_YaoJin.m_nYaoD, b.m_YaoJin.m_nYaoD);
  EXPECT_STREQ(a.m_YiYuanJinShang.m_szGJ.GetString(), b.m_YiYuanJinShang.m_szGJ.GetString());
  EXPECT_STREQ(a.m_YiYuanJinShang.m_szZJ.GetString(), b.m_YiYuanJinShang.m_szZJ.GetString());
  EXPECT_STREQ(a.m_YiYuanJinInput.m_szGJ.GetString(), b.m_YiYuanJinInput.m_szGJ.GetString());
  EXPECT_EQ(a.m_YiYuanJinInput.m_nGJ_D, b.m_YiYuanJinInput.m_nGJ_D);
}

// A T-section with torsion, designed by the caller.
struct Designed : Section {
  Designed() {
    d.m_nJieMian = 2;
    d.m_fH = 700;
    d.m_fM = 200;
    d.m_fV = 150;
    d.m_fT = 5;
  }
};

}  // namespace

// A selection writes and reads its own block of the result file: read by
// the same input it is the selection written, the edges' distances from that
// input's covers; a block cut short is refused and the selection kept.
TEST(LiangJMResultFile, ASelectionReadsBackItsOwnBlock) {
  Edition ed(2010);
  Designed s;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  const CLiangXuanJinRes& a = s.res.m_XuanJin;
  ASSERT_FALSE(a.m_YaoJin.m_szPJ.IsEmpty());
  suite_test::TempDir dir;
  const std::string path = dir.File("selection.dat");
  FILE* fp = fopen(path.c_str(), "w");
  ASSERT_NE(fp, nullptr);
  EXPECT_EQ(a.SaveData(fp), 1);
  fclose(fp);
  const std::string whole = suite_test::ReadFile(path);

  CLiangXuanJinRes back;
  back.m_pData = &s.d;
  fp = fopen(path.c_str(), "r");
  ASSERT_NE(fp, nullptr);
  EXPECT_EQ(back.LoadData(fp), 1);
  fclose(fp);
  EXPECT_EQ(back.m_pData, &s.d);
  ExpectSelection(back, a);
  EXPECT_STREQ(back.m_vsZongJin.GetValue("XuanJin.RTF.XiaZJ").GetString(),
               a.m_vsZongJin.GetValue("XuanJin.RTF.XiaZJ").GetString());
  EXPECT_FLOAT_EQ(back.m_ZongJinXia.m_fas, s.d.m_fCXia + (a.m_ZongJinXia.m_nPaiShu >= 3   ? 60
                                                          : a.m_ZongJinXia.m_nPaiShu == 2 ? 35
                                                                                          : 10));

  // Cut before its last line: refused, the selection as it was.
  const std::string cut = whole.substr(0, whole.rfind('\n', whole.size() - 2) + 1);
  {
    FILE* w = fopen(path.c_str(), "w");
    ASSERT_NE(w, nullptr);
    fwrite(cut.data(), 1, cut.size(), w);
    fclose(w);
  }
  CLiangXuanJinRes kept = back;
  kept.m_GuJin.m_szPJ = "d6@150";
  const CLiangXuanJinRes before = kept;
  fp = fopen(path.c_str(), "r");
  ASSERT_NE(fp, nullptr);
  EXPECT_EQ(kept.LoadData(fp), 0);
  fclose(fp);
  EXPECT_STREQ(kept.m_GuJin.m_szPJ.GetString(), "d6@150");
  ExpectSelection(kept, before);
}

TEST(LiangJMResultFile, RoundTripOfADesignedSection) {
  Edition ed(2010);
  Designed s;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  ASSERT_GT(s.res.m_arrFangAn.GetSize(), 0);
  ASSERT_FALSE(s.res.m_XuanJin.m_YaoJin.m_szPJ.IsEmpty());  // a 700 mm web has side bars
  const int records = G_vsNewJss.GetEntryCount();
  ASSERT_GT(records, 0);
  s.res.m_fBanHou = 120, s.res.m_nBanPos = 1;  // a slab on the left of the beam's top
  suite_test::TempDir dir;
  const std::string path = dir.File("beam_res.dat");
  ASSERT_EQ(s.res.SaveData(path.c_str()), 1);
  EXPECT_EQ(suite_test::ReadFile(path).rfind("LiangJM20", 0), 0u);

  G_vsNewJss.ClearEx();
  CLiangJMData d(s.d);
  CLiangJMResult back;
  back.m_pData = &d;
  ASSERT_EQ(back.LoadData(path.c_str()), 1);
  const CLiangJMResult& a = s.res;
  for (auto m : {&CLiangJMResult::m_fAsXiaZong, &CLiangJMResult::m_fAsShangZong, &CLiangJMResult::m_fAsvZong,
                 &CLiangJMResult::m_fAstShangYi, &CLiangJMResult::m_fGJYiShang, &CLiangJMResult::m_fAsn,
                 &CLiangJMResult::m_fasXia, &CLiangJMResult::m_fasShang, &CLiangJMResult::m_fAsWanXia,
                 &CLiangJMResult::m_fAsWanShang, &CLiangJMResult::m_fAvS, &CLiangJMResult::m_fAst,
                 &CLiangJMResult::m_fAst1S})
    EXPECT_NEAR(back.*m, a.*m, 0.0005f);
  EXPECT_FLOAT_EQ(back.m_fBanHou, 120);
  EXPECT_EQ(back.m_nBanPos, 1);
  EXPECT_EQ(back.m_nMianJiState, a.m_nMianJiState);
  EXPECT_EQ(back.m_nXuanJinState, a.m_nXuanJinState);
  EXPECT_EQ(back.m_nXiaD, a.m_nXiaD);
  EXPECT_EQ(back.m_nShangD, a.m_nShangD);
  // The selection counts its candidates; the file holds as many as it counts.
  EXPECT_EQ(a.m_nFangAnNum, a.m_arrFangAn.GetSize());
  EXPECT_EQ(back.m_nFangAnNum, a.m_nFangAnNum);
  ASSERT_EQ(back.m_arrFangAn.GetSize(), a.m_arrFangAn.GetSize());
  for (int i = 0; i < a.m_arrFangAn.GetSize(); ++i) ExpectSelection(back.m_arrFangAn[i], a.m_arrFangAn[i]);
  ExpectSelection(back.m_XuanJin, a.m_XuanJin);
  EXPECT_EQ(back.m_vsWan.GetCount(), a.m_vsWan.GetCount());
  EXPECT_STREQ(back.m_vsJianNiu.GetValue("JianNiu.RTF.JieMian").GetString(),
               a.m_vsJianNiu.GetValue("JianNiu.RTF.JieMian").GetString());
  EXPECT_EQ(back.m_bFromFile, 1);
  // Positions are not stored; the reader places the chosen bars again.
  const auto& row = back.m_XuanJin.m_ZongJinXia.m_Pai[0].m_arrGangJin;
  ASSERT_EQ(row.GetSize(), back.m_XuanJin.m_ZongJinXia.m_Pai[0].m_nNum);
  EXPECT_NEAR(row[0].m_fX, -row[row.GetSize() - 1].m_fX, 1e-3f);
  EXPECT_EQ(G_vsNewJss.GetEntryCount(), records);  // the book lines of this section came back
  G_vsNewJss.ClearEx();
  G_vsNewJss.Disable();
}

// The drawing of a result read back marks its bars as the one written: the
// marks are stored with the bars.
TEST(LiangJMResultFile, BarMarksComeBack) {
  Edition ed(2010);
  Designed s;
  s.d.m_nFirstBH = 1;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  const CLiangXuanJinRes& a = s.res.m_XuanJin;
  ASSERT_EQ(a.m_ZongJinXia.m_Pai[0].m_nBianHao1, 1);
  ASSERT_GT(a.m_GuJin.m_nBianHao, 0);
  ASSERT_GT(a.m_YaoJin.m_nBianHao, 0);
  ASSERT_GT(a.m_YiYuanJinShang.m_nBianHao1, 0);
  suite_test::TempDir dir;
  const std::string path = dir.File("marks.dat");
  ASSERT_EQ(s.res.SaveData(path.c_str()), 1);
  CLiangJMData d(s.d);
  CLiangJMResult back;
  back.m_pData = &d;
  ASSERT_EQ(back.LoadData(path.c_str()), 1);
  const CLiangXuanJinRes& b = back.m_XuanJin;
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(b.m_ZongJinXia.m_Pai[r].m_nBianHao1, a.m_ZongJinXia.m_Pai[r].m_nBianHao1);
    EXPECT_EQ(b.m_ZongJinXia.m_Pai[r].m_nBianHao2, a.m_ZongJinXia.m_Pai[r].m_nBianHao2);
    EXPECT_EQ(b.m_ZongJinShang.m_Pai[r].m_nBianHao1, a.m_ZongJinShang.m_Pai[r].m_nBianHao1);
  }
  EXPECT_EQ(b.m_GuJin.m_nBianHao, a.m_GuJin.m_nBianHao);
  EXPECT_EQ(b.m_YaoJin.m_nBianHao, a.m_YaoJin.m_nBianHao);
  EXPECT_EQ(b.m_YaoJin.m_nLaJinBianHao, a.m_YaoJin.m_nLaJinBianHao);
  EXPECT_EQ(b.m_YiYuanJinShang.m_nBianHao1, a.m_YiYuanJinShang.m_nBianHao1);
  EXPECT_EQ(b.m_YiYuanJinShang.m_nBianHao2, a.m_YiYuanJinShang.m_nBianHao2);
  G_vsNewJss.ClearEx();
  G_vsNewJss.Disable();
}

// A row's pitch and further integers and a flange record's first integer
// are stored with the bars, so a candidate read back holds them as written.
TEST(LiangJMResultFile, ValuesKeptWithTheBarsComeBack) {
  Edition ed(2010);
  Designed s;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  ASSERT_GT(s.res.m_arrFangAn.GetSize(), 0);
  CLiangXuanJinRes& x = s.res.m_arrFangAn[0];
  ASSERT_GE(x.m_ZongJinXia.m_nPaiShu, 1);
  CZongJinPai& row = x.m_ZongJinXia.m_Pai[0];
  row.m_fPaiJu = 47.5f;
  row.m_nExt1 = 7;
  row.m_nExt2 = 9;
  x.m_YiYuanJinShang.m_nLeiXing = 2;
  x.m_YiYuanJinInput.m_nLeiXing = 5;
  suite_test::TempDir dir;
  const std::string path = dir.File("kept.dat");
  ASSERT_EQ(s.res.SaveData(path.c_str()), 1);
  CLiangJMData d(s.d);
  CLiangJMResult back;
  back.m_pData = &d;
  ASSERT_EQ(back.LoadData(path.c_str()), 1);
  const CLiangXuanJinRes& b = back.m_arrFangAn[0];
  EXPECT_FLOAT_EQ(b.m_ZongJinXia.m_Pai[0].m_fPaiJu, 47.5f);
  EXPECT_EQ(b.m_ZongJinXia.m_Pai[0].m_nExt1, 7);
  EXPECT_EQ(b.m_ZongJinXia.m_Pai[0].m_nExt2, 9);
  EXPECT_EQ(b.m_YiYuanJinShang.m_nLeiXing, 2);
  EXPECT_EQ(b.m_YiYuanJinXia.m_nLeiXing, 0);
  EXPECT_EQ(b.m_YiYuanJinInput.m_nLeiXing, 5);
  G_vsNewJss.ClearEx();
  G_vsNewJss.Disable();
}

// The edge text of every candidate names the bars of all its rows, equal
// diameters added together, fresh and read back alike: the sketch and the book
// show it for the chosen candidate. A doubly reinforced 250 x 500 beam gets
// candidates of two and of three rows.
TEST(LiangJMResultFile, EdgeTextOfEveryCandidateNamesAllItsRows) {
  Edition ed(2010);
  Section s;
  s.d.m_fM = 390;
  s.d.m_fMk = 273;
  s.d.m_bLieFeng = 0;
  s.d.m_bDanJin = 0;
  s.d.m_nZJMaxD = 22;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  auto check = [](const CLiangXuanJinRes& x) -> int {
    int multiRow = 0;
    for (const CZongJinOneEdge* e : {&x.m_ZongJinXia, &x.m_ZongJinShang}) {
      if (e->m_nPaiShu == 0) continue;
      multiRow += e->m_nPaiShu > 1;
      SCOPED_TRACE(e->m_szPJ.GetString());
      CGangJin g;
      EXPECT_EQ(g.FromString(e->m_szPJ), 1);
      EXPECT_EQ(g.m_nCount1 + g.m_nCount2, e->m_Pai[0].m_nNum + e->m_Pai[1].m_nNum + e->m_Pai[2].m_nNum);
      EXPECT_NE(g.m_nDiameter1, g.m_nDiameter2);
      int rows = 0, bars = 0;
      for (const CString& t : e->m_szPaiPJ) {
        CGangJin r;
        if (r.FromString(t) != 1) continue;
        ++rows;
        bars += r.m_nCount1 + r.m_nCount2;
      }
      EXPECT_EQ(rows, e->m_nPaiShu);
      EXPECT_EQ(bars, g.m_nCount1 + g.m_nCount2);
    }
    return multiRow;
  };
  int multiRow = 0;
  for (int i = 0; i < s.res.m_arrFangAn.GetSize(); ++i) {
    SCOPED_TRACE(i);
    multiRow += check(s.res.m_arrFangAn[i]);
  }
  ASSERT_GT(multiRow, 0);

  suite_test::TempDir dir;
  const std::string path = dir.File("rows.dat");
  ASSERT_EQ(s.res.SaveData(path.c_str()), 1);
  CLiangJMData d(s.d);
  CLiangJMResult back;
  back.m_pData = &d;
  ASSERT_EQ(back.LoadData(path.c_str()), 1);
  ASSERT_EQ(back.m_arrFangAn.GetSize(), s.res.m_arrFangAn.GetSize());
  for (int i = 0; i < back.m_arrFangAn.GetSize(); ++i) {
    EXPECT_STREQ(back.m_arrFangAn[i].m_ZongJinXia.m_szPJ.GetString(), s.res.m_arrFangAn[i].m_ZongJinXia.m_szPJ.GetString());
    EXPECT_STREQ(back.m_arrFangAn[i].m_ZongJinShang.m_szPJ.GetString(),
                 s.res.m_arrFangAn[i].m_ZongJinShang.m_szPJ.GetString());
  }
  G_vsNewJss.ClearEx();
  G_vsNewJss.Disable();
}

// The placed areas of the flanges (half of each flange's torsion bars) are
// the first line's fourth and sixth values; the flanges' whole torsion areas
// the third line's fourth and sixth, with the design's other areas.
TEST(LiangJMResultFile, FlangeTorsionAreasStandInTheirLines) {
  Edition ed(2010);
  CLiangJMData d;
  CLiangJMResult r;
  r.m_pData = &d;
  r.m_fAstShangYi = 300, r.m_fAsYiShang = 150, r.m_fAstXiaYi = 240, r.m_fAsYiXia = 120;
  r.m_fGJYiShang = 11, r.m_fGJYiXia = 22, r.m_fAst = 500;
  suite_test::TempDir dir;
  const std::string path = dir.File("flanges.res");
  ASSERT_EQ(r.SaveData(path.c_str()), 1);
  const std::string text = suite_test::ReadFile(path);
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 1;
  }
  // The body starts with the first line of eight values.
  size_t first = 0;
  while (first < lines.size() && std::count(lines[first].begin(), lines[first].end(), ',') != 7) ++first;
  ASSERT_LT(first + 2, lines.size());
  EXPECT_NE(lines[first].find(",150.000000,11.000000,120.000000,22.000000,"), std::string::npos) << lines[first];
  EXPECT_NE(lines[first + 2].find(",240.000000,500.000000,300.000000,"), std::string::npos) << lines[first + 2];
  // A result that was never given a slab stores the default one, 100 thick
  // and adjoining nowhere; never calculated, both of its states still hold
  // their new-result 1, and its drawing shows the bar marks (mode 0).
  EXPECT_NE(lines[first + 1].find(",1,1,0,100.000000,3"), std::string::npos) << lines[first + 1];
  CLiangJMResult back;
  back.m_pData = &d;
  ASSERT_EQ(back.LoadData(path.c_str()), 1);
  EXPECT_FLOAT_EQ(back.m_fAstShangYi, 300);
  EXPECT_FLOAT_EQ(back.m_fAsYiShang, 150);
  EXPECT_FLOAT_EQ(back.m_fAstXiaYi, 240);
  EXPECT_FLOAT_EQ(back.m_fAsYiXia, 120);
  G_vsNewJss.ClearEx();
  G_vsNewJss.Disable();
}

// A value six decimals would cut reads back as written; an ordinary one
// keeps its six decimals in the file.
TEST(LiangJMResultFile, ValuesSixDecimalsWouldCutReadBackExactly) {
  Edition ed(2010);
  CLiangJMData d;
  CLiangJMResult r;
  r.m_pData = &d;
  const float third = 1.0f / 3, small = 0.0000125f;
  r.m_fAsXiaZong = third, r.m_fasXia = small, r.m_fAvS = third, r.m_fMu = small, r.m_fSigmaSk = 180;
  // A scheme's row pitch travels in the scheme records.
  r.m_XuanJin.m_ZongJinXia.m_szPaiPJ[0] = "4E20", r.m_XuanJin.m_ZongJinXia.m_nPaiShu = 1;
  r.m_XuanJin.m_ZongJinXia.m_Pai[0].m_fPaiJu = third;
  suite_test::TempDir dir;
  const std::string path = dir.File("exact.res");
  ASSERT_EQ(r.SaveData(path.c_str()), 1);
  EXPECT_NE(suite_test::ReadFile(path).find(",180.000000\n"), std::string::npos);
  CLiangJMResult back;
  back.m_pData = &d;
  ASSERT_EQ(back.LoadData(path.c_str()), 1);
  EXPECT_EQ(back.m_fAsXiaZong, third);
  EXPECT_EQ(back.m_fasXia, small);
  EXPECT_EQ(back.m_fAvS, third);
  EXPECT_EQ(back.m_fMu, small);
  EXPECT_EQ(back.m_fSigmaSk, 180);
  EXPECT_EQ(back.m_XuanJin.m_ZongJinXia.m_Pai[0].m_fPaiJu, third);
  G_vsNewJss.ClearEx();
  G_vsNewJss.Disable();
}

TEST(LiangJMResultFile, AnotherDocumentsRecordsAreLeftToIt) {
  Edition ed(2010);
  suite_test::TempDir dir;
  const std::string path = dir.File("res.dat");
  G_vsNewJss.ClearEx();
  CLiangJMResult empty;
  FILE* fp = fopen(path.c_str(), "wt");
  ASSERT_TRUE(fp);
  empty.SaveData(fp);
  fputs("after\n", fp);
  fclose(fp);
  CLiangJMData other;
  other.m_strKindTag = "ZJM";
  CLiangJMResult back;
  back.m_pData = &other;
  fp = fopen(path.c_str(), "rt");
  ASSERT_EQ(back.LoadData(fp), 1);
  char rest[16] = {};
  ASSERT_TRUE(fgets(rest, sizeof rest, fp));
  fclose(fp);
  EXPECT_STREQ(rest, "after\n");  // the "0" line was consumed
}

TEST(LiangJMResultFile, ForeignCutAndDamagedFilesAreRefused) {
  Edition ed(2010);
  Designed s;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  suite_test::TempDir dir;
  const std::string good = dir.File("good.dat");
  ASSERT_EQ(s.res.SaveData(good.c_str()), 1);
  const std::string text = suite_test::ReadFile(good);
  const size_t body = text.find('\n') + 1;
  // The chosen selection's top edge line is the first line with three row
  // texts and a count; damage it in two ways.
  const std::string chosenTop = s.res.m_XuanJin.m_ZongJinShang.m_szPaiPJ[0].GetString();
  const size_t edgeAt = text.find("\n" + chosenTop + ",") + 1;
  const size_t edgeEnd = text.find('\n', edgeAt);
  const std::string edgeLine = text.substr(edgeAt, edgeEnd - edgeAt);
  const std::string badCount = edgeLine.substr(0, edgeLine.rfind(',') + 1) + "7";
  // The chosen stirrup line, "legs,text,number", with the spacing made 0.
  const std::string stirrup = std::to_string(s.res.m_XuanJin.m_GuJin.m_nZhiShu);
  std::string gText = s.res.m_XuanJin.m_GuJin.m_szPJ.GetString();
  gText = gText.substr(0, gText.find('@') + 1) + "0";
  const std::string stirrupAtZero = stirrup + "," + gText + ",0";
  const size_t gAt = text.find("\n" + stirrup + "," + s.res.m_XuanJin.m_GuJin.m_szPJ.GetString() + ",") + 1;
  ASSERT_GT(gAt, 0u);
  const size_t gEnd = text.find('\n', gAt);
  struct Case {
    const char* what;
    std::string content;
  };
  const Case cases[] = {
      {"foreign identifier", "LiangJM19\n" + text.substr(body)},
      {"cut in the candidates", text.substr(0, text.size() / 2)},
      {"row count 7", text.substr(0, edgeAt) + badCount + text.substr(edgeEnd)},
      {"text too long", text.substr(0, edgeAt) + std::string(60, 'D') + edgeLine.substr(edgeLine.find(',')) +
                            text.substr(edgeEnd)},
      {"stirrups at no spacing", text.substr(0, gAt) + stirrupAtZero + text.substr(gEnd)},
      {"letters in an area", text.substr(0, body) + "abc" + text.substr(text.find(',', body))},
  };
  for (const Case& c : cases) {
    const std::string path = dir.File("bad.dat");
    suite_test::WriteFile(path, c.content);
    CLiangJMData d(s.d);
    CLiangJMResult back;
    back.m_pData = &d;
    back.m_fAsXiaZong = 123;
    EXPECT_EQ(back.LoadData(path.c_str()), 0) << c.what;
    EXPECT_FLOAT_EQ(back.m_fAsXiaZong, 123) << c.what;
    EXPECT_EQ(back.m_arrFangAn.GetSize(), 0) << c.what;
  }
  G_vsNewJss.ClearEx();
  G_vsNewJss.Disable();
}

// The input and the result of a section share their identifier line; their
// bodies differ, and neither loader takes the other's file for its own.
TEST(LiangJMResultFile, InputAndResultFilesAreNotTakenForEachOther) {
  Edition ed(2010);
  suite_test::TempDir dir;
  CLiangJMData d;
  CLiangJMResult res;
  res.m_pData = &d;
  ASSERT_EQ(d.SaveData(dir.File("in.dat").data()), 1);
  ASSERT_EQ(res.SaveData(dir.File("res.dat").c_str()), 1);
  EXPECT_EQ(suite_test::ReadFile(dir.File("res.dat")).rfind("LiangJM20\n", 0), 0u);
  EXPECT_EQ(suite_test::ReadFile(dir.File("in.dat")).rfind("LiangJM20\n", 0), 0u);
  CLiangJMResult asResult;
  asResult.m_pData = &d;
  EXPECT_EQ(asResult.LoadData(dir.File("in.dat").c_str()), 0);
  CLiangJMData asInput;
  asInput.m_fB = 777;
  EXPECT_EQ(asInput.LoadData(dir.File("res.dat").data()), 0);
  EXPECT_FLOAT_EQ(asInput.m_fB, 777);
  EXPECT_EQ(asResult.LoadData(dir.File("res.dat").c_str()), 1);
  EXPECT_EQ(asInput.LoadData(dir.File("in.dat").data()), 1);
}

// Callers that hold a result through the result documents' table reach the
// result's own file operations; the table's extended save writes nothing.
TEST(LiangJMResultFile, TheResultTableReachesTheResultsOwnFile) {
  Edition ed(2010);
  Designed s;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  suite_test::TempDir dir;
  std::string path = dir.File("table.dat"), ex = dir.File("table_ex.dat");
  CJsResultBase& saved = s.res;
  ASSERT_EQ(saved.SaveData(path.data()), 1);
  EXPECT_EQ(suite_test::ReadFile(path).rfind(CLiangJMResult::kFileTag, 0), 0u);
  EXPECT_EQ(saved.SaveData_Ex(ex.data()), 0);
  EXPECT_FALSE(std::filesystem::exists(ex));
  EXPECT_EQ(saved.bModified(), s.res.bModified());

  CLiangJMData d(s.d);
  CLiangJMResult back;
  back.m_pData = &d;
  CJsResultBase& loaded = back;
  ASSERT_EQ(loaded.LoadData(path.data()), 1);
  EXPECT_NEAR(back.m_fAsXiaZong, s.res.m_fAsXiaZong, 0.0005f);
  EXPECT_STREQ(back.m_XuanJin.m_ZongJinXia.m_szPJ.GetString(), s.res.m_XuanJin.m_ZongJinXia.m_szPJ.GetString());
  std::string input = dir.File("in.dat");
  ASSERT_EQ(d.SaveData(input.data()), 1);
  EXPECT_EQ(loaded.LoadData(input.data()), 0);
  G_vsNewJss.ClearEx();
  G_vsNewJss.Disable();
}

// A fresh result, and every design, starts from the report variables the
// book reads, each with its placeholder; nothing of an earlier design stays.
TEST(LiangJMResultStores, EveryDesignStartsFromThePlaceholders) {
  Edition ed(2010);
  CLiangJMResult fresh;
  EXPECT_EQ(fresh.m_vsWan.GetCount(), 21);
  EXPECT_EQ(fresh.m_vsJianNiu.GetCount(), 30);
  EXPECT_EQ(fresh.m_vsWan.GetValue("Wan.bChaoJM"), "0");
  EXPECT_EQ(fresh.m_vsWan.GetTiShi("Wan.RTF.LieFeng"), "0");
  EXPECT_TRUE(fresh.m_vsJianNiu.HasVar("JianNiu.RTF.JieMian"));
  EXPECT_TRUE(fresh.m_vsJianNiu.GetValue("XuanJin.RTF.YaoJin").IsEmpty());

  Section s;
  s.res.m_vsWan.SetVar("Wan.Stale", "", "%d", 1);
  s.res.m_vsJianNiu.SetVar("JianNiu.Stale", "", "%d", 1);
  ASSERT_EQ(s.calc.JiSuan(), 1);
  EXPECT_FALSE(s.res.m_vsWan.HasVar("Wan.Stale"));
  EXPECT_FALSE(s.res.m_vsJianNiu.HasVar("JianNiu.Stale"));
  EXPECT_NE(s.res.m_vsWan.GetValue("Wan.RTF.AsXia"), "0");
  // The summary of a section whose crack width was never checked says nothing of it.
  s.res.IniVarStore();
  EXPECT_EQ(std::string(s.calc.PromptText().GetString()).find("裂缝宽度"), std::string::npos);
}

// Assigning a result hands over a design; the drawing, origin and search
// values of the target are its own and stay.
TEST(LiangJMResultAssign, TargetKeepsItsOwnDrawingAndSearchValues) {
  Edition ed(2010);
  Designed s;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  CLiangJMResult& src = s.res;
  src.m_bAsnGouZao = 1, src.m_bFromFile = 1, src.m_nDrawMode = 2, src.m_bSGTGroups = 0, src.m_nGuZhi = 4;
  src.m_fDrawZongJinD = 1, src.m_fDrawGuJinW = 2, src.m_fDrawGuJinOffset = 3, src.m_fDrawPaiJu = 4, src.m_fDrawYaoJinJu = 5;
  src.m_fSigmaSk = 250, src.m_fWmax = 0.21f, src.m_fBanHou = 70, src.m_nBanPos = 1;
  src.m_nRes1 = 7, src.m_fMu = 321;
  snprintf(src.m_szReserve1, sizeof src.m_szReserve1, "B=300");
  snprintf(src.m_szReserve2, sizeof src.m_szReserve2, "H=700");

  CLiangJMResult t;
  t.m_nGuZhi = 3, t.m_fSigmaSk = 99, t.m_fDrawYaoJinJu = 44;
  snprintf(t.m_szReserve1, sizeof t.m_szReserve1, "own width");
  CLiangJMResult& back = (t = src);
  EXPECT_EQ(&back, &t);
  // kept
  EXPECT_EQ(t.m_bAsnGouZao, 0);
  EXPECT_EQ(t.m_bFromFile, 0);
  EXPECT_EQ(t.m_nDrawMode, 0);
  EXPECT_EQ(t.m_bSGTGroups, 1);
  EXPECT_EQ(t.m_nGuZhi, 3);
  EXPECT_FLOAT_EQ(t.m_fSigmaSk, 99);
  EXPECT_FLOAT_EQ(t.m_fDrawZongJinD, 20);
  EXPECT_FLOAT_EQ(t.m_fDrawGuJinW, 10);
  EXPECT_FLOAT_EQ(t.m_fDrawGuJinOffset, 10);
  EXPECT_FLOAT_EQ(t.m_fDrawPaiJu, 50);
  EXPECT_FLOAT_EQ(t.m_fDrawYaoJinJu, 44);
  // the texts its own annotation writes for the sizes
  EXPECT_STREQ(t.m_szReserve1, "own width");
  EXPECT_STREQ(t.m_szReserve2, "");
  // copied
  EXPECT_EQ(t.m_pData, src.m_pData);
  EXPECT_FLOAT_EQ(t.m_fAsXiaZong, src.m_fAsXiaZong);
  EXPECT_FLOAT_EQ(t.m_fAsvZong, src.m_fAsvZong);
  EXPECT_FLOAT_EQ(t.m_fWmax, 0.21f);
  EXPECT_FLOAT_EQ(t.m_fBanHou, 70);
  EXPECT_EQ(t.m_nBanPos, 1);
  EXPECT_EQ(t.m_nRes1, 7);
  EXPECT_FLOAT_EQ(t.m_fMu, 321);
  EXPECT_EQ(t.m_nXiaD, src.m_nXiaD);
  ASSERT_EQ(t.m_arrFangAn.GetSize(), src.m_arrFangAn.GetSize());
  ExpectSelection(t.m_arrFangAn[0], src.m_arrFangAn[0]);
  ExpectSelection(t.m_XuanJin, src.m_XuanJin);
  EXPECT_STREQ(t.m_vsWan.GetValue("Wan.RTF.AsXia").GetString(), src.m_vsWan.GetValue("Wan.RTF.AsXia").GetString());

  // The civil-air-defence result assigns as the base does.
  CLiangJMResult_RF rf;
  rf.m_nGuZhi = 2;
  rf = src;
  EXPECT_EQ(rf.m_nGuZhi, 2);
  EXPECT_FLOAT_EQ(rf.m_fAsXiaZong, src.m_fAsXiaZong);
}

// The reader hands every value over: a result read back carries the
// file's stress and legs and says it was read.
TEST(LiangJMResultAssign, ReaderHandsOverEverything) {
  Edition ed(2010);
  Designed s;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  s.res.m_fSigmaSk = 187.5f, s.res.m_nGuZhi = 4;
  suite_test::TempDir dir;
  const std::string path = dir.File("r.dat");
  ASSERT_EQ(s.res.SaveData(path.c_str()), 1);
  CLiangJMData d(s.d);
  CLiangJMResult back;
  back.m_pData = &d;
  back.m_nGuZhi = 2;
  ASSERT_EQ(back.LoadData(path.c_str()), 1);
  EXPECT_FLOAT_EQ(back.m_fSigmaSk, 187.5f);
  EXPECT_EQ(back.m_nGuZhi, 4);
  EXPECT_EQ(back.m_bFromFile, 1);
  G_vsNewJss.ClearEx();
  G_vsNewJss.Disable();
}

// A slab strip's result, whose stirrup record holds what the strip was
// given, is read back as written.
TEST(LiangJMResultFile, SlabStripResultReadsBack) {
  for (float M : {20.0f, -20.0f}) {
    Edition ed(2010);
    Section s;
    s.d.m_nGouJian = 1;
    s.d.m_fB = 1000, s.d.m_fH = 150, s.d.m_fM = M;
    ASSERT_EQ(s.calc.JiSuan(), 1) << M;
    suite_test::TempDir dir;
    const std::string path = dir.File("slab_res.dat");
    ASSERT_EQ(s.res.SaveData(path.c_str()), 1) << M;
    CLiangJMData d(s.d);
    CLiangJMResult back;
    back.m_pData = &d;
    ASSERT_EQ(back.LoadData(path.c_str()), 1) << M << "\n" << suite_test::ReadFile(path);
    const bool sagging = M > 0;
    EXPECT_STREQ((sagging ? back.m_XuanJin.m_ZongJinXia : back.m_XuanJin.m_ZongJinShang).m_szPaiPJ[0].GetString(),
                 (sagging ? s.res.m_XuanJin.m_ZongJinXia : s.res.m_XuanJin.m_ZongJinShang).m_szPaiPJ[0].GetString())
        << M;
    G_vsNewJss.ClearEx();
  }
  G_vsNewJss.Disable();
}
