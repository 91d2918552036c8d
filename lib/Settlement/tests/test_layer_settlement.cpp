// Layer-wise summation under rectangles and point loads, checked against the
// code's average stress coefficients and against independent integrations of
// Boussinesq's stress over the loaded area.
#include <gtest/gtest.h>

#include <cmath>

#include "settlement/layer_defo.h"
#include "settlement_fixtures.h"

using settlement::CAL_LAYERDEFO;
using settlement::soil_date_xy;
using settlement_test::LogHas;
using settlement_test::MakeColumn;
using settlement_test::ResetMessages;

namespace {

class LayerSettlement : public ::testing::Test {
 protected:
  void SetUp() override { ResetMessages(); }
  CAL_LAYERDEFO calc;
};

// The average corner coefficient of a square: the settlement of a unit load
// on a unit-modulus layer z thick under the corner of a b x b square is
// z * a-bar.
struct CornerCase {
  float zOverB;
  float abar;  // code table of average coefficients, l/b = 1
};

TEST_F(LayerSettlement, CornerAverageCoefficientsMatchTheCodeTable) {
  const CornerCase cases[] = {{0.2f, 0.2496f}, {1.0f, 0.2252f}, {2.0f, 0.1746f}, {4.0f, 0.1114f}};
  for (const CornerCase& c : cases) {
    SCOPED_TRACE(c.zOverB);
    soil_date_xy column;
    MakeColumn(column, {{c.zOverB * 2.0f, 1.0f}});
    const float s = calc.UniformCornerSettlement(1.0f, 0.0f, &column, 2.0f, 2.0f);
    EXPECT_NEAR(s / (c.zOverB * 2.0f), c.abar, 0.00006f);
  }
  EXPECT_EQ(JS_ERROR_CODE, 0);
}

// 100 kPa on a 2 x 2 m square over one layer of Es 5 MPa, at the centre:
// four 1 x 1 m corners, s = 4 p z a-bar / Es with the code table's a-bar at
// l/b = 1 (z/b 2: 0.1746 -> 27.94 mm; z/b 5: 0.0935, 0.09353 by a midpoint
// integration of the corner coefficient -> 37.41 mm).
struct CentreCase {
  float thick;
  float abar;
  float mm;
};

TEST_F(LayerSettlement, SquareCentreSumsFourEqualCorners) {
  const CentreCase cases[] = {{2.0f, 0.1746f, 27.94f}, {5.0f, 0.09353f, 37.41f}};
  for (const CentreCase& c : cases) {
    SCOPED_TRACE(c.thick);
    soil_date_xy column;
    MakeColumn(column, {{c.thick, 5000.0f}});
    const float P[4] = {100, 100, 100, 100};
    const float s = calc.CalcLayerSettlement(&column, 2.0f, 2.0f, P, 0.0f, 0.0f, 0.0f);
    EXPECT_NEAR(s * 1000.0f, c.mm, 0.01f);
    EXPECT_NEAR(s, 4.0f * 100.0f * c.thick * c.abar / 5000.0f, 0.00001f);
    EXPECT_NEAR(calc.UniformRectSettlement(100.0f, 0.0f, &column, 0.0f, 0.0f, 2.0f, 2.0f, 0.0f, 0.0f), s, 1e-6f);
    const float corner = calc.UniformCornerSettlement(100.0f, 0.0f, &column, 1.0f, 1.0f);
    EXPECT_NEAR(s, 4.0f * corner, 1e-6f);
    // The layer's record: its compression and 4 (z2 a2 - z1 a1) of the corner.
    EXPECT_NEAR(column.m_pLayer[0].e, s, 1e-6f);
    EXPECT_NEAR(column.m_pLayer[0].w, 4.0f * c.thick * c.abar, 0.0005f);
  }
}

TEST_F(LayerSettlement, LayersSumTheirOwnStressIntegralsOverTheirOwnModuli) {
  soil_date_xy column;
  MakeColumn(column, {{1.0f, 5000.0f}, {1.0f, 10000.0f}});
  const float P[4] = {100, 100, 100, 100};
  const float s = calc.CalcLayerSettlement(&column, 2.0f, 2.0f, P, 0.0f, 0.0f, 0.0f);
  // 4 * 100 * (0.2252 / 5000 + (2 * 0.1746 - 0.2252) / 10000)
  EXPECT_NEAR(s, 0.022976f, 0.00002f);
  EXPECT_NEAR(column.m_pLayer[0].e, 4 * 100 * 0.2252f / 5000, 0.00001f);
  EXPECT_NEAR(column.m_pLayer[1].w, 4 * (2 * 0.1746f - 0.2252f), 0.0005f);
  EXPECT_NEAR(column.m_pLayer[0].e + column.m_pLayer[1].e, s, 1e-6f);
}

TEST_F(LayerSettlement, SecondModulusCarriesItsOwnPressure) {
  soil_date_xy column;
  MakeColumn(column, {{2.0f, 5000.0f}});
  column.m_pLayer[0].Es1 = 10000.0f;
  const float withBoth = calc.UniformCornerSettlement(100.0f, 100.0f, &column, 1.0f, 1.0f);
  const float esOnly = calc.UniformCornerSettlement(100.0f, 0.0f, &column, 1.0f, 1.0f);
  EXPECT_NEAR(withBoth, 1.5f * esOnly, 1e-6f);
  column.m_pLayer[0].Es1 = 0.0f;  // no second modulus: Es stands in
  EXPECT_NEAR(calc.UniformCornerSettlement(100.0f, 100.0f, &column, 1.0f, 1.0f), 2.0f * esOnly, 1e-6f);
}

// Values of an independent integration of the point-load stress over the area.
TEST_F(LayerSettlement, PointsOutsideAndLinearLoadsMatchAnIndependentIntegration) {
  {
    soil_date_xy column;
    MakeColumn(column, {{2.0f, 5000.0f}});
    const float P[4] = {100, 100, 100, 100};
    // 1 m beyond the middle of an edge: two rectangles 3 x 1 less two 1 x 1.
    EXPECT_NEAR(calc.CalcLayerSettlement(&column, 2.0f, 2.0f, P, 0.0f, 2.0f, 0.0f), 0.0020328f, 0.000003f);
    EXPECT_NEAR(calc.UniformRectSettlement(100.0f, 0.0f, &column, 2.0f, 0.0f, 2.0f, 2.0f, 0.0f, 0.0f), 0.0020328f,
                0.000003f);
  }
  {
    soil_date_xy column;
    MakeColumn(column, {{1.0f, 5000.0f}, {1.0f, 10000.0f}});
    const float P[4] = {0, 200, 200, 0};  // rising across the width
    EXPECT_NEAR(calc.CalcLayerSettlement(&column, 2.0f, 2.0f, P, 0.0f, 0.5f, 0.3f), 0.0294647f, 0.00003f);
    EXPECT_NEAR(column.m_pLayer[0].e, 0.0241924f, 0.00003f);
  }
}

TEST_F(LayerSettlement, TriangularLoadCornerMatchesAnIndependentIntegration) {
  struct Case {
    float c, d, thick, expected;
  } cases[] = {{1.0f, 1.0f, 1.0f, 0.00101627f}, {2.0f, 1.0f, 1.5f, 0.00182694f}};
  for (const Case& k : cases) {
    soil_date_xy column;
    MakeColumn(column, {{k.thick, 5000.0f}});
    EXPECT_NEAR(calc.TriangleCornerSettlement(100.0f, 0.0f, &column, k.c, k.d), k.expected, k.expected * 0.002f);
  }
}

TEST_F(LayerSettlement, LinearLoadAtTheCentreSettlesAsItsMeanAndLoadsSuperpose) {
  soil_date_xy column;
  MakeColumn(column, {{2.0f, 5000.0f}});
  const float rising[4] = {0, 200, 200, 0}, falling[4] = {200, 0, 0, 200}, uniform[4] = {200, 200, 200, 200};
  const float mean[4] = {100, 100, 100, 100};
  EXPECT_NEAR(calc.CalcLayerSettlement(&column, 2.0f, 2.0f, rising, 0.0f, 0.0f, 0.0f),
              calc.CalcLayerSettlement(&column, 2.0f, 2.0f, mean, 0.0f, 0.0f, 0.0f), 2e-6f);
  const float sr = calc.CalcLayerSettlement(&column, 2.0f, 2.0f, rising, 0.0f, 0.4f, -0.2f);
  const float sf = calc.CalcLayerSettlement(&column, 2.0f, 2.0f, falling, 0.0f, 0.4f, -0.2f);
  EXPECT_GT(sr, sf);  // the point lies on the heavier side of the rising load
  EXPECT_NEAR(sr + sf, calc.CalcLayerSettlement(&column, 2.0f, 2.0f, uniform, 0.0f, 0.4f, -0.2f), 3e-6f);
  // Mirrored load, mirrored point.
  EXPECT_NEAR(sr, calc.CalcLayerSettlement(&column, 2.0f, 2.0f, falling, 0.0f, -0.4f, -0.2f), 2e-6f);
}

TEST_F(LayerSettlement, PointOnAnEdgeLeavesTheThinRectanglesOut) {
  soil_date_xy column;
  MakeColumn(column, {{2.0f, 5000.0f}});
  const float P[4] = {100, 100, 100, 100};
  // On the edge x = a/2: only the two inner rectangles 2 x 1 count.
  const float s = calc.CalcLayerSettlement(&column, 2.0f, 2.0f, P, 0.0f, 1.0f, 0.0f);
  EXPECT_NEAR(s, 2.0f * calc.UniformCornerSettlement(100.0f, 0.0f, &column, 2.0f, 1.0f), 1e-6f);
  EXPECT_NEAR(calc.UniformRectSettlement(100.0f, 0.0f, &column, 1.0f, 0.0f, 2.0f, 2.0f, 0.0f, 0.0f), s, 1e-6f);
}

TEST_F(LayerSettlement, PointLoadIntegratesBoussinesqOverDepth) {
  EXPECT_NEAR(calc.PointLoadStressIntegral(0, 0, 1, 0, 1.0f), 0.0369610f, 1e-6f);
  EXPECT_EQ(calc.PointLoadStressIntegral(0.5f, 0.5f, 0.5f, 0.5f, 3.0f), 0.0f);
  EXPECT_EQ(calc.PointLoadStressIntegral(0, 0, 1, 0, 0.0f), 0.0f);
  soil_date_xy column;
  MakeColumn(column, {{1.0f, 5000.0f}, {1000.0f, 10000.0f}});
  // 100 (F(1) / 5000 + (F(1001) - F(1)) / 10000), F(1001) = 0.3178329 near the half-space's 1/(pi r)
  EXPECT_NEAR(calc.PointLoadSettlement(100.0f, 0.0f, &column, 0, 0, 1, 0), 0.00354794f, 2e-7f);
  EXPECT_EQ(calc.PointLoadSettlement(100.0f, 0.0f, &column, 1, 0, 1, 0), 0.0f);
}

TEST_F(LayerSettlement, BadModulusAndBadSizeAreReportedWithNothingSettled) {
  soil_date_xy column;
  MakeColumn(column, {{1.0f, 5000.0f}, {1.0f, 0.0f}});
  const float P[4] = {100, 100, 100, 100};
  EXPECT_EQ(calc.CalcLayerSettlement(&column, 2.0f, 2.0f, P, 0.0f, 0.0f, 0.0f), 0.0f);
  EXPECT_TRUE(LogHas("地基土的压缩模量错误 !"));
  EXPECT_EQ(JS_ERROR_CODE, 301);
  // Once the error code is set the routines settle nothing.
  EXPECT_EQ(calc.PointLoadSettlement(100.0f, 0.0f, &column, 0, 0, 1, 0), 0.0f);

  ResetMessages();
  MakeColumn(column, {{1.0f, 5000.0f}});
  EXPECT_EQ(calc.CalcLayerSettlement(&column, 0.00001f, 2.0f, P, 0.0f, 0.0f, 0.0f), 0.0f);
  EXPECT_TRUE(LogHas("沉降计算时尺寸错误 !"));
  EXPECT_EQ(JS_ERROR_CODE, 0);
}

// A depth integral asked for again is answered as the first time, its failure
// included: a grid of points asks for the same corners over and over.
TEST_F(LayerSettlement, AnIntegralAskedAgainAnswersAsTheFirstTimeFailureIncluded) {
  soil_date_xy column;
  MakeColumn(column, {{3.0f, 5000.0f}, {50.0f, 8000.0f}});
  const float nan = std::nanf("");
  // Deep enough for several pieces of the depth integral.
  const float first = calc.UniformCornerSettlement(100.0f, 0.0f, &column, 1.0f, 1.5f);
  EXPECT_GT(first, 0.0f);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(calc.UniformCornerSettlement(100.0f, 0.0f, &column, nan, 2.0f), 0.0f);
    EXPECT_EQ(JS_ERROR_CODE, 1) << "the integration did not converge";
    JS_ERROR_CODE = 0;
    EXPECT_EQ(calc.UniformCornerSettlement(100.0f, 0.0f, &column, 1.0f, 1.5f), first);
    EXPECT_EQ(JS_ERROR_CODE, 0);
  }
}

