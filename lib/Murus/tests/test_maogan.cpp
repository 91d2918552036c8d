// Column-and-tie walls: tie forces of the column as a beam on rigid supports,
// the anchor-plate and anchor capacities, and the refusals that keep a wrong
// beam or table from becoming a tie design.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <iterator>
#include <map>
#include <type_traits>
#include <vector>

#include "drawkit3d/messages.h"
#include "mfc/encoding.h"
#include "murus/jisuan_maogan.h"
#include "murus/records.h"
#include "murus/walls.h"
#include "wall_test_util.h"

namespace {

// Level dry fill from the column top, Rankine pressure γ·Ka·z on a vertical column.
template <class W>
W Model(float H, std::initializer_list<float> rows, int foot) {
  W w;
  w.m_nBiaoZhun = BZ_TONGYONG, w.m_nHuanJing = 0, w.m_nTuYaLiFangFa = 1;
  w.m_fH = H, w.m_fBeiPo = 0, w.m_fLeiZhuJianJu = 2.5f, w.m_nZhuDiZhiCheng = foot;
  w.m_fTianTu_Gama = 18, w.m_fTianTu_Fai = 30, w.m_fTianTu_C = 0, w.m_bFenCengTianTu = 0;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 20, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 0;
  w.m_nMaoGanNum = static_cast<int>(rows.size());
  int i = 0;
  for (float d : rows) w.m_fMaoGanJuDing[i++] = d;
  return w;
}

// Outside the highway code the members take the options' earth-pressure factor, the one the
// book's note states (1.2 unless the options say otherwise).
double Factor() { return G_DTQ_Option.m_fValue[18]; }

// Factored line load on one column at depth z: factor · spacing · γ · Ka · z.
double q(double z) { return Factor() * 2.5 * 18 * (1.0 / 3.0) * z; }

// The tie forces the last combination's column gives, row by row from the top, the foot's
// reaction after the rows: what the tie step designs the rows for.
template <class J, class W>
std::vector<float> Ties(const J& j, const W& w) {
  float T[CDTQ_JiSuan_LeiZhu::kMaxRow] = {};
  j.Get_LaLi(J::CanShu(w), T);
  return {std::begin(T), std::end(T)};
}

// The force the book gives tie row `row` (from 0) in the first tie table of combination k: for an
// anchor, the pull along it.
double TieOfBook(const std::string& book, int k, int row) {
  const std::string c = wall_test::CaseOfBook(book, k);
  size_t at = c.find("道号");
  for (int i = 0; i <= row && at != std::string::npos; ++i) at = c.find('\n', at + 1);
  int n = 0;
  double t = std::nan("");
  if (at == std::string::npos || std::sscanf(c.c_str() + at + 1, "%d %lf", &n, &t) != 2 || n != row + 1) return std::nan("");
  return t;
}

double Integral(double a, double b, const std::function<double(double)>& f) {
  const int n = 20000;
  double s = 0;
  for (int i = 0; i < n; ++i) {
    const double z = a + (b - a) * (i + 0.5) / n;
    s += f(z) * (b - a) / n;
  }
  return s;
}

}  // namespace

TEST(ColumnTieForces, OneRowBelowTheTopAndAHingedFoot) {
  // A 2 m cantilever above the tie and a 4 m span down to the foot: the tie takes
  // the moment of the whole load about the foot over 4 m.
  wall_test::WorkFolder work;
  CDTQ_JiSuan_MaoGan j;
  const auto w = Model<CDTQ_MaoGan>(6, {2}, 1);
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  ASSERT_NEAR(Factor(), 1.2, 1e-6);
  const double R1 = Integral(0, 6, [](double z) { return q(z) * (6 - z); }) / 4;
  const double total = Integral(0, 6, q);
  const std::vector<float> T = Ties(j, w);
  EXPECT_NEAR(T[0], R1, 1e-3 * R1);
  EXPECT_NEAR(T[1], total - R1, 1e-3 * total);
  EXPECT_NEAR(j.m_fEx, 0.5 * 18 / 3.0 * 36, 0.05);
}

TEST(ColumnTieForces, TwoSpansContinuousOverTheMiddleRow) {
  // Rows at the top and at mid-height, hinged foot: two equal spans, the moment
  // over the middle support by the three-moment equation.
  wall_test::WorkFolder work;
  CDTQ_JiSuan_MaoDingBan j;
  auto w = Model<CDTQ_MaoDingBan>(6, {0, 3}, 1);
  w.m_fTianTu_Fai = 30;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  const double L = 3;
  // 6·A·x̄/L of each simply supported span, about its outer end.
  const double t1 = Integral(0, L, [&](double z) { return q(z) * z * (L * L - z * z) / L; });
  const double t2 = Integral(L, 2 * L, [&](double z) {
    const double x = 2 * L - z;
    return q(z) * x * (L * L - x * x) / L;
  });
  const double MB = -(t1 + t2) / (2 * (L + L));
  const double RA = (Integral(0, L, [&](double z) { return q(z) * (L - z); }) + MB) / L;
  const double RC = (Integral(L, 2 * L, [&](double z) { return q(z) * (z - L); }) + MB) / L;
  const double RB = Integral(0, 2 * L, q) - RA - RC;
  const std::vector<float> T = Ties(j, w);
  EXPECT_NEAR(T[0], RA, 2e-3 * RB);  // the top row takes the top support
  EXPECT_NEAR(T[1], RB, 2e-3 * RB);
  EXPECT_NEAR(T[2], RC, 2e-3 * RB);
  // Plates span the column spacing: M = p·s²/8 at the lower edge of the first type.
  const float z = w.m_Ban[0].m_nBanShu * w.m_Ban[0].m_fBanKuan;
  EXPECT_NEAR(j.m_fBan_M[0], Factor() * 18 / 3.0 * z * 2.5 * 2.5 / 8, 0.02);
  EXPECT_GT(j.m_fBan_As[0], 0);
}

TEST(ColumnTieForces, TwoRowsAtOneDepthShareOneSupport) {
  wall_test::WorkFolder work;
  CDTQ_JiSuan_MaoGan one, two;
  const auto w1 = Model<CDTQ_MaoGan>(6, {2}, 1), w2 = Model<CDTQ_MaoGan>(6, {2, 2}, 1);
  ASSERT_EQ(wall_test::Calculate(one, w1), 1);
  ASSERT_EQ(wall_test::Calculate(two, w2), 1);
  EXPECT_NEAR(Ties(two, w2)[0], Ties(one, w1)[0], 1e-3);
  EXPECT_FLOAT_EQ(Ties(two, w2)[1], 0);  // no support of its own
}

