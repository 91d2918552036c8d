// The widening calculation book of the default widening item: its sections,
// its drawings, the key-point consolidation records and the stop flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "items/WideningData.h"
#include "mfc/encoding.h"
#include "settlement/Consolidation.h"
#include "settlement/StressDiagram.h"
#include "settlement/WideningSettlement.h"
#include "stability/SlipCircle.h"
#include "suite/test_support.h"
#include "test_settle_driver_support.h"

namespace {

using driver_test::Lines;
using driver_test::UnreadableDrawings;

class WideningBook : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_work.Ok());
    m_oldWork = G_strWorkPath;
    G_strWorkPath = m_work.Folder().c_str();
    ClearMessageLog();
    JS_ERROR_CODE = 0;
    g_bStopStability = 0;
  }
  void TearDown() override {
    G_strWorkPath = m_oldWork;
    g_bStopStability = 0;
  }

  // The calculate command's steps: result list, sketch, then the book. The
  // book as UTF-8 ("" when the run failed).
  std::string Calculate(CWideningData& item, int* result = nullptr) {
    item.SetResultFiles("wd");
    {
      std::unique_ptr<CBase_SGT> sketch(CreateSketchDxf());
      item.DrawSketch(sketch.get());
      sketch->Write_MemDxf_To_File(G_strWorkPath + item.GetDxfFileName(0));
    }
    const std::string path = m_work.File("wd_ZQ.txt");
    FILE* fp = std::fopen(path.c_str(), "w");
    if (!fp) return "";
    CWideningSettlementCalc calc;
    const int ok = calc.Calculate(&item, fp);
    std::fclose(fp);
    if (result) *result = ok;
    if (!ok) return "";
    return enc::GbkToUtf8(suite_test::ReadFile(path));
  }

  bool InWork(const std::string& name) const { return std::filesystem::exists(m_work.File(name)); }

  suite_test::TempDir m_work{"widening_calc"};
  CString m_oldWork;
};

bool Has(const std::string& book, const char* text) { return book.find(text) != std::string::npos; }

// A section title: a line after the rule of 76 "=" that contains text.
bool HasSection(const std::string& book, const char* text) {
  const auto lines = Lines(book);
  for (size_t i = 1; i < lines.size(); ++i)
    if (lines[i - 1] == std::string(76, '=') && lines[i].find(text) != std::string::npos) return true;
  return false;
}

TEST_F(WideningBook, DefaultItemWritesTheWholeBook) {
  CWideningData item;
  int ok = 0;
  const std::string book = Calculate(item, &ok);
  ASSERT_EQ(ok, 1);
  for (const char* title : {"(一) 各级加荷的沉降计算", "1) 原路堤施工过程沉降计算", "2) 新路堤施工过程沉降计算",
                            "(三) 填土--时间--沉降曲线", "(四) 填土--时间--固结度曲线", "基准期结束时,地基沉降 =",
                            "最终地基总沉降 =", "路基横断面各点的最终沉降(中线为原点)"})
    EXPECT_TRUE(Has(book, title)) << title;
  EXPECT_TRUE(Has(book, "(二) 新路堤路面")) << "post-construction section";
  EXPECT_TRUE(HasSection(book, "地基承载力计算")) << "bearing section";
  EXPECT_TRUE(HasSection(book, "稳定计算")) << "stability section";

  // The trough tables have 29 rows; the centre row's last column is 0.
  const auto lines = Lines(book);
  size_t heading = 0;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].find("与路堤中心") != std::string::npos) heading = i;
  ASSERT_GT(heading, 0u);
  ASSERT_GT(lines.size(), heading + 2 + 29);
  float X = 0, S = 0, d = 0, c = 1;
  ASSERT_EQ(std::sscanf(lines[heading + 2 + 14].c_str(), "%f %f %f %f", &X, &S, &d, &c), 4);
  EXPECT_FLOAT_EQ(c, 0.0f);
  EXPECT_NEAR(X, 0.0f, 0.001f);

  // Every drawing of the result list was written and ezdxf opens it.
  std::vector<std::string> paths;
  for (int i = 0; i < item.GetResultNum(); ++i) {
    const std::string name = item.GetDxfFileName(i).GetString();
    // The consolidation map at a given time is drawn only when asked for.
    if (name.empty() || (i == 1 && !item.m_bConsolMap)) continue;
    EXPECT_TRUE(InWork(name)) << i << " " << name;
    if (InWork(name)) paths.push_back(m_work.File(name));
  }
  EXPECT_GE(paths.size(), 7u);
  for (const std::string& bad : UnreadableDrawings(paths)) ADD_FAILURE() << bad;
}

