// Masonry sections of the relief-shelf wall: the foot of the upper wall by
// hand, the wall base against the base check of the same forces, the step top,
// and the numbering of the book.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "mfc/encoding.h"
#include "murus/jisuan_xieheban.h"
#include "murus/walls.h"
#include "wall_test_util.h"

namespace {
// Dry, level ground from the top back corner, Rankine, general rules, one combination.
CDTQ_XieHeBan Plain() {
  CDTQ_XieHeBan w;
  w.m_nBiaoZhun = BZ_TONGYONG, w.m_nHuanJing = 0, w.m_nTuYaLiFangFa = 1, w.m_nZuHeNum = 1;
  w.m_fPoQiShiJuLi = 0, w.m_bPoQiQiangBei = 0;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 30, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 0;
  return w;
}

// The wall of the upper-foot test: a rectangular upper wall 1.2 wide and 4 high.
CDTQ_XieHeBan Upright() {
  CDTQ_XieHeBan w = Plain();
  w.m_fMianPo = 0, w.m_fBeiPo_Shang = 0, w.m_fB_Ding = 1.2f, w.m_fH_Shang = 4;
  return w;
}

// The same wall under the highway code, one combination in which everything takes part: the
// wall's weight by gG, the fill by gT, the earth pressure by gQ, every other factor, the
// combination factor and the importance factor 1; the masonry's strength 20 MPa by γf 2.31.
CDTQ_XieHeBan Highway(CDTQ_XieHeBan w, float gG, float gT, float gQ) {
  w.m_nBiaoZhun = BZ_GONGLU, w.m_fZhongYaoXing = 1;
  w.m_bSheJiZhi = 0, w.m_fJiXian_Ya = 20, w.m_fKangLiXiShu = 2.31f, w.m_fAlphaS = 0.002f;
  CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
  for (int i = 0; i < 9; ++i) z.m_fFenXiang[i] = 1, z.m_bCanYu[i] = 1;
  z.m_fFenXiang[0] = gG, z.m_fFenXiang[1] = gT, z.m_fFenXiang[4] = gQ;
  z.m_fZuHeXiShu = 1;
  return w;
}

// The strength of a section B wide with its design force at ed from the middle, by α's formula.
double Strength(double B, double ed) {
  const double r = ed / B;
  return (1 - 256 * std::pow(r, 8)) / (1 + 12 * r * r) * B * 20000 / 2.31;
}

}  // namespace

TEST(ReliefShelfSections, UpperWallFootByHand) {
  wall_test::WorkFolder work;
  // A rectangular upper wall b × H1 (vertical face and upper back): its weight at b/2, the Rankine
  // thrust Ka·γ·H1²/2 at H1/3 on the vertical through the shelf end, horizontal over level ground.
  CDTQ_XieHeBan w = Plain();
  w.m_fMianPo = 0, w.m_fBeiPo_Shang = 0, w.m_fB_Ding = 1.2f, w.m_fH_Shang = 4;
  CDTQ_JiSuan_XieHeBan j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  const double b = 1.2, H1 = 4, g = w.m_fTianTu_Gama, fai = w.m_fTianTu_Fai * 3.14159265358979 / 180;
  const double Ka = std::pow(std::tan(3.14159265358979 / 4 - fai / 2), 2), Ex = Ka * g * H1 * H1 / 2;
  const double Ws = w.m_fQiTi_Gama * b * H1, M = Ws * b / 2 - Ex * H1 / 3, e = b / 2 - M / Ws;
  EXPECT_NEAR(j.m_fJM_B[0], b, 1e-5);
  EXPECT_NEAR(j.m_fJM_e[0], e, 1e-3);
  EXPECT_NEAR(j.m_fJM_Sigma1[0], Ws / b * (1 + 6 * e / b), 1e-2);
  EXPECT_NEAR(j.m_fJM_Sigma2[0], Ws / b * (1 - 6 * e / b), 1e-2);
  EXPECT_NEAR(j.m_fJM_Tau[0], (Ex - Ws * w.m_fQiTiMoCa) / b, 1e-2);
}

