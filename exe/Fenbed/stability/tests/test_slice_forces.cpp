// One slice at a time through the slice routines of the slip-circle
// calculation, against values worked out by hand from the slice's geometry.
//
// The section is the default subgrade outline (crest 18.7 m high from x 28.05
// to 52.55) with one fill layer (γ 20) and one ground layer (γ 18, γsat 19,
// c 15 kPa, φ 10°). The slice [42, 43] of the circle centred at (40, 10) with
// radius 14 lies under the crest with its base about 3.9 m below the ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "items/SimpleDamData.h"
#include "mfc/encoding.h"
#include "items/SoftSoilData.h"
#include "stability/SlipCircle.h"

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kH = 18.7, kGFill = 20, kGGround = 18, kGSat = 19, kC = 15, kPhi = 10 * kPi / 180;
constexpr float kXc = 40, kYc = 10, kR = 14;

void MakeItem(CSoftSoilData& d, int method) {
  d.m_nStabMethod = method;
  d.m_nOutlineMode = 0;
  d.m_fLeftOffset = 0;
  d.m_nEmbLayerCount = 1;
  CFenbedTuCengSample& f = d.m_aEmbLayers[0].m_Sample;
  d.m_aEmbLayers[0].m_fThick = static_cast<float>(kH);
  f.m_fGama = f.m_fGama1 = static_cast<float>(kGFill);
  f.m_fC = f.m_fC1 = 10;
  f.m_fFai = f.m_fFai1 = 20;
  d.m_nGroundLayerCount = 1;
  d.m_aGroundLayers[0].m_fBoreThick[0] = 40;
  CFenbedTuCengSample& g = d.m_aGroundLayers[0].m_Sample;
  g.m_fGama = static_cast<float>(kGGround);
  g.m_fGama1 = static_cast<float>(kGSat);
  g.m_fC = static_cast<float>(kC);
  g.m_fFai = 10;
  g.m_fmm = 0;
  g.m_fm = 0;
  g.m_fC_g = 0;
  g.m_fFai_g = 0;
  d.m_fWaterDepth = 1000;
  d.m_nSurchargeCount = 0;
  d.m_bSurchargePreload = 0;
  d.m_bBerm = d.m_bCushion = d.m_bFlyAsh = d.m_bFoamSoil = d.m_bShallow = d.m_bEps = 0;
  d.m_bDrains = d.m_bGranular = d.m_bCementSoil = d.m_bRigidPiles = d.m_bVacuum = 0;
  d.m_bGeogrid = 0;
  d.m_bQuake = 0;
  d.m_bToTotalStress = d.m_bToPhi0 = 0;
  d.m_bStabConsolidation = 0;
  d.m_nCtxPointCount = 0;
}

// The slice's geometry and weights by hand; waterDepth below the ground.
struct HandSlice {
  double ta, tb, tm, l, alpha, yA, yB, ym, xm, b, Wo, Wl, Uw;
  double W() const { return Wo + Wl; }
};

HandSlice Hand(double xa, double xb, double waterDepth) {
  HandSlice h{};
  h.ta = std::asin((xa - kXc) / kR);
  h.tb = std::asin((xb - kXc) / kR);
  h.tm = (h.ta + h.tb) / 2;
  h.l = kR * (h.tb - h.ta);
  h.alpha = h.tm;
  h.yA = kYc - kR * std::cos(h.ta);
  h.yB = kYc - kR * std::cos(h.tb);
  h.ym = kYc - kR * std::cos(h.tm);
  h.xm = kXc + kR * std::sin(h.tm);
  h.b = xb - xa;
  h.Wl = h.b * kGFill * kH;
  // Ground weight per unit width at an edge: dry above the water, saturated below.
  auto p = [&](double y) {
    const double d = -y;
    return d <= waterDepth ? kGGround * d : kGGround * waterDepth + kGSat * (d - waterDepth);
  };
  h.Wo = h.b * (p(h.yA) + p(h.yB)) / 2;
  h.Uw = std::max(0.0, ((-waterDepth - h.yA) + (-waterDepth - h.yB)) * 10 * h.b / 2);
  return h;
}

struct SliceRun {
  float T = 0, R = 0;
};

SliceRun RunSlice(CSlipCircleCalc& calc, float xa = 42, float xb = 43) {
  SliceRun s;
  calc.m_nSliceNo++;
  calc.SliceForces(kXc, kYc, kR, xa, xb, xb - xa, s.T, s.R);
  return s;
}

struct Calc {
  explicit Calc(CSoftSoilData& d) : calc(&d) {
    calc.m_pSourceItem = &d;
    calc.m_nSliceNo = 0;
    calc.m_nSeisSlices = 0;
    calc.m_fArcEndResistance = 0;
  }
  CSlipCircleCalc calc;
};