TEST(AnchorPlate, CapacitiesAndPlateForcesOfOneRow) {
  // T 100 at 4 m, plate 1 × 0.8 m, φ 30, γ 18, ground at the top.
  CDTQ_MaoDingBan w = Model<CDTQ_MaoDingBan>(8, {4}, 1);
  w.m_fMaoDingBanKuan[0] = 1, w.m_fMaoDingBanGao[0] = 0.8f, w.m_fMaoGanChang[0] = 7;
  w.m_fGangJinZhiJing = 20, w.m_fFy = 235000;
  CDTQ_JiSuan_MaoDingBan j;
  j.m_fZhiZuoFanLi[1] = 100;
  // The rod of 18 mm net carries only 59.8 kN: the row fails, the step itself does not.
  EXPECT_EQ(j.MaoDingBan_JiSuan(&w), 1);
  EXPECT_EQ(j.m_bRow[0], 0);
  EXPECT_EQ(j.m_bLaGan, 0);
  EXPECT_TRUE(j.m_strError.IsEmpty());
  EXPECT_NEAR(j.m_fHb[0], 4.4, 1e-4);
  EXPECT_NEAR(j.m_fFq[0], 360.0, 1e-2);    // 0.5·γ·Hc²·K1·w, K1 2.5
  EXPECT_NEAR(j.m_fFd[0], 1140.48, 1e-2);  // K2·γ·Hb·w·h, K2 18
  EXPECT_NEAR(j.m_fFs[0], 59.800, 1e-3);
  struct {
    float* v;
    double want;
  } rows[] = {{&j.m_fSigT[0], 112.5}, {&j.m_fSigB[0], 137.5}, {&j.m_fMh[0], 12.5},
              {&j.m_fVh[0], 50},      {&j.m_fMv[0], 10.667},  {&j.m_fVv[0], 52.5}};
  for (const auto& r : rows) EXPECT_NEAR(*r.v, r.want, 2e-3);
  // A thicker rod passes; the plate then governs through its required factor.
  w.m_fGangJinZhiJing = 40;
  EXPECT_EQ(j.MaoDingBan_JiSuan(&w), 1);
  EXPECT_EQ(j.m_bRow[0], 1);
}

TEST(AnchorPlate, FactorTablesKeepTheirEndValuesAboveAndRefuseAWeakerFill) {
  struct {
    float phi;
    int ok;
    double K1, K2;
  } cases[] = {{30, 1, 2.5, 18}, {33, 1, 2.8, 26.667}, {45, 1, 4.0, 150}, {25, 0, 0, 0}, {46, 1, 4.0, 150}};
  for (const auto& c : cases) {
    float K1, K2;
    EXPECT_EQ(CDTQ_JiSuan_MaoDingBan::Get_K1K2(c.phi, K1, K2), c.ok) << c.phi;
    if (!c.ok) continue;
    EXPECT_NEAR(K1, c.K1, 1e-3) << c.phi;
    EXPECT_NEAR(K2, c.K2, 2e-3) << c.phi;
  }
  // A fill weaker than the table is refused with a message, not read at the 30° value.
  wall_test::WorkFolder work;
  CDTQ_MaoDingBan w = Model<CDTQ_MaoDingBan>(8, {4}, 1);
  w.m_fTianTu_Fai = 25;
  CDTQ_JiSuan_MaoDingBan j;
  EXPECT_EQ(wall_test::Calculate(j, w), 0);
  EXPECT_TRUE(wall_test::LogHas("锚定板抗拔系数表"));
}

TEST(Anchor, GeneralCapacitiesAndTheVerdictAgainstTheRequiredFactor) {
  CDTQ_MaoGan w = Model<CDTQ_MaoGan>(8, {4}, 1);
  w.m_fMaoGanJiao[0] = 15, w.m_fMaoGuDuan[0] = 6, w.m_fGangJinZhiJing = 20, w.m_fMaoKongZhiJing = 100;
  w.m_fFy = 235000, w.m_fC_ShaJiangYanShi = 123, w.m_fC_GangJinShaJiang = 2400;
  CDTQ_JiSuan_MaoGan j;
  j.m_fZhiZuoFanLi[1] = 80;
  EXPECT_EQ(j.MaoGan_JiSuan(&w), 1);  // a failing anchor is a result, not a refusal
  EXPECT_EQ(j.m_bRow[0], 0);
  EXPECT_EQ(j.m_bLaGan, 0);
  EXPECT_NEAR(j.m_fN[0], 82.822, 1e-3);
  EXPECT_NEAR(j.m_fFb[0], 904.78, 1e-2);
  EXPECT_NEAR(j.m_fFr[0], 231.85, 1e-2);
  EXPECT_NEAR(j.m_fFmin[0], 59.80, 1e-2);
  EXPECT_NEAR(j.m_fK[0], 0.7220, 1e-4);
  // A 40 mm bar: the mortar-rock bond governs and must reach the model's bond factor.
  w.m_fGangJinZhiJing = 40;
  j.MaoGan_JiSuan(&w);
  EXPECT_NEAR(j.m_fFmin[0], 231.85, 1e-2);
  EXPECT_FLOAT_EQ(j.m_fKReq[0], w.m_fK2);
  EXPECT_EQ(j.m_bRow[0], 231.85 / 82.822 >= w.m_fK2);
}

TEST(ColumnTieForces, RefusedInputStopsTheTieStep) {
  wall_test::WorkFolder work;
  {
    // A free top and a free foot leave the column a mechanism: the beam refuses and no
    // reaction of an earlier beam may remain as a tie force.
    CDTQ_JiSuan_MaoGan j;
    std::fill(std::begin(j.m_fZhiZuoFanLi), std::end(j.m_fZhiZuoFanLi), 77.0f);
    EXPECT_EQ(wall_test::Calculate(j, Model<CDTQ_MaoGan>(6, {2}, 0)), 0);
    for (float r : j.m_fZhiZuoFanLi) EXPECT_FLOAT_EQ(r, 0);
    EXPECT_FALSE(j.m_strError.IsEmpty());
  }
  struct {
    const char* what;
    std::function<void(CDTQ_MaoGan&)> spoil;
  } cases[] = {
      {"rows out of order", [](CDTQ_MaoGan& w) { w.m_fMaoGanJuDing[1] = 1; }},
      {"row below the foot", [](CDTQ_MaoGan& w) { w.m_fMaoGanJuDing[1] = 7; }},
      {"no row", [](CDTQ_MaoGan& w) { w.m_nMaoGanNum = 0; }},
      {"zero spacing", [](CDTQ_MaoGan& w) { w.m_fLeiZhuJianJu = 0; }},
      {"zero plate", [](CDTQ_MaoGan& w) { w.m_Ban[0].m_fBanKuan = 0; }},
  };
  for (const auto& c : cases) {
    CDTQ_MaoGan w = Model<CDTQ_MaoGan>(6, {2, 4}, 1);
    c.spoil(w);
    CDTQ_JiSuan_MaoGan j;
    EXPECT_EQ(wall_test::Calculate(j, w), 0) << c.what;
    EXPECT_FALSE(j.m_strError.IsEmpty()) << c.what;
  }
}

