// Relief-shelf wall under Coulomb pressure: the upper wedge slides on the second
// plane, the lower wedge is that of the equivalent balance-weight wall, and the
// soil shielded by the shelf presses again from nothing with its own Coulomb
// coefficient under the slope of the shelf's underside.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "drawkit3d/rtf.h"
#include "mfc/encoding.h"
#include "murus/jisuan_hengzhong.h"
#include "murus/jisuan_xieheban.h"
#include "murus/walls.h"
#include "wall_test_util.h"

namespace {
constexpr double kPi = 3.14159265358979;
double Rad(double d) { return d * kPi / 180; }

// 10 m wall, vertical upper back to a 2 m shelf at 3 m (end 0.3 thick, root 0.2 more, 0.5 m
// into the wall, 0.3 m back under it), lower back −0.2, level base, dry level fill, φ 30°, δ 15°.
CDTQ_XieHeBan Model() {
  CDTQ_XieHeBan w;
  w.m_nBiaoZhun = BZ_TONGYONG, w.m_nHuanJing = 0, w.m_nTuYaLiFangFa = 0, w.m_nJiChuLeiXing = 0, w.m_bTuSun = 0;
  w.m_fH = 10, w.m_fH_Shang = 3, w.m_fB_Ding = 1, w.m_fXieHeBanChang = 2;
  w.m_fBan_h1 = 0.3f, w.m_fBan_h2 = 0.2f, w.m_fBan_l1 = 0.5f, w.m_fBan_l2 = 0.3f;
  w.m_fMianPo = 0.1f, w.m_fBeiPo_Shang = 0, w.m_fBeiPo_Xia = -0.2f, w.m_fJiDiPoLv = 0;
  w.m_bTaiJie = 0, w.m_fB1 = w.m_fH1 = w.m_fB2 = w.m_fH2 = w.m_fB3 = w.m_fH3 = 0;
  w.m_fTianTu_Gama = 18, w.m_fTianTu_Fai = 30, w.m_fTianTu_C = 0, w.m_bFenCengTianTu = 0, w.m_fJiDiMoCa = 0.5f;
  w.m_fQiangBei_Delta = 15, w.m_nTuYaLiFenBu = 0;
  w.m_fPoQiShiJuLi = 0, w.m_bPoQiQiangBei = 0, w.m_fQiangDingWanJu = 0;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 30, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 0;
  return w;
}

// Textbook Coulomb coefficient: back angle a (from the vertical, negative leaning under the
// fill), wall friction d, soil slope b rising away from the wall.
double Ka(double phi, double a, double d, double b) {
  const double r = std::sqrt(std::sin(phi + d) * std::sin(phi - b) / (std::cos(a + d) * std::cos(a - b)));
  return std::pow(std::cos(phi - a), 2) / (std::pow(std::cos(a), 2) * std::cos(a + d) * std::pow(1 + r, 2));
}

// Depth where the line from (x0, y0) falling at angle t below the horizontal towards the wall
// meets the lower back through (0.8, −3.5) with slope −0.2.
double MeetBack(double x0, double y0, double t) {
  // back: x = 0.8 − 0.2 (d − 3.5); line: d = −y0 + (x0 − x) tan t.
  const double k = std::tan(t);
  return (-y0 + (x0 - 0.8 - 0.7) * k) / (1 - 0.2 * k);
}
}  // namespace

TEST(ReliefShelfCoulomb, UpperSecondPlaneShieldedZoneAndTheWedgeBelow) {
  wall_test::WorkFolder work;
  const CDTQ_XieHeBan w = Model();
  CDTQ_JiSuan_XieHeBan j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  const double phi = Rad(30), dl = Rad(15), a2 = std::atan(-0.2), g = 18;
  // The imaginary back (atan 2/3) leans past 45° − φ/2: conjugate planes at 30°, Rankine Ex.
  const CDTQ_JiSuan& core = j;
  ASSERT_EQ(core.m_bDiErPoLieMian, 1);
  EXPECT_NEAR(core.m_fAlfa2_PoLie, Rad(30), Rad(0.5));
  EXPECT_NEAR(j.m_fEx, g * 9 * std::pow(std::tan(Rad(30)), 2) / 2, 0.1);
  // The fill behind the second plane: apex (1, 0), (1, −3), shelf end (3, −3), (3 − 3 tan 30°, 0).
  const double xq = 3 - 3 * std::tan(Rad(30));
  EXPECT_NEAR(j.m_fW_Tu, g * (2 * 3 - (3 - xq) * 3 / 2), 0.5);
  // Shielded zone: from the root underside (3.5 m) to where the φ line from the shelf end's
  // underside (3, −3.3) meets the back; a triangle of γ·K·t with K under the underside's slope.
  const double eps = std::atan(0.2 / 2.2), bottom = MeetBack(3, -3.3, phi), t = bottom - 3.5;
  const double K = Ka(phi, a2, dl, eps), E2 = g * K * t * t / 2;
  ASSERT_GT(t, 0.5);
  EXPECT_NEAR(j.m_TuYa_Xia[2].Ea, E2, 2e-3 * E2);
  EXPECT_NEAR(j.m_TuYa_Xia[2].Ex, E2 * std::cos(a2 + dl), 2e-3 * E2);
  EXPECT_NEAR(j.m_TuYa_Xia[2].Zy, 10 - (3.5 + 2 * t / 3), 1e-2);
  // The lower wedge is the equivalent balance-weight wall's; on level ground its ordinates grow
  // with the depth, so each part takes its share ∝ (d2² − d1²) of the lower thrust; the shelf
  // end down to the root underside.
  CDTQ_HengZhong hz;
  CDTQ_XieHeBan wc = w;
  ASSERT_EQ(j.Get_HengZhongDTQ(&wc, &hz), 1);
  CDTQ_JiSuan_HengZhong bw;
  ASSERT_EQ(wall_test::Calculate(bw, hz), 1) << bw.m_strError.GetString();
  const double EL = bw.m_fEa_XiaQiang, share = EL / (100 - 9);
  EXPECT_NEAR(j.m_TuYa_Xia[0].Ea, share * (3.5 * 3.5 - 9), 2e-3 * EL);
  const double up = std::max(bottom, MeetBack(3, -3.3, kPi / 2 - j.m_fSita_XiaQiang));
  EXPECT_NEAR(j.m_TuYa_Xia[1].Ea, share * (100 - up * up), 2e-3 * EL);
  // The transition joins the zone's bottom pressure to the wedge's at `up` linearly.
  const double psi = std::acos(bw.m_fEx_XiaQiang / bw.m_fEa_XiaQiang);
  const double qx = K * g * t * std::cos(a2 + dl), Qx = 2 * share * up * std::cos(psi);
  EXPECT_NEAR(j.m_TuYa_Xia[3].Ex, (up - bottom) * (qx + Qx) / 2, 2e-3 * EL);
  // The shelf shields: the lower wall carries less than the wedge without it.
  double sum = 0;
  for (const auto& p : j.m_TuYa_Xia) sum += p.Ex;
  EXPECT_LT(sum, bw.m_fEx_XiaQiang);
}