std::string ReadAll(FILE* fp) {
  std::string s;
  std::rewind(fp);
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0) s.append(buf, n);
  // Books are stored in GBK: decoding them strictly catches a writer that
  // forgot to convert its UTF-8 text.
  return enc::GbkToUtf8(s);
}

int Count(const std::string& s, const std::string& what) {
  int n = 0;
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) n++;
  return n;
}

// ---- ordinary slices --------------------------------------------------------------

TEST(OrdinarySlice, DryAndWetSlicesByTheSwedishAndBishopMethods) {
  struct Case {
    int method;
    double waterDepth;
  };
  for (const Case& k : {Case{2, 1000}, Case{2, 1}, Case{5, 1}}) {
    SCOPED_TRACE(testing::Message() << "method " << k.method << " water depth " << k.waterDepth);
    CSoftSoilData d;
    MakeItem(d, k.method);
    d.m_fWaterDepth = static_cast<float>(k.waterDepth);
    Calc c(d);
    c.calc.m_fKs_Tem = 1.3f;
    const SliceRun s = RunSlice(c.calc);
    const HandSlice h = Hand(42, 43, k.waterDepth);
    const double sa = std::sin(h.alpha), ca = std::cos(h.alpha), tp = std::tan(kPhi);
    double T = 0, R = 0;
    if (k.method == 2) {
      // The sliding force sees the total weight, the resistance the buoyant one.
      T = sa * h.W();
      R = kC * h.l + (h.W() - h.Uw) * ca * tp;
    } else {
      const double ma = ca + sa * tp / 1.3;
      T = sa * (h.W() - h.Uw);
      R = (kC * h.b + (h.W() - h.Uw) * tp) / ma;
      ASSERT_EQ(c.calc.m_aSliceTerms.GetSize(), 1);
      const SlipSliceTerm* t = c.calc.m_aSliceTerms[0];
      EXPECT_NEAR(t->fNumer / ma, R, 1e-3 * R);
      EXPECT_FLOAT_EQ(t->fSliding, s.T);
    }
    EXPECT_NEAR(s.T, T, 1e-3 * std::fabs(T));
    EXPECT_NEAR(s.R, R, 1e-3 * R);
    // The slice's weight enters the circle's seismic sums.
    EXPECT_NEAR(c.calc.m_fSumW, h.W(), 1e-3 * h.W());
  }
}

TEST(OrdinarySlice, SlideDirectionReversesTheBaseInclination) {
  CSoftSoilData d;
  MakeItem(d, 2);
  Calc c(d);
  const SliceRun left = RunSlice(c.calc);
  c.calc.m_nSlideDir = 1;
  const SliceRun right = RunSlice(c.calc);
  EXPECT_NEAR(right.T, -left.T, 1e-3 * std::fabs(left.T));
  EXPECT_GT(left.T, 0);
}

TEST(OrdinarySlice, DamSliceUnderItsWorkingWater) {
  // Left of the dam's toe the ground is flooded to the working level 14 m:
  // the base sees buoyant weights, the 14 m of free water on the slice top
  // act as outside water, and the pore pressure counts up to the surface.
  CSimpleDamData d;
  MakeItem(d, 2);
  for (float& t : d.m_aGroundLayers[0].m_fBoreThick) t = 40;
  d.m_bWorkingWater = 1;
  d.m_fLeftWaterLevel = 14;
  d.m_fRightWaterLevel = 8;
  ASSERT_NEAR(d.WaterLevel(-2.5f), 14, 1e-4);
  CSlipCircleCalc calc(&d);
  calc.m_pSourceItem = &d;
  calc.m_nSliceNo = 1;
  const float xc = 0, yc = 10, r = 14, xa = -3, xb = -2;
  float T = 0, R = 0;
  calc.SliceForces(xc, yc, r, xa, xb, xb - xa, T, R);

  const double ta = std::asin((xa - xc) / r), tb = std::asin((xb - xc) / r), tm = (ta + tb) / 2;
  const double depth = -((yc - r * std::cos(ta)) + (yc - r * std::cos(tb))) / 2;  // mean base depth
  const double b = xb - xa, l = r * (tb - ta);
  const double Wo = b * kGSat * depth, W = b * (kGSat - 10) * depth;
  EXPECT_NEAR(T, std::sin(tm) * Wo, 1e-3 * std::fabs(T));
  const double Rh = kC * l + W * std::cos(tm) * std::tan(kPhi);
  EXPECT_NEAR(R, Rh, 1e-3 * Rh);
  EXPECT_NEAR(calc.m_fOutWaterV, 140 * b, 1e-3);
  EXPECT_NEAR(calc.m_fOutWaterH, 0, 1e-4);
  EXPECT_NEAR(calc.m_fOutWaterMomV, (-2.5 - xc) * 140 * b, 1e-2);
}

