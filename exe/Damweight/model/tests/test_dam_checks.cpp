// The checks of both editions on a triangular dam whose results are known
// by hand, the verdicts at their limits, and the default dam end to end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "dam_book_checks.h"
#include "dam_data.h"
#include "dam_test_support.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"
#include "mfc/msgbox.h"
#include "suite/book_text.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"
#include "suite/recording_rtf.h"

namespace {

// H 40, vertical upstream face, downstream slope 0.75, no crest: self weight
// 14400 kN, pool at the crest 8000 kN, moment at the base centroid -34666.7.
template <class Data>
Data Triangle(float m1 = 0.0f, float m2 = -0.75f) {
  Data d;
  d.m_fCrestElev = 40;
  d.m_fDamHeight = 40;
  d.m_fCrestWidth = 0;
  d.m_arrLayers = {CDamLayer(40, m1, m2)};
  for (int c = 0; c < 4; ++c) {
    d.m_fWaterLevel[c][0] = 40;
    d.m_fWaterLevel[c][1] = 0;
    d.m_fWaterGamma[c] = 10;
  }
  d.m_fConcreteGamma = 24;
  d.m_bSilt = d.m_bWave = 0;
  d.m_bFill[0] = d.m_bFill[1] = 0;
  d.m_bSeismic = 0;
  d.m_arrCombinations.resize(1);
  CDamLoadCombination& c = d.m_arrCombinations[0];
  c.SetDefault(0, d.m_nCode);
  for (int& s : c.m_nSwitch) s = 0;
  c.m_nSwitch[0] = 1;  // self weight
  c.m_nSwitch[3] = 1;  // water, normal pool
  c.m_fPsi = 1.0f;
  for (int k = 0; k < 9; ++k) c.m_nCheck[k] = k == 8 ? 0 : 1;
  d.CalcLayerGeometry();
  return d;
}

template <class Data>
std::string RunChecksInto(Data& d, suite_test::RecordingRtf& book) {
  d.m_pReport = &book;
  int level = 0;
  d.RunChecks(level);
  d.m_pReport = nullptr;
  return book.text;
}

using dam_test::BookChapter;
using dam_test::BookVerdict;
using dam_test::CountVerdicts;

// The first verdict under `title` whose words hold `what`.
BookVerdict Verdict(const std::string& book, const std::string& title, const std::string& what, int nth = 0) {
  return dam_test::FindVerdict(BookChapter(book, title), what, nth);
}

// What a verdict weighed, as its block prints it: a limit state's total
// effect against its total resistance, a stress against its allowed value,
// a safety factor against the one required.
enum Reads { kEffect, kStress, kFactor };
struct Weighed {
  float value = NAN, limit = NAN;
};
Weighed Read(const BookVerdict& v, Reads reads, const char* factor = "") {
  Weighed w;
  if (reads == kEffect) {
    w.value = v.After("总作用效应=");
    w.limit = v.After("总抗力=");
  } else if (reads == kStress) {
    w.value = v.Ending(" = ");
    w.limit = v.EndingOfLineWith("[σ] = ");
  } else {
    w.value = v.After(factor);
    w.limit = v.VerdictLimit();
  }
  return w;
}

// Printed with three decimals.
void ExpectPrinted(float printed, float expected) {
  EXPECT_NEAR(printed, expected, std::fabs(expected) * 1e-3 + 6e-4);
}

// Chapter titles.
const char* const kToeLimit = "1.坝趾抗压强度承载能力极限状态检算";
const char* const kSectionsLimit = "2.坝体选定截面下游端点的抗压强度承载能力极限状态";
const char* const kBaseLimit = "3.坝体混凝土与基岩接触面的抗滑稳定极限状态";
const char* const kJointLimit = "4.坝体混凝土层面的抗滑稳定极限状态";
const char* const kDeepLimit = "5.深层抗滑稳定计算";
const char* const kHeelLimit = "1.坝踵垂直应力不出现拉应力";
const char* const kUpstreamLimit = "2.坝体上游面的垂直应力不出现拉应力";
const char* const kDownstreamLimit = "3.短期组合下游坝面的垂直拉应力";
const char* const kToeWater = "1.坝趾抗压强度验算";
const char* const kSectionsWater = "2.坝体选定截面下游端点的抗压验算";
const char* const kHeelWater = "3.坝踵抗拉验算";
const char* const kConstructionWater = "1) 施工期坝趾抗拉验算";
const char* const kDownstreamWater = "2) 下游坝面的抗拉验算";
const char* const kUpstreamWater = "5.坝体上游面抗拉验算";
const char* const kBaseWater = "1.坝体混凝土与坝基接触面的抗滑稳定验算";
const char* const kJointWater = "2.坝体混凝土面层的抗滑稳定验算";
const char* const kDeepWater = "3.深层抗滑稳定计算";

int Occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + what.size())) ++n;
  return n;
}

}  // namespace

// ---- hand values ----------------------------------------------------------------------

TEST(DamLimitStates, TriangularDamAgainstHandValues) {
  auto d = Triangle<CDamData>();
  d.m_arrCheckSections[3] = {20};
  suite_test::RecordingRtf book;
  const std::string text = RunChecksInto(d, book);
  struct Case {
    const char* chapter;
    const char* verdict;
    float value, limit;
    bool ok;
  } cases[] = {
      {kToeLimit, "坝趾混凝土抗压强度", 1.2222f, 20.1f / (1.8f * 1.5f), true},  // S = 0.7111 (1 + 0.75²), γ0 1.1
      {kToeLimit, "坝趾基岩抗压强度", 1.2222f, 120.0f / (1.0f * 1.8f), true},
      {kBaseLimit, "坝基面的抗滑", 8800.0f, 20288.5f, true},  // (1.25/1.3) W + (1050/3.0) B over 1.2
      {kBaseLimit, "坝基混凝土的抗滑", 8800.0f, (1.0f / 1.3f * 14400 + 1000.0f / 3.0f * 30) / 1.2f, true},
      {kBaseLimit, "坝基基岩的抗滑", 8800.0f, (1.35f / 1.4f * 14400 + 1750.0f / 3.2f * 30) / 1.2f, true},
      {kHeelLimit, "坝踵混凝土抗拉强度", 1.1f * 0.24889f, 0, true},  // heel γcH − γwH³/B²
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verdict);
    const BookVerdict v = Verdict(text, c.chapter, c.verdict);
    ASSERT_TRUE(v.found);
    const Weighed w = Read(v, kEffect);
    ExpectPrinted(w.value, c.value);
    ExpectPrinted(w.limit, c.limit);
    EXPECT_EQ(v.ok, c.ok) << v.line;
  }
  EXPECT_NE(text.find("作用效应函数S(.)=((14400.000/30.000-(-34666."), std::string::npos);
  EXPECT_NE(text.find(")*15.000/2250.000)*(1+0.750*0.750))/1000 = 1.111MPa\n"), std::string::npos);
  EXPECT_NE(text.find("总抗力=(1/1.20)*((1.25/1.30)*(14400.000)+(1.05*1000/3.00)*30.000)=20288.461kN\n"),
            std::string::npos);
  EXPECT_NE(text.find("坝踵混凝土抗拉强度\x01" "02满足要求\n"), std::string::npos);
  // the lift joint at 20 m: W 3600, P 2000, B 15
  const BookVerdict joint = Verdict(text, kJointLimit, "混凝土层面的抗滑");
  ASSERT_TRUE(joint.found);
  EXPECT_NEAR(Read(joint, kEffect).value, 1.1f * 2000, 0.5);
  EXPECT_NEAR(Read(joint, kEffect).limit, (1.0f / 1.3f * 3600 + 1000.0f / 3.0f * 15) / 1.2f, 0.5);
}

TEST(DamLimitStates, DeepWedgesOfADoubleSurface) {
  auto d = Triangle<CDamData>();
  CDamDeepSlideSurface s;
  s.m_fDist[0] = 0;
  s.m_fDist[1] = 60;
  s.m_fAngle[0] = 10;
  s.m_fAngle[1] = 20;
  s.m_fGamma = 25;
  s.m_fUpliftReduce[1] = 50;  // B of AB; CB and DB take it
  d.m_arrDeepSlides = {s};
  CDamData::DeepWedges w;
  d.PrepareDeepWedges(0, w);
  EXPECT_NEAR(w.xB, 40.42, 0.01);
  EXPECT_NEAR(w.h, 7.127, 0.001);
  EXPECT_NEAR(w.G1, 3600.8, 0.5);
  EXPECT_NEAR(w.G2, 1744.4, 0.5);
  EXPECT_NEAR(w.L1, 41.04, 0.01);
  EXPECT_NEAR(w.L2, 20.84, 0.01);
  EXPECT_EQ(d.m_arrDeepSlides[0].m_fUpliftReduce[3], 50);
  EXPECT_EQ(d.m_arrDeepSlides[0].m_fUpliftReduce[5], 50);
  EXPECT_NEAR(w.U3, 0.5f * 50 * w.h, 0.01);

  // Level planes have no depth: no wedge weights and no uplift on DB.
  d.m_arrDeepSlides[0].m_fAngle[0] = d.m_arrDeepSlides[0].m_fAngle[1] = 0;
  d.PrepareDeepWedges(0, w);
  EXPECT_NEAR(w.xB, 30, 1e-4);
  EXPECT_EQ(w.h, 0);
  EXPECT_EQ(w.G1 + w.G2 + w.U3, 0);

  suite_test::RecordingRtf book;
  d.m_arrDeepSlides[0].m_fAngle[0] = 10;
  d.m_arrDeepSlides[0].m_fAngle[1] = 20;
  const std::string first = RunChecksInto(d, book);
  // the surface's heading stands on its own, an empty line below it
  EXPECT_NE(first.find("深层抗滑检算--\x01" "05破裂面1\n\n荷载组合1:"), std::string::npos);
  const BookVerdict r = Verdict(first, kDeepLimit, "滑动面抗滑");
  ASSERT_TRUE(r.found);
  EXPECT_NEAR(Read(r, kEffect).value, 8800, 1);
  EXPECT_TRUE(std::isfinite(Read(r, kEffect).limit));
  suite_test::RecordingRtf again;
  // the copied B intensities change nothing the second time
  EXPECT_EQ(BookChapter(RunChecksInto(d, again), kDeepLimit), BookChapter(first, kDeepLimit));
}