// Under Coulomb each layer of the shielded zone presses with its own coefficient under the weight
// above it: 4 m of φ 30°, γ 18 over φ 36°, γ 20. The φ line starts from the root's layer (30°).
TEST(ReliefShelfCoulomb, LayersOfTheShieldedZoneKeepTheirOwnCoefficients) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan w = Model();
  w.m_bFenCengTianTu = 1, w.m_nTuCengNum = 2;
  const float lay[2][3] = {{4, 30, 18}, {3, 36, 20}};
  for (int i = 0; i < 2; ++i) {
    CDTQ_TuCeng& t = w.m_TuCeng[i];
    t.m_fHou = lay[i][0], t.m_fFai = lay[i][1], t.m_fGama = lay[i][2], t.m_fGamaF = 10, t.m_fC = 0;
  }
  CDTQ_JiSuan_XieHeBan j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  const double dl = Rad(15), a2 = std::atan(-0.2), eps = std::atan(0.2 / 2.2);
  const double bottom = MeetBack(3, -3.3, Rad(30)), t1 = 4 - 3.5, t2 = bottom - 4;
  ASSERT_GT(t2, 0.3);
  const double K1 = Ka(Rad(30), a2, dl, eps), K2 = Ka(Rad(36), a2, dl, eps), W1 = 18 * t1;
  const double E1 = K1 * W1 * t1 / 2, E2 = K2 * (2 * W1 + 20 * t2) / 2 * t2;
  EXPECT_NEAR(j.m_TuYa_Xia[2].Ea, E1 + E2, 2e-3 * (E1 + E2));
  // Its point of action: the triangle's at 2/3 of the first layer, the trapezoid's below it.
  const double pt = K2 * W1, pb = K2 * (W1 + 20 * t2);
  const double z = (E1 * 2 * t1 / 3 + E2 * (t1 + (2 * pb + pt) / (3 * (pb + pt)) * t2)) / (E1 + E2);
  EXPECT_NEAR(j.m_TuYa_Xia[2].Zy, 10 - (3.5 + z), 1e-2);
}

TEST(ReliefShelfCoulomb, ASteepUndersideShieldsNothing) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan w = Model();
  w.m_fBan_h2 = 2.5f;  // underside falling at atan(2.5/2.2) > φ
  CDTQ_JiSuan_XieHeBan j;
  int ok = 0;
  const std::string text = wall_test::CalculateBook(work, j, w, ok);
  ASSERT_EQ(ok, 1) << j.m_strError.GetString();
  EXPECT_EQ(j.m_bShiXiao, 1);
  EXPECT_FLOAT_EQ(j.m_TuYa_Xia[2].Ea, 0);
  EXPECT_GT(j.m_TuYa_Xia[1].Ea, 0);
  EXPECT_NE(text.find("卸荷板作用失效"), std::string::npos);
  EXPECT_NE(text.find("第二破裂面存在"), std::string::npos);
  EXPECT_NE(text.find("卸荷板下变化段内土压力"), std::string::npos);
}

TEST(ReliefShelfCoulomb, RectangularFormSpreadsTheLowerThrustEvenly) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan tri = Model(), rect = Model();
  rect.m_nTuYaLiFenBu = 1;
  CDTQ_JiSuan_XieHeBan a, b;
  ASSERT_EQ(wall_test::Calculate(a, tri), 1) << a.m_strError.GetString();
  ASSERT_EQ(wall_test::Calculate(b, rect), 1) << b.m_strError.GetString();
  double ex = 0, ey = 0;
  for (const auto& p : a.m_TuYa_Xia) ex += p.Ex, ey += p.Ey;
  const double E = std::hypot(ex, ey);
  EXPECT_FLOAT_EQ(b.m_TuYa_Xia[2].Ea, 0);
  EXPECT_FLOAT_EQ(b.m_TuYa_Xia[3].Ea, 0);
  EXPECT_NEAR(b.m_TuYa_Xia[0].Ea + b.m_TuYa_Xia[1].Ea, E, 1e-3 * E);
  // Uniform over the lower wall from the shelf top (3 m) to the heel (10 m): the shelf end
  // takes 0.5 m of it, the rest acts at mid-height of the 6.5 m below the root.
  EXPECT_NEAR(b.m_TuYa_Xia[0].Ea, E * 0.5 / 7, 1e-3 * E);
  EXPECT_NEAR(b.m_TuYa_Xia[1].Zy, (10 - 3.5) / 2, 1e-3);
}

