// The straight slip-surface engine: the plane's end, the wedge's strips, the
// factor and the searches over angles and heights.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "calc/plane_engine.h"
#include "calc_fixture.h"
#include "observed_run.h"

using namespace slipcal;
using slipcal_calc_test::Homogeneous;
using slipcal_calc_test::HomogeneousInclined;
using slipcal_calc_test::SeepingSlope;

namespace {

// A slope of 10 m rising over 20 m, then level.
CSlipcalData_DengHou Slope(float c = 10.0f, float fai = 20.0f) { return Homogeneous(20.0f, 10.0f, 20.0f, c, fai); }

// The engine without soil answers 10 kPa and 20 degrees and loads nothing;
// a kind copies the item's straight-line settings and its ground, framed
// 1000 m out at both ends.
TEST(PlaneEngine, KindCopiesTheItemsPlaneSettingsAndGround) {
  CSlipcalData_DengHou d = Slope();
  CXiaHuaLiBase bare(&d);
  EXPECT_EQ(bare.m_nZhiXianMuBiao, 2);
  EXPECT_FLOAT_EQ(bare.m_fPoLieJiaoDu, 30.0f);
  EXPECT_FLOAT_EQ(bare.GetC(3, 1), 10.0f);
  EXPECT_FLOAT_EQ(bare.GetFai(3, 1), 20.0f);
  CWDTuTiaoLi rec;
  for (float& v : rec.v) v = 5.0f;
  bare.GetTuTiaoHeZai(0, 0, 1, 1, &rec);
  for (float v : rec.v) EXPECT_EQ(v, 0.0f);
  d.m_nZhiXianMuBiao = 1, d.m_fPoLieDianGao = 2.5f, d.m_fPoLieJiao = 35.0f;
  d.m_fYBuChang = 0.25f, d.m_fJiaoBuChang = 2.0f, d.m_fJiaoMin = 12.0f, d.m_fJiaoMax = 60.0f;
  CXiaHuaLi_DengHou e(&d);
  EXPECT_EQ(e.m_nZhiXianMuBiao, 1);
  EXPECT_FLOAT_EQ(e.m_fPoLieGaoDu, 2.5f);
  EXPECT_FLOAT_EQ(e.m_fPoLieJiaoDu, 35.0f);
  EXPECT_FLOAT_EQ(e.m_fGaoDuBuChang, 0.25f);
  EXPECT_FLOAT_EQ(e.m_fJiaoDuBuChang, 2.0f);
  EXPECT_FLOAT_EQ(e.m_fJiaoDuMin, 12.0f);
  EXPECT_FLOAT_EQ(e.m_fJiaoDuMax, 60.0f);
  ASSERT_EQ(e.m_nPoXianNum, 5);
  const float xs[] = {-1000, 0, 20, 120, 1120}, ys[] = {0, 0, 10, 10, 10};
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(e.m_fPoXianX[i], xs[i]) << i;
    EXPECT_FLOAT_EQ(e.m_fPoXianY[i], ys[i]) << i;
  }
}

// The break list keeps no two values within 0.01 mm.
TEST(PlaneEngine, BreaksStaySortedWithoutNearDuplicates) {
  CSlipcalData_DengHou d = Slope();
  CXiaHuaLi_DengHou e(&d);
  for (float x : {5.0f, 1.0f, 3.0f}) EXPECT_EQ(e.AddFenJieX(x), 1);
  EXPECT_EQ(e.AddFenJieX(3.000009f), 0);
  EXPECT_EQ(e.AddFenJieX(3.00002f), 1);
  EXPECT_EQ(e.m_arrFenJieX, (std::vector<float>{1.0f, 3.0f, 3.00002f, 5.0f}));
}

// A plane ends where it meets the ground farthest in; one that meets none
// ends at the far end of the ground at its own height there.
TEST(PlaneEngine, PlaneEndsOnTheGroundOrAtItsFarEnd) {
  CSlipcalData_DengHou d = Slope();
  CXiaHuaLi_DengHou e(&d);
  float x = 0, y = 0;
  // From the toe at 20 degrees, under the face (26.57): out through the crest.
  EXPECT_EQ(e.IntersectSlipLine(0, 0, 20, &x, &y), 1);
  EXPECT_NEAR(y, 10.0f, 1e-4f);
  EXPECT_NEAR(x, 10.0f / std::tan(20 / 57.29578f), 1e-3f);
  // Dipping into the ground from the toe: it never comes out.
  EXPECT_EQ(e.IntersectSlipLine(0, 0, -5, &x, &y), 0);
  EXPECT_FLOAT_EQ(x, 1120.0f);
  EXPECT_NEAR(y, -1120.0f * std::tan(5 / 57.29578f), 1e-2f);
}

// A ground segment counts where it lies above the plane, clipped to the plane.
TEST(PlaneEngine, GroundAboveThePlaneGivesTheStripsRange) {
  CSlipcalData_DengHou d = Slope();
  CXiaHuaLi_DengHou e(&d);
  const float bx = 10.0f / std::tan(20 / 57.29578f), by = 10.0f;
  struct Case {
    float px, py, qx, qy;
    int got;
    float xs, xe;
  } cases[] = {
      {0, 0, 20, 10, 1, 0, 20},           // the face, from the plane's start
      {20, 10, 120, 10, 1, 20, bx},       // the crest, up to where the plane leaves it
      {-10, 0, 0, 0, 0, 0, 0},            // in front of the toe: before the plane
      {bx + 1, 10, 120, 10, 0, 0, 0},     // beyond the plane's end
      {5, -5, 10, -5, 0, 0, 0},           // under the plane
  };
  for (const Case& c : cases) {
    float xs = -1, xe = -1;
    EXPECT_EQ(e.Get_HuaMianDuan(0, 0, bx, by, c.px, c.py, c.qx, c.qy, &xs, &xe), c.got) << c.px;
    if (c.got) {
      EXPECT_NEAR(xs, c.xs, 1e-3f) << c.px;
      EXPECT_NEAR(xe, c.xe, 1e-3f) << c.px;
    }
  }
}

// Each strip of a plane leaves its record: on the plane and under the ground,
// the strength of its base in radians, its weight adding up to the wedge's,
// the seismic forces, and in the normal-force field the base's normal stress
// times its length (the weight and, where the data takes it, the vertical
// seismic force, turned onto the base). The records of every plane stay.
TEST(PlaneEngine, EveryStripLeavesItsRecord) {
  for (int vertical : {0, 1}) {
    SCOPED_TRACE(vertical ? "vertical seismic force taken" : "no vertical seismic force");
    CSlipcalData_DengHou d = Slope(10.0f, 20.0f);
    d.m_nLieDu = 2, d.m_bShuXiangDiZhen = vertical;
    CXiaHuaLi_DengHou e(&d);
    const float a = 20.0f / 57.29578f;
    float bx = 0, by = 0;
    e.IntersectSlipLine(0, 0, 20.0f, &bx, &by);
    e.Cal_K(0, 0, bx, by);
    const size_t n = e.m_vecTuTiao.size();
    ASSERT_GE(n, 2u);
    const float area = 0.5f * std::fabs(20.0f * by - 10.0f * bx);
    double weight = 0;
    for (size_t i = 0; i < n; ++i) {
      const CHuaMianDuan& s = e.m_vecTuTiao[i];
      EXPECT_EQ(s.m_fTopX1, s.m_fBaseX1);
      EXPECT_EQ(s.m_fTopX2, s.m_fBaseX2);
      EXPECT_NEAR(s.m_fBaseY1, s.m_fBaseX1 * std::tan(a), 1e-4) << i;
      EXPECT_NEAR(s.m_fBaseY2, s.m_fBaseX2 * std::tan(a), 1e-4) << i;
      EXPECT_FLOAT_EQ(s.m_fTopY1, d.Get_XsY(s.m_fTopX1, 1));
      EXPECT_FLOAT_EQ(s.m_fTopY2, d.Get_XsY(s.m_fTopX2, 0));
      if (i) {
        EXPECT_EQ(s.m_fBaseX1, e.m_vecTuTiao[i - 1].m_fBaseX2) << i;
      }
      EXPECT_FLOAT_EQ(s.m_fC, 10.0f);
      EXPECT_FLOAT_EQ(s.m_fFai, 20.0f / 57.29578f);
      EXPECT_GT(s.m_fQ, 0.0f);
      EXPECT_EQ(s.m_fQv > 0.0f, vertical == 1) << i;
      EXPECT_EQ(s.m_fPx, 0.0f);
      EXPECT_EQ(s.m_fPy, 0.0f);
      const float load = s.m_fW + s.m_fQv;
      EXPECT_NEAR(s.m_fN, load * std::cos(a), 1e-3f * load) << i;
      weight += s.m_fW;
    }
    EXPECT_NEAR(weight, 20.0f * area, 0.002f * weight);
    e.Cal_K(0, 0, bx, by);
    EXPECT_EQ(e.m_vecTuTiao.size(), 2 * n);
  }
}

// The wedge is summed strip by strip: each strip asks the item its own loads,
// then the soil at its base's middle, before the next strip asks anything.
TEST(PlaneEngine, EachStripAsksItsLoadsThenItsSoil) {
  struct Asking : CXiaHuaLi_DengHou {
    using CXiaHuaLi_DengHou::CXiaHuaLi_DengHou;
    std::string asked;
    int GetTuTiaoHeZai(float x1, float y1, float x2, float y2, CWDTuTiaoLi* rec) override {
      asked += 'L';
      return CXiaHuaLi_DengHou::GetTuTiaoHeZai(x1, y1, x2, y2, rec);
    }
    float GetC(float x, float y) override {
      asked += 'c';
      return CXiaHuaLi_DengHou::GetC(x, y);
    }
    float GetFai(float x, float y) override {
      asked += 'f';
      return CXiaHuaLi_DengHou::GetFai(x, y);
    }
  };
  CSlipcalData_DengHou d = Slope(10.0f, 20.0f);
  Asking e(&d);
  float bx = 0, by = 0;
  e.IntersectSlipLine(0, 0, 20.0f, &bx, &by);
  e.Cal_K(0, 0, bx, by);
  const size_t n = e.m_vecTuTiao.size();
  ASSERT_GE(n, 2u);
  std::string expected;
  for (size_t i = 0; i < n; ++i) expected += "Lcf";
  EXPECT_EQ(e.asked, expected);
  // A block's own strength left set by the residual thrust is not a plane's:
  // its strips still stand on the soil.
  const float K = e.Cal_K(0, 0, bx, by);
  e.m_bGuDingCFai = 1, e.m_fGuDingC = 0.0f, e.m_fGuDingFai = 0.0f;
  e.asked.clear();
  EXPECT_EQ(e.Cal_K(0, 0, bx, by), K);
  EXPECT_EQ(e.asked, expected);
}

// Outside water standing on the face loads the strips as water, not as extra
// forces: with no surcharge, the extra forces the records keep are none.
TEST(PlaneEngine, StripRecordsKeepTheExtraForcesWithoutTheOutsideWater) {
  CSlipcalData_DengHou d = Slope(10.0f, 20.0f);
  d.m_bKaoLvShui = 1, d.m_bWaiCeJingShuiYa = 1;
  slipcal_calc_test::StillWaterAt(d, 4);
  CXiaHuaLi_DengHou e(&d);
  float bx = 0, by = 0;
  e.IntersectSlipLine(0, 0, 20.0f, &bx, &by);
  e.Cal_K(0, 0, bx, by);
  ASSERT_FALSE(e.m_vecTuTiao.empty());
  double wet = 0;
  for (const CHuaMianDuan& s : e.m_vecTuTiao) {
    CWDTuTiaoLi rec;
    e.GetTuTiaoHeZai(s.m_fBaseX1, s.m_fBaseY1, s.m_fBaseX2, s.m_fBaseY2, &rec);
    wet += std::fabs(rec.v[11]) + std::fabs(rec.v[12]);
    EXPECT_NEAR(s.m_fPx, 0.0f, 1e-3f) << s.m_fBaseX1;
    EXPECT_NEAR(s.m_fPy, 0.0f, 1e-3f) << s.m_fBaseX1;
  }
  EXPECT_GT(wet, 10.0) << "the fixture stands water on the face";
}

// The wedge of a dry homogeneous slope above a plane through the toe: one
// rigid body, factor (c L + W cos a tan f) / (W sin a) by hand; a divisor of
// nothing divides by 0.0001; a plane with no soil above it does not slide.
TEST(PlaneEngine, WedgeFactorAgreesWithTheHandSum) {
  CSlipcalData_DengHou d = Slope(10.0f, 20.0f);
  CXiaHuaLi_DengHou e(&d);
  const float a = 20.0f / 57.29578f;
  float bx = 0, by = 0;
  e.IntersectSlipLine(0, 0, 20.0f, &bx, &by);
  const float K = e.Cal_K(0, 0, bx, by);
  // The wedge between the face (26.57) up to the crest and the plane.
  const float L = std::hypot(bx, by);
  const float area = 0.5f * std::fabs(20.0f * by - 10.0f * bx);
  const float W = 20.0f * area;
  const float hand = (10.0f * L + W * std::cos(a) * std::tan(20.0f / 57.29578f)) / (W * std::sin(a));
  EXPECT_NEAR(K, hand, 0.002f * hand);
  EXPECT_NEAR(e.m_fTuXiaHuaLi, W * std::sin(a), 0.002f * W);
  d.m_fAnQuanXiShuChuShu = 0.0f;
  EXPECT_NEAR(e.Cal_K(0, 0, bx, by), std::min(10001.0f, K / 0.0001f), 1.0f);
  d.m_fAnQuanXiShuChuShu = 1.0f;
  // Above the slope altogether: nothing slides.
  EXPECT_EQ(e.Cal_K(-5, 20, 200, 20), kNoSliding);
}

