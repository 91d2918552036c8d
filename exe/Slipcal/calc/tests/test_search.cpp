// Critical-surface searches: as good as a fine grid of trial surfaces, stopped
// from another thread, refused or empty with their own answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <vector>
#include <string>

#include "calc/plane_engine.h"
#include "calc_fixture.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"

namespace {
// A listed surface as the search's readers take it: made from its points on
// the item as it stands.
slipcal::CHuaMian_ZheXian Made(const slipcal::CHuaMianSouSuo_SuiJi& search, const slipcal::HuaMianJiLu& r) {
  slipcal::CHuaMian_ZheXian h(*search.m_pData);
  h.SetPoints(r.Xs(), r.Ys());
  return h;
}
}  // namespace

using namespace slipcal;
using slipcal_calc_test::GivenPlane;
using slipcal_calc_test::GivenPlaneK;
using slipcal_calc_test::GivenPlaneResult;
using slipcal_calc_test::SolvedBy;
using slipcal_calc_test::Homogeneous;
using slipcal_calc_test::FinerGrids;
using slipcal_calc_test::FinerGridsAround;
using slipcal_calc_test::PairSearch;
using slipcal_calc_test::GivenCentreSearch;
using slipcal_calc_test::AutomaticSearch;
using slipcal_calc_test::GridSearch;
using slipcal_calc_test::OnItem;

namespace {

// The automatic search of a uniform slope by Bishop's method, slices of a metre,
// on one thread so that its labels come in the grid's own order.
CircleSearchResult BishopAutomaticSearch(CSlipcalData_DengHou& d) {
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 1;
  e.m_fTuTiaoKuan = 1.0f;
  e.m_nSearchThreads = 1;
  return AutomaticSearch(e, 1.0f, 0.5f, nullptr, nullptr);
}

// The 2:1 homogeneous slope whose polyline searches leave between x -3 and 2
// and come back in between 16 and 30, on 1 m slices.
CSlipcalData_DengHou SlopeWithExitAndEntryLines() {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CWDZheXianSouSuo& s = d.m_ZheXianSouSuo;
  s.m_bChuRuKouXian = 1, s.m_fChuKouX0 = -3, s.m_fChuKouX1 = 2, s.m_fRuKouX0 = 16, s.m_fRuKouX1 = 30;
  d.m_fTuTiaoKuan = 1.0f;
  return d;
}
// The program's centre-range search (target 1) over centres 0..8 by 18..28 m
// in steps of 1 m, Bishop's method. The engineer declines the finer grids
// unless a test lets them run.
CSlipcalData_DengHou CentreRangeItem() {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 1, d.m_nYuanHuFangFa = 1;
  d.m_fSouXMin = 0, d.m_fSouXMax = 8, d.m_fSouYMin = 18, d.m_fSouYMax = 28;
  d.m_fYuanXinBuChang = 1, d.m_fBanJingBuChang = 0.5f;
  return d;
}
bool Declined(float, const YuanHuJiLu&) { return false; }
}  // namespace

TEST(CircleSearch, FindsASurfaceNoWorseThanAFineGrid) {
  CSlipcalData_DengHou d = CentreRangeItem();
  long tried = 0;
  CalcOutcome out;
  // The finer grids run, as when the engineer agrees.
  g_AskReduceStep = nullptr;
  ASSERT_EQ(RunObserved(&d, nullptr, nullptr, [&](long t, long, float) { tried = t; }, &out), 1) << out.message;
  ASSERT_EQ(out.status, SearchStatus::Found) << out.message;
  // A fine grid of trial circles over the same centres.
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 1;
  float grid = kNoSliding;
  for (float x = 0; x <= 8.001f; x += 0.25f)
    for (float y = 18; y <= 28.001f; y += 0.25f)
      for (float r = 15; r <= 32.001f; r += 0.25f) grid = std::min(grid, e.Get_K(x, y, r));
  EXPECT_LE(out.F, grid * 1.005f);
  EXPECT_NEAR(out.F, 1.369f, 0.01f);
  EXPECT_GT(tried, 0);
}

TEST(CircleSearch, StoppedHalfWayReturnsItsBestSoFar) {
  CSlipcalData_DengHou d = CentreRangeItem();
  g_AskReduceStep = Declined;
  CSearchWorker worker;
  CalcOutcome out;
  int code = 0;
  long centres = 0;
  worker.Start([&](const std::atomic<bool>* stop) {
    code = RunObserved(&d, nullptr, stop, [&](long, long, float) {
      // 9 by 11 centres: the stop comes after half of them.
      if (++centres == 99 / 2) worker.Stop();
    }, &out);
  });
  worker.Wait();
  EXPECT_EQ(out.status, SearchStatus::Stopped);
  EXPECT_NE(out.message, "");
  EXPECT_EQ(code, 1);
  EXPECT_TRUE(IsResult(out.F));  // the best of the centres tried
  EXPECT_EQ(centres, 99 / 2);
  // A stop before the first surface: stopped, and no surface.
  std::atomic<bool> now{true};
  CalcOutcome none;
  EXPECT_EQ(RunObserved(&d, nullptr, &now, nullptr, &none), 101);
  EXPECT_EQ(none.status, SearchStatus::Stopped);
  EXPECT_FALSE(IsResult(none.F));
  g_AskReduceStep = nullptr;
}

TEST(CircleSearch, NoValidSurfaceAndRefusedInputSaySo) {
  g_AskReduceStep = Declined;
  CSlipcalData_DengHou d = CentreRangeItem();
  // Centres all inside the ground behind the crest: no circle about them slides.
  d.m_fSouXMin = 25, d.m_fSouXMax = 30, d.m_fSouYMin = 2, d.m_fSouYMax = 8;
  CalcOutcome none;
  EXPECT_EQ(RunObserved(&d, nullptr, nullptr, nullptr, &none), 0);
  EXPECT_EQ(none.status, SearchStatus::NoValidSurface);
  EXPECT_EQ(none.message, "没有找到有效的滑动面");
  EXPECT_FALSE(IsResult(none.F));
  // Each refusal names the value to change.
  const struct {
    void (*mend)(CSlipcalData&);
    const char* text;
  } refusals[] = {{[](CSlipcalData& p) { p.m_fYuanXinBuChang = 0; }, "圆心和半径搜索步长必须大于0"},
                  {[](CSlipcalData& p) { p.m_fBanJingBuChang = -1; }, "圆心和半径搜索步长必须大于0"},
                  {[](CSlipcalData& p) { p.m_fSouXMax = p.m_fSouXMin - 1; }, "圆心搜索范围的下限大于上限"}};
  for (const auto& row : refusals) {
    SCOPED_TRACE(row.text);
    CSlipcalData_DengHou p = CentreRangeItem();
    row.mend(p);
    CalcOutcome out;
    long tried = 0;
    EXPECT_EQ(RunObserved(&p, nullptr, nullptr, [&](long, long, float) { ++tried; }, &out), 0);
    EXPECT_EQ(out.message, row.text);
    EXPECT_FALSE(IsResult(out.F));
    EXPECT_EQ(tried, 0);
  }
  g_AskReduceStep = nullptr;
}

TEST(CircleSearch, RangesIncludeTheirLastValue) {
  g_AskReduceStep = Declined;
  CSlipcalData_DengHou d = CentreRangeItem();
  d.m_fSouXMin = 0, d.m_fSouXMax = 10, d.m_fSouYMin = 20, d.m_fSouYMax = 30;  // 11 x 11 centres
  long centres = 0;
  CalcOutcome out;
  ASSERT_EQ(RunObserved(&d, nullptr, nullptr, [&](long, long, float) { ++centres; }, &out), 1) << out.message;
  EXPECT_EQ(centres, 121);
  const bool lastCorner = std::any_of(out.labels.begin(), out.labels.end(), [](const auto& l) {
    return std::fabs(l.x - 10) < 1e-4f && std::fabs(l.y - 30) < 1e-4f;
  });
  EXPECT_TRUE(lastCorner);
  g_AskReduceStep = nullptr;
}

// A step or range at or below what any structure can have is refused when the
// run reads it, and only then: the item keeps what it stores for surfaces it
// does not search.
struct InputCase {
  const char* name;
  void (*surface)(CSlipcalData&);
  void (*mend)(CSlipcalData&);
  bool refused;
};
void CircleGrid(CSlipcalData& d) { d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 1; }
void CentreGrid(CSlipcalData& d) { d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 0; }
void GivenCircle(CSlipcalData& d) { d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2; }
void GivenCentre(CSlipcalData& d) { d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 3; }
void ExitEntry(CSlipcalData& d) { d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 4; }
void PlaneSearch(CSlipcalData& d) { d.m_nMuBiao = 0, d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 0; }
void PlaneThroughPoint(CSlipcalData& d) { d.m_nMuBiao = 0, d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 1; }
void GivenPlane(CSlipcalData& d) { d.m_nMuBiao = 0, d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 2; }
void Residual(CSlipcalData& d) { d.m_nMuBiao = 1; }
void LocalPolylineSearch(CSlipcalData& d) {
  d.m_nMuBiao = 0, d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 1, d.m_ZheXianSouSuo.m_bJuBuSouSuo = 1;
}
void LocalMovesFromAGivenPolyline(CSlipcalData& d) {
  d.m_nMuBiao = 0, d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0, d.m_ZheXianSouSuo.m_bJuBuSouSuo = 1;
}
class CalcInput : public ::testing::TestWithParam<InputCase> {};
TEST_P(CalcInput, StepsAndRangesTheRunReadsAreRefused) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  GetParam().surface(d);
  EXPECT_EQ(CheckCalcInput(d), "");
  GetParam().mend(d);
  EXPECT_EQ(CheckCalcInput(d) != "", GetParam().refused) << CheckCalcInput(d);
}
void NoDivisor(CSlipcalData& d) { d.m_fAnQuanXiShuChuShu = 0; }
void NoSliceWidth(CSlipcalData& d) { d.m_fTuTiaoKuan = 0; }
void NoCentreStep(CSlipcalData& d) { d.m_fYuanXinBuChang = 0; }
void NoRadiusStep(CSlipcalData& d) { d.m_fBanJingBuChang = -0.5f; }
void NoExitStep(CSlipcalData& d) { d.m_fChuKouBuChang = 0; }
void NoAngleStep(CSlipcalData& d) { d.m_fJiaoBuChang = 0; }
void NoHeightStep(CSlipcalData& d) { d.m_fYBuChang = 0; }
void NoResidualFactor(CSlipcalData& d) { d.m_fShengYuK = 0; }
void CentreRangeReversed(CSlipcalData& d) { d.m_fSouXMin = d.m_fSouXMax + 1; }
void AngleRangeReversed(CSlipcalData& d) { d.m_fJiaoMin = d.m_fJiaoMax + 1; }
void NoSurfacesToFind(CSlipcalData& d) { d.m_ZheXianSouSuo.m_nYouXiaoShu = 0; }
INSTANTIATE_TEST_SUITE_P(
    Cases, CalcInput,
    ::testing::Values(InputCase{"Divisor", CircleGrid, NoDivisor, true},
                      InputCase{"DivisorOfAPlane", GivenPlane, NoDivisor, true},
                      InputCase{"SliceWidth", CircleGrid, NoSliceWidth, true},
                      InputCase{"CentreStep", CircleGrid, NoCentreStep, true},
                      InputCase{"CentreStepOfTheExitSearch", ExitEntry, NoCentreStep, true},
                      InputCase{"CentreStepOfAGivenCircle", GivenCircle, NoCentreStep, false},
                      InputCase{"CentreStepOfAPlane", PlaneSearch, NoCentreStep, false},
                      InputCase{"RadiusStep", CentreGrid, NoRadiusStep, true},
                      InputCase{"RadiusStepOfAGivenCentre", GivenCentre, NoRadiusStep, true},
                      InputCase{"RadiusStepOfAPlane", PlaneSearch, NoRadiusStep, false},
                      InputCase{"ExitStep", ExitEntry, NoExitStep, true},
                      InputCase{"ExitStepOfACentreGrid", CircleGrid, NoExitStep, false},
                      InputCase{"ExitStepOfAPlane", PlaneSearch, NoExitStep, false},
                      InputCase{"AngleStep", PlaneSearch, NoAngleStep, true},
                      InputCase{"AngleStepThroughAPoint", PlaneThroughPoint, NoAngleStep, true},
                      InputCase{"AngleStepOfAGivenPlane", GivenPlane, NoAngleStep, false},
                      InputCase{"AngleStepOfACircle", CircleGrid, NoAngleStep, false},
                      InputCase{"HeightStep", PlaneSearch, NoHeightStep, true},
                      InputCase{"HeightStepThroughAPoint", PlaneThroughPoint, NoHeightStep, false},
                      InputCase{"HeightStepOfAGivenPlane", GivenPlane, NoHeightStep, false},
                      InputCase{"ResidualFactor", Residual, NoResidualFactor, true},
                      InputCase{"CircleStepsOfAResidualForce", Residual, NoCentreStep, false},
                      InputCase{"CentreRange", CircleGrid, CentreRangeReversed, true},
                      InputCase{"CentreRangeOfACentreGrid", CentreGrid, CentreRangeReversed, false},
                      InputCase{"AngleRange", PlaneSearch, AngleRangeReversed, true},
                      InputCase{"AngleRangeOfAGivenPlane", GivenPlane, AngleRangeReversed, false},
                      InputCase{"SurfacesOfALocalPolylineSearch", LocalPolylineSearch, NoSurfacesToFind, true},
                      InputCase{"SurfacesOfLocalMovesFromAGivenPolyline", LocalMovesFromAGivenPolyline,
                                NoSurfacesToFind, false},
                      InputCase{"SurfacesOfACircleGrid", CircleGrid, NoSurfacesToFind, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The planar wedge F = (cH/sin t + W cos t tan phi)/(W sin t), W = gamma H^2 (cot t - cot b)/2.
TEST(PlaneSurface, WedgeByEveryRouteAndItsSearch) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_fTuTiaoKuan = 0.5f;
  CTiaoFenFa_DengHou e(&d);
  const struct {
    float theta, F;
  } rows[] = {{15, 2.2202f}, {18, 2.0919f}, {20, 2.1437f}, {25, 4.6550f}};
  for (const auto& row : rows) {
    EXPECT_NEAR(GivenPlaneK(*e.m_pData, 0, row.theta), row.F, 0.003f * row.F) << row.theta;
    // The same plane as a polyline of the item agrees with the wedge by every method.
    CHuaMian line;
    ASSERT_EQ(PlaneLine(d, 0, row.theta, &line), 1);
    for (int method : {0, 3}) {
      d.m_nZheXianFangFa = method;
      CHuaMian_ZheXian surface(d);
      surface.Bind(e);
      surface.SetPoints(line.xs, line.ys);
      float K = 0, lamda = 0;
      EXPECT_EQ(surface.Calculate(&K, &lamda), 1) << row.theta << " method " << method;
      EXPECT_NEAR(K, row.F, 0.003f * row.F) << row.theta << " method " << method;
    }
  }
  // The program's search through the toe finds the least of those planes.
  d.m_fJiaoMin = 10, d.m_fJiaoMax = 30, d.m_fJiaoBuChang = 1;
  CXiaHuaLi_DengHou plane(&d);
  float angle = -1;
  const float best = plane.SearchJiaoDu(0, &angle);
  EXPECT_FLOAT_EQ(angle, 18.0f);
  EXPECT_NEAR(best, 2.092f, 0.005f);
  // A search by an angle step of nothing is refused, never run.
  d.m_nMuBiao = 0, d.m_nHuaMian = 1, d.m_nZhiXianMuBiao = 1, d.m_fPoLieDianGao = 0, d.m_fJiaoBuChang = 0;
  CalcOutcome out;
  int tried = 0;
  EXPECT_EQ(RunObserved(&d, nullptr, nullptr, [&](long, long, float) { ++tried; }, &out), 0);
  EXPECT_FALSE(out.message.empty());
  EXPECT_EQ(tried, 0);
  d.m_fJiaoBuChang = 1;
  // The straight-line routine called on its own refuses a step it reads and
  // tries nothing; a step it does not read is no fault of its run.
  const struct {
    int target;
    float heightStep, angleStep;
    int code;
  } routine[] = {{0, 0, 1, 0}, {1, 1, 0, 0}, {0, 1, -2, 0}, {1, 0, 1, 1}, {2, 0, 0, 1}};
  for (const auto& c : routine) {
    CSlipcalData_DengHou p = d;
    p.m_nZhiXianMuBiao = c.target, p.m_fPoLieJiao = 18, p.m_fYBuChang = c.heightStep, p.m_fJiaoBuChang = c.angleStep;
    p.m_fJiaoMin = 10, p.m_fJiaoMax = 30;
    CalcOutcome o;
    RunFollow f;
    f.out = &o;
    int n = 0;
    f.progress = [&](long, long, float) { ++n; };
    EXPECT_EQ(JiSuan_ZhiXian_DengHou(&p, nullptr, nullptr, f), c.code) << c.target << " " << o.message;
    if (c.code == 0) {
      EXPECT_EQ(o.status, SearchStatus::InputRefused) << c.target;
      EXPECT_EQ(o.message, "搜索步长必须大于0，范围的下限不能大于上限") << c.target;
      EXPECT_EQ(n, 0) << c.target;
    } else {
      EXPECT_EQ(o.status, SearchStatus::Found) << c.target;
    }
  }
  // Cohesionless: tan phi / tan theta.
  CSlipcalData_DengHou sand = Homogeneous(10, 10, 20, 0, 30);
  CTiaoFenFa_DengHou es(&sand);
  EXPECT_NEAR(GivenPlaneK(*es.m_pData, 0, 26), 1.1837f, 0.003f);
}

// The plane search's heights hold both ends of their range: 0 to 10 by 0.5
// are 21. Its angles go up by the step from the least one and stop short of
// the largest when the range is a whole number of steps: 10 to 80 by 1 are 70
// (10 to 79), by 3 are 24 (10, 13, ..., 79); 80 degrees by 0.05 stop at 1000;
// a largest angle under the least one leaves the least one alone.
TEST(PlaneSurface, SearchAnglesStepUpFromTheLeastOne) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  // A face of 84 degrees: every plane tried through a point on it holds a wedge.
  CSlipcalData_DengHou steep = Homogeneous(1, 10, 20, 10, 20);
  const struct {
    float amax, astep;
    long angles;
    float last;
  } rows[] = {{80, 1, 70, 79}, {80, 3, 24, 79}, {80, 7.5f, 10, 77.5f}, {90, 0.05f, 1000, 59.95f}, {5, 1, 1, 10}};
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "10 to " << row.amax << " by " << row.astep);
    long total = 0, calls = 0;
    d.m_fYBuChang = 0.5f, d.m_fJiaoMin = 10, d.m_fJiaoMax = row.amax, d.m_fJiaoBuChang = row.astep;
    CXiaHuaLi_DengHou plane(&d);
    plane.m_Progress = [&](long, long t, float) { total = t, ++calls; };
    float h = 0, a = 0;
    plane.SearchGaoDu(&h, &a);
    EXPECT_EQ(total, 21 * row.angles);
    EXPECT_EQ(calls, 21 * row.angles);
    // Through one point the curve is over the angles: its last is the last one tried.
    steep.m_fJiaoMin = 10, steep.m_fJiaoMax = row.amax, steep.m_fJiaoBuChang = row.astep;
    CXiaHuaLi_DengHou one(&steep);
    one.SearchJiaoDu(3, &a);
    ASSERT_EQ(one.m_nJiaoDuNum, row.angles);
    EXPECT_NEAR(one.m_fJiaoDu[row.angles - 1], row.last, 1e-3f);
    for (int i = 0; i < one.m_nJiaoDuNum; ++i) EXPECT_LT(one.m_fJiaoDuK[i], kNoSliding) << one.m_fJiaoDu[i];
  }
}

// The heights of a plane search divide the slope's height evenly, as many as
// the step allows: 0 to 10 by 3 are four heights a third of the height apart.
TEST(PlaneSurface, SearchHeightsDivideTheirRangeEvenly) {
  const struct {
    float height, hstep;
    std::vector<float> heights;
  } rows[] = {{10, 3, {0, 10.0f / 3, 20.0f / 3, 10}}, {2, 3, {0}}, {9, 3, {0, 3, 6, 9}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "0 to " << row.height << " by " << row.hstep);
    CSlipcalData_DengHou d = Homogeneous(2 * row.height, row.height, 20, 10, 20);
    d.m_fYBuChang = row.hstep, d.m_fJiaoMin = 20, d.m_fJiaoMax = 40, d.m_fJiaoBuChang = 10;
    CXiaHuaLi_DengHou plane(&d);
    long total = 0;
    plane.m_Progress = [&](long, long t, float) { total = t; };
    float h = 0, a = 0;
    plane.SearchGaoDu(&h, &a);
    EXPECT_EQ(total, static_cast<long>(row.heights.size() * 2));  // angles 20 and 30
    // A height shorter than its step is a height search all the same: its curve is that one height.
    ASSERT_EQ(plane.m_nGaoDuNum + 1, static_cast<int>(row.heights.size()));
    for (size_t i = 0; i < row.heights.size(); ++i) EXPECT_NEAR(plane.m_fGaoDu[i], row.heights[i], 1e-4f) << i;
    // Each height's least factor, the crest's planes (into the air) none.
    for (size_t i = 0; i + 1 < row.heights.size(); ++i) EXPECT_LT(plane.m_fGaoDuK[i], kNoSliding) << i;
  }
}

