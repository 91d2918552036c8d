// The gravity wall's calculation against statics worked out here by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "murus/jisuan_zhongli.h"
#include "suite/dxf_texts.h"
#include "murus/walls.h"
#include "mfc/encoding.h"
#include "wall_test_util.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
std::string ReadBook(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return enc::GbkToUtf8(ss.str());
}

// Whether the last case run passed each of its checks.
bool LastCasePasses(const CDTQ_JiSuan_ZhongLi& j) {
  return j.m_bOK_HuaYi && j.m_bOK_QingFu && j.m_bOK_DiJi && j.m_bOK_JiChu && j.m_bOK_JieMian;
}

int Count(const std::string& s, const std::string& what) {
  int n = 0;
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + what.size())) ++n;
  return n;
}

// A rectangular wall 4 m high, 2 m wide, vertical smooth back, level dry fill:
// Rankine thrust ½γH²Ka acts at H/3 and everything else is statics.
CDTQ_ZhongLi Block() {
  CDTQ_ZhongLi w;
  w.m_nBiaoZhun = BZ_TONGYONG, w.m_nHuanJing = 0, w.m_nTuYaLiFangFa = 1;
  w.m_fH = 4, w.m_fB_Ding = 2, w.m_fMianPo = 0, w.m_fBeiPo = 0, w.m_fJiDiPoLv = 0, w.m_bTaiJie = 0;
  w.m_fB3 = w.m_fH3 = 0;
  w.m_fTianTu_Fai = 30, w.m_fQiangBei_Delta = 0, w.m_fTianTu_Gama = 18, w.m_fTianTu_C = 0;
  w.m_fQiTi_Gama = 22, w.m_fJiDiMoCa = 0.5f, w.m_fChengZaiLi = 500, w.m_fQiTiMoCa = 0.4f;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 10, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 0;
  return w;
}
}  // namespace

TEST(GravityWall, RectangularBlockMatchesStatics) {
  // 2.5 m keeps the resultant in the middle third; at 2.0 m it leaves it and the
  // soil, which takes no tension, carries the load on a triangle of width 3·Zn.
  for (const double B : {2.5, 2.0}) {
    wall_test::WorkFolder work;
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = static_cast<float>(B);
    CDTQ_JiSuan_ZhongLi j;
    w.m_strBaseName = "book";
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    ASSERT_GE(j.m_nGK, 1);
    const double H = 4, Ka = 1.0 / 3, Ex = 0.5 * 18 * H * H * Ka, W = 22 * H * B;
    const wall_test::Thrust t = wall_test::ThrustOfCase(ReadBook(work.File("book_ZL.TXT")), 0);
    EXPECT_NEAR(t.Ex, Ex, 0.01 * Ex) << B;
    EXPECT_NEAR(t.Zy, H / 3, 0.01);
    const double Kc = 0.5 * W / Ex, K0 = W * B / 2 / (Ex * H / 3);
    EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], Kc, 0.01 * Kc);
    EXPECT_NEAR(j.m_fQingFu_ZuHe[2][0], K0, 0.01 * K0);
    const double M = W * B / 2 - Ex * H / 3, Zn = M / W, e = B / 2 - Zn;
    EXPECT_NEAR(j.m_fPianXinJu[0], e, 0.01);
    const double s1 = W / B * (1 + 6 * e / B), s2 = W / B * (1 - 6 * e / B);
    if (e <= B / 6) {
      EXPECT_NEAR(j.m_fYingLi_QiangZhi[0], s1, 0.01 * s1);
      EXPECT_NEAR(j.m_fYingLi_QiangZhong[0], s2, 0.01 * s2);
    } else {
      EXPECT_NEAR(j.m_fYingLi_QiangZhi[0], 2 * W / (3 * Zn), 0.01 * W / Zn);
      EXPECT_NEAR(j.m_fYingLi_QiangZhong[0], 0, 0.01);
    }
    // Masonry carries tension: the base section keeps the straight-line stresses, its tension the
    // back side's stress turned over where it pulls and none where the whole width presses.
    EXPECT_NEAR(j.m_fSigma1_GK[0][0], s1, 0.01 * s1);
    EXPECT_NEAR(j.m_fLaYingLi_GK[0][0], s2 < 0 ? -s2 : 0.0, 0.01 * std::fabs(s1));
    // Friction f·N = 0.4 W exceeds the shear Ex on this section: the stress comes out negative.
    EXPECT_NEAR(j.m_fTau_GK[0][0], (Ex - 0.4 * W) / B, 0.5);
  }
}

TEST(GravityWall, SectionShearStressIsWhatTheForcesLeaveAndTheBaseForceKeepsItsName) {
  struct Case {
    float baseSlope, f;
    const char* tau;
  } cases[] = {
      // 2.5 m: (Ex − f·N)/B = (48 − 0.4 × 220)/2.5; friction beyond the shear leaves it negative.
      {0, 0.4f, "      剪应力验算满足: 计算值= -16.000 <= "},
      // f 0.1: (48 − 22)/2.5.
      {0, 0.1f, "      剪应力验算满足: 计算值= 10.400 <= "},
      // The base falls 0.5 m to the heel: the fill behind is 4.5 m high, Ex = ½·18·4.5²/3 = 60.75.
      {0.2f, 0.4f, "      剪应力验算满足: 计算值= -10.900 <= "},
  };
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = 2.5f, w.m_fQiTiMoCa = c.f, w.m_fJiDiPoLv = c.baseSlope;
    w.SetFileName("wall1");
    CDTQ_JiSuan_ZhongLi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    const std::string book = ReadBook(work.File("wall1_ZL.TXT"));
    const size_t shear = book.find("    切向应力检算:\n");
    ASSERT_NE(shear, std::string::npos) << book;
    // The verdict follows the heading at once (in its colour block): no lines of the shear's parts between.
    const size_t verdict = book.find(c.tau, shear);
    ASSERT_NE(verdict, std::string::npos) << c.f << "\n" << book;
    EXPECT_EQ(book.substr(shear, verdict - shear).find("\n    "), std::string::npos) << book.substr(shear, verdict - shear);
    // The force normal to an inclined base is still the base's total force in the book's words.
    EXPECT_NE(book.find("    作用于基础底的总竖向力 = "), std::string::npos) << c.baseSlope;
    EXPECT_EQ(book.find("法向合力"), std::string::npos) << c.baseSlope;
    EXPECT_EQ(book.find("截面剪力 T"), std::string::npos);
  }
}

// A run that returns 1 leaves in the item what it settled (the inputs its options leave unused
// cleared, each combination as calculated) and nothing else, the train on the fill included; a
// refused run leaves the item byte for byte. No edition of the code is set or put back.
TEST(GravityWall, RunLeavesTheEditionAndWritesBackOnlyWhatItSettled) {
  CDTQ_ZhongLi w = Block();
  w.m_nBiaoZhun = BZ_TIELU;
  w.m_bTaiJie = 0, w.m_fB1 = 0.3f, w.m_fH1 = 0.45f;              // steps switched off
  w.m_bTuSun = 0, w.m_fTuSun_BT = 0.5f, w.m_fTuSun_HT = 0.4f;     // key switched off
  w.m_PoXian[0].m_nTuZhuNum = 1, w.m_PoXian[0].m_TuZhu[0].m_nTieLu = 1;
  for (CDTQ_HeZaiZuHe& z : w.m_ZuHe) z.m_fXiShuA = z.m_fXiShuB = 9;
  wall_test::WorkFolder work;
  auto stored = [&](CDTQ_ZhongLi m, const char* name) {
    std::string f = work.File(name);
    EXPECT_TRUE(m.SaveData(wall_test::P(f)));
    return ReadBook(f);
  };
  const CDTQ_ZhongLi given = w;
  ASSERT_FALSE(stored(given, "given.dat").empty());

  CDTQ_ZhongLi refused = w;
  refused.m_nJiChuLeiXing = 4, refused.m_JcMaoZhuang.m_fZongXiangJianJu = 0;
  const std::string refusedGiven = stored(refused, "refused0.dat");
  CDTQ_JiSuan_ZhongLi r;
  EXPECT_EQ(wall_test::Calculate(r, &refused), 0);
  EXPECT_EQ(stored(refused, "refused1.dat"), refusedGiven);

  const int edition = G_guifan;
  G_guifan = edition + 7;
  CDTQ_JiSuan_ZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  EXPECT_EQ(G_guifan, edition + 7);
  G_guifan = edition;
  EXPECT_EQ(w.m_fB1, 0.0f);
  EXPECT_EQ(w.m_fH1, 0.0f);
  EXPECT_EQ(w.m_fTuSun_BT, 0.0f);
  EXPECT_EQ(w.m_fTuSun_HT, 0.0f);
  ASSERT_EQ(w.m_nZuHeNum, j.m_nGK);
  ASSERT_GT(j.m_nGK, 1);
  for (int i = 0; i < j.m_nGK; ++i) {
    EXPECT_EQ(std::string(w.m_ZuHe[i].m_strZuHeMing.GetString()), j.m_strGK[i].GetString()) << i;
    // The railway's [Kc] and [K0] of a main, an additional or a seismic case, not the 9 planted.
    const float Kc = w.m_ZuHe[i].m_fXiShuA, K0 = w.m_ZuHe[i].m_fXiShuB;
    EXPECT_TRUE((Kc == 1.3f && K0 == 1.6f) || (Kc == 1.2f && K0 == 1.4f) || (Kc == 1.1f && K0 == 1.2f))
        << i << ": " << Kc << ", " << K0;
  }
  // Everything else, as it would be stored, is as given.
  const CDTQ_ZhongLi& expected = w;
  CDTQ_ZhongLi original = given;
  original.m_fB1 = original.m_fH1 = original.m_fTuSun_BT = original.m_fTuSun_HT = 0;
  original.m_nZuHeNum = expected.m_nZuHeNum;
  for (int i = 0; i < CDTQ_Base::kMaxZuHe; ++i) original.m_ZuHe[i] = expected.m_ZuHe[i];
  EXPECT_EQ(stored(original, "expected.dat"), stored(w, "after.dat"));
}

TEST(GravityWall, AllowableStressesByStandard) {
  struct Case {
    int bz, kind, grade;
    float ya, jian, la;
  } cases[] = {
      {BZ_TIELU, 1, 2, 2000, 160, 160},
      {BZ_TIELU, 5, 0, 6100, 860, 430},
      {BZ_TIELU, 1, 5, 1800, 90, 90},  // a grade beyond the table: the weakest, M5
      {BZ_TONGYONG, 0, 0, 600, 100, 80},
  };
  for (const Case& c : cases) {
    CDTQ_ZhongLi w = Block();
    w.m_nBiaoZhun = c.bz, w.m_nQiTiZhongLei = c.kind, w.m_nShaJiang = c.grade;
    w.m_fRongXu_Ya = 600, w.m_fRongXu_Jian = 100, w.m_fRongXu_La = 60, w.m_fRongXu_WanLa = 80;
    CDTQ_JiSuan_ZhongLi j;
    j.Set_RongXuYingLi(&w);
    EXPECT_NEAR(j.m_fRongXu_Ya, c.ya, 0.01) << c.bz << " " << c.kind;
    EXPECT_NEAR(j.m_fRongXu_Jian, c.jian, 0.01);
    EXPECT_NEAR(j.m_fRongXu_La, c.la, 0.01);
    EXPECT_NEAR(j.m_fRongXu_4, c.la, 0.01);
  }
}

// Under the highway and building-slope codes the shear key's strength note tells of a mortar
// weaker than M5, by the strength tables' mortar grade of the wall (highway list M20 .. M5,
// M2.5, M1.5, "0"; building list M7.5, M5, M2.5, "0"), for the mortar masonries only. The
// railway's own grade, which these codes do not use, does not set it.
TEST(GravityWall, WeakMortarNoteFollowsTheStrengthTablesMortarGrade) {
  struct Case {
    int bz, kindGL, kindJZ, mortarGL, railway;
    int weak;
  } cases[] = {
      {BZ_GONGLU, 0, 0, 5, 1, 1},    // rubble masonry in M2.5
      {BZ_GONGLU, 5, 0, 7, 1, 1},    // precast blocks in mortar "0"
      {BZ_GONGLU, 0, 0, 4, 0, 0},    // M5 itself, whatever the railway grade says
      {BZ_GONGLU, 8, 0, 7, 1, 0},    // concrete: no mortar
      {4, 0, 0, 2, 1, 1},            // building code, M2.5
      {4, 0, 0, 1, 0, 0},            // building code, M5
      {4, 0, 5, 3, 1, 0},            // building code, concrete
      {BZ_TONGYONG, 0, 0, 7, 0, 0},  // the general code reduces nothing
  };
  for (const Case& c : cases) {
    CDTQ_ZhongLi w = Block();
    w.m_nBiaoZhun = c.bz, w.m_nCaiLiao_GL = c.kindGL, w.m_nCaiLiao_JZ = c.kindJZ;
    w.m_nShaJiang_GL = c.mortarGL, w.m_nShaJiang = c.railway;
    CDTQ_JiSuan_ZhongLi j;
    j.Set_RongXuYingLi(&w);
    EXPECT_EQ(j.m_bShaJiang_M5, c.weak) << c.bz << " " << c.kindGL << "/" << c.kindJZ << " " << c.mortarGL;
    // The allowable stresses stay as entered.
    EXPECT_NEAR(j.m_fRongXu_Ya, w.m_fRongXu_Ya, 0.01);
  }
}

TEST(GravityWall, EccentricityCoefficient) {
  EXPECT_FLOAT_EQ(CDTQ_JiSuan_ZhongLi::Get_alfak(0, 1), 1);
  EXPECT_NEAR(CDTQ_JiSuan_ZhongLi::Get_alfak(0.25f, 1), 0.569196, 1e-5);
  EXPECT_NEAR(CDTQ_JiSuan_ZhongLi::Get_alfak(-0.25f, 1), 0.569196, 1e-5);
  EXPECT_NEAR(CDTQ_JiSuan_ZhongLi::Get_alfak(0.5f, 1), 0, 1e-6);
  // The calculation core's, shared by every wall's sections.
  EXPECT_NEAR(CDTQ_JiSuan::Get_alfak(0.25f, 1), 0.569196, 1e-5);
}

// The default wall (inclined base, toe step, sloping back) under a Coulomb
// thrust; the expected figures were worked out from the wedge and statics.
TEST(GravityWall, DefaultWallUnderCoulombThrust) {
  CDTQ_ZhongLi w;
  w.m_nBiaoZhun = BZ_TONGYONG, w.m_nHuanJing = 0, w.m_nTuYaLiFangFa = 0;
  w.m_fTianTu_Fai = 30, w.m_fQiangBei_Delta = 15, w.m_fTianTu_Gama = 18, w.m_fTianTu_C = 0;
  w.m_fQiTi_Gama = 22, w.m_fJiDiMoCa = 0.5f;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 20, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 0;
  wall_test::WorkFolder work;
  CDTQ_JiSuan_ZhongLi j;
  w.m_strBaseName = "book";
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  const wall_test::Thrust t = wall_test::ThrustOfCase(ReadBook(work.File("book_ZL.TXT")), 0);
  EXPECT_NEAR(t.Ex, 168.02, 0.3);
  EXPECT_NEAR(t.Ey, 83.08, 0.2);
  EXPECT_NEAR(t.Zy, 2.4365, 0.005);
  EXPECT_NEAR(j.m_fQiangShen_W, 341.41, 0.05);
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], 2.755, 0.005);
  EXPECT_NEAR(j.m_fQingFu_ZuHe[2][0], 3.811, 0.005);
  EXPECT_NEAR(j.m_fB_JiDi, 4.1270, 0.0005);
  EXPECT_NEAR(j.m_fPianXinJu[0], 0.3524, 0.002);
  EXPECT_NEAR(j.m_fYingLi_QiangZhi[0], 164.61, 0.3);
  EXPECT_NEAR(j.m_fYingLi_QiangZhong[0], 53.07, 0.3);
  EXPECT_NEAR(j.m_fYingLi_PingJun[0], 108.84, 0.2);
  // The inclined base also lets the wall slide with the soil wedge under it on the level through the toe.
  const double dW = (2.1219 + 1.925) * (7.3094 - 6.5) / 2 * w.m_fDiJi_Gama;
  EXPECT_NEAR(j.m_fHuaYi_DiJiTu_ZuHe[1][0], (341.41 + 83.08 + dW) * w.m_fDiJiMoCa2, 0.3);
  EXPECT_NEAR(j.m_fHuaYi_DiJiTu_ZuHe[0][0], 168.02, 0.3);
  EXPECT_NEAR(j.m_fHuaYi_DiJiTu_ZuHe[2][0], j.m_fHuaYi_DiJiTu_ZuHe[1][0] / j.m_fHuaYi_DiJiTu_ZuHe[0][0], 1e-4);
  // The last case's three values are the core's storage of that check.
  const CDTQ_JiSuan& core = j;
  EXPECT_FLOAT_EQ(core.m_fHuaYi_DiJiTu_JiSuan[0], j.m_fHuaYi_DiJiTu_ZuHe[0][0]);
  EXPECT_FLOAT_EQ(core.m_fHuaYi_DiJiTu_JiSuan[1], j.m_fHuaYi_DiJiTu_ZuHe[1][0]);
  EXPECT_FLOAT_EQ(core.m_fHuaYi_DiJiTu_JiSuan[2], j.m_fHuaYi_DiJiTu_ZuHe[2][0]);
  // The worst results name it too.
  FILE* fp = std::tmpfile();
  ASSERT_NE(fp, nullptr);
  j.Out_Result_Worst(fp);
  std::rewind(fp);
  std::string text;
  for (int ch; (ch = std::fgetc(fp)) != EOF;) text += static_cast<char>(ch);
  std::fclose(fp);
  EXPECT_NE(enc::GbkToUtf8(text).find("地基土层水平向: 滑移验算满足: Kc2 ="), std::string::npos);

  // Its drawing shows the trial curve, the wedge and the force polygon of the wedge found.
  w.SetFileName("coulomb");
  CDTQ_JiSuan_ZhongLi d;
  ASSERT_EQ(wall_test::Calculate(d, &w), 1);
  std::ifstream in(work.File("coulomb_ZL_TYL1.DXF"), std::ios::binary);
  ASSERT_TRUE(in.good());
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string dxf = enc::GbkToUtf8(ss.str());
  for (const char* label : {"第一破裂角(度)", "分布土压力(kPa)", "Ea=187.4", "G=", "全墙的土压力(只有第一破裂面)"})
    EXPECT_NE(dxf.find(label), std::string::npos) << label;
}

TEST(GravityWall, SizingFromATooSmallSectionPassesEveryCase) {
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 0.6f, w.m_bTaiJie = 1, w.m_fB1 = 0.1f, w.m_fH1 = 0.15f;
  w.m_nBiaoZhun = BZ_TIELU;  // several cases, each with its own limits
  {
    CDTQ_JiSuan_ZhongLi check;
    ASSERT_EQ(wall_test::Calculate(check, &w), 1);
    ASSERT_EQ(check.m_nGK, 1);
    ASSERT_FALSE(LastCasePasses(check)) << "the fixture must start from a section that fails";
  }
  CDTQ_ZhongLi sized = w;
  sized.m_nJiSuanMuBiao = 1;
  CDTQ_JiSuan_ZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, &sized), 1);
  EXPECT_GT(sized.m_fB_Ding, 0.5f);
  EXPECT_LE(sized.m_fB_Ding, 10.01f);
  // The sized wall, recalculated as an ordinary check, passes every case.
  sized.m_nJiSuanMuBiao = 0;
  CDTQ_JiSuan_ZhongLi again;
  ASSERT_EQ(wall_test::Calculate(again, &sized), 1);
  ASSERT_EQ(again.m_nGK, 1);
  EXPECT_TRUE(LastCasePasses(again));
  // One centimetre less fails a case: the sizing found the least width on its last step.
  CDTQ_ZhongLi less = sized;
  less.m_fB_Ding -= 0.01f;
  CDTQ_JiSuan_ZhongLi smaller;
  wall_test::Calculate(smaller, &less);
  EXPECT_FALSE(LastCasePasses(smaller));
}


TEST(GravityWall, BookHasTheStandardEveryCaseAndTheWorstResults) {
  wall_test::WorkFolder work;
  CDTQ_ZhongLi w = Block();
  w.m_nBiaoZhun = BZ_TIELU;
  w.m_fJiDiMoCa = 0.2f;  // sliding fails and must be shown as failing
  CDTQ_JiSuan_ZhongLi j;
  w.m_strTitle = "挡墙一";
  w.SetFileName("wall1");
  ASSERT_EQ(wall_test::Calculate(j, &w), 1);
  const std::string book = ReadBook(work.File("wall1_ZL.TXT"));
  EXPECT_NE(book.find("计算项目： 挡墙一\n"), std::string::npos);
  EXPECT_EQ(book.rfind("重力式挡土墙验算[执行标准：铁路]\n", 0), 0u);
  EXPECT_EQ(Count(book, std::string(69, '=') + "\n第 "), j.m_nGK);
  for (int i = 0; i < j.m_nGK; ++i)
    EXPECT_NE(book.find("第 " + std::to_string(i + 1) + " 种情况:  " + j.m_strGK[i].GetString()), std::string::npos);
  EXPECT_NE(book.find("    各组合最不利结果\n"), std::string::npos);
  EXPECT_NE(book.find("滑移验算不满足"), std::string::npos);
  EXPECT_EQ(book.find("滑移验算满足"), std::string::npos);
  EXPECT_NE(book.find("倾覆验算满足"), std::string::npos);
  EXPECT_EQ(Count(book, "(四) 基础强度验算\n    基础为天然地基，不作强度验算\n"), j.m_nGK);
  // One drawing per case, named by the case's number, with its caption and pressure diagram.
  for (int i = 0; i < j.m_nGK; ++i) {
    std::ifstream in(work.File("wall1_ZL_TYL" + std::to_string(i + 1) + ".DXF"), std::ios::binary);
    ASSERT_TRUE(in.good()) << i;
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_GE(Count(ss.str(), "\nTEXT\n"), 2) << i;
    EXPECT_GE(Count(ss.str(), "\nPOLYLINE\n") + Count(ss.str(), "\nLWPOLYLINE\n") + Count(ss.str(), "\nLINE\n"), 2);
    // Rankine's pressure on the back and on the wall, under the row's title.
    const std::string dxf = enc::GbkToUtf8(ss.str());
    for (const char* label : {"分布土压力(kPa)", "全墙的土压力"}) EXPECT_NE(dxf.find(label), std::string::npos) << label;
    EXPECT_EQ(dxf.find("破裂面)"), std::string::npos);
  }
  EXPECT_FALSE(std::ifstream(work.File("wall1_ZL_TYL" + std::to_string(j.m_nGK + 1) + ".DXF")).good());
}

// A sizing that finds no passing width tells the engineer so in the messages; the run still checks
// and books the wall at the width it reached, which the item keeps.
TEST(GravityWall, SizingThatCannotPassSaysSoAndBooksTheSizesReached) {
  wall_test::WorkFolder work;
  CDTQ_ZhongLi w = Block();
  w.m_fJiDiMoCa = 0.01f;  // no width can hold the wall on this base
  w.m_nJiSuanMuBiao = 1;
  CDTQ_JiSuan_ZhongLi j;
  w.m_strBaseName = "ZL";
  ClearMessageLog();
  EXPECT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  bool told = false;
  for (const JsMessage& m : MessageLog())
    told = told || (m.level == 201 && std::string(m.text.GetString()) == "自动设计截面失败，请您手动设计 !");
  EXPECT_TRUE(told);
  // From 0.5 m in steps of 1 m up past the 10 m limit.
  EXPECT_NEAR(w.m_fB_Ding, 10.5f, 1e-4);
  const std::string book = ReadBook(work.File("ZL_ZL.TXT"));
  EXPECT_EQ(book.find("自动设计截面失败"), std::string::npos);
  EXPECT_NE(book.find("    墙顶宽: 10.500(m)\n"), std::string::npos);
  EXPECT_NE(book.find("滑移验算不满足"), std::string::npos);
  EXPECT_FALSE(j.m_bOK_HuaYi);
}

TEST(GravityWall, BookNameComesOnlyFromAPlainStem) {
  wall_test::WorkFolder work;
  CDTQ_ZhongLi w = Block();
  w.m_strBaseName = "../outside";
  CDTQ_JiSuan_ZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1);  // calculated, but no book is written anywhere
  EXPECT_FALSE(std::ifstream(work.Folder() + "../outside_ZL.TXT").good());
}

