// The levee formulas on the default cross-section (b 6, h 20, slopes 1:3 and
// 1:2, k 0.15, levels 18 and 2): every foundation and drainage case, the wall
// types, gradients, two-layer heads and the rising and falling water, against
// values worked out by hand from the code's formulas; and the inputs the
// calculation refuses instead of repairing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "drawkit3d/messages.h"
#include "levee/LeveeItem.h"
#include "suite/test_support.h"

namespace {

constexpr float kNo = std::numeric_limits<float>::quiet_NaN();

void Near(float expected, float actual, float tol, const char* what) {
  if (!std::isnan(expected)) {
    EXPECT_NEAR(actual, expected, tol) << what;
  }
}

struct SteadyCase {
  const char* name;
  int wall, foundation, drainage;
  float H2;
  float L, dL, h0, q, q2, x0, ja, jb;
};

// Tolerances follow the hand values' last printed digit.
const SteadyCase kSteady[] = {
    {"no drainage", 0, 0, 0, 2.0f, 52.0f, 7.714f, 7.586f, 0.449f, kNo, 90.828f, 0.0f, 36.828f},
    {"no drainage, dry land side", 0, 0, 0, 0.0f, 52.0f, 7.714f, 7.486f, 0.449f, kNo, kNo, 0.0f, kNo},
    // The pad case is the basic parabola y0 = sqrt(H1² + d²) − d with d = L + ΔL.
    {"pad", 0, 0, 1, 2.0f, 37.0f, 7.714f, 3.487f, 0.523f, kNo, 91.0f, -37.0f, 1.744f},
    {"prism", 0, 0, 2, 2.0f, 27.0f, 7.714f, 5.258f, 0.640f, kNo, 81.0f, -27.0f, 2.769f},
    {"permeable, no drainage", 0, 1, 0, 2.0f, 52.0f, 7.714f, 4.282f, 0.7408f, 0.7298f, kNo, 0.0f, 43.436f},
    {"permeable, pad", 0, 1, 1, 2.0f, 37.0f, 7.714f, 0.7027f, 0.9039f, 0.9228f, 91.0f, -37.0f, 1.563f},
    {"permeable, prism", 0, 1, 2, 2.0f, 27.0f, 7.714f, 2.834f, 1.0189f, 1.0571f, 81.0f, -27.0f, 1.864f},
    // b' = b − d + d·k/kc = 41 for both walls of mean thickness 2.5 and k 0.01.
    {"core wall", 1, 0, 0, 2.0f, 87.0f, 7.714f, 4.642f, 0.2655f, kNo, 96.717f, 0.0f, kNo},
    {"sloping wall", 2, 0, 0, 2.0f, 87.0f, 7.714f, 4.642f, 0.2655f, kNo, 96.717f, 0.0f, kNo},
};

TEST(LeveeSteady, EveryFoundationAndDrainageCase) {
  for (const SteadyCase& c : kSteady) {
    SCOPED_TRACE(c.name);
    CPorflowData_GongShi d;
    d.m_nTuDiType = c.wall, d.m_nDiJiType = c.foundation, d.m_nPaiShui = c.drainage, d.m_fXiaYou_H = c.H2;
    ASSERT_EQ(d.JiSuan_YiBan(), 1);
    Near(c.L, d.m_fL, 1e-3f, "L");
    Near(c.dL, d.m_fDeltaL, 1e-3f, "dL");
    Near(c.h0, d.m_fXiaYou_h0, 1.5e-3f, "h0");
    Near(c.q, d.m_fQ, 1e-3f, "q");
    Near(c.q2, d.m_fQ2, 1e-3f, "q'");
    Near(c.x0, d.m_fJinRun_X0, 2e-3f, "x0");
    Near(c.ja, d.m_fJinRun_A, 2e-3f, "start");
    Near(c.jb, d.m_fJinRun_B, 2e-3f, "end");
    EXPECT_FLOAT_EQ(d.m_fTuDi_B, 106.0f);
  }
}

// The E.2.1 exit height balances the two halves of the flow: the discharge
// through the body equals the Dupuit flow into the downstream wedge.
TEST(LeveeSteady, TheExitHeightSolvesItsEquation) {
  CPorflowData_GongShi d;
  ASSERT_EQ(d.JiSuan_YiBan(), 1);
  EXPECT_LT(std::fabs(d.Fun_E21(d.m_fXiaYou_h0 - 1e-3)), std::fabs(d.Fun_E21(d.m_fXiaYou_h0 - 0.05)));
  EXPECT_LT(d.Fun_E21(d.m_fXiaYou_h0 - 0.01) * d.Fun_E21(d.m_fXiaYou_h0 + 0.01), 0.0);
  // The line starts at the water's edge on the upstream slope.
  EXPECT_NEAR(d.m_fJinRun_X0 - d.m_fJinRun_B, d.m_fShangYou_m * d.m_fShangYou_H, 1e-3f);
}

TEST(LeveeSteady, ThePrismEndsAtTheNearerOfLevelAndFace) {
  CPorflowData_GongShi d;
  d.m_nPaiShui = 2;
  ASSERT_EQ(d.JiSuan_YiBan(), 1);
  const float h0 = d.m_fXiaYou_h0, q = d.m_fQ, k = d.m_fTuDi_k, m3 = d.m_fLengTi_m;
  const float face = m3 * m3 * (std::sqrt(h0 * h0 / (m3 * m3) + (q / k) * (q / k)) - q / k);
  EXPECT_NEAR(face, 3.112f, 2e-3f);
  EXPECT_LT(d.m_fJinRun_B, face);
  // Whatever the face's slope, the end is the nearer of the two: a face
  // leaning back (m3 −0.5) is met by the same formula, a vertical one at 0.
  for (float slope : {-0.5f, 0.0f, 0.25f}) {
    SCOPED_TRACE(slope);
    d.m_fLengTi_m = slope;
    ASSERT_EQ(d.JiSuan_YiBan(), 1);
    const double H = d.m_fXiaYou_h0, Q = d.m_fQ, s2 = static_cast<double>(slope) * slope;
    const double atFace = slope != 0.0f ? s2 * (std::sqrt(H * H / s2 + (Q / k) * (Q / k)) - Q / k) : 0.0;
    const double atLevel = (H * H - 4.0) * k / (2.0 * Q);
    EXPECT_NEAR(d.m_fJinRun_B, std::min(atFace, atLevel), 1e-4);
  }
}

TEST(LeveeSteady, CoreCrossingsLieOnTheWallFaces) {
  CPorflowData_GongShi d;
  d.m_nTuDiType = 1;
  ASSERT_EQ(d.JiSuan_YiBan(), 1);
  // x' runs to the water side from the exit point; the water-side face spans
  // world x 60.5..61, the land-side face 63..63.5.
  const float waterX = d.m_fJinRun_X0 - d.m_fXinQiang_XA, landX = d.m_fJinRun_X0 - d.m_fXinQiang_XB;
  EXPECT_GE(waterX, 60.5f - 1e-3f);
  EXPECT_LE(waterX, 61.0f + 1e-3f);
  EXPECT_GE(landX, 63.0f - 1e-3f);
  EXPECT_LE(landX, 63.5f + 1e-3f);
  // Downstream of the core the line is the plain parabola through the exit point.
  const float y = std::sqrt(d.m_fXiaYou_h0 * d.m_fXiaYou_h0 + 2.0f * d.m_fQ / d.m_fTuDi_k * d.m_fXinQiang_XB);
  EXPECT_NEAR(y, (63.5f - landX) * 40.0f, 0.05f);  // the face rises 20 m over 0.5 m
}

// The formulas are evaluated in double precision and only their stored
// values rounded to single precision: the discharge, the bottom width and the
// rise time read back exactly as the double expression of the stored inputs,
// on inputs where single-precision evaluation lands on another float.
TEST(LeveeSteady, ExpressionsAreEvaluatedInDoublePrecision) {
  struct Case {
    float h, b, m1, m2, k, H1, H2;
  };
  const Case cases[] = {
      {20.0f, 6.0f, 3.0f, 2.0f, 0.15f, 18.0f, 2.0f},
      {13.7f, 5.3f, 2.7f, 2.3f, 0.137f, 11.9f, 1.3f},
      {9.1f, 3.3f, 3.3f, 2.9f, 0.071f, 8.3f, 0.7f},
  };
  int singleDiffers = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    CPorflowData_GongShi d;
    d.m_fTuDi_h = c.h, d.m_fTuDi_b = c.b, d.m_fShangYou_m = c.m1, d.m_fXiaYou_m = c.m2, d.m_fTuDi_k = c.k;
    d.m_fShangYou_H = c.H1, d.m_fXiaYou_H = c.H2;
    ASSERT_EQ(d.JiSuan_YiBan(), 1);
    const double k = c.k, H1 = c.H1, m2 = c.m2, h0 = d.m_fXiaYou_h0;
    const float L1 = d.m_fL + d.m_fDeltaL;
    EXPECT_EQ(d.m_fQ, static_cast<float>(k * (H1 * H1 - h0 * h0) / (2.0 * (L1 - m2 * h0))));
    EXPECT_EQ(d.m_fTuDi_B, static_cast<float>((static_cast<double>(c.m1) + m2) * c.h + c.b));
    const float hf = d.m_fXiaYou_h0;
    if (c.k * (c.H1 * c.H1 - hf * hf) / (2.0f * (L1 - c.m2 * hf)) != d.m_fQ) ++singleDiffers;
    if ((c.m1 + c.m2) * c.h + c.b != d.m_fTuDi_B) ++singleDiffers;
    CPorflowData_GongShi::Rise r;
    ASSERT_EQ(d.Calc_E4(r), 1);
    const double w = static_cast<double>(c.m1) + m2 + static_cast<double>(r.bH) / H1;
    EXPECT_EQ(r.t1, static_cast<float>(r.n0 * H1 * w * w / (4.0 * k)));
    const float wf = c.m1 + c.m2 + r.bH / c.H1;
    if (r.n0 * c.H1 * wf * wf / (4.0f * c.k) != r.t1) ++singleDiffers;
  }
  EXPECT_GT(singleDiffers, 0) << "the cases do not tell the two evaluations apart";
}