// A height search keeps every height it tried with its least factor, the
// crest's (where no plane slides) 10001 among them, the least and largest of
// the others, and the angles of its last height with their factors.
TEST(PlaneSurface, HeightSearchKeepsWhatItTried) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_fYBuChang = 2.5f, d.m_fJiaoMin = 10, d.m_fJiaoMax = 30, d.m_fJiaoBuChang = 1;
  CXiaHuaLi_DengHou r(&d);
  float h = -1, a = -1;
  const float F = r.SearchGaoDu(&h, &a);
  ASSERT_EQ(r.m_nGaoDuNum, 4);
  EXPECT_FLOAT_EQ(r.m_fGaoDu[4], 10.0f);
  EXPECT_FLOAT_EQ(r.m_fGaoDuK[4], 10001.0f);
  EXPECT_FLOAT_EQ(r.m_fKMin, F);
  EXPECT_FLOAT_EQ(r.m_fKMax, *std::max_element(r.m_fGaoDuK, r.m_fGaoDuK + 4));
  EXPECT_GT(r.m_fKMax, r.m_fKMin);
  EXPECT_EQ(r.m_nJiaoDuNum, 20);  // 10 to 29 at the crest
  EXPECT_FLOAT_EQ(r.m_fJiaoDuK[19], 10001.0f);
}

// A slope of two faces of 1:2 with a 4 m bench between them at 5 m: toe
// (0, 0), bench (10, 5) to (14, 5), crest (24, 10).
CSlipcalData_DengHou Benched() {
  CSlipcalData_DengHou d = Homogeneous(10, 5, 20, 10, 20);
  d.m_nPoXianShu = 4;
  const float seg[4][2] = {{10, 5}, {4, 0}, {10, 5}, {100, 0}};
  for (int i = 0; i < 4; ++i)
    d.m_PoXian[i].m_fDx = seg[i][0], d.m_PoXian[i].m_fDy = seg[i][1], d.m_PoXian[i].m_nChaoZaiShu = 0;
  d.Prepare();
  return d;
}

// A plane at the bench's height starts where the upper face rises from it; a
// plane that leaves the ground on the bench and enters it again under the
// upper face is closed by the farthest ground it meets, and the soil above it
// on both sides slides. From the toe at tan 0.4 it leaves the bench at 12.5,
// enters the upper face at 20 and ends at the crest level at 25: 6.25 m2 of
// soil below and 1 m2 above, 17.5 m of base under soil (hand calculation).
// A plane that meets no ground ends at the ground's far end.
TEST(PlaneSurface, BenchedSlopeWedgeIsClosedByTheFarthestGround) {
  CSlipcalData_DengHou d = Benched();
  CTiaoFenFa_DengHou e(&d);
  CHuaMian plane;
  ASSERT_EQ(PlaneLine(d, 5, 10, &plane), 1);
  EXPECT_NEAR(plane.xs[0], 14.0f, 1e-4f);
  const float theta = static_cast<float>(std::atan(0.4) * 57.29577951308232);
  ASSERT_EQ(PlaneLine(d, 0, theta, &plane), 1);
  EXPECT_NEAR(plane.xs[1], 25.0f, 1e-3f);
  EXPECT_NEAR(plane.ys[1], 10.0f, 1e-3f);
  // Steeper than the face it meets no ground: it ends 1000 m beyond the last
  // slope point (124), at its own height there.
  EXPECT_EQ(PlaneLine(d, 2, 80, &plane), 0);
  EXPECT_NEAR(plane.xs[1], 1124.0f, 1e-2f);
  EXPECT_NEAR(plane.ys[1], 2 + std::tan(80 / 57.29577951308232) * 1120, 1.0);
  const double ca = 1 / std::sqrt(1.16), sa = 0.4 / std::sqrt(1.16);
  const double W = 7.25 * 20, R = 10 * 17.5 / ca + W * ca * std::tan(20 / 57.29577951308232), T = W * sa;
  {
    const GivenPlaneResult g = GivenPlane(d, 0, theta);
    EXPECT_NEAR(g.K, R / T, 0.002 * R / T);
    EXPECT_NEAR(g.engine->m_fTuXiaHuaLi, T, 0.002 * T);
  }
  // One strip between each two ground breaks under soil, none over the bench's air.
  ASSERT_EQ(PlaneLine(d, 0, theta, &plane), 1);
  const std::vector<CHuaMianDuan> strips = PlaneStrips(e, plane);
  ASSERT_EQ(strips.size(), 4u);
  const float ends[4][2] = {{0, 10}, {10, 12.5f}, {20, 24}, {24, 25}};
  for (size_t i = 0; i < strips.size(); ++i) {
    EXPECT_NEAR(strips[i].m_fBaseX1, ends[i][0], 1e-3f) << i;
    EXPECT_NEAR(strips[i].m_fBaseX2, ends[i][1], 1e-3f) << i;
  }
}

// Culmann's critical height H = 4 c sin b cos phi / (gamma (1 - cos(b - phi))):
// a face of that height stands at a factor of 1 on its most dangerous plane,
// which bisects the face and the friction angle.
TEST(PlaneSurface, CulmannCriticalHeightStandsAtFactorOne) {
  const double kRad = 3.14159265358979 / 180;
  const struct {
    float beta, c, fai;
  } rows[] = {{45, 10, 20}, {60, 15, 25}, {89.9f, 10, 0}};
  for (const auto& row : rows) {
    const double b = row.beta * kRad, f = row.fai * kRad;
    const float H = static_cast<float>(4 * row.c * std::sin(b) * std::cos(f) / (20 * (1 - std::cos(b - f))));
    SCOPED_TRACE("face " + std::to_string(row.beta) + " deg, critical height " + std::to_string(H));
    CSlipcalData_DengHou d = Homogeneous(H / static_cast<float>(std::tan(b)), H, 20, row.c, row.fai);
    d.m_fJiaoMin = 5, d.m_fJiaoMax = row.beta - 0.5f, d.m_fJiaoBuChang = 0.25f;
    CXiaHuaLi_DengHou plane(&d);
    float angle = -1;
    const float F = plane.SearchJiaoDu(0, &angle);
    EXPECT_NEAR(F, 1.0f, 0.005f);
    EXPECT_NEAR(angle, 0.5f * (row.beta + row.fai), 0.76f);
  }
}

TEST(PolylineSearch, NotWorseThanTheBestCircleAsChordsAndStoppable) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CWDZheXianSouSuo& s = d.m_ZheXianSouSuo;
  s.m_bChuRuKouXian = 1, s.m_fChuKouX0 = -2, s.m_fChuKouX1 = 1, s.m_fRuKouX0 = 18, s.m_fRuKouX1 = 28;
  d.m_fTuTiaoKuan = 1.0f;
  CTiaoFenFa_DengHou e(&d);
  e.m_pData->m_nZheXianFangFa = 0;
  const PolylineSearchResult res = SearchPolyline(*e.m_pData, 7, nullptr, nullptr, {8, 100});
  ASSERT_EQ(res.status, SearchStatus::Found) << res.message;
  // Eight random surfaces, each improved locally, are no worse than the critical
  // circle, within the little that a polyline's bases, which take no tension,
  // add where the circle's top slices pull.
  EXPECT_LE(res.F, 1.369f * 1.01f);
  EXPECT_GT(res.F, 1.0f);
  std::atomic<bool> stop{true};
  e.m_pData->m_nZheXianFangFa = 0;
  EXPECT_EQ(SearchPolyline(*e.m_pData, 7, &stop, nullptr, {20, 100}).status, SearchStatus::Stopped);
  s.m_fRuKouX1 = 10;
  e.m_pData->m_nZheXianFangFa = 0;
  EXPECT_EQ(SearchPolyline(*e.m_pData, 7, nullptr, nullptr, {20, 100}).status, SearchStatus::InputRefused);
}

// Every surface the search keeps, random or moved, has its ends on the ground,
// its inner points under it and its inclinations rising to the entry; the
// random ones also start and end in their ranges, their first segment between
// the steepest dip and the slope less the least angle.
TEST(PolylineSearch, EverySurfaceKeepsToTheSearchLimits) {
  struct Case {
    const char* name;
    int method, ranges;
    float minAngle, maxDip;
  };
  const Case cases[] = {{"defaults, Morgenstern-Price", 0, 0, 5, 45},
                        {"defaults, simplified Janbu", 1, 0, 5, 45},
                        {"given ranges, generalised Janbu", 3, 1, 10, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    CWDZheXianSouSuo& s = d.m_ZheXianSouSuo;
    s.m_bJiaoDuXian = 1, s.m_fJiaoDuShang = c.minAngle, s.m_fJiaoDuXia = c.maxDip;
    s.m_bChuRuKouXian = c.ranges, s.m_fChuKouX0 = -3, s.m_fChuKouX1 = 2, s.m_fRuKouX0 = 16, s.m_fRuKouX1 = 30;
    // The interslice rule a polyline item takes.
    d.m_nJanbuTiaoJianLi = 1, d.m_bJanbuJianHua = 1;
    d.m_fTuTiaoKuan = 0.5f;
    CTiaoFenFa_DengHou e(&d);
    e.m_pData->m_nZheXianFangFa = c.method;
    CHuaMianSouSuo_SuiJi search(3);
    search.SetData(*e.m_pData);
    // Without given ranges: exits from -H to the crest, entries from the toe to the profile's end.
    const float x0 = c.ranges ? -3 : -10, x1 = c.ranges ? 2 : 20, e0 = c.ranges ? 16 : 0, e1 = c.ranges ? 30 : 120;
    EXPECT_FLOAT_EQ(search.m_fChuKouX0, x0);
    EXPECT_FLOAT_EQ(search.m_fRuKouX1, e1);
    EXPECT_FLOAT_EQ(search.m_fDuanChangMin, 10.0f / 3);
    float K;
    for (int i = 0; i < 200 && search.m_nSuccess < 40; ++i) search.Step(&K);
    ASSERT_GE(search.m_nSuccess, 10);
    HuaMianJiLu best = search.m_List.front();
    for (const HuaMianJiLu& r : search.m_List)
      if (r.K < best.K) best = r;
    HuaMianJiLu R = best;
    search.m_fStep = Made(search, best).GetSearchStep();
    for (int pass = 0; pass < 30 && search.m_fStep >= 0.001f; ++pass) {
      const HuaMianJiLu before = best;
      const int n = search.LocalSearch(R, best, &K);
      ASSERT_GE(n, 0);
      if (n == 0) search.m_fStep *= 0.5f;
      R = before;
    }
    for (size_t k = 0; k < search.m_List.size(); ++k) {
      const HuaMianJiLu& r = search.m_List[k];
      const CHuaMian_ZheXian h = Made(search, r);
      const size_t last = h.xs.size() - 1;
      EXPECT_NEAR(h.ys[0], d.Get_XsY(h.xs[0], 1), 0.01f);
      EXPECT_NEAR(h.ys[last], d.Get_XsY(h.xs[last], 1), 0.01f);
      const float slope = h.xs[0] > 0.0f && h.xs[0] < 20.0f ? 26.565f : 0.0f;
      const float start = std::atan2(h.ys[1] - h.ys[0], h.xs[1] - h.xs[0]) * 57.29578f;
      EXPECT_LE(start, slope + 0.01f);
      if (k < static_cast<size_t>(search.m_nSuccess)) {  // a random surface
        EXPECT_GE(h.xs[0], x0 - 0.001f);
        EXPECT_LE(h.xs[0], x1 + 0.001f);
        EXPECT_GE(h.xs[last], e0 - 0.001f);
        EXPECT_LE(h.xs[last], e1 + 0.001f);
        EXPECT_GE(start, -c.maxDip - 0.01f);
        EXPECT_LE(start, slope - c.minAngle + 0.01f);
      }
      for (size_t i = 1; i < last; ++i) {
        EXPECT_LT(h.ys[i], d.Get_XsY(h.xs[i], 1));
        EXPECT_LT(h.xs[i - 1], h.xs[i]);
        EXPECT_LE(std::atan2(h.ys[i] - h.ys[i - 1], h.xs[i] - h.xs[i - 1]),
                  std::atan2(h.ys[i + 1] - h.ys[i], h.xs[i + 1] - h.xs[i]) + 0.0001f);
      }
      EXPECT_GE(r.K, 0.00001f);
      EXPECT_LE(r.K, 10.0f);
    }
    // Kinematically sound surfaces of a homogeneous slope come near its critical
    // circle (1.369) and not far under it; simplified Janbu sits below the rigorous methods.
    const float low = c.method == 1 ? 0.85f : 0.97f;
    EXPECT_GT(best.K, 1.369f * low);
    EXPECT_LT(best.K, 1.369f * 1.1f);
  }
}

// The local moves start at a tenth of each segment met that is shorter than the
// step so far (a later 5 m segment leaves the 1 m of a first 10 m one), and at
// 0.1 m where that would be below a centimetre.
TEST(PolylineSearch, FirstStepIsATenthOfASegmentShorterThanTheStepSoFar) {
  const struct {
    std::vector<float> xs, ys;
    float step;
  } rows[] = {{{0, 10, 10.5f}, {0, 0, 0}, 0.05f},
              {{0, 6, 14}, {0, 0, 6}, 0.6f},
              {{0, 10, 15}, {0, 0, 0}, 1.0f},
              {{0, 0.05f, 10}, {0, 0, 0}, 0.1f}};
  for (const auto& row : rows) {
    CHuaMian h;
    h.xs = row.xs, h.ys = row.ys;
    EXPECT_FLOAT_EQ(h.GetSearchStep(), row.step);
  }
}

// The search's drawing: every surface in the colour of its factor's band (the
// largest factor taken at 30 at most), the current and the selected in colour 0
// and the best in colour 1 with their lines to the label point and larger
// factors; the selected drawn once more over the rest with both end lines.
TEST(PolylineSearch, SearchDrawingColoursTheSurfacesByTheirBands) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e(&d);
  e.m_pData->m_nZheXianFangFa = 0;
  CHuaMianSouSuo_SuiJi s;
  s.SetData(*e.m_pData);
  for (float K : {1.0f, 16.0f, 40.0f}) {
    HuaMianJiLu r;
    r.SetPoints({0, 10, 20}, {0, -2, 10});
    r.K = K, r.labelX = 5, r.labelY = 20;
    s.m_List.push_back(r);
  }
  s.m_fMinK = 1, s.m_fMaxK = 40, s.m_nBest = 0, s.m_nCurrent = 2, s.m_nSelected = -1;
  s.m_bShowAll = 1, s.m_bShowAllK = 0;
  auto tally = [](const CBase_SGT& c) {
    std::map<std::pair<int, int>, int> n;  // (type, colour) -> count
    std::vector<float> heights;
    for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext) {
      ++n[{x->m_nType, x->m_nColor}];
      if (x->m_nType == DXF_TEXT) heights.push_back(static_cast<const DxfText*>(x)->m_fHeight);
    }
    return std::make_pair(n, heights);
  };
  CBase_SGT c;
  EXPECT_EQ(s.Draw(&c, 0, 0, 1000), 1);
  EXPECT_FLOAT_EQ(s.m_fMaxK, 30.0f);  // the object keeps the largest factor it coloured by
  auto [n, heights] = tally(c);
  EXPECT_EQ((n[{DXF_LINE, 90}]), 2);  // K 16: band 9 of (16 - 1) 19 / (30 - 1)
  EXPECT_EQ((n[{DXF_LINE, 1}]), 3);   // the best with its label line
  EXPECT_EQ((n[{DXF_LINE, 0}]), 3);   // the current
  EXPECT_EQ((n[{DXF_TEXT, 1}]) + (n[{DXF_TEXT, 0}]), 2);  // only the marked ones' factors
  EXPECT_EQ(heights, (std::vector<float>{1500, 1500}));    // 0.15 H at the scale
  s.m_nSelected = 1, s.m_bShowAll = 0, s.m_bShowAllK = 1;
  CBase_SGT sel;
  s.Draw(&sel, 0, 0, 1000);
  auto [m, h2] = tally(sel);
  EXPECT_EQ((m[{DXF_LINE, 0}]), 3 + 3 + 4);  // current, selected, the selected again with both end lines
  EXPECT_EQ((m[{DXF_LINE, 90}]), 0);
  EXPECT_EQ((m[{DXF_TEXT, 0}]), 3);
  CBase_SGT none;
  e.m_pData->m_nZheXianFangFa = 0;
  CHuaMianSouSuo_SuiJi empty;
  empty.SetData(*e.m_pData);
  EXPECT_EQ(empty.Draw(&none, 0, 0, 1000), 0);
  EXPECT_EQ(s.Draw(nullptr, 0, 0, 1000), 0);
  EXPECT_EQ(none.GetEntityCount(), 0);
  // Factors that leave no range still colour every surface: equal ones the
  // lowest band; with all of them above the cap the range is the least one, so
  // each surface above the smallest takes the top band however far above.
  struct Bands {
    float least, largest;
    std::vector<float> K;
    std::map<int, int> lines;  // colour -> lines of the unmarked surfaces
  };
  for (const Bands& b : std::vector<Bands>{{2, 2, {2, 2, 2}, {{10, 4}}},
                                           {40, 400, {40, 45, 60, 400}, {{200, 6}}},
                                           {35, 35, {35, 35.5f, 3000}, {{10, 0}, {200, 4}}}}) {
    CHuaMianSouSuo_SuiJi band;
    band.SetData(*e.m_pData);
    for (float K : b.K) {
      HuaMianJiLu r;
      r.SetPoints({0, 10, 20}, {0, -2, 10});
      r.K = K, r.labelX = 5, r.labelY = 20;
      band.m_List.push_back(r);
    }
    band.m_fMinK = b.least, band.m_fMaxK = b.largest, band.m_nCurrent = band.m_nBest = 0, band.m_nSelected = -1;
    band.m_bShowAll = 1;
    CBase_SGT drawn;
    band.Draw(&drawn, 0, 0, 1000);
    std::map<int, int> lines;
    for (const DxfEntity* x = drawn.m_pHead; x; x = x->m_pNext)
      if (x->m_nType == DXF_LINE && x->m_nColor != 1) ++lines[x->m_nColor];
    for (const auto& [colour, count] : b.lines) EXPECT_EQ(lines[colour], count) << b.least << " colour " << colour;
  }
}

// A new search starts with no marks, the factor range open, only the marked
// surfaces and factors shown and its counters at 0, whichever search object it
// is; the surfaces found so far are the window's to delete. The random search
// makes no trial before it is bound to an item, and then takes that item's ranges.
TEST(PolylineSearch, ANewSearchStartsFromTheResetValues) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20), other = Homogeneous(20, 10, 20, 10, 20);
  other.m_ZheXianSouSuo.m_bChuRuKouXian = 1, other.m_ZheXianSouSuo.m_fChuKouX0 = -7;
  CTiaoFenFa_DengHou e(&d);
  e.m_pData->m_nZheXianFangFa = 0;
  CHuaMianSouSuo_SuiJi random(3);
  // Made, not yet bound: the object's own ranges, no data, nothing found.
  EXPECT_EQ(random.m_pData, nullptr);
  EXPECT_EQ((std::array<float, 9>{random.m_fPoXianMinJiao, random.m_fShuiPingMaxJiao, random.m_fDuanChangMin,
                                  random.m_fDuanChangMax, random.m_fChuKouX0, random.m_fChuKouX1, random.m_fRuKouX0,
                                  random.m_fRuKouX1, random.m_fStep}),
            (std::array<float, 9>{5, 45, 1, 1, -5, 5, 0, 20, 1}));
  EXPECT_TRUE(random.m_List.empty());
  float K;
  EXPECT_EQ(random.Step(&K), 0);
  EXPECT_EQ(random.m_nTrials, 0);
  random.SetData(*e.m_pData);
  CHuaMianSouSuo_GeiDing given;
  for (int i = 0; i < 60 && random.m_nSuccess < 2; ++i) random.Step(&K);
  ASSERT_GE(random.m_nSuccess, 2);
  const size_t found = random.m_List.size();
  for (CHuaMianSouSuo* s : std::initializer_list<CHuaMianSouSuo*>{&random, &given}) {
    s->m_nCurrent = s->m_nBest = 1, s->m_nSelected = 1, s->m_fMaxK = 3, s->m_fMinK = 1;
    s->m_bShowAll = s->m_bShowAllK = 1, s->m_nTrials = 9, s->m_nSuccess = 2;
    s->Reset();
    EXPECT_EQ(s->m_nCurrent, 0);
    EXPECT_EQ(s->m_nBest, 0);
    EXPECT_EQ(s->m_nSelected, -1);
    EXPECT_FLOAT_EQ(s->m_fMaxK, 0.00001f);
    EXPECT_FLOAT_EQ(s->m_fMinK, 100000.0f);
    EXPECT_EQ(s->m_bShowAll + s->m_bShowAllK + s->m_nTrials + s->m_nSuccess, 0);
    EXPECT_EQ(s->SetData(other), 1);
    EXPECT_EQ(s->m_pData, &other);
  }
  EXPECT_EQ(random.m_List.size(), found);
  EXPECT_FLOAT_EQ(random.m_fChuKouX0, -7.0f);
}

// A given polyline's object makes no trials and only tells whether it holds a surface.
TEST(PolylineSearch, AGivenPolylinesObjectOnlyTellsWhetherItHoldsASurface) {
  CHuaMianSouSuo_GeiDing given;
  CBase_SGT c;
  float K = 5;
  EXPECT_EQ(given.Step(&K), 0);
  given.m_Points = {CFPoint(0, 0, 0)};
  EXPECT_EQ(given.Draw(&c, 0, 0, 1000), 0);
  given.m_Points.push_back(CFPoint(10, 5, 0));
  EXPECT_EQ(given.Draw(&c, 0, 0, 1000), 1);
  EXPECT_EQ(given.Draw(nullptr, 0, 0, 1000), 0);
  EXPECT_EQ(c.GetEntityCount(), 0);
}

