// The report drivers of the complex subgrade and of the two dam items, the
// dams' stability section and the book runner.
//
// The settlement calculation itself is not part of this program: the members
// of CSettlementCalc, its services and the shared echo writers are defined
// below by a recording double that stands for the settlement calculation. It
// notes every call in order and writes a marker line into the book where the
// calculation would write its sections, so the tests see what the drivers
// do around it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "items/ComplexDamData.h"
#include "mfc/encoding.h"
#include "settlement/SettlementCalc.h"
#include "suite/test_support.h"

// ---- the double of the settlement calculation ----------------------------------

namespace {

struct StabilityRun {
  int stage = 0;
  float seconds = 0;
  int workingWater = 0;
  int surcharges = 0;
  int preloadActive = 0;
  float height = 0;
};

struct Double {
  std::vector<std::string> calls;
  std::vector<StabilityRun> runs;
  std::vector<std::string> titles;
  const CSoftSoilData* itemAtConsolidation = nullptr;
  int relayerResult = 1;
  int stageSectionResult = 1;

  void Reset() { *this = Double(); }
};
Double g_double;

void Note(const std::string& call, FILE* fp) {
  g_double.calls.push_back(call);
  if (fp) fprintf(fp, "[%s]\n", call.c_str());
}

}  // namespace

CSettlementCalc::CSettlementCalc() = default;
CSettlementCalc::~CSettlementCalc() = default;

int CSettlementCalc::CalculateSimpleSubgrade(CSoftSoilData*, FILE* fp) {
  Note("simple subgrade", fp);
  return 1;
}
int CSettlementCalc::WriteStabilitySection(FILE* fp) {
  Note("stage stability", fp);
  return g_double.stageSectionResult;
}
int CSettlementCalc::WriteBoreholeConsolidation() {
  g_double.itemAtConsolidation = m_pItem;
  Note("consolidation", nullptr);
  return 1;
}
int CSettlementCalc::WriteLightweightChecks(int kind, FILE* fp) {
  Note("lightweight " + std::to_string(kind), fp);
  return 1;
}
int CSettlementCalc::WriteReportBody(FILE* fp) {
  Note(fp ? "settlement body" : "settlement body unwritten", fp);
  return 1;
}
int CSettlementCalc::WriteBearingSection(FILE* fp) {
  Note("bearing", fp);
  return 1;
}
float CSettlementCalc::RunStageStability(int stage, CSoftSoilData* item, float seconds, CBase_SGT* canvas, FILE* fp) {
  StabilityRun r;
  r.stage = stage;
  r.seconds = seconds;
  if (auto* dam = dynamic_cast<CSimpleDamData*>(item)) r.workingWater = dam->m_bWorkingWater;
  r.surcharges = item->m_nSurchargeCount;
  r.preloadActive = item->m_bPreloadActive;
  r.height = item->m_fEmbHeight;
  g_double.runs.push_back(r);
  if (canvas) {
    canvas->MoveTo(0, 0);
    canvas->LineTo(1000, 1000);
  }
  Note("stability run " + std::to_string(stage), fp);
  return 1.5f;
}
int BuildStabilityItem(CSoftSoilData*, CSoftSoilData*) {
  Note("relayer", nullptr);
  return g_double.relayerResult;
}
void DrawSketchTitle(CBase_SGT*, const char* text) { g_double.titles.emplace_back(text); }
int EchoLayerRow(const CFenbedTuCeng&, int number, FILE* fp, int damBody) {
  if (fp) fprintf(fp, "[layer %d%s]\n", number, damBody ? " dam" : "");
  return 1;
}
int EchoLayerSummary(const SurchargeRec&, FILE* fp, int number) {
  if (fp) fprintf(fp, "[surcharge %d]\n", number);
  return 1;
}
int EchoTreatments(CSoftSoilData*, FILE* fp, int boreholes) {
  if (fp) fprintf(fp, "[treatments %d]\n", boreholes);
  return 1;
}
int EchoFillMaterials(CSoftSoilData*, FILE* fp) {
  if (fp) fprintf(fp, "[fill materials]\n");
  return 1;
}
int EchoConsolidationParams(CSoftSoilData*, FILE* fp) {
  if (fp) fprintf(fp, "[consolidation params]\n");
  return 1;
}

