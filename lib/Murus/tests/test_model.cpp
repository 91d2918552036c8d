// Queries of the base model, anchor bar sets, hint texts, the input checks, the back
// offsets and ground lines of the wall types and the pulls of their anchors.
#include <gtest/gtest.h>

#include "mfc/encoding.h"

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "murus/anchorbars.h"
#include "murus/prefab.h"
#include "murus/walls.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"

TEST(BaseModel, DefaultsAndPlaceholderOutline) {
  CDTQ_Base b;
  EXPECT_EQ(b.m_nType, 0);
  EXPECT_FLOAT_EQ(b.Get_H_Qiang(), 2.0f);
  float x[20], y[20];
  EXPECT_EQ(b.GetQiangJiaoDian(x, y), 4);
  EXPECT_EQ(b.m_nZuHeNum, 3);
  EXPECT_EQ(b.m_ZuHe[0].m_nHeZaiNum, 9);
  EXPECT_STREQ(b.m_ZuHe[7].m_strZuHeMing, "组合8");
  EXPECT_STREQ(b.m_ZuHe[0].m_strHeZaiName[8], "地震作用力");
  EXPECT_STREQ(b.m_WaiLi[2].m_strName[5], "附加集中力3");
  EXPECT_FLOAT_EQ(b.m_PoXian[0].m_fDx, 3.0f);
}

struct OmitCase {
  int type, env;
  const char* omitted;  // one character per item 0..8: 'x' does not apply
};

class LoadItemOmission : public ::testing::TestWithParam<OmitCase> {};

TEST_P(LoadItemOmission, FirstMatchingRule) {
  CDTQ_Base b;
  b.m_nType = GetParam().type;
  b.m_nHuanJing = GetParam().env;
  for (int i = 0; i < 9; ++i) EXPECT_EQ(b.IsHeZaiLueGuo(i), GetParam().omitted[i] == 'x' ? 1 : 0) << i;
  EXPECT_EQ(b.IsHeZaiLueGuo(-3), b.IsHeZaiLueGuo(0));
}

INSTANTIATE_TEST_SUITE_P(Types, LoadItemOmission,
                         ::testing::Values(OmitCase{1, 0, ".x....xxx"}, OmitCase{7, 3, "xxxx..x.x"},
                                           OmitCase{2, 1, "..xx....x"}, OmitCase{3, 2, ".xxx..xx."}));

TEST(BaseModel, SwitchesOfStandardAndType) {
  CDTQ_Base b;
  for (int t : {4, 5, 6, 7, 8, 9, 12, 20, 21}) {
    b.m_nType = t;
    b.m_nBiaoZhun = 0;
    EXPECT_EQ(b.Is_HNT_GangJin(), 1) << t;
    b.m_nBiaoZhun = BZ_GONGLU;
    EXPECT_EQ(b.Is_HNT_GangJin(), 0) << t;
  }
  b.m_nBiaoZhun = BZ_TIELU;
  b.m_nTuYaLiFangFa = 1;
  EXPECT_EQ(b.IsDuoPoJuBuChaoZai(), 0);
  b.m_nBiaoZhun = BZ_SHUILI;
  EXPECT_EQ(b.IsDuoPoJuBuChaoZai(), 1);
  b.m_nHuanJing = 2;
  b.m_fQiangDingBiaoGao = 20;
  b.m_nLieDu = 3;
  b.SetDiZhenShuiWei();
  EXPECT_FLOAT_EQ(b.m_fShuiWei_Nei, -30);
  EXPECT_EQ(b.m_nLieDu, 3);
}

TEST(BaseModel, CopiesShareNothing) {
  CDTQ_ZhongLi a;
  CDTQ_ZhongLi c = a;
  c.m_PoXian[0].m_fDx = 9;
  c.m_TuCeng[0].m_fFai = 9;
  c.m_ZuHe[0].m_strZuHeMing = "改";
  EXPECT_FLOAT_EQ(a.m_PoXian[0].m_fDx, 3.0f);
  EXPECT_FLOAT_EQ(a.m_TuCeng[0].m_fFai, 35.0f);
  EXPECT_STREQ(a.m_ZuHe[0].m_strZuHeMing, "组合1");
}

TEST(BaseModel, SlopeCoordinatesAndTrimming) {
  CDTQ_ZhongLi m;
  float x = -1, y = -1;
  m.GetAbsCoord_Px(1, x, y);
  EXPECT_FLOAT_EQ(x, 8);
  EXPECT_FLOAT_EQ(y, 2);
  x = y = -1;
  m.GetAbsCoord_Px(2, x, y);
  EXPECT_FLOAT_EQ(x, -1);
  // A vertical line at x = 1 crosses the first segment 1 m from its start.
  m.m_PoXian[0].m_fDx = 3, m.m_PoXian[0].m_fDy = 0;
  m.m_PoXian[0].m_nTuZhuNum = 1;
  m.m_PoXian[0].m_TuZhu[0].m_fJuLi = 0.5f, m.m_PoXian[0].m_TuZhu[0].m_fB0 = 1;
  float xi, yi;
  EXPECT_EQ(m.YanChangQiangBei(1, -5, 0, xi, yi), 1);
  EXPECT_NEAR(xi, 1, 1e-5f);
  EXPECT_NEAR(m.m_PoXian[0].m_fDx, 2, 1e-5f);
  EXPECT_NEAR(m.m_PoXian[0].m_TuZhu[0].m_fJuLi, 0, 1e-5f);
  EXPECT_NEAR(m.m_PoXian[0].m_TuZhu[0].m_fB0, 0.5f, 1e-5f);
  EXPECT_EQ(m.m_nPoXianNum, 2);
}

