// Bar cut-off along the moment envelope of one side of a square pile.
//
// The main fixture is a pile of 16 m with one row of six bundles of two Ø28
// bars (12 bars, one sub-row of 12 slots) under a triangular envelope peaking
// at 8 m, with the required area of 8 bars: bar k (0-based) then resists
// (k + 1)/8 of the peak, so its theoretical points lie at 1000(k + 1) mm from
// either end and the expected ends follow by hand from la (GB 50010 8.3.1).
#include <gtest/gtest.h>

#include <vector>

#include "drawkit3d/globals.h"
#include "pilex/sgt_cutsteel.h"

namespace {

constexpr float kPeak = 8.0e8f;  // N·mm

struct Edition {
  int saved = G_guifan;
  Edition() { G_guifan = 2010; }
  ~Edition() { G_guifan = saved; }
};

CCutsteel_QuXian Envelope(std::vector<float> x, std::vector<float> m) {
  CCutsteel_QuXian e;
  e.m_nNum = static_cast<int>(x.size());
  e.m_fX = std::move(x);
  e.m_fY = std::move(m);
  return e;
}

CCutsteel Pile(int positions = 6, int barsPerPosition = 2) {
  CCutsteel c;
  c.m_fL = 16;
  c.m_fB = 1000, c.m_fH = 2000, c.m_nBhc = 50;
  c.m_nHnt = 30;
  c.m_Steel = COneSteel{1, 2, 28, 15800, 100};
  c.m_nPaiShu = 1;
  c.m_Pai[0].assign(positions, CWiresSteel{});
  for (CWiresSteel& w : c.m_Pai[0]) {
    w.m_nNum = barsPerPosition;
    for (int i = 0; i < barsPerPosition; ++i) w.m_nSteel[i] = 1;
  }
  c.m_fAs = 8 * c.m_Steel.Get_As();
  c.m_fPeiJinLv = 0.0005f;  // 1000 mm², below two bars: the two bars then govern
  c.m_fZ = 1800;
  c.m_WanJu = Envelope({0, 8000, 16000}, {0, kPeak, 0});
  c.m_WanJuDZ = Envelope({0, 8000, 16000}, {0, 0, 0});
  c.m_MianJi.assign(3, 0.0f);
  c.m_MianJiDZ.assign(3, 0.0f);
  c.m_Opt.m_nTongChangMin = 2, c.m_Opt.m_nFenLeiShu = 4, c.m_Opt.m_fChangDuMin = 1000;
  c.m_Opt.m_nGenShuMin = 3, c.m_Opt.m_fChaZhiMin = 500;
  return c;
}

TEST(CutsteelOrder, NumbersOfEverySubRowWidth) {
  // Slot 0 first; the corners keep the highest numbers.
  const std::vector<std::vector<int>> first = {
      {1, 2},
      {3, 1, 2, 4},
      {5, 3, 1, 2, 4, 6},
      {7, 3, 5, 1, 2, 6, 4, 8},
      {9, 5, 7, 1, 3, 4, 2, 8, 6, 10},
      {11, 5, 9, 3, 7, 1, 2, 8, 4, 10, 6, 12},
      {13, 7, 11, 3, 9, 1, 5, 6, 2, 10, 4, 12, 8, 14},
      {15, 7, 11, 3, 13, 5, 9, 1, 2, 10, 6, 14, 4, 12, 8, 16},
      {17, 9, 13, 3, 15, 5, 11, 1, 7, 8, 2, 12, 6, 16, 4, 14, 10, 18},
      {19, 9, 17, 7, 13, 3, 15, 5, 11, 1, 2, 12, 6, 16, 4, 14, 8, 18, 10, 20}};
  const std::vector<std::vector<int>> second = {{1},
                                                {1, 2},
                                                {2, 1, 3},
                                                {3, 1, 2, 4},
                                                {4, 1, 3, 2, 5},
                                                {5, 3, 1, 2, 4, 6},
                                                {6, 3, 1, 5, 2, 4, 7},
                                                {7, 3, 5, 1, 2, 6, 4, 8},
                                                {8, 3, 5, 1, 7, 2, 6, 4, 9},
                                                {9, 7, 3, 5, 1, 2, 6, 4, 8, 10}};
  for (int P = 1; P <= 10; ++P) {
    EXPECT_EQ(CutOrderNumbers(2 * P, true), first[P - 1]) << "P " << P;
    EXPECT_EQ(CutOrderNumbers(P, false), second[P - 1]) << "P " << P;
  }
}

TEST(CutsteelCodeLengths, AnchorageAndExtensions) {
  Edition ed;
  CCutsteel c = Pile();
  c.m_nKZDengJi = 1;
  c.Ini_Data();
  EXPECT_NEAR(c.m_fLa, 0.14f * 300 / 1.43f * 28, 0.05);  // 822.4
  EXPECT_NEAR(c.m_fLaE, 1.15f * c.m_fLa, 0.05);           // 945.7
  EXPECT_NEAR(c.m_fYanShen[0], 2936.9, 0.1);
  EXPECT_FLOAT_EQ(c.m_fYanShen[1], 1950);
  EXPECT_NEAR(c.m_fYanShenDZ[0], 1.2f * c.m_fLaE + 1950, 0.1);
  // Plain bars anchor with 0.16; seismic grade 3 lengthens by 5 %.
  c.m_Steel.m_nGrade = 1;
  c.m_nKZDengJi = 3;
  c.Ini_Data();
  EXPECT_NEAR(c.m_fLa, 0.16f * 270 / 1.43f * 28, 0.05);
  EXPECT_NEAR(c.m_fLaE, 1.05f * c.m_fLa, 0.05);
}

TEST(CutsteelRun, SinglePeakCutsBarsAtHandComputedEnds) {
  Edition ed;
  CCutsteel c = Pile();
  ASSERT_EQ(c.Cal_JieJin(), 1);
  ASSERT_EQ(c.m_nZongGenShu, 12);
  // Theoretical intervals shrink towards the peak; bar 7 covers the peak itself.
  for (int k = 0; k < 7; ++k) {
    EXPECT_NEAR(c.m_LiLun[k].m_fStart, 1000 * (k + 1), 0.5) << k;
    EXPECT_NEAR(c.m_LiLun[k].m_fEnd, 16000 - 1000 * (k + 1), 0.5) << k;
  }
  EXPECT_NEAR(c.m_LiLun[7].m_fStart, 7999.99, 0.005);
  EXPECT_NEAR(c.m_LiLun[7].m_fLen, 0.02, 0.005);
  // Two bars (Q[1] equal to the full-length area) run the whole length.
  EXPECT_EQ(c.m_nTongChang, 1);
  struct End {
    int k;
    float start, end;
  };
  const End ends[] = {{0, 100, 15900}, {1, 100, 15900}, {2, 100, 15900}, {3, 1050, 14950},
                      {4, 2050, 13950}, {5, 3050, 12950}, {6, 4050, 11950}, {7, 5050, 10950},
                      {8, 0, 0},        {11, 0, 0}};
  for (const End& e : ends) {
    EXPECT_NEAR(c.m_ShiJi[e.k].m_fStart, e.start, 0.5) << e.k;
    EXPECT_NEAR(c.m_ShiJi[e.k].m_fEnd, e.end, 0.5) << e.k;
  }
  // Groups of 4, 1, 1 and 6 bars; the small ones join the full-length kind.
  ASSERT_EQ(c.m_nZhongLeiShu, 2);
  EXPECT_FLOAT_EQ(c.m_ZhongLei[0].m_fStart, 100);
  EXPECT_FLOAT_EQ(c.m_ZhongLei[0].m_fEnd, 15900);
  EXPECT_FLOAT_EQ(c.m_ZhongLei[1].m_fStart, 4000);
  EXPECT_FLOAT_EQ(c.m_ZhongLei[1].m_fEnd, 12000);
  ASSERT_EQ(c.m_OutSteel.size(), 2u);
  EXPECT_EQ(c.m_OutSteel[0].m_nExtra1, 15800);
  EXPECT_EQ(c.m_OutSteel[0].m_nExtra2, 100);
  EXPECT_EQ(c.m_OutSteel[1].m_nExtra1, 8000);
  EXPECT_EQ(c.m_OutSteel[1].m_nExtra2, 4000);
  EXPECT_EQ(c.m_OutGenShu, (std::vector<int>{6, 6}));
  // The full-length bars are the corners and every other bar, mirrored.
  const int expected[6][2] = {{1, 2}, {1, 2}, {1, 2}, {2, 1}, {2, 1}, {2, 1}};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(c.m_OutPai[0][k].m_nSteel[0], expected[k][0]) << k;
    EXPECT_EQ(c.m_OutPai[0][k].m_nSteel[1], expected[k][1]) << k;
  }
}

