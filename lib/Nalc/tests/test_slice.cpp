// The slice-method engine and its searches against classical results.
#include <gtest/gtest.h>

#include <memory>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/messages.h"
#include "nalc/classic.h"
#include "nalc/drawings.h"
#include "nalc/slice.h"
#include "nalc_fixtures.h"

using namespace nalc;

namespace {
CTDQData Cut(float h, float dx, float gama, float c, float fai) {
  CTDQData w;
  w.m_fDigDepth = h;
  w.m_PoXian[0].m_fDx = dx;
  w.m_nLoadNum = 0;
  w.m_nNailerNum = 0;
  CTuCeng& t = w.m_TuCengData.m_TuCeng[0];
  t.m_fHd = 60, t.m_fGama = t.m_fGamaSat = gama, t.m_fC = c, t.m_fFai = fai;
  w.m_fWaterDepthIn = w.m_fWaterDepthOut = 80;
  w.m_nStepNum = 1, w.m_fStep[0] = h;
  w.m_fSliceWidth = 0.2f, w.m_fCenterStep = 0.5f;
  w.UpdateInvariants();
  return w;
}
}  // namespace

TEST(SliceEngine, VerticalCutInClayMeetsTaylorsNumber) {
  // Taylor: a vertical cut in φ = 0 soil fails through the toe at γH/c = 3.83.
  CTDQData w = Cut(5, 0, 18, 30, 0);
  for (int method : {0, 1}) {
    w.m_nYuanHuFa = method;
    CTiaoFenFa_Nailer e(w, w.GetNumGongKuang(0));
    float x0, y0, R;
    const float K = e.SearchToe(-10, 4, 2, 16, x0, y0, R);
    EXPECT_NEAR(K, 3.83 * 30 / (18 * 5), 0.02 * 1.277) << "method " << method;
    EXPECT_LT(x0, 0) << "the critical centre stands in front of the face";
  }
}

// The automatic search walks chords from the through point along the ground and
// seeks centres on their bisectors: it finds Taylor's circle without a centre grid,
// and never a circle less safe than it can evaluate.
TEST(SliceEngine, TheWalkingSearchFindsTaylorsCircleThroughTheToe) {
  CTDQData w = Cut(5, 0, 18, 30, 0);
  w.m_nYuanHuFa = 1;
  CTiaoFenFa_Nailer e(w, w.GetNumGongKuang(0));
  e.m_Through = {{0.0f, 0.0f}};
  float x0 = 0, y0 = 0, R = 0;
  const float K = e.SearchMinK(x0, y0, R);
  EXPECT_NEAR(K, 3.83 * 30 / (18 * 5), 0.03 * 1.277);
  EXPECT_NEAR(std::hypot(x0 - e.ToeX(), y0 - e.ToeY()), R, 1e-3) << "the circle passes through the toe";
  EXPECT_NEAR(e.Cal_AQXS(x0, y0, R), K, 1e-5) << "the factor is the circle's own";
  EXPECT_LE(e.m_fKMin, e.m_fKMax);
  // A second through point higher on the face can only lower or keep the least factor.
  e.m_Through = {{0.0f, 0.0f}, {0.0f, 2.0f}};
  float x1, y1, R1;
  EXPECT_LE(e.SearchMinK(x1, y1, R1), K + 1e-6f);
  // From the crest the level ground behind it is seen under 0° beyond the slope's width:
  // the walk ends at its first step and no circle is tried.
  e.m_Through = {{0.0f, 5.0f}};
  EXPECT_EQ(e.SearchMinK(x1, y1, R1), 1e10f);
  // No admissible circle: a step of zero is refused.
  e.m_fCenterStep = 0;
  EXPECT_EQ(e.SearchMinK(x1, y1, R1), 10001);
}

TEST(SliceEngine, CohesionlessSlopeApproachesItsInfiniteSlopeFactor) {
  // c = 0, φ 30°, slope 1:2: no circle is safer than tan φ / tan β, shallow ones come close.
  CTDQData w = Cut(4, 8, 18, 0, 30);
  w.m_nYuanHuFa = 1;
  w.m_fCenterStep = 1;
  CTiaoFenFa_Nailer e(w, w.GetNumGongKuang(0));
  float x0, y0, R;
  const float K = e.SearchToe(-10, 5, 20, 60, x0, y0, R);
  const double inf = std::tan(30 * M_PI / 180) / 0.5;
  EXPECT_GE(K, inf * 0.99);
  EXPECT_LT(K, inf * 1.10);
}

TEST(SliceEngine, MethodsAgreeWhereTheyShouldAndNailsHelp) {
  CTDQData w = Cut(6, 0.6f, 19, 12, 22);
  const int k = w.GetNumGongKuang(0);
  const float x0 = 2, y0 = 9, R = std::hypot(2.0f - w.Get_YsX(0, 1), 9.0f);
  float K[3];
  for (int m = 0; m < 3; ++m) {
    w.m_nYuanHuFa = m;
    CTiaoFenFa_Nailer e(w, k);
    K[m] = e.Cal_AQXS(x0, y0, R);
  }
  EXPECT_GT(K[1], K[0]) << "Bishop takes the interslice normal forces the Swedish sum ignores";
  EXPECT_NEAR(K[2], K[1], 0.1 * K[1]) << "Janbu with its interslice shear stays near Bishop";
  // Nails through the circle raise the factor; in the Swedish sum by exactly their share.
  w.m_nYuanHuFa = 0;
  w.m_nNailerNum = 4;
  for (int i = 0; i < 4; ++i) w.m_Nailer[i].m_fSpaceV = 1.4f, w.m_Nailer[i].m_fLength = 9, w.m_Nailer[i].m_fSpaceH = 1.2f;
  w.m_bSheJi = 0;
  w.UpdateInvariants();
  const int last = w.GetNumGongKuang(0);
  ASSERT_EQ(w.GetGongKuangNailer(last), 4);
  CTiaoFenFa_Nailer bare(w, last, false), nailed(w, last);
  const float K0 = bare.Cal_AQXS(x0, y0, R), K1 = nailed.Cal_AQXS(x0, y0, R);
  EXPECT_GT(K1, K0 + 0.05f);
  EXPECT_NEAR(K1 - K0, nailed.m_fBars / nailed.m_fSoilDrive, 1e-3);
}

TEST(SliceEngine, RadiusScanAndRefusals) {
  CTDQData w = Cut(5, 0, 18, 20, 15);
  CTiaoFenFa_Nailer e(w, w.GetNumGongKuang(0));
  float R;
  int at;
  const float K = e.Cal_K_Circle(2, 8, 4, 12, R, at);
  ASSERT_LT(K, 10000);
  ASSERT_GE(e.m_ScanR.size(), 2u);
  for (size_t i = 1; i < e.m_ScanR.size(); ++i) EXPECT_GT(e.m_ScanR[i], e.m_ScanR[i - 1]) << "ascending radius";
  for (float k : e.m_ScanK) EXPECT_GE(k, K);
  EXPECT_GE(e.Cal_K_Circle(2, 3, 1, 10, R, at), 1e9f) << "a centre inside the ground";
  // A circle wholly above the ground drives nothing.
  EXPECT_FLOAT_EQ(e.Cal_AQXS(-20, 30, 2), 10001);
  w.m_fCenterStep = 0;
  CTiaoFenFa_Nailer z(w, w.GetNumGongKuang(0));
  float x0, y0;
  EXPECT_FLOAT_EQ(z.SearchCircles(0, 5, 4, 9, x0, y0, R), 10001);
}

TEST(ClassicInternalStability, LengtheningOrder) {
  CTDQData w = Cut(6, 0, 18, 10, 20);
  w.m_nNailerNum = 3;
  const float L[3] = {6, 6, 5};
  for (int i = 0; i < 3; ++i) w.m_Nailer[i].m_fCalLength = L[i];
  w.m_fMaxNailerLength = 9, w.m_fLengthStep = 0.5f;
  w.m_nZengChangMode = 0;
  ASSERT_EQ(w.IncrementNailerLen(), 1);
  EXPECT_FLOAT_EQ(w.m_Nailer[2].m_fCalLength, 5.5f) << "the shortest first";
  ASSERT_EQ(w.IncrementNailerLen(), 1);
  EXPECT_FLOAT_EQ(w.m_Nailer[2].m_fCalLength, 6.0f);
  ASSERT_EQ(w.IncrementNailerLen(), 1);
  EXPECT_FLOAT_EQ(w.m_Nailer[2].m_fCalLength, 6.5f) << "of equal ones the lower";
  int n = 0;
  while (w.IncrementNailerLen() && n < 100) ++n;
  for (int i = 0; i < 3; ++i) EXPECT_GE(w.m_Nailer[i].m_fCalLength, 8.9f);
  EXPECT_LT(n, 100);
  w.m_nZengChangMode = 1;
  for (int i = 0; i < 3; ++i) w.m_Nailer[i].m_fCalLength = L[i];
  w.IncrementNailerLen();
  EXPECT_FLOAT_EQ(w.m_Nailer[2].m_fCalLength, 5.5f);
  for (int i = 0; i < 7; ++i) w.IncrementNailerLen();
  EXPECT_FLOAT_EQ(w.m_Nailer[2].m_fCalLength, 9.0f) << "the lowest reaches the maximum first";
  EXPECT_FLOAT_EQ(w.m_Nailer[1].m_fCalLength, 6.0f);
  // A mode without a rule lengthens nothing.
  w.m_nZengChangMode = 2;
  EXPECT_EQ(w.IncrementNailerLen(), 0);
  EXPECT_FLOAT_EQ(w.m_Nailer[1].m_fCalLength, 6.0f);
  // A work condition's run grows only the nails installed by then.
  w.m_nZengChangMode = 1;
  EXPECT_EQ(IncrementNailerLen(w, 1), 1);
  EXPECT_FLOAT_EQ(w.m_Nailer[0].m_fCalLength, 6.5f);
  EXPECT_FLOAT_EQ(w.m_Nailer[1].m_fCalLength, 6.0f);
  EXPECT_EQ(w.m_nNailerNum, 3) << "the wall keeps all its nails";
  // A step too small to move the length grows nothing, so a design loop on it ends.
  for (int mode : {0, 1}) {
    w.m_nZengChangMode = mode;
    w.m_fLengthStep = 1e-7f;
    EXPECT_EQ(w.IncrementNailerLen(), 0) << mode;
    EXPECT_FLOAT_EQ(w.m_Nailer[1].m_fCalLength, 6.0f) << mode;
  }
}

TEST(ClassicInternalStability, TargetsByCode) {
  CTDQData w = Cut(6, 0, 18, 10, 20);
  w.m_fGama0 = 1.1f, w.m_fNBZheJian = 0.9f;
  w.m_nStepNum = 3, w.m_fStep[0] = w.m_fStep[1] = w.m_fStep[2] = 2;
  w.UpdateInvariants();
  const int N = w.GetNumGongKuang(0);
  ASSERT_EQ(N, 3);
  const struct {
    int code;
    float k;
  } cases[] = {{0, 1.1f * 1.3f}, {1, 1.3f}, {2, 1.4f}, {5, 1.1f}, {6, 1.2f}};
  for (const auto& c : cases) {
    w.m_nMethod = c.code;
    EXPECT_NEAR(Get_k_NeiBuSlipcalSheJi(w, N), c.k, 1e-5) << c.code;
    EXPECT_NEAR(Get_k_NeiBuSlipcalSheJi(w, N - 1), 0.9f * c.k, 1e-5) << "an earlier stage, code " << c.code;
  }
  EXPECT_EQ(Get_k_NeiBuSlipcalSheJi(w, 0), 1.0f);
}

