// Bar marks, stirrup counts and quantities of a beam construction drawing,
// and its data file for a beam in every top-bar mode.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "liangsgt_fixture.h"
#include "suite/test_support.h"

namespace {

using namespace liangsgt_test;

LiangSGT_GangJin Bar(int id, int d, float run) {
  LiangSGT_GangJin g;
  g.nId = id, g.nD = d, g.nNum = 2, g.nJiBie = 2, g.nPai = 1, g.nShangXia = 1, g.nWeiZhi = 1;
  g.fDx = run;
  g.CalLength();
  return g;
}

TEST(LiangSGTNumber, EqualBarsShareAMarkAndMarksCloseUp) {
  CLiangSGT b = Beam(3);
  b.m_aGangJin.RemoveAll();
  // Ids 1..6 where 3 is 2's bar and 6 is 4's: marks 1,2,2,4,5,4 close up to
  // 1,2,2,3,4,3.
  const int d[] = {20, 22, 22, 25, 16, 25};
  const float run[] = {5000, 6000, 6000, 7000, 7000, 7000};
  for (int k = 0; k < 6; ++k) b.m_aGangJin.Add(Bar(k + 1, d[k], run[k]));
  for (int k = 0; k < 3; ++k) {
    for (int r = 0; r < 3; ++r) b.m_Kua[k].ZJXia.m_Pai[r] = CZongJinPai();
    b.m_Kua[k].ZJXia.m_Pai[0].m_nBianHao1 = 2 * k + 1;
    b.m_Kua[k].ZJXia.m_Pai[0].m_nBianHao2 = 2 * k + 2;
    b.m_Kua[k].ZJShang = CZongJinOneEdge();
  }
  for (int i = 0; i <= 3; ++i) b.m_ZhiZuo[i].ZJ = CZongJinOneEdge();
  b.GJBianHaoGuiBing();
  const int marks[] = {1, 2, 2, 3, 4, 3};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(b.m_aGangJin[k].nHao, marks[k]) << k;
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(b.m_Kua[k].ZJXia.m_Pai[0].m_nBianHao1, marks[2 * k]) << k;
    EXPECT_EQ(b.m_Kua[k].ZJXia.m_Pai[0].m_nBianHao2, marks[2 * k + 1]) << k;
    EXPECT_EQ(b.m_Kua[k].ZJXia.m_Pai[0].m_nExt1, 2 * k + 1);  // the ids are kept beside
  }
  EXPECT_EQ(b.m_nZongJinHaoMax, 4);
}

