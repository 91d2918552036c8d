// Records of the pile-anchor model: derived values, the wall section, and the
// blocks of older layouts each record reads.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "drawkit3d/messages.h"
#include "pilex/capdesign_records.h"
#include "suite/test_support.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;
using suite_test::WriteFile;

// Opens text for reading as a record's block.
struct Block {
  TempDir dir{"pilex_rec"};
  std::string path = dir.File("b.txt");
  FILE* fp = nullptr;
  explicit Block(const std::string& text) {
    WriteFile(path, text);
    fp = std::fopen(path.c_str(), "r");
  }
  ~Block() {
    if (fp) std::fclose(fp);
  }
};

template <class T>
std::string Written(const T& record) {
  TempDir dir("pilex_rec");
  const std::string path = dir.File("w.txt");
  FILE* fp = std::fopen(path.c_str(), "w");
  const_cast<T&>(record).SaveData(fp);
  std::fclose(fp);
  return ReadFile(path);
}

TEST(ZmPile, ToeAreaAndWeightFollowTheSection) {
  CZM_Zhuang z;
  EXPECT_FLOAT_EQ(z.Get_DiMianJi(), 1.5f);
  EXPECT_NEAR(z.Get_ZiZhong(), 25 * 1.5 * 16, 1e-3);  // 600 kN
  z.m_nJieMian = 0;
  EXPECT_NEAR(z.Get_DiMianJi(), 1.767146, 1e-5);
  EXPECT_FLOAT_EQ(z.Get_JieMianGao(), 1.5f);
}

TEST(ZmPile, ABlockWithoutLayoutReadsFiveLinesAndKeepsTheLoadsDefault) {
  Block b(
      "7,1.5,5,0,1.2,24\n"
      "1.6,1.4,3,1\n"
      "5,6,0\n"
      "2,0.5,0.2,0,2\n"
      "0,35,3,2,200,90,0.5,80\n"
      "next\n");
  CZM_Zhuang z;
  ASSERT_EQ(z.LoadData(b.fp), 1);
  EXPECT_FLOAT_EQ(z.m_fL1, 7);
  EXPECT_FLOAT_EQ(z.m_fGama, 24);
  EXPECT_EQ(z.m_nZhiCheng, 1);
  EXPECT_EQ(z.m_nFuJiaLiNum, 2);  // the count is read, its loads are not
  EXPECT_FLOAT_EQ(z.m_FuJiaLi[0].m_fP, 0);
  EXPECT_FLOAT_EQ(z.m_fXiShu, 1.0f);
  EXPECT_EQ(z.m_nBaoLiuInt[2], 16);
  EXPECT_FLOAT_EQ(z.m_fBaoHuCeng, 80);
  char rest[64];
  ASSERT_NE(std::fgets(rest, sizeof rest, b.fp), nullptr);
  EXPECT_STREQ(rest, "next\n");
}

TEST(ZmPile, TopLoadsBeyondTheArrayAreDroppedAndTheFileStaysInStep) {
  CZM_Zhuang z;
  z.m_nFuJiaLiNum = 20;
  std::string text = Written(z);
  // Claim 22 loads and add two more blocks.
  const std::string from = ",20\n";
  text.replace(text.find(from), from.size(), ",22\n");
  std::string extra;
  for (int i = 0; i < 2; ++i) extra += "##结构附加力荷载\n0,0,1,1\n9,9,9\n";
  text += extra + "after\n";
  Block b(text);
  ClearMessageLog();
  CZM_Zhuang r;
  ASSERT_EQ(r.LoadData(b.fp), 1);
  EXPECT_EQ(r.m_nFuJiaLiNum, 20);
  ASSERT_FALSE(MessageLog().empty());
  EXPECT_EQ(MessageLog().back().level, 101);
  char rest[64];
  ASSERT_NE(std::fgets(rest, sizeof rest, b.fp), nullptr);
  EXPECT_STREQ(rest, "after\n");
}

