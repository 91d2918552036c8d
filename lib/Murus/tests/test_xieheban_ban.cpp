// The relief shelf designed as a reinforced-concrete cantilever: its span from
// the support point, the fill it carries, the section checks and the closing
// part that names the combination of the largest moment.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "mfc/encoding.h"
#include "murus/jisuan_xieheban.h"
#include "murus/walls.h"
#include "wall_test_util.h"

namespace {
// A dry wall under Rankine pressure with level ground from its top back corner, general rules;
// the shelf of the worked case: h1 0.3, h2 0.2, L 2, l1 0.5, l2 0.3, C25, bars 35 mm from the face.
CDTQ_XieHeBan Shelf(int support) {
  CDTQ_XieHeBan w;
  w.m_nBiaoZhun = BZ_TONGYONG, w.m_nHuanJing = 0, w.m_nTuYaLiFangFa = 1, w.m_nZuHeNum = 1;
  w.m_fPoQiShiJuLi = 0, w.m_bPoQiQiangBei = 0;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 30, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 0;
  w.m_fBan_h1 = 0.3f, w.m_fBan_h2 = 0.2f, w.m_fXieHeBanChang = 2, w.m_fBan_l1 = 0.5f, w.m_fBan_l2 = 0.3f;
  w.m_nHNTDengJi = 25, w.m_fAs = 35, w.m_fFenXiangXiShu = 1, w.m_nZhiDian = support;
  return w;
}

struct ShelfRun {
  int ok = 0;
  float M = 0, V = 0, As = 0;
  std::string book;
};

ShelfRun Calculate(const CDTQ_XieHeBan& w) {
  ShelfRun r;
  CDTQ_XieHeBan copy = w;
  if (copy.m_strResultRtf[0].IsEmpty()) copy.SetFileName("xhb");
  CDTQ_JiSuan_XieHeBan j;
  r.ok = j.JiSuan(&copy);
  r.book = wall_test::RtfPlain(wall_test::ReadBytes(std::string(G_strWorkPath.GetString()) + copy.m_strResultRtf[0].GetString()));
  r.M = j.m_fZuHe_XieHeBan_M[0], r.V = j.m_fZuHe_XieHeBan_V[0], r.As = j.m_fZuHe_XieHeBan_As[0];
  return r;
}
}  // namespace

TEST(ReliefShelfDesign, OverlapOfTwoIntervals) {
  struct {
    float a, b, c, d, len, start;
  } cases[] = {{0, 5, 3, 8, 2, 3}, {0, 2, 3, 4, 0, 0}, {3, 8, 0, 5, 2, 3}, {0, 10, 2, 4, 2, 2}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(CDTQ_JiSuan_XieHeBan::Get_HeZai(c.a, c.b, c.c, c.d), c.len) << c.a << " " << c.c;
    EXPECT_FLOAT_EQ(CDTQ_JiSuan_XieHeBan::Get_HeZai_Start(c.a, c.b, c.c, c.d), c.start) << c.a << " " << c.c;
  }
}