// Under the dam's crest the water line lies below the ground and far below the
// dry surface; a base deeper than the water line still carries the pore water
// up to it (about 85 kN on this 1 m slice 14 m down).
TEST(OrdinarySlice, DamSliceUnderThePhreaticLineBelowADrySurface) {
  CSimpleDamData d;
  MakeItem(d, 4);
  for (float& t : d.m_aGroundLayers[0].m_fBoreThick) t = 40;
  d.m_bWorkingWater = 1;
  d.m_fLeftWaterLevel = 14;
  d.m_fRightWaterLevel = 8;
  CSlipCircleCalc calc(&d);
  calc.m_pSourceItem = &d;
  const float xc = 40.5f, yc = 10, r = 24, xa = 40, xb = 41;
  auto polar = [&](float x) { return std::atan2(-std::sqrt(r * r - (x - xc) * (x - xc)), x - xc) + 6.2831855f; };
  const float hw = d.WaterLevel(40.5f);
  const float ya = yc - std::sqrt(r * r - (xa - xc) * (xa - xc));
  const float ym = ya;  // both ends lie at the same depth
  ASSERT_LT(hw, calc.SurfaceHeightAt(40.5f, 1) - 0.1f) << "the surface is dry";
  ASSERT_GT(hw, ym + 1) << "the base lies under the water line";
  float Wo, Wl, Uw, Ww, Q, A;
  calc.SliceWeights(xc, yc, r, polar(xa), polar(xb), Wo, Wl, Uw, Ww, Q, A);
  EXPECT_NEAR(Uw, (hw - ym) * 1 * 10, 1e-3 * (hw - ym) * 10);
  EXPECT_FLOAT_EQ(Ww, 0);
}

// ---- treated zones ------------------------------------------------------------------

TEST(ZoneSlices, GranularColumnsCutAndMissed) {
  for (float length : {15.0f, 2.0f}) {
    SCOPED_TRACE(testing::Message() << "column length " << length);
    CSoftSoilData d;
    MakeItem(d, 2);
    d.m_bGranular = 1;
    d.m_nGranularZones = 1;
    GranularZoneRec& z = d.m_aGranularZones[0];
    z.m_nPattern = 0;
    z.m_fDiameter = 0.5f;
    z.m_fSpacing = 2.0f;
    z.m_fLength = length;
    z.m_fGamma = 22;
    z.m_fPhi = 38;
    Calc c(d);
    const SliceRun s = RunSlice(c.calc);
    const HandSlice h = Hand(42, 43, 1000);
    const double sa = std::sin(h.alpha), ca = std::cos(h.alpha), tp = std::tan(kPhi);
    const double plain = kC * h.l + h.W() * ca * tp;
    EXPECT_NEAR(s.T, sa * h.W(), 1e-3 * sa * h.W());
    if (length > 5) {
      // The base (3.9 m deep) cuts the columns: the share eta resists by the
      // column friction under the column weight and the fill above it.
      const double eta = kPi * 0.25 / (4 * 4.0);
      const double sigmaC = 22 * -(h.yA + h.yB) / 2;
      const double sigmaT = kGFill * kH;
      const double R = (1 - eta) * plain + eta * (sigmaT + sigmaC) * h.b * ca * std::tan(38 * kPi / 180);
      EXPECT_NEAR(s.R, R, 1e-3 * R);
    } else {
      EXPECT_NEAR(s.R, plain, 1e-3 * plain);
    }
  }
}

