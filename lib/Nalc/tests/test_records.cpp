#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "nalc/wall.h"

using namespace nalc;

TEST(NailRecords, BarSetKeepsOnlyValuesWithinTheirLimits) {
  const int saved = G_guifan;
  G_guifan = 2002;
  CGangJin_T g;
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
  CGangJin_T g(2, 20, 2);
  EXPECT_NEAR(g.GetAs(), 2 * M_PI * 100, 0.1);
  // design strength below the characteristic one
  EXPECT_LT(g.GetTy(1), g.GetTy(0));
  EXPECT_GT(g.GetTy(1), 0);
}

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
INSTANTIATE_TEST_SUITE_P(Cases, SegmentInclination,
                         ::testing::Values(AlfaCase{0, 3, 90}, AlfaCase{2, 0, 0}, AlfaCase{1, 1, 45},
                                           AlfaCase{1.76f, 10.0f, 80.018f}));

TEST(NailRecords, EarthPressureReductionOnlyForTheCodesThatUseIt) {
  EXPECT_EQ(CNailer::GetYita(1, 80, 15), 0);
  const float eta = CNailer::GetYita(0, 80, 15);
  EXPECT_GT(eta, 0);
  EXPECT_LT(eta, 1) << "an inclined face carries less than a vertical one";
  EXPECT_NEAR(CNailer::GetYita(0, 90, 15), 1.0f, 1e-4) << "a vertical face is not reduced";
}

TEST(NailRecords, AnchorBondedPartStartsAtTheFreeLength) {
  CMaoGan m;
  m.m_fX = 1, m.m_fY = 6;
  const double a = 15 * M_PI / 180;
  EXPECT_NEAR(m.Get_mx(), 1 + 15 * std::cos(a), 1e-4);
  EXPECT_NEAR(m.Get_my(), 6 - 15 * std::sin(a), 1e-4);
  EXPECT_NEAR(m.Get_ex(), 1 + 20 * std::cos(a), 1e-4);
}

TEST(NailRecords, WaterAndEarthDefaultFollowsTheSoilKind) {
  CTuCeng t;
  for (int kind : {8, 12, 16}) {
    t.m_nType = kind;
    t.SetDefaultShuiTuHeSuan();
    EXPECT_EQ(t.m_bHeSuan, 0) << kind;
  }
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
  std::stable_sort(v.begin(), v.end());
  std::vector<int> order;
  for (const CZhiMaoInfo& r : v) order.push_back(r.m_nIndex);
  EXPECT_EQ(order, (std::vector<int>{1, 3, 2, 0}));
  EXPECT_FALSE(v[0] < v[1]);
  EXPECT_FALSE(v[1] < v[0]);
  EXPECT_EQ(v[1].m_nKind, 1);
  EXPECT_TRUE(CZhiMaoInfo({0.9f, 7, 7}) < fresh);
  EXPECT_FALSE(fresh < CZhiMaoInfo({1.0f, 9, 9}));
}

TEST(SoilProfile, LayerAtABoundaryDependsOnTheSide) {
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
  EXPECT_NEAR(p.Get_TuZhong(10, 0, 0, 1), 5 * 18 + 5 * 10, 1e-3);
  EXPECT_NEAR(p.Get_TuZhong(10, 0, 1, 1), 5 * 18 + 5 * 20, 1e-3);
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
  EXPECT_NEAR(p.Get_Even_Fai(10, 0), (4 * 10 + 6 * 30) / 10.0, 1e-4);
  EXPECT_NEAR(p.Get_Even_Fai(10, 8), 10, 1e-5);
}

TEST(WallGeometry, NewWallKeepsItsInvariants) {
  CTDQData w;
  EXPECT_NEAR(w.m_PoXian[0].Get_Alfa(), 80.0, 0.05);
  float sum = 0;
  for (int i = 0; i < w.m_nStepNum; ++i) sum += w.m_fStep[i];
  EXPECT_NEAR(sum, 10.0, 1e-4);
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(w.m_Nailer[i].m_fY, 9 - i, 1e-4);
  EXPECT_STREQ(MethodName(w.m_nMethod), "《基坑土钉支护技术规程》CECS 96:97");
  w.m_bWithPile = 1;
  w.m_fPileTopDepth = 6;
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
  EXPECT_EQ(w.GetGongKuangNailer(3), 3);
  EXPECT_EQ(w.GetGongKuangNailer(6), 9);
  EXPECT_EQ(w.GetNumGongKuang(1), 6) << "a last condition with every row installed";
}