// The item's surface keeps only segments that advance: a vertical step (or one
// going back) adds no point, and the points after it stay where they were entered.
TEST(PolylineSearch, GivenSurfaceSkipsSegmentsWithoutWidth) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_fHuaMianX0 = 0, d.m_fHuaMianY0 = 0, d.m_nHuaMianXianShu = 4;
  const float seg[4][2] = {{5, -2}, {0, -3}, {5, 5}, {-1, 4}};
  for (int i = 0; i < 4; ++i) d.m_HuaMianXian[i].m_fDx = seg[i][0], d.m_HuaMianXian[i].m_fDy = seg[i][1];
  const CHuaMian h = CHuaMian::Given(d);
  EXPECT_EQ(h.xs, (std::vector<float>{0, 5, 10}));
  EXPECT_EQ(h.ys, (std::vector<float>{0, -2, 0}));
}

// A polyline's slices keep the slice width from the left end of each break
// interval, the last one of the interval narrower; a circle's intervals are
// divided evenly.
TEST(PolylineSearch, SlicesKeepTheirWidthAndEndNarrowerAtEachBreak) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  // The water line lies well below the mass: these slices are cut by the surface and the ground alone.
  d.m_nShuiXianShu = 0, d.m_fShuiXianY0 = -100;
  d.m_bPrepared = 0;
  d.Prepare();
  d.m_fTuTiaoKuan = 3.0f;
  CTiaoFenFa_DengHou e(&d);
  // Breaks at 0, 10, the lower layer's top (y = 0) at x = 34/3, the crest at 20, and 24.
  const CHuaMian_ZheXian h = OnItem(d, e, {0, 10, 24}, {0, -2, 10});
  std::vector<float> widths;
  for (const Slice& s : h.Slices(e)) widths.push_back(s.x2 - s.x1);
  const std::vector<float> expected = {3, 3, 3, 1, 7.0f / 3, 3, 3, 5.0f / 3, 3, 1};
  ASSERT_EQ(widths.size(), expected.size());
  for (size_t i = 0; i < widths.size(); ++i) EXPECT_NEAR(widths[i], expected[i], 1e-4f) << i;
  // A circle's pieces are still each divided evenly.
  e.m_fTuTiaoKuan = 3.0f;
  const float r = std::sqrt(650.0f);
  std::vector<std::pair<float, float>> pieces;
  ASSERT_GT(e.ArcPieces(5, 25, r, pieces), 0);
  const std::vector<Slice> arc = e.BuildSlices(5, 25, r);
  size_t i = 0;
  for (const auto& [xa, xb] : pieces) {
    if (xb - xa < 0.001f) continue;
    const int n = static_cast<int>(std::ceil((xb - xa) / 3.0f));
    for (int k = 0; k < n; ++k, ++i) {
      ASSERT_LT(i, arc.size());
      EXPECT_NEAR(arc[i].x2 - arc[i].x1, (xb - xa) / n, 1e-4f) << xa << " " << k;
    }
  }
  EXPECT_EQ(i, arc.size());
  EXPECT_GT(pieces.size(), 1u);
}

// A polyline's slices stand on the polyline itself: every base corner has the
// polyline's height at its x, a vertex's own height at a vertex, and beside a
// vertical step each slice takes the end of the step on its own side.
TEST(PolylineSearch, SliceCornersStandOnThePolyline) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  // The water line lies well below the mass: these slices are cut by the surface and the ground alone.
  d.m_nShuiXianShu = 0, d.m_fShuiXianY0 = -100;
  d.m_bPrepared = 0;
  d.Prepare();
  d.m_fTuTiaoKuan = 3.0f;
  CTiaoFenFa_DengHou e(&d);
  const CHuaMian_ZheXian h = OnItem(d, e, {0, 10, 24}, {0, -2, 10});
  const std::vector<Slice> slices = h.Slices(e);
  ASSERT_FALSE(slices.empty());
  for (const Slice& s : slices) {
    EXPECT_FLOAT_EQ(s.y1, PolylineYAt(h.xs, h.ys, s.x1, 1)) << s.x1;
    EXPECT_FLOAT_EQ(s.y2, PolylineYAt(h.xs, h.ys, s.x2, 0)) << s.x2;
  }
  EXPECT_EQ(slices.front().y1, 0.0f);
  EXPECT_FLOAT_EQ(slices[1].y1, -0.6f);  // x = 3 on the first segment
  EXPECT_FLOAT_EQ(slices[3].y2, -2.0f);  // the vertex at x = 10
  EXPECT_FLOAT_EQ(slices.back().y2, 10.0f);
  const struct {
    float x;
    int side;
    float y;
  } rows[] = {{0, 1, 0},   {5, 0, -1},  {10, 0, -2},     {10, 1, -2},   {17, 1, 4},
              {24, 0, 10}, {-1, 1, 0},  {25, 0, 0}};
  for (const auto& r : rows) EXPECT_FLOAT_EQ(PolylineYAt(h.xs, h.ys, r.x, r.side), r.y) << r.x << " " << r.side;
  // A vertical step at x = 5 from -1 down to -4.
  const std::vector<float> sx = {0, 5, 5, 12}, sy = {0, -1, -4, 3};
  EXPECT_FLOAT_EQ(PolylineYAt(sx, sy, 5, 0), -1.0f);
  EXPECT_FLOAT_EQ(PolylineYAt(sx, sy, 5, 1), -4.0f);
  EXPECT_FLOAT_EQ(PolylineYAt(sx, sy, 8.5f, 0), -0.5f);
}

// Complex layers cut a polyline's slices where the soil or the water changes
// inside the sliding mass, and nowhere else. The starting model's surface
// (0,0) (3,0.5) (7,1.5) (11,4.5) (14,5.5) (20,8) under the ground (0,0) (10,8)
// (20,8) passes over the nodes (8,2) and (15,3): they lie outside the mass, but
// the edges from (8,2) to (0,0) and to (10,8) come up through the base at 7.5
// and 73/9. Of the water line's points only (3,1) and (6,2) lie in the mass,
// and it crosses the base at 1.5 and 8.5; under a dam code the outside level 3
// meets the base at 9 and the slope face at 3.75. The water cuts the slices
// whether or not its pressures are taken.
TEST(PolylineSearch, ComplexLayerSlicesBreakWhereTheMassChanges) {
  CSlipcalData_FuZa d;
  d.m_fTuTiaoKuan = 100;  // no slice narrower than its breaks
  auto e = MakeEngine(&d);
  const CHuaMian_ZheXian h = OnItem(d, *e);
  ASSERT_EQ(h.xs, (std::vector<float>{0, 3, 7, 11, 14, 20}));
  std::vector<float> found;
  ASSERT_EQ(h.GetBreaks(found), 1);
  // The breaks are kept ascending as they are added.
  const std::vector<float> order = {0, 1.5f, 3, 6, 7, 7.5f, 73.0f / 9, 8.5f, 10, 11, 14, 20};
  ASSERT_EQ(found.size(), order.size());
  for (size_t i = 0; i < order.size(); ++i) EXPECT_NEAR(found[i], order[i], 1e-4f) << i;
  // The item's surface as it stands after each edit of the water settings.
  auto cuts = [&] {
    std::vector<float> x;
    for (const CHuaMianDuan& t : OnItem(d, *e).m_TuTiao) x.push_back(t.m_fBaseX1);
    return x;
  };
  const struct {
    const char* name;
    int water;
    std::vector<float> x1;
  } rows[] = {{"water not considered, dam code", 0, {0, 1.5f, 3, 3.75f, 6, 7, 7.5f, 73.0f / 9, 8.5f, 9, 10, 11, 14}},
              {"water, dam code", 1, {0, 1.5f, 3, 3.75f, 6, 7, 7.5f, 73.0f / 9, 8.5f, 9, 10, 11, 14}}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    d.m_bKaoLvShui = r.water, d.m_nGuiFan = 2, d.m_fPoWaiShuiWei = 3;
    const std::vector<float> x1 = cuts();
    ASSERT_EQ(x1.size(), r.x1.size());
    for (size_t i = 0; i < x1.size(); ++i) EXPECT_NEAR(x1[i], r.x1[i], 1e-4f) << i;
  }
}

// A polyline's slices take the friction angle in radians as the degrees times
// 0.017453292, which for 20, 25 and 35 degrees is not the float that dividing
// by 57.29578 gives.
TEST(PolylineSearch, SliceFrictionAngleInRadians) {
  for (float fai : {20.0f, 25.0f, 35.0f}) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, fai);
    CTiaoFenFa_DengHou e(&d);
    const CHuaMian_ZheXian h = OnItem(d, e, {0, 10, 24}, {0, -2, 10});
    const std::vector<Slice> slices = h.Slices(e);
    ASSERT_FALSE(slices.empty());
    for (const Slice& s : slices) EXPECT_EQ(s.fai, fai * 0.017453292f) << fai << " at " << s.x1;
  }
}

// A bar crossing a polyline's base pulls along it in every method: the slice
// it crosses takes the part of its force along the base, which on a polyline
// close to a circle is the pull the circle's calculation finds.
TEST(PolylineSearch, ReinforcementCrossingTheBaseResistsInEveryMethod) {
  auto slope = [](int bars) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nJinDaiShu = bars, d.m_nJinDaiLeiXing = 1;
    CWDMaoGan& a = d.m_JinDai[0];
    a.m_fGaoDu = 3, a.m_fJianJu = 1, a.m_fZongChang = 20, a.m_fQingJiao = 15;
    a.m_fKangLaLi = 300, a.m_fMaoGuChang = 10, a.m_fMaoGuZhiJing = 0.4f, a.m_fNianJieQiangDu = 40;
    a.m_fLiTiaoZheng = 1, a.m_fFaXiangXiShu = 0;
    return d;
  };
  const float r = std::sqrt(650.0f);
  CSlipcalData_DengHou bare = slope(0), barred = slope(1);
  CTiaoFenFa_DengHou eb(&bare), e(&barred);
  // The same chords on each item.
  const CHuaMian_ZheXian h = OnItem(barred, e, 5, 25, r, 60), hb = OnItem(bare, eb, 5, 25, r, 60);
  ASSERT_EQ(h.xs.size(), 61u);
  ASSERT_EQ(hb.xs, h.xs);
  int pulled = 0;
  double pull = 0;
  for (const Slice& s : h.Slices(e)) pulled += s.Jr > 0, pull += s.Jr;
  EXPECT_EQ(pulled, 1) << "one slice's base is crossed";
  e.m_nMethod = 1;
  e.Get_K(5, 25, r);
  ASSERT_GT(e.m_fJinDaiQieXiang, 50.0f);
  EXPECT_NEAR(pull, e.m_fJinDaiQieXiang, 0.02 * e.m_fJinDaiQieXiang);
  for (int m = 0; m < 4; ++m) {
    const float without = SolvedBy(hb, m).F, with = SolvedBy(h, m).F;
    ASSERT_LT(without, kNoResult) << m;
    EXPECT_GT(with, without + 0.1f) << "method " << m;
  }
}

// The moment centre is the apex of the equilateral triangle over the chord, on
// the mass's side of it, whatever the polyline does between its ends.
TEST(PolylineSearch, MomentCentreIsTheApexOverTheChord) {
  const struct {
    std::vector<float> xs, ys;
    float cx, cy;
  } rows[] = {{{0, 5, 10}, {0, -3, 0}, 5.0f, 8.660254f},      // a dip between level ends
              {{0, 10}, {0, 0}, 5.0f, 8.660254f},             // one segment
              {{0, 4, 6}, {0, -5, 10}, -5.660254f, 10.196152f}};  // chord rising at 59 degrees
  for (const auto& row : rows) {
    CHuaMian h;
    h.xs = row.xs, h.ys = row.ys;
    float cx, cy;
    h.MomentCentre(&cx, &cy);
    const float d = std::hypot(row.xs.back(), row.ys.back());
    EXPECT_NEAR(std::hypot(cx, cy), d, 1e-3f);
    EXPECT_NEAR(std::hypot(cx - row.xs.back(), cy - row.ys.back()), d, 1e-3f);
    EXPECT_NEAR(cx, row.cx, 1e-3f);
    EXPECT_NEAR(cy, row.cy, 1e-3f);
  }
}

// The surfaces a search tries are solved by the item's own polyline method:
// the factors it keeps, the given surface's first, are those its item gives them.
TEST(PolylineSearch, SurfacesAreSolvedByTheMethodOfTheirItem) {
  CSlipcalData_DengHou d = SlopeWithExitAndEntryLines();
  CTiaoFenFa_DengHou e(&d);
  const CHuaMian_ZheXian given = OnItem(d, e, 5, 25, std::sqrt(650.0f), 6);
  float byMethod[2] = {};
  for (int method : {1, 2}) {
    SCOPED_TRACE(method);
    d.m_nZheXianFangFa = method;
    float K0 = 0, lamda = 0;
    ASSERT_EQ(given.Calculate(&K0, &lamda), 1);
    byMethod[method - 1] = K0;
    // Nothing but the item says how its surfaces are solved.
    const PolylineSearchResult r = LocalSearchPolyline(*e.m_pData, given, nullptr, nullptr, 3);
    ASSERT_EQ(r.status, SearchStatus::Found) << r.message;
    EXPECT_FLOAT_EQ(r.randomF, K0);
    float K = 0;
    ASSERT_EQ(r.best.Calculate(&K, &lamda), 1);
    EXPECT_FLOAT_EQ(r.F, K);
    CHuaMianSouSuo_SuiJi search(3);
    search.SetData(d);
    for (int i = 0; i < 50 && search.m_nSuccess < 3; ++i) search.Step(&K);
    ASSERT_GE(search.m_nSuccess, 1);
    for (const HuaMianJiLu& one : search.m_List) {
      float Kone = 0;
      ASSERT_EQ(OnItem(d, e, one.Xs(), one.Ys()).Calculate(&Kone, &lamda), 1);
      EXPECT_FLOAT_EQ(one.K, Kone);
    }
  }
  EXPECT_GT(std::fabs(byMethod[0] - byMethod[1]), 0.01f) << "the two methods tell the surfaces apart";
}

// A given surface searched locally: the moves lower its factor from the
// circle through the toe towards the critical one, and every surface they keep
// stays within the search's limits with the same vertices; no pass asked for is
// refused, and a stop before the first pass keeps the given surface.
TEST(PolylineSearch, GivenSurfaceMovesTowardsTheCriticalOneWithinItsLimits) {
  CSlipcalData_DengHou d = SlopeWithExitAndEntryLines();
  CTiaoFenFa_DengHou e(&d);
  const CHuaMian_ZheXian given = OnItem(d, e, 5, 25, std::sqrt(650.0f), 6);
  ASSERT_EQ(given.xs.size(), 7u);
  const float K0 = SolvedBy(given, 0, 0).F;
  ASSERT_NEAR(K0, 1.417f, 0.02f);
  e.m_pData->m_nZheXianFangFa = 0;
  const PolylineSearchResult r = LocalSearchPolyline(*e.m_pData, given, nullptr, nullptr, 40);
  ASSERT_EQ(r.status, SearchStatus::Found) << r.message;
  EXPECT_FLOAT_EQ(r.randomF, K0);
  EXPECT_LT(r.F, K0 - 0.015f);
  EXPECT_GT(r.F, 1.369f * 0.97f);
  EXPECT_GT(r.localSteps, 0);
  // The factor reported is the one the surface reported solves to.
  EXPECT_NEAR(SolvedBy(r.best, 0, 0).F, r.F, 0.0005f);
  const CHuaMian& h = r.best;
  ASSERT_EQ(h.xs.size(), given.xs.size());
  const size_t last = h.xs.size() - 1;
  EXPECT_NEAR(h.ys[0], d.Get_XsY(h.xs[0], 1), 0.01f);
  EXPECT_NEAR(h.ys[last], d.Get_XsY(h.xs[last], 1), 0.01f);
  EXPECT_GE(h.xs[0], -3.001f);
  EXPECT_LE(h.xs[0], 2.001f);
  EXPECT_GE(h.xs[last], 15.999f);
  for (size_t i = 1; i < last; ++i) {
    EXPECT_LT(h.ys[i], d.Get_XsY(h.xs[i], 1));
    EXPECT_LE(std::atan2(h.ys[i] - h.ys[i - 1], h.xs[i] - h.xs[i - 1]),
              std::atan2(h.ys[i + 1] - h.ys[i], h.xs[i + 1] - h.xs[i]) + 0.0001f);
  }
  e.m_pData->m_nZheXianFangFa = 0;
  const PolylineSearchResult none = LocalSearchPolyline(*e.m_pData, given, nullptr, nullptr, 0);
  EXPECT_EQ(none.status, SearchStatus::InputRefused);
  EXPECT_EQ(none.message, "局部搜索迭代次数不足！");
  std::atomic<bool> stop{true};
  e.m_pData->m_nZheXianFangFa = 0;
  const PolylineSearchResult stopped = LocalSearchPolyline(*e.m_pData, given, &stop, nullptr, 40);
  EXPECT_EQ(stopped.status, SearchStatus::Stopped);
  EXPECT_FLOAT_EQ(stopped.F, K0);
  EXPECT_EQ(stopped.best.xs, given.xs);
}

// Every surface a polyline search sets is a surface of the item: it holds the
// ground, the breaks its slices were cut at and those slices, for its polyline
// as it stands, a move that was tried and not kept included.
TEST(PolylineSearch, EverySurfaceItSetsHoldsItsBreaksAndSlices) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CWDZheXianSouSuo& s = d.m_ZheXianSouSuo;
  s.m_bChuRuKouXian = 1, s.m_fChuKouX0 = -2, s.m_fChuKouX1 = 1, s.m_fRuKouX0 = 18, s.m_fRuKouX1 = 28;
  d.m_fTuTiaoKuan = 1.0f;
  CTiaoFenFa_DengHou e(&d);
  auto sliced = [&](const CHuaMian& h, const std::string& what) {
    EXPECT_EQ(h.m_pData2, &d) << what;
    EXPECT_GT(h.m_nPoMianShu, 2) << what;
    // As the item's own surface set to that polyline breaks and cuts it.
    CHuaMian_ZheXian fresh = OnItem(d, e);
    fresh.SetPoints(h.xs, h.ys);
    std::vector<float> breaks;
    ASSERT_EQ(fresh.GetBreaks(breaks), 1) << what;
    EXPECT_EQ(h.m_arrFenJieX, breaks) << what;
    const std::vector<CHuaMianDuan>& cut = fresh.m_TuTiao;
    ASSERT_FALSE(cut.empty()) << what;
    ASSERT_EQ(h.m_TuTiao.size(), cut.size()) << what;
    for (size_t i = 0; i < cut.size(); ++i) {
      EXPECT_EQ(h.m_TuTiao[i].m_fBaseX1, cut[i].m_fBaseX1) << what << " " << i;
      EXPECT_EQ(h.m_TuTiao[i].m_fW, cut[i].m_fW) << what << " " << i;
    }
  };
  e.m_pData->m_nZheXianFangFa = 0;
  CHuaMianSouSuo_SuiJi search(3);
  search.SetData(*e.m_pData);
  float K = 0;
  for (int trials = 0; search.m_nSuccess < 3 && trials < 600; ++trials) search.Step(&K);
  ASSERT_EQ(search.m_List.size(), 3u);
  for (const HuaMianJiLu& r : search.m_List) sliced(Made(search, r), "random");
  HuaMianJiLu C = search.m_List[0];
  const HuaMianJiLu R = C;
  search.m_fStep = Made(search, C).GetSearchStep();
  float k = C.K;
  ASSERT_GE(search.LocalSearch(R, C, &k), 0);
  sliced(Made(search, C), "moved");
  for (size_t i = 3; i < search.m_List.size(); ++i) sliced(Made(search, search.m_List[i]), "kept " + std::to_string(i));

  e.m_pData->m_nZheXianFangFa = 0;
  const PolylineSearchResult res = SearchPolyline(*e.m_pData, 7, nullptr, nullptr, {4, 5});
  ASSERT_EQ(res.status, SearchStatus::Found) << res.message;
  sliced(res.best, "searched");
  CHuaMian given;
  ASSERT_TRUE(CHuaMian::FromArc(d, 5, 25, std::sqrt(650.0f), 6, &given));
  e.m_pData->m_nZheXianFangFa = 0;
  const PolylineSearchResult local = LocalSearchPolyline(*e.m_pData, given, nullptr, nullptr, 5);
  ASSERT_EQ(local.status, SearchStatus::Found) << local.message;
  sliced(local.best, "moved from a given surface");
}