TEST(ZoneSlices, CementSoilAndRigidPiles) {
  struct Case {
    const char* name;
    int kind;      // 3 cement soil, 4 rigid piles
    int road;
    int method;
  };
  for (const Case& k : {Case{"cement soil, Φ=0", 3, 1, 0}, Case{"cement soil, Swedish", 3, 1, 2},
                        Case{"rigid piles of a road", 4, 1, 0}, Case{"rigid piles, no road", 4, 0, 0}}) {
    SCOPED_TRACE(k.name);
    CSoftSoilData d;
    MakeItem(d, k.method);
    d.m_nRoadKind = k.road;
    double m = 0, tau = 0;
    if (k.kind == 3) {
      d.m_bCementSoil = 1;
      d.m_nCementZones = 1;
      CementSoilZoneRec& z = d.m_aCementZones[0];
      z.m_nPattern = 0;
      z.m_fDiameter = 0.5f;
      z.m_fSpacing = 2.0f;
      z.m_fLength = 15;
      z.m_fShearStrength = 15;
      m = kPi * 0.25 / 16, tau = 15;
    } else {
      d.m_bRigidPiles = 1;
      d.m_nRigidZones = 1;
      RigidPileZoneRec& z = d.m_aRigidZones[0];
      z.m_nPattern = 0;
      z.m_fDiameter = 1.0f;
      z.m_fSpacing = 3.5f;
      z.m_fLength = 15;
      z.m_fShearStrength = 200;
      m = kPi / (4 * 12.25), tau = 200;
    }
    Calc c(d);
    const SliceRun s = RunSlice(c.calc);
    const HandSlice h = Hand(42, 43, 1000);
    const double sa = std::sin(h.alpha), ca = std::cos(h.alpha), tp = std::tan(kPhi);
    // Whatever the zone, the slice's weight drives the slide.
    EXPECT_NEAR(s.T, sa * h.W(), 1e-3 * sa * h.W());
    double R = 0;
    if (k.kind == 4 && !k.road) R = kC * h.l;  // an ordinary slice of the Φ=0 method
    else if (k.method == 0) R = m * tau * h.l + (1 - m) * kC * h.l;
    else R = m * tau * h.l + (1 - m) * (kC * h.l + h.W() * ca * tp);
    EXPECT_NEAR(s.R, R, 1e-3 * R);
  }
}

TEST(ZoneSlices, IterationTermGivesBackTheSliceResistance) {
  // The Bishop iteration re-divides a term's numerators by its own divisors
  // (composite granular: by m(phi) and m(phic); composite piles: by m(phi)
  // and cos alpha; any other term: by m(phi)). At the trial factor of the
  // pass that made the term this must give back the slice's resistance,
  // switched to total stress or not.
  const float F = 1.2f;
  auto m = [F](float a, float phi) {
    float v = std::cos(a) + std::sin(a) * std::tan(phi) / F;
    return std::fabs(v) < 0.00001f ? 0.00001f : v;
  };
  for (int kind : {2, 3}) {
    for (int method : {5, 6}) {
      for (int toTotal : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "zone kind " << kind << " method " << method << " switch " << toTotal);
        CSoftSoilData d;
        MakeItem(d, method);
        d.m_bToTotalStress = toTotal;
        d.m_bGranular = kind == 2;
        d.m_bCementSoil = kind == 3;
        Calc c(d);
        c.calc.m_fKs_Tem = F;
        const SliceRun s = RunSlice(c.calc);
        ASSERT_EQ(c.calc.m_aSliceTerms.GetSize(), 1);
        const SlipSliceTerm& t = *c.calc.m_aSliceTerms[0];
        double back = 0;
        if (t.fComposite != 0 && kind == 2) back = t.fNumer1 / m(t.fAlpha, t.fPhi) + t.fNumer2 / m(t.fAlpha, t.fPhi2);
        else if (t.fComposite != 0) back = t.fNumer1 / m(t.fAlpha, t.fPhi) + t.fNumer2 / std::cos(t.fAlpha);
        else back = t.fNumer / m(t.fAlpha, t.fPhi);
        EXPECT_NEAR(back, s.R, 1e-3 * s.R);
      }
    }
  }
}

// A slice on the border of two zones of different kinds can be sent to the
// routine of the zone under its middle and find the other kind under its base
// midpoint: that zone's record is not read as one of the routine's kind, the
// slice is an ordinary slice.
TEST(ZoneSlices, AZoneOfAnotherKindUnderTheBaseGivesAnOrdinarySlice) {
  for (int routine : {2, 3}) {
    SCOPED_TRACE(testing::Message() << "routine of zone kind " << routine);
    CSoftSoilData d;
    MakeItem(d, 2);
    if (routine == 2) {
      // The granular routine over cement-soil piles.
      d.m_bCementSoil = 1;
      d.m_nCementZones = 1;
      CementSoilZoneRec& z = d.m_aCementZones[0];
      z.m_nPattern = 0, z.m_fDiameter = 0.5f, z.m_fSpacing = 2.0f, z.m_fLength = 15, z.m_fShearStrength = 15;
    } else {
      // The pile routine over granular columns.
      d.m_bGranular = 1;
      d.m_nGranularZones = 1;
      GranularZoneRec& z = d.m_aGranularZones[0];
      z.m_nPattern = 0, z.m_fDiameter = 0.5f, z.m_fSpacing = 2.0f, z.m_fLength = 15, z.m_fGamma = 22, z.m_fPhi = 38;
    }
    Calc c(d);
    c.calc.m_nSliceNo = 1;
    float T = 0, R = 0;
    if (routine == 2) c.calc.GranularZoneSliceForces(kXc, kYc, kR, 42, 43, 1, T, R);
    else c.calc.PileZoneSliceForces(kXc, kYc, kR, 42, 43, 1, T, R);
    const HandSlice h = Hand(42, 43, 1000);
    const double plain = kC * h.l + h.W() * std::cos(h.alpha) * std::tan(kPhi);
    EXPECT_NEAR(T, std::sin(h.alpha) * h.W(), 1e-3 * T);
    EXPECT_NEAR(R, plain, 1e-3 * plain);
  }
}

