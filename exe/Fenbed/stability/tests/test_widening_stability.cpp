// Stability of the widening item: the side profile and its configuration
// codes, the loads of the widened blocks, the sliding verdict of both sides
// (both must hold), the stage-stability section of the book, and the
// widening branches of the slip-circle calculation (surface by the
// old-only switch, the new embankment's geogrids and their direction rule,
// the new layers' slope breakpoints, the search floor, the slice standing on
// the old embankment).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "items/WideningData.h"
#include "mfc/encoding.h"
#include "settlement/SettlementCalc.h"
#include "stability/SlipCircle.h"
#include "stability/WideningStability.h"
#include "suite/test_support.h"

namespace {

std::string ReadBook(const std::string& path) { return enc::GbkToUtf8(suite_test::ReadFile(path)); }

int Count(const std::string& s, const std::string& part) {
  int n = 0;
  for (size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + part.size())) ++n;
  return n;
}

// ---- profile, codes, areas --------------------------------------------------------------

TEST(WideningSideProfile, DefaultItemWidensToTheRight) {
  CWideningData d;
  float P[6], Q[6];
  ASSERT_EQ(d.GetSideProfile(0, P, Q), 1);
  // Old: toe 0, slopes 16, crest 20; new: toe 0, slopes 16, crest 45.
  const float right[6] = {0, 52, 36, 16, 77, 61};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(P[i], right[i], 1e-4) << i;
  EXPECT_FLOAT_EQ(Q[2], d.m_fEmbHeight);
  EXPECT_FLOAT_EQ(Q[5], d.m_NewEmbankment.m_fEmbHeight);
  EXPECT_EQ(CWideningData::ClassifySide(0, P, Q), 0);

  ASSERT_EQ(d.GetSideProfile(1, P, Q), 1);
  EXPECT_NEAR(P[1], 0, 1e-4);
  EXPECT_NEAR(P[2], 16, 1e-4);
  EXPECT_NEAR(P[4], 0, 1e-4);
  EXPECT_NEAR(P[5], 16, 1e-4);
  // Same toe, new crest edge over the old base: nothing widened on the left.
  EXPECT_EQ(CWideningData::ClassifySide(1, P, Q), 3);
}

TEST(WideningSideProfile, MirroredSidesGiveTheSameCode) {
  struct Case {
    float P1, P4, P5;
    int code;
  };
  const Case cases[] = {
      {52, 77, 61, 0},  // new toe and crest edge beyond the old toe
      {52, 60, 50, 1},  // new toe beyond, crest edge inside
      {52, 52, 61, 2},  // same toe, crest edge beyond
      {52, 52, 50, 3},  // same toe, crest edge inside
      {52, 52, 52, 3},  // crest edge exactly over the toe counts as inside on both sides
  };
  for (const Case& c : cases) {
    float P[6] = {0, c.P1, 0, 0, c.P4, c.P5}, Q[6] = {};
    EXPECT_EQ(CWideningData::ClassifySide(0, P, Q), c.code) << c.P1 << " " << c.P4 << " " << c.P5;
    float M[6] = {0, -c.P1, 0, 0, -c.P4, -c.P5};
    EXPECT_EQ(CWideningData::ClassifySide(1, M, Q), c.code) << "mirrored " << c.P5;
  }
}

TEST(WideningSideLoads, ClipAtTheOldToe) {
  LoadStripRec a, b;
  a.x = b.x = 40;
  a.width = b.width = 20;
  CWideningData::ClipLoadPair(0, a, b, 52);
  EXPECT_FLOAT_EQ(a.width, 12);  // over the old slope
  EXPECT_FLOAT_EQ(b.width, 8);   // beyond the toe

  // A strip that ends before the toe rests on the old slope alone.
  a.x = b.x = 30;
  a.width = b.width = 10;
  CWideningData::ClipLoadPair(0, a, b, 52);
  EXPECT_FLOAT_EQ(a.width, 10);
  EXPECT_FLOAT_EQ(b.width, 0);

  // Left side: the strip runs from outside to the old slope; the parts are exchanged.
  a.x = b.x = -60;
  a.width = b.width = 20;
  CWideningData::ClipLoadPair(1, a, b, -52);
  EXPECT_FLOAT_EQ(a.width, 12);
  EXPECT_FLOAT_EQ(b.width, 8);
}