TEST(LiangSGTNumber, EqualSpansShareBottomAndStirrupMarks) {
  Edition2002 ed;
  CLiangSGT b = Beam(3);
  b.m_Kua[2].GJ.m_nZhiShu = 4;
  b.m_Kua[1].YJ.m_szPJ = "4D12", b.m_Kua[1].YJ.m_nNum = 2;
  b.m_Kua[2].YJ.m_szPJ = "4D12", b.m_Kua[2].YJ.m_nNum = 2;
  b.IniZongJinArray();
  const int last = b.GJBianHaoGuiBing();
  // Spans 0 and 2 lie at the ends, span 1 between two inner supports: only
  // the end spans' bottom bars are the same.
  EXPECT_EQ(b.m_Kua[0].ZJXia.m_Pai[0].m_nBianHao1, b.m_Kua[2].ZJXia.m_Pai[0].m_nBianHao1);
  EXPECT_NE(b.m_Kua[0].ZJXia.m_Pai[0].m_nBianHao1, b.m_Kua[1].ZJXia.m_Pai[0].m_nBianHao1);
  EXPECT_EQ(b.m_Kua[0].GJ.m_nBianHao, b.m_Kua[1].GJ.m_nBianHao);
  EXPECT_EQ(b.m_Kua[0].GJ.m_nBianHao, b.m_nZongJinHaoMax + 1);
  EXPECT_EQ(b.m_Kua[2].GJ.m_nBianHao, b.m_nZongJinHaoMax + 2);  // four legs
  EXPECT_EQ(b.m_nGuJinHaoMax, b.m_nZongJinHaoMax + 2);
  EXPECT_EQ(b.m_Kua[1].YJ.m_nLaJinBianHao, b.m_nGuJinHaoMax + 1);
  EXPECT_EQ(b.m_Kua[2].YJ.m_nLaJinBianHao, b.m_nGuJinHaoMax + 1);  // same stirrup diameter and width
  EXPECT_EQ(last, b.m_nGuJinHaoMax + 1);
  EXPECT_EQ(b.m_nLaJinHaoMax, last);
  // Marks are consecutive and every reference is a mark.
  for (int k = 0; k < b.m_aGangJin.GetSize(); ++k) {
    EXPECT_GE(b.m_aGangJin[k].nHao, 1);
    EXPECT_LE(b.m_aGangJin[k].nHao, b.m_nZongJinHaoMax);
  }
  EXPECT_EQ(b.GetZongJinNum(b.m_Kua[0].ZJXia.m_Pai[0].m_nBianHao1), 8);

  // A tapered left cantilever keeps its own stirrup mark.
  CLiangSGT c = Beam(3);
  c.m_bXuanTiaoZuo = 1, c.m_fXuanTiaoHZuo = 250;
  c.SetKuaValue(0, 1800, 250, 500, 0);
  c.IniZongJinArray();
  c.GJBianHaoGuiBing();
  EXPECT_NE(c.m_Kua[0].GJ.m_nBianHao, c.m_Kua[1].GJ.m_nBianHao);
  EXPECT_EQ(c.m_Kua[1].GJ.m_nBianHao, c.m_Kua[2].GJ.m_nBianHao);
}

TEST(LiangSGTNumber, StirrupZonesAndCounts) {
  Edition2002 ed;
  struct Zone {
    int seismic;
    float h, len;
  } zones[] = {{0, 400, 0}, {2, 400, 600}, {2, 300, 500}, {1, 400, 800}, {2, 420, 650}, {3, 300, 500}, {1, 230, 500}};
  for (const Zone& z : zones) {
    CLiangSGT b = Beam(2, CLiangSGT::KJ_ZHU_LIANG, z.seismic);
    b.m_Kua[0].fH = z.h;
    EXPECT_FLOAT_EQ(b.GetGuJinJiaMiQuLen(0), z.len) << z.seismic << " " << z.h;
  }
  struct Count {
    int seismic;
    float opening;
    int count;
  } counts[] = {
      {0, 0, 29},    // 27.5 spaces of 200 over 5500, and one
      {2, 0, 36},    // zones of 750 at 100: 2 x 7 + 2, and 20 between
      {0, 1000, 34}, // 4500 at 200 (23), 1000 at 100 (10), and one
  };
  for (const Count& c : counts) {
    CLiangSGT b = Beam(2, CLiangSGT::KJ_ZHU_LIANG, c.seismic);
    b.m_Kua[0].fDongKouB = c.opening;
    b.IniZongJinArray();
    b.GJBianHaoGuiBing();
    int per[30] = {};
    const int mark = b.m_Kua[0].GJ.m_nBianHao;
    const int total = b.GetGuJinNum(mark, per);
    EXPECT_EQ(total, per[1] + c.count) << c.seismic << " " << c.opening;
    EXPECT_EQ(per[0], c.count);
    EXPECT_EQ(per[1], c.seismic ? 36 : 29);
    EXPECT_EQ(b.GetGuJinD(mark), 8);
  }
  // A stirrup spacing of 0 counts nothing rather than dividing by it.
  CLiangSGT z = Beam(2);
  z.m_Kua[0].nJiaMiJianJu = 0;
  z.IniZongJinArray();
  z.GJBianHaoGuiBing();
  int per[30] = {};
  EXPECT_EQ(z.GetGuJinNum(z.m_Kua[0].GJ.m_nBianHao, per), 29);
  EXPECT_EQ(per[0], 0);

  struct Lap {
    const char* bars;
    int bLa, spacing;
  } laps[] = {{"2D22", 1, 100}, {"2D16", 1, 80}, {"2D16", 0, 160}, {"2D25", 0, 200}};
  for (const Lap& l : laps) {
    CLiangSGT b = Beam(3);
    SetRow(b.m_ZhiZuo[1].ZJ, 0, l.bars);
    SetRow(b.m_ZhiZuo[2].ZJ, 0, l.bars);
    const int modes[] = {-1, -2, -1}, kinds[] = {-1, -1, -1};
    ApplyModes(b, modes, kinds);
    EXPECT_EQ(b.GetDaJieDistJiaMiQu(1, l.bLa), l.spacing) << l.bars;
    EXPECT_EQ(b.GetDaJieDistJiaMiQu(0, l.bLa), 0);  // not lapped
  }
}