// ---- fixtures ---------------------------------------------------------------------

namespace {

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_work.Ok());
    m_oldWork = G_strWorkPath;
    G_strWorkPath = m_work.Folder().c_str();
    g_double.Reset();
    ClearMessageLog();
    JS_ERROR_CODE = 0;
  }
  void TearDown() override { G_strWorkPath = m_oldWork; }

  // Runs a driver into a fresh book and returns the book as UTF-8 text.
  template <class F>
  int Run(F driver, std::string& book) {
    const std::string path = m_work.File("book.txt");
    FILE* fp = std::fopen(path.c_str(), "w");
    EXPECT_NE(fp, nullptr);
    const int r = driver(fp);
    std::fclose(fp);
    book = enc::GbkToUtf8(suite_test::ReadFile(path));
    return r;
  }

  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
      size_t end = text.find('\n', at);
      if (end == std::string::npos) end = text.size();
      lines.push_back(text.substr(at, end - at));
      at = end + 1;
    }
    return lines;
  }

  // Index of the first line at or after `from` that begins with prefix; -1 when none.
  static int Find(const std::vector<std::string>& lines, const std::string& prefix, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
      if (lines[i].rfind(prefix, 0) == 0) return i;
    return -1;
  }

  // The prefixes appear in this order.
  static void ExpectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& prefixes) {
    int at = 0;
    for (const auto& p : prefixes) {
      const int i = Find(lines, p, at);
      ASSERT_GE(i, 0) << "missing after line " << at << ": " << p;
      at = i + 1;
    }
  }

  static bool Logged(const std::string& text) {
    for (const auto& m : MessageLog())
      if (std::string(m.text.GetString()).find(text) != std::string::npos) return true;
    return false;
  }

  bool InWork(const CString& name) const { return std::filesystem::exists(m_work.File(name.GetString())); }

  // A dam ready for the water stability: two stages ending at 14 months, one
  // surcharge counting in settlement and stability.
  static void PrepareDam(CSimpleDamData& dam) {
    dam.m_strName = "坝1";
    dam.m_nStageCount = 2;
    dam.m_nSurchargeCount = 1;
    dam.m_aSurcharges[0].m_bSettlement = 1;
    dam.m_aSurcharges[0].m_bStability = 1;
    dam.m_bStabAtSurcharge = 0;
    dam.m_fFillMonths = 2.0f;
    dam.m_fSurchargeInterval = 6.0f;
    dam.SetResultFiles("&ZQ_0003");
  }

  suite_test::TempDir m_work{"damreport"};
  CString m_oldWork;
};

// ---- the dam drivers ----------------------------------------------------------------