namespace {
// A wall that tells in which mode each of its conditions' copies is asked for its nails.
struct ClassicModeProbe : CTDQData {
  std::vector<int>* seen = nullptr;
  CTDQData* NewMe(const CTDQData* src) const override {
    auto* c = new ClassicModeProbe;
    static_cast<CTDQData&>(*c) = *src;
    c->seen = seen;
    return c;
  }
  float Get_JinDai_Ti(int e, float x1, float y1, float x2, float y2) const override {
    if (seen) seen->push_back(m_bSheJi);
    return CTDQData::Get_JinDai_Ti(e, x1, y1, x2, y2);
  }
};
}  // namespace

// The design and the check of a condition reckon its copy in the wall's own mode, set by the
// run that calls them, and leave the wall's mode as they found it.
TEST(ClassicInternalStability, EachConditionsCopyTakesTheWallsOwnMode) {
  CTDQData w = Cut(7, 0.7f, 19, 14, 12);
  w.m_nMethod = 1, w.m_nYuanHuFa = 1;
  w.m_nNailerNum = 5;
  for (int i = 0; i < 5; ++i) {
    CNailer& n = w.m_Nailer[i];
    // Working lengths longer than the given ones, so the two modes reckon different nails.
    n.m_fSpaceV = i == 0 ? 1.0f : 1.4f, n.m_fSpaceH = 1.2f, n.m_fLength = 2, n.m_fCalLength = 6, n.m_nHoleDia = 100;
    n.m_GangJin = CGangJin_T(1, 28, 3);
  }
  w.m_nStepNum = 3, w.m_fStep[0] = 2.5f, w.m_fStep[1] = 2.5f, w.m_fStep[2] = 2;
  w.m_fMaxNailerLength = 6.5f, w.m_fLengthStep = 0.5f, w.m_fCenterStep = 1, w.m_fSliceWidth = 0.4f;
  w.UpdateInvariants();
  const int N = w.GetNumGongKuang(0);
  struct Op {
    const char* name;
    float (*run)(ClassicModeProbe&, int, int);
    bool check;
  } const ops[] = {
      {"design", [](ClassicModeProbe& p, int k, int fixed) { return NeiBuSlipcalSheJi(p, k, fixed).K; }, false},
      {"check", [](ClassicModeProbe& p, int k, int fixed) { return NeiBuSlipcalYanSuan(p, k, nullptr, fixed).K; }, true},
  };
  for (const Op& op : ops)
    for (int fixed : {0, 1}) {
      float K[2] = {0, 0};
      for (int mode : {1, 0})
        for (int k : {2, N}) {
          std::vector<int> seen;
          ClassicModeProbe p;
          static_cast<CTDQData&>(p) = w;
          p.seen = &seen;
          p.m_bSheJi = mode;
          const float f = op.run(p, k, fixed);
          ASSERT_LT(f, 10000) << op.name;
          ASSERT_FALSE(seen.empty()) << op.name << " condition " << k;
          EXPECT_EQ(std::count(seen.begin(), seen.end(), mode), static_cast<long>(seen.size()))
              << op.name << " fixed " << fixed << " condition " << k << " on a wall in mode " << mode;
          EXPECT_EQ(p.m_bSheJi, mode) << op.name << ": the wall keeps its mode";
          if (k == N) K[mode] = f;
        }
      if (op.check) {
        EXPECT_GT(K[1], K[0] + 0.01f) << "fixed " << fixed << ": the working lengths are the longer nails";
      }
    }
}

TEST(ClassicInternalStability, DesignedStagesPassTheirCheck) {
  // 7 m in soft clay with five 2 m nails and three stages: the nails must grow.
  for (int fixedCircle : {0, 1}) {
    CTDQData w = Cut(7, 0.7f, 19, 14, 12);
    w.m_nMethod = 1, w.m_nYuanHuFa = 1, w.m_bJiaJin = fixedCircle;
    w.m_nNailerNum = 5;
    for (int i = 0; i < 5; ++i) {
      CNailer& n = w.m_Nailer[i];
      n.m_fSpaceV = i == 0 ? 1.0f : 1.4f, n.m_fSpaceH = 1.2f, n.m_fLength = n.m_fCalLength = 2, n.m_nHoleDia = 100;
      n.m_GangJin = CGangJin_T(1, 28, 3);
    }
    w.m_nStepNum = 3, w.m_fStep[0] = 2.5f, w.m_fStep[1] = 2.5f, w.m_fStep[2] = 2;
    w.m_fMaxNailerLength = 14, w.m_fLengthStep = 0.5f, w.m_fCenterStep = 1, w.m_fSliceWidth = 0.4f;
    w.m_fSearchX1 = -6, w.m_fSearchY1 = 2, w.m_fSearchX2 = 6, w.m_fSearchY2 = 12;
    w.UpdateInvariants();
    const int N = w.GetNumGongKuang(0);
    for (int k = 1; k <= N; ++k) {
      const NeiBuResult d = NeiBuSlipcalSheJi(w, k);
      ASSERT_EQ(d.ok, 1) << "stage " << k;
      EXPECT_TRUE(d.reached) << "stage " << k << " K " << d.K << " target " << d.target;
    }
    float longest = 0;
    for (int i = 0; i < 5; ++i) longest = std::max(longest, w.m_Nailer[i].m_fCalLength), w.m_Nailer[i].m_fLength = w.m_Nailer[i].m_fCalLength;
    EXPECT_GT(longest, 2.0f) << "the nails had to grow";
    // Each design is checked as it was designed: the plain one on the circles it searched,
    // the fixed one on the critical circle of the stage without its nails.
    for (int k = 1; k <= N; ++k)
      EXPECT_GE(NeiBuSlipcalYanSuan(w, k).K, Get_k_NeiBuSlipcalSheJi(w, k) - 1e-3f) << "stage " << k << " fixed " << fixedCircle;
    if (fixedCircle) {
      CTDQData bare = w;
      bare.m_nNailerNum = 0;
      CTiaoFenFa_Nailer b(bare, N, false);
      AddNeiBuSlipcalHuaHuPoint(bare, N, b);
      float x0, y0, R;
      ASSERT_LT(b.SearchMinK(x0, y0, R), 10000);
      const NeiBuResult c = NeiBuSlipcalYanSuan(w, N);
      EXPECT_NEAR(c.x0, x0, 1e-5);
      EXPECT_NEAR(c.R, R, 1e-5);
      CTDQData checked = w;
      checked.m_bSheJi = 0;
      CTiaoFenFa_Nailer e(checked, N);
      EXPECT_NEAR(c.K, e.Cal_AQXS(x0, y0, R), 1e-5);
    }
  }
}

TEST(ClassicInternalStability, CheckByTargetAndImportance) {
  CTDQData w = Cut(6, 0, 18, 15, 20);
  w.m_nYuanHuFa = 1;
  const int N = w.GetNumGongKuang(0);
  w.m_nJsType = 2, w.m_fCenterX = 2, w.m_fCenterY = 9, w.m_fRadius = std::hypot(2.0f, 9.0f);
  CTiaoFenFa_Nailer e(w, N);
  const float K = e.Cal_AQXS(2, 9, w.m_fRadius);
  EXPECT_NEAR(NeiBuSlipcalYanSuan(w, N).K, K, 1e-5);
  w.m_nMethod = 0, w.m_fGama0 = 1.1f;
  EXPECT_NEAR(NeiBuSlipcalYanSuan(w, N).K, K / 1.1f, 1e-4) << "γ0 divides the factor";
  w.m_nMethod = 1, w.m_nJsType = 3, w.m_fRMin = 5, w.m_fRMax = w.m_fRadius + 4;  // the scan passes the given radius
  const NeiBuResult r = NeiBuSlipcalYanSuan(w, N);
  ASSERT_EQ(r.ok, 1);
  EXPECT_LE(r.K, K + 1e-4f) << "the radius scan at the same centre finds no worse than the given circle";
}

// After a design the check table may show each stage searched again with the lengths it
// reached: the same circle and factor as the automatic check, in one line.
TEST(ClassicInternalStability, SearchAfterDesignWritesTheStagesLine) {
  CTDQData w = Cut(6, 0, 18, 15, 20);
  w.m_nYuanHuFa = 1, w.m_nJsType = 2, w.m_bJiaJin = 0;  // the search ignores the given circle
  w.m_fSearchX1 = -4, w.m_fSearchY1 = 2, w.m_fSearchX2 = 4, w.m_fSearchY2 = 10;
  const int N = w.GetNumGongKuang(0);
  CTDQData auto_ = w;
  auto_.m_nJsType = 0;
  const NeiBuResult r = NeiBuSlipcalYanSuan(auto_, N);
  ASSERT_EQ(r.ok, 1);
  FILE* fp = std::tmpfile();
  ASSERT_NE(fp, nullptr);
  EXPECT_EQ(NeiBuSlipcalSheJiYanSuan(w, N, fp), 1);
  std::rewind(fp);
  char got[128] = {}, want[128];
  ASSERT_NE(std::fgets(got, sizeof got, fp), nullptr);
  std::fclose(fp);
  std::snprintf(want, sizeof want, "%4d %9.3f %9.3f %10.3f %9.3f\n", N, r.K, r.x0, r.y0, r.R);
  EXPECT_STREQ(got, want);
}

namespace {
std::string ReadAll(FILE* fp) {
  std::string s;
  std::rewind(fp);
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, fp)) > 0;) s.append(buf, n);
  return s;
}

// 7 m in soft clay, three stages, five 2 m nails that must grow to meet the target.
CTDQData SoftClayWall() {
  CTDQData w = Cut(7, 0.7f, 19, 14, 12);
  w.m_nMethod = 1, w.m_nYuanHuFa = 1;
  w.m_nNailerNum = 5;
  for (int i = 0; i < 5; ++i) {
    CNailer& n = w.m_Nailer[i];
    n.m_fSpaceV = i == 0 ? 1.0f : 1.4f, n.m_fSpaceH = 1.2f, n.m_fLength = n.m_fCalLength = 2, n.m_nHoleDia = 100;
    n.m_GangJin = CGangJin_T(1, 28, 3);
  }
  w.m_nStepNum = 3, w.m_fStep[0] = 2.5f, w.m_fStep[1] = 2.5f, w.m_fStep[2] = 2;
  w.m_fMaxNailerLength = 14, w.m_fLengthStep = 0.5f, w.m_fCenterStep = 1, w.m_fSliceWidth = 0.4f;
  w.UpdateInvariants();
  return w;
}
}  // namespace