TEST(ColumnTieForces, AnAnchorAtARightAngleOrBeyondIsRefusedByName) {
  wall_test::WorkFolder work;
  for (float a : {90.0f, -90.0f, 120.0f}) {
    CDTQ_MaoGan w = Model<CDTQ_MaoGan>(6, {2, 4}, 1);
    w.m_fMaoGanJiao[1] = a;
    CDTQ_JiSuan_MaoGan j;
    EXPECT_EQ(wall_test::Calculate(j, w), 0) << a;
    EXPECT_NE(std::string(j.m_strError.GetString()).find("第2道锚杆入射角"), std::string::npos) << a;
  }
  CDTQ_MaoGan w = Model<CDTQ_MaoGan>(6, {2, 4}, 1);
  w.m_fMaoGanJiao[0] = -30, w.m_fMaoGanJiao[1] = 89;
  CDTQ_JiSuan_MaoGan j;
  EXPECT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
}

TEST(ColumnTieForces, ATwentyFirstLoadOnASpanIsRefused) {
  // A layered fill of many thin layers breaks the diagram into more segments than a span holds.
  wall_test::WorkFolder work;
  CDTQ_MaoGan w = Model<CDTQ_MaoGan>(6, {0}, 1);
  w.m_bFenCengTianTu = 1, w.m_nTuCengNum = 30;
  for (int i = 0; i < 30; ++i) {
    w.m_TuCeng[i].m_fHou = 0.2f, w.m_TuCeng[i].m_fGama = 18 + (i % 2), w.m_TuCeng[i].m_fFai = 30 + (i % 2);
    w.m_TuCeng[i].m_fC = 0;
  }
  CDTQ_JiSuan_MaoGan j;
  EXPECT_EQ(wall_test::Calculate(j, w), 0);
  EXPECT_TRUE(wall_test::LogHas("荷载超过20个"));
}

TEST(ColumnTieForces, CoulombTriangleAndRectangleKeepsTheScaledThrust) {
  wall_test::WorkFolder work;
  for (float r : {0.0f, 0.5f, 1.0f}) {
    CDTQ_MaoDingBan w = Model<CDTQ_MaoDingBan>(8.5f, {0, 3, 6}, 1);
    w.m_nTuYaLiFangFa = 0, w.m_fQiangBei_Delta = 15, w.m_nTuYaLiFenBu = 1, w.m_fFenDuanBiLi = r;
    w.m_fShuiPingZengDa = 1.2f;
    CDTQ_JiSuan_MaoDingBan j;
    ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
    const float q = j.Get_p(8.5f);
    EXPECT_NEAR(q * 8.5f * (1 - r / 2), 1.2f * j.m_fEa, 1e-3 * j.m_fEa) << r;
    EXPECT_NEAR(j.Get_p(r * 8.5f / 2), r > 0 ? q / 2 : q, 1e-3 * q) << r;
  }
}