struct TableCase {
  float arg, value;
};

TEST(LeveeTables, PrismCoefficientAndReductionInterpolate) {
  const TableCase a0[] = {{-1.0f, 1.347f}, {0.0f, 1.347f}, {0.25f, 1.2975f}, {3.0f, 1.085f},
                          {4.0f, 1.085f - 0.085f / 97.0f}, {100.0f, 1.0f}, {500.0f, 1.0f}};
  for (const TableCase& c : a0) EXPECT_NEAR(CPorflowData_GongShi::GetA0(c.arg), c.value, 1e-5f) << c.arg;
  const TableCase phi[] = {{-0.5f, 1.0f}, {0.0f, 1.0f}, {0.05f, 0.88f}, {0.45f, 0.225f}, {1.25f, 0.005f},
                           {1.3f, 0.0f}, {4.0f, 0.0f}};
  for (const TableCase& c : phi) EXPECT_NEAR(CPorflowData_GongShi::GetPhi(c.arg), c.value, 1e-5f) << c.arg;
}

TEST(LeveeGradients, ImpermeableFoundationFaces) {
  CPorflowData_GongShi d;
  ASSERT_EQ(d.JiSuan_YiBan(), 1);
  const TableCase ab[] = {{2.559f, 0.5205f}, {d.m_fXiaYou_h0, 0.4472f}};
  for (const TableCase& c : ab) EXPECT_NEAR(d.GradE21_AB(c.arg), c.value, 1e-3f) << c.arg;
  const TableCase bc[] = {{0.0f, 0.0f}, {1.0f, 0.1095f}, {2.0f, 0.5732f}};
  for (const TableCase& c : bc) EXPECT_NEAR(d.GradE21_BC(c.arg), c.value, 1e-3f) << c.arg;
  EXPECT_NEAR(d.GradE21_ExitDry(), 0.4472f, 1e-4f);
  EXPECT_NEAR(d.GradE21_ToeDry(), 0.5f, 1e-6f);
}

