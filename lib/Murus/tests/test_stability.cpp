// Slip circles: one circle valued by hand in the test (ordinary and Bishop),
// the exact moment ratio of a frictionless soil, and the least-factor circle
// of a gravity wall drawn and audited; the searches, water lines, reinforcement
// and the check of a load case.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "mfc/encoding.h"
#include "mfc/msgbox.h"
#include "murus/jisuan.h"
#include "murus/prefab.h"
#include "murus/sketch.h"
#include "murus/slipcal.h"
#include "slip_test_ground.h"
#include "wall_test_util.h"
#include "murus/walls.h"
#include "murus/ztwd.h"
#include "suite/test_support.h"

namespace {
constexpr double kPi = 3.14159265358979;
double Rad(double d) { return d * kPi / 180; }

using slip_test::Ground;

// Least factor over a plain grid of centres and radii, the circle into xc, yc, R: a brute-force
// yardstick for the engine's own searches.
float Search_Grid(CDTQ_ZTWD_Base& z, float xmin, float xmax, float ymin, float ymax, float step, float rmin,
                  float rmax, float rstep, float& xc, float& yc, float& R) {
  float best = CDTQ_ZTWD_Base::kNoDriving;
  xc = xmin, yc = ymin, R = rmin;
  for (float x = xmin; x <= xmax + 1e-4f; x += step)
    for (float y = ymin; y <= ymax + 1e-4f; y += step)
      for (float r = rmin; r <= rmax + 1e-4f; r += rstep) {
        const float k = z.Cal_AnQuanXiShu(x, y, r);
        if (k >= CDTQ_ZTWD_Base::kThroughWall - 0.5f) continue;
        if (k < best) best = k, xc = x, yc = y, R = r;
      }
  return best;
}

// The weight per metre of width of the column at x from y up to the ground, as a slice takes it at
// its edges: the slice 0.0002 m wide about x whose base lies at y, its weight over its width.
float EdgeColumnWeight(CDTQ_ZTWD& z, float x, float y) {
  const float R = 1, xc = x, yc = y + R, d = 0.0001f, down = 4.712389f;
  const float t1 = down - d, t2 = down + d;
  const float x1 = xc + R * std::cos(t1), x2 = xc + R * std::cos(t2);
  return z.Get_TuTiao_W(xc, yc, R, t1, t2) / (x2 - x1);
}

// Level ground at y = 0 over one soil reaching down to the foundation line at -100.
Ground Level(float gama, float c, float fai) { return Ground({-50, 50}, {0, 0}, {gama, c, fai}); }
// The same soil under a ground that steps down 3 m at x = 0.
Ground Stepped(float gama, float c, float fai) { return Ground({-50, 0, 0, 50}, {-3, -3, 0, 0}, {gama, c, fai}); }

// The same slices the engine cuts, summed here independently, under a ground
// that steps down 3 m at x = 0.
// The x ranges where the lower arc of a circle lies under the ground: its span split at the
// ground's vertices and where the arc meets the ground; the slices of each range are even.
std::vector<std::pair<double, double>> UnderGround(double xc, double yc, double R, const std::vector<double>& vx,
                                                   const std::function<double(double)>& ground) {
  auto arc = [&](double x) { return yc - std::sqrt(std::max(0.0, R * R - (x - xc) * (x - xc))); };
  std::vector<double> b{xc - R, xc + R};
  for (double v : vx)
    if (v > xc - R && v < xc + R) b.push_back(v);
  std::sort(b.begin(), b.end());
  std::vector<double> all = b;
  for (size_t i = 0; i + 1 < b.size(); ++i) {
    const double lo = b[i] + 1e-9, hi = b[i + 1] - 1e-9;
    auto f = [&](double x) { return ground(std::clamp(x, lo, hi)) - arc(x); };
    const int m = 2000;
    for (int k = 0; k < m; ++k) {
      double p = lo + (hi - lo) * k / m, q = lo + (hi - lo) * (k + 1) / m;
      if (f(p) * f(q) >= 0) continue;
      for (int it = 0; it < 60; ++it) {
        const double r = (p + q) / 2;
        (f(p) * f(r) <= 0 ? q : p) = r;
      }
      all.push_back((p + q) / 2);
    }
  }
  std::sort(all.begin(), all.end());
  std::vector<std::pair<double, double>> out;
  for (size_t i = 0; i + 1 < all.size(); ++i) {
    const double p = all[i], q = all[i + 1], mid = (p + q) / 2;
    if (q - p >= 0.001 && ground(mid) > arc(mid)) out.push_back({p, q});
  }
  return out;
}

void ByHand(float xc, float yc, float R, float gama, float c, float fai, double& fell, double& bishop) {
  const double tf = std::tan(fai * kPi / 180);
  auto ground = [](double x) { return x < 0 ? -3.0 : 0.0; };
  auto column = [&](double x) {
    const double base = yc - std::sqrt(R * R - (x - xc) * (x - xc));
    return std::max(0.0, gama * (ground(x) - base));
  };
  double T = 0, P = 0;
  struct S { double W, a, w; };
  std::vector<S> s;
  for (const auto& [p0, q0] : UnderGround(xc, yc, R, {0}, ground)) {
    const int n = static_cast<int>(std::ceil((q0 - p0) / 0.5));
    const double w = (q0 - p0) / n;
    for (int i = 0; i < n; ++i) {
      const double u = p0 + i * w;
      const double a1 = std::asin(std::clamp((u - xc) / R, -1.0, 1.0)), a2 = std::asin(std::clamp((u + w - xc) / R, -1.0, 1.0));
      const double a = (a1 + a2) / 2, xm = xc + R * std::sin(a), ym = yc - R * std::cos(a);
      if (ground(xm) <= ym) continue;
      const double W = (column(u + 0.0001) + column(u + w - 0.0001)) / 2 * w;
      s.push_back({W, a, w});
      T += c * R * (a2 - a1) + W * std::cos(a) * tf;
      P += W * std::sin(a);
    }
  }
  fell = T / P;
  double K = fell;
  for (int it = 0; it < 200; ++it) {
    double t = 0;
    for (const S& q : s) t += (c * q.w + q.W * tf) / (std::cos(q.a) + tf * std::sin(q.a) / K);
    const double k = t / P;
    if (std::fabs(k - K) < 1e-7) break;
    K = k;
  }
  bishop = K;
}

TEST(SlipCircle, OneCircleByHandOrdinaryAndBishop) {
  const float xc = -1, yc = 3, R = 8;
  for (float fai : {0.0f, 25.0f}) {
    Ground g = Stepped(19, 20, fai);
    CDTQ_ZTWD z(&g);
    double fell, bishop;
    ByHand(xc, yc, R, 19, 20, fai, fell, bishop);
    z.m_nFangFa = 0;
    EXPECT_NEAR(z.Cal_AnQuanXiShu(xc, yc, R), fell, 1e-3 * fell) << fai;
    z.m_nFangFa = 1;
    // Bishop stops within 1 % of its own fixed point.
    EXPECT_NEAR(z.Cal_AnQuanXiShu(xc, yc, R), bishop, 0.01 * bishop) << fai;
    if (fai == 0) {
      EXPECT_LT(std::fabs(fell - bishop), 0.01 * fell);  // the arc against the chord of each slice
    }
  }
}

// One strip load of q kPa, a metres along a level slope segment that reaches far beyond the
// circles, b metres wide: the soil column the model converts it into. The slope line starts where
// the ground's second wall corner stands (slopeAtOrigin: at the origin).
void SlopeLoad(CDTQ_Base& m, float a, float b, float q) {
  m.m_nPoXianNum = 1;
  CPoMianXianDuan& seg = m.m_PoXian[0];
  seg.m_fDx = 100, seg.m_fDy = 0, seg.m_nTuZhuNum = 1;
  seg.m_TuZhu[0].m_nLeiXing = 0, seg.m_TuZhu[0].m_fJuLi = a, seg.m_TuZhu[0].m_fB0 = b;
  seg.m_TuZhu[0].m_fH0 = q / m.m_fTianTu_Gama;
}

// A seismic site whose sliding mass takes the horizontal coefficient F: importance and combined
// coefficient 1, the coefficient uniform over the height.
void Quake(CDTQ_Base& w, float F) {
  w.m_nHuanJing = 2, w.m_nLieDu = 2;
  w.m_DiZhen.m_nD = 1, w.m_DiZhen.m_fKh[1] = F;
  w.m_DiZhen.m_fZhongYao = 1, w.m_DiZhen.m_fCz = 1, w.m_DiZhen.m_nFenBu = 0;
}

TEST(SlipCircle, FrictionlessSoilGivesTheExactMomentRatio) {
  // phi = 0: K = c R L / (W x) with the arc length L and the segment's weight moment about the centre.
  const double xc = 0, yc = 4, R = 10, c = 30, g = 18;
  const double half = std::acos(yc / R), L = 2 * R * half;
  // Only the half right of the centre slides: a cut face under the centre drops the ground left of it.
  Ground ground({-50, 0, 0, 50}, {-30, -30, 0, 0}, {static_cast<float>(g), static_cast<float>(c), 0});
  CDTQ_ZTWD z(&ground);  // a cut face at x = 0: only the right half slides
  z.m_fTuTiaoKuanDu = 0.05f;
  // Right half: area between y = 0 and the arc for x in [0, R sin(half)], moment about x = 0.
  double W = 0, Wx = 0;
  const int k = 200000;
  const double xe = R * std::sin(half);
  for (int i = 0; i < k; ++i) {
    const double x = (i + 0.5) * xe / k, h = std::sqrt(R * R - x * x) - yc;
    W += g * h * xe / k, Wx += g * h * x * xe / k;
  }
  const double K = c * R * (L / 2) / Wx;
  EXPECT_NEAR(z.Cal_AnQuanXiShu(static_cast<float>(xc), static_cast<float>(yc), static_cast<float>(R)), K,
              0.01 * K);
  // An earthquake of 0.1 g at the centroid adds its moment about the centre to the driving side.
  double Wy = 0;
  for (int i = 0; i < k; ++i) {
    const double x = (i + 0.5) * xe / k, h = std::sqrt(R * R - x * x) - yc;
    Wy += g * h * xe / k * (-h / 2);
  }
  const double Ke = c * R * (L / 2) / (Wx + 0.1 * W * (yc - Wy / W));
  Quake(ground, 0.1f);
  ASSERT_FLOAT_EQ(CDTQ_ZTWD_Base::DiZhenXiShu(ground), 0.1f);
  EXPECT_NEAR(z.Cal_AnQuanXiShu(static_cast<float>(xc), static_cast<float>(yc), static_cast<float>(R)), Ke,
              0.01 * Ke);
}

TEST(SlipEarthquake, EachSlicesWeightActsHalfItsMeanHeightUnderLevelGround) {
  // Level ground at y = 0 over a circle of centre (0, 4) and radius 10: the arc leaves the ground
  // at x = ±√84 and lies 6 m deep under the centre, √79 − 4 m deep at x = ±√84/2. A slice weighs
  // its mean edge height h over its width, and its weight acts at the middle of its base chord
  // lifted by h/2: half its mean height under the ground. The seismic force of 0.1 times the weight
  // drives by its lever about the centre over the radius.
  const double xe = std::sqrt(84.0), hq = std::sqrt(79.0) - 4, g = 18;
  struct Case {
    const char* name;
    float width;               // greatest slice width
    std::vector<double> mean;  // each slice's mean edge height, left to right
  } cases[] = {
      {"two slices", 9.2f, {3, 3}},
      {"four slices", 4.6f, {hq / 2, (hq + 6) / 2, (hq + 6) / 2, hq / 2}},
  };
  for (const Case& k : cases) {
    Ground ground = Level(static_cast<float>(g), 10, 0);
    CDTQ_ZTWD z(&ground);
    z.m_fTuTiaoKuanDu = k.width;
    Quake(ground, 0.1f);
    ASSERT_FLOAT_EQ(CDTQ_ZTWD_Base::DiZhenXiShu(ground), 0.1f);
    z.Cal_AnQuanXiShu(0, 4, 10);
    const double b = 2 * xe / k.mean.size();
    double W = 0, Wy = 0;
    for (double h : k.mean) W += g * h * b, Wy += g * h * b * (-h / 2);
    const double yg = Wy / W;
    EXPECT_NEAR(z.m_fSumW, W, 1e-3 * W) << k.name;
    // The earthquake leaves the centroid of the mass in the moment sums.
    EXPECT_NEAR(z.m_fSumWY, yg, 1e-3) << k.name;
    EXPECT_NEAR(z.m_fSumWX, 0, 1e-3) << k.name;
    const double P = 0.1 * W * (4 - yg) / 10;
    EXPECT_NEAR(z.m_fDiZhen_XiaHuaLi, P, 1e-3 * P) << k.name;
  }
  // A seismic site whose coefficient comes to 0 still finds the centroid, and drives nothing; a
  // site without earthquake leaves the sums as they grew.
  struct Site {
    const char* name;
    int huanJing;
    bool centroid;
  } sites[] = {{"seismic, coefficient 0", 2, true}, {"no earthquake", 0, false}};
  for (const Site& t : sites) {
    Ground ground = Level(static_cast<float>(g), 10, 0);
    Quake(ground, 0);
    ground.m_nHuanJing = t.huanJing;
    CDTQ_ZTWD z(&ground);
    z.m_fTuTiaoKuanDu = 9.2f;
    z.Cal_AnQuanXiShu(0, 4, 10);
    const double b = xe, W = 2 * g * 3 * b, Wy = W * (-1.5);
    EXPECT_FLOAT_EQ(z.m_fDiZhen_XiaHuaLi, 0) << t.name;
    const double expected = t.centroid ? Wy / W : Wy;
    EXPECT_NEAR(z.m_fSumWY, expected, 1e-3 * std::fabs(expected)) << t.name;
  }
}

TEST(SlipCircle, VerticalSidesAndSurchargesJoinTheSums) {
  // A circle whose ends lie below the ground closes the body by two vertical sides carrying cohesion.
  Ground level = Level(18, 15, 0);
  CDTQ_ZTWD z(&level);
  z.Cal_AnQuanXiShu(0, -2, 8);
  EXPECT_NEAR(z.m_fGuDu_Ti1 + z.m_fGuDu_Ti2, 2 * 15 * 2, 1e-3);
  // A load on the ground adds its weight to the slices below it.
  Ground stepped = Stepped(18, 15, 20);
  stepped.slopeAtOrigin = true;
  CDTQ_ZTWD q(&stepped);
  const float K0 = q.Cal_AnQuanXiShu(-1, 3, 8);
  const float P0 = q.m_fZongXiaHuaLi;
  // 20 kPa from x = 2 to 4 on a level slope segment starting at the step.
  SlopeLoad(stepped, 2, 2, 20);
  const float K1 = q.Cal_AnQuanXiShu(-1, 3, 8);
  EXPECT_LT(K1, K0);
  const double xm = 3, a = std::asin((xm + 1) / 8.0);
  EXPECT_NEAR(q.m_fZongXiaHuaLi - P0, 40 * std::sin(a), 0.5);
}

TEST(SlipCircle, CirclesThroughTheWallAndWithoutDrivingAreRejected) {
  CDTQ_ZhongLi w;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 10, w.m_PoXian[0].m_fDy = 0;
  CDTQ_ZTWD z(&w);
  ASSERT_GE(slip_test::CornerCount(*z.m_pDTQ), 3);
  EXPECT_FLOAT_EQ(z.Cal_AnQuanXiShu(0.5f, -3, 2), CDTQ_ZTWD::kThroughWall);
  EXPECT_FLOAT_EQ(z.Cal_AnQuanXiShu(0, 100, 1), CDTQ_ZTWD::kNoDriving);
}

// A block wall 2 m wide, top at y = 0 and base at y = -5, level fill behind it and the ground in
// front falling from 3 m below the top.
struct WallCircle {
  const char* what;
  float xc, yc, R;
  int through;  // 1 rejected; 2 valued, the body's own strength holding it far above the rest
};

class SlipCircleAndWall : public ::testing::TestWithParam<WallCircle> {};

TEST_P(SlipCircleAndWall, OnlyACircleRunningInsideTheBodyIsRejected) {
  const WallCircle k = GetParam();
  Ground g({-50, 0, 0, 50}, {-10, -3, 0, 0}, {18, 5, 25});
  g.wallX = {0, 2, 2, 0}, g.wallY = {0, 0, -5, -5}, g.heelX = 2;
  CDTQ_ZTWD z(&g);
  const float K = z.Cal_AnQuanXiShu(k.xc, k.yc, k.R);
  if (k.through == 1) {
    EXPECT_FLOAT_EQ(K, CDTQ_ZTWD::kThroughWall) << k.what;
  } else if (k.through == 2) {
    EXPECT_GT(K, 1000) << k.what;
    EXPECT_NE(K, CDTQ_ZTWD::kThroughWall) << k.what;
  } else {
    EXPECT_LT(K, CDTQ_ZTWD::kThroughWall - 1) << k.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Corners, SlipCircleAndWall,
    ::testing::ValuesIn(std::vector<WallCircle>{
        // Through both bottom corners, the arc passing under the base: the wall slides with the soil.
        {"under the base through toe and heel", 1, 5, std::sqrt(101.0f), 0},
        // Through the toe corner only, on under the base and out behind the heel.
        {"through the toe corner, on under the base", 3, 10, std::sqrt(234.0f), 0},
        {"just under the base", 1, -3, 2.5f, 0},
        // Entering at the toe corner and leaving through the back face: no second crossing away from
        // a corner, so the circle is valued, and the arc through the body shears the body itself.
        {"from the toe corner through the back face", -3, 4, std::sqrt(90.0f), 2},
        {"across the base", 1, -3, 2.2f, 1},
    }));

TEST(SlipCircle, ASliceHoldingNoSoilStillShearsItsBase) {
  // The lowest point of the circle lands on the ground to the last bit, but the ground dips under
  // it by the rounding of 1.8 and 8.2: a sliver a few millimetres long whose arc middle lies on the
  // ground. No soil stands above its chord, so nothing drives, but its base still shears.
  Ground ground({-50, 50}, {-8.2f, -8.2f}, {18, 10, 30});
  CDTQ_ZTWD z(&ground);
  const float yc = 1.8f, R = 10, g = -8.2f;
  EXPECT_FLOAT_EQ(z.Cal_AnQuanXiShu(0, yc, R), CDTQ_ZTWD::kNoDriving);
  const double d = double(yc) - double(g), L = 2 * std::sqrt(double(R) * R - d * d);
  ASSERT_GT(L, 0.001);
  EXPECT_FLOAT_EQ(z.m_fSumW, 0);
  EXPECT_NEAR(z.m_fTu_KangLi, 10 * L, 0.01 * 10 * L);
}

TEST(SlipEarthquake, PrefabricatedWallsTakeThePlainFactorsOfTheirRecord) {
  // The seismic driving force of one circle, relative to the same wall in the plain setting: the
  // body and its centroid stay the same, so the ratio is that of the seismic coefficients.
  auto quake = [](CDTQ_Base& w, const std::function<void(CDTQ_Base&)>& set) {
    w.m_nBiaoZhun = BZ_TIELU, w.m_nDiJiTuLeiXing = 0, w.m_nHuanJing = 2, w.m_nLieDu = 2;
    w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 30, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 0;
    w.m_DiZhen.m_nD = 1, w.m_DiZhen.m_fZhongYao = 1.0f, w.m_DiZhen.m_fCz = 0.25f, w.m_DiZhen.m_nFenBu = 0;
    set(w);
    CDTQ_ZTWD z(&w);
  EXPECT_GE(slip_test::CornerCount(*z.m_pDTQ), 3);
    z.m_bDiZhen = 1;
    z.Cal_AnQuanXiShu(1, 4, w.Get_H_Qiang() + 7);
    return z.m_fDiZhen_XiaHuaLi;
  };
  struct Case {
    const char* name;
    std::function<void(CDTQ_Base&)> set;
    double prefab;      // ratio for a prefabricated wall
    bool castChanges;   // whether a cast cantilever's force changes
  } cases[] = {
      {"inverted trapezoid over the height", [](CDTQ_Base& w) { w.m_DiZhen.m_nFenBu = 1; }, 1.0, true},
      {"railway table entry", [](CDTQ_Base& w) { w.m_DiZhen.m_fCz_TL[0] = 0.5f; }, 1.0, true},
      {"highway grade table", [](CDTQ_Base& w) { w.m_nBiaoZhun = BZ_GONGLU, w.m_nGongLuDengJi = 0; }, 1.0, true},
      {"seismic adjustment 1.5", [](CDTQ_Base& w) { w.m_fDiZhenTiaoZheng = 1.5f; }, 1.5, false},
      {"record's fixed factor 1.2", [](CDTQ_Base& w) { w.m_DiZhen.m_fCanShu = 1.2f; }, 1.2, false},
  };
  auto none = [](CDTQ_Base&) {};
  CDTQ_XuanBi_ZP p0;
  CDTQ_XuanBi c0;
  const float prefab0 = quake(p0, none), cast0 = quake(c0, none);
  ASSERT_GT(prefab0, 1.0f);
  ASSERT_GT(cast0, 1.0f);
  for (const Case& k : cases) {
    CDTQ_XuanBi_ZP p;
    EXPECT_NEAR(quake(p, k.set) / prefab0, k.prefab, 1e-4) << k.name;
    CDTQ_XuanBi c;
    const float ratio = quake(c, k.set) / cast0;
    if (k.castChanges) EXPECT_GT(std::fabs(ratio - 1), 0.05) << k.name;
    else EXPECT_NEAR(ratio, 1, 1e-4) << k.name;
  }
}

std::string RunCommand(const std::string& cmd) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  pclose(p);
  return out;
}

TEST(SlipCircle, LeastFactorCircleOfAGravityWallDrawnAndAudited) {
  CDTQ_ZhongLi w;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 10, w.m_PoXian[0].m_fDy = 0;
  w.m_fDiJi_C = 10, w.m_fDiJi_Fai = 25, w.m_fTianTu_Fai = 30;
  CDTQ_ZTWD z(&w);
  ASSERT_GE(slip_test::CornerCount(*z.m_pDTQ), 3);
  z.m_nFangFa = 1;
  float xc, yc, R;
  const float K = Search_Grid(z, -4, 4, 0, 6, 1, 6, 16, 1, xc, yc, R);
  EXPECT_GT(K, 0.5f);
  EXPECT_LT(K, CDTQ_ZTWD::kThroughWall);
  // The least circle passes below the wall, and no neighbour of it is lower.
  for (float d : {-0.5f, 0.5f}) {
    const float k1 = z.Cal_AnQuanXiShu(xc, yc, R + d);
    EXPECT_GE(k1, K - 0.02f * K);
  }
  suite_test::TempDir dir("murus_ztwd");
  const std::string path = dir.File("ztwd.dxf");
  // Drawn as a load case's check draws it: the factor texts, then the slip surface.
  CBase_SGT c;
  c.New_MemDxf();
  c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c.Write_Tables();
  z.m_pSGT = &c;
  z.Set_XiShuYanSe();
  ASSERT_GT(z.Draw_HuaDongMian(c, 0, 0, xc, yc, R), 0);
  ASSERT_EQ(c.Write_MemDxf_To_File(path.c_str()), 1);
  c.Close();
  const std::string out = RunCommand(std::string(SUITE_SYSTEM_PYTHON) + " " + SUITE_TEST_DATA + "audit_dxf.py " + path);
  EXPECT_NE(out.find("AUDIT 0"), std::string::npos) << out;
  // In millimetres, the units of the sketches and result drawings it goes into.
  char arc[64];
  std::snprintf(arc, sizeof arc, "ARC %.4f", 1000 * R);
  EXPECT_NE(out.find(arc), std::string::npos) << out;
}

// Soil in three layers under a ground that steps down 3 m at x = 0, the top of the first at y = 0;
// each slice is weighed through the layers and sheared in the layer of its base.
struct Layer {
  double top, gama, c, fai;
};
const Layer kLayers[] = {{0, 17, 5, 32}, {-2, 20, 15, 22}, {-5, 19, 8, 8}};
const Layer& LayerOf(double y) {
  for (int i = 2; i > 0; --i)
    if (y < kLayers[i].top) return kLayers[i];
  return kLayers[0];
}
double LayeredColumn(double top, double base) {
  double w = 0;
  for (int i = 0; i < 3; ++i) {
    const double hi = std::min(top, kLayers[i].top), lo = std::max(base, i < 2 ? kLayers[i + 1].top : -1e9);
    if (hi > lo) w += kLayers[i].gama * (hi - lo);
  }
  return w;
}

void LayeredByHand(double xc, double yc, double R, double& fell, double& bishop) {
  auto ground = [](double x) { return x < 0 ? -3.0 : 0.0; };
  auto column = [&](double x) { return LayeredColumn(ground(x), yc - std::sqrt(R * R - (x - xc) * (x - xc))); };
  struct S { double W, a, c, tf, w; };
  std::vector<S> s;
  double T = 0, P = 0;
  // Slices also end where the circle crosses a layer boundary.
  std::vector<double> breaks{0};
  for (const double y : {-2.0, -5.0})
    if (R > std::fabs(yc - y))
      for (const double sgn : {-1.0, 1.0}) breaks.push_back(xc + sgn * std::sqrt(R * R - (yc - y) * (yc - y)));
  for (const auto& [p0, q0] : UnderGround(xc, yc, R, breaks, ground)) {
    const int n = static_cast<int>(std::ceil((q0 - p0) / 0.5));
    const double w = (q0 - p0) / n;
    for (int i = 0; i < n; ++i) {
      const double u = p0 + i * w;
      const double a1 = std::asin(std::clamp((u - xc) / R, -1.0, 1.0)), a2 = std::asin(std::clamp((u + w - xc) / R, -1.0, 1.0));
      const double a = (a1 + a2) / 2, xm = xc + R * std::sin(a), ym = yc - R * std::cos(a);
      if (ground(xm) <= ym) continue;
      const Layer& l = LayerOf(ym - 1e-4);
      const double tf = std::tan(l.fai * kPi / 180);
      const double W = (column(u + 0.0001) + column(u + w - 0.0001)) / 2 * w;
      s.push_back({W, a, l.c, tf, w});
      T += l.c * R * (a2 - a1) + W * std::cos(a) * tf;
      P += W * std::sin(a);
    }
  }
  fell = T / P;
  double K = fell;
  for (int it = 0; it < 200; ++it) {
    double t = 0;
    for (const S& q : s) t += (q.c * q.w + q.W * q.tf) / (std::cos(q.a) + q.tf * std::sin(q.a) / K);
    const double k = t / P;
    if (std::fabs(k - K) < 1e-7) break;
    K = k;
  }
  bishop = K;
}

// The three layers lie in the fill from its top at y = 0, over a foundation line far below them.
Ground LayeredFoundation() {
  Ground g = Stepped(17, 5, 32);
  g.fillLayers = {{{17, 5, 32}, 2}, {{20, 15, 22}, 3}, {{19, 8, 8}, 1000}};
  return g;
}

TEST(SlipLayers, LayeredFoundationAgainstSlicesByHand) {
  // Circles ending in each layer: the deeper ones reach the weak third layer.
  struct Case {
    float xc, yc, R;
  } cases[] = {{-1, 3, 5.5f}, {-1, 3, 7}, {-1, 3, 9}, {1, 4, 11}};
  for (const Case& k : cases) {
    Ground g = LayeredFoundation();
    CDTQ_ZTWD z(&g);
    double fell, bishop;
    LayeredByHand(k.xc, k.yc, k.R, fell, bishop);
    z.m_nFangFa = 0;
    EXPECT_NEAR(z.Cal_AnQuanXiShu(k.xc, k.yc, k.R), fell, 1e-3 * fell) << k.R;
    z.m_nFangFa = 1;
    EXPECT_NEAR(z.Cal_AnQuanXiShu(k.xc, k.yc, k.R), bishop, 0.01 * bishop) << k.R;
    // The layers matter: the top soil alone gives another factor.
    Ground top = LayeredFoundation();
    top.fillLayers.clear();
    CDTQ_ZTWD one(&top);
    one.m_nFangFa = 1;
    EXPECT_GT(std::fabs(one.Cal_AnQuanXiShu(k.xc, k.yc, k.R) - bishop), 0.02 * bishop) << k.R;
  }
}

TEST(SlipLayers, ASliceWeighsTheMeanOfItsEdgeColumnsOverItsWidth) {
  // The slice of the circle (0, 4, 10) whose base runs from x = 1 to x = 2 under the level part of
  // the layered ground: its base ends lie at 4 - sqrt(99) and 4 - sqrt(96), 0.94987 and 0.79796 m
  // into the third layer. Each edge column weighs 2 m of 17, 3 m of 20 and that part of 19; the
  // slice weighs their mean times its 1 m width. Under water at y = -1 each soil weighs 3 more
  // below the level and the pore water up to it is taken off (a building slope keeps it: the water
  // bears on its slice bases instead). A strip load of 20 kPa over half the slice adds 10.
  const double d1 = std::sqrt(99.0) - 9, d2 = std::sqrt(96.0) - 9;
  auto mean = [&](double a, double b) { return (a + b) / 2; };
  const double dry = mean(34 + 60 + 19 * d1, 34 + 60 + 19 * d2);
  const double sat = mean(17 + 20 + 69 + 22 * d1, 17 + 20 + 69 + 22 * d2);
  struct Case {
    const char* name;
    bool wet, slope, load;
    double W;
  } cases[] = {
      {"dry", false, false, false, dry},
      {"under water", true, false, false, sat - 10 * mean(4 + d1, 4 + d2)},
      {"building slope under water", true, true, false, sat},
      {"with a strip load", false, false, true, dry + 10},
  };
  for (const Case& k : cases) {
    Ground g = LayeredFoundation();
    g.slopeAtOrigin = true;
    if (k.wet) {
      g.m_nHuanJing = 1;
      for (auto& l : g.fillLayers) l.s.gamaF = l.s.gama - 7;
    }
    CDTQ_ZTWD z(&g);
    if (k.wet) g.m_fQiangDingBiaoGao = 0, g.m_fShuiWei_Wai = g.m_fShuiWei_Nei = -1;
    z.m_bJianZhuBianPo = k.slope;
    if (k.load) SlopeLoad(g, 1.5f, 1.5f, 20);
    const double down = 1.5 * std::acos(-1.0);
    const float t1 = static_cast<float>(down + std::asin(0.1)), t2 = static_cast<float>(down + std::asin(0.2));
    EXPECT_NEAR(z.Get_TuTiao_W(0, 4, 10, t1, t2), k.W, 2e-3) << k.name;
    EXPECT_NEAR(z.m_fSumW, k.W, 2e-3) << k.name;
  }
}

TEST(SlipLayers, OnlyBishopKeepsTheSlicesOfItsCircle) {
  // The ordinary method sums its slices as it cuts them; Bishop keeps each slice, whose driving
  // parts make the soil's driving force of the circle and whose bases lie along its arc.
  Ground g = LayeredFoundation();
  CDTQ_ZTWD z(&g);
  z.m_nFangFa = 0;
  z.Cal_AnQuanXiShu(-1, 3, 9);
  EXPECT_TRUE(z.m_arrTuTiao.empty());
  z.m_nFangFa = 1;
  z.Cal_AnQuanXiShu(-1, 3, 9);
  ASSERT_GT(z.m_arrTuTiao.size(), 10u);
  double P = 0;
  for (const auto& t : z.m_arrTuTiao) {
    P += t.driving;
    EXPECT_GT(t.alfa, -std::acos(-1.0) / 2);
    EXPECT_LT(t.alfa, std::acos(-1.0) / 2);
    EXPECT_GE(t.bishop, 0);
  }
  EXPECT_NEAR(P, z.m_fTu_XiaHuaLi, 1e-3 * std::fabs(P));
  // The low ground at the left end stands on the second layer.
  EXPECT_NEAR(z.m_arrTuTiao.front().fai, 22 * std::acos(-1.0) / 180, 1e-5);
}

TEST(SlipCircle, GroundTheCircleDoesNotReachLeavesItsSlicesAlone) {
  // The circle (12, 14, 10) lies under the 1:2 slope from (0, 0) to (20, 10) only. A level ground
  // in front of the slope that it never reaches must not change its factor: joined to the slope
  // into one chord from (-50, 0), the ground would read 8.9 m at the circle's middle instead of 6
  // and the slices would reach out under the air.
  struct Case {
    std::vector<float> x, y;
  } cases[] = {{{-50, 0, 20, 50}, {0, 0, 10, 10}}, {{-50, -5, 0, 20, 50}, {0, 0, 0, 10, 10}}};
  Ground bare({-50, 20, 50}, {-25, 10, 10}, {18, 10, 20});
  CDTQ_ZTWD ref(&bare);
  const float K = ref.Cal_AnQuanXiShu(12, 14, 10);
  ASSERT_LT(K, CDTQ_ZTWD::kThroughWall);
  for (const Case& k : cases) {
    Ground g(k.x, k.y, {18, 10, 20});
    CDTQ_ZTWD z(&g);
    EXPECT_NEAR(z.Cal_AnQuanXiShu(12, 14, 10), K, 1e-5 * K) << k.x.size();
  }
}

TEST(SlipLayers, VerticalSidesCarryTheCohesionOfEachLayer) {
  Ground g = LayeredFoundation();
  g.px = {-50, 50}, g.py = {0, 0};
  CDTQ_ZTWD z(&g);
  // Sides from y = -1 (centre level) up: 1 m of the first layer; from -6: 2, 3 and 1 m of the three.
  EXPECT_NEAR(z.Get_GuDu_Ti(0, -1), 5, 1e-4);
  EXPECT_NEAR(z.Get_GuDu_Ti(0, -6), 5 * 2 + 15 * 3 + 8 * 1, 1e-3);
  EXPECT_NEAR(EdgeColumnWeight(z, 0, -6), 17 * 2 + 20 * 3 + 19 * 1, 1e-3);
}

// A wall model whose foundation is given in layers.
class LayeredGround : public CDTQ_ZhongLi {
 public:
  int Form_DiJiTu(float, int& n, CSlipcalTuCeng* rec) override {
    n = 2;
    if (!rec) return 1;
    rec[0].m_fHou = 1.5f, rec[0].m_fGama = 18, rec[0].m_fGama_Bao = 19, rec[0].m_fC = 2, rec[0].m_fFai = 20;
    rec[1].m_fHou = 1000, rec[1].m_fGama = 20, rec[1].m_fGama_Bao = 21, rec[1].m_fC = 40, rec[1].m_fFai = 30;
    return 1;
  }
};

TEST(SlipLayers, ColumnsComeFromTheWallModel) {
  // One fill and one foundation soil: the foundation soil of the model under the line.
  CDTQ_ZhongLi plain;
  plain.m_fDiJi_C = 10, plain.m_fDiJi_Fai = 25;
  CDTQ_ZTWD a(&plain);
  ASSERT_GE(slip_test::CornerCount(*a.m_pDTQ), 3);
  const float xa = 20, la = a.Get_DiJiXian_Y(xa);
  EXPECT_FLOAT_EQ(a.Get_C(xa, la - 1), 10);
  EXPECT_FLOAT_EQ(a.Get_Fai(xa, la - 30), 25);

  LayeredGround w;
  CDTQ_ZTWD z(&w);
  ASSERT_GE(slip_test::CornerCount(*z.m_pDTQ), 3);
  const float x = 20, line = z.Get_DiJiXian_Y(x);
  EXPECT_FLOAT_EQ(z.Get_C(x, line - 1), 2);
  EXPECT_FLOAT_EQ(z.Get_C(x, line - 2), 40);
  EXPECT_FLOAT_EQ(z.Get_Fai(x, line - 2), 30);
  z.Form_TuZhu(x, line - 2);
  ASSERT_EQ(z.m_nDiJiTuNum, 2);
  EXPECT_FLOAT_EQ(z.m_DiJiTu[1].m_fGama_Bao, 21);

  // Layered fill: the model's fill layers from the wall top down.
  CDTQ_ZhongLi f;
  f.m_bFenCengTianTu = 1, f.m_nTuCengNum = 2;
  f.m_TuCeng[0].m_fHou = 1, f.m_TuCeng[0].m_fC = 7;
  f.m_TuCeng[1].m_fHou = 50, f.m_TuCeng[1].m_fC = 3;
  CDTQ_ZTWD t(&f);
  ASSERT_GE(slip_test::CornerCount(*t.m_pDTQ), 3);
  EXPECT_FLOAT_EQ(t.Get_C(20, -0.5f), 7);
  EXPECT_FLOAT_EQ(t.Get_C(20, -1.5f), 3);
}

// The columns are asked of the model at every query: a soil the engineer changes between two
// queries at the same place is the one the second answers with, not the one asked before.
TEST(SlipLayers, EveryQueryAsksTheModelForItsColumnsAgain) {
  CDTQ_ZhongLi w;
  w.m_fDiJi_C = 10, w.m_fDiJi_Fai = 25;
  w.m_bFenCengTianTu = 1, w.m_nTuCengNum = 2;
  w.m_TuCeng[0].m_fHou = 1, w.m_TuCeng[0].m_fC = 7, w.m_TuCeng[0].m_fFai = 28;
  w.m_TuCeng[1].m_fHou = 50, w.m_TuCeng[1].m_fC = 3;
  CDTQ_ZTWD z(&w);
  ASSERT_GE(slip_test::CornerCount(*z.m_pDTQ), 3);
  const float x = 20, line = z.Get_DiJiXian_Y(x);
  ASSERT_FLOAT_EQ(z.Get_C(x, line - 1), 10);
  ASSERT_FLOAT_EQ(z.Get_C(x, -0.5f), 7);
  w.m_fDiJi_C = 30, w.m_fDiJi_Fai = 35, w.m_TuCeng[0].m_fC = 12, w.m_TuCeng[0].m_fFai = 22;
  EXPECT_FLOAT_EQ(z.Get_C(x, line - 1), 30);
  EXPECT_FLOAT_EQ(z.Get_Fai(x, line - 1), 35);
  EXPECT_FLOAT_EQ(z.Get_C(x, -0.5f), 12);
  EXPECT_FLOAT_EQ(z.Get_Fai(x, -0.5f), 22);
}

TEST(SlipFoundationLine, BaseBetweenToeAndHeelAndTheCrossSlopeBehind) {
  CDTQ_ZhongLi w;  // an inclined base: toe and heel at different levels
  w.m_fDiJi_C = 25, w.m_fTianTu_C = 5, w.m_fHengPoJiao = 10;
  CDTQ_ZTWD z(&w);
  ASSERT_GE(slip_test::CornerCount(*z.m_pDTQ), 3);
  const float tx = w.m_fZhiX, ty = w.m_fZhiY, hx = w.m_fZhongX, hy = w.m_fZhongY;
  ASSERT_GT(std::fabs(hy - ty), 0.05f);
  EXPECT_FLOAT_EQ(z.Get_DiJiXian_Y(tx - 3), ty);
  EXPECT_NEAR(z.Get_DiJiXian_Y((tx + hx) / 2), (ty + hy) / 2, 1e-4);
  EXPECT_NEAR(z.Get_DiJiXian_Y(hx + 5), hy + 5 * std::tan(Rad(10)), 1e-4);
  // Just under the higher end of the base, above the lowest corner: foundation soil, not fill.
  const float xe = hy > ty ? hx - 0.05f : tx + 0.05f, ye = z.Get_DiJiXian_Y(xe) - 0.02f;
  ASSERT_GT(ye, std::min(ty, hy));
  EXPECT_FLOAT_EQ(z.Get_C(xe, ye), 25);
  // Behind the heel the foundation rises with the cross slope.
  EXPECT_FLOAT_EQ(z.Get_C(hx + 5, hy + 0.5f), 25);
  EXPECT_FLOAT_EQ(z.Get_C(hx + 5, hy + 1.2f), 5);
  // A point is put on the line; a line above the ground is lowered to it.
  float y = 0;
  EXPECT_EQ(z.Get_DiJiXian_Y(hx + 5, y), 0);
  EXPECT_NEAR(y, hy + 5 * std::tan(Rad(10)), 1e-4);
  y = -50;
  EXPECT_EQ(z.Get_DiJiXian_Y(hx + 5, y), 1);
  w.m_fHengPoJiao = 60;
  y = -50;
  EXPECT_EQ(z.Get_DiJiXian_Y(hx + 20, y), 1);
  EXPECT_FLOAT_EQ(y, z.Get_DiMian_Y(hx + 20));
}

// A pile-plate wall: the ground in front lies at the top of the embedded part, 16 - 6 = 10 m
// below the top; under the pile itself the foundation begins at its tip, 16 m down, so the
// embedded pile is the body's, not the foundation soil's.
TEST(SlipFoundationLine, UnderAPilePlateWallTheFoundationBeginsAtThePilesTip) {
  CDTQ_ZhuangBan w;
  w.m_fZhuangChang = 16, w.m_fQianRuShenDu = 6;
  w.m_fDiJi_C = 25, w.m_fQiangTi_C = 3000, w.m_fHengPoJiao = 0;
  CDTQ_ZTWD z(&w);
  ASSERT_GE(slip_test::CornerCount(*z.m_pDTQ), 3);
  const float tx = w.m_fZhiX, hx = w.m_fZhongX, mid = (tx + hx) / 2;
  ASSERT_FLOAT_EQ(w.m_fZhiY, -10);
  EXPECT_FLOAT_EQ(z.Get_DiJiXian_Y(tx - 2), -10);
  EXPECT_FLOAT_EQ(z.Get_DiJiXian_Y(mid), -16);
  EXPECT_FLOAT_EQ(z.Get_DiJiXian_Y(hx + 2), -10);
  struct Case {
    float x, y, c;
  } cases[] = {{mid, -13, 3000}, {mid, -17, 25}, {tx - 2, -13, 25}, {hx + 2, -13, 25}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(z.Get_C(c.x, c.y), c.c) << c.x << " " << c.y;
  // The slice edges and the vertical sides read the same line: under the pile the embedded part
  // weighs as body (24.5 kN/m3) and holds the body's cohesion down to the tip, the foundation soil
  // (18 kN/m3, c 25) only below it; beside the pile the foundation starts at the ground in front.
  struct Column {
    float x, y, weight, side;
  } columns[] = {{mid, -18, 24.5f * 16 + 18 * 2, 3000 * 16 + 25 * 2},
                 {mid, -13, 24.5f * 13, 3000 * 13},
                 {hx + 2, -13, 19 * 10 + 18 * 3, 10 * 10 + 25 * 3}};
  w.m_fTianTu_C = 10, w.m_fTianTu_Gama = 19, w.m_fDiJi_Gama = 18;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 5, w.m_PoXian[0].m_fDy = 0;  // level fill behind the pile
  CDTQ_ZTWD s(&w);
  for (const Column& c : columns) {
    EXPECT_NEAR(EdgeColumnWeight(s, c.x, c.y), c.weight, 1e-2) << c.x << " " << c.y;
    EXPECT_NEAR(s.Get_GuDu_Ti(c.x, c.y), c.side, 1e-1) << c.x << " " << c.y;
  }
}

TEST(SlipCircle, AVerticalSideThroughTheWallTakesTheBodysCohesion) {
  // Level ground at 0, a 1 m wide wall body from 0 down to -3 at x 0..1: the side at x 0.5 from
  // -5 up crosses 2 m of soil (c 10) and 3 m of body.
  Ground g = Level(18, 10, 20);
  g.wallX = {0, 1, 1, 0}, g.wallY = {0, 0, -3, -3}, g.heelX = 1;
  g.m_fQiangTi_C = 500;
  CDTQ_ZTWD z(&g);
  EXPECT_NEAR(z.Get_GuDu_Ti(0.5f, -5), 10 * 2 + 500 * 3, 1e-2);
  EXPECT_NEAR(z.Get_GuDu_Ti(2, -5), 10 * 5, 1e-3);
}

TEST(SlipFoundationLine, FirstLayerOfABuildingSlopeWallReachesBelowTheToe) {
  // Behind the heel of a building-slope wall of type above 6 the first foundation layer keeps
  // its bottom at its depth below the toe while the line rises with the cross slope.
  for (const int standard : {BZ_TONGYONG, BZ_JIANZHU}) {
    LayeredGround w;
    w.m_nType = DTQ_MAOGAN, w.m_nBiaoZhun = standard, w.m_fHengPoJiao = 20;
    CDTQ_ZTWD z(&w);
  ASSERT_GE(slip_test::CornerCount(*z.m_pDTQ), 3);
    const float x = w.m_fZhongX + 10, line = z.Get_DiJiXian_Y(x), rise = line - w.m_fZhiY;
    ASSERT_GT(rise, 1);
    const float y = line - 1.5f - rise / 2;  // below the layer's own 1.5 m, above its thickened bottom
    EXPECT_FLOAT_EQ(z.Get_C(x, y), standard == BZ_JIANZHU ? 2 : 40) << standard;
    z.Form_TuZhu(x, line - 10);
    const float bottom = standard == BZ_JIANZHU ? line - 1.5f - rise : line - 1.5f;
    EXPECT_NEAR(line - z.m_DiJiTu[0].m_fHou, bottom, 1e-4f) << standard;
  }
}

TEST(SlipFoundationLine, BuriedToeOfACantileverIsFoundationSoil) {
  for (const bool cantilever : {true, false}) {
    CDTQ_XuanBi xb;
    CDTQ_ZhongLi zl;
    CDTQ_Base& w = cantilever ? static_cast<CDTQ_Base&>(xb) : static_cast<CDTQ_Base&>(zl);
    w.m_fDiJi_C = 25, w.m_fTianTu_C = 5, w.m_bMaiShen = 1, w.m_fMaiShen = 1;
    CDTQ_ZTWD z(&w);
  ASSERT_GE(slip_test::CornerCount(*z.m_pDTQ), 3);
    // In front of the toe, between the foundation line and the ground of the burial; the gravity
    // wall's outline does not honour a burial, so there the point lies in the air.
    EXPECT_FLOAT_EQ(z.Get_C(w.m_fZhiX - 1, w.m_fZhiY + 0.5f), cantilever ? 25 : 0) << cantilever;
    EXPECT_FLOAT_EQ(z.Get_C(w.m_fZhongX + 2, w.m_fZhiY + 0.5f), 5);  // behind the wall it stays fill
  }
}

TEST(SoilColumns, RecordAtADepthAndTheIntegralDownToIt) {
  // 2 m of 17 kN/m3 (c 5), 3 m of 20 (c 15), then 19 (c 8) without end.
  CSlipcalTuCeng col[3];
  const float hou[3] = {2, 3, 1}, gama[3] = {17, 20, 19}, c[3] = {5, 15, 8};
  for (int i = 0; i < 3; ++i) col[i].m_fHou = hou[i], col[i].m_fGama = gama[i], col[i].m_fC = c[i];
  struct Case {
    float depth;
    int id;
    float weight, cohesion;
  } cases[] = {
      {-1, 0, 0, 0},          {0, 0, 0, 0},
      {1, 0, 17, 5},          {2, 1, 34, 10},  // a boundary belongs to the record below
      {3.5f, 1, 64, 32.5f},   {5, 2, 94, 55},
      {20, 2, 94 + 19 * 15, 55 + 8 * 15},  // the last record reaches without end
  };
  for (const Case& k : cases) {
    EXPECT_EQ(CDTQ_ZTWD::Get_TuCengID(col, 3, k.depth), k.id) << k.depth;
    EXPECT_NEAR(CDTQ_ZTWD::Get_TuZhu_JiFen(col, 3, k.depth, 0), k.weight, 1e-3) << k.depth;
    EXPECT_NEAR(CDTQ_ZTWD::Get_TuZhu_JiFen(col, 3, k.depth, 2), k.cohesion, 1e-3) << k.depth;
  }
  EXPECT_EQ(CDTQ_ZTWD::Get_TuCengID(col, 0, 3), 0);
  EXPECT_FLOAT_EQ(CDTQ_ZTWD::Get_TuZhu_JiFen(col, 0, 3, 0), 0);
}

TEST(SoilColumns, ThePhreaticLevelSplitsTheRecordAcrossIt) {
  // The layered foundation from y = 0 down (2, 3 m, then without end), still water at a level.
  struct Case {
    float level;
    int records;
    float firstHou, firstGama;  // the first record after the split
  } cases[] = {
      {-1, 4, 1, 17},        // across the first layer: 1 m dry over 1 m saturated
      {-2, 3, 2, 17},        // on the boundary: nothing to split
      {-2.00005f, 3, 2, 17}, // across by less than 0.0001: not split
      {0.5f, 3, 2, 20},      // above the foundation: all of it saturated
  };
  for (const Case& k : cases) {
    Ground g = LayeredFoundation();
    std::swap(g.fillLayers, g.dijiLayers);
    g.line = 0, g.m_nHuanJing = 1;
    for (auto& l : g.dijiLayers) l.s.gamaF = l.s.gama - 7;  // saturated = unit weight + 3
    CDTQ_ZTWD z(&g);
    z.m_bShuiWei = 1, g.m_fQiangDingBiaoGao = 0, g.m_fShuiWei_Wai = g.m_fShuiWei_Nei = k.level;
    z.Form_TuZhu(5, -1);
    EXPECT_FLOAT_EQ(z.m_fShuiWeiX, k.level);
    ASSERT_EQ(z.m_nDiJiTuNum, k.records) << k.level;
    EXPECT_NEAR(z.m_DiJiTu[0].m_fHou, k.firstHou, 1e-4) << k.level;
    EXPECT_FLOAT_EQ(z.m_DiJiTu[0].m_fGama, k.firstGama) << k.level;
    EXPECT_FLOAT_EQ(z.m_DiJiTu[k.records - 1].m_fGama, 22) << k.level;  // the last one lies under water
    // The column weighs its dry part and its saturated part, less the pore water.
    const float y = -4, wet = std::min(k.level, 0.0f) - y;
    EXPECT_NEAR(EdgeColumnWeight(z, 5, y), CDTQ_ZTWD::Get_TuZhu_JiFen(z.m_DiJiTu, z.m_nDiJiTuNum, 4, 0) - 10 * wet, 1e-3);
  }
  Ground d = LayeredFoundation();
  std::swap(d.fillLayers, d.dijiLayers);
  d.line = 0;
  CDTQ_ZTWD dry(&d);
  dry.Form_TuZhu(5, -1);
  EXPECT_FLOAT_EQ(dry.m_fShuiWeiX, -10000);
  EXPECT_EQ(dry.m_nDiJiTuNum, 3);
  EXPECT_FLOAT_EQ(dry.Get_JinRunXian_Y(5), -100000);
}

TEST(SoilColumns, AFoundationLineAboveTheGroundIsLoweredToIt) {
  // Behind the heel a steep cross slope takes the foundation line above the level ground: the
  // foundation starts at the ground, and its first layer (1.5 m, c 2) lies under it.
  LayeredGround w;
  w.m_fHengPoJiao = 60;
  CDTQ_ZTWD z(&w);
  ASSERT_GE(slip_test::CornerCount(*z.m_pDTQ), 3);
  const float x = w.m_fZhongX + 8, g = z.Get_DiMian_Y(x);
  ASSERT_GT(z.Get_DiJiXian_Y(x), g + 1);
  EXPECT_FLOAT_EQ(z.Get_C(x, g - 1), 2);
  EXPECT_FLOAT_EQ(z.Get_Fai(x, g - 1), 20);
  EXPECT_FLOAT_EQ(z.Get_C(x, g - 2), 40);
  EXPECT_FLOAT_EQ(z.Get_Fai(x, g - 2), 30);
  EXPECT_NEAR(EdgeColumnWeight(z, x, g - 2), 18 * 1.5f + 20 * 0.5f, 1e-3);
}

// A 6 m slope at 1:1.5 from the toe (-9, -6) to the crest (0, 0), c-φ soil.
Ground Slope() { return Ground({-50, -9, 0, 50}, {-6, -6, 0, 0}, {18, 10, 20}); }
// The slope with water on it. The levels meet no face, so they meet at the heel, put at the toe:
// the phreatic line rises there from the front level to the back level, and under the face it
// reads the ground, as a line that follows the face would.
Ground WetSlope(float gamaF) {
  Ground g = Slope();
  g.fill.gamaF = g.diji.gamaF = gamaF;
  g.m_nHuanJing = 1, g.toeX = g.heelX = -9;
  return g;
}

// The slope above on an anchored wall whose one anchor is the given line: its design force F is
// the same for every part longer than its bonded length of 0.1 m.
slip_test::AnchoredGround AnchoredSlope(float x1, float y1, float x2, float y2, float free, float& F) {
  slip_test::AnchoredGround g({-50, -9, 0, 50}, {-6, -6, 0, 0}, {18, 10, 20});
  g.lines = {{x1, y1, x2, y2}};
  g.m_nMaoGanNum = 1, g.m_fZiYouDuan[0] = free, g.m_fMaoGuDuan[0] = 0.1f;
  F = g.Get_JinDai_Ti(0, 0, 0, 1, 0);
  return g;
}

TEST(SlipSearch, RadiusSearchFindsTheLeastOfAFineScanAndKeepsTheCurve) {
  Ground slope = Slope();
  CDTQ_ZTWD z(&slope);
  z.m_fBanJingBuChang = 1;
  float R = -1;
  int flag = 0;
  const float K = z.SouSuo_BanJing(-3, 6, 2, 20, R, flag);
  ASSERT_LT(K, CDTQ_ZTWD::kInvalid);
  float fine = 1e10f;
  for (float r = 2; r <= 20; r += 0.02f) {
    const float k = z.Cal_AnQuanXiShu(-3, 6, r);
    if (k < CDTQ_ZTWD::kInvalid) fine = std::min(fine, k);
  }
  EXPECT_LE(K, fine * 1.005f);
  EXPECT_NEAR(z.Cal_AnQuanXiShu(-3, 6, R), K, 1e-5);
  // The curve holds every valid radius tried on the coarse pass, the largest first at 999.
  ASSERT_GT(z.m_nQuXianNum, 5);
  EXPECT_FLOAT_EQ(z.m_fQuXianR[999], 20);
  EXPECT_NEAR(z.m_fQuXianK[999], z.Cal_AnQuanXiShu(-3, 6, 20), 1e-5);
  EXPECT_GT(z.m_fQuXianR[999], z.m_fQuXianR[999 - z.m_nQuXianNum + 1]);

  // A centre under the ground values nothing and leaves the radius alone.
  R = 7;
  EXPECT_EQ(z.SouSuo_BanJing(-20, -8, 2, 20, R, flag), CDTQ_ZTWD::kNoCircle);
  EXPECT_FLOAT_EQ(R, 7);
  // Only radii above 1 m are tried.
  EXPECT_EQ(z.SouSuo_BanJing(-3, 6, 0.2f, 1, R, flag), CDTQ_ZTWD::kNoCircle);
}

TEST(SlipSearch, AutomaticSearchIsNotWorseThanAFineGrid) {
  for (const int method : {0, 1}) {
    Ground slope = Slope();
    CDTQ_ZTWD z(&slope);
    z.m_nFangFa = method;
    z.m_fYuanXinBuChang = 1, z.m_fBanJingBuChang = 0.5f;
    float xc, yc, R;
    const float K = z.SouSuo_ZiDong(xc, yc, R);
    ASSERT_LT(K, CDTQ_ZTWD::kInvalid) << method;
    EXPECT_NEAR(z.Cal_AnQuanXiShu(xc, yc, R), K, 1e-4) << method;
    EXPECT_FLOAT_EQ(z.m_fKMin, K);
    EXPECT_GE(z.m_fKMax, K);
    // A fine grid of centres and radii over the region of every circle that can matter here.
    float fine = 1e10f;
    for (float x = -10; x <= 2; x += 0.5f)
      for (float y = 0; y <= 12; y += 0.5f)
        for (float r = std::max(1.5f, y - 0.5f); r <= y + 9; r += 0.2f) {
          const float k = z.Cal_AnQuanXiShu(x, y, r);
          if (k < CDTQ_ZTWD::kInvalid) fine = std::min(fine, k);
        }
    EXPECT_LE(K, fine * 1.005f) << method << " search " << K << " at (" << xc << ", " << yc << ") R " << R;
    EXPECT_GT(K, 0.5f * fine);
  }
}

TEST(SlipSearch, FactorsOfTheGridAreColouredByTheirPlaceInTheRange) {
  Ground slope = Slope();
  CDTQ_ZTWD z(&slope);
  z.m_fYuanXinBuChang = 1, z.m_fBanJingBuChang = 0.5f;
  // The canvas already holds the axis letters when the search starts, as a load case's check draws it.
  CBase_SGT c;
  c.New_MemDxf();
  c.Draw_Text(1000, 200, 200, 0, "X");
  c.SetCurColor(3);
  z.m_pSGT = &c;
  float xc, yc, R;
  int edge;
  const float K = z.SouSuo_FanWei(-6, 2, -2, 6, xc, yc, R, edge);
  // Each centre's least factor is written as it is found, at the centre in millimetres, 0.2 of the
  // centre step high, in the pen the drawing has.
  std::vector<DxfText*> factors;
  DxfText* axis = nullptr;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_TEXT) continue;
    auto* t = static_cast<DxfText*>(e);
    if (std::string(t->m_strText.GetString()) == "X") {
      axis = t;
      continue;
    }
    float v = 0;
    ASSERT_EQ(t->GetNumber(v), 1) << t->m_strText.GetString();
    EXPECT_GE(v, K - 0.0005f);
    EXPECT_FLOAT_EQ(t->m_fHeight, 200);
    EXPECT_EQ(t->m_nColor, 3);
    // Centres of the grid, 1 m apart from (-6, 2).
    const float gx = (t->m_fX / 1000 + 6), gy = (t->m_fY / 1000 - 2);
    EXPECT_NEAR(gx, std::round(gx), 1e-3f);
    EXPECT_NEAR(gy, std::round(gy), 1e-3f);
    factors.push_back(t);
  }
  ASSERT_NE(axis, nullptr);
  ASSERT_FALSE(factors.empty());
  EXPECT_LE(factors.size(), 25u);
  EXPECT_EQ(std::string(c.GetCurColorText().GetString()), "3");
  // Coloured afterwards by their place between the least and the greatest factor: 10 for the
  // least, 200 for the greatest; the axis letter reads as no number and keeps its colour.
  const int axisColour = axis->m_nColor;
  ASSERT_EQ(z.Set_XiShuYanSe(), static_cast<int>(factors.size()));
  EXPECT_EQ(axis->m_nColor, axisColour);
  char least[32], greatest[32];
  std::snprintf(least, sizeof least, "%.3f", z.m_fKMin);
  std::snprintf(greatest, sizeof greatest, "%.3f", z.m_fKMax);
  for (DxfText* t : factors) {
    EXPECT_GE(t->m_nColor, 10);
    EXPECT_LE(t->m_nColor, 200);
    if (std::string(t->m_strText.GetString()) == least) {
      EXPECT_EQ(t->m_nColor, 10);
    }
    if (std::string(t->m_strText.GetString()) == greatest) {
      EXPECT_EQ(t->m_nColor, 200);
    }
  }
  c.Close();
}