TEST(ReliefShelfDesign, CantileverFromItsSupportCarriesTheFillAboveIt) {
  wall_test::WorkFolder work;
  // Support at the root (p 0): the span L + l1 - l2 = 2.2 m exceeds the shelf and is cut to 2 m;
  // the fill column of the whole shelf, 2 m wide and H1 high, acts 1.2 m from the support. Level
  // ground under Rankine puts no vertical thrust on the shelf.
  const CDTQ_XieHeBan w = Shelf(0);
  const ShelfRun r = Calculate(w);
  ASSERT_EQ(r.ok, 1);
  const float W = w.m_fTianTu_Gama * w.m_fH_Shang * 2;
  EXPECT_NEAR(r.V, W, 1e-2 * W);
  EXPECT_NEAR(r.M, W * 1.2f, 1e-2 * W);
  EXPECT_NE(r.book.find("  卸荷板悬臂长度 l = 2.200(m)"), std::string::npos);
  EXPECT_NE(r.book.find("悬臂长度l > 卸荷板长L= 2.000(m)，取 l = 2.000(m)"), std::string::npos);
  // C25, 500 mm, h0 465 mm: the section limit 0.25βcfcbh0 and the concrete's own shear 0.7βhftbh0.
  EXPECT_NE(r.book.find("= 1383375.000(N) = 1383.375(kN) >= V"), std::string::npos) << r.book.substr(r.book.find("[配筋参数]"), 600);
  EXPECT_NE(r.book.find("= 413385.000(N) = 413.385(kN) >= V"), std::string::npos);
  EXPECT_GT(r.As, 0.0f);
  EXPECT_LT(r.As, 1000001.0f);
  // Sections numbered after the wall's toe step; the closing part names the shelf's combination.
  EXPECT_NE(r.book.find("(十) 卸荷板配筋计算"), std::string::npos);
  char line[160];
  std::snprintf(line, sizeof line, "悬臂点处弯矩设计值M = %.3f(kN)", r.M);
  EXPECT_NE(r.book.find("(十) 卸荷板计算\n\n    卸荷板计算最不利为：组合1"), std::string::npos);
  EXPECT_NE(r.book.find(line), std::string::npos);
}

TEST(ReliefShelfDesign, ASupportOutOnTheShelfShortensTheSpanAndThinsTheSection) {
  wall_test::WorkFolder work;
  // p -200: the support 0.2 m out from the root, span 2.0 m, section (0.5 - 0.2/2.2·0.2) m thick.
  const CDTQ_XieHeBan w = Shelf(-200);
  const ShelfRun r = Calculate(w);
  ASSERT_EQ(r.ok, 1);
  EXPECT_NE(r.book.find("  卸荷板悬臂长度 l = 2.000(m)"), std::string::npos);
  EXPECT_EQ(r.book.find("悬臂长度l > 卸荷板长L"), std::string::npos);
  EXPECT_NE(r.book.find("配筋截面：B×H = 1000mm×482mm"), std::string::npos);
  const float W = w.m_fTianTu_Gama * w.m_fH_Shang * 2;
  EXPECT_NEAR(r.M, W * 1.0f, 1e-2 * W);
  // A thin shelf that single bars cannot hold is marked for the closing part.
  CDTQ_XieHeBan thin = Shelf(0);
  thin.m_fBan_h1 = 0.06f, thin.m_fBan_h2 = 0.04f, thin.m_fAs = 30;
  const ShelfRun t = Calculate(thin);
  ASSERT_EQ(t.ok, 1);
  EXPECT_FLOAT_EQ(t.As, 1000001.0f);
  EXPECT_NE(t.book.find("单筋不够! 应加大截面尺或提高混凝土强度等级。"), std::string::npos);
  // The red block keeps the blank line that closes the reinforcement paragraph (here the last of
  // the combination, before the closing part's own blank line and rule).
  EXPECT_NE(t.book.find("单筋不够! 应加大截面尺或提高混凝土强度等级。\n\n\n\n" + std::string(49, '=')), std::string::npos);
}

TEST(ReliefShelfDesign, TheBookGivesWhereTheSecondPlaneMeetsTheGround) {
  wall_test::WorkFolder work;
  // Coulomb on level dry fill, vertical upper back 3 m high, 1 m top width, 2 m shelf: the second
  // plane rises from the shelf end at 30° from the vertical (φ 30°) and reaches the ground
  // 2 − 3·tan 30° = 0.268 m behind the top back corner.
  CDTQ_XieHeBan w = Shelf(0);
  w.m_nTuYaLiFangFa = 0, w.m_fQiangBei_Delta = 15, w.m_fTianTu_Fai = 30, w.m_fTianTu_C = 0;
  w.m_fH = 10, w.m_fH_Shang = 3, w.m_fB_Ding = 1, w.m_fBeiPo_Shang = 0, w.m_fBeiPo_Xia = -0.2f;
  w.m_fMianPo = 0.1f, w.m_fJiDiPoLv = 0, w.m_bTaiJie = 0, w.m_fB3 = w.m_fH3 = 0;
  const ShelfRun r = Calculate(w);
  ASSERT_EQ(r.ok, 1);
  const size_t at = r.book.find("第二破裂面与坡线的交点(以墙右上点为基准点)x1=");
  ASSERT_NE(at, std::string::npos);
  float x1 = 0, y1 = 1;
  ASSERT_EQ(std::sscanf(r.book.c_str() + r.book.find("x1=", at), "x1=%f, y1=%f", &x1, &y1), 2);
  EXPECT_NEAR(x1, 2 - 3 * std::tan(3.14159265f / 6), 0.01f);
  EXPECT_NEAR(y1, 0, 1e-3f);
  // The crossing of the ground comes before that of the support vertical.
  EXPECT_LT(at, r.book.find("第二破裂面与悬臂计算点垂线的交点"));
}