TEST(LeveeTwoLayers, EqualThicknessLandSideUnlimited) {
  CPorflowData_GongShi d;
  d.m_nJiSuanMuBiao = 1;
  LeveeTwoLayer r;
  ASSERT_EQ(d.Calc_E71(r), 1);
  EXPECT_NEAR(r.A, 0.0236f, 1e-4f);
  EXPECT_NEAR(d.HeadE71_Under(r, 0.0f), 4.382f, 2e-3f);
  EXPECT_NEAR(d.HeadE71_Under(r, 106.0f), 15.332f, 2e-3f);
  EXPECT_NEAR(d.HeadE71_Land(r, 106.0f), 0.360f, 2e-3f);
}

// A tight cover leaks nothing: under an unlimited land side the strong layer
// then carries the upstream level everywhere (A = 0), while the limited case,
// which divides by A, still refuses it.
TEST(LeveeTwoLayers, ATightCoverKeepsTheUpstreamHead) {
  CPorflowData_GongShi d;
  d.m_fRuoTouShui_k = 0.0f;
  LeveeTwoLayer r;
  ASSERT_EQ(d.Calc_E71(r), 1);
  EXPECT_EQ(r.A, 0.0f);
  for (float x : {0.0f, 53.0f, 106.0f}) {
    EXPECT_FLOAT_EQ(d.HeadE71_Under(r, x), 18.0f) << x;
    EXPECT_FLOAT_EQ(d.HeadE71_Land(r, x), 18.0f) << x;
  }
  suite_test::TempDir dir{"levee_tight_cover"};
  d.m_nJiSuanMuBiao = 1;
  EXPECT_EQ(d.Calculate(dir.Folder().c_str(), "&GJQ_0001"), 1);
  d.m_nShuangCengType = 1;
  ClearMessageLog();
  EXPECT_EQ(d.Calc_E72(r), 0);
  d.m_fRuoTouShui_k = -0.01f, d.m_nShuangCengType = 0;
  EXPECT_EQ(d.Calc_E71(r), 0);
  ClearMessageLog();
}