TEST(WideningSideLoads, BlockAreasByCode) {
  CWideningData d;
  struct Case {
    int code;
    float P4, P5, Aw, Ap;
  };
  // Right side, old toe 52, old crest edge 36, new height 18.7.
  const Case cases[] = {
      {0, 77, 61, 16 * 18.7f / 2, (25 + 9) * 18.7f / 2},
      // The new slope (60,0)-(50,18.7) crosses the toe vertical at 14.96.
      {1, 60, 50, 145.86f, 8 * 14.96f / 2},
      {2, 52, 61, 16 * 18.7f / 2, 9 * 18.7f / 2},
      {3, 52, 48, 12 * 18.7f / 2, 0},
  };
  for (const Case& c : cases) {
    float P[6] = {0, 52, 36, 16, c.P4, c.P5}, Q[6] = {0, 0, 18.7f, 18.7f, 0, 18.7f};
    ASSERT_EQ(CWideningData::ClassifySide(0, P, Q), c.code);
    float Aw = -1, Ap = -1;
    d.SideBlockAreas(0, P, Q, c.code, Aw, Ap);
    EXPECT_NEAR(Aw, c.Aw, 0.01) << c.code;
    EXPECT_NEAR(Ap, c.Ap, 0.01) << c.code;
  }
}

TEST(WideningSideLoads, SurchargeOverlapOfTheNewCrest) {
  CWideningData d;
  CComplexDamData& N = d.m_NewEmbankment;
  N.m_nSurchargeCount = 1;
  N.m_aSurcharges[0].m_fOffset = 4;
  N.m_aSurcharges[0].m_fWidth = 38;
  N.m_aSurcharges[0].m_fValue = 80;  // the strip 20 .. 58
  const struct {
    float a, b, load;
  } cases[] = {{36, 52, 1280}, {52, 36, 1280}, {0, 25, 400}, {10, 100, 3040}, {58, 70, 0}, {-5, 20, 0}};
  for (const auto& c : cases) EXPECT_NEAR(d.StripLoadOverlap(c.a, c.b), c.load, 0.01) << c.a << ".." << c.b;
}

TEST(WideningSideLoads, FoamedBlockWeighsAsTheNewFill) {
  CWideningData d;
  d.CacheSurfaceNodes();
  // As the stability section leaves the item: the new fill counts in the loads.
  d.m_nActivePart = 1;
  d.m_nOutlineMode = 2;
  float W = -1, P = -1;
  d.LightweightFillLoads(W, P, 1, 0);
  // Right side code 0: 149.6 m2 over the old slope, 317.9 m2 beyond the toe,
  // at the unit weight of the new fill (layers of 18 and 22 kN/m3).
  EXPECT_NEAR(P / W, 317.9f / 149.6f, 0.01) << W << " " << P;
  EXPECT_GT(P / 317.9f, 17.0f);
  EXPECT_LT(P / 317.9f, 23.0f);
  EXPECT_EQ(d.m_bOldOnly, 0);
  EXPECT_EQ(d.m_nOutlineMode, 2);
  // Nothing is widened on the left.
  d.LightweightFillLoads(W, P, 1, 1);
  EXPECT_FLOAT_EQ(W, 0);
  EXPECT_FLOAT_EQ(P, 0);
}

TEST(WideningSideLoads, EpsStripsAreSharedAtTheOldToe) {
  CWideningData d;
  d.CacheSurfaceNodes();
  d.m_NewEmbankment.m_bEps = 1;
  d.BuildEpsStack();
  ASSERT_GT(d.m_aLoads.GetSize(), 0);
  // Without wrapping soil and surcharges the two parts add up to the strips.
  d.m_NewEmbankment.m_aEpsLayers[kEpsWrapSoil].m_fGama = 0;
  const float whole = d.m_NewEmbankment.EpsStackLoad(0, 0, &d.m_aLoads, 0);
  float W = 0, P = 0;
  d.LightweightFillLoads(W, P, 0, 0);
  EXPECT_GT(whole, 0);
  EXPECT_NEAR(W + P, whole, 0.001f * whole) << W << " " << P;
  EXPECT_GT(P, 0) << "the right widening reaches beyond the old toe";
}

