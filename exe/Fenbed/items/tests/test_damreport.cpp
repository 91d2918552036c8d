// The report drivers of the complex subgrade and of the two dam items, the
// dams' stability section and the book runner, on the real calculation: the
// books are checked by their sections and echo lines in order, the stability
// runs by the stage item files and drawings they leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "items/ComplexDamData.h"
#include "items/WideningData.h"
#include "mfc/encoding.h"
#include "settlement/SettlementCalc.h"
#include "settlement/WideningSettlement.h"
#include "suite/test_support.h"

// ---- fixtures ---------------------------------------------------------------------

namespace {

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_work.Ok());
    m_oldWork = G_strWorkPath;
    G_strWorkPath = m_work.Folder().c_str();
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

  // 60 samples with different e-lgp curves would split the first ground
  // layer into 60, more than the 50 a calculation takes.
  static void SpoilRelayering(CSoftSoilData& d) {
    d.m_nSettleMethod = 1;
    CFenbedTuCeng& layer = d.m_aGroundLayers[0];
    layer.m_aSamples.RemoveAll();
    for (int i = 0; i < 60; ++i) {
      CFenbedTuCengSample s = layer.m_Sample;
      s.m_nBorehole = 1;
      s.m_fDepth = layer.m_fBoreThick[0] * (i + 0.5f) / 60;
      s.m_nPressureNum = 2;
      s.m_fP[0] = 50, s.m_fP[1] = 100;
      s.m_fe[0] = 1.0f + 0.02f * i, s.m_fe[1] = 0.9f + 0.02f * i;
      layer.m_aSamples.Add(s);
    }
  }

  std::vector<std::string> WorkFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_work.Path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Entities drawn in colour 5 in a drawing file.
  static int Colour5(const std::string& path) {
    DXF dxf;
    if (!dxf.Read_FileDxf_To_Mem(path.c_str())) return -1;
    int n = 0;
    for (const DxfEntity* e = dxf.m_pHead; e; e = e->m_pNext) n += e->m_nColor == 5;
    return n;
  }

  suite_test::TempDir m_work{"damreport"};
  CString m_oldWork;
};

// ---- the dam drivers ----------------------------------------------------------------

TEST_F(DriverTest, SimpleDamWritesItsBook) {
  CSimpleDamData dam;
  PrepareDam(dam);
  dam.m_nBoreholeCount = 3;
  dam.m_bFoamSoil = 1;
  CDamSettlementCalc calc;
  std::string book;
  ASSERT_EQ(Run([&](FILE* fp) { return calc.WriteHeader_SimpleDam(&dam, fp); }, book), 1);

  EXPECT_EQ(dam.m_nBoreholeCount, 1);
  // The calculation worked on a copy it deleted; it is given its pointer back.
  EXPECT_EQ(calc.m_pItem, nullptr);
  EXPECT_FLOAT_EQ(dam.m_fEmbHeight, 18.7f);

  const auto lines = Lines(book);
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Varnoth软土地基路堤设计软件");
  EXPECT_EQ(lines[1], "计算项目： 坝1");
  EXPECT_EQ(lines[2].rfind("计算时间： ", 0), 0u);
  EXPECT_EQ(lines[3], std::string(76, '='));
  EXPECT_EQ(lines[4], "原始条件:");
  EXPECT_NE(book.find("%%%[VarnothScript%%%InsertDxf=&ZQ_0003_ZQ_JT.DXF%%%VarnothScript]%%%"), std::string::npos);
  ExpectInOrder(lines, {"%%%[VarnothScript%%%InsertDxf=", "    计算目标: 计算沉降、承载力和稳定",
                        "    堤坝设计高度: 18.700(m)", "    竣工后经过 2.000 个月注水到工作水位",
                        "    堤坝左侧坡面线段数: 3", "      坡面线号", "          3      12.000      10.700",
                        "    堤坝右侧坡面线段数: 1", "    工后沉降基准期结束时间: 166(月)    荷载施加级数: 2",
                        "    堤坝土层数: 3    超载个数: 1", "      层号    层厚度(m)   重度(kN/m3)", "       1 ",
                        "       3 ", "      超载号", "       1 ", "  地基土层数: ", "(一) 各级加荷的沉降计算",
                        "(二) ", "(三) 填土--时间--沉降曲线", "(四) 填土--时间--固结度曲线", "(五) 稳定计算",
                        "(1)  第1级加荷", "(2)  第2级加荷",
                        "(3)  在16.0月堤坝注水到工作水位,堤坝设计高度18.700(m), 此时稳定结果",
                        "地基承载力计算"});
  EXPECT_EQ(Find(lines, "    钻孔数"), -1);
  // The two stages and the filling (entries 6, 7 and 8), each with its
  // drawing's query file; no lightweight-embankment section for a dam.
  for (int e : {6, 7, 8}) EXPECT_TRUE(InWork(CJsBaseData::QueryFileName("&ZQ_0003", e))) << e;
  EXPECT_EQ(book.find("现浇泡沫轻质土验算"), std::string::npos);
}