// Under highway the section carries the design axial force as well: with the
// allowable stresses met, a weak material still fails the section.
TEST(GravityWall, HighwaySectionStandsByEitherMethod) {
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 2.5f;
  w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1;
  CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
  for (int i = 0; i < 9; ++i) z.m_bCanYu[i] = 0, z.m_fFenXiang[i] = 1;
  z.m_bCanYu[0] = z.m_bCanYu[4] = 1, z.m_fFenXiang[0] = 1.2f, z.m_fFenXiang[4] = 1.4f, z.m_fZuHeXiShu = 1;
  w.m_fZhongYaoXing = 1.1f, w.m_bSheJiZhi = 0, w.m_fJiXian_Ya = 1.6f, w.m_fKangLiXiShu = 2.31f, w.m_fAlphaS = 0.002f;
  w.m_fRongXu_Ya = 2100, w.m_fRongXu_Jian = 110, w.m_fRongXu_WanLa = 280;
  CDTQ_JiSuan_ZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 1);
  const double H = 4, B = 2.5, W = 22 * H * B, Ex = 0.5 * 18 * H * H / 3;
  const double M = W * B / 2 - Ex * H / 3, e = B / 2 - M / W;
  // Design moment and force of the wall weight (γG 1.2) and the thrust (γQ 1.4).
  const double Md = 1.2 * W * B / 2 - 1.4 * Ex * H / 3, Nd = 1.2 * W, ed = B / 2 - Md / Nd;
  const double r = ed / B, ak = (1 - 256 * std::pow(r, 8)) / (1 + 12 * r * r);
  // The per-case section tables are the core's, which the summaries read.
  const CDTQ_JiSuan& core = j;
  EXPECT_NEAR(core.m_fJM_QiangDu_ZuHe[0][0], 1.1 * Nd, 0.01 * Nd);
  EXPECT_NEAR(core.m_fJM_QiangDuR_ZuHe[0][0], ak * B * 1600 / 2.31, 0.01 * B * 1600 / 2.31);
  const double beta = 2 * H / B, psik = std::min(1.0, 1 / (1 + 0.002 * beta * (beta - 3) * (1 + 16 * (e / B) * (e / B))));
  EXPECT_NEAR(core.m_fJM_ZongWan_ZuHe[0][0], core.m_fJM_QiangDuR_ZuHe[0][0] * psik, 0.5);
  EXPECT_NEAR(core.m_fJM_e_ZuHe[0][0], e, 0.005);
  EXPECT_TRUE(j.m_bOK_JieMian);

  // Either method lets the section stand: the allowable stresses (the face side's 149 kPa against
  // 2100 or 50 kPa) or the design strength with its stability (Ra 1.6 or 0.1 MPa).
  struct Case {
    float Ra, allowed;
    int allowable, limitState, section;
  } cases[] = {{1.6f, 2100, 1, 1, 1}, {0.1f, 2100, 1, 0, 1}, {1.6f, 50, 0, 1, 1}, {0.1f, 50, 0, 0, 0}};
  for (const Case& c : cases) {
    CDTQ_ZhongLi v = w;
    v.m_fJiXian_Ya = c.Ra, v.m_fRongXu_Ya = c.allowed;
    CDTQ_JiSuan_ZhongLi r;
    ASSERT_EQ(wall_test::Calculate(r, &v), 1) << c.Ra << "/" << c.allowed;
    EXPECT_NEAR(r.m_fSigma1_GK[0][0], 88 * (1 + 6 * e / B), 0.5);
    EXPECT_EQ(r.m_bJM_Ya[0], c.allowable) << c.Ra << "/" << c.allowed;
    EXPECT_EQ(r.m_bJM_QiangDu[0] && r.m_bJM_ZongWan[0], c.limitState) << c.Ra << "/" << c.allowed;
    EXPECT_EQ(r.m_bJM_OK[0], c.section) << c.Ra << "/" << c.allowed;
    EXPECT_EQ(r.m_bOK_JieMian, c.section) << c.Ra << "/" << c.allowed;
  }
}

// Above the toe step the wall is a block of its own height; the section there
// carries the thrust over that height only.
TEST(GravityWall, SectionAtTheTopOfTheToeStep) {
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 2.5f, w.m_bTaiJie = 1, w.m_fB1 = 0.3f, w.m_fH1 = 0.5f, w.m_fB2 = w.m_fH2 = 0;
  CDTQ_JiSuan_ZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  const double Hs = 3.5, B = 2.5, N = 22 * B * Hs, Ex = 0.5 * 18 * Hs * Hs / 3;
  const double M = N * B / 2 - Ex * Hs / 3, e = B / 2 - M / N;
  EXPECT_NEAR(j.m_fJM_e_ZuHe[0][1], e, 0.005);
  EXPECT_NEAR(j.m_fSigma1_GK[0][1], N / B * (1 + 6 * e / B), 0.5);
  EXPECT_NEAR(j.m_fTau_GK[0][1], (Ex - 0.4 * N) / B, 0.5);
  // The base section takes the whole height and the step: 2.8 m wide, the step's weight near the toe.
  const double Ab = 2.5 * 4 + 0.3 * 0.5, Wb = 22 * Ab, xb = (2.5 * 4 * 1.55 + 0.3 * 0.5 * 0.15) / Ab;
  const double Exb = 0.5 * 18 * 16 / 3.0, Mb = Wb * xb - Exb * 4 / 3, eb = 1.4 - Mb / Wb;
  EXPECT_NEAR(j.m_fSigma1_GK[0][0], Wb / 2.8 * (1 + 6 * eb / 2.8), 0.5);
}

// A force put on the wall pushes on the wall-base section at its design value: 20 kN toward the
// face 1 m above the toe of a block 2 m wide (N = 176 kN, f·N = 70.4 kN, Ex = 48 kN).
TEST(GravityWall, SectionShearTakesAnAddedForceAtItsDesignValue) {
  struct Row {
    float factor;
    const char* shear;
    double tau;
  } rows[] = {
      // (48 + 20 − 70.4)/2: friction takes more than the push.
      {1.0f, "      剪应力验算满足: 计算值= -1.200 <= ", -1.2},
      // (48 + 1.5 × 20 − 70.4)/2.
      {1.5f, "      剪应力验算满足: 计算值= 3.800 <= ", 3.8},
  };
  for (const Row& r : rows) {
    wall_test::WorkFolder work;
    CDTQ_ZhongLi w = Block();
    w.m_nWaiLiNum = 1;
    w.m_WaiLi[0].m_fP = 20, w.m_WaiLi[0].m_fJiao = 180, w.m_WaiLi[0].m_fX = 2, w.m_WaiLi[0].m_fY = -3;
    w.m_WaiLi[0].m_fFenXiang[0] = r.factor;
    CDTQ_JiSuan_ZhongLi j;
    w.m_strBaseName = "shear";
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    EXPECT_NEAR(j.m_fTau_GK[0][0], r.tau, 0.01) << r.factor;
    const std::string book = ReadBook(work.File("shear_ZL.TXT"));
    EXPECT_NE(book.find(r.shear, book.find("(五) 墙底截面强度验算")), std::string::npos) << book;
  }
}

// A block 4 m high, 2.5 m wide with water 1 m below its top behind it and 1 m
// above its base in front: the fill weighs γ' under the water, the water pushes
// on both faces and lifts the base between the two heads.
TEST(GravityWall, SubmergedBlockMatchesStatics) {
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 2.5f, w.m_fTianTu_GamaF = 8;
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 100, w.m_fShuiWei_Nei = 99, w.m_fShuiWei_Wai = 97;
  w.m_fFuLiXiShu = 0.7f;
  wall_test::WorkFolder work;
  CDTQ_JiSuan_ZhongLi j;
  w.m_strBaseName = "book";
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 1);
  const double H = 4, B = 2.5, W = 22 * H * B, Ka = 1.0 / 3;
  // Effective stress 18 kPa at the level, then 8 kPa per metre: three blocks of thrust.
  const double E1 = Ka * 0.5 * 18, E2 = Ka * 18 * 3, E3 = Ka * 0.5 * 8 * 9;
  const double Ex = E1 + E2 + E3, Zy = (E1 * (3 + 1.0 / 3) + E2 * 1.5 + E3 * 1.0) / Ex;
  const wall_test::Thrust t = wall_test::ThrustOfCase(ReadBook(work.File("book_ZL.TXT")), 0);
  EXPECT_NEAR(t.Ex, Ex, 0.01 * Ex);
  EXPECT_NEAR(t.Zy, Zy, 0.01);
  // The water of the one case, as its checks took it.
  const double Pb = 0.5 * 10 * 9, Pf = 0.5 * 10 * 1;        // on the back at 1 m, on the face at 1/3 m
  const double U = 0.7 * (30 + 10) / 2 * B, xU = B * (10 + 2 * 30) / (3 * (10 + 30));  // uplift from the toe
  EXPECT_NEAR(j.m_ShuiBei[kPx], -Pb, 0.01);
  EXPECT_NEAR(j.m_ShuiBei[kYp], -3, 0.01);
  EXPECT_NEAR(j.m_ShuiMian[kPx], Pf, 0.01);
  EXPECT_NEAR(j.m_ShuiDi[kPy], U, 0.01);
  EXPECT_NEAR(j.m_ShuiDi[kXp], xU, 0.01);  // the toe is at x = 0
  EXPECT_NEAR(j.m_ShuiDing[kPy], 0, 1e-6);
  const double Kc = 0.5 * (W - U) / (Ex + Pb - Pf);
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], Kc, 0.01 * Kc);
  const double Mr = W * B / 2 + Pf / 3, Mo = Ex * Zy + Pb * 1 + U * xU;
  EXPECT_NEAR(j.m_fQingFu_ZuHe[2][0], Mr / Mo, 0.01 * Mr / Mo);
  const double N = W - U, M = Mr - Mo, e = B / 2 - M / N;
  EXPECT_NEAR(j.m_fPianXinJu[0], e, 0.01);
  EXPECT_NEAR(j.m_fYingLi_PingJun[0], N / B, 0.01 * N / B);
  // The wall-base section has no uplift inside the masonry: only the side pressures act.
  const double Ms = W * B / 2 - Ex * Zy - Pb + Pf / 3, es = B / 2 - Ms / W;
  EXPECT_NEAR(j.m_fJM_e_ZuHe[0][0], es, 0.01);
  EXPECT_NEAR(j.m_fSigma1_GK[0][0], W / B * (1 + 6 * std::fabs(es) / B), 0.01 * W / B);
  EXPECT_NEAR(j.m_fTau_GK[0][0], (Ex + Pb - Pf - 0.4 * W) / B, 0.5);

  // The same wall dry slides and overturns less readily.
  CDTQ_ZhongLi dry = w;
  dry.m_nHuanJing = 0;
  CDTQ_JiSuan_ZhongLi d;
  ASSERT_EQ(wall_test::Calculate(d, &dry), 1);
  EXPECT_GT(d.m_fHuaYi_ZuHe[2][0], j.m_fHuaYi_ZuHe[2][0]);
  EXPECT_GT(d.m_fQingFu_ZuHe[2][0], j.m_fQingFu_ZuHe[2][0]);
}

// Water over the top of the wall stands on it and presses it down.
TEST(GravityWall, WaterOverTheTopPressesOnIt) {
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 2.5f;
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = -1, w.m_fShuiWei_Wai = 0.5f;
  CDTQ_JiSuan_ZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 1);
  EXPECT_NEAR(j.m_ShuiDing[kPy], -0.5 * 10 * 2.5, 1e-3);
  EXPECT_NEAR(j.m_ShuiDing[kXp], 1.25, 1e-3);
  EXPECT_NEAR(j.m_ShuiMian[kPx], 0.5 * 10 * 4.5 * 4.5 - 0.5 * 10 * 0.5 * 0.5, 0.01);  // the face from 0.5 m under water
}

// The seismic force is Ci·Cz·Kh·ψ of the weight at its centroid, and it joins the
// thrust of the seismic case in sliding and overturning.
TEST(GravityWall, SeismicCaseAddsTheWallsInertiaForce) {
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 2.5f;
  w.m_nHuanJing = 2, w.m_nLieDu = 3;
  w.m_DiZhen.SetD(3);
  w.m_DiZhen.m_fZhongYao = 1.0f, w.m_DiZhen.m_fCz = 0.25f;
  wall_test::WorkFolder work;
  CDTQ_JiSuan_ZhongLi j;
  w.m_strBaseName = "book";
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 2);
  const std::string book = ReadBook(work.File("book_ZL.TXT"));
  const std::string calm = wall_test::CaseOfBook(book, 0), quake = wall_test::CaseOfBook(book, 1);
  const double H = 4, B = 2.5, W = 22 * H * B, E = 0.25 * 0.2 * W;
  EXPECT_EQ(calm.find("地震力="), std::string::npos);  // the ordinary case has none
  // and slides under its thrust alone (dry fill, no other horizontal force).
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[0][0], wall_test::ThrustOfCase(book, 0).Ex, 1e-3);
  EXPECT_NEAR(wall_test::NumberAfter(quake, "    全墙地震力="), E, 1e-3 * E);
  const wall_test::Thrust t = wall_test::ThrustOfCase(book, 1);
  const double Ex = t.Ex, Zy = t.Zy;
  EXPECT_GT(Ex, wall_test::ThrustOfCase(book, 0).Ex);  // the seismic thrust of the engine is larger
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][1], 0.5 * W / (Ex + E), 0.005);
  EXPECT_NEAR(j.m_fQingFu_ZuHe[2][1], W * B / 2 / (Ex * Zy + E * H / 2), 0.005);
  const double M = W * B / 2 - Ex * Zy - E * H / 2;
  EXPECT_NEAR(j.m_fPianXinJu[1], B / 2 - M / W, 0.005);

  // The force on its own, on the wall above a cut and under the highway distribution.
  CDTQ_JiSuan_ZhongLi f;
  CDTQ_ZhongLi m = w;
  f.m_pZhongLi = &m;
  float Ef, V, Xc, Yc;
  f.Get_Force_DiZhen(&m, 2, Ef, V, Xc, Yc);
  EXPECT_NEAR(Ef, 0.05 * 22 * 2 * B, 1e-3);
  EXPECT_NEAR(Yc, -1, 1e-4);
  EXPECT_FLOAT_EQ(V, 0);
  m.m_nBiaoZhun = BZ_GONGLU, m.m_nGongLuDengJi = 0;
  m.m_DiZhen.m_bGongLu2013 = 1, m.m_DiZhen.m_fJSD = 0.2f;
  f.Get_Force_DiZhen(&m, -1, Ef, V, Xc, Yc);
  // Centroid at mid-height: ψ = 1 + 0.5/3; Ci of the first highway grade.
  EXPECT_NEAR(Ef, 1.7 * 0.25 * 0.2 * (1 + 0.5 / 3) * W, 1e-3 * W);
  m.m_nLieDu = 0;
  f.Get_Force_DiZhen(&m, -1, Ef, V, Xc, Yc);
  EXPECT_FLOAT_EQ(Ef, 0);
  EXPECT_FLOAT_EQ(Yc, 0);
}

// The soil between a leaning back and the plane the thrust acts on moves with the
// wall: its weight is that of the triangle under the level fill.
TEST(GravityWall, SoilWedgeOnTheBackJoinsTheWall) {
  struct Case {
    int method;
    float n, b, delta;
  };
  // A narrow top, where the wedge against the back is the larger part of the fill the wall holds.
  for (const Case c : {Case{1, 0.25f, 1.0f, 15}, Case{0, 0.7f, 0.01f, 30}}) {
    CDTQ_ZhongLi w = Block();
    w.m_nTuYaLiFangFa = c.method, w.m_fBeiPo = c.n, w.m_fB_Ding = c.b, w.m_fMianPo = 0.3f;
    w.m_fQiangBei_Delta = c.delta;
    w.m_PoXian[0].m_fDx = 40;
    wall_test::WorkFolder work;
    CDTQ_JiSuan_ZhongLi j;
    w.m_strBaseName = "book";
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    const double H = 4, b = c.b, back = H * c.n;
    // The thrust's plane from the heel: the vertical, or the second rupture plane at its angle.
    double plane = 0;
    if (c.method == 0) {
      ASSERT_TRUE(j.m_bDiErPoLieMian);
      EXPECT_NEAR(j.m_fAlfa2_PoLie, (45 - 30 / 2.0) * 3.14159265 / 180, 0.01);  // Rankine's plane in level fill
      plane = H * std::tan(j.m_fAlfa2_PoLie);
    }
    // Corners: the heel, the back's top corner and the plane's top at the ground.
    const double A = 0.5 * H * (back - plane), xg = b + (2 * back - plane) / 3;
    EXPECT_NEAR(j.m_fG_TuXie, 18 * A, 0.01 * 18 * A) << c.method;
    EXPECT_NEAR(j.m_fX_TuXie, xg, 0.02) << c.method;
    EXPECT_NEAR(j.m_fY_TuXie, -H / 3, 0.02) << c.method;
    EXPECT_FLOAT_EQ(j.m_fG_DingTu, j.m_fG_TuXie);
    // The wedge rests on the wall: it adds its weight to the friction on the base.
    const double W = 22 * (b + (b + 0.3 * H + back)) / 2 * H;
    EXPECT_NEAR(j.m_fQiangShen_W, W, 0.01);
    const wall_test::Thrust t = wall_test::ThrustOfCase(ReadBook(work.File("book_ZL.TXT")), 0);
    EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], 0.5 * (W + 18 * A + t.Ey) / t.Ex, 0.005) << c.method;
  }
}

// Routes not carried yet are refused with the reason, never checked without them.
TEST(GravityWall, RoutesNotCarriedYetAreRefused) {
  struct Case {
    const char* what;
    std::function<void(CDTQ_ZhongLi&)> set;
  };
  const Case cases[] = {
      {"锚桩纵向间距", [](CDTQ_ZhongLi& w) { w.m_nJiChuLeiXing = 4, w.m_JcMaoZhuang.m_fZongXiangJianJu = 0; }},
      {"凸榫", [](CDTQ_ZhongLi& w) { w.m_bTuSun = 1, w.m_nTuSunSheJi = 1, w.m_nJiSuanMuBiao = 1; }},
      // A grade the railway table does not have: no allowable stress to check against.
      {"砂浆强度等级", [](CDTQ_ZhongLi& w) { w.m_nBiaoZhun = BZ_TIELU, w.m_nQiTiZhongLei = 1, w.m_nShaJiang = 5; }},
  };
  for (const Case& c : cases) {
    CDTQ_ZhongLi w = Block();
    c.set(w);
    const CDTQ_ZhongLi before = w;
    CDTQ_JiSuan_ZhongLi j;
    EXPECT_EQ(wall_test::Calculate(j, &w), 0) << c.what;
    EXPECT_NE(std::string(j.m_strError.GetString()).find(c.what), std::string::npos);
    EXPECT_EQ(w.m_fB_Ding, before.m_fB_Ding);
  }
}

TEST(GravityWall, EveryCaseOnItsOwnCopyAndStopsOnAFailedEngine) {
  CDTQ_ZhongLi w;
  w.m_nBiaoZhun = BZ_TONGYONG, w.m_nHuanJing = 2, w.m_nTuYaLiFangFa = 1;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 10, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 0;
  const CDTQ_ZhongLi before = w;
  wall_test::WorkFolder work;
  CDTQ_JiSuan_ZhongLi j;
  w.m_strBaseName = "book";
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  EXPECT_EQ(j.m_nGK, 2);
  EXPECT_GT(j.m_fHuaYi_ZuHe[2][0], 0);
  EXPECT_GT(wall_test::ThrustOfCase(ReadBook(work.File("book_ZL.TXT")), 0).Ea, 0);
  // The cases' copies do not reach the item: it keeps its wall and takes the combinations as calculated.
  EXPECT_EQ(w.m_fB_Ding, before.m_fB_Ding);
  EXPECT_EQ(w.m_fH, before.m_fH);
  EXPECT_EQ(w.m_PoXian[0].m_nTuZhuNum, before.m_PoXian[0].m_nTuZhuNum);
  EXPECT_EQ(w.m_nZuHeNum, j.m_nGK);

  // Coulomb on a ground line that rises faster than any rupture line: no wedge, the case stops.
  CDTQ_ZhongLi steep = w;
  steep.m_nTuYaLiFangFa = 0;
  steep.m_PoXian[0].m_fDx = 0.001f, steep.m_PoXian[0].m_fDy = 10;
  CDTQ_JiSuan_ZhongLi k;
  ClearMessageLog();
  EXPECT_EQ(wall_test::Calculate(k, &steep), 0);
  EXPECT_FALSE(k.m_strError.IsEmpty());

  // Highway: one case per combination, layered fill and water behind the wall.
  CDTQ_ZhongLi hw = w;
  hw.m_nBiaoZhun = BZ_GONGLU, hw.m_nHuanJing = 1, hw.m_fQiangDingBiaoGao = 100, hw.m_fShuiWei_Nei = 97;
  hw.m_bFenCengTianTu = 1, hw.m_nTuCengNum = 2;
  hw.m_TuCeng[0].m_fHou = 3, hw.m_TuCeng[1] = hw.m_TuCeng[0], hw.m_TuCeng[1].m_fFai = 25;
  hw.m_nZuHeNum = 20;
  for (int i = 0; i < 20; ++i) hw.m_ZuHe[i].m_bCanYu[0] = hw.m_ZuHe[i].m_bCanYu[4] = 1;
  hw.m_ZuHe[7].m_bCanYu[4] = 0;
  CDTQ_JiSuan_ZhongLi h;
  hw.m_strBaseName = "hw";
  ASSERT_EQ(wall_test::Calculate(h, &hw), 1) << h.m_strError.GetString();
  EXPECT_EQ(h.m_nGK, 20);
  // The combination without the earth pressure item slides under the water alone: the thrust the
  // book tells for it does not push the wall along the level plane under its inclined base.
  const std::string hwBook = ReadBook(work.File("hw_ZL.TXT"));
  const double Ex6 = wall_test::ThrustOfCase(hwBook, 6).Ex;
  EXPECT_GT(Ex6, 0);
  EXPECT_GT(wall_test::ThrustOfCase(hwBook, 7).Ex, 0);
  EXPECT_NEAR(h.m_fHuaYi_DiJiTu_ZuHe[0][6] - h.m_fHuaYi_DiJiTu_ZuHe[0][7], Ex6, 1e-3 * Ex6);
  // Water 3 m below the top stands on the back and under the base: it pushes and lifts.
  EXPECT_LT(h.m_ShuiBei[kPx], 0);
  EXPECT_GT(h.m_ShuiDi[kPy], 0);
  CDTQ_ZhongLi dry = hw;
  dry.m_nHuanJing = 0;
  CDTQ_JiSuan_ZhongLi d;
  ASSERT_EQ(wall_test::Calculate(d, &dry), 1);
  EXPECT_GT(d.m_fHuaYi_ZuHe[2][0], h.m_fHuaYi_ZuHe[2][0]);

  // The same under Coulomb: the layered fill goes band by band.
  CDTQ_ZhongLi hc = hw;
  hc.m_nTuYaLiFangFa = 0;
  CDTQ_JiSuan_ZhongLi c;
  hc.m_strBaseName = "hc";
  ASSERT_EQ(wall_test::Calculate(c, &hc), 1) << c.m_strError.GetString();
  EXPECT_GT(wall_test::ThrustOfCase(ReadBook(work.File("hc_ZL.TXT")), 0).Ea, 0);
  EXPECT_EQ(c.m_TuYaLi.m_nCeng, 2);

  CDTQ_ZhongLi none = w;
  none.m_nBiaoZhun = BZ_JIANZHU;
  CDTQ_JiSuan_ZhongLi z;
  EXPECT_EQ(wall_test::Calculate(z, &none), 0);
  // The refused item checked no stability: no factor was found, none is claimed.
  EXPECT_FLOAT_EQ(z.m_fWD_K, 100000);
}

// Under highway the stability equations with the combination's partial factors
// must hold too: a wall whose safety factor passes can still fail its equation.
TEST(GravityWall, HighwayStabilityEquationsCanFailAPassingFactor) {
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 2.5f, w.m_fJiDiMoCa = 0.3f;
  w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1;
  CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
  for (int i = 0; i < 9; ++i) z.m_bCanYu[i] = 0, z.m_fFenXiang[i] = 1;
  z.m_bCanYu[0] = z.m_bCanYu[4] = 1, z.m_fFenXiang[4] = 1.6f, z.m_fZuHeXiShu = 1;
  wall_test::WorkFolder work;
  CDTQ_JiSuan_ZhongLi j;
  w.m_strBaseName = "hw";
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  const double H = 4, B = 2.5, W = 22 * H * B, Ex = 0.5 * 18 * H * H / 3;
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], 0.3 * W / Ex, 0.005);
  EXPECT_GT(j.m_fHuaYi_ZuHe[2][0], w.m_ZuHe[0].m_fXiShuA);
  // Friction of 1.1 times the weights against 1.6 times the thrust; 0.8 of the weight's moment against 1.6 of the thrust's.
  EXPECT_NEAR(j.m_fHuaYi_FC_GK[0], 1.1 * W * 0.3 - 1.6 * Ex, 0.05);
  EXPECT_NEAR(j.m_fQingFu_FC_GK[0], 0.8 * W * B / 2 - 1.6 * Ex * H / 3, 0.05);
  EXPECT_FALSE(j.m_bOK_HuaYi);
  const std::string book = ReadBook(work.File("hw_ZL.TXT"));
  EXPECT_NE(book.find("滑动稳定方程不满足"), std::string::npos);
  EXPECT_NE(book.find("倾覆稳定方程满足"), std::string::npos);

  // Outside highway the equation is kept but does not judge.
  w.m_nBiaoZhun = BZ_TONGYONG;
  CDTQ_JiSuan_ZhongLi g;
  ASSERT_EQ(wall_test::Calculate(g, &w), 1);
  EXPECT_TRUE(LastCasePasses(g));
}

// The highway vehicle load behind a wall is set by the wall's height, not by the depth the
// thrust reaches: on a base falling 0.5 m to the heel the 4 m wall takes q = 10 + 10·(10 − 4)/8
// = 17.5 kPa, and the Rankine thrust over the 4.5 m back is ½·18·4.5²/3 + 17.5·4.5/3 = 87.0 kN.
TEST(GravityWall, HighwayVehicleLoadFollowsTheWallHeight) {
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 2.5f, w.m_fJiDiPoLv = 0.2f;
  w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1;
  w.m_PoXian[0].m_nTuZhuNum = 1, w.m_PoXian[0].m_TuZhu[0].m_nGongLu = 14;
  CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
  for (int i = 0; i < 9; ++i) z.m_bCanYu[i] = 0, z.m_fFenXiang[i] = 1;
  z.m_bCanYu[0] = z.m_bCanYu[4] = z.m_bCanYu[5] = 1, z.m_fZuHeXiShu = 1;
  wall_test::WorkFolder work;
  CDTQ_JiSuan_ZhongLi j;
  w.m_strBaseName = "book";
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  EXPECT_NEAR(wall_test::ThrustOfCase(ReadBook(work.File("book_ZL.TXT")), 0).Ex, 0.5 * 18 * 4.5 * 4.5 / 3 + 17.5 * 4.5 / 3, 0.2);
}