TEST(WideningFoamedFill, OnlyOutsideTheOldBase) {
  CWideningData d;
  EXPECT_EQ(d.IsFoamedFillAt(200, 60), 0);  // no foamed soil at all
  d.m_NewEmbankment.m_bFoamSoil = 1;
  EXPECT_EQ(d.IsFoamedFillAt(200, 60), 1);   // beyond the old right toe (52)
  EXPECT_EQ(d.IsFoamedFillAt(200, -1), 1);   // before the old left toe
  EXPECT_EQ(d.IsFoamedFillAt(200, 30), 0);   // over the old embankment
  EXPECT_EQ(d.IsFoamedFillAt(200, 52), 0);   // on the toe
}

// ---- the sliding verdict -------------------------------------------------------------------

// Side loads set by the test, so that the verdict alone is checked.
class FixedSideLoads : public CWideningData {
 public:
  float m_W[2] = {}, m_P[2] = {};  // [0] right, [1] left (by side number)
  float LightweightFillLoads(float& W, float& P, int, int side) override {
    W = m_W[side ? 1 : 0];
    P = m_P[side ? 1 : 0];
    return W;
  }
};

TEST(WideningSliding, BothSidesMustHold) {
  suite_test::TempDir dir;
  ASSERT_TRUE(dir.Ok());
  // Old slopes 16 : 18.7, so cos^2 = 0.42266 and sin cos = 0.49397; mu 0.5, H 1:
  // (W, P) = (10, 200) gives 102.11 / 5.94, (100, 50) gives 46.13 / 50.40.
  struct Case {
    float WL, PL, WR, PR;
    int result, lines, passes;
  };
  const Case cases[] = {
      {10, 200, 10, 200, 1, 2, 2},
      {10, 200, 100, 50, 0, 2, 1},  // the right side fails: the widening fails
      {100, 50, 10, 200, 0, 2, 1},
      {100, 50, 100, 50, 0, 2, 0},
      {0, 0, 10, 200, 1, 1, 1},  // widened on the right only: one verdict
      {0, 0, 0, 0, 1, 0, 0},     // no lightweight load: nothing to check
  };
  for (const Case& c : cases) {
    FixedSideLoads d;
    d.m_NewEmbankment.m_fFriction = 0.5f;
    d.m_NewEmbankment.m_fLateralForce = 1.0f;
    d.m_W[1] = c.WL;
    d.m_P[1] = c.PL;
    d.m_W[0] = c.WR;
    d.m_P[0] = c.PR;
    const std::string path = dir.File("sliding.txt");
    FILE* fp = std::fopen(path.c_str(), "w");
    ASSERT_NE(fp, nullptr);
    WideningSideResult sides[2];
    const int r = CheckWideningSliding(&d, 1, fp, sides);
    std::fclose(fp);
    const std::string book = ReadBook(path);
    EXPECT_EQ(r, c.result) << book;
    EXPECT_EQ(Count(book, "拓宽部分Fs="), c.lines) << book;
    EXPECT_EQ(Count(book, "不满足!"), c.lines - c.passes) << book;
    EXPECT_EQ(sides[0].checked + sides[1].checked, c.lines);
    if (c.WR == 10) {
      EXPECT_NEAR(sides[1].R, 102.113f, 0.01);
      EXPECT_NEAR(sides[1].S, 5.9397f, 0.001);
      EXPECT_NE(book.find("右边拓宽部分Fs=102.113/5.940=17.191 ≥ 1.300, "), std::string::npos) << book;
    }
    if (c.WL == 100) {
      EXPECT_NE(book.find("左边拓宽部分Fs=46.133/50.398=0.915 < 1.300, "), std::string::npos) << book;
    }
  }
}

TEST(WideningSliding, NullStreamStillJudges) {
  FixedSideLoads d;
  d.m_NewEmbankment.m_fFriction = 0.5f;
  d.m_NewEmbankment.m_fLateralForce = 10;
  d.m_W[0] = 100;
  d.m_P[0] = 50;
  EXPECT_EQ(CheckWideningSliding(&d, 0, nullptr), 0);
  EXPECT_EQ(CheckWideningSliding(nullptr, 0, nullptr), 0);
}