TEST(ReliefShelfDesign, UnderTheHighwayCodeTheShelfShearIsASlabs) {
  wall_test::WorkFolder work;
  // A slab needs no stirrups while its concrete carries 1.25 times the beam's share; the general
  // size and concrete checks are not written under this code.
  CDTQ_XieHeBan w = Shelf(0);
  w.m_nBiaoZhun = BZ_GONGLU;
  const ShelfRun r = Calculate(w);
  ASSERT_EQ(r.ok, 1);
  const size_t at = r.book.find("[配筋结果]");
  ASSERT_NE(at, std::string::npos);
  EXPECT_NE(r.book.find("1.25×0.0005×ftd×b×h0", at), std::string::npos) << r.book.substr(at, 1500);
  EXPECT_EQ(r.book.find("[截面抗剪验算]"), std::string::npos);
}

TEST(ReliefShelfDesign, TheRankineBookGivesTheWallsHeightAndTheWholeRelievedThrust) {
  wall_test::WorkFolder work;
  // A 5 m shelf puts the 45° + φ/2 line from its end (4.3 + 5.2·tan 60° = 13.3 m deep) below the
  // 10 m wall: the engine works on a deeper copy, but the heading names the wall's own 10 m on a
  // level base under level ground. The whole relieved diagram down to the heel is the sum of the
  // upper wall and the four lower parts, so its thrust and height are the wall's totals.
  CDTQ_XieHeBan w = Shelf(0);
  w.m_fJiDiPoLv = 0, w.m_fXieHeBanChang = 5, w.m_fTianTu_Fai = 30, w.m_fTianTu_C = 0;
  w.m_fH = 10, w.m_fH_Shang = 4, w.m_fBan_h1 = 0.3f, w.m_fB3 = w.m_fH3 = 0, w.m_bTaiJie = 0;
  CDTQ_JiSuan_XieHeBan j;
  int ok = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, ok);
  ASSERT_EQ(ok, 1) << j.m_strError.GetString();
  EXPECT_NE(book.find("[土压力计算] 计算高度为 10.000(m)处的朗肯主动土压力"), std::string::npos);
  const size_t at = book.find("    按假想墙背计算得到：\n        Ea=");
  ASSERT_NE(at, std::string::npos);
  float Ea = 0, Ex = 0, Ey = 0, Zy = 0;
  ASSERT_EQ(std::sscanf(book.c_str() + book.find("Ea=", at), "Ea=%f(kN) Ex=%f(kN) Ey=%f(kN) 作用点高度 Zy=%f(m)", &Ea,
                        &Ex, &Ey, &Zy),
            4);
  const CDTQ_JiSuan_XieHeBan::QuanTuYa whole = j.Get_QuanTuYa();
  EXPECT_NEAR(Ea, whole.Ea, 2e-3f * whole.Ea);
  EXPECT_NEAR(Ex, whole.Ex, 2e-3f * whole.Ea);
  EXPECT_NEAR(Zy, whole.Zy, 0.01f);
  // The results table of this method has no heading of its own.
  EXPECT_EQ(book.find("[土压力计算结果]"), std::string::npos);
  EXPECT_NE(book.find("    上墙土压力        "), std::string::npos);
}

