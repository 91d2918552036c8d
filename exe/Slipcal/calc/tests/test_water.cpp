// Water in the circle sums: outside still water on the ground and the seepage
// force of a loaded pore-pressure field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calc_fixture.h"
#include "drawkit3d/chang.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"
#include "suite/test_support.h"

using namespace slipcal;
using slipcal_calc_test::SolvedBy;
using slipcal_calc_test::Homogeneous;
using slipcal_calc_test::WaterFarBelow;
using slipcal_calc_test::GridSearch;
using slipcal_calc_test::OnItem;
using slipcal_calc_test::Afresh;
using slipcal_calc_test::FactorByTheBook;
using slipcal_calc_test::RowNumbers;

namespace {
constexpr double kPi = 3.14159265358979323846;

void Flood(CSlipcalData_DengHou& d, float level) {
  d.m_bKaoLvShui = 1;
  d.m_bZongYingLi = 0;  // effective stress: the pore water acts on the base
  d.m_nShuiXianShu = 1;
  d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = level;
  d.m_ShuiXian[0].m_fDx = 400, d.m_ShuiXian[0].m_fDy = 0;
  d.m_bPrepared = 0;
  d.Prepare();
}

// Still water at `level` inside the ground and outside the face, its push on
// the face counted.
void DrownTo(CSlipcalData_DengHou& d, float level) {
  Flood(d, level);
  d.m_bWaiCeJingShuiYa = 1, d.m_fPoWaiShuiWei = level;
}

// The twin of `d` drowned to `level`: dry, its soil below the level at the
// buoyant unit weight `gamma`, above it as it stands.
CSlipcalData_DengHou BuoyantBelow(CSlipcalData_DengHou d, float level, float gamma) {
  d.m_nShangCengShu = 2;
  d.m_ShangCeng[1] = d.m_ShangCeng[0];
  d.m_ShangCeng[0].m_fHouDu = level;
  for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fZhongDu = l->m_fBaoHeZhongDu = gamma;
  d.m_fPoWaiShuiWei = -100.0f;
  return d;
}

// A trial circle: its centre and radius.
struct Circle {
  float xc, yc, r;
};
// The circle centred at (5, 25) with radius 27, and the steeper one through the toe.
constexpr Circle kCircle{5.0f, 25.0f, 27.0f};
const Circle kThroughTheToe{5.0f, 25.0f, std::sqrt(650.0f)};
// The circle on the 30 x 15 slope.
constexpr Circle kOnTheHighSlope{14.0f, 32.0f, 32.5f};

// The factor of circle `c` on slices `width` wide by `method`, the item
// prepared afresh so that options just set count.
float CircleFactor(CSlipcalData_DengHou& d, int method, float width = 1.0f, const Circle& c = kCircle) {
  d.m_bPrepared = 0;
  d.Prepare();
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = method;
  e.m_fTuTiaoKuan = width;
  return e.Get_K(c.xc, c.yc, c.r);
}

// The options a run of a circle sets on the item: the design code, with its
// edition where the code has two (the dike code's, or the building-slope
// code's under codes 0, 5 and 8; -1 keeps the item's), the period and the
// method, the options page's own settings for them; the stress method asked
// before the page sets its own (`total`), or chosen over it where the page
// leaves it to the engineer (`chosen`; -1 keeps either as it is); Janbu's
// side-force rule in its plain sums.
struct RunAs {
  int code = 0, edition = -1, period = 0, method = 1, rule = 0;
  int total = -1, chosen = -1;
};
void SetRun(CSlipcalData_DengHou& d, const RunAs& r) {
  d.m_nGuiFan = r.code;
  if (r.edition >= 0) d.m_nGuiFanBan[r.code == 0 || r.code == 5 || r.code == 8 ? 5 : 1] = r.edition;
  d.m_nGongQi = r.period;
  if (r.total >= 0) d.m_bZongYingLi = r.total;
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuFangFa = r.method;
  d.UpdateOptionFlags();
  d.CheckOptions();
  if (r.chosen >= 0) d.m_bZongYingLi = r.chosen;
  d.m_nJanbuTiaoJianLi = r.rule, d.m_bJanbuJianHua = 0;
}

// The slope drowned at 16 m, the outside water on the ground as `outside`
// says, and its dry twin at the buoyant unit weight, each factored by `factor`.
struct DrownedAndTwin {
  float drowned, twin;
};
template <class Factor>
DrownedAndTwin DrownedSlopeAndTwin(Factor factor, int outside = 1) {
  CSlipcalData_DengHou wet = Homogeneous(20, 10, 21, 10, 25);
  Flood(wet, 16.0f);
  // The still water by its pressures alone: asked to act as a seepage force
  // the flow would take the buoyant weight whatever the options on the water outside.
  wet.m_bBuKaoLvShenTouLi = 1;
  wet.m_bWaiCeJingShuiYa = outside, wet.m_fPoWaiShuiWei = 16.0f;
  CSlipcalData_DengHou buoyant = Homogeneous(20, 10, 11, 10, 25);
  buoyant.m_fPoWaiShuiWei = -100.0f;
  return {factor(wet), factor(buoyant)};
}
}  // namespace

// A slope standing wholly under still water weighs only its buoyant weight:
// the water on the ground and the pore water on the base must cancel to that,
// by every method that keeps moment balance: Bishop's on the circle, and both
// balances solved together on the circle's chords.
TEST(OutsideWater, DrownedSlopeStandsAsItsBuoyantWeight) {
  struct Case {
    int bothBalances;
    float tol;
  } cases[] = {{0, 0.01f}, {1, 0.02f}};
  for (const Case& k : cases) {
    // The solution by the case's method, or by one balance alone (1 force, 2 moment) on the chords.
    auto solve = [&](CSlipcalData_DengHou& data, int balance) {
      CTiaoFenFa_DengHou e(&data);
      e.m_nMethod = k.bothBalances ? 0 : 1;
      e.m_fTuTiaoKuan = 0.25f;
      LEResult r;
      if (!k.bothBalances) {
        r.F = e.Get_K(5, 25, 27);
        return r;
      }
      data.m_fTuTiaoKuan = 0.25f;
      return SolvedBy(OnItem(data, e, 5, 25, 27, 30), balance);
    };
    auto factor = [&](CSlipcalData_DengHou& data) { return solve(data, 0).F; };
    CSlipcalData_DengHou wet = Homogeneous(20, 10, 21, 10, 25);
    Flood(wet, 16.0f);
    // The water by its pressures alone, not as a seepage force beside the buoyant weight.
    wet.m_bBuKaoLvShenTouLi = 1;
    wet.m_bWaiCeJingShuiYa = 1;
    CSlipcalData_DengHou buoyant = Homogeneous(20, 10, 11, 10, 25);
    const float Fw = factor(wet), Fb = factor(buoyant);
    EXPECT_NEAR(Fw, Fb, k.tol * Fb) << "both balances " << k.bothBalances;
    // Without the water on the ground the pore water alone lifts the slope off.
    wet.m_bWaiCeJingShuiYa = 0;
    if (!k.bothBalances) {
      EXPECT_LT(factor(wet), 0.9f * Fb);
      continue;
    }
    // On the chords each balance alone falls far below the twin (0.41 by
    // moments, 0.30 by forces) and the two never meet within the far lambda.
    EXPECT_LT(solve(wet, 1).F, 0.9f * Fb);
    EXPECT_LT(solve(wet, 2).F, 0.9f * Fb);
    const LEResult both = solve(wet, 0);
    EXPECT_FALSE(IsResult(both.F)) << both.F;
    EXPECT_EQ(both.error, 3);
  }
}

// The drowned slope by every circle method under the general rules, where the
// record holds the outside water on the ground beside the weight, and under
// the dam rules, where it holds none: each against its buoyant twin on the
// same 1 m slices. Under the general rules a slice under the water stands at
// its buoyant weight, by every method and in Janbu's side forces: each meets
// the twin to the float's rounding (with the water's weight and push taken
// about the centre the ordinary method stood at 1.037 of it, Janbu's rules
// at 1.033, 0.865 and 0.874). Bishop's and the dam rules' ordinary method
// meet the twin to the slices' rounding; the dam rules' Janbu as well, its
// side forces driving each slice by the buoyant weight the factor's pass
// drives it by (driven by the saturated weight, 1.105, 0.866 and 0.884).
TEST(OutsideWater, DrownedSlopeByEachCircleMethodAgainstItsBuoyantTwin) {
  struct Case {
    int code, method, rule;
    float low, high;  // the drowned factor over the twin's
  } cases[] = {
      {0, 0, 0, 0.999f, 1.001f}, {0, 1, 0, 0.995f, 1.005f}, {0, 2, 0, 0.999f, 1.001f},
      {0, 2, 1, 0.999f, 1.001f}, {0, 2, 2, 0.999f, 1.001f}, {3, 0, 0, 0.999f, 1.001f},
      {3, 1, 0, 0.999f, 1.001f}, {3, 2, 0, 0.999f, 1.001f}, {3, 2, 1, 0.999f, 1.001f},
      {3, 2, 2, 0.999f, 1.001f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "code " << k.code << " method " << k.method << " rule " << k.rule);
    auto factor = [&](CSlipcalData_DengHou& data) {
      data.m_nGuiFan = k.code, data.m_nGongQi = 0, data.m_nJanbuTiaoJianLi = k.rule;
      return CircleFactor(data, k.method);
    };
    const auto [Fw, Fb] = DrownedSlopeAndTwin(factor);
    ASSERT_LT(Fb, 10.0f);
    EXPECT_GE(Fw / Fb, k.low) << Fw << " against " << Fb;
    EXPECT_LE(Fw / Fb, k.high) << Fw << " against " << Fb;
  }
}

// The same drowned slope as a run sets it up, by the design code, the outside
// water option and the circle method the item holds, each against its buoyant
// twin on 1 m slices. Where the code's rules reckon the outside water, the
// ordinary method and Bishop's stand at the twin within what their slices give;
// Janbu's at it under the general rules and the older building-slope rules
// alike, whose slices under the water stand at their buoyant weight (2.242
// with that water's weight and push about the centre; 2.305 under the older
// rules, their side forces driven with the buoyant weight and the water on
// the ground together, against 2.172). Those older
// rules' ordinary method weighs the soil at its buoyant weight and stands at
// the twin whether the option is on or off (with the water on the ground and
// its push on the face taken again, 23.138 against 2.027). Left out by the
// option elsewhere, the pore water alone lifts the slope to about half.
TEST(OutsideWater, DrownedSlopeByCodeOptionAndMethodAgainstItsBuoyantTwin) {
  struct Case {
    int code, outside, method;
    float low, high;  // the drowned factor over the twin's
  } cases[] = {
      {0, 1, 0, 0.999f, 1.001f}, {0, 1, 1, 0.995f, 1.005f}, {0, 1, 2, 0.999f, 1.001f},
      {0, 0, 0, 0.45f, 0.6f},   {0, 0, 1, 0.45f, 0.6f},    {0, 0, 2, 0.45f, 0.6f},
      {5, 1, 0, 0.999f, 1.001f}, {5, 1, 1, 0.995f, 1.005f}, {5, 1, 2, 0.999f, 1.001f},
      {5, 0, 0, 0.999f, 1.001f}, {5, 0, 1, 0.45f, 0.6f},    {5, 0, 2, 0.45f, 0.6f},
      {8, 1, 0, 0.999f, 1.001f}, {8, 1, 1, 0.995f, 1.005f}, {8, 1, 2, 0.999f, 1.001f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "code " << k.code << " outside water " << k.outside << " method " << k.method);
    auto factor = [&](CSlipcalData_DengHou& data) {
      SetRun(data, {.code = k.code, .edition = 0, .method = k.method});
      return CircleFactor(data, k.method);
    };
    const auto [Fw, Fb] = DrownedSlopeAndTwin(factor, k.outside);
    ASSERT_LT(Fb, 10.0f);
    EXPECT_GE(Fw / Fb, k.low) << Fw << " against " << Fb;
    EXPECT_LE(Fw / Fb, k.high) << Fw << " against " << Fb;
  }
}

// Janbu's side forces under the older building-slope rules are driven by the
// buoyant weight; a slice under the still water balances at its own, that
// water's weight off with its push: on coarse and fine slices alike the
// drowned slope stands at its buoyant twin. With the water on the ground left
// in the buoyant weight it stood 6 and 7 % above it (2.305 and 2.333 against
// 2.172 and 2.192); driven by the whole weight, as the general rules' letter
// drives them, the fine slices stood 12 % above it.
TEST(OutsideWater, JanbuSideForcesUnderTheOlderBuildingSlopeRulesStandAtTheBuoyantTwin) {
  for (const float width : {1.0f, 0.25f}) {
    SCOPED_TRACE(testing::Message() << "slices " << width << " m");
    auto factor = [&](CSlipcalData_DengHou& data) {
      SetRun(data, {.code = 5, .edition = 0, .method = 2});
      return CircleFactor(data, 2, width);
    };
    const auto [Fw, Fb] = DrownedSlopeAndTwin(factor);
    ASSERT_LT(Fb, 10.0f);
    EXPECT_NEAR(Fw, Fb, 0.001f * Fb);
  }
}

// Water up part of the face: the older rules' ordinary method, the soil below
// the level at its buoyant weight, against the general rules' ordinary method,
// which reckons the same water as the weight on the ground, its push and the
// pore water on the base. The two forms meet within the slices' rounding at
// every level; with the outside water counted on top of the buoyancy the older
// rules stood at 1.681, 2.040 and 4.201 where the general rules give 1.511,
// 1.553 and 1.771.
TEST(OutsideWater, PartlyDrownedSlopeUnderTheOlderBuildingSlopeRulesAsUnderTheGeneralOnes) {
  for (float level : {3.0f, 5.0f, 8.0f}) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    auto factor = [&](int code) {
      CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
      DrownTo(d, level);
      SetRun(d, {.code = code, .edition = 0, .method = 0});
      return CircleFactor(d, 0, 0.25f);
    };
    const float older = factor(5), general = factor(0);
    ASSERT_LT(general, 10.0f);
    EXPECT_NEAR(older, general, 0.005f * general);
  }
}

// Water seeping straight down presses the soil below the water line as much as
// a heavier soil would: a seepage force of the gradient times the submerged
// area, pointing down, must give the factor of a slope whose saturated weight
// is larger by that gradient, in the slices' vertical balance as in their
// normal one, and in Janbu's side forces by each of their rules (balanced with
// the saturated weight and no seepage force, those stood the seeping slope 2 %
// above the heavier one by the thrust-line rule and 6 % below it by the others).
TEST(PoreField, DownwardSeepageWeighsLikeAHeavierSoil) {
  const float g = 10.0f;  // kN/m3, downwards
  struct Restore {
    CChang was = G_KongXiShuiYaLiChang;
    ~Restore() { G_KongXiShuiYaLiChang = was; }
  } restore;
  CChang down;
  const float corner[4][2] = {{-200, -200}, {300, -200}, {300, 200}, {-200, 200}};
  for (int i = 0; i < 4; ++i) {
    CChangNode n;
    n.id = i + 1, n.x = corner[i][0], n.y = corner[i][1];
    n.v[2] = -g;
    down.m_aNode.push_back(n);
  }
  down.m_aTri.push_back({{1, 2, 3}});
  down.m_aTri.push_back({{1, 3, 4}});
  // Janbu's rules that march the normal forces settle on slices of 1 or 2 m, not of a quarter.
  const struct {
    int method, rule;  // Janbu's side-force rule
    float width;
  } cases[] = {{0, 0, 0.25f}, {1, 0, 0.25f}, {2, 0, 0.25f}, {2, 1, 1.0f}, {2, 2, 2.0f}};
  for (const auto [method, rule, width] : cases) {
    SCOPED_TRACE(testing::Message() << "method " << method << " rule " << rule);
    CSlipcalData_DengHou seeping = Homogeneous(20, 10, 20, 10, 25);
    Flood(seeping, 0.0f);
    seeping.m_bShenTouKongXiShuiYa = 1;
    CSlipcalData_DengHou heavier = Homogeneous(20, 10, 20, 10, 25);
    heavier.m_XiaCeng[0].m_fBaoHeZhongDu = heavier.m_ShangCeng[0].m_fBaoHeZhongDu = 20.0f + g;
    Flood(heavier, 0.0f);
    for (CSlipcalData_DengHou* data : {&seeping, &heavier})
      data->m_nYuanHuFangFa = method, data->m_nJanbuTiaoJianLi = rule, data->m_bJanbuJianHua = 0;
    G_KongXiShuiYaLiChang = down;
    CTiaoFenFa_DengHou es(&seeping);
    es.m_nMethod = method;
    es.m_fTuTiaoKuan = width;
    const float Fs = es.Get_K(5, 25, 30);
    double J = 0;
    for (const Slice& q : es.m_vecTiao) J += q.J;
    ASSERT_GT(J, 500.0);  // the seepage reaches a good part of the mass
    G_KongXiShuiYaLiChang.Clear();
    CTiaoFenFa_DengHou eh(&heavier);
    eh.m_nMethod = method;
    eh.m_fTuTiaoKuan = width;
    const float Fh = eh.Get_K(5, 25, 30);
    ASSERT_LT(Fh, kNoResult);
    EXPECT_NEAR(Fs, Fh, 0.002f * Fh);
  }
}

// A search's threads read the one field at once, each slice asking for its
// pressure and both gradient quantities: a quantity asked for by one thread
// never answers another's, so the search ends on threads as on one core.
TEST(PoreField, GridSearchOnThreadsReadsTheFieldAsOneCore) {
  struct Restore {
    CChang was = G_KongXiShuiYaLiChang;
    ~Restore() { G_KongXiShuiYaLiChang = was; }
  } restore;
  CChang field;
  const float corner[4][2] = {{-200, -200}, {300, -200}, {300, 200}, {-200, 200}};
  for (int i = 0; i < 4; ++i) {
    CChangNode n;
    n.id = i + 1, n.x = corner[i][0], n.y = corner[i][1];
    n.v[0] = std::max(0.0f, 10.0f * (12.0f - n.y) - 0.2f * n.x);  // kPa, falling into the slope
    n.v[1] = -3.0f, n.v[2] = 2.0f;
    field.m_aNode.push_back(n);
  }
  field.m_aTri.push_back({{1, 2, 3}});
  field.m_aTri.push_back({{1, 3, 4}});
  G_KongXiShuiYaLiChang = field;
  const auto run = [](int threads) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    Flood(d, 8.0f);
    d.m_bShenTouKongXiShuiYa = 1;
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 1;
    e.m_fTuTiaoKuan = 1.0f;
    e.m_nSearchThreads = threads;
    return GridSearch(e, 0, 14, 12, 26, 4, 1.0f, nullptr, nullptr);
  };
  const CircleSearchResult one = run(1);
  ASSERT_EQ(one.status, SearchStatus::Found);
  for (int round = 0; round < 2; ++round) {
    const CircleSearchResult many = run(4);
    EXPECT_EQ(many.best.k, one.best.k);
    EXPECT_EQ(many.best.r, one.best.r);
    EXPECT_EQ(many.slices, one.slices);
    ASSERT_EQ(many.labels.size(), one.labels.size());
    for (size_t i = 0; i < one.labels.size(); ++i) EXPECT_EQ(many.labels[i].k, one.labels[i].k) << i;
  }
}

// A polyline under still water too: the pore pressure at each base middle is
// the whole head of the water, so the water's weight on the ground must not be
// taken off the base a second time. Counted twice, simplified Janbu gave 0.88
// and simplified Bishop 2.90 where the buoyant twin stands at 1.76 and 1.87.
TEST(OutsideWater, DrownedSlopeOnAPolylineStandsAsItsBuoyantWeight) {
  CSlipcalData_DengHou wet = Homogeneous(20, 10, 21, 20, 10);
  Flood(wet, 16.0f);
  wet.m_bWaiCeJingShuiYa = 1;
  CSlipcalData_DengHou buoyant = Homogeneous(20, 10, 11, 20, 10);
  wet.m_fTuTiaoKuan = buoyant.m_fTuTiaoKuan = 0.25f;
  CTiaoFenFa_DengHou ew(&wet), eb(&buoyant);
  const std::vector<float> xs = {-2, 3, 10, 17, 23}, ys = {0, -3, -2, 3, 10};
  const CHuaMian_ZheXian hw = OnItem(wet, ew, xs, ys), hb = OnItem(buoyant, eb, xs, ys);
  for (int method : {1, 2}) {
    SCOPED_TRACE(method);
    const LEResult w = SolvedBy(hw, method, 0), b = SolvedBy(hb, method, 0);
    ASSERT_LT(b.F, 10.0f);
    EXPECT_NEAR(w.F, b.F, 0.005f * b.F);
  }
}

// The drowned polyline by every method and a stronger soil too: each must
// start and end at a finite factor near its buoyant twin's. With the pore water
// and the outside water taken against the balances' own signs in the starting
// estimates, a friction angle of 25 degrees had all four methods call the slope
// infinitely safe before a single iteration; with the thrust line's shear taken
// from the whole interslice force, the pore water on the faces included,
// generalised Janbu stood at 70.7 and 87.9 instead of 2.09 and 3.07, and with
// a thrust line whose side forces left out the outside water, at 1.13 and 1.69
// instead of 1.95 and 2.84.
TEST(OutsideWater, DrownedPolylineSolvesByEveryMethodAsItsBuoyantTwin) {
  struct Case {
    float fai;
    int method;
    float tol;
    int janbuRule = 1;
  } cases[] = {{10, 0, 0.04f}, {10, 1, 0.005f}, {10, 2, 0.005f}, {10, 3, 0.005f}, {10, 3, 0.005f, 0},
               {25, 0, 0.04f}, {25, 1, 0.005f}, {25, 2, 0.005f}, {25, 3, 0.005f}, {25, 3, 0.005f, 0}};
  const std::vector<float> xs = {-2, 3, 10, 17, 23}, ys = {0, -3, -2, 3, 10};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "phi " << k.fai << " method " << k.method << " rule " << k.janbuRule);
    CSlipcalData_DengHou wet = Homogeneous(20, 10, 21, 20, k.fai);
    Flood(wet, 16.0f);
    wet.m_bWaiCeJingShuiYa = 1;
    CSlipcalData_DengHou buoyant = Homogeneous(20, 10, 11, 20, k.fai);
    // Generalised Janbu as a polyline item holds it (the shear from the
    // simplified method's interslice forces) and by the thrust line rebuilt at
    // every trial factor.
    for (CSlipcalData_DengHou* d : {&wet, &buoyant}) d->m_nJanbuTiaoJianLi = k.janbuRule, d->m_bJanbuJianHua = k.janbuRule;
    wet.m_fTuTiaoKuan = buoyant.m_fTuTiaoKuan = 0.25f;
    CTiaoFenFa_DengHou ew(&wet), eb(&buoyant);
    const CHuaMian_ZheXian hw = OnItem(wet, ew, xs, ys), hb = OnItem(buoyant, eb, xs, ys);
    const LEResult w = SolvedBy(hw, k.method, 0), b = SolvedBy(hb, k.method, 0);
    ASSERT_EQ(b.converged, 1);
    EXPECT_EQ(w.converged, 1) << "code " << w.error << " " << w.message;
    EXPECT_NEAR(w.F, b.F, k.tol * b.F);
  }
}

namespace {
// The given polyline of the Morgenstern-Price water tests on the complex-layer
// (20, 10) slope, c 10, phi 25, solved by a run of the item: the water line
// level at `level` (none below -100), the outside level at `outside`
// (the water line's own by default). The item outlives the run: the surface
// handed back reads its interslice function through it. With `split` the
// soil below that height weighs gammaBelow and the item has no water: the
// buoyant twin of a slope standing in still water at that level. With `rise`
// the line, level up to where it meets the face, climbs by that much over the
// next 4 m and runs level again beyond.
CalcOutcome MorgensternPriceRun(CSlipcalData_FuZa& d, float gamma, float level, int halfSine, float outside = NAN,
                                float split = NAN, float gammaBelow = 0.0f, int code = 0, float rise = 0.0f) {
  d = slipcal_calc_test::HomogeneousComplex(20, 10, gamma, 10, 25);
  if (!std::isnan(split)) {
    // The face (0, 0)-(20, 10) is parted at (2 split, split), the soil beyond at the same height.
    const float nodes[][2] = {{120, 10}, {120, -200}, {-100, -200}, {-100, 0}, {2 * split, split}, {120, split}};
    d.m_nJieDianShu = 6;
    for (int i = 0; i < 6; ++i) d.m_JieDian[i].m_fX = nodes[i][0], d.m_JieDian[i].m_fY = nodes[i][1];
    const int below[] = {0, 5, 6, 2, 3, 4}, above[] = {5, -1, -2, 1, 6};
    d.m_nTuCengShu = 2;
    d.m_TuCeng[1] = d.m_TuCeng[0];
    d.m_TuCeng[0].m_nDingDianShu = 6, d.m_TuCeng[1].m_nDingDianShu = 5;
    for (int i = 0; i < 6; ++i) d.m_TuCeng[0].m_nDingDian[i] = below[i];
    for (int i = 0; i < 5; ++i) d.m_TuCeng[1].m_nDingDian[i] = above[i];
    d.m_TuCeng[0].m_fZhongDu = d.m_TuCeng[0].m_fBaoHeZhongDu = gammaBelow;
  }
  d.m_nGuiFan = code, d.m_bZongYingLi = 0, d.m_nMuBiao = 0;
  d.m_bWaiCeJingShuiYa = 1, d.m_bShenTouKongXiShuiYa = 0, d.m_bBuKaoLvShenTouLi = 1;
  d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0, d.m_nZheXianFangFa = 0;
  d.m_ZheXianSouSuo.m_bJuBuSouSuo = 0;
  d.m_DieDai.m_nTiaoJianLi = halfSine ? 2 : 0;
  d.m_fHuaMianX0 = -4, d.m_fHuaMianY0 = 0, d.m_nHuaMianXianShu = 3;
  const float seg[][2] = {{8, -3}, {14, 5}, {8, 8}};
  for (int i = 0; i < 3; ++i) d.m_HuaMianXian[i].m_fDx = seg[i][0], d.m_HuaMianXian[i].m_fDy = seg[i][1];
  const bool wet = level > -100.0f;
  slipcal_calc_test::StillWaterAt(d, wet ? level : -100.0f);
  if (rise != 0.0f) {
    d.m_nShuiXianShu = 3;
    d.m_ShuiXian[0].m_fDx = 100 + 2 * level, d.m_ShuiXian[0].m_fDy = 0;
    d.m_ShuiXian[1].m_fDx = 4, d.m_ShuiXian[1].m_fDy = rise;
    d.m_ShuiXian[2].m_fDx = 300, d.m_ShuiXian[2].m_fDy = 0;
  }
  if (!std::isnan(outside)) d.m_fPoWaiShuiWei = outside;
  d.m_bKaoLvShui = wet;
  d.UpdateOptionFlags();
  d.CheckOptions();
  d.m_bPrepared = 0;
  d.Prepare();
  CalcOutcome out;
  EXPECT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out), 1);
  return out;
}
}  // namespace

// Morgenstern-Price on a drowned slope: the still water's push on each face
// carries no interslice shear, so the factor, lambda and the shear on every
// face stand at the buoyant twin's at any depth. With the shear taken from the
// whole interslice force the factor fell with the depth alone (2.520 at 16 m,
// 2.486 at 40 m, lambda 0.042 and 0.012, where the twin stands at 2.564 and
// 0.301). With the outside level below the toe and the water in the soil alone
// every face keeps its shear on the whole force.
TEST(OutsideWater, DrownedMorgensternPriceStandsAtItsTwinAtEveryDepth) {
  const auto run = [](CSlipcalData_FuZa& d, float gamma, float level, int halfSine) {
    return MorgensternPriceRun(d, gamma, level, halfSine);
  };
  struct Row {
    int halfSine;
    float level;
  } rows[] = {{0, 16.0f}, {0, 40.0f}, {1, 16.0f}, {1, 40.0f}};
  float shallow = 0.0f;
  for (const Row& k : rows) {
    SCOPED_TRACE(testing::Message() << "half sine " << k.halfSine << " level " << k.level);
    CSlipcalData_FuZa dTwin, dWet;
    const CalcOutcome twin = run(dTwin, 11, -1000.0f, k.halfSine), wet = run(dWet, 21, k.level, k.halfSine);
    ASSERT_LT(twin.F, 10.0f);
    // The slices of the twin and of the drowned slope differ in their last
    // digits: simplified Janbu stands 0.04 % apart on them.
    EXPECT_NEAR(wet.F, twin.F, 0.002f * twin.F);
    EXPECT_NEAR(wet.polyline.m_fLamda, twin.polyline.m_fLamda, 0.01f);
    if (k.level < 20.0f) shallow = wet.F;
    else EXPECT_NEAR(wet.F, shallow, 0.0002f * shallow) << "the factor moves with the depth of still water";
    const std::vector<CHuaMianDuan>&w = wet.polyline.m_TuTiao, &b = twin.polyline.m_TuTiao;
    ASSERT_EQ(w.size(), b.size());
    for (size_t i = 0; i < w.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(w[i].m_fX2, b[i].m_fX2, 2.0f + 0.01f * std::fabs(b[i].m_fX2));
    }
  }
  // The water in the soil alone, standing at the outside level, stands at its
  // twin as well (DrownedPolylineMorgensternPriceStandsAtItsTwinAtEveryLevel).
  //
  // Water seeping in the soil alone, its line above the outside level the
  // dike rules enter: the shear on every face is lambda f(x) times the whole
  // force there.
  for (const int halfSine : {0, 1}) {
    SCOPED_TRACE(halfSine);
    CSlipcalData_FuZa d;
    const CalcOutcome soil = MorgensternPriceRun(d, 21, -1.0f, halfSine, -5.0f, NAN, 0.0f, 1);
    const CHuaMian_ZheXian& h = soil.polyline;
    ASSERT_GT(h.m_fLamda, 0.0f);
    for (const CHuaMianDuan& q : h.m_TuTiao)
      EXPECT_EQ(q.m_fX2, (halfSine ? h.Get_fx(q.m_fBaseX2) : 1.0f) * q.m_fE2 * h.m_fLamda);
  }
}

// By total stress, and in the dam rules' construction period by effective
// stress (where the soil's pore water is its share of the soil's weight), the
// still water standing on a polyline's slices loads the soil's pore water and
// gives no strength: the slope stands as safe under 16 m of it as under 40 m
// (by every method, under the general rules and in the dam rules'
// construction period), and a soil without friction stands where its buoyant
// twin does. The water's weight had gone into the friction: the factor rose
// with the depth until none was found.
TEST(OutsideWater, DrownedPolylineStandsAtEveryDepthOfStillWater) {
  auto run = [](CSlipcalData_FuZa& d, float gamma, float level, int method, int code, int period, int total, float c,
                float fai, float B) {
    d = slipcal_calc_test::HomogeneousComplex(20, 10, gamma, c, fai);
    d.m_TuCeng[0].m_fKongYaXiShu = B;
    d.m_nGuiFan = code, d.m_nGongQi = period, d.m_bZongYingLi = total, d.m_nMuBiao = 0;
    d.m_bWaiCeJingShuiYa = 1, d.m_bShenTouKongXiShuiYa = 0, d.m_bBuKaoLvShenTouLi = 1;
    d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0, d.m_nZheXianFangFa = method;
    d.m_ZheXianSouSuo.m_bJuBuSouSuo = 0;
    d.m_fHuaMianX0 = -4, d.m_fHuaMianY0 = 0, d.m_nHuaMianXianShu = 3;
    const float seg[][2] = {{8, -3}, {14, 5}, {8, 8}};
    for (int i = 0; i < 3; ++i) {
      CWDHuaMianXianDuan& s = d.m_HuaMianXian[i];
      s.m_fDx = seg[i][0], s.m_fDy = seg[i][1], s.m_fC = c, s.m_fFai = fai;
    }
    const bool wet = level > -100.0f;
    slipcal_calc_test::StillWaterAt(d, wet ? level : -100.0f);
    d.m_bKaoLvShui = wet;
    d.UpdateOptionFlags();
    d.CheckOptions();
    d.m_bPrepared = 0;
    d.Prepare();
    CalcOutcome out;
    EXPECT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out), 1);
    return out;
  };
  struct Row {
    int code, period, total;
    float c, fai, B;
  } rows[] = {{0, 0, 1, 10, 30, 0.1f}, {1, 1, 1, 10, 25, 0.1f}, {0, 0, 1, 30, 0, 0.1f},
              {1, 1, 0, 10, 25, 0},    {2, 1, 0, 10, 25, 0.3f}, {3, 1, 0, 30, 0, 0}};
  for (const Row& k : rows)
    for (const int method : {0, 1, 2, 3}) {
      SCOPED_TRACE(testing::Message() << "code " << k.code << " period " << k.period << " total " << k.total
                                      << " friction " << k.fai << " pore ratio " << k.B << " method " << method);
      CSlipcalData_FuZa d16, d40, dTwin;
      const CalcOutcome at16 = run(d16, 21, 16, method, k.code, k.period, k.total, k.c, k.fai, k.B);
      const CalcOutcome at40 = run(d40, 21, 40, method, k.code, k.period, k.total, k.c, k.fai, k.B);
      const CalcOutcome twin = run(dTwin, 11, -1000, method, k.code, k.period, k.total, k.c, k.fai, k.B);
      EXPECT_EQ(at16.code, 1);
      EXPECT_EQ(at40.code, 1);
      EXPECT_LT(at16.F, 10.0f);
      EXPECT_NEAR(at40.F, at16.F, 0.0002f * at16.F) << "the factor moves with the depth of still water";
      // The saturated soil's weight bears on the bases, and drives as buoyant:
      // it stands above its twin as far as its friction takes it (the soil's
      // own pore water, which the dry twin lacks, taking some of it back).
      if (k.fai > 0) EXPECT_GT(at16.F, (k.total || k.B == 0 ? 1.3f : 1.1f) * twin.F);
      // Without friction only the drive counts: the twin's, but for the bases
      // the twin would leave without pressure and the total force's shear.
      else EXPECT_NEAR(at16.F, twin.F, 0.02f * twin.F);
    }
}

