// Semi-gravity wall: sliding, overturning, base pressures, toe plate and the
// section above it against textbook statics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "mfc/clock.h"
#include "mfc/encoding.h"
#include "mfc/msgbox.h"
#include "murus/jisuan_banzhongli.h"
#include "murus/walls.h"
#include "wall_test_util.h"

namespace {
constexpr double kPi = 3.14159265358979;
double Rad(double d) { return d * kPi / 180; }

// The default wall (6.5 m, top 0.66, faces 1:0.25 and 1:0.2, toe plate 1.3 × 0.6/0.4)
// on level dry fill from its top back corner.
CDTQ_BanZhongLi Model(int method = 0) {
  CDTQ_BanZhongLi w;
  w.m_nBiaoZhun = BZ_TONGYONG, w.m_nHuanJing = 0, w.m_nTuYaLiFangFa = method, w.m_nJiChuLeiXing = 0;
  w.m_bTuSun = 0, w.m_fPoQiShiJuLi = 0, w.m_bPoQiQiangBei = 0, w.m_bFenCengTianTu = 0, w.m_fTianTu_C = 0;
  w.m_fTianTu_Gama = 18, w.m_fTianTu_Fai = 35, w.m_fQiangBei_Delta = 17.5f, w.m_fJiDiMoCa = 0.5f;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 30, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 0;
  return w;
}

// The body by the shoelace rule over its six corners, and the Coulomb thrust on the back.
struct Hand {
  double A = 0, xw = 0, yw = 0, W, B, Ka, Ea, Ex, Ey, Zy, Zx;
  explicit Hand(double gc = 25, double g = 18, double phi = 35, double delta = 17.5) {
    const double H = 6.5, b = 0.66, nf = 0.25, nb = 0.2, DL = 1.3, DH = 0.6, DH0 = 0.4;
    const double px[6] = {0, b, b + nb * H, -(H - DH) * nf - DL, -(H - DH) * nf - DL, -(H - DH) * nf};
    const double py[6] = {0, 0, -H, -H, -(H - DH0), -(H - DH)};
    double sx = 0, sy = 0;
    for (int i = 0; i < 6; ++i) {
      const int j = (i + 1) % 6;
      const double c = px[i] * py[j] - px[j] * py[i];
      A += c / 2, sx += (px[i] + px[j]) * c / 6, sy += (py[i] + py[j]) * c / 6;
    }
    xw = sx / A, yw = sy / A, A = std::fabs(A);
    W = gc * A, B = px[2] - px[3];
    const double a = std::atan(nb), f = Rad(phi), d = Rad(delta);
    const double r = std::sqrt(std::sin(f + d) * std::sin(f) / (std::cos(a + d) * std::cos(a)));
    Ka = std::pow(std::cos(f - a), 2) / (std::pow(std::cos(a), 2) * std::cos(a + d) * std::pow(1 + r, 2));
    Ea = 0.5 * g * H * H * Ka, Ex = Ea * std::cos(a + d), Ey = Ea * std::sin(a + d), Zy = H / 3;
    Zx = B - nb * Zy;
    xw -= px[3];  // lever about the toe
  }
  double N() const { return W + Ey; }
  double Mr() const { return W * xw + Ey * Zx; }
  double Mo() const { return Ex * Zy; }
};
}  // namespace

TEST(SemiGravityStatics, CoulombSlidingOverturningAndBaseByHand) {
  wall_test::WorkFolder work;
  const Hand h;
  CDTQ_JiSuan_BanZhongLi j;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, Model(), result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  const std::string first = wall_test::CaseOfBook(book, 0);
  EXPECT_NEAR(h.A, 14.40125, 1e-5);
  EXPECT_NEAR(h.Ka, 0.33342, 1e-4);
  EXPECT_NEAR(j.m_fQiangDi_B, h.B, 1e-4);
  // The thrust of the first combination, before the section step recomputes it.
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], 0.5 * h.N() / h.Ex, 5e-3 * 1.9);
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], 1.8954, 0.01);
  EXPECT_NEAR(j.m_fQingFu_ZuHe[1][0], h.Mr(), 3e-3 * h.Mr());
  EXPECT_NEAR(j.m_fQingFu_ZuHe[0][0], h.Mo(), 5e-3 * h.Mo());
  EXPECT_NEAR(j.m_fQingFu_ZuHe[2][0], h.Mr() / h.Mo(), 0.03);
  const double Zn = (h.Mr() - h.Mo()) / h.N(), e = h.B / 2 - Zn;
  EXPECT_NEAR(j.m_fN[0], h.N(), 3e-3 * h.N());
  EXPECT_NEAR(j.m_fZn[0], Zn, 0.01);
  EXPECT_NEAR(j.m_fPianXinJu[0], -0.1696, 0.01);
  EXPECT_NEAR(j.m_fYingLi_QiangZhi[0], h.N() / h.B * (1 + 6 * e / h.B), 0.6);
  EXPECT_NEAR(j.m_fYingLi_QiangZhong[0], h.N() / h.B * (1 - 6 * e / h.B), 0.6);
  EXPECT_EQ(j.m_bHuaYi_GK[0] && j.m_bChengZai_OK, 1);
  EXPECT_NE(first.find("    倾覆验算满足: K0 = "), std::string::npos);
  EXPECT_NE(first.find("    作用于基底的合力偏心距验算满足:"), std::string::npos);
  EXPECT_EQ(first.find("不满足"), std::string::npos);
}

TEST(SemiGravityStatics, ToePlateShearTensionAndBars) {
  wall_test::WorkFolder work;
  CDTQ_JiSuan_BanZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, Model()), 1) << j.m_strError.GetString();
  // Trapezoidal base pressure: its value at the plate root 1.3 m from the toe, the
  // shear and moment of the cantilever plate, the bars at 0.87·h0 lever.
  const double st = j.m_fYingLi_QiangZhi[0], sh = j.m_fYingLi_QiangZhong[0], L = 1.3, B = j.m_fQiangDi_B;
  const double sr = st + (sh - st) * L / B, Q = (st + sr) / 2 * L, M = L * L * st / 2 + L * L * (sr - st) / 6;
  EXPECT_NEAR(j.m_fSigmaRoot, sr, 1e-3);
  EXPECT_NEAR(j.m_fQ_GK[0], Q, 1e-3);
  EXPECT_NEAR(j.m_fM_GK[0], M, 1e-3);
  EXPECT_NEAR(j.m_fAs_Root, M / (0.55 * 0.87 * 340000) * 1e6, 0.1);
  EXPECT_NEAR(j.m_fQ_Allow, 480, 1e-3);
  EXPECT_NEAR(j.m_fQt_Allow, 253.60, 1e-2);
  EXPECT_NEAR(sr, 80.32, 0.6);
  ASSERT_EQ(j.m_nGK, 1);
  // The plate holds in shear, in principal tension and by its key's width.
  EXPECT_EQ(j.m_bDiBan_JianYingLi && j.m_bDiBan_ZhuLa && j.m_bDiBan_TuSun, 1);
}

TEST(SemiGravityStatics, RankineTakesTheWedgeOverTheHeel) {
  wall_test::WorkFolder work;
  CDTQ_JiSuan_BanZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, Model(1)), 1) << j.m_strError.GetString();
  // The vertical through the heel: Ka = tan²(45 − φ/2), the triangle of fill over the back.
  const Hand h;
  const double H = 6.5, Ka = std::pow(std::tan(Rad(45 - 17.5)), 2), Ex = 0.5 * 18 * Ka * H * H;
  const double wedge = 18 * 0.5 * H * (0.2 * H);
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], 0.5 * (h.W + wedge) / Ex, 3e-3);
  const double xWedge = 0.66 + 2.0 / 3 * 0.2 * H - (-(H - 0.6) * 0.25 - 1.3);
  EXPECT_NEAR(j.m_fQingFu_ZuHe[1][0], h.W * h.xw + wedge * xWedge, 2e-3 * j.m_fQingFu_ZuHe[1][0]);
  EXPECT_NEAR(j.m_fQingFu_ZuHe[0][0], Ex * H / 3, 2e-3 * Ex * H / 3);
}

TEST(SemiGravityStatics, HighwayEquationsUseTheEarthPressureFactor) {
  wall_test::WorkFolder work;
  CDTQ_BanZhongLi w = Model();
  w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1;
  for (int i = 0; i < 9; ++i) w.m_ZuHe[0].m_fFenXiang[i] = 1, w.m_ZuHe[0].m_bCanYu[i] = 1;
  w.m_ZuHe[0].m_fFenXiang[4] = 1.4f, w.m_ZuHe[0].m_fZuHeXiShu = 1;
  CDTQ_JiSuan_BanZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  ASSERT_GE(j.m_nGK, 1);
  const Hand h;
  const double ER = (1.4 * h.Ey + 1.1 * h.W) * 0.5, ET = 1.4 * h.Ex;
  EXPECT_NEAR(j.m_fHuaYiFC[0], ER - ET, 0.01 * (ER - ET));
  const double ERo = 0.8 * h.W * h.xw + 1.4 * h.Ey * h.Zx, ETo = 1.4 * h.Ex * h.Zy;
  EXPECT_NEAR(j.m_fQingFuFC[0], ERo - ETo, 0.01 * (ERo - ETo));
  EXPECT_NEAR(ER - ET, 85.26, 0.3);
}

// Under the highway rules the toe plate's bars follow the design base pressures; its shear the
// characteristic ones. Each pressure pair is the trapezoid of its own resultant.
TEST(SemiGravityStatics, HighwayToePlateBarsFollowTheDesignPressures) {
  wall_test::WorkFolder work;
  CDTQ_BanZhongLi w = Model();
  w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1;
  for (int i = 0; i < 9; ++i) w.m_ZuHe[0].m_fFenXiang[i] = 1, w.m_ZuHe[0].m_bCanYu[i] = 1;
  w.m_ZuHe[0].m_fFenXiang[0] = 1.2f, w.m_ZuHe[0].m_fFenXiang[4] = 1.4f, w.m_ZuHe[0].m_fZuHeXiShu = 1;
  CDTQ_JiSuan_BanZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  const double B = j.m_fJC_B, L = 1.3;
  struct Pair {
    double st, sh, e;
  } pairs[] = {{j.m_fJC_SigmaZhi, j.m_fJC_SigmaZhong, j.m_fJC_e}, {j.m_fJC_SigmaZhi_d, j.m_fJC_SigmaZhong_d, j.m_fJC_ed}};
  for (const Pair& p : pairs) {
    ASSERT_LT(std::fabs(p.e), B / 6);
    EXPECT_NEAR((p.st - p.sh) / (p.st + p.sh), 6 * p.e / B, 1e-4);
  }
  EXPECT_NEAR(j.m_fJC_e, B / 2 - j.m_fJC_Zn, 1e-5);
  EXPECT_NEAR(j.m_fJC_ed, B / 2 - j.m_fJC_Znd, 1e-5);
  const Pair& d = pairs[1];
  const double srd = d.st + (d.sh - d.st) * L / B, Md = L * L * d.st / 2 + L * L * (srd - d.st) / 6;
  EXPECT_NEAR(j.m_fM_GK[0], Md, 1e-3 * Md);
  const Pair& c = pairs[0];
  const double sr = c.st + (c.sh - c.st) * L / B;
  EXPECT_NEAR(j.m_fQ_GK[0], (c.st + sr) / 2 * L, 1e-3);
  EXPECT_GT(std::fabs(Md - (L * L * c.st / 2 + L * L * (sr - c.st) / 6)), 1);
}

TEST(SemiGravityFailures, BearingAndSectionFailuresAreReportedWithoutABook) {
  wall_test::WorkFolder work;
  {
    CDTQ_BanZhongLi w = Model();
    w.m_fChengZaiLi = 80;  // heel 108 kPa over 1.3·80, mean 89 over 80
    CDTQ_JiSuan_BanZhongLi j;
    ASSERT_EQ(wall_test::Calculate(j, w), 1);
    ASSERT_EQ(j.m_nGK, 1);
    EXPECT_EQ(j.m_bChengZai_OK, 0);
    EXPECT_EQ(j.m_bAllOK, 0);
  }
  {
    CDTQ_BanZhongLi w = Model();
    w.m_fHNT_La = 0.01f, w.m_fHNT_Jian = 0.01f;  // a section that cannot take its shear
    CDTQ_JiSuan_BanZhongLi j;
    ASSERT_EQ(wall_test::Calculate(j, w), 1);
    EXPECT_EQ(j.m_bJM_Jian[1], 0);
    EXPECT_EQ(j.m_bJM_OK[1], 0);  // no other method vouches for it outside the highway rules
    EXPECT_EQ(j.m_bAllOK, 0);
  }
}