TEST(BaseModel, TrimmingBeyondTheFirstSegmentKeepsTheCrowdItemsInPlace) {
  CDTQ_ZhongLi m;
  m.m_nPoXianNum = 3;
  const float dx[3] = {2, 4, 3}, crowd[3] = {5, 7, 9};
  for (int i = 0; i < 3; ++i) {
    m.m_PoXian[i].m_fDx = dx[i], m.m_PoXian[i].m_fDy = 0;
    m.m_PoXian[i].m_fRenQunQ = crowd[i];
    m.m_PoXian[i].m_RenQun.m_fB0 = dx[i];
    m.m_PoXian[i].m_nTuZhuNum = 0;
  }
  m.m_PoXian[1].m_nTuZhuNum = 1;
  m.m_PoXian[1].m_TuZhu[0].m_fJuLi = 0.5f, m.m_PoXian[1].m_TuZhu[0].m_fB0 = 2;
  float xi = -1, yi = -1;
  // A vertical line at x = 3 misses the first segment and cuts the second 1 m from its start.
  EXPECT_EQ(m.YanChangQiangBei(3, -5, 0, xi, yi), 2);
  EXPECT_NEAR(xi, 3, 1e-5f);
  EXPECT_EQ(m.m_nPoXianNum, 2);
  EXPECT_NEAR(m.m_PoXian[0].m_fDx, 3, 1e-5f);
  EXPECT_EQ(m.m_PoXian[0].m_nTuZhuNum, 1);
  EXPECT_NEAR(m.m_PoXian[0].m_TuZhu[0].m_fJuLi, 0, 1e-5f);
  EXPECT_NEAR(m.m_PoXian[0].m_TuZhu[0].m_fB0, 1.5f, 1e-5f);
  EXPECT_NEAR(m.m_PoXian[1].m_fDx, 3, 1e-5f);
  EXPECT_EQ(m.m_PoXian[1].m_nTuZhuNum, 0);
  // The crowd items and intensities belong to the places, not to the segments moved into them.
  EXPECT_FLOAT_EQ(m.m_PoXian[0].m_fRenQunQ, 5);
  EXPECT_FLOAT_EQ(m.m_PoXian[0].m_RenQun.m_fB0, 2);
  EXPECT_FLOAT_EQ(m.m_PoXian[1].m_fRenQunQ, 7);
  EXPECT_FLOAT_EQ(m.m_PoXian[1].m_RenQun.m_fB0, 4);
}

TEST(BaseModel, TrimmingMovesEachSurchargeByTheCut) {
  struct Case {
    bool loads;  // surcharges entered as loads (water conservancy, Rankine)
    int kind;
    float start, width, value;
    float startAfter, widthAfter, valueAfter;
  };
  // The slope is cut 1 m from the start of its first segment.
  const Case cases[] = {
      {true, 0, 0.5f, 1, 20, 0, 0.5f, 20},  {true, 0, 0.2f, 0.5f, 20, 0, 0, 0}, {true, 1, 0.5f, 1, 40, 0, 1, 0},
      {true, 1, 1.5f, 1, 40, 0.5f, 1, 40},  {true, 2, 0, 3, 10, 0, 2, 10},      {false, 0, 0.2f, 0.5f, 20, 0, 0, 20},
      {false, 1, 0.5f, 1, 40, 0, 0.5f, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "loads " << c.loads << " kind " << c.kind << " start " << c.start);
    CDTQ_ZhongLi m;
    if (c.loads) m.m_nBiaoZhun = BZ_SHUILI, m.m_nTuYaLiFangFa = 1, m.m_bDuoPoJuBu = 1;
    ASSERT_EQ(m.IsDuoPoJuBuChaoZai(), c.loads ? 1 : 0);
    m.m_PoXian[0].m_fDx = 3, m.m_PoXian[0].m_fDy = 0;
    m.m_PoXian[0].m_nTuZhuNum = 1;
    CHuanSuanTuZhu& t = m.m_PoXian[0].m_TuZhu[0];
    t.m_nLeiXing = c.kind, t.m_fJuLi = c.start, t.m_fB0 = c.width;
    (c.kind == 1 ? t.m_fP : t.m_fQ) = c.value;
    float xi, yi;
    ASSERT_EQ(m.YanChangQiangBei(1, -5, 0, xi, yi), 1);
    const CHuanSuanTuZhu& r = m.m_PoXian[0].m_TuZhu[0];
    EXPECT_NEAR(r.m_fJuLi, c.startAfter, 1e-5f);
    EXPECT_NEAR(r.m_fB0, c.widthAfter, 1e-5f);
    EXPECT_NEAR(c.kind == 1 ? r.m_fP : r.m_fQ, c.valueAfter, 1e-5f);
  }
  // A line through the end of the first segment cuts the second at its start.
  CDTQ_ZhongLi e;
  e.m_PoXian[0].m_fDx = 2, e.m_PoXian[0].m_fDy = 0;
  e.m_PoXian[1].m_fDx = 4, e.m_PoXian[1].m_fDy = 0;
  float xi = -1, yi = -1;
  EXPECT_EQ(e.YanChangQiangBei(2, -5, 0, xi, yi), 2);
  EXPECT_NEAR(xi, 2, 1e-5f);
  EXPECT_EQ(e.m_nPoXianNum, 1);
  EXPECT_NEAR(e.m_PoXian[0].m_fDx, 4, 1e-5f);
}

