// The prestressed-anchor wall against statics: the gravity wall of its outline
// pressed down by the anchors' prestress per metre.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "drawkit3d/messages.h"
#include "mfc/encoding.h"
#include "murus/jisuan_yuyingli.h"
#include "murus/jisuan_zhongli.h"
#include "murus/walls.h"
#include "wall_test_util.h"

namespace {
CDTQ_YuYingLi Wall() {
  CDTQ_YuYingLi w;
  w.m_nBiaoZhun = BZ_TONGYONG, w.m_nHuanJing = 0, w.m_nTuYaLiFangFa = 0;
  w.m_fTianTu_Fai = 30, w.m_fQiangBei_Delta = 15, w.m_fTianTu_Gama = 18, w.m_fTianTu_C = 0;
  w.m_fQiTi_Gama = 22, w.m_fJiDiMoCa = 0.5f;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 20, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 0;
  return w;
}

// The gravity wall of the anchored wall's outline, its loads and options, on natural ground
// without a key: what the anchored wall is with its prestress left out.
CDTQ_ZhongLi GravityTwin(const CDTQ_YuYingLi& m) {
  CDTQ_ZhongLi g;
  static_cast<CDTQ_Wall&>(g) = static_cast<const CDTQ_Wall&>(m);
  g.m_nType = DTQ_ZHONGLI;
  g.m_fH = m.m_fH, g.m_fB_Ding = m.m_fB_Ding, g.m_fMianPo = m.m_fMianPo, g.m_fBeiPo = m.m_fBeiPo;
  g.m_fJiDiPoLv = m.m_fJiDiPoLv, g.m_bTaiJie = m.m_bTaiJie, g.m_fB1 = m.m_fB1, g.m_fH1 = m.m_fH1;
  g.m_fB2 = m.m_fB2, g.m_fH2 = m.m_fH2, g.m_fB3 = g.m_fH3 = 0;
  g.m_bTaiJieMianPoTong = m.m_bTaiJieMianPoTong, g.m_fTaiJieMianPo = m.m_fTaiJieMianPo;
  g.m_nJiChuLeiXing = 0, g.m_bTuSun = 0;
  return g;
}

// Whether the last case run passed each of its checks.
bool LastCasePasses(const CDTQ_JiSuan_YuYingLi& j) {
  return j.m_bOK_HuaYi && j.m_bOK_QingFu && j.m_bOK_DiJi && j.m_bOK_JiChu && j.m_bOK_JieMian;
}
}  // namespace

TEST(AnchorWall, DefaultWallIsItsGravityOutlineUnderItsAnchors) {
  CDTQ_YuYingLi w = Wall();
  wall_test::WorkFolder work;
  CDTQ_JiSuan_YuYingLi j;
  w.m_strBaseName = "book";
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  // Outline and thrust of the default wall, worked out from its corners and the wedge.
  EXPECT_NEAR(j.m_fQiangShen_W / 22, 15.135, 0.002);
  EXPECT_NEAR(j.m_fQiangShen_X, 0.2818, 5e-4);
  const wall_test::Thrust t =
      wall_test::ThrustOfCase(enc::GbkToUtf8(wall_test::ReadBytes(work.File("book_YYL.TXT"))), 0);
  EXPECT_NEAR(t.Ex, 165.16, 0.3);
  EXPECT_NEAR(t.Ey, 81.66, 0.2);
  EXPECT_NEAR(t.Zy, 2.4156, 0.005);
  // 100 kN every 2 m: 50 kN per metre at 0.4 m inside the back's top corner.
  EXPECT_FLOAT_EQ(j.m_fG_MaoGan, 50);
  EXPECT_NEAR(j.m_fX_MaoGan, 0.26, 1e-5);
  // On the inclined base (1 : 0.2) the anchor force adds to the normal force and
  // takes from the driving force along the base.
  const double a = std::atan(0.2), c = std::cos(a), s = std::sin(a), W = j.m_fQiangShen_W + 50;
  const double Ex = t.Ex, Ey = t.Ey;
  const double R = 0.5 * (W * c + Ey * c + Ex * s), T = Ex * c - Ey * s - W * s;
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], R / T, 0.005);
  CDTQ_ZhongLi g = GravityTwin(w);
  CDTQ_JiSuan_ZhongLi plain;
  ASSERT_EQ(wall_test::Calculate(plain, &g), 1);
  EXPECT_NEAR(j.m_fN_C - plain.m_fN_C, 50 * c, 0.01);
  EXPECT_GT(j.m_fQingFu_ZuHe[2][0], plain.m_fQingFu_ZuHe[2][0]);
}