// The end zones of a seismic frame beam space their stirrups at most
// min(hb/4, 6 d for grade one or 8 d, 100 for grades one and two or 150),
// d the thinnest bar at the span's ends (16 here), down to 5 mm; a wider
// spacing given is drawn and counted at that limit. Ln 5600, s 200.
TEST(LiangSGTNumber, SeismicEndZonesKeepTheirSpacingLimit) {
  Edition2002 ed;
  struct Case {
    int seismic;
    float h;
    int given, drawn, count;
  } cases[] = {
      {2, 500, 100, 100, 36},  // min(125, 128, 100): zone 750, 2 x ceil(700/100) + 2 + 20
      {2, 500, 150, 100, 36},  // 150 would give 2 x 5 + 2 + 20 = 32
      {2, 500, 80, 80, 40},    // closer than the limit stays: 2 x ceil(8.75) + 2 + 20
      {1, 600, 100, 95, 44},   // min(150, 96, 100) -> 95; zone 1200: 2 x ceil(1150/95) + 2 + 16
      {3, 400, 150, 100, 36},  // min(100, 128, 150); zone 600: 2 x 6 + 2 + 22
      {3, 700, 150, 125, 35},  // min(175, 128, 150) -> 125; zone 1050: 2 x 8 + 2 + 17
  };
  for (const Case& c : cases) {
    CLiangSGT b = Beam(2, CLiangSGT::KJ_ZHU_LIANG, c.seismic);
    for (int i = 0; i < 2; ++i) b.m_Kua[i].fH = c.h, b.m_Kua[i].nJiaMiJianJu = c.given;
    b.IniZongJinArray();
    b.GJBianHaoGuiBing();
    EXPECT_EQ(b.GetJiaMiJianJu(0), c.drawn) << c.seismic << " " << c.h << " " << c.given;
    int per[30] = {};
    b.GetGuJinNum(b.m_Kua[0].GJ.m_nBianHao, per);
    EXPECT_EQ(per[0], c.count) << c.seismic << " " << c.h << " " << c.given;
    EXPECT_EQ(b.m_Kua[0].nJiaMiJianJu, c.given);  // the engineer's value stays
    EXPECT_EQ(b.m_strMsg.Find("第1跨梁端箍筋加密区") >= 0, c.drawn != c.given) << b.m_strMsg.GetString();
  }
  // Without a seismic grade the given spacing holds.
  CLiangSGT plain = Beam(2, CLiangSGT::KJ_ZHU_LIANG, 0);
  plain.m_Kua[0].nJiaMiJianJu = 150;
  EXPECT_EQ(plain.GetJiaMiJianJu(0), 150);
}

