// Cut-off points, anchorage, laps and bends of the bars of a beam
// construction drawing.
#include <gtest/gtest.h>

#include "calcore/LiangSGT.h"
#include "drawkit3d/globals.h"

namespace {

// The strengths of the 2002 tables: C25 ft 1.27, C30 1.43, grade 2 fy 300,
// grade 1 fy 210.
struct Edition2002 {
  int old = G_guifan;
  Edition2002() { G_guifan = 2002; }
  ~Edition2002() { G_guifan = old; }
};

void SetRow(CZongJinOneEdge& e, int row, const char* g1, const char* g2 = "") {
  e.m_Pai[row].m_szPJ1 = g1;
  e.m_Pai[row].m_szPJ2 = g2;
  e.m_szPaiPJ[row] = *g2 ? CString(g1) + "+" + g2 : CString(g1);
  if (e.m_nPaiShu < row + 1) e.m_nPaiShu = row + 1;
}

// Two spans of 6000 on supports 400 wide (200 left of the axis), 20 mm bars
// of grade 2, C25.
CLiangSGT TwoSpans(CLiangSGT::LIANG_SGT_TYPE kind, int seismic = 0) {
  CLiangSGT b;
  b.SetBaseValue(kind, seismic, 2, 0, 25, 2, 1, 250, 250, 0, 0, 1, 0, 1, 0, 0);
  for (int i = 0; i < 2; ++i) {
    b.SetKuaValue(i, 6000, 250, 450, 100);
    SetRow(b.m_Kua[i].ZJXia, 0, "3D20");
    SetRow(b.m_Kua[i].ZJShang, 0, "2D14");
  }
  for (int i = 0; i <= 2; ++i) SetRow(b.m_ZhiZuo[i].ZJ, 0, "2D20");
  b.GetKuaL0();
  return b;
}

TEST(LiangSGTLayout, RoundingUpToFifty) {
  struct Case {
    float x, r;
  } cases[] = {{1001, 1050}, {1000, 1000}, {-1001, -1050}, {0, 0}, {1000.004f, 1000}, {1000.02f, 1050}, {1, 50},
               {-49.9f, -50}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(CLiangSGT::GetNumEnd50(c.x), c.r) << c.x;
}

TEST(LiangSGTLayout, AnchorageLapAndBend) {
  Edition2002 ed;
  struct Anchor {
    CLiangSGT::LIANG_SGT_TYPE kind;
    int seismic, d, grade, concrete, full;
    float la;
  } anchors[] = {
      {CLiangSGT::LIANXU_LIANG, 0, 20, 2, 25, 1, 700},   // 661.4
      {CLiangSGT::LIANXU_LIANG, 0, 20, 2, 25, 0, 500},   // 0.7 times
      {CLiangSGT::KJ_ZHU_LIANG, 1, 20, 2, 25, 1, 800},   // 1.15 times
      {CLiangSGT::KJ_ZHU_LIANG, 3, 20, 2, 25, 1, 700},   // 1.05 times: 694.5
      {CLiangSGT::KJ_ZHU_LIANG, 4, 28, 2, 25, 1, 1050},  // no seismic factor, 1.1 for d > 25: 1018.6
      {CLiangSGT::LIANXU_LIANG, 0, 28, 2, 30, 1, 950},   // 904.6
      {CLiangSGT::LIANXU_LIANG, 0, 25, 2, 30, 1, 750},   // no 1.1 at 25: 734.3
      {CLiangSGT::LIANXU_LIANG, 0, 6, 1, 25, 1, 250},    // the minimum
      {CLiangSGT::LIANXU_LIANG, 0, 6, 1, 25, 0, 200},    // 0.7 of the minimum
      {CLiangSGT::LIANXU_LIANG, 0, 20, 2, 50, 1, 500},   // concrete taken at C40: 491.2
  };
  for (const Anchor& a : anchors) {
    CLiangSGT b;
    b.m_nType = a.kind, b.m_nKangZhen = a.seismic;
    EXPECT_FLOAT_EQ(b.GetGJMaoGuLength(a.d, a.grade, a.concrete, a.full), a.la)
        << a.d << " C" << a.concrete << " seismic " << a.seismic;
  }
  CLiangSGT b;
  b.m_nType = CLiangSGT::LIANXU_LIANG;
  EXPECT_FLOAT_EQ(b.GetGJMaoGuLength_JianZhi(20, 2), 250);  // 240
  EXPECT_FLOAT_EQ(b.GetGJMaoGuLength_JianZhi(20, 1), 300);

  struct Lap {
    int welded, kind, d, grade, la;
    float len;
  } laps[] = {
      {0, 0, 20, 2, 1, 1150},  // 1.6 x 700
      {0, 0, 20, 2, 0, 800},   // 0.7 x 1120
      {1, 0, 20, 2, 1, 300},   // welded: 15 d
      {1, 0, 10, 2, 1, 200},   // welded, at least 200
      {1, 1, 20, 2, 1, 150},   // erection bars are never welded
      {0, 1, 8, 1, 0, 100},
      {0, 0, 6, 1, 1, 400},    // 1.6 x 250
      {0, 0, 6, 1, 0, 300},    // 0.7 x 400 = 280
  };
  for (const Lap& l : laps) {
    b.m_nDaJieFangShi = l.welded;
    EXPECT_FLOAT_EQ(b.GetGJDaJieLength(l.kind, l.d, l.grade, 25, l.la), l.len) << l.d << " kind " << l.kind;
  }
  EXPECT_FLOAT_EQ(b.GetMinZheWanLen(20), 100);
  b.m_nType = CLiangSGT::KJ_ZHU_LIANG;
  EXPECT_FLOAT_EQ(b.GetMinZheWanLen(20), 300);
  EXPECT_FLOAT_EQ(b.GetMinZheWanLen(6), 100);
}

TEST(LiangSGTLayout, UnknownConcreteGivesNoAnchorageAndSaysSo) {
  CLiangSGT b;
  EXPECT_FLOAT_EQ(b.GetGJMaoGuLength(20, 2, 17, 1), 0);
  EXPECT_NE(b.m_strMsg.Find("C17"), -1);
  b.GetGJMaoGuLength(20, 2, 17, 1);
  EXPECT_EQ(b.m_strMsg.Find("C17"), b.m_strMsg.ReverseFind('C'));  // said once
}

TEST(LiangSGTLayout, SupportBarsReachAThirdOfTheLargerClearSpan) {
  CLiangSGT b = TwoSpans(CLiangSGT::LIANXU_LIANG);
  EXPECT_FLOAT_EQ(b.m_Kua[0].fL0, 5600);
  EXPECT_FLOAT_EQ(b.GetZhiZuoGJLengthZuo(1), -2100);  // 200 + 0.333 x 5600 = 2064.8
  EXPECT_FLOAT_EQ(b.GetZhiZuoGJLengthYou(1), 2100);
  EXPECT_FLOAT_EQ(b.GetZhiZuoGJLengthZuo(0), -170);  // the outer face less the cover
  EXPECT_FLOAT_EQ(b.GetZhiZuoGJLengthYou(0), 2100);
  EXPECT_FLOAT_EQ(b.GetZhiZuoGJLengthYou(2), 170);
  // Erection bars lap 150 onto the support bars over the gap of 1800.
  EXPECT_FLOAT_EQ(b.GetKuaShangGJLengthZuo(0), 1950);
  EXPECT_FLOAT_EQ(b.GetKuaShangGJLength(0), 2100);
  EXPECT_EQ(b.m_ZhiZuo[0].nShangMode, -1);

  // A gap not larger than the through distance runs the top bars through.
  b.m_fLaTongJuLi = 1800;
  EXPECT_FLOAT_EQ(b.GetKuaShangGJLength(0), 0);
  EXPECT_EQ(b.m_ZhiZuo[0].nShangMode, 0);
  EXPECT_EQ(b.m_ZhiZuo[0].nLaTongKind, 0);
  CLiangSGT c = TwoSpans(CLiangSGT::LIANXU_LIANG);
  c.m_fLaTongJuLi = 1799.9f;
  EXPECT_FLOAT_EQ(c.GetKuaShangGJLength(0), 2100);
  EXPECT_EQ(c.m_ZhiZuo[0].nShangMode, -1);
}

// Past the support face the bars reach the longer of k Ln and 1.2 la + h0
// (h 450, cover 25: h0 = 425 - d/2); the distance from the axis is rounded
// up to 50.
TEST(LiangSGTLayout, SupportBarsReachAtLeastTheirAnchorageBeyondTheFace) {
  Edition2002 ed;
  struct Case {
    const char* what;
    float L;
    const char* g1;
    const char* g2;
    int seismic;
    float reach;
  } cases[] = {
      // 0.333 * 5600 = 1865 > 1.2 * 700 + 415 = 1255: 200 + 1865 -> 2100
      {"long spans: the fraction of the clear span", 6000, "2D20", "", 0, 2100},
      // 0.333 * 2600 = 866 < 1255: 200 + 1255 -> 1500
      {"short spans: 1.2 la + h0", 3000, "2D20", "", 0, 1500},
      // la 0.14 * 300 / 1.27 * 25 = 827 -> 850: 1020 + 412.5 + 200 -> 1650
      {"a 25 bar", 3000, "2D25", "", 0, 1650},
      {"the larger diameter of the row", 3000, "2D20", "2D25", 0, 1650},
      // laE 1.15 * 661 = 761 -> 800: 960 + 415 + 200 -> 1600
      {"seismic grade 1 frame beam", 3000, "2D20", "", 1, 1600},
  };
  for (const Case& c : cases) {
    CLiangSGT b = TwoSpans(c.seismic ? CLiangSGT::KJ_ZHU_LIANG : CLiangSGT::LIANXU_LIANG, c.seismic);
    for (int i = 0; i < 2; ++i) b.m_Kua[i].fL = c.L;
    for (int i = 0; i <= 2; ++i) SetRow(b.m_ZhiZuo[i].ZJ, 0, c.g1, c.g2);
    b.GetKuaL0();
    EXPECT_FLOAT_EQ(b.GetZhiZuoGJLengthYou(0), c.reach) << c.what;
    EXPECT_FLOAT_EQ(b.GetZhiZuoGJLengthZuo(1), -c.reach) << c.what;
    EXPECT_FLOAT_EQ(b.GetZhiZuoGJLengthYou(1), c.reach) << c.what;
  }
}

TEST(LiangSGTLayout, ACantileverCountsDoubleForTheSupportBesideIt) {
  struct Case {
    float cantileverL, spanL, right;
  } cases[] = {
      {1500, 4400, 1550},  // 4000 governs: 200 + 1332
      {2500, 4400, 1900},  // twice 2500 governs: 200 + 1665
  };
  for (const Case& c : cases) {
    CLiangSGT b;
    b.SetBaseValue(CLiangSGT::LIANXU_LIANG, 0, 2, 0, 25, 2, 1, 250, 250, 1, 0, 1, 0, 1, 0, 0);
    b.SetKuaValue(0, c.cantileverL, 250, 450, 0);
    b.SetKuaValue(1, c.spanL, 250, 450, 0);
    b.GetKuaL0();
    EXPECT_FLOAT_EQ(b.m_Kua[0].fL0, c.cantileverL);
    EXPECT_FLOAT_EQ(b.GetZhiZuoGJLengthYou(1), c.right) << c.cantileverL;
  }
}

TEST(LiangSGTLayout, BottomBarsAnchorIntoOrThroughTheSupports) {
  Edition2002 ed;
  CLiangSGT b = TwoSpans(CLiangSGT::KJ_ZHU_LIANG);
  for (int i = 0; i <= 2; ++i) b.AddZongJinZhiZuo(i);
  for (int i = 0; i < 2; ++i) b.AddZongJinKuaXia(i);
  b.ResetZongJinLength();
  const LiangSGT_GangJin& bottom = b.m_aGangJin[b.GetZongJinIndex(b.m_Kua[0].ZJXia.m_Pai[0].m_nBianHao1)];
  EXPECT_FLOAT_EQ(bottom.fX0, -170);
  EXPECT_FLOAT_EQ(bottom.fDx, 6670);  // la = 700 past the inner support face
  EXPECT_FLOAT_EQ(bottom.fL1, 350);     // 700 - 400 + 25 = 325, bent up
  EXPECT_FLOAT_EQ(bottom.fL2, 0);
  EXPECT_FLOAT_EQ(bottom.fLen, 7020);
  const LiangSGT_GangJin& top0 = b.m_aGangJin[b.GetZongJinIndex(b.m_ZhiZuo[0].ZJ.m_Pai[0].m_nBianHao1)];
  EXPECT_FLOAT_EQ(top0.fL1, -350);
  const LiangSGT_GangJin& top2 = b.m_aGangJin[b.GetZongJinIndex(b.m_ZhiZuo[2].ZJ.m_Pai[0].m_nBianHao1)];
  EXPECT_FLOAT_EQ(top2.fL2, -350);  // its right end lies at the outer face
  EXPECT_FLOAT_EQ(top2.fL1, 0);

  // Where the column ends at the beam, the top bars go down 1.7 la.
  b.m_ZhiZuo[0].nZhuTou = 0;
  b.ResetZongJinLength();
  EXPECT_FLOAT_EQ(b.m_aGangJin[top0.nId - 1].fL1, -1200);

  // A span deeper than its left neighbour: its bars stop at the far face of
  // the support and bend up at least the minimum bend.
  CLiangSGT deep = TwoSpans(CLiangSGT::KJ_ZHU_LIANG);
  deep.m_Kua[1].fH = 600;
  EXPECT_FLOAT_EQ(deep.GetKuaXiaGJLengthZuo(1), -170);
  CLiangSGT level = TwoSpans(CLiangSGT::KJ_ZHU_LIANG);
  EXPECT_FLOAT_EQ(level.GetKuaXiaGJLengthZuo(1), -500);  // 700 past the support's right face
  deep.AddZongJinKuaXia(1);
  deep.ResetZongJinLength();
  EXPECT_FLOAT_EQ(deep.m_aGangJin[0].fL1, 350);
}

TEST(LiangSGTLayout, SlopedCantileverBottomRises) {
  struct Case {
    float endHeight, rise;
  } cases[] = {{250, 0}, {449.5f, 0}};
  for (Case c : cases) {
    CLiangSGT b;
    b.SetBaseValue(CLiangSGT::LIANXU_LIANG, 0, 2, 0, 25, 2, 1, c.endHeight, 250, 1, 0, 1, 0, 1, 0, 0);
    b.SetKuaValue(0, 1800, 250, 450, 0);
    b.SetKuaValue(1, 6000, 250, 450, 0);
    SetRow(b.m_Kua[0].ZJXia, 0, "2D16");
    b.GetKuaL0();
    b.AddZongJinKuaXia(0);
    b.ResetZongJinLength();
    const LiangSGT_GangJin& g = b.m_aGangJin[0];
    if (c.endHeight == 250) c.rise = static_cast<float>(static_cast<int>(200.0f / 1800 * g.fDx));
    EXPECT_FLOAT_EQ(g.fDy, c.rise) << c.endHeight;
    EXPECT_GT(g.fLen, g.fDx - 0.01f);
  }
}

TEST(LiangSGTLayout, LapLongerThanTheClearSpanIsCutWithAWarning) {
  CLiangSGT b = TwoSpans(CLiangSGT::LIANXU_LIANG);
  b.m_ZhiZuo[1].nShangMode = -2;
  EXPECT_FLOAT_EQ(b.DaJieValid(5599, 1), 5599);
  EXPECT_FLOAT_EQ(b.DaJieValid(5600, 1), 5599.9f);
  EXPECT_FLOAT_EQ(b.DaJieValid(9000, 1), 5599.9f);
  EXPECT_STREQ(b.m_strMsg.GetString(), "第2跨上纵筋计算搭接长度超出净跨错误!(按净跨绘图)\n");
  EXPECT_FLOAT_EQ(b.DaJieValid(9000, 0), 9000);  // span 1 is not lapped
}

}  // namespace