// Morgenstern-Price on a polyline by effective stress, the still water standing
// level in the soil below the crest or over it: the water's push on the faces
// carries no shear wherever it stands still, so the slope stands where its
// buoyant twin does (the soil below the level at its buoyant weight, no water)
// at every level, and the factor runs on through the crest. With the shear on
// the push in the soil no factor was found between 7.5 m and the crest, at
// 5 m it stood 1.6 % below the twin, and with the water below the toe 0.5 %
// above it.
TEST(OutsideWater, DrownedPolylineMorgensternPriceStandsAtItsTwinAtEveryLevel) {
  auto run = [](float level, bool twin, int code, float c, float fai, int halfSine, float hidden = NAN) {
    CSlipcalData_FuZa d = slipcal_calc_test::HomogeneousComplex(20, 10, 21, c, fai);
    if (twin && level < 0.0f) {
      // Below the toe: the soil under the level a region of its own.
      const float nodes[][2] = {{120, 10}, {120, -200}, {-100, -200}, {-100, 0}, {120, level}, {-100, level}};
      d.m_nJieDianShu = 6;
      for (int i = 0; i < 6; ++i) d.m_JieDian[i].m_fX = nodes[i][0], d.m_JieDian[i].m_fY = nodes[i][1];
      const int up[] = {0, -1, -2, 1, 5, 6, 4}, low[] = {6, 5, 2, 3};
      d.m_nTuCengShu = 2;
      d.m_TuCeng[1] = d.m_TuCeng[0];
      d.m_TuCeng[0].m_nDingDianShu = 7;
      for (int i = 0; i < 7; ++i) d.m_TuCeng[0].m_nDingDian[i] = up[i];
      d.m_TuCeng[1].m_nDingDianShu = 4;
      for (int i = 0; i < 4; ++i) d.m_TuCeng[1].m_nDingDian[i] = low[i];
      d.m_TuCeng[1].m_fZhongDu = d.m_TuCeng[1].m_fBaoHeZhongDu = 11;
    } else if (twin && level < 10.0f) {
      // The soil below the level as a region of its own, at its buoyant weight.
      const float nodes[][2] = {{120, 10}, {120, -200}, {-100, -200}, {-100, 0}, {2 * level, level}, {120, level}};
      d.m_nJieDianShu = 6;
      for (int i = 0; i < 6; ++i) d.m_JieDian[i].m_fX = nodes[i][0], d.m_JieDian[i].m_fY = nodes[i][1];
      const int up[] = {5, -1, -2, 1, 6}, low[] = {0, 5, 6, 2, 3, 4};
      d.m_nTuCengShu = 2;
      d.m_TuCeng[1] = d.m_TuCeng[0];
      d.m_TuCeng[0].m_nDingDianShu = 5;
      for (int i = 0; i < 5; ++i) d.m_TuCeng[0].m_nDingDian[i] = up[i];
      d.m_TuCeng[1].m_nDingDianShu = 6;
      for (int i = 0; i < 6; ++i) d.m_TuCeng[1].m_nDingDian[i] = low[i];
      d.m_TuCeng[1].m_fZhongDu = d.m_TuCeng[1].m_fBaoHeZhongDu = 11;
    } else if (twin) {
      d.m_TuCeng[0].m_fZhongDu = d.m_TuCeng[0].m_fBaoHeZhongDu = 11;
    }
    d.m_nGuiFan = code, d.m_nGongQi = 0, d.m_bZongYingLi = 0, d.m_nMuBiao = 0;
    d.m_bWaiCeJingShuiYa = 1, d.m_bShenTouKongXiShuiYa = 0, d.m_bBuKaoLvShenTouLi = 1;
    d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0, d.m_nZheXianFangFa = 0;
    d.m_ZheXianSouSuo.m_bJuBuSouSuo = 0;
    d.m_DieDai.m_nTiaoJianLi = halfSine ? 2 : 0;
    d.m_fHuaMianX0 = -4, d.m_fHuaMianY0 = 0, d.m_nHuaMianXianShu = 3;
    const float seg[][2] = {{8, -3}, {14, 5}, {8, 8}};
    for (int i = 0; i < 3; ++i) {
      CWDHuaMianXianDuan& s = d.m_HuaMianXian[i];
      s.m_fDx = seg[i][0], s.m_fDy = seg[i][1], s.m_fC = c, s.m_fFai = fai;
    }
    slipcal_calc_test::StillWaterAt(d, twin ? -100.0f : level);
    if (!std::isnan(hidden)) d.m_fPoWaiShuiWei = hidden;
    d.m_bKaoLvShui = !twin;
    d.UpdateOptionFlags();
    d.CheckOptions();
    d.m_bPrepared = 0;
    d.Prepare();
    CalcOutcome out;
    EXPECT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out), 1);
    return out;
  };
  // The general rules show no outside level: what the item holds there,
  // another code's, says nothing of where the water stands.
  for (const float level : {5.0f, 8.0f}) {
    SCOPED_TRACE(testing::Message() << "a hidden outside level of 3 m, the water at " << level);
    const CalcOutcome drowned = run(level, false, 0, 10, 30, 0, 3.0f), twin = run(level, true, 0, 10, 30, 0);
    EXPECT_EQ(drowned.code, 1);
    EXPECT_NEAR(drowned.F, twin.F, 0.002f * twin.F);
  }
  struct Row {
    int code;
    float c, fai;
    int halfSine;
  } rows[] = {{0, 10, 30, 0}, {1, 10, 25, 0}, {0, 30, 0, 0}, {0, 10, 25, 1}};
  for (const Row& k : rows)
    for (const float level : {-1.0f, -0.5f, 5.0f, 8.0f, 9.99f, 10.0f, 10.01f, 16.0f}) {
      SCOPED_TRACE(testing::Message() << "code " << k.code << " friction " << k.fai << " half sine " << k.halfSine
                                      << " level " << level);
      const CalcOutcome drowned = run(level, false, k.code, k.c, k.fai, k.halfSine),
                        twin = run(level, true, k.code, k.c, k.fai, k.halfSine);
      EXPECT_EQ(drowned.code, 1);
      EXPECT_EQ(twin.code, 1);
      EXPECT_NEAR(drowned.F, twin.F, 0.002f * twin.F) << "the still water's push took shear";
    }
}

// Still water standing in the soil pushes on the slices' faces as it does over
// the ground, and carries no shear there either: a slope partly under still
// water stands at its buoyant twin (the soil below the level at its buoyant
// weight, no water), and the factor goes on through the level at the crest.
// With the shear on the whole force wherever the water stood below the ground,
// the slope found no crossing of the two balances with the level 8 m to 10 m
// (a factor the twin puts at 2.295 and 2.425 at 8 and 9 m), stood at 2.012
// at 5 m (twin 2.048), and at 10.0001 m stood at the drowned twin's 2.566.
TEST(OutsideWater, PartlyDrownedMorgensternPriceStandsAtItsTwin) {
  for (const float level : {5.0f, 9.0f}) {
    SCOPED_TRACE(level);
    CSlipcalData_FuZa dWet, dTwin;
    const CalcOutcome wet = MorgensternPriceRun(dWet, 21, level, 0);
    const CalcOutcome twin = MorgensternPriceRun(dTwin, 21, -1000.0f, 0, NAN, level, 11);
    ASSERT_LT(twin.F, 10.0f);
    EXPECT_NEAR(wet.F, twin.F, 0.002f * twin.F);
    EXPECT_NEAR(wet.polyline.m_fLamda, twin.polyline.m_fLamda, 0.02f);
  }
  // The level 0.1 mm under the crest and 0.1 mm over it.
  CSlipcalData_FuZa dUnder, dOver;
  const CalcOutcome under = MorgensternPriceRun(dUnder, 21, 10.0f, 0), over = MorgensternPriceRun(dOver, 21, 10.0001f, 0);
  ASSERT_LT(over.F, 10.0f);
  EXPECT_NEAR(under.F, over.F, 0.0002f * over.F);
}

// A water line a little above or below the outside level makes the water in
// the soil flow, but the water up to that level is still held by the water
// outside: its push on the faces carries no shear, and only what the line
// stands above the level takes its share. So the factor runs on smoothly from
// the still state, whether the line stands level over the whole slope (the
// dike rules enter the outside level) or climbs behind the shoreline. With
// the whole water taken as flowing, 1 cm was enough to drop the factor from
// 2.048 to 2.016 at 5 m, and at 9 m no factor was found at all.
TEST(OutsideWater, MorgensternPriceRunsSmoothlyFromStillWaterIntoAFlow) {
  struct Row {
    int code;
    bool climbs;
    int halfSine;
  } rows[] = {{0, true, 0}, {1, false, 0}, {1, true, 0}, {1, true, 1}};
  for (const Row& k : rows)
    for (const float level : {5.0f, 9.0f}) {
      SCOPED_TRACE(testing::Message() << "code " << k.code << (k.climbs ? " climbing" : " level") << " line, half sine "
                                      << k.halfSine << ", outside level " << level);
      CSlipcalData_FuZa dStill;
      const CalcOutcome still = MorgensternPriceRun(dStill, 21, level, k.halfSine, level, NAN, 0.0f, k.code);
      ASSERT_EQ(still.code, 1);
      for (const float head : {-0.01f, 0.01f, 0.1f}) {
        SCOPED_TRACE(testing::Message() << "the line " << head << " m from the outside level");
        CSlipcalData_FuZa d;
        const CalcOutcome flow = k.climbs ? MorgensternPriceRun(d, 21, level, k.halfSine, level, NAN, 0.0f, k.code, head)
                                          : MorgensternPriceRun(d, 21, level + head, k.halfSine, level, NAN, 0.0f, k.code);
        EXPECT_EQ(flow.code, 1);
        EXPECT_NEAR(flow.F, still.F, 0.1f * std::fabs(head) * still.F) << "more than 0.1 % a centimetre";
      }
    }
}

// Generalised Janbu marching each slice's moments from the simplified
// method's side forces, on a slope partly or wholly under still water: the
// march takes the water standing on each slice with its weight and its push,
// the still water's push on the faces carries no shear, and the base water
// the water outside holds presses the base up by its pressure over the width.
// So the slope stands where its buoyant twin does (the soil below the level at
// its buoyant weight, no water) at every depth, and has no factor where the
// twin has none (the march's divisor through 0 on 1 m slices). With the
// water's weight alone the factor fell with the depth (2.61 under 10.1 m,
// 1.41 under 40 m on 2 m slices, twin 2.69), and by total stress as well
// (4.40 under 16 m, 2.88 under 40 m). A line that rises by a centimetre
// behind the shoreline moves the factor by less than 0.1 %. By total stress,
// and in a dam code's construction period, the water over the ground reaches
// the bases through the soil's pore water: the factor stands at one value at
// every depth, and near Morgenstern-Price's on the same slices (marched with
// that water's push on the faces it stood 29 % over it on 2 m slices, 12 % on
// 4 m).
TEST(OutsideWater, DrownedPolylineByTheMomentMarchStandsAtItsTwinAtEveryDepth) {
  auto run = [](float width, float level, bool twin, int total = 0, float rise = 0.0f, int code = 0, int period = 0,
                int method = 3, bool atToe = false) {
    CSlipcalData_FuZa d = slipcal_calc_test::HomogeneousComplex(20, 10, 21, 10, 25);
    if (twin && level < 10.0f) {
      // The face (0, 0)-(20, 10) is parted at the level, the soil below it at its buoyant weight.
      const float nodes[][2] = {{120, 10}, {120, -200}, {-100, -200}, {-100, 0}, {2 * level, level}, {120, level}};
      d.m_nJieDianShu = 6;
      for (int i = 0; i < 6; ++i) d.m_JieDian[i].m_fX = nodes[i][0], d.m_JieDian[i].m_fY = nodes[i][1];
      const int below[] = {0, 5, 6, 2, 3, 4}, above[] = {5, -1, -2, 1, 6};
      d.m_nTuCengShu = 2;
      d.m_TuCeng[1] = d.m_TuCeng[0];
      d.m_TuCeng[0].m_nDingDianShu = 6, d.m_TuCeng[1].m_nDingDianShu = 5;
      for (int i = 0; i < 6; ++i) d.m_TuCeng[0].m_nDingDian[i] = below[i];
      for (int i = 0; i < 5; ++i) d.m_TuCeng[1].m_nDingDian[i] = above[i];
      d.m_TuCeng[0].m_fZhongDu = d.m_TuCeng[0].m_fBaoHeZhongDu = 11;
    } else if (twin) {
      d.m_TuCeng[0].m_fZhongDu = d.m_TuCeng[0].m_fBaoHeZhongDu = 11;
    }
    d.m_nGuiFan = code, d.m_nGongQi = period, d.m_bZongYingLi = total, d.m_nMuBiao = 0;
    d.m_bWaiCeJingShuiYa = 1, d.m_bShenTouKongXiShuiYa = 0, d.m_bBuKaoLvShenTouLi = 1;
    d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0, d.m_nZheXianFangFa = method;
    d.m_nJanbuXianShi = 0, d.m_nJanbuTiaoJianLi = 2, d.m_bJanbuJianHua = 1;
    d.m_ZheXianSouSuo.m_bJuBuSouSuo = 0, d.m_fTuTiaoKuan = width;
    d.m_fHuaMianX0 = -4, d.m_fHuaMianY0 = 0, d.m_nHuaMianXianShu = 3;
    const float seg[][2] = {{8, -3}, {14, 5}, {8, 8}};
    for (int i = 0; i < 3; ++i) d.m_HuaMianXian[i].m_fDx = seg[i][0], d.m_HuaMianXian[i].m_fDy = seg[i][1];
    slipcal_calc_test::StillWaterAt(d, twin ? -100.0f : level);
    if (rise != 0.0f && atToe) {
      slipcal_calc_test::WaterLineRisenAtTheToe(d, level, rise);
    } else if (rise != 0.0f) {
      // Level up to where it meets the face, then climbing by `rise` over the next 4 m.
      d.m_nShuiXianShu = 3;
      d.m_ShuiXian[0].m_fDx = 100 + 2 * level, d.m_ShuiXian[0].m_fDy = 0;
      d.m_ShuiXian[1].m_fDx = 4, d.m_ShuiXian[1].m_fDy = rise;
      d.m_ShuiXian[2].m_fDx = 300, d.m_ShuiXian[2].m_fDy = 0;
    }
    d.m_bKaoLvShui = !twin;
    d.UpdateOptionFlags();
    d.CheckOptions();
    d.m_bPrepared = 0;
    d.Prepare();
    CalcOutcome out;
    RunObserved(&d, nullptr, nullptr, nullptr, &out);
    return out;
  };
  struct Row {
    float width, level;
  } const rows[] = {{2, 5}, {2, 10.1f}, {2, 20}, {2, 40}, {4, 5}, {4, 10.1f}, {4, 20}, {4, 40}, {1, 10.1f}, {1, 40}};
  for (const Row& k : rows) {
    SCOPED_TRACE(testing::Message() << "slices " << k.width << " m, level " << k.level);
    const CalcOutcome drowned = run(k.width, k.level, false), twin = run(k.width, k.level, true);
    EXPECT_EQ(drowned.code, twin.code);
    if (twin.code != 1) {
      EXPECT_FALSE(IsResult(drowned.F)) << drowned.F;
      continue;
    }
    EXPECT_NEAR(drowned.F, twin.F, 0.0005f * twin.F) << "the factor moves with the depth of still water";
  }
  // By total stress (general rules), and by effective stress in the SL 274 dam
  // rules' construction period.
  struct Form {
    int total, code, period;
  } const forms[] = {{1, 0, 0}, {0, 3, 1}};
  for (const Form& f : forms)
    for (const float width : {2.0f, 4.0f}) {
      SCOPED_TRACE(testing::Message() << "slices " << width << " m, total stress " << f.total << ", code " << f.code
                                      << ", period " << f.period);
      const CalcOutcome at16 = run(width, 16, false, f.total, 0, f.code, f.period),
                        at40 = run(width, 40, false, f.total, 0, f.code, f.period),
                        rigorous = run(width, 16, false, f.total, 0, f.code, f.period, 0);
      ASSERT_EQ(at16.code, 1);
      ASSERT_EQ(rigorous.code, 1);
      EXPECT_EQ(at40.code, 1);
      EXPECT_NEAR(at40.F, at16.F, 0.0002f * at16.F) << "the factor moves with the depth";
      EXPECT_NEAR(at16.F, rigorous.F, 0.05f * rigorous.F) << "the water's push on the faces went into the shear";
      // The water over the ground standing 0.4 mm or 0.6 mm above the outside
      // level, still by the strips' test or flowing: the same water on the
      // ground, one factor (1.7 % and 2.5 % apart where only the still water
      // was taken out).
      const CalcOutcome still = run(width, 5, false, f.total, 0.0004f, f.code, f.period, 3, true),
                        flow = run(width, 5, false, f.total, 0.0006f, f.code, f.period, 3, true);
      ASSERT_EQ(still.code, 1);
      EXPECT_EQ(flow.code, 1);
      EXPECT_NEAR(flow.F, still.F, 0.0002f * still.F) << "a step where the water over the ground starts to flow";
    }
  for (const float width : {2.0f, 4.0f}) {
    SCOPED_TRACE(testing::Message() << "slices " << width << " m");
    const CalcOutcome still = run(width, 5, false);
    ASSERT_EQ(still.code, 1);
    for (const float rise : {0.001f, 0.01f}) {
      SCOPED_TRACE(testing::Message() << "the line rising " << rise << " m behind the shoreline");
      const CalcOutcome flow = run(width, 5, false, 0, rise);
      EXPECT_EQ(flow.code, 1);
      EXPECT_NEAR(flow.F, still.F, 0.1f * rise * still.F) << "more than 0.1 % a centimetre";
    }
  }
}

// The methods that carry no interslice shear show none on a drowned slope:
// the water's push taken off a face's force left some faces' shear at -0, and
// the slice table showed "-0.00" there where the force on the face pushes.
TEST(OutsideWater, DrownedPolylineWithoutShearShowsNoneOnEveryFace) {
  for (const int method : {1, 2}) {
    SCOPED_TRACE(method);
    CSlipcalData_FuZa d = slipcal_calc_test::HomogeneousComplex(20, 10, 22, 5, 30);
    d.m_nGuiFan = 0, d.m_bZongYingLi = 0, d.m_nMuBiao = 0;
    d.m_bWaiCeJingShuiYa = 1, d.m_bShenTouKongXiShuiYa = 0, d.m_bBuKaoLvShenTouLi = 1;
    d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0, d.m_nZheXianFangFa = method;
    d.m_ZheXianSouSuo.m_bJuBuSouSuo = 0;
    d.m_fHuaMianX0 = -4, d.m_fHuaMianY0 = 0, d.m_nHuaMianXianShu = 3;
    const float seg[][2] = {{8, -3}, {14, 5}, {8, 8}};
    for (int i = 0; i < 3; ++i) d.m_HuaMianXian[i].m_fDx = seg[i][0], d.m_HuaMianXian[i].m_fDy = seg[i][1];
    slipcal_calc_test::StillWaterAt(d, 12);
    d.m_bKaoLvShui = 1;
    d.UpdateOptionFlags();
    d.CheckOptions();
    d.m_bPrepared = 0;
    d.Prepare();
    CalcOutcome out;
    ASSERT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out), 1);
    int pushing = 0;
    for (const CHuaMianDuan& q : out.polyline.m_TuTiao) {
      if (q.m_fE2 < 0.0f) continue;
      ++pushing;
      char text[32];
      std::snprintf(text, sizeof text, "%.2f", double(q.m_fX2));
      EXPECT_STREQ(text, "0.00") << "E " << q.m_fE2;
    }
    EXPECT_GT(pushing, 20);
  }
}

// A polyline's slices weigh saturated below the phreatic line and take the
// whole pore pressure of its head on their bases: the water flowing towards
// the toe already pushes through them, and the seepage force, which is that
// same boundary water less the buoyancy, must not be added on top. Asked for or
// not, it leaves every method's factor as it is; added, it took every method
// 15 % to 22 % lower (simplified Janbu 0.816 against 1.004).
TEST(PolylineSeepage, AFallingPhreaticLineActsThroughTheBaseWaterAlone) {
  const std::vector<float> xs = {-2, 3, 10, 17, 23}, ys = {0, -3, -2, 3, 10};
  for (int method : {0, 1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "method " << method);
    float K[2] = {0, 0};
    for (int seepage : {0, 1}) {
      CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
      Flood(d, 0);
      // From 8 m under the crest down to the toe's ground and level beyond.
      d.m_nShuiXianShu = 3;
      d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = -0.5f;
      const float w[3][2] = {{100, 0}, {24, 8.5f}, {300, 0}};
      for (int i = 0; i < 3; ++i) d.m_ShuiXian[i].m_fDx = w[i][0], d.m_ShuiXian[i].m_fDy = w[i][1];
      d.m_bBuKaoLvShenTouLi = seepage ? 0 : 1, d.m_bShenTouKongXiShuiYa = 0, d.m_bWaiCeJingShuiYa = 0;
      d.m_bPrepared = 0;
      d.Prepare();
      d.m_fTuTiaoKuan = 0.5f;
      CTiaoFenFa_DengHou e(&d);
      const CHuaMian_ZheXian h = OnItem(d, e, xs, ys);
      double drive = 0;
      for (const Slice& s : h.Slices(e)) drive += s.J;
      if (seepage) {
        ASSERT_GT(drive, 50.0) << "the slices carry a seepage force";
      }
      const LEResult r = SolvedBy(h, method, 0);
      ASSERT_EQ(r.converged, 1) << "code " << r.error << " " << r.message;
      K[seepage] = r.F;
    }
    EXPECT_FLOAT_EQ(K[1], K[0]);
  }
}

// A field with a uniform horizontal gradient pushes every submerged slice
// towards the toe with the gradient times its submerged area; the driver reads
// the field from the item's file and answers the simplified Bishop sum with it.
TEST(PoreField, SeepageForceFromTheItemsFieldEntersTheBishopSum) {
  suite_test::TempDir dir("slipcal_calc_field");
  const CString saved = G_strWorkPath;
  G_strWorkPath = CString(dir.Folder().c_str());
  const float g = 3.0f;  // kN/m3 towards the toe
  CChang field;
  const float corner[4][2] = {{-200, -200}, {300, -200}, {300, 200}, {-200, 200}};
  for (int i = 0; i < 4; ++i) {
    CChangNode n;
    n.id = i + 1, n.x = corner[i][0], n.y = corner[i][1];
    n.v[1] = -g;  // integrated with minus the column height: towards the toe
    field.m_aNode.push_back(n);
  }
  field.m_aTri.push_back({{1, 2, 3}});
  field.m_aTri.push_back({{1, 3, 4}});

  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fBaoHeZhongDu = 20.0f;
  Flood(d, 10.0f);
  d.m_strName = "Seep";
  d.m_bShenTouKongXiShuiYa = 1;
  d.m_bZongYingLi = 0;
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_nYuanHuFangFa = 1;
  const double xc = 5, yc = 25, r = 27, hw = 10, t = std::tan(20 * kPi / 180);
  d.m_fYuanXinX = xc, d.m_fYuanXinY = yc, d.m_fBanJing = r, d.m_fTuTiaoKuan = 0.25f;
  ASSERT_EQ(d.NeedPorePressureField(), 1);

  // No field file: refused, the water line kept, the field an earlier run left emptied.
  G_KongXiShuiYaLiChang = field;
  CalcOutcome out;
  EXPECT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out), 0);
  EXPECT_FLOAT_EQ(d.m_fShuiXianY0, 10.0f);
  EXPECT_TRUE(G_KongXiShuiYaLiChang.m_aNode.empty());

  ASSERT_EQ(d.SavePorePressureField(field), 1);
  // The engineer is shown the field the run will read, loaded already; a field
  // said to be wrong ends the run with the water line as it was and no word.
  {
    size_t shown = 0;
    g_ConfirmPoreField = [&](CSlipcalData&, CChang& f) {
      shown = &f == &G_KongXiShuiYaLiChang ? f.m_aNode.size() : 0;
      return 0;
    };
    ClearMessageLog();
    FILE* book = std::tmpfile();
    EXPECT_EQ(RunObserved(&d, book, nullptr, nullptr, &out), 0);
    g_ConfirmPoreField = nullptr;
    std::fseek(book, 0, SEEK_END);
    EXPECT_EQ(std::ftell(book), 0L) << "stopped before the book's head";
    std::fclose(book);
    EXPECT_EQ(shown, field.m_aNode.size());
    EXPECT_FLOAT_EQ(d.m_fShuiXianY0, 10.0f);
    EXPECT_TRUE(MessageLog().empty());
  }
  ASSERT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &out), 1);
  // The field stays with the run: the slices the engineer is shown after it
  // carry the run's seepage and give the run's factor.
  EXPECT_EQ(G_KongXiShuiYaLiChang.m_aNode.size(), field.m_aNode.size());
  {
    const EnginePtr after = MakeEngine(&d);
    ASSERT_NE(after, nullptr);
    EXPECT_FLOAT_EQ(after->Get_K(xc, yc, r), out.F);
  }
  // An item that keeps the seepage option where its code takes no field
  // (total stress under code 0) reads no field left by the run before it.
  {
    CSlipcalData_DengHou total = d, plain = d;
    total.m_bZongYingLi = plain.m_bZongYingLi = 1;
    plain.m_bShenTouKongXiShuiYa = 0;
    ASSERT_EQ(total.NeedPorePressureField(), 0);
    CalcOutcome withOption, without;
    ASSERT_EQ(RunObserved(&plain, nullptr, nullptr, nullptr, &without), 1);
    G_KongXiShuiYaLiChang = field;
    ASSERT_EQ(RunObserved(&total, nullptr, nullptr, nullptr, &withOption), 1);
    EXPECT_TRUE(G_KongXiShuiYaLiChang.m_aNode.empty());
    EXPECT_EQ(withOption.F, without.F);
  }

  auto ground = [](double x) { return x <= 0 ? 0.0 : x >= 20 ? 10.0 : x / 2; };
  auto base = [&](double x) { return yc - std::sqrt(std::max(r * r - (x - xc) * (x - xc), 0.0)); };
  const double xa = xc - std::sqrt(r * r - yc * yc), xb = xc + std::sqrt(r * r - (yc - 10) * (yc - 10));
  const int n = 4000;
  const double w = (xb - xa) / n;
  double T = 0;
  std::vector<double> W(n), U(n), al(n);
  for (int i = 0; i < n; ++i) {
    const double xm = xa + (i + 0.5) * w, yb = base(xm);
    W[i] = 20 * (ground(xm) - yb) * w;
    U[i] = 10 * (ground(xm) - yb) * w;  // the pore water below the ground
    al[i] = std::asin((xm - xc) / r);
    const double J = g * (hw - yb) * w;  // horizontal, towards the toe, at the base
    T += (W[i] - U[i]) * std::sin(al[i]) + J * std::cos(al[i]);  // the flow once, beside the buoyant weight
  }
  double F = 1.0;
  for (int it = 0; it < 200; ++it) {
    double R = 0;
    for (int i = 0; i < n; ++i) R += (10 * w + (W[i] - U[i]) * t) / (std::cos(al[i]) + std::sin(al[i]) * t / F);
    F = R / T;
  }
  EXPECT_NEAR(out.F, F, 0.01 * F);
  G_strWorkPath = saved;
}

namespace {
// Ordinary and Bishop factors of the example slope (20 x 10, gamma 20, c 10,
// phi 20) on the circle (5, 25) R 27 by 4000 slices, with the base's effective
// vertical load given per slice from its weight and base height.
struct HandFactors {
  double ordinary, bishop;
};
template <class Effective>
HandFactors HandOnExampleCircle(Effective effective) {
  const double xc = 5, yc = 25, r = 27, t = std::tan(20 * kPi / 180);
  auto ground = [](double x) { return x <= 0 ? 0.0 : x >= 20 ? 10.0 : x / 2; };
  const double xa = xc - std::sqrt(r * r - yc * yc), xb = xc + std::sqrt(r * r - (yc - 10) * (yc - 10));
  const int n = 4000;
  const double w = (xb - xa) / n;
  std::vector<double> W(n), Np(n), al(n);
  double T = 0, R0 = 0;
  for (int i = 0; i < n; ++i) {
    const double xm = xa + (i + 0.5) * w, yb = yc - std::sqrt(r * r - (xm - xc) * (xm - xc));
    W[i] = 20 * w * (ground(xm) - yb);
    al[i] = std::asin((xm - xc) / r);
    double ordinaryN = 0;
    Np[i] = effective(W[i], yb, w, al[i], &ordinaryN);
    T += W[i] * std::sin(al[i]);
    R0 += 10 * w / std::cos(al[i]) + std::max(ordinaryN, 0.0) * t;
  }
  double F = 1.4;
  for (int it = 0; it < 200; ++it) {
    double R = 0;
    for (int i = 0; i < n; ++i) R += (10 * w + std::max(Np[i], 0.0) * t) / (std::cos(al[i]) + std::sin(al[i]) * t / F);
    F = R / T;
  }
  return {R0 / T, F};
}
}  // namespace

// Under the dam rules the construction period's pore pressure is a share B of
// the slice's weight (the pore-pressure ratio): Bishop's base takes (1 - B) W,
// the ordinary method W cos a - B W / cos a, both checked by hand.
TEST(DamRules, ConstructionPorePressureIsAShareOfTheWeight) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fKongYaXiShu = 0.3f;
  Flood(d, 30.0f);  // the fill is wet throughout; no water stands on it
  d.m_bWaiCeJingShuiYa = 0, d.m_bBuKaoLvShenTouLi = 1;
  d.m_nGuiFan = 2, d.m_nGongQi = 1;
  const HandFactors hand = HandOnExampleCircle([](double W, double, double, double a, double* ordinaryN) {
    *ordinaryN = W * std::cos(a) - 0.3 * W / std::cos(a);
    return 0.7 * W;
  });
  CTiaoFenFa_DengHou e(&d);
  e.m_fTuTiaoKuan = 0.25f;
  e.m_nMethod = 0;
  EXPECT_NEAR(e.Get_K(5, 25, 27), hand.ordinary, 0.005 * hand.ordinary);
  e.m_nMethod = 1;
  EXPECT_NEAR(e.Get_K(5, 25, 27), hand.bishop, 0.005 * hand.bishop);
  // Under total stress the strength is the undrained one: no pore share.
  d.m_bZongYingLi = 1;
  const HandFactors tot = HandOnExampleCircle([](double W, double, double, double a, double* ordinaryN) {
    *ordinaryN = W * std::cos(a);
    return W;
  });
  CTiaoFenFa_DengHou et(&d);
  et.m_fTuTiaoKuan = 0.25f;
  et.m_nMethod = 1;
  EXPECT_NEAR(et.Get_K(5, 25, 27), tot.bishop, 0.005 * tot.bishop);
}