// A surface the search sets, and the surface a pass of local moves moves, is
// made on the item as the item stands then, not as it stood when the search
// began or when the surface was found: a slice width changed in between cuts
// the later one.
TEST(PolylineSearch, ASurfaceIsSetOnTheItemAsItStandsThen) {
  const std::vector<float> x = {0.0f, 8.0f, 16.0f, 24.0f}, y = {0.0f, 0.5f, 4.0f, 10.0f};
  for (const bool moved : {false, true}) {
    SCOPED_TRACE(moved ? "a local pass" : "a surface set");
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_fTuTiaoKuan = 2.0f;
    CTiaoFenFa_DengHou e(&d);
    e.m_pData->m_nZheXianFangFa = 0;
    CHuaMianSouSuo_SuiJi search(1);
    search.SetData(*e.m_pData);
    HuaMianJiLu C;
    if (moved) C.SetPoints(x, y);
    d.m_fTuTiaoKuan = 0.5f;
    CHuaMian_ZheXian set;
    if (moved) {
      const HuaMianJiLu R = C;
      search.m_fStep = 0.5f;
      float k = 100.0f;
      search.LocalSearch(R, C, &k);
      set = Made(search, C);
    } else {
      HuaMianJiLu given;
      given.SetPoints(x, y);
      set = Made(search, given);
    }
    CHuaMian_ZheXian fresh = OnItem(d, e);
    fresh.SetPoints(set.xs, set.ys);
    EXPECT_EQ(set.m_fTiaoKuan, 0.5f);
    // Each case tells on its own: a short cut in one does not hide the other.
    EXPECT_EQ(set.m_TuTiao.size(), fresh.m_TuTiao.size());
    EXPECT_GT(set.m_TuTiao.size(), 40u);
    for (size_t i = 0; i < std::min(set.m_TuTiao.size(), fresh.m_TuTiao.size()); ++i)
      EXPECT_EQ(set.m_TuTiao[i].m_fW, fresh.m_TuTiao[i].m_fW) << i;
  }
}

namespace {
// A report writer that keeps the text the search hands it, mark-up and all.
struct RecordedReport : CRTF {
  std::string text;
  int InsertTextV(const char* fmt, va_list args) override {
    char line[1024];
    std::vsnprintf(line, sizeof line, fmt, args);
    text += line;
    return 1;
  }
};
}  // namespace

// Each random trial tells its story to the search's report: its number and
// the success rate so far (styled), the start point and angle range, every
// segment, and the entry with the surface's points on success, or why it failed.
TEST(PolylineSearch, EveryTrialIsToldInTheSearchReport) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CWDZheXianSouSuo& s = d.m_ZheXianSouSuo;
  s.m_bChuRuKouXian = 1, s.m_fChuKouX0 = -2, s.m_fChuKouX1 = 1, s.m_fRuKouX0 = 18, s.m_fRuKouX1 = 28;
  d.m_fTuTiaoKuan = 1.0f;
  CTiaoFenFa_DengHou e(&d);
  e.m_pData->m_nZheXianFangFa = 1;
  CHuaMianSouSuo_SuiJi search(5);
  search.SetData(*e.m_pData);
  RecordedReport report;
  search.m_pLog = &report;
  const std::string& log = report.text;
  float K;
  int trials = 0;
  while (search.m_nSuccess == 0 && trials < 200) search.Step(&K), ++trials;
  ASSERT_EQ(search.m_nSuccess, 1);
  EXPECT_EQ(log.find("\x01" "06--------------第1次搜索---------------~\n\x01" "02搜索总数1，成功0，成功概率0.000~\n起始点位置：x = "),
            0u);
  char last[96];
  std::snprintf(last, sizeof last, "\x01" "06--------------第%d次搜索---------------~\n", trials);
  EXPECT_NE(log.find(last), std::string::npos);
  const size_t ok = log.rfind("\x01" "02搜索成功!~\n");
  ASSERT_NE(ok, std::string::npos);
  const CHuaMian_ZheXian h = Made(search, search.m_List.back());
  int points = 0;
  for (size_t at = log.find("x：", ok); at != std::string::npos; at = log.find("x：", at + 1)) ++points;
  EXPECT_EQ(points, static_cast<int>(h.xs.size()));
  char entry[96];
  std::snprintf(entry, sizeof entry, "找到入口点，入口点坐标为(%.3fm,%.3fm)!\n", h.xs.back(), h.ys.back());
  EXPECT_NE(log.find(entry), std::string::npos);
  EXPECT_NE(log.find("[起始段]  倾角："), std::string::npos);
  // Shut the entry range past the crest's reach: the trial says why it failed.
  s.m_fRuKouX0 = s.m_fRuKouX1 = 500;
  e.m_pData->m_nZheXianFangFa = 1;
  CHuaMianSouSuo_SuiJi shut(5);
  shut.SetData(*e.m_pData);
  RecordedReport why;
  shut.m_pLog = &why;
  EXPECT_EQ(shut.Step(&K), 0);
  EXPECT_NE(why.text.find("\x01" "06入口点超出指定范围，搜索失败!~\n"), std::string::npos) << why.text;
}

// A walk that stays under the ground gives up only after a hundred and one bent
// segments: under a cliff a thousand metres high, one metre segments that can
// climb no more than a hundred metres never come out.
TEST(PolylineSearch, AWalkUnderTheGroundGivesUpAfterAHundredAndOneBends) {
  CSlipcalData_DengHou d = Homogeneous(0.001f, 1000, 20, 10, 20);
  CWDZheXianSouSuo& s = d.m_ZheXianSouSuo;
  s.m_bDuanChangXian = 1, s.m_fDuanChangMin = s.m_fDuanChangMax = 1;
  s.m_bChuRuKouXian = 1, s.m_fChuKouX0 = 0.0002f, s.m_fChuKouX1 = 0.0008f, s.m_fRuKouX0 = 0, s.m_fRuKouX1 = 1e6f;
  CTiaoFenFa_DengHou e(&d);
  for (unsigned seed : {1u, 2u, 3u}) {
    e.m_pData->m_nZheXianFangFa = 0;
    CHuaMianSouSuo_SuiJi search(seed);
    search.SetData(*e.m_pData);
    RecordedReport report;
    search.m_pLog = &report;
    const std::string& log = report.text;
    float K = -1;
    EXPECT_EQ(search.Step(&K), 0);
    int bends = 0;
    for (size_t at = log.find("段]  偏折角"); at != std::string::npos; at = log.find("段]  偏折角", at + 1)) ++bends;
    EXPECT_EQ(bends, 101) << seed;
    EXPECT_NE(log.find("[第102段]"), std::string::npos);
    EXPECT_NE(log.find("\x01" "06搜索100次未找到入口点，搜索失败!~\n"), std::string::npos);
    EXPECT_EQ(search.m_nSuccess, 0);
  }
}

// One pass of the local moves: the other side of a vertex is tried only when the
// step forward solved to a higher factor, and a step forward that overtakes the
// next vertex is solved for that (never kept); a vertex's height steps follow its
// repeated move even when that move was kept.
TEST(PolylineSearch, LocalMovesTurnBackOnlyAfterAHigherFactor) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CWDZheXianSouSuo& s = d.m_ZheXianSouSuo;
  s.m_bChuRuKouXian = 1, s.m_fChuKouX0 = -40, s.m_fChuKouX1 = 2, s.m_fRuKouX0 = 0, s.m_fRuKouX1 = 22;
  d.m_fTuTiaoKuan = 1.0f;
  CTiaoFenFa_DengHou e(&d);
  {
    // A step of 6 m: the exit's step forward lands on the next vertex, a vertical
    // cut that solves lower (0.891) and is not kept. Its step back would lower the
    // factor, 1.688 to 1.633, but forward was not higher, and every other move of
    // the pass is refused or higher: the pass accepts nothing and C stays.
    e.m_pData->m_nZheXianFangFa = 0;
    CHuaMianSouSuo_SuiJi search(1);
    search.SetData(*e.m_pData);
    HuaMianJiLu C;
    C.SetPoints({-2, 4, 14, 24}, {0, -3, 2, 10});
    C.K = SolvedBy(OnItem(d, e, C.Xs(), C.Ys()), 0, 0).F;
    ASSERT_LT(C.K, 10.0f);
    ASSERT_LT(SolvedBy(OnItem(d, e, {-8, 4, 14, 24}, C.Ys()), 0, 0).F, C.K - 0.05f) << "the step back is lower";
    const HuaMianJiLu R = C;
    search.m_fStep = 6;
    float K = C.K;
    EXPECT_EQ(search.LocalSearch(R, C, &K), 0);
    EXPECT_EQ(C.Xs(), R.Xs());
    EXPECT_EQ(C.Ys(), R.Ys());
    EXPECT_FLOAT_EQ(K, R.K);
  }
  {
    // A step of 6 m: the third vertex's step forward lands under the entry, a
    // vertical back scarp that solves far higher (5.81), so the step back is
    // tried, and it is kept (1.728 to 1.596); the entry's step forward then lowers
    // the factor again.
    e.m_pData->m_nZheXianFangFa = 0;
    CHuaMianSouSuo_SuiJi search(1);
    search.SetData(*e.m_pData);
    HuaMianJiLu C;
    C.SetPoints({-1, 4, 16, 22}, {0, -2, 0, 10});
    C.K = SolvedBy(OnItem(d, e, C.Xs(), C.Ys()), 0, 0).F;
    ASSERT_LT(C.K, 10.0f);
    const float forward = SolvedBy(OnItem(d, e, {-1, 4, 22, 22}, C.Ys()), 0, 0).F;
    const float back = SolvedBy(OnItem(d, e, {-1, 4, 10, 22}, C.Ys()), 0, 0).F;
    ASSERT_GT(forward, C.K + 1.0f) << "the overtaking step is higher";
    ASSERT_LT(back, C.K - 0.1f) << "the step back is lower";
    const HuaMianJiLu R = C;
    search.m_fStep = 6;
    float K = C.K;
    EXPECT_EQ(search.LocalSearch(R, C, &K), 2);
    EXPECT_FLOAT_EQ(C.points[2].x, 10.0f);
    EXPECT_FLOAT_EQ(C.points[2].y, 0.0f);
    EXPECT_FLOAT_EQ(C.points[3].x, 28.0f);
    EXPECT_LT(K, back);
  }
  {
    // A deep inner vertex that last moved up 1 m: the repeated move lifts it
    // another metre, and the half-metre step lifts it further.
    e.m_pData->m_nZheXianFangFa = 0;
    CHuaMianSouSuo_SuiJi search(1);
    search.SetData(*e.m_pData);
    HuaMianJiLu R, C;
    R.SetPoints({-1, 6, 14, 26}, {0, -6, -6, 10});
    C.SetPoints({-1, 6, 14, 26}, {0, -6, -5, 10});
    s.m_fRuKouX1 = 30;
    search.InitFromData(d);
    C.K = SolvedBy(OnItem(d, e, C.Xs(), C.Ys()), 0, 0).F;
    ASSERT_LT(C.K, 10.0f);
    search.m_fStep = 0.5f;
    float K = C.K;
    EXPECT_GT(search.LocalSearch(R, C, &K), 0);
    EXPECT_FLOAT_EQ(C.points[2].y, -3.5f);
    EXPECT_LT(K, SolvedBy(OnItem(d, e, R.Xs(), R.Ys()), 0, 0).F);
  }
}

// A moved vertex is judged by the first segment against the slope at the exit
// and by the bends next to it, never by the ranges the random surfaces were
// drawn from: an exit or entry moved past its range or a first segment dipping
// past the steepest start stays, a bend back down is put back.
TEST(PolylineSearch, AMovedVertexIsPutBackOnlyWhenItBendsTheSurfaceBack) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CWDZheXianSouSuo& s = d.m_ZheXianSouSuo;
  s.m_bChuRuKouXian = 1, s.m_fChuKouX0 = -1, s.m_fChuKouX1 = 1, s.m_fRuKouX0 = 15, s.m_fRuKouX1 = 21;
  CTiaoFenFa_DengHou e(&d);
  e.m_pData->m_nZheXianFangFa = 0;
  CHuaMianSouSuo_SuiJi search(1);
  search.SetData(*e.m_pData);
  const struct {
    const char* name;
    int O;
    std::vector<float> xs, ys;
    int valid;
  } rows[] = {
      {"exit left of its range", 0, {-2, 2, 10, 22}, {0, -2, 0, 10}, 1},
      {"entry right of its range", 3, {-2, 2, 10, 22}, {0, -2, 0, 10}, 1},
      {"first segment dipping 60 degrees", 0, {-2, 0, 10, 22}, {0, -3.4641f, 0, 10}, 1},
      {"second vertex of a surface rising to the entry", 1, {-2, 2, 10, 22}, {0, -2, 0, 10}, 1},
      {"first segment rising from flat ground", 1, {-2, 3, 10, 22}, {0, 0.88f, 3, 10}, 0},
      {"last segment flatter than the one before", 3, {-2, 2, 10, 22}, {0, -2, 8, 10}, 0},
      {"inner vertex bending the surface back down", 2, {-2, 2, 10, 14, 22}, {0, -2, 6, 7, 10}, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CHuaMian p;
    p.xs = row.xs, p.ys = row.ys;
    int valid = 1;
    search.CheckVertex(row.O, p, 100, 200, &valid);
    EXPECT_EQ(valid, row.valid);
    // A refused vertex goes back to where it was.
    EXPECT_FLOAT_EQ(p.xs[row.O], row.valid ? row.xs[row.O] : 100);
    EXPECT_FLOAT_EQ(p.ys[row.O], row.valid ? row.ys[row.O] : 200);
  }
}

// A surface of one straight chord has no bend: its entry moves freely, its
// exit only against the slope there. The chord's storage runs on past its end
// with a point that would bend it back, where a check of a bend after the entry
// would read.
TEST(PolylineSearch, AChordsEntryMovesWithoutABendToCheck) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);  // toe at 0, face rising 1:2 to the crest at 20
  CTiaoFenFa_DengHou e(&d);
  e.m_pData->m_nZheXianFangFa = 0;
  CHuaMianSouSuo_SuiJi search(1);
  search.SetData(*e.m_pData);
  const struct {
    const char* name;
    int O;
    float x0, y0, x1, y1;
    int valid;
  } rows[] = {{"entry of a chord rising from the level ground", 1, -2, 0, 14, 7, 1},
              {"exit on the face, chord flatter than the face", 0, 4, 2, 30, 10, 1},
              {"exit on the level ground, chord rising", 0, -2, 0, 30, 10, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CHuaMian p;
    p.xs = {row.x0, row.x1, row.x1 + 10}, p.ys = {row.y0, row.y1, -50};
    p.xs.pop_back(), p.ys.pop_back();
    int valid = 1;
    search.CheckVertex(row.O, p, 100, 200, &valid);
    EXPECT_EQ(valid, row.valid);
    EXPECT_FLOAT_EQ(p.xs[size_t(row.O)], !row.valid ? 100.0f : row.O ? row.x1 : row.x0);
  }
}

// A walk meets the ground on the slope and on the level ground a thousand
// metres beyond either end of it, as the polyline's own copy has it; the slope
// segment's inclination is found the same way.
TEST(PolylineSearch, WalksMeetTheGroundAsThePolylinesProfileHasIt) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);  // the crest's profile point at x 120
  CTiaoFenFa_DengHou e(&d);
  e.m_pData->m_nZheXianFangFa = 0;
  CHuaMianSouSuo_SuiJi search(1);
  search.SetData(*e.m_pData);
  const struct {
    const char* name;
    float x1, y1, x2, y2;
    int crosses;
    float x, y;
  } rows[] = {{"on the face", 9, 0, 11, 10, 1, 10, 5},
              {"on the crest 335 m past the profile's end", 450, 5, 460, 15, 1, 455, 10},
              {"on the level ground 495 m before the toe", -500, -5, -490, 5, 1, -495, 0},
              {"under the crest", 500, 5, 520, 8, 0, 0, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    float x = 0, y = 0;
    EXPECT_EQ(search.CrossSurface(row.x1, row.y1, row.x2, row.y2, &x, &y) != 0, row.crosses != 0);
    if (!row.crosses) continue;
    EXPECT_NEAR(x, row.x, 0.001f);
    EXPECT_NEAR(y, row.y, 0.001f);
  }
  EXPECT_NEAR(search.GetSurfaceAngle(10, 1), std::atan(0.5f), 1e-6f);
  EXPECT_FLOAT_EQ(search.GetSurfaceAngle(1100, 1), 0.0f);
  EXPECT_FLOAT_EQ(search.GetSurfaceAngle(1200, 0), 0.0f);  // past the level ground: none
}

// The bends are held all along the surface: free of that, the generalised
// Janbu search of a 2:1 slope, safe at 1.37 on its critical circle, ends on a
// vertical scarp with a flat run at the crest behind it at a factor of 0.63.
TEST(PolylineSearch, LocalMovesKeepTheBendsRisingToTheEntry) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nJanbuTiaoJianLi = 1, d.m_bJanbuJianHua = 1;
  d.m_fTuTiaoKuan = 0.5f;
  CTiaoFenFa_DengHou e(&d);
  e.m_pData->m_nZheXianFangFa = 3;
  const PolylineSearchResult r = SearchPolyline(*e.m_pData, 2, nullptr, nullptr, {20, 100});
  ASSERT_EQ(r.status, SearchStatus::Found) << r.message;
  EXPECT_GT(r.F, 1.369f * 0.95f);
  const CHuaMian& h = r.best;
  for (size_t i = 1; i + 1 < h.xs.size(); ++i)
    EXPECT_LE(std::atan2(h.ys[i] - h.ys[i - 1], h.xs[i] - h.xs[i - 1]),
              std::atan2(h.ys[i + 1] - h.ys[i], h.xs[i + 1] - h.xs[i]) + 0.0001f) << i;
}

// A trial that never meets the ground inside the entry range is no surface:
// with the entry range shut to a point past the crest's reach no surface is
// found at all, so there is nothing for the local moves to start from.
TEST(PolylineSearch, RangesThatAdmitNoSurfaceSaySo) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CWDZheXianSouSuo& s = d.m_ZheXianSouSuo;
  s.m_bChuRuKouXian = 1, s.m_fChuKouX0 = -3, s.m_fChuKouX1 = 2, s.m_fRuKouX0 = 500, s.m_fRuKouX1 = 500;
  CTiaoFenFa_DengHou e(&d);
  e.m_pData->m_nZheXianFangFa = 0;
  const PolylineSearchResult r = SearchPolyline(*e.m_pData, 1, nullptr, nullptr, {2, 10});
  EXPECT_EQ(r.status, SearchStatus::NoValidSurface);
  EXPECT_EQ(r.message, "没有找到有效的滑动面");
  EXPECT_EQ(r.trials, 2000);  // bounded: a thousand trials per surface asked for
  EXPECT_EQ(r.found, 0);
}

// The wedge's strips resolved along and across the plane give the six sums of
// the book; a bar crossing the plane adds its force along the plane and, times
// its normal factor and tan phi, the share across it.
TEST(PlaneSurface, WedgeSumsAndAReinforcingBar) {
  const double kRad = 3.14159265358979 / 180, t = 18 * kRad, b = std::atan(0.5), tf = std::tan(20 * kRad);
  const double W = 20 * 100 * (1 / std::tan(t) - 1 / std::tan(b)) / 2, L = 10 / std::sin(t);
  const double T = W * std::sin(t), R = 10 * L + W * std::cos(t) * tf;
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_fTuTiaoKuan = 0.5f;
  GivenPlaneResult g = GivenPlane(d, 0, 18);
  const CXiaHuaLiBase* e = g.engine.get();
  EXPECT_NEAR(g.K, R / T, 0.003 * R / T);
  EXPECT_NEAR(e->m_fZongXiaHuaLi, T, 0.003 * T);
  EXPECT_NEAR(e->m_fTuKangLi, R, 0.003 * R);
  EXPECT_FLOAT_EQ(e->m_fZongKangLi, e->m_fTuKangLi);

  d.m_nJinDaiShu = 1, d.m_nJinDaiLeiXing = 1;
  CWDMaoGan& a = d.m_JinDai[0];
  a.m_fGaoDu = 3, a.m_fJianJu = 1, a.m_fZongChang = 12, a.m_fQingJiao = 15;
  a.m_fKangLaLi = 50, a.m_fMaoGuChang = 6, a.m_fMaoGuZhiJing = 0.4f, a.m_fNianJieQiangDu = 40;
  a.m_fLiTiaoZheng = 1, a.m_fFaXiangXiShu = 0.5f;
  const double beta = t + 15 * kRad;
  const double Pt = 50 * std::cos(beta), Pn = 0.5 * 50 * std::sin(beta) * tf;
  g = GivenPlane(d, 0, 18), e = g.engine.get();
  EXPECT_NEAR(g.K, (R + Pt + Pn) / T, 0.003 * R / T);
  EXPECT_NEAR(e->m_fJinDaiQieXiang, Pt, 0.05);
  EXPECT_NEAR(e->m_fJinDaiFaXiang, Pn, 0.05);
  EXPECT_NEAR(e->m_fZongKangLi, e->m_fTuKangLi + Pt + Pn, 0.05);
  // A plane from the bar's own head leaves the whole bar under it: the bar
  // meets the plane only where the plane begins and holds nothing of the wedge,
  // while a plane from just below the head crosses it.
  g = GivenPlane(d, 3, 18), e = g.engine.get();
  EXPECT_FLOAT_EQ(e->m_fJinDaiQieXiang, 0.0f);
  EXPECT_FLOAT_EQ(e->m_fJinDaiFaXiang, 0.0f);
  EXPECT_FLOAT_EQ(e->m_fZongKangLi, e->m_fTuKangLi);
  g = GivenPlane(d, 2.9f, 18), e = g.engine.get();
  EXPECT_GT(e->m_fJinDaiQieXiang, 1.0f);

  // The share across the plane takes the friction of the soil the bar crosses
  // (at y = 2.5, the lowest 4 m), not that of the plane's middle (y = 5).
  d.m_nShangCengShu = 2;
  d.m_ShangCeng[0].m_fHouDu = 4;
  d.m_ShangCeng[1] = d.m_ShangCeng[0];
  d.m_ShangCeng[1].m_fHouDu = 200;
  d.m_ShangCeng[1].m_fFai = d.m_ShangCeng[1].m_fFai_Shui = 35;
  d.Prepare();
  g = GivenPlane(d, 0, 18);
  EXPECT_NEAR(g.engine->m_fJinDaiFaXiang, Pn, 0.05);
}