// Asked for, the degree of consolidation of the ground at the given time is
// drawn into the second result entry; every drawing the book inserts exists.
TEST_F(WideningBook, ConsolidationMapIsDrawn) {
  CWideningData item;
  item.m_bConsolMap = 1;
  const std::string book = Calculate(item);
  ASSERT_FALSE(book.empty());
  const std::string map = item.GetDxfFileName(1).GetString();
  ASSERT_TRUE(InWork(map)) << map;
  std::vector<std::string> paths{m_work.File(map)};
  for (const std::string& name : driver_test::DrawingBlocks(book)) {
    EXPECT_TRUE(InWork(name)) << name;
    if (InWork(name)) paths.push_back(m_work.File(name));
  }
  for (const std::string& bad : UnreadableDrawings(paths)) ADD_FAILURE() << bad;
}

// Entities of a DXF file drawn in colour number `colour`.
int EntitiesInColour(const std::string& path, int colour) {
  const std::vector<std::string> lines = Lines(suite_test::ReadFile(path));
  int n = 0;
  for (size_t i = 0; i + 1 < lines.size(); ++i)
    if (std::atoi(lines[i].c_str()) == 62 && lines[i].find_first_not_of(" 62") == std::string::npos &&
        std::atoi(lines[i + 1].c_str()) == colour)
      ++n;
  return n;
}

// The troughs drawn before the new embankment is built show the section with
// the new embankment's vacuum zone (drawn in colour 4) when it is preloaded by
// vacuum; the troughs of the built embankment do not.
TEST_F(WideningBook, TroughsBeforeConstructionShowTheNewVacuumZone) {
  CWideningData item;
  item.m_NewEmbankment.m_bVacuum = 1;
  const std::string book = Calculate(item);
  ASSERT_FALSE(book.empty());
  auto drawing = [&](const char* part) {
    for (int i = 0; i < item.GetResultNum(); ++i)
      if (std::string(item.GetResultTitle(i).GetString()).find(part) != std::string::npos)
        return m_work.File(item.GetDxfFileName(i).GetString());
    ADD_FAILURE() << "no result entry " << part;
    return std::string();
  };
  const std::string vacuumEnd = drawing("新路堤真空预压结束时"), start = drawing("新路堤开始修建时"),
                    refEnd = drawing("工后基准期结束时");
  const int built = EntitiesInColour(refEnd, 4);
  EXPECT_GT(EntitiesInColour(vacuumEnd, 4), built);
  EXPECT_GT(EntitiesInColour(start, 4), built);
}

// The vacuum rows of the fill curves stand under their height headings: the
// name fills its ten columns as the stored book counts bytes, two a character.
TEST_F(WideningBook, VacuumRowsOfTheCurvesPadTheirNameAsTheStoredBookCountsIt) {
  CWideningData item;
  item.m_NewEmbankment.m_bVacuum = 1;
  const std::string book = Calculate(item);
  ASSERT_FALSE(book.empty());
  for (const char* cells : {"      真空预压      真空预压  ", "       真空预压   "})
    EXPECT_TRUE(Has(book, cells)) << cells;
}

// The reference period ends at the item's settlement reference month; the
// post-construction period the stage table shows beside it (counted from the
// end of construction) does not move it. The new embankment is finished in
// month 94, the reference month is 180: the ground settles on in between.
TEST_F(WideningBook, ReferencePeriodEndsAtTheReferenceMonth) {
  auto value = [](const std::string& book, const char* label) {
    const size_t at = book.find(label);
    return at == std::string::npos ? -1.0f : std::strtof(book.c_str() + at + std::strlen(label), nullptr);
  };
  float reference = -1;
  for (int post : {86, 166}) {
    SCOPED_TRACE(post);
    CWideningData item;
    item.m_nRefPeriod = 180;
    item.m_nPostRefEnd = post;
    const std::string book = Calculate(item);
    ASSERT_FALSE(book.empty());
    const float residual = value(book, "路面竣工后,基准期内的残余沉降 = ");
    const float atEnd = value(book, "基准期结束时,地基沉降 = ");
    EXPECT_GT(residual, 0.01f);
    if (reference < 0) reference = atEnd;
    EXPECT_FLOAT_EQ(atEnd, reference);
  }
}

// Asked for a time in the new embankment's vacuum period, the given-time
// picture shows the section as it stood then: the old embankment's crest
// (20 m) is dimensioned, not the widened one (45 m) that is not built yet.
TEST_F(WideningBook, ConsolidationMapInTheNewVacuumPeriodShowsTheOldSection) {
  CWideningData item;
  item.m_NewEmbankment.m_bVacuum = 1;  // months 67 to 73, the new fill from 74
  item.m_bConsolMap = 1;
  item.m_fConsolMapTime = 70;
  ASSERT_FALSE(Calculate(item).empty());
  const std::string map = suite_test::ReadFile(m_work.File(item.GetDxfFileName(1).GetString()));
  EXPECT_NE(map.find("20.000"), std::string::npos);
  EXPECT_EQ(map.find("45.000"), std::string::npos);
}