// A polyline under the dam rules: in the construction period its base water
// is the soil's pore-pressure ratio of the weight by effective stress and none
// by total stress; outside that period it keeps the water of the phreatic line
// by either method, where a general code drops it under total stress.
TEST(DamRules, PolylineBaseWaterByPeriodAndStressMethod) {
  struct Case {
    const char* name;
    int code, period, total;
    double share;  // U / W of the soil, or -1: the phreatic line's water
  };
  const Case cases[] = {{"construction, effective", 2, 1, 0, 0.3},
                        {"construction, total", 2, 1, 1, 0.0},
                        {"steady, total", 2, 0, 1, -1},
                        {"general code, total", 0, 0, 1, 0.0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fKongYaXiShu = 0.3f;
    Flood(d, 5.0f);
    d.m_bWaiCeJingShuiYa = 0, d.m_bBuKaoLvShenTouLi = 1;
    d.m_nGuiFan = k.code, d.m_nGongQi = k.period, d.m_bZongYingLi = k.total;
    CTiaoFenFa_DengHou e(&d);
    const CHuaMian_ZheXian h = OnItem(d, e, 5, 25, std::sqrt(650.0f), 20);
    ASSERT_EQ(h.xs.size(), 21u);
    int wet = 0, dry = 0;
    for (const Slice& s : h.Slices(e)) {
      const double ym = 0.5 * (s.y1 + s.y2);
      if (ym > 5.0) {
        ++dry;
        EXPECT_FLOAT_EQ(s.U, 0.0f) << "above the water line at x " << s.x1;
        continue;
      }
      ++wet;
      const double want = k.share >= 0 ? k.share * s.Ws : s.Ur;
      EXPECT_NEAR(s.U, want, 1e-3 * (1 + want)) << s.x1;
      if (k.share < 0) {
        EXPECT_GT(s.U, 0.0f);
      }
    }
    EXPECT_GT(wet, 5);
    EXPECT_GT(dry, 5);
  }
}

// Steady seepage under the dam rules with the phreatic line and the outside
// level both 1 m below the toe: the weight is buoyant below the level and no
// pore pressure exceeds it. Bishop's base takes W - 10 (-1 - y) b.
TEST(DamRules, SteadySeepageTakesTheWeightBuoyantBelowTheOutsideLevel) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  Flood(d, -1.0f);
  d.m_fPoWaiShuiWei = -1.0f;
  d.m_bWaiCeJingShuiYa = 1, d.m_bBuKaoLvShenTouLi = 1;
  d.m_nGuiFan = 2, d.m_nGongQi = 0;
  const HandFactors hand = HandOnExampleCircle([](double W, double yb, double b, double a, double* ordinaryN) {
    const double E = 10 * std::max(-1 - yb, 0.0) * b;
    *ordinaryN = (W - E) * std::cos(a);
    return W - E;
  });
  CTiaoFenFa_DengHou e(&d);
  e.m_fTuTiaoKuan = 0.25f;
  e.m_nMethod = 1;
  EXPECT_NEAR(e.Get_K(5, 25, 27), hand.bishop, 0.005 * hand.bishop);
  e.m_nMethod = 0;
  EXPECT_NEAR(e.Get_K(5, 25, 27), hand.ordinary, 0.005 * hand.ordinary);
}

// The dike and dam codes take the pore water off a base once: as the base
// water E less the part Ew above the outside level, then by the excess ue over
// that level. Ew is counted only with the water outside the face, which these
// codes always count: an item saved without it reads back with it. Read back
// without it, a slope seeping 1 m under its face with the outside level below
// the whole circle took the pore water off twice (slice 10 to 11: W 131.58,
// E = u b = 56.79, N 18.00 where W - u b is 74.79) and stood at 1.0755
// by Bishop, where the general rules' effective stresses give 1.1941.
TEST(DamRules, AnItemSavedWithoutTheOutsideWaterTakesThePoreWaterOnce) {
  suite_test::TempDir dir("slipcal_calc_outside");
  auto bishop = [](CSlipcalData_DengHou& d) { return CircleFactor(d, 1); };
  CSlipcalData_DengHou general = slipcal_calc_test::SeepingSlope(false);
  const float want = bishop(general);
  ASSERT_NEAR(want, 1.1941f, 0.0005f);
  const struct {
    int code, edition;
  } cases[] = {{1, 1}, {1, 0}, {2, 0}, {3, 0}, {6, 0}, {7, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " edition " << c.edition);
    CSlipcalData_DengHou d = slipcal_calc_test::SeepingSlope(false);
    d.m_nGuiFan = c.code, d.m_nGuiFanBan[1] = c.edition, d.m_nGongQi = 0, d.m_bZongYingLi = 0;
    d.m_fPoWaiShuiWei = -5.0f;
    d.m_bWaiCeJingShuiYa = 0;
    std::string path = dir.File("item.dat");
    ASSERT_TRUE(d.SaveData(path.data()));
    CSlipcalData_DengHou read;
    ASSERT_TRUE(read.LoadData(path.data()));
    EXPECT_EQ(read.m_bWaiCeJingShuiYa, 1);
    EXPECT_NEAR(bishop(read), want, 0.001f * want);
  }
}

// Under the dike and dam rules the slice query's base normal and shear stand
// on the pore force it shows beside them, the one the record holds for the
// period and stress method: T = (c l + (N - U) tan phi) / K on every slice,
// N never below U. The slope stands in water at 6 m, phreatic line and
// outside level alike. Under total stress in steady seepage the fourth slice
// (x -2.599 to -1.733, base 0.8986 m) shows U 63.15 and N 122.71, the pore
// force and the factor's own normal on its buoyant weight, so at K 3.0011
// T = (8.986 + 59.559 tan 25) / 3.0011 = 12.249, K T the 36.76 its book row
// resists. Its weight turned onto the base gave N 68.14 and T 3.770.
TEST(DamRules, SliceForcesStandOnThePoreForceTheRecordShows) {
  const struct {
    int code, period, total;
  } cases[] = {{2, 0, 1}, {2, 0, 0}, {2, 1, 0}, {2, 2, 1}, {4, 0, 1}};
  for (const auto& c : cases) {
    for (int method : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "code " << c.code << " period " << c.period << " total " << c.total
                                      << " method " << method);
      CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
      Flood(d, 6.0f);
      d.m_fPoWaiShuiWei = 6.0f;
      d.m_bWaiCeJingShuiYa = 1, d.m_bBuKaoLvShenTouLi = 1;
      d.m_nGuiFan = c.code, d.m_nGongQi = c.period, d.m_bZongYingLi = c.total;
      CTiaoFenFa_DengHou e(Afresh(d));
      e.m_nMethod = method, e.m_fTuTiaoKuan = 1.0f;
      const float K = FactorByTheBook(e, 5, 25, 27);
      ASSERT_TRUE(slipcal::IsResult(K));
      ASSERT_TRUE(e.Cal_TiaoJianLi(K));
      int wet = 0;
      for (size_t i = 0; i < e.m_vecTuTiao.size(); ++i) {
        const CHuaMianDuan& q = e.m_vecTuTiao[i];
        // The closing sides' columns ride on the end slices' shear.
        if (i == 0 || i + 1 == e.m_vecTuTiao.size()) continue;
        // Wet by the pressure at its base: under the sea wall rules Bishop's
        // record holds only the pore force in excess of the still water's.
        wet += e.m_vecTiao[i].u > 1.0f;
        EXPECT_GE(q.m_fN, q.m_fU) << i;
        const float T = (q.m_fC * q.GetBaseLength() + (q.m_fN - q.m_fU) * std::tan(q.m_fFai)) / K;
        EXPECT_NEAR(q.m_fT, T, 1e-4f * std::max(1.0f, std::fabs(T))) << i;
      }
      EXPECT_GT(wet, 3);
      if (c.code == 2 && c.period == 0 && c.total && method == 0) {
        const CHuaMianDuan& q = e.m_vecTuTiao[3];
        EXPECT_NEAR(q.m_fU, 63.153f, 0.002f);
        EXPECT_NEAR(q.m_fN, 122.712f, 0.002f);
        EXPECT_NEAR(q.m_fT, 12.249f, 0.002f);
      }
    }
  }
}

// A slope drowned at 16 m under the dike and dam rules: the record's pore
// force is the whole pressure at the base, that of the water standing on the
// ground over the slice with it, and the base normal bears that water's weight
// with it. At the factor found the slices' shears add up to the resistance the
// factor counted, and Bishop's bases stand on the effective normal force of
// the buoyant twin's (the fixture's eleventh slice, x 3.800 to 4.749 under
// 13.9 m of water: N 214.38 on U 170.92, 43.46 over it against the twin's
// 43.47). Taking the water's pressure without its weight held every drowned
// base at N = U and its shear at the cohesion: the shears summed to 401.6 of
// Bishop's 1152.0, 549.2 of Janbu's 1195.9. Bishop's side forces are the
// twin's with the water in the soil on each side: the base's pore force pushes
// the slices sideways with the standing water's pressure, and that water
// pushes back on the ground it stands on (without it the side forces ran into
// a pull of 1141.7 at the far end, where the twin's close at 41.6). The
// general rules' record leaves that water out of both the base's pore force
// and its normal, yet the base takes its pressure sideways all the same:
// without it their side forces ran into a push of 472.0 at the far end.
TEST(DamRules, ADrownedSlopesSliceForcesBearTheWaterStandingOverThem) {
  const struct {
    int code, total, period, method, rule;
  } cases[] = {{3, 0, 0, 1, 0}, {3, 0, 0, 2, 0}, {3, 0, 0, 2, 1}, {3, 0, 0, 2, 2},
               {3, 1, 0, 1, 0}, {3, 1, 0, 2, 1}, {2, 0, 0, 1, 0}, {3, 0, 2, 1, 0},
               {0, 0, 0, 1, 0}, {5, 0, 0, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " total " << c.total << " period " << c.period
                                    << " method " << c.method << " rule " << c.rule);
    struct Forces {
      float K, resist;
      std::vector<CHuaMianDuan> records;
    };
    auto forces = [&](CSlipcalData_DengHou& data) {
      data.m_nGuiFan = c.code, data.m_nGongQi = c.period, data.m_nJanbuTiaoJianLi = c.rule;
      CTiaoFenFa_DengHou e(Afresh(data));
      e.m_nMethod = c.method, e.m_fTuTiaoKuan = 1.0f;
      const float K = FactorByTheBook(e, 5, 25, 27);
      EXPECT_TRUE(slipcal::IsResult(K)) << K;
      EXPECT_TRUE(e.Cal_TiaoJianLi(K));
      return Forces{K, e.m_fTuKangLi, e.m_vecTuTiao};
    };
    CSlipcalData_DengHou wet = Homogeneous(20, 10, 21, 10, 25);
    Flood(wet, 16.0f);
    wet.m_bZongYingLi = c.total;
    wet.m_bBuKaoLvShenTouLi = 1;
    wet.m_bWaiCeJingShuiYa = 1, wet.m_fPoWaiShuiWei = 16.0f;
    CSlipcalData_DengHou buoyant = Homogeneous(20, 10, 11, 10, 25);
    buoyant.m_fPoWaiShuiWei = -100.0f;
    const Forces drowned = forces(wet), twin = forces(buoyant);
    ASSERT_GT(drowned.records.size(), 20u);
    double shear = 0;
    for (const CHuaMianDuan& q : drowned.records) shear += q.m_fT * drowned.K;
    EXPECT_NEAR(shear, drowned.resist, 0.005 * drowned.resist);
    if (c.method != 1) continue;
    // Bishop's drowned slope stands at its twin's factor, slice for slice.
    EXPECT_NEAR(drowned.K, twin.K, 0.001f * twin.K);
    ASSERT_EQ(drowned.records.size(), twin.records.size());
    for (size_t i = 0; i < twin.records.size(); ++i) {
      const CHuaMianDuan &q = drowned.records[i], &b = twin.records[i];
      ASSERT_GT(q.m_fU, 1.0f) << i;
      EXPECT_NEAR(q.m_fN - q.m_fU, b.m_fN, 0.002f * b.m_fN + 0.05f) << i;
      EXPECT_NEAR(q.m_fT, b.m_fT, 0.002f * b.m_fT + 0.02f) << i;
      // Its side forces are the twin's with the pore water on the soil's side.
      const float below = 16.0f - q.m_fBaseY2, above = 16.0f - q.m_fTopY2;
      const float side = q.m_fE2 - 5.0f * (below * below - above * above);
      EXPECT_NEAR(side, b.m_fE2, 0.5f) << i;
    }
  }
}

// A drawdown's slice records keep the soil's weight under the water before it
// beside the weight after: under the crest the soil between the two levels is
// saturated before the drawdown and natural after it.
TEST(DamRules, DrawdownRecordsKeepTheWeightBeforeIt) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fBaoHeZhongDu = 22.0f;
  Flood(d, -1.0f);
  d.m_nShuiXianQianShu = 3;
  d.m_fShuiXianQianX0 = -100, d.m_fShuiXianQianY0 = 0;
  const float before[3][2] = {{100, 0}, {20, 8}, {300, 0}};
  for (int i = 0; i < 3; ++i) d.m_ShuiXianQian[i].m_fDx = before[i][0], d.m_ShuiXianQian[i].m_fDy = before[i][1];
  d.m_fPoWaiShuiWei = -1.0f;
  d.m_bWaiCeJingShuiYa = 1, d.m_bZongYingLi = 1, d.m_nGuiFan = 3, d.m_nGongQi = 2;
  d.m_bPrepared = 0;
  d.Prepare();
  ASSERT_TRUE(d.NeedDrawdownWaterLine());
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 0, e.m_fTuTiaoKuan = 0.5f;
  ASSERT_TRUE(slipcal::IsResult(FactorByTheBook(e, 5, 25, 27)));
  int crest = 0;
  for (const CHuaMianDuan& q : e.m_vecTuTiao) {
    if (q.m_fBaseX1 < 20.0f) continue;
    const float b = q.m_fBaseX2 - q.m_fBaseX1, base = 0.5f * (q.m_fBaseY1 + q.m_fBaseY2);
    const float between = std::max(8.0f - std::max(base, -1.0f), 0.0f);
    const float want = 2.0f * between * b;  // saturated 22 against natural 20
    EXPECT_NEAR(q.m_fW_Before - q.m_fW, want, 0.03f * want + 0.05f) << q.m_fBaseX1;
    crest += want > 1.0f;
  }
  EXPECT_GT(crest, 3) << "the fixture's crest slices lie between the two levels";
}

// A drawdown under the dam rules: the soil is weaker saturated (c 2, φ 10
// against c 10, φ 20), and a slice takes the strength of its base middle as the
// water stood before the drawdown (0 in front of the toe, up the face to 8 m,
// 8 m under the crest), not as it stands after (-1 m): the soil between the
// two levels was saturated when the level fell. Janbu's side forces ask the
// soil under the middle of the slice's width at the base's height, under the
// water before the drawdown too.
TEST(DamRules, DrawdownSlicesTakeTheStrengthOfTheLevelBefore) {
  for (int method : {0, 1, 2}) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fC_Shui = 2.0f, l->m_fFai_Shui = 10.0f;
    Flood(d, -1.0f);
    d.m_nShuiXianQianShu = 3;
    d.m_fShuiXianQianX0 = -100, d.m_fShuiXianQianY0 = 0;
    const float before[3][2] = {{100, 0}, {20, 8}, {300, 0}};
    for (int i = 0; i < 3; ++i) d.m_ShuiXianQian[i].m_fDx = before[i][0], d.m_ShuiXianQian[i].m_fDy = before[i][1];
    d.m_fPoWaiShuiWei = -1.0f;
    d.m_bWaiCeJingShuiYa = 1, d.m_bZongYingLi = 1;
    d.m_nGuiFan = 3, d.m_nGongQi = 2, d.m_nMuBiao = 0, d.m_nHuaMian = 0;
    d.m_bPrepared = 0;
    d.Prepare();
    ASSERT_TRUE(d.NeedDrawdownWaterLine());
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = method;
    e.m_fTuTiaoKuan = 1.0f;
    const float xc = 5, yc = 25, r = 27;
    const std::vector<Slice> slices = e.BuildSlices(xc, yc, r);
    ASSERT_GT(slices.size(), 20u);
    int between = 0;
    for (const Slice& s : slices) {
      const double a = 0.5 * (std::asin((s.x1 - xc) / r) + std::asin((s.x2 - xc) / r));
      const double xm = xc + r * std::sin(a), yb = yc - r * std::cos(a);
      const auto levelBefore = [](double x) { return x <= 0 ? 0.0 : x >= 20 ? 8.0 : 0.4 * x; };
      const bool wetBefore = yb < levelBefore(xm), wetAfter = yb < -1.0;
      between += wetBefore && !wetAfter;
      EXPECT_FLOAT_EQ(s.c, wetBefore ? 2.0f : 10.0f) << "method " << method << " slice at " << s.x1;
      EXPECT_NEAR(s.fai, (wetBefore ? 10.0f : 20.0f) * 0.017453292f, 1e-6f) << "method " << method << " slice at " << s.x1;
      if (method == 2) {
        const bool wetBeforeAtMiddle = yb < levelBefore(0.5 * (s.x1 + s.x2));
        EXPECT_FLOAT_EQ(s.cJanbu, wetBeforeAtMiddle ? 2.0f : 10.0f) << "slice at " << s.x1;
        EXPECT_NEAR(s.faiJanbu, (wetBeforeAtMiddle ? 10.0f : 20.0f) * 0.017453292f, 1e-6f) << "slice at " << s.x1;
      }
    }
    EXPECT_GT(between, 10) << "method " << method;
    EXPECT_EQ(d.m_nShuiXianSel, 0);
  }
}

// The same drawdown by Janbu: its side forces stand on the strength the
// factor's slices stand on, so the three methods keep near one another (the
// side forces on the drier soil's strength above the fallen level made Janbu
// 0.502, a quarter above ordinary's 0.404 and Bishop's 0.403). The side
// forces rub on the normal the factor's pass takes, the weight and water of
// the level before less the water over the outside level: on the normal with
// only the present water below the outside level taken off, Janbu stood at
// 0.430, 7 % above Bishop.
TEST(DamRules, DrawdownJanbuSideForcesStandOnTheFactorsStrength) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fC_Shui = 2.0f, l->m_fFai_Shui = 10.0f;
  Flood(d, -1.0f);
  d.m_nShuiXianQianShu = 3;
  d.m_fShuiXianQianX0 = -100, d.m_fShuiXianQianY0 = 0;
  const float before[3][2] = {{100, 0}, {20, 8}, {300, 0}};
  for (int i = 0; i < 3; ++i) d.m_ShuiXianQian[i].m_fDx = before[i][0], d.m_ShuiXianQian[i].m_fDy = before[i][1];
  d.m_fPoWaiShuiWei = -1.0f;
  d.m_bWaiCeJingShuiYa = 1, d.m_bZongYingLi = 1;
  d.m_nGuiFan = 3, d.m_nGongQi = 2, d.m_nMuBiao = 0, d.m_nHuaMian = 0;
  d.m_bPrepared = 0;
  d.Prepare();
  ASSERT_TRUE(d.NeedDrawdownWaterLine());
  float F[3];
  for (int method : {0, 1, 2}) {
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = method;
    e.m_fTuTiaoKuan = 1.0f;
    F[method] = e.Get_K(5, 25, 27);
    if (method != 2) continue;
    // Every slice's side forces take the factor's c and phi: no slice of this
    // circle has the earlier level between its base middle and its width's.
    ASSERT_GT(e.m_vecTiao.size(), 20u);
    for (const Slice& s : e.m_vecTiao) {
      EXPECT_FLOAT_EQ(s.cJanbu, s.c) << "slice at " << s.x1;
      EXPECT_FLOAT_EQ(s.faiJanbu, s.fai) << "slice at " << s.x1;
    }
  }
  EXPECT_NEAR(F[2], 0.41115f, 0.001f);
  EXPECT_LT(F[2], 1.08f * F[1]);
  EXPECT_NEAR(F[0], F[1], 0.01f * F[1]);
}

// Drawdown under the SL274 rules by total stress: the base still carries the
// pore water of the phreatic line before the drawdown (under the face, from the
// toe up to 8 m), while the mass drives with its weight buoyant below the level
// after it (-1 m).
TEST(DamRules, DrawdownBaseKeepsThePoreWaterOfTheLevelBefore) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  Flood(d, -1.0f);
  d.m_nShuiXianQianShu = 3;
  d.m_fShuiXianQianX0 = -100, d.m_fShuiXianQianY0 = 0;
  const float before[3][2] = {{100, 0}, {20, 8}, {300, 0}};
  for (int i = 0; i < 3; ++i) d.m_ShuiXianQian[i].m_fDx = before[i][0], d.m_ShuiXianQian[i].m_fDy = before[i][1];
  d.m_fPoWaiShuiWei = -1.0f;
  d.m_bWaiCeJingShuiYa = 1, d.m_bBuKaoLvShenTouLi = 1, d.m_bZongYingLi = 1;
  d.m_nGuiFan = 3, d.m_nGongQi = 2, d.m_nMuBiao = 0, d.m_nHuaMian = 0;
  d.m_bPrepared = 0;
  d.Prepare();
  ASSERT_TRUE(d.NeedDrawdownWaterLine());
  const double xc = 5, yc = 25, r = 27, t = std::tan(20 * kPi / 180);
  auto ground = [](double x) { return x <= 0 ? 0.0 : x >= 20 ? 10.0 : x / 2; };
  const double xa = xc - std::sqrt(r * r - yc * yc), xb = xc + std::sqrt(r * r - (yc - 10) * (yc - 10));
  const int n = 4000;
  const double w = (xb - xa) / n;
  std::vector<double> Nb(n), al(n);
  double T = 0;
  for (int i = 0; i < n; ++i) {
    const double xm = xa + (i + 0.5) * w, yb = yc - std::sqrt(r * r - (xm - xc) * (xm - xc)), yg = ground(xm);
    const double W = 20 * w * (yg - yb);
    const double wb = xm <= 0 ? 0.0 : xm >= 20 ? 8.0 : 0.4 * xm;
    const double Ebefore = 10 * std::max(wb - yb, 0.0) * w, Eafter = 10 * std::max(-1 - yb, 0.0) * w;
    al[i] = std::asin((xm - xc) / r);
    Nb[i] = W - Ebefore;
    T += (W - Eafter) * std::sin(al[i]);
  }
  double F = 1.4;
  for (int it = 0; it < 200; ++it) {
    double R = 0;
    for (int i = 0; i < n; ++i) R += (10 * w + std::max(Nb[i], 0.0) * t) / (std::cos(al[i]) + std::sin(al[i]) * t / F);
    F = R / T;
  }
  CTiaoFenFa_DengHou e(&d);
  e.m_fTuTiaoKuan = 0.25f;
  e.m_nMethod = 1;
  EXPECT_NEAR(e.Get_K(5, 25, 27), F, 0.005 * F);
}

// A drawdown under the SL274 rules by total stress where no water line before
// the drawdown is asked for (here the residual sliding force is the goal): the
// state before the drawdown is the present one, so the base carries the pore
// water of the present line (-1 m) as the steady state's does, by the ordinary
// method and by Bishop's alike.
TEST(DamRules, DrawdownWithoutTheLevelBeforeKeepsThePresentPoreWater) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  Flood(d, -1.0f);
  d.m_fPoWaiShuiWei = -1.0f;
  d.m_bWaiCeJingShuiYa = 1, d.m_bBuKaoLvShenTouLi = 1, d.m_bZongYingLi = 1;
  d.m_nGuiFan = 3, d.m_nGongQi = 2, d.m_nMuBiao = 1, d.m_nHuaMian = 0;
  d.m_bPrepared = 0;
  d.Prepare();
  ASSERT_FALSE(d.NeedDrawdownWaterLine());
  const double xc = 5, yc = 25, r = 27, t = std::tan(20 * kPi / 180);
  auto ground = [](double x) { return x <= 0 ? 0.0 : x >= 20 ? 10.0 : x / 2; };
  const double xa = xc - std::sqrt(r * r - yc * yc), xb = xc + std::sqrt(r * r - (yc - 10) * (yc - 10));
  const int n = 4000;
  const double w = (xb - xa) / n;
  std::vector<double> N(n), al(n);
  double T = 0, R0 = 0;
  for (int i = 0; i < n; ++i) {
    const double xm = xa + (i + 0.5) * w, yb = yc - std::sqrt(r * r - (xm - xc) * (xm - xc));
    const double E = 10 * std::max(-1 - yb, 0.0) * w;  // no excess over the outside level
    al[i] = std::asin((xm - xc) / r);
    N[i] = 20 * w * (ground(xm) - yb) - E;
    T += N[i] * std::sin(al[i]);
    R0 += 10 * w / std::cos(al[i]) + std::max(N[i] * std::cos(al[i]), 0.0) * t;
  }
  double F = 1.4;
  for (int it = 0; it < 200; ++it) {
    double R = 0;
    for (int i = 0; i < n; ++i) R += (10 * w + std::max(N[i], 0.0) * t) / (std::cos(al[i]) + std::sin(al[i]) * t / F);
    F = R / T;
  }
  for (int method : {0, 1}) {
    SCOPED_TRACE(method);
    CTiaoFenFa_DengHou e(&d);
    e.m_fTuTiaoKuan = 0.25f;
    e.m_nMethod = method;
    const double want = method == 0 ? R0 / T : F;
    EXPECT_NEAR(e.Get_K(5, 25, 27), want, 0.005 * want);
  }
}

// A drawdown's book: the slice table states the slice under the water before
// the drawdown (pore force by hand from the line before), and a second table
// after its own header the same slices under the water after it.
TEST(DamRules, DrawdownBookHasTheTableAfterTheDrawdown) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  Flood(d, -1.0f);
  d.m_nShuiXianQianShu = 3;
  d.m_fShuiXianQianX0 = -100, d.m_fShuiXianQianY0 = 0;
  const float before[3][2] = {{100, 0}, {20, 8}, {300, 0}};
  for (int i = 0; i < 3; ++i) d.m_ShuiXianQian[i].m_fDx = before[i][0], d.m_ShuiXianQian[i].m_fDy = before[i][1];
  d.m_fPoWaiShuiWei = -1.0f;
  d.m_bWaiCeJingShuiYa = 1, d.m_bBuKaoLvShenTouLi = 1, d.m_bZongYingLi = 1;
  d.m_nGuiFan = 3, d.m_nGongQi = 2, d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_nYuanHuFangFa = 1;
  d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = 27, d.m_fTuTiaoKuan = 2;
  d.m_bPrepared = 0;
  d.Prepare();
  ASSERT_TRUE(d.NeedDrawdownWaterLine());
  MessageBoxHandler old = SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDYES; });
  FILE* fp = std::tmpfile();
  CalcOutcome out;
  ASSERT_EQ(RunObserved(&d, fp, nullptr, nullptr, &out), 1) << out.message;
  SetMessageBoxHandler(old);
  std::rewind(fp);
  std::vector<std::string> lines;
  char buf[1024];
  while (std::fgets(buf, sizeof buf, fp)) lines.push_back(buf);
  std::fclose(fp);
  auto find = [&](const char* text, size_t from) {
    for (size_t i = from; i < lines.size(); ++i)
      if (lines[i].find(text) != std::string::npos) return i;
    return lines.size();
  };
  const size_t note = find("对应降落前水位", 0), after = find("对应降落后水位", 0);
  ASSERT_LT(note, lines.size());
  ASSERT_LT(after, lines.size());
  // Rows of each table: the lines that read as numbers, from its header to its end.
  struct Row {
    std::vector<float> v;
  };
  auto rows = [&](size_t from, size_t count) {
    std::vector<Row> out;
    for (size_t i = from; i < lines.size() && out.size() < count; ++i) {
      Row r;
      std::istringstream in(lines[i]);
      float x;
      while (in >> x) r.v.push_back(x);
      if (r.v.size() >= 9 && lines[i].find("(m)") == std::string::npos) out.push_back(r);
      else if (!out.empty()) break;
    }
    return out;
  };
  const std::vector<Row> first = rows(note, 1000), second = rows(after, 1000);
  ASSERT_GE(first.size(), 10u);
  ASSERT_EQ(second.size(), first.size());
  // The head line of the second table follows the rows of the first.
  EXPECT_GT(after, note + first.size());
  EXPECT_EQ(lines[after + 1], "  起始x   终止x   土条    土条Z     计算   地震力   附加力X   附加力Y    竖向\n");
  auto head = [](float x, float y, float w) { return std::max(w - y, 0.0f); };
  auto wb = [](float x) { return x <= 0 ? 0.0f : x >= 20 ? 8.0f : 0.4f * x; };
  auto base = [](float x) { return 25 - std::sqrt(27 * 27 - (x - 5) * (x - 5)); };
  int lower = 0;
  for (size_t i = 0; i < first.size(); ++i) {
    const std::vector<float>& a = first[i].v;
    const std::vector<float>& b = second[i].v;
    EXPECT_NEAR(a[0], b[0], 0.001f);
    EXPECT_NEAR(a[1], b[1], 0.001f);
    EXPECT_NEAR(a[6], b[2], 0.01f);  // the soil weight does not change
    // Before the drawdown: the pore force of the line before, by the heads at both ends.
    const float x1 = a[0], x2 = a[1];
    const float Ub = 10 * 0.5f * (head(x1, base(x1), wb(x1)) + head(x2, base(x2), wb(x2))) * (x2 - x1);
    // (E - Ew) + (Ew + W - E) is the weight in both tables.
    EXPECT_NEAR(a[7] + a[8], a[6], 0.02f);
    EXPECT_NEAR(b[3] + b[4], b[2], 0.02f);
    // E - Ew before and after, the outside water force Ew the same in both.
    const float EwAfter = b[3] - 10 * 0.5f * (head(x1, base(x1), -1) + head(x2, base(x2), -1)) * (x2 - x1);
    EXPECT_NEAR(a[7], Ub + EwAfter, 0.05f + 0.002f * Ub);
    lower += b[3] < a[7] - 0.01f;
  }
  EXPECT_GT(lower, 3);  // the drawdown lowers the pore water of the slices under the line before
}

// An item stored with a circle method the window does not offer runs as
// Janbu's, and its book is Janbu's book: the slice table's header and rows, the
// table after a drawdown and the sums, where it had no slice table at all.
TEST(Book, ACircleOfAMethodOutsideTheListIsBookedAsTheJanbuItRuns) {
  const struct {
    const char* what;
    void (*set)(CSlipcalData_DengHou&);
    const char* line;  // a line of Janbu's table the book shows
  } cases[] = {
      {"general rules", [](CSlipcalData_DengHou&) {}, "抗滑力   mθi  ΔHi   超载   竖向\n"},
      {"dam code", [](CSlipcalData_DengHou& d) { d.m_nGuiFan = 2, WaterFarBelow(d), d.m_fPoWaiShuiWei = -3; },
       "土条Z     计算    孔隙水   地震力  高度Z   附加力X  附加力Y  下滑力  抗滑力   mθi  ΔHi   超载   竖向\n"},
      {"dam code with a drawdown",
       [](CSlipcalData_DengHou& d) {
         Flood(d, -1.0f);
         d.m_nShuiXianQianShu = 3;
         d.m_fShuiXianQianX0 = -100, d.m_fShuiXianQianY0 = 0;
         const float before[3][2] = {{100, 0}, {20, 8}, {300, 0}};
         for (int i = 0; i < 3; ++i) d.m_ShuiXianQian[i].m_fDx = before[i][0], d.m_ShuiXianQian[i].m_fDy = before[i][1];
         d.m_fPoWaiShuiWei = -1.0f;
         d.m_bWaiCeJingShuiYa = 1, d.m_bBuKaoLvShenTouLi = 1, d.m_bZongYingLi = 1;
         d.m_nGuiFan = 3, d.m_nGongQi = 2;
       },
       "  注意：以下土条重、静水压力结果对应降落后水位\n"},
  };
  MessageBoxHandler old = SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDYES; });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string books[2];
    for (int k = 0; k < 2; ++k) {
      CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
      c.set(d);
      d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_nYuanHuFangFa = k == 0 ? 2 : 3;
      d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = 27, d.m_fTuTiaoKuan = 2;
      d.m_bPrepared = 0;
      d.Prepare();
      FILE* fp = std::tmpfile();
      CalcOutcome out;
      ASSERT_EQ(RunObserved(&d, fp, nullptr, nullptr, &out), 1) << out.message;
      books[k] = slipcal_calc_test::StreamText(fp);
    }
    ASSERT_NE(books[0].find(c.line), std::string::npos) << books[0];
    EXPECT_EQ(books[1], books[0]);
  }
  SetMessageBoxHandler(old);
}