TEST(AnchorWall, SpacingOfNothingIsRefusedAndTheBookNamesTheWall) {
  CDTQ_YuYingLi w = Wall();
  w.m_fMaoGanJianJu = 0;
  CDTQ_JiSuan_YuYingLi j;
  EXPECT_EQ(wall_test::Calculate(j, &w), 0);
  EXPECT_NE(std::string(j.m_strError.GetString()).find("垂直预应力锚杆式挡土墙：锚杆间距"), std::string::npos);

  wall_test::WorkFolder work;
  CDTQ_YuYingLi b = Wall();
  b.SetFileName("yyl1");
  const CDTQ_YuYingLi before = b;
  CDTQ_JiSuan_YuYingLi k;
  ASSERT_EQ(wall_test::Calculate(k, &b), 1);
  EXPECT_EQ(b.m_fB_Ding, before.m_fB_Ding);
  std::ifstream in(work.File("yyl1_YYL.TXT"), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string book = enc::GbkToUtf8(ss.str());
  EXPECT_EQ(book.rfind("垂直预应力锚杆式挡土墙验算[执行标准：通用]\n", 0), 0u);
  EXPECT_NE(book.find("单位宽度内锚杆有效预拉力 = 50.000(kN)"), std::string::npos);
  EXPECT_TRUE(std::ifstream(work.File("yyl1_YYL_TYL1.DXF")).good());
}

// Anchors no wall can have are refused, naming their field, before anything is calculated or
// written; a prestress of nothing is a wall whose anchors are not yet tensioned, and it is checked.
TEST(AnchorWall, AnchorsNoWallCanHaveAreRefusedNamingTheirField) {
  const struct {
    float spacing, prestress;
    const char* field;  // empty: calculated
  } cases[] = {
      {0, 100, "锚杆间距"},
      {-2, 100, "锚杆间距"},
      {2, -10, "锚杆有效预拉力"},
      {2, std::nanf(""), "锚杆有效预拉力"},
      {2, 0, ""},
  };
  for (const auto& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_YuYingLi w = Wall();
    w.SetFileName("yyl1");
    w.m_fMaoGanJianJu = c.spacing, w.m_fYuLaLi = c.prestress, w.m_nJiChuLeiXing = 1, w.m_fBeiPo = 0.05f;
    CDTQ_JiSuan_YuYingLi j;
    // What an earlier run left: a cut's height, its start and angles, a canvas.
    CBase_SGT left;
    j.m_fH1 = 3, j.m_fDx0 = 0.7f, j.m_fAlfa = 0.4f, j.m_fDelta = 0.3f, j.m_pSGT = &left;
    const int r = wall_test::Calculate(j, &w);
    const std::string field = c.field;
    if (field.empty()) {
      ASSERT_EQ(r, 1) << j.m_strError.GetString();
      EXPECT_FLOAT_EQ(j.m_fG_MaoGan, 0);
      EXPECT_TRUE(std::ifstream(work.File("yyl1_YYL.TXT")).good());
      continue;
    }
    EXPECT_EQ(r, 0) << field;
    EXPECT_NE(std::string(j.m_strError.GetString()).find("垂直预应力锚杆式挡土墙：" + field), std::string::npos)
        << j.m_strError.GetString();
    // The run is set up on the whole wall before its anchors are refused, as before any other refusal.
    EXPECT_FLOAT_EQ(j.m_fH1, w.m_fH) << field;
    EXPECT_FLOAT_EQ(j.m_fDx0, 0) << field;
    EXPECT_FLOAT_EQ(j.m_fAlfa, std::atan(0.05f)) << field;
    EXPECT_FLOAT_EQ(j.m_fDelta, w.m_fQiangBei_Delta * 3.1415927f / 180) << field;
    EXPECT_EQ(j.m_pSGT, nullptr) << field;
    // Refused: the item keeps its foundation and no book or drawing is written.
    EXPECT_EQ(w.m_nJiChuLeiXing, 1) << field;
    EXPECT_FALSE(std::ifstream(work.File("yyl1_YYL.TXT")).good()) << field;
    EXPECT_FALSE(std::ifstream(work.File("yyl1_YYL_TYL1.DXF")).good()) << field;
  }
}

// A fill rising steeper than its friction angle has no Rankine pressure for the slope-line loads
// of the water-conservancy route: the run is refused with the message that says so and writes no
// book, but it has been set up on the whole wall, as every run is before its input is checked.
TEST(AnchorWall, SteepFillUnderRankineIsRefusedAfterTheRunIsSetUp) {
  wall_test::WorkFolder work;
  CDTQ_YuYingLi w = Wall();
  w.m_nBiaoZhun = BZ_SHUILI, w.m_nTuYaLiFangFa = 1, w.m_bDuoPoJuBu = 1;
  w.m_PoXian[0].m_fDx = 1, w.m_PoXian[0].m_fDy = 1;
  w.m_fBeiPo = 0.05f;
  w.SetFileName("yyl3");
  CDTQ_JiSuan_YuYingLi j;
  // What an earlier run left: a cut's height, its start and angles, a canvas, another wall.
  CBase_SGT left;
  CDTQ_YuYingLi other = Wall();
  j.m_fH1 = 3, j.m_fDx0 = 0.7f, j.m_fAlfa = 0.4f, j.m_fDelta = 0.3f, j.m_pSGT = &left, j.m_pYuYingLi = &other;
  EXPECT_EQ(j.JiSuan(&w), 0);
  EXPECT_EQ(std::string(j.m_strError.GetString()), "墙后填土坡线仰角大于填土内摩擦角或小于0(即出现反坡),\n建议采用库仑理论计算！");
  EXPECT_EQ(j.m_pYuYingLi, &w);
  EXPECT_FLOAT_EQ(j.m_fH1, w.m_fH);
  EXPECT_FLOAT_EQ(j.m_fDx0, 0);
  EXPECT_FLOAT_EQ(j.m_fAlfa, std::atan(0.05f));
  EXPECT_FLOAT_EQ(j.m_fDelta, 15 * 3.1415927f / 180);
  EXPECT_EQ(j.m_pSGT, nullptr);
  EXPECT_FALSE(std::ifstream(work.File("yyl3_YYL.TXT")).good());
  EXPECT_FALSE(std::ifstream(work.File("yyl3_YYL_TYL1.DXF")).good());
}

// A run that cannot end leaves the book text and the drawings of the last run that did byte for
// byte, and the caller's model as it was: whether its book cannot be written (a folder stands
// where it goes) or a case cannot form its thrust (a slope line falling away from the wall gives
// the wedge no surface to meet).
TEST(AnchorWall, RunThatCannotEndLeavesTheLastResults) {
  for (const bool noWedge : {false, true}) {
    wall_test::WorkFolder work;
    CDTQ_YuYingLi w = Wall();
    w.SetFileName("yyl2");
    CDTQ_JiSuan_YuYingLi good;
    ASSERT_EQ(wall_test::Calculate(good, &w), 1) << good.m_strError.GetString();
    const std::vector<std::string> names = {"yyl2_YYL_TYL1.DXF", "yyl2_YYL.TXT", w.m_strResultRtf[0].GetString()};
    std::vector<std::string> before;
    for (const std::string& n : names) {
      before.push_back(wall_test::ReadBytes(work.File(n)));
      ASSERT_FALSE(before.back().empty()) << n;
    }
    CDTQ_YuYingLi other = w;
    other.m_fH = 7, other.m_nJiChuLeiXing = 3;
    if (noWedge) {
      other.m_PoXian[0].m_fDx = 1, other.m_PoXian[0].m_fDy = -20;
    } else {
      const std::string rtf = work.File(names[2]);
      ASSERT_EQ(std::remove(rtf.c_str()), 0);
      std::filesystem::create_directory(rtf);
    }
    CDTQ_JiSuan_YuYingLi j;
    EXPECT_EQ(j.JiSuan(&other), 0) << noWedge;
    if (noWedge) {
      EXPECT_NE(std::string(j.m_strError.GetString()).find("土压力计算失败"), std::string::npos);
    }
    // The folder in the book's place stays a folder.
    for (size_t i = 0; i < (noWedge ? names.size() : 2); ++i)
      EXPECT_TRUE(wall_test::ReadBytes(work.File(names[i])) == before[i]) << noWedge << " " << names[i];
    EXPECT_EQ(other.m_nJiChuLeiXing, 3) << noWedge;
    EXPECT_EQ(other.m_fH, 7) << noWedge;
  }
}

// Sizing works on the gravity outline and writes back only the top width and the steps.
TEST(AnchorWall, SizedWallPassesEveryCaseWhenRecalculated) {
  CDTQ_YuYingLi w = Wall();
  w.m_nBiaoZhun = BZ_TIELU, w.m_fB_Ding = 0.5f, w.m_fYuLaLi = 20;
  w.m_nJiSuanMuBiao = 1;
  const CDTQ_YuYingLi before = w;
  CDTQ_JiSuan_YuYingLi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  EXPECT_GT(w.m_fB_Ding, before.m_fB_Ding);
  EXPECT_EQ(w.m_fYuLaLi, before.m_fYuLaLi);
  w.m_nJiSuanMuBiao = 0;
  CDTQ_JiSuan_YuYingLi again;
  ASSERT_EQ(wall_test::Calculate(again, &w), 1);
  ASSERT_EQ(again.m_nGK, 1);
  EXPECT_TRUE(LastCasePasses(again));
}

// The anchors stand at their distance inside the back's top corner of the wall being checked: a
// sizing that widens the wall moves them with the back, so each case's final check is the check
// of the wall entered at the sizes reached.
TEST(AnchorWall, SizedWallIsCheckedWithItsAnchorsWhereTheSizedBackPutsThem) {
  for (int standard : {BZ_TONGYONG, BZ_TIELU}) {
    CDTQ_YuYingLi w = Wall();
    w.m_nBiaoZhun = standard, w.m_fB_Ding = 0.5f, w.m_fYuLaLi = 20, w.m_nJiSuanMuBiao = 1, w.m_fJiDiMoCa = 0.4f;
    CDTQ_JiSuan_YuYingLi sized;
    ASSERT_EQ(wall_test::Calculate(sized, &w), 1) << sized.m_strError.GetString();
    ASSERT_GT(w.m_fB_Ding, 0.52f) << standard;  // widened, and the anchors with it
    EXPECT_NEAR(sized.m_fX_MaoGan, w.m_fB_Ding - w.m_fDingWeiJuLi, 1e-5) << standard;
    w.m_nJiSuanMuBiao = 0;
    CDTQ_JiSuan_YuYingLi entered;
    ASSERT_EQ(wall_test::Calculate(entered, &w), 1);
    ASSERT_EQ(entered.m_nGK, sized.m_nGK);
    for (int i = 0; i < sized.m_nGK; ++i) {
      EXPECT_FLOAT_EQ(sized.m_fQingFu_ZuHe[2][i], entered.m_fQingFu_ZuHe[2][i]) << standard << "/" << i;
      EXPECT_FLOAT_EQ(sized.m_fQingFu_ZuHe[1][i], entered.m_fQingFu_ZuHe[1][i]) << standard << "/" << i;
      EXPECT_FLOAT_EQ(sized.m_fPianXinJu[i], entered.m_fPianXinJu[i]) << standard << "/" << i;
    }
  }
}

// The anchored wall has no foundation of its own: its book goes from the base pressure straight
// to the wall-base section, numbered four, the step top five, and the overall stability after them.
TEST(AnchorWall, SectionsAreNumberedWithoutAFoundationCheck) {
  struct Case {
    bool toeSteps;
    std::vector<const char*> inOrder;
  } cases[] = {
      {false,
       {"(三) 地基应力及偏心距验算\n", "(四) 墙底截面强度验算\n", "(五) 整体稳定验算", "    各组合最不利结果",
        "(三) 地基验算", "(四) 墙底截面强度验算\n[容许应力法]", "(五) 整体稳定验算"}},
      {true,
       {"(四) 墙底截面强度验算\n", "(五) 台顶截面强度验算\n", "(六) 整体稳定验算", "    各组合最不利结果",
        "(四) 墙底截面强度验算\n[容许应力法]", "(五) 台顶截面强度验算\n[容许应力法]", "(六) 整体稳定验算"}},
  };
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_YuYingLi w = Wall();
    w.m_bTaiJie = c.toeSteps, w.m_fB1 = 0.3f, w.m_fH1 = 0.5f;
    w.m_bZTWD = 1, w.m_nZTWD_MuBiao = 2, w.m_fZTWD_AnQuan = 1.0f;
    w.m_fYuanXinX = 1.0f, w.m_fYuanXinY = 4.0f, w.m_fBanJing = w.Get_H_Qiang() + 7;
    w.SetFileName("yyl1");
    CDTQ_JiSuan_YuYingLi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    std::ifstream in(work.File("yyl1_YYL.TXT"), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string book = enc::GbkToUtf8(ss.str());
    size_t at = 0;
    for (const char* t : c.inOrder) {
      const size_t next = book.find(t, at);
      ASSERT_NE(next, std::string::npos) << t << "\n" << book.substr(at);
      at = next + 1;
    }
    EXPECT_NE(book.find("\n[容许应力法]:\n    法向应力检算:\n"), std::string::npos);
    for (const char* t : {"基础强度验算", "(四) 基础验算", "(六) 墙底截面", "(七) 整体稳定验算", "\n[容许应力法]: \n    法向"})
      EXPECT_EQ(book.find(t), std::string::npos) << t;
    EXPECT_TRUE(std::ifstream(work.File("yyl1_YYL_ZTWD0.DXF")).good());  // the first combination's number
  }
}

// The base-pressure section of the anchored wall names its natural base, tells the vertical force
// on the base whichever width of an inclined base is taken, and judges the toe, the heel and the
// mean pressure each on a line of its own; under the highway code the closing overturning
// equation heads with the section's indent.
TEST(AnchorWall, BasePressureSectionTellsTheBaseForceAndEachBearingVerdict) {
  struct Case {
    const char* name;
    int standard, projected;
    const char* width;
  } cases[] = {
      {"inclined width", BZ_TONGYONG, 0, "    取倾斜基底的倾斜宽度验算地基承载力和偏心距\n"},
      {"plan width", BZ_TONGYONG, 1, "    取倾斜基底的水平投影宽度验算地基承载力和偏心距\n"},
      {"highway", BZ_GONGLU, 0, "    取倾斜基底的倾斜宽度验算地基承载力和偏心距\n"},
  };
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_YuYingLi w = Wall();
    w.m_nBiaoZhun = c.standard, w.m_nJiDiKuanDu = c.projected;
    if (c.standard == BZ_GONGLU) {
      w.m_nZuHeNum = 1;
      CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
      for (int i = 0; i < CDTQ_HeZaiZuHe::kItems; ++i) z.m_bCanYu[i] = 0, z.m_fFenXiang[i] = 1;
      z.m_bCanYu[0] = z.m_bCanYu[4] = 1, z.m_fFenXiang[0] = 1.2f, z.m_fFenXiang[4] = 1.4f, z.m_fZuHeXiShu = 1;
    }
    w.SetFileName("yyl1");
    CDTQ_JiSuan_YuYingLi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << c.name << j.m_strError.GetString();
    std::ifstream in(work.File("yyl1_YYL.TXT"), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string book = enc::GbkToUtf8(ss.str());
    char n[200], toe[200], heel[200], mean[200];
    std::snprintf(n, sizeof n, "    作用于基础底的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", j.m_fN_C, j.m_fM_C);
    std::snprintf(toe, sizeof toe, "    墙趾处地基承载力验算满足:  压应力=%.3f <= %.3f(kPa)\n", j.m_fYingLi_QiangZhi[0],
                  j.m_fRongXu_QiangZhi[0]);
    std::snprintf(heel, sizeof heel, "    墙踵处地基承载力验算满足:  压应力=%.3f <= %.3f(kPa)\n", j.m_fYingLi_QiangZhong[0],
                  j.m_fRongXu_QiangZhong[0]);
    std::snprintf(mean, sizeof mean, "    地基平均承载力验算满足:  压应力=%.3f <= %.3f(kPa)\n", j.m_fYingLi_PingJun[0],
                  j.m_fRongXu_PingJun[0]);
    size_t at = book.find("(三) 地基应力及偏心距验算\n");
    ASSERT_NE(at, std::string::npos) << c.name;
    for (const char* t : {"    基础为天然地基，验算墙底偏心距及压应力\n", c.width, static_cast<const char*>(n),
                          "    基础底面合力作用点距离基础趾点的距离 Zn = ", "    基底压应力: 趾部=",
                          "    作用于基底的合力偏心距验算满足:   e=", static_cast<const char*>(toe),
                          static_cast<const char*>(heel), static_cast<const char*>(mean), "(四) 墙底截面强度验算\n"}) {
      const size_t next = book.find(t, at);
      ASSERT_NE(next, std::string::npos) << c.name << ": " << t << "\n" << book.substr(at, 1500);
      at = next + 1;
    }
    for (const char* t : {"基础类型为", "法向合力", "    地基承载力验算满足\n"}) EXPECT_EQ(book.find(t), std::string::npos) << c.name << t;
    const bool highway = c.standard == BZ_GONGLU;
    EXPECT_EQ(book.find("\n    倾覆稳定方程验算最不利为：组合1(") != std::string::npos, highway) << c.name;
    EXPECT_EQ(book.find("\n    滑动稳定方程验算最不利为：组合1(") != std::string::npos, highway) << c.name;
  }
}

// Water standing 1 m over the top of the wall (the fill starts at the back's top corner, so the
// whole top width carries it) joins the water under the base: in the overturning check the
// two turn the wall as one group, so the top water's weight offsets the uplift instead of
// counting among the resisting moments. Without prestress the anchored wall is its gravity
// outline, whose check counts the top water apart: both moments differ by the top water's.
TEST(AnchorWall, WaterOnTheTopTurnsTheWallWithTheUpliftAsOneGroup) {
  CDTQ_YuYingLi w = Wall();
  w.m_fYuLaLi = 0;
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 100, w.m_fShuiWei_Wai = 101, w.m_fShuiWei_Nei = 98;
  w.m_fPoQiShiJuLi = 0;
  CDTQ_JiSuan_YuYingLi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  CDTQ_ZhongLi g = GravityTwin(w);
  CDTQ_JiSuan_ZhongLi plain;
  ASSERT_EQ(wall_test::Calculate(plain, &g), 1);
  // 10 kN/m3 over the top width b at b/2 from the face's top corner, about the toe.
  const double b = w.m_fB_Ding, top = 10 * 1.0 * b * (0.5 * b - j.m_fQiangDi_X2);
  ASSERT_EQ(j.m_nGK, 1);
  ASSERT_GT(j.m_ShuiDi[kPy], top / (0.5 * b - j.m_fQiangDi_X2));  // the uplift outweighs the top water
  EXPECT_NEAR(plain.m_fQingFu_ZuHe[1][0] - j.m_fQingFu_ZuHe[1][0], top, 0.05);
  EXPECT_NEAR(plain.m_fQingFu_ZuHe[0][0] - j.m_fQingFu_ZuHe[0][0], top, 0.05);
  // Forces and the base pressure take the same sums either way.
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], plain.m_fHuaYi_ZuHe[2][0], 1e-4);
  EXPECT_NEAR(j.m_fPianXinJu[0], plain.m_fPianXinJu[0], 1e-4);
}