// The search's through points of a condition, taken on its copy relative to its toe: the
// layer bottoms and the outside water above the toe, the toe, then below the final toe the
// cut-off steps, or on piles the piles' feet, never a second point at the toe.
TEST(ClassicInternalStability, ThroughPointsOfAConditionStandAboveItsToeOrBelowTheFinalOne) {
  using P = std::vector<std::pair<float, float>>;
  struct Case {
    const char* what;
    int n;  // 0: the final condition
    std::function<void(CTDQData&)> set;
    P want;
  };
  // 7 m on a 1:0.1 face (x = 0.1·y); conditions dug to 2.5, 5 and 7 m, the last
  // nail's condition the final one. On piles the same 0.7 m of face stands over their 5 m top.
  const Case cases[] = {
      {"an earlier condition: the layer bottom and the water above its toe, no cut-off steps", 2,
       [](CTDQData& w) { w.m_fWaterDepthOut = 4; },
       {{0.2f, 2.0f}, {0.1f, 1.0f}, {0.0f, 0.0f}}},
      {"the final condition: the cut-off steps below its toe", 0,
       [](CTDQData& w) { w.m_fCutStep = 1, w.m_fCutDepth = 2.5f; },
       {{0.4f, 4.0f}, {0.0f, 0.0f}, {0.0f, -1.0f}, {0.0f, -2.0f}, {0.0f, -2.5f}}},
      {"water below the pit bottom gives no point", 0, [](CTDQData& w) { w.m_fWaterDepthOut = 7.5f; },
       {{0.4f, 4.0f}, {0.0f, 0.0f}}},
      {"on piles the water at the pile top is the toe itself", 0,
       [](CTDQData& w) { w.m_bWithPile = 1, w.m_fPileTopDepth = 5, w.m_fPileBottomDepth = 12, w.m_fWaterDepthOut = 5; },
       {{0.28f, 2.0f}, {0.0f, 0.0f}, {0.0f, -12.0f}}},
      {"on piles the water above the pile top", 0,
       [](CTDQData& w) { w.m_bWithPile = 1, w.m_fPileTopDepth = 5, w.m_fPileBottomDepth = 12, w.m_fWaterDepthOut = 4; },
       {{0.28f, 2.0f}, {0.14f, 1.0f}, {0.0f, 0.0f}, {0.0f, -12.0f}}},
  };
  for (const Case& c : cases) {
    CTDQData w = SoftClayWall();
    w.m_PoXian[0].m_fDx = 0.7f;
    w.m_TuCengData.m_nNum = 2;
    w.m_TuCengData.m_TuCeng[1] = w.m_TuCengData.m_TuCeng[0];
    w.m_TuCengData.m_TuCeng[0].m_fHd = 3;  // its bottom 4 m above the final toe
    c.set(w);
    w.UpdateInvariants();
    const int n = c.n > 0 ? c.n : w.GetNumGongKuang(0);
    const std::unique_ptr<CTDQData> copy_(w.CreateGongKuangTDQData(n));
    const CTDQData& copy = *copy_;
    CTiaoFenFa_Nailer e(copy, n);
    AddNeiBuSlipcalHuaHuPoint(w, copy, n, e);
    ASSERT_EQ(e.m_Through.size(), c.want.size()) << c.what;
    for (size_t i = 0; i < c.want.size(); ++i) {
      EXPECT_NEAR(e.m_Through[i].first, c.want[i].first, 1e-4) << c.what << ", point " << i;
      EXPECT_NEAR(e.m_Through[i].second, c.want[i].second, 1e-4) << c.what << ", point " << i;
    }
  }
}

namespace {
// A wall that reckons its nails' pull-out otherwise: twice the classic force.
struct TwiceThePullOut : CTDQData {
  explicit TwiceThePullOut(const CTDQData& w) : CTDQData(w) {}
  float GetNailerChengZaiLi(int j, int n, float L, float x0, float y0, float R) const override {
    return 2 * CTDQData::GetNailerChengZaiLi(j, n, L, x0, y0, R);
  }
};
}  // namespace

// The stability design keeps each nail's force across its condition's circle as the wall
// reckons it, and the classic wall's force is the pull-out beyond the circle.
TEST(ClassicInternalStability, TheNailForcesOnTheCircleAreTheWallsOwn) {
  CTDQData plain = SoftClayWall();
  TwiceThePullOut twice(plain);
  const int n = plain.GetNumGongKuang(0), m = plain.GetGongKuangNailer(n);
  ASSERT_GT(m, 1);
  ASSERT_EQ(plain.NeiBuSlipcalSheJi(n, nullptr, nullptr), 1);
  ASSERT_EQ(twice.NeiBuSlipcalSheJi(n, nullptr, nullptr), 1);
  const float* v = plain.m_SheJiJieGuo[n - 1].v;
  int crossing = 0;
  for (int i = 0; i < m; ++i) {
    const float L = plain.m_fSheJiLength[n - 1][i], T = plain.m_fSheJiForce[n - 1][i];
    EXPECT_FLOAT_EQ(T, plain.CTDQData::GetNailerChengZaiLi(i + 1, n, L, v[1], v[2], v[3])) << "nail " << i + 1;
    EXPECT_FLOAT_EQ(twice.m_fSheJiForce[n - 1][i], 2 * T) << "nail " << i + 1;
    EXPECT_FLOAT_EQ(twice.m_Nailer[i].m_fRes8, 2 * plain.m_Nailer[i].m_fRes8) << "nail " << i + 1;
    crossing += T > 0;
  }
  EXPECT_GT(crossing, 0);
}

// An earlier condition is reckoned on its own wall, whose toe is the origin: its check
// prints the slices from that toe, while its record keeps the given circle in the
// finished wall's frame and the factor is the same circle's.
TEST(ClassicInternalStability, AnEarlierConditionsSlicesStandInItsOwnFrame) {
  CTDQData w = SoftClayWall();
  for (int i = 0; i < 5; ++i) w.m_Nailer[i].m_fLength = 6;
  w.m_bSheJi = 0, w.m_bJiaJin = 0, w.m_nJsType = 2;
  const int n = 2;  // dug to 5 m: its toe stands 2 m up the 1:0.1 face, at x = 0.2
  const float toeX = w.Get_YsX(2, 1);
  ASSERT_NEAR(toeX, 0.2f, 1e-5);
  w.m_fCenterX = -2, w.m_fCenterY = 8, w.m_fRadius = std::hypot(toeX + 2, 2.0f - 8);
  FILE* fp = std::tmpfile();
  ASSERT_NE(fp, nullptr);
  ASSERT_EQ(w.NeiBuSlipcalYanSuan(n, nullptr, fp), 1);
  const std::string text = ReadAll(fp);
  std::fclose(fp);
  float first = 1e9f, last = -1e9f;
  int rows = 0;
  size_t at = text.find("---");
  ASSERT_NE(at, std::string::npos) << text;
  for (size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    float x1, x2, a;
    if (std::sscanf(text.c_str() + at, "%f %f %f", &x1, &x2, &a) != 3) continue;
    first = std::min(first, x1), last = std::max(last, x2), ++rows;
  }
  ASSERT_GT(rows, 3) << text;
  EXPECT_NEAR(first, 0.0f, 1e-3) << "the slices start at the condition's toe";
  // The circle meets the ground behind the face at x = -2 + sqrt(R² - (8 - 7)²) in the
  // wall's frame, 0.2 m further back than in the condition's.
  const float entry = -2 + std::sqrt(w.m_fRadius * w.m_fRadius - 1);
  EXPECT_NEAR(last, entry - toeX, 1e-3);
  const float* v = w.m_YanSuanJieGuo[n - 1].v;
  EXPECT_FLOAT_EQ(v[1], -2.0f);
  EXPECT_FLOAT_EQ(v[2], 8.0f);
  const std::unique_ptr<CTDQData> copy(w.CreateGongKuangTDQData(n));
  CTiaoFenFa_Nailer e(*copy, n);
  EXPECT_NEAR(v[0], e.Cal_AQXS(-2 - toeX, 8 - 2, w.m_fRadius), 1e-5) << "the same circle";
}

// The whole-wall design reports each condition as it is designed and keeps what it
// reported: its table rebuilt from the wall's records afterwards is the same text. Each
// condition's sketch gets its own labelled cell, and the given lengths take the designed ones.
TEST(ClassicInternalStability, WholeWallDesignKeepsWhatItReports) {
  for (int fixedCircle : {0, 1}) {
    CTDQData w = SoftClayWall();
    w.m_bJiaJin = fixedCircle, w.m_bWriteBackLength = 1;
    const int N = w.GetNumGongKuang(0);
    FILE* run = std::tmpfile();
    FILE* table = std::tmpfile();
    ASSERT_TRUE(run && table);
    CBase_SGT canvas;
    ASSERT_EQ(w.NeiBuSlipcalSheJi(run, &canvas), 1);
    ASSERT_EQ(w.OutNeiBuSlipcalSheJiResult(N, table), 1);
    const std::string reported = ReadAll(run), kept = ReadAll(table);
    std::fclose(run), std::fclose(table);
    EXPECT_EQ(reported, kept) << "fixed circle " << fixedCircle;
    EXPECT_EQ(reported.rfind("\n[ 内部稳定设计结果 ]\n", 0), 0u);
    for (int k = 1; k <= N; ++k)
      EXPECT_GE(w.m_SheJiJieGuo[k - 1].v[0], w.Get_k_NeiBuSlipcalSheJi(k) - 1e-3f) << "condition " << k << " fixed " << fixedCircle;
    float longest = 0;
    for (int i = 0; i < w.m_nNailerNum; ++i) {
      const CNailer& n = w.m_Nailer[i];
      longest = std::max(longest, n.m_fNeiBuLength);
      EXPECT_GE(n.m_fRes7, n.m_fNeiBuLength) << "nail " << i + 1;
      EXPECT_GE(n.m_fLength, n.m_fRes7) << "nail " << i + 1 << ": the design adopts its lengths";
    }
    EXPECT_GT(longest, 2.0f) << "the nails had to grow";
    const std::vector<std::string> labels = nalc_test::TextsFrom(canvas, "工况");
    ASSERT_EQ(labels.size(), static_cast<size_t>(N));
    EXPECT_EQ(labels.front(), "工况1");
  }
}

namespace {
// A wall that notes where the whole-wall design asks it to draw each condition's result.
struct DrawnWall : CTDQData {
  mutable std::vector<std::vector<float>> asked;
  int Draw_NeiBuSlipcalSheJiJieGuo(int n, CBase_SGT* canvas, float ox, float oy) const override {
    asked.push_back({static_cast<float>(n), ox, oy, static_cast<float>(m_bSheJi)});
    return CTDQData::Draw_NeiBuSlipcalSheJiJieGuo(n, canvas, ox, oy);
  }
};
}  // namespace

// The whole-wall design draws each condition's result through the wall's own operation,
// in the condition's cell, after designing it.
TEST(ClassicInternalStability, WholeWallDesignDrawsEachResultThroughTheWall) {
  DrawnWall w;
  static_cast<CTDQData&>(w) = SoftClayWall();
  const int N = w.GetNumGongKuang(0);
  ASSERT_GE(N, 2);
  CBase_SGT canvas;
  ASSERT_EQ(w.NeiBuSlipcalSheJi(nullptr, &canvas), 1);
  ASSERT_EQ(w.asked.size(), static_cast<size_t>(N));
  const float s = ResultSheet(w).S;
  const int perRow = static_cast<int>(std::sqrt(static_cast<double>(N)));
  for (int n = 1; n <= N; ++n) {
    const std::vector<float>& a = w.asked[static_cast<size_t>(n - 1)];
    EXPECT_EQ(a[0], n);
    EXPECT_FLOAT_EQ(a[1], 1.5f * s * ((n - 1) % perRow)) << n;
    EXPECT_FLOAT_EQ(a[2], -1.5f * s * ((n - 1) / perRow)) << n;
    EXPECT_EQ(a[3], 1) << "drawn as the design's result";
  }
  EXPECT_EQ(w.Draw_NeiBuSlipcalSheJiJieGuo(1, nullptr, 0, 0), -1);
}