TEST(LeveeTwoLayers, EqualThicknessLandSideLimited) {
  CPorflowData_GongShi d;
  d.m_nShuangCengType = 1;
  LeveeTwoLayer r;
  ASSERT_EQ(d.Calc_E72(r), 1);
  EXPECT_NEAR(r.g, 0.0312f, 1e-4f);
  EXPECT_NEAR(r.dPrime, 1.323f, 2e-3f);
  EXPECT_NEAR(r.zeta, 13.689f, 2e-3f);
  EXPECT_NEAR(d.HeadE72_AB(r, 0.0f), 5.725f, 2e-3f);
  EXPECT_NEAR(r.delta0, 1.410f, 2e-3f);
  // At the end of the weak layer the cover's head less the full reduction.
  EXPECT_NEAR(d.HeadE72_BC(r, 0.0f), 2.0f + 1.0f * 1.323f / (r.zeta + 1.323f) - r.delta0, 1e-3f);
  // Both sections meet at B: AB at its far end and BC at x' = ζ give the cover's head band.
  EXPECT_NEAR(d.HeadE72_AB(r, 50.0f - r.zeta), 3.0f, 1e-3f);
}

// Only a factor 0.441·A·T above 1 ends the limited case; at exactly 1 the
// length d' is infinite and its hyperbolic tangent 1, the limit of the heads
// of a factor just below it.
TEST(LeveeTwoLayers, AFactorOfExactlyOneStillGivesHeads) {
  auto item = [](float k1) {
    CPorflowData_GongShi d;
    d.m_nShuangCengType = 1;
    d.m_fQiangTouShui_T = 1.0f, d.m_fQiangTouShui_k = 1.0f, d.m_fRuoTouShui_t = 1.0f;
    d.m_fXiaYou_H = 0.5f;
    d.m_fRuoTouShui_k = k1;
    return d;
  };
  const float k1 = 5.14188957f;  // A = 2.2675736, 0.441·A rounds to 1 exactly
  CPorflowData_GongShi d = item(k1), below = item(5.1f);
  LeveeTwoLayer r, rb;
  ASSERT_EQ(d.Calc_E72(r), 1);
  ASSERT_EQ(r.g, 1.0f);
  EXPECT_TRUE(std::isinf(r.dPrime));
  ASSERT_EQ(below.Calc_E72(rb), 1);
  ASSERT_LT(rb.g, 1.0f);
  EXPECT_TRUE(std::isfinite(d.HeadE72_AB(r, 0.0f)));
  EXPECT_NEAR(d.HeadE72_AB(r, 0.0f), below.HeadE72_AB(rb, 0.0f), 0.05f);
  EXPECT_NEAR(r.zeta, rb.zeta, 0.05f);
  // Just above 1 the case ends.
  CPorflowData_GongShi above = item(5.2f);
  EXPECT_EQ(above.Calc_E72(r), -1);
}