TEST(ReliefShelfSections, WallBaseCarriesWhatTheBaseCarries) {
  wall_test::WorkFolder work;
  // On a level base the section through the toe has the base's width and forces, so its
  // eccentricity is the base's, found by the sum of the section's own forces.
  for (const float Mt : {0.0f, 30.0f}) {
    CDTQ_XieHeBan w = Plain();
    w.m_fJiDiPoLv = 0, w.m_fQiangDingWanJu = Mt;
    CDTQ_JiSuan_XieHeBan j;
    ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
    EXPECT_NEAR(j.m_fJM_B[3], j.m_fQiangDi_B, 1e-4) << Mt;
    EXPECT_NEAR(j.m_fJM_e[3], j.m_fPianXinJu[0], 2e-3) << Mt;
    EXPECT_NEAR(j.m_fJM_Zn[3], j.m_fZn[0], 2e-3) << Mt;
  }
}

TEST(ReliefShelfSections, BookNumbersTheSectionsAndTheShelfAfterThem) {
  wall_test::WorkFolder work;
  for (const int steps : {1, 0}) {
    CDTQ_XieHeBan w = Plain();
    w.m_bTaiJie = steps;
    CDTQ_JiSuan_XieHeBan j;
    int r = 0;
    const std::string text = wall_test::CalculateBook(work, j, w, r);
    ASSERT_EQ(r, 1) << j.m_strError.GetString();
    size_t at = 0;
    for (const char* head : {"(五) 上墙截面强度验算", "(八) 墙底截面强度验算"}) {
      at = text.find(head, at);
      EXPECT_NE(at, std::string::npos) << head;
    }
    EXPECT_EQ(text.find("(九) 台顶截面强度验算") != std::string::npos, steps == 1);
    EXPECT_NE(text.find(steps ? "(十) 卸荷板配筋计算" : "(九) 卸荷板配筋计算"), std::string::npos);
    // The step top of the stepped wall is narrower than the base and carries less.
    if (steps) {
      EXPECT_LT(j.m_fJM_B[4], j.m_fJM_B[3]);
      EXPECT_LT(j.m_fJM_H[4], j.m_fJM_H[3]);
    }
    const size_t closing = text.find("    各组合最不利结果");
    ASSERT_NE(closing, std::string::npos);
    EXPECT_NE(text.find("(五) 上墙截面强度验算\n[容许应力法]", closing), std::string::npos);
    EXPECT_NE(text.find("    斜截面剪应力检算最不利为: 组合1", closing), std::string::npos);
    // The oblique shear is the upper wall's and the shelf's oblique plane's: the section under the
    // shelf names none, the oblique section nothing else.
    const size_t under = text.find("(六) 卸荷板底截面强度验算\n", closing), oblique = text.find("(七) 卸荷板斜截面强度验算\n", closing);
    const size_t base = text.find("(八) 墙底截面强度验算\n", closing);
    ASSERT_NE(under, std::string::npos);
    ASSERT_NE(oblique, std::string::npos);
    ASSERT_NE(base, std::string::npos);
    EXPECT_EQ(text.substr(under, oblique - under).find("斜截面剪应力检算最不利为"), std::string::npos);
    const std::string own = text.substr(oblique, base - oblique);
    EXPECT_NE(own.find("斜截面剪应力检算最不利为"), std::string::npos);
    EXPECT_EQ(own.find("[容许应力法]"), std::string::npos);
  }
}

