// The slip-circle machinery and the searches, driven by small derived classes
// with their own per-slice physics, so that every expected value is worked
// out here from the geometry alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/messages.h"
#include "items/SoftSoilData.h"
#include "stability/SlipCircle.h"

namespace {

constexpr double kPi = 3.14159265358979;

// ---- the machinery on a plain base object --------------------------------------

// Records the slices the machinery hands out.
class SliceRecorder : public CSlipCircleBase {
 public:
  int AddBreakpoints(float xc, float, float R) override {
    InsertBreakpoint(xc - R);
    InsertBreakpoint(xc + R);
    return 1;
  }
  int SliceForces(float, float, float, float xl, float xr, float w, float& s, float& t) override {
    slices.push_back({xl, xr, w});
    s = 1;
    t = 2;
    return 1;
  }
  struct Slice {
    float xl, xr, w;
  };
  std::vector<Slice> slices;
};

TEST(SlipMachinery, IntervalsAreCutIntoEqualSlicesOfAtMostTheSliceWidth) {
  SliceRecorder c;
  float s = 0, t = 0;
  ASSERT_EQ(c.SumSlices(0, 10, 20, 1.0f, 3.3f, s, t), 1);
  ASSERT_EQ(c.slices.size(), 5u);
  for (const auto& sl : c.slices) EXPECT_NEAR(sl.w, 0.46f, 1e-5);
  EXPECT_FLOAT_EQ(c.slices.back().xr, 3.3f);
  EXPECT_FLOAT_EQ(s, 5);
  EXPECT_FLOAT_EQ(t, 10);
  EXPECT_EQ(c.m_nSliceTotal, 5);

  c.slices.clear();
  ASSERT_EQ(c.SumSlices(0, 10, 20, 1.0f, 1.2f, s, t), 1);
  EXPECT_EQ(c.slices.size(), 1u) << "an interval shorter than a slice is still one slice";
  // Intervals that hold no part of the circle give nothing.
  EXPECT_EQ(c.SumSlices(0, 10, 20, 3.0f, 3.0f, s, t), 0);
  EXPECT_EQ(c.SumSlices(0, 10, 20, 20.0f, 25.0f, s, t), 0);
  EXPECT_FLOAT_EQ(s, 0);
}

TEST(SlipMachinery, BreakpointsStayAscendingAndMergeWithinTolerance) {
  CSlipCircleBase c;
  for (float x : {5.0f, 1.0f, 3.0f, 9.0f, 7.0f, 2.0f, 8.0f, 4.0f, 6.0f}) EXPECT_EQ(c.InsertBreakpoint(x), 1);
  EXPECT_EQ(c.InsertBreakpoint(3.000004f), 0);
  EXPECT_EQ(c.InsertBreakpoint(8.999995f), 0);
  EXPECT_EQ(c.InsertBreakpoint(0.5f), 1);
  EXPECT_EQ(c.InsertBreakpoint(9.5f), 1);
  ASSERT_EQ(c.m_aBreakX.GetSize(), 11);
  for (int i = 1; i < c.m_aBreakX.GetSize(); i++) EXPECT_LT(c.m_aBreakX[i - 1], c.m_aBreakX[i]);
}

TEST(SlipMachinery, SurfaceHeightTakesTheSideAtAVerticalStep) {
  CSlipCircleBase c;
  const float x[] = {-100, 0, 10, 10, 30, 100}, y[] = {0, 0, 5, 8, 8, 2};
  c.m_nSurfPts = 6;
  std::copy(x, x + 6, c.m_afSurfX);
  std::copy(y, y + 6, c.m_afSurfY);
  EXPECT_FLOAT_EQ(c.SurfaceHeightAt(10, 1), 8);
  EXPECT_FLOAT_EQ(c.SurfaceHeightAt(10, 0), 5);
  EXPECT_FLOAT_EQ(c.SurfaceHeightAt(5, 0), 2.5f);
  EXPECT_FLOAT_EQ(c.SurfaceHeightAt(65, 1), 5);
  EXPECT_FLOAT_EQ(c.SurfaceHeightAt(200, 1), 0) << "outside the line";
}

TEST(SlipMachinery, ClippingKeepsThePartOfTheSurfaceAboveTheArc) {
  CSlipCircleBase c;
  float xa = 0, xb = 0;
  // Horizontal surface cut twice by the circle (0, 3) R 5: x = -4 .. 4.
  ASSERT_EQ(c.ClipSegmentToCircle(0, 3, 5, -5, 0, 5, 0, xa, xb), 1);
  EXPECT_NEAR(xa, -4, 1e-4);
  EXPECT_NEAR(xb, 4, 1e-4);
  // Cut once, the left end inside the circle: from that end to the crossing.
  ASSERT_EQ(c.ClipSegmentToCircle(0, 3, 5, -2, 0, 5, 0, xa, xb), 1);
  EXPECT_NEAR(xa, -2, 1e-4);
  EXPECT_NEAR(xb, 4, 1e-4);
  // A sloping segment from inside to outside.
  ASSERT_EQ(c.ClipSegmentToCircle(0, 3, 5, 0, 0, 5, 5, xa, xb), 1);
  EXPECT_NEAR(xa, 0, 1e-4);
  EXPECT_GT(xb, 0);
  // Entirely below the circle, or beyond its reach.
  EXPECT_EQ(c.ClipSegmentToCircle(0, 3, 5, -1, -3, 1, -3, xa, xb), 0);
  EXPECT_EQ(c.ClipSegmentToCircle(0, 3, 5, 4, 0, 7, 0, xa, xb), 0);
  // Above the centre's level without a crossing: the whole piece counts.
  ASSERT_EQ(c.ClipSegmentToCircle(0, 3, 5, -1, 4, 1, 4, xa, xb), 1);
  EXPECT_FLOAT_EQ(xa, -1);
  EXPECT_FLOAT_EQ(xb, 1);
  // Below the centre with both ends inside, well inside or just under the
  // arc (within a millimetre of it) or on it: no crossing is found inside,
  // the whole piece counts either way; an end on the arc is its own crossing.
  for (const float y : {-0.5f, -0.9999f}) {
    ASSERT_EQ(c.ClipSegmentToCircle(0, 3, 5, -3, y, 3, y, xa, xb), 1) << y;
    EXPECT_FLOAT_EQ(xa, -3) << y;
    EXPECT_FLOAT_EQ(xb, 3) << y;
  }
  ASSERT_EQ(c.ClipSegmentToCircle(0, 3, 5, -3, -1, 3, -1, xa, xb), 1);
  EXPECT_NEAR(xa, -3, 1e-4);
  EXPECT_NEAR(xb, 3, 1e-4);
  // Ends 3 micrometres inside, within the crossings' tolerance: the piece runs
  // to its crossings with the arc, 5 micrometres beyond its ends.
  ASSERT_EQ(c.ClipSegmentToCircle(0, 3, 5, -3, -0.99999624f, 3, -0.99999624f, xa, xb), 1);
  EXPECT_NEAR(xa, -3.000005f, 1e-6);
  EXPECT_NEAR(xb, 3.000005f, 1e-6);
  // Ends a few millimetres outside: cut at the crossings, not taken whole.
  const float cut = std::sqrt(25 - 4.004f * 4.004f);
  ASSERT_EQ(c.ClipSegmentToCircle(0, 3, 5, -3, -1.004f, 3, -1.004f, xa, xb), 1);
  EXPECT_NEAR(xa, -cut, 1e-4);
  EXPECT_NEAR(xb, cut, 1e-4);
}

TEST(SlipMachinery, ArcAnglesAtTheCircleEnds) {
  CSlipCircleBase c;
  float t1 = 0, t2 = 0;
  c.ArcAngleAt(-5, -4, 0, 5, t1, t2);
  EXPECT_FLOAT_EQ(t1, -1.5707964f);
  EXPECT_NEAR(t2, std::asin(-0.8), 1e-6);
  EXPECT_GT(5 * (t2 - t1), 0);
  c.ArcAngleAt(4, 5, 0, 5, t1, t2);
  EXPECT_FLOAT_EQ(t2, 1.5707964f);
}

// The circle (0, 10) R 10 with a horizontal layer at height 12, which lies
// above the centre and reaches past both verticals of the circle.
TEST(SlipMachinery, ALayerAboveTheCentreAcrossBothEndsGivesTwoAnchoredParts) {
  struct Parts : CSlipCircleBase {
    float ReinforcementForce(int, float, float, float, float px, float py, float qx, float qy) override {
      parts.push_back({px, py, qx, qy});
      return 3;
    }
    std::vector<std::vector<float>> parts;
  } c;
  c.m_nReinf = 1;
  c.m_afReinfX1[0] = -20, c.m_afReinfY1[0] = 12, c.m_afReinfX2[0] = 20, c.m_afReinfY2[0] = 12;
  EXPECT_FLOAT_EQ(c.ReinforcementResistance(0, 10, 10, 0, 0, 0), 6);
  ASSERT_EQ(c.parts.size(), 2u);
  EXPECT_NEAR(c.parts[0][0], -10, 1e-4);
  EXPECT_FLOAT_EQ(c.parts[0][2], -20);
  EXPECT_NEAR(c.parts[1][0], 10, 1e-4);
  EXPECT_FLOAT_EQ(c.parts[1][2], 20);
  EXPECT_FLOAT_EQ(c.m_afReinfForce[0], 6);
}

// The end faces of the circle where it stands below the surface: 3 at its
// left side, 5 at its right. Every slice slides by 1; the direct methods add
// the faces to the resistance themselves, the iterated ones leave them to the
// first slice of the interval that reaches the side, which resists by what it
// is handed. Either way each face counts once, so K = faces / slices.
TEST(SlipMachinery, EachEndFaceCountsOnceWhicheverIntervalReachesIt) {
  struct Ends : SliceRecorder {
    float EndFaceResistance(float x, float) override { return x < xc ? 3.0f : 5.0f; }
    int SliceForces(float, float, float, float, float, float, float& s, float& t) override {
      s = 1;
      t = m_nIterMode == 1 ? m_fArcEndResistance : 0;
      return 1;
    }
    float xc = 0;
  };
  struct Case {
    const char* what;
    float ground;  // flat ground at this height; below 0 the default section
    float xc, yc, R, faces;
  };
  const Case cases[] = {
      // One interval from side to side under flat ground: it carries both faces.
      {"under flat ground", 10, 10, 4, 5, 8},
      // Both sides under the slope and the crest, in two intervals.
      {"under slope and crest", -1, 22, 8, 5, 8},
      {"right side only", -1, 14, 6.5f, 3, 5},
  };
  for (const Case& c : cases) {
    for (int mode : {0, 1}) {
      SCOPED_TRACE(testing::Message() << c.what << (mode ? ", iterated" : ", direct"));
      Ends e;
      if (c.ground >= 0)
        for (int i = 0; i < 4; i++) e.m_afSurfY[i] = c.ground;
      e.xc = c.xc;
      e.m_nIterMode = mode;
      const float K = e.CircleFactor(c.xc, c.yc, c.R);
      ASSERT_GT(e.m_nSliceTotal, 1);
      EXPECT_NEAR(K * e.m_nSliceTotal, c.faces, 1e-4);
    }
  }
}

TEST(SlipMachinery, FactorBoundsWithoutSlidingOrResistance) {
  struct Fixed : SliceRecorder {
    float s = 0, t = 0;
    int SliceForces(float, float, float, float, float, float, float& a, float& b) override {
      a = s;
      b = t;
      return 1;
    }
  } c;
  c.m_afSurfY[2] = c.m_afSurfY[3] = 0;  // flat ground at 0
  c.s = 0, c.t = 5;
  EXPECT_FLOAT_EQ(c.CircleFactor(5, 3, 5), 10001);
  c.s = 1, c.t = 0;
  EXPECT_FLOAT_EQ(c.CircleFactor(5, 3, 5), 0);
  c.s = 1, c.t = 2;
  EXPECT_FLOAT_EQ(c.CircleFactor(5, 3, 5), 2);
  // A circle that cuts nothing has no sliding force.
  EXPECT_FLOAT_EQ(c.CircleFactor(5, 30, 5), 10001);
}

// ---- hand cases of the ordinary and the simplified Bishop factor ----------------

// Ground y = 0.1 x; circle (0, 4) R 5 cuts it at the roots of
// 1.01 x^2 - 0.8 x - 9 = 0. Slices carry γ b h with h from the ground line
// down to the arc; base strength c, φ.
constexpr double kGamma = 18, kC = 8, kPhi = 20 * kPi / 180;
constexpr double kXc = 0, kYc = 4, kR = 5;

struct HandSlice {
  double W, alpha, l, b;
};

std::vector<HandSlice> HandSlices(int n) {
  const double disc = std::sqrt(0.64 + 4 * 1.01 * 9);
  const double xa = (0.8 - disc) / 2.02, xb = (0.8 + disc) / 2.02;
  std::vector<HandSlice> out;
  const double b = (xb - xa) / n;
  for (int i = 0; i < n; i++) {
    const double xl = xa + i * b, xr = xl + b, xm = (xl + xr) / 2;
    const double t1 = std::asin((xl - kXc) / kR), t2 = std::asin((xr - kXc) / kR);
    const double h = 0.1 * xm - (kYc - std::sqrt(kR * kR - (xm - kXc) * (xm - kXc)));
    out.push_back({kGamma * b * h, (t1 + t2) / 2, kR * (t2 - t1), b});
  }
  return out;
}

double HandFellenius(const std::vector<HandSlice>& s) {
  double T = 0, S = 0;
  for (const auto& v : s) {
    T += kC * v.l + v.W * std::cos(v.alpha) * std::tan(kPhi);
    S += v.W * std::sin(v.alpha);
  }
  return T / S;
}

double BishopStep(const std::vector<HandSlice>& s, double K) {
  double T = 0, S = 0;
  for (const auto& v : s) {
    T += (kC * v.b + v.W * std::tan(kPhi)) / (std::cos(v.alpha) + std::sin(v.alpha) * std::tan(kPhi) / K);
    S += v.W * std::sin(v.alpha);
  }
  return T / S;
}

// The item supplies nothing here but the method: the slices are the test's.
class HandCalc : public CSlipCircleCalc {
 public:
  explicit HandCalc(CSoftSoilData* item) : CSlipCircleCalc(item) {
    m_nSurfPts = 2;
    m_afSurfX[0] = -100, m_afSurfY[0] = -10, m_afSurfX[1] = 100, m_afSurfY[1] = 10;
    m_nReinf = 0;
  }
  int AddBreakpoints(float xc, float, float R) override {
    InsertBreakpoint(xc - R);
    InsertBreakpoint(xc + R);
    return 1;
  }
  float EndFaceResistance(float, float) override { return 0; }
  int SeismicForce(float, float, float, float& s, float& t) override {
    seismicCalls++;
    s = t = 0;
    if (!oscillate.empty()) s = oscillate[seismicCalls % oscillate.size()];
    return 1;
  }
  int SliceForces(float xc, float yc, float R, float xl, float xr, float w, float& s, float& t) override {
    float t1 = 0, t2 = 0;
    ArcAngleAt(xl, xr, xc, R, t1, t2);
    const double xm = (xl + xr) / 2.0;
    const double h = 0.1 * xm - (yc - std::sqrt(R * R - (xm - xc) * (xm - xc)));
    const double W = kGamma * w * h, a = (t1 + t2) / 2.0;
    s = static_cast<float>(W * std::sin(a));
    if (m_nIterMode == 1) {
      const double numer = kC * w + W * std::tan(kPhi);
      const double m = std::cos(a) + std::sin(a) * std::tan(kPhi) / std::max<double>(m_fKs_Tem, 1e-5);
      t = static_cast<float>(numer / m);
      auto* term = new SlipSliceTerm;
      term->fNumer = static_cast<float>(numer);
      term->fSliding = s;
      term->fAlpha = static_cast<float>(a);
      term->fPhi = static_cast<float>(kPhi);
      m_aSliceTerms.Add(term);
    } else {
      t = static_cast<float>(kC * R * (t2 - t1) + W * std::cos(a) * std::tan(kPhi));
    }
    return 1;
  }
  int seismicCalls = 0;
  std::vector<float> oscillate;
};

CSoftSoilData PlainItem(int method) {
  CSoftSoilData d;
  d.m_nStabMethod = method;
  d.m_bQuake = 0;
  d.m_bGeogrid = 0;
  d.m_bRigidPiles = d.m_bGranular = d.m_bCementSoil = 0;
  return d;
}

TEST(SlipHandCases, OrdinaryAndBishopFactorsOfOneAndTwoSlices) {
  for (int n : {1, 2}) {
    SCOPED_TRACE(n);
    const auto hand = HandSlices(n);
    {
      CSoftSoilData item = PlainItem(2);
      HandCalc c(&item);
      const double w = 2 * 6.0828 / 2.02;  // the interval's length, a little more than the slices need
      c.m_fSliceWidth = static_cast<float>(w / n + 0.001);
      EXPECT_NEAR(c.CircleFactor(0, 4, 5), HandFellenius(hand), 1e-4 * HandFellenius(hand));
      EXPECT_EQ(c.m_nSliceTotal, n);
    }
    {
      CSoftSoilData item = PlainItem(5);
      HandCalc c(&item);
      ASSERT_EQ(c.m_nIterMode, 1);
      c.m_fSliceWidth = static_cast<float>(2 * 6.0828 / 2.02 / n + 0.001);
      double K = HandFellenius(hand), prev = K;
      for (int pass = 0; pass < 500; pass++) {
        K = BishopStep(hand, prev);
        const bool done = 0.01 * K > std::fabs(K - prev);
        prev = K;
        if (done) break;
      }
      // Without a report the factor given is the last iterate.
      EXPECT_NEAR(c.CircleFactor(0, 4, 5), K, 1e-5 * K);
      EXPECT_EQ(item.m_nStabMethod, 5) << "the method is restored after the iteration";
      EXPECT_EQ(c.m_nIterMode, 1);
    }
  }
}

TEST(SlipHandCases, BishopIterationStopsAtFiveHundredPassesWithTheNotice) {
  CSoftSoilData item = PlainItem(5);
  ClearMessageLog();
  {
    HandCalc c(&item);
    c.m_fSliceWidth = 1;
    c.CircleFactor(0, 4, 5);
    // The ordinary start, the first Bishop pass and the cached passes after it.
    EXPECT_LT(c.seismicCalls, 20);
  }
  for (const auto& m : MessageLog()) EXPECT_EQ(std::string(m.text).find("迭代500次"), std::string::npos);

  HandCalc c(&item);
  c.m_fSliceWidth = 1;
  c.oscillate = {0.0f, 40.0f};  // the sliding force alternates, the factor never settles
  c.CircleFactor(0, 4, 5);
  EXPECT_EQ(c.seismicCalls, 2 + 499) << "ordinary start, first Bishop pass, 499 cached passes";
  bool noticed = false;
  for (const auto& m : MessageLog()) noticed |= std::string(m.text) == "注意：迭代500次仍未达到1/100的精度 !";
  EXPECT_TRUE(noticed);

  // With a report stream one more full pass writes the table.
  HandCalc r(&item);
  r.m_fSliceWidth = 1;
  FILE* fp = std::tmpfile();
  r.m_pReport = fp;
  r.CircleFactor(0, 4, 5);
  EXPECT_EQ(r.m_pReport, fp);
  EXPECT_GE(r.seismicCalls, 3);
  std::fclose(fp);
}

// ---- the searches on an analytic factor ----------------------------------------------

// K = 1 + ((xc - 6)^2 + (yc - 14)^2) / 20 + (R - Rbest)^2 / 100 with Rbest
// chosen per test; the default surface (0, 0) - (20, 10) stands.
class Bowl : public CSlipCircleBase {
 public:
  float CircleFactor(float xc, float yc, float R) override {
    calls++;
    if (SurfaceHeightAt(xc, 1) >= yc) belowSurface++;
    if (cancelled && (xc != stopX || yc != stopY)) afterStop++;
    if (cancelAfter > 0 && calls >= cancelAfter && !cancelled) {
      cancelled = 1;
      stopX = xc, stopY = yc;
    }
    return 1 + ((xc - cx) * (xc - cx) + (yc - cy) * (yc - cy)) / 20 + (R - rbest) * (R - rbest) / 100;
  }
  int IsCancelled() override { return cancelled; }
  float cx = 6, cy = 14, rbest = 12;
  int calls = 0, belowSurface = 0, cancelled = 0, cancelAfter = 0;
  // The centre being searched when the stop came, and the circles tried about other centres since.
  float stopX = 0, stopY = 0;
  int afterStop = 0;
};

TEST(SlipSearch, RadiusSearchFindsTheBestRadiusAndKeepsItsTrials) {
  Bowl b;
  float R = 0;
  int flag = 0;
  const float K = b.SearchRadius(6, 14, 2, 30, R, flag);
  EXPECT_NEAR(R, 12, 0.02);
  EXPECT_NEAR(K, 1, 1e-4);
  EXPECT_EQ(flag, -1);
  EXPECT_GT(b.m_nTrials, 10);
  EXPECT_FLOAT_EQ(b.m_afTrialR[kMaxTrials - 1], 30) << "the first trial is the largest radius, stored last";
  EXPECT_EQ(b.m_nSearchState, kSlipSearchFound);

  // The largest radius is the best: flag 1, and the grid widens the range upwards.
  Bowl up;
  up.rbest = 500;
  EXPECT_LT(up.SearchRadius(6, 14, 2, 30, R, flag), 10000);
  EXPECT_EQ(flag, 1);
  EXPECT_FLOAT_EQ(R, 30);
  float xc = 0, yc = 0;
  int dx = 0, dy = 0;
  up.SearchOneRectangle(6, 14, 6, 14, xc, yc, R, dx, dy);
  EXPECT_GT(R, 30) << "the range moved up by a fifth of the first span at least once";
}

TEST(SlipSearch, GridSkipsCentresBelowTheSurfaceAndReportsItsLeastFactor) {
  Bowl b;
  CBase_SGT canvas;
  canvas.New_MemDxf();
  b.m_pCanvas = &canvas;
  b.m_fRadiusStep = 2;
  float xc = 0, yc = 0, R = 0;
  int dx = 0, dy = 0;
  // The rectangle reaches below the slope (0, 0) - (20, 10).
  const float K = b.SearchOneRectangle(0, 2, 12, 16, xc, yc, R, dx, dy);
  EXPECT_EQ(b.belowSurface, 0);
  EXPECT_NEAR(xc, 6, 1e-4);
  EXPECT_NEAR(yc, 14, 1e-4);
  EXPECT_FLOAT_EQ(b.m_fGridMinK, K);
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 0);
  // The least label on layer "XS" is the factor returned; labels carry the radius as z.
  float least = 1e9f;
  int labels = 0;
  for (DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_TEXT || e->m_strLayer != "XS") continue;
    float v = 0;
    ASSERT_TRUE(static_cast<DxfText*>(e)->GetNumber(v));
    least = std::min(least, v);
    labels++;
  }
  EXPECT_GT(labels, 10);
  EXPECT_NEAR(least, K, 0.0005);
  DxfText* best = canvas.FindTextAt(6000, 14000, 1, "XS");
  ASSERT_NE(best, nullptr);
  EXPECT_NEAR(best->m_fZ, R, 1e-4);
}