TEST(ZmPlate, RoundTripKeepsTheReadersAreasAndOlderLayoutsReadTheirLines) {
  CZM_Ban w;
  w.m_nLeiXing = 1, w.m_nKindNum = 2, w.m_nFuJiaLiNum = 1, w.m_fXiShu = 1.3f, w.m_nXuanJinD = 18;
  w.m_Kind[0].m_nHouDu = 250, w.m_Kind[1].m_fShiGao = 0.4f, w.m_Kind[0].m_fAs = 999;
  w.m_FuJiaLi[0].m_fP = 12;
  w.m_PeiJin.m_nHNTDj = 35;
  Block b(Written(w));
  CZM_Ban r;
  r.m_Kind[0].m_fAs = 5;
  ASSERT_EQ(r.LoadData(b.fp), 1);
  EXPECT_EQ(r.m_nKindNum, 2);
  EXPECT_EQ(r.m_Kind[0].m_nHouDu, 250);
  EXPECT_FLOAT_EQ(r.m_Kind[1].m_fShiGao, 0.4f);
  EXPECT_FLOAT_EQ(r.m_Kind[0].m_fAs, 5);  // not stored
  EXPECT_FLOAT_EQ(r.m_FuJiaLi[0].m_fP, 12);
  EXPECT_FLOAT_EQ(r.m_fXiShu, 1.3f);
  EXPECT_EQ(r.m_nXuanJinD, 18);
  EXPECT_EQ(r.m_PeiJin.m_nHNTDj, 35);

  // Layout 0: one load block whatever the count, no kind lines; kind 1 from line 1.
  Block old(
      "300,0.8,2, 0.7\n"
      "##板类型\n"
      "0,3,0,4,0.4\n"
      "##板附加力\n##结构附加力荷载\n0,0,1,2\n33,0,0\n"
      "40,30,3,2\n100\n");
  CZM_Ban o;
  ASSERT_EQ(o.LoadData(old.fp), 1);
  EXPECT_EQ(o.m_Kind[0].m_nHouDu, 300);
  EXPECT_FLOAT_EQ(o.m_FuJiaLi[0].m_fP, 33);
  EXPECT_FLOAT_EQ(o.m_FuJiaLi[1].m_fP, 0);
  EXPECT_EQ(o.m_PeiJin.m_nHNTDj, 40);
  EXPECT_FLOAT_EQ(o.m_fXiShu, 1.0f);
}

TEST(ZmPlate, FromLayoutTwoOnTheFirstKindIsReadTwiceAndTheLaterLineWins) {
  Block b(
      "300,0.8,2, 0.7\n"
      "##板类型\n"
      "0,2,0,0,0.4,2\n"
      "##板附加力\n"
      "##板数据\n"
      "250,0.5,4, 0.3\n"
      "220,0.6,1, 0.2\n"
      "40,30,3,2\n100\n");
  CZM_Ban p;
  ASSERT_EQ(p.LoadData(b.fp), 1);
  EXPECT_EQ(p.m_Kind[0].m_nHouDu, 250);
  EXPECT_EQ(p.m_Kind[0].m_nShu, 4);
  EXPECT_EQ(p.m_Kind[1].m_nHouDu, 220);
  EXPECT_FLOAT_EQ(p.m_fXiShu, 1.0f);  // layout 2 has no load-factor line
  EXPECT_EQ(p.m_PeiJin.m_nHNTDj, 40);
}

TEST(ZmAnchorBlock, AreasAndMeshRatios) {
  CZM_MaoDun d;
  EXPECT_FLOAT_EQ(d.Get_Al(), 40000);
  EXPECT_FLOAT_EQ(d.Get_Ab(), 250000);  // a + 2c = 600 exceeds the 500 block
  float ratio = 0;
  EXPECT_NEAR(d.Get_RouV(&ratio), 0.017952, 1e-5);
  EXPECT_FLOAT_EQ(ratio, 1.0f);
  d.m_fA = 1000, d.m_fa = 300, d.m_fb = 200;  // c = 200: 700 wide, 500 long (block)
  EXPECT_FLOAT_EQ(d.Get_Ab(), 700.0f * 500.0f);
  d.m_nN2 = 0;
  d.Get_RouV(&ratio);
  EXPECT_FLOAT_EQ(ratio, 100000);
  // Edge distances that leave no core: no bar length, so no indirect
  // reinforcement, rather than a negative length over the 0.00001 floor.
  d.m_fBianJu1 = 600;
  EXPECT_FLOAT_EQ(d.Get_RouV(&ratio), 0);
}

