// The back-analysis diagrams: what each method draws, where, and that the
// drawing is a sound DXF file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/messages.h"
#include "settlement/BackAnalysisData.h"
#include "suite/test_support.h"

namespace {

struct Dump {
  int audit = -1;
  std::set<std::string> texts;        // "style|text"
  std::map<std::string, int> counts;  // "LINE/2" -> n
};

Dump ReadWithEzdxf(const CBase_SGT& canvas) {
  Dump d;
  suite_test::TempDir dir("backanalysis_draw");
  const std::string path = dir.File("plot.dxf");
  if (!canvas.Write_MemDxf_To_File(path.c_str())) return d;
  const std::string cmd =
      std::string(SUITE_SYSTEM_PYTHON) + " " + SUITE_TEST_DATA + "backanalysis_dump.py " + path + " 2>&1";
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
    } else if (line.rfind("TEXT ", 0) == 0) {
      d.texts.insert(line.substr(5));
    } else if (line.rfind("COUNT ", 0) == 0) {
      const size_t sp = line.rfind(' ');
      d.counts[line.substr(6, sp - 6)] = std::stoi(line.substr(sp + 1));
    } else {
      ADD_FAILURE() << "ezdxf: " << line;
    }
  }
  return d;
}

CBackAnalysisData Example(int method) {
  CBackAnalysisData d;
  d.m_nMethod = method;
  d.ResetResults();
  d.SetDefaults();
  return d;
}

std::unique_ptr<CBase_SGT> Draw(CBackAnalysisData& d) {
  std::unique_ptr<CBase_SGT> c(NewBackAnalysisCanvas());
  d.CalculateAndDraw(c.get());
  return c;
}

// Lines of one colour, and whether every coordinate of the drawing is finite.
int LinesOfColour(const CBase_SGT& c, int colour) {
  int n = 0;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE && e->m_nColor == colour) ++n;
  return n;
}

bool AllFinite(const CBase_SGT& c) {
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType == DXF_LINE) {
      auto* l = static_cast<DxfLine*>(e);
      if (!std::isfinite(l->m_fX1) || !std::isfinite(l->m_fY1) || !std::isfinite(l->m_fX2) ||
          !std::isfinite(l->m_fY2))
        return false;
    } else if (e->m_nType == DXF_TEXT) {
      auto* t = static_cast<DxfText*>(e);
      if (!std::isfinite(t->m_fX) || !std::isfinite(t->m_fY)) return false;
    }
  }
  return true;
}

bool HasText(const CBase_SGT& c, const std::string& text) {
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT && static_cast<DxfText*>(e)->m_strText.GetString() == text) return true;
  return false;
}

class BackAnalysisDraw : public ::testing::Test {
 protected:
  void SetUp() override { ClearMessageLog(); }
};

// Per method: crosses (two lines each) and curve steps in their colours, the
// axis labels and the result lines; then the file as ezdxf reads it.
TEST_F(BackAnalysisDraw, EachMethodDrawsItsDiagramsAsASoundDxf) {
  struct Case {
    int method;
    std::map<int, int> lines;  // colour -> lines: markers, curve steps and the 12 axis ticks
    const char* label;
    const char* result;
  } cases[] = {
      // Regression axes (4), 4 regression crosses (2), the fitted line (3); settlement
      // axes (3), 5 observation crosses (1), 50 curve steps (2).
      {0, {{4, 12}, {2, 4 * 2 + 50}, {3, 1 + 12}, {1, 5 * 2}}, "t/(St-S0)", "相关系数=0.98814 > 0.95000,相关性好"},
      {1, {{4, 12}, {2, 6 * 2 + 20}, {3, 1 + 12}, {1, 10 * 2}}, "ln(st)", "相关系数=-0.88122 > 0.81140,相关性好"},
      {2, {{4, 12 + 50}, {2, 5 * 2}, {3, 1 + 12}, {1, 5 * 2}}, "t-t0/(S-S0)2", "相关系数=0.99809 > 0.87830,相关性好"},
      {3, {{3, 12}, {2, 3 * 2}, {4, 50}}, "沉降观测时间 (天)", nullptr},
      {4, {{4, 12 + 50}, {2, 8 * 2}, {3, 1 + 12}, {1, 8 * 2}}, "ln(ut)", "相关系数=-0.99988 > 0.70670,相关性好"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    CBackAnalysisData d = Example(c.method);
    auto canvas = Draw(d);
    ASSERT_EQ(d.IsFitValid(), 1);
    for (auto [colour, n] : c.lines) EXPECT_EQ(LinesOfColour(*canvas, colour), n) << "colour " << colour;
    EXPECT_TRUE(HasText(*canvas, c.label));
    EXPECT_TRUE(AllFinite(*canvas));
    EXPECT_EQ(canvas->GetEnvDepth(), 0);

    const Dump dump = ReadWithEzdxf(*canvas);
    EXPECT_EQ(dump.audit, 0);
    if (c.result) {
      std::string all;
      for (const std::string& t : dump.texts) all += t + "\n";
      EXPECT_TRUE(dump.texts.count(std::string("HZ|") + c.result)) << all;
    } else {
      for (const std::string& t : dump.texts) EXPECT_EQ(t.find("相关系数"), std::string::npos);
    }
    if (c.method == 0 || c.method == 2) {
      bool found = false;
      for (const std::string& t : dump.texts) found |= t.rfind("HZ|平均偏差: ", 0) == 0;
      EXPECT_TRUE(found);
    }
  }
}

TEST_F(BackAnalysisDraw, ResultTextsSitBelowTheDiagrams) {
  CBackAnalysisData d = Example(CBackAnalysisData::kHyperbola);
  auto canvas = Draw(d);
  int placed = 0;
  for (DxfEntity* e = canvas->m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_TEXT) continue;
    auto* t = static_cast<DxfText*>(e);
    // The result texts: 0.04 of the drawing height, in the Chinese style (the
    // axis titles, in that style too, are smaller).
    if (t->m_strStyle != "HZ" || std::fabs(t->m_fHeight - 48) > 1e-3f) continue;
    EXPECT_FLOAT_EQ(t->m_fX, 0);
    EXPECT_TRUE(t->m_fY == -180 || t->m_fY == -240) << t->m_fY;
    ++placed;
  }
  EXPECT_EQ(placed, 2);
}