TEST(SlipSearch, RectanglesMoveTowardsTheLeastFactorAndStopThere) {
  Bowl b;
  b.cx = 45, b.cy = 30;  // well right of and above the first rectangle [0, 20] x [10, 20]
  b.m_fRadiusStep = 4;
  b.m_fGridStep = 2.5f;
  float xc = 0, yc = 0, R = 0;
  const float K = b.SearchRectangles(xc, yc, R);
  EXPECT_NEAR(xc, 45, 1.3);
  EXPECT_NEAR(yc, 30, 1.3);
  EXPECT_FLOAT_EQ(b.m_fGridMinK, K);
  EXPECT_GE(b.m_fGridMaxK, K);
  EXPECT_EQ(b.m_nSearchState, kSlipSearchFound);

  // Refinement around it only ever lowers the factor.
  const float K2 = b.RefineCentre(xc, yc, R, 2);
  EXPECT_LE(K2, K);
  EXPECT_FLOAT_EQ(b.m_fGridStep, 2.5f);
}

TEST(SlipSearch, CancelledOrFruitlessSearchesSayWhatHappened) {
  Bowl b;
  b.cancelAfter = 50;
  float xc = 0, yc = 0, R = 0;
  b.SearchRectangles(xc, yc, R);
  EXPECT_EQ(b.m_nSearchState, kSlipSearchCancelled);
  // The stop is looked at between centres: the centre being searched gets
  // all its radii, no other centre is tried.
  EXPECT_GT(b.calls, 50);
  EXPECT_EQ(b.afterStop, 0) << "no circle about another centre is tried once the stop flag is seen";
  // A radius search alone runs to its end.
  Bowl alone;
  alone.cancelled = 1;
  int one = 0;
  EXPECT_NEAR(alone.SearchRadius(6, 14, 2, 30, R, one), 1, 1e-4);
  EXPECT_NEAR(R, 12, 0.02);
  EXPECT_EQ(alone.m_nSearchState, kSlipSearchFound);

  struct Nothing : CSlipCircleBase {
    float CircleFactor(float, float, float) override { return 10001; }
  } none;
  EXPECT_FLOAT_EQ(none.SearchRectangles(xc, yc, R), 10001);
  EXPECT_EQ(none.m_nSearchState, kSlipSearchNone);
  int flag = 0;
  EXPECT_GE(none.SearchRadius(5, 20, 2, 10, R, flag), 10000);
  EXPECT_EQ(none.m_nSearchState, kSlipSearchNone);
}