TEST(ZmAnchorBlock, AMeshSpacingBelowOneIsWrittenOnceThenHeldAtOne) {
  CZM_MaoDun d;
  d.m_fS = 0.5f;
  const std::string text = Written(d);
  EXPECT_NE(text.find("0.500000,"), std::string::npos);
  EXPECT_FLOAT_EQ(d.m_fS, 1.0f);
  Block b(text);
  CZM_MaoDun r;
  ASSERT_EQ(r.LoadData(b.fp), 1);
  EXPECT_FLOAT_EQ(r.m_fS, 1.0f);
}

struct CornerCase {
  const char* name;
  int toeSteps;
  float b2, h2, b3, h3, n;
  int count;
  std::vector<std::pair<float, float>> points;  // checked from P0 on
};

TEST(ZmWall, CornerPointsOfTheSection) {
  const CornerCase cases[] = {
      {"plain", 0, 0, 0, 0, 0, 0.05f, 7,
       {{0, 0}, {1, 0}, {-0.00995f, -10.0995f}, {-0.00995f, -10.0995f}, {-0.00995f, -10.0995f},
        {-0.00995f, -10.0995f}, {-2, -10}}},
      {"one toe step", 1, 0, 0, 0, 0, 0.05f, 9, {{0, 0}, {1, 0}}},
      {"heel step", 0, 0, 0, 0.5f, 0.5f, 0.05f, 7,
       {{0, 0}, {1, 0}, {0.05f, -9.5f}, {0.55f, -9.5f}, {0.55f, -10.1275f}, {-0.00995f, -10.0995f}, {-2, -10}}},
      // The base rises to the heel, whose corner lies above the step's top.
      {"heel step below the heel", 0, 0, 0, 0.5f, 0.05f, -0.05f, 7,
       {{0, 0}, {1, 0}, {0.01005f, -9.8995f}, {0.01005f, -9.8995f}, {0.01005f, -9.8995f}, {0.01005f, -9.8995f}}},
  };
  for (const CornerCase& c : cases) {
    SCOPED_TRACE(c.name);
    CZM_Qiang w;
    w.m_nTaiJie = c.toeSteps, w.m_fB2 = c.b2, w.m_fH2 = c.h2, w.m_fB3 = c.b3, w.m_fH3 = c.h3, w.m_fJiDiQingXie = c.n;
    float x[11], y[11];
    ASSERT_EQ(w.GetQiangJiaoDian(x, y), c.count);
    for (size_t i = 0; i < c.points.size(); ++i) {
      EXPECT_NEAR(x[i], c.points[i].first, 1e-4) << i;
      EXPECT_NEAR(y[i], c.points[i].second, 1e-4) << i;
    }
  }
  CZM_Qiang w;
  w.m_nTaiJie = 1;
  float x[11], y[11];
  ASSERT_EQ(w.GetQiangJiaoDian(x, y), 9);
  // The face point above the step, the step corner, the toe corner.
  EXPECT_NEAR(x[8], -1.9f, 1e-5);
  EXPECT_NEAR(y[8], -9.5f, 1e-5);
  EXPECT_NEAR(x[7], -2.2f, 1e-5);
  EXPECT_NEAR(y[7], -9.5f, 1e-5);
  EXPECT_NEAR(x[6], -2.3f, 1e-5);
  EXPECT_NEAR(y[6], -10.0f, 1e-5);
}