// The calculation target chooses the sections; the settlement runs for every
// target, written only for "all" and "settlement".
TEST_F(DriverTest, CalculationTargetChoosesTheSections) {
  struct Case {
    int target;
    std::vector<std::string> present, absent;
    const char* text;
  };
  const std::vector<Case> cases = {
      {0, {"(一) 各级加荷", "(四) 填土", "(五) 稳定计算", "(3)  在16.0月堤坝注水", "地基承载力计算"}, {}, "计算沉降、承载力和稳定"},
      {1, {"(一) 各级加荷", "(四) 填土"}, {"(五) 稳定计算", "稳定计算", "地基承载力计算", "(3)  在16.0月"}, "只计算沉降"},
      {2, {"稳定计算", "(3)  在16.0月堤坝注水"}, {"(一) 各级加荷", "(五) 稳定计算", "地基承载力计算"}, "只计算稳定"},
      {3, {"地基承载力计算"}, {"(一) 各级加荷", "稳定计算", "(3)  在16.0月"}, "只计算承载力"},
  };
  for (const auto& c : cases) {
    for (const auto& entry : std::filesystem::directory_iterator(m_work.Path())) std::filesystem::remove(entry);
    CSimpleDamData dam;
    PrepareDam(dam);
    dam.m_nCalcTarget = c.target;
    CDamSettlementCalc calc;
    std::string book;
    ASSERT_EQ(Run([&](FILE* fp) { return calc.WriteHeader_SimpleDam(&dam, fp); }, book), 1) << c.target;
    const auto lines = Lines(book);
    ExpectInOrder(lines, c.present);
    for (const auto& a : c.absent) EXPECT_EQ(Find(lines, a), -1) << c.target << " " << a;
    EXPECT_NE(book.find(std::string("    计算目标: ") + c.text + "\n"), std::string::npos) << c.target;
    // The stability stages carry the settlement also when it is not written.
    EXPECT_EQ(InWork(CJsBaseData::QueryFileName("&ZQ_0003", 8)), c.target == 0 || c.target == 2) << c.target;
  }
}