// The face of an arc end that stands below the surface resists once, on the
// first slice of the interval reaching it: an interval of two slices carries
// it on its first slice and not on the second, whether the base is plain soil,
// cuts granular columns or cement-soil piles.
TEST(ArcEnd, OnlyTheFirstSliceOfAnIntervalCarriesTheEndFace) {
  const float E = 40, F = 1.2f;
  for (int kind : {0, 2, 3}) {
    for (int method : {5, 6}) {
      SCOPED_TRACE(testing::Message() << "zone kind " << kind << " method " << method);
      CSoftSoilData d;
      MakeItem(d, method);
      if (kind == 2) {
        d.m_bGranular = 1;
        d.m_nGranularZones = 1;
        GranularZoneRec& z = d.m_aGranularZones[0];
        z.m_nPattern = 0, z.m_fDiameter = 0.5f, z.m_fSpacing = 2.0f, z.m_fLength = 15, z.m_fGamma = 22, z.m_fPhi = 38;
      } else if (kind == 3) {
        d.m_bCementSoil = 1;
        d.m_nCementZones = 1;
        CementSoilZoneRec& z = d.m_aCementZones[0];
        z.m_nPattern = 0, z.m_fDiameter = 0.5f, z.m_fSpacing = 2.0f, z.m_fLength = 15, z.m_fShearStrength = 15;
      }
      // One slice at a time, handed the end face or not.
      auto alone = [&](float xa, float xb, float e) {
        Calc c(d);
        c.calc.m_fKs_Tem = F;
        c.calc.m_nIterMode = 1;
        c.calc.m_fArcEndResistance = e;
        return RunSlice(c.calc, xa, xb).R;
      };
      const float first = alone(42, 43, E), firstBare = alone(42, 43, 0);
      const float second = alone(43, 44, 0), secondFaced = alone(43, 44, E);
      ASSERT_GT(first - firstBare, 1);
      ASSERT_GT(secondFaced - second, 1);
      // The interval [42, 44] in slices of 1 m, its end face handed in.
      Calc c(d);
      c.calc.m_fKs_Tem = F;
      c.calc.m_nIterMode = 1;
      c.calc.m_fSliceWidth = 1;
      c.calc.m_fArcEndResistance = E;
      float S = 0, T = 0;
      ASSERT_EQ(c.calc.SumSlices(kXc, kYc, kR, 42, 44, S, T), 1);
      EXPECT_EQ(c.calc.m_nSliceTotal, 2);
      EXPECT_NEAR(T, first + second, 1e-4 * T);
      EXPECT_FLOAT_EQ(c.calc.m_fArcEndResistance, 0);
    }
  }
}

// ---- guards ---------------------------------------------------------------------------

TEST(SliceResistance, VanishingBishopDivisorKeepsTheTotalStressValue) {
  // alpha = phi - pi/2 makes cos alpha + sin alpha tan phi vanish.
  const float phi = 0.3f, alpha = phi - 1.5707964f;
  const float c = 10, l = 2, b = 1, W = 100, Wo = 60, Wl = 40;
  const double R0 = c * l + W * std::cos(alpha) * std::tan(phi);
  for (int method : {4, 5}) {
    SCOPED_TRACE(testing::Message() << "method " << method);
    CSoftSoilData d;
    MakeItem(d, method);
    Calc k(d);
    k.calc.m_fKs_Tem = 1.0f;
    float T = 5, R = 0;
    k.calc.SliceResistance(-2, alpha, l, c, W, phi, 0, 0, Wo, Wl, 0, 0, 0, 0, 0, 0, 42, b, T, R);
    EXPECT_NEAR(R, R0, 1e-3 * R0);
    EXPECT_EQ(k.calc.m_nMAlphaFallbacks, 1);
    if (method == 5) {
      // The stored term gives the same value at any later trial factor: an
      // ordinary term with phi 0 is divided by cos alpha.
      ASSERT_EQ(k.calc.m_aSliceTerms.GetSize(), 1);
      const SlipSliceTerm* t = k.calc.m_aSliceTerms[0];
      EXPECT_FLOAT_EQ(t->fPhi, 0);
      EXPECT_NEAR(t->fNumer / std::cos(t->fAlpha), R0, 1e-3 * R0);
    }
  }
}

