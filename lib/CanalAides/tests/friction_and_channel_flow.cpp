// Friction factors by flow regime, the Chezy coefficient by its six formulas and
// uniform channel flow, against hand calculations of the formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "canalaides/headloss.h"

namespace {

struct LambdaCase {
  const char* what;
  SHUILIULIUTAI regime;
  int method;
  int pavlovsky;
  float R, Re, K, n;
  float lambda;
};

class FrictionFactor : public testing::TestWithParam<LambdaCase> {};

TEST_P(FrictionFactor, MatchesTheRegimesFormula) {
  const LambdaCase& c = GetParam();
  CHeadLoss h;
  h.IniData(c.regime, c.method, c.pavlovsky, 100.0f, c.R, c.Re, c.K, c.n);
  h.JiSuan_LambdaFrict();
  EXPECT_NEAR(h.m_fLambda, c.lambda, 2e-6f) << c.what;
  EXPECT_FALSE(std::string(h.m_store["FrictionalHeadLoss.Lambda"]).empty()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Regimes, FrictionFactor,
    testing::Values(LambdaCase{"Blasius", LIUTAI_WENLIU_GUANGHUA, 1, 0, 0.25f, 1e5f, 1.0f, 0.014f, 0.017770f},
                    // 1/sqrt(l) = 2 lg(Re sqrt(l)) - 0.8 at Re 1e5
                    LambdaCase{"smooth-pipe law", LIUTAI_WENLIU_GUANGHUA, 0, 0, 0.25f, 1e5f, 1.0f, 0.014f, 0.017993f},
                    LambdaCase{"Altshul", LIUTAI_WENLIU_GUODU, 0, 0, 0.25f, 1e5f, 1.0f, 0.014f, 0.022270f},
                    LambdaCase{"rough-pipe law", LIUTAI_WENLIU_CUCAO, 0, 0, 0.25f, 1e5f, 1.0f, 0.014f, 0.019635f},
                    LambdaCase{"Shifrinson", LIUTAI_WENLIU_CUCAO, 1, 0, 0.25f, 1e5f, 1.0f, 0.014f, 0.019561f},
                    LambdaCase{"Manning", LIUTAI_WENLIU_CUCAO, 2, 0, 0.25f, 1e5f, 1.0f, 0.014f, 0.024393f},
                    // y 0.15893: lambda = 8g n^2 / R^(2y)
                    LambdaCase{"Pavlovsky", LIUTAI_WENLIU_CUCAO, 2, 1, 0.25f, 1e5f, 1.0f, 0.014f, 0.023875f}));

TEST(FrictionFactor, LaminarRulesChangeAtTheInletLength) {
  // 4R Re = 1000: inlet length 29 m, full development at 50 m.
  const float R = 0.25f, Re = 1000.0f;
  struct {
    float L;
    float lambda;
  } cases[] = {
      {28.0f, 0.0f},                                    // B/Re by the table
      {28.999f, 64.0f / Re * (1 + 0.01f * R * Re / 28.999f)},  // at 0.029 d - 0.001: second rule
      {40.0f, 64.0f / Re * (1 + 0.01f * R * Re / 40.0f)},
      {49.999f, 64.0f / Re},
      {200.0f, 64.0f / Re},
  };
  for (const auto& c : cases) {
    CHeadLoss h;
    h.IniData(LIUTAI_CENGLIU, 0, 0, c.L, R, Re, 1.0f, 0.014f);
    h.JiSuan_LambdaFrict();
    if (c.lambda == 0.0f) {
      // x = 28/1000 lies between 0.015 (80) and 0.029 (72).
      const float B = 80.0f + (0.028f - 0.015f) * (72.0f - 80.0f) / (0.029f - 0.015f);
      EXPECT_NEAR(h.m_fLambda, B / Re, 1e-5f) << c.L;
    } else {
      EXPECT_NEAR(h.m_fLambda, c.lambda, 1e-6f) << c.L;
    }
  }
}

TEST(FrictionFactor, RoughLawWithoutRelativeRoughnessFallsBackWithAWarning) {
  CHeadLoss h;
  h.IniData(LIUTAI_WENLIU_CUCAO, 0, 0, 10.0f, 0.001f, 1e5f, 14.8f, 0.014f);  // 14.8R = 0.001K
  h.JiSuan_LambdaFrict();
  EXPECT_FLOAT_EQ(h.m_fLambda, 0.008f);
  EXPECT_EQ(std::string(h.m_store["FrictionalHeadLoss.Lambda"]).substr(0, 3), "\x01" "06");
}

TEST(FrictionFactor, PavlovskyOutsideItsRangeKeepsLambdaAndWarns) {
  struct {
    float R, n;
    bool warned;
  } cases[] = {{3.5f, 0.014f, true}, {1.0f, 0.05f, true}, {3.0f, 0.04f, false}, {0.1f, 0.011f, false}};
  for (const auto& c : cases) {
    CHeadLoss h;
    h.IniData(LIUTAI_WENLIU_CUCAO, 2, 1, 10.0f, c.R, 1e5f, 1.0f, c.n);
    h.JiSuan_LambdaFrict();
    EXPECT_GT(h.m_fLambda, 0.0f);
    const std::string text(h.m_store["FrictionalHeadLoss.Lambda"]);
    EXPECT_EQ(text.rfind("\x01" "06", 0) == 0, c.warned) << c.R << " " << c.n << " " << text;
  }
}

TEST(FrictionLoss, DarcyWeisbach) {
  CHeadLoss h;
  h.IniData(LIUTAI_WENLIU_CUCAO, 2, 0, 100.0f, 0.25f, 1e5f, 1.0f, 0.014f);
  h.m_fLambda = 0.02f;
  h.JiSuanFrictHL(2.0f);
  EXPECT_NEAR(h.m_fFrictHL, 100 * 0.02 / 1.0 * 4.0 / 19.6, 1e-5);
  EXPECT_NE(std::string(h.m_store["FrictionalHeadLoss.Value"]).find("0.40816"), std::string::npos);
}

struct ChezyCase {
  int formula;
  float A, P, n, K, Q, nu;
  float C;
};

class Chezy : public testing::TestWithParam<ChezyCase> {};

TEST_P(Chezy, MatchesItsFormula) {
  const ChezyCase& c = GetParam();
  CUniformFlow f;
  ASSERT_EQ(f.SetValue(c.formula, c.A, c.P, c.n, c.K, c.Q, c.nu, 0.001f), 1);
  f.JiSuanChezyCoefficient();
  EXPECT_EQ(f.m_bSolved, 1);
  EXPECT_NEAR(f.m_fC, c.C, 2e-3f) << c.formula;
  EXPECT_FALSE(std::string(f.m_storeChezy["Chezy.Value"]).empty());
}

// R = 0.25 throughout (A 1, P 4).
INSTANTIATE_TEST_SUITE_P(
    Formulas, Chezy,
    testing::Values(ChezyCase{2, 1, 4, 0.014f, 1, 1, 1.011f, 56.693f},  // R^(1/6)/n
                    ChezyCase{3, 1, 4, 0.014f, 1, 1, 1.011f, 57.304f},  // R^y/n, y 0.15893
                    ChezyCase{4, 1, 4, 0.014f, 1, 1, 1.011f, 54.133f},  // R^0.2/n
                    ChezyCase{5, 1, 4, 0.014f, 1, 1, 1.011f, 62.717f},  // 18 lg(12.2R/K)
                    // C = 18 lg(2.87 Re / C), Re = 4 R v / nu = 1e6/1.011
                    ChezyCase{0, 1, 4, 0.014f, 1, 1, 1.011f, 81.733f},
                    // C = -18 lg(C/(2.87Re) + K/(12.2R))
                    ChezyCase{1, 1, 4, 0.014f, 1, 1, 1.011f, 62.212f}));

TEST(Chezy, RootsSolveTheirEquations) {
  for (int formula : {0, 1}) {
    CUniformFlow f;
    f.SetValue(formula, 1, 4, 0.014f, 1, 1, 1.011f, 0.001f);
    f.JiSuanChezyCoefficient();
    const double C = f.m_fC, Re = f.m_fRe;
    const double residual = formula == 0 ? 18 * std::log10(2.87 * Re / C) - C
                                         : C + 18 * std::log10(C / (2.87 * Re) + 1.0 / (12200 * 0.25));
    EXPECT_NEAR(residual, 0.0, 1e-3) << formula;
  }
}

TEST(Chezy, PavlovskyOutsideItsRangeClearsTheFlagAndStillGivesC) {
  CUniformFlow f;
  f.SetValue(3, 4, 1, 0.014f, 1, 1, 1.011f, 0.001f);  // R = 4
  f.JiSuanChezyCoefficient();
  EXPECT_EQ(f.m_bInRange, 0);
  EXPECT_GT(f.m_fC, 0.0f);
  EXPECT_NE(std::string(f.m_storeChezy["Chezy.OK"]).find("R=4.00000"), std::string::npos);
}

TEST(UniformFlow, ManningDischargeOfARectangularChannel) {
  // b 2, h 1: A 2, P 4, R 0.5; Q = A R^(2/3) sqrt(i)/n.
  CUniformFlow f;
  ASSERT_EQ(f.SetValue(2, 2, 4, 0.014f, 1, 0, 1.011f, 0.001f), 1);
  f.JiSuanQ();
  const double expected = 2.0 * std::pow(0.5, 2.0 / 3.0) * std::sqrt(0.001) / 0.014;
  EXPECT_NEAR(f.m_fQ, expected, 1e-4);
  EXPECT_NE(std::string(f.m_storeQ["DischargeQ.Value"]).find("(m^3~/s)"), std::string::npos);
}

TEST(UniformFlow, ChezyWithoutSolutionKeepsThePreviousDischarge) {
  // Re so small that 18 lg(2.87 Re/C) - C has no root on [1, 150].
  CUniformFlow f;
  f.SetValue(0, 1, 4, 0.014f, 1, 1e-7f, 1.011f, 0.001f);
  f.m_fQ = 1e-7f;
  f.JiSuanQ();
  EXPECT_EQ(f.m_bSolved, 0);
  EXPECT_FLOAT_EQ(f.m_fQ, 1e-7f);
  EXPECT_EQ(std::string(f.m_storeQ["DischargeQ.Value"]).rfind("\x01" "06", 0), 0u);
}

TEST(UniformFlow, SetValueRefusesAMissingSection) {
  CUniformFlow f;
  ASSERT_EQ(f.SetValue(2, 2, 4, 0.014f, 1, 3, 1.011f, 0.001f), 1);
  EXPECT_EQ(f.SetValue(5, 0, 4, 0.02f, 2, 9, 1.0f, 0.01f), 0);
  EXPECT_EQ(f.SetValue(5, 2, 0, 0.02f, 2, 9, 1.0f, 0.01f), 0);
  EXPECT_FLOAT_EQ(f.m_fA, 2);
  EXPECT_FLOAT_EQ(f.m_fn, 0.014f);
  EXPECT_EQ(f.m_nFormula, 2);
}

TEST(UniformFlow, FlowRegionBoundaries) {
  // X = 0.001 K Re/(4R) with R 0.25: X = 0.001 K Re.
  struct {
    float K, Re;
    int region;
  } cases[] = {{1, 5000, 0}, {1, 10000, 0}, {1, 10001, 1}, {1, 499990, 1}, {1, 500100, 2}};
  for (const auto& c : cases) {
    CUniformFlow f;
    EXPECT_EQ(f.JudgeFlowType(c.Re, c.K, 0.25f), c.region) << c.Re;
    EXPECT_FALSE(std::string(f.m_storeFlowType["FlowType"]).empty());
  }
}

TEST(Reynolds, FromAreaPerimeterAndDischarge) {
  COpenChannelFlow f;
  EXPECT_NEAR(f.JsReyond(2, 4, 3, 1.0f), 4 * 0.5 * 1.5 * 1e6, 1);
}

}  // namespace

namespace {

// The laws in double precision, by fixed-point iteration on 1/sqrt(lambda).
double PrandtlNikuradse(double Re) {
  double x = 8.0;  // 1/sqrt(lambda)
  for (int i = 0; i < 200; ++i) x = 2.0 * std::log10(Re / x) - 0.8;
  return 1.0 / (x * x);
}

double Colebrook(double Re, double relativeRoughness) {
  double x = 8.0;
  for (int i = 0; i < 200; ++i) x = -2.0 * std::log10(relativeRoughness / 3.7 + 2.51 * x / Re);
  return 1.0 / (x * x);
}

}  // namespace

// The smooth-pipe law's root left the bracket [0.008, 0.1] above Re 1.1e7:
// the factor came out 0 and so did the friction loss. Over the whole
// turbulent range it now follows Prandtl-Nikuradse.
TEST(FrictionFactor, SmoothLawFollowsPrandtlNikuradseOverTheTurbulentRange) {
  for (double Re : {4e3, 1e4, 1e5, 1e6, 1e7, 1.2e7, 1e8, 1e9}) {
    CHeadLoss h;
    h.IniData(LIUTAI_WENLIU_GUANGHUA, 0, 0, 100.0f, 0.25f, static_cast<float>(Re), 0.0f, 0.014f);
    EXPECT_EQ(h.JiSuan_LambdaFrict(), 1) << Re;
    const double expect = PrandtlNikuradse(Re);
    EXPECT_NEAR(h.m_fLambda, expect, 0.005 * expect) << Re;
    h.JiSuanFrictHL(2.0f);
    EXPECT_GT(h.m_fFrictHL, 0.0f) << Re;
  }
  EXPECT_NEAR(PrandtlNikuradse(1e8), 0.00594, 5e-5);
  // Below Re 8 the law has no root at all: refused with its sentence, never a 0 carried on.
  CHeadLoss h;
  h.IniData(LIUTAI_WENLIU_GUANGHUA, 0, 0, 100.0f, 0.25f, 5.0f, 0.0f, 0.014f);
  EXPECT_EQ(h.JiSuan_LambdaFrict(), 0);
  const std::string said(h.m_store["FrictionalHeadLoss.Lambda"]);
  EXPECT_EQ(said.substr(0, 3), "\x01" "06");
  EXPECT_NE(said.find("无解"), std::string::npos);
}

// Within [0.008, 0.1] the factor is sought in that range: the book then shows
// the root's own digits (0.0234051 and 0.0178851 by the law in double
// precision), where a search of the wider range ended a digit low.
TEST(FrictionFactor, SmoothLawBookDigitsComeFromItsOwnRange) {
  struct {
    float Re;
    const char* digits;
  } cases[] = {{30450.0f, "λ= 0.02341。"}, {102916.0f, "λ= 0.01789。"}};
  for (const auto& c : cases) {
    CHeadLoss h;
    h.IniData(LIUTAI_WENLIU_GUANGHUA, 0, 0, 100.0f, 0.25f, c.Re, 0.0f, 0.014f);
    h.JiSuan_LambdaFrict();
    const std::string said(h.m_store["FrictionalHeadLoss.Lambda"]);
    EXPECT_NE(said.find(c.digits), std::string::npos) << c.Re << " " << said;
  }
}

// In complete turbulence the rough-pipe law is Colebrook's limit; where
// Re K/D is large Colebrook gives the same factor.
TEST(FrictionFactor, RoughLawMeetsColebrookInCompleteTurbulence) {
  struct Case {
    double roughness;  // K/D
    double Re;
  };
  for (const Case& c : {Case{0.01, 1e6}, Case{0.01, 1e7}, Case{0.01, 1e9}, Case{0.001, 1e7}, Case{0.001, 1e9}}) {
    CHeadLoss h;
    const float R = 0.25f;  // D = 4R = 1 m, K in millimetres
    h.IniData(LIUTAI_WENLIU_CUCAO, 0, 0, 100.0f, R, static_cast<float>(c.Re), static_cast<float>(c.roughness * 1000.0),
              0.014f);
    h.JiSuan_LambdaFrict();
    const double expect = Colebrook(c.Re, c.roughness);
    EXPECT_NEAR(h.m_fLambda, expect, 0.005 * expect) << c.roughness << " " << c.Re;
  }
}

// The Chezy equations of the smooth and transitional zones are solved to
// their own forms over every flow a channel carries; C passes the search's
// top of 150 only above Re 1.1e10, where the search says it has no solution
// instead of giving a coefficient.
TEST(Chezy, RootsAreFoundOverTheChannelRangeAndRefusedBeyondTheSearch) {
  struct Case {
    int formula;
    double Re;
    float K;  // mm
    bool solved;
  } cases[] = {
      {0, 4e3, 0.01f, true}, {0, 1e5, 0.01f, true}, {0, 1e7, 0.01f, true}, {0, 1e9, 0.01f, true},
      {0, 1e10, 0.01f, true},   // C 149.1
      {0, 2e10, 0.01f, false},  // C would be 154
      {1, 4e3, 0.01f, true}, {1, 1e7, 0.01f, true}, {1, 1e11, 0.01f, true},  // K/(12.2R) alone holds C below 99
      {1, 2e10, 0.0f, false},  // a smooth bed: as the smooth zone
  };
  for (const Case& c : cases) {
    CUniformFlow f;
    // Re = 4 (A/P)(Q/A)/nu: with A 1, P 4 and nu 1 it is Q·1e6.
    f.SetValue(c.formula, 1, 4, 0.014f, c.K, static_cast<float>(c.Re / 1e6), 1.0f, 0.001f);
    f.JiSuanChezyCoefficient();
    ASSERT_EQ(f.m_bSolved, c.solved ? 1 : 0) << c.formula << " " << c.Re;
    if (!c.solved) {
      EXPECT_FLOAT_EQ(f.m_fC, 0.0f);
      const std::string said(f.m_storeChezy["Chezy.OK"]);
      EXPECT_EQ(said.rfind("\x01" "06", 0), 0u) << said;
      EXPECT_NE(said.find("无解"), std::string::npos) << said;
      continue;
    }
    const double C = f.m_fC;
    const double residual = c.formula == 0 ? 18 * std::log10(2.87 * f.m_fRe / C) - C
                                           : C + 18 * std::log10(C / (2.87 * f.m_fRe) + c.K / (12200 * 0.25));
    EXPECT_NEAR(residual / C, 0.0, 1e-4) << c.formula << " " << c.Re;
  }
}