TEST_F(DriverTest, ComplexDamChecksRegionsEchoesNodesAndReportsItsTime) {
  CComplexDamData dam;
  PrepareDam(dam);
  dam.m_nBoreholeCount = 1;
  CComplexDamSettlementCalc calc;
  std::string book;
  ASSERT_EQ(Run([&](FILE* fp) { return calc.WriteHeader_ComplexDam(&dam, fp); }, book), 1);
  EXPECT_EQ(dam.m_nSurfNodeCount, 6);
  const auto lines = Lines(book);
  ExpectInOrder(lines, {"    堤坝土层数: 1    超载个数: 1", "    坡面节点数 6", "    附加节点数 4",
                        "    不同土性区域数 3", "      超载号", "(一) 各级加荷", "(五) 稳定计算", "(3)  在16.0月",
                        "地基承载力计算"});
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
    const char* message;
  };
  const std::vector<Case> cases = {
      {"regions", 2, [](CSimpleDamData* d, CComplexSubgradeData*) { static_cast<CComplexDamData*>(d)->m_nRegionCount = 0; },
       "有效地层分界线等于0!"},
      {"boreholes", 0,
       [](CSimpleDamData*, CComplexSubgradeData* s) {
         s->m_fBoreholeX[1] = 50;
         s->m_fBoreholeX[2] = 30;
       },
       "钻孔位置未按递增顺序交互"},
      {"relayering", 1, [](CSimpleDamData* d, CComplexSubgradeData*) { SpoilRelayering(*d); },
       "高压固结重新分层时土层总数超过最大值 50 !"},
      {"relayering", 0, [](CSimpleDamData*, CComplexSubgradeData* s) { SpoilRelayering(*s); },
       "高压固结重新分层时土层总数超过最大值 50 !"},
      {"stages", 1,
       [](CSimpleDamData* d, CComplexSubgradeData*) {
         d->m_fStageTime[1][0] = 20;
         d->m_fStageTime[1][1] = 18;
       },
       "第2级荷载起始时间 > 终止时间"},
  };
  for (const auto& c : cases) {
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
          if (c.item == 0) return calc.WriteHeader_ComplexSubgrade(&subgrade, fp);
          if (c.item == 1) return calc.WriteHeader_SimpleDam(&simple, fp);
          return calc.WriteHeader_ComplexDam(&complex, fp);
        },
        book);
    EXPECT_EQ(r, 0) << c.name;
    EXPECT_TRUE(Logged(c.message)) << c.name;
    EXPECT_FALSE(Logged(c.item == 0 ? "计算钻孔：1固结度" : "计算固结度")) << c.name;
    EXPECT_EQ(book, "") << c.name;
    EXPECT_EQ(calc.m_pItem, item) << c.name;
    EXPECT_EQ(WorkFiles(), std::vector<std::string>{"book.txt"}) << c.name;
    EXPECT_FALSE(Logged("计算用时")) << c.name;
  }
}

// No embankment at all is nothing to calculate, for every item type, and fill
// layers below the top one cannot pass the height: refused by the item's
// limits, before any driver runs, by the field the dialog names.
TEST_F(DriverTest, ImpossibleHeightsAreRefusedByTheirFields) {
  struct Case {
    const char* name;
    int item;  // 0 complex subgrade, 1 simple dam, 2 complex dam
    void (*spoil)(CSimpleDamData*, CComplexSubgradeData*);
    const char* message;
  };
  const std::vector<Case> cases = {
      {"no height", 0, [](CSimpleDamData*, CComplexSubgradeData* s) { s->m_fEmbHeight = 0; },
       "路堤设计高度(m) = 0.000 不合理，应大于 0.000。"},
      {"no height", 1, [](CSimpleDamData* d, CComplexSubgradeData*) { d->m_fEmbHeight = 0; },
       "堤坝设计高度(m) = 0.000 不合理，应大于 0.000。"},
      {"no height", 2, [](CSimpleDamData* d, CComplexSubgradeData*) { d->m_fEmbHeight = 0; },
       "堤坝设计高度(m) = 0.000 不合理，应大于 0.000。"},
      {"fill layers above the height", 1,
       [](CSimpleDamData* d, CComplexSubgradeData*) {
         d->m_fEmbHeight = 12.0f;
         d->m_fStageFill[0] = 10.0f;
       },
       "堤坝第1~2层土厚度之和(m) = 12.900 不合理，应不大于 堤坝设计高度 12.000。"},
  };
  for (const auto& c : cases) {
    CComplexSubgradeData subgrade;
    CSimpleDamData simple;
    CComplexDamData complex;
    CSimpleDamData* dam = c.item == 2 ? &complex : &simple;
    PrepareDam(*dam);
    CSoftSoilData* item = c.item == 0 ? static_cast<CSoftSoilData*>(&subgrade) : dam;
    EXPECT_EQ(std::string(FirstImpossibleInput(SoftSoilLimits(*item)).GetString()), "") << c.name;
    c.spoil(dam, &subgrade);
    EXPECT_EQ(std::string(FirstImpossibleInput(SoftSoilLimits(*item)).GetString()), c.message) << c.name;
  }
}