// The anchored wall stands on natural ground whatever foundation the item names: the book shows
// the inclined base that the checks take, and no foundation, for every foundation type.
TEST(AnchorWall, BookShowsTheBaseTheChecksTakeOnEveryFoundation) {
  auto run = [](int foundation, std::string& book) {
    wall_test::WorkFolder work;
    CDTQ_YuYingLi w = Wall();
    w.m_nJiChuLeiXing = foundation;
    w.SetFileName("yyl1");
    CDTQ_JiSuan_YuYingLi j;
    EXPECT_EQ(wall_test::Calculate(j, &w), 1) << foundation << j.m_strError.GetString();
    EXPECT_FLOAT_EQ(w.m_fJiDiPoLv, 0.2f);  // the item keeps what was entered
    std::ifstream in(work.File("yyl1_YYL.TXT"), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    book = enc::GbkToUtf8(ss.str());
    return j.m_fHuaYi_ZuHe[2][0];
  };
  std::string natural;
  const float kc = run(0, natural);
  for (int foundation = 1; foundation <= 4; ++foundation) {
    std::string book;
    EXPECT_FLOAT_EQ(run(foundation, book), kc) << foundation;
    EXPECT_NE(book.find("    墙底倾斜坡率: 0.200:1\n"), std::string::npos) << foundation;
    EXPECT_EQ(book.find("土压力起算点"), std::string::npos) << foundation;
    EXPECT_EQ(book.find(" 基础类型: "), std::string::npos) << foundation;
  }
}

// The anchors' line stands in every force analysis of the book, with its force per metre and
// its lever; a prestress of nothing still shows, as 0, and leaves the results as the wall alone.
TEST(AnchorWall, EveryForceAnalysisBooksTheAnchorsForcePerMetre) {
  struct Case {
    float prestress, spacing;
    const char* line;
  };
  const Case cases[] = {
      {100, 2, "    单位宽度内锚杆有效预拉力 = 50.000(kN) 力臂=0.260(m)(相对于墙面坡上角点)\n"},
      {90, 1.5f, "    单位宽度内锚杆有效预拉力 = 60.000(kN) 力臂=0.260(m)(相对于墙面坡上角点)\n"},
      {0, 2, "    单位宽度内锚杆有效预拉力 = 0.000(kN) 力臂=0.260(m)(相对于墙面坡上角点)\n"},
  };
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_YuYingLi w = Wall();
    w.m_fYuLaLi = c.prestress, w.m_fMaoGanJianJu = c.spacing;
    CDTQ_JiSuan_YuYingLi j;
    int result = 0;
    const std::string book = wall_test::CalculateBook(work, j, w, result);
    ASSERT_EQ(result, 1) << c.prestress << " " << j.m_strError.GetString();
    ASSERT_NE(book.find("墙身截面积 = "), std::string::npos) << c.prestress;
    EXPECT_NE(book.find(c.line), std::string::npos) << c.prestress;
    // As many anchor lines as force analyses.
    size_t analyses = 0, anchors = 0;
    const std::string head = "\n    墙身截面积 = ";  // a force analysis, not a section's weight above its cut
    for (size_t p = book.find(head); p != std::string::npos; p = book.find(head, p + 1)) ++analyses;
    for (size_t p = book.find("单位宽度内锚杆有效预拉力"); p != std::string::npos; p = book.find("单位宽度内锚杆有效预拉力", p + 1))
      ++anchors;
    EXPECT_EQ(anchors, analyses) << c.prestress;
    if (c.prestress == 0) {
      CDTQ_ZhongLi g = GravityTwin(w);
      CDTQ_JiSuan_ZhongLi plain;
      ASSERT_EQ(wall_test::Calculate(plain, &g), 1);
      EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], plain.m_fHuaYi_ZuHe[2][0], 1e-4);
      EXPECT_NEAR(j.m_fQingFu_ZuHe[2][0], plain.m_fQingFu_ZuHe[2][0], 1e-4);
      EXPECT_NEAR(j.m_fPianXinJu[0], plain.m_fPianXinJu[0], 1e-5);
    }
  }
}

// The force analysis holds the wall down with the anchors of the wall it is given: on its own, and
// on an object that has already run another item.
TEST(AnchorWall, ForceAnalysisTakesTheAnchorsOfTheWallItAnalyses) {
  CDTQ_YuYingLi w = Wall();
  w.m_fYuLaLi = 100, w.m_fMaoGanJianJu = 2, w.m_fB_Ding = 1.2f, w.m_fDingWeiJuLi = 0.3f;
  CDTQ_YuYingLi other = Wall();
  other.m_fYuLaLi = 90, other.m_fMaoGanJianJu = 1.5f, other.m_fDingWeiJuLi = 0.1f;
  wall_test::WorkFolder work;
  CDTQ_JiSuan_YuYingLi fresh, used;
  ASSERT_EQ(used.JiSuan(&other), 1) << used.m_strError.GetString();
  for (CDTQ_JiSuan_YuYingLi* j : {&fresh, &used}) {
    ASSERT_EQ(j->LiXi_JiSuan(&w, nullptr), 1);
    // 100 kN every 2 m at 1.2 - 0.3 m from the face, on top of the soil the wall carries.
    EXPECT_NEAR(j->m_fG_MaoGan, 50, 1e-4);
    EXPECT_NEAR(j->m_fX_MaoGan, 0.9, 1e-5);
    EXPECT_NEAR(j->m_fG_ShuXiang, j->m_fG_DingTu + 50, 1e-3);
    EXPECT_NEAR(j->m_fX_ShuXiang * j->m_fG_ShuXiang, j->m_fX_DingTu * j->m_fG_DingTu + 50 * 0.9, 1e-2);
  }
}

// With the seismic trace on, the wall's seismic force is followed from its factors: the soil on
// and behind the wall shakes with it, the anchors' prestress does not.
TEST(AnchorWall, SeismicTraceFollowsTheForceWithoutTheAnchors) {
  CDTQ_YuYingLi w = Wall();
  w.m_nHuanJing = 2, w.m_nLieDu = 3;
  w.m_DiZhen.SetD(3);
  w.m_DiZhen.m_fZhongYao = 1.0f, w.m_DiZhen.m_fCz = 0.25f;
  w.m_nTuYaLiFangFa = 1;  // the soil between the back and the vertical through the heel shakes with the wall
  struct Trace {
    float W, Wj, Wt, G, hi, Ci, Cz, Kn, psi, G2, f, E;
  };
  auto traces = [](const CDTQ_YuYingLi& m, CDTQ_JiSuan_YuYingLi& j) {
    ClearMessageLog();
    EXPECT_EQ(wall_test::Calculate(j, m), 1) << j.m_strError.GetString();
    std::vector<Trace> out;
    for (const JsMessage& l : MessageLog()) {
      const std::string t = l.text.GetString();
      if (l.level != 1 || t.rfind("Gi = W+Wjc+Wtu = ", 0) != 0) continue;
      Trace r{};
      EXPECT_EQ(std::sscanf(t.c_str(), "Gi = W+Wjc+Wtu = %f+%f+%f = %f, hi = %f", &r.W, &r.Wj, &r.Wt, &r.G, &r.hi), 5) << t;
      const size_t k = t.find("地震力系数 = ");
      EXPECT_NE(k, std::string::npos) << t;
      if (k != std::string::npos) {
        EXPECT_EQ(std::sscanf(t.c_str() + k + std::strlen("地震力系数 = "), "%f×%f×%f×%f×%f×%f = %f", &r.Ci, &r.Cz, &r.Kn, &r.psi,
                              &r.G2, &r.f, &r.E),
                  7)
            << t;
      }
      out.push_back(r);
    }
    return out;
  };
  CDTQ_JiSuan_YuYingLi quiet;
  EXPECT_TRUE(traces(w, quiet).empty());
  w.m_nDiZhenKaiGuan = 1;
  CDTQ_JiSuan_YuYingLi j;
  const std::vector<Trace> lines = traces(w, j);
  ASSERT_FALSE(lines.empty());
  const Trace& t = lines.front();
  EXPECT_NEAR(t.W, j.m_fQiangShen_W, 2e-3 * j.m_fQiangShen_W);
  EXPECT_FLOAT_EQ(t.Wj, 0);
  EXPECT_GT(t.Wt, 1);  // the soil, never the 50 kN of the anchors
  EXPECT_NEAR(t.G, t.W + t.Wt, 2e-3);
  EXPECT_FLOAT_EQ(t.Ci, 1);
  EXPECT_FLOAT_EQ(t.Cz, 0.25f);
  EXPECT_FLOAT_EQ(t.Kn, 0.2f);
  EXPECT_NEAR(t.E, t.Ci * t.Cz * t.Kn * t.psi * t.G * t.f, 2e-3);
  // The centroid's height above the base is the wall's height with the centroid's (negative) y.
  EXPECT_GT(t.hi, 0);
  EXPECT_LT(t.hi, w.m_fH);
  EXPECT_NEAR(t.E, j.m_fDiZhen_Px, 2e-3);  // the force the last case took
}

// Under Rankine the thrust acts on the vertical through the heel, from the fill surface above the
// wall top down to the heel: on a fill rising 1 in 3 from the back's top corner that vertical is
// the wall's 5 m and the 1.25 / 3 m of fill above its top.
TEST(AnchorWall, RankineThrustReachesUpToTheFillAboveTheHeel) {
  CDTQ_YuYingLi w = Wall();
  w.m_nTuYaLiFangFa = 1;
  w.m_fH = 5, w.m_fB_Ding = 1, w.m_fBeiPo = 0.25f, w.m_fMianPo = 0, w.m_fJiDiPoLv = 0, w.m_bTaiJie = 0;
  w.m_fPoQiShiJuLi = 0, w.m_PoXian[0].m_fDx = 30, w.m_PoXian[0].m_fDy = 10;
  CDTQ_JiSuan_YuYingLi j;
  wall_test::WorkFolder work;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  const double beta = std::atan(1.0 / 3), phi = 30 * 3.14159265358979 / 180, c = std::cos(beta);
  const double r = std::sqrt(c * c - std::cos(phi) * std::cos(phi)), Ka = c * (c - r) / (c + r);
  const double Hv = 5 + 1.25 / 3, Ea = 0.5 * 18 * Hv * Hv * Ka;
  EXPECT_NEAR(wall_test::ThrustOfCase(book, 0).Ea, Ea, 0.005 * Ea);
  EXPECT_NE(book.find("  [土压力计算] 计算高度为 5.417(m)处的朗肯主动土压力\n"), std::string::npos);
}

// The slip circle's drawing carries the combination's number, which differs from its place in the
// list wherever the list skips numbers; the earth-pressure drawing keeps the place.
TEST(AnchorWall, SlipCircleDrawingIsNamedByTheCombinationsNumber) {
  struct Case {
    int standard, site;
    std::vector<int> numbers;
    std::vector<const char*> absent;
  } cases[] = {
      {BZ_TONGYONG, 0, {0}, {"yyl1_YYL_ZTWD1.DXF"}},
      {BZ_TONGYONG, 2, {0, 1}, {"yyl1_YYL_ZTWD2.DXF"}},
      {BZ_TIELU, 2, {0, 4}, {"yyl1_YYL_ZTWD1.DXF", "yyl1_YYL_ZTWD2.DXF"}},
  };
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_YuYingLi w = Wall();
    w.m_nBiaoZhun = c.standard, w.m_nHuanJing = c.site, w.m_nLieDu = 3;
    w.m_bZTWD = 1, w.m_nZTWD_MuBiao = 2, w.m_fZTWD_AnQuan = 1.0f;
    w.m_fYuanXinX = 1.0f, w.m_fYuanXinY = 4.0f, w.m_fBanJing = w.Get_H_Qiang() + 7;
    w.SetFileName("yyl1");
    CDTQ_JiSuan_YuYingLi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    ASSERT_EQ(j.m_nGK, static_cast<int>(c.numbers.size())) << c.standard << "/" << c.site;
    for (size_t p = 0; p < c.numbers.size(); ++p) {
      EXPECT_EQ(j.m_nCode[p], c.numbers[p]);
      const std::string circle = "yyl1_YYL_ZTWD" + std::to_string(c.numbers[p]) + ".DXF";
      EXPECT_TRUE(std::ifstream(work.File(circle)).good()) << circle;
      const std::string thrust = "yyl1_YYL_TYL" + std::to_string(p + 1) + ".DXF";
      EXPECT_TRUE(std::ifstream(work.File(thrust)).good()) << thrust;
    }
    for (const char* f : c.absent) EXPECT_FALSE(std::ifstream(work.File(f)).good()) << f;
  }
}