// ---- the slip-circle branches ---------------------------------------------------------------

TEST(WideningSlipGeometry, SurfaceFollowsTheOldOnlySwitch) {
  CWideningData d;
  float x[kMaxOutlinePoints], y[kMaxOutlinePoints];
  for (int oldOnly = 0; oldOnly < 2; ++oldOnly) {
    d.m_bOldOnly = oldOnly;
    const int n = d.GetOutlinePoints(x, y, oldOnly ? 0 : 2);
    ASSERT_GT(n, 1);
    CSlipCircleCalc calc(&d);
    ASSERT_EQ(calc.m_nSurfPts, n + 2) << oldOnly;
    for (int i = 0; i < n; ++i) {
      EXPECT_FLOAT_EQ(calc.m_afSurfX[i + 1], x[i]);
      EXPECT_FLOAT_EQ(calc.m_afSurfY[i + 1], y[i]);
    }
  }
}

TEST(WideningSlipGeometry, NewEmbankmentGridsAndTheirRule) {
  CWideningData d;
  CComplexDamData& N = d.m_NewEmbankment;
  N.m_bGeogrid = 1;
  N.m_nGeogridCount = 1;
  N.m_fGridLevel[0] = 2;
  N.m_nGridExtent[0] = 0;
  N.m_fGridForce[0] = 50;
  N.m_fGridBond[0] = 10;
  N.m_nGeogridMethod = 1;
  d.m_bGeogrid = 0;
  d.m_nGeogridMethod = 0;
  d.CacheSurfaceNodes();
  {
    CSlipCircleCalc calc(&d);
    // Same left toe and slope: only the right part, from the old slope to the new one.
    ASSERT_EQ(calc.m_nReinf, 1);
    EXPECT_EQ(calc.m_nOwnReinf, 0);
    EXPECT_NEAR(calc.m_afReinfX1[0], 52 - 16 * 2 / 18.7f, 0.01);
    EXPECT_NEAR(calc.m_afReinfX2[0], 77 - 16 * 2 / 18.7f, 0.01);
    EXPECT_FLOAT_EQ(calc.m_afReinfY1[0], 2);
    // The crossing P with the free end Q straight along the layer, the
    // centre straight above P: the new embankment's rule (method 1) turns
    // the force by the angle between the layer and the slip direction.
    const float px = 60, py = 2;
    const float along = calc.ReinforcementForce(0, px, 50, 48, px, py, calc.m_afReinfX2[0], py);
    EXPECT_NEAR(along, 50, 0.01);  // min(50, 2 * 10 * shorter anchorage 9.7)
    const float turned = calc.ReinforcementForce(0, px - 48, py, 48, px, py, calc.m_afReinfX2[0], py);
    EXPECT_NEAR(turned, 0, 0.01);  // radius along the layer: no tangential share
  }
  N.m_nGeogridMethod = 0;
  CSlipCircleCalc calc(&d);
  EXPECT_NEAR(calc.ReinforcementForce(0, 12, 2, 48, 60, 2, calc.m_afReinfX2[0], 2), 50, 0.01);

  // Seen old-only, the new layers are not there.
  d.m_bOldOnly = 1;
  CSlipCircleCalc old(&d);
  EXPECT_EQ(old.m_nReinf, 0);
}

TEST(WideningSlipGeometry, NewLayerBoundariesBreakTheSlices) {
  CWideningData d;
  // New fill of 10 m and 8.7 m (the old one's boundary is at 18 m): the new
  // boundary at 10 m meets both right slopes.
  d.m_NewEmbankment.m_aEmbLayers[0].m_fThick = 10;
  d.m_NewEmbankment.m_aEmbLayers[1].m_fThick = 8.7f;
  d.CacheSurfaceNodes();
  const float oldRight = 52 - 16 * 10 / 18.7f, newRight = 77 - 16 * 10 / 18.7f;
  auto has = [](const CSlipCircleCalc& c, float x) {
    for (int i = 0; i < c.m_aBreakX.GetSize(); ++i)
      if (std::fabs(c.m_aBreakX[i] - x) < 0.01f) return true;
    return false;
  };
  for (int mode = 0; mode < 3; ++mode) {
    d.m_nOutlineMode = mode;
    CSlipCircleCalc calc(&d);
    calc.m_aBreakX.RemoveAll();
    calc.AddBreakpoints(40, 40, 45);
    EXPECT_EQ(has(calc, oldRight), mode == 1) << mode;
    EXPECT_EQ(has(calc, newRight), mode == 1) << mode;
  }
}