// A drawdown under an earthquake: the soil between the two levels weighs more
// saturated before the drawdown (30 against 20), and so does its horizontal
// seismic force, but the vertical seismic force the slice carries before the
// drawdown is the one it has after it. The rows before the drawdown show it:
// (E - Ew) + (Ew + Wt - Vy - E) less the weight is that force, the row's last
// column.
TEST(DamRules, DrawdownKeepsTheVerticalSeismicForceOfTheLevelAfter) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fBaoHeZhongDu = 30.0f;
  Flood(d, -1.0f);
  d.m_nShuiXianQianShu = 3;
  d.m_fShuiXianQianX0 = -100, d.m_fShuiXianQianY0 = 0;
  const float before[3][2] = {{100, 0}, {20, 8}, {300, 0}};
  for (int i = 0; i < 3; ++i) d.m_ShuiXianQian[i].m_fDx = before[i][0], d.m_ShuiXianQian[i].m_fDy = before[i][1];
  d.m_fPoWaiShuiWei = -1.0f;
  d.m_bWaiCeJingShuiYa = 1, d.m_bBuKaoLvShenTouLi = 1, d.m_bZongYingLi = 1;
  d.m_nGuiFan = 3, d.m_nGongQi = 2, d.m_nMuBiao = 0, d.m_nHuaMian = 0;
  d.m_nLieDu = 3, d.m_bShuXiangDiZhen = 1;
  d.m_bPrepared = 0;
  d.Prepare();
  ASSERT_TRUE(d.NeedDrawdownWaterLine());
  for (int method : {0, 1}) {
    SCOPED_TRACE(method);
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = method;
    e.m_fTuTiaoKuan = 1.0f;
    FILE* fp = std::tmpfile();
    ASSERT_NE(fp, nullptr);
    e.m_fpOut = fp;
    ASSERT_TRUE(slipcal::IsResult(e.Get_K(5, 25, 27)));
    e.m_fpOut = nullptr;
    std::rewind(fp);
    char buf[1024];
    int rows = 0, wetter = 0;
    while (std::fgets(buf, sizeof buf, fp)) {
      std::istringstream in(buf);
      std::vector<float> v;
      float x;
      while (in >> x) v.push_back(x);
      if (v.size() < 18) continue;
      ++rows;
      const float Fv = v.back();
      EXPECT_NEAR(v[7] + v[8] - v[6], Fv, 0.021f) << "slice at " << v[0];
      // The same slice after the drawdown, by its own records.
      const CHuaMianDuan& q = e.m_vecTuTiao.at(static_cast<size_t>(rows - 1));
      EXPECT_NEAR(Fv, q.m_fQv, 0.006f) << "slice at " << v[0];
      wetter += q.m_fW_Before > q.m_fW + 1.0f;
    }
    std::fclose(fp);
    EXPECT_EQ(rows, static_cast<int>(e.m_vecTuTiao.size()));
    EXPECT_GT(wetter, 5) << "the fixture's slices between the two levels";
  }
}

// The field's seepage force checked by statics. For a total head h = h0 + a x + b y
// the pore pressure is p = 10 (h - y), zero on the line y = (h0 + a x) / (1 - b).
// The water pressure on the boundary of a slice's submerged part, less the
// buoyancy of that part, is its seepage force -10 A grad h. The field's
// selectors 1 and 2 are therefore the seepage force per unit volume 10 i
// (kN/m3, i = -grad h, pointing with the flow): with them the slice's force,
// as the engine applies it (down its direction), is that statics force for
// still water, flow towards the toe, infiltration, and water rising out of the slope.
TEST(PoreField, SeepageForceOfTheFieldIsTheBoundaryWaterLessTheBuoyancy) {
  struct Case {
    const char* name;
    float h0, a, b;
  } cases[] = {{"still water", 6, 0, 0},
               {"flow towards the toe", 4, 0.2f, 0},
               {"infiltration downwards", 5, 0.05f, 0.3f},
               {"rising out of the face", 7, -0.1f, -0.25f}};
  const float bases[][4] = {{2, -3, 6, -1}, {8, 1, 12, 4}, {-4, -2, -1, -2}};
  for (const Case& k : cases) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    const float w0 = k.h0 / (1 - k.b), dw = k.a / (1 - k.b);  // the phreatic line w(x) = w0 + dw x
    Flood(d, 0);
    d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = w0 - 100 * dw;
    d.m_ShuiXian[0].m_fDx = 400, d.m_ShuiXian[0].m_fDy = 400 * dw;
    d.m_bShenTouKongXiShuiYa = 1, d.m_bBuKaoLvShenTouLi = 0;
    d.m_bPrepared = 0;
    d.Prepare();
    CChang field;
    const float corner[4][2] = {{-200, -200}, {300, -200}, {300, 200}, {-200, 200}};
    for (int i = 0; i < 4; ++i) {
      CChangNode n;
      n.id = i + 1, n.x = corner[i][0], n.y = corner[i][1];
      n.v[0] = 10 * (k.h0 + k.a * n.x + k.b * n.y - n.y);
      n.v[1] = -10 * k.a, n.v[2] = -10 * k.b;  // 10 i
      field.m_aNode.push_back(n);
    }
    field.m_aTri.push_back({{1, 2, 3}});
    field.m_aTri.push_back({{1, 3, 4}});
    G_KongXiShuiYaLiChang = field;
    d.m_fTuTiaoKuan = 100;  // slices cut at the breaks alone
    CTiaoFenFa_DengHou e(&d);
    for (const auto& q : bases) {
      SCOPED_TRACE(std::string(k.name) + " base from x " + std::to_string(q[0]));
      const double x1 = q[0], y1 = q[1], x2 = q[2], y2 = q[3];
      const double wl = w0 + dw * x1, wr = w0 + dw * x2;
      ASSERT_GT(wl, y1);
      ASSERT_GT(wr, y2);
      auto p = [&](double x, double y) { return 10 * (k.h0 + k.a * x + k.b * y - y); };
      // The submerged part, counter-clockwise: base, right side, phreatic line, left side.
      const double px[4] = {x1, x2, x2, x1}, py[4] = {y1, y2, wr, wl};
      double Rx = 0, Ry = 0;
      for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        const double pm = 0.5 * (p(px[i], py[i]) + p(px[j], py[j]));  // exact: p is linear
        Rx -= pm * (py[j] - py[i]);                                    // -p times the outward normal
        Ry -= pm * -(px[j] - px[i]);
      }
      const double A = 0.5 * (x2 - x1) * ((wl - y1) + (wr - y2));
      const double Sx = Rx, Sy = Ry - 10 * A;  // less the buoyancy
      EXPECT_NEAR(Sx, -10 * A * k.a, 1e-3 * (1 + std::fabs(Sx)));
      EXPECT_NEAR(Sy, -10 * A * k.b, 1e-3 * (1 + std::fabs(Sy)));
      const std::vector<float> xs = {q[0], q[2]}, ys = {q[1], q[3]};
      // The slices the base is cut into (at the water's and the ground's breaks) add up.
      double Jx = 0, Jy = 0;
      for (const Slice& s : OnItem(d, e, xs, ys).Slices(e)) Jx -= s.J * std::cos(s.thJ), Jy -= s.J * std::sin(s.thJ);
      const double tol = 0.002 * (1 + 10 * A * (std::fabs(k.a) + std::fabs(k.b)));
      EXPECT_NEAR(Jx, Sx, tol);
      EXPECT_NEAR(Jy, Sy, tol);
    }
    G_KongXiShuiYaLiChang.Clear();
  }
}

// A surface that climbs the back of the mass almost vertically is still a
// surface the search hands over: generalised Janbu must find a factor near the
// other methods' there, where the side forces' closed form, unbounded as the
// base turns vertical, drove it to 0.
TEST(PolylineBalance, GeneralisedJanbuStandsOnABackScarp) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  // The water line lies well below the mass: these slices are cut by the surface and the ground alone.
  d.m_nShuiXianShu = 0, d.m_fShuiXianY0 = -100;
  d.m_bPrepared = 0;
  d.Prepare();
  d.m_nJanbuTiaoJianLi = 0, d.m_bJanbuJianHua = 0, d.m_fTuTiaoKuan = 0.25f;
  CTiaoFenFa_DengHou e(&d);
  const CHuaMian_ZheXian h = OnItem(d, e, {-1, 6, 14, 20.43f, 20.73f, 20.9f}, {0, -2.5f, -1, 2.16f, 9.77f, 10});
  const LEResult mp = SolvedBy(h, 0, 0), bishop = SolvedBy(h, 2, 0), janbu = SolvedBy(h, 3, 0);
  ASSERT_EQ(mp.converged, 1);
  ASSERT_EQ(janbu.converged, 1) << "code " << janbu.error;
  EXPECT_GT(janbu.F, 0.85f * std::min(mp.F, bishop.F));
  EXPECT_LT(janbu.F, 1.05f * std::max(mp.F, bishop.F));
}


// The slope drowned at 16 m with its water line rising 4 cm over 400 m, so
// that the slices carry a seepage force, however small. Beside that force the
// slices weigh their buoyant weight, which is all the still water does to the
// circle: with the outside water on the ground considered or not, the
// ordinary and Bishop's methods find the circle as safe as the same soil dry
// at its buoyant weight (the saturated weight with the water's weight and
// push on the ground stood 4 % above it by the ordinary method).
TEST(OutsideWater, DrownedSlopeWithASeepageForceStandsAsItsBuoyantTwin) {
  for (const int method : {0, 1}) {
    CSlipcalData_DengHou twin = Homogeneous(20, 10, 11, 10, 25);
    twin.m_fPoWaiShuiWei = -100.0f;
    auto factor = [&](CSlipcalData_DengHou& data) {
      data.m_nYuanHuFangFa = method;
      CTiaoFenFa_DengHou e(&data);
      e.m_nMethod = method;
      e.m_fTuTiaoKuan = 1.0f;
      return e.Get_K(5, 25, 27);
    };
    const float Ft = factor(twin);
    for (const int outside : {1, 0}) {
      SCOPED_TRACE(testing::Message() << "method " << method << " outside water " << outside);
      CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
      d.m_bShenTouKongXiShuiYa = 0, d.m_bBuKaoLvShenTouLi = 0;
      Flood(d, 16.0f);
      d.m_ShuiXian[0].m_fDy = 0.04f;
      d.m_bWaiCeJingShuiYa = outside, d.m_fPoWaiShuiWei = 16.0f;
      d.m_bPrepared = 0;
      d.Prepare();
      EXPECT_NEAR(factor(d), Ft, 0.001f * Ft);
    }
  }
}

// Whether the flow counts as a seepage force is the circle's, not a slice's.
// By total stresses the saturated weight with the water on the ground holds
// what the flow does, and asking for the seepage force changes no factor
// (beside that weight it took a third off the seeping slope's). By effective
// stresses beside the force every slice weighs its buoyant weight, those under
// still water too: the drowned slope with a level water line, where no slice
// carries a seepage force, stands as its buoyant twin by every method, Janbu's
// side forces balancing the same buoyant slices, with the water on the ground
// considered or not, and as the same slope with its line tilted by 4 cm over 400 m.
// Weighed saturated beside the force, the level line stood at half the tilted
// one without the water on the ground.
TEST(CircleSeepage, TheFlowActsAsASeepageForceBesideTheBuoyantWeightAlone) {
  const struct {
    int method, total;
  } cases[] = {{0, 1}, {1, 1}, {2, 1}, {0, 0}, {1, 0}, {2, 0}};
  const auto factor = [](CSlipcalData_DengHou& d, int method) {
    d.m_nYuanHuFangFa = method;
    return CircleFactor(d, method);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "method " << c.method << (c.total ? " total" : " effective") << " stresses");
    if (c.total) {
      float K[2];
      for (const bool force : {false, true}) {
        CSlipcalData_DengHou d = slipcal_calc_test::SeepingSlope(force);
        d.m_bZongYingLi = 1;
        K[force] = factor(d, c.method);
      }
      ASSERT_LT(K[0], 10.0f);
      EXPECT_EQ(K[1], K[0]);
      continue;
    }
    CSlipcalData_DengHou twin = Homogeneous(20, 10, 11, 10, 25);
    twin.m_fPoWaiShuiWei = -100.0f;
    const float Ft = factor(twin, c.method);
    ASSERT_LT(Ft, 10.0f);
    for (const int outside : {1, 0}) {
      SCOPED_TRACE(testing::Message() << "outside water " << outside);
      float K[2];
      for (const int tilted : {0, 1}) {
        CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
        d.m_bShenTouKongXiShuiYa = 0, d.m_bBuKaoLvShenTouLi = 0;
        Flood(d, 16.0f);
        d.m_ShuiXian[0].m_fDy = tilted ? 0.04f : 0.0f;
        d.m_bWaiCeJingShuiYa = outside, d.m_fPoWaiShuiWei = 16.0f;
        K[tilted] = factor(d, c.method);
      }
      EXPECT_NEAR(K[0], K[1], 0.005f * K[1]);
      EXPECT_NEAR(K[0], Ft, 0.001f * Ft);
    }
  }
}

// Janbu's side forces on the drowned seeping slope balance the slices the
// factor's terms load: the buoyant weight and the seepage force with its
// direction, the water outside acting through the buoyancy alone. By each
// side-force rule and with the outside water on the ground considered or not,
// the slope stands as the same soil dry at its buoyant weight by that rule
// (balanced with the saturated weight and no seepage force, the thrust-line
// rule stood 3 % above it with the outside water and 11 % without, 2.2389 and
// 2.4022 against 2.1718; the other two 12 % below it). Under total stress the
// saturated weight with the water outside holds what the flow does: asking
// for the seepage force there leaves the side forces as they were.
TEST(OutsideWater, JanbuOnADrownedSeepingSlopeStandsAsItsBuoyantTwin) {
  auto janbu = [](CSlipcalData_DengHou& data, int rule, CTiaoFenFa_DengHou& e) {
    data.m_nYuanHuFangFa = 2, data.m_nJanbuTiaoJianLi = rule, data.m_bJanbuJianHua = 0;
    e.m_nMethod = 2;
    e.m_fTuTiaoKuan = 1.0f;
    return e.Get_K(5, 25, 27);
  };
  // The water line rises by `rise` over 400 m.
  auto drowned = [](int outside, int total, int seepage, float rise) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
    d.m_bShenTouKongXiShuiYa = 0;
    Flood(d, 16.0f);
    d.m_ShuiXian[0].m_fDy = rise;
    d.m_bWaiCeJingShuiYa = outside, d.m_fPoWaiShuiWei = 16.0f;
    d.m_bZongYingLi = total, d.m_bBuKaoLvShenTouLi = !seepage;
    d.m_bPrepared = 0;
    d.Prepare();
    return d;
  };
  for (const int rule : {0, 1, 2}) {
    CSlipcalData_DengHou twin = Homogeneous(20, 10, 11, 10, 25);
    twin.m_fPoWaiShuiWei = -100.0f;
    CTiaoFenFa_DengHou et(&twin);
    const float Ft = janbu(twin, rule, et);
    ASSERT_LT(Ft, 10.0f) << "rule " << rule;
    for (const int outside : {1, 0}) {
      SCOPED_TRACE(testing::Message() << "rule " << rule << " outside water " << outside);
      CSlipcalData_DengHou d = drowned(outside, 0, 1, 0.04f);
      ASSERT_TRUE(d.SeepageForceActs());
      CTiaoFenFa_DengHou e(&d);
      EXPECT_NEAR(janbu(d, rule, e), Ft, 0.002f * Ft);
      // Under total stress, on the slices of the same circle at the same trial factor.
      CSlipcalData_DengHou on = drowned(outside, 1, 1, 40.0f), off = drowned(outside, 1, 0, 40.0f);
      CTiaoFenFa_DengHou eon(&on), eoff(&off);
      janbu(on, rule, eon), janbu(off, rule, eoff);
      float J = 0.0f;
      for (const Slice& s : eon.m_vecTiao) J += s.J;
      ASSERT_GT(J, 100.0f);
      std::vector<float> Hon, Eon, Hoff, Eoff;
      for (CTiaoFenFa_DengHou* x : {&eon, &eoff}) x->m_fK = 1.5f, x->m_nJanbuStage = 0;
      eon.Cal_Janbu_E(5, 25, 27, static_cast<int>(eon.m_vecTiao.size()), Hon, Eon);
      eoff.Cal_Janbu_E(5, 25, 27, static_cast<int>(eoff.m_vecTiao.size()), Hoff, Eoff);
      ASSERT_EQ(Eon.size(), Eoff.size());
      ASSERT_GT(Eon.size(), 20u);
      for (size_t j = 0; j < Eon.size(); ++j) {
        EXPECT_NEAR(Eon[j], Eoff[j], 1e-4f * (1.0f + std::fabs(Eoff[j]))) << "total stress, side " << j;
        EXPECT_NEAR(Hon[j], Hoff[j], 1e-4f * (1.0f + std::fabs(Hoff[j]))) << "total stress, side " << j;
      }
    }
  }
}

// Janbu's thrust-line rule under the dike and dam rules, by code, period and
// stress method as a run can set them: its side forces take their friction on
// the normal the factor's pass stands each slice on. On a dry slope every case
// is the general rules' factor. On a slope seeping 1 m under its face, the
// outside level below the circle, the pass takes the pore water once: in
// steady seepage and drawdown (the level before it the present one) the factor
// is the general rules' one by effective stresses, in the construction period
// (no pore-pressure ratio) the one by total stresses. With only the water
// below the outside level taken off the side forces' friction, the seeping
// slope stood at 1.2407 in every steady and drawdown case, where the general
// rules give 1.2202. Drowned at 16 m with the level outside, no pore water
// exceeds that level: the pass and the side forces drive each slice by its
// buoyant weight, and the slope stands at its buoyant twin (driven by the
// whole weight, the side forces held it 8 to 13 % above).
TEST(DamRules, JanbuThrustLineSideForcesRubOnTheFactorsOwnNormal) {
  enum Slope { kDry, kSeeping, kDrowned };
  auto slope = [](Slope k) {
    CSlipcalData_DengHou d = slipcal_calc_test::SeepingSlope(false);
    d.m_fPoWaiShuiWei = -5.0f;
    if (k == kDry) d.m_fShuiXianY0 = -60.0f, d.m_ShuiXian[1].m_fDy = 0.0f, d.m_fPoWaiShuiWei = -60.0f;
    if (k == kDrowned) {
      d = Homogeneous(20, 10, 21, 10, 25);
      Flood(d, 16.0f);
      d.m_fPoWaiShuiWei = 16.0f;
    }
    d.m_bBuKaoLvShenTouLi = 1;
    for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fKongYaXiShu = 0.0f;
    // The level before a drawdown is the present one.
    d.m_nShuiXianQianShu = d.m_nShuiXianShu, d.m_fShuiXianQianX0 = d.m_fShuiXianX0;
    d.m_fShuiXianQianY0 = d.m_fShuiXianY0;
    for (int i = 0; i < d.m_nShuiXianShu; ++i) d.m_ShuiXianQian[i] = d.m_ShuiXian[i];
    return d;
  };
  auto janbu = [](CSlipcalData_DengHou& d) {
    d.m_nJanbuTiaoJianLi = 0, d.m_bJanbuJianHua = 0;
    return CircleFactor(d, 2);
  };
  auto general = [&](Slope k, int total) {
    CSlipcalData_DengHou d = slope(k);
    d.m_nGuiFan = 0, d.m_bZongYingLi = total;
    return janbu(d);
  };
  CSlipcalData_DengHou twinData = Homogeneous(20, 10, 11, 10, 25);
  twinData.m_fPoWaiShuiWei = -100.0f;
  const float dry = general(kDry, 0), effective = general(kSeeping, 0), total = general(kSeeping, 1);
  const float twin = janbu(twinData);
  ASSERT_NEAR(effective, 1.2202f, 0.0005f);
  struct Case {
    int code, edition, period, total;
  } cases[] = {{1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 1, 1}, {1, 1, 2, 0}, {1, 1, 2, 1}, {1, 0, 0, 0},
               {1, 0, 1, 1}, {1, 0, 2, 1}, {2, 0, 0, 0}, {2, 0, 1, 0}, {2, 0, 1, 1}, {2, 0, 2, 0},
               {2, 0, 2, 1}, {3, 0, 0, 0}, {3, 0, 1, 0}, {3, 0, 1, 1}, {3, 0, 2, 0}, {3, 0, 2, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "code " << k.code << " edition " << k.edition << " period " << k.period
                                    << " total stress " << k.total);
    auto dam = [&](Slope s) {
      CSlipcalData_DengHou d = slope(s);
      SetRun(d, {.code = k.code, .edition = k.edition, .period = k.period, .method = 2, .total = k.total});
      EXPECT_EQ(d.m_bZongYingLi, k.total) << "a state no run reaches";
      EXPECT_EQ(d.m_bWaiCeJingShuiYa, 1);
      return janbu(d);
    };
    EXPECT_NEAR(dam(kDry), dry, 0.001f * dry);
    const float want = k.period == 1 ? total : effective;
    EXPECT_NEAR(dam(kSeeping), want, 0.005f * want);
    // Drowned, the outside water holds up the face wherever the period's
    // normal is the steady one.
    if (k.period == 0 || (k.period == 2 && !k.total)) {
      const float drowned = dam(kDrowned);
      EXPECT_NEAR(drowned, twin, 0.001f * twin);
    }
  }
}

namespace {

// The slope of the drowned-slope cases under the dike and dam rules: still
// water at `level` outside and in the soil, no seepage force, no pore water
// from the weight.
CSlipcalData_DengHou DrownedSlope(float level) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
  Flood(d, level);
  d.m_fPoWaiShuiWei = level;
  d.m_bBuKaoLvShenTouLi = 1;
  for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fKongYaXiShu = 0.0f;
  return d;
}

// The drowned slope run as `run` asks under a dike or dam code (by total
// stress in a drawdown unless it asks otherwise; the dike code in its older
// edition unless it asks otherwise), the level before the drawdown the
// present one: nothing drains.
CSlipcalData_DengHou DrownedInStillWater(float level, RunAs run) {
  CSlipcalData_DengHou d = DrownedSlope(level);
  d.m_nShuiXianQianShu = d.m_nShuiXianShu, d.m_fShuiXianQianX0 = d.m_fShuiXianX0;
  d.m_fShuiXianQianY0 = d.m_fShuiXianY0;
  for (int i = 0; i < d.m_nShuiXianShu; ++i) d.m_ShuiXianQian[i] = d.m_ShuiXian[i];
  if (run.edition < 0) run.edition = 0;
  if (run.total < 0) run.total = run.period == 2;
  SetRun(d, run);
  return d;
}

// The 20 x 10 slope of unit weight 20, c 10 and phi 20 (2 and 10 under
// water) with its pool fallen to -1 m, the saturation line left in the slope
// rising under the face to 8 m.
CSlipcalData_DengHou PoolFallenBelowTheToe() {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fC_Shui = 2.0f, l->m_fFai_Shui = 10.0f;
  Flood(d, -1.0f);
  d.m_nShuiXianShu = 3;
  const float line[3][2] = {{100, 0}, {20, 8}, {300, 0}};
  for (int i = 0; i < 3; ++i) d.m_ShuiXian[i].m_fDx = line[i][0], d.m_ShuiXian[i].m_fDy = line[i][1];
  d.m_fPoWaiShuiWei = -1.0f;
  return d;
}

}  // namespace

// A slope drowned at 16 m, in drawdown under total stress with the level
// before it the present one: nothing drains, so under every dike and dam code
// Bishop's factor stays by the steady one. The older dike rules and code 2
// stood their bases on the water over the ground with only the pore water
// above the outside level taken off: 7.07 against the steady 2.157, and 15.05
// drowned at 40 m.
TEST(DamRules, DrownedBishopInDrawdownByTotalStressTakesThePoreWaterOffTheBase) {
  auto drowned = [](int code, int period) {
    CSlipcalData_DengHou d = DrownedInStillWater(16.0f, {.code = code, .period = period, .method = 1});
    EXPECT_EQ(d.m_bZongYingLi, period == 2 ? 1 : 0) << "a state no run reaches";
    return CircleFactor(d, 1);
  };
  for (const int code : {1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "code " << code);
    const float steady = drowned(code, 0);
    ASSERT_NEAR(steady, 2.1570f, 0.001f);
    const float drawdown = drowned(code, 2);
    EXPECT_GE(drawdown, 0.99f * steady);
    EXPECT_LE(drawdown, 1.05f * steady);
  }
}


// The slope drowned under still water at 16, 26 and 40 m, in drawdown under
// total stress with the level before it the present one: nothing drains, so
// every dike and dam code's factor stays where the steady period has it,
// whatever the depth. Where the codes leave the water standing on the ground
// (the older dike rules and code 2), its weight, its pressure on the base and
// its push on the face load the slice together; the base's normal took them
// one by one, and the factors rose with the depth: Bishop 2.237, 2.343, 2.492,
// Janbu 2.621, 2.987, 3.472, against the steady 2.157 and 2.403; the ordinary
// method went 1.616, 1.555, 1.569. That method's normal takes the whole
// soil's pore water over the base's length, the water on the slices' sides
// left out as the method leaves every side force: it keeps 13 % below the
// steady one, at every depth. Janbu's side forces drive each slice by the
// buoyant weight the factor's pass drives it by, in both periods: the steady
// 2.403 was the saturated drive's, the buoyant twin's 2.172.
TEST(DamRules, DrownedSlopeInDrawdownByTotalStressStandsAsInTheSteadyPeriod) {
  auto drowned = [](int code, int period, float level, int method, int rule = 0) {
    CSlipcalData_DengHou d =
        DrownedInStillWater(level, {.code = code, .period = period, .method = method, .rule = rule});
    EXPECT_EQ(d.m_bZongYingLi, period == 2 ? 1 : 0) << "a state no run reaches";
    return CircleFactor(d, method);
  };
  const float steadyOf[3] = {2.0273f, 2.1570f, 2.1718f};
  for (const int code : {1, 2, 3}) {
    for (const int method : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "code " << code << " method " << method);
      const float steady = drowned(code, 0, 16.0f, method);
      ASSERT_NEAR(steady, steadyOf[method], 0.0005f);
      const float first = drowned(code, 2, 16.0f, method);
      for (const float level : {16.0f, 26.0f, 40.0f}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        EXPECT_NEAR(drowned(code, 0, level, method), steady, 0.0005f);
        const float drawdown = drowned(code, 2, level, method);
        EXPECT_NEAR(drawdown, first, 0.005f * first) << "the factor moves with the depth of still water";
        if (method != 0 || code == 3) {
          EXPECT_NEAR(drawdown, steady, 0.005f * steady);
        } else {
          EXPECT_GT(drawdown, 0.85f * steady);
          EXPECT_LT(drawdown, 0.9f * steady);
        }
      }
    }
  }
}


// The same drowned slope by Janbu's other two side-force rules. Their march
// took no pore water at all in a drawdown by total stress under the older
// dike rules and code 2, where the factor's own pass takes u b off every
// base: rule 1 went 3.018, 3.409, 3.856 with the depth, rule 2 3.002, 3.397,
// 3.884, against the steady 1.998 and 2.045 (those on the saturated drive;
// on the buoyant one the factor's pass takes, 2.307 and 2.311, the twin's).
// They now stand by the steady ones at every depth, as far as the iteration settles (within 1 % of its
// trial factor, from the ordinary factor, which differs here).
TEST(DamRules, DrownedSlopeInDrawdownByTotalStressByJanbusOtherRules) {
  auto drowned = [](int code, int period, float level, int rule) {
    CSlipcalData_DengHou d = DrownedInStillWater(level, {.code = code, .period = period, .method = 2, .rule = rule});
    return CircleFactor(d, 2);
  };
  for (const int code : {1, 2, 3}) {
    for (const int rule : {1, 2}) {
      SCOPED_TRACE(testing::Message() << "code " << code << " rule " << rule);
      const float steady = drowned(code, 0, 16.0f, rule);
      ASSERT_NEAR(steady, rule == 1 ? 2.3066f : 2.3106f, 0.0005f);
      const float first = drowned(code, 2, 16.0f, rule);
      for (const float level : {16.0f, 26.0f, 40.0f}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        const float drawdown = drowned(code, 2, level, rule);
        EXPECT_NEAR(drawdown, first, 0.005f * first) << "the factor moves with the depth of still water";
        EXPECT_NEAR(drawdown, steady, 0.015f * steady);
      }
    }
  }
}

// The drowned slope under every dike and dam code, in the steady period and
// in a drawdown by total stress that drains nothing, by Janbu's three
// side-force rules against its buoyant twin: the same code and period, the
// water below the circle and the soil at its buoyant unit weight. The
// factor's pass drives a slice whose pore water stands at the outside level
// by its buoyant weight; the side forces drove it by its saturated weight
// and stood the thrust-line rule 13 % above the twin at every depth (2.32490
// against 2.05356), the other two 13 % below (1.85376 and 1.85112 against
// 2.13986 and 2.14238), while Bishop's stood at it.
TEST(DamRules, DrownedJanbuStandsAtItsBuoyantTwin) {
  auto factor = [](float level, float gamma, int code, int period, int rule) {
    CSlipcalData_DengHou d = DrownedInStillWater(level, {.code = code, .period = period, .method = 2, .rule = rule});
    for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fZhongDu = l->m_fBaoHeZhongDu = gamma;
    return CircleFactor(d, 2, 0.5f, kThroughTheToe);
  };
  for (const int code : {1, 2, 3}) {
    for (const int period : {0, 2}) {
      for (const int rule : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "code " << code << " period " << period << " rule " << rule);
        const float twin = factor(-5.0f, 11.0f, code, period, rule);
        ASSERT_LT(twin, 1000.0f);
        for (const float level : {16.0f, 40.0f}) {
          SCOPED_TRACE(testing::Message() << "level " << level);
          EXPECT_NEAR(factor(level, 21.0f, code, period, rule), twin, 0.015f * twin);
        }
      }
    }
  }
}

// The drowned slope by total stress, in a drawdown that drains nothing and in
// the construction period (and code 4's steady period, which the options page
// leaves by total stress), under code 3, the codes worked as code 3 (6 and 7),
// the dike code of 2013, which keeps code 3's forms, and code 4, whose passes
// take the pore water off every base there: Janbu's marching rules stand at
// the buoyant twin as Bishop's does. Their march's base normal took none of
// it, and under codes 4, 6 and 7 its friction none either: the thrust-line
// rule of code 3 and of the 2013 dike code stood 1 % above the twin (2.16031
// against 2.13986), the marching rules of the others 19 % above it (2.55631
// and 2.55245 against 2.13986 and 2.14238), at every depth; the construction
// period and code 4's steady period kept that after the drawdown was mended.
TEST(DamRules, DrownedByTotalStressMarchesStandAtTheBuoyantTwin) {
  struct Code {
    int code, edition, period;
  } const codes[] = {{3, 0, 2}, {4, 0, 2}, {1, 1, 2}, {6, 0, 2}, {7, 0, 2}, {3, 0, 1},
                     {1, 1, 1}, {4, 0, 1}, {6, 0, 1}, {7, 0, 1}, {4, 0, 0}};
  for (const Code& c : codes) {
    auto factor = [&c](float level, float gamma, int method, int rule) {
      const RunAs run{
          .code = c.code, .edition = c.edition, .period = c.period, .method = method, .rule = rule, .total = 1};
      CSlipcalData_DengHou d = DrownedInStillWater(level, run);
      EXPECT_EQ(d.m_bZongYingLi, 1) << "a state no run reaches";
      for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fZhongDu = l->m_fBaoHeZhongDu = gamma;
      return CircleFactor(d, method, 0.5f, kThroughTheToe);
    };
    for (const int rule : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "code " << c.code << " edition " << c.edition << " period " << c.period
                                      << " rule " << rule);
      const float twin = factor(-5.0f, 11.0f, 2, rule);
      ASSERT_LT(twin, 1000.0f);
      for (const float level : {16.0f, 40.0f}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        EXPECT_NEAR(factor(level, 21.0f, 2, rule), twin, 0.001f * twin);
      }
    }
    // Bishop's, whose normal is the pass's own, stands there already.
    EXPECT_NEAR(factor(16.0f, 21.0f, 1, 0), factor(-5.0f, 11.0f, 1, 0), 0.001f);
  }
}