TEST(BaseModel, RankinePassivePressureInFrontOfTheWall) {
  struct Case {
    float h, gama, fai, c, Ep, pTop;
  };
  // Kp = tan^2(45 + phi/2): 1 for phi 0, 3 for phi 30.
  const Case cases[] = {
      {2, 18, 0, 0, 36, 0},
      {2, 18, 30, 0, 108, 0},
      {2, 18, 30, 10, 108 + 2 * 10 * 1.7320508f * 2, 2 * 10 * 1.7320508f},
      {3, 20, 0, 5, 90 + 30, 10},
  };
  CDTQ_ZhongLi w;
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "phi " << k.fai << " c " << k.c);
    EXPECT_NEAR(w.Get_Ep_QiangQian(k.h, k.gama, k.fai, k.c, 15), k.Ep, 2e-3f);
    float p1 = -1, p2 = -1;
    EXPECT_NEAR(w.Get_Ep_FenBu_QiangQian(k.h, k.gama, k.fai, k.c, 15, p1, p2), k.Ep, 2e-3f);
    EXPECT_NEAR(p1, k.pTop, 1e-4f);
    EXPECT_NEAR((p1 + p2) / 2 * k.h, k.Ep, 2e-3f);
  }
}

TEST(BaseModel, BackOffsetsBelowTheTop) {
  CDTQ_ZhongLi g;
  EXPECT_FLOAT_EQ(g.Get_X0Po(0), 0);
  EXPECT_NEAR(g.Get_X0Po(2), 0.4f, 1e-6f);
  EXPECT_NEAR(g.Get_X0Po(20), 6.5f * 0.2f, 1e-6f);
  CDTQ_HengZhong h;
  EXPECT_NEAR(h.Get_X0Po(3.4f), 3.4f * 0.2f + 1.5f, 1e-5f);
  EXPECT_NEAR(h.Get_X0Po(50), 3.4f * 0.2f + 1.5f + 6.2f * -0.2f, 1e-5f);
}

TEST(ShearKey, DimensionChecksAndFrictionlessFoundation) {
  CDTQ_ZhongLi w;
  w.m_bTuSun = 1;
  w.m_fTuSun_BT1 = 0.9f, w.m_fTuSun_BT = 0.4f, w.m_fTuSun_HT = 0.5f;
  int ok1, ok2;
  CString t1, t2;
  w.m_fDiJi_Fai = 30;
  w.Check_TuSunDim(ok1, ok2, t1, t2);
  EXPECT_EQ(ok1, 1);  // 0.5 tan 60 = 0.866
  EXPECT_NE(std::string(t1.GetString()).find("满足要求"), std::string::npos);
  EXPECT_EQ(ok2, 1);
  w.m_nJiChuLeiXing = 3;  // replaced fill without friction
  w.m_JcHuanTianTu.m_fFai = 0;
  w.Check_TuSunDim(ok1, ok2, t1, t2);
  EXPECT_EQ(ok2, 0);
  EXPECT_EQ(std::string(t2.GetString()).find("inf"), std::string::npos);
  EXPECT_NE(std::string(t2.GetString()).find("不满足要求"), std::string::npos);
}

TEST(AnchorBars, TextsDiametersAndAreas) {
  CGangJin_GLHY g;
  EXPECT_STREQ(g.GetString(), "1E20");
  EXPECT_EQ(g.ResolveString(" 3E28 "), 1);
  EXPECT_EQ(g.m_nNum, 3);
  EXPECT_FLOAT_EQ(g.m_fD, 28);
  EXPECT_EQ(g.ResolveString("3E27"), -1);
  EXPECT_EQ(g.ResolveString("3D28"), -1);
  EXPECT_EQ(g.m_nNum, 3);
  g.m_nNum = 2, g.m_fD = 25;
  EXPECT_NEAR(g.GetAs(), 981.75f, 0.01f);
  CGangJin_GLHY s;
  s.m_nType = MG_GANGJIAOXIAN, s.m_nDengJi = 2;
  EXPECT_EQ(s.ResolveString("4s15.2"), 1);
  EXPECT_NEAR(s.GetAs(), 560, 1e-3f);
  EXPECT_STREQ(s.GetString(), "4s15.2");
  float list[20];
  EXPECT_EQ(CGangJin_GLHY::GetD(MG_GANGJIN, 7, list), 0);
}

TEST(AnchorBars, MaterialSwitchUsesTheTextsKeptForIt) {
  CMaoGan_GLHY m;
  m.m_nGangJinNum = 2;
  m.m_strGangJin[1][0] = "3s12.7";
  m.m_strGangJin[1][1] = "";
  m.m_nMaoGanCaiLiao = 1;
  m.SetMaoGanSteelData();
  EXPECT_EQ(m.m_aGangJin[0].m_nType, MG_GANGJIAOXIAN);
  EXPECT_FLOAT_EQ(m.m_aGangJin[0].m_fD, 12.7f);
  EXPECT_EQ(m.m_aGangJin[1].m_nType, MG_GANGJIN);  // empty text: the set stays as it was
}