TEST(SliceSeismic, EachSliceReadsItsOwnEntry) {
  CSoftSoilData d;
  MakeItem(d, 2);
  d.m_bQuake = 1;
  d.m_nQuakeIntensity = 1;  // Ah 0.2
  Calc c(d);
  d.m_bGeogrid = 1;         // a road item with geogrids takes the seismic action slice by slice
  d.m_nGeogridCount = 0;
  ASSERT_TRUE(d.HasRoadGeogrid());
  for (float xa : {42.0f, 43.0f, 44.0f}) {
    SCOPED_TRACE(testing::Message() << "slice at " << xa);
    const SliceRun s = RunSlice(c.calc, xa, xa + 1);
    const HandSlice h = Hand(xa, xa + 1, 1000);
    const double yG = (h.yA + h.yB) / 2 + (kH - (h.yA + h.yB) / 2) / 2;
    const double Qi = 0.25 * 1.0 * 0.2 * h.W();
    const double T = std::sin(h.alpha) * h.W() + Qi * 1.0 * std::fabs(yG - kYc) / kR;
    EXPECT_NEAR(s.T, T, 1e-3 * T);
  }
  EXPECT_EQ(c.calc.m_nSeisSlices, 3);

  // With the entries used up a slice has none: no term, and nothing is
  // written past the arrays.
  c.calc.m_nSeisSlices = kMaxSeisEntries;
  const SliceRun s = RunSlice(c.calc);
  const HandSlice h = Hand(42, 43, 1000);
  EXPECT_NEAR(s.T, std::sin(h.alpha) * h.W(), 1e-3 * h.W());
  EXPECT_EQ(c.calc.m_nSeisSlices, kMaxSeisEntries);
}

// ---- slice data ----------------------------------------------------------------------

TEST(SliceData, SurchargeOnTheSliceAndStrengthAtTheBase) {
  CSoftSoilData d;
  MakeItem(d, 0);
  d.m_nSurchargeCount = 1;
  d.m_aSurcharges[0].m_fOffset = 4;  // from the crest edge 28.05: the strip 32.05 .. 34.05
  d.m_aSurcharges[0].m_fWidth = 2;
  d.m_aSurcharges[0].m_fValue = 50;
  d.m_aSurcharges[0].m_bStability = 1;
  d.m_aGroundLayers[0].m_Sample.m_fmm = 2;  // vane strength growing 2 kPa/m
  Calc c(d);
  float Wo, Wl, Uw, Ww, Q, A;
  const float t1 = std::asin((32.5f - kXc) / kR) + 4.712389f, t2 = std::asin((33.5f - kXc) / kR) + 4.712389f;
  c.calc.SliceWeights(kXc, kYc, kR, t1, t2, Wo, Wl, Uw, Ww, Q, A);
  EXPECT_NEAR(Q, 50, 1e-3);
  EXPECT_NEAR(Wl, kGFill * kH + 50, 1e-2);
  EXPECT_EQ(Uw, 0);

  float cc, phi, mc, Cg, phig, U;
  c.calc.BaseStrength(42, -3, cc, phi, mc, Cg, phig, U);
  EXPECT_NEAR(cc, kC + 2 * 3, 1e-4);  // the Φ=0 methods add the growth below the layer top
  EXPECT_NEAR(phi, 10, 1e-5);
  d.m_nStabMethod = 2;
  c.calc.BaseStrength(42, -3, cc, phi, mc, Cg, phig, U);
  EXPECT_NEAR(cc, kC, 1e-4);
  c.calc.BaseStrength(42, 5, cc, phi, mc, Cg, phig, U);  // in the fill, dry
  EXPECT_NEAR(cc, 10, 1e-5);
  EXPECT_NEAR(phi, 20, 1e-5);
  EXPECT_EQ(U, 0);
}

TEST(SliceData, VaneStrengthGrowsFromTheLayerTopUnderAShallowTreatment) {
  // A 1 m treated layer replaces the top of the ground layer; below it the
  // ground layer's strength still grows from its own top at the surface.
  CSoftSoilData d;
  MakeItem(d, 0);
  d.m_aGroundLayers[0].m_Sample.m_fmm = 2;
  d.m_bShallow = 1;
  d.m_ShallowLayer.m_fThick = 1;
  d.m_ShallowLayer.m_Sample.m_fC = 40;
  Calc c(d);
  float cc, phi, mc, Cg, phig, U;
  c.calc.BaseStrength(42, -3, cc, phi, mc, Cg, phig, U);
  EXPECT_NEAR(cc, kC + 2 * 3, 1e-4);
  c.calc.BaseStrength(42, -0.5f, cc, phi, mc, Cg, phig, U);
  EXPECT_NEAR(cc, 40, 1e-4);
}