TEST(SlipSearch, GridSearchReportsTheBorderOfItsBestCentre) {
  Ground slope = Slope();
  CDTQ_ZTWD z(&slope);
  z.m_fYuanXinBuChang = 1, z.m_fBanJingBuChang = 0.5f;
  float xc = 0, yc = 0, R = 0;
  int edge = 0;
  // A box far to the left of the slope: the least factor lies at its right border.
  const float K = z.SouSuo_FanWei(-30, 2, -24, 6, xc, yc, R, edge);
  ASSERT_LT(K, CDTQ_ZTWD::kInvalid);
  EXPECT_FLOAT_EQ(xc, -24);
  EXPECT_EQ(edge, yc >= 6 - 1e-4f ? 2 : 1);  // the top border outranks the right one
  // A box wholly under the ground has no valid centre and keeps the references.
  xc = 1, yc = 2, R = 3;
  EXPECT_EQ(z.SouSuo_FanWei(-30, -20, -24, -10, xc, yc, R, edge), CDTQ_ZTWD::kNoDriving);
  EXPECT_EQ(edge, -1);
  EXPECT_FLOAT_EQ(xc, 1);
  EXPECT_FLOAT_EQ(R, 3);
  // A range narrower than a step gives one column of centres at its lower bound.
  z.SouSuo_FanWei(-3.5f, 5, -3, 5.5f, xc, yc, R, edge);
  EXPECT_FLOAT_EQ(xc, -3.5f);
  EXPECT_FLOAT_EQ(yc, 5);
}