// Any step the grid takes (above 0) designs: a fine one reaches the target as a coarse one,
// its factor and circle kept, not a record of zeros.
TEST(ClassicInternalStability, AFineLengtheningStepStillDesigns) {
  for (float step : {0.5f, 0.008f}) {
    CTDQData w = SoftClayWall();
    w.m_bJiaJin = 1, w.m_fLengthStep = step;
    const int N = w.GetNumGongKuang(0);
    ASSERT_EQ(w.NeiBuSlipcalSheJi_KOVA(N, nullptr, nullptr), 1) << step;
    const float* v = w.m_SheJiJieGuo[N - 1].v;
    EXPECT_GE(v[0], w.Get_k_NeiBuSlipcalSheJi(N) - 1e-3f) << step;
    EXPECT_GT(v[3], 0.0f) << step << ": the circle is kept";
    EXPECT_GT(w.m_fSheJiLength[N - 1][0], 2.0f) << step;
  }
}

// The whole-wall check writes each condition's circle, with the importance factor that
// divided its factor, and its slices; the check record holds the factor printed.
TEST(ClassicInternalStability, WholeWallCheckReportsEachConditionsCircle) {
  CTDQData w = SoftClayWall();
  for (int i = 0; i < 5; ++i) w.m_Nailer[i].m_fLength = 8;
  w.m_bSheJi = 0, w.m_bJiaJin = 0, w.m_nJsType = 0, w.m_nMethod = 0, w.m_fGama0 = 1.1f;
  const int N = w.GetNumGongKuang(0);
  FILE* fp = std::tmpfile();
  ASSERT_NE(fp, nullptr);
  ASSERT_EQ(w.NeiBuSlipcalYanSuan(fp, nullptr), 1);
  const std::string text = ReadAll(fp);
  std::fclose(fp);
  EXPECT_EQ(text.rfind("\n[ 内部稳定验算结果 ]\n\n工况号 安全系数 圆心坐标x(m) 圆心坐标y(m) 半径(m)\n", 0), 0u);
  size_t at = 0;
  for (int k = 1; k <= N; ++k) {
    at = text.find("   最不利滑动面:\n", at);
    ASSERT_NE(at, std::string::npos) << "condition " << k;
    char line[128];
    std::snprintf(line, sizeof line, "      滑动安全系数          = %.3f\n", w.m_YanSuanJieGuo[k - 1].v[0]);
    EXPECT_NE(text.find("      基坑侧壁重要性系数    = 1.100\n", at), std::string::npos);
    EXPECT_NE(text.find(line, at), std::string::npos) << "condition " << k;
    EXPECT_NE(text.find("      筋带的抗滑力          = ", at), std::string::npos) << "condition " << k;
    ++at;
  }
  // The nails' largest pull-out force over the conditions is what the check leaves.
  for (int i = 0; i < 5; ++i) {
    float most = 0;
    for (int k = 1; k <= N; ++k) most = std::max(most, w.m_fYanSuanForce[k - 1][i]);
    EXPECT_FLOAT_EQ(w.m_Nailer[i].m_fRes8, most) << "nail " << i + 1;
  }
}

// The wall's services to a slip circle, against hand calculations on a 6 m cut: the bond
// of a nail across two soils (capped by its bars only in a check), an anchor's bonded
// part only, a pipe's efficiency, the reinforced block's weight, the pore water under
// total stresses, and where a circle through the toe enters and leaves the ground.
TEST(SlipSurfaceForces, BondsWeightsWaterAndTheGroundCrossings) {
  CTDQData w = Cut(6, 0, 18, 15, 20);
  CTuCengData& soil = w.m_TuCengData;
  soil.m_nNum = 2;
  soil.m_TuCeng[0].m_fHd = 3, soil.m_TuCeng[0].m_fQsNail = 40;
  soil.m_TuCeng[1] = soil.m_TuCeng[0];
  soil.m_TuCeng[1].m_fHd = 60, soil.m_TuCeng[1].m_fQsNail = 80;
  w.m_nNailerNum = 1;
  CNailer& n = w.m_Nailer[0];
  n.m_fAngle = 30, n.m_fSpaceH = 1.5f, n.m_nHoleDia = 100, n.m_GangJin = CGangJin_T(1, 10, 3);
  w.m_nMaoGanNum = 1;
  CMaoGan& m = w.m_MaoGan[0];
  m.m_fAngle = 0, m.m_fLength = 10, m.m_fMaoGuLength = 6, m.m_nHoleDia = 150, m.m_fSpaceH = 2, m.m_fTy = 1000;
  w.m_nHuaGuanTopNum = 1;
  CHuaGuan& g = w.m_HuaGuanTop[0];
  g.m_fAngle = 90, g.m_fSpaceL = 1, g.m_nHoleDia = 100, g.m_fXiShu = 0.5f, g.m_fTy = 20;
  w.UpdateInvariants();
  m.m_fX = 0, m.m_fY = 4.5f;  // a horizontal anchor all in the upper soil: τ 120
  const float c30 = std::cos(DEGToRAD(30.0f));
  // 2 m of the nail in the upper soil (from 4 m down to 3 m), 3 m in the lower: π·0.1·(40·2 + 80·3).
  const float bond = kPi * 0.1f * 320 / 1.5f;
  w.m_bSheJi = 1;
  EXPECT_NEAR(w.Get_JinDai_Ti_Nailer(0, 1, 4, 1 + 5 * c30, 1.5f), bond, 1e-3);
  w.m_bSheJi = 0;
  // The cut's code is CECS 96:97: the bars' characteristic strength.
  EXPECT_NEAR(w.Get_JinDai_Ti_Nailer(0, 1, 4, 1 + 5 * c30, 1.5f), n.m_GangJin.GetTy(0) / 1.5f, 1e-4) << "a checked nail holds its bars";
  EXPECT_EQ(w.Get_JinDai_Ti(1, 1, 4, 1 + 5 * c30, 1.5f), w.Get_JinDai_Ti_HuaGuan(0, 1, 4, 1 + 5 * c30, 1.5f)) << "the pipe follows the nails";
  EXPECT_EQ(w.Get_JinDai_Ti(3, 0, 0, 1, 1), 0) << "past the last anchor";
  const struct {
    float cut;
    double T;
  } anchors[] = {{2, kPi * 0.15 * 120 * 6 / 2}, {5, kPi * 0.15 * 120 * 5 / 2}, {10.5f, 0}};
  for (const auto& a : anchors) EXPECT_NEAR(w.Get_JinDai_Ti(2, a.cut, 4.5f, 10, 4.5f), a.T, 1e-3) << "cut at " << a.cut;
  EXPECT_EQ(w.Get_JinDai_Ti_MaoGan(0, 0.5f, 4.5f, 3.5f, 4.5f), 0) << "a cut within the free length";
  // A vertical pipe: 1 m in the upper soil, capped at 20 kN, half of it.
  EXPECT_NEAR(w.Get_JinDai_Ti_HuaGuan(0, 2, 5, 2, 4), 0.5 * std::min(kPi * 0.1 * 40 * 1, 20.0), 1e-4);

  // The block in front of the toe with the pit's water at its floor: wet all through.
  w.m_bJiaGu = 1, w.m_fJiaGuWidth = 3;
  w.m_JiaGuTu.m_fHd = 2, w.m_JiaGuTu.m_fGama = 19, w.m_JiaGuTu.m_fGamaSat = 21;
  w.m_fWaterDepthIn = 6, w.m_fWaterDepthOut = 2;
  w.UpdateInvariants();
  EXPECT_NEAR(w.Get_ZiZhong(-1, -1, 0), 21, 1e-4);
  EXPECT_NEAR(w.Get_ZiZhong(1, 0, 0), 6 * 18, 1e-3) << "behind the face the retained soil";
  float out[7];
  w.m_nZongYingLi = 1;
  w.Get_Wi_FuJiaLi(1, 1, 2, 1, out);
  EXPECT_EQ(out[1], 0) << "total stresses carry no uplift";
  EXPECT_NEAR(out[0], 6 * 18 - 1 * 18, 1e-3);
  w.m_nZongYingLi = 0;
  w.Get_Wi_FuJiaLi(1, 1, 2, 1, out);
  EXPECT_NEAR(out[1], 3 * 1 * 10, 1e-3) << "3 m of head over the 1 m base";

  // A circle through the toe enters at the toe and leaves on the ground behind the crest.
  float x1, y1, x2, y2;
  const float R = std::hypot(2.0f, 9.0f);
  ASSERT_EQ(w.GetYuanPoXianIntersection(w.GetNumGongKuang(0), 2, 9, R, x1, y1, x2, y2), 2);
  EXPECT_NEAR(x1, 0, 1e-3);
  EXPECT_NEAR(y1, 0, 1e-3);
  EXPECT_NEAR(x2, 2 + std::sqrt(76.0f), 1e-3);
  EXPECT_NEAR(y2, 6, 1e-4);
  std::vector<float> xs;
  EXPECT_EQ(w.Get_DiCengXianJiaoDianX(xs, 2, 9, R, 0, 0), 1);
  EXPECT_TRUE(std::any_of(xs.begin(), xs.end(), [&](float x) { return std::fabs(x - (2 + std::sqrt(R * R - 36))) < 1e-3f; }))
      << "the right crossing of the boundary 3 m up";
  xs.clear();
  w.m_fWaterDepthOut = -1;
  EXPECT_EQ(w.Get_ShuiMianXianJiaoDianX(xs, 2, 9, R, kPi, 2 * kPi), -1);
  EXPECT_EQ(xs.size(), 1u) << "only the face point";
}

// A stage's slip circle comes out of the ground at the stage's floor or the face above it:
// the face below the floor is still buried.
TEST(SliceEngine, AStageCircleEntersAtItsFloorNotOnTheBuriedFace) {
  CTDQData w = Cut(8, 0, 18, 10, 20);
  w.m_nStepNum = 2, w.m_fStep[0] = 3, w.m_fStep[1] = 5;
  w.UpdateInvariants();
  const struct {
    float cx, cy, r;
    float x1, y1, x2, y2;
  } cases[] = {
      // Crosses the face at 4.542, below the floor at 5: it enters through the floor.
      {-0.5f, 7.5f, 3, -0.5f - std::sqrt(2.75f), 5, -0.5f + std::sqrt(8.75f), 8},
      // Crosses the face at 5.172, above the floor: it enters there.
      {-1, 8, 3, 0, 8 - std::sqrt(8.0f), -1 + std::sqrt(9.0f), 8},
      // Through the stage's toe: it enters at the toe, not at its other floor crossing.
      {-1.3f, 9.1f, std::hypot(1.3f, 4.1f), 0, 5, -1.3f + std::sqrt(1.3f * 1.3f + 4.1f * 4.1f - 1.1f * 1.1f), 8},
  };
  for (const auto& c : cases) {
    float x1 = 99, y1 = 99, x2 = 99, y2 = 99;
    EXPECT_EQ(w.GetYuanPoXianIntersection(1, c.cx, c.cy, c.r, x1, y1, x2, y2), 2) << c.cx << "," << c.cy;
    EXPECT_NEAR(x1, c.x1, 1e-3) << c.cx << "," << c.cy;
    EXPECT_NEAR(y1, c.y1, 1e-3) << c.cx << "," << c.cy;
    EXPECT_NEAR(x2, c.x2, 1e-3) << c.cx << "," << c.cy;
    EXPECT_NEAR(y2, c.y2, 1e-3) << c.cx << "," << c.cy;
  }
  // Circles through the toe, whose float crossing with the face may fall a hair below the
  // floor: each still enters at the toe.
  for (float cx : {-1.7f, -1.3f, -0.6f, 0.3f, 0.9f})
    for (float cy : {6.3f, 7.7f, 9.1f, 11.9f}) {
      float x1 = 99, y1 = 99, x2, y2;
      w.GetYuanPoXianIntersection(1, cx, cy, std::hypot(cx, cy - 5), x1, y1, x2, y2);
      EXPECT_NEAR(x1, 0, 1e-3) << cx << "," << cy;
      EXPECT_NEAR(y1, 5, 1e-3) << cx << "," << cy;
    }
}