bool LogLine(const char* text) {
  for (const auto& m : MessageLog())
    if (std::string(m.text) == text) return true;
  return false;
}

TEST(SlipSearch, RectangleMovesAndWidthLimitFollowTheLog) {
  // Best centre to the right: the second rectangle starts at the first one's right edge.
  Bowl b;
  b.cx = 45, b.cy = 15;
  b.m_fRadiusStep = 4;
  b.m_fGridStep = 2.5f;
  ClearMessageLog();
  float xc = 0, yc = 0, R = 0;
  b.SearchRectangles(xc, yc, R);
  EXPECT_TRUE(LogLine("Rect 1: X=0.000->20.000  Y=10.000->20.000"));
  EXPECT_TRUE(LogLine("Rect 2: X=20.000->30.000  Y=10.000->20.000"));

  // A wide low section: the first rectangle is at most twice the highest elevation wide.
  Bowl w;
  const float x[] = {-1000, 0, 100, 1100}, y[] = {0, 0, 5, 5};
  std::copy(x, x + 4, w.m_afSurfX);
  std::copy(y, y + 4, w.m_afSurfY);
  w.cx = 5, w.cy = 8;
  w.m_fRadiusStep = 4;
  w.m_fGridStep = 2.5f;
  ClearMessageLog();
  w.SearchRectangles(xc, yc, R);
  EXPECT_TRUE(LogLine("Rect 1: X=0.000->10.000  Y=5.000->10.000"));
}