TEST(SlipWater, StillWaterOverTheWholeSlopeLeavesTheBuoyantWeight) {
  // Levels above the crest on both sides: every slice weighs γ' = γsat - 10 and no water is held
  // above the front level, so the factor is that of a dry slope of the buoyant unit weight.
  for (const int method : {0, 1}) {
    Ground w = WetSlope(9), d = Slope();
    d.fill.gama = d.diji.gama = 9;
    CDTQ_ZTWD wet(&w), dry(&d);
    wet.m_bShuiWei = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Wai = w.m_fShuiWei_Nei = 2;
    wet.m_nFangFa = dry.m_nFangFa = method;
    for (const float R : {8.0f, 11.0f}) EXPECT_NEAR(wet.Cal_AnQuanXiShu(-3, 6, R), dry.Cal_AnQuanXiShu(-3, 6, R), 1e-4);
  }
  // A level below the toe changes nothing.
  Ground w = WetSlope(9), d = Slope();
  w.diji.gamaF = -1;
  CDTQ_ZTWD low(&w), dry(&d);
  low.m_bShuiWei = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Wai = w.m_fShuiWei_Nei = -20;
  EXPECT_FLOAT_EQ(low.Cal_AnQuanXiShu(-3, 6, 10), dry.Cal_AnQuanXiShu(-3, 6, 10));
  EXPECT_FLOAT_EQ(dry.Get_JinRunXian_Y(0), -100000);
}