TEST(LeveeTwoLayers, UnequalThicknessSegments) {
  CPorflowData_GongShi d;
  d.m_nShuangCengType = 2;
  LeveeTwoLayer r;
  ASSERT_EQ(d.Calc_E73(r), 1);
  ASSERT_EQ(r.water.size(), 3u);
  ASSERT_EQ(r.land.size(), 2u);
  const float water[] = {3.317f, 6.199f, 9.052f};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(r.water[i].S, water[i], 2e-3f) << i;
  EXPECT_NEAR(r.land[0].S, 2.317f, 2e-3f);
  EXPECT_NEAR(r.land[1].S, 4.2985f, 2e-3f);
  EXPECT_FLOAT_EQ(r.Xe, 3.0f);  // the land-side lengths end before the equivalent length
  EXPECT_NEAR(d.HeadE73(r, 0.0f), 0.5763f, 2e-4f);
}

TEST(LeveeUnsteady, RisingWaterFront) {
  CPorflowData_GongShi d;
  d.m_nJiSuanMuBiao = 2;
  CPorflowData_GongShi::Rise r;
  ASSERT_EQ(d.Calc_E4(r), 1);
  EXPECT_NEAR(r.n0, 0.18f, 1e-6f);
  EXPECT_NEAR(r.bH, 16.0f, 1e-5f);
  EXPECT_NEAR(r.t1, 187.27f, 0.01f);
  EXPECT_NEAR(d.FrontE4(r, d.m_fHongShui_T), 24.495f, 1e-3f);
  // By its definition t1 is when the front reaches the land-side toe.
  EXPECT_NEAR(d.FrontE4(r, r.t1), 106.0f, 0.01f);
}

TEST(LeveeUnsteady, FallingWaterLines) {
  CPorflowData_GongShi d;
  d.m_nJiSuanMuBiao = 3;
  CPorflowData_GongShi::Fall f;
  ASSERT_EQ(d.Calc_E6(f), 1);
  EXPECT_NEAR(f.r, 0.3333f, 1e-4f);
  EXPECT_NEAR(f.Td, 5.3333f, 1e-4f);
  ASSERT_TRUE(f.lines);
  const float tops[] = {17.246f, 16.492f, 15.739f, 14.985f, 14.231f};
  const float he[] = {13.005f, 10.981f, 9.490f, 8.287f, 7.278f};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(f.line[i].top, tops[i], 2e-3f) << i;
    EXPECT_NEAR(f.line[i].he, he[i], 2e-3f) << i;
    // Each line leaves the slope at its exit point and tops out at m1·H1.
    EXPECT_NEAR(d.FallLineY(f.line[i], 3.0f * f.line[i].he), f.line[i].he, 2e-3f);
    EXPECT_NEAR(d.FallLineY(f.line[i], 54.0f), f.line[i].top, 1e-3f);
  }
  // Outside 0.1 < k/(μV) ≤ 60 the clause asks for no line.
  d.m_fShangYou_V = 10.0f;
  ASSERT_EQ(d.Calc_E6(f), 1);
  EXPECT_FALSE(f.lines);
}

// Water falling to the levee base is a real state: the exit heights still
// solve their equation between the base and the line's top. Only a level below
// the base or not below the upstream level is refused.
TEST(LeveeUnsteady, FallingToTheBaseStillGivesFiveLines) {
  CPorflowData_GongShi d;
  d.m_nJiSuanMuBiao = 3;
  d.m_fShangYou_Hmin = 0.0f;
  CPorflowData_GongShi::Fall f;
  ASSERT_EQ(d.Calc_E6(f), 1);
  EXPECT_NEAR(f.Td, 6.0f, 1e-5f);
  ASSERT_TRUE(f.lines);
  for (int i = 0; i < 5; ++i) {
    const LeveeFallLine& l = f.line[i];
    EXPECT_GT(l.he, 0.0f) << i;
    EXPECT_LT(l.he, l.top) << i;
    EXPECT_NEAR(d.Fun_He(l.he, l.top), 0.0, 1e-3) << i;
  }
  for (float Hmin : {-0.5f, 18.0f, 20.0f}) {
    SCOPED_TRACE(Hmin);
    d.m_fShangYou_Hmin = Hmin;
    EXPECT_EQ(d.Calc_E6(f), 0);
  }
}

// ---- what the calculation refuses ------------------------------------------

struct Refusal {
  const char* name;
  std::function<void(CPorflowData_GongShi&)> set;
  const char* message;
};

bool Logged(const char* text) {
  for (const JsMessage& m : MessageLog())
    if (std::string(m.text).find(text) != std::string::npos) return true;
  return false;
}