TEST(WideningSlipGeometry, NegativeAbscissasCountFromTheLeftmostToe) {
  CWideningData d;
  d.m_fLeftOffset = 0;
  d.m_fNewStartX = -4;
  CSlipCircleCalc calc(&d);
  calc.m_nSurfPts = 4;
  const float xs[4] = {-1000, -6, 20, 1020}, ys[4] = {0, 0, 10, 0};
  for (int i = 0; i < 4; ++i) {
    calc.m_afSurfX[i] = xs[i];
    calc.m_afSurfY[i] = ys[i];
  }
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  ASSERT_EQ(calc.SearchBounds(1, 1, xmin, xmax, ymin, ymax), 1);
  EXPECT_FLOAT_EQ(xmin, -4);
  EXPECT_FLOAT_EQ(xmax, 20);
}

// A stop left by another design dialog neither ends the widening search nor
// survives it; the same stop ends a subgrade search.
TEST(WideningSlipGeometry, SearchRunsToItsEndOverAStaleStopFlag) {
  CWideningData d;
  d.CacheSurfaceNodes();
  CSlipCircleCalc calc(&d);
  calc.m_pSourceItem = &d;
  g_bStopStability = 1;
  const int cancelled = calc.IsCancelled();
  const int left = g_bStopStability;
  g_bStopStability = 0;
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(left, 0);

  CSoftSoilData s;
  CSlipCircleCalc subgrade(&s);
  g_bStopStability = 1;
  EXPECT_EQ(subgrade.IsCancelled(), 1);
  g_bStopStability = 0;
}

TEST(WideningSlipGeometry, SliceOverTheOldCrestStandsOnIt) {
  CWideningData d;
  CWideningData cut(d);
  cut.m_nActivePart = 1;
  d.m_nActivePart = 1;
  d.m_nOutlineMode = 1;
  // The new embankment at 10 m, well below the old crest (18.7 m).
  MakeItemAtTime_Widening(&d, &cut, 10, 0);
  cut.m_nOutlineMode = 1;
  CSlipCircleCalc calc(&cut);
  calc.m_pSourceItem = &cut;
  // A slice 25..27 m over the old crest whose base lies 2 m below the ground.
  const float xc = 26, yc = 48, R = 50;
  const float t1 = std::atan2(-50 + 0.0f, -1.0f), t2 = std::atan2(-50 + 0.0f, 1.0f);
  const float a1 = t1 < 0 ? t1 + 6.2831855f : t1, a2 = t2 < 0 ? t2 + 6.2831855f : t2;
  float Wo, Wl, Uw, Ww, Q, A;
  calc.SliceWeights(xc, yc, R, a1, a2, Wo, Wl, Uw, Ww, Q, A);
  const float yA = yc + R * std::sin(a1);
  EXPECT_NEAR(A, 2 * (18.7f - yA), 0.05);  // the old fill above the base, not the new outline's 0
  EXPECT_GT(Wl, 0);
}

