// The consolidation plots of the design dialog: the text tables and drawings
// of the default item under instant and staged loading, the daily load
// increment of the staged run, the month layout of the curves and the
// title under a drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/shx.h"
#include "items/SoftSoilData.h"
#include "mfc/encoding.h"
#include "settlement/AdditionalStress.h"
#include "settlement/Consolidation.h"
#include "settlement/ConsolidationPlots.h"
#include "settlement/SettlementCalc.h"
#include "suite/test_support.h"

namespace {

// One month of a table: the eleven pressures and degrees.
struct MonthRow {
  std::vector<double> u, degree;
};

struct Table {
  std::vector<std::string> lines;
  std::vector<double> depth;
  std::vector<MonthRow> months;
};

std::vector<double> Numbers(const std::string& line) {
  std::vector<double> v;
  std::istringstream in(line.substr(line.find(':') + 1));
  double x;
  while (in >> x) v.push_back(x);
  return v;
}

Table ReadTable(const std::string& path) {
  Table t;
  std::istringstream in(enc::GbkToUtf8(suite_test::ReadFile(path)));
  std::string line;
  while (std::getline(in, line)) {
    t.lines.push_back(line);
    if (line.rfind("  深    度:", 0) == 0) t.depth = Numbers(line);
    if (line.rfind("第", 0) == 0) t.months.emplace_back();
    if (line.rfind("  超静水压:", 0) == 0 && !t.months.empty()) t.months.back().u = Numbers(line);
    if ((line.rfind("  固 结 度:", 0) == 0 || line.rfind("  沉 降 度:", 0) == 0) && !t.months.empty())
      t.months.back().degree = Numbers(line);
  }
  return t;
}

struct Drawing {
  int audit = -1;
  std::map<int, int> curves;  // colour -> open polylines through the 11 nodes
  std::vector<std::string> texts;  // "style|colour|text"
};

Drawing ReadWithEzdxf(const std::string& path) {
  Drawing d;
  const std::string cmd =
      std::string(SUITE_SYSTEM_PYTHON) + " " + SUITE_TEST_DATA + "consol_plot_dump.py " + path + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return d;
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  pclose(p);
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("AUDIT ", 0) == 0) {
      d.audit = std::stoi(line.substr(6));
    } else if (line.rfind("OPEN ", 0) == 0) {
      int colour = 0, vertices = 0;
      std::istringstream(line.substr(5)) >> colour >> vertices;
      if (vertices == kSolverNodes) ++d.curves[colour];
    } else if (line.rfind("TEXT ", 0) == 0) {
      d.texts.push_back(line.substr(5));
    } else {
      ADD_FAILURE() << "ezdxf: " << line;
    }
  }
  return d;
}

bool Said(const char* part) {
  for (const JsMessage& m : MessageLog())
    if (std::string(m.text).find(part) != std::string::npos) return true;
  return false;
}

// The default simple-subgrade item in plot mode, its results in a private work folder.
class ConsolPlots : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.Ok());
    m_oldWork = G_strWorkPath;
    G_strWorkPath = m_dir.Folder().c_str();
    m_item.m_strName = "路基1";
    ClearMessageLog();
  }
  void TearDown() override { G_strWorkPath = m_oldWork; }

  // Runs one plot into a table file; the plot's result.
  int Run(int mode) {
    m_item.m_nConsolPlotMode = mode;
    m_item.SetResultFiles("plots");
    FILE* fp = std::fopen(m_dir.File("table.txt").c_str(), "w");
    const int ok = mode == 1 ? PlotConsolidationInstant(&m_item, fp) : PlotConsolidationStaged(&m_item, fp);
    std::fclose(fp);
    return ok;
  }
  std::string Result(int entry) const { return m_dir.File(m_item.GetDxfFileName(entry).GetString()); }

  suite_test::TempDir m_dir{"consol_plots"};
  CString m_oldWork;
  CSoftSoilData m_item;
};

// Both drawings: 24 month curves twice each (own plot and common frame), in
// the month colours, and the title in colour 2.
void ExpectMonthCurves(const std::string& path, const char* title) {
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  const Drawing d = ReadWithEzdxf(path);
  EXPECT_EQ(d.audit, 0);
  std::map<int, int> expected;
  for (int m = 1; m <= kConsolPlotMonths; ++m) expected[m <= 15 ? m : m - 15] += 2;
  EXPECT_EQ(d.curves, expected);
  EXPECT_NE(std::find(d.texts.begin(), d.texts.end(), std::string("HZ|2|") + title), d.texts.end()) << title;
}