// The book's figures as the engineer adds them up in single precision: each
// strip's terms join its forces one by one, and the wedge's sums and factor
// stay in single precision. On these planes a printed digit sits on its
// rounding edge: summed in double the book showed 2.872, 3.464 and a strip's
// resisting force of 199.58.
TEST(PlaneEngine, BookFiguresAreAddedUpInSinglePrecision) {
  auto coded = [](auto d, int code, int quake) {
    d.m_nGuiFan = code, d.m_nGongQi = 0, d.m_nLieDu = quake, d.m_bShuXiangDiZhen = quake ? 1 : 0;
    d.m_bPrepared = 0;
    d.Prepare();
    return d;
  };
  CSlipcalData_FuZa layers = coded(slipcal_calc_test::HomogeneousComplex(23, 11.7f, 19.6f, 14.2f, 21.9f), 0, 0);
  CSlipcalData_DengHou quake = coded(Homogeneous(20, 10, 18.7f, 12.3f, 23.1f), 0, 2),
                       byPeriod = coded(Homogeneous(20, 10, 18.7f, 12.3f, 23.1f), 1, 2);
  const struct {
    CSlipcalData* d;
    float h, angle;
    const char *factor, *row;
  } cases[] = {{&layers, 3.0f, 15.5f, "2.871", nullptr},
               {&quake, 4.25f, 10.0f, "3.465", nullptr},
               {&byPeriod, 0.75f, 19.0f, "2.343", "20.000 28.364 12.300 23.100  225.22    0.00   11.26    0.00    0.00    "
                                               "0.00   85.19  199.59    3.75\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.factor);
    std::unique_ptr<CXiaHuaLiBase> e = MakePlaneEngine(c.d);
    const float x0 = PlaneFaceX(*c.d, c.h);
    float bx = 0, by = 0;
    e->IntersectSlipLine(x0, c.h, c.angle, &bx, &by);
    FILE* book = std::tmpfile();
    e->m_fpOut = book;
    char factor[32];
    std::snprintf(factor, sizeof factor, "%.3f", e->Cal_K(x0, c.h, bx, by));
    e->m_fpOut = nullptr;
    const std::string table = slipcal_calc_test::StreamText(book);
    EXPECT_STREQ(factor, c.factor);
    if (c.row) {
      EXPECT_NE(table.find(c.row), std::string::npos) << table;
    }
  }
}

// A pull out of the slope opens a strip's sliding force, and the seepage,
// weight and seismic terms join it one by one: on these strips (a pull of
// 46.25 and 40.25 kN, 29 and 32 degrees) the row shows 163.31 and 95.06, the
// hand sum's 163.314995 and 95.064999; the terms added together first and
// then to the pull showed 163.32 and 95.07.
TEST(PlaneEngine, APullOutOfTheSlopeOpensTheStripsSlidingForce) {
  struct Loaded : CXiaHuaLi_DengHou {
    using CXiaHuaLi_DengHou::CXiaHuaLi_DengHou;
    float W = 0, Px = 0, Eh = 0;
    int GetTuTiaoHeZai(float, float, float, float, CWDTuTiaoLi* rec) override {
      *rec = CWDTuTiaoLi();
      rec->v[0] = W, rec->v[2] = Eh, rec->v[5] = Px;
      return 1;
    }
  };
  const struct {
    float angle, W, Px, Eh;
    const char* row;
  } cases[] = {{29, 232.5f, -46.25f, 11.6f,
                " 1.000  5.000 10.000 20.000  232.50    0.00   11.60    0.00  -46.25    0.00  163.31  109.54    0.00\n"},
               {32, 106.5f, -40.25f, 5.3f,
                " 1.000  5.000 10.000 20.000  106.50    0.00    5.30    0.00  -40.25    0.00   95.06   71.25    0.00\n"}};
  for (const auto& c : cases) {
    CSlipcalData_DengHou d = Slope();
    Loaded e(&d);
    e.W = c.W, e.Px = c.Px, e.Eh = c.Eh;
    const float a = c.angle / 57.2957763671875f;
    FILE* book = std::tmpfile();
    e.m_fpOut = book;
    float t = 0, r = 0;
    ASSERT_EQ(e.Cal_TuTiaoLi(0, 0, 10 * std::cos(a), 10 * std::sin(a), 1, 5, &t, &r), 1);
    e.m_fpOut = nullptr;
    EXPECT_EQ(slipcal_calc_test::StreamText(book), c.row);
  }
}

// The angles tried: from the least by the step, the largest only when the
// range is no whole number of steps, at most a thousand; the heights: the
// range in whole steps, both ends tried.
TEST(PlaneEngine, SearchesTryTheirAnglesAndHeights) {
  struct Case {
    float amin, amax, step;
    int n;
    float last;
  } cases[] = {{10, 80, 1, 70, 79}, {10, 80, 3, 24, 79}, {0, 80, 0.05f, 1000, 49.95f}};
  for (const Case& c : cases) {
    CSlipcalData_DengHou d = Slope();
    d.m_fJiaoMin = c.amin, d.m_fJiaoMax = c.amax, d.m_fJiaoBuChang = c.step;
    CXiaHuaLi_DengHou e(&d);
    float angle = -1;
    const float K = e.SearchJiaoDu(5.0f, &angle);
    EXPECT_EQ(e.m_nJiaoDuNum, c.n) << c.step;
    EXPECT_NEAR(e.m_fJiaoDu[c.n - 1], c.last, 1e-3f) << c.step;
    // The least factor found over them, with its angle.
    float least = 1e10f;
    for (int i = 0; i < c.n; ++i) least = std::min(least, e.m_fJiaoDuK[i]);
    EXPECT_EQ(K, least);
    EXPECT_GE(angle, c.amin);
  }
  CSlipcalData_DengHou d = Slope();
  d.m_fYBuChang = 0.5f, d.m_fJiaoMin = 10, d.m_fJiaoMax = 40, d.m_fJiaoBuChang = 5;
  CXiaHuaLi_DengHou e(&d);
  float h = -1, angle = -1;
  const float K = e.SearchGaoDu(&h, &angle);
  EXPECT_EQ(e.m_nGaoDuNum, 20);
  EXPECT_FLOAT_EQ(e.m_fGaoDu[0], 0.0f);
  EXPECT_FLOAT_EQ(e.m_fGaoDu[20], 10.0f);
  EXPECT_LT(K, kNoSliding);
  EXPECT_EQ(K, e.m_fKMin);
  EXPECT_GE(e.m_fKMax, e.m_fKMin);
}

using Ground = std::initializer_list<std::array<float, 2>>;
// An item of any kind on a ground of its own: its segments (dx, dy) from the
// toe, each of the first segment's soil and without surcharges.
template <class Data>
Data Regrounded(Data d, Ground segments) {
  d.m_nPoXianShu = 0;
  for (const auto& s : segments) {
    CWDPoXian& p = d.m_PoXian[d.m_nPoXianShu++];
    p = d.m_PoXian[0], p.m_fDx = s[0], p.m_fDy = s[1], p.m_nChaoZaiShu = 0;
  }
  d.m_bPrepared = 0;
  d.Prepare();
  return d;
}
// The slope of Slope() on a ground of its own.
CSlipcalData_DengHou OnGround(Ground segments, float c, float fai = 20.0f) { return Regrounded(Slope(c, fai), segments); }
// A ditch 0.3 m deep and 2 m wide before a face of dy over 2 dy; a channel
// 3 m deep with a bottom 2 m wide before a face of 13 m over 26 m; the ground
// under the toe only behind the crest of a face of dy over 2 dy, 1 m lower.
CSlipcalData_DengHou Ditch(float c, float dy = 10.0f) {
  return OnGround({{1, -0.3f}, {1, 0.3f}, {2 * dy, dy}, {100, 0}}, c);
}
CSlipcalData_DengHou Channel(float c) { return OnGround({{0.5f, -3}, {2, 0}, {26, 13}, {100, 0}}, c); }
CSlipcalData_DengHou BehindTheCrest(float c, float dy = 10.0f) {
  return OnGround({{2 * dy, dy}, {5, 0}, {10, -dy - 1}, {100, 0}}, c);
}

// Equal factors keep the later plane: over an upright face 10 m high every
// plane cuts one strip from the face, and with the same loads on every strip
// the factor depends on the angle alone (c = 0: tan 20 / tan a, least at the
// last angle) or on nothing (a pull out of the slope and no weight: 0 at
// every angle). The search answers the highest height that cuts soil, 9.5 m
// (10 m starts on the crest and cuts none), and the last angle, 35.
TEST(PlaneEngine, EqualFactorsKeepTheLaterHeightAndAngle) {
  struct Loaded : CXiaHuaLi_DengHou {
    using CXiaHuaLi_DengHou::CXiaHuaLi_DengHou;
    float W = 0, Px = 0;
    int GetTuTiaoHeZai(float, float, float, float, CWDTuTiaoLi* rec) override {
      *rec = CWDTuTiaoLi();
      rec->v[0] = W, rec->v[5] = Px;
      return 1;
    }
  };
  const struct Case {
    float W, Px, K;
  } cases[] = {{100.0f, 0.0f, std::tan(20.0f / 57.29578f) / std::tan(35.0f / 57.29578f)}, {0.0f, -100.0f, 0.0f}};
  for (const Case& c : cases) {
    CSlipcalData_DengHou d = OnGround({{0, 10}, {100, 0}}, 0.0f);
    d.m_fYBuChang = 0.5f, d.m_fJiaoMin = 10, d.m_fJiaoMax = 40, d.m_fJiaoBuChang = 5;
    Loaded e(&d);
    e.W = c.W, e.Px = c.Px;
    float h = -1, angle = -1;
    const float K = e.SearchGaoDu(&h, &angle);
    ASSERT_EQ(e.m_nGaoDuNum, 20) << c.W;
    EXPECT_GT(e.m_fGaoDuK[20], 10000.0f) << c.W;
    for (int i = 1; i < 20; ++i) EXPECT_EQ(e.m_fGaoDuK[i], e.m_fGaoDuK[0]) << c.W << " at " << e.m_fGaoDu[i];
    EXPECT_NEAR(K, c.K, 1e-4f) << c.W;
    EXPECT_FLOAT_EQ(h, 9.5f) << c.W;
    EXPECT_FLOAT_EQ(angle, 35.0f) << c.W;
    EXPECT_EQ(e.m_fKMin, K) << c.W;
    EXPECT_EQ(e.m_fKMax, K) << c.W;
  }
}

// A strip corner on the ground of a channel has no soil above it: the air
// between the channel and the toe's level weighs nothing. By hand (gamma 20):
// from the face's foot (2.5, -3) to (10.742, 0), under 1.121 m of ground at
// its right side, 8.242 x (0 + 22.42) / 2 = 92.4 kN (not 339.7 with 3 m of
// air on its left); from the bank at (6.5, -1) to (10.5, 0), 4 x (0 + 20) / 2;
// a corner 1 m under the bed keeps its 1 m; a right corner on the far bank;
// a left corner on the 6:1 drop, over 0.5 m at (0.5, -3.5): 0.25 x 10 / 2
// (not below 0). On a bank falling 1 in 10 from the toe, a corner a hair
// above the ground has nothing over it either: the strip to a corner on the
// ground weighs 0 (not the 0.5 m of air to the toe's level, nor less than
// nothing). A drain with upright sides 3 m deep from x 5 to 7: a strip 1 m
// under its bed from its left wall's foot weighs 1 m of soil both sides, one
// beside the wall 4 m. The inclined layers, each of the one soil, weigh each
// side in the column at its own x and give the same.
TEST(PlaneEngine, StripWeightUnderAChannelCountsNoAir) {
  const Ground channel = {{0.5f, -3}, {2, 0}, {26, 13}, {100, 0}},
               falling = {{10, -1}, {2, 0}, {20, 10}, {100, 0}},
               drain = {{5, 0}, {0, -3}, {2, 0}, {0, 3}, {100, 0}};
  auto inclined = [](Ground segments) { return Regrounded(HomogeneousInclined(20, 10, 20, 10, 20), segments); };
  CSlipcalData_DengHou level[] = {Channel(10), OnGround(falling, 10), OnGround(drain, 10)};
  CSlipcalData_QingXie tilted[] = {inclined(channel), inclined(falling), inclined(drain)};
  const struct {
    int ground;  // 0 the channel, 1 the falling bank, 2 the drain
    float x1, y1, x2, y2, w;
  } cases[] = {{0, 2.5f, -3, 2.5f + 3 / std::tan(20 / 57.29578f), 0, 92.4f},
               {0, 6.5f, -1, 10.5f, 0, 40},
               {0, 2.5f, -4, 10.5f, 0, 160},
               {0, 0.1f, -2, 0.25f, -1.5f, 2.1f},
               {0, 0.25f, -1.5f, 0.5f, -3.5f, 1.25f},
               {1, 5, -0.5f + 0.00005f, 6, -0.6f, 0},
               {2, 5, -4, 6, -4, 20},
               {2, 4, -4, 5, -4, 80},
               {2, 6, -4, 7, -4, 20},
               {2, 7, -1, 8, -1, 20}};
  for (const auto& c : cases) {
    for (CSlipcalData* d : {static_cast<CSlipcalData*>(&level[c.ground]), static_cast<CSlipcalData*>(&tilted[c.ground])}) {
      SCOPED_TRACE(std::to_string(d->m_nDataKind) + ": " + std::to_string(c.x1) + " " + std::to_string(c.y1));
      float w = -1, px = -1, py = -1;
      d->GetTuTiaoZhong(c.x1, c.y1, c.x2, c.y2, &w, &px, &py);
      EXPECT_NEAR(w, c.w, 0.05f);
      EXPECT_GE(w, 0.0f);
    }
  }
}

// A plane under the toe starts where a channel before the face rises through
// its height: on the bank, at the far end of a level bottom, at the face's
// foot where the bank ends at the toe's level. So does a plane from a hair
// above the toe's level, which the face lookup still takes for the toe's
// (not the lip at x 0), and one just above that, where the lookup finds the
// bank itself. Heights above the toe, and ground that sinks under it only
// elsewhere, keep the face lookup's answer.
TEST(PlaneEngine, FacePointUnderTheToeIsOnTheChannelsRisingBank) {
  struct Case {
    const char* ground;
    CSlipcalData_DengHou d;
    float y, x;
    bool bank;
  } cases[] = {{"channel", Channel(10), -3.0f, 2.5f, true},
               {"channel", Channel(10), -1.0f, 6.5f, true},
               {"channel", Channel(10), 0.0f, 8.5f, true},
               {"channel", Channel(10), 0.00005f, 8.5001f, true},
               {"channel", Channel(10), 0.0001f, 8.5002f, false},
               {"channel", Channel(10), 0.5f, 9.5f, false},
               {"channel", Channel(10), -3.5f, 0.0f, false},
               {"ditch", Ditch(10), -0.3f, 1.0f, true},
               {"ditch", Ditch(10), -0.15f, 1.5f, true},
               {"ditch", Ditch(10), 0.0f, 2.0f, true},
               {"ditch", Ditch(10), 0.00005f, 2.0f, true},
               {"ditch", Ditch(10), 0.0001f, 2.0002f, false},
               {"behind the crest", BehindTheCrest(10), -0.5f, 0.0f, false},
               {"behind the crest", BehindTheCrest(10), 0.0f, 0.0f, false},
               {"behind the crest", BehindTheCrest(10), 0.00005f, 0.0f, false},
               {"toe bench", OnGround({{2, 0}, {20, 10}, {100, 0}}, 10), 0.0f, 0.0f, false},
               {"toe bench", OnGround({{2, 0}, {20, 10}, {100, 0}}, 10), 5.0f, 12.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ground) + " " + std::to_string(c.y));
    bool bank = !c.bank;
    EXPECT_NEAR(PlaneFaceX(c.d, c.y, &bank), c.x, 1e-5f);
    EXPECT_EQ(bank, c.bank);
  }
}

// Over the channel the planes from the toe's level and from a hair above it
// start on the bank alike and find the same least plane (2.0919 at 18
// degrees from (8.5, 0)), not the lip's (2.9104 at 13 degrees from (0, 0)).
TEST(PlaneEngine, PlanesFromAboutTheToesLevelOverAChannelStartOnItsBank) {
  CSlipcalData_DengHou d = Channel(10);
  d.m_fJiaoMin = 10, d.m_fJiaoMax = 60, d.m_fJiaoBuChang = 1;
  for (const float h : {0.0f, 0.00005f, 0.0001f}) {
    CXiaHuaLi_DengHou e(&d);
    float angle = -1;
    EXPECT_NEAR(e.SearchJiaoDu(h, &angle), 2.0919f, 5e-4f) << h;
    EXPECT_EQ(angle, 18.0f) << h;
  }
}

// Under a channel 3 m deep the search starts each height under the toe on
// the rising face, and the least plane is the one from the face's foot at
// the bottom's far end (2.5, -3): below every plane from the toe's level and
// above (2.0919 from the face at (8.5, 0); the search kept to those heights
// found 2.1431 from 0.5 m, and from the lip (0, 0) it gave 2.9104).
TEST(PlaneEngine, HeightSearchUnderAChannelStartsOnItsRisingFace) {
  CSlipcalData_DengHou d = Channel(10);
  d.m_fYBuChang = 0.5f, d.m_fJiaoMin = 5, d.m_fJiaoMax = 60, d.m_fJiaoBuChang = 1;
  CXiaHuaLi_DengHou e(&d);
  float h = 1, angle = -1;
  const float K = e.SearchGaoDu(&h, &angle);
  ASSERT_EQ(e.m_nGaoDuNum, 26);
  const struct {
    int i;
    float h, K;
  } heights[] = {{6, 0.0f, 2.0919f}, {7, 0.5f, 2.1431f}};
  for (const auto& r : heights) {
    EXPECT_NEAR(e.m_fGaoDu[r.i], r.h, 1e-5f);
    EXPECT_NEAR(e.m_fGaoDuK[r.i], r.K, 5e-4f) << r.h;
  }
  for (int i = 0; i <= 6; ++i) EXPECT_LT(e.m_fGaoDuK[i], kNoPlaneResult) << e.m_fGaoDu[i];
  EXPECT_FLOAT_EQ(h, -3.0f);
  EXPECT_EQ(K, e.m_fGaoDuK[0]);
  EXPECT_LT(K, 2.0919f - 0.1f);
  EXPECT_EQ(K, e.m_fKMin);
  CXiaHuaLi_DengHou foot(&d);
  float bx = 0, by = 0;
  foot.IntersectSlipLine(2.5f, -3.0f, angle, &bx, &by);
  EXPECT_FLOAT_EQ(K, foot.Cal_K(2.5f, -3.0f, bx, by));
}