TEST(ReliefShelfDesign, SoilColumnsOverTheCantileverFromItsSupport) {
  // The support lies k1·H1 − l1 + l2 = −0.2 m from the top back corner. Level ground from that
  // corner in two 3 m segments; a column 1.5 m high over [0.5, 1.5] on the first, one 2 m high over
  // [3.2, 3.7] on the second (0.2 m from its start).
  CDTQ_XieHeBan w = Shelf(0);
  w.m_fBeiPo_Shang = 0, w.m_fTianTu_Gama = 18, w.m_bPoQiQiangBei = 0, w.m_fPoQiShiJuLi = 0;
  w.m_nPoXianNum = 2;
  for (CPoMianXianDuan& s : w.m_PoXian) s.m_fDx = 3, s.m_fDy = 0, s.m_nTuZhuNum = 0;
  w.m_PoXian[0].m_nTuZhuNum = 1, w.m_PoXian[0].m_TuZhu[0].m_fJuLi = 0.5f, w.m_PoXian[0].m_TuZhu[0].m_fB0 = 1;
  w.m_PoXian[0].m_TuZhu[0].m_fH0 = 1.5f;
  w.m_PoXian[1].m_nTuZhuNum = 1, w.m_PoXian[1].m_TuZhu[0].m_fJuLi = 0.2f, w.m_PoXian[1].m_TuZhu[0].m_fB0 = 0.5f;
  w.m_PoXian[1].m_TuZhu[0].m_fH0 = 2;
  struct Case {
    float xe, F, M;
  } cases[] = {
      // Half of the first column: 0.5·1.5·18 = 13.5 kN at 0.75 + 0.2 m.
      {1.0f, 13.5f, 13.5f * 0.95f},
      // Both columns whole: 27 kN at 1.2 m and 18 kN at 3.65 m.
      {4.0f, 45.0f, 27 * 1.2f + 18 * 3.65f},
      // Short of the first column, and a support beyond the end: nothing.
      {0.3f, 0, 0},
      {-0.5f, 0, 0},
  };
  CDTQ_JiSuan_XieHeBan j;
  for (const Case& c : cases) {
    float F = -1, M = -1;
    EXPECT_EQ(j.Get_Po_HeZai(&w, c.xe, F, M), 1);
    EXPECT_NEAR(F, c.F, 1e-3f) << c.xe;
    EXPECT_NEAR(M, c.M, 1e-3f) << c.xe;
  }
}

// Where the ground starts below the wall top, only the layers between it and the shelf rest on the
// shelf: a heavy 1 m layer above the ground's start weighs nothing there, so the layered fill weighs
// what a single fill of the lower layer's unit weight does.
TEST(ReliefShelfDesign, TheShelfsFillWeighsTheLayersBetweenTheGroundAndTheShelf) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan single = Shelf(0);
  single.m_bPoQiQiangBei = 1, single.m_fPoQiShenDu = 1, single.m_fTianTu_Gama = 18, single.m_fTianTu_GamaF = 10;
  CDTQ_XieHeBan layered = single;
  layered.m_bFenCengTianTu = 1, layered.m_nTuCengNum = 2;
  const float lay[2][2] = {{1, 30}, {50, 18}};
  for (int i = 0; i < 2; ++i) {
    CDTQ_TuCeng& t = layered.m_TuCeng[i];
    t.m_fHou = lay[i][0], t.m_fGama = lay[i][1], t.m_fGamaF = 10, t.m_fFai = 30, t.m_fC = 0;
  }
  float W[2] = {}, X[2] = {};
  int i = 0;
  for (CDTQ_XieHeBan* w : {&single, &layered}) {
    ASSERT_GT(w->m_fH_Shang, 1.5f);
    CDTQ_JiSuan_XieHeBan j;
    j.Set_FenXiangXiShu(w, 0);
    ASSERT_EQ(j.LiXi_JiSuan(w, nullptr), 1) << j.m_strError.GetString();
    for (const float l : {w->m_fXieHeBanChang, w->m_fXieHeBanChang / 2}) {
      const float Wl = j.Get_TuZhong(w, l, 0);
      if (l == w->m_fXieHeBanChang) W[i] = Wl, X[i] = j.m_fX_Tu;
      ASSERT_GT(Wl, 1) << l;
    }
    ++i;
  }
  EXPECT_NEAR(W[1], W[0], 1e-4 * W[0]);
  EXPECT_NEAR(X[1], X[0], 1e-4);
}