TEST_F(ConsolPlots, InstantLoadingDissipatesMonthByMonth) {
  ASSERT_EQ(Run(1), 1);
  const Table t = ReadTable(m_dir.File("table.txt"));
  ASSERT_GE(t.lines.size(), 8u);
  EXPECT_EQ(t.lines[0], "Varnoth软基设计软件");
  EXPECT_EQ(t.lines[1], "计算项目： 路基1");
  EXPECT_EQ(t.lines[2], std::string(76, '='));
  EXPECT_EQ(t.lines[3], "瞬时加载，地基土层深度各点的超静水压力与竖向固结度计算结果");
  EXPECT_EQ(t.lines[6], std::string(76, '_'));
  EXPECT_EQ(t.lines[7], "第1个月:");

  // The default ground: 5 + 6 + 7 m, drained at the top only.
  ASSERT_EQ(t.depth.size(), 11u);
  EXPECT_DOUBLE_EQ(t.depth.front(), 0);
  EXPECT_NEAR(t.depth.back(), 18.0, 0.005);
  ASSERT_EQ(t.months.size(), size_t(kConsolPlotMonths));
  for (size_t m = 0; m < t.months.size(); ++m) {
    const MonthRow& r = t.months[m];
    ASSERT_EQ(r.u.size(), 11u);
    ASSERT_EQ(r.degree.size(), 11u);
    EXPECT_DOUBLE_EQ(r.u[0], 0) << m;
    EXPECT_DOUBLE_EQ(r.degree[0], 1) << "drained face, month " << m + 1;
    for (int i = 1; i < 11; ++i) {
      EXPECT_GT(r.u[i], 0) << m << "," << i;
      EXPECT_LT(r.degree[i], 1) << m << "," << i;
      if (m == 0) continue;
      // Deep in the soft ground the change is below the printed digits; in
      // the upper half it shows every month.
      const MonthRow& before = t.months[m - 1];
      EXPECT_LE(r.u[i], before.u[i]) << "month " << m + 1 << ", node " << i;
      EXPECT_GE(r.degree[i], before.degree[i]) << "month " << m + 1 << ", node " << i;
      if (i <= 4) {
        EXPECT_LT(r.u[i], before.u[i]) << "month " << m + 1 << ", node " << i;
        EXPECT_GT(r.degree[i], before.degree[i]) << "month " << m + 1 << ", node " << i;
      }
    }
    // The impervious bottom keeps the most pressure.
    EXPECT_LT(r.degree[10], r.degree[1]);
  }

  ExpectMonthCurves(Result(1), "深度范围内各点超静水压力(1~24)逐月递减变化图(瞬时加载)");
  ExpectMonthCurves(Result(2), "深度范围内各点竖向固结度(1~24)逐月递增变化图(瞬时加载)");
}

TEST_F(ConsolPlots, StagedLoadingSettlesTowardsTheFullLoad) {
  ASSERT_EQ(Run(2), 1);
  const Table t = ReadTable(m_dir.File("table.txt"));
  ASSERT_GE(t.lines.size(), 8u);
  EXPECT_EQ(t.lines[0], "Varnoth软土地基设计软件");
  EXPECT_EQ(t.lines[3], "地基土层深度各点的超静水压力与沉降度计算结果");
  EXPECT_EQ(t.lines[5], "      所谓沉降度是指沉降完成的程度，其值范围为0~1");
  ASSERT_EQ(t.months.size(), size_t(kConsolPlotMonths));

  // The default stages: 18 m in months 0-6, 0.7 m in months 10-14. The
  // settlement degree only grows; at the drained face it is the share of the
  // full load placed so far, reaching 1 with the last stage.
  for (size_t m = 0; m < t.months.size(); ++m) {
    const MonthRow& r = t.months[m];
    ASSERT_EQ(r.degree.size(), 11u);
    if (m == 0) continue;
    for (int i = 0; i < 11; ++i) EXPECT_GE(r.degree[i], t.months[m - 1].degree[i]) << m << "," << i;
  }
  EXPECT_NEAR(t.months[0].degree[0], 1.0 / 6 * 18 / 18.7, 0.02);
  EXPECT_LT(t.months[12].degree[0], 0.999);
  for (size_t m = 13; m < t.months.size(); ++m) EXPECT_NEAR(t.months[m].degree[0], 1, 0.002) << m;
  // Pressure builds up while the first stage is placed and falls once it is.
  EXPECT_GT(t.months[5].u[5], t.months[0].u[5]);
  EXPECT_LT(t.months[9].u[5], t.months[5].u[5]);
  EXPECT_LT(t.months[23].u[5], t.months[13].u[5]);

  ExpectMonthCurves(Result(1), "深度范围内各点超静水压力(1~24)逐月变化图(多级加载)");
  ExpectMonthCurves(Result(2), "深度范围内各点沉降度(1~24)逐月递增变化图(多级加载)");
}