// The heights run from the range's bottom by whole steps of the range (-0.3,
// 0.215, ... over the ditch; -1, -0.5, 0, ... behind the crest). Over the
// ditch the lowest starts on the ditch's bank (1, -0.3) and its plane is the
// least (2.0989; on a dry cohesionless slope every plane gives 0.7462).
// Behind the crest the heights under the toe have no face: a "plane" from
// inside the ground at the toe would cut a sliver free (0.2187 at 59 degrees
// on the cohesionless slope); they slide nothing and the heights above keep
// their places.
TEST(PlaneEngine, HeightSearchBelowTheToeKeepsTheRangesHeights) {
  struct Case {
    const char* ground;
    CSlipcalData_DengHou d;
    int n;
    float h0, h1, K0, K, h, angle;
  } cases[] = {{"ditch", Ditch(10), 20, -0.3f, 0.215f, 2.0989f, 2.0989f, -0.3f, 18.0f},
               {"ditch", Ditch(0), 20, -0.3f, 0.215f, 0.7462f, 0.7462f, -1.0f, 26.0f},
               {"behind the crest", BehindTheCrest(10), 22, -1.0f, -0.5f, kNoSliding, 2.0211f, 0.0f, 18.0f},
               {"behind the crest", BehindTheCrest(0), 22, -1.0f, -0.5f, kNoSliding, 0.7462f, -1.0f, 26.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ground) + " c " + std::to_string(c.d.m_ShangCeng[0].m_fC));
    CSlipcalData_DengHou d = c.d;
    d.m_fYBuChang = 0.5f, d.m_fJiaoMin = 5, d.m_fJiaoMax = 60, d.m_fJiaoBuChang = 1;
    CXiaHuaLi_DengHou e(&d);
    float h = -1, angle = -1;
    const float K = e.SearchGaoDu(&h, &angle);
    ASSERT_EQ(e.m_nGaoDuNum, c.n);
    EXPECT_NEAR(e.m_fGaoDu[0], c.h0, 1e-5f);
    EXPECT_NEAR(e.m_fGaoDu[1], c.h1, 1e-5f);
    EXPECT_NEAR(e.m_fGaoDu[c.n], 10.0f, 1e-5f);
    EXPECT_NEAR(e.m_fGaoDuK[0], c.K0, 5e-4f);
    EXPECT_NEAR(K, c.K, 5e-4f);
    EXPECT_EQ(K, e.m_fKMin);
    // Cohesionless, the equal factors leave the height to the float's last digits.
    if (c.h > -1.0f) {
      EXPECT_NEAR(h, c.h, 1e-4f);
    }
    EXPECT_FLOAT_EQ(angle, c.angle);
  }
}

// Faces of 2 m over 4 m and 10 m over 20 m, cohesionless. A range shorter
// than a step is one height, its bottom where that has a face: the ditch's
// bank (1, -0.3), whose best plane clears the crest (6, 2) at 24 degrees
// (tan 20 / tan 24 = 0.8175); behind the crest the toe, whose plane cuts the
// face at 26 degrees (0.7462), where the bottom would give the sliver
// (0.2187) or, left out, nothing at all. The heights left out under the toe
// still count on the progress bar, which ends full.
TEST(PlaneEngine, HeightSearchBelowTheToeTriesTheToeAloneAndCountsEveryHeight) {
  struct Case {
    const char* ground;
    CSlipcalData_DengHou d;
    float step;
    int n;
    float h0, K, angle;
  } cases[] = {{"ditch", Ditch(0, 2), 5.0f, 0, -0.3f, 0.8175f, 24.0f},
               {"ditch", Ditch(0), 0.5f, 20, -0.3f, 0.7462f, 26.0f},
               {"behind the crest", BehindTheCrest(0, 2), 5.0f, 0, 0.0f, 0.7462f, 26.0f},
               {"behind the crest", BehindTheCrest(0), 0.5f, 22, -1.0f, 0.7462f, 26.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ground) + " step " + std::to_string(c.step));
    CSlipcalData_DengHou d = c.d;
    d.m_fYBuChang = c.step, d.m_fJiaoMin = 5, d.m_fJiaoMax = 60, d.m_fJiaoBuChang = 1;
    CXiaHuaLi_DengHou e(&d);
    long tried = 0, total = 0;
    e.m_Progress = [&](long t, long all, float) { tried = t, total = all; };
    float h = 1, angle = -1;
    const float K = e.SearchGaoDu(&h, &angle);
    ASSERT_EQ(e.m_nGaoDuNum, c.n);
    EXPECT_NEAR(e.m_fGaoDu[0], c.h0, 1e-5f);
    EXPECT_NEAR(K, c.K, 5e-4f);
    EXPECT_FLOAT_EQ(angle, c.angle);
    EXPECT_EQ(total, (c.n + 1) * 55L);
    EXPECT_EQ(tried, total);
  }
}

// A strip's normal force that would pull the base off leaves it its cohesion alone.
TEST(PlaneEngine, StripWithoutNormalForceResistsByCohesionOnly) {
  CSlipcalData_DengHou d = Slope(15.0f, 30.0f);
  struct Lifted : CXiaHuaLi_DengHou {
    using CXiaHuaLi_DengHou::CXiaHuaLi_DengHou;
    int GetTuTiaoHeZai(float x1, float y1, float x2, float y2, CWDTuTiaoLi* rec) override {
      CXiaHuaLi_DengHou::GetTuTiaoHeZai(x1, y1, x2, y2, rec);
      rec->v[5] = -10.0f * rec->v[0];  // a pull out of the slope far beyond the weight
      return 1;
    }
  } e(&d);
  float T = 0, R = 0;
  const float a = 20.0f / 57.29578f, bx = 20.0f, by = 20.0f * std::tan(a);
  ASSERT_EQ(e.Cal_TuTiaoLi(0, 0, bx, by, 2.0f, 4.0f, &T, &R), 1);
  const float L = 2.0f / std::cos(a);
  EXPECT_NEAR(R, 15.0f * L, 1e-3f);
  EXPECT_EQ(e.Cal_TuTiaoLi(0, 0, bx, by, 4.0f, 4.0f, &T, &R), 0);
}

// In the construction period the pore term B W / cos a grows without bound as
// a plane stands upright; its cosine is then taken as 1e-7, so the term can
// only take the normal force away. An upright plane (cos a a hair below 0 in
// float) over the strip 2..4, under 1..2 m of soil of 20 kN/m3 (W = 60 kN,
// B = 0.2): N = 60e-7 - 0.2 x 60 / 1e-7 < 0, and the base of 2 m resists by
// its cohesion alone, 10 x 2; the sliding force is the weight, the pore
// pressure shown 0.2 x 60 / 2.
TEST(PlaneEngine, UprightPlaneInTheConstructionPeriodTakesNoStrengthFromThePoreTerm) {
  CSlipcalData_DengHou d = Slope(10.0f, 20.0f);
  d.m_nGuiFan = 2, d.m_nGongQi = 1, d.m_bZongYingLi = 0;
  for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fKongYaXiShu = 0.2f;
  CXiaHuaLi_DengHou e(&d);
  ASSERT_FALSE(d.IsDiFang98());
  ASSERT_LT(std::cos(std::atan2(10.0f, 0.0f)), 0.0f) << "the fixture needs the float cosine below nought";
  std::FILE* book = std::tmpfile();
  ASSERT_NE(book, nullptr);
  e.m_fpOut = book;
  float T = 0, R = 0;
  ASSERT_EQ(e.Cal_TuTiaoLi(0, 0, 0, 10, 2.0f, 4.0f, &T, &R), 1);
  EXPECT_NEAR(T, 60.0f, 0.01f);
  EXPECT_NEAR(R, 20.0f, 1e-3f);
  std::rewind(book);
  char row[256] = {};
  ASSERT_NE(std::fgets(row, sizeof row, book), nullptr);
  std::fclose(book);
  float xs = 0, xe = 0, c = 0, fai = 0, W = 0, u = 0;
  ASSERT_EQ(std::sscanf(row, "%f %f %f %f %f %f", &xs, &xe, &c, &fai, &W, &u), 6) << row;
  EXPECT_NEAR(W, 60.0f, 0.01f);
  EXPECT_NEAR(u, 6.0f, 0.01f);
}

// The pore term's stand-in cosine is the pore term's alone: on the same
// upright plane a horizontal load pushing into the slope (Px = 1000 kN) and a
// seismic force (Eh = 100 kN) act along the plane with its own cosine, a hair
// below nought, so the load lends the strip no resistance and both lessen its
// sliding force by a hair instead.
TEST(PlaneEngine, UprightPlaneTakesItsOwnCosineForTheExtraAndSeismicForces) {
  struct Loaded : CXiaHuaLi_DengHou {
    using CXiaHuaLi_DengHou::CXiaHuaLi_DengHou;
    int GetTuTiaoHeZai(float x1, float y1, float x2, float y2, CWDTuTiaoLi* rec) override {
      CXiaHuaLi_DengHou::GetTuTiaoHeZai(x1, y1, x2, y2, rec);
      rec->v[2] = 100.0f, rec->v[5] = 1000.0f;
      return 1;
    }
  };
  CSlipcalData_DengHou d = Slope(10.0f, 20.0f);
  d.m_nGuiFan = 2, d.m_nGongQi = 1, d.m_bZongYingLi = 0;
  for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fKongYaXiShu = 0.2f;
  Loaded e(&d);
  const float alpha = std::atan2(10.0f, 0.0f), ca = std::cos(alpha), sa = std::sin(alpha);
  ASSERT_LT(ca, 0.0f) << "the fixture needs the float cosine below nought";
  float T = 0, R = 0;
  ASSERT_EQ(e.Cal_TuTiaoLi(0, 0, 0, 10, 2.0f, 4.0f, &T, &R), 1);
  const float W = 60.0f, Px = 1000.0f, Eh = 100.0f, tf = std::tan(20.0f / 57.2957763671875f);
  ASSERT_LE(Px * ca, 0.0f);
  // No normal force (the pore term takes it), the base's cohesion 10 x 2.
  EXPECT_FLOAT_EQ(R, 10.0f * 2.0f + sa * (Px - Eh) * tf);
  float t = W * sa;
  t -= Px * ca;
  t += Eh * ca;
  EXPECT_FLOAT_EQ(T, t);
}

// The strip table's head names the water column by the code's rules.
TEST(PlaneEngine, StripTableHeadByTheCode) {
  CSlipcalData_DengHou d = Slope();
  CXiaHuaLi_DengHou e(&d);
  for (int code : {0, 1}) {
    d.m_nGuiFan = code;
    FILE* fp = std::tmpfile();
    e.Out_TiaoFenBiaoTou(fp);
    std::rewind(fp);
    std::string text;
    for (int ch; (ch = std::fgetc(fp)) != EOF;) text += static_cast<char>(ch);
    std::fclose(fp);
    EXPECT_NE(text.find(code == 0 ? "      浮力 水平地震力" : "孔隙水 水平地震力    高度Z"), std::string::npos) << text;
  }
}

// The bar table gives a crossing bar's effective anchorage beyond the plane,
// no more than its anchorage length: a 15 m bar anchored over 6 m that the
// plane crosses near its head holds by 6 m, not by the 14 m left of it.
TEST(PlaneEngine, BarTableClipsTheLengthBeyondThePlaneToTheAnchorage) {
  CSlipcalData_DengHou d = Slope();
  d.m_nJinDaiShu = 1, d.m_nJinDaiLeiXing = 1;
  CWDMaoGan& a = d.m_JinDai[0];
  a.m_fGaoDu = 2, a.m_fJianJu = 1, a.m_fZongChang = 15, a.m_fQingJiao = 15;
  a.m_fKangLaLi = 50, a.m_fMaoGuChang = 6, a.m_fMaoGuZhiJing = 0.1f, a.m_fNianJieQiangDu = 40;
  a.m_fLiTiaoZheng = 1, a.m_fFaXiangXiShu = 0.5f;
  CXiaHuaLi_DengHou e(&d);
  float bx = 0, by = 0;
  e.IntersectSlipLine(0, 0, 20.0f, &bx, &by);
  FILE* fp = std::tmpfile();
  e.m_fpOut = fp;
  EXPECT_GT(e.Cal_JinDaiLi(0, 0, bx, by, 0, 0, 0, 0), 0.0f);
  e.m_fpOut = nullptr;
  std::rewind(fp);
  std::string text;
  for (int ch; (ch = std::fgetc(fp)) != EOF;) text += static_cast<char>(ch);
  std::fclose(fp);
  const size_t row = text.find("\n   1 ");
  ASSERT_NE(row, std::string::npos) << text;
  int n = 0;
  float pull, tensile, len, angle, t1, t2;
  char used[32];
  ASSERT_EQ(std::sscanf(text.c_str() + row + 1, "%d %f %f %31s %f %f %f %f", &n, &pull, &tensile, used, &len, &angle,
                        &t1, &t2),
            8)
      << text;
  // The head sits on the face at (4, 2); the plane rising at 20 degrees from the toe meets the bar under a metre from it.
  EXPECT_FLOAT_EQ(len, 6.0f) << text;
}

// A bar the plane does not cross holds nothing on it: its row in the plane's
// book is of zeros, whatever an earlier plane's crossing left on the bar's
// record. The low bar both planes cross shows this plane's own pull.
TEST(PlaneEngine, BarTableRowOfABarThePlaneMissesIsZeros) {
  CSlipcalData_DengHou d = Slope();
  d.m_nJinDaiShu = 2, d.m_nJinDaiLeiXing = 1;
  for (int i = 0; i < 2; ++i) {
    CWDMaoGan& a = d.m_JinDai[i];
    a.m_fGaoDu = i == 0 ? 2.0f : 8.0f, a.m_fJianJu = 1, a.m_fZongChang = i == 0 ? 15.0f : 6.0f, a.m_fQingJiao = 15;
    a.m_fKangLaLi = 50, a.m_fMaoGuChang = 6, a.m_fMaoGuZhiJing = 0.1f, a.m_fNianJieQiangDu = 40;
    a.m_fLiTiaoZheng = 1, a.m_fFaXiangXiShu = 0.5f;
  }
  // From the toe at 20 degrees the plane crosses both bars; at 10 degrees it
  // passes under the upper one, whose end (21.8, 6.45) stands above it.
  float steepX = 0, steepY = 0, lowX = 0, lowY = 0;
  {
    CXiaHuaLi_DengHou first(&d);
    first.IntersectSlipLine(0, 0, 20.0f, &steepX, &steepY);
    first.Cal_K(0, 0, steepX, steepY);
  }
  ASSERT_GT(d.m_JinDai[1].m_fKangBaLi, 1.0f) << "the steep plane's query left the upper bar its pull";
  CXiaHuaLi_DengHou book(&d);
  book.IntersectSlipLine(0, 0, 10.0f, &lowX, &lowY);
  FILE* fp = std::tmpfile();
  book.m_fpOut = fp;
  book.Cal_K(0, 0, lowX, lowY);
  book.m_fpOut = nullptr;
  const std::string text = slipcal_calc_test::StreamText(fp);
  const size_t table = text.find("---------------------------------------------------------------------------\n");
  ASSERT_NE(table, std::string::npos) << text;
  const struct {
    int bar;
    bool crossed;
  } rows[] = {{1, true}, {2, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.bar);
    char head[16];
    std::snprintf(head, sizeof head, "\n%4d ", r.bar);
    const size_t at = text.find(head, table);
    ASSERT_NE(at, std::string::npos) << text;
    int n = 0;
    float pull, tensile, len, angle, t1, t2;
    char used[32];
    ASSERT_EQ(std::sscanf(text.c_str() + at + 1, "%d %f %f %31s %f %f %f %f", &n, &pull, &tensile, used, &len,
                          &angle, &t1, &t2),
              8)
        << text;
    if (r.crossed) {
      EXPECT_GT(t1, 1.0f);
      EXPECT_NEAR(pull, d.m_JinDai[0].m_fKangBaLi, 0.0005f);
      EXPECT_NEAR(tensile, 50.0f, 0.0005f);
    } else {
      for (float v : {pull, tensile, len, angle, t1, t2}) EXPECT_EQ(v, 0.0f) << text;
      EXPECT_STREQ(used, "抗拉力");
    }
  }
}

}  // namespace