TEST(CutsteelRun, OneCrossingRunsToTheEndTheMomentGrowsTowards) {
  Edition ed;
  struct Case {
    const char* name;
    std::vector<float> m;
    bool growsDown;
  };
  const Case cases[] = {{"grows downwards", {0, kPeak}, true}, {"falls downwards", {kPeak, 0}, false}};
  for (const Case& cs : cases) {
    CCutsteel c = Pile();
    c.m_WanJu = Envelope({0, 16000}, cs.m);
    c.m_WanJuDZ = Envelope({0, 16000}, {0, 0});
    c.m_MianJi.assign(2, 0.0f);
    c.Cal_JieJin();
    for (int k = 0; k < 7; ++k) {
      const float cross = cs.growsDown ? 2000 * (k + 1) : 16000 - 2000 * (k + 1);
      EXPECT_NEAR(cs.growsDown ? c.m_LiLun[k].m_fStart : c.m_LiLun[k].m_fEnd, cross, 0.5) << cs.name << k;
      EXPECT_FLOAT_EQ(cs.growsDown ? c.m_LiLun[k].m_fEnd : c.m_LiLun[k].m_fStart, cs.growsDown ? 15900 : 100)
          << cs.name << k;
    }
  }
}

TEST(CutsteelRun, CrossingExactlyOnAnEnvelopePointIsSeen) {
  Edition ed;
  CCutsteel c = Pile();
  c.Cal_JieJin();
  // An envelope through bar 3's own moment at 4 m and 12 m.
  const float m3 = c.m_LeiJi.m_fM[3];
  c.m_WanJu = Envelope({0, 4000, 8000, 12000, 16000}, {0, m3, 2 * m3, m3, 0});
  std::vector<CCutsteel_JieDuan> t;
  c.Cal_LiLunDian(c.m_WanJu, c.m_LeiJi, t);
  EXPECT_FLOAT_EQ(t[3].m_fStart, 4000);
  EXPECT_FLOAT_EQ(t[3].m_fEnd, 12000);
  // A bar exactly as strong as the peak is not needed anywhere: it gets the peak.
  c.m_WanJu = Envelope({0, 8000, 16000}, {0, m3, 0});
  c.Cal_LiLunDian(c.m_WanJu, c.m_LeiJi, t);
  EXPECT_NEAR(t[3].m_fStart, 7999.99, 0.005);
  EXPECT_NEAR(t[3].m_fLen, 0.02, 0.005);
}