// A zero divisor used to be replaced by a made-up value that was then saved
// with the item; now the calculation stops, says why, and the item keeps
// exactly what was typed and its previous results.
TEST(LeveeRefusals, UnusableInputsStopTheCalculationAndKeepTheItem) {
  const Refusal cases[] = {
      {"upstream slope -0.5", [](auto& d) { d.m_fShangYou_m = -0.5f; }, "m_fShangYou_m+1.0f为零"},
      {"downstream level above upstream", [](auto& d) { d.m_fShangYou_H = 2.0f, d.m_fXiaYou_H = 5.0f; },
       "下游水位不低于上游水位"},
      // Geometry no levee has is named with the range its field must lie in.
      {"water over the crest", [](auto& d) { d.m_fShangYou_H = 25.0f; }, "“上游水位(H1)(m)”的值 25 超出允许范围 [0, 20]"},
      {"permeable foundation, water over the crest", [](auto& d) { d.m_nDiJiType = 1, d.m_fShangYou_H = 30.0f; },
       "“上游水位(H1)(m)”的值 30"},
      {"pad, water over the crest", [](auto& d) { d.m_nPaiShui = 1, d.m_fShangYou_H = 25.0f; }, "“上游水位(H1)(m)”"},
      {"prism, water over the crest", [](auto& d) { d.m_nPaiShui = 2, d.m_fShangYou_H = 25.0f; }, "“上游水位(H1)(m)”"},
      // The base is 106 m wide and the water's edge 54 m from the upstream toe.
      {"pad longer than the base", [](auto& d) { d.m_nPaiShui = 1, d.m_fRuDian_L0 = 200.0f; },
       "“排水褥垫长度(L0)(m)”的值 200 超出允许范围 (0, 52)"},
      {"pad reaching the water's edge", [](auto& d) { d.m_nDiJiType = 1, d.m_nPaiShui = 1, d.m_fRuDian_L0 = 52.0f; },
       "“排水褥垫长度(L0)(m)”"},
      {"tailwater over the prism", [](auto& d) { d.m_nPaiShui = 2, d.m_fXiaYou_H = 6.0f; },
       "“下游水位(H2)(m)”的值 6 超出允许范围 [0, 5]"},
      {"prism above the crest", [](auto& d) { d.m_nDiJiType = 1, d.m_nPaiShui = 2, d.m_fLengTi_h = 21.0f; },
       "“排水棱体高度(m)”"},
      {"no levee body", [](auto& d) { d.m_nPaiShui = 2, d.m_fTuDi_k = 0.0f; }, "结果无效"},
      // A choice outside its list (from a file) has no case to run.
      {"levee type outside its list", [](auto& d) { d.m_nTuDiType = 3; }, "“土堤型式”的值 3 超出允许范围 [0, 2]"},
      {"foundation outside its list", [](auto& d) { d.m_nDiJiType = 2; }, "“堤基型式”的值 2 超出允许范围 [0, 1]"},
      {"drainage outside its list", [](auto& d) { d.m_nPaiShui = -1; }, "“下游排水条件”的值 -1"},
  };
  suite_test::TempDir dir{"levee_refuse"};
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    ClearMessageLog();
    CPorflowData_GongShi d;
    ASSERT_EQ(d.JiSuan_YiBan(), 1);  // results of an earlier calculation
    c.set(d);
    const CPorflowData_GongShi before = d;
    ASSERT_EQ(d.SaveData(dir.File("before.dat")), 1);
    EXPECT_EQ(d.JiSuan_YiBan(), 0);
    EXPECT_TRUE(Logged(c.message));
    ASSERT_EQ(d.SaveData(dir.File("after.dat")), 1);
    EXPECT_EQ(suite_test::ReadFile(dir.File("after.dat")), suite_test::ReadFile(dir.File("before.dat")));
    EXPECT_EQ(d.m_fXiaYou_h0, before.m_fXiaYou_h0);
    EXPECT_EQ(d.m_fQ, before.m_fQ);
    EXPECT_EQ(d.m_fL, before.m_fL);
  }
}