TEST(SlipWater, SeepageTowardsTheToeByHand) {
  // Front level at the toe, back level at the crest: the phreatic line follows the face, the
  // soil under it weighs γ' and the water above the front level is carried as weight (unless the
  // engine is told to leave that water out).
  for (const int held : {1, 0}) {
    Ground g = WetSlope(10);  // γsat 20
    CDTQ_ZTWD z(&g);
    z.m_bShuiWei = 1, g.m_fQiangDingBiaoGao = 0, g.m_fShuiWei_Wai = -6, g.m_fShuiWei_Nei = 0;
    z.m_bShuiZhong = held;
    const float xc = -3, yc = 6, R = 11;
    const double K = z.Cal_AnQuanXiShu(xc, yc, R);

    auto ground = [](double x) { return x < -9 ? -6.0 : (x > 0 ? 0.0 : -6.0 + (x + 9) * 6 / 9); };
    auto base = [&](double x) { return yc - std::sqrt(std::max(0.0, R * R - (x - xc) * (x - xc))); };
    const double tf = std::tan(20 * kPi / 180);
    double T = 0, P = 0;
    struct S { double cb, N, a; };
    std::vector<S> sl;
    for (const auto& [p0, q0] : UnderGround(xc, yc, R, {-9, 0}, ground)) {
      const int n = static_cast<int>(std::ceil((q0 - p0) / 0.5));
      const double w = (q0 - p0) / n;
      for (int i = 0; i < n; ++i) {
        const double u = p0 + i * w, x1 = u + 0.0001, x2 = u + w - 0.0001;
        const double a1 = std::asin(std::clamp((u - xc) / R, -1.0, 1.0)), a2 = std::asin(std::clamp((u + w - xc) / R, -1.0, 1.0));
        const double a = (a1 + a2) / 2, xm = xc + R * std::sin(a), ym = yc - R * std::cos(a);
        if (ground(xm) <= ym) continue;
        const double W = 10 * (std::max(0.0, ground(x1) - base(x1)) + std::max(0.0, ground(x2) - base(x2))) / 2 * w;
        auto water = [&](double x) { return std::max(0.0, ground(x) - std::max(-6.0, base(x))); };
        const double Q = held * 10 * (water(x1) + water(x2)) / 2 * w;
        T += 10 * R * (a2 - a1) + (W + Q) * std::cos(a) * tf;
        P += (W + Q) * std::sin(a);
        sl.push_back({10 * w, (W + Q) * tf, a});
      }
    }
    EXPECT_NEAR(K, T / P, 2e-3 * T / P) << held;
    // Bishop carries the held water in every pass, not only in the pass that slices the circle:
    // without it the factor would read as if no water seeped towards the toe (3.16 for 2.08 here).
    double Kb = T / P;
    for (int it = 0; it < 500; ++it) {
      double t = 0;
      for (const S& s : sl) t += std::max(0.0, (s.cb + s.N) / (tf * std::sin(s.a) / Kb + std::cos(s.a)));
      const double k = t / P;
      const bool done = std::fabs(k - Kb) < 0.01 * k || std::fabs(k - Kb) < 0.01;
      Kb = k;
      if (done) break;
    }
    CDTQ_ZTWD bishop = z;
    bishop.m_nFangFa = 1;
    EXPECT_NEAR(bishop.Cal_AnQuanXiShu(xc, yc, R), Kb, 0.01 * Kb) << held;
    // With the seepage carried, lowering the back level drains the slope and raises the factor.
    if (!held) continue;
    g.m_fShuiWei_Nei = -6;
    EXPECT_GT(z.Cal_AnQuanXiShu(xc, yc, R), K);
  }
}

TEST(SlipWater, BuildingSlopeTakesThePoreWaterOffTheFrictionOnly) {
  // The seepage slope above on a building slope: slices keep their saturated weight in the
  // driving force and lose the pore water, from the toe level to the back level, in the friction.
  for (const int method : {0, 1}) {
    Ground g = WetSlope(10);  // γsat 20
    CDTQ_ZTWD z(&g);
    z.m_bShuiWei = 1, g.m_fQiangDingBiaoGao = 0, g.m_fShuiWei_Wai = -6, g.m_fShuiWei_Nei = 0;
    z.m_bJianZhuBianPo = 1;
    z.m_nFangFa = method;
    const float xc = -3, yc = 6, R = 11;
    const double K = z.Cal_AnQuanXiShu(xc, yc, R);
    auto ground = [](double x) { return x < -9 ? -6.0 : (x > 0 ? 0.0 : -6.0 + (x + 9) * 6 / 9); };
    auto base = [&](double x) { return yc - std::sqrt(std::max(0.0, R * R - (x - xc) * (x - xc))); };
    const double tf = std::tan(20 * kPi / 180);
    struct S { double cb, cL, N, D, a; };
    std::vector<S> sl;
    std::vector<std::pair<double, double>> cuts;  // each slice as (start, width)
    for (const auto& [p0, q0] : UnderGround(xc, yc, R, {-9, 0}, ground)) {
      const int n = static_cast<int>(std::ceil((q0 - p0) / 0.5));
      for (int i = 0; i < n; ++i) cuts.push_back({p0 + i * (q0 - p0) / n, (q0 - p0) / n});
    }
    for (const auto& [u, w] : cuts) {
      const double x1 = u + 0.0001, x2 = u + w - 0.0001;
      const double a1 = std::asin(std::clamp((u - xc) / R, -1.0, 1.0)), a2 = std::asin(std::clamp((u + w - xc) / R, -1.0, 1.0));
      const double a = (a1 + a2) / 2, xm = xc + R * std::sin(a), ym = yc - R * std::cos(a);
      if (ground(xm) <= ym) continue;
      const double W = 20 * (std::max(0.0, ground(x1) - base(x1)) + std::max(0.0, ground(x2) - base(x2))) / 2 * w;
      const double level = std::min(xm <= -9 ? -6.0 : (xm >= 0 ? 0.0 : -6.0 + (xm + 9) * 6 / 9), ground(xm));
      const double bx = R * (std::sin(a2) - std::sin(a1));
      const double U = level > ym ? 10 * (level - ym) * bx : 0;
      sl.push_back({10 * w, 10 * R * (a2 - a1), std::max(0.0, W - U) * tf, W * std::sin(a), a});
    }
    double T = 0, P = 0;
    for (const S& s : sl) T += s.cL + s.N * std::cos(s.a), P += s.D;
    double Kh = T / P;
    if (method == 1) {
      // Bishop from the ordinary factor until two passes agree within 1 %.
      for (int it = 0; it < 500; ++it) {
        double t = 0;
        for (const S& s : sl) t += std::max(0.0, (s.cb + s.N) / (tf * std::sin(s.a) / Kh + std::cos(s.a)));
        const double k = t / P;
        if (std::fabs(k - Kh) < 0.01 * k || std::fabs(k - Kh) < 0.01) { Kh = k; break; }
        Kh = k;
      }
    }
    EXPECT_NEAR(K, Kh, 0.01 * Kh) << method;
    // Saturated driving without the buoyancy of the general rule: a lower factor than that rule's.
    CDTQ_ZTWD general = z;
    general.m_bJianZhuBianPo = 0;
    EXPECT_LT(K, general.Cal_AnQuanXiShu(xc, yc, R));
  }
}

struct IntervalCase {
  float xa, ya, xb, yb;
  int has;
  float x1, x2;
};

class SlipInterval : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(SlipInterval, PartOfAGroundSegmentOverTheLowerArc) {
  // Circle centre (0, 10), radius 10: the lower arc runs from (-10, 10) through (0, 0) to (10, 10).
  const IntervalCase k = GetParam();
  const CDTQ_ZTWD_Base z;
  float x1 = 0, x2 = 0;
  ASSERT_EQ(z.Get_TuTiao_FanWei(k.xa, k.ya, k.xb, k.yb, 0, 10, 10, x1, x2), k.has);
  if (k.has) {
    EXPECT_NEAR(x1, k.x1, 1e-3);
    EXPECT_NEAR(x2, k.x2, 1e-3);
  }
}