TEST_F(DriverTest, SimpleDamWritesTheBookAroundTheCalculation) {
  CSimpleDamData dam;
  PrepareDam(dam);
  dam.m_nBoreholeCount = 3;
  CDamSettlementCalc calc;
  calc.m_pItem = &dam;
  std::string book;
  ASSERT_EQ(Run([&](FILE* fp) { return calc.CalculateSimpleDam(&dam, fp); }, book), 1);

  EXPECT_EQ(dam.m_nBoreholeCount, 1);
  // The calculation worked on a copy and is given its item back.
  EXPECT_NE(g_double.itemAtConsolidation, nullptr);
  EXPECT_NE(g_double.itemAtConsolidation, &dam);
  EXPECT_EQ(calc.m_pItem, &dam);
  const std::vector<std::string> order = {"relayer",         "consolidation",  "settlement body",
                                          "stage stability", "stability run 8", "bearing"};
  EXPECT_EQ(g_double.calls, order);

  const auto lines = Lines(book);
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "软土地基路堤设计计算书");
  EXPECT_EQ(lines[1], "计算项目： 坝1");
  EXPECT_EQ(lines[2].rfind("计算时间： ", 0), 0u);
  EXPECT_EQ(lines[3], std::string(76, '='));
  EXPECT_EQ(lines[4], "原始条件:");
  EXPECT_NE(book.find("%%%[VarnothScript%%%InsertDxf=&ZQ_0003_ZQ_JT.DXF%%%VarnothScript]%%%"), std::string::npos);
  ExpectInOrder(lines, {"%%%[VarnothScript%%%InsertDxf=", "    计算目标: 计算沉降、承载力和稳定",
                        "    堤坝设计高度: 18.700(m)", "    竣工后经过 2.000 个月注水到工作水位",
                        "    堤坝左侧坡面线段数: 3", "      坡面线号", "          3      12.000      10.700",
                        "    堤坝右侧坡面线段数: 1", "    工后沉降基准期结束时间: 166(月)    荷载施加级数: 2",
                        "    堤坝土层数: 3    超载个数: 1", "      层号    层厚度(m)   重度(kN/m3)", "[layer 1 dam]",
                        "[layer 3 dam]", "      超载号", "[surcharge 1]", "  地基土层数: ", "[treatments 1]",
                        "[fill materials]", "[consolidation params]", "[settlement body]", "[stage stability]",
                        "(3)  在16.0月堤坝注水到工作水位,堤坝设计高度18.700(m), 此时稳定结果",
                        "[stability run 8]", "[bearing]"});
  EXPECT_EQ(Find(lines, "    钻孔数"), -1);
}

// The calculation target chooses the sections; the settlement body runs for
// every target, written only for "all" and "settlement".
TEST_F(DriverTest, CalculationTargetChoosesTheSections) {
  struct Case {
    int target;
    std::vector<std::string> calls;
    const char* text;
  };
  const std::vector<Case> cases = {
      {0, {"settlement body", "stage stability", "stability run 8", "bearing"}, "计算沉降、承载力和稳定"},
      {1, {"settlement body"}, "只计算沉降"},
      {2, {"settlement body unwritten", "stage stability", "stability run 8"}, "只计算稳定"},
      {3, {"settlement body unwritten", "bearing"}, "只计算承载力"},
  };
  for (const auto& c : cases) {
    g_double.Reset();
    CSimpleDamData dam;
    PrepareDam(dam);
    dam.m_nCalcTarget = c.target;
    CDamSettlementCalc calc;
    calc.m_pItem = &dam;
    std::string book;
    ASSERT_EQ(Run([&](FILE* fp) { return calc.CalculateSimpleDam(&dam, fp); }, book), 1) << c.target;
    std::vector<std::string> expected = {"relayer", "consolidation"};
    expected.insert(expected.end(), c.calls.begin(), c.calls.end());
    EXPECT_EQ(g_double.calls, expected) << c.target;
    EXPECT_NE(book.find(std::string("    计算目标: ") + c.text + "\n"), std::string::npos) << c.target;
    EXPECT_EQ(book.find("[settlement body unwritten]"), std::string::npos);
  }
}

TEST_F(DriverTest, ComplexDamChecksRegionsEchoesNodesAndReportsItsTime) {
  CComplexDamData dam;
  PrepareDam(dam);
  dam.m_nBoreholeCount = 1;
  CComplexDamSettlementCalc calc;
  calc.m_pItem = &dam;
  std::string book;
  ASSERT_EQ(Run([&](FILE* fp) { return calc.CalculateComplexDam(&dam, fp); }, book), 1);
  EXPECT_EQ(dam.m_nSurfNodeCount, 6);
  const auto lines = Lines(book);
  ExpectInOrder(lines, {"    堤坝土层数: 1    超载个数: 1", "    坡面节点数 6", "    附加节点数 4",
                        "    不同土性区域数 3", "      超载号", "[surcharge 1]", "[treatments 1]", "[stage stability]",
                        "(3)  在16.0月", "[bearing]"});
  EXPECT_EQ(Find(lines, "[layer"), -1);
  EXPECT_EQ(Find(lines, "      层号"), -1);

  bool timed = false;
  for (const auto& m : MessageLog())
    timed = timed || (m.level == 0 && std::regex_match(std::string(m.text.GetString()), std::regex("计算用时 \\d+ \\(ms\\)")));
  EXPECT_TRUE(timed);
}