TEST(ZmWall, AskingForCornersClearsTheUnusedValuesAndTheFileKeepsThemCleared) {
  CZM_Qiang w;
  w.m_nTuQi = 1;  // a key levels the base ...
  w.m_nTaiJie = 0, w.m_fB1 = 0.3f;
  float x[11], y[11];
  w.GetQiangJiaoDian(x, y);
  EXPECT_NEAR(y[6], y[5], 1e-6);
  EXPECT_FLOAT_EQ(w.m_fJiDiQingXie, 0);  // ... in the record itself
  EXPECT_FLOAT_EQ(w.m_fB1, 0);           // steps switched off lose their sizes
  EXPECT_FLOAT_EQ(w.m_fH1, 0);
  Block b(Written(w));
  CZM_Qiang r;
  ASSERT_EQ(r.LoadData(b.fp), 1);
  EXPECT_FLOAT_EQ(r.m_fJiDiQingXie, 0);
  EXPECT_FLOAT_EQ(r.m_fB1, 0);
  // Without a key the key's sizes go and the inclination stays.
  CZM_Qiang k;
  k.m_fBT1 = 0.5f, k.m_fBT = 0.4f, k.m_fHT = 0.3f;
  k.GetQiangJiaoDian(x, y);
  EXPECT_FLOAT_EQ(k.m_fBT1 + k.m_fBT + k.m_fHT, 0);
  EXPECT_FLOAT_EQ(k.m_fJiDiQingXie, 0.05f);
}

TEST(ZmWall, RoundTripAndTheOldestLayout) {
  CZM_Qiang w;
  w.m_fH = 7, w.m_nFuJiaLiNum = 2, w.m_FuJiaLi[1].m_fP = 50, w.m_fBanXiShu = 1.4f, w.m_nCaiLiao[3] = 4;
  w.m_fQiangDu[5] = 6.5f, w.m_fZhuangQiangJu = -0.3f, w.m_fBanAs = 777;
  const std::string text = Written(w);
  EXPECT_NE(text.find(",\n"), std::string::npos);  // the material line ends in a comma
  Block b(text);
  CZM_Qiang r;
  ASSERT_EQ(r.LoadData(b.fp), 1);
  EXPECT_FLOAT_EQ(r.m_fH, 7);
  EXPECT_FLOAT_EQ(r.m_FuJiaLi[1].m_fP, 50);
  EXPECT_FLOAT_EQ(r.m_fBanXiShu, 1.4f);
  EXPECT_EQ(r.m_nCaiLiao[3], 4);
  EXPECT_FLOAT_EQ(r.m_fQiangDu[5], 6.5f);
  EXPECT_FLOAT_EQ(r.m_fZhuangQiangJu, -0.3f);
  EXPECT_FLOAT_EQ(r.m_fBanAs, 200);
  EXPECT_GT(r.m_fBanFy, 0);  // from the bar table
  EXPECT_NEAR(r.m_fBanJian, 0.7f * r.m_fBanZhuLa, 1e-6);

  // Layout 0: one load block, four values on the slab line, no material lines.
  std::string old;
  for (int i = 0; i < 12; ++i) old += "1,1,1,1\n";
  old += "1,1,1,5,0\n##结构附加力荷载\n0,0,0,0\n21,0,0\n";
  old += "1,0.9,0.5,0.4\n0,0,22,300\n1.2,0.8,40,0.6,9.9\n";
  Block ob(old);
  CZM_Qiang o;
  ASSERT_EQ(o.LoadData(ob.fp), 1);
  EXPECT_FLOAT_EQ(o.m_FuJiaLi[0].m_fP, 21);
  EXPECT_FLOAT_EQ(o.m_fBanTiaoChu, 0.9f);
  EXPECT_FLOAT_EQ(o.m_fZhuangQiangJu, 0.6f);
  EXPECT_FLOAT_EQ(o.m_fBanXiShu, 1.0f);  // the fifth value is not read in layout 0
  EXPECT_EQ(o.m_nCaiLiao[0], 5);
}