// Each layer kind cuts a plane's wedge where the plane crosses a layer
// boundary, so that no strip's base lies in two soils (the inclined layers'
// strips ran across their boundaries before).
TEST(PlaneEngine, WedgeBreaksWhereThePlaneCrossesALayerBoundary) {
  CSlipcalData_DengHou uniform;
  // Two upper layers, the first 3 m thick under the crest.
  uniform.m_nShangCengShu = 2;
  uniform.m_ShangCeng[1] = uniform.m_ShangCeng[0];
  uniform.m_ShangCeng[0].m_fHouDu = 3.0f;
  CSlipcalData_QingXie inclined;
  CSlipcalData_FuZa complex;
  auto check = [](auto& d, const char* kind) {
    if (!d.m_bPrepared) d.Prepare();
    using Data = std::remove_reference_t<decltype(d)>;
    std::conditional_t<std::is_same_v<Data, CSlipcalData_FuZa>, CTiaoFenFa_FuZa,
                       std::conditional_t<std::is_same_v<Data, CSlipcalData_QingXie>, CTiaoFenFa_QingXie,
                                          CTiaoFenFa_DengHou>>
        e(&d);
    int inside = 0;
    for (float h : {0.0f, 1.0f, 2.0f}) for (float angle : {5.0f, 10.0f, 20.0f, 30.0f}) {
      CHuaMian plane;
      if (!PlaneLine(d, h, angle, &plane)) continue;
      const std::vector<CHuaMianDuan> strips = PlaneStrips(e, plane);
      if (strips.empty()) continue;
      std::vector<float> crossings;
      d.GetLineLayerIntersections(crossings, plane.xs[0], plane.ys[0], plane.xs[1], plane.ys[1]);
      const float xa = strips.front().m_fBaseX1, xb = strips.back().m_fBaseX2;
      for (float x : crossings) {
        if (x <= xa + 0.01f || x >= xb - 0.01f) continue;
        ++inside;
        bool edge = false;
        for (const CHuaMianDuan& s : strips) edge |= std::fabs(s.m_fBaseX1 - x) < 0.002f;
        EXPECT_TRUE(edge) << kind << " h " << h << " angle " << angle << " crossing at x = " << x;
      }
    }
    EXPECT_GT(inside, 0) << kind << ": no plane crosses a boundary inside its wedge";
  };
  check(uniform, "uniform");
  check(inclined, "inclined");
  check(complex, "complex");
}

// The complex layers' plane engine draws the factor curve of the search it
// last ran through its own slot, over the heights or, through a given point,
// the angles; a given plane has no curve, and the layered kinds' slot draws
// nothing.
TEST(PlaneEngine, ComplexLayersDrawTheirLastSearchsCurveThroughTheirSlot) {
  auto curveOf = [](const CBase_SGT& c, const char* title, size_t* vertices) {
    bool titled = false;
    *vertices = 0;
    for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext) {
      if (x->m_nType == DXF_POLYLINE) *vertices = static_cast<const DxfPolyline*>(x)->m_aVertex.size();
      if (x->m_nType == DXF_TEXT && static_cast<const DxfText*>(x)->m_strText == CString(title)) titled = true;
    }
    return titled;
  };
  for (int target : {0, 1, 2}) {
    SCOPED_TRACE(target);
    CSlipcalData_FuZa d = slipcal_calc_test::HomogeneousComplex(20, 10, 20, 10, 20);
    d.m_nMuBiao = 0, d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = target;
    d.m_fYBuChang = 2.5f, d.m_fJiaoMin = 10, d.m_fJiaoMax = 30, d.m_fJiaoBuChang = 1;
    CXiaHuaLi_FuZa plane(&d);
    float h = 3, a = 0;
    if (target == 0) plane.SearchGaoDu(&h, &a);
    else plane.SearchJiaoDu(h, &a);  // a given plane's engine may still hold angles tried
    CBase_SGT curve;
    plane.Draw_KCurve(&curve);
    size_t n = 0;
    if (target == 2) {
      EXPECT_EQ(curve.GetEntityCount(), 0);
      continue;
    }
    ASSERT_TRUE(curveOf(curve, target == 0 ? "高度(m)" : "角度(度)", &n));
    EXPECT_EQ(n, target == 0 ? 5u : 20u);  // 0 to 10 by 2.5, the crest's too; 10 to 29 by 1
    // The run's result drawing carries that curve, inserted under it.
    d.m_fPoLieDianGao = h;
    CalcOutcome out;
    CBase_SGT drawn;
    ASSERT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out, 0, &drawn), 1) << out.message;
    ASSERT_TRUE(curveOf(drawn, target == 0 ? "高度(m)" : "角度(度)", &n));
    EXPECT_EQ(n, target == 0 ? 5u : 20u);
  }
  CSlipcalData_DengHou u = Homogeneous(20, 10, 20, 10, 20);
  u.m_fJiaoMin = 10, u.m_fJiaoMax = 30, u.m_fJiaoBuChang = 1;
  CXiaHuaLi_DengHou layered(&u);
  float a = 0;
  layered.SearchJiaoDu(3, &a);
  CBase_SGT none;
  layered.Draw_KCurve(&none);
  EXPECT_EQ(none.GetEntityCount(), 0);
}

// A soil of combined strength under code 3 (c 20 kPa, phi 15, or c 0 and
// phi 35, whichever holds less at the base stress) with a bar crossing the
// plane: the bar's normal pull resists by the friction the soil showed at the
// stress the plane's strips last put on their base, 15 degrees on this deep
// wedge (about 60 kPa), not by the 35 degrees of a stress-free soil.
TEST(PlaneEngine, BarNormalPullTakesTheFrictionAtTheStripsBaseStress) {
  CSlipcalData_FuZa d = slipcal_calc_test::HomogeneousComplex(20, 10, 20, 20, 15);
  d.m_nGuiFan = 3, d.m_nMuBiao = 0;
  CFZTuCeng& t = d.m_TuCeng[0];
  t.m_nZuHeQiangDu = 1, t.m_fC1 = t.m_fC1_Shui = 0, t.m_fFai1 = t.m_fFai1_Shui = 35;
  d.m_nJinDaiShu = 1, d.m_nJinDaiLeiXing = 1;
  CWDMaoGan& a = d.m_JinDai[0];
  a.m_fGaoDu = 2, a.m_fJianJu = 1, a.m_fZongChang = 15, a.m_fQingJiao = 15;
  a.m_fKangLaLi = 50, a.m_fMaoGuChang = 6, a.m_fMaoGuZhiJing = 0.1f, a.m_fNianJieQiangDu = 40;
  a.m_fLiTiaoZheng = 1, a.m_fFaXiangXiShu = 0.5f;
  d.m_bPrepared = 0;
  d.Prepare();
  ASSERT_TRUE(d.UseZuHeQiangDu());
  CXiaHuaLi_FuZa e(&d);
  float bx = 0, by = 0;
  e.IntersectSlipLine(0, 0, 10.0f, &bx, &by);
  const float K = e.Cal_K(0, 0, bx, by);
  ASSERT_FALSE(e.m_vecTuTiao.empty());
  const CHuaMianDuan& last = e.m_vecTuTiao.back();
  const float L = std::hypot(last.m_fBaseX2 - last.m_fBaseX1, last.m_fBaseY2 - last.m_fBaseY1);
  EXPECT_GT(last.m_fN / L, 50.0f);
  EXPECT_NEAR(last.m_fFai, 15.0f / 57.29578f, 1e-5f);
  float px = 0, py = 0;
  ASSERT_EQ(JH_GetInterPoint_LineSection(0, 0, bx, by, e.m_fJinDaiX1[0], e.m_fJinDaiY1[0], e.m_fJinDaiX2[0],
                                         e.m_fJinDaiY2[0], px, py, 0.00001f),
            1);
  float t1 = 0, t2 = 0;
  e.GetJinDaiLi(0, 0, 0, bx, by, px, py, e.m_fJinDaiX2[0], e.m_fJinDaiY2[0], &t1, &t2);
  ASSERT_GT(t2, 1.0f);
  EXPECT_NEAR(e.m_fJinDaiFaXiang, std::tan(15.0f / 57.29578f) * t2 * 0.5f, 1e-3f);
  EXPECT_NEAR(K, (e.m_fTuKangLi + e.m_fJinDaiQieXiang + e.m_fJinDaiFaXiang) / e.m_fTuXiaHuaLi, 1e-4f * K);
  EXPECT_NEAR(K, 3.4018f, 5e-4f);  // 3.4089 with the bar's normal pull at 35 degrees
}

// Water flowing parallel to the face a metre below the ground (unit weight 18,
// saturated 20, c 10, phi 25). The saturated weight with the base's water
// already holds what the flow does to the wedge; the seepage force stands for
// the same beside the weight without that water. Asked to consider it, the
// plane must count the flow once: near the factor it has without the force,
// not a fifth below it (1.827 and 1.584 counted twice).
TEST(PlaneEngine, ASeepageForceCountsTheFlowOnce) {
  const auto seeping = [](bool force) {
    CSlipcalData_DengHou d = SeepingSlope(force);
    d.m_fJiaoMin = 5, d.m_fJiaoMax = 40, d.m_fJiaoBuChang = 1;
    d.m_bPrepared = 0;
    d.Prepare();
    return d;
  };
  // The strip under the face from where the plane at 20 degrees meets the
  // water (x 7.351) to the crest, by hand: a 1 m band at 18 over 10.881 m2 at
  // 20, W 445.30; base water U = 10 * 1.7206 / 2 * 12.649 = 108.82; seepage
  // J = U * 0.5 = 54.41 along the water line (26.57 degrees).
  const float a = 20.0f / 57.29578f, xw = 1.0f / (0.5f - std::tan(a));
  const float W = 445.30f, U = 108.82f, J = 54.41f, th = std::atan(0.5f);
  const struct {
    bool force;
    float T;
  } rows[] = {{false, W * std::sin(a)}, {true, J * std::cos(th - a) + (W - U) * std::sin(a)}};
  float K[2], least[2];
  for (const auto& row : rows) {
    SCOPED_TRACE(row.force ? "seepage force" : "no seepage force");
    CSlipcalData_DengHou d = seeping(row.force);
    CXiaHuaLi_DengHou e(&d);
    float bx = 0, by = 0;
    e.IntersectSlipLine(0, 0, 20.0f, &bx, &by);
    K[row.force] = e.Cal_K(0, 0, bx, by);
    float T = 0, R = 0;
    ASSERT_EQ(e.Cal_TuTiaoLi(0, 0, bx, by, xw, 20.0f, &T, &R), 1);
    EXPECT_NEAR(T, row.T, 0.05f);
    float angle = 0;
    least[row.force] = e.SearchJiaoDu(0.0f, &angle);
    EXPECT_FLOAT_EQ(angle, 17.0f);
  }
  EXPECT_NEAR(K[0], 2.2253f, 5e-4f);
  EXPECT_NEAR(K[1], 2.2104f, 5e-4f);
  EXPECT_NEAR(least[0], 2.0487f, 5e-4f);
  EXPECT_NEAR(least[1], 2.0536f, 5e-4f);
}

// Under total stresses the soil is weighed saturated with the water in it and
// the water outside: that weight holds what the flow does, and a seepage
// force asked for besides took the plane at 20 degrees from 2.498 to 2.049.
// The strip's row shows the force its sums took, none: showing the 54.41 kN the
// flow gives it (the effective stresses take it), the row stood beside a
// sliding force that holds none of it. By effective stresses the same strip's
// row keeps the whole force beside the sliding force that takes it.
TEST(PlaneEngine, UnderTotalStressesTheSeepageForceTakesNoPart) {
  const float a = 20.0f / 57.29578f, th = std::atan(0.5f);
  const struct {
    int total;
    bool force;
    float J, T;  // the row's seepage force and sliding force, by hand
  } cases[] = {{1, false, 0.0f, 445.30f * std::sin(a)},
               {1, true, 0.0f, 445.30f * std::sin(a)},
               {0, true, 54.41f, 54.41f * std::cos(th - a) + (445.30f - 108.82f) * std::sin(a)}};
  float K[2] = {0, 0};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << (k.total ? "total" : "effective") << " stresses, "
                                    << (k.force ? "seepage force asked for" : "no seepage force"));
    CSlipcalData_DengHou d = SeepingSlope(k.force);
    d.m_bZongYingLi = k.total;
    d.m_bPrepared = 0;
    d.Prepare();
    CXiaHuaLi_DengHou e(&d);
    float bx = 0, by = 0;
    e.IntersectSlipLine(0, 0, 20.0f, &bx, &by);
    const float factor = e.Cal_K(0, 0, bx, by);
    if (k.total) K[k.force] = factor;
    // The strip under the face from the water (x 7.351) to the crest, as in
    // the test above: J = 54.41.
    const float xw = 1.0f / (0.5f - std::tan(a));
    FILE* fp = std::tmpfile();
    ASSERT_NE(fp, nullptr);
    e.m_fpOut = fp;
    float T = 0, R = 0;
    ASSERT_EQ(e.Cal_TuTiaoLi(0, 0, bx, by, xw, 20.0f, &T, &R), 1);
    e.m_fpOut = nullptr;
    std::rewind(fp);
    float row[13] = {};
    const int read = std::fscanf(fp, "%f %f %f %f %f %f %f %f %f %f %f %f %f", &row[0], &row[1], &row[2], &row[3],
                                 &row[4], &row[5], &row[6], &row[7], &row[8], &row[9], &row[10], &row[11], &row[12]);
    std::fclose(fp);
    ASSERT_EQ(read, 13);
    EXPECT_NEAR(row[7], k.J, 0.01f);
    EXPECT_NEAR(row[10], T, 0.005f);
    EXPECT_NEAR(T, k.T, 0.05f);
  }
  EXPECT_NEAR(K[0], 2.4978f, 5e-4f);
  EXPECT_FLOAT_EQ(K[1], K[0]);
}