// The overall stability of a case loads its slices with the case's loads: the highway vehicle
// converted for the case lowers the factor of the circle under the fill, and a combination that
// leaves the vehicle off has the factor of the wall with no load at all.
TEST(GravityWall, OverallStabilityCarriesTheLoadsOfItsCase) {
  auto factor = [](int loads, int vehicle) {
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = 2.5f;
    w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1;
    w.m_PoXian[0].m_nTuZhuNum = loads, w.m_PoXian[0].m_TuZhu[0].m_nGongLu = 14;
    CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
    for (int i = 0; i < 9; ++i) z.m_bCanYu[i] = 0, z.m_fFenXiang[i] = 1;
    z.m_bCanYu[0] = z.m_bCanYu[4] = 1, z.m_bCanYu[5] = vehicle, z.m_fZuHeXiShu = 1;
    w.m_bZTWD = 1, w.m_nZTWD_MuBiao = 2, w.m_fZTWD_AnQuan = 1.3f;
    w.m_fYuanXinX = 1.0f, w.m_fYuanXinY = 4.0f, w.m_fBanJing = w.Get_H_Qiang() + 7;
    CDTQ_JiSuan_ZhongLi j;
    EXPECT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    return j.m_fWD_K_ZuHe[0];
  };
  const float none = factor(0, 0), off = factor(1, 0), on = factor(1, 1);
  ASSERT_GT(none, 0.0f);
  EXPECT_NEAR(off, none, 1e-4f);
  EXPECT_LT(on, none - 0.005f);
}

// A railway case without loads leaves the train off the slip circle too, while the case with every
// load carries it; the input's train comes back for each case.
TEST(GravityWall, RailwayCaseWithoutLoadsLeavesTheTrainOffTheCircle) {
  auto factors = [](int loads) {
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = 2.5f, w.m_nBiaoZhun = BZ_TIELU;
    w.m_PoXian[0].m_nTuZhuNum = loads, w.m_PoXian[0].m_TuZhu[0].m_nTieLu = 1;
    w.m_PoXian[0].m_TuZhu[0].m_fJuLi = 0, w.m_PoXian[0].m_TuZhu[0].m_fB0 = 3;
    w.m_bZTWD = 1, w.m_nZTWD_MuBiao = 2, w.m_fZTWD_AnQuan = 1.3f;
    w.m_fYuanXinX = 1.0f, w.m_fYuanXinY = 4.0f, w.m_fBanJing = w.Get_H_Qiang() + 7;
    CDTQ_JiSuan_ZhongLi j;
    EXPECT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    EXPECT_EQ(w.m_PoXian[0].m_nTuZhuNum, loads);
    std::map<int, float> k;  // the circle's factor by the case's number
    for (int i = 0; i < j.m_nGK; ++i) k[j.m_nCode[i]] = j.m_fWD_K_ZuHe[i];
    return k;
  };
  auto bare = factors(0), train = factors(1);
  ASSERT_TRUE(bare.count(0) && train.count(0) && train.count(1));
  ASSERT_GT(bare[0], 0.0f);
  EXPECT_NEAR(train[0], bare[0], 1e-4f);          // without loads
  EXPECT_LT(train[1], bare[0] - 0.005f);          // with every load
}

// The block on a rectangular concrete slab 0.5 m thick that reaches 0.5 m in front
// of the toe: the wall turns about the slab's front bottom corner, the base is
// the slab's, and the cantilever is a beam loaded by the soil pressure under it.
TEST(GravityWall, BlockOnAConcreteSlabMatchesStatics) {
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 2.5f, w.m_nJiChuLeiXing = 1;
  CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
  s.m_fXuanTiaoChang = 0.5f, s.m_fGenBuGao = 0.5f, s.m_fDuanTouGao = 0.5f, s.m_fGama = 23;
  s.m_fFy = 300, s.m_fAs = 50, s.m_fJianYingLi = 1.0f, s.m_fZhuLaYingLi = 0.5f;
  s.m_fSunTouKuan = 0.2f, s.m_fSunTouGao = 0;  // a key without height is not checked
  wall_test::WorkFolder work;
  CDTQ_JiSuan_ZhongLi j;
  w.m_strBaseName = "slab";
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  const double H = 4, B = 2.5, b1 = 0.5, h = 0.5, W = 22 * H * B, Wj = 23 * (B + b1) * h, Ex = 48;
  EXPECT_NEAR(j.m_fJiChu_W, Wj, 1e-3);
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], 0.5 * (W + Wj) / Ex, 0.005);
  // About the slab's front bottom corner: the block's centre 1.75 m, the slab's 1.5 m in, the thrust 0.5 m higher.
  const double Mr = W * (b1 + B / 2) + Wj * (B + b1) / 2, Mo = Ex * (H / 3 + h);
  EXPECT_NEAR(j.m_fQingFu_ZuHe[2][0], Mr / Mo, 0.005);
  const double Bs = B + b1, N = W + Wj, e = Bs / 2 - (Mr - Mo) / N;
  EXPECT_NEAR(j.m_fB_JiDi, Bs, 1e-4);
  EXPECT_NEAR(j.m_fPianXinJu[0], e, 0.002);
  const double st = N / Bs * (1 + 6 * e / Bs), sh = N / Bs * (1 - 6 * e / Bs);
  EXPECT_NEAR(j.m_fYingLi_QiangZhi[0], st, 0.2);
  EXPECT_NEAR(j.m_fYingLi_QiangZhong[0], sh, 0.2);
  const double sj = st + (sh - st) * b1 / Bs;
  EXPECT_NEAR(j.m_fJiChu_ZuHe[0][0], (st + sj) / 2 * b1, 0.05);
  EXPECT_NEAR(j.m_fJiChu_ZuHe[1][0], b1 * b1 * (st / 3 + sj / 6), 0.02);
  EXPECT_NEAR(j.m_fAs_JiChu, j.m_fJiChu_ZuHe[1][0] / ((h - 0.05) * 0.87 * 300000) * 1e6, 0.05);
  EXPECT_TRUE(j.m_bOK_JiChu);
  const std::string book = ReadBook(work.File("slab_ZL.TXT"));
  EXPECT_NE(book.find("基础为钢筋混凝土底板，需要作强度验算"), std::string::npos);
  EXPECT_NE(book.find("剪应力验算满足: Q = "), std::string::npos);
  EXPECT_EQ(book.find("凸榫宽度"), std::string::npos);

  // A weak concrete fails the junction in shear and principal tension, and the wall with it.
  s.m_fJianYingLi = 0.05f, s.m_fZhuLaYingLi = 0.05f;
  CDTQ_JiSuan_ZhongLi weak;
  ASSERT_EQ(wall_test::Calculate(weak, &w), 1);
  EXPECT_FALSE(weak.m_bJiChu_Jian_OK);
  EXPECT_FALSE(weak.m_bJiChu_La_OK);
  EXPECT_FALSE(weak.m_bOK_JiChu);
}

TEST(GravityWall, SlabJunctionPressureOfTheEvenSlab) {
  // N 300 on 3 m with the resultant in the middle: 100 kPa everywhere; 0.5 m of cantilever.
  CDTQ_ZhongLi w = Block();
  w.m_nJiChuLeiXing = 1;
  CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
  s.m_fXuanTiaoChang = 0.5f, s.m_fGenBuGao = 0.5f, s.m_fDuanTouGao = 0.5f, s.m_fFy = 300, s.m_fAs = 50;
  s.m_fJianYingLi = 1.0f, s.m_fZhuLaYingLi = 0.5f;
  // The foundation check renews the forces of its copy: here a force analysis that gives only
  // the vertical load, 300 kN in the middle of the 3 m slab (the wall toe 0.5 m from its edge).
  struct OnlyVertical : CDTQ_JiSuan_ZhongLi {
    int LiXi_JiSuan(CDTQ_ZhongLi*, FILE*, CRTF*) override {
      m_fQiangShen_W = 300, m_fQiangShen_X = 1.0f, m_fQiangDi_X2 = 0, m_fQiangDi_Y2 = -4, m_fQiangDi_X1 = 2.5f,
      m_fQiangDi_Y1 = -4;
      m_fDx_JiChu = 0.5f, m_fDy_JiChu = 0.5f;
      return 1;
    }
  } j;
  j.m_pZhongLi = &w;
  j.m_nTuYaLiFangFa = 1;
  ASSERT_EQ(j.JiChu_YanSuan(&w), 1);
  EXPECT_NEAR(j.m_fJiChu_ZuHe[0][0], 50, 1e-3);
  EXPECT_NEAR(j.m_fJiChu_ZuHe[1][0], 12.5, 1e-3);
  EXPECT_NEAR(j.m_fAs_JiChu, 106.43, 0.01);
}

// A shear key 1 m behind the toe: the base is pressed on a trapezoid, friction acts
// behind the key front and the soil in front of the key resists passively.
TEST(GravityWall, ShearKeyResistsByFrictionBehindItAndPassivePressureInFront) {
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 2.5f, w.m_bTuSun = 1, w.m_nTuSunSheJi = 0;
  w.m_fTuSun_BT1 = 1.0f, w.m_fTuSun_BT = 0.5f, w.m_fTuSun_HT = 0.5f, w.m_fTuSun_Kp = 1.0f;
  w.m_fDiJi_Fai = 30, w.m_fTuSun_LaYingLi = 2.0f, w.m_fTuSun_JianYingLi = 2.0f;
  CDTQ_JiSuan_ZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  const double B = 2.5, W = 220, Ex = 48, M = W * B / 2 - Ex * 4 / 3.0, e = B / 2 - M / W;
  const double st = W / B * (1 + 6 * e / B), sh = W / B * (1 - 6 * e / B), sk = st + (sh - st) * 1.0 / B;
  const double sp = (st + sk) / 2 * 3;  // Kp = tan²(45° + 15°) = 3
  const double R = (sh + sk) / 2 * (B - 1.0) * 0.5 + 0.5 * sp;
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], R / Ex, 0.005);
  EXPECT_GT(j.m_fHuaYi_ZuHe[2][0], 0.5 * W / Ex);  // the key adds more than the friction it takes away
  EXPECT_TRUE(LastCasePasses(j));
  // The stability equation stored for the case weighs the same base pressure and key: 0.55 of the
  // friction behind the key front and 0.3 of the passive resistance, against the push (not the
  // keyless (1.1·W + Ey)·μ − Ex = 73).
  EXPECT_NEAR(j.m_fHuaYi_FC_GK[0], 0.55 * (sh + sk) * (B - 1.0) * 0.5 + 0.3 * 0.5 * sp - Ex, 0.05);

  // The same key in a weak material breaks in bending: sliding fails whatever the factor.
  w.m_fTuSun_LaYingLi = 0.5f;  // 3·HT²·σp/BT² = 3σp is well above 500 kPa
  CDTQ_JiSuan_ZhongLi weak;
  ASSERT_EQ(wall_test::Calculate(weak, &w), 1);
  EXPECT_GT(weak.m_fHuaYi_ZuHe[2][0], w.m_ZuHe[0].m_fXiShuA);
  EXPECT_FALSE(weak.m_bOK_HuaYi);

  // On a narrower base the pressure ends short of a key near the heel: the key does nothing.
  CDTQ_ZhongLi n = Block();
  n.m_fB_Ding = 2.0f, n.m_bTuSun = 1, n.m_fTuSun_BT1 = 1.95f, n.m_fTuSun_BT = 0.3f, n.m_fTuSun_HT = 0.3f;
  CDTQ_JiSuan_ZhongLi k;
  ASSERT_EQ(wall_test::Calculate(k, &n), 1);
  EXPECT_NEAR(k.m_fHuaYi_ZuHe[2][0], 0.5 * 22 * 4 * 2.0 / Ex, 0.005);
}

// A sliding force that rounding leaves a hair below zero is a zero force, not one that
// points away from the fill: the factor is R over the small divisor. Only a force that
// truly points away takes the large factor and passes whatever the friction.
TEST(GravityWall, SlidingForceNearZeroIsTakenAsTheSmallDivisor) {
  CDTQ_ZhongLi w = Block();
  CDTQ_JiSuan_ZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  const double R = 0.5 * 22 * 4 * 2;  // friction of the block's weight, no Ey on the smooth back
  struct Case {
    float Ex;
    double Kc;
    int ok;
  } cases[] = {
      {-0.000005f, R / 0.00001, 1},  // within the divisor's band: an ordinary factor
      {0.0f, R / 0.00001, 1},
      {-10.0f, 1e8, 1},      // away from the fill: cannot slide
      {100.0f, R / 100, 0},  // 0.88 against 1.3
  };
  for (const Case& c : cases) {
    CDTQ_ZhongLi copy = w;
    j.m_fEx = c.Ex, j.m_fEy = 0;
    EXPECT_EQ(j.HuaYi_YanSuan(&copy), c.ok) << c.Ex;
    EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][j.m_nCurGK], c.Kc, 1e-4 * c.Kc) << c.Ex;
  }
}

// A cap's row spacing below 0.00001 m is taken as 0.00001 m by the sliding check as by the
// overturning check, so the two checks hold the wall with the same bars.
TEST(GravityWall, CapSpacingBelowTheFloorIsTheFloorForSliding) {
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 2.5f, w.m_nJiChuLeiXing = 4;
  CDTQJc_MaoZhuang& z = w.m_JcMaoZhuang;
  z.m_fJinBian = 0.5f, z.m_fGao = 1.0f, z.m_fGama = 25, z.m_nPaiShu = 2, z.m_fZongXiangJianJu = 0.000005f;
  z.m_fGangJinZhiJing = 12, z.m_fRongXuLa = 100000, z.m_fMaoKongZhiJing = 100, z.m_fYouXiaoShenDu = 3,
  z.m_fRongXuJian_KongBi = 123;
  z.m_fJuBianYuan[0] = 0.5f, z.m_fJuBianYuan[1] = 2.0f;
  wall_test::WorkFolder work;
  CDTQ_JiSuan_ZhongLi j;
  w.m_strBaseName = "book";
  wall_test::Calculate(j, &w);
  const double d = 0.010, Ng = 3.14159265 * d * d / 4 * 2 / 0.00001 * 100000;
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[0][0], wall_test::ThrustOfCase(ReadBook(work.File("book_ZL.TXT")), 0).Ex - Ng, 1e-4 * Ng);
}

// The block on a cap 1 m deep reaching 0.5 m in front of the toe, held by two rows of
// anchors: the bars' tension resists sliding, their pull-out the overturning about the
// cap's front bottom corner, and only the eccentricity is judged on the base.
TEST(GravityWall, AnchorPileCapHoldsTheWallByItsBars) {
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 2.5f, w.m_nJiChuLeiXing = 4;
  CDTQJc_MaoZhuang& z = w.m_JcMaoZhuang;
  z.m_fJinBian = 0.5f, z.m_fGao = 1.0f, z.m_fGama = 25, z.m_nPaiShu = 2, z.m_fZongXiangJianJu = 1.0f;
  z.m_fGangJinZhiJing = 12, z.m_fRongXuLa = 100000, z.m_fMaoKongZhiJing = 100, z.m_fYouXiaoShenDu = 3,
  z.m_fRongXuJian_KongBi = 123;
  z.m_fJuBianYuan[0] = 0.5f, z.m_fJuBianYuan[1] = 2.0f;
  wall_test::WorkFolder work;
  CDTQ_JiSuan_ZhongLi j;
  w.m_strBaseName = "cap";
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  const double W = 220, Wj = 25 * 3.0 * 1.0, Ex = 48, d = 0.010;
  const double Ng = 3.14159265 * d * d / 4 * 2 / 1.0 * 100000;  // two bars a metre
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], 0.5 * (W + Wj) / (Ex - Ng), 0.01);
  // One anchor pulls out at the smaller of its bar (7.85 kN) and its hole's bond (115.9 kN).
  const double T = std::min(3.14159265 * d * d / 4 * 100000, 3.14159265 * 0.1 * 3 * 123);
  const double Mmao = T * (0.5 * 0.5 + 2.0 * 2.0) / (2.0 * 1.0);
  const double Mr = W * (0.5 + 1.25) + Wj * 1.5 + Mmao, Mo = Ex * (4 / 3.0 + 1.0);
  EXPECT_NEAR(j.m_fQingFu_ZuHe[2][0], Mr / Mo, 0.005);
  EXPECT_NEAR(j.m_fB_JiDi, 3.0, 1e-4);
  EXPECT_NEAR(j.m_fPianXinJu[0], 1.5 - (Mr - Mmao - Mo) / (W + Wj), 0.002);
  const std::string book = ReadBook(work.File("cap_ZL.TXT"));
  char line[120];
  std::snprintf(line, sizeof line, "锚杆增加的抗滑力 Ng=%.3f(kN)", Ng);
  EXPECT_NE(book.find(line), std::string::npos);
  EXPECT_NE(book.find("基础为锚桩式基础，只验算基础底的偏心距"), std::string::npos);
  // The cap's area was told with the overturning; the base section goes straight to its forces.
  const size_t base = book.find("    基础为锚桩式基础，只验算基础底的偏心距\n");
  ASSERT_NE(base, std::string::npos);
  EXPECT_EQ(book.compare(base + std::strlen("    基础为锚桩式基础，只验算基础底的偏心距\n"),
                         std::strlen("    作用于基础底的总竖向力"), "    作用于基础底的总竖向力"),
            0)
      << book.substr(base, 400);
}

// The block on two steps cut into rock with one vertical anchor: no sliding check, the
// anchor's pull-out (the weakest of bar, bar bond and rock bond) against overturning about
// the chest slope's foot, and the eccentricity and the lowest step's width on the base.
TEST(GravityWall, StepsOnRockWithAnAnchor) {
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 2.5f, w.m_nJiChuLeiXing = 2;
  CDTQJc_TaiJie& f = w.m_JcTaiJie;
  f.m_nJieShu = 2, f.m_fH[0] = f.m_fH[1] = 1.0f, f.m_fB[0] = 1.0f, f.m_fJiXiongPoDu = 0.3f, f.m_fJinBian = 0.2f,
  f.m_fZhongBian = 0.1f, f.m_fGama = 23;
  f.m_nMaoGanNum = 1, f.m_fMaoGanJiao[0] = 90, f.m_fMaoGanJuJiDing[0] = 0.5f, f.m_fMaoGuChang[0] = 3,
  f.m_fShuiPingJianJu[0] = 2;
  f.m_fGangJinZhiJing = 28, f.m_fMaoKongZhiJing = 100, f.m_fFy = 300000, f.m_fC_GangJinShaJiang = 2000,
  f.m_fC_ShaJiangYanShi = 400;
  wall_test::WorkFolder work;
  CDTQ_JiSuan_ZhongLi j;
  w.m_strBaseName = "steps";
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  EXPECT_FLOAT_EQ(j.m_fHuaYi_ZuHe[2][0], 1e8f);  // never governing: no sliding on rock steps
  // Steps from the toe: the lowest one 2.4 m wide so that the chest slope meets the top 0.2 m in front.
  const double X[7] = {0, 2.6, 2.6, 1.6, 1.6, -0.8, -0.2}, Y[7] = {0, 0, -1, -1, -2, -2, 0};
  double A = 0, Sx = 0;
  for (int i = 0; i < 7; ++i) {
    const int k = (i + 1) % 7;
    const double c = X[i] * Y[k] - X[k] * Y[i];
    A += c / 2, Sx += (X[i] + X[k]) * c / 6;
  }
  const double Aj = std::fabs(A), xj = Sx / A, Wj = 23 * Aj;
  EXPECT_NEAR(j.m_fJiChu_W, Wj, 0.01);
  const double T = std::min({3.14159265 * 0.026 * 0.026 / 4 * 300000, 3.14159265 * 0.028 * 3 * 2000,
                             3.14159265 * 0.1 * 3 * 400});
  EXPECT_NEAR(T, 159.28, 0.01);
  const double dx = 0.8, dy = 2, W = 220, Ex = 48;
  const double Mmao = T * (2.5 + dx) / 2;  // vertical, at the heel side of the upper step
  const double Mr = W * (1.25 + dx) + Wj * (xj + dx) + Mmao, Mo = Ex * (4 / 3.0 + dy);
  EXPECT_NEAR(j.m_fQingFu_ZuHe[2][0], Mr / Mo, 0.01);
  const double B = 3.3, N = W + Wj, e = B / 2 - (Mr - Mmao - Mo) / N;
  EXPECT_NEAR(j.m_fB_JiDi, B, 1e-4);
  EXPECT_NEAR(j.m_fPianXinJu[0], e, 0.003);
  EXPECT_EQ(j.m_bOK_DiJi, std::fabs(e) <= 0.25 * B && 2.4 >= 1.25 * (B / 2 - e));
  // The base section tells the steps' centroid, and the lowest step's width before the eccentricity.
  const std::string book = ReadBook(work.File("steps_ZL.TXT"));
  char centroid[120];
  std::snprintf(centroid, sizeof centroid, "    基础重心距离基础趾点的水平距离 = %.3f(m)\n", xj + dx);
  size_t at = book.find("    基础为台阶式基础，只验算基础底的偏心距\n");
  ASSERT_NE(at, std::string::npos) << book;
  for (const char* t : {"    基础截面积 = ", static_cast<const char*>(centroid), "    作用于基础底的总竖向力 = ",
                        "    最下一阶台阶宽度验算", "    作用于基底的合力偏心距验算"}) {
    const size_t next = book.find(t, at);
    ASSERT_NE(next, std::string::npos) << t << "\n" << book.substr(at, 1200);
    at = next + 1;
  }
}

// An anchor deeper than the steps holds nothing: the anchor table keeps its heading, has no row,
// and no resisting moment of anchors is told.
TEST(GravityWall, AnchorBelowTheStepsLeavesTheTableEmpty) {
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 2.5f, w.m_nJiChuLeiXing = 2;
  CDTQJc_TaiJie& f = w.m_JcTaiJie;
  f.m_nJieShu = 2, f.m_fH[0] = f.m_fH[1] = 1.0f, f.m_fB[0] = 1.0f, f.m_fJiXiongPoDu = 0.3f, f.m_fJinBian = 0.2f,
  f.m_fZhongBian = 0.1f, f.m_fGama = 23;
  f.m_nMaoGanNum = 1, f.m_fMaoGanJiao[0] = 90, f.m_fMaoGanJuJiDing[0] = 5, f.m_fMaoGuChang[0] = 3,
  f.m_fShuiPingJianJu[0] = 2;
  f.m_fGangJinZhiJing = 28, f.m_fMaoKongZhiJing = 100, f.m_fFy = 300000, f.m_fC_GangJinShaJiang = 2000,
  f.m_fC_ShaJiangYanShi = 400;
  wall_test::WorkFolder work;
  CDTQ_JiSuan_ZhongLi j;
  w.m_strBaseName = "deep";
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  const std::string book = ReadBook(work.File("deep_ZL.TXT"));
  const size_t at = book.find("    各道锚杆的抗拔力计算:\n");
  ASSERT_NE(at, std::string::npos) << book;
  const std::string table = book.substr(at, book.find("    倾覆力矩= ", at) - at);
  EXPECT_EQ(Count(table, "     锚杆  钢筋与砂浆 岩石与砂浆"), 1) << table;
  EXPECT_EQ(Count(table, "     道号  粘结力(kN)"), 1) << table;
  EXPECT_EQ(table.find("      1  "), std::string::npos) << table;
  EXPECT_EQ(table.find("Mmao"), std::string::npos) << table;
}

// The width test of the lowest step belongs to the base check that made it: a wall on natural
// ground checked after a stepped foundation whose lowest step was too narrow starts clean.
TEST(GravityWall, LowestStepVerdictDoesNotOutliveItsFoundation) {
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 2.5f, w.m_nJiChuLeiXing = 2;
  CDTQJc_TaiJie& f = w.m_JcTaiJie;
  // The upper step takes 2.5 m of the 3.3 m bottom: 0.8 m is left below, under 1.25·Zn.
  f.m_nJieShu = 2, f.m_fH[0] = f.m_fH[1] = 1.0f, f.m_fB[0] = 2.5f, f.m_fJiXiongPoDu = 0.3f, f.m_fJinBian = 0.2f,
  f.m_fZhongBian = 0.1f, f.m_fGama = 23, f.m_nMaoGanNum = 0;
  CDTQ_JiSuan_ZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_bJieKuan_OK, 0);
  EXPECT_FALSE(j.m_bOK_DiJi);
  CDTQ_ZhongLi natural = Block();
  natural.m_fB_Ding = 2.5f;
  ASSERT_EQ(wall_test::Calculate(j, &natural), 1) << j.m_strError.GetString();
  EXPECT_EQ(j.m_bJieKuan_OK, 1);
  EXPECT_TRUE(j.m_bOK_DiJi);
}