// A wall without permeability is calculated as one of 0.001 m/d, with the
// message, on every foundation and drainage; the object calculated holds the
// stand-in (the saved item keeps what was typed: see the book tests).
TEST(LeveeStandIns, AWallWithoutPermeabilityIsTakenAsOneThousandth) {
  struct Case {
    int wall, foundation, drainage;
    float kc;
    const char* message;
  };
  const Case cases[] = {
      {1, 0, 0, 0.0f, "心墙的渗透系数为零"},        {1, 1, 1, 0.0f, "心墙的渗透系数为零"},
      {1, 0, 2, 5e-8f, "心墙的渗透系数为零"},       {2, 0, 0, 0.0f, "斜墙的渗透系数为零"},
      {2, 1, 2, -5e-8f, "斜墙的渗透系数为零"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wall << "/" << c.foundation << "/" << c.drainage);
    CPorflowData_GongShi d, ref;
    for (CPorflowData_GongShi* x : {&d, &ref}) x->m_nTuDiType = c.wall, x->m_nDiJiType = c.foundation, x->m_nPaiShui = c.drainage;
    (c.wall == 1 ? d.m_fXinQiang_k : d.m_fXieQiang_k) = c.kc;
    (c.wall == 1 ? ref.m_fXinQiang_k : ref.m_fXieQiang_k) = 0.001f;
    ClearMessageLog();
    ASSERT_EQ(ref.JiSuan_YiBan(), 1);
    EXPECT_FALSE(Logged(c.message));
    ASSERT_EQ(d.JiSuan_YiBan(), 1);
    EXPECT_TRUE(Logged(c.message));
    EXPECT_FLOAT_EQ(c.wall == 1 ? d.m_fXinQiang_k : d.m_fXieQiang_k, 0.001f);
    // b' = b − d + d·k/0.001 = 6 − 2.5 + 375 for the 2.5 m thick wall.
    EXPECT_NEAR(c.wall == 1 ? d.m_fXinQiang_bd : d.m_fXieQiang_bd, 378.5f, 1e-3f);
    EXPECT_EQ(d.m_fXiaYou_h0, ref.m_fXiaYou_h0);
    EXPECT_EQ(d.m_fQ, ref.m_fQ);
    EXPECT_EQ(d.m_fJinRun_A, ref.m_fJinRun_A);
    EXPECT_EQ(d.m_fJinRun_B, ref.m_fJinRun_B);
  }
  ClearMessageLog();
}

// The unlimited land side takes a strong layer of 0.2 m/d for one below
// 0.00001 m/d, with a message; the limited case still refuses it.
TEST(LeveeStandIns, AStrongLayerWithoutPermeabilityUnderAnUnlimitedLandSide) {
  for (float k : {0.0f, 0.000005f, -1.0f}) {
    SCOPED_TRACE(k);
    CPorflowData_GongShi d, ref;
    d.m_fQiangTouShui_k = k, ref.m_fQiangTouShui_k = 0.2f;
    LeveeTwoLayer r, rr;
    ClearMessageLog();
    ASSERT_EQ(d.Calc_E71(r), 1);
    ASSERT_EQ(ref.Calc_E71(rr), 1);
    EXPECT_TRUE(Logged("强透水层渗透系数为零"));
    EXPECT_FLOAT_EQ(d.m_fQiangTouShui_k, 0.2f);
    // A = √(0.01/(3·0.2·3)) = 0.0745
    EXPECT_NEAR(r.A, 0.07454f, 1e-4f);
    EXPECT_EQ(d.HeadE71_Under(r, 0.0f), ref.HeadE71_Under(rr, 0.0f));
  }
  ClearMessageLog();
}

// A prism on a permeable foundation takes a dry land side for a level of
// 0.00001 m or less, one below the base included; the object calculated holds
// the dry level (the saved item keeps the level typed: see the book tests).
TEST(LeveeRefusals, ADryPrismCalculatesWithADryLandSide) {
  CPorflowData_GongShi dry;
  dry.m_nDiJiType = 1, dry.m_nPaiShui = 2, dry.m_fXiaYou_H = 0.0f;
  ASSERT_EQ(dry.JiSuan_YiBan(), 1);
  for (float H2 : {0.000005f, -1.5f}) {
    SCOPED_TRACE(H2);
    CPorflowData_GongShi d;
    d.m_nDiJiType = 1, d.m_nPaiShui = 2, d.m_fXiaYou_H = H2;
    ASSERT_EQ(d.JiSuan_YiBan(), 1);
    EXPECT_FLOAT_EQ(d.m_fXiaYou_H, 0.0f);
    EXPECT_NEAR(d.m_fXiaYou_h0, 0.44f * d.m_fQ * 3.0f / (3.0f * 0.5f + 0.44f * 0.15f), 1e-5f);
    // The end is where the line reaches the dry base.
    const float T = 4.0f, k0 = 0.5f, k = 0.15f, h0 = d.m_fXiaYou_h0;
    EXPECT_NEAR(d.m_fJinRun_B, -(0.5f * k * (0.0f - h0 * h0) / d.m_fQ2 + (0.0f - h0) * T * k0 / d.m_fQ2), 1e-4f);
    EXPECT_EQ(d.m_fXiaYou_h0, dry.m_fXiaYou_h0);
    EXPECT_EQ(d.m_fQ, dry.m_fQ);
    EXPECT_EQ(d.m_fJinRun_B, dry.m_fJinRun_B);
  }
  // Without the foundation's term the prism has no such reading of the level.
  CPorflowData_GongShi tight;
  tight.m_nPaiShui = 2, tight.m_fXiaYou_H = -1.5f;
  EXPECT_EQ(tight.JiSuan_YiBan(), 0);
}