TEST(CutsteelRun, SeismicGradeZeroUsesTheNormalDetailing) {
  Edition ed;
  CCutsteel c = Pile();
  c.m_nZuoYong = 2, c.m_bDiZhen = 1, c.m_nKZDengJi = 0;
  c.m_WanJuDZ = Envelope({0, 8000, 16000}, {0, kPeak / 2, 0});
  c.m_fLaE = 1.0e6f;  // left alone without a seismic grade; must not reach the ends
  c.Cal_JieJin();
  EXPECT_EQ(c.m_LeiJiDZ.m_fM, c.m_LeiJi.m_fM);  // γ = 1
  // Seismic bar 2: theoretical 6000..10000, bar 1's 4000..12000, the normal extensions.
  EXPECT_NEAR(c.m_ShiJiDZ[2].m_fStart, 2050, 0.5);
  EXPECT_NEAR(c.m_ShiJiDZ[2].m_fEnd, 13950, 0.5);
  EXPECT_NEAR(c.m_HeBing[3].m_fStart, 1050, 0.5);  // the normal case governs bar 3
  EXPECT_NEAR(c.m_HeBing[3].m_fEnd, 14950, 0.5);
}

TEST(CutsteelRun, GroupingOptions) {
  Edition ed;
  struct Case {
    const char* name;
    int classes, fewest;
    float difference;
    std::vector<int> counts;
    std::vector<float> lengths;
  };
  const Case cases[] = {
      {"one class", 1, 3, 500, {12}, {15800}},
      {"no least difference, one bar a kind", 4, 1, 0, {4, 2, 0, 6}, {15800, 12000, 10000, 8000}},
      {"large least difference", 4, 3, 10000, {12}, {15800}},
  };
  for (const Case& cs : cases) {
    CCutsteel c = Pile();
    c.m_Opt.m_nFenLeiShu = cs.classes, c.m_Opt.m_nGenShuMin = cs.fewest, c.m_Opt.m_fChaZhiMin = cs.difference;
    c.Cal_JieJin();
    EXPECT_EQ(c.m_OutGenShu, cs.counts) << cs.name;
    std::vector<float> lengths;
    for (const CCutsteel_JieDuan& k : c.m_ZhongLeiHeJi) lengths.push_back(k.m_fLen);
    EXPECT_EQ(lengths, cs.lengths) << cs.name;
    int total = 0;
    for (int n : c.m_OutGenShu) total += n;
    EXPECT_EQ(total, 12) << cs.name;
  }
}