TEST_F(ConsolPlots, RefusedGroundIsReportedAndNothingIsWritten) {
  struct Case {
    const char* name;
    void (*change)(CSoftSoilData&);
    const char* message;
  } cases[] = {
      // A drainage layer in between makes two consolidation blocks.
      {"two blocks", [](CSoftSoilData& d) { d.m_aGroundLayers[1].m_bDrainLayer = 1; }, "多个排水层"},
      // No time step of a second or more is stable: there is no solution to show.
      {"thin ground",
       [](CSoftSoilData& d) {
         d.m_nGroundLayerCount = 1;
         d.m_aGroundLayers[0].m_fBoreThick[0] = d.m_aGroundLayers[0].m_fThick = 0.001f;
         d.m_aGroundLayers[0].m_Sample.m_fCv = 100;
       },
       "小于1秒"},
  };
  for (const Case& c : cases) {
    m_item = CSoftSoilData();
    c.change(m_item);
    for (int mode : {1, 2}) {
      ClearMessageLog();
      EXPECT_EQ(Run(mode), 0) << c.name << mode;
      EXPECT_TRUE(Said(c.message)) << c.name << mode;
      EXPECT_TRUE(suite_test::ReadFile(m_dir.File("table.txt")).empty()) << c.name << mode;
      EXPECT_FALSE(std::filesystem::exists(Result(1))) << c.name << mode;
      EXPECT_FALSE(std::filesystem::exists(Result(2))) << c.name << mode;
    }
  }
}

TEST_F(ConsolPlots, MissingResultNamesAreReportedButTheTableIsWritten) {
  // The ordinary result list has no degree drawing in entry 2's place for
  // the plots; here the list is empty altogether.
  m_item.ClearResults();
  FILE* fp = std::fopen(m_dir.File("table.txt").c_str(), "w");
  EXPECT_EQ(PlotConsolidationInstant(&m_item, fp), 0);
  std::fclose(fp);
  EXPECT_TRUE(Said("图形未保存"));
  EXPECT_EQ(ReadTable(m_dir.File("table.txt")).months.size(), size_t(kConsolPlotMonths));
  // Without a table the drawings are still made.
  m_item.m_nConsolPlotMode = 1;
  m_item.SetResultFiles("plots");
  EXPECT_EQ(PlotConsolidationInstant(&m_item, nullptr), 1);
  EXPECT_TRUE(std::filesystem::exists(Result(1)));
  EXPECT_TRUE(std::filesystem::exists(Result(2)));
}

// ---- daily load increment ------------------------------------------------------

TEST(DailyStressIncrement, PlacesTheStagesDayByDay) {
  CSoftSoilData item;
  const float z = 5;
  struct Case {
    float day;
    bool loaded;
  } cases[] = {
      {0, true}, {90, true}, {179, true},       // first stage, months 0-6
      {180, false}, {250, false}, {299, false},  // the pause
      {300, true}, {419, true},                  // second stage, months 10-14
      {420, false}, {700, false},                // after the last stage
  };
  for (const Case& c : cases) {
    const float d = DailyStressIncrement(&item, c.day, z);
    if (c.loaded) {
      EXPECT_GT(d, 0.01f) << c.day;
    } else {
      EXPECT_EQ(d, 0) << c.day;
    }
  }
  // A day of the first stage places 0.1 m of fill, one of the second 0.7/120 m.
  EXPECT_GT(DailyStressIncrement(&item, 90, z), 5 * DailyStressIncrement(&item, 350, z));

  // Day by day the increments add up to the stress of the finished embankment.
  float sum = 0;
  for (int d = 0; d < 720; ++d) sum += DailyStressIncrement(&item, float(d), z);
  EXPECT_NEAR(sum, ComputeAdditionalStress(&item, z, item.CentreLineX()), 0.01 * sum);

  // Several depths at once give what single depths give.
  const float depths[3] = {0, 5, 12};
  float out[3];
  ASSERT_EQ(DailyStressIncrements(&item, 30, depths, 3, out), 1);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(out[i], DailyStressIncrement(&item, 30, depths[i])) << i;
}

TEST(DailyStressIncrement, SurchargePreloadComesAndGoes) {
  CSoftSoilData item;
  item.m_bSurchargePreload = 1;  // 100 kPa, 20 m wide, for 3 months after the first stage
  const float z = 4;
  const float strip = 2 * CAdditionalStress::TrapezoidStripStress(100, 100, 10, z, 0);
  ASSERT_GT(strip, 1);
  // Month 9 ends the preload: the day that crosses it takes the load off.
  EXPECT_NEAR(DailyStressIncrement(&item, 270, z), -strip, 1e-3f);
  EXPECT_EQ(DailyStressIncrement(&item, 250, z), 0);
  // The last day of the first stage also puts the preload on.
  item.m_bSurchargePreload = 0;
  const float fillOnly = DailyStressIncrement(&item, 179, z);
  item.m_bSurchargePreload = 1;
  EXPECT_NEAR(DailyStressIncrement(&item, 179, z), fillOnly + strip, 1e-3f);
}