// The dike and dam codes take a plane by the calculation period: under steady
// seepage the weight replaced below the outside level (W' = W - 10 b Z, the
// water standing on the face to that level counted in W) with the pore
// pressure over the outside level on the base; while built, the weight's
// pore-pressure share B W / cos(alpha) off the normal force (the 1998 dike code
// and total stress without it); after a drawdown under total stress the soil's
// weight less the pore pressure below the ground; no strip's normal force pulls. The general codes keep one wedge rule
// whatever the period. Wedge: face 20:10, plane at 18 degrees from the toe,
// water and outside level at 4 m, so Z and u / 10 are 4 m less the base.
TEST(PlaneSurface, DamCodesTakeThePlaneByPeriod) {
  const double kRad = 3.14159265358979 / 180, t = 18 * kRad, b = std::atan(0.5), tf = std::tan(20 * kRad);
  const double ca = std::cos(t), sa = std::sin(t);
  const double W = 20 * 100 * (1 / std::tan(t) - 1 / std::tan(b)) / 2, L = 10 / sa;
  const double sub = 0.5 * (4 / std::tan(t)) * 4;  // between the plane and the 4 m level
  // The water over the face, from the toe to its edge (x 8), stands in the
  // column the level's buoyancy takes: what is left is the soil's buoyant
  // weight, positive on every strip (without that water the toe's strip
  // weighed less than nothing and the factor was 2.520).
  const double Wr = W - 10 * sub + 10 * 0.5 * 8 * 4;
  const double seepage = (10 * L + Wr * ca * tf) / (Wr * sa);
  // Under total stress the water over the face weighs and pushes on the toe
  // though its push is not asked for: the pore pressure on the base is the
  // ground's alone, 10 (sub - 16) / cos t over the wedge, and the water's
  // weight and push together drive by the soil's buoyancy. Without its weight
  // the whole column's pore pressure took the toe's normal force away (1.952).
  const double drawdownTotal = (10 * L + (W * ca - 10 * (sub - 16) / ca) * tf) / ((W - 10 * (sub - 16)) * sa);
  const double built = (10 * L + W * (ca - 0.2 / ca) * tf) / (W * sa);
  const double dry = (10 * L + W * ca * tf) / (W * sa);
  // While built, the soil's normal stands as it is, but the water over the
  // face still weighs on the toe's strip (10 * 16 = 160) and pushes on it
  // (10 * 4 * 4 / 2 = 80): the drive W sin t + 160 sin t - 80 cos t is the
  // soil's buoyant one, 10 sub sin t being 80 cos t. Without them the wet
  // slope stood at its dry factor.
  const double wetDrive = (W - 10 * (sub - 16)) * sa;
  const double builtWet = (10 * L + W * (ca - 0.2 / ca) * tf) / wetDrive;
  const double dryWet = (10 * L + W * ca * tf) / wetDrive;
  struct Case {
    const char* name;
    int code, edition98, period, total, water;
    double F;
  } cases[] = {
      {"steady seepage", 3, 0, 0, 0, 1, seepage},
      {"drawdown, effective stress as seepage", 3, 0, 2, 0, 1, seepage},
      {"drawdown under total stress", 6, 0, 2, 1, 1, drawdownTotal},
      {"construction with the pore-pressure share", 3, 0, 1, 0, 0, built},
      {"construction under the 1998 dike code", 1, 1, 1, 0, 0, dry},
      {"construction under total stress", 7, 0, 1, 1, 0, dry},
      {"construction with the pore-pressure share, water at 4 m", 3, 0, 1, 0, 1, builtWet},
      {"construction under total stress, water at 4 m", 3, 0, 1, 1, 1, dryWet},
      {"construction under the 1998 dike code, water at 4 m", 1, 1, 1, 0, 1, dryWet},
      {"a general code whatever the period", 0, 0, 1, 0, 0, dry},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_nGuiFan = k.code, d.m_nGuiFanBan[1] = k.edition98 ? 0 : 1, d.m_nGongQi = k.period, d.m_bZongYingLi = k.total;
    for (CWDTuCeng* l : {&d.m_ShangCeng[0], &d.m_XiaCeng[0]}) l->m_fKongYaXiShu = 0.2f;
    if (k.water) {
      d.m_bKaoLvShui = 1, d.m_bWaiCeJingShuiYa = 0, d.m_fPoWaiShuiWei = 4;
      d.m_nShuiXianShu = 1;
      d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = 4;
      d.m_ShuiXian[0].m_fDx = 400, d.m_ShuiXian[0].m_fDy = 0;
      d.m_bPrepared = 0;
      d.Prepare();
    }
    ASSERT_EQ(d.IsDiFang98(), k.edition98);
    d.m_fTuTiaoKuan = 0.5f;
    CTiaoFenFa_DengHou e(&d);
    EXPECT_NEAR(GivenPlaneK(*e.m_pData, 0, 18), k.F, 0.003 * k.F);
  }
  EXPECT_GT(seepage, dry * 1.01);
  EXPECT_LT(built, dry * 0.99);
  EXPECT_LT(drawdownTotal, seepage);
}

// Circles through an exit and an entry point of the ground: every circle found
// passes through a point of each range, and the best of them comes within 1 %
// of the example slope's critical circle (1.369), whose ends lie in the ranges.
TEST(CircleSearch, ExitAndEntryPointsCarryTheirCircles) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 1;
  e.m_fTuTiaoKuan = 1.0f;
  e.m_fMinShiGao = 0.5f;
  const CircleSearchResult res = PairSearch(e, -2, 1, 0.5f, 20, 28, 0.5f, 0.2f, nullptr, nullptr);
  ASSERT_EQ(res.status, SearchStatus::Found) << res.message;
  EXPECT_LE(res.best.k, 1.369f * 1.01f);
  EXPECT_GT(res.best.k, 1.369f * 0.99f);  // no circle of the slope is below the critical one
  // The walks from the toe run on to the critical circle's deep centres
  // (3.37, 22.73): cut short by the toe taken for a crossing, they ended at 1.373 or 1.375.
  EXPECT_LT(res.best.k, 1.3695f);
  float x1, y1, x2, y2;
  ASSERT_TRUE(d.GetArcEntryExit(res.best.x, res.best.y, res.best.r, &x1, &y1, &x2, &y2));
  EXPECT_NEAR(std::remainder(x1 + 2, 0.5f), 0.0f, 0.01f) << x1;  // on an exit point
  EXPECT_NEAR(std::remainder(x2 - 20, 0.5f), 0.0f, 0.01f) << x2;  // on an entry point
  EXPECT_GE(x1, -2.01f);
  EXPECT_LE(x2, 28.01f);
  // The engine keeps the search's least and largest factor for the drawing's colours.
  EXPECT_EQ(e.m_fMinK, res.best.k);
  EXPECT_EQ(e.m_fMaxK, res.maxK);
  EXPECT_GT(res.maxK, res.best.k);
  // Exits right of every entry carry no circle: the largest factor stays below
  // any factor, so a later valid one always raises it.
  const CircleSearchResult none = PairSearch(e, 20, 22, 1.0f, -2, 0, 1.0f, 0.5f, nullptr, nullptr);
  EXPECT_EQ(none.status, SearchStatus::NoValidSurface);
  EXPECT_EQ(none.maxK, -1.0f);
  EXPECT_EQ(e.m_fMaxK, -1.0f);
  EXPECT_EQ(e.m_fMinK, 10000.0f);
  std::atomic<bool> stop{true};
  for (int threads : {1, 4}) {
    e.m_nSearchThreads = threads;
    EXPECT_EQ(PairSearch(e, -2, 1, 0.5f, 20, 28, 0.5f, 0.1f, &stop, nullptr).status, SearchStatus::Stopped)
        << threads;
  }
  EXPECT_EQ(PairSearch(e, -2, 1, 0.0f, 20, 28, 0.5f, 0.1f, nullptr, nullptr).status, SearchStatus::InputRefused);
}

// A given centre: the radii from the largest down, the circle through the toe
// among them, and the finer passes reach the least factor of a 0.01 m scan.
TEST(CircleSearch, GivenCentreScansItsRadiiAndTheToeCircle) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nYuanHuMuBiao = 3;
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 1;
  e.m_fMinShiGao = 0.5f;
  const CircleSearchResult res = GivenCentreSearch(e, 5, 25, 20, 30, 1.0f, nullptr);
  ASSERT_EQ(res.status, SearchStatus::Found) << res.message;
  ASSERT_FALSE(res.curveR.empty());
  EXPECT_FLOAT_EQ(res.curveR.front(), 30.0f);
  EXPECT_TRUE(std::is_sorted(res.curveR.rbegin(), res.curveR.rend()));
  const float toe = std::sqrt(650.0f);
  EXPECT_NE(std::find_if(res.curveR.begin(), res.curveR.end(), [&](float r) { return std::fabs(r - toe) < 1e-4f; }),
            res.curveR.end());
  float scan = kNoSliding;
  for (float r = 20; r <= 30.001f; r += 0.01f) scan = std::min(scan, e.Get_K(5, 25, r));
  EXPECT_LE(res.best.k, scan * 1.002f);
  // A centre below the ground has no circle.
  EXPECT_EQ(GivenCentreSearch(e, 5, 1, 2, 10, 1.0f, nullptr).status, SearchStatus::NoValidSurface);
  // A range of one radius is refined about it on both sides.
  const CircleSearchResult one = GivenCentreSearch(e, 5, 25, 25, 25, 1.0f, nullptr);
  ASSERT_EQ(one.status, SearchStatus::Found) << one.message;
  EXPECT_EQ(one.tried, 23);
  EXPECT_LT(one.best.k, e.Get_K(5, 25, 25));
  EXPECT_EQ(one.curveR, std::vector<float>{25.0f});
  // The scan of one centre is short and bounded: a raised stop does not cut it.
  std::atomic<bool> stop{true};
  const CircleSearchResult whole = GivenCentreSearch(e, 5, 25, 20, 30, 1.0f, &stop);
  EXPECT_EQ(whole.status, SearchStatus::Found) << whole.message;
  EXPECT_EQ(whole.tried, res.tried);
  EXPECT_EQ(whole.best.k, res.best.k);
  EXPECT_EQ(whole.curveR, res.curveR);
}

// The lower radius bounds a radius scan exactly: a radius a few millionths below
// it is not tried, though the scan lands there.
TEST(CircleSearch, LowerRadiusBoundsTheScanExactly) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 0;
  e.m_fTuTiaoKuan = 1.0f;
  // The scan from 30 down by 1 passes through the toe circle, then steps on from it.
  float landed = std::hypot(5.0f, 25.0f);
  for (int i = 0; i < 3; ++i) landed = landed - 1.0f;
  const float lower = landed + 5e-6f;
  ASSERT_GT(lower, landed);
  const CircleSearchResult res = GivenCentreSearch(e, 5, 25, lower, 30, 1.0f, nullptr);
  ASSERT_EQ(res.status, SearchStatus::Found) << res.message;
  ASSERT_FALSE(res.curveR.empty());
  EXPECT_GE(res.curveR.back(), lower);
  // At the lower radius itself the circle is tried.
  const CircleSearchResult at = GivenCentreSearch(e, 5, 25, landed, 30, 1.0f, nullptr);
  EXPECT_FLOAT_EQ(at.curveR.back(), landed);
}

// A grid search keeps the factor-radius curve of its last radius scan: the
// valid radii of the scan from the largest down, each with its circle's factor.
TEST(CircleSearch, GridKeepsTheCurveOfItsLastRadiusScan) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nYuanHuMuBiao = 1;
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 0;
  e.m_fTuTiaoKuan = 2.0f;
  const CircleSearchResult res = GridSearch(e, 5, 25, 5, 25, 1, 2.0f, nullptr, nullptr);
  ASSERT_EQ(res.status, SearchStatus::Found) << res.message;
  ASSERT_GE(res.curveR.size(), 3u);
  ASSERT_EQ(res.curveR.size(), res.curveK.size());
  EXPECT_TRUE(std::is_sorted(res.curveR.rbegin(), res.curveR.rend()));
  for (size_t i = 0; i < res.curveR.size(); ++i)
    EXPECT_FLOAT_EQ(res.curveK[i], e.Get_K(5, 25, res.curveR[i])) << res.curveR[i];
  // The engine keeps the same curve, its first point in its last place; a
  // given centre's scan replaces it.
  auto enginesCurve = [&e](const CircleSearchResult& r) {
    ASSERT_EQ(e.m_nQuXianNum, static_cast<int>(r.curveR.size()));
    for (size_t i = 0; i < r.curveR.size(); ++i) {
      EXPECT_EQ(e.m_fQuXianR[999 - i], r.curveR[i]) << i;
      EXPECT_EQ(e.m_fQuXianK[999 - i], r.curveK[i]) << i;
    }
  };
  enginesCurve(res);
  const CircleSearchResult given = GivenCentreSearch(e, 5, 25, 20, 24, 1, nullptr);
  ASSERT_EQ(given.status, SearchStatus::Found) << given.message;
  ASSERT_NE(given.curveR.size(), res.curveR.size());
  enginesCurve(given);
}

// What a search with no valid circle anywhere hands back: the rectangles their
// default circle (-5, 10) of radius 20 at 10001, the exit-and-entry pairs the
// empty circle at 10000.
TEST(CircleSearch, NoValidCircleHandsBackTheDefaultCircle) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 0;
  e.m_fTuTiaoKuan = 2.0f;
  d.m_fZuiXiaoShiGao = e.m_fMinShiGao = 1000.0f;  // every circle of a search is too shallow
  d.m_nYuanHuMuBiao = 0;
  const CircleSearchResult rect = AutomaticSearch(e, 5.0f, 5.0f, nullptr, nullptr);
  EXPECT_EQ(rect.status, SearchStatus::NoValidSurface);
  EXPECT_FLOAT_EQ(rect.best.x, -5.0f);
  EXPECT_FLOAT_EQ(rect.best.y, 10.0f);
  EXPECT_FLOAT_EQ(rect.best.r, 20.0f);
  EXPECT_FLOAT_EQ(rect.best.k, 10001.0f);
  d.m_nYuanHuMuBiao = 4;
  const CircleSearchResult pairs = PairSearch(e, -2, 0, 1, 20, 22, 1, 1.0f, nullptr, nullptr);
  EXPECT_EQ(pairs.status, SearchStatus::NoValidSurface);
  EXPECT_FLOAT_EQ(pairs.best.r, 0.0f);
  EXPECT_FLOAT_EQ(pairs.best.k, 10000.0f);
}

// The grid searches leave the engine their least factor and their largest
// valid one: a refined search's largest is that of its finer grids alone, and
// a grid with no valid centre leaves the mark and 0.
TEST(CircleSearch, GridSearchesLeaveTheirLeastAndLargestFactorWithTheEngine) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 0;
  e.m_fTuTiaoKuan = 1.0f;
  const auto largestOf = [](const CircleSearchResult& r, size_t from) {
    float m = 0;
    for (size_t i = from; i < r.labels.size(); ++i) m = std::max(m, r.labels[i].k);
    return m;
  };
  for (const bool refine : {false, true}) {
    SCOPED_TRACE(refine ? "refined" : "one grid");
    e.m_fMinK = e.m_fMaxK = -5;
    CircleSearchResult grid = GridSearch(e, 0, 18, 8, 28, 2, 0.5f, nullptr, nullptr);
    if (refine) FinerGrids(e, grid, 2.0f, 0.5f, nullptr, nullptr);
    ASSERT_EQ(grid.status, SearchStatus::Found);
    EXPECT_EQ(e.m_fMinK, grid.best.k);
    EXPECT_EQ(e.m_fMaxK, largestOf(grid, refine ? grid.marked : 0));
    if (refine) {
      ASSERT_GT(grid.labels.size(), grid.marked);
      EXPECT_LT(e.m_fMaxK, grid.maxK);  // the coarse grid's far centres are not the finer grids'
    }
    e.m_fMinK = e.m_fMaxK = -5;
    CircleSearchResult rect = AutomaticSearch(e, 2.0f, 0.5f, nullptr, nullptr);
    if (refine) FinerGrids(e, rect, 2.0f, 0.5f, nullptr, nullptr);
    ASSERT_EQ(rect.status, SearchStatus::Found);
    EXPECT_EQ(e.m_fMinK, rect.best.k);
    EXPECT_EQ(e.m_fMaxK, largestOf(rect, refine ? rect.marked : 0));
  }
  e.m_fMinK = e.m_fMaxK = -5;
  const CircleSearchResult finer = FinerGridsAround(e, e.m_vecHouXuan1.front(), 2.0f, 0.5f, nullptr, nullptr);
  EXPECT_EQ(e.m_fMinK, finer.best.k);
  EXPECT_EQ(e.m_fMaxK, finer.maxK);
  // Centres all below the ground: no valid circle.
  e.m_fMinK = e.m_fMaxK = -5;
  const CircleSearchResult none = GridSearch(e, 30, -8, 34, -6, 2, 0.5f, nullptr, nullptr);
  EXPECT_EQ(none.status, SearchStatus::NoValidSurface);
  EXPECT_EQ(e.m_fMinK, kNoSliding);
  EXPECT_EQ(e.m_fMaxK, 0.0f);
}

// A grid centre on the ground line or under it has no circle to try: it is
// skipped, not evaluated, so it neither joins the centres the search remembers
// nor gets a label. On the 20 m by 10 m slope (ground y = x / 2 up to the
// crest) the 5 m grid over x 0..20, y 0..20 holds three centres on the ground,
// (0, 0), (10, 5) and (20, 10), and six under it.
TEST(CircleSearch, GridCentresOnTheGroundAreSkipped) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 0;
  e.m_fTuTiaoKuan = 1.0f;
  const CircleSearchResult grid = GridSearch(e, 0, 0, 20, 20, 5, 1, nullptr, nullptr);
  ASSERT_EQ(grid.status, SearchStatus::Found);
  const auto above = [](float x, float y) { return y > std::min(x, 20.0f) / 2; };
  std::vector<std::pair<float, float>> want;
  for (float x = 0; x <= 20; x += 5)
    for (float y = 0; y <= 20; y += 5)
      if (above(x, y)) want.push_back({x, y});
  ASSERT_EQ(want.size(), 16u);
  ASSERT_EQ(e.m_vecHouXuan1.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_FLOAT_EQ(e.m_vecHouXuan1[i].x, want[i].first) << i;
    EXPECT_FLOAT_EQ(e.m_vecHouXuan1[i].y, want[i].second) << i;
  }
  for (const SearchLabel& l : grid.labels) EXPECT_TRUE(above(l.x, l.y)) << l.x << "," << l.y;
  float r, K;
  for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {10.0f, 5.0f}, {20.0f, 10.0f}})
    EXPECT_FALSE(e.FindSouSuoYuanXin(x, y, &r, &K)) << x << "," << y;
}

// The walk between one exit and one entry point: the half circle over the
// chord is tried first whatever its sagitta (the sagitta is tested as the
// centre moves out), and a vertical chord is walked like any chord pointing
// right; only an entry left of its exit has no circle.
TEST(CircleSearch, PairWalkStartsAtTheHalfCircle) {
  const auto walked = [](CSlipcalData_DengHou& d, float x0, float x1, float y0, float y1, float minSagitta) {
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 0;
    e.m_fTuTiaoKuan = 0.5f;
    e.m_fMinShiGao = minSagitta;
    e.m_bSearchLog = 1;
    ClearMessageLog();
    PairSearch(e, x0, x1, 10, y0, y1, 10, 0.5f, nullptr, nullptr);
    std::vector<std::array<float, 3>> circles;
    for (const JsMessage& m : MessageLog()) {
      float x, y, r, k;
      if (std::sscanf(m.text.GetString(), "      (%f,%f)---%f K=%f", &x, &y, &r, &k) == 4) circles.push_back({x, y, r});
    }
    return circles;
  };
  // A vertical wall 10 m high: exit at its foot, entry at its top, the chord straight up.
  CSlipcalData_DengHou wall = Homogeneous(0, 10, 20, 10, 20);
  EXPECT_FALSE(walked(wall, 0, 0, 0, 0, 0.1f).empty());
  CSlipcalData_DengHou flat = Homogeneous(20, 10, 20, 10, 20);
  // Exit -5 and entry -1 on the flat ground before the toe: the half circle of
  // radius 2 about (-3, 0), shallower than the 3 m least sagitta. Each range
  // before the toe ends with its end after its step there, so each point
  // comes twice and the pair is walked four times.
  const auto half = walked(flat, -5, -5, -1, -1, 3.0f);
  ASSERT_EQ(half.size(), 4u);
  for (const auto& h : half) {
    EXPECT_NEAR(h[0], -3.0f, 1e-3f);
    EXPECT_NEAR(h[1], 0.0f, 1e-3f);
    EXPECT_NEAR(h[2], 2.0f, 1e-3f);
  }
  // Entry before the exit: nothing.
  EXPECT_TRUE(walked(flat, -1, -1, -5, -5, 0.1f).empty());
}