// The largest thrust the two wedges carry, found by hand as the thrust at
// which ABD is just in equilibrium (K = 1) with the force DBC takes at K = 1:
// f' 0.6 and c' 0.2 MPa on both planes (weak-plane factors 1.5, 3.4), θ 10°,
// Q 3193.0 kN, H 8868.6 kN, over γd 1.2: 7390.5 kN against E 8800 kN.
TEST(DamLimitStates, DeepSurfaceResistanceByHand) {
  auto d = Triangle<CDamData>();
  CDamDeepSlideSurface s;
  s.m_fDist[0] = 0;
  s.m_fDist[1] = 60;
  s.m_fAngle[0] = 10;
  s.m_fAngle[1] = 20;
  s.m_fFriction[0] = s.m_fFriction[1] = 0.6f;
  s.m_fCohesion[0] = s.m_fCohesion[1] = 0.2f;
  s.m_fThrustAngle = 10;
  s.m_fGamma = 25;
  s.m_fUpliftReduce[1] = 50;
  d.m_arrDeepSlides = {s};
  suite_test::RecordingRtf book;
  const BookVerdict r = Verdict(RunChecksInto(d, book), kDeepLimit, "滑动面抗滑");
  ASSERT_TRUE(r.found);
  EXPECT_NEAR(Read(r, kEffect).value, 8800, 1);
  EXPECT_NEAR(Read(r, kEffect).limit, 7390.46, 0.5);
  EXPECT_FALSE(r.ok);
}

TEST(DamAllowableStresses, TriangularDamAgainstHandValues) {
  auto d = Triangle<CDamDataWaterCode>();
  d.m_fRockFriction = 1.0f;  // the base's shear-friction row
  d.m_fRockCohesion = 1.0f;
  d.m_fBaseFriction = 0.7f;  // its friction-only row
  suite_test::RecordingRtf book;
  const std::string text = RunChecksInto(d, book);
  struct Case {
    const char* chapter;
    const char* verdict;
    Reads reads;
    const char* factor;
    float value, limit;
    bool ok;
  } cases[] = {
      {kToeWater, "坝趾混凝土抗压强度", kStress, "", 0.71111f, 20.1f / 4.0f, true},
      {kToeWater, "坝趾基岩抗压强度", kStress, "", 0.71111f, 120.0f, true},
      {kConstructionWater, "坝趾混凝土抗拉强度", kStress, "", -0.71111f, 0.1f, true},
      {kBaseWater, "坝基面抗剪断强度", kFactor, "抗剪断安全系数K' = ", 5.55f, 3.0f, true},
      {kBaseWater, "坝基面抗剪强度", kFactor, "抗剪安全系数K = ", 1.26f, 1.1f, true},
      {kHeelWater, "坝踵混凝土抗拉强度", kStress, "", -0.24889f, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verdict);
    const BookVerdict v = Verdict(text, c.chapter, c.verdict);
    ASSERT_TRUE(v.found);
    const Weighed w = Read(v, c.reads, c.factor);
    ExpectPrinted(w.value, c.value);
    ExpectPrinted(w.limit, c.limit);
    EXPECT_EQ(v.ok, c.ok) << v.line;
  }
  EXPECT_NE(text.find("抗剪断安全系数K' = 5.550\n"), std::string::npos);
  EXPECT_NE(text.find("K' > 3.000，\x01" "02坝基面抗剪断强度满足要求\n"), std::string::npos);
  EXPECT_NE(text.find("混凝土的允许应力[σ] = R`a~/K = 20.100/4.00 = 5.025MPa\n"), std::string::npos);
}

// A dry downstream fill 10 m high (18 kN/m³, K0 0.5) on the face of slope
// 0.75: at the base σv = 180 and σh = 90 kPa, and the face carries the
// normal pressure (180·0.75² + 90)/(1 + 0.75²) = 122.4 kPa, not the
// horizontal 90; with no uplift there is no water at the toe.
TEST(DamAllowableStresses, DownstreamPrincipalTakesTheFaceNormalPressure) {
  auto d = Triangle<CDamDataWaterCode>();
  d.m_bFill[1] = 1;
  d.m_fFillTopElev[1] = 10;
  d.m_fFillThickness[1] = 10;
  d.m_fFillGamma[1] = 18;
  d.m_nFillPermeable[1] = 1;
  d.m_fEarthPressureCoef[1] = 0.5f;
  d.m_fEarthPressureCorr[1] = 1;
  d.m_arrCombinations[0].m_nSwitch[9] = 1;  // earth pressure
  d.m_arrCheckSections[1] = {40};
  d.m_arrCheckSections[7] = {40};
  suite_test::RecordingRtf book;
  const std::string text = RunChecksInto(d, book);
  const BookVerdict c = Verdict(text, kSectionsWater, "混凝土抗压强度");
  const BookVerdict t = Verdict(text, kDownstreamWater, "坝体下游面混凝土抗拉");
  ASSERT_TRUE(c.found);
  ASSERT_TRUE(t.found);
  EXPECT_NE(text.find("*(122.400 - 0.000)= "), std::string::npos);
  EXPECT_EQ(text.find("*(90.000 - 0.000)= "), std::string::npos);
  // The tension check takes the same face: at unit factors its principal
  // tension is the compression check's stress with the sign turned.
  EXPECT_NEAR(Read(c, kStress).value + Read(t, kStress).value, 0.0, 1e-4);
  EXPECT_NE(text.find("*(122.400 - 0.000)= "), text.rfind("*(122.400 - 0.000)= "));
}

// No thrust on the base (an empty pool) or one toward upstream (tailwater
// alone): the shear-friction factor divides the resistance by the floor
// 0.00001 (with an empty pool 1.0·14400 + 1.0·1000·30 = 44400 kN), while the
// friction-only and lift-joint factors stand at 9999; all pass.
TEST(DamSafetyFactors, IdleOrUpstreamThrustOnTheBaseAndTheJoint) {
  for (int upstream = 0; upstream < 2; ++upstream) {
    SCOPED_TRACE(upstream);
    auto d = Triangle<CDamDataWaterCode>();
    d.m_fRockFriction = 1.0f;
    d.m_fRockCohesion = 1.0f;
    d.m_arrCombinations[0].m_nSwitch[3] = upstream;
    if (upstream)
      for (auto& l : d.m_fWaterLevel) l[0] = 0, l[1] = 40;
    d.m_arrCheckSections[3] = {20};
    suite_test::RecordingRtf book;
    const std::string text = RunChecksInto(d, book);
    const BookVerdict shear = Verdict(text, kBaseWater, "坝基面抗剪断强度");
    const BookVerdict friction = Verdict(text, kBaseWater, "坝基面抗剪强度");
    const BookVerdict joint = Verdict(text, kJointWater, "混凝土层面");
    ASSERT_TRUE(shear.found);
    ASSERT_TRUE(friction.found);
    ASSERT_TRUE(joint.found);
    const float shearK = Read(shear, kFactor, "抗剪断安全系数K' = ").value;
    EXPECT_GT(shearK, 4.0e9f);
    if (!upstream) {
      EXPECT_NEAR(shearK, 4.44e9, 4.44e9 * 1e-5);
    }
    EXPECT_TRUE(shear.ok) << shear.line;
    EXPECT_FLOAT_EQ(Read(friction, kFactor, "抗剪安全系数K = ").value, 9999.0f);
    EXPECT_TRUE(friction.ok) << friction.line;
    EXPECT_FLOAT_EQ(Read(joint, kFactor, "抗剪断安全系数K' = ").value, 9999.0f);
    EXPECT_TRUE(joint.ok) << joint.line;
    EXPECT_EQ(text.find("指向上游"), std::string::npos);
  }
}

// The lift joint's verdicts, with the depth behind the marks.
TEST(DamSafetyFactors, LiftJointVerdictLines) {
  for (int weak = 0; weak < 2; ++weak) {
    auto d = Triangle<CDamDataWaterCode>();
    d.m_arrCheckSections[3] = {20};
    if (weak) d.m_fJointFriction = d.m_fJointCohesion = 0.01f;
    suite_test::RecordingRtf book;
    const std::string text = RunChecksInto(d, book);
    EXPECT_NE(text.find(weak ? "K < 3.000,距离坝顶\x01" "06  20.000混凝土层面抗剪稳端定不满足要求\n\n"
                             : "K > 3.000,\x01" "02距离坝顶  20.000混凝土层面抗剪断稳定满足要求\n\n"),
              std::string::npos)
        << weak;
  }
}