// ---- month layout ---------------------------------------------------------------

// The closed frames of the canvas as (colour, lower-left x, lower-left y).
std::vector<std::array<float, 3>> Frames(const CBase_SGT& c) {
  std::vector<std::array<float, 3>> v;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_POLYLINE) {
      auto* p = static_cast<DxfPolyline*>(e);
      if (p->m_nFlags & 1) v.push_back({float(p->m_nColor), p->m_aVertex[0].x, p->m_aVertex[0].y});
    }
  return v;
}

TEST(ConsolPlotLayout, MonthsGoSixToARowInTheirColours) {
  CSoftSoilData item;
  CConsolidationSolver s;
  s.m_nLayers = 1;
  s.m_fThick[0] = 10;
  s.m_fCv[0] = 10;
  ASSERT_EQ(s.Prepare(), 1);
  for (int i = 0; i < s.m_nNodes; ++i) s.m_pU0[i] = 80;
  ASSERT_EQ(s.ChooseTimeStep(), 1);
  s.Advance(30);

  struct Case {
    int month, colour;
    float x, y;
  } cases[] = {{1, 1, 0, 0},          {6, 6, 30000, 0},       {7, 7, 0, -8000},
               {15, 15, 12000, -16000}, {16, 1, 18000, -16000}, {24, 9, 30000, -24000}};
  for (const Case& c : cases) {
    EXPECT_EQ(ConsolPlotColour(c.month), c.colour) << c.month;
    std::unique_ptr<CBase_SGT> canvas(NewMemDxf());
    canvas->SetCurColor(3);
    EXPECT_EQ(DrawConsolidationDegreePlot(canvas.get(), 0, &item, &s, c.month, c.colour), 1);
    EXPECT_EQ(canvas->m_nCurColor, 3) << "pen left as it was";
    auto frames = Frames(*canvas);
    // Month 1 also draws the common frame, in colour 7 at (0, 8000).
    ASSERT_EQ(frames.size(), c.month == 1 ? 2u : 1u) << c.month;
    if (c.month == 1) {
      EXPECT_EQ(frames[0][0], 7);
      EXPECT_EQ(frames[0][2], 8000);
      frames.erase(frames.begin());
    }
    EXPECT_EQ(frames[0][0], c.colour) << c.month;
    EXPECT_FLOAT_EQ(frames[0][1], c.x) << c.month;
    EXPECT_FLOAT_EQ(frames[0][2], c.y) << c.month;
  }

  // A solution of one node draws nothing.
  CConsolidationSolver one;
  one.m_nNodes = 1;
  std::unique_ptr<CBase_SGT> canvas(NewMemDxf());
  EXPECT_EQ(DrawExcessPressurePlot(canvas.get(), 0, &item, &one, nullptr, 1, 1), 1);
  EXPECT_EQ(canvas->GetEntityCount(), 0);
}

// ---- title under a drawing ------------------------------------------------------

TEST(DrawSketchTitle, CentresTheTitleUnderTheExtents) {
  std::unique_ptr<CBase_SGT> canvas(NewMemDxf());
  canvas->Draw_Line(100, 200, 3600, 1200);
  // A placement the caller left on the canvas does not move the title.
  canvas->m_fOrgX = 500;
  canvas->m_fScale = 2;
  canvas->SetCurColor(5);
  const char* title = "固结度(1~24)图";
  DrawSketchTitle(canvas.get(), title);

  DxfText* t = canvas->FindText(title);
  ASSERT_NE(t, nullptr);
  const float h = (3500.0f + 1000.0f) / 35;
  EXPECT_FLOAT_EQ(t->m_fHeight, h);
  EXPECT_FLOAT_EQ(t->m_fY, 200 - 2.5f * h);
  const float w = G_ShapeFont.GetHzWidth(title, h, 0.7f);
  EXPECT_NEAR(t->m_fX + w / 2, 1850, 0.01);
  EXPECT_FLOAT_EQ(t->m_fWidthFactor, 0.7f);
  EXPECT_EQ(t->m_nColor, 2);
  EXPECT_EQ(std::string(t->m_strStyle), "HZ");
  // The pen comes back as it was.
  EXPECT_EQ(canvas->m_nCurColor, 5);
  EXPECT_EQ(canvas->m_fOrgX, 500);
  EXPECT_EQ(canvas->m_fScale, 2);
  EXPECT_EQ(canvas->GetEnvDepth(), 0);

  // Nothing to stand under: no title.
  std::unique_ptr<CBase_SGT> empty(NewMemDxf());
  DrawSketchTitle(empty.get(), title);
  EXPECT_EQ(empty->GetEntityCount(), 0);
}

}  // namespace