// A tied lap in a seismic beam counts the stirrups of its densified end
// zones and of the densified lap at mid-span (as drawn) rather than none.
TEST(LiangSGTNumber, SeismicLappedSpanCountsItsStirrups) {
  Edition2002 ed;
  CLiangSGT b = Beam(3, CLiangSGT::KJ_ZHU_LIANG, 2);
  b.IniZongJinArray();
  b.m_ZhiZuo[1].nShangMode = -2;
  b.ResetShangZJ();
  ASSERT_EQ(b.m_ZhiZuo[1].nShangState, -5);
  b.GJBianHaoGuiBing();
  int per[30] = {};
  b.GetGuJinNum(b.m_Kua[1].GJ.m_nBianHao, per);
  // Ln 5600, end zones 750 at 100: 2 x 8; lap 1.6 x 1.15 x 661 -> 1300 at
  // 100: 14; the two stretches of 1400 between at 200: 2 x 6.
  EXPECT_EQ(per[1], 42);
  EXPECT_EQ(per[0], 36);  // the spans beside it are not lapped: 2 x 8 and 20
}

TEST(LiangSGTNumber, FirstBarNumberShiftsAndRestoresTheMarks) {
  Edition2002 ed;
  CLiangSGT b = Beam(2);
  b.m_Kua[0].YJ.m_szPJ = "4D12", b.m_Kua[0].YJ.m_nNum = 1;
  b.IniZongJinArray();
  b.GJBianHaoGuiBing();
  const CLiangSGT before = b;
  b.m_nGangJinHao = 11;
  CLiangSGT save;
  b.SetGangJinStartHao(save, 1);
  EXPECT_EQ(b.m_aGangJin[0].nHao, before.m_aGangJin[0].nHao + 10);
  EXPECT_EQ(b.m_Kua[1].ZJXia.m_Pai[0].m_nBianHao1, before.m_Kua[1].ZJXia.m_Pai[0].m_nBianHao1 + 10);
  EXPECT_EQ(b.m_Kua[0].GJ.m_nBianHao, before.m_Kua[0].GJ.m_nBianHao + 10);
  EXPECT_EQ(b.m_Kua[0].YJ.m_nLaJinBianHao, before.m_Kua[0].YJ.m_nLaJinBianHao + 10);
  EXPECT_EQ(b.m_Kua[1].ZJXia.m_Pai[1].m_nBianHao1, 0);  // no bars, no mark

  // The material table reads the shifted marks.
  float weight[100] = {};
  for (int k = 1; k < 100; ++k) weight[k] = 10;
  CArray<sGJ_All, const sGJ_All&> all;
  ASSERT_EQ(b.GetGJAll(all, weight), 1);
  float total = 0;
  for (int k = 0; k < all.GetSize(); ++k) total += all[k].fWeight;
  EXPECT_FLOAT_EQ(total, 10.0f * static_cast<float>(b.m_nLaJinHaoMax));
  for (int k = 0; k < all.GetSize(); ++k)
    if (all[k].nD == 20) {
      EXPECT_NEAR(all[k].fLen, all[k].fWeight / (0.006165f * 400), 0.01f);
    }

  b.SetGangJinStartHao(save, 0);
  CLiangSGT expect = before;
  expect.m_nGangJinHao = 11;
  EXPECT_EQ(b == expect, 1);
  for (int k = 0; k < b.m_aGangJin.GetSize(); ++k) EXPECT_EQ(b.m_aGangJin[k].nHao, before.m_aGangJin[k].nHao);
  EXPECT_EQ(b.m_Kua[0].GJ.m_nBianHao, before.m_Kua[0].GJ.m_nBianHao);
}

TEST(LiangSGTNumber, CheckOfCorrectBarsIsEmpty) {
  Edition2002 ed;
  CLiangSGT b = Beam(2);
  SetRow(b.m_ZhiZuo[1].ZJ, 1, "");
  for (int i = 0; i <= 2; ++i) SetRow(b.m_ZhiZuo[i].ZJ, 0, "2D20", "1D16");
  b.IniZongJinArray();
  EXPECT_STREQ(b.CheckRes().GetString(), "");
  SetRow(b.m_Kua[1].ZJShang, 0, "9D25");  // cannot be placed in 250
  const CString msg = b.CheckRes();
  EXPECT_EQ(msg.Find("\n第2跨 "), 0) << msg.GetString();
}