TEST(AnchorHints, TwoThousandTwoSetAtOtherEditionsAndPairedMembers) {
  const CMaoGanTiShi& h = G_MaoGanTiShi;
  EXPECT_EQ(h.m_strGangJinTanMo, h.m_strGangJiaoXianTanMo);
  EXPECT_EQ(h.m_strGangJinTanMoList, h.m_strGangJiaoXianTanMoList);
  const bool is2010 = std::string(h.m_strGangJinQiangDu.GetString()).find("GB 50010-2010") != std::string::npos;
  EXPECT_EQ(is2010, G_guifan == 2010);
  if (!is2010) {
    EXPECT_NE(std::string(h.m_strGangJinQiangDu.GetString()).find("HRB 400(20MnSiV、20MnSiNb、20MnTi│"),
              std::string::npos);
    EXPECT_STREQ(h.m_strGangJinZhiJingList, "16,18,20,22,25,28,32,36,40");
  }
}

namespace {

struct HintEditionCase {
  int edition;
  bool is2010;
};

const HintEditionCase kHintEditions[] = {{2010, true}, {2002, false}, {89, false}, {96, false}, {2008, false}, {0, false}};

// The hints as a table of their eleven members, in the order of the class.
std::vector<std::string> Members(const CMaoGanTiShi& h) {
  return {h.m_strGangJinQiangDu.GetString(),       h.m_strGangJinTanMo.GetString(),
          h.m_strGangJinTanMoList.GetString(),     h.m_strGangJinShuRu.GetString(),
          h.m_strGangJinZhiJingList.GetString(),   h.m_strGangJiaoXianQiangDu.GetString(),
          h.m_strGangJiaoXianTanMo.GetString(),    h.m_strGangJiaoXianShuRu.GetString(),
          h.m_strGangJiaoXianTanMoList.GetString(), h.m_strZhiJingList_1x3.GetString(),
          h.m_strZhiJingList_1x7.GetString()};
}

CMaoGanTiShi BuiltAt(int edition) {
  const int saved = G_guifan;
  G_guifan = edition;
  CMaoGanTiShi h;
  G_guifan = saved;
  return h;
}

}  // namespace

class AnchorHintEditions : public ::testing::TestWithParam<HintEditionCase> {};

// Each member takes the newer code's text only at 2010; every other edition number, old or unknown,
// gets the older set whole, never a mix of the two.
TEST_P(AnchorHintEditions, EveryMemberFollowsTheEdition) {
  const auto got = Members(BuiltAt(GetParam().edition));
  const auto newer = Members(BuiltAt(2010)), older = Members(BuiltAt(2002));
  EXPECT_EQ(got, GetParam().is2010 ? newer : older);
  // Members 3, 9 and 10 read the same in both sets; every other member tells the sets apart.
  for (size_t i = 0; i < newer.size(); ++i) EXPECT_EQ(newer[i] == older[i], i == 2 || i == 8 || i == 9) << "member " << i + 1;
  const std::string& strengths = got[0];
  EXPECT_NE(strengths.find(GetParam().is2010 ? "GB 50010-2010" : "GB 50010-2002"), std::string::npos);
  EXPECT_EQ(got[10], GetParam().is2010 ? "9.5,12.7,15.2,17.8,21.6" : "9.5,11.1,12.7,15.2");
}

INSTANTIATE_TEST_SUITE_P(Editions, AnchorHintEditions, ::testing::ValuesIn(kHintEditions));

// The framed tables are drawn with box characters that the hint window sets two columns wide, as in
// the GBK code page; a line one column short or long breaks the frame.
TEST(AnchorHints, FramedTablesHaveLinesOfOneWidthInBothSets) {
  for (int edition : {2010, 2002}) {
    const auto m = Members(BuiltAt(edition));
    for (int member : {0, 1, 5, 6}) {
      std::set<size_t> widths;
      std::istringstream lines(m[member]);
      for (std::string line; std::getline(lines, line);)
        if (line.rfind("┏", 0) == 0 || line.rfind("┃", 0) == 0 || line.rfind("┠", 0) == 0 || line.rfind("┗", 0) == 0)
          widths.insert(enc::Utf8ToGbk(line).size());
      EXPECT_EQ(widths.size(), 1u) << "edition " << edition << ", member " << member + 1;
    }
  }
}

// The hints shown follow the edition the library started with; a later change of edition leaves them.
TEST(AnchorHints, TheLibrarysHintsKeepTheEditionOfItsStart) {
  const auto atStart = Members(G_MaoGanTiShi);
  EXPECT_EQ(atStart, Members(BuiltAt(2010)));  // the edition the library starts with
  const int saved = G_guifan;
  G_guifan = 2002;
  const CMaoGanTiShi copy = G_MaoGanTiShi;
  G_guifan = saved;
  EXPECT_EQ(Members(G_MaoGanTiShi), atStart);
  EXPECT_EQ(Members(copy), atStart);
}