// Every failed check stops the driver before anything is written, with its
// own message, and the calculation keeps no pointer to a deleted copy.
TEST_F(DriverTest, FailedChecksStopBeforeTheBook) {
  struct Case {
    const char* name;
    int item;  // 0 complex subgrade, 1 simple dam, 2 complex dam
    void (*spoil)(CSimpleDamData*, CComplexSubgradeData*);
    int relayer;
    const char* message;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {"regions", 2, [](CSimpleDamData* d, CComplexSubgradeData*) { static_cast<CComplexDamData*>(d)->m_nRegionCount = 0; },
       1, "有效地层分界线等于0!", {}},
      {"boreholes", 0,
       [](CSimpleDamData*, CComplexSubgradeData* s) {
         s->m_fBoreholeX[1] = 50;
         s->m_fBoreholeX[2] = 30;
       },
       1, "钻孔位置未按递增顺序交互", {}},
      {"relayering", 1, [](CSimpleDamData*, CComplexSubgradeData*) {}, 0, "高压固结重新分层时土层总数超过最大值 50 !",
       {"relayer"}},
      {"stages", 1,
       [](CSimpleDamData* d, CComplexSubgradeData*) {
         d->m_fStageTime[1][0] = 20;
         d->m_fStageTime[1][1] = 18;
       },
       1, "第2级荷载起始时间 > 终止时间", {}},
  };
  for (const auto& c : cases) {
    g_double.Reset();
    g_double.relayerResult = c.relayer;
    ClearMessageLog();
    CComplexSubgradeData subgrade;
    CSimpleDamData simple;
    CComplexDamData complex;
    CSimpleDamData* dam = c.item == 2 ? &complex : &simple;
    PrepareDam(*dam);
    c.spoil(dam, &subgrade);
    CDamSettlementCalc calc;
    CSoftSoilData* item = c.item == 0 ? static_cast<CSoftSoilData*>(&subgrade) : dam;
    calc.m_pItem = item;
    std::string book;
    const int r = Run(
        [&](FILE* fp) {
          if (c.item == 0) return calc.CalculateComplexSubgrade(&subgrade, fp);
          if (c.item == 1) return calc.CalculateSimpleDam(&simple, fp);
          return calc.CalculateComplexDam(&complex, fp);
        },
        book);
    EXPECT_EQ(r, 0) << c.name;
    EXPECT_TRUE(Logged(c.message)) << c.name;
    EXPECT_EQ(book, "") << c.name;
    EXPECT_EQ(calc.m_pItem, item) << c.name;
    if (c.name != std::string("stages")) {
      EXPECT_EQ(g_double.calls, c.calls) << c.name;
    }
    EXPECT_EQ(g_double.itemAtConsolidation, nullptr) << c.name;
    EXPECT_FALSE(Logged("计算用时")) << c.name;
  }
}

// ---- the stability of the dam filled to its working levels -------------------------