// A drawdown under code 2 and the older dike rules by total stress: the pool
// fallen to -1 m, the saturation line left in the slope rising under the face
// to 8 m. No water stands on the ground; the bases carry the line's pore
// water, which the factor's pass takes off, so every method stands where the
// steady period with the same line has it. Janbu's rules 1 and 2 took none
// of it into their side forces' friction: 0.6247 and 0.6231, a tenth above
// the steady 0.5689 and 0.5692, a fifth above Bishop's 0.5255.
TEST(DamRules, DrawdownByTotalStressJanbuMarchTakesThePassesPoreWater) {
  for (const int code : {1, 2}) {
    auto factor = [&](int period, int method, int rule) {
      CSlipcalData_DengHou d = PoolFallenBelowTheToe();
      SetRun(d, {.code = code, .edition = 0, .period = period, .method = method, .rule = rule, .total = period == 2});
      EXPECT_EQ(d.m_bZongYingLi, period == 2 ? 1 : 0) << "a state no run reaches";
      return CircleFactor(d, method);
    };
    struct Case {
      int method, rule;
    } cases[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}};
    for (const Case& k : cases) {
      SCOPED_TRACE(testing::Message() << "code " << code << " method " << k.method << " rule " << k.rule);
      const float steady = factor(0, k.method, k.rule), drawdown = factor(2, k.method, k.rule);
      EXPECT_NEAR(drawdown, steady, 0.005f * steady);
    }
    EXPECT_NEAR(factor(2, 2, 1), 0.56894f, 0.0005f);
    EXPECT_LT(factor(2, 2, 1), 1.1f * factor(2, 1, 0));
  }
}

// A real drawdown by total stress: the pool at 7 m before it, fallen to -1 m,
// the saturation line left in the slope. The two slope codes of the water and
// power industries are worked as code 3, and the dike code of 2013 keeps its
// forms: every method gives code 3's factor. Janbu's marching rules under the
// slope codes took no pore water into their side forces (0.64667 and 0.65403
// against code 3's 0.61841 and 0.61913), the thrust-line rule under the dike
// code none into its base normal (0.61863).
TEST(DamRules, RealDrawdownByTotalStressUnderTheCodesWorkedAsCode3GivesItsFactors) {
  auto factor = [](int code, int edition, int method, int rule) {
    CSlipcalData_DengHou d = PoolFallenBelowTheToe();
    d.m_nShuiXianQianShu = 1;
    d.m_fShuiXianQianX0 = -100, d.m_fShuiXianQianY0 = 7.0f;
    d.m_ShuiXianQian[0].m_fDx = 400, d.m_ShuiXianQian[0].m_fDy = 0;
    SetRun(d, {.code = code, .edition = edition, .period = 2, .method = method, .rule = rule, .total = 1});
    EXPECT_EQ(d.m_bZongYingLi, 1) << "a state no run reaches";
    EXPECT_TRUE(d.NeedDrawdownWaterLine());
    return CircleFactor(d, method);
  };
  struct Case {
    int method, rule;
  } const cases[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}};
  struct Code {
    int code, edition;
  } const codes[] = {{6, 0}, {7, 0}, {1, 1}};
  for (const Case& k : cases) {
    const float own = factor(3, 0, k.method, k.rule);
    ASSERT_LT(own, 1000.0f);
    for (const Code& c : codes) {
      SCOPED_TRACE(testing::Message() << "code " << c.code << " edition " << c.edition << " method " << k.method
                                      << " rule " << k.rule);
      EXPECT_NEAR(factor(c.code, c.edition, k.method, k.rule), own, 0.00001f * own);
    }
  }
}

// Code 3's drawdown by total stress stands each base on the soil's weight and
// pore water before the drawdown, and drives it by its weight less the still
// water below the outside level after it. A pool that stood at the toe, the
// saturation line rising to 8 m in the slope, drawn down so far that the slope
// is left dry, stands as the slope does in the steady period under that line
// with the pool drawn down as far (the strengths the same by both stress
// methods; the pool at the toe buoys the slices below it in the steady
// period, which the drawn-down slope has lost); a pool 1 m below the toe
// whose line stays where it stood drains nothing and stands as the steady
// period does. Bishop's stands there. The marching rules' side forces rubbed
// on the weight and pore water after the drawdown (the thrust-line rule's
// normal on the weight before it with the pore water after it) and stood 16 %
// above the dry slope's (1.28817 and 1.28219 against 1.10525 and 1.11216);
// the plain rule drove the slices below the outside level by their whole
// weight and stood above the steady period where nothing drains (1.11265
// against 1.11237). Left dry, the side-force rule 2 stands 0.8 % below the
// steady slope (1.11084 against 1.11949), the others within 0.1 %.
TEST(DamRules, DrawdownByTotalStressMarchesStandOnThePoreWaterBeforeIt) {
  struct Scene {
    const char* name;
    float poolBefore, poolAfter, lineAfterAtToe;  // the line after: none (below the pool) or rising from the toe
    float tolerance, rule2Tolerance;
  } const scenes[] = {{"left dry", 0.0f, -10.0f, -100.0f, 0.001f, 0.01f},
                      {"nothing drains", -1.0f, -1.0f, -1.0f, 0.0001f, 0.0001f}};
  auto factor = [](const Scene& k, int code, int period, int method, int rule) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    const float line[3][2] = {{100, 0}, {20, 8}, {300, 0}};
    auto rise = [&](float toe, int& count, float& y0, CWDXianDuan* segs) {
      count = 3, y0 = toe;
      for (int i = 0; i < 3; ++i) segs[i].m_fDx = line[i][0], segs[i].m_fDy = line[i][1] + (i == 1 ? -toe : 0.0f);
    };
    // The steady period stands under the line before the drawdown, in the
    // pool after it.
    const float pool = k.poolAfter;
    Flood(d, pool);
    if (period == 0) rise(k.poolBefore, d.m_nShuiXianShu, d.m_fShuiXianY0, d.m_ShuiXian);
    else if (k.lineAfterAtToe > -100.0f) rise(k.lineAfterAtToe, d.m_nShuiXianShu, d.m_fShuiXianY0, d.m_ShuiXian);
    d.m_fShuiXianQianX0 = -100;
    rise(k.poolBefore, d.m_nShuiXianQianShu, d.m_fShuiXianQianY0, d.m_ShuiXianQian);
    d.m_fPoWaiShuiWei = pool;
    d.m_bWaiCeJingShuiYa = 1;
    SetRun(d, {.code = code, .edition = 1, .period = period, .method = method, .rule = rule, .total = period == 2});
    EXPECT_EQ(d.m_bZongYingLi, period == 2 ? 1 : 0) << "a state no run reaches";
    return CircleFactor(d, method);
  };
  struct Case {
    int method, rule;
  } const cases[] = {{1, 0}, {2, 0}, {2, 1}, {2, 2}};
  for (const Scene& k : scenes) {
    for (const int code : {3, 1}) {
      for (const Case& m : cases) {
        SCOPED_TRACE(testing::Message() << k.name << ", code " << code << " method " << m.method << " rule " << m.rule);
        const float steady = factor(k, code, 0, m.method, m.rule);
        ASSERT_LT(steady, 1000.0f);
        const float tolerance = m.rule == 2 ? k.rule2Tolerance : k.tolerance;
        EXPECT_NEAR(factor(k, code, 2, m.method, m.rule), steady, tolerance * steady);
      }
    }
  }
}

// A pool 2 m deep over the toe, the saturation line level with it through
// the slope and raised behind the water's edge: the water below the pool's
// level is still in every slice, and the factor's pass drives each slice by
// its weight less that water, the head above the level seeping. The
// side-force rule 2 drove a slice whose line stood a hair above the level by
// its whole weight, and stepped 0.9 % in the first millimetre of rise (0.77879
// to 0.77187), under every dike and dam code, in the steady period and in a
// drawdown by effective stress; it now moves under a tenth of a per cent a
// millimetre.
TEST(DamRules, MarchingRuleMovesSmoothlyAsTheLineRisesAboveTheLevelOutside) {
  struct Case {
    int code, edition, period;
  } const cases[] = {{1, 1, 0}, {3, 0, 0}, {4, 0, 0}, {6, 0, 0}, {1, 1, 2}, {3, 0, 2}, {4, 0, 2}};
  for (const Case& c : cases) {
    auto factor = [&c](float rise) {
      CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
      for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fC_Shui = 2.0f, l->m_fFai_Shui = 10.0f;
      Flood(d, 2.0f);
      d.m_bKaoLvShui = 1, d.m_nShuiXianShu = 3;
      d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = 2;
      d.m_ShuiXian[0].m_fDx = 108, d.m_ShuiXian[0].m_fDy = 0;
      d.m_ShuiXian[1].m_fDx = 0.01f, d.m_ShuiXian[1].m_fDy = rise;
      d.m_ShuiXian[2].m_fDx = 400, d.m_ShuiXian[2].m_fDy = 0;
      d.m_bWaiCeJingShuiYa = 1, d.m_fPoWaiShuiWei = 2;
      SetRun(d, {.code = c.code, .edition = c.edition, .period = c.period, .method = 2, .rule = 2, .total = 0});
      EXPECT_EQ(d.m_bZongYingLi, 0) << "a state no run reaches";
      return CircleFactor(d, 2);
    };
    const float rises[] = {0.00005f, 0.001f, 0.01f, 0.1f};
    float before = factor(rises[0]);
    ASSERT_LT(before, 100.0f) << "code " << c.code;
    for (size_t i = 1; i < std::size(rises); ++i) {
      SCOPED_TRACE(testing::Message() << "code " << c.code << " edition " << c.edition << " period " << c.period
                                      << ", the line " << rises[i] << " m above the level");
      const float K = factor(rises[i]);
      EXPECT_LE(std::fabs(K - before), 1.0f * (rises[i] - rises[i - 1]) * before);
      before = K;
    }
  }
}

// Janbu's rule on the normal of the slice table, in a drawdown by total
// stress under the older dike rules and code 2 with the slope drowned in
// still water: a base's normal less the soil's own pore water (its pressure
// from the ground down, over the base) is the normal of the same base of the
// dry slope at the buoyant unit weight, at any depth. Balanced with no pore
// water in its shear, the normal the march rubs on stood up to a tenth off
// the buoyant one on the inclined bases (70.40 against 77.73 kN at 16 m),
// though the factor moved by half a per cent only.
TEST(DamRules, DrownedJanbuMarchNormalIsTheBuoyantSlices) {
  constexpr float kXc = 5, kYc = 25, kR = 27, kTrial = 2.0f;
  auto engine = [&](CSlipcalData_DengHou& d, int code) {
    SetRun(d, {.code = code, .edition = 0, .period = 2, .method = 2, .rule = 1, .total = 1});
    d.m_bPrepared = 0;
    d.Prepare();
    auto e = std::make_unique<CTiaoFenFa_DengHou>(&d);
    e->m_nMethod = 2;
    e->m_fTuTiaoKuan = 1.0f;
    e->Get_K(kXc, kYc, kR);
    return e;
  };
  for (const int code : {1, 2}) {
    // The dike and dam codes always reckon with water: the twin's lies far below.
    CSlipcalData_DengHou dry = Homogeneous(20, 10, 11, 10, 25);
    Flood(dry, -100.0f);
    dry.m_fPoWaiShuiWei = -100.0f;
    const auto twin = engine(dry, code);
    for (const float level : {16.0f, 40.0f}) {
      SCOPED_TRACE(testing::Message() << "code " << code << " level " << level);
      CSlipcalData_DengHou d = DrownedSlope(level);
      const auto e = engine(d, code);
      int inclined = 0;
      for (size_t i = 0; i < e->m_vecTiao.size(); ++i) {
        const Slice& s = e->m_vecTiao[i];
        // The same base of the twin (the water line may cut the walk elsewhere).
        size_t k = 0;
        while (k < twin->m_vecTiao.size() &&
               !(twin->m_vecTiao[k].x1 == s.x1 && twin->m_vecTiao[k].x2 == s.x2))
          ++k;
        if (k == twin->m_vecTiao.size()) continue;
        const float t1 = std::asin((s.x1 - kXc) / kR), t2 = std::asin((s.x2 - kXc) / kR);
        const float a = 0.5f * (t1 + t2), l = kR * (t2 - t1), ym = kYc - kR * std::cos(a);
        const float pore = 10.0f * (0.5f * (s.yt1 + s.yt2) - ym) * l;
        const float buoyant = twin->BaseNormal(k, kTrial, false);
        if (buoyant < 1.0f) continue;
        if (std::fabs(std::sin(a)) > 0.3f) ++inclined;
        EXPECT_NEAR(e->BaseNormal(i, kTrial, false) - pore, buoyant, 0.1f + 0.005f * buoyant) << "slice " << i;
      }
      EXPECT_GT(inclined, 5) << "too few bases of the two slopes alike";
    }
  }
}

// The slope drowned under still water at 16, 26 and 40 m in the construction
// period: the soil's strength is its own as built, the water standing on it
// loading the soil's pore water as much as the soil, so no factor moves with
// the depth. The older dike rules and code 2 stood the bases on that water's
// weight and rubbed the normal's horizontal term on its push: ordinary 6.15,
// 8.82, 12.55, Bishop 7.07, 10.39, 15.05, Janbu 7.23, 10.41, 14.61 with the
// depth, where code 3 stays at 2.027, 2.157 and 2.403. Each base's resisting
// force stands as at 16 m wherever the water covers the slice. With a pore
// coefficient of 0.3 the pore water is that share of the soil's own weight:
// code 2 went 4.22 to 8.30 by the ordinary method.
TEST(DamRules, DrownedSlopeInTheConstructionPeriodStandsAtEveryDepth) {
  auto drowned = [](float level, int code, int total, int method, float pore, int rule = 0) {
    CSlipcalData_DengHou d = DrownedSlope(level);
    for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fKongYaXiShu = pore;
    SetRun(d, {.code = code, .edition = 0, .period = 1, .method = method, .rule = rule, .total = total});
    EXPECT_EQ(d.m_bZongYingLi, total) << "a state no run reaches";
    d.m_bPrepared = 0;
    d.Prepare();
    return d;
  };
  struct Case {
    int code, total;
    float pore;
  } cases[] = {{1, 1, 0.0f}, {2, 0, 0.0f}, {2, 0, 0.3f}, {2, 1, 0.0f}, {3, 0, 0.0f}, {3, 0, 0.3f}, {3, 1, 0.0f}};
  struct Method {
    int method, rule;
  } methods[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}};
  for (const Case& k : cases) {
    for (const Method& m : methods) {
      SCOPED_TRACE(testing::Message() << "code " << k.code << (k.total ? " total" : " effective") << " stress, pore "
                                      << k.pore << ", method " << m.method << " rule " << m.rule);
      auto factor = [&](float level) {
        CSlipcalData_DengHou d = drowned(level, k.code, k.total, m.method, k.pore, m.rule);
        return CircleFactor(d, m.method);
      };
      const float first = factor(16.0f);
      ASSERT_LT(first, 10.0f);
      for (const float level : {26.0f, 40.0f}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        EXPECT_NEAR(factor(level), first, 0.005f * first) << "the factor moves with the depth of still water";
      }
    }
  }
  // Slice by slice, the ordinary and Bishop resisting forces at a trial factor.
  for (const Case& k : cases) {
    for (const int method : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "code " << k.code << (k.total ? " total" : " effective") << " stress, pore "
                                      << k.pore << ", method " << method);
      std::vector<float> resisting[2];
      const float levels[2] = {16.0f, 40.0f};
      for (int n = 0; n < 2; ++n) {
        CSlipcalData_DengHou d = drowned(levels[n], k.code, k.total, method, k.pore);
        CTiaoFenFa_DengHou e(&d);
        e.m_nMethod = method;
        e.m_fTuTiaoKuan = 1.0f;
        e.Get_K(5, 25, 27);
        for (const Slice& s : e.m_vecTiao) {
          float T = 0, R = 0;
          e.DamSlice(s, 5, 25, 27, 2.0f, ArcHorizontalLoads(s, 25, 27), 0.0f, &T, &R, nullptr);
          resisting[n].push_back(R);
        }
      }
      ASSERT_EQ(resisting[0].size(), resisting[1].size());
      ASSERT_GT(resisting[0].size(), 20u);
      for (size_t i = 0; i < resisting[0].size(); ++i)
        EXPECT_NEAR(resisting[1][i], resisting[0][i], 0.01f + 0.001f * resisting[0][i]) << "slice " << i;
    }
  }
}

// The slices' forces of the drowned slope in the construction period, at the
// factor found, are the factor's own at every depth: their shears add up to
// the resistance it counted, and Bishop's side forces close at the far end as
// the buoyant twin's (-41.6 kN). The factor's normals shed the still water
// over the ground, the slices' normals kept its weight: by total stress the
// ordinary shears summed to 3244 and 6539 at 16 and 40 m where the factor
// counted 1730, and Bishop's far end stood at 480 and 1735 (by effective
// stress, where the normal shed it, at 473 and 2874: the sides still took
// the water's push without its pressure on the base). With a pore coefficient
// of 0.3 the pore water is that share of the weight the factor's normal
// stands on, the soil's own: each slice's pore force is the one it has with
// the water line on the ground and no water over it. Taken of the weight
// with the water over the ground, the shears summed to 837 and 370 where the
// factor counted 1229, and Bishop's far end stood at -163 and -573. The book's
// row prints that pore pressure beside the resisting force it gives: it
// printed the share of the whole weight, 56 kPa at 16 m and 128 at 40 m on a
// slice whose ordinary resisting force, 15.96 kN at both depths and on the
// slope with no water over it, stands on 7.88.
TEST(DamRules, DrownedSlopeInTheConstructionPeriodHasTheFactorsSliceForces) {
  struct Forces {
    double shear, resisting, far;
    size_t slices;
    std::vector<CHuaMianDuan> records;
    std::vector<std::vector<double>> rows;  // the book's slice rows
  };
  constexpr float kOnTheGround = -1.0f;
  auto forces = [](float gamma, float level, int code, int total, int method, int rule, float pore) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, gamma, 10, 25);
    if (level == kOnTheGround) {
      // The water line along the ground, the outside level far below it.
      d.m_bKaoLvShui = 1;
      slipcal_calc_test::WaterLineAlongTheGround(d);
    } else {
      Flood(d, level);
      d.m_fPoWaiShuiWei = level;
    }
    d.m_bBuKaoLvShenTouLi = 1;
    for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fKongYaXiShu = pore;
    SetRun(d, {.code = code, .edition = 0, .period = 1, .method = method, .rule = rule, .total = total});
    EXPECT_EQ(d.m_bZongYingLi, total) << "a state no run reaches";
    CTiaoFenFa_DengHou e(Afresh(d));
    e.m_nMethod = method, e.m_fTuTiaoKuan = 1.0f;
    std::string text;
    const float K = FactorByTheBook(e, 5, 25, 27, &text);
    std::istringstream book(text);
    EXPECT_TRUE(e.Cal_TiaoJianLi(K));
    Forces f{0.0, e.m_fTuKangLi, 0.0, e.m_vecTuTiao.size(), e.m_vecTuTiao, {}};
    for (std::string line; std::getline(book, line);) {
      const std::vector<double> v = RowNumbers(line);
      if (v.size() >= 16) f.rows.push_back(v);
    }
    for (const CHuaMianDuan& q : e.m_vecTuTiao) f.shear += q.m_fT * K;
    if (!e.m_vecTuTiao.empty()) f.far = e.m_vecTuTiao.back().m_fE2;
    return f;
  };
  struct Case {
    int code, total;
    float pore;
  } cases[] = {{1, 1, 0.0f}, {2, 1, 0.0f}, {2, 0, 0.0f}, {2, 0, 0.3f}};
  struct Method {
    int method, rule;
  } methods[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}};
  for (const Case& k : cases) {
    for (const Method& m : methods) {
      SCOPED_TRACE(testing::Message() << "code " << k.code << (k.total ? " total" : " effective") << " stress, pore "
                                      << k.pore << ", method " << m.method << " rule " << m.rule);
      const Forces twin = forces(11, -100.0f, k.code, k.total, m.method, m.rule, k.pore);
      const Forces ground = forces(21, kOnTheGround, k.code, k.total, m.method, m.rule, k.pore);
      for (const float level : {16.0f, 40.0f}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        const Forces f = forces(21, level, k.code, k.total, m.method, m.rule, k.pore);
        ASSERT_GT(f.slices, 20u);
        EXPECT_NEAR(f.shear, f.resisting, 0.005 * f.resisting);
        if (m.method == 1) {
          EXPECT_NEAR(f.far, twin.far, 1.5);
        }
        if (k.pore == 0.0f) continue;
        int alike = 0;
        for (const CHuaMianDuan& q : f.records) {
          for (const CHuaMianDuan& g : ground.records) {
            if (g.m_fBaseX1 != q.m_fBaseX1 || g.m_fBaseX2 != q.m_fBaseX2) continue;
            ++alike;
            EXPECT_GT(g.m_fU, 0.0f);
            EXPECT_NEAR(q.m_fU, g.m_fU, 0.01f + 0.001f * g.m_fU) << "slice from " << q.m_fBaseX1;
          }
        }
        EXPECT_GT(alike, 20) << "too few slices of the two slopes alike";
        // The rows of x1, x2, ..., W, pore pressure, F, hw, Hm, Vy, sliding, resisting.
        constexpr size_t kPore = 7, kResisting = 13;
        int rowsAlike = 0;
        for (const std::vector<double>& v : f.rows) {
          for (const std::vector<double>& g : ground.rows) {
            if (g[0] != v[0] || g[1] != v[1]) continue;
            ++rowsAlike;
            EXPECT_GT(g[kPore], 0.0);
            EXPECT_NEAR(v[kPore], g[kPore], 0.011 + 0.001 * g[kPore]) << "row from " << v[0];
            if (m.method == 0) {
              EXPECT_NEAR(v[kResisting], g[kResisting], 0.011 + 0.001 * std::fabs(g[kResisting])) << "row from " << v[0];
            }
          }
        }
        EXPECT_GT(rowsAlike, 20) << "too few rows of the two slopes alike";
      }
    }
  }
}

// A slope drowned under still water at 16 and 40 m, by total stress under the
// general rules: the strength is the soil's total one with no pore water on
// the bases, and the water standing on the ground loads the soil's pore water
// as much as the soil, so it adds no strength; its weight with its push on the
// ground drives only as its buoyancy. The bases stand on the saturated soil as
// dry and the drive is the buoyant twin's, whatever the depth. The bases stood
// on that water's weight and the ordinary normal rubbed on its push: on the
// circle through the toe the ordinary method went 5.944 at 16 m to 12.824 at
// 40 m, Bishop 6.674 to 14.871, Janbu 7.187 to 15.703 (rules 1 and 2 5.31 to
// 8.10 and 5.26 to 7.95). By hand on the same slices, the normal on the
// saturated weight and the drive on the buoyant one: ordinary 3.0443, Bishop
// 3.3865. A strip pressing the face towards the toe keeps its horizontal part
// in the normals under water as in the dry; with the water in the soil alone
// the slope stands as dry to the last bit.
TEST(OutsideWater, DrownedSlopeByTotalStressStandsAtEveryDepth) {
  constexpr float kXc = 5.0f, kYc = 25.0f;
  const float kR = std::sqrt(650.0f);
  constexpr float kDry = -1000.0f;
  auto slope = [](float gamma, float level, bool loaded) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, gamma, 10, 25);
    if (loaded) {
      d.m_PoXian[0].m_nChaoZaiShu = 1;
      CWDChaoZai& q = d.m_PoXian[0].m_ChaoZai[0];
      q.m_fJuLi = 8, q.m_fKuanDu = 6, q.m_fQ1 = q.m_fQ2 = 30, q.m_fJiaoDu = 240;
    }
    // Where no water is considered the stress method has nothing to tell apart.
    d.m_nGuiFan = 0, d.m_bZongYingLi = 0;
    if (level > kDry) {
      Flood(d, level);
      d.m_bBuKaoLvShenTouLi = 1, d.m_bWaiCeJingShuiYa = 1, d.m_fPoWaiShuiWei = level;
      d.m_bZongYingLi = 1;
    }
    d.m_bPrepared = 0;
    d.Prepare();
    return d;
  };
  // The engine that found the circle's factor (into `K` when asked).
  auto engine = [&](CSlipcalData_DengHou& d, int method, int rule, float* K = nullptr) {
    d.m_nYuanHuFangFa = method, d.m_nJanbuTiaoJianLi = rule, d.m_bJanbuJianHua = 0;
    auto e = std::make_unique<CTiaoFenFa_DengHou>(&d);
    e->m_nMethod = method;
    e->m_fTuTiaoKuan = 0.5f;
    const float found = e->Get_K(kXc, kYc, kR);
    if (K) *K = found;
    return e;
  };
  auto factor = [&](CSlipcalData_DengHou d, int method, int rule) {
    float K = 0.0f;
    engine(d, method, rule, &K);
    return K;
  };
  struct Method {
    int method, rule;
    float hand;
  } methods[] = {{0, 0, 3.0443f}, {1, 0, 3.3865f}, {2, 0, 0.0f}, {2, 1, 0.0f}, {2, 2, 0.0f}};
  for (const Method& m : methods) {
    SCOPED_TRACE(testing::Message() << "method " << m.method << " rule " << m.rule);
    const float K[2] = {factor(slope(21, 16.0f, false), m.method, m.rule),
                        factor(slope(21, 40.0f, false), m.method, m.rule)};
    ASSERT_LT(K[0], 10.0f);
    EXPECT_NEAR(K[1], K[0], 0.005f * K[0]) << "the factor moves with the depth of still water";
    if (m.hand > 0.0f) {
      EXPECT_NEAR(K[0], m.hand, 0.001f * m.hand);
      EXPECT_NEAR(K[1], m.hand, 0.001f * m.hand);
    }
    // The water in the soil alone, its line below the ground: as dry.
    EXPECT_EQ(factor(slope(21, -1.0f, true), m.method, m.rule), factor(slope(21, kDry, true), m.method, m.rule));
  }
  // With the strip on the face, at one trial factor: the resisting sum of the
  // saturated soil dry, the sliding sum of the buoyant twin with the strip.
  for (const int method : {0, 1}) {
    CSlipcalData_DengHou dryData = slope(21, kDry, true), twinData = slope(11, kDry, true);
    const auto dry = engine(dryData, method, 0), twin = engine(twinData, method, 0);
    for (CTiaoFenFa_DengHou* e : {dry.get(), twin.get()}) e->m_fK = 2.0f, e->Cal_K(kXc, kYc, kR);
    for (const float level : {16.0f, 40.0f}) {
      SCOPED_TRACE(testing::Message() << "method " << method << " level " << level);
      CSlipcalData_DengHou d = slope(21, level, true);
      const auto e = engine(d, method, 0);
      e->m_fK = 2.0f, e->Cal_K(kXc, kYc, kR);
      EXPECT_NEAR(e->m_fTuKangLi, dry->m_fTuKangLi, 1e-4f * dry->m_fTuKangLi);
      EXPECT_NEAR(e->m_fTuXiaHuaLi, twin->m_fTuXiaHuaLi, 2e-3f * twin->m_fTuXiaHuaLi);
    }
  }
  // The slices' forces at the factor found are the factor's own: their shears
  // add up to the resistance it counted, and Bishop's side forces close alike
  // at every depth. On that water's weight the shears summed to 757 and 1605
  // where the factor counted 1204, and the far end's side force stood at 380
  // and 1424.
  for (const Method& m : methods) {
    float far[2] = {0.0f, 0.0f};
    for (int n = 0; n < 2; ++n) {
      SCOPED_TRACE(testing::Message() << "method " << m.method << " rule " << m.rule << " level " << (n ? 40 : 16));
      CSlipcalData_DengHou d = slope(21, n ? 40.0f : 16.0f, false);
      d.m_nYuanHuFangFa = m.method, d.m_nJanbuTiaoJianLi = m.rule, d.m_bJanbuJianHua = 0;
      CTiaoFenFa_DengHou e(&d);
      e.m_nMethod = m.method, e.m_fTuTiaoKuan = 0.5f;
      const float K = FactorByTheBook(e, kXc, kYc, kR);
      ASSERT_TRUE(e.Cal_TiaoJianLi(K));
      ASSERT_GT(e.m_vecTuTiao.size(), 20u);
      double shear = 0;
      for (const CHuaMianDuan& q : e.m_vecTuTiao) shear += q.m_fT * K;
      EXPECT_NEAR(shear, e.m_fTuKangLi, 0.005 * e.m_fTuKangLi);
      far[n] = e.m_vecTuTiao.back().m_fE2;
    }
    if (m.method == 1) {
      EXPECT_NEAR(far[1], far[0], 1.0f);
    }
  }
  // Slices leaning against the slide counted as resisting: what leans is the
  // soil, the water standing on it still drives as its buoyancy. Moved with
  // the soil, the ordinary factor fell from 2.682 at 16 m to 2.351 at 40 m; by
  // hand on the same slices, the saturated soil leaning and the water's
  // buoyancy driving, 2.9881. With no water on the ground, as before.
  auto leaning = [&](float level, bool loaded) {
    CSlipcalData_DengHou d = slope(21, level, loaded);
    d.m_bTuTiaoFanXiang = 1;
    return d;
  };
  for (const float level : {16.0f, 40.0f}) {
    EXPECT_NEAR(factor(leaning(level, false), 0, 0), 2.9881f, 0.001f * 2.9881f) << "leaning, level " << level;
  }
  EXPECT_EQ(factor(leaning(-1.0f, true), 0, 0), factor(leaning(kDry, true), 0, 0));
}

// Where the forms keep the still water standing on the ground in the slice's
// weight (the general rules by total stress; the older dike rules and code 2
// in the construction period, and in a drawdown by total stress), a small
// circle under that water: the bases stand on the soil without it, the drive
// is the buoyant twin's, whatever the depth. With the water's weight and push
// about the centre in the drive, the half-metre circle on the face on 0.1 m
// slices fell with the depth of the water alone: from 10.5 to 40 m by total
// stress the ordinary method 2.645 to 0.713, Bishop's 2.747 to 0.879, Janbu's
// three rules 3.555 to 1.227, 13.24 to 8.97 and no factor to 11.30; code 2's
// drawdown by Bishop's 2.439 to 0.586, where the slope dry stands at about 21.
TEST(OutsideWater, DrownedSmallCircleWithTheWaterInItsWeightDrivesAtItsBuoyantWeight) {
  constexpr float kXc = 1.342f, kYc = 0.671f, kR = 0.5f;
  const struct {
    int code, period, total;
  } forms[] = {{0, 0, 1}, {1, 1, 1}, {2, 1, 0}, {2, 1, 1}, {1, 2, 1}, {2, 2, 1}};
  const struct {
    int method, rule;
  } methods[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}};
  for (const auto& f : forms) {
    auto slope = [&](float gamma, float level) {
      CSlipcalData_DengHou d = Homogeneous(20, 10, gamma, 10, 25);
      d.m_nGuiFan = 0, d.m_bZongYingLi = 0;
      if (level > -1000.0f) {
        Flood(d, level);
        d.m_bBuKaoLvShenTouLi = 1, d.m_bWaiCeJingShuiYa = 1, d.m_fPoWaiShuiWei = level;
        for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fKongYaXiShu = 0.2f;
        // The older edition of the dike code.
        SetRun(d, {.code = f.code, .edition = f.code == 0 ? -1 : 0, .period = f.period, .total = f.total});
        EXPECT_EQ(d.m_bZongYingLi, f.total) << "a state no run reaches";
      }
      d.m_bPrepared = 0;
      d.Prepare();
      return d;
    };
    for (const auto& m : methods) {
      SCOPED_TRACE(testing::Message() << "code " << f.code << " period " << f.period << " total stress " << f.total
                                      << ", method " << m.method << " rule " << m.rule);
      auto engine = [&](CSlipcalData_DengHou& d) {
        d.m_nYuanHuFangFa = m.method, d.m_nJanbuTiaoJianLi = m.rule, d.m_bJanbuJianHua = 0;
        auto e = std::make_unique<CTiaoFenFa_DengHou>(&d);
        e->m_nMethod = m.method;
        e->m_fTuTiaoKuan = 0.1f;
        return e;
      };
      CSlipcalData_DengHou shallow = slope(21, 10.5f);
      const float K0 = engine(shallow)->Get_K(kXc, kYc, kR);
      // The marching rules on five thin slices may find none, at every depth alike.
      if (m.rule == 0) {
        ASSERT_LT(K0, 1000.0f);
      }
      for (const float level : {16.0f, 26.0f, 40.0f}) {
        CSlipcalData_DengHou d = slope(21, level);
        EXPECT_NEAR(engine(d)->Get_K(kXc, kYc, kR), K0, 0.001f * K0) << "level " << level;
      }
      if (m.method == 2) continue;
      // At one trial factor the sliding sum of the buoyant twin; under the
      // general rules the resisting sum of the saturated soil dry.
      CSlipcalData_DengHou dryData = slope(21, -1000.0f), twinData = slope(11, -1000.0f), wetData = slope(21, 26.0f);
      const auto dry = engine(dryData), twin = engine(twinData), wet = engine(wetData);
      for (CTiaoFenFa_DengHou* e : {dry.get(), twin.get(), wet.get()}) e->m_fK = 2.0f, e->Cal_K(kXc, kYc, kR);
      ASSERT_GT(twin->m_fTuXiaHuaLi, 0.0f);
      EXPECT_NEAR(wet->m_fTuXiaHuaLi, twin->m_fTuXiaHuaLi, 1e-3f * twin->m_fTuXiaHuaLi);
      if (f.code == 0) {
        EXPECT_NEAR(wet->m_fTuKangLi, dry->m_fTuKangLi, 1e-4f * dry->m_fTuKangLi);
      }
    }
  }
}

