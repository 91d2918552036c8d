// The rock-pressure estimate: the tunnel codes' and the arching methods'
// formulas, the values filled in automatically, and the transfer to the loads.
// Expected values are worked out by hand from the codes' formulas.
#include <gtest/gtest.h>

#include <cmath>

#include "item/LiningItem.h"
#include "item/RockPressureEstimate.h"

namespace {

using E = CRockPressureEstimate;

const RockEstimateLayout kClosed{};                    // symmetric layout
const RockEstimateLayout kOpenAsymLoads{1, 1, 0};      // left/right, symmetric walls
const RockEstimateLayout kOpenAsymBoth{1, 0, 0};       // left/right, walls differ
const RockEstimateLayout kOpenAsymWallsSymLoads{1, 0, 1};

// The record reads the layout from its item's flags: one item stands for the
// layout a step runs under.
CLiningItem& ItemWith(const RockEstimateLayout& l) {
  static CLiningItem item;
  item.m_bOpenSection = l.openSection;
  item.m_bStructSymmetric = l.structSymmetric;
  item.m_Loads.m_bSymmetric = l.loadsSymmetric;
  return item;
}
void After(CRockPressureEstimate& e, const void* field, const RockEstimateLayout& l) {
  e.m_pItem = &ItemWith(l);
  e.AfterInputChange(field);
}
void Calc(CRockPressureEstimate& e, const RockEstimateLayout& l) {
  e.m_pItem = &ItemWith(l);
  e.Calculate();
}
float HalfWidth(CRockPressureEstimate& e, const RockEstimateLayout& l) {
  e.m_pItem = &ItemWith(l);
  return e.EquivalentHalfWidth();
}

// The dialog's path: choose the industry, let its automatic values fill in.
E ByIndustry(int industry, float B, int deep = 1) {
  E e;
  e.m_fB = B;
  e.m_bDeep = deep;
  e.m_nIndustry = industry;
  After(e, &e.m_nIndustry, kClosed);
  return e;
}

E ByMethod(int method, const RockEstimateLayout& layout = kClosed) {
  E e;
  e.m_nClassify = E::kByMethod;
  e.m_nMethod = method;
  After(e, &e.m_nMethod, layout);
  return e;
}

}  // namespace

TEST(RockEstimateCodes, HydraulicCodesTakeAShareOfTheRockOverTheWidthAndHeight) {
  for (int industry : {E::kHydraulic, E::kPower}) {
    E e = ByIndustry(industry, 6);
    e.m_fKv = 0.1f, e.m_fKh = 0.2f;  // a new choice resets the recommended values
    After(e, &e.m_nClassify, kClosed);
    EXPECT_FLOAT_EQ(e.m_fKv, 0.25f);
    EXPECT_FLOAT_EQ(e.m_fKh, 0.075f);
    e.m_fHr = 10;
    e.m_fRatioLeft = 0.8f;
    Calc(e, kOpenAsymBoth);
    EXPECT_NEAR(e.m_fQv, 0.25 * 24 * 6, 1e-4);  // 36
    EXPECT_NEAR(e.m_fTopSide, 36 * 0.8, 1e-4);
    EXPECT_NEAR(e.m_fSideUpper, 0.075 * 24 * 8, 1e-4);  // 14.4
    EXPECT_NEAR(e.m_fSideLower, 14.4, 1e-4);
    EXPECT_NEAR(e.m_fRightLower, 0.075 * 24 * 10, 1e-4);
  }
}