// Asked for a time before the new construction, the given-time picture shows
// the old embankment alone at its fill of that time (rising through a stage,
// held between stages; 18.7 m high with a 20 m crest when finished, its
// slopes 16 m wide), not the old one finished beside the new one cut.
TEST_F(WideningBook, ConsolidationMapBeforeTheNewConstructionShowsTheOldEmbankmentAtItsFill) {
  struct Case {
    float month;
    const char* crest;  // at the fill height of the month
  } cases[] = {
      {3, "38.310"},  // halfway through the first stage: 8 m
      {8, "24.620"},  // between the stages: 16 m
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.month);
    CWideningData item;
    item.m_bConsolMap = 1;
    item.m_fConsolMapTime = c.month;
    ASSERT_FALSE(Calculate(item).empty());
    const std::string map = suite_test::ReadFile(m_work.File(item.GetDxfFileName(1).GetString()));
    EXPECT_NE(map.find(c.crest), std::string::npos);
    EXPECT_NE(map.find("52.000"), std::string::npos);
    EXPECT_EQ(map.find("49.620"), std::string::npos);
    EXPECT_EQ(map.find("45.000"), std::string::npos);
  }
}

// The number texts of a drawing that read as a degree ("%.4f"), as
// (x, y, value) in the drawing's units.
struct Degree {
  float x, y, U;
};
std::vector<Degree> DegreeTexts(const std::string& path) {
  const std::vector<std::string> lines = Lines(suite_test::ReadFile(path));
  std::vector<Degree> out;
  bool text = false;
  Degree d{0, 0, -1};
  auto keep = [&] {
    if (text && d.U >= 0) out.push_back(d);
    d = {0, 0, -1};
  };
  for (size_t i = 0; i + 1 < lines.size(); i += 2) {
    const int code = std::atoi(lines[i].c_str());
    std::string value = lines[i + 1];
    while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) value.pop_back();
    if (code == 0) {
      keep();
      text = value == "TEXT";
    } else if (code == 10) {
      d.x = std::strtof(value.c_str(), nullptr);
    } else if (code == 20) {
      d.y = std::strtof(value.c_str(), nullptr);
    } else if (code == 1 && value.size() == 6 && value[1] == '.' &&
               value.find_first_not_of("0123456789.") == std::string::npos) {
      d.U = std::strtof(value.c_str(), nullptr);
    }
  }
  keep();
  return out;
}

// Pipe piles carry the fill as it is placed: in the given-time picture the
// ground between them, down to the pile tips, is as far on as the share of
// the total load the stages have applied by then, one value down each column;
// below the tips the degree comes from the consolidation of the ground. At 8
// months the old embankment's first stage (0 to 6 months) is complete, its
// second and the new embankment still to come; at 3 months half the first
// stage stands.
TEST_F(WideningBook, ConsolidationMapUnderPipePilesFollowsTheStagedLoad) {
  std::map<float, std::map<int, float>> shafts;
  for (float months : {8.0f, 3.0f}) {
    SCOPED_TRACE(months);
    CWideningData item;
    item.m_bDrains = item.m_bGranular = item.m_bCementSoil = 0;
    item.m_bRigidPiles = 1;
    item.m_fRigidStartX = 0;
    item.m_nRigidZones = 1;
    item.m_aRigidZones[0].m_fWidth = 30;
    item.m_aRigidZones[0].m_fLength = 10;
    item.m_bConsolMap = 1;
    item.m_fConsolMapTime = months;
    item.m_fConsolMapStep = 2;
    ASSERT_FALSE(Calculate(item).empty());
    const std::vector<Degree> texts = DegreeTexts(m_work.File(item.GetDxfFileName(1).GetString()));
    ASSERT_FALSE(texts.empty());
    // The grid's rows lie one step (2 m) apart from the ground line down.
    float top = texts[0].y, bottom = texts[0].y;
    for (const Degree& d : texts) top = std::max(top, d.y), bottom = std::min(bottom, d.y);
    const float metre = 1000;
    ASSERT_GT(top - bottom, 10 * metre);
    std::map<int, std::vector<Degree>> columns;
    for (const Degree& d : texts) columns[static_cast<int>(std::lround(d.x / metre))].push_back(d);
    for (const auto& [x, column] : columns) {
      if (x <= 0 || x >= 30) continue;
      SCOPED_TRACE(x);
      std::vector<float> shaft, below;
      for (const Degree& d : column) (top - d.y < 10 * metre - 1 ? shaft : below).push_back(d.U);
      ASSERT_GE(shaft.size(), 5u);
      for (float U : shaft) EXPECT_FLOAT_EQ(U, shaft[0]);
      for (float U : below) EXPECT_NE(U, shaft[0]);
      shafts[months][x] = shaft[0];
    }
  }
  ASSERT_GE(shafts[8].size(), 10u);
  for (const auto& [x, U] : shafts[8]) {
    SCOPED_TRACE(x);
    EXPECT_GT(U, 0.5f);
    EXPECT_LT(U, 0.99f);
    ASSERT_TRUE(shafts[3].count(x));
    EXPECT_NEAR(shafts[3][x], U / 2, 0.001f);
  }
}