// The slices are cut where the still level meets the ground, and the slice
// below that point stands under the water beside one on which none stands:
// the pore water's push on the face they share is its own. The two heights
// there agree but for their last digits; taken as water standing over the
// ground at that face, the push was lost, and as the water rose up the face
// the factor of the circle through the toe fell by a tenth at about one level
// in four (ordinary method by total stress 1.7317 at 3.2000 m, 1.5866 at
// 3.2025 m, 1.7321 at 3.2050 m; by the water's pressures alone likewise).
TEST(OutsideWater, FactorRisesSmoothlyWithTheStillLevelUpTheFace) {
  const struct {
    int code, period, total;
  } forms[] = {{0, 0, 0}, {0, 0, 1}, {2, 1, 1}};
  for (const auto& f : forms) {
    for (const int method : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "code " << f.code << " period " << f.period << " total stress " << f.total
                                      << ", method " << method);
      float last = 0.0f;
      for (int i = 0; i <= 40; ++i) {
        const float level = 3.2f + 0.0025f * static_cast<float>(i);
        CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
        Flood(d, level);
        d.m_bBuKaoLvShenTouLi = 1, d.m_bWaiCeJingShuiYa = 1, d.m_fPoWaiShuiWei = level;
        // The older edition of the dike code.
        SetRun(d, {.code = f.code, .edition = f.code == 0 ? -1 : 0, .period = f.period, .method = method,
                   .total = f.total});
        ASSERT_EQ(d.m_bZongYingLi, f.total);
        const float K = CircleFactor(d, method, 1.0f, kThroughTheToe);
        // A few millimetres more water move the factor by about a ten-thousandth.
        if (i > 0) {
          EXPECT_NEAR(K, last, 0.001f * last) << "level " << level;
        }
        last = K;
      }
    }
  }
}

// A break that falls within a millimetre of where the arc leaves the ground,
// as the water's edge does when the still level passes there: the half-metre
// circle on the face kept only its last slice with the level at 0.895 m (the
// arc leaves the face at 0.8946 m), its factor by total stress 13.08 where
// the levels 5 mm either side give 21.80 and 21.50; a ground point likewise.
TEST(OutsideWater, ABreakBesideWhereTheArcLeavesTheGroundKeepsTheMass) {
  constexpr float kXc = 1.342f, kYc = 0.671f, kR = 0.5f;
  for (const int total : {0, 1}) {
    for (const int method : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "total stress " << total << ", method " << method);
      float K[3], R[3];
      const float levels[] = {0.89f, 0.895f, 0.9f};
      for (int i = 0; i < 3; ++i) {
        CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
        Flood(d, levels[i]);
        d.m_bBuKaoLvShenTouLi = 1, d.m_bWaiCeJingShuiYa = 1, d.m_fPoWaiShuiWei = levels[i];
        d.m_bZongYingLi = total;
        d.m_nYuanHuFangFa = method, d.m_nJanbuTiaoJianLi = 0, d.m_bJanbuJianHua = 0;
        d.m_bPrepared = 0;
        d.Prepare();
        CTiaoFenFa_DengHou e(&d), sums(&d);
        e.m_nMethod = sums.m_nMethod = method;
        e.m_fTuTiaoKuan = sums.m_fTuTiaoKuan = 0.1f;
        K[i] = e.Get_K(kXc, kYc, kR);
        sums.m_fK = 2.0f;
        sums.Cal_K(kXc, kYc, kR);
        R[i] = sums.m_fTuKangLi;
      }
      // The slices move with the water's edge by a few per cent at most.
      EXPECT_NEAR(K[1], 0.5f * (K[0] + K[2]), 0.03f * K[1]);
      EXPECT_NEAR(R[1], 0.5f * (R[0] + R[2]), 0.01f * R[1]);
    }
  }
  // A dry slope's ground point does the same: a circle whose upper half
  // passes within a millimetre of the crest's corner stood at 1.70 by Bishop's
  // method, the same circle a millimetre and a half wider or narrower at 3.83.
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  const float xc = 16.7f, yc = 8.0f, through = std::hypot(20.0f - xc, 10.0f - yc);
  auto bishop = [&](float r) {
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 1;
    e.m_fTuTiaoKuan = 0.5f;
    return e.Get_K(xc, yc, r);
  };
  const float narrower = bishop(through - 0.0015f), wider = bishop(through + 0.0015f);
  for (const float dr : {-0.0005f, 0.0f, 0.0005f}) {
    EXPECT_NEAR(bishop(through + dr), 0.5f * (narrower + wider), 0.001f * narrower) << "radius " << dr << " off the corner";
  }
}

// By total stress under the general rules, and in the construction period
// under the older dike rules and code 2, the still water standing on the
// ground is in the slice's weight: the factor's pass stands the bases on the
// soil's weight and drives a slice under that water by its buoyant weight,
// and Janbu's side forces balance the same slices. Janbu's factor then stands
// beside Bishop's as the buoyant twin's do, at every depth. Balanced on the
// saturated weight, the side forces carried a load the factor has not: on the
// circle (5, 25, 25.5) at 16 m the three rules stood at 3.666, 3.069 and
// 3.110 against Bishop's 3.386, where the twin's are 1.1 %, 5.3 % and 5.4 %
// above its Bishop.
TEST(OutsideWater, DrownedJanbuSideForcesDriveAsTheFactorsSlices) {
  const float kR = std::sqrt(650.0f);
  const struct {
    int code, period;
  } forms[] = {{0, 0}, {1, 1}, {2, 1}};
  auto slope = [](float gamma, float level, int code, int period) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, gamma, 10, 25);
    d.m_nGuiFan = 0, d.m_bZongYingLi = 0;
    if (level > -1000.0f) {
      Flood(d, level);
      d.m_bBuKaoLvShenTouLi = 1, d.m_bWaiCeJingShuiYa = 1, d.m_fPoWaiShuiWei = level;
      for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fKongYaXiShu = 0.0f;
      // The older edition of the dike code.
      SetRun(d, {.code = code, .edition = code == 0 ? -1 : 0, .period = period, .total = 1});
      EXPECT_EQ(d.m_bZongYingLi, 1) << "a state no run reaches";
    }
    d.m_bPrepared = 0;
    d.Prepare();
    return d;
  };
  auto factor = [&](CSlipcalData_DengHou d, int method, int rule) {
    d.m_nYuanHuFangFa = method, d.m_nJanbuTiaoJianLi = rule, d.m_bJanbuJianHua = 0;
    return CircleFactor(d, method, 0.5f, {5.0f, 25.0f, kR});
  };
  const float twinBishop = factor(slope(11, -1001.0f, 0, 0), 1, 0);
  for (const auto& f : forms) {
    const float bishop = factor(slope(21, 16.0f, f.code, f.period), 1, 0);
    for (const int rule : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "code " << f.code << " period " << f.period << " rule " << rule);
      const float twin = factor(slope(11, -1001.0f, 0, 0), 2, rule);
      const float K16 = factor(slope(21, 16.0f, f.code, f.period), 2, rule);
      ASSERT_LT(K16, 1000.0f);
      EXPECT_NEAR(factor(slope(21, 40.0f, f.code, f.period), 2, rule), K16, 1e-4f * K16);
      EXPECT_NEAR(K16 / bishop, twin / twinBishop, 0.01f) << "Janbu's " << K16 << ", Bishop's " << bishop;
    }
  }
}

// Still water standing over a slope, taken by its pressures alone under the
// general rules (no seepage force, as the 2013 building-slope code has it):
// its weight and its push on the ground close to the soil's buoyancy about the
// circle's centre only as the slices get thin, and leave out its push on a
// side closing the mass. On small circles under deep water the factor moved
// with the depth of the water alone: the half circle on the face that an
// exit-and-entry search ended on went 0.457, 0.276 and 0.176 by the ordinary
// method and 0.280, 0.144 and 0.076 by Bishop's at 16, 26 and 40 m, where its
// buoyant twin stands at 55.08 and 42.88; the circle (1, 1.5, 1.2) on 0.1 m
// slices 18.76 to 25.17 (ordinary), 12.57 to 10.95 (Bishop), 7.16 to 5.67,
// 11.61 to 10.50 and 4.29 to 3.58 (Janbu's three rules) against 13.70, 13.77,
// 13.73, 14.45 and 14.46; the large circle 2.102 to 2.349 by the ordinary
// method against 2.027, 2.242 to 2.390 by Janbu's thrust line against 2.172.
// A slice under that water now stands at its buoyant weight: every method at
// its twin's factor at every depth.
TEST(OutsideWater, DrownedSlopeByItsPressuresAloneStandsAtEveryDepthAsItsBuoyantTwin) {
  const struct {
    float xc, yc, r, width;
  } circles[] = {{1.342f, 0.671f, 0.5f, 1.0f}, {1.0f, 1.5f, 1.2f, 0.1f}, {5.0f, 25.0f, 27.0f, 1.0f}};
  const struct {
    int method, rule;
  } methods[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}};
  for (const int code : {0, 5}) {
    for (const auto& c : circles) {
      for (const auto& m : methods) {
        SCOPED_TRACE(testing::Message() << "code " << code << ", circle (" << c.xc << ", " << c.yc << ", " << c.r
                                        << "), method " << m.method << " rule " << m.rule);
        auto factor = [&](CSlipcalData_DengHou& d) {
          // The building-slope code in its 2013 edition, which takes the water by its pressures alone.
          d.m_nGuiFan = code, d.m_nGuiFanBan[5] = 1, d.m_nGongQi = 0;
          d.UpdateOptionFlags();
          d.m_bBuKaoLvShenTouLi = 1;
          d.m_nJanbuTiaoJianLi = m.rule, d.m_bJanbuJianHua = 0;
          return CircleFactor(d, m.method, c.width, {c.xc, c.yc, c.r});
        };
        CSlipcalData_DengHou buoyant = Homogeneous(20, 10, 11, 10, 25);
        buoyant.m_fPoWaiShuiWei = -100.0f;
        const float twin = factor(buoyant);
        ASSERT_LT(twin, 100.0f);
        for (const float level : {16.0f, 26.0f, 40.0f}) {
          CSlipcalData_DengHou wet = Homogeneous(20, 10, 21, 10, 25);
          DrownTo(wet, level);
          EXPECT_NEAR(factor(wet), twin, 0.001f * twin) << "level " << level;
        }
      }
    }
  }
  // Water up part of the face: the slices under it stand at their buoyant
  // weight, and the pore water of the soil below the level beside them pushes
  // on the face at the water's edge, which the water on the ground gave its
  // moment before. Against the older building-slope rules, which weigh all
  // the soil below the level at its buoyant weight, the ordinary method and
  // Bishop's meet to the float's rounding (without that push 11 to 27 % below).
  for (const float level : {3.0f, 5.0f, 8.0f}) {
    for (const int method : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "level " << level << ", method " << method);
      auto factor = [&](int code) {
        CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
        DrownTo(d, level);
        SetRun(d, {.code = code, .edition = 0, .method = 0});
        d.m_bBuKaoLvShenTouLi = 1;
        return CircleFactor(d, method, 0.25f);
      };
      const float older = factor(5);
      ASSERT_LT(older, 10.0f);
      EXPECT_NEAR(factor(0), older, 0.0005f * older);
    }
    // Janbu's thrust line against the flow taken as a seepage force beside
    // the buoyant weight: the slices in the soil below the still level drive
    // its side forces by their buoyant weight, so that the pore water's push
    // enters on neither side of the water's edge. With their side forces total
    // (the pore water's push in them, put at a third of the side's height) it
    // stood 1.2, 2.5 and 0.7 % below; with those and no jump at the water's
    // edge, 2.3, 5.2 and 10.7 % above.
    auto janbu = [&](int seepageForce) {
      CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
      DrownTo(d, level);
      d.m_bBuKaoLvShenTouLi = !seepageForce;
      d.m_nJanbuTiaoJianLi = 0, d.m_bJanbuJianHua = 0;
      return CircleFactor(d, 2, 0.25f);
    };
    const float seeping = janbu(1);
    ASSERT_LT(seeping, 10.0f);
    EXPECT_NEAR(janbu(0), seeping, 0.0005f * seeping) << "level " << level;
  }
  // Where no water stands on the ground the slices keep their pore water
  // alone: still water at 5 m with a circle wholly above its edge on the face
  // (x from 10.6 up) but reaching 0.5 m below its level stands as it does
  // with the water outside left out, to the last bit; but for Janbu's rules,
  // whose slices in the soil below the level drive by their buoyant weight,
  // the water in them being still: they stand at the same slope dry with the
  // soil below the level at its buoyant weight (the plain rule 2.39025; by
  // their pore water 2.39032, the marching rules 2.55225 and 2.55708 against
  // their twin's 2.55207 and 2.55689).
  const CSlipcalData_DengHou layered = BuoyantBelow(Homogeneous(20, 10, 21, 10, 25), 5.0f, 11.0f);
  for (const auto& m : methods) {
    SCOPED_TRACE(testing::Message() << "method " << m.method << " rule " << m.rule);
    auto factor = [&](int outside) {
      CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
      Flood(d, 5.0f);
      d.m_bBuKaoLvShenTouLi = 1;
      d.m_bWaiCeJingShuiYa = outside, d.m_fPoWaiShuiWei = 5.0f;
      d.m_nJanbuTiaoJianLi = m.rule, d.m_bJanbuJianHua = 0;
      return CircleFactor(d, m.method, 0.5f, {15.0f, 17.0f, 12.5f});
    };
    const float inside = factor(1);
    ASSERT_LT(inside, 100.0f);
    if (m.method == 2) {
      CSlipcalData_DengHou dry = layered;
      dry.m_nJanbuTiaoJianLi = m.rule, dry.m_bJanbuJianHua = 0;
      const float twin = CircleFactor(dry, 2, 0.5f, {15.0f, 17.0f, 12.5f});
      EXPECT_NEAR(inside, twin, 0.00001f * twin);
    } else {
      EXPECT_EQ(inside, factor(0));
    }
  }
}

// The older building-slope rules (code 5's 2002 edition, and the dump-site
// code worked as it) leave the seepage force out of Bishop's and Janbu's
// methods, which then take still water standing on the ground by its
// pressures alone. A slice under it stands at its buoyant weight by every
// method, in the factor's terms and in Janbu's side forces by each rule: at
// every depth each circle stands at its buoyant twin. With that water's
// weight and push about the centre a half circle on the face stood at 0.48
// to 0.08 from 10.5 to 40 m against its twin's 42.88, and Janbu's thrust-line
// rule on the large circle rose from 2.261 to 2.379 against 2.172.
TEST(OutsideWater, DrownedSlopeUnderTheOlderBuildingSlopeRulesStandsAtItsBuoyantTwinAtEveryDepth) {
  const struct {
    float xc, yc, r, width;
  } circles[] = {{1.342f, 0.671f, 0.5f, 1.0f}, {1.0f, 1.5f, 1.2f, 0.1f}, {5.0f, 25.0f, 27.0f, 1.0f}};
  const struct {
    int method, rule;
  } methods[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}};
  // The run's options for the code and method: the older rules leave the
  // seepage force to the ordinary method alone.
  auto solve = [](CSlipcalData_DengHou& d, int code, int method, int rule, float xc, float yc, float r,
                  float width) {
    SetRun(d, {.code = code, .edition = 0, .method = method, .rule = rule});
    return CircleFactor(d, method, width, {xc, yc, r});
  };
  for (const int code : {5, 8}) {
    for (const auto& c : circles) {
      for (const auto& m : methods) {
        SCOPED_TRACE(testing::Message() << "code " << code << ", circle (" << c.xc << ", " << c.yc << ", " << c.r
                                        << "), method " << m.method << " rule " << m.rule);
        CSlipcalData_DengHou buoyant = Homogeneous(20, 10, 11, 10, 25);
        buoyant.m_fPoWaiShuiWei = -100.0f;
        const float twin = solve(buoyant, code, m.method, m.rule, c.xc, c.yc, c.r, c.width);
        ASSERT_LT(twin, 100.0f);
        for (const float level : {10.5f, 16.0f, 26.0f, 40.0f}) {
          CSlipcalData_DengHou wet = Homogeneous(20, 10, 21, 10, 25);
          DrownTo(wet, level);
          EXPECT_NEAR(solve(wet, code, m.method, m.rule, c.xc, c.yc, c.r, c.width), twin, 0.001f * twin)
              << "level " << level;
        }
      }
    }
  }
  // Water up part of the face, against the same slope dry with the soil below
  // the level at its buoyant weight. The slices under the water stand at their
  // buoyant weight, the others by their pore water. The ordinary method,
  // Bishop's and the thrust-line rule meet the twin within the slices'
  // rounding (the thrust-line rule stood 0.7 to 3.9 % above it); the other two
  // rules stand within the distance their marches keep under the general rules
  // (0.6 %; they stood 2.3 to 30 % below it).
  const struct {
    float xc, yc, r, width;
  } wetted[] = {{5.0f, 25.0f, 27.0f, 1.0f}, {2.0f, 14.0f, 13.0f, 0.5f}};
  for (const float level : {3.0f, 5.0f, 8.0f}) {
    for (const auto& c : wetted) {
      for (const auto& m : methods) {
        SCOPED_TRACE(testing::Message() << "level " << level << ", circle (" << c.xc << ", " << c.yc << ", " << c.r
                                        << "), method " << m.method << " rule " << m.rule);
        CSlipcalData_DengHou twin = BuoyantBelow(Homogeneous(20, 10, 21, 10, 25), level, 11.0f);
        const float dry = solve(twin, 5, m.method, m.rule, c.xc, c.yc, c.r, c.width);
        ASSERT_LT(dry, 100.0f);
        CSlipcalData_DengHou wet = Homogeneous(20, 10, 21, 10, 25);
        DrownTo(wet, level);
        const float tol = m.method == 2 && m.rule != 0 ? 0.01f : 0.0005f;
        EXPECT_NEAR(solve(wet, 5, m.method, m.rule, c.xc, c.yc, c.r, c.width), dry, tol * dry);
      }
    }
  }
}

// The water in a slice is still where its water line stands at the level of
// the water outside the slope, to half a millimetre as the plane's strips take
// it; the thrust-line rule then drives the slice by its buoyant weight. A partly
// drowned slope, its water line level with the water outside or a third of a
// millimetre above it behind the water's edge, stands at the same slope dry
// with the soil below the level at its buoyant weight (the raised line stood
// 0.9 % above it, the line's water taken as flowing).
TEST(OutsideWater, ThrustLineTakesTheWaterInTheSoilAsStillAtTheLevelOutside) {
  const float level = 4.0f;
  auto solve = [](CSlipcalData_DengHou& d, int code) {
    SetRun(d, {.code = code, .edition = 1, .method = 2});
    d.m_bBuKaoLvShenTouLi = 1;
    return CircleFactor(d, 2, 1.0f, kOnTheHighSlope);
  };
  CSlipcalData_DengHou twin = BuoyantBelow(Homogeneous(30, 15, 20, 12, 28), level, 10.0f);
  for (const int code : {0, 5}) {
    const float dry = solve(twin, code);
    ASSERT_LT(dry, 100.0f);
    for (const float rise : {0.0f, 0.0003f}) {
      SCOPED_TRACE(testing::Message() << "code " << code << ", the line raised " << rise << " m behind the edge");
      // Level to 4 m behind the water's edge on the face, then raised.
      CSlipcalData_DengHou wet = Homogeneous(30, 15, 20, 12, 28);
      wet.m_bKaoLvShui = 1, wet.m_bZongYingLi = 0, wet.m_nShuiXianShu = 3;
      wet.m_fShuiXianX0 = -100, wet.m_fShuiXianY0 = level;
      wet.m_ShuiXian[0].m_fDx = 112, wet.m_ShuiXian[0].m_fDy = 0;
      wet.m_ShuiXian[1].m_fDx = 1, wet.m_ShuiXian[1].m_fDy = rise;
      wet.m_ShuiXian[2].m_fDx = 400, wet.m_ShuiXian[2].m_fDy = 0;
      wet.m_bWaiCeJingShuiYa = 1, wet.m_fPoWaiShuiWei = level;
      EXPECT_NEAR(solve(wet, code), dry, 0.0002f * dry);
    }
  }
}

// The strips, the circle's slices and a polyline's faces take the water in
// the soil as still by one test: the water line at the outside level where
// the ground begins and at both sides, to half a millimetre. The circle's
// thrust line read the level far in front of the slope, where a line lower
// there than at the toe (none of it in any slice) made the water in every
// slice a flow, 0.35 % off the same slope with a level line.
TEST(OutsideWater, WaterInTheSoilIsStillByOneTestForStripsAndSlices) {
  auto prepared = [](CSlipcalData_DengHou& d, int code) {
    SetRun(d, {.code = code, .edition = 1, .method = 2});
    d.m_bBuKaoLvShenTouLi = 1;
    d.m_bPrepared = 0;
    d.Prepare();
  };
  // The 30 x 15 slope with water at `level` from 5 m before its toe, rising
  // `rise` 10 m in, behind the water's edge, and level again behind; in
  // front of the toe the line at `front`.
  auto wet = [](float front, float level, float rise) {
    CSlipcalData_DengHou d = Homogeneous(30, 15, 20, 12, 28);
    d.m_bKaoLvShui = 1, d.m_bZongYingLi = 0, d.m_nShuiXianShu = 5;
    d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = front;
    d.m_ShuiXian[0].m_fDx = 80, d.m_ShuiXian[0].m_fDy = 0;
    d.m_ShuiXian[1].m_fDx = 15, d.m_ShuiXian[1].m_fDy = level - front;
    d.m_ShuiXian[2].m_fDx = 15, d.m_ShuiXian[2].m_fDy = 0;
    d.m_ShuiXian[3].m_fDx = 0.01f, d.m_ShuiXian[3].m_fDy = rise;
    d.m_ShuiXian[4].m_fDx = 400, d.m_ShuiXian[4].m_fDy = 0;
    d.m_bWaiCeJingShuiYa = 1, d.m_fPoWaiShuiWei = level;
    return d;
  };
  for (const int code : {0, 5}) {
    SCOPED_TRACE(testing::Message() << "code " << code);
    auto thrustLine = [&](CSlipcalData_DengHou d) {
      prepared(d, code);
      CTiaoFenFa_DengHou e(&d);
      e.m_nMethod = 2;
      e.m_fTuTiaoKuan = 1.0f;
      return e.Get_K(14.0f, 32.0f, 32.5f);
    };
    const float level = thrustLine(wet(4, 4, 0));
    ASSERT_LT(level, 100.0f);
    EXPECT_NEAR(thrustLine(wet(3, 4, 0)), level, 1e-6f * level) << "the line lower in front of the toe";
    // Morgenstern-Price on a polyline through the slope: its faces took the
    // water as still to a millimetre of head, so that a line 0.8 mm high
    // behind the water's edge was still to them and a flow to the strips.
    auto polyline = [&](CSlipcalData_DengHou d) {
      prepared(d, code);
      d.m_fTuTiaoKuan = 0.5f;
      CTiaoFenFa_DengHou e(&d);
      const CHuaMian_ZheXian h = OnItem(d, e, {-3, 4, 14, 26, 36}, {0, -3.5f, -2, 6, 15});
      const LEResult r = SolvedBy(h, 0, 0);
      EXPECT_EQ(r.converged, 1);
      return r.F;
    };
    const float flow = polyline(wet(4, 4, 0.0016f));
    EXPECT_NEAR(polyline(wet(4, 4, 0.0008f)), flow, 1e-4f * flow) << "a line 0.8 mm high, a flow";
  }
}

namespace {
// The 30 x 15 slope of unit weight 19 (saturated 20), c 12 and phi 28 by
// effective stress, no seepage force: the water outside at 4 m and the
// water line level with it to `from` m in (its edge on the face at 8 m),
// `rise` higher from there.
CSlipcalData_DengHou LineRisingFrom(float from, float rise) {
  CSlipcalData_DengHou d = Homogeneous(30, 15, 20, 12, 28);
  for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fZhongDu = 19;
  d.m_bKaoLvShui = 1, d.m_bZongYingLi = 0, d.m_nShuiXianShu = 3;
  d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = 4;
  d.m_ShuiXian[0].m_fDx = 100 + from, d.m_ShuiXian[0].m_fDy = 0;
  d.m_ShuiXian[1].m_fDx = 0.01f, d.m_ShuiXian[1].m_fDy = rise;
  d.m_ShuiXian[2].m_fDx = 400, d.m_ShuiXian[2].m_fDy = 0;
  d.m_bWaiCeJingShuiYa = 1, d.m_fPoWaiShuiWei = 4;
  d.m_bBuKaoLvShenTouLi = 1;
  return d;
}
}  // namespace

// The water line rising above the level of the water outside, behind the
// water's edge, makes the soil there seep, but the water below that level
// stays still: only the head above it drives the thrust line's side forces
// beyond the still slope's. Driven by the whole saturated weight from the
// first millimetre on, the factor stepped 0.94 % there and then hardly moved
// for ten centimetres more; under the dike and dam rules, whose steady period
// and drawdown by effective stress drive every slice by its weight less the
// still share of its base water, the side forces did so only within a
// hundredth of a kilopascal of the level, and stepped 0.2 % there.
//
// So it is under the rules that weigh the soil buoyant below the outside
// level in their construction period and their drawdown by total stress,
// whose pass drives every slice that way too: there the side forces took the
// water as still only within a hundredth of a kilopascal of the level's head
// and the factor rose about 1 % between one and two millimetres. Under the dike
// and dam rules' steady period the water over the ground of the face (the
// line rising 2 m in, under the water) is the same: 0.3 % at a millimetre.
TEST(OutsideWater, ThrustLineMovesSmoothlyAsTheLineRisesAboveTheLevelOutside) {
  const struct {
    int code, period, total = 0;
    float from = 12.0f;  // where the line rises
  } cases[] = {{0, 0}, {5, 0}, {1, 0}, {3, 2}, {3, 1}, {3, 1, 1}, {3, 2, 1}, {1, 0, 0, 2.0f}, {3, 0, 0, 2.0f}};
  for (const auto& [code, period, total, from] : cases) {
    auto factor = [code, period, total, from](float rise) {
      // Level at 4 m to 12 m in, behind the water's edge on the face at 8 m
      // (or to `from`), `rise` higher from there.
      CSlipcalData_DengHou d = LineRisingFrom(from, rise);
      SetRun(d, {.code = code, .edition = 1, .period = period, .method = 2, .chosen = total});
      d.m_bBuKaoLvShenTouLi = 1;
      return CircleFactor(d, 2, 1.0f, kOnTheHighSlope);
    };
    // From a rise the still test takes as level (a twentieth of a
    // millimetre) to a millimetre, a centimetre and a decimetre: under a
    // tenth of a per cent for each millimetre of rise.
    const float rises[] = {0.00005f, 0.001f, 0.01f, 0.1f};
    float before = factor(rises[0]);
    ASSERT_LT(before, 100.0f);
    for (size_t i = 1; i < std::size(rises); ++i) {
      SCOPED_TRACE(testing::Message() << "code " << code << " period " << period << (total ? " total" : "")
                                      << ", the line " << rises[i] << " m above the level from " << from << " m");
      const float K = factor(rises[i]);
      EXPECT_LE(std::fabs(K - before), 1.0f * (rises[i] - rises[i - 1]) * before);
      before = K;
    }
  }
}

// A water line rising above the level of the water outside over the ground
// of the face makes the water there a flow, but the water over the ground
// below that level stays still with the water outside: only the water above
// it flows. Taken whole as a flow from half a millimetre off the level, the
// ordinary method lost 0.16 % and Janbu's thrust line 0.6 % within a fifth
// of a millimetre of rise, and by total stress the thrust line gained 0.8 %.
TEST(OutsideWater, WaterOnTheGroundRisingAboveTheLevelOutsideFlowsSmoothly) {
  const struct {
    int code, version, total, method, rule;
  } cases[] = {{0, 0, 0, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 2, 0}, {5, 1, 0, 0, 0}, {5, 1, 0, 2, 0},
               {5, 0, 0, 2, 0}, {8, 0, 0, 2, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 2, 0}};
  for (const auto& k : cases) {
    auto factor = [&k](float rise) {
      // Level at 4 m to 2 m in, on the face under the water, `rise` higher from there.
      CSlipcalData_DengHou d = LineRisingFrom(2.0f, rise);
      SetRun(d, {.code = k.code, .edition = k.version, .method = k.method, .rule = k.rule, .chosen = k.total});
      d.m_bBuKaoLvShenTouLi = 1;
      return CircleFactor(d, k.method, 1.0f, kOnTheHighSlope);
    };
    // Across the still test's half millimetre, then on to a millimetre and
    // a centimetre: under a tenth of a per cent for each millimetre of
    // rise. By total stress the still form itself moves with a line inside
    // that half millimetre as the flow does beyond it, so only the rises
    // the still test takes as level and those clear of it are compared.
    const std::vector<float> rises = k.total ? std::vector<float>{0.00005f, 0.001f, 0.01f}
                                             : std::vector<float>{0.00005f, 0.0004f, 0.0006f, 0.001f, 0.01f};
    float before = factor(rises[0]);
    ASSERT_LT(before, 100.0f);
    for (size_t i = 1; i < rises.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "code " << k.code << "/" << k.version << (k.total ? " total" : " effective")
                                      << " stress, method " << k.method << " rule " << k.rule << ", the line "
                                      << rises[i] << " m above the level");
      const float K = factor(rises[i]);
      EXPECT_LE(std::fabs(K - before), 1.0f * (rises[i] - rises[i - 1]) * before);
      before = K;
    }
  }
  // The ordinary method with the slices leaning against the slide resisting:
  // their weight leaves the drive for the resistance, the flowing slice's too
  // with its still share off. Taken whole, a fiftieth of a millimetre across
  // the still test's half millimetre cost 1.3 % of the factor.
  auto leaning = [](float rise) {
    CSlipcalData_DengHou d = LineRisingFrom(2.0f, rise);
    d.m_bPrepared = 0;
    d.Prepare();
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 0;
    e.m_fTuTiaoKuan = 1.0f;
    e.m_nFanXiang = 1;
    return e.Get_K(14.0f, 32.0f, 32.5f);
  };
  const float still = leaning(0.00049f);
  ASSERT_LT(still, 100.0f);
  EXPECT_NEAR(leaning(0.00051f), still, 0.001f * still) << "leaning slices resisting";
}

// Where the line stands a metre above the level outside over the face, the
// water below that level is as still as ever: the base water the slice's
// record holds reaches only to its ground, which lies below the level, so it
// is all still, with the water over the ground up to the level; the drive
// takes the pore water to the level off the weight, as a still slice's, and
// the row shows it: 10 b times the mean depth of the base below the level.
// Cut as a share of the whole column to the line, the still share left a
// fifth of the base water in the drive as a flow beside the water above the
// level that flows already (27.51 kN where 33.61 stand below the level; the
// circle's factor 1.7278 where it is 1.7201).
TEST(OutsideWater, FlowOverTheGroundTakesAllItsWaterBelowTheLevelAsStill) {
  // Level at 4 m to 2 m in, on the face under the water, a metre higher from there.
  CSlipcalData_DengHou d = LineRisingFrom(2.0f, 1.0f);
  CTiaoFenFa_DengHou e(Afresh(d));
  e.m_nMethod = 0, e.m_fTuTiaoKuan = 1.0f;
  const float xc = 14.0f, yc = 32.0f, r = 32.5f;
  std::string text;
  ASSERT_LT(FactorByTheBook(e, xc, yc, r, &text), 100.0f);
  std::istringstream book(text);
  auto base = [&](double x) { return yc - std::sqrt(r * r - (x - xc) * (x - xc)); };
  int flows = 0;
  for (std::string line; std::getline(book, line);) {
    const std::vector<double> v = RowNumbers(line);
    // The slices between the line's rise and the ground's rise past the level.
    if (v.size() < 16 || v[0] < 2.02 || v[1] > 7.99) continue;
    ++flows;
    const double below = 10.0 * (v[1] - v[0]) * (4.0 - 0.5 * (base(v[0]) + base(v[1])));
    EXPECT_NEAR(v[7], below, 0.02 + 0.001 * below) << "the slice from " << v[0] << " to " << v[1];
  }
  EXPECT_GE(flows, 4);
}