TEST(SemiGravityFailures, SectionEccentricityFactors) {
  struct {
    float e, B;
    double ak;
  } cases[] = {{0.1f, 1, 0.89285}, {0.2f, 1, 0.67523}, {0.25f, 1, 0.56920}, {0, 2, 1.0}};
  for (const auto& c : cases) EXPECT_NEAR(Get_alfak(c.e, c.B), c.ak, 1e-4) << c.e;
}

TEST(SemiGravityFailures, RoutesNotCarriedAreRefused) {
  wall_test::WorkFolder work;
  struct {
    const char* what;
    void (*spoil)(CDTQ_BanZhongLi&);
  } cases[] = {
      // Sizing the key by sliding leaves the other checks unrun, so no section can be shown to pass.
      {"automatic design of a key still to be sized",
       [](CDTQ_BanZhongLi& w) { w.m_bTuSun = 1, w.m_nTuSunSheJi = 1, w.m_nJiSuanMuBiao = 1; }},
      {"no height", [](CDTQ_BanZhongLi& w) { w.m_fH = 0; }},
  };
  for (const auto& c : cases) {
    CDTQ_BanZhongLi w = Model();
    c.spoil(w);
    CDTQ_JiSuan_BanZhongLi j;
    EXPECT_EQ(wall_test::Calculate(j, w), 0) << c.what;
    EXPECT_FALSE(j.m_strError.IsEmpty()) << c.what;
  }
}

TEST(SemiGravityBook, EveryCheckHasItsSection) {
  wall_test::WorkFolder work;
  CDTQ_JiSuan_BanZhongLi j;
  int result = 0;
  const std::string text = wall_test::CalculateBook(work, j, Model(), result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  for (const char* s : {"第 1 种情况:  一般情况", "按实际墙背计算得到", "(一) 滑动稳定性验算", "(二) 倾覆稳定性验算",
                        "(三) 地基应力及偏心距验算", "墙趾处地基承载力验算满足", "(四) 墙趾板强度计算",
                        "钢筋面积", "(五) 悬挑墙趾以上截面强度验算\n", "  [强度验算]\n", "[容许应力法]", "各组合最不利结果",
                        "    安全系数最不利为：组合1(一般情况)", "墙踵处地基承载力验算最不利为",
                        "\n    剪应力验算最不利为：组合1(一般情况)\n"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
}

TEST(SemiGravityBook, AKeyOutsideTheBasePressureStillHasItsWidthChecked) {
  wall_test::WorkFolder work;
  // A key near the heel of a wall leaning on its toe: the redistributed base pressure stops short of it.
  CDTQ_BanZhongLi w = Model();
  float x[20], y[20];
  w.GetQiangJiaoDian(x, y);
  const float B = x[2] - x[3];
  w.m_bTuSun = 1, w.m_nTuSunSheJi = 0, w.m_fTuSun_BT1 = B - 0.15f, w.m_fTuSun_BT = 0.1f, w.m_fTuSun_HT = 0.3f;
  w.m_fJiDiMoCa = 0.3f, w.m_fTianTu_Fai = 14, w.m_fQiangBei_Delta = 7;
  w.m_PoXian[0].m_nTuZhuNum = 1;
  CHuanSuanTuZhu& load = w.m_PoXian[0].m_TuZhu[0];
  load.m_nLeiXing = 0, load.m_fJuLi = 0, load.m_fB0 = 20, load.m_fH0 = 6;
  CDTQ_JiSuan_BanZhongLi j;
  int r = 0;
  const std::string text = wall_test::CalculateBook(work, j, w, r);
  ASSERT_EQ(r, 1) << j.m_strError.GetString();
  ASSERT_NE(text.find("凸榫不起作用"), std::string::npos) << text.substr(text.find("(一)"), 1500);
  // The sliding check's finding stays in its own copy: the toe plate still checks the key it was given.
  const size_t toe = text.find("(四) 墙趾板强度计算");
  ASSERT_NE(toe, std::string::npos);
  const size_t width = text.find("凸榫宽度", toe);
  EXPECT_NE(width, std::string::npos);
  EXPECT_LT(width, text.find("(五) 悬挑墙趾以上截面强度验算", toe));
}

namespace {
// Railway rules with two train lines: four combinations to design for.
CDTQ_BanZhongLi Railway(float H) {
  CDTQ_BanZhongLi w = Model(1);
  w.m_nBiaoZhun = BZ_TIELU, w.m_fH = H;
  w.m_PoXian[0].m_nTuZhuNum = 2;
  for (int i = 0; i < 2; ++i) {
    CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[i];
    t.m_nLeiXing = 0, t.m_nTieLu = 20, t.m_fJuLi = 1.0f + 4 * i, t.m_fB0 = 3.5f, t.m_fH0 = 2.0f;
  }
  return w;
}

// The designed wall, to be checked as given.
CDTQ_BanZhongLi WithSection(CDTQ_BanZhongLi designed) {
  designed.m_nJiSuanMuBiao = 0;
  return designed;
}
}  // namespace

TEST(SemiGravityDesign, TheDesignedSectionPassesEveryCombination) {
  wall_test::WorkFolder work;
  CDTQ_BanZhongLi w = Railway(6.5f);
  w.m_nJiSuanMuBiao = 1;
  CDTQ_JiSuan_BanZhongLi j;
  ASSERT_EQ(j.JiSuan(&w), 1) << j.m_strError.GetString();
  ASSERT_GE(j.m_nGK, 4);
  EXPECT_EQ(j.m_bAllOK, 1);
  EXPECT_GT(w.m_fB_Ding, 0.5f);
  // Checked alone, the designed section passes all four combinations, the one needing most included.
  CDTQ_JiSuan_BanZhongLi check;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, check, WithSection(w), result);
  ASSERT_EQ(result, 1);
  EXPECT_EQ(check.m_bAllOK, 1);
  for (int k = 0; k < check.m_nGK; ++k) {
    EXPECT_EQ(check.m_bHuaYi_GK[k], 1) << k;
    const std::string c = wall_test::CaseOfBook(book, k);
    EXPECT_NE(c.find("地基平均承载力验算满足"), std::string::npos) << k;
    EXPECT_EQ(c.find("承载力验算不满足"), std::string::npos) << k;
  }
  // The start section failed: the design grew it.
  CDTQ_BanZhongLi start = WithSection(w);
  start.m_fB_Ding = 0.5f, start.m_fDL = 0, start.m_fDH = 0;
  CDTQ_JiSuan_BanZhongLi first;
  ASSERT_EQ(wall_test::Calculate(first, start), 1);
  EXPECT_EQ(first.m_bAllOK, 0);
}

TEST(SemiGravityDesign, AKeyTooNarrowGrowsSquareUntilTheDesignedWallPassesEveryCombination) {
  wall_test::WorkFolder work;
  CDTQ_BanZhongLi w = Railway(6.5f);
  w.m_nJiSuanMuBiao = 1;
  w.m_bTuSun = 1, w.m_nTuSunSheJi = 0, w.m_fTuSun_BT1 = 0.5f, w.m_fTuSun_BT = 0.05f, w.m_fTuSun_HT = 0.05f;
  w.m_fDiJi_Fai = 30, w.m_fTuSun_Kp = 1;
  // A square key bends at three times the passive pressure whatever its size: it is made of a
  // material that takes that, so only its width against the thrust in shear decides.
  w.m_fTuSun_LaYingLi = 1.5f, w.m_fTuSun_JianYingLi = 1.5f;
  CDTQ_JiSuan_BanZhongLi j;
  ASSERT_EQ(j.JiSuan(&w), 1) << j.m_strError.GetString();
  EXPECT_EQ(j.m_bAllOK, 1);
  // 5 cm cannot carry the thrust in shear: the key grew, as deep as wide.
  EXPECT_GT(w.m_fTuSun_BT, 0.05f + 0.009f);
  EXPECT_FLOAT_EQ(w.m_fTuSun_HT, w.m_fTuSun_BT);
  // The designed wall and key, checked alone, pass every combination, the key's width included.
  CDTQ_BanZhongLi d = WithSection(w);
  CDTQ_JiSuan_BanZhongLi check;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, check, d, result);
  ASSERT_EQ(result, 1) << check.m_strError.GetString();
  EXPECT_EQ(check.m_bAllOK, 1);
  ASSERT_GE(check.m_nGK, 4);
  for (int k = 0; k < check.m_nGK; ++k) {
    EXPECT_EQ(check.m_bHuaYi_GK[k], 1) << k;
    // The base bears the combination and the toe plate holds in shear, in principal tension and by the key's width.
    const std::string c = wall_test::CaseOfBook(book, k);
    ASSERT_NE(c.find("(四) 墙趾板强度计算"), std::string::npos) << k;
    EXPECT_NE(c.find("地基平均承载力验算满足"), std::string::npos) << k;
    for (const char* fail : {"承载力验算不满足", "剪应力验算不满足: Q", "主拉应力验算不满足", "凸榫宽度不满足要求"})
      EXPECT_EQ(c.find(fail), std::string::npos) << k << " " << fail;
  }
  // The same section with the key it started with fails its width.
  d.m_fTuSun_BT = d.m_fTuSun_HT = 0.05f;
  CDTQ_JiSuan_BanZhongLi narrow;
  ASSERT_EQ(wall_test::Calculate(narrow, d), 1);
  EXPECT_EQ(narrow.m_bAllOK, 0);
}

TEST(SemiGravityDesign, AWallPassingAtTheStartKeepsTheStartWidth) {
  wall_test::WorkFolder work;
  CDTQ_BanZhongLi w = Model(1);
  w.m_fH = 1.5f, w.m_fDH0 = 0.3f, w.m_nJiSuanMuBiao = 1;
  CDTQ_JiSuan_BanZhongLi j;
  ASSERT_EQ(j.JiSuan(&w), 1) << j.m_strError.GetString();
  EXPECT_FLOAT_EQ(w.m_fB_Ding, 0.5f);
  EXPECT_FLOAT_EQ(w.m_fDL, 0);
}

TEST(SemiGravityDesign, TheBookEchoesTheSectionAsGivenBeforeTheDesign) {
  wall_test::WorkFolder work;
  CDTQ_BanZhongLi w = Railway(6.5f);
  w.m_nJiSuanMuBiao = 1, w.m_fB_Ding = 0.777f;
  w.SetFileName("sheji");
  CDTQ_BanZhongLi d = w;
  CDTQ_JiSuan_BanZhongLi j;
  ASSERT_EQ(j.JiSuan(&d), 1) << j.m_strError.GetString();
  ASSERT_GT(std::fabs(d.m_fB_Ding - 0.777f), 0.01f);
  std::string rtf;
  FILE* r = std::fopen(work.File(w.m_strResultRtf[0].GetString()).c_str(), "rb");
  ASSERT_NE(r, nullptr);
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, r)) > 0;) rtf.append(buf, n);
  std::fclose(r);
  // The given top width stands in the echo; the designed one is what the checks use.
  EXPECT_NE(rtf.find("0.777"), std::string::npos);
}

TEST(SemiGravityDesign, AnImpossibleDesignFailsAndSaysSo) {
  wall_test::WorkFolder work;
  CDTQ_BanZhongLi w = Railway(6.5f);
  w.m_nJiSuanMuBiao = 1, w.m_fChengZaiLi = 5;  // no width carries the wall on this soil
  CDTQ_JiSuan_BanZhongLi j;
  EXPECT_EQ(wall_test::Calculate(j, w), 0);
  EXPECT_TRUE(wall_test::LogHas("自动设计截面失败"));
}

