// The prediction methods on their example observations, the critical values
// of the correlation coefficient and the fits that cannot give a prediction.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawkit3d/messages.h"
#include "settlement/BackAnalysisData.h"

namespace {

CBackAnalysisData Example(int method) {
  CBackAnalysisData d;
  d.m_nMethod = method;
  d.ResetResults();
  d.SetDefaults();
  return d;
}

std::vector<std::string> Messages() {
  std::vector<std::string> v;
  for (const JsMessage& m : MessageLog()) v.emplace_back(m.text.GetString());
  return v;
}

bool Logged(const char* text) {
  for (const std::string& m : Messages())
    if (m.find(text) != std::string::npos) return true;
  return false;
}

class BackAnalysisFit : public ::testing::Test {
 protected:
  void SetUp() override { ClearMessageLog(); }
};

TEST_F(BackAnalysisFit, ConstructionGivesTheHyperbolaExample) {
  CBackAnalysisData d;
  EXPECT_STREQ(d.m_strExampleName, "沉降反算实例1");
  EXPECT_EQ(d.m_nMethod, 0);
  ASSERT_EQ(d.m_nCount, 5);
  EXPECT_FLOAT_EQ(d.m_fT[4], 160);
  EXPECT_FLOAT_EQ(d.m_fS[4], 83.5f);
  EXPECT_FLOAT_EQ(d.m_fTPred, 300);
  EXPECT_FLOAT_EQ(d.m_fAlpha, 0.81057f);
  EXPECT_FLOAT_EQ(d.m_fM, 1.1f);
  EXPECT_FLOAT_EQ(d.m_fDrawWidth, 1000);
  EXPECT_FLOAT_EQ(d.m_fDrawHeight, 1200);
  // The program's one example starts the same way.
  EXPECT_STREQ(G_BackAnalysisData.m_strExampleName, "沉降反算实例1");
  EXPECT_EQ(G_BackAnalysisData.m_nCount, 5);
}

TEST_F(BackAnalysisFit, Hyperbola) {
  CBackAnalysisData d = Example(CBackAnalysisData::kHyperbola);
  EXPECT_EQ(d.Calculate(), 1);
  EXPECT_EQ(d.m_nRegCount, 4);  // every observation after the first
  EXPECT_NEAR(d.m_fA, 0.041554, 2e-6);
  EXPECT_NEAR(d.m_fB, 4.3107, 2e-4);
  EXPECT_NEAR(d.m_fR, 0.98814, 2e-5);
  EXPECT_NEAR(d.m_fRCrit, 0.95, 1e-6);
  EXPECT_NEAR(d.m_fSFinal, 1 / d.m_fA + 69.2f, 1e-3);
  EXPECT_NEAR(d.m_fSFinal, 93.27, 0.01);
  EXPECT_NEAR(d.m_fSPred, 87.08, 0.01);
  EXPECT_NEAR(d.m_fErrMax, 0.622, 1e-3);
  EXPECT_NEAR(d.m_fErrMean, 0.297, 1e-3);
  EXPECT_NEAR(d.m_fErrStd, 0.398, 1e-3);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(BackAnalysisFit, Hoshino) {
  CBackAnalysisData d = Example(CBackAnalysisData::kHoshino);
  EXPECT_EQ(d.Calculate(), 1);
  EXPECT_EQ(d.m_nRegCount, 5);
  EXPECT_NEAR(d.m_fA, 1.4116e-4, 1e-8);
  EXPECT_NEAR(d.m_fB, 7.476e-4, 1e-7);
  EXPECT_NEAR(d.m_fR, 0.99809, 2e-5);
  EXPECT_NEAR(d.m_fRCrit, 0.8783, 1e-6);
  EXPECT_NEAR(d.m_fSFinal, 84.17, 0.01);
  EXPECT_NEAR(d.m_fSPred, 83.44, 0.01);
}

TEST_F(BackAnalysisFit, HoshinoLeavesOutTheObservationAtTheAssumedSettlement) {
  CBackAnalysisData d = Example(CBackAnalysisData::kHoshino);
  d.m_fS0 = 72.8f;
  d.m_fT0 = 20;
  d.Calculate();
  EXPECT_EQ(d.m_nRegCount, 4);
  EXPECT_FLOAT_EQ(d.m_fX[0], -20);  // the first observation, before t0
  EXPECT_FLOAT_EQ(d.m_fX[1], 30);   // the second (at S0) is skipped
}

TEST_F(BackAnalysisFit, ThreePoint) {
  CBackAnalysisData d = Example(CBackAnalysisData::kThreePoint);
  EXPECT_EQ(d.Calculate(), 1);
  EXPECT_EQ(d.m_nCount, 3);
  EXPECT_EQ(d.m_nRegCount, 0);
  EXPECT_NEAR(d.m_fSFinal, 84.796, 1e-3);
  EXPECT_NEAR(d.m_fBeta, 0.015547, 1e-6);
  EXPECT_NEAR(d.m_fAlpha, 0.18393, 1e-5);
  EXPECT_NEAR(d.m_fSPred, 84.65, 0.01);
}

TEST_F(BackAnalysisFit, PorePressure) {
  CBackAnalysisData d = Example(CBackAnalysisData::kPorePressure);
  EXPECT_EQ(d.Calculate(), 1);
  EXPECT_EQ(d.m_nRegCount, 8);
  EXPECT_NEAR(d.m_fBeta, 0.10403, 1e-5);
  // Without horizontal drainage Cv comes from the vertical term alone: β·H²/(π²/4).
  EXPECT_NEAR(d.m_fCv, 0.003794, 1e-6);
  EXPECT_FLOAT_EQ(d.m_fCh, 0);
  // With Ch/Cv = 1 the radial term enters through F(10) = 1.5783.
  d.m_fChCv = 1;
  d.EvaluateFit();
  const float fn = 1.5783f;
  EXPECT_NEAR(d.m_fCv, d.m_fBeta / (8 / (fn * 4) + 2.4674013 / 0.09), 1e-6);
  EXPECT_FLOAT_EQ(d.m_fCh, d.m_fCv);
}

TEST_F(BackAnalysisFit, PorePressureWithWellRatioOneUsesNearOne) {
  CBackAnalysisData d = Example(CBackAnalysisData::kPorePressure);
  d.m_fN = 1;
  d.m_fChCv = 1;
  d.Calculate();
  EXPECT_TRUE(Logged("计算Cv、Ch时square(n)不等于零！"));
  const float nn = 1.001f, fn = std::log(1.0f) * nn / (nn - 1) - (3 * nn - 1) / (4 * nn);
  EXPECT_NEAR(d.m_fCv, d.m_fBeta / (8 / (fn * 4) + 2.4674013f / 0.09f), 1e-6);
}

TEST_F(BackAnalysisFit, SettlementRate) {
  CBackAnalysisData d = Example(CBackAnalysisData::kSettlementRate);
  EXPECT_EQ(d.Calculate(), 1);
  // The regression takes the rates after the last load rise (day 88).
  EXPECT_EQ(d.m_nRegCount, 6);
  EXPECT_FLOAT_EQ(d.m_fX[0], 103);
  EXPECT_NEAR(d.m_fBeta, 0.00952, 5e-5);
  EXPECT_NEAR(d.m_fR, -0.881, 1e-3);
  EXPECT_NEAR(d.m_fRCrit, 0.8114, 1e-6);
  EXPECT_NEAR(d.m_fSc, 827.3, 0.5);
  EXPECT_NEAR(d.m_fM, 1.084, 1e-3);
  EXPECT_NEAR(d.m_fSFinal, d.m_fM * d.m_fSc, 1e-2);
  EXPECT_NEAR(d.m_fSFinal, 896.3, 0.3);  // mm; the tables show 89.63 cm
  EXPECT_NEAR(d.m_fSPred, 857.8, 0.3);
  // At and after the last observation the whole load acts.
  EXPECT_NEAR(d.SettlementAt(1e5f), d.m_fM * d.m_fSc, 0.1);
}

TEST_F(BackAnalysisFit, CriticalCorrelationTable) {
  struct Case {
    float f, r;
  } cases[] = {{1, 0.99692f}, {2, 0.95f}, {3, 0.8783f}, {4, 0.8114f}, {5, 0.7545f}, {20, 0.4227f},
               {22.5f, (0.4227f + 0.3809f) / 2}, {55, (0.2732f + 0.25f) / 2}, {100, 0.1946f}, {0, 0}};
  for (const Case& c : cases) EXPECT_NEAR(CriticalCorrelation(c.f), c.r, 1e-6) << "f = " << c.f;
}

TEST_F(BackAnalysisFit, TooFewRegressionPointsGiveNoPrediction) {
  CBackAnalysisData d = Example(CBackAnalysisData::kHyperbola);
  d.Calculate();
  ASSERT_GT(d.m_fSFinal, 0);
  // Every settlement equal to the first: no regression point at all.
  for (int i = 0; i < d.m_nCount; ++i) d.m_fS[i] = 69.2f;
  EXPECT_EQ(d.Calculate(), 0);
  EXPECT_EQ(d.IsFitValid(), 0);
  EXPECT_FLOAT_EQ(d.m_fSFinal, 0);  // not the earlier example's value
  EXPECT_FLOAT_EQ(d.m_fSPred, 0);
}

// Fits that the method cannot turn into a prediction are told and shown as
// none. A Hoshino intercept below zero is told, and the substitute 0.01 goes
// on to the errors and the prediction, by hand: a = 0.024226, b = -0.4991
// fitted, S_pred(300) = sqrt(300/0.01)/sqrt(300a/0.01 + 1) + 90 = 96.420, the
// errors at days 20, 50, 80, 160 against 72.8, 77.3, 80.3, 83.5: largest
// 23.559, mean 17.921, root mean square 18.345.
TEST_F(BackAnalysisFit, DegenerateFitsAreInvalid) {
  struct Case {
    const char* what;
    int method;
    void (*spoil)(CBackAnalysisData&);
    const char* message;  // nullptr: refused without a message
    float pred;           // 0: no prediction
    float errMax, errMean, errStd;
  } cases[] = {
      {"three-point equal increments", CBackAnalysisData::kThreePoint,
       [](CBackAnalysisData& d) { d.m_fS[1] = 75; d.m_fS[2] = 80.8f; }, nullptr, 0, 0, 0, 0},
      {"Hoshino with S0 above every settlement", CBackAnalysisData::kHoshino,
       [](CBackAnalysisData& d) { d.m_fS0 = 90; }, "星野法中的回归系数B不小于零！", 96.420f, 23.559f, 17.921f,
       18.345f},
      {"settlement rate without loads", CBackAnalysisData::kSettlementRate,
       [](CBackAnalysisData& d) { for (int i = 0; i < d.m_nCount; ++i) d.m_fP[i] = 0; }, nullptr, 0, 0, 0, 0},
      {"all observations on one day", CBackAnalysisData::kPorePressure,
       [](CBackAnalysisData& d) { for (int i = 0; i < d.m_nCount; ++i) d.m_fT[i] = 5; }, nullptr, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearMessageLog();
    CBackAnalysisData d = Example(c.method);
    c.spoil(d);
    const float alpha = d.m_fAlpha, beta = d.m_fBeta;
    const int valid = c.pred > 0 ? 1 : 0;
    EXPECT_EQ(d.Calculate(), valid);
    EXPECT_EQ(d.IsFitValid(), valid);
    if (c.method == CBackAnalysisData::kHoshino) {  // the asymptote comes from the slope alone
      EXPECT_NEAR(d.m_fSFinal, 1 / std::sqrt(d.m_fA) + d.m_fS0, 1e-3);
      EXPECT_NEAR(d.m_fSFinal, 96.425f, 2e-3f);
      EXPECT_FLOAT_EQ(d.m_fB, 0.01f);
      EXPECT_NEAR(d.m_fErrMax, c.errMax, 2e-3f);
      EXPECT_NEAR(d.m_fErrMean, c.errMean, 2e-3f);
      EXPECT_NEAR(d.m_fErrStd, c.errStd, 2e-3f);
    } else {
      EXPECT_FLOAT_EQ(d.m_fSFinal, 0);
    }
    EXPECT_NEAR(d.m_fSPred, c.pred, 2e-3f);
    if (c.message) {
      EXPECT_TRUE(Logged(c.message));
    }
    if (c.method == CBackAnalysisData::kThreePoint) {  // the earlier curve values stay
      EXPECT_FLOAT_EQ(d.m_fAlpha, alpha);
      EXPECT_FLOAT_EQ(d.m_fBeta, beta);
    }
  }
}

// Hoshino records x = t - t0, s = √(x/(k·x + b)) + S0 on the example's days.
void HoshinoRecord(CBackAnalysisData& d, double k, double b) {
  d.m_fS[0] = 0;  // at S0: left out of the regression
  for (int i = 1; i < d.m_nCount; ++i) d.m_fS[i] = static_cast<float>(std::sqrt(d.m_fT[i] / (k * d.m_fT[i] + b)));
}

// A record still settling at its trend has no asymptote: no final settlement,
// but the prediction at the chosen time stands.
TEST_F(BackAnalysisFit, FitsWithoutAnAsymptoteStillPredict) {
  struct Case {
    const char* what;
    int method;
    void (*record)(CBackAnalysisData&);
    float pred;  // S_pred at day 300, by hand
    std::vector<const char*> messages;
  } cases[] = {
      {"hyperbola, settlements growing linearly", CBackAnalysisData::kHyperbola,
       [](CBackAnalysisData& d) { for (int i = 0; i < d.m_nCount; ++i) d.m_fS[i] = 69.2f + 0.1f * d.m_fT[i]; },
       99.2f,  // 300/10 + 69.2
       {"双曲线法中的回归系数k不应等于零，最终沉降计算有误！"}},
      {"Hoshino, settlements growing as the root of time", CBackAnalysisData::kHoshino,
       [](CBackAnalysisData& d) { HoshinoRecord(d, 5e-9, 0.01); },
       173.19f,  // √(300/(5e-9·300 + 0.01))
       {"双曲线法中的回归系数k不小于零！"}},
      {"Hoshino, a record flat at 200 m: slope and intercept about 0", CBackAnalysisData::kHoshino,
       [](CBackAnalysisData& d) { for (int i = 1; i < d.m_nCount; ++i) d.m_fS[i] = 20000; },
       5282.8f,  // √(300/(0.00001 + 300/4e8)), with the intercept's substitute
       {"星野法中的回归常数b不等于零！", "双曲线法中的回归系数k不小于零！"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearMessageLog();
    CBackAnalysisData d = Example(c.method);
    d.Calculate();
    c.record(d);
    d.m_fSFinal = 12.5f;  // a stale value must not survive
    EXPECT_EQ(d.Calculate(), 1);
    EXPECT_EQ(d.IsFitValid(), 1);
    EXPECT_FLOAT_EQ(d.m_fSFinal, 0);
    EXPECT_NEAR(d.m_fSPred, c.pred, 2e-4f * c.pred);
    for (const char* m : c.messages) EXPECT_TRUE(Logged(m)) << m;
    if (c.method == CBackAnalysisData::kHoshino) {
      EXPECT_FLOAT_EQ(d.m_fA, 1e-6f);
    }
  }
}

// A Hoshino record that has levelled off fits a line through the origin; its
// final settlement is the level reached and the curve stays on the record.
TEST_F(BackAnalysisFit, HoshinoInterceptAboutZeroKeepsTheFit) {
  struct Case {
    const char* what;
    void (*record)(CBackAnalysisData&);
  } cases[] = {
      {"flat at 80 cm", [](CBackAnalysisData& d) { for (int i = 1; i < d.m_nCount; ++i) d.m_fS[i] = 80; }},
      {"levelling at 80 cm, b = 5e-8", [](CBackAnalysisData& d) { HoshinoRecord(d, 1.0 / 6400, 5e-8); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearMessageLog();
    CBackAnalysisData d = Example(CBackAnalysisData::kHoshino);
    c.record(d);
    EXPECT_EQ(d.Calculate(), 1);
    EXPECT_EQ(d.IsFitValid(), 1);
    EXPECT_TRUE(Logged("星野法中的回归常数b不等于零！"));
    EXPECT_FLOAT_EQ(d.m_fB, 0.00001f);
    EXPECT_NEAR(d.m_fSFinal, 80.0, 0.01);  // 1/√(1/6400)
    // √(300/(0.00001 + 300/6400)) = 79.99; at the second observation 79.87.
    EXPECT_NEAR(d.m_fSPred, 79.99, 0.01);
    EXPECT_NEAR(d.m_fErrMax, 0.13, 0.01);
  }
}

// Unloading makes A negative and so the consolidation settlement; the method
// goes on with its small substitute, and the final settlement then follows the
// cumulative settlement of the regression observations.
TEST_F(BackAnalysisFit, SettlementRateGoesOnWithASmallConsolidationSettlement) {
  CBackAnalysisData d = Example(CBackAnalysisData::kSettlementRate);
  const float t[] = {100, 110, 120, 130, 140}, rate[] = {5, 4, 3.2f, 2.56f, 2.048f}, p[] = {100, 50, 50, 50, 50};
  d.m_nCount = 5;
  for (int i = 0; i < 5; ++i) {
    d.m_fT[i] = t[i];
    d.m_fS[i] = rate[i];
    d.m_fP[i] = p[i];
  }
  EXPECT_EQ(d.Calculate(), 1);
  EXPECT_TRUE(Logged("沉降速率法中的Sc不能为零！"));
  EXPECT_FLOAT_EQ(d.m_fSc, 0.00001f);
  // β = ln(1.25)/10; A = 8.3132·(0.81057/50) - 2.3283·(0.81057/50)·5 = -0.0540.
  EXPECT_NEAR(d.m_fBeta, 0.022314, 1e-5);
  // C = 540, 572, 597.6, 618.08 after C0 = 500; all at the load P: S_final = ΣC/4.
  EXPECT_NEAR(d.m_fSFinal, 581.92, 0.01);
  EXPECT_NEAR(d.m_fSPred, 581.92, 0.01);  // the whole load acts at day 300
}

TEST_F(BackAnalysisFit, HoshinoNegativeCoefficientIsToldAndNotReplaced) {
  CBackAnalysisData d = Example(CBackAnalysisData::kHoshino);
  // Settlements growing in proportion to time: t/S² falls.
  d.m_fS[0] = 0;
  for (int i = 1; i < d.m_nCount; ++i) d.m_fS[i] = 0.5f * d.m_fT[i];
  EXPECT_EQ(d.Calculate(), 0);
  EXPECT_TRUE(Logged("星野法中的回归系数K不小于零！"));
  EXPECT_LT(d.m_fA, 0);  // the fitted value stays for the engineer to see
  EXPECT_FALSE(Logged("双曲线法"));
}

TEST_F(BackAnalysisFit, RemoveWorstPointDropsOutliersOnly) {
  CBackAnalysisData d = Example(CBackAnalysisData::kHyperbola);
  // A well-fitting series with one wild reading.
  const float t[] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
  d.m_nCount = 13;
  for (int i = 0; i < 13; ++i) {
    d.m_fT[i] = t[i];
    d.m_fS[i] = 50 + t[i] / (0.05f * t[i] + 2);
  }
  d.m_fS[7] += 4;
  d.Calculate();
  ASSERT_EQ(d.IsFitValid(), 1);
  EXPECT_EQ(d.RemoveWorstPoint(), 1);
  EXPECT_EQ(d.m_nCount, 12);
  EXPECT_FLOAT_EQ(d.m_fT[7], 80);  // the later observations moved down
  EXPECT_FLOAT_EQ(d.m_fT[0], 0);
  EXPECT_TRUE(Logged("第 8 点误差="));
  // Refitted, the series has no outlier left.
  ClearMessageLog();
  d.Calculate();
  EXPECT_EQ(d.RemoveWorstPoint(), 0);
  EXPECT_EQ(d.m_nCount, 12);
}

// The hyperbola's first observation is judged too; once it has gone, the rest
// are still judged against the curve that was fitted.
TEST_F(BackAnalysisFit, RemoveWorstPointJudgesTheHyperbolasFirstObservation) {
  CBackAnalysisData d = Example(CBackAnalysisData::kHyperbola);
  d.m_nCount = 13;
  for (int i = 0; i < 13; ++i) {
    d.m_fT[i] = 30 + 10.0f * i;
    d.m_fS[i] = 50 + d.m_fT[i] / (0.05f * d.m_fT[i] + 2);
  }
  d.m_fS[0] -= 3;  // a wild first reading
  d.Calculate();
  ASSERT_EQ(d.IsFitValid(), 1);
  EXPECT_EQ(d.RemoveWorstPoint(), 1);
  EXPECT_TRUE(Logged("第 1 点误差="));
  EXPECT_EQ(d.m_nCount, 12);
  EXPECT_FLOAT_EQ(d.m_fT[0], 40);
  EXPECT_FLOAT_EQ(d.m_fT[11], 150);
}

TEST_F(BackAnalysisFit, RemoveWorstPointKeepsTheReferenceObservation) {
  // Hoshino's curve starts at S0 = 0, far from the first reading; that reading
  // is the start of the record, not an outlier.
  CBackAnalysisData d = Example(CBackAnalysisData::kHoshino);
  d.Calculate();
  EXPECT_EQ(d.RemoveWorstPoint(), 0);
  EXPECT_EQ(d.m_nCount, 5);
}

TEST_F(BackAnalysisFit, RemoveWorstPointOnlyForHyperbolaAndHoshino) {
  CBackAnalysisData d = Example(CBackAnalysisData::kSettlementRate);
  d.Calculate();
  EXPECT_EQ(d.RemoveWorstPoint(), 0);
  EXPECT_EQ(d.m_nCount, 10);
  EXPECT_TRUE(Logged("只有双曲线法和星野法可排除最大误差点 !"));
}

TEST_F(BackAnalysisFit, ResetResultsKeepsThePredictionInputs) {
  CBackAnalysisData d = Example(CBackAnalysisData::kHoshino);
  d.m_fTPred = 500;
  d.m_fS0 = 3;
  d.m_fH = 1.5f;
  d.Calculate();
  d.ResetResults();
  EXPECT_FLOAT_EQ(d.m_fTPred, 500);
  EXPECT_FLOAT_EQ(d.m_fS0, 3);
  EXPECT_FLOAT_EQ(d.m_fH, 1.5f);
  EXPECT_FLOAT_EQ(d.m_fA, 1);
  EXPECT_FLOAT_EQ(d.m_fSFinal, 0);
  EXPECT_FLOAT_EQ(d.m_fT[1], 0);
  EXPECT_EQ(d.m_nRegCount, d.m_nCount);
}

}  // namespace