TEST(ReliefShelfSections, ShelfRootSectionsUnderTheShelfAndAtItsFixedEnd) {
  wall_test::WorkFolder work;
  // The worked shelf: support at the root, span cut from 2.2 m to the 2 m shelf, so nothing of the
  // fill lies left of the support; the fill column 2 m wide and H1 high acts 1.2 m out.
  CDTQ_XieHeBan w = Plain();
  w.m_fBan_h1 = 0.3f, w.m_fBan_h2 = 0.2f, w.m_fXieHeBanChang = 2, w.m_fBan_l1 = 0.5f, w.m_fBan_l2 = 0.3f;
  w.m_nZhiDian = 0;
  CDTQ_JiSuan_XieHeBan j;
  int r = 0;
  const std::string text = wall_test::CalculateBook(work, j, w, r);
  ASSERT_EQ(r, 1) << j.m_strError.GetString();
  const size_t fixed = text.find("(七) 卸荷板嵌固点墙体斜截面强度验算");
  ASSERT_NE(fixed, std::string::npos);
  EXPECT_NE(text.find("支点左侧总弯矩 M_ql = 0.000(kN-m)", fixed), std::string::npos);
  // The lever a1 is the distance from the support (g = l2 out, t = h1 + h2 down from the foot of the
  // upper back) to the inclined section through that foot at θ = atan(n + √(n² + 1)).
  const double n = w.m_fBeiPo_Shang, th = std::atan(n + std::sqrt(n * n + 1)), g = 0.3, t = 0.5;
  const double a1 = g * std::sin(th) + t * std::cos(th);
  const double Mqr = w.m_fTianTu_Gama * w.m_fH_Shang * 2 * 1.2;
  char line[120];
  std::snprintf(line, sizeof line, "a1 = %.3f(m)", a1);
  EXPECT_NE(text.find(line, fixed), std::string::npos) << text.substr(fixed, 900);
  float V1 = 0;
  const size_t at = text.find("剪力 V1 = (M_qr-M_ql)/a1 = (", fixed);
  ASSERT_NE(at, std::string::npos);
  const std::string head = "剪力 V1 = (M_qr-M_ql)/a1 = (";
  float mr = 0, ml = 0, a = 0;
  ASSERT_EQ(std::sscanf(text.c_str() + at + head.size(), "%f-%f)/%f = %f", &mr, &ml, &a, &V1), 4);
  EXPECT_NEAR(mr, Mqr, 1e-2 * Mqr);
  EXPECT_NEAR(V1, Mqr / a1, 1e-2 * Mqr / a1);
  // The section under the root: the upper-wall foot widened by the face batter over h1 + h2 and
  // ending where the underside meets the wall, l2 - l1 from the foot of the upper back.
  EXPECT_NEAR(j.m_fJM_B[1], j.m_fJM_B[0] + 0.5f * w.m_fMianPo + (0.3f - 0.5f), 1e-4);
  EXPECT_NEAR(j.m_fJM_H[1], w.m_fH_Shang + 0.5f, 1e-5);
  const size_t closing = text.find("    各组合最不利结果");
  EXPECT_NE(text.find("(七) 卸荷板斜截面强度验算\n    斜截面剪应力检算最不利为: 组合1", closing), std::string::npos);
}