// A seismic frame beam is checked as a whole as well: the end zones' least
// stirrup diameter (10, 8, 8, 6; 2 more above 2 % of top steel), at least
// two bars of 14 (grades one and two) or 12 running the whole top, and at
// least a quarter of the larger end's top steel, two such bars at the
// bottom, and a spacing between the end zones not above twice theirs.
// Supports 2D20+2D16 / 2D16 (1432 mm2), bottom 4D20, b 250, h 500, 100 dense.
TEST(LiangSGTNumber, SeismicFrameBeamDetailing) {
  Edition2002 ed;
  struct Case {
    const char* what;
    int seismic;
    const char *firstGroup, *bottom, *stirrups;
    int construction;
    bool diameter, top, bottomBars, spacing;
  } cases[] = {
      {"sound, grade two", 2, "2D20", "4D20", "d8@200", 0, false, false, false, false},
      // grade one: 10 at least; dense min(125, 6 x 16, 100) = 95, 200 > 190
      {"grade one wants 10 mm stirrups", 1, "2D20", "4D20", "d8@200", 0, true, false, false, true},
      {"through bars of 12 under grade two", 2, "2D12", "4D20", "d8@150", 0, false, true, false, false},
      // 3D12 + 2D16 + 2D16 = 1143: a quarter is 286 <= 339
      {"grade three takes 12", 3, "3D12", "4D20", "d8@150", 0, false, false, false, false},
      // 2D12 + 2D16 + 2D16 = 1030: a quarter is 258 > 226
      {"through bars below a quarter of the end", 3, "2D12", "4D20", "d8@150", 0, false, true, false, false},
      {"erection bars are not continuous", 2, "2D20", "4D20", "d8@200", 1, false, true, false, false},
      // 4D10 at the bottom; dense min(125, 80, 150) = 80, 150 <= 160
      {"bottom bars of 10 under grade three", 3, "2D20", "4D10", "d8@150", 0, false, false, true, false},
      // 4D32 + 2D16 + 2D16 = 4021 over 250 x 459: 3.5 % -> 10 mm
      {"heavy top steel wants 2 mm more", 3, "4D32", "4D20", "d8@150", 0, true, false, false, false},
  };
  for (const Case& c : cases) {
    CLiangSGT b = Beam(2, CLiangSGT::KJ_ZHU_LIANG, c.seismic);
    for (int i = 0; i <= 2; ++i) SetRow(b.m_ZhiZuo[i].ZJ, 0, c.firstGroup, "2D16");
    for (int i = 0; i < 2; ++i) {
      SetRow(b.m_Kua[i].ZJXia, 0, c.bottom);
      b.m_Kua[i].GJ.m_szPJ = c.stirrups;
      b.m_Kua[i].GJ.Reset();
    }
    b.IniZongJinArray();
    if (c.construction) {
      b.m_ZhiZuo[0].nShangMode = -1;
      b.ResetShangZJ();
      ASSERT_EQ(b.m_ZhiZuo[0].nShangState, -1) << c.what;
    }
    const CString all = b.CheckRes();
    const int at = all.Find("\n第1跨 ");
    const std::string span1 = at < 0 ? "" : std::string(all.GetString() + at, all.GetLength() - at);
    auto has = [&](const char* part) { return span1.find(part) != std::string::npos; };
    EXPECT_EQ(has("箍筋直径"), c.diameter) << c.what << "\n" << all.GetString();
    EXPECT_EQ(has("上部通长钢筋不足"), c.top) << c.what << "\n" << all.GetString();
    EXPECT_EQ(has("下部钢筋不足"), c.bottomBars) << c.what << "\n" << all.GetString();
    EXPECT_EQ(has("非加密区箍筋间距"), c.spacing) << c.what << "\n" << all.GetString();
  }
  // Without a seismic grade none of this is asked.
  CLiangSGT plain = Beam(2, CLiangSGT::KJ_ZHU_LIANG, 0);
  plain.IniZongJinArray();
  EXPECT_TRUE(plain.KangZhenCheck(0).IsEmpty());
}