TEST(ColumnTieForces, TheBookCarriesEveryStep) {
  wall_test::WorkFolder work;
  CDTQ_JiSuan_MaoGan j;
  int result = 0;
  const std::string text = wall_test::CalculateBook(work, j, Model<CDTQ_MaoGan>(6, {1, 4}, 1), result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  for (const char* s : {"第 1 种情况:  一般情况", "[土压力计算]", "(一) 立柱内力配筋计算", "(二) 挡土板内力配筋计算",
                        "(三) 锚杆计算", "抗拔安全"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
}

TEST(ColumnTieForces, TheSeismicCombinationPullsHarder) {
  wall_test::WorkFolder work;
  CDTQ_MaoGan w = Model<CDTQ_MaoGan>(6, {2}, 1);
  w.m_nHuanJing = 2, w.m_nLieDu = 3;
  w.m_DiZhen.SetD(3);
  CDTQ_JiSuan_MaoGan j;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 2);
  const double calm = TieOfBook(book, 0, 0);
  ASSERT_GT(calm, 1);
  EXPECT_GT(TieOfBook(book, 1, 0), calm * 1.01);
}

TEST(ColumnTieForces, AddedForcesPushOnTheColumnAtTheirDepths) {
  // Tie 2 m below the top, hinged foot at 6 m: a horizontal force on the column at 4 m depth
  // goes half to the tie and half to the foot (levers 2 m and 2 m over the 4 m span). Both added
  // forces below are 25 kN per column (spacing 2.5 m) with their centre at 4 m.
  struct Case {
    const char* what;
    int standard;
    bool point;
    float factor;  // what multiplies the force: 1, or the highway combination's factors
  } cases[] = {
      {"point force", BZ_TONGYONG, true, 1},
      {"distributed force", BZ_TONGYONG, false, 1},
      {"point force, highway", BZ_GONGLU, true, 0.9f * 1.1f * 1.4f},
      {"distributed force, highway", BZ_GONGLU, false, 0.9f * 1.1f * 1.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wall_test::WorkFolder work;
    CDTQ_MaoGan bare = Model<CDTQ_MaoGan>(6, {2}, 1);
    bare.m_nBiaoZhun = c.standard;
    if (c.standard == BZ_GONGLU) {
      bare.m_nZuHeNum = 1, bare.m_fZhongYaoXing = 1.1f;
      CDTQ_HeZaiZuHe& z = bare.m_ZuHe[0];
      for (int i = 0; i < CDTQ_HeZaiZuHe::kItems; ++i) z.m_bCanYu[i] = 1, z.m_fFenXiang[i] = 1;
      z.m_fZuHeXiShu = 0.9f;
    }
    CDTQ_MaoGan loaded = bare;
    if (c.point) {
      loaded.m_nWaiLiNum = 1;
      CDTQ_WaiLi& f = loaded.m_WaiLi[0];
      f.m_fX = 0, f.m_fY = -4, f.m_fP = -10, f.m_fJiao = 0, f.m_fFenXiang[0] = 1.4f;
    } else {
      loaded.m_nWaiLiFenBuNum = 1;
      CDTQ_WaiLi_FenBu& f = loaded.m_WaiLiFenBu[0];
      f.m_fY1 = -3, f.m_fQ1 = -5, f.m_fY2 = -5, f.m_fQ2 = -5, f.m_fJiao = 0, f.m_fFenXiang[0] = 1.4f;
    }
    CDTQ_JiSuan_MaoGan without, with;
    ASSERT_EQ(wall_test::Calculate(without, bare), 1) << without.m_strError.GetString();
    ASSERT_EQ(wall_test::Calculate(with, loaded), 1) << with.m_strError.GetString();
    const float F = 25 * c.factor;
    const std::vector<float> Tw = Ties(with, loaded), To = Ties(without, bare);
    EXPECT_NEAR(Tw[0] - To[0], F / 2, 1e-3 * F);
    EXPECT_NEAR(Tw[1] - To[1], F / 2, 1e-3 * F);
  }
  // A force turned by 90° pushes nothing into the column.
  wall_test::WorkFolder work;
  CDTQ_MaoGan w = Model<CDTQ_MaoGan>(6, {2}, 1), v = w;
  v.m_nWaiLiNum = 1, v.m_WaiLi[0].m_fY = -4, v.m_WaiLi[0].m_fP = -10, v.m_WaiLi[0].m_fJiao = 90;
  CDTQ_JiSuan_MaoGan a, b;
  ASSERT_EQ(wall_test::Calculate(a, w), 1);
  ASSERT_EQ(wall_test::Calculate(b, v), 1);
  EXPECT_NEAR(Ties(b, v)[0], Ties(a, w)[0], 1e-3);
}

TEST(ColumnTieForces, TheCoulombBookShowsTheFirstPlaneBeforeTheSecond) {
  // The first plane's angle and thrust come first whatever the second-plane search finds, and
  // the thrust the column carries is the last thrust line of the case.
  // A vertical back on level dry fill: Coulomb Ka at φ 30, δ 15 is
  // cos²φ / (cos δ · (1 + √(sin(φ+δ)·sin φ / cos δ))²) = 0.30142, so Ea = ½·18·6²·Ka = 97.66 kN.
  struct Case {
    float batter;
    bool searched, second;
  };
  for (const Case c : {Case{0.0f, false, false}, Case{-0.1f, true, false}}) {
    wall_test::WorkFolder work;
    CDTQ_MaoDingBan w = Model<CDTQ_MaoDingBan>(6, {1, 4}, 1);
    w.m_nTuYaLiFangFa = 0, w.m_fQiangBei_Delta = 15, w.m_fBeiPo = c.batter;
    CDTQ_JiSuan_MaoDingBan j;
    int result = 0;
    const std::string text = wall_test::CalculateBook(work, j, w, result);
    ASSERT_EQ(result, 1) << j.m_strError.GetString();
    const size_t angle = text.find("第1破裂角："), first = text.find("Ea=", angle),
                 search = text.find("因为俯斜墙背"), found = text.find("第二破裂面存在");
    ASSERT_NE(angle, std::string::npos) << c.batter;
    ASSERT_NE(first, std::string::npos) << c.batter;
    EXPECT_EQ(search != std::string::npos, c.searched) << c.batter;
    if (c.searched) {
      EXPECT_GT(search, first) << c.batter;
    }
    EXPECT_EQ(found != std::string::npos, c.second) << c.batter;
    const size_t last = text.find("Ea=", found == std::string::npos ? first : found);
    ASSERT_NE(last, std::string::npos) << c.batter;
    float Ea = 0;
    ASSERT_EQ(std::sscanf(text.c_str() + last, "Ea=%f", &Ea), 1);
    EXPECT_NEAR(Ea, j.m_fEa, 0.001f + 1e-4f * j.m_fEa) << c.batter;
    float Ea1 = 0;
    ASSERT_EQ(std::sscanf(text.c_str() + first, "Ea=%f", &Ea1), 1);
    if (c.batter == 0.0f) {
      EXPECT_NEAR(Ea1, 97.66f, 0.02f);
    }
    if (c.second) {
      EXPECT_NE(Ea1, Ea) << "the first plane's own thrust";
    }
  }
}

#include "drawkit3d/base_sgt.h"

// The column's sketch (loads, sizes, moments, shears, bars) goes on each combination's drawing,
// left of the earth-pressure figures, which stand from 1.5 · 1000 · H on; a canvas left in the
// object by a caller takes nothing.
TEST(ColumnTieForces, TheColumnDiagramsGoOnTheCombinationsDrawing) {
  wall_test::WorkFolder work;
  CBase_SGT left;
  left.New_MemDxf();
  const int before = left.GetEntityCount();
  CDTQ_MaoGan w = Model<CDTQ_MaoGan>(6, {1, 4}, 1);
  w.SetFileName("mgc");
  CDTQ_JiSuan_MaoGan j;
  j.m_pSGT = &left;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  EXPECT_EQ(left.GetEntityCount(), before);
  EXPECT_EQ(j.m_pSGT, nullptr);
  CBase_SGT drawing;
  ASSERT_EQ(drawing.Read_FileDxf_To_Mem(work.File(w.m_strResultDxf[1].GetString()).c_str()), 1);
  EXPECT_NE(drawing.FindText("立柱计算简图"), nullptr);
  for (const char* row : {"荷载", "尺寸", "弯矩", "剪力", "配筋"}) {
    const DxfText* t = drawing.FindText(row);
    ASSERT_NE(t, nullptr) << row;
    EXPECT_LT(t->m_fX, 1.5f * 1000 * w.m_fH) << row;
  }
  EXPECT_NE(drawing.FindText("全墙的土压力"), nullptr) << "the earth-pressure figures stay";
  // Without a drawing (an item without a name) the same wall still gives its tie forces.
  CDTQ_JiSuan_MaoGan bare;
  const auto unnamed = Model<CDTQ_MaoGan>(6, {1, 4}, 1);
  ASSERT_EQ(wall_test::Calculate(bare, unnamed), 1);
  EXPECT_FLOAT_EQ(Ties(bare, unnamed)[0], Ties(j, w)[0]);
}

namespace {
// The texts of the case's drawing of a column wall on a submerged site: the scale of its
// pressure diagram is among them, the outline and the water lines are not.
std::string CaseDrawingTexts(float front, float back, int method) {
  wall_test::WorkFolder work;
  CDTQ_MaoGan w = Model<CDTQ_MaoGan>(6, {2}, 1);
  w.m_nTuYaLiFangFa = method, w.m_fQiangBei_Delta = 15;
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 100, w.m_fShuiWei_Wai = front, w.m_fShuiWei_Nei = back;
  w.SetFileName("mgw");
  CDTQ_JiSuan_MaoGan j;
  if (wall_test::Calculate(j, w) != 1) return "refused: " + std::string(j.m_strError.GetString());
  std::ifstream in(work.File("mgw_MG_JG1.DXF"), std::ios::binary);
  if (!in) return "no drawing";
  std::string texts, code, value;
  while (std::getline(in, code) && std::getline(in, value)) {
    std::erase_if(code, [](char ch) { return ch == ' ' || ch == '\r'; });
    if (code == "1") texts += value + "|";
  }
  return texts;
}
}  // namespace

// Water standing only in front leaves the fill's pressure as it was: what changes the
// diagram's scale is the net water pressure it carries over the earth pressure.
TEST(ColumnTieForces, TheCaseDiagramCarriesTheNetWaterPressure) {
  for (int method : {0, 1}) {
    const std::string dry = CaseDrawingTexts(50, 50, method), wet = CaseDrawingTexts(98, 50, method);
    ASSERT_NE(dry.find("kN"), std::string::npos) << dry;
    ASSERT_NE(wet.find("kN"), std::string::npos) << wet;
    EXPECT_NE(dry, wet) << method;
  }
}

namespace {
// The texts of the first case's drawing of a column wall (the pressure scale among them).
template <class W>
std::string DrawingTexts(W w, const char* file) {
  wall_test::WorkFolder work;
  w.SetFileName("cw");
  typename std::conditional<std::is_same_v<W, CDTQ_MaoGan>, CDTQ_JiSuan_MaoGan, CDTQ_JiSuan_MaoDingBan>::type j;
  if (wall_test::Calculate(j, w) != 1) return "refused: " + std::string(j.m_strError.GetString());
  std::ifstream in(work.File(file), std::ios::binary);
  if (!in) return "no drawing";
  std::string texts, code, value;
  while (std::getline(in, code) && std::getline(in, value)) {
    std::erase_if(code, [](char ch) { return ch == ' ' || ch == '\r'; });
    if (code == "1") texts += value + "|";
  }
  return texts;
}

template <class W>
W CoulombModel(int form, float r, float k) {
  W w = Model<W>(6, {1, 4}, 1);
  w.m_nTuYaLiFangFa = 0, w.m_fQiangBei_Delta = 15, w.m_nTuYaLiFenBu = form, w.m_fFenDuanBiLi = r;
  w.m_fShuiPingZengDa = k;
  return w;
}
}  // namespace

// The case drawing shows the diagram the columns are designed for: scaled by the horizontal
// factor on the anchor-plate wall, reshaped by the triangle-and-rectangle form on both walls.
TEST(ColumnTieForces, TheCaseDrawingShowsTheShapedCoulombDiagram) {
  const char* mdb = "cw_MDB_JG1.DXF";
  const char* mg = "cw_MG_JG1.DXF";
  const std::string plain = DrawingTexts(CoulombModel<CDTQ_MaoDingBan>(0, 0.5f, 1), mdb);
  ASSERT_NE(plain.find("kN"), std::string::npos) << plain;
  EXPECT_NE(DrawingTexts(CoulombModel<CDTQ_MaoDingBan>(0, 0.5f, 1.5f), mdb), plain);
  EXPECT_NE(DrawingTexts(CoulombModel<CDTQ_MaoDingBan>(1, 0.5f, 1), mdb), plain);
  const std::string anchored = DrawingTexts(CoulombModel<CDTQ_MaoGan>(0, 0.5f, 1), mg);
  ASSERT_NE(anchored.find("kN"), std::string::npos) << anchored;
  // The anchored wall's factor only scales the triangle-and-rectangle form.
  EXPECT_EQ(DrawingTexts(CoulombModel<CDTQ_MaoGan>(0, 0.5f, 1.5f), mg), anchored);
  EXPECT_NE(DrawingTexts(CoulombModel<CDTQ_MaoGan>(1, 0.5f, 1), mg), anchored);
}

// The engine keeps the diagram the members read: k times the real back's on the anchor-plate
// wall, and three points of the triangle over the rectangle on both walls.
TEST(ColumnTieForces, TheCoulombDiagramIsShapedInTheEngine) {
  wall_test::WorkFolder work;
  CDTQ_JiSuan_MaoDingBan one, scaled;
  ASSERT_EQ(wall_test::Calculate(one, CoulombModel<CDTQ_MaoDingBan>(0, 0.5f, 1)), 1) << one.m_strError.GetString();
  ASSERT_EQ(wall_test::Calculate(scaled, CoulombModel<CDTQ_MaoDingBan>(0, 0.5f, 1.5f)), 1) << scaled.m_strError.GetString();
  const TYL_FENBU &a = one.m_TuYaLi.m_TYL_FenBu, &b = scaled.m_TuYaLi.m_TYL_FenBu;
  ASSERT_EQ(a.m_nNum, b.m_nNum);
  ASSERT_GT(a.m_nNum, 1);
  for (int i = 0; i < a.m_nNum; ++i) {
    EXPECT_FLOAT_EQ(b.m_fZ[i], a.m_fZ[i]) << i;
    EXPECT_NEAR(b.m_fP_Xia[i], 1.5f * a.m_fP_Xia[i], 1e-4f + 1e-5f * a.m_fP_Xia[i]) << i;
  }
  for (float r : {0.0f, 0.2f, 1.0f}) {
    CDTQ_JiSuan_MaoGan j;
    ASSERT_EQ(wall_test::Calculate(j, CoulombModel<CDTQ_MaoGan>(1, r, 1.2f)), 1) << j.m_strError.GetString();
    const TYL_FENBU& d = j.m_TuYaLi.m_TYL_FenBu;
    const float q = j.m_fEa / ((1 - 0.5f * r) * 6) * 1.2f;
    ASSERT_EQ(d.m_nNum, 3) << r;
    const float z[3] = {0, r * 6, 6}, p[3] = {0, q, q};
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(d.m_fZ[i], z[i], 1e-5f) << r << " " << i;
      EXPECT_NEAR(d.m_fP_Shang[i], p[i], 1e-4f * q) << r << " " << i;
      EXPECT_NEAR(d.m_fP_Xia[i], p[i], 1e-4f * q) << r << " " << i;
    }
  }
}

// A segment ratio outside 0..1 gives a triangle ending below the foot or an unbounded
// ordinate: refused, naming the ratio; the ratio of a triangular diagram is not read.
TEST(ColumnTieForces, ASegmentRatioOutsideZeroToOneIsRefused) {
  struct Case {
    int form;
    float r;
    int ok;
  } cases[] = {{1, -0.1f, 0}, {1, 1.5f, 0}, {1, 2.0f, 0}, {1, 1.0f, 1}, {0, 3.0f, 1}};
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_JiSuan_MaoDingBan j;
    EXPECT_EQ(wall_test::Calculate(j, CoulombModel<CDTQ_MaoDingBan>(c.form, c.r, 1)), c.ok) << c.form << " " << c.r;
    if (!c.ok) {
      EXPECT_NE(std::string(j.m_strError.GetString()).find("土压力分段比例"), std::string::npos) << c.r;
    }
  }
}

// With a second rupture plane the thrust is the second plane's, but the columns carry the real
// back's diagram: all the tie forces with the foot's make s·cos δ times the first plane's thrust.
TEST(ColumnTieForces, TheColumnsCarryTheRealBacksDiagramUnderASecondPlane) {
  wall_test::WorkFolder work;
  CDTQ_MaoDingBan w = CoulombModel<CDTQ_MaoDingBan>(0, 0.5f, 1);
  w.m_fBeiPo = -3.0f;  // a back leaning 72° over the fill
  CDTQ_JiSuan_MaoDingBan j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_bDiErPoLieMian, 1);
  ASSERT_GT(std::fabs(j.m_fEa1 - j.m_fEa2), 0.02f * j.m_fEa1);
  EXPECT_FLOAT_EQ(j.m_fEa, j.m_fEa2);
  float sum = 0;
  const std::vector<float> T = Ties(j, w);
  for (int i = 0; i <= w.m_nMaoGanNum; ++i) sum += T[i];
  const float expect = static_cast<float>(Factor()) * 2.5f * std::cos(15 * 3.1415927f / 180) * j.m_fEa1;
  EXPECT_NEAR(sum, expect, 0.01f * expect);
}