// Forces put on the wall by the user: a push toward the face 3 m above the toe, a load
// pressing on the top 1 m from the face and a passive force in front, 0.5 m above the toe.
// The railway code counts the passive force as a resistance beside friction, the general
// code as a force against the thrust; both hold the wall back about the toe.
TEST(GravityWall, AddedForcesEnterEveryCheckByStatics) {
  struct Row {
    int standard;
    bool passive;
  };
  for (const Row r : {Row{BZ_TONGYONG, false}, Row{BZ_TONGYONG, true}, Row{BZ_TIELU, true}}) {
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = 2.5f, w.m_nBiaoZhun = r.standard;
    w.m_nWaiLiNum = r.passive ? 3 : 2;
    w.m_WaiLi[0].m_fP = 20, w.m_WaiLi[0].m_fJiao = 180, w.m_WaiLi[0].m_fX = 2.5f, w.m_WaiLi[0].m_fY = -1;
    w.m_WaiLi[1].m_fP = 50, w.m_WaiLi[1].m_fJiao = 270, w.m_WaiLi[1].m_fX = 1, w.m_WaiLi[1].m_fY = 0;
    w.m_WaiLi[2].m_fP = 30, w.m_WaiLi[2].m_fJiao = 0, w.m_WaiLi[2].m_fX = 0, w.m_WaiLi[2].m_fY = -3.5f;
    w.m_WaiLi[2].m_bBeiDong = 1;
    CDTQ_JiSuan_ZhongLi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    const double H = 4, B = 2.5, W = 22 * H * B, Ex = 0.5 * 18 * H * H / 3, Zy = H / 3;
    const double Fp = r.passive ? 30 : 0, V = W + 50;
    const double T = r.standard == BZ_TIELU ? Ex + 20 : Ex + 20 - Fp;
    const double R = r.standard == BZ_TIELU ? 0.5 * V + Fp : 0.5 * V;
    EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], R / T, 0.01 * R / T) << r.standard << r.passive;
    const double Mo = Ex * Zy + 20 * 3, Mr = W * B / 2 + 50 * 1 + Fp * 0.5;
    EXPECT_NEAR(j.m_fQingFu_ZuHe[2][0], Mr / Mo, 0.01 * Mr / Mo);
    const double e = B / 2 - (Mr - Mo) / V;
    EXPECT_NEAR(j.m_fPianXinJu[0], e, 0.01);
    EXPECT_NEAR(j.m_fYingLi_PingJun[0], V / B, 0.01 * V / B);
    // The wall-base section carries the same forces; friction beyond the push leaves the shear negative.
    EXPECT_NEAR(j.m_fJM_e_ZuHe[0][0], e, 0.01);
    EXPECT_NEAR(j.m_fSigma1_GK[0][0], V / B * (1 + 6 * e / B), 0.01 * V / B);
    EXPECT_NEAR(j.m_fTau_GK[0][0], (Ex + 20 - Fp - 0.4 * V) / B, 0.5);
  }
}

// A force that acts below a section does not load the part of the wall above it.
TEST(GravityWall, AddedForceBelowTheStepSectionLeavesItAlone) {
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 2.0f, w.m_bTaiJie = 1, w.m_fB1 = 0.5f, w.m_fH1 = 1.0f, w.m_fB2 = 0, w.m_fH2 = 0;
  CDTQ_JiSuan_ZhongLi plain;
  CDTQ_ZhongLi p = w;
  ASSERT_EQ(wall_test::Calculate(plain, &p), 1) << plain.m_strError.GetString();
  w.m_nWaiLiNum = 1;
  w.m_WaiLi[0].m_fP = 40, w.m_WaiLi[0].m_fJiao = 180, w.m_WaiLi[0].m_fX = 2.0f, w.m_WaiLi[0].m_fY = -3.5f;
  CDTQ_JiSuan_ZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  EXPECT_FLOAT_EQ(j.m_fSigma1_GK[0][1], plain.m_fSigma1_GK[0][1]);
  EXPECT_FLOAT_EQ(j.m_fTau_GK[0][1], plain.m_fTau_GK[0][1]);
  // Below the step the wall-base section takes the push 0.5 m above its toe: 40/2.5 = 16 kPa more
  // shear, of which the section's friction (which alone carried the shear before) takes a part.
  EXPECT_GT(j.m_fTau_GK[0][0], plain.m_fTau_GK[0][0] + 1);
  EXPECT_LE(j.m_fTau_GK[0][0] - plain.m_fTau_GK[0][0], 40 / 2.5 + 0.01);
}

// The stepped foundation under a wall whose base is 2.5 m wide, reach r = d1 + toe margin +
// B0 − d2 = 2.6 m, chest slope 1 : 0.25: the height tan θ·r / (1 − 0.25 tan θ) to 0.1 m, one to
// three steps to 0.05 m, the upper widths to 0.01 m, the lowest closing on the chest slope.
TEST(GravityWall, StepsSizedUnderTheWallBySpreadAngle) {
  struct Case {
    float theta;
    int widthFailed;  // the last base check found the lowest step too narrow for Zn 1.6
    int steps;
    float h, w0, last;
  };
  const Case cases[] = {
      {35, 0, 1, 2.2f, 0, 2.5f + 0.3f + 0.25f * 2.2f},  // 2.2069 m
      {50, 0, 2, 2.2f, 1.9f, 2.8f + 0.25f * 4.4f - 1.9f},  // 4.4137 m, Bb 3.8 m
      {50, 1, 2, 2.2f, 1.8f, 2.8f + 0.25f * 4.4f - 1.8f},  // the lowest at least 1.25·1.6 = 2.0 m
      {60, 0, 3, 2.65f, 1.56f, 2.8f + 0.25f * 7.95f - 3.12f},  // 7.942 m, Bb 4.675 m
  };
  for (const Case& c : cases) {
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = 2.5f, w.m_nJiChuLeiXing = 2;
    CDTQJc_TaiJie& f = w.m_JcTaiJie;
    f.m_fD1 = 0.3f, f.m_fD2 = 0.4f, f.m_fJinBian = 0.2f, f.m_fZhongBian = 0.1f, f.m_fJiXiongPoDu = 0.25f;
    f.m_nJieShu = 0, f.m_nMaoGanNum = 4;
    for (int i = 0; i < 4; ++i) f.m_fMaoGanJuJiDing[i] = 0.5f + i;
    CDTQ_JiSuan_ZhongLi j;
    j.m_pZhongLi = &w, j.m_fSita_TaiJie = c.theta;
    j.m_bJieKuan_OK = !c.widthFailed, j.m_fZn_JiDi = 1.6f;
    ASSERT_EQ(j.Cal_TaiJieChiCun(), 1) << c.theta;
    ASSERT_EQ(f.m_nJieShu, c.steps) << c.theta;
    float total = 0;
    for (int i = 0; i < c.steps; ++i) {
      EXPECT_NEAR(f.m_fH[i], c.h, 1e-5) << c.theta;
      total += f.m_fH[i];
    }
    for (int i = 0; i + 1 < c.steps; ++i) EXPECT_NEAR(f.m_fB[i], c.w0, 1e-5) << c.theta;
    EXPECT_NEAR(f.m_fB[c.steps - 1], c.last, 1e-4) << c.theta;
    // Each anchor at its depth within its own step; those below the last step go out of reach.
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(f.m_fMaoGanJuJiDing[i], i < c.steps ? 0.5f + i * c.h : total + 100, 1e-4) << c.theta << " " << i;
  }
  // A spread line steeper than the chest slope never meets it: nothing to size.
  CDTQ_ZhongLi w = Block();
  w.m_nJiChuLeiXing = 2, w.m_JcTaiJie.m_fJiXiongPoDu = 0.2f;
  CDTQ_JiSuan_ZhongLi j;
  j.m_pZhongLi = &w, j.m_fSita_TaiJie = 80;
  EXPECT_EQ(j.Cal_TaiJieChiCun(), 0);
  EXPECT_FALSE(j.m_strError.IsEmpty());
}

// The automatic design of a wall on rock steps: the sized wall and its steps, handed back,
// pass every case when checked again.
TEST(GravityWall, SizingOnRockStepsHandsBackTheStepsItChecked) {
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 0.6f, w.m_nJiChuLeiXing = 2, w.m_nJiSuanMuBiao = 1;
  w.m_JcTaiJie.m_nMaoGanNum = 0, w.m_JcTaiJie.m_fJiXiongPoDu = 0.25f;
  CDTQ_JiSuan_ZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  EXPECT_GT(w.m_fB_Ding, 0.6f);
  EXPECT_GE(w.m_JcTaiJie.m_nJieShu, 1);
  w.m_nJiSuanMuBiao = 0;
  CDTQ_JiSuan_ZhongLi again;
  ASSERT_EQ(wall_test::Calculate(again, &w), 1);
  ASSERT_EQ(again.m_nGK, 1);
  EXPECT_TRUE(LastCasePasses(again));
}

// Between the stages of a sizing the narrower top is tried first on the steps the wider wall was
// given; only an enlargement sizes the steps again. On a 9 m wall the steps of the 1 m stage make
// the narrower 4.70 m top fail, so the sizing ends one step wider, on steps the reporting run then
// checks as they stand.
TEST(GravityWall, NarrowerTopBetweenStagesKeepsTheStepsOfTheWiderOne) {
  struct Row {
    float chestSlope, top;
    float steps[2][2];  // width, height
  } rows[] = {
      {0.0f, 4.71f, {{1.66f, 1.65f}, {3.35f, 1.65f}}},
      {0.25f, 3.64f, {{1.185f, 1.55f}, {3.53f, 1.55f}}},
  };
  for (const Row& r : rows) {
    CDTQ_ZhongLi w = Block();
    w.m_fH = 9, w.m_fB_Ding = 0.6f, w.m_nJiChuLeiXing = 2, w.m_nJiSuanMuBiao = 1;
    w.m_JcTaiJie.m_nMaoGanNum = 0, w.m_JcTaiJie.m_fJiXiongPoDu = r.chestSlope;
    CDTQ_JiSuan_ZhongLi j;
    ASSERT_EQ(j.ZiDongSheJi(&w), 1) << r.chestSlope;
    EXPECT_NEAR(w.m_fB_Ding, r.top, 1e-4) << r.chestSlope;
    ASSERT_EQ(w.m_JcTaiJie.m_nJieShu, 2) << r.chestSlope;
    for (int i = 0; i < 2; ++i) {
      EXPECT_NEAR(w.m_JcTaiJie.m_fB[i], r.steps[i][0], 1e-4) << r.chestSlope << " step " << i;
      EXPECT_NEAR(w.m_JcTaiJie.m_fH[i], r.steps[i][1], 1e-4) << r.chestSlope << " step " << i;
    }
    w.m_nJiSuanMuBiao = 0;
    CDTQ_JiSuan_ZhongLi again;
    ASSERT_EQ(wall_test::Calculate(again, &w), 1) << r.chestSlope;
    ASSERT_EQ(again.m_nGK, 1);
    EXPECT_TRUE(LastCasePasses(again)) << r.chestSlope;
  }
}

// A key to be designed: a base that holds without it needs none; one that slides (Kc 1.1)
// gets a key, and the wall with that key, checked as given, holds.
TEST(GravityWall, KeyDesignedWhereTheBaseAloneSlides) {
  for (const float mu : {0.5f, 0.3f}) {
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = 2.0f, w.m_fJiDiMoCa = mu;
    w.m_bTuSun = 1, w.m_nTuSunSheJi = 1, w.m_fDiJi_Fai = 30, w.m_fTuSun_Kp = 1;
    w.m_fTuSun_LaYingLi = 0.5f, w.m_fTuSun_JianYingLi = 0.5f;
    CDTQ_JiSuan_ZhongLi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << mu << j.m_strError.GetString();
    EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], mu * 176 / 48, 1e-3) << mu;  // the base alone
    const CTuSunDesign& d = j.m_TuSun[0];
    if (mu == 0.5f) {
      EXPECT_EQ(d.m_nState, 0);
      continue;
    }
    ASSERT_GE(d.m_nState, 2);
    EXPECT_GT(d.m_fHT, 0.29f);
    EXPECT_LE(d.m_fBT1 + d.m_fBT, 2.0f + 1e-4f);
    CDTQ_ZhongLi keyed = w;
    keyed.m_nTuSunSheJi = 0, keyed.m_fTuSun_BT1 = d.m_fBT1, keyed.m_fTuSun_BT = d.m_fBT, keyed.m_fTuSun_HT = d.m_fHT;
    CDTQ_JiSuan_ZhongLi k;
    wall_test::Calculate(k, &keyed);
    EXPECT_GT(k.m_fHuaYi_ZuHe[2][0], 1.3f);
    EXPECT_TRUE(k.m_bOK_HuaYi);
  }
}

// A key design that finds no key for the base is the case's finding: the run ends, the book says
// why the design failed and the case does not pass; it is not a refused run.
TEST(GravityWall, KeyDesignThatFindsNoKeyStillEndsTheRun) {
  wall_test::WorkFolder work;
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 0.5f, w.m_fJiDiMoCa = 0.0f;
  w.m_bTuSun = 1, w.m_nTuSunSheJi = 1, w.m_fDiJi_Fai = 30, w.m_fTuSun_Kp = 1;
  w.m_fTuSun_LaYingLi = 0.5f, w.m_fTuSun_JianYingLi = 0.5f;
  w.SetFileName("wall1");
  CDTQ_JiSuan_ZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  EXPECT_EQ(j.m_TuSun[0].m_nState, 1);
  EXPECT_FALSE(j.m_bOK_HuaYi);
  const std::string book = ReadBook(work.File("wall1_ZL.TXT"));
  EXPECT_NE(book.find("凸榫设计失败"), std::string::npos) << book;
}

// A key design run checks sliding alone, yet its closing summary still holds the slab and the
// sections against the allowances of the case, which the case's combination record keeps: the
// slab 0.5 m high with [τ] 1.0 MPa takes h·[τ]·kv = 500 kN and, 50 mm to its bars with a
// principal tension of 0.5 MPa, (0.5 − 0.05)·0.87·500·kt = 195.75 kN.
TEST(GravityWall, KeyDesignSummaryHoldsTheAllowancesOfTheCase) {
  wall_test::WorkFolder work;
  CDTQ_ZhongLi w = Block();
  w.m_nJiChuLeiXing = 1;
  CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
  s.m_fXuanTiaoChang = 0.5f, s.m_fGenBuGao = 0.5f, s.m_fDuanTouGao = 0.5f, s.m_fGama = 23;
  s.m_fFy = 300, s.m_fAs = 50, s.m_fJianYingLi = 1.0f, s.m_fZhuLaYingLi = 0.5f;
  s.m_fSunTouKuan = 0.2f, s.m_fSunTouGao = 0;
  CDTQ_JiSuan_ZhongLi j;
  j.m_bTuSunSheJi = 1;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 1);
  const std::string book = ReadBook(work.File("TuSunDesign.dat"));
  const size_t at = book.find("各组合最不利结果");
  ASSERT_NE(at, std::string::npos) << book;
  ASSERT_EQ(book.substr(0, at).find("墙底截面强度验算"), std::string::npos) << "the case checks no section";
  const std::string summary = book.substr(at);
  const CDTQ_HeZaiZuHe& r = w.m_ZuHe[0];
  ASSERT_FLOAT_EQ(r.m_fXiShuF[1], 1.0f);
  ASSERT_FLOAT_EQ(r.m_fXiShuF[2], 1.0f);
  for (const char* want : {"剪应力验算满足: Q = 0.000(kN) <= h*[t] = 500.000(kN)", "主拉应力验算满足:   Q = 0.000(kN) <=  195.750(kN)"})
    EXPECT_NE(summary.find(want), std::string::npos) << want << "\n" << summary;
  char line[160];
  EXPECT_GT(r.m_fXiShuC, 0.0f);
  std::snprintf(line, sizeof line, "e1= 0.000 <= %.3f*", r.m_fXiShuC);
  EXPECT_NE(summary.find(line), std::string::npos) << line << "\n" << summary;
  EXPECT_GT(j.m_fRongXu_Ya, 0.0f);
  std::snprintf(line, sizeof line, "压应力验算满足: 计算值= 0.000 <= %.3f(kPa)", r.m_fXiShuF[0] * j.m_fRongXu_Ya);
  EXPECT_NE(summary.find(line), std::string::npos) << line << "\n" << summary;
}

// Earth pressure from the slab's base: the thrust reaches 4.5 m down to the slab's bottom
// (½·18·4.5²/3 = 60.75 kN at 1.5 m above it) for sliding, overturning and the base, while
// the wall's own base section keeps the thrust of the wall alone (48 kN at 4/3 m).
TEST(GravityWall, ThrustFromTheSlabsBaseLoadsTheFoundationChecks) {
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 2.5f, w.m_nJiChuLeiXing = 1, w.m_bJiChuDiQiSuan = 1;
  CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
  s.m_fXuanTiaoChang = 0.5f, s.m_fGenBuGao = 0.5f, s.m_fDuanTouGao = 0.5f, s.m_fGama = 23;
  s.m_fFy = 300, s.m_fAs = 50, s.m_fJianYingLi = 1.0f, s.m_fZhuLaYingLi = 0.5f;
  s.m_fSunTouKuan = 0.2f, s.m_fSunTouGao = 0;
  wall_test::WorkFolder work;
  CDTQ_JiSuan_ZhongLi j;
  w.m_strBaseName = "book";
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  const double H = 4, B = 2.5, b1 = 0.5, h = 0.5, W = 22 * H * B, Wj = 23 * (B + b1) * h;
  const double Ex = 0.5 * 18 * (H + h) * (H + h) / 3, Zy = (H + h) / 3;
  EXPECT_NEAR(wall_test::ThrustOfCase(ReadBook(work.File("book_ZL.TXT")), 0).Ex, Ex, 0.005 * Ex);
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], 0.5 * (W + Wj) / Ex, 0.005);
  const double Mr = W * (b1 + B / 2) + Wj * (B + b1) / 2, Mo = Ex * Zy;
  EXPECT_NEAR(j.m_fQingFu_ZuHe[2][0], Mr / Mo, 0.005);
  const double Bs = B + b1, N = W + Wj, e = Bs / 2 - (Mr - Mo) / N;
  EXPECT_NEAR(j.m_fPianXinJu[0], e, 0.002);
  const double Ms = W * B / 2 - 48 * H / 3, es = B / 2 - Ms / W;
  EXPECT_NEAR(j.m_fJM_e_ZuHe[0][0], es, 0.002);
  EXPECT_NEAR(j.m_fTau_GK[0][0], (48 - 0.4 * W) / B, 0.5);
}

// A section's thrust belongs to its case: in the ordinary case of a wall on a seismic site the
// sections above the toe step (slot 1) and above a slab loaded from its base (slot 0) carry the
// thrust of the same wall on a quiet site; in the seismic case they carry more.
TEST(GravityWall, SectionThrustTakesTheSeismicStateOfItsCase) {
  struct Case {
    const char* what;
    int slot;
    std::function<void(CDTQ_ZhongLi&)> shape;
  } cases[] = {
      {"toe step", 1, [](CDTQ_ZhongLi& w) { w.m_bTaiJie = 1, w.m_fB1 = 0.3f, w.m_fH1 = 0.5f, w.m_fB2 = w.m_fH2 = 0; }},
      {"slab", 0,
       [](CDTQ_ZhongLi& w) {
         w.m_nJiChuLeiXing = 1, w.m_bJiChuDiQiSuan = 1;
         CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
         s.m_fXuanTiaoChang = 0.5f, s.m_fGenBuGao = 0.5f, s.m_fDuanTouGao = 0.5f, s.m_fGama = 23;
         s.m_fFy = 300, s.m_fAs = 50, s.m_fJianYingLi = 1.0f, s.m_fZhuLaYingLi = 0.5f;
         s.m_fSunTouKuan = 0.2f, s.m_fSunTouGao = 0;
       }},
  };
  for (const Case& c : cases) {
    CDTQ_ZhongLi quiet = Block();
    quiet.m_fB_Ding = 2.5f;
    c.shape(quiet);
    CDTQ_ZhongLi seismic = quiet;
    seismic.m_nHuanJing = 2, seismic.m_nLieDu = 3;
    CDTQ_JiSuan_ZhongLi q, s;
    ASSERT_EQ(wall_test::Calculate(q, &quiet), 1) << c.what << q.m_strError.GetString();
    ASSERT_EQ(wall_test::Calculate(s, &seismic), 1) << c.what << s.m_strError.GetString();
    ASSERT_EQ(s.m_nGK, 2) << c.what;
    const int k = c.slot;
    EXPECT_NEAR(s.m_fJM_e_ZuHe[0][k], q.m_fJM_e_ZuHe[0][k], 1e-4) << c.what;
    EXPECT_NEAR(s.m_fSigma1_GK[0][k], q.m_fSigma1_GK[0][k], 0.01) << c.what;
    EXPECT_NEAR(s.m_fTau_GK[0][k], q.m_fTau_GK[0][k], 0.01) << c.what;
    EXPECT_GT(s.m_fJM_e_ZuHe[1][k], q.m_fJM_e_ZuHe[0][k] + 0.001) << c.what;
  }
}

// The toe steps grow first while they are narrower than a tenth of the wall height: from
// 0.15 m straight to 0.2 m (h 1.5·b), then by the step up to H/10; beyond that the top widens.
TEST(GravityWall, ToeStepsGrowToATenthOfTheHeightBeforeTheTopWidens) {
  CDTQ_ZhongLi w = Block();
  w.m_fH = 6, w.m_bTaiJie = 1, w.m_fB1 = 0.15f, w.m_fH1 = 0.2f, w.m_fB_Ding = 1.0f;
  CDTQ_JiSuan_ZhongLi j;
  j.m_pZhongLi = &w, j.m_fBuChang = 10;  // steps of 0.1 m
  struct Step {
    float b1, h1, top;
  };
  for (const Step s : {Step{0.2f, 0.3f, 1.0f}, Step{0.3f, 0.45f, 1.0f}, Step{0.4f, 0.6f, 1.0f}, Step{0.5f, 0.75f, 1.0f},
                       Step{0.6f, 0.9f, 1.0f}, Step{0.6f, 0.9f, 1.1f}}) {
    j.Reset_ChiCun_QingFu();
    EXPECT_NEAR(w.m_fB1, s.b1, 1e-5);
    EXPECT_NEAR(w.m_fH1, s.h1, 1e-5);
    EXPECT_NEAR(w.m_fB_Ding, s.top, 1e-5);
  }
}

// After a failed trial the sizing says which checks failed at which top width (the toe steps too
// on natural ground), then enlarges what governs each failed check, in the checks' order; a
// passing stage says the width it passed with. Worked by hand from the starting sizes.
TEST(GravityWall, FailedTrialNamesItsChecksAndEnlargesWhatGovernsThem) {
  enum { kSlide = 1, kTurn = 2, kBase = 4, kFound = 8, kSect = 16 };
  struct Case {
    int type, steps, failed, keyOk, shearOk, tensionOk;
    float step;  // m_fBuChang, in 0.01 m
    const char* told;
    float top, b1, h1, cantilever, keyWidth, root, end;
  } cases[] = {
      // the first stage's whole metre on the top width alone
      {0, 0, kSlide, 1, 1, 1, 100, "顶宽=0.500 滑移,验算不满足 !", 1.5f, 0, 0, 0.3f, 0.1f, 0.35f, 0.3f},
      // toe steps below 0.2 m jump to 0.2 m whatever the step, their height 1.5 times
      {0, 1, kTurn, 1, 1, 1, 100, "顶宽=0.500(台阶0.150,0.100) 倾覆,验算不满足 !", 0.5f, 0.2f, 0.3f, 0.3f, 0.1f, 0.35f, 0.3f},
      // replaced fill grows its steps too, but tells the top width alone
      {3, 1, kBase, 1, 1, 1, 10, "顶宽=0.500 地基,验算不满足 !", 0.5f, 0.2f, 0.3f, 0.3f, 0.1f, 0.35f, 0.3f},
      // a slab spreads the base pressure by its cantilever
      {1, 0, kBase, 1, 1, 1, 10, "顶宽=0.500 地基,验算不满足 !", 0.5f, 0.15f, 0.1f, 0.4f, 0.1f, 0.35f, 0.3f},
      // a slab's key grows square, and its depth answers shear or principal tension
      {1, 0, kFound, 0, 1, 0, 1, "顶宽=0.500 基础,验算不满足 !", 0.5f, 0.15f, 0.1f, 0.3f, 0.11f, 0.36f, 0.31f},
      {1, 0, kFound, 1, 0, 1, 1, "顶宽=0.500 基础,验算不满足 !", 0.5f, 0.15f, 0.1f, 0.3f, 0.1f, 0.36f, 0.31f},
      // outside the loop several checks may fail: each is named and each enlarges
      {0, 0, kSlide | kSect, 1, 1, 1, 10, "顶宽=0.500 滑移,截面,验算不满足 !", 0.7f, 0, 0, 0.3f, 0.1f, 0.35f, 0.3f},
  };
  for (const Case& c : cases) {
    CDTQ_ZhongLi w = Block();
    w.m_fH = 6, w.m_nJiChuLeiXing = c.type, w.m_bTaiJie = c.steps, w.m_fB_Ding = 0.5f;
    w.m_fB1 = c.steps || c.type == 1 ? 0.15f : 0, w.m_fH1 = c.steps || c.type == 1 ? 0.1f : 0;
    CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
    s.m_fXuanTiaoChang = 0.3f, s.m_fGenBuGao = 0.35f, s.m_fDuanTouGao = 0.3f, s.m_fSunTouKuan = 0.1f, s.m_fSunTouGao = 0.1f;
    CDTQ_JiSuan_ZhongLi j;
    j.m_pZhongLi = &w, j.m_fBuChang = c.step;
    j.m_bOK_HuaYi = !(c.failed & kSlide), j.m_bOK_QingFu = !(c.failed & kTurn), j.m_bOK_DiJi = !(c.failed & kBase);
    j.m_bOK_JiChu = !(c.failed & kFound), j.m_bOK_JieMian = !(c.failed & kSect);
    j.m_bJiChu_Sun_OK = c.keyOk, j.m_bJiChu_Jian_OK = c.shearOk, j.m_bJiChu_La_OK = c.tensionOk;
    ClearMessageLog();
    EXPECT_EQ(j.Reset_ChiCun(), 1) << c.told;
    ASSERT_FALSE(MessageLog().empty()) << c.told;
    EXPECT_STREQ(MessageLog().back().text.GetString(), c.told);
    EXPECT_NEAR(w.m_fB_Ding, c.top, 1e-5) << c.told;
    EXPECT_NEAR(w.m_fB1, c.b1, 1e-5) << c.told;
    EXPECT_NEAR(w.m_fH1, c.h1, 1e-5) << c.told;
    EXPECT_NEAR(s.m_fXuanTiaoChang, c.cantilever, 1e-5) << c.told;
    EXPECT_NEAR(s.m_fSunTouKuan, c.keyWidth, 1e-5) << c.told;
    EXPECT_NEAR(s.m_fSunTouGao, c.keyWidth, 1e-5) << c.told;
    EXPECT_NEAR(s.m_fGenBuGao, c.root, 1e-5) << c.told;
    EXPECT_NEAR(s.m_fDuanTouGao, c.end, 1e-5) << c.told;
  }
  for (const int steps : {1, 0}) {
    CDTQ_ZhongLi w = Block();
    w.m_fH = 6, w.m_bTaiJie = steps, w.m_fB_Ding = 1.25f, w.m_fB1 = 0.2f, w.m_fH1 = 0.3f;
    CDTQ_JiSuan_ZhongLi j;
    j.m_pZhongLi = &w;
    ClearMessageLog();
    EXPECT_EQ(j.Tell_ManZu(), 1);
    ASSERT_FALSE(MessageLog().empty());
    EXPECT_STREQ(MessageLog().back().text.GetString(), steps ? "顶宽=1.250(台阶0.200,0.300),验算满足 !" : "顶宽=1.250,验算满足 !");
  }
}