TEST(SemiGravityDesign, EachFailingCheckGrowsItsOwnDimension) {
  wall_test::WorkFolder work;
  // The check flags of an attempt, in their order, and the toe plate's shear flag.
  enum { kHuaYi = 1, kQingFu = 2, kDiJi = 4, kJiChu = 8, kJieMian = 16, kJiChuJian = 32 };
  // The start section of a 6.5 m wall; a first-level step of 1 m; the toe step is bounded at 0.65.
  struct Row {
    const char* what;
    int bad;
    float dl;  // toe-step width before the reset
    float B, DL, DH, DH0;
    const char* message;
  };
  const Row rows[] = {
      {"sliding", kHuaYi, 0, 1.5f, 0, 0, 0.4f, "顶宽=0.500(台阶0.000,0.000) 滑移,验算不满足 !"},
      {"overturning", kQingFu, 0, 0.5f, 0.2f, 0.3f, 0.4f, "倾覆,验算不满足 !"},
      {"soil on a full step", kDiJi, 0.65f, 1.5f, 0.65f, 0.975f, 0.4f, "地基,验算不满足 !"},
      // Combinations that fail at different checks each have their dimension grown.
      {"sliding and overturning", kHuaYi | kQingFu, 0, 1.5f, 0.2f, 0.3f, 0.4f, "滑移,倾覆,验算不满足 !"},
      {"overturning and soil", kQingFu | kDiJi, 0, 0.5f, 0.65f, 0.975f, 0.4f, "倾覆,地基,验算不满足 !"},
      {"sliding and section", kHuaYi | kJieMian, 0, 2.5f, 0, 0, 0.4f, "滑移,截面,验算不满足 !"},
      {"toe plate in shear", kJiChu | kJiChuJian, 0, 0.5f, 0, 1.0f, 1.4f, "基础,验算不满足 !"},
  };
  for (const Row& r : rows) {
    CDTQ_BanZhongLi w = Model();
    w.m_fB_Ding = 0.5f, w.m_fDL = r.dl, w.m_fDH = 1.5f * r.dl, w.m_fDH0 = 0.4f;
    CDTQ_JiSuan_BanZhongLi j;
    j.m_pBanZhongLi = &w, j.m_fBuChang = 100;
    j.m_bOK_HuaYi = !(r.bad & kHuaYi), j.m_bOK_QingFu = !(r.bad & kQingFu), j.m_bOK_DiJi = !(r.bad & kDiJi);
    j.m_bOK_JiChu = !(r.bad & kJiChu), j.m_bOK_JieMian = !(r.bad & kJieMian);
    j.m_bDiBan_JianYingLi = !(r.bad & kJiChuJian);
    ClearMessageLog();
    EXPECT_EQ(j.Reset_ChiCun(), 1) << r.what;
    EXPECT_NEAR(w.m_fB_Ding, r.B, 1e-5f) << r.what;
    EXPECT_NEAR(w.m_fDL, r.DL, 1e-5f) << r.what;
    EXPECT_NEAR(w.m_fDH, r.DH, 1e-5f) << r.what;
    EXPECT_NEAR(w.m_fDH0, r.DH0, 1e-5f) << r.what;
    EXPECT_TRUE(wall_test::LogHas(r.message)) << r.what;
  }
}

TEST(SemiGravityDesign, AnAttemptStopsEachCombinationAtItsFirstFailingCheck) {
  wall_test::WorkFolder work;
  CDTQ_BanZhongLi w = Railway(6.5f);
  w.m_fB_Ding = 0.5f, w.m_fDL = 0, w.m_fDH = 0;
  CDTQ_JiSuan_BanZhongLi j;
  j.m_pBanZhongLi = &w;
  j.m_fAlfa = std::atan(w.m_fBeiPo), j.m_fDelta = w.m_fQiangBei_Delta * kPi / 180;
  j.Set_RongXuYingLi(&w);
  j.m_nGK = j.Get_GongKuang(&w, j.m_nCode, j.m_strGK);
  ASSERT_GE(j.m_nGK, 4);
  // The five flags of every combination together: checked in full, then as a design attempt checks.
  auto flags = [&](int design) {
    std::vector<int> all(5, 1);
    for (int k = 0; k < j.m_nGK; ++k) {
      j.m_nCurGK = k;
      EXPECT_EQ(j.JiSuan_OneZuhe(j.m_nCode[k], 1), 1) << k;
      if (design) j.YanSuan(j.m_nCode[k], 1);
      EXPECT_TRUE(j.m_strError.IsEmpty()) << k << j.m_strError.GetString();
      const int f[5] = {j.m_bOK_HuaYi, j.m_bOK_QingFu, j.m_bOK_DiJi, j.m_bOK_JiChu, j.m_bOK_JieMian};
      for (int i = 0; i < 5; ++i) all[i] &= f[i];
    }
    return all;
  };
  const std::vector<int> fullBad = flags(0), designBad = flags(1);
  // The start section fails more than one check: the full check reports them all (its toe-plate
  // flag stands reset for the section check, so the toe plate is not among them).
  ASSERT_GE(std::count(fullBad.begin(), fullBad.end(), 0), 2);
  // In a design attempt only the first failing check of a combination counts: the later ones
  // would grow a dimension that the first one's growth may already make sufficient.
  const int first = static_cast<int>(std::find(fullBad.begin(), fullBad.end(), 0) - fullBad.begin());
  EXPECT_EQ(designBad[first], 0);
  for (int i = 0; i < 5; ++i)
    if (fullBad[i]) {
      EXPECT_EQ(designBad[i], 1) << i;
    }
  EXPECT_LT(std::count(designBad.begin(), designBad.end(), 0), std::count(fullBad.begin(), fullBad.end(), 0));
}

TEST(SemiGravityStatics, SeismicForceOfTheBodyJoinsSlidingAndOverturning) {
  wall_test::WorkFolder work;
  CDTQ_BanZhongLi w = Model();
  w.m_nHuanJing = 2, w.m_nLieDu = 3;
  w.m_DiZhen.SetD(3);
  CDTQ_JiSuan_BanZhongLi j;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 2);  // the ordinary and the seismic combination
  const std::string calm = wall_test::CaseOfBook(book, 0), quake = wall_test::CaseOfBook(book, 1);
  ASSERT_FALSE(quake.empty());
  EXPECT_EQ(calm.find("地震力="), std::string::npos);
  // Es = Ci·Cz·Kh·ψ·G at the centroid of the body, ψ growing with its height above the base.
  const Hand h;
  const double H = 6.5, hi = H + h.yw, psi = w.m_DiZhen.m_bGongLu2013 ? 1 + hi / H / 3 : 1;
  const double Es = w.m_DiZhen.m_fZhongYao * w.m_DiZhen.m_fCz * w.m_DiZhen.GetKh() * psi * h.W;
  EXPECT_NEAR(wall_test::NumberAfter(quake, "    全墙地震力="), Es, 1e-3 * Es);
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[0][1], wall_test::NumberAfter(quake, "Ex=") + Es, 1e-3 * Es);
  EXPECT_GT(j.m_fQingFu_ZuHe[0][1], j.m_fQingFu_ZuHe[0][0] + Es * hi * 0.99);
  // The point of the force (the body's centroid, no soil shaking with it here) is the core's,
  // where its moment helpers look for it.
  const CDTQ_JiSuan& core = j;
  EXPECT_NEAR(core.m_fDiZhen_Xp, core.m_fQiangShen_X, 1e-4);
  EXPECT_NEAR(core.m_fDiZhen_Yp, h.yw, 1e-3);
}

// With the seismic trace on, every seismic force is followed from its factors in the information
// window; the part above the toe plate shakes by where its mass stands in the whole wall.
TEST(SemiGravityStatics, SeismicTraceAndTheSectionMassMeasuredFromTheWallBase) {
  wall_test::WorkFolder work;
  CDTQ_BanZhongLi w = Model();
  w.m_nHuanJing = 2, w.m_nLieDu = 3;
  w.m_DiZhen.SetD(3);
  w.m_DiZhen.m_bGongLu2013 = 1;  // the distribution grows with the height above the wall's base
  struct Trace {
    float W, Wj, Wt, G, hi, Ci, Cz, Kn, psi;
  };
  auto traces = [](const CDTQ_BanZhongLi& m) {
    ClearMessageLog();
    CDTQ_JiSuan_BanZhongLi j;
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
        EXPECT_EQ(std::sscanf(t.c_str() + k + std::strlen("地震力系数 = "), "%f×%f×%f×%f", &r.Ci, &r.Cz, &r.Kn, &r.psi), 4) << t;
      }
      out.push_back(r);
    }
    return out;
  };
  EXPECT_TRUE(traces(w).empty());
  w.m_nDiZhenKaiGuan = 1;
  const std::vector<Trace> lines = traces(w);
  ASSERT_GE(lines.size(), 2u);
  const Hand h;
  const double H = 6.5;
  // The whole wall: its own weight, no slab, the centroid height above the base.
  EXPECT_NEAR(lines.front().W, h.W, 2e-3 * h.W);
  EXPECT_FLOAT_EQ(lines.front().Wj, 0);
  EXPECT_NEAR(lines.front().hi, H + h.yw, 2e-3);
  // The part above the toe plate: a trapezoid 0.66 wide at the top and 5.9 high.
  const Trace* s = &lines.front();
  for (const Trace& l : lines)
    if (l.G < s->G) s = &l;
  const double hs = 5.9, top = 0.66, bottom = top + (0.2 + 0.25) * hs;
  const double As = (top + bottom) / 2 * hs, fromBase = hs / 3 * (2 * top + bottom) / (top + bottom);
  const double ys = -(hs - fromBase), hi = H + ys;
  EXPECT_NEAR(s->G, 25 * As, 2e-3 * 25 * As);
  EXPECT_NEAR(s->hi, hi, 2e-3);
  EXPECT_NEAR(s->psi, 1 + hi / H / 3, 2e-3);
}

namespace {
// The book of one calculation, in UTF-8, written at one fixed time so that two books compare.
std::string BookOf(const CDTQ_BanZhongLi& w, wall_test::WorkFolder& work) {
  mfc::SetNowForTesting(1767268800);
  CDTQ_JiSuan_BanZhongLi j;
  int result = 0;
  const std::string text = wall_test::CalculateBook(work, j, w, result);
  mfc::SetNowForTesting(0);
  EXPECT_EQ(result, 1) << j.m_strError.GetString();
  return text;
}
}  // namespace

// The toe plate is the semi-gravity wall's foundation: a slab, steps, a replaced fill or piles
// named in the item (even piles spaced at nothing, which a wall standing on them refuses) change
// neither the checks, nor the book, nor the designed section, and the whole wall's seismic line
// names no foundation.
TEST(SemiGravityFoundation, TheItemsFoundationIsNotTheWalls) {
  wall_test::WorkFolder work;
  const auto Seismic = [](int type) {
    CDTQ_BanZhongLi w = Model();
    w.m_nHuanJing = 2, w.m_nLieDu = 3;
    w.m_DiZhen.SetD(3);
    w.m_nJiChuLeiXing = type;
    CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
    s.m_fXuanTiaoChang = 0.8f, s.m_fGenBuGao = 0.6f, s.m_fDuanTouGao = 0.45f, s.m_fGama = 25;
    w.m_JcTaiJie.m_nJieShu = 2, w.m_JcTaiJie.m_fH[0] = w.m_JcTaiJie.m_fH[1] = 0.5f, w.m_JcTaiJie.m_fB[0] = 0.3f;
    w.m_JcHuanTianTu.m_fH = 1, w.m_JcHuanTianTu.m_fKuoSanJiao = 30, w.m_JcHuanTianTu.m_fGama = 19;
    w.m_JcMaoZhuang.m_fZongXiangJianJu = 0;
    return w;
  };
  const std::string natural = BookOf(Seismic(0), work);
  ASSERT_FALSE(natural.empty());
  EXPECT_NE(natural.find("    全墙地震力="), std::string::npos);
  EXPECT_NE(natural.find("    基础为天然地基，验算墙底偏心距及压应力"), std::string::npos);
  CDTQ_JiSuan_BanZhongLi g;
  ASSERT_EQ(wall_test::Calculate(g, Seismic(0)), 1) << g.m_strError.GetString();
  for (const int type : {1, 2, 3, 4}) {
    EXPECT_EQ(BookOf(Seismic(type), work), natural) << "foundation " << type;
    CDTQ_JiSuan_BanZhongLi j;
    ASSERT_EQ(wall_test::Calculate(j, Seismic(type)), 1) << type << j.m_strError.GetString();
    for (int k = 0; k < g.m_nGK; ++k) {
      EXPECT_FLOAT_EQ(j.m_fHuaYi_ZuHe[2][k], g.m_fHuaYi_ZuHe[2][k]) << type << " " << k;
      EXPECT_FLOAT_EQ(j.m_fQingFu_ZuHe[2][k], g.m_fQingFu_ZuHe[2][k]) << type << " " << k;
      EXPECT_FLOAT_EQ(j.m_fPianXinJu[k], g.m_fPianXinJu[k]) << type << " " << k;
    }
  }
  // Designed on a slab named in the item, the section is the one designed on the ground.
  CDTQ_BanZhongLi ground = Railway(6.5f);
  ground.m_nJiSuanMuBiao = 1;
  CDTQ_BanZhongLi slab = ground;
  CDTQ_JiSuan_BanZhongLi onGround;
  ASSERT_EQ(onGround.JiSuan(&ground), 1) << onGround.m_strError.GetString();
  slab.m_nJiChuLeiXing = 1, slab.m_JcHNTDiBan = Seismic(1).m_JcHNTDiBan;
  CDTQ_JiSuan_BanZhongLi onSlab;
  ASSERT_EQ(onSlab.JiSuan(&slab), 1) << onSlab.m_strError.GetString();
  EXPECT_EQ(onSlab.m_bAllOK, 1);
  EXPECT_FLOAT_EQ(slab.m_fB_Ding, ground.m_fB_Ding);
  EXPECT_FLOAT_EQ(slab.m_fDL, ground.m_fDL);
  EXPECT_FLOAT_EQ(slab.m_fDH, ground.m_fDH);
}