// ---- labels of the grid ----------------------------------------------------------------

TEST(SlipLabels, ColoursSpanTheRangeAndLocalMinimaAreCircled) {
  CSlipCircleBase c;
  CBase_SGT canvas;
  canvas.New_MemDxf();
  c.m_pCanvas = &canvas;
  // A 3 x 3 grid of labels with its least value in the middle and a tie at a corner.
  const float v[3][3] = {{1.5f, 1.4f, 1.6f}, {1.3f, 1.1f, 1.2f}, {1.1f, 1.8f, 2.0f}};
  char text[16];
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) {
      std::snprintf(text, sizeof text, "%.3f", v[i][j]);
      canvas.Write_Text(1000.0f * j, 1000.0f * i, 0, 200, 0, text, "STANDARD", "XS");
    }
  c.m_fGridMinK = 1.1f;
  c.m_fGridMaxK = 2.0f;
  c.ColourFactorLabels();
  EXPECT_EQ(canvas.FindText("1.100")->m_nColor, 10);
  EXPECT_EQ(canvas.FindText("2.000")->m_nColor, 200);
  c.MarkMinimumLabels();
  std::vector<std::pair<float, float>> circles;
  for (DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_CIRCLE) circles.push_back({static_cast<DxfCircle*>(e)->m_fCX, static_cast<DxfCircle*>(e)->m_fCY});
  // Both 1.100 labels: the centre one and the corner one whose neighbours are not below it.
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_FLOAT_EQ(circles[0].first, 1000);
  EXPECT_FLOAT_EQ(circles[0].second, 1000);
  EXPECT_FLOAT_EQ(circles[1].first, 0);
  EXPECT_FLOAT_EQ(circles[1].second, 2000);
}