// The new embankment's surcharge stands on the new crest: its strip is placed
// from the new embankment's toe, as the preload strips are, not from the
// section's origin at the old embankment's left end.
TEST(WideningSlipGeometry, NewEmbankmentSurchargeStandsOnTheNewCrest) {
  CWideningData d;
  d.m_nActivePart = 2;  // the new embankment completed: its own surcharges act
  CComplexDamData& K = d.m_NewEmbankment;
  K.m_nSurchargeCount = 1;
  K.m_aSurcharges[0].m_fOffset = 4;
  K.m_aSurcharges[0].m_fWidth = 2;
  K.m_aSurcharges[0].m_fValue = 50;
  K.m_aSurcharges[0].m_bStability = 1;
  d.m_fNewStartX = 20;  // the new toe 20 m right of the section's origin
  const float crest = d.m_fNewStartX + K.SlopeWidth();
  CSlipCircleCalc calc(&d);
  calc.m_pSourceItem = &d;
  // Load on the 1 m slice [x, x + 1] of a circle of radius 50 centred over it.
  auto load = [&](float x) {
    const float xc = x + 0.5f, yc = 48, R = 50;
    auto polar = [&](float xe) {
      const float dx = xe - xc;
      return std::atan2(-std::sqrt(R * R - dx * dx), dx) + 6.2831855f;
    };
    float Wo, Wl, Uw, Ww, Q, A;
    calc.SliceWeights(xc, yc, R, polar(x), polar(x + 1), Wo, Wl, Uw, Ww, Q, A);
    return Q;
  };
  EXPECT_NEAR(load(crest + 4.5f), 50, 1e-3);   // inside the strip crest + 4 .. crest + 6
  EXPECT_NEAR(load(crest + 3.5f), 25, 1e-3);   // half on it
  EXPECT_NEAR(load(K.SlopeWidth() + 4.5f), 0, 1e-3) << "nothing where the strip would stand measured from 0";

  // Before K is completed the item's own records act, placed from the origin.
  d.m_nActivePart = 1;
  K.m_nSurchargeCount = 0;
  d.m_nSurchargeCount = 1;
  d.m_aSurcharges[0] = K.m_aSurcharges[0];
  EXPECT_NEAR(load(K.SlopeWidth() + 4.5f), 50, 1e-3);
  EXPECT_NEAR(load(crest + 4.5f), 0, 1e-3);
}

// ---- the search of the shipped widening item ------------------------------------------------

// The shipped widening example: old and new embankment 18.7 m high (fill
// 18 m of γ 18, then 0.7 m of γ 22; c 17 kPa, φ 30° above the water), the
// new one widening the crest from 36 m to 61 m; ground of γ 17 (20 below the
// water 1 m down), c 25 kPa, φ 5°.
std::string ShippedWidening() {
  const std::string path = std::string(SUITE_TEST_DATA) + "../../../../../examples/Fenbed/&ZQ_0005.DAT";
  return std::filesystem::path(path).lexically_normal().string();
}

// Surface of the widened section at x, from its outline points.
double SurfaceAt(const std::vector<float>& sx, const std::vector<float>& sy, double x) {
  if (x <= sx.front() || x >= sx.back()) return 0;
  for (size_t i = 0; i + 1 < sx.size(); ++i)
    if (x >= sx[i] && x <= sx[i + 1]) return sy[i] + (sy[i + 1] - sy[i]) * (x - sx[i]) / (sx[i + 1] - sx[i]);
  return 0;
}

// Weight (kN/m2 of plan) of the column from the base y up to the surface h.
double ColumnWeight(double y, double h) {
  auto fill = [](double z) { return z <= 18 ? 18 * z : 18 * 18 + 22 * (z - 18); };   // above the ground
  auto ground = [](double d) { return d <= 1 ? 17 * d : 17 + 20 * (d - 1); };          // depth below it
  double w = h > 0 ? fill(h) : 0;
  if (y >= 0) return w - fill(y);
  return w + ground(-y);
}

// Thin slices of the circle under the widened section, slip towards the
// right: weight, pore force on the base, sin and cos of the base, c, tan φ
// and width of each.
template <class F>
void ForEachSlice(double xc, double yc, double R, const std::vector<float>& sx, const std::vector<float>& sy, F f) {
  const double b = 0.01;
  for (double x = xc - R + b / 2; x < xc + R; x += b) {
    const double y = yc - std::sqrt(std::max(R * R - (x - xc) * (x - xc), 0.0));
    const double h = SurfaceAt(sx, sy, x);
    if (h <= y) continue;
    const double W = ColumnWeight(y, h) * b;
    const double sinA = (xc - x) / R, cosA = std::sqrt(1 - sinA * sinA);
    const bool fill = y > 0;
    const double c = fill ? 17 : 25, tanPhi = std::tan((fill ? 30 : 5) * 3.14159265358979 / 180);
    const double U = y < -1 ? 10 * (-1 - y) * b : 0.0;  // pore force on the base, water 1 m down
    f(W, U, sinA, cosA, c, tanPhi, b);
  }
}