TEST(AnchorLayers, DepthLookup) {
  CJP_MaoGanTuCeng t;
  // Two layers of 5 m until filled: the second reaches 1000 m below the first.
  EXPECT_EQ(t.m_nNum, 2);
  EXPECT_EQ(t.Get_TuCeng_ID(5), 0);
  EXPECT_EQ(t.Get_TuCeng_ID(5.5f), 1);
  EXPECT_EQ(t.Get_TuCeng_ID(1005), 1);
  EXPECT_FLOAT_EQ(t.m_fFrbk[19], 120);
  EXPECT_FLOAT_EQ(t.m_fFai[19], 15);
  t.m_nNum = 0;
  for (float depth : {-1.0f, 0.0f, 1.0f, 999.0f}) EXPECT_EQ(t.Get_TuCeng_ID(depth), -1) << depth;
  t.m_nNum = 2;
  t.m_fHou[0] = 2, t.m_fHou[1] = 3;
  EXPECT_EQ(t.Get_TuCeng_ID(0), 0);
  EXPECT_EQ(t.Get_TuCeng_ID(2), 0);
  EXPECT_EQ(t.Get_TuCeng_ID(2.5f), 1);
  EXPECT_EQ(t.Get_TuCeng_ID(500), 1);
  EXPECT_EQ(t.Get_TuCeng_ID(1003), -1);
  EXPECT_EQ(t.Get_TuCeng_ID(-1), 0);
}

TEST(ModelChecks, SlopeAngleWaterAndUpperWall) {
  CDTQ_ZhongLi m;
  m.m_nBiaoZhun = BZ_SHUILI;
  m.m_nTuYaLiFangFa = 1;
  m.m_PoXian[0].m_fDx = 1, m.m_PoXian[0].m_fDy = 1;  // 45 degrees
  EXPECT_EQ(m.Check_PoJiao(), 0);
  m.m_nTuYaLiFangFa = 0;
  EXPECT_EQ(m.Check_PoJiao(), 1);
  CDTQ_HengZhong h;
  h.m_fH = 6, h.m_fH_Shang = 6;
  ClearMessageLog();
  EXPECT_EQ(h.IsDataValid(), 0);
  ASSERT_EQ(MessageLog().size(), 2u);
  EXPECT_STREQ(MessageLog()[0].text, "上墙高度必须小于墙总高;");
}

TEST(PrefabModel, LoadGroupsAndImpactLoads) {
  CDTQ_XuanBi_ZP p;
  EXPECT_EQ(p.m_ZuHe[0].m_nHeZaiNum, 4);
  EXPECT_STREQ(p.m_ZuHe[2].m_strZuHeMing, "组合Ⅴ");
  p.Init_LoadGroup(1);
  EXPECT_EQ(p.m_ZuHe[0].m_nHeZaiNum, 6);
  EXPECT_EQ(p.m_ZuHe[0].m_bCanYu[4] + p.m_ZuHe[0].m_bCanYu[5], 1);
  p.m_ZuHe[2].m_nHeZaiNum = 3;
  p.Init_LoadGroup(2);
  EXPECT_EQ(p.m_ZuHe[0].m_nHeZaiNum, 6);
  EXPECT_EQ(p.m_ZuHe[2].m_nHeZaiNum, 1);
  p.m_fChongJiH[1] = 1.0f;
  EXPECT_EQ(p.IsValidData(), 1);
  p.m_fChongJiH[1] = 1.001f;
  EXPECT_EQ(p.IsValidData(), 0);
  p.m_fChongJiH[1] = 1.00001001f;  // 84 float steps above the barrier: the excess is more than 0.00001
  EXPECT_EQ(p.IsValidData(), 0);
  p.m_fB1 = -5;
  EXPECT_FLOAT_EQ(p.Get_B_JiChu(), 0);
}

TEST(AnchorForces, TieRodIsTheLeastOfRodWedgeAndPlate) {
  CDTQ_MaoDingBan w;
  w.m_nPoXianNum = 1;
  w.m_PoXian[0].m_fDx = 20, w.m_PoXian[0].m_fDy = 0;
  w.m_fTianTu_Fai = 30, w.m_fTianTu_Gama = 18;
  w.m_fGangJinZhiJing = 28, w.m_fFy = 310000;
  w.m_fMaoGanJuDing[1] = 3, w.m_fMaoDingBanKuan[1] = 1, w.m_fMaoDingBanGao[1] = 1;
  // Rod pi 0.026^2/4 310000 = 164.59; wedge 18 0.5 9 2.5 = 202.5; plate 18 18 3.5 = 1134.
  EXPECT_NEAR(w.Get_JinDai_Ti(1, 0, 0, 0, 0), 164.59f, 0.05f);
  w.m_fFy = 1e7f;
  EXPECT_NEAR(w.Get_JinDai_Ti(1, 0, 0, 0, 0), 202.5f, 0.05f);
  EXPECT_FLOAT_EQ(w.Get_JinDai_Ti(7, 0, 0, 0, 0), 0);
}

TEST(AnchorForces, AnchorNeverExceedsTheReducedBar) {
  CDTQ_MaoGan a;
  const float bar = 3.1415927f * 0.018f * 0.018f / 4 * a.m_fFy;
  EXPECT_NEAR(a.Get_JinDai_Ti(0, 0, 0, 0, 100), bar, 1e-2f);
  EXPECT_LT(a.Get_JinDai_Ti(0, 0, 0, 0, 0.01f), bar);
}

TEST(SlopeLineHeight, LevelStartStepsAndInterpolation) {
  CDTQ_ZhongLi m;
  m.m_nPoXianNum = 2;
  m.m_PoXian[0].m_fDx = 0, m.m_PoXian[0].m_fDy = 2;
  m.m_PoXian[1].m_fDx = 4, m.m_PoXian[1].m_fDy = 2;
  EXPECT_FLOAT_EQ(m.Get_XsY(1, 0, 1, 1), 2);
  EXPECT_FLOAT_EQ(m.Get_XsY(1, 0, 1, 0), 0);
  EXPECT_FLOAT_EQ(m.Get_XsY(1, 0, 3, 0), 3);
  EXPECT_FLOAT_EQ(m.Get_XsY(1, 0, -50, 0), 0);
}

