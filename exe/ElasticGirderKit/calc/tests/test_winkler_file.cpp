// The Winkler item's ".DJL" file, the division of its spans, and its
// results against the closed forms of a finite free beam on a Winkler bed.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "calc/beam_winkler.h"
#include "mfc/encoding.h"
#include "suite/box_recorder.h"
#include "suite/float_roundtrip.h"
#include "suite/test_support.h"

namespace {

void AddLoad(CBeamSpan& s, int kind, float P1, float P2, float X1, float X2, int loadClass = 1) {
  auto l = std::make_unique<CBeamLoad>();
  l->kind = kind, l->loadClass = loadClass, l->P1 = P1, l->P2 = P2, l->X1 = X1, l->X2 = X2;
  s.loads.push_back(std::move(l));
}

CBeamWinklerItem TwoSpans() {
  CBeamWinklerItem item;
  item.spans.push_back(item.spans[0]);
  item.spans[1].length = 7.5f, item.spans[1].width = 2.25f, item.spans[1].reserved = 3;
  item.supports = {0, 2, 1};
  item.currentSpan = 1;
  item.base.minElementLength = 0.5f, item.base.fullLiveLoad = 12.5f;
  item.reinforce.concreteGrade = 30, item.reinforce.cover = 45;
  AddLoad(item.spans[0], 0, 250, 0, 4, 0, 0);
  AddLoad(item.spans[1], 1, 10, 40, 2, 3, 1);
  return item;
}

std::string Save(CBeamWinklerItem& item, const suite_test::TempDir& dir, const char* name) {
  const std::string path = dir.File(name);
  EXPECT_EQ(item.SaveData(const_cast<char*>(path.c_str())), 1);
  return path;
}

int Load(CBeamWinklerItem& item, const std::string& path) { return item.LoadData(const_cast<char*>(path.c_str())); }

TEST(WinklerFile, RoundTripKeepsEveryValueAndRewritesTheSameFile) {
  suite_test::TempDir dir("egk_djl");
  CBeamWinklerItem item = TwoSpans();
  item.SetFileName("beam");
  const std::string first = Save(item, dir, "beam.DJL");
  CBeamWinklerItem back;
  ASSERT_EQ(Load(back, first), 1);
  ASSERT_EQ(back.spans.size(), 2u);
  EXPECT_EQ(back.currentSpan, 1);
  EXPECT_EQ(back.supports, (std::vector<int>{0, 2, 1}));
  EXPECT_FLOAT_EQ(back.spans[1].length, 7.5f);
  EXPECT_FLOAT_EQ(back.spans[1].width, 2.25f);
  EXPECT_FLOAT_EQ(back.spans[1].reserved, 3);
  EXPECT_FLOAT_EQ(back.spans[0].area, 2.05f);
  EXPECT_FLOAT_EQ(back.base.minElementLength, 0.5f);
  EXPECT_FLOAT_EQ(back.base.fullLiveLoad, 12.5f);
  EXPECT_EQ(back.reinforce.concreteGrade, 30);
  EXPECT_FLOAT_EQ(back.reinforce.cover, 45);
  ASSERT_EQ(back.spans[1].loads.size(), 1u);
  EXPECT_FLOAT_EQ(back.spans[1].loads[0]->P2, 40);
  EXPECT_EQ(back.spans[1].loads[0]->loadClass, 1);
  const std::string second = Save(back, dir, "again.DJL");
  EXPECT_EQ(suite_test::ReadFile(first), suite_test::ReadFile(second));
}

TEST(WinklerFile, NewItemKeepsItsOneFreeSpan) {
  suite_test::TempDir dir("egk_djl");
  CBeamWinklerItem item;
  const std::string path = Save(item, dir, "new.djl");
  CBeamWinklerItem back = TwoSpans();
  ASSERT_EQ(Load(back, path), 1);
  ASSERT_EQ(back.spans.size(), 1u);
  EXPECT_EQ(back.supports, (std::vector<int>{0, 0}));
  EXPECT_FLOAT_EQ(back.spans[0].inertia, 427.083f);
  EXPECT_FLOAT_EQ(back.spans[0].bedCoefficient, 1500);
  EXPECT_TRUE(back.spans[0].loads.empty());
  // The sketch sizes stored are those of its own 10 m beam at 1000 units a
  // metre: bands of 10000 / 5, arrows every 10000 / 50, supports 10000 / 100.
  EXPECT_FLOAT_EQ(back.base.bandHeight, 2000);
  EXPECT_FLOAT_EQ(back.base.loadArrowSpacing, 200);
  EXPECT_FLOAT_EQ(back.base.supportSymbolSize, 100);
}

// A file is known by its identifier line, not by its name; only the names
// of the program's other item files are never written over.
TEST(WinklerFile, AnyNameIsReadButTheOtherMethodsFilesAreNotWrittenOver) {
  suite_test::TempDir dir("egk_djl");
  CBeamWinklerItem item = TwoSpans();
  const std::string good = Save(item, dir, "beam.DJL");
  struct Case {
    const char* name;
    int saved;
  };
  for (const Case c : {Case{"beam.DJL3", 0}, Case{"beam.djl2", 0}, Case{"beam.txt", 1}, Case{"beam", 1},
                       Case{"beam.DJL33", 1}}) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File(c.name);
    suite_test::WriteFile(path, "kept");
    EXPECT_EQ(item.SaveData(const_cast<char*>(path.c_str())), c.saved);
    if (!c.saved) {
      EXPECT_EQ(suite_test::ReadFile(path), "kept");
    }
    suite_test::WriteFile(path, suite_test::ReadFile(good));
    CBeamWinklerItem other;
    EXPECT_EQ(Load(other, path), 1);
    EXPECT_EQ(other.spans.size(), 2u);
    EXPECT_EQ(std::string(other.GetRtfFileName(0).GetString()), "beam_JG.RTF");
  }
}