TEST(SemiGravityBook, TheWorstCombinationIsTheOneWithTheLeastMargin) {
  wall_test::WorkFolder work;
  CDTQ_JiSuan_BanZhongLi j;
  int result = 0;
  CDTQ_BanZhongLi model = Railway(6.5f);
  const std::string text = wall_test::CalculateBookOn(work, j, model, result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  // Each combination against its own [Kc], as its record keeps it.
  auto margin = [&](int k) { return j.m_fHuaYi_ZuHe[2][k] - model.m_ZuHe[k].m_fXiShuA; };
  int worst = 0;
  for (int k = 1; k < j.m_nGK; ++k)
    if (margin(k) < margin(worst)) worst = k;
  const size_t at = text.find("各组合最不利结果");
  ASSERT_NE(at, std::string::npos);
  const std::string want = "安全系数最不利为：组合" + std::to_string(worst + 1) + "(" + j.m_strGK[worst].GetString() + ")";
  EXPECT_NE(text.find(want, at), std::string::npos) << want;
}

TEST(SemiGravityStatics, GivenShearKeyResistsByTheHeelPressureAndThePassiveWedge) {
  wall_test::WorkFolder work;
  CDTQ_BanZhongLi w = Model();
  w.m_bTuSun = 1, w.m_nTuSunSheJi = 0, w.m_fTuSun_BT1 = 1.5f, w.m_fTuSun_BT = 0.6f, w.m_fTuSun_HT = 0.5f;
  w.m_fDiJi_Fai = 30, w.m_fTuSun_Kp = 1;
  CDTQ_JiSuan_BanZhongLi j;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  // Base pressure trapezoid from the resultant; the key's front edge 1.5 m from the toe.
  const double N = j.m_fN[0], B = j.m_fQiangDi_B, e = j.m_fPianXinJu[0];
  ASSERT_LT(std::fabs(e), B / 6);
  const double st = N / B * (1 + 6 * e / B), sh = N / B * (1 - 6 * e / B), sk = st + (sh - st) * 1.5 / B;
  const double Kp = std::pow(std::tan(Rad(45 + 15)), 2);  // 3.0 for φ 30°
  EXPECT_NEAR(Kp, 3.0, 1e-9);
  const double sp = (st + sk) / 2 * Kp, R = (sh + sk) / 2 * (B - 1.5) * 0.5 + 0.5 * sp;
  EXPECT_NEAR(j.m_fTuSun_pp, sp, 1e-3 * sp);
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[1][0], R, 1e-3 * R);
  const double Ex = wall_test::NumberAfter(wall_test::CaseOfBook(book, 0), "Ex=");
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], R / Ex, 1e-3 * R / Ex);
  // The key must carry the whole thrust in shear: 0.6 m against Ex / fv.
  EXPECT_NEAR(j.m_fTuSun_Req, Ex / 800, 1e-4);
  EXPECT_EQ(j.m_bDiBan_TuSun, j.m_fTuSun_Req <= 0.6f);
}

// A thrust at the top that draws the base pressure into a short triangle at the toe leaves a key
// 1.5 m back unloaded: sliding takes the wall as without key, yet the key still hangs under the
// base, weighs in overturning and the base check, and must be wide enough for the thrust in shear.
TEST(SemiGravityStatics, AKeyIdleInSlidingStillWeighsAndIsCheckedForWidth) {
  wall_test::WorkFolder work;
  auto wall = [](int key) {
    CDTQ_BanZhongLi w = Model();
    w.m_nWaiLiNum = 1;
    w.m_WaiLi[0].m_fX = 0, w.m_WaiLi[0].m_fY = 0, w.m_WaiLi[0].m_fP = 150, w.m_WaiLi[0].m_fJiao = 180;
    w.m_bTuSun = key, w.m_nTuSunSheJi = 0, w.m_fTuSun_BT1 = 1.5f, w.m_fTuSun_BT = 0.1f, w.m_fTuSun_HT = 1.0f;
    w.m_fDiJi_Fai = 30, w.m_fTuSun_Kp = 1;
    return w;
  };
  CDTQ_JiSuan_BanZhongLi a, j;
  ASSERT_EQ(wall_test::Calculate(a, wall(0)), 1) << a.m_strError.GetString();
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, wall(1), result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  // The pressed length 3·Zn ends before the key's front edge.
  ASSERT_GT(a.m_fZn[0], 0);
  ASSERT_LT(3 * a.m_fZn[0], 1.5);
  const double Wk = 25 * 0.1 * 1.0, lever = 1.5 + 0.05;
  EXPECT_NEAR(j.m_fQingFu_ZuHe[1][0], a.m_fQingFu_ZuHe[1][0] + Wk * lever, 0.05);
  EXPECT_NEAR(j.m_fN[0], a.m_fN[0] + Wk, 0.02);
  // 0.1 m of key against Ex / fv: the toe-plate check finds the key too narrow.
  EXPECT_NEAR(j.m_fTuSun_Req, wall_test::NumberAfter(wall_test::CaseOfBook(book, 0), "Ex=") / 800, 1e-4);
  ASSERT_GT(j.m_fTuSun_Req, 0.1f);
  EXPECT_EQ(j.m_bDiBan_TuSun, 0);
}

// The key's design takes the body, its soil and the thrust from the wall and adds the water and
// the added forces itself: an added load must not reach it twice.
TEST(SemiGravityStatics, TheKeyDesignTakesTheBodyAndThrustAlone) {
  wall_test::WorkFolder work;
  CDTQ_JiSuan_BanZhongLi dry, loaded;
  // Each calculation keeps the model it was given for the routines asked after it.
  CDTQ_BanZhongLi dryWall = Model(), w = Model();
  ASSERT_EQ(dry.JiSuan(&dryWall), 1) << dry.m_strError.GetString();
  w.m_nWaiLiNum = 1;
  w.m_WaiLi[0].m_fX = 0.3f, w.m_WaiLi[0].m_fY = 0, w.m_WaiLi[0].m_fP = 50, w.m_WaiLi[0].m_fJiao = 270;
  CDTQ_BanZhongLi loadedWall = w;
  ASSERT_EQ(loaded.JiSuan(&loadedWall), 1) << loaded.m_strError.GetString();
  // The forces of the whole wall in the last combination.
  CDTQ_BanZhongLi m0 = Model(), m1 = w;
  float N0, M0, N1, M1;
  ASSERT_EQ(dry.Cal_TuYaLi(0, -1, &m0), 1);
  dry.LiXi_JiSuan(&m0, nullptr);
  dry.Get_W_and_M(&m0, N0, M0);
  ASSERT_EQ(loaded.Cal_TuYaLi(0, -1, &m1), 1);
  loaded.LiXi_JiSuan(&m1, nullptr);
  loaded.Get_W_and_M(&m1, N1, M1);
  const Hand h;
  EXPECT_NEAR(N0, h.N(), 2e-3 * h.N());
  EXPECT_NEAR(M0, h.Mr() - h.Mo(), 3e-3 * (h.Mr() - h.Mo()));
  EXPECT_FLOAT_EQ(N1, N0);
  EXPECT_FLOAT_EQ(M1, M0);
}

// Friction resists by the whole normal force on the base, added loads included: a wall lifted by
// water more than its own weight and held down by an added load resists by what is left.
TEST(SemiGravityStatics, FrictionTakesTheWholeNormalForceOnTheBase) {
  const struct {
    const char* what;
    float gamaWall, head, V;
    bool lifted;
  } cases[] = {{"dry, loaded", 25, -50, 100, false}, {"lifted, held by the load", 5, 3, 100, true}};
  for (const auto& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_BanZhongLi w = Model();
    w.m_fGama_HNT = c.gamaWall;
    w.m_nHuanJing = c.head > 0 ? 1 : 0;
    w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = c.head, w.m_fShuiWei_Wai = c.head, w.m_fFuLiXiShu = 1;
    w.m_nWaiLiNum = 1;
    w.m_WaiLi[0].m_fX = 0.3f, w.m_WaiLi[0].m_fY = 0, w.m_WaiLi[0].m_fP = c.V, w.m_WaiLi[0].m_fJiao = 270;
    CDTQ_JiSuan_BanZhongLi j;
    ASSERT_EQ(wall_test::Calculate(j, w), 1) << c.what << ": " << j.m_strError.GetString();
    const double N = j.m_fN[0], mu = w.m_fJiDiMoCa;
    ASSERT_GT(N, 0) << c.what;
    EXPECT_EQ(N - c.V < 0, c.lifted) << c.what << ": N = " << N;
    EXPECT_NEAR(j.m_fHuaYi_ZuHe[1][0], N * mu, 1e-3 * N * mu + 1e-3) << c.what;
  }
}

TEST(SemiGravityStatics, WaterOnBothFacesAndUnderTheBase) {
  wall_test::WorkFolder work;
  CDTQ_BanZhongLi w = Model(1);
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = -2, w.m_fShuiWei_Wai = -5, w.m_fFuLiXiShu = 0.7f;
  CDTQ_JiSuan_BanZhongLi j;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  // Horizontal water forces do not depend on the slope of the faces: ½·γw·h².
  EXPECT_NEAR(j.m_ShuiMian[kPx], 0.5 * 10 * 1.5 * 1.5, 1e-2);
  EXPECT_NEAR(j.m_ShuiBei[kPx], -0.5 * 10 * 4.5 * 4.5, 1e-2);
  // Uplift: the trapezoid of the two heads under the whole base, reduced by the buoyancy factor.
  EXPECT_NEAR(j.m_ShuiDi[kPy], 0.7 * 10 * (1.5 + 4.5) / 2 * j.m_fQiangDi_B, 0.05);
  EXPECT_NEAR(j.m_ShuiDi[kXp], j.m_fQiangDi_X2 + j.m_fQiangDi_B * (2 * 45 + 15) / (3 * (45 + 15)), 1e-2);
  // The back water drives the wall, the face water holds it.
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[0][0], wall_test::NumberAfter(wall_test::CaseOfBook(book, 0), "Ex=") - 11.25 + 101.25, 0.05);
  CDTQ_JiSuan_BanZhongLi dry;
  ASSERT_EQ(wall_test::Calculate(dry, Model(1)), 1);
  EXPECT_LT(j.m_fHuaYi_ZuHe[2][0], dry.m_fHuaYi_ZuHe[2][0]);
  EXPECT_LT(j.m_fQingFu_ZuHe[2][0], dry.m_fQingFu_ZuHe[2][0]);
}