// While a circle is worked on, the outline heights are kept and one lookup
// answers both sides of an abscissa off the vertical steps. On a step the
// sides differ: an embankment with vertical faces has one at each toe.
TEST(SliceData, KeptOutlineHeightsTakeTheSideAtAVerticalFace) {
  CSoftSoilData d;
  MakeItem(d, 2);
  d.m_fSlope = 0;
  const float B = d.m_fTopWidth;
  ASSERT_NE(d.OutlineHeightAt(0, 0), d.OutlineHeightAt(0, 1));
  ASSERT_NE(d.OutlineHeightAt(B, 0), d.OutlineHeightAt(B, 1));
  Calc c(d);
  for (const float x : {0.0f, B, 0.0004f, B - 0.0004f, B / 2, -3.0f, B + 5})
    for (const int first : {0, 1}) {
      CSlipCircleCalc::ColumnMemoScope kept(c.calc);
      SCOPED_TRACE("x " + std::to_string(x) + ", side " + std::to_string(first) + " first");
      EXPECT_EQ(c.calc.ItemOutlineHeightAt(x, first), d.OutlineHeightAt(x, first));
      EXPECT_EQ(c.calc.ItemOutlineHeightAt(x, 1 - first), d.OutlineHeightAt(x, 1 - first));
    }
}

TEST(SliceData, WaterForceOnASurfaceSegment) {
  struct Case {
    const char* name;
    float x1, x2, y1, y2, hw, head;
    float Fx, Fy, xP, yP;
  };
  const Case cases[] = {
      // p 30 .. 10 over L = 2.828: E = 56.57 at D = 1.650 from the upper end.
      {"inclined", 0, 2, 0, 2, 3, -1, 40, 40, 0.83333f, 0.83333f},
      {"uniform head, horizontal", 0, 4, 1, 1, 9, 2, 0, 80, 2, 1},
      {"vertical, rising", 5, 5, 0, 2, 1, -1, 5, 0, 5, 0.33333f},
      {"vertical, falling", 5, 5, 2, 0, 1, -1, -5, 0, 5, 0.33333f},
      {"vertical, water below", 5, 5, 2, 3, 1, -1, 0, 0, 0, 0},
  };
  CSoftSoilData d;
  MakeItem(d, 0);
  Calc c(d);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    float Fx, Fy, xP, yP;
    c.calc.WaterForceOnSegment(k.x1, k.x2, k.y1, k.y2, k.hw, Fx, Fy, xP, yP, k.head);
    EXPECT_NEAR(Fx, k.Fx, 1e-3);
    EXPECT_NEAR(Fy, k.Fy, 1e-3);
    EXPECT_NEAR(xP, k.xP, 1e-4);
    EXPECT_NEAR(yP, k.yP, 1e-4);
  }
}

// ---- report --------------------------------------------------------------------------

TEST(ZoneLines, ReplacementRatios) {
  GranularZoneRec z;
  z.m_fDiameter = 0.5f;
  z.m_fSpacing = 2.0f;
  struct Case {
    int pattern;
    float d;
    double eta;
  };
  for (const Case& k : {Case{0, 0.5f, 0.0490874}, Case{1, 0.5f, 0.0566812}, Case{0, 2.0f, 0.785398},
                        Case{1, 2.0f, 0.906900}}) {
    z.m_nPattern = k.pattern;
    z.m_fDiameter = k.d;
    EXPECT_NEAR(CSlipCircleCalc::ZoneReplacementRatio(z), k.eta, 2e-6) << k.pattern << " " << k.d;
  }
  z.m_fSpacing = 0;
  EXPECT_EQ(CSlipCircleCalc::ZoneReplacementRatio(z), 0);
}