TEST(ReliefShelfCoulomb, AHeightEndingAtTheShelfHasNoLowerWall) {
  wall_test::WorkFolder work;
  // Cut at the shelf: the upper wedge carries all; a lower wall calculated before leaves nothing.
  CDTQ_XieHeBan full = Model(), cut = Model();
  cut.m_fH = cut.m_fH_Shang;
  CDTQ_JiSuan_XieHeBan j;
  j.Set_FenXiangXiShu(&full, 0);
  ASSERT_EQ(j.LiXi_JiSuan(&full, nullptr), 1);
  ASSERT_EQ(j.Cal_TYL_KuLun(0, &full, nullptr), 1);
  ASSERT_GT(j.Get_QuanTuYa().Ex, j.m_fEx + 1);
  ASSERT_EQ(j.LiXi_JiSuan(&cut, nullptr), 1);
  ASSERT_EQ(j.Cal_TYL_KuLun(0, &cut, nullptr), 1) << j.m_strError.GetString();
  for (const auto& t : j.m_TuYa_Xia) EXPECT_FLOAT_EQ(t.Ex, 0);
  EXPECT_FLOAT_EQ(j.Get_QuanTuYa().Ex, j.m_fEx);
  // The same upper wedge as on the whole wall: the ground and the upper back are the same.
  CDTQ_JiSuan_XieHeBan w;
  w.Set_FenXiangXiShu(&full, 0);
  ASSERT_EQ(w.LiXi_JiSuan(&full, nullptr), 1);
  ASSERT_EQ(w.Cal_TYL_KuLun(0, &full, nullptr), 1);
  EXPECT_NEAR(j.m_fEx, w.m_fEx, 1e-3);
}

TEST(ReliefShelfCoulomb, LowerPartsActOnTheBackAtTheirHeightAboveTheToe) {
  wall_test::WorkFolder work;
  // An inclined base drops the heel below the toe. Every lever of the table is measured from
  // the toe, so the point (x10 + Zx, y10 + Zy) of a part under the shelf lies on the lower back.
  CDTQ_XieHeBan w = Model();
  w.m_fJiDiPoLv = 0.3f;
  CDTQ_JiSuan_XieHeBan j;
  j.Set_FenXiangXiShu(&w, 0);
  ASSERT_EQ(j.LiXi_JiSuan(&w, nullptr), 1);
  ASSERT_EQ(j.Cal_TYL_KuLun(0, &w, nullptr), 1) << j.m_strError.GetString();
  float x[40], y[40];
  ASSERT_GE(w.GetQiangJiaoDian(x, y), 11);
  ASSERT_GT(y[10] - y[9], 0.1f);  // the heel lies well below the toe
  for (int p : {1, 2}) {
    const auto& t = j.m_TuYa_Xia[p];
    ASSERT_GT(t.Ea, 1.0f) << p;
    const double px = x[10] + t.Zx, py = y[10] + t.Zy;
    // Distance from the line through the root underside point (5) and the heel (9).
    const double dx = x[9] - x[5], dy = y[9] - y[5];
    const double off = ((px - x[5]) * dy - (py - y[5]) * dx) / std::hypot(dx, dy);
    EXPECT_NEAR(off, 0, 2e-3) << p;
    EXPECT_LE(py, y[5] + 1e-4) << p;
    EXPECT_GE(py, y[9] - 1e-4) << p;
  }
}

// Counted from the foundation's base, the Coulomb thrust of the whole wall reaches down through the
// slab's root height: the lower wedge below the shelf grows and its point sinks, told above the
// wall's base as every lever takes it; the wall's base section keeps the thrust on the wall alone.
TEST(ReliefShelfCoulomb, ThrustCountedFromTheSlabsBaseReachesThroughIt) {
  wall_test::WorkFolder work;
  float T[2] = {}, Ex1[2] = {}, Zy1[2] = {}, e3[2] = {};
  for (const int on : {0, 1}) {
    CDTQ_XieHeBan w = Model();
    w.m_fBeiPo_Xia = 0.25f, w.m_fB_Ding = 1.2f;
    w.m_nJiChuLeiXing = 1, w.m_bJiChuDiQiSuan = on;
    CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
    s.m_fXuanTiaoChang = 0.8f, s.m_fGenBuGao = 0.6f, s.m_fDuanTouGao = 0.45f, s.m_fGama = 25;
    CDTQ_JiSuan_XieHeBan j;
    int r = 0;
    const std::string text = wall_test::CalculateBook(work, j, w, r);
    ASSERT_EQ(r, 1) << j.m_strError.GetString();
    EXPECT_NE(text.find(on ? "计算高度为 10.600(m)处的库仑主动土压力" : "计算高度为 10.000(m)处的库仑主动土压力"),
              std::string::npos)
        << on;
    T[on] = j.m_fHuaYi_ZuHe[0][0], Ex1[on] = j.m_TuYa_Xia[1].Ex, Zy1[on] = j.m_TuYa_Xia[1].Zy, e3[on] = j.m_fZuHe_JM_e[0][3];
  }
  EXPECT_GT(Ex1[1], Ex1[0] + 1);
  EXPECT_GT(T[1] - T[0], 0.9f * (Ex1[1] - Ex1[0]));
  EXPECT_LT(Zy1[1], Zy1[0] - 0.1f);
  EXPECT_NEAR(e3[1], e3[0], 1e-4);
}

// The diagram of the shielded zone starts from nothing at its top even when its first piece, cut
// off by the back water just below the shelf's root, presses next to nothing.
TEST(ReliefShelfCoulomb, TheShieldedZonesDiagramKeepsEveryPieceBoundary) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan w = Model();
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = -3.5001f, w.m_fShuiWei_Wai = -10, w.m_fFuLiXiShu = 1;
  w.m_fTianTu_GamaF = 10;
  CDTQ_JiSuan_XieHeBan j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  ASSERT_GT(j.m_TuYa_Xia[2].Ea, 1);
  bool top = false;
  for (int i = 0; i < j.m_nTYL_FenBu; ++i)
    top = top || (std::fabs(j.m_fTYL_FenBu[0][i] - 3.5f) < 1e-4f && j.m_fTYL_FenBu[1][i] == 0 && j.m_fTYL_FenBu[2][i] == 0);
  EXPECT_TRUE(top);
}