// The automatic search moves its rectangle of centres over the slope towards the
// edge its best centre lies on; with the finer grids it reaches the critical
// circle of the example slope (1.369 by Bishop) within 0.5 %.
TEST(CircleSearch, AutomaticRectanglesReachTheCriticalCircle) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nYuanHuMuBiao = 0;
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 1;
  e.m_fTuTiaoKuan = 1.0f;
  CircleSearchResult res = AutomaticSearch(e, 1.0f, 0.5f, nullptr, nullptr);
  FinerGrids(e, res, 1.0f, 0.5f, nullptr, nullptr);
  ASSERT_EQ(res.status, SearchStatus::Found) << res.message;
  EXPECT_NEAR(res.best.k, 1.369f, 0.005f * 1.369f);
  // The circle is the one its factor says.
  EXPECT_NEAR(e.Get_K(res.best.x, res.best.y, res.best.r), res.best.k, 1e-4f);
  std::atomic<bool> stop{true};
  EXPECT_EQ(AutomaticSearch(e, 1.0f, 0.5f, &stop, nullptr).status, SearchStatus::Stopped);
  EXPECT_EQ(AutomaticSearch(e, 0.0f, 0.5f, nullptr, nullptr).status, SearchStatus::InputRefused);
}

// Each rectangle of the automatic search is read back from its labels (every
// centre of its grid in order, met before or not): the next one lies half a
// rectangle beyond the edge, or the corner, its best centre lies on, and the
// search ends on a rectangle whose best lies inside or after two moves in
// exactly opposite directions. The slopes take corner and edge moves both
// ways and end each way.
TEST(CircleSearch, AutomaticRectanglesMoveTowardsTheEdgeOfTheirBest) {
  struct Rect {
    float x1, y1, x2, y2;
    SearchLabel best;
  };
  const auto rectangles = [](const std::vector<SearchLabel>& labels) {
    std::vector<Rect> v;
    const SearchLabel* prev = nullptr;
    for (const SearchLabel& l : labels) {
      // A grid runs up each column, column after column to the right.
      const bool column = prev && std::fabs(l.x - prev->x) < 1e-4f && l.y > prev->y + 1e-4f;
      const bool next = prev && l.x > prev->x + 1e-4f && l.y < prev->y;
      if (!column && !next) v.push_back({l.x, l.y, l.x, l.y, l});
      Rect& r = v.back();
      r.x1 = std::min(r.x1, l.x), r.y1 = std::min(r.y1, l.y), r.x2 = std::max(r.x2, l.x), r.y2 = std::max(r.y2, l.y);
      if (l.k <= r.best.k) r.best = l;
      prev = &l;
    }
    return v;
  };
  const auto side = [](float v, float lo, float hi) {
    return std::fabs(v - lo) < 1e-4f ? -1 : std::fabs(v - hi) < 1e-4f ? 1 : 0;
  };
  const struct {
    float dx, dy, c, fai;
    int diagonals;
    bool endsOpposite;
  } slopes[] = {{10, 10, 5, 30, 1, false}, {4, 8, 10, 20, 2, true}, {30, 8, 20, 10, 8, true}};
  for (const auto& s : slopes) {
    SCOPED_TRACE(testing::Message() << "slope " << s.dx << " x " << s.dy);
    CSlipcalData_DengHou d = Homogeneous(s.dx, s.dy, 20, s.c, s.fai);
    const CircleSearchResult res = BishopAutomaticSearch(d);
    ASSERT_EQ(res.status, SearchStatus::Found) << res.message;
    const std::vector<Rect> v = rectangles(res.labels);
    ASSERT_GE(v.size(), 4u);
    // The first rectangle stands on the crest's height over 0.4 of the ground
    // from the toe (its 100 m crest included), kept within twice the height.
    const float reach = std::min(std::max(s.dx + 100.0f, s.dy), 2 * s.dy);
    EXPECT_NEAR(v[0].x1, 0.0f, 1e-4f);
    EXPECT_NEAR(v[0].x2, 0.4f * reach, 1e-4f);
    EXPECT_NEAR(v[0].y1, s.dy, 1e-4f);
    EXPECT_NEAR(v[0].y2, s.dy + 0.4f * s.dy, 1e-4f);
    const float hx = 0.2f * reach, hy = 0.2f * s.dy;
    int diagonals = 0, px = 0, py = 0;
    for (size_t i = 0; i < v.size(); ++i) {
      const Rect& a = v[i];
      const int fx = side(a.best.x, a.x1, a.x2), fy = side(a.best.y, a.y1, a.y2);
      const bool last = i + 1 == v.size();
      const bool ends = (fx == 0 && fy == 0) || (i > 0 && fx == -px && fy == -py);
      EXPECT_EQ(ends, last) << "rectangle " << i;
      if (last) {
        EXPECT_EQ(fx == 0 && fy == 0, !s.endsOpposite);
        // The search hands back the best of all its rectangles, which the last one holds.
        EXPECT_FLOAT_EQ(res.best.k, a.best.k);
        break;
      }
      const Rect& b = v[i + 1];
      const float x1 = fx == 1 ? a.x2 : fx == -1 ? a.x1 - hx : a.x1;
      const float x2 = fx == 1 ? a.x2 + hx : fx == -1 ? a.x1 : a.x2;
      const float y1 = fy == 1 ? a.y2 : fy == -1 ? std::max(a.y1 - hy, 1.0f) : a.y1;
      const float y2 = fy == 1 ? a.y2 + hy : fy == -1 ? a.y1 : a.y2;
      EXPECT_NEAR(b.x1, x1, 1e-3f) << "rectangle " << i + 1;
      EXPECT_NEAR(b.x2, x2, 1e-3f) << "rectangle " << i + 1;
      EXPECT_NEAR(b.y1, y1, 1e-3f) << "rectangle " << i + 1;
      EXPECT_NEAR(b.y2, y2, 1e-3f) << "rectangle " << i + 1;
      diagonals += fx != 0 && fy != 0;
      px = fx, py = fy;
    }
    EXPECT_EQ(diagonals, s.diagonals);
  }
}

// A low slope whose best centre keeps to the bottom edge: the rectangle moving
// down stops at a metre above the toe, its lowest row of centres there, none below.
TEST(CircleSearch, AutomaticRectanglesGoNoLowerThanAMetre) {
  CSlipcalData_DengHou d = Homogeneous(1, 1.2f, 20, 2, 30);
  const CircleSearchResult res = BishopAutomaticSearch(d);
  ASSERT_EQ(res.status, SearchStatus::Found) << res.message;
  float lowest = 1e9f;
  for (const SearchLabel& l : res.labels) lowest = std::min(lowest, l.y);
  EXPECT_NEAR(lowest, 1.0f, 1e-4f);
}

// The grid searches work their centres, the exit-and-entry search its pairs,
// on several threads and take them in their order: the same circle, counts,
// labels, display records and search lines as on one thread, and the engine
// left holding the slice count of the last circle one thread worked.
TEST(CircleSearch, RectangleSearchesOnSeveralThreadsEndAsOnOne) {
  struct Outcome {
    CircleSearchResult res;
    std::vector<YuanHuJiLu> shown;
    std::vector<std::string> lines;
    int after = 0;
  };
  enum Kind { kGivenRange, kAutomatic, kExitAndEntry };
  const auto run = [](int threads, Kind kind) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 1;
    e.m_fTuTiaoKuan = 1.0f;
    e.m_bSearchLog = 1;
    e.m_nSearchThreads = threads;
    ClearMessageLog();
    Outcome o;
    o.res = kind == kAutomatic   ? AutomaticSearch(e, 1.0f, 0.5f, nullptr, nullptr)
            : kind == kGivenRange ? GridSearch(e, 0, 18, 8, 28, 1, 0.5f, nullptr, nullptr)
                                  : PairSearch(e, -2, 1, 0.5f, 20, 28, 0.5f, 0.2f, nullptr, nullptr);
    if (kind != kExitAndEntry) FinerGrids(e, o.res, 1.0f, 0.5f, nullptr, nullptr);
    o.after = e.m_nTuTiaoNum;
    o.shown = e.m_vecHouXuan1;
    for (const JsMessage& m : MessageLog()) o.lines.push_back(m.text.GetString());
    return o;
  };
  const auto same = [](const YuanHuJiLu& a, const YuanHuJiLu& b) {
    return a.x == b.x && a.y == b.y && a.r == b.r && a.k == b.k;
  };
  for (Kind kind : {kGivenRange, kAutomatic, kExitAndEntry}) {
    SCOPED_TRACE(kind == kAutomatic ? "automatic rectangles" : kind == kGivenRange ? "given range" : "exit and entry");
    const Outcome one = run(1, kind), many = run(4, kind);
    ASSERT_EQ(one.res.status, SearchStatus::Found);
    EXPECT_EQ(many.res.status, one.res.status);
    EXPECT_TRUE(same(many.res.best, one.res.best));
    EXPECT_EQ(many.res.tried, one.res.tried);
    EXPECT_EQ(many.res.slices, one.res.slices);
    EXPECT_EQ(many.res.maxK, one.res.maxK);
    EXPECT_EQ(many.after, one.after);
    ASSERT_EQ(many.res.labels.size(), one.res.labels.size());
    for (size_t i = 0; i < one.res.labels.size(); ++i) {
      EXPECT_EQ(many.res.labels[i].x, one.res.labels[i].x);
      EXPECT_EQ(many.res.labels[i].y, one.res.labels[i].y);
      EXPECT_EQ(many.res.labels[i].k, one.res.labels[i].k);
    }
    ASSERT_EQ(many.shown.size(), one.shown.size());
    EXPECT_TRUE(std::equal(one.shown.begin(), one.shown.end(), many.shown.begin(), same));
    EXPECT_GT(one.lines.size(), 20u);
    EXPECT_EQ(many.lines, one.lines);
  }
  // Which pairs the calling thread walks itself, and so what count its own
  // circles leave on the engine, changes from run to run: a single run can
  // end on the right count by chance.
  const int left = run(1, kExitAndEntry).after;
  for (int threads : {2, 3, 4, 8})
    for (int again = 0; again < 3; ++again) EXPECT_EQ(run(threads, kExitAndEntry).after, left) << threads;
}

// ---- what a search shows while it runs ------------------------------------------------------

namespace {
struct CountingDisplay : CSearchDisplay {
  int refreshes = 0;
  // 'd' for each drawing, 'p' for each paint: the search does not let the
  // event loop run, so a drawing nobody paints at once is never seen.
  std::string calls;
  void UpdateSlipPreviewDxf() override { ++refreshes, calls += 'd'; }
  void Repaint() override { calls += 'p'; }
  bool EachDrawingPainted() const {
    if (calls.size() != 2 * static_cast<size_t>(refreshes)) return false;
    for (size_t i = 0; i < calls.size(); ++i)
      if (calls[i] != (i % 2 ? 'p' : 'd')) return false;
    return true;
  }
};
}  // namespace

// The automatic search keeps its rectangles near the face (twice the height
// beyond the toe), but every centre's radii start at the circle that reaches
// the end of the rising ground, here the far end of a 100 m crest: a centre's
// first range begins at its distance from (110, 0), never at the rectangles' reach.
TEST(CircleSearch, AutomaticRadiiReachTheEndOfTheRisingGround) {
  CSlipcalData_DengHou d = Homogeneous(10, 5, 20, 10, 20);
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 0;
  e.m_fTuTiaoKuan = 1.0f;
  e.m_bShowDetail = 1;
  struct Starts : CSearchDisplay {
    CTiaoFenFaBase* e = nullptr;
    std::vector<YuanHuJiLu> first;  // the first circle of each radius range
    void UpdateSlipPreviewDxf() override {
      if (e->m_vecHouXuan2.size() == 1) first.push_back(e->m_vecHouXuan2[0]);
    }
  } shown;
  shown.e = &e;
  e.m_pWnd = &shown;
  const CircleSearchResult res =
      AutomaticSearch(e, 2.0f, 2.0f, nullptr, nullptr);
  e.m_pWnd = nullptr;
  ASSERT_EQ(res.status, SearchStatus::Found);
  ASSERT_FALSE(shown.first.empty());
  std::vector<YuanHuJiLu> centres;
  for (const YuanHuJiLu& c : shown.first) {
    // Extensions of a range start at the last range's top, well beyond the centre's distance.
    const float D = std::hypot(c.x - 110.0f, c.y);
    const bool met = std::any_of(centres.begin(), centres.end(),
                                 [&](const YuanHuJiLu& m) { return m.x == c.x && m.y == c.y; });
    if (!met) {
      EXPECT_NEAR(c.r, D, 1e-3f) << c.x << " " << c.y;
      centres.push_back(c);
    } else {
      EXPECT_GT(c.r, D) << c.x << " " << c.y;
    }
  }
  EXPECT_GE(centres.size(), 4u);
}

// The grid search shows one circle per centre (its best radius) and the
// exit-and-entry search its running best after each pair, each followed by a
// refresh that is painted at once; the details add every radius of the centre
// under way.
TEST(SearchDisplay, SearchesRecordTheirCirclesAndRefreshAfterEach) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 1;
  e.m_fTuTiaoKuan = 1.0f;
  CountingDisplay shown;
  e.m_pWnd = &shown;
  const CircleSearchResult grid = GridSearch(e, 0, 18, 8, 28, 2, 0.5f, nullptr, nullptr);
  ASSERT_EQ(grid.status, SearchStatus::Found);
  EXPECT_EQ(e.m_vecHouXuan1.size(), 30u) << "5 by 6 centres, all above the ground";
  EXPECT_EQ(shown.refreshes, 30);
  EXPECT_TRUE(shown.EachDrawingPainted()) << shown.calls;
  EXPECT_TRUE(e.m_vecHouXuan2.empty());
  const auto least = std::min_element(e.m_vecHouXuan1.begin(), e.m_vecHouXuan1.end(),
                                      [](const YuanHuJiLu& a, const YuanHuJiLu& b) { return a.k < b.k; });
  EXPECT_FLOAT_EQ(least->k, grid.best.k);

  shown.refreshes = 0;
  e.m_bShowDetail = 1;
  GridSearch(e, 0, 18, 8, 28, 2, 0.5f, nullptr, nullptr);
  EXPECT_EQ(e.m_vecHouXuan1.size(), 30u) << "a new search starts its lists afresh";
  EXPECT_GT(shown.refreshes, 300);
  ASSERT_FALSE(e.m_vecHouXuan2.empty());
  for (const YuanHuJiLu& c : e.m_vecHouXuan2) {
    EXPECT_EQ(c.x, e.m_vecHouXuan1.back().x);  // the radii of the last centre only
    EXPECT_EQ(c.y, e.m_vecHouXuan1.back().y);
  }

  e.m_bShowDetail = 0;
  shown.refreshes = 0, shown.calls.clear();
  const CircleSearchResult ends = PairSearch(e, -2, 1, 1.0f, 20, 28, 2.0f, 0.5f, nullptr, nullptr);
  ASSERT_EQ(ends.status, SearchStatus::Found);
  // Exits -2, -1, 0, 1 m up the face (x = 0.894) and the range's end 1; entries 20 to 28 by 2.
  EXPECT_EQ(e.m_vecHouXuan1.size(), 5u * 5u) << "one record per exit and entry pair";
  EXPECT_EQ(shown.refreshes, 25);
  EXPECT_TRUE(shown.EachDrawingPainted()) << shown.calls;
  EXPECT_FLOAT_EQ(e.m_vecHouXuan1.back().k, ends.best.k);
  // Every pair after the first valid circle labels the running best, changed or not.
  std::vector<YuanHuJiLu> valid;
  for (const YuanHuJiLu& c : e.m_vecHouXuan1)
    if (c.k < kNoResult) valid.push_back(c);
  ASSERT_EQ(ends.labels.size(), valid.size());
  for (size_t i = 0; i < valid.size(); ++i) {
    EXPECT_EQ(ends.labels[i].x, valid[i].x) << i;
    EXPECT_EQ(ends.labels[i].k, valid[i].k) << i;
  }
  int kept = 0;  // pairs that left the running best where it stood
  for (size_t i = 1; i < valid.size(); ++i) kept += valid[i].x == valid[i - 1].x && valid[i].r == valid[i - 1].r;
  EXPECT_GT(kept, 0);

  // Held still (an anchor design's own searches), the display is left alone.
  e.m_bShuaXin = 0;
  shown.refreshes = 0, shown.calls.clear();
  PairSearch(e, -2, 1, 1.0f, 20, 28, 2.0f, 0.5f, nullptr, nullptr);
  EXPECT_EQ(shown.refreshes, 0);
  EXPECT_EQ(shown.calls, "") << "nor painted";
  EXPECT_EQ(e.m_vecHouXuan1.size(), 25u);
}

// A stop ends the exit-and-entry search at the next pair, before that pair is
// told or recorded, whichever way its chord points; a pair's walk the stop cut
// short still counts: its running best is recorded and labelled as after any
// pair. Stopped on a walk's third circle (the display's third drawing).
TEST(SearchDisplay, AStopEndsTheExitAndEntrySearchAtTheNextPair) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 1;
  e.m_fTuTiaoKuan = 1.0f;
  e.m_bSearchLog = 1;
  std::atomic<bool> stop{true};
  const auto pairsTold = [] {
    int n = 0;
    for (const JsMessage& m : MessageLog()) n += std::strstr(m.text.GetString(), "圆弧入口点") != nullptr;
    return n;
  };
  // Every chord pointing left: no pair is walked, and none is taken after the stop.
  for (int threads : {1, 4}) {
    e.m_nSearchThreads = threads;
    ClearMessageLog();
    const CircleSearchResult left = PairSearch(e, 20, 22, 1.0f, -2, 0, 1.0f, 0.5f, &stop, nullptr);
    EXPECT_EQ(left.status, SearchStatus::Stopped) << threads;
    EXPECT_TRUE(e.m_vecHouXuan1.empty()) << threads;
    EXPECT_EQ(pairsTold(), 0) << threads;
  }
  e.m_nSearchThreads = 1;

  struct StoppingDisplay : CSearchDisplay {
    std::atomic<bool>* stop;
    int drawings = 0;
    void UpdateSlipPreviewDxf() override {
      if (++drawings == 3) *stop = true;
    }
    void Repaint() override {}
  } shown;
  shown.stop = &stop;
  stop = false;
  e.m_pWnd = &shown;
  e.m_bShowDetail = 1;
  ClearMessageLog();
  const CircleSearchResult cut = PairSearch(e, -2, 1, 1.0f, 20, 28, 2.0f, 0.5f, &stop, nullptr);
  e.m_pWnd = nullptr;
  EXPECT_EQ(cut.status, SearchStatus::Stopped);
  EXPECT_EQ(pairsTold(), 1);
  ASSERT_EQ(e.m_vecHouXuan1.size(), 4u) << "the three circles walked, then the pair's running best";
  ASSERT_LT(cut.best.k, kNoResult);
  EXPECT_EQ(e.m_vecHouXuan1.back().k, cut.best.k);
  ASSERT_EQ(cut.labels.size(), 1u);
  EXPECT_EQ(cut.labels[0].k, cut.best.k);
}

// The crossing test walks the ground to the toe and the item's own segments,
// not the level run the ground line adds beyond a falling last segment: an
// entry past that end keeps its walk when its centres rise above that run.
TEST(CircleSearch, ExitAndEntryWalkIgnoresTheLevelRunBeyondTheLastSegment) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nPoXianShu = 3;
  d.m_PoXian[1].m_fDx = 10, d.m_PoXian[1].m_fDy = 0;
  d.m_PoXian[2].m_fDx = 10, d.m_PoXian[2].m_fDy = -1, d.m_PoXian[2].m_nChaoZaiShu = 0;
  d.m_bPrepared = 0;
  d.Prepare();  // the ground runs level at 9 m from x = 40
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 0;
  e.m_fTuTiaoKuan = 1.0f;
  e.m_fMinShiGao = 0.5f;
  e.m_bSearchLog = 1;
  ClearMessageLog();
  // The entries walk the falling segment on from its start (30, 10), under the level run past 40.
  PairSearch(e, -2, -2, 1, 45, 45, 1, 1.0f, nullptr, nullptr);
  std::map<float, int> circlesOf;  // entry x beyond the last end, below the level run: its circles
  float entry = 0;
  for (const JsMessage& m : MessageLog()) {
    float x, y, r, k;
    if (std::sscanf(m.text.GetString(), "圆弧入口点(%f,%f)", &x, &y) == 2) {
      entry = x > 40.5f && y < 8.99f ? x : 0;
      if (entry) circlesOf[entry] = 0;
    } else if (entry && std::sscanf(m.text.GetString(), "      (%f,%f)---%f K=%f", &x, &y, &r, &k) == 4) {
      ++circlesOf[entry];
    }
  }
  ASSERT_EQ(circlesOf.size(), 5u);
  for (const auto& [x, n] : circlesOf) EXPECT_GT(n, 10) << "entry at " << x;
}