const float kC = static_cast<float>(std::sqrt(75.0));
INSTANTIATE_TEST_SUITE_P(Table, SlipInterval,
                         ::testing::Values(IntervalCase{-20, 5, 20, 5, 1, -kC, kC},   // two crossings
                                           IntervalCase{-20, 5, 0, 5, 1, -kC, 0},     // one, ending inside
                                           IntervalCase{0, 5, 20, 5, 1, 0, kC},       // one, starting inside
                                           IntervalCase{-20, 0, 20, 0, 0, 0, 0},      // touching the bottom
                                           IntervalCase{-3, 5, 3, 5, 1, -3, 3},       // inside, below the centre
                                           IntervalCase{-3, -1, 3, -1, 0, 0, 0},      // under the arc
                                           IntervalCase{-20, 12, 20, 12, 1, -10, 10}, // above the circle
                                           IntervalCase{20, 5, 30, 5, 0, 0, 0}));     // beside it

TEST(SlipCircle, SlicesEndWhereTheArcLeavesTheGround) {
  // Touching level ground at its lowest point only: no sliding body.
  Ground ground = Level(18, 10, 20);
  CDTQ_ZTWD z(&ground);
  EXPECT_EQ(z.Cal_AnQuanXiShu(0, 10, 10), CDTQ_ZTWD::kNoDriving);
  // A circle whose ends leave the ground on the arc has no vertical sides; one whose ends lie
  // under the ground has both.
  z.Cal_AnQuanXiShu(0, 5, 10);
  EXPECT_FLOAT_EQ(z.m_fGuDu_Ti1 + z.m_fGuDu_Ti2, 0);
  z.Cal_AnQuanXiShu(0, -2, 10);
  EXPECT_NEAR(z.m_fGuDu_Ti1, 10 * 2, 1e-3);
  EXPECT_NEAR(z.m_fGuDu_Ti2, 10 * 2, 1e-3);
}

TEST(SlipDrawing, EachGroundSegmentOverTheArcGetsItsArc) {
  CDTQ_ZTWD_Base z;
  z.Set_PoXian({-50, 0, 50}, {5, 5, 5});
  CBase_SGT c;
  c.New_MemDxf();
  // Two ground segments over the arc: two arcs; no part of the arc under the ground: none.
  EXPECT_EQ(z.Draw_HuaDongMian(c, 0, 0, 0, 10, 10), 2);
  EXPECT_EQ(z.Draw_HuaDongMian(c, 0, 0, 0, 20, 10), 0);
  z.Set_PoXian({-50, 50}, {5, 5});
  EXPECT_EQ(z.Draw_HuaDongMian(c, 0, 0, 0, 10, 10), 1);
  c.Close();
}

// A gravity wall on level ground with c-φ foundation soil, for the per-case check.
void DressForStability(CDTQ_ZhongLi& w) {
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 10, w.m_PoXian[0].m_fDy = 0;
  w.m_fZTWD_CanShu1 = 0.5f;  // the slice width of a bare engine
  w.m_fDiJi_C = 10, w.m_fDiJi_Fai = 25, w.m_fTianTu_Fai = 30;
}

std::string ReadGbkStrictly(const std::string& path) {
  const std::string raw = suite_test::ReadFile(path);
  EXPECT_TRUE(enc::IsValidGbk(raw));
  return enc::GbkToUtf8(raw);
}

// The circle is drawn over the outline the engine holds: after a search, the break points of the
// circles it valued stay among the vertices, so the arc is drawn in a piece between each.
TEST(SlipDrawing, TheCircleFoundIsDrawnOverTheOutlineTheSearchLeft) {
  CDTQ_ZhongLi w;
  DressForStability(w);
  CDTQ_ZTWD searched(&w);
  float xc, yc, R;
  ASSERT_GT(searched.SouSuo_ZiDong(xc, yc, R), 0);
  int inside = 0;  // held vertices under the arc that the outline as given lacks
  for (int i = 0; i < searched.m_nPtNum; ++i) {
    const float x = searched.m_fPtX[i];
    const bool given = std::any_of(searched.m_PoXianX.begin(), searched.m_PoXianX.end(),
                                   [&](float g) { return std::fabs(g - x) < 1e-5f; });
    if (!given && x > xc - R + 0.001f && x < xc + R - 0.001f) ++inside;
  }
  ASSERT_GT(inside, 0);
  CDTQ_ZTWD fresh(&w);
  CBase_SGT c;
  c.New_MemDxf();
  const int pieces = fresh.Draw_HuaDongMian(c, 0, 0, xc, yc, R);
  ASSERT_GT(pieces, 0);
  EXPECT_EQ(searched.Draw_HuaDongMian(c, 0, 0, xc, yc, R), pieces + inside);
  c.Close();
}

// The case's drawing is the wall as the engineer drew it (its own sketch, the prefabricated walls
// their full-scale elevation), the axes at the origin and the circle, in the book's text style.
TEST(StabilityCase, TheDrawingShowsTheWallsOwnSketchTheAxesAndTheCircle) {
  wall_test::WorkFolder wf;
  struct Row {
    const char* what;
    std::function<std::unique_ptr<CDTQ_Base>()> wall;
    std::function<void(CDTQ_Base&, CBase_SGT&)> sketch;
  };
  auto stable = [](CDTQ_Base& w) {
    w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 10, w.m_PoXian[0].m_fDy = 0;
    w.m_fZTWD_CanShu1 = 0.5f;
    w.m_fDiJi_C = 10, w.m_fDiJi_Fai = 25, w.m_fTianTu_Fai = 30;
    w.m_nZTWD_MuBiao = 2, w.m_fYuanXinX = -1, w.m_fYuanXinY = 5, w.m_fBanJing = w.Get_H_Qiang() + 6;
  };
  const Row rows[] = {
      {"gravity wall",
       [&] {
         auto w = std::make_unique<CDTQ_ZhongLi>();
         stable(*w);
         return std::unique_ptr<CDTQ_Base>(std::move(w));
       },
       [](CDTQ_Base& w, CBase_SGT& c) { Draw_Sketch_DTQ(&w, &c); }},
      {"prefabricated cantilever wall",
       [&] {
         auto w = std::make_unique<CDTQ_XuanBi_ZP>();
         stable(*w);
         return std::unique_ptr<CDTQ_Base>(std::move(w));
       },
       [](CDTQ_Base& w, CBase_SGT& c) { static_cast<CDTQ_XuanBi_ZP&>(w).Draw_JianTu(&c, 0, 0, 1002.0f); }},
  };
  for (const Row& row : rows) {
    std::unique_ptr<CDTQ_Base> w = row.wall();
    CDTQ_JiSuan j;
    ASSERT_EQ(j.ZhengTi_Slipcal_YanSuan(w.get(), 0, 1, "ztwd1.dxf"), j.m_bWD_OK) << row.what;
    CBase_SGT d;
    ASSERT_EQ(d.Read_FileDxf_To_Mem(wf.File("ztwd1.dxf").c_str()), 1) << row.what;
    EXPECT_NE(d.FindStyle("HZ"), nullptr) << row.what;
    std::vector<std::string> drawn;
    int arcs = 0, ground = 0;
    for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType == DXF_TEXT) drawn.push_back(static_cast<DxfText*>(e)->m_strText.GetString());
      if (e->m_nType == DXF_ARC && std::fabs(static_cast<DxfArc*>(e)->m_fR - 1000 * w->m_fBanJing) < 1) ++arcs;
      if (std::string(e->m_strLayer.GetString()) == "GROUND" || std::string(e->m_strLayer.GetString()) == "WALL") ++ground;
    }
    EXPECT_GT(arcs, 0) << row.what;
    EXPECT_EQ(ground, 0) << row.what << ": no outline of the engine's own";
    // Every text of the axes and of the wall's sketch is on the drawing.
    CBase_SGT e;
    e.New_MemDxf();
    Draw_Axis(w.get(), &e);
    row.sketch(*w, e);
    int texts = 0;
    for (DxfEntity* x = e.m_pHead; x; x = x->m_pNext) {
      if (x->m_nType != DXF_TEXT) continue;
      ++texts;
      const std::string t = static_cast<DxfText*>(x)->m_strText.GetString();
      const auto at = std::find(drawn.begin(), drawn.end(), t);
      EXPECT_NE(at, drawn.end()) << row.what << ": " << t;
      if (at != drawn.end()) drawn.erase(at);
    }
    EXPECT_GT(texts, 2) << row.what;
  }
}

TEST(StabilityCase, GivenCircleIsValuedDrawnJudgedAndKeptPerCase) {
  wall_test::WorkFolder wf;
  CDTQ_ZhongLi w;
  DressForStability(w);
  CDTQ_ZTWD z(&w);
  ASSERT_GE(slip_test::CornerCount(*z.m_pDTQ), 3);
  float gx, gy, gR;
  Search_Grid(z, -4, 4, 0, 6, 2, 6, 16, 2, gx, gy, gR);  // some circle that passes under the wall
  w.m_nZTWD_MuBiao = 2, w.m_fYuanXinX = gx, w.m_fYuanXinY = gy, w.m_fBanJing = gR;
  const float expected = z.Cal_AnQuanXiShu(gx, gy, gR);
  ASSERT_LT(expected, CDTQ_ZTWD::kThroughWall);

  struct Row {
    float required;
    int ok;
    const char* line;
  };
  for (const Row& row : {Row{expected - 0.1f, 1, "整体稳定验算满足:  最小安全系数="},
                         Row{expected + 0.1f, 0, "整体稳定验算不满足:  最小安全系数="}}) {
    CDTQ_JiSuan j;
    const std::string book = wf.File("book.txt");
    j.m_pFile = std::fopen(book.c_str(), "wb");
    j.m_fWD_K_Req = row.required;
    j.m_nCurGK = 2;
    EXPECT_EQ(j.ZhengTi_Slipcal_YanSuan(&w, 0, 3, "ztwd3.dxf"), row.ok);
    std::fclose(j.m_pFile);
    EXPECT_NEAR(j.m_fWD_K, expected, 1e-5);
    EXPECT_FLOAT_EQ(j.m_fWD_K_ZuHe[2], j.m_fWD_K);
    EXPECT_FLOAT_EQ(j.m_fWD_R, gR);
    const std::string t = ReadGbkStrictly(book);
    EXPECT_NE(t.find("(三) 整体稳定验算\n"), std::string::npos) << t;
    EXPECT_EQ(t.find("最不利滑动面"), std::string::npos);  // a given circle is not a search result
    char circle[128];
    std::snprintf(circle, sizeof circle, "      圆心: (%.5f,%.5f)\n      半径     = %.5f(m)\n", gx, gy, gR);
    EXPECT_NE(t.find(circle), std::string::npos) << t;
    EXPECT_NE(t.find(row.line), std::string::npos) << t;
    char sums[128];
    std::snprintf(sums, sizeof sums, "       总的抗滑力    \t = %.3f(kN)\n", z.m_fZongKangLi);
    EXPECT_NE(t.find(sums), std::string::npos) << t;
    EXPECT_FALSE(suite_test::ReadFile(wf.File("ztwd3.dxf")).empty());
  }
}

// The wall dressed for the check with a given circle that passes under it; the circle's factor.
float DressWithAGivenCircle(CDTQ_ZhongLi& w) {
  DressForStability(w);
  CDTQ_ZTWD z(&w);
  EXPECT_GE(slip_test::CornerCount(*z.m_pDTQ), 3);
  float gx, gy, gR;
  Search_Grid(z, -4, 4, 0, 6, 2, 6, 16, 2, gx, gy, gR);
  w.m_nZTWD_MuBiao = 2, w.m_fYuanXinX = gx, w.m_fYuanXinY = gy, w.m_fBanJing = gR;
  return z.Cal_AnQuanXiShu(gx, gy, gR);
}

// The slip-circle drawing goes in whole or not at all: where something else already stands under
// its name, the check still judges the circle and no half-written drawing is left beside it.
TEST(StabilityCase, SlipCircleDrawingThatCannotBePutInPlaceLeavesNoTemporaryFile) {
  wall_test::WorkFolder wf;
  CDTQ_ZhongLi w;
  const float K = DressWithAGivenCircle(w);
  const std::string blocked = wf.File("ztwd2.dxf");
  ASSERT_TRUE(std::filesystem::create_directory(blocked));
  CDTQ_JiSuan j;
  j.m_fWD_K_Req = K - 0.1f;
  EXPECT_EQ(j.ZhengTi_Slipcal_YanSuan(&w, 0, 1, "ztwd2.dxf"), 1);
  EXPECT_TRUE(std::filesystem::is_directory(blocked));
  for (const auto& f : std::filesystem::directory_iterator(wf.File("")))
    EXPECT_NE(f.path().extension(), ".tmp") << f.path();
}

TEST(StabilityCase, TheBookGetsTheSameLinesAndTheVerdictInItsColour) {
  struct Book : CRTF {
    std::string text;
    int InsertTextV(const char* fmt, va_list args) override {
      char buf[2000];
      std::vsnprintf(buf, sizeof buf, fmt, args);
      text += buf;
      return 1;
    }
  };
  wall_test::WorkFolder wf;
  CDTQ_ZhongLi w;
  const float K = DressWithAGivenCircle(w);
  for (const bool ok : {true, false}) {
    CDTQ_JiSuan j;
    Book book;
    j.m_pRTF = &book;
    j.m_fWD_K_Req = ok ? K - 0.1f : K + 0.1f;
    const std::string text = wf.File("book.txt");
    j.m_pFile = std::fopen(text.c_str(), "wb");
    EXPECT_EQ(j.ZhengTi_Slipcal_YanSuan(&w, 0, 1, "ztwd1.dxf"), ok ? 1 : 0);
    std::fclose(j.m_pFile);
    // Every result line of the text file stands in the book in the same order.
    const std::string t = ReadGbkStrictly(text);
    size_t at = 0;
    for (const char* key : {"(一) 整体稳定验算\n", "      圆心: (", "      半径     = ", "      安全系数 = ",
                            "       总的下滑力    \t = ", "       筋带的抗滑力  \t = "}) {
      const size_t pos = book.text.find(key, at);
      ASSERT_NE(pos, std::string::npos) << key << "\n" << book.text;
      const size_t end = book.text.find('\n', pos);
      EXPECT_NE(t.find(book.text.substr(pos, end - pos)), std::string::npos) << book.text.substr(pos, end - pos);
      at = pos + 1;
    }
    char verdict[160];
    std::snprintf(verdict, sizeof verdict, ok ? "\t\x01" "02整体稳定验算满足:  最小安全系数=%.3f ≥ %.3f\n"
                                              : "\t\x01" "06整体稳定验算不满足:  最小安全系数=%.3f < %.3f\n",
                  K, j.m_fWD_K_Req);
    EXPECT_NE(book.text.find(verdict), std::string::npos) << book.text;
  }
}

TEST(StabilityCase, AutomaticTargetReportsTheSearchAndTheWorstCase) {
  wall_test::WorkFolder wf;
  CDTQ_ZhongLi w;
  DressForStability(w);
  w.m_nZTWD_MuBiao = 0, w.m_nZuHeNum = 2;
  w.m_ZuHe[0].m_strZuHeMing = "组合A", w.m_ZuHe[1].m_strZuHeMing = "组合B";
  CDTQ_JiSuan j;
  float xc, yc, R, K;
  const std::string book = wf.File("auto.txt");
  FILE* fp = std::fopen(book.c_str(), "wb");
  EXPECT_EQ(j.ZhengTi_Slipcal_JiSuan(&w, nullptr, fp, xc, yc, R, K, 0, 0, 0), 1);
  CDTQ_ZTWD z(&w);
  ASSERT_GE(slip_test::CornerCount(*z.m_pDTQ), 3);
  EXPECT_NEAR(z.Cal_AnQuanXiShu(xc, yc, R), K, 1e-5);
  float gx, gy, gR;
  EXPECT_LE(K, 1.005f * Search_Grid(z, -6, 4, 0, 8, 1, 4, 16, 0.5f, gx, gy, gR));
  j.m_fWD_K_ZuHe[0] = 1.4f, j.m_fWD_K_ZuHe[1] = 1.1f;
  j.m_fWD_K = 9.9f;  // a factor no combination has: any write-back shows
  EXPECT_EQ(j.Out_Result_Worst_Slipcal(&w, 4, fp), 1);
  std::fclose(fp);
  const std::string t = ReadGbkStrictly(book);
  EXPECT_NE(t.find("   最不利滑动面:\n"), std::string::npos);
  EXPECT_NE(t.find("(四) 整体稳定验算\n\n    整体稳定验算最不利为：组合2(组合B)\n"), std::string::npos) << t;
  // The summary reports the worst case and leaves the last case checked as it was.
  EXPECT_FLOAT_EQ(j.m_fWD_K, 9.9f);
  // The least factor against the item's required one, in the verdict's colour; without
  // combinations the first one's name with no factor found, satisfied.
  for (const float required : {1.1f, 1.3f}) {
    w.m_fZTWD_AnQuan = required;
    for (const int n : {2, 0}) {
      w.m_nZuHeNum = n;
      const std::string out = wf.File("worst.txt");
      FILE* f = std::fopen(out.c_str(), "wb");
      EXPECT_EQ(j.Out_Result_Worst_Slipcal(&w, 2, f), 1);
      std::fclose(f);
      const float K = n ? 1.1f : 100000;
      char v[160];
      std::snprintf(v, sizeof v,
                    K < required ? "      整体稳定验算不满足:  最小安全系数=%.3f < %.3f\n"
                                 : "      整体稳定验算满足:  最小安全系数=%.3f >= %.3f\n",
                    K, required);
      const std::string u = ReadGbkStrictly(out);
      EXPECT_NE(u.find(n ? "组合2(组合B)" : "组合1(组合A)"), std::string::npos) << u;
      EXPECT_NE(u.find(v), std::string::npos) << u;
    }
  }
}