// A run that ends leaves the item on the natural base it was checked on, with each combination's
// allowable values as calculated; a refused run leaves every one of them as it was.
TEST(AnchorWall, CallersModelTakesTheNaturalBaseAndEachCombinationsAllowableValues) {
  struct Case {
    int standard, site, foundation;
  } cases[] = {{BZ_TONGYONG, 0, 1}, {BZ_TONGYONG, 2, 3}, {BZ_TIELU, 2, 4}};
  for (const Case& c : cases) {
    CDTQ_YuYingLi w = Wall();
    w.m_nBiaoZhun = c.standard, w.m_nHuanJing = c.site, w.m_nLieDu = 3, w.m_nJiChuLeiXing = c.foundation;
    for (CDTQ_HeZaiZuHe& z : w.m_ZuHe) z.m_fXiShuA = z.m_fXiShuB = z.m_fXiShuC = z.m_fXiShuD = 9;
    CDTQ_YuYingLi refused = w;
    refused.m_fMaoGanJianJu = 0;
    CDTQ_JiSuan_YuYingLi r;
    EXPECT_EQ(r.JiSuan(&refused), 0);
    EXPECT_EQ(refused.m_nJiChuLeiXing, c.foundation);
    EXPECT_EQ(refused.m_ZuHe[0].m_fXiShuA, 9);

    CDTQ_JiSuan_YuYingLi j;
    ASSERT_EQ(j.JiSuan(&w), 1) << j.m_strError.GetString();
    EXPECT_EQ(w.m_nJiChuLeiXing, 0) << c.foundation;
    ASSERT_EQ(w.m_nZuHeNum, j.m_nGK);
    for (int i = 0; i < j.m_nGK; ++i) {
      EXPECT_EQ(std::string(w.m_ZuHe[i].m_strZuHeMing.GetString()), j.m_strGK[i].GetString());
      // The code's [Kc] and [K0] of an ordinary, an additional or a seismic case, not the 9 planted.
      const float Kc = w.m_ZuHe[i].m_fXiShuA, K0 = w.m_ZuHe[i].m_fXiShuB;
      const float* o = G_DTQ_Option.m_fValue;
      const bool known = c.standard == BZ_TIELU
                             ? (Kc == 1.3f && K0 == 1.6f) || (Kc == 1.2f && K0 == 1.4f) || (Kc == 1.1f && K0 == 1.2f)
                             : (Kc == o[0] && K0 == o[1]) || (Kc == o[4] && K0 == o[5]);
      EXPECT_TRUE(known) << i << ": " << Kc << ", " << K0;
      EXPECT_NE(w.m_ZuHe[i].m_fXiShuD, 9) << i;
    }
  }
}

// Toe-step sizes entered with the steps switched off are cleared for the calculation, and a run
// that ends leaves the item so; a refused one leaves them as entered.
TEST(AnchorWall, StepSizesOfStepsSwitchedOffAreClearedInTheItem) {
  CDTQ_YuYingLi w = Wall();
  w.m_bTaiJie = 0, w.m_fB1 = 0.3f, w.m_fH1 = 0.45f, w.m_fB2 = 0.2f, w.m_fH2 = 0.3f;
  CDTQ_YuYingLi refused = w;
  refused.m_fMaoGanJianJu = 0;
  CDTQ_JiSuan_YuYingLi r;
  EXPECT_EQ(r.JiSuan(&refused), 0);
  EXPECT_FLOAT_EQ(refused.m_fB1, 0.3f);
  EXPECT_FLOAT_EQ(refused.m_fH2, 0.3f);
  CDTQ_JiSuan_YuYingLi j;
  ASSERT_EQ(j.JiSuan(&w), 1) << j.m_strError.GetString();
  for (const float v : {w.m_fB1, w.m_fH1, w.m_fB2, w.m_fH2}) EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(w.m_bTaiJie, 0);
}

namespace {
// A highway anchored wall with one load on its level fill; its first combination's thrust.
float HighwayThrust(int method, float baseSlope, int kind, float h0) {
  CDTQ_YuYingLi w = Wall();
  w.m_nBiaoZhun = BZ_GONGLU, w.m_nTuYaLiFangFa = method, w.m_fJiDiPoLv = baseSlope;
  w.m_PoXian[0].m_nTuZhuNum = 1;
  CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[0];
  t.m_nGongLu = kind, t.m_fH0 = h0, t.m_fJuLi = 0, t.m_fB0 = w.m_PoXian[0].m_fDx;
  wall_test::WorkFolder work;
  CDTQ_JiSuan_YuYingLi j;
  w.m_strBaseName = "book";
  EXPECT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  return static_cast<float>(
      wall_test::ThrustOfCase(enc::GbkToUtf8(wall_test::ReadBytes(work.File("book_YYL.TXT"))), 0).Ex);
}
}  // namespace

// The vehicle load behind a wall goes by the wall's height (20 kPa up to 2 m, 10 kPa from 10 m):
// an inclined base that puts the heel deeper does not make the wall taller for its traffic.
TEST(AnchorWall, VehicleLoadByHeightTakesTheWallsHeight) {
  const float H = CDTQ_YuYingLi().m_fH, q = 10 + 10 * (10 - H) / 8;  // kPa, H between 2 and 10 m
  struct Case {
    int method;
    float baseSlope;
  } cases[] = {{0, 0}, {0, 0.2f}, {1, 0}, {1, 0.2f}};
  for (const Case& c : cases) {
    const float byHeight = HighwayThrust(c.method, c.baseSlope, 14, 0);
    const float asColumn = HighwayThrust(c.method, c.baseSlope, 12, q / Wall().m_fTianTu_Gama);
    const float none = HighwayThrust(c.method, c.baseSlope, 12, 0);
    EXPECT_GT(byHeight, none + 10) << c.method << "/" << c.baseSlope;
    EXPECT_NEAR(byHeight, asColumn, 0.01) << c.method << "/" << c.baseSlope;
  }
}

// A highway vehicle spreads along the wall over the height its thrust is worked out for: on an
// imaginary back that height reaches up to the rising fill above the heel, as the book heads it.
TEST(AnchorWall, VehicleSpreadsOverTheHeightOfItsThrust) {
  const float rise = 2, run = 20, beta = std::atan2(rise, run), tan30 = std::tan(0.5235988f);
  for (int method : {0, 1}) {
    wall_test::WorkFolder work;
    CDTQ_YuYingLi w = Wall();
    w.m_nBiaoZhun = BZ_GONGLU, w.m_nTuYaLiFangFa = method, w.m_fJiDiPoLv = 0;
    w.m_PoXian[0].m_fDx = run, w.m_PoXian[0].m_fDy = rise, w.m_PoXian[0].m_nTuZhuNum = 1;
    CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[0];
    t.m_nGongLu = 9, t.m_fJuLi = 0.5f;  // a class whose spread grows with depth below the load
    CDTQ_JiSuan_YuYingLi j;
    int r = 0;
    const std::string book = wall_test::CalculateBook(work, j, w, r);
    ASSERT_EQ(r, 1) << j.m_strError.GetString();
    const size_t at = book.find("布置宽度B0="), hcAt = book.find("[土压力计算] 计算高度为 ", at);
    ASSERT_NE(at, std::string::npos);
    ASSERT_NE(hcAt, std::string::npos);
    EXPECT_NE(book.rfind("        公路-II级\n", at), std::string::npos);  // the class is named above its spread
    float B0 = 0, L0 = 0, hc = 0;
    ASSERT_EQ(std::sscanf(book.c_str() + at, "布置宽度B0=%f(m) 分布长度L0=%f(m)", &B0, &L0), 2);
    ASSERT_EQ(std::sscanf(book.c_str() + hcAt, "[土压力计算] 计算高度为 %f(m)", &hc), 1);
    if (method != 0) {
      EXPECT_GT(hc, w.m_fH + 0.1f);  // the fill above the heel counts
    }
    // The load's middle stands above the wall top by the slope over its distance and half its width.
    const float yc = std::sin(beta) * (t.m_fJuLi + B0 / 2);
    EXPECT_NEAR(L0, std::min(13 + 2 * (hc / 2 + yc) * tan30, 20.0f), 0.002) << method;
  }
}

// A sizing that finds no passing size is told as such, and the run still checks and books the wall
// at the sizes it reached, which the item keeps.
TEST(AnchorWall, SizingThatFindsNoSizeBooksAndKeepsTheSizesReached) {
  wall_test::WorkFolder work;
  CDTQ_YuYingLi w = Wall();
  w.m_nJiSuanMuBiao = 1, w.m_fChengZaiLi = 1;  // no width carries the base on 1 kPa
  w.SetFileName("yyl1");
  CDTQ_JiSuan_YuYingLi j;
  ASSERT_EQ(j.JiSuan(&w), 1) << j.m_strError.GetString();
  // From 0.5 m in steps of 1 m up to the 10 m limit.
  EXPECT_NEAR(w.m_fB_Ding, 10.5f, 1e-4);
  bool told = false;
  for (const JsMessage& m : MessageLog())
    told = told || (m.level == 201 && std::string(m.text.GetString()) == "自动设计截面失败，请您手动设计 !");
  EXPECT_TRUE(told);
  std::ifstream in(work.File("yyl1_YYL.TXT"), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string book = enc::GbkToUtf8(ss.str());
  EXPECT_NE(book.find("第 1 种情况:  一般情况\n"), std::string::npos);
  EXPECT_NE(book.find("地基平均承载力验算不满足"), std::string::npos);
  EXPECT_EQ(book.find("自动设计截面失败"), std::string::npos);
  EXPECT_NE(book.find("    墙顶宽: 10.500(m)\n"), std::string::npos);  // the wall the book checks
}

// The highway code judges a section by its limit states: a wall-base section beyond an allowable
// stress but within its design strength and stability passes, the allowable line still booked in
// red. The codes that judge by allowable stresses fail the same section.
TEST(AnchorWall, HighwaySectionPassesOnItsLimitStatesBeyondAnAllowableStress) {
  struct Case {
    int standard;
    bool passes;
  } cases[] = {{BZ_GONGLU, true}, {BZ_TONGYONG, false}, {BZ_SHUILI, false}};
  for (const Case& c : cases) {
    CDTQ_YuYingLi w = Wall();
    w.m_nBiaoZhun = c.standard, w.m_fJiDiPoLv = 0, w.m_fB_Ding = 1.2f;
    w.m_fRongXu_Ya = 60;  // kPa: the wall base's compression is well beyond it
    CDTQ_JiSuan_YuYingLi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    ASSERT_GT(j.m_fSigma1_GK[0][0], 60 * w.m_ZuHe[0].m_fXiShuF[0]) << c.standard;
    if (c.standard == BZ_GONGLU) {
      ASSERT_LE(j.m_fJM_QiangDu_ZuHe[0][0], j.m_fJM_ZongWan_ZuHe[0][0]);  // within strength and stability
      ASSERT_LE(j.m_fJM_ZongWan_ZuHe[0][0], j.m_fJM_QiangDuR_ZuHe[0][0]);
    }
    EXPECT_EQ(j.m_bOK_JieMian, c.passes) << c.standard;
    if (c.passes) {
      EXPECT_TRUE(j.m_bOK_HuaYi && j.m_bOK_QingFu && j.m_bOK_DiJi) << c.standard;  // the section decides the case
    }
    // The last case stands or falls with its section.
    EXPECT_EQ(LastCasePasses(j), c.passes && j.m_bOK_HuaYi && j.m_bOK_QingFu && j.m_bOK_DiJi) << c.standard;
  }
}

// The sliding forces stand on the line right above their verdict, with no empty line between:
// a factor when the wall is pushed along its base, the note on a negative force when the
// anchors press it back up the inclined base.
TEST(AnchorWall, SlidingForcesStandRightAboveTheirVerdict) {
  struct Case {
    float prestress;
    const char* verdict;
  } cases[] = {{100, "    滑移验算满足: Kc =  "}, {5000, "    滑移力为负值，不计算抗滑移稳定安全系数！\n"}};
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_YuYingLi w = Wall();
    w.m_fYuLaLi = c.prestress;
    CDTQ_JiSuan_YuYingLi j;
    int result = 0;
    const std::string book = wall_test::CalculateBook(work, j, w, result);
    ASSERT_EQ(result, 1) << c.prestress << " " << j.m_strError.GetString();
    EXPECT_EQ(j.m_fHuaYi_ZuHe[0][0] < 0, c.prestress > 1000) << c.prestress;
    char line[300];
    std::snprintf(line, sizeof line, "    滑移力= %.3f(kN)  抗滑力= %.3f(kN)\n%s", j.m_fHuaYi_ZuHe[0][0], j.m_fHuaYi_ZuHe[1][0], c.verdict);
    const size_t at = book.find("(一) 滑动稳定性验算");
    ASSERT_NE(at, std::string::npos) << c.prestress;
    EXPECT_LT(book.find(line, at), book.find("(二) 倾覆稳定性验算", at)) << c.prestress << "\n" << book.substr(at, 600);
  }
}