// A triangular load's depth integral carries on past a piece that fails, so
// the failure has to outlast the pieces after it that converge, the first time
// and when the pieces are asked again: a sliver of a corner 1e-6 m wide under
// 33 m of soil fails near the surface and converges below.
TEST_F(LayerSettlement, AFailedPieceOfATriangularLoadOutlastsThePiecesBelowIt) {
  soil_date_xy column;
  MakeColumn(column, {{3.0f, 5000.0f}, {30.0f, 8000.0f}});
  const float whole = calc.TriangleCornerSettlement(100.0f, 0.0f, &column, 0.05f, 1.0f);
  ASSERT_EQ(JS_ERROR_CODE, 0);
  EXPECT_GT(whole, 0.0f);
  for (int ask = 0; ask < 2; ++ask) {
    SCOPED_TRACE(ask);
    EXPECT_EQ(calc.TriangleCornerSettlement(100.0f, 0.0f, &column, 1e-6f, 1.0f), 0.0f);
    EXPECT_EQ(JS_ERROR_CODE, 1) << "a piece near the surface did not converge";
    JS_ERROR_CODE = 0;
    EXPECT_EQ(calc.TriangleCornerSettlement(100.0f, 0.0f, &column, 0.05f, 1.0f), whole);
    EXPECT_EQ(JS_ERROR_CODE, 0);
  }
}

}  // namespace