TEST(StabilityCase, PhreaticLineThatTurnsBackStopsTheCase) {
  // A wall leaning far over its toe: the face rises from the toe (0, -4) to (3, 0), the back falls
  // from (4, 0) to the heel (1, -4). A front level at -1 meets the face at 2.25, a back level at
  // -3.9 the back at 1.075: the front crossing lies right of the back crossing.
  Ground leaning({-50, 50}, {0, 0}, {18, 10, 30});
  leaning.wallX = {3, 4, 1, 0}, leaning.wallY = {0, 0, -4, -4};
  leaning.line = -4, leaning.toeX = 0, leaning.heelX = 1, leaning.m_nHuanJing = 1;
  CDTQ_ZTWD z(&leaning);
  leaning.m_fQiangDingBiaoGao = 0, leaning.m_fShuiWei_Wai = -1, leaning.m_fShuiWei_Nei = -3.9f;
  EXPECT_NEAR(z.XQian(), 2.25f, 1e-5);
  EXPECT_NEAR(z.XHou(), 1.075f, 1e-5);
  int shown = 0;
  auto old = SetMessageBoxHandler([&shown](const CString&, const CString&, UINT) {
    ++shown;
    return IDOK;
  });
  EXPECT_EQ(z.Check_ShuiWeiXian(), 0);
  leaning.m_nHuanJing = 0;  // no water
  CDTQ_ZTWD dry(&leaning);
  EXPECT_EQ(dry.Check_ShuiWeiXian(), 1);
  SetMessageBoxHandler(old);
  EXPECT_EQ(shown, 1);
  // Levels on a gravity wall's faces cross it in order: the front on the face, the back on the back.
  wall_test::WorkFolder wf;
  CDTQ_ZhongLi w;
  DressForStability(w);
  CDTQ_ZTWD g(&w);
  ASSERT_GE(slip_test::CornerCount(*g.m_pDTQ), 3);
  float front = 0, back = 0;
  ASSERT_EQ(g.Get_ShuiWeiJiaoDian(-1, 0, front), 1);
  ASSERT_EQ(g.Get_ShuiWeiJiaoDian(-1, 1, back), 1);
  EXPECT_LT(front, back);
  ASSERT_EQ(g.Get_ShuiWeiJiaoDian(5, 0, front), 1);  // above the top: the top corners
  ASSERT_EQ(g.Get_ShuiWeiJiaoDian(5, 1, back), 1);
  float cx[100], cy[100];
  w.GetQiangJiaoDian(cx, cy);
  EXPECT_FLOAT_EQ(front, cx[0]);
  EXPECT_FLOAT_EQ(back, cx[1]);
  // Far below the base no face is met: result 0 and x 0.
  float x = 7;
  EXPECT_EQ(g.Get_ShuiWeiJiaoDian(-100, 0, x), 0);
  EXPECT_FLOAT_EQ(x, 0);
}

// A level meets the back face where the back stands: a spur rising from the heel slab is no
// part of the back face, nor is any edge before the toe part of the front face.
TEST(StabilityCase, WaterLevelsMeetTheFaceAndTheBackByTheirOwnEdges) {
  Ground g({-50, 50}, {0, 0}, {18, 10, 30});
  // Top face, top back, down the stem's back, out on the heel slab, up a spur, across it, down
  // the heel end, along the base to the toe, up the face.
  g.wallX = {0, 1, 1, 2, 2, 2.3f, 2.3f, 0};
  g.wallY = {0, 0, -3, -3, -2.5f, -2.5f, -4, -4};
  g.line = -4, g.toeX = 0, g.heelX = 2.3f, g.m_nHuanJing = 1;
  CDTQ_ZTWD z(&g);
  struct Case {
    float level;
    float front, back;
  } cases[] = {
      {-2.7f, 0, 1},      // the stem's back, not the spur (2) nor the heel end (2.3)
      {-3.5f, 0, 2.3f},   // below the heel slab: the heel end
      {-1, 0, 1},         // on the stem
      {0, 0, 1},          // at the top: the top corners
      {-5, 0, 2.3f},      // below the base: toe and the heel side
  };
  for (const Case& c : cases) {
    g.m_fQiangDingBiaoGao = 0, g.m_fShuiWei_Wai = g.m_fShuiWei_Nei = c.level;
    EXPECT_FLOAT_EQ(z.XQian(), c.front) << c.level;
    EXPECT_FLOAT_EQ(z.XHou(), c.back) << c.level;
  }
}

// A gravity wall that answers as a building-slope wall.
class SlopeWall : public CDTQ_ZhongLi {
 public:
  int IsJPDTQ() override { return 1; }
};

TEST(StabilityCase, BuildingSlopeGroundIsExtendedOnlyForTheSearch) {
  SlopeWall w;
  DressForStability(w);
  w.m_nPoXianNum = 2, w.m_PoXian[1].m_fDx = 3, w.m_PoXian[1].m_fDy = 1;
  CDTQ_ZhongLi plain;
  EXPECT_EQ(CDTQ_JiSuan::SetPoXian_ShuiPing(&plain, 5), 0);
  EXPECT_EQ(CDTQ_JiSuan::SetPoXian_ShuiPing(nullptr, 5), 0);
  int n = 0;
  float dx = 0, dy = 0;
  ASSERT_EQ(CDTQ_JiSuan::BackUps_Data_PoMianXian(&w, n, dx, dy, 1), 1);
  EXPECT_EQ(n, 2);
  EXPECT_FLOAT_EQ(dx, 3);
  ASSERT_EQ(CDTQ_JiSuan::SetPoXian_ShuiPing(&w, 1000), 1);
  EXPECT_EQ(w.m_nPoXianNum, 3);
  EXPECT_FLOAT_EQ(w.m_PoXian[2].m_fDx, 1000);
  EXPECT_FLOAT_EQ(w.m_PoXian[2].m_fDy, 0);
  CDTQ_JiSuan::BackUps_Data_PoMianXian(&w, n, dx, dy, 0);
  EXPECT_EQ(w.m_nPoXianNum, 2);

  // The automatic search leaves the user's slope line as it was.
  w.m_nZTWD_MuBiao = 0;
  CDTQ_JiSuan j;
  float xc, yc, R, K;
  EXPECT_EQ(j.ZhengTi_Slipcal_JiSuan(&w, nullptr, nullptr, xc, yc, R, K, 0, 0, 0), 1);
  EXPECT_LT(K, CDTQ_ZTWD::kInvalid);
  EXPECT_EQ(w.m_nPoXianNum, 2);
  EXPECT_FLOAT_EQ(w.m_PoXian[1].m_fDx, 3);
  EXPECT_FLOAT_EQ(w.m_PoXian[1].m_fDy, 1);
  // A full slope line takes no extension.
  w.m_nPoXianNum = CDTQ_Base::kMaxPoXian;
  EXPECT_EQ(CDTQ_JiSuan::SetPoXian_ShuiPing(&w, 1000), 0);
}

TEST(SlipLoads, ABuildingSlopesLoadsWeighAsEntered) {
  // A rise of 2 in 4 behind the wall, level beyond; one load at a time, its column height left
  // at a value no conversion gave, so that only the entered load can count.
  auto weight = [](const CHuanSuanTuZhu* load, int seg) {
    SlopeWall w;
    DressForStability(w);
    w.m_nPoXianNum = 2, w.m_PoXian[0].m_fDx = 4, w.m_PoXian[0].m_fDy = 2, w.m_PoXian[1].m_fDx = 30;
    w.m_PoXian[1].m_fDy = 0;
    w.m_PoXian[0].m_nTuZhuNum = w.m_PoXian[1].m_nTuZhuNum = 0;
    if (load) w.m_PoXian[seg].m_TuZhu[w.m_PoXian[seg].m_nTuZhuNum++] = *load;
    CDTQ_ZTWD z(&w);
  EXPECT_GE(slip_test::CornerCount(*z.m_pDTQ), 3);
    z.m_nFangFa = 0;
    EXPECT_LT(z.Cal_AnQuanXiShu(1, 4, w.Get_H_Qiang() + 7), CDTQ_ZTWD::kInvalid);
    return z.m_fSumW;
  };
  const float bare = weight(nullptr, 0), rise = std::sqrt(20.0f);
  struct Case {
    const char* name;
    int seg, kind;
    float value, at, width, added;
  } cases[] = {
      {"strip on the level", 1, 0, 20, 2, 1, 20},
      {"strip on the rise", 0, 0, 20, 1, 1, 20},
      {"strip cut at the segment's end", 0, 0, 20, rise - 0.5f, 2, 10},
      // A load over the whole segment ignores its place and width.
      {"whole segment", 0, 2, 10, 3, 0.5f, 10 * rise},
      // A line load is its force, on the rise as on the level.
      {"line load on the rise", 0, 1, 40, 1, 0, 40},
      {"line load on the level", 1, 1, 40, 2, 0, 40},
      // At the very end of its segment, where the slices of the next one begin, it still counts once.
      {"line load at the rise's end", 0, 1, 40, rise, 0, 40},
      {"line load at the level's start", 1, 1, 40, 0, 0, 40},
  };
  for (const Case& c : cases) {
    CHuanSuanTuZhu t;
    t.m_nLeiXing = c.kind, t.m_fQ = c.value, t.m_fP = c.value, t.m_fJuLi = c.at, t.m_fB0 = c.width;
    t.m_fH0 = 5;
    EXPECT_NEAR(weight(&t, c.seg) - bare, c.added, 0.02f) << c.name;
  }
}

// The slope line, and with it its loads, starts where the slope leaves the wall: at the back's top
// corner, short of it on the top by the entered distance, or down the back at the entered depth.
// A slice under the place the load then has carries it; were the start taken elsewhere the slice
// would miss it.
TEST(SlipLoads, TheSlopeLinesLoadsStartWhereTheSlopeLeavesTheWall) {
  struct Case {
    const char* name;
    int onBack;
    float distance, depth;
  } cases[] = {{"at the back's top corner", 0, 0, 0},
               {"on the top short of the back", 0, 1.2f, 0},
               {"down the back", 1, 0, 2}};
  for (const Case& c : cases) {
    Ground g({-50, 50}, {0, 0}, {18, 10, 25});
    // A wall high above the ground, its back's top corner at x = 3.
    g.wallX = {2.5f, 3, 3, 2.5f}, g.wallY = {1000, 1000, 999, 999};
    g.m_bPoQiQiangBei = c.onBack, g.m_fPoQiShiJuLi = c.distance, g.m_fPoQiShenDu = c.depth;
    const float start = c.onBack ? 3 + g.Get_X0Po(c.depth) : 3 - c.distance;
    // The back leans, so the depth moves the start well off the corner.
    if (c.onBack) {
      ASSERT_GT(std::fabs(g.Get_X0Po(c.depth)), 0.3f);
    }
    CDTQ_ZTWD z(&g);
    // The slice from start + 1.1 to start + 1.3 on a circle about (start, 10), radius 12.
    const float xc = start, yc = 10, R = 12;
    auto angle = [&](float x) { return 2 * 3.1415927f - std::acos((x - xc) / R); };
    const float t1 = angle(start + 1.1f), t2 = angle(start + 1.3f);
    const float bare = z.Get_TuTiao_W(xc, yc, R, t1, t2);
    SlopeLoad(g, 1, 0.5f, 20);  // 20 kPa from 1 m to 1.5 m along the slope line
    EXPECT_NEAR(z.Get_TuTiao_W(xc, yc, R, t1, t2) - bare, 20 * 0.2f, 1e-3f) << c.name;
  }
}

// The calculation sketch draws the given circle in its own millimetres, where its axes and the
// anchors are.
TEST(SlipDrawing, TheSketchDrawsTheGivenCircleAtItsOwnScale) {
  CDTQ_ZhongLi w;
  DressForStability(w);
  w.m_bZTWD = 1, w.m_nZTWD_MuBiao = 2, w.m_fYuanXinX = -2, w.m_fYuanXinY = 5, w.m_fBanJing = 12;
  CBase_SGT c;
  c.New_MemDxf();
  ASSERT_EQ(Draw_Slipcal_DTQ(&w, &c), 1);
  int arcs = 0;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_ARC) {
      const auto* a = static_cast<DxfArc*>(e);
      EXPECT_FLOAT_EQ(a->m_fR, 12000);
      EXPECT_FLOAT_EQ(a->m_fCX, -2000);
      EXPECT_FLOAT_EQ(a->m_fCY, 5000);
      ++arcs;
    }
  EXPECT_GT(arcs, 0);
}

TEST(StabilityCase, GivenCentreDrawsTheFactorOverTheRadius) {
  wall_test::WorkFolder wf;
  CDTQ_ZhongLi w;
  DressForStability(w);
  w.m_nZTWD_MuBiao = 3, w.m_fYuanXinX = -2, w.m_fYuanXinY = 5, w.m_fRMin = 6, w.m_fRMax = 14;
  CDTQ_JiSuan j;
  CBase_SGT c;
  c.New_MemDxf();
  float xc, yc, R, K;
  ASSERT_EQ(j.ZhengTi_Slipcal_JiSuan(&w, &c, nullptr, xc, yc, R, K, 0, 0, 0), 1);
  EXPECT_FLOAT_EQ(xc, -2);
  ASSERT_LT(K, CDTQ_ZTWD::kInvalid);
  EXPECT_GE(R, 6 - 0.5f);
  EXPECT_LE(R, 14 + 0.5f);
  const std::string path = wf.File("curve.dxf");
  ASSERT_EQ(c.Write_MemDxf_To_File(path.c_str()), 1);
  const std::string dxf = enc::GbkToUtf8(suite_test::ReadFile(path));
  EXPECT_NE(dxf.find("安全系数"), std::string::npos);
  EXPECT_NE(dxf.find("半径"), std::string::npos);
  // Without pairs there is no curve.
  CDTQ_ZTWD_Base z;
  EXPECT_EQ(z.Draw_QuXian(c), 0);
}

TEST(SlipReinforcement, PartsBeyondTheCircleHoldTheBodyBack) {
  // Circle (-3, 6) R 11 under the slope, which it meets at y = -1 at x = 5.49; the forces are in
  // tenths of the anchor's design force.
  const float xc = -3, yc = 6, R = 11;
  struct Row {
    const char* what;
    struct {
      float x1, y1, x2, y2, free;
    } line;
    int along;      // 0 along the arc, 1 along the line
    double force;
    int parts;      // drawn beyond the circle
  };
  const Row rows[] = {
      {"cut once in the bonded part", {2, -1, 20, -1, 1}, 0, 10, 1},
      {"the same along the line: the tangent component", {2, -1, 20, -1, 1}, 1, 10 * 7.0 / 11, 1},
      {"cut in the free length: the whole bonded part from its start", {7, -1, 20, -1, 3}, 1,
       10 * 7 / std::hypot(10.0, 7.0), 1},
      {"inside the body", {0, -2, 3, -2, 0}, 0, 0, 0},
      {"cut twice: a part at each end", {-20, 0, 20, 0, 0}, 0, 20, 2},
  };
  for (const Row& r : rows) {
    float F = 0;
    slip_test::AnchoredGround a = AnchoredSlope(r.line.x1, r.line.y1, r.line.x2, r.line.y2, r.line.free, F);
    a.m_nJinDaiZuoYong = r.along;
    ASSERT_GT(F, 1);
    const double force = r.force / 10 * F;
    CDTQ_ZTWD z(&a);
    ASSERT_EQ(z.m_nJinDaiNum, 1);
    EXPECT_NEAR(z.Cal_JinDaiLi(xc, yc, R), force, 1e-4 * F) << r.what;
    // Drawn: the whole line, and over it each part from its crossing to its outer end.
    CBase_SGT c;
    c.New_MemDxf();
    EXPECT_EQ(z.Draw_JinDai(c, 0, 500, xc, yc, R), r.parts) << r.what;
    int whole = 0, parts = 0;
    for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
      const auto* l = static_cast<DxfLine*>(e);
      ASSERT_EQ(e->m_nType, DXF_LINE);
      EXPECT_NEAR(l->m_fY1, 500 + 1000 * r.line.y1, 1e-2) << r.what;
      if (e->m_nColor == 2) {
        ++parts;
        // Beyond the circle, ending at an end of the bonded part.
        EXPECT_GE(std::hypot(l->m_fX1 / 1000 - xc, (l->m_fY1 - 500) / 1000 - yc), R - 1e-3) << r.what;
        EXPECT_TRUE(std::fabs(l->m_fX2 - 1000 * r.line.x2) < 1e-2 || std::fabs(l->m_fX2 - 1000 * r.line.x1) < 1e-2)
            << r.what;
      } else {
        ++whole;
      }
    }
    EXPECT_EQ(whole, 1) << r.what;
    EXPECT_EQ(parts, r.parts) << r.what;
    // The factor takes it as resistance.
    Ground slope = Slope();
    CDTQ_ZTWD bare(&slope);
    const float K0 = bare.Cal_AnQuanXiShu(xc, yc, R), K = z.Cal_AnQuanXiShu(xc, yc, R);
    EXPECT_NEAR(K, (bare.m_fZongKangLi + force) / bare.m_fZongXiaHuaLi, 1e-4) << r.what;
    EXPECT_NEAR(z.m_fJinDai_KangLi, force, 1e-4 * F) << r.what;
    EXPECT_GE(K, K0);
  }
}