TEST(ReliefShelfDesign, UnderCoulombThePartOfTheShelfCarriesTheFillBelowTheImaginaryBack) {
  wall_test::WorkFolder work;
  // Vertical upper back, level ground from the top: the fill below the imaginary back is the
  // triangle of the shelf and the upper back, and the part of length l from the shelf end is the
  // similar triangle l / L of it, its centroid 2l / 3 in from the end.
  CDTQ_XieHeBan w = Shelf(0);
  w.m_nTuYaLiFangFa = 0, w.m_fBeiPo_Shang = 0, w.m_fTianTu_Gama = 18;
  CDTQ_JiSuan_XieHeBan j;
  j.Set_FenXiangXiShu(&w, 0);
  ASSERT_EQ(j.LiXi_JiSuan(&w, nullptr), 1) << j.m_strError.GetString();
  const float L = w.m_fXieHeBanChang, H1 = w.m_fH_Shang, whole = 18 * L * H1 / 2;
  for (const float share : {1.0f, 0.5f, 0.25f}) {
    const float W = j.Get_TuZhong(&w, share * L, 0);
    EXPECT_NEAR(W, whole * share * share, 1e-3f * whole) << share;
    EXPECT_EQ(j.m_fW_Tu, W) << share;
    EXPECT_NEAR(j.m_fX_Tu, j.m_fX3 - 2 * share * L / 3, 1e-3f) << share;
    EXPECT_NEAR(j.m_fY_Tu, -H1 + share * H1 / 3, 1e-3f) << share;
  }
}

// Under Coulomb with a second plane the cantilever carries the fill on it below that plane. On a
// battered upper back the plane from the shelf end may reach the ground over the back, left of
// the shelf's root: the fill on the whole shelf is then the triangle under the plane, l² / (2 tan θ2),
// as on any part of it, never the outline that runs on over the back and crosses the vertical.
TEST(ReliefShelfDesign, WithTheSecondPlaneTheShelfCarriesTheTriangleUnderIt) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan w = Shelf(0);
  w.m_nTuYaLiFangFa = 0, w.m_fH = 8, w.m_fH_Shang = 3, w.m_fBeiPo_Shang = 0.3f, w.m_fXieHeBanChang = 1.2f;
  w.m_fTianTu_Fai = 30, w.m_fQiangBei_Delta = 15, w.m_fTianTu_Gama = 18;
  CDTQ_JiSuan_XieHeBan j;
  j.Set_FenXiangXiShu(&w, 0);
  ASSERT_EQ(j.LiXi_JiSuan(&w, nullptr), 1) << j.m_strError.GetString();
  ASSERT_EQ(j.Cal_TYL_KuLun(0, &w, nullptr), 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_bDiErPoLieMian, 1);
  const float L = w.m_fXieHeBanChang, H1 = w.m_fH_Shang, t = std::tan(j.m_fAlfa2_PoLie);
  // The plane reaches the level ground left of the root, above the battered back.
  ASSERT_LT(L / t, H1 - 0.2f);
  for (const float share : {1.0f, 0.5f}) {
    const float l = share * L, whole = 18 * l * l / (2 * t);
    EXPECT_NEAR(j.Get_TuZhong(&w, l, 1), whole, 1e-3f * whole) << share;
    EXPECT_NEAR(j.m_fX_Tu, j.m_fX3 - 2 * l / 3, 1e-3f) << share;
    EXPECT_NEAR(j.m_fY_Tu, -H1 + l / (3 * t), 1e-3f) << share;
  }
}