namespace {
// The earth-pressure block of the book from its heading to the line after its last result.
std::string ThrustBlock(const std::string& book, size_t from) {
  const size_t at = book.find("  [土压力计算] 计算高度为 ", from);
  if (at == std::string::npos) return "";
  size_t end = at;
  for (size_t p = book.find("Ea=", at); p != std::string::npos && p < book.find("\n    墙身截面积", at) &&
                                         p < book.find("  [强度验算]", at);
       p = book.find("Ea=", p + 1))
    end = book.find('\n', p);
  return book.substr(at, end - at);
}
}  // namespace

// Above the toe steps the section's thrust is that of a wall as high as the section: under the
// highway code its traffic goes by that height, and on an imaginary back it spreads over the
// height up to the fill above the section's heel. So the section's thrust equals the whole
// thrust of the same wall built only that high.
TEST(AnchorWall, ThrustAboveTheToeStepsIsThatOfAWallAsHighAsTheSection) {
  struct Case {
    int method, kind;
    float rise, baseSlope;
  } cases[] = {{0, 14, 0, 0}, {1, 14, 0, 0}, {1, 9, 2, 0}, {0, 9, 2, 0}, {0, 14, 0, 0.2f}, {1, 9, 2, 0.2f}};
  for (const Case& c : cases) {
    auto wall = [&](bool steps) {
      CDTQ_YuYingLi w = Wall();
      // The section is a level cut whatever the base below it.
      w.m_nBiaoZhun = BZ_GONGLU, w.m_nTuYaLiFangFa = c.method, w.m_fJiDiPoLv = steps ? c.baseSlope : 0;
      w.m_PoXian[0].m_fDy = c.rise, w.m_PoXian[0].m_nTuZhuNum = 1;
      CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[0];
      t.m_nGongLu = c.kind, t.m_fJuLi = 0.5f, t.m_fB0 = 3;
      w.m_bTaiJie = steps, w.m_fB1 = steps ? 0.3f : 0, w.m_fH1 = steps ? 1.5f : 0, w.m_fB2 = w.m_fH2 = 0;
      if (!steps) w.m_fH -= 1.5f;
      return w;
    };
    wall_test::WorkFolder work;
    CDTQ_JiSuan_YuYingLi stepped, low;
    int r1 = 0, r2 = 0;
    const std::string withSteps = wall_test::CalculateBook(work, stepped, wall(true), r1);
    const std::string asHigh = wall_test::CalculateBook(work, low, wall(false), r2);
    ASSERT_EQ(r1, 1) << stepped.m_strError.GetString();
    ASSERT_EQ(r2, 1) << low.m_strError.GetString();
    const size_t section = withSteps.find("(五) 台顶截面强度验算\n");
    ASSERT_NE(section, std::string::npos) << c.method << "/" << c.kind;
    const std::string above = ThrustBlock(withSteps, section), whole = ThrustBlock(asHigh, 0);
    ASSERT_FALSE(whole.empty()) << c.method << "/" << c.kind;
    EXPECT_EQ(above, whole) << c.method << "/" << c.kind << "/" << c.baseSlope;
    // The calculation keeps the thrust it formed last, the section's of the last case.
    EXPECT_NEAR(stepped.m_fEa, low.m_fEa, 1e-3) << c.method << "/" << c.kind << "/" << c.baseSlope;
    EXPECT_NEAR(stepped.m_fZy, low.m_fZy, 1e-4) << c.method << "/" << c.kind << "/" << c.baseSlope;
    EXPECT_EQ(stepped.m_bDiErPoLieMian, low.m_bDiErPoLieMian) << c.method << "/" << c.kind;
  }
}

// Each section's results stay with the calculation as the last case left them: its height, width,
// eccentricity and lever, its stresses face and back side, its shear stress and each verdict. A
// base section beyond a small allowable compression fails it; under the highway code the limit
// states still let it pass.
TEST(AnchorWall, SectionsKeepTheirResultsAndVerdicts) {
  struct Case {
    int standard;
    float allowed;  // kPa, 0: the wall's own
    int compression, strength, whole;
  } cases[] = {{BZ_TONGYONG, 0, 1, 1, 1}, {BZ_TONGYONG, 60, 0, 1, 0}, {BZ_GONGLU, 60, 0, 1, 1}};
  for (const Case& c : cases) {
    CDTQ_YuYingLi w = Wall();
    w.m_nBiaoZhun = c.standard, w.m_fJiDiPoLv = 0, w.m_fB_Ding = 1.2f;
    w.m_bTaiJie = 1, w.m_fB1 = 0.3f, w.m_fH1 = 1.5f, w.m_fB2 = w.m_fH2 = 0;
    if (c.allowed > 0) w.m_fRongXu_Ya = c.allowed;
    wall_test::WorkFolder work;
    CDTQ_JiSuan_YuYingLi j;
    w.m_strBaseName = "book";
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    const int k = j.m_nGK - 1;
    ASSERT_GE(k, 0);
    const std::string last = wall_test::CaseOfBook(enc::GbkToUtf8(wall_test::ReadBytes(work.File("book_YYL.TXT"))), k);
    EXPECT_FLOAT_EQ(j.m_fJM_H[0], w.m_fH) << c.standard;
    EXPECT_FLOAT_EQ(j.m_fJM_H[1], w.m_fH - 1.5f) << c.standard;
    for (int s = 0; s < 2; ++s) {
      const float B = j.m_fJM_B[s], e = j.m_fJM_e[s];
      // The width the book tells for the section.
      size_t at = 0;
      for (int i = 0; i <= s && at != std::string::npos; ++i) at = last.find("截面宽度   B  = ", at + (i ? 1 : 0));
      ASSERT_NE(at, std::string::npos) << c.standard << "/" << s;
      EXPECT_NEAR(B, wall_test::NumberAfter(last.substr(at), "截面宽度   B  = "), 5e-4) << c.standard << "/" << s;
      EXPECT_FLOAT_EQ(e, j.m_fJM_e_ZuHe[k][s]) << c.standard << "/" << s;
      EXPECT_NEAR(j.m_fJM_Zn[s], B / 2 - e, 1e-4) << c.standard << "/" << s;
      // Face and back as they fall: the face side takes the resultant's eccentricity towards the toe.
      const float N = (j.m_fJM_Sigma1[s] + j.m_fJM_Sigma2[s]) / 2 * B;
      EXPECT_GT(N, 0) << c.standard << "/" << s;
      EXPECT_NEAR(j.m_fJM_Sigma1[s], N / B * (1 + 6 * e / B), 0.01) << c.standard << "/" << s;
      EXPECT_FLOAT_EQ(std::max(j.m_fJM_Sigma1[s], j.m_fJM_Sigma2[s]), j.m_fSigma1_GK[k][s]) << c.standard << "/" << s;
      EXPECT_FLOAT_EQ(j.m_fJM_Tau[s], j.m_fTau_GK[k][s]) << c.standard << "/" << s;
    }
    EXPECT_EQ(j.m_bJM_Ya[0], c.compression) << c.standard << "/" << c.allowed;
    EXPECT_EQ(j.m_bJM_QiangDu[0], c.strength) << c.standard << "/" << c.allowed;
    EXPECT_EQ(j.m_bJM_ZongWan[0], c.strength) << c.standard << "/" << c.allowed;
    EXPECT_EQ(j.m_bJM_OK[0], c.whole) << c.standard << "/" << c.allowed;
    EXPECT_EQ(j.m_bJM_PianXin[0] && j.m_bJM_La[0] && j.m_bJM_Jian[0], 1) << c.standard << "/" << c.allowed;
  }
}

// With two toe steps on an inclined base and water on both sides, the anchored wall without
// prestress is its gravity twin in every check: its heel and toe are the corners its own outline
// puts there, and each check's forces, factors, pressures and sections come out the same.
TEST(AnchorWall, SteppedWallOnAnInclinedBaseIsItsGravityTwinCheckForCheck) {
  struct Case {
    int standard, method;
    float b2, h2;
  } cases[] = {{BZ_TONGYONG, 0, 0.2f, 0.4f}, {BZ_GONGLU, 0, 0, 0}, {BZ_TIELU, 1, 0.2f, 0.4f}};
  for (const Case& c : cases) {
    CDTQ_YuYingLi w = Wall();
    w.m_nBiaoZhun = c.standard, w.m_nTuYaLiFangFa = c.method, w.m_fYuLaLi = 0;
    w.m_fJiDiPoLv = 0.2f, w.m_fB_Ding = 1.0f;
    w.m_bTaiJie = 1, w.m_fB1 = 0.3f, w.m_fH1 = 0.5f, w.m_fB2 = c.b2, w.m_fH2 = c.h2;
    w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 100, w.m_fShuiWei_Wai = 95.5f, w.m_fShuiWei_Nei = 97;
    w.m_fPoQiShiJuLi = 0;
    CDTQ_JiSuan_YuYingLi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    // Toe by the steps' corners (face 1:0.25 followed by the steps), heel where the back 1:0.2
    // from the top's back corner meets the base rising 0.2 per metre from the toe.
    const double H = w.m_fH, n = 0.25, h12 = 0.5 + c.h2;
    const double x5 = c.h2 > 0 ? -(H - h12) * n - c.b2 - c.h2 * n : -(H - 0.5) * n;
    const double toe = x5 - 0.3 - 0.5 * n, t = (1.0 - toe + 0.2 * H) / (1 - 0.2 * 0.2);
    EXPECT_NEAR(j.m_fQiangDi_X2, toe, 1e-5) << c.standard;
    EXPECT_NEAR(j.m_fQiangDi_Y2, -H, 1e-5) << c.standard;
    EXPECT_NEAR(j.m_fQiangDi_X1, toe + t, 1e-4) << c.standard;
    EXPECT_NEAR(j.m_fQiangDi_Y1, -H - 0.2 * t, 1e-4) << c.standard;

    CDTQ_ZhongLi g = GravityTwin(w);
    CDTQ_JiSuan_ZhongLi plain;
    ASSERT_EQ(wall_test::Calculate(plain, &g), 1);
    ASSERT_EQ(j.m_nGK, plain.m_nGK);
    // The water of the last case; each case's forces below carry its own.
    EXPECT_NEAR(j.m_ShuiMian[kPx], plain.m_ShuiMian[kPx], 1e-3) << c.standard;
    EXPECT_NEAR(j.m_ShuiBei[kPx], plain.m_ShuiBei[kPx], 1e-3) << c.standard;
    EXPECT_NEAR(j.m_ShuiDi[kPy], plain.m_ShuiDi[kPy], 1e-3) << c.standard;
    for (int k = 0; k < j.m_nGK; ++k) {
      const std::string at = std::to_string(c.standard) + "/" + std::to_string(k);
      EXPECT_NEAR(j.m_fHuaYi_ZuHe[0][k], plain.m_fHuaYi_ZuHe[0][k], 1e-3) << at;
      EXPECT_NEAR(j.m_fHuaYi_ZuHe[1][k], plain.m_fHuaYi_ZuHe[1][k], 1e-3) << at;
      EXPECT_NEAR(j.m_fHuaYi_DiJiTu_ZuHe[2][k], plain.m_fHuaYi_DiJiTu_ZuHe[2][k], 1e-4) << at;
      EXPECT_NEAR(j.m_fQingFu_ZuHe[1][k], plain.m_fQingFu_ZuHe[1][k], 1e-2) << at;
      EXPECT_NEAR(j.m_fQingFu_ZuHe[0][k], plain.m_fQingFu_ZuHe[0][k], 1e-2) << at;
      EXPECT_NEAR(j.m_fPianXinJu[k], plain.m_fPianXinJu[k], 1e-5) << at;
      EXPECT_NEAR(j.m_fYingLi_QiangZhi[k], plain.m_fYingLi_QiangZhi[k], 1e-2) << at;
      EXPECT_NEAR(j.m_fYingLi_QiangZhong[k], plain.m_fYingLi_QiangZhong[k], 1e-2) << at;
      for (int s = 0; s < 2; ++s) {
        EXPECT_NEAR(j.m_fSigma1_GK[k][s], plain.m_fSigma1_GK[k][s], 1e-2) << at << "/" << s;
        EXPECT_NEAR(j.m_fLaYingLi_GK[k][s], plain.m_fLaYingLi_GK[k][s], 1e-2) << at << "/" << s;
        EXPECT_NEAR(j.m_fTau_GK[k][s], plain.m_fTau_GK[k][s], 1e-2) << at << "/" << s;
      }
    }
  }
}