// The interface force on DB makes both wedges equally safe: the two factors
// the book shows agree. Q and K found by hand, by bisection on K1(Q) = K2(Q)
// for the triangle under a full pool (W 14400, H 8000 kN), θ = 10°.
TEST(DamSafetyFactors, DeepSurfaceWedgesAreEquallySafe) {
  struct Case {
    float f;
    double Q;
    float K;
    int ok;
  } cases[] = {{0.3f, 3742.05, 1.8078f, 0}, {1.2f, 3002.38, 3.4013f, 1}};
  for (const Case& c : cases) {
    const float f = c.f;
    SCOPED_TRACE(f);
    auto d = Triangle<CDamDataWaterCode>();
    CDamDeepSlideSurface s;
    s.m_fDist[0] = 0;
    s.m_fDist[1] = 60;
    s.m_fAngle[0] = 10;
    s.m_fAngle[1] = 20;
    s.m_fFriction[0] = s.m_fFriction[1] = f;
    s.m_fCohesion[0] = s.m_fCohesion[1] = 0.2f;
    s.m_fThrustAngle = 10;
    s.m_fGamma = 25;
    s.m_fUpliftReduce[1] = 50;
    d.m_arrDeepSlides = {s};
    double Q = -1;
    const int status = d.SolveInterfaceForce(Q, 0, 14400, 8000);
    EXPECT_GE(status, 1);
    EXPECT_NEAR(Q, c.Q, 0.5);
    suite_test::RecordingRtf book;
    const std::string text = RunChecksInto(d, book);
    EXPECT_NE(text.find("当AB、BC两个滑面安全系数相等时，BD面上的作用力 Q = "), std::string::npos);
    float K1 = 0, K2 = 0;
    const size_t p1 = text.find("安全系数K'`1~ = "), p2 = text.find("安全系数K'`2~ = ");
    ASSERT_NE(p1, std::string::npos);
    ASSERT_NE(p2, std::string::npos);
    std::sscanf(text.c_str() + p1 + std::string("安全系数K'`1~ = ").size(), "%f", &K1);
    std::sscanf(text.c_str() + p2 + std::string("安全系数K'`2~ = ").size(), "%f", &K2);
    EXPECT_NEAR(K1, K2, 0.002);
    const BookVerdict r = Verdict(text, kDeepWater, "深层抗滑稳定");
    ASSERT_TRUE(r.found);
    EXPECT_NEAR(Read(r, kFactor, "故深层滑动安全系数K' = ").value, c.K, 0.002);
    EXPECT_EQ(r.ok, c.ok == 1) << r.line;
  }
}

// A steep interface force (θ 45°) on a short surface: K1(Q) = K2(Q) has two
// positive roots, Q 8494.8 kN (both wedges at 1.904) and Q 1356.6 kN (both at
// 0.948), worked out apart from the program from the two wedges' factors. The surface is only as
// safe as the weaker of the two states, so the smaller factor is the one
// reported and checked.
TEST(DamSafetyFactors, TwoInterfaceForcesTakeTheLessSafe) {
  auto d = Triangle<CDamDataWaterCode>();
  CDamDeepSlideSurface s;
  s.m_fDist[0] = 0;
  s.m_fDist[1] = 30;
  s.m_fAngle[0] = 10;
  s.m_fAngle[1] = 20;
  s.m_fFriction[0] = 0.6f;
  s.m_fFriction[1] = 1.0f;
  s.m_fCohesion[0] = 0.1f;
  s.m_fCohesion[1] = 0;
  s.m_fThrustAngle = 45;
  s.m_fGamma = 25;
  s.m_fUpliftReduce[1] = 200;
  d.m_arrDeepSlides = {s};
  double Q = -1;
  EXPECT_EQ(d.SolveInterfaceForce(Q, 0, 14400, 8000), 2);
  EXPECT_NEAR(Q, 1356.6, 0.5);
  suite_test::RecordingRtf book;
  const std::string text = RunChecksInto(d, book);
  EXPECT_NE(text.find("当AB、BC两个滑面安全系数相等时，BD面上的作用力 Q = 1356."), std::string::npos);
  EXPECT_NE(text.find("故深层滑动安全系数K' = 0.94"), std::string::npos);
  const BookVerdict r = Verdict(text, kDeepWater, "深层抗滑稳定");
  ASSERT_TRUE(r.found);
  EXPECT_NEAR(Read(r, kFactor, "故深层滑动安全系数K' = ").value, 0.9477f, 0.002);
  EXPECT_FALSE(r.ok);
}

// ---- verdicts at their limits -----------------------------------------------------------