// An upper back that leans toward the face (−0.2 from a 1 m top, so the shelf's root lies at
// x 0.4 and its end at 2.4) under Rankine: the fill on the part of the shelf right of a vertical
// that crosses the back is the soil between that vertical, the shelf, the vertical through the
// shelf's end and the level ground, less the wall above the back; a vertical right of the back
// cuts a plain column.
TEST(ReliefShelfDesign, AVerticalThroughABackLeaningTowardTheFaceCutsTheFillThere) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan w = Shelf(0);
  w.m_fH = 8, w.m_fH_Shang = 3, w.m_fB_Ding = 1, w.m_fBeiPo_Shang = -0.2f, w.m_fTianTu_Gama = 18;
  CDTQ_JiSuan_XieHeBan j;
  j.Set_FenXiangXiShu(&w, 0);
  ASSERT_EQ(j.LiXi_JiSuan(&w, nullptr), 1) << j.m_strError.GetString();
  ASSERT_NEAR(j.m_fX2, 0.4f, 1e-5f);
  ASSERT_NEAR(j.m_fX3, 2.4f, 1e-5f);
  struct Case {
    float l, W, cx, cy;
  };
  // l 1.7: the 1.7 × 3 rectangle right of x 0.7 less the wall's triangle (0.7, 0), (1, 0), (0.7, −1.5).
  const float A = 5.1f - 0.225f;
  for (const Case c : {Case{1.7f, 18 * A, (5.1f * 1.55f - 0.225f * 0.8f) / A, (5.1f * -1.5f + 0.225f * 0.5f) / A},
                       Case{1, 18 * 3, 1.9f, -1.5f}, Case{2, 18 * 5.1f, (1.4f * 3 * 1.7f + 0.6f * 1.5f * 0.8f) / 5.1f,
                                                          (1.4f * 3 * -1.5f + 0.6f * 1.5f * -2) / 5.1f}}) {
    SCOPED_TRACE(c.l);
    EXPECT_NEAR(j.Get_TuZhong(&w, c.l, 0), c.W, 1e-3f * c.W);
    EXPECT_NEAR(j.m_fX_Tu, c.cx, 1e-3f);
    EXPECT_NEAR(j.m_fY_Tu, c.cy, 1e-3f);
  }
}

// The fill between the shelf's root and the support holds the cantilever back. With a second plane
// that reaches the level ground 0.77 m out from the root (vertical upper back, H1 3, L 2.5, φ 30°),
// all of the soil over the 0.5 m next to the root stands left of the plane and moves with the wall:
// a full column, γ·H1·0.5, not the part of it below the imaginary back.
TEST(ReliefShelfDesign, TheFillThatHoldsTheCantileverBackIsAllLeftOfTheSecondPlane) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan w = Shelf(0);
  w.m_nTuYaLiFangFa = 0, w.m_fH = 8, w.m_fH_Shang = 3, w.m_fBeiPo_Shang = 0, w.m_fXieHeBanChang = 2.5f;
  w.m_fTianTu_Fai = 30, w.m_fQiangBei_Delta = 15, w.m_fTianTu_Gama = 18;
  CDTQ_JiSuan_XieHeBan j;
  j.Set_FenXiangXiShu(&w, 0);
  ASSERT_EQ(j.LiXi_JiSuan(&w, nullptr), 1) << j.m_strError.GetString();
  ASSERT_EQ(j.Cal_TYL_KuLun(0, &w, nullptr), 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_bDiErPoLieMian, 1);
  ASSERT_GT(2.5f - 3 * std::tan(j.m_fAlfa2_PoLie), 0.6f);  // where the plane meets the ground
  const float Wl = j.Get_TuZhong(&w, 2.5f, 0) - j.Get_TuZhong(&w, 2, 0);
  EXPECT_NEAR(Wl, 18 * 3 * 0.5f, 1e-3f * 27);
}