TEST(ZoneLines, WrittenOnceBeforeTheFirstRow) {
  CSoftSoilData d;
  MakeItem(d, 2);
  d.m_bGranular = d.m_bCementSoil = 1;
  d.m_nGranularZones = d.m_nCementZones = 1;
  GranularZoneRec& g = d.m_aGranularZones[0];
  g.m_nPattern = 1;
  g.m_fDiameter = 0.5f;
  g.m_fSpacing = 2.0f;
  g.m_fStressRatio = 3;
  g.m_fGamma = 22;
  g.m_fPhi = 38;
  CementSoilZoneRec& z = d.m_aCementZones[0];
  z.m_nPattern = 0;
  z.m_fDiameter = 0.5f;
  z.m_fSpacing = 2.0f;
  z.m_fStressRatio = 3.5f;
  z.m_fShearStrength = 15;
  FILE* fp = std::tmpfile();
  ASSERT_NE(fp, nullptr);
  Calc c(d);
  c.calc.m_pReport = fp;
  RunSlice(c.calc, 42, 43);
  RunSlice(c.calc, 43, 44);
  const std::string text = ReadAll(fp);
  std::fclose(fp);
  // Triangle: eta 0.0566812, muc = 3 / 1.1133624, mus = 1 / 1.1133624;
  // square: eta 0.0490874, muc = 3.5 / 1.1227185, mus = 1 / 1.1227185.
  const std::string granular = "\nη= 0.057 μc=2.695  μs=0.898\tγc=22.000(kN/m3) φc=38.000(度)\n";
  const std::string cement = "\nη= 0.049 μc=3.117  μs=0.891  τc=15.000(kPa)\n";
  EXPECT_EQ(Count(text, granular), 1);
  EXPECT_EQ(Count(text, cement), 1);
  EXPECT_LT(text.find(granular), text.find(cement));
  EXPECT_EQ(c.calc.m_nRowNo, 3);

  d.m_nItemType = kItemWidening;
  FILE* fp2 = std::tmpfile();
  ASSERT_NE(fp2, nullptr);
  CSlipCircleCalc w(&d);
  EXPECT_EQ(w.WriteGranularZoneLine(fp2), 1);
  EXPECT_EQ(std::ftell(fp2), 0);
  std::fclose(fp2);
}

TEST(SliceRows, EveryMethodAndRoutineWritesWholeRows) {
  const int before = CSlipCircleCalc::s_nRowFormatFaults;
  for (int kind : {0, 2, 3, 4}) {
    for (int method = 0; method <= 6; method++) {
      SCOPED_TRACE(testing::Message() << "zone kind " << kind << " method " << method);
      CSoftSoilData d;
      MakeItem(d, method);
      d.m_bGranular = kind == 2;
      d.m_bCementSoil = kind == 3;
      d.m_bRigidPiles = kind == 4;
      FILE* fp = std::tmpfile();
      ASSERT_NE(fp, nullptr);
      Calc c(d);
      c.calc.m_pReport = fp;
      c.calc.m_fKs_Tem = 1.2f;
      for (float xa : {30.0f, 42.0f, 50.0f}) RunSlice(c.calc, xa, xa + 0.5f);
      EXPECT_EQ(c.calc.m_nRowNo, 4);
      EXPECT_GT(std::ftell(fp), 0);
      std::fclose(fp);
    }
  }
  EXPECT_EQ(CSlipCircleCalc::s_nRowFormatFaults, before);
}

TEST(SliceRows, SwitchOverToTotalStress) {
  // Method 3 without consolidation gain (U = 1, φg = 0) gives the ground
  // slice less than its total-stress value, so the switch takes R0.
  CSoftSoilData d;
  MakeItem(d, 3);
  d.m_bToTotalStress = 1;
  FILE* fp = std::tmpfile();
  ASSERT_NE(fp, nullptr);
  Calc c(d);
  c.calc.m_pReport = fp;
  const SliceRun s = RunSlice(c.calc);
  const std::string text = ReadAll(fp);
  std::fclose(fp);
  const HandSlice h = Hand(42, 43, 1000);
  const double R0 = kC * h.l + h.W() * std::cos(h.alpha) * std::tan(kPhi);
  EXPECT_NEAR(s.R, R0, 1e-3 * R0);
  EXPECT_EQ(Count(text, "转为总应力法\n"), 1);

  // The switched row stands in the total-stress table's columns: read back and
  // written again in the book's layout it is the same line, with the base
  // angle, its sine and cosine of the hand slice.
  const size_t at = text.find("转为总应力法\n") + std::string("转为总应力法\n").size();
  const std::string row = text.substr(at, text.find('\n', at) - at + 1);
  double v[14] = {};
  ASSERT_EQ(std::sscanf(row.c_str(), "%lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf", &v[0], &v[1], &v[2],
                        &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11], &v[12], &v[13]),
            14);
  char again[256];
  std::snprintf(again, sizeof again,
                "%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %6.2f %6.2f %6.2f %6.2f %9.2f %9.2f %9.2f\n",
                static_cast<int>(v[0]), v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12],
                v[13]);
  EXPECT_EQ(row, again);
  EXPECT_NEAR(v[6], h.alpha * 180 / kPi, 0.006);
  EXPECT_NEAR(v[7], std::sin(h.alpha), 0.006);
  EXPECT_NEAR(v[8], std::cos(h.alpha), 0.006);

  // Without a report the same force and no row.
  Calc q(d);
  const SliceRun t = RunSlice(q.calc);
  EXPECT_FLOAT_EQ(t.R, s.R);
  EXPECT_EQ(q.calc.m_nRowNo, 1);
}

}  // namespace