// A sliding force that rounding leaves a hair below zero is a zero force: the factor is R over
// the small divisor and the wall passes with an ordinary factor. Only a force that truly points
// away from the fill takes the large factor, with its note. On an inclined base the sliding in
// the foundation soil takes the same guard.
TEST(AnchorWall, SlidingForceNearZeroIsTakenAsTheSmallDivisor) {
  CDTQ_YuYingLi w = Wall();
  w.m_fJiDiPoLv = 0;
  CDTQ_JiSuan_YuYingLi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  // Friction of the wall's weight and the loads on it, anchors included (Ey set to nothing).
  const double R = 0.5 * (j.m_fQiangShen_W + j.m_fG_ShuXiang);
  struct Case {
    float Ex;
    double Kc;
    int ok;
  } cases[] = {
      {-0.000005f, R / 0.00001, 1},  // within the divisor's band: an ordinary factor
      {0.0f, R / 0.00001, 1},
      {-10.0f, 1e8, 1},      // away from the fill: cannot slide
      {300.0f, R / 300, 0},  // below 1.3
  };
  for (const Case& c : cases) {
    CDTQ_YuYingLi copy = w;
    j.m_fEx = c.Ex, j.m_fEy = 0;
    EXPECT_EQ(j.HuaYi_YanSuan(&copy), c.ok) << c.Ex;
    EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][j.m_nCurGK], c.Kc, 1e-4 * c.Kc) << c.Ex;
  }
  // On the inclined base the driving force along the base is the weight's share down the
  // slope; in the soil below it is the thrust alone.
  CDTQ_YuYingLi inclined = Wall();
  CDTQ_JiSuan_YuYingLi k;
  ASSERT_EQ(wall_test::Calculate(k, &inclined), 1) << k.m_strError.GetString();
  CDTQ_YuYingLi copy = inclined;
  k.m_fEx = -0.000005f, k.m_fEy = 0;
  k.HuaYi_YanSuan(&copy);
  const int g = k.m_nCurGK;
  ASSERT_GT(k.m_fHuaYi_DiJiTu_ZuHe[1][g], 100);
  EXPECT_NEAR(k.m_fHuaYi_DiJiTu_ZuHe[2][g], k.m_fHuaYi_DiJiTu_ZuHe[1][g] / 0.00001, 1e-4 * k.m_fHuaYi_DiJiTu_ZuHe[2][g]);
  EXPECT_EQ(k.m_bOK_HuaYi_DiJiTu, 1);
}

// The force analysis leaves the horizontal base width heel − toe with the calculation; the base
// check takes its eccentricity over the inclined length (or, by the item's option, the horizontal
// projection), and the closing summary limits that eccentricity by a share of the same width.
TEST(AnchorWall, SummaryLimitsTheEccentricityByTheWidthItWasFormedOver) {
  struct Case {
    int projection;
    bool inclinedLength;
  } cases[] = {{0, true}, {1, false}};
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_YuYingLi w = Wall();
    w.m_nJiDiKuanDu = c.projection;
    CDTQ_JiSuan_YuYingLi j;
    int result = 0;
    const std::string book = wall_test::CalculateBook(work, j, w, result);
    ASSERT_EQ(result, 1) << j.m_strError.GetString();
    const double dx = j.m_fQiangDi_X1 - j.m_fQiangDi_X2, dy = j.m_fQiangDi_Y1 - j.m_fQiangDi_Y2;
    EXPECT_NEAR(j.m_fB_JiDi, dx, 1e-5) << c.projection;
    const double B = c.inclinedLength ? std::hypot(dx, dy) : dx;
    const size_t summary = book.find("各组合最不利结果");
    ASSERT_NE(summary, std::string::npos);
    const std::string line = "作用于基底的合力偏心距验算满足:   e=";
    const size_t at = book.find(line, summary);
    ASSERT_NE(at, std::string::npos) << c.projection;
    float e = 0, ke = 0, b = 0, lim = 0;
    ASSERT_EQ(std::sscanf(book.c_str() + at + line.size(), "%f <= %f*%f = %f", &e, &ke, &b, &lim), 4);
    EXPECT_NEAR(b, B, 0.0015) << c.projection;
    EXPECT_NEAR(lim, ke * B, 0.0015) << c.projection;
    EXPECT_NEAR(e, std::fabs(j.m_fPianXinJu[0]), 0.0015) << c.projection;
  }
}

// Under the highway code each thrust's heading stands above the lines its case's vehicle
// conversion writes, the whole wall's and the section's above the toe steps alike, and the
// thrust's own lines follow them.
TEST(AnchorWall, ThrustHeadingStandsAboveTheCasesLoadConversion) {
  wall_test::WorkFolder work;
  CDTQ_YuYingLi w = Wall();
  w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1;
  w.m_PoXian[0].m_nTuZhuNum = 1, w.m_PoXian[0].m_TuZhu[0].m_nGongLu = 14;
  w.m_PoXian[0].m_TuZhu[0].m_fJuLi = 0.5f, w.m_PoXian[0].m_TuZhu[0].m_fB0 = 3;
  CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
  for (int i = 0; i < 9; ++i) z.m_bCanYu[i] = 0, z.m_fFenXiang[i] = 1;
  z.m_bCanYu[0] = z.m_bCanYu[4] = z.m_bCanYu[5] = 1, z.m_fZuHeXiShu = 1;
  w.m_bTaiJie = 1, w.m_fB1 = 0.3f, w.m_fH1 = 1.5f, w.m_fB2 = w.m_fH2 = 0;
  CDTQ_JiSuan_YuYingLi j;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  const size_t section = book.find("(五) 台顶截面强度验算\n");
  ASSERT_NE(section, std::string::npos);
  const std::string whole = "=\n  [土压力计算] 计算高度为 7.309(m)处的库仑主动土压力\n      无荷载时的破裂角 = ";
  const std::string above = "(五) 台顶截面强度验算\n  [土压力计算] 计算高度为 5.000(m)处的库仑主动土压力\n      无荷载时的破裂角 = ";
  const size_t a = book.find(whole), b = book.find(above);
  ASSERT_NE(a, std::string::npos);
  ASSERT_NE(b, std::string::npos);
  EXPECT_EQ(b, section);
  // No conversion line before the whole wall's heading; the actual back's lines after each.
  EXPECT_GT(book.find("无荷载时的破裂角"), a);
  EXPECT_LT(book.find("    按实际墙背计算得到:\n", a), section);
  EXPECT_NE(book.find("    按实际墙背计算得到:\n", b), std::string::npos);
}

// The earth pressure of a case on a copy cut at a depth: the copy becomes the wall as high as
// the cut on a level base, and its thrust is the whole thrust of the wall built that high; a
// negative depth takes the whole wall as it is.
TEST(AnchorWall, EarthPressureOfACutCopyIsThatOfTheWallAsHighAsTheCut) {
  for (int method : {0, 1}) {
    CDTQ_YuYingLi w = Wall();
    w.m_nTuYaLiFangFa = method;
    wall_test::WorkFolder work;
    CDTQ_JiSuan_YuYingLi j;
    w.m_strBaseName = "book";
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    CDTQ_YuYingLi cut = w;
    ASSERT_EQ(j.Cal_TuYaLi(j.m_nCode[0], 5.0f, &cut), 1);
    EXPECT_FLOAT_EQ(cut.m_fH, 5.0f) << method;
    EXPECT_FLOAT_EQ(cut.m_fJiDiPoLv, 0) << method;
    const float Ex = j.m_fEx, Ey = j.m_fEy, Zy = j.m_fZy;

    CDTQ_YuYingLi low = Wall();
    low.m_nTuYaLiFangFa = method, low.m_fH = 5.0f, low.m_fJiDiPoLv = 0;
    CDTQ_JiSuan_YuYingLi k;
    ASSERT_EQ(wall_test::Calculate(k, &low), 1) << k.m_strError.GetString();
    CDTQ_YuYingLi lowWhole = low;
    ASSERT_EQ(k.Cal_TuYaLi(k.m_nCode[0], -1, &lowWhole), 1);
    EXPECT_NEAR(Ex, k.m_fEx, 1e-3) << method;
    EXPECT_NEAR(Ey, k.m_fEy, 1e-3) << method;
    EXPECT_NEAR(Zy, k.m_fZy, 1e-4) << method;

    CDTQ_YuYingLi whole = w;
    ASSERT_EQ(j.Cal_TuYaLi(j.m_nCode[0], -1, &whole), 1);
    EXPECT_FLOAT_EQ(whole.m_fH, w.m_fH) << method;
    // The whole wall's thrust, as the book tells it for the case.
    EXPECT_NEAR(j.m_fEx,
                wall_test::ThrustOfCase(enc::GbkToUtf8(wall_test::ReadBytes(work.File("book_YYL.TXT"))), 0).Ex, 1e-3)
        << method;
  }
}