// A load of 50 kN down on the top 0.3 m from the face corner and a push of 10 kN toward the face
// 1 m below the top join sliding, overturning and the base about the toe (against the same wall
// without them), and the section above the toe plate, above which both act.
TEST(SemiGravityStatics, AddedForcesEnterEveryCheckByHand) {
  wall_test::WorkFolder work;
  CDTQ_JiSuan_BanZhongLi a;
  ASSERT_EQ(wall_test::Calculate(a, Model(1)), 1) << a.m_strError.GetString();
  CDTQ_BanZhongLi w = Model(1);
  w.m_nWaiLiNum = 2;
  w.m_WaiLi[0].m_fX = 0.3f, w.m_WaiLi[0].m_fY = 0, w.m_WaiLi[0].m_fP = 50, w.m_WaiLi[0].m_fJiao = 270;
  w.m_WaiLi[1].m_fX = 0, w.m_WaiLi[1].m_fY = -1, w.m_WaiLi[1].m_fP = 10, w.m_WaiLi[1].m_fJiao = 180;
  CDTQ_JiSuan_BanZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  const double V = 50, P = 10, lever = 0.3 - a.m_fQiangDi_X2, H = w.m_fH, mu = w.m_fJiDiMoCa;
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], (a.m_fHuaYi_ZuHe[1][0] + mu * V) / (a.m_fHuaYi_ZuHe[0][0] + P), 2e-3);
  EXPECT_NEAR(j.m_fQingFu_ZuHe[1][0], a.m_fQingFu_ZuHe[1][0] + V * lever, 2e-3 * j.m_fQingFu_ZuHe[1][0]);
  EXPECT_NEAR(j.m_fQingFu_ZuHe[0][0], a.m_fQingFu_ZuHe[0][0] + P * (H - 1), 2e-3 * j.m_fQingFu_ZuHe[0][0]);
  EXPECT_NEAR(j.m_fN[0], a.m_fN[0] + V, 1e-3 * j.m_fN[0]);
  EXPECT_NEAR(j.m_fZn[0], (a.m_fZn[0] * a.m_fN[0] + V * lever - P * (H - 1)) / (a.m_fN[0] + V), 2e-3);
  // The section above the toe plate, h below the top, its face edge 0.25·h out from the top corner.
  const double h = j.m_fJM_H[1], Bs = a.m_fJM_B[1], edge = -0.25 * h;
  const double N0 = (a.m_fJM_Sigma1[1] + a.m_fJM_Sigma2[1]) / 2 * Bs;
  const double Zn1 = (a.m_fJM_Zn[1] * N0 + V * (0.3 - edge) - P * (h - 1)) / (N0 + V);
  EXPECT_NEAR(j.m_fJM_Zn[1], Zn1, 2e-3);
  EXPECT_NEAR(j.m_fJM_Tau[1], a.m_fJM_Tau[1] + P / Bs, 1e-2);
}

// The section's shear takes an added force with its partial factor; its normal stresses do not.
TEST(SemiGravityStatics, TheSectionShearTakesTheAddedForceWithItsPartialFactor) {
  wall_test::WorkFolder work;
  CDTQ_BanZhongLi w = Model(1);
  w.m_nWaiLiNum = 1;
  w.m_WaiLi[0].m_fX = 0, w.m_WaiLi[0].m_fY = -1, w.m_WaiLi[0].m_fP = 10, w.m_WaiLi[0].m_fJiao = 180;
  CDTQ_JiSuan_BanZhongLi one, factored;
  ASSERT_EQ(wall_test::Calculate(one, w), 1) << one.m_strError.GetString();
  for (float& g : w.m_WaiLi[0].m_fFenXiang) g = 1.4f;
  ASSERT_EQ(wall_test::Calculate(factored, w), 1) << factored.m_strError.GetString();
  const double Bs = one.m_fJM_B[1];
  EXPECT_NEAR(factored.m_fJM_Tau[1], one.m_fJM_Tau[1] + 0.4 * 10 / Bs, 1e-3);
  EXPECT_NEAR(factored.m_fJM_Zn[1], one.m_fJM_Zn[1], 1e-5);
}

// A back leaning over its fill states the thrust on the real back before it looks for a second
// failure plane; when one exists, the thrust the wall takes follows in a line of its own.
TEST(SemiGravityBook, TheThrustOnTheRealBackComesBeforeTheSecondPlane) {
  struct {
    float nb, delta;
    bool second;
  } cases[] = {{0.2f, 17.5f, false}, {0.7f, 35, true}};
  for (const auto& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_BanZhongLi w = Model();
    w.m_fBeiPo = c.nb, w.m_fQiangBei_Delta = c.delta, w.m_fB_Ding = 1.5f;
    CDTQ_JiSuan_BanZhongLi j;
    int result = 0;
    const std::string book = wall_test::CalculateBook(work, j, w, result);
    ASSERT_EQ(result, 1) << j.m_strError.GetString();
    const size_t first = book.find("        第1破裂角：");
    ASSERT_EQ(book.find("第二破裂面存在：") != std::string::npos, c.second) << book.substr(first, 400);
    ASSERT_NE(first, std::string::npos);
    const size_t ea = book.find("        Ea=", first), look = book.find("    因为俯斜墙背", first);
    ASSERT_NE(look, std::string::npos) << c.nb;
    EXPECT_LT(ea, look) << c.nb;
    const size_t plane = book.find("        第2破裂角=", first), next = book.find("        Ea=", look);
    if (c.second) {
      ASSERT_NE(plane, std::string::npos);
      ASSERT_NE(next, std::string::npos);
      EXPECT_LT(plane, next);
      // The real back's thrust and the second plane's are two different lines.
      const std::string a = book.substr(ea, book.find('\n', ea) - ea), b = book.substr(next, book.find('\n', next) - next);
      EXPECT_NE(a, b);
    } else {
      EXPECT_EQ(plane, std::string::npos);
    }
  }
}

// The section above the toe plate (5.9 m down) states first the seismic force on the part above
// it, then the water on its two faces: 0.9 m of face water, ½·10·0.9² = 4.05 kN, pressing down on
// the 1:0.25 face by 0.25·4.05, and 3.9 m of back water, ½·10·3.9² = 76.05 kN toward the face and
// 0.2·76.05 down on the back; then its own weight and levers.
TEST(SemiGravityBook, TheSectionStatesItsSeismicForceAndWaterBeforeItsWeight) {
  wall_test::WorkFolder work;
  CDTQ_BanZhongLi w = Model(1);
  w.m_nHuanJing = 3, w.m_nLieDu = 3;
  w.m_DiZhen.SetD(3);
  w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = -2, w.m_fShuiWei_Wai = -5, w.m_fFuLiXiShu = 0.7f;
  CDTQ_JiSuan_BanZhongLi j;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 2);
  const size_t seismic = book.find("第 2 种情况");
  ASSERT_NE(seismic, std::string::npos);
  const size_t section = book.find("(五) 悬挑墙趾以上截面强度验算", seismic);
  ASSERT_NE(section, std::string::npos);
  const char* order[] = {"    验算截面以上地震力=", "    地下水作用力及合力作用点坐标(相对于墙面坡上角点)",
                         "      墙面坡侧:         4.05      -1.01", "      墙背坡侧:       -76.05     -15.21",
                         "    验算截面以上，墙身截面积 =", "[容许应力法]:"};
  size_t at = section;
  for (const char* s : order) {
    const size_t next = book.find(s, at);
    ASSERT_NE(next, std::string::npos) << s << "\n" << book.substr(section, 900);
    at = next;
  }
}

// Water standing 1 m over the top presses on the base with the uplift; the section above the toe
// plate is loaded only by the water on its faces: N = Ws + tan(α)·Ex − Pyf − Pyb under Rankine.
TEST(SemiGravityBook, TheSectionTakesTheWaterOnItsFacesNotOnItsTop) {
  wall_test::WorkFolder work;
  CDTQ_BanZhongLi w = Model(1);
  w.m_nHuanJing = 1;
  w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = -50, w.m_fShuiWei_Wai = 1, w.m_fFuLiXiShu = 0.7f;
  CDTQ_JiSuan_BanZhongLi j;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  const size_t section = book.find("(五) 悬挑墙趾以上截面强度验算");
  ASSERT_NE(section, std::string::npos);
  auto value = [&](const char* label, int skip = 0) {
    size_t at = book.find(label, section);
    EXPECT_NE(at, std::string::npos) << label;
    if (at == std::string::npos) return 0.0;
    const char* p = book.c_str() + at + std::strlen(label);
    double v = 0;
    for (int i = 0; i <= skip; ++i) v = std::strtod(p, const_cast<char**>(&p));
    return v;
  };
  const double Ex = value("Ex="), Ws = value("重量 = "), Pyf = value("墙面坡侧:", 1), Pyb = value("墙背坡侧:", 1);
  const double N = value("作用于验算截面的总竖向力 = ");
  ASSERT_GT(Ex, 1);
  // The 6.6 kN of water on the 0.66 m top would show here.
  EXPECT_NEAR(N, Ws + 0.2 * Ex - Pyf - Pyb, 0.03);
}

// Under the highway rules the stability equations hold for a wall without a shear key; a wall on
// a given key is checked by its factors alone, in each combination and among the worst results.
TEST(SemiGravityBook, AShearKeyTakesTheStabilityEquationsOutOfTheHighwayBook) {
  for (const int key : {0, 1}) {
    wall_test::WorkFolder work;
    CDTQ_BanZhongLi w = Model();
    w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1;
    for (int i = 0; i < 9; ++i) w.m_ZuHe[0].m_fFenXiang[i] = 1, w.m_ZuHe[0].m_bCanYu[i] = 1;
    w.m_ZuHe[0].m_fFenXiang[4] = 1.4f, w.m_ZuHe[0].m_fZuHeXiShu = 1;
    w.m_bTuSun = key, w.m_nTuSunSheJi = 0, w.m_fTuSun_BT1 = 1.5f, w.m_fTuSun_BT = 0.6f, w.m_fTuSun_HT = 0.5f;
    w.m_fDiJi_Fai = 30, w.m_fTuSun_Kp = 1;
    CDTQ_JiSuan_BanZhongLi j;
    int result = 0;
    const std::string book = wall_test::CalculateBookOn(work, j, w, result);
    ASSERT_EQ(result, 1) << j.m_strError.GetString();
    for (const char* s : {"    滑动稳定方程验算：", "    倾覆稳定方程验算：", "    滑动稳定方程验算最不利为：",
                          "    倾覆稳定方程验算最不利为："})
      EXPECT_EQ(book.find(s) != std::string::npos, key == 0) << key << " " << s;
    if (key) {
      EXPECT_EQ(j.m_bHuaYi_GK[0], j.m_fHuaYi_ZuHe[2][0] > w.m_ZuHe[0].m_fXiShuA ? 1 : 0);
      EXPECT_EQ(wall_test::CaseOfBook(book, 0).find("    倾覆验算满足: K0 = ") != std::string::npos,
                j.m_fQingFu_ZuHe[2][0] > w.m_ZuHe[0].m_fXiShuB);
    }
  }
}

TEST(SemiGravityBook, TheFrictionHeadsTheSlidingSectionWithAKeyGivenOrDesigned) {
  // The key branches used to leave the friction out (key given) or write it under the key-less
  // heading (key designed), so the book read as if the key changed the friction.
  struct Case {
    const char* name;
    int design;
    const char* branch;
  };
  for (const Case c : {Case{"given", 0, "    采用防滑凸榫增强抗滑动稳定性,计算过程如下:\n"},
                       Case{"designed", 1, "    无凸榫时滑动稳定性验算：\n"}}) {
    wall_test::WorkFolder work;
    CDTQ_BanZhongLi w = Model();
    w.m_bTuSun = 1, w.m_nTuSunSheJi = c.design, w.m_fTuSun_BT1 = 1.5f, w.m_fTuSun_BT = 0.6f, w.m_fTuSun_HT = 0.5f;
    w.m_fDiJi_Fai = 30, w.m_fTuSun_Kp = 1;
    CDTQ_JiSuan_BanZhongLi j;
    int result = 0;
    const std::string text = wall_test::CalculateBook(work, j, w, result);
    const std::string head = "(一) 滑动稳定性验算\n    基底摩擦系数   = 0.500\n";
    const size_t at = text.find(head);
    ASSERT_NE(at, std::string::npos) << c.name;
    EXPECT_EQ(text.find(c.branch, at), at + head.size()) << c.name;
    // Written once per combination, not again under the branch.
    const size_t next = text.find("(二) 倾覆稳定性验算", at);
    EXPECT_EQ(text.substr(at + head.size(), next - at - head.size()).find("基底摩擦系数"), std::string::npos) << c.name;
  }
}