// Which water stabilities are run, in which order, with which numbers, and to
// which drawing of the result list each goes. The drawing is always the
// result entry the list titles for it, also with vacuum preloading.
TEST_F(DriverTest, WaterStabilitiesFollowTheResultList) {
  struct Expected {
    int stage;
    float months;
    int surcharges;
    const char* title;  // of the result entry the drawing goes to
  };
  struct Case {
    const char* name;
    float fillMonths, interval;
    int stabAtSurcharge, stageSection, vacuum;
    std::vector<Expected> runs;
    std::vector<std::string> headers;
  };
  const std::vector<Case> cases = {
      {"filling only", 2, 6, 0, 1, 0, {{8, 16, 0, "堤坝工作水位稳定图"}}, {"(3)  在16.0月堤坝注水到工作水位"}},
      {"filling before surcharges", 2, 6, 1, 1, 0,
       {{8, 16, 0, "堤坝工作水位稳定图"}, {9, 20, 1, "施加超载时的稳定图"}},
       {"(3)  在16.0月堤坝注水到工作水位", "(4)  第20.0月施加超载,路基设计高度18.700(m)"}},
      {"surcharges before filling", 8, 6, 1, 2, 0, {{9, 22, 1, "堤坝工作水位稳定图"}},
       {"(4)  在22.0月堤坝注水到工作水位"}},
      {"vacuum preloading", 2, 6, 1, 1, 1,
       {{8, 16, 0, "堤坝工作水位稳定图"}, {9, 20, 1, "施加超载时的稳定图"}},
       {"(3)  在16.0月堤坝注水到工作水位", "(4)  第20.0月施加超载"}},
  };
  for (const auto& c : cases) {
    g_double.Reset();
    g_double.stageSectionResult = c.stageSection;
    for (const auto& entry : std::filesystem::directory_iterator(m_work.Path())) std::filesystem::remove(entry);
    CSimpleDamData dam;
    PrepareDam(dam);
    dam.m_fFillMonths = c.fillMonths;
    dam.m_fSurchargeInterval = c.interval;
    dam.m_bStabAtSurcharge = c.stabAtSurcharge;
    dam.m_bVacuum = c.vacuum;
    dam.m_nPreloadStage = 2;
    dam.SetResultFiles("&ZQ_0003");
    CDamSettlementCalc calc;
    calc.m_pItem = &dam;
    calc.m_fStageSettlement[1] = 0.5f;
    std::string book;
    ASSERT_EQ(Run([&](FILE* fp) { return calc.WriteStabilitySection(fp); }, book), 1) << c.name;

    ASSERT_EQ(g_double.runs.size(), c.runs.size()) << c.name;
    for (size_t i = 0; i < c.runs.size(); ++i) {
      const auto& got = g_double.runs[i];
      EXPECT_EQ(got.stage, c.runs[i].stage) << c.name << i;
      EXPECT_FLOAT_EQ(got.seconds, c.runs[i].months * 2592000.0f) << c.name << i;
      EXPECT_EQ(got.workingWater, 1) << c.name << i;
      EXPECT_EQ(got.surcharges, c.runs[i].surcharges) << c.name << i;
      EXPECT_FLOAT_EQ(got.height, 18.7f + 0.5f) << c.name << i;
      // The surcharge copy carries the preload of the last stage.
      EXPECT_EQ(got.preloadActive, c.runs[i].surcharges && std::string(c.runs[i].title) == "施加超载时的稳定图")
          << c.name << i;
      int entry = -1;
      for (int e = 0; e < dam.GetResultNum(); ++e)
        if (dam.GetResultTitle(e) == c.runs[i].title) entry = e;
      ASSERT_GE(entry, 0) << c.name;
      EXPECT_TRUE(InWork(dam.GetDxfFileName(entry))) << c.name << " " << dam.GetDxfFileName(entry).GetString();
    }
    // Nothing else of the list is written, the time curves least of all.
    int drawings = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_work.Path()))
      drawings += entry.path().extension() == ".DXF";
    EXPECT_EQ(drawings, static_cast<int>(c.runs.size())) << c.name;
    EXPECT_FALSE(InWork("&ZQ_0003_CJ3_JT.DXF")) << c.name;
    ExpectInOrder(Lines(book), c.headers);
    EXPECT_EQ(g_double.titles.front(), "堤坝注水到工作水位稳定计算") << c.name;
  }
}

TEST_F(DriverTest, FillingHeaderShowsTheRaisedHeight) {
  CSimpleDamData dam;
  PrepareDam(dam);
  dam.m_bRaiseForSettlement = 1;
  CDamSettlementCalc calc;
  calc.m_pItem = &dam;
  calc.m_fStageSettlement[1] = 0.25f;
  std::string book;
  ASSERT_EQ(Run([&](FILE* fp) { return calc.WriteStabilitySection(fp); }, book), 1);
  EXPECT_NE(book.find("(3)  在16.0月堤坝注水到工作水位,堤坝设计高度18.700(m)，计算高度18.950(m), 此时稳定结果\n"),
            std::string::npos);
}