// A line of the saved file replaced; the reader must refuse the file and
// keep the item it had.
struct Damage {
  const char* name;
  const char* from;
  const char* to;
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class WinklerFileDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(WinklerFileDamage, IsRefusedAndTheItemKept) {
  suite_test::TempDir dir("egk_djl");
  CBeamWinklerItem item = TwoSpans();
  const std::string path = Save(item, dir, "beam.DJL");
  // The file is stored in GBK.
  std::string text = enc::GbkToUtf8(suite_test::ReadFile(path));
  const size_t at = text.find(GetParam().from);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, std::strlen(GetParam().from), GetParam().to);
  suite_test::WriteFile(path, enc::Utf8ToGbk(text));
  CBeamWinklerItem kept;
  kept.spans[0].length = 3.25f;
  EXPECT_EQ(Load(kept, path), 0);
  ASSERT_EQ(kept.spans.size(), 1u);
  EXPECT_FLOAT_EQ(kept.spans[0].length, 3.25f);
  EXPECT_EQ(kept.supports.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WinklerFileDamage,
    ::testing::Values(Damage{"ForeignIdentifier", "ELASTICGIRDERKIT_V10", "ELASTICGIRDERKIT_V12"},
                      Damage{"NoSpans", "##各跨信息\n2\n", "##各跨信息\n0\n"},
                      Damage{"HugeSpanCount", "##各跨信息\n2\n", "##各跨信息\n2000000000\n"},
                      Damage{"HugeLoadCount", "##    荷载信息\n1\n", "##    荷载信息\n99999999\n"},
                      Damage{"MoreLoadsThanLines", "##    荷载信息\n1\n", "##    荷载信息\n3\n"},
                      Damage{"TooFewSupportCodes", "##支撑信息\n0\n2\n1\n", "##支撑信息\n0\n2\n"},
                      Damage{"SupportCodeOutOfRange", "##支撑信息\n0\n2\n1\n", "##支撑信息\n0\n7\n1\n"},
                      Damage{"ZeroElementLength", "0.500\n1000.000", "0.000\n1000.000"},
                      Damage{"NegativeElementLength", "0.500\n1000.000", "-1.000\n1000.000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WinklerFile, ResultNamesComeFromTheFileStemNotFromItsList) {
  suite_test::TempDir dir("egk_djl");
  CBeamWinklerItem item = TwoSpans();
  item.SetFileName("beam");
  item.SetResult(4, "清单", "Project.PRJ", "Project.PRJ");
  item.SetResultNum(5);
  const std::string path = Save(item, dir, "girder.DJL");
  ASSERT_NE(suite_test::ReadFile(path).find("Project.PRJ"), std::string::npos);
  CBeamWinklerItem back;
  ASSERT_EQ(Load(back, path), 1);
  ASSERT_EQ(back.GetResultNum(), 1);
  EXPECT_EQ(std::string(back.GetRtfFileName(0)), "girder_JG.RTF");
  EXPECT_EQ(std::string(back.GetDxfFileName(0)), "girder_JG.DXF");
  for (int i = 0; i < CJsBaseData::kMaxResults; ++i) {
    EXPECT_NE(std::string(back.GetRtfFileName(i)), "Project.PRJ");
    EXPECT_NE(std::string(back.GetDxfFileName(i)), "Project.PRJ");
  }
}

TEST(WinklerFile, CopyKeepsTheTargetsReinforcement) {
  CBeamWinklerItem source = TwoSpans(), target;
  target.reinforce.concreteGrade = 40;
  target = source;
  EXPECT_EQ(target.reinforce.concreteGrade, 40);
  EXPECT_EQ(target.spans.size(), 2u);
  source.spans[1].loads[0]->P1 = 1;
  EXPECT_FLOAT_EQ(target.spans[1].loads[0]->P1, 10);
}

// A second value other than 1 says that no reinforcement line follows: the
// next line opens the calculation parameters and the item keeps its own
// reinforcement.
TEST(WinklerFile, AFileWithoutItsReinforcementLineReadsTheParametersNext) {
  suite_test::TempDir dir("egk_djl");
  CBeamWinklerItem item = TwoSpans();
  const std::string path = Save(item, dir, "beam.DJL");
  std::string text = enc::GbkToUtf8(suite_test::ReadFile(path));
  const size_t at = text.find("##基本信息\n1,1\n");
  ASSERT_NE(at, std::string::npos) << text;
  const size_t line = at + std::strlen("##基本信息\n1,1\n"), end = text.find('\n', line);
  text.replace(at, end + 1 - at, "##基本信息\n1,0\n");
  suite_test::WriteFile(path, enc::Utf8ToGbk(text));
  CBeamWinklerItem back;
  back.reinforce.concreteGrade = 40;
  ASSERT_EQ(Load(back, path), 1);
  EXPECT_EQ(back.reinforce.concreteGrade, 40);
  EXPECT_FLOAT_EQ(back.base.minElementLength, 0.5f);
  EXPECT_FLOAT_EQ(back.base.fullLiveLoad, 12.5f);
  EXPECT_EQ(back.currentSpan, 1);
  EXPECT_EQ(back.spans.size(), 2u);
}

// A template copied into a new item leaves the new item's name and result
// files: its calculation must not write over the template's results.
TEST(WinklerFile, CopyKeepsTheTargetsNameAndResultFiles) {
  CBeamWinklerItem source = TwoSpans(), target;
  source.SetFileName("template");
  source.m_strName = "例题";
  target.SetFileName("EGKIT_0007");
  target.m_strName = "新项目";
  target = source;
  EXPECT_EQ(target.spans.size(), 2u) << "the data is copied";
  EXPECT_EQ(std::string(target.m_strName.GetString()), "新项目");
  EXPECT_EQ(std::string(target.GetDxfFileName(0)), "EGKIT_0007_JG.DXF");
  EXPECT_EQ(std::string(target.GetRtfFileName(0)), "EGKIT_0007_JG.RTF");
  // A file read into the item brings its own name.
  suite_test::TempDir dir("egk_djl");
  const std::string path = Save(source, dir, "girder.DJL");
  ASSERT_EQ(Load(target, path), 1);
  EXPECT_EQ(std::string(target.m_strName.GetString()), "例题");
  EXPECT_EQ(std::string(target.GetRtfFileName(0)), "girder_JG.RTF");
}

// The span block on its own: 0 once written or read, 1 without a stream;
// a damaged block (-1) leaves the span as it was.
TEST(WinklerFile, SpanBlockAnswersForItsStream) {
  CBeamSpan span = TwoSpans().spans[1];
  EXPECT_EQ(span.WriteText(nullptr), 1);
  EXPECT_EQ(span.ReadText(nullptr), 1);
  FILE* fp = std::tmpfile();
  ASSERT_NE(fp, nullptr);
  EXPECT_EQ(span.WriteText(fp), 0);
  std::rewind(fp);
  CBeamSpan back;
  EXPECT_EQ(back.ReadText(fp), 0);
  EXPECT_FLOAT_EQ(back.length, 7.5f);
  EXPECT_FLOAT_EQ(back.reserved, 3);
  ASSERT_EQ(back.loads.size(), 1u);
  EXPECT_FLOAT_EQ(back.loads[0]->X2, 3);
  std::fclose(fp);
  fp = std::tmpfile();
  ASSERT_NE(fp, nullptr);
  std::fputs("1,1\n5,1,1,1,1,1,1,1,1,1\n2\n0,1,10,0,1,0\n", fp);
  std::rewind(fp);
  EXPECT_EQ(back.ReadText(fp), -1) << "two loads said, one written";
  EXPECT_FLOAT_EQ(back.length, 7.5f);
  EXPECT_EQ(back.loads.size(), 1u);
  std::fclose(fp);
  back.ClearLoads();
  EXPECT_TRUE(back.loads.empty());
  CBeamWinklerItem item = TwoSpans();
  item.ClearSpans();
  EXPECT_TRUE(item.spans.empty());
  EXPECT_TRUE(item.supports.empty());
}

struct DivisionCase {
  const char* name;
  float length, step;
  std::vector<std::array<float, 3>> loads;  // kind, X1, X2
  size_t positions;
  float stepAfter;
};

void PrintTo(const DivisionCase& c, std::ostream* os) { *os << c.name; }

class WinklerDivision : public ::testing::TestWithParam<DivisionCase> {};

TEST_P(WinklerDivision, PositionsAreOrderedInsideTheSpan) {
  const DivisionCase& c = GetParam();
  CBeamSpan span;
  span.length = c.length;
  for (const auto& l : c.loads) AddLoad(span, static_cast<int>(l[0]), 10, 10, l[1], l[2]);
  float step = c.step;
  std::vector<float> p;
  ASSERT_EQ(DivideWinklerSpan(span, step, p), 1);
  EXPECT_EQ(p.size(), c.positions);
  EXPECT_FLOAT_EQ(step, c.stepAfter);
  EXPECT_FLOAT_EQ(p.front(), 0);
  EXPECT_FLOAT_EQ(p.back(), c.length);
  for (size_t i = 1; i < p.size(); ++i) EXPECT_GT(p[i] - p[i - 1], 0.00001f) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WinklerDivision,
    ::testing::Values(DivisionCase{"TenMetres", 10, 1, {}, 11, 1},
                      // 10.05 / 1 rounds to 10: the steps stop at 10, then L and L/2.
                      DivisionCase{"StepLeavesARest", 10.05f, 1, {}, 13, 1},
                      DivisionCase{"LongSpanCapsTheElements", 150, 1, {}, 101, 1.5f},
                      DivisionCase{"LoadEndsAddPositions", 10, 1, {{0, 4.5f, 0}, {1, 2.25f, 3}}, 14, 1},
                      // Loads beyond the span end on it, not past it.
                      DivisionCase{"LoadsOutsideAreClipped", 10, 1, {{0, 12, 0}, {1, -3, 20}, {0, -1, 0}}, 11, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WinklerDivision, RefusesWhatCannotBeDivided) {
  CBeamSpan span;
  std::vector<float> p{1, 2};
  for (float step : {0.0f, -1.0f, std::nanf("")}) {
    float s = step;
    EXPECT_EQ(DivideWinklerSpan(span, s, p), 0);
    EXPECT_TRUE(p.empty());
  }
  for (float L : {0.0f, -10.0f}) {
    span.length = L;
    float s = 1;
    EXPECT_EQ(DivideWinklerSpan(span, s, p), 0);
  }
}

TEST(WinklerDivision, CalculationRefusesAZeroElementLength) {
  CBeamWinklerItem item;
  item.base.minElementLength = 0;
  EXPECT_NE(item.Calculate(), 0);
  item.base.minElementLength = 1;
  item.spans[0].length = 0;
  EXPECT_NE(item.Calculate(), 0);
}

TEST(WinklerDivision, ALongSpanShortensTheStepForTheFollowingSpans) {
  CBeamWinklerItem item;
  item.spans[0].length = 150;
  item.spans.push_back(CBeamSpan());
  item.supports = {0, 0, 0};
  ASSERT_EQ(item.Calculate(), 0);
  EXPECT_FLOAT_EQ(item.base.minElementLength, 1.5f);
  // 100 elements over 150 m (75 is a step), then 0, 1.5 ... 9, 10 and 5: eight over 10 m.
  EXPECT_EQ(item.members.size(), 100u + 8u);
}

// Displacement (m) and moment of the node nearest x.
struct NodeResult {
  float x = 0, w = 0, M = 0;
};

NodeResult At(const CBeamWinklerItem& item, float x) {
  NodeResult best{item.members.front().xi, item.members.front().Di, item.members.front().Mi};
  for (const auto& m : item.members)
    for (const NodeResult& r : {NodeResult{m.xi, m.Di, m.Mi}, NodeResult{m.xj, m.Dj, m.Mj}})
      if (std::fabs(r.x - x) < std::fabs(best.x - x)) best = r;
  return best;
}

// The default span: E I = 854 166 kN m^2, k = K B = 6150 kN/m^2,
// beta = (k / 4EI)^(1/4) = 0.20598 /m. A free beam of length L under P at
// its middle: w0 = P beta / 2k (ch bL + cos bL + 2)/(sh bL + sin bL),
// M0 = P / 4 beta (ch bL - cos bL)/(sh bL + sin bL),
// w_end = 2 P beta / k ch(bL/2) cos(bL/2) / (sh bL + sin bL).
TEST(WinklerClosedForms, DefaultItemUnderItsFullLoadsSettlesEvenly) {
  CBeamWinklerItem item;
  ASSERT_EQ(item.Calculate(), 0);
  // q = 1.2 x 20 + 1.4 x 20 + 1.2 x 2.05 x 25 = 113.5 kN/m.
  for (const auto& m : item.members) {
    for (float w : {m.Di, m.Dj}) EXPECT_NEAR(w * 1000, 113.5 / 6150 * 1000, 1e-3) << m.xi;
    for (float M : {m.Mi, m.Mj}) EXPECT_NEAR(M, 0, 0.05) << m.xi;
  }
  item.base.deadFactor = item.base.liveFactor = 1;
  ASSERT_EQ(item.Calculate(), 0);
  EXPECT_NEAR(item.members[0].Di * 1000, (20 + 20 + 2.05 * 25) / 6150.0 * 1000, 1e-3);
}

struct PointCase {
  const char* name;
  float length;
  double wCentre, mCentre, wEnd;  // mm, kN m, mm
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

class WinklerPointLoad : public ::testing::TestWithParam<PointCase> {};

TEST_P(WinklerPointLoad, MatchesTheFreeBeamWithinOnePercent) {
  const PointCase& c = GetParam();
  CBeamWinklerItem item;
  item.base.selfWeight = 0, item.base.fullDeadLoad = item.base.fullLiveLoad = 0;
  item.spans[0].length = c.length;
  AddLoad(item.spans[0], 0, 1000, 0, c.length / 2, 0, 1);  // dead: 1200 kN designed
  ASSERT_EQ(item.Calculate(), 0);
  const NodeResult mid = At(item, c.length / 2);
  EXPECT_NEAR(mid.w * 1000, c.wCentre, 0.01 * c.wCentre);
  EXPECT_NEAR(mid.M, c.mCentre, 0.01 * c.mCentre) << "sagging under the force";
  EXPECT_NEAR(item.members.front().Di * 1000, c.wEnd, 0.01 * std::fabs(c.wEnd) + 0.01);
  EXPECT_NEAR(item.members.back().Dj * 1000, c.wEnd, 0.01 * std::fabs(c.wEnd) + 0.01);
  EXPECT_NEAR(std::fabs(item.members.front().Mi), 0, 0.005 * c.mCentre);
  // The force is a dead load: without its factor it settles 1 / 1.2 as much.
  item.base.deadFactor = 1;
  ASSERT_EQ(item.Calculate(), 0);
  EXPECT_NEAR(At(item, c.length / 2).w / mid.w, 1 / 1.2, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Cases, WinklerPointLoad,
                         ::testing::Values(PointCase{"TenMetres", 10, 23.380, 1368.7, 13.784},
                                           // Long: P beta / 2k and P / 4 beta, ends barely move.
                                           PointCase{"SixtyMetres", 60, 20.095, 1456.5, 0.1656}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Six decimals kept 0.0000125 as 0.000012: every float of the item file now
// reads back to the float that was written.
TEST(WinklerFile, EveryFloatReadsBackToTheFloatWritten) {
  suite_test::TempDir dir("winkler_floats");
  suite_test::BoxRecorder boxes;
  CBeamWinklerItem item = TwoSpans();
  const suite_test::FloatRoundTrip r = suite_test::CheckItemFloats(dir, item, 1, ".DJL");
  EXPECT_TRUE(r.losses.empty()) << r.losses.size() << " fields, first " << r.losses.front();
  EXPECT_GE(r.checked, 35) << "float fields read back";
}