// A root with no length under its underside (l2 = 0) still has an underside falling 0.2 m over
// its 2.5 m: the soil below presses under that slope, as it does for a root of 1 mm.
TEST(ReliefShelfCoulomb, ARootWithoutLengthUnderItsUndersideStillSlopesTheShieldedSoil) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan w = Model(), near = Model();
  w.m_fBan_l2 = 0, near.m_fBan_l2 = 0.001f;
  CDTQ_JiSuan_XieHeBan j, n;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  ASSERT_EQ(wall_test::Calculate(n, near), 1) << n.m_strError.GetString();
  const double phi = Rad(30), k = std::tan(phi), g = 18;
  // The φ line from the end's underside (3, −3.3) meets the back x = 0.5 − 0.2 (d − 3.5).
  const double bottom = (3.3 + 1.8 * k) / (1 - 0.2 * k), t = bottom - 3.5;
  const double K = Ka(phi, std::atan(-0.2), Rad(15), std::atan(0.2 / 2.5)), E2 = g * K * t * t / 2;
  ASSERT_GT(t, 0.5);
  EXPECT_NEAR(j.m_TuYa_Xia[2].Ea, E2, 2e-3 * E2);
  EXPECT_NEAR(j.m_TuYa_Xia[2].Ea, n.m_TuYa_Xia[2].Ea, 2e-3 * E2);
  EXPECT_EQ(j.m_bShiXiao, 0);
}

// The lower wall's thrust is the sum of its parts, its height above the toe that of their
// horizontal moments, by every method and form; a combination without earth pressure drops it.
TEST(ReliefShelfCoulomb, TheLowerWallsThrustIsTheSumOfItsParts) {
  wall_test::WorkFolder work;
  struct Case {
    int method, form;
  };
  for (const Case c : {Case{0, 0}, Case{0, 1}, Case{1, 0}, Case{2, 0}}) {
    SCOPED_TRACE(testing::Message() << c.method << "/" << c.form);
    CDTQ_XieHeBan w = Model();
    w.m_nTuYaLiFangFa = c.method, w.m_nTuYaLiFenBu = c.form;
    for (const int counted : {1, 0}) {
      CDTQ_JiSuan_XieHeBan j;
      // The lower wall's solution is the one the core's helpers read, not a copy of the wall's own.
      const CDTQ_JiSuan& core = j;
      j.Set_FenXiangXiShu(&w, 0);
      ASSERT_EQ(j.LiXi_JiSuan(&w, nullptr), 1);
      j.m_bZH_TuYaLi = counted;
      ASSERT_EQ(j.Cal_TuYaLi(0, -1, &w), 1) << j.m_strError.GetString();
      double ea = 0, ex = 0, ey = 0, mx = 0;
      for (const auto& p : j.m_TuYa_Xia) ea += p.Ea, ex += p.Ex, ey += p.Ey, mx += p.Ex * p.Zy;
      if (!counted) {
        // The upper wall's thrust and both planes' solutions go with it: none of them is carried.
        for (const float v : {core.m_fEa, core.m_fEx, core.m_fEy, core.m_fEa1, core.m_fEx1, core.m_fEy1, core.m_fEa2,
                              core.m_fEx2, core.m_fEy2})
          EXPECT_FLOAT_EQ(v, 0.0f);
        EXPECT_FLOAT_EQ(core.m_fEx_XiaQiang, 0.0f);
        EXPECT_FLOAT_EQ(core.m_fEy_XiaQiang, 0.0f);
        EXPECT_FLOAT_EQ(core.m_fEa_XiaQiang, 0.0f);
        continue;
      }
      ASSERT_GT(ex, 10);
      EXPECT_NEAR(core.m_fEa_XiaQiang, ea, 1e-4 * ea);
      EXPECT_NEAR(core.m_fEx_XiaQiang, ex, 1e-4 * ex);
      EXPECT_NEAR(core.m_fEy_XiaQiang, ey, 1e-4 * std::fabs(ex));
      EXPECT_NEAR(core.m_fZy_XiaQiang, mx / ex, 1e-4 * 10);
      // Below the shelf root and above the toe.
      EXPECT_GT(core.m_fZy_XiaQiang, 0);
      EXPECT_LT(core.m_fZy_XiaQiang, 10 - 3);
      EXPECT_NEAR(j.Get_QuanTuYa().Ex, j.m_fEx + j.m_fEx_XiaQiang, 1e-4 * ex);
    }
  }
}