// Each verdict at its limit: the toe's concrete of the limit states and the
// allowable stresses pass within 1.0 MPa above their limits, the rock and the
// sections do not; a compressive strength is no limit of tension.
TEST(DamVerdicts, VerdictsAtTheirLimits) {
  struct Case {
    const char* name;
    int code;
    const char* chapter;
    const char* verdict;
    void (*setup)(CDamData&);
    int ok;
  } cases[] = {
      // E 1.222 against R 0.722: within the 1.0 MPa the concrete is allowed
      {"limit toe concrete within the margin", 0, kToeLimit, "坝趾混凝土抗压强度",
       [](CDamData& d) { d.m_fConcreteCompressive = 0.7222f * 2.7f; }, 1},
      // E 1.222 against R 0.172: beyond it
      {"limit toe concrete beyond the margin", 0, kToeLimit, "坝趾混凝土抗压强度",
       [](CDamData& d) { d.m_fConcreteCompressive = 0.1722f * 2.7f; }, 0},
      // the rock has no margin: E 1.222 against R 0.722 fails
      {"limit toe rock", 0, kToeLimit, "坝趾基岩抗压强度", [](CDamData& d) { d.m_fRockCompressive = 0.7222f * 1.8f; }, 0},
      // nor has a section's concrete: the base as a section, E 1.222 against R 0.722
      {"limit section concrete", 0, kSectionsLimit, "混凝土抗压强度",
       [](CDamData& d) {
         d.m_fConcreteCompressive = 0.7222f * 2.7f;
         d.m_arrCheckSections[1] = {40};
       }, 0},
      // water twice as heavy: σ 1.422 at the toe against [σ] 0.5 (margin 1.0) and 0.35
      {"allowable toe concrete within the margin", 1, kToeWater, "坝趾混凝土抗压强度",
       [](CDamData& d) {
         for (float& g : d.m_fWaterGamma) g = 20;
         d.m_fConcreteCompressive = 2.0f;
       }, 1},
      {"allowable toe concrete beyond the margin", 1, kToeWater, "坝趾混凝土抗压强度",
       [](CDamData& d) {
         for (float& g : d.m_fWaterGamma) g = 20;
         d.m_fConcreteCompressive = 1.4f;
       }, 0},
      {"allowable toe rock within the margin", 1, kToeWater, "坝趾基岩抗压强度",
       [](CDamData& d) {
         for (float& g : d.m_fWaterGamma) g = 20;
         d.m_fRockCompressive = 0.5f;
       }, 1},
      {"allowable toe rock beyond the margin", 1, kToeWater, "坝趾基岩抗压强度",
       [](CDamData& d) {
         for (float& g : d.m_fWaterGamma) g = 20;
         d.m_fRockCompressive = 0.3f;
       }, 0},
      // the base as a section: σ 0.711·(1 + 0.75²) = 1.111 against [σ] 0.5 and 0.1
      {"allowable section concrete within the margin", 1, kSectionsWater, "混凝土抗压强度",
       [](CDamData& d) {
         d.m_fConcreteCompressive = 2.0f;
         d.m_arrCheckSections[1] = {40};
       }, 1},
      {"allowable section concrete beyond the margin", 1, kSectionsWater, "混凝土抗压强度",
       [](CDamData& d) {
         d.m_fConcreteCompressive = 0.4f;
         d.m_arrCheckSections[1] = {40};
       }, 0},
      // water twice as heavy: the heel is in tension by 0.46 MPa, within 1.0 MPa
      {"allowable heel within the margin", 1, kHeelWater, "坝踵混凝土抗拉强度",
       [](CDamData& d) {
         for (float& g : d.m_fWaterGamma) g = 20;
       }, 1},
      // four times as heavy: 1.88 MPa
      {"allowable heel beyond the margin", 1, kHeelWater, "坝踵混凝土抗拉强度",
       [](CDamData& d) {
         for (float& g : d.m_fWaterGamma) g = 40;
       }, 0},
      // the upstream face allows no tension: 0.46 MPa fails
      {"allowable upstream face", 1, kUpstreamWater, "坝体上游混凝土抗拉",
       [](CDamData& d) {
         for (float& g : d.m_fWaterGamma) g = 20;
         d.m_arrCheckSections[6] = {40};
       }, 0},
      // an overhanging upstream face, empty pool: the toe is in tension by 0.48 MPa,
      // within 1.0 MPa of the allowed 0.1
      {"construction toe concrete within the margin", 1, kConstructionWater, "坝趾混凝土抗拉强度",
       [](CDamData& d) {
         d.m_arrLayers = {CDamLayer(40, -0.25f, -0.75f)};
         d.m_arrCombinations[0].m_nSwitch[3] = 0;
       }, 1},
      {"construction toe rock within the margin", 1, kConstructionWater, "坝趾基岩抗拉强度",
       [](CDamData& d) {
         d.m_arrLayers = {CDamLayer(40, -0.25f, -0.75f)};
         d.m_arrCombinations[0].m_nSwitch[3] = 0;
       }, 1},
      // a deeper overhang puts the toe beyond it
      {"construction toe concrete beyond the margin", 1, kConstructionWater, "坝趾混凝土抗拉强度",
       [](CDamData& d) {
         d.m_arrLayers = {CDamLayer(40, -1.0f, -0.75f)};
         d.m_arrCombinations[0].m_nSwitch[3] = 0;
       }, 0},
      {"construction toe rock beyond the margin", 1, kConstructionWater, "坝趾基岩抗拉强度",
       [](CDamData& d) {
         d.m_arrLayers = {CDamLayer(40, -1.0f, -0.75f)};
         d.m_arrCombinations[0].m_nSwitch[3] = 0;
       }, 0},
      // tailwater on the downstream face only: the thrust points upstream, the
      // effect toward downstream is negative and stays below any resistance
      {"upstream thrust, limit state", 0, kBaseLimit, "坝基面的抗滑",
       [](CDamData& d) {
         for (auto& l : d.m_fWaterLevel) l[0] = 0, l[1] = 40;
         d.m_fBaseFriction = 0.05f;
         d.m_fBaseCohesion = 0;
       }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDamDataWaterCode water = Triangle<CDamDataWaterCode>();
    CDamData electric = Triangle<CDamData>();
    CDamData& d = c.code == 1 ? static_cast<CDamData&>(water) : electric;
    c.setup(d);
    d.CalcLayerGeometry();
    suite_test::RecordingRtf book;
    const BookVerdict v = Verdict(RunChecksInto(d, book), c.chapter, c.verdict);
    ASSERT_TRUE(v.found);
    const Weighed w = Read(v, c.code == 1 ? kStress : kEffect);
    EXPECT_TRUE(std::isfinite(w.value));
    EXPECT_LT(w.value, 9000.0f);
    EXPECT_EQ(v.ok, c.ok == 1) << w.value << " against " << w.limit << ": " << v.line;
  }
}

// Under an earthquake the construction-period toe raises the concrete's
// allowed tension 0.1 MPa by the compressive increase 1.3, not the tensile 1.0.
TEST(DamAllowableStresses, ConstructionToeUnderAnEarthquake) {
  auto d = Triangle<CDamDataWaterCode>();
  d.m_bSeismic = 1;
  d.m_arrCombinations[0].m_nSwitch[10] = 1;  // seismic inertia
  d.m_fSeismicIncrease[0] = 1.3f;            // concrete compression
  d.m_fSeismicIncrease[1] = 1.0f;            // concrete tension
  suite_test::RecordingRtf book;
  const std::string text = RunChecksInto(d, book);
  const BookVerdict r = Verdict(text, kConstructionWater, "坝趾混凝土抗拉强度");
  ASSERT_TRUE(r.found);
  EXPECT_NEAR(Read(r, kStress).limit, 0.13f, 1e-6);
  EXPECT_NE(text.find("混凝土抗压强度提高系数=1.30 (地震作用)\n混凝土的允许应力[σ] = 0.100*1.30= 0.130MPa\n"),
            std::string::npos);
}

// A compressive safety factor below 0.00001 divides as 0.00001, at the toe
// and at a section alike.
TEST(DamAllowableStresses, CompressiveSafetyFactorFloor) {
  for (float K : {0.000001f, 0.0f, -1.0f}) {
    SCOPED_TRACE(K);
    auto d = Triangle<CDamDataWaterCode>();
    d.m_arrCombinations[0].m_fCheckCoef[1] = K;
    d.m_arrCheckSections[1] = {20};
    suite_test::RecordingRtf book;
    const std::string text = RunChecksInto(d, book);
    for (auto [chapter, verdict] : {std::pair{kToeWater, "坝趾混凝土抗压强度"}, std::pair{kSectionsWater, "混凝土抗压强度"}}) {
      const BookVerdict r = Verdict(text, chapter, verdict);
      ASSERT_TRUE(r.found) << chapter;
      EXPECT_NEAR(Read(r, kStress).limit, 20.1f / 0.00001f, 1.0f) << chapter;
      EXPECT_TRUE(r.ok) << r.line;
    }
  }
}

TEST(DamVerdicts, StrictLimitsOfTheStressChecks) {
  // section compression with E equal to R fails; the toe with E just below passes
  auto d = Triangle<CDamData>();
  const float E = 1.1f * 0.71111f * 1.5625f;
  d.m_fConcreteCompressive = E * 2.7f;
  suite_test::RecordingRtf book;
  const BookVerdict r = Verdict(RunChecksInto(d, book), kToeLimit, "坝趾混凝土抗压强度");
  ASSERT_TRUE(r.found);
  EXPECT_NEAR(Read(r, kEffect).value, Read(r, kEffect).limit, 1.5e-3);
  d.m_fConcreteCompressive = E * 2.7f * 1.01f;
  suite_test::RecordingRtf again;
  const BookVerdict passed = Verdict(RunChecksInto(d, again), kToeLimit, "坝趾混凝土抗压强度");
  ASSERT_TRUE(passed.found);
  EXPECT_TRUE(passed.ok) << passed.line;
}

TEST(DamVerdicts, EmptyLinesAfterTheSlidingVerdicts) {
  for (int weak = 0; weak < 2; ++weak) {
    auto d = Triangle<CDamData>();
    d.m_arrCheckSections[3] = {20};
    if (weak) d.m_fBaseFriction = d.m_fBaseCohesion = d.m_fJointFriction = d.m_fJointCohesion = 0.01f;
    suite_test::RecordingRtf book;
    const std::string text = RunChecksInto(d, book);
    const std::string mark = weak ? "\x01" "06" : "\x01" "02";
    const std::string verdict = weak ? "不满足要求" : "满足要求";
    // base: a satisfied verdict gets one more empty line than a failed one
    EXPECT_NE(text.find("坝基面的抗滑" + mark + verdict + (weak ? "\n\n" : "\n\n\n")), std::string::npos) << weak;
    // lift joint: the same either way
    EXPECT_NE(text.find("混凝土层面的抗滑" + mark + verdict + "\n\n"), std::string::npos) << weak;
    EXPECT_EQ(text.find("混凝土层面的抗滑" + mark + verdict + "\n\n\n"), std::string::npos) << weak;
  }
}

// Every check combines the permanent equipment with its favourable factor
// (0.95), the toe's compression as much as the base's sliding, and leaves
// the choice so.
TEST(DamVerdicts, EquipmentTakesItsFavourableFactorInEveryCheck) {
  for (int code = 0; code < 2; ++code) {
    SCOPED_TRACE(code);
    CDamDataWaterCode water = Triangle<CDamDataWaterCode>();
    CDamData electric = Triangle<CDamData>();
    CDamData& d = code == 1 ? static_cast<CDamData&>(water) : electric;
    CDamEquipment e;
    e.m_fWeight = 1000;
    e.m_fX = 0;
    e.m_fY = 0;
    d.m_arrEquipment = {e};
    d.m_arrCombinations[0].m_nSwitch[1] = 1;
    d.m_arrCheckSections[1] = {20};
    d.m_pActionFactors[1] = 1.05f;  // unfavourable
    d.m_pActionFactors[2] = 0.95f;  // favourable
    d.m_bEquipmentUnfavourable = 1;
    suite_test::RecordingRtf book;
    const std::string text = RunChecksInto(d, book);
    EXPECT_NE(text.find("-9.500e+02"), std::string::npos);
    EXPECT_EQ(text.find("-1.050e+03"), std::string::npos);
    EXPECT_EQ(d.m_bEquipmentUnfavourable, 0);
  }
}

// ---- refusals -------------------------------------------------------------------------

TEST(DamVerdicts, ZeroSectionIsRefusedNotChecked) {
  auto d = Triangle<CDamData>();
  d.m_arrCheckSections[1] = {0};  // the crest has no width
  d.m_arrCheckSections[6] = {0};
  suite_test::RecordingRtf book;
  const std::string text = RunChecksInto(d, book);
  EXPECT_EQ(CountVerdicts(BookChapter(text, kSectionsLimit)), 0);
  EXPECT_EQ(CountVerdicts(BookChapter(text, kUpstreamLimit)), 0);
  EXPECT_EQ(Occurrences(text, "截面长度为0,不能检算"), 2);
  EXPECT_EQ(text.find("nan"), std::string::npos);
  EXPECT_EQ(text.find("inf"), std::string::npos);
}

TEST(DamInput, RefusedInputs) {
  struct Case {
    const char* name;
    int code;
    void (*setup)(CDamData&);
    const char* message;
  } cases[] = {
      {"crossing faces", 0, [](CDamData& d) { d.m_arrLayers = {CDamLayer(40, -1.0f, 0.0f)}; },
       "坝体上下游坝面相交,坝体断面不成立!"},
      {"negative lift joint", 0, [](CDamData& d) { d.m_arrCheckSections[3] = {-1}; },
       "计算截面的深度必须在0和坝体高度之间!"},
      {"compressive safety factor 0", 1, [](CDamData& d) { d.m_arrCombinations[0].m_fCheckCoef[1] = 0; },
       "荷载组合\"运用期-基本组合-正常蓄水位\"的砼抗压安全系数必须大于0!"},
      {"structure coefficient negative", 0, [](CDamData& d) { d.m_arrCombinations[0].m_fCheckCoef[2] = -1; },
       "荷载组合\"持久状况-基本组合-正常蓄水位\"的结构系数必须大于0!"},
      {"Poisson's ratio above 0.5", 0, [](CDamData& d) { d.m_fPoisson[0] = 1.2f; }, "土的泊松比必须在0和0.5之间!"},
      {"pool below the base", 0, [](CDamData& d) { d.m_fWaterLevel[0][0] = -0.002f; }, "正常蓄水位不能低于坝基标高!"},
      {"winter above the crest", 0, [](CDamData& d) { d.m_fWaterLevel[3][0] = 40.002f; }, "冬季库水位不能高于坝面!"},
      {"winter above normal, below crest", 0,
       [](CDamData& d) {
         for (auto& l : d.m_fWaterLevel) l[0] = 30;
         d.m_fWaterLevel[1][0] = d.m_fWaterLevel[2][0] = 35;
         d.m_fWaterLevel[3][0] = 30.002f;
       },
       "冬季库水位为何高于正常蓄水位?"},
      {"tailwater above the pool", 0, [](CDamData& d) { d.m_fWaterLevel[2][1] = 41; },
       "校核洪水位下游水位不能高于校核洪水位!"},
      {"check flood below design", 0, [](CDamData& d) { d.m_fWaterLevel[2][0] = 39; }, "校核洪水位为何低于设计洪水位?"},
      {"silt 0.2 above the base", 0,
       [](CDamData& d) {
         d.m_bSilt = 1;
         d.m_fSiltTopElev = 5.2f;
         d.m_fSiltThickness = 5;
       },
       "上游淤沙下面没有土层,淤沙下表面标高高于坝底标高"},
      {"drain beyond the toe", 0,
       [](CDamData& d) {
         d.m_bCurtainDrain = 1;
         d.m_fMainDrainPos = 35;
       },
       "排水孔位置d必须在坝基面内,即在0和坝底宽度30.000m之间! (排水孔位置d=35.000m)"},
      {"secondary drain behind the heel", 0,
       [](CDamData& d) {
         d.m_bCurtainDrain = d.m_bPumpedDrain = 1;
         d.m_fAuxDrainPos1 = -1;
       },
       "副排水孔位置d1必须在坝基面内,即在0和坝底宽度30.000m之间! (副排水孔位置d1=-1.000m)"},
      {"secondary drain upstream of the main drains", 1,
       [](CDamData& d) {
         d.m_bCurtainDrain = d.m_bPumpedDrain = 1;
         d.m_fMainDrainPos = 8;
         d.m_fAuxDrainPos2 = 6;
       },
       "副排水孔位置d2必须在主排水孔之后,即在排水孔位置d=8.000m和坝底宽度30.000m之间! (副排水孔位置d2=6.000m)"},
      {"seepage coefficient 1.5", 0,
       [](CDamData& d) {
         d.m_bCurtainDrain = 1;
         d.m_fSeepageCoef = 1.5f;
       },
       "渗透压力系数α必须在0和1之间! (渗透压力系数α=1.500)"},
      {"residual uplift coefficient -0.5", 1,
       [](CDamData& d) {
         d.m_bCurtainDrain = d.m_bPumpedDrain = 1;
         d.m_fResidualUpliftCoef = -0.5f;
       },
       "残余扬压力系数α2必须在0和1之间! (残余扬压力系数α2=-0.500)"},
      {"drain pipes outside the dam", 0,
       [](CDamData& d) {
         d.m_bDrainPipe = 1;
         d.m_fDrainPipePos = 40;
       },
       "坝内排水管位置d3必须在坝体断面内,即在0.000m和30.000m之间! (d3=40.000m)"},
      {"fill above the base", 0,
       [](CDamData& d) {
         d.m_bFill[1] = 1;
         d.m_fFillTopElev[1] = 6;
         d.m_fFillThickness[1] = 5;
       },
       "下游土层下表面的标高要与坝底标高一致!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDamDataWaterCode water = Triangle<CDamDataWaterCode>();
    CDamData electric = Triangle<CDamData>();
    CDamData& d = c.code == 1 ? static_cast<CDamData&>(water) : electric;
    std::string message;
    ASSERT_EQ(d.CheckInput(message), 1) << message;
    c.setup(d);
    EXPECT_EQ(d.CheckInput(message), 0);
    EXPECT_EQ(message, c.message);
  }
}

TEST(DamInput, DesignFloodBelowNormalIsANoteNotAFailure) {
  CString held = G_strWorkPath;
  std::vector<std::string> boxes;
  MessageBoxHandler previous = SetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
    boxes.push_back(text.GetString());
    return IDOK;
  });
  auto d = Triangle<CDamData>();
  for (auto& l : d.m_fWaterLevel) l[0] = 30;
  d.m_fWaterLevel[0][0] = 35;
  d.m_fWaterLevel[1][0] = 34;
  d.m_fWaterLevel[2][0] = 34;
  std::string message;
  EXPECT_EQ(d.CheckInput(message), 1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "注意：设计洪水位低于正常蓄水位");
  SetMessageBoxHandler(previous);
  G_strWorkPath = held;
}