// A compensated embankment ends raised by its final settlement; the
// lightweight-fill checks that follow the settlement sections see the item
// carrying it (the stack they rebuild is raised by it), and nothing without
// compensation.
class LightweightCheckProbe : public CWideningSettlementCalc {
 public:
  int CheckSliding(int, FILE*) override {
    m_fSeen = Item() ? Item()->m_fMakeUpSettlement : -1;
    return 1;
  }
  float m_fSeen = -1;
};

TEST_F(WideningBook, LightweightChecksSeeTheFinalSettlementOfACompensatedEmbankment) {
  for (int raise : {1, 0}) {
    SCOPED_TRACE(raise);
    CWideningData item;
    item.m_NewEmbankment.m_bFoamSoil = 1;
    item.m_bRaiseForSettlement = raise;
    item.SetResultFiles("wd");
    const std::string path = m_work.File("wd_ZQ.txt");
    FILE* fp = std::fopen(path.c_str(), "w");
    ASSERT_TRUE(fp);
    LightweightCheckProbe calc;
    const int ok = calc.Calculate(&item, fp);
    std::fclose(fp);
    ASSERT_EQ(ok, 1);
    const std::string book = enc::GbkToUtf8(suite_test::ReadFile(path));
    const char* label = "最终地基总沉降 = ";
    const size_t at = book.find(label);
    ASSERT_NE(at, std::string::npos);
    // "ψ*F/ψ = F(m)" or "F(m)": the last value of the line.
    const std::string line = book.substr(at, book.find('\n', at) - at);
    const float F = std::strtof(line.c_str() + line.rfind("= ") + 2, nullptr);
    if (raise) {
      EXPECT_GT(F, 0.1f);
      EXPECT_NEAR(calc.m_fSeen, F, 0.0005f);
    } else {
      EXPECT_EQ(calc.m_fSeen, 0);
    }
  }
}

// A failed consolidation set-up stops the run with its message; nothing is written.
TEST_F(WideningBook, KeyPointOverflowStopsTheRun) {
  CWideningData item;
  item.m_nGroundLayerCount = kMaxSoilLayers;
  for (int i = 0; i < kMaxSoilLayers; ++i) {
    item.m_aGroundLayers[i] = item.m_aGroundLayers[0];
    item.m_aGroundLayers[i].m_fThick = item.m_aGroundLayers[i].m_fBoreThick[0] = 0.3f;
    item.m_aGroundLayers[i].m_bDrainLayer = i % 2;
  }
  int ok = 1;
  const std::string book = Calculate(item, &ok);
  EXPECT_EQ(ok, 0);
  EXPECT_TRUE(book.empty());
  EXPECT_TRUE(driver_test::Logged("固结度计算失败"));
}

// Settlements along the fill-time table never decrease, and the table starts
// at the new embankment's first stage.
TEST_F(WideningBook, FillTimeSettlementNeverDecreases) {
  CWideningData item;
  const std::string book = Calculate(item);
  ASSERT_FALSE(book.empty());
  const auto lines = Lines(book);
  size_t at = 0;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].find("设计填土高度  实际填土高度   当时沉降") != std::string::npos) at = i;
  ASSERT_GT(at, 0u);
  float previous = -1;
  int rows = 0;
  for (size_t i = at + 2; i < lines.size(); ++i) {
    float t = 0, hd = 0, ha = 0, s = 0;
    if (std::sscanf(lines[i].c_str(), "%f %f %f %f", &t, &hd, &ha, &s) != 4) break;
    EXPECT_GE(s, previous) << lines[i];
    previous = s;
    ++rows;
  }
  EXPECT_GT(rows, 10);
  EXPECT_GT(previous, 0.0f);
}