TEST(WideningSlipSearch, OwnDataSearchFindsASlideOfTheWidenedSection) {
  // Handed over with its own data (outline selector 0), the item used to have
  // its slices stand on the old embankment under the widened surface line:
  // circles in the new part weighed less than nothing and won with K = 0.
  for (const int method : {2, 5}) {
    SCOPED_TRACE(method);
    CWideningData d;
    ASSERT_EQ(d.LoadFile(ShippedWidening().c_str()), 1);
    ASSERT_EQ(d.m_nOutlineMode, 0);
    d.m_nStabMethod = method;
    d.m_nStabTarget = 0;
    d.m_bStabConsolidation = 0;
    float xc = 0, yc = 0, R = 0, K = 0;
    ASSERT_EQ(ReportCriticalSlipSurface(&d, &d, 0, nullptr, nullptr, xc, yc, R, K), 1);
    EXPECT_EQ(d.m_nOutlineMode, 0) << "the item keeps its selector";
    EXPECT_GT(K, 0.3f);
    // The item's 3 m slices are coarse for a hand check: the found circle
    // once more with thin slices.
    d.m_nStabTarget = 2;
    d.m_fCentreX = xc, d.m_fCentreY = yc, d.m_fRadius = R;
    d.m_fSliceWidth = 0.05f;
    const float coarse = K;
    ASSERT_EQ(ReportCriticalSlipSurface(&d, &d, 0, nullptr, nullptr, xc, yc, R, K), 1);
    EXPECT_NEAR(coarse, K, 0.05 * K) << "the slice width moves the factor a little";

    float px[kMaxOutlinePoints], py[kMaxOutlinePoints];
    const int n = d.GetOutlinePoints(px, py, 2);
    const std::vector<float> sx(px, px + n), sy(py, py + n);
    double S = 0, T = 0;
    ForEachSlice(xc, yc, R, sx, sy, [&](double W, double U, double s, double c_, double c, double tp, double b) {
      S += W * s;
      T += c * b / c_ + (W - U) * c_ * tp;
    });
    ASSERT_GT(S, 0) << "the circle cuts a mass sliding towards the right";
    const double fellenius = T / S;
    if (method == 2) {
      EXPECT_NEAR(K, fellenius, 0.02 * fellenius) << xc << " " << yc << " " << R;
      continue;
    }
    // Simplified Bishop of the same circle, iterated to a fixed point.
    double F = fellenius;
    for (int pass = 0; pass < 200; ++pass) {
      double sum = 0;
      ForEachSlice(xc, yc, R, sx, sy, [&](double W, double U, double s, double c_, double c, double tp, double b) {
        sum += (c * b + (W - U) * tp) / (c_ + s * tp / F);
      });
      F = sum / S;
    }
    // The hand sums leave out the cohesion of the vertical face where the
    // arc ends at the centre's level, which Bishop's first slice carries.
    EXPECT_GT(K, fellenius);
    EXPECT_NEAR(K, F, 0.05 * F) << xc << " " << yc << " " << R << " hand Bishop " << F << " ordinary " << fellenius;
  }
}

TEST(WideningSlipSearch, CirclesAboveTheGroundOfTheSlicesHaveNoFactor) {
  // Seen through its own selector the slices stand on the old embankment
  // (crest to 36 m, toe at 52 m); shallow circles under the new crest near
  // 56 m lie above that ground and cut no mass.
  CWideningData d;
  ASSERT_EQ(d.LoadFile(ShippedWidening().c_str()), 1);
  d.m_nStabMethod = 2;
  d.m_bStabConsolidation = 0;
  CSlipCircleCalc calc(&d);
  calc.m_pSourceItem = &d;
  EXPECT_GE(calc.CircleFactor(55.18f, 37.4f, 19.3f), 10000.0f);
  float R = 0;
  int flag = 0;
  const float K = calc.SearchRadius(56, 40, 21.4f, 22.0f, R, flag);
  EXPECT_EQ(calc.m_nSearchState, kSlipSearchNone) << K << " at R " << R;
}

// ---- the stage-stability section ---------------------------------------------------------------