// A circle through the toe meets the 1000 m run before it at the toe itself; that
// meeting is the exit, not a cut elsewhere, however long the run. A walk from
// the toe to an entry on the crest (the circle's other meeting with the level
// ground at twice the centre's x, the slope and crest met only at the pair's
// points) goes on until its centre passes left of the toe, where the circle
// first cuts the ground in front.
TEST(CircleSearch, ExitAndEntryWalkFromTheToeRunsUntilTheCircleCutsTheGroundInFront) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 1;
  e.m_fTuTiaoKuan = 1.0f;
  e.m_fMinShiGao = 0.5f;
  e.m_bShowDetail = 1;
  const float step = 0.2f;
  for (float entry : {21.5f, 22.0f, 22.5f, 24.0f, 26.5f}) {
    SCOPED_TRACE(entry);
    const CircleSearchResult res = PairSearch(e, 0, 0, 1, entry, entry, 1000, step, nullptr, nullptr);
    ASSERT_EQ(res.status, SearchStatus::Found);
    ASSERT_GE(e.m_vecHouXuan1.size(), 2u);
    // The entry's own circles (the candidates start at the crest's first point,
    // below the range, and each pair's running best is listed after its walk).
    std::vector<YuanHuJiLu> walked;
    for (const YuanHuJiLu& c : e.m_vecHouXuan1)
      if (std::fabs(std::hypot(entry - c.x, 10.0f - c.y) - c.r) < 0.001f) walked.push_back(c);
    ASSERT_GT(walked.size(), 10u);
    const double length = std::hypot(entry, 10.0), dxStep = step * 10.0 / length;
    float leftmost = walked.front().x;
    // The front meeting at twice the centre's x is taken for the exit within the
    // exit's 1 mm; a 28 m circle nearly touching the ground there is resolved to
    // about that in float, so the walk may end a step before the last centre.
    for (const YuanHuJiLu& c : walked) {
      EXPECT_GE(c.x, -0.0005f) << "a centre left of the toe cuts the ground in front";
      leftmost = std::min(leftmost, c.x);
    }
    EXPECT_LT(leftmost, 2 * dxStep + 0.001) << "the walk ended at a centre " << leftmost << " right of the toe";
  }
}

// The candidate points end where the ground turns back over itself: a range
// beyond an overhang has no point, not even its own end.
TEST(CircleSearch, ExitAndEntryPointsEndAtAnOverhang) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nPoXianShu = 3;
  d.m_PoXian[1].m_fDx = -2, d.m_PoXian[1].m_fDy = 4;
  d.m_PoXian[2].m_fDx = 100, d.m_PoXian[2].m_fDy = 0, d.m_PoXian[2].m_nChaoZaiShu = 0;
  d.m_bPrepared = 0;
  d.Prepare();
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 0;
  e.m_fTuTiaoKuan = 1.0f;
  e.m_bSearchLog = 1;
  ClearMessageLog();
  const CircleSearchResult res = PairSearch(e, -2, 1, 1, 30, 40, 1, 1.0f, nullptr, nullptr);
  EXPECT_EQ(res.status, SearchStatus::NoValidSurface);
  for (const JsMessage& m : MessageLog())
    EXPECT_EQ(std::strstr(m.text.GetString(), "圆弧入口点"), nullptr) << m.text.GetString();
  // However little the face leans back, the points end on the slope below it,
  // the last a whole number of steps up the slope (22 of its 22.36 m).
  for (const float lean : {-2.0f, -0.000002f}) {
    SCOPED_TRACE(lean);
    d.m_PoXian[1].m_fDx = lean;
    d.m_bPrepared = 0;
    d.Prepare();
    std::vector<std::pair<float, float>> pts;
    e.GetPoMianDian(-2, 40, 1, pts);
    ASSERT_FALSE(pts.empty());
    EXPECT_NEAR(pts.back().first, 22 * 2 / std::sqrt(5.0f), 1e-3f);
    EXPECT_NEAR(pts.back().second, 22 / std::sqrt(5.0f), 1e-3f);
  }
}

// Where the ground steps straight up, a range of exits or entries ending at
// the step ends at the ground's height there, its foot: exits and entries
// alike, after the points up the step's face.
TEST(CircleSearch, ExitAndEntryPointsEndAtTheFootOfAStep) {
  CSlipcalData_DengHou d = Homogeneous(5, 2, 20, 10, 20);
  d.m_nPoXianShu = 4;
  d.m_PoXian[1].m_fDx = 0, d.m_PoXian[1].m_fDy = 3, d.m_PoXian[1].m_nChaoZaiShu = 0;  // the step at x = 5
  d.m_PoXian[2].m_fDx = 10, d.m_PoXian[2].m_fDy = 10, d.m_PoXian[2].m_nChaoZaiShu = 0;
  d.m_PoXian[3].m_fDx = 100, d.m_PoXian[3].m_fDy = 0, d.m_PoXian[3].m_nChaoZaiShu = 0;
  d.m_bPrepared = 0;
  d.Prepare();
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 0;
  e.m_fTuTiaoKuan = 1.0f;
  e.m_bSearchLog = 1;
  using Points = std::vector<std::pair<float, float>>;
  // The tail of the walk up to the step: the face's last point, the step's face, the end.
  const Points tail{{4.642f, 1.857f}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 2}};
  const struct {
    float exit0, exit1, entry0, entry1;
    bool exits;  // the exits' points, else the entries'
  } rows[] = {{-2, 5, 40, 40, true}, {-2, -2, 3, 5, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.exits ? "exits" : "entries");
    ClearMessageLog();
    PairSearch(e, row.exit0, row.exit1, 1, row.entry0, row.entry1, 1, 5.0f, nullptr, nullptr);
    Points met;
    for (const JsMessage& m : MessageLog()) {
      float ex, ey, ax, ay;
      if (std::sscanf(m.text.GetString(), "圆弧入口点(%f,%f),出口点(%f,%f)", &ex, &ey, &ax, &ay) != 4) continue;
      // The exits as met with the entry at 40; the entries with the one exit.
      if (row.exits && std::fabs(ex - 40) < 1e-3f) met.push_back({ax, ay});
      if (!row.exits) met.push_back({ex, ey});
    }
    ASSERT_GE(met.size(), tail.size());
    for (size_t i = 0; i < tail.size(); ++i) {
      const auto& p = met[met.size() - tail.size() + i];
      EXPECT_NEAR(p.first, tail[i].first, 0.002f) << i;
      EXPECT_NEAR(p.second, tail[i].second, 0.002f) << i;
    }
  }
}

// A given range of centres tries each centre's radii from the distance to the
// far end of the rising ground, however long a flat crest makes it; the moving
// rectangles keep their own bound.
TEST(CircleSearch, GivenRangeReachesOverTheWholeRisingGround) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);  // crest to x = 120
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 0;
  e.m_fTuTiaoKuan = 2.0f;
  e.m_bShowDetail = 1;
  GridSearch(e, 5, 25, 5, 25, 1, 5.0f, nullptr, nullptr);
  ASSERT_FALSE(e.m_vecHouXuan2.empty());
  EXPECT_NEAR(e.m_vecHouXuan2.front().r, std::hypot(120.0f - 5, 25.0f), 1e-3f);
}

// The exit and entry points of that search: left of the toe every step in x,
// on the face every step along it from the segment's own start (the toe, also
// where the range starts further up the face), the spacing starting again at a
// vertex, and the range's end always the last.
TEST(CircleSearch, ExitAndEntryPointsAreSpacedAlongTheGround) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);  // face 22.36 m long up to (20, 10)
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 0;
  e.m_fTuTiaoKuan = 2.0f;
  e.m_bSearchLog = 1;
  const float c = 2 / std::sqrt(5.0f);  // x per metre along the face
  // Every step along the face from the toe, k = 0 .. last.
  const auto face = [&](float step, int last, std::vector<float> tail) {
    std::vector<float> xs;
    for (int k = 0; k <= last; ++k) xs.push_back(k * step * c);
    xs.insert(xs.end(), tail.begin(), tail.end());
    return xs;
  };
  const struct {
    float x0, x1, step;
    std::vector<float> xs;
  } rows[] = {
      {-2, 1, 1, {-2, -1, 0, c, 1}},
      {-5, -1, 2, {-5, -3, -1, -1}},  // a range ending before the toe ends with its end, met or not
      {4, 6, 1, face(1, 6, {6})},
      {18, 22, 2, face(2, 11, {20, 22})},  // the crest's walk starts at its vertex
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "exits " << row.x0 << " to " << row.x1);
    ClearMessageLog();
    PairSearch(e, row.x0, row.x1, row.step, 40, 40, 1, 5.0f, nullptr, nullptr);
    std::vector<float> xs;
    for (const JsMessage& m : MessageLog()) {
      float ex, ey, ax, ay;
      // The exits as met with the range's one entry at 40 (the crest's walk reaches it from its vertex).
      if (std::sscanf(m.text.GetString(), "圆弧入口点(%f,%f),出口点(%f,%f)", &ex, &ey, &ax, &ay) == 4 &&
          std::fabs(ex - 40) < 1e-3f) {
        xs.push_back(ax);
        EXPECT_NEAR(ay, d.Get_XsY(ax, 1), 0.002f);
      }
    }
    ASSERT_EQ(xs.size(), row.xs.size());
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], row.xs[i], 0.002f) << i;
  }
}

// The display's drawing of the circles: the least valid factor marked (colour
// 1), the circle walked last marked stronger (colour 0, and it wins), the rest
// coloured 10..200 over the valid factors; a no-result circle widens nothing
// and, its number far past the palette's, is drawn in the pen's plain colour 7,
// however narrow the valid factors' range (all equal: 1e-7).
TEST(SearchDisplay, CandidatesAreMarkedAndColouredByTheirFactors) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e(&d);
  struct Case {
    const char* name;
    std::vector<float> second, first;  // factors of the two lists, centres (4 + i, 25)
    std::vector<int> colours;          // per circle in walking order
    float best, last;
  } cases[] = {
      {"NoResultWidensNothing", {}, {1.5f, 1.2f, 10001.0f, 1.8f}, {100, 1, 7, 0}, 1.2f, 1.8f},
      {"EqualFactorsAllTen", {}, {1.3f, 1.3f, 1.3f}, {1, 10, 0}, 1.3f, 1.3f},
      {"NoResultAmongEqualFactors", {}, {10001.0f, 1.3f, 1.3f, 1.3f}, {7, 1, 10, 0}, 1.3f, 1.3f},
      {"NoResultAboveOneFactor", {1001.0f}, {1.3f, 10001.0f}, {7, 1, 0}, 1.3f, 10001.0f},
      {"BestWalkedLastIsTheCurrent", {}, {1.5f, 1.2f}, {200, 0}, 1.2f, 1.2f},
      {"SecondListFirst", {1.4f}, {1.6f, 1.5f}, {1, 200, 0}, 1.4f, 1.5f},
  };
  for (const Case& c : cases) {
    e.ClearObjects();
    int i = 0;
    for (float k : c.second) e.m_vecHouXuan2.push_back({4.0f + i++, 25, 26, k});
    for (float k : c.first) e.m_vecHouXuan1.push_back({4.0f + i++, 25, 26, k});
    CBase_SGT canvas;
    canvas.New_MemDxf();
    YuanHuJiLu last, best;
    DrawSearchCandidates(e, &canvas, &last, &best);
    EXPECT_FLOAT_EQ(best.k, c.best) << c.name;
    EXPECT_FLOAT_EQ(last.k, c.last) << c.name;
    for (size_t j = 0; j < c.colours.size(); ++j) {
      if (c.colours[j] < 0) continue;
      char label[32];
      std::snprintf(label, sizeof label, "(%.3f,%.3f)", 4.0f + float(j), 25.0f);
      DxfText* t = canvas.FindText(label);
      ASSERT_NE(t, nullptr) << c.name << " " << label;
      EXPECT_EQ(t->m_nColor, c.colours[j]) << c.name << " circle " << j;
    }
  }
  // Nothing evaluated yet: both groups 0, nothing drawn.
  e.ClearObjects();
  CBase_SGT empty;
  empty.New_MemDxf();
  YuanHuJiLu last{1, 1, 1, 1}, best{1, 1, 1, 1};
  DrawSearchCandidates(e, &empty, &last, &best);
  EXPECT_EQ(last.k, 0.0f);
  EXPECT_EQ(best.r, 0.0f);
  EXPECT_EQ(empty.FindText(), nullptr);
}

namespace {
// A 60-degree face 10 m high in undrained clay (gamma 18, c 30, phi 0), toe at the origin.
constexpr float kSteepH = 10.0f, kSteepGamma = 18.0f, kSteepC = 30.0f;
const float kSteepDx = kSteepH / std::tan(60.0f / 57.29578f);

CSlipcalData_DengHou SteepClay() { return Homogeneous(kSteepDx, kSteepH, kSteepGamma, kSteepC, 0.0f); }

// The factor of a circle on that slope sliced here from the slope's own
// geometry, not through the program's queries: phi = 0, so the resistance is
// the cohesion along the arc and the driving moment that of the weight. A mass
// that would leave the ground above the centre ends at the circle's side
// (xc + r), where the cohesion along that side, from the centre up to the
// ground, adds to the resistance.
double SteepClayFactor(double xc, double yc, double r) {
  const double t = std::tan(60.0 / 57.29577951308232);
  auto ground = [&](double x) { return x <= 0 ? 0.0 : std::min(x * t, double(kSteepH)); };
  auto arc = [&](double x) { return yc - std::sqrt(std::max(r * r - (x - xc) * (x - xc), 0.0)); };
  // Entry: the first point from the left where the arc lies under the ground.
  double a = xc - r, b = xc;
  for (int i = 0; i < 200; ++i) {
    const double m = 0.5 * (a + b);
    (arc(m) < ground(m) ? b : a) = m;
  }
  const double xa = b;
  const bool side = yc < kSteepH;
  const double xb = side ? xc + r : xc + std::sqrt(r * r - (yc - kSteepH) * (yc - kSteepH));
  const int n = 20000;
  double drive = 0, resist = 0;
  for (int i = 0; i < n; ++i) {
    const double x1 = xa + (xb - xa) * i / n, x2 = xa + (xb - xa) * (i + 1) / n, xm = 0.5 * (x1 + x2);
    drive += kSteepGamma * std::max(ground(xm) - arc(xm), 0.0) * (x2 - x1) * (xm - xc) / r;
    resist += kSteepC * r * (std::asin(std::min((x2 - xc) / r, 1.0)) - std::asin(std::max((x1 - xc) / r, -1.0)));
  }
  if (side) resist += kSteepC * (kSteepH - yc);
  return resist / drive;
}
}  // namespace

TEST(ClosedCircle, MassLeavingAboveTheCentreEndsAtTheCircleSide) {
  CSlipcalData_DengHou d = SteepClay();
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 0;
  e.m_fTuTiaoKuan = 0.05f;
  // This circle meets the crest on its upper half at x 9.622; cut there it
  // would keep a 4 m vertical side with no resistance and F 0.772.
  const float k = e.Get_K(1.69f, 8.0f, 8.18f);
  EXPECT_NEAR(k, SteepClayFactor(1.69, 8.0, 8.18), 0.002 * k);
  EXPECT_NEAR(e.m_vecTiao.back().x2, 1.69f + 8.18f, 0.001f);
  EXPECT_NEAR(e.m_fDuanLi2, kSteepC * 2.0f, 0.01f);
  EXPECT_FLOAT_EQ(e.m_fDuanLi1, 0.0f);
  // The book's pass puts the side's column on the last slice record, the
  // first one keeping nothing from a side it does not have.
  CTiaoFenFa_DengHou book(&d);
  book.m_nMethod = 0;
  book.m_fTuTiaoKuan = 0.05f;
  book.m_fpOut = std::tmpfile();
  EXPECT_EQ(book.Get_K(1.69f, 8.0f, 8.18f), k);
  std::fclose(book.m_fpOut);
  book.m_fpOut = nullptr;
  ASSERT_GE(book.m_vecTuTiao.size(), 2u);
  EXPECT_EQ(book.m_vecTuTiao.back().m_fT, book.m_fDuanLi2);
  EXPECT_EQ(book.m_vecTuTiao.front().m_fT, 0.0f);
  // Each slice keeps its base's own mobilised shear; with the side's column,
  // mobilised as the engine's end force, they balance the sliding.
  // Rows written to a scratch book leave the slice records.
  FILE* rows = std::tmpfile();
  ASSERT_NE(rows, nullptr);
  e.m_fpOut = rows;
  ASSERT_EQ(e.Get_K(1.69f, 8.0f, 8.18f), k);
  e.m_fpOut = nullptr;
  std::fclose(rows);
  ASSERT_TRUE(e.Cal_TiaoJianLi(k));
  ASSERT_EQ(e.m_vecTuTiao.size(), e.m_vecTiao.size());
  double shear = 0, sliding = 0;
  for (size_t i = 0; i < e.m_vecTiao.size(); ++i) {
    const Slice& s = e.m_vecTiao[i];
    shear += e.m_vecTuTiao[i].m_fT, sliding += s.W * std::sin(s.Alpha());
  }
  EXPECT_NEAR(shear + e.m_fDuanLi2 / k, sliding, 0.005 * sliding);
  // A circle that meets the crest on its lower half keeps its crossing there.
  const float low = e.Get_K(0.0f, 14.7f, 14.7f);
  EXPECT_NEAR(low, SteepClayFactor(0.0, 14.7, 14.7), 0.002 * low);
  EXPECT_FLOAT_EQ(e.m_fDuanLi2, 0.0f);
}

TEST(ClosedCircle, GridAndAutomaticSearchesAgreeWithAnIndependentSlicing) {
  CSlipcalData_DengHou d = SteepClay();
  struct Search {
    const char* name;
    std::function<CircleSearchResult(CTiaoFenFaBase&)> run;
  } searches[] = {
      {"grid", [](CTiaoFenFaBase& e) { return GridSearch(e, -4, 4, 8, 20, 1, 0.5f, nullptr, nullptr); }},
      {"automatic", [](CTiaoFenFaBase& e) { return AutomaticSearch(e, 1, 0.5f, nullptr, nullptr); }},
  };
  std::vector<float> found;
  for (const Search& s : searches) {
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 0;
    e.m_fTuTiaoKuan = 0.1f;
    CircleSearchResult res = s.run(e);
    FinerGrids(e, res, 1.0f, 0.5f, nullptr, nullptr);
    ASSERT_EQ(res.status, SearchStatus::Found) << s.name << " " << res.message;
    const YuanHuJiLu& b = res.best;
    EXPECT_NEAR(b.k, SteepClayFactor(b.x, b.y, b.r), 0.003 * b.k) << s.name << " (" << b.x << "," << b.y << ") " << b.r;
    // Taylor's chart gives the stability number 0.191 for a 60-degree face.
    EXPECT_NEAR(b.k, kSteepC / (kSteepGamma * kSteepH * 0.191f), 0.01f) << s.name;
    found.push_back(b.k);
  }
  EXPECT_NEAR(found[0], found[1], 0.005f * found[1]);
}

// The exit-and-entry search keeps the arc's bottom within the depth range it is
// given; every circle it walks does, not only the one it returns.
TEST(CircleSearch, ExitAndEntrySearchKeepsToItsDepthRange) {
  const struct {
    const char* name;
    float lower, upper;
  } ranges[] = {{"no limit", -1000, 1000}, {"no deeper than 0.2 m below the toe", -0.2f, 1000}, {"at least 0.5 m below it", -1000, -0.5f}};
  float freeBottom = 0;
  for (const auto& k : ranges) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    d.m_fHuDiXia = k.lower, d.m_fHuDiShang = k.upper;
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 1;
    e.m_bShowDetail = 1;
    const CircleSearchResult res = PairSearch(e, -10, 0, 1, 16, 28, 2, 0.5f, nullptr, nullptr);
    ASSERT_EQ(res.status, SearchStatus::Found) << k.name;
    const float bottom = res.best.y - res.best.r;
    if (k.lower <= -1000 && k.upper >= 1000) freeBottom = bottom;
    EXPECT_GE(bottom, k.lower - 0.001f) << k.name;
    EXPECT_LE(bottom, k.upper + 0.001f) << k.name;
    for (const YuanHuJiLu& c : e.m_vecHouXuan1)
      if (c.r > 0) {
        EXPECT_GE(c.y - c.r, k.lower - 0.001f) << k.name;
        EXPECT_LE(c.y - c.r, k.upper + 0.001f) << k.name;
      }
  }
  // The free search's circle lies outside both limited ranges, so both had to hold.
  EXPECT_LT(freeBottom, -0.2f);
  EXPECT_GT(freeBottom, -0.5f);
}

// Beyond the last segment the ground runs on level for the circles as for the
// heights, also where that segment falls away.
TEST(ClosedCircle, GroundBeyondAFallingLastSegmentRunsLevel) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_PoXian[1].m_fDx = 5, d.m_PoXian[1].m_fDy = -5;
  d.m_bPrepared = 0;
  d.Prepare();
  float x1, y1, x2, y2;
  ASSERT_TRUE(d.GetArcEntryExit(10, 40, 40, &x1, &y1, &x2, &y2));
  EXPECT_GT(x2, 25.0f);
  EXPECT_NEAR(y2, d.Get_XsY(x2, 0), 0.01f) << "leaves the ground where the ground is";
  EXPECT_NEAR(y2, 5.0f, 0.01f);
}