TEST(CutsteelKinds, BoundsRoundToHundreds) {
  CCutsteel c;
  c.m_Opt.m_nGenShuMin = 1, c.m_Opt.m_fChaZhiMin = 0;
  c.m_FenZu = {{1, 134.6f, 15001, 0, 3}, {2, 3000.4f, 12000, 0, 3}};
  c.HeBing_FenZu();
  ASSERT_EQ(c.m_nZhongLeiShu, 2);
  EXPECT_FLOAT_EQ(c.m_ZhongLei[0].m_fStart, 100);
  EXPECT_FLOAT_EQ(c.m_ZhongLei[0].m_fEnd, 15100);
  EXPECT_FLOAT_EQ(c.m_ZhongLei[1].m_fStart, 3000.4f);
  EXPECT_FLOAT_EQ(c.m_ZhongLei[1].m_fEnd, 12000);
}

TEST(CutsteelKinds, AGroupThatHandedItsBarsOnStillTakesInTheShorterGroupAfterIt) {
  // The 9200 mm group has too few bars and hands them to the 10000 mm one; the 9000 mm group
  // lies within the least difference of the emptied group, not of the 10000 mm one, and so
  // joins the emptied group at its 9200 mm.
  CCutsteel c;
  c.m_Opt.m_nGenShuMin = 3, c.m_Opt.m_fChaZhiMin = 500;
  c.m_FenZu = {{1, 100, 10100, 10000, 5}, {2, 500, 9700, 9200, 2}, {3, 600, 9600, 9000, 4}};
  c.HeBing_FenZu();
  ASSERT_EQ(c.m_nZhongLeiShu, 2);
  EXPECT_EQ(c.m_ZhongLei[0].m_nNum, 7);
  EXPECT_FLOAT_EQ(c.m_ZhongLei[0].m_fLen, 10000);
  EXPECT_EQ(c.m_ZhongLei[1].m_nNum, 4);
  EXPECT_FLOAT_EQ(c.m_ZhongLei[1].m_fStart, 500);
  EXPECT_FLOAT_EQ(c.m_ZhongLei[1].m_fLen, 9200);
}