// The sizing on its own is silent: neither a checking run nor a sizing leaves a drawing or a book
// in the work folder, and the item keeps its name.
TEST(GravityWall, SizingAloneWritesNothing) {
  for (const int sizing : {0, 1}) {
    wall_test::WorkFolder work;
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = sizing ? 0.6f : 2.5f, w.m_nJiSuanMuBiao = sizing;
    w.m_bZTWD = 1, w.m_nZTWD_MuBiao = 2, w.m_fZTWD_AnQuan = 1.0f;
    w.m_fYuanXinX = 1.0f, w.m_fYuanXinY = 4.0f, w.m_fBanJing = w.Get_H_Qiang() + 7;
    w.SetFileName("alone");
    const CString stem = w.m_strBaseName;
    CDTQ_JiSuan_ZhongLi j;
    ASSERT_EQ(j.ZiDongSheJi(&w), 1) << sizing << " " << j.m_strError.GetString();
    EXPECT_GE(j.m_nGK, 1);
    EXPECT_STREQ(w.m_strBaseName.GetString(), stem.GetString()) << sizing;
    // The thrust's calculation height the sizing starts from is the wall's, as a full run's.
    EXPECT_FLOAT_EQ(j.m_fH1, w.m_fH) << sizing;
    if (!sizing) {
      EXPECT_FLOAT_EQ(w.m_fB_Ding, 2.5f);
      EXPECT_GT(j.m_fWD_K_ZuHe[0], 0.0f) << "the circle is still checked";
    }
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(work.Folder())) left.push_back(e.path().filename().string());
    EXPECT_TRUE(left.empty()) << sizing << ": " << (left.empty() ? "" : left.front());
  }
}

TEST(GravityWall, BookOpensWithTheDateTheSketchAndTheWholeEcho) {
  struct Case {
    int standard;
    bool sketch;  // the item's sketch is in the work folder
  } cases[] = {{BZ_TONGYONG, true}, {BZ_TONGYONG, false}, {BZ_GONGLU, false}};
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = 2.5f;
    w.m_nBiaoZhun = c.standard;
    if (c.standard == BZ_GONGLU) {
      w.m_nZuHeNum = 1;
      CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
      for (int i = 0; i < 9; ++i) z.m_bCanYu[i] = 0, z.m_fFenXiang[i] = 1;
      z.m_bCanYu[0] = z.m_bCanYu[4] = 1, z.m_fFenXiang[0] = 1.2f, z.m_fFenXiang[4] = 1.4f, z.m_fZuHeXiShu = 1;
    }
    w.SetFileName("wall1");
    if (c.sketch) std::ofstream(work.File(w.m_strResultDxf[0].GetString())) << "0\nEOF\n";
    CDTQ_JiSuan_ZhongLi j;
    w.m_strBaseName = "ZL";
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    const std::string book = ReadBook(work.File("ZL_ZL.TXT"));
    const size_t date = book.find("计算时间："), head = book.find("原始条件:\n");
    ASSERT_NE(date, std::string::npos) << book.substr(0, 300);
    ASSERT_NE(head, std::string::npos);
    EXPECT_LT(date, head);
    // The sketch is named whether or not it has been drawn into the work folder yet.
    const size_t dxf = book.find("InsertDxf=" + std::string(w.m_strResultDxf[0].GetString()));
    EXPECT_NE(dxf, std::string::npos) << c.standard << " " << c.sketch;
    EXPECT_LT(head, dxf);
    // The wall's own groups and the common ones, before the first case.
    const size_t first = book.find("第 1 种情况");
    for (const char* line : {"    场地环境: ", "    墙后填土内摩擦角: 30.000(度)\n"}) {
      const size_t at = book.find(line, head);
      EXPECT_LT(at, first) << line;
    }
    EXPECT_EQ(book.find("    墙身高: 4.000(m)  墙顶宽:"), std::string::npos);  // the old summary line
    const size_t group = book.find("    组合系数: ", first);
    EXPECT_EQ(group != std::string::npos, c.standard == BZ_GONGLU) << c.standard;
  }
}

// The sliding lines in the wall's own words: the forces two blanks apart, the satisfied factor
// after two blanks, the inclined base's components with two blanks before Wt off the railway and
// highway rules, and a wall pushed toward its fill gets the negative-force note alone.
TEST(GravityWall, SlidingLinesInTheBook) {
  struct Case {
    float baseSlope, push;
    std::vector<const char*> has, hasNot;
  } cases[] = {
      {0, 0, {"    滑移力= 48.000(kN)  抗滑力= ", "    滑移验算满足: Kc =  "}, {"(kN) 抗滑力"}},
      {0.2f, 0, {"    Wn = ", "(kN)  Wt = "}, {"(kN) Wt = "}},
      {0, 500, {"    滑移力为负值，不计算抗滑移稳定安全系数！"}, {"滑移验算满足: Kc", "滑移验算不满足: Kc"}},
  };
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = 2.5f, w.m_fJiDiPoLv = c.baseSlope;
    if (c.push > 0) {
      // A push toward the fill at the top outweighs the thrust.
      w.m_nWaiLiNum = 1;
      w.m_WaiLi[0].m_fX = 0, w.m_WaiLi[0].m_fY = 0, w.m_WaiLi[0].m_fP = c.push, w.m_WaiLi[0].m_fJiao = 0;
    }
    w.SetFileName("wall1");
    CDTQ_JiSuan_ZhongLi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    const std::string book = ReadBook(work.File("wall1_ZL.TXT"));
    const size_t from = book.find("(一) 滑动稳定性验算"), to = book.find("(二) 倾覆稳定性验算");
    ASSERT_LT(from, to);
    const std::string part = book.substr(from, to - from);
    for (const char* t : c.has) EXPECT_NE(part.find(t), std::string::npos) << t << "\n" << part;
    for (const char* t : c.hasNot) EXPECT_EQ(part.find(t), std::string::npos) << t << "\n" << part;
  }
}

// The sliding forces and the verdict's block: no empty line between them, whether the
// verdict is a factor or the note on a negative force.
TEST(GravityWall, SlidingForcesStandRightAboveTheirVerdict) {
  for (const float push : {0.0f, 500.0f}) {
    wall_test::WorkFolder work;
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = 2.5f;
    if (push > 0) {
      w.m_nWaiLiNum = 1;
      w.m_WaiLi[0].m_fX = 0, w.m_WaiLi[0].m_fY = 0, w.m_WaiLi[0].m_fP = push, w.m_WaiLi[0].m_fJiao = 0;
    }
    w.SetFileName("wall1");
    CDTQ_JiSuan_ZhongLi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    const std::string book = ReadBook(work.File("wall1_ZL.TXT"));
    char line[160];
    std::snprintf(line, sizeof line, "    滑移力= %.3f(kN)  抗滑力= %.3f(kN)\n%%%%%%[VarnothScript", j.m_fHuaYi_ZuHe[0][0],
                  j.m_fHuaYi_ZuHe[1][0]);
    EXPECT_NE(book.find(line), std::string::npos) << push << "\n" << book.substr(book.find("(一) 滑动稳定性验算"), 600);
  }
}

// Under highway a key whose base pressure ends short of it leaves a wall without a key, and
// the stability equation with the partial factors judges it: 1.1·176·0.38 − 1.6·48 < 0 fails
// the case although Kc = 0.38·176/48 = 1.39 passes. A key that acts keeps the equation out.
TEST(GravityWall, KeyTheBasePressureMissesLeavesTheHighwayEquationToJudge) {
  struct Case {
    float BT1;
    bool equation;
  } cases[] = {{1.95f, true}, {0.5f, false}};
  for (const Case& c : cases) {
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = 2.0f, w.m_fJiDiMoCa = 0.38f;
    w.m_bTuSun = 1, w.m_nTuSunSheJi = 0, w.m_fTuSun_BT1 = c.BT1, w.m_fTuSun_BT = 0.3f, w.m_fTuSun_HT = 0.3f;
    w.m_fTuSun_Kp = 1, w.m_fDiJi_Fai = 30, w.m_fTuSun_LaYingLi = 100, w.m_fTuSun_JianYingLi = 100;
    w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1;
    CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
    for (int i = 0; i < 9; ++i) z.m_bCanYu[i] = 0, z.m_fFenXiang[i] = 1;
    z.m_bCanYu[0] = z.m_bCanYu[4] = 1, z.m_fFenXiang[4] = 1.6f, z.m_fZuHeXiShu = 1;
    wall_test::WorkFolder work;
    CDTQ_JiSuan_ZhongLi j;
    w.m_strBaseName = "key";
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    const std::string book = ReadBook(work.File("key_ZL.TXT"));
    const size_t from = book.find("(一) 滑动稳定性验算"), to = book.find("(二) 倾覆稳定性验算");
    ASSERT_LT(from, to);
    const std::string part = book.substr(from, to - from);
    EXPECT_EQ(part.find("凸榫不起作用") != std::string::npos, c.equation) << part;
    EXPECT_EQ(part.find("    滑动稳定方程验算：") != std::string::npos, c.equation) << part;
    if (!c.equation) continue;
    EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], 0.38 * 176 / 48, 0.005);
    EXPECT_GT(j.m_fHuaYi_ZuHe[2][0], w.m_ZuHe[0].m_fXiShuA);
    EXPECT_NEAR(j.m_fHuaYi_FC_GK[0], 1.1 * 176 * 0.38 - 1.6 * 48, 0.05);
    EXPECT_NE(part.find("滑动稳定方程不满足"), std::string::npos) << part;
    EXPECT_FALSE(j.m_bOK_HuaYi);
  }
}

// The base-pressure section in the wall's own order: the forces, the width with the
// eccentricity, Zn, the pressures with their ratio, then the eccentricity verdict.
// The overturning moments share their line with the verdict, as the sliding forces do.
TEST(GravityWall, OverturningMomentsShareTheirLineWithTheVerdict) {
  wall_test::WorkFolder work;
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 2.5f;
  w.SetFileName("wall1");
  CDTQ_JiSuan_ZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  const std::string book = ReadBook(work.File("wall1_ZL.TXT"));
  char line[160];
  std::snprintf(line, sizeof line, "    倾覆力矩= %.3f(kN-m)  抗倾覆力矩= %.3f(kN-m)\n%%%%%%[VarnothScript", j.m_fQingFu_ZuHe[0][0],
                j.m_fQingFu_ZuHe[1][0]);
  EXPECT_NE(book.find(line), std::string::npos) << line << "\n" << book.substr(book.find("(二) 倾覆稳定性验算"), 600);
}

TEST(GravityWall, BasePressureLinesInTheirOrder) {
  wall_test::WorkFolder work;
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 2.5f;
  w.SetFileName("wall1");
  CDTQ_JiSuan_ZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  const std::string book = ReadBook(work.File("wall1_ZL.TXT"));
  const size_t from = book.find("(三) 地基应力及偏心距验算");
  ASSERT_NE(from, std::string::npos);
  size_t at = from;
  for (const char* t : {"    作用于基础底的总竖向力 = ", "    基础底面宽度   B  = 2.500 (m) 偏心距 e = ",
                        "    基础底面合力作用点距离基础趾点的距离 Zn = ", "    基底压应力: 趾部=",
                        "    最大应力与最小应力之比 = ", "    作用于基底的合力偏心距验算满足:   e=",
                        "    墙趾处地基承载力验算满足:  压应力=", "    墙踵处地基承载力验算满足:  压应力=",
                        "    地基平均承载力验算满足:  压应力="}) {
    const size_t next = book.find(t, at);
    ASSERT_NE(next, std::string::npos) << t << "\n" << book.substr(from, 1200);
    at = next;
  }
  // Each bearing verdict names its pressure and the allowable it was judged against.
  char toe[160];
  std::snprintf(toe, sizeof toe, "    墙趾处地基承载力验算满足:  压应力=%.3f <= %.3f(kPa)\n", j.m_fYingLi_QiangZhi[0],
                j.m_fRongXu_QiangZhi[0]);
  EXPECT_NE(book.find(toe), std::string::npos) << book.substr(from, 1200);
  EXPECT_EQ(book.find("    地基承载力验算满足\n"), std::string::npos);
}

// On weak ground (50 kPa) the 2.5 m block's toe (149 kPa) and mean (88 kPa) fail while its heel
// (27 kPa) holds: each is judged on its own line.
TEST(GravityWall, BearingVerdictOfTheToeTheHeelAndTheMeanEachByItsOwnLine) {
  wall_test::WorkFolder work;
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 2.5f;
  w.m_fChengZaiLi = 50;
  w.SetFileName("wall1");
  CDTQ_JiSuan_ZhongLi j;
  wall_test::Calculate(j, &w);
  const std::string book = ReadBook(work.File("wall1_ZL.TXT"));
  for (const char* t : {"    墙趾处地基承载力验算不满足:  压应力=", "    墙踵处地基承载力验算满足:  压应力=",
                        "    地基平均承载力验算不满足:  压应力="})
    EXPECT_NE(book.find(t), std::string::npos) << t << book;
  EXPECT_EQ(book.find("    地基承载力验算不满足\n"), std::string::npos);
  EXPECT_EQ(j.m_bChengZai_OK, 0);
}

// The overall stability of each case: its section numbered after the wall's own sections, the
// slip circle's drawing set below the case's earth-pressure drawing, the governing case at the end,
// and a failed circle fails the case.
TEST(GravityWall, OverallStabilityOfEveryCase) {
  struct Case {
    bool toeSteps;
    float required;
    const char* numeral;
  } cases[] = {{false, 1.0f, "六"}, {true, 1.0f, "七"}, {false, 1000.0f, "六"}};
  auto extent = [](const std::string& path) {
    CBase_SGT d;
    CFRect r{};
    EXPECT_EQ(d.Read_FileDxf_To_Mem(path.c_str()), 1) << path;
    d.GetFRect(r);
    return r;
  };
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = 2.5f;
    if (c.toeSteps) w.m_bTaiJie = 1, w.m_fB1 = 0.3f, w.m_fH1 = 0.5f;
    w.SetFileName("plain");
    CDTQ_JiSuan_ZhongLi plain;
    ASSERT_EQ(wall_test::Calculate(plain, &w), 1);
    EXPECT_EQ(ReadBook(work.File("plain_ZL.TXT")).find("整体稳定"), std::string::npos);
    w.m_bZTWD = 1, w.m_nZTWD_MuBiao = 2, w.m_fZTWD_AnQuan = c.required;
    w.m_fYuanXinX = 1.0f, w.m_fYuanXinY = 4.0f, w.m_fBanJing = w.Get_H_Qiang() + 7;
    w.SetFileName("wall1");
    CDTQ_JiSuan_ZhongLi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    ASSERT_GE(j.m_nGK, 1);
    const std::string book = ReadBook(work.File("wall1_ZL.TXT"));
    const std::string head = std::string("(") + c.numeral + ") 整体稳定验算";
    EXPECT_EQ(Count(book, head), j.m_nGK + 1) << c.numeral;
    EXPECT_NE(book.find(head + "\n\n    整体稳定验算最不利为：组合"), std::string::npos);
    const bool fails = c.required > 100;
    EXPECT_EQ(Count(book, "整体稳定验算不满足") > 0, fails);
    for (int k = 0; k < j.m_nGK; ++k) {
      EXPECT_GT(j.m_fWD_K_ZuHe[k], 0.0f);
      EXPECT_EQ(wall_test::CaseOfBook(book, k).find("整体稳定验算不满足") != std::string::npos, fails) << k;
      const std::string n = std::to_string(k + 1);
      const CFRect with = extent(work.File("wall1_ZL_TYL" + n + ".DXF"));
      // The slip circle's drawing carries the combination's number, the case drawing its position.
      const CFRect circle = extent(work.File("wall1_ZL_ZTWD" + std::to_string(j.m_nCode[k]) + ".DXF"));
      if (std::find(j.m_nCode, j.m_nCode + j.m_nGK, k + 1) == j.m_nCode + j.m_nGK) {
        EXPECT_FALSE(std::ifstream(work.File("wall1_ZL_ZTWD" + n + ".DXF")).good()) << n;
      }
      const CFRect without = extent(work.File("plain_ZL_TYL" + n + ".DXF"));
      // Set at x 10000, 3000 below the case drawing, at 0.8 of its size.
      EXPECT_NEAR(with.top, std::min(without.top, without.top - circle.bottom - 3000 + 0.8f * circle.top), 1.0f);
      EXPECT_NEAR(with.right, std::max(without.right, 10000 + 0.8f * circle.right), 1.0f);
    }
  }
}

// The wall-base section in the book: the width with its eccentricity after Zn, and under the
// highway rules the limit-state data in their order, the material by the strength switch.
TEST(GravityWall, SectionLinesInTheirOrder) {
  struct Case {
    int designValue;
    std::vector<const char*> inOrder;
    const char* absent;
  } cases[] = {
      {0,
       {"      相对于验算截面外边缘，合力作用力臂 Zn = ", "      截面宽度   B  = 2.500 (m) 偏心距 e1 = ",
        "      截面上偏心距验算", "[极限状态法]: \n", "      \t轴心力偏心影响系数αk = ",
        "      \t挡墙构件的计算截面每沿米面积A = 2.500(m2)\n", "      \t材料抗压极限强度Ra = 1600.000(kPa)\n",
        "      \t圬工构件或材料的抗力分项系数γf = 2.310\n", "      \t偏心受压构件在弯曲平面内的纵向弯曲系数Ψk = ",
        "\n      \t计算强度时:\n", "强度验算满足", "      \t计算稳定时:\n", "稳定验算满足"},
       "fcd"},
      {1,
       {"      \t挡墙构件的计算截面每沿米面积A = 2.500(m2)\n", "      \t材料抗压强度设计值fcd = 900.000(kPa)\n",
        "      \t偏心受压构件在弯曲平面内的纵向弯曲系数Ψk = "},
       "Ra = "},
  };
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = 2.5f;
    w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1;
    CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
    for (int i = 0; i < 9; ++i) z.m_bCanYu[i] = 0, z.m_fFenXiang[i] = 1;
    z.m_bCanYu[0] = z.m_bCanYu[4] = 1, z.m_fFenXiang[0] = 1.2f, z.m_fFenXiang[4] = 1.4f, z.m_fZuHeXiShu = 1;
    w.m_fZhongYaoXing = 1.1f, w.m_bSheJiZhi = c.designValue, w.m_fJiXian_Ya = 1.6f, w.m_fKangLiXiShu = 2.31f;
    w.m_fSheJi_Ya = 0.9f, w.m_fAlphaS = 0.002f;
    w.SetFileName("wall1");
    CDTQ_JiSuan_ZhongLi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    const std::string book = ReadBook(work.File("wall1_ZL.TXT"));
    const size_t from = book.find("(五) 墙底截面强度验算"), to = book.find("各组合最不利结果");
    ASSERT_LT(from, to);
    const std::string part = book.substr(from, to - from);
    size_t at = 0;
    for (const char* t : c.inOrder) {
      const size_t next = part.find(t, at);
      ASSERT_NE(next, std::string::npos) << t << "\n" << part;
      at = next;
    }
    EXPECT_EQ(part.find(c.absent), std::string::npos) << part;
  }
}

// The earth pressure of the whole wall in the book: the height and method, the actual back's
// rupture angle and thrust, and for a back leaning over the fill whether a second plane forms.
TEST(GravityWall, EarthPressureLinesOfTheCase) {
  struct Case {
    int method;
    float backSlope, delta;
    std::vector<const char*> inOrder;
    std::vector<const char*> absent;
    // Under the highway code the case's vehicle loads are converted after the heading, under it.
    bool highway = false;
  } cases[] = {
      {1, 0, 0,
       {"  [土压力计算] 计算高度为 4.000(m)处的朗肯主动土压力\n", "    按假想墙背计算得到：\n",
        "        Ea=48.000(kN) Ex=48.000(kN) Ey=0.000(kN) 作用点高度 Zy=1.333(m)\n", "    墙身截面积 = "},
       {"按实际墙背", "俯斜墙背"}},
      {0, 0, 0,
       {"  [土压力计算] 计算高度为 4.000(m)处的库仑主动土压力\n", "    按实际墙背计算得到:\n", "        第1破裂角： ",
        "        Ea=", "    墙身截面积 = "},
       {"按假想墙背", "俯斜墙背"}},
      {0, 0.25f, 0,
       {"    按实际墙背计算得到:\n", "        第1破裂角： ",
        "    因为俯斜墙背，需判断第二破裂面是否存在，计算后发现第二破裂面不存在\n", "    墙身截面积 = "},
       {"第2破裂角"}},
      {0, 0.7f, 30,
       {"    按实际墙背计算得到:\n", "        Ea=",
        "    因为俯斜墙背，需判断第二破裂面是否存在，计算后发现第二破裂面存在：\n", "        第2破裂角=",
        "        Ea=", "    墙身截面积 = ", "    墙背与第二破裂面之间土楔重"},
       {"第二破裂面不存在"}},
      {0, 0, 0,
       {"  [土压力计算] 计算高度为 4.000(m)处的库仑主动土压力\n", "      无荷载时的破裂角 = ",
        "    按实际墙背计算得到:\n", "        Ea=", "    墙身截面积 = "},
       {"按假想墙背"},
       true},
  };
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_ZhongLi w = Block();
    w.m_nTuYaLiFangFa = c.method, w.m_fBeiPo = c.backSlope, w.m_fB_Ding = 2.5f, w.m_fQiangBei_Delta = c.delta;
    w.m_PoXian[0].m_fDx = 40;
    if (c.highway) {
      w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1;
      w.m_PoXian[0].m_nTuZhuNum = 1, w.m_PoXian[0].m_TuZhu[0].m_nGongLu = 14;
      CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
      for (int i = 0; i < 9; ++i) z.m_bCanYu[i] = 0, z.m_fFenXiang[i] = 1;
      z.m_bCanYu[0] = z.m_bCanYu[4] = z.m_bCanYu[5] = 1, z.m_fZuHeXiShu = 1;
    }
    w.SetFileName("wall1");
    CDTQ_JiSuan_ZhongLi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    const std::string book = ReadBook(work.File("wall1_ZL.TXT"));
    const size_t from = book.find("第 1 种情况:"), to = book.find("(一) 滑动稳定性验算");
    ASSERT_LT(from, to);
    const std::string part = book.substr(from, to - from);
    size_t at = 0;
    for (const char* t : c.inOrder) {
      const size_t next = part.find(t, at);
      ASSERT_NE(next, std::string::npos) << t << "\n" << part;
      at = next + 1;
    }
    for (const char* t : c.absent) EXPECT_EQ(part.find(t), std::string::npos) << t << "\n" << part;
    EXPECT_EQ(part.find("    土压力: Ea="), std::string::npos);
  }
}

// A wall on a slab, steps or a pile cap shakes with its foundation, and the book says so.
TEST(GravityWall, SeismicLineNamesTheFoundationItIncludes) {
  for (const int type : {0, 1, 2, 3, 4}) {
    wall_test::WorkFolder work;
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = 2.5f;
    w.m_nHuanJing = 2, w.m_nLieDu = 3;
    w.m_DiZhen.SetD(3);
    w.m_nJiChuLeiXing = type;
    w.SetFileName("wall1");
    CDTQ_JiSuan_ZhongLi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << type << j.m_strError.GetString();
    const std::string book = ReadBook(work.File("wall1_ZL.TXT"));
    const bool whole = type == 1 || type == 2 || type == 4;
    EXPECT_EQ(Count(book, "    全墙(包括基础)地震力=") > 0, whole) << type;
    EXPECT_EQ(Count(book, "    全墙地震力=") > 0, !whole) << type;
  }
}