// Pairs whose chords share a midpoint on the face walk the same centres. A
// centre the search remembers (every circle with the details shown, else the
// running best after each pair) gives its kept radius and factor again, with
// one thread or many; the walk goes on from the circle through its own points.
TEST(CircleSearch, ExitAndEntryWalkTakesACentreMetBeforeFromMemory) {
  struct Told {
    float x, y, r, k;
    bool best;
  };
  const auto run = [](int detail, int threads, CircleSearchResult* res) {
    CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
    CTiaoFenFa_DengHou e(&d);
    e.m_nMethod = 1;
    e.m_fTuTiaoKuan = 0.5f;
    e.m_fMinShiGao = 0.2f;
    e.m_bShowDetail = detail;
    e.m_bSearchLog = 1;
    e.m_nSearchThreads = threads;
    ClearMessageLog();
    *res = PairSearch(e, 0, 4, 2, 4, 9, 2, 0.5f, nullptr, nullptr);
    std::vector<Told> told;
    for (const JsMessage& m : MessageLog()) {
      Told t{};
      if (std::sscanf(m.text, " (%f,%f)---%f K=%f", &t.x, &t.y, &t.r, &t.k) == 4) told.push_back(t);
      else if (std::sscanf(m.text, "最小值: (%f,%f)---%f K=%f", &t.x, &t.y, &t.r, &t.k) == 4) t.best = true, told.push_back(t);
    }
    ClearMessageLog();
    return told;
  };
  for (const int detail : {1, 0}) {
    CircleSearchResult one;
    const std::vector<Told> told = run(detail, 1, &one);
    ASSERT_EQ(one.status, SearchStatus::Found) << detail;
    int again = 0;
    for (size_t i = 0; i < told.size(); ++i) {
      if (told[i].best) continue;
      for (size_t j = 0; j < i; ++j)
        if ((detail || told[j].best) && told[j].x == told[i].x && told[j].y == told[i].y) {
          EXPECT_EQ(told[i].r, told[j].r) << detail << " (" << told[i].x << "," << told[i].y << ")";
          EXPECT_EQ(told[i].k, told[j].k) << detail;
          ++again;
          break;
        }
    }
    EXPECT_GT(again, 0) << detail << ": no centre met again";
    if (detail) continue;
    CircleSearchResult many;
    const std::vector<Told> threaded = run(detail, 4, &many);
    ASSERT_EQ(threaded.size(), told.size());
    for (size_t i = 0; i < told.size(); ++i) {
      EXPECT_EQ(threaded[i].r, told[i].r) << i;
      EXPECT_EQ(threaded[i].k, told[i].k) << i;
    }
    EXPECT_EQ(many.tried, one.tried);
    EXPECT_EQ(many.best.k, one.best.k);
  }
}

// The engine's searches take their steps, stop and progress from the engine and
// hand back the factor with the circle in their outputs: one rectangle's grid
// says which edge its best centre lies on (none when it found nothing, the
// caller's circle then left as it was); a given centre's scan says whether its
// least lies at its largest radius, and without a circle gives 1e10 at that
// radius; the finer grids go on with the search that found the circle; the
// exit-and-entry pairs take the engine's exit and entry steps.
TEST(CircleSearch, TheEngineSearchesHandBackTheirCircleAndFactor) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 1;
  e.m_fTuTiaoKuan = 1.0f;
  e.m_fYuanXinBuChang = 2, e.m_fBanJingBuChang = 0.5f;
  long told = 0;
  e.m_SearchProgress = [&](long, long, float) { ++told; };
  e.m_pStopSearch = nullptr;
  const struct {
    float x1, y1, x2, y2;
    int sideX, sideY;
  } rects[] = {{0, 18, 8, 28, 0, 0}, {10, 18, 14, 22, -1, -1}, {-16, 30, -12, 34, 1, 1}, {30, -8, 34, -6, 0, 0}};
  for (const auto& c : rects) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1);
    const CircleSearchResult free = GridSearch(e, c.x1, c.y1, c.x2, c.y2, 2, 0.5f, nullptr, nullptr);
    float x = -7, y = -7, r = -7;
    int sx = 9, sy = 9;
    told = 0;
    const float K = e.SearchYuanHu_QuYu(c.x1, c.y1, c.x2, c.y2, &x, &y, &r, &sx, &sy);
    EXPECT_EQ(told, free.tried > 0 ? long(e.m_vecHouXuan1.size()) : 0);
    EXPECT_EQ(sx, c.sideX);
    EXPECT_EQ(sy, c.sideY);
    EXPECT_EQ(K, free.best.k);
    if (IsResult(free.best.k)) {
      EXPECT_EQ(x, free.best.x);
      EXPECT_EQ(y, free.best.y);
      EXPECT_EQ(r, free.best.r);
    } else {
      EXPECT_EQ(x, -7.0f);
      EXPECT_EQ(r, -7.0f);
    }
  }
  // The finer grids around the grid's circle, as the search's continuation.
  CircleSearchResult expected = GridSearch(e, 0, 18, 8, 28, 2, 0.5f, nullptr, nullptr);
  FinerGrids(e, expected, 2, 0.5f, nullptr, nullptr);
  float x, y, r;
  int sx, sy;
  const float grid = e.SearchYuanHu_QuYu(0, 18, 8, 28, &x, &y, &r, &sx, &sy);
  const YuanHuJiLu gridCircle{x, y, r, grid};
  const float finer = e.ReduceStepSearch(&x, &y, &r);
  EXPECT_LT(finer, grid);
  EXPECT_EQ(finer, expected.best.k);
  EXPECT_EQ(x, expected.best.x);
  EXPECT_EQ(y, expected.best.y);
  EXPECT_EQ(r, expected.best.r);
  EXPECT_EQ(e.m_SearchResult.tried, expected.tried);
  EXPECT_EQ(e.m_SearchResult.labels.size(), expected.labels.size());
  // With no search to go on (an anchor design's own finer grids), they start
  // afresh around the circle given: the same circle, and counts of their own
  // (none new: the continuation just met every centre).
  e.m_SearchResult = {};
  x = gridCircle.x, y = gridCircle.y, r = gridCircle.r;
  EXPECT_EQ(e.ReduceStepSearch(&x, &y, &r), expected.best.k);
  EXPECT_EQ(x, expected.best.x);
  EXPECT_EQ(y, expected.best.y);
  EXPECT_EQ(r, expected.best.r);
  EXPECT_EQ(e.m_SearchResult.status, SearchStatus::Found);
  EXPECT_EQ(e.m_SearchResult.tried, 0);
  // On an engine cleared after a design nothing is remembered: every centre of
  // the finer grids is searched anew, and they find the same circle.
  e.ClearObjects();
  e.m_SearchResult = {};
  x = gridCircle.x, y = gridCircle.y, r = gridCircle.r;
  EXPECT_EQ(e.ReduceStepSearch(&x, &y, &r), expected.best.k);
  EXPECT_EQ(x, expected.best.x);
  EXPECT_EQ(y, expected.best.y);
  EXPECT_EQ(r, expected.best.r);
  EXPECT_GT(e.m_SearchResult.tried, 0);
  EXPECT_FALSE(e.m_vecHouXuan1.empty());
  // Another circle is refined around its own centre, not around the last
  // search's best: the two finer grids reach no further than 1.2 centre steps.
  {
    e.SearchYuanHu_QuYu(0, 18, 8, 28, &x, &y, &r, &sx, &sy);
    const float gx = x, gy = y + 6.0f;
    y = gy;
    const float k = e.ReduceStepSearch(&x, &y, &r);
    EXPECT_TRUE(IsResult(k));
    EXPECT_LE(std::fabs(x - gx), 2.4f + 1e-3f);
    EXPECT_LE(std::fabs(y - gy), 2.4f + 1e-3f);
  }
  // A given centre: its least inside the range, at the top of a range below
  // it, and no circle from a centre under the ground.
  int top = 0;
  const CircleSearchResult scan = GivenCentreSearch(e, 5, 25, 20, 40, 0.5f, nullptr);
  EXPECT_EQ(e.SearchBanJing_GeiDingYuanXin(5, 25, 20, 40, &r, &top), scan.best.k);
  EXPECT_EQ(r, scan.best.r);
  EXPECT_EQ(top, -1);
  // The least is the circle through the toe; below it the factor falls as the
  // radius grows.
  ASSERT_NEAR(scan.best.r, std::sqrt(650.0f), 1e-4f);
  const float low = e.SearchBanJing_GeiDingYuanXin(5, 25, 23, 24.5f, &r, &top);
  EXPECT_TRUE(IsResult(low));
  EXPECT_EQ(top, 1);
  EXPECT_EQ(r, 24.5f);
  EXPECT_EQ(e.SearchBanJing_GeiDingYuanXin(5, 1, 2, 10, &r, &top), 1e10f);
  EXPECT_EQ(r, 10.0f);
  // The pairs on the engine's own steps.
  e.m_fChuKouBuChang = 0.5f, e.m_fRuKouBuChang = 0.5f, e.m_fYuanXinBuChang = 0.2f;
  const CircleSearchResult pairs = PairSearch(e, -2, 1, 0.5f, 20, 28, 0.5f, 0.2f, nullptr, nullptr);
  EXPECT_EQ(e.SearchChuRuKou(-2, 1, 20, 28, &x, &y, &r), pairs.best.k);
  EXPECT_EQ(r, pairs.best.r);
  EXPECT_EQ(e.m_SearchResult.tried, pairs.tried);
}

// One centre's radii and one pair's circles, as the grid and the pairs'
// searches ask them: the least with its radius or circle, the flag that sends
// the grid above the top of the range, the running best and largest kept.
TEST(CircleSearch, TheRadiusAndPairRoutinesGiveTheirLeastAsTheSearchesAskIt) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  d.m_nYuanHuMuBiao = 0;  // a searching target: shallow arcs are turned away
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 1;
  e.m_fTuTiaoKuan = 1.0f;
  e.m_fYuanXinBuChang = 0.2f, e.m_fBanJingBuChang = 0.5f;
  const CircleSearchResult scan = GivenCentreSearch(e, 5, 25, 20, 40, 0.5f, nullptr);
  ASSERT_EQ(scan.status, SearchStatus::Found);
  const struct {
    float rmin, rmax;
    float k, r;  // 0: the given centre's least
    int flag;
  } rows[] = {
      {20, 40, 0, 0, -1},      // the least inside: refined
      {23, 24.5f, -1, 24.5f, 1},  // the least at the top of a range below it
      {30, 30, -1, -1, -1},    // one radius tried: its least may lie either side, refined
      {0.5f, 0.9f, 1e10f, 0.9f, -1},  // no radius above 1 m: none, the top radius
  };
  for (const auto& c : rows) {
    SCOPED_TRACE(testing::Message() << c.rmin << ".." << c.rmax);
    float r = -7;
    int flag = 9;
    const float k = e.SearchBanJing(5, 25, c.rmin, c.rmax, &r, &flag);
    EXPECT_EQ(flag, c.flag);
    if (c.k == 0) {
      EXPECT_EQ(k, scan.best.k);
      EXPECT_EQ(r, scan.best.r);
      EXPECT_EQ(e.m_nQuXianNum, static_cast<int>(scan.curveR.size()));
    } else if (c.k == 1e10f) {
      EXPECT_EQ(k, 1e10f);
      EXPECT_EQ(e.m_nQuXianNum, 0);
    } else {
      EXPECT_TRUE(IsResult(k));
    }
    if (c.r > 0) {
      EXPECT_EQ(r, c.r);
    } else if (c.rmin == c.rmax) {
      EXPECT_NE(r, c.rmax);
      EXPECT_NEAR(r, c.rmax, 0.5f * e.m_fBanJingBuChang);
    }
  }
  // One pair (the toe's level 2 m out, the crest): its least against a search
  // of that pair alone; a best it does not beat leaves the circle where it
  // was; an entry left of its exit gives none.
  const float ye = 10;
  const CircleSearchResult pair = PairSearch(e, -2, -2, 0.5f, 20, 20, 0.5f, 0.2f, nullptr, nullptr);
  ASSERT_EQ(pair.status, SearchStatus::Found);
  // The exit comes twice (its range ends before the toe with its end), the entry once.
  ASSERT_EQ(e.m_vecHouXuan1.size(), 2u) << "one pair, walked twice";
  EXPECT_EQ(e.m_vecHouXuan1[0].k, e.m_vecHouXuan1[1].k);
  float x = -7, y = -7, r = -7, largest = -1;
  float k = e.SearchZhongChuiXian(-2, 0, 20, ye, e.m_fHuDiYMax, e.m_fHuDiYMin, &x, &y, &r, 10000, &largest);
  EXPECT_EQ(k, pair.best.k);
  EXPECT_EQ(x, pair.best.x);
  EXPECT_EQ(y, pair.best.y);
  EXPECT_EQ(r, pair.best.r);
  EXPECT_EQ(largest, pair.maxK);
  EXPECT_GT(largest, k);
  x = y = r = -7;
  float higher = largest + 1;
  EXPECT_EQ(e.SearchZhongChuiXian(-2, 0, 20, ye, e.m_fHuDiYMax, e.m_fHuDiYMin, &x, &y, &r, k, &higher), k);
  EXPECT_EQ(r, -7.0f);
  EXPECT_EQ(higher, largest + 1);
  largest = -1;
  EXPECT_EQ(e.SearchZhongChuiXian(20, ye, -2, 0, e.m_fHuDiYMax, e.m_fHuDiYMin, &x, &y, &r, 3.5f, &largest), 3.5f);
  EXPECT_EQ(largest, -1.0f);
  EXPECT_EQ(x, -7.0f);
  // Arc bottoms kept above the pair's own best circle's bottom: that circle is gone.
  largest = -1;
  k = e.SearchZhongChuiXian(-2, 0, 20, ye, e.m_fHuDiYMax, pair.best.y - pair.best.r + 0.01f, &x, &y, &r, 10000,
                            &largest);
  EXPECT_GT(k, pair.best.k);
}

// A cohesive slope with a short crest: the deepest circles of a centre are its
// most dangerous, so the least of its first radii sits at the top. The grid
// looks above it, range after range, each a fifth of (D - 1) higher, until the
// least lies inside; there the radius search refines twice, a tenth and a
// hundredth of the radius step apart, and the centre keeps the least it met.
TEST(CircleSearch, AGridCentreWhoseLeastSitsAtTheTopOfItsRadiiLooksAboveIt) {
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 50, 0);
  d.m_PoXian[1].m_fDx = 1, d.m_bPrepared = 0;
  d.Prepare();
  d.m_nYuanHuMuBiao = 0;
  CTiaoFenFa_DengHou e(&d);
  e.m_nMethod = 1;
  e.m_fTuTiaoKuan = 1.0f;
  e.m_bShowDetail = 1;
  const float xc = 10, yc = 20, rstep = 0.5f;
  const CircleSearchResult grid = GridSearch(e, xc, yc, xc, yc, 1, rstep, nullptr, nullptr);
  ASSERT_EQ(grid.status, SearchStatus::Found);
  ASSERT_FALSE(e.m_vecHouXuan1.empty());
  const YuanHuJiLu centre = e.m_vecHouXuan1.front();
  const std::vector<YuanHuJiLu> last = e.m_vecHouXuan2;  // the last range's circles
  ASSERT_GT(last.size(), 22u);
  // The circles reach the end of the rising ground, the 1 m crest's far end.
  const float D = std::hypot(xc - 21.0f, yc);
  float r = 0;
  int flag = 0;
  const float atD = e.SearchBanJing(xc, yc, 1, D, &r, &flag);
  ASSERT_EQ(flag, 1) << "the fixture's least is not at the top of the first radii";
  EXPECT_LT(centre.k, atD);
  EXPECT_GT(centre.r, D);
  // The ranges above: every one but the last has its least at its top; the
  // last is the one the detail shows.
  float lower = D, upper = D + 0.2f * (D - 1.0f);
  int ranges = 1;
  for (; ranges <= 100; ++ranges, lower = upper, upper += 0.2f * (D - 1.0f)) {
    const float k = e.SearchBanJing(xc, yc, lower, upper, &r, &flag);
    EXPECT_LE(centre.k, k) << ranges;
    if (flag != 1) {
      EXPECT_EQ(k, centre.k);
      EXPECT_EQ(r, centre.r);
      break;
    }
  }
  EXPECT_GT(ranges, 1) << "one range above sufficed: the fixture shows little";
  EXPECT_EQ(last.front().r, upper) << "after " << ranges << " ranges above D";
  // The two refinements close the last range: 11 radii a tenth of the step
  // apart, then 11 a hundredth apart around the best of those.
  const size_t tail = last.size() - 22;
  for (size_t i = 0; i < tail; ++i) {
    EXPECT_GE(last[i].r, lower) << i;
    EXPECT_LE(last[i].r, upper) << i;
  }
  for (size_t i = 1; i < 11; ++i) {
    EXPECT_NEAR(last[tail + i].r - last[tail + i - 1].r, rstep / 10, 1e-4f) << i;
    EXPECT_NEAR(last[tail + 11 + i].r - last[tail + 10 + i].r, rstep / 100, 1e-4f) << i;
  }
  // The centre keeps the least circle the last range met, refinements included.
  const auto least = std::min_element(last.begin(), last.end(), [](const YuanHuJiLu& a, const YuanHuJiLu& b) {
    return (IsResult(a.k) ? a.k : 1e30f) < (IsResult(b.k) ? b.k : 1e30f);
  });
  EXPECT_EQ(least->k, centre.k);
  EXPECT_EQ(least->r, centre.r);
  EXPECT_GE(least - last.begin(), static_cast<long>(tail)) << "the refinements found nothing lower";
}

// The rising ground starts past a level start and ends a point short of the
// far extension, widened by a metre each way when narrower than 2 m; a level
// ground has none. The memory gives the first centre within 0.0001.
TEST(CircleSearch, TheEngineKnowsTheRisingGroundAndTheCentresItEvaluated) {
  const struct {
    float dx, dy;
    bool any;
    float xmin, xmax, ymax;
    int segments;
  } cases[] = {{20, 10, true, 0, 120, 10, 2}, {1, 10, true, -1, 2, 10, 1}, {20, 0, false, 0, 0, 0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    CSlipcalData_DengHou d = Homogeneous(c.dx, c.dy, 20, 10, 20);
    d.m_nPoXianShu = c.segments;
    CTiaoFenFa_DengHou e(&d);
    float xmin, xmax, ymin, ymax;
    ASSERT_EQ(e.GetPoMianFanWei(1, 1, &xmin, &xmax, &ymin, &ymax), c.any);
    if (!c.any) continue;
    EXPECT_FLOAT_EQ(xmin, c.xmin);
    EXPECT_FLOAT_EQ(xmax, c.xmax);
    EXPECT_FLOAT_EQ(ymax, c.ymax);
  }
  CSlipcalData_DengHou d = Homogeneous(20, 10, 20, 10, 20);
  CTiaoFenFa_DengHou e(&d);
  e.m_vecHouXuan1 = {{1, 2, 3, 1.5f}, {1.00005f, 2, 4, 1.2f}, {5, 5, 6, 2}};
  float r = 0, K = 0;
  ASSERT_TRUE(e.FindSouSuoYuanXin(1.00008f, 1.99995f, &r, &K));
  EXPECT_EQ(r, 3.0f);
  EXPECT_EQ(K, 1.5f);
  EXPECT_FALSE(e.FindSouSuoYuanXin(1.0002f, 2, &r, &K));
  // The circle through the toe about (5, 25) meets the ground again only on the
  // crest, at 5 + sqrt(425): with that as its entry it cuts nowhere else.
  const float R = std::sqrt(650.0f), entry = 5.0f + std::sqrt(425.0f);
  EXPECT_FALSE(e.CutsPoMianElsewhere(0.0f, entry, 5, 25, R));
  EXPECT_TRUE(e.CutsPoMianElsewhere(0.0f, 22.0f, 5, 25, R));
  EXPECT_TRUE(e.CutsPoMianElsewhere(-3.0f, entry, 5, 25, R));
  // The level ground before the toe runs 1000 m out: a circle through an exit
  // far out on it cuts it again farther out.
  const float half = std::sqrt(150.0f * 150.0f - 100.0f * 100.0f);
  EXPECT_TRUE(e.CutsPoMianElsewhere(-400.0f + half, entry, -400, 100, 150));
  EXPECT_FALSE(e.CutsPoMianElsewhere(-400.0f - half, -400.0f + half, -400, 100, 150)) << "both crossings its ends";
}

// The rising ground is the engine's own line: on complex layers a vertical
// step is no point of it, so a slope ending in a cliff rises to the cliff's
// foot there, while level and inclined layers rise to its top.
TEST(CircleSearch, TheRisingGroundOfAComplexItemEndsAtItsLastPoint) {
  CSlipcalData_FuZa fz = slipcal_calc_test::HomogeneousComplex(4, 8, 20, 10, 20);
  fz.m_PoXian[1].m_fDx = 0.0f, fz.m_PoXian[1].m_fDy = 8.0f;
  fz.m_JieDian[0].m_fX = 104.0f, fz.m_JieDian[0].m_fY = 16.0f;
  fz.m_JieDian[1].m_fX = 104.0f;
  fz.Prepare();
  CSlipcalData_DengHou dh = Homogeneous(4, 8, 20, 10, 20);
  dh.m_PoXian[1].m_fDx = 0.0f, dh.m_PoXian[1].m_fDy = 8.0f;
  CTiaoFenFa_FuZa complex(&fz);
  CTiaoFenFa_DengHou level(&dh);
  const struct {
    CTiaoFenFaBase* e;
    float ymax;
  } cases[] = {{&complex, 8.0f}, {&level, 16.0f}};
  for (const auto& c : cases) {
    float xmin, xmax, ymin, ymax;
    ASSERT_TRUE(c.e->GetPoMianFanWei(1, 1, &xmin, &xmax, &ymin, &ymax));
    EXPECT_FLOAT_EQ(xmin, 0.0f);
    EXPECT_FLOAT_EQ(xmax, 4.0f);
    EXPECT_FLOAT_EQ(ymin, 0.0f);
    EXPECT_FLOAT_EQ(ymax, c.ymax);
  }
  // The automatic search's rectangles start on that height: the complex item's
  // first rectangle lies over the cliff's foot and its search ends there.
  complex.m_nSearchThreads = 1;
  float x = 0, y = 0, r = 0;
  const float K = complex.SearchYuanHu_JuXing(&x, &y, &r);
  EXPECT_NEAR(x, -8.0f, 1e-3f);
  EXPECT_NEAR(y, 14.4f, 1e-3f);
  EXPECT_NEAR(r, 16.473f, 1e-3f);
  EXPECT_NEAR(K, 0.4871f, 1e-4f);
}