// The new embankment's surcharge preloading shows in section (三) as fill of
// the surcharge's unit weight from the end of its stage to the end of the
// preloading, run on by the vacuum lead (duration and interval) when the new
// embankment is vacuum preloaded, and no longer after; the settlement
// meanwhile keeps rising.
TEST_F(WideningBook, SurchargePeriodRaisesTheDesignHeight) {
  struct Case {
    const char* name;
    int vacuum;
    float duration, interval;
  };
  const Case cases[] = {{"surcharge alone", 0, 0, 0}, {"with vacuum preloading", 1, 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CWideningData item;
    CComplexDamData& e = item.m_NewEmbankment;
    ASSERT_GE(e.m_nStageCount, 2);
    e.m_bSurchargePreload = 1;
    e.m_nPreloadStage = 1;
    e.m_fPreloadTime = 3;
    e.m_bVacuum = c.vacuum;
    e.m_Vacuum.m_fDuration = c.duration;
    e.m_Vacuum.m_fInterval = c.interval;
    const float ts = e.m_fStageTime[0][1], te = ts + e.m_fPreloadTime + c.duration + c.interval;
    ASSERT_LT(te + 1, e.m_fStageTime[1][0]);
    const float H = e.m_fStageFill[0], extra = e.m_fPreloadQ / e.SurchargeFillUnitWeight();
    const std::string book = Calculate(item);
    ASSERT_FALSE(book.empty());
    const auto lines = Lines(book);
    size_t at = 0;
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find("设计填土高度  实际填土高度   当时沉降") != std::string::npos) at = i;
    ASSERT_GT(at, 0u);
    int raised = 0, after = 0;
    float previous = -1;
    for (size_t i = at + 2; i < lines.size(); ++i) {
      float t = 0, hd = 0, ha = 0, s = 0;
      if (std::sscanf(lines[i].c_str(), "%f %f %f %f", &t, &hd, &ha, &s) != 4) {
        if (lines[i].find("真空预压") != std::string::npos) continue;
        break;
      }
      if (t > ts + 0.01f && t < te - 0.01f) {
        EXPECT_NEAR(hd, H + extra, 0.002f) << lines[i];
        ++raised;
      } else if (t > te + 0.01f && t < e.m_fStageTime[1][0] - 0.01f) {
        EXPECT_NEAR(hd, H, 0.002f) << lines[i];
        ++after;
      }
      EXPECT_GE(s, previous) << lines[i];
      previous = s;
    }
    EXPECT_GT(raised, c.vacuum ? 4 : 1);
    EXPECT_GT(after, 0);
  }
}

// The calculation target chooses the sections; the stage settlements are
// computed for every target.
TEST_F(WideningBook, TargetChoosesTheSections) {
  struct Case {
    int target;
    bool settlement, stability, bearing;
  };
  for (const Case c : {Case{1, true, false, false}, Case{2, false, true, false}, Case{3, false, false, true}}) {
    CWideningData item;
    item.m_nCalcTarget = c.target;
    const std::string book = Calculate(item);
    ASSERT_FALSE(book.empty()) << c.target;
    EXPECT_TRUE(Has(book, "原始条件:")) << c.target;
    EXPECT_EQ(HasSection(book, "(一) 各级加荷的沉降计算"), c.settlement) << c.target;
    EXPECT_EQ(HasSection(book, "(三) 填土--时间--沉降曲线"), c.settlement) << c.target;
    EXPECT_EQ(HasSection(book, "地基承载力计算"), c.bearing) << c.target;
    EXPECT_EQ(HasSection(book, "稳定计算"), c.stability) << c.target;
    EXPECT_EQ(item.m_bStabilityResult, c.stability ? 1 : 0) << c.target;
  }
}

// Without a book everything is still computed (the stability needs the
// stage settlements); the stage table holds the make-up of each stage end,
// nothing when the item does not make up its settlement.
TEST_F(WideningBook, NullReportComputesWithoutWriting) {
  for (const int compensate : {0, 1}) {
    CWideningData item;
    item.m_bRaiseForSettlement = compensate;
    item.SetResultFiles("wd");
    CWideningSettlementCalc calc;
    EXPECT_EQ(calc.Calculate(&item, nullptr), 1) << compensate;
    EXPECT_EQ(calc.m_pItem, nullptr) << "no pointer to the deleted copy";
    ASSERT_NE(calc.m_pBaseItem, nullptr);
    const int n = item.m_NewEmbankment.m_nStageCount;
    ASSERT_GT(n, 0);
    if (compensate) {
      EXPECT_GT(calc.m_fNewStage[n - 1], 0.0f);
      EXPECT_GE(calc.m_fNewStage[n - 1], calc.m_fNewStage[0]);
    } else {
      EXPECT_EQ(calc.m_fNewStage[n - 1], 0.0f);
    }
    EXPECT_GT(calc.m_fLoadEnd, 0.0f) << compensate;
  }
}