namespace {
// Keeps each insertion with the left margin it was written at.
class MarginRtf : public CRTF {
 public:
  int InsertTextV(const char* fmt, va_list args) override {
    CString s;
    s.FormatV(fmt, args);
    calls.emplace_back(GetCurLeftMargin(), s.str());
    return 1;
  }
  // The margin of the insertion right after the last one holding what.
  int MarginAfter(const std::string& what) const {
    for (size_t i = calls.size(); i-- > 1;)
      if (calls[i - 1].second.find(what) != std::string::npos) return calls[i].first;
    return -1;
  }
  std::vector<std::pair<int, std::string>> calls;
};
}  // namespace

// The empty lines that close a limit-state stress block, and the one after
// the water-resources section compressions, stay at the margin the book is
// at: that of the verdict before them.
TEST(DamCheckBook, EmptyLinesAtTheMarginInForce) {
  auto electric = Triangle<CDamData>();
  electric.m_arrCheckSections[1] = {20};
  electric.m_arrCheckSections[6] = {20};
  electric.m_arrCheckSections[7] = {20};
  MarginRtf book;
  electric.m_pReport = &book;
  electric.RunChecks(0);
  electric.m_pReport = nullptr;
  // the checks run at level 2, their verdicts at level 3
  for (const char* verdict : {"坝趾基岩抗压强度\x01", "混凝土抗压强度\x01", "坝踵混凝土抗拉强度\x01", "混凝土抗拉\x01"})
    EXPECT_EQ(book.MarginAfter(verdict), 12) << verdict;

  auto water = Triangle<CDamDataWaterCode>();
  water.m_arrCheckSections[1] = {20};
  MarginRtf wbook;
  water.m_pReport = &wbook;
  water.RunChecks(0);
  water.m_pReport = nullptr;
  EXPECT_EQ(wbook.MarginAfter("截面下游端点混凝土抗压强度满足要求"), 12);
}

// The stress verdicts of the allowable-stress edition end their own line, so
// an empty line follows each; the section compression's does not, and the
// next section's heading follows it at once.
TEST(DamCheckBook, AllowableStressVerdictsAreFollowedByAnEmptyLine) {
  auto d = Triangle<CDamDataWaterCode>();
  d.m_arrCheckSections[1] = {20, 30};
  d.m_arrCheckSections[6] = {20};
  d.m_arrCheckSections[7] = {20};
  suite_test::RecordingRtf book;
  const std::string text = RunChecksInto(d, book);
  for (const char* verdict : {"坝趾混凝土抗压强度满足要求\n\n", "坝趾基岩抗压强度满足要求\n\n",
                              "坝趾混凝土抗拉强度满足要求\n\n", "坝趾基岩抗拉强度满足要求\n\n",
                              // the tension blocks close with an empty line of their own
                              "坝踵混凝土抗拉强度满足要求\n\n\n", "坝体上游混凝土抗拉满足要求\n\n\n",
                              "坝体下游面混凝土抗拉满足要求\n\n\n"})
    EXPECT_NE(text.find(verdict), std::string::npos) << verdict;
  EXPECT_NE(text.find("  20.000m的截面下游端点混凝土抗压强度满足要求\n2)"), std::string::npos);
}

// ---- the loops and the book -------------------------------------------------------------

TEST(DamCheckLoops, SectionsBeyondTheBaseAndNumbering) {
  auto d = Triangle<CDamData>();
  d.m_arrCheckSections[1] = {40.0005f, 40.01f, -1.0f};
  d.m_arrCombinations.resize(3, d.m_arrCombinations[0]);
  d.m_arrCombinations[1].m_nCheck[1] = 0;
  d.m_arrCombinations[2].m_szName = "第三组合";
  suite_test::RecordingRtf book;
  const std::string text = RunChecksInto(d, book);
  EXPECT_NE(text.find("1)距离坝顶\x01" "05  40.000m 处截面下游端点混凝土强度检算\n"), std::string::npos);
  EXPECT_NE(text.find("2)距离坝顶\x01" "05  40.010m 处截面已经超过坝底面，因此无法计算\n"), std::string::npos);
  EXPECT_NE(text.find("3)距离坝顶\x01" "05  -1.000m 处截面下游端点混凝土强度检算\n"), std::string::npos);
  // two selected combinations at the first depth only
  EXPECT_EQ(CountVerdicts(BookChapter(text, kSectionsLimit)), 2);
  EXPECT_NE(text.find("荷载组合2:\x01" "05第三组合\n\n"), std::string::npos);
  EXPECT_EQ(d.m_bEquipmentUnfavourable, 0);  // the last checks leave the favourable factor chosen
}

// A check with combinations but nothing to check on says so, with its empty
// line, and closes with one more.
TEST(DamCheckLoops, NoSectionOrSurfaceEntered) {
  auto d = Triangle<CDamData>();
  for (auto& list : d.m_arrCheckSections) list.clear();
  d.m_arrDeepSlides.clear();
  suite_test::RecordingRtf book;
  const std::string text = RunChecksInto(d, book);
  EXPECT_EQ(Occurrences(text, " \x01" "02用户没有输入需要检算的截面!不能进行计算!\n\n\n"), 4);
  EXPECT_EQ(Occurrences(text, " \x01" "02用户没有输入深层抗滑的滑动面!不能进行计算!\n\n\n"), 1);
}