TEST(ReliefShelfSections, HighwayLimitStateDecidesWhereTheAllowablesFail) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan w = Plain();
  w.m_fMianPo = 0, w.m_fBeiPo_Shang = 0, w.m_fB_Ding = 1.6f, w.m_fH_Shang = 4;
  w.m_fRongXu_La = w.m_fRongXu_WanLa = 1;  // masonry that takes next to no tension
  CDTQ_JiSuan_XieHeBan general;
  ASSERT_EQ(wall_test::Calculate(general, w), 1) << general.m_strError.GetString();
  ASSERT_EQ(general.m_bZuHe_JM[0][0], 0);
  ASSERT_GT(general.m_fZuHe_JM_La[0][0], 1);  // the upper wall's back edge in tension
  EXPECT_EQ(general.m_fZuHe_JM_S[0][0], 0);   // no limit state outside the highway rules

  w.m_nBiaoZhun = BZ_GONGLU, w.m_bSheJiZhi = 0, w.m_fJiXian_Ya = 20, w.m_fKangLiXiShu = 2.31f, w.m_fAlphaS = 0.002f;
  CDTQ_JiSuan_XieHeBan j;
  int r = 0;
  const std::string text = wall_test::CalculateBook(work, j, w, r);
  ASSERT_EQ(r, 1) << j.m_strError.GetString();
  // Upper-wall foot, shelf root and wall base: without added forces the design force is the
  // section's whole normal force (fill on the shelf included) times the combination's factor,
  // at the section's own eccentricity; α by its formula, ψ by the slenderness 2h/B.
  for (const int k : {0, 1, 3}) {
    const double B = j.m_fJM_B[k], e = j.m_fJM_e[k], h = j.m_fJM_H[k], rr = e / B, lam = 2 * h / B;
    const double N = (j.m_fJM_Sigma1[k] + j.m_fJM_Sigma2[k]) / 2 * B;
    const double ak = (1 - 256 * std::pow(rr, 8)) / (1 + 12 * rr * rr);
    const double R = ak * B * 20000 / 2.31, psi = std::min(1.0, 1 / (1 + 0.002 * lam * (lam - 3) * (1 + 16 * rr * rr)));
    ASSERT_GT(ak, 0) << k;
    EXPECT_NEAR(j.m_fZuHe_JM_S[0][k], w.m_fZhongYaoXing * j.m_fZuHeXiShu * N, 2e-3 * N) << k;
    EXPECT_NEAR(j.m_fZuHe_JM_R[0][k], R, 2e-3 * R) << k;
    EXPECT_NEAR(j.m_fZuHe_JM_RPsi[0][k], R * psi, 2e-3 * R) << k;
  }
  EXPECT_LE(j.m_fZuHe_JM_S[0][0], j.m_fZuHe_JM_RPsi[0][0]);
  EXPECT_EQ(j.m_bZuHe_JM[0][0], 1);  // the allowables fail, the limit state holds
  // The inclined section at the fixed end is checked for its shear alone.
  const size_t fixed = text.find("(七) 卸荷板嵌固点墙体斜截面强度验算"), base = text.find("(八) 墙底截面强度验算");
  ASSERT_NE(fixed, std::string::npos);
  ASSERT_NE(base, std::string::npos);
  EXPECT_EQ(text.substr(fixed, base - fixed).find("[极限状态法]"), std::string::npos);
  EXPECT_NE(text.find("[极限状态法]", base), std::string::npos);
  const size_t closing = text.find("    各组合最不利结果");
  EXPECT_NE(text.find("强度验算最不利为", closing), std::string::npos);
  // A weak masonry holds by neither method, and the wording of its failed strength is the wall's own.
  w.m_fJiXian_Ya = 0.05f;
  CDTQ_JiSuan_XieHeBan weak;
  const std::string failed = wall_test::CalculateBook(work, weak, w, r);
  ASSERT_EQ(r, 1) << weak.m_strError.GetString();
  EXPECT_GT(weak.m_fZuHe_JM_S[0][0], weak.m_fZuHe_JM_R[0][0]);
  EXPECT_EQ(weak.m_bZuHe_JM[0][0], 0);
  EXPECT_NE(failed.find("\n     \t强度验算不满足"), std::string::npos);
  EXPECT_EQ(failed.find("\n       \t强度验算不满足"), std::string::npos);
}

// Under the highway code the sections' allowable stresses take the characteristic forces and the
// limit state the design sums, each partial factor once. With every factor 1.3 the design sums
// are 1.3 times the characteristic ones: each section's eccentricity, edge stresses and shear are
// those of the general code, γ0·Nd = 1.3·N and the design force acts at the characteristic
// eccentricity. A factor also in the allowable forces moves them off the general ones.
TEST(ReliefShelfSections, HighwayAllowablesAreCharacteristicAndTheDesignSumsFactoredOnce) {
  wall_test::WorkFolder work;
  CDTQ_JiSuan_XieHeBan g, j;
  ASSERT_EQ(wall_test::Calculate(g, Upright()), 1) << g.m_strError.GetString();
  ASSERT_EQ(wall_test::Calculate(j, Highway(Upright(), 1.3f, 1.3f, 1.3f)), 1) << j.m_strError.GetString();
  for (const int k : {0, 1, 3}) {
    SCOPED_TRACE(k);
    const double B = g.m_fJM_B[k], N = (g.m_fJM_Sigma1[k] + g.m_fJM_Sigma2[k]) / 2 * B;
    ASSERT_GT(N, 10);
    EXPECT_NEAR(j.m_fJM_e[k], g.m_fJM_e[k], 1e-3);
    EXPECT_NEAR(j.m_fJM_Sigma1[k], g.m_fJM_Sigma1[k], 1e-3 * N);
    EXPECT_NEAR(j.m_fJM_Sigma2[k], g.m_fJM_Sigma2[k], 1e-3 * N);
    EXPECT_NEAR(j.m_fJM_Tau[k], g.m_fJM_Tau[k], 1e-3 * N);
    EXPECT_NEAR(j.m_fZuHe_JM_S[0][k], 1.3 * N, 2e-3 * N);
    EXPECT_NEAR(j.m_fZuHe_JM_R[0][k], Strength(B, g.m_fJM_e[k]), 2e-3 * Strength(B, 0));
  }
}