// A slope under still water to 16 m, asked to consider the seepage force.
// The buoyant weight beside that force is all the water does to the wedge:
// whether or not the outside water on the ground is considered, and whatever
// share of the force each strip carries, the plane at 20 degrees from the toe
// stands as the same soil dry at its buoyant weight. With the outside water's
// weight driving and its push resisting besides, it stood at 2.716 against its
// twin's 3.361 (the water lifted the wedge twice); where the water line is
// level, so that no strip carries any force, the wedge slid by its saturated
// weight (2.420 with the outside water, 1.760 without), and a strip under
// level water beside one under a rising line slid so alone.
TEST(PlaneEngine, ADrownedWedgeWithASeepageForceStandsAsItsBuoyantTwin) {
  CSlipcalData_DengHou twin = Homogeneous(20, 10, 11, 10, 25);
  twin.m_fPoWaiShuiWei = -100.0f;
  float bx = 0, by = 0;
  CXiaHuaLi_DengHou dry(&twin);
  dry.IntersectSlipLine(0, 0, 20.0f, &bx, &by);
  const float Ft = dry.Cal_K(0, 0, bx, by);
  ASSERT_NEAR(Ft, 3.3606f, 5e-4f);
  // By hand, each strip slides by its buoyant weight (21 - 10) * A:
  // under the face A = 27.206 m2, under the crest 10.170 m2 (the plane at
  // 20 degrees leaves the crest at x 27.475); the seepage force adds at most 0.03.
  const float a = 20.0f / 57.29578f, tipX = 10.0f / std::tan(a);
  const struct {
    float xs, xe, T;
  } strips[] = {{0.0f, 20.0f, 11.0f * 27.206f * std::sin(a) + 0.026f},
                {20.0f, tipX, 11.0f * 10.170f * std::sin(a) + 0.010f}};
  // The water line from x -100: rising 4 cm over 400 m; level; level to the
  // crest's edge (x 20), rising beyond.
  const struct {
    const char* name;
    int segments;
    float dx[2], dy[2];
  } lines[] = {{"rising", 1, {400, 0}, {0.04f, 0}},
               {"level", 1, {400, 0}, {0, 0}},
               {"level under the face", 2, {120, 400}, {0, 0.04f}}};
  for (const auto& line : lines) {
    for (const int outside : {1, 0}) {
      SCOPED_TRACE(std::string(line.name) + (outside ? ", outside water considered" : ", outside water left out"));
      CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
      d.m_bKaoLvShui = 1, d.m_bZongYingLi = 0, d.m_bShenTouKongXiShuiYa = 0, d.m_bBuKaoLvShenTouLi = 0;
      d.m_nShuiXianShu = line.segments;
      d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = 16.0f;
      for (int i = 0; i < line.segments; ++i) d.m_ShuiXian[i].m_fDx = line.dx[i], d.m_ShuiXian[i].m_fDy = line.dy[i];
      d.m_bWaiCeJingShuiYa = outside, d.m_fPoWaiShuiWei = 16.0f;
      d.m_bPrepared = 0;
      d.Prepare();
      CXiaHuaLi_DengHou e(&d);
      e.IntersectSlipLine(0, 0, 20.0f, &bx, &by);
      EXPECT_NEAR(e.Cal_K(0, 0, bx, by), Ft, 0.001f * Ft);
      for (const auto& s : strips) {
        float T = 0, R = 0;
        ASSERT_EQ(e.Cal_TuTiaoLi(0, 0, bx, by, s.xs, s.xe, &T, &R), 1);
        EXPECT_NEAR(T, s.T, 0.05f) << s.xs;
      }
    }
  }
}

// Still water standing over a drowned (20, 10) slope of γ 21, c 10, φ 25,
// cut by a plane at 20 degrees from the toe, under the dike and dam codes.
// The steady period and an effective-stress drawdown slid by the weight less
// the buoyancy of the whole column up to the level, the water over the ground
// included, while the weight held the soil alone: 10001 ("no sliding") at 16,
// 26 and 40 m, 3.726 at 5 m against 2.370 dry. A drawdown by total stress
// fell with the depth (1.293, 1.230, 1.207) and the construction period too
// (2.560, 2.511, 2.488), the water's push resisting while its weight drove.
// Still water makes only its buoyancy: the steady period and the drawdown
// stand as the buoyant twin (γ 11, no water), the construction period, whose
// normal keeps the saturated soil, at the dry factor times 21 / 11. A drawdown
// by total stress takes the pore pressure below the ground on the base: by
// hand, under the face N = 571.33 cos α − 10 (5 − 3.640) 21.284 = 247.35, under
// the crest 213.53 cos α − 10 (10 − 6.140) 7.955 = 92.44, R = 10 · 29.238 +
// 339.79 tan φ = 450.83 against the buoyant drive 140.61: 3.2063.
TEST(PlaneEngine, StillWaterOverADrownedSlopeMakesOnlyItsBuoyancy) {
  auto factor = [](CSlipcalData_DengHou& d) {
    float bx = 0, by = 0;
    CXiaHuaLi_DengHou e(&d);
    e.IntersectSlipLine(0, 0, 20.0f, &bx, &by);
    return e.Cal_K(0, 0, bx, by);
  };
  auto coded = [](CSlipcalData_DengHou d, int code, int edition, int period, int total, float pore) {
    d.m_nGuiFan = code, d.m_nGuiFanBan[1] = edition, d.m_nGongQi = period, d.m_bZongYingLi = total;
    for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fKongYaXiShu = pore;
    return d;
  };
  const struct {
    const char* name;
    int code, edition, period, total;
    float pore;
    int expect;  // 0 the buoyant twin, 1 the dry factor times 21 / 11, 2 by hand
    int push = 1;  // the water outside pushes on the face
  } cases[] = {
      {"code 1 (1998), steady", 1, 0, 0, 0, 0.0f, 0},
      {"code 2, steady", 2, 0, 0, 0, 0.0f, 0},
      {"code 3, steady", 3, 0, 0, 0, 0.0f, 0},
      {"code 4, steady", 4, 0, 0, 0, 0.0f, 0},
      {"code 2, drawdown, effective", 2, 0, 2, 0, 0.0f, 0},
      {"code 1 (1998), drawdown, total", 1, 0, 2, 1, 0.0f, 2},
      {"code 2, drawdown, total", 2, 0, 2, 1, 0.0f, 2},
      // The same drawdown where the strip's loads do not hold the water over
      // the ground (its push off, or the codes that raise the ground to the
      // outside level): the whole column's pore pressure had taken the normal
      // away, 1.250, 1.181 and 1.089 at 12, 16 and 26 m.
      {"code 2, drawdown, total, no push", 2, 0, 2, 1, 0.0f, 2, 0},
      {"code 3, drawdown, total", 3, 0, 2, 1, 0.0f, 2},
      {"code 4, drawdown, total", 4, 0, 2, 1, 0.0f, 2},
      {"code 6, drawdown, total", 6, 0, 2, 1, 0.0f, 2},
      {"code 7, drawdown, total", 7, 0, 2, 1, 0.0f, 2},
      {"code 1 (1998), construction, total", 1, 0, 1, 1, 0.0f, 1},
      {"code 2, construction, total", 2, 0, 1, 1, 0.0f, 1},
      {"code 2, construction, pore 0.3", 2, 0, 1, 0, 0.3f, 1},
      // The same where the strip's loads do not hold the water over the
      // ground: no water reached the forms and the plane stood at the dry
      // factor, 2.370, at every depth.
      {"code 1 (1998), construction, no push", 1, 0, 1, 0, 0.0f, 1, 0},
      {"code 1, construction, pore 0.3, no push", 1, 1, 1, 0, 0.3f, 1, 0},
      {"code 2, construction, total, no push", 2, 0, 1, 1, 0.0f, 1, 0},
      {"code 2, construction, pore 0.3, no push", 2, 0, 1, 0, 0.3f, 1, 0},
      {"code 3, construction, total", 3, 0, 1, 1, 0.0f, 1},
      {"code 3, construction, pore 0.3", 3, 0, 1, 0, 0.3f, 1},
      {"code 4, construction, total", 4, 0, 1, 1, 0.0f, 1},
      {"code 6, construction, pore 0.3", 6, 0, 1, 0, 0.3f, 1},
      {"code 7, construction, total", 7, 0, 1, 1, 0.0f, 1},
  };
  for (const auto& k : cases) {
    CSlipcalData_DengHou twin = coded(Homogeneous(20, 10, 11, 10, 25), k.code, k.edition, k.period, k.total, k.pore);
    CSlipcalData_DengHou dry = coded(Homogeneous(20, 10, 21, 10, 25), k.code, k.edition, k.period, k.total, k.pore);
    const float expected = k.expect == 0 ? factor(twin) : k.expect == 1 ? factor(dry) * 21.0f / 11.0f : 3.2063f;
    for (const float level : {12.0f, 16.0f, 26.0f, 40.0f}) {
      SCOPED_TRACE(std::string(k.name) + ", water at " + std::to_string(level));
      CSlipcalData_DengHou d = dry;
      d.m_bKaoLvShui = 1, d.m_bWaiCeJingShuiYa = k.push, d.m_bShenTouKongXiShuiYa = 0, d.m_bBuKaoLvShenTouLi = 1;
      slipcal_calc_test::StillWaterAt(d, level);
      EXPECT_NEAR(factor(d), expected, 2e-4f * expected);
    }
  }
}

namespace {
using BookRows = std::vector<std::vector<double>>;
// The plane from the toe at 20° on the item run with its book, and the book's
// strip rows: xs, xe, c, φ, W, pore pressure, Eh, Z, Px, Py, T, R, Ev.
BookRows PlaneStripRows(CSlipcalData_DengHou& d) {
  CXiaHuaLi_DengHou e(&d);
  float bx = 0, by = 0;
  e.IntersectSlipLine(0, 0, 20.0f, &bx, &by);
  e.m_fpOut = std::tmpfile();
  e.Cal_K(0, 0, bx, by);
  std::istringstream book(slipcal_calc_test::StreamText(e.m_fpOut));
  e.m_fpOut = nullptr;
  BookRows out;
  for (std::string line; std::getline(book, line);) {
    std::istringstream in(line);
    std::vector<double> v;
    for (double x; in >> x;) v.push_back(x);
    if (v.size() == 13) out.push_back(v);
  }
  return out;
}
}  // namespace

// The strip table's pore pressure in the construction period by effective
// stress is the share of the weight the strip's normal stands on, the soil's
// own: the still water standing over the ground, which the normal leaves out,
// is not in it. On the same drowned slope and plane (B 0.3), under the face
// 0.3 · 571.33 / 20 = 8.570 kPa and under the crest 0.3 · 213.53 / 7.474 =
// 8.571 at every depth, as with the water line on the ground and no water
// over it, each beside the same resisting force. Taken of the whole weight
// the column showed 41.57 kPa under the face at 16 m, 113.57 at 40 m. At 5 m
// the water parts the strips; each shows the share of its own soil. Where
// the strip's loads hold no water over the ground (its push off, or the codes
// that raise the ground to the outside level) the share was the soil's
// already.
TEST(PlaneEngine, ConstructionPorePressureShownIsTheShareTheNormalStandsOn) {
  using Rows = BookRows;
  auto rows = [](CSlipcalData_DengHou d, int code, int edition, int push, float level) {
    d.m_nGuiFan = code, d.m_nGuiFanBan[1] = edition, d.m_nGongQi = 1, d.m_bZongYingLi = 0;
    for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fKongYaXiShu = 0.3f;
    d.m_bKaoLvShui = 1, d.m_bWaiCeJingShuiYa = push, d.m_bShenTouKongXiShuiYa = 0, d.m_bBuKaoLvShenTouLi = 1;
    if (level < 0.0f) {
      // The water line along the ground, the outside level far below it.
      slipcal_calc_test::WaterLineAlongTheGround(d);
      d.m_bPrepared = 0;
      d.Prepare();
    } else {
      slipcal_calc_test::StillWaterAt(d, level);
    }
    return PlaneStripRows(d);
  };
  // The row's columns: xs, xe, c, φ, W, pore pressure, Eh, Z, Px, Py, T, R, Ev.
  constexpr size_t kW = 4, kPore = 5, kResisting = 11;
  const struct {
    const char* name;
    int code, edition, push;
  } cases[] = {{"code 2", 2, 0, 1}, {"code 2, no push", 2, 0, 0}, {"code 1 (2013)", 1, 1, 1}, {"code 3", 3, 0, 1}};
  const CSlipcalData_DengHou soil = Homogeneous(20, 10, 21, 10, 25);
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    const Rows ground = rows(soil, k.code, k.edition, k.push, -1.0f);
    ASSERT_EQ(ground.size(), 2u);
    for (const std::vector<double>& g : ground) {
      EXPECT_NEAR(g[kPore], 0.3 * g[kW] / (g[1] - g[0]), 0.006) << "the share of the soil's weight";
      EXPECT_NEAR(g[kPore], 8.57, 0.006);
    }
    for (const float level : {5.0f, 16.0f, 40.0f}) {
      SCOPED_TRACE(testing::Message() << "water at " << level);
      const Rows drowned = rows(soil, k.code, k.edition, k.push, level);
      // At 5 m the shoreline and the level's crossing of the plane part the
      // strips: each still shows the share of its own soil's weight.
      for (const std::vector<double>& v : drowned) {
        EXPECT_NEAR(v[kPore], 0.3 * v[kW] / (v[1] - v[0]), 0.006) << "strip from " << v[0];
      }
      if (level == 5.0f) continue;
      ASSERT_EQ(drowned.size(), ground.size());
      for (size_t i = 0; i < drowned.size(); ++i) {
        EXPECT_EQ(drowned[i][0], ground[i][0]);
        EXPECT_EQ(drowned[i][1], ground[i][1]);
        EXPECT_NEAR(drowned[i][kPore], ground[i][kPore], 0.006) << "strip " << i;
        EXPECT_NEAR(drowned[i][kResisting], ground[i][kResisting], 0.006) << "strip " << i;
      }
    }
  }
}

// The same soil behind an upright toe wall 4 m high, then a face rising 6 m
// over 20 m to the crest, drowned. The wall bounds the wedge as the face does,
// but the strip before it ends at its foot and the one after starts at its
// head: its water's push, 40 level - 80 kN, fell out of the strips' drive,
// which grew with the depth (the construction period 1.506, 1.038, 0.584 at
// 12, 20, 40 m against the dry 1.807; a drawdown by total stress 0.930, 0.641,
// 0.361). With it the wedge slides by the buoyant twin's drive at every depth,
// by hand 11 · 77.376 m² · sin 20° = 291.11 for the plane from the wall's foot.
TEST(PlaneEngine, StillWaterAgainstAnUprightWallPushesAsOnTheFace) {
  auto walled = [](float gamma) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, gamma, 10, 25);
    d.m_nPoXianShu = 3;
    const float dx[] = {0, 20, 100}, dy[] = {4, 6, 0};
    for (int i = 0; i < 3; ++i) d.m_PoXian[i].m_fDx = dx[i], d.m_PoXian[i].m_fDy = dy[i], d.m_PoXian[i].m_nChaoZaiShu = 0;
    d.m_bPrepared = 0;
    d.Prepare();
    return d;
  };
  struct Sums {
    float K, T;
  };
  auto plane = [](CSlipcalData_DengHou& d, float h) {
    CXiaHuaLi_DengHou e(&d);
    float bx = 0, by = 0;
    e.IntersectSlipLine(0, h, 20.0f, &bx, &by);
    const float K = e.Cal_K(0, h, bx, by);
    return Sums{K, e.m_fZongXiaHuaLi};
  };
  const struct {
    const char* name;
    int code, period, total;
    float pore;
  } cases[] = {
      {"code 3, construction, total", 3, 1, 1, 0.0f},
      {"code 3, construction, pore 0.3", 3, 1, 0, 0.3f},
      {"code 3, drawdown, total", 3, 2, 1, 0.0f},
      {"code 2, construction, total", 2, 1, 1, 0.0f},
      {"code 2, drawdown, total", 2, 2, 1, 0.0f},
      // The general codes, whose drive keeps the saturated weight without the
      // seepage force: 0.998, 0.688, 0.387 at 12, 20, 40 m, 1.506 to 0.584 by
      // total stresses, with the wall's push left out.
      {"code 0, effective", 0, 0, 0, 0.0f},
      {"code 0, total", 0, 0, 1, 0.0f},
      // The 2013 edition's total water pressure on the base alone stood at
      // 2.13128 at every depth against the twin's 2.28558.
      {"code 5 (2013)", 5, 0, 0, 0.0f},
  };
  for (const auto& k : cases) {
    auto coded = [&](float gamma) {
      CSlipcalData_DengHou d = walled(gamma);
      d.m_nGuiFan = k.code, d.m_nGongQi = k.period, d.m_bZongYingLi = k.total;
      if (k.code == 5) d.m_nGuiFanBan[5] = 1;
      for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fKongYaXiShu = k.pore;
      return d;
    };
    // From the wall's foot, and from halfway up it (the wall's lower half is
    // then under the plane and holds nothing of the wedge).
    for (const float h : {0.0f, 2.0f}) {
      CSlipcalData_DengHou twin = coded(11), dry = coded(21);
      const Sums buoyant = plane(twin, h), asBuilt = plane(dry, h);
      if (h == 0.0f) {
        EXPECT_NEAR(buoyant.T, 291.11f, 0.05f);
      }
      float first = 0.0f;
      for (const float level : {12.0f, 20.0f, 40.0f}) {
        SCOPED_TRACE(std::string(k.name) + ", from " + std::to_string(h) + " m, water at " + std::to_string(level));
        CSlipcalData_DengHou d = coded(21);
        d.m_bKaoLvShui = 1, d.m_bWaiCeJingShuiYa = 1, d.m_bShenTouKongXiShuiYa = 0, d.m_bBuKaoLvShenTouLi = 1;
        slipcal_calc_test::StillWaterAt(d, level);
        const Sums wet = plane(d, h);
        EXPECT_NEAR(wet.T, buoyant.T, 2e-4f * buoyant.T);
        if (k.period == 1) {
          EXPECT_NEAR(wet.K, asBuilt.K * 21.0f / 11.0f, 2e-4f * wet.K);
        }
        if (k.code == 5) {
          EXPECT_NEAR(wet.K, buoyant.K, 2e-4f * buoyant.K);
        }
        if (first == 0.0f) first = wet.K;
        EXPECT_NEAR(wet.K, first, 2e-4f * first);
      }
    }
  }
}

