// Drawdown and settlement at a point, and the settlement column routines.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "wellpoint/DewaterCalc.h"
#include "settlement/edge_defo.h"

using namespace wellpoint;
using settlement::CAL_TXDEFO;
using settlement::CutRule;
using settlement::soil_date_xy;

namespace {

// A column of the dewatering program's kind: top 0, layers (thickness m,
// Es kPa in both moduli).
soil_date_xy Column(std::initializer_list<std::pair<float, float>> layers) {
  soil_date_xy col;
  col.dmbg = 0;
  col.dxsbg = -1000;
  col.SetLayers(static_cast<int>(layers.size()));
  int i = 0;
  for (const auto& [thick, es] : layers) {
    col.m_pLayer[static_cast<size_t>(i)].Thick = thick;
    col.m_pLayer[static_cast<size_t>(i)].Es = col.m_pLayer[static_cast<size_t>(i)].Es1 = es;
    ++i;
  }
  return col;
}

// A uniformly loaded rectangle's corner coefficient averaged down to depth z:
// one layer of unit modulus under a unit load compresses by the integral.
double CornerAverageCoefficient(double l, double b, double z) {
  if (z <= 0) return 0.25;
  soil_date_xy col = Column({{static_cast<float>(z), 1.0f}});
  CAL_TXDEFO tx;
  return tx.UniformCornerSettlement(1, 0, &col, static_cast<float>(l), static_cast<float>(b)) / z;
}

float Uniform(CAL_TXDEFO& tx, soil_date_xy& col, float B, float L, float p, float X0, float Y0) {
  const float P[4] = {p, p, p, p};
  return tx.CalcLayerSettlement(&col, B, L, P, 0, X0, Y0);
}
CDewaterCalc Ready(const CDewaterItem& item) {
  CDewaterCalc calc;
  calc.CopyFromItem(&item);
  calc.CalcRadius(nullptr);
  return calc;
}
}  // namespace

// The object works from its own copies: the item edited after the copy does
// not move a result, and the results of the last run (R, r0, the extremes)
// are not the item's to reset.
TEST(CalcObject, WorksFromTheFieldsItCopiedUpToTheItemsCounts) {
  CDewaterItem item;
  item.m_nWells = 2;
  item.m_Wells[0] = {1, 2, 30};
  item.m_Wells[1] = {4, 5, 60};
  item.m_Wells[2] = {7, 8, 90};  // beyond the count
  item.m_nLayers = 1;
  item.m_Layers[0] = {6, 18, 12, 0.8f};
  item.m_nBuildingPoints = 1;
  item.m_BuildingPoints[0] = {3, 9, 0};
  CDewaterCalc calc;
  calc.m_fRadius = 7, calc.m_fR0 = 8, calc.m_fSMax = 9;
  ASSERT_EQ(calc.CopyFromItem(&item), 1);
  EXPECT_EQ(calc.m_pItem, &item);
  EXPECT_EQ(calc.m_nWells, 2);
  EXPECT_FLOAT_EQ(calc.m_fWellX[1], 4);
  EXPECT_FLOAT_EQ(calc.m_fWellY[1], 5);
  EXPECT_FLOAT_EQ(calc.m_fWellQ[1], 60);
  EXPECT_FLOAT_EQ(calc.m_fWellQ[2], 0) << "wells past the count are not taken";
  EXPECT_FLOAT_EQ(calc.m_fThick[0], 6);
  EXPECT_FLOAT_EQ(calc.m_fEs[0], 12);
  EXPECT_FLOAT_EQ(calc.m_fCoef[0], 0.8f);
  EXPECT_FLOAT_EQ(calc.m_fBldY[0], 9);
  EXPECT_FLOAT_EQ(calc.m_fRadius, 7);
  EXPECT_FLOAT_EQ(calc.m_fR0, 8);
  EXPECT_FLOAT_EQ(calc.m_fSMax, 9);

  calc.CalcRadius(nullptr);
  const float before = calc.DrawdownByWells(10, 10);
  item.m_Wells[0] = {10, 10, 5000};
  item.m_fK *= 10;
  EXPECT_FLOAT_EQ(calc.DrawdownByWells(10, 10), before);
}