namespace {
// The book of w as the calculation writes it, its RTF text as is.
template <class W>
std::string RtfOf(const W& w) {
  wall_test::WorkFolder work;
  W copy = w;
  copy.SetFileName("book");
  typename std::conditional<std::is_same_v<W, CDTQ_MaoGan>, CDTQ_JiSuan_MaoGan, CDTQ_JiSuan_MaoDingBan>::type j;
  if (j.JiSuan(&copy) != 1) return "refused: " + std::string(j.m_strError.GetString());
  return wall_test::ReadBytes(work.File(copy.m_strResultRtf[0].GetString()));
}

}  // namespace

// The tie tables of the general rules are plain lines, every row whole on its own line; under the
// highway code each ratio is a coloured ending of its own row, red below one.
TEST(TieTables, PlainRowsAndHighwayRatiosOnTheirRows) {
  // Numbers on the book line that starts with row 1 of the table after `heading`.
  auto row1 = [](const std::string& plain, const char* heading) {
    std::vector<float> v;
    const size_t a = plain.find(heading);
    if (a == std::string::npos) return v;
    const size_t p = plain.find("\n      1  ", a);
    if (p == std::string::npos) return v;
    std::string line = plain.substr(p + 1, plain.find('\n', p + 1) - p - 1);
    for (char* q = line.data(); *q;) {
      char* e = nullptr;
      const float x = std::strtof(q, &e);
      if (e == q) break;
      v.push_back(x), q = e;
    }
    return v;
  };
  {
    const std::string t = wall_test::RtfPlain(RtfOf(Model<CDTQ_MaoDingBan>(6, {1, 4}, 1)));
    EXPECT_EQ(row1(t, "[拉筋抗拉、锚定板抗拔设计]").size(), 8u) << t.substr(0, 300);
    EXPECT_EQ(row1(t, "[锚定板受力设计]").size(), 8u);
  }
  {
    const std::string t = wall_test::RtfPlain(RtfOf(Model<CDTQ_MaoGan>(6, {1, 4}, 1)));
    EXPECT_EQ(row1(t, "(三) 锚杆计算").size(), 7u) << t.substr(0, 300);
  }
  CDTQ_MaoGan w = Model<CDTQ_MaoGan>(6, {1, 4}, 1);
  w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1, w.m_fZhongYaoXing = 1;
  CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
  for (int i = 0; i < CDTQ_HeZaiZuHe::kItems; ++i) z.m_bCanYu[i] = 1, z.m_fFenXiang[i] = 1;
  z.m_fZuHeXiShu = 1;
  const std::string rtf = RtfOf(w), t = wall_test::RtfPlain(rtf);
  const std::vector<float> pull = row1(t, "抗拔承载力验算"), tension = row1(t, "受拉承载力验算");
  ASSERT_EQ(pull.size(), 6u) << t;      // row, N, Pd2, Pd3, min, ratio
  ASSERT_EQ(tension.size(), 4u) << t;   // row, N, Pt, ratio
  const auto runs = wall_test::RtfRuns(rtf);
  int endings = 0;
  for (const auto& [colour, text] : runs) {
    float r = 0;
    char rest = 0;
    if (text.size() != 9 || std::sscanf(text.c_str(), "%f%c", &r, &rest) != 1) continue;
    ++endings;
    EXPECT_EQ(colour, r < 1.0f ? 255u : 0u) << text;
  }
  EXPECT_EQ(endings, 4);  // two anchors, two tables
  bool seen = false;
  for (const auto& [colour, text] : runs) seen = seen || CStringFormat("%9.3f", pull[5]).GetString() == text;
  EXPECT_TRUE(seen) << "the first anchor's pull-out ratio is a run of its own";
}