TEST_F(BackAnalysisDraw, PredictionTimeWidensTheTimeAxis) {
  CBackAnalysisData d = Example(CBackAnalysisData::kHyperbola);
  d.m_fTPred = 500;
  auto canvas = Draw(d);
  // The settlement plot's time axis runs 0 … 500 in five divisions.
  EXPECT_TRUE(HasText(*canvas, "500"));
  EXPECT_TRUE(HasText(*canvas, "100"));
  // Its settlement axis runs from -S_pred (below the last observation) to -69.2.
  CString top;
  top.Format("%.4g", -d.m_fSPred);
  EXPECT_TRUE(HasText(*canvas, top.GetString())) << top.GetString();
}

TEST_F(BackAnalysisDraw, RangesStartFromTenThousand) {
  // A record kept from day 12000 on: the time axis still starts at 10000, so the
  // first observation stands 2000/2300 of the width to the right.
  CBackAnalysisData d = Example(CBackAnalysisData::kHyperbola);
  for (int i = 0; i < d.m_nCount; ++i) d.m_fT[i] += 12000;
  d.m_fTPred = 12300;
  auto canvas = Draw(d);
  ASSERT_EQ(d.IsFitValid(), 1);
  float first = 1e30f;
  for (DxfEntity* e = canvas->m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE && e->m_nColor == 1) {
      auto* l = static_cast<DxfLine*>(e);
      first = std::min(first, (l->m_fX1 + l->m_fX2) / 2);
    }
  EXPECT_NEAR(first, 1000.0f * 2000 / 2300, 0.5f);
}

// Fits with no final settlement, or with the Hoshino intercept about 0 or
// below it, still draw their predicted curve (50 steps) and the error line.
TEST_F(BackAnalysisDraw, FitsWithoutAFinalSettlementDrawTheirCurve) {
  struct Case {
    const char* what;
    int method;
    void (*record)(CBackAnalysisData&);
    int colour, lines;  // the curve's colour: its steps with what else is drawn in it
  } cases[] = {
      {"hyperbola, settlements growing linearly", CBackAnalysisData::kHyperbola,
       [](CBackAnalysisData& d) { for (int i = 0; i < d.m_nCount; ++i) d.m_fS[i] = 69.2f + 0.1f * d.m_fT[i]; }, 2,
       4 * 2 + 50},
      {"Hoshino, a record flat at 80 cm", CBackAnalysisData::kHoshino,
       [](CBackAnalysisData& d) {
         d.m_fS[0] = 0;
         for (int i = 1; i < d.m_nCount; ++i) d.m_fS[i] = 80;
       },
       4, 12 + 50},
      {"Hoshino with S0 above every settlement: intercept below zero, taken as 0.01", CBackAnalysisData::kHoshino,
       [](CBackAnalysisData& d) { d.m_fS0 = 90; }, 4, 12 + 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CBackAnalysisData d = Example(c.method);
    c.record(d);
    auto canvas = Draw(d);
    ASSERT_EQ(d.IsFitValid(), 1);
    EXPECT_EQ(LinesOfColour(*canvas, c.colour), c.lines);
    EXPECT_TRUE(AllFinite(*canvas));
    bool errors = false;
    for (DxfEntity* e = canvas->m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT)
        errors |= std::string(static_cast<DxfText*>(e)->m_strText.GetString()).rfind("平均偏差: ", 0) == 0;
    EXPECT_TRUE(errors);
  }
}

TEST_F(BackAnalysisDraw, DegenerateDataStillDrawWithoutAPrediction) {
  // Every observation on one day: the regression plot's time range falls back
  // to 0 … 10 and no fitted line or predicted curve is drawn.
  CBackAnalysisData d = Example(CBackAnalysisData::kHyperbola);
  for (int i = 0; i < d.m_nCount; ++i) d.m_fT[i] = 30;
  auto canvas = Draw(d);
  EXPECT_EQ(d.IsFitValid(), 0);
  EXPECT_TRUE(AllFinite(*canvas));
  EXPECT_TRUE(HasText(*canvas, "10"));
  EXPECT_EQ(LinesOfColour(*canvas, 3), 12);  // the settlement axes, no fitted line
  EXPECT_EQ(LinesOfColour(*canvas, 2), 4 * 2);  // the regression crosses only
  EXPECT_EQ(LinesOfColour(*canvas, 1), 5 * 2);
  EXPECT_EQ(ReadWithEzdxf(*canvas).audit, 0);
}

}  // namespace