// ---- the stability of the dam filled to its working levels -------------------------

// Which water stabilities are run, in which order, with which numbers, and to
// which drawing of the result list each goes. The drawing is always the
// result entry the list titles for it, also with vacuum preloading.
TEST_F(DriverTest, WaterStabilitiesFollowTheResultList) {
  struct Expected {
    int entry;  // of the drawing, which names its query file
    int surcharges;
    const char* title;  // of that entry
  };
  constexpr const char* kFilling = "堤坝注水到工作水位稳定计算";
  constexpr const char* kSurcharge = "施加超载时刻稳定计算";
  struct Case {
    const char* name;
    float fillMonths, interval;
    int stabAtSurcharge, vacuum;
    std::vector<Expected> runs;
    std::vector<std::string> headers;
  };
  const std::vector<Case> cases = {
      {"filling only", 2, 6, 0, 0, {{8, 0, "堤坝工作水位稳定图"}}, {"(3)  在16.0月堤坝注水到工作水位"}},
      {"filling before surcharges", 2, 6, 1, 0,
       {{8, 0, "堤坝工作水位稳定图"}, {9, 1, "施加超载时的稳定图"}},
       {"(3)  在16.0月堤坝注水到工作水位", "(4)  第20.0月施加超载,路基设计高度18.700(m)"}},
      // The surcharges come first: the ordinary section checks them as its (3).
      {"surcharges before filling", 8, 6, 1, 0, {{9, 1, "堤坝工作水位稳定图"}},
       {"(3)  第20.0月施加超载", "(4)  在22.0月堤坝注水到工作水位"}},
      {"vacuum preloading", 2, 6, 1, 1,
       {{8, 0, "堤坝工作水位稳定图"}, {9, 1, "施加超载时的稳定图"}},
       {"(3)  在16.0月堤坝注水到工作水位", "(4)  第20.0月施加超载"}},
  };
  for (const auto& c : cases) {
    for (const auto& entry : std::filesystem::directory_iterator(m_work.Path())) std::filesystem::remove(entry);
    CSimpleDamData dam;
    PrepareDam(dam);
    dam.m_fFillMonths = c.fillMonths;
    dam.m_fSurchargeInterval = c.interval;
    dam.m_bStabAtSurcharge = c.stabAtSurcharge;
    dam.m_bVacuum = c.vacuum;
    dam.m_bSurchargePreload = 1;
    dam.m_nPreloadStage = 2;
    dam.SetResultFiles("&ZQ_0003");
    CDamSettlementCalc calc;
    calc.m_pItem = &dam;
    calc.m_fCompensation[1] = 0.5f;
    std::string book;
    ASSERT_EQ(Run([&](FILE* fp) { return calc.WriteStabilitySection(fp); }, book), 1) << c.name;

    // Each load stage keeps its own entry, under its own title, whatever
    // the treatment: a dam's list has no vacuum-preloading entry.
    float stageHeight = 0;
    for (int i = 0; i < dam.m_nStageCount; ++i) {
      stageHeight += dam.m_fStageFill[i];
      CString title;
      title.Format("第%d级荷载稳定图", i + 1);
      ASSERT_EQ(dam.GetResultTitle(6 + i), title) << c.name;
      const std::string file = CJsBaseData::QueryFileName("&ZQ_0003", 6 + i).GetString();
      CSimpleDamData stage;
      ASSERT_EQ(stage.LoadFile(m_work.File(file).c_str()), 1) << c.name << " " << file;
      EXPECT_FLOAT_EQ(stage.m_fEmbHeight, stageHeight + calc.m_fCompensation[i]) << c.name << " " << file;
      EXPECT_EQ(stage.m_nSurchargeCount, 0) << c.name << " " << file;
      CString drawn;
      drawn.Format("第 %d 级加荷稳定计算", i + 1);
      const std::string bytes = suite_test::ReadFile(m_work.File(dam.GetDxfFileName(6 + i).GetString()));
      EXPECT_NE(bytes.find(enc::Utf8ToGbk(drawn.GetString())), std::string::npos) << c.name << " " << file;
    }

    for (const auto& run : c.runs) {
      int entry = -1;
      for (int e = 0; e < dam.GetResultNum(); ++e)
        if (dam.GetResultTitle(e) == run.title) entry = e;
      ASSERT_EQ(entry, run.entry) << c.name;
      // The query file of the drawing: the dam at its full height and the
      // settlement, with the surcharges only at their application.
      const std::string file = CJsBaseData::QueryFileName("&ZQ_0003", entry).GetString();
      ASSERT_TRUE(InWork(file)) << c.name << " " << file;
      CSimpleDamData stage;
      ASSERT_EQ(stage.LoadFile(m_work.File(file).c_str()), 1) << c.name << " " << file;
      EXPECT_FLOAT_EQ(stage.m_fEmbHeight, 18.7f + 0.5f) << c.name << " " << file;
      EXPECT_EQ(stage.m_nSurchargeCount, run.surcharges) << c.name << " " << file;
      const std::string drawing = dam.GetDxfFileName(entry).GetString();
      ASSERT_TRUE(InWork(drawing)) << c.name << " " << drawing;
      // The drawing carries the title of its run (stored in the drawing's code page).
      const std::string title = run.surcharges && std::string(run.title) != "堤坝工作水位稳定图" ? kSurcharge : kFilling;
      const std::string bytes = suite_test::ReadFile(m_work.File(drawing));
      EXPECT_NE(bytes.find(enc::Utf8ToGbk(title)), std::string::npos) << c.name << " " << drawing;
      // Every water run draws the working water lines (colour 5), which the
      // first stage's drawing has not.
      EXPECT_GT(Colour5(m_work.File(drawing)), Colour5(m_work.File("&ZQ_0003_ZQ_WD_1.DXF"))) << c.name << " " << drawing;
      // The preload of the last stage lies on the surcharge copy only.
      EXPECT_EQ(bytes.find(enc::Utf8ToGbk("超载预压=")) != std::string::npos, title == std::string(kSurcharge))
          << c.name << " " << drawing;
    }
    // No other water stability, and nothing of the time curves.
    EXPECT_FALSE(InWork(CJsBaseData::QueryFileName("&ZQ_0003", c.runs.back().entry + 1))) << c.name;
    EXPECT_FALSE(InWork("&ZQ_0003_CJ3_JT.DXF")) << c.name;
    ExpectInOrder(Lines(book), c.headers);
  }
}