// The Coulomb searches keep their trial curves for the case drawing, the second plane's too.
TEST(ColumnTieForces, TheCoulombSearchesKeepTheirTrialCurves) {
  wall_test::WorkFolder work;
  for (float batter : {0.0f, -3.0f}) {
    CDTQ_MaoDingBan w = CoulombModel<CDTQ_MaoDingBan>(0, 0.5f, 1);
    w.m_fBeiPo = batter;
    CDTQ_JiSuan_MaoDingBan j;
    ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
    EXPECT_GT(j.m_TuYaLi.m_nQuXian1, 1) << batter;
    if (batter < 0) {
      EXPECT_GT(j.m_TuYaLi2.m_nQuXian2, 1);
    }
  }
}

// The columns and plates read the diagram the earth-pressure step left in the engine of the
// method, the one the case drawing shows, whether the drawing left its depths negated or not.
TEST(ColumnTieForces, TheMembersReadTheEnginesDiagramAsDrawnOrAsStored) {
  wall_test::WorkFolder work;
  for (int method : {0, 1}) {
    SCOPED_TRACE(method);
    CDTQ_JiSuan_MaoGan j;
    CDTQ_MaoGan w = Model<CDTQ_MaoGan>(6, {1, 4}, 1);
    w.m_nTuYaLiFangFa = method, w.m_fQiangBei_Delta = 15;
    ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
    int n = 0;
    float *z = nullptr, *a = nullptr, *b = nullptr;
    if (method == 0) {
      TYL_FENBU& d = j.m_TuYaLi.m_TYL_FenBu;
      n = d.m_nNum, z = d.m_fZ, a = d.m_fP_Shang, b = d.m_fP_Xia;
    } else {
      CMurusTuYaLi_LangKen& e = j.m_TuYaLi_LangKen;
      n = e.m_nKeyNum, z = e.m_fKeyY, a = e.m_fP_Shang, b = e.m_fP_Xia;
    }
    ASSERT_GE(n, 2);
    auto members = [&](std::vector<float>& R, float& M) {
      CDTQ_MaoGan m = w;
      ASSERT_EQ(j.NeiLi_JiSuan(&m), 1) << j.m_strError.GetString();
      ASSERT_EQ(j.Ban_JiSuan(&m), 1);
      R.assign(std::begin(j.m_fZhiZuoFanLi), std::end(j.m_fZhiZuoFanLi)), M = j.m_fBan_M[0];
    };
    std::vector<float> R0, R1, R2;
    float M0 = 0, M1 = 0, M2 = 0;
    members(R0, M0);
    ASSERT_GT(R0[1], 1);
    for (int i = 0; i < n; ++i) z[i] = -z[i];
    members(R1, M1);
    EXPECT_EQ(R1, R0);
    EXPECT_FLOAT_EQ(M1, M0);
    for (int i = 0; i < n; ++i) a[i] *= 2, b[i] *= 2;
    members(R2, M2);
    for (size_t i = 0; i < R0.size(); ++i) EXPECT_NEAR(R2[i], 2 * R0[i], 1e-3f * (1 + std::fabs(R0[i]))) << i;
    EXPECT_NEAR(M2, 2 * M0, 1e-4f * M0);
  }
}