// A slice under still water drives by its buoyant weight, by total stress and
// by the water's pressures alone alike; its row in the book showed no water
// under its base (total stress) and the still water's push among the
// horizontal loads, so that its weight, pore water and horizontal loads no
// longer gave the sliding force printed beside them. Each row's columns give
// its sliding force, with the water up part of the face (a push at the
// water's edge), over the crest, and on the same slope dry; a slice under
// the water shows the pore water to the still level, which leaves its drive
// with its weight, where elsewhere the pore water leaves only the normal.
// Where a seepage force acts every slice drives by its weight less the pore
// water and the still water over its ground, with the surcharges' horizontal
// loads alone; its row showed the pore water below the ground and the water's
// push, a drive 95 kN from its own under 16 m of water. The older
// building-slope rules' ordinary method (codes 5 of 2002 and 8) drives every
// slice by that weight with no seepage force, and its rows showed the same.
TEST(OutsideWater, EachSliceRowGivesTheSlidingForceItShows) {
  const struct {
    int total;
    float level;
    int seeps = 0;
    int code = 0;
  } states[] = {{1, 3.0f},     {1, 7.0f},        {1, 16.0f},       {0, 3.0f},      {0, 7.0f},
                {0, 16.0f},    {1, -1000.0f},    {0, -1000.0f},    {0, 3.0f, 1},   {0, 16.0f, 1},
                {0, 3.0f, 0, 5}, {0, 16.0f, 0, 5}, {0, 16.0f, 0, 8}, {0, -1000.0f, 0, 5}};
  for (const auto& st : states) {
    for (const int method : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "total stress " << st.total << ", level " << st.level << ", method "
                                      << method << ", seepage force " << st.seeps << ", code " << st.code);
      CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
      if (st.level > -1000.0f) {
        Flood(d, st.level);
        d.m_bWaiCeJingShuiYa = 1, d.m_fPoWaiShuiWei = st.level;
      }
      SetRun(d, {.code = st.code, .edition = 0, .method = method, .total = st.total});
      d.m_bBuKaoLvShenTouLi = st.seeps ? 0 : 1;
      ASSERT_EQ(d.m_bZongYingLi, st.total);
      ASSERT_EQ(d.SeepageForceActs(), st.seeps);
      d.m_bPrepared = 0;
      d.Prepare();
      CTiaoFenFa_DengHou e(&d);
      e.m_nMethod = method;
      e.m_fTuTiaoKuan = 1.0f;
      e.m_fK = 2.0f;
      e.m_fpOut = std::tmpfile();
      e.Cal_K(5, 25, std::sqrt(650.0f));
      std::rewind(e.m_fpOut);
      char buf[512];
      int rows = 0;
      while (std::fgets(buf, sizeof buf, e.m_fpOut)) {
        std::istringstream in(buf);
        std::vector<float> v;
        float x;
        while (in >> x) v.push_back(x);
        if (v.size() != 16u + static_cast<size_t>(method)) continue;
        ++rows;
        // x1 x2 α l c φ W E F J Hm Vy sliding resisting [mθ, ΔH] Fs Fv
        const float sa = std::sin(v[2] / 57.295776f);
        const float dH = method == 2 ? v[15] : 0.0f;
        // The slice stands under the still water where the water stands over
        // its ground, the ground rising from the water's edge, where the slices
        // are cut: there the pore water under its base to the still level
        // leaves the drive with the weight, elsewhere only the normal. By total
        // stress no other row shows pore water. The slice that begins at the
        // water's edge may take either form (its ground meets the water there
        // to the last digits), the two giving one drive to the slicing.
        const float ground = std::clamp(0.5f * v[0], 0.0f, 10.0f);
        const bool edge = std::fabs(st.level - ground) < 0.001f, under = st.level > ground && !edge;
        if (st.total && !edge) {
          EXPECT_EQ(under, v[7] != 0.0f) << buf;
        }
        // The seepage force's share along the base, whose direction the row
        // does not show: nought where the water stands still.
        float Jt = 0.0f;
        for (const Slice& s : e.m_vecTiao)
          if (st.seeps && std::fabs(s.x1 - v[0]) < 0.0006f) Jt = s.J * std::cos(s.thJ - v[2] / 57.295776f);
        auto rebuilt = [&](bool buoyant) {
          const float pore = buoyant ? v[7] : 0.0f;
          return v[v.size() - 2] + (dH + v[6] + v[11] + v[v.size() - 1] - pore) * sa - v[10] + Jt;
        };
        const float tol = 0.03f + 1e-3f * std::fabs(v[12]);
        // Those rules' ordinary method drives every slice by its buoyant weight.
        if (st.seeps || (st.code != 0 && method == 0)) {
          EXPECT_NEAR(v[12], rebuilt(true), tol) << buf;
        } else if (edge) {
          EXPECT_LT(std::min(std::fabs(v[12] - rebuilt(true)), std::fabs(v[12] - rebuilt(false))), tol) << buf;
        } else {
          EXPECT_NEAR(v[12], rebuilt(under), tol) << buf;
        }
      }
      std::fclose(e.m_fpOut);
      e.m_fpOut = nullptr;
      EXPECT_GE(rows, 20);
    }
  }
}

namespace {
// The ordinary method's factor on the circle (5, 25, 27) in 1 m slices of
// item d, prepared afresh, with the slices' records and forces it leaves:
// the resistance it stands on and the records' shears times it, summed.
struct OrdinaryForces {
  float K, resisting;
  double shear = 0.0;
  std::vector<CHuaMianDuan> records;
  std::vector<Slice> slices;
};
OrdinaryForces OrdinarySliceForces(CSlipcalData_DengHou& d) {
  CTiaoFenFa_DengHou e(Afresh(d));
  e.m_nMethod = 0, e.m_fTuTiaoKuan = 1.0f;
  const float K = FactorByTheBook(e, 5, 25, 27);
  EXPECT_TRUE(e.Cal_TiaoJianLi(K));
  OrdinaryForces f{K, e.m_fTuKangLi, 0.0, e.m_vecTuTiao, e.m_vecTiao};
  for (const CHuaMianDuan& q : e.m_vecTuTiao) f.shear += q.m_fT * K;
  return f;
}
}  // namespace

// The ordinary method's slice forces on a drowned slope are the factor's own:
// each base's effective normal is its buoyant twin's, and the shears times the
// factor sum to the resistance the factor stands on. A dry slope's forces stay
// as they were, to the last bit.
TEST(OutsideWater, DrownedSlopesOrdinarySliceForcesAddUpToItsFactor) {
  using Forces = OrdinaryForces;
  auto forces = [](CSlipcalData_DengHou& d, int code) {
    SetRun(d, {.code = code, .edition = 0, .method = 0});
    return OrdinarySliceForces(d);
  };
  auto pore = [](const Forces& f, size_t i) {
    return f.slices[i].U * f.records[i].GetBaseLength() / f.slices[i].Width();
  };
  for (int code : {0, 5, 8}) {
    SCOPED_TRACE(code);
    CSlipcalData_DengHou wet = Homogeneous(20, 10, 21, 10, 25);
    Flood(wet, 16.0f);
    wet.m_bBuKaoLvShenTouLi = 1;
    wet.m_bWaiCeJingShuiYa = 1, wet.m_fPoWaiShuiWei = 16.0f;
    CSlipcalData_DengHou buoyant = Homogeneous(20, 10, 11, 10, 25);
    buoyant.m_fPoWaiShuiWei = -100.0f;
    const Forces w = forces(wet, code), b = forces(buoyant, code);
    ASSERT_EQ(w.records.size(), b.records.size());
    ASSERT_GT(w.records.size(), 30u);
    EXPECT_NEAR(w.K, b.K, 0.001f);
    // Short by u l sin^2 a on every base the shears summed to 939 against 1082.
    EXPECT_NEAR(w.shear, w.resisting, 0.002 * w.resisting);
    EXPECT_NEAR(b.shear, b.resisting, 0.002 * b.resisting);
    for (size_t i = 0; i < w.records.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(w.records[i].m_fN - pore(w, i), b.records[i].m_fN - pore(b, i), 0.05f);
      EXPECT_NEAR(w.records[i].m_fT, b.records[i].m_fT, 0.02f);
    }
    // With no water at all the normal is the weight's share, as it always was.
    for (size_t i = 0; i < b.records.size(); ++i) {
      const float a = b.records[i].GetAlfa();
      const Slice& s = b.slices[i];
      EXPECT_EQ(b.records[i].m_fN, std::max((s.Ws + s.Vy - s.Pwy) * std::cos(a), 0.0f));
    }
  }
}

// The dike and dam rules' rows in the construction period and in a drawdown
// by total stress, where the still water stands on the ground: a slice under
// it drives by its weight less the pore water to the still level (ten times
// the height hw over its base the row shows, times its width) and by the
// surcharges' horizontal loads with the push at the water's edge. Its row
// showed the water's whole push, a drive 70 kN from its own at 16 m and
// 176 kN at 40 m. Each row's columns give its sliding force, under the water,
// beside it, and on the slope with no water over it.
TEST(DamRules, EachSliceRowGivesTheSlidingForceItShows) {
  const struct {
    const char* name;
    int code, period, total;
    float pore;
  } cases[] = {{"older dike rules, construction", 1, 1, 1, 0.0f},
               {"code 2, construction", 2, 1, 0, 0.0f},
               {"code 2, construction, pore coefficient", 2, 1, 0, 0.3f},
               {"code 2, construction by total stress", 2, 1, 1, 0.0f},
               {"older dike rules, drawdown", 1, 2, 1, 0.0f},
               {"code 2, drawdown", 2, 2, 1, 0.0f}};
  for (const auto& k : cases) {
    for (const float level : {-1.0f, 3.0f, 16.0f, 40.0f}) {
      for (const int method : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << k.name << ", level " << level << ", method " << method);
        CSlipcalData_DengHou d =
            DrownedInStillWater(level, {.code = k.code, .period = k.period, .method = method, .total = k.total});
        for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fKongYaXiShu = k.pore;
        ASSERT_EQ(d.m_bZongYingLi, k.total);
        d.m_bPrepared = 0;
        d.Prepare();
        CTiaoFenFa_DengHou e(&d);
        e.m_nMethod = method;
        e.m_fTuTiaoKuan = 1.0f;
        e.m_fK = 2.0f;
        e.m_fpOut = std::tmpfile();
        e.Cal_K(5, 25, std::sqrt(650.0f));
        ASSERT_FALSE(e.DamTableSplit());
        std::istringstream book(slipcal_calc_test::StreamText(e.m_fpOut));
        e.m_fpOut = nullptr;
        int rows = 0;
        for (std::string line; std::getline(book, line);) {
          const std::vector<float> v = RowNumbers<float>(line);
          if (v.size() != 16u + static_cast<size_t>(method)) continue;
          ++rows;
          // x1 x2 α l c φ W pore F hw Hm Vy sliding resisting [mθ, ΔH] Fs Fv
          const float sa = std::sin(v[2] / 57.295776f), b = v[1] - v[0];
          const float dH = method == 2 ? v[15] : 0.0f;
          // The water stands over the slice's ground below the shoreline, where
          // the slices are cut; the slice that begins there may take either
          // form (its ground meets the water to the last digits).
          const float shore = std::clamp(2.0f * level, 0.0f, 1000.0f);
          const bool edge = level > 0.0f && level < 10.0f && std::fabs(v[0] - shore) < 0.001f;
          const bool under = level > 0.0f && v[1] <= shore + 0.001f;
          auto rebuilt = [&](bool buoyant) {
            const float pore = buoyant ? 10.0f * v[9] * b : 0.0f;
            return v[v.size() - 2] + (dH + v[6] + v[11] + v[v.size() - 1] - pore) * sa - v[10];
          };
          const float tol = 0.06f + 1e-3f * std::fabs(v[12]);
          if (edge) {
            EXPECT_LT(std::min(std::fabs(v[12] - rebuilt(true)), std::fabs(v[12] - rebuilt(false))), tol) << line;
          } else {
            EXPECT_NEAR(v[12], rebuilt(under), tol) << line;
          }
        }
        EXPECT_GE(rows, 20);
      }
    }
  }
}

// Under the dike and dam rules the record's pore force is the whole pressure
// at the base, the water over the ground with it, where the factor's normal
// stands on the weight buoyant below the outside level. Against it the
// weight's share left most drowned bases held at N = U, and the ordinary
// method's shears summed to 822 kN beside a resistance of 1082 kN. Where the
// water stands still at the outside level the slice forces are the factor's
// own, in each period its rules give; a dry slope's are the weight's share as
// they always were.
TEST(DamRules, OrdinarySliceForcesUnderStillWaterAddUpToItsFactor) {
  struct Case {
    const char* name;
    int code, edition, period, total;
  };
  const Case cases[] = {
      {"1998 dike rules, steady", 1, 0, 0, 0},
      {"2013 dike rules, steady", 1, 1, 0, 0},
      {"rolled earth dam rules, steady", 2, 0, 0, 0},
      {"SL274 rules, steady", 3, 0, 0, 0},
      {"sea wall rules", 4, 0, 0, 0},
      {"hydropower slope rules, steady", 6, 0, 0, 0},
      {"water conservancy slope rules, steady", 7, 0, 0, 0},
      {"2013 dike rules, construction", 1, 1, 1, 0},
      {"SL274 rules, construction", 3, 0, 1, 0},
      {"SL274 rules, construction, total stress", 3, 0, 1, 1},
      {"rolled earth dam rules, construction", 2, 0, 1, 0},
      {"1998 dike rules, drawdown", 1, 0, 2, 1},
      {"rolled earth dam rules, drawdown, total stress", 2, 0, 2, 1},
      {"SL274 rules, drawdown", 3, 0, 2, 0},
      {"SL274 rules, drawdown to the same level, total stress", 3, 0, 2, 1},
  };
  using Forces = OrdinaryForces;
  auto forces = [](CSlipcalData_DengHou& d, const Case& c, float level) {
    // The stress method as the engineer may choose it where the rules leave it open.
    SetRun(d, {.code = c.code, .edition = c.edition, .period = c.period, .method = 0, .chosen = c.total});
    // The water before a drawdown stood where it stands.
    d.m_nShuiXianQianShu = 1;
    d.m_fShuiXianQianX0 = -100, d.m_fShuiXianQianY0 = level;
    d.m_ShuiXianQian[0].m_fDx = 400, d.m_ShuiXianQian[0].m_fDy = 0;
    return OrdinarySliceForces(d);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drowned over the crest, and only to part of the face.
    for (const float level : {16.0f, 4.0f}) {
      SCOPED_TRACE(level);
      CSlipcalData_DengHou wet = Homogeneous(20, 10, 21, 10, 25);
      DrownTo(wet, level);
      const Forces w = forces(wet, c, level);
      ASSERT_GT(w.records.size(), 30u);
      EXPECT_NEAR(w.shear, w.resisting, 0.002 * w.resisting);
    }
    // No water in the slope: the records' normals are the weight's share.
    CSlipcalData_DengHou dry = Homogeneous(20, 10, 21, 10, 25);
    Flood(dry, -100.0f);
    dry.m_fPoWaiShuiWei = -100.0f;
    const Forces f = forces(dry, c, -100.0f);
    ASSERT_GT(f.records.size(), 30u);
    EXPECT_NEAR(f.shear, f.resisting, 0.002 * f.resisting);
    for (size_t i = 0; i < f.records.size(); ++i) {
      const float a = f.records[i].GetAlfa();
      const Slice& s = f.slices[i];
      EXPECT_EQ(f.records[i].m_fN, std::max((s.Ws + s.Vy - s.Pwy) * std::cos(a), 0.0f)) << i;
    }
  }
}

// Janbu's marching rules on a slice narrow beside its height: the slice's
// thrust-line arm (its side's height over its width) feeds the side shear back
// into its base normal faster than the passes damp it, and the 1/100 test may
// stop on a factor carried by side forces the whole mass could not carry. A
// slope drowned to 4 m, whose water's edge on the face leaves a slice 0.32 m
// wide, was reported at 11.07 by the thrust-line rule (Bishop's 1.85, rule 0
// 1.88), its shear there twice the mass's weight. Such a circle has no factor
// and the engineer is told; where the same march stops on forces within the
// mass's weight, its factor stands; and the other rules on the same circles
// keep theirs. Once the still water in the soil below the level drives its
// slices by their buoyant weight, that slope's march stands within the mass's
// weight at its buoyant twin's 1.99466. A layer boundary or still water a few millimetres below the
// crest leaves a sliver there far narrower than the slices (4.03 and 6.86
// against 2.14 once): it carries no arm of its own, and the march stands.
TEST(JanbuCircle, MarchWhoseSideForcesOutweighTheMassGivesNoFactor) {
  const std::string told = "注意：迭代500次仍未达到1/100的精度 !";
  const float steep = std::sqrt(650.0f);
  const struct Case {
    const char* name;
    CSlipcalData_DengHou data;
    int total;
    float xc, yc, r, width;
    bool factor;
  } cases[] = {
      {"drowned to 4 m", [] {
         CSlipcalData_DengHou d = Homogeneous(30, 15, 20, 12, 28);
         DrownTo(d, 4.0f);
         return d;
       }(), 0, 14, 32, 32.5f, 1.0f, true},
      {"its buoyant twin", BuoyantBelow(Homogeneous(30, 15, 20, 12, 28), 4.0f, 10.0f), 0, 14, 32, 32.5f, 1.0f, true},
      {"drowned 1 cm below the crest, total stress", [] {
         CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
         DrownTo(d, 9.99f);
         return d;
       }(), 1, 5, 25, steep, 0.5f, true},
      {"a layer 5 mm below the crest", BuoyantBelow(Homogeneous(20, 10, 21, 10, 25), 9.995f, 11.0f), 0, 5, 25, steep,
       0.5f, true},
      {"a layer 0.1 m below the crest", BuoyantBelow(Homogeneous(20, 10, 21, 10, 25), 9.9f, 11.0f), 0, 5, 25, steep,
       0.5f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSlipcalData_DengHou d = c.data;
    SetRun(d, {.method = 2, .chosen = c.total});
    d.m_bBuKaoLvShenTouLi = 1;
    auto solve = [&](int method, int rule, float* side, float* weight) {
      d.m_nJanbuTiaoJianLi = rule;
      CTiaoFenFa_DengHou e(Afresh(d));
      e.m_nMethod = method, e.m_fTuTiaoKuan = c.width;
      // The book's pass leaves the side forces the factor stands on in the records.
      const float K = FactorByTheBook(e, c.xc, c.yc, c.r);
      *side = *weight = 0.0f;
      for (const Slice& s : e.m_vecTiao) *weight += std::fabs(s.W);
      for (const CHuaMianDuan& q : e.m_vecTuTiao)
        *side = std::max({*side, std::fabs(q.m_fX1), std::fabs(q.m_fX2), std::fabs(q.m_fE1), std::fabs(q.m_fE2)});
      return K;
    };
    float side, weight;
    ClearMessageLog();
    const float K = solve(2, 1, &side, &weight);
    int said = 0;
    for (const JsMessage& m : MessageLog()) said += m.level == 0 && m.text == CString(told.c_str());
    EXPECT_EQ(IsResult(K), c.factor) << K;
    EXPECT_EQ(said, c.factor ? 0 : 1);
    if (IsResult(K)) {
      EXPECT_LT(side, weight);
    }
    // Bishop's and the plain rule's factors on the same circle stand, on side
    // forces within the mass's weight.
    const float bishop = solve(1, 0, &side, &weight);
    EXPECT_TRUE(IsResult(bishop)) << bishop;
    const float plain = solve(2, 0, &side, &weight);
    EXPECT_TRUE(IsResult(plain)) << plain;
    EXPECT_NEAR(plain, bishop, 0.05f * bishop);
    EXPECT_LT(side, weight);
  }
}

// Generalised Janbu's thrust-line rule on a polyline reads each slice's left
// side shear from the slice's own change of the normal force and its own
// thrust line. A vertex half a millimetre past a slice boundary leaves a
// sliver there that took the whole turn of the shear at the bend on its own
// width: the factor stepped 0.13 % from the vertex on the boundary to the
// vertex 0.5 mm past it. Moved on to a tenth of a slice, it moves under a
// tenth of a per cent for each millimetre.
TEST(JanbuCircle, PolylineThrustLineRuleMovesSmoothlyAsABendPassesASliceBoundary) {
  auto factor = [](float shift) {
    CSlipcalData_DengHou d = Homogeneous(30, 15, 20, 12, 28);
    d.m_nJanbuTiaoJianLi = 0, d.m_bJanbuJianHua = 0;
    d.m_fTuTiaoKuan = 1.0f;
    d.m_bPrepared = 0;
    d.Prepare();
    CTiaoFenFa_DengHou e(&d);
    // The slices run a metre from the bend before, so the bend at 14 m falls
    // on a boundary.
    const CHuaMian_ZheXian h = OnItem(d, e, {-3, 4, 14 + shift, 26, 36}, {0, -3.5f, -2, 6, 15});
    return SolvedBy(h, 3, 0).F;
  };
  const float on = factor(0.0f);
  ASSERT_TRUE(IsResult(on));
  for (const float shift : {0.0005f, 0.001f, 0.004f, 0.02f, 0.099f, 0.101f}) {
    SCOPED_TRACE(testing::Message() << "the bend " << shift << " m past the boundary");
    const float K = factor(shift);
    EXPECT_LE(std::fabs(K - on), 1.0f * shift * on) << K << " against " << on;
  }
}

// A level, a layer boundary or the water line's cut a few millimetres off a
// slice boundary or the crest leaves a sliver there, far narrower than the
// slices. Its thrust-line arm (its side's height over its width, 936 on a
// 2 mm slice) fed its shear back into its base normal: the crest's sliver
// took the thrust-line rule from 2.140 to 2.658 on a layer 1 cm below the
// crest and to no factor a few millimetres below, and two slivers 1 mm wide
// between the outside level's and a water line's cuts stepped the plain rule
// 0.35 % as the line rose from 0.2 to 0.3 mm above the level. Each rule's
// factor goes over into the one without the sliver as it closes: under a
// tenth of a per cent for each millimetre the cut moves.
TEST(JanbuCircle, SliverCutBesideABoundaryMovesTheFactorSmoothly) {
  const float steep = std::sqrt(650.0f);
  auto solve = [](CSlipcalData_DengHou d, int code, int total, int rule, float xc, float yc, float r, float width) {
    SetRun(d, {.code = code, .method = 2, .rule = rule, .chosen = total});
    d.m_bBuKaoLvShenTouLi = 1;
    return CircleFactor(d, 2, width, {xc, yc, r});
  };
  // The crest of the 20 x 10 slope with a layer boundary (its twin's buoyant
  // soil below) or still water at `level`; a level 0.2 mm below the crest
  // cuts a piece too small to form, so the slope there has no sliver.
  const struct {
    const char* name;
    int total;
    bool wet;
  } crests[] = {{"a layer boundary", 0, false}, {"still water, effective stress", 0, true},
                {"still water, total stress", 1, true}};
  for (const auto& c : crests) {
    auto at = [&](float level, int rule) {
      CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
      if (c.wet)
        DrownTo(d, level);
      else
        d = BuoyantBelow(d, level, 11.0f);
      return solve(d, 0, c.total, rule, 5, 25, steep, 0.5f);
    };
    for (const int rule : {0, 1, 2}) {
      const float closed = at(9.9998f, rule);
      ASSERT_TRUE(IsResult(closed)) << c.name << ", rule " << rule;
      for (const float level : {9.999f, 9.998f, 9.995f, 9.99f, 9.98f}) {
        SCOPED_TRACE(testing::Message() << c.name << " at " << level << " m, rule " << rule);
        const float K = at(level, rule);
        EXPECT_TRUE(IsResult(K)) << K;
        EXPECT_LE(std::fabs(K - closed), 1.0f * (9.9998f - level) * closed) << K << " against " << closed;
      }
    }
  }
  // The dam rules cut the circle where the outside level and where the water
  // line cross it: a line 0.3 mm above the level 12 m in leaves the two cuts
  // 1 mm apart, at 0.2 mm they merge.
  for (const int code : {1, 3}) {
    for (const int rule : {0, 1, 2}) {
      auto at = [&](float rise) {
        CSlipcalData_DengHou d = Homogeneous(30, 15, 20, 12, 28);
        for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fZhongDu = 19, l->m_fBaoHeZhongDu = 20;
        d.m_bKaoLvShui = 1, d.m_nShuiXianShu = 3;
        d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = 4;
        d.m_ShuiXian[0].m_fDx = 112, d.m_ShuiXian[0].m_fDy = 0;
        d.m_ShuiXian[1].m_fDx = 1, d.m_ShuiXian[1].m_fDy = rise;
        d.m_ShuiXian[2].m_fDx = 400, d.m_ShuiXian[2].m_fDy = 0;
        d.m_bWaiCeJingShuiYa = 1, d.m_fPoWaiShuiWei = 4;
        return solve(d, code, 0, rule, 22, 30, 27, 1.0f);
      };
      const float merged = at(0.0002f);
      ASSERT_TRUE(IsResult(merged)) << "code " << code << ", rule " << rule;
      for (const float rise : {0.0003f, 0.001f}) {
        SCOPED_TRACE(testing::Message() << "code " << code << ", rule " << rule << ", the line " << rise << " m up");
        const float apart = at(rise);
        EXPECT_TRUE(IsResult(apart)) << apart;
        // The passes settle a marching rule only to a part or two in ten
        // thousand of its factor, whatever the cut.
        EXPECT_LE(std::fabs(apart - merged), std::max(1.0f * (rise - 0.0002f), 2e-4f) * merged)
            << apart << " against " << merged;
      }
    }
  }
}

// In a drawdown by total stress under the older dike rules and code 2 the
// ordinary method's normal sheds the still water standing on a slice's ground
// with that water's pressure on its base, and stands on the rest of the pore
// pressure; Bishop's and Janbu's vertical balance take the whole pore pressure
// off the whole weight. The ordinary rows showed the whole (160.82 kPa under
// 16 m of water) beside a resisting force that stands on 3.08. Each row's
// columns give its resisting force, on the slope dry, with the water up the
// face, over the crest and deep over it (no surcharge or seismic force).
TEST(DamRules, DrawdownRowsByTotalStressGiveTheResistingForceTheyShow) {
  for (const int code : {1, 2}) {
    for (const float level : {-1.0f, 3.0f, 16.0f, 40.0f}) {
      for (const int method : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "code " << code << ", level " << level << ", method " << method);
        CSlipcalData_DengHou d = DrownedInStillWater(level, {.code = code, .period = 2, .method = method});
        ASSERT_EQ(d.m_bZongYingLi, 1);
        d.m_bPrepared = 0;
        d.Prepare();
        CTiaoFenFa_DengHou e(&d);
        e.m_nMethod = method;
        e.m_fTuTiaoKuan = 1.0f;
        e.m_fK = 2.0f;
        e.m_fpOut = std::tmpfile();
        e.Cal_K(5, 25, std::sqrt(650.0f));
        ASSERT_FALSE(e.DamTableSplit());
        std::istringstream book(slipcal_calc_test::StreamText(e.m_fpOut));
        e.m_fpOut = nullptr;
        int rows = 0, drowned = 0;
        for (std::string line; std::getline(book, line);) {
          const std::vector<double> v = RowNumbers(line);
          if (v.size() != 16u + static_cast<size_t>(method)) continue;
          ++rows;
          // x1 x2 α l c φ W pore F hw Hm Vy sliding resisting [mθ, ΔH] Fs Fv
          const double a = v[2] / 57.295776, b = v[1] - v[0], l = v[3], t = std::tan(v[5] / 57.295776);
          const double W = v[6], pore = v[7], Vy = v[11], R = v[13];
          // No load but the water stands on the slices: the ordinary normal's
          // weight is the soil's, the iterated methods' the whole.
          double want = 0;
          if (method == 0) {
            want = v[4] * l + std::max(std::cos(a) * W - pore * l, 0.0) * t;
          } else {
            const double dH = method == 2 ? v[15] : 0.0;
            want = (v[4] * b + std::max(W + Vy - pore * b + dH, 0.0) * t) / v[14];
          }
          if (Vy > 1.0) ++drowned;
          // The slice's ends print to the millimetre, its width from them.
          EXPECT_NEAR(R, want, 0.02 + 2e-3 * std::fabs(R) + 1e-3 * std::fabs(pore) * t) << line;
        }
        EXPECT_GE(rows, 20);
        if (level > 10.0f) {
          EXPECT_GE(drowned, 20);
        }
      }
    }
  }
}