TEST(InclinedBase, DepthsUnderTheCorners) {
  CDTQ_FuBi f;
  f.m_fJiDiPoLv = 0.1f;
  float d[8];
  EXPECT_EQ(f.GetDH_QingXie(d), 3);
  EXPECT_NEAR(d[0], 0.15f, 1e-5f);  // face foot 1.5 m behind the toe
  EXPECT_NEAR(d[2], 0.44f, 1e-5f);  // heel end 4.4 m behind it
}

TEST(WaterParagraph, HeadsAboveTheReferencePointOnlyOnSubmergedSites) {
  char buf[512] = {};
  FILE* fp = fmemopen(buf, sizeof buf - 1, "w");
  CDTQ_Base m;
  EXPECT_EQ(m.OutJSS_SYL(fp, 0), 1);
  std::fflush(fp);
  EXPECT_STREQ(buf, "");
  m.m_nHuanJing = 1;
  m.m_fShuiWei_Wai = -2, m.m_fShuiWei_Nei = 3;
  m.OutJSS_SYL(fp, 1);
  std::fclose(fp);
  // A report stream receives its lines in the stored encoding.
  const std::string t = enc::GbkToUtf8(buf);
  EXPECT_NE(t.find("墙面坡侧：0.000        0.000"), std::string::npos) << t;
  EXPECT_NE(t.find("墙背坡侧：2.000        20.000"), std::string::npos) << t;
  EXPECT_EQ(m.OutJSS_SYL(nullptr, 0), 0);
}

// Water levels above the wall top are calculated only where the ground line can hold them: a
// last segment that rises or falls, or a ground no lower than the levels.
TEST(ModelChecks, WaterLevelsAboveTheTopAndTheSlopeStartOnTheUpperWall) {
  std::vector<std::string> shown;
  auto old = SetMessageBoxHandler([&shown](const CString& text, const CString&, UINT) {
    shown.emplace_back(text.GetString());
    return IDOK;
  });
  const std::string refusal = "    目前不支持墙背侧或墙面侧水位既高于墙顶\n又高于所有坡线的情况，请重新交互水位。";
  const struct {
    const char* name;
    int standard, site;
    float inner, outer, lastDy, startDepth;
    int refused;
  } cases[] = {
      {"both below the top", BZ_SHUILI, 1, 99, 98, 0, 0, 0},
      {"inner within the ground", BZ_SHUILI, 1, 101.5f, 98, 0, 0, 0},
      {"inner above the ground", BZ_SHUILI, 1, 102, 98, 0, 0, 1},
      {"outer above the ground", BZ_SHUILI, 3, 99, 102, 0, 0, 1},
      {"last segment rises", BZ_SHUILI, 1, 102, 98, 0.5f, 0, 0},
      {"last segment falls", BZ_SHUILI, 1, 102, 98, -0.5f, 0, 0},
      {"ground from a start below the top", BZ_SHUILI, 1, 101, 98, 0, 1, 1},
      {"dry site", BZ_SHUILI, 2, 102, 102, 0, 0, 0},
      {"general standard", BZ_TONGYONG, 1, 102, 102, 0, 0, 0},
  };
  for (const auto& c : cases) {
    CDTQ_ZhongLi m;
    m.m_nBiaoZhun = c.standard, m.m_nHuanJing = c.site;
    m.m_fQiangDingBiaoGao = 100, m.m_fShuiWei_Nei = c.inner, m.m_fShuiWei_Wai = c.outer;
    m.m_nPoXianNum = 2;
    m.m_PoXian[0].m_fDx = 2, m.m_PoXian[0].m_fDy = 1.5f;
    m.m_PoXian[1].m_fDx = 5, m.m_PoXian[1].m_fDy = c.lastDy;
    m.m_bPoQiQiangBei = c.startDepth > 0, m.m_fPoQiShenDu = c.startDepth;
    shown.clear();
    EXPECT_EQ(m.Check_ShuiWei(), c.refused) << c.name;
    EXPECT_EQ(shown, c.refused ? std::vector<std::string>{refusal} : std::vector<std::string>{}) << c.name;
  }

  CDTQ_HengZhong h;
  h.m_bPoQiQiangBei = 1;
  const struct {
    float depth;
    int refused;
  } starts[] = {{2.0f, 0}, {3.0f, 0}, {3.000005f, 0}, {3.1f, 1}};
  for (const auto& s : starts) {
    h.m_fPoQiShenDu = s.depth;
    shown.clear();
    EXPECT_EQ(h.Check_PoXian_StartPt(3.0f), s.refused) << s.depth;
    EXPECT_EQ(shown.size(), static_cast<size_t>(s.refused)) << s.depth;
    if (s.refused && !shown.empty()) {
      EXPECT_EQ(shown[0], "坡线起点必须在上墙范围内，请重新交互坡线起点。\n");
    }
  }
  h.m_bPoQiQiangBei = 0;  // a start on the top is never below the upper wall
  EXPECT_EQ(h.Check_PoXian_StartPt(3.0f), 0);
  SetMessageBoxHandler(old);
}