TEST(ZmCollar, ExtensionCountDecidesTheLinesAndAssignmentKeepsTheFactors) {
  CZM_SuoKouHuBi c;
  c.m_fD = 2.5f, c.m_fXiShu1 = 1.2f, c.m_fMXiShu[3] = 0.8f, c.m_nD2 = 20, c.m_PeiJin2.m_fBaoHuCeng = 40;
  Block b(Written(c));
  CZM_SuoKouHuBi r;
  ASSERT_EQ(r.LoadData(b.fp), 1);
  EXPECT_FLOAT_EQ(r.m_fD, 2.5f);
  EXPECT_FLOAT_EQ(r.m_fXiShu1, 1.2f);
  EXPECT_FLOAT_EQ(r.m_fMXiShu[3], 0.8f);
  EXPECT_EQ(r.m_nD2, 20);
  EXPECT_FLOAT_EQ(r.m_PeiJin2.m_fBaoHuCeng, 40);

  Block old("1,1,1,1\n1,1,1,1\n1,0,1,1\n30,25,3,2\n100\n30,25,3,2\n100\n50,60,0\nnext\n");
  CZM_SuoKouHuBi o;
  o.m_nD1 = 16;
  ASSERT_EQ(o.LoadData(old.fp), 1);
  EXPECT_FLOAT_EQ(o.m_fP2, 60);
  EXPECT_EQ(o.m_nD1, 16);
  EXPECT_FLOAT_EQ(o.m_fXiShu1, 1.0f);

  // Assignment takes the geometry and the reinforcement parameters; the load and moment
  // factors, bar diameters and computed areas stay the target's. The copy takes them all.
  CZM_SuoKouHuBi fresh, edited = c;
  edited.m_fAs[0] = 950;
  edited = fresh;
  EXPECT_FLOAT_EQ(edited.m_fD, 2.0f);
  EXPECT_FLOAT_EQ(edited.m_PeiJin2.m_fBaoHuCeng, fresh.m_PeiJin2.m_fBaoHuCeng);
  EXPECT_FLOAT_EQ(edited.m_fXiShu1, 1.2f);
  EXPECT_FLOAT_EQ(edited.m_fMXiShu[3], 0.8f);
  EXPECT_EQ(edited.m_nD2, 20);
  EXPECT_FLOAT_EQ(edited.m_fAs[0], 950);
  const CZM_SuoKouHuBi copy(c);
  EXPECT_FLOAT_EQ(copy.m_fXiShu1, 1.2f);
  EXPECT_EQ(copy.m_nD2, 20);
}

TEST(ZmLandslide, ResistanceIsWrittenTwiceAndLayoutZeroHasOneSegment) {
  CHuaPoData h;
  h.m_fQianKangHua = 12.5f, h.m_nFenBu = 2, h.m_fTiXingBi = 0.5f;
  const std::string text = Written(h);
  EXPECT_NE(text.find(",12.500000,12.500000,"), std::string::npos);
  Block b(text);
  CHuaPoData r;
  ASSERT_EQ(r.LoadData(b.fp), 1);
  EXPECT_FLOAT_EQ(r.m_fQianKangHua, 12.5f);
  EXPECT_EQ(r.m_nFenBu, 2);

  Block old("0,0,0,0\n1,0,0.1,0\n0,0,0,6\n7.00000,1.00000,0,15,30\n1,1,0.5,0\n0,3,4,0,0\n");
  CHuaPoData o;
  ASSERT_EQ(o.LoadData(old.fp), 1);
  EXPECT_FLOAT_EQ(o.m_Hua[0].m_fDx, 7);
  EXPECT_FLOAT_EQ(o.m_fQianKangHua, 4);  // the later copy wins
}