// The slice query's forces stand beside the factor: the shears it shows, K T
// summed, are the resistance the factor's sum took, wherever the factor's base
// takes a load of its own. That is the horizontal loads' and the earthquake's
// share across the base (a dry slope under a strip load and an earthquake
// summed to 1802 kN beside 1772 kN); the seepage force's normal part (1174 kN
// beside 1197 kN under the older building-slope rules, beside 1216 kN under
// the general rules with the force considered); the dam rules' pore pressure
// in excess of the outside level where the water seeps (1058 kN beside
// 1077 kN); and the buoyant weight those rules rest Bishop's and Janbu's bases
// on in the construction period (1731 kN beside 1152 kN on a drowned slope),
// in the drawdown by total stress (1206 kN beside 1866 kN) and under the sea
// wall rules (1345 kN beside 1152 kN). Janbu's base in those drawdowns takes
// the pressure to the outside level off wherever the base stands below it,
// where the soil's water stands lower too (a flood soaking into the bank:
// 1980 kN beside 2081 kN). Bishop's crest slice, its normal held at the pore
// force, keeps c l against the factor's c b / m. A method a file names that
// the engine does not know runs as Janbu's, its slices' forces too (the bank
// soaking in summed to 1743 kN beside 2079 kN).
TEST(SliceForces, QueryShearsSumToTheFactorsResistance) {
  enum Scene { kDryStripQuake, kDrowned, kSeeping, kSeepingWithForce, kDrawnDown, kSeepingDrawnDown, kSoakingIn };
  struct Case {
    const char* name;
    Scene scene;
    int code, edition, period, method, total;
    double tolerance;  // Janbu's sum stands on its own side forces
  };
  const Case cases[] = {
      {"general rules, ordinary, strip and earthquake", kDryStripQuake, 0, 0, 0, 0, 0, 2e-4},
      {"general rules, Bishop, strip and earthquake", kDryStripQuake, 0, 0, 0, 1, 0, 2e-4},
      {"SL274 rules, ordinary, strip and earthquake", kDryStripQuake, 3, 0, 0, 0, 0, 2e-4},
      {"SL274 rules, Bishop, strip and earthquake", kDryStripQuake, 3, 0, 0, 1, 0, 2e-4},
      {"rolled earth dam rules, construction, strip and earthquake", kDryStripQuake, 2, 0, 1, 0, 0, 2e-4},
      {"SL274 rules, drawdown by total stress from 20 m", kDrawnDown, 3, 0, 2, 0, 1, 2e-4},
      {"SL274 rules, drawdown by total stress from 20 m, Bishop", kDrawnDown, 3, 0, 2, 1, 1, 2e-4},
      {"SL274 rules, drawdown by total stress from 20 m, seeping", kSeepingDrawnDown, 3, 0, 2, 0, 1, 2e-4},
      {"SL274 rules, drawdown by total stress from 8 m, soaking in, Janbu", kSoakingIn, 3, 0, 2, 2, 1, 5e-3},
      {"2013 dike rules, drawdown by total stress from 8 m, soaking in, Janbu", kSoakingIn, 1, 1, 2, 2, 1, 5e-3},
      {"SL274 rules, drawdown by total stress from 8 m, soaking in, Bishop", kSoakingIn, 3, 0, 2, 1, 1, 1e-3},
      {"SL274 rules, drawdown by total stress from 8 m, soaking in, a file's unknown method", kSoakingIn, 3, 0, 2, 3, 1,
       5e-3},
      {"2013 dike rules, drawdown by total stress from 8 m, soaking in, a file's unknown method", kSoakingIn, 1, 1, 2, 3,
       1, 5e-3},
      {"sea wall rules, Bishop", kDrowned, 4, 0, 0, 1, 0, 2e-4},
      {"sea wall rules, Janbu", kDrowned, 4, 0, 0, 2, 0, 5e-3},
      {"SL274 rules, construction, Bishop", kDrowned, 3, 0, 1, 1, 0, 2e-4},
      {"SL274 rules, construction, Bishop, total stress", kDrowned, 3, 0, 1, 1, 1, 2e-4},
      {"SL274 rules, construction, Janbu", kDrowned, 3, 0, 1, 2, 0, 5e-3},
      {"2013 dike rules, construction, Bishop", kDrowned, 1, 1, 1, 1, 0, 2e-4},
      {"general rules, seepage force, ordinary", kSeepingWithForce, 0, 0, 0, 0, 0, 2e-4},
      {"general rules, seepage force, Bishop", kSeepingWithForce, 0, 0, 0, 1, 0, 1e-3},
      {"building slope rules 2002, seeping", kSeeping, 5, 0, 0, 0, 0, 2e-4},
      {"waste dump rules, seeping", kSeeping, 8, 0, 0, 0, 0, 2e-4},
      {"2013 dike rules, seeping", kSeeping, 1, 1, 0, 0, 0, 2e-4},
      {"SL274 rules, seeping", kSeeping, 3, 0, 0, 0, 0, 2e-4},
      {"SL274 rules, construction, seeping", kSeeping, 3, 0, 1, 0, 0, 2e-4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
    if (c.scene == kSeeping || c.scene == kSeepingWithForce || c.scene == kSeepingDrawnDown) {
      d = slipcal_calc_test::SeepingSlope(c.scene == kSeepingWithForce);
      for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fBaoHeZhongDu = 21.0f;
    } else if (c.scene == kDrowned || c.scene == kDrawnDown) {
      DrownTo(d, 16.0f);
      d.m_bBuKaoLvShenTouLi = 1;
    } else if (c.scene == kSoakingIn) {
      // The water outside at 5 m, the line in the bank falling to 0 m 10 m in.
      DrownTo(d, 5.0f);
      d.m_bBuKaoLvShenTouLi = 1;
      d.m_nShuiXianShu = 3;
      d.m_ShuiXian[0].m_fDx = 100;
      d.m_ShuiXian[1].m_fDx = 10, d.m_ShuiXian[1].m_fDy = -5;
      d.m_ShuiXian[2].m_fDx = 100, d.m_ShuiXian[2].m_fDy = 0;
    } else {
      Flood(d, -100.0f);
      d.m_fPoWaiShuiWei = -100.0f;
      d.m_PoXian[0].m_nChaoZaiShu = 1;
      CWDChaoZai& q = d.m_PoXian[0].m_ChaoZai[0];
      q.m_fJuLi = 8, q.m_fKuanDu = 6, q.m_fQ1 = q.m_fQ2 = 30, q.m_fJiaoDu = 240;
      d.m_nLieDu = 2;
    }
    d.m_nGuiFanBan[1] = d.m_nGuiFanBan[5] = c.edition;
    SetRun(d, {.code = c.code, .period = c.period, .method = c.method, .chosen = c.total});
    if (c.period == 2) {
      d.m_nShuiXianQianShu = 1;
      d.m_fShuiXianQianX0 = -100;
      d.m_fShuiXianQianY0 = c.scene == kDrawnDown || c.scene == kSeepingDrawnDown ? 20.0f
                             : c.scene == kSoakingIn                          ? 8.0f
                                                                              : -100.0f;
      d.m_ShuiXianQian[0].m_fDx = 400, d.m_ShuiXianQian[0].m_fDy = 0;
      if (c.scene == kSoakingIn) {
        // Before it, the flood at 8 m had soaked in no further: its line falls to -2 m.
        d.m_nShuiXianQianShu = 3;
        d.m_ShuiXianQian[0].m_fDx = 100;
        d.m_ShuiXianQian[1].m_fDx = 10, d.m_ShuiXianQian[1].m_fDy = -10;
        d.m_ShuiXianQian[2].m_fDx = 100, d.m_ShuiXianQian[2].m_fDy = 0;
      }
    }
    CTiaoFenFa_DengHou e(Afresh(d));
    e.m_nMethod = c.method, e.m_fTuTiaoKuan = 1.0f;
    const float K = FactorByTheBook(e, 5, 25, 27);
    ASSERT_TRUE(e.Cal_TiaoJianLi(K));
    ASSERT_GT(e.m_vecTuTiao.size(), 30u);
    double shear = 0.0;
    for (const CHuaMianDuan& q : e.m_vecTuTiao) {
      shear += q.m_fT * K;
      EXPECT_GE(q.m_fN, q.m_fU);
    }
    EXPECT_NEAR(shear, e.m_fTuKangLi, c.tolerance * e.m_fTuKangLi);
  }
}

namespace {
// The drowned slope of the drawdown cases below, under dike and dam code
// `code` (of `edition`) by `method`, drawn down by total stress from the
// still level `before` to `after`; `twin` gives it dry at its buoyant unit
// weight under the same options.
CSlipcalData_DengHou DrawnDownBy(int code, int edition, int period, int total, int method, float after,
                                 float before, bool twin = false) {
  CSlipcalData_DengHou d = twin ? Homogeneous(20, 10, 11, 10, 25) : DrownedSlope(after);
  if (twin) {
    Flood(d, -100.0f);
    d.m_fPoWaiShuiWei = -100.0f;
    before = -100.0f;
  }
  SetRun(d, {.code = code, .edition = edition, .period = period, .method = method, .chosen = total});
  d.m_nShuiXianQianShu = 1, d.m_fShuiXianQianX0 = -100, d.m_fShuiXianQianY0 = before;
  d.m_ShuiXianQian[0].m_fDx = 400, d.m_ShuiXianQian[0].m_fDy = 0;
  d.m_bPrepared = 0;
  d.Prepare();
  return d;
}
}  // namespace

// A drawdown by total stress under the SL274 rules and their kin stands the
// base on the state before it. The still water standing on the ground before
// the drawdown loads the soil's pore water as much as the soil and adds no
// strength: held in the weight before, and its push in the horizontal loads
// before, beside a base water that stops at the ground, it gave the slope the
// strength of that water's depth alone. Drawn down to 16 m, over the whole
// slope, Bishop's factor went 2.157 with the level held, 3.493 from 20 m and
// 6.831 from 30 m; drawn down to 4 m, 1.948 from 10 m, where the soil first
// stands wholly under the water, 2.346 from 12 m and 3.952 from 20 m.
TEST(DamRules, DrawdownByTotalStressTakesNoStrengthFromTheWaterOverTheGroundBefore) {
  struct Code {
    int code, edition;
  };
  for (const Code c : {Code{3, 0}, Code{1, 1}, Code{6, 0}, Code{7, 0}}) {
    for (const int method : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "code " << c.code << " edition " << c.edition << ", method " << method);
      auto factor = [&](float after, float before) {
        CSlipcalData_DengHou d = DrawnDownBy(c.code, c.edition, 2, 1, method, after, before);
        EXPECT_TRUE(d.NeedDrawdownWaterLine());
        return CircleFactor(d, method);
      };
      const float held = factor(16.0f, 16.0f);
      for (const float before : {17.0f, 20.0f, 30.0f}) EXPECT_NEAR(factor(16.0f, before), held, 1e-4f * held) << before;
      const float drowned = factor(4.0f, 10.0f);
      for (const float before : {12.0f, 20.0f, 30.0f}) EXPECT_NEAR(factor(4.0f, before), drowned, 1e-4f * drowned) << before;
      // The water before the drawdown still takes the soil's strength where it
      // stood in it: the drawdown lowers the factor.
      EXPECT_LT(drowned, 0.9f * factor(4.0f, 4.0f));
    }
  }
}

// Bishop's side forces in the slice query, each slice's horizontal balance on
// its record's normal, shear and pore force, close at the far end where the
// buoyant twin's do on a slope under still water: under the sea wall rules,
// and after a drawdown by total stress under the SL274 rules that leaves the
// slope drowned. The sea wall record held the whole pore pressure over the
// width beside the buoyant weight the factor's base stands on: 212.72 kN at
// 16 m where the twin's close at -41.62; the drawdown's weight before held the
// water standing over the ground before it: -459.00 kN from 20 m. The shears
// still sum to the factor's resistance.
TEST(SliceForces, BishopsSideForcesUnderStillWaterCloseAsTheBuoyantTwins) {
  struct Case {
    const char* name;
    int code, edition, period, total;
    float after, before;
  };
  const Case cases[] = {
      {"sea wall rules, drowned at 16 m", 4, 0, 0, 0, 16.0f, 16.0f},
      {"sea wall rules, drowned at 40 m", 4, 0, 0, 0, 40.0f, 40.0f},
      {"sea wall rules by total stress, drowned at 16 m", 4, 0, 0, 1, 16.0f, 16.0f},
      {"SL274 rules, drawdown by total stress from 20 m to 16 m", 3, 0, 2, 1, 16.0f, 20.0f},
      {"2013 dike rules, drawdown by total stress from 30 m to 16 m", 1, 1, 2, 1, 16.0f, 30.0f},
  };
  auto farEnd = [](CSlipcalData_DengHou& d, double* shear, float* resistance) {
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 1, e.m_fTuTiaoKuan = 1.0f;
    const float K = FactorByTheBook(e, 5, 25, 27);
    EXPECT_TRUE(e.Cal_TiaoJianLi(K));
    *shear = 0.0;
    for (const CHuaMianDuan& q : e.m_vecTuTiao) {
      *shear += q.m_fT * K;
      EXPECT_GE(q.m_fN, q.m_fU);
    }
    *resistance = e.m_fTuKangLi;
    return e.m_vecTuTiao.empty() ? 0.0f : e.m_vecTuTiao.back().m_fE2;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSlipcalData_DengHou wet = DrawnDownBy(c.code, c.edition, c.period, c.total, 1, c.after, c.before);
    CSlipcalData_DengHou twin = DrawnDownBy(c.code, c.edition, c.period, c.total, 1, c.after, c.before, true);
    double shear = 0.0, twinShear = 0.0;
    float resistance = 0.0f, twinResistance = 0.0f;
    const float wetEnd = farEnd(wet, &shear, &resistance);
    const float twinEnd = farEnd(twin, &twinShear, &twinResistance);
    ASSERT_NEAR(twinEnd, -41.62f, 0.05f);
    EXPECT_NEAR(wetEnd, twinEnd, 0.5f);
    EXPECT_NEAR(shear, resistance, 2e-4 * resistance);
  }
}

// Under the sea wall rules Bishop's side forces stand on the record's pore
// force, the pressure in excess of the outside level that the factor's base
// takes off its weight, whether the soil's water stands at that level or
// flows down to it: as the outside level falls by a millimetre or a
// centimetre the far end moves as little as the factor does. Where the line
// in the soil met the outside level at the toe the record took that excess,
// elsewhere the whole pressure: a drowned slope's far end stepped from
// -41.61 kN to 212.82 kN as the outside level fell from 0.5 mm to 1 mm under
// the water in the soil.
TEST(SliceForces, SeaWallSideForcesFollowTheOutsideLevelWithoutAStep) {
  struct Case {
    const char* name;
    bool flowing;
    float level;
  };
  const Case cases[] = {
      {"drowned at 16 m", false, 16.0f},
      {"flowing down the slope to still water 2 m deep", true, 2.0f},
  };
  auto farEnd = [](const Case& c, float below) {
    CSlipcalData_DengHou d = c.flowing ? slipcal_calc_test::SeepingSlope(false) : DrownedSlope(c.level);
    if (c.flowing) {
      // A metre under the face, meeting the still water where the ground begins.
      d.m_nShuiXianShu = 3;
      d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = c.level;
      d.m_ShuiXian[0].m_fDx = 106, d.m_ShuiXian[0].m_fDy = 0;
      d.m_ShuiXian[1].m_fDx = 14, d.m_ShuiXian[1].m_fDy = 7;
      d.m_ShuiXian[2].m_fDx = 300, d.m_ShuiXian[2].m_fDy = 0;
      d.m_bWaiCeJingShuiYa = 1;
    }
    d.m_fPoWaiShuiWei = c.level - below;
    SetRun(d, {.code = 4, .method = 1});
    CTiaoFenFa_DengHou e(Afresh(d));
    e.m_nMethod = 1, e.m_fTuTiaoKuan = 1.0f;
    const float K = FactorByTheBook(e, 5, 25, 27);
    EXPECT_TRUE(e.Cal_TiaoJianLi(K));
    double shear = 0.0;
    for (const CHuaMianDuan& q : e.m_vecTuTiao) shear += q.m_fT * K;
    EXPECT_NEAR(shear, e.m_fTuKangLi, 2e-3 * e.m_fTuKangLi) << below;
    return e.m_vecTuTiao.empty() ? 0.0f : e.m_vecTuTiao.back().m_fE2;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float at = farEnd(c, 0.0f);
    for (const float below : {0.0005f, 0.001f, 0.01f}) EXPECT_NEAR(farEnd(c, below), at, 0.5f) << below;
  }
}

// In a drawdown by total stress under the older dike rules and code 2 the
// ordinary method's row shows the pore pressure its normal stands on, that of
// the still water standing on the ground shed with its weight. The slice
// query's pore force is that pressure over the base, so that the query and
// the row show one water: the record held the whole pressure's force, 150.25
// kN on a slice under 16 m of water whose row shows 1.68 kPa.
TEST(DamRules, DrawdownByTotalStressQueryHoldsThePoreForceTheOrdinaryRowShows) {
  for (const int code : {1, 2}) {
    for (const float level : {3.0f, 16.0f, 40.0f}) {
      SCOPED_TRACE(testing::Message() << "code " << code << ", level " << level);
      CSlipcalData_DengHou d = DrownedInStillWater(level, {.code = code, .period = 2, .method = 0});
      ASSERT_EQ(d.m_bZongYingLi, 1);
      CTiaoFenFa_DengHou e(Afresh(d));
      e.m_nMethod = 0, e.m_fTuTiaoKuan = 1.0f;
      std::string text;
      const float K = FactorByTheBook(e, 5, 25, 27, &text);
      std::istringstream book(text);
      ASSERT_TRUE(e.Cal_TiaoJianLi(K));
      std::vector<double> pores;
      for (std::string line; std::getline(book, line);) {
        const std::vector<double> v = RowNumbers(line);
        // x1 x2 α l c φ W pore F hw Hm Vy sliding resisting Fs Fv
        if (v.size() == 16u) pores.push_back(v[7]);
      }
      ASSERT_EQ(pores.size(), e.m_vecTuTiao.size());
      int wet = 0;
      for (size_t i = 0; i < pores.size(); ++i) {
        float a = 0.0f, l = 0.0f;
        e.SliceBase(i, &a, &l);
        const CHuaMianDuan& q = e.m_vecTuTiao[i];
        EXPECT_NEAR(q.m_fU, pores[i] * l, 0.006 * l) << "slice " << i;
        EXPECT_GE(q.m_fN, q.m_fU);
        if (e.m_vecTiao[i].Sy > 1.0f) ++wet;
      }
      EXPECT_GE(wet, level > 10.0f ? 20 : 1);
    }
  }
}

// Under the dike and dam rules' steady forms Janbu's side forces drive every
// slice with water at its base as the factor's pass does: the line a
// millimetre below the outside level, or a millimetre above it with the water
// over the ground, moves no rule off its factor at the level, which is the
// general rules' own on the same water.
TEST(DamRules, JanbuStandsAtItsFactorWithTheLineAMillimetreOffTheOutsideLevel) {
  auto factor = [](int code, int period, int rule, float line) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fBaoHeZhongDu = 21.0f;
    Flood(d, line);
    d.m_bWaiCeJingShuiYa = 1, d.m_fPoWaiShuiWei = 4.0f;
    d.m_nGuiFan = code, d.m_nGongQi = period, d.m_bZongYingLi = 0;
    d.m_nJanbuTiaoJianLi = rule;
    d.m_bPrepared = 0;
    d.Prepare();
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 2;
    e.m_fTuTiaoKuan = 1.0f;
    return e.Get_K(5, 25, 27);
  };
  for (const int rule : {0, 1, 2}) {
    const float general = factor(0, 0, rule, 4.0f);
    ASSERT_LT(general, kNoResult);
    for (const auto& [code, period] : {std::pair{3, 0}, std::pair{4, 0}, std::pair{3, 2}}) {
      for (const float off : {-0.0011f, -0.0009f, 0.0f, 0.0005f, 0.0011f, 0.002f}) {
        SCOPED_TRACE(testing::Message() << "rule " << rule << " code " << code << " period " << period << " line off "
                                        << off);
        EXPECT_NEAR(factor(code, period, rule, 4.0f + off), general, 5e-4 * general);
      }
    }
  }
}

// A slice a little wider than a tenth of the slices took its shear from its
// own arm, a hair narrower its wider neighbour's rate: the crest's buoyant
// twin by rule 1 stood 2.305 with a 52 mm sliver and 2.137 with a 50 mm one,
// drowned by total stress 5.56 and 3.55. Across the band from one to two
// tenths the shear goes over from the one to the other, so that no rule steps
// at the tenth, and the twin's factor moves on smoothly through the band.
TEST(JanbuCircle, SliverGoesOverToItsOwnArmWithoutAStepAtATenthOfTheWidth) {
  const float steep = std::sqrt(650.0f);
  // The sliver at the crest is twice the level's depth below it wide.
  auto at = [&](bool wet, int total, int rule, float level) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
    if (wet)
      DrownTo(d, level);
    else
      d = BuoyantBelow(d, level, 11.0f);
    SetRun(d, {.method = 2, .rule = rule, .chosen = total});
    d.m_bBuKaoLvShenTouLi = 1;
    return CircleFactor(d, 2, 0.5f, {5, 25, steep});
  };
  const struct {
    const char* name;
    bool wet;
    int total;
  } crests[] = {{"a layer boundary", false, 0}, {"still water, effective stress", true, 0},
                {"still water, total stress", true, 1}};
  for (const auto& c : crests) {
    for (const int rule : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << c.name << ", rule " << rule);
      const float narrower = at(c.wet, c.total, rule, 9.975f), wider = at(c.wet, c.total, rule, 9.974f);
      ASSERT_TRUE(IsResult(narrower) && IsResult(wider)) << narrower << " " << wider;
      EXPECT_NEAR(wider, narrower, 2e-3f * narrower);
    }
  }
  float last = at(false, 0, 1, 9.95f);
  for (int k = 1; k <= 25; ++k) {
    const float level = 9.95f + 0.001f * float(k);
    SCOPED_TRACE(level);
    const float K = at(false, 0, 1, level);
    EXPECT_NEAR(K, last, 0.01f * last);
    last = K;
  }
}

// The outside level is a number on a slope that holds no water: under the
// drawdown by total stresses it presses on no base, so Janbu's factor, whose
// normal sheds only the pore pressure above that level, stands whatever the
// level entered, as Bishop's does. It rose by two thirds from no level to 8 m.
TEST(DamRules, JanbuDrawdownOnADrySlopeStandsWhateverTheOutsideLevel) {
  struct Case {
    int code, edition, rule;
    float width;
  } cases[] = {{3, 0, 0, 0.25f}, {1, 1, 0, 0.25f}, {6, 0, 0, 0.25f}, {7, 0, 0, 0.5f},
               // The marching rules on slices on which they settle at every
               // level: narrower, the second finds no factor, level or none,
               // and on half-metre slices the arc's cut at a 5 m level moves
               // the first by 9 %, as a boundary of the same soil there does.
               {3, 0, 1, 0.8f}, {3, 0, 2, 0.8f}, {1, 1, 1, 0.8f}, {6, 0, 2, 0.8f}, {7, 0, 1, 0.8f}};
  for (const Case& k : cases) {
    auto factor = [&](float outside, int method) {
      CSlipcalData_DengHou d = Homogeneous(20, 10, 21, 10, 25);
      Flood(d, -100.0f);
      d.m_bWaiCeJingShuiYa = 1, d.m_fPoWaiShuiWei = outside;
      d.m_bBuKaoLvShenTouLi = 1;
      SetRun(d, {.code = k.code, .edition = k.edition, .period = 2, .method = method, .rule = k.rule, .chosen = 1});
      d.m_nShuiXianQianShu = 1, d.m_fShuiXianQianX0 = -100, d.m_fShuiXianQianY0 = -100;
      d.m_ShuiXianQian[0].m_fDx = 400, d.m_ShuiXianQian[0].m_fDy = 0;
      return CircleFactor(d, method, k.width);
    };
    const float none = factor(-100.0f, 2), bishop = factor(-100.0f, 1);
    ASSERT_GT(none, 1.0f) << "code " << k.code << " rule " << k.rule;
    ASSERT_LT(none, 1.1f * bishop) << "code " << k.code << " rule " << k.rule;
    for (const float outside : {0.0f, 2.0f, 5.0f, 8.0f}) {
      SCOPED_TRACE(testing::Message() << "code " << k.code << " rule " << k.rule << ", outside at " << outside);
      EXPECT_NEAR(factor(outside, 1), bishop, 0.0005f * bishop);
      EXPECT_NEAR(factor(outside, 2), none, 0.0005f * none);
    }
  }
}

// Janbu's marching rules on a slope whose soil water stands at the level of
// the pool in front of it, and as that line rises behind the water's edge:
// the water below the level is still in the soil as it is outside, and makes
// only its buoyancy, so at the level each rule stands at the slope dry with
// the soil below the level at its buoyant unit weight, and a line rising off
// the level moves the factor smoothly. Where the soil's pore water pushed in
// the side forces at a third of each side's height, the two rules stood up to
// 1.2 % above the twin, and whether the slice behind the water's edge held a
// rounding's film of water on its ground moved them by 0.18 % between rises a
// fifth of a millimetre apart.
TEST(OutsideWater, JanbuMarchesStandAtTheTwinAndRiseSmoothlyBehindTheWatersEdge) {
  auto factor = [](int rule, float rise, float xc, float yc, float r, bool twin) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 25);
    if (twin) {
      d = BuoyantBelow(d, 5.0f, 10.0f);
    } else {
      d.m_bKaoLvShui = 1, d.m_bZongYingLi = 0, d.m_bShenTouKongXiShuiYa = 0, d.m_bBuKaoLvShenTouLi = 1;
      d.m_bWaiCeJingShuiYa = 1;
      slipcal_calc_test::WaterLineRisenAtTheToe(d, 5.0f, rise);
    }
    d.m_nGuiFan = 0, d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuFangFa = 2;
    d.m_nJanbuTiaoJianLi = rule, d.m_bJanbuJianHua = 0;
    d.m_bPrepared = 0;
    d.Prepare();
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 2;
    e.m_fTuTiaoKuan = 1.0f;
    return e.Get_K(xc, yc, r);
  };
  struct Circle {
    float xc, yc, r;
  } const circles[] = {{5, 25, 27}, {8, 24, 26}, {-2, 25, 25.08f}, {14, 32, 32.5f}};
  const float rises[] = {0.00005f, 0.0004f, 0.0006f, 0.001f, 0.01f};
  for (const Circle& c : circles)
    for (const int rule : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "circle (" << c.xc << ", " << c.yc << ", " << c.r << "), rule " << rule);
      const float twin = factor(rule, 0.0f, c.xc, c.yc, c.r, true);
      ASSERT_LT(twin, kNoResult);
      EXPECT_NEAR(factor(rule, 0.0f, c.xc, c.yc, c.r, false), twin, 3e-4f * twin) << "the line at the level";
      float before = factor(rule, rises[0], c.xc, c.yc, c.r, false);
      for (size_t i = 1; i < std::size(rises); ++i) {
        const float K = factor(rule, rises[i], c.xc, c.yc, c.r, false);
        EXPECT_NEAR(K, before, (2e-4f + 0.1f * (rises[i] - rises[i - 1])) * before) << "risen " << rises[i] << " m";
        before = K;
      }
    }
}

// The dike and dam rules with the pool 2 m over the toe and the soil's line
// level with it up to 8 m, raised there over a centimetre: that step leaves a
// slice a centimetre wide behind the water's edge. Each of Janbu's rules gives
// a factor and moves smoothly as the line rises, as Bishop's does. With the
// sliver's own arm the plain rule stepped 0.5 % in the first millimetre
// (0.77357 to 0.77745, Bishop 0.74796 to 0.74788) and the thrust-line rule gave
// no factor at 1 mm and 1 cm.
TEST(DamRules, EveryJanbuRuleRisesSmoothlyWithTheLineStepBehindTheWatersEdge) {
  auto factor = [](int code, int edition, int period, int rule, float rise, int method = 2) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fC_Shui = 2.0f, l->m_fFai_Shui = 10.0f;
    Flood(d, 2.0f);
    d.m_nShuiXianShu = 3;
    d.m_ShuiXian[0].m_fDx = 108, d.m_ShuiXian[0].m_fDy = 0;
    d.m_ShuiXian[1].m_fDx = 0.01f, d.m_ShuiXian[1].m_fDy = rise;
    d.m_ShuiXian[2].m_fDx = 400, d.m_ShuiXian[2].m_fDy = 0;
    d.m_bWaiCeJingShuiYa = 1, d.m_fPoWaiShuiWei = 2;
    SetRun(d, {.code = code, .edition = edition, .period = period, .method = method, .rule = rule, .total = 0});
    return CircleFactor(d, method);
  };
  struct Case {
    int code, edition, period;
  } const cases[] = {{1, 1, 0}, {3, 0, 0}, {4, 0, 0}, {3, 0, 2}};
  const float rises[] = {0.00005f, 0.001f, 0.01f, 0.1f};
  // The rising line is a real change of the water: each rule moves with it as
  // Bishop's does (1 % over the last 9 cm), never by a step of its own.
  for (const Case& c : cases)
    for (const int rule : {0, 1}) {
      float before = factor(c.code, c.edition, c.period, rule, rises[0]);
      float bishopBefore = factor(c.code, c.edition, c.period, 0, rises[0], 1);
      ASSERT_LT(before, kNoResult);
      for (size_t i = 1; i < std::size(rises); ++i) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " edition " << c.edition << " period " << c.period
                                        << " rule " << rule << ", the line " << rises[i] << " m above the level");
        const float K = factor(c.code, c.edition, c.period, rule, rises[i]);
        const float bishop = factor(c.code, c.edition, c.period, 0, rises[i], 1);
        EXPECT_NEAR(K / before, bishop / bishopBefore, 2e-4f + 0.1f * (rises[i] - rises[i - 1]));
        before = K, bishopBefore = bishop;
      }
    }
}

// The same slope by total stress: the soil's water below the level of the
// pool is as still as the pool's, and in a soil whose strength does not rest
// on its normal (phi 0) it makes nothing but its buoyancy, so each rule stands
// at the slope dry with the soil below the level at its buoyant unit weight;
// with friction the factor moves smoothly as the line rises off the level.
// Where the slices kept that water's push in their side forces at a third of
// each side's height, the plain rule stood 1.3 % below the twin and the
// marching rules 0.2 to 0.7 % above it, and the slice behind the water's edge
// switched between buoyant and saturated with a rounding's film of water on
// its ground: 0.17 % between rises a fifth of a millimetre apart.
TEST(OutsideWater, JanbuByTotalStressTakesTheSoilsStillWaterAsItsBuoyancy) {
  auto factor = [](int method, int rule, float phi, float rise, float xc, float yc, float r, bool twin) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, phi);
    if (twin) {
      d = BuoyantBelow(d, 5.0f, 10.0f);
    } else {
      d.m_bKaoLvShui = 1, d.m_bZongYingLi = 1, d.m_bShenTouKongXiShuiYa = 0, d.m_bBuKaoLvShenTouLi = 1;
      d.m_bWaiCeJingShuiYa = 1;
      slipcal_calc_test::WaterLineRisenAtTheToe(d, 5.0f, rise);
    }
    d.m_nGuiFan = 0, d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuFangFa = method;
    d.m_nJanbuTiaoJianLi = rule, d.m_bJanbuJianHua = 0;
    return CircleFactor(d, method, 1.0f, {xc, yc, r});
  };
  const Circle circles[] = {{5, 25, 27}, {8, 24, 26}, {-2, 25, 25.08f}, {14, 32, 32.5f}};
  struct Method {
    int method, rule;
  } const methods[] = {{1, 0}, {2, 0}, {2, 1}, {2, 2}};
  const float rises[] = {0.00005f, 0.0004f, 0.0006f, 0.001f, 0.01f};
  for (const Circle& c : circles)
    for (const Method& m : methods) {
      SCOPED_TRACE(testing::Message() << "circle (" << c.xc << ", " << c.yc << ", " << c.r << "), method "
                                      << m.method << " rule " << m.rule);
      const float twin = factor(m.method, m.rule, 0.0f, 0.0f, c.xc, c.yc, c.r, true);
      ASSERT_LT(twin, kNoResult);
      EXPECT_NEAR(factor(m.method, m.rule, 0.0f, 0.0f, c.xc, c.yc, c.r, false), twin, 3e-4f * twin)
          << "phi 0, the line at the level";
      float before = factor(m.method, m.rule, 25.0f, rises[0], c.xc, c.yc, c.r, false);
      ASSERT_LT(before, kNoResult);
      for (size_t i = 1; i < std::size(rises); ++i) {
        const float K = factor(m.method, m.rule, 25.0f, rises[i], c.xc, c.yc, c.r, false);
        EXPECT_NEAR(K, before, (5e-4f + 0.1f * (rises[i] - rises[i - 1])) * before) << "risen " << rises[i] << " m";
        before = K;
      }
    }
}

// Under the rules that weigh the soil buoyant below the outside level (code 3
// and the codes worked as code 3, and the 2013 dike code) the construction
// period's pass drives every slice by its weight less the still water below
// that level, as the steady period does, and by total stress it stands the
// base on the same forms too but for the pore pressure in excess of the level.
// Each of Janbu's rules drives its side forces so: as the line rises behind the
// water's edge of a slope drowned to the level of its soil water, each moves
// with Bishop's, and by total stress it stands with the steady period's as
// Bishop's does. Driven by their whole weight below the level, the slices of
// the two marching rules stood them 3.9 % lower a millimetre above the level
// than at it, where Bishop's and the plain rule moved 0.01 %.
TEST(DamRules, JanbuInTheConstructionPeriodUnderTheBuoyantFormsMovesWithBishop) {
  auto factor = [](int code, int edition, int period, int total, int method, int rule, float rise, float xc, float yc,
                   float r) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 25);
    d.m_bKaoLvShui = 1, d.m_bShenTouKongXiShuiYa = 0, d.m_bBuKaoLvShenTouLi = 1;
    slipcal_calc_test::WaterLineRisenAtTheToe(d, 5.0f, rise);
    SetRun(d, {.code = code, .edition = edition, .period = period, .method = method, .rule = rule, .chosen = total});
    d.m_bWaiCeJingShuiYa = 1;
    return CircleFactor(d, method, 1.0f, {xc, yc, r});
  };
  struct Case {
    int code, edition, total;
  } const cases[] = {{3, 0, 0}, {3, 0, 1}, {6, 0, 0}, {1, 1, 1}};
  const Circle circles[] = {{5, 25, 27}, {-2, 25, 25.08f}};
  const float rises[] = {0.00005f, 0.001f, 0.002f, 0.01f};
  for (const Case& k : cases)
    for (const Circle& c : circles) {
      float bishop[std::size(rises)], steadyBishop[std::size(rises)];
      for (size_t i = 0; i < std::size(rises); ++i) {
        bishop[i] = factor(k.code, k.edition, 1, k.total, 1, 0, rises[i], c.xc, c.yc, c.r);
        steadyBishop[i] = factor(k.code, k.edition, 0, k.total, 1, 0, rises[i], c.xc, c.yc, c.r);
      }
      for (const int rule : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "code " << k.code << " edition " << k.edition << (k.total ? " TS" : " ES")
                                        << ", circle (" << c.xc << ", " << c.yc << ", " << c.r << "), rule " << rule);
        float K[std::size(rises)];
        for (size_t i = 0; i < std::size(rises); ++i) {
          K[i] = factor(k.code, k.edition, 1, k.total, 2, rule, rises[i], c.xc, c.yc, c.r);
          ASSERT_LT(K[i], kNoResult) << "risen " << rises[i] << " m";
        }
        for (size_t i = 1; i < std::size(rises); ++i)
          EXPECT_NEAR(K[i] / K[i - 1], bishop[i] / bishop[i - 1], 1e-3f) << "risen " << rises[i] << " m";
        if (!k.total) continue;
        for (size_t i = 0; i < std::size(rises); ++i) {
          const float steady = factor(k.code, k.edition, 0, k.total, 2, rule, rises[i], c.xc, c.yc, c.r);
          EXPECT_NEAR(K[i] / steady, bishop[i] / steadyBishop[i], 5e-4f) << "the steady period, risen " << rises[i] << " m";
        }
      }
    }
}