TEST(RockEstimateCodes, DeepTunnelsFollowTheClassAndTheWidthFactor) {
  struct Case {
    int industry, formula, grade;
    float B, kh, h;
  } cases[] = {
      // railway class IV (S 4), B 6: ω = 1 + 0.1·1
      {E::kRailway, 0, 3, 6, 0.25f, 0.45f * 8 * 1.1f},
      // class I: kh 0, h = 0.45·ω
      {E::kRailway, 0, 0, 6, 0.0f, 0.45f * 1.1f},
      // class VI, narrow: i = 0.2, ω = 1 − 0.2·2
      {E::kRailway, 0, 5, 3, 0.75f, 0.45f * 32 * 0.6f},
      // single-track formula, class IV: h = 0.41·1.79^4
      {E::kRailway, 1, 3, 6, 0.25f, 0.41f * 1.79f * 1.79f * 1.79f * 1.79f},
      // highway class V (S 5), B 6
      {E::kHighway, 0, 1, 6, 0.4f, 0.45f * 16 * 1.1f},
      // highway class IV, B 4: ω = 0.8; B exactly 5: ω = 1
      {E::kHighway, 0, 0, 4, 0.25f, 0.45f * 8 * 0.8f},
      {E::kHighway, 0, 2, 5, 0.75f, 0.45f * 32 * 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "industry " << c.industry << " formula " << c.formula << " grade " << c.grade
                                    << " B " << c.B);
    E e = ByIndustry(c.industry, c.B);
    EXPECT_EQ(e.m_nGrade, c.industry == E::kRailway ? 3 : 1);
    EXPECT_EQ(e.m_nFormula, 0);
    e.m_nFormula = c.formula;
    After(e, &e.m_nFormula, kClosed);
    e.m_nGrade = c.grade;
    After(e, &e.m_nGrade, kClosed);
    EXPECT_FLOAT_EQ(e.m_fKhRail, c.kh);
    EXPECT_NEAR(e.m_fArchHeight, c.h, 1e-4);
    Calc(e, kOpenAsymBoth);
    EXPECT_NEAR(e.m_fQv, 24 * c.h, 1e-3);
    for (float lateral : {e.m_fSideUpper, e.m_fSideLower, e.m_fRightUpper, e.m_fRightLower})
      EXPECT_NEAR(lateral, c.kh * 24 * c.h, 1e-3);
  }
  // The worked railway case: 3.96 m, 95.04 kN/m, laterals 23.76.
  E e = ByIndustry(E::kRailway, 6);
  Calc(e, kClosed);
  EXPECT_NEAR(e.m_fArchHeight, 3.96, 1e-4);
  EXPECT_NEAR(e.m_fQv, 95.04, 1e-3);
  EXPECT_NEAR(e.m_fSideLower, 23.76, 1e-3);
}

TEST(RockEstimateCodes, TheUsersValueStandsUntilOneOfItsInputsChanges) {
  E e = ByIndustry(E::kRailway, 6);
  e.m_fKhRail = 0.33f;
  e.m_fArchHeight = 5;
  e.m_fGamma = 22;  // no automatic value depends on the unit weight
  After(e, &e.m_fGamma, kClosed);
  EXPECT_FLOAT_EQ(e.m_fArchHeight, 5);
  e.m_fB = 7;  // the width redoes the height, not the coefficient
  After(e, &e.m_fB, kClosed);
  EXPECT_FLOAT_EQ(e.m_fKhRail, 0.33f);
  EXPECT_NEAR(e.m_fArchHeight, 0.45 * 8 * 1.2, 1e-4);
}

// The coefficient kh follows the class whenever the cell in the class's place
// changes; in a shallow tunnel that place holds φc, so a change of φc sets kh
// back to the class's value while θ and the depth leave it.
TEST(RockEstimateCodes, TheCellInTheClassesPlaceResetsTheRailCoefficient) {
  const struct {
    int industry;
    float classValue;
  } cases[] = {{E::kRailway, 0.25f}, {E::kHighway, 0.4f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.industry);
    E e = ByIndustry(c.industry, 6, 0);
    e.m_fKhRail = 0.33f;
    After(e, &e.m_fTheta, kClosed);
    After(e, &e.m_fDepth, kClosed);
    EXPECT_FLOAT_EQ(e.m_fKhRail, 0.33f);
    e.m_fPhi = 35;
    After(e, &e.m_fPhi, kClosed);
    EXPECT_FLOAT_EQ(e.m_fKhRail, c.classValue);
    // No class row is built in a shallow tunnel: the stored class number stays.
    EXPECT_EQ(e.m_nS, 3);
  }
}