// The upper-wall foot by hand with γG = 1.2, γT = 1.3, γQ = 1.4: Ws = 23 × 1.2 × 4 = 110.4 kN at
// 0.6 m, Rankine Ex1 = Ka·γ·H1²/2 at H1/3, no Ey over level ground. The allowable stresses are the
// general code's; Nd = γG·Ws and Md = γG·Ws·0.6 − γQ·Ex1·H1/3, so γ0·Nd = 132.48 kN at
// ed = 0.6 − Md/Nd from the middle. An unfactored thrust in Md (or a factored one counted twice)
// moves ed and the strength with it.
TEST(ReliefShelfSections, HighwayUpperFootByHand) {
  wall_test::WorkFolder work;
  const CDTQ_XieHeBan w = Highway(Upright(), 1.2f, 1.3f, 1.4f);
  CDTQ_JiSuan_XieHeBan j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  const double b = 1.2, H1 = 4, g = w.m_fTianTu_Gama, fai = w.m_fTianTu_Fai * 3.14159265358979 / 180;
  const double Ka = std::pow(std::tan(3.14159265358979 / 4 - fai / 2), 2), Ex = Ka * g * H1 * H1 / 2;
  const double Ws = w.m_fQiTi_Gama * b * H1, e = b / 2 - (Ws * b / 2 - Ex * H1 / 3) / Ws;
  EXPECT_NEAR(j.m_fJM_e[0], e, 1e-3);
  EXPECT_NEAR(j.m_fJM_Sigma1[0], Ws / b * (1 + 6 * e / b), 1e-2);
  EXPECT_NEAR(j.m_fJM_Tau[0], (Ex - Ws * w.m_fQiTiMoCa) / b, 1e-2);
  const double Nd = 1.2 * Ws, ed = b / 2 - (1.2 * Ws * b / 2 - 1.4 * Ex * H1 / 3) / Nd;
  EXPECT_NEAR(j.m_fZuHe_JM_S[0][0], Nd, 2e-3 * Nd);
  EXPECT_NEAR(j.m_fZuHe_JM_R[0][0], Strength(b, ed), 2e-3 * Strength(b, 0));
}

// The shear on a section takes the added forces in their design form: a push of 10 kN toward the
// face 1 m below the top, its own factor 1.5, adds 15/B to the shear stress of the upper-wall foot,
// the section under the shelf and the wall base, and nothing to their normal force.
TEST(ReliefShelfSections, TheShearTakesTheFactoredAddedForces) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan w = Highway(Upright(), 1, 1, 1);
  CDTQ_JiSuan_XieHeBan bare;
  ASSERT_EQ(wall_test::Calculate(bare, w), 1) << bare.m_strError.GetString();
  w.m_nWaiLiNum = 1;
  CDTQ_WaiLi& p = w.m_WaiLi[0];
  p.m_fX = 0, p.m_fY = -1, p.m_fP = 10, p.m_fJiao = 180, p.m_fFenXiang[0] = 1.5f;
  CDTQ_JiSuan_XieHeBan j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  for (const int k : {0, 1, 3}) {
    const double B = j.m_fJM_B[k];
    EXPECT_NEAR(j.m_fJM_Tau[k] - bare.m_fJM_Tau[k], 15 / B, 1e-2) << k;
    EXPECT_NEAR(j.m_fJM_Sigma1[k] + j.m_fJM_Sigma2[k], bare.m_fJM_Sigma1[k] + bare.m_fJM_Sigma2[k], 1e-2)
        << k;
  }
}