// What a check keeps of each stage: a nail's force across the circle never above what its
// bars carry (characteristic under CECS 96:97, design strength otherwise), and a given
// circle that meets no ground kept with the engine's mark instead of a zero record.
TEST(ClassicInternalStability, CheckedRecordsHoldTheBarsAndTheEnginesMark) {
  const struct {
    int code, diameter;
    bool capped;
  } cases[] = {{1, 10, true}, {2, 10, true}, {2, 40, false}};
  for (const auto& c : cases) {
    CTDQData w = Cut(6, 0, 18, 15, 20);
    w.m_nMethod = c.code, w.m_nYuanHuFa = 1, w.m_bSheJi = 0;
    w.m_TuCengData.m_TuCeng[0].m_fQsNail = 200;
    w.m_nNailerNum = 1;
    CNailer& n = w.m_Nailer[0];
    n.m_fSpaceV = 1, n.m_fSpaceH = 1.5f, n.m_fLength = n.m_fCalLength = 10, n.m_nHoleDia = 100;
    n.m_GangJin = CGangJin_T(1, c.diameter, 3);
    w.m_nJsType = 2, w.m_fCenterX = 2, w.m_fCenterY = 9, w.m_fRadius = std::hypot(2.0f, 9.0f);
    w.UpdateInvariants();
    const int N = w.GetNumGongKuang(0);
    const NeiBuResult r = NeiBuSlipcalYanSuan(w, N);
    ASSERT_EQ(r.ok, 1);
    ASSERT_EQ(r.forces.size(), 1u);
    const float bars = n.m_GangJin.GetTy(c.code == 1 ? 0 : 1);
    if (c.capped) EXPECT_FLOAT_EQ(r.forces[0], bars) << "code " << c.code;
    else EXPECT_LT(r.forces[0], bars) << "a strong bar leaves the bond as it is";
    EXPECT_GT(r.forces[0], 5.0f) << "the nail crosses the circle";
  }
  CTDQData w = Cut(6, 0, 18, 15, 20);
  w.m_nJsType = 2, w.m_fCenterX = 40, w.m_fCenterY = 60, w.m_fRadius = 1;
  const NeiBuResult r = NeiBuSlipcalYanSuan(w, w.GetNumGongKuang(0));
  EXPECT_EQ(r.ok, 0);
  EXPECT_GT(r.K, 10000.0f) << "no admissible circle is shown as such, not as a factor of 0";
  EXPECT_FLOAT_EQ(r.x0, 40);
  EXPECT_FLOAT_EQ(r.R, 1);
}

// A circle that holds the toe and dips 1 m under the pit floor in front of it.
namespace {
constexpr float kX0 = -1, kY0 = 8, kR = 9;
// Where the arc comes up through the pit floor in front of the toe.
float FloorExit() { return kX0 - std::sqrt(kR * kR - kY0 * kY0); }
float ArcY(float x) { return kY0 - std::sqrt(kR * kR - (x - kX0) * (x - kX0)); }

CTDQData WithBlock(float c, float gama, float gamaSat) {
  CTDQData w = Cut(5, 0, 18, 10, 20);
  w.m_bJiaGu = 1, w.m_fJiaGuWidth = 6;
  CTuCeng& b = w.m_JiaGuTu;
  b.m_fHd = 2, b.m_fC = c, b.m_fFai = 20, b.m_fGama = gama, b.m_fGamaSat = gamaSat;
  w.UpdateInvariants();
  return w;
}
}  // namespace

// The improved soil under the pit floor holds with its own strength: with the soil's
// weight and friction, its cohesion adds (c_block − c) times the arc under the floor
// to the resisting force and nothing to the driving force.
TEST(SliceEngine, AnImprovedSoilBlockAddsItsCohesionAlongTheArcUnderThePit) {
  CTDQData bare = WithBlock(200, 18, 18);
  bare.m_bJiaGu = 0;
  const CTDQData block = WithBlock(200, 18, 18);
  const int last = block.GetNumGongKuang(0);
  CTiaoFenFa_Nailer e0(bare, bare.GetNumGongKuang(0)), e1(block, last);
  const float K0 = e0.Cal_AQXS(kX0, kY0, kR), K1 = e1.Cal_AQXS(kX0, kY0, kR);
  // The arc from the floor exit to the toe, x = 0.
  const float arc = kR * (std::asin((0 - kX0) / kR) - std::asin((FloorExit() - kX0) / kR));
  const float gain = (200 - 10) * arc;
  EXPECT_NEAR(e1.m_fDrive, e0.m_fDrive, 1e-3f * e0.m_fDrive) << "the block weighs as the soil";
  EXPECT_NEAR(e1.m_fResist - e0.m_fResist, gain, 0.002f * gain);
  EXPECT_NEAR(K1 - K0, gain / e0.m_fDrive, 0.002f * gain / e0.m_fDrive);
  // The block is placed with the last stage; the dig before it, to the same floor, has
  // none on its copy.
  const std::unique_ptr<CTDQData> before(block.CreateGongKuangTDQData(last - 1));
  ASSERT_EQ(before->m_fGKOffsetY, 0);
  CTiaoFenFa_Nailer early(*before, last - 1);
  EXPECT_NEAR(early.Cal_AQXS(kX0, kY0, kR), K0, 1e-4f);
}

// Each slice under the pit floor weighs the block's soil, saturated below the pit's
// water, and the slice table of a reporting engine shows it.
TEST(SliceEngine, SlicesThroughTheBlockWeighItsSoilInTheSliceTable) {
  struct Case {
    float waterDepthIn, expectedGama;
  } cases[] = {{80, 21}, {5, 23}};
  for (const Case& c : cases) {
    CTDQData w = WithBlock(20, 21, 23);
    w.m_fWaterDepthIn = c.waterDepthIn;
    w.UpdateInvariants();
    CTiaoFenFa_Nailer e(w, w.GetNumGongKuang(0));
    std::FILE* fp = std::tmpfile();
    ASSERT_NE(fp, nullptr);
    e.m_fp = fp;
    e.Out_TuTiaoBiaoTou(fp);
    e.Cal_AQXS(kX0, kY0, kR);
    std::rewind(fp);
    char line[512];
    int rows = 0, floorRows = 0;
    while (std::fgets(line, sizeof line, fp)) {
      float v[11];
      if (std::sscanf(line, "%f %f %f %f %f %f %f %f %f %f %f", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10]) != 11)
        continue;
      ++rows;
      if (v[1] > 0.0001f) continue;
      ++floorRows;
      // The table prints x to the millimetre.
      const float hand = c.expectedGama * -ArcY((v[0] + v[1]) / 2) * (v[1] - v[0]);
      EXPECT_NEAR(v[3], hand, 0.01f + 0.006f * hand) << "slice " << v[0] << ".." << v[1];
    }
    std::fclose(fp);
    EXPECT_EQ(rows, e.m_nSlices);
    EXPECT_GT(floorRows, 5);
  }
}

// Grouted pipes in the pit floor that the arc crosses hold by their bond below it,
// capped by their strength, times their efficiency, per metre along the wall; the
// force acts straight down, its part along the arc and the friction of its normal part.
TEST(SliceEngine, FloorPipesCrossedByTheArcRaiseTheFactorByTheirPullOut) {
  struct Case {
    float xishu, capacity;
  } cases[] = {{0.5f, 1000}, {1.0f, 10}};
  for (const Case& c : cases) {
    CTDQData bare = Cut(5, 0, 18, 10, 20);
    bare.m_fZheJian13 = 1;
    CTDQData w = bare;
    w.m_nHuaGuanInNum = 2;
    for (int i = 0; i < 2; ++i) {
      CHuaGuan& g = w.m_HuaGuanIn[i];
      g = CHuaGuan{};
      g.m_fSpaceH = 2, g.m_fSpaceL = 1.5f, g.m_fAngle = 90, g.m_nHoleDia = 100, g.m_fLength = 6;
      g.m_fXiShu = c.xishu, g.m_fTy = c.capacity;
    }
    w.UpdateInvariants();
    const float tau = w.m_TuCengData.m_TuCeng[0].m_fQsNail, tanFai = std::tan(20 * 3.1415927f / 180);
    float gain = 0;
    for (float xp : {-2.0f, -4.0f}) {
      const float ya = ArcY(xp);
      const float T = std::min(3.1415927f * 0.1f * tau * (6 + ya), c.capacity) * c.xishu / 1.5f;
      gain += T * (std::max(kX0 - xp, 0.0f) + tanFai * (kY0 - ya)) / kR;
    }
    CTiaoFenFa_Nailer e0(bare, bare.GetNumGongKuang(0)), e1(w, w.GetNumGongKuang(0));
    const float K0 = e0.Cal_AQXS(kX0, kY0, kR), K1 = e1.Cal_AQXS(kX0, kY0, kR);
    EXPECT_NEAR(e1.m_fBars, gain, 1e-3f * gain) << "efficiency " << c.xishu;
    EXPECT_NEAR(K1 - K0, gain / e0.m_fDrive, 1e-3f * gain / e0.m_fDrive);
    // The floor pipes go in with the last stage only: the dig before it, to the same
    // floor, has none on its copy.
    const std::unique_ptr<CTDQData> before(w.CreateGongKuangTDQData(w.GetNumGongKuang(0) - 1));
    ASSERT_EQ(before->m_fGKOffsetY, 0);
    CTiaoFenFa_Nailer early(*before, w.GetNumGongKuang(0) - 1);
    early.Cal_AQXS(kX0, kY0, kR);
    EXPECT_EQ(early.m_fBars, 0);
  }
}

