// Loads on the pile of the pile-anchor item: the earth pressure behind and in
// front of it against Coulomb's and Rankine's closed forms, and the landslide
// thrust by blocks against a block worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/varscript.h"
#include "mfc/encoding.h"
#include "pilex/capdesign.h"
#include "pilex/zm_jisuan_huapo.h"
#include "pilex/zm_tyl.h"
#include "suite/test_support.h"

namespace {

constexpr double kPi = 3.14159265358979;

// Area of a load diagram (kN) and the depth of its centroid, trapezoid by trapezoid.
float Area(const CTYL_Res& r, float* centroid = nullptr) {
  double E = 0, M = 0;
  for (int k = 0; k + 1 < r.n; ++k) {
    const double a = r.fQ2[k], b = r.fQ1[k + 1], l = r.fh[k + 1] - r.fh[k];
    E += (a + b) * l / 2;
    M += r.fh[k] * (a + b) * l / 2 + a * l * l / 2 + (b - a) * l * l / 3;
  }
  if (centroid) *centroid = std::fabs(E) > 1e-9 ? static_cast<float>(M / E) : 0.0f;
  return static_cast<float>(E);
}

// Free length and fixing depth 8 + 2, one cohesionless layer behind, level ground.
std::unique_ptr<CCapdesignData> CoulombItem(float delta) {
  auto m = std::make_unique<CCapdesignData>();
  m->m_nDiQu = 0;
  m->m_Zhuang.m_fL1 = 8, m->m_Zhuang.m_fL2 = 2;
  m->m_nTuCengNum = 1;
  m->m_TuCeng[0].m_fHou = 10, m->m_TuCeng[0].m_fGama = 18, m->m_TuCeng[0].m_fC = 0, m->m_TuCeng[0].m_fFai = 30;
  m->m_nPoXianNum = 1;
  m->m_PoXian[0] = CHuaMianXianDuan();
  m->m_PoXian[0].m_fDx = 30, m->m_PoXian[0].m_fDy = 0, m->m_PoXian[0].m_nFuJiaLiNum = 0;
  m->m_fDelta = delta;
  m->m_nZhuangHouModel = 0;
  return m;
}

struct CoulombCase {
  float delta, Ea, Ex, Ey;
};

class CoulombBehindThePile : public ::testing::TestWithParam<CoulombCase> {};

// Vertical smooth-to-rough back, level fill, phi 30°, gamma 18, H 10 m.
TEST_P(CoulombBehindThePile, ResultantComponentsAndDiagramFollowCoulomb) {
  const CoulombCase k = GetParam();
  auto m = CoulombItem(k.delta);
  CZM_JiSuan_TYL t;
  t.m_pData = m.get();
  ASSERT_EQ(t.Cal_TYL_ZH(nullptr, 0), 1);
  const CTYL_Res& r = t.m_ResZH;
  EXPECT_NEAR(r.fEa, k.Ea, 0.005 * k.Ea);
  EXPECT_NEAR(r.fEx, k.Ex, 0.005 * k.Ex);
  EXPECT_NEAR(r.fEy, k.Ey, 0.01 * k.Ea);
  EXPECT_NEAR(r.fZy, 10.0 / 3, 0.05);
  // The diagram handed to the pile is the horizontal pressure: its area is Ex.
  float zc = 0;
  EXPECT_NEAR(Area(r, &zc), r.fEx, 0.01 * r.fEx);
  EXPECT_NEAR(zc, 10 - 10.0 / 3, 0.05);
  EXPECT_NEAR(std::atan(r.fEy / r.fEx) * 180 / kPi, k.delta, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Deltas, CoulombBehindThePile,
                         ::testing::Values(CoulombCase{12.5f, 274.10f, 267.60f, 59.33f}, CoulombCase{0, 300, 300, 0}));

TEST(CoulombBehindThePile, RectangularTailCarriesTheFixingPointPressureToTheToe) {
  auto m = CoulombItem(0);
  m->m_nZhuangHouModel = 2;
  m->m_Zhuang.m_fLe = 6;
  CZM_JiSuan_TYL t;
  t.m_pData = m.get();
  t.Cal_TYL_ZH(nullptr, 0);
  const CTYL_Res& r = t.m_ResZH;
  ASSERT_GE(r.n, 2);
  EXPECT_FLOAT_EQ(r.fh[r.n - 1], 16);
  const float q = r.fQ1[r.n - 1];
  EXPECT_NEAR(q, 18 * 10 / 3.0, 0.6);   // gamma H Ka at the fixing point
  EXPECT_FLOAT_EQ(r.fQ2[r.n - 2], q);  // held constant below it
  EXPECT_FLOAT_EQ(r.fQ2[r.n - 1], 0);
}

TEST(PassiveCover, RankineWithCohesion) {
  // Cover 2 m of phi 25°, c 10, gamma 18: Kp = tan²(57.5°).
  auto m = CoulombItem(0);
  m->m_TuCeng[0].m_fFai = 25, m->m_TuCeng[0].m_fC = 10;
  CZM_JiSuan_TYL t;
  t.m_pData = m.get();
  ASSERT_EQ(t.Cal_TYL_ZQ(2, nullptr, 0), 1);
  const double Kp = std::pow(std::tan((45 + 12.5) * kPi / 180), 2);
  EXPECT_NEAR(Kp, 2.4639, 1e-4);
  const double Ep = 0.5 * 18 * 4 * Kp + 2 * 10 * std::sqrt(Kp) * 2;
  EXPECT_NEAR(t.m_ResZQ.fEa, Ep, 0.005 * Ep);  // 151.49
  EXPECT_NEAR(t.m_fZy, 0.805, 0.01);
  // The diagram sits on the last 2 m above the fixing point and starts from 0 at the cover's top.
  EXPECT_FLOAT_EQ(t.m_ResZQ.fh[1], 8);
  EXPECT_FLOAT_EQ(t.m_ResZQ.fQ1[1], 0);
}

struct ClipCase {
  float Lc;
  float expect[2];
};

class LayerClipping : public ::testing::TestWithParam<ClipCase> {};

TEST_P(LayerClipping, LayersAboveTheFixingPointTopFirstReachingThePileTop) {
  CZM_TuCengLayer L[2];
  L[0].m_fHou = 3, L[1].m_fHou = 4;
  L[1].m_fGama = 20;
  CDTQ_Base wall;
  ASSERT_EQ(pilex::ClipZmLayers(L, 2, 0, GetParam().Lc, &wall, 0, true), 2);
  EXPECT_FLOAT_EQ(wall.m_TuCeng[0].m_fHou, GetParam().expect[0]);
  EXPECT_FLOAT_EQ(wall.m_TuCeng[0].m_fGama, 20);  // the upper layer of the list comes first
  EXPECT_FLOAT_EQ(wall.m_TuCeng[1].m_fHou, GetParam().expect[1]);
}

INSTANTIATE_TEST_SUITE_P(Heights, LayerClipping,
                         ::testing::Values(ClipCase{10, {7, 3}}, ClipCase{5, {2, 3}}));

// ---------------------------------------------------------------- landslide thrust

// One block: slip surface from 5 m below the pile top rising (10, 5) to the ground,
// level ground, gamma 20: W 500 kN, alpha 26.565°, slip length 11.180 m.
std::unique_ptr<CCapdesignData> BlockItem(float c, float phi, float K, int method) {
  auto m = CoulombItem(0);
  m->m_TuCeng[0].m_fGama = 20;
  m->m_fPoXianY0 = 8;
  m->m_fHuaXianY0 = 3;
  m->m_nHuaXianNum = 1;
  m->m_HuaXian[0] = CHuaMianXianDuan();
  m->m_HuaXian[0].m_fDx = 10, m->m_HuaXian[0].m_fDy = 5, m->m_HuaXian[0].m_nFuJiaLiNum = 0;
  m->m_HuaXian[0].m_fNianJuLi = c, m->m_HuaXian[0].m_fMoCaJiao = phi;
  m->m_HuaPoData.m_nMuBiao = 0;
  m->m_HuaPoData.m_fK = K;
  m->m_HuaPoData.m_nMoXing = method;
  m->m_HuaPoData.m_nFenBu = 0;
  m->m_HuaPoData.m_nDongShui = 0, m->m_HuaPoData.m_nJingShui = 0, m->m_HuaPoData.m_nChengYaShui = 0;
  return m;
}

struct BlockCase {
  float c, phi, K;
  int method;
  float E;
};

class ThrustByBlocks : public ::testing::TestWithParam<BlockCase> {};

TEST_P(ThrustByBlocks, TransferCoefficientMethodOnOneBlock) {
  const BlockCase k = GetParam();
  auto m = BlockItem(k.c, k.phi, k.K, k.method);
  CZM_JiSuan_HuaPo t;
  t.m_pData = m.get();
  CZM_HuaPo h;
  t.Get_HuaPo(&h, 0);
  // W sin(a) factored (first method) against c L + W cos(a) tan(phi) reduced (second).
  const double a = std::atan(0.5), W = 500, L = std::sqrt(125.0), f = std::tan(k.phi * kPi / 180);
  const double E = k.method == 0 ? k.K * W * std::sin(a) - (k.c * L + W * std::cos(a) * f)
                                 : W * std::sin(a) - (k.c * L + W * std::cos(a) * f) / k.K;
  EXPECT_NEAR(E, k.E, 0.02);
  EXPECT_NEAR(t.Cal_XiaHuaLi(&h, nullptr), k.E, 0.05);
  EXPECT_NEAR(t.m_TuiLi.fAngle * 180 / kPi, 26.565, 0.001);
  EXPECT_NEAR(t.m_TuiLi.fEx, k.E * std::cos(a), 0.05);
  EXPECT_NEAR(t.m_TuiLi.fEy, k.E * std::sin(a), 0.05);
}

INSTANTIATE_TEST_SUITE_P(Methods, ThrustByBlocks,
                         ::testing::Values(BlockCase{0, 20, 1.25f, 0, 116.74f}, BlockCase{0, 20, 1.25f, 1, 93.39f},
                                           BlockCase{10, 20, 1, 0, -50.97f}));

// The block's lines under each method, c 10 kPa, φ 20°, K 1.25: with the factor on the
// resistance both the friction (W cos a tan φ = 162.772) and the cohesion (c L = 111.803)
// are divided by K, and so is the friction term of the transfer coefficient
// cos a + tan φ sin a / K; any method other than 0 is that one.
TEST(ThrustByBlocks, TheBlockLinesShowTheResistanceAsSubtracted) {
  struct Case {
    int method;
    const char* psi;
    const char* resistance;
    float E;
  } cases[] = {
      {0, "剩余下滑力传递系数 = 1.057\n", "滑面抗滑力 = 162.772(kN) 粘聚力抗滑力 =111.803(kN)\n", 4.933f},
      {1, "剩余下滑力传递系数 = 1.025\n", "滑面抗滑力 = 130.218(kN) 粘聚力抗滑力 =89.443(kN)\n", 3.946f},
      {2, "剩余下滑力传递系数 = 1.025\n", "滑面抗滑力 = 130.218(kN) 粘聚力抗滑力 =89.443(kN)\n", 3.946f},
  };
  for (const Case& k : cases) {
    auto m = BlockItem(10, 20, 1.25f, k.method);
    CZM_JiSuan_HuaPo t;
    t.m_pData = m.get();
    CZM_HuaPo h;
    t.Get_HuaPo(&h, 0);
    FILE* fp = std::tmpfile();
    ASSERT_NE(fp, nullptr);
    EXPECT_NEAR(t.Cal_XiaHuaLi(&h, fp), k.E, 0.005) << k.method;
    std::rewind(fp);
    std::string text;
    char buf[512];
    while (std::fgets(buf, sizeof buf, fp)) text += buf;
    std::fclose(fp);
    EXPECT_NE(text.find(k.psi), std::string::npos) << k.method << "\n" << text;
    EXPECT_NE(text.find(k.resistance), std::string::npos) << k.method << "\n" << text;
  }
}

// Two blocks worked by hand, c 2 kPa, φ 10°: the far one (x 10…20, W 300 kN, slip rising 3 in 10)
// hands its thrust at its own angle to the near one (x 0…10, W 800 kN, rising 2 in 10), whose base
// reaction takes −sin(α − β)·P and whose driving side cos(α − β)·P. Under every method but 0 the
// friction and the cohesion of both blocks are divided by K; with K 1 the two ways agree.
TEST(ThrustByBlocks, TwoBlocksPassTheThrustAtTheUpperBlocksAngle) {
  struct Case {
    int method;
    float K, far, nearE;
    const char* nearPsi;
  } cases[] = {
      {0, 1.2f, 31.897f, 60.781f, "剩余下滑力传递系数 = 0.979\n"},
      {1, 1.2f, 26.581f, 50.724f, "剩余下滑力传递系数 = 0.982\n"},
      {2, 1.2f, 26.581f, 50.724f, "剩余下滑力传递系数 = 0.982\n"},
      {0, 1, 14.657f, 12.524f, "剩余下滑力传递系数 = 0.979\n"},
      {1, 1, 14.657f, 12.524f, "剩余下滑力传递系数 = 0.979\n"},
  };
  for (const Case& k : cases) {
    auto m = BlockItem(2, 10, k.K, k.method);
    m->m_nHuaXianNum = 2;
    m->m_HuaXian[0].m_fDx = 10, m->m_HuaXian[0].m_fDy = 2;
    m->m_HuaXian[1] = m->m_HuaXian[0];
    m->m_HuaXian[1].m_fDy = 3;
    CZM_JiSuan_HuaPo t;
    t.m_pData = m.get();
    CZM_HuaPo h;
    t.Get_HuaPo(&h, 0);
    FILE* fp = std::tmpfile();
    ASSERT_NE(fp, nullptr);
    EXPECT_NEAR(t.Cal_XiaHuaLi(&h, fp), k.nearE, 0.01) << k.method << " " << k.K;
    std::rewind(fp);
    std::string text;
    char buf[512];
    while (std::fgets(buf, sizeof buf, fp)) text += buf;
    std::fclose(fp);
    EXPECT_NEAR(t.m_fKuaiTuiLi[0], k.far, 0.01) << k.method;
    EXPECT_NEAR(t.m_fKuaiJiaoDu[0], std::atan(0.3), 1e-6);
    EXPECT_NEAR(t.m_TuiLi.fAngle, std::atan(0.2), 1e-6);
    // Boundary thrusts from the far end: nothing enters, the far block's thrust, the near one's.
    EXPECT_FLOAT_EQ(h.m_fShengYuXiaHuaLi[0], 0);
    EXPECT_NEAR(h.m_fShengYuXiaHuaLi[1], k.far, 0.01);
    EXPECT_NEAR(h.m_fShengYuXiaHuaLi[2], k.nearE, 0.01);
    const size_t second = text.find("第 2 块滑体");
    ASSERT_NE(second, std::string::npos);
    EXPECT_NE(text.find(k.nearPsi, second), std::string::npos) << k.method << " " << k.K << "\n" << text;
  }
}

// The book gives a block's angle as radians·180/3.1415927: a slip rising 10.71 in 10 m is at
// 0.8196677 rad, 46.964° that way (46.963 through a folded 57.29578 factor).
TEST(ThrustByBlocks, BlockAnglesArePrintedInDegreesByTheBooksFormula) {
  auto m = BlockItem(0, 20, 1, 0);
  m->m_nHuaXianNum = 2;
  m->m_HuaXian[0].m_fDx = 10, m->m_HuaXian[0].m_fDy = 10.71f;
  m->m_HuaXian[1] = m->m_HuaXian[0];
  m->m_HuaXian[1].m_fDy = 1;
  CZM_JiSuan_HuaPo t;
  t.m_pData = m.get();
  CZM_HuaPo h;
  t.Get_HuaPo(&h, 0);
  FILE* fp = std::tmpfile();
  ASSERT_NE(fp, nullptr);
  t.Cal_XiaHuaLi(&h, fp);
  std::rewind(fp);
  std::string text;
  char buf[512];
  while (std::fgets(buf, sizeof buf, fp)) text += buf;
  std::fclose(fp);
  EXPECT_NE(text.find("        本块下滑力角度   = 46.964(度)\n"), std::string::npos) << text;
}

// A book that keeps what is written into it.
struct KeptBook : CRTF {
  std::string text;
  int InsertTextV(const char* fmt, va_list args) override {
    char buf[2000];
    std::vsnprintf(buf, sizeof buf, fmt, args);
    text += buf;
    return 1;
  }
};

// The thrust's own angle line works its degrees as the block lines do, radians·180/3.1415927:
// the near block's slip rising 10.71 in 10 m gives 46.964° behind the pile and behind the wall
// (46.963 through a folded 57.29578 factor).
TEST(ThrustOnThePile, TheThrustsAngleIsPrintedInDegreesByTheBooksFormula) {
  auto m = BlockItem(0, 20, 1, 0);
  m->m_nHuaXianNum = 2;
  m->m_HuaXian[0].m_fDx = 10, m->m_HuaXian[0].m_fDy = 10.71f;
  m->m_HuaXian[1] = m->m_HuaXian[0];
  m->m_HuaXian[1].m_fDy = 1;
  const char* line = "         \t剩余下滑力角度 = 46.964°\n";
  {
    CZM_JiSuan_HuaPo t;
    t.m_pData = m.get();
    KeptBook book;
    t.Cal_HuPoTuiLi(&book, 0);
    EXPECT_NEAR(t.m_ResZhuangHou.fAngle, 0.8196677f, 1e-6f);
    EXPECT_NE(book.text.find(line), std::string::npos) << book.text;
  }
  {
    CZM_JiSuan_HuaPo t;
    t.m_pData = m.get();
    KeptBook book;
    t.Cal_HuPoTuiLi_Qiang(&book, 0);
    EXPECT_NEAR(t.m_ResQiangHou.fAngle, 0.8196677f, 1e-6f);
    EXPECT_NE(book.text.find(line), std::string::npos) << book.text;
  }
}

TEST(ThrustOnThePile, RectangleOverTheSlidingDepthAndNegativeThrustClamped) {
  auto m = BlockItem(0, 20, 1.25f, 0);
  // The slip surface starts at the fixing point: no earth pressure below it.
  m->m_fHuaXianY0 = -2;
  m->m_HuaXian[0].m_fDy = 10;
  m->m_TuCeng[0].m_fHou = 20;
  CZM_JiSuan_HuaPo t;
  t.m_pData = m.get();
  t.Cal_HuPoTuiLi(nullptr, 0);
  const CTYL_Res& r = t.m_ResZhuangHou;
  ASSERT_EQ(r.n, 2);
  EXPECT_FLOAT_EQ(r.fh[0], 0);
  EXPECT_FLOAT_EQ(r.fh[1], 10);
  EXPECT_GT(r.fEx, 0);
  EXPECT_NEAR(Area(r), r.fEx, 1e-3f * r.fEx);
  EXPECT_NEAR(r.fQ1[0], r.fEx / 10, 1e-4f * r.fEx);

  auto n = BlockItem(100, 20, 1, 0);
  n->m_fHuaXianY0 = -2;
  n->m_TuCeng[0].m_fHou = 20;
  t.m_pData = n.get();
  t.Cal_HuPoTuiLi(nullptr, 0);
  EXPECT_LT(t.m_TuiLi.fEa, 0);  // the block holds
  EXPECT_FLOAT_EQ(t.m_ResZhuangHou.fEa, 0);
  EXPECT_FLOAT_EQ(t.m_ResZhuangHou.fQ1[1], 0);
}

struct ShapeCase {
  int shape;
  float m, top, bottom;  // intensities in P/h
};

class ThrustShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ThrustShapes, DiagramCarriesTheWholeForce) {
  auto m = BlockItem(0, 20, 1, 0);
  m->m_HuaPoData.m_nFenBu = GetParam().shape;
  m->m_HuaPoData.m_fTiXingBi = GetParam().m;
  CZM_JiSuan_HuaPo t;
  t.m_pData = m.get();
  CTYL_Res r;
  t.Get_HuaPo_FenBuLi(100, 5, &r, 0);
  EXPECT_NEAR(r.fQ1[0], GetParam().top * 100 / 5, 1e-3);
  EXPECT_NEAR(r.fQ1[1], GetParam().bottom * 100 / 5, 1e-3);
  EXPECT_NEAR(Area(r), 100, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ThrustShapes,
                         ::testing::Values(ShapeCase{0, 0, 1, 1}, ShapeCase{1, 0, 0, 2},
                                           ShapeCase{2, 0.5f, 2 * 0.5f / 1.5f, 2 / 1.5f}));

// The remaining resistance in front of the pile, 8 + 2 m down to the fixing point (q = 10),
// over a cover x. An embankment or a cutting without stages puts all of R on the cover; a
// staged cutting spreads R over q and keeps the covered part. A resistance of 0 keeps its
// point of action on the cover in the first rule and drops it to 0 in the second.
struct FrontCase {
  int luji, stages, shape;
  float m, R, x;
  float E, Zy, top, bottom;  // top: leaving the top of the cover; bottom: at the fixing point
};

class ResistanceInFront : public ::testing::TestWithParam<FrontCase> {};

TEST_P(ResistanceInFront, CoverCarriesItsShareOfTheResistance) {
  const FrontCase k = GetParam();
  auto m = CoulombItem(0);
  m->m_nLuJi = k.luji, m->m_nGongKuangNum = k.stages;
  m->m_nZhuangHouModel = 1;  // the diagram goes on to the toe
  m->m_Zhuang.m_fLe = 6;
  m->m_HuaPoData.m_nFenBu = k.shape, m->m_HuaPoData.m_fTiXingBi = k.m, m->m_HuaPoData.m_fQianKangHua = k.R;
  CZM_JiSuan_HuaPo t;
  t.m_pData = m.get();
  t.Cal_HuPoTuiLi_Qian(nullptr, k.x);
  const CTYL_Res& r = t.m_ResZhuangQian;
  EXPECT_NEAR(r.fEx, k.E, 1e-4);
  EXPECT_FLOAT_EQ(r.fEa, r.fEx);
  EXPECT_FLOAT_EQ(r.fEy, 0);
  EXPECT_NEAR(r.fZy, k.Zy, 1e-4);
  ASSERT_EQ(r.n, 5);
  const float depths[5] = {0, 10 - k.x, 10, 10, 16};
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(r.fh[i], depths[i]) << i;
  EXPECT_FLOAT_EQ(r.fQ1[0], 0);
  EXPECT_FLOAT_EQ(r.fQ2[0], 0);
  EXPECT_FLOAT_EQ(r.fQ1[1], 0);
  EXPECT_NEAR(r.fQ2[1], k.top, 1e-4);
  EXPECT_NEAR(r.fQ1[2], k.bottom, 1e-4);
  EXPECT_NEAR(r.fQ2[2], k.bottom, 1e-4);
  for (int i = 3; i < 5; ++i) EXPECT_FLOAT_EQ(r.fQ1[i] + r.fQ2[i], 0) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ResistanceInFront,
    ::testing::Values(FrontCase{1, 2, 0, 0, 30, 2, 30, 1, 15, 15}, FrontCase{0, 0, 1, 0, 30, 3, 30, 1, 0, 20},
                      FrontCase{1, 0, 2, 0.5f, 30, 3, 30, 4.0f / 3, 20.0f / 3, 40.0f / 3},
                      FrontCase{1, 0, 0, 0, 0, 2, 0, 1, 0, 0}, FrontCase{0, 2, 0, 0, 30, 2, 6, 1, 3, 3},
                      FrontCase{0, 2, 1, 0, 30, 4, 19.2f, 4 * 13.2f / 28.8f, 3.6f, 6},
                      FrontCase{0, 2, 2, 0.5f, 30, 5, 5 * (3 + 4) / 2.0f, 5 * (2 * 3 + 4) / (3 * 7.0f), 3, 4},
                      FrontCase{0, 2, 0, 0, 0, 2, 0, 0, 0, 0}));

TEST(ThrustOnThePile, CutDiagramKeepsItsAreaAndCentroid) {
  // 0/2/5/10 m with 0/10/25/50 kPa: the whole 250 kN at 6.667 m, the part 4.5–10 m 199.375 kN.
  const float z[4] = {0, 2, 5, 10}, q[4] = {0, 10, 25, 50};
  auto m = BlockItem(0, 20, 1, 0);
  CZM_JiSuan_HuaPo t;
  t.m_pData = m.get();
  float E = 0, zc = 0;
  t.Get_TYL_Res(4, z, q, q, 0, 10, E, zc);
  EXPECT_NEAR(E, 250, 1e-3);
  EXPECT_NEAR(zc, 6.667, 1e-3);
  t.Get_TYL_Res(4, z, q, q, 4.5f, 10, E, zc);
  EXPECT_NEAR(E, 199.375, 1e-3);
  t.Get_TYL_Res(4, z, q, q, 10, 12, E, zc);
  EXPECT_FLOAT_EQ(E, 0);
}

// A load from 1 to 9 m rising from 10 to 30 kN/m (2.5 kN/m per m) over slip vertices every 2 m.
TEST(GroundLoads, DistributedLoadCutAtSlipVertices) {
  struct Case {
    int vertices;   // slip segments of 2 m each
    int pieces;
    float total;    // kN, the part of the load over the slip surface
    float lastFrom;  // m, where the last piece starts
  } cases[] = {
      // Vertices 2, 4, 6: the rest beyond 6 rests on no block and is left out.
      {3, 3, 5 * (10 + 22.5f) / 2, 4},
      // A vertex at 10 beyond the load's end: the rest after 8 is the fifth piece.
      {5, 5, 8 * (10 + 30) / 2.0f, 8},
      // A single vertex at 2 cuts once; the rest beyond it has no block either.
      {1, 1, 1 * (10 + 12.5f) / 2, 1},
  };
  for (const Case& c : cases) {
    auto m = BlockItem(0, 20, 1, 0);
    m->m_nHuaXianNum = c.vertices;
    for (int i = 0; i < c.vertices; ++i) {
      m->m_HuaXian[i] = CHuaMianXianDuan();
      m->m_HuaXian[i].m_fDx = 2, m->m_HuaXian[i].m_fDy = 1;
    }
    CHuaMianXianDuan g;
    g.m_fDx = 10, g.m_fDy = 0, g.m_nFuJiaLiNum = 1;
    g.m_FuJiaLi[0].m_nLeiXing = 1, g.m_FuJiaLi[0].m_fDingWei = 1, g.m_FuJiaLi[0].m_fChangDu = 8;
    g.m_FuJiaLi[0].m_fQ1 = 10, g.m_FuJiaLi[0].m_fQ2 = 30;
    CZM_JiSuan_HuaPo t;
    t.m_pData = m.get();
    CHuaMianXianDuan out;
    ASSERT_EQ(t.Get_PoXianHeZai(&out, &g, 0, 0), c.pieces) << c.vertices;
    float total = 0;
    for (int k = 0; k < out.m_nFuJiaLiNum; ++k) total += out.m_FuJiaLi[k].m_fPy;
    EXPECT_NEAR(total, c.total, 1e-3) << c.vertices;
    EXPECT_GT(out.m_FuJiaLi[c.pieces - 1].m_fDingWei, c.lastFrom) << c.vertices;
  }
}

// The search of the pile-anchor landslide works every trial surface by the pile-anchor block
// rule: under method code 2 (the resistance divided by K) the largest thrust it reports is the
// one the block calculation gives afterwards for the surface it kept (the landslide item's rule
// would have factored the driving forces instead). Its trials go to the message window only.
TEST(Search, TrialsAreWorkedByThePileAnchorBlockRule) {
  auto m = BlockItem(10, 20, 1.25f, 2);
  m->m_HuaPoData.m_nBianHao = 1, m->m_HuaPoData.m_nDianShu = 1, m->m_HuaPoData.m_fBuChang = 0.5f;
  CZM_JiSuan_HuaPo t;
  t.m_pData = m.get();
  CZM_HuaPo h;
  t.Get_HuaPo(&h, 0);
  ClearMessageLog();
  Show_JsProgress(0);
  ASSERT_EQ(t.SouSuo(&h), 1);
  int trials = 0;
  float best = 0;
  for (const JsMessage& msg : MessageLog()) {
    int j = 0;
    float E = 0;
    if (msg.level == 0 && std::sscanf(msg.text.GetString(), "(%d)E = %f", &j, &E) == 2) ++trials, best = std::max(best, E);
  }
  EXPECT_EQ(trials, 10);  // 5 m rise in steps of 0.5 m
  EXPECT_EQ(h.m_nHuaMianNum, 2);
  EXPECT_NEAR(best, t.Cal_XiaHuaLi(&h, nullptr), 0.001);
  EXPECT_EQ(JsProgress(), 0);
}

TEST(Search, TrialSurfacesKeepTheLayeredWeights) {
  CZM_HuaPo h;
  h.m_TuCeng.Add(CFShoot(40, 40, 100));
  std::unique_ptr<CHuaPo> c = h.Clone();
  auto* layered = dynamic_cast<CZM_HuaPo*>(c.get());
  ASSERT_NE(layered, nullptr);
  EXPECT_EQ(layered->m_TuCeng.GetSize(), 1);
}

struct BackCase {
  int varyC;
  float c, phi, expect;  // the value that makes the block's thrust vanish (K 1)
};

class BackCalculation : public ::testing::TestWithParam<BackCase> {};

// The block of W 500 kN on a 26.565° slip 11.18 m long: c = (W sin a − W cos a tan phi) / L.
TEST_P(BackCalculation, StrengthForZeroThrust) {
  const BackCase k = GetParam();
  auto m = BlockItem(k.c, k.phi, 1, 0);
  m->m_HuaPoData.m_nBianHao = 1;
  CZM_JiSuan_HuaPo t;
  t.m_pData = m.get();
  CZM_HuaPo h;
  t.Get_HuaPo(&h, 0);
  h.m_nBianHao = 1, h.m_nFanSuanC = k.varyC, h.m_fMaxC = 100, h.m_fMaxFai = 50;
  ASSERT_EQ(t.SouSuo_CFai(&h), 1);
  const float got = k.varyC ? h.m_HuaMian[0].m_fNianJuLi : h.m_HuaMian[0].m_fMoCaJiao;
  EXPECT_NEAR(got, k.expect, k.varyC ? 0.1f : 0.1f);
  EXPECT_LT(std::fabs(t.Cal_XiaHuaLi(&h, nullptr)), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Targets, BackCalculation,
                         ::testing::Values(BackCase{1, 0, 20, 5.441f}, BackCase{0, 0, 20, 26.565f}));

TEST(BackCalculation, NoValueInRangeLeavesTheLandslideAlone) {
  auto m = BlockItem(0, 20, 1, 0);
  CZM_JiSuan_HuaPo t;
  t.m_pData = m.get();
  CZM_HuaPo h;
  t.Get_HuaPo(&h, 0);
  h.m_nBianHao = 1, h.m_nFanSuanC = 1, h.m_fMaxC = 2;  // 5.44 kPa would be needed
  EXPECT_EQ(t.SouSuo_CFai(&h), 0);
  EXPECT_FLOAT_EQ(h.m_HuaMian[0].m_fNianJuLi, 0);
}

// A sliver of slip surface 1 mm wide rising 1 m (c 10 kPa) under a 100 MN point load: near the
// friction angle that holds it its thrust moves by some 12 kN from one float angle to the next,
// so no angle gives |E| < 1. The hundred halvings end with the note, not with a failure, and the
// landslide keeps the last angle tried.
TEST(BackCalculation, HalvingsThatDoNotConvergeKeepTheLastTrialWithTheNote) {
  auto m = BlockItem(10, 20, 1, 0);
  m->m_HuaXian[0].m_fDx = 0.001f, m->m_HuaXian[0].m_fDy = 1;
  m->m_PoXian[0].m_nFuJiaLiNum = 1;
  m->m_PoXian[0].m_FuJiaLi[0] = CFuJiaLi();
  m->m_PoXian[0].m_FuJiaLi[0].m_nLeiXing = 0, m->m_PoXian[0].m_FuJiaLi[0].m_fDingWei = 0.0005f;
  m->m_PoXian[0].m_FuJiaLi[0].m_fQ1 = 100000;
  CZM_JiSuan_HuaPo t;
  t.m_pData = m.get();
  CZM_HuaPo h;
  t.Get_HuaPo(&h, 0);
  h.m_nBianHao = 1, h.m_nFanSuanC = 0, h.m_fMaxFai = 89.999f;
  ClearMessageLog();
  ASSERT_EQ(t.SouSuo_CFai(&h), 1);
  bool note = false;
  for (const JsMessage& msg : MessageLog()) {
    EXPECT_NE(msg.level, 201) << msg.text.GetString();
    note = note || (msg.level == 0 && msg.text == CString("注意：未达到收敛精度 !"));
  }
  EXPECT_TRUE(note);
  const float phi = h.m_HuaMian[0].m_fMoCaJiao;
  EXPECT_GT(phi, 89.9f);
  EXPECT_LT(phi, 89.999f);
  EXPECT_GE(std::fabs(t.Cal_XiaHuaLi(&h, nullptr)), 1.0f);
}

TEST(BackCalculation, SafetyFactorForZeroThrust) {
  // K with the driving forces factored: K W sin a = W cos a tan phi + c L.
  for (float c : {0.0f, 10.0f}) {
    auto m = BlockItem(c, 20, 1, 0);
    CZM_JiSuan_HuaPo t;
    t.m_pData = m.get();
    CZM_HuaPo h;
    t.Get_HuaPo(&h, 0);
    bool converged = false;
    const double a = std::atan(0.5);
    const double K = (500 * std::cos(a) * std::tan(20 * kPi / 180) + c * std::sqrt(125.0)) / (500 * std::sin(a));
    EXPECT_NEAR(t.ZeroThrustK(&h, converged), K, 0.002) << c;  // 0.7279, 1.2279
    EXPECT_TRUE(converged);
    EXPECT_FLOAT_EQ(h.m_fAnQuanXiShu, 1);
  }
}

TEST(PileAnchorEngine, ResultantHeightFromTheBands) {
  // Bands 2 m (upper) and 3 m (lower) with 10 and 20 kN at 0.7 and 1.0 m above their bottoms.
  CMurusTuYaLi_ZM e;
  e.m_nCeng = 2;
  e.m_fCeng_H[0] = 2, e.m_fCeng_H[1] = 3;
  e.m_fCeng_Ea[0] = 10, e.m_fCeng_Ea[1] = 20;
  e.m_fCeng_Zy[0] = 0.7f, e.m_fCeng_Zy[1] = 1.0f;
  CDTQ_Base m;
  EXPECT_NEAR(e.Get_FenBuLi(&m, 0, 0, 0, 0, 0, 0), (10 * 3.7 + 20 * 1.0) / 30, 1e-5);
  e.m_fCeng_Ea[0] = 0.000005f;  // in the sum, not in the moment
  EXPECT_NEAR(e.Get_FenBuLi(&m, 0, 0, 0, 0, 0, 0), 20 * 1.0 / (20 + 0.000005), 1e-4);
}

// A trial plane that never meets the ground (the ground turns up before the plane reaches
// it) gives no wedge, but leaves the area walked so far: the signed triangles from the heel
// (5 m down) over the level segment, +5, and over the upturned last segment stretched to 1000 m,
// which turns back about the heel, -1000.
TEST(PileAnchorEngine, PlaneMissingTheGroundKeepsTheAreaWalkedSoFar) {
  struct Engine : CMurusTuYaLi_ZM {
    using CMurusTuYaLi_ZM::Get_Area;
  } e;
  CDTQ_Base m;
  m.m_bPoQiQiangBei = 0, m.m_fPoQiShiJuLi = 0;
  m.m_nPoXianNum = 2;
  m.m_PoXian[0].m_fDx = 2, m.m_PoXian[0].m_fDy = 0, m.m_PoXian[0].m_nTuZhuNum = 0;
  m.m_PoXian[1].m_fDx = 0, m.m_PoXian[1].m_fDy = 1, m.m_PoXian[1].m_nTuZhuNum = 0;
  float A = 0, Aw = 0, L = 0;
  EXPECT_EQ(e.Get_Area(&m, 5, 0, -5, 0, 0.7854f, A, Aw, L), 0);
  EXPECT_NEAR(A, 0.5 * 2 * 5 - 0.5 * 1000 * 2, 0.05);
  EXPECT_EQ(Aw, 0);
  // The same wedge closed by a plane that meets the level segment: half of 1 × 5.
  EXPECT_EQ(e.Get_Area(&m, 5, 0, -5, 0, 0.19739556f, A, Aw, L), 1);
  EXPECT_NEAR(std::fabs(A), 0.5 * 1 * 5, 1e-3);
}

// The item of the Coulomb cases with water behind the pile 3 m below its top.
std::unique_ptr<CCapdesignData> WetItem(float rise) {
  auto m = CoulombItem(0);
  m->m_nDiQu = 1;
  m->m_fShuiXianY0 = 5, m->m_fShuiWeiQian = -5;
  m->m_TuCeng[0].m_fGamaF = 8;
  m->m_nShuiXianNum = 1;
  m->m_ShuiXian[0] = CHuaMianXianDuan();
  m->m_ShuiXian[0].m_fDx = 30, m->m_ShuiXian[0].m_fDy = rise;
  return m;
}

TEST(PileAnchorEngine, LevelWaterLineIsTheLevelTableAndARisingOneSubmergesMore) {
  auto level = WetItem(0);
  CZM_JiSuan_TYL a;
  a.m_pData = level.get();
  a.Cal_TYL_ZH(nullptr, 0);
  // The same wedge search on the same wall model with the library's level water table.
  CMurusTuYaLi_DCT dct;
  float sita = 0, R = 0;
  const float Ea = dct.Js_TuYaLi1(a.m_DTQ_Hou.get(), 10, 0, 0, 0, 0, sita, R);
  EXPECT_NEAR(a.m_ResZH.fEa, Ea, 0.005 * Ea);
  // Buoyant soil below the water presses less than the dry fill would.
  auto dry = CoulombItem(0);
  CZM_JiSuan_TYL b;
  b.m_pData = dry.get();
  b.Cal_TYL_ZH(nullptr, 0);
  EXPECT_LT(a.m_ResZH.fEa, b.m_ResZH.fEa);
  // A water line rising into the slope puts more of the wedge under water.
  auto rising = WetItem(3);
  CZM_JiSuan_TYL c;
  c.m_pData = rising.get();
  c.Cal_TYL_ZH(nullptr, 0);
  EXPECT_LT(c.m_ResZH.fEa, a.m_ResZH.fEa);
}

}  // namespace

namespace {
std::string BookText(const std::string& path) {
  return enc::StoredToUtf8(suite_test::ReadFile(path));
}
}  // namespace

// The pile-anchor landslide's own book: its sketch follows the input heading, the blocks
// are its own, a back calculation that finds no value fails, and the zero-thrust factor
// leaves the landslide its own factor.
TEST(LandslideBook, EachTargetOfThePileAnchorLandslide) {
  suite_test::TempDir dir("pilex_zm_book");
  const CString keep = G_strWorkPath;
  G_strWorkPath = dir.Folder().c_str();
  auto m = BlockItem(0, 20, 1, 0);
  CZM_JiSuan_HuaPo t;
  t.m_pData = m.get();
  CZM_HuaPo h;
  t.Get_HuaPo(&h, 0);
  h.SetFileName("ZH");
  const std::string path = dir.File(h.GetRtfFileName(0).GetString());

  h.m_nMuBiao = 0;
  ASSERT_EQ(t.TuiLiJiSuan(&h), 1);
  std::string book = BookText(path);
  const std::string sketch = std::string("原始条件:\n\n") + kVarnothScriptBegin + "InsertDxf=" + h.GetDxfFileName(0).GetString() + kVarnothScriptEnd + "\n";
  EXPECT_EQ(book.rfind("滑坡剩余下滑力计算\n计算项目： ", 0), 0u);
  EXPECT_NE(book.find(sketch), std::string::npos) << book.substr(0, 400);
  EXPECT_NE(book.find("    第 1 块滑体\n"), std::string::npos);

  h.m_nMuBiao = 2, h.m_nBianHao = 1, h.m_nFanSuanC = 1, h.m_fMaxC = 2;  // 5.44 kPa would be needed
  EXPECT_EQ(t.TuiLiJiSuan(&h), 0);
  book = BookText(path);
  EXPECT_EQ(book.substr(book.size() - std::strlen("计算失败!\n")), "计算失败!\n");
  EXPECT_FLOAT_EQ(h.m_HuaMian[0].m_fNianJuLi, 0) << "the landslide keeps its strength";

  h.m_nMuBiao = 3;
  bool converged = false;
  const float K = t.ZeroThrustK(&h, converged);
  ASSERT_TRUE(converged);
  ASSERT_EQ(t.TuiLiJiSuan(&h), 1);
  EXPECT_FLOAT_EQ(h.m_fAnQuanXiShu, 1);
  char line[96];
  std::snprintf(line, sizeof line, "\n滑坡推力为0时的安全系数为：K = %.5f\n\n    第 1 块滑体\n", K);
  EXPECT_NE(BookText(path).find(line), std::string::npos) << line;
  G_strWorkPath = keep;
}