// Outside the highway code the columns, plates and ties take the earth-pressure factor the
// options set for reinforced-concrete members, not a fixed one.
TEST(ColumnTieForces, TheOptionsEarthFactorLoadsTheMembersOutsideTheHighwayCode) {
  wall_test::WorkFolder work;
  struct Keep {
    float v = G_DTQ_Option.m_fValue[18];
    ~Keep() { G_DTQ_Option.m_fValue[18] = v; }
  } keep;
  auto run = [](float factor, std::vector<float>& T, float& M) {
    G_DTQ_Option.m_fValue[18] = factor;
    CDTQ_JiSuan_MaoGan j;
    const auto w = Model<CDTQ_MaoGan>(6, {1, 4}, 1);
    ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
    T = Ties(j, w), T.resize(3), M = j.m_fBan_M[0];
  };
  std::vector<float> T1, T2;
  float M1 = 0, M2 = 0;
  run(1.0f, T1, M1);
  run(1.5f, T2, M2);
  ASSERT_GT(T1[1], 1);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(T2[i], 1.5f * T1[i], 1e-3f * (1 + std::fabs(T1[i]))) << i;
  EXPECT_NEAR(M2, 1.5f * M1, 1e-4f * M1);
}

// A highway combination without earth pressure still shows the thrust in the book, but the
// columns carry only the added forces and the plates nothing (dry fill).
TEST(ColumnTieForces, AHighwayCombinationWithoutEarthPressureLoadsOnlyTheAddedForces) {
  wall_test::WorkFolder work;
  CDTQ_MaoGan w = Model<CDTQ_MaoGan>(6, {2}, 1);
  w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1, w.m_fZhongYaoXing = 1.1f;
  CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
  for (int i = 0; i < CDTQ_HeZaiZuHe::kItems; ++i) z.m_bCanYu[i] = 1, z.m_fFenXiang[i] = 1;
  z.m_bCanYu[4] = 0, z.m_fZuHeXiShu = 0.9f;
  w.m_nWaiLiNum = 1;
  CDTQ_WaiLi& f = w.m_WaiLi[0];
  f.m_fX = 0, f.m_fY = -4, f.m_fP = -10, f.m_fJiao = 0, f.m_fFenXiang[0] = 1.4f;
  CDTQ_JiSuan_MaoGan j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  EXPECT_GT(j.m_TuYaLi_LangKen.m_fEa, 10);
  EXPECT_FLOAT_EQ(j.m_fEa, 0);
  const float F = 25 * 0.9f * 1.1f * 1.4f;  // 10 kN/m over 2.5 m, levers 2 m and 2 m
  EXPECT_NEAR(Ties(j, w)[0], F / 2, 1e-3f * F);
  EXPECT_NEAR(Ties(j, w)[1], F / 2, 1e-3f * F);
  for (int t = 0; t < w.m_nBanLeiXingNum; ++t) EXPECT_FLOAT_EQ(j.m_fBan_M[t], 0) << t;
}