// With the stop flag set the run ends at once: no stage is iterated, no time
// of the curves is computed, no stage is checked for stability.
TEST_F(WideningBook, StopFlagEndsTheLoops) {
  CWideningData item;
  g_bStopStability = 1;
  const std::string book = Calculate(item);
  ASSERT_FALSE(book.empty());
  EXPECT_FALSE(Has(book, "第1级加荷，从"));
  const auto lines = Lines(book);
  for (size_t i = 0; i + 2 < lines.size(); ++i) {
    if (lines[i].find("设计填土高度  实际填土高度   当时沉降") == std::string::npos) continue;
    float t = 0;
    EXPECT_NE(std::sscanf(lines[i + 2].c_str(), "%f", &t), 1) << "a curve row after the stop";
  }
}

// The key points share the 250 consolidation records without overlapping, and
// a point whose blocks do not fit its share stops the run with a message.
TEST_F(WideningBook, KeyPointRecordsStayWithinTheirShare) {
  struct Case {
    int keyPoints;
    int alternatingLayers;  // soft and drainage layers in turn (0: the item's own)
    int expected;
  };
  for (const Case c : {Case{30, 0, 1}, Case{30, 20, 0}, Case{2, 20, 1}}) {
    CWideningData item;
    if (c.alternatingLayers) {
      item.m_nGroundLayerCount = c.alternatingLayers;
      for (int i = 0; i < c.alternatingLayers; ++i) {
        item.m_aGroundLayers[i] = item.m_aGroundLayers[0];
        item.m_aGroundLayers[i].m_fThick = item.m_aGroundLayers[i].m_fBoreThick[0] = 1.0f;
        item.m_aGroundLayers[i].m_bDrainLayer = i % 2;
      }
    }
    item.m_nKeyPoints = c.keyPoints;
    for (int i = 0; i < c.keyPoints; ++i) item.m_fKeyX[i] = 1.0f * i;
    CWideningSettlementCalc calc;
    calc.m_pItem = &item;
    ClearMessageLog();
    EXPECT_EQ(calc.ComputeKeyPointConsolidation(), c.expected) << c.keyPoints << " " << c.alternatingLayers;
    EXPECT_LE(calc.m_nKeyStride * c.keyPoints, kMaxConsolidationLayers);
    if (!c.expected) {
      EXPECT_TRUE(driver_test::Logged("超过最大值"));
    }
    // Records beyond the points' shares stay untouched.
    for (int r = calc.m_nKeyStride * c.keyPoints; r < kMaxConsolidationLayers; ++r)
      EXPECT_EQ(calc.m_aBlocks[r].m_nMonths, 0) << r;
    calc.m_pItem = nullptr;
  }
}

}  // namespace

// The group-1 strings of a DXF file's entities, in order, as UTF-8.
std::vector<std::string> DrawingTexts(const std::string& path) {
  const std::vector<std::string> lines = Lines(suite_test::ReadFile(path));
  std::vector<std::string> texts;
  for (size_t i = 0; i + 1 < lines.size(); i += 2)
    if (std::atoi(lines[i].c_str()) == 1 && lines[i].find_first_not_of(" 1") == std::string::npos)
      texts.push_back(enc::GbkToUtf8(lines[i + 1]));
  return texts;
}

// The stress diagrams beside the pavement and reference-end troughs are of the
// section those drawings show, the embankment as it stands at its calculation
// height: a compensated fill loads the ground at the report point (under the
// widened crest) in proportion to that height, not only by the part of the
// settlement made up above the last stage level.
TEST_F(WideningBook, CompensatedSectionDiagramsCarryTheWholeMadeUpFill) {
  auto value = [](const std::string& book, const char* label) {
    const size_t at = book.find(label);
    return at == std::string::npos ? -1.0f : std::strtof(book.c_str() + at + std::strlen(label), nullptr);
  };
  // The additional stress of the diagram's first level: the label drawn just
  // before the curve's title.
  auto topStress = [&](CWideningData& item, const char* title) {
    for (int i = 0; i < item.GetResultNum(); ++i) {
      if (std::string(item.GetResultTitle(i).GetString()).find(title) == std::string::npos) continue;
      const std::vector<std::string> texts = DrawingTexts(m_work.File(item.GetDxfFileName(i).GetString()));
      for (size_t k = 1; k < texts.size(); ++k)
        if (texts[k] == "附加应力 kPa") return std::strtof(texts[k - 1].c_str(), nullptr);
    }
    ADD_FAILURE() << "no stress diagram on " << title;
    return -1.0f;
  };
  const char* drawings[] = {"路面竣工时盆形沉降简图", "工后基准期结束时盆形沉降简图"};
  float plain[2] = {}, raised[2] = {}, height = 0;
  for (int compensate : {0, 1}) {
    CWideningData item;
    item.m_bRaiseForSettlement = compensate;
    const std::string book = Calculate(item);
    ASSERT_FALSE(book.empty());
    for (int d = 0; d < 2; ++d) (compensate ? raised : plain)[d] = topStress(item, drawings[d]);
    if (compensate) height = value(book, "考虑沉降影响后，新路堤的实际计算高度为 = ");
  }
  const float design = CWideningData().m_NewEmbankment.m_fEmbHeight;
  ASSERT_GT(height, design + 0.1f) << "the fixture makes up a settlement";
  for (int d = 0; d < 2; ++d) {
    SCOPED_TRACE(drawings[d]);
    ASSERT_GT(plain[d], 100.0f);
    EXPECT_NEAR(raised[d], plain[d] * height / design, 0.2f);
  }
}

