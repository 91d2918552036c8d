// Formula methods of the building-slope code: the general coefficient against
// Coulomb (and Mononobe-Okabe with the seismic angle), surcharge and cohesion,
// the second rupture plane, limited fill, rock wedges and the two-step slope.
#include <gtest/gtest.h>

#include <cmath>

#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"
#include "murus/gongshifa.h"

namespace {
constexpr double kPi = 3.14159265358979;
double Rad(double d) { return d * kPi / 180; }

// Mononobe-Okabe; alfa from the vertical, positive when the heel lies further into the fill.
double MO(double fai, double delta, double alfa, double beta, double eta) {
  const double f = Rad(fai), d = Rad(delta), a = Rad(alfa), b = Rad(beta), e = Rad(eta);
  const double r = std::sqrt(std::sin(f + d) * std::sin(f - b - e) / (std::cos(d + a + e) * std::cos(b - a)));
  return std::pow(std::cos(f - a - e), 2) / (std::cos(e) * std::pow(std::cos(a), 2) * std::cos(d + a + e) * std::pow(1 + r, 2));
}

struct Case {
  float alfa, beta, fai, delta, rou;
};
class CodeKaReducesToCoulomb : public ::testing::TestWithParam<Case> {};

TEST_P(CodeKaReducesToCoulomb, WithoutSurchargeAndCohesion) {
  const Case c = GetParam();
  CJPDTQ_TuYaLi_GongShiFa e;
  e.IniData(6, 19, c.alfa, c.beta, c.fai, c.delta, 0, 0, 25, 60, c.rou, nullptr);
  e.m_Para.m_bDiZhen = c.rou > 0;
  e.Cal_TuYaLi1(0, 0);
  // The code measures the back from the horizontal under the fill: alfa < 90 is the Coulomb wall
  // whose heel lies further into the fill than the top of its back.
  EXPECT_NEAR(e.m_Para.m_fKa, MO(c.fai, c.delta, 90 - c.alfa, c.beta, c.rou), 2e-4);
  EXPECT_EQ(e.m_bOK, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, CodeKaReducesToCoulomb,
                         ::testing::Values(Case{90, 0, 30, 0, 0}, Case{90, 0, 30, 15, 0}, Case{80, 10, 35, 17.5f, 0},
                                           Case{100, 15, 30, 10, 0}, Case{70, 20, 35, 25, 0},
                                           Case{90, 0, 30, 15, 3}));

TEST(FormulaMethod, DefaultsSurchargeCohesionAndDirection) {
  CJPDTQ_TuYaLi_GongShiFa e;
  const float E = e.Cal_TuYaLi1(0, 0);
  EXPECT_NEAR(e.m_Para.m_fKq, 1.1430, 1e-4);
  EXPECT_NEAR(e.m_Para.m_fYita, 0.1619, 1e-4);
  EXPECT_NEAR(e.m_Para.m_fKa, 0.4650, 1e-4);
  EXPECT_NEAR(E, 186.64, 0.02);
  EXPECT_NEAR(e.m_fEx1, 131.97, 0.02);
  EXPECT_NEAR(e.m_fEy1, 131.97, 0.02);
  // Without q the same formula gives Ka 0.38005: the surcharge adds 18.268 % of the thrust as a
  // rectangle (half-height lever) on the soil's triangle (third-height lever), and the diagram
  // runs from that rectangle's 5.2455 kPa at the top to 52.182 kPa at the base.
  EXPECT_NEAR(e.m_fZy1, 2.36458, 1e-3);
  ASSERT_EQ(e.m_nNum1, 2);
  EXPECT_NEAR(e.m_fP_Xia1[0], 5.2455, 2e-3);
  EXPECT_NEAR(e.m_fP_Shang1[1], 52.182, 5e-3);
  EXPECT_NEAR(e.m_fX1, 2.36458 / std::tan(Rad(70)), 1e-3);
  // No second plane for the defaults: the critical angle 45.47 is not below 90 - alfa.
  CJPDTQ_TuYaLi_GongShiFa f;
  EXPECT_NEAR(f.Cal_TuYaLi2(), E, 1e-3);
  EXPECT_EQ(f.m_bDiErPoLieMian, 0);
}

TEST(FormulaMethod, DimensionalVariantGivesTheSameThrustAndWritesNoSet) {
  // Ka is of degree one in its load terms: with K1 = γH·Kq and K2 = γH·η it is γH times the
  // ordinary Ka, so ½H·Ka is ½γH²Ka whatever q and c.
  struct Case {
    float q, c;
  } cases[] = {{0, 0}, {10, 0}, {10, 10}, {30, 5}};
  for (const Case& c : cases) {
    CJPDTQ_TuYaLi_GongShiFa e;
    e.IniData(6.5f, 19, 70, 20, 35, 25, c.q, c.c, 25, 60, 0, nullptr);
    const float E = e.Cal_TuYaLi1(0, 0);
    CJPDTQ_TuYaLi_GongShiFa g;
    g.IniData(6.5f, 19, 70, 20, 35, 25, c.q, c.c, 25, 60, 0, nullptr);
    EXPECT_NEAR(g.Cal_TuYaLi_DiJiGF(), E, 1e-3 * E) << c.q << " " << c.c;
    EXPECT_NEAR(g.m_Para.m_fKq, 19 * 6.5f * e.m_Para.m_fKq, 1e-3) << c.q;
    EXPECT_NEAR(g.m_Para.m_fYita, 2 * c.c, 1e-5) << c.c;
    EXPECT_EQ(g.m_fEa1, 0);
    EXPECT_EQ(g.m_nNum1, 0);
    EXPECT_EQ(g.m_bOK, 1);
  }
}

TEST(FormulaMethod, SecondPlaneBehindAFlatBack) {
  CJPDTQ_TuYaLi_GongShiFa e;
  e.IniData(6, 19, 40, 10, 30, 30, 0, 0, 25, 60, 0, nullptr);
  const float E = e.Cal_TuYaLi2();
  ASSERT_EQ(e.m_bDiErPoLieMian, 1);
  // The wedge slides on the second plane with the soil's own friction: Coulomb on that plane, over
  // the height at which the plane meets the slope.
  const double cr = e.m_fSita_cr;
  EXPECT_NEAR(cr, 90 - 0.5 * (30 + std::asin(std::sin(Rad(10)) / 0.5) / Rad(1) + 90 - 10), 1e-3);
  const double t90 = std::tan(Rad(90 - cr)), tb = std::tan(Rad(10));
  const double H2 = 6 + tb * t90 * 6 * (std::tan(Rad(50)) - std::tan(Rad(cr))) / (t90 + tb);
  EXPECT_NEAR(E, 0.5 * 19 * H2 * H2 * MO(30, 30, cr, 10, 0), 0.002 * E);
  EXPECT_FLOAT_EQ(E, e.m_fEa2);
  EXPECT_FLOAT_EQ(e.m_Para.m_fAlfa, 40);  // restored
  EXPECT_FLOAT_EQ(e.m_Para.m_fH, 6);
}

TEST(FormulaMethod, NegativeRadicandStopsTheCheck) {
  CJPDTQ_TuYaLi_GongShiFa e;
  e.IniData(6, 19, 90, 35, 30, 0, 0, 0, 25, 60, 0, nullptr);
  int shown = 0;
  auto old = SetMessageBoxHandler([&shown](const CString&, const CString&, UINT) {
    ++shown;
    return IDOK;
  });
  e.Cal_TuYaLi1(0, 0);
  SetMessageBoxHandler(old);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(e.m_bOK, 0);
}

// The code's Ka in double precision, as the formula stands; it is 0/0 only where
// the planes coincide, so its limit there is the mean of two nearby values.
double CodeKa(double a, double b, double f, double d, double rou, double Kq, double eta) {
  const double A1 = Kq * std::sin(a + b) * std::sin(f - b - rou) + eta * std::sin(a) * std::cos(f) * std::cos(rou);
  const double A2 = Kq * std::sin(a - d - rou) * std::sin(f + d) + eta * std::sin(a) * std::cos(f) * std::cos(rou);
  const double s = std::sin(a + b - f - d);
  return std::sin(a + b) / (std::cos(rou) * std::sin(a) * std::sin(a) * s * s) *
         (Kq * (std::sin(a + b) * std::sin(a - d - rou) + std::sin(f + d) * std::sin(f - b - rou)) +
          2 * eta * std::sin(a) * std::cos(f) * std::cos(rou) * std::cos(a + b - f - d) - 2 * std::sqrt(A1 * A2));
}

struct Coincident {
  float alfa, beta, fai, delta, q, c, rou;
};
class KaWherePlanesCoincide : public ::testing::TestWithParam<Coincident> {};

TEST_P(KaWherePlanesCoincide, IsTheLimitOfTheFormula) {
  const Coincident k = GetParam();
  for (const float off : {0.0f, 0.3f, -1.5f}) {  // at, just beside and near the guard's edge
    CJPDTQ_TuYaLi_GongShiFa e;
    e.IniData(6, 19, k.alfa + off, k.beta, k.fai, k.delta, k.q, k.c, 25, 60, k.rou, nullptr);
    e.m_Para.m_bDiZhen = k.rou > 0;
    const float E = e.Cal_TuYaLi1(0, 0);
    const double a = Rad(k.alfa + off), b = Rad(k.beta), f = Rad(k.fai), d = Rad(k.delta), r = Rad(k.rou);
    const double Kq = 1 + 2 * k.q * std::sin(a) * std::cos(b) / (19 * 6 * std::sin(a + b)), eta = 2 * k.c / (19.0 * 6);
    const double h = 1e-3, limit = 0.5 * (CodeKa(a - h, b, f, d, r, Kq, eta) + CodeKa(a + h, b, f, d, r, Kq, eta));
    ASSERT_TRUE(std::isfinite(E)) << off;
    EXPECT_NEAR(e.m_Para.m_fKa, limit, 2e-4 * limit) << "alfa offset " << off;
    EXPECT_EQ(e.m_bOK, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, KaWherePlanesCoincide,
                         ::testing::Values(Coincident{60, 0, 30, 30, 0, 0, 0}, Coincident{70, 10, 35, 45, 0, 0, 0},
                                           Coincident{65, 0, 40, 25, 15, 10, 0}, Coincident{63, 0, 30, 30, 0, 0, 3},
                                           Coincident{75, 5, 32, 48, 10, 0, 0}));

TEST(FormulaMethod, CoincidentPlanesWithoutCohesionAreCoulomb) {
  // Level ground, α = 60°, φ = δ = 30°: the formula's own terms cancel to 0/0 here.
  CJPDTQ_TuYaLi_GongShiFa e;
  e.IniData(6, 19, 60, 0, 30, 30, 0, 0, 25, 60, 0, nullptr);
  const float E = e.Cal_TuYaLi1(0, 0);
  EXPECT_NEAR(e.m_Para.m_fKa, MO(30, 30, 30, 0, 0), 1e-5);
  EXPECT_NEAR(E, 0.5 * 19 * 36 * MO(30, 30, 30, 0, 0), 1e-3);
  // The second plane behind a flat back on level ground with δ = φ = 30° lies 30° from the
  // vertical and carries the soil's friction: the same coincidence.
  CJPDTQ_TuYaLi_GongShiFa w;
  w.IniData(6, 19, 40, 0, 30, 30, 0, 0, 25, 60, 0, nullptr);
  const float E2 = w.Cal_TuYaLi2();
  ASSERT_EQ(w.m_bDiErPoLieMian, 1);
  EXPECT_NEAR(w.m_fSita_cr, 30, 1e-3);
  EXPECT_NEAR(E2, E, 1e-3 * E);
}

TEST(RockPressure, LimitedFillStructuralPlaneAndCrack) {
  CJPDTQ_TuYaLi_GongShiFa l;
  EXPECT_NEAR(l.Cal_TuYaLi_Ltd(0), 216.47, 0.05);
  EXPECT_NEAR(l.m_Para.m_fKa, 0.5393, 1e-4);
  CJPDTQ_YanShiYaLi r;
  EXPECT_NEAR(r.Cal_JGM(0), 127.54, 0.05);
  EXPECT_NEAR(r.m_Para.m_fKa, 0.3178, 1e-4);
  CJPDTQ_YanShiYaLi t;
  EXPECT_FLOAT_EQ(t.Cal_LaLieXi(0), 1e-7f);
  EXPECT_FLOAT_EQ(t.m_fEy1, 0);
  // Crack: G tan(theta - phi) - c L cos(phi) / cos(theta - phi).
  t.IniData(60, 5, 30, 200, 2, 6, 22);
  EXPECT_NEAR(t.Cal_LaLieXi(0), 200 * std::tan(Rad(30)) - 5 * 2 * std::cos(Rad(30)) / std::cos(Rad(30)), 1e-3);
}

TEST(RockPressure, WaterLevelsBreakTheDiagram) {
  CJPDTQ_TuYaLi_GongShiFa e;
  e.m_bJinShui = 1, e.m_fShuiWei_Nei = -2, e.m_fShuiWei_Wai = -4;
  e.Cal_TuYaLi1(0, 0);
  ASSERT_EQ(e.m_nNum1, 4);
  EXPECT_FLOAT_EQ(e.m_fY1[1], -2);
  EXPECT_FLOAT_EQ(e.m_fP_Shang1[1], e.m_fP_Xia1[1]);
  e.m_fShuiWei_Nei = 1, e.m_fShuiWei_Wai = -10;
  e.Cal_TuYaLi1(0, 0);
  EXPECT_EQ(e.m_nNum1, 2);
}

TEST(TwoStepSlope, CoefficientAndItsFailure) {
  const float Ka = Cal_Ka_ErJieZhiPo(60, 30, 1, 0.5f, 8, 0);
  EXPECT_NEAR(Ka, 0.2612, 1e-4);
  EXPECT_NEAR(0.5 * 19 * 64 * Ka, 158.79, 0.02);
  ClearMessageLog();
  EXPECT_LT(Cal_Ka_ErJieZhiPo(25, 30, 1, 0.5f, 8, 0), 0);
  EXPECT_FALSE(MessageLog().empty());
}
}  // namespace