TEST(ModelChecks, SlopeSegmentsAgainstTheWeakestLayer) {
  CDTQ_ZhongLi m;
  m.m_nBiaoZhun = BZ_SHUILI, m.m_nTuYaLiFangFa = 1, m.m_bDuoPoJuBu = 1;
  m.m_bFenCengTianTu = 1, m.m_nTuCengNum = 3;
  m.m_TuCeng[0].m_fFai = 35, m.m_TuCeng[1].m_fFai = 28, m.m_TuCeng[2].m_fFai = 32;
  m.m_nPoXianNum = 2;
  m.m_PoXian[0].m_fDx = 4, m.m_PoXian[0].m_fDy = 0;
  const struct {
    float dx, dy;
    int passes;
  } cases[] = {
      {5, 0, 1},                                      // level
      {1, std::tan(27.9f * 3.1415927f / 180), 1},     // flatter than the 28° layer
      {1, std::tan(28.5f * 3.1415927f / 180), 0},     // steeper than it, though not than the others
      {1, -std::tan(28.5f * 3.1415927f / 180), 0},    // falling as steeply
      {0, 2, 0},                                      // a vertical step
  };
  for (const auto& c : cases) {
    m.m_PoXian[1].m_fDx = c.dx, m.m_PoXian[1].m_fDy = c.dy;
    EXPECT_EQ(m.Check_PoJiao(), c.passes) << c.dx << "," << c.dy;
  }
  m.m_bFenCengTianTu = 0, m.m_fTianTu_Fai = 30;  // the single fill's angle then
  m.m_PoXian[1].m_fDx = 1, m.m_PoXian[1].m_fDy = std::tan(28.5f * 3.1415927f / 180);
  EXPECT_EQ(m.Check_PoJiao(), 1);
}

TEST(ShearKey, FrontLengthShortOfItsBoundByTheToleranceStillPasses) {
  CDTQ_ZhongLi w;
  w.m_bTuSun = 1, w.m_nJiChuLeiXing = 0, w.m_fDiJi_Fai = 0;  // HT tan 45° = HT
  w.m_fTuSun_HT = 1.001f, w.m_fTuSun_BT = 0.3f;
  int ok1 = -1, ok2 = -1;
  CString t1, t2;
  w.m_fTuSun_BT1 = 1.0f;  // 0.001 m short
  w.Check_TuSunDim(ok1, ok2, t1, t2);
  EXPECT_EQ(ok1, 1);
  EXPECT_STREQ(t1.GetString(), "BT1=1.000(m) ≥ HTtan(45+0.5φ)=1.001(m)。满足要求！");
  w.m_fTuSun_BT1 = 0.998f;
  w.Check_TuSunDim(ok1, ok2, t1, t2);
  EXPECT_EQ(ok1, 0);
  EXPECT_STREQ(t1.GetString(), "BT1=0.998(m) ＜ HTtan(45+0.5φ)=1.001(m)。不满足要求！");
}

// The back below a relief shelf: down the upper wall, along the shelf's end face, back under the
// shelf to its root and down the lower wall, held at the wall bottom.
TEST(BackOffset, ReliefShelfFollowsItsBackToTheShelfRoot) {
  CDTQ_XieHeBan w;
  w.m_fH = 8, w.m_fH_Shang = 3, w.m_fBeiPo_Shang = 0.2f, w.m_fBeiPo_Xia = -0.25f;
  w.m_fXieHeBanChang = 2, w.m_fBan_h1 = 0.5f, w.m_fBan_h2 = 1, w.m_fBan_l1 = 0.3f, w.m_fBan_l2 = 0.1f;
  const float cases[][2] = {{0, 0},     {1, 0.2f},  {3, 2.6f},     {3.5f, 2.6f},  {4, 1.5f},
                            {4.5f, 0.4f}, {6, 0.025f}, {8, -0.475f}, {20, -0.475f}};
  for (const auto& c : cases) EXPECT_NEAR(w.Get_X0Po(c[0]), c[1], 1e-5f) << c[0];
  float x[40], y[40];
  w.GetQiangJiaoDian(x, y);
  EXPECT_NEAR(w.m_fB_Ding + w.Get_X0Po(-y[5]), x[5], 1e-5f);  // the root corner of the outline
  EXPECT_NEAR(w.m_fB_Ding + w.Get_X0Po(-y[3]), x[3], 1e-5f);  // the shelf's end

  w.m_fBan_h2 = 0;  // a level underside: straight from the end face to the root
  EXPECT_NEAR(w.Get_X0Po(4), 0.6f - 0.3f + 0.1f + 0.5f * -0.25f, 1e-4f);
}

TEST(StabilityGeometry, GravityGroundClimbsBothToeStepsToTheFace) {
  CDTQ_ZhongLi g;
  g.m_fH = 6, g.m_fMianPo = 0.25f, g.m_fB_Ding = 1, g.m_fBeiPo = 0.2f;
  g.m_bTaiJie = 1, g.m_bTaiJieMianPoTong = 1;
  g.m_fB1 = 0.3f, g.m_fH1 = 0.5f, g.m_fB2 = 0.4f, g.m_fH2 = 0.6f;
  g.m_bPoQiQiangBei = 1, g.m_fPoQiShenDu = 1;
  g.m_nPoXianNum = 1;
  g.m_PoXian[0].m_fDx = 4, g.m_PoXian[0].m_fDy = 2;
  float x[200], y[200];
  ASSERT_EQ(g.Get_PoXian_ZTWD(x, y), 11);
  const float ex[11] = {-1000, -2.2f, -2.075f, -1.775f, -1.625f, -1.225f, 0, 1, 1.2f, 1005.2f, 2005.2f};
  const float ey[11] = {-6, -6, -5.5f, -5.5f, -4.9f, -4.9f, 0, 0, -1, 501, 501};
  for (int i = 0; i < 11; ++i) {
    EXPECT_NEAR(x[i], ex[i], 1e-3f) << i;
    EXPECT_NEAR(y[i], ey[i], 1e-3f) << i;
  }
  EXPECT_NEAR(x[5], y[5] * g.m_fMianPo, 1e-5f);  // the upper step ends on the face
}