// A slice's loads are the wall's: its weight by the trapezoid of the soil columns at its
// two ends, the pore water by the mean head over its width, the surcharges standing on it.
TEST(SliceEngine, SliceLoadsOfTheColumnsTheWaterAndTheSurcharges) {
  // A vertical 6 m cut; outside water 2 m below the top (at 4 m), inside water 1 m above the
  // pit floor; soil 18 / 20 kN/m³. A triangle falls from 30 kPa at x = 1 to 0 at x = 5, and
  // 5 kPa stands everywhere behind the crest.
  CTDQData w = Cut(6, 0, 18, 10, 20);
  w.m_TuCengData.m_TuCeng[0].m_fGamaSat = 20;
  w.m_fWaterDepthOut = 2, w.m_fWaterDepthIn = 5;
  w.m_nLoadNum = 2;
  w.m_Load[0].m_nType = 2, w.m_Load[0].m_fValue = 30, w.m_Load[0].m_fDistance = 1, w.m_Load[0].m_fWidth = 4;
  w.m_Load[1].m_nType = 0, w.m_Load[1].m_fValue = 5;
  w.UpdateInvariants();
  w.m_nZongYingLi = 0;
  // The same wall with the triangle laid 1 m down, at 5 m.
  CTDQData deep = w;
  deep.m_Load[0].m_fDepth = 1;
  // The triangle on [1, 2]: 30/4·((5−1)² − (5−2)²)/2 = 26.25 kN.
  struct Case {
    const CTDQData& w;
    float x1, y1, x2, y2;
    double W, U, Q;
    const char* why;
  } cases[] = {
      {w, 1, 1, 2, 2, (2 * 18 + 3 * 20 + 2 * 18 + 2 * 20) / 2.0, 10 * (3 + 2) / 2.0, 5 + 26.25,
       "behind the face: wet below 4 m, the outside water's mean head over the width"},
      {w, 1, 3.5f, 2, 4.5f, (2 * 18 + 0.5 * 20 + 1.5 * 18) / 2.0, 0, 5 + 26.25, "a base reaching above the water line carries no water"},
      {w, -2, -1, -1, -0.5f, (1 * 20 + 0.5 * 20) / 2.0, 10 * (1.5 + 2) / 2.0, 0,
       "in front: wet under the inside water, its head, and nothing stands on the pit floor"},
      {deep, 2, 5.5f, 3, 5.5f, 0.5 * 18, 0, 5, "a base above the triangle's level carries the crest's load only"},
      {deep, 2, 4.5f, 3, 4.5f, 1.5 * 18, 0, 5 + 30 / 4.0 * (9 - 4) / 2, "below it the triangle's 18.75 kN on [2, 3] too"},
  };
  for (const Case& c : cases) {
    float out[7] = {-1, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(c.w.Get_Wi_FuJiaLi(c.x1, c.y1, c.x2, c.y2, out), 1) << c.why;
    EXPECT_NEAR(out[0], c.W, 1e-3) << c.why;
    EXPECT_NEAR(out[1], c.U, 1e-3) << c.why;
    for (int k = 2; k < 6; ++k) EXPECT_EQ(out[k], 0) << c.why << ", output " << k;
    EXPECT_NEAR(out[6], c.Q, 1e-3) << c.why;
  }
  // Under total stresses the water is in the soil's strength: no pore force, the same weight.
  CTDQData total = w;
  total.m_nZongYingLi = 1;
  float out[7];
  total.Get_Wi_FuJiaLi(1, 1, 2, 2, out);
  EXPECT_EQ(out[1], 0);
  EXPECT_NEAR(out[0], cases[0].W, 1e-3);
}

TEST(SliceEngine, TheCentreGridSpansItsRectangleAndItsRadiiReachBeyondTheToe) {
  // Taylor's vertical cut in clay: the grid's columns and rows are spread to the rectangle's
  // far sides whatever the step, and the radii run from the far point X of the ground's
  // box down to 1 m, so the toe circles are among them.
  CTDQData w = Cut(5, 0, 18, 30, 0);
  w.m_nYuanHuFa = 1;
  w.m_fCenterStep = 1;
  w.m_fRadiusStep = 0.25f;
  CTiaoFenFa_Nailer e(w, w.GetNumGongKuang(0));
  float x0, y0, R;
  const float K = e.SearchCircles(-3, 5, -1.5f, 8.5f, x0, y0, R);
  EXPECT_NEAR(K, 3.83 * 30 / (18 * 5), 0.05 * 1.277);
  const float cols[] = {-3, -1.5f}, rows[] = {5, 6.1666667f, 7.3333333f, 8.5f};
  EXPECT_TRUE(std::any_of(std::begin(cols), std::end(cols), [&](float c) { return std::fabs(c - x0) < 1e-4f; })) << x0;
  EXPECT_TRUE(std::any_of(std::begin(rows), std::end(rows), [&](float r) { return std::fabs(r - y0) < 1e-4f; })) << y0;
  // A rectangle narrower than a step has its left column only.
  e.SearchCircles(-2, 6, -1.6f, 6.5f, x0, y0, R);
  EXPECT_FLOAT_EQ(x0, -2);
  EXPECT_FLOAT_EQ(y0, 6);
}

// The slices break where the lower arc crosses the water levels (the outside one behind
// the face, the pit's in front of it) and the block's outline within its extent, not at
// the block's bottom level behind the face; a circle that dips well under the toe keeps
// its slices under the pit floor.
TEST(SliceEngine, SliceBoundariesAtTheWaterLevelsTheBlocksOutlineAndUnderTheToe) {
  CTDQData wet = Cut(5, 0, 18, 10, 20);
  wet.m_fWaterDepthOut = 2, wet.m_fWaterDepthIn = 5.5f;
  wet.UpdateInvariants();
  const CTDQData block = WithBlock(200, 18, 18);
  const CTDQData dry = Cut(5, 0, 18, 10, 20);
  struct Case {
    const char* what;
    const CTDQData& w;
    float x0, y0, R, x;
    bool edge;
  } cases[] = {
      {"the outside water behind the face", wet, kX0, kY0, kR, kX0 + std::sqrt(81.0f - 25.0f), true},
      {"the pit's water in front of the face", wet, kX0, kY0, kR, kX0 - std::sqrt(81.0f - 72.25f), true},
      {"the block's bottom under it", block, kX0, kY0, 11, kX0 - std::sqrt(121.0f - 100.0f), true},
      {"the block's bottom level behind the face", block, kX0, kY0, 11, kX0 + std::sqrt(121.0f - 100.0f), false},
  };
  for (const Case& c : cases) {
    CTiaoFenFa_Nailer e(c.w, c.w.GetNumGongKuang(0));
    const std::vector<float> x = e.SliceEdges(c.x0, c.y0, c.R);
    const bool found = std::any_of(x.begin(), x.end(), [&](float v) { return std::fabs(v - c.x) < 2e-3f; });
    EXPECT_EQ(found, c.edge) << c.what;
  }
  // Centre level with the floor, the toe 0.05 inside the circle where the arc runs a metre under it.
  CTiaoFenFa_Nailer e(dry, dry.GetNumGongKuang(0));
  const std::vector<float> x = e.SliceEdges(-9.95f, 0, 10);
  EXPECT_GT(std::count_if(x.begin(), x.end(), [](float v) { return v < -1; }), 50);
}

// Where the arc meets the ground is taken from each ground segment's own crossings with
// the circle, so a thin sliver cut from the face still slides, and a stage's ground is
// its own: the face below its toe lies under the pit floor and splits no slice there.
TEST(SliceEngine, TheArcMeetsEachGroundSegmentAtItsOwnCrossings) {
  // A circle of radius 1.11 standing 0.00018 into a 45° face at (2.5, 2.5): a chord of
  // 0.04, cut in slices of 5 mm.
  CTDQData face = Cut(5, 5, 18, 10, 20);
  face.m_fSliceWidth = 0.005f;
  CTiaoFenFa_Nailer e(face, face.GetNumGongKuang(0));
  const float R = 1.11f, d = R - 0.00018f, x0 = 2.5f - d / std::sqrt(2.0f), y0 = 2.5f + d / std::sqrt(2.0f);
  const float K = e.Cal_AQXS(x0, y0, R);
  EXPECT_LT(K, 10000) << "the sliver has weight and drives";
  EXPECT_GT(e.m_fSoilDrive, 0);
  const std::vector<float> x = e.SliceEdges(x0, y0, R);
  const float half = std::sqrt(R * R - d * d) / std::sqrt(2.0f);
  ASSERT_EQ(x.size(), static_cast<size_t>(2 * half / 0.005f) + 2) << "trunc(width / b) + 1 slices of the width asked for";
  EXPECT_NEAR(x.front(), 2.5f - half, 2e-4f);
  EXPECT_NEAR(x.back(), 2.5f + half, 2e-4f);

  // Stage 1 of two digs 2.5 m; the layer boundary at y = 1 meets the face at x = 1, under
  // the stage's floor, where a circle holding the toe runs its slices. The stage is
  // reckoned on its copy, whose origin is its toe at (2.5, 2.5): the circle (2, 8, 8) of
  // the finished wall stands at (-0.5, 5.5) there, and the buried face crossing at -1.5.
  CTDQData staged = Cut(5, 5, 18, 10, 20);
  staged.m_TuCengData.m_nNum = 2;
  staged.m_TuCengData.m_TuCeng[1] = staged.m_TuCengData.m_TuCeng[0];
  staged.m_TuCengData.m_TuCeng[0].m_fHd = 4;
  staged.m_nStepNum = 2, staged.m_fStep[0] = 2.5f, staged.m_fStep[1] = 2.5f;
  staged.UpdateInvariants();
  const std::unique_ptr<CTDQData> copy(staged.CreateGongKuangTDQData(1));
  ASSERT_NEAR(copy->m_fGKOffsetX, 2.5f, 1e-5f);
  ASSERT_NEAR(copy->m_fGKOffsetY, 2.5f, 1e-5f);
  CTiaoFenFa_Nailer s(*copy, 1);
  ASSERT_NEAR(s.ToeY(), 0, 1e-5f);
  const std::vector<float> xs = s.SliceEdges(-0.5f, 5.5f, 8);
  ASSERT_FALSE(xs.empty());
  EXPECT_LT(xs.front(), -2.5f) << "the circle dips under the stage's floor";
  EXPECT_FALSE(std::any_of(xs.begin(), xs.end(), [](float v) { return std::fabs(v + 1.5f) < 1e-4f; }));
  EXPECT_TRUE(std::any_of(xs.begin(), xs.end(), [](float v) { return std::fabs(v - (2 - std::sqrt(15.0f) - 2.5f)) < 1e-4f; }))
      << "the boundary's crossing of the arc itself stays";
}

// A given circle is cut at the width asked for, even below a millimetre; a width of none
// cuts it at a millimetre instead of dividing by nothing.
TEST(SliceEngine, AGivenCircleIsCutAtTheWidthAskedForBelowAMillimetre) {
  const float R = 1.11f, d = R - 0.00018f, x0 = 2.5f - d / std::sqrt(2.0f), y0 = 2.5f + d / std::sqrt(2.0f);
  const float chord = 2 * std::sqrt(R * R - d * d) / std::sqrt(2.0f);
  struct Case {
    float width, cut;
  } cases[] = {{0.0005f, 0.0005f}, {0.002f, 0.002f}, {0, 0.001f}, {-0.2f, 0.001f}};
  for (const Case& c : cases) {
    CTDQData face = Cut(5, 5, 18, 10, 20);
    face.m_fSliceWidth = c.width;
    CTiaoFenFa_Nailer e(face, face.GetNumGongKuang(0));
    EXPECT_EQ(e.SliceEdges(x0, y0, R).size(), static_cast<size_t>(chord / c.cut) + 2) << c.width;
    EXPECT_LT(e.Cal_AQXS(x0, y0, R), 10000) << c.width;
  }
}

// The rows an iterating method writes are those of the factor it tried last, so the
// sums it leaves, which the book prints under the rows, give back the factor itself.
TEST(SliceEngine, TheReportedRowsOfBishopAndJanbuGiveBackTheirFactor) {
  CTDQData w = Cut(6, 0.6f, 19, 12, 22);
  const float x0 = 2, y0 = 9, R = std::hypot(2.0f - w.Get_YsX(0, 1), 9.0f);
  for (int m : {1, 2}) {
    w.m_nYuanHuFa = m;
    CTiaoFenFa_Nailer quiet(w, w.GetNumGongKuang(0)), reported(w, w.GetNumGongKuang(0));
    const float K = quiet.Cal_AQXS(x0, y0, R);
    std::FILE* fp = std::tmpfile();
    ASSERT_NE(fp, nullptr);
    reported.m_fp = fp;
    EXPECT_EQ(reported.Cal_AQXS(x0, y0, R), K) << "method " << m << ": the rows do not change the result";
    std::fclose(fp);
    EXPECT_NEAR(reported.m_fResist / reported.m_fDrive, K, 2e-5f * K) << "method " << m;
  }
}

// A nail that passes through the circle holds on both sides of it: from the head to where
// it enters, and from where it leaves to its far end; a nail the circle does not reach holds nothing.
TEST(SliceEngine, ANailThroughTheCircleHoldsOnBothOfItsOutsideParts) {
  CTDQData w = Cut(6, 0, 18, 10, 20);
  w.m_TuCengData.m_TuCeng[0].m_fQsNail = 50;
  w.m_nNailerNum = 1;
  CNailer& n = w.m_Nailer[0];
  n.m_fSpaceV = 5, n.m_fSpaceH = 1, n.m_fAngle = 0, n.m_nHoleDia = 100, n.m_fLength = n.m_fCalLength = 12;
  w.m_bSheJi = 1;  // the bond alone, no bar to cap it
  w.UpdateInvariants();
  const int last = w.GetNumGongKuang(0);
  ASSERT_EQ(w.GetGongKuangNailer(last), 1);
  ASSERT_NEAR(w.m_Nailer[0].m_fY, 1, 1e-5f);
  ASSERT_NEAR(w.m_Nailer[0].m_fX, 0, 1e-5f);
  const float r = w.m_nMethod == 1 || w.m_nMethod == 3 ? w.m_fZheJian13 : w.m_fZheJian;
  const float tanFai = std::tan(20 * 3.1415927f / 180), perimeter = 3.1415927f * 0.1f * 50;
  struct Case {
    const char* what;
    float x0, y0, R, expected;
  } cases[] = {
      // Centre (8, 2), R 2: the nail at y = 1 enters at x = 8 − √3 and leaves at 8 + √3, where
      // the arc's inclination is ∓60°, both on the arc right of the toe's direction; the
      // head part presses on the surface only.
      {"through the circle", 8, 2, 2,
       [&] {
         const float s = std::sqrt(3.0f), g = 3.1415927f / 3;
         const float head = perimeter * (8 - s), tail = perimeter * (12 - 8 - s);
         return tanFai * head * std::sin(g) * r + tail * std::cos(g) + tanFai * tail * std::sin(g) * r;
       }()},
      {"circle beyond the far end", 20, 2, 2, 0},
  };
  for (const Case& c : cases) {
    CTiaoFenFa_Nailer e(w, last);
    e.Cal_AQXS(c.x0, c.y0, c.R);
    EXPECT_NEAR(e.m_fBars, c.expected, 1e-3f * std::max(c.expected, 1.0f)) << c.what;
  }
  // Drawn: the whole nail in 7, and in 2 its two parts outside the circle, from the head
  // and to the far end.
  CTiaoFenFa_Nailer e(w, last);
  CBase_SGT d;
  e.m_pSGT = &d;
  EXPECT_EQ(e.Cal_JinDaiLi(8, 2, 2, 1, 0, 0), 0);
  std::vector<std::pair<int, float>> lines;
  for (DxfEntity* t = d.m_pHead; t; t = t->m_pNext)
    if (t->m_nType == DXF_LINE) {
      const auto* l = static_cast<DxfLine*>(t);
      lines.push_back({l->m_nColor, std::fabs(l->m_fX2 - l->m_fX1)});
    }
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].first, 7);
  EXPECT_NEAR(lines[0].second, 12000, 0.5f);
  EXPECT_EQ(lines[1].first, 2);
  EXPECT_NEAR(lines[1].second, 1000 * (8 - std::sqrt(3.0f)), 0.5f);
  EXPECT_EQ(lines[2].first, 2);
  EXPECT_NEAR(lines[2].second, 1000 * (4 - std::sqrt(3.0f)), 0.5f);
  EXPECT_NEAR(e.Cal_JinDaiLi(8, 2, 2, 0, 0, 0), cases[0].expected, 1e-3f * cases[0].expected) << "draw 0 sums";
}