TEST(ZmBackAnalysis, RoundTripAndLayoutOne) {
  CFFXData f;
  f.m_nMuBiao = 2, f.m_nLieDu = 2, f.m_S1.m_nTuCengNum = 2, f.m_S1.m_TuCeng[1].m_fHou = 4;
  f.m_S2.m_nHuaNum = 2, f.m_S2.m_Hua[1].m_fMoCaJiao = 31, f.m_fMaxFai = 40, f.m_fBaoLiuXiShu[1] = 3;
  Block b(Written(f));
  CFFXData r;
  ASSERT_EQ(r.LoadData(b.fp), 1);
  EXPECT_EQ(r.m_nLieDu, 2);
  EXPECT_EQ(r.m_S1.m_nTuCengNum, 2);
  EXPECT_FLOAT_EQ(r.m_S1.m_TuCeng[1].m_fHou, 4);
  EXPECT_EQ(r.m_S2.m_nHuaNum, 2);
  EXPECT_FLOAT_EQ(r.m_S2.m_Hua[1].m_fMoCaJiao, 31);
  EXPECT_FLOAT_EQ(r.m_fMaxFai, 40);
  EXPECT_FLOAT_EQ(r.m_fBaoLiuXiShu[1], 3);
  // Assignment leaves the second spare factor and the base part the target's own.
  CFFXData t;
  t.m_fBaoLiuXiShu[1] = 7;
  t = r;
  EXPECT_FLOAT_EQ(t.m_fBaoLiuXiShu[1], 7);
  EXPECT_EQ(t.m_S2.m_nHuaNum, 2);
  EXPECT_FLOAT_EQ(t.m_fMaxFai, 40);

  // A first line of four values: layout 1, the intensity counted one lower.
  std::string text = Written(f);
  text.replace(text.find(",2\n"), 3, "\n");
  Block ob(text);
  CFFXData o;
  ASSERT_EQ(o.LoadData(ob.fp), 1);
  EXPECT_EQ(o.m_nLieDu, 3);
  EXPECT_FLOAT_EQ(o.m_S1.m_TuCeng[1].m_fHou, 4);
}

TEST(ZmBackAnalysis, ElevationsAlongTheSlopeLine) {
  CFFXData f;
  f.m_S1.m_nPoNum = 3;
  f.m_S1.m_Po[0] = CHuaMianXianDuan();
  f.m_S1.m_Po[0].m_fDx = 2, f.m_S1.m_Po[0].m_fDy = 1;
  f.m_S1.m_Po[1].m_fDx = 0, f.m_S1.m_Po[1].m_fDy = 3;  // a vertical step at x = 2
  f.m_S1.m_Po[2].m_fDx = 4, f.m_S1.m_Po[2].m_fDy = 2;
  f.m_S1.m_fPoY0 = 6;
  EXPECT_FLOAT_EQ(f.Get_XsY(-1, 1, 1), 6);
  EXPECT_FLOAT_EQ(f.Get_XsY(1, 1, 1), 6.5f);
  EXPECT_FLOAT_EQ(f.Get_XsY(2, 1, 1), 10);
  EXPECT_FLOAT_EQ(f.Get_XsY(2, 1, 0), 7);
  EXPECT_FLOAT_EQ(f.Get_XsY(4, 1, 1), 11);
  EXPECT_FLOAT_EQ(f.Get_XsY(100, 1, 1), 12);
  // A step of two vertical pieces at the line's end: with flag 1 its top, not its middle.
  f.m_S1.m_nPoNum = 3;
  f.m_S1.m_Po[2].m_fDx = 0, f.m_S1.m_Po[2].m_fDy = 2;
  EXPECT_FLOAT_EQ(f.Get_XsY(2, 1, 1), 12);
  EXPECT_FLOAT_EQ(f.Get_XsY(2, 1, 0), 7);
}

TEST(ZmLoadTable, ApplicableEntriesPerStructure) {
  CZM_HeZaiZuHe t;
  for (int row = 0; row < 2; ++row)
    for (int k = 1; k <= 10; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(t.m_Load[CZM_HeZaiZuHe::kZhuang][row][k].m_bYouXiao, (k <= 7 || k == 9) ? 1 : 0);
      EXPECT_EQ(t.m_Load[CZM_HeZaiZuHe::kBan][row][k].m_bYouXiao, (k == 4 || k == 5 || k == 9) ? 1 : 0);
      EXPECT_EQ(t.m_Load[CZM_HeZaiZuHe::kQiang][row][k].m_bYouXiao, (row == 1 || k != 8) ? 1 : 0);
      EXPECT_EQ(t.m_Load[0][row][k].m_nKind, k);
    }
  EXPECT_EQ(t.m_Load[1][0][10].m_strName, CString("扬压力"));
}

}  // namespace