TEST(WallGeometry, SlopeLineAtABench) {
  CTDQData w;
  w.m_nPoXianNum = 3;
  w.m_PoXian[0] = {1, 5, 0, 0};
  w.m_PoXian[1] = {2, 0, 0, 0};
  w.m_PoXian[2] = {1, 5, 0, 0};
  w.UpdateInvariants();
  EXPECT_NEAR(w.Get_YsX(5, 0), 1, 1e-5);
  EXPECT_NEAR(w.Get_YsX(5, 1), 3, 1e-5);
  EXPECT_NEAR(w.Get_YsX(7.5f, 1), 3.5, 1e-5);
  EXPECT_NEAR(w.Get_XsY(2, 1), 5, 1e-5);
  EXPECT_NEAR(w.Get_XsY(-1, 1), 0, 1e-5);
  EXPECT_NEAR(w.Get_XsY(10, 1), 10, 1e-5);
  // The segment at a height: at a joint or at the bench's level the one above with
  // `next`, else the one below, never the bench itself.
  const struct { float y; int next, id; } ids[] = {{2.5f, 0, 0}, {5, 1, 2}, {5, 0, 0}, {10, 1, 2}, {10, 0, 2}, {0, 0, 0}};
  for (const auto& c : ids) EXPECT_EQ(w.GetPoXianID(c.y, c.next), c.id) << c.y << " " << c.next;
  CTDQData top = w;
  top.m_nPoXianNum = 2;
  top.m_PoXian[0] = {1, 10, 0, 0};
  top.m_PoXian[1] = {2, 0, 0, 0};
  top.UpdateInvariants();
  ASSERT_NEAR(top.m_PoXian[1].m_fDy, 0, 1e-5) << "a bench on top";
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
  std::vector<float> v{1, 2.000001f, 3};
  EXPECT_EQ(CBaseData::Add_One_Item(v, 2.0f), 0);
  EXPECT_EQ(v.size(), 3u);
  EXPECT_EQ(CBaseData::Add_One_Item(v, 2.5f), 1);
  EXPECT_EQ(v[2], 2.5f);
}

struct BadInput {
  const char* what;
  void (*spoil)(CTDQData&);
};
class InputChecks : public ::testing::TestWithParam<BadInput> {};
TEST_P(InputChecks, RefuseValuesThatWouldDivideByZero) {
  CTDQData w;
  EXPECT_EQ(w.ValidateData(), 0);
  GetParam().spoil(w);
  EXPECT_NE(w.ValidateData(), 0) << GetParam().what;
}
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
  ClearMessageLog();
  EXPECT_EQ(w.ValidatePoXianData(), c.code) << c.what;
  EXPECT_EQ(w.ValidateData(), c.code) << "the slope check ends the validation";
  bool said = false;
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
  EXPECT_EQ(std::vector<float>(w.m_fStep, w.m_fStep + w.m_nStepNum), once);
}

TEST(SoilProfileCheck, AShortProfileIsWarnedOfAndReachesOneAndAHalfDepths) {
  CTDQData w;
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
  w.m_Load[0].m_fDepth = -0.5f;  // half a metre in the air
  EXPECT_EQ(w.ValidateData(), -1);
  w.m_Load[0].m_fDepth = 0.5f;
  EXPECT_EQ(w.ValidateData(), 0);
}

TEST(ResultNames, RenamingTheResultsKeepsTheItemName) {
  CTDQData w;
  w.m_strName = "基坑北侧";
  w.SetFileName("&TDQ_0003");
  EXPECT_STREQ(w.m_strName.GetString(), "基坑北侧");
  EXPECT_STREQ(w.m_strBaseName.GetString(), "&TDQ_0003");
  EXPECT_STREQ(w.GetDxfFileName(0).GetString(), "&TDQ_0003_TD_JT.DXF");
}
