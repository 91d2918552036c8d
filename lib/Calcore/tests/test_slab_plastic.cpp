// Plastic slab moments by table and by the yield-line formula.
#include <gtest/gtest.h>

#include <cmath>

#include "calcore/PlateForce.h"
#include "calcore/SxPlt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

namespace {

struct CleanErrors {
  CleanErrors() {
    JS_ERROR_CODE = 0;
    ClearMessageLog();
  }
  ~CleanErrors() { JS_ERROR_CODE = 0; }
};

// Span coefficient of the short direction, m_s / (q s^2), whichever way the
// slab lies.
float ShortCoefficient(const Plate_force& f, float a, float b) {
  const float s = std::fmin(a, b);
  return (a < b ? f.m_fMx : f.m_fMy) / (s * s);
}

struct FormulaCase {
  const char* name;
  float a, b;
  int e[4];
  float beta;
  float coefficient;  // independent yield-line value
  float table;        // the printed table value at the same point
};

TEST(PlasticPlate, FormulaAgreesWithYieldLineAndTables) {
  const FormulaCase cases[] = {
      {"hinged square", 4, 4, {1, 1, 1, 1}, 1.0f, 1.0f / 24, 0.042f},
      {"clamped square beta 2", 4, 4, {2, 2, 2, 2}, 2.0f, 1.0f / 72, 0.014f},
      {"hinged n 1.5", 6, 4, {1, 1, 1, 1}, 1.0f, 0.07523f, 0.075f},
      {"clamped n 1.5 beta 2", 6, 4, {2, 2, 2, 2}, 2.0f, 0.02508f, 0.025f},
      {"hinged n 2", 8, 4, {1, 1, 1, 1}, 1.0f, 0.09375f, 0.093f},
      {"one long edge fixed n 1.5 beta 1", 6, 4, {2, 1, 1, 1}, 1.0f, 0.05625f, 0.054f},
      {"one short edge fixed n 1.5 beta 1", 6, 4, {1, 1, 1, 2}, 1.0f, 0.06792f, 0.067f},
      {"same, slab turned", 4, 6, {1, 1, 2, 1}, 1.0f, 0.06792f, 0.067f},
  };
  for (const FormulaCase& c : cases) {
    CleanErrors clean;
    SX_PLT plt;
    int e[4] = {c.e[0], c.e[1], c.e[2], c.e[3]}, p[4] = {0, 0, 0, 0};
    Plate_force byFormula, byTable;
    plt.Cal_Plate_Force_Use_Formula(c.a, c.b, e, p, 1.0f, c.beta, &byFormula, nullptr, nullptr);
    plt.Cal_Plate_Force_Use_Table(c.a, c.b, e, p, 1.0f, c.beta, &byTable, nullptr, nullptr);
    EXPECT_NEAR(ShortCoefficient(byFormula, c.a, c.b), c.coefficient, 2e-5f) << c.name;
    EXPECT_NEAR(ShortCoefficient(byTable, c.a, c.b), c.table, 1e-6f) << c.name;
    EXPECT_EQ(JS_ERROR_CODE, 0) << c.name;
  }
}

// Johansen's hinged slab, m = q s^2/24 (sqrt(3 + t^2) - t)^2 with t = s / l',
// where the long-way moment alpha m = m / n^2 makes the slab behave as an
// isotropic one of the long span l' = n l.
TEST(PlasticPlate, HingedSlabByJohansensFormula) {
  for (float n : {1.0f, 1.25f, 1.5f, 1.75f, 2.0f}) {
    const float s = 4.0f, l = n * s, t = s / (n * l);
    const float johansen = (std::sqrt(3 + t * t) - t) * (std::sqrt(3 + t * t) - t) / 24;
    SX_PLT plt;
    int e[4] = {1, 1, 1, 1}, p[4] = {0, 0, 0, 0};
    Plate_force f;
    plt.Cal_Plate_Force_Use_Formula(l, s, e, p, 1.0f, 1.5f, &f, nullptr, nullptr);
    EXPECT_NEAR(f.m_fMy / (s * s), johansen, 1e-5f) << n;
    EXPECT_NEAR(f.m_fMx, f.m_fMy / (n * n), 1e-5f) << n;
  }
}

TEST(PlasticPlate, FixedEdgesCarryBetaTimesTheSpanMoment) {
  SX_PLT plt;
  int e[4] = {1, 1, 2, 1}, p[4] = {0, 0, 0, 0};
  Plate_force f;
  for (int method = 0; method < 2; ++method) {
    if (method == 0) plt.Cal_Plate_Force_Use_Formula(5, 4, e, p, 10.0f, 1.6f, &f, nullptr, nullptr);
    else plt.Cal_Plate_Force_Use_Table(5, 4, e, p, 10.0f, 1.6f, &f, nullptr, nullptr);
    EXPECT_NEAR(f.m_fEdgeMoment[2], 1.6f * f.m_fMy, 1e-4f) << method;
    EXPECT_EQ(f.m_fEdgeMoment[0] + f.m_fEdgeMoment[1] + f.m_fEdgeMoment[3], 0.0f) << method;
  }
  int g[4] = {2, 2, 2, 2};
  plt.Cal_Plate_Force_Use_Formula(4, 4, g, p, 10.0f, 2.0f, &f, nullptr, nullptr);
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(f.m_fEdgeMoment[k], 2 * f.m_fMx, 1e-4f);
}

// Turning the slab a quarter turn with its codes turns the moments with it.
TEST(PlasticPlate, TurnedSlabGivesTurnedMoments) {
  SX_PLT plt;
  int e[4] = {2, 1, 1, 2}, turned[4] = {2, 2, 1, 1}, p[4] = {0, 0, 0, 0};
  Plate_force f, g;
  plt.Cal_Plate_Force_Use_Formula(6, 4, e, p, 10.0f, 1.8f, &f, nullptr, nullptr);
  plt.Cal_Plate_Force_Use_Formula(4, 6, turned, p, 10.0f, 1.8f, &g, nullptr, nullptr);
  EXPECT_NEAR(f.m_fMy, g.m_fMx, 1e-4f);
  EXPECT_NEAR(f.m_fMx, g.m_fMy, 1e-4f);
  EXPECT_NEAR(f.m_fEdgeMoment[0], g.m_fEdgeMoment[1], 1e-4f);
  EXPECT_NEAR(f.m_fEdgeMoment[3], g.m_fEdgeMoment[0], 1e-4f);
}

// The strip of a slab fixed at one end is evaluated as written, product by
// product from the left: a regrouped product differs in the last bit, and the
// shipped books compare the moments digit for digit.
TEST(PlasticPlate, ProppedStripKeepsTheOrderOfItsProducts) {
  struct Case {
    float q, b;
  };
  for (const Case& c : {Case{10.0f, 5.3f}, Case{7.3f, 4.1f}, Case{12.5f, 3.3f}}) {
    volatile float q = c.q, b = c.b, beta = 1.5f;
    const float S = 0.0703125f * q * b * b + q * b * b / 8;
    const float My = S / (beta + 1);
    SX_PLT plt;
    int e[4] = {2, 1, 1, 1}, p[4] = {0, 0, 0, 0};
    Plate_force f;
    plt.Cal_Plate_Force_Use_Formula(2.5f * c.b, c.b, e, p, c.q, 1.5f, &f, nullptr, nullptr);
    EXPECT_EQ(f.m_fMy, My) << c.q << " " << c.b;
    EXPECT_EQ(f.m_fEdgeMoment[0], S - My) << c.q << " " << c.b;
  }
}

TEST(PlasticPlate, LongSlabsUseTheStripRule) {
  const float q = 10.0f, b = 2.0f, qb2 = q * b * b;
  SX_PLT plt;
  int g[4] = {2, 2, 2, 2}, p[4] = {0, 0, 0, 0};
  Plate_force f;
  plt.Cal_Plate_Force_Use_Table(6, b, g, p, q, 2.0f, &f, nullptr, nullptr);
  EXPECT_NEAR(f.m_fMy, qb2 / 24, 1e-4f);
  EXPECT_NEAR(f.m_fEdgeMoment[0], qb2 / 12, 1e-4f);
  EXPECT_NEAR(f.m_fEdgeMoment[2], qb2 / 12, 1e-4f);
  // The long direction keeps its table value at n = 2 (0.031 at beta 2).
  EXPECT_NEAR(f.m_fMx, 0.031f * qb2 / 4, 1e-4f);
  EXPECT_NEAR(f.m_fEdgeMoment[1], 2 * f.m_fMx, 1e-4f);
  int h[4] = {1, 1, 1, 1};
  plt.Cal_Plate_Force_Use_Formula(6, b, h, p, q, 1.0f, &f, nullptr, nullptr);
  EXPECT_NEAR(f.m_fMy, qb2 / 8, 1e-4f);
  // Exactly twice as long is still two-way.
  plt.Cal_Plate_Force_Use_Table(2 * b, b, h, p, q, 1.0f, &f, nullptr, nullptr);
  EXPECT_NEAR(f.m_fMy, 0.093f * qb2, 1e-4f);
}

TEST(PlasticPlate, RefusedInputsGiveZeroMomentsAndAMessage) {
  struct Refused {
    const char* name;
    int e[4];
    float beta;
  };
  const Refused cases[] = {{"free edge", {1, 0, 1, 1}, 1.5f},
                           {"unknown code", {1, 1, 5, 1}, 1.5f},
                           {"negative ratio", {2, 2, 2, 2}, -1.0f}};
  for (const Refused& c : cases)
    for (int method = 0; method < 2; ++method) {
      CleanErrors clean;
      SX_PLT plt;
      int e[4] = {c.e[0], c.e[1], c.e[2], c.e[3]}, p[4] = {0, 0, 0, 0};
      Plate_force f;
      f.m_fSpare[1] = 42.0f;
      float out4[4] = {3, 3, 3, 3}, out1 = 3;
      if (method) plt.Cal_Plate_Force_Use_Table(6, 2, e, p, 10.0f, c.beta, &f, out4, &out1);
      else plt.Cal_Plate_Force_Use_Formula(6, 2, e, p, 10.0f, c.beta, &f, out4, &out1);
      EXPECT_EQ(JS_ERROR_CODE, 1) << c.name;
      ASSERT_FALSE(MessageLog().empty()) << c.name;
      EXPECT_EQ(MessageLog().back().level, 301) << c.name;
      EXPECT_EQ(f.m_fMx, 0.0f) << c.name;
      EXPECT_EQ(f.m_fMy, 0.0f) << c.name;
      EXPECT_TRUE(std::isfinite(f.m_fEdgeMoment[0])) << c.name;
      EXPECT_EQ(f.m_fEdgeMoment[0], 0.0f) << c.name;
      EXPECT_EQ(out1, 0.0f) << c.name;
      EXPECT_EQ(f.m_fSpare[1], 42.0f) << c.name;
    }
}

}  // namespace