TEST(Drawdown, DefaultWellsAtThePitCentre) {
  CDewaterItem item;
  CDewaterCalc calc = Ready(item);
  EXPECT_NEAR(calc.DrawdownByWells(30, 15), 0.267f, 0.001f);  // Dupuit superposition of the four wells
  const float Q = calc.CalcInflow(nullptr);
  EXPECT_NEAR(calc.DrawdownByCode(Q, 30, 15), 3.54f, 0.005f);
}

TEST(Drawdown, SuperposedWellsOfConfinedWaterAddUp) {
  // Thiem: one well alone gives q ln(R/r)/(2πkM); two such wells twice that
  // at a point equally far from both.
  CDewaterItem item;
  item.m_nWaterType = kConfined;
  item.m_nWells = 1;
  item.m_Wells[0] = {0, 0, 100};
  CDewaterCalc one = Ready(item);
  const float R = one.m_fRadius;
  EXPECT_NEAR(one.DrawdownByWells(10, 0), 100 * std::log(R / 10) / (2 * kPi * 17.3f * 4), 1e-4);
  item.m_nWells = 2;
  item.m_Wells[0] = {-10, 0, 100};
  item.m_Wells[1] = {10, 0, 100};
  CDewaterCalc two = Ready(item);
  EXPECT_NEAR(two.DrawdownByWells(0, 0), 2 * one.DrawdownByWells(10, 0), 1e-4);
}

TEST(Drawdown, ImageWellsOfARiverBankHoldTheBankAtZero) {
  CDewaterItem item;
  item.m_nGuiFan = 0;
  item.m_nBoundary = 1;
  item.m_nWaterType = kConfined;
  item.m_fLineX1 = -100;
  item.m_fLineY1 = 50;
  item.m_fLineX2 = 200;
  item.m_fLineY2 = 50;
  CDewaterCalc calc = Ready(item);
  EXPECT_NEAR(calc.DrawdownByWells(30, 50), 0.0f, 1e-5) << "on the recharge line";
  EXPECT_GT(calc.DrawdownByWells(30, 15), 0.0f);
}

TEST(Drawdown, ClampsAndLimits) {
  CDewaterItem item;
  CDewaterCalc calc = Ready(item);
  // At a well the distance is the filter radius, and a phreatic drawdown never passes H.
  const float atWell = calc.DrawdownByWells(0, 0);
  EXPECT_NEAR(atWell, calc.DrawdownByWells(0.001f, 0.0f), 1e-5);
  EXPECT_LE(calc.DrawdownByCode(1e7f, 0, 0), item.m_fH);
  // Code 3 takes far wells at R; the older codes let the drawdown fall to 0.
  EXPECT_GT(calc.DrawdownByCode(1785.5f, 2000, 2000), -1e-6f);
  item.m_nGuiFan = 0;
  CDewaterCalc old = Ready(item);
  EXPECT_EQ(old.DrawdownByCode(2294.8f, 5000, 5000), 0.0f);
}

TEST(Drawdown, UnsteadyJacobFormOfOneConfinedWell) {
  CDewaterItem item;
  item.m_nWaterType = kConfined;
  item.m_nWells = 1;
  item.m_Wells[0] = {0, 0, 40};
  item.m_fTrans = 100;
  item.m_fTime = 10;
  CDewaterCalc calc = Ready(item);
  const float r = 20;
  EXPECT_NEAR(calc.DrawdownUnsteady(500, r, 0), 500 * std::log(2.25f * 100 * 10 / (r * r)) / (4 * kPi * 17.3f * 4),
              1e-4);
}

TEST(Settlement, TwoMetresOfDrawdownOverTwentyOneMetres) {
  CDewaterItem item;
  item.m_nGuiFan = 3;
  item.m_nSettleMethod = 0;
  item.m_nLayers = 1;
  item.m_Layers[0] = {21, 18, 10, 1};
  item.m_fDw = 1;
  CDewaterCalc calc = Ready(item);
  EXPECT_NEAR(calc.SettleJGJ2012(2, 10000) * 100, 3.8f, 0.001f);
  EXPECT_NEAR((calc.SettleByLevel(3, 10000) - calc.SettleByLevel(1, 10000)) * 100, 3.8f, 0.001f);
  EXPECT_NEAR(calc.CalcSettlement(0, 0, 2, 10000) * 100, 3.8f, 0.001f);
  item.m_nGuiFan = 0;
  CDewaterCalc old = Ready(item);
  EXPECT_NEAR(old.CalcSettlement(0, 0, 2, 10000) * 100, 3.8f, 0.001f);
  // A limit above the water table counts nothing.
  EXPECT_NEAR(calc.CalcSettlement(0, 0, 2, 0.5f), 0.0f, 1e-7);
  // λ takes the part below the lowered table only.
  item.m_nGuiFan = 3;
  item.m_Layers[0].fCoef = 0.5f;
  CDewaterCalc half = Ready(item);
  EXPECT_NEAR(half.SettleJGJ2012(2, 10000) * 100, (20 + 180) / 10000.0f * 100, 0.001f);
}