// Distributed added forces belong to the anchored walls; records an item keeps of them, from a
// wall type it once was, neither stop this wall nor change a line of its book.
TEST(SemiGravityBook, DistributedAddedForcesOfAnotherWallTypeLeaveTheBookAsItIs) {
  wall_test::WorkFolder work;
  const std::string plain = BookOf(Model(), work);
  ASSERT_FALSE(plain.empty());
  CDTQ_BanZhongLi w = Model();
  w.m_nWaiLiFenBuNum = 1;
  CDTQ_WaiLi_FenBu& q = w.m_WaiLiFenBu[0];
  q.m_fX1 = 0.2f, q.m_fY1 = -1, q.m_fQ1 = 40, q.m_fX2 = 0.2f, q.m_fY2 = -3, q.m_fQ2 = 40, q.m_fJiao = 0;
  EXPECT_EQ(BookOf(w, work), plain);
  CDTQ_JiSuan_BanZhongLi a, b;
  ASSERT_EQ(wall_test::Calculate(a, Model()), 1) << a.m_strError.GetString();
  ASSERT_EQ(wall_test::Calculate(b, w), 1) << b.m_strError.GetString();
  EXPECT_FLOAT_EQ(b.m_fHuaYi_ZuHe[2][0], a.m_fHuaYi_ZuHe[2][0]);
  EXPECT_FLOAT_EQ(b.m_fQingFu_ZuHe[2][0], a.m_fQingFu_ZuHe[2][0]);
}

// Where every combination ends with its sliding check, the closing part shows the governing
// sliding and nothing of the checks no combination ran; checked in full it shows them all.
TEST(SemiGravityBook, AKeyDesignRunShowsNoWorstOfChecksItNeverRan) {
  const struct {
    const char* what;
    int callerKeyOnly, modelSizesKey;
    bool slidingOnly;
  } cases[] = {
      {"the caller asks for the key alone", 1, 0, true},
      {"the model's key is sized", 0, 1, true},
      {"checked in full", 0, 0, false},
  };
  for (const auto& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_BanZhongLi w = Railway(6.5f);
    w.m_bTuSun = c.modelSizesKey, w.m_nTuSunSheJi = c.modelSizesKey;
    w.m_fTuSun_BT1 = 0.5f, w.m_fTuSun_BT = 0.4f, w.m_fTuSun_HT = 0.4f;
    CDTQ_JiSuan_BanZhongLi j;
    j.m_bTuSunSheJi = c.callerKeyOnly;
    int result = 0;
    const std::string text = wall_test::CalculateBook(work, j, w, result);
    ASSERT_EQ(result, 1) << c.what << j.m_strError.GetString();
    const size_t worst = text.find("各组合最不利结果");
    ASSERT_NE(worst, std::string::npos) << c.what;
    const std::string closing = text.substr(worst);
    EXPECT_NE(closing.find("(一) 滑移验算"), std::string::npos) << c.what;
    for (const char* later : {"(二) 倾覆验算", "(三) 地基验算", "(四) 墙趾板强度计算"})
      EXPECT_EQ(closing.find(later) == std::string::npos, c.slidingOnly) << c.what << ": " << later;
  }
}

// A wall whose key is still to be sized never shows its other checks passing: once sliding
// holds nothing is left to grow, and the design still makes and shows every attempt of its
// level (each naming no check) before it gives up.
TEST(SemiGravityDesign, ADesignWithNothingLeftToGrowMakesEveryAttemptOfItsLevel) {
  wall_test::WorkFolder work;
  CDTQ_BanZhongLi w = Model();
  w.m_bTuSun = 1, w.m_nTuSunSheJi = 1, w.m_nJiSuanMuBiao = 1;
  w.m_fTuSun_BT1 = 0.5f, w.m_fTuSun_BT = 0.4f, w.m_fTuSun_HT = 0.4f;
  CDTQ_JiSuan_BanZhongLi j;
  EXPECT_EQ(wall_test::Calculate(j, w), 0);
  int attempts = 0, idle = 0;
  for (const JsMessage& m : MessageLog()) {
    const std::string t = m.text.GetString();
    if (m.level != 0 || t.find("验算不满足 !") == std::string::npos) continue;
    ++attempts;
    if (t.find(") 验算不满足 !") != std::string::npos) ++idle;
  }
  EXPECT_EQ(attempts, 100);
  EXPECT_GT(idle, 1);
  EXPECT_TRUE(wall_test::LogHas("自动设计截面失败，请您手动设计 !"));
}

// A book that cannot be opened costs the book alone: every combination is still calculated and
// its earth-pressure diagram drawn into the work folder.
TEST(SemiGravityBook, WithoutItsBookTheCombinationsStillDrawTheirDiagrams) {
  wall_test::WorkFolder work;
  CDTQ_BanZhongLi w = Model();
  w.m_nHuanJing = 2, w.m_nLieDu = 3;
  w.m_DiZhen.SetD(3);
  w.SetFileName("nobook");
  // The book is written under the temporary folder first; a temporary folder that is a plain
  // file cannot take it.
  const std::string notDir = work.File("not_a_folder");
  if (FILE* f = std::fopen(notDir.c_str(), "wb")) std::fclose(f);
  const char* keep = std::getenv("TMPDIR");
  const std::string kept = keep ? keep : "";
  setenv("TMPDIR", notDir.c_str(), 1);
  CDTQ_JiSuan_BanZhongLi j;
  const int ran = wall_test::Calculate(j, w);
  if (keep) setenv("TMPDIR", kept.c_str(), 1);
  else unsetenv("TMPDIR");
  EXPECT_EQ(ran, 1) << j.m_strError.GetString();
  ASSERT_GE(j.m_nGK, 2);
  FILE* book = std::fopen(work.File(w.m_strResultRtf[0].GetString()).c_str(), "rb");
  EXPECT_EQ(book, nullptr);
  if (book) std::fclose(book);
  for (int k = 1; k <= j.m_nGK; ++k) {
    FILE* d = std::fopen(work.File(w.m_strResultDxf[k].GetString()).c_str(), "rb");
    EXPECT_NE(d, nullptr) << "combination " << k;
    if (d) std::fclose(d);
  }
}

// An attempt stops at its first failing check: a later check is not asked about a section the
// design has already found too small. A pull lifting the start section off its base fails its
// sliding; the base check, which cannot judge a wall with no force on its base, is not reached,
// and the design grows the wall until it stands.
TEST(SemiGravityDesign, AnAttemptDoesNotAskTheLaterChecksOfASectionAlreadyTooSmall) {
  wall_test::WorkFolder work;
  CDTQ_BanZhongLi w = Model();
  w.m_nJiSuanMuBiao = 1;
  w.m_nWaiLiNum = 1;
  w.m_WaiLi[0].m_fX = 0.3f, w.m_WaiLi[0].m_fY = 0, w.m_WaiLi[0].m_fP = 420, w.m_WaiLi[0].m_fJiao = 90;
  CDTQ_JiSuan_BanZhongLi j;
  ASSERT_EQ(j.JiSuan(&w), 1) << j.m_strError.GetString();
  EXPECT_EQ(j.m_bAllOK, 1);
  EXPECT_GT(w.m_fB_Ding, 1.5f);
}

namespace {
// The model as its item file stores it.
std::string Stored(CDTQ_BanZhongLi& w) {
  std::string s;
  if (FILE* f = std::tmpfile()) {
    w.SaveData(f);
    std::rewind(f);
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) s.append(buf, n);
    std::fclose(f);
  }
  return s;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + what.size())) ++n;
  return n;
}
}  // namespace

// A run that ends leaves in the caller's model what the wall's calculation changes in it: no
// foundation of its own, the designed section and the combinations with the factors each was
// checked with. The worst results can then be written from the object and the model.
TEST(SemiGravityEntry, TheCallersModelHoldsTheDesignedSectionAndTheCombinations) {
  wall_test::WorkFolder work;
  CDTQ_BanZhongLi w = Railway(6.5f);
  w.m_nJiSuanMuBiao = 1, w.m_nJiChuLeiXing = 1, w.m_fB_Ding = 0.777f, w.m_nZuHeNum = 0;
  w.SetFileName("entry");
  CDTQ_JiSuan_BanZhongLi j;
  ASSERT_EQ(j.JiSuan(&w), 1) << j.m_strError.GetString();
  EXPECT_EQ(j.m_pBanZhongLi, &w);
  EXPECT_EQ(w.m_nJiChuLeiXing, 0);
  EXPECT_EQ(w.m_nJiSuanMuBiao, 1);
  ASSERT_GE(j.m_nGK, 4);
  EXPECT_GT(std::fabs(w.m_fB_Ding - 0.777f), 0.01f);
  // The designed section stands: checked as given it passes, 1 cm less does not.
  CDTQ_JiSuan_BanZhongLi check, less;
  ASSERT_EQ(wall_test::Calculate(check, WithSection(w)), 1);
  EXPECT_EQ(check.m_bAllOK, 1);
  CDTQ_BanZhongLi narrower = WithSection(w);
  narrower.m_fB_Ding -= 0.01f;
  ASSERT_EQ(wall_test::Calculate(less, narrower), 1);
  EXPECT_EQ(less.m_bAllOK, 0);
  ASSERT_EQ(w.m_nZuHeNum, j.m_nGK);
  for (int k = 0; k < j.m_nGK; ++k) {
    EXPECT_STREQ(w.m_ZuHe[k].m_strZuHeMing.GetString(), j.m_strGK[k].GetString()) << k;
    // The railway's [Kc] and [K0] of a main, an additional or a seismic combination.
    const float Kc = w.m_ZuHe[k].m_fXiShuA, K0 = w.m_ZuHe[k].m_fXiShuB;
    EXPECT_TRUE((Kc == 1.3f && K0 == 1.6f) || (Kc == 1.2f && K0 == 1.4f) || (Kc == 1.1f && K0 == 1.2f))
        << k << ": " << Kc << ", " << K0;
  }
  // The closing part needs a stream; given one it is the book's.
  EXPECT_EQ(j.Out_Result_Worst(nullptr), 0);
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(j.Out_Result_Worst(f), 1);
  std::rewind(f);
  std::string gbk;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) gbk.append(buf, n);
  std::fclose(f);
  const std::string worst = enc::GbkToUtf8(gbk), book = wall_test::RtfPlain(wall_test::ReadBytes(work.File("entry_BZL.RTF")));
  EXPECT_EQ(worst.rfind("\n" + std::string(49, '=') + "\n    各组合最不利结果\n", 0), 0u) << worst.substr(0, 200);
  EXPECT_NE(worst.find("(五) 悬挑墙趾以上截面强度验算"), std::string::npos);
  EXPECT_NE(book.find(worst.substr(1, 120)), std::string::npos) << worst.substr(1, 120);
}

// A run that returns 0 leaves the caller's model byte for byte as it was given.
TEST(SemiGravityEntry, ARunThatDoesNotEndLeavesTheCallersModelAsGiven) {
  const struct {
    const char* what;
    void (*spoil)(CDTQ_BanZhongLi&);
  } cases[] = {
      {"no height", [](CDTQ_BanZhongLi& w) { w.m_fH = 0; }},
      // Lifted off its base, the narrow section leaves no base pressure to be calculated.
      {"a combination that cannot be calculated",
       [](CDTQ_BanZhongLi& w) {
         w.m_fB_Ding = 0.5f, w.m_nWaiLiNum = 1;
         w.m_WaiLi[0].m_fX = 0.3f, w.m_WaiLi[0].m_fY = 0, w.m_WaiLi[0].m_fP = 420, w.m_WaiLi[0].m_fJiao = 90;
       }},
      {"no combination", [](CDTQ_BanZhongLi& w) { w.m_nBiaoZhun = BZ_JIANZHU; }},
      {"a design no width satisfies", [](CDTQ_BanZhongLi& w) { w.m_nJiSuanMuBiao = 1, w.m_fChengZaiLi = 5; }},
  };
  for (const auto& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_BanZhongLi w = Railway(6.5f);
    w.m_nJiChuLeiXing = 1, w.m_nZuHeNum = 0;
    w.SetFileName("given");
    c.spoil(w);
    const CDTQ_BanZhongLi given = w;
    CDTQ_BanZhongLi copy = given;
    const std::string before = Stored(copy);
    CDTQ_JiSuan_BanZhongLi j;
    EXPECT_EQ(j.JiSuan(&w), 0) << c.what;
    EXPECT_FALSE(j.m_strError.IsEmpty()) << c.what;
    EXPECT_EQ(Stored(w), before) << c.what;
    EXPECT_EQ(w.m_nJiChuLeiXing, 1) << c.what;
    EXPECT_FLOAT_EQ(w.m_fB_Ding, given.m_fB_Ding) << c.what;
    // Nothing of the run is left as the item's book.
    EXPECT_TRUE(wall_test::ReadBytes(work.File("given_BZL.RTF")).empty()) << c.what;
  }
}