class WideningStageSection : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.Ok());
    m_oldWork = G_strWorkPath;
    G_strWorkPath = m_dir.Folder().c_str();
    g_bStopStability = 0;
    // A given circle through the new right slope keeps the runs short.
    m_item.m_nStabTarget = 2;
    m_item.m_fCentreX = 60;
    m_item.m_fCentreY = 30;
    m_item.m_fRadius = 35;
    m_item.m_fCentreStep = 6;
    m_item.m_fRadiusStep = 6;
    m_item.m_fSliceWidth = 3;
    m_item.m_bStabConsolidation = 0;
    m_item.SetResultFiles("widen");
    ClearMessageLog();
  }
  void TearDown() override {
    g_bStopStability = 0;
    G_strWorkPath = m_oldWork;
  }
  int Run(std::string& book) {
    CSettlementCalc calc;
    calc.m_pItem = &m_item;
    const std::string path = m_dir.File("book.txt");
    FILE* fp = std::fopen(path.c_str(), "w");
    const float settle[2] = {0.1f, 0.2f};
    const int r = WriteWideningStabilitySection(&calc, nullptr, settle, 2, fp);
    std::fclose(fp);
    book = ReadBook(path);
    return r;
  }
  std::string Drawing(int entry) { return G_strWorkPath.GetString() + std::string(m_item.GetDxfFileName(entry)); }
  static bool Exists(const std::string& p) {
    FILE* f = std::fopen(p.c_str(), "rb");
    if (f) std::fclose(f);
    return f != nullptr;
  }

  suite_test::TempDir m_dir;
  CString m_oldWork;
  CWideningData m_item;
};

TEST_F(WideningStageSection, StagesWithoutTheFlagWriteNoDrawing) {
  CComplexDamData& N = m_item.m_NewEmbankment;
  N.m_nStageStability[0] = N.m_nStageStability[1] = 0;
  std::string book;
  EXPECT_EQ(Run(book), 1);
  EXPECT_NE(book.find("(五) 新路堤施工过程稳定计算"), std::string::npos) << book;
  EXPECT_EQ(Count(book, "用户不要求作稳定计算"), 2) << book;
  EXPECT_NE(book.find("(2)  第2级加荷,从90.0~94.0月,路基设计高度18.700(m), 路基计算高度("), std::string::npos) << book;
  EXPECT_NE(book.find("18.900(m)，加载结束时稳定结果"), std::string::npos) << book;
  const int m = WideningFirstStabilityEntry(&m_item);
  EXPECT_EQ(m, 7);
  EXPECT_FALSE(Exists(Drawing(m)));
  EXPECT_FALSE(Exists(Drawing(m + 1)));
  EXPECT_EQ(m_item.m_nActivePart, 1);
}

TEST_F(WideningStageSection, StopFlagEndsTheSection) {
  g_bStopStability = 1;
  std::string book;
  EXPECT_EQ(Run(book), 1);
  EXPECT_EQ(Count(book, "级加荷,从"), 0) << book;
  EXPECT_FALSE(Exists(Drawing(WideningFirstStabilityEntry(&m_item))));
}

TEST_F(WideningStageSection, CheckedStageAndSurchargeAreDrawn) {
  CComplexDamData& N = m_item.m_NewEmbankment;
  N.m_nStageStability[0] = 0;
  N.m_nStageStability[1] = 1;
  N.m_nSurchargeCount = 1;
  N.m_aSurcharges[0].m_bStability = 1;
  N.m_bStabAtSurcharge = 1;
  m_item.SetResultFiles("widen");
  std::string book;
  EXPECT_EQ(Run(book), 2);
  const int m = WideningFirstStabilityEntry(&m_item);
  EXPECT_FALSE(Exists(Drawing(m)));
  EXPECT_TRUE(Exists(Drawing(m + 1))) << Drawing(m + 1);
  EXPECT_TRUE(Exists(Drawing(m + 2))) << Drawing(m + 2);
  EXPECT_NE(book.find("施加超载,路基设计高度18.700(m)"), std::string::npos) << book;
  EXPECT_EQ(Count(book, "滑动安全系数"), 2) << book;
  EXPECT_EQ(Count(book, "用户不要求作稳定计算"), 1) << book;
  EXPECT_EQ(m_item.m_nActivePart, 1);
}

}  // namespace