// The given-time picture covers the width asked for however fine its step:
// the section's base is 52 m wide, the width factor 1.5 asks for 39 m each
// side of its middle (x = 26 m), i.e. 260 steps of 0.15 m up to x = 65 m.
TEST_F(WideningBook, ConsolidationMapCoversTheWidthAtAFineStep) {
  CWideningData item;
  item.m_bConsolMap = 1;
  item.m_fConsolMapStep = 0.15f;
  item.m_fConsolMapDepth = 0.05f;
  ASSERT_FALSE(Calculate(item).empty());
  const std::vector<Degree> texts = DegreeTexts(m_work.File(item.GetDxfFileName(1).GetString()));
  ASSERT_FALSE(texts.empty());
  float right = texts[0].x;
  for (const Degree& d : texts) right = std::max(right, d.x);
  EXPECT_NEAR(right, 65000, 200);
}

namespace {

// The lightweight-fill checks follow the new embankment's fill: its EPS or
// foamed-soil flag chooses them; the item's own flags do not. An EPS-filled
// new embankment is calculated as the dialog hands it over: the section's
// stack built and the new embankment's layers taken from its own stack.
TEST_F(WideningBook, LightweightChecksFollowTheNewEmbankmentsFill) {
  struct Case {
    int ownFoam, newEps, newFoam;
    bool eps, foam;
  } const cases[] = {
      {1, 0, 0, false, false},
      {0, 0, 1, false, true},
      {1, 0, 1, false, true},
      {0, 1, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ownFoam << c.newEps << c.newFoam);
    CWideningData item;
    item.m_bFoamSoil = c.ownFoam;
    item.m_NewEmbankment.m_bEps = c.newEps;
    item.m_NewEmbankment.m_bFoamSoil = c.newFoam;
    if (c.newEps) {
      ASSERT_GT(item.m_NewEmbankment.BuildEpsStack(), 2);
      ASSERT_GT(item.BuildEpsStack(), 2);
      item.ApplyNewEmbankmentStack();
      ASSERT_EQ(item.m_NewEmbankment.m_nEmbLayerCount, item.m_NewEmbankment.m_aLoads.GetSize());
    }
    int ok = 0;
    const std::string book = Calculate(item, &ok);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(Has(book, "EPS路堤验算"), c.eps);
    EXPECT_EQ(Has(book, "现浇泡沫轻质土验算"), c.foam);
  }
}

}  // namespace