TEST(SlipReinforcement, AnchorsOfTheModelAndTheIgnoreSetting) {
  CDTQ_MaoGan a;
  CDTQ_ZTWD z(&a);
  ASSERT_GE(slip_test::CornerCount(*z.m_pDTQ), 3);
  ASSERT_EQ(z.m_nJinDaiNum, a.m_nMaoGanNum);
  EXPECT_FLOAT_EQ(z.m_fJinDaiZiYouDuan[0], a.m_fZiYouDuan[0]);
  // The design force comes from the wall's own anchor capacity.
  const float x1 = z.m_fJinDaiX1[0], y1 = z.m_fJinDaiY1[0], x2 = z.m_fJinDaiX2[0], y2 = z.m_fJinDaiY2[0];
  EXPECT_FLOAT_EQ(z.Get_JinDai_Ti(0, x1, y1, x2, y2), a.Get_JinDai_Ti(0, x1, y1, x2, y2));
  EXPECT_NE(z.Get_JinDai_Ti(0, x1, y1, x2, y2), 10.0f);  // not the bare engine's fixed answer
  a.m_nJinDaiZuoYong = 2;
  z = CDTQ_ZTWD(&a);
  ASSERT_GE(slip_test::CornerCount(*z.m_pDTQ), 3);
  EXPECT_EQ(z.m_nJinDaiNum, 0);
  // A wall without reinforcement gives no force at all.
  CDTQ_ZhongLi g;
  z = CDTQ_ZTWD(&g);
  ASSERT_GE(slip_test::CornerCount(*z.m_pDTQ), 3);
  EXPECT_FLOAT_EQ(z.Get_JinDai_Ti(0, 0, 0, 1, 0), 0);
}
}  // namespace

namespace {

// ---------------------------------------------------------------- the item's slice settings

// The ordinary factor of a circle under the stepped ground of ByHand, sliced here with slices at
// most w wide; with against, a slice whose weight pulls against the sliding (sin α < 0) adds
// |W sin α| to the resistance instead of taking it off the driving force.
double OrdinaryByHand(float xc, float yc, float R, float gama, float c, float fai, double w, bool against) {
  const double tf = std::tan(fai * kPi / 180);
  auto ground = [](double x) { return x < 0 ? -3.0 : 0.0; };
  auto column = [&](double x) {
    const double base = yc - std::sqrt(R * R - (x - xc) * (x - xc));
    return std::max(0.0, gama * (ground(x) - base));
  };
  double T = 0, P = 0;
  for (const auto& [p0, q0] : UnderGround(xc, yc, R, {0}, ground)) {
    const int n = static_cast<int>(std::ceil((q0 - p0) / w));
    const double b = (q0 - p0) / n;
    for (int i = 0; i < n; ++i) {
      const double u = p0 + i * b;
      const double a1 = std::asin(std::clamp((u - xc) / R, -1.0, 1.0));
      const double a2 = std::asin(std::clamp((u + b - xc) / R, -1.0, 1.0));
      const double a = (a1 + a2) / 2, xm = xc + R * std::sin(a), ym = yc - R * std::cos(a);
      if (ground(xm) <= ym) continue;
      const double W = (column(u + 0.0001) + column(u + b - 0.0001)) / 2 * b;
      T += c * R * (a2 - a1) + W * std::cos(a) * tf;
      if (against && std::sin(a) < 0) T -= W * std::sin(a);
      else P += W * std::sin(a);
    }
  }
  return T / P;
}

TEST(SlipCircle, SliceWidthAndTheRuleForSlicesPullingBackByHand) {
  // The circle (−1, 3, 8) reaches well left of its centre, where the slices pull back.
  const float xc = -1, yc = 3, R = 8;
  struct Case {
    float width;
    int against;
  } cases[] = {{0.5f, 0}, {1.0f, 0}, {2.0f, 0}, {0.5f, 1}, {1.0f, 1}};
  for (const Case& c : cases) {
    Ground g = Stepped(19, 20, 25);
    CDTQ_ZTWD z(&g);
    z.m_nFangFa = 0, z.m_fTuTiaoKuanDu = c.width, z.m_nFuJiaoTuTiao = c.against;
    const double hand = OrdinaryByHand(xc, yc, R, 19, 20, 25, c.width, c.against);
    EXPECT_NEAR(z.Cal_AnQuanXiShu(xc, yc, R), hand, 1e-3 * hand) << c.width << " " << c.against;
  }
  // The rule matters on this circle, and so does the width.
  EXPECT_GT(OrdinaryByHand(xc, yc, R, 19, 20, 25, 0.5, false) - OrdinaryByHand(xc, yc, R, 19, 20, 25, 0.5, true),
            0.01);
  EXPECT_GT(std::fabs(OrdinaryByHand(xc, yc, R, 19, 20, 25, 0.5, false) -
                      OrdinaryByHand(xc, yc, R, 19, 20, 25, 2.0, false)),
            0.001);
}

TEST(StabilityCase, TheItemsSliceWidthAndPullBackRuleReachTheEngine) {
  // The item keeps the slice width and the rule its stability grid edits; the case's engine slices
  // with them. The reference engine is set by hand the same way.
  struct Case {
    int standard;  // the building slope takes Bishop, the general walls ordinary slices
    float width;
    int against;
  } cases[] = {{BZ_TONGYONG, 0.5f, 0}, {BZ_TONGYONG, 2.0f, 0}, {BZ_TONGYONG, 0.5f, 1}, {BZ_JIANZHU, 0.5f, 0},
               {BZ_JIANZHU, 2.0f, 0}};
  float gx, gy, gR;
  {
    CDTQ_ZhongLi w;
    DressForStability(w);
    CDTQ_ZTWD z(&w);
  ASSERT_GE(slip_test::CornerCount(*z.m_pDTQ), 3);
    Search_Grid(z, -4, 4, 0, 6, 2, 6, 16, 2, gx, gy, gR);  // some circle that passes under the wall
  }
  float K[5];
  int k = 0;
  for (const Case& c : cases) {
    CDTQ_ZhongLi w;
    DressForStability(w);
    w.m_nBiaoZhun = c.standard;
    w.m_fZTWD_CanShu1 = c.width, w.m_nZTWD_CanShu2 = c.against;
    CDTQ_ZTWD z(&w);
  ASSERT_GE(slip_test::CornerCount(*z.m_pDTQ), 3);
    z.m_fTuTiaoKuanDu = c.width, z.m_nFuJiaoTuTiao = c.against, z.m_nFangFa = c.standard == BZ_JIANZHU;
    const float expected = z.Cal_AnQuanXiShu(gx, gy, gR);
    ASSERT_LT(expected, CDTQ_ZTWD::kThroughWall);
    w.m_nZTWD_MuBiao = 2, w.m_fYuanXinX = gx, w.m_fYuanXinY = gy, w.m_fBanJing = gR;
    CDTQ_JiSuan j;
    float xc, yc, R, got;
    ASSERT_EQ(j.ZhengTi_Slipcal_JiSuan(&w, nullptr, nullptr, xc, yc, R, got, 0, 0, 0), 1);
    EXPECT_NEAR(got, expected, 1e-5) << c.standard << " " << c.width << " " << c.against;
    K[k++] = got;
  }
  EXPECT_GT(std::fabs(K[0] - K[1]), 1e-3);  // the width is not lost on the way
  EXPECT_GT(std::fabs(K[0] - K[2]), 1e-3);  // nor the rule
  EXPECT_GT(std::fabs(K[3] - K[4]), 1e-3);
}

// ---------------------------------------------------------------- Bishop's iteration

// Slices given by hand to the Bishop iteration, recorded as the pass that slices a circle at the
// ordinary factor records them.
struct HandSlices : CDTQ_ZTWD {
  // The iteration reads the recorded slices alone; the ground under them is never asked.
  static Ground& Any() {
    static Ground g = Level(18, 10, 30);
    return g;
  }
  HandSlices() : CDTQ_ZTWD(&Any()) { m_nFangFa = 1; }
  struct Hand {
    float W, alfa, fai;
  };
  std::vector<Hand> m_Hand;
  void Add(float W, float alfaDeg, float faiDeg) {
    m_Hand.push_back({W, static_cast<float>(Rad(alfaDeg)), static_cast<float>(Rad(faiDeg))});
  }
  float Ordinary() const {
    double T = 0, P = 0;
    for (const Hand& t : m_Hand) T += t.W * std::tan(t.fai) * std::cos(t.alfa), P += t.W * std::sin(t.alfa);
    return static_cast<float>(T / P);
  }
  void Record() {
    m_arrTuTiao.clear();
    const float K0 = Ordinary();
    for (const Hand& t : m_Hand) {
      const float m = std::tan(t.fai) * std::sin(t.alfa) / K0 + std::cos(t.alfa);
      // A slice that would lower the resistance holds nothing.
      m_arrTuTiao.push_back({m > 0 ? t.W * std::tan(t.fai) : 0, t.W * std::sin(t.alfa), t.alfa, t.fai});
    }
  }
  double BishopAt(double Ks) const {
    double T = 0, P = 0;
    for (const Hand& t : m_Hand) {
      const double m0 = std::tan(t.fai) * std::sin(t.alfa) / Ordinary() + std::cos(t.alfa);
      const double m = std::tan(t.fai) * std::sin(t.alfa) / Ks + std::cos(t.alfa);
      T += (m0 > 0 ? t.W * std::tan(t.fai) : 0) / m, P += t.W * std::sin(t.alfa);
    }
    return T / P;
  }
  float Iterate() {
    Record();
    return BishopIteration(0, 0, 1, Ordinary());
  }
};

TEST(SlipCircle, BishopThatRunsAwayFromASafeOrdinaryFactorRestartsFromIt) {
  // Two toe slices steep enough for m to change sign as the trial factor swings: from the
  // ordinary 1.844 the iteration swings 3.72, 1.71, 5.52, 1.57, 21.8, 1.44 and then collapses to
  // 0 on its seventh pass. The factor is then the Bishop pass at the ordinary factor, 3.722,
  // reported as not converged.
  HandSlices z;
  z.Add(20, -55, 47), z.Add(250, 39, 11.5f), z.Add(86, -61, 64), z.Add(26, 25, 10);
  const float K0 = z.Ordinary();
  EXPECT_NEAR(K0, 1.8440, 1e-3);
  auto told = [] {
    bool t = false;
    for (const JsMessage& m : MessageLog()) t = t || std::string(m.text.GetString()).find("迭代500次") != std::string::npos;
    return t;
  };
  ClearMessageLog();
  const float K = z.Iterate();
  EXPECT_NEAR(K, z.BishopAt(K0), 1e-3 * K);
  EXPECT_NEAR(K, 3.7222, 2e-3);
  EXPECT_TRUE(told());
  // An ordinary circle converges on its own fixed point, without the warning.
  HandSlices calm;
  calm.Add(100, 30, 30), calm.Add(50, -10, 30), calm.Add(80, 50, 30);
  ClearMessageLog();
  const float K1 = calm.Iterate();
  EXPECT_FALSE(told());
  EXPECT_NEAR(calm.BishopAt(K1), K1, 0.02 * K1);
}

}  // namespace
TEST(SlipFoundationLine, GroundInFrontFollowsTheToeAndTheBurialSwitch) {
  // Default walls: the cantilever's toe slab runs from (-2.3, -8.5) up to (-0.8, -8) before the
  // stem, with 1.5 m burial stored; the gravity wall's toe step tops out at -6 from x = -1.8 to -1.5.
  struct Case {
    bool cantilever, buried;
    float burial, x, ground;
  } cases[] = {
      {true, false, 1.5f, -3.3f, -8.5f},      // the stored depth alone buries nothing
      {true, false, 1.5f, -1.55f, -8.05f},    // over the toe slab there is no soil
      {true, true, 1.5f, -3.3f, -7},          // buried: level at the burial ...
      {true, true, 1.5f, -0.75f, -7},         // ... up to the stem at -0.7
      {false, false, 1, -1.6f, -6},           // the step of a gravity wall
      {false, true, 1, -1.4f, -5.6f},         // a gravity wall's burial is not honoured: the face
  };
  for (const Case& k : cases) {
    CDTQ_XuanBi xb;
    CDTQ_ZhongLi zl;
    CDTQ_Base& w = k.cantilever ? static_cast<CDTQ_Base&>(xb) : static_cast<CDTQ_Base&>(zl);
    w.m_bMaiShen = k.buried, w.m_fMaiShen = k.burial;
    CDTQ_ZTWD z(&w);
  ASSERT_GE(slip_test::CornerCount(*z.m_pDTQ), 3);
    EXPECT_NEAR(z.Get_DiMian_Y(k.x), k.ground, 2e-3) << k.cantilever << k.buried << " x " << k.x;
  }
  // Under the open face of the cantilever a column holds the toe slab only.
  CDTQ_XuanBi w;
  CDTQ_ZTWD z(&w);
  ASSERT_GE(slip_test::CornerCount(*z.m_pDTQ), 3);
  EXPECT_NEAR(EdgeColumnWeight(z, -1.55f, -8.5f), w.Get_QiangTi_Gama(0) * 0.45f, 0.05f);
}

TEST(SlipFoundationLine, GroundBehindStartsWhereTheSlopeLineStartsAndRunsOnAtItsEnd) {
  // On the top short of the back, on the back below the top, and the back switch without a depth.
  struct Case {
    int onBack;
    float depth, distance;
    float lastRise;
  } cases[] = {{0, 0, 0.3f, 0}, {1, 1.2f, 0.3f, 0}, {1, 0, 0.3f, 0}, {0, 0, 0, 0}, {0, 0, 0, 1}};
  for (const Case& k : cases) {
    CDTQ_ZhongLi w;
    w.m_bPoQiQiangBei = k.onBack, w.m_fPoQiShenDu = k.depth, w.m_fPoQiShiJuLi = k.distance;
    w.m_nPoXianNum = 2, w.m_PoXian[0].m_fDx = 3, w.m_PoXian[0].m_fDy = 2, w.m_PoXian[1].m_fDx = 4, w.m_PoXian[1].m_fDy = k.lastRise;
    CDTQ_ZTWD z(&w);
  ASSERT_GE(slip_test::CornerCount(*z.m_pDTQ), 3);
    float gx[200], gy[200];
    const int n = w.Get_PoXian_ZTWD(gx, gy);
    for (int i = 0; i + 1 < n; ++i) {
      if (gx[i] < 0 || gx[i] > 5) continue;
      // Halfway along each segment of the wall's own line behind the top, and on the last one's
      // run-on 20 m past its end.
      const float xm = gx[i + 1] > 100 ? gx[i] + 20 : (gx[i] + gx[i + 1]) / 2;
      const float ym = gy[i] + (gy[i + 1] - gy[i]) * (xm - gx[i]) / (gx[i + 1] - gx[i]);
      if (gx[i + 1] - gx[i] > 1e-4f) {
        EXPECT_NEAR(z.Get_DiMian_Y(xm), ym, 1e-3) << k.onBack << " " << k.depth << " x " << xm;
      }
    }
  }
}

// The abscissae of the outline after the break points of a circle.
std::vector<float> BreakXs(CDTQ_ZTWD& z, float xc, float yc, float R) {
  z.Form_FenTiaoDian(xc, yc, R);
  return std::vector<float>(z.m_fPtX, z.m_fPtX + z.m_nPtNum);
}

TEST(SlipWater, SlicesBreakWhereThePhreaticLineBends) {
  // A battered face from (-0.4, -4) to the top, the back down at x = 1, the base at -4 to x = 2.3.
  struct Case {
    float front, back, bend;
  } cases[] = {
      {-2, -1, -0.2f},    // the front level meets the face
      {-5, -1, -0.05f},   // from the toe below the base up to the back: it leaves the base
  };
  for (const Case& k : cases) {
    Ground g({-50, 50}, {0, 0}, {18, 10, 30});
    g.wallX = {0, 1, 1, 2, 2, 2.3f, 2.3f, -0.4f};
    g.wallY = {0, 0, -3, -3, -2.5f, -2.5f, -4, -4};
    g.line = -4, g.toeX = -0.4f, g.heelX = 2.3f, g.m_nHuanJing = 1;
    CDTQ_ZTWD z(&g);
    z.m_bShuiWei = 1, g.m_fQiangDingBiaoGao = 0, g.m_fShuiWei_Wai = k.front, g.m_fShuiWei_Nei = k.back;
    const std::vector<float> b = BreakXs(z, 0.5f, 3, 12);
    EXPECT_TRUE(std::any_of(b.begin(), b.end(), [&](float x) { return std::fabs(x - k.bend) < 1e-4f; })) << k.front;
  }
}

TEST(SlipFoundationLine, ToeLineBreaksTheSlicesWhereTheBurialIsSwitchedOn) {
  // Building slopes of every type and cantilever-type walls; a gravity wall of another standard not.
  struct Case {
    int standard, type, buried;
    bool breaks;
  } cases[] = {
      {BZ_JIANZHU, 13, 1, true}, {BZ_JIANZHU, 1, 1, true}, {BZ_JIANZHU, 13, 0, false},
      {0, DTQ_XUANBI, 1, true},  {0, 1, 1, false},
  };
  for (const Case& k : cases) {
    SlopeWall wall;
    CDTQ_XuanBi xb;
    CDTQ_Base& w = k.type == DTQ_XUANBI ? static_cast<CDTQ_Base&>(xb) : static_cast<CDTQ_Base&>(wall);
    w.m_nBiaoZhun = k.standard, w.m_nType = k.type, w.m_bMaiShen = k.buried, w.m_fMaiShen = 0.5f;
    CDTQ_ZTWD z(&w);
  ASSERT_GE(slip_test::CornerCount(*z.m_pDTQ), 3);
    // The lower arc meets the toe level 4 m in front of the toe.
    const std::vector<float> b = BreakXs(z, w.m_fZhiX, w.m_fZhiY + 3, 5);
    const bool found = std::any_of(b.begin(), b.end(), [&](float x) { return std::fabs(x - (w.m_fZhiX - 4)) < 1e-3f; });
    EXPECT_EQ(found, k.breaks) << k.standard << " type " << k.type << " burial " << k.buried;
  }
}