// The grid search labels every centre that gives a circle with its factor; the labels
// are coloured from 10 for the least to 200 at the upper bound (five times the least at
// most), 8 above it. The critical circle is drawn in colour 2 with its centre's label,
// in 3 without labels.
TEST(SliceEngine, TheGridsFactorLabelsAreColouredAndTheCriticalCircleDrawn) {
  const CTDQData w = Cut(5, 0, 18, 30, 0);
  CTiaoFenFa_Nailer e(w, w.GetNumGongKuang(0));
  e.m_fCenterStep = 1;
  CBase_SGT d;
  e.m_pSGT = &d;
  float x0, y0, R;
  const float K = e.SearchCircles(-3, 6, 1, 9, x0, y0, R);
  ASSERT_LT(K, 10000);
  std::vector<std::pair<float, int>> labels;
  for (DxfEntity* t = d.m_pHead; t; t = t->m_pNext) {
    float v = 0;
    if (t->m_nType == DXF_TEXT && static_cast<DxfText*>(t)->GetNumber(v)) labels.push_back({v, 0});
  }
  ASSERT_EQ(labels.size(), 5u * 4u) << "one label for every centre of the 5 × 4 grid";
  const float least = e.m_fKMin, largest = e.m_fKMax;
  EXPECT_NEAR(least, K, 1e-6f);
  e.ColourKLabels();
  const float upper = std::min(largest, 5 * least);
  EXPECT_EQ(e.m_fKMax, upper);
  for (DxfEntity* t = d.m_pHead; t; t = t->m_pNext) {
    float v = 0;
    if (t->m_nType != DXF_TEXT || !static_cast<DxfText*>(t)->GetNumber(v)) continue;
    if (v > upper) {
      EXPECT_EQ(t->m_nColor, 8) << v;
    } else {
      EXPECT_EQ(t->m_nColor, 10 * static_cast<int>((v - least) * 19 / std::max(upper - least, 1e-7f) + 1.1f)) << v;
    }
    if (std::fabs(v - least) < 0.0005f) {
      EXPECT_EQ(t->m_nColor, 10) << "the least";
    }
  }
  struct Case {
    int labels, colour;
  } cases[] = {{1, 2}, {0, 3}};
  for (const Case& c : cases) {
    CBase_SGT r;
    e.m_pSGT = &r;
    e.Draw_Result(0, 0, x0, y0, R, c.labels);
    int arcs = 0, centre = 0;
    for (DxfEntity* t = r.m_pHead; t; t = t->m_pNext) {
      if (t->m_nType == DXF_ARC) {
        const auto* a = static_cast<DxfArc*>(t);
        ++arcs;
        EXPECT_EQ(a->m_nColor, c.colour);
        EXPECT_NEAR(a->m_fR, 1000 * R, 0.5f);
        EXPECT_NEAR(a->m_fCX, 1000 * x0, 0.5f);
      }
      if (t->m_nType == DXF_TEXT && std::string(static_cast<DxfText*>(t)->m_strText.GetString()).rfind("(", 0) == 0) ++centre;
    }
    EXPECT_GE(arcs, 1) << c.labels;
    EXPECT_EQ(centre, c.labels);
  }
  e.m_pSGT = nullptr;
  e.Draw_Result(0, 0, x0, y0, R, 1);  // nothing to draw on
}

// The engine takes a slice's loads from the model it runs on: a seismic force of 1 kN on
// every slice of a φ = 0 cut drives by cos α more and resists no less.
TEST(SliceEngine, ASeismicForceOfTheModelDrivesEachSliceByItsBasesCosine) {
  struct Quake : CTiaoFenFa_Nailer {
    using CTiaoFenFa_Nailer::CTiaoFenFa_Nailer;
    void Get_TuTiao_Li(float x0, float y0, float R, float a, float b, float& W, float& U, float& Qe, float& J, float& beta, float& Px,
                       float& Py) const override {
      CTiaoFenFa_Nailer::Get_TuTiao_Li(x0, y0, R, a, b, W, U, Qe, J, beta, Px, Py);
      Qe = 1;
    }
  };
  const CTDQData w = Cut(5, 0, 18, 30, 0);
  const float x0 = -1, y0 = 7, R = std::hypot(1.0f, 7.0f);
  CTiaoFenFa_Nailer calm(w, w.GetNumGongKuang(0));
  Quake quake(w, w.GetNumGongKuang(0));
  calm.Cal_AQXS(x0, y0, R);
  quake.Cal_AQXS(x0, y0, R);
  const std::vector<float> x = calm.SliceEdges(x0, y0, R);
  ASSERT_GT(x.size(), 2u);
  double cosines = 0;
  for (size_t i = 0; i + 1 < x.size(); ++i) {
    const float r1 = (x[i] - x0) / R, r2 = (x[i + 1] - x0) / R;
    const float t1 = r1 < -0.99999f ? -1.5707963f : std::asin(r1), t2 = r2 > 0.99999f ? 1.5707963f : std::asin(r2);
    cosines += std::cos((t1 + t2) / 2);
  }
  EXPECT_NEAR(quake.m_fDrive - calm.m_fDrive, cosines, 1e-3);
  EXPECT_NEAR(quake.m_fResist, calm.m_fResist, 1e-3);
}

namespace {
// A wall whose elements hold `scale` times the classic wall's force, remembering which
// elements the engine asked for.
struct ScaledWall : CTDQData {
  float scale = 1;
  mutable std::vector<int> asked;
  float Get_JinDai_Ti(int k, float x1, float y1, float x2, float y2) const override {
    asked.push_back(k);
    return scale * CTDQData::Get_JinDai_Ti(k, x1, y1, x2, y2);
  }
};
}  // namespace

// Each bar's force beyond the circle is the wall's own element force, asked by the
// element's number over the whole wall; the engine only turns it onto the slip surface
// and counts it by kind.
TEST(SliceEngine, EachBarHoldsTheWallsOwnElementForceCountedByKind) {
  CTDQData w = Cut(6, 0.6f, 19, 12, 22);
  w.m_nNailerNum = 4;
  for (int i = 0; i < 4; ++i) w.m_Nailer[i].m_fSpaceV = 1.4f, w.m_Nailer[i].m_fLength = 9, w.m_Nailer[i].m_fSpaceH = 1.2f;
  w.m_nHuaGuanTopNum = 1;
  CHuaGuan& g = w.m_HuaGuanTop[0];
  g.m_fAngle = 90, g.m_fLength = 8, g.m_fSpaceL = 1, g.m_nHoleDia = 100, g.m_fXiShu = 0.5f, g.m_fTy = 50;
  w.m_bSheJi = 0;
  w.UpdateInvariants();
  g.m_fX = 5, g.m_fY = 6;  // behind the crest, down through the circle
  const int last = w.GetNumGongKuang(0);
  ASSERT_EQ(w.GetGongKuangNailer(last), 4);
  const float x0 = 2, y0 = 9, R = std::hypot(2.0f - w.Get_YsX(0, 1), 9.0f);
  CTiaoFenFa_Nailer plain(w, last), bare(w, last, false);
  const float K = plain.Cal_AQXS(x0, y0, R), K0 = bare.Cal_AQXS(x0, y0, R);
  ASSERT_GT(plain.m_fJinDaiSum[1], 0.0f) << "the pipe crosses the circle";
  EXPECT_NEAR(plain.m_fJinDaiSum[0] + plain.m_fJinDaiSum[1], plain.m_fBars, 1e-4f * plain.m_fBars) << "the kinds add up";
  EXPECT_EQ(plain.m_fJinDaiSum[2], 0.0f);
  EXPECT_EQ(plain.m_fJinDaiSum[3], 0.0f);

  ScaledWall s;
  static_cast<CTDQData&>(s) = w;
  const struct {
    float scale, bars;
  } cases[] = {{1, plain.m_fBars}, {2, 2 * plain.m_fBars}, {0, 0}};
  for (const auto& c : cases) {
    s.scale = c.scale;
    s.asked.clear();
    CTiaoFenFa_Nailer e(s, last);
    const float Ks = e.Cal_AQXS(x0, y0, R);
    EXPECT_NEAR(e.m_fBars, c.bars, 1e-4f * plain.m_fBars) << "scale " << c.scale;
    EXPECT_NEAR(e.m_fJinDaiSum[1], c.scale * plain.m_fJinDaiSum[1], 1e-4f * plain.m_fBars) << "scale " << c.scale;
    if (c.scale == 1) {
      EXPECT_FLOAT_EQ(Ks, K);
    }
    if (c.scale == 0) {
      EXPECT_FLOAT_EQ(Ks, K0) << "bars that hold nothing leave the soil's factor";
    }
    // The nails are elements 0..3 and the slope-top pipe follows them.
    ASSERT_FALSE(s.asked.empty());
    for (int k : s.asked) EXPECT_TRUE(k >= 0 && k <= 4) << k;
    EXPECT_NE(std::find(s.asked.begin(), s.asked.end(), 4), s.asked.end()) << "the pipe is asked as the fifth element";
  }
  // The engine keeps the bars it was built with; an engine built after a change sees it.
  for (int i = 0; i < 4; ++i) w.m_Nailer[i].m_fLength = 3;
  EXPECT_FLOAT_EQ(plain.Cal_AQXS(x0, y0, R), K);
  CTiaoFenFa_Nailer shorter(w, last);
  EXPECT_LT(shorter.Cal_AQXS(x0, y0, R), K);
}