// The slice sides of a labelled circle reach from the surface down to the
// arc on both sides of every breakpoint: at a vertical step of the surface
// the side of the piece after the step starts at the step's upper end.
TEST(SlipLabels, CircleSidesReachTheSurfaceOnBothSidesOfAStep) {
  SliceRecorder c;
  CBase_SGT canvas;
  canvas.New_MemDxf();
  c.m_pCanvas = &canvas;
  const float x[] = {-100, 0, 10, 10, 100}, y[] = {0, 0, 5, 8, 8};
  c.m_nSurfPts = 5;
  std::copy(x, x + 5, c.m_afSurfX);
  std::copy(y, y + 5, c.m_afSurfY);
  c.DrawCircle(0, 0, 10, 12, 10, 1);
  // The arc is at elevation 2 below the step (x = 10).
  std::vector<std::pair<float, float>> sides;  // (top, bottom) of the lines at x = 10
  for (DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_LINE) continue;
    const auto* l = static_cast<DxfLine*>(e);
    if (std::fabs(l->m_fX1 - 10000) < 1 && std::fabs(l->m_fX2 - 10000) < 1)
      sides.push_back({std::max(l->m_fY1, l->m_fY2), std::min(l->m_fY1, l->m_fY2)});
  }
  std::sort(sides.begin(), sides.end());
  ASSERT_EQ(sides.size(), 2u);
  EXPECT_NEAR(sides[0].first, 5000, 1) << "the piece before the step ends at its lower end";
  EXPECT_NEAR(sides[1].first, 8000, 1) << "the piece after the step starts at its upper end";
  for (const auto& s : sides) EXPECT_NEAR(s.second, 2000, 1);
}

}  // namespace