TEST(RockEstimateCodes, ShallowTunnelsCarryTheSoilColumnLessItsSideFriction) {
  struct Case {
    float phi, theta, thetaAfter;
  } cases[] = {{45, 20, 20}, {30, 40, 27}, {30, 30, 27}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "phi " << c.phi << " theta " << c.theta);
    for (int industry : {E::kRailway, E::kHighway}) {
      E e = ByIndustry(industry, 6, 0);
      e.m_fPhi = c.phi, e.m_fTheta = c.theta;
      After(e, &e.m_fTheta, kClosed);
      EXPECT_NEAR(e.m_fTheta, c.thetaAfter, 1e-4);
      const double r = M_PI / 180, a = std::tan(c.phi * r), b = std::tan(c.thetaAfter * r);
      const double tb = a + std::sqrt((a * a + 1) * a / (a - b));
      const double lambda = (tb - a) / (tb * (1 + tb * (a - b) + a * b));
      EXPECT_NEAR(e.m_fLambda, lambda, 1e-5);
      e.m_fDepth = 10, e.m_fHr = 9;
      Calc(e, kOpenAsymBoth);
      EXPECT_NEAR(e.m_fQv, 24 * 10 * (1 - lambda * 10 * b / 6), 1e-3);
      EXPECT_NEAR(e.m_fSideUpper, 24 * lambda * 10, 1e-3);
      EXPECT_NEAR(e.m_fRightUpper, 24 * lambda * 10, 1e-3);
      EXPECT_NEAR(e.m_fSideLower, 24 * lambda * 18, 1e-3);
      EXPECT_NEAR(e.m_fRightLower, 24 * lambda * 19, 1e-3);
    }
  }
  E e = ByIndustry(E::kHighway, 6, 0);
  e.m_fTheta = 20, e.m_fDepth = 10;
  After(e, &e.m_fTheta, kClosed);
  Calc(e, kClosed);
  EXPECT_NEAR(e.m_fLambda, 0.20443, 1e-5);
  EXPECT_NEAR(e.m_fQv, 210.24, 0.01);
  EXPECT_NEAR(e.m_fSideLower, 88.31, 0.01);
}

TEST(RockEstimateMethods, CollapseArchFromTheEquivalentHalfWidthAndFirmness) {
  E e = ByMethod(E::kProtodyakonov);  // f 2, φ 45, B 6, H 8
  const double t = std::tan(M_PI / 8), Kh = t * t;
  EXPECT_NEAR(e.m_fArchHeight, (3 + 8 * t) / 2, 1e-5);  // 3.157
  Calc(e, kClosed);
  EXPECT_NEAR(e.m_fQv, 24 * (3 + 8 * t) / 2, 1e-3);  // 75.76
  EXPECT_NEAR(e.m_fSideUpper, Kh * e.m_fQv, 1e-3);   // 13.00
  EXPECT_NEAR(e.m_fSideLower, Kh * (e.m_fQv + 24 * 8), 1e-3);  // 45.94
  // The taller of two different walls sets the arch.
  e.m_fHr = 10;
  After(e, &e.m_fHr, kOpenAsymBoth);
  EXPECT_NEAR(e.m_fArchHeight, (3 + 10 * t) / 2, 1e-5);
  // Without firmness there is no arch: the height stays as it was.
  e.m_fF = 0;
  After(e, &e.m_fF, kOpenAsymBoth);
  EXPECT_TRUE(std::isfinite(e.m_fArchHeight));
}