// On the wall's own last condition the slices take the wall's weight, pore water and
// surcharge and its vertical cohesion, slice by slice.
TEST(SliceEngine, TheSlicesOfTheWallsOwnConditionTakeTheWallsLoads) {
  CTDQData w = Cut(6, 1.5f, 18, 15, 20);
  w.m_nLoadNum = 1;
  w.m_Load[0] = CLoad{};
  w.m_Load[0].m_nType = 1, w.m_Load[0].m_fValue = 20, w.m_Load[0].m_fDistance = 1, w.m_Load[0].m_fWidth = 3;
  w.m_fWaterDepthIn = 8, w.m_fWaterDepthOut = 3, w.m_nZongYingLi = 0;
  w.UpdateInvariants();
  CTiaoFenFa_Nailer e(w, w.GetNumGongKuang(0));
  const float x0 = 2, y0 = 9, R = 10;
  int loaded = 0, wet = 0;
  for (float a = 4.2f; a < 6.0f; a += 0.05f) {
    const float b = a + 0.05f;
    float W, U, Qe, J, beta, Px, Py, out[7];
    e.Get_TuTiao_Li(x0, y0, R, a, b, W, U, Qe, J, beta, Px, Py);
    w.Get_Wi_FuJiaLi(x0 + R * std::cos(a), y0 + R * std::sin(a), x0 + R * std::cos(b), y0 + R * std::sin(b), out);
    EXPECT_EQ(W, out[0]) << a;
    EXPECT_EQ(U, out[1]) << a;
    EXPECT_EQ(Py, out[6]) << a;
    EXPECT_EQ(Qe + J + beta + Px, 0) << a;
    loaded += Py > 0, wet += U > 0;
  }
  EXPECT_GT(loaded, 0) << "some slices carry the strip load";
  EXPECT_GT(wet, 0) << "some slices stand in the water";
  for (float x : {-5.0f, 3.0f, 11.0f}) EXPECT_EQ(e.Get_ShuXiang_Li(x, 1), w.Get_ShuXiang_CiLi(x, 1)) << x;
}

// The pit's water line ends at the face: a circle that meets its level 5 cm behind the
// face crosses the retained soil there, not the pit's water.
TEST(SlipSurfaceForces, TheWaterLinesEndWhereTheyEnd) {
  CTDQData w = Cut(6, 0, 18, 15, 20);
  w.m_fWaterDepthIn = 7.5f, w.m_fWaterDepthOut = 9;  // the pit's water 1.5 m below its floor
  w.UpdateInvariants();
  const float x0 = -3, y0 = 5, R = std::hypot(3.05f, 6.5f);  // meets y = −1.5 at x = 0.05 and −6.05
  std::vector<float> xs;
  ASSERT_EQ(w.Get_ShuiMianXianJiaoDianX(xs, x0, y0, R, kPi, 2 * kPi), 1);
  EXPECT_TRUE(std::any_of(xs.begin(), xs.end(), [](float x) { return std::fabs(x + 6.05f) < 1e-3f; })) << "in front of the face";
  EXPECT_TRUE(std::none_of(xs.begin(), xs.end(), [](float x) { return x > 0.001f && x < 0.2f; })) << "behind the face";
}

// Each condition is reckoned on its copy, whose own last condition it is: the engine built
// on an earlier condition's copy asks that copy for the slices' loads, the cohesion along a
// vertical and the circle's breakpoints, as it does on the finished wall.
TEST(SliceEngine, OnAnEarlierConditionsCopyTheCopyAnswersForItsGround) {
  CTDQData w = SoftClayWall();
  w.m_TuCengData.m_nNum = 2;
  w.m_TuCengData.m_TuCeng[1] = w.m_TuCengData.m_TuCeng[0];
  w.m_TuCengData.m_TuCeng[0].m_fHd = 3, w.m_TuCengData.m_TuCeng[1].m_fC = 25;
  w.m_fWaterDepthOut = 3.5f, w.m_fWaterDepthIn = 3.5f, w.m_nZongYingLi = 0;
  w.m_nLoadNum = 1;
  w.m_Load[0].m_nType = 2, w.m_Load[0].m_fValue = 30, w.m_Load[0].m_fDistance = 1, w.m_Load[0].m_fWidth = 4;
  w.UpdateInvariants();
  const int N = w.GetNumGongKuang(0);
  ASSERT_GE(N, 3);
  for (int n = 1; n <= N; ++n) {
    const std::unique_ptr<CTDQData> c(w.CreateGongKuangTDQData(n));
    ASSERT_TRUE(c);
    CTiaoFenFa_Nailer e(*c, n);
    // A circle through the condition's toe from a centre above and in front of it.
    const float x0 = -1.5f, y0 = 6, R = std::hypot(1.5f, 6.0f);
    for (float a : {3.6f, 4.2f, 4.8f, 5.4f}) {
      const float b = a + 0.3f;
      float W, U, Qe, J, beta, Px, Py, out[7];
      e.Get_TuTiao_Li(x0, y0, R, a, b, W, U, Qe, J, beta, Px, Py);
      c->Get_Wi_FuJiaLi(x0 + R * std::cos(a), y0 + R * std::sin(a), x0 + R * std::cos(b), y0 + R * std::sin(b), out);
      EXPECT_FLOAT_EQ(W, out[0]) << "condition " << n << " at " << a;
      EXPECT_FLOAT_EQ(U, out[1]) << "condition " << n << " at " << a;
      EXPECT_FLOAT_EQ(Py, out[6]) << "condition " << n << " at " << a;
    }
    for (float x : {-1.0f, 0.5f, 2.0f}) EXPECT_FLOAT_EQ(e.Get_ShuXiang_Li(x, 0.5f), c->Get_ShuXiang_CiLi(x, 0.5f)) << "condition " << n;
    std::vector<float> cut, own{x0 + R, x0 - R};
    e.Add_JiaoDianX(x0, y0, R, cut);
    c->Get_DiCengXianJiaoDianX(own, x0, y0, R, 3.1415927f, 6.2831853f);
    c->Get_ShuiMianXianJiaoDianX(own, x0, y0, R, 3.1415927f, 6.2831853f);
    EXPECT_EQ(cut, own) << "condition " << n;
  }
}

// An earlier condition is searched and drawn on its own copy, whose toe is its origin, but
// the engineer reads centres in the wall's own coordinates: each valid grid centre's message
// and the critical circle's centre label are moved back by the copy's shift, while the
// factor labels and the circle stay where the copy's picture puts them. A centre that gives
// no circle is reported as it was searched.
TEST(SliceEngine, AnEarlierConditionsCentresAreReportedInTheWallsCoordinates) {
  CTDQData w = SoftClayWall();
  w.UpdateInvariants();
  const int N = w.GetNumGongKuang(0);
  ASSERT_GE(N, 3);
  for (int n : {1, N}) {
    const std::unique_ptr<CTDQData> c(w.CreateGongKuangTDQData(n));
    ASSERT_TRUE(c);
    const float ox = c->m_fGKOffsetX, oy = c->m_fGKOffsetY;
    if (n < N) {
      ASSERT_GT(std::fabs(ox) + std::fabs(oy), 0.5f) << "the fixture's earlier condition stands away from the wall's toe";
    }
    CTiaoFenFa_Nailer e(*c, n);
    e.m_fCenterStep = 1;
    CBase_SGT d;
    e.m_pSGT = &d;
    ClearMessageLog();
    float x0 = 0, y0 = 0, R = 0;
    // The rectangle reaches out to centres far in front of the wall that meet no ground.
    const float K = e.SearchCircles(-3, 3, 30, 9, x0, y0, R);
    ASSERT_LT(K, 10000) << n;
    int valid = 0, none = 0;
    std::vector<std::pair<float, float>> drawn;
    for (DxfEntity* t = d.m_pHead; t; t = t->m_pNext) {
      float v = 0;
      if (t->m_nType == DXF_TEXT && static_cast<DxfText*>(t)->GetNumber(v))
        drawn.push_back({static_cast<DxfText*>(t)->m_fX / 1000, static_cast<DxfText*>(t)->m_fY / 1000});
    }
    size_t at = 0;
    for (const JsMessage& m : MessageLog()) {
      float x, y, r, k;
      if (std::sscanf(m.text.GetString(), "(%f,%f)---%f K=%f", &x, &y, &r, &k) != 4) continue;
      if (k > 10000) {
        ++none;
        // As searched: a grid centre of the copy.
        const float i = x + 3, j = y - 3;
        EXPECT_NEAR(i, std::round(i), 2e-3f) << n << " " << m.text.GetString();
        EXPECT_NEAR(j, std::round(j), 2e-3f) << n << " " << m.text.GetString();
        continue;
      }
      ++valid;
      ASSERT_LT(at, drawn.size()) << n;
      EXPECT_NEAR(x, drawn[at].first + ox, 2e-3f) << n << " " << m.text.GetString();
      EXPECT_NEAR(y, drawn[at].second + oy, 2e-3f) << n << " " << m.text.GetString();
      ++at;
    }
    EXPECT_EQ(valid, static_cast<int>(drawn.size())) << n;
    EXPECT_GT(none, 0) << n;
    CBase_SGT r;
    e.m_pSGT = &r;
    e.Draw_Result(0, 0, x0, y0, R, 1);
    int labels = 0;
    for (DxfEntity* t = r.m_pHead; t; t = t->m_pNext) {
      if (t->m_nType != DXF_TEXT) continue;
      const auto* s = static_cast<DxfText*>(t);
      float x, y;
      if (std::sscanf(s->m_strText.GetString(), "(%f,%f)", &x, &y) != 2) continue;
      ++labels;
      EXPECT_NEAR(x, x0 + ox, 2e-3f) << n;
      EXPECT_NEAR(y, y0 + oy, 2e-3f) << n;
      EXPECT_NEAR(s->m_fX, 1000 * x0, 0.5f) << n << ": placed at the centre on the copy's picture";
    }
    EXPECT_EQ(labels, 1) << n;
  }
}