namespace {

// Probes the settlement at the old crest at 9 months, when the preload after
// the old embankment's first stage comes off, while the calculation copy
// stands (the stability section's turn), for given stage-table entries.
class SurchargeCutProbe : public CWideningSettlementCalc {
 public:
  int WriteStabilitySection(FILE*) override {
    CWideningData* d = Item();
    const float x = d->m_fLeftOffset + d->SlopeWidth() + d->m_fTopWidth / 2;
    for (const auto& entries : m_aEntries) {
      m_fOldStage[0] = entries.first;
      m_fOldStage[1] = entries.second;
      std::unique_ptr<CWideningData> cut(CutCopy(16, 0.3f, 0));
      float now = 0, final = 0;
      SettlementAt(cut.get(), x, now, final, 9 * kWideningMonth, nullptr, 0);
      m_aNow.push_back(now);
    }
    return 1;
  }
  std::vector<std::pair<float, float>> m_aEntries;
  std::vector<float> m_aNow;
};

// The old embankment is preloaded after its first stage (to 16 m, months 0
// to 6) for 3 months; its second stage (to 18.7 m) follows from month 10.
// The preload's own part is measured on a cut at the first stage's fill made
// up by the stage table's entry after that stage, never by the stage's own.
TEST_F(WideningBook, SurchargeCutIsMadeUpByTheEntryAfterItsStage) {
  CWideningData item;
  item.m_bSurchargePreload = 1;
  item.m_nPreloadStage = 1;
  item.m_nCalcTarget = 2;
  item.SetResultFiles("wd");
  SurchargeCutProbe calc;
  calc.m_aEntries = {{0.3f, 0.3f}, {1.5f, 0.3f}, {0.3f, 1.5f}};
  ASSERT_EQ(calc.Calculate(&item, nullptr), 1);
  ASSERT_EQ(calc.m_aNow.size(), 3u);
  EXPECT_GT(calc.m_aNow[0], 0);
  EXPECT_FLOAT_EQ(calc.m_aNow[1], calc.m_aNow[0]);
  EXPECT_NE(calc.m_aNow[2], calc.m_aNow[0]);
}

}  // namespace
namespace {

// The new embankment's settlement beside the old one, at 30, 50 and 73 months
// (its fill starts at 74), on a cut before its fill: the same whether or not
// a preload is planned after its first stage.
class BeforeFillProbe : public CWideningSettlementCalc {
 public:
  int WriteStabilitySection(FILE*) override {
    const float x = Item()->WideningPartX();
    for (float months : {30.0f, 50.0f, 73.0f}) {
      std::unique_ptr<CWideningData> cut(CutCopy(0, 0, 1));
      float now = 0, final = 0;
      SettlementAt(cut.get(), x, now, final, months * kWideningMonth, nullptr, 1);
      m_aNow.push_back(now);
    }
    return 1;
  }
  std::vector<float> m_aNow;
};

TEST_F(WideningBook, APlannedPreloadChangesNothingBeforeTheFillBegins) {
  for (int vacuum : {0, 1}) {
    SCOPED_TRACE(vacuum);
    std::vector<float> with, without;
    for (int preload : {1, 0}) {
      CWideningData item;
      item.m_NewEmbankment.m_bSurchargePreload = preload;
      item.m_NewEmbankment.m_nPreloadStage = 1;
      item.m_NewEmbankment.m_bVacuum = vacuum;
      item.m_nCalcTarget = 2;
      item.SetResultFiles("wd");
      BeforeFillProbe calc;
      ASSERT_EQ(calc.Calculate(&item, nullptr), 1);
      (preload ? with : without) = calc.m_aNow;
    }
    ASSERT_EQ(with.size(), 3u);
    for (size_t i = 0; i < with.size(); ++i) EXPECT_FLOAT_EQ(with[i], without[i]) << i;
  }
}

}  // namespace

// Section (四) draws as (三) does: the same design and actual fill heights
// above, and below them the degree of consolidation growing downwards, on an
// axis from half as far again as its last value up to 0. The fill is made up
// for the settlement, so that the actual height is not the design height.
TEST_F(WideningBook, FillTimeConsolidationCurveIsDrawnAsTheSettlementCurve) {
  CWideningData item;
  item.m_bRaiseForSettlement = 1;
  const std::string book = Calculate(item);
  ASSERT_FALSE(book.empty());
  const auto lines = Lines(book);
  float lastDegree = -1;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find("设计填土高度   固结度") == std::string::npos) continue;
    for (size_t k = i + 2; k < lines.size(); ++k) {
      float t = 0, hd = 0, u = 0;
      if (std::sscanf(lines[k].c_str(), "%f %f %f", &t, &hd, &u) != 3) break;
      lastDegree = u;
    }
  }
  ASSERT_GT(lastDegree, 0.05f);
  const int n = item.GetResultNum();
  const std::vector<std::string> settlement = DrawingTexts(m_work.File(item.GetDxfFileName(n - 2).GetString()));
  const std::vector<std::string> degree = DrawingTexts(m_work.File(item.GetDxfFileName(n - 1).GetString()));
  auto upperFrame = [](const std::vector<std::string>& texts) {
    const auto end = std::find(texts.begin(), texts.end(), "填土高度(m)");
    return std::vector<std::string>(texts.begin(), end);
  };
  ASSERT_GT(upperFrame(settlement).size(), 10u);
  EXPECT_EQ(upperFrame(degree), upperFrame(settlement)) << "the fill heights of (四) are those of (三)";
  // The lower frame's value labels stand just before its two titles.
  const auto title = std::find(degree.begin(), degree.end(), "固结度");
  ASSERT_GE(title - degree.begin(), 7);
  const std::string low = *(title - 7), top = *(title - 2);
  EXPECT_NEAR(std::strtof(low.c_str(), nullptr), -1.5f * lastDegree, 0.003f) << low;
  EXPECT_EQ(top, "0");
}