// An attached report takes the sliding check's forces across and along the inclined base and its
// failures, each set apart in its red mark-up; no passing line and nothing of the other checks or
// of the silent sizing pass.
TEST(AnchorWall, AttachedReportTakesTheSlidingForcesAndFailures) {
  struct Case {
    float mu, mu2;
    int sizing;
    bool fails;
  } cases[] = {{0.1f, 0.2f, 0, true}, {0.6f, 0.6f, 0, false}, {0.6f, 0.6f, 1, false}};
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_YuYingLi w = Wall();
    w.m_fJiDiMoCa = c.mu, w.m_fDiJiMoCa2 = c.mu2, w.m_fDiJi_Gama = 19, w.m_nJiSuanMuBiao = c.sizing;
    w.m_bZTWD = 1;  // nor the slip circle's lines
    CDTQ_JiSuan_YuYingLi j;
    wall_test::RecordedReport report;
    j.m_pRTF = &report;
    int result = 0;
    const std::string book = wall_test::CalculateBook(work, j, w, result);
    ASSERT_EQ(result, 1) << j.m_strError.GetString();
    std::string expected;
    const float req = G_DTQ_Option.m_fValue[0];  // [Kc] of the general code's ordinary case
    for (size_t p = book.find("    Wn = "); p != std::string::npos; p = book.find("    Wn = ", p + 1)) {
      expected += book.substr(p, book.find('\n', p) + 1 - p);
      if (!c.fails) continue;
      const int k = 0;
      char line[300];
      std::snprintf(line, sizeof line, "\n    \x01" "06滑移验算不满足: Kc = %.3f <= %.3f~\n\n", j.m_fHuaYi_ZuHe[2][k], req);
      expected += line;
      std::snprintf(line, sizeof line, "\n    \x01" "06地基土层水平向: 滑移验算不满足: Kc2 = %.3f <= %.3f~\n\n",
                    j.m_fHuaYi_DiJiTu_ZuHe[2][k], req);
      expected += line;
    }
    ASSERT_EQ(j.m_nGK, 1);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(report.text, expected) << c.mu << "/" << c.sizing;
    EXPECT_EQ(j.m_fHuaYi_ZuHe[2][0] < req, c.fails);
    EXPECT_EQ(j.m_fHuaYi_DiJiTu_ZuHe[2][0] < req, c.fails);
  }
}

// A force pointing away from the fill is noted in red in an attached report as well; the note
// gives no values, so its mark closes without the blank lines that set a failure apart.
TEST(AnchorWall, AttachedReportTakesTheNegativeForceNoteWithItsMarkClosed) {
  CDTQ_YuYingLi w = Wall();
  w.m_fJiDiPoLv = 0;
  CDTQ_JiSuan_YuYingLi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  struct Case {
    float Ex;
    const char* report;
  } cases[] = {
      {-10.0f, "\n    \x01" "06滑移力为负值，不计算抗滑移稳定安全系数！~"},
      {-0.000005f, ""},  // a zero force: an ordinary pass, nothing for the report
  };
  for (const Case& c : cases) {
    wall_test::RecordedReport report;
    FILE* book = std::tmpfile();
    ASSERT_NE(book, nullptr);
    j.m_pFile = book, j.m_pRTF = &report;
    CDTQ_YuYingLi copy = w;
    j.m_fEx = c.Ex, j.m_fEy = 0;
    EXPECT_EQ(j.HuaYi_YanSuan(&copy), 1) << c.Ex;
    j.m_pFile = nullptr, j.m_pRTF = nullptr;
    std::fclose(book);
    EXPECT_EQ(report.text, c.report) << c.Ex;
  }
}

// The allowable stresses of the wall body: entered under the general, water-conservancy and
// highway codes, from the masonry and mortar tables under the railway code (MPa as kPa); the
// tension allowable is the bending tension's under every code. No key holds this wall, so a weak
// mortar sets no key-strength reduction.
TEST(AnchorWall, AllowableStressesAreEnteredOrTakenFromTheRailwayTables) {
  struct Case {
    int standard, kind, mortar;
    float ya, jian, la;
  } cases[] = {
      {BZ_TONGYONG, 0, 0, 700, 120, 90},  {BZ_SHUILI, 0, 0, 700, 120, 90}, {BZ_GONGLU, 0, 0, 700, 120, 90},
      {BZ_TIELU, 1, 2, 2000, 160, 160},   // stone masonry, M10
      {BZ_TIELU, 5, 4, 6100, 860, 430},   // concrete C20: the mortar does not enter
  };
  for (const Case& c : cases) {
    CDTQ_YuYingLi w = Wall();
    w.m_nBiaoZhun = c.standard, w.m_nQiTiZhongLei = c.kind, w.m_nShaJiang = c.mortar;
    w.m_fRongXu_Ya = 700, w.m_fRongXu_Jian = 120, w.m_fRongXu_La = 50, w.m_fRongXu_WanLa = 90;
    CDTQ_JiSuan_YuYingLi j;
    ASSERT_EQ(j.Set_RongXuYingLi(&w), 1);
    EXPECT_NEAR(j.m_fRongXu_Ya, c.ya, 1e-3) << c.standard << "/" << c.kind;
    EXPECT_NEAR(j.m_fRongXu_Jian, c.jian, 1e-3) << c.standard << "/" << c.kind;
    EXPECT_NEAR(j.m_fRongXu_La, c.la, 1e-3) << c.standard << "/" << c.kind;
    EXPECT_NEAR(j.m_fRongXu_4, c.la, 1e-3) << c.standard << "/" << c.kind;
    EXPECT_EQ(j.m_bShaJiang_M5, 0) << c.standard << "/" << c.kind;
  }
}

// A combination's drawing stores its caption after the earth-pressure figures and their titles,
// the order in which the combination is calculated and then captioned: the anchored wall and the
// gravity wall it stands on alike.
TEST(AnchorWall, CombinationDrawingsHaveTheirCaptionAfterTheirFigures) {
  wall_test::WorkFolder work;
  CDTQ_YuYingLi b = Wall();
  b.SetFileName("order");
  CDTQ_JiSuan_YuYingLi k;
  ASSERT_EQ(wall_test::Calculate(k, &b), 1) << k.m_strError.GetString();
  CDTQ_ZhongLi g;
  g.SetFileName("gravity");
  CDTQ_JiSuan_ZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, &g), 1) << j.m_strError.GetString();
  const struct {
    const char* file;
    std::string caption;
  } cases[] = {
      {"order_YYL_TYL1.DXF", std::string("第 1 种情况: ") + k.m_strGK[0].GetString()},
      {"gravity_ZL_TYL1.DXF", std::string("第 1 种情况: ") + j.m_strGK[0].GetString()},
  };
  for (const auto& c : cases) {
    const wall_test::CaptionPlace p = wall_test::CaptionOf(work.File(c.file), c.caption);
    ASSERT_GE(p.at, 0) << c.file;
    EXPECT_GT(p.at, 0) << c.file;
    EXPECT_GT(p.textsBefore, 0) << c.file << ": the figures' texts come first";
  }
}

// Under the highway code the section's design axial force takes the soil wedge with the factor
// of the load between the wall top and the second plane (1.4 here), not with the fill's weight
// factor (1.0), and the anchors at their own value; with the thrust on a second plane the wedge
// stays out. A 2 m block cut 2 m down: 2 × 2 × 22 = 88 kN above the section.
TEST(AnchorWall, SectionDesignForceFactorsTheWedgeAsTheLoadUpToTheSecondPlane) {
  struct Case {
    int secondPlane;
    double Nd;
  } cases[] = {{0, 1.2 * 88 + 1.4 * 10 + 20}, {1, 1.2 * 88 + 20}};
  for (const Case& c : cases) {
    CDTQ_YuYingLi w = Wall();
    w.m_nBiaoZhun = BZ_GONGLU, w.m_fZhongYaoXing = 1;
    w.m_fH = 2, w.m_fB_Ding = 2, w.m_fMianPo = 0, w.m_fBeiPo = 0, w.m_fJiDiPoLv = 0, w.m_bTaiJie = 0;
    w.m_bSheJiZhi = 0, w.m_fJiXian_Ya = 10, w.m_fKangLiXiShu = 2;
    CDTQ_JiSuan_YuYingLi j;
    j.m_nTuYaLiFangFa = 0, j.m_bDiErPoLieMian = c.secondPlane;
    j.m_fEa = j.m_fEx = j.m_fEy = 0, j.m_fZy = 1;
    j.m_fG_DingTu0 = 0, j.m_fG_TuXie = 10, j.m_fX_TuXie = 1.5f;
    j.m_fG_ShuXiang = 30, j.m_fX_ShuXiang = 1.5f, j.m_fG_MaoGan = 20, j.m_fX_MaoGan = 1.5f;
    j.m_fFX_QiangZhong = 1.2f, j.m_fFX_TuYaLi = 1.4f, j.m_fFX_TianTu = 1.0f, j.m_fFX_PoMianHeZai = 1.4f;
    j.m_fFX_DingHeZai = 1, j.m_fZuHeXiShu = 1;
    CDTQ_YuYingLi cut = w;
    j.JieMian_YanSuan(&cut, 2, 2, 0);
    EXPECT_NEAR(j.m_fJM_QiangDu_ZuHe[0][0], c.Nd, 1e-3) << c.secondPlane;
  }
}

// On an inclined base the passive force's parts across and along the base are told when either
// of those parts is more than a trace, whatever its parts across and along the level are: a
// force of 0.0000135 kN has level parts under the trace and base parts over it at 45°, and the
// other way round when it stands at 45° to the base.
TEST(AnchorWall, PassivePartsAreToldByTheirSizeAlongTheBase) {
  const float a0 = std::atan(0.2f) * 180 / 3.1415927f;
  struct Case {
    float angle;  // degrees
    bool told;
  } cases[] = {{45, true}, {45 - a0, false}};
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_YuYingLi w = Wall();
    w.m_nBiaoZhun = BZ_TIELU, w.m_fJiDiPoLv = 0.2f;
    w.m_nWaiLiNum = 1;
    w.m_WaiLi[0].m_fP = 0.0000135f, w.m_WaiLi[0].m_fJiao = c.angle, w.m_WaiLi[0].m_fX = 0.5f;
    w.m_WaiLi[0].m_fY = -1, w.m_WaiLi[0].m_bBeiDong = 1;
    CDTQ_JiSuan_YuYingLi j;
    int result = 0;
    const std::string book = wall_test::CalculateBook(work, j, w, result);
    ASSERT_EQ(result, 1) << c.angle << " " << j.m_strError.GetString();
    const size_t at = book.find("    采用倾斜基底增强抗滑动稳定性");
    ASSERT_NE(at, std::string::npos) << c.angle;
    EXPECT_EQ(book.find("    Epn = ", at) < book.find("(二) 倾覆稳定性验算", at), c.told) << c.angle;
  }
}

// The soil wedge behind the back goes with the combination's load between the top and the thrust's
// plane, not with the fill's weight: Rankine, back 1 : 0.25 over 4 m, the wedge up to the vertical
// through the heel ½·4·1 = 2 m², 36 kN; the anchors stay out of both.
TEST(AnchorWall, TheWedgeGoesWithTheLoadBetweenTheTopAndTheThrustsPlane) {
  struct Case {
    int fillWeight, wedgeLoad;
    double G;
  } cases[] = {{1, 0, 0.0}, {0, 1, 36.0}, {1, 1, 36.0}};
  for (const Case& c : cases) {
    CDTQ_YuYingLi w = Wall();
    w.m_nTuYaLiFangFa = 1, w.m_fQiangBei_Delta = 0;
    w.m_fH = 4, w.m_fB_Ding = 1, w.m_fMianPo = 0, w.m_fBeiPo = 0.25f, w.m_fJiDiPoLv = 0, w.m_bTaiJie = 0;
    w.m_PoXian[0].m_fDx = 40;
    w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1;
    CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
    for (int i = 0; i < 9; ++i) z.m_bCanYu[i] = 0, z.m_fFenXiang[i] = 1;
    z.m_bCanYu[0] = z.m_bCanYu[4] = 1, z.m_fZuHeXiShu = 1;
    z.m_bCanYu[1] = c.fillWeight, z.m_bCanYu[3] = c.wedgeLoad;
    CDTQ_JiSuan_YuYingLi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    EXPECT_NEAR(j.m_fG_TuXie, c.G, 0.01 * 36) << c.fillWeight << c.wedgeLoad;
    EXPECT_NEAR(j.m_fG_DingTu, c.G, 0.01 * 36) << c.fillWeight << c.wedgeLoad;
    EXPECT_NEAR(j.m_fG_ShuXiang, c.G + 50, 0.01 * 36) << c.fillWeight << c.wedgeLoad;
  }
}