// Sizing a wall on a concrete slab starts from the small slab and deepens it where its junction
// fails in shear or principal tension, lengthens its cantilever where the base pressure fails,
// and hands the slab it checked back with the wall.
TEST(GravityWall, SizingOnASlabDeepensItUntilItsJunctionHolds) {
  CDTQ_ZhongLi w = Block();
  w.m_nJiChuLeiXing = 1, w.m_nJiSuanMuBiao = 1;
  CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
  s.m_fGama = 23, s.m_fFy = 300, s.m_fAs = 50, s.m_fJianYingLi = 0.1f, s.m_fZhuLaYingLi = 0.1f;
  CDTQ_JiSuan_ZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  const CDTQJc_HNTDiBan& r = w.m_JcHNTDiBan;
  EXPECT_GT(r.m_fGenBuGao, 0.35f + 0.005f);
  EXPECT_NEAR(r.m_fDuanTouGao - 0.3f, r.m_fGenBuGao - 0.35f, 1e-4);
  EXPECT_GE(r.m_fXuanTiaoChang, 0.3f - 1e-4f);
  // The sized wall passes every case when checked as it stands.
  w.m_nJiSuanMuBiao = 0;
  CDTQ_JiSuan_ZhongLi again;
  ASSERT_EQ(wall_test::Calculate(again, &w), 1);
  ASSERT_EQ(again.m_nGK, 1);
  EXPECT_TRUE(LastCasePasses(again));
}

// The closing part names, for every check, the worst case with its forces and its verdict: the
// sliding and overturning forces, the slab's junction, and each section by each allowable stress,
// with the limit-state checks under the highway rules and the step-top section where there is one.
TEST(GravityWall, WorstResultsOfEveryCheck) {
  struct Case {
    int standard, foundation;
    bool toeSteps;
    std::vector<const char*> inOrder;
    std::vector<const char*> absent;
  } cases[] = {
      {BZ_TONGYONG, 0, false,
       {"(一) 滑移验算\n\n    安全系数最不利为：组合1(", "    抗滑力 = 110.000(kN),滑移力 = 48.000(kN)。",
        "(二) 倾覆验算\n\n    安全系数最不利为：组合1(", "    抗倾覆力矩 = 275.000(kN-M),倾覆力矩 = 64.000(kN-m)。",
        "(三) 地基验算\n", "(四) 基础验算\n不做强度计算。\n\n", "(五) 墙底截面强度验算\n[容许应力法]: \n\n    截面上偏心距验算最不利为：组合1(",
        "截面上偏心距验算满足: e1= 0.291 <= 0.300*2.500 = 0.750(m)", "\n    压应力验算最不利为：组合1(",
        "\n    拉应力验算最不利为：组合1(", "\n    剪应力验算最不利为：组合1("},
       {"[极限状态法]", "(六) 台顶截面强度验算", "滑动稳定方程", "地基土层水平向"}},
      {BZ_TONGYONG, 1, false,
       {"(四) 基础验算\n\n    剪、拉应力验算最不利为：组合1(", "剪应力验算满足: Q = ", "主拉应力验算满足:   Q = ",
        "    钢筋面积最不利为：组合1(", "      钢筋面积:   As = "},
       {"不做强度计算"}},
      {BZ_GONGLU, 0, true,
       {"    滑动稳定方程验算最不利为：组合1(", "   倾覆稳定方程验算最不利为：组合1(", "(五) 墙底截面强度验算\n",
        "[极限状态法]: \n\n    强度验算最不利为：组合1(", "\n    稳定验算最不利为：组合1(", "(六) 台顶截面强度验算\n[容许应力法]: \n",
        "[极限状态法]: \n"},
       {}},
  };
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = 2.5f, w.m_nBiaoZhun = c.standard, w.m_nJiChuLeiXing = c.foundation;
    if (c.foundation == 1) {
      CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
      s.m_fXuanTiaoChang = 0.5f, s.m_fGenBuGao = 0.5f, s.m_fDuanTouGao = 0.5f, s.m_fFy = 300, s.m_fAs = 50;
      s.m_fJianYingLi = 1.0f, s.m_fZhuLaYingLi = 0.5f;
    }
    if (c.toeSteps) w.m_bTaiJie = 1, w.m_fB1 = 0.3f, w.m_fH1 = 0.5f;
    if (c.standard == BZ_GONGLU) {
      w.m_nZuHeNum = 1;
      CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
      for (int i = 0; i < 9; ++i) z.m_bCanYu[i] = 0, z.m_fFenXiang[i] = 1;
      z.m_bCanYu[0] = z.m_bCanYu[4] = 1, z.m_fZuHeXiShu = 1;
      w.m_fZhongYaoXing = 1.0f, w.m_bSheJiZhi = 0, w.m_fJiXian_Ya = 1.6f, w.m_fKangLiXiShu = 2.31f;
    }
    w.SetFileName("wall1");
    CDTQ_JiSuan_ZhongLi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    const std::string book = ReadBook(work.File("wall1_ZL.TXT"));
    const size_t from = book.find("    各组合最不利结果");
    ASSERT_NE(from, std::string::npos);
    const std::string part = book.substr(from);
    size_t at = 0;
    for (const char* t : c.inOrder) {
      const size_t next = part.find(t, at);
      ASSERT_NE(next, std::string::npos) << t << "\n" << part;
      at = next + 1;
    }
    for (const char* t : c.absent) EXPECT_EQ(part.find(t), std::string::npos) << t << "\n" << part;
  }
}

// The worst case of a summary is the one furthest on the unsafe side, the earliest of equal ones,
// and an eccentricity counts by its size whichever side of the centre it falls.
TEST(GravityWall, WorstCaseIsTheLargestExcessAndTheEarliestOfEqualOnes) {
  CDTQ_ZhongLi w = Block();
  CDTQ_JiSuan_ZhongLi j;
  j.m_pZhongLi = &w, j.m_nGK = 3;
  const char* names[3] = {"甲", "乙", "丙"};
  for (int i = 0; i < 3; ++i) {
    // The section is 1 m wide.
    j.m_strGK[i] = names[i], w.m_ZuHe[i].m_fXiShuB = 1.5f, w.m_ZuHe[i].m_fXiShuC = 0.35f;
    w.m_ZuHe[i].m_fXiShuF[0] = w.m_ZuHe[i].m_fXiShuF[1] = w.m_ZuHe[i].m_fXiShuF[2] = 1;
  }
  j.m_fJM_B[0] = 1.0f;
  j.m_fRongXu_Ya = j.m_fRongXu_La = j.m_fRongXu_Jian = 100;
  const float K0[3] = {2.0f, 2.0f, 3.0f}, e[3] = {0.3f, -0.4f, 0.1f};
  for (int i = 0; i < 3; ++i) j.m_fQingFu_ZuHe[2][i] = K0[i], j.m_fJM_e_ZuHe[i][0] = e[i];
  auto text = [](const std::function<void(FILE*)>& write) {
    FILE* fp = std::tmpfile();
    write(fp);
    std::rewind(fp);
    std::string t;
    for (int ch; (ch = std::fgetc(fp)) != EOF;) t += static_cast<char>(ch);
    std::fclose(fp);
    return enc::GbkToUtf8(t);
  };
  struct Row {
    std::function<int(FILE*)> write;
    const char* names;
    const char* verdict;
  } rows[] = {
      {[&](FILE* f) { return j.Out_Result_Worst_QingFu(f); }, "安全系数最不利为：组合1(甲)", "倾覆验算满足: K0 = 2.000 > 1.500"},
      {[&](FILE* f) { return j.Out_Result_Worst_JieMian(f); }, "截面上偏心距验算最不利为：组合2(乙)",
       "截面上偏心距验算不满足: e1= 0.400 > 0.350*1.000 = 0.350(m)"},
  };
  for (const Row& r : rows) {
    int rc = 0;
    const std::string out = text([&](FILE* f) { rc = r.write(f); });
    EXPECT_EQ(rc, 1);
    EXPECT_NE(out.find(r.names), std::string::npos) << out;
    EXPECT_NE(out.find(r.verdict), std::string::npos) << out;
  }
  // Each case is held to its own requirement: the least margin is the third case's 3.0 over 2.9,
  // though its factor is the largest.
  const float K0Req[3] = {1.5f, 1.2f, 2.9f};
  for (int i = 0; i < 3; ++i) w.m_ZuHe[i].m_fXiShuB = K0Req[i];
  const std::string out = text([&](FILE* f) { j.Out_Result_Worst_QingFu(f); });
  EXPECT_NE(out.find("安全系数最不利为：组合3(丙)"), std::string::npos) << out;
  EXPECT_NE(out.find("倾覆验算满足: K0 = 3.000 > 2.900"), std::string::npos) << out;
}

namespace {

// The block of the case-drawing tests, 2.5 m at the top, with a toe step and on a reinforced
// slab (whose base carries its own thrust row) as asked; its files are named "wall1".
CDTQ_ZhongLi CaseDrawingWall(bool toeSteps, bool slabBase) {
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 2.5f;
  if (toeSteps) w.m_bTaiJie = 1, w.m_fB1 = 0.3f, w.m_fH1 = 0.5f;
  if (slabBase) {
    w.m_nJiChuLeiXing = 1, w.m_bJiChuDiQiSuan = 1;
    CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
    s.m_fXuanTiaoChang = 0.5f, s.m_fGenBuGao = 0.5f, s.m_fDuanTouGao = 0.5f, s.m_fFy = 300, s.m_fAs = 50;
    s.m_fJianYingLi = 1.0f, s.m_fZhuLaYingLi = 0.5f;
  }
  w.SetFileName("wall1");
  return w;
}

}  // namespace

// The case drawing adds a row for each part of the wall that carries the thrust of its own height:
// the wall body above a slab whose base takes the thrust, and the wall above the toe steps.
TEST(GravityWall, CaseDrawingHasARowForEachSection) {
  struct Case {
    bool toeSteps, slabBase;
    std::vector<const char*> has, hasNot;
  } cases[] = {
      {false, false, {"全墙的土压力"}, {"墙底面以上的土压力", "扩展台阶以上的土压力"}},
      {true, false, {"全墙的土压力", "扩展台阶以上的土压力"}, {"墙底面以上的土压力"}},
      {true, true, {"全墙的土压力", "墙底面以上的土压力", "扩展台阶以上的土压力"}, {}},
  };
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_ZhongLi w = CaseDrawingWall(c.toeSteps, c.slabBase);
    CDTQ_JiSuan_ZhongLi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    std::ifstream in(work.File("wall1_ZL_TYL1.DXF"), std::ios::binary);
    ASSERT_TRUE(in.good());
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string dxf = enc::GbkToUtf8(ss.str());
    for (const char* t : c.has) EXPECT_NE(dxf.find(t), std::string::npos) << t;
    for (const char* t : c.hasNot) EXPECT_EQ(dxf.find(t), std::string::npos) << t;
  }
}

// The case's caption comes after every row of its drawing, the rows of the sections included,
// and each row's title is underlined in the title's own colour.
TEST(GravityWall, CaseCaptionFollowsEveryRowAndEachTitleHasItsUnderline) {
  const struct {
    bool slabBase;
    int rows;
  } cases[] = {{false, 2}, {true, 3}};
  for (const auto& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_ZhongLi w = CaseDrawingWall(true, c.slabBase);
    CDTQ_JiSuan_ZhongLi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    CBase_SGT sgt;
    ASSERT_EQ(sgt.Read_FileDxf_To_Mem(work.File("wall1_ZL_TYL1.DXF").c_str()), 1) << c.slabBase;
    const std::string caption = std::string("第 1 种情况: ") + j.m_strGK[0].GetString();
    int at = 0, captionAt = -1, lastTitle = -1, titles = 0;
    std::map<int, int> titleColour;  // by row
    std::vector<const DxfLine*> lines;
    for (const DxfEntity* e = sgt.m_pHead; e; e = e->m_pNext, ++at) {
      if (e->m_nType == DXF_LINE) lines.push_back(static_cast<const DxfLine*>(e));
      if (e->m_nType != DXF_TEXT) continue;
      const auto* t = static_cast<const DxfText*>(e);
      const std::string s = t->m_strText.GetString();
      if (s == caption) captionAt = at;
      for (const char* title : {"全墙的土压力", "墙底面以上的土压力", "扩展台阶以上的土压力"})
        if (s.rfind(title, 0) == 0) {
          lastTitle = at, ++titles;
          titleColour[static_cast<int>(std::lround(-(t->m_fY + 1200) / 8000))] = t->m_nColor;
        }
    }
    EXPECT_EQ(titles, c.rows) << c.slabBase;
    EXPECT_GT(captionAt, lastTitle) << c.slabBase << ": the caption after the last row";
    for (const auto& [row, colour] : titleColour) {
      const float y = -1400.0f - 8000.0f * row;
      const auto under = std::find_if(lines.begin(), lines.end(), [&](const DxfLine* l) {
        return std::fabs(l->m_fY1 - y) < 1 && std::fabs(l->m_fY2 - y) < 1 && std::fabs(l->m_fX1 - 5000) < 1 &&
               std::fabs(l->m_fX2 - 15000) < 1;
      });
      ASSERT_NE(under, lines.end()) << c.slabBase << " row " << row;
      EXPECT_EQ((*under)->m_nColor, colour) << c.slabBase << " row " << row;
    }
    sgt.Close();
  }
}

// With the thrust taken from the foundation's base but no slab or cap under the wall, the wall
// body's thrust is still told for its section (the whole wall's again: 4 m, Ea = ½·18·4²/3 = 48)
// and drawn in its own row, the step-top row below it, and the section's results do not move.
TEST(GravityWall, ThrustFromTheBaseWithoutAFoundationStillTellsTheWallBodysOwn) {
  wall_test::WorkFolder work;
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 2.5f, w.m_bTaiJie = 1, w.m_fB1 = 0.3f, w.m_fH1 = 0.5f;
  w.SetFileName("plain");
  CDTQ_JiSuan_ZhongLi plain;
  ASSERT_EQ(wall_test::Calculate(plain, &w), 1) << plain.m_strError.GetString();
  w.m_bJiChuDiQiSuan = 1;
  w.SetFileName("wall1");
  CDTQ_JiSuan_ZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  const std::string book = ReadBook(work.File("wall1_ZL.TXT"));
  const size_t from = book.find("(五) 墙底截面强度验算"), to = book.find("(六) 台顶截面强度验算");
  ASSERT_LT(from, to);
  const std::string part = book.substr(from, to - from);
  EXPECT_NE(part.find("  [土压力计算] 计算高度为 4.000(m)处的朗肯主动土压力\n"), std::string::npos) << part;
  EXPECT_NE(part.find("Ea=48.000(kN)"), std::string::npos) << part;
  EXPECT_NEAR(j.m_fSigma1_GK[0][0], plain.m_fSigma1_GK[0][0], 0.01);
  EXPECT_NEAR(j.m_fSigma1_GK[0][1], plain.m_fSigma1_GK[0][1], 0.01);
  std::ifstream in(work.File("wall1_ZL_TYL1.DXF"), std::ios::binary);
  ASSERT_TRUE(in.good());
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string dxf = enc::GbkToUtf8(ss.str());
  const size_t body = dxf.find("墙底面以上的土压力"), step = dxf.find("扩展台阶以上的土压力");
  EXPECT_NE(body, std::string::npos);
  EXPECT_NE(step, std::string::npos);
}

// Under Rankine the whole wall's diagram stands 12000 units across, as the lower rows' do,
// whatever the slope of the face puts the toe at.
TEST(GravityWall, TheRankineDiagramOfTheWholeWallStandsWhereTheRowsPutTheirs) {
  wall_test::WorkFolder work;
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 2.5f, w.m_fMianPo = 0.2f;  // the toe 0.8 m in front of the face's top
  w.SetFileName("wall1");
  CDTQ_JiSuan_ZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  const suite_test::DrawingTexts d = suite_test::ReadDrawingTexts(work.File("wall1_ZL_TYL1.DXF"));
  ASSERT_TRUE(d.read);
  char ea[40];
  std::snprintf(ea, sizeof ea, "%.3fkN", j.m_TuYaLi_LangKen.m_fEa);
  int found = 0;
  // The thrust's label stands 4·300 units beyond the vertical back's foot.
  for (const DxfText& t : d.texts)
    if (t.m_strText == ea) {
      EXPECT_NEAR(t.m_fX, 12000 + 1200, 1);
      ++found;
    }
  EXPECT_EQ(found, 1) << ea;
}

// Each section keeps what the last case found on it, slot by slot, beside the per-case tables;
// the base keeps its eccentricity, resultant and edge pressures the same way. Above the 0.5 m toe
// step the block is 3.5 m of masonry 2.5 m wide: Ex = ½·18·3.5²/3 = 36.75 kN at 3.5/3 m.
TEST(GravityWall, SectionsAndTheBaseKeepTheLastCaseApartFromTheTables) {
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 2.5f, w.m_bTaiJie = 1, w.m_fB1 = 0.3f, w.m_fH1 = 0.5f, w.m_fB2 = w.m_fH2 = 0;
  CDTQ_JiSuan_ZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 1);
  const double Hs = 3.5, B = 2.5, W = 22 * Hs * B, Ex = 0.5 * 18 * Hs * Hs / 3;
  const double Zn = (W * B / 2 - Ex * Hs / 3) / W, e = B / 2 - Zn;
  struct Slot {
    int s;
    double depth, width;
  } slots[] = {{0, 4, 2.8}, {1, Hs, B}};
  for (const Slot& c : slots) {
    EXPECT_NEAR(j.m_fJM_H[c.s], c.depth, 1e-5) << c.s;
    EXPECT_NEAR(j.m_fJM_B[c.s], c.width, 1e-5) << c.s;
    EXPECT_FLOAT_EQ(j.m_fJM_e[c.s], j.m_fJM_e_ZuHe[0][c.s]) << c.s;
    EXPECT_NEAR(j.m_fJM_Zn[c.s], j.m_fJM_B[c.s] / 2 - j.m_fJM_e[c.s], 1e-5) << c.s;
    EXPECT_FLOAT_EQ(j.m_fJM_Tau[c.s], j.m_fTau_GK[0][c.s]) << c.s;
    EXPECT_EQ(j.m_bJM_OK[c.s], 1) << c.s;
  }
  EXPECT_NEAR(j.m_fJM_e[1], e, 0.002);
  // Face side first, as the stresses fall, before the larger is taken for the compression check.
  EXPECT_NEAR(j.m_fJM_Sigma1[1], W / B * (1 + 6 * e / B), 0.2);
  EXPECT_NEAR(j.m_fJM_Sigma2[1], W / B * (1 - 6 * e / B), 0.2);
  EXPECT_NEAR(j.m_fJM_Tau[1], (Ex - 0.4 * W) / B, 0.05);
  EXPECT_FLOAT_EQ(j.m_fe_C, j.m_fPianXinJu[0]);
  EXPECT_NEAR(j.m_fZn_C, j.m_fB_JiDi / 2 - j.m_fe_C, 1e-5);
  EXPECT_FLOAT_EQ(j.m_fSigmaZhi_C, j.m_fYingLi_QiangZhi[0]);
  EXPECT_FLOAT_EQ(j.m_fSigmaZhong_C, j.m_fYingLi_QiangZhong[0]);
}

// The thrust of a case at a calculation height: the whole wall down to the foot of its back (on a
// base falling 0.5 m to the heel, 4.5 m: ½·18·4.5²/3 = 60.75 kN at 1.5 m), through a slab reckoned
// from its base (5 m, told 5/3 − 1 above the wall's foot), or the wall cut level at a depth.
TEST(GravityWall, ThrustAtACalculationHeight) {
  struct Case {
    float baseSlope, h;
    int slab;
    double Ex, Zy, cutHeight;
  } cases[] = {
      {0.2f, -1, 0, 60.75, 1.5, 4},
      {0, -1, 1, 75.0, 5.0 / 3 - 1, 4},
      {0.2f, 3, 0, 27.0, 1.0, 3},
  };
  for (const Case& c : cases) {
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = 2.5f, w.m_fJiDiPoLv = c.baseSlope;
    if (c.slab) {
      w.m_nJiChuLeiXing = 1, w.m_bJiChuDiQiSuan = 1;
      w.m_JcHNTDiBan.m_fXuanTiaoChang = 0.5f, w.m_JcHNTDiBan.m_fGenBuGao = 1.0f, w.m_JcHNTDiBan.m_fDuanTouGao = 1.0f;
    }
    CDTQ_JiSuan_ZhongLi j;
    CDTQ_ZhongLi model = w, copy = w;
    j.m_pZhongLi = &model;
    ASSERT_EQ(j.Cal_TuYaLi(0, c.h, &copy), 1) << c.h;
    EXPECT_NEAR(j.m_fEx, c.Ex, 0.005 * c.Ex) << c.h << " " << c.slab;
    EXPECT_NEAR(j.m_fZy, c.Zy, 0.01) << c.h << " " << c.slab;
    EXPECT_FLOAT_EQ(copy.m_fH, c.cutHeight);
    EXPECT_FLOAT_EQ(copy.m_fJiDiPoLv, c.h < 0 ? c.baseSlope : 0.0f);
    // Without a result stem there is no drawing to draw into.
    EXPECT_EQ(j.Draw_TuYaLi_Tu(&copy, 0, "全墙的土压力"), 0);
  }
}

// Water levels both below the wall top leave no water on the top, and a group without force has
// no point: only the 1 m of water behind the block pushes (½·10·1² = 5 kN, 1/3 m above the base).
TEST(GravityWall, WaterGroupsWithoutForceHaveNoPoint) {
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 2.5f, w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 100, w.m_fShuiWei_Nei = 97,
  w.m_fShuiWei_Wai = 90, w.m_fFuLiXiShu = 0;
  CDTQ_JiSuan_ZhongLi j;
  j.m_pZhongLi = &w;
  float g[16];
  std::fill(g, g + 16, 99.0f);
  ASSERT_EQ(j.Get_Force_Shui(&w, g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8], g[9], g[10], g[11], g[12],
                             g[13], g[14], g[15]),
            1);
  for (const int i : {0, 1, 2, 3, 8, 9, 10, 11, 12, 13, 14, 15}) EXPECT_FLOAT_EQ(g[i], 0) << i;
  EXPECT_NEAR(g[4], -5, 1e-3);
  EXPECT_NEAR(g[7], -4 + 1.0 / 3, 1e-3);
}

// On a base falling 0.5 m to the heel the wall-base section is the level plane through the toe.
// Reckoned from the base of the structure, the section takes the whole wall's thrust down to the
// heel (60.75 kN, 1.5 m above the heel, 1.0 m above the section); reckoned from the foundation's
// base, the wall body's own thrust over the 4 m above the section (48 kN), 4/3 m above it.
TEST(GravityWall, TheWallBodysOwnThrustStandsAboveTheLevelSection) {
  struct Case {
    int fromFoundation;
    double Ex, Zy, height;
  } cases[] = {{0, 60.75, 1.0, 4.5}, {1, 48.0, 4.0 / 3, 4.0}};
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = 2.5f, w.m_fJiDiPoLv = 0.2f, w.m_bJiChuDiQiSuan = c.fromFoundation;
    w.SetFileName("wall1");
    CDTQ_JiSuan_ZhongLi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    const double B = 2.5, W = 22 * 4 * B, es = B / 2 - (W * B / 2 - c.Ex * c.Zy) / W;
    EXPECT_NEAR(j.m_fJM_e_ZuHe[0][0], es, 0.002) << c.fromFoundation;
    EXPECT_NEAR(j.m_fTau_GK[0][0], (c.Ex - 0.4 * W) / B, 0.05) << c.fromFoundation;
    const std::string book = ReadBook(work.File("wall1_ZL.TXT"));
    const size_t section = book.find("墙底截面强度验算");
    ASSERT_NE(section, std::string::npos);
    char told[80];
    std::snprintf(told, sizeof told, "计算高度为 %.3f(m)处的朗肯主动土压力", c.height);
    // The whole wall's thrust is told once, before the checks; the wall body's under its section.
    EXPECT_EQ(book.find(told, section) != std::string::npos, c.fromFoundation == 1) << told;
  }
}

// A heel step on a base falling to the heel reaches lower than the foot of the back: the fill
// presses on the step's outer face down to its outer bottom corner, 4.6 m below the top
// (½·18·4.6²/3 = 63.48 kN), not to the back's foot at 4.5 m (60.75 kN), and the imaginary back
// stands behind the step, not through it.
TEST(GravityWall, TheThrustReachesTheOuterCornerOfAHeelStep) {
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 2.5f, w.m_fJiDiPoLv = 0.2f, w.m_fB3 = 0.5f, w.m_fH3 = 0.5f;
  CDTQ_JiSuan_ZhongLi j;
  CDTQ_ZhongLi model = w, copy = w;
  j.m_pZhongLi = &model;
  ASSERT_EQ(j.Cal_TuYaLi(0, -1, &copy), 1);
  EXPECT_NEAR(j.m_fEx, 0.5 * 18 * 4.6 * 4.6 / 3, 0.2);
  EXPECT_NEAR(j.m_fZy, 4.6 / 3, 0.01);
  EXPECT_NEAR(j.m_TuYaLi_LangKen.m_fJXQB_X, 3.0, 1e-4);
}