// The table the diagram is drawn from holds the pressure each part is carried with: at the shelf's
// top the lower wedge's pressure starts as a step below the upper wedge's, so the table over the
// shelf end's thickness gives that part's thrust; under the uniform form the table runs on with
// the uniform intensity down to the heel.
TEST(ReliefShelfCoulomb, TheKeptTableCarriesThePressureThePartsAreTakenWith) {
  wall_test::WorkFolder work;
  for (const int form : {0, 1}) {
    SCOPED_TRACE(form);
    CDTQ_XieHeBan w = Model();
    w.m_nTuYaLiFenBu = form;
    CDTQ_JiSuan_XieHeBan j;
    j.Set_FenXiangXiShu(&w, 0);
    ASSERT_EQ(j.LiXi_JiSuan(&w, nullptr), 1);
    ASSERT_EQ(j.Cal_TYL_KuLun(0, &w, nullptr), 1) << j.m_strError.GetString();
    const int n = j.m_nTYL_FenBu;
    const float* z = j.m_fTYL_FenBu[0];
    ASSERT_GE(n, 3);
    EXPECT_NEAR(z[0], 0, 1e-5f);
    for (int i = 0; i + 1 < n; ++i) EXPECT_LE(z[i], z[i + 1] + 1e-5f) << i;
    if (form == 0) {
      float E = 0, Z = 0, q = 0;
      ASSERT_EQ(CDTQ_JiSuan_HengZhong::Get_TYL_Res(n, z, j.m_fTYL_FenBu[1], j.m_fTYL_FenBu[2], 3, 3.5f, E, Z, q), 1);
      ASSERT_GT(j.m_TuYa_Xia[0].Ea, 1);
      EXPECT_NEAR(E, j.m_TuYa_Xia[0].Ea, 1e-3f * j.m_TuYa_Xia[0].Ea);
      EXPECT_NEAR(z[n - 1], 10, 1e-4f);
    } else {
      // q = the lower wall's thrust over its height, from the shelf's top to the heel.
      const float q = std::hypot(j.m_fEx_XiaQiang, j.m_fEy_XiaQiang) / 7;
      EXPECT_NEAR(z[n - 1], 10, 1e-4f);
      EXPECT_NEAR(j.m_fTYL_FenBu[1][n - 1], q, 1e-3f * q);
      EXPECT_NEAR(j.m_fTYL_FenBu[2][n - 2], q, 1e-3f * q);
      EXPECT_NEAR(z[n - 2], 3, 1e-4f);
    }
  }
}