// The item's highway seismic switch (which the item sets from its standard) alone chooses the
// highway rules for the wall's seismic force: with it on, the design acceleration 0.1 and the
// distribution over the wall's 4 m, ψ = 1 + (2/4)/3 at the centroid 2 m up; off, the intensity's
// coefficient 0.2 with ψ = 1. Block 4 × 2.5 m, W = 220 kN, Ci 1, Cz 0.25.
TEST(AnchorWall, TheHighwaySeismicSwitchAloneChoosesTheHighwayRules) {
  struct Case {
    int standard, highwayRules;
    double E;
  } cases[] = {{BZ_TONGYONG, 0, 0.25 * 0.2 * 220},
               {BZ_TONGYONG, 1, 0.25 * 0.1 * (1 + 0.5 * 0.333333) * 220},
               {BZ_TIELU, 1, 0.25 * 0.1 * (1 + 0.5 * 0.333333) * 220}};
  for (const Case& c : cases) {
    CDTQ_YuYingLi w = Wall();
    w.m_fH = 4, w.m_fB_Ding = 2.5f, w.m_fMianPo = 0, w.m_fBeiPo = 0, w.m_fJiDiPoLv = 0, w.m_bTaiJie = 0;
    w.m_nBiaoZhun = c.standard, w.m_nHuanJing = 2, w.m_nLieDu = 3;
    w.m_DiZhen.SetD(3);
    w.m_DiZhen.m_fZhongYao = 1.0f, w.m_DiZhen.m_fCz = 0.25f, w.m_nDiJiTuLeiXing = 0;
    w.m_DiZhen.m_bGongLu2013 = c.highwayRules, w.m_DiZhen.m_fJSD = 0.1f;
    CDTQ_JiSuan_YuYingLi j;
    float E, V, Xc, Yc;
    j.Get_Force_DiZhen(&w, -1, E, V, Xc, Yc);
    // The railway standard takes its Cz from its own table by the foundation soil.
    const double Cz = c.standard == BZ_TIELU ? w.m_DiZhen.Cz_TL(0) : 0.25;
    EXPECT_NEAR(E / Cz, c.E / 0.25, 1e-3 * c.E / 0.25) << c.standard << c.highwayRules;
  }
}

// A base that takes no compressive force has no pressures: its combination keeps its own refusal and
// the summary speaks only of the combinations whose base pressures were found. The wall's top is
// lifted by 5000 kN in some of its two highway combinations.
TEST(AnchorWall, SummaryPassesByABaseWithoutCompression) {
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
    CDTQ_YuYingLi w = Wall();
    w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 2;
    w.m_ZuHe[0].m_strZuHeMing = "一般", w.m_ZuHe[1].m_strZuHeMing = "地震";
    w.m_nWaiLiNum = 1;
    CDTQ_WaiLi& f = w.m_WaiLi[0];
    f.m_fP = 5000, f.m_fJiao = 90, f.m_fX = 0.2f, f.m_fY = 0;
    f.m_bCanYu[0] = c.lifted[0], f.m_bCanYu[1] = c.lifted[1];
    CDTQ_JiSuan_YuYingLi j;
    int result = 0;
    const std::string book = wall_test::CalculateBook(work, j, w, result);
    ASSERT_EQ(result, 1) << j.m_strError.GetString();
    wall_test::ExpectBearingSummaryOfLiftedBases(book, j, c.lifted, c.worst);
  }
}

// The railway combination without loads leaves the slope's loads off every check, as its force
// analysis in the book does: the 20 kPa over the wedge behind the imaginary back must not weigh
// the wall down (wedge 120.664 kN, not 170.013 kN; Kc 5.201, not 6.910).
TEST(AnchorWall, RailwayCombinationWithoutLoadsChecksTheWallWithoutThem) {
  CDTQ_YuYingLi bare = Wall();
  bare.m_nBiaoZhun = BZ_TIELU, bare.m_nTuYaLiFangFa = 1, bare.m_fBeiPo = 0.25f;
  CDTQ_YuYingLi loaded = bare;
  loaded.m_PoXian[0].m_nTuZhuNum = 1;
  loaded.m_PoXian[0].m_TuZhu[0].m_nLeiXing = 2, loaded.m_PoXian[0].m_TuZhu[0].m_fQ = 20;
  CDTQ_JiSuan_YuYingLi a, b;
  ASSERT_EQ(wall_test::Calculate(a, &bare), 1) << a.m_strError.GetString();
  ASSERT_EQ(wall_test::Calculate(b, &loaded), 1) << b.m_strError.GetString();
  ASSERT_EQ(b.m_nGK, 2);
  ASSERT_EQ(b.m_nCode[0], 0);
  EXPECT_NEAR(b.m_fHuaYi_ZuHe[2][0], 5.201, 0.002);
  EXPECT_FLOAT_EQ(b.m_fHuaYi_ZuHe[2][0], a.m_fHuaYi_ZuHe[2][0]);
  EXPECT_FLOAT_EQ(b.m_fQingFu_ZuHe[2][0], a.m_fQingFu_ZuHe[2][0]);
  EXPECT_FLOAT_EQ(b.m_fPianXinJu[0], a.m_fPianXinJu[0]);
  EXPECT_FLOAT_EQ(b.m_fJM_e_ZuHe[0][0], a.m_fJM_e_ZuHe[0][0]);
  // With every load the combination has the surcharge, and its checks see it.
  EXPECT_GT(std::fabs(b.m_fPianXinJu[1] - a.m_fPianXinJu[1]), 0.05);
}

// Under Coulomb a back leaning over the fill by more than 2 degrees is tried for a second plane;
// where one forms the case takes its thrust (the second plane's Ea line, after its angles), and a
// back of 1 : 0.03 (1.7 degrees) is never tried.
TEST(AnchorWall, SecondPlaneIsTriedBeyondTwoDegreesAndItsThrustTaken) {
  const struct {
    float back, delta;
    bool tried, formed;
  } cases[] = {{0.03f, 15, false, false}, {0.25f, 0, true, false}, {0.7f, 30, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.back);
    wall_test::WorkFolder work;
    CDTQ_YuYingLi w = Wall();
    w.m_fBeiPo = c.back, w.m_fQiangBei_Delta = c.delta, w.m_fB_Ding = 1.5f, w.m_PoXian[0].m_fDx = 40;
    CDTQ_JiSuan_YuYingLi j;
    w.m_strBaseName = "book";
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    const std::string book = enc::GbkToUtf8(wall_test::ReadBytes(work.File("book_YYL.TXT")));
    const size_t from = book.find("    按实际墙背计算得到:\n"), to = book.find("    墙身截面积 = ", from);
    ASSERT_LT(from, to);
    const std::string part = book.substr(from, to - from);
    const char* const formed = "    因为俯斜墙背，需判断第二破裂面是否存在，计算后发现第二破裂面存在：\n        第2破裂角=";
    const char* const none = "    因为俯斜墙背，需判断第二破裂面是否存在，计算后发现第二破裂面不存在\n";
    EXPECT_EQ(part.find(formed) != std::string::npos, c.formed) << part;
    EXPECT_EQ(part.find(none) != std::string::npos, c.tried && !c.formed) << part;
    EXPECT_EQ(j.m_bDiErPoLieMian, c.formed ? 1 : 0);
    // The case's thrust is the one of the last Ea line before the force analysis.
    const size_t last = part.rfind("        Ea=");
    ASSERT_NE(last, std::string::npos);
    EXPECT_NEAR(std::atof(part.c_str() + last + 11), j.m_fEa, 0.0005) << part;
    if (c.formed) {
      EXPECT_LT(j.m_fAlfa2_PoLie, std::atan(c.back) - 1e-5f);
    }
  }
}

// The slip circle of the railway combination without loads leaves the train off as well, while the
// combination with every load carries it; the input's train is back on the item after the run.
TEST(AnchorWall, RailwayCombinationWithoutLoadsLeavesTheTrainOffTheSlipCircle) {
  auto factors = [](int loads) {
    wall_test::WorkFolder work;
    CDTQ_YuYingLi w = Wall();
    w.m_nBiaoZhun = BZ_TIELU, w.m_fB_Ding = 1.5f;
    w.m_PoXian[0].m_nTuZhuNum = loads, w.m_PoXian[0].m_TuZhu[0].m_nTieLu = 1;
    w.m_PoXian[0].m_TuZhu[0].m_fJuLi = 0, w.m_PoXian[0].m_TuZhu[0].m_fB0 = 3;
    w.m_bZTWD = 1, w.m_nZTWD_MuBiao = 2, w.m_fZTWD_AnQuan = 1.0f;
    w.m_fYuanXinX = 1.0f, w.m_fYuanXinY = 4.0f, w.m_fBanJing = w.Get_H_Qiang() + 7;
    w.SetFileName("yyl1");
    CDTQ_JiSuan_YuYingLi j;
    EXPECT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    EXPECT_EQ(w.m_PoXian[0].m_nTuZhuNum, loads);
    std::map<int, float> k;  // the circle's factor by the combination's number
    for (int i = 0; i < j.m_nGK; ++i) k[j.m_nCode[i]] = j.m_fWD_K_ZuHe[i];
    return k;
  };
  auto bare = factors(0), train = factors(1);
  ASSERT_TRUE(bare.count(0) && train.count(0) && train.count(1));
  ASSERT_GT(bare[0], 0.0f);
  EXPECT_NEAR(train[0], bare[0], 1e-4f);  // without loads
  EXPECT_GT(std::fabs(train[1] - bare[0]), 0.005f);  // with every load
}

// A wall with toe steps draws its case in two rows, the whole wall's and the part above the
// steps; the case's caption follows both rows in the drawing, and the slip circle follows the
// caption when the wall is checked for overall stability.
TEST(AnchorWall, SteppedWallsCaseIsCaptionedAfterBothRowsAndBeforeItsSlipCircle) {
  for (const int circle : {0, 1}) {
    wall_test::WorkFolder work;
    CDTQ_YuYingLi w = Wall();
    w.SetFileName("steps");
    w.m_bTaiJie = 1, w.m_fB1 = 0.3f, w.m_fH1 = 1.5f, w.m_fB2 = w.m_fH2 = 0;
    w.m_bZTWD = circle, w.m_nZTWD_MuBiao = 2, w.m_fZTWD_AnQuan = 1.0f;
    w.m_fYuanXinX = 1.0f, w.m_fYuanXinY = 4.0f, w.m_fBanJing = w.Get_H_Qiang() + 7;
    CDTQ_JiSuan_YuYingLi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    const std::string file = work.File("steps_YYL_TYL1.DXF");
    const wall_test::CaptionPlace caption = wall_test::CaptionOf(file, std::string("第 1 种情况: ") + j.m_strGK[0].GetString());
    const wall_test::CaptionPlace whole = wall_test::CaptionOf(file, "全墙的土压力(只有第一破裂面)");
    const wall_test::CaptionPlace steps = wall_test::CaptionOf(file, "扩展台阶以上的土压力(只有第一破裂面)");
    ASSERT_GE(whole.at, 0) << circle;
    ASSERT_GT(steps.at, whole.at) << circle;
    EXPECT_GT(caption.at, steps.at) << circle;
    CBase_SGT sgt;
    ASSERT_EQ(sgt.Read_FileDxf_To_Mem(file.c_str()), 1);
    int n = 0, underlines = 0;
    for (const DxfEntity* e = sgt.m_pHead; e; e = e->m_pNext) {
      ++n;
      // Each row's title is underlined in its own colour "2", from x 5000 to 15000, 1400 below its row.
      if (e->m_nType != DXF_LINE) continue;
      const auto* l = static_cast<const DxfLine*>(e);
      if (std::fabs(l->m_fX1 - 5000) < 0.5f && std::fabs(l->m_fX2 - 15000) < 0.5f && std::fabs(l->m_fY1 - l->m_fY2) < 0.5f &&
          (std::fabs(l->m_fY1 + 1400) < 0.5f || std::fabs(l->m_fY1 + 9400) < 0.5f)) {
        EXPECT_EQ(e->m_nColor, 2) << circle << " at " << l->m_fY1;
        ++underlines;
      }
    }
    sgt.Close();
    EXPECT_EQ(underlines, 2) << circle;
    // Without the circle the caption is the drawing's last entity; the circle's come after it.
    if (circle) EXPECT_LT(caption.at, n - 1);
    else EXPECT_EQ(caption.at, n - 1);
  }
}