// The ground height over a vertical is found between the shelf's level and 1000 m above it: on a
// ground rising 2 m over 4 m from the top back corner, then level; on one starting 1 m down the
// (vertical) back; and on one falling 5 m over its first 2 m, which is below the shelf (H1 3)
// beyond 1.2 m. Left of the ground's start, or where it lies below the shelf, nothing is met: 0.
TEST(ReliefShelfDesign, TheGroundHeightIsTakenOnTheVerticalAboveTheShelf) {
  struct Case {
    const char* what;
    float start, dy, x, y;
  } cases[] = {
      {"rising, on the slope", 0, 2, 2, 1},
      {"rising, on the level part", 0, 2, 6, 2},
      {"rising, left of its start", 0, 2, -1, 0},
      {"from 1 m down the back", 1, 2, 1, -0.5f},
      {"falling, still above the shelf", 0, -5, 1, -2.5f},
      {"falling, below the shelf", 0, -5, 1.8f, 0},
  };
  for (const Case& c : cases) {
    CDTQ_XieHeBan w = Shelf(0);
    w.m_fH = 8, w.m_fH_Shang = 3, w.m_fBeiPo_Shang = 0;
    w.m_bPoQiQiangBei = c.start > 0, w.m_fPoQiShenDu = c.start;
    w.m_nPoXianNum = 2;
    w.m_PoXian[0].m_fDx = c.dy > 0 ? 4 : 2, w.m_PoXian[0].m_fDy = c.dy;
    w.m_PoXian[1].m_fDx = 30, w.m_PoXian[1].m_fDy = 0, w.m_PoXian[1].m_nTuZhuNum = 0;
    CDTQ_JiSuan_XieHeBan j;
    EXPECT_NEAR(j.Get_Y(&w, c.x), c.y, 1e-5f) << c.what;
  }
}

// The inclined section weighs the fill on both sides of the support (0.7 m out: a 1.5 m span), each
// weighing leaving its part in the fill fields; the wall's base and step sections checked after it
// take the whole shelf's fill of the force analysis, which they find there as it was.
TEST(ReliefShelfDesign, TheInclinedSectionLeavesTheForceAnalysisFillForTheSectionsAfterIt) {
  wall_test::WorkFolder work;
  CDTQ_XieHeBan w = Shelf(-700);
  w.m_fH = 8, w.m_fH_Shang = 3, w.m_fBeiPo_Shang = 0, w.m_fTianTu_Gama = 18;
  CDTQ_JiSuan_XieHeBan j;
  j.Set_FenXiangXiShu(&w, 0);
  ASSERT_EQ(j.LiXi_JiSuan(&w, nullptr), 1) << j.m_strError.GetString();
  ASSERT_EQ(j.Cal_TuYaLi(0, -1, &w), 1) << j.m_strError.GetString();
  ASSERT_EQ(j.LiXi_JiSuan(&w, nullptr), 1) << j.m_strError.GetString();
  // The force analysis weighs the fill on the whole 2 m shelf: a 3 m column under Rankine.
  const float W = j.m_fW_Tu, X = j.m_fX_Tu, Y = j.m_fY_Tu;
  ASSERT_NEAR(W, 18 * 3 * 2, 1e-2f);
  CDTQ_XieHeBan c = w;
  j.JieMian_YanSuan_Xie(&c, 2);
  EXPECT_EQ(j.m_fW_Tu, W);
  EXPECT_EQ(j.m_fX_Tu, X);
  EXPECT_EQ(j.m_fY_Tu, Y);
  // The weighing itself leaves its part there: the outer 1 m of the shelf, half the column.
  EXPECT_NEAR(j.Get_TuZhong(&c, 1, 0), 18 * 3 * 1, 1e-2f);
  EXPECT_NEAR(j.m_fW_Tu, 18 * 3 * 1, 1e-2f);
  EXPECT_NEAR(j.m_fX_Tu, j.m_fX3 - 0.5f, 1e-3f);
}