// The same drowned slope under the general codes (0, 5, 8), where the forms
// keep the saturated weight in the drive. Without the seepage force the strip
// took the soil's own buoyancy and then the water over the ground besides:
// its weight drove and weighed on the base again while its push resisted, so
// the factor moved with the depth alone (effective 2.420 at 16 m, 2.440 at
// 40 m; 1.760 with the push left out, below the dry 2.370; by total stresses
// 2.560 and 2.488; the 2013 edition 2.402 and 2.434). Still water makes only
// its buoyancy: its weight and push leave the normal and together take the
// soil's buoyancy off the drive, wherever the loads hold them or not. By hand
// (areas 27.206 and 10.168 m2 under the face and the crest, base 29.238 m):
// R = 10 · 29.238 + γ · 37.374 cos α tan φ against the buoyant drive
// 11 · 37.374 sin α = 140.61: effective 472.52 / 140.61 = 3.36056 (the twin's),
// total 636.29 / 140.61 = 4.52526. The 2013 edition's total water pressure
// taken on the base alone, 10 · A / cos α, left N = 37.374 (21 cos α −
// 10 / cos α) = 339.79 and R = 450.83: 3.20627 at every depth, short of the
// twin by the head the strips' sides carry.
TEST(PlaneEngine, StillWaterOverADrownedSlopeUnderTheGeneralCodesMakesOnlyItsBuoyancy) {
  auto engine = [](CSlipcalData_DengHou& d, float* bx, float* by) {
    auto e = std::make_unique<CXiaHuaLi_DengHou>(&d);
    e->IntersectSlipLine(0, 0, 20.0f, bx, by);
    return e;
  };
  auto factor = [&](CSlipcalData_DengHou& d) {
    float bx = 0, by = 0;
    return engine(d, &bx, &by)->Cal_K(0, 0, bx, by);
  };
  const float twinK = 3.36056f, totalK = 4.52526f;
  CSlipcalData_DengHou twin = Homogeneous(20, 10, 11, 10, 25);
  ASSERT_NEAR(factor(twin), twinK, 2e-4f * twinK);
  const struct {
    const char* name;
    int code, edition, total, force, push;
    float expected;
  } cases[] = {
      {"code 0, effective", 0, 0, 0, 0, 1, twinK},
      {"code 0, effective, no push", 0, 0, 0, 0, 0, twinK},
      {"code 0, effective, seepage force", 0, 0, 0, 1, 1, twinK},
      {"code 0, effective, seepage force, no push", 0, 0, 0, 1, 0, twinK},
      {"code 0, total", 0, 0, 1, 0, 1, totalK},
      {"code 0, total, no push", 0, 0, 1, 0, 0, totalK},
      {"code 0, total, seepage force asked", 0, 0, 1, 1, 1, totalK},
      {"code 5 (2013)", 5, 1, 0, 0, 1, twinK},
      {"code 5 (2013), no push", 5, 1, 0, 0, 0, twinK},
      {"code 5 (2002), seepage force", 5, 0, 0, 1, 1, twinK},
      {"code 8, seepage force", 8, 0, 0, 1, 1, twinK},
  };
  for (const auto& k : cases) {
    for (const float level : {12.0f, 16.0f, 40.0f}) {
      SCOPED_TRACE(std::string(k.name) + ", water at " + std::to_string(level));
      CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
      d.m_nGuiFan = k.code, d.m_nGuiFanBan[5] = k.edition, d.m_bZongYingLi = k.total;
      d.m_bKaoLvShui = 1, d.m_bWaiCeJingShuiYa = k.push, d.m_bShenTouKongXiShuiYa = 0;
      d.m_bBuKaoLvShenTouLi = k.force ? 0 : 1;
      slipcal_calc_test::StillWaterAt(d, level);
      EXPECT_NEAR(factor(d), k.expected, 2e-4f * k.expected);
    }
  }
  // Water part way up the face, standing still in the slope at the level
  // outside: with no flow the seepage force adds nothing, and the strips
  // under the water line but not under standing water slide by their
  // saturated weight, whose excess over the buoyant weight the water on the
  // face takes back. The wedge stands as with the force.
  for (const int push : {1, 0}) {
    for (const float level : {5.0f, 8.0f}) {
      SCOPED_TRACE(std::string("part way up, push ") + std::to_string(push) + ", water at " + std::to_string(level));
      CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
      d.m_nGuiFan = 0, d.m_bZongYingLi = 0;
      d.m_bKaoLvShui = 1, d.m_bWaiCeJingShuiYa = push, d.m_bShenTouKongXiShuiYa = 0, d.m_bBuKaoLvShenTouLi = 1;
      slipcal_calc_test::StillWaterAt(d, level);
      CSlipcalData_DengHou forced = d;
      forced.m_bBuKaoLvShenTouLi = 0;
      forced.m_bPrepared = 0;
      forced.Prepare();
      const float withForce = factor(forced);
      EXPECT_NEAR(factor(d), withForce, 1e-4f * withForce);
    }
  }
  // The 2013 edition with the water part way up: the face's water pushes
  // the strips below the level, the strip between the face's water and the
  // plane's crossing of the level has none on its ground, and every strip's
  // total water pressure on base and sides closes on its buoyancy. The
  // closed integral over the wedge gives the twin's factor by hand, at 5 m
  // 595.35 / 236.48 = 2.5176, at 8 m 531.49 / 186.63 = 2.8478 (3.20627's
  // kin before: 2.49463 and 2.77344), whether the edition's seepage force is
  // asked for or not. The edition enters no outside level: the water line
  // tells where the water outside stands, whatever the item holds hidden
  // there (its own 3 m, or another code's level); taken from there, a
  // drowned slope stayed at 3.20627 unless that hidden level met the water.
  for (const int force : {0, 1}) {
    for (const int push : {1, 0}) {
      for (const auto& [level, hand] :
           {std::pair{5.0f, 2.5176f}, std::pair{8.0f, 2.8478f}, std::pair{16.0f, twinK}}) {
        for (const float hidden : {level, 3.0f, -1.0f}) {
          SCOPED_TRACE(std::string("the 2013 edition part way up, force ") + std::to_string(force) + ", push " +
                       std::to_string(push) + ", water at " + std::to_string(level) + ", outside level held " +
                       std::to_string(hidden));
          CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
          d.m_nGuiFan = 5, d.m_nGuiFanBan[5] = 1, d.m_bZongYingLi = 0;
          d.m_bKaoLvShui = 1, d.m_bWaiCeJingShuiYa = push, d.m_bShenTouKongXiShuiYa = 0;
          slipcal_calc_test::StillWaterAt(d, level);
          d.m_fPoWaiShuiWei = hidden;
          // The edition's own preparation leaves the force out; asked for, it
          // stands after it.
          d.m_bBuKaoLvShenTouLi = force ? 0 : 1;
          EXPECT_NEAR(factor(d), hand, 1e-4f * hand);
        }
      }
    }
  }
  // The face strip's row at 16 m (W 571.33, the soil's buoyancy 272.06)
  // states the extra forces as its normal takes them, without the water's
  // push 1100 and weight 2200, so that its columns give its resistance,
  // 10 · 21.284 + γ′ 27.206 cos α tan φ (2517.08 before). Its sliding force is
  // 571.33 sin α + 2200 sin α − 1100 cos α = −85.81 (947.85 before), the
  // water's share along the plane in no column. Under the 2013 edition the
  // row's total water pressure is the share normal to the base, 272.06 cos α
  // = 255.65.
  for (const int form : {0, 1, 2}) {
    const int total = form == 1;
    SCOPED_TRACE(form == 2 ? "the 2013 edition" : total ? "total stresses" : "effective stresses");
    CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
    d.m_nGuiFan = form == 2 ? 5 : 0, d.m_nGuiFanBan[5] = form == 2, d.m_bZongYingLi = total;
    d.m_bKaoLvShui = 1, d.m_bWaiCeJingShuiYa = 1, d.m_bShenTouKongXiShuiYa = 0, d.m_bBuKaoLvShenTouLi = 1;
    slipcal_calc_test::StillWaterAt(d, 16.0f);
    float bx = 0, by = 0;
    auto e = engine(d, &bx, &by);
    FILE* fp = std::tmpfile();
    ASSERT_NE(fp, nullptr);
    e->m_fpOut = fp;
    float T = 0, R = 0;
    ASSERT_EQ(e->Cal_TuTiaoLi(0, 0, bx, by, 0.0f, 20.0f, &T, &R), 1);
    e->m_fpOut = nullptr;
    std::rewind(fp);
    float row[13] = {};
    const int read = std::fscanf(fp, "%f %f %f %f %f %f %f %f %f %f %f %f %f", &row[0], &row[1], &row[2], &row[3],
                                 &row[4], &row[5], &row[6], &row[7], &row[8], &row[9], &row[10], &row[11], &row[12]);
    std::fclose(fp);
    ASSERT_EQ(read, 13);
    EXPECT_NEAR(row[4], 571.33f, 0.01f);
    EXPECT_NEAR(row[5], total ? 0.0f : form == 2 ? 255.65f : 272.06f, 0.01f);
    EXPECT_NEAR(row[8], 0.0f, 0.01f);
    EXPECT_NEAR(row[9], 0.0f, 0.01f);
    EXPECT_NEAR(row[10], -85.81f, 0.02f);
    EXPECT_NEAR(row[11], total ? 463.18f : 343.97f, 0.02f);
    EXPECT_NEAR(T, row[10], 0.005f);
    EXPECT_NEAR(R, row[11], 0.005f);
  }
  // Water in the slope with none on the ground (a metre below the face)
  // leaves the strips as they were, whatever outside level the item keeps:
  // these codes' water stands to the water line. The face strip above the
  // water line slides by its saturated weight, 445.30 sin α.
  const float a = 20.0f / 57.29578f, xw = 1.0f / (0.5f - std::tan(a));
  const struct {
    const char* name;
    int code, edition, total;
    float K;  // 0: not checked here
  } dry[] = {{"code 0, effective", 0, 0, 0, 2.2253f}, {"code 0, total", 0, 0, 1, 2.4978f}, {"code 5 (2013)", 5, 1, 0, 0}};
  for (const auto& k : dry) {
    for (const auto& [push, level] : {std::pair{1, -1.0f}, std::pair{1, 3.0f}, std::pair{0, 3.0f}}) {
      SCOPED_TRACE(std::string(k.name) + ", no water on the ground, push " + std::to_string(push) +
                   ", outside level " + std::to_string(level));
      CSlipcalData_DengHou d = SeepingSlope(false);
      d.m_nGuiFan = k.code, d.m_nGuiFanBan[5] = k.edition, d.m_bZongYingLi = k.total;
      d.m_bWaiCeJingShuiYa = push, d.m_fPoWaiShuiWei = level;
      d.m_bPrepared = 0;
      d.Prepare();
      float bx = 0, by = 0;
      auto e = engine(d, &bx, &by);
      if (k.K > 0) {
        EXPECT_NEAR(e->Cal_K(0, 0, bx, by), k.K, 5e-4f);
      }
      float T = 0, R = 0;
      ASSERT_EQ(e->Cal_TuTiaoLi(0, 0, bx, by, xw, 20.0f, &T, &R), 1);
      EXPECT_NEAR(T, 445.30f * std::sin(a), 0.05f);
    }
  }
  // The same flowing water under the 2013 edition with the outside level at
  // the line's own behind the crest, 9 m, where the line in front of the toe
  // stands at -1: the strips behind the crest hold water at that level, but
  // it flows down the slope, so their bases keep the edition's total water
  // pressure and the factor stays where the level at the toe leaves it
  // (2.18916; taken as still, 2.19898).
  for (const int force : {0, 1}) {
    SCOPED_TRACE(force ? "the seepage force asked for" : "no seepage force");
    auto factorAt = [&](float outside) {
      CSlipcalData_DengHou d = SeepingSlope(false);
      d.m_nGuiFan = 5, d.m_nGuiFanBan[5] = 1, d.m_bZongYingLi = 0;
      d.m_fPoWaiShuiWei = outside;
      d.m_bPrepared = 0;
      d.Prepare();
      d.m_bBuKaoLvShenTouLi = force ? 0 : 1;
      float bx = 0, by = 0;
      return engine(d, &bx, &by)->Cal_K(0, 0, bx, by);
    };
    EXPECT_EQ(factorAt(9.0f), factorAt(-1.0f));
  }
}

namespace {
// A drawdown by total stress on the (20, 10) slope of unit weight 21 under
// `code`, its water lines set by `water`, with nothing drained (the line
// before it the present one): the plane from the toe at 20° run with its
// book, and the book's strip rows.
BookRows DrawdownStripRows(int code, const std::function<void(CSlipcalData&)>& water) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
  d.m_nGuiFan = code, d.m_nGuiFanBan[1] = 0, d.m_nGongQi = 2, d.m_bZongYingLi = 1;
  d.m_bKaoLvShui = 1, d.m_bWaiCeJingShuiYa = 1, d.m_bShenTouKongXiShuiYa = 0, d.m_bBuKaoLvShenTouLi = 1;
  water(d);
  d.m_nShuiXianQianShu = d.m_nShuiXianShu, d.m_fShuiXianQianX0 = d.m_fShuiXianX0;
  d.m_fShuiXianQianY0 = d.m_fShuiXianY0;
  for (int i = 0; i < d.m_nShuiXianShu; ++i) d.m_ShuiXianQian[i] = d.m_ShuiXian[i];
  d.UpdateOptionFlags();
  d.CheckOptions();
  EXPECT_EQ(d.m_bZongYingLi, 1);
  d.m_bPrepared = 0;
  d.Prepare();
  return PlaneStripRows(d);
}
}  // namespace