// Levels of a few thousand metres: single-precision bounds can no longer come
// within 0.0001 m of each other, and the bisection used to halve for ever.
TEST(LeveeRefusals, DeepLevelsStillFinishTheBisection) {
  CPorflowData_GongShi d;
  d.m_fTuDi_h = 3000.0f, d.m_fShangYou_H = 2700.0f, d.m_fXiaYou_H = 300.0f;
  ASSERT_EQ(d.JiSuan_YiBan(), 1);
  EXPECT_GT(d.m_fXiaYou_h0, 300.0f);
  EXPECT_LT(d.m_fXiaYou_h0, 2700.0f);
  EXPECT_LT(d.Fun_E21(d.m_fXiaYou_h0 - 0.01) * d.Fun_E21(d.m_fXiaYou_h0 + 0.01), 0.0);
}

TEST(LeveeRefusals, TwoLayerAndUnsteadyDivisors) {
  {  // 0.441·A·T at 1: d' is the logarithm of 2/0, whose tangent still gives finite heads.
    CPorflowData_GongShi d;
    d.m_nShuangCengType = 1;
    float k1 = 1.0f / (0.441f * 0.441f * 3.0f * 3.0f) * 3.0f * 2.0f * 3.0f;
    LeveeTwoLayer r;
    while (0.441f * std::sqrt(k1 / (3.0f * 2.0f * 3.0f)) * 3.0f < 1.0f) k1 = std::nextafter(k1, 100.0f);
    d.m_fRuoTouShui_k = k1;
    ASSERT_EQ(d.Calc_E72(r), 1);
    EXPECT_EQ(r.g, 1.0f);
    EXPECT_TRUE(std::isfinite(r.zeta));
    EXPECT_TRUE(std::isfinite(d.HeadE72_AB(r, 0.0f)));
    EXPECT_TRUE(std::isfinite(d.HeadE72_BC(r, 0.0f)));
    d.m_fRuoTouShui_k = std::nextafter(std::nextafter(k1, 100.0f), 100.0f);
    EXPECT_EQ(d.Calc_E72(r), -1);  // above 1 the case ends
    d.m_fRuoTouShui_k = 0.01f;
    d.m_fQiangTouShui_k = 0.0f;
    ClearMessageLog();
    EXPECT_EQ(d.Calc_E72(r), 0);  // the strong layer's k guarded in every case, not only the first
    EXPECT_TRUE(Logged("强透水层渗透系数为零"));
    EXPECT_FLOAT_EQ(d.m_fQiangTouShui_k, 0.0f);
  }
  {  // A cover segment without thickness.
    CPorflowData_GongShi d;
    d.m_BeiShuiSeg[1].m_fT = 0.0f;
    LeveeTwoLayer r;
    ClearMessageLog();
    EXPECT_EQ(d.Calc_E73(r), 0);
    EXPECT_TRUE(Logged("等效长度"));
  }
  {  // No fall speed.
    CPorflowData_GongShi d;
    d.m_fShangYou_V = 0.0f;
    CPorflowData_GongShi::Fall f;
    EXPECT_EQ(d.Calc_E6(f), 0);
  }
  {  // Fully saturated soil has no room for the rising front.
    CPorflowData_GongShi d;
    d.m_fTuDi_Sw = 1.0f;
    CPorflowData_GongShi::Rise r;
    EXPECT_EQ(d.Calc_E4(r), 0);
  }
}

}  // namespace