// Under Rankine Ey acts on the imaginary back where the thrust was taken, through the heel: behind
// a heel step 0.5 m wide and 1 m high that is its outer corner, 3.0 m from the toe, not the back's
// foot at 2.5 m. A vertical back under fill rising 1 : 5; the masonry's moment about the toe is
// 4·2.5·22·1.25 = 275 kN·m, with the step 0.5·1·22·2.75 = 30.25 kN·m more and the soil standing
// on the step 27.45 kN · 2.7514 m = 75.525 kN·m.
TEST(GravityWall, RankineEyTurnsAboutTheToeFromTheImaginaryBack) {
  const struct {
    float b3;
    double Zx, Mw;
  } cases[] = {{0, 2.5, 275}, {0.5f, 3.0, 305.25 + 75.525}};
  for (const auto& c : cases) {
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = 2.5f, w.m_fB3 = c.b3, w.m_fH3 = c.b3 > 0 ? 1.0f : 0, w.m_PoXian[0].m_fDy = 2;
    CDTQ_JiSuan_ZhongLi j;
    j.m_nTuYaLiFangFa = w.m_nTuYaLiFangFa;  // as the case's set-up copies it
    CDTQ_ZhongLi model = w, copy = w;
    j.m_pZhongLi = &model;
    ASSERT_EQ(j.Cal_TuYaLi(0, -1, &copy), 1) << c.b3;
    ASSERT_GT(j.m_fEy, 1.0f) << c.b3;
    EXPECT_NEAR(j.m_TuYaLi_LangKen.m_fJXQB_X, c.Zx, 1e-4) << c.b3;
    CDTQ_ZhongLi check = w;
    j.QingFu_YanSuan(&check);
    EXPECT_NEAR(j.Zx_QiangZhi(), c.Zx, 1e-4) << c.b3;
    EXPECT_NEAR(j.m_fQingFu_ZuHe[1][0], c.Mw + c.Zx * j.m_fEy, 0.01) << c.b3;
  }
}

// Under Rankine the soil standing on a heel step, between the back and the imaginary back through
// the heel corner, moves with the wall. Block 4 × 2.5 with a step 0.5 wide and 1 m high (its top
// 3 m down), fill rising 1 : 5 from the back's top: 0.5·3 + ½·0.5·0.1 = 1.525 m², 27.45 kN at
// (2.7514, −1.4749). With the water 2 m down its lowest metre weighs γ′: 0.5 m² lighter by 18 − 9.
// With the ground starting 1 m ahead on the wall's top, rising 1 : 5 from there, the step carries
// 1.625 m² (29.25 kN) and the wall's top its own 0.1 m² (1.8 kN), none counted twice. A back
// leaning 1 : 0.25 into level fill with a step only 0.1 wide leaves the heel corner 0.15 m beyond
// the step's outer corner: 1.875 m² over the step's top and 0.075 m² beside its outline, 35.1 kN
// (not the 2.0 m² between the back's line and the imaginary back, which holds the step's masonry).
TEST(GravityWall, RankineSoilOnAHeelStepMovesWithTheWall) {
  const struct {
    float top, back, b3, rise, water, ahead;
    double G, x, y, onTop;
  } cases[] = {{2.5f, 0, 0, 2, 0, 0, 0, 0, 0, 0},
               {2.5f, 0, 0.5f, 2, 0, 0, 27.45, 2.751366, -1.474863, 0},
               {2.5f, 0, 0.5f, 2, -2, 0, 22.95, 2.751634, -1.273856, 0},
               {2.5f, 0, 0.5f, 2, 0, 1, 29.25, 2.751282, -1.374872, 1.8},
               {2.0f, 0.25f, 0.1f, 0, 0, 0, 35.1, 2.661538, -1.282051, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.back << " " << c.b3 << " " << c.water << " " << c.ahead);
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = c.top, w.m_fBeiPo = c.back, w.m_fB3 = c.b3, w.m_fH3 = c.b3 > 0 ? 1.0f : 0;
    w.m_PoXian[0].m_fDy = c.rise, w.m_fPoQiShiJuLi = c.ahead;
    if (c.water < 0) w.m_nHuanJing = 1, w.m_fShuiWei_Nei = c.water, w.m_fShuiWei_Wai = -4;
    CDTQ_JiSuan_ZhongLi j;
    j.m_nTuYaLiFangFa = w.m_nTuYaLiFangFa;  // as the case's set-up copies it
    CDTQ_ZhongLi model = w, copy = w;
    j.m_pZhongLi = &model;
    ASSERT_EQ(j.Cal_TuYaLi(0, -1, &copy), 1);
    ASSERT_EQ(j.LiXi_JiSuan(&copy, nullptr, nullptr), 1);
    EXPECT_NEAR(j.m_fG_TuXie, c.G, 0.005);
    EXPECT_NEAR(j.m_fG_DingTu, c.G + c.onTop, 0.005);
    if (c.G > 0) {
      EXPECT_NEAR(j.m_fX_TuXie, c.x, 1e-4);
      EXPECT_NEAR(j.m_fY_TuXie, c.y, 1e-4);
    }
  }
}

// Under Coulomb Ey and Ex act at one point of the back line, Zy above the level the thrust was
// reckoned to: behind a heel step on a base falling 0.2 toward the heel that is the step's outer
// corner, below the back line's foot, so the point lies on the back at y = y4 + Zy.
TEST(GravityWall, CoulombEyActsWhereExDoesOnTheBack) {
  for (const float b3 : {0.0f, 0.5f}) {
    CDTQ_ZhongLi w = Block();
    w.m_nTuYaLiFangFa = 0, w.m_fBeiPo = 0.25f, w.m_fB_Ding = 1.5f, w.m_fJiDiPoLv = 0.2f, w.m_fQiangBei_Delta = 15;
    w.m_fB3 = b3, w.m_fH3 = b3 > 0 ? 0.5f : 0;
    CDTQ_JiSuan_ZhongLi j;
    j.m_nTuYaLiFangFa = 0;  // as the case's set-up copies it
    CDTQ_ZhongLi model = w, copy = w;
    j.m_pZhongLi = &model;
    j.m_fAlfa = std::atan(0.25f), j.m_fDelta = 15 * 3.1415927f / 180;
    ASSERT_EQ(j.Cal_TuYaLi(0, -1, &copy), 1) << b3;
    ASSERT_FALSE(j.m_bDiErPoLieMian) << b3;
    ASSERT_EQ(j.LiXi_JiSuan(&copy, nullptr, nullptr), 1);
    if (b3 > 0) {
      ASSERT_LT(j.m_fQiangDi_Y1, j.m_fY_BeiDi - 0.01f) << "the step's corner lies below the back's foot";
    }
    const float y = j.m_fQiangDi_Y1 + j.m_fZy;  // Ex's point: Zy above the heel corner
    EXPECT_NEAR(j.m_fQiangDi_X2 + j.Zx_QiangZhi(), 1.5 - 0.25 * y, 1e-4) << b3;
    EXPECT_NEAR(j.m_fQiangDi_Y2 + j.Zy_QiangZhi(), y, 1e-4) << b3;
  }
}

// The wall-base section takes the whole wall's thrust, whose height is told above the heel corner:
// its levers about the section's outer edge, on the level through the toe, are then those the
// overturning check takes about the toe. Behind a heel step on a base falling 0.2 the corner lies
// below the back line's foot (here by 0.049 m), and the section must measure from the corner too.
// Under Rankine the whole wall's thrust stands on the imaginary back through that corner: behind a
// heel step 0.5 m wide Ey turns about the section's edge from 3.0 m, not the back's foot at 2.5 m.
TEST(GravityWall, WallBaseSectionTurnsTheThrustAboutTheToeAsOverturningDoes) {
  const struct {
    int method;
    float b3, slope;
  } cases[] = {{0, 0, 0.2f}, {0, 0.5f, 0}, {0, 0.5f, 0.2f}, {1, 0, 0}, {1, 0.5f, 0}, {1, 0.5f, 0.2f}, {1, 0, 0.2f}};
  const auto lever = [](const std::string& book, const char* label) {
    const size_t at = book.find(label);
    double v = -1e9;
    if (at != std::string::npos) std::sscanf(book.c_str() + at + std::strlen(label), "%lf", &v);
    return v;
  };
  for (const auto& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_ZhongLi w = Block();
    if (c.method == 0) {
      w.m_nTuYaLiFangFa = 0, w.m_fBeiPo = 0.25f, w.m_fB_Ding = 1.5f, w.m_fQiangBei_Delta = 15;
      w.m_fH3 = c.b3 > 0 ? 0.5f : 0;
    } else {
      // A vertical back under fill rising 1 : 5, so that Ey has a lever to tell.
      w.m_fB_Ding = 2.5f, w.m_PoXian[0].m_fDy = 2, w.m_fH3 = c.b3 > 0 ? 1.0f : 0;
    }
    w.m_fJiDiPoLv = c.slope, w.m_fB3 = c.b3;
    w.SetFileName("wall1");
    CDTQ_JiSuan_ZhongLi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    ASSERT_FALSE(j.m_bDiErPoLieMian) << c.b3;
    ASSERT_GT(j.m_fEy, 1.0f) << c.method << " " << c.b3;
    const std::string book = ReadBook(work.File("wall1_ZL.TXT"));
    const double zy = lever(book, "    相对于墙趾点，Ex的力臂 Zy = "), zx = lever(book, "    相对于墙趾点，Ey的力臂 Zx = ");
    ASSERT_GT(zy, 0.5) << book;
    ASSERT_GT(zx, 0.5) << book;
    EXPECT_NEAR(lever(book, "    相对于验算截面外边缘，Ex的力臂 Zy = "), zy, 0.0015) << c.method << " " << c.b3 << " " << c.slope;
    EXPECT_NEAR(lever(book, "    相对于验算截面外边缘，Ey的力臂 Zx = "), zx, 0.0015) << c.method << " " << c.b3 << " " << c.slope;
  }
}

// A calculation derived from the gravity wall's (as the anti-slide pile library's is) replaces
// the force analysis and the water on a polyline: the driver reaches both through the object.
TEST(GravityWall, ADerivedCalculationsForceAnalysisAndWaterAreTheOnesRun) {
  struct Derived : CDTQ_JiSuan_ZhongLi {
    int forces = 0, polylines = 0;
    int LiXi_JiSuan(CDTQ_ZhongLi* m, FILE* fp, CRTF* r) override {
      ++forces;
      return CDTQ_JiSuan_ZhongLi::LiXi_JiSuan(m, fp, r);
    }
    // No water on the sides: only the base's own group is left.
    int Get_PxPyXpYp(int, float*, float*, float, float, float& Px, float& Py, float& Xp, float& Yp) override {
      ++polylines;
      Px = Py = Xp = Yp = 0;
      return 1;
    }
  };
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 2.5f, w.m_fTianTu_GamaF = 8;
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 100, w.m_fShuiWei_Nei = 99, w.m_fShuiWei_Wai = 97;
  Derived j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  EXPECT_GT(j.forces, 0);
  EXPECT_GT(j.polylines, 0);
  EXPECT_FLOAT_EQ(j.m_ShuiBei[kPx], 0);
  EXPECT_FLOAT_EQ(j.m_ShuiMian[kPx], 0);
  EXPECT_GT(j.m_ShuiDi[kPy], 0);
}

// Each case keeps whether the wall holds by friction with a key that does not break, judged
// before the highway equation: a broken key fails the case's flag even with Kc passing, and a
// failed equation leaves it standing (the equation fails the check, not the friction).
TEST(GravityWall, CaseSlidingFlagHoldsFrictionAndKeyStrength) {
  auto keyed = [](float BT1, float tension) {
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = 2.5f, w.m_bTuSun = 1, w.m_nTuSunSheJi = 0;
    w.m_fTuSun_BT1 = BT1, w.m_fTuSun_BT = 0.5f, w.m_fTuSun_HT = 0.5f, w.m_fTuSun_Kp = 1.0f;
    w.m_fDiJi_Fai = 30, w.m_fTuSun_LaYingLi = tension, w.m_fTuSun_JianYingLi = 2.0f;
    return w;
  };
  auto highwayMissedKey = [] {
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = 2.0f, w.m_fJiDiMoCa = 0.38f;
    w.m_bTuSun = 1, w.m_nTuSunSheJi = 0, w.m_fTuSun_BT1 = 1.95f, w.m_fTuSun_BT = 0.3f, w.m_fTuSun_HT = 0.3f;
    w.m_fTuSun_Kp = 1, w.m_fDiJi_Fai = 30, w.m_fTuSun_LaYingLi = 100, w.m_fTuSun_JianYingLi = 100;
    w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1;
    CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
    for (int i = 0; i < 9; ++i) z.m_bCanYu[i] = 0, z.m_fFenXiang[i] = 1;
    z.m_bCanYu[0] = z.m_bCanYu[4] = 1, z.m_fFenXiang[4] = 1.6f, z.m_fZuHeXiShu = 1;
    return w;
  };
  struct Case {
    const char* what;
    CDTQ_ZhongLi w;
    int flag, sliding;
  } cases[] = {
      {"sound key", keyed(1.0f, 2.0f), 1, 1},
      {"key breaks in bending", keyed(1.0f, 0.5f), 0, 0},
      {"highway equation fails", highwayMissedKey(), 1, 0},
  };
  for (Case& c : cases) {
    CDTQ_JiSuan_ZhongLi j;
    j.m_bHuaYi_OK[0] = 1 - c.flag;  // a stale value the check must overwrite
    ASSERT_EQ(wall_test::Calculate(j, &c.w), 1) << c.what << j.m_strError.GetString();
    EXPECT_EQ(j.m_bHuaYi_OK[0], c.flag) << c.what;
    EXPECT_EQ(j.m_bOK_HuaYi, c.sliding) << c.what;
  }

  // Without a key, the flag follows Kc alone.
  CDTQ_ZhongLi w = Block();
  CDTQ_JiSuan_ZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1);
  for (const auto& [Ex, flag] : {std::pair{10.0f, 1}, std::pair{100.0f, 0}}) {
    CDTQ_ZhongLi copy = w;
    j.m_fEx = Ex, j.m_fEy = 0, j.m_bHuaYi_OK[j.m_nCurGK] = 1 - flag, j.m_bOK_HuaYi = 1 - flag;
    j.HuaYi_YanSuan(&copy);
    EXPECT_EQ(j.m_bHuaYi_OK[j.m_nCurGK], flag) << Ex;
    EXPECT_EQ(j.m_bOK_HuaYi, flag) << Ex;  // the check's own verdict, called on its own
  }
}

// The sliding check opens its own part of the book, whoever asks for it.
TEST(GravityWall, SlidingCheckOpensItsPartOfTheBook) {
  CDTQ_ZhongLi w = Block();
  CDTQ_JiSuan_ZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1);
  wall_test::WorkFolder work;
  const std::string path = work.File("slide.txt");
  j.m_pFile = std::fopen(path.c_str(), "w");
  ASSERT_NE(j.m_pFile, nullptr);
  CDTQ_ZhongLi copy = w;
  j.HuaYi_YanSuan(&copy);
  std::fclose(j.m_pFile), j.m_pFile = nullptr;
  const std::string book = ReadBook(path);
  EXPECT_EQ(book.rfind("(一) 滑动稳定性验算\n    基底摩擦系数   = ", 0), 0u) << book;
}

// The foundation check opens its part of the book as the sliding check does.
TEST(GravityWall, FoundationCheckOpensItsPartOfTheBook) {
  CDTQ_ZhongLi w = Block();
  CDTQ_JiSuan_ZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1);
  wall_test::WorkFolder work;
  const std::string path = work.File("foundation.txt");
  j.m_pFile = std::fopen(path.c_str(), "w");
  ASSERT_NE(j.m_pFile, nullptr);
  CDTQ_ZhongLi copy = w;
  j.JiChu_YanSuan(&copy);
  std::fclose(j.m_pFile), j.m_pFile = nullptr;
  const std::string book = ReadBook(path);
  EXPECT_EQ(book, "(四) 基础强度验算\n    基础为天然地基，不作强度验算\n\n") << book;
}

// The core's sliding summary and governing key design see every case the wall's sliding check
// ran: a seismic block whose earthquake case slides while its ordinary case holds does not pass,
// and a designed key is the governing design.
TEST(GravityWall, CoresSlidingSummaryHoldsEveryCase) {
  struct Case {
    float mu;
    int ok0, ok1, all;
  } cases[] = {{0.5f, 1, 1, 1}, {0.3f, 1, 0, 0}};
  for (const Case& c : cases) {
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = 2.5f, w.m_fJiDiMoCa = c.mu;
    w.m_nHuanJing = 2, w.m_nLieDu = 3;
    w.m_DiZhen.SetD(3);
    w.m_DiZhen.m_fZhongYao = 1.0f, w.m_DiZhen.m_fCz = 0.25f;
    CDTQ_JiSuan_ZhongLi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << c.mu << j.m_strError.GetString();
    ASSERT_EQ(j.m_nGK, 2);
    EXPECT_EQ(j.m_nHuaYiNum, 2) << c.mu;
    EXPECT_EQ(j.m_bHuaYi_OK[0], c.ok0) << c.mu << " Kc " << j.m_fHuaYi_ZuHe[2][0];
    EXPECT_EQ(j.m_bHuaYi_OK[1], c.ok1) << c.mu << " Kc " << j.m_fHuaYi_ZuHe[2][1];
    EXPECT_EQ(j.HuaYi_Result(), c.all) << c.mu;
    // The last case's force, resistance and factor are the core's storage of the check.
    EXPECT_FLOAT_EQ(j.m_fHuaYi_JiSuan[0], j.m_fHuaYi_ZuHe[0][1]);
    EXPECT_FLOAT_EQ(j.m_fHuaYi_JiSuan[1], j.m_fHuaYi_ZuHe[1][1]);
    EXPECT_FLOAT_EQ(j.m_fHuaYi_JiSuan[2], j.m_fHuaYi_ZuHe[2][1]);
    // Run again on an ordinary site: its one case is all the summary holds.
    w.m_nHuanJing = 0, w.m_nLieDu = 0, w.m_fJiDiMoCa = 0.5f;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << c.mu << j.m_strError.GetString();
    EXPECT_EQ(j.m_nHuaYiNum, 1) << c.mu;
    EXPECT_EQ(j.HuaYi_Result(), 1) << c.mu;
  }

  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 2.0f, w.m_fJiDiMoCa = 0.3f;
  w.m_bTuSun = 1, w.m_nTuSunSheJi = 1, w.m_fDiJi_Fai = 30, w.m_fTuSun_Kp = 1;
  w.m_fTuSun_LaYingLi = 0.5f, w.m_fTuSun_JianYingLi = 0.5f;
  CDTQ_JiSuan_ZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  ASSERT_GE(j.m_TuSun[0].m_nState, 2);
  EXPECT_EQ(j.Out_Worst_Result_TuSun(), j.m_TuSun[0].m_nState);
  EXPECT_FLOAT_EQ(j.m_TuSun_Worst.m_fHT, j.m_TuSun[0].m_fHT);
}

// The slab check called on its own keeps its verdict and its results: 300 kN of wall 1.7 m and
// 10 kN of wedge 2.5 m from the front corner of a 3 m slab; the wedge's design factor is the one
// of the load between the wall top and the second plane (1.4), not the fill's weight (1.0).
TEST(GravityWall, FoundationCheckKeepsTheSlabsResultsAndItsVerdict) {
  CDTQ_ZhongLi w = Block();
  w.m_nJiChuLeiXing = 1, w.m_fZhongYaoXing = 1;
  CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
  s.m_fXuanTiaoChang = 0.5f, s.m_fGenBuGao = 0.5f, s.m_fDuanTouGao = 0.5f, s.m_fFy = 300, s.m_fAs = 50;
  s.m_fJianYingLi = 1.0f, s.m_fZhuLaYingLi = 0.5f;
  struct WallAndWedge : CDTQ_JiSuan_ZhongLi {
    int LiXi_JiSuan(CDTQ_ZhongLi*, FILE*, CRTF*) override {
      m_fQiangShen_W = 300, m_fQiangShen_X = 1.2f, m_fQiangDi_X2 = 0, m_fQiangDi_Y2 = -4, m_fQiangDi_X1 = 2.5f,
      m_fQiangDi_Y1 = -4;
      m_fDx_JiChu = 0.5f, m_fDy_JiChu = 0.5f;
      m_fG_DingTu = m_fG_TuXie = 10, m_fX_DingTu = m_fX_TuXie = 2.0f, m_fG_DingTu0 = 0;
      return 1;
    }
  };
  struct Case {
    const char* what;
    float shear;
    int ok;
  } cases[] = {{"sound slab", 1.0f, 1}, {"weak slab", 0.05f, 0}};
  for (const Case& c : cases) {
    s.m_fJianYingLi = c.shear;
    WallAndWedge j;
    j.m_pZhongLi = &w;
    j.m_nTuYaLiFangFa = 1;
    j.m_fFX_QiangZhong = 1.2f, j.m_fFX_TianTu = 1.0f, j.m_fFX_PoMianHeZai = 1.4f, j.m_fFX_DingHeZai = 1, j.m_fZuHeXiShu = 1;
    j.m_bOK_JiChu = 1 - c.ok;  // what an earlier case left
    EXPECT_EQ(j.JiChu_YanSuan(&w), c.ok) << c.what;
    EXPECT_EQ(j.m_bOK_JiChu, c.ok) << c.what;
    // N 310, M 1.7·300 + 2.5·10 = 535; design 1.2·300 + 1.4·10 = 374 and 1.2·510 + 1.4·25 = 647.
    const double N = 310, Zn = 535 / N, e = 1.5 - Zn, Nd = 374, Znd = 647 / Nd, ed = 1.5 - Znd;
    EXPECT_NEAR(j.m_fNd_JiChu, Nd, 1e-3) << c.what;
    EXPECT_NEAR(j.m_fMd_JiChu, 647, 1e-3) << c.what;
    EXPECT_NEAR(j.m_fZn_C, Zn, 1e-5) << c.what;
    EXPECT_NEAR(j.m_fe_C, e, 1e-5) << c.what;
    EXPECT_NEAR(j.m_fSigmaZhi_C, N / 3 * (1 + 2 * e), 1e-3) << c.what;
    EXPECT_NEAR(j.m_fSigmaZhong_C, N / 3 * (1 - 2 * e), 1e-3) << c.what;
    EXPECT_NEAR(j.m_fBd_JiChu, 3, 1e-6) << c.what;
    EXPECT_NEAR(j.m_fZnd_JiChu, Znd, 1e-5) << c.what;
    EXPECT_NEAR(j.m_fed_JiChu, ed, 1e-5) << c.what;
    EXPECT_NEAR(j.m_fSigmaZhi_JiChu_d, Nd / 3 * (1 + 2 * ed), 1e-3) << c.what;
    EXPECT_NEAR(j.m_fSigmaZhong_JiChu_d, Nd / 3 * (1 - 2 * ed), 1e-3) << c.what;
  }
}

