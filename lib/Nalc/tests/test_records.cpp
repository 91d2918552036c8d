/*
 * Checks the wall's data model from single records up to whole-wall validation: bar sets, face
 * segments, anchors and soil layers first, then the geometry derived from them, the input checks
 * and the file and result names. The geometry tests fill the plain fields of a wall and call
 * UpdateInvariants before they query heights, steps or stages. The validation tests skip that call
 * and work on the fields as entered. Two pieces of global state pass between tests: the code year
 * G_guifan, which is saved and put back, and the message log, which is cleared before its content
 * is examined.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "nalc/wall.h"

using namespace nalc;

TEST(NailRecords, BarSetKeepsOnlyValuesWithinTheirLimits) {
  // The code year is global, so the old value is put back at the end. The EXPECT macros let the
  // test run on after a failure, which is why the restoring line is still reached; an ASSERT here
  // could skip it.
  const int saved = G_guifan;
  G_guifan = 2002;
  CGangJin_T g;
  // Count 0 ends as 1 and grade 5 as 2. For the refused diameter 21 the test only asks that the
  // one standing in its place is known to FindZhiJin.
  g.Set(0, 5, 21);
  EXPECT_EQ(g.GetNumber(), 1);
  EXPECT_EQ(g.GetDegree(), 2);
  EXPECT_NE(g.GetDiameter(), 21);
  EXPECT_EQ(g.FindZhiJin(g.GetDiameter()), 1);
  g.Set(3, 8, 20);
  EXPECT_EQ(g.GetDegree(), 2) << "grade 8 exists only in the 2010 tables";
  G_guifan = 2010;
  g.Set(3, 8, 20);
  EXPECT_EQ(g.GetDegree(), 8);
  EXPECT_EQ(g.GetNumber(), 3);
  G_guifan = saved;
}

TEST(NailRecords, BarAreaAndTensionFollowTheGrade) {
  // The constructor takes count, diameter, grade, while Set takes count, grade, diameter. Two 20
  // mm bars give 2 · π · 10² = 628.3 mm².
  CGangJin_T g(2, 20, 2);
  EXPECT_NEAR(g.GetAs(), 2 * M_PI * 100, 0.1);
  // design strength below the characteristic one
  EXPECT_LT(g.GetTy(1), g.GetTy(0));
  EXPECT_GT(g.GetTy(1), 0);
}

// The squared radius is one factor of the area: these bar sets and meshes round their
// last digit differently when the radius is multiplied in twice.
TEST(NailRecords, BarAreasTakeTheSquaredRadiusAsOneFactor) {
  const struct { int number, d; float as; } bars[] = {{1, 22, 380.132721f}, {5, 22, 1900.6637f}, {3, 14, 461.814117f}};
  // The comparison is exact on purpose: a tolerance would hide the last-digit difference this test
  // is about.
  for (const auto& b : bars) EXPECT_EQ(CGangJin_T(b.number, b.d, 2).GetAs(), b.as) << b.number << "x" << b.d;
  // Bars at 200 mm make five per metre, nominally the area of the 5 x 22 set above. The two
  // expected floats still differ by one step, about 0.00012, because the factors are multiplied in
  // another order.
  EXPECT_EQ(CGuJin_TD(22, 2, 200).CalculateAS(), 1900.66357f);
  EXPECT_EQ(CGuJin_TD(22, 2, 100).CalculateAS(), 3801.32715f);
}

// Horizontal run and rise of a face segment, with the expected angle from the horizontal in
// degrees.
struct AlfaCase {
  float dx, dy, alfa;
};
class SegmentInclination : public ::testing::TestWithParam<AlfaCase> {};
TEST_P(SegmentInclination, IsTheAngleOfTheSegment) {
  CPoXian s;
  s.m_fDx = GetParam().dx;
  s.m_fDy = GetParam().dy;
  EXPECT_NEAR(s.Get_Alfa(), GetParam().alfa, 1e-3);
}
// A vertical segment has no run, so a plain dy/dx would divide by zero; it must give 90. The last
// case is the slope of a new wall, atan(10 / 1.76) = 80.018°.
INSTANTIATE_TEST_SUITE_P(Cases, SegmentInclination,
                         ::testing::Values(AlfaCase{0, 3, 90}, AlfaCase{2, 0, 0}, AlfaCase{1, 1, 45},
                                           AlfaCase{1.76f, 10.0f, 80.018f}));

TEST(NailRecords, EarthPressureReductionOnlyForTheCodesThatUseIt) {
  // The 0 marks a method without this reduction; it is not a factor to multiply a pressure by.
  EXPECT_EQ(CNailer::GetYita(1, 80, 15), 0);
  const float eta = CNailer::GetYita(0, 80, 15);
  EXPECT_GT(eta, 0);
  EXPECT_LT(eta, 1) << "an inclined face carries less than a vertical one";
  EXPECT_NEAR(CNailer::GetYita(0, 90, 15), 1.0f, 1e-4) << "a vertical face is not reduced";
  // Worked by hand for an 80° face and 15° of friction: tan 32.5° · (1/tan 47.5° − 1/tan 80°) /
  // tan² 37.5° = 0.637 · 0.740 / 0.589 = 0.8007.
  EXPECT_NEAR(eta, 0.8007f, 1e-4);
  // The wall's own factor is the industry code's, whatever method the wall is set to.
  CTDQData w;
  w.m_nMethod = 1;
  EXPECT_NEAR(w.GetYita(80, 15), 0.8007f, 1e-4);
}

TEST(NailRecords, AnchorBondedPartStartsAtTheFreeLength) {
  // The 15° inclination, the 15 m free length and the 20 m total length used below are the
  // defaults of a fresh anchor, so changing those defaults breaks this test. Only the head
  // position is set.
  CMaoGan m;
  m.m_fX = 1, m.m_fY = 6;
  const double a = 15 * M_PI / 180;
  EXPECT_NEAR(m.Get_mx(), 1 + 15 * std::cos(a), 1e-4);
  EXPECT_NEAR(m.Get_my(), 6 - 15 * std::sin(a), 1e-4);
  EXPECT_NEAR(m.Get_ex(), 1 + 20 * std::cos(a), 1e-4);
}

TEST(NailRecords, WaterAndEarthDefaultFollowsTheSoilKind) {
  CTuCeng t;
  // 0 takes water and soil apart, 1 takes them together.
  for (int kind : {8, 12, 16}) {
    t.m_nType = kind;
    t.SetDefaultShuiTuHeSuan();
    EXPECT_EQ(t.m_bHeSuan, 0) << kind;
  }
  // Kinds 7 and 17 lie directly beside 8 and 16 of the loop above, so a bound shifted by one shows
  // up here.
  for (int kind : {0, 7, 17, 19}) {
    t.m_nType = kind;
    t.SetDefaultShuiTuHeSuan();
    EXPECT_EQ(t.m_bHeSuan, 1) << kind;
  }
}

TEST(NailRecords, SupportInfoOrdersByItsValueAlone) {
  const CZhiMaoInfo fresh;
  EXPECT_EQ(fresh.m_fValue, 1.0f);
  EXPECT_EQ(fresh.m_nIndex, 0);
  EXPECT_EQ(fresh.m_nKind, 1);
  // The integers travel with their value; equal values are neither before the other.
  std::vector<CZhiMaoInfo> v = {{2.5f, 0, 1}, {0.5f, 1, 0}, {1.5f, 2, 1}, {0.5f, 3, 1}};
  // A stable sort is needed for the expected order: the two 0.5 entries compare equal, and only
  // stability keeps index 1 before index 3.
  std::stable_sort(v.begin(), v.end());
  std::vector<int> order;
  for (const CZhiMaoInfo& r : v) order.push_back(r.m_nIndex);
  EXPECT_EQ(order, (std::vector<int>{1, 3, 2, 0}));
  // After sorting, the first two entries are the equal ones. A strict ordering must answer false
  // both ways, or the standard sorts have undefined behaviour.
  EXPECT_FALSE(v[0] < v[1]);
  EXPECT_FALSE(v[1] < v[0]);
  EXPECT_EQ(v[1].m_nKind, 1);
  // The larger integers on the left must not outweigh 0.9 < 1.0; on the next line equal values
  // stay unordered although the integers differ.
  EXPECT_TRUE(CZhiMaoInfo({0.9f, 7, 7}) < fresh);
  EXPECT_FALSE(fresh < CZhiMaoInfo({1.0f, 9, 9}));
}

TEST(SoilProfile, LayerAtABoundaryDependsOnTheSide) {
  // The profile starts at elevation 10 and heights count upwards, so the 4 m layer ends at 6 and
  // the 6 m layer at 0. At 6 a second argument of 1 gives the layer above the boundary and 0 the
  // one below. A point 0.5 mm over the ground still belongs to the first layer.
  CTuCengData p(10);
  p.m_nNum = 2;
  p.m_TuCeng[0].m_fHd = 4;
  p.m_TuCeng[1].m_fHd = 6;
  EXPECT_EQ(p.Get_TuCeng_id(6, 1), 0);
  EXPECT_EQ(p.Get_TuCeng_id(6, 0), 1);
  EXPECT_EQ(p.Get_TuCeng_id(10.0005f, 0), 0);
  EXPECT_EQ(p.Get_TuCeng_id(-15, 0), 1) << "below the last layer the last layer continues";
}

TEST(SoilProfile, ColumnWeightBelowWaterUsesBuoyantWeight) {
  CTuCengData p(10);
  p.m_TuCeng[0].m_fGama = 18;
  p.m_TuCeng[0].m_fGamaSat = 20;
  p.SetDXSBG(5, 5);
  // The column runs from 10 down to 0 with water at 5. The third argument chooses the weight under
  // water: 0 takes 20 − 10 = 10, for 140 kPa in total, and 1 takes the saturated 20, for 190 kPa.
  EXPECT_NEAR(p.Get_TuZhong(10, 0, 0, 1), 5 * 18 + 5 * 10, 1e-3);
  EXPECT_NEAR(p.Get_TuZhong(10, 0, 1, 1), 5 * 18 + 5 * 20, 1e-3);
  // With the water 5 m under the column's foot the whole 10 m weigh 18 each, 180 kPa.
  p.SetDXSBG(-5, -5);
  EXPECT_NEAR(p.Get_TuZhong(10, 0, 0, 0), 180, 1e-3);
}

TEST(SoilProfile, MeansAreThicknessWeighted) {
  CTuCengData p(10);
  p.m_nNum = 2;
  p.m_TuCeng[0].m_fHd = 4;
  p.m_TuCeng[0].m_fFai = 10;
  p.m_TuCeng[1].m_fHd = 6;
  p.m_TuCeng[1].m_fFai = 30;
  // (40 + 180) / 10 = 22, where a plain mean of the two layers would be 20. The next line averages
  // from 10 down to 8, which lies wholly in the first layer.
  EXPECT_NEAR(p.Get_Even_Fai(10, 0), (4 * 10 + 6 * 30) / 10.0, 1e-4);
  EXPECT_NEAR(p.Get_Even_Fai(10, 8), 10, 1e-5);
}

TEST(WallGeometry, NewWallKeepsItsInvariants) {
  CTDQData w;
  EXPECT_NEAR(w.m_PoXian[0].Get_Alfa(), 80.0, 0.05);
  float sum = 0;
  for (int i = 0; i < w.m_nStepNum; ++i) sum += w.m_fStep[i];
  EXPECT_NEAR(sum, 10.0, 1e-4);
  // The nine default rows are 1 m apart from the top down, and m_fY is the height above the toe: 9
  // for the first row, 1 for the last.
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(w.m_Nailer[i].m_fY, 9 - i, 1e-4);
  EXPECT_STREQ(MethodName(w.m_nMethod), "《基坑土钉支护技术规程》CECS 96:97");
  w.m_bWithPile = 1;
  w.m_fPileTopDepth = 6;
  // On a pile row the wall ends at the pile top, 6 m down. Five rows reach 5 m and stay on it,
  // while the default nine would not. UpdateInvariants then fits both the face segment and the
  // steps to 6 m.
  w.m_nNailerNum = 5;
  w.UpdateInvariants();
  EXPECT_NEAR(w.m_PoXian[0].m_fDy, 6, 1e-5);
  sum = 0;
  for (int i = 0; i < w.m_nStepNum; ++i) sum += w.m_fStep[i];
  EXPECT_NEAR(sum, 6, 1e-4);
}

TEST(WallGeometry, StagesInstallTheRowsAboveThePreviousDepth) {
  CTDQData w;
  w.m_nStepNum = 5;
  for (int i = 0; i < 5; ++i) w.m_fStep[i] = 2;
  w.UpdateInvariants();
  EXPECT_EQ(w.GetGongKuangNailer(1), 0);
  // Condition 3 follows a depth of 4 m, so the rows at 1, 2 and 3 m count, while the one exactly
  // at 4 m does not yet. Condition 1 follows no excavation and has none.
  EXPECT_EQ(w.GetGongKuangNailer(3), 3);
  EXPECT_EQ(w.GetGongKuangNailer(6), 9);
  EXPECT_EQ(w.GetNumGongKuang(1), 6) << "a last condition with every row installed";
}

// The steps end at the wall's foot; the stage after the last one digs the whole pit,
// below the pile top when the wall stands on a pile row.
TEST(WallGeometry, TheLastStageDigsTheWholePit) {
  CTDQData w;
  w.m_bWithPile = 1;
  w.m_fPileTopDepth = 6;
  w.m_nNailerNum = 5;
  w.UpdateInvariants();
  const int n = w.m_nStepNum;
  // Stage n − 1 has dug all steps but the last. Stage n jumps to the 10 m pit depth instead of the
  // 6 m where the steps end, larger stages stay there, and a negative stage gives 0.
  EXPECT_NEAR(w.GetGongKuangDigDepth(n - 1), 6 - w.m_fStep[n - 1], 1e-4);
  EXPECT_EQ(w.GetGongKuangDigDepth(n), 10.0f);
  EXPECT_EQ(w.GetGongKuangDigDepth(n + 1), 10.0f);
  EXPECT_EQ(w.GetGongKuangDigDepth(-1), 0.0f);
  EXPECT_EQ(w.GetGongKuangNailer(n + 1), 5);
}

TEST(WallGeometry, SlopeLineAtABench) {
  CTDQData w;
  w.m_nPoXianNum = 3;
  // The first two values are run and rise, listed from the toe up: a 1:5 face, a 2 m bench at
  // height 5, then another 1:5 face.
  w.m_PoXian[0] = {1, 5, 0, 0};
  w.m_PoXian[1] = {2, 0, 0, 0};
  w.m_PoXian[2] = {1, 5, 0, 0};
  w.UpdateInvariants();
  // Height 5 is shared by the whole bench: 0 gives its pit-side edge at x = 1, 1 its far edge at x
  // = 3. At 7.5 the upper face adds half its run, 3 + 0.5.
  EXPECT_NEAR(w.Get_YsX(5, 0), 1, 1e-5);
  EXPECT_NEAR(w.Get_YsX(5, 1), 3, 1e-5);
  EXPECT_NEAR(w.Get_YsX(7.5f, 1), 3.5, 1e-5);
  EXPECT_NEAR(w.Get_XsY(2, 1), 5, 1e-5);
  // Left of the toe the line continues at level 0, and behind the crest at the wall's full height.
  EXPECT_NEAR(w.Get_XsY(-1, 1), 0, 1e-5);
  EXPECT_NEAR(w.Get_XsY(10, 1), 10, 1e-5);
  // The segment at a height: at a joint or at the bench's level the one above with
  // `next`, else the one below, never the bench itself.
  const struct { float y; int next, id; } ids[] = {{2.5f, 0, 0}, {5, 1, 2}, {5, 0, 0}, {10, 1, 2}, {10, 0, 2}, {0, 0, 0}};
  for (const auto& c : ids) EXPECT_EQ(w.GetPoXianID(c.y, c.next), c.id) << c.y << " " << c.next;
  // The face above a bench is the one a row at the bench's level stands on.
  EXPECT_NEAR(w.GetNailerQiangBeta(5.0f), w.m_PoXian[2].Get_Alfa(), 1e-5);
  EXPECT_NEAR(w.GetNailerQiangBeta(2.5f), w.m_PoXian[0].Get_Alfa(), 1e-5);
  CTDQData top = w;
  top.m_nPoXianNum = 2;
  top.m_PoXian[0] = {1, 10, 0, 0};
  top.m_PoXian[1] = {2, 0, 0, 0};
  top.UpdateInvariants();
  ASSERT_NEAR(top.m_PoXian[1].m_fDy, 0, 1e-5) << "a bench on top";
  // No segment lies above a bench at the top, so here the upper side does return the bench itself;
  // the lower side returns the face.
  EXPECT_EQ(top.GetPoXianID(10, 1), 1);
  EXPECT_EQ(top.GetPoXianID(10, 0), 0);

  // Vertical steps: at a step's foot the ground is its top seen from the soil side and
  // the bench seen from the pit, wherever the step stands.
  w.m_PoXian[0] = {0, 5, 0, 0};
  w.m_PoXian[1] = {2, 0, 0, 0};
  w.m_PoXian[2] = {0, 5, 0, 0};
  w.UpdateInvariants();
  const struct { float x; int upper; float y; } cases[] = {
      {0, 1, 5}, {0, 0, 0}, {1, 1, 5}, {2, 1, 10}, {2, 0, 5}, {2.5f, 1, 10}, {-0.5f, 1, 0}};
  for (const auto& c : cases) EXPECT_NEAR(w.Get_XsY(c.x, c.upper), c.y, 1e-5) << c.x << " " << c.upper;
}

TEST(WallGeometry, AddOneItemKeepsTheListSortedAndUnique) {
  // 2.000001 and 2.0 are different floats, so an exact comparison would add a near-duplicate. The
  // return value tells whether an item was inserted, and 2.5 must land between its neighbours
  // instead of at the end.
  std::vector<float> v{1, 2.000001f, 3};
  EXPECT_EQ(CBaseData::Add_One_Item(v, 2.0f), 0);
  EXPECT_EQ(v.size(), 3u);
  EXPECT_EQ(CBaseData::Add_One_Item(v, 2.5f), 1);
  EXPECT_EQ(v[2], 2.5f);
}

struct BadInput {
  const char* what;
  // A plain function pointer: the lambdas in the case list convert to it only as long as they
  // capture nothing.
  void (*spoil)(CTDQData&);
};
class InputChecks : public ::testing::TestWithParam<BadInput> {};
TEST_P(InputChecks, RefuseValuesThatWouldDivideByZero) {
  CTDQData w;
  // The untouched wall has to pass first, so that the refusal below can only come from the one
  // spoiled value.
  EXPECT_EQ(w.ValidateData(), 0);
  GetParam().spoil(w);
  EXPECT_NE(w.ValidateData(), 0) << GetParam().what;
}
// The last case is about position: a first spacing of 5 m instead of 1 m pushes the ninth row to 5
// + 8 = 13 m, below the 10 m toe.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputChecks,
    ::testing::Values(BadInput{"zero horizontal spacing", [](CTDQData& w) { w.m_Nailer[2].m_fSpaceH = 0; }},
                      BadInput{"zero vertical spacing", [](CTDQData& w) { w.m_Nailer[0].m_fSpaceV = 0; }},
                      BadInput{"zero hole", [](CTDQData& w) { w.m_Nailer[1].m_nHoleDia = 0; }},
                      BadInput{"zero depth", [](CTDQData& w) { w.m_fDigDepth = 0; }},
                      BadInput{"zero layer", [](CTDQData& w) { w.m_TuCengData.m_TuCeng[0].m_fHd = 0; }},
                      BadInput{"zero bond", [](CTDQData& w) { w.m_TuCengData.m_TuCeng[0].m_fQsNail = 0; }},
                      BadInput{"Poisson 1", [](CTDQData& w) { w.m_TuCengData.m_TuCeng[0].m_fMu = 1; }},
                      BadInput{"zero lengthening step", [](CTDQData& w) { w.m_fLengthStep = 0; }},
                      BadInput{"rows below the toe", [](CTDQData& w) { w.m_Nailer[0].m_fSpaceV = 5; }}));

// ---- the slope line, the steps and the profile before a calculation ----

struct SlopeCase {
  const char* what;
  std::vector<CPoXian> segments;  // dx, dy
  int code;                       // of the last finding
  const char* message;            // a part of it
};
class SlopeLineChecks : public ::testing::TestWithParam<SlopeCase> {};
TEST_P(SlopeLineChecks, TheLastFindingGivesTheCodeAndEveryFindingIsReported) {
  const SlopeCase& c = GetParam();
  CTDQData w;
  w.m_nPoXianNum = static_cast<int>(c.segments.size());
  for (size_t i = 0; i < c.segments.size(); ++i) w.m_PoXian[i] = c.segments[i];
  // The log outlives a test, and a message left by an earlier case could satisfy the search below.
  ClearMessageLog();
  EXPECT_EQ(w.ValidatePoXianData(), c.code) << c.what;
  EXPECT_EQ(w.ValidateData(), c.code) << "the slope check ends the validation";
  bool said = false;
  // The whole log is searched, since the expected text may belong to an earlier finding than the
  // one that set the code.
  for (const JsMessage& m : MessageLog()) said = said || std::string(m.text.GetString()).find(c.message) != std::string::npos;
  EXPECT_TRUE(said) << c.what;
}
INSTANTIATE_TEST_SUITE_P(
    Cases, SlopeLineChecks,
    ::testing::Values(SlopeCase{"two verticals", {{0, 5}, {0, 3}}, 2, "1段和2段坡线为连续两根竖线"},
                      SlopeCase{"equal slopes", {{1, 4}, {2, 8}}, 4, "斜率相同"},
                      SlopeCase{"level crest", {{1, 10}, {2, 0}}, 6, "坡顶水平坡线多余"},
                      SlopeCase{"two levels", {{1, 10}, {2, 0}, {3, 0}}, 6, "2段和3段坡线为连续两根水平线"},
                      SlopeCase{"empty segment", {{0, 0}, {1, 10}}, 1, "1段坡线dx,dy同时为零"},
                      SlopeCase{"falling crest", {{1, 12}, {1, -2}}, 6, "竖向增量为负"}));

TEST(SlopeLineChecks, ABenchedFaceIsAccepted) {
  // The bench is level but has a face on both sides, so it is not a surplus crest line. It also
  // separates the two 1:5 faces, which as direct neighbours would count as equal slopes.
  CTDQData w;
  w.m_nPoXianNum = 3;
  w.m_PoXian[0] = {1, 5, 0, 0};
  w.m_PoXian[1] = {2, 0, 0, 0};
  w.m_PoXian[2] = {1, 5, 0, 0};
  EXPECT_EQ(w.ValidateData(), 0);
}

struct StepCase {
  std::vector<float> in, out;
};
class ExcavationSteps : public ::testing::TestWithParam<StepCase> {};
TEST_P(ExcavationSteps, SlipsArePassedOverAndTheLastStepReachesTheFoot) {
  CTDQData w;  // a 10 m wall
  w.m_nStepNum = static_cast<int>(GetParam().in.size());
  std::copy(GetParam().in.begin(), GetParam().in.end(), w.m_fStep);
  EXPECT_EQ(w.ValidateKaiWaStep(), 1);
  ASSERT_EQ(w.m_nStepNum, static_cast<int>(GetParam().out.size()));
  for (int i = 0; i < w.m_nStepNum; ++i) EXPECT_NEAR(w.m_fStep[i], GetParam().out[i], 1e-5) << i;
}
// Some traces: {6, 6, 6} has its second step cut to 4 and the third dropped; {2, 2} has its last
// step stretched to 8. In {3, 3, 3.995, 2} the third step stops 5 mm short of the foot, so it
// takes up that remainder and the fourth goes. A step of 0.1 m still counts as a slip.
INSTANTIATE_TEST_SUITE_P(Cases, ExcavationSteps,
                         ::testing::Values(StepCase{{2, 0.05f, 3, 5}, {2, 3, 5}}, StepCase{{4, 4, 4}, {4, 4, 2}},
                                           StepCase{{6, 6, 6}, {6, 4}}, StepCase{{2, 2}, {2, 8}},
                                           StepCase{{5, 5, 3}, {5, 5}}, StepCase{{3}, {10}},
                                           StepCase{{0.1f, 0.1f, 4, 3}, {4, 6}},
                                           StepCase{{0.05f, 0.05f, 0.05f, 3, 3}, {3, 7}},
                                           StepCase{{3, 3, 3.995f, 2}, {3, 3, 4}}));

// Steps read back from a file are normalised again: steps already normal must
// stay as they are, or every save and read moves them.
TEST_P(ExcavationSteps, NormalisingAgainChangesNothing) {
  CTDQData w;
  w.m_nStepNum = static_cast<int>(GetParam().in.size());
  std::copy(GetParam().in.begin(), GetParam().in.end(), w.m_fStep);
  w.ValidateKaiWaStep();
  const std::vector<float> once(w.m_fStep, w.m_fStep + w.m_nStepNum);
  w.ValidateKaiWaStep();
  // Compared without tolerance, because even a last-bit change would add up over repeated saves.
  EXPECT_EQ(std::vector<float>(w.m_fStep, w.m_fStep + w.m_nStepNum), once);
}

TEST(SoilProfileCheck, AShortProfileIsWarnedOfAndReachesOneAndAHalfDepths) {
  CTDQData w;
  // 5 + 3 = 8 m is less than the 10 m pit. The last layer grows to 10 so that the total is 1.5 ·
  // 10 = 15 m; with 11 m, further down, the total of 16 already suffices.
  w.m_TuCengData.m_nNum = 2;
  w.m_TuCengData.m_TuCeng[0].m_fHd = 5;
  w.m_TuCengData.m_TuCeng[1].m_fHd = 3;
  ClearMessageLog();
  EXPECT_EQ(w.ValidateData(), 0) << "a warning does not stop the calculation";
  EXPECT_NEAR(w.m_TuCengData.m_TuCeng[1].m_fHd, 10, 1e-5);
  ASSERT_FALSE(MessageLog().empty());
  EXPECT_NE(std::string(MessageLog().front().text.GetString()).find("警告：土层的总厚度小于基坑开挖深度"), std::string::npos);
  w.m_TuCengData.m_TuCeng[1].m_fHd = 11;
  EXPECT_EQ(w.ValidateData(), 0);
  EXPECT_NEAR(w.m_TuCengData.m_TuCeng[1].m_fHd, 11, 1e-5) << "a deep enough profile is left alone";
}

TEST(SoilProfileCheck, ASurchargeAboveTheGroundIsRefused) {
  CTDQData w;
  w.m_nLoadNum = 1;
  w.m_Load[0].m_nType = 1;
  // The depth is measured downwards from the ground, so a negative one lies above it.
  w.m_Load[0].m_fDepth = -0.5f;  // half a metre in the air
  EXPECT_EQ(w.ValidateData(), -1);
  w.m_Load[0].m_fDepth = 0.5f;
  EXPECT_EQ(w.ValidateData(), 0);
}

TEST(NailRowCheck, RowsBelowTheFootAreRefusedNamingTheFields) {
  CTDQData w;
  // Eight rows at 1 m plus 3 m give 11 m against a 10 m pit. The check follows the changed spacing
  // without UpdateInvariants being called. With 2 m the row sits at exactly 10 m, which is
  // accepted.
  w.m_Nailer[8].m_fSpaceV = 3;  // the last row 1 m below the toe
  ClearMessageLog();
  EXPECT_EQ(w.ValidateNailerData(), -1);
  ASSERT_EQ(MessageLog().size(), 1u);
  const std::string text = MessageLog().front().text.GetString();
  // rfind with position 0 can match only at the start, so this asks that the text begins with the
  // phrase.
  EXPECT_EQ(text.rfind("错误：有部分土钉在开挖面以下！", 0), 0u) << text;
  EXPECT_NE(text.find("第9道土钉"), std::string::npos) << text;
  EXPECT_NE(text.find("基坑深度"), std::string::npos) << text;
  w.m_Nailer[8].m_fSpaceV = 2;  // the last row exactly at the toe
  EXPECT_EQ(w.ValidateNailerData(), 0);
}

// A passing check only brings the profile's elevations to the wall; the slope line
// and the steps stay as the engineer entered them.
TEST(InputCheckPass, SetsTheProfileElevationsAndNothingElse) {
  CTDQData w;
  w.m_fWaterDepthIn = 12;
  w.m_fWaterDepthOut = 3;
  w.m_nStepNum = 3;
  // The steps add up to 12 m on a 10 m wall. ValidateKaiWaStep would cut the last one to 2, so a 4
  // that survives shows that validation did not run it.
  w.m_fStep[0] = w.m_fStep[1] = w.m_fStep[2] = 4;
  ASSERT_EQ(w.ValidateData(), 0);
  // Elevations count upwards from the toe: the ground is at 10, the inside water at 10 − 12 = −2
  // and the outside water at 10 − 3 = 7.
  EXPECT_EQ(w.m_TuCengData.m_fDMBG, 10.0f);
  EXPECT_EQ(w.m_TuCengData.m_fDXSBG_In, -2.0f);
  EXPECT_EQ(w.m_TuCengData.m_fDXSBG_Out, 7.0f);
  EXPECT_EQ(w.m_nStepNum, 3);
  EXPECT_EQ(w.m_fStep[2], 4.0f);
}

// At this level the wall has no lines of its own: the path forms neither read nor write.
TEST(BaseDataFiles, ThePathFormsDoNothing) {
  const std::string path = testing::TempDir() + "nalc_base_only.txt";
  // A file left by an earlier run would make the "nothing written" check fail.
  std::remove(path.c_str());
  CBaseData b;
  b.m_fDigDepth = 7;
  // A writable, null-terminated copy of the path for the calls below.
  std::vector<char> p(path.begin(), path.end());
  p.push_back('\0');
  EXPECT_EQ(b.SaveData(p.data()), 1);
  EXPECT_EQ(std::fopen(path.c_str(), "r"), nullptr) << "nothing written";
  FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  // The file carries another name than the object, so a LoadData that did read it would show up in
  // m_strName.
  std::fputs("##JsBaseData,1,0\n##Name other\n##Title other\n", f);
  std::fclose(f);
  b.m_strName = "north";
  EXPECT_EQ(b.LoadData(p.data()), 1);
  EXPECT_STREQ(b.m_strName.GetString(), "north");
  EXPECT_EQ(b.m_fDigDepth, 7.0f);
  EXPECT_EQ(b.CopyModelFiles(path.c_str(), (path + ".copy").c_str()), 1);
  EXPECT_EQ(std::fopen((path + ".copy").c_str(), "r"), nullptr);
  std::remove(path.c_str());
}

TEST(ResultNames, RenamingTheResultsKeepsTheItemName) {
  CTDQData w;
  w.m_strName = "基坑北侧";
  // Only the base name changes; the drawing's file name is built from it, not from the item name.
  w.SetFileName("&TDQ_0003");
  EXPECT_STREQ(w.m_strName.GetString(), "基坑北侧");
  EXPECT_STREQ(w.m_strBaseName.GetString(), "&TDQ_0003");
  EXPECT_STREQ(w.GetDxfFileName(0).GetString(), "&TDQ_0003_TD_JT.DXF");
}