// With the design on, the design runs once for all combinations without a book, and the report
// pass checks the designed section once per combination.
TEST(SemiGravityEntry, TheReportPassChecksTheDesignedSectionOnce) {
  wall_test::WorkFolder work;
  CDTQ_BanZhongLi w = Railway(6.5f);
  w.m_nJiSuanMuBiao = 1;
  CDTQ_JiSuan_BanZhongLi j;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  ASSERT_GE(j.m_nGK, 4);
  int starts = 0, passes = 0;
  for (const JsMessage& m : MessageLog()) {
    const std::string t = m.text.GetString();
    if (m.level == 0 && t == std::string(41, '=')) ++starts;
    if (m.level == 0 && t.find(",验算满足 !") != std::string::npos) ++passes;
  }
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(passes, 3);  // one passing section per level
  const std::string checks = book.substr(0, book.find("各组合最不利结果"));
  for (const char* s : {"(一) 滑动稳定性验算", "(二) 倾覆稳定性验算", "(四) 墙趾板强度计算", "(五) 悬挑墙趾以上截面强度验算\n"})
    EXPECT_EQ(Count(checks, s), static_cast<size_t>(j.m_nGK)) << s;
  for (int k = 1; k <= j.m_nGK; ++k)
    EXPECT_EQ(Count(checks, "第 " + std::to_string(k) + " 种情况:  "), 1u) << k;
  EXPECT_EQ(j.m_bAllOK, 1);
}

// Nothing else of a run reaches the caller's model: the trains the earth pressure turns into soil
// columns, the cut heights of the section check and the allowables stay in the working copies.
TEST(SemiGravityEntry, OnlyTheFoundationKindAndTheCombinationsReachTheCallersModel) {
  wall_test::WorkFolder work;
  for (const int standard : {BZ_TIELU, BZ_GONGLU}) {
    CDTQ_BanZhongLi w = Railway(6.5f);
    w.m_nBiaoZhun = standard, w.m_nJiChuLeiXing = 3, w.m_fAlphaS = 0.004f;
    if (standard == BZ_GONGLU) {
      w.m_nZuHeNum = 1;
      for (int i = 0; i < 9; ++i) w.m_ZuHe[0].m_fFenXiang[i] = 1, w.m_ZuHe[0].m_bCanYu[i] = 1;
      w.m_ZuHe[0].m_fZuHeXiShu = 1;
    }
    CDTQ_BanZhongLi expected = w;
    CDTQ_JiSuan_BanZhongLi j;
    ASSERT_EQ(j.JiSuan(&w), 1) << standard << j.m_strError.GetString();
    expected.m_nJiChuLeiXing = 0, expected.m_nZuHeNum = w.m_nZuHeNum;
    for (int i = 0; i < CDTQ_Base::kMaxZuHe; ++i) expected.m_ZuHe[i] = w.m_ZuHe[i];
    EXPECT_EQ(Stored(w), Stored(expected)) << standard;
    EXPECT_FLOAT_EQ(w.m_fAlphaS, 0.004f) << standard;
  }
}

// The edition the calculation reads its bars by is the process's afterwards: the program's hints
// and the next calculation see the edition of the standard last calculated.
TEST(SemiGravityEntry, TheEditionOfTheBarsStaysAsTheCalculationSetIt) {
  wall_test::WorkFolder work;
  const int held = G_guifan;
  const struct {
    int standard, before, after;
  } cases[] = {{BZ_GONGLU, 2010, 2004}, {BZ_TONGYONG, 2004, 2010}, {BZ_TIELU, 2004, 2010}, {BZ_SHUILI, 2004, 2010}};
  for (const auto& c : cases) {
    CDTQ_BanZhongLi w = Railway(6.5f);
    w.m_nBiaoZhun = c.standard;
    if (c.standard == BZ_GONGLU) {
      w.m_nZuHeNum = 1;
      for (int i = 0; i < 9; ++i) w.m_ZuHe[0].m_fFenXiang[i] = 1, w.m_ZuHe[0].m_bCanYu[i] = 1;
      w.m_ZuHe[0].m_fZuHeXiShu = 1;
    }
    G_guifan = c.before;
    CDTQ_JiSuan_BanZhongLi j;
    EXPECT_EQ(j.JiSuan(&w), 1) << c.standard << j.m_strError.GetString();
    EXPECT_EQ(G_guifan, c.after) << c.standard;
  }
  G_guifan = held;
}

// The design replaces the top width and the toe step before anything is calculated: given values
// no wall could have are refused when the wall is checked as given, not when it is to be designed.
TEST(SemiGravityEntry, TheDesignTakesNoAccountOfTheSectionItReplaces) {
  wall_test::WorkFolder work;
  const struct {
    const char* what;
    void (*spoil)(CDTQ_BanZhongLi&);
  } cases[] = {
      {"no top width", [](CDTQ_BanZhongLi& w) { w.m_fB_Ding = 0; }},
      {"a toe step deeper than the wall", [](CDTQ_BanZhongLi& w) { w.m_fDH = 2; }},
      {"a toe step of negative width", [](CDTQ_BanZhongLi& w) { w.m_fDL = -1; }},
  };
  for (const auto& c : cases) {
    CDTQ_BanZhongLi w = Model(1);
    w.m_fH = 1.5f, w.m_fDH0 = 0.3f;
    c.spoil(w);
    CDTQ_BanZhongLi given = w;
    CDTQ_JiSuan_BanZhongLi checked;
    EXPECT_EQ(checked.JiSuan(&given), 0) << c.what;
    EXPECT_FALSE(checked.m_strError.IsEmpty()) << c.what;
    w.m_nJiSuanMuBiao = 1;
    CDTQ_JiSuan_BanZhongLi designed;
    ASSERT_EQ(designed.JiSuan(&w), 1) << c.what << designed.m_strError.GetString();
    EXPECT_FLOAT_EQ(w.m_fB_Ding, 0.5f) << c.what;
    EXPECT_FLOAT_EQ(w.m_fDL, 0) << c.what;
    EXPECT_FLOAT_EQ(w.m_fDH, 0) << c.what;
  }
}

// A section no wall can have is refused in one box that names the value to change, before anything
// is written; the design replaces only the section, so its height is still refused.
TEST(SemiGravityEntry, ASectionNoWallCanHaveIsRefusedNamingItsValue) {
  wall_test::WorkFolder work;
  std::vector<std::string> boxes;
  auto held = SetMessageBoxHandler([&](const CString& t, const CString&, UINT type) {
    boxes.push_back(t.GetString());
    EXPECT_EQ(type & MB_TYPEMASK, static_cast<UINT>(MB_OK));
    return static_cast<int>(IDOK);
  });
  const struct {
    const char* what;
    void (*spoil)(CDTQ_BanZhongLi&);
    int design;
    const char* named;
  } cases[] = {
      {"no height", [](CDTQ_BanZhongLi& w) { w.m_fH = 0; }, 0, "墙身高"},
      {"no height, designed", [](CDTQ_BanZhongLi& w) { w.m_fH = -1; }, 1, "墙身高"},
      {"no top width", [](CDTQ_BanZhongLi& w) { w.m_fB_Ding = 0; }, 0, "墙顶宽"},
      {"a toe step deeper than the wall", [](CDTQ_BanZhongLi& w) { w.m_fDH = 7; }, 0, "墙趾台阶尺寸DH"},
      {"a toe step of no depth a number gives", [](CDTQ_BanZhongLi& w) { w.m_fDH = std::nanf(""); }, 0,
       "墙趾台阶尺寸DH"},
      {"a toe step of negative width", [](CDTQ_BanZhongLi& w) { w.m_fDL = -0.1f; }, 0, "墙趾台阶尺寸DL"},
  };
  for (const auto& c : cases) {
    boxes.clear();
    CDTQ_BanZhongLi w = Model();
    w.m_nJiSuanMuBiao = c.design;
    w.SetFileName("odd");
    c.spoil(w);
    CDTQ_JiSuan_BanZhongLi j;
    EXPECT_EQ(j.JiSuan(&w), 0) << c.what;
    ASSERT_EQ(boxes.size(), 1u) << c.what;
    EXPECT_EQ(boxes[0], std::string(j.m_strError.GetString())) << c.what;
    EXPECT_NE(boxes[0].find(c.named), std::string::npos) << c.what << ": " << boxes[0];
    EXPECT_TRUE(wall_test::ReadBytes(work.File("odd_BZL.RTF")).empty()) << c.what;
  }
  SetMessageBoxHandler(held);
}

namespace {
// Area and centroid of the semi-gravity outline of height H (top 0.66, faces 1:0.25 and 1:0.2,
// toe plate 1.3 × 0.6/0.4) by the shoelace rule, in the frame of the top front corner.
void Outline(double H, double& A, double& xc, double& yc) {
  const double b = 0.66, nf = 0.25, nb = 0.2, DL = 1.3, DH = 0.6, DH0 = 0.4;
  const double px[6] = {0, b, b + nb * H, -(H - DH) * nf - DL, -(H - DH) * nf - DL, -(H - DH) * nf};
  const double py[6] = {0, 0, -H, -H, -(H - DH0), -(H - DH)};
  double a = 0, sx = 0, sy = 0;
  for (int i = 0; i < 6; ++i) {
    const int k = (i + 1) % 6;
    const double c = px[i] * py[k] - px[k] * py[i];
    a += c / 2, sx += (px[i] + px[k]) * c / 6, sy += (py[i] + py[k]) * c / 6;
  }
  xc = sx / a, yc = sy / a, A = std::fabs(a);
}
}  // namespace

// The force record of a combination names the base's two ends, the heel (bottom of the back) and
// the toe (front of the toe plate), whose distance is the base width; the toe plate is the wall's
// own foundation, so no foundation body is recorded.
TEST(SemiGravityForces, TheForceRecordHoldsTheHeelAndTheToeAndNoFoundation) {
  wall_test::WorkFolder work;
  CDTQ_JiSuan_BanZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, Model()), 1) << j.m_strError.GetString();
  const double H = 6.5, heel = 0.66 + 0.2 * H, toe = -(H - 0.6) * 0.25 - 1.3;
  EXPECT_NEAR(j.m_fQiangDi_X1, heel, 1e-5);
  EXPECT_NEAR(j.m_fQiangDi_Y1, -H, 1e-5);
  EXPECT_NEAR(j.m_fQiangDi_X2, toe, 1e-5);
  EXPECT_NEAR(j.m_fQiangDi_Y2, -H, 1e-5);
  EXPECT_NEAR(j.m_fQiangDi_B, heel - toe, 1e-5);
  for (const float v : {j.m_fJiChu_A, j.m_fJiChu_W, j.m_fJiChu_X, j.m_fJiChu_Y}) EXPECT_EQ(v, 0.0f);
  double A, xc, yc;
  Outline(H, A, xc, yc);
  EXPECT_NEAR(j.m_fQiangShen_A, A, 1e-4 * A);
  EXPECT_NEAR(j.m_fQiangShen_X, xc, 1e-4);
  EXPECT_NEAR(j.m_fQiangShen_Y, yc, 1e-4);
}