// A drawdown by total stress on the (20, 10) slope of unit weight 21, the
// plane from the toe at 20°: the strip's normal sheds the still water over
// its ground with that water's pressure on its base, and stands on the pore
// pressure of the soil's own water. The row showed the whole column's to the
// still level (123.60 and 363.60 kPa under the face at 16 and 40 m) beside the
// resisting force the soil's 13.60 gives. Each row's pore pressure, with its
// soil weight, now gives the resisting force beside it, and the drowned rows
// are the ones with the water line on the ground and none over it.
TEST(PlaneEngine, DrawdownPorePressureShownIsTheOneTheNormalTook) {
  using Rows = BookRows;
  auto rows = [](int code, float level) {
    return DrawdownStripRows(code, [level](CSlipcalData& d) {
      if (level < 0.0f) {
        slipcal_calc_test::WaterLineAlongTheGround(d);
      } else {
        slipcal_calc_test::StillWaterAt(d, level);
      }
    });
  };
  // The row's columns: xs, xe, c, φ, W, pore pressure, Eh, Z, Px, Py, T, R, Ev.
  constexpr size_t kW = 4, kPore = 5, kResisting = 11;
  const double ca = std::cos(20.0 * M_PI / 180.0), tf = std::tan(25.0 * M_PI / 180.0);
  for (const int code : {1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "code " << code);
    const Rows ground = rows(code, -1.0f);
    ASSERT_EQ(ground.size(), 2u);
    for (const float level : {-1.0f, 5.0f, 16.0f, 40.0f}) {
      SCOPED_TRACE(testing::Message() << "water at " << level);
      const Rows drowned = rows(code, level);
      ASSERT_GE(drowned.size(), 2u);
      for (const std::vector<double>& v : drowned) {
        // No surcharge or seismic force: the soil's weight, less its pore
        // water over the base, bears on the plane.
        const double L = (v[1] - v[0]) / ca;
        const double N = std::max(v[kW] * ca - v[kPore] * L, 0.0);
        EXPECT_NEAR(v[kResisting], 10.0 * L + N * tf, 0.02 + 1e-4 * v[kResisting]) << "strip from " << v[0];
        EXPECT_GE(v[kPore], 0.0) << "strip from " << v[0];
      }
      if (level != 16.0f && level != 40.0f) continue;
      ASSERT_EQ(drowned.size(), ground.size());
      for (size_t i = 0; i < drowned.size(); ++i) {
        EXPECT_NEAR(drowned[i][kPore], ground[i][kPore], 0.006) << "strip " << i;
        EXPECT_NEAR(drowned[i][kPore], 13.60, 0.006) << "strip " << i;
        EXPECT_NEAR(drowned[i][kResisting], ground[i][kResisting], 0.006) << "strip " << i;
      }
    }
  }
}

// A water line a hair above the still water outside makes the water in the
// slope flow, yet the water below that level is as still as before: under the
// 2013 building-slope rules only the head above it keeps the base's own total
// pressure, the rest closing with the strip's sides on the soil's buoyancy.
// The plane from the toe at 20 degrees on the drowned slope (the water line
// level with the water outside in front of the toe, stepping up there by the
// rise) moves with that head as little as the head moves, under those rules
// as under the general, dike and total-stress forms, at 5, 8 and 16 m. Its
// whole base water taken as flowing, the 2013 plane stepped at the first
// millimetre and hardly moved after: 2.51756 -> 2.49462 at 5 m and 2.84783 ->
// 2.77343 at 8 m a millimetre above, 3.36056 -> 3.20335 at 16 m a centimetre
// above. Code 0's seepage force, the line's slope on the whole base water,
// vanishes with that slope and passes the level without a step. The older
// building-slope rules take their force at half the line's and the base's
// slope and so step at the first millimetre (2.51756 -> 2.39707 at 5 m):
// that force is theirs, on the whole water of the real flows it serves; cut
// to the head above the level, a 4 m head cost the strips a third of what
// the flow costs them.
//
// Under the dike and dam rules whose loads raise the ground to the outside
// level, the construction period and the drawdown by total stress weigh the
// water over the ground in the strip and let it push on the face: a hair
// above the level the loads held only that hair, and the water below the
// level left the strip at once (code 3's drawdown by total stress 2.4946 ->
// 2.1070 at 5 m a micrometre above, 3.2063 -> 1.0892 at 16 m; its
// construction period 2.5260 -> 2.2253 and 4.2483 -> 2.2253). Those forms
// take all the water over the ground alike, so there the entered level below
// the line moves nothing: a line at 5 m stands as it does on the level there
// with the level entered a micrometre or a millimetre below it, and one over
// the drowned crest at 16 m with the level a metre below as well.
TEST(PlaneEngine, FactorMovesWithTheWaterLinesHeadAboveTheStillLevelAlone) {
  const struct {
    const char* name;
    int code, edition, total, seepage;
    int period = 0;
  } cases[] = {{"code 0", 0, 0, 0, 0},
               {"code 1", 1, 0, 0, 0},
               {"code 5 (2013)", 5, 1, 0, 0},
               {"code 0, total", 0, 0, 1, 0},
               {"code 0, seepage force", 0, 0, 0, 1},
               {"code 1 (1998), construction", 1, 0, 0, 0, 1},
               {"code 1 (2013), construction, total", 1, 1, 1, 0, 1},
               {"code 3, construction", 3, 0, 0, 0, 1},
               {"code 3, drawdown, total", 3, 0, 1, 0, 2},
               {"code 4, drawdown, total", 4, 0, 1, 0, 2},
               {"code 7, construction, total", 7, 0, 1, 0, 1}};
  for (const auto& k : cases) {
    // The line `rise` above the still level at the toe, or (`under`) level
    // everywhere with the level outside entered that much below it.
    auto factorAt = [&](float level, float rise, float under = 0.0f) {
      CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
      d.m_nGuiFan = k.code, d.m_nGuiFanBan[k.code] = k.edition, d.m_bZongYingLi = k.total, d.m_nGongQi = k.period;
      d.m_bKaoLvShui = 1, d.m_bWaiCeJingShuiYa = 1, d.m_bShenTouKongXiShuiYa = 0, d.m_bBuKaoLvShenTouLi = !k.seepage;
      slipcal_calc_test::WaterLineRisenAtTheToe(d, level, rise);
      if (under > 0.0f) {
        d.m_fPoWaiShuiWei = level - under;
        d.m_bPrepared = 0;
        d.Prepare();
      }
      d.m_bBuKaoLvShenTouLi = !k.seepage;
      float bx = 0, by = 0;
      CXiaHuaLi_DengHou e(&d);
      e.IntersectSlipLine(0, 0, 20.0f, &bx, &by);
      return e.Cal_K(0, 0, bx, by);
    };
    for (const float line : {5.0f, 16.0f}) {
      if (k.period == 0) break;
      SCOPED_TRACE(std::string(k.name) + ", the line at " + std::to_string(line) + " above the level entered");
      const float F = factorAt(line, 0.0f);
      EXPECT_NEAR(factorAt(line, 0.0f, 0.000001f), F, 0.0001f * F);
      EXPECT_NEAR(factorAt(line, 0.0f, 0.001f), F, 0.0005f * F);
      // Over the drowned crest no strip holds a shoreline of the line.
      if (line > 10.0f) {
        EXPECT_NEAR(factorAt(line, 0.0f, 1.0f), F, 0.0001f * F);
      }
    }
    for (const float level : {5.0f, 8.0f, 16.0f}) {
      SCOPED_TRACE(std::string(k.name) + ", water at " + std::to_string(level));
      auto factor = [&](float rise) { return factorAt(level, rise); };
      const float F = factor(0.0f);
      ASSERT_GT(F, 2.0f);
      ASSERT_LT(F, 10.0f);
      EXPECT_NEAR(factor(0.001f), F, 0.0005f * F);
      EXPECT_NEAR(factor(0.01f), F, 0.005f * F);
      EXPECT_NEAR(factor(0.1f), F, 0.05f * F);
    }
  }
}

// The same drawdown where the soil's water stands below the still water
// outside, 3 m up the face: with the water line far below, or a metre up. The
// normal gains the weight of the water over the strip's ground beyond the
// pore pressure under it, and the row showed that pore pressure alone (0 kPa
// beside a resisting force 61 kN above what it gives). The row shows the
// share the normal took, below nought. That weight lies on the ground as any
// load does and bears on the plane by its cosine: on the toe strip to the
// shoreline, 9 m² of water over 6 m and no water in the soil, -13.25 kPa, and
// with its 51.42 kN, c 10 over 6.385 m and tan 25°, 125.82 kN (taken through
// the base's pressure it bore by 1 / cos α: -15.00 kPa, 131.04 kN). Where the
// strip runs on past the shoreline (the codes that part no strip at the
// outside level), it carries the same 90 kN of water, not the taper to its
// dry side (123.6 kN): 97.04 kN of soil and the water, 169.67 kN (191.59),
// and with no water in the soil each code's plane stands at one factor
// (2.630; 2.762 under the codes that part no strip there, 2.650 under the
// others).
TEST(PlaneEngine, DrawdownPorePressureBelowTheStillWaterShowsTheShareTheNormalTook) {
  using Rows = BookRows;
  auto rows = [](int code, bool line) {
    return DrawdownStripRows(code, [line](CSlipcalData& d) {
      d.m_nShuiXianShu = 1;
      d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = line ? 1.0f : -100.0f;
      d.m_ShuiXian[0].m_fDx = 400, d.m_ShuiXian[0].m_fDy = 0;
      d.m_fPoWaiShuiWei = 3.0f;
    });
  };
  // The row's columns: xs, xe, c, φ, W, pore pressure, Eh, Z, Px, Py, T, R, Ev.
  constexpr size_t kW = 4, kPore = 5, kSliding = 10, kResisting = 11;
  const double ca = std::cos(20.0 * M_PI / 180.0), tf = std::tan(25.0 * M_PI / 180.0);
  double dryFactor[4] = {};
  for (const int code : {1, 2, 3}) {
    for (const bool line : {false, true}) {
      SCOPED_TRACE(testing::Message() << "code " << code << (line ? ", line a metre up" : ", line far below"));
      const Rows drowned = rows(code, line);
      ASSERT_GE(drowned.size(), 2u);
      int below = 0;
      double T = 0, R = 0;
      for (const std::vector<double>& v : drowned) {
        const double L = (v[1] - v[0]) / ca;
        const double N = std::max(v[kW] * ca - v[kPore] * L, 0.0);
        EXPECT_NEAR(v[kResisting], 10.0 * L + N * tf, 0.02 + 1e-4 * v[kResisting]) << "strip from " << v[0];
        if (v[kPore] < -1.0) ++below;
        T += v[kSliding], R += v[kResisting];
      }
      EXPECT_GE(below, 1);
      if (line) continue;
      dryFactor[code] = R / T;
      const std::vector<double>& toe = drowned[0];
      if (code == 3) {
        EXPECT_NEAR(toe[1], 6.0, 0.001);
        EXPECT_NEAR(toe[kPore], -13.25, 0.006);
        EXPECT_NEAR(toe[kResisting], 125.82, 0.02);
      } else {
        EXPECT_NEAR(toe[1], 8.242, 0.001);
        EXPECT_NEAR(toe[kW], 97.04, 0.006);
        EXPECT_NEAR(toe[kPore], -9.64, 0.006);
        EXPECT_NEAR(toe[kResisting], 169.67, 0.02);
      }
    }
  }
  EXPECT_NEAR(dryFactor[1], dryFactor[3], 0.002 * dryFactor[3]);
  EXPECT_NEAR(dryFactor[2], dryFactor[3], 0.002 * dryFactor[3]);
  EXPECT_NEAR(dryFactor[3], 2.630, 0.002);
}

// The dike and dam codes whose loads raise the ground to the outside level
// hold only the water above it: the water below it still stands over the
// strip's ground. The same slope and plane, 3 m of water at the toe, the
// water line level through the slope at or above that level: the factor
// moves with the line by hundredths of a percent a millimetre, and with the
// line above the level the dam and dike codes' drawdown stands where the dam
// rules, whose loads hold the whole water, stand for the same water. Taken
// from the loads alone, a line a millimetre above the level shed the toe
// strip's 90 kN of water to 0.06 kN: the drawdown by total stress fell from
// 2.41155 to 2.26955 (SL274) and the construction period from 2.32492 to 2.22532.
TEST(PlaneEngine, WaterBelowTheOutsideLevelStaysOnTheStripWhenTheLineStandsAbove) {
  struct Case {
    const char* name;
    int code, edition, period, total;
  } const cases[] = {{"SL274, drawdown by total stress", 3, 0, 2, 1},
                     {"2013 dike rules, drawdown by total stress", 1, 1, 2, 1},
                     {"DL/T 5353, drawdown by total stress", 6, 0, 2, 1},
                     {"SL 386, drawdown by total stress", 7, 0, 2, 1},
                     {"sea wall rules, drawdown by total stress", 4, 0, 2, 1},
                     {"SL274, construction", 3, 0, 1, 0},
                     {"2013 dike rules, construction by total stress", 1, 1, 1, 1}};
  auto factor = [](int code, int edition, int period, int total, float line) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
    d.m_nGuiFan = code, d.m_nGuiFanBan[1] = edition, d.m_nGongQi = period;
    d.m_bKaoLvShui = 1, d.m_bWaiCeJingShuiYa = 1, d.m_bShenTouKongXiShuiYa = 0;
    d.m_nShuiXianShu = 1;
    d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = line;
    d.m_ShuiXian[0].m_fDx = 400, d.m_ShuiXian[0].m_fDy = 0;
    d.m_fPoWaiShuiWei = 3.0f;
    d.m_nShuiXianQianShu = d.m_nShuiXianShu, d.m_fShuiXianQianX0 = d.m_fShuiXianX0;
    d.m_fShuiXianQianY0 = d.m_fShuiXianY0;
    for (int i = 0; i < d.m_nShuiXianShu; ++i) d.m_ShuiXianQian[i] = d.m_ShuiXian[i];
    d.UpdateOptionFlags();
    d.m_bZongYingLi = total;
    d.CheckOptions();
    d.m_bPrepared = 0;
    d.Prepare();
    CXiaHuaLi_DengHou e(&d);
    float bx = 0, by = 0;
    e.IntersectSlipLine(0, 0, 20.0f, &bx, &by);
    return e.Cal_K(0, 0, bx, by);
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const float F = factor(k.code, k.edition, k.period, k.total, 3.0f);
    ASSERT_GT(F, 2.0f);
    ASSERT_LT(F, 10.0f);
    for (const float rise : {0.001f, 0.01f, 0.1f}) {
      SCOPED_TRACE(rise);
      EXPECT_NEAR(factor(k.code, k.edition, k.period, k.total, 3.0f + rise), F, rise * F + 0.0001f);
    }
    if (k.period == 2 && k.code != 4)
      for (const float line : {3.001f, 3.5f, 4.0f}) {
        SCOPED_TRACE(line);
        EXPECT_NEAR(factor(k.code, k.edition, 2, 1, line), factor(2, 0, 2, 1, line), 0.0002f);
      }
  }
}