TEST(RockEstimateMethods, TerzaghiArchingWithCohesionAndSurcharge) {
  struct Case {
    float c, phi, depth, p;
  } cases[] = {{0, 45, 10, 0}, {10, 30, 20, 20}};
  const double expected[] = {120.44, 238.01};
  for (int i = 0; i < 2; ++i) {
    const Case& k = cases[i];
    E e = ByMethod(E::kTerzaghi);
    e.m_fC = k.c, e.m_fPhi = k.phi, e.m_fDepth = k.depth, e.m_fP = k.p;
    Calc(e, kClosed);
    const double r = M_PI / 180, t = std::tan((45 - k.phi / 2) * r);
    const double b1 = 3 + 8 * t, K = std::tan(k.phi * r), x = std::exp(-K * k.depth / b1);
    EXPECT_NEAR(HalfWidth(e, kClosed), b1, 1e-4);
    EXPECT_NEAR(e.m_fQv, (b1 * 24 - k.c) * (1 - x) / K + k.p * x, 1e-2);
    EXPECT_NEAR(e.m_fQv, expected[i], 0.01);
  }
  // An asymmetric open structure takes its taller wall even under symmetric loads.
  E e = ByMethod(E::kTerzaghi);
  e.m_fHr = 10;
  EXPECT_NEAR(HalfWidth(e, kOpenAsymWallsSymLoads), 3 + 10 * std::tan(M_PI / 8), 1e-4);
  EXPECT_NEAR(HalfWidth(e, kOpenAsymLoads), 3 + 8 * std::tan(M_PI / 8), 1e-4);
  // No friction: the column's weight less its cohesion, not a division by zero.
  e.m_fPhi = 0, e.m_fC = 5, e.m_fDepth = 10;
  Calc(e, kClosed);
  EXPECT_NEAR(e.m_fQv, (11 * 24 - 5) * 10 / 11.0, 1e-2);  // b1 = 3 + 8·tan 45°
}

TEST(RockEstimateMethods, LoosenedColumnIsLimitedToWeakRockAndItsHeight) {
  E e = ByMethod(E::kLoosenedColumn);  // φ 45 is cut to 30 at once
  EXPECT_FLOAT_EQ(e.m_fPhi, 30);
  const double t = std::tan(M_PI / 6), b1 = 3 + 8 * t, K = t * t * std::tan(M_PI / 6);
  EXPECT_NEAR(e.m_fHLimit, b1 / K, 1e-3);  // 39.59
  EXPECT_NEAR(e.m_fEta, 1 - 0.5 * 10 * K / b1, 1e-5);  // 0.8737
  Calc(e, kClosed);
  EXPECT_NEAR(e.m_fQv, 209.69, 0.01);
  e.m_fDepth = 50;  // above the limit: lowered to it, η then 1/2
  After(e, &e.m_fDepth, kClosed);
  EXPECT_NEAR(e.m_fDepth, b1 / K, 1e-3);
  EXPECT_NEAR(e.m_fEta, 0.5, 1e-5);
}

TEST(RockEstimateApply, TheLayoutDecidesWhichPressuresTheItemReceives) {
  E e;
  e.m_fTopSide = 1, e.m_fQv = 2, e.m_fTopRight = 3;
  e.m_fSideUpper = 4, e.m_fSideLower = 5, e.m_fRightUpper = 6, e.m_fRightLower = 7;
  struct Case {
    RockEstimateLayout layout;
    float topRight, rightUpper, rightLower;
  } cases[] = {
      {kClosed, -1, -1, -1},                // right values untouched
      {kOpenAsymWallsSymLoads, -1, -1, -1},  // loads symmetric: one side stands for both
      {kOpenAsymLoads, 3, 4, 5},            // mirrored walls: right laterals are the left ones
      {kOpenAsymBoth, 3, 6, 7},
  };
  for (const Case& c : cases) {
    CLiningLoads& loads = ItemWith(c.layout).m_Loads;
    loads.m_fTopSide = loads.m_fTopMid = loads.m_fSideUpper = loads.m_fSideLower = -3;
    loads.m_fTopRight = loads.m_fRightUpper = loads.m_fRightLower = -1;
    loads.m_fBottomSide = loads.m_fBottomMid = loads.m_fBottomRight = -2;
    e.m_pItem = &ItemWith(c.layout);
    EXPECT_EQ(e.ApplyToLoads(), 1);
    EXPECT_EQ(loads.m_fTopSide, 1);
    EXPECT_EQ(loads.m_fTopMid, 2);
    EXPECT_EQ(loads.m_fSideUpper, 4);
    EXPECT_EQ(loads.m_fSideLower, 5);
    EXPECT_EQ(loads.m_fTopRight, c.topRight);
    EXPECT_EQ(loads.m_fRightUpper, c.rightUpper);
    EXPECT_EQ(loads.m_fRightLower, c.rightLower);
    EXPECT_EQ(loads.m_fBottomSide + loads.m_fBottomMid + loads.m_fBottomRight, -6);  // never the floor
  }
}