// Each section tells the earthquake on the part above it, and a lower section also the water on its
// faces, before the stresses they cause: the upper foot before its forces, the wall base after the
// fill on the shelf and before "[容许应力法]".
TEST(ReliefShelfSections, EachSectionTellsItsEarthquakeAndWaterBeforeItsStresses) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan w = Plain();
  w.m_nHuanJing = 3, w.m_nLieDu = 3;
  w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = -2, w.m_fShuiWei_Wai = -6, w.m_fTianTu_GamaF = 10;
  CDTQ_JiSuan_XieHeBan j;
  int r = 0;
  const std::string text = wall_test::CalculateBook(work, j, w, r);
  ASSERT_EQ(r, 1) << j.m_strError.GetString();
  const size_t closing = text.find("    各组合最不利结果");
  auto segments = [&](const char* head, const char* next) {
    std::vector<std::string> s;
    for (size_t at = text.find(head); at != std::string::npos && at < closing; at = text.find(head, at + 1))
      s.push_back(text.substr(at, text.find(next, at) - at));
    return s;
  };
  int shaken = 0;
  const std::vector<std::string> upper = segments("(五) 上墙截面强度验算", "(六) ");
  ASSERT_FALSE(upper.empty());
  for (const std::string& s : upper) {
    const size_t quake = s.find("验算截面以上地震力");
    if (quake == std::string::npos) continue;
    ++shaken;
    EXPECT_LT(quake, s.find("    上墙重力")) << s;
  }
  const std::vector<std::string> base = segments("(八) 墙底截面强度验算", "(九) ");
  ASSERT_EQ(base.size(), upper.size());
  for (const std::string& s : base) {
    const size_t fill = s.find("    填料重量 = "), water = s.find("    地下水作用力及合力作用点坐标");
    const size_t rows = s.find("      墙背坡侧:   "), allowable = s.find("[容许应力法]");
    ASSERT_NE(water, std::string::npos) << s;
    ASSERT_NE(rows, std::string::npos) << s;
    EXPECT_LT(fill, water) << s;
    EXPECT_LT(rows, allowable) << s;
    const size_t quake = s.find("验算截面以上地震力");
    if (quake == std::string::npos) continue;
    ++shaken;
    EXPECT_LT(fill, quake) << s;
    EXPECT_LT(quake, water) << s;
  }
  EXPECT_GE(shaken, 2);
}

// The upper foot's plane of least resistance is set by the earth pressure and loaded by it (with the
// earthquake and the added forces): the water behind the upper wall pushes the horizontal section
// but neither turns the plane nor loads it. Vertical face: tan αf = 0.
TEST(ReliefShelfSections, TheUpperFootsObliquePlaneTakesTheEarthPressureNotTheWater) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan w = Upright();
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = -1, w.m_fShuiWei_Wai = -20;
  w.m_fTianTu_GamaF = 10;
  CDTQ_JiSuan_XieHeBan j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  const double B = j.m_fJM_B[0], N = (j.m_fJM_Sigma1[0] + j.m_fJM_Sigma2[0]) * B / 2, Ex = j.m_fEx;
  const double fm = w.m_fQiTiMoCa, G0 = 0.5 * w.m_fQiTi_Gama * B * B;
  const double C = Ex - G0, D = -N, t0 = (fm * D + C) / (D - fm * C), tb = -t0 + std::sqrt(t0 * t0 + 1);
  const double cb = std::cos(std::atan(tb));
  const double tau = cb * cb / B * (((1 + fm * tb) * Ex + (tb - fm) * N) + (tb - fm) * tb * G0);
  ASSERT_GT(Ex, 10);
  EXPECT_NEAR(j.m_fJM_XieJian[0], tau, 1e-3 * std::fabs(tau) + 1e-3);
  // The water does push the horizontal section: its shear exceeds the earth pressure's alone.
  EXPECT_GT(j.m_fJM_Tau[0], (Ex - N * fm) / B + 1);
}