TEST(DamCheckLoops, NothingSelectedGivesTheNoticesAndTheChapters) {
  for (int code = 0; code < 2; ++code) {
    SCOPED_TRACE(code);
    CDamDataWaterCode water = Triangle<CDamDataWaterCode>();
    CDamData electric = Triangle<CDamData>();
    CDamData& d = code == 1 ? static_cast<CDamData&>(water) : electric;
    for (int& k : d.m_arrCombinations[0].m_nCheck) k = 0;
    suite_test::RecordingRtf book;
    const std::string text = RunChecksInto(d, book);
    EXPECT_EQ(CountVerdicts(text), 0);
    // toe, sections, base sliding, joints, deep, heel, upstream, downstream,
    // stresses inside, and the construction toe of the water edition
    EXPECT_EQ(Occurrences(text, "用户没有选择需要计算的荷载组合!不能进行计算!"), code == 1 ? 10 : 9);
    // every notice ends with an empty line
    EXPECT_EQ(Occurrences(text, "用户没有选择需要计算的荷载组合!不能进行计算!\n\n"), code == 1 ? 10 : 9);
    EXPECT_NE(text.find(code == 1 ? "[坝的应力计算]\n" : "[坝体强度和稳定承载力极限状态计算]\n"), std::string::npos);
    int level = 0;
    EXPECT_EQ(d.RunChecks(level), 0);  // no book, nothing written
  }
}

namespace {
struct WorkRun {
  suite_test::TempDir dir{"damweight_checks"};
  CString held = G_strWorkPath;
  MessageBoxHandler previous;
  std::vector<std::string> boxes;
  WorkRun() {
    G_strWorkPath = dir.Folder().c_str();
    previous = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
      boxes.push_back(text.GetString());
      return IDOK;
    });
  }
  ~WorkRun() {
    G_strWorkPath = held;
    SetMessageBoxHandler(previous);
  }
};
}  // namespace

// The default dam of each edition, with sections and a deep surface: every
// default combination is checked by every kind and every value is finite.
TEST(DamCheckBook, DefaultDamOfBothEditionsEndToEnd) {
  for (int code = 0; code < 2; ++code) {
    SCOPED_TRACE(code);
    WorkRun run;
    CDamItem item;
    item.m_nCode = code;
    CDamData& d = item.Current();
    d.m_arrCheckSections[1] = {40};
    d.m_arrCheckSections[3] = {10, 40};
    d.m_arrCheckSections[6] = {40};
    d.m_arrCheckSections[7] = {40};
    CDamDeepSlideSurface s;
    s.m_fDist[0] = 0;
    s.m_fDist[1] = 60;
    s.m_fAngle[0] = 10;
    s.m_fAngle[1] = 20;
    s.m_fFriction[0] = s.m_fFriction[1] = 0.8f;
    s.m_fCohesion[0] = s.m_fCohesion[1] = 0.5f;
    s.m_fGamma = 25;
    d.m_arrDeepSlides = {s};
    item.SetFileName("坝C");
    ASSERT_EQ(dam_test::CalculateAsTheCommand(d), 1);
    EXPECT_TRUE(run.boxes.empty());
    const std::string book = suite_test::ReadFile(run.dir.File("坝C_JG.RTF"));
    ASSERT_FALSE(book.empty());
    // parts per block: toe 2 (+2 construction), sections 1, base 3 or 2, joints 1, deep 1, heel, faces 1
    const int expected[8] = {code == 1 ? 4 : 2, 1, code == 1 ? 2 : 3, 2, 1, 1, 1, 1};
    const std::string text = suite_test::RtfBookText(book);
    const std::vector<std::vector<const char*>> chapters =
        code == 1 ? std::vector<std::vector<const char*>>{{kToeWater, kConstructionWater}, {kSectionsWater},
                                                         {kBaseWater}, {kJointWater}, {kDeepWater},
                                                         {kHeelWater}, {kUpstreamWater}, {kDownstreamWater}}
                  : std::vector<std::vector<const char*>>{{kToeLimit}, {kSectionsLimit}, {kBaseLimit},
                                                         {kJointLimit}, {kDeepLimit}, {kHeelLimit},
                                                         {kUpstreamLimit}, {kDownstreamLimit}};
    for (int k = 0; k < 8; ++k) {
      int n = 0;
      for (const char* title : chapters[static_cast<size_t>(k)]) {
        const std::string chapter = BookChapter(text, title);
        n += CountVerdicts(chapter);
        EXPECT_EQ(chapter.find("nan"), std::string::npos) << title;
        EXPECT_EQ(chapter.find("inf"), std::string::npos) << title;
      }
      EXPECT_EQ(n, 6 * expected[k]) << "kind " << k;
    }
    EXPECT_FALSE(suite_test::ReadFile(run.dir.File("坝C_ylyt.txt")).empty());
    // the sketch the book shows, and one contour drawing per combination
    EXPECT_TRUE(suite_test::ReadFile(run.dir.File("坝C_JG.DXF.part")).empty());
    for (const char* name : {"坝C_JG.DXF", "坝C_01.DXF", "坝C_06.DXF"}) {
      const suite_test::DxfAudit audit = suite_test::AuditDxf(run.dir.File(name));
      if (!audit.skipped) {
        EXPECT_TRUE(audit.Clean()) << name << audit.output;
      }
    }
    EXPECT_FALSE(suite_test::ReadFile(run.dir.File("坝C_06.CST")).empty());
    EXPECT_TRUE(suite_test::ReadFile(run.dir.File("坝C_07.CST")).empty());
  }
}

TEST(DamCheckBook, NoWorkFolderWritesNothing) {
  CString held = G_strWorkPath;
  G_strWorkPath = "";
  CDamItem item;
  item.SetFileName("坝G");
  EXPECT_EQ(item.m_ElectricData.Calculate(), 0);
  G_strWorkPath = held;
}

namespace {
template <class Data>
Data DefaultWithSections() {
  Data d;
  d.m_arrCheckSections[1] = {40};
  d.m_arrCheckSections[3] = {40};
  d.m_arrCheckSections[6] = {40};
  d.m_arrCheckSections[7] = {40};
  CDamDeepSlideSurface s;
  s.m_fDist[1] = 60;
  s.m_fAngle[0] = 10;
  s.m_fAngle[1] = 20;
  s.m_fFriction[0] = s.m_fFriction[1] = 0.8f;
  s.m_fCohesion[0] = s.m_fCohesion[1] = 0.5f;
  s.m_fGamma = 25;
  d.m_arrDeepSlides = {s};
  for (auto& c : d.m_arrCombinations) c.m_nCheck[8] = 0;
  return d;
}
}  // namespace

// Every check chapter of each edition holds a block for each of the six
// default combinations, numbered 1 to 6 in list order.
TEST(DamCheckBook, ChaptersHoldTheSixDefaultCombinations) {
  const std::vector<const char*> electricTitles = {
      "1.坝趾抗压强度承载能力极限状态检算\n", "2.坝体选定截面下游端点的抗压强度承载能力极限状态\n",
      "3.坝体混凝土与基岩接触面的抗滑稳定极限状态\n", "4.坝体混凝土层面的抗滑稳定极限状态\n",
      "5.深层抗滑稳定计算\n", "1.坝踵垂直应力不出现拉应力\n", "2.坝体上游面的垂直应力不出现拉应力\n",
      "3.短期组合下游坝面的垂直拉应力\n", "[坝内应力计算]\n"};
  const std::vector<const char*> waterTitles = {
      "1.坝趾抗压强度验算\n", "2.坝体选定截面下游端点的抗压验算\n", "3.坝踵抗拉验算\n",
      "1) 施工期坝趾抗拉验算\n", "2) 下游坝面的抗拉验算\n", "5.坝体上游面抗拉验算\n", "6.坝内应力计算\n",
      "1.坝体混凝土与坝基接触面的抗滑稳定验算\n", "2.坝体混凝土面层的抗滑稳定验算\n", "3.深层抗滑稳定计算\n"};
  for (int code = 0; code < 2; ++code) {
    SCOPED_TRACE(code);
    CDamDataWaterCode water = DefaultWithSections<CDamDataWaterCode>();
    CDamData electric = DefaultWithSections<CDamData>();
    CDamData& d = code == 1 ? static_cast<CDamData&>(water) : electric;
    suite_test::RecordingRtf book;
    const std::string text = RunChecksInto(d, book);
    const auto& titles = code == 1 ? waterTitles : electricTitles;
    size_t at = 0;
    for (size_t t = 0; t < titles.size(); ++t) {
      const size_t start = text.find(titles[t], at);
      ASSERT_NE(start, std::string::npos) << titles[t];
      const size_t end = t + 1 < titles.size() ? text.find(titles[t + 1], start) : text.size();
      ASSERT_NE(end, std::string::npos) << titles[t + 1];
      const std::string chapter = text.substr(start, end - start);
      at = start + 1;
      const bool stresses = t + 1 == titles.size() || std::string(titles[t]).find("坝内应力") != std::string::npos;
      for (size_t c = 0; c < 6; ++c) {
        const std::string name = d.m_arrCombinations[c].m_szName;
        const std::string line = "荷载组合" + std::to_string(c + 1) + (code == 0 && t == 0 ? ": " : ":") + "\x01" "05" + name;
        if (stresses && std::string(titles[t]).find("坝内应力") != std::string::npos)
          continue;  // none selected for the stresses here
        EXPECT_NE(chapter.find(line), std::string::npos) << titles[t] << line;
      }
    }
    EXPECT_EQ(text.find("nan"), std::string::npos);
  }
}