// Stirrups of 8 round a tied lap hold bars up to 32 (a quarter of the
// thickest lapped bar); a welded lap asks nothing of them.
TEST(LiangSGTNumber, LapZoneStirrupsAtLeastAQuarterOfTheLappedBar) {
  Edition2002 ed;
  struct Case {
    const char* bars;
    int welded;
    bool reported;
  } cases[] = {{"2D32", 0, false}, {"2D36", 0, true}, {"2D36", 1, false}};
  for (const Case& c : cases) {
    CLiangSGT b = Beam(3);
    b.m_nDaJieFangShi = c.welded;
    SetRow(b.m_ZhiZuo[1].ZJ, 0, c.bars);
    SetRow(b.m_ZhiZuo[2].ZJ, 0, c.bars);
    const int modes[] = {-1, -2, -1}, kinds[] = {-1, -1, -1};
    ApplyModes(b, modes, kinds);
    ASSERT_LT(b.m_ZhiZuo[1].nShangState, -1);
    const CString msg = b.CheckRes();
    EXPECT_EQ(msg.Find("搭接区箍筋直径8小于搭接钢筋直径36的1/4") >= 0, c.reported) << c.bars << msg.GetString();
  }
}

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

TEST(LiangSGTNumber, FiveSpanBeamInEveryModeRoundTripsByteForByte) {
  Edition2002 ed;
  suite_test::TempDir dir;
  CLiangSGT b = Beam(5, CLiangSGT::LIANXU_LIANG, 0, 4);
  SetRow(b.m_ZhiZuo[2].ZJ, 0, "4D20", "2D16");
  SetRow(b.m_ZhiZuo[3].ZJ, 0, "4D20", "2D16");
  b.m_Kua[3].YJ.m_szPJ = "4D12", b.m_Kua[3].YJ.m_nNum = 2;
  b.m_Kua[4].fDongKouX = 800, b.m_Kua[4].fDongKouB = 600;
  // Through all, lapped, construction, lapped, first group through.
  const int modes[] = {0, -2, -1, -2, 0}, kinds[] = {0, -1, -1, -1, 1};
  ApplyModes(b, modes, kinds);
  b.GJBianHaoGuiBing();
  ASSERT_EQ(b.m_ZhiZuo[0].nShangState, 0);
  ASSERT_EQ(b.m_ZhiZuo[1].nShangState, -4);
  ASSERT_EQ(b.m_ZhiZuo[2].nShangState, -1);
  ASSERT_EQ(b.m_ZhiZuo[3].nShangState, -3);
  ASSERT_EQ(b.m_ZhiZuo[4].nShangState, 2);
  const std::string first = dir.File("a.lsg"), second = dir.File("b.lsg");
  ASSERT_EQ(b.SaveFile(first.c_str()), 1);
  CLiangSGT back;
  ASSERT_EQ(back.LoadFile(first.c_str()), 1);
  ASSERT_EQ(back.SaveFile(second.c_str()), 1);
  EXPECT_EQ(ReadAll(second), ReadAll(first));
  EXPECT_EQ(back == b, 1);
  EXPECT_EQ(back.m_aGangJin.GetSize(), b.m_aGangJin.GetSize());
  EXPECT_EQ(back.m_Kua[3].YJ.m_nBianHao, b.m_Kua[3].YJ.m_nBianHao);
  EXPECT_EQ(back.m_Kua[3].YJ.m_nLaJinBianHao, b.m_Kua[3].YJ.m_nLaJinBianHao);
  EXPECT_EQ(back.m_nLaJinHaoMax, b.m_nLaJinHaoMax);
}

}  // namespace