// The water's front crossing is raised to the buried ground in front only where the wall has that
// ground: a burial depth kept in the item while its switch is off builds no buried ground, and a
// crossing raised to it would stand 1.05 m above the toe slab, soil that is not there.
TEST(SlipWater, TheFrontCrossingStandsOnBuriedGroundOnlyWhereTheBurialIsOn) {
  for (const int buried : {0, 1}) {
    CDTQ_XuanBi w;
    w.m_fMaiShen = 1.5f, w.m_bMaiShen = buried, w.m_nHuanJing = 1;
    w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Wai = -8.05f, w.m_fShuiWei_Nei = -8.05f;
    CDTQ_ZTWD z(&w);
    z.Form_FenTiaoDian(2, 2, 12);
    const float raised = -(w.Get_H_Qiang() - w.m_fMaiShen);
    int above = 0;
    for (int i = 0; i < z.m_nPtNum; ++i)
      if (z.m_fPtX[i] > w.m_fZhiX + 1e-3f && z.m_fPtX[i] < 0 && std::fabs(z.m_fPtY[i] - raised) < 1e-3f) ++above;
    EXPECT_EQ(above > 0, buried == 1) << "burial switch " << buried;
  }
}

// The factor of a circle is the ratio of the totals it leaves, however large: only the passes that
// read a Bishop iteration's records again cap it at the no-driving sentinel. Level ground rising
// 5e-5 a metre, c = 20 kPa, φ = 0: the circle (0, 3) R 5 drives with P ≈ γ s/R · 2·4³/3 = 0.0077 kN
// against T = c·R·2·asin(0.8) = 185.5 kN.
TEST(SlipFactor, TheFactorIsTheRatioOfTheTotalsItLeaves) {
  Ground g({-50, 50}, {-0.0025f, 0.0025f}, {18, 20, 0});
  CDTQ_ZTWD z(&g);
  const float K = z.Cal_AnQuanXiShu(0, 3, 5);
  EXPECT_NEAR(z.m_fZongKangLi, 185.46, 0.05);
  EXPECT_NEAR(z.m_fZongXiaHuaLi, 0.0077, 0.0005);
  EXPECT_GT(K, CDTQ_ZTWD::kNoDriving);
  EXPECT_NEAR(K, z.m_fZongKangLi / z.m_fZongXiaHuaLi, 1e-3 * K);
  z.m_nFangFa = 1;
  EXPECT_FLOAT_EQ(z.Cal_AnQuanXiShu(0, 3, 5), CDTQ_ZTWD::kNoDriving);
}

// A circle that meets no ground leaves no sums of an earlier circle behind.
TEST(SlipFactor, ACircleWithoutSlicesLeavesEmptySums) {
  for (const int method : {0, 1}) {
    Ground slope = Slope();
    CDTQ_ZTWD z(&slope);
    z.m_nFangFa = method;
    ASSERT_LT(z.Cal_AnQuanXiShu(-3, 6, 11), CDTQ_ZTWD::kInvalid);
    ASSERT_GT(z.m_fZongXiaHuaLi, 1);
    EXPECT_FLOAT_EQ(z.Cal_AnQuanXiShu(0, 100, 1), CDTQ_ZTWD::kNoDriving) << method;
    EXPECT_FLOAT_EQ(z.m_fZongXiaHuaLi, 0) << method;
    EXPECT_FLOAT_EQ(z.m_fZongKangLi, 0) << method;
    EXPECT_FLOAT_EQ(z.m_fTu_KangLi, 0) << method;
  }
}

// The ground lines beside the slip surface run level at the height where their segment starts.
TEST(SlipDrawing, TheGroundBesideTheSurfaceRunsLevel) {
  CDTQ_ZTWD_Base z;
  z.Set_PoXian({-50, 0, 50}, {0, 0, 10});
  CBase_SGT c;
  c.New_MemDxf();
  ASSERT_GT(z.Draw_HuaDongMian(c, 0, 0, 3, 12, 13), 0);
  int beside = 0;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_LINE || e->m_nColor != 8) continue;
    const auto* l = static_cast<DxfLine*>(e);
    EXPECT_FLOAT_EQ(l->m_fY1, 0);
    EXPECT_FLOAT_EQ(l->m_fY2, 0);
    ++beside;
  }
  EXPECT_EQ(beside, 2);
  c.Close();
}

// Each reinforcement line is drawn whole and then its parts beyond the circle, line by line.
TEST(SlipReinforcement, EachLineIsDrawnThenItsParts) {
  Ground slope = Slope();
  slope.lines = {{2, -1, 20, -1}, {-20, 0, 20, 0}, {2, -2, 20, -2}};
  CDTQ_ZTWD z(&slope);
  z.m_fJinDaiZiYouDuan[0] = 1;
  CBase_SGT c;
  c.New_MemDxf();
  ASSERT_EQ(z.Draw_JinDai(c, 0, 0, -3, 6, 11), 4);
  std::string colours;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) colours += std::to_string(e->m_nColor);
  EXPECT_EQ(colours, "7272272");
  c.Close();
}

// The colour of a factor's text is its place in the range as the text reads it (three decimals):
// over 1.000 to 1.019 a step of 0.001 is one colour.
TEST(SlipSearch, AFactorsColourFollowsItsText) {
  struct Case {
    float K;
    int colour;
  } cases[] = {{1, 10}, {1.0004f, 10}, {1.0016f, 30}, {1.0184f, 190}, {1.0186f, 200}, {1.019f, 200}};
  CDTQ_ZTWD_Base z;
  CBase_SGT c;
  c.New_MemDxf();
  char text[32];
  for (const Case& k : cases) {
    std::snprintf(text, sizeof text, "%.3f", k.K);
    c.Draw_Text(0, 0, 200, 0, text);
  }
  z.m_pSGT = &c;
  z.m_fKMin = 1, z.m_fKMax = 1.019f;
  ASSERT_EQ(z.Set_XiShuYanSe(), 6);
  size_t i = 0;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) {
      ASSERT_LT(i, std::size(cases));
      EXPECT_EQ(e->m_nColor, cases[i].colour) << cases[i].K;
      ++i;
    }
  EXPECT_EQ(i, std::size(cases));
  c.Close();
}

// The searches reach 10 m behind the heel, the back bottom corner, even where the back leans into
// the fill so that its top corner lies farther out.
TEST(SlipSearch, TheRadiiReachTenMetresBehindTheHeel) {
  CDTQ_ZhongLi w;
  DressForStability(w);
  w.m_fBeiPo = -0.25f;
  CDTQ_ZTWD z(&w);
  float cx[100], cy[100];
  const int nc = w.GetQiangJiaoDian(cx, cy);
  const float farthest = *std::max_element(cx, cx + nc);
  ASSERT_LT(w.m_fZhongX, farthest - 1);
  EXPECT_FLOAT_EQ(z.HeelX(), w.m_fZhongX);
  // One centre: its first radius is the distance to (heel x + 10, the outline's least height).
  float x0, x1, y0, y1;
  ASSERT_EQ(z.Get_FanWei(1, 1, x0, y0, x1, y1), 1);
  float xc, yc, R;
  int edge;
  z.SouSuo_FanWei(-2, 4, -1.5f, 4.5f, xc, yc, R, edge);
  ASSERT_GT(z.m_nQuXianNum, 0);
  EXPECT_NEAR(z.m_fQuXianR[999], std::hypot(w.m_fZhongX + 10 - (-2), y0 - 4), 1e-4);
}

// What the searches ask of the radius search and of the grid, recorded: the greatest radius of
// every centre, and the boxes of the automatic search (whose first grid then finds nothing).
template <class E>
struct SearchBounds : E {
  using E::E;
  bool stopGrid = false;
  std::vector<std::vector<float>> boxes;
  std::vector<float> rmax;
  float SouSuo_FanWei(float x0, float y0, float x1, float y1, float& xc, float& yc, float& R, int& edge) override {
    if (!stopGrid) return E::SouSuo_FanWei(x0, y0, x1, y1, xc, yc, R, edge);
    boxes.push_back({x0, y0, x1, y1});
    edge = -1;
    return CDTQ_ZTWD_Base::kNoDriving;
  }
  float SouSuo_BanJing(float, float, float, float hi, float&, int& flag) override {
    rmax.push_back(hi);
    flag = -1;
    return CDTQ_ZTWD_Base::kNoCircle;
  }
};

// The bare engine's searches reach the far end of the outline's box, a wall's engine 10 m behind
// the heel: the first radius of a centre and the box of the automatic search's first grid.
TEST(SlipSearch, EachEngineBoundsItsSearchesByItsOwnFarPoint) {
  CDTQ_ZhongLi w;
  DressForStability(w);
  SearchBounds<CDTQ_ZTWD_Base> bare;
  SearchBounds<CDTQ_ZTWD> wall(&w);
  struct Case {
    const char* name;
    CDTQ_ZTWD_Base* z;
    std::function<void(float&, float&, float&, int&)> grid;
    std::vector<float>* rmax;
    std::function<void(float&, float&, float&)> automatic;
    bool* stop;
    std::vector<std::vector<float>>* boxes;
    float far;
  };
  float x0, y0, x1, y1;
  ASSERT_EQ(wall.Get_FanWei(1, 1, x0, y0, x1, y1), 1);
  ASSERT_GT(std::fabs(w.m_fZhongX + 10 - x1), 1);  // the two far points differ for the wall
  const Case cases[] = {
      {"bare", &bare, [&](float& x, float& y, float& r, int& e) { bare.SouSuo_FanWei(5, 15, 5.5f, 15.5f, x, y, r, e); },
       &bare.rmax, [&](float& x, float& y, float& r) { bare.SouSuo_ZiDong(x, y, r); }, &bare.stopGrid, &bare.boxes,
       20},
      {"wall", &wall, [&](float& x, float& y, float& r, int& e) { wall.SouSuo_FanWei(5, 15, 5.5f, 15.5f, x, y, r, e); },
       &wall.rmax, [&](float& x, float& y, float& r) { wall.SouSuo_ZiDong(x, y, r); }, &wall.stopGrid, &wall.boxes,
       w.m_fZhongX + 10},
  };
  // The bare engine's own outline rises from (0, 0) to (20, 10) between its two far points; a
  // heel at its origin would put the far point at 10.
  for (const Case& c : cases) {
    ASSERT_EQ(c.z->Get_FanWei(1, 1, x0, y0, x1, y1), 1) << c.name;
    float xc = 0, yc = 0, R = 0;
    int edge;
    c.grid(xc, yc, R, edge);
    ASSERT_EQ(c.rmax->size(), 1u) << c.name;  // a range narrower than the step: one centre
    EXPECT_NEAR(c.rmax->front(), std::hypot(c.far - 5, y0 - 15), 1e-4) << c.name;
    *c.stop = true;
    c.automatic(xc, yc, R);
    ASSERT_EQ(c.boxes->size(), 1u) << c.name;
    const float dx = c.far - x0, dy = y1 - y0;
    const std::vector<float> box{x0 - dx / 2, y0 + dy / 2, c.far - dx / 2, y1 + dy / 2};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(c.boxes->front()[i], box[i], 1e-4) << c.name << " " << i;
    EXPECT_FLOAT_EQ(xc, -5) << c.name;
    EXPECT_FLOAT_EQ(yc, 10) << c.name;
    EXPECT_FLOAT_EQ(R, 20) << c.name;
  }
}

// A slice's base shears in the soil at its own midpoint: the bottom slice of this circle lies
// 0.05 mm above a layer boundary and takes the upper layer's cohesion, so with φ = 0 the soil's
// resistance is c·R·(arc angle) of the upper layer alone.
TEST(SlipLayers, ABaseJustAboveABoundaryShearsInTheLayerAbove) {
  Ground g = Level(18, 10, 0);
  g.fillLayers = {{{18, 10, 0}, 2}, {{18, 50, 0}, 1000}};
  CDTQ_ZTWD z(&g);
  const float xc = 0.3f, R = 5.25f, yc = -2 + 0.00005f + R;
  const double a = std::sqrt(double(R) * R - double(yc) * yc);
  ASSERT_EQ(static_cast<int>(std::ceil(2 * a / 0.5)) % 2, 1);  // a middle slice at the bottom
  z.Cal_AnQuanXiShu(xc, yc, R);
  EXPECT_NEAR(z.m_fTu_KangLi, 10 * R * 2 * std::asin(a / R), 0.01);
}

// A part of a line that pulls against the arc tangent: the bare base counts its tangential
// component as it comes (negative), a wall's engine counts nothing along the line and the whole
// force along the arc. Crossing at the bottom of the circle (0, 0) R 5, outer end to the left.
TEST(SlipReinforcement, APartPullingAgainstTheTangentGivesNothing) {
  CDTQ_ZTWD_Base base;  // the bare base, with its fixed answers
  EXPECT_NEAR(base.Get_JinDai_KangLi(0, 0, 0, 5, 0, -5, -3, -5), -10, 1e-4);
  EXPECT_NEAR(base.Get_JinDai_KangLi(0, 0, 0, 5, 0, -5, 3, -5), 10, 1e-4);
  // The wall's engine, with an anchor of design force F.
  float F = 0;
  slip_test::AnchoredGround a = AnchoredSlope(0, -5, -3, -5, 0, F);
  a.m_nJinDaiZuoYong = 1;
  CDTQ_ZTWD z(&a);
  EXPECT_FLOAT_EQ(z.Get_JinDai_KangLi(0, 0, 0, 5, 0, -5, -3, -5), 0);
  EXPECT_NEAR(z.Get_JinDai_KangLi(0, 0, 0, 5, 0, -5, 3, -5), F, 1e-5 * F);
  a.m_nJinDaiZuoYong = 0;
  EXPECT_FLOAT_EQ(z.Get_JinDai_KangLi(0, 0, 0, 5, 0, -5, -3, -5), F);
}

// The bare base engine values a circle by its fixed answers alone, in one pass of its method:
// every slice weighs 10 kN, the soil has c = 10 kPa and φ = 20°, no water, no sides, no break
// points, under its default outline (level at 0 to x = 0, rising to 10 at x = 20). By hand:
// ordinary T = Σ 10·L + 10·tan 20°·cos α; Bishop at the untried factor (0.00001) T = Σ max(0,
// (10·b + 10·tan 20°)/m), m = tan 20°·sin α/0.00001 + cos α; P = Σ 10·sin α.
TEST(SlipCircle, TheBareBaseValuesACircleByItsFixedAnswers) {
  for (const int method : {0, 1}) {
    CDTQ_ZTWD_Base base;
    base.m_nFangFa = method;
    const float xc = 8, yc = 12, R = 13;
    const double K = base.Cal_AnQuanXiShu(xc, yc, R);
    auto ground = [](double x) { return x < 0 ? 0.0 : (x > 20 ? 10.0 : x / 2); };
    const double tf = std::tan(Rad(20));
    double T = 0, P = 0;
    for (const auto& [p0, q0] : UnderGround(xc, yc, R, {0, 20}, ground)) {
      const int n = static_cast<int>(std::ceil((q0 - p0) / 0.5));
      const double w = (q0 - p0) / n;
      for (int i = 0; i < n; ++i) {
        const double a1 = std::asin(std::clamp((p0 + i * w - xc) / R, -1.0, 1.0));
        const double a2 = std::asin(std::clamp((p0 + (i + 1) * w - xc) / R, -1.0, 1.0)), a = (a1 + a2) / 2;
        const double m = tf * std::sin(a) / 0.00001 + std::cos(a);
        T += method == 0 ? 10 * R * (a2 - a1) + 10 * tf * std::cos(a) : std::max(0.0, (10 * w + 10 * tf) / m);
        P += 10 * std::sin(a);
      }
    }
    ASSERT_GT(P, 1);
    EXPECT_NEAR(K, T / P, 1e-3 * T / P) << method;
    EXPECT_FLOAT_EQ(base.m_fGuDu_Ti1 + base.m_fGuDu_Ti2, 0);
  }
}

// With the draw switch the reinforcement goes on the engine's canvas instead of into a sum; the
// slip circle likewise; without a canvas nothing is drawn and nothing fails.
TEST(SlipReinforcement, DrawnOnTheEnginesCanvasInsteadOfSummed) {
  float F = 0;
  slip_test::AnchoredGround a = AnchoredSlope(2, -1, 20, -1, 1, F);
  CDTQ_ZTWD z(&a);
  EXPECT_NEAR(z.Cal_JinDaiLi(-3, 6, 11), F, 1e-4 * F);
  EXPECT_FLOAT_EQ(z.Cal_JinDaiLi(-3, 6, 11, 1, 0, 0), 0);  // no canvas
  z.Draw_HuaDongMian(0, 0, -3, 6, 11);
  CBase_SGT c;
  c.New_MemDxf();
  z.m_pSGT = &c;
  EXPECT_FLOAT_EQ(z.Cal_JinDaiLi(-3, 6, 11, 1, 0, 500), 0);
  std::string colours;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) colours += std::to_string(e->m_nColor);
  EXPECT_EQ(colours, "72");
  z.Draw_HuaDongMian(0, 0, -3, 6, 11);
  int arcs = 0;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) arcs += e->m_nType == DXF_ARC;
  EXPECT_GT(arcs, 0);
  c.Close();
}