// The seismic force of the part of the wall above a depth: its own body (toe plate and all, cut
// at that depth), shaking by the height of its centroid above the base of the whole wall; the
// model asked about stays as it was, and without an earthquake nothing shakes.
TEST(SemiGravityForces, TheSeismicForceOfAPartShakesByItsPlaceInTheWholeWall) {
  CDTQ_BanZhongLi w = Model();
  w.m_nHuanJing = 2, w.m_nLieDu = 3;
  w.m_DiZhen.SetD(3);
  // The highway seismic rules give the coefficient directly (0.15, not the intensity's 0.2) and
  // the distribution grows with the height above the wall's base.
  w.m_DiZhen.m_bGongLu2013 = 1, w.m_DiZhen.m_fJSD = 0.15f;
  const CDiZhenPara& d = w.m_DiZhen;
  ASSERT_NEAR(d.GetKh(), 0.2, 1e-6);
  const double H = 6.5, k = d.m_fZhongYao * d.m_fCz * 0.15 * w.m_fDiZhenTiaoZheng;
  const struct {
    float h;
    double part;  // height of the body that shakes
  } cases[] = {{-1, 6.5}, {0, 6.5}, {3, 3}, {5.9f, 5.9f}};
  for (const auto& c : cases) {
    CDTQ_JiSuan_BanZhongLi j;
    float Es = -1, Ev = -1, xs = 0, ys = 0;
    ASSERT_EQ(j.Get_Force_DiZhen(&w, c.h, Es, Ev, xs, ys), 1);
    double A, xc, yc;
    Outline(c.part, A, xc, yc);
    // The highway distribution: 1 at the base, 1.2 at 0.6 H, 1.8 at the top.
    const double hi = H + yc, psi = hi < 0.6 * H ? 1 + hi / H / 3 : 1.5 * hi / H + 0.3, Es0 = k * psi * 25 * A;
    EXPECT_NEAR(Es, Es0, 1e-3 * Es0) << c.h;
    EXPECT_EQ(Ev, 0.0f) << c.h;
    EXPECT_NEAR(xs, xc, 1e-4) << c.h;
    EXPECT_NEAR(ys, yc, 1e-4) << c.h;
    EXPECT_FLOAT_EQ(w.m_fH, 6.5f) << c.h;
  }
  {
    // Without those rules the intensity's coefficient, spread evenly (the trapezoid, 1 everywhere).
    w.m_DiZhen.m_bGongLu2013 = 0, w.m_DiZhen.m_nFenBu = 0;
    CDTQ_JiSuan_BanZhongLi j;
    float Es = -1, Ev, xs, ys;
    ASSERT_EQ(j.Get_Force_DiZhen(&w, -1, Es, Ev, xs, ys), 1);
    double A, xc, yc;
    Outline(6.5, A, xc, yc);
    const double Es0 = d.m_fZhongYao * d.m_fCz * 0.2 * w.m_fDiZhenTiaoZheng * 25 * A;
    EXPECT_NEAR(Es, Es0, 1e-3 * Es0);
  }
  w.m_nLieDu = 0;
  CDTQ_JiSuan_BanZhongLi j;
  float v[4] = {1, 1, 1, 1};
  ASSERT_EQ(j.Get_Force_DiZhen(&w, -1, v[0], v[1], v[2], v[3]), 1);
  for (const float x : v) EXPECT_EQ(x, 0.0f);
}

// Water 1 m over the top in front and 0.5 m behind, the fill starting 0.3 m in front of the back:
// the face and the back each take the head down the wall's whole height, the base the mean head
// reduced by the buoyancy factor, the top the front water over the 0.36 m in front of the fill and
// the back water over the 0.3 m under it; with the levels below the top, the top takes nothing.
// Asking for the water leaves the forces of the combination as they are.
TEST(SemiGravityForces, TheWaterRoutineGivesEveryRowWithItsPoint) {
  const double H = 6.5, B = 0.66 + 0.2 * H + (H - 0.6) * 0.25 + 1.3;
  const struct {
    float front, back;
  } cases[] = {{1, 0.5f}, {-5, -2}};
  for (const auto& c : cases) {
    CDTQ_BanZhongLi w = Model(1);
    w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Wai = c.front, w.m_fShuiWei_Nei = c.back;
    w.m_fFuLiXiShu = 0.7f, w.m_fPoQiShiJuLi = 0.3f;
    CDTQ_JiSuan_BanZhongLi j;
    j.m_ShuiDi[kPy] = 123;
    float r[16];
    ASSERT_EQ(j.Get_Force_Shui(&w, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11], r[12],
                               r[13], r[14], r[15]),
              1);
    const double hf = c.front, hb = c.back, df = H + hf, db = H + hb;
    // Horizontal pushes from the level down to the base, whatever the faces' slopes.
    EXPECT_NEAR(r[0], 5 * (df * df - std::pow(std::max(hf, 0.0), 2)), 0.02) << hf;
    EXPECT_NEAR(r[4], -5 * (db * db - std::pow(std::max(hb, 0.0), 2)), 0.02) << hf;
    EXPECT_NEAR(r[9], 0.7 * 10 * (df + db) / 2 * B, 0.05) << hf;
    const double top = hf > 0 ? -10 * (hf * 0.36 + hb * 0.3) : 0;
    EXPECT_NEAR(r[12], 0, 1e-6) << hf;
    EXPECT_NEAR(r[13], top, 1e-4) << hf;
    EXPECT_NEAR(r[14], hf > 0 ? (hf * 0.36 * 0.18 + hb * 0.3 * 0.51) / (hf * 0.36 + hb * 0.3) : 0, 1e-4) << hf;
    EXPECT_EQ(r[15], 0.0f) << hf;
    EXPECT_EQ(j.m_ShuiDi[kPy], 123.0f) << hf;
  }
}

namespace {
class RecordedDocument : public CRTF {
 public:
  int InsertTextV(const char* fmt, va_list args) override {
    char buf[2000];
    std::vsnprintf(buf, sizeof buf, fmt, args);
    text += buf;
    return 1;
  }
  std::string text;
};
}  // namespace

// A report document attached to the calculation takes of the checks only what the sliding check
// gives it: a factor that fails, or a sliding force pointing away from the fill, in the red mark-up
// set apart by blank lines, and the note that the base pressure leaves a key idle. A wall whose
// checks pass, or fail elsewhere, leaves it empty.
TEST(SemiGravityBook, TheReportDocumentTakesTheSlidingFailuresAlone) {
  const char* const idle = "    因为基底应力重分布之后，其分布范围完全在凸榫左侧，凸榫不起作用。\n    按无凸榫情况计算抗滑移。\n";
  const struct {
    const char* what;
    void (*spoil)(CDTQ_BanZhongLi&);
    int sliding;  // 0 passes, 1 fails, 2 pushed away from the fill
    bool keyIdle;
    bool othersFail = false;
  } cases[] = {
      {"passing", [](CDTQ_BanZhongLi&) {}, 0, false},
      {"the toe plate and the section fail in shear, sliding passes",
       [](CDTQ_BanZhongLi& w) { w.m_fHNT_Jian = 0.01f; }, 0, false, true},
      {"sliding fails", [](CDTQ_BanZhongLi& w) { w.m_fJiDiMoCa = 0.2f; }, 1, false},
      {"water in front up to the top pushes the wall back",
       [](CDTQ_BanZhongLi& w) {
         w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Wai = 0, w.m_fShuiWei_Nei = -10;
       },
       2, false},
      {"a key the base pressure does not reach",
       [](CDTQ_BanZhongLi& w) {
         float x[20], y[20];
         w.GetQiangJiaoDian(x, y);
         w.m_bTuSun = 1, w.m_nTuSunSheJi = 0, w.m_fTuSun_BT1 = x[2] - x[3] - 0.15f, w.m_fTuSun_BT = 0.1f;
         w.m_fTuSun_HT = 0.3f, w.m_fJiDiMoCa = 0.3f, w.m_fTianTu_Fai = 14, w.m_fQiangBei_Delta = 7;
         w.m_PoXian[0].m_nTuZhuNum = 1;
         CHuanSuanTuZhu& load = w.m_PoXian[0].m_TuZhu[0];
         load.m_nLeiXing = 0, load.m_fJuLi = 0, load.m_fB0 = 20, load.m_fH0 = 6;
       },
       1, true},
  };
  for (const auto& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_BanZhongLi w = Model();
    c.spoil(w);
    CDTQ_JiSuan_BanZhongLi j;
    RecordedDocument doc;
    j.m_pRTF = &doc;
    int r = 0;
    wall_test::CalculateBookOn(work, j, w, r);
    j.m_pRTF = nullptr;
    ASSERT_EQ(r, 1) << c.what << j.m_strError.GetString();
    ASSERT_EQ(j.m_nGK, 1) << c.what;
    EXPECT_EQ(j.m_bHuaYi_GK[0], c.sliding == 1 ? 0 : 1) << c.what;
    if (c.othersFail) {
      EXPECT_EQ(j.m_bAllOK, 0) << c.what;
    }
    std::string want = c.keyIdle ? idle : "";
    char line[200] = "";
    if (c.sliding == 1)
      std::snprintf(line, sizeof line, "\n    \x01" "06滑移验算不满足: Kc = %.3f <= %.3f~\n\n", j.m_fHuaYi_ZuHe[2][0], w.m_ZuHe[0].m_fXiShuA);
    if (c.sliding == 2) std::snprintf(line, sizeof line, "\n    \x01" "06滑移力为负值，不计算抗滑移稳定安全系数！~\n\n");
    want += line;
    if (c.sliding == 2) {
      // The water's heads go into the document as well; of the verdicts only the sliding's.
      EXPECT_EQ(std::count(doc.text.begin(), doc.text.end(), '\x01'), 1) << c.what << ": " << doc.text;
      EXPECT_NE(doc.text.find(want), std::string::npos) << c.what << ": " << doc.text;
    } else {
      EXPECT_EQ(doc.text, want) << c.what;
    }
  }
}

// With the overall stability asked, the document takes the slip circle's own part of each
// combination whole: its heading, the circle and its sums, and its verdict passing or failing in
// the document's mark-up; the closing part, the governing circle included, stays in the book.
TEST(SemiGravityBook, TheReportDocumentTakesTheSlipCircleWholeAndNoClosingPart) {
  for (const float required : {1.0f, 1000.0f}) {
    wall_test::WorkFolder work;
    CDTQ_BanZhongLi w = Model();
    w.m_bZTWD = 1, w.m_nZTWD_MuBiao = 2, w.m_fZTWD_AnQuan = required;
    w.m_fYuanXinX = 1.0f, w.m_fYuanXinY = 4.0f, w.m_fBanJing = w.Get_H_Qiang() + 7;
    CDTQ_JiSuan_BanZhongLi j;
    RecordedDocument doc;
    j.m_pRTF = &doc;
    int r = 0;
    const std::string book = wall_test::CalculateBookOn(work, j, w, r);
    j.m_pRTF = nullptr;
    ASSERT_EQ(r, 1) << j.m_strError.GetString();
    ASSERT_EQ(j.m_nGK, 1);
    const float K = j.m_fWD_K_ZuHe[0];
    ASSERT_GT(K, 1.0f);
    char verdict[200];
    if (K >= required)
      std::snprintf(verdict, sizeof verdict, "\t\x01" "02整体稳定验算满足:  最小安全系数=%.3f ≥ %.3f\n", K, required);
    else
      std::snprintf(verdict, sizeof verdict, "\t\x01" "06整体稳定验算不满足:  最小安全系数=%.3f < %.3f\n", K, required);
    char circle[200];
    std::snprintf(circle, sizeof circle, "      圆心: (%.5f,%.5f)\n      半径     = %.5f(m)\n      安全系数 = %.3f\n", 1.0,
                  4.0, static_cast<double>(w.Get_H_Qiang() + 7), K);
    const size_t head = doc.text.find("(六) 整体稳定验算\n"), at = doc.text.find(circle), end = doc.text.find(verdict);
    EXPECT_NE(head, std::string::npos) << doc.text;
    EXPECT_NE(at, std::string::npos) << doc.text;
    EXPECT_NE(end, std::string::npos) << doc.text;
    EXPECT_LT(head, at);
    EXPECT_LT(at, end);
    EXPECT_NE(doc.text.find("       总的抗滑力    \t = "), std::string::npos) << doc.text;
    // Once per combination, and nothing of the closing part.
    EXPECT_EQ(doc.text.find("整体稳定验算", end + std::strlen(verdict)), std::string::npos) << doc.text;
    EXPECT_EQ(doc.text.find("最不利"), std::string::npos) << doc.text;
    EXPECT_NE(book.find("(七) 整体稳定验算"), std::string::npos);
    EXPECT_NE(book.find("整体稳定验算最不利为：组合1("), std::string::npos);
  }
}

// The thrust's drawing shows the trial curves of the Coulomb searches: the first angle's on every
// back, the second plane's on a back battered more than 2°; the first curve peaks at the thrust
// its search found. Rankine searches nothing.
TEST(SemiGravityBook, TheCoulombSearchesKeepTheirTrialCurvesForTheDrawing) {
  const struct {
    int method;
    float nb;
    bool first, second;
  } cases[] = {{0, 0.2f, true, true}, {0, 0.03f, true, false}, {1, 0.2f, false, false}};
  for (const auto& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_BanZhongLi w = Model(c.method);
    w.m_fBeiPo = c.nb;
    CDTQ_JiSuan_BanZhongLi j;
    ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
    const CMurusTuYaLi& e = j.m_TuYaLi;
    EXPECT_EQ(e.m_nQuXian1 > 0, c.first) << c.method << " " << c.nb;
    EXPECT_EQ(j.m_TuYaLi2.m_nQuXian2 > 0, c.second) << c.method << " " << c.nb;
    if (!c.first) continue;
    const float peak = *std::max_element(e.m_fQX1_Ea, e.m_fQX1_Ea + std::min(e.m_nQuXian1, 100));
    EXPECT_NEAR(peak, e.m_fEa1, 0.02 * e.m_fEa1) << c.nb;
  }
}