// The calculation works on the caller's model: a run that ends leaves it with no foundation, no
// design switch and the combinations the run calculated, but not the allowables of any
// combination; a refused run, even one refused after it drew its first combination, leaves it as
// it was given and keeps the last good book and drawings byte for byte.
namespace {
template <class J, class W>
void CallersModelAfterARun(W w, const std::function<void(W&)>& spoil, const char* stem, const char* what) {
  wall_test::WorkFolder work;
  w.SetFileName(stem);
  w.m_nJiChuLeiXing = 2, w.m_nJiSuanMuBiao = 1, w.m_nZuHeNum = 3;
  w.m_ZuHe[0].m_fXiShuA = -7;  // no allowable of a combination comes back
  const std::string rtf = work.File(w.m_strResultRtf[0].GetString());
  {
    W m = w;
    J j;
    ASSERT_EQ(j.JiSuan(&m), 1) << what << j.m_strError.GetString();
    EXPECT_EQ(m.m_nJiChuLeiXing, 0) << what;
    EXPECT_EQ(m.m_nJiSuanMuBiao, 0) << what;
    EXPECT_EQ(m.m_nZuHeNum, j.m_nGK) << what;
    EXPECT_EQ(std::string(m.m_ZuHe[0].m_strZuHeMing.GetString()), j.m_strGK[0].GetString()) << what;
    EXPECT_EQ(m.m_ZuHe[0].m_fXiShuA, -7.0f) << what;
    const std::string book = wall_test::RtfPlain(wall_test::ReadBytes(rtf));
    size_t cases = 0;
    for (size_t p = book.find("种情况:"); p != std::string::npos; p = book.find("种情况:", p + 1)) ++cases;
    EXPECT_EQ(cases, static_cast<size_t>(j.m_nGK)) << what << ": each combination checked once";
  }
  const std::string good = wall_test::ReadBytes(rtf);
  ASSERT_FALSE(good.empty());
  auto folder = [&] {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(work.Folder()))
      files[e.path().filename().string()] = wall_test::ReadBytes(e.path().string());
    return files;
  };
  const auto before = folder();
  ASSERT_TRUE(before.count(w.m_strResultDxf[1].GetString())) << what << ": the combination's drawing";
  W bad = w;
  spoil(bad);
  W m = bad;
  J j;
  EXPECT_EQ(j.JiSuan(&m), 0) << what;
  EXPECT_FALSE(j.m_strError.IsEmpty()) << what;
  EXPECT_EQ(m.m_nJiChuLeiXing, 2) << what;
  EXPECT_EQ(m.m_nJiSuanMuBiao, 1) << what;
  EXPECT_EQ(m.m_nZuHeNum, 3) << what;
  EXPECT_EQ(wall_test::ReadBytes(rtf), good) << what;
  const auto after = folder();
  EXPECT_EQ(after.size(), before.size()) << what;
  for (const auto& [name, bytes] : before) {
    const auto it = after.find(name);
    ASSERT_NE(it, after.end()) << what << " " << name;
    EXPECT_TRUE(it->second == bytes) << what << ": " << name << " changed by the refused run";
  }
}
}  // namespace

TEST(ColumnTieForces, TheCallersModelAfterARunAndAfterARefusal) {
  // Refused in the column step: thin layers break the diagram into more loads than a span holds.
  CallersModelAfterARun<CDTQ_JiSuan_MaoGan, CDTQ_MaoGan>(
      Model<CDTQ_MaoGan>(6, {1, 4}, 1),
      [](CDTQ_MaoGan& w) {
        w.m_nMaoGanNum = 1, w.m_fMaoGanJuDing[0] = 0;
        w.m_bFenCengTianTu = 1, w.m_nTuCengNum = 30;
        for (int i = 0; i < 30; ++i)
          w.m_TuCeng[i].m_fHou = 0.2f, w.m_TuCeng[i].m_fGama = 18.0f + i % 2, w.m_TuCeng[i].m_fFai = 30.0f + i % 2,
          w.m_TuCeng[i].m_fC = 0;
      },
      "mg", "anchored");
  // Refused in the tie step: a fill below the anchor plate's pull-out table.
  CDTQ_MaoDingBan p = Model<CDTQ_MaoDingBan>(6, {1, 4}, 1);
  p.m_fTianTu_Fai = 35;
  CallersModelAfterARun<CDTQ_JiSuan_MaoDingBan, CDTQ_MaoDingBan>(
      p, [](CDTQ_MaoDingBan& w) { w.m_fTianTu_Fai = 25; }, "mdb", "anchor plate");
}

// The named steps act on the model under calculation: one combination run again after the
// calculation gives its tie forces again; without a model they refuse instead of failing.
TEST(ColumnTieForces, OneCombinationRecalculatesOnTheStoredModel) {
  wall_test::WorkFolder work;
  CDTQ_MaoGan w = Model<CDTQ_MaoGan>(6, {1, 4}, 1);
  CDTQ_JiSuan_MaoGan j;
  ASSERT_EQ(j.JiSuan(&w), 1) << j.m_strError.GetString();
  EXPECT_EQ(j.m_pMaoGan, &w);
  const std::vector<float> T = Ties(j, w);
  ASSERT_GT(T[0], 1);
  std::fill(std::begin(j.m_fZhiZuoFanLi), std::end(j.m_fZhiZuoFanLi), 0.0f);
  j.m_nCurGK = 0;
  EXPECT_EQ(j.JiSuan_OneZuhe(j.m_nCode[0], 0), 1);
  EXPECT_EQ(Ties(j, w), T);
  CDTQ_JiSuan_MaoGan none;
  EXPECT_EQ(none.JiSuan_OneZuhe(0, 0), 0);
  EXPECT_EQ(none.YanSuan(0, 0), 0);
  CDTQ_JiSuan_MaoDingBan plate;
  EXPECT_EQ(plate.JiSuan(nullptr), 0);
  EXPECT_EQ(plate.YanSuan(0, 0), 0);
}

// The overall stability of a combination carries that combination's loads on the slope: under the
// railway rules the combination without trains stands better than the one with both trains, and
// the one with one train has a factor of its own.
TEST(ColumnTieForces, EachCombinationsOverallStabilityTakesItsOwnTrains) {
  wall_test::WorkFolder work;
  CDTQ_MaoGan w = Model<CDTQ_MaoGan>(6, {1, 4}, 1);
  w.m_nBiaoZhun = BZ_TIELU, w.m_fPoQiShiJuLi = 0, w.m_bPoQiQiangBei = 0;
  w.m_PoXian[0].m_fDx = 30, w.m_PoXian[0].m_nTuZhuNum = 2;
  for (int i = 0; i < 2; ++i) {
    CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[i];
    t.m_nLeiXing = 0, t.m_nTieLu = 20, t.m_fJuLi = 1.5f + 5 * i, t.m_fB0 = 3.5f, t.m_fH0 = 1.0f;
  }
  w.m_bZTWD = 1, w.m_nZTWD_MuBiao = 2, w.m_fZTWD_AnQuan = 1;
  w.m_fYuanXinX = 1.0f, w.m_fYuanXinY = 4.0f, w.m_fBanJing = w.Get_H_Qiang() + 7;
  w.SetFileName("mgtl");
  CDTQ_JiSuan_MaoGan j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  float none = -1, both = -1, one = -1;
  for (int k = 0; k < j.m_nGK; ++k) {
    const int id = j.m_nCode[k];
    if (id == 0) none = j.m_fWD_K_ZuHe[k];
    if (id == 1) both = j.m_fWD_K_ZuHe[k];
    if (id == 2) one = j.m_fWD_K_ZuHe[k];
  }
  ASSERT_GT(none, 0);
  ASSERT_GT(both, 0);
  ASSERT_GT(one, 0);
  EXPECT_GT(none, both * 1.001f) << none << " " << both << " " << one;
  // One train near the wall presses on the circle on both sides of its centre: its factor is its own.
  EXPECT_GT(std::fabs(one - none), 0.001f * none);
  EXPECT_GT(std::fabs(one - both), 0.001f * both);
}