TEST(Settlement, CornerCoefficientsOfTheUniformRectangle) {
  // GB 50007 table K.0.1-2, l/b = 1.
  EXPECT_NEAR(CornerAverageCoefficient(1, 1, 0.2), 0.2496, 0.00005);
  EXPECT_NEAR(CornerAverageCoefficient(1, 1, 1.0), 0.2252, 0.00005);
  EXPECT_NEAR(CornerAverageCoefficient(1, 1, 2.0), 0.1746, 0.00005);
  EXPECT_NEAR(CornerAverageCoefficient(2, 1, 0.0), 0.25, 1e-9);
  // A 2 m square at its centre, 100 kPa, 2 m of soil at Es 5 MPa.
  soil_date_xy col = Column({{2.0f, 5000.0f}});
  CAL_TXDEFO tx;
  EXPECT_NEAR(Uniform(tx, col, 2, 2, 100, 0, 0) * 1000, 27.94f, 0.01f);
  // Outside the loaded area the far sub-rectangles are taken off: a point
  // beyond the edge settles less than one at the edge, more than nothing.
  const float edge = Uniform(tx, col, 2, 2, 100, 1, 0);
  const float outside = Uniform(tx, col, 2, 2, 100, 2, 0);
  EXPECT_GT(edge, outside);
  EXPECT_GT(outside, 0.0f);
  ClearMessageLog();
  EXPECT_EQ(Uniform(tx, col, 0, 2, 100, 0, 0), 0.0f);
  EXPECT_EQ(std::string(MessageLog().back().text.GetString()), "沉降计算时尺寸错误 !");
}

TEST(Settlement, CompressionDepthStopsWhereTheLastStepAddsLittle) {
  soil_date_xy col = Column({{60.0f, 10000.0f}});
  const float load[4] = {50, 50, 50, 50};
  CAL_TXDEFO tx;
  tx.m_bWideStepsOfOneMetre = true;
  tx.m_cutRule = CutRule::Dewatering;
  const float z = tx.CalcCompressionDepth(&col, 20, 20, load, 0, 0, 0, 0.025f);
  ASSERT_GT(z, 0.0f);
  EXPECT_FLOAT_EQ(tx.m_fStep, 1.0f) << "sides above 8 m step by 1 m with the flag";
  auto S = [&](float depth) {
    soil_date_xy part;
    col.get_soil_date_up(part, -(depth - 0.001f), CutRule::Dewatering);
    CAL_TXDEFO t;
    return Uniform(t, part, 20, 20, 50, 0, 0);
  };
  EXPECT_GT(0.025f * S(z), S(z) - S(z - 1));
  EXPECT_LE(0.025f * S(z - 1), S(z - 1) - S(z - 2));
  CAL_TXDEFO plain;
  plain.CalcCompressionDepth(&col, 20, 20, load, 0, 0, 0, 0.025f);
  EXPECT_FLOAT_EQ(plain.m_fStep, 1.2f);
}

TEST(Settlement, ColumnCutsOfTheDewateringVariant) {
  soil_date_xy col = Column({{2.0f, 1000.0f}, {3.0f, 1000.0f}});
  soil_date_xy out;
  col.get_soil_date_down(out, -1, CutRule::Dewatering);
  ASSERT_EQ(out.Layer_num, 2);
  EXPECT_FLOAT_EQ(out.m_pLayer[0].Thick, 1);
  // Near the boundary the upper layer is the one cut, down to its least
  // thickness, and the lower one follows whole.
  col.get_soil_date_down(out, -2.000005f, CutRule::Dewatering);
  ASSERT_EQ(out.Layer_num, 2);
  EXPECT_FLOAT_EQ(out.m_pLayer[0].Thick, 0.0001f);
  EXPECT_FLOAT_EQ(out.m_pLayer[1].Thick, 3);
  col.get_soil_date_down(out, -9, CutRule::Dewatering);  // below the last layer
  ASSERT_EQ(out.Layer_num, 2);
  EXPECT_FLOAT_EQ(out.m_pLayer[0].Thick, 0.0001f);
  col.get_soil_date_up(out, -4, CutRule::Dewatering);
  ASSERT_EQ(out.Layer_num, 2);
  EXPECT_FLOAT_EQ(out.m_pLayer[1].Thick, 2);
  col.get_soil_date_up(out, -2, CutRule::Dewatering);
  ASSERT_EQ(out.Layer_num, 1);
  EXPECT_FLOAT_EQ(out.m_pLayer[0].Thick, 2);
}