// The sliding check at its edges: a factor equal to the required one fails, steps on rock are not
// checked at all, and the soil wedge under an inclined base weighs buoyant below the water behind.
TEST(GravityWall, SlidingCheckAtItsEdges) {
  wall_test::WorkFolder work;
  auto book = [&](CDTQ_JiSuan_ZhongLi& j, CDTQ_ZhongLi& w, int& result) {
    const std::string path = work.File("edge.txt");
    j.m_pFile = std::fopen(path.c_str(), "w");
    result = j.HuaYi_YanSuan(&w);
    std::fclose(j.m_pFile), j.m_pFile = nullptr;
    return ReadBook(path);
  };
  {
    // R = 0.5 · 260 = 130 kN against T = 100 kN: Kc 1.3, not above the required 1.3.
    CDTQ_ZhongLi w = Block();
    struct Pushed : CDTQ_JiSuan_ZhongLi {
      int LiXi_JiSuan(CDTQ_ZhongLi*, FILE*, CRTF*) override {
        m_fQiangShen_W = 260, m_fQiangShen_X = 1, m_fQiangDi_X2 = 0, m_fQiangDi_Y2 = -4, m_fQiangDi_X1 = 2,
        m_fQiangDi_Y1 = -4, m_fEx = 100, m_fEy = 0, m_fG_DingTu = 0;
        return 1;
      }
    } j;
    j.m_pZhongLi = &w, j.m_fKc = 1.3f;
    int result = -1;
    const std::string text = book(j, w, result);
    EXPECT_EQ(result, 0);
    EXPECT_FLOAT_EQ(j.m_fHuaYi_ZuHe[2][0], 1.3f);
    EXPECT_NE(text.find("    滑移力= 100.000(kN)  抗滑力= 130.000(kN)"), std::string::npos) << text;
    EXPECT_NE(text.find("滑移验算不满足: Kc = 1.300 <= 1.300"), std::string::npos) << text;
  }
  {
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = 2.5f, w.m_nJiChuLeiXing = 2;
    CDTQJc_TaiJie& f = w.m_JcTaiJie;
    f.m_nJieShu = 1, f.m_fH[0] = 1.0f, f.m_fJiXiongPoDu = 0.3f, f.m_fJinBian = 0.2f, f.m_fZhongBian = 0.1f,
    f.m_fGama = 23, f.m_nMaoGanNum = 0;
    CDTQ_JiSuan_ZhongLi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    CDTQ_ZhongLi copy = w;
    int result = -1;
    const std::string text = book(j, copy, result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(text, "(一) 滑动稳定性验算\n    因基础为台阶式基础，一般用于岩石地基，不验算滑移稳定性\n\n");
  }
  for (const int submerged : {0, 1}) {
    // Heel 0.5 m below the toe over 2.5 m: the wedge is 0.625 m² of foundation soil, 19 or 9 kN/m³.
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = 2.5f, w.m_fJiDiPoLv = 0.2f, w.m_fDiJi_Gama = 19, w.m_fDiJi_GamaF = 9, w.m_fDiJiMoCa2 = 0.4f;
    w.m_nHuanJing = submerged, w.m_fQiangDingBiaoGao = 100, w.m_fShuiWei_Nei = 99, w.m_fShuiWei_Wai = 90;
    CDTQ_JiSuan_ZhongLi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    const CDTQ_JiSuan::ShuiLi* water[4] = {&j.m_ShuiMian, &j.m_ShuiBei, &j.m_ShuiDi, &j.m_ShuiDing};
    double SY = 0;
    for (const CDTQ_JiSuan::ShuiLi* g : water) SY += (*g)[kPy];
    const double Ws = j.m_fHuaYi_DiJiTu_ZuHe[1][0] / 0.4 + SY - (j.m_fQiangShen_W + j.m_fG_DingTu + j.m_fEy);
    EXPECT_NEAR(Ws, 2.5 * 0.5 / 2 * (submerged ? 9 : 19), 0.01) << submerged;
  }
}

// Under the highway code the section's design axial force takes the soil wedge with the factor
// of the load between the wall top and the second plane (1.4 here), as the foundation check
// does, not with the fill's weight factor (1.0): a 2 m block cut 2 m down, its wedge 10 kN.
TEST(GravityWall, SectionDesignForceFactorsTheWedgeAsTheLoadUpToTheSecondPlane) {
  CDTQ_ZhongLi w = Block();
  w.m_nBiaoZhun = BZ_GONGLU, w.m_fZhongYaoXing = 1;
  w.m_bSheJiZhi = 0, w.m_fJiXian_Ya = 10, w.m_fKangLiXiShu = 2;
  CDTQ_JiSuan_ZhongLi j;
  j.m_pZhongLi = &w;
  j.m_nTuYaLiFangFa = 0, j.m_bDiErPoLieMian = 0;
  j.m_fEa = j.m_fEx = j.m_fEy = 0, j.m_fZy = 1;
  j.m_fG_DingTu = j.m_fG_DingTu0 = 0, j.m_fG_TuXie = 10, j.m_fX_TuXie = 1.5f;
  j.m_fFX_QiangZhong = 1.2f, j.m_fFX_TuYaLi = 1.4f, j.m_fFX_TianTu = 1.0f, j.m_fFX_PoMianHeZai = 1.4f;
  j.m_fFX_DingHeZai = 1, j.m_fZuHeXiShu = 1;
  CDTQ_ZhongLi cut = w;
  j.JieMian_YanSuan(&cut, 2, 2, 0);
  // The block above the section: 2 × 2 × 22 = 88 kN; Nd = 1.2·88 + 1.4·10.
  EXPECT_NEAR(j.m_fJM_QiangDu_ZuHe[0][0], 1.2 * 88 + 1.4 * 10, 1e-3);
}

// A calculation of its own that asks for the seismic force directly (as the anti-slide pile
// library does) puts the soil resting on the wall in the soil-on-top members: the force shakes
// it with the wall. Block 4 × 2.5 m, W = 220 kN at y = −2, 30 kN of soil at y = +1, coefficient
// 0.25·0.2: E = 0.05·250 = 12.5 kN at y = (−440 + 30)/250 = −1.64 m.
TEST(GravityWall, ADirectCallersSeismicForceShakesTheSoilItPutsOnTheWall) {
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 2.5f, w.m_nHuanJing = 2, w.m_nLieDu = 3;
  w.m_DiZhen.SetD(3);
  w.m_DiZhen.m_fZhongYao = 1.0f, w.m_DiZhen.m_fCz = 0.25f;
  CDTQ_JiSuan_ZhongLi j;
  j.m_pZhongLi = &w;
  float E, V, Xc, Yc;
  for (const float G : {0.0f, 30.0f}) {
    j.m_fG_DingTu = G, j.m_fX_DingTu = 2.0f, j.m_fY_DingTu = 1.0f;
    j.Get_Force_DiZhen(&w, -1, E, V, Xc, Yc);
    EXPECT_NEAR(E, 0.05 * (220 + G), 1e-3) << G;
    EXPECT_NEAR(Yc, (-440 + G * 1.0) / (220 + G), 1e-4) << G;
    EXPECT_NEAR(Xc, (220 * 1.25 + G * 2.0) / (220 + G), 1e-4) << G;
  }
}

// The seismic force is the coefficients times the weight, and only then the adjustment factor,
// each product rounded in turn: block 4 × 2.5 m (220 kN) with 4 kN of soil on it, factor 1.5.
// Taken the other way round the last bit differs (16.8000011 for 16.7999992 kN).
TEST(GravityWall, TheSeismicForceTakesTheAdjustmentFactorAfterTheWeight) {
  CDTQ_ZhongLi w = Block();
  w.m_fB_Ding = 2.5f, w.m_nHuanJing = 2, w.m_nLieDu = 3, w.m_fDiZhenTiaoZheng = 1.5f;
  w.m_DiZhen.SetD(3);
  w.m_DiZhen.m_fZhongYao = 1.0f, w.m_DiZhen.m_fCz = 0.25f;
  CDTQ_JiSuan_ZhongLi j;
  j.m_pZhongLi = &w;
  j.m_fG_DingTu = 4, j.m_fX_DingTu = 2.0f, j.m_fY_DingTu = 1.0f;
  float E, V, Xc, Yc;
  ASSERT_EQ(j.Get_Force_DiZhen(&w, -1, E, V, Xc, Yc), 1);
  volatile float kh = w.m_DiZhen.GetKh(), f = 1.5f, G = 224;
  const float coefficients = 1.0f * 0.25f * kh * 1.0f;
  const float want = coefficients * G * f;
  ASSERT_NE(want, coefficients * f * G) << "the fixture must tell the two orders apart";
  EXPECT_EQ(E, want);
  EXPECT_EQ(V, 0.0f);
}

// The key design asked by a caller writes its book whatever the item is named: the book's
// name is fixed and it lies in the work folder.
TEST(GravityWall, KeyDesignOfAnUnnamedItemStillWritesItsBook) {
  wall_test::WorkFolder work;
  CDTQ_ZhongLi w = Block();
  ASSERT_TRUE(w.m_strBaseName.IsEmpty());
  CDTQ_JiSuan_ZhongLi j;
  j.m_bTuSunSheJi = 1;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  const std::string book = ReadBook(work.File("TuSunDesign.dat"));
  EXPECT_NE(book.find("重力式挡土墙验算[执行标准：通用]"), std::string::npos) << book.substr(0, 200);
  EXPECT_NE(book.find("滑动稳定性验算"), std::string::npos);
  EXPECT_EQ(book.find("倾覆稳定性验算"), std::string::npos);
}

// After the run the object holds the earth-pressure height and thrust the last case left: its
// last section's, or the whole wall's when no section took one of its own. Rankine, level fill:
// block 4 m, Ex = ½·18·H²/3; above a toe step 0.5 m high H = 3.5 (36.75 kN); reckoned from the
// foundation's base on a base falling 0.2 over 2.5 m, the wall body over its level section,
// 4 m (48 kN), not the 4.5 m down to the heel (60.75 kN).
TEST(GravityWall, TheRunEndsHoldingTheHeightAndThrustOfItsLastSection) {
  struct Case {
    const char* what;
    float toeStep, baseFall;
    int fromFoundation;
    double H;
  } cases[] = {{"plain block", 0, 0, 0, 4.0},
               {"toe step", 0.5f, 0, 0, 3.5},
               {"from the foundation's base, inclined base", 0, 0.2f, 1, 4.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = 2.5f, w.m_fJiDiPoLv = c.baseFall, w.m_bJiChuDiQiSuan = c.fromFoundation;
    if (c.toeStep > 0) w.m_bTaiJie = 1, w.m_fB1 = 0.3f, w.m_fH1 = c.toeStep, w.m_fB2 = w.m_fH2 = 0;
    CDTQ_JiSuan_ZhongLi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    EXPECT_NEAR(j.m_fH1, c.H, 1e-4);
    EXPECT_NEAR(j.m_fEx, 0.5 * 18 * c.H * c.H / 3, 0.005 * 18 * c.H * c.H);
    EXPECT_NEAR(j.m_fZy, c.H / 3, 0.01);
  }
}

// The soil on the top weighs what its triangle gives, however little: the fill meets the top
// s from its back edge and rises 1 in 2, A = s²/4, G = 18·A (0.000648 kN at s = 12 mm).
TEST(GravityWall, SoilOnTheTopKeepsItsWeightHoweverSmall) {
  for (const double s : {0.012, 1.0}) {
    CDTQ_ZhongLi w = Block();
    w.m_fPoQiShiJuLi = static_cast<float>(s), w.m_PoXian[0].m_fDy = 5;
    CDTQ_JiSuan_ZhongLi j;
    j.m_pZhongLi = &w;
    ASSERT_EQ(j.LiXi_JiSuan(&w, nullptr, nullptr), 1);
    const double G = 18 * s * s / 4;
    EXPECT_NEAR(j.m_fG_DingTu, G, 0.01 * G) << s;
    EXPECT_NEAR(j.m_fG_DingTu0, G, 0.01 * G) << s;
  }
}

// The overturning and base checks open their own parts of the book, whoever asks for them.
TEST(GravityWall, OverturningAndBaseChecksOpenTheirPartsOfTheBook) {
  CDTQ_ZhongLi w = Block();
  CDTQ_JiSuan_ZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1);
  struct Case {
    const char* file;
    std::function<void(CDTQ_ZhongLi*)> check;
    const char* opening;
  } cases[] = {
      {"overturning.txt", [&](CDTQ_ZhongLi* m) { j.QingFu_YanSuan(m); },
       "(二) 倾覆稳定性验算\n    相对于墙趾点，墙身重力的力臂 Zw = "},
      {"base.txt", [&](CDTQ_ZhongLi* m) { j.DiJi_YanSuan(m); },
       "(三) 地基应力及偏心距验算\n    基础类型为天然地基，验算墙底偏心距及压应力\n"},
  };
  wall_test::WorkFolder work;
  for (const Case& c : cases) {
    const std::string path = work.File(c.file);
    j.m_pFile = std::fopen(path.c_str(), "w");
    ASSERT_NE(j.m_pFile, nullptr);
    CDTQ_ZhongLi copy = w;
    c.check(&copy);
    std::fclose(j.m_pFile), j.m_pFile = nullptr;
    const std::string book = ReadBook(path);
    EXPECT_EQ(book.rfind(c.opening, 0), 0u) << book;
  }
}

// Under the highway rules the soil wedge on the back goes with the combination's load between
// the top and the thrust's plane, not with the fill's weight: Rankine, back 1 : 0.25 over 4 m,
// wedge ½·4·1 = 2 m², 36 kN.
TEST(GravityWall, TheWedgeGoesWithTheLoadBetweenTheTopAndTheThrustsPlane) {
  struct Case {
    int fillWeight, wedgeLoad;
    double G;
  } cases[] = {{1, 0, 0.0}, {0, 1, 36.0}, {1, 1, 36.0}};
  for (const Case& c : cases) {
    CDTQ_ZhongLi w = Block();
    w.m_fBeiPo = 0.25f, w.m_fB_Ding = 1.0f, w.m_PoXian[0].m_fDx = 40;
    w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1;
    CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
    for (int i = 0; i < 9; ++i) z.m_bCanYu[i] = 0, z.m_fFenXiang[i] = 1;
    z.m_bCanYu[0] = z.m_bCanYu[4] = 1, z.m_fZuHeXiShu = 1;
    z.m_bCanYu[1] = c.fillWeight, z.m_bCanYu[3] = c.wedgeLoad;
    CDTQ_JiSuan_ZhongLi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    EXPECT_NEAR(j.m_fG_TuXie, c.G, 0.01 * 36) << c.fillWeight << c.wedgeLoad;
    EXPECT_NEAR(j.m_fG_DingTu, c.G, 0.01 * 36) << c.fillWeight << c.wedgeLoad;
  }
}

// Water standing 2 m over the top behind the wall presses on the back's extension up to the fill
// surface however short it is: the fill meets the top s from its back edge and rises 1 in 2, so the
// extension is s/2 high and takes ∫ 10·(2 − y) dy over it on top of the back's 160 kN.
TEST(GravityWall, WaterBehindPressesOnTheBacksExtensionHoweverShort) {
  struct Case {
    float s;
    double extra;
  } cases[] = {{0, 0}, {0.0008f, 10 * (2 * 0.0004 - 0.0004 * 0.0004 / 2)}, {0.5f, 10 * (2 * 0.25 - 0.25 * 0.25 / 2)}};
  for (const Case& c : cases) {
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = 2.5f, w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 100, w.m_fShuiWei_Nei = 102, w.m_fShuiWei_Wai = 90;
    w.m_fPoQiShiJuLi = c.s, w.m_PoXian[0].m_fDy = 5;
    CDTQ_JiSuan_ZhongLi j;
    j.m_pZhongLi = &w;
    float g[16];
    ASSERT_EQ(j.Get_Force_Shui(&w, g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8], g[9], g[10], g[11], g[12],
                               g[13], g[14], g[15]),
              1);
    EXPECT_NEAR(g[4], -(160 + c.extra), 0.002 + 0.002 * c.extra) << c.s;
  }
}

// The item's highway seismic switch (which the item sets from its standard) alone chooses the
// highway rules for the wall's seismic force: with it on, the design acceleration 0.1 and the
// distribution over the wall's own 4 m, ψ = 1 + (2/4)/3 at the centroid 2 m up; off, the
// intensity's coefficient 0.2 with ψ = 1. Block 4 × 2.5 m, W = 220 kN, Ci 1, Cz 0.25.
TEST(GravityWall, TheHighwaySeismicSwitchAloneChoosesTheHighwayRules) {
  struct Case {
    int standard, highwayRules;
    double E;
  } cases[] = {{BZ_TONGYONG, 0, 0.25 * 0.2 * 220},
               {BZ_TONGYONG, 1, 0.25 * 0.1 * (1 + 0.5 * 0.333333) * 220},
               {BZ_TIELU, 1, 0.25 * 0.1 * (1 + 0.5 * 0.333333) * 220}};
  for (const Case& c : cases) {
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = 2.5f, w.m_nBiaoZhun = c.standard, w.m_nHuanJing = 2, w.m_nLieDu = 3;
    w.m_DiZhen.SetD(3);
    w.m_DiZhen.m_fZhongYao = 1.0f, w.m_DiZhen.m_fCz = 0.25f, w.m_nDiJiTuLeiXing = 0;
    w.m_DiZhen.m_bGongLu2013 = c.highwayRules, w.m_DiZhen.m_fJSD = 0.1f;
    CDTQ_JiSuan_ZhongLi j;
    j.m_pZhongLi = &w;
    float E, V, Xc, Yc;
    j.Get_Force_DiZhen(&w, -1, E, V, Xc, Yc);
    if (c.standard == BZ_TIELU) {
      // The railway standard takes its Cz from its own table by the foundation soil.
      EXPECT_NEAR(E / w.m_DiZhen.Cz_TL(0), c.E / 0.25, 1e-3 * c.E / 0.25) << c.standard << c.highwayRules;
    } else {
      EXPECT_NEAR(E, c.E, 1e-3 * c.E) << c.standard << c.highwayRules;
    }
  }
}

// Under Coulomb the case keeps both planes' solutions. A back leaning 1 : 0.7 over level fill
// (φ 30°) lets the wedge slide on a second plane, which stands at 45° − φ/2 from the vertical on
// both sides: the adopted thrust is that plane's, and the first plane with it is at 30° too.
TEST(GravityWall, CoulombCaseKeepsBothPlanesSolutions) {
  CDTQ_ZhongLi w = Block();
  w.m_nTuYaLiFangFa = 0, w.m_fBeiPo = 0.7f, w.m_fB_Ding = 0.5f, w.m_fQiangBei_Delta = 30, w.m_PoXian[0].m_fDx = 40;
  CDTQ_JiSuan_ZhongLi j;
  CDTQ_ZhongLi model = w, copy = w;
  j.m_pZhongLi = &model;
  j.m_fAlfa = std::atan(0.7f), j.m_fDelta = 30 * 3.1415927f / 180;
  ASSERT_EQ(j.Cal_TuYaLi(0, -1, &copy), 1);
  ASSERT_TRUE(j.m_bDiErPoLieMian);
  EXPECT_FLOAT_EQ(j.m_fEa2, j.m_fEa);
  EXPECT_FLOAT_EQ(j.m_fEx2, j.m_fEx);
  EXPECT_FLOAT_EQ(j.m_fEy2, j.m_fEy);
  EXPECT_FLOAT_EQ(j.m_fZy2, j.m_fZy_TuYaLi);
  EXPECT_NEAR(j.m_fSita2, 30 * 3.14159265 / 180, 0.01);
  EXPECT_GT(j.m_fSita1, 0.1f);
  EXPECT_LT(j.m_fSita1, 1.5f);
  EXPECT_GT(j.m_fEa1, 0.0f);
}

// The second plane's angle stays with the case as its other values do, whether the plane formed
// or not: behind a back leaning 1 : 0.7 it forms, behind 1 : 0.1 (5.7°, still more than 2°) the
// search finds its plane no flatter than the back and the first plane's thrust is adopted.
TEST(GravityWall, CoulombCaseKeepsTheSecondPlanesAngleFormedOrNot) {
  const struct {
    float n;
    bool formed;
  } cases[] = {{0.7f, true}, {0.1f, false}};
  for (const auto& c : cases) {
    CDTQ_ZhongLi w = Block();
    w.m_nTuYaLiFangFa = 0, w.m_fBeiPo = c.n, w.m_fB_Ding = 0.5f, w.m_fQiangBei_Delta = 30, w.m_PoXian[0].m_fDx = 40;
    CDTQ_JiSuan_ZhongLi j;
    CDTQ_ZhongLi model = w, copy = w;
    j.m_pZhongLi = &model;
    j.m_fAlfa = std::atan(c.n), j.m_fDelta = 30 * 3.1415927f / 180;
    ASSERT_EQ(j.Cal_TuYaLi(0, -1, &copy), 1) << c.n;
    ASSERT_EQ(j.m_bDiErPoLieMian != 0, c.formed) << c.n;
    EXPECT_GT(j.m_TuYaLi2.m_fAlfa2, 0.0f) << c.n;
    EXPECT_FLOAT_EQ(j.m_fAlfa2_PoLie, j.m_TuYaLi2.m_fAlfa2) << c.n;
    EXPECT_FLOAT_EQ(j.m_fEa, c.formed ? j.m_fEa2 : j.m_fEa1) << c.n;
  }
}

// The force analysis leaves the wall body's area and centroid and the base's width with the
// case, the area also where the case leaves the weight out. A block 4 × 2.5 m; with its base
// falling 0.2 toward the heel a triangle 2.5 × 0.5 m joins it: A = 10.625 m², its centroid
// (10·(−2) + 0.625·(−12.5/3)) / 10.625 = −2.1275 m.
TEST(GravityWall, ForceAnalysisLeavesTheWallsAreaCentroidAndBaseWidth) {
  const struct {
    float fall;
    int weight;
    double A, Y, W;
  } cases[] = {{0, 1, 10, -2, 220}, {0.2f, 0, 10.625, -2.1275, 0}};
  for (const auto& c : cases) {
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = 2.5f, w.m_fJiDiPoLv = c.fall;
    CDTQ_JiSuan_ZhongLi j;
    j.m_pZhongLi = &w;
    j.m_bZH_QiangZhong = c.weight;
    ASSERT_EQ(j.LiXi_JiSuan(&w, nullptr, nullptr), 1);
    EXPECT_NEAR(j.m_fQiangShen_A, c.A, 1e-3) << c.fall;
    EXPECT_NEAR(j.m_fQiangShen_Y, c.Y, 1e-3) << c.fall;
    EXPECT_NEAR(j.m_fQiangShen_X, 1.25 + (c.fall > 0 ? 0.625 * (5.0 / 3 - 1.25) / 10.625 : 0), 1e-3) << c.fall;
    EXPECT_NEAR(j.m_fQiangShen_W, c.W, 1e-3) << c.fall;
    EXPECT_NEAR(j.m_fQiangDi_B, 2.5, 1e-4) << c.fall;
  }
}

// A base that takes no compressive force has no pressures: its combination keeps its own refusal and
// the summary speaks only of the combinations whose base pressures were found. A highway block whose
// top is lifted by 5000 kN in some of its two combinations.
TEST(GravityWall, SummaryPassesByABaseWithoutCompression) {
  const struct {
    int lifted[2];
    const char* worst;  // every bearing block's worst combination; null: none to name
  } cases[] = {
      {{0, 1}, "组合1(一般)"},
      {{1, 0}, "组合2(地震)"},
      {{1, 1}, nullptr},
  };
  for (const auto& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_ZhongLi w = Block();
    w.m_fB_Ding = 2.5f;
    w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 2;
    w.m_ZuHe[0].m_strZuHeMing = "一般", w.m_ZuHe[1].m_strZuHeMing = "地震";
    for (int n = 0; n < 2; ++n) {
      CDTQ_HeZaiZuHe& z = w.m_ZuHe[n];
      for (int i = 0; i < 9; ++i) z.m_bCanYu[i] = 0, z.m_fFenXiang[i] = 1;
      z.m_bCanYu[0] = z.m_bCanYu[4] = 1, z.m_fZuHeXiShu = 1;
    }
    w.m_nWaiLiNum = 1;
    CDTQ_WaiLi& f = w.m_WaiLi[0];
    f.m_fP = 5000, f.m_fJiao = 90, f.m_fX = 1, f.m_fY = 0;
    f.m_bCanYu[0] = c.lifted[0], f.m_bCanYu[1] = c.lifted[1];
    w.SetFileName("wall1");
    CDTQ_JiSuan_ZhongLi j;
    wall_test::Calculate(j, &w);
    const std::string book = ReadBook(work.File("wall1_ZL.TXT"));
    wall_test::ExpectBearingSummaryOfLiftedBases(book, j, c.lifted, c.worst);
  }
}

// Each check keeps its own verdict however it is called, over whatever an earlier one left: the
// block's overturning (Mr 176 about the toe against Mo = Ex·4/3) and its base (e against 0.25·2 m)
// hold under the thrust 48 kN and fail under 200 kN; the overturning check keeps its moments and
// factor for the case. On rock steps or an anchored cap no bearing is asked, and sliding on the
// steps is not checked: each holds whatever stood before.
TEST(GravityWall, ChecksCalledAloneKeepTheirOwnVerdicts) {
  CDTQ_ZhongLi w = Block();
  CDTQ_JiSuan_ZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1);
  for (const auto& [Ex, flag] : {std::pair{48.0f, 1}, std::pair{200.0f, 0}}) {
    CDTQ_ZhongLi copy = w;
    j.m_fEx = Ex, j.m_fEy = 0, j.m_fZy = 4 / 3.0f;
    j.m_bOK_QingFu = j.m_bOK_DiJi = 1 - flag;
    EXPECT_EQ(j.QingFu_YanSuan(&copy), flag) << Ex;
    EXPECT_EQ(j.m_bOK_QingFu, flag) << Ex;
    EXPECT_NEAR(j.m_fQingFu_JiSuan[0], Ex * 4 / 3.0, 1e-3) << Ex;
    EXPECT_NEAR(j.m_fQingFu_JiSuan[1], 176, 1e-3) << Ex;
    EXPECT_NEAR(j.m_fQingFu_JiSuan[2], 176 / (Ex * 4 / 3.0), 1e-4) << Ex;
    copy = w;
    EXPECT_EQ(j.DiJi_YanSuan(&copy), flag) << Ex;
    EXPECT_EQ(j.m_bOK_DiJi, flag) << Ex;
  }

  auto steps = [] {
    CDTQ_ZhongLi s = Block();
    s.m_fB_Ding = 2.5f, s.m_nJiChuLeiXing = 2;
    CDTQJc_TaiJie& f = s.m_JcTaiJie;
    f.m_nJieShu = 1, f.m_fH[0] = 1.0f, f.m_fJiXiongPoDu = 0.3f, f.m_fJinBian = 0.2f, f.m_fZhongBian = 0.1f,
    f.m_fGama = 23, f.m_nMaoGanNum = 0;
    return s;
  };
  auto cap = [] {
    CDTQ_ZhongLi s = Block();
    s.m_fB_Ding = 2.5f, s.m_nJiChuLeiXing = 4;
    CDTQJc_MaoZhuang& z = s.m_JcMaoZhuang;
    z.m_fJinBian = 0.5f, z.m_fGao = 1.0f, z.m_fGama = 25, z.m_nPaiShu = 1, z.m_fZongXiangJianJu = 1.0f,
    z.m_fJuBianYuan[0] = 0.5f;
    return s;
  };
  struct Case {
    const char* what;
    CDTQ_ZhongLi w;
  } cases[] = {{"steps", steps()}, {"cap", cap()}};
  for (Case& c : cases) {
    CDTQ_JiSuan_ZhongLi r;
    ASSERT_EQ(wall_test::Calculate(r, &c.w), 1) << c.what << r.m_strError.GetString();
    CDTQ_ZhongLi copy = c.w;
    r.m_bChengZai_OK = 0;
    r.DiJi_YanSuan(&copy);
    EXPECT_EQ(r.m_bChengZai_OK, 1) << c.what;
    if (c.w.m_nJiChuLeiXing != 2) continue;
    copy = c.w;
    r.m_bOK_HuaYi = 0;
    EXPECT_EQ(r.HuaYi_YanSuan(&copy), 1) << c.what;
    EXPECT_EQ(r.m_bOK_HuaYi, 1) << c.what;
  }
}
