// The three methods of the complex planar item and the simple item's limit
// equilibrium against closed forms of a rigid block on a plane (Hoek & Bray
// plane failure; Sarma's critical acceleration of a single block).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "book_capture.h"
#include "rock_fixtures.h"
#include "sarma_item.h"

using namespace rock_test;

namespace {

struct BlockCase {
  const char* name;
  float alpha, c, phi;
  double kc1;  // critical acceleration at k = 1: tan(phi - alpha) + c L cos(phi) / (W cos(phi - alpha))
  double fs;   // (c L + W cos(alpha) tan(phi)) / (W sin(alpha))
};

// W = 25 x area between the 60-degree face and the plane, L = H / sin(alpha), H = 10.
double Weight(double alpha) { return 25.0 * 0.5 * 10.0 * (10.0 / std::tan(alpha * kDeg) - 10.0 / std::tan(60 * kDeg)); }

const BlockCase kBlocks[] = {
    {"FrictionOnly", 20.0f, 0.0f, 30.0f, 0.17633, 1.58630},
    {"CohesionAndFriction", 30.0f, 20.0f, 30.0f, 0.24000, 1.55426},
    {"SteepPlane", 45.0f, 35.0f, 25.0f, 0.53964, 1.79128},
};

class BlockOnPlaneTest : public ::testing::TestWithParam<BlockCase> {
 protected:
  void SetUp() override { ClearMessageLog(); }
  static double ExpectedKc1(const BlockCase& b) {
    const double W = Weight(b.alpha), L = 10.0 / std::sin(b.alpha * kDeg);
    return std::tan((b.phi - b.alpha) * kDeg) + b.c * L * std::cos(b.phi * kDeg) / (W * std::cos((b.phi - b.alpha) * kDeg));
  }
  static double ExpectedFs(const BlockCase& b) {
    const double W = Weight(b.alpha), L = 10.0 / std::sin(b.alpha * kDeg);
    return (b.c * L + W * std::cos(b.alpha * kDeg) * std::tan(b.phi * kDeg)) / (W * std::sin(b.alpha * kDeg));
  }
};

TEST_P(BlockOnPlaneTest, ClosedFormsHoldBeforeTheMethodsAreAsked) {
  const BlockCase& b = GetParam();
  EXPECT_NEAR(ExpectedKc1(b), b.kc1, 5e-5);
  EXPECT_NEAR(ExpectedFs(b), b.fs, 5e-5);
}

TEST_P(BlockOnPlaneTest, WeightOfTheBlockIsTheAreaTimesTheUnitWeight) {
  const BlockCase& b = GetParam();
  CRockComplexItem item;
  BlockOnPlane(item, b.alpha, b.c, b.phi);
  EXPECT_NEAR(item.GetUnitWeight(0), Weight(b.alpha), 0.02);
}

TEST_P(BlockOnPlaneTest, GeneralAndSarmaGiveTheCriticalAccelerationAndTheirForcesBalance) {
  const BlockCase& b = GetParam();
  CRockComplexItem item;
  BlockOnPlane(item, b.alpha, b.c, b.phi);
  bool ok = false;
  EXPECT_NEAR(item.GeneralKc(1.0f, 0, nullptr, &ok), ExpectedKc1(b), 1e-4);
  EXPECT_TRUE(ok);
  EXPECT_NEAR(item.SarmaKc(1.0f, 0, nullptr), ExpectedKc1(b), 1e-4);
  // kc vanishes at the safety factor.
  EXPECT_NEAR(item.GeneralKc(float(ExpectedFs(b)), 0, nullptr), 0.0, 1e-4);
  EXPECT_NEAR(item.SarmaKc(float(ExpectedFs(b)), 0, nullptr), 0.0, 1e-4);
}

TEST_P(BlockOnPlaneTest, ImprovedSarmaEnergyGivesTheSameCriticalAccelerationAndFactor) {
  const BlockCase& b = GetParam();
  CRockComplexItem item;
  BlockOnPlane(item, b.alpha, b.c, b.phi);
  CRockSarmaItem s;
  s.m_pComplex = &item;
  ASSERT_EQ(s.TakeInput(), 0);
  EXPECT_NEAR(s.EnergyKc(1.0f, 0, nullptr), ExpectedKc1(b), 1e-4);
  EXPECT_NEAR(s.EnergyBalance(float(ExpectedFs(b)), 0, nullptr), 0.0, 0.05);
  EXPECT_NEAR(s.SolveByNewton(nullptr), ExpectedFs(b), 1e-4);
  s.m_fFrom = 0.5f, s.m_fTo = 10.0f;
  EXPECT_NEAR(s.SolveByBisection(nullptr), ExpectedFs(b), 1e-3);
}

TEST_P(BlockOnPlaneTest, TheThreeSearchesAndTheSimpleItemAgreeOnTheSafetyFactor) {
  const BlockCase& b = GetParam();
  const double fs = ExpectedFs(b);
  for (int method = 0; method < 3; ++method) {
    CRockComplexItem item;
    BlockOnPlane(item, b.alpha, b.c, b.phi);
    item.m_nMethod = method;
    item.SetFileName("block");
    int r = -1;
    const std::string book = BookOf([&](FILE* fp) { return ReportByMethod(item, fp); }, &r);
    ASSERT_EQ(r, 0) << "method " << method;
    // The bisection stops within 0.001 of the root, the Newton iteration within
    // 1e-4; the book prints three decimals.
    EXPECT_NEAR(BookFactor(book), fs, method < 2 ? 1.5e-3 : 6e-4) << "method " << method;
  }
  CRockPlaneItem plane;
  PlaneBlock(plane, b.alpha, b.c, b.phi);
  ASSERT_EQ(plane.CheckInput(), 0);
  EXPECT_NEAR(plane.GetSafetyFactor(nullptr), fs, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Blocks, BlockOnPlaneTest, ::testing::ValuesIn(kBlocks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SeismicSearch, TheFactorIsWhereTheCriticalAccelerationMeetsTheDesignCoefficient) {
  CRockComplexItem item;
  BlockOnPlane(item, 30.0f, 20.0f, 30.0f);
  item.m_bSeismic = 1;
  item.m_fSeisAccel = 0.1f, item.m_fSeisFactor = 0.25f, item.m_fSeisImportance = 1.0f;
  EXPECT_FLOAT_EQ(item.DesignSeismicCoefficient(), 0.025f);
  item.SetFileName("quake");
  int r = -1;
  const std::string book = BookOf([&](FILE* fp) { return item.Report(fp); }, &r);
  ASSERT_EQ(r, 0);
  const float K = float(BookFactor(book));
  EXPECT_NEAR(item.GeneralKc(K, 0, nullptr), 0.025, 2e-4);
  // Pseudo-static factor of the block under kh W acting out of the slope.
  const double W = 1443.376, a = 30 * kDeg, kh = 0.025;
  const double fs = (20 * 20 + W * (std::cos(a) - kh * std::sin(a)) * std::tan(30 * kDeg)) / (W * (std::sin(a) + kh * std::cos(a)));
  EXPECT_NEAR(K, fs, 1.5e-3);
}

TEST(KkcCurve, PointsRunFromTheStartByStepsAndEndAtTheEnd) {
  const struct {
    float from, to, step;
    std::vector<float> points;
  } cases[] = {
      {0.5f, 1.0f, 0.1f, {0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f}},
      {1.0f, 1.05f, 0.02f, {1.0f, 1.02f, 1.04f, 1.05f}},
      // A range of one value still gives its start and its end.
      {1.2f, 1.2f, 0.1f, {1.2f, 1.2f}},
      // Where the step no longer moves the float sum the walk goes to the end.
      {40000.0f, 40001.0f, 0.001f, {40000.0f, 40001.0f}},
  };
  for (const auto& c : cases) {
    const std::vector<float> k = CRockComplexItem::CurvePoints(c.from, c.to, c.step);
    ASSERT_EQ(k.size(), c.points.size());
    for (size_t i = 0; i < k.size(); ++i) EXPECT_NEAR(k[i], c.points[i], 1e-5);
  }
  // A long range at the finest step is drawn to its end, point by point.
  const std::vector<float> k = CRockComplexItem::CurvePoints(0.5f, 200.5f, 0.001f);
  ASSERT_GT(k.size(), 199000u);
  EXPECT_NEAR(k[k.size() - 2], 200.5f, 0.0011f);
  EXPECT_FLOAT_EQ(k.back(), 200.5f);
  for (size_t i = 1; i + 1 < k.size(); ++i) ASSERT_NEAR(k[i] - k[i - 1], 0.001f, 1e-4f) << i;
}

// Two dry units under a 45-degree face 10 m high: a base to (20, 2), an inner
// plane leaning delta from the vertical up to the level top, and a 30-degree
// last base. kc, E and X solved independently from the two free bodies.
struct TwoBlockCase {
  float delta, c, phi, ci, phii, k;
  double kc, E, X;
};

void TwoDryUnits(CRockComplexItem& item, const TwoBlockCase& t) {
  OneFaceSlope(item, 10.0f, 45.0f, 25.0f);
  item.m_nUnitCount = 2;
  item.m_bWater = 0;
  for (CRockUnit& u : item.m_Units) u = CRockUnit();
  item.m_Units[0].fDx = 20, item.m_Units[0].fDy = 2, item.m_Units[0].fDelta = t.delta;
  item.m_Units[0].fCi = t.ci, item.m_Units[0].fPhii = t.phii;
  item.m_Units[1].fDx = float(8 / std::tan(30 * kDeg)), item.m_Units[1].fDy = 8;
  for (int i = 0; i < 2; ++i) item.m_Units[i].fC = t.c, item.m_Units[i].fPhi = t.phi;
}

TEST(TwoBlocks, BothMethodsGiveTheCriticalAccelerationAndSideForcesOfTheFreeBodies) {
  const TwoBlockCase cases[] = {
      {10, 10, 30, 5, 35, 1.0f, 0.42237, 343.50, 281.14},
      {0, 10, 30, 5, 35, 1.0f, 0.42177, 445.86, 352.20},
      {10, 10, 30, 5, 35, 1.3f, 0.28281, 324.47, 206.01},
      {-5, 0, 25, 0, 30, 1.0f, 0.24253, 478.55, 276.29},
  };
  for (const auto& t : cases) {
    CRockComplexItem item;
    TwoDryUnits(item, t);
    bool ok = false;
    EXPECT_NEAR(item.GeneralKc(t.k, 0, nullptr, &ok), t.kc, 2e-4) << t.delta << " " << t.k;
    EXPECT_TRUE(ok);
    EXPECT_NEAR(item.SarmaKc(t.k, 0, nullptr), t.kc, 2e-4) << t.delta << " " << t.k;
    // The side forces of both methods, as their force tables print them.
    for (int method = 0; method < 2; ++method) {
      item.m_nMethod = method;
      FILE* fp = std::tmpfile();
      method == 0 ? item.GeneralKc(t.k, 0, fp) : item.SarmaKc(t.k, 0, fp);
      std::rewind(fp);
      char line[512];
      double E = 0, X = 0;
      while (std::fgets(line, sizeof line, fp)) {
        int unit;
        double v[8];
        if (std::sscanf(line, "%d %lf %lf %lf %lf %lf %lf %lf %lf", &unit, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6],
                        &v[7]) == 9 && unit == 2)
          E = v[4], X = v[7];
      }
      std::fclose(fp);
      EXPECT_NEAR(E, t.E, 0.2) << "method " << method << " delta " << t.delta;
      EXPECT_NEAR(X, t.X, 0.2) << "method " << method << " delta " << t.delta;
    }
  }
}

TEST(SarmaMethod, AnchorsActInTheGeneralMethodOnlyAndATrialFactorOfZeroIsTakenAsTiny) {
  CRockComplexItem item;  // the default slope of five units with three anchors
  item.m_nMethod = 1;
  ASSERT_EQ(item.CheckInput(), 0);
  ASSERT_GT(item.m_nAnchorCount, 0);
  const float sarma = item.SarmaKc(1.2f, 0, nullptr), general = item.GeneralKc(1.2f, 0, nullptr);
  item.m_nAnchorCount = 0;
  EXPECT_EQ(item.SarmaKc(1.2f, 0, nullptr), sarma);
  EXPECT_GT(std::fabs(item.GeneralKc(1.2f, 0, nullptr) - general), 1e-4);

  ClearMessageLog();
  const float atZero = item.SarmaKc(0.0f, 0, nullptr);
  ASSERT_EQ(MessageLog().size(), 1u);
  EXPECT_EQ(MessageLog()[0].level, 201);
  EXPECT_STREQ(MessageLog()[0].text.GetString(), "警告：给定安全系数求kc时k小于等于0！");
  EXPECT_EQ(atZero, item.SarmaKc(1e-6f, 0, nullptr));
}

TEST(KkcCurve, ValuesUpToTheLastPositiveOneAreFoldedAndCappedForThePlot) {
  const struct {
    std::vector<float> kc, plotted;
  } cases[] = {
      // Past the last kc above 0.001 the values stay as computed.
      {{1.5f, 0.8f, 0.3f, 0.0005f, -0.2f}, {1.0f, 0.8f, 0.3f, 0.0005f, -0.2f}},
      // Before it a negative value is folded up; the first value above 1 caps it and all before it.
      {{3.0f, 2.0f, 0.5f, -0.1f, 0.2f}, {1.0f, 1.0f, 0.5f, 0.1f, 0.2f}},
      {{0.5f, -2.0f, 0.3f}, {1.0f, 1.0f, 0.3f}},
      // No value above 0.001: nothing changes.
      {{-0.5f, 0.0f, 0.001f}, {-0.5f, 0.0f, 0.001f}},
  };
  for (const auto& c : cases) {
    std::vector<float> kc = c.kc;
    CRockComplexItem::PrepareCurveValues(kc);
    EXPECT_EQ(kc, c.plotted) << c.kc.front();
  }
}

TEST(GeneralMethod, ThirtyUnitsMakeASystemOf119Unknowns) {
  CRockComplexItem item;
  item.m_nUnitCount = 30;
  const int m = 4 * item.m_nUnitCount - 1;
  EXPECT_EQ(m, 119);
  std::vector<double> A(size_t(m) * m, 0.0), b(m, 0.0);
  // Every unit's rows are filled inside the system: no row of a unit is left empty.
  item.AssembleGeneral(1.0f, A.data(), b.data());
  for (int r = 0; r < m; ++r) {
    bool any = false;
    for (int c = 0; c < m; ++c) any |= A[size_t(r) * m + c] != 0;
    EXPECT_TRUE(any) << "row " << r;
  }
}

}  // namespace

// Two units on a bent surface, split by an interface leaning 10 degrees into
// the slope: the energy balance of the interface's dissipation and the
// units' velocity ratio, worked by hand from the unit values, vanishes at
// K = 1.88567, and the Sarma force method on the same mechanism reaches
// limit equilibrium at the same factor. A search range of one point that is
// not the factor gives no factor.
TEST(ImprovedSarmaEnergy, TwoUnitsWithAnInclinedInterfaceMatchTheHandValueAndTheForceMethod) {
  CRockComplexItem item;
  OneFaceSlope(item, 10.0f, 60.0f, 25.0f);
  item.m_nUnitCount = 2;
  for (CRockUnit& u : item.m_Units) u = CRockUnit();
  CRockUnit& toe = item.m_Units[0];
  toe.fDx = 12, toe.fDy = 2, toe.fC = 10, toe.fPhi = 25, toe.fDelta = 10, toe.fCi = 15, toe.fPhii = 30;
  CRockUnit& top = item.m_Units[1];
  top.fDx = 6, top.fDy = 8, top.fC = 10, top.fPhi = 25;
  item.m_bWater = 0;
  CRockSarmaItem s;
  s.m_pComplex = &item;
  ASSERT_EQ(s.TakeInput(), 0);
  // The units the hand calculation starts from: the areas between face, top,
  // bases and interface times 25 kN/m3, the interface 8 / cos 10 deg long.
  EXPECT_NEAR(s.m_Loads[0].W, 2119.37, 0.01);
  EXPECT_NEAR(s.m_Loads[1].W, 458.94, 0.01);
  EXPECT_NEAR(s.m_Units[0].d, 8.12341, 1e-4);

  const float K = s.SolveByNewton(nullptr);
  EXPECT_NEAR(K, 1.88567, 1e-4);
  EXPECT_NEAR(item.SarmaKc(K, 0, nullptr), 0.0, 1e-5);
  EXPECT_NEAR(s.EnergyKc(1.0f, 0, nullptr), item.SarmaKc(1.0f, 0, nullptr), 1e-5);
  EXPECT_NEAR(s.EnergyKc(1.0f, 0, nullptr), 0.27298, 1e-4);
  s.m_fFrom = 0.5f, s.m_fTo = 10.0f;
  EXPECT_NEAR(s.SolveByBisection(nullptr), 1.88567, 1e-3);

  ClearMessageLog();
  s.m_fFrom = s.m_fTo = 1.2f;
  EXPECT_FLOAT_EQ(s.SolveByBisection(nullptr), -1.0f) << "1.2 is no factor: kc there is " << s.EnergyKc(1.2f, 0, nullptr);
  EXPECT_EQ(MessageLog().size(), 1u);
}

// One block on a 30-degree base 10 m wide (c 20 kPa, phi 30 deg, W 1000 kN/m):
// the energy balance has no interface terms, and its factor is the planar
// sliding one, [cL + ((W + V + Qv) cos a - uL - (H + Qh) sin a) tan phi] /
// [(W + V + Qv) sin a + (H + Qh) cos a], H outwards and V downwards.
TEST(ImprovedSarmaEnergy, OneBlockGivesThePlanarSlidingFactorUnderEachLoad) {
  const struct {
    float H, V, u;
    bool quake;
    double K;
  } cases[] = {
      {0, 0, 0, false, 1.46188},    {100, 0, 0, false, 1.19685}, {0, 200, 0, false, 1.38490},
      {0, 0, 15, false, 1.26188},   {100, 200, 15, false, 1.02253},
      {0, 0, 0, true, 1.29193},  // kh 0.05 outwards, kv 0.1 with the weight
  };
  for (const auto& c : cases) {
    CRockSarmaItem s;
    s.m_nUnitCount = 1;
    s.m_nTarget = 0;
    s.m_bSeismic = c.quake, s.m_bVertSeismic = c.quake;
    s.m_fSeisImportance = 1, s.m_fSeisAccel = 0.2f, s.m_fSeisFactor = 0.25f, s.m_fVertSeisCoef = 0.1f;
    s.m_Loads[0].W = 1000, s.m_Loads[0].H = c.H, s.m_Loads[0].V = c.V;
    CSarmaUnit& b = s.m_Units[0];
    b.b = 10, b.v = float(10 * std::tan(30 * 3.14159265358979 / 180)), b.c = 20, b.phi = 30, b.u = c.u;
    const float K = s.SolveByNewton(nullptr);
    EXPECT_NEAR(K, c.K, 2e-4) << c.H << " " << c.V << " " << c.u << " " << c.quake;
    EXPECT_NEAR(s.EnergyBalance(float(c.K), 0, nullptr), 0.0, 0.05) << c.H << " " << c.V << " " << c.u;
  }
}