// The combination list's switches and water level fill their ten columns as
// the stored book counts bytes, two a character, so the two columns of
// actions stand under each other whatever a switch says.
TEST(DamCheckBook, CombinationCellsFillTheirColumnsAsTheStoredBookCountsThem) {
  CDamData d;
  suite_test::RecordingRtf book;
  d.m_pReport = &book;
  int level = 1;
  d.WriteInputReport(level);
  d.m_pReport = nullptr;
  const std::string& t = book.text;
  ASSERT_FALSE(d.m_arrCombinations.empty());
  const struct {
    const char* cells;
  } cases[] = {{"计算水位：正常蓄水位\n"},
               {"坝体自重:       计算  \t扬压力     :       计算\n"},
               {"永久设备:       计算  \t淤沙压力   :       计算\n"},
               {"冰压力  :     不计算  \t地震动土压力:     不计算\n"}};
  for (const auto& c : cases) EXPECT_NE(t.find(c.cells), std::string::npos) << c.cells;
}

// The coded inputs are echoed by the names the data set holds (its defaults set them), so
// a data set carrying other names shows those.
TEST(DamCheckBook, InputEchoShowsTheDataSetsNames) {
  CDamData d;
  d.m_bWave = 1;
  d.m_bSeismic = 1;
  d.m_bFill[0] = 1;
  d.m_nDamGrade = 1;
  d.m_strGradeNames[1] = "二级";
  d.m_strSafetyClassNames[0] = "一级";
  d.m_strDamTypeNames[0] = "实体坝";
  d.m_strDamSiteNames[d.m_nDamSite] = "峡谷";
  d.m_strPermeableNames[d.m_nFillPermeable[0]] = "不渗";
  d.m_strEarthPressureKindNames[d.m_nEarthPressureKind[0]] = "主动";
  d.m_strIntensityNames[d.m_nIntensity] = "VII";
  suite_test::RecordingRtf book;
  d.m_pReport = &book;
  int level = 1;
  d.WriteInputReport(level);
  d.m_pReport = nullptr;
  for (const char* line : {"重力坝级别: \t\t二级\n", "结构安全级别: \t\t一级\n", "重力坝类型: \t\t实体坝\n",
                           "坝体位置类型:\t\t\t峡谷\n", "土层是否透水:\t\t\t不渗\n", "土压力计算方式:\t主动\n",
                           "设计烈度:\t\t\t\t   VII\n"})
    EXPECT_NE(book.text.find(line), std::string::npos) << line;
}

TEST(DamCheckBook, InputEchoOfBothEditions) {
  for (int code = 0; code < 2; ++code) {
    SCOPED_TRACE(code);
    CDamDataWaterCode water;
    CDamData electric;
    CDamData& d = code == 1 ? static_cast<CDamData&>(water) : electric;
    suite_test::RecordingRtf book;
    d.m_pReport = &book;
    int level = 1;
    d.WriteInputReport(level);
    d.m_pReport = nullptr;
    const std::string& t = book.text;
    EXPECT_NE(t.find(code == 1 ? "规范选择: \t\t水利行业规范\n" : "规范选择: \t\t电力行业规范\n"), std::string::npos);
    EXPECT_EQ(t.find("结构重要性系数: \t    1.10\n") != std::string::npos, code == 0);
    EXPECT_EQ(t.find("材料性能分项系数\n") != std::string::npos, code == 0);
    EXPECT_NE(t.find(code == 1 ? "12.作用调整系数\n" : "12.作用分项系数\n"), std::string::npos);
    EXPECT_NE(t.find(code == 1 ? "15.作用组合\n" : "16.作用组合\n"), std::string::npos);
    EXPECT_NE(t.find(code == 1 ? "坝体自重调整系数:\t  1.00\n" : "坝体自重分项系数:\t  1.00\n"), std::string::npos);
    EXPECT_NE(t.find("   2          30.000     0.30    -0.90\n"), std::string::npos);
    EXPECT_NE(t.find("没有永久设备!\n"), std::string::npos);
    EXPECT_NE(t.find("共有\x01" "056种作用组合\n"), std::string::npos);
    for (const auto& c : d.m_arrCombinations) EXPECT_NE(t.find("名称: " + c.m_szName + "\n"), std::string::npos);
    EXPECT_NE(t.find("浪压力  :   50年一遇  \t地震动水压力:"), std::string::npos);
  }
  // pumping without a curtain shows only the drainage-pipe lines
  CDamData d;
  d.m_bCurtainDrain = 0;
  d.m_bPumpedDrain = 1;
  d.m_bDrainPipe = 0;
  suite_test::RecordingRtf book;
  d.m_pReport = &book;
  int level = 1;
  d.WriteInputReport(level);
  d.m_pReport = nullptr;
  const size_t from = book.text.find("6.扬压力\n"), to = book.text.find("7.淤沙压力\n");
  ASSERT_NE(from, std::string::npos);
  const std::string uplift = book.text.substr(from, to - from);
  EXPECT_EQ(uplift.find("帷幕"), std::string::npos);
  EXPECT_NE(uplift.find("坝内没有设排水管\n"), std::string::npos);
  EXPECT_NE(uplift.find("其中排水管及排水孔的位置均为距离坝顶面上游端点的水平距离\n"), std::string::npos);
}

// ---- helpers and guards -------------------------------------------------------------------

TEST(DamHelpers, TolerancesIntervalsAndRanges) {
  CDamData d;
  std::string message;
  EXPECT_EQ(d.CheckSectionHeight(70.0009f, &message), 1);
  EXPECT_EQ(d.CheckSectionHeight(70.002f, &message), 0);
  EXPECT_EQ(message, "fH大于坝体高度 fH=  70.002  坝体高度=  70.000");
  EXPECT_EQ(d.CheckSectionHeight(-1, &message), 0);
  EXPECT_EQ(message, "fH<0.0f fH=  -1.000");

  EXPECT_EQ(FloatEqualRel(1000, 1000.05f, 4), 1);
  EXPECT_EQ(FloatEqualRel(0, 0.00005f, 4), 1);
  EXPECT_EQ(FloatEqualRel(0, 0.001f, 4), 0);
  EXPECT_EQ(FloatGreaterRel(0.002f, 0, 3), 1);
  EXPECT_EQ(FloatGreaterRel(0.0005f, 0, 3), 0);
  EXPECT_EQ(FloatLessRel(-0.002f, 0, 3), 1);

  const float desc[3] = {120, 110, 100};
  struct Interval {
    float x;
    int i;
    float dx;
  } intervals[] = {{125, 1, 0}, {95, 2, -10}, {105, 2, -5}};
  for (const Interval& c : intervals) {
    int i = 0;
    float dx = 0;
    ASSERT_EQ(FindInterval(3, desc, c.x, i, dx), 1);
    EXPECT_EQ(i, c.i) << c.x;
    EXPECT_FLOAT_EQ(dx, c.dx) << c.x;
  }
  // Ends at one level: the table is taken as descending, so a value above the ends is held
  // at the first point and the search walks on past the rise between them.
  const float level[3] = {5, 6, 5};
  {
    int i = 0;
    float dx = 0;
    ASSERT_EQ(FindInterval(3, level, 5.5f, i, dx), 1);
    EXPECT_EQ(i, 2);
    EXPECT_FLOAT_EQ(dx, -1);
  }

  struct Range {
    float a, b, x;
    int mode, in;
  } ranges[] = {{110, 100, 110, 1, 0}, {110, 100, 100, 1, 1}, {110, 100, 105, 0, 1}, {110, 100, 105, 3, 1},
                {100, 110, 100, 1, 0}, {100, 110, 110, 1, 1}, {100, 110, 110, 2, 0}, {100, 100, 100, 3, 1},
                {110, 100, 111, 0, 0}};
  for (const Range& r : ranges)
    EXPECT_EQ(ValueInRange(r.a, r.b, r.x, r.mode), r.in) << r.a << " " << r.b << " " << r.x << " " << r.mode;

  const float ys[2] = {5, 5}, vs[2] = {1, 3};
  float v = 0;
  GetPolylineXAtY(2, ys, vs, 5, v);
  EXPECT_FLOAT_EQ(v, 2);  // equal ordinates give the mean
}