// The water standing over the strips' ground is the same water whichever
// level the engineer enters for it. The (20, 10) slope of unit weight 21, the
// plane from the toe at 20°, in the forms that weigh the water over the
// ground with the soil (the construction period, the drawdown by total
// stress).
//
// Under the codes whose loads raise the ground to the outside level, the
// water line level at 5 m with the outside level entered below it: the
// loads' water above that level ran straight across the toe strip from the
// level over the toe to the line at the strip's dry end, and left out the
// water between the two over the rising ground before the level's shoreline.
// With the level entered a metre low the toe strip [0, 10] carried 5 m² above
// it where 9 m² stand (the 16 m² below it, tapered to its shoreline, beside
// them): the construction period fell from 2.6907 to 2.6337, the sea wall
// rules' drawdown from 2.4946 to 2.3597. The strip now carries the 25 m² the
// level at the line gives it, 9 m² of them above the level entered, with
// their push of 45 kN, and the factor stands where the level at the line does.
// Its row states the loads as its normal takes them, without that water,
// whose weight and push (250 and 125 kN in all) act in its sliding force.
//
// Under the older dike rules and code 2 by total stress the loads hold the
// water over the ground to the line: with the line a metre up and the water
// outside at 3 m, the toe strip [0, 2] carried the 10 kN of water below the
// line where 50 kN stand (the drawdown 2.48822, the construction period
// 2.42819), and code 2's construction period by effective stress the same.
// The water there is the outside water to its level, as code 3 takes it, and
// each code's plane stands at code 3's factor for the same water and stress.
TEST(PlaneEngine, WaterOverTheGroundWeighsTheSameWhicheverLevelHoldsIt) {
  auto run = [](int code, int edition, int period, int total, float line, float level, BookRows* rows) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
    d.m_nGuiFan = code, d.m_nGuiFanBan[1] = edition, d.m_nGongQi = period;
    d.m_bKaoLvShui = 1, d.m_bWaiCeJingShuiYa = 1, d.m_bShenTouKongXiShuiYa = 0;
    d.m_nShuiXianShu = 1;
    d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = line;
    d.m_ShuiXian[0].m_fDx = 400, d.m_ShuiXian[0].m_fDy = 0;
    d.m_fPoWaiShuiWei = level;
    d.m_nShuiXianQianShu = d.m_nShuiXianShu, d.m_fShuiXianQianX0 = d.m_fShuiXianX0;
    d.m_fShuiXianQianY0 = d.m_fShuiXianY0;
    d.m_ShuiXianQian[0] = d.m_ShuiXian[0];
    d.UpdateOptionFlags();
    d.m_bZongYingLi = total;
    d.CheckOptions();
    d.m_bPrepared = 0;
    d.Prepare();
    if (rows) *rows = PlaneStripRows(d);
    CXiaHuaLi_DengHou e(&d);
    float bx = 0, by = 0;
    e.IntersectSlipLine(0, 0, 20.0f, &bx, &by);
    return e.Cal_K(0, 0, bx, by);
  };
  // The row's columns: xs, xe, c, φ, W, pore pressure, Eh, Z, Px, Py, T, R, Ev.
  constexpr size_t kW = 4, kPx = 8, kPy = 9, kT = 10;
  const double a = 20.0 * M_PI / 180.0;
  struct Raised {
    const char* name;
    int code, edition, period, total;
  } const raised[] = {{"SL274, construction", 3, 0, 1, 0},
                      {"2013 dike rules, construction by total stress", 1, 1, 1, 1},
                      {"SL 386, construction by total stress", 7, 0, 1, 1},
                      {"sea wall rules, drawdown by total stress", 4, 0, 2, 1}};
  for (const Raised& k : raised) {
    SCOPED_TRACE(k.name);
    const float F = run(k.code, k.edition, k.period, k.total, 5.0f, 5.0f, nullptr);
    ASSERT_GT(F, 2.0f);
    ASSERT_LT(F, 10.0f);
    for (const float under : {0.000001f, 0.001f, 0.01f, 0.1f, 0.5f, 1.0f}) {
      SCOPED_TRACE(testing::Message() << "the level entered " << under << " m below the line");
      EXPECT_NEAR(run(k.code, k.edition, k.period, k.total, 5.0f, 5.0f - under, nullptr), F, 0.0001f * F);
    }
    BookRows rows;
    run(k.code, k.edition, k.period, k.total, 5.0f, 4.0f, &rows);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_NEAR(rows[0][1], 10.0, 0.001);
    EXPECT_NEAR(rows[0][kPy], 0.0, 0.006);
    EXPECT_NEAR(rows[0][kPx], 0.0, 0.006);
    EXPECT_NEAR(rows[0][kT], (rows[0][kW] + 250.0) * std::sin(a) - 125.0 * std::cos(a), 0.02);
  }
  struct ToLine {
    const char* name;
    int code, period, total;
  } const toLine[] = {{"1998 dike rules, drawdown", 1, 2, 1},
                      {"code 2, drawdown", 2, 2, 1},
                      {"1998 dike rules, construction", 1, 1, 1},
                      {"code 2, construction", 2, 1, 1},
                      {"code 2, construction by effective stress", 2, 1, 0}};
  for (const ToLine& k : toLine) {
    for (const float line : {0.5f, 1.0f, 2.0f, 2.999f}) {
      SCOPED_TRACE(testing::Message() << k.name << ", the line at " << line << " under the water outside at 3 m");
      const float own = run(3, 0, k.period, k.total, line, 3.0f, nullptr);
      ASSERT_GT(own, 2.0f);
      ASSERT_LT(own, 10.0f);
      EXPECT_NEAR(run(k.code, 0, k.period, k.total, line, 3.0f, nullptr), own, 0.0001f * own);
    }
  }
}

// Bars asked to be drawn where there is no canvas still hold the plane: the
// sum along it, the friction of their pull across it and a block's sums are
// those of the plain calculation, and no bar table is written. They summed to
// nothing before, as if drawn.
TEST(PlaneEngine, BarsAskedToBeDrawnWithoutACanvasStillHoldThePlane) {
  CSlipcalData_DengHou d = Slope();
  d.m_nJinDaiShu = 2, d.m_nJinDaiLeiXing = 1;
  for (int i = 0; i < 2; ++i) {
    CWDMaoGan& a = d.m_JinDai[i];
    a.m_fGaoDu = i == 0 ? 2.0f : 5.0f, a.m_fJianJu = 1, a.m_fZongChang = 15, a.m_fQingJiao = 15;
    a.m_fKangLaLi = 50, a.m_fMaoGuChang = 6, a.m_fMaoGuZhiJing = 0.1f, a.m_fNianJieQiangDu = 40;
    a.m_fLiTiaoZheng = 1, a.m_fFaXiangXiShu = 0.5f;
  }
  CXiaHuaLi_DengHou e(&d);
  ASSERT_EQ(e.m_pSGT, nullptr);
  float bx = 0, by = 0;
  e.IntersectSlipLine(0, 0, 20.0f, &bx, &by);
  struct Sums {
    float along, across, blockAlong, blockAcross;
    std::string book;
  };
  auto run = [&](int draw) {
    e.m_fJinDaiFaXiang = e.m_fKuaiJinDaiQieXiang = e.m_fKuaiJinDaiFaXiang = 0.0f;
    e.m_fpOut = std::tmpfile();
    Sums s;
    s.along = e.Cal_JinDaiLi(0, 0, bx, by, draw, 0, 0, 1);
    s.across = e.m_fJinDaiFaXiang, s.blockAlong = e.m_fKuaiJinDaiQieXiang, s.blockAcross = e.m_fKuaiJinDaiFaXiang;
    s.book = slipcal_calc_test::StreamText(e.m_fpOut);
    e.m_fpOut = nullptr;
    return s;
  };
  const Sums plain = run(0), drawn = run(1);
  // Both bars cross the plane: each holds by its anchorage, 40 · π · 0.1 · 6 ≈ 75.4 kN
  // limited to its 50 kN, turned 35° off the plane.
  EXPECT_NEAR(plain.along, 2 * 50 * std::cos(35 / 57.29578f), 0.01f);
  EXPECT_NEAR(plain.across, 2 * 0.5f * 50 * std::sin(35 / 57.29578f) * std::tan(20 / 57.29578f), 0.01f);
  EXPECT_NE(plain.book.find("筋带号"), std::string::npos);
  EXPECT_EQ(drawn.along, plain.along);
  EXPECT_EQ(drawn.across, plain.across);
  EXPECT_EQ(drawn.blockAlong, plain.blockAlong);
  EXPECT_EQ(drawn.blockAcross, plain.blockAcross);
  EXPECT_EQ(drawn.book, "");
}

// The strip table states the extra forces as the strip's sums take them, so
// that each row's own figures give its sliding force and its resistance. The
// (20, 10) slope of unit weight 21, the plane from the toe at 20°, still water
// at 16 m (drowned), at 5 m (the shoreline on the face), at 3 m over a water
// line a metre under the toe or at 4 m under a line at 5 m, with or without a
// 20 kPa load on the face and the water's push.
//
// The dike and dam rules in the steady period, and in the drawdown by
// effective stress, weigh the water standing over the ground with the soil,
// its push left out: the row stated the loads alone, and the drowned toe
// strip's figures gave -650.07 kN of sliding force beside its 102.35 and a
// resistance of 212.84 beside 343.97 (the loads' 2200 kN of water over it in
// no column); where the loads hold that water with its push, 1553.09 beside
// 343.97. Its Py is now that water with the load.
//
// The general rules with the seepage force drive the strip by its buoyant
// weight, which holds all the still water does: the row stated the water's
// weight and push as extra forces (Px 1100, Py 2200 on the toe strip), and its
// figures gave a resistance of 2517.08 beside 343.97. It states the load
// alone; the sliding force is the buoyant weight's.
//
// Where the drive takes the standing water's weight and push and the normal
// takes neither (the general rules without the seepage force or by total
// stress, the dike and dam rules' construction period and drawdown by total
// stress), the row states the loads as the normal takes them, without the
// water, and its figures give the resistance; its sliding force is theirs
// with the water's own weight and push along the plane, worked here from the
// water over the strip's ground. Stated with the water, the drowned toe
// strip's figures gave a resistance of 2636.29 beside 463.18 (the 1998 dike
// rules' construction period, code 0 by total stress), or 2517.08 beside
// 343.97 (code 0 without the force).
TEST(PlaneEngine, StripRowsUnderStandingWaterStateTheLoadsTheirSumsTake) {
  const struct {
    const char* name;
    int code, edition, period, total, force;
    bool driveAlone;  // the drive alone takes the water standing on the ground
  } rules[] = {{"1998 dike rules, steady", 1, 0, 0, 0, 0, false},
               {"1998 dike rules, steady, total stress", 1, 0, 0, 1, 0, false},
               {"code 2, steady", 2, 0, 0, 0, 0, false},
               {"code 2, drawdown by effective stress", 2, 0, 2, 0, 0, false},
               {"SL274, steady", 3, 0, 0, 0, 0, false},
               {"sea wall rules, steady", 4, 0, 0, 0, 0, false},
               {"DL/T 5353, steady", 6, 0, 0, 0, 0, false},
               {"code 0, seepage force", 0, 0, 0, 0, 1, false},
               {"2002 building-slope rules, seepage force", 5, 0, 0, 0, 1, false},
               {"code 8, seepage force", 8, 0, 0, 0, 1, false},
               {"code 0, no seepage force", 0, 0, 0, 0, 0, true},
               {"code 0, total stress", 0, 0, 0, 1, 1, true},
               {"2002 building-slope rules, no seepage force", 5, 0, 0, 0, 0, true},
               {"code 8, no seepage force", 8, 0, 0, 0, 0, true},
               {"1998 dike rules, construction", 1, 0, 1, 1, 0, true},
               {"2013 dike rules, construction by effective stress", 1, 1, 1, 0, 0, true},
               {"code 2, construction by total stress", 2, 0, 1, 1, 0, true},
               {"SL274, construction by effective stress", 3, 0, 1, 0, 0, true},
               {"code 2, drawdown by total stress", 2, 0, 2, 1, 0, true},
               {"SL274, drawdown by total stress", 3, 0, 2, 1, 0, true},
               {"sea wall rules, drawdown by total stress", 4, 0, 2, 1, 0, true}};
  const struct {
    float line, level;
  } waters[] = {{16.0f, 16.0f}, {5.0f, 5.0f}, {-1.0f, 3.0f}, {5.0f, 4.0f}};
  const double a = 20.0 * M_PI / 180.0, ca = std::cos(a), sa = std::sin(a);
  // The row's columns: xs, xe, c, φ, W, water, Eh, Z or J, Px, Py, T, R, Ev.
  for (const auto& k : rules)
    for (const auto& w : waters)
      for (const int push : {1, 0})
        for (const float q : {0.0f, 20.0f}) {
          SCOPED_TRACE(testing::Message() << k.name << ", water at " << w.level << " over the line at " << w.line
                                          << ", push " << push << ", load " << q);
          const bool general = k.code == 0 || k.code == 5 || k.code == 8;
          if (general && w.line < w.level) continue;  // these rules take the water to the line
          CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
          d.m_nGuiFan = k.code, d.m_nGuiFanBan[k.code] = k.edition, d.m_nGongQi = k.period;
          if (q > 0.0f) {
            d.m_PoXian[0].m_nChaoZaiShu = 1;
            CWDChaoZai& l = d.m_PoXian[0].m_ChaoZai[0];
            l.m_fJuLi = 2, l.m_fKuanDu = 4, l.m_fQ1 = l.m_fQ2 = q, l.m_fJiaoDu = 270, l.m_bDiZhenLi = 0;
            l.m_fGaoDu = 0;
          }
          d.m_bKaoLvShui = 1, d.m_bWaiCeJingShuiYa = push, d.m_bShenTouKongXiShuiYa = 0;
          d.m_nShuiXianShu = 1;
          d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = w.line;
          d.m_ShuiXian[0].m_fDx = 400, d.m_ShuiXian[0].m_fDy = 0;
          d.m_fPoWaiShuiWei = w.level;
          d.m_nShuiXianQianShu = 1, d.m_fShuiXianQianX0 = d.m_fShuiXianX0, d.m_fShuiXianQianY0 = d.m_fShuiXianY0;
          d.m_ShuiXianQian[0] = d.m_ShuiXian[0];
          d.UpdateOptionFlags();
          d.m_bZongYingLi = k.total;
          d.m_bPrepared = 0;
          d.Prepare();
          d.m_bBuKaoLvShenTouLi = !k.force;
          const BookRows rows = PlaneStripRows(d);
          ASSERT_GE(rows.size(), 2u);
          double load = 0.0, over = 0.0;
          for (const std::vector<double>& v : rows) {
            const double b = v[1] - v[0], L = b / ca, c = v[2], tf = std::tan(v[3] * M_PI / 180.0);
            const double W = v[4], water = v[5], Eh = v[6], Px = v[8], Py = v[9], Ev = v[12];
            ASSERT_EQ(Eh, 0.0) << v[0];
            double T = 0.0, R = c * L;
            if (general) {
              ASSERT_EQ(v[7], 0.0) << v[0];  // still water: no flow, no seepage force
              const double N = std::max((W + Py + Ev - water) * ca + Px * sa, 0.0);
              R += N * tf;
              // With the seepage force the buoyant weight drives.
              T = (W + Py + Ev - (k.force && !k.total ? water : 0.0)) * sa;
            } else if (k.period == 0 || (k.period == 2 && !k.total)) {
              const double Z = v[7], Wp = W + Py + Ev - 10.0 * b * Z;
              const double N = std::max(Wp * ca + 10.0 * Z * L - water * L, 0.0);
              R += N * tf + sa * Px * tf;
              T = Wp * sa;
            } else {
              // The pore pressure shown is the one the normal took.
              const double N = std::max((W + Py + Ev) * ca - water * L, 0.0);
              R += N * tf + sa * Px * tf;
              T = (W + Py + Ev) * sa;
            }
            if (Px * ca > 0.0) R += Px * ca;
            else T -= Px * ca;
            if (k.driveAlone) {
              // The water standing over the strip's ground: its weight, and
              // its push on the face, into the slope. The general rules stand
              // it to the item's line; the others to the outside level, or to
              // the line above it where the loads take the water's push.
              const double top = general ? w.line : d.m_bWaiCeJingShuiYa ? std::max(w.line, w.level) : w.level;
              auto depth = [&](double x) { return std::max(top - std::min(0.5 * x, 10.0), 0.0); };
              double weight = 0.0;
              for (int i = 0; i < 1000; ++i) weight += 10.0 * depth(v[0] + (i + 0.5) * b / 1000.0) * b / 1000.0;
              const double d1 = depth(v[0]), d2 = depth(v[1]);
              T += weight * sa - 5.0 * (d1 * d1 - d2 * d2) * ca;
              over = std::max(over, weight);
            }
            EXPECT_NEAR(Px, 0.0, 0.006) << "strip from " << v[0];  // the load is upright
            EXPECT_NEAR(v[10], T, 0.03 + 1e-4 * std::fabs(T)) << "strip from " << v[0];
            EXPECT_NEAR(v[11], std::max(R, 0.0), 0.03 + 1e-4 * R) << "strip from " << v[0];
            load += Py;
            over = std::max(over, general ? water : v[7]);
          }
          EXPECT_GT(over, 1.0);  // water stands on the toe's strips
          // Rows without the water state the load on the face alone.
          const bool loadsAlone = general || k.driveAlone;
          if (loadsAlone) {
            EXPECT_NEAR(load, 4.0 * q, 0.02);
          }
          if (w.level == 16.0f && q == 0.0f) {
            // The toe strip [0, 20] under 10 m of water over the face's middle.
            EXPECT_NEAR(rows[0][8], 0.0, 0.006);
            EXPECT_NEAR(rows[0][9], loadsAlone ? 0.0 : 2200.0, 0.006);
            if (!k.driveAlone) {
              EXPECT_NEAR(rows[0][10], 102.35, 0.02);
              EXPECT_NEAR(rows[0][11], 343.97, 0.02);
            }
          }
        }
}