TEST(Settlement, AttenuatedMethodGrowsWithTheDrawdownAndStaysBelowTheUnattenuated) {
  CDewaterItem item;  // GB 50007-2011 with Rs 10 m, one 50 m layer at 20 MPa
  CDewaterCalc calc = Ready(item);
  const float s = calc.DrawdownByWells(30, 15);
  const float S = calc.SettleGB2011(30, 15, s, 10000);
  EXPECT_GT(S, 0.0f);
  EXPECT_TRUE(std::isfinite(S));
  // Without attenuation the full γw·s acts over the whole depth.
  item.m_nSettleMethod = 0;
  CDewaterCalc flat = Ready(item);
  EXPECT_LT(S, flat.CalcSettlement(30, 15, s, 10000));
  EXPECT_GT(calc.SettleGB2011(30, 15, 2 * s, 10000), S);
}

// Each cell carries its share of the 2·Rs square, a side of 2·Rs/10, even when
// the cells themselves are spread at their least size of 0.1 m.
TEST(Settlement, ACellLoadsItsShareOfTheInfluenceSquare) {
  struct Case {
    float Rs;
  } cases[] = {{0.3f}, {5.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Rs);
    CDewaterItem item;
    item.m_fRs = c.Rs;
    CDewaterCalc calc = Ready(item);
    soil_date_xy U = Column({{5.0f, 5000.0f}});
    // 1 m of drawdown at the point leaves 4 m below it; the cell's 2 m of
    // drawdown loads it with 20 kPa under its centre.
    const float S = calc.CellSettlement(U, 0, 0, 2, 0, 0, 1);
    const double half = c.Rs / 10;
    const double expected = 20.0 * 4 * 4 * CornerAverageCoefficient(half, half, 4) / 5000;
    EXPECT_NEAR(S, expected, 1e-3 * expected);
  }
}

// A point whose drawdown ends within 0.00001 of a layer boundary cuts the
// layer above it, which keeps 0.0001 m: under a very soft upper layer that
// sliver shows in the settlement.
TEST(Settlement, ADrawdownEndingAtABoundaryKeepsASliverOfTheLayerAbove) {
  CDewaterItem item;
  CDewaterCalc calc = Ready(item);
  soil_date_xy U = Column({{1.0f, 1.0f}, {4.0f, 5000.0f}});
  const float atBoundary = calc.CellSettlement(U, 0, 0, 2, 0, 0, 1.000005f);
  const float inside = calc.CellSettlement(U, 0, 0, 2, 0, 0, 1.001f);
  // 20 kPa on 0.0001 m of 1 kPa soil under the cell's centre: about 0.002 m.
  EXPECT_NEAR(atBoundary - inside, 0.002f, 0.0003f);
  EXPECT_GT(inside, 0.0f);
}

// The image of a well in a slanted recharge line is its mirror image: the
// drawdown vanishes all along the line.
TEST(Drawdown, ImageWellsOfASlantedBankHoldTheBankAtZero) {
  CDewaterItem item;
  item.m_nGuiFan = 0;
  item.m_nBoundary = 1;
  item.m_nWaterType = kConfined;
  item.m_fLineX1 = -100;
  item.m_fLineY1 = 0;
  item.m_fLineX2 = 200;
  item.m_fLineY2 = 150;  // slope 1/2 through (0, 50), every well below it
  CDewaterCalc calc = Ready(item);
  for (float x : {-20.0f, 30.0f, 90.0f}) EXPECT_NEAR(calc.DrawdownByWells(x, 50 + x / 2), 0.0f, 1e-4) << x;
  EXPECT_GT(calc.DrawdownByWells(30, 15), 0.0f);
}