TEST_F(DriverTest, FillingHeaderShowsTheRaisedHeight) {
  CSimpleDamData dam;
  PrepareDam(dam);
  dam.m_bRaiseForSettlement = 1;
  CDamSettlementCalc calc;
  calc.m_pItem = &dam;
  calc.m_fCompensation[1] = 0.25f;
  std::string book;
  ASSERT_EQ(Run([&](FILE* fp) { return calc.WriteStabilitySection(fp); }, book), 1);
  EXPECT_NE(book.find("(3)  在16.0月堤坝注水到工作水位,堤坝设计高度18.700(m)，计算高度18.950(m), 此时稳定结果\n"),
            std::string::npos);
}

// ---- the complex-subgrade driver ----------------------------------------------------

TEST_F(DriverTest, ComplexSubgradeEchoAndLightweightChecks) {
  struct Case {
    int eps, foam;
    const char* last;  // the last section title
  };
  for (const Case& c : {Case{0, 0, "地基承载力计算"}, Case{1, 1, "(六) EPS路堤验算"}, Case{0, 1, "(六) 现浇泡沫轻质土验算"}}) {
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
    CComplexSubgradeSettlementCalc calc;
    std::string book;
    ASSERT_EQ(Run([&](FILE* fp) { return calc.WriteHeader_ComplexSubgrade(&item, fp); }, book), 1) << c.last;
    const auto lines = Lines(book);
    int lastTitle = -1;
    for (int i = 1; i < static_cast<int>(lines.size()); ++i)
      if (lines[i - 1] == std::string(76, '=')) lastTitle = i;
    ASSERT_GE(lastTitle, 0);
    EXPECT_EQ(lines[lastTitle], c.last);
    // The several bore holes stay: the consolidation is built for each.
    EXPECT_TRUE(Logged("计算钻孔：5固结度"));
    if (c.eps || c.foam) continue;
    EXPECT_EQ(lines[1], "计算项目： 路基1");
    ExpectInOrder(lines, {"%%%[VarnothScript%%%InsertDxf=&ZQ_0002_ZQ_JT.DXF%%%VarnothScript]%%%",
                          "    路堤设计高度: 18.700(m)", "    路堤边坡坡度: 1:1.500",
                          "    工后沉降基准期结束时间: 180(月)    荷载施加级数: 1",
                          // "是" takes two of the eleven places in the stored book.
                          "     1      0.000          6.000           18.700          是",
                          "    路堤土层数: 1      超载个数: 0", "      层号        层厚度(m)", "          1 ",
                          "  路堤边缘有取土坑", "    取土坑路基侧缘X坐标 -5.000(m)", "    取土坑坡度 (1:m) 1.000",
                          "    地基土层数: ", "    钻孔数: 5",
                          "    钻孔位置(m):   0.000  20.000  40.000  60.000  80.000", "(一) 各级加荷",
                          "(五) 稳定计算", "(1)  第1级加荷", "地基承载力计算"});
    EXPECT_EQ(Find(lines, "      超载号"), -1);
    EXPECT_EQ(Find(lines, "(2)"), -1);  // a plain calculation has no water stability
  }
}