// ---- the complex-subgrade driver ----------------------------------------------------

TEST_F(DriverTest, ComplexSubgradeEchoAndLightweightChecks) {
  struct Case {
    int eps, foam;
    const char* last;
  };
  for (const Case& c : {Case{0, 0, "bearing"}, Case{1, 1, "lightweight 0"}, Case{0, 1, "lightweight 1"}}) {
    g_double.Reset();
    CComplexSubgradeData item;
    item.m_strName = "路基1";
    item.m_bBorrowPit = 1;
    item.m_nStageCount = 1;
    item.m_fStageTime[0][0] = 0;
    item.m_fStageTime[0][1] = 6;
    item.m_fStageFill[0] = 18.7f;
    item.m_nStageStability[0] = 1;
    item.m_nSurchargeCount = 0;
    item.m_bEps = c.eps;
    item.m_bFoamSoil = c.foam;
    if (c.eps) item.BuildEpsStack();
    item.SetResultFiles("&ZQ_0002");
    CSettlementCalc calc;
    calc.m_pItem = &item;
    std::string book;
    ASSERT_EQ(Run([&](FILE* fp) { return calc.CalculateComplexSubgrade(&item, fp); }, book), 1) << c.last;
    EXPECT_EQ(g_double.calls.back(), c.last);
    if (c.eps || c.foam) continue;
    const auto lines = Lines(book);
    EXPECT_EQ(lines[1], "计算项目： 路基1");
    ExpectInOrder(lines, {"%%%[VarnothScript%%%InsertDxf=&ZQ_0002_ZQ_JT.DXF%%%VarnothScript]%%%",
                          "    路堤设计高度: 18.700(m)", "    路堤边坡坡度: 1:1.500",
                          "    工后沉降基准期结束时间: 180(月)    荷载施加级数: 1",
                          // "是" takes two of the eleven places in the stored book.
                          "     1      0.000          6.000           18.700          是",
                          "    路堤土层数: 1      超载个数: 0", "      层号        层厚度(m)", "[layer 1]",
                          "  路堤边缘有取土坑", "    取土坑路基侧缘X坐标 -5.000(m)", "    取土坑坡度 (1:m) 1.000",
                          "    地基土层数: ", "    钻孔数: 5",
                          "    钻孔位置(m):   0.000  20.000  40.000  60.000  80.000", "[treatments 5]",
                          "[fill materials]", "[consolidation params]", "[settlement body]", "[stage stability]",
                          "[bearing]"});
    EXPECT_EQ(Find(lines, "      超载号"), -1);
    EXPECT_EQ(Find(lines, "(2)"), -1);  // a plain calculation has no water stability
  }
}

// ---- the book runner ----------------------------------------------------------------

TEST_F(DriverTest, BookRunnerReportsAnUnopenableBookAndKeepsThePreviousOne) {
  CSimpleDamData dam;
  PrepareDam(dam);
  CDamSettlementCalc calc;
  calc.m_pItem = &dam;

  EXPECT_EQ(WriteCalculationBook(&calc, &dam, "no_such_folder/book.RTF"), 0);
  EXPECT_TRUE(Logged("计算书文件打不开"));
  EXPECT_TRUE(g_double.calls.empty());

  ASSERT_EQ(WriteCalculationBook(&calc, &dam, "&ZQ_0003_ZQ.RTF"), 1);
  const std::string written = suite_test::ReadFile(m_work.File("&ZQ_0003_ZQ.RTF"));
  EXPECT_NE(enc::GbkToUtf8(written).find("计算项目： 坝1"), std::string::npos);

  g_double.relayerResult = 0;
  EXPECT_EQ(WriteCalculationBook(&calc, &dam, "&ZQ_0003_ZQ.RTF"), 0);
  EXPECT_EQ(suite_test::ReadFile(m_work.File("&ZQ_0003_ZQ.RTF")), written);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(m_work.Path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 2);  // the book and the stability drawing of the first run; no temporary left
}

}  // namespace