// The soil under the shelf is cut into pieces by its layers and by the back water: without layers
// one piece with the fill's own values, a water level inside the zone splits the piece that holds
// it (buoyant below), a level above the zone leaves every piece buoyant, one below it none; the
// friction angle at the root is that of the layer holding the root's depth (3.5 m).
TEST(ReliefShelfCoulomb, TheShieldedSoilIsCutByItsLayersAndTheWater) {
  struct Piece {
    float t, g, fai;
  };
  struct Case {
    bool layered;
    float water;  // depth of the back water, 0 for a dry wall
    std::vector<Piece> pieces;
  };
  const Case cases[] = {
      {false, 0, {{2, 18, 30}}},
      {false, 4.5f, {{1, 18, 30}, {1, 10, 30}}},
      {false, 3, {{2, 10, 30}}},
      {false, 6, {{2, 18, 30}}},
      {true, 0, {{0.5f, 18, 30}, {1.5f, 20, 36}}},
      {true, 5, {{0.5f, 18, 30}, {1, 20, 36}, {0.5f, 11, 36}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.layered << " " << c.water);
    CDTQ_XieHeBan w = Model();
    w.m_fTianTu_GamaF = 10;
    if (c.water > 0) w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = -c.water, w.m_fShuiWei_Wai = -10;
    if (c.layered) {
      w.m_bFenCengTianTu = 1, w.m_nTuCengNum = 2;
      const float lay[2][4] = {{4, 30, 18, 10}, {3, 36, 20, 11}};
      for (int i = 0; i < 2; ++i) {
        CDTQ_TuCeng& t = w.m_TuCeng[i];
        t.m_fHou = lay[i][0], t.m_fFai = lay[i][1], t.m_fGama = lay[i][2], t.m_fGamaF = lay[i][3], t.m_fC = 0;
      }
    }
    CDTQ_JiSuan_XieHeBan j;
    const int n = j.Get_XieHeBan_TuCeng(3.5f, 5.5f, &w);
    ASSERT_EQ(n, static_cast<int>(c.pieces.size()));
    for (int i = 0; i < n; ++i) {
      EXPECT_NEAR(j.m_TuCeng[i].m_fHou, c.pieces[i].t, 1e-5f) << i;
      EXPECT_FLOAT_EQ(j.m_TuCeng[i].m_fGama, c.pieces[i].g) << i;
      EXPECT_FLOAT_EQ(j.m_TuCeng[i].m_fFai, c.pieces[i].fai) << i;
    }
    EXPECT_NEAR(j.Get_XieHeBan_fFai(&w), Rad(30), 1e-6);
    w.m_TuCeng[0].m_fHou = 3.4f;  // the root in the second layer
    EXPECT_NEAR(j.Get_XieHeBan_fFai(&w), Rad(c.layered ? 36 : 30), 1e-6);
  }
}

// The resultant between two depths as given: a key depth at the lower end is taken with its own
// values (here the step at 2 m counts from its value above), nothing below the upper end is cut
// off, a reversed range has none; the appending form leaves the points it took in the table.
TEST(ReliefShelfCoulomb, ResultantsBetweenTwoDepths) {
  const float y[4] = {0, 2, 2, 4}, a[4] = {0, 10, 30, 40}, b[4] = {0, 10, 30, 40};
  struct Case {
    float y1, y2, E, Z;
  };
  for (const Case c : {Case{0, 2, 10, 4.0f / 3}, Case{1, 2, 7.5f, 1 + 5.0f / 9}, Case{2, 4, 70, 2 + 22.0f / 21},
                       Case{3, 1, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.y1 << " " << c.y2);
    float E, Z, q;
    ASSERT_EQ(CDTQ_JiSuan_XieHeBan::Get_TYL_HeLi(4, y, a, b, c.y1, c.y2, E, Z, q), 1);
    EXPECT_NEAR(E, c.E, 1e-4f);
    if (c.E > 0) {
      EXPECT_NEAR(Z, c.Z, 1e-4f);
    }
  }
  float E, Z, q;
  EXPECT_EQ(CDTQ_JiSuan_XieHeBan::Get_TYL_HeLi(1, y, a, b, 0, 2, E, Z, q), 1);
  EXPECT_FLOAT_EQ(E, 0.0f);
  CDTQ_JiSuan_XieHeBan j;
  j.m_nTYL_FenBu = 0;
  j.Get_TYL_Res(4, y, a, b, 1, 3, E, Z, q);
  EXPECT_NEAR(E, 7.5f + 32.5f, 1e-4f);
  ASSERT_EQ(j.m_nTYL_FenBu, 4);  // 1, the step at 2 with both its values, 3
  EXPECT_FLOAT_EQ(j.m_fTYL_FenBu[0][0], 1);
  EXPECT_FLOAT_EQ(j.m_fTYL_FenBu[1][1], 10);
  EXPECT_FLOAT_EQ(j.m_fTYL_FenBu[2][2], 30);
  EXPECT_FLOAT_EQ(j.m_fTYL_FenBu[1][3], 35);
  // A key depth within a hair above the end ends the walk there: the step below it is not taken.
  const float yh[3] = {0, 0.999995f, 2}, ah[3] = {0, 10, 1e6f}, bh[3] = {0, 1e6f, 1e6f};
  ASSERT_EQ(CDTQ_JiSuan_XieHeBan::Get_TYL_HeLi(3, yh, ah, bh, 0, 1, E, Z, q), 1);
  EXPECT_NEAR(E, 5, 1e-3f);
}

// The table keeps the points each resultant was taken over, with the values it was taken with: a
// start on a step takes the value below it, a range too short or outside the diagram keeps nothing,
// and the kept points give back the resultant.
TEST(ReliefShelfCoulomb, TheTableKeepsThePointsTheResultantWasTakenOver) {
  const float y[4] = {0, 2, 2, 4}, a[4] = {0, 10, 30, 40}, b[4] = {0, 10, 30, 40};
  struct Pt {
    float z, q;
  };
  struct Case {
    float y1, y2;
    std::vector<Pt> kept;
  };
  const Case cases[] = {
      {1, 3, {{1, 5}, {2, 10}, {2, 30}, {3, 35}}},
      {2, 4, {{2, 30}, {4, 40}}},
      {0, 2, {{0, 0}, {2, 10}}},
      {-1, 1, {{0, 0}, {1, 5}}},
      {2, 2.000001f, {}},
      {4, 5, {}},
      {3, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y1 << " " << c.y2);
    CDTQ_JiSuan_XieHeBan j;
    j.m_nTYL_FenBu = 0;
    float E, Z, q;
    j.Get_TYL_Res(4, y, a, b, c.y1, c.y2, E, Z, q);
    ASSERT_EQ(j.m_nTYL_FenBu, static_cast<int>(c.kept.size()));
    for (size_t i = 0; i < c.kept.size(); ++i) {
      EXPECT_NEAR(j.m_fTYL_FenBu[0][i], c.kept[i].z, 1e-5f);
      EXPECT_NEAR(j.m_fTYL_FenBu[1][i], c.kept[i].q, 1e-4f);
      EXPECT_NEAR(j.m_fTYL_FenBu[2][i], c.kept[i].q, 1e-4f);
    }
    if (c.kept.size() >= 2) {
      float Ek, Zk, qk;
      const int n = j.m_nTYL_FenBu;
      CDTQ_JiSuan_XieHeBan::Get_TYL_HeLi(n, j.m_fTYL_FenBu[0], j.m_fTYL_FenBu[1], j.m_fTYL_FenBu[2],
                                         j.m_fTYL_FenBu[0][0], j.m_fTYL_FenBu[0][n - 1], Ek, Zk, qk);
      EXPECT_NEAR(Ek, E, 1e-4f);
      EXPECT_NEAR(qk, q, 1e-4f);
    }
  }
}

// A weak layer given for the cross slope (20°, its plane at 75°, φ 20°) does not change the lower
// wedge of the relief-shelf wall, as it does not its upper one: the equivalent wall keeps a fresh
// wall's layer.
TEST(ReliefShelfCoulomb, TheLowerWedgeTakesNoWeakLayerOfTheCrossSlope) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan plain = Model();
  plain.m_fHengPoJiao = 20;
  CDTQ_XieHeBan weak = plain;
  weak.m_bHengPoHuaDong = 1, weak.m_fHengPo_Beta = 75, weak.m_fHengPo_Fai = 20;
  CDTQ_JiSuan_XieHeBan a, b;
  for (auto [j, w] : {std::pair{&a, &plain}, std::pair{&b, &weak}}) {
    j->Set_FenXiangXiShu(w, 0);
    ASSERT_EQ(j->LiXi_JiSuan(w, nullptr), 1);
    ASSERT_EQ(j->Cal_TYL_KuLun(0, w, nullptr), 1) << j->m_strError.GetString();
  }
  ASSERT_GT(std::fabs(a.m_fR_XiaQiang), 1);
  EXPECT_FLOAT_EQ(b.m_fR_XiaQiang, a.m_fR_XiaQiang);
  for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(b.m_TuYa_Xia[k].Ea, a.m_TuYa_Xia[k].Ea) << k;
  CDTQ_HengZhong hz;
  ASSERT_EQ(a.Get_HengZhongDTQ(&weak, &hz), 1);
  EXPECT_FLOAT_EQ(hz.m_fHengPo_Fai, CDTQ_HengZhong().m_fHengPo_Fai);
  EXPECT_FLOAT_EQ(hz.m_fHengPo_Beta, CDTQ_HengZhong().m_fHengPo_Beta);
}

// The wall the lower wedge is found on is a fresh balance-weight wall given the relief-shelf wall's
// geometry, ground, water, fill and seismic data; what the wedge does not take — the item's names,
// its combinations, its foundation soil and bearing, the earth-pressure method, an added force's
// passive mark and per-combination factors, a layer's bond and at-rest values — stays as a fresh
// wall has it.
TEST(ReliefShelfCoulomb, TheLowerWedgesWallIsAFreshWallGivenWhatTheWedgeTakes) {
  CDTQ_XieHeBan w = Model();
  w.m_strTitle = "卸荷板墙", w.m_nZuHeNum = 7, w.m_fDiJi_Gama = 21, w.m_fChengZaiLi = 320, w.m_nTuYaLiFangFa = 1;
  w.m_nJiChuLeiXing = 2, w.m_bZTWD = 1, w.m_fZhongYaoXing = 1.1f, w.m_nGongLuDengJi = 3;
  w.m_fJiDiMoCa = 0.45f, w.m_fQiTiMoCa = 0.6f, w.m_fTuSun_Kp = 0.8f, w.m_fDongShui_Bei = 0.9f, w.m_bJiChuDiQiSuan = 1;
  w.m_bFenCengTianTu = 1, w.m_nTuCengNum = 2, w.m_TuCeng[1].m_fHou = 2.5f, w.m_TuCeng[1].m_fFaiYouXiao = 28;
  w.m_TuCeng[1].m_fFrb = 80, w.m_TuCeng[1].m_nK0 = 2, w.m_TuCeng[1].m_fK0 = 0.6f;
  w.m_nWaiLiNum = 1, w.m_WaiLi[0].m_fX = 0.5f, w.m_WaiLi[0].m_fP = 30, w.m_WaiLi[0].m_bBeiDong = 1;
  w.m_WaiLi[0].m_fFenXiang[0] = 1.4f;
  CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[0];
  w.m_PoXian[0].m_nTuZhuNum = 1, t.m_nTieLu = 20, t.m_nGongLu = 3, t.m_nLeiXing = 1, t.m_fJuLi = 0.8f;
  w.m_DiZhen.m_fZhongYao = 1.7f;
  CDTQ_JiSuan_XieHeBan j;
  CDTQ_HengZhong hz;
  ASSERT_EQ(j.Get_HengZhongDTQ(&w, &hz), 1);
  const CDTQ_HengZhong fresh;
  EXPECT_EQ(hz.m_nType, DTQ_HENGZHONG);
  // Taken from the wall.
  EXPECT_FLOAT_EQ(hz.m_fTaiKuan, w.m_fXieHeBanChang);
  EXPECT_EQ(hz.m_fB1, 0);
  EXPECT_EQ(hz.m_fH1, 0);
  EXPECT_FLOAT_EQ(hz.m_fJiDiMoCa, 0.45f);
  EXPECT_FLOAT_EQ(hz.m_fQiTiMoCa, 0.6f);
  EXPECT_FLOAT_EQ(hz.m_fTuSun_Kp, 0.8f);
  EXPECT_FLOAT_EQ(hz.m_fDongShui_Bei, 0.9f);
  EXPECT_EQ(hz.m_bJiChuDiQiSuan, 1);
  EXPECT_EQ(hz.m_nTuCengNum, 2);
  EXPECT_FLOAT_EQ(hz.m_TuCeng[1].m_fHou, 2.5f);
  EXPECT_FLOAT_EQ(hz.m_TuCeng[1].m_fFaiYouXiao, 28);
  EXPECT_FLOAT_EQ(hz.m_WaiLi[0].m_fP, 30);
  EXPECT_FLOAT_EQ(hz.m_DiZhen.m_fZhongYao, 1.7f);
  EXPECT_FLOAT_EQ(hz.m_PoXian[0].m_TuZhu[0].m_fJuLi, 0.8f);
  // Kept as a fresh wall has it.
  EXPECT_STREQ(hz.m_strTitle.GetString(), fresh.m_strTitle.GetString());
  EXPECT_EQ(hz.m_nZuHeNum, fresh.m_nZuHeNum);
  EXPECT_EQ(hz.m_fDiJi_Gama, fresh.m_fDiJi_Gama);
  EXPECT_EQ(hz.m_fChengZaiLi, fresh.m_fChengZaiLi);
  EXPECT_EQ(hz.m_nTuYaLiFangFa, 0);
  EXPECT_EQ(hz.m_nXiaQiangFangFa, 0);
  EXPECT_EQ(hz.m_nJiChuLeiXing, 0);
  EXPECT_EQ(hz.m_bZTWD, fresh.m_bZTWD);
  EXPECT_EQ(hz.m_fZhongYaoXing, fresh.m_fZhongYaoXing);
  EXPECT_EQ(hz.m_nGongLuDengJi, fresh.m_nGongLuDengJi);
  EXPECT_EQ(hz.m_WaiLi[0].m_bBeiDong, fresh.m_WaiLi[0].m_bBeiDong);
  EXPECT_EQ(hz.m_WaiLi[0].m_fFenXiang[0], fresh.m_WaiLi[0].m_fFenXiang[0]);
  EXPECT_EQ(hz.m_TuCeng[1].m_fFrb, fresh.m_TuCeng[1].m_fFrb);
  EXPECT_EQ(hz.m_TuCeng[1].m_nK0, fresh.m_TuCeng[1].m_nK0);
  EXPECT_EQ(hz.m_TuCeng[1].m_fK0, fresh.m_TuCeng[1].m_fK0);
  // A load record goes whole: its train class is what the lower wedge converts it by again, so a
  // column of the engineer's own (class 20: 3.5 m × 1 m here) stays his, not the class-0 train's
  // 3.2 m × 58.9/γ m the record's fresh class would make of it.
  EXPECT_EQ(hz.m_PoXian[0].m_TuZhu[0].m_nTieLu, 20);
  EXPECT_EQ(hz.m_PoXian[0].m_TuZhu[0].m_nGongLu, 3);
  EXPECT_EQ(hz.m_PoXian[0].m_TuZhu[0].m_nLeiXing, 1);
  hz.m_nBiaoZhun = BZ_TIELU;
  t.m_fB0 = 3.5f, t.m_fH0 = 1;
  hz.m_PoXian[0].m_TuZhu[0] = t;
  j.Set_FenXiangXiShu(&w, 1);
  ASSERT_EQ(j.Reset_h0_bDiZheng(1, &hz, hz.m_fH, 0, -hz.m_fH, hz.Get_H_Qiang(), 1), 1);
  EXPECT_FLOAT_EQ(hz.m_PoXian[0].m_TuZhu[0].m_fB0, 3.5f);
  EXPECT_FLOAT_EQ(hz.m_PoXian[0].m_TuZhu[0].m_fH0, 1);
}

namespace {
struct RecordedReport : CRTF {
  std::string text;
  int InsertTextV(const char* fmt, va_list args) override {
    char buf[4000];
    std::vsnprintf(buf, sizeof buf, fmt, args);
    text += buf;
    return 1;
  }
};
}  // namespace

// The pressure heading names the height the thrust is found for; a report attached to the
// calculation reads it too, under every method.
TEST(ReliefShelfCoulomb, ThePressureHeadingGoesIntoTheAttachedReport) {
  wall_test::WorkFolder work;
  struct Case {
    int method;
    const char* line;
  };
  for (const Case c : {Case{0, "  [土压力计算] 计算高度为 10.000(m)处的库仑主动土压力\n"},
                       Case{1, "处的朗肯主动土压力\n"}, Case{2, "处的静止土压力\n"}}) {
    SCOPED_TRACE(c.method);
    CDTQ_XieHeBan w = Model();
    w.m_nTuYaLiFangFa = c.method;
    CDTQ_JiSuan_XieHeBan j;
    RecordedReport report;
    j.m_pRTF = &report;
    int r = 0;
    const std::string book = wall_test::CalculateBook(work, j, w, r);
    ASSERT_EQ(r, 1) << j.m_strError.GetString();
    EXPECT_NE(book.find(c.line), std::string::npos);
    EXPECT_NE(report.text.find(c.line), std::string::npos) << report.text;
  }
}

// An underside that has no horizontal length below its fall stands vertically: it shields
// nothing, whatever the soil's friction, and the book says so.
TEST(ReliefShelfCoulomb, AnUndersideWithoutLengthFallsVertically) {
  wall_test::WorkFolder work;
  // Lx = L + l1 - l2: none at all, and a quarter of a micrometre.
  for (const float l2 : {2.5f, std::nextafter(2.5f, 0.0f)}) {
    CDTQ_XieHeBan w = Model();
    w.m_fBan_l2 = l2;
    const float Lx = w.m_fXieHeBanChang + w.m_fBan_l1 - w.m_fBan_l2;
    SCOPED_TRACE(Lx);
    ASSERT_LT(Lx, 1e-6f);
    CDTQ_JiSuan_XieHeBan j;
    int r = 0;
    const std::string text = wall_test::CalculateBook(work, j, w, r);
    ASSERT_EQ(r, 1) << j.m_strError.GetString();
    EXPECT_EQ(j.m_bShiXiao, 1);
    EXPECT_FLOAT_EQ(j.m_TuYa_Xia[2].Ea, 0);
    EXPECT_NE(text.find("卸荷板作用失效"), std::string::npos);
  }
}

// A part that carries no pressure has no point of action: its levers in the table and in the
// checks are 0, the shelf end's too.
TEST(ReliefShelfCoulomb, APartWithoutPressureActsNowhere) {
  wall_test::WorkFolder work;
  for (const int form : {0, 1}) {
    SCOPED_TRACE(form);
    CDTQ_XieHeBan w = Model();
    w.m_nTuYaLiFenBu = form;
    // A fill that weighs nothing presses with nothing anywhere.
    w.m_fTianTu_Gama = 0;
    CDTQ_JiSuan_XieHeBan j;
    j.Set_FenXiangXiShu(&w, 0);
    ASSERT_EQ(j.LiXi_JiSuan(&w, nullptr), 1);
    ASSERT_EQ(j.Cal_TYL_KuLun(0, &w, nullptr), 1) << j.m_strError.GetString();
    for (int k = 0; k < 4; ++k) {
      ASSERT_LT(std::fabs(j.m_TuYa_Xia[k].Ea), 1e-6f) << k;
      EXPECT_FLOAT_EQ(j.m_TuYa_Xia[k].Zx, 0) << k;
      EXPECT_FLOAT_EQ(j.m_TuYa_Xia[k].Zy, 0) << k;
    }
  }
}

// The wall the road vehicles are converted on is the one the run hands the earth-pressure
// routines: the upper wall's height, the shelf's length, the upper back's angle and the wall
// friction, then the lower back's angle; a combination's pressure does not replace them.
TEST(ReliefShelfCoulomb, RoadVehiclesAreFoundOnTheWallTheRunHandsOn) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan w = Model();
  w.m_fBeiPo_Shang = 0.1f;
  w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1;
  for (int i = 0; i < 9; ++i) w.m_ZuHe[0].m_fFenXiang[i] = 1, w.m_ZuHe[0].m_bCanYu[i] = 1;
  w.m_ZuHe[0].m_fZuHeXiShu = 1;
  CHuanSuanTuZhu& v = w.m_PoXian[0].m_TuZhu[0];
  w.m_PoXian[0].m_nTuZhuNum = 1;
  v = CHuanSuanTuZhu();
  v.m_nLeiXing = 0, v.m_nGongLu = 0, v.m_fJuLi = 0.5f, v.m_fB0 = 10;
  CDTQ_JiSuan_XieHeBan j;
  int r = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, r);
  ASSERT_EQ(r, 1) << j.m_strError.GetString();
  EXPECT_FLOAT_EQ(j.m_fH1, 3);
  EXPECT_FLOAT_EQ(j.m_fDx0, 2);
  EXPECT_FLOAT_EQ(j.m_fAlfa, std::atan(0.1f));
  EXPECT_FLOAT_EQ(j.m_fDelta, 15 * 3.1415927f / 180);
  EXPECT_FLOAT_EQ(j.m_fAlfa2, std::atan(-0.2f));
  // Both wedges were found without the vehicles first: the shelf's upper wedge, then the lower one.
  const size_t at = book.find("      无荷载时的破裂角 = ");
  ASSERT_NE(at, std::string::npos);
  EXPECT_NE(book.find("      无荷载时的破裂角 = ", at + 1), std::string::npos);
}