TEST(CutsteelRows, SingleBarsOfTheRightHalfMirrorTheLeftHalf) {
  // One bar a position, in its first entry; or, at the last position, given as
  // the bundle's second entry: either way it stands in the outer slot.
  for (bool lastAsSecond : {false, true}) {
    CCutsteel c = Pile(4, 1);
    if (lastAsSecond) c.m_Pai[0][3].m_nSteel[0] = 0, c.m_Pai[0][3].m_nSteel[1] = 1;
    c.Form_ZiPai();
    c.Order_ZiPai();
    ASSERT_EQ(c.m_nZiPaiShu, 2);
    const CCutsteel_ZiPai& row = c.m_ZiPai[0];
    EXPECT_EQ(row.m_nGenShu, 4);
    std::vector<int> orders;
    for (int s = 0; s < row.m_nWeiShu; ++s)
      if (row.m_bYou[s]) orders.push_back(row.m_nXuHao[s]);
    EXPECT_EQ(orders, (std::vector<int>{7, 5, 6, 8})) << lastAsSecond;
    // Given two kinds, the output puts every single bar of the right half in its first entry.
    c.m_ZhongLei = {{1, 0, 0, 0, 2}, {2, 0, 0, 0, 2}};
    c.FenPei_ZiPai();
    c.TiaoZheng_ZiPai();
    c.Set_ZhongLei();
    c.Output_JieGuo();
    std::vector<int> first, second;
    for (const CWiresSteel& w : c.m_OutPai[0]) first.push_back(w.m_nSteel[0]), second.push_back(w.m_nSteel[1]);
    EXPECT_EQ(first, (std::vector<int>{1, 2, 2, 1})) << lastAsSecond;
    EXPECT_EQ(second, (std::vector<int>{0, 0, 0, 0})) << lastAsSecond;
  }
}

TEST(CutsteelRows, KindsPourIntoSubRowsAndPairUp) {
  CCutsteel c;
  c.m_nWeiZhi = 4;
  c.m_ZiPai.resize(2);
  c.m_ZiPai[0].m_nGenShu = 8, c.m_ZiPai[1].m_nGenShu = 4;
  c.m_ZhongLei = {{1, 0, 0, 0, 2}, {2, 0, 0, 0, 4}, {3, 0, 0, 0, 6}};
  c.FenPei_ZiPai();
  auto counts = [](const CCutsteel_ZiPai& r) {
    std::vector<std::pair<int, int>> v;
    for (int i = 0; i < r.m_nLeiShu; ++i) v.emplace_back(r.m_Lei[i].m_nNo, r.m_Lei[i].m_nNum);
    return v;
  };
  using V = std::vector<std::pair<int, int>>;
  EXPECT_EQ(counts(c.m_ZiPai[0]), (V{{1, 2}, {2, 4}, {3, 2}}));
  EXPECT_EQ(counts(c.m_ZiPai[1]), (V{{3, 4}}));

  // An even sub-row's odd entries hand a bar forward: 1, 1, 2 -> 2, 0, 2.
  c.m_ZiPai.resize(1);
  c.m_ZiPai[0].m_nGenShu = 4;
  c.m_ZhongLei = {{1, 0, 0, 0, 1}, {2, 0, 0, 0, 1}, {3, 0, 0, 0, 2}};
  c.FenPei_ZiPai();
  c.TiaoZheng_ZiPai();
  EXPECT_EQ(counts(c.m_ZiPai[0]), (V{{1, 2}, {2, 0}, {3, 2}}));
  EXPECT_EQ(c.m_ZhongLeiHeJi[1].m_nNum, 0);
}

TEST(CutsteelRun, EmptyEnvelopeLeavesEveryBarInOneKind) {
  Edition ed;
  CCutsteel c = Pile();
  c.m_WanJu = CCutsteel_QuXian{};
  c.m_WanJuDZ = CCutsteel_QuXian{};
  c.m_MianJi.clear();
  c.Cal_JieJin();
  int total = 0;
  for (int n : c.m_OutGenShu) total += n;
  EXPECT_EQ(total, 12);
  EXPECT_EQ(c.m_OutSteel.front().m_nExtra1, 15800);  // the full-length bars stay
}

}  // namespace
