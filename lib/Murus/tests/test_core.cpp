// The calculation base: section numerals, base pressures, the gravity-wall
// checks, load cases and their factors, and the elastic surcharge pressure.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>

#include "drawkit3d/messages.h"
#include "mfc/encoding.h"
#include "mfc/msgbox.h"
#include "murus/dtq_base.h"
#include "murus/jisuan.h"
#include "murus/walls.h"
#include "murus/tuyali.h"
#include "suite/test_support.h"

namespace {
constexpr double kPi = 3.14159265358979;

TEST(ChineseNum, SectionNumerals) {
  const std::pair<int, const char*> cases[] = {
      {1, "一"},          {10, "十"},         {11, "十一"},     {20, "二十"},         {101, "一百〇一"},
      {110, "一百十"},    {1005, "一千〇五"}, {10005, "一万〇五"}, {12345, "一万二千三百四十五"},
      {100000, "一十万"}, {110000, "一十一万"}, {210000, "二十一万"}, {10010, "一万〇十"},
      // An empty ten-thousands place before a thousands digit keeps its "〇", past 万 as within it.
      {105000, "一十万〇五千"}, {1005000, "一百万〇五千"}, {1101000, "一百一十万〇一千"}, {115000, "一十一万五千"},
      {100000000, "一亿"}, {100000001, "100000001"},
      {0, ""}};
  for (const auto& [n, text] : cases) EXPECT_EQ(Get_ChineseNum(n), text) << n;
}

struct BaseCase {
  float N, M, B, x, toe, heel, sx;
};

class BasePressure : public ::testing::TestWithParam<BaseCase> {};

TEST_P(BasePressure, TrapezoidAndTriangles) {
  const BaseCase c = GetParam();
  CDTQ_JiSuan j;
  float t, h, s, b1, b2;
  ASSERT_EQ(j.Get_JiDi_sigma123(c.N, c.M, c.B, c.x, t, h, s, b1, b2), 1);
  EXPECT_NEAR(t, c.toe, 0.01);
  EXPECT_NEAR(h, c.heel, 0.01);
  EXPECT_NEAR(s, c.sx, 0.01);
  // Whatever the shape, the pressure block carries N.
  const float e = 0.5f * c.B - c.M / c.N;
  const float L = std::fabs(e) < c.B / 6 ? c.B : 3 * std::min(c.M / c.N, c.B - c.M / c.N);
  EXPECT_NEAR((t + h) / 2 * (std::fabs(e) < c.B / 6 ? c.B : L), c.N, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Table, BasePressure,
                         ::testing::Values(BaseCase{300, 450, 3, 1, 100, 100, 100},
                                           BaseCase{300, 300, 3, 1, 200, 0, 133.333f},
                                           BaseCase{300, 600, 3, 1, 0, 200, 66.667f},
                                           BaseCase{300, 240, 3, 1, 250, 0, 145.83f},
                                           BaseCase{176, 112, 2, 0, 184.38f, 0, 184.38f}));

TEST(BasePressure, NoCompressiveForceIsAnInputError) {
  CDTQ_JiSuan j;
  float t = 7, h = 7, s = 7, b1 = 7, b2 = 7;
  ClearMessageLog();
  EXPECT_EQ(j.Get_JiDi_sigma123(0, 100, 3, 1, t, h, s, b1, b2), 0);
  EXPECT_EQ(j.Get_JiDi_sigma123(-50, 100, 3, 1, t, h, s, b1, b2), 0);
  EXPECT_FALSE(MessageLog().empty());
  EXPECT_TRUE(std::isfinite(t) && std::isfinite(h) && std::isfinite(s));
}

TEST(GravityExample, SlidingOverturningAndTheToeTriangle) {
  // H 4, B 2, wall 22 kN/m3: W 176 at 1.0 m; Rankine phi 30, gamma 18: Ea 48 at 4/3 m; mu 0.5.
  float Kc, K0, N, M;
  CDTQ_JiSuan::Cal_KangHua_KangQing(176, 1.0f, 48, 4.0f / 3, 0, 0, 0.5f, Kc, K0, N, M);
  EXPECT_NEAR(Kc, 1.833, 0.001);
  EXPECT_NEAR(K0, 2.75, 0.001);
  EXPECT_NEAR(M / N, 0.636, 0.001);
  CDTQ_JiSuan j;
  float t, h, s, heelSide, toeSide;
  j.Get_JiDi_sigma123(N, M, 2, 0, t, h, s, heelSide, toeSide);
  EXPECT_NEAR(0.5f * 2 - M / N, 0.364, 0.001);
  EXPECT_NEAR(t, 184.38, 0.01);
  EXPECT_NEAR(heelSide, 1.909, 0.001);  // compressed length 3 Zn
}

TEST(LoadCases, CodesAndNamesByStandard) {
  CDTQ_Base m;
  CDTQ_JiSuan j;
  int codes[20];
  CString names[20];
  m.m_nBiaoZhun = BZ_TIELU, m.m_nHuanJing = 2, m.m_nPoXianNum = 1, m.m_PoXian[0].m_nTuZhuNum = 1;
  ASSERT_EQ(j.Get_GongKuang(&m, codes, names), 4);
  EXPECT_EQ(codes[2], 4);
  EXPECT_EQ(codes[3], 5);
  EXPECT_STREQ(names[3].GetString(), "地震时所有荷载都作用的情况");
  EXPECT_EQ(m.m_nZuHeNum, 4);
  EXPECT_STREQ(m.m_ZuHe[1].m_strZuHeMing.GetString(), "所有荷载都作用的情况");
  m.m_nBiaoZhun = BZ_JIANZHU;
  EXPECT_EQ(j.Get_GongKuang(&m, codes, names), 0);
  ClearMessageLog();
  EXPECT_EQ(j.Check_GongKuangShu(0), 0);
  EXPECT_FALSE(MessageLog().empty());
}

struct FactorCase {
  int standard, env, code, soil;
  float Kc, K0, e;
};

class CaseFactors : public ::testing::TestWithParam<FactorCase> {};

TEST_P(CaseFactors, RequiredFactorsAndEccentricity) {
  const FactorCase c = GetParam();
  CDTQ_Base m;
  m.m_nBiaoZhun = c.standard, m.m_nHuanJing = c.env, m.m_nDiJiTuLeiXing = c.soil, m.m_nKZ_PianXin = 0;
  m.m_nZuHeNum = 3;
  m.m_ZuHe[0].m_bCanYu[8] = 1;
  CDTQ_JiSuan j;
  j.Set_FenXiangXiShu(&m, c.code);
  int d = 0, z = 1, h = 1;
  j.Get_JiSuanTiaoJian(&m, c.code, d, z, h);
  j.Set_RongXuXiShu(&m, d, z, h);
  EXPECT_FLOAT_EQ(j.m_fKc, c.Kc);
  EXPECT_FLOAT_EQ(j.m_fK0, c.K0);
  EXPECT_FLOAT_EQ(j.m_fPianXin_JiDi, c.e);
  EXPECT_FLOAT_EQ(m.m_ZuHe[0].m_fXiShuA, c.Kc);  // written back into the case's record
}

INSTANTIATE_TEST_SUITE_P(Table, CaseFactors,
                         ::testing::Values(FactorCase{BZ_TIELU, 0, 0, 0, 1.3f, 1.6f, 0.16666667f},
                                           FactorCase{BZ_TIELU, 2, 4, 0, 1.1f, 1.2f, 0.33333334f},
                                           FactorCase{BZ_GONGLU, 0, 0, 1, 1.3f, 1.5f, 0.2f},
                                           FactorCase{BZ_GONGLU, 2, 0, 0, 1.3f, 1.3f, 0.33333334f},
                                           FactorCase{BZ_JIANZHU, 0, 0, 0, 1.3f, 1.6f, 0.25f},
                                           FactorCase{BZ_TONGYONG, 0, 0, 0, 1.3f, 1.5f, 0.25f},
                                           FactorCase{BZ_TONGYONG, 2, 1, 0, 1.1f, 1.2f, 0.33333334f}));

TEST(ElasticSurcharge, StripFormulasOfTheHalfSpace) {
  // Strip from the wall line, b 2, z 1: q/pi (atan(b/z) - b z/(z^2 + b^2)).
  EXPECT_NEAR(CDTQ_JiSuan::Cal_Sigama_hi(0, 1, 20, 2), 20 / kPi * (std::atan(2.0) - 2.0 / 5), 1e-4);
  EXPECT_NEAR(CDTQ_JiSuan::Cal_Sigama_hi(0, 1, 20, 2), 4.502, 0.001);
  EXPECT_NEAR(CDTQ_JiSuan::Cal_Sigama_hi(1, 1, 20, 2), 4.225, 0.001);
  EXPECT_NEAR(CDTQ_JiSuan::Cal_Sigama_bi(1, 0, 20, 2), 20 * (0.5 + 1 / kPi), 0.001);
  // A narrow strip tends to the line load 2P/pi x^2 z / (x^2+z^2)^2 (horizontal, Boussinesq).
  const float P = 20, w = 0.001f;
  EXPECT_NEAR(CDTQ_JiSuan::Cal_Sigama_hi(2, 1, P / w, w), 2 * P / kPi * 4 * 1 / 25.0, 0.01);
}

TEST(ElasticSurcharge, DiagramCoversTheHeightOnceWhateverItsHeight) {
  for (float H : {6.0f, 6.1f, 30.0f}) {
    CDTQ_Base m;
    m.m_nPoXianNum = 1, m.m_PoXian[0].m_fDx = 20, m.m_PoXian[0].m_fDy = 0;
    m.m_PoXian[0].m_nTuZhuNum = 1;
    CHuanSuanTuZhu& t = m.m_PoXian[0].m_TuZhu[0];
    t.m_fJuLi = 1, t.m_fB0 = 3, t.m_fH0 = 1;
    m.m_fTianTu_Gama = 20;
    CDTQ_JiSuan j;
    j.Cal_ChaoZaiTuYaLi(&m, H);
    const TYL_FENBU& f = j.m_TuYaLi.m_TYL_CZTXF[0];
    ASSERT_LE(f.m_nNum, TYL_FENBU::kMax);
    EXPECT_NEAR(f.m_fZ[f.m_nNum - 1], H, 1e-4);
    // Resultant against a fine integration of the same stress.
    double E = 0;
    const int k = 20000;
    for (int i = 0; i < k; ++i) E += CDTQ_JiSuan::Cal_Sigama_hi(1, (i + 0.5f) * H / k, 20, 3) * H / k;
    EXPECT_NEAR(f.m_fBiLi, E, 0.02 * E) << H;
  }
}

// A negative soil column (an unloading strip) gives the mirrored diagrams: the same depth and
// position of the resultant with the force reversed, never a resultant put at the top.
TEST(ElasticSurcharge, UnloadingStripKeepsItsResultantsPlace) {
  auto run = [](float h0, TYL_FENBU& horizontal, TYL_FENBU& vertical) {
    CDTQ_Base m;
    m.m_nPoXianNum = 1, m.m_PoXian[0].m_fDx = 20, m.m_PoXian[0].m_fDy = 0, m.m_PoXian[0].m_nTuZhuNum = 1;
    CHuanSuanTuZhu& t = m.m_PoXian[0].m_TuZhu[0];
    t.m_fJuLi = 1, t.m_fB0 = 3, t.m_fH0 = h0;
    m.m_fTianTu_Gama = 20;
    CDTQ_JiSuan j;
    j.Cal_ChaoZaiTuYaLi(&m, 6);
    j.Cal_ChaoZaiTuYaLi_V(&m, 4, 1, 0);
    horizontal = j.m_TuYaLi.m_TYL_CZTXF[0], vertical = j.m_TuYaLi.m_TYL_CZTXF[1];
  };
  TYL_FENBU h1, v1, h2, v2;
  run(1, h1, v1);
  run(-1, h2, v2);
  ASSERT_GT(h1.m_fZy, 0.5f);
  ASSERT_GT(v1.m_fZy, 0.5f);
  EXPECT_NEAR(h2.m_fBiLi, -h1.m_fBiLi, 1e-4);
  EXPECT_NEAR(h2.m_fZy, h1.m_fZy, 1e-4);
  EXPECT_NEAR(v2.m_fBiLi, -v1.m_fBiLi, 1e-4);
  EXPECT_NEAR(v2.m_fZy, v1.m_fZy, 1e-4);
}
}  // namespace

namespace {
struct KeyCase {
  float T, HT, BT1, BT;
  int state;
};

class ShearKey : public ::testing::TestWithParam<KeyCase> {};

// N 300, M 450 on B 3, mu 0.4, phi 30, key gamma 23, Kc 1.3, ft 0.5 and fv 0.8 MPa.
TEST_P(ShearKey, HeightDistanceAndWidth) {
  const KeyCase c = GetParam();
  CDTQ_ZhongLi m;
  m.m_nBiaoZhun = BZ_TONGYONG, m.m_nJiChuLeiXing = 0, m.m_fDiJi_Fai = 30, m.m_fJiDiMoCa = 0.4f;
  m.m_fTuSun_Kp = 1.0f, m.m_fQiTi_Gama = 23, m.m_fTuSun_LaYingLi = 0.5f, m.m_fTuSun_JianYingLi = 0.8f;
  m.m_nWaiLiNum = 0;
  CDTQ_JiSuan j;
  j.m_fQiangDi_B = 3, j.m_fKc = 1.3f, j.m_fEx = c.T;
  float BT1, BT, HT;
  FILE* fp = std::tmpfile();
  EXPECT_EQ(j.DesignTuSun(&m, BT1, BT, HT, fp, 300, 450), c.state);
  EXPECT_NEAR(HT, c.HT, 0.001);
  EXPECT_NEAR(BT1, c.BT1, 0.001);
  EXPECT_NEAR(BT, c.BT, 0.001);
  std::fclose(fp);
}

INSTANTIATE_TEST_SUITE_P(Table, ShearKey,
                         ::testing::Values(KeyCase{120, 0.3f, 0.520f, 0.418f, 3}, KeyCase{150, 0.318f, 0.550f, 0.447f, 3},
                                           KeyCase{2000, 0, 0, 0, 1}));

TEST(ShearKey, GoverningDesignOverTheCases) {
  CDTQ_JiSuan j;
  j.m_nHuaYiNum = 3;
  j.m_TuSun[0].SetState(3, 0.5f, 0.3f, 0.4f, 3);
  j.m_TuSun[1].SetState(3, 0.5f, 0.5f, 0.4f, 3);
  j.m_TuSun[2].SetState(2, 0.5f, 0.6f, 0.35f, 3);
  EXPECT_EQ(j.Out_Worst_Result_TuSun(), 3);
  EXPECT_FLOAT_EQ(j.m_TuSun_Worst.m_fBT, 0.5f);  // equal heights: the wider key governs
  j.m_TuSun[2].SetState(1, 1, 1, 1, 3);
  EXPECT_EQ(j.Out_Worst_Result_TuSun(), 1);
  EXPECT_FLOAT_EQ(j.m_TuSun_Worst.m_fHT, 0);
  j.m_nHuaYiNum = 0;
  EXPECT_EQ(j.HuaYi_Result(), 1);
  // Strength of the key: sigma exactly at the allowed value is satisfied.
  EXPECT_EQ(j.YanSuan_TuSun_QiangDu(nullptr, 100, 0.5f, 0.5f, 0.3f, 1.0f), 1);
  EXPECT_EQ(j.m_bTuSunQiangDu_OK, 1);
  EXPECT_EQ(j.YanSuan_TuSun_QiangDu(nullptr, 100, 0.5f, 0, 0.3f, 1.0f), 0);
}

TEST(ShearKey, HighwayStabilityEquationsOnlyForAWallWithoutAKey) {
  struct Case {
    int standard, key, out;
  } cases[] = {{BZ_GONGLU, 0, 1}, {BZ_GONGLU, 1, 0}, {BZ_TIELU, 0, 0}, {BZ_SHUILI, 0, 0}};
  for (const Case& c : cases) {
    CDTQ_Base m;
    m.m_nBiaoZhun = c.standard, m.m_bTuSun = c.key;
    EXPECT_EQ(CDTQ_JiSuan::IsOut_WDFangCheng(&m), c.out) << c.standard << " " << c.key;
  }
}
}  // namespace

namespace {
// A Coulomb diagram set by hand: the case reads it without changing it.
void SetDiagram(CDTQ_JiSuan& j, std::initializer_list<std::array<float, 3>> pts) {
  TYL_FENBU& f = j.m_TuYaLi.m_TYL_FenBu;
  f = TYL_FENBU();
  for (const auto& p : pts) f.Add(p[0], p[1], p[2]);
  j.m_nTuYaLiFangFa = 0, j.m_bDiErPoLieMian = 0;
  j.m_TuYaLi.m_fLiJiao1[0] = 0;
}

TEST(PressureParts, ResultantsMomentsAndEquivalentOrdinate) {
  CDTQ_JiSuan j;
  SetDiagram(j, {{0, 0, 0}, {4, 40, 0}});
  const TYL_FENBU before = j.m_TuYaLi.m_TYL_FenBu;
  for (float z : {1.0f, 2.5f, 4.0f}) EXPECT_NEAR(j.Get_Sigma_TYL(0, z, nullptr), 10 * z, 1e-3);
  EXPECT_NEAR(j.TuYaLi_HeLi(0, 0, 4, 0, 4, nullptr), 80, 1e-3);
  EXPECT_NEAR(j.TuYaLi_HeLi(0, 0, 4, 2, 4, nullptr), 60, 1e-3);
  // The part from 2 to 4 m about the top: trapezoid 20 -> 40 kPa.
  EXPECT_NEAR(j.TuYaLi_WanJu(0, 0, 4, 2, 4, 0, nullptr), j.TiXingWanJu(20, 2, 40, 4, 0), 1e-2);
  // Stretched over 8 m the same diagram keeps its resultant.
  EXPECT_NEAR(j.TuYaLi_HeLi(0, 0, 8, 0, 8, nullptr), 80, 1e-3);
  EXPECT_FLOAT_EQ(j.TuYaLi_HeLi(0, 0, 4, 3, 3, nullptr), 0);
  float zc = 7;
  EXPECT_FLOAT_EQ(j.HeLi_ZuoYongDian(before.m_nNum, j.m_TuYaLi.m_TYL_FenBu.m_fZ, j.m_TuYaLi.m_TYL_FenBu.m_fP_Shang,
                                     j.m_TuYaLi.m_TYL_FenBu.m_fP_Xia, 0, zc),
                  0);
  EXPECT_FLOAT_EQ(zc, 0);
  EXPECT_EQ(std::memcmp(&before, &j.m_TuYaLi.m_TYL_FenBu, sizeof before), 0);
  SetDiagram(j, {{0, 0, 10}, {4, 10, 0}});
  for (float z : {0.5f, 3.9f}) EXPECT_NEAR(j.Get_Sigma_TYL(0, z, nullptr), 10, 1e-3);
}

// The copy for a drawing is stretched over the span it is drawn on and keeps the
// engine's resultant; a span of nothing keeps the scale at its floor.
TEST(PressureParts, CopyStretchedOverItsSpanKeepsTheResultant) {
  CDTQ_JiSuan j;
  SetDiagram(j, {{0, 0, 0}, {1, 10, 10}, {4, 40, 0}});
  const TYL_FENBU before = j.m_TuYaLi.m_TYL_FenBu;
  int n = 0;
  float z[TYL_FENBU::kMax], pa[TYL_FENBU::kMax], pb[TYL_FENBU::kMax];
  const float s = j.FengBu_TuYaLi(0, n, z, pa, pb, 2, 10, nullptr);
  ASSERT_EQ(n, 3);
  EXPECT_FLOAT_EQ(s, 2);
  EXPECT_FLOAT_EQ(z[0], 2);
  EXPECT_FLOAT_EQ(z[1], 4);
  EXPECT_FLOAT_EQ(z[2], 10);
  float area = 0;
  for (int i = 0; i + 1 < n; ++i) area += (pb[i] + pa[i + 1]) / 2 * (z[i + 1] - z[i]);
  EXPECT_NEAR(area, 5 + 75, 1e-3);  // the engine's 0..1 m and 1..4 m parts
  EXPECT_FLOAT_EQ(j.FengBu_TuYaLi(0, n, z, pa, pb, 3, 3, nullptr), 0.00001f);
  EXPECT_FLOAT_EQ(z[2], 3);
  EXPECT_NEAR(pa[1], 10 / 0.00001f, 1);
  EXPECT_EQ(std::memcmp(&before, &j.m_TuYaLi.m_TYL_FenBu, sizeof before), 0);
}

// Under the elastic surcharge method a case whose merged diagrams are still
// empty projects the engine's diagram once, like any other case.
TEST(PressureParts, EquivalentOrdinateWithoutMergedDiagramsIsProjectedOnce) {
  CDTQ_JiSuan j;
  SetDiagram(j, {{0, 10, 10}, {4, 10, 10}});
  const float a = 0.5f;
  j.m_TuYaLi.m_fLiJiao1[0] = a;
  CDTQ_XuanBi m;
  m.m_nBiaoZhun = BZ_TIELU, m.m_nTuYaLiFangFa = 0, m.m_nChaoZaiFangFa = 1;
  ASSERT_TRUE(m.IsChaoZaiTanXingFa());
  ASSERT_EQ(j.m_TuYaLi.m_TYL_CZTXF[2].m_nNum, 0);
  EXPECT_NEAR(j.Get_Sigma_TYL(1, 2, &m), 10 * std::cos(a), 1e-3);
  EXPECT_NEAR(j.Get_Sigma_TYL(2, 2, &m), 10 * std::sin(a), 1e-3);
  EXPECT_NEAR(j.Get_Sigma_TYL(1, 2, &m), j.Get_Sigma_TYL(1, 2, nullptr), 1e-5);
}

TEST(StaticWater, BackBaseAndStemSection) {
  CDTQ_JiSuan j;
  // Vertical back, 4 m, drawn downward so that the water acts toward the face.
  float X[2] = {0, 0}, Y[2] = {0, -4};
  float Px, Py, Xp, Yp;
  j.Get_PxPyXpYp(2, X, Y, 0, 1, Px, Py, Xp, Yp);
  EXPECT_NEAR(std::fabs(Px), 80, 1e-3);
  EXPECT_NEAR(Yp, -4 + 4.0f / 3, 1e-3);
  j.Get_PxPyXpYp(2, X, Y, -10, 1, Px, Py, Xp, Yp);
  EXPECT_FLOAT_EQ(Px, 0);
  // Back, base and face (the outline run with the wall on its right): the uplift varies between the heads.
  float fx[4] = {2, 2, 0, 0}, fy[4] = {-1, -3, -3, -1};
  j.Get_PxPyXpYp_JiChu(4, fx, fy, 1, -2, -1, 1, Px, Py, Xp, Yp);
  EXPECT_NEAR(Py, 10 * (2 + 1) / 2.0 * 2, 1e-3);
  EXPECT_NEAR(Px, -0.5 * 10 * 4 + 0.5 * 10 * 1, 1e-3);
  EXPECT_NEAR(Xp, 2 - (20 * 2 * 2 / 2.0 + (-10) * 2 / 2.0 * 4 / 3.0) / 30, 1e-3);  // nearer the higher head
  // Stem section: 2 m of water above it behind, none in front, on a top at elevation 100.
  CDTQ_Base m;
  m.m_nHuanJing = 1, m.m_fQiangDingBiaoGao = 100, m.m_fShuiWei_Nei = 99, m.m_fShuiWei_Wai = 50;
  float M, V;
  j.Get_WanJu_JianLi_Shui(&m, 3, M, V);
  EXPECT_NEAR(V, 20, 1e-4);
  EXPECT_NEAR(M, 13.333, 1e-3);
  m.m_nHuanJing = 0;
  j.Get_WanJu_JianLi_Shui(&m, 3, M, V);
  EXPECT_FLOAT_EQ(V, 0);
  j.m_ShuiBei[kPx] = 80, j.m_ShuiBei[kPy] = 0, j.m_ShuiBei[kXp] = 0, j.m_ShuiBei[kYp] = -8.0f / 3;
  float Mr, Mo;
  j.Cal_WanJu_ShuiYaLi(0, 4, Mr, Mo);  // moments about a toe 4 m below the top
  EXPECT_NEAR(Mo, 80 * (4 - 8.0 / 3), 1e-3);
  EXPECT_FLOAT_EQ(Mr, 0);
}
}  // namespace

namespace {
struct VehicleCase {
  int cls;
  float B0, S, H, SG, L0, h0;
};
class VehicleColumn : public ::testing::TestWithParam<VehicleCase> {};

TEST_P(VehicleColumn, WheelsOnTheArrangementWidth) {
  const VehicleCase c = GetParam();
  CDTQ_Base m;
  m.m_fTianTu_Gama = 18, m.m_fFenDuanChang = c.S;
  CHuanSuanTuZhu t;
  t.m_nGongLu = c.cls, t.m_fJuLi = 0.5f;
  CDTQ_JiSuan j;
  FILE* fp = std::tmpfile();
  const float h0 = j.Get_h0(&m, &t, c.B0, 6, c.H / 2, fp);
  std::rewind(fp);
  char buf[4096] = {};
  const size_t n = std::fread(buf, 1, sizeof buf - 1, fp);
  std::fclose(fp);
  const std::string text = enc::GbkToUtf8(std::string(buf, n));
  char line[200];
  std::snprintf(line, sizeof line, "布置宽度B0=%.3f(m) 分布长度L0=%.3f(m) 荷载值SG=%.3f(kN)", c.B0, c.L0, c.SG);
  EXPECT_NE(text.find(line), std::string::npos) << text;
  EXPECT_NEAR(h0, c.h0, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Classes, VehicleColumn,
                         ::testing::Values(VehicleCase{0, 3, 10, 6, 145, 10, 0.269f},
                                           VehicleCase{2, 3, 10, 6, 280, 9.064f, 0.572f},
                                           VehicleCase{2, 3, 8, 20, 280, 10, 0.519f},
                                           VehicleCase{0, 0, 10, 6, 0, 10, 0}));

TEST(VehicleColumn, ColumnsAcrossTheRoadbedAndTheTrackCases) {
  CDTQ_JiSuan j;
  const CDTQ_JiSuan::QiCheHeZai w[4] = {{0, 0.25f, 25}, {1.8f, 0.25f, 25}, {0, 0.5f, 50}, {1.8f, 0.5f, 50}};
  // Two vehicle columns fit a 6 m roadbed; the second stands on a wide arrangement only.
  EXPECT_FLOAT_EQ(j.Get_SigmaG(0, w, 4, 1.0f, 0.35f, 3.0f, 6, nullptr), 145);
  EXPECT_NEAR(j.Get_SigmaG(0, w, 4, 1.0f, 0.35f, 6.0f, 6, nullptr), 150 + 25 + 22.5 + 50 + 35, 1e-3);
  CDTQ_Base m;
  m.m_nBiaoZhun = BZ_TIELU, m.m_nHuanJing = 3, m.m_nLieDu = 2;
  m.m_nPoXianNum = 1, m.m_PoXian[0].m_nTuZhuNum = 1;
  m.m_PoXian[0].m_TuZhu[0].m_nTieLu = 20, m.m_PoXian[0].m_TuZhu[0].m_fH0 = 2;
  CDTQ_Base c3 = m;
  j.Reset_h0_bDiZheng(3, &c3, 6, 0, -6, 6, 0);
  EXPECT_FLOAT_EQ(c3.m_PoXian[0].m_TuZhu[0].m_fH0, 0);  // the one load is the first track's
  EXPECT_EQ(c3.m_nHuanJing, 1);
  EXPECT_EQ(c3.m_nLieDu, 0);
  CDTQ_Base c2 = m;
  j.Reset_h0_bDiZheng(2, &c2, 6, 0, -6, 6, 0);
  EXPECT_FLOAT_EQ(c2.m_PoXian[0].m_TuZhu[0].m_fH0, 2);
  CDTQ_Base c5 = m;
  j.Reset_h0_bDiZheng(5, &c5, 6, 0, -6, 6, 0);
  EXPECT_EQ(c5.m_nHuanJing, 3);
}

// A case without earthquake takes it out of a seismic site only: the site of any other
// environment keeps the intensity the engineer entered.
struct NoQuakeCase {
  int standard, environment, code, environmentAfter, intensityAfter;
};
class CaseWithoutEarthquake : public ::testing::TestWithParam<NoQuakeCase> {};
TEST_P(CaseWithoutEarthquake, EnvironmentAndIntensity) {
  const NoQuakeCase& c = GetParam();
  CDTQ_JiSuan j;
  CDTQ_Base m;
  m.m_nBiaoZhun = c.standard, m.m_nHuanJing = c.environment, m.m_nLieDu = 3;
  j.Reset_h0_bDiZheng(c.code, &m, 6, 0, -6, 6, 0);
  EXPECT_EQ(m.m_nHuanJing, c.environmentAfter);
  EXPECT_EQ(m.m_nLieDu, c.intensityAfter);
}
INSTANTIATE_TEST_SUITE_P(Table, CaseWithoutEarthquake,
                         ::testing::Values(NoQuakeCase{BZ_TONGYONG, 2, 0, 0, 0}, NoQuakeCase{BZ_TONGYONG, 3, 0, 1, 0},
                                           NoQuakeCase{BZ_TONGYONG, 3, 1, 3, 3}, NoQuakeCase{BZ_TONGYONG, 0, 0, 0, 3},
                                           NoQuakeCase{BZ_SHUILI, 1, 0, 1, 3}, NoQuakeCase{BZ_TIELU, 2, 3, 0, 0},
                                           NoQuakeCase{BZ_TIELU, 1, 1, 1, 3}, NoQuakeCase{BZ_TIELU, 3, 4, 3, 3}));

TEST(VehicleColumn, HighwayLoadOnTheLoadFreeWedge) {
  CDTQ_Base m;
  m.m_nBiaoZhun = BZ_GONGLU, m.m_fTianTu_Fai = 30, m.m_fTianTu_Gama = 18, m.m_fFenDuanChang = 10;
  m.m_nPoXianNum = 1, m.m_fPoQiShiJuLi = 0, m.m_PoXian[0].m_fDx = 20, m.m_PoXian[0].m_fDy = 0;
  m.m_PoXian[0].m_nTuZhuNum = 1;
  CHuanSuanTuZhu& t = m.m_PoXian[0].m_TuZhu[0];
  t.m_nGongLu = 0, t.m_fJuLi = 0.5f, t.m_fB0 = 2, t.m_fH0 = 0;
  CDTQ_JiSuan j;
  j.m_nTuYaLiFangFa = 0, j.m_fDx0 = 0, j.m_fAlfa = 0, j.m_fDelta = 0;
  j.Cal_h0_GongLu(1, &m, 6, 0, -6);
  // Load-free rupture plane at 30 degrees from the vertical: B0 = 6 tan 30 = 3.464 m.
  CHuanSuanTuZhu ref = t;
  ref.m_fJuLi = 0.5f;
  const float h0 = j.Get_h0(&m, &ref, 6 * std::tan(kPi / 6), 20, 3, nullptr);
  EXPECT_NEAR(t.m_fH0, h0, 0.002);
  EXPECT_GT(t.m_fH0, 0);
  EXPECT_FLOAT_EQ(t.m_fB0, 20);  // the column covers the segment
}

TEST(VehicleColumn, LowerWallLoadOnItsOwnRuptureWedge) {
  // A smooth back cut at 2 m under level ground, its lower part leaning into the fill: the road
  // inside the wedge ends where the lower wedge's own load-free rupture line meets the ground.
  CDTQ_Base m;
  m.m_nBiaoZhun = BZ_GONGLU, m.m_fTianTu_Fai = 30, m.m_fTianTu_Gama = 18, m.m_fFenDuanChang = 10;
  m.m_fQiangBei_Delta = 0;
  m.m_nPoXianNum = 1, m.m_fPoQiShiJuLi = 0, m.m_PoXian[0].m_fDx = 20, m.m_PoXian[0].m_fDy = 0;
  m.m_PoXian[0].m_nTuZhuNum = 1;
  CHuanSuanTuZhu& t = m.m_PoXian[0].m_TuZhu[0];
  t.m_nGongLu = 0, t.m_fJuLi = 0.5f, t.m_fB0 = 2, t.m_fH0 = 0;
  CDTQ_JiSuan j;
  j.m_fDx0 = 0, j.m_fAlfa = 0, j.m_fDelta = 0, j.m_fH1 = 2, j.m_fAlfa2 = 0.2f;
  CMurusTuYaLi up, low;
  up.Js_TuYaLi1(&m, 2, 0, 0, 0, 0, j.m_fSita1, j.m_fR1);
  float theta, R;
  low.Js_TuYaLi3(&m, 6, 2, 0, 0, 0.2f, std::fabs(j.m_fR1), j.m_fSita1, theta, R, 30);
  ASSERT_GT(std::fabs(theta * 180 / kPi - 30), 1);
  const float x0 = 4 * std::tan(0.2f);
  FILE* fp = std::tmpfile();
  j.m_pFile = fp;
  ASSERT_EQ(j.Cal_h0_GongLu_XiaQiang(1, &m, 6, x0, -6), 1);
  CHuanSuanTuZhu ref = t;
  ref.m_fJuLi = 0.5f;
  EXPECT_NEAR(t.m_fH0, j.Get_h0(&m, &ref, x0 + 6 * std::tan(theta), 20, 3, nullptr), 0.002);
  EXPECT_GT(t.m_fH0, 0);
  EXPECT_FLOAT_EQ(t.m_fB0, 20);
  std::rewind(fp);
  std::string raw(4096, '\0');
  raw.resize(std::fread(raw.data(), 1, raw.size(), fp));
  std::fclose(fp);
  char line[80];
  std::snprintf(line, sizeof line, "      无荷载时的破裂角 = %.3f(度)\n", theta * 180 / kPi);
  EXPECT_NE(enc::GbkToUtf8(raw).find(line), std::string::npos) << enc::GbkToUtf8(raw);
  // Off the highway standard nothing is converted.
  CDTQ_Base rail = m;
  rail.m_nBiaoZhun = BZ_TIELU, rail.m_PoXian[0].m_TuZhu[0].m_fH0 = 0;
  j.m_pFile = nullptr;
  EXPECT_EQ(j.Cal_h0_GongLu_XiaQiang(1, &rail, 6, 0, -6), 0);
  EXPECT_FLOAT_EQ(rail.m_PoXian[0].m_TuZhu[0].m_fH0, 0);
}

TEST(VehicleColumn, LowerWallOfABalanceWeightWallByTheEquivalentSurcharge) {
  // The soil over the shelf is a uniform surcharge on level ground, which leaves the lower wedge's
  // rupture angle that of the bare lower wall; its line, carried up through the shelf corner along
  // the upper rupture angle, meets the road x0 + (H - H1) tan(theta) + H1 tan(theta_u) behind the back.
  CDTQ_HengZhong m;
  m.m_nBiaoZhun = BZ_GONGLU, m.m_fTianTu_Fai = 30, m.m_fTianTu_Gama = 18, m.m_fFenDuanChang = 10;
  m.m_fTianTu_C = 0, m.m_nHuanJing = 0, m.m_fQiangBei_Delta = 15, m.m_bFenCengTianTu = 0;
  m.m_nXiaQiangFangFa = 1;
  m.m_nPoXianNum = 1, m.m_fPoQiShiJuLi = 0, m.m_bPoQiQiangBei = 0;
  m.m_PoXian[0].m_fDx = 30, m.m_PoXian[0].m_fDy = 0, m.m_PoXian[0].m_nTuZhuNum = 1;
  CHuanSuanTuZhu& t = m.m_PoXian[0].m_TuZhu[0];
  t = CHuanSuanTuZhu();
  t.m_nGongLu = 0, t.m_fJuLi = 0.5f, t.m_fB0 = 2, t.m_fH0 = 0;
  const float H = m.m_fH, H1 = m.m_fH_Shang, a2 = std::atan(m.m_fBeiPo_Xia), tu = static_cast<float>(kPi / 6);
  CDTQ_JiSuan j;
  j.m_fH1 = H1, j.m_fAlfa2 = a2, j.m_fSita1 = tu, j.m_fR1 = 0;
  j.m_fAlfa = std::atan(m.m_fBeiPo_Shang), j.m_fDelta = static_cast<float>(15 * kPi / 180);
  CDTQ_Base bare;
  bare.m_fTianTu_Fai = 30, bare.m_fTianTu_Gama = 18, bare.m_fTianTu_C = 0, bare.m_fQiangBei_Delta = 15;
  bare.m_nHuanJing = 0, bare.m_nPoXianNum = 1, bare.m_fPoQiShiJuLi = 0, bare.m_bPoQiQiangBei = 0;
  bare.m_PoXian[0].m_fDx = 30, bare.m_PoXian[0].m_fDy = 0, bare.m_PoXian[0].m_nTuZhuNum = 0;
  CMurusTuYaLi e;
  float theta, R;
  e.Js_TuYaLi1(&bare, H - H1, 0, a2, a2, static_cast<float>(15 * kPi / 180), theta, R);
  const float x0 = 1;
  ASSERT_EQ(j.Cal_h0_GongLu_XiaQiang(1, &m, H, x0, -H), 1);
  const float B0 = x0 + (H - H1) * std::tan(theta) + H1 * std::tan(tu);
  CHuanSuanTuZhu ref = t;
  ref.m_fJuLi = 0.5f;
  const float h0 = j.Get_h0(&m, &ref, B0, 30, H / 2, nullptr);
  EXPECT_NEAR(t.m_fH0, h0, 0.002);
  EXPECT_GT(t.m_fH0, 0);
  // The case set-up converts through the lower wall when asked to.
  CDTQ_HengZhong again = m;
  again.m_PoXian[0].m_TuZhu[0].m_fH0 = 0, again.m_PoXian[0].m_TuZhu[0].m_fB0 = 2;
  j.m_bZH_CheLiang = 1, j.m_bZH_DiZhen = 1;
  j.Reset_h0_bDiZheng(0, &again, H, x0, -H, H, 1);
  EXPECT_NEAR(again.m_PoXian[0].m_TuZhu[0].m_fH0, h0, 0.002);
}
}  // namespace

namespace {
std::string Read(FILE* fp) {
  std::rewind(fp);
  std::string s;
  char buf[4096];
  while (size_t n = std::fread(buf, 1, sizeof buf, fp)) s.append(buf, n);
  return s;
}

TEST(FoundationLines, BearingLinesOfACaseAndTheWorstCases) {
  CDTQ_Base m;
  m.m_fChengZaiLi = 200, m.m_nJiChuLeiXing = 0, m.m_nZuHeNum = 3;
  CDTQ_JiSuan j;
  j.m_fTiGao_QiangZhi = 1.2f, j.m_fTiGao_QiangZhong = 1.3f, j.m_fTiGao_PingJun = 1.0f;
  FILE* fp = std::tmpfile();
  const float toe[3] = {250, 230, 250}, heel[3] = {50, 60, 40}, mean[3] = {150, 145, 150};
  for (int k = 0; k < 3; ++k) {
    j.m_nCurGK = k;
    j.m_fYingLi_QiangZhi[k] = toe[k], j.m_fYingLi_QiangZhong[k] = heel[k], j.m_fYingLi_PingJun[k] = mean[k];
    j.m_fPianXinJu[k] = 0.1f * (k + 1);
    m.m_ZuHe[k].m_fXiShuD = 0.25f;
    m.m_ZuHe[k].m_strZuHeMing.Format("组合%d", k + 1);
    ASSERT_EQ(j.Out_BCF_Result(&m, fp, toe[k], heel[k], mean[k]), 1);
  }
  EXPECT_FLOAT_EQ(j.m_fRongXu_QiangZhi[1], 240);
  EXPECT_EQ(j.m_bChengZai_OK, 0);  // the toe of case 3 exceeds 240
  // Coloured lines are written in the book's code page.
  std::string t = enc::GbkToUtf8(Read(fp));
  EXPECT_NE(t.find("墙趾处地基承载力验算不满足:  压应力=250.000 > 240.000(kPa)"), std::string::npos);
  // Red for the failed toe line, blue for the satisfied heel line.
  const size_t iToe = t.find("墙趾处地基承载力验算不满足"), iHeel = t.find("墙踵处地基承载力验算满足");
  ASSERT_NE(iHeel, std::string::npos);
  EXPECT_NE(t.rfind("TextStyle=        255", iToe), std::string::npos);
  EXPECT_GT(t.rfind("TextStyle=   16711680", iHeel), t.rfind("TextStyle=        255", iHeel));
  std::fclose(fp);
  fp = std::tmpfile();
  j.m_fB_JiDi = 2;
  ASSERT_EQ(j.Out_Result_Worst_DiJi_A(&m, fp, 0), 1);
  t = enc::GbkToUtf8(Read(fp));
  // Equal toe excesses in cases 1 and 3: the first is reported.
  EXPECT_NE(t.find("墙趾处地基承载力验算最不利为：组合1(组合1)"), std::string::npos) << t;
  EXPECT_NE(t.find("作用于基底的合力偏心距验算最不利为：组合3(组合3)"), std::string::npos);
  EXPECT_NE(t.find("e=0.300 <= 0.250*2.000 = 0.500(m)"), std::string::npos);
  std::fclose(fp);
  EXPECT_EQ(j.Out_BCF_Result(&m, nullptr, 1, 1, 1), 0);
  // Equal overall-stability factors in cases 1 and 3: the first is the worst, and the summary
  // leaves the last case's own factor as it was.
  j.m_fWD_K_ZuHe[0] = 1.2f, j.m_fWD_K_ZuHe[1] = 1.5f, j.m_fWD_K_ZuHe[2] = 1.2f;
  j.m_fWD_K = 1.2f;
  m.m_fZTWD_AnQuan = 1.25f;
  fp = std::tmpfile();
  ASSERT_EQ(j.Out_Result_Worst_Slipcal(&m, 4, fp), 1);
  t = enc::GbkToUtf8(Read(fp));
  EXPECT_NE(t.find("(四) 整体稳定验算\n\n    整体稳定验算最不利为：组合1(组合1)\n"), std::string::npos) << t;
  EXPECT_NE(t.find("整体稳定验算不满足:  最小安全系数=1.200 < 1.250"), std::string::npos) << t;
  EXPECT_FLOAT_EQ(j.m_fWD_K, 1.2f);
  std::fclose(fp);
  // No cases: nothing to call the worst. The calculation has refused such an item already, once:
  // the summary shows no box of its own and writes nothing.
  m.m_nZuHeNum = 0;
  fp = std::tmpfile();
  int boxes = 0;
  auto held = SetMessageBoxHandler([&](const CString&, const CString&, UINT) {
    ++boxes;
    return static_cast<int>(IDOK);
  });
  ClearMessageLog();
  j.m_strError = "earlier";
  EXPECT_EQ(j.Out_Result_Worst_DiJi_A(&m, fp, 0), 0);
  EXPECT_TRUE(MessageLog().empty());
  EXPECT_EQ(Read(fp), "");
  EXPECT_STREQ(j.m_strError.GetString(), "earlier");
  // The overall-stability summary without cases neither asks nor complains either.
  std::fclose(fp);
  fp = std::tmpfile();
  EXPECT_EQ(j.Out_Result_Worst_Slipcal(&m, 4, fp), 1);
  EXPECT_TRUE(MessageLog().empty());
  EXPECT_STREQ(j.m_strError.GetString(), "earlier");
  EXPECT_EQ(boxes, 0);
  SetMessageBoxHandler(held);
  std::fclose(fp);
}

TEST(FoundationLines, WidthAndEccentricityLine) {
  CDTQ_JiSuan j;
  FILE* fp = std::tmpfile();
  j.Write_B_e(3, fp, nullptr, 2.5f, 0.5f);
  j.Write_B_e(3, fp, nullptr, 2.5f, 0);
  j.Write_B_e(0, fp, nullptr, 2.5f, -0.2f);
  const std::string t = enc::GbkToUtf8(Read(fp));
  EXPECT_NE(t.find("偏心距 e = 0.500(m)(左偏)"), std::string::npos) << t;
  EXPECT_NE(t.find("偏心距 e = |0.000|(m) = 0.000(m)(右偏)"), std::string::npos);
  EXPECT_NE(t.find("偏心距 e = |-0.200|(m) = 0.200(m)\n"), std::string::npos);
  std::fclose(fp);
}
}  // namespace

namespace {
TEST(ElasticSurcharge, VerticalPressureOnTheHeelAndMerging) {
  CDTQ_Base m;
  m.m_nPoXianNum = 1, m.m_PoXian[0].m_fDx = 20, m.m_PoXian[0].m_fDy = 0, m.m_PoXian[0].m_nTuZhuNum = 1;
  CHuanSuanTuZhu& t = m.m_PoXian[0].m_TuZhu[0];
  t.m_fJuLi = 1, t.m_fB0 = 2, t.m_fH0 = 1;
  m.m_fTianTu_Gama = 20;
  CDTQ_JiSuan j;
  // A heel plate 1 m below the strip, from the back to 4 m into the fill.
  j.Cal_ChaoZaiTuYaLi_V(&m, 4, 1, 0);
  const TYL_FENBU& v = j.m_TuYaLi.m_TYL_CZTXF[1];
  ASSERT_EQ(v.m_nNum, 42);
  EXPECT_NEAR(v.m_fZ[20], 2, 1e-4);  // under the strip centre
  EXPECT_NEAR(v.m_fP_Shang[20], 20 * (0.5 + 1 / kPi), 0.01);
  EXPECT_NEAR(v.m_fZ[v.m_nNum - 1], 4, 1e-4);
  // Two diagrams on the same levels merge into one with the ordinates added.
  j.m_TuYaLi.m_TYL_CZTXF[0] = TYL_FENBU();
  for (float z : {0.0f, 2.0f, 4.0f}) j.m_TuYaLi.m_TYL_CZTXF[0].Add(z, 5, 5);
  SetDiagram(j, {{0, 0, 0}, {2, 10, 10}, {4, 20, 0}});
  int n = 0;
  float z[100], a[100], b[100];
  j.Merge_TYL(n, z, a, b, 0, 0);
  ASSERT_EQ(n, 3);
  EXPECT_FLOAT_EQ(a[1], 15);
  EXPECT_FLOAT_EQ(b[2], 5);
  // An engine level between the surcharge levels is inserted with the surcharge interpolated there.
  SetDiagram(j, {{0, 0, 0}, {1, 5, 5}, {4, 20, 0}});
  j.Merge_TYL(n, z, a, b, 0, 0);
  ASSERT_EQ(n, 4);
  EXPECT_FLOAT_EQ(z[1], 1);
  EXPECT_FLOAT_EQ(a[1], 10);
  EXPECT_NEAR(a[2], 5 + 10, 1e-4);  // the engine's ordinate at 2 m on its 1..4 m line
}
}  // namespace

namespace {
TEST(HeelLoads, ColumnsBetweenTheBacks) {
  CDTQ_Base m;
  m.m_fTianTu_Gama = 18, m.m_fPoQiShiJuLi = 0, m.m_bPoQiQiangBei = 0;
  m.m_nPoXianNum = 2;
  m.m_PoXian[0].m_fDx = 3, m.m_PoXian[0].m_fDy = 0, m.m_PoXian[0].m_nTuZhuNum = 1;
  m.m_PoXian[0].m_TuZhu[0].m_fJuLi = 1, m.m_PoXian[0].m_TuZhu[0].m_fB0 = 2, m.m_PoXian[0].m_TuZhu[0].m_fH0 = 1;
  m.m_PoXian[1].m_fDx = 10, m.m_PoXian[1].m_fDy = 0, m.m_PoXian[1].m_nTuZhuNum = 0;
  CDTQ_JiSuan j;
  float xc = -1, yc = -1;
  // A distance ending inside the column counts the part up to it.
  EXPECT_FLOAT_EQ(j.Get_TuZhu_G(&m, 2, xc, yc, 1), 18);
  EXPECT_FLOAT_EQ(xc, 1.5f);
  EXPECT_FLOAT_EQ(j.Get_TuZhu_G(&m, 5, xc, yc, 1), 36);
  EXPECT_FLOAT_EQ(xc, 2);
  // Between 1.5 m and the imaginary back at 2.5 m: the part right of the start, centred on it.
  EXPECT_FLOAT_EQ(j.Get_TuZhu_G_InQB(&m, 2.5f, 0, xc, yc, 1.5f, 1), 18);
  EXPECT_FLOAT_EQ(xc, 2);
  EXPECT_FLOAT_EQ(yc, 0);
  EXPECT_FLOAT_EQ(j.Get_TuZhu_G_InQB(&m, 2.5f, kPi / 2, xc, yc, 1.5f, 1), 0);
  EXPECT_FLOAT_EQ(j.Get_TuZhu_G_InQB(&m, 2.5f, 0, xc, yc, 3, 1), 0);  // start beyond the end
  EXPECT_FLOAT_EQ(j.Get_TuZhu_G_InQB_KuLun(&m, 2.5f, xc, yc, 0, 0), 0);
  EXPECT_FLOAT_EQ(xc, 0);
  float x = 7, y = 7;
  EXPECT_FLOAT_EQ(CDTQ_JiSuan::Form_ZuHe_ZhongXin(10, 1, 0, 30, 3, 4, x, y), 40);
  EXPECT_FLOAT_EQ(x, 2.5f);
  EXPECT_FLOAT_EQ(y, 3);
}

TEST(HeelLoads, SlopeLoadsWithTheirOwnValuesUpToTheImaginaryBack) {
  // A water-conservancy Rankine wall with loads on its slope line: level for 3 m, then 1 in 10.
  CDTQ_Base m;
  m.m_nBiaoZhun = BZ_SHUILI, m.m_nTuYaLiFangFa = 1, m.m_bDuoPoJuBu = 1;
  m.m_fTianTu_Fai = 30, m.m_fTianTu_Gama = 18, m.m_fTianTu_C = 0, m.m_nHuanJing = 0;
  m.m_fPoQiShiJuLi = 0, m.m_bPoQiQiangBei = 0;
  m.m_nPoXianNum = 2;
  CPoMianXianDuan& s0 = m.m_PoXian[0];
  CPoMianXianDuan& s1 = m.m_PoXian[1];
  s0.m_fDx = 3, s0.m_fDy = 0, s1.m_fDx = 10, s1.m_fDy = 1;
  auto load = [](CPoMianXianDuan& s, int type, float x, float b, float v) {
    CHuanSuanTuZhu& t = s.m_TuZhu[s.m_nTuZhuNum++];
    t.m_nLeiXing = type, t.m_fJuLi = x, t.m_fB0 = b, t.m_fQ = v, t.m_fP = v, t.m_fH0 = 0;
  };
  s0.m_nTuZhuNum = s1.m_nTuZhuNum = 0;
  load(s0, 0, 0.5f, 1, 10);  // from 0.5 to 1.5: only its part right of the range start at 1 counts
  load(s0, 1, 1, 0, 30);     // a line load exactly at the range start does not count
  load(s0, 1, 2, 0, 30);
  load(s1, 0, 1, 2, 10);     // crosses the imaginary back 2 m into the second segment
  load(s1, 1, 2.5f, 0, 30);  // beyond the back
  CDTQ_JiSuan j;
  j.m_TuYaLi_LangKen.m_fJXQB_X = murus::BackTopX(&m) + 5;
  float Zy;
  j.m_TuYaLi_LangKen.Js_TuYaLi1(&m, 6, 0, Zy);
  ASSERT_EQ(j.m_TuYaLi_LangKen.m_nPoJX, 1);
  ASSERT_NEAR(j.m_TuYaLi_LangKen.m_fPoJX_Dx, 2, 1e-4);
  float xc, yc;
  const double c = 10 / std::sqrt(101.0), w = 2 - c;
  const double W = 10 * 0.5 + 30 + 10 * w;
  EXPECT_NEAR(j.Get_TuZhu_G_InQB(&m, 100, 0, xc, yc, 1, 2), W, 1e-3);
  const double um = (c + 2) / 2;
  EXPECT_NEAR(xc, (5 * 1.25 + 30 * 2 + 10 * w * (3 + um)) / W, 1e-3);
  EXPECT_NEAR(yc, 10 * w * um * 0.1 / W, 1e-4);
}

TEST(StemWater, NetPressureFromTheOneWaterDatum) {
  // The same site with its wall top at elevation 100 and at 0.
  for (const float top : {100.0f, 0.0f}) {
    CDTQ_ZhongLi m;
    m.m_nHuanJing = 1;
    m.m_fQiangDingBiaoGao = top, m.m_fShuiWei_Nei = top - 3, m.m_fShuiWei_Wai = top - 5;
    CDTQ_JiSuan j;
    EXPECT_NEAR(j.Get_pw(&m, 8, -6), 30 - 10, 1e-3) << top;
    EXPECT_NEAR(j.Get_pw(&m, 8, -4), 10, 1e-3) << top;
    EXPECT_FLOAT_EQ(j.Get_pw(&m, 8, -2), 0);
    EXPECT_FLOAT_EQ(j.Get_pw(&m, 5, -6), 0);  // below the structure
    j.m_bZH_ShuiYaLi = 0;
    EXPECT_FLOAT_EQ(j.Get_pw(&m, 8, -6), 0);
  }
  CDTQ_ZhongLi dry;
  CDTQ_JiSuan j;
  EXPECT_FLOAT_EQ(j.Get_pw(&dry, 8, -6), 0);
}

TEST(StemWater, TableTakesTheWaterInAndOutDownToTheLimit) {
  CDTQ_ZhongLi m;
  m.m_nHuanJing = 1;
  m.m_fQiangDingBiaoGao = 50, m.m_fShuiWei_Nei = 50 - 3, m.m_fShuiWei_Wai = 50 - 5;
  CDTQ_JiSuan j;
  j.m_fFX_ShuiYaLi = 1.2f, j.m_fFX_TuYaLi = 0;  // an earth factor of 0 divides as 1
  float Y[4] = {0, 2, 4, 6}, A[4] = {0, 5, 10, 15}, B[4] = {0, 5, 10, 15};
  ASSERT_EQ(j.AddWater_JiSuanNeiLi(&m, -4, Y, A, B, 4, -1, 1), 1);
  EXPECT_FLOAT_EQ(A[0], 0.001f);  // a vanishing ordinate is kept apart from zero
  EXPECT_FLOAT_EQ(A[1], 5);
  EXPECT_NEAR(A[2], 10 + 1.2 * 10, 1e-4);
  EXPECT_FLOAT_EQ(B[2], 10);  // the limit: what lies below it is left alone
  EXPECT_FLOAT_EQ(A[3], 15);
  ASSERT_EQ(j.AddWater_JiSuanNeiLi(&m, -4, Y, A, B, 4, -1, -1), 1);
  EXPECT_NEAR(A[2], 10, 1e-4);
  EXPECT_FLOAT_EQ(A[0], 0.001f);
  CDTQ_ZhongLi dry;
  EXPECT_EQ(j.AddWater_JiSuanNeiLi(&dry, -4, Y, A, B, 4, -1, 1), 0);
  EXPECT_NEAR(A[2], 10, 1e-4);
}

TEST(StemWater, ParagraphNamesTheReferenceOfTheHeads) {
  suite_test::TempDir dir("murus_stemwater");
  for (const int type : {7, 8}) {
    CDTQ_ZhongLi m;
    m.m_nType = type;
    m.m_nHuanJing = 1;
    m.m_fQiangDingBiaoGao = 10, m.m_fShuiWei_Nei = 8, m.m_fShuiWei_Wai = 1;
    CDTQ_JiSuan j;
    const std::string path = dir.File("water.txt");
    j.m_pFile = std::fopen(path.c_str(), "wb");
    EXPECT_EQ(j.OutWater_JiSuanNeiLi_All(&m, 6), 1);
    std::fclose(j.m_pFile);
    const std::string raw = suite_test::ReadFile(path);
    EXPECT_TRUE(enc::IsValidGbk(raw));
    const std::string t = enc::GbkToUtf8(raw);
    EXPECT_NE(t.find(type == 7 ? "(水头高相对于嵌入点)：" : "(水头高相对于结构底)："), std::string::npos) << t;
    EXPECT_NE(t.find("\t墙背坡侧:       4.000      40.00  \n"), std::string::npos) << t;  // 6 + (8 - 10)
    EXPECT_NE(t.find("\t墙面坡侧:       0.000       0.00  \n"), std::string::npos) << t;  // below the structure
  }
}
}  // namespace