TEST(DamHelpers, SinglePrecisionToleranceAndInterpolation) {
  // Just inside the relative tolerance when reckoned wide, just outside in single precision: the
  // dam tables are single precision and so is their tolerance.
  EXPECT_EQ(FloatEqualRel(996.214783f, 996.314514f, 4), 0);
  EXPECT_EQ(FloatLessRel(996.214783f, 996.314514f, 4), 1);
  EXPECT_EQ(FloatGreaterRel(996.314514f, 996.214783f, 4), 1);

  // The weights are formed first, (1 - t)·v0 + t·v1, and every figure read through the helpers gets
  // exactly those floats.
  struct Line {
    float y, v;
  } lines[] = {{1.0f, 1.33333325f}, {1.3f, 1.4333334f}, {2.0f, 1.66666675f}};
  const float ys[2] = {0, 3}, vs[2] = {1, 2};
  for (const Line& c : lines) {
    float v = 0;
    ASSERT_EQ(GetPolylineXAtY(2, ys, vs, c.y, v), 1);
    EXPECT_EQ(v, c.v) << c.y;
  }

  const float a1[2] = {0, 1}, a2[2] = {0, 1};
  const float z[4] = {7.8f, 8.0f, 6.7f, 2.5f};  // rows along a1, columns along a2
  float v = 0;
  ASSERT_EQ(Interpolate2D(2, 2, a1, a2, z, 0.93f, 0.8f, v), 1);
  EXPECT_EQ(v, 3.6633997f);

  // The cut ordinate is the interval's start plus the offset, as the search hands it back.
  const float cy[2] = {100, 0}, cx[2] = {0, 10};
  int m = 0;
  std::vector<float> outY, outX;
  ASSERT_EQ(ClipPolylineAtY(2, cy, cx, 1, 0.1f, m, outY, outX), 1);
  ASSERT_EQ(m, 2);
  EXPECT_EQ(outY[0], 0.0999984741f);
  EXPECT_EQ(outY[1], 0.0f);

  // Above the first point with the part after the cut kept: the whole polyline comes back.
  const float py[3] = {120, 110, 100}, px[3] = {0, 1, 2};
  ASSERT_EQ(ClipPolylineAtY(3, py, px, 1, 125, m, outY, outX), 1);
  ASSERT_EQ(m, 3);
  EXPECT_EQ(outY, (std::vector<float>{120, 110, 100}));
  EXPECT_EQ(outX, (std::vector<float>{0, 1, 2}));
}

TEST(DamActionTable, RowsTotalsAndFactorsOfTheEditions) {
  CDamData electric;
  CDamDataWaterCode water;
  // everything switched on, seismic included: at most 16 rows, the two totals after them
  for (CDamData* d : {static_cast<CDamData*>(&electric), static_cast<CDamData*>(&water)}) {
    CDamLoadCombination& c = d->m_arrCombinations[0];
    for (int& s : c.m_nSwitch) s = 1;
    c.m_nSwitch[4] = 0;
    d->m_bFill[1] = 1;
    d->m_nDownSeismicEarth = 1;
    d->CombineActions(0, 30);
    EXPECT_LE(d->m_nActions, 18);
    EXPECT_EQ(d->HasSeismicAction(), 1);
    for (int& s : c.m_nSwitch) s = 0;
    d->CombineActions(0, 30);
    EXPECT_EQ(d->m_nActions, 2);
    EXPECT_EQ(d->HasSeismicAction(), 0);
  }
  for (float f : water.m_pActionFactors) EXPECT_EQ(f, 1.0f);
  EXPECT_FLOAT_EQ(electric.m_pActionFactors[2], 0.95f);
  // a depth below the base (the deep surfaces' combination) has no uplift rows
  electric.m_arrCombinations[0].m_nSwitch[5] = 1;
  electric.CombineActions(0, 140);
  EXPECT_EQ(electric.m_nActions, 2);
  EXPECT_EQ(electric.m_bUpliftOn, 1);
}

TEST(DamLimitStates, DeepSurfaceWithoutASolutionIsNotPassed) {
  auto d = Triangle<CDamData>();
  CDamDeepSlideSurface s;
  s.m_fDist[1] = 60;
  s.m_fAngle[0] = 10;
  s.m_fAngle[1] = 45;
  s.m_fThrustAngle = 0;
  s.m_fFriction[1] = 1.0f * 1.5f;  // f2 = tan 45° after the weak-plane factor: cos(θ+β) = f2 sin(θ+β)
  s.m_fGamma = 25;
  d.m_arrDeepSlides = {s};
  suite_test::RecordingRtf book;
  const std::string text = RunChecksInto(d, book);
  const BookVerdict r = Verdict(text, kDeepLimit, "滑动面抗滑");
  ASSERT_TRUE(r.found);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(text.find("滑动面的角度和参数使抗力无法计算\n"), std::string::npos);
  EXPECT_EQ(text.find("inf"), std::string::npos);
}

// The downstream face under short-term combinations may take 0.1 MPa of
// tension over its structure coefficient: an overhanging face with 0.48 MPa
// of tension at the toe, scaled by the importance factor.
TEST(DamLimitStates, DownstreamFaceTensionLimit) {
  struct Case {
    float tension, gd;
    int ok;
  } cases[] = {{0.099f, 1.0f, 1}, {0.11f, 1.0f, 0}, {0.19f, 0.5f, 1}, {0.21f, 0.5f, 0}};
  for (const Case& c : cases) {
    auto d = Triangle<CDamData>(-0.25f, -0.75f);
    d.m_arrCombinations[0].m_nSwitch[3] = 0;  // empty pool
    d.m_arrCombinations[0].m_fCheckCoef[2] = c.gd;
    d.m_arrCheckSections[7] = {40};
    d.m_fImportance = c.tension / 0.48f;
    suite_test::RecordingRtf book;
    const BookVerdict r = Verdict(RunChecksInto(d, book), kDownstreamLimit, "混凝土抗拉");
    ASSERT_TRUE(r.found);
    ExpectPrinted(Read(r, kEffect).value, -c.tension);
    ExpectPrinted(Read(r, kEffect).limit, -0.1f / c.gd);
    EXPECT_EQ(r.ok, c.ok == 1) << c.tension << " over " << c.gd << ": " << r.line;
  }
}

TEST(DamCheckLoops, TraceOfEveryCheckWhenAFileIsAttached) {
  suite_test::TempDir dir("damweight_trace");
  for (int code = 0; code < 2; ++code) {
    SCOPED_TRACE(code);
    CDamDataWaterCode water = Triangle<CDamDataWaterCode>();
    CDamData electric = Triangle<CDamData>();
    CDamData& d = code == 1 ? static_cast<CDamData&>(water) : electric;
    d.m_arrCheckSections[1] = {40};
    const std::string path = dir.File("trace" + std::to_string(code) + ".txt");
    FILE* fp = std::fopen(path.c_str(), "w");
    ASSERT_NE(fp, nullptr);
    d.m_pTraceFile = fp;
    const CDamData copy(d);
    EXPECT_EQ(copy.m_pTraceFile, nullptr);  // a copy traces nothing
    suite_test::RecordingRtf book;
    RunChecksInto(d, book);
    d.m_pTraceFile = nullptr;
    std::fclose(fp);
    EXPECT_EQ(G_nTraceDepth, 0);
    const std::string trace = suite_test::ReadFile(path);
    const std::string name = d.m_arrCombinations[0].m_szName;
    const std::string toe = code == 1 ? "JianSuan_BaZhiKangYa\t坝趾抗压强度检算\n"
                                      : "JianSuan_BaZhiKangYa\t坝趾抗压强度承载能力极限状态检算\n";
    // the combination, then the load routines the block evaluates, one level in
    const size_t block = trace.find(toe + "    当前工况是：" + name + " \n");
    ASSERT_NE(block, std::string::npos);
    const size_t blockEnd = trace.find("end " + toe, block);
    ASSERT_NE(blockEnd, std::string::npos);
    const std::string inside = trace.substr(block, blockEnd - block);
    EXPECT_NE(inside.find("\n    GetJingShuiYL1\t"), std::string::npos);
    EXPECT_NE(inside.find("\n    end GetJingShuiYL1\t"), std::string::npos) << inside;
    const std::string section = code == 1 ? "JianSuan_BaTiKangYa1\t选定截面下游端点的抗压强度验算\n"
                                          : "JianSuan_BaTiKangYa1\t选定截面下游端点的抗压强度承载能力极限状态\n";
    const std::string sectionEnd = code == 1 ? "end JianSuan_BaTiKangYa1\t选定截面下游端点的抗压强度\n"
                                             : "end " + section;
    EXPECT_NE(trace.find(section), std::string::npos);
    EXPECT_NE(trace.find(sectionEnd), std::string::npos);
    // toe, the one section, base sliding and heel; the water edition adds the
    // construction toe; kinds without sections or surfaces call no check
    EXPECT_EQ(Occurrences(trace, "end JianSuan_"), code == 1 ? 5 : 4);
  }
}

// An assigned data set traces nothing either; the trace writers indent by
// the running depth and stop writing labels at its limit.
TEST(DamCheckLoops, TraceStreamAndWriters) {
  suite_test::TempDir dir("damweight_trace_writers");
  const std::string path = dir.File("t.txt");
  FILE* fp = std::fopen(path.c_str(), "w");
  ASSERT_NE(fp, nullptr);
  CDamData d, other;
  d.m_pTraceFile = fp;
  other.m_pTraceFile = fp;
  other = d;
  EXPECT_EQ(other.m_pTraceFile, nullptr);
  d.m_pTraceFile = nullptr;
  const float v[3] = {1.5f, -2.0f, 10.0f};
  EXPECT_EQ(TraceFloatArray(nullptr, "a", "%.1f,", 3, v), 0);
  const int depth = G_nTraceDepth;
  G_nTraceDepth = 2;
  EXPECT_EQ(TraceFloatArray(fp, "水位", "%.1f,", 3, v), 3);
  EXPECT_EQ(TraceFloatList(fp, "x", "%.2f ", std::vector<float>{0.25f}), 1);
  G_nTraceDepth = G_nTraceMaxDepth;
  EXPECT_EQ(TraceFloatArray(fp, "deep", "%.0f;", 2, v), 2);
  G_nTraceDepth = depth;
  std::fclose(fp);
  EXPECT_EQ(suite_test::ReadFile(path), "        水位 1.5,-2.0,10.0,\n        x 0.25 \n2;-2;\n");
}
