// Factor of a circle by the slice methods: reference problems checked against
// slice arithmetic done here on the exact ground, convergence as slices thin.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <new>
#include <set>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "calc_fixture.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/messages.h"
#include "suite/test_support.h"

using namespace slipcal;

namespace {
// One allocation of this many bytes fails, once it is armed: how a machine
// short of memory answers the engine, without filling any machine's memory.
std::atomic<std::size_t> g_failBytes{0};
}  // namespace

[[gnu::noinline]] void* operator new(std::size_t n) {
  std::size_t want = n;
  if (n != 0 && g_failBytes.compare_exchange_strong(want, 0)) throw std::bad_alloc();
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Out of line, so that no caller sees the pair as a malloc freed by delete.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
// Every other plain form takes the same heap, so that whatever the library
// allocates (a sort's nothrow buffer, an array) is freed where it came from.
[[gnu::noinline]] void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return std::malloc(n ? n : 1); }
[[gnu::noinline]] void* operator new[](std::size_t n) { return operator new(n); }
[[gnu::noinline]] void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return std::malloc(n ? n : 1); }
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
using slipcal_calc_test::SolvedBy;
using slipcal_calc_test::Homogeneous;
using slipcal_calc_test::SeepingSlope;
using slipcal_calc_test::HomogeneousInclined;
using slipcal_calc_test::ArcBaseAngle;
using slipcal_calc_test::ArcBaseLength;
using slipcal_calc_test::FinerGrids;
using slipcal_calc_test::GridSearch;
using slipcal_calc_test::OnItem;
using slipcal_calc_test::ForceK;
using slipcal_calc_test::Holding;
using slipcal_calc_test::MomentK;
using slipcal_calc_test::Solved;
using slipcal_calc_test::Afresh;
using slipcal_calc_test::FactorByTheBook;
using slipcal_calc_test::RowNumbers;

namespace {
constexpr double kPi = 3.14159265358979323846;

// Ordinary and simplified Bishop factors of a dry homogeneous slope (toe at the
// origin, face dx:dy, flat crest) by 4000 thin slices on the exact ground line.
struct Reference {
  double ordinary, bishop;
};
Reference Hand(double dx, double dy, double gamma, double c, double faiDeg, double xc, double yc, double r) {
  auto ground = [&](double x) { return x <= 0 ? 0.0 : x >= dx ? dy : dy * x / dx; };
  auto base = [&](double x) { return yc - std::sqrt(std::max(r * r - (x - xc) * (x - xc), 0.0)); };
  // Exit and entry: where the lower arc meets the ground (bisection on each side of the lowest point).
  auto cross = [&](double a, double b) {
    for (int i = 0; i < 200; ++i) {
      const double m = 0.5 * (a + b);
      ((ground(a) - base(a)) * (ground(m) - base(m)) <= 0 ? b : a) = m;
    }
    return 0.5 * (a + b);
  };
  const double xa = cross(xc - r, xc), xb = cross(xc, xc + r);
  const int n = 4000;
  const double t = std::tan(faiDeg * kPi / 180), w = (xb - xa) / n;
  double R0 = 0, T = 0;
  std::vector<double> W(n), al(n);
  for (int i = 0; i < n; ++i) {
    const double xm = xa + (i + 0.5) * w;
    W[i] = gamma * w * std::max(ground(xm) - base(xm), 0.0);
    al[i] = std::asin((xm - xc) / r);
    R0 += c * w / std::cos(al[i]) + W[i] * std::cos(al[i]) * t;
    T += W[i] * std::sin(al[i]);
  }
  double F = R0 / T;
  const double ordinary = F;
  for (int it = 0; it < 200; ++it) {
    double R = 0;
    for (int i = 0; i < n; ++i) R += (c * w + W[i] * t) / (std::cos(al[i]) + std::sin(al[i]) * t / F);
    F = R / T;
  }
  return {ordinary, F};
}
}  // namespace

// The comparison slope of Fredlund and Krahn (2:1, 40 ft high, c' 600 psf,
// phi' 20 deg, 120 pcf, dry) on their circle: centre 20 ft right of and 70 ft
// above the toe, radius 80 ft. Published: ordinary 1.928, simplified Bishop
// 2.080, Morgenstern-Price (f = 1) 2.076.
TEST(CircleFactor, FredlundKrahnSlopeByOrdinaryBishopAndMorgensternPrice) {
  const float ft = 0.3048f;
  CSlipcalData_DengHou d = Homogeneous(80 * ft, 40 * ft, 18.85f, 28.7f, 20.0f);
  const float xc = 20 * ft, yc = 70 * ft, r = 80 * ft;
  const Reference ref = Hand(80 * ft, 40 * ft, 18.85, 28.7, 20.0, xc, yc, r);
  CTiaoFenFa_DengHou e(&d);
  e.m_fTuTiaoKuan = 0.25f;
  e.m_nMethod = 0;
  const float ordinary = e.Get_K(xc, yc, r);
  EXPECT_NEAR(ordinary, 1.928f, 0.005f * 1.928f);
  EXPECT_NEAR(ordinary, ref.ordinary, 0.005 * ref.ordinary);
  e.m_nMethod = 1;
  const float bishop = e.Get_K(xc, yc, r);
  EXPECT_NEAR(bishop, 2.080f, 0.005f * 2.080f);
  EXPECT_NEAR(bishop, ref.bishop, 0.005 * ref.bishop);
  EXPECT_TRUE(e.m_bConverged);
  // Both balances on a polyline of chords of the same circle.
  const CHuaMian_ZheXian h = OnItem(d, e, xc, yc, r, 60);
  ASSERT_EQ(h.xs.size(), 61u);
  const LEResult mp = SolvedBy(h, 0);
  EXPECT_TRUE(mp.converged) << mp.message;
  EXPECT_NEAR(mp.F, 2.076f, 0.01f * 2.076f);
  EXPECT_GT(mp.lambda, 0.0f);  // the interslice force leans with the slope
  // Generalised Janbu with the interslice rule a polyline item takes (the shear
  // from the simplified pass's thrust line) comes close to the rigorous factor;
  // simplified Janbu, without interslice shear, lies below both.
  d.m_nJanbuTiaoJianLi = 1, d.m_bJanbuJianHua = 1;
  const LEResult gj = SolvedBy(h, 3);
  EXPECT_TRUE(gj.converged) << gj.message;
  EXPECT_NEAR(gj.F, mp.F, 0.03f * mp.F);
  EXPECT_LT(gj.F, mp.F);
  EXPECT_LT(SolvedBy(h, 1).F, gj.F);
}

// The example slope (20 x 10, gamma 20, c 10, phi 20) on the circle (5, 25), R sqrt(650).
TEST(CircleFactor, ExampleSlopeGivenCircle) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  const float r = std::sqrt(650.0f);
  const Reference ref = Hand(20, 10, 20, 10, 20, 5, 25, r);
  CTiaoFenFa_DengHou e(&d);
  e.m_fTuTiaoKuan = 0.5f;
  e.m_nMethod = 0;
  EXPECT_NEAR(e.Get_K(5, 25, r), 1.348f, 0.004f);
  EXPECT_NEAR(e.Get_K(5, 25, r), ref.ordinary, 0.005 * ref.ordinary);
  e.m_nMethod = 1;
  EXPECT_NEAR(e.Get_K(5, 25, r), 1.4169f, 0.004f);
  // Undrained: the factor is c R^2 theta / (W lever), equal by both methods.
  CSlipcalData_DengHou u = Homogeneous(20, 10, 20, 20, 0);
  CTiaoFenFa_DengHou eu(&u);
  eu.m_fTuTiaoKuan = 0.1f;
  eu.m_nMethod = 0;
  const float k0 = eu.Get_K(5, 25, r);
  eu.m_nMethod = 1;
  EXPECT_NEAR(k0, 0.8078f, 0.003f);
  EXPECT_NEAR(eu.Get_K(5, 25, r), k0, 0.0005f);
}

TEST(CircleFactor, DivisorScalesAndNoSlidingIsMarked) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e(&d);
  const float r = std::sqrt(650.0f);
  const float k = e.Get_K(5, 25, r);
  d.m_fAnQuanXiShuChuShu = 1.3f;
  EXPECT_NEAR(e.Get_K(5, 25, r), k / 1.3f, 1e-4f);
  d.m_fAnQuanXiShuChuShu = 0.0f;
  EXPECT_NE(CheckCalcInput(d), "");
  d.m_fAnQuanXiShuChuShu = 1.0f;
  // A circle that never reaches the ground forms no slice, and leaves none of
  // the circle before in the count or, with a book, in the slice records.
  FILE* rows = std::tmpfile();
  ASSERT_NE(rows, nullptr);
  e.m_fpOut = rows;
  ASSERT_LT(e.Get_K(5, 25, r), kNoResult);
  ASSERT_GT(e.m_nTuTiaoNum, 0);
  ASSERT_FALSE(e.m_vecTuTiao.empty());
  EXPECT_GE(e.Get_K(5, 200, 10), kNoResult);
  EXPECT_EQ(e.m_nTuTiaoNum, 0);
  EXPECT_TRUE(e.m_vecTuTiao.empty());
  e.m_fpOut = nullptr;
  std::fclose(rows);
  // Under a target that searches a shallow arc is rejected, given it is evaluated.
  d.m_fZuiXiaoShiGao = e.m_fMinShiGao = 100.0f;
  d.m_nYuanHuMuBiao = 0;
  EXPECT_FLOAT_EQ(e.Get_K(5, 25, r), kRejected);
  d.m_nYuanHuMuBiao = 2;
  EXPECT_LT(e.Get_K(5, 25, r), kNoResult);
}

// A surcharge's seismic force drives along the tangent of the circle its slice
// stands on, its share the lever about that circle's centre over its radius: a
// circle a search weighs is as safe as the same circle given, whatever circle
// the item gives. Taken from the item's given circle (5, 12, 15), the crest
// surcharge's share under the circle (5, 14, 14.87), its body's lever 1.6 m,
// was |12 - 8 - 1.6| / 15 = 0.16 where its own is |14 - 8 - 1.6| / 14.87 =
// 0.30: 0.35 kN on a slice instead of 0.64, Bishop's factor 1.4906, not 1.4862.
TEST(CircleFactor, SurchargeSeismicShareTakesTheCircleWeighed) {
  const float xc = 5, yc = 14, r = std::hypot(5.0f, 14.0f);  // from the toe to the crest at 18.6 m
  auto weighed = [&](float gx, float gy, float gr, std::vector<float>* Fs) {
    CSlipcalData_DengHou d;  // the crest surcharge of 50 kPa over 12..18 m on the crest at 8 m
    d.m_PoXian[1].m_ChaoZai[0].m_bDiZhenLi = 1;
    d.m_nLieDu = 2, d.m_nMuBiao = 0, d.m_nHuaMian = 0;
    d.m_fYuanXinX = gx, d.m_fYuanXinY = gy, d.m_fBanJing = gr;
    d.m_bPrepared = 0;
    d.Prepare();
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 1;
    e.m_fTuTiaoKuan = 1.0f;
    const float K = e.Get_K(xc, yc, r);
    for (const Slice& q : e.m_vecTiao) Fs->push_back(q.Fs);
    return K;
  };
  std::vector<float> own, other;
  const float Kown = weighed(xc, yc, r, &own);
  ASSERT_LT(Kown, kNoResult);
  double sum = 0;
  for (float f : own) sum += f;
  ASSERT_GT(sum, 1.0);
  for (const auto& g : {std::array<float, 3>{5, 12, 15}, std::array<float, 3>{30, 40, 8}}) {
    SCOPED_TRACE(testing::Message() << "given circle (" << g[0] << ", " << g[1] << ", " << g[2] << ")");
    other.clear();
    EXPECT_NEAR(weighed(g[0], g[1], g[2], &other), Kown, 1e-5f * Kown);
    ASSERT_EQ(other.size(), own.size());
    for (size_t i = 0; i < own.size(); ++i) EXPECT_NEAR(other[i], own[i], 1e-5f * (1 + own[i])) << i;
  }
}

// A search measures an arc's depth as the slope does: the area it cuts off,
// spread over its chord, not the sagitta under the chord alone. The circle
// from the face at (10, 5) to the crest at (110, 10) of radius 500 sags 2.51 m
// under its chord but cuts off a mass 5.9 m deep on average: a least sagitta
// of 4 m keeps it, 8 m turns it away; a least sagitta under 1 mm turns away
// nothing, not even an arc sagging 0.1 mm. The item's circle target decides,
// wherever the circle is weighed: the searching targets (0, 1, 3, 4) turn the
// shallow arc away, the given circles (2, 5) are weighed.
TEST(CircleFactor, SearchRejectsArcsByTheDepthOfTheMassTheyCutOff) {
  struct Case {
    const char* name;
    float least, xc, yc, r;
    bool rejected;
  } cases[] = {
      {"deep mass under a flat chord", 4.0f, 35.156663f, 504.36674f, 500.0f, false},
      {"shallower than the least", 8.0f, 35.156663f, 504.36674f, 500.0f, true},
      {"least under a millimetre", 0.0005f, 40.5f, 1010.0f, 1000.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_fZuiXiaoShiGao = c.least;
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 0;
    EXPECT_EQ(d.IsYuanHuTaiQian(c.xc, c.yc, c.r), c.rejected ? 1 : 0);
    d.m_nYuanHuMuBiao = 2;
    const float given = e.Get_K(c.xc, c.yc, c.r);
    EXPECT_NE(given, kRejected);
    for (int target : {0, 1, 3, 4}) {
      SCOPED_TRACE(target);
      d.m_nYuanHuMuBiao = target;
      const float searched = e.Get_K(c.xc, c.yc, c.r);
      EXPECT_EQ(searched == kRejected, c.rejected) << searched;
      if (!c.rejected) {
        EXPECT_FLOAT_EQ(searched, given) << "a kept arc has its own factor";
      }
    }
    d.m_nYuanHuMuBiao = 5;
    EXPECT_FLOAT_EQ(e.Get_K(c.xc, c.yc, c.r), given) << "three points give a circle of the engineer's";
  }
}

// A divisor of 0.00001 or less stands for 0.0001: a weak slope's ratio below 1
// is then shown ten thousand times over, not capped as if it had no sliding.
TEST(CircleFactor, VanishingDivisorIsTakenAsOneTenThousandth) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 1, 5);
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 0;
  const float r = std::sqrt(650.0f);
  const float k = e.Get_K(5, 25, r);
  ASSERT_LT(k, 0.9f);
  for (float tiny : {0.00001f, 0.000005f}) {
    d.m_fAnQuanXiShuChuShu = tiny;
    EXPECT_NEAR(e.Get_K(5, 25, r), k / 0.0001f, 0.001f * k / 0.0001f) << tiny;
  }
  d.m_fAnQuanXiShuChuShu = 0.00002f;
  EXPECT_NEAR(e.Get_K(5, 25, r), k / 0.00002f > 10001 ? 10001.0f : k / 0.00002f, 1.0f);
}

// A circle's slice bases run along its arc: with friction 0 the ordinary
// method's resistance is the cohesion times the arc between the mass's ends,
// however wide the slices, under the general and the dike and dam rules.
TEST(CircleFactor, SliceBasesAreMeasuredAlongTheArc) {
  const float xc = 5, yc = 25, r = std::sqrt(650.0f), c = 20;
  for (int code : {0, 2}) {
    for (float width : {0.5f, 4.0f}) {
      SCOPED_TRACE(testing::Message() << "code " << code << ", slices " << width << " m");
      CSlipcalData_DengHou d = Homogeneous(20, 10, 20, c, 0);
      d.m_nGuiFan = code;
      CTiaoFenFa_DengHou e(&d);
      e.m_nMethod = 0;
      e.m_fTuTiaoKuan = width;
      e.Get_K(xc, yc, r);
      float xa, ya, xb, yb;
      ASSERT_EQ(ArcMassEnds(d, xc, yc, r, &xa, &ya, &xb, &yb), 1);
      const double arc = r * (std::asin((xb - xc) / r) - std::asin((xa - xc) / r));
      EXPECT_NEAR(e.m_fTuKangLi - e.m_fDuanLi1 - e.m_fDuanLi2, c * arc, 1e-4 * c * arc);
    }
  }
}

struct WidthCase {
  int method;  // 3: both balances solved together on the circle's slices
  const char* name;
  int janbuRule = 0;
  float tolScale = 1.0f;  // the thrust line's differences settle more slowly
};
class SliceWidths : public ::testing::TestWithParam<WidthCase> {};
// Thinner slices approach the finest answer; the error shrinks with the width.
TEST_P(SliceWidths, FactorConvergesAsSlicesThin) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nJanbuTiaoJianLi = GetParam().janbuRule;
  CTiaoFenFa_DengHou e(&d);
  const int both = GetParam().method == 3;
  e.m_nMethod = both ? 0 : GetParam().method;
  const float r = std::sqrt(650.0f);
  auto factor = [&] {
    const float K = e.Get_K(5, 25, r);
    return both ? Solved(Holding(e.m_vecTiao, 5, 25)).F : K;
  };
  e.m_fTuTiaoKuan = 0.05f;
  const float fine = factor();
  ASSERT_LT(fine, kNoResult);
  const struct {
    float width, tol;
  } rows[] = {{2.0f, 0.03f}, {1.0f, 0.015f}, {0.5f, 0.008f}, {0.25f, 0.004f}, {0.1f, 0.002f}};
  for (const auto& row : rows) {
    e.m_fTuTiaoKuan = row.width;
    EXPECT_NEAR(factor(), fine, GetParam().tolScale * row.tol * fine) << "width " << row.width;
  }
}
INSTANTIATE_TEST_SUITE_P(Methods, SliceWidths,
                         ::testing::Values(WidthCase{0, "Ordinary"}, WidthCase{1, "Bishop"}, WidthCase{2, "Janbu", 0, 3.0f},
                                           WidthCase{3, "MorgensternPrice"}),
                         [](const auto& info) { return std::string(info.param.name); });

// At the base the seismic force drives along the arc's tangent at the slice's
// middle, F cos a with a the mean of the base ends' angles; wide slices show it
// apart from the lever to their chord's middle.
TEST(CircleFactor, SeismicForceAtTheBaseDrivesAlongTheArc) {
  const float r = std::sqrt(650.0f);
  double slide[3] = {0, 0, 0}, along = 0;
  for (int lieDu : {0, 2}) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nLieDu = lieDu, d.m_bDZZhiXin = 0;
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 0;
    e.m_fTuTiaoKuan = 4.0f;
    e.Get_K(5, 25, r);
    slide[lieDu] = e.m_fTuXiaHuaLi;
    if (lieDu)
      for (const Slice& q : e.m_vecTiao) along += q.Q * std::cos(ArcBaseAngle(5, r, q.x1, q.x2));
  }
  ASSERT_GT(along, 10.0);
  EXPECT_NEAR(slide[2] - slide[0], along, 0.0002 * along);
}

// The three layer kinds give one answer for one homogeneous soil.
// The seismic force acts where the data puts it: at the base middle, or at
// the centroid, whose shorter lever about the centre drives a circle less; a
// polyline's moment balance takes the same lever, its force balance none.
TEST(CircleFactor, SeismicForceActsWhereTheDataPutsIt) {
  const float r = std::sqrt(650.0f);
  auto circle = [&](int centroid, double* slide, double* lighter) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nLieDu = 2, d.m_bDZZhiXin = centroid;
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 0;
    const float K = e.Get_K(5, 25, r);
    *slide = e.m_fZongXiaHuaLi;
    *lighter = 0;
    // At the base the force's lever is the arc's middle, R cos a below the centre.
    for (const Slice& q : e.m_vecTiao)
      *lighter += q.Q * (std::cos(ArcBaseAngle(5, r, q.x1, q.x2)) - (25 - q.yQ) / r);
    return K;
  };
  double slideBase = 0, slideCentroid = 0, lighter = 0, unused = 0;
  const float atBase = circle(0, &slideBase, &unused), atCentroid = circle(1, &slideCentroid, &lighter);
  ASSERT_GT(lighter, 1.0);
  EXPECT_NEAR(slideBase - slideCentroid, lighter, 0.002 * lighter);
  EXPECT_GT(atCentroid, atBase + 0.005f);

  float byMoment[2] = {0, 0}, byForce[2] = {0, 0};
  for (int centroid : {0, 1}) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nLieDu = 2, d.m_bDZZhiXin = centroid;
    CTiaoFenFa_DengHou e(&d);
    const CHuaMian_ZheXian h = OnItem(d, e, 5, 25, r, 40);
    ASSERT_EQ(h.xs.size(), 41u);
    byMoment[centroid] = SolvedBy(h, 2).F;
    byForce[centroid] = SolvedBy(h, 1).F;
  }
  EXPECT_GT(byMoment[1], byMoment[0] + 0.005f);
  EXPECT_FLOAT_EQ(byForce[1], byForce[0]);
}

TEST(CircleFactor, EveryLayerKindGivesTheSameFactorForOneSoil) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e(&d);
  const float r = std::sqrt(650.0f);
  const float k = e.Get_K(5, 25, r);
  // A second, identical layer below the toe adds breaks but no change.
  CSlipcalData_DengHou two = d;
  two.m_nXiaCengShu = 2;
  two.m_XiaCeng[0].m_fHouDu = 3.0f;
  two.m_XiaCeng[1] = two.m_XiaCeng[0];
  two.m_XiaCeng[1].m_fHouDu = 200.0f;
  two.m_bPrepared = 0;
  auto e2 = MakeEngine(&two);
  ASSERT_TRUE(e2);
  EXPECT_NEAR(e2->Get_K(5, 25, r), k, 0.002f * k);
}

// Effective stress under a level water table 1 m below the toe: the slices take
// the saturated weight below it and the pore pressure 10 (h_w - y) on their base.
TEST(CircleFactor, BishopWithAWaterTableAgreesWithTheHandSum) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fBaoHeZhongDu = 21.0f;
  d.m_bKaoLvShui = 1;
  d.m_bZongYingLi = 0;
  d.m_nShuiXianShu = 1;
  d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = -1;
  d.m_ShuiXian[0].m_fDx = 400, d.m_ShuiXian[0].m_fDy = 0;
  d.m_bPrepared = 0;
  d.Prepare();
  const double xc = 5, yc = 25, r = 27, hw = -1, t = std::tan(20 * kPi / 180);
  auto ground = [](double x) { return x <= 0 ? 0.0 : x >= 20 ? 10.0 : x / 2; };
  auto base = [&](double x) { return yc - std::sqrt(std::max(r * r - (x - xc) * (x - xc), 0.0)); };
  // The circle dips 1 m below the water table, leaves in front of the toe and enters the crest.
  const double xa = xc - std::sqrt(r * r - yc * yc), xb = xc + std::sqrt(r * r - (yc - 10) * (yc - 10));
  const int n = 4000;
  const double w = (xb - xa) / n;
  double T = 0;
  std::vector<double> W(n), U(n), al(n);
  for (int i = 0; i < n; ++i) {
    const double xm = xa + (i + 0.5) * w, yb = base(xm), yg = ground(xm);
    W[i] = w * (20 * (yg - std::max(yb, hw)) + 21 * std::max(hw - yb, 0.0));
    U[i] = 10 * std::max(hw - yb, 0.0) * w;
    al[i] = std::asin((xm - xc) / r);
    T += W[i] * std::sin(al[i]);
  }
  double F = 1.4;
  for (int it = 0; it < 200; ++it) {
    double R = 0;
    for (int i = 0; i < n; ++i) R += (10 * w + (W[i] - U[i]) * t) / (std::cos(al[i]) + std::sin(al[i]) * t / F);
    F = R / T;
  }
  CTiaoFenFa_DengHou e(&d);
  e.m_fTuTiaoKuan = 0.25f;
  e.m_nMethod = 1;
  EXPECT_NEAR(e.Get_K(xc, yc, r), F, 0.005 * F);
  // Dry, the same circle stands better.
  CSlipcalData_DengHou dry = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou ed(&dry);
  ed.m_nMethod = 1;
  EXPECT_GT(ed.Get_K(xc, yc, r), F);
  // Under total stress the strength holds the pore water: the base takes the
  // whole weight and no pore pressure.
  double Ft = 1.4;
  for (int it = 0; it < 200; ++it) {
    double R = 0;
    for (int i = 0; i < n; ++i) R += (10 * w + W[i] * t) / (std::cos(al[i]) + std::sin(al[i]) * t / Ft);
    Ft = R / T;
  }
  d.m_bZongYingLi = 1;
  CTiaoFenFa_DengHou et(&d);
  et.m_fTuTiaoKuan = 0.25f;
  et.m_nMethod = 1;
  EXPECT_NEAR(et.Get_K(xc, yc, r), Ft, 0.005 * Ft);
}

// The engineer may leave out the part of the horizontal seismic force across
// the base: the ordinary method's resistance then loses its friction term
// (F sin a tan phi per slice) under the general and the dike and dam rules
// alike, and the sliding force keeps its seismic term.
TEST(CircleFactor, SeismicNormalComponentLeftOutOnRequest) {
  const float r = std::sqrt(650.0f);
  for (int code : {0, 2}) {
    SCOPED_TRACE(code);
    double resist[2] = {0, 0}, slide[2] = {0, 0}, friction = 0;
    for (int leftOut : {0, 1}) {
      CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
      d.m_nLieDu = 2, d.m_nGuiFan = code, d.m_bDZFaXiang = leftOut;
      CTiaoFenFa_DengHou e(&d);
      e.m_nMethod = 0;
      e.Get_K(5, 25, r);
      resist[leftOut] = e.m_fTuKangLi, slide[leftOut] = e.m_fTuXiaHuaLi;
      if (leftOut) continue;
      for (const Slice& q : e.m_vecTiao) {
        const double a = ArcBaseAngle(5, r, q.x1, q.x2);
        friction += q.Q * std::sin(a) * std::tan(q.fai);
      }
    }
    // The toe's slices lean back, so the term is not the same sign everywhere:
    // the sum is what the two runs differ by.
    ASSERT_GT(std::fabs(friction), 1.0);
    EXPECT_NEAR(resist[1] - resist[0], friction, 0.002 * std::fabs(friction) + 0.01);
    EXPECT_DOUBLE_EQ(slide[1], slide[0]);
  }
}

// The item's choice for a slice whose weight drives against the slide: taken
// as resistance, the toe's slices leave the sliding sum (which grows by their
// |W sin a|) and add as much to the resistance; kept, nothing moves.
TEST(CircleFactor, OpposingWeightIsResistanceWhenTheItemSaysSo) {
  const float r = std::sqrt(650.0f);
  double slide[2] = {0, 0}, resist[2] = {0, 0}, toe = 0;
  for (int asResistance : {0, 1}) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nYuanHuFangFa = 0, d.m_bTuTiaoFanXiang = asResistance;
    CTiaoFenFa_DengHou e(&d);
    e.Get_K(5, 25, r);
    slide[asResistance] = e.m_fTuXiaHuaLi, resist[asResistance] = e.m_fTuKangLi;
    if (asResistance) continue;
    for (const Slice& q : e.m_vecTiao) {
      const double a = ArcBaseAngle(5, r, q.x1, q.x2);
      if (a < 0) toe -= q.W * std::sin(a);
    }
  }
  ASSERT_GT(toe, 10.0);
  EXPECT_NEAR(slide[1] - slide[0], toe, 0.001 * toe);
  EXPECT_NEAR(resist[1] - resist[0], toe, 0.001 * toe);
}

// The older building-slope rules (the 2002 edition, the waste-dump code that
// runs as it) drive the ordinary method's circles with the weight less the base
// water; a circle of an item whose chosen method is Bishop, the general rules
// and the 2013 edition keep the whole weight. The ordinary pass of the two
// items then differs by the base water's driving part, sum of U sin a.
TEST(CircleFactor, OlderBuildingSlopeRulesDriveWithTheWeightLessTheBaseWater) {
  struct Case {
    const char* name;
    int code, edition, dump;
    bool buoyant;
  };
  const Case cases[] = {
      {"general method", 0, 1, 0, false},
      {"building slopes, 2013", 5, 1, 0, false},
      {"building slopes, 2002", 5, 0, 0, true},
      {"waste dumps", 5, 1, 1, true},
  };
  const double xc = 5, yc = 25, r = 27;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double slide[2] = {0, 0}, water = 0;
    for (int chosen : {0, 1}) {
      CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
      for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fBaoHeZhongDu = 21.0f;
      d.m_bKaoLvShui = 1, d.m_bZongYingLi = 0;
      d.m_nShuiXianShu = 1;
      d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = 2;
      d.m_ShuiXian[0].m_fDx = 400, d.m_ShuiXian[0].m_fDy = 0;
      d.m_nGuiFan = c.code, d.m_nGuiFanBan[5] = c.edition, d.m_bPaiTuChang = c.dump;
      d.m_nYuanHuFangFa = chosen;
      // No seepage force: beside one every slice drives with its buoyant weight.
      d.m_bBuKaoLvShenTouLi = 1;
      d.m_bPrepared = 0;
      d.Prepare();
      CTiaoFenFa_DengHou e(&d);
      e.m_nMethod = 0;
      e.Cal_K(xc, yc, r);
      slide[chosen] = e.m_fTuXiaHuaLi;
      if (chosen) continue;
      for (const Slice& q : e.m_vecTiao) water += q.U * std::sin(ArcBaseAngle(xc, r, q.x1, q.x2));
    }
    ASSERT_GT(std::fabs(water), 1.0);
    EXPECT_NEAR(slide[1] - slide[0], c.buoyant ? water : 0.0, 0.002 * std::fabs(water));
  }
}

// In the construction period, worked by effective stress, the dike and dam
// rules' ordinary method takes the pore pressure's share of the weight off the
// base's normal force times k = 1 / cos α, to the last float digit: the
// earth-dam code by the share less the outside water (gB), the other codes by
// the share itself (Wt B). The slice's record holds the pore force as the row
// prints its pressure, times b k.
TEST(CircleFactor, DamConstructionPoreShareIsTakenOffTimesOneOverTheCosine) {
  for (const int code : {3, 2}) {
    SCOPED_TRACE(testing::Message() << "code " << code);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nGuiFan = code, d.m_nGongQi = 1, d.m_bZongYingLi = 0;
    d.m_bKaoLvShui = 1;
    d.m_nShuiXianShu = 1;
    d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = -1;
    d.m_ShuiXian[0].m_fDx = 400, d.m_ShuiXian[0].m_fDy = 0;
    d.m_fPoWaiShuiWei = -100;  // no water outside
    d.m_bPrepared = 0;
    d.Prepare();
    ASSERT_EQ(d.m_bZongYingLi, 0);
    const float xc = 5, yc = 10, r = 27;
    for (float xa = -12.0f; xa < 26.0f; xa += 0.9f) {
      SCOPED_TRACE(xa);
      CTiaoFenFa_DengHou e(&d);
      e.m_nMethod = 0;
      e.m_fK = 1.3f;
      e.m_fTuTiaoKuan = 1.0f;
      e.m_fArcXc = xc, e.m_fArcYc = yc, e.m_fArcR = r;
      float T = 0, R = 0;
      e.m_fpOut = std::tmpfile();
      ASSERT_EQ(e.Cal_TuTiaoLi(xc, yc, r, xa, xa + 0.7f, &T, &R), 1);
      std::fclose(e.m_fpOut);
      e.m_fpOut = nullptr;
      ASSERT_EQ(e.m_vecTiao.size(), 1u);
      ASSERT_EQ(e.m_vecTuTiao.size(), 1u);
      const Slice& s = e.m_vecTiao.back();
      const float t1 = std::asin((s.x1 - xc) / r), t2 = std::asin((s.x2 - xc) / r);
      const float a = 0.5f * (t1 + t2), l = r * (t2 - t1), ca = std::cos(a), k = 1.0f / ca;
      const float xm = xc + r * std::sin(a), ym = yc - r * std::cos(a);
      ASSERT_GE(d.Get_ShuiWeiXian_Y(xm, 1), ym);
      const float B = d.GetTuCengXiShu(xm, ym);
      ASSERT_GT(B, 0.0f);
      ASSERT_EQ(s.hw, 0.0f);
      const float Wt = s.W, b = s.Width();
      const float gB = std::max(Wt * B - 10.0f * s.hw * b, 0.0f);
      const float N = code == 3 ? std::max(ca * (Wt - s.Ur + s.Ew) - gB * k, 0.0f) : std::max(ca * Wt - Wt * B * k, 0.0f);
      ASSERT_GT(N, 1.0f);
      EXPECT_EQ(R, s.c * l + N * std::tan(s.fai));
      EXPECT_EQ(e.m_vecTuTiao.back().m_fU, B * Wt / b * b * k);
    }
  }
}

// Janbu's base under still water outside, by effective stress: the shear
// difference joins the weight less the base water before the outside water's
// weight comes off, to the last float digit.
TEST(JanbuCircle, ShearDifferenceJoinsTheWeightBeforeTheOutsideWaterComesOff) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fBaoHeZhongDu = 21.0f;
  d.m_bKaoLvShui = 1, d.m_bZongYingLi = 0, d.m_bBuKaoLvShenTouLi = 1, d.m_bWaiCeJingShuiYa = 1;
  slipcal_calc_test::StillWaterAt(d, 6);
  const float xc = 5, yc = 10, r = 27;
  int wet = 0;
  for (float xa = -14.0f; xa < 12.0f; xa += 0.9f) {
    SCOPED_TRACE(xa);
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 2;
    e.m_fK = 1.3f;
    e.m_fTuTiaoKuan = 1.0f;
    e.m_fArcXc = xc, e.m_fArcYc = yc, e.m_fArcR = r;
    e.m_pJanbuE = {0.0f, 7.3f};
    e.m_pJanbuX = {0.0f, 0.0f};
    float T = 0, R = 0;
    ASSERT_EQ(e.Cal_TuTiaoLi(xc, yc, r, xa, xa + 0.7f, &T, &R), 1);
    ASSERT_EQ(e.m_vecTiao.size(), 1u);
    const Slice& s = e.m_vecTiao.back();
    ASSERT_EQ(s.J, 0.0f);
    ASSERT_EQ(s.Q, 0.0f);
    if (s.Pwy <= 0.0f) continue;
    ++wet;
    const float t1 = std::asin((s.x1 - xc) / r), t2 = std::asin((s.x2 - xc) / r), a = 0.5f * (t1 + t2);
    const float m = e.Get_MTheta(a, s.fai, 1.3f);
    const float want = (s.c * s.Width() + std::max(7.3f + (s.W - s.U) - s.Pwy, 0.0f) * std::tan(s.fai)) / m;
    EXPECT_EQ(R, std::max(want, 0.0f));
  }
  EXPECT_GT(wet, 5);
}

// Under the earth-dam rules a slope built in still water and worked by total
// stress loads each slice's base with its weight less the water under it,
// which for a fill lighter than water is less than nothing. The simplified
// Bishop method takes that vertical load as it is, so the slice's friction
// takes back from its cohesion; the ordinary method's normal force stops at 0. Each row of the
// slice table is worked again from its own printed values.
TEST(CircleFactor, DamConstructionByTotalStressLetsBishopsBaseLoadGoBelowNought) {
  for (int method : {1, 0}) {
    SCOPED_TRACE(testing::Message() << "method " << method);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 8, 10, 20);  // a light fill, 8 kN/m3 saturated
    d.m_nGuiFan = 3, d.m_nGongQi = 1, d.m_bZongYingLi = 1;
    d.m_bKaoLvShui = 1, d.m_bWaiCeJingShuiYa = 1;
    slipcal_calc_test::StillWaterAt(d, 16);
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = method;
    e.m_fK = 1.2f;
    e.m_fTuTiaoKuan = 0.5f;
    e.m_fpOut = std::tmpfile();
    e.Cal_K(5, 25, 27);
    std::istringstream rows(slipcal_calc_test::StreamText(e.m_fpOut));
    e.m_fpOut = nullptr;
    int below = 0, n = 0;
    for (std::string line; std::getline(rows, line);) {
      float v[19];
      if (std::sscanf(line.c_str(), "%f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f", &v[0], &v[1], &v[2],
                      &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11], &v[12], &v[13], &v[14], &v[15],
                      &v[16], &v[17], &v[18]) < 18)
        continue;
      ++n;
      const double b = v[1] - v[0], a = v[2] / 57.295776, l = v[3], c = v[4], t = std::tan(v[5] / 57.295776);
      const double N = v[6] + v[13] - v[7];  // W + Vy - (E - Ew)
      double R;
      if (method == 1) R = (N * t + c * b) / v[16];
      else R = c * l + std::max(std::cos(a) * N, 0.0) * t;
      R = std::max(R, 0.0);
      if (N < 0 && R > 0.1) ++below;
      EXPECT_NEAR(v[15], R, 0.03) << line;
    }
    EXPECT_GT(n, 10);
    EXPECT_GT(below, 2) << "no slice whose base load is below nought and whose cohesion outweighs it";
  }
}

// The water column of the general slice table: the 2013 building-slope rules
// put the whole water pressure on a Bishop slice's base, every other rule set
// and method its buoyancy; a discharge-site item runs its pieces under code 5
// while its own flag keeps it off the 2013 rules.
TEST(Book, SliceTableWaterColumnFollowsTheRuleSet) {
  const struct {
    const char* name;
    int code, edition2013, dischargeSite, method;
    const char* word;
  } rows[] = {
      {"no code, Bishop", 0, 1, 0, 1, "    浮力 地震力"},
      {"building slope 2013, Bishop", 5, 1, 0, 1, "总水压力 地震力"},
      {"building slope 2013, ordinary", 5, 1, 0, 0, "    浮力 地震力"},
      {"building slope 2013, Janbu", 5, 1, 0, 2, "    浮力 地震力"},
      {"building slope 2002, Bishop", 5, 0, 0, 1, "    浮力 地震力"},
      {"discharge site run as code 5, Bishop", 5, 1, 1, 1, "    浮力 地震力"},
  };
  for (const auto& row : rows) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nGuiFan = row.code, d.m_nGuiFanBan[5] = row.edition2013, d.m_bPaiTuChang = row.dischargeSite;
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = row.method;
    FILE* fp = std::tmpfile();
    ASSERT_EQ(e.Out_TiaoFenBiaoTou(fp), 1) << row.name;
    const std::string text = slipcal_calc_test::StreamText(fp);
    const std::string first = text.substr(0, text.find('\n'));
    EXPECT_NE(first.find(std::string("条实重 ") + row.word), std::string::npos) << row.name << "\n" << first;
  }
}

// The second-table flag changes the header only where a second table exists:
// a split dike or dam table under a drawdown. Everywhere else the flag leaves
// the first table's header, and the routine answers 1 either way.
TEST(Book, AfterDrawdownHeaderOnlyWhereTheSplitTableHasADrawdown) {
  const struct {
    const char* name;
    int code, totalStress, period;
    bool second;
  } rows[] = {
      {"general rules", 0, 1, 2, false},
      {"dike rules, columns not split", 2, 1, 2, false},
      {"dike rules, split, no drawdown", 2, 0, 2, false},
      {"dam rules, split, drawdown", 3, 1, 2, true},
  };
  for (const auto& row : rows) {
    for (int method = 0; method <= 2; ++method) {
      CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
      d.m_nGuiFan = row.code, d.m_bZongYingLi = row.totalStress, d.m_nGongQi = row.period;
      d.m_nMuBiao = 0, d.m_nHuaMian = 0;
      ASSERT_EQ(d.NeedDrawdownWaterLine() != 0, row.second) << row.name;
      CTiaoFenFa_DengHou e(&d);
      e.m_nMethod = method;
      std::string text[2];
      for (int flag = 0; flag <= 1; ++flag) {
        FILE* fp = std::tmpfile();
        EXPECT_EQ(e.Out_TiaoFenBiaoTou(fp, flag), 1) << row.name << " flag " << flag;
        text[flag] = slipcal_calc_test::StreamText(fp);
      }
      ASSERT_FALSE(text[0].empty()) << row.name;
      if (row.second) {
        EXPECT_EQ(text[1].rfind("\n  ----", 0), 0u) << row.name << "\n" << text[1];
        EXPECT_NE(text[1].find("对应降落后水位"), std::string::npos) << row.name;
        EXPECT_NE(text[0].find("对应降落前水位"), std::string::npos) << row.name;
      } else {
        EXPECT_EQ(text[1], text[0]) << row.name << " method " << method;
      }
    }
  }
}

// The header's lines by rule set, split columns, drawdown and table: each line
// shown by what tells it from its neighbours, a dash line by its dashes. The
// Janbu table of the general rules closes with its own longer dash line; under
// a dike or dam drawdown the note of the water before it opens the first table
// under a dash line of the method's length, and the second table is the
// weights after it.
TEST(Book, SliceTableHeaderLinesByRulesMethodAndTable) {
  const auto shape = [](const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
      const size_t dashes = static_cast<size_t>(std::count(line.begin(), line.end(), '-'));
      if (line.empty()) out.push_back("blank");
      else if (dashes > 50 && dashes + 2 == line.size()) out.push_back("-" + std::to_string(dashes));
      else if (line.find("对应降落前水位") != std::string::npos) out.push_back("before");
      else if (line.find("对应降落后水位") != std::string::npos) out.push_back("after");
      else if (line.rfind("  起始x", 0) == 0) {
        std::string cols = "head";
        if (line.find("土条Z") != std::string::npos) cols += " split";
        if (line.find("孔隙水") != std::string::npos) cols += " pore";
        if (line.find("mθi") != std::string::npos) cols += " m";
        if (line.find("ΔHi") != std::string::npos) cols += " dH";
        if (line.find("α") == std::string::npos) cols += " weights";
        out.push_back(cols);
      } else if (line.rfind("   (m)", 0) == 0) out.push_back("units");
      else out.push_back("words");
    }
    std::string joined;
    for (const std::string& w : out) joined += (joined.empty() ? "" : " | ") + w;
    return joined;
  };
  const struct {
    const char* name;
    int code, totalStress, period, method, flag;
    const char* lines;
  } rows[] = {
      {"general, ordinary", 0, 0, 2, 0, 0, "head | words | units | -116"},
      {"general, Bishop", 0, 0, 2, 1, 0, "head m | words | units | -116"},
      {"general, Janbu", 0, 0, 2, 2, 0, "head m dH | words | units | -124"},
      {"general, second table asked", 0, 0, 2, 2, 1, "head m dH | words | units | -124"},
      {"dike, not split, ordinary", 2, 1, 2, 0, 0, "head pore | words | units | -130"},
      {"dike, not split, Bishop", 2, 1, 2, 1, 0, "head pore m | words | units | -130"},
      {"dike, not split, Janbu", 2, 1, 2, 2, 1, "head pore m dH | words | units | -130"},
      {"dike, split, ordinary", 2, 0, 2, 0, 0, "head split pore | words | units | -130"},
      {"dike, split, Bishop", 2, 0, 2, 1, 1, "head split pore m | words | units | -130"},
      {"dike, split, Janbu", 2, 0, 2, 2, 0, "head split pore m dH | words | units | -130"},
      {"dam drawdown, ordinary", 3, 1, 2, 0, 0, "-129 | before | head split pore | words | units | -130"},
      {"dam drawdown, Bishop", 3, 1, 2, 1, 0, "-130 | before | head split pore m | words | units | -130"},
      {"dam drawdown, Janbu", 3, 1, 2, 2, 0, "-128 | before | head split pore m dH | words | units | -130"},
      {"dam drawdown, second table", 3, 1, 2, 0, 1, "blank | -75 | after | head split weights | words | units | -75"},
      {"dam drawdown, Janbu's second table", 3, 1, 2, 2, 1,
       "blank | -75 | after | head split weights | words | units | -75"},
  };
  for (const auto& row : rows) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nGuiFan = row.code, d.m_bZongYingLi = row.totalStress, d.m_nGongQi = row.period;
    d.m_nMuBiao = 0, d.m_nHuaMian = 0;
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = row.method;
    FILE* fp = std::tmpfile();
    ASSERT_EQ(e.Out_TiaoFenBiaoTou(fp, row.flag), 1) << row.name;
    EXPECT_EQ(shape(slipcal_calc_test::StreamText(fp)), row.lines) << row.name;
  }
}

// Bishop's and Janbu's rows print the divisor their resistance was divided by.
// At a trial factor where a steep base's friction cancels it, both are held at
// the least size, so a row still shows what its resisting force is made of; a
// trial factor below that least one is raised to it, and the iteration that
// reads it back after the pass reads the factor the pass divided by.
TEST(Book, IteratedRowsPrintTheDivisorTheirResistanceTook) {
  const struct {
    const char* what;
    int code, method;
    bool cancel;  // the trial factor that cancels the steepest slice's divisor, else 0
  } cases[] = {
      {"general rules, Bishop", 0, 1, true},   {"general rules, Janbu", 0, 2, true},
      {"dam rules, Bishop", 3, 1, true},       {"dike rules, Janbu", 2, 2, true},
      {"general rules, Bishop, factor 0", 0, 1, false},
  };
  const float xc = 5, yc = 25, r = 27;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nGuiFan = c.code;
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = c.method;
    e.m_fTuTiaoKuan = 1.0f;
    e.m_fK = 1.0f;
    e.Cal_K(xc, yc, r);
    ASSERT_GT(e.m_vecTiao.size(), 10u);
    // The slice at the left end stands on the steepest base against the slide.
    const CTiaoFenFaBase::SliceAngles g = e.AnglesOf(0, e.m_vecTiao[0]);
    ASSERT_LT(g.a, -0.3f);
    float K = 0.0f;
    if (c.cancel) {
      K = -std::sin(g.a) * std::tan(g.fai) / std::cos(g.a);
      ASSERT_LT(std::fabs(std::cos(g.a) + std::sin(g.a) * std::tan(g.fai) / K), 0.00001f) << "the fixture cancels it";
    }
    e.m_fK = K;
    e.m_fpOut = std::tmpfile();
    e.Cal_K(xc, yc, r);
    std::istringstream rows(slipcal_calc_test::StreamText(e.m_fpOut));
    e.m_fpOut = nullptr;
    EXPECT_EQ(e.m_fK, c.cancel ? K : 0.00001f);
    const size_t column = e.DamRules() && e.DamTableSplit() ? 16 : 14;
    size_t i = 0;
    for (std::string line; std::getline(rows, line) && i < e.m_vecTiao.size();) {
      std::istringstream in(line);
      std::vector<double> v;
      for (double x; in >> x;) v.push_back(x);
      if (v.size() < column + 3) continue;
      const CTiaoFenFaBase::SliceAngles s = e.AnglesOf(i, e.m_vecTiao[i]);
      const float m = std::cos(s.a) + std::sin(s.a) * std::tan(s.fai) / std::max(e.m_fK, 0.00001f);
      const double want = std::fabs(m) < 0.00001f ? 0.00001 : m;
      EXPECT_NEAR(v[column], want, 0.000006 + 0.000006 * std::fabs(want)) << "slice " << i << "\n" << line;
      ++i;
    }
    EXPECT_EQ(i, e.m_vecTiao.size());
  }
}

// A slice whose base leans so far against the slide that its divisor turns
// negative at the trial factor resists by less than nothing: its row shows
// that resistance as its terms make it, while the sum leaves it out.
TEST(Book, RowsShowASlicesOwnResistanceWhereTheSumLeavesItOut) {
  const struct {
    const char* what;
    int code, method;
  } cases[] = {{"general rules, Bishop", 0, 1}, {"general rules, Janbu", 0, 2}, {"dam rules, Bishop", 3, 1}};
  const float xc = 10, yc = 12, r = 22;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 5, 40);
    d.m_nGuiFan = c.code;
    d.m_bPrepared = 0;
    d.Prepare();
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = c.method;
    e.m_fTuTiaoKuan = 2.0f;
    e.m_fK = 1.0f;
    e.m_fpOut = std::tmpfile();
    e.Cal_K(xc, yc, r);
    std::istringstream rows(slipcal_calc_test::StreamText(e.m_fpOut));
    e.m_fpOut = nullptr;
    ASSERT_GT(e.m_vecTiaoDi.size(), 5u);
    const CTiaoFenFaBase::TiaoDi& first = e.m_vecTiaoDi[0];
    const float m = e.Get_MTheta(first.alfa, first.fai, 1.0f);
    ASSERT_LT(m, -0.01f) << "the fixture's first slice divides by a negative divisor";
    const float own = first.resist / m;
    ASSERT_LT(own, -1.0f);
    std::string line;
    ASSERT_TRUE(std::getline(rows, line));
    std::istringstream in(line);
    std::vector<double> v;
    for (double x; in >> x;) v.push_back(x);
    // Resisting stands before mθ, Fs and Fv, and Janbu's ΔH.
    const size_t at = v.size() - (c.method == 2 ? 5 : 4);
    EXPECT_NEAR(v[at], own, 0.006 + 1e-5 * std::fabs(own)) << line;
    EXPECT_NEAR(v[at + 1], m, 0.00001) << line;
    // The sum of the slices' resistance leaves the first one out.
    float sum = 0.0f;
    for (const auto& p : e.m_vecTiaoDi) sum += std::max(p.resist / e.Get_MTheta(p.alfa, p.fai, 1.0f), 0.0f);
    EXPECT_NEAR(e.m_fTuKangLi, sum + e.m_fDuanLi1 + e.m_fDuanLi2, 1e-4f * sum);
  }
}

// A drawdown's slice table shows each slice under the water before it, and
// the horizontal loads' moment of that state is the loads' own: the moment a
// surcharge on a vertical face adds stays with the state after the drawdown,
// in the second table.
TEST(Book, DrawdownRowsKeepTheFaceSurchargeMomentToTheStateAfter) {
  CSlipcalData_DengHou d = Homogeneous(0, 10, 20, 10, 20);
  d.m_PoXian[0].m_nChaoZaiShu = 1;
  d.m_PoXian[0].m_ChaoZai[0].m_fJiaoDu = 180.0f;  // pressing the face towards the toe
  d.m_nGuiFan = 3, d.m_nGongQi = 2, d.m_bZongYingLi = 1;
  d.m_nMuBiao = 0, d.m_nHuaMian = 0;
  d.m_bPrepared = 0;
  d.Prepare();
  ASSERT_EQ(d.NeedDrawdownWaterLine(), 1);
  const float xc = 5, yc = 25, r = 27;
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 1;
  e.m_fK = 1.2f;
  e.m_fTuTiaoKuan = 0.5f;
  e.m_fpOut = std::tmpfile();
  e.Cal_K(xc, yc, r);
  const std::string rows = slipcal_calc_test::StreamText(e.m_fpOut);
  e.m_fpOut = nullptr;
  const Slice* face = nullptr;
  for (const Slice& q : e.m_vecTiao)
    if (std::fabs(q.x1) < 0.001f) face = &q;
  ASSERT_NE(face, nullptr);
  ASSERT_GT(std::fabs(face->Ms / r), 1.0f);
  const struct {
    const char* state;
    std::string text;
    int column;
    float expected;
  } cases[] = {
      {"before the drawdown", rows, 12, (yc - face->yHs) * face->Hsb / r},
      {"after the drawdown", e.m_strText, 6, ((yc - face->yHs) * face->Hs + face->Ms) / r},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.text);
    bool found = false;
    for (std::string line; std::getline(in, line);) {
      std::istringstream row(line);
      std::vector<float> v;
      for (float x; row >> x;) v.push_back(x);
      if (v.size() <= static_cast<size_t>(c.column) || std::fabs(v[0]) > 0.0005f) continue;
      found = true;
      EXPECT_NEAR(v[c.column], c.expected, 0.006f) << c.state << ": " << line;
    }
    EXPECT_TRUE(found) << c.state;
  }
}

// A circle's later Bishop passes reuse the bases its first Bishop pass kept;
// every pass worked in full over the same slices must end on the same
// factor, with a seepage force, slices driving against the slide counted as
// resistance, an earthquake, and under total stress.
TEST(CircleFactor, LaterBishopPassesEndWhereFullPassesEnd) {
  struct Case {
    const char* name;
    std::function<void(CSlipcalData_DengHou&)> set;
    // The sums are single precision and the two passes add in their own
    // order: a later pass the whole circle's kept bases, each divided again by
    // its divisor, and then the closing sides; a full pass each piece's
    // closing side and then its slices' sum. A last place may differ.
    float rel = 1e-6f;
  };
  const auto seeping = [](CSlipcalData_DengHou& d) {
    d.m_bKaoLvShui = 1, d.m_bZongYingLi = 0, d.m_bBuKaoLvShenTouLi = 0, d.m_bShenTouKongXiShuiYa = 0;
    d.m_nShuiXianShu = 2;
    d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = -1;
    d.m_ShuiXian[0].m_fDx = 90, d.m_ShuiXian[0].m_fDy = 0;
    d.m_ShuiXian[1].m_fDx = 30, d.m_ShuiXian[1].m_fDy = 6;
  };
  const Case cases[] = {
      {"seepage", seeping},
      {"reverse slices resist", [](CSlipcalData_DengHou&) {}},
      {"earthquake", [](CSlipcalData_DengHou& d) { d.m_nLieDu = 2; }},
      {"total stress", [&](CSlipcalData_DengHou& d) { seeping(d), d.m_bZongYingLi = 1; }},
      {"dam rules, steady seepage, earthquake",
       [&](CSlipcalData_DengHou& d) { seeping(d), d.m_nGuiFan = 3, d.m_nLieDu = 2; }, 1e-6f},
      {"dike rules, construction",
       [&](CSlipcalData_DengHou& d) { seeping(d), d.m_nGuiFan = 2, d.m_nGongQi = 1; }, 1e-6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fBaoHeZhongDu = 21.0f;
    c.set(d);
    d.m_bPrepared = 0;
    d.Prepare();
    CTiaoFenFa_DengHou e(&d);
    e.m_fTuTiaoKuan = 1.0f;
    e.m_nFanXiang = std::string(c.name) == "reverse slices resist";
    for (const float r : {27.0f, 29.0f, 31.0f}) {
      e.m_nMethod = 1;
      const float K = e.Cal_AQXS(5, 25, r);
      ASSERT_LT(K, kNoResult);
      if (std::string(c.name) == "seepage") {
        bool seeps = false;
        for (const Slice& s : e.m_vecTiao) seeps |= s.J != 0.0f;
        EXPECT_TRUE(seeps);
      }
      // The same passes, each worked over the slices in full.
      e.m_nMethod = 0;
      const float K0 = e.Cal_K(5, 25, r);
      e.m_nMethod = 1;
      e.m_fK = K0;
      float full = K0;
      for (int i = 1; i <= 500; ++i) {
        e.ClearTiaoDi();
        full = e.Cal_K(5, 25, r);
        const float dk = std::fabs(full - e.m_fK);
        e.m_fK = full;
        if (dk < 0.01f * full || dk < 0.01f) break;
      }
      EXPECT_NEAR(K, full, c.rel * full) << r;
    }
  }
}

// A slice leaning against the slide, its base falling to the right: with the
// engineer's choice that such slices resist, its weight's share along the
// base leaves the sliding force untouched, to the last float digit, and joins
// the resistance as a positive force; without it the share lowers the
// sliding force. An earthquake's share stays in the sliding force either way,
// acting at the base or at the centroid.
TEST(CircleFactor, SlicesLeaningAgainstTheSlideResistWhenAskedTo) {
  for (const int centroid : {0, 1}) {
  SCOPED_TRACE(centroid ? "at the centroid" : "at the base");
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nLieDu = 2;
  d.m_bDZZhiXin = centroid;
  d.m_bPrepared = 0;
  d.Prepare();
  const float xc = 5, yc = 10, r = 27;
  struct Forces {
    float T = 0, R = 0, W = 0, Q = 0, yQ = 0;
  };
  const auto slice = [&](int fanXiang, float xa, float xb) {
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 0;
    e.m_fK = 1.3f;
    e.m_fTuTiaoKuan = 1.0f;
    e.m_nFanXiang = fanXiang;
    e.m_fArcXc = xc, e.m_fArcYc = yc, e.m_fArcR = r;
    Forces f;
    EXPECT_EQ(e.Cal_TuTiaoLi(xc, yc, r, xa, xb, &f.T, &f.R), 1);
    EXPECT_EQ(e.m_vecTiao.size(), 1u);
    if (!e.m_vecTiao.empty()) f.W = e.m_vecTiao.back().W, f.Q = e.m_vecTiao.back().Q, f.yQ = e.m_vecTiao.back().yQ;
    return f;
  };
  // Single slices under the slope's foot at -33.7, -24.2 and -12.6 degrees.
  for (const float xa : {-10.0f, -6.5f, -1.2f}) {
    SCOPED_TRACE(xa);
    const float xb = xa + 0.7f;
    const float q1 = (xa - xc) / r, q2 = (xb - xc) / r;
    const float a = 0.5f * (std::asin(q1) + std::asin(q2)), sa = std::sin(a);
    ASSERT_LT(sa, -0.2f);
    const Forces against = slice(0, xa, xb), resists = slice(1, xa, xb);
    ASSERT_GT(against.W, 1.0f);
    ASSERT_GT(against.Q, 0.1f);
    const float Ft = centroid ? against.Q * (yc - against.yQ) / r : against.Q * std::cos(a);
    EXPECT_EQ(against.T, against.W * sa + Ft);
    EXPECT_EQ(resists.T, Ft);
    EXPECT_EQ(resists.R, against.R - against.W * sa);
  }
  }
}

// Water flowing parallel to the face, a metre below the ground. The saturated
// weight with the base's water pressure already holds what the flow does to
// the mass; the seepage force stands for the same thing beside the buoyant
// weight. Asked to consider it, every method must count the flow once: near
// the factor it has without the force, not far below it.
TEST(CircleFactor, ASeepageForceCountsTheFlowOnce) {
  const auto seeping = [](bool force) {
    CSlipcalData_DengHou d = SeepingSlope(force);
    d.m_bPrepared = 0;
    d.Prepare();
    return d;
  };
  struct Case {
    const char* method;
    int m;
    float without, with;  // the factor without and with the seepage force
  } cases[] = {{"ordinary", 0, 1.2774f, 1.2460f},
               {"simplified Bishop", 1, 1.3650f, 1.3750f},
               {"Janbu", 2, 1.4273f, 1.3974f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    float K[2];
    for (const bool force : {false, true}) {
      CSlipcalData_DengHou d = seeping(force);
      d.m_nYuanHuFangFa = c.m;
      CTiaoFenFa_DengHou e(&d);
      e.m_fTuTiaoKuan = 1.0f;
      e.m_nMethod = c.m;
      K[force] = e.Cal_AQXS(5, 25, 30);
      bool seeps = false;
      for (const Slice& s : e.m_vecTiao) seeps |= s.J != 0.0f;
      EXPECT_EQ(seeps, force);
    }
    EXPECT_NEAR(K[0], c.without, 0.0005f);
    EXPECT_NEAR(K[1], c.with, 0.0005f);
    // Counted twice the flow took a third off every method's factor here.
    EXPECT_NEAR(K[1], K[0], 0.05f * K[0]);
  }
}

// A Bishop or Janbu base is kept as the resisting force its full pass found
// times the divisor that force was divided by: the later passes divide that
// product, not a numerator gathered another way (under the dike and dam rules
// the full pass divides the base's two parts apart). A circle wholly under the
// face, sliced as one, shows the slice's own force as the pass's resistance.
TEST(CircleFactor, AKeptBaseIsItsResistingForceTimesItsDivisor) {
  const struct {
    const char* what;
    int code, method, quake;
  } cases[] = {
      {"general rules, Bishop", 0, 1, 0},        {"general rules, Bishop, earthquake", 0, 1, 2},
      {"general rules, Janbu", 0, 2, 2},         {"dam rules, Bishop, earthquake", 3, 1, 2},
      {"dike rules, Bishop, earthquake", 2, 1, 2}, {"dike rules, Janbu, earthquake", 2, 2, 2},
  };
  int kept = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nGuiFan = c.code, d.m_nLieDu = c.quake;
    d.m_bPrepared = 0;
    d.Prepare();
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = c.method;
    e.m_fTuTiaoKuan = 100.0f;
    for (const float r : {5.5f, 6.0f, 6.5f, 7.0f}) {
      for (const float K : {0.45f, 0.8f, 1.1f, 1.37f, 1.9f, 2.6f, 3.3f}) {
        e.ClearTiaoDi();
        e.m_fK = K;
        e.Cal_K(10, 10, r);
        ASSERT_EQ(e.m_vecTiao.size(), 1u) << r;
        ASSERT_EQ(e.m_vecTiaoDi.size(), 1u) << r;
        ASSERT_EQ(e.m_fDuanLi1 + e.m_fDuanLi2, 0.0f);
        const CTiaoFenFaBase::TiaoDi& base = e.m_vecTiaoDi[0];
        ASSERT_GT(e.m_fTuKangLi, 0.0f);
        EXPECT_EQ(base.resist, e.m_fTuKangLi * e.Get_MTheta(base.alfa, base.fai, K)) << r << " " << K;
        ++kept;
      }
    }
  }
  EXPECT_EQ(kept, 6 * 4 * 7);
}

// A full pass is a pass over the circle it is given, whatever circle the
// engine worked before: the same factor, slices and book rows as an engine
// that never saw the first circle (the ordinary pass, and Bishop's pass that
// writes the book at a trial factor).
TEST(CircleFactor, AFullPassStandsOnTheCircleItIsGiven) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 25);
  for (int method : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "method " << method);
    auto pass = [&](CTiaoFenFaBase& e, std::string* rows) {
      e.m_nMethod = method;
      e.m_fK = 1.3f;
      FILE* fp = method ? std::tmpfile() : nullptr;
      e.m_fpOut = fp;
      const float K = e.Cal_K(8, 22, 25);
      e.m_fpOut = nullptr;
      if (fp) *rows = slipcal_calc_test::StreamText(fp);
      return K;
    };
    CTiaoFenFa_DengHou before(&d), fresh(&d);
    before.m_nMethod = method;
    ASSERT_LT(before.Get_K(5, 25, 30), kNoResult);
    std::string rowsBefore, rowsFresh;
    const float K = pass(before, &rowsBefore), expected = pass(fresh, &rowsFresh);
    ASSERT_LT(expected, kNoResult);
    EXPECT_EQ(K, expected);
    EXPECT_EQ(before.m_nTuTiaoNum, fresh.m_nTuTiaoNum);
    EXPECT_EQ(before.m_fTuXiaHuaLi, fresh.m_fTuXiaHuaLi);
    EXPECT_EQ(rowsBefore, rowsFresh);
  }
}

// Janbu on a circle balances the moments about the centre: without interslice
// shear its factor is Bishop's, here summed by hand on 4000 slices.
TEST(JanbuCircle, WithoutShearItIsTheMomentBalanceOfTheSlices) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  const double xc = 5, yc = 25, r = std::sqrt(650.0), t = std::tan(20 * kPi / 180);
  auto ground = [](double x) { return x <= 0 ? 0.0 : x >= 20 ? 10.0 : x / 2; };
  const double xa = xc - std::sqrt(r * r - yc * yc), xb = xc + std::sqrt(r * r - (yc - 10) * (yc - 10));
  const int n = 4000;
  const double w = (xb - xa) / n;
  double F = 1.0;
  for (int it = 0; it < 100; ++it) {
    double R = 0, T = 0;
    for (int i = 0; i < n; ++i) {
      const double xm = xa + (i + 0.5) * w, yb = yc - std::sqrt(r * r - (xm - xc) * (xm - xc));
      const double W = 20 * w * (ground(xm) - yb), a = std::asin((xm - xc) / r);
      R += (10 * w + W * t) / (std::cos(a) + std::sin(a) * t / F);
      T += W * std::sin(a);
    }
    F = R / T;
  }
  CTiaoFenFa_DengHou e(&d);
  e.m_fTuTiaoKuan = 0.1f;
  e.m_nMethod = 0;
  e.Get_K(5, 25, r);  // builds the slices
  e.m_nMethod = 2;
  e.m_fK = 1.0f;
  for (int it = 0; it < 100; ++it) e.m_fK = e.Cal_K(5, 25, r);
  EXPECT_NEAR(e.m_fK, F, 0.005 * F);
  // The general moment balance of the same slices without side shear gives the same factor.
  EXPECT_NEAR(MomentK(Holding(e.m_vecTiao, 5, 25), 0.0f), e.m_fK, 0.002f * e.m_fK);
  // And so does the iteration: with no interslice shear Janbu is Bishop.
  d.m_bJanbuJianHua = 0;
  e.m_nMethod = 1;
  const float bishop = e.Get_K(5, 25, r);
  e.m_nMethod = 2;
  e.m_vecTiao.clear();
  e.m_fK = 1.0f;
  for (int it = 0; it < 100; ++it) e.m_fK = e.Cal_K(5, 25, r);
  EXPECT_NEAR(e.m_fK, bishop, 0.002f * bishop);
}

// Each slice's row of a Janbu table on a circle: the shear difference of its
// sides enters the base pressure and the driving weight, the factor being a
// balance of moments about the centre (sliding by sin, not tan, of the base
// angle), under the general rules and the dam rules alike.
TEST(JanbuCircle, ShearDifferenceLoadsEachSliceInTheMomentBalance) {
  struct Case {
    const char* name;
    int code;
  } cases[] = {{"general", 0}, {"dam", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nGuiFan = c.code;
    d.m_bPrepared = 0;
    d.Prepare();
    CTiaoFenFa_DengHou e(&d);
    e.m_fTuTiaoKuan = 2.0f;
    const float r = std::sqrt(650.0f);
    e.m_vecTiao = e.BuildSlices(5, 25, r);
    e.m_fArcXc = 5, e.m_fArcYc = 25, e.m_fArcR = r;
    const size_t n = e.m_vecTiao.size();
    ASSERT_GE(n, 8u);
    e.m_nMethod = 2;
    e.m_fK = 1.3f;
    e.m_pJanbuE.assign(n + 1, 0.0f);
    e.m_pJanbuX.assign(n + 1, 0.0f);
    for (size_t j = 1; j < n; ++j) e.m_pJanbuE[j] = 30.0f * std::sin(0.5f * j);
    FILE* fp = std::tmpfile();
    e.m_fpOut = fp;
    const float K = e.Cal_K(5, 25, r);
    e.m_fpOut = nullptr;
    std::istringstream rows(slipcal_calc_test::StreamText(fp));
    double R = 0, T = 0;
    for (size_t i = 0; i < n; ++i) {
      const Slice& s = e.m_vecTiao[i];
      std::string line;
      ASSERT_TRUE(std::getline(rows, line)) << i;
      std::istringstream in(line);
      std::vector<double> v;
      for (double x; in >> x;) v.push_back(x);
      // Sliding and resisting stand before mθ and ΔH; the dam rows have hw besides.
      const size_t at = v.size() - 6;
      const double a1 = std::asin((s.x1 - 5.0) / r), a2 = std::asin(std::min((s.x2 - 5.0) / r, 1.0));
      const double al = 0.5 * (a1 + a2), t = std::tan(s.fai), b = s.x2 - s.x1;
      const double m = std::cos(al) + std::sin(al) * t / 1.3;
      const double dH = e.m_pJanbuE[i + 1] - e.m_pJanbuE[i];
      const double Ti = (s.W + dH) * std::sin(al);
      const double Ri = std::max((s.c * b + std::max(s.W + dH, 0.0) * t) / m, 0.0);
      EXPECT_NEAR(v[at + 3], dH, 0.006) << i;
      EXPECT_NEAR(v[at], Ti, 0.006 + 1e-4 * std::fabs(Ti)) << i << " " << line;
      EXPECT_NEAR(v[at + 1], Ri, 0.006 + 1e-4 * Ri) << i << " " << line;
      // The shear difference joins the weight before the two are turned along
      // the base, to the last float digit, as the engineer's own sum has it.
      const float q1 = (s.x1 - 5.0f) / r, q2 = (s.x2 - 5.0f) / r;
      const float e1 = q1 < -0.99999f ? -1.5707963f : std::asin(std::min(q1, 1.0f));
      const float e2 = q2 > 0.99999f ? 1.5707963f : std::asin(std::max(q2, -1.0f));
      const float dHf = e.m_pJanbuE[i + 1] - e.m_pJanbuE[i];
      ASSERT_LT(i, e.m_vecTiaoDi.size());
      EXPECT_EQ(e.m_vecTiaoDi[i].slide, (dHf + s.W) * std::sin(0.5f * (e1 + e2))) << i;
      R += Ri, T += Ti;
    }
    EXPECT_NEAR(K, (R + e.m_fDuanLi1 + e.m_fDuanLi2) / T, 1e-3 * K);
  }
}

namespace {
// One Janbu pass over the slices computed apart, in double, from each slice's
// loads: the interslice normal forces E and shear H at the boundaries for the
// factor K, the previous pass's shear Hp feeding rule 1's base normal forces.
// A general code under effective stress: the whole weight drives; the base
// water, which leaves out the outside water on the ground, comes off the
// weight the base friction stands on, and the coupled rule takes that outside
// water off as well. With the seepage force acting, or still water standing
// on the ground over it, the slice weighs its buoyant weight, all water off,
// and carries the seepage force down its direction: the vertical part with
// the weight, the horizontal one towards -x at the base middle.
struct JanbuPass {
  std::vector<double> E, H;
};
JanbuPass JanbuApart(const std::vector<Slice>& sl, double K, int rule, int centroid, const std::vector<float>& Hp,
                     double xc, double r, bool seepage = false) {
  const size_t n = sl.size();
  JanbuPass p{std::vector<double>(n + 1, 0.0), std::vector<double>(n + 1, 0.0)};
  for (size_t i = 0; i < n; ++i) {
    const Slice& s = sl[i];
    // Angle and length of the arc the slice stands on.
    const double a1 = std::asin((s.x1 - xc) / r), a2 = std::asin((s.x2 - xc) / r);
    const double b = s.x2 - s.x1, l = r * (a2 - a1), a = 0.5 * (a1 + a2);
    const double t = std::tan(s.fai), m = std::cos(a) + std::sin(a) * t / K, W = s.W, Wp = s.W - s.U;
    const double hL = (s.yt1 - s.y1) / 3, hR = (s.yt2 - s.y2) / 3;
    double& E = p.E[i + 1];
    double& H = p.H[i + 1];
    const double El = p.E[i], Hl = p.H[i];
    const double Jv = seepage ? s.J * std::sin(s.thJ) : 0.0, Jh = seepage ? s.J * std::cos(s.thJ) : 0.0;
    const double Wb = s.W - s.U - s.Pwy + Jv;
    const bool buoyant = seepage || s.Sy > 0.0f;
    if (rule == 0) {
      if (buoyant)
        E = El + (s.c * l * std::cos(a) + (Wb + s.Ew) * t) / (std::cos(a) * m * K) - Wb * std::tan(a) - Jh;
      else
        E = El + (s.c * l * std::cos(a) + (Wp + s.Ew) * t) / (std::cos(a) * m * K) - W * std::tan(a);
      H = E * (hR - hL) / b + hL * (E - El) / b;
    } else {
      const double lever = std::max((centroid ? s.yQ : 0.5 * (s.y1 + s.y2)) - s.y2, 0.0);
      const double leverJ = std::max(s.yc - r * std::cos(a) - s.y2, 0.0);
      const double Fa = s.Q * lever + Jh * leverJ;
      if (rule == 1) {
        // The slice table's base normal force: the vertical balance on the arc
        // with the side shear, the soil's weight and the vertical loads but
        // not the water standing on the ground, the base water along the arc.
        const double Ul = s.U * l / b;
        const double N = std::max((s.Ws + s.Vy - s.Pwy + Hp[i + 1] - Hp[i] - std::sin(a) * (s.c * l - Ul * t) / K) / m, Ul);
        if (buoyant) {
          const double Ne = std::max(N - Ul + Jv / m, 0.0);
          E = El + (s.c * b + Ne * std::cos(a) * t) / K - Ne * std::sin(a) - Jh;
        } else {
          E = El + (s.c * b + (N - Ul) * std::cos(a) * t) / K - N * std::sin(a);
        }
      } else {
        // Horizontal balance E = C + B (H - Hl) with the side moment balance's H,
        // which holds E itself: solved for E.
        const double A = 1 / (std::cos(a) * m * K), B = A * t - std::tan(a);
        const double C = buoyant ? A * (s.c * b + Wb * t) + El - s.Q - Jh - Wb * std::tan(a)
                                 : A * (s.c * b + (Wp - s.Pwy) * t) + El - s.Q - W * std::tan(a);
        const double Hrest = (std::tan(a) - hL / b) * El + Fa / b;  // H without its hR E / b
        E = (C + B * (Hrest - Hl)) / (1 - B * hR / b);
      }
      H = (std::tan(a) - hL / b) * El + hR * E / b + Fa / b;
    }
  }
  p.E[n] = p.H[n] = 0;
  return p;
}
}  // namespace

// Each Janbu interslice rule, one pass at a trial factor, against the same
// rule worked apart: on a dry slope shaken at the slices' centroids, and on a
// slope standing under outside water, whose slices carry base water and water
// on the ground besides their weight, without the seepage force asked for and
// with it, its water line rising by a tenth; the second stage keeps the normal
// forces and renews the shear only; one slice alone carries no side forces at
// its end.
TEST(JanbuCircle, EachInterSliceRuleMatchesItsPassWorkedApart) {
  for (int drowned : {0, 1, 2})  // dry, drowned, drowned and seeping
    for (int rule : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "drowned " << drowned << " rule " << rule);
      CSlipcalData_DengHou d = drowned ? Homogeneous(20, 10, 21, 10, 25) : Homogeneous(20, 10, 20, 10, 20);
      if (drowned) {
        d.m_bKaoLvShui = 1, d.m_bZongYingLi = 0;
        d.m_nShuiXianShu = 1;
        d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = 16;
        d.m_ShuiXian[0].m_fDx = 400, d.m_ShuiXian[0].m_fDy = drowned == 2 ? 40.0f : 0.0f;
        d.m_bWaiCeJingShuiYa = 1, d.m_fPoWaiShuiWei = 16;
        d.m_bShenTouKongXiShuiYa = 0, d.m_bBuKaoLvShenTouLi = drowned == 1;
      } else {
        d.m_nLieDu = 2, d.m_bDZZhiXin = 1;
      }
      d.m_nJanbuTiaoJianLi = rule;
      d.m_bPrepared = 0;
      d.Prepare();
      const float r = drowned ? 27.0f : std::sqrt(650.0f);
      CTiaoFenFa_DengHou e(&d);
      e.m_fTuTiaoKuan = 2.0f;
      // The circle's own slices, as its run forms them.
      e.m_nMethod = 0;
      ASSERT_LT(e.Get_K(5, 25, r), kNoResult);
      const size_t n = e.m_vecTiao.size();
      ASSERT_GE(n, 8u);
      if (drowned) {
        double pwy = 0, u = 0, J = 0;
        for (const Slice& s : e.m_vecTiao) pwy += s.Pwy, u += s.U, J += s.J;
        ASSERT_GT(pwy, 1000.0);
        ASSERT_GT(u, 500.0);
        ASSERT_EQ(J > 100.0, drowned == 2) << J;
        ASSERT_EQ(d.SeepageForceActs(), drowned == 2);
      }
      e.m_nMethod = 2;
      e.m_fK = 1.3f;
      e.m_pJanbuE.assign(n + 1, 0.0f);
      for (size_t j = 1; j < n; ++j) e.m_pJanbuE[j] = 3.0f * std::sin(0.5f * j);  // a previous pass's shear
      const JanbuPass want = JanbuApart(e.m_vecTiao, 1.3, rule, 1, e.m_pJanbuE, 5.0, r, drowned == 2);
      std::vector<float> H, E;
      e.m_nJanbuStage = 0;
      ASSERT_EQ(e.Cal_Janbu_E(5, 25, r, static_cast<int>(e.m_vecTiao.size()), H, E), 1);
      ASSERT_EQ(E.size(), n + 1);
      double emax = 0;
      for (double x : want.E) emax = std::max(emax, std::fabs(x));
      ASSERT_GT(emax, 10.0);
      for (size_t j = 0; j <= n; ++j) {
        EXPECT_NEAR(E[j], want.E[j], 2e-4 * emax) << j;
        EXPECT_NEAR(H[j], want.H[j], 2e-4 * emax) << j;
      }
      EXPECT_EQ(E[n], 0.0f);
      EXPECT_EQ(H[n], 0.0f);
      // Stage 1 with the normal forces as they stand gives the same shear.
      std::vector<float> H1(n + 1, 0.0f), E1 = E;
      e.m_nJanbuStage = 1;
      e.Cal_Janbu_E(5, 25, r, static_cast<int>(e.m_vecTiao.size()), H1, E1);
      for (size_t j = 0; j + 1 < n; ++j) EXPECT_NEAR(H1[j], H[j], 1e-3f * emax) << j;
      for (size_t j = 0; j <= n; ++j) EXPECT_EQ(E1[j], E[j]) << j;
      // One slice alone.
      e.m_vecTiao.resize(1);
      e.m_nJanbuStage = 0;
      ASSERT_EQ(e.Cal_Janbu_E(5, 25, r, static_cast<int>(e.m_vecTiao.size()), H, E), 1);
      EXPECT_EQ(E[1], 0.0f);
      EXPECT_EQ(H[1], 0.0f);
    }
}

// The polyline rule marches each slice's side force with the base normal the
// slice table reports; where the flow acts as a seepage force its downward
// part loads the base through the same form as the weight. On a toe slice
// falling at 52 degrees (phi 35, K 1) the divisor 0.0639 lies below the
// item's floor of 0.2, at which the normal is held and turned off the
// vertical: the base takes (110 + sin 52 (20 + 110 tan 35) / 0.2) / cos 52 =
// 799.6 kN with the seepage part in the load, not the 788.5 of the weight so
// held and the seepage part over the floor beside it. A base rising at 30
// degrees keeps its own divisor, 1.2161.
TEST(JanbuCircle, PolylineRuleLoadsTheBaseWithTheSeepageThroughTheTablesDivisor) {
  const struct {
    const char* what;
    float angle, E;
  } rows[] = {
      {"toe slice below the floor", -52,
       10 * 1.231323f + (110 + 0.788011f * (20 + 110 * 0.700208f) / 0.2f) / 0.615661f * (0.615661f * 0.700208f + 0.788011f)},
      {"rising slice above it", 30, 10 * 1.732051f + (110 - 0.5f * 20) / 1.216131f * (0.866025f * 0.700208f - 0.5f)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_bKaoLvShui = 1, d.m_bBuKaoLvShenTouLi = 0, d.m_bZongYingLi = 0;
    ASSERT_TRUE(d.SeepageForceActs());
    d.m_nJanbuTiaoJianLi = 1;
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 2, e.m_fK = 1.0f, e.m_nJanbuStage = 0;
    const float a = row.angle / 57.2957795f;
    Slice s;
    s.x2 = 2 * std::cos(a), s.y2 = 2 * std::sin(a);
    s.yt1 = s.yt2 = 3;
    s.W = s.Ws = 100;
    s.J = 10, s.thJ = 90 / 57.2957795f;  // straight down
    s.c = s.cJanbu = 10, s.fai = s.faiJanbu = 35 / 57.2957795f;
    Slice next = s;
    next.x1 = s.x2, next.y1 = s.y2, next.x2 = s.x2 + 1, next.y2 = s.y2;
    e.m_vecTiao = {s, next};
    std::vector<float> H, E;
    ASSERT_EQ(e.Cal_Janbu_E(0, 0, 0, 2, H, E), 1);
    EXPECT_NEAR(E[1], row.E, 1e-3f * row.E);
  }
}

// The circle's side forces piece by piece: each piece under the ground gives
// the forces at the boundaries of its own slices, counted on from those of the
// pieces before it, and the pieces in turn give the circle's forces to the
// bit; a piece under none of the circle forms no slice and leaves the arrays
// and the count alone; no boundary past the n the arrays were sized for takes
// a force, the n-th none, also over the whole circle.
TEST(JanbuCircle, EachPieceGivesTheSideForcesOfItsOwnSlices) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nJanbuTiaoJianLi = 0;
  CTiaoFenFa_DengHou e(&d);
  e.m_fTuTiaoKuan = 1.5f;
  const float r = std::sqrt(650.0f);
  e.m_vecTiao = e.BuildSlices(5, 25, r);
  const int n = static_cast<int>(e.m_vecTiao.size());
  e.m_nMethod = 2, e.m_fK = 1.4f, e.m_nJanbuStage = 0;
  std::vector<float> H, E;
  ASSERT_EQ(e.Cal_Janbu_E(5, 25, r, static_cast<int>(e.m_vecTiao.size()), H, E), 1);
  std::vector<std::pair<float, float>> pieces;
  e.ArcPieces(5, 25, r, pieces);
  ASSERT_GE(pieces.size(), 2u);

  const float kUnset = -777.0f;
  std::vector<float> h(static_cast<size_t>(n) + 1, kUnset), x(static_cast<size_t>(n) + 1, kUnset);
  h[0] = x[0] = 0.0f;
  int k = 0;
  for (const auto& [xa, xb] : pieces) {
    const int before = k;
    ASSERT_EQ(e.Cal_Janbu_Duan(5, 25, r, xa, xb, n, h, x, k), 1);
    EXPECT_EQ(k - before, static_cast<int>(std::ceil((xb - xa) / 1.5f))) << xa;
    for (size_t j = 1; j < h.size(); ++j) EXPECT_EQ(h[j] != kUnset, j <= static_cast<size_t>(k)) << j;
  }
  EXPECT_EQ(k, n);
  for (size_t j = 0; j < H.size(); ++j) {
    EXPECT_EQ(h[j], H[j]) << j;
    EXPECT_EQ(x[j], E[j]) << j;
  }

  const std::vector<float> h0 = h, x0 = x;
  struct Empty {
    const char* name;
    float xa, xb;
  };
  const Empty empty[] = {{"no width", 10, 10},
                         {"reversed", 12, 10},
                         {"left of the circle", 5 - r - 3, 5 - r},
                         {"right of the circle", 5 + r, 5 + r + 3}};
  for (const Empty& p : empty) {
    int at = 4;
    EXPECT_EQ(e.Cal_Janbu_Duan(5, 25, r, p.xa, p.xb, n, h, x, at), 0) << p.name;
    EXPECT_EQ(at, 4) << p.name;
    EXPECT_EQ(h, h0) << p.name;
    EXPECT_EQ(x, x0) << p.name;
  }

  // Arrays sized for three slices, the first piece holding more.
  const auto& [xa, xb] = pieces.front();
  ASSERT_GT(std::ceil((xb - xa) / 1.5f), 3.0f);
  std::vector<float> h3(6, kUnset), x3(6, kUnset);
  h3[0] = x3[0] = 0.0f;
  int at = 0;
  EXPECT_EQ(e.Cal_Janbu_Duan(5, 25, r, xa, xb, 3, h3, x3, at), 1);
  EXPECT_EQ(at, static_cast<int>(std::ceil((xb - xa) / 1.5f)));
  for (size_t j = 1; j < 3; ++j) {
    EXPECT_EQ(h3[j], H[j]) << j;
    EXPECT_EQ(x3[j], E[j]) << j;
  }
  EXPECT_EQ(h3[3], 0.0f);
  EXPECT_EQ(x3[3], 0.0f);
  for (size_t j = 4; j < 6; ++j) EXPECT_EQ(h3[j], kUnset) << j;

  // The whole circle's pass for arrays sized by an evaluation of three slices.
  std::vector<float> Hn, En;
  ASSERT_EQ(e.Cal_Janbu_E(5, 25, r, 3, Hn, En), 1);
  ASSERT_EQ(Hn.size(), 4u);
  ASSERT_EQ(En.size(), 4u);
  for (size_t j = 0; j < 3; ++j) {
    EXPECT_EQ(Hn[j], H[j]) << j;
    EXPECT_EQ(En[j], E[j]) << j;
  }
  EXPECT_EQ(Hn[3], 0.0f);
  EXPECT_EQ(En[3], 0.0f);
}

// The coupled rule solves each slice's own balance for its right-hand normal
// force, the shear on that side depending on it through the line of thrust:
// every slice's horizontal balance holds with the shear difference the rule
// gives its sides, and the normal forces stay of one sign inside the mass.
TEST(JanbuCircle, CoupledRuleKeepsEachSlicesBalance) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nJanbuTiaoJianLi = 2;
  CTiaoFenFa_DengHou e(&d);
  e.m_fTuTiaoKuan = 1.0f;
  const float r = std::sqrt(650.0f);
  e.m_vecTiao = e.BuildSlices(5, 25, r);
  const size_t n = e.m_vecTiao.size();
  e.m_nMethod = 2, e.m_fK = 1.4f, e.m_nJanbuStage = 0;
  std::vector<float> H, E;
  e.Cal_Janbu_E(5, 25, r, static_cast<int>(e.m_vecTiao.size()), H, E);
  for (size_t i = 0; i + 1 < n; ++i) {
    const Slice& s = e.m_vecTiao[i];
    const double b = s.Width(), a = s.Alpha(), t = std::tan(s.fai);
    const double A = 1 / (std::cos(a) * (std::cos(a) + std::sin(a) * t / 1.4) * 1.4), B = A * t - std::tan(a);
    const double C = A * (s.c * b + s.W * t) + E[i] - s.W * std::tan(a);
    EXPECT_NEAR(E[i + 1], C + B * (H[i + 1] - H[i]), 0.01 + 1e-4 * std::fabs(E[i + 1])) << i;
    if (i > 0) {
      EXPECT_GT(E[i], 0.0f) << i;
    }
  }
}

// The rules iterated with the factor: the two that take the interslice shear
// from each pass settle on the comparison circle, thinner slices changing the
// factor little (the polyline rule on coarse slices, the shear of its march
// being read from the differences of its normal forces over the width); the
// coupled rule settles on coarse slices on a factor not below the ordinary one
// and on thin ones leaves the circle without a factor; the simplified rule's closing pass is the factor returned.
TEST(JanbuCircle, RulesSettleWithTheFactor) {
  const float ft = 0.3048f, xc = 20 * ft, yc = 70 * ft, r = 80 * ft;
  for (int rule : {0, 1}) {
    SCOPED_TRACE("rule " + std::to_string(rule));
    const float widths[2][2] = {{0.25f, 0.1f}, {2.0f, 1.0f}};
    float K[2];
    for (int k = 0; k < 2; ++k) {
      CSlipcalData_DengHou d = Homogeneous(80 * ft, 40 * ft, 18.85f, 28.7f, 20.0f);
      d.m_nJanbuTiaoJianLi = rule;
      CTiaoFenFa_DengHou e(&d);
      e.m_fTuTiaoKuan = widths[rule][k];
      e.m_nMethod = 2;
      // With a book the side forces reached stay on the slice records; the
      // iteration's own arrays go with the call.
      e.m_fpOut = std::tmpfile();
      K[k] = e.Get_K(xc, yc, r);
      std::fclose(e.m_fpOut);
      e.m_fpOut = nullptr;
      EXPECT_TRUE(e.m_bConverged);
      EXPECT_TRUE(e.m_pJanbuE.empty() && e.m_pJanbuX.empty());
      ASSERT_EQ(e.m_vecTuTiao.size(), e.m_vecTiao.size());
      ASSERT_FALSE(e.m_vecTuTiao.empty());
      EXPECT_EQ(e.m_vecTuTiao.front().m_fX1, 0.0f);
      EXPECT_EQ(e.m_vecTuTiao.front().m_fE1, 0.0f);
      EXPECT_EQ(e.m_vecTuTiao.back().m_fX2, 0.0f);
      EXPECT_EQ(e.m_vecTuTiao.back().m_fE2, 0.0f);
    }
    EXPECT_NEAR(K[1], K[0], 0.015f * K[0]);
    EXPECT_GT(K[0], 1.5f);
    EXPECT_LT(K[0], 2.3f);
  }
  for (float w : {1.0f, 0.1f}) {
    CSlipcalData_DengHou d = Homogeneous(80 * ft, 40 * ft, 18.85f, 28.7f, 20.0f);
    d.m_nJanbuTiaoJianLi = 2;
    CTiaoFenFa_DengHou e(&d);
    e.m_fTuTiaoKuan = w;
    e.m_nMethod = 0;
    const float K0 = e.Get_K(xc, yc, r);
    e.m_nMethod = 2;
    const float K = e.Get_K(xc, yc, r);
    EXPECT_TRUE(std::isfinite(K)) << w;
    // Coarse slices settle on a factor not below the ordinary one; thin ones
    // do not settle and leave the circle without a factor.
    if (w == 1.0f) {
      EXPECT_TRUE(e.m_bConverged);
      EXPECT_GE(K, K0 - 1e-4f) << w;
      EXPECT_LT(K, kNoResult) << w;
    } else {
      EXPECT_FALSE(e.m_bConverged);
      EXPECT_FALSE(IsResult(K)) << w;
    }
  }
  CSlipcalData_DengHou d = Homogeneous(80 * ft, 40 * ft, 18.85f, 28.7f, 20.0f);
  d.m_bJanbuJianHua = 1;
  CTiaoFenFa_DengHou e(&d);
  e.m_fTuTiaoKuan = 0.25f;
  e.m_nMethod = 2;
  const float simplified = e.Get_K(xc, yc, r);
  EXPECT_TRUE(e.m_bConverged);
  d.m_bJanbuJianHua = 0;
  const float full = e.Get_K(xc, yc, r);
  EXPECT_NE(simplified, full);
  EXPECT_NEAR(simplified, full, 0.05f * full);
}

// Janbu's interslice forces need room for one value a slice side; a machine
// that cannot give it still gets the circle's ordinary factor, and is told.
// The shortage is met after the ordinary pass, where the forces are asked for.
TEST(JanbuCircle, NoRoomForTheInterSliceForcesGivesTheOrdinaryFactorAndSaysSo) {
  struct Short : CTiaoFenFa_T<CSlipcalData_DengHou> {
    using CTiaoFenFa_T::CTiaoFenFa_T;
    int shortOnce = 1;
    void EndFirstPass() override {
      CTiaoFenFa_T::EndFirstPass();
      if (shortOnce) g_failBytes = (m_vecTiao.size() + 1) * sizeof(float), shortOnce = 0;
    }
  };
  const float r = std::sqrt(650.0f);
  for (int simplified : {0, 1}) {
    SCOPED_TRACE(simplified ? "simplified" : "full");
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_bJanbuJianHua = simplified;
    CTiaoFenFa_DengHou plain(&d);
    plain.m_nMethod = 0;
    const float ordinary = plain.Get_K(5, 25, r);
    plain.m_nMethod = 2;
    const float janbu = plain.Get_K(5, 25, r);
    ASSERT_GT(std::fabs(janbu - ordinary), 0.01f) << "the two methods differ on this circle";
    Short e(&d);
    e.m_nMethod = 2;
    ClearMessageLog();
    const float K = e.Get_K(5, 25, r);
    g_failBytes = 0;
    EXPECT_FLOAT_EQ(K, ordinary);
    EXPECT_EQ(e.m_nMethod, 2);
    EXPECT_TRUE(e.m_pJanbuE.empty() && e.m_pJanbuX.empty());
    int told = 0;
    for (const JsMessage& m : MessageLog())
      told += m.level == 0 && m.text == CString("JianBu法申请数组时内存不足, 安全系数按瑞典条分法取值!");
    EXPECT_EQ(told, 1);
    EXPECT_FLOAT_EQ(e.Get_K(5, 25, r), janbu) << "with room again, Janbu's own factor";
    // With a book the shortage writes no slice rows, and the slice records of
    // the circle weighed before do not stand as this circle's.
    FILE* book = std::tmpfile();
    ASSERT_NE(book, nullptr);
    e.m_fpOut = book;
    ASSERT_LT(e.Get_K(5, 25, r + 1.0f), kNoResult);
    ASSERT_FALSE(e.m_vecTuTiao.empty());
    const long rows = std::ftell(book);
    e.shortOnce = 1;
    const float shortOfRoom = e.Get_K(5, 25, r);
    g_failBytes = 0;
    e.m_fpOut = nullptr;
    EXPECT_FLOAT_EQ(shortOfRoom, ordinary);
    EXPECT_TRUE(e.m_vecTuTiao.empty()) << e.m_vecTuTiao.size() << " records of the circle before";
    EXPECT_EQ(std::ftell(book), rows) << "no slice rows";
    std::fclose(book);
  }
}

// The coupled rule, which reads the side shear from the march of the normal
// forces, on ever thinner slices of the comparison slope (Bishop 2.07): a
// factor it reports is the slope's, near Bishop's; where it does not settle on
// one (before, 10001 marked settled from 0.5 m down) the circle has no factor
// and the engineer is told.
TEST(JanbuCircle, CoupledRuleOnThinSlicesGivesTheSlopesFactorOrNone) {
  const float ft = 0.3048f, xc = 20 * ft, yc = 70 * ft, r = 80 * ft;
  const std::string told = "注意：迭代500次仍未达到1/100的精度 !";
  int unsettled = 0;
  for (float w : {1.0f, 0.5f, 0.25f, 0.1f}) {
    SCOPED_TRACE("width " + std::to_string(w));
    CSlipcalData_DengHou d = Homogeneous(80 * ft, 40 * ft, 18.85f, 28.7f, 20.0f);
    d.m_nJanbuTiaoJianLi = 2;
    CTiaoFenFa_DengHou e(&d);
    e.m_fTuTiaoKuan = w;
    e.m_nMethod = 1;
    const float bishop = e.Get_K(xc, yc, r);
    ASSERT_NEAR(bishop, 2.07f, 0.03f);
    e.m_nMethod = 2;
    ClearMessageLog();
    const float K = e.Get_K(xc, yc, r);
    int n = 0;
    for (const JsMessage& m : MessageLog()) n += m.level == 0 && m.text == CString(told.c_str());
    if (e.m_bConverged) {
      EXPECT_NEAR(K, bishop, 0.15f * bishop);
      EXPECT_EQ(n, 0);
    } else {
      ++unsettled;
      EXPECT_FALSE(IsResult(K)) << K;
      EXPECT_EQ(n, 1);
    }
  }
  EXPECT_GT(unsettled, 0);
}

// The polyline rule on ever thinner slices of the comparison slope (Bishop
// 2.07): on thin slices its march carries side forces growing with every
// pass, far beyond what the mass weighs, while the factor it reports settles
// by the 1/100 test (22.97 at 0.25 m, 64.14 at 0.1 m before). Such a factor is
// not the slope's: the circle has none and the engineer is told; on coarser
// slices, whose forces stay within the mass's weight, the settled factor stands.
TEST(JanbuCircle, PolylineRuleWhoseSideForcesRunAwayGivesNoFactor) {
  const float ft = 0.3048f, xc = 20 * ft, yc = 70 * ft, r = 80 * ft;
  const std::string told = "注意：迭代500次仍未达到1/100的精度 !";
  struct Case {
    float width;
    bool factor;
  } cases[] = {{1.0f, true}, {0.5f, true}, {0.25f, false}, {0.1f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("width " + std::to_string(c.width));
    CSlipcalData_DengHou d = Homogeneous(80 * ft, 40 * ft, 18.85f, 28.7f, 20.0f);
    d.m_nJanbuTiaoJianLi = 1;
    CTiaoFenFa_DengHou e(&d);
    e.m_fTuTiaoKuan = c.width;
    e.m_nMethod = 2;
    ClearMessageLog();
    // The book's pass leaves the side forces reached on the slice records.
    e.m_fpOut = std::tmpfile();
    const float K = e.Get_K(xc, yc, r);
    std::fclose(e.m_fpOut);
    e.m_fpOut = nullptr;
    float weight = 0, side = 0;
    for (const Slice& s : e.m_vecTiao) weight += s.W;
    ASSERT_EQ(e.m_vecTuTiao.size(), e.m_vecTiao.size());
    for (const CHuaMianDuan& q : e.m_vecTuTiao)
      side = std::max({side, std::fabs(q.m_fX1), std::fabs(q.m_fX2), std::fabs(q.m_fE1), std::fabs(q.m_fE2)});
    int n = 0;
    for (const JsMessage& m : MessageLog()) n += m.level == 0 && m.text == CString(told.c_str());
    EXPECT_EQ(IsResult(K), c.factor) << K;
    EXPECT_EQ(e.m_bConverged != 0, c.factor);
    EXPECT_EQ(n, c.factor ? 0 : 1);
    if (c.factor) {
      EXPECT_LT(side, weight);
    }
  }
}

// The coupled rule on a steep cohesive slope under an earthquake (Bishop
// 1.188 on the same slices): its first pass, at the ordinary factor, throws
// side forces thousands of times the mass's weight. Left to run, the full
// iteration comes back and settles at 1.755, 48 % above Bishop, on a side
// shear that zigzags near the crest and loads two neighbouring slices with
// 38 and 39 times their own weight, in opposite senses, with 15 of the 40
// sides in tension; the simplified one settles at 3027. Neither is a factor of
// the slope: the circle has none and the engineer is told, whichever the box.
TEST(JanbuCircle, CoupledRuleWhoseFirstPassRunsAwayGivesNoFactor) {
  const std::string told = "注意：迭代500次仍未达到1/100的精度 !";
  const float xc = 5, yc = 15, r = std::sqrt(250.0f);
  for (int simplified : {0, 1}) {
    SCOPED_TRACE(simplified ? "simplified" : "full");
    CSlipcalData_DengHou d = Homogeneous(5, 10, 20, 40, 5);
    d.m_nLieDu = 3;
    d.Prepare();
    d.m_nJanbuTiaoJianLi = 2, d.m_bJanbuJianHua = simplified;
    CTiaoFenFa_DengHou e(&d);
    e.m_fTuTiaoKuan = 0.5f;
    e.m_nMethod = 1;
    const float bishop = e.Get_K(xc, yc, r);
    ASSERT_NEAR(bishop, 1.188f, 0.001f);
    e.m_nMethod = 2;
    ClearMessageLog();
    const float K = e.Get_K(xc, yc, r);
    int said = 0;
    for (const JsMessage& m : MessageLog()) said += m.level == 0 && m.text == CString(told.c_str());
    EXPECT_FALSE(IsResult(K)) << K;
    EXPECT_EQ(e.m_bConverged, 0);
    EXPECT_EQ(said, 1);
  }
}

// Circles on the level ground before the toe and on the crest have nothing
// to slide by the ordinary method. Their side forces by the marching rules
// may still come out far beyond the mass's weight: where the factor stays at
// the mark with them, the circle simply does not slide and the engineer is
// told nothing; where they would carry it to a factor, that one is none of
// the slope's.
TEST(JanbuCircle, MassWithoutSlidingStaysAtTheMarkWhateverItsSideForces) {
  const std::string told = "注意：迭代500次仍未达到1/100的精度 !";
  const struct {
    float xc, yc, r;
    int rule;
    bool mark;
  } cases[] = {{-16, 8, 18, 2, true}, {-8, 4, 9, 2, true}, {28, 8, 6, 2, true},
               {-16, 8, 18, 1, true}, {32, 8, 12, 2, false}};
  for (const auto& c : cases) {
    for (int simplified : {0, 1}) {
      for (bool book : {false, true}) {
        SCOPED_TRACE(std::to_string(c.xc) + "," + std::to_string(c.yc) + "," + std::to_string(c.r) + " rule " +
                     std::to_string(c.rule) + (simplified ? " simplified" : "") + (book ? " book" : ""));
        CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
        d.m_nYuanHuMuBiao = 2;
        d.m_nJanbuTiaoJianLi = c.rule, d.m_bJanbuJianHua = simplified;
        CTiaoFenFa_DengHou e(&d);
        e.m_fTuTiaoKuan = 0.5f;
        e.m_nMethod = 0;
        ASSERT_EQ(e.Get_K(c.xc, c.yc, c.r), kNoSliding);
        e.m_nMethod = 2;
        if (book) e.m_fpOut = std::tmpfile();
        ClearMessageLog();
        const float K = e.Get_K(c.xc, c.yc, c.r);
        if (book) std::fclose(e.m_fpOut);
        e.m_fpOut = nullptr;
        int said = 0;
        for (const JsMessage& m : MessageLog()) said += m.level == 0 && m.text == CString(told.c_str());
        EXPECT_EQ(K, c.mark ? kNoSliding : kNoResult);
        EXPECT_EQ(e.m_bConverged, c.mark ? 1 : 0);
        EXPECT_EQ(said, c.mark ? 0 : 1);
      }
    }
  }
}

// An iteration that runs out of passes tells the engineer at once and goes on
// with its last factor; the Janbu rules that march the normal forces across
// the slices tell it too but leave the circle without a factor.
TEST(JanbuCircle, UnsettledIterationIsToldAndMarchingRulesLeaveNoFactor) {
  struct Case {
    int method, rule, passes;
    bool told, factor;
  } cases[] = {
      {1, 0, 1, true, true},  {1, 0, 500, false, true}, {2, 0, 1, true, true},
      {2, 1, 1, true, false}, {2, 2, 1, true, false},   {0, 0, 1, false, true},
  };
  for (const Case& c : cases) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nJanbuTiaoJianLi = c.rule;
    CTiaoFenFa_DengHou e(&d);
    e.m_fTuTiaoKuan = 0.5f;
    e.m_nMethod = c.method;
    e.m_nMaxPasses = c.passes;
    ClearMessageLog();
    const float K = e.Get_K(5, 25, std::sqrt(650.0f));
    EXPECT_EQ(IsResult(K), c.factor) << c.method << " " << c.rule << " " << K;
    if (c.method != 0) {
      EXPECT_EQ(e.m_bConverged != 0, c.passes == 500) << c.method << " " << c.rule;
    }
    int n = 0;
    for (const JsMessage& m : MessageLog())
      n += m.level == 0 && m.text == CString(("注意：迭代" + std::to_string(c.passes) + "次仍未达到1/100的精度 !").c_str());
    EXPECT_EQ(n, c.told ? 1 : 0) << c.method << " " << c.rule << " " << c.passes;
  }
}

// A circle whose ordinary factor lies just below the mark climbs to it under
// Janbu's plain rule in a few passes. Cut off before it settles there, the
// circle has no factor and the engineer is told: the ordinary factor it
// started from is not Janbu's. Given the passes, it settles at the mark
// without a word. With a book or without, the full iteration or the simplified.
TEST(JanbuCircle, UnsettledAtTheMarkLeavesNoFactor) {
  const float r = std::sqrt(650.0f);
  for (int simplified : {0, 1}) {
    for (int passes : {1, 3, 500}) {
      for (bool book : {false, true}) {
        SCOPED_TRACE(std::to_string(passes) + " passes" + (simplified ? " simplified" : "") + (book ? " book" : ""));
        CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 1, 5);
        d.m_nJanbuTiaoJianLi = 0, d.m_bJanbuJianHua = simplified;
        CTiaoFenFa_DengHou e(&d);
        e.m_nMethod = 0;
        d.m_fAnQuanXiShuChuShu = e.Get_K(5, 25, r) / 9000.0f;
        const float k0 = e.Get_K(5, 25, r);
        ASSERT_TRUE(IsResult(k0));
        ASSERT_NEAR(k0, 9000.0f, 1.0f);
        e.m_nMethod = 2;
        e.m_nMaxPasses = passes;
        if (book) e.m_fpOut = std::tmpfile();
        ClearMessageLog();
        const float K = e.Get_K(5, 25, r);
        if (book) std::fclose(e.m_fpOut);
        e.m_fpOut = nullptr;
        int told = 0;
        for (const JsMessage& m : MessageLog())
          told += m.level == 0 && m.text == CString(("注意：迭代" + std::to_string(passes) + "次仍未达到1/100的精度 !").c_str());
        EXPECT_EQ(K, kNoSliding);
        EXPECT_EQ(e.m_bConverged, passes == 500 ? 1 : 0);
        EXPECT_EQ(told, passes == 500 ? 0 : 1);
      }
    }
  }
}

// A method value the engine does not know (a damaged or foreign file) runs the
// Janbu iteration, and the engine keeps the value it was given.
TEST(JanbuCircle, UnknownMethodRunsTheJanbuIteration) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e(&d);
  e.m_fTuTiaoKuan = 0.5f;
  const float r = std::sqrt(650.0f);
  e.m_nMethod = 2;
  const float janbu = e.Get_K(5, 25, r);
  e.m_nMethod = 1;
  const float bishop = e.Get_K(5, 25, r);
  ASSERT_GT(std::fabs(janbu - bishop), 0.005f);
  for (int method : {3, -1, 7}) {
    e.m_nMethod = method;
    EXPECT_EQ(e.Get_K(5, 25, r), janbu) << method;
    EXPECT_EQ(e.m_nMethod, method);
  }
}

// A kind of engine hears when a circle's surface begins and when its first
// pass, the ordinary method's, has been made: once each, the end of that pass
// while the engine still stands as the pass was made (the ordinary method,
// the slices counted), and only where a method iterates on from it. A circle
// the search turns away begins nothing.
TEST(CircleFactor, TheSurfaceHearsItsBeginningAndTheEndOfItsOrdinaryPass) {
  struct Logged : CTiaoFenFa_T<CSlipcalData_DengHou> {
    using CTiaoFenFa_T::CTiaoFenFa_T;
    std::vector<std::string> log;
    void BeginSurface() override { log.push_back("begin"); }
    void EndFirstPass() override {
      log.push_back("first pass by " + std::to_string(m_nMethod) + (m_nTuTiaoNum > 0 ? ", sliced" : ", no slices"));
    }
  };
  const float r = std::sqrt(650.0f);
  const std::vector<std::string> ordinary = {"begin"}, iterated = {"begin", "first pass by 0, sliced"};
  const struct {
    int method;
    const std::vector<std::string>& heard;
  } rows[] = {{0, ordinary}, {1, iterated}, {2, iterated}, {3, iterated}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.method);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    Logged e(&d);
    e.m_fTuTiaoKuan = 0.5f;
    e.m_nMethod = row.method;
    ASSERT_TRUE(IsResult(e.Get_K(5, 25, r)));
    EXPECT_EQ(e.log, row.heard);
    EXPECT_EQ(e.m_nMethod, row.method);
    // A given circle wholly in the air has no slices, and its evaluation is
    // still this circle's: the same passes are heard, and the sums the book
    // and the slice query read are this circle's, not the last circle's.
    e.log.clear();
    ASSERT_GT(e.m_fZongXiaHuaLi, 0.0f);
    EXPECT_EQ(e.Get_K(5, 60, 5), kNoSliding);
    EXPECT_EQ(e.m_nTuTiaoNum, 0);
    std::vector<std::string> unsliced = row.heard;
    if (unsliced.size() > 1) unsliced[1] = "first pass by 0, no slices";
    EXPECT_EQ(e.log, unsliced);
    EXPECT_EQ(e.m_nMethod, row.method);
    for (float sum : {e.m_fZongXiaHuaLi, e.m_fZongKangLi, e.m_fTuXiaHuaLi, e.m_fTuKangLi, e.m_fJinDaiQieXiang})
      EXPECT_EQ(sum, 0.0f);
    e.log.clear();
    d.m_fZuiXiaoShiGao = 1000.0f;
    d.m_nYuanHuMuBiao = 0;
    ASSERT_EQ(e.Get_K(5, 25, r), kRejected);
    EXPECT_TRUE(e.log.empty());
  }
}

// With a report file attached an iterated method writes its slice rows once, at
// the factor it reached, or at the forces reached when the iteration does not
// settle. The rows divide by the trial factor the iteration left; Janbu's book
// gives the factor of its own rows and sums, Bishop's the factor it settled on.
// Simplified Janbu's closing pass moves the trial factor, so its book's factor
// is another than the same circle's without a book, within the 1/100.
TEST(JanbuCircle, ReportFileTakesOneTableSettledOrNot) {
  const float r = std::sqrt(650.0f);
  auto lines = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
  const struct {
    int method, simplified;
    bool bookGivesItsRowsFactor, sameWithoutBook;
  } rows[] = {{1, 0, false, true}, {2, 0, true, true}, {2, 1, true, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "method " << row.method << " simplified " << row.simplified);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nJanbuTiaoJianLi = 2, d.m_bJanbuJianHua = row.simplified;
    CTiaoFenFa_DengHou e(&d);
    e.m_fTuTiaoKuan = 0.5f;
    e.m_nMethod = row.method;
    e.m_nMaxPasses = 500;
    const float plain = e.Get_K(5, 25, r), trial = e.m_fK;
    ASSERT_TRUE(e.m_bConverged);
    FILE* fp = std::tmpfile();
    e.m_fpOut = fp;
    const float reported = e.Get_K(5, 25, r);
    e.m_fpOut = nullptr;
    const std::string text = slipcal_calc_test::StreamText(fp);
    EXPECT_EQ(lines(text), static_cast<long>(e.m_vecTiao.size())) << text;
    EXPECT_FLOAT_EQ(e.m_fK, trial);
    const float sums = e.m_fZongKangLi / e.m_fZongXiaHuaLi;
    if (row.bookGivesItsRowsFactor) {
      EXPECT_FLOAT_EQ(reported, sums);
    }
    if (row.sameWithoutBook) {
      EXPECT_FLOAT_EQ(reported, plain);
    } else {
      EXPECT_GT(std::fabs(reported - plain), 1e-5f * plain);
    }
    EXPECT_NEAR(reported, plain, 0.01f * plain);
  }
  // A steep cohesive face under a strong earthquake, whose coupled rule is cut
  // off after ten passes: with or without a book the circle has no factor, and
  // the book still takes the slice rows of the forces reached, once.
  CSlipcalData_DengHou d = Homogeneous(5, 10, 20, 40, 5);
  d.m_nLieDu = 3;
  d.Prepare();
  d.m_nJanbuTiaoJianLi = 2;
  CTiaoFenFa_DengHou e(&d);
  e.m_fTuTiaoKuan = 0.5f;
  e.m_nMethod = 0;
  const float rs = std::hypot(5.0f, 15.0f);
  ASSERT_TRUE(IsResult(e.Get_K(5, 15, rs)));
  e.m_nMethod = 2;
  e.m_nMaxPasses = 10;
  const float plain = e.Get_K(5, 15, rs);
  ASSERT_FALSE(e.m_bConverged);
  EXPECT_FALSE(IsResult(plain)) << plain;
  FILE* fp = std::tmpfile();
  e.m_fpOut = fp;
  const float reported = e.Get_K(5, 15, rs);
  e.m_fpOut = nullptr;
  const std::string text = slipcal_calc_test::StreamText(fp);
  EXPECT_FALSE(IsResult(reported)) << reported;
  EXPECT_EQ(lines(text), static_cast<long>(e.m_vecTiao.size())) << text;
}

// Both balances of the example circle's slices: each solved by Newton's method
// for a lambda, lambda stepped by 0.1 until the factors cross, the answer where
// the chords of the two curves meet. The factors at that lambda, found again by
// each balance on its own, agree with it.
TEST(BothBalances, CrossingBetweenStepsIsWhereTheChordsMeet) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e(&d);
  e.m_fTuTiaoKuan = 0.5f;
  e.m_nMethod = 0;
  const float r = std::sqrt(650.0f);
  e.Get_K(5, 25, r);
  const CHuaMian h = Holding(e.m_vecTiao, 5, 25);
  const LEResult mp = Solved(h);
  ASSERT_TRUE(mp.converged) << mp.message;
  EXPECT_EQ(mp.error, 0);
  EXPECT_GT(std::fabs(std::remainder(mp.lambda, 0.1f)), 0.001f) << mp.lambda;  // not a step value
  EXPECT_NEAR(ForceK(h, mp.lambda), mp.F, 0.003f * mp.F);
  EXPECT_NEAR(MomentK(h, mp.lambda), mp.F, 0.003f * mp.F);
  // The half-sine shear, smaller on average, needs a larger lambda for about the same factor.
  const CHuaMian sine = Holding(e.m_vecTiao, 5, 25, {}, 1);
  const LEResult hs = Solved(sine);
  ASSERT_TRUE(hs.converged) << hs.message;
  EXPECT_GT(hs.lambda, mp.lambda);
  EXPECT_NEAR(hs.F, mp.F, 0.01f * mp.F);
  EXPECT_NEAR(ForceK(sine, hs.lambda), MomentK(sine, hs.lambda), 0.003f * hs.F);
}

// The chart of both balances reads the steps the solution took: lambda from 0
// by 0.1, each balance's own factor there, the last pair bracketing the solution.
TEST(BothBalances, LambdaStepsAreKeptWithBothFactors) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e(&d);
  e.m_fTuTiaoKuan = 0.5f;
  e.m_nMethod = 0;
  e.Get_K(5, 25, std::sqrt(650.0f));
  const CHuaMian h = Holding(e.m_vecTiao, 5, 25);
  const LEResult mp = Solved(h);
  ASSERT_TRUE(mp.converged) << mp.message;
  const size_t n = mp.lambdas.size();
  ASSERT_GE(n, 2u);
  ASSERT_EQ(mp.forceF.size(), n);
  ASSERT_EQ(mp.momentF.size(), n);
  for (size_t i = 0; i < n; ++i) {
    EXPECT_NEAR(mp.lambdas[i], 0.1f * float(i), 1e-4f);
    EXPECT_NEAR(mp.forceF[i], ForceK(h, mp.lambdas[i]), 0.002f * mp.F) << i;
    EXPECT_NEAR(mp.momentF[i], MomentK(h, mp.lambdas[i]), 0.002f * mp.F) << i;
  }
  EXPECT_GT(mp.lambda, mp.lambdas[n - 2]);
  EXPECT_LT(mp.lambda, mp.lambdas[n - 1]);
  EXPECT_NE(mp.forceF[n - 2] > mp.momentF[n - 2], mp.forceF[n - 1] > mp.momentF[n - 1]) << "they cross in the last step";
  // The answer is where the chords through the last two kept pairs meet.
  const double df = (mp.forceF[n - 1] - mp.forceF[n - 2]) - (mp.momentF[n - 1] - mp.momentF[n - 2]);
  const double u = (mp.momentF[n - 2] - mp.forceF[n - 2]) / df;
  EXPECT_NEAR(mp.lambda, mp.lambdas[n - 2] + u * (mp.lambdas[n - 1] - mp.lambdas[n - 2]), 1e-5);
  EXPECT_NEAR(mp.F, mp.forceF[n - 2] + u * (mp.forceF[n - 1] - mp.forceF[n - 2]), 1e-5 * mp.F);
}

TEST(BothBalances, SolverConstantsDecideTheOutcome) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e(&d);
  e.m_fTuTiaoKuan = 0.5f;
  e.m_nMethod = 0;
  e.Get_K(5, 25, std::sqrt(650.0f));
  const std::vector<Slice> s = e.m_vecTiao;
  const float Ff = ForceK(Holding(s, 5, 25), 0), Fm = MomentK(Holding(s, 5, 25), 0);
  ASSERT_GT(Fm - Ff, 0.05f);  // apart at lambda 0; they cross near 0.33
  struct Row {
    const char* name;
    float pairTol;
    int maxIter;
    int error;
    float F, lambda;
  } rows[] = {
      // Within the pair tolerance at once: their mean, lambda 0.
      {"AgreeAtZero", 0.1f, 50, 0, 0.5f * (Ff + Fm), 0.0f},
      // Two lambda steps (0.1, 0.2) do not reach the crossing.
      {"StepsExhausted", 0.0001f, 3, 4, kNoSliding, -1},
  };
  for (const Row& row : rows) {
    SolveSettings st;
    st.pairTol = row.pairTol;
    st.maxIter = row.maxIter;
    const LEResult res = Solved(Holding(s, 5, 25, st));
    EXPECT_EQ(res.error, row.error) << row.name;
    EXPECT_NEAR(res.F, row.F, 0.001f * row.F) << row.name;
    if (row.lambda >= 0) {
      EXPECT_FLOAT_EQ(res.lambda, row.lambda) << row.name;
    }
    EXPECT_EQ(res.converged, row.error == 0) << row.name;
  }
  // A polyline takes them from the data, and states its slice forces at the
  // solution: the interslice force leaves nothing at the far end, the shear
  // keeps to lambda E.
  const CHuaMian_ZheXian h = OnItem(d, e, 5, 25, std::sqrt(650.0f), 30);
  ASSERT_EQ(h.xs.size(), 31u);
  const LEResult sol = SolvedBy(h, 0);
  EXPECT_EQ(sol.error, 0);
  ASSERT_FALSE(sol.slices.empty());
  float emax = 0;
  for (const Slice& q : sol.slices) {
    emax = std::max(emax, std::fabs(q.Er));
    EXPECT_NEAR(q.Xr, sol.lambda * q.Er, 1e-3f * std::fabs(q.Er) + 1e-3f);
  }
  EXPECT_EQ(sol.slices.front().El, 0.0f);
  EXPECT_LT(std::fabs(sol.slices.back().Er), 0.02f * emax);
  d.m_DieDai.m_nDieDaiShu = 3;
  EXPECT_EQ(SolvedBy(h, 0).error, 4);
}

namespace {
// A slice standing on the straight base (x1, y1)-(x2, y2); fai in degrees,
// Ub the water's force on the whole base.
Slice Block(float x1, float y1, float x2, float y2, float W, float c, float faiDeg, float Ub = 0) {
  Slice q;
  q.x1 = x1, q.y1 = y1, q.x2 = x2, q.y2 = y2;
  q.yt1 = y1 + 2, q.yt2 = y2 + 2;
  q.W = q.Ws = W;
  q.c = c;
  q.fai = static_cast<float>(faiDeg * kPi / 180);
  q.U = Ub * q.Width() / q.Length();  // the slice carries it per width of its base
  q.Ul = Ub;                           // and its record on the whole base
  return q;
}
SolveSettings Polyline(int balance) {
  SolveSettings st;
  st.balance = balance;
  return st;
}
}  // namespace

// A polyline's base normal force keeps within its bounds: a steep toe slice
// rising against the slide divides by no less than the item's least value (0.2),
// instead of a divisor near 0 that makes its normal force, and the factor, blow
// up (the unbounded force balance has roots at 0.7 and 2.85 about a pole at
// 1.73); a base whose water pushes harder than the soil presses gets N = U and
// keeps only its cohesion. Factors by simplified Janbu, worked by hand.
TEST(PolylineBalance, BaseNormalForceKeepsWithinItsBounds) {
  struct Row {
    const char* name;
    std::vector<Slice> s;
    size_t slice;
    float K, N;
  } rows[] = {
      // Toe: c 0, phi 45, W 20 on -60 deg; at K its divisor 0.5 - 0.866/K is below 0.2: N = 20 / 0.2.
      {"SteepToe",
       {Block(-1, std::sqrt(3.0f), 0, 0, 20, 0, 45), Block(0, 0, 4, 4, 200, 10, 30)},
       0,
       2.69990f,
       100.0f},
      // 45 deg, W 200, c 10, phi 30, water 300 on the base: K = c l cos a / (U sin a) = 56.569 / 300.
      {"WaterLiftsTheBase", {Block(0, 0, 4, 4, 200, 10, 30, 300)}, 0, 0.188562f, 300.0f},
  };
  for (const Row& row : rows) {
    const SolveSettings st = Polyline(1);
    // The moment centre counts too: both balances' estimates must allow a factor.
    CHuaMian h;
    h.xs = {row.s.front().x1}, h.ys = {row.s.front().y1};
    for (const Slice& q : row.s) h.xs.push_back(q.x2), h.ys.push_back(q.y2);
    float cx, cy;
    h.MomentCentre(&cx, &cy);
    const CHuaMian held = Holding(row.s, cx, cy, st);
    const LEResult r = Solved(held);
    ASSERT_TRUE(r.converged) << row.name << " " << r.message << " " << r.error;
    EXPECT_NEAR(r.F, row.K, 0.0005f * row.K) << row.name;
    EXPECT_EQ(r.lambda, 0.0f) << row.name;
    const std::vector<Slice>& f = r.slices;
    ASSERT_EQ(f.size(), row.s.size()) << row.name;
    EXPECT_NEAR(f[row.slice].N, row.N, 0.001f * row.N) << row.name;
  }
}

// The solve reads the base water its slice's record holds (the float force on
// the whole base as the surface formed it), not the per-width value scaled
// back by l / b in double, which is another number in its last bits and, where
// the per-width value was never set, no water at all: a 45 deg block (W 200,
// c 10, phi 30) lifted by 300 on its base stands at c l cos a / (U sin a).
TEST(PolylineBalance, TheSolveReadsTheRecordsBaseWater) {
  struct Row {
    const char* name;
    float perWidth;
  } rows[] = {{"AsTheSurfaceFormsIt", 300.0f * 4.0f / (4.0f * std::sqrt(2.0f))}, {"PerWidthUnset", 0.0f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Slice q = Block(0, 0, 4, 4, 200, 10, 30, 300);
    q.U = row.perWidth;
    const LEResult r = Solved(Holding({q}, -2, 8, Polyline(1)));
    ASSERT_TRUE(r.converged) << r.message << " " << r.error;
    EXPECT_NEAR(r.F, 10 * 4 * std::sqrt(2.0) * std::cos(kPi / 4) / (300 * std::sin(kPi / 4)), 0.0005 * 0.188562);
    ASSERT_EQ(r.slices.size(), 1u);
    EXPECT_NEAR(r.slices[0].N, 300.0f, 0.3f);
  }
}

// The slice forces a polyline reports at its factor: the base shear the soil
// mobilises, ((N - U) tan phi + c l) / K, apart from the bar's pull, which shows
// as its mobilised part J / K. One 45 deg block (W 200, c 10, phi 30) held by 30 kN.
TEST(PolylineBalance, SliceForcesShowTheSoilsShearAndTheMobilisedPull) {
  Slice q = Block(0, 0, 4, 4, 200, 10, 30);
  q.Jr = 30;
  const std::vector<Slice> s{q};
  const SolveSettings st = Polyline(1);
  const LEResult r = Solved(Holding(s, -2, 8, st));
  ASSERT_TRUE(r.converged) << r.error;
  // Force balance of the block along and across its base, by hand: N = W cos a,
  // K = (c l + N tan phi + J) / (W sin a).
  const double a = kPi / 4, l = 4 * std::sqrt(2.0), N = 200 * std::cos(a), t = std::tan(kPi / 6);
  const double K = (10 * l + N * t + 30) / (200 * std::sin(a));
  EXPECT_NEAR(r.F, K, 0.0005 * K);
  const std::vector<Slice>& f = r.slices;
  ASSERT_EQ(f.size(), 1u);
  EXPECT_NEAR(f[0].N, N, 0.001 * N);
  EXPECT_NEAR(f[0].T, (N * t + 10 * l) / K, 0.001 * K);
  EXPECT_NEAR(f[0].Jr, 30 / K, 0.001);
}

// The slice records a polyline leaves are the whole of what its moment balance
// took: at Bishop's factor their loads about the moment centre (weight, seismic
// force, surcharge and outside water at their own arms, less the base normal
// force at its arm) equal the mobilised shear and pull at the shear's arm.
// With the water falling through the mass to the toe, a seepage force taken
// besides the base water had the records' shear hold 25 % to 43 % more than
// their loads drive.
TEST(PolylineBalance, SliceRecordsCloseBishopsMomentBalance) {
  struct Row {
    const char* name;
    float outside;     // the outside water's level on the ground; below the toe for none
    float fall[2];     // the phreatic line's run and fall through the mass
  } rows[] = {{"FallingToTheToe", -1, {18, 7}}, {"FallingSteeply", -1, {8, 9}}, {"OutsideWaterToo", 3, {18, 5}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_bKaoLvShui = 1, d.m_bZongYingLi = 0, d.m_bBuKaoLvShenTouLi = 0, d.m_bShenTouKongXiShuiYa = 0;
    d.m_bWaiCeJingShuiYa = row.outside > 0, d.m_fPoWaiShuiWei = row.outside;
    d.m_nShuiXianShu = 3;
    const float y0 = std::max(row.outside, 0.0f);
    d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = y0;
    const float w[3][2] = {{100 + y0 * 2, 0}, {row.fall[0], row.fall[1]}, {300, 0}};
    for (int i = 0; i < 3; ++i) d.m_ShuiXian[i].m_fDx = w[i][0], d.m_ShuiXian[i].m_fDy = w[i][1];
    d.m_bPrepared = 0;
    d.Prepare();
    d.m_fTuTiaoKuan = 0.5f;
    CTiaoFenFa_DengHou e(&d);
    const CHuaMian_ZheXian h = OnItem(d, e, {-2, 3, 10, 17, 23}, {0, -3, -2, 3, 10});
    double seepage = 0;
    for (const Slice& s : h.Slices(e)) seepage += s.J;
    ASSERT_GT(seepage, 10.0) << "the water flows through the mass";
    const LEResult r = SolvedBy(h, 2, 0);
    ASSERT_EQ(r.converged, 1) << "code " << r.error << " " << r.message;
    double drive = 0, held = 0, outside = 0;
    for (const CHuaMianDuan& q : h.m_TuTiao) {
      drive += q.m_fW * q.m_fW_BiLi + q.m_fQv * q.m_fQv_BiLi + q.m_fQ * q.m_fQ_BiLi - q.m_fPx * q.m_fPx_BiLi +
               q.m_fPy * q.m_fPy_BiLi - q.m_fSx * q.m_fSx_BiLi + q.m_fSy * q.m_fSy_BiLi - q.m_fN * q.m_fN_BiLi;
      held += (q.m_fT + q.m_fJ) * q.m_fT_BiLi;
      outside += std::fabs(q.m_fSy);
    }
    EXPECT_EQ(outside > 1.0, row.outside > 0);
    ASSERT_GT(drive, 100.0);
    EXPECT_NEAR(held, drive, 0.0005 * drive);
  }
}

// A surcharge on a cliff's face acts down the face, where its strip is: the
// slice beside the face keeps the load's arm from that line, and Bishop's
// factor is met by the records with it. A load pulling the mass towards the
// toe lowers the factor of the unloaded cliff, one pressing into the mass
// raises it. Taken at the slice's top the load was 7 m off its line (Bishop
// 1.73 for 1.57); turned the wrong way about the top, pulling towards the toe
// raised the factor to 1.92 and M-P met at 23.
TEST(PolylineBalance, AFaceSurchargeTurnsTheMassFromItsOwnLine) {
  auto solved = [](int loaded, float direction, float* F, float* arm, float* held, float* drive) {
    CSlipcalData_DengHou d = Homogeneous(0, 10, 20, 10, 20);
    d.m_PoXian[0].m_nChaoZaiShu = loaded;
    CWDChaoZai& q = d.m_PoXian[0].m_ChaoZai[0];
    q.m_fJuLi = 1, q.m_fKuanDu = 4, q.m_fQ1 = q.m_fQ2 = 40, q.m_fJiaoDu = direction;  // 160 kN, its middle 3 m up
    d.m_bPrepared = 0;
    d.Prepare();
    CTiaoFenFa_DengHou e(&d);
    const CHuaMian_ZheXian h = OnItem(d, e, {0, 4, 9, 12}, {0, -1.5f, 1.5f, 10});
    const LEResult r = SolvedBy(h, 2, 0);
    ASSERT_EQ(r.converged, 1) << "code " << r.error << " " << r.message;
    *F = r.F, *arm = 0, *held = 0, *drive = 0;
    for (const CHuaMianDuan& s : h.m_TuTiao) {
      if (std::fabs(s.m_fPx) > 1.0f) *arm = s.m_fPx_BiLi;
      *drive += s.m_fW * s.m_fW_BiLi + s.m_fQv * s.m_fQv_BiLi + s.m_fQ * s.m_fQ_BiLi - s.m_fPx * s.m_fPx_BiLi +
                s.m_fPy * s.m_fPy_BiLi - s.m_fSx * s.m_fSx_BiLi + s.m_fSy * s.m_fSy_BiLi - s.m_fN * s.m_fN_BiLi;
      *held += (s.m_fT + s.m_fJ) * s.m_fT_BiLi;
    }
    *arm -= h.m_fYc - 3;  // what the face slice's arm is off the load's own line
  };
  float unloaded, arm, held, drive;
  solved(0, 0, &unloaded, &arm, &held, &drive);
  const struct {
    const char* name;
    float direction;
    bool safer;
  } rows[] = {{"TowardsTheToe", 180, false}, {"IntoTheMass", 0, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    float F;
    solved(1, row.direction, &F, &arm, &held, &drive);
    EXPECT_NEAR(arm, 0.0f, 1e-4f);
    EXPECT_NEAR(held, drive, 0.0005f * drive);
    EXPECT_EQ(F > unloaded, row.safer) << F << " unloaded " << unloaded;
  }
}

// A balance whose residual has no root (nothing drives the level block, so F
// times what drives never meets its strength) is given up after its two
// restarts, and says so with the item's iteration limit and the lambda it was
// solving at, unless the solutions keep quiet; its reason stays either way.
TEST(PolylineBalance, ABalanceThatNeverSettlesSaysSo) {
  struct Row {
    const char* name;
    int moment, messages;
    const char* text;
  } rows[] = {
      {"Force", 0, 1, "力方程：λ= 0.000时，迭代5次未收敛，程序终止此次迭代!"},
      {"Moment", 1, 1, "力矩方程：λ= 0.000时，迭代5次未收敛，程序终止此次迭代!"},
      {"ForceQuiet", 0, 0, nullptr},
      {"MomentQuiet", 1, 0, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SolveSettings st = Polyline(row.moment ? 2 : 1);
    st.maxIter = 5;
    // The moment centre stands over the base's middle: the block's weight turns nothing.
    const CHuaMian h = Holding({Block(0, 0, 4, 0, 100, 10, 30)}, 2, 8, st);
    const int said = G_bShowSolveMessages;
    G_bShowSolveMessages = row.messages;
    ClearMessageLog();
    float F = -1;
    const int ok = row.moment ? h.SolveMomentK(0, 1.5f, &F) : h.SolveForceK(0, 1.5f, &F);
    G_bShowSolveMessages = said;
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(h.m_Solve.r.error, row.moment ? 2 : 1);
    int told = 0;
    for (const JsMessage& m : MessageLog()) told += m.level == 6 && row.text && m.text == CString(row.text);
    EXPECT_EQ(told, row.text ? 1 : 0);
    EXPECT_EQ(MessageLog().size(), row.text ? 1u : 0u);
    EXPECT_EQ(h.m_Solve.r.message, row.text ? row.text : "");
  }
}

// Both balances of Morgenstern-Price are tried at each lambda before either
// failure ends the solution: on this weak slope with the half-sine shear
// neither settles at lambda 0.9, both say so, and the moment balance's reason is
// the one the solution keeps (before, the moment balance was not tried once the
// force balance had failed, and the engineer read the force balance's reason).
TEST(PolylineBalance, BothBalancesThatFailAreBothTold) {
  CSlipcalData_DengHou d = Homogeneous(20, 15, 20.0f, 2.53495765f, 22.8029346f);
  d.m_DieDai.m_nTiaoJianLi = 2;
  CTiaoFenFa_DengHou e(&d);
  const CHuaMian_ZheXian h = OnItem(d, e, {-1.56573129f, 4.68105888f, 10.9278498f, 17.1746407f, 23.4214306f},
                                    {-1.17429852f, 1.27141523f, 7.35239887f, 3.34525633f, 15});
  ClearMessageLog();
  const LEResult r = SolvedBy(h, 0, 1);
  EXPECT_EQ(r.converged, 0);
  EXPECT_EQ(r.error, 2);
  EXPECT_EQ(h.m_nErrorCode, 2);
  std::vector<std::string> told;
  for (const JsMessage& m : MessageLog())
    if (m.level == 6) told.push_back(std::string(m.text));
  const int maxIter = d.m_DieDai.m_nDieDaiShu;
  const std::vector<std::string> both = {
      "力方程：λ= 0.900时，迭代" + std::to_string(maxIter) + "次未收敛，程序终止此次迭代!",
      "力矩方程：λ= 0.900时，迭代" + std::to_string(maxIter) + "次未收敛，程序终止此次迭代!"};
  EXPECT_EQ(told, both);
  EXPECT_EQ(r.message, both[1]);
}

// A lambda step at which one balance's iteration runs down to 0 has found no
// factor there: the solution ends with that balance's reason and message. Read
// as a factor and crossed with the other balance's chord, the 0 gave 15.27 on
// a slope that the moment balance alone puts at 2.00.
TEST(PolylineBalance, ABalanceRunningDownToNoughtIsNoCrossing) {
  CSlipcalData_DengHou d = Homogeneous(20, 15, 20.0f, 5.01278782f, 22.7672539f);
  d.m_DieDai.m_nTiaoJianLi = 2;
  CTiaoFenFa_DengHou e(&d);
  const CHuaMian_ZheXian h = OnItem(d, e, {-1.36108947f, 4.65300751f, 10.6671038f, 16.6812f, 22.6952972f},
                                    {-1.02081704f, 2.57491112f, 5.07961655f, 1.04422295f, 15});
  const LEResult bishop = SolvedBy(h, 2, 0);
  ASSERT_TRUE(bishop.converged);
  EXPECT_NEAR(bishop.F, 2.00f, 0.01f);
  ClearMessageLog();
  const LEResult r = SolvedBy(h, 0, 1);
  EXPECT_EQ(r.converged, 0);
  EXPECT_EQ(r.error, 2);
  EXPECT_EQ(h.m_nErrorCode, 2);
  const int maxIter = d.m_DieDai.m_nDieDaiShu;
  const std::string text = "力矩方程：λ= 0.700时，迭代" + std::to_string(maxIter) + "次未收敛，程序终止此次迭代!";
  std::vector<std::string> told;
  for (const JsMessage& m : MessageLog())
    if (m.level == 6) told.push_back(std::string(m.text));
  EXPECT_EQ(told, std::vector<std::string>{text});
  EXPECT_EQ(r.message, text);
  EXPECT_TRUE(r.slices.empty());
  // Quiet, as a search asks: the same reason, no message.
  ClearMessageLog();
  EXPECT_EQ(SolvedBy(h, 0, 0).error, 2);
  EXPECT_TRUE(MessageLog().empty());
}

// A solution that finds no factor leaves each slice the forces its last trial
// gave it, all at that one trial factor: each slice's shear the soil's
// strength over it, and its side forces closing the slice's balance along the
// slope from the left face's, which the slice before left. The slice query
// still shows none of them (there is no factor to stand at).
TEST(PolylineBalance, AFailedSolutionLeavesTheLastTrialsForces) {
  CSlipcalData_DengHou d = Homogeneous(20, 15, 20.0f, 4.33768225f, 9.2584877f);
  d.m_DieDai.m_nTiaoJianLi = 2;
  CTiaoFenFa_DengHou e(&d);
  const CHuaMian_ZheXian h = OnItem(d, e, {-0.876630783f, 6.8439002f, 14.5644312f, 22.2849617f, 30.0054932f},
                                    {0, 1.60900664f, 9.4117651f, 5.27127457f, 15});
  const LEResult r = SolvedBy(h, 0, 0);
  ASSERT_EQ(r.converged, 0);
  ASSERT_EQ(r.error, 1);
  EXPECT_TRUE(r.slices.empty());
  const std::vector<CHuaMianDuan>& s = h.m_TuTiao;
  ASSERT_GE(s.size(), 5u);
  EXPECT_EQ(s.front().m_fE1, 0.0f);
  const CHuaMianDuan& one = s[s.size() / 2];
  const float trial = (one.m_fC * one.GetBaseLength() + (one.m_fN - one.m_fU) * std::tan(one.m_fFai)) / one.m_fT;
  EXPECT_GT(trial, 0.0f);
  float side = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    SCOPED_TRACE(i);
    const CHuaMianDuan& q = s[i];
    const float a = q.GetAlfa(), S = q.m_fC * q.GetBaseLength() + (q.m_fN - q.m_fU) * std::tan(q.m_fFai);
    // The exit's first slice stands on the ground and weighs nothing.
    if (q.m_fW > 0) {
      EXPECT_GT(q.m_fN, q.m_fU);
    }
    EXPECT_NEAR(q.m_fT, S / trial, 1e-4f * S);
    EXPECT_NEAR(q.m_fE2 - q.m_fE1, q.m_fT * std::cos(a) - q.m_fN * std::sin(a), 1e-3f * (q.m_fN + q.m_fT));
    if (i > 0) {
      EXPECT_EQ(q.m_fE1, s[i - 1].m_fE2);
    }
    side = std::max(side, std::fabs(q.m_fE2));
  }
  EXPECT_GT(side, 1.0f);
}

// Each balance of a polyline starts from its own estimate and says why it
// cannot: nothing drives a level base (5), a base without strength has a factor
// of 0 (6), whether the method is both balances, force alone or moment alone.
TEST(PolylineBalance, StartEstimatesRefuseForEveryMethod) {
  struct Row {
    const char* name;
    Slice s;
    int error;
  } rows[] = {
      {"LevelBase", Block(0, 0, 4, 0, 100, 10, 30), 5},
      {"NoStrength", Block(0, 0, 4, 4, 100, 0, 0), 6},
  };
  for (const Row& row : rows) {
    for (int balance : {0, 1, 2}) {
      const LEResult r = Solved(Holding({row.s}, -2, 8, Polyline(balance)));
      EXPECT_EQ(r.error, row.error) << row.name << " balance " << balance;
      EXPECT_FALSE(r.converged) << row.name << " balance " << balance;
    }
  }
  // The item's methods: a level base 5 m down in the example slope has nothing driving it.
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_fTuTiaoKuan = 1.0f;
  CTiaoFenFa_DengHou e(&d);
  CHuaMian_ZheXian h = OnItem(d, e, {10, 30}, {5, 5});
  for (int method : {0, 1, 2, 3}) EXPECT_EQ(SolvedBy(h, method).error, 5) << "method " << method;
  // A surface of one point has no slices at all: the same.
  h.SetPoints({10}, {5});
  for (int method : {0, 1, 2, 3}) EXPECT_EQ(SolvedBy(h, method).error, 5) << "no slices, method " << method;
}

// A surface without slices asked for its balances directly (not through its
// solution, which refuses it first) weighs nothing by every method and rule:
// both residuals are 0, its starts are infinite and no slice has a normal
// force. Generalised Janbu's thrust-line pass once closed a last slice that
// was not there and wrote outside its forces.
TEST(PolylineBalance, ASurfaceWithoutSlicesWeighsNothing) {
  for (int balance : {0, 1, 2, 3}) {
    for (int rule : {0, 1, 2}) {
      SolveSettings st = Polyline(balance);
      st.janbuRule = rule;
      const CHuaMian h = Holding({}, 0, 8, st);
      EXPECT_EQ(h.ForceResidual(0.2f, 1.5f), 0.0f) << "balance " << balance << " rule " << rule;
      EXPECT_EQ(h.MomentResidual(0.2f, 1.5f), 0.0f) << "balance " << balance << " rule " << rule;
      EXPECT_EQ(h.GetSliceN(0, 0.2f, 1.5f, 0.0f), 0.0f);
      EXPECT_EQ(h.EstimateForceK(), 10000.0f);
      EXPECT_EQ(h.EstimateMomentK(), 10000.0f);
    }
  }
}

// Outside water pushing a block up its 45 degree base (at the moment centre's
// height, so it turns nothing) relieves what drives it in the force balance,
// its start included: at 50 kN the force balance stands at 2.132 (by hand:
// N = 95.31/0.8986 = 106.07, R = 75.38 cos 45 = 53.30, D = 75.00 - 50 = 25.00);
// at 100 kN it pushes harder than the block slides and nothing drives it (5).
// A start that took the push as driving (0.40 and 0.27) sent the force balance
// to a factor of 0 at both.
TEST(PolylineBalance, OutsideWaterPushingUpTheBaseDrivesNothing) {
  const struct {
    float push;
    int error;
    float janbu;
  } rows[] = {{50, 0, 2.132f}, {100, 5, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "push " << row.push);
    Slice q = Block(0, 0, 10, 10, 100, 1, 30);
    q.Pwx = row.push, q.yPw = 20;
    const LEResult r = Solved(Holding({q}, 0, 20, Polyline(1)));
    EXPECT_EQ(r.error, row.error) << r.message;
    if (row.error == 0) {
      EXPECT_NEAR(r.F, row.janbu, 0.001f);
    }
  }
}

// Both balances are first tried far out, at two thirds of the ground's height
// range: when they still lie the same way round there, the solution ends at
// once (reason 3; no reason while the search keeps quiet) instead of stepping
// lambda to the end of its steps. On the example circle they cross near 0.33.
TEST(PolylineBalance, FarLambdaThatDoesNotCrossEndsTheSolution) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e(&d);
  e.m_fTuTiaoKuan = 0.5f;
  e.m_nMethod = 0;
  e.Get_K(5, 25, std::sqrt(650.0f));
  const std::vector<Slice> s = e.m_vecTiao;
  const LEResult plain = Solved(Holding(s, 5, 25));
  ASSERT_TRUE(plain.converged);
  struct Row {
    const char* name;
    float probe;
    int messages, error, converged;
  } rows[] = {
      {"BeforeTheCrossing", 0.2f, 1, 3, 0},
      {"BeforeTheCrossingQuiet", 0.2f, 0, 0, 0},
      {"BeyondTheCrossing", 1.0f, 1, 0, 1},
  };
  for (const Row& row : rows) {
    SolveSettings st = Polyline(0);
    st.probeLambda = row.probe;
    const int said = G_bShowSolveMessages;
    G_bShowSolveMessages = row.messages;
    const LEResult r = Solved(Holding(s, 5, 25, st));
    G_bShowSolveMessages = said;
    EXPECT_EQ(r.error, row.error) << row.name;
    EXPECT_EQ(r.converged, row.converged) << row.name;
    if (row.converged) {
      // The same crossing; the top slices, which take no tension here, move it a little.
      EXPECT_NEAR(r.F, plain.F, 0.002f * plain.F) << row.name;
      EXPECT_NEAR(r.lambda, plain.lambda, 0.01f) << row.name;
    } else {
      EXPECT_TRUE(r.lambdas.size() <= 1) << row.name << ": no lambda steps after the far trial";
    }
  }
  // A polyline takes the far lambda from its ground: 10 m high, 6.67, beyond the crossing.
  const CHuaMian_ZheXian h = OnItem(d, e, 5, 25, std::sqrt(650.0f), 30);
  ASSERT_EQ(h.xs.size(), 31u);
  EXPECT_EQ(SolvedBy(h, 0).error, 0);
}

// Both balances are tried far out even when the force balance finds nothing
// there: a solution that then fails (with one trial allowed, no lambda step
// follows) leaves each slice as the far moment trial left it, the last trial
// the solution made, not the force trial before it.
TEST(PolylineBalance, AFailedSolutionAfterTheFarTrialLeavesItsMomentTrial) {
  std::vector<Slice> s = {Block(0, 0, 3.5f, 4.4f, 209.35f, 12.09f, 5.77f), Block(3.5f, 4.4f, 7, 2.8f, 82.9f, 7.45f, 17.85f)};
  s[0].yt1 = 5.8f, s[0].yt2 = 4.6f, s[1].yt1 = 6.0f, s[1].yt2 = 3.55f;
  SolveSettings st = Polyline(0);
  st.maxIter = 1;
  const CHuaMian h = Holding(s, 3.5f, 12.8f, st, 1);
  const slipcal_calc_test::SolveMessagesSet quiet(0);
  float K = -1, lamda = -1;
  EXPECT_EQ(h.Solve(&K, &lamda), 0);
  const LEResult& r = h.m_Solve.r;
  EXPECT_EQ(r.error, 4);
  ASSERT_EQ(r.forceF.size(), 1u);
  const float far = h.m_Solve.st.probeLambda;
  // The far force trial finds no factor; the moment trial's forces differ from its.
  const CHuaMian force = Holding(s, 3.5f, 12.8f, st, 1), moment = Holding(s, 3.5f, 12.8f, st, 1);
  float F1 = 0, M1 = 0;
  EXPECT_EQ(force.SolveForceK(far, r.forceF[0], &F1), 0);
  moment.SolveMomentK(far, r.momentF[0], &M1);
  EXPECT_NE(force.m_Solve.N, moment.m_Solve.N);
  EXPECT_EQ(h.m_Solve.N, moment.m_Solve.N);
  EXPECT_EQ(h.m_Solve.T, moment.m_Solve.T);
  EXPECT_EQ(h.m_Solve.Er, moment.m_Solve.Er);
  EXPECT_EQ(h.m_Solve.Xr, moment.m_Solve.Xr);
}

// A search trying surfaces quietly leaves the switch off; the surface the
// engineer gives turns it on again and so still ends with its reason.
TEST(PolylineBalance, AQuietSearchLeavesTheGivenSurfaceItsReason) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e(&d);
  e.m_fTuTiaoKuan = 0.5f;
  e.m_nMethod = 0;
  e.Get_K(5, 25, std::sqrt(650.0f));
  CHuaMian given;
  given.m_Solve.s = e.m_vecTiao;
  given.m_Solve.st = Polyline(0);
  given.m_Solve.st.probeLambda = 0.2f;
  given.m_Solve.mx = 5, given.m_Solve.my = 25;
  const int said = G_bShowSolveMessages;
  G_bShowSolveMessages = 0;
  CHuaMian tried = given;
  float K = -1, lamda = -1;
  EXPECT_EQ(tried.Solve(&K, &lamda), 0);
  EXPECT_EQ(tried.m_nErrorCode, 0);
  EXPECT_EQ(G_bShowSolveMessages, 0) << "the probe puts the switch back as it found it";
  G_bShowSolveMessages = 1;
  EXPECT_EQ(given.Solve(&K, &lamda), 0);
  EXPECT_EQ(given.m_nErrorCode, 3);
  EXPECT_EQ(K, 0.0f);
  G_bShowSolveMessages = said;
}

// The slice forces the slice query shows: at the factor found the mobilised
// shear of the slices balances the sliding sum (the circle's moment balance),
// and with Bishop each slice stands in its vertical balance.
TEST(SliceForces, MobilisedShearBalancesTheSlidingSum) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  const float r = std::sqrt(650.0f);
  for (int method : {0, 1, 2}) {
    CTiaoFenFa_DengHou e(&d);
    e.m_fTuTiaoKuan = 0.5f;
    e.m_nMethod = method;
    // Rows written to a scratch book leave the slice records.
    FILE* rows = std::tmpfile();
    ASSERT_NE(rows, nullptr);
    e.m_fpOut = rows;
    const float K = e.Get_K(5, 25, r);
    e.m_fpOut = nullptr;
    std::fclose(rows);
    ASSERT_TRUE(e.Cal_TiaoJianLi(K));
    ASSERT_EQ(e.m_vecTuTiao.size(), e.m_vecTiao.size());
    double sumT = 0, sumDrive = 0;
    for (size_t i = 0; i < e.m_vecTiao.size(); ++i) {
      const Slice& s = e.m_vecTiao[i];
      const CHuaMianDuan& f = e.m_vecTuTiao[i];
      sumT += f.m_fT;
      sumDrive += s.W * std::sin(s.Alpha());
      // A base that would pull is held at no normal force; the others balance.
      if (method == 1 && f.m_fN > 0.0f) {
        EXPECT_NEAR(f.m_fN * std::cos(s.Alpha()) + f.m_fT * std::sin(s.Alpha()), s.W, 1e-3 * s.W + 0.01);
      }
    }
    if (method < 2) {
      EXPECT_NEAR(sumT, sumDrive, 0.012 * sumDrive) << method;
    }
    EXPECT_EQ(e.m_vecTuTiao.front().m_fE1, 0.0f);
    if (method == 2) {
      EXPECT_EQ(e.m_vecTuTiao.back().m_fE2, 0.0f);
    }
  }
}

// Where the engineer has the slices leaning against the slide resist, the
// ordinary method counts their weight's share along the base among the
// resisting forces, and the forces the slice query shows beside the factor
// hold it too: they add up to the factor's resistance, dry, drowned and by
// total stress (1730 kN beside 1779 kN on the dry slope as built). A slice
// leaning with the slide keeps its base's shear.
TEST(SliceForces, LeaningSlicesResistInTheirForcesAsInTheFactor) {
  struct Case {
    const char* name;
    float level;  // of still water in the soil and outside; none below -50
    int total;
  };
  const Case cases[] = {
      {"dry", -100.0f, 0}, {"drowned", 16.0f, 0}, {"partly drowned", 4.0f, 0}, {"drowned, total stress", 16.0f, 1}};
  struct Forces {
    float resisting = 0.0f;
    std::vector<float> shear, sines, weights;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto forces = [&](int fanXiang) {
      CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
      if (c.level > -50.0f) {
        d.m_bKaoLvShui = 1, d.m_bZongYingLi = c.total, d.m_bBuKaoLvShenTouLi = 1, d.m_bWaiCeJingShuiYa = 1;
        slipcal_calc_test::StillWaterAt(d, c.level);
      }
      CTiaoFenFa_DengHou e(&d);
      e.m_nMethod = 0;
      e.m_fTuTiaoKuan = 1.0f;
      e.m_nFanXiang = fanXiang;
      e.m_fpOut = std::tmpfile();
      const float K = e.Get_K(5, 25, 27);
      std::fclose(e.m_fpOut);
      e.m_fpOut = nullptr;
      EXPECT_TRUE(e.Cal_TiaoJianLi(K));
      Forces f;
      f.resisting = e.m_fTuKangLi;
      for (size_t i = 0; i < e.m_vecTuTiao.size(); ++i) {
        f.shear.push_back(e.m_vecTuTiao[i].m_fT * K);
        f.sines.push_back(std::sin(e.m_vecTuTiao[i].GetAlfa()));
        f.weights.push_back(e.m_vecTiao[i].W);
      }
      return f;
    };
    const Forces resists = forces(1), drives = forces(0);
    ASSERT_EQ(resists.shear.size(), drives.shear.size());
    double sum = 0.0;
    int leaning = 0;
    for (size_t i = 0; i < resists.shear.size(); ++i) {
      SCOPED_TRACE(i);
      sum += resists.shear[i];
      const float sa = resists.sines[i];
      if (sa > 0.001f) {
        EXPECT_NEAR(resists.shear[i], drives.shear[i], 1e-4f * drives.shear[i]);
      } else if (sa < -0.001f) {
        ++leaning;
        EXPECT_GT(resists.shear[i], drives.shear[i] + 0.1f);
        // Dry, the whole weight leans.
        if (c.level < -50.0f) {
          EXPECT_NEAR(resists.shear[i] - drives.shear[i], -resists.weights[i] * sa, 0.01f);
        }
      }
    }
    EXPECT_GT(leaning, 5);
    EXPECT_NEAR(sum, resists.resisting, 0.001 * resists.resisting);
  }
}

// A slice's horizontal loads turned into a force along the circle add their
// moments about the centre each over the radius: surcharge, the surcharges'
// moment on vertical faces and the outside water; before a drawdown the water
// first, then the surcharge. On these slices one division of the summed
// moments lands a bit off in the float the book and the sums are built from.
TEST(CircleSlices, HorizontalLoadsAlongTheCircleAddEachMomentOverTheRadius) {
  const struct {
    float yc, r, yHs, Hs, Ms, yPw, Pwx;
    std::uint32_t bits;  // 19.2997017, 8.87002468, -0.991657257
  } now[] = {
      {20.76f, 18.41f, 7.79f, 2.75f, -3.69f, 5.86f, 21.7f, 0x419a65ca},
      {20.72f, 21.29f, 2.68f, -9.36f, 0, 3.16f, 20.37f, 0x410deb9f},
      {29.29f, 28.96f, 2.62f, -9, 15.04f, 3.6f, 7.64f, 0xbf7ddd40},
  };
  for (const auto& c : now) {
    Slice s;
    s.yHs = c.yHs, s.Hs = c.Hs, s.Ms = c.Ms, s.yPw = c.yPw, s.Pwx = c.Pwx;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(ArcHorizontalLoads(s, c.yc, c.r)), c.bits) << c.yc;
  }
  const struct {
    float yc, r, yHs, Hsb, yPw, Pwx;
    std::uint32_t bits;  // 27.0213013, 3.84615231
  } before[] = {
      {23.57f, 22.09f, 8.12f, 28.45f, 2.56f, 28.3f, 0x41d82ba0},
      {25.99f, 26.06f, 7.28f, 2.49f, 4.92f, 22.73f, 0x4076275c},
  };
  for (const auto& c : before) {
    Slice s;
    s.yHs = c.yHs, s.Hsb = c.Hsb, s.yPw = c.yPw, s.Pwx = c.Pwx;
    s.Ms = 5;  // no share before the drawdown
    EXPECT_EQ(std::bit_cast<std::uint32_t>(ArcHorizontalLoadsBefore(s, c.yc, c.r)), c.bits) << c.yc;
  }
}

// Wide slices on a small circle, where the arc and its chord differ: the slice
// query's forces take each base along the arc. On the circle (5, 25) of radius
// sqrt(650) the slice from x 0 to 10 has a base of 2 R asin(5 / R) = 10.066 m
// (its chord 10.000) and stands level, so its normal force is its weight.
// Each layer kind cuts its slices where the circle crosses a layer boundary,
// so that no slice base lies in two soils: with slices wider than the mass,
// every crossing inside it is a slice edge.
TEST(CircleSlices, BreakWhereTheCircleCrossesALayerBoundary) {
  CSlipcalData_DengHou uniform;
  CSlipcalData_QingXie inclined;
  CSlipcalData_FuZa complex;
  auto check = [](auto& d, auto& e, const char* kind) {
    d.m_nMuBiao = 0, d.m_nHuaMian = 0;
    const float xc = d.m_fYuanXinX, yc = d.m_fYuanXinY, r = d.m_fBanJing;
    e.m_fTuTiaoKuan = 500.0f;
    ASSERT_LT(e.Get_K(xc, yc, r), kNoResult) << kind;
    ASSERT_FALSE(e.m_vecTiao.empty()) << kind;
    std::vector<float> crossings;
    d.GetArcLayerIntersections(crossings, xc, yc, r, 3.14159265f, 2 * 3.14159265f);
    const float xa = e.m_vecTiao.front().x1, xb = e.m_vecTiao.back().x2;
    int inside = 0;
    for (float x : crossings) {
      if (x <= xa + 0.01f || x >= xb - 0.01f) continue;
      ++inside;
      bool edge = false;
      for (const Slice& s : e.m_vecTiao) edge |= std::fabs(s.x1 - x) < 0.002f;
      EXPECT_TRUE(edge) << kind << " crossing at x = " << x;
    }
    EXPECT_GT(inside, 0) << kind << ": the circle crosses no boundary inside its mass";
  };
  CTiaoFenFa_DengHou eu(&uniform);
  check(uniform, eu, "uniform");
  CTiaoFenFa_QingXie ei(&inclined);
  check(inclined, ei, "inclined");
  CTiaoFenFa_FuZa ec(&complex);
  check(complex, ec, "complex");
}

// A piece of the circle takes as many slices as its width needs at most the
// slice width each, however little it runs past a whole number of widths. The
// slope's face from the toe to the crest (0 to 20) lies wholly over the arc of
// (5, 25) R 30, one piece between two ground points.
TEST(CircleSlices, PieceTakesTheCeilingOfItsWidthsInSlices) {
  const struct {
    float width;
    int slices;
  } cases[] = {{5.0f, 4}, {5.0001f, 4}, {4.9999f, 5}, {4.0f, 5}, {30.0f, 1}};
  for (const auto& c : cases) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 0;
    e.m_fTuTiaoKuan = c.width;
    ASSERT_LT(e.Get_K(5, 25, 30), kNoResult);
    int n = 0;
    float widest = 0;
    for (const Slice& q : e.m_vecTiao) {
      if (q.x1 < -0.001f || q.x2 > 20.001f) continue;
      ++n;
      widest = std::max(widest, q.x2 - q.x1);
    }
    EXPECT_EQ(n, c.slices) << "width " << c.width;
    EXPECT_LE(widest, c.width + 1e-4f) << "width " << c.width;
  }
}

// A circle that leaves the ground over a ditch and comes back under it beyond:
// both parts under the ground slide, and none of the ditch's air does. Ground
// (0,0) (10,5) (11,1) (12,5), then level; circle (5, 25) R 22, c 10, phi 0, so
// the resistance is the cohesion along the two arcs under the ground alone.
TEST(CircleSlices, ArcBackUnderTheGroundBeyondADitchSlidesToo) {
  CSlipcalData_DengHou d = Homogeneous(10, 5, 20, 10, 0);
  d.m_nPoXianShu = 4;
  d.m_PoXian[1].m_fDx = 1, d.m_PoXian[1].m_fDy = -4;
  d.m_PoXian[2].m_fDx = 1, d.m_PoXian[2].m_fDy = 4;
  d.m_PoXian[3].m_fDx = 100, d.m_PoXian[3].m_fDy = 0;
  for (CWDPoXian& p : d.m_PoXian) p.m_nChaoZaiShu = 0;
  d.m_bPrepared = 0;
  d.Prepare();
  const double xc = 5, yc = 25, r = 22;
  // Where the line y = y0 + k (x - x0) meets the lower arc, on [lo, hi].
  auto meet = [&](double x0, double y0, double k, double lo, double hi) {
    for (double x = lo, step = (hi - lo) / 1000; x <= hi; x += step) {
      auto f = [&](double t) { return y0 + k * (t - x0) - (yc - std::sqrt(r * r - (t - xc) * (t - xc))); };
      if (f(x) * f(x + step) <= 0) {
        double a = x, b = x + step;
        for (int i = 0; i < 60; ++i) (f(a) * f(0.5 * (a + b)) <= 0 ? b : a) = 0.5 * (a + b);
        return 0.5 * (a + b);
      }
    }
    return static_cast<double>(NAN);
  };
  const double in1 = meet(0, 0, 0.5, 0, 10), out1 = meet(10, 5, -4, 10, 11), in2 = meet(11, 1, 4, 11, 12),
               out2 = xc + std::sqrt(r * r - (yc - 5) * (yc - 5));
  auto arc = [&](double a, double b) { return r * (std::asin((b - xc) / r) - std::asin((a - xc) / r)); };
  const double cohesion = 10 * (arc(in1, out1) + arc(in2, out2));
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 0;
  e.m_fTuTiaoKuan = 0.25f;
  ASSERT_LT(e.Get_K(xc, yc, r), kNoResult);
  EXPECT_NEAR(e.m_fTuKangLi - e.m_fDuanLi1 - e.m_fDuanLi2, cohesion, 1e-3 * cohesion);
  EXPECT_NEAR(e.m_vecTiao.front().x1, in1, 0.002);
  EXPECT_NEAR(e.m_vecTiao.back().x2, out2, 0.002);
  for (const Slice& q : e.m_vecTiao)
    EXPECT_FALSE(q.x2 > out1 + 0.002 && q.x1 < in2 - 0.002) << "a slice over the ditch, " << q.x1 << " to " << q.x2;
}

// A circle closed by vertical sides at both ends: centre (20, 3) of radius 8
// on the slope (20, 10) runs under the ground from x 12 (ground 6) to x 28
// (ground 10). Each side resists by the cohesion along it, c times its height
// from the centre up to the ground: 3 c and 7 c, nothing in a soil without
// cohesion however heavy it is. Between two soils that differ only in c the
// resistance differs by c along the half circle and the two sides.
TEST(CircleSlices, VerticalSidesResistByTheCohesionAlongThem) {
  const float xc = 20, yc = 3, r = 8;
  struct Run {
    float left, right, resist, first, last;
  };
  auto run = [&](auto&& d) {
    using Engine = std::conditional_t<std::is_same_v<std::decay_t<decltype(d)>, CSlipcalData_DengHou>,
                                      CTiaoFenFa_DengHou,
                                      std::conditional_t<std::is_same_v<std::decay_t<decltype(d)>, CSlipcalData_QingXie>,
                                                         CTiaoFenFa_QingXie, CTiaoFenFa_FuZa>>;
    Engine e(&d);
    e.m_nMethod = 0;
    e.m_fTuTiaoKuan = 0.5f;
    e.m_fpOut = std::tmpfile();
    const float K = e.Get_K(xc, yc, r);
    std::fclose(e.m_fpOut);
    e.m_fpOut = nullptr;
    EXPECT_TRUE(IsResult(K)) << K;
    EXPECT_NEAR(e.m_vecTiao.front().x1, xc - r, 0.001f);
    EXPECT_NEAR(e.m_vecTiao.back().x2, xc + r, 0.001f);
    if (e.m_vecTuTiao.empty()) return Run{e.m_fDuanLi1, e.m_fDuanLi2, e.m_fTuKangLi, 0, 0};
    return Run{e.m_fDuanLi1, e.m_fDuanLi2, e.m_fTuKangLi, e.m_vecTuTiao.front().m_fT, e.m_vecTuTiao.back().m_fT};
  };
  const char* kinds[] = {"uniform", "inclined", "complex"};
  for (int kind = 0; kind < 3; ++kind) {
    Run by[2];
    for (int i = 0; i < 2; ++i) {
      const float c = i ? 10.0f : 0.0f;
      // Each run starts with no complex-layer columns, as a calculation does.
      G_TuCengColumnCache.Clear();
      by[i] = kind == 0   ? run(Homogeneous(20, 10, 20, c, 30))
              : kind == 1 ? run(HomogeneousInclined(20, 10, 20, c, 30))
                          : run(slipcal_calc_test::HomogeneousComplex(20, 10, 20, c, 30));
      EXPECT_NEAR(by[i].left, 3 * c, 0.01f) << kinds[kind] << " c " << c;
      EXPECT_NEAR(by[i].right, 7 * c, 0.01f) << kinds[kind] << " c " << c;
    }
    const double along = 10.0 * (M_PI * r + 3 + 7);
    EXPECT_NEAR(by[1].resist - by[0].resist, along, 0.002 * along) << kinds[kind];
    // The book's end slices carry their sides' forces.
    EXPECT_NEAR(by[1].first - by[0].first, 10.0f * 3, 0.3f) << kinds[kind];
    EXPECT_NEAR(by[1].last - by[0].last, 10.0f * 7, 0.3f) << kinds[kind];
  }
}
// The same circle over layered soils with the water line at 4: each side sums
// c times the height of every soil it crosses, the soil under water by its
// strength under water, a vane soil by its vane strength. By hand:
// - uniform layers, c 10 (6 under water) to 5 m, then a vane soil 15 (9):
//   left 1·6 + 1·10 + 1·15 = 31, right 1·6 + 1·10 + 5·15 = 91;
// - inclined layers, dry, c 10 below a line 4 m high at the face falling 10°
//   towards the crest (3.2947 at x 12, 0.4735 at x 28), a vane soil 15 above:
//   left 0.2947·10 + 2.7053·15 = 43.527, right 7·15 = 105;
// - complex layers, one soil c 10 (6 under water): left 1·6 + 2·10 = 26,
//   right 1·6 + 6·10 = 66.
TEST(CircleSlices, VerticalSideSumsEverySoilItCrossesByItsOwnStrength) {
  auto flood = [](CSlipcalData& d) {
    d.m_bKaoLvShui = 1, d.m_bZongYingLi = 0, d.m_nShuiXianShu = 1;
    d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = 4;
    d.m_ShuiXian[0].m_fDx = 400, d.m_ShuiXian[0].m_fDy = 0;
  };
  auto vane = [](auto& l, float tao, float taoUnder) {
    l.m_nQiangDuLeiXing = 1, l.m_fTao = tao, l.m_fTao_Shui = taoUnder, l.m_fZengZhang = l.m_fZengZhang_Shui = 0;
  };
  auto sides = [](auto& d, const char* kind, float left, float right) {
    d.m_bPrepared = 0;
    d.Prepare();
    using Engine = std::conditional_t<
        std::is_same_v<std::decay_t<decltype(d)>, CSlipcalData_DengHou>, CTiaoFenFa_DengHou,
        std::conditional_t<std::is_same_v<std::decay_t<decltype(d)>, CSlipcalData_QingXie>, CTiaoFenFa_QingXie,
                           CTiaoFenFa_FuZa>>;
    Engine e(&d);
    e.m_nMethod = 0;
    e.m_fTuTiaoKuan = 0.5f;
    EXPECT_TRUE(IsResult(e.Get_K(20, 3, 8))) << kind;
    EXPECT_NEAR(e.m_fDuanLi1, left, 0.01f) << kind;
    EXPECT_NEAR(e.m_fDuanLi2, right, 0.01f) << kind;
  };
  {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 30);
    d.m_nShangCengShu = 2;
    d.m_ShangCeng[0].m_fHouDu = 5, d.m_ShangCeng[0].m_fC_Shui = 6;
    d.m_ShangCeng[1] = d.m_ShangCeng[0];
    d.m_ShangCeng[1].m_fHouDu = 200;
    vane(d.m_ShangCeng[1], 15, 9);
    flood(d);
    sides(d, "uniform", 31, 91);
  }
  {
    CSlipcalData_QingXie d = HomogeneousInclined(20, 10, 20, 10, 30);
    d.m_nShangQingXieShu = 2;
    d.m_ShangQingXie[0].m_fDingWei = 4, d.m_ShangQingXie[0].m_fQingJiao = 10;
    d.m_ShangQingXie[1] = d.m_ShangQingXie[0];
    d.m_ShangQingXie[1].m_fDingWei = 9.5f, d.m_ShangQingXie[1].m_fQingJiao = 0;
    vane(d.m_ShangQingXie[1], 15, 15);
    sides(d, "inclined", 43.527f, 105);
  }
  {
    G_TuCengColumnCache.Clear();
    CSlipcalData_FuZa d = slipcal_calc_test::HomogeneousComplex(20, 10, 20, 10, 30);
    d.m_TuCeng[0].m_fC_Shui = 6;
    flood(d);
    sides(d, "complex", 26, 66);
  }
}

// A circle that grazes a thin crest in front, cutting a third of a millimetre
// of it, and then runs under the slope behind a trench: the graze is no piece,
// the slope behind slides. Ground (0,0) (4.995,0) (5,2) (5.005,-3) (15,-3)
// (25,7), then level; circle (20, 30) 0.1 m below the crest's tip, c 10, phi 0,
// so the resistance is the cohesion along the arc under the slope alone. Given,
// the circle has that factor; a search measures the arc's depth between its
// first entry and exit, the graze, and turns it away as shallow.
TEST(CircleSlices, ArcUnderTheSlopeBehindAGrazedCrestSlides) {
  CSlipcalData_DengHou d = Homogeneous(4.995f, 0, 20, 10, 0);
  const float seg[][2] = {{4.995f, 0}, {0.005f, 2}, {0.005f, -5}, {9.995f, 0}, {10, 10}, {100, 0}};
  d.m_nPoXianShu = 6;
  for (int i = 0; i < 6; ++i) {
    d.m_PoXian[i].m_fDx = seg[i][0], d.m_PoXian[i].m_fDy = seg[i][1];
    d.m_PoXian[i].m_nChaoZaiShu = 0;
  }
  d.m_bPrepared = 0;
  d.Prepare();
  const double xc = 20, yc = 30, r = std::sqrt(15.0 * 15.0 + (yc - 1.9) * (yc - 1.9));
  // The arc meets the face (15,-3)-(25,7) and then the level ground at 7.
  double a = 15, b = 25;
  for (int i = 0; i < 60; ++i) {
    const double m = 0.5 * (a + b);
    ((-3 + (m - 15)) - (yc - std::sqrt(r * r - (m - xc) * (m - xc))) < 0 ? a : b) = m;
  }
  const double in = 0.5 * (a + b), out = xc + std::sqrt(r * r - (yc - 7) * (yc - 7));
  const double arc = r * (std::asin((out - xc) / r) - std::asin((in - xc) / r));
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 0;
  e.m_fTuTiaoKuan = 0.5f;
  const float K = e.Get_K(xc, yc, r);
  ASSERT_TRUE(IsResult(K)) << K;
  ASSERT_FALSE(e.m_vecTiao.empty());
  EXPECT_NEAR(e.m_vecTiao.front().x1, in, 0.002);
  EXPECT_NEAR(e.m_vecTiao.back().x2, out, 0.002);
  EXPECT_EQ(e.m_fDuanLi1 + e.m_fDuanLi2, 0.0f);
  EXPECT_NEAR(e.m_fTuKangLi, 10 * arc, 1e-3 * 10 * arc);
  EXPECT_NEAR(K, e.m_fTuKangLi / e.m_fTuXiaHuaLi, 1e-4 * K);
  ASSERT_GE(d.m_fZuiXiaoShiGao, 0.001f);
  d.m_nYuanHuMuBiao = 0;
  EXPECT_FLOAT_EQ(e.Get_K(xc, yc, r), kRejected);
}

// What a circle cuts of the level ground in front of the toe, leaving the toe
// outside, is no slip of the slope: alone it gives no slice and no factor,
// even where an earthquake would drive that ground sideways; beside a part
// under the face it is left out and the face's part slides. A circle through
// the toe keeps the ground in front of it.
TEST(CircleSlices, GroundInFrontOfTheToeAloneIsNoSlip) {
  enum Expect { kNone, kFaceOnly, kFromTheFront };
  const struct {
    const char* name;
    float xc, yc, r;
    Expect expect;
  } cases[] = {
      {"front ground only", -10, 5, 6, kNone},
      {"front ground and the face beside the toe", -1, 5, 5.05f, kFaceOnly},
      {"circle holding the toe", 5, 25, 27, kFromTheFront},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nLieDu = 2;
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 0;
    e.m_fTuTiaoKuan = 0.25f;
    const float K = e.Get_K(c.xc, c.yc, c.r);
    if (c.expect == kNone) {
      EXPECT_GE(K, kNoResult);
      EXPECT_TRUE(e.m_vecTiao.empty());
      continue;
    }
    EXPECT_LT(K, kNoResult);
    ASSERT_FALSE(e.m_vecTiao.empty());
    if (c.expect == kFaceOnly) EXPECT_GE(e.m_vecTiao.front().x1, 0.0f);
    else EXPECT_LT(e.m_vecTiao.front().x1, 0.0f);
  }
}

TEST(SliceForces, WideSlicesTakeTheirBasesAlongTheArc) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  const float r = std::sqrt(650.0f), tanPhi = std::tan(20.0f / 57.2957795f);
  for (int method : {0, 1, 2}) {
    CTiaoFenFa_DengHou e(&d);
    // The mass begins a hair left of the toe, so slices of exactly 10 m would
    // cut its first 10 m in two; a hair wider keeps one slice between ground points.
    e.m_fTuTiaoKuan = 10.001f;
    e.m_nMethod = method;
    // Rows written to a scratch book leave the slice records.
    FILE* rows = std::tmpfile();
    ASSERT_NE(rows, nullptr);
    e.m_fpOut = rows;
    const float K = e.Get_K(5, 25, r);
    e.m_fpOut = nullptr;
    std::fclose(rows);
    ASSERT_TRUE(e.Cal_TiaoJianLi(K));
    ASSERT_EQ(e.m_vecTiao.size(), 3u);
    ASSERT_EQ(e.m_vecTuTiao.size(), 3u);
    const Slice& level = e.m_vecTiao.front();
    const CHuaMianDuan& levelForces = e.m_vecTuTiao.front();
    ASSERT_FLOAT_EQ(level.x2, 10.0f);
    EXPECT_NEAR(levelForces.m_fT * K - levelForces.m_fN * tanPhi, 10.0 * 10.066, 0.01) << method;
    if (method < 2) {
      EXPECT_NEAR(levelForces.m_fN, level.W, 1e-3 * level.W) << method;
    }
    for (size_t i = 0; i < e.m_vecTiao.size(); ++i) {
      const Slice& s = e.m_vecTiao[i];
      const CHuaMianDuan& f = e.m_vecTuTiao[i];
      const double t1 = std::asin((s.x1 - 5.0) / r), t2 = std::asin(std::min((s.x2 - 5.0) / r, 1.0));
      const double arc = r * (t2 - t1), a = 0.5 * (t1 + t2);
      // The end slice's shear also holds the column on a closing side; none here.
      EXPECT_NEAR(f.m_fT * K - f.m_fN * tanPhi, 10.0 * arc, 1e-4 * 10.0 * arc) << method << " slice " << i;
      if (method == 0) {
        EXPECT_NEAR(f.m_fN, s.W * std::cos(a), 1e-4 * s.W) << i;
      }
      if (method == 1) {
        EXPECT_NEAR(f.m_fN * std::cos(a) + f.m_fT * std::sin(a), s.W, 1e-4 * s.W) << i;
        // Each slice's horizontal balance carries the side force to the next.
        EXPECT_NEAR(f.m_fE2 - f.m_fE1, f.m_fT * std::cos(a) - f.m_fN * std::sin(a), 1e-3 * s.W) << i;
      }
    }
  }
}

// The loads a slice's base normal takes, on one level slice of weight 100: the
// vertical surcharge without the outside water standing on the ground (its
// weight reaches the base as pore force), the vertical seismic force only where
// the data takes it, and no seepage force. The reinforcement's pull along the
// base holds the slice with the soil's shear and is left as its mobilised part.
TEST(SliceForces, BaseNormalTakesTheVerticalLoadsAndTheReinforcement) {
  struct Case {
    const char* what;
    float Vy, Pwy, Fv, J, Jr;
    int vertical;
    float N;
  } cases[] = {
      {"weight alone", 0, 0, 0, 0, 0, 0, 100},
      {"surcharge less the outside water on it", 20, 8, 0, 0, 0, 0, 112},
      {"vertical seismic force not taken", 0, 0, 5, 0, 0, 0, 100},
      {"vertical seismic force taken", 0, 0, 5, 0, 0, 1, 105},
      {"seepage force", 0, 0, 0, 30, 0, 0, 100},
      {"reinforcement", 0, 0, 0, 0, 12, 0, 100},
  };
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  // The outside water's weight apart from the vertical load, as the effective
  // stresses keep it (by total stress it is no part of the record's Pwy).
  d.m_bZongYingLi = 0;
  for (const Case& c : cases) {
    d.m_bShuXiangDiZhen = c.vertical;
    for (int method : {0, 1}) {
      CTiaoFenFa_DengHou e(&d);
      e.m_nMethod = method;
      Slice s;
      // Rising at 30 degrees into the slope, 2 m wide; the engine's circle is none.
      s.x1 = 0, s.y1 = 0, s.x2 = 2, s.y2 = 2 * std::tan(30 / 57.2957795f);
      s.Ws = 100, s.Vy = c.Vy, s.Pwy = c.Pwy, s.Fv = c.Fv, s.J = c.J, s.thJ = 0.5f, s.Jr = c.Jr;
      s.W = s.Ws + s.Vy + s.Fv, s.Wsb = s.Ws, s.Vyb = s.Vy, s.Wb = s.W;
      s.c = 10, s.fai = 20 / 57.2957795f;
      e.m_vecTiao = {s};
      CHuaMianDuan record;
      record.m_fJ = c.Jr;
      e.m_vecTuTiao = {record};
      const float K = 1.25f, ca = std::cos(30 / 57.2957795f), sa = 0.5f;
      ASSERT_TRUE(e.Cal_TiaoJianLi(K));
      const CHuaMianDuan& r = e.m_vecTuTiao[0];
      EXPECT_NEAR(r.m_fJ, c.Jr / K, 1e-4) << c.what;
      if (method == 0) {
        EXPECT_NEAR(r.m_fN, c.N * ca, 1e-3) << c.what;
      } else {
        EXPECT_NEAR(r.m_fN * ca + (r.m_fT + r.m_fJ) * sa, c.N, 1e-3) << c.what;
      }
      EXPECT_NEAR(r.m_fT * K, 10 * s.Length() + r.m_fN * std::tan(s.fai), 1e-3) << c.what << " " << method;
      // The working slice is left as the balance had it: asked again, the same forces.
      const float N = r.m_fN, T = r.m_fT;
      ASSERT_TRUE(e.Cal_TiaoJianLi(K));
      EXPECT_FLOAT_EQ(e.m_vecTuTiao[0].m_fN, N) << c.what;
      EXPECT_FLOAT_EQ(e.m_vecTuTiao[0].m_fT, T) << c.what;
    }
  }
}

// Bishop's and Janbu's base normal divides by the divisor no smaller than the
// floor the data sets for it. On a base falling at 60 degrees with a friction
// angle of 35 degrees the divisor at K = 1 is -0.1064: below a floor of 0.2 or
// 0.05 the floor divides, and the normal is then Bishop's with the base's
// shear at that divisor turned off the vertical, (W - sin a (c l + W tan phi)
// / (K m)) / cos a: 979.60 at 0.2, where the slice's own vertical balance held
// at the floor gave 586.60. At 52 degrees (divisor 0.0639) it is 738.53, not
// 578.80. A floor below the divisor lets it turn the normal force over, so
// that the base keeps only its pore force (none here), and a floor of nought
// divides by the least divisor, 0.00001, not by nought. A base falling at 40
// degrees (divisor 0.3160) or rising at 30 (1.2161) stands above the floor and
// keeps its vertical balance, (W - sin a c l / K) / m; with water under it
// pushing harder than the soil presses, the base takes the water.
TEST(SliceForces, IteratedBaseNormalDividesByNoLessThanTheDataFloor) {
  const auto held = [](float angle, float m) {
    const float a = angle / 57.2957795f;
    return (100 - std::sin(a) * (10 * 2 + 100 * std::tan(35 / 57.2957795f)) / m) / std::cos(a);
  };
  const struct {
    const char* what;
    float angle, floor, u, N;
  } cases[] = {
      {"steep fall, floor 0.2", -60, 0.2f, 0, held(-60, 0.2f)},
      {"steep fall, floor 0.05", -60, 0.05f, 0, held(-60, 0.05f)},
      {"steep fall, floor below the divisor", -60, -1.0f, 0, 0.0f},
      {"steep fall, floor nought", -60, 0.0f, 0, held(-60, 0.00001f)},
      {"steep fall, floor below the divisor's own least", -60, 0.000005f, 0, held(-60, 0.000005f)},
      {"toe fall, floor 0.2", -52, 0.2f, 0, 738.5335f},
      {"fall above the floor", -40, 0.2f, 0, (100 + 0.6427876f * 10 * 2) / 0.3159597f},
      {"rise, floor 0.2", 30, 0.2f, 0, (100 - 0.5f * 10 * 2) / 1.21613f},
      // 200 per metre of width, 230.94 along the base, above the 140.5 the soil presses with.
      {"rise, water pushing harder than the soil", 30, 0.2f, 200, 200 / 0.8660254f},
  };
  for (const auto& c : cases) {
    for (int method : {1, 2}) {
      SCOPED_TRACE(testing::Message() << c.what << ", method " << method);
      CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
      d.m_DieDai.m_fXiShu = c.floor;
      CTiaoFenFa_DengHou e(&d);
      e.m_nMethod = method;
      const float a = c.angle / 57.2957795f, l = 2.0f;
      Slice s;
      s.x1 = 0, s.y1 = 0, s.x2 = l * std::cos(a), s.y2 = l * std::sin(a);
      s.Ws = s.W = s.Wsb = s.Wb = 100;
      s.c = 10, s.fai = 35 / 57.2957795f, s.U = c.u;
      e.m_vecTiao = {s};
      e.m_vecTuTiao = {CHuaMianDuan()};
      EXPECT_NEAR(e.Get_TiaoN(0, 1.0f, 0.0f), c.N, 2e-3f * std::max(1.0f, c.N));
      ASSERT_TRUE(e.Cal_TiaoJianLi(1.0f));
      EXPECT_NEAR(e.m_vecTuTiao[0].m_fN, c.N, 2e-3f * std::max(1.0f, c.N));
    }
  }
}

// At a drawdown's instant the soil is still as heavy as under the higher
// water, but the water standing on the slope has already fallen: the base
// normal takes the soil's weight before the drawdown with the vertical load
// after it. A slope under 4 m of water that falls to 1 m, on one slice rising
// at 30 degrees: soil 100 kN before, 90 after; the water on it 40 kN before,
// 10 after, with a 20 kN surcharge.
TEST(SliceForces, DrawdownBaseNormalTakesTheSoilBeforeAndTheLoadAfter) {
  CSlipcalData_DengHou d = Homogeneous(0, 10, 20, 10, 20);
  d.m_nGuiFan = 3, d.m_nGongQi = 2, d.m_bZongYingLi = 1;
  d.m_nMuBiao = 0, d.m_nHuaMian = 0;
  d.m_bPrepared = 0;
  d.Prepare();
  ASSERT_EQ(d.NeedDrawdownWaterLine(), 1);
  const float K = 1.25f, ca = std::cos(30 / 57.2957795f), sa = 0.5f, load = 100 + 20 + 10;
  for (int method : {0, 1}) {
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = method;
    Slice s;
    s.x1 = 0, s.y1 = 0, s.x2 = 2, s.y2 = 2 * std::tan(30 / 57.2957795f);
    s.Ws = 90, s.Vy = 30, s.Wsb = 100, s.Vyb = 60;  // total stress: the water is part of the vertical load
    s.W = s.Ws + s.Vy, s.Wb = s.Wsb + s.Vyb;
    s.c = 10, s.fai = 20 / 57.2957795f;
    e.m_vecTiao = {s};
    e.m_vecTuTiao = {CHuaMianDuan()};
    ASSERT_TRUE(e.Cal_TiaoJianLi(K));
    const CHuaMianDuan& r = e.m_vecTuTiao[0];
    if (method == 0) {
      EXPECT_NEAR(r.m_fN, load * ca, 1e-3);
    } else {
      EXPECT_NEAR(r.m_fN * ca + r.m_fT * sa, load, 1e-3);
    }
  }
}

// The slice query shows a slice's base as its record measures it, and the
// forces on that base are reckoned on the same base. On a circle about
// (0, 10) of radius 10: a slice whose right end has passed the vertical
// diameter, and one whose left end lies a rounding hair left of the circle.
TEST(SliceForces, ForcesStandOnTheBaseTheRecordMeasures) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  // The steep left slice's divisor is below the usual floor, which would
  // take it out of its vertical balance; the base is what is looked at here.
  d.m_DieDai.m_fXiShu = 0.0f;
  const struct {
    const char* what;
    float x1, x2;
  } rows[] = {
      {"right end past the vertical diameter", 8, 10.5f},
      {"left end a hair outside the circle", -10.000002f, -8},
  };
  for (const auto& row : rows) {
    for (int method : {0, 1}) {
      CTiaoFenFa_DengHou e(&d);
      e.m_nMethod = method;
      e.m_fArcXc = 0, e.m_fArcYc = 10, e.m_fArcR = 10;
      Slice s;
      s.x1 = row.x1, s.x2 = row.x2;
      auto arcY = [](float x) { return 10 - std::sqrt(std::max(100 - x * x, 0.0f)); };
      s.y1 = arcY(s.x1), s.y2 = arcY(std::min(s.x2, 10.0f));
      s.Ws = s.W = s.Wsb = s.Wb = 100;
      s.c = 10, s.fai = 20 / 57.2957795f;
      s.xc = 0, s.yc = 10, s.r = 10;
      e.m_vecTiao = {s};
      CHuaMianDuan q;
      q.m_fBaseX1 = s.x1, q.m_fBaseY1 = s.y1, q.m_fBaseX2 = s.x2, q.m_fBaseY2 = s.y2;
      q.m_nBaseKind = 1, q.m_fRadius = 10, q.m_fXc = 0, q.m_fYc = 10;
      e.m_vecTuTiao = {q};
      const float K = 1.25f;
      ASSERT_TRUE(e.Cal_TiaoJianLi(K));
      const CHuaMianDuan& r = e.m_vecTuTiao[0];
      const float a = q.GetAlfa(), l = std::isfinite(q.GetBaseLength()) ? q.GetBaseLength() : 10 * (std::asin(-0.8f) + 1.5707964f);
      ASSERT_TRUE(std::isfinite(r.m_fN) && std::isfinite(r.m_fT)) << row.what;
      if (method == 0) {
        EXPECT_NEAR(r.m_fN, 100 * std::cos(a), 1e-4) << row.what;
      } else {
        EXPECT_NEAR(r.m_fN * std::cos(a) + r.m_fT * std::sin(a), 100, 1e-3) << row.what;
      }
      EXPECT_NEAR(r.m_fT * K, 10 * l + r.m_fN * std::tan(s.fai), 1e-5f * std::max(1.0f, r.m_fT * K))
          << row.what << " method " << method;
    }
  }
}

// The slice records a circle leaves for the slice query: one per row of the
// book's table, only from a pass that writes the book, each on the ground and
// the arc with the lever arms about the centre, and completed with the slice
// forces at the factor found.
TEST(SliceRecords, OnePerBookRowOnTheArcAndCompletedWithTheForces) {
  const float xc = 5, yc = 25, r = std::sqrt(650.0f);
  for (int centroid : {0, 1}) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nLieDu = 2, d.m_bDZZhiXin = centroid;
    std::vector<float> vertical;  // each slice's vertical load, from Bishop's balance
    for (int method : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "method " << method << " centroid " << centroid);
      CTiaoFenFa_DengHou quiet(&d);
      quiet.m_nMethod = method;
      quiet.Get_K(xc, yc, r);
      EXPECT_TRUE(quiet.m_vecTuTiao.empty()) << "a pass without the book keeps no records";
      CTiaoFenFa_DengHou e(&d);
      e.m_nMethod = method;
      e.m_fpOut = std::tmpfile();
      const float K = e.Get_K(xc, yc, r);
      std::istringstream rows(slipcal_calc_test::StreamText(e.m_fpOut));
      e.m_fpOut = nullptr;
      long n = 0;
      std::vector<std::string> table;
      for (std::string line; std::getline(rows, line);)
        if (!line.empty()) ++n, table.push_back(line);
      ASSERT_EQ(static_cast<long>(e.m_vecTuTiao.size()), n);
      ASSERT_EQ(e.m_vecTuTiao.size(), e.m_vecTiao.size());
      if (method == 2) {
        EXPECT_TRUE(e.m_pJanbuE.empty() && e.m_pJanbuX.empty()) << "the iteration's arrays go with the call";
      }
      ASSERT_TRUE(e.Cal_TiaoJianLi(K));
      for (size_t i = 0; i < e.m_vecTuTiao.size(); ++i) {
        const CHuaMianDuan& q = e.m_vecTuTiao[i];
        const Slice& s = e.m_vecTiao[i];
        EXPECT_EQ(q.m_nBaseKind, 1);
        EXPECT_FLOAT_EQ(q.m_fRadius, r);
        EXPECT_FLOAT_EQ(q.m_fXc, xc);
        EXPECT_FLOAT_EQ(q.m_fYc, yc);
        EXPECT_FLOAT_EQ(q.m_fTopX1, q.m_fBaseX1);
        EXPECT_FLOAT_EQ(q.m_fTopX2, q.m_fBaseX2);
        EXPECT_NEAR(q.m_fTopY1, d.Get_XsY(q.m_fTopX1, 1), 1e-4) << i;
        EXPECT_NEAR(q.m_fTopY2, d.Get_XsY(q.m_fTopX2, 0), 1e-4) << i;
        EXPECT_NEAR(std::hypot(q.m_fBaseX1 - xc, q.m_fBaseY1 - yc), r, 2e-3) << i;
        EXPECT_NEAR(std::hypot(q.m_fBaseX2 - xc, q.m_fBaseY2 - yc), r, 2e-3) << i;
        if (i > 0) {
          EXPECT_EQ(q.m_fBaseX1, e.m_vecTuTiao[i - 1].m_fBaseX2) << i;
        }
        const float mid = 0.5f * (q.m_fBaseX1 + q.m_fBaseX2) - xc;
        EXPECT_FLOAT_EQ(q.m_fW_BiLi, mid);
        EXPECT_FLOAT_EQ(q.m_fQv_BiLi, mid);
        EXPECT_FLOAT_EQ(q.m_fSy_BiLi, mid);
        EXPECT_GT(q.m_fW, 0.0f);
        EXPECT_EQ(q.m_fN_BiLi, 0.0f);
        EXPECT_FLOAT_EQ(q.m_fT_BiLi, r);
        EXPECT_FLOAT_EQ(q.m_fPx_BiLi, yc - 0.5f * (q.m_fTopY1 + q.m_fTopY2));
        EXPECT_GT(q.m_fQ, 0.0f);
        // At the base the seismic force's arm is the base middle's depth under the centre.
        if (!centroid) {
          EXPECT_NEAR(q.m_fQ_BiLi, r * std::cos(q.GetAlfa()), 1e-3) << i;
        } else {
          EXPECT_LT(q.m_fQ_BiLi, r * std::cos(q.GetAlfa())) << i;
        }
        // The forces at the factor found, as the slice query shows them: the
        // engine's base normal, the shear the strength mobilises at K, and
        // (Bishop) interslice forces that keep the slice in horizontal balance.
        EXPECT_EQ(q.m_fN, e.Get_TiaoN(i, K, 0.0f)) << i;
        const float l = q.GetBaseLength(), a = q.GetAlfa(), ul = s.U * l / s.Width();
        EXPECT_NEAR(q.m_fT * K, q.m_fC * l + (q.m_fN - ul) * std::tan(q.m_fFai), 1e-3f * std::max(1.0f, q.m_fT)) << i;
        if (method == 1) {
          EXPECT_NEAR(q.m_fE2 - q.m_fE1, q.m_fT * std::cos(a) - q.m_fN * std::sin(a) + q.m_fSx - q.m_fQ + q.m_fPx,
                      2e-3f * std::max(1.0f, std::fabs(q.m_fE2)))
              << i;
          vertical.push_back(q.m_fN * std::cos(a) + q.m_fT * std::sin(a));
        }
        EXPECT_EQ(q.m_fJ, 0.0f);
        if (method == 2) {
          // The iteration's side forces, boundary by boundary, closed at both
          // ends; their shear difference is the table's ΔHi, and the base
          // normal carries it: N cos a + T sin a = the vertical load + X2 - X1,
          // the vertical load being the one Bishop's slice carries (X = 0).
          EXPECT_EQ(q.m_fE1, i ? e.m_vecTuTiao[i - 1].m_fE2 : 0.0f) << i;
          EXPECT_EQ(q.m_fX1, i ? e.m_vecTuTiao[i - 1].m_fX2 : 0.0f) << i;
          if (i + 1 == e.m_vecTuTiao.size()) {
            EXPECT_EQ(q.m_fE2, 0.0f);
            EXPECT_EQ(q.m_fX2, 0.0f);
          }
          ASSERT_LT(i, table.size());
          std::istringstream cols(table[i]);
          std::vector<float> v;
          for (float x; cols >> x;) v.push_back(x);
          ASSERT_GE(v.size(), 3u);
          EXPECT_NEAR(q.m_fX2 - q.m_fX1, v[v.size() - 3], 0.0051f) << i;
          ASSERT_LT(i, vertical.size());
          EXPECT_NEAR(q.m_fN * std::cos(a) + q.m_fT * std::sin(a) - (q.m_fX2 - q.m_fX1), vertical[i],
                      1e-3f * std::max(1.0f, vertical[i]))
              << i;
        } else {
          EXPECT_EQ(q.m_fE1, i ? e.m_vecTuTiao[i - 1].m_fE2 : 0.0f) << i;
          if (method == 0) {
            EXPECT_EQ(q.m_fE2, 0.0f) << i;
          }
        }
      }
    }
  }
}

// A surcharge leaning on the crest pushes its slices sideways: its horizontal
// part is the record's Px, and Bishop's side forces take it up slice by slice.
TEST(SliceRecords, ALeaningSurchargeIsTheRecordsPxAndMovesTheSideForces) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CWDChaoZai& load = d.m_PoXian[1].m_ChaoZai[0];
  d.m_PoXian[1].m_nChaoZaiShu = 1;
  load.m_fJuLi = 1, load.m_fKuanDu = 4, load.m_fQ1 = load.m_fQ2 = 50, load.m_fJiaoDu = 240;
  CTiaoFenFa_DengHou e(Afresh(d));
  e.m_nMethod = 1, e.m_fTuTiaoKuan = 1.0f;
  const float K = FactorByTheBook(e, 5, 25, std::sqrt(650.0f));
  ASSERT_TRUE(slipcal::IsResult(K));
  ASSERT_TRUE(e.Cal_TiaoJianLi(K));
  double px = 0;
  for (size_t i = 0; i < e.m_vecTuTiao.size(); ++i) {
    const CHuaMianDuan& q = e.m_vecTuTiao[i];
    const float a = q.GetAlfa();
    EXPECT_NEAR(q.m_fE2 - q.m_fE1, q.m_fT * std::cos(a) - q.m_fN * std::sin(a) + q.m_fSx - q.m_fQ + q.m_fPx,
                2e-3f * std::max(1.0f, std::fabs(q.m_fE2)))
        << i;
    px += q.m_fPx;
  }
  // 50 kPa over 4 m at 240 degrees: half of 200 kN across the slope.
  EXPECT_NEAR(std::fabs(px), 100.0, 1.0);
}

// The outside water standing on the slope face is the record's own pair of
// forces (its weight over the slice, its push on the face towards the slope),
// so the vertical top load it keeps is the rest: with no surcharge, none. So
// under total stress too, where the passes leave the water's weight in the soil.
TEST(SliceRecords, OutsideWaterOnTheFaceIsItsOwnAndLeavesTheTopLoad) {
  const float gw = 10.0f, level = 4.0f;  // the face rises at 1:2 from the toe
  for (int total : {0, 1}) {
    SCOPED_TRACE(total ? "total stress" : "effective stress");
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_bZongYingLi = total;
    d.m_bKaoLvShui = 1, d.m_bWaiCeJingShuiYa = 1;
    slipcal_calc_test::StillWaterAt(d, level);
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 1;
    e.m_fTuTiaoKuan = 1.0f;
    e.m_fpOut = std::tmpfile();
    ASSERT_TRUE(slipcal::IsResult(e.Get_K(5, 25, std::sqrt(650.0f))));
    std::fclose(e.m_fpOut);
    e.m_fpOut = nullptr;
    ASSERT_FALSE(e.m_vecTuTiao.empty());
    double wet = 0;
    for (const CHuaMianDuan& q : e.m_vecTuTiao) {
      const float x1 = q.m_fTopX1, x2 = q.m_fTopX2;
      const float d1 = std::max(level - q.m_fTopY1, 0.0f), d2 = std::max(level - q.m_fTopY2, 0.0f);
      // Both ends under water or both dry: the slices are cut at the shore.
      const float weight = gw * 0.5f * (d1 + d2) * (x2 - x1);
      const float push = gw * 0.5f * (d1 + d2) * (q.m_fTopY2 - q.m_fTopY1);
      EXPECT_NEAR(q.m_fSy, weight, 0.02f + 0.01f * weight) << x1;
      EXPECT_NEAR(q.m_fSx, push, 0.02f + 0.01f * push) << x1;
      EXPECT_NEAR(q.m_fPy, 0.0f, 0.02f + 0.01f * weight) << x1;
      EXPECT_NEAR(q.m_fPx, 0.0f, 0.02f + 0.01f * push) << x1;
      wet += weight;
    }
    EXPECT_GT(wet, 50.0) << "the fixture stands water on the face";
  }
}

// Under the dike and dam codes a slice record carries the pore force whose
// pressure its book row prints: over the base along the arc, over the width
// for the Zhejiang sea-wall rules, over the width on the base's slope in the
// construction period by effective stress, none in that period by total stress.
// The construction period's pressure is a share of the slice's weight, in the
// row as in the record of the weight without the still water standing over
// the ground, as the factor's normal takes it: the slices under that water
// keep the tie too.
TEST(SliceRecords, DamRecordsCarryThePoreForceTheirRowsPrint) {
  enum Over { kArc, kWidth, kSloped, kNone };
  const struct {
    const char* what;
    int code, period, total;
    Over over;
  } cases[] = {
      {"steady seepage", 3, 0, 0, kArc},
      {"sea-wall rules", 4, 0, 0, kWidth},
      {"construction, effective stress", 2, 1, 0, kSloped},
      {"construction, total stress", 3, 1, 1, kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nGuiFan = c.code, d.m_nGongQi = c.period, d.m_bZongYingLi = c.total;
    d.m_bKaoLvShui = 1, d.m_bWaiCeJingShuiYa = 1;
    d.m_nShuiXianShu = 1;
    d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = 6;
    d.m_ShuiXian[0].m_fDx = 400, d.m_ShuiXian[0].m_fDy = 0;
    d.m_fPoWaiShuiWei = 4;
    CTiaoFenFa_DengHou e(Afresh(d));
    e.m_nMethod = 0, e.m_fTuTiaoKuan = 1.0f;
    std::string text;
    FactorByTheBook(e, 5, 25, 27, &text);
    std::istringstream rows(text);
    const int poreColumn = e.DamTableSplit() ? 9 : 7;
    size_t i = 0;
    int drowned = 0;
    double total = 0;
    for (std::string line; std::getline(rows, line) && i < e.m_vecTuTiao.size();) {
      const std::vector<double> v = RowNumbers(line);
      if (v.size() < 16) continue;
      const CHuaMianDuan& q = e.m_vecTuTiao[i++];
      const double b = v[1] - v[0], l = v[3], a = v[2] / 57.295776, pore = v[poreColumn];
      const double want = c.over == kArc ? pore * l : c.over == kWidth ? pore * b : c.over == kSloped ? pore * b / std::cos(a) : 0.0;
      if (q.m_fSy > 0.0f) ++drowned;
      EXPECT_NEAR(q.m_fU, want, 0.01 + 0.005 * std::fabs(want)) << "slice " << i;
      EXPECT_FLOAT_EQ(q.m_fW_Before, q.m_fW) << "no drawdown: the weight before is the weight";
      total += q.m_fU;
    }
    EXPECT_EQ(i, e.m_vecTuTiao.size());
    if (c.over == kNone) {
      EXPECT_EQ(total, 0.0);
    } else {
      EXPECT_GT(total, 1.0);
    }
    if (c.over == kSloped) {
      EXPECT_GT(drowned, 2) << "the fixture stands water on the face";
    }
  }
}

// Under the general rules a slice record carries the pore force the passes
// reckon with: the water line's head over the base, along the arc, on every
// wet base by effective stress, and none by total stress, where the strength
// already holds the pore water. The record's own shear then balances with it.
TEST(SliceRecords, GeneralRuleRecordsCarryThePoreForceThePassesUse) {
  const float gw = 10.0f, level = 6.0f, xc = 5, yc = 25, r = 27;
  for (int total : {0, 1}) {
    SCOPED_TRACE(total ? "total stress" : "effective stress");
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_bZongYingLi = total;
    d.m_bKaoLvShui = 1;
    d.m_nShuiXianShu = 1;
    d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = level;
    d.m_ShuiXian[0].m_fDx = 400, d.m_ShuiXian[0].m_fDy = 0;
    CTiaoFenFa_DengHou e(Afresh(d));
    e.m_nMethod = 1, e.m_fTuTiaoKuan = 1.0f;
    const float K = FactorByTheBook(e, xc, yc, r);
    ASSERT_TRUE(slipcal::IsResult(K));
    ASSERT_TRUE(e.Cal_TiaoJianLi(K));
    ASSERT_FALSE(e.m_vecTuTiao.empty());
    double wet = 0;
    for (size_t i = 0; i < e.m_vecTuTiao.size(); ++i) {
      const CHuaMianDuan& q = e.m_vecTuTiao[i];
      const float l = q.GetBaseLength(), a = q.GetAlfa();
      // The water above the ground is the outside water's, not the base's.
      const float top = std::min(level, 0.5f * (q.m_fTopY1 + q.m_fTopY2));
      const float head = std::max(top - (yc - r * std::cos(a)), 0.0f);
      const float want = total ? 0.0f : gw * head * l;
      EXPECT_NEAR(q.m_fU, want, 0.05f + 0.02f * want) << "slice " << i;
      EXPECT_NEAR(q.m_fT * K, q.m_fC * l + (q.m_fN - q.m_fU) * std::tan(q.m_fFai), 1e-3f * std::max(1.0f, q.m_fT))
          << "slice " << i;
      wet += want;
    }
    if (!total) {
      EXPECT_GT(wet, 50.0) << "the fixture stands the water line over the bases";
    }
  }
}

namespace {
// A drawing's entities of one type in the order drawn, of one colour where one
// is asked for: what the result drawing's checks compare piece by piece.
template <class T>
std::vector<const T*> DrawnOf(const CBase_SGT& c, int type, int color = -1) {
  std::vector<const T*> out;
  for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext)
    if (x->m_nType == type && (color < 0 || x->m_nColor == color)) out.push_back(static_cast<const T*>(x));
  return out;
}
}  // namespace

// The result drawing of a circle: its pieces under the ground as arcs, with
// labels the slice sides, the centre, the radius and its line; a circle that
// never reaches the ground draws only its labels. The sketches reach it
// through the model's hook once the calculation has installed it.
TEST(ResultDrawing, CircleOverTheSketch) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e(&d);
  auto count = [](const CBase_SGT& c, int type) {
    int n = 0;
    for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext) n += x->m_nType == type;
    return n;
  };
  CBase_SGT c;
  e.m_pSGT = &c;
  e.Draw_Result(0, 0, 5, 25, std::sqrt(650.0f), 1);
  // Each break once: the circle's sides are among them, not laid twice.
  EXPECT_TRUE(std::adjacent_find(e.m_arrFenJieX.begin(), e.m_arrFenJieX.end(),
                                 [](float a, float b) { return b - a < 0.00099f; }) == e.m_arrFenJieX.end());
  EXPECT_EQ(std::count_if(e.m_arrFenJieX.begin(), e.m_arrFenJieX.end(),
                          [](float x) { return std::fabs(x - (5 - std::sqrt(650.0f))) < 0.001f; }),
            1);
  // Cut where the arc rises through the layer boundary y = 0 (x = 10) and at the crest point (x = 20).
  EXPECT_EQ(count(c, DXF_ARC), 3);
  // Both sides of each of the three pieces (a shared side once for each piece), the
  // radius line, the two ground ends.
  EXPECT_EQ(count(c, DXF_LINE), 6 + 1 + 2);
  bool centre = false;
  for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext)
    if (x->m_nType == DXF_TEXT && static_cast<const DxfText*>(x)->m_strText == CString("(5.000,25.000)")) centre = true;
  EXPECT_TRUE(centre);
  // The pen is left in the ground ends' colour; with nothing drawn, as it was.
  EXPECT_EQ(c.m_nCurColor, 8);
  CBase_SGT none;
  const int pen = none.m_nCurColor;
  e.m_pSGT = &none;
  e.Draw_Result(0, 0, 5, 200, 10, 0);
  EXPECT_EQ(count(none, DXF_ARC), 0);
  EXPECT_EQ(count(none, DXF_LINE), 0);
  EXPECT_EQ(none.m_nCurColor, pen);
  // Without a canvas of its own the engine draws nothing and keeps its breaks.
  const std::vector<float> breaks = e.m_arrFenJieX;
  e.m_pSGT = nullptr;
  e.Draw_Result(0, 0, 5, 25, std::sqrt(650.0f), 1);
  EXPECT_EQ(e.m_arrFenJieX, breaks);
  EXPECT_EQ(count(none, DXF_ARC), 0);

  // The sketch of a given centre and radius draws that circle the same way.
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2;
  d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = std::sqrt(650.0f);
  CBase_SGT overlay;
  DrawYuanHu(&d, &overlay, 0, 0);
  EXPECT_EQ(count(overlay, DXF_ARC), 3);
}

// The stored arc pieces run counter-clockwise between the directions of their
// ends seen from the centre, each in [0, 360), the end one turn on where it is
// smaller: what a saved drawing's arcs carry. On the 20 x 10 slope (layer line
// y 0): a circle through the toe, cut at the layer line (x 10) and the crest;
// one reaching left of the toe, with pieces wholly left of the centre, one over
// the lowest point and two right of it; one whose right side stands under the
// face above the centre, so that its last piece ends at direction 0.
TEST(ResultDrawing, ArcPiecesRunBetweenTheDirectionsOfTheirEnds) {
  struct Case {
    const char* what;
    float xc, yc, r;
    std::vector<std::pair<float, float>> pieces;  // start, end (degrees)
  };
  const Case cases[] = {
      {"through the toe", 5, 25, std::sqrt(650.0f), {{258.690f, 281.310f}, {281.310f, 306.040f}, {306.040f, 323.960f}}},
      {"left of the toe",
       15,
       25,
       30,
       {{236.443f, 240.000f}, {240.000f, 279.594f}, {279.594f, 303.557f}, {303.557f, 330.000f}}},
      {"up the right side", 5, 5, 10, {{210.000f, 240.000f}, {240.000f, 330.000f}, {330.000f, 360.000f}}},
  };
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e(&d);
  for (const Case& t : cases)
    for (int labels : {1, 0}) {
      SCOPED_TRACE(std::string(t.what) + (labels ? ", labels" : ", plain"));
      CBase_SGT c;
      e.m_pSGT = &c;
      e.Draw_Result(0, 0, t.xc, t.yc, t.r, labels);
      const std::vector<const DxfArc*> arcs = DrawnOf<DxfArc>(c, DXF_ARC);
      ASSERT_EQ(arcs.size(), t.pieces.size());
      for (size_t k = 0; k < arcs.size(); ++k) {
        EXPECT_NEAR(arcs[k]->m_fA1, t.pieces[k].first, 0.002f) << k;
        EXPECT_NEAR(arcs[k]->m_fA2, t.pieces[k].second, 0.002f) << k;
      }
    }
}

// Without labels the circle is its arc pieces in the plain colour, the radius
// line of the first piece and the two grey ground ends: no slice sides, no
// centre or radius text.
TEST(ResultDrawing, ACircleWithoutLabelsIsItsArcTheFirstRadiusAndTheEnds) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e(&d);
  CBase_SGT c;
  e.m_pSGT = &c;
  e.Draw_Result(0, 0, 5, 25, std::sqrt(650.0f), 0);
  int arcs = 0, plain = 0, grey = 0, other = 0;
  for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext) {
    if (x->m_nType == DXF_ARC && x->m_nColor == 3) ++arcs;
    else if (x->m_nType == DXF_LINE && x->m_nColor == 3) ++plain;
    else if (x->m_nType == DXF_LINE && x->m_nColor == 8) ++grey;
    else ++other;
  }
  EXPECT_EQ(arcs, 3);  // cut at the layer line and the crest, as with labels
  EXPECT_EQ(plain, 1);
  EXPECT_EQ(grey, 2);
  EXPECT_EQ(other, 0);
}

// The grey ground ends lie at the ground height of the left end of the break
// interval they run over: the first from 2 m before the exit to that
// interval's right end, the last from its interval's left end to 2 m past the
// entry. On the 20 x 10 slope (breaks at the toe 0, the crest 20, the layer
// crossing and the circle's sides) a circle through the toe, one leaving on the
// face and one entering it.
TEST(ResultDrawing, GroundEndsLieAtTheirIntervalsLeftEnd) {
  struct Case {
    const char* what;
    float xc, yc, r;
    float first[3], last[3];  // y, from x, to x (mm)
  };
  const float toeR = std::sqrt(650.0f), toeEntry = 5 + std::sqrt(650.0f - 225.0f);
  const float faceEntry = (12 + std::sqrt(144 + 61.25f)) / 2.5f;
  const Case cases[] = {
      // Pieces [0, 10], [10, 20], [20, entry]: both lines on the ground they start at.
      {"through the toe", 5, 25, toeR, {0, -2000, 10000}, {10000, 20000, 1000 * toeEntry + 2000}},
      // Exit 3.689 on the face, in the interval [0, 20]: the first line at the toe's
      // height, not the exit's 1844.6.
      {"out on the face", 10, 25, 24, {0, 1689.2f, 20000}, {10000, 20000, 30735}},
      // Entry 10.53 on the face, in the interval [3.5, 12.5] (the arc rises
      // through the layer line y 0 at 3.5): the last line at 1.75, not at the
      // entry's 5.26.
      {"into the face", 0, 12, 12.5f, {0, -5500, 0}, {1750, 3500, 1000 * faceEntry + 2000}},
  };
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e(&d);
  for (const Case& t : cases)
    for (int labels : {1, 0}) {
      SCOPED_TRACE(std::string(t.what) + (labels ? ", labels" : ", plain"));
      CBase_SGT c;
      e.m_pSGT = &c;
      e.Draw_Result(0, 0, t.xc, t.yc, t.r, labels);
      const std::vector<const DxfLine*> grey = DrawnOf<DxfLine>(c, DXF_LINE, 8);
      ASSERT_EQ(grey.size(), 2u);
      for (int k = 0; k < 2; ++k) {
        const float* want = k == 0 ? t.first : t.last;
        EXPECT_NEAR(grey[k]->m_fY1, want[0], 1) << k;
        EXPECT_NEAR(grey[k]->m_fY2, want[0], 1) << k;
        EXPECT_NEAR(grey[k]->m_fX1, want[1], 2) << k;
        EXPECT_NEAR(grey[k]->m_fX2, want[2], 2) << k;
      }
    }
}

// The pieces break where the calculation's slices do: the engine's ground line
// runs 1000 m out on both sides, where the sketch's profile stops at 300 m. A
// circle of 2050 m under the 20 x 10 slope leaves the toe plain at -350 and
// enters the crest at 592.3, past both of the profile's ends; its pieces are
// [-350, 0], [0, 20], [20, 120], [120, 550] and [550, 592.3] (the layer line y 0
// is crossed at -350 and 550), with no side at -300 or 420.
TEST(ResultDrawing, AWideCircleBreaksWhereItsSlicesBreak) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e(&d);
  CBase_SGT c;
  e.m_pSGT = &c;
  e.Draw_Result(0, 0, 100, 2000, std::hypot(450.0f, 2000.0f), 1);
  int arcs = 0;
  std::vector<float> sides;
  for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext) {
    arcs += x->m_nType == DXF_ARC;
    if (x->m_nType != DXF_LINE) continue;
    const auto* l = static_cast<const DxfLine*>(x);
    if (l->m_fX1 == l->m_fX2) sides.push_back(l->m_fX1);
  }
  EXPECT_EQ(arcs, 5);
  // Two sides for each piece.
  EXPECT_EQ(sides.size(), 10u);
  for (float x : sides) {
    EXPECT_GT(std::fabs(x + 300000.0f), 1.0f);
    EXPECT_GT(std::fabs(x - 420000.0f), 1.0f);
  }
}

// A polyline's bar is drawn whole in colour 7 and from its crossing with
// the surface to its far end, whatever the item's target says (a polyline is
// never designed); the complex layers' sketch of a polyline shows its slices
// alone.
TEST(ResultDrawing, PolylineBarAndSketchSlices) {
  // Polylines are a complex-layer calculation.
  CSlipcalData_FuZa d = slipcal_calc_test::HomogeneousComplex(20, 10, 20, 10, 20);
  d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0;
  d.m_fHuaMianX0 = 0, d.m_fHuaMianY0 = 0, d.m_nHuaMianXianShu = 2;
  d.m_HuaMianXian[0].m_fDx = 12, d.m_HuaMianXian[0].m_fDy = 2;
  d.m_HuaMianXian[1].m_fDx = 12, d.m_HuaMianXian[1].m_fDy = 8;
  d.m_fTuTiaoKuan = 2.0f;
  CTiaoFenFa_FuZa e(&d);
  auto lines = [](const CBase_SGT& c) {
    int n = 0;
    for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext) n += x->m_nType == DXF_LINE;
    return n;
  };

  // A bar from the face 5 m up, 12 m long at 15 degrees, crosses the surface once.
  d.m_nJinDaiShu = 1, d.m_nJinDaiLeiXing = 1;
  d.m_JinDai[0].m_fGaoDu = 5, d.m_JinDai[0].m_fZongChang = 12, d.m_JinDai[0].m_fQingJiao = 15;
  const CHuaMian_ZheXian barred = OnItem(d, e);
  ASSERT_EQ(barred.m_nJinDaiShu, 1);
  for (int target : {0, 2}) {
    d.m_nMuBiao = target;
    CBase_SGT bar;
    barred.Draw_TuTiao(&bar, 0, 0);
    std::map<int, int> colours;
    for (const DxfEntity* x = bar.m_pHead; x; x = x->m_pNext)
      if (x->m_nType == DXF_LINE) ++colours[x->m_nColor];
    EXPECT_EQ(colours[7], 1) << target;
    EXPECT_EQ(colours[2], 1) << target;
    EXPECT_EQ(colours[0], 0) << target;
  }
  d.m_nMuBiao = 0;

  // The complex layers' sketch of a given polyline draws it through the engine of their kind.
  CSlipcalData_FuZa f;
  f.m_nMuBiao = 0, f.m_nHuaMian = 2, f.m_nZheXianMuBiao = 0, f.m_nJinDaiShu = 0;
  auto fe = MakeEngine(&f);
  const CHuaMian_ZheXian given = OnItem(f, *fe);
  ASSERT_GE(given.xs.size(), 2u);
  CBase_SGT overlay, searched;
  DrawZheXian_FuZa(&f, &overlay, 0, 0);
  // The sketch shows the slices alone: the moment centre belongs to the result.
  EXPECT_EQ(lines(overlay), 4 * static_cast<int>(given.m_TuTiao.size()));
  EXPECT_EQ(overlay.GetEntityCount(), lines(overlay));
  f.m_nZheXianMuBiao = 1;  // a search's sketch shows the entered surface the same way
  DrawZheXian_FuZa(&f, &searched, 0, 0);
  EXPECT_EQ(lines(searched), lines(overlay));
  f.m_nHuaMianXianShu = 0;  // nothing entered: nothing to show
  CBase_SGT empty;
  DrawZheXian_FuZa(&f, &empty, 0, 0);
  EXPECT_EQ(empty.GetEntityCount(), 0);
}

// Complex layers under anchor design leave the lengths to the design: every
// overlay shows each anchor as its 4 m direction mark at its head, never the
// entered length nor its part past a surface, and keeps its surfaces.
TEST(ResultDrawing, ComplexAnchorDesignSketchShowsDirectionMarks) {
  CSlipcalData_FuZa f;
  f.m_nMuBiao = 2, f.m_nJinDaiShu = 1;
  f.m_JinDai[0].m_fGaoDu = 3, f.m_JinDai[0].m_fZongChang = 12, f.m_JinDai[0].m_fQingJiao = 15;
  f.m_fPoLieDianGao = 1, f.m_fPoLieJiao = 20, f.m_fJiaoMin = 15, f.m_fJiaoMax = 30;
  const float hx = f.Get_YsX(3, 1) * 1000, hy = 3000;
  CHuaMian plane;
  ASSERT_EQ(PlaneLine(f, 1, 20, &plane), 1);
  struct Case {
    int huaMian, muBiao;  // shape and its target
    bool surface;         // a surface is drawn besides the marks
  };
  const Case cases[] = {{0, 0, false}, {0, 2, true}, {1, 0, false}, {1, 1, true}, {1, 2, true}, {2, 0, false},
                        {2, 1, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "shape " << k.huaMian << " target " << k.muBiao);
    f.m_nHuaMian = k.huaMian;
    f.m_nYuanHuMuBiao = f.m_nZhiXianMuBiao = f.m_nZheXianMuBiao = k.muBiao;
    f.m_fYuanXinX = plane.xs[0], f.m_fYuanXinY = 30, f.m_fBanJing = 30;
    CBase_SGT c;
    DrawFuJia_FuZa(&f, &c, 0, 0);
    int marks = 0, fromHead = 0, others = 0;
    for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext) {
      if (x->m_nType != DXF_LINE) {
        ++others;
        continue;
      }
      const auto* l = static_cast<const DxfLine*>(x);
      const bool head = std::fabs(l->m_fX1 - hx) < 1 && std::fabs(l->m_fY1 - hy) < 1;
      const float len = std::hypot(l->m_fX2 - l->m_fX1, l->m_fY2 - l->m_fY1);
      fromHead += head;
      if (head && std::fabs(len - 4000) < 1 && l->m_nColor == 0 && l->m_fY2 < l->m_fY1) ++marks;
      else if (!head) ++others;
    }
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(fromHead, 1);  // the entered 12 m is not drawn
    EXPECT_EQ(others > 0, k.surface);
  }
}

// Complex layers draw a given centre's factor-radius curve apart and insert it
// under the result drawing, the two widths sharing their middle; the others
// draw it in place.
TEST(ResultDrawing, ComplexLayersInsertTheCurveUnderTheDrawing) {
  CSlipcalData_FuZa d;
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 3, d.m_nGuiFan = 0;
  CalcOutcome out;
  CBase_SGT plain, full;
  ASSERT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out, 0, &full), 1) << out.message;
  ASSERT_GE(out.curveR.size(), 2u);
  CalcOutcome bare = out;
  bare.curveR.clear(), bare.curveK.clear();
  EnginePtr e = MakeEngine(&d);
  e->m_pSGT = &plain;
  DrawCircleFound(*e, d, bare);
  ASSERT_GT(full.GetEntityCount(), plain.GetEntityCount());
  const CFRect above = plain.GetFRect();
  // The entities the curve added come after those of the drawing.
  CBase_SGT added;
  int k = 0;
  for (const DxfEntity* x = full.m_pHead; x; x = x->m_pNext, ++k)
    if (k >= plain.GetEntityCount()) added.AppendEntity(x->Clone());
  // The curve drawn apart, moved so that the two widths share their middle
  // (its origin taken for its left edge) and its origin to the drawing's lowest y.
  // The engine keeps the radii from the last evaluated to the first, and its
  // curve runs in that order.
  CBase_SGT apart;
  const std::vector<float> radii(out.curveR.rbegin(), out.curveR.rend());
  const std::vector<float> factors(out.curveK.rbegin(), out.curveK.rend());
  DrawFactorCurve(&apart, radii, factors, "半径(m)");
  const CFRect own = apart.GetFRect(), curve = added.GetFRect();
  const float sx = above.left - 0.5f * (own.Width() - above.Width()), sy = above.top;
  EXPECT_NEAR(curve.left, own.left + sx, 1.0f);
  EXPECT_NEAR(curve.right, own.right + sx, 1.0f);
  EXPECT_NEAR(curve.top, own.top + sy, 1.0f);
  EXPECT_LT(curve.bottom, above.top);  // under the drawing
}

// A plane search's factor curve runs through its points in the order the
// search evaluated them, its x range from the first point's value to the
// last's, as the radius curve does; sorting them would draw another line
// through the same points.
TEST(ResultDrawing, APlaneFactorCurveRunsThroughItsPointsInTheirOrder) {
  struct Case {
    std::vector<float> xs, ks;
    std::vector<float> along;  // the vertices' x over the 8000 wide frame
  };
  const Case cases[] = {
      {{0, 6, 2, 10}, {1.4f, 1.2f, 1.3f, 1.5f}, {0, 4800, 1600, 8000}},
      {{10, 5, 0}, {1.1f, 1.3f, 1.6f}, {0, 4000, 8000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xs.front());
    CBase_SGT curve;
    DrawFactorCurve(&curve, c.xs, c.ks, "高度(m)");
    const DxfPolyline* run = nullptr;  // the last polyline drawn is the curve, after its frame
    for (const DxfEntity* x = curve.m_pHead; x; x = x->m_pNext)
      if (x->m_nType == DXF_POLYLINE) run = static_cast<const DxfPolyline*>(x);
    ASSERT_TRUE(run);
    ASSERT_EQ(run->m_aVertex.size(), c.xs.size());
    for (size_t i = 0; i < c.xs.size(); ++i) {
      EXPECT_NEAR(run->m_aVertex[i].x, c.along[i], 0.5) << i;
      if (i > 0) {
        EXPECT_EQ(run->m_aVertex[i].y > run->m_aVertex[i - 1].y, c.ks[i] > c.ks[i - 1]) << i;
      }
    }
  }
}

// A plane search of a single angle (its smallest angle its largest) has a
// curve of one point on its frame, complex layers' inserted under the
// drawing as the others' drawn in place; a curve whose factors are all one
// factor spans that factor alone on its factor axis.
TEST(ResultDrawing, APlaneFactorCurveOfOnePointOrOfOneFactor) {
  auto count = [](const CBase_SGT& c, int type) {
    int n = 0;
    for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext) n += x->m_nType == type;
    return n;
  };
  auto titled = [](const CBase_SGT& c, const char* title) {
    for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext)
      if (x->m_nType == DXF_TEXT && static_cast<const DxfText*>(x)->m_strText == CString(title)) return true;
    return false;
  };
  CSlipcalData_DengHou u = Homogeneous(20, 10, 20, 10, 20);
  CSlipcalData_FuZa z = slipcal_calc_test::HomogeneousComplex(20, 10, 20, 10, 20);
  for (CSlipcalData* d : std::initializer_list<CSlipcalData*>{&u, &z}) {
    SCOPED_TRACE(d == &z ? "complex" : "uniform");
    d->m_nMuBiao = 0, d->m_nHuaMian = 1, d->m_nZhiXianMuBiao = 1, d->m_fPoLieDianGao = 2;
    d->m_fJiaoMin = d->m_fJiaoMax = 20, d->m_fJiaoBuChang = 1;
    CalcOutcome out;
    CBase_SGT drawn;
    ASSERT_EQ(RunObserved(d, nullptr, nullptr, nullptr, &out, 0, &drawn), 1) << out.message;
    ASSERT_LT(out.F, 10000.0f);
    EXPECT_TRUE(titled(drawn, "角度(度)"));
    EXPECT_EQ(count(drawn, DXF_POINT), 1);
  }
  // Three heights at 1.3: the factor axis reads 1.3 at every division.
  CBase_SGT flat;
  DrawFactorCurve(&flat, {0, 5, 10}, {1.3f, 1.3f, 1.3f}, "高度(m)");
  std::vector<CString> texts;
  for (const DxfEntity* x = flat.m_pHead; x; x = x->m_pNext)
    if (x->m_nType == DXF_TEXT) texts.push_back(static_cast<const DxfText*>(x)->m_strText);
  ASSERT_GE(texts.size(), 22u);  // 11 divisions along each axis, then the titles
  for (size_t i = 11; i < 22; ++i) EXPECT_EQ(texts[i], CString("1.3")) << i;
}

// The anchors' direction marks and the factor-radius curve are the complex
// layers' own slots, reached through the engine's base; the layered kinds'
// slots draw neither.
TEST(ResultDrawing, ComplexLayersDrawMarksAndCurveThroughTheirSlots) {
  CSlipcalData_FuZa z;
  CSlipcalData_DengHou u = Homogeneous(20, 10, 20, 10, 20);
  const std::vector<float> radii{14, 12, 10, 11}, factors{1.6f, 1.3f, 1.45f, 1.25f};
  for (CSlipcalData* d : std::initializer_list<CSlipcalData*>{&z, &u}) {
    const bool complex = d == &z;
    SCOPED_TRACE(complex ? "complex" : "uniform");
    d->m_nJinDaiShu = 2;
    d->m_JinDai[0].m_fGaoDu = 3, d->m_JinDai[0].m_fZongChang = 15, d->m_JinDai[0].m_fQingJiao = 15;
    d->m_JinDai[1].m_fGaoDu = 6, d->m_JinDai[1].m_fZongChang = 12, d->m_JinDai[1].m_fQingJiao = 25;
    EnginePtr e = MakeEngine(d);
    ASSERT_TRUE(e);
    CBase_SGT marks, expected;
    EXPECT_EQ(e->Draw_Extra(&marks, 0), 1);
    DrawAnchorMarks(*d, &expected, 0, 0);
    ASSERT_EQ(marks.GetEntityCount(), complex ? expected.GetEntityCount() : 0);
    for (const DxfEntity *x = marks.m_pHead, *y = expected.m_pHead; x && y; x = x->m_pNext, y = y->m_pNext) {
      const auto *a = static_cast<const DxfLine*>(x), *b = static_cast<const DxfLine*>(y);
      EXPECT_EQ(a->m_fX1, b->m_fX1);
      EXPECT_EQ(a->m_fY2, b->m_fY2);
    }
    KeepCurve(*e, radii, factors);
    EXPECT_EQ(e->m_nQuXianNum, 4);
    EXPECT_EQ(e->m_fQuXianR[999], 14.0f);  // the scan's first point in the last place
    EXPECT_EQ(e->m_fQuXianK[996], 1.25f);
    CBase_SGT curve;
    e->Draw_KCurve(&curve);
    if (!complex) {
      EXPECT_EQ(curve.GetEntityCount(), 0);
      continue;
    }
    // The points as the slots hold them (11, 10, 12, 14), not sorted: the
    // radii run from the last point's (11) to the first's (14) over the
    // 8000 wide frame at the origin, so 10 lies left of it, and the line
    // goes from 11 back to 10 before it climbs to 14.
    const DxfPolyline* run = nullptr;  // the last polyline drawn is the curve, after its frame
    for (const DxfEntity* x = curve.m_pHead; x; x = x->m_pNext)
      if (x->m_nType == DXF_POLYLINE) run = static_cast<const DxfPolyline*>(x);
    ASSERT_TRUE(run);
    ASSERT_EQ(run->m_aVertex.size(), 4u);
    const float along[4] = {0, -8000.0f / 3, 8000.0f / 3, 8000};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(run->m_aVertex[i].x, along[i], 0.5) << i;
    EXPECT_NEAR(curve.GetFRect().left, -8000.0f / 3, 0.5);
  }
  // The uniform layers draw the same run in place under their result, in the
  // order the engine keeps it.
  u.m_nMuBiao = 0, u.m_nHuaMian = 0, u.m_nYuanHuMuBiao = 3;
  CalcOutcome out;
  CBase_SGT first;
  ASSERT_EQ(RunObserved(&u, nullptr, nullptr, nullptr, &out, 0, &first), 1) << out.message;
  out.curveR = radii, out.curveK = factors;
  EnginePtr e = MakeEngine(&u);
  CBase_SGT c;
  e->m_pSGT = &c;
  DrawCircleFound(*e, u, out);
  const DxfPolyline* run = nullptr;
  for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext)
    if (x->m_nType == DXF_POLYLINE) run = static_cast<const DxfPolyline*>(x);
  ASSERT_TRUE(run);
  ASSERT_EQ(run->m_aVertex.size(), 4u);
  const float along[4] = {0, -8000.0f / 3, 8000.0f / 3, 8000};
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(run->m_aVertex[i].x, along[i], 0.5) << i;
}

// The sketch's overlays through the engine: a given plane from the face point to
// where it leaves the ground with its strips' sides, a bar whole and past the
// plane to its anchored end, and over a circle the same; where there is no
// surface (a search's sketch) the bar only whole.
TEST(ResultDrawing, SketchOverlaysOfPlanesAndStrips) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nJinDaiShu = 1, d.m_nJinDaiLeiXing = 1;
  d.m_JinDai[0].m_fGaoDu = 5, d.m_JinDai[0].m_fZongChang = 15, d.m_JinDai[0].m_fQingJiao = 15;
  CHuaMian plane;
  EXPECT_EQ(PlaneLine(d, 2, 80, &plane), 0);   // steeper than the face: no wedge above it
  EXPECT_EQ(PlaneLine(d, 2, -30, &plane), 0);  // dipping into the slope: never out of the ground
  ASSERT_EQ(PlaneLine(d, 2, 20, &plane), 1);
  const float x1 = plane.xs[0], y1 = plane.ys[0], x2 = plane.xs[1], y2 = plane.ys[1];
  EXPECT_FLOAT_EQ(x1, 4.0f);  // the face point 2 m up
  EXPECT_NEAR(y2, 10.0f, 0.01f);  // out at the crest
  EXPECT_NEAR((y2 - y1) / (x2 - x1), std::tan(20 / 57.29578f), 1e-4f);
  auto lines = [](const CBase_SGT& c, int colour) {
    std::vector<const DxfLine*> v;
    for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext)
      if (x->m_nType == DXF_LINE && (colour < 0 || x->m_nColor == colour)) v.push_back(static_cast<const DxfLine*>(x));
    return v;
  };
  // The given plane of the straight-line target with its slices and the bar.
  d.m_nMuBiao = 0, d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 2, d.m_fPoLieDianGao = 2, d.m_fPoLieJiao = 20;
  CBase_SGT onPlane;
  DrawZhiXian(&d, &onPlane, 0, 0);
  CTiaoFenFa_DengHou e(&d);
  // Two strips, under the face and under the crest: the engine draws each its
  // piece of the plane and its two sides in "2", with the bar's held part.
  EXPECT_EQ(PlaneStrips(e, plane).size(), 2u);
  EXPECT_TRUE(lines(onPlane, 6).empty());
  EXPECT_EQ(lines(onPlane, 2).size(), 3 * PlaneStrips(e, plane).size() + 1);
  ASSERT_EQ(lines(onPlane, 7).size(), 1u);  // the bar whole
  // The bar from (5, 5) at 15 degrees down crosses the plane once; its part beyond runs to its far end.
  const float ex = 10 + 15 * std::cos(15 / 57.29578f), ey = 5 - 15 * std::sin(15 / 57.29578f);
  auto anchoredTo = [&](const CBase_SGT& c, float px, float py) {
    for (const DxfLine* l : lines(c, 2))
      if (std::fabs(l->m_fX2 / 1000 - ex) < 0.01f && std::fabs(l->m_fY2 / 1000 - ey) < 0.01f &&
          std::fabs(l->m_fX1 / 1000 - px) < 0.02f && std::fabs(l->m_fY1 / 1000 - py) < 0.02f)
        return true;
    return false;
  };
  // Where the bar meets the plane: head + t (cos, -sin) on y1 + (x - x1) tan 20.
  const float tb = std::tan(20 / 57.29578f), cb = std::cos(15 / 57.29578f), sb = std::sin(15 / 57.29578f);
  const float t = (5 - y1 - (10 - x1) * tb) / (sb + cb * tb);
  EXPECT_TRUE(anchoredTo(onPlane, 10 + t * cb, 5 - t * sb));
  // Through a given point both bounding planes with their strips, the bar held
  // by the lower one.
  d.m_nZhiXianMuBiao = 1, d.m_fJiaoMin = 20, d.m_fJiaoMax = 23;
  CBase_SGT bounds;
  DrawZhiXian(&d, &bounds, 0, 0);
  CHuaMian upper;
  PlaneLine(d, 2, 23, &upper);
  EXPECT_TRUE(lines(bounds, 6).empty());
  EXPECT_EQ(lines(bounds, 2).size(), 3 * (PlaneStrips(e, plane).size() + PlaneStrips(e, upper).size()) + 1);
  EXPECT_TRUE(anchoredTo(bounds, 10 + t * cb, 5 - t * sb));
  // A search has no plane yet: the bar only whole.
  d.m_nZhiXianMuBiao = 0;
  CBase_SGT none;
  DrawZhiXian(&d, &none, 0, 0);
  EXPECT_EQ(lines(none, -1).size(), 1u);
  // Over a given circle the bar and its part beyond; a search's sketch the bar only.
  d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = 27;
  CBase_SGT circle, noCircle;
  e.m_pSGT = &circle;
  e.Cal_JinDaiLi(5, 25, 27, 1, 0, 0, 0);
  e.m_pSGT = nullptr;
  EXPECT_EQ(lines(circle, -1).size(), 2u);
  d.m_nYuanHuMuBiao = 0;
  DrawYuanHu(&d, &noCircle, 0, 0);
  EXPECT_EQ(lines(noCircle, -1).size(), 1u);
}

// The sketch of a given plane under the toe in a channel starts it where the
// run does: on the rising bank (the face's foot (2.5, -3) at the bed's far
// end), not at the slope's first point (0, -3) in the channel's air.
TEST(ResultDrawing, SketchOfAGivenPlaneUnderAChannelStartsWhereTheRunDoes) {
  CSlipcalData_DengHou d = Homogeneous(26, 13, 20, 10, 20);
  const float channel[][2] = {{0.5f, -3}, {2, 0}, {26, 13}, {100, 0}};
  d.m_nPoXianShu = 4;
  for (int i = 0; i < 4; ++i) {
    d.m_PoXian[i] = d.m_PoXian[1];
    d.m_PoXian[i].m_fDx = channel[i][0], d.m_PoXian[i].m_fDy = channel[i][1];
  }
  d.m_bPrepared = 0;
  d.Prepare();
  d.m_nMuBiao = 0, d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 2, d.m_fPoLieDianGao = -3, d.m_fPoLieJiao = 20;
  CHuaMian run;
  ASSERT_EQ(PlaneLine(d, -3, 20, &run), 1);
  ASSERT_FLOAT_EQ(run.xs[0], 2.5f);
  CBase_SGT sketch;
  DrawZhiXian(&d, &sketch, 0, 0);
  auto endsAt = [&](float x, float y) {
    for (const DxfEntity* e = sketch.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_LINE) continue;
      const auto* l = static_cast<const DxfLine*>(e);
      if ((std::fabs(l->m_fX1 / 1000 - x) < 0.01f && std::fabs(l->m_fY1 / 1000 - y) < 0.01f) ||
          (std::fabs(l->m_fX2 / 1000 - x) < 0.01f && std::fabs(l->m_fY2 / 1000 - y) < 0.01f))
        return true;
    }
    return false;
  };
  EXPECT_TRUE(endsAt(run.xs[0], run.ys[0]));
  EXPECT_FALSE(endsAt(0, -3));
}

// One slip arc of the progress display: between its ground crossings, marked
// larger with its radius line; leaving the ground above its centre it is cut
// at the centre's height and closed by a vertical side; a circle that misses
// the ground draws nothing.
TEST(ResultDrawing, SlipArcBetweenItsGroundCrossings) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e(&d);
  auto only = [](const CBase_SGT& c, int type) {
    std::vector<const DxfEntity*> v;
    for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext)
      if (x->m_nType == type) v.push_back(x);
    return v;
  };
  CBase_SGT marked;
  e.Draw_SlipArc(&marked, 0, 0, 5, 25, std::sqrt(650.0f), 1, 3);
  ASSERT_EQ(only(marked, DXF_ARC).size(), 1u);
  const auto* arc = static_cast<const DxfArc*>(only(marked, DXF_ARC)[0]);
  EXPECT_NEAR(arc->m_fA1, 180 + std::atan2(25.0f, 5.0f) * 57.29578f, 0.05f);  // through the toe
  EXPECT_NEAR(arc->m_fA2, 360 - std::atan2(15.0f, 20.616f) * 57.29578f, 0.05f);  // out on the crest
  const std::vector<const DxfEntity*> texts = only(marked, DXF_TEXT);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(static_cast<const DxfText*>(texts[0])->m_strText, CString("(5.000,25.000)"));
  EXPECT_NEAR(static_cast<const DxfText*>(texts[0])->m_fHeight, 2 * 10 * 16.666666f, 0.01f);
  EXPECT_EQ(static_cast<const DxfText*>(texts[1])->m_strText, CString("25.495"));
  EXPECT_EQ(only(marked, DXF_LINE).size(), 1u);  // the radius line to the toe
  EXPECT_EQ(arc->m_nColor, 0);

  CBase_SGT high;
  e.Draw_SlipArc(&high, 0, 0, 10, 5, 12, 0, 3);
  ASSERT_EQ(only(high, DXF_ARC).size(), 1u);
  EXPECT_FLOAT_EQ(static_cast<const DxfArc*>(only(high, DXF_ARC)[0])->m_fA2, 360.0f);
  ASSERT_EQ(only(high, DXF_LINE).size(), 1u);
  const auto* side = static_cast<const DxfLine*>(only(high, DXF_LINE)[0]);
  EXPECT_FLOAT_EQ(side->m_fX1, 22000.0f);
  EXPECT_FLOAT_EQ(side->m_fY1, 10000.0f);
  EXPECT_FLOAT_EQ(side->m_fY2, 5000.0f);
  EXPECT_EQ(side->m_nColor, 3);

  CBase_SGT none;
  e.Draw_SlipArc(&none, 0, 0, 5, 200, 10, 1, 3);
  EXPECT_EQ(none.m_pHead, nullptr);

  // The crossings the arc is drawn between: the toe and the crest, and none
  // for the circle high above the ground.
  CFPoint left, right;
  ASSERT_TRUE(e.GetYuanHuPoMianJiaoDian(5, 25, std::sqrt(650.0f), &left, &right));
  EXPECT_NEAR(left.x, 0, 0.001f);
  EXPECT_NEAR(left.y, 0, 0.001f);
  EXPECT_NEAR(right.x, 5 + std::sqrt(650.0f - 225.0f), 0.001f);
  EXPECT_NEAR(right.y, 10, 0.001f);
  EXPECT_FALSE(e.GetYuanHuPoMianJiaoDian(5, 200, 10, &left, &right));
}

// A slice record of the slice query with its forces: each force labelled with
// its value (the weight, its label turned down, the base forces' along the
// base), no arrows for interslice forces that are nil, the outside water
// pushing out of the slope at half length, the seismic force at the height its
// arm gives below the centre, the surcharge on the top as the record holds it;
// outline only: the four sides.
TEST(ResultDrawing, SliceWithItsLabelledForces) {
  CHuaMianDuan s;
  s.m_nBaseKind = 0;
  s.m_fTopX1 = s.m_fBaseX1 = 2, s.m_fBaseY1 = 0, s.m_fTopX2 = s.m_fBaseX2 = 4, s.m_fBaseY2 = 1;
  s.m_fTopY1 = 6, s.m_fTopY2 = 7;
  s.m_fW = 100, s.m_fN = 80, s.m_fT = 30, s.m_fU = 20, s.m_fJ = 5, s.m_fQ = 3, s.m_fE1 = 10, s.m_fX1 = 2;
  s.m_fSx = -4, s.m_fSy = 6;
  s.m_fPy = 10;   // the surcharge alone: the water on the top is Sy
  s.m_fX2 = -1.5f;  // shear on the right side without a normal force there
  s.m_fYc = 10, s.m_fQ_BiLi = 7.5f;  // acting at 2.5, below the height centre 3.5
  CBase_SGT c;
  EXPECT_EQ(s.Draw_TuTiaoLi(&c, 0, 0, 1000, 7, 0), 1);
  std::vector<std::pair<std::string, float>> labels;
  for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext)
    if (x->m_nType == DXF_TEXT) {
      const auto* t = static_cast<const DxfText*>(x);
      labels.push_back({std::string(t->m_strText), t->m_fAngle});
    }
  const float alpha = std::atan2(1.0f, 2.0f) * 57.29578f;
  const std::vector<std::pair<std::string, float>> want = {
      {"100.000", 270}, {"3.000", 0},  {"80.000", 0},  {"20.000", 0}, {"30.000", alpha},
      {"5.000", alpha}, {"10.000", 0}, {"2.000", 90},  {"-1.500", 270}, {"10.000", 270},
      {"-4.000", 0},    {"6.000", 0}};
  ASSERT_EQ(labels.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(labels[i].first, want[i].first) << i;
    EXPECT_NEAR(labels[i].second, want[i].second, 0.01f) << i;
  }
  // The weight: down from the height centre (3.5) by a third of the middle height 6.5 - 0.5.
  bool weight = false, water = false, seismic = false;
  for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext) {
    if (x->m_nType != DXF_LINE) continue;
    const auto* l = static_cast<const DxfLine*>(x);
    weight = weight || (std::fabs(l->m_fX1 - 3000) < 1 && std::fabs(l->m_fY1 - 3500) < 1 &&
                        std::fabs(l->m_fY2 - 1500) < 1 && l->m_nColor == 5);
    water = water || (l->m_nColor == 138 && std::fabs(l->m_fY1 - l->m_fY2) < 1 &&
                      std::fabs(std::fabs(l->m_fX2 - l->m_fX1) - 1000) < 1);
    seismic = seismic || (l->m_nColor == 1 && std::fabs(l->m_fX1 - 3000) < 1 && std::fabs(l->m_fY1 - 2500) < 1 &&
                          std::fabs(l->m_fY2 - 2500) < 1 && l->m_fX2 < l->m_fX1);
  }
  EXPECT_TRUE(weight);
  EXPECT_TRUE(water);
  EXPECT_TRUE(seismic);
  CBase_SGT outline;
  EXPECT_EQ(s.Draw_TuTiaoLi(&outline, 0, 0, 1000, 7, 1), 1);
  int n = 0;
  for (const DxfEntity* x = outline.m_pHead; x; x = x->m_pNext) n += x->m_nType == DXF_LINE ? 1 : 100;
  EXPECT_EQ(n, 4);
  // Anchor marks: 4 m from each head along its inclination.
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nJinDaiShu = 1;
  d.m_JinDai[0].m_fGaoDu = 5, d.m_JinDai[0].m_fZongChang = 15, d.m_JinDai[0].m_fQingJiao = 30;
  CBase_SGT marks;
  DrawAnchorMarks(d, &marks, 0, 0);
  ASSERT_NE(marks.m_pHead, nullptr);
  const auto* m = static_cast<const DxfLine*>(marks.m_pHead);
  EXPECT_NEAR(std::hypot(m->m_fX2 - m->m_fX1, m->m_fY2 - m->m_fY1), 4000, 1);
  EXPECT_NEAR(m->m_fX1, 10000, 1);
  EXPECT_LT(m->m_fY2, m->m_fY1);
}

// A slice carrying only its weight and base forces shows those three and
// nothing else: a bar pull of 0, and seismic, water, side and surcharge forces
// at or below 0.00001, draw no arrow. The arrow heads are sized by the
// slice's smaller proportion: a tall narrow slice by its half width, a wide
// low one by its height, 0.25 m long and 0.1 m wide in both.
TEST(ResultDrawing, NilForcesDrawNoArrowAndHeadsFollowTheSlicesProportion) {
  struct Case {
    const char* what;
    float halfWidth, height;
  };
  for (const Case& c : {Case{"tall narrow", 1, 8}, Case{"wide low", 4, 2}}) {
    CHuaMianDuan s;
    s.m_fTopX1 = s.m_fBaseX1 = 0, s.m_fTopX2 = s.m_fBaseX2 = 2 * c.halfWidth;
    s.m_fBaseY1 = s.m_fBaseY2 = 0, s.m_fTopY1 = s.m_fTopY2 = c.height;
    s.m_fW = 100, s.m_fN = 80, s.m_fT = 30;
    s.m_fJ = 0, s.m_fQ = 0.00001f, s.m_fU = 0.00001f, s.m_fE1 = -0.00001f, s.m_fX1 = 0.00001f;
    s.m_fE2 = 0.00001f, s.m_fX2 = -0.00001f, s.m_fSx = -0.00001f, s.m_fSy = 0.00001f, s.m_fPy = 0.000005f;
    CBase_SGT canvas;
    ASSERT_EQ(s.Draw_TuTiaoLi(&canvas, 0, 0, 1000, 7, 0), 1);
    std::vector<std::string> labels;
    std::vector<const DxfSolid*> heads;
    for (const DxfEntity* x = canvas.m_pHead; x; x = x->m_pNext) {
      if (x->m_nType == DXF_TEXT) labels.push_back(std::string(static_cast<const DxfText*>(x)->m_strText));
      if (x->m_nType == DXF_SOLID) heads.push_back(static_cast<const DxfSolid*>(x));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"100.000", "80.000", "30.000"})) << c.what;
    ASSERT_EQ(heads.size(), 3u) << c.what;
    // The weight's head: its tip, then the two corners of its base.
    const DxfSolid& w = *heads[0];
    const float baseX = 0.5f * (w.m_fX[1] + w.m_fX[2]), baseY = 0.5f * (w.m_fY[1] + w.m_fY[2]);
    EXPECT_NEAR(std::hypot(baseX - w.m_fX[0], baseY - w.m_fY[0]), 250, 0.5f) << c.what;
    EXPECT_NEAR(std::hypot(w.m_fX[1] - w.m_fX[2], w.m_fY[1] - w.m_fY[2]), 100, 0.5f) << c.what;
  }
}

// The seismic force's value is read past the arrow's tip, clear of the arrow and
// of the slice: a slice 2 m wide and 6 m high with Q 12.5 kN at its height
// centre has its arrow from (1, 3) to its tip (0, 3) and "12.500" ending just
// left of 0, not starting at the arrow's tail (1, 3).
TEST(ResultDrawing, SeismicLabelStandsBeyondTheArrowTip) {
  CHuaMianDuan s;
  s.m_fTopX1 = s.m_fBaseX1 = 0, s.m_fTopX2 = s.m_fBaseX2 = 2;
  s.m_fBaseY1 = s.m_fBaseY2 = 0, s.m_fTopY1 = s.m_fTopY2 = 6;
  s.m_fW = 50, s.m_fN = 40, s.m_fT = 10, s.m_fQ = 12.5f;
  s.m_fYc = 3, s.m_fQ_BiLi = 0;
  CBase_SGT c;
  ASSERT_EQ(s.Draw_TuTiaoLi(&c, 0, 0, 1, 7, 0), 1);
  const DxfLine* shaft = nullptr;
  const DxfText* label = nullptr;
  for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext) {
    if (x->m_nType == DXF_LINE && x->m_nColor == 1 && !shaft) shaft = static_cast<const DxfLine*>(x);
    if (x->m_nType == DXF_TEXT && static_cast<const DxfText*>(x)->m_strText == CString("12.500"))
      label = static_cast<const DxfText*>(x);
  }
  ASSERT_NE(shaft, nullptr);
  ASSERT_NE(label, nullptr);
  EXPECT_NEAR(shaft->m_fX1, 1.0f, 1e-5f);
  EXPECT_NEAR(shaft->m_fX2, 0.0f, 1e-5f);
  EXPECT_NEAR(shaft->m_fY1, 3.0f, 1e-5f);
  const float t = std::hypot(1.0f, 6.0f) * 0.06666667f;
  const float right = label->m_fX + c.TextWidth("12.500", t);
  EXPECT_LT(right, 0.0f);    // beyond the tip
  EXPECT_GT(right, -t);      // and just beyond it
  EXPECT_NEAR(label->m_fY, 3.0f, 1e-5f);
  EXPECT_EQ(label->m_nColor, 1);
}

// The bars' pull J resists the slide as the base shear T does: both arrows run
// up the rising base (towards +x), J beside T, each labelled along the base.
TEST(ResultDrawing, BarPullPointsWithTheBaseResistance) {
  CHuaMianDuan s;
  s.m_fTopX1 = s.m_fBaseX1 = 2, s.m_fBaseY1 = 0, s.m_fTopX2 = s.m_fBaseX2 = 4, s.m_fBaseY2 = 1;
  s.m_fTopY1 = 6, s.m_fTopY2 = 7;
  s.m_fW = 100, s.m_fN = 80, s.m_fT = 30, s.m_fJ = 5;
  CBase_SGT c;
  ASSERT_EQ(s.Draw_TuTiaoLi(&c, 0, 0, 1000, 7, 0), 1);
  // The longest line of a colour along the base is that force's shaft.
  auto shaft = [&](int colour) {
    const DxfLine* best = nullptr;
    for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext) {
      if (x->m_nType != DXF_LINE || x->m_nColor != colour) continue;
      const auto* l = static_cast<const DxfLine*>(x);
      const float dx = l->m_fX2 - l->m_fX1, dy = l->m_fY2 - l->m_fY1;
      if (std::fabs(dx) < 1 || std::fabs(dy / dx - 0.5f) > 1e-3f) continue;
      if (!best || std::hypot(dx, dy) > std::hypot(best->m_fX2 - best->m_fX1, best->m_fY2 - best->m_fY1)) best = l;
    }
    return best;
  };
  const DxfLine* T = shaft(5);
  const DxfLine* J = shaft(208);
  ASSERT_NE(T, nullptr);
  ASSERT_NE(J, nullptr);
  const float l = std::hypot(2.0f, 1.0f) * 1000;
  EXPECT_GT(T->m_fX2, T->m_fX1);
  EXPECT_GT(J->m_fX2, J->m_fX1);
  EXPECT_NEAR(std::hypot(J->m_fX2 - J->m_fX1, J->m_fY2 - J->m_fY1), l / 2, 1);
  // Shifted up the base from T by a quarter of its length.
  EXPECT_NEAR(std::hypot(J->m_fX1 - T->m_fX1, J->m_fY1 - T->m_fY1), l / 8, 1);
}

// The moment centre of a surface whose ends lie 60 m apart: both radii to it
// in colour 2, a ring of 1 m and the centre's coordinates before there is a
// factor, the surface's factor alone once there is one; the label 1 m high at
// 1 m right of the centre in colour 0 (all times the scale).
TEST(ResultDrawing, MomentCentreScalesWithTheChord) {
  CHuaMian h;
  h.xs = {0, 30, 60}, h.ys = {10, -5, 10};
  h.m_fK = 1.25f;
  float cx, cy;
  h.MomentCentre(&cx, &cy);
  char centre[64];
  std::snprintf(centre, sizeof centre, "(%.3f,%.3f)", cx, cy);
  struct Case {
    int withFactor;
    size_t rings;
    const char* text;
  } cases[] = {{0, 1, centre}, {1, 0, "1.250"}};
  for (const Case& c : cases) {
    CBase_SGT pen;
    ASSERT_EQ(h.Draw_YuanHu(&pen, 100, 200, 1000, c.withFactor), 1);
    std::vector<const DxfCircle*> rings;
    for (const DxfEntity* x = pen.m_pHead; x; x = x->m_pNext)
      if (x->m_nType == DXF_CIRCLE) rings.push_back(static_cast<const DxfCircle*>(x));
    ASSERT_EQ(rings.size(), c.rings) << c.withFactor;
    if (c.rings) {
      EXPECT_NEAR(rings[0]->m_fR, 1000, 0.01f);
      EXPECT_NEAR(rings[0]->m_fCX, 100 + 1000 * cx, 0.1f);
    }
    int radii = 0;
    const DxfText* label = nullptr;
    for (const DxfEntity* x = pen.m_pHead; x; x = x->m_pNext) {
      if (x->m_nType == DXF_LINE) {
        const auto* l = static_cast<const DxfLine*>(x);
        radii += l->m_nColor == 2 && std::fabs(l->m_fX2 - (100 + 1000 * cx)) < 0.1f &&
                 std::fabs(l->m_fY2 - (200 + 1000 * cy)) < 0.1f;
      }
      if (x->m_nType == DXF_TEXT) label = static_cast<const DxfText*>(x);
    }
    EXPECT_EQ(radii, 2) << c.withFactor;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->m_strText, CString(c.text));
    EXPECT_NEAR(label->m_fHeight, 1000, 0.01f);
    EXPECT_NEAR(label->m_fX, 100 + 1000 * (cx + 1), 0.1f);
    EXPECT_NEAR(label->m_fY, 200 + 1000 * cy, 0.1f);
    EXPECT_EQ(label->m_nColor, 0);
  }
}

// A sliver at the ends of a surface keeps its diagram in proportion to its own
// sizes, however thin: the weight arrow is a third of its middle height and the
// labels a fifteenth of its diagonal; a slice with no width or height at all
// still draws only finite points.
TEST(ResultDrawing, SliverSlicesKeepTheirDiagramInProportion) {
  struct Row {
    const char* name;
    float topY, width, weightArrow, textHeight;
  };
  const Row rows[] = {
      {"0.4 mm high", 0.0004f, 2.0f, 1000 * 0.0004f / 3, 1000 * std::hypot(1.0f, 0.0004f) / 15},
      {"no width", 0.6f, 0.0f, 1000 * 0.6f / 3, 1000 * 0.6f / 15},
      {"nothing", 0.0f, 0.0f, 0, 0},
  };
  for (const Row& row : rows) {
    CHuaMianDuan s;
    s.m_fTopX1 = s.m_fBaseX1 = 3, s.m_fTopX2 = s.m_fBaseX2 = 3 + row.width;
    s.m_fBaseY1 = s.m_fBaseY2 = 0, s.m_fTopY1 = s.m_fTopY2 = row.topY;
    s.m_fW = 1, s.m_fN = 1, s.m_fT = 1;
    CBase_SGT c;
    ASSERT_EQ(s.Draw_TuTiaoLi(&c, 0, 0, 1000, 7, 0), 1) << row.name;
    bool weight = false;
    for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext) {
      if (x->m_nType == DXF_LINE) {
        const auto* l = static_cast<const DxfLine*>(x);
        EXPECT_TRUE(std::isfinite(l->m_fX1) && std::isfinite(l->m_fY1) && std::isfinite(l->m_fX2) &&
                    std::isfinite(l->m_fY2))
            << row.name;
        if (l->m_nColor == 5 && l->m_fX1 == l->m_fX2 && l->m_fY2 <= l->m_fY1 && !weight) {
          weight = true;
          EXPECT_NEAR(l->m_fY1 - l->m_fY2, row.weightArrow, 1e-4f) << row.name;
        }
      }
      if (x->m_nType == DXF_TEXT) {
        const auto* t = static_cast<const DxfText*>(x);
        EXPECT_TRUE(std::isfinite(t->m_fX) && std::isfinite(t->m_fY)) << row.name;
        EXPECT_NEAR(t->m_fHeight, row.textHeight, 1e-3f) << row.name;
      }
    }
    EXPECT_TRUE(weight) << row.name;
  }
}

namespace {
std::vector<const DxfText*> TextsOn(const CBase_SGT& c, const char* layer) {
  std::vector<const DxfText*> v;
  for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext)
    if (x->m_nType == DXF_TEXT && x->m_strLayer == CString(layer)) v.push_back(static_cast<const DxfText*>(x));
  return v;
}
std::vector<const DxfCircle*> Rings(const CBase_SGT& c) {
  std::vector<const DxfCircle*> v;
  for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext)
    if (x->m_nType == DXF_CIRCLE) v.push_back(static_cast<const DxfCircle*>(x));
  return v;
}
// The local minima an engine drawing on the canvas rings; the count.
int RingedOn(CBase_SGT* c) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 18, 30, 10);
  CTiaoFenFa_DengHou e(&d);
  e.m_pSGT = c;
  return e.MarkJuBuZuiXiao();
}
}  // namespace

// A search's label grid: a label is ringed when no neighbour on its column or
// row, nor such a neighbour's neighbours across, is lower; equal factors do
// not hide each other; colours run from 10 (least) to 200 (largest).
TEST(ResultDrawing, SearchLabelsRingTheirLocalMinimaAndColourByFactor) {
  // Factors on a 4 x 3 grid, 1 m apart (row y = 0 first): two valleys, at
  // (0, 0) and a tie at (3, 1)/(3, 2).
  const float K[3][4] = {{1.10f, 1.30f, 1.50f, 1.60f}, {1.20f, 1.40f, 1.45f, 1.25f}, {1.35f, 1.50f, 1.55f, 1.25f}};
  std::vector<SearchLabel> labels;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 4; ++i) labels.push_back({float(i), float(j), 10.0f + i, K[j][i], 200.0f});
  CBase_SGT c;
  c.Draw_Text(500, 500, 300, 0, "(0.500,0.500)");  // another text: no label
  WriteSearchLabels(&c, labels);
  const std::vector<const DxfText*> texts = TextsOn(c, "XS");
  ASSERT_EQ(texts.size(), 12u);
  EXPECT_FLOAT_EQ(texts[5]->m_fZ, 11.0f);  // the radius of its circle, for the hover
  EXPECT_EQ(texts[5]->m_strText, CString("1.400"));
  // Each label's neighbours on its column and row, by the label's point.
  {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 18, 30, 10);
    CTiaoFenFa_DengHou e(&d);
    e.m_pSGT = &c;
    const struct {
      float x, y;
      int dir;
      const char* text;  // null: none that way
    } near[] = {{1000, 1000, 0, "1.300"}, {1000, 1000, 1, "1.450"}, {1000, 1000, 2, "1.500"},
                {1000, 1000, 3, "1.200"}, {0, 0, 0, nullptr},       {0, 0, 3, nullptr},
                {0, 2000, 1, "1.500"},    {500, 500, 1, nullptr}};  // off the grid: nothing on its row
    for (const auto& n : near) {
      const DxfText* t = e.FindLinJinBiaoZhu(n.x, n.y, n.dir);
      EXPECT_EQ(t ? std::string(t->m_strText) : std::string("none"), n.text ? n.text : "none")
          << n.x << " " << n.y << " " << n.dir;
    }
    EXPECT_TRUE(e.IsJuBuZuiXiao(0, 0, 1.10f));
    EXPECT_FALSE(e.IsJuBuZuiXiao(1000, 1000, 1.40f));
    EXPECT_TRUE(e.IsJuBuZuiXiao(3000, 2000, 1.25f));  // its equal neighbour below does not hide it
    EXPECT_FALSE(e.IsJuBuZuiXiao(3000, 2000, 1.26f));  // a factor a neighbour undercuts
  }
  EXPECT_EQ(RingedOn(&c), 3);
  std::vector<std::pair<float, float>> ringed;
  for (const DxfCircle* r : Rings(c)) {
    EXPECT_FLOAT_EQ(r->m_fR, 400.0f);  // twice the label height
    ringed.push_back({r->m_fCX, r->m_fCY});
  }
  const std::vector<std::pair<float, float>> want = {{0, 0}, {3000, 1000}, {3000, 2000}};
  EXPECT_EQ(ringed, want);
  ColourSearchLabels(&c, 1.10f, 1.60f);
  EXPECT_EQ(texts[0]->m_nColor, 10);
  EXPECT_EQ(texts[3]->m_nColor, 200);
  EXPECT_EQ(texts[5]->m_nColor, 10 * int(19 * 0.3f / 0.5f + 1.1f));
  // Labels beyond the range take the colour of the end they lie beyond.
  ColourSearchLabels(&c, 1.20f, 1.45f);
  EXPECT_EQ(texts[0]->m_nColor, 10);   // 1.10
  EXPECT_EQ(texts[3]->m_nColor, 200);  // 1.60
  EXPECT_EQ(texts[5]->m_nColor, 10 * int(19 * 0.2f / 0.25f + 1.1f));
  // One factor everywhere: every label is a minimum and gets the first colour.
  CBase_SGT flat;
  for (SearchLabel& l : labels) l.k = 1.3f;
  WriteSearchLabels(&flat, labels);
  EXPECT_EQ(RingedOn(&flat), 12);
  ColourSearchLabels(&flat, 1.3f, 1.3f);
  for (const DxfText* t : TextsOn(flat, "XS")) EXPECT_EQ(t->m_nColor, 10);
  // The engine colours the labels of its own canvas by its own range; without
  // a canvas it colours nothing.
  CSlipcalData_DengHou d = Homogeneous(20, 10, 18, 30, 10);
  CTiaoFenFa_DengHou e(&d);
  e.ColourSearchLabels();
  CBase_SGT own;
  WriteSearchLabels(&own, labels);
  e.m_pSGT = &own;
  e.m_fMinK = 1.2f, e.m_fMaxK = 1.4f;
  e.ColourSearchLabels();
  for (const DxfText* t : TextsOn(own, "XS")) EXPECT_EQ(t->m_nColor, 10 * int(19 * (1.3f - 1.2f) / 0.2f + 1.1f));
}

// The calculation's result drawing of a circle search: one label per centre
// evaluated, the least of them at the circle found, ringed and in the first
// colour; the circle over the sketch; a bar drawn whole and, from where it
// leaves the circle, to its anchored end. A given centre adds its curve, a
// plane search its curve over the heights. Without a progress display the
// search says each centre in the calculation information.
TEST(ResultDrawing, CalculationDrawingOfASearch) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 1, d.m_nYuanHuFangFa = 0;
  d.m_fSouXMin = 2, d.m_fSouXMax = 6, d.m_fSouYMin = 20, d.m_fSouYMax = 24;
  d.m_fYuanXinBuChang = 1, d.m_fBanJingBuChang = 1, d.m_fTuTiaoKuan = 1;
  d.m_nJinDaiShu = 1, d.m_nJinDaiLeiXing = 1;
  d.m_JinDai[0].m_fGaoDu = 5, d.m_JinDai[0].m_fZongChang = 15, d.m_JinDai[0].m_fQingJiao = 15;
  ClearMessageLog();
  CalcOutcome out;
  CBase_SGT c;
  ASSERT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out, 0, &c), 1) << out.message;
  ASSERT_GE(out.labels.size(), 25u);  // the 5 x 5 centres, then the finer grids' new ones
  char best[32];
  std::snprintf(best, sizeof best, "(%.3f,%.3f)---%.3f K=%.3f", out.circle.x, out.circle.y, out.circle.r, out.F);
  bool logged = false;
  for (const JsMessage& m : MessageLog()) logged = logged || m.text == CString(best);
  EXPECT_TRUE(logged) << best;
  const std::vector<const DxfText*> texts = TextsOn(c, "XS");
  // Every centre told is labelled where it lies, in the order the search met
  // it, with its own factor and the radius of its best circle.
  ASSERT_EQ(texts.size(), out.labels.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    char want[32];
    std::snprintf(want, sizeof want, "%.3f", out.labels[i].k);
    EXPECT_EQ(std::string(texts[i]->m_strText), want) << i;
    EXPECT_FLOAT_EQ(texts[i]->m_fX, out.labels[i].x * 1000) << i;
    EXPECT_FLOAT_EQ(texts[i]->m_fY, out.labels[i].y * 1000) << i;
    EXPECT_FLOAT_EQ(texts[i]->m_fZ, out.labels[i].r) << i;
  }
  const DxfText* least = nullptr;
  for (const DxfText* t : texts) {
    float k = 0;
    ASSERT_TRUE(t->GetNumber(k));
    EXPECT_GE(k, out.F - 0.0005f);
    if (std::fabs(t->m_fX - out.circle.x * 1000) < 0.5f && std::fabs(t->m_fY - out.circle.y * 1000) < 0.5f) least = t;
  }
  ASSERT_NE(least, nullptr);
  EXPECT_FLOAT_EQ(least->m_fZ, out.circle.r);
  EXPECT_EQ(least->m_nColor, 10);
  // The local minima are ringed among the first grid's labels, over which
  // the refinement was asked; the finer grids' labels are not weighed, so
  // the first grid's least is ringed and no ring stands off its points.
  ASSERT_EQ(out.labelsMarked, 25u);
  ASSERT_GT(out.labels.size(), out.labelsMarked);
  const SearchLabel* coarseLeast = &out.labels[0];
  for (size_t i = 0; i < out.labelsMarked; ++i)
    if (out.labels[i].k < coarseLeast->k) coarseLeast = &out.labels[i];
  bool ringedBest = false, arc = false, anchored = false;
  for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext) {
    if (x->m_nType == DXF_CIRCLE) {
      const auto* r = static_cast<const DxfCircle*>(x);
      ringedBest = ringedBest ||
                   (std::fabs(r->m_fCX - coarseLeast->x * 1000) < 0.5f && std::fabs(r->m_fCY - coarseLeast->y * 1000) < 0.5f);
      EXPECT_FLOAT_EQ(r->m_fR, 2 * coarseLeast->height);
      EXPECT_TRUE(std::any_of(out.labels.begin(), out.labels.begin() + 25, [&](const SearchLabel& l) {
        return std::fabs(r->m_fCX - l.x * 1000) < 0.5f && std::fabs(r->m_fCY - l.y * 1000) < 0.5f;
      })) << r->m_fCX << " " << r->m_fCY;
    }
    if (x->m_nType == DXF_ARC) arc = arc || std::fabs(static_cast<const DxfArc*>(x)->m_fR - out.circle.r * 1000) < 1;
    if (x->m_nType == DXF_LINE && x->m_nColor == 2) {
      // The anchored part starts on the circle and ends at the bar's far end.
      const auto* l = static_cast<const DxfLine*>(x);
      const float far = 5.0f * 2 + 15 * std::cos(15 / 57.29578f), farY = 5 - 15 * std::sin(15 / 57.29578f);
      anchored = anchored ||
                 (std::fabs(std::hypot(l->m_fX1 / 1000 - out.circle.x, l->m_fY1 / 1000 - out.circle.y) - out.circle.r) <
                      0.01f &&
                  std::fabs(l->m_fX2 / 1000 - far) < 0.01f && std::fabs(l->m_fY2 / 1000 - farY) < 0.01f);
    }
  }
  EXPECT_TRUE(ringedBest);
  EXPECT_TRUE(arc);
  EXPECT_TRUE(anchored);

  // A progress window takes the place of the lines.
  struct Shown : CSearchDisplay {
    explicit Shown(CTiaoFenFaBase& e) { e.m_pWnd = this; }
    void UpdateSlipPreviewDxf() override {}
  };
  g_OpenCircleProgress = [](CTiaoFenFaBase& e, int) -> std::unique_ptr<CSearchDisplay> {
    return std::make_unique<Shown>(e);
  };
  const int display = d.m_nProcessDisplay;
  d.m_nProcessDisplay = 1;
  ClearMessageLog();
  ASSERT_EQ(RunObserved(&d, nullptr, nullptr, [](long, long, float) {}, &out), 1);
  g_OpenCircleProgress = nullptr;
  d.m_nProcessDisplay = display;
  for (const JsMessage& m : MessageLog()) EXPECT_EQ(std::string(m.text).find("---"), std::string::npos);

  auto hasText = [](const CBase_SGT& x, const char* t) {
    for (const DxfEntity* e = x.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->m_strText == CString(t)) return true;
    return false;
  };
  d.m_nJinDaiShu = 0;
  // The exit-and-entry search labels its running best after each pair but
  // rings no local minimum.
  d.m_nYuanHuMuBiao = 4, d.m_fChuKouX0 = -2, d.m_fChuKouX1 = 1, d.m_fChuKouBuChang = 1;
  d.m_fRuKouX0 = 20, d.m_fRuKouX1 = 28, d.m_fRuKouBuChang = 2;
  CBase_SGT ends;
  ASSERT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out, 0, &ends), 1) << out.message;
  EXPECT_EQ(TextsOn(ends, "XS").size(), out.labels.size());
  EXPECT_FALSE(out.labels.empty());
  EXPECT_TRUE(Rings(ends).empty());
  d.m_nYuanHuMuBiao = 3, d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJingMin = 20, d.m_fBanJingMax = 30;
  CBase_SGT curve;
  ASSERT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out, 0, &curve), 1);
  EXPECT_TRUE(hasText(curve, "半径(m)"));
  EXPECT_TRUE(TextsOn(curve, "XS").empty());
  // One radius given: its curve is one point on the frame, the factor axis
  // spanning that factor alone.
  d.m_fBanJingMin = d.m_fBanJingMax = 25;
  CBase_SGT single;
  ASSERT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out, 0, &single), 1);
  ASSERT_EQ(out.curveK.size(), 1u);
  EXPECT_TRUE(hasText(single, "半径(m)"));
  EXPECT_TRUE(hasText(single, CStringFormat("%.4g", out.curveK[0]).GetString()));
  EXPECT_FALSE(hasText(single, CStringFormat("%.4g", out.curveK[0] + 0.1f).GetString()));
  d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 0, d.m_fYBuChang = 2, d.m_fJiaoMin = 10, d.m_fJiaoMax = 30,
  d.m_fJiaoBuChang = 2;
  CBase_SGT plane;
  ASSERT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out, 0, &plane), 1);
  EXPECT_EQ(out.curveR.size(), 6u);  // heights 0, 2, ..., 10, the crest's 10001 too
  EXPECT_TRUE(hasText(plane, "高度(m)"));
}

// A refined search's labels are coloured by the range its finer grids left:
// from its least factor to the largest the finer grids met. A coarse label
// beyond that takes the last colour; the others keep their band.
TEST(ResultDrawing, RefinedSearchLabelsColourByTheFinerGridsRange) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 1, d.m_nYuanHuFangFa = 0;
  d.m_fSouXMin = 2, d.m_fSouXMax = 6, d.m_fSouYMin = 20, d.m_fSouYMax = 24;
  d.m_fYuanXinBuChang = 1, d.m_fBanJingBuChang = 1, d.m_fTuTiaoKuan = 1;
  CalcOutcome out;
  CBase_SGT c;
  ASSERT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out, 0, &c), 1) << out.message;
  ASSERT_GT(out.labels.size(), out.labelsMarked);
  float finer = 0;
  for (size_t i = out.labelsMarked; i < out.labels.size(); ++i) finer = std::max(finer, out.labels[i].k);
  const float least = out.F, range = finer - least;
  ASSERT_GT(range, 0.0f);
  const std::vector<const DxfText*> texts = TextsOn(c, "XS");
  ASSERT_EQ(texts.size(), out.labels.size());
  int beyond = 0, inside = 0;
  for (size_t i = 0; i < texts.size(); ++i) {
    float k = 0;
    ASSERT_TRUE(texts[i]->GetNumber(k));
    const int band = int(19.0f * (k - least) / range + 1.1f);
    if (band > 20) ++beyond;
    else ++inside;
    EXPECT_EQ(texts[i]->m_nColor, band > 20 ? 200 : 10 * band) << i << " K=" << k;
  }
  EXPECT_GT(beyond, 0);  // coarse centres far off the circle found
  EXPECT_GT(inside, int(out.labels.size() - out.labelsMarked));
}

// A search the engineer stops still asks whether to refine; its finer grids
// then end at once and add no label, so the labels drawn are the search's and
// are coloured by its own least and largest factor.
TEST(ResultDrawing, StoppedSearchRefinedAfterwardsColoursItsLabelsByItsOwnRange) {
  for (const int stopAt : {10, 25}) {  // within the grid, at its last centre
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 1, d.m_nYuanHuFangFa = 0;
    d.m_fSouXMin = 2, d.m_fSouXMax = 6, d.m_fSouYMin = 20, d.m_fSouYMax = 24;
    d.m_fYuanXinBuChang = 1, d.m_fBanJingBuChang = 1, d.m_fTuTiaoKuan = 1;
    std::atomic<bool> stop{false};
    int centres = 0;
    const ProgressHook raise = [&](long, long, float) {
      if (++centres == stopAt) stop = true;
    };
    CalcOutcome out;
    CBase_SGT c;
    ASSERT_EQ(RunObserved(&d, nullptr, &stop, raise, &out, 0, &c), 1) << out.message;
    ASSERT_EQ(out.labels.size(), size_t(stopAt)) << "the finer grids met no centre";
    float largest = 0;
    for (const SearchLabel& l : out.labels) largest = std::max(largest, l.k);
    const float range = largest - out.F;
    ASSERT_GT(range, 0.01f);
    std::set<int> colours;
    for (const DxfText* t : TextsOn(c, "XS")) {
      float k = 0;
      ASSERT_TRUE(t->GetNumber(k));
      EXPECT_EQ(t->m_nColor, 10 * int(19.0f * (k - out.F) / range + 1.1f)) << stopAt << " K=" << k;
      colours.insert(t->m_nColor);
    }
    EXPECT_GT(colours.size(), 3u) << stopAt;
  }
}

namespace {
// A dry slope of one big region with a narrow column of a second region under
// the arc's bottom (x 4.9 to 5.1): exactly one slice of the circle through the
// toe has its base there. The default soil of both is c 10, phi 20, 20 kN/m3.
CSlipcalData_FuZa ColumnUnderTheArc(int code) {
  CSlipcalData_FuZa d;
  d.m_nGuiFan = code, d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nGongQi = 0;
  d.m_bKaoLvShui = 0, d.m_nLieDu = 0, d.m_nJinDaiShu = 0;
  d.m_nPoXianShu = 2;
  d.m_PoXian[0].m_fDx = 10, d.m_PoXian[0].m_fDy = 10, d.m_PoXian[0].m_nChaoZaiShu = 0;
  d.m_PoXian[1].m_fDx = 30, d.m_PoXian[1].m_fDy = 0, d.m_PoXian[1].m_nChaoZaiShu = 0;
  const float nodes[][2] = {{40, 10}, {40, -30}, {-20, -30}, {-20, 0}, {4.9f, -2}, {5.1f, -2}, {5.1f, 1}, {4.9f, 1}};
  d.m_nJieDianShu = 8;
  for (int i = 0; i < 8; ++i) d.m_JieDian[i].m_fX = nodes[i][0], d.m_JieDian[i].m_fY = nodes[i][1];
  d.m_nTuCengShu = 2;
  const int big[] = {0, -1, -2, 1, 2, 3, 4}, column[] = {5, 6, 7, 8};
  d.m_TuCeng[0].m_nDingDianShu = 7;
  std::copy(std::begin(big), std::end(big), d.m_TuCeng[0].m_nDingDian);
  d.m_TuCeng[1].m_nDingDianShu = 4;
  std::copy(std::begin(column), std::end(column), d.m_TuCeng[1].m_nDingDian);
  for (CFZTuCeng& t : d.m_TuCeng) {
    t.m_fZhongDu = t.m_fBaoHeZhongDu = 20, t.m_fC = t.m_fC_Shui = 10, t.m_fFai = t.m_fFai_Shui = 20;
    t.m_nQiangDuLeiXing = 0, t.m_nZuHeQiangDu = 0;
  }
  return d;
}
}  // namespace

// The complex layers resolve a surface's base points afresh: what an earlier
// surface stored is gone when the next begins, and the points of an iterated
// factor's first pass answer its later passes.
TEST(ComplexLayers, EachSurfaceResolvesItsOwnBasePoints) {
  const float xc = 5, yc = 25, r = std::sqrt(650.0f);
  CSlipcalData_FuZa d = ColumnUnderTheArc(0);
  d.m_TuCeng[1].m_fC = d.m_TuCeng[1].m_fC_Shui = 100;
  d.Prepare();
  CTiaoFenFa_FuZa e(&d);
  e.m_fTuTiaoKuan = 0.5f;
  e.m_nMethod = 1;
  const float bishop = e.Get_K(xc, yc, r);
  ASSERT_LT(bishop, kNoResult);
  EXPECT_TRUE(G_TuCengPointCache.HasIndex());
  ASSERT_GT(G_TuCengPointCache.Size(), 0u);
  const Slice& s = e.m_vecTiao.front();
  const float bx = 0.5f * (s.x1 + s.x2), by = 0.5f * (s.y1 + s.y2);
  // A stale answer (the strong column's region) planted where the next
  // surface asks: never taken.
  G_TuCengPointCache.Add(bx, by, 1);
  G_TuCengPointCache.Rebuild();
  EXPECT_FLOAT_EQ(e.Get_K(xc, yc, r), bishop);
  e.m_nMethod = 0;
  e.Get_K(xc, yc, r);
  EXPECT_FALSE(G_TuCengPointCache.HasIndex());  // the ordinary method has one pass
  d.FreeCalcStorage();
}

// Every full pass of a circle asks the complex layers for its slices'
// columns again: the ordinary method's one pass asks each once, Bishop's
// first iterated pass (the later ones reuse its bases) and every pass of
// Janbu's once more, the pass that writes the book once more still. A later
// pass takes its columns from the cache as the passes before left it, so
// with a tolerance wider than a slice a column stored further on in the
// first pass answers some of its lookups.
TEST(ComplexLayers, EveryFullPassOfACircleAsksItsColumnsAgain) {
  const float kept = G_TuCengColumnCache.Tolerance();
  const float xc = 5, yc = 25, r = std::sqrt(650.0f);
  struct Run {
    std::vector<float> keys;  // the key answering each lookup, NaN for a store
    int passes = 0;
  };
  const auto run = [&](int method, bool book, float tolerance) {
    CSlipcalData_FuZa d = ColumnUnderTheArc(0);
    d.m_TuCeng[1].m_fZhongDu = d.m_TuCeng[1].m_fBaoHeZhongDu = 30;
    d.Prepare();
    CTiaoFenFa_FuZa e(&d);
    e.m_fTuTiaoKuan = 0.5f;
    e.m_nMethod = method;
    G_TuCengColumnCache.Clear();
    G_TuCengColumnCache.SetTolerance(tolerance);
    Run out;
    G_TuCengColumnCache.TellLookups([&](float, float, float key) { out.keys.push_back(key); });
    FILE* fp = book ? std::tmpfile() : nullptr;
    e.m_fpOut = fp;
    EXPECT_LT(e.Get_K(xc, yc, r), kNoResult);
    e.m_fpOut = nullptr;
    if (fp) std::fclose(fp);
    G_TuCengColumnCache.TellLookups(nullptr);
    EXPECT_EQ(G_TuCengColumnCache.StoreCount() + G_TuCengColumnCache.HitCount(), int(out.keys.size()));
    out.passes = e.m_nIterations;
    d.FreeCalcStorage();
    return out;
  };
  const size_t perPass = run(0, false, 0.05f).keys.size();
  ASSERT_GT(perPass, 50u);
  const Run janbu = run(2, false, 0.05f);
  ASSERT_GT(janbu.passes, 1);
  struct Case {
    int method;
    bool book;
    size_t passes;
  } cases[] = {{0, false, 1}, {0, true, 1}, {1, false, 2}, {1, true, 3},
               {2, false, 1 + size_t(janbu.passes)}, {2, true, 2 + size_t(janbu.passes)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "method " << c.method << (c.book ? ", book" : ""));
    EXPECT_EQ(run(c.method, c.book, 0.05f).keys.size(), c.passes * perPass);
  }
  // Bishop's second full pass asks what its first asked, some of it answered
  // by another column than the first pass had.
  const std::vector<float> wide = run(1, false, 0.6f).keys;
  ASSERT_EQ(wide.size(), 2 * perPass);
  int other = 0;
  for (size_t i = 0; i < perPass; ++i) {
    const float first = wide[i], later = wide[perPass + i];
    EXPECT_FALSE(std::isnan(later)) << i << ": the first pass stored every column a later one asks";
    other += !std::isnan(first) && later != first;
  }
  EXPECT_GT(other, 0);
  G_TuCengColumnCache.SetTolerance(kept);
  G_TuCengColumnCache.Clear();
}

// A ditch (x 14 to 20, its floor at y 1) that the arc crosses in the air,
// between its banks: no slice stands there in any pass of the circle, however
// often the circle is worked. A walk drops the break at the ditch's floor;
// walking again without it, the chord from bank to bank would cut the arc.
namespace {
// ColumnUnderTheArc with a ditch in its crest (x 14 to 20, its floor at y 1)
// that the arc through the toe crosses in the air, between its banks.
CSlipcalData_FuZa DitchUnderTheArc() {
  CSlipcalData_FuZa d = ColumnUnderTheArc(0);
  const float crest[][2] = {{10, 10}, {4, 0}, {2, -9}, {2, 0}, {2, 9}, {10, 0}, {10, 0}};
  d.m_nPoXianShu = 7;
  for (int i = 0; i < 7; ++i) {
    d.m_PoXian[i].m_fDx = crest[i][0], d.m_PoXian[i].m_fDy = crest[i][1];
    d.m_PoXian[i].m_nChaoZaiShu = 0;
  }
  const int big[] = {0, -1, -2, -3, -4, -5, -6, -7, 2, 3, 4};
  d.m_TuCeng[0].m_nDingDianShu = 11;
  std::copy(std::begin(big), std::end(big), d.m_TuCeng[0].m_nDingDian);
  return d;
}
}  // namespace

TEST(ComplexLayers, EveryPassLeavesADitchUnderTheArcEmpty) {
  const float xc = 5, yc = 25, r = std::sqrt(650.0f);
  CSlipcalData_FuZa d = DitchUnderTheArc();
  d.Prepare();
  for (int method : {0, 1, 2}) {
    SCOPED_TRACE(testing::Message() << "method " << method);
    CTiaoFenFa_FuZa e(&d);
    e.m_fTuTiaoKuan = 0.5f;
    e.m_nMethod = method;
    float first = 0;
    for (int time : {1, 2}) {
      SCOPED_TRACE(testing::Message() << "time " << time);
      const float K = e.Get_K(xc, yc, r);
      ASSERT_LT(K, kNoResult);
      if (time == 1) first = K;
      EXPECT_EQ(K, first);
      EXPECT_EQ(e.m_vecTiao.size(), 48u);
      EXPECT_EQ(e.m_nTuTiaoNum, 48);
      for (const Slice& s : e.m_vecTiao) EXPECT_FALSE(s.x2 > 15.81f && s.x1 < 18.52f) << s.x1 << " " << s.x2;
    }
  }
  d.FreeCalcStorage();
}

// A circle's first pass cuts its slices once its surface has begun: the
// breaks it walks are built afresh for it, whatever the circle before (the
// same or another) left in the complex layers' point index.
TEST(ComplexLayers, ACirclesFirstPassCutsAtBreaksBuiltAfresh) {
  // The complex kind is final: an engine on its data answering the surface's
  // questions as that kind does, telling each.
  struct Logged : CTiaoFenFa_T<CSlipcalData_FuZa> {
    using CTiaoFenFa_T::CTiaoFenFa_T;
    std::vector<int> log;  // -1 a surface begun, else what the ground points question answered
    void BeginSurface() override {
      m_pDataKind->PointCache().Clear();
      log.push_back(-1);
    }
    void EndFirstPass() override { m_pDataKind->PointCache().Rebuild(); }
    int UseGroundPoints() override {
      log.push_back(m_pDataKind->PointCache().HasIndex() ? 0 : 1);
      return log.back();
    }
  };
  const float xc = 5, yc = 25, r = std::sqrt(650.0f);
  CSlipcalData_FuZa d = ColumnUnderTheArc(0);
  d.Prepare();
  Logged e(&d);
  e.m_fTuTiaoKuan = 0.5f;
  e.m_nMethod = 1;
  for (const float radius : {r, r, r + 1}) {
    SCOPED_TRACE(testing::Message() << "radius " << radius);
    e.log.clear();
    ASSERT_LT(e.Get_K(xc, yc, radius), kNoResult);
    ASSERT_GE(e.log.size(), 3u);
    EXPECT_EQ(e.log[0], -1) << "the surface begins before anything is cut";
    EXPECT_EQ(e.log[1], 1) << "the first pass builds its breaks";
    // The later passes keep them.
    EXPECT_EQ(std::count(e.log.begin() + 2, e.log.end(), 1), 0);
  }
  d.FreeCalcStorage();
}

// A search on threads hands each circle the columns of the abscissae formed
// for it: they are those its evaluation asks, in their order, for the
// ordinary method's one pass and for both of Bishop's full passes, also where
// the arc crosses a ditch in the air and its second pass walks the breaks again.
TEST(ComplexLayers, TheAbscissaeFormedForACircleAreThoseItsPassesAsk) {
  const float kept = G_TuCengColumnCache.Tolerance();
  const float xc = 5, yc = 25, r = std::sqrt(650.0f);
  for (const bool ditch : {false, true}) {
    for (int method : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "method " << method << (ditch ? ", a ditch under the arc" : ""));
      CSlipcalData_FuZa d = ditch ? DitchUnderTheArc() : ColumnUnderTheArc(0);
      d.Prepare();
      CTiaoFenFa_FuZa e(&d);
      e.m_fTuTiaoKuan = 0.5f;
      e.m_nMethod = method;
      G_TuCengColumnCache.Clear();
      G_TuCengColumnCache.SetTolerance(0.05f);
      std::vector<float> formed, asked;
      e.ArcColumnAbscissae(xc, yc, r, formed);
      G_TuCengColumnCache.TellLookups([&](float x, float, float) { asked.push_back(x); });
      EXPECT_LT(e.Get_K(xc, yc, r), kNoResult);
      G_TuCengColumnCache.TellLookups(nullptr);
      ASSERT_GT(asked.size(), 50u);
      EXPECT_EQ(formed, asked);
      d.FreeCalcStorage();
    }
  }
  G_TuCengColumnCache.SetTolerance(kept);
  G_TuCengColumnCache.Clear();
}

// With the column cache off each surface's answers are its own, so a
// complex-layer grid search works its centres on several threads and ends as
// on one; with columns reused within a tolerance a circle's columns depend on
// the circles before it: no copy works centres of its own, the circles go to
// the threads with the columns the one-core order gives them, and the search
// ends as on one, down to the slices it counted.
TEST(ComplexLayers, GridSearchOnSeveralThreadsEndsAsOnOne) {
  const float kept = G_TuCengColumnCache.Tolerance();
  const auto run = [](int threads) {
    CSlipcalData_FuZa d = ColumnUnderTheArc(0);
    d.m_TuCeng[1].m_fC = d.m_TuCeng[1].m_fC_Shui = 100;
    d.Prepare();
    CTiaoFenFa_FuZa e(&d);
    e.m_nMethod = 1;
    e.m_fTuTiaoKuan = 1.0f;
    e.m_bSearchLog = 1;
    e.m_nSearchThreads = threads;
    G_TuCengColumnCache.Clear();
    ClearMessageLog();
    const CircleSearchResult res = GridSearch(e, 2, 12, 8, 18, 2, 1.0f, nullptr, nullptr);
    std::vector<std::string> lines;
    for (const JsMessage& m : MessageLog()) lines.push_back(m.text.GetString());
    const bool copies = e.CopyForThread().engine != nullptr;
    d.FreeCalcStorage();
    return std::make_tuple(res, lines, copies);
  };
  for (float tolerance : {0.0f, 0.01f}) {
    SCOPED_TRACE(tolerance);
    G_TuCengColumnCache.SetTolerance(tolerance);
    const auto [one, oneLines, oneCopies] = run(1);
    const auto [many, manyLines, copies] = run(4);
    EXPECT_EQ(copies, tolerance == 0.0f);
    ASSERT_EQ(one.status, SearchStatus::Found);
    EXPECT_EQ(many.status, one.status);
    EXPECT_EQ(many.best.x, one.best.x);
    EXPECT_EQ(many.best.y, one.best.y);
    EXPECT_EQ(many.best.r, one.best.r);
    EXPECT_EQ(many.best.k, one.best.k);
    EXPECT_EQ(many.tried, one.tried);
    EXPECT_EQ(many.slices, one.slices);
    ASSERT_EQ(many.labels.size(), one.labels.size());
    for (size_t i = 0; i < one.labels.size(); ++i) EXPECT_EQ(many.labels[i].k, one.labels[i].k) << i;
    EXPECT_GT(oneLines.size(), 10u);
    EXPECT_EQ(manyLines, oneLines);
  }
  G_TuCengColumnCache.SetTolerance(kept);
  G_TuCengColumnCache.Clear();
}

// A search holds its engine as the base and asks it for the threads' copies
// and course: each kind answers as itself, its copy is of its kind on data of
// its own and gives its factor; with the complex layers' columns kept within
// a tolerance the circles go to a course instead of copies.
TEST(ComplexLayers, AnEngineHeldAsTheBaseGivesTheThreadsItsKind) {
  const float kept = G_TuCengColumnCache.Tolerance();
  G_TuCengColumnCache.SetTolerance(0.0f);
  CSlipcalData_DengHou u = Homogeneous(10.0f, 5.0f, 20.0f, 35.0f, 30.0f);
  CSlipcalData_QingXie q = HomogeneousInclined(10.0f, 5.0f, 20.0f, 35.0f, 30.0f);
  CSlipcalData_FuZa c = slipcal_calc_test::HomogeneousComplex(10.0f, 5.0f, 20.0f, 35.0f, 30.0f);
  const std::pair<CSlipcalData*, CTiaoFenFaBase::Kind> kinds[] = {
      {&u, CTiaoFenFaBase::Kind::DengHou}, {&q, CTiaoFenFaBase::Kind::QingXie}, {&c, CTiaoFenFaBase::Kind::FuZa}};
  for (const auto& [d, kind] : kinds) {
    SCOPED_TRACE(int(kind));
    EnginePtr e = MakeEngine(d);
    CTiaoFenFaBase& held = *e;
    ASSERT_EQ(held.EngineKind(), kind);
    CTiaoFenFaBase::ThreadCopy t = held.CopyForThread();
    ASSERT_TRUE(t.engine && t.data);
    EXPECT_EQ(t.engine->EngineKind(), kind);
    EXPECT_EQ(t.engine->m_pData, t.data.get());
    EXPECT_EQ(held.CirclesOnThreads(4), nullptr) << "the copies work the centres";
    const float K = held.Get_K(2.0f, 14.0f, 14.5f);
    ASSERT_TRUE(IsResult(K));
    EXPECT_EQ(t.engine->Get_K(2.0f, 14.0f, 14.5f), K);
  }
  G_TuCengColumnCache.SetTolerance(0.01f);
  G_TuCengColumnCache.Clear();
  EnginePtr e = MakeEngine(&c);
  CTiaoFenFaBase& held = *e;
  EXPECT_EQ(held.CopyForThread().engine, nullptr);
  EXPECT_NE(held.CirclesOnThreads(4), nullptr);
  G_TuCengColumnCache.SetTolerance(kept);
  G_TuCengColumnCache.Clear();
}

// Circles turned away as too shallow form no slices and leave the engine's
// count as the circle before them set it; a centre all of whose circles are
// turned away, or whose first ones are, counts what the centre before it in the
// grid left. A thread working a centre of its own holds another circle's count
// at that point, so the threads count as one core only when those circles are
// counted in the grid's order.
TEST(ComplexLayers, GridSearchOnThreadsCountsTheSlicesOneCoreCounts) {
  const float kept = G_TuCengColumnCache.Tolerance();
  const auto run = [](int threads, float sagitta, float ytop, int* after, bool* turnedAway) {
    CSlipcalData_FuZa d = ColumnUnderTheArc(0);
    d.m_fZuiXiaoShiGao = sagitta;
    d.m_nYuanHuMuBiao = 1;
    d.Prepare();
    CTiaoFenFa_FuZa e(&d);
    e.m_nMethod = 0;
    e.m_fTuTiaoKuan = 1.0f;
    e.m_nSearchThreads = threads;
    G_TuCengColumnCache.Clear();
    const CircleSearchResult res = GridSearch(e, -4, 8, 12, ytop, 2, 1.0f, nullptr, nullptr);
    *after = e.m_nTuTiaoNum;
    // A centre kept without a factor had every circle of its radii turned away.
    *turnedAway = std::any_of(e.m_vecHouXuan1.begin(), e.m_vecHouXuan1.end(),
                              [](const YuanHuJiLu& c) { return !IsResult(c.k); });
    d.FreeCalcStorage();
    return res;
  };
  // A small least sagitta turns away only a scan's last, shallow circles; a
  // large one, over centres high above the short slope, every circle of a
  // high centre's radii down from the ground's reach, which then counts what
  // the centre before it left. With columns reused the circles go to the
  // threads one by one, as one core orders them.
  const struct {
    float sagitta, ytop, tolerance;
    bool wholeCentres;
  } rows[] = {{0.1f, 24, 0.0f, false},
              {6.0f, 24, 0.0f, false},
              {20.0f, 40, 0.0f, true},
              {16.0f, 60, 0.0f, true},
              {20.0f, 40, 0.01f, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "sagitta " << row.sagitta << ", centres up to " << row.ytop
                                    << ", tolerance " << row.tolerance);
    G_TuCengColumnCache.SetTolerance(row.tolerance);
    int oneAfter = 0, manyAfter = 0;
    bool oneAway = false, manyAway = false;
    const CircleSearchResult one = run(1, row.sagitta, row.ytop, &oneAfter, &oneAway);
    const CircleSearchResult many = run(4, row.sagitta, row.ytop, &manyAfter, &manyAway);
    ASSERT_EQ(one.status, SearchStatus::Found);
    ASSERT_EQ(oneAway, row.wholeCentres) << "the fixture's centres turned away whole";
    EXPECT_EQ(manyAway, oneAway);
    EXPECT_EQ(many.best.k, one.best.k);
    EXPECT_EQ(many.tried, one.tried);
    EXPECT_EQ(many.slices, one.slices);
    EXPECT_EQ(manyAfter, oneAfter) << "the engine left with the count of the last circle one core worked";
  }
  G_TuCengColumnCache.SetTolerance(kept);
  G_TuCengColumnCache.Clear();
}

// A search whose later circles ask columns their slices' sides do not (a
// seismic force split at the origin level asks each column's part above it,
// here under the slope, not in front of the toe) goes on one core from the
// first of them, with the cache as the circles before it left it: it ends as
// on one, the cache's keys and counts included.
namespace {

// The column cache as a search or a batch of circles left it: its keys in
// order, each key's uses and the store and hit counts.
struct CacheState {
  std::vector<float> keys;
  std::vector<int> uses;
  int stores = 0, hits = 0;
};
void KeepCache(CacheState& r) {
  for (int i = 0; i < int(G_TuCengColumnCache.Size()); ++i)
    r.keys.push_back(G_TuCengColumnCache.KeyAt(i)), r.uses.push_back(G_TuCengColumnCache.UsesAt(i));
  r.stores = G_TuCengColumnCache.StoreCount(), r.hits = G_TuCengColumnCache.HitCount();
}
// Two caches the same key for key, to the bit.
void ExpectTheSameCache(const CacheState& many, const CacheState& one) {
  EXPECT_EQ(many.stores, one.stores);
  EXPECT_EQ(many.hits, one.hits);
  ASSERT_EQ(many.keys.size(), one.keys.size());
  for (size_t i = 0; i < one.keys.size(); ++i)
    ASSERT_EQ(std::bit_cast<std::uint32_t>(many.keys[i]), std::bit_cast<std::uint32_t>(one.keys[i])) << i;
  EXPECT_EQ(many.uses, one.uses);
}

// A circle search, the lines it told and the cache it left.
struct SearchRun : CacheState {
  CircleSearchResult res;
  std::vector<std::string> lines;
  long centres = 0;  // the new centres told, where a test counts them
};
SearchRun KeepSearch(const CircleSearchResult& res) {
  SearchRun r;
  r.res = res;
  for (const JsMessage& m : MessageLog()) r.lines.push_back(m.text.GetString());
  KeepCache(r);
  return r;
}

// A search on threads ends as one core ends it: the circle, what it counted,
// the lines it told and the column cache as it left it, key for key.
void ExpectTheOneCoreSearch(const SearchRun& many, const SearchRun& one) {
  EXPECT_EQ(many.res.best.x, one.res.best.x);
  EXPECT_EQ(many.res.best.y, one.res.best.y);
  EXPECT_EQ(many.res.best.r, one.res.best.r);
  EXPECT_EQ(many.res.best.k, one.res.best.k);
  EXPECT_EQ(many.res.tried, one.res.tried);
  EXPECT_EQ(many.res.slices, one.res.slices);
  EXPECT_EQ(many.lines, one.lines);
  ExpectTheSameCache(many, one);
}

}  // namespace

// A circle asking a column its threads did not form for it (a seismic load's
// second) sends the search on one core from there on: at the first circle, or
// after centres worked on threads (right of the crest the first six centres'
// circles ask none). Either way it ends as one core ends it.
TEST(ComplexLayers, GridSearchGoingOnOneCoreMidwayEndsAsOnOne) {
  const float kept = G_TuCengColumnCache.Tolerance();
  const struct {
    const char* what;
    int intensity;
    float x1, x2;
  } rows[] = {{"no seismic force", 0, -40, 5},
              {"seismic from the left of the toe", 2, -40, 5},
              {"seismic at once", 2, 2, 8},
              {"seismic from a later centre on", 2, 40, 80}};
  using Run = SearchRun;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const auto run = [&](int threads) {
      CSlipcalData_FuZa d = ColumnUnderTheArc(0);
      d.m_nLieDu = row.intensity;
      d.m_TuCeng[1].m_fC = d.m_TuCeng[1].m_fC_Shui = 100;
      d.Prepare();
      CTiaoFenFa_FuZa e(&d);
      e.m_nMethod = 1;
      e.m_fTuTiaoKuan = 1.0f;
      e.m_bSearchLog = 1;
      e.m_nSearchThreads = threads;
      G_TuCengColumnCache.Clear();
      G_TuCengColumnCache.SetTolerance(0.05f);
      ClearMessageLog();
      Run r = KeepSearch(GridSearch(e, row.x1, 12, row.x2, 17, 5, 1.0f, nullptr, nullptr));
      d.FreeCalcStorage();
      return r;
    };
    const Run one = run(1);
    ASSERT_EQ(one.res.status, SearchStatus::Found);
    ASSERT_GT(one.stores, 100);
    for (int threads : {2, 4}) {
      SCOPED_TRACE(threads);
      const Run many = run(threads);
      ExpectTheOneCoreSearch(many, one);
    }
  }
  G_TuCengColumnCache.SetTolerance(kept);
  G_TuCengColumnCache.Clear();
}

// A search the engineer stops leaves off at the centre where one core would
// (the stop is looked at between centres): the circle found so far, the
// surfaces and slices it counted and the cache as those centres left it, so
// that the book worked after it takes the columns one core gives it. Stopped
// in the first grid, and in the refinement around its best centre.
TEST(ComplexLayers, GridSearchStoppedMidwayEndsAsOnOne) {
  const float kept = G_TuCengColumnCache.Tolerance();
  using Run = SearchRun;
  const auto run = [](int threads, long stopAt) {
    CSlipcalData_FuZa d = ColumnUnderTheArc(0);
    d.m_TuCeng[1].m_fC = d.m_TuCeng[1].m_fC_Shui = 100;
    d.Prepare();
    CTiaoFenFa_FuZa e(&d);
    e.m_nMethod = 1;
    e.m_fTuTiaoKuan = 1.0f;
    e.m_bSearchLog = 1;
    e.m_nSearchThreads = threads;
    G_TuCengColumnCache.Clear();
    G_TuCengColumnCache.SetTolerance(0.05f);
    ClearMessageLog();
    std::atomic<bool> stop{false};
    long told = 0;
    const ProgressHook followed = [&](long, long, float) { stop.store(++told >= stopAt); };
    CircleSearchResult found = GridSearch(e, -10, 12, 8, 18, 3, 1.0f, &stop, followed);
    FinerGrids(e, found, 3, 1.0f, &stop, followed);
    Run r = KeepSearch(found);
    r.centres = told;
    d.FreeCalcStorage();
    return r;
  };
  const Run whole = run(1, 1L << 40);
  ASSERT_EQ(whole.res.status, SearchStatus::Found);
  // The first grid has 7 x 3 centres; the rest are the refinement's.
  ASSERT_GT(whole.centres, 30);
  for (long stopAt : {4L, 15L, whole.centres - 5}) {
    SCOPED_TRACE(stopAt);
    const Run one = run(1, stopAt);
    ASSERT_EQ(one.res.status, SearchStatus::Stopped);
    ASSERT_EQ(one.centres, stopAt);
    ASSERT_LT(one.res.tried, whole.res.tried);
    for (int threads : {3, 8}) {
      SCOPED_TRACE(threads);
      const Run many = run(threads, stopAt);
      EXPECT_EQ(many.res.status, SearchStatus::Stopped);
      ExpectTheOneCoreSearch(many, one);
    }
  }
  G_TuCengColumnCache.SetTolerance(kept);
  G_TuCengColumnCache.Clear();
}

// Columns too many layers deep tell so each time one is built, and one core
// builds one only where a lookup finds no column near enough: a search on
// threads tells the engineer as often as one core does, not again for the
// columns its threads take over from one another or the cache lays out anew.
// The fixture's comb of a region under the big one puts more pieces in every
// column than a column takes, its teeth lying deeper than any circle reaches.
TEST(ComplexLayers, ColumnsTooDeepAreToldAsOftenAsOnOneCore) {
  const float kept = G_TuCengColumnCache.Tolerance();
  using Run = SearchRun;
  const auto run = [](int threads, float tolerance) {
    CSlipcalData_FuZa d = ColumnUnderTheArc(0);
    d.m_TuCeng[1].m_fC = d.m_TuCeng[1].m_fC_Shui = 100;
    // A comb under the big region, its teeth 1 m apart: the gaps between
    // them are in no region and go into the column in tenths.
    const int first = d.m_nJieDianShu, teeth = 100;
    for (int k = 0; k < teeth; ++k)
      d.m_JieDian[first + k].m_fX = k % 2 ? 40.0f : -20.0f, d.m_JieDian[first + k].m_fY = -31.0f - float(k);
    d.m_JieDian[first + teeth].m_fX = -21.0f, d.m_JieDian[first + teeth].m_fY = -31.0f - float(teeth - 1);
    d.m_JieDian[first + teeth + 1].m_fX = -21.0f, d.m_JieDian[first + teeth + 1].m_fY = -31.0f;
    d.m_nJieDianShu = first + teeth + 2;
    CFZTuCeng& comb = d.m_TuCeng[2];
    comb = d.m_TuCeng[0];
    comb.m_nDingDianShu = teeth + 2;
    for (int k = 0; k < teeth + 2; ++k) comb.m_nDingDian[k] = first + k + 1;
    d.m_nTuCengShu = 3;
    d.Prepare();
    CTiaoFenFa_FuZa e(&d);
    e.m_nMethod = 1;
    e.m_fTuTiaoKuan = 1.0f;
    e.m_bSearchLog = 1;
    e.m_nSearchThreads = threads;
    G_TuCengColumnCache.Clear();
    G_TuCengColumnCache.SetTolerance(tolerance);
    ClearMessageLog();
    Run r = KeepSearch(GridSearch(e, -10, 12, 8, 18, 3, 1.0f, nullptr, nullptr));
    d.FreeCalcStorage();
    return r;
  };
  const auto told = [](const Run& r) {
    return std::count(r.lines.begin(), r.lines.end(), std::string("地层数不能超过400!"));
  };
  for (float tolerance : {0.05f, 0.0f}) {
    SCOPED_TRACE(tolerance);
    const Run one = run(1, tolerance);
    ASSERT_EQ(one.res.status, SearchStatus::Found);
    ASSERT_GT(told(one), 100);
    // With the cache on, a column is built only where a lookup stores one.
    if (tolerance > 0.0f) {
      ASSERT_GT(one.hits, 100);
      EXPECT_LE(told(one), one.stores);
    }
    for (int threads : {2, 4}) {
      SCOPED_TRACE(threads);
      const Run many = run(threads, tolerance);
      EXPECT_EQ(told(many), told(one));
      EXPECT_EQ(many.lines, one.lines);
      ExpectTheOneCoreSearch(many, one);
    }
  }
  G_TuCengColumnCache.SetTolerance(kept);
  G_TuCengColumnCache.Clear();
}

// A course that works a centre's circles on threads gives each circle what
// one core working them in their order gives, also where a circle in the
// middle of the batch asks more columns than its slices' sides (here the
// seismic force of the circles dipping below the origin level under the
// slope) and the rest go on one core; the cache ends as one core leaves it.
TEST(ComplexLayers, CircleCourseGivesTheOneCoreCircles) {
  const float kept = G_TuCengColumnCache.Tolerance();
  const std::vector<std::vector<float>> batches = {{6, 8, 10, 11}, {7.5f, 9, 14, 6.5f, 15}, {8.5f, 13}};
  struct Run : CacheState {
    std::vector<float> k;
    std::vector<int> slices;
  };
  for (int intensity : {0, 2}) {
    SCOPED_TRACE(intensity);
    const auto run = [&](bool course, float tolerance) {
      CSlipcalData_FuZa d = ColumnUnderTheArc(0);
      d.m_nLieDu = intensity;
      d.m_TuCeng[1].m_fZhongDu = d.m_TuCeng[1].m_fBaoHeZhongDu = 40;
      d.m_nYuanHuMuBiao = 0;  // a grid search's item: shallow arcs are turned away
      d.Prepare();
      CTiaoFenFa_FuZa e(&d);
      e.m_nMethod = 1;
      e.m_fTuTiaoKuan = 1.0f;
      G_TuCengColumnCache.Clear();
      G_TuCengColumnCache.SetTolerance(tolerance);
      Run r;
      {
        std::unique_ptr<CircleCourse> threads = course ? e.CirclesOnThreads(4) : nullptr;
        EXPECT_EQ(threads != nullptr, course);
        std::vector<CircleCourse::Circle> out;
        int count = e.m_nTuTiaoNum;
        for (const std::vector<float>& radii : batches) {
          if (threads) {
            threads->Evaluate(5, 12, radii, out);
          } else {
            out.clear();
            for (float radius : radii) out.push_back({e.Get_K(5, 12, radius), e.m_nTuTiaoNum, {}});
          }
          // The engine's count as the search keeps it: a circle rejected unsliced leaves it.
          for (const CircleCourse::Circle& c : out) {
            if (c.slices != CircleCourse::kSlicesLeft) count = c.slices;
            r.k.push_back(c.k), r.slices.push_back(count);
          }
        }
      }
      KeepCache(r);
      d.FreeCalcStorage();
      return r;
    };
    // Within the tolerance a column near the heavy one stands for it.
    const Run one = run(false, 0.3f), many = run(true, 0.3f);
    ASSERT_GT(one.hits, 100);
    EXPECT_NE(one.k, run(false, 0.0f).k);
    EXPECT_EQ(many.k, one.k);
    EXPECT_EQ(many.slices, one.slices);
    ExpectTheSameCache(many, one);
  }
  G_TuCengColumnCache.SetTolerance(kept);
  G_TuCengColumnCache.Clear();
}

// A region's strength model changes the circle's factor by exactly what its law
// gives the one slice standing in it: the slice's resistance l (c + sigma tan
// phi) becomes l times the model's strength at the slice's base stress
// sigma = W cos(alpha) / l, over the same sliding force.
TEST(StrengthModels, OneSliceInTheModelRegionShiftsTheFactorByItsLaw) {
  const float rad = 3.14159265f / 180.0f, xc = 5, yc = 25, r = std::sqrt(650.0f);
  struct Case {
    const char* name;
    int code, model;
    float a, b;
    bool applies;  // the model's strength lies above the linear one there
  } cases[] = {
      {"logarithmic", 3, 2, 40.0f, 0.0f, true},
      {"logarithmic, weaker than linear", 3, 2, 10.0f, 0.0f, false},
      {"exponential", 6, 3, 3.0f, 3.0f, true},
      {"exponential, weaker than linear", 7, 3, 2.0f, 2.0f, false},
      {"logarithmic under a code without models (stronger, but not admitted)", 0, 2, 40.0f, 0.0f, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CSlipcalData_FuZa d = ColumnUnderTheArc(k.code);
    d.Prepare();
    CTiaoFenFa_FuZa e(&d);
    e.m_nMethod = 0;
    e.m_fTuTiaoKuan = 0.5f;
    const float linear = e.Get_K(xc, yc, r);
    ASSERT_LT(linear, kNoResult);
    const float sliding = e.m_fZongXiaHuaLi;
    const Slice* in = nullptr;
    for (const Slice& s : e.m_vecTiao)
      if (s.x1 > 4.89f && s.x2 < 5.11f) {
        ASSERT_EQ(in, nullptr) << "one slice only";
        in = &s;
      }
    ASSERT_NE(in, nullptr);
    const float l = in->Length(), sigma = in->W * std::cos(in->Alpha()) / l;
    const float linearTau = 10.0f + sigma * std::tan(20.0f * rad);
    const float modelTau = k.model == 2 ? sigma * std::tan(k.a * rad) : k.a * std::pow(k.a, k.b);
    ASSERT_EQ(modelTau > linearTau, k.applies || k.code == 0);
    const bool applies = k.applies && k.code != 0;
    d.m_TuCeng[1].m_nZuHeQiangDu = k.model;
    d.m_TuCeng[1].m_fC1 = k.a, d.m_TuCeng[1].m_fFai1 = k.b;
    d.FreeCalcStorage();
    d.Prepare();
    CTiaoFenFa_FuZa m(&d);
    m.m_nMethod = 0;
    m.m_fTuTiaoKuan = 0.5f;
    const float withModel = m.Get_K(xc, yc, r);
    const float expected = applies ? linear + l * (modelTau - linearTau) / sliding : linear;
    EXPECT_NEAR(withModel, expected, 2e-4f * expected) << "linear " << linear;
    if (applies) {
      EXPECT_GT(withModel, linear + 0.005f);
    }
    d.FreeCalcStorage();
  }
}

// The calculation sketch draws the circles its arc target names through the
// engine of the item's kind, in whichever program or test it is drawn; the
// basic sketch of the same item shows the ground, water and soil alone.
TEST(ResultDrawing, TheSketchDrawsTheCirclesItsTargetNames) {
  auto arcs = [](const CBase_SGT& c) {
    int n = 0;
    for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext) n += x->m_nType == DXF_ARC && x->m_nColor != 8;
    return n;
  };
  const float r = std::sqrt(650.0f);
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e(&d);
  CBase_SGT one, small, large;
  e.m_pSGT = &one;
  e.Draw_Result(0, 0, 5, 25, r, 1);
  e.m_pSGT = &small;
  e.Draw_Result(0, 0, 5, 25, 24, 0);
  e.m_pSGT = &large;
  e.Draw_Result(0, 0, 5, 25, 28, 0);
  ASSERT_GT(arcs(one), 0);
  ASSERT_GT(arcs(small), 0);
  const struct {
    int target, points;
    int arcs;
  } cases[] = {
      {0, 0, 0}, {1, 0, 0}, {2, 0, arcs(one)}, {3, 0, arcs(small) + arcs(large)}, {4, 0, 0}, {5, 2, 0}, {5, 3, arcs(one)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = c.target, d.m_nSanDianZhuangTai[2] = c.points;
    d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = r, d.m_fBanJingMin = 24, d.m_fBanJingMax = 28;
    CBase_SGT sketch, basic;
    ASSERT_EQ(Draw_JianTu(&d, &sketch, 0, 0), 1);
    ASSERT_EQ(Draw_JianTu_Basic(&d, &basic, 0, 0), 1);
    EXPECT_EQ(arcs(sketch), c.arcs);
    EXPECT_EQ(arcs(basic), 0);
    // The sketch is the basic one with the overlay added.
    EXPECT_GE(sketch.GetEntityCount(), basic.GetEntityCount());
  }
}

// A given circle's result drawing is the sketch, which shows the circle the
// engineer gave, with the result drawn over it as for any found circle: the
// circle with its centre and radius and its strips.
TEST(ResultDrawing, AGivenCircleIsDrawnAsResultOverItsSketch) {
  const float r = std::sqrt(650.0f);
  for (const int target : {2, 5}) {
    SCOPED_TRACE(target);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = target, d.m_nSanDianZhuangTai[2] = 3;
    d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = r, d.m_fTuTiaoKuan = 1;
    d.m_nJinDaiShu = 1, d.m_nJinDaiLeiXing = 1;
    d.m_JinDai[0].m_fGaoDu = 5, d.m_JinDai[0].m_fZongChang = 15, d.m_JinDai[0].m_fQingJiao = 15;
    CalcOutcome out;
    CBase_SGT run;
    ASSERT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out, 0, &run), 1) << out.message;
    ASSERT_FLOAT_EQ(out.circle.r, r);
    CBase_SGT sketch, result, strips;
    ASSERT_EQ(Draw_JianTu(&d, &sketch, 0, 0), 1);
    CTiaoFenFa_DengHou e(&d);
    e.m_pSGT = &result;
    e.Draw_Result(0, 0, 5, 25, r, 1);
    e.m_pSGT = &strips;
    e.Cal_JinDaiLi(5, 25, r, 1, 0.0f, 0.0f, 0);
    ASSERT_GT(strips.GetEntityCount(), 0);
    // The sketch, the result and its strips, nothing more.
    EXPECT_EQ(run.GetEntityCount(), sketch.GetEntityCount() + result.GetEntityCount() + strips.GetEntityCount());
    int centres = 0, radii = 0;
    for (const DxfEntity* x = run.m_pHead; x; x = x->m_pNext)
      if (x->m_nType == DXF_TEXT) {
        const CString& t = static_cast<const DxfText*>(x)->m_strText;
        centres += t == CString("(5.000,25.000)");
        radii += t == CString("r = 25.495");
      }
    EXPECT_EQ(centres, 2) << "the sketch's and the result's";
    EXPECT_EQ(radii, 2) << "the sketch's and the result's";
  }
}

// A complex-layer result is drawn as the layered kinds' are: the sketch, then
// the circle with its centre and radius, then its strips, in that order and
// nothing between them. The anchors' direction marks are the sketch's under
// an anchor design alone.
TEST(ResultDrawing, AComplexResultIsItsSketchCircleAndStripsInOrder) {
  for (const int design : {0, 2}) {
    SCOPED_TRACE(design);
    CSlipcalData_FuZa d;
    d.m_nMuBiao = design, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_nGuiFan = 0;
    d.m_nJinDaiShu = 2, d.m_nJinDaiLeiXing = 1;
    for (int i = 0; i < 2; ++i) {
      CWDMaoGan& a = d.m_JinDai[i];
      a.m_fGaoDu = 2.0f + 3.0f * i, a.m_fJianJu = 1, a.m_fZongChang = 12, a.m_fQingJiao = 15;
      a.m_fKangLaLi = 100, a.m_fMaoGuChang = 6, a.m_fMaoGuZhiJing = 0.4f, a.m_fNianJieQiangDu = 40;
    }
    CalcOutcome out;
    CBase_SGT run;
    ASSERT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out, 0, &run), 1) << out.message;
    const YuanHuJiLu& k = out.circle;
    CBase_SGT sketch, result, strips;
    ASSERT_EQ(Draw_JianTu(&d, &sketch, 0, 0), 1);
    CTiaoFenFa_FuZa e(&d);
    e.m_pSGT = &result;
    e.Draw_Result(0, 0, k.x, k.y, k.r, 1);
    e.m_pSGT = &strips;
    e.Cal_JinDaiLi(k.x, k.y, k.r, 1, 0.0f, 0.0f, 0);
    ASSERT_GT(result.GetEntityCount(), 0);
    std::vector<std::pair<int, int>> expected, drawn;
    for (const CBase_SGT* part : {&sketch, &result, &strips})
      for (const DxfEntity* x = part->m_pHead; x; x = x->m_pNext) expected.emplace_back(x->m_nType, x->m_nColor);
    for (const DxfEntity* x = run.m_pHead; x; x = x->m_pNext) drawn.emplace_back(x->m_nType, x->m_nColor);
    EXPECT_EQ(drawn, expected);
  }
}

// The centre search box belongs to the arc overlay and takes its colour; the
// entry and exit ranges along the ground are the sketch's own (colour 1).
TEST(ResultDrawing, CentreSearchBoxIsDrawnInTheOverlayColour) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 1;
  d.m_fSouXMin = 2, d.m_fSouXMax = 6, d.m_fSouYMin = 20, d.m_fSouYMax = 24;
  CBase_SGT c;
  ASSERT_EQ(DrawYuanHu(&d, &c, 0, 0), 1);
  const DxfPolyline* box = nullptr;
  for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext) {
    if (x->m_nType != DXF_POLYLINE) continue;
    const auto* p = static_cast<const DxfPolyline*>(x);
    if (p->IsClosed() && p->m_aVertex.size() == 4 && std::fabs(p->m_aVertex[0].x - 2000) < 1 &&
        std::fabs(p->m_aVertex[0].y - 20000) < 1 && std::fabs(p->m_aVertex[2].x - 6000) < 1 &&
        std::fabs(p->m_aVertex[2].y - 24000) < 1)
      box = p;
  }
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->m_nColor, 6);
}

// A stored item's slip circle is drawn by the engine of its kind once the
// item loads; a missing file or an unknown kind draws nothing.
TEST(ResultDrawing, StoredItemResultIsDrawnOnlyWhenItLoads) {
  suite_test::TempDir dir("slipcal_result");
  CSlipcalData_DengHou item = Homogeneous(20, 10, 20, 10, 20);
  std::string path = dir.File("item.wd1");
  ASSERT_EQ(item.SaveData(path.data()), 1);
  CBase_SGT drawn, missing, unknown;
  EXPECT_EQ(DrawSlipcalItemResult(0, path.data(), &drawn, 5, 25, std::sqrt(650.0f)), 1);
  EXPECT_GT(drawn.GetEntityCount(), 0);
  std::string none = dir.File("none.wd1");
  EXPECT_EQ(DrawSlipcalItemResult(0, none.data(), &missing, 5, 25, 10), 1);
  EXPECT_EQ(DrawSlipcalItemResult(7, path.data(), &unknown, 5, 25, 10), 1);
  EXPECT_EQ(missing.GetEntityCount(), 0);
  EXPECT_EQ(unknown.GetEntityCount(), 0);
}
// Generalised Janbu on the chords of the Fredlund and Krahn circle, by the
// item's interslice rule: the thrust line's shear raises the factor above the
// simplified method's (no shear) towards the rigorous one; without the shear
// from the simplified pass the rule of the last pass is the simplified method.
TEST(PolylineBalance, GeneralisedJanbuByItsInterSliceRule) {
  const float ft = 0.3048f;
  CSlipcalData_DengHou d = Homogeneous(80 * ft, 40 * ft, 18.85f, 28.7f, 20.0f);
  // The width is the item's: a polyline takes no width from its engine.
  d.m_fTuTiaoKuan = 0.25f;
  CTiaoFenFa_DengHou e(&d);
  const CHuaMian_ZheXian h = OnItem(d, e, 20 * ft, 70 * ft, 80 * ft, 60);
  ASSERT_EQ(h.xs.size(), 61u);
  const LEResult simple = SolvedBy(h, 1), mp = SolvedBy(h, 0);
  ASSERT_TRUE(simple.converged && mp.converged);
  struct Row {
    const char* name;
    int rule, simplifiedStart;
    float lo, hi;  // as fractions of the rigorous factor
  } rows[] = {
      {"ThrustLineEachPass", 0, 0, 0.90f, 0.98f},
      {"ShearFromTheSimplifiedPass", 1, 1, 0.96f, 1.0f},
  };
  for (const Row& row : rows) {
    d.m_nJanbuTiaoJianLi = row.rule, d.m_bJanbuJianHua = row.simplifiedStart;
    const LEResult r = SolvedBy(h, 3);
    ASSERT_TRUE(r.converged) << row.name << " " << r.error;
    EXPECT_GT(r.F, simple.F) << row.name;
    EXPECT_GT(r.F, row.lo * mp.F) << row.name;
    EXPECT_LT(r.F, row.hi * mp.F) << row.name;
    // Its slices carry the forces at the factor: the shear it found, none at the ends.
    ASSERT_EQ(r.slices.size(), h.Slices(e).size()) << row.name;
    EXPECT_EQ(r.slices.back().Xr, 0.0f) << row.name;
    float xmax = 0;
    for (const Slice& q : r.slices) xmax = std::max(xmax, std::fabs(q.Xr));
    EXPECT_GT(xmax, 1.0f) << row.name;
  }
  d.m_nJanbuTiaoJianLi = 1, d.m_bJanbuJianHua = 0;
  EXPECT_NEAR(SolvedBy(h, 3).F, simple.F, 0.0005f * simple.F);
}

// Simplified Janbu on a polyline takes no interslice shear, so the item's
// interslice rule, which only shapes the shear of generalised Janbu, leaves
// its factor as it is; the side forces its slices show close each slice's
// balance along and across, the last face free. Rules that left the faces
// unloaded, or marched each slice's moments, showed forces the slices do not
// carry (none at all; 1e10 kN on the drowned slope). A drowned slope stands
// as its buoyant twin, and, without the shear, below Bishop's moment balance.
TEST(PolylineBalance, SimplifiedJanbuWhateverTheInterSliceRule) {
  auto flood = [](CSlipcalData_DengHou& d) {
    d.m_bKaoLvShui = 1, d.m_bZongYingLi = 0, d.m_nShuiXianShu = 1;
    d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = 16;
    d.m_ShuiXian[0].m_fDx = 400, d.m_ShuiXian[0].m_fDy = 0;
    d.m_bWaiCeJingShuiYa = 1, d.m_fPoWaiShuiWei = 16;
  };
  auto buoyant = [](CSlipcalData_DengHou& d) { d.m_fPoWaiShuiWei = -100; };
  struct Row {
    const char* name;
    float gamma, fai;
    void (*water)(CSlipcalData_DengHou&);
    std::vector<float> xs, ys;  // the surface's points, or empty for a chorded circle
    float r;
  } rows[] = {
      {"DrySlope", 20, 20, nullptr, {}, {}, std::sqrt(650.0f)},
      {"Drowned", 21, 25, flood, {}, {}, 27},
      {"BuoyantTwin", 11, 25, buoyant, {}, {}, 27},
      {"BackScarp", 20, 20, nullptr, {-1, 8, 18, 21}, {0, -2, -1, 10}, 0},
  };
  std::map<std::string, float> factor;
  for (const Row& row : rows) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, row.gamma, 10, row.fai);
    if (row.water) row.water(d);
    d.m_fTuTiaoKuan = 0.5f;
    d.m_bPrepared = 0;
    d.Prepare();
    CTiaoFenFa_DengHou e(&d);
    const CHuaMian_ZheXian h = row.xs.empty() ? OnItem(d, e, 5, 25, row.r, 30) : OnItem(d, e, row.xs, row.ys);
    const LEResult bishop = SolvedBy(h, 2);
    ASSERT_TRUE(bishop.converged) << row.name;
    for (int rule : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << row.name << " rule " << rule);
      d.m_nJanbuTiaoJianLi = rule;
      const LEResult r = SolvedBy(h, 1);
      ASSERT_TRUE(r.converged) << r.error << " " << r.message;
      EXPECT_EQ(r.lambda, 0.0f);
      if (rule == 0) factor[row.name] = r.F;
      EXPECT_EQ(r.F, factor[row.name]);
      EXPECT_LT(r.F, bishop.F);
      ASSERT_GE(r.slices.size(), 10u);
      double emax = 0, wmax = 0;
      for (const Slice& q : r.slices) emax = std::max(emax, std::fabs(static_cast<double>(q.Er))), wmax = std::max(wmax, static_cast<double>(q.W));
      EXPECT_GT(emax, 100.0);
      for (size_t i = 0; i < r.slices.size(); ++i) {
        const Slice& q = r.slices[i];
        const double a = q.Alpha(), sh = q.T + q.Jr;
        const double Qx = q.Q - q.Hs - q.Pwx, Wv = q.W;
        EXPECT_EQ(q.Xl, 0.0f) << i;
        EXPECT_EQ(q.Xr, 0.0f) << i;
        EXPECT_NEAR(q.Er - q.El, sh * std::cos(a) - q.N * std::sin(a) - Qx, 1e-3 * emax) << i;
        // A base pressed less than its water pushes (the crest's, pulled by its
        // cohesion) keeps no tension: that slice alone is not held upright.
        const bool lifted = std::fabs(q.T * r.F - q.c * q.Length()) <= 1e-4 * q.c * q.Length();
        if (!lifted) {
          EXPECT_NEAR(q.N * std::cos(a) + sh * std::sin(a), Wv, 1e-3 * wmax) << i;
        }
        if (i > 0) {
          EXPECT_EQ(q.El, r.slices[i - 1].Er) << i;
        }
      }
      EXPECT_EQ(r.slices.front().El, 0.0f);
      EXPECT_NEAR(r.slices.back().Er, 0.0, 0.01 * emax);
    }
  }
  EXPECT_NEAR(factor["Drowned"], factor["BuoyantTwin"], 0.001f * factor["BuoyantTwin"]);
}

// The item's polyline method picks the solution; a stored value that names
// none of the four (a file from elsewhere) is solved by both balances, as 0 is.
TEST(PolylineBalance, AMethodNamingNoneIsMorgensternPrice) {
  auto run = [](int method) {
    CSlipcalData_FuZa d = slipcal_calc_test::HomogeneousComplex(20, 10, 20, 10, 20);
    CHuaMian h;
    EXPECT_TRUE(CHuaMian::FromArc(d, 5, 25, std::sqrt(650.0f), 10, &h));
    d.m_nMuBiao = 0, d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0, d.m_nZheXianFangFa = method;
    d.m_fTuTiaoKuan = 1.0f, d.m_ZheXianSouSuo.m_bJuBuSouSuo = 0;
    d.m_fHuaMianX0 = h.xs[0], d.m_fHuaMianY0 = h.ys[0], d.m_nHuaMianXianShu = 10;
    for (int i = 0; i < 10; ++i) d.m_HuaMianXian[i].m_fDx = h.xs[i + 1] - h.xs[i], d.m_HuaMianXian[i].m_fDy = h.ys[i + 1] - h.ys[i];
    FILE* fp = std::tmpfile();
    CalcOutcome out;
    EXPECT_EQ(RunObserved(&d, fp, nullptr, nullptr, &out), 1) << method;
    std::fclose(fp);
    return out.F;
  };
  const float mp = run(0), janbu = run(3);
  ASSERT_TRUE(IsResult(mp) && IsResult(janbu));
  ASSERT_NE(mp, janbu);
  for (int stored : {4, 7, -1}) EXPECT_EQ(run(stored), mp) << stored;
}

// Both balances of a polyline: at the factor and lambda found, every slice
// stands in its own balance with the forces it reports, the side shear lambda
// f(x) E on each face, whether f is 1 or the half sine (whose shear differs
// from face to face and so enters each base's normal force), and the last
// face is free.
TEST(PolylineBalance, BothBalancesLeaveEverySliceInBalance) {
  struct Row {
    const char* name;
    int function;  // the item's interslice function: 0 constant, 2 half sine
  } rows[] = {{"Constant", 0}, {"HalfSine", 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_fTuTiaoKuan = 0.5f;
    d.m_DieDai.m_nTiaoJianLi = row.function;
    CTiaoFenFa_DengHou e(&d);
    const CHuaMian_ZheXian h = OnItem(d, e, 5, 25, std::sqrt(650.0f), 30);
    const LEResult r = SolvedBy(h, 0);
    ASSERT_TRUE(r.converged) << r.error << " " << r.message;
    ASSERT_GT(r.lambda, 0.05f);
    ASSERT_GE(r.slices.size(), 10u);
    double emax = 0, wmax = 0;
    for (const Slice& q : r.slices) emax = std::max(emax, std::fabs(double(q.Er))), wmax = std::max(wmax, double(q.W));
    for (size_t i = 0; i < r.slices.size(); ++i) {
      const Slice& q = r.slices[i];
      const double a = q.Alpha(), sh = q.T + q.Jr;
      const double Qx = q.Q - q.Hs - q.Pwx, Wv = q.W;
      EXPECT_NEAR(q.Xl, r.lambda * h.Get_fx(q.x1) * q.El, 1e-4 * emax) << i;
      EXPECT_NEAR(q.Xr, r.lambda * h.Get_fx(q.x2) * q.Er, 1e-4 * emax) << i;
      EXPECT_NEAR(q.Er - q.El, sh * std::cos(a) - q.N * std::sin(a) - Qx, 1e-3 * emax) << i;
      // The crest's slices, pulled by their cohesion, keep no tension: they alone are not held upright.
      const bool lifted = std::fabs(q.T * r.F - q.c * q.Length()) <= 1e-4 * q.c * q.Length();
      if (!lifted) {
        EXPECT_NEAR(q.N * std::cos(a) + sh * std::sin(a), Wv - q.Xl + q.Xr, 1e-3 * wmax) << i;
      }
      if (i > 0) {
        EXPECT_EQ(q.El, r.slices[i - 1].Er) << i;
      }
    }
    EXPECT_EQ(r.slices.front().El, 0.0f);
    EXPECT_NEAR(r.slices.back().Er, 0.0, 0.02 * emax);
  }
}

// Generalised Janbu whose shear comes from each slice's moments, marched slice
// by slice: on slices wide beside their thrust line's height the side forces
// grow steadily across the mass and the factor lands beside the rigorous one.
TEST(PolylineBalance, GeneralisedJanbuMarchingTheSlicesMoments) {
  const float ft = 0.3048f;
  CSlipcalData_DengHou d = Homogeneous(80 * ft, 40 * ft, 18.85f, 28.7f, 20.0f);
  // The water line lies well below the mass: these slices are cut by the surface and the ground alone.
  d.m_nShuiXianShu = 0, d.m_fShuiXianY0 = -100;
  d.m_bPrepared = 0;
  d.Prepare();
  CTiaoFenFa_DengHou e(&d);
  for (float width : {1.0f, 2.0f, 4.0f}) {
    SCOPED_TRACE(width);
    d.m_fTuTiaoKuan = width;
    const CHuaMian_ZheXian h = OnItem(d, e, 20 * ft, 70 * ft, 80 * ft, 10);
    ASSERT_EQ(h.xs.size(), 11u);
    d.m_nJanbuTiaoJianLi = 0, d.m_bJanbuJianHua = 0;
    const LEResult simple = SolvedBy(h, 1), mp = SolvedBy(h, 0);
    ASSERT_TRUE(simple.converged && mp.converged);
    d.m_nJanbuTiaoJianLi = 2, d.m_bJanbuJianHua = 1;
    const LEResult r = SolvedBy(h, 3);
    ASSERT_TRUE(r.converged) << r.error;
    EXPECT_GT(r.F, simple.F);
    EXPECT_GT(r.F, 0.96f * mp.F);
    EXPECT_LT(r.F, 1.04f * mp.F);
    // The side forces keep one sense from the toe to the crest, and the shear stays below them.
    ASSERT_GT(r.slices.size(), 3u);
    int turns = 0;
    float emax = 0, xmax = 0;
    for (size_t i = 0; i + 1 < r.slices.size(); ++i) {
      emax = std::max(emax, std::fabs(r.slices[i].Er)), xmax = std::max(xmax, std::fabs(r.slices[i].Xr));
      if (i > 0) turns += (r.slices[i].Er > 0) != (r.slices[i - 1].Er > 0);
    }
    EXPECT_LE(turns, 1);
    // Nothing pushes on the toe's face: the slice query shows 0, not -0.
    EXPECT_FALSE(std::signbit(r.slices.front().El));
    EXPECT_GT(emax, 100.0f);
    EXPECT_LT(xmax, emax);
  }
}

// A circle's slices owe nothing to what the engine sliced before: a shared
// corner, a side's angle or a load's direction kept from an earlier slice holds
// only for that circle and that item. Each step slices with one engine that
// has worked every step before it, and a fresh engine on a copy of the item
// must give the same slices to the bit and the same factor.
TEST(CircleSlices, EveryCircleIsSlicedAsAFreshEngineSlicesIt) {
  // Bishop's later passes reuse the bases of its first: those of the circle
  // before, or of the same circle before an edit, are no base of this one.
  for (int method : {0, 1}) {
    SCOPED_TRACE(method ? "Bishop" : "ordinary");
    CSlipcalData_DengHou d;  // the default item: face, crest and a strip load on the crest
    d.m_nJinDaiShu = 0;
    d.Prepare();
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = method;
    const struct {
      const char* what;
      void (*edit)(CSlipcalData_DengHou&);
      float xc, yc, r;
    } steps[] = {
        {"the item's circle", nullptr, 5, 12, 15},
        // Ground above the centre at both sides: the mass is closed by vertical
        // sides, where the end angles are taken as the quarter turn.
        {"a circle closed by its sides", nullptr, 10, 3, 4},
        {"the same centre on a wider radius", nullptr, 10, 3, 6},
        {"the item's circle again", nullptr, 5, 12, 15},
        {"the surcharge turned",
         [](CSlipcalData_DengHou& x) { x.m_PoXian[1].m_ChaoZai[0].m_fJiaoDu = 240.0f; }, 5, 12, 15},
        {"a steeper face", [](CSlipcalData_DengHou& x) { x.m_PoXian[0].m_fDy = 9.5f, x.Prepare(); }, 5, 12, 15},
        {"a steeper crest", [](CSlipcalData_DengHou& x) { x.m_PoXian[1].m_fDy = 1.0f, x.Prepare(); }, 10, 3, 4},
    };
    for (const auto& step : steps) {
      if (step.edit) step.edit(d);
      const std::vector<Slice> worked = e.BuildSlices(step.xc, step.yc, step.r);
      const float K = e.Get_K(step.xc, step.yc, step.r);
      CSlipcalData_DengHou copy = d;
      CTiaoFenFa_DengHou fresh(&copy);
      fresh.m_nMethod = method;
      const std::vector<Slice> alone = fresh.BuildSlices(step.xc, step.yc, step.r);
      ASSERT_FALSE(alone.empty()) << step.what;
      ASSERT_EQ(worked.size(), alone.size()) << step.what;
      if (step.xc - step.r > 0.0f) {  // the closed circles: the first and last slices stand on the sides
        EXPECT_TRUE(alone.front().x1 == step.xc - step.r && alone.back().x2 == step.xc + step.r) << step.what;
      }
      EXPECT_EQ(std::memcmp(worked.data(), alone.data(), alone.size() * sizeof(Slice)), 0) << step.what;
      EXPECT_EQ(K, fresh.Get_K(step.xc, step.yc, step.r)) << step.what;
      EXPECT_LT(K, kNoResult) << step.what;
    }
  }
}

// A slice's loads are asked at its own circle's corners, even where its left
// end angle is the one the slice asked before ended on, on another circle.
TEST(CircleSlices, SliceLoadsAreAskedOnTheirOwnCircle) {
  CSlipcalData_DengHou d;
  d.m_nJinDaiShu = 0;
  d.Prepare();
  CTiaoFenFa_DengHou e(&d);
  const float a = 1.5f * 3.14159265f;
  const struct {
    float xc, yc, r, a1, a2;
  } asked[] = {
      {5, 12, 15, a - 0.3f, a - 0.1f},
      {5, 12, 15, a - 0.1f, a + 0.2f},  // the neighbour on the same circle
      {6, 12, 15, a + 0.2f, a + 0.4f},  // another centre, the same angle
      {6, 13, 15, a + 0.4f, a + 0.5f},
      {6, 13, 16, a + 0.5f, a + 0.6f},  // another radius
  };
  for (const auto& q : asked) {
    CWDTuTiaoLi worked, alone;
    e.GetTuTiaoHeZai(q.xc, q.yc, q.r, q.a1, q.a2, &worked);
    CTiaoFenFa_DengHou fresh(&d);
    fresh.GetTuTiaoHeZai(q.xc, q.yc, q.r, q.a1, q.a2, &alone);
    EXPECT_GT(alone.v[0], 0.0f) << q.xc << " " << q.yc << " " << q.r;
    EXPECT_EQ(std::memcmp(worked.v, alone.v, sizeof alone.v), 0) << q.xc << " " << q.yc << " " << q.r;
  }
}

// A circle's slices run through several soils: each slice's friction, and the
// tangent the passes read, is its own soil's, not the one the slice before it stood in.
TEST(CircleSlices, EverySliceTakesTheFrictionOfItsOwnSoil) {
  CSlipcalData_DengHou d;  // one upper and two lower layers
  d.m_nJinDaiShu = 0;
  d.m_ShangCeng[0].m_fFai = 22.0f;
  d.m_XiaCeng[0].m_fFai = 30.0f, d.m_XiaCeng[1].m_fFai = 16.0f;
  d.Prepare();
  CTiaoFenFa_DengHou e(&d);
  e.m_fTuTiaoKuan = 0.5f;
  const float xc = d.m_fYuanXinX, yc = d.m_fYuanXinY, r = d.m_fBanJing;
  ASSERT_LT(e.Get_K(xc, yc, r), kNoResult);
  ASSERT_GE(e.m_sliceAngles.size(), e.m_vecTiao.size());
  std::vector<float> soils;
  for (size_t i = 0; i < e.m_vecTiao.size(); ++i) {
    const Slice& s = e.m_vecTiao[i];
    if (std::find(soils.begin(), soils.end(), s.fai) == soils.end()) soils.push_back(s.fai);
    EXPECT_EQ(e.m_sliceAngles[i].t, std::tan(s.fai)) << "slice " << i << " at x = " << s.x1;
  }
  EXPECT_GE(soils.size(), 2u) << "the circle stays in one soil";
}

// A circle's slices take the friction angle in radians as the degrees times
// 0.017453292, as a polyline's do: for 10, 20, 25 and 35 degrees that is not
// the float dividing by 57.29578 gives. Both rule sets, all three methods.
TEST(CircleSlices, FrictionAngleInRadiansIsTheDegreesTimesTheBooksFactor) {
  for (int code : {0, 3})
    for (int method : {0, 1, 2})
      for (float fai : {10.0f, 20.0f, 25.0f, 35.0f}) {
        CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, fai);
        d.m_nGuiFan = code;
        d.m_bPrepared = 0;
        d.Prepare();
        CTiaoFenFa_DengHou e(&d);
        e.m_nMethod = method;
        e.m_fTuTiaoKuan = 2.0f;
        const std::vector<Slice> slices = e.BuildSlices(5, 25, std::sqrt(650.0f));
        ASSERT_FALSE(slices.empty());
        for (const Slice& s : slices)
          EXPECT_EQ(s.fai, fai * 0.017453292f) << "code " << code << " method " << method << ", " << fai
                                               << " degrees at " << s.x1;
      }
}

// A slice's base runs between the angles of its own ends, even where the slice
// before it ended at the same abscissa: beside a sliver of mass at a side of a
// circle closed by a vertical side, the slice's end is a hair short of the
// quarter turn that the sliver's end at the side is taken as.
TEST(CircleSlices, EverySliceStandsBetweenTheAnglesOfItsOwnEnds) {
  CSlipcalData_DengHou d;  // face from the toe to (10, 8), crest beyond
  d.m_nJinDaiShu = 0;
  d.Prepare();
  const auto end = [](float xc, float r, float x, bool left) {
    const float q = (x - xc) / r;
    if (left) return q < -0.99999f ? -1.5707963f : std::asin(std::min(q, 1.0f));
    return q > 0.99999f ? 1.5707963f : std::asin(std::max(q, -1.0f));
  };
  const struct {
    const char* what;
    float xc, yc, r;
  } circles[] = {
      {"the item's circle", 5, 12, 15},
      {"a circle closed by its sides", 10, 3, 4},
      // The crest's corner 1.5 mm inside a side of a wide circle: a slice of its
      // own, within a hundred-thousandth of the radius of the side.
      {"a sliver at its left side", 209.9985f, 3, 200},
      {"a sliver at its right side", -189.9985f, 3, 200},
  };
  CTiaoFenFa_DengHou e(&d);
  for (const auto& c : circles) {
    e.Get_K(c.xc, c.yc, c.r);  // the wide circles need not slide
    ASSERT_FALSE(e.m_vecTiao.empty()) << c.what;
    ASSERT_GE(e.m_sliceAngles.size(), e.m_vecTiao.size()) << c.what;
    for (size_t i = 0; i < e.m_vecTiao.size(); ++i) {
      const Slice& s = e.m_vecTiao[i];
      const float t1 = end(c.xc, c.r, s.x1, true), t2 = end(c.xc, c.r, s.x2, false);
      EXPECT_EQ(e.m_sliceAngles[i].a, 0.5f * (t1 + t2)) << c.what << ", slice " << i << " at x = " << s.x1;
      EXPECT_EQ(e.m_sliceAngles[i].l, c.r * (t2 - t1)) << c.what << ", slice " << i << " at x = " << s.x1;
    }
  }
}

// Flat ground at y 0 over two complex-layer regions meeting at y -5: a stiff
// crust (c 20, φ 5) over a frictional soil (c 5, φ 30), both of unit weight 20.
// The circle (10, 5) R 10 bottoms out on the boundary, so the one slice of its
// piece [8, 12] has its base middle (10, -5) on both regions. That slice carries
// about 20 × 4 × 4.93 = 394 kN on a base of 10 × 2 asin 0.2 = 4.03 m, σ ≈ 98 kPa:
// the crust shears at 20 + 98 tan 5° ≈ 28.6 kPa, the soil below at
// 5 + 98 tan 30° ≈ 61.5 kPa, so under that stress the crust is the weaker; by
// cohesion alone (no stress) the soil below is (5 < 20).
static CSlipcalData_FuZa CrustOverFrictionalSoil() {
  CSlipcalData_FuZa d;
  d.m_nPoXianShu = 2;
  d.m_PoXian[0].m_fDx = 20.0f, d.m_PoXian[0].m_fDy = 0.0f, d.m_PoXian[0].m_nChaoZaiShu = 0;
  d.m_PoXian[1].m_fDx = 100.0f, d.m_PoXian[1].m_fDy = 0.0f, d.m_PoXian[1].m_nChaoZaiShu = 0;
  d.m_bKaoLvShui = 0, d.m_nLieDu = 0, d.m_nJinDaiShu = 0;
  d.m_nMuBiao = 0, d.m_nHuaMian = 0;
  const float nodes[][2] = {{120.0f, -5.0f}, {-100.0f, -5.0f}, {-100.0f, 0.0f}, {120.0f, -200.0f}, {-100.0f, -200.0f}};
  d.m_nJieDianShu = 5;
  for (int i = 0; i < 5; ++i) d.m_JieDian[i].m_fX = nodes[i][0], d.m_JieDian[i].m_fY = nodes[i][1];
  // 0 and the negatives are the ground's own points, the positives the nodes.
  const int crust[] = {0, -1, -2, 1, 2, 3}, below[] = {2, 1, 4, 5};
  d.m_nTuCengShu = 2;
  d.m_TuCeng[0].m_nDingDianShu = 6;
  for (int i = 0; i < 6; ++i) d.m_TuCeng[0].m_nDingDian[i] = crust[i];
  d.m_TuCeng[1].m_nDingDianShu = 4;
  for (int i = 0; i < 4; ++i) d.m_TuCeng[1].m_nDingDian[i] = below[i];
  const float soils[2][2] = {{20.0f, 5.0f}, {5.0f, 30.0f}};
  for (int k = 0; k < 2; ++k) {
    CFZTuCeng& t = d.m_TuCeng[k];
    t.m_fZhongDu = t.m_fBaoHeZhongDu = 20.0f;
    t.m_fC = t.m_fC_Shui = soils[k][0];
    t.m_fFai = t.m_fFai_Shui = soils[k][1];
    t.m_nQiangDuLeiXing = 0, t.m_nZuHeQiangDu = 0;
  }
  d.Prepare();
  // The slices are built without a calculation that would start the caches
  // afresh: columns another test left must not weigh these.
  d.UseOwnCaches();
  return d;
}

// Which region a slice base on a region boundary takes: the one that shears
// first at the base's stress where the rules load the base so (the dike and dam
// codes; Janbu's side forces under any code), by cohesion alone elsewhere. The
// stress the lookup chooses by is the query's own: nothing of it stays after.
TEST(CircleSlices, BaseOnARegionBoundaryTakesTheRegionTheRulesChoose) {
  struct Case {
    const char* what;
    int code, method;
    float c, faiDeg;            // the strength of the factor's passes
    float cJanbu, faiJanbuDeg;  // the strength of Janbu's side forces
  };
  const Case cases[] = {
      {"general code, Bishop", 0, 1, 5, 30, 5, 30},
      {"general code, Janbu", 0, 2, 5, 30, 20, 5},
      {"building-slope code, Janbu", 5, 2, 5, 30, 20, 5},
      {"dike code, Bishop", 1, 1, 20, 5, 20, 5},
      {"dam code, ordinary", 2, 0, 20, 5, 20, 5},
      {"dam code, Janbu", 3, 2, 20, 5, 20, 5},
  };
  for (const Case& k : cases) {
    CSlipcalData_FuZa d = CrustOverFrictionalSoil();
    d.m_nGuiFan = k.code;
    CTiaoFenFa_FuZa e(&d);
    e.m_nMethod = k.method;
    e.m_fTuTiaoKuan = 500.0f;
    std::vector<Slice> out;
    e.BuildArcSlices(10.0f, 5.0f, 10.0f, {{8.0f, 12.0f}}, out);
    ASSERT_EQ(out.size(), 1u) << k.what;
    const Slice& s = out[0];
    ASSERT_GT(s.W, 380.0f) << k.what << " W " << s.W;
    EXPECT_FLOAT_EQ(s.c, k.c) << k.what;
    EXPECT_NEAR(s.fai, k.faiDeg * 0.017453292f, 1e-6f) << k.what;
    EXPECT_FLOAT_EQ(s.cJanbu, k.cJanbu) << k.what;
    EXPECT_NEAR(s.faiJanbu, k.faiJanbuDeg * 0.017453292f, 1e-6f) << k.what;
    EXPECT_EQ(d.m_fCalcAux, 0.0f) << k.what;
    EXPECT_EQ(d.m_fSigma, 0.0f) << k.what;
  }
}

// Janbu's side forces stand on the bases the circle's passes measure: a slice
// end a hair inside the circle's side (here 0.00005 m on a 10 m circle) is taken
// on the side, so the side force of that slice is the one its base along the
// arc from the side gives.
// Janbu's side forces march over the slices the factor's walk cut. That walk
// drops ground points and pairs that bound nothing under the circle; a plain
// walk over every ground point and every pair must cut the very same slices,
// or the side forces stand on other slices than the bases they load. The
// ground dips into a hollow on the face, so circles come out and go back in:
// pieces separated by pairs under none of the arc.
TEST(JanbuCircle, SideForcesStandOnTheSlicesOfAPlainWalkOverEveryGroundPoint) {
  CSlipcalData_DengHou d = Homogeneous(8, 6, 20, 10, 25);
  const float seg[][2] = {{8, 6}, {3, -4}, {4, 8}, {5, 0.5f}, {100, 0}};
  d.m_nPoXianShu = 5;
  for (int i = 0; i < 5; ++i) {
    d.m_PoXian[i].m_fDx = seg[i][0], d.m_PoXian[i].m_fDy = seg[i][1];
    d.m_PoXian[i].m_nChaoZaiShu = 0;
  }
  d.m_bPrepared = 0;
  d.Prepare();
  int circles = 0, split = 0;
  for (float width : {0.7f, 2.0f})
    for (float xc : {2.0f, 8.0f, 12.5f})
      for (float yc : {14.0f, 22.0f})
        for (float r : {9.0f, 13.0f, 17.5f, 24.0f}) {
          SCOPED_TRACE(testing::Message() << "b " << width << " circle " << xc << " " << yc << " " << r);
          CTiaoFenFa_DengHou e(&d);
          e.m_fTuTiaoKuan = width;
          e.m_nMethod = 0;
          if (e.Get_K(xc, yc, r) >= kNoResult || e.m_vecTiao.empty()) continue;
          ++circles;
          e.m_arrFenJieX.assign(e.m_fPoXianX, e.m_fPoXianX + e.m_nPoXianNum);
          e.AddFenJieDian(xc, yc, r);
          std::vector<std::pair<float, float>> cut;
          int pieces = 0;
          for (size_t j = 0; j + 1 < e.m_arrFenJieX.size(); ++j) {
            const float x1 = e.m_arrFenJieX[j], x2 = e.m_arrFenJieX[j + 1];
            float xa = 0, xb = 0;
            if (!e.Get_HuaMianDuan(xc, yc, r, x1, d.Get_XsY(x1, 1), x2, d.Get_XsY(x2, 0), &xa, &xb)) continue;
            if (xa >= xb || xb <= xc - r + 0.00001f || xa >= xc + r - 0.00001f) continue;
            ++pieces;
            const int ns = std::max(1, static_cast<int>(std::ceil((xb - xa) / width)));
            for (int i = 0; i < ns; ++i)
              cut.emplace_back(i == 0 ? xa : xa + (xb - xa) * i / ns, i + 1 == ns ? xb : xa + (xb - xa) * (i + 1) / ns);
          }
          ASSERT_GT(pieces, 0);
          ASSERT_EQ(cut.size(), e.m_vecTiao.size());
          for (size_t i = 0; i < cut.size(); ++i) {
            EXPECT_FLOAT_EQ(cut[i].first, e.m_vecTiao[i].x1) << i;
            EXPECT_FLOAT_EQ(cut[i].second, e.m_vecTiao[i].x2) << i;
          }
          split += pieces > 1;
        }
  // The table reaches circles cut into several pieces, where pairs are dropped.
  EXPECT_GT(circles, 20);
  EXPECT_GT(split, 3);
}

TEST(JanbuCircle, SideForcesStandOnTheBasesThePassesMeasure) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nJanbuTiaoJianLi = 0;
  // The first circle's leftmost point lies on the face, so its first slice
  // starts at the circle's side; the layer boundary at the toe's level and the
  // face's top cut the mass into four slices. The second passes a twentieth of
  // a millimetre left of the toe: the toe's point keeps the circle's side out
  // of the breaks, so its first slice starts a hair inside that side, where
  // the base end is still taken on the side.
  struct Case {
    float xc, yc, r, width;
    size_t slices;
  };
  for (const Case& c : {Case{16.0f, 2.0f, 12.0f, 500.0f, 4}, Case{9.99995f, 0.0f, 10.0f, 10.0f, 2}}) {
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 2;
    e.m_fTuTiaoKuan = c.width;
    const float xc = c.xc, yc = c.yc, r = c.r;
    const std::vector<Slice> built = e.BuildSlices(xc, yc, r);
    ASSERT_EQ(built.size(), c.slices) << "r " << r;
    e.m_vecTiao = built;
    const float K = 1.2f;
    e.m_fK = K;
    e.m_nJanbuStage = 0;
    std::vector<float> H, E;
    e.Cal_Janbu_E(xc, yc, r, static_cast<int>(e.m_vecTiao.size()), H, E);
    const Slice& s = built[0];
    ASSERT_LT((s.x1 - xc) / r, -0.99999f) << "r " << r;
    // The second circle's first slice must start inside its side, or it
    // repeats the first.
    if (c.slices == 4) {
      ASSERT_EQ(s.x1, xc - r);
    } else {
      ASSERT_GT(s.x1, xc - r);
    }
    const double t1 = -kPi / 2, t2 = std::asin((double(s.x2) - xc) / r), a = (t1 + t2) / 2, l = r * (t2 - t1);
    const double tf = std::tan(double(s.faiJanbu)), m = std::cos(a) + std::sin(a) * tf / K;
    const double dE = (s.cJanbu * l * std::cos(a) + (s.W + s.Ew) * tf) / (std::cos(a) * m * K) - s.W * std::tan(a);
    ASSERT_GT(std::fabs(dE), 10.0) << "r " << r;
    EXPECT_NEAR(E.at(1), dE, 2e-5 * std::fabs(dE)) << "r " << r;
  }
}

// The side forces stand on the slices the circle cuts from the ground, not on
// whatever the slice list was left holding: a list whose first slice is a
// weightless stand-in of another width gives the forces of the circle's own slices.
TEST(JanbuCircle, SideForcesStandOnTheSlicesTheCircleCutsFromTheGround) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  for (int rule : {0, 1, 2}) {
    d.m_nJanbuTiaoJianLi = rule;
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 2;
    e.m_fTuTiaoKuan = 2.0f;
    const float xc = 5, yc = 25, r = std::sqrt(650.0f);
    const std::vector<Slice> built = e.BuildSlices(xc, yc, r);
    ASSERT_GE(built.size(), 8u);
    const auto forces = [&](const std::vector<Slice>& slices) {
      e.m_vecTiao = slices;
      e.m_fK = 1.3f;
      e.m_nJanbuStage = 0;
      std::vector<float> H(slices.size() + 1, 0.0f), E(slices.size() + 1, 0.0f);
      e.Cal_Janbu_E(xc, yc, r, static_cast<int>(e.m_vecTiao.size()), H, E);
      return std::make_pair(H, E);
    };
    const auto want = forces(built);
    std::vector<Slice> standIn = built;
    standIn[0] = Slice{};
    standIn[0].x1 = built[0].x1, standIn[0].x2 = 0.5f * (built[0].x1 + built[0].x2);
    double emax = 0;
    for (float x : want.second) emax = std::max(emax, double(std::fabs(x)));
    ASSERT_GT(emax, 10.0);
    // The thrust-line rule asks the slice table for the base normal, by the
    // slice's index: a stand-in there is what it reads.
    if (rule == 1) continue;
    const auto got = forces(standIn);
    for (size_t j = 0; j < want.second.size(); ++j) {
      EXPECT_NEAR(got.second[j], want.second[j], 1e-5 * emax) << "rule " << rule << " j " << j;
      EXPECT_NEAR(got.first[j], want.first[j], 1e-5 * emax) << "rule " << rule << " j " << j;
    }
  }
}

// Janbu's side forces under the general code march on the strength Janbu's own
// query gave: on the crust's edge that is the crust (c 20, φ 5), while the
// factor's passes see the soil below (c 5, φ 30). Each rule's side force right
// of that slice is the one the crust gives it, not the one the soil below would.
TEST(JanbuCircle, SideForcesTakeTheStrengthOfJanbusOwnQuery) {
  for (int rule : {0, 1, 2}) {
    CSlipcalData_FuZa d = CrustOverFrictionalSoil();
    d.m_nGuiFan = 0;
    d.m_nJanbuTiaoJianLi = rule;
    CTiaoFenFa_FuZa e(&d);
    e.m_nMethod = 2;
    // The circle comes within a hundredth of a millimetre of the crust's floor
    // at its lowest point, too little to cross it; of its three slices the
    // middle one stands there, its base middle on both regions.
    e.m_fTuTiaoKuan = 5.8f;
    const float kR = 9.99999f;
    const std::vector<Slice> built = e.BuildSlices(10.0f, 5.0f, kR);
    ASSERT_EQ(built.size(), 3u);
    ASSERT_FLOAT_EQ(built[1].c, 5.0f);
    ASSERT_FLOAT_EQ(built[1].cJanbu, 20.0f);
    const auto sideForce = [&](const std::vector<Slice>& slices) {
      e.m_vecTiao = slices;
      e.m_fK = 1.2f;
      e.m_nJanbuStage = 0;
      std::vector<float> H, E;
      e.Cal_Janbu_E(10.0f, 5.0f, kR, static_cast<int>(e.m_vecTiao.size()), H, E);
      return E.at(2);
    };
    std::vector<Slice> crust = built, below = built;
    crust[1].c = crust[1].cJanbu = 20.0f;
    crust[1].fai = crust[1].faiJanbu = 5.0f * 0.017453292f;
    below[1].c = below[1].cJanbu = 5.0f;
    below[1].fai = below[1].faiJanbu = 30.0f * 0.017453292f;
    const float asBuilt = sideForce(built), byCrust = sideForce(crust), byBelow = sideForce(below);
    EXPECT_FLOAT_EQ(asBuilt, byCrust) << "rule " << rule;
    EXPECT_GT(std::fabs(byCrust - byBelow), 1.0f) << "rule " << rule;
  }
}



// The side forces' friction angle reaches radians at 0.017453292 per degree,
// which for most angles is not the float that dividing by 57.295776 gives
// (10, 20, 25 and 35 degrees among them), under the general and the dam rules
// alike.
TEST(JanbuCircle, SideForcesTakeTheFrictionAngleInRadiansAsTheDegreesTimesTheBooksFactor) {
  for (int code : {0, 3})
    for (float fai : {10.0f, 20.0f, 25.0f, 35.0f}) {
      SCOPED_TRACE(testing::Message() << "code " << code << " phi " << fai);
      ASSERT_NE(fai * 0.017453292f, fai / 57.2957763671875f);
      CSlipcalData_DengHou d = slipcal_calc_test::Homogeneous(20, 10, 20, 10, fai);
      d.m_nGuiFan = code;
      CTiaoFenFa_DengHou e(&d);
      e.m_nMethod = 2;
      e.m_fTuTiaoKuan = 2.0f;
      const std::vector<Slice> out = e.BuildSlices(5.0f, 25.0f, std::sqrt(650.0f));
      ASSERT_GE(out.size(), 8u);
      for (const Slice& s : out) EXPECT_EQ(s.faiJanbu, fai * 0.017453292f) << "slice at " << s.x1;
    }
}

// A 45° face 10 m high on a vane soil whose strength grows by 20 kPa a metre
// below the ground above the point (20 kPa at the ground). The circle (0, 30)
// R 28 leaves the face at x 2.08 and the crest at 19.6 and keeps above the toe,
// so the slice [2.08, 10] stands on the face: the soil over its base middle on
// the arc (x 6.10) is 0.06 m deeper than over the middle of its width (x 6.04)
// at the same height, 1.3 kPa of strength.
TEST(JanbuCircle, SideForcesAskTheSoilAtTheMiddleOfTheSliceWidth) {
  for (int code : {0, 1, 3}) {
    CSlipcalData_DengHou d = slipcal_calc_test::Homogeneous(10, 10, 20, 10, 20);
    d.m_nQiangDuLeiXing = 1;
    for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]})
      l->m_nQiangDuLeiXing = 1, l->m_fTao = l->m_fTao_Shui = 20.0f, l->m_fZengZhang = l->m_fZengZhang_Shui = 20.0f;
    d.m_bPrepared = 0;
    d.Prepare();
    d.m_nGuiFan = code;
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 2;
    e.m_fTuTiaoKuan = 10.0f;
    const float xc = 0.0f, yc = 30.0f, r = 28.0f;
    const std::vector<Slice> out = e.BuildSlices(xc, yc, r);
    const auto it = std::find_if(out.begin(), out.end(), [](const Slice& s) { return std::fabs(s.x2 - 10.0f) < 0.01f; });
    ASSERT_NE(it, out.end()) << "code " << code;
    const Slice& s = *it;
    ASSERT_NEAR(s.x1, 2.076f, 0.01f) << "code " << code;
    const double a = 0.5 * (std::asin((s.x1 - xc) / r) + std::asin((s.x2 - xc) / r));
    const double yb = yc - r * std::cos(a), onArc = xc + r * std::sin(a), mid = 0.5 * (s.x1 + s.x2);
    // The ground over both points is the face, y = x.
    EXPECT_NEAR(s.c, 20.0 + 20.0 * (onArc - yb), 0.01) << "code " << code;
    EXPECT_NEAR(s.cJanbu, 20.0 + 20.0 * (mid - yb), 0.01) << "code " << code;
    EXPECT_EQ(s.fai, 0.0f) << "code " << code;
    EXPECT_EQ(s.faiJanbu, 0.0f) << "code " << code;
    EXPECT_EQ(d.m_fCalcAux, 0.0f) << "code " << code;
  }
}

// Janbu's side forces reckon with each slice's base along the arc: its length
// R (θ2 - θ1), not the chord's, the cohesion acting on the whole arc. The
// widest slice of a dry slope cut 14 m wide is some 0.5 % longer on the arc.
TEST(JanbuCircle, SideForcesTakeTheBaseAlongTheArc) {
  CSlipcalData_DengHou d = slipcal_calc_test::Homogeneous(20, 10, 20, 30, 20);
  d.m_nGuiFan = 0;
  d.m_nJanbuTiaoJianLi = 0;
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 2;
  e.m_fTuTiaoKuan = 14.0f;
  const float xc = 5, yc = 25, r = 27;
  e.m_vecTiao = e.BuildSlices(xc, yc, r);
  const size_t n = e.m_vecTiao.size();
  ASSERT_GE(n, 3u);
  const auto span = [&](size_t i) {
    const Slice& s = e.m_vecTiao[i];
    return std::asin((s.x2 - xc) / r) - std::asin((s.x1 - xc) / r);
  };
  size_t i = 0;
  for (size_t k = 1; k + 1 < n; ++k)
    if (span(k) > span(i)) i = k;
  ASSERT_GT(span(i), 0.25f);
  const Slice& s = e.m_vecTiao[i];
  e.m_fK = 1.3f;
  e.m_nJanbuStage = 0;
  std::vector<float> H, E;
  e.Cal_Janbu_E(xc, yc, r, static_cast<int>(e.m_vecTiao.size()), H, E);
  const double t1 = std::asin((s.x1 - xc) / r), t2 = std::asin((s.x2 - xc) / r), a = 0.5 * (t1 + t2);
  const double l = r * (t2 - t1), t = std::tan(20.0 * kPi / 180.0), K = 1.3;
  const double m = std::cos(a) + std::sin(a) * t / K;
  const double dE = (30.0 * l * std::cos(a) + s.W * t) / (std::cos(a) * m * K) - s.W * std::tan(a);
  EXPECT_NEAR(E.at(i + 1) - E.at(i), dE, 1e-4 * std::fabs(dE) + 0.01) << "slice " << i << " of " << n;
}

// With the seismic force at the slice bases, the rule that balances each
// slice's moments gives it the lever from the base middle on the arc,
// yc - R cos α, down to the right base corner: the second stage, keeping a
// given E, renews each H from it. Wide slices put the arc's middle well below
// the chord's.
TEST(JanbuCircle, SeismicLeverAtTheBaseRunsFromTheArcsMiddle) {
  CSlipcalData_DengHou d = slipcal_calc_test::Homogeneous(20, 10, 20, 10, 20);
  d.m_nLieDu = 2, d.m_bDZZhiXin = 0;
  d.m_nJanbuTiaoJianLi = 2;
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 2;
  e.m_fTuTiaoKuan = 8.0f;
  const float xc = 5, yc = 25, r = 27;
  e.m_vecTiao = e.BuildSlices(xc, yc, r);
  const size_t n = e.m_vecTiao.size();
  ASSERT_GE(n, 4u);
  e.m_fK = 1.3f;
  e.m_nJanbuStage = 1;
  std::vector<float> H(n + 1, 0.0f), E(n + 1, 0.0f);
  for (size_t j = 1; j < n; ++j) E[j] = 40.0f + 5.0f * j;
  const std::vector<float> given = E;
  e.Cal_Janbu_E(xc, yc, r, static_cast<int>(e.m_vecTiao.size()), H, E);
  for (size_t i = 0; i + 1 < n; ++i) {
    const Slice& s = e.m_vecTiao[i];
    ASSERT_GT(s.Q, 1.0f) << i;
    const double a = 0.5 * (std::asin((s.x1 - xc) / r) + std::asin((s.x2 - xc) / r)), b = s.x2 - s.x1;
    const double hL = (s.yt1 - s.y1) / 3.0, hR = (s.yt2 - s.y2) / 3.0;
    const double lever = std::max(yc - r * std::cos(a) - s.y2, 0.0);
    const double want = (std::tan(a) - hL / b) * given[i] + hR * given[i + 1] / b + s.Q * lever / b;
    EXPECT_NEAR(H[i + 1], want, 1e-4 * std::fabs(want) + 0.002) << i;
  }
}

// Janbu's side forces drive with the buoyant weight under the older
// building-slope rules, which a dumping-site item run as code 5 keeps by its
// flag whatever the edition: the same side forces as the 2002 edition's.
TEST(JanbuCircle, DumpingSiteRunAsTheBuildingSlopeCodeDrivesWithTheBuoyantWeight) {
  const auto sideForces = [](int edition, int dumping) {
    CSlipcalData_DengHou d = slipcal_calc_test::Homogeneous(20, 10, 20, 10, 20);
    for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fBaoHeZhongDu = 21.0f;
    d.m_bKaoLvShui = 1, d.m_bZongYingLi = 0;
    d.m_nShuiXianShu = 1;
    d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = 4;
    d.m_ShuiXian[0].m_fDx = 400, d.m_ShuiXian[0].m_fDy = 0;
    // The older rules' options leave the seepage force out of Janbu's method.
    d.m_bBuKaoLvShenTouLi = 1;
    d.m_bPrepared = 0;
    d.Prepare();
    d.m_nGuiFan = 5, d.m_nGuiFanBan[5] = edition;
    d.m_bPaiTuChang = dumping;
    d.m_nJanbuTiaoJianLi = 0;
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 2;
    e.m_fTuTiaoKuan = 2.0f;
    e.m_vecTiao = e.BuildSlices(5, 25, 27);
    e.m_fK = 1.3f;
    e.m_nJanbuStage = 0;
    std::vector<float> H, E;
    e.Cal_Janbu_E(5, 25, 27, static_cast<int>(e.m_vecTiao.size()), H, E);
    return E;
  };
  const std::vector<float> older = sideForces(0, 0), dumping = sideForces(1, 1), newer = sideForces(1, 0);
  ASSERT_EQ(older.size(), dumping.size());
  ASSERT_GT(older.size(), 8u);
  double apart = 0;
  for (size_t j = 0; j < older.size(); ++j) {
    EXPECT_NEAR(dumping[j], older[j], 1e-3f * std::fabs(older[j]) + 1e-3f) << j;
    if (j < newer.size()) apart = std::max(apart, double(std::fabs(newer[j] - older[j])));
  }
  EXPECT_GT(apart, 1.0) << "the water must make the two weights differ";
}

// The factor's slices of a dump-site item take the building-slope code's
// earthquake force; Janbu's side forces are reckoned on the slices under the
// item's own code, whose earthquake force does not follow the building-slope
// code's 2013 edition: with that edition they are those of the 2002 edition
// (importance x combined coefficient x horizontal coefficient x W), not those
// of the building-slope code of 2013 (W times the weight coefficient).
TEST(JanbuCircle, DumpingSiteSideForcesTakeTheirOwnCodesEarthquakeForce) {
  const auto sideForces = [](int code, int edition, int rule) {
    CSlipcalData_DengHou d = slipcal_calc_test::Homogeneous(20, 10, 20, 10, 20);
    d.m_nGuiFan = code, d.m_nGuiFanBan[5] = edition;
    d.m_nLieDu = 1, d.m_fDZAlphaW[0] = 0.06f;
    d.m_nJanbuTiaoJianLi = rule;
    d.m_bPrepared = 0;
    d.Prepare();
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 2;
    e.m_fTuTiaoKuan = 2.0f;
    e.m_vecTiao = e.BuildSlices(5, 25, 30);
    for (const Slice& s : e.m_vecTiao) EXPECT_NEAR(s.Q, (edition ? 0.06f : 0.025f) * s.W, 1e-3f * s.W);
    e.m_fK = 1.3f;
    e.m_nJanbuStage = 0;
    std::pair<std::vector<float>, std::vector<float>> HE;
    e.Cal_Janbu_E(5, 25, 30, static_cast<int>(e.m_vecTiao.size()), HE.first, HE.second);
    EXPECT_EQ(d.m_nGuiFan, code);
    return HE;
  };
  for (int rule : {1, 2}) {
    SCOPED_TRACE("rule " + std::to_string(rule));
    const auto own = sideForces(8, 1, rule), older = sideForces(8, 0, rule);
    const auto building = sideForces(5, 1, rule);
    ASSERT_EQ(own.second.size(), older.second.size());
    ASSERT_GT(own.second.size(), 8u);
    double apart = 0;
    for (size_t j = 0; j < own.second.size(); ++j) {
      EXPECT_NEAR(own.second[j], older.second[j], 1e-4f * std::fabs(older.second[j]) + 1e-4f) << j;
      EXPECT_NEAR(own.first[j], older.first[j], 1e-4f * std::fabs(older.first[j]) + 1e-4f) << j;
      apart = std::max(apart, double(std::fabs(building.first[j] - own.first[j])));
    }
    EXPECT_GT(apart, 1.0) << "the two earthquake forces must move the side shear apart";
  }
}
// Generalised Janbu marching each slice's moments on chords of the comparison
// circle (rigorous 2.08): on narrow slices beside tall thrust lines the march
// multiplies the side force slice by slice (1e30 kN under a 3756 kN mass, a
// factor of 2.19 reported before; 8.65 on the 1 m slices of 60 chords). Beyond
// the mass's weight, or not finite, the forces are no mass's: the
// surface has no factor and the engineer is told, as a circle's Janbu tells
// it; where the forces stay within the mass's weight the factor stands. A
// given polyline so solved fails its run in those words, with the force
// balance's reason, and states no factor.
TEST(PolylineBalance, GeneralisedJanbuWhoseMomentMarchRunsAwayGivesNoFactor) {
  const float ft = 0.3048f;
  struct Case {
    int chords;
    float width;
    bool factor;
  } const cases[] = {{60, 0.25f, false}, {60, 1.0f, false}, {10, 0.5f, false}, {10, 2.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.chords) + " chords, width " + std::to_string(c.width));
    CSlipcalData_DengHou d = Homogeneous(80 * ft, 40 * ft, 18.85f, 28.7f, 20.0f);
    d.m_fTuTiaoKuan = c.width;
    d.m_DieDai.m_nDieDaiShu = 40;
    CTiaoFenFa_DengHou e(&d);
    CHuaMian_ZheXian h = OnItem(d, e, 20 * ft, 70 * ft, 80 * ft, c.chords);
    ASSERT_EQ(h.xs.size(), size_t(c.chords + 1));
    d.m_nJanbuTiaoJianLi = 0, d.m_bJanbuJianHua = 0;
    const LEResult mp = SolvedBy(h, 0);
    ASSERT_TRUE(mp.converged);
    d.m_nJanbuTiaoJianLi = 2, d.m_bJanbuJianHua = 1;
    ClearMessageLog();
    const LEResult r = SolvedBy(h, 3);
    int told = 0;
    for (const JsMessage& m : MessageLog())
      told += m.level == 0 && m.text == CString("注意：迭代40次仍未达到1/100的精度 !");
    EXPECT_EQ(told, c.factor ? 0 : 1);
    if (c.factor) {
      ASSERT_TRUE(r.converged) << r.error;
      EXPECT_NEAR(r.F, mp.F, 0.05f * mp.F);
      double weight = 0, side = 0;
      for (const Slice& q : h.Slices(e)) weight += q.W;
      for (const Slice& q : r.slices) side = std::max({side, std::fabs(double(q.Er)), std::fabs(double(q.Xr))});
      EXPECT_GT(side, 100.0);
      EXPECT_LT(side, weight);
      continue;
    }
    EXPECT_FALSE(r.converged);
    EXPECT_FALSE(IsResult(r.F)) << r.F;
    EXPECT_EQ(r.error, 1);
    EXPECT_EQ(r.message, "注意：迭代40次仍未达到1/100的精度 !");
    EXPECT_TRUE(r.slices.empty());
    EXPECT_FALSE(IsResult(h.m_fK)) << h.m_fK;
    // Searches hear nothing of the surfaces they pass over.
    ClearMessageLog();
    EXPECT_FALSE(IsResult(SolvedBy(h, 3, 0).F));
    EXPECT_TRUE(MessageLog().empty());
  }
  // The same surface given on the item: the run fails in the iteration's words.
  CSlipcalData_FuZa d = slipcal_calc_test::HomogeneousComplex(80 * ft, 40 * ft, 18.85f, 28.7f, 20.0f);
  CHuaMian h;
  ASSERT_TRUE(CHuaMian::FromArc(d, 20 * ft, 70 * ft, 80 * ft, 60, &h));
  d.m_nMuBiao = 0, d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0, d.m_nZheXianFangFa = 3;
  d.m_nJanbuTiaoJianLi = 2, d.m_bJanbuJianHua = 1, d.m_fTuTiaoKuan = 0.25f, d.m_ZheXianSouSuo.m_bJuBuSouSuo = 0;
  d.m_fHuaMianX0 = h.xs[0], d.m_fHuaMianY0 = h.ys[0], d.m_nHuaMianXianShu = 60;
  for (int i = 0; i < 60; ++i) d.m_HuaMianXian[i].m_fDx = h.xs[i + 1] - h.xs[i], d.m_HuaMianXian[i].m_fDy = h.ys[i + 1] - h.ys[i];
  FILE* fp = std::tmpfile();
  CalcOutcome out;
  const int code = RunObserved(&d, fp, nullptr, nullptr, &out);
  const std::string text = slipcal_calc_test::StreamText(fp);
  EXPECT_EQ(code, 101 + 1);
  EXPECT_FALSE(IsResult(out.F)) << out.F;
  EXPECT_EQ(out.message, "注意：迭代" + std::to_string(d.m_DieDai.m_nDieDaiShu) + "次仍未达到1/100的精度 !");
  EXPECT_EQ(text.find("滑动安全系数"), std::string::npos) << text;
}
// The same march on a given polyline whose first segment dips into the slope
// (Morgenstern-Price 2.22, its side forces pushing on every face): where that
// segment's slices bring the march's divisor through 0 the side forces turn
// to a pull, of 6536 kN along a mass of 2751 kN on 1 m slices, where the force
// balance settled on 1.10. Forces beyond the mass's weight are no solution:
// no factor, in the iteration's words, and the other rules still solve the
// surface. Where the forces push on every face and stay below the weight the
// factor stands.
TEST(PolylineBalance, GeneralisedJanbuWhoseMomentMarchPullsTheSlicesApartGivesNoFactor) {
  auto run = [](float width, int method, int rule, FILE* fp, CalcOutcome* out) {
    CSlipcalData_FuZa d = slipcal_calc_test::HomogeneousComplex(20, 10, 21, 10, 25);
    slipcal_calc_test::StillWaterAt(d, -100.0f);
    d.m_bKaoLvShui = 0;
    d.m_nMuBiao = 0, d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0, d.m_nZheXianFangFa = method;
    d.m_nJanbuTiaoJianLi = rule, d.m_bJanbuJianHua = 1, d.m_ZheXianSouSuo.m_bJuBuSouSuo = 0;
    d.m_fTuTiaoKuan = width;
    d.m_fHuaMianX0 = -4, d.m_fHuaMianY0 = 0, d.m_nHuaMianXianShu = 3;
    const float seg[][2] = {{8, -3}, {14, 5}, {8, 8}};
    for (int i = 0; i < 3; ++i) d.m_HuaMianXian[i].m_fDx = seg[i][0], d.m_HuaMianXian[i].m_fDy = seg[i][1];
    d.m_bPrepared = 0;
    d.Prepare();
    const int code = RunObserved(&d, fp, nullptr, nullptr, out);
    return std::make_pair(code, d.m_DieDai.m_nDieDaiShu);
  };
  const struct {
    float width;
    bool factor;
  } cases[] = {{1.0f, false}, {2.0f, true}, {4.0f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE("width " + std::to_string(c.width));
    CalcOutcome mp, rule1;
    run(c.width, 0, 2, nullptr, &mp);
    run(c.width, 3, 1, nullptr, &rule1);
    ASSERT_TRUE(IsResult(mp.F) && IsResult(rule1.F)) << mp.F << " " << rule1.F;
    EXPECT_NEAR(rule1.F, mp.F, 0.02f * mp.F);
    FILE* fp = std::tmpfile();
    CalcOutcome out;
    const auto [code, passes] = run(c.width, 3, 2, fp, &out);
    const std::string text = slipcal_calc_test::StreamText(fp);
    if (!c.factor) {
      EXPECT_EQ(code, 101 + 1);
      EXPECT_FALSE(IsResult(out.F)) << out.F;
      EXPECT_EQ(out.message, "注意：迭代" + std::to_string(passes) + "次仍未达到1/100的精度 !");
      EXPECT_EQ(text.find("滑动安全系数"), std::string::npos) << text;
      continue;
    }
    ASSERT_TRUE(IsResult(out.F)) << code;
    EXPECT_NEAR(out.F, mp.F, 0.06f * mp.F);
    const std::vector<Slice>& r = out.polyline.m_Solve.r.slices;
    ASSERT_GT(r.size(), 3u);
    double weight = 0;
    for (const Slice& q : r) weight += q.W;
    // The rule keeps its side forces negated: every face between two slices pushes.
    for (size_t i = 1; i < r.size(); ++i) {
      EXPECT_LT(r[i].El, 0.0f) << i;
      EXPECT_LT(-r[i].El, weight) << i;
      EXPECT_LT(std::fabs(r[i].Xl), weight) << i;
    }
  }
}
// A horizontal seismic force raised from the slice's base to its centroid has
// a shorter arm to the surface's turning and drives less: Bishop and
// Morgenstern-Price rise with it (+2.1 %, +5.1 % at intensity 3 on 2 m
// slices). The moment-balance rule of generalised Janbu must rise too, with
// its simplified start and without it; it fell (1.51790 -> 1.47546) where its
// shear took the force's moment in the opposite sense to the march's.
TEST(PolylineBalance, GeneralisedJanbuRisesWithTheSeismicForcesPointOfActionAsTheOtherMethods) {
  auto factor = [](int method, bool start, int centroid) {
    CSlipcalData_FuZa d = slipcal_calc_test::HomogeneousComplex(20, 10, 21, 10, 25);
    slipcal_calc_test::StillWaterAt(d, -100.0f);
    d.m_bKaoLvShui = 0, d.m_nLieDu = 3, d.m_bDZZhiXin = centroid;
    d.m_nMuBiao = 0, d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0, d.m_nZheXianFangFa = method;
    d.m_nJanbuTiaoJianLi = 2, d.m_bJanbuJianHua = start, d.m_ZheXianSouSuo.m_bJuBuSouSuo = 0;
    d.m_fTuTiaoKuan = 2;
    d.m_fHuaMianX0 = -4, d.m_fHuaMianY0 = 0, d.m_nHuaMianXianShu = 3;
    const float seg[][2] = {{8, -3}, {14, 5}, {8, 8}};
    for (int i = 0; i < 3; ++i) d.m_HuaMianXian[i].m_fDx = seg[i][0], d.m_HuaMianXian[i].m_fDy = seg[i][1];
    d.m_bPrepared = 0;
    d.Prepare();
    CalcOutcome out;
    EXPECT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out), 1);
    return out.F;
  };
  const float mpBase = factor(0, false, 0), mpCentroid = factor(0, false, 1);
  ASSERT_GT(mpCentroid, mpBase * 1.02f);
  for (const bool start : {false, true}) {
    SCOPED_TRACE(start ? "with the simplified start" : "without it");
    const float base = factor(3, start, 0), centroid = factor(3, start, 1);
    EXPECT_GT(centroid, base * 1.01f) << base << " -> " << centroid;
  }
}
// Generalised Janbu starts from simplified Janbu's side forces, and where that
// pass finds no factor the thrust line's rule still solves: on these two
// slices simplified Janbu never settles, while that rule (which takes its
// shear afresh at each trial) puts the slope at 1.62 whether it starts so or
// not; the failed start is told as it happens, and the solution's reason is
// its own, none. The rules that build on the start's side forces would take
// them from whatever trial it stopped at (0.21 or 0.85 as the limit is 25 or
// 50 iterations, where Bishop gives 1.30): they give no factor, the start's
// reason theirs.
TEST(PolylineBalance, GeneralisedJanbuWhoseSimplifiedStartFindsNoFactor) {
  std::vector<Slice> s = {Block(0, 0, 0.78f, -0.67f, 42.5f, 7.73f, 43.87f),
                          Block(0.78f, -0.67f, 3.42f, 1.73f, 301.3f, 5.45f, 4.37f)};
  s[0].yt1 = 3.33f, s[0].yt2 = 0.79f, s[1].yt1 = 4.3f, s[1].yt2 = 9.25f;
  const float mx = 1.71f, my = 11.73f;
  const slipcal_calc_test::SolveMessagesSet quiet(0);
  float K = -1, lamda = -1;
  const CHuaMian simple = Holding(s, mx, my, Polyline(1));
  EXPECT_EQ(simple.Solve(&K, &lamda), 0);
  EXPECT_EQ(simple.m_nErrorCode, 1);
  const CHuaMian bishop = Holding(s, mx, my, Polyline(2));
  ASSERT_EQ(bishop.Solve(&K, &lamda), 1);
  EXPECT_NEAR(K, 1.30f, 0.01f);
  SolveSettings st = Polyline(3);
  st.janbuRule = 0, st.janbuSimplifiedStart = 0;
  const CHuaMian alone = Holding(s, mx, my, st);
  float F = -1;
  ASSERT_EQ(alone.Solve(&F, &lamda), 1);
  EXPECT_NEAR(F, 1.62f, 0.01f);
  const std::string unsettled = "力方程：λ= 0.000时，迭代50次未收敛，程序终止此次迭代!";
  struct Row {
    int rule, maxIter, solved;
  } rows[] = {{0, 50, 1}, {1, 25, 0}, {1, 50, 0}, {2, 50, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE("rule " + std::to_string(row.rule) + ", " + std::to_string(row.maxIter) + " iterations");
    st.janbuRule = row.rule, st.janbuSimplifiedStart = 1, st.maxIter = row.maxIter;
    const CHuaMian started = Holding(s, mx, my, st);
    G_bShowSolveMessages = 1;
    ClearMessageLog();
    K = -1;
    EXPECT_EQ(started.Solve(&K, &lamda), row.solved);
    G_bShowSolveMessages = 0;
    int told = 0;
    for (const JsMessage& m : MessageLog()) told += m.level == 6;
    EXPECT_EQ(told, 1);
    if (row.solved) {
      EXPECT_EQ(K, F);
      EXPECT_EQ(started.m_nErrorCode, 0);
      EXPECT_TRUE(started.m_Solve.r.message.empty()) << started.m_Solve.r.message;
      EXPECT_EQ(started.m_Solve.r.slices.size(), 2u);
    } else {
      EXPECT_EQ(K, 0.0f);
      EXPECT_EQ(started.m_nErrorCode, 1);
      EXPECT_TRUE(started.m_Solve.r.slices.empty());
    }
    if (row.maxIter == 50) {
      EXPECT_EQ(started.m_Solve.r.message, row.solved ? "" : unsettled);
    }
  }
}

// Both balances of Morgenstern and Price take a trial factor near 0 at a floor
// but never scale the soil's strength down with it: scaled, each residual
// vanished at a factor of 0 on every surface, and a Newton step that fell there
// stayed, so a slope standing at 0.82 by Bishop's method was reported at a
// factor of 0. Two polylines on a weak slope whose lambda steps come near 0:
// the first steps until its balances lie 0.0005 apart (λ 0.5, F 0.644), and at
// λ 0.6 its moment balance runs down to 0: that is no factor, and the solution
// ends there with the moment balance's reason (crossed with that 0, its chord
// gave 0.644 only because the two already lay so close); the second's balances part ever wider (41.2 against
// 35.0 at λ 2.5) and at λ 2.6, worked in single precision as every sum of the
// solution is, its force balance settles at 633 while its moment balance,
// started from 35.0, wanders and never settles, which is its reason. The
// third stands at 1.03 by Bishop's method and 0.77 by Janbu's; its moment
// balance, stepped to λ 0.1, wandered below a factor of 0.00001 and was
// reported at 0: now that balance is told not to converge. The fourth, with the half-sine shear,
// passes trial factors below 0 on its way: taken there at a floor of +0.00001,
// the side forces' strength came out 1e5 times too large with the wrong sign,
// and the balances were made to meet at a factor of 0 (λ 0.2).
TEST(PolylineBalance, TrialFactorsNearZeroAreNoRootOfEitherBalance) {
  struct Row {
    const char* name;
    float c, fai;
    std::vector<float> xs, ys;
    int error;
    float F;
    int halfSine = 0;
  } const rows[] = {
      {"BalancesMeet", 0, 3, {-2.2955f, 4.9250f, 12.1455f, 19.3659f, 26.5864f},
       {0.5f, -6.9117f, -0.3858f, 3.0097f, 15.5f}, 2, kNoSliding},
      {"BalancesPart", 5, 10, {4.4768f, 14.5888f, 24.7007f, 34.8127f, 44.9247f},
       {3.8576f, 2.4495f, 11.4539f, 9.6063f, 15.5f}, 2, kNoSliding},
      {"MomentBalanceFails", 0, 5, {4.8303f, 7.4148f, 9.9993f, 12.5839f, 15.1684f},
       {1.5849f, -8.6136f, -7.8322f, -4.0182f, 15.5f}, 2, kNoSliding},
      {"HalfSineThroughNegativeTrials", 1, 2, {4.8303f, 7.4148f, 9.9993f, 12.5839f, 15.1684f},
       {1.5849f, -8.6136f, -7.8322f, -4.0182f, 15.5f}, 2, kNoSliding, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CSlipcalData_DengHou d = Homogeneous(20, 15, 20.0f, row.c, row.fai);
    d.m_DieDai.m_nTiaoJianLi = row.halfSine ? 2 : 0;
    CTiaoFenFa_DengHou e(&d);
    CHuaMian_ZheXian h = OnItem(d, e, row.xs, row.ys);
    const LEResult bishop = SolvedBy(h, 2, 0);
    ASSERT_TRUE(bishop.converged);
    ASSERT_GT(bishop.F, 0.1f);
    const LEResult r = SolvedBy(h, 0, 0);
    EXPECT_EQ(r.error, row.error) << r.F;
    EXPECT_NEAR(r.F, row.F, 0.001f);
    ASSERT_GE(r.forceF.size(), 2u);
    for (size_t j = 0; j + 1 < r.forceF.size(); ++j) {
      EXPECT_GT(r.forceF[j], 0.1f) << r.lambdas[j];
      EXPECT_GT(r.momentF[j], 0.1f) << r.lambdas[j];
    }
    if (!row.error) {
      EXPECT_NEAR(r.lambda, 0.5f, 0.01f);
      EXPECT_NEAR(r.forceF[5], r.momentF[5], 0.001f);
      EXPECT_NEAR(r.F, r.forceF[5], 0.001f);
    }
  }
}

// The balances turn each base by the angle its slice record gives the book
// and the slice query, and take the moment of its normal force and shear about
// the record's arms (the shear's signed by the side of the base the centre
// stands on): on a base falling to the right the record's angle differs from
// the plain arc tangent in its last bits (and a long base's length from a
// length measured in single precision), and the residuals must come out to
// the bit from the record's own values.
TEST(PolylineBalance, TheBalancesReadEachBaseAsItsRecordHoldsIt) {
  const std::vector<Slice> s = {Block(0, 2, 4, 1.4466f, 150, 10, 25, 20), Block(4, 1.4466f, 8, 5, 120, 12, 28),
                                Block(8, 5, 11, 4.1f, 60, 8, 30), Block(11, 4.1f, 23, 12.5f, 200, 15, 32)};
  const float mx = 3, my = 12;
  for (const float F : {0.8f, 1.3f, 2.1f}) {
    SCOPED_TRACE(F);
    float Rf = 0, Df = 0, Rm = 0, Dm = 0;
    for (const Slice& q : s) {
      const CHuaMianDuan rec = ToHuaMianDuan(q, mx, my);
      const float a = rec.GetAlfa(), l = rec.GetBaseLength();
      const float t = std::tan(q.fai), sa = std::sin(a), ca = std::cos(a);
      const float m = std::max(ca + t / F * sa, 0.2f);
      const float N = std::max((q.W + (q.c * l - q.Ul * t) * -sa / F) / m, q.Ul);
      const float S = q.c * l + (N - q.Ul) * t;
      const float xm = 0.5f * (q.x1 + q.x2), ym = 0.5f * (q.y1 + q.y2);
      const float rT = (xm - mx) * sa - (ym - my) * ca < 0 ? -rec.m_fT_BiLi : rec.m_fT_BiLi;
      Rf += S * ca;
      Df += N * sa;
      Rm += S * rT;
      Dm += q.W * rec.m_fW_BiLi - N * rec.m_fN_BiLi;
    }
    EXPECT_EQ(Holding(s, mx, my, Polyline(1)).ForceResidual(0, F), F * Df - Rf);
    EXPECT_EQ(Holding(s, mx, my, Polyline(2)).MomentResidual(0, F), F * Dm - Rm);
  }
  // The first base falls to the right: its record's angle is not the arc tangent's.
  EXPECT_NE(ToHuaMianDuan(s[0], mx, my).GetAlfa(), std::atan2(s[0].y2 - s[0].y1, s[0].x2 - s[0].x1));
  // The last base's length, measured in single precision, is a digit off its record's.
  EXPECT_NE(ToHuaMianDuan(s[3], mx, my).GetBaseLength(), std::hypot(s[3].x2 - s[3].x1, s[3].y2 - s[3].y1));
}

// Every quantity of the polyline solution is a single-precision float, its
// sums added in that precision step by step: lambda grows by 0.1 a step (its
// eighth step is 0.70000005, where a sum kept in double precision and rounded
// afterwards shows 0.69999999), and a balance's residual adds each slice's
// terms as it goes. Both are summed here in floats, slice by slice, and must
// come out to the bit.
TEST(PolylineBalance, SumsAreAddedInSinglePrecision) {
  CSlipcalData_DengHou d = Homogeneous(20, 15, 20.0f, 5, 10);
  CTiaoFenFa_DengHou e(&d);
  const CHuaMian_ZheXian h = OnItem(d, e, {4.4768f, 14.5888f, 24.7007f, 34.8127f, 44.9247f},
                                    {3.8576f, 2.4495f, 11.4539f, 9.6063f, 15.5f});
  const LEResult r = SolvedBy(h, 0, 0);
  ASSERT_GE(r.lambdas.size(), 20u);
  float lamda = 0;
  for (size_t i = 0; i < r.lambdas.size(); ++i, lamda += 0.1f) EXPECT_EQ(r.lambdas[i], lamda) << i;

  // Simplified Janbu's force residual at lambda 0 on two slices, one with water under its base.
  const std::vector<Slice> s = {Block(0, 0, 4, 2, 150, 10, 25, 20), Block(4, 2, 8, 5, 120, 12, 28)};
  const CHuaMian two = Holding(s, -2, 12, Polyline(1));
  for (const float F : {0.8f, 1.3f, 2.1f}) {
    float R = 0, D = 0;
    for (const Slice& q : s) {
      const float a = std::atan2(q.y2 - q.y1, q.x2 - q.x1), l = std::hypot(q.x2 - q.x1, q.y2 - q.y1);
      const float t = std::tan(q.fai), sa = std::sin(a), ca = std::cos(a);
      const float m = std::max(ca + t / F * sa, 0.2f);
      const float N = std::max((q.W + (q.c * l - q.Ul * t) * -sa / F) / m, q.Ul);
      const float S = q.c * l + (N - q.Ul) * t;
      R += S * ca;
      D += N * sa;
    }
    EXPECT_EQ(two.ForceResidual(0, F), F * D - R) << F;
  }
}

namespace {
// An iterated method starts from the ordinary factor whatever it is: a
// circle the ordinary pass puts at the no-sliding mark is still iterated,
// and the passes the run reports are the ones it made.
TEST(CircleFactor, IteratedMethodsStartFromAnOrdinaryFactorAtTheMark) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 1, 5);
  CTiaoFenFa_DengHou e(&d);
  const float r = std::sqrt(650.0f);
  e.m_nMethod = 0;
  const float ko = e.Get_K(5, 25, r);
  ASSERT_LT(ko, 1.0f);
  // The divisor lifts the ordinary ratio just past the mark.
  d.m_fAnQuanXiShuChuShu = ko / 10001.0f * 0.9999f;
  ASSERT_EQ(e.Get_K(5, 25, r), kNoSliding);
  // Janbu's rules alike: a circle the ordinary method finds at the mark is
  // not one on which the march of the side forces ran to it, and settled
  // there it has nothing to tell, with a book or without.
  const struct {
    int method, rule;
  } cases[] = {{1, 0}, {2, 0}, {2, 1}, {2, 2}};
  for (const auto& c : cases) {
    for (bool book : {false, true}) {
      SCOPED_TRACE(std::to_string(c.method) + " rule " + std::to_string(c.rule) + (book ? " book" : ""));
      d.m_nJanbuTiaoJianLi = c.rule;
      e.m_nMethod = c.method;
      if (book) e.m_fpOut = std::tmpfile();
      ClearMessageLog();
      const float k = e.Get_K(5, 25, r);
      if (book) std::fclose(e.m_fpOut);
      e.m_fpOut = nullptr;
      EXPECT_EQ(k, kNoSliding);
      EXPECT_GE(e.m_nIterations, 1);
      EXPECT_EQ(e.m_bConverged, 1);
      EXPECT_TRUE(MessageLog().empty()) << static_cast<const char*>(MessageLog().front().text);
    }
  }
}
}  // namespace

namespace {
// Where a strip leaves the sliding mass of the circle centred (0, 10) with
// radius 5, and which end it is held towards: across the lower arc twice, from
// the crossing farther from its head to its end; once, towards its end
// farther from the centre; missing the arc, through the vertical sides above
// the centre, left side first, held on the side away from the mass; lying
// along a side, it crosses none.
TEST(CircleStrips, StripLeavesTheMassWhereItsLastCrossingIs) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nJinDaiShu = 1;
  CTiaoFenFa_DengHou e(&d);
  const struct {
    const char* what;
    float hx, hy, ex, ey;
    int n;
    float p[2][4];
  } rows[] = {
      {"twice across the arc", -8, 7, 8, 7, 1, {{4, 7, 8, 7}}},
      {"once, its end nearer the centre", 8, 7, 2, 7, 1, {{4, 7, 8, 7}}},
      {"once, its end farther", 2, 7, 8, 7, 1, {{4, 7, 8, 7}}},
      {"right side, head inside", 3, 12, 8, 12, 1, {{5, 12, 8, 12}}},
      {"right side, head beyond", 8, 12, 3, 12, 1, {{5, 12, 8, 12}}},
      {"left side, head beyond", -8, 12, -2, 12, 1, {{-5, 12, -8, 12}}},
      {"left side, head inside", -2, 12, -8, 12, 1, {{-5, 12, -8, 12}}},
      {"both sides", -8, 12, 8, 12, 2, {{-5, 12, -8, 12}, {5, 12, 8, 12}}},
      {"neither arc nor side", 10, 0, 12, 0, 0, {}},
      {"lying along the left side", -5, 12, -5, 18, 0, {}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    e.m_fJinDaiX1[0] = r.hx, e.m_fJinDaiY1[0] = r.hy, e.m_fJinDaiX2[0] = r.ex, e.m_fJinDaiY2[0] = r.ey;
    float p[2][4] = {};
    ASSERT_EQ(e.JinDaiCrossings(0, 0, 10, 5, p), r.n);
    for (int k = 0; k < r.n; ++k)
      for (int j = 0; j < 4; ++j) EXPECT_NEAR(p[k][j], r.p[k][j], 1e-4f) << k << " " << j;
  }
}

// An arc of the residual force counts a strip only where it crosses inside
// the arc's window of directions: a crossing on the window's upper end counts,
// one on its lower end belongs to the arc before; the window and its sums stay
// with the engine.
TEST(CircleStrips, WindowedStripForcesCountOnlyInsideTheWindow) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nJinDaiShu = 1, d.m_nJinDaiLeiXing = 1;
  d.m_JinDai[0].m_fGaoDu = 5, d.m_JinDai[0].m_fZongChang = 15, d.m_JinDai[0].m_fQingJiao = 15;
  CTiaoFenFa_DengHou e(&d);
  const float xc = 5, yc = 25, r = std::sqrt(650.0f);
  d.CalcJinDaiDuanDian();
  float p[2][4];
  ASSERT_EQ(e.JinDaiCrossings(0, xc, yc, r, p), 1);
  const float a = get_line_angle(xc, yc, p[0][0], p[0][1]);
  float t1 = 0, t2 = 0;
  e.GetJinDaiLi(0, xc, yc, r, p[0][0], p[0][1], p[0][2], p[0][3], &t1, &t2);
  ASSERT_GT(t1, 0.0f);
  const struct {
    float lo, hi;
    bool counts;
  } windows[] = {{a - 0.1f, a + 0.1f, true}, {a - 0.1f, a, true}, {a, a + 0.1f, false}, {a + 0.01f, a + 0.1f, false}};
  for (const auto& w : windows) {
    SCOPED_TRACE(w.lo - a);
    float Pt = -1, Pn = -1;
    EXPECT_EQ(e.Cal_TiaoJinDaiLi(xc, yc, r, w.lo, w.hi, &Pt, &Pn), 1);
    EXPECT_EQ(e.m_fJiaoMin, w.lo);
    EXPECT_EQ(e.m_fJiaoMax, w.hi);
    EXPECT_FLOAT_EQ(Pt, w.counts ? t1 : 0.0f);
    EXPECT_FLOAT_EQ(Pn, w.counts ? t2 : 0.0f);
    EXPECT_EQ(e.m_fJinDaiSum1, Pt);
    EXPECT_EQ(e.m_fJinDaiSum2, Pn);
  }
}
}  // namespace

// A piece of the circle under the ground gives the sums of its own slices,
// worked under the code its rules take: the dump-site code as the
// building-slope code with the dump-site flag (the 2013 edition's earthquake
// force, the older rules), the two slope codes of the water and power
// industries as the rolled earth dam code. The item's code is its own again
// after the piece, also after a piece under none of the circle.
TEST(CirclePieces, APieceGivesItsSlicesSumsUnderTheCodeItIsWorkedAs) {
  const struct {
    int code, as;
  } cases[] = {{0, 0}, {5, 5}, {8, 5}, {3, 3}, {6, 3}, {7, 3}, {1, 1}};
  const float xc = 5, yc = 25, r = 27;
  for (const int method : {0, 1}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "code " << c.code << " method " << method);
      struct Sums {
        std::vector<float> slide, resist;
        float circleSlide = 0, circleResist = 0;
      };
      const auto pieces = [&](int code) {
        CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
        d.m_nGuiFan = code, d.m_nGuiFanBan[5] = 1, d.m_bPaiTuChang = code == 8 || c.code == 8;
        d.m_nLieDu = 1, d.m_fDZAlphaW[0] = 0.06f;
        d.m_bPrepared = 0;
        d.Prepare();
        CTiaoFenFa_DengHou e(&d);
        e.m_nMethod = method;
        e.m_fK = 1.3f;
        e.m_fTuTiaoKuan = 1.0f;
        e.Cal_K(xc, yc, r);
        EXPECT_EQ(d.m_nGuiFan, code);
        EXPECT_EQ(e.m_fDuanLi1 + e.m_fDuanLi2, 0.0f);
        const std::vector<Slice> cut = e.m_vecTiao;
        // The pass's slices go; each piece cuts its own after those counted.
        e.m_vecTiao.clear(), e.m_vecTiaoDi.clear();
        e.m_nTuTiaoNum = 0;
        Sums sums;
        for (const auto& [xa, xb] : std::vector<std::pair<float, float>>(e.m_arcPieces)) {
          const size_t before = e.m_vecTiao.size();
          float slide = -1, resist = -1;
          EXPECT_EQ(e.Cal_TuTiaoLi(xc, yc, r, xa, xb, &slide, &resist), 1);
          EXPECT_EQ(d.m_nGuiFan, code);
          EXPECT_EQ(e.m_nTuTiaoNum, static_cast<int>(e.m_vecTiao.size()));
          EXPECT_GT(e.m_vecTiao.size(), before);
          sums.slide.push_back(slide), sums.resist.push_back(resist);
          sums.circleSlide += slide, sums.circleResist += resist;
          // Reversed, the piece lies under none of the circle.
          slide = resist = -1;
          EXPECT_EQ(e.Cal_TuTiaoLi(xc, yc, r, xb, xa, &slide, &resist), 0);
          EXPECT_EQ(slide, 0.0f);
          EXPECT_EQ(resist, 0.0f);
          EXPECT_EQ(d.m_nGuiFan, code);
        }
        EXPECT_EQ(e.m_vecTiao.size(), cut.size());
        EXPECT_EQ(e.m_vecTiaoDi.size(), method == 1 ? cut.size() : 0u);
        EXPECT_EQ(sums.circleSlide, e.m_fTuXiaHuaLi);
        EXPECT_EQ(sums.circleResist, e.m_fTuKangLi);
        return sums;
      };
      const Sums own = pieces(c.code), as = pieces(c.as);
      ASSERT_GT(own.slide.size(), 1u);
      EXPECT_GT(own.circleSlide, 1.0);
      EXPECT_EQ(own.slide, as.slide);
      EXPECT_EQ(own.resist, as.resist);
    }
  }
}

// While a book is set every pass appends its slices' records to those before
// it; the book's keeper empties them. A Janbu pass's records take the side
// forces of their own slices' boundaries, wherever they stand in the list.
TEST(CirclePieces, PassesWithABookAddTheirRecordsToThoseBefore) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e(&d);
  e.m_fTuTiaoKuan = 1.0f;
  e.m_fK = 1.3f;
  FILE* fp = std::tmpfile();
  ASSERT_NE(fp, nullptr);
  e.m_fpOut = fp;
  e.m_nMethod = 0;
  e.Cal_K(5, 25, 27);
  const size_t n = e.m_vecTuTiao.size();
  ASSERT_GT(n, 10u);
  e.m_nMethod = 2;
  e.m_pJanbuE.resize(n + 1), e.m_pJanbuX.resize(n + 1);
  for (size_t j = 0; j <= n; ++j) e.m_pJanbuE[j] = 2.0f * j, e.m_pJanbuX[j] = 100.0f + j;
  e.Cal_K(5, 25, 27);
  e.m_fpOut = nullptr;
  std::fclose(fp);
  ASSERT_EQ(e.m_vecTuTiao.size(), 2 * n);
  for (size_t i = 0; i < n; ++i) {
    const CHuaMianDuan &first = e.m_vecTuTiao[i], &second = e.m_vecTuTiao[n + i];
    EXPECT_EQ(second.m_fBaseX1, first.m_fBaseX1);
    EXPECT_EQ(second.m_fBaseX2, first.m_fBaseX2);
    EXPECT_EQ(second.m_fX1, 2.0f * i);
    EXPECT_EQ(second.m_fX2, 2.0f * (i + 1));
    EXPECT_EQ(second.m_fE1, 100.0f + i);
    EXPECT_EQ(second.m_fE2, 101.0f + i);
  }
}

// A circle whose lower half runs wholly in the soil closes on both sides:
// every pass with a book carries the side columns (3 c and 7 c) on its own end
// slices, the second pass's records the same as the first's.
TEST(CirclePieces, PassesWithABookCarryTheirSidesOnTheirOwnEndSlices) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 30);
  CTiaoFenFa_DengHou e(&d);
  e.m_fTuTiaoKuan = 0.5f;
  e.m_nMethod = 0;
  FILE* fp = std::tmpfile();
  ASSERT_NE(fp, nullptr);
  e.m_fpOut = fp;
  e.Cal_K(20, 3, 8);
  const size_t n = e.m_vecTuTiao.size();
  e.Cal_K(20, 3, 8);
  e.m_fpOut = nullptr;
  std::fclose(fp);
  ASSERT_GT(n, 10u);
  ASSERT_EQ(e.m_vecTuTiao.size(), 2 * n);
  EXPECT_NEAR(e.m_fDuanLi1, 30.0f, 0.01f);
  EXPECT_NEAR(e.m_fDuanLi2, 70.0f, 0.01f);
  for (size_t i = 0; i < n; ++i) EXPECT_EQ(e.m_vecTuTiao[n + i].m_fT, e.m_vecTuTiao[i].m_fT) << "slice " << i;
  EXPECT_EQ(e.m_vecTuTiao[n].m_fT, e.m_fDuanLi1);
  EXPECT_EQ(e.m_vecTuTiao[2 * n - 1].m_fT, e.m_fDuanLi2);
}

namespace {
// A circle's slices under the dump-site code are those of the building-slope
// code, the earthquake force by that code's edition: with the 2013 edition
// W times the weight coefficient (here 0.06), otherwise importance ×
// combined coefficient × horizontal coefficient × W (1 × 0.25 × 0.1 = 0.025).
TEST(CircleSlices, DumpSiteCodeTakesTheBuildingSlopeEarthquakeForce) {
  const struct {
    int code, edition2013;
    float perWeight;
  } cases[] = {{5, 1, 0.06f}, {8, 1, 0.06f}, {5, 0, 0.025f}, {8, 0, 0.025f}};
  for (const auto& c : cases) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nGuiFan = c.code, d.m_nGuiFanBan[5] = c.edition2013;
    d.m_nLieDu = 1, d.m_fDZAlphaW[0] = 0.06f;
    d.m_bPrepared = 0;
    d.Prepare();
    // The run's check of the item raises the dump-site flag, which keeps the
    // older building-slope rules while the slices are worked as code 5.
    ASSERT_TRUE(d.ValidateJinDai());
    ASSERT_EQ(d.m_bPaiTuChang, c.code == 8 ? 1 : 0);
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 0;
    ASSERT_TRUE(IsResult(e.Get_K(5, 25, 30))) << c.code;
    ASSERT_FALSE(e.m_vecTiao.empty());
    for (const Slice& s : e.m_vecTiao)
      EXPECT_NEAR(s.Q, c.perWeight * s.W, 1e-3f * s.W) << "code " << c.code << " edition " << c.edition2013;
    EXPECT_EQ(d.m_nGuiFan, c.code);
    EXPECT_EQ(d.m_bPaiTuChang, c.code == 8 ? 1 : 0);
  }
}
}  // namespace
// The book's sums as the engineer adds them up in single precision: each
// slice joins its piece's sum in turn, the pieces the circle's, and the
// factor is worked from those sums. On these circles a printed digit sits on
// its rounding edge: summed in double the book showed a total resistance of
// 1792.339 on one and a sliding force of 533.692 on the other.
TEST(CircleFactor, BookSumsAreAddedUpInSinglePrecision) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 18.7f, 12.3f, 23.1f);
  d.m_bPrepared = 0;
  d.Prepare();
  const struct {
    float xc, yc, r;
    const char *factor, *resist, *slide;
  } cases[] = {{2.0f, 21.9f, 25.7f, "1.832", "1792.338", "978.328"},
               {2.7f, 23.2f, 23.7f, "1.628", "869.046", "533.691"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.resist);
    CTiaoFenFa_DengHou e(&d);
    e.m_fTuTiaoKuan = 1.0f;
    e.m_nMethod = 0;
    char factor[32], resist[32], slide[32];
    std::snprintf(factor, sizeof factor, "%.3f", e.Cal_K(c.xc, c.yc, c.r));
    std::snprintf(resist, sizeof resist, "%.3f", e.m_fZongKangLi);
    std::snprintf(slide, sizeof slide, "%.3f", e.m_fZongXiaHuaLi);
    EXPECT_STREQ(factor, c.factor);
    EXPECT_STREQ(resist, c.resist);
    EXPECT_STREQ(slide, c.slide);
  }
}

// Under total stresses the seepage force takes no part in a circle's slices
// by the general rules (the saturated weight holds what the flow does), and
// the rows state the force each slice took: with the option on they are the
// same, row for row, as with it off, by the ordinary method, Bishop's and
// Janbu's, the water a metre under the face or rising from still water 3 m
// deep over the toe (the general code: the only one whose page leaves the
// option to both stress forms). By effective stresses the same slices take
// the flow's force. Stated as the flow gives it, the face's slices showed up
// to 32 kN beside a sliding force holding none of it.
TEST(CircleSlices, RowsUnderTotalStressesStateTheSeepageForceTheSlicesTook) {
  for (const bool toe : {false, true})
    for (const int method : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "toe " << toe << " method " << method);
      auto rows = [&](int total, bool force, float* K) {
        CSlipcalData_DengHou d = SeepingSlope(force);
        d.m_bZongYingLi = total, d.m_bWaiCeJingShuiYa = 1;
        if (toe) {
          // Still water 3 m deep in front, the line rising from it to the
          // face at (12, 6) and level behind.
          d.m_fShuiXianY0 = 3;
          d.m_ShuiXian[0].m_fDx = 108, d.m_ShuiXian[1].m_fDx = 12, d.m_ShuiXian[1].m_fDy = 5;
          d.m_fPoWaiShuiWei = 3;
        }
        d.m_bPrepared = 0;
        d.Prepare();
        CTiaoFenFa_DengHou e(&d);
        e.m_nMethod = method;
        e.m_fTuTiaoKuan = 1.0f;
        *K = e.Get_K(5, 25, 27);
        FILE* fp = std::tmpfile();
        e.m_fpOut = fp;
        e.m_fK = *K;
        e.Cal_K(5, 25, 27);
        e.m_fpOut = nullptr;
        return slipcal_calc_test::StreamText(fp);
      };
      float K[2] = {0, 0}, Ke = 0;
      const std::string on = rows(1, true, &K[1]), off = rows(1, false, &K[0]);
      ASSERT_TRUE(IsResult(K[0]));
      EXPECT_EQ(K[1], K[0]);
      EXPECT_GT(std::count(off.begin(), off.end(), '\n'), 20);
      EXPECT_EQ(on, off);
      // The tenth figure of each row is its seepage force.
      std::istringstream effective(rows(0, true, &Ke));
      double seepage = 0;
      for (std::string line; std::getline(effective, line);) {
        std::istringstream figures(line);
        double v[10] = {};
        for (double& x : v) figures >> x;
        if (figures) seepage += v[9];
      }
      EXPECT_GT(seepage, 100.0);
    }
}

namespace {
// A ground point on the straight face or the flat crest changes nothing of the
// slope, only where the slices are cut: at `delta` past the face's middle or
// the crest's edge it cuts a slice `delta` wide there.
CSlipcalData_DengHou SlopeCutBy(bool onCrest, float delta, int water) {
  CSlipcalData_DengHou d = slipcal_calc_test::Homogeneous(20, 10, 21, 10, 25);
  for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fBaoHeZhongDu = 22.0f;
  d.m_nPoXianShu = 3;
  if (onCrest) {
    d.m_PoXian[0].m_fDx = 20, d.m_PoXian[0].m_fDy = 10;
    d.m_PoXian[1].m_fDx = delta, d.m_PoXian[1].m_fDy = 0;
    d.m_PoXian[2].m_fDx = 100.0f - delta, d.m_PoXian[2].m_fDy = 0;
  } else {
    const float x = 10.0f + delta;
    d.m_PoXian[0].m_fDx = x, d.m_PoXian[0].m_fDy = 0.5f * x;
    d.m_PoXian[1].m_fDx = 20.0f - x, d.m_PoXian[1].m_fDy = 10.0f - 0.5f * x;
    d.m_PoXian[2].m_fDx = 100, d.m_PoXian[2].m_fDy = 0;
  }
  for (int i = 0; i < 3; ++i) d.m_PoXian[i].m_nChaoZaiShu = 0;
  if (water) {
    // Still water 5 m deep in the soil and outside the face, its push counted.
    d.m_bKaoLvShui = 1, d.m_nShuiXianShu = 1;
    d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = 5;
    d.m_ShuiXian[0].m_fDx = 400, d.m_ShuiXian[0].m_fDy = 0;
    d.m_bWaiCeJingShuiYa = 1, d.m_fPoWaiShuiWei = 5;
  }
  d.m_nGuiFan = 0, d.m_nGongQi = 0, d.m_nYuanHuFangFa = 2;
  d.UpdateOptionFlags();
  d.CheckOptions();
  d.m_bZongYingLi = water == 2;
  d.m_bBuKaoLvShenTouLi = 1;
  d.m_bPrepared = 0;
  d.Prepare();
  return d;
}
}  // namespace

// Janbu's factor is the slope's, not the slice layout's: a point on the
// crest cutting a slice a hair wider than a tenth of the half-metre slices
// gave the marching rule 14 % more (drowned, by total stress: 2.2293 at
// 50 mm, 2.5442 at 50.005 mm). Between one and two tenths the slice goes over
// from its neighbour's shear rate to its own arm, without a step at either end.
TEST(JanbuCircle, SliceCutByAGroundPointGoesOverToItsOwnArmWithoutAStep) {
  const float r = std::sqrt(650.0f), tenth = 0.05f;
  const char* waters[] = {"dry", "still water, effective stress", "still water, total stress"};
  for (const bool onCrest : {false, true})
    for (int water = 0; water < 3; ++water)
      for (const int rule : {0, 1, 2})
        for (const int simple : {0, 1})
          for (const float edge : {tenth, 2.0f * tenth}) {
            SCOPED_TRACE(testing::Message() << (onCrest ? "crest, " : "face, ") << waters[water] << ", rule " << rule
                                            << (simple ? ", simplified" : "") << ", slice " << edge);
            auto K = [&](float delta) {
              CSlipcalData_DengHou d = SlopeCutBy(onCrest, delta, water);
              d.m_nJanbuTiaoJianLi = rule, d.m_bJanbuJianHua = simple;
              CTiaoFenFa_DengHou e(&d);
              e.m_nMethod = 2;
              e.m_fTuTiaoKuan = 0.5f;
              return e.Get_K(5, 25, r);
            };
            const float narrower = K(0.9999f * edge), wider = K(1.0001f * edge);
            ASSERT_TRUE(narrower < kNoResult && wider < kNoResult) << narrower << " " << wider;
            EXPECT_NEAR(wider, narrower, 2e-4f * narrower);
          }
}

// Stage 1 keeps the normals stage 0 found and gives back its shear, on a
// slice going over between the two forms too: the coupled rule read its
// shear there off the whole normal by the arm and lost 5.5 of 11.5 kN on
// a crest slice 75 mm wide, which the simplified factor closes with.
TEST(JanbuCircle, StageOneGivesBackTheShearOnASliceGoingOverToItsArm) {
  const float r = std::sqrt(650.0f);
  for (const int rule : {0, 1, 2})
    for (const float delta : {0.06f, 0.075f, 0.09f}) {
      SCOPED_TRACE(testing::Message() << "rule " << rule << ", slice " << delta);
      CSlipcalData_DengHou d = SlopeCutBy(true, delta, 0);
      d.m_nJanbuTiaoJianLi = rule, d.m_bJanbuJianHua = 1;
      CTiaoFenFa_DengHou e(&d);
      e.m_nMethod = 2;
      e.m_fTuTiaoKuan = 0.5f;
      const float K = e.Get_K(5, 25, r);
      ASSERT_LT(K, kNoResult);
      const size_t n = e.m_vecTiao.size();
      bool cut = false;
      for (const Slice& s : e.m_vecTiao) cut = cut || std::fabs(s.x2 - s.x1 - delta) < 1e-4f;
      ASSERT_TRUE(cut);
      e.m_fK = K;
      std::vector<float> H, E;
      e.m_nJanbuStage = 0;
      ASSERT_EQ(e.Cal_Janbu_E(5, 25, r, static_cast<int>(n), H, E), 1);
      float hmax = 0;
      for (float h : H) hmax = std::max(hmax, std::fabs(h));
      ASSERT_GT(hmax, 10.0f);
      std::vector<float> H1(n + 1, 0.0f), E1 = E;
      e.m_nJanbuStage = 1;
      e.Cal_Janbu_E(5, 25, r, static_cast<int>(n), H1, E1);
      for (size_t j = 0; j + 1 < n; ++j) EXPECT_NEAR(H1[j], H[j], 1e-3f * hmax) << j;
    }
}