// The inclined plane under the shelf's root by hand, on a dry wall without earthquake or added
// forces: the plane of least resistance from A2 = tanα·N + Ex + Ex1 − G and A3 = tanα·Ex − N, the
// upper wall's thrust alone in A3; the shear on it from all the horizontal forces.
TEST(ReliefShelfSections, TheInclinedPlaneUnderTheShelfByHand) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan w = Plain();
  w.m_fMianPo = 0.2f;
  CDTQ_JiSuan_XieHeBan j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  const double B = j.m_fJM_B[1], N = (j.m_fJM_Sigma1[1] + j.m_fJM_Sigma2[1]) / 2 * B;
  const double Ex = j.m_fEx, Ex1 = j.m_TuYa_Xia[0].Ex, f = w.m_fQiTiMoCa, ta = w.m_fMianPo;
  ASSERT_GT(Ex1, 1.0);
  const double G = 0.5 * w.m_fQiTi_Gama * B * B, Hh = Ex + Ex1;
  const double A2 = ta * N + Ex + Ex1 - G, A3 = ta * Ex - N, t = (f * A3 + A2) / (A3 - f * A2);
  const double tb = std::sqrt(t * t + 1) - t, c = std::cos(std::atan(tb));
  const double R = (1 - tb * ta) * (tb * f + 1) * Hh + (1 - tb * ta) * (tb - f) * N + (tb - f) * tb * G;
  const double tau = c * c * R / B;
  EXPECT_NEAR(j.m_fJM_XieJian[1], tau, 2e-5 * std::fabs(tau) + 1e-4);
}

// The wall and shelf above the shelf's root shake as the part of the whole wall they are: with the
// seismic force growing linearly from 1 at the base to 2 at the top, the factor of their mass is
// 1 + (H − d)/H for its depth d below the top, not what a wall as high as the section would give.
TEST(ReliefShelfSections, TheMassAboveTheShelfsRootShakesByItsHeightInTheWholeWall) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan w = Plain();
  w.m_nHuanJing = 2, w.m_nLieDu = 3;
  w.m_DiZhen.SetD(3);
  w.m_DiZhen.m_fFenBuA = 2, w.m_DiZhen.m_fFenBuB = 1;
  auto quake = [&](int distributed, float& depth, float& Ws) {
    CDTQ_XieHeBan m = w;
    m.m_DiZhen.m_nFenBu = distributed;
    CDTQ_JiSuan_XieHeBan j;
    int r = 0;
    const std::string text = wall_test::CalculateBook(work, j, m, r);
    EXPECT_EQ(r, 1) << j.m_strError.GetString();
    float Es = 0;
    depth = Ws = 0;
    for (size_t at = text.find("(六) 卸荷板底截面强度验算"); at != std::string::npos;
         at = text.find("(六) 卸荷板底截面强度验算", at + 1)) {
      const size_t q = text.find("验算截面以上地震力=", at), s = text.find("上墙和卸荷板总重力       Ws = ", at);
      if (q == std::string::npos || q > text.find("(七) ", at)) continue;
      std::sscanf(text.c_str() + q, "验算截面以上地震力=%f(kN) 作用点距墙顶高度=%f(m)", &Es, &depth);
      std::sscanf(text.c_str() + s, "上墙和卸荷板总重力       Ws = %f", &Ws);
      break;
    }
    return Es;
  };
  float d0 = 0, W0 = 0, d1 = 0, W1 = 0;
  const float even = quake(0, d0, W0), linear = quake(1, d1, W1);
  ASSERT_GT(even, 1.0f);
  ASSERT_GT(W0, 1.0f);
  const double H = w.m_fH, Hs = w.m_fH_Shang + w.m_fBan_h1 + w.m_fBan_h2;
  ASSERT_GT(d1, 0.5);
  ASSERT_LT(d1, Hs);
  EXPECT_FLOAT_EQ(W1, W0);
  EXPECT_NEAR(linear / even, 1 + (H - d1) / H, 2e-3);
}