// ---- the book runner ----------------------------------------------------------------

TEST_F(DriverTest, BookRunnerReportsAnUnopenableBookAndKeepsThePreviousOne) {
  CSimpleDamData dam;
  PrepareDam(dam);
  CDamSettlementCalc calc;

  EXPECT_EQ(WriteCalculationBook(&calc, &dam, "no_such_folder/book.RTF"), 0);
  EXPECT_TRUE(Logged("计算书文件打不开"));
  EXPECT_FALSE(Logged("计算固结度"));

  ASSERT_EQ(WriteCalculationBook(&calc, &dam, "&ZQ_0003_ZQ.RTF"), 1);
  const std::string written = suite_test::ReadFile(m_work.File("&ZQ_0003_ZQ.RTF"));
  EXPECT_NE(enc::GbkToUtf8(written).find("计算项目： 坝1"), std::string::npos);
  const std::vector<std::string> files = WorkFiles();

  SpoilRelayering(dam);
  EXPECT_EQ(WriteCalculationBook(&calc, &dam, "&ZQ_0003_ZQ.RTF"), 0);
  EXPECT_EQ(suite_test::ReadFile(m_work.File("&ZQ_0003_ZQ.RTF")), written);
  // Nothing new beside it, no temporary left.
  EXPECT_EQ(WorkFiles(), files);
}

// A widening item's book comes from its own calculation classes; handed a plain
// calculation it is refused before anything is written.
TEST_F(DriverTest, BookRunnerCalculatesAWideningItemByItsOwnClasses) {
  CWideningData widening;
  widening.SetResultFiles("&ZQ_0005");
  CSettlementCalc plain;
  EXPECT_EQ(WriteCalculationBook(&plain, &widening, "&ZQ_0005_ZQ.RTF"), 0);
  EXPECT_TRUE(Logged("此类项目没有计算书"));
  EXPECT_FALSE(std::filesystem::exists(m_work.File("&ZQ_0005_ZQ.RTF")));

  CWideningSettlementCalc calc;
  ASSERT_EQ(WriteCalculationBook(&calc, &widening, "&ZQ_0005_ZQ.RTF"), 1);
  const std::string book = enc::GbkToUtf8(suite_test::ReadFile(m_work.File("&ZQ_0005_ZQ.RTF")));
  EXPECT_NE(book.find("(一)"), std::string::npos);
}

}  // namespace