// Highway anchors: bond in each fill layer the bonded part crosses, the rest in the foundation.
TEST(AnchorForces, HighwayBondWalksTheFillLayers) {
  CDTQ_MaoGan a;
  a.m_nBiaoZhun = BZ_GONGLU;
  a.m_fH = 6, a.m_fHengPoJiao = 0, a.m_fMaoKongZhiJing = 100, a.m_fK2 = 2, a.m_fFrb_DiJi = 300;
  a.m_bFenCengTianTu = 1, a.m_nTuCengNum = 2;
  a.m_TuCeng[0].m_fHou = 3, a.m_TuCeng[0].m_fFrb = 100;
  a.m_TuCeng[1].m_fHou = 1, a.m_TuCeng[1].m_fFrb = 200;  // the last layer reaches the wall bottom
  a.m_nMaoGanNum = 2;
  a.m_fMaoGanJiao[0] = 30, a.m_fMaoGanJuDing[0] = 1, a.m_fZiYouDuan[0] = 2, a.m_fMaoGuDuan[0] = 12;
  a.m_fMaoGanJiao[1] = 0, a.m_fMaoGanJuDing[1] = 4, a.m_fZiYouDuan[1] = 3, a.m_fMaoGuDuan[1] = 4;
  const float piD_K2 = 3.1415927f * 0.1f / 2;
  float Pd[2], Pd2, Pd3;
  // From 2 m to 5 m deep: 2 m along it in the first layer, 6 m in the second to the ground line
  // at the wall bottom, 4 m beyond in the foundation.
  a.GetPd(0, Pd, Pd2, Pd3, nullptr, nullptr);
  EXPECT_NEAR(Pd3, piD_K2 * (2 * 100 + 6 * 200 + 4 * 300), 0.01f);
  // From the slip surface 4 m down the anchor: the 4 m above it count as used and carry nothing.
  const float px = 6 * std::cos(3.1415927f / 6), py = -1 - 6 * std::sin(3.1415927f / 6);
  a.GetPd(0, Pd, Pd2, Pd3, &px, &py);
  EXPECT_NEAR(Pd3, piD_K2 * (4 * 200 + 4 * 300), 0.01f);
  // A level anchor 4 m deep lies in the second layer over its whole bonded length.
  a.GetPd(1, Pd, Pd2, Pd3, nullptr, nullptr);
  EXPECT_NEAR(Pd3, piD_K2 * 4 * 200, 0.01f);
}

// A bonded part that starts exactly on a layer boundary bonds in the layer below it only: the
// layer above ends where the bonded part begins and carries none of it.
TEST(AnchorForces, BondStartingOnALayerBoundaryCountsNothingAboveIt) {
  CDTQ_MaoGan a;
  a.m_nBiaoZhun = BZ_GONGLU;
  a.m_fH = 6, a.m_fHengPoJiao = 0, a.m_fMaoKongZhiJing = 100, a.m_fK2 = 2, a.m_fFrb_DiJi = 300;
  a.m_bFenCengTianTu = 1, a.m_nTuCengNum = 2;
  a.m_TuCeng[0].m_fHou = 3, a.m_TuCeng[0].m_fFrb = 100;
  a.m_TuCeng[1].m_fHou = 1, a.m_TuCeng[1].m_fFrb = 200;
  a.m_nMaoGanNum = 2;
  a.m_fMaoGanJiao[0] = 0, a.m_fMaoGanJuDing[0] = 3, a.m_fZiYouDuan[0] = 3, a.m_fMaoGuDuan[0] = 4;
  a.m_fMaoGanJiao[1] = 30, a.m_fMaoGanJuDing[1] = 1, a.m_fZiYouDuan[1] = 2, a.m_fMaoGuDuan[1] = 12;
  const float piD_K2 = 3.1415927f * 0.1f / 2, c30 = std::cos(3.1415927f / 6);
  const float slipX = 4 * c30, slipY = -3;  // 2 m down the 30-degree anchor's bonded part
  struct Case {
    int anchor;
    const float *px, *py;
    float bond;  // sum of length x bond strength (m kPa)
  } cases[] = {
      // level, 3 m deep, on the boundary: its 4 m in the second layer
      {0, nullptr, nullptr, 4 * 200},
      // from the slip point on the boundary: 6 m in the second layer to the ground line at the
      // wall bottom, 2 m above the slip point used, the remaining 4 m in the foundation
      {1, &slipX, &slipY, 6 * 200 + 4 * 300},
  };
  for (const Case& c : cases) {
    float Pd[2], Pd2, Pd3;
    a.GetPd(c.anchor, Pd, Pd2, Pd3, c.px, c.py);
    EXPECT_NEAR(Pd3, piD_K2 * c.bond, 0.02f) << "anchor " << c.anchor;
  }
}
