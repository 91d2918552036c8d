// The book and drawings of one calculation, for every target.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"

#include "mender/repair_calc.h"
#include "mender/repair_draw.h"
#include "mender/repair_item.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

using suite_test::ReadFile;
using suite_test::TempDir;

namespace {

struct Target {
  int calc, design, check;
  const char* section;      // the book's section title
  bool results;             // a results drawing is written
};

const Target kTargets[] = {
    {0, 0, 0, "抗滑桩安全系数计算", false}, {0, 0, 1, "滑坡推力计算", false},
    {0, 0, 2, "桩身内力计算", true},        {0, 0, 3, "已知C反算φ", false},
    {0, 0, 4, "已知φ反算C", false},         {1, 0, 0, "自动设计抗滑桩", false},
    {1, 1, 0, "自动设计反压码", true},      {1, 2, 0, "自动设计上部刷方减载", true},
};

TEST(MenderBook, EveryTargetWritesItsSectionAndDrawings) {
  for (const Target& t : kTargets) {
    TempDir dir;
    const std::string folder = dir.File("");
    CRepairItem it;
    it.m_nJiSuanMuBiao = t.calc, it.m_nSheJiMuBiao = t.design, it.m_nYanSuanMuBiao = t.check;
    it.AdjustFlags();
    it.SetFileName("例题");
    it.m_strTitle = "滑坍抢修";
    CRepairCalc calc;
    ASSERT_EQ(mender::RunRepairCalculation(it, folder, calc), 1) << t.section;
    const std::string book = ReadFile(folder + "例题_MNDR.RTF");
    // The book is stored in GBK; compare through the stored encoding of the section title.
    EXPECT_FALSE(book.empty()) << t.section;
    EXPECT_NE(book.find("InsertDxf=\xc0\xfd\xcc\xe2_MNDR_JT.DXF"), std::string::npos) << t.section;
    EXPECT_TRUE(std::filesystem::exists(folder + "例题_MNDR_JT.DXF")) << t.section;
    EXPECT_TRUE(std::filesystem::exists(folder + "例题_MNDR_SYXHL.DXF")) << t.section;
    EXPECT_EQ(std::filesystem::exists(folder + "例题_MNDR_JG.DXF"), t.results) << t.section;
    // The audit is slow: every results drawing, and the sketch and curve of the
    // check and of the cut design (the one with trial marks) are audited.
    const bool all = &t == &kTargets[0] || (t.calc == 1 && t.design == 2);
    for (const char* name : {"例题_MNDR_JT.DXF", "例题_MNDR_SYXHL.DXF", "例题_MNDR_JG.DXF"}) {
      if (!std::filesystem::exists(folder + name)) continue;
      if (!all && std::string(name) != "例题_MNDR_JG.DXF") continue;
      const suite_test::DxfAudit a = suite_test::AuditDxf(folder + name);
      if (a.skipped) continue;
      EXPECT_TRUE(a.Clean()) << t.section << " " << name << "\n" << a.output;
      EXPECT_GT(a.entities, 0) << t.section << " " << name;
    }
  }
}

TEST(MenderBook, ReportTextOfTheDefaultCheck) {
  CRepairItem it;
  it.m_strTitle = "滑坍抢修";
  CRepairCalc calc;
  std::string report;
  ASSERT_EQ(calc.Run(it, report, "a_MNDR_JT.DXF"), 1);
  EXPECT_EQ(report.rfind(std::string(72, '-') + "\n计算项目： 滑坍抢修\n", 0), 0u);
  for (const char* line : {"[控制参数]", "    计算目标：验算校核", "    计算安全系数", "[抗滑桩信息]",
                           "\t   混凝土强度等级 =  C30", "[反压码信息]", "[上部刷方减载信息]", "计算结果:",
                           "    第 1 块滑体", "    抗滑桩安全系数为                 = 0.191"})
    EXPECT_NE(report.find(line), std::string::npos) << line;
  // The toe is the pile row here, so no toe line.
  EXPECT_EQ(report.find("反压码的定位坐标X"), std::string::npos);
}

TEST(MenderBook, BackAnalysisEchoesNoMeasures) {
  CRepairItem it;
  it.m_nYanSuanMuBiao = 4;
  it.AdjustFlags();
  it.m_nYouZhuang = 1;  // even if set again, a back-analysis shows no measures
  CRepairCalc calc;
  std::string report;
  ASSERT_EQ(calc.Run(it, report, "a.DXF"), 1);
  EXPECT_EQ(report.find("[抗滑桩信息]"), std::string::npos);
  EXPECT_NE(report.find("    最大的C值 = 100.000(kPa)"), std::string::npos);
  const std::string tail = report.substr(report.rfind("满足要求"));
  EXPECT_EQ(tail, "满足要求\n");
}

TEST(MenderBook, ThrustCheckNamesItsPosition) {
  struct Case {
    int piles, berm;
    const char* line;
  } cases[] = {{1, 1, "计算抗滑桩位置处的滑坡推力(X = 6.000m)"},
               {0, 1, "计算反压码起点位置处的滑坡推力(X = 5.000m)"},
               {0, 0, "计算坡面线起点位置处的滑坡推力(X = 15.000m)"}};
  for (const Case& c : cases) {
    CRepairItem it;
    it.m_nYanSuanMuBiao = 1;
    it.m_nYouZhuang = c.piles, it.m_nYouFanYa = c.berm;
    CRepairCalc calc;
    std::string report;
    ASSERT_EQ(calc.Run(it, report, "a.DXF"), 1);
    EXPECT_NE(report.find(c.line), std::string::npos) << c.line;
  }
}

// A K of 0 or below read from a file is refused before any target runs: the
// pile check printed 9999 for K = -1 and the back-analysis found phi = 0
// "satisfying" at K = 0.
TEST(MenderBook, SafetyFactorAtOrBelowZeroIsRefusedWithTheFieldNamed) {
  for (float K : {0.0f, -1.0f})
    for (int check : {0, 3}) {
      CRepairItem it;
      it.m_fAnQuanXiShu = K;
      it.m_nYanSuanMuBiao = check;
      it.AdjustFlags();
      CRepairCalc calc;
      std::string report;
      EXPECT_EQ(calc.Run(it, report, "a.DXF"), 0) << K << " " << check;
      EXPECT_EQ(std::string(calc.m_strError.GetString()), "计算滑坡推力时的安全系数应大于0 !");
      EXPECT_EQ(report.find("9999"), std::string::npos);
      EXPECT_EQ(report.find("满足要求"), std::string::npos);
    }
}

// The pile-forces block goes from the method straight to the maxima, for a
// round pile as for a square one: the book names no spring width.
TEST(MenderBook, PileForcesBlockGoesFromTheMethodToTheMaxima) {
  struct Case {
    int section, method;
    const char* line;
  } cases[] = {{1, 0, "    计算方法: m 法\n    内侧最大弯矩 = "},
               {0, 1, "    计算方法: C 法\n    内侧最大弯矩 = "},
               {1, 2, "    计算方法: K 法\n    内侧最大弯矩 = "}};
  for (const Case& c : cases) {
    CRepairItem it;
    it.m_nYanSuanMuBiao = 2;
    it.AdjustFlags();
    it.m_Zhuang[0].m_nJieMian = c.section;
    it.m_nJiSuanFangFa = c.method;
    it.m_fZhuangJianJu = 1.2f;
    CRepairCalc calc;
    std::string report;
    ASSERT_EQ(calc.Run(it, report, "a.DXF"), 1);
    EXPECT_NE(report.find(c.line), std::string::npos) << c.line;
    EXPECT_EQ(report.find("b0"), std::string::npos);
  }
}

// A slope that holds gives zero thrust everywhere: the curves still get a finite scale.
TEST(MenderBook, DrawingsOfAZeroThrust) {
  struct Case {
    int check;
  } cases[] = {{1}, {2}};
  for (const Case& c : cases) {
    TempDir dir;
    const std::string folder = dir.File("");
    CRepairItem it;
    it.m_nYanSuanMuBiao = c.check;
    it.AdjustFlags();
    it.SetAllC(500);
    it.SetFileName("z");
    CRepairCalc calc;
    ASSERT_EQ(mender::RunRepairCalculation(it, folder, calc), 1) << c.check;
    EXPECT_FLOAT_EQ(calc.m_fEh, 0.0f);
    for (const char* name : {"z_MNDR_SYXHL.DXF", "z_MNDR_JG.DXF"}) {
      if (!std::filesystem::exists(folder + name)) continue;
      const std::string text = ReadFile(folder + name);
      EXPECT_EQ(text.find("nan"), std::string::npos) << name;
      EXPECT_EQ(text.find("inf"), std::string::npos) << name;
      const suite_test::DxfAudit a = suite_test::AuditDxf(folder + name);
      if (!a.skipped) {
        EXPECT_TRUE(a.Clean()) << name << "\n" << a.output;
      }
    }
  }
}

// A refused or failed calculation leaves the previous book and drawings, and
// no folder means nothing is written.
TEST(MenderBook, FailedCalculationKeepsThePreviousSet) {
  TempDir dir;
  const std::string folder = dir.File("");
  CRepairItem it;
  it.SetFileName("例题");
  CRepairCalc calc;
  ASSERT_EQ(mender::RunRepairCalculation(it, folder, calc), 1);
  const std::string before = ReadFile(folder + "例题_MNDR.RTF");
  it.m_fShuaFangY0 = 40;
  CRepairCalc again;
  EXPECT_EQ(mender::RunRepairCalculation(it, folder, again), 0);
  EXPECT_FALSE(again.m_strError.IsEmpty());
  EXPECT_EQ(ReadFile(folder + "例题_MNDR.RTF"), before);
  CRepairCalc none;
  EXPECT_EQ(mender::RunRepairCalculation(it, "", none), 0);
}

}  // namespace

namespace {

// The sketch tells the blocks, the water and the ground beyond the lines.
TEST(MenderSketch, DrawsTheBlocksTheWaterSignsAndTheLevelContinuations) {
  CRepairItem it;
  it.m_PoMian[2].m_nLiNum = 1;
  it.m_PoMian[2].m_Li[0].m_fJuLi = 1.0f, it.m_PoMian[2].m_Li[0].m_fPx = 0, it.m_PoMian[2].m_Li[0].m_fPy = 600;
  CBase_SGT cv;
  DrawRepairSketch(it, cv);
  std::vector<const DxfLine*> lines;
  std::vector<const DxfPolyline*> plines;
  for (DxfEntity* e = cv.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType == DXF_LINE) lines.push_back(static_cast<const DxfLine*>(e));
    if (e->m_nType == DXF_POLYLINE) plines.push_back(static_cast<const DxfPolyline*>(e));
  }
  auto near = [](float a, float b) { return std::fabs(a - b) < 0.5f; };
  auto has = [&](float x1, float y1, float x2, float y2, bool dashed) {
    for (const DxfLine* l : lines)
      if (((near(l->m_fX1, x1) && near(l->m_fY1, y1) && near(l->m_fX2, x2) && near(l->m_fY2, y2)) ||
           (near(l->m_fX1, x2) && near(l->m_fY1, y2) && near(l->m_fX2, x1) && near(l->m_fY2, y1))) &&
          (!dashed || std::string(l->m_strLType.GetString()) == "DASHED"))
        return true;
    return false;
  };
  // A boundary at each vertex of the slip line under the ground, from the slip
  // line up (its top at (57, 35) stands above the ground and has none).
  const float vx[] = {20, 26, 34, 42, 48}, vy[] = {2, 5, 11, 15, 21};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(vx[i]);
    const float ground = it.GetLineY(vx[i], mender::kSlopeLine, 1);
    ASSERT_GT(ground, vy[i]);
    EXPECT_TRUE(has(vx[i] * 1000, vy[i] * 1000, vx[i] * 1000, ground * 1000, false));
  }
  // The water line starts at (16, -1) and ends at x = 47, before the slip line's 57.
  EXPECT_TRUE(has(16000, -1000, -1000, -1000, true));
  EXPECT_TRUE(has(47000, 19000, 58000, 19000, true));
  // Its first segment (5, 6) carries the water sign below its middle (18.5, 2).
  EXPECT_TRUE(has(17900, 1700, 19100, 1700, false));
  EXPECT_TRUE(has(18200, 1400, 18800, 1400, false));
  EXPECT_TRUE(has(18300, 1100, 18700, 1100, false));
  // The one force, the largest, is an arrow 4000 long and 100 wide down onto the slope.
  bool arrow = false;
  for (const DxfPolyline* p : plines)
    if (p->m_aVertex.size() == 2 && near(p->m_aVertex[0].startWidth, 100) &&
        near(p->m_aVertex[0].y - p->m_aVertex[1].y, 4000) && near(p->m_aVertex[0].x, p->m_aVertex[1].x))
      arrow = true;
  EXPECT_TRUE(arrow);
}


// The embedded layers of the pile-forces echo stand one blank line below their count.
TEST(MenderSketch, PileForcesEchoSpacesTheLayerTableByOneBlankLine) {
  CRepairItem it;
  it.m_nYanSuanMuBiao = 2;
  it.AdjustFlags();
  std::string r;
  it.WriteInputEcho(r);
  EXPECT_NE(r.find("\n\n    嵌入段土层数: 1\n\n    土层序号    土层厚(m)    重度(kN/m3)    M(MN/m4)\n       1"),
            std::string::npos);
  EXPECT_EQ(r.find("\n\n\n"), std::string::npos);
}

// The thrust's distribution fills its 20 columns as the stored book counts
// bytes, two a character, whichever name it has.
TEST(MenderSketch, PileForcesEchoPadsTheThrustDistributionAsTheStoredBookCountsIt) {
  struct {
    int kind;
    const char* line;
  } cases[] = {{0, "    推力分布类型                矩形\n"},
               {1, "    推力分布类型              三角形\n"},
               {2, "    推力分布类型                梯形\n"}};
  for (const auto& c : cases) {
    CRepairItem it;
    it.m_nYanSuanMuBiao = 2;
    it.AdjustFlags();
    it.m_nTuiLiFenBu = c.kind;
    std::string r;
    it.WriteInputEcho(r);
    EXPECT_NE(r.find(c.line), std::string::npos) << c.line << "\n" << r;
  }
}

}  // namespace

namespace {
// Texts of a drawing that stand on another of the same words at the same point.
std::vector<std::string> TextsDrawnTwice(const std::string& path) {
  DXF d;
  std::vector<std::string> twice;
  if (!d.Read_FileDxf_To_Mem(path.c_str())) return {"unreadable " + path};
  std::vector<const DxfText*> seen;
  for (const DxfText* t = d.FindText(); t; t = d.FindText(nullptr, const_cast<DxfText*>(t))) {
    for (const DxfText* o : seen)
      if (o->m_strText == t->m_strText && std::fabs(o->m_fX - t->m_fX) < 1e-3f && std::fabs(o->m_fY - t->m_fY) < 1e-3f) {
        twice.push_back(t->m_strText.GetString());
        break;
      }
    seen.push_back(t);
  }
  return twice;
}

// Every text of every drawing is drawn once: the design curves' frames and
// numbers once under their two colours, and a curve of no thrust its grid
// values apart.
TEST(MenderBook, EveryTextOfTheDrawingsIsDrawnOnce) {
  struct Case {
    const char* what;
    int calc, design, check;
    bool noThrust;
    bool flat;  // the thrust curve carries no thrust: its grid from +0 to -0 kN
  } cases[] = {
      {"a berm design", 1, 1, 0, false, true},
      {"a cut design", 1, 2, 0, false, true},
      {"pile forces", 0, 0, 2, false, false},
      // Cohesion enough to hold every block: the thrust left is the resistance, below zero.
      {"a thrust of nothing", 0, 0, 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string folder = dir.File("");
    CRepairItem it;
    it.m_nJiSuanMuBiao = c.calc, it.m_nSheJiMuBiao = c.design, it.m_nYanSuanMuBiao = c.check;
    it.AdjustFlags();
    if (c.noThrust) it.SetAllC(500);
    it.SetFileName("t");
    CRepairCalc calc;
    ASSERT_EQ(mender::RunRepairCalculation(it, folder, calc), 1);
    // The thrust axis: eleven values, and the curve's points labelled "(distance,thrust)".
    DXF d;
    ASSERT_EQ(d.Read_FileDxf_To_Mem((folder + "t_MNDR_SYXHL.DXF").c_str()), 1);
    std::vector<std::string> axis;
    std::vector<float> levels;
    bool flat = true;  // no point of the curve carries thrust (a design may leave none)
    for (const DxfText* t = d.FindText(); t; t = d.FindText(nullptr, const_cast<DxfText*>(t))) {
      if (std::fabs(t->m_fX + 2500) < 1e-3f && t->m_strText.Find("单位") < 0)
        axis.push_back(t->m_strText.GetString()), levels.push_back(t->m_fY);
      float dist = 0, thrust = 0;
      if (std::sscanf(t->m_strText.GetString(), "(%f,%f)", &dist, &thrust) == 2 && thrust != 0) flat = false;
    }
    EXPECT_EQ(flat, c.flat);
    for (const char* name : {"t_MNDR_JT.DXF", "t_MNDR_SYXHL.DXF", "t_MNDR_JG.DXF"}) {
      if (!std::filesystem::exists(folder + name)) continue;
      // No thrust left: the grid runs from +0 to -0 kN, its eleven values on one level.
      const std::vector<std::string> twice =
          flat && std::string(name) == "t_MNDR_SYXHL.DXF" ? std::vector<std::string>(10, "0")
                                                          : std::vector<std::string>{};
      EXPECT_EQ(TextsDrawnTwice(folder + name), twice) << name;
    }
    EXPECT_EQ(axis.size(), 11u);
    if (flat) {
      EXPECT_EQ(axis, std::vector<std::string>(11, "0"));
      for (float y : levels) EXPECT_FLOAT_EQ(y, levels.front());
      continue;
    }
    // Where there is thrust, each value once.
    std::vector<std::string> sorted = axis;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << ::testing::PrintToString(axis);
  }
}
}  // namespace

namespace {
// A design curve is drawn twice: its trial points as dots in one colour, then
// the line through them in another; both curves of a berm and of a cut design.
TEST(MenderBook, DesignCurvesMarkEveryTrialPointUnderTheirLine) {
  for (int design : {1, 2}) {
    SCOPED_TRACE(design == 1 ? "a berm design" : "a cut design");
    TempDir dir;
    const std::string folder = dir.File("");
    CRepairItem it;
    it.m_nJiSuanMuBiao = 1, it.m_nSheJiMuBiao = design, it.m_nYanSuanMuBiao = 0;
    it.AdjustFlags();
    it.SetFileName("t");
    CRepairCalc calc;
    ASSERT_EQ(mender::RunRepairCalculation(it, folder, calc), 1);
    ASSERT_GE(calc.m_Trials.size(), 2u);
    DXF d;
    ASSERT_EQ(d.Read_FileDxf_To_Mem((folder + "t_MNDR_JG.DXF").c_str()), 1);
    std::vector<const DxfPolyline*> dots, lines;
    for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_POLYLINE) continue;
      const auto* p = static_cast<const DxfPolyline*>(e);
      const bool dot = p->IsClosed() && p->m_aVertex.size() == 2 && p->m_aVertex[0].startWidth > 0;
      if (dot) {
        EXPECT_EQ(p->m_nColor, 3);
        dots.push_back(p);
      } else if (p->m_nColor == 1 && p->m_aVertex.size() == calc.m_Trials.size()) {
        lines.push_back(p);
      }
    }
    ASSERT_EQ(lines.size(), 2u) << "the force and the volume curve";
    EXPECT_EQ(dots.size(), 2 * calc.m_Trials.size());
    // Every vertex of each line has its dot centred on it.
    for (const DxfPolyline* l : lines)
      for (const DxfVertex& v : l->m_aVertex) {
        const bool marked = std::any_of(dots.begin(), dots.end(), [&](const DxfPolyline* p) {
          const float cx = (p->m_aVertex[0].x + p->m_aVertex[1].x) / 2, cy = p->m_aVertex[0].y;
          return std::fabs(cx - v.x) < 1 && std::fabs(cy - v.y) < 1;
        });
        EXPECT_TRUE(marked) << v.x << "," << v.y;
      }
    EXPECT_EQ(TextsDrawnTwice(folder + "t_MNDR_JG.DXF"), std::vector<std::string>{});
  }
}
}  // namespace

namespace {

const DxfText* TextOf(CBase_SGT& cv, const char* text) { return cv.FindText(text); }

// The drawings' titles stand centred on what they head.
TEST(MenderDrawings, TitlesStandCentred) {
  CRepairItem it;
  it.m_nYanSuanMuBiao = 2;
  it.AdjustFlags();
  CRepairCalc calc;
  std::string report;
  ASSERT_EQ(calc.Run(it, report, "a.DXF"), 1);

  CBase_SGT curve;
  DrawThrustCurve(it, curve);
  float xs[mender::kMaxSegments + 3], ys[mender::kMaxSegments + 3];
  const int n = it.GetLinePoints(mender::kSlipLine, xs, ys);
  const DxfText* t = TextOf(curve, "剩余下滑力曲线");
  ASSERT_NE(t, nullptr);
  EXPECT_NEAR(t->m_fX + curve.TextWidth("剩余下滑力曲线", 2000) / 2, (xs[n - 1] - xs[0]) * 1000 / 2, 1.0f);

  CBase_SGT forces;
  calc.DrawResults(it, forces);
  const DxfText* title = TextOf(forces, "内力计算结果");
  ASSERT_NE(title, nullptr);
  // Four curves 4000 wide, 5000 apart: their middle is at 9500.
  const float w = forces.TextWidth("内力计算结果", 400);
  EXPECT_NEAR(title->m_fX + w / 2, 9500, 1.0f);
  bool underline = false;
  for (DxfEntity* e = forces.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_LINE) continue;
    const auto* l = static_cast<const DxfLine*>(e);
    if (std::fabs(l->m_fY1 - l->m_fY2) < 0.5f && l->m_fY1 < title->m_fY && l->m_fY1 > title->m_fY - 400 &&
        std::fabs((l->m_fX1 + l->m_fX2) / 2 - 9500) < 1.0f && std::fabs(l->m_fX2 - l->m_fX1) >= w)
      underline = true;
  }
  EXPECT_TRUE(underline);
}

// Each internal-force curve spans its own extremes with a tenth of their span
// to spare each side, also where all its values have one sign.
TEST(MenderDrawings, PileForceCurvesKeepATenthOfTheirSpanEachSide) {
  CRepairItem it;
  CRepairCalc calc;
  const float disp[3] = {5, 7.5f, 10};
  for (int i = 0; i < 3; ++i) {
    CRepairCalc::PilePoint p;
    p.depth = float(i), p.M = 10.0f * i - 5, p.V = 1, p.disp = disp[i], p.react = 0;
    calc.m_PilePoints.push_back(p);
  }
  CBase_SGT cv;
  calc.DrawResults(it, cv);
  // The displacement curve is the third, from x = 10000, 4000 wide: 5 mm at
  // a twelfth of its width, 10 mm at eleven twelfths.
  const DxfPolyline* line = nullptr;
  for (DxfEntity* e = cv.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_POLYLINE) continue;
    const auto* p = static_cast<const DxfPolyline*>(e);
    if (p->m_aVertex.size() == 3 && p->m_aVertex[0].x >= 10000 && p->m_aVertex[0].x <= 14000) line = p;
  }
  ASSERT_NE(line, nullptr);
  float xmin = 1e30f, xmax = -1e30f;
  for (const auto& v : line->m_aVertex) xmin = std::min(xmin, v.x), xmax = std::max(xmax, v.x);
  EXPECT_NEAR(xmin, 10000 + 4000.0f / 12, 2.0f);
  EXPECT_NEAR(xmax, 10000 + 4000.0f * 11 / 12, 2.0f);
}

// The slip line is drawn segment by segment, each a thick polyline of its own.
TEST(MenderSketch, SlipLineIsOneThickPolylineASegment) {
  CRepairItem it;
  CBase_SGT cv;
  DrawRepairSketch(it, cv);
  float xs[mender::kMaxSegments + 3], ys[mender::kMaxSegments + 3];
  const int n = it.GetLinePoints(mender::kSlipLine, xs, ys);
  ASSERT_GT(n, 2);
  int found = 0, longer = 0;
  for (DxfEntity* e = cv.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_POLYLINE || e->m_nColor != 2) continue;
    const auto* p = static_cast<const DxfPolyline*>(e);
    if (p->m_aVertex.size() != 2) {
      ++longer;
      continue;
    }
    for (int i = 0; i + 1 < n; ++i)
      if (std::fabs(p->m_aVertex[0].x - xs[i] * 1000) < 0.5f && std::fabs(p->m_aVertex[1].x - xs[i + 1] * 1000) < 0.5f &&
          std::fabs(p->m_aVertex[0].startWidth - 100) < 0.5f)
        ++found;
  }
  EXPECT_EQ(found, n - 1);
  EXPECT_EQ(longer, 0);
}

// The cut design marks every start height it may try on the slope, however
// many the step gives.
TEST(MenderSketch, CutDesignMarksEveryTrialStartHeight) {
  CRepairItem it;
  it.m_nJiSuanMuBiao = 1, it.m_nSheJiMuBiao = 2, it.AdjustFlags();
  ASSERT_TRUE(it.m_nYouShuaFang);
  it.m_ShuaFangY.m_fMin = 15, it.m_ShuaFangY.m_fMax = 25, it.m_ShuaFangY.m_fStep = 0.004f;
  CBase_SGT cv;
  DrawRepairSketch(it, cv);
  std::vector<const DxfCircle*> circles;
  for (DxfEntity* e = cv.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_CIRCLE) circles.push_back(static_cast<const DxfCircle*>(e));
  ASSERT_EQ(circles.size(), 2501u);  // 15, 15.004, ... 25.000
  float lowest = 1e9f, highest = -1e9f;
  for (const DxfCircle* c : circles) lowest = std::min(lowest, c->m_fCY), highest = std::max(highest, c->m_fCY);
  EXPECT_NEAR(lowest, 15000, 0.5f);
  EXPECT_NEAR(highest, 25000, 1.0f);
}

// A stored file may hold a step the cut table never lets through: a step under
// a millimetre still marks every height it gives, and a step of 0 (which gives
// no count at all) marks the two heights every range has.
TEST(MenderSketch, CutDesignStepsTheTableNeverStores) {
  struct Case {
    float min, max, step;
    size_t circles;
  };
  for (const Case& c : {Case{15, 15.01f, 0.0005f, 23}, Case{15, 25, 0, 2}, Case{15, 25, -1, 2}}) {
    CRepairItem it;
    it.m_nJiSuanMuBiao = 1, it.m_nSheJiMuBiao = 2, it.AdjustFlags();
    it.m_ShuaFangY.m_fMin = c.min, it.m_ShuaFangY.m_fMax = c.max, it.m_ShuaFangY.m_fStep = c.step;
    CBase_SGT cv;
    DrawRepairSketch(it, cv);
    size_t circles = 0;
    for (DxfEntity* e = cv.m_pHead; e; e = e->m_pNext) circles += e->m_nType == DXF_CIRCLE;
    EXPECT_EQ(circles, c.circles) << "step " << c.step;
  }
}

// A check of the piles draws one pile a row, so an item whose file holds no
// rows shows none (the calculation refuses it), never a pile it has not got.
TEST(MenderSketch, PileChecksDrawOnePileARow) {
  const struct {
    int check, rows, piles;
  } cases[] = {{0, 0, 0}, {0, 3, 3}, {2, 0, 0}, {2, 1, 1}, {1, 3, 1}, {1, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "check " << c.check << ", rows " << c.rows);
    CRepairItem it;
    it.m_nJiSuanMuBiao = 0, it.m_nYanSuanMuBiao = c.check, it.m_nYouZhuang = 1, it.m_nZhuangPaiShu = c.rows;
    it.m_fZhuangPaiJu = 2;
    CBase_SGT cv;
    DrawRepairSketch(it, cv);
    const float width = 10 * it.m_Zhuang[0].m_fChiCun1;
    int piles = 0;
    for (DxfEntity* e = cv.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_POLYLINE || e->m_nColor != 1) continue;
      const auto* p = static_cast<const DxfPolyline*>(e);
      if (p->m_aVertex.size() == 2 && std::fabs(p->m_aVertex[0].x - p->m_aVertex[1].x) < 0.5f &&
          std::fabs(p->m_aVertex[0].startWidth - width) < 0.5f)
        ++piles;
    }
    EXPECT_EQ(piles, c.piles);
  }
}

}  // namespace

// The summary lines are the pile library's own extremes: the inner side its
// largest negative moment as a magnitude, the outer side its largest positive
// moment, the top displacement (and the cable's pull from it) in the library's
// sign, which the point table shows negated.
TEST(MenderBook, PileForcesSummaryIsTheLibrarysOwn) {
  struct Case {
    float cable;
    std::vector<std::string> lines;
  } cases[] = {
      {0.0f,
       {"    内侧最大弯矩 = 0.000(kN-m) 距离桩顶 0.000(m)", "    外侧最大弯矩 = 1512.557(kN-m) 距离桩顶 5.400(m)",
        "    最 大  剪 力 = 524.180(kN)   距离桩顶 4.000(m)", "    桩 顶  位 移 = -218(mm)   ",
        "        1     -0.000      0.000      0.000        218      0.000"}},
      {50.0f,
       {"    内侧最大弯矩 = 352.034(kN-m) 距离桩顶 2.400(m)", "    外侧最大弯矩 = 166.155(kN-m) 距离桩顶 6.600(m)",
        "    最 大  剪 力 = 303.935(kN)   距离桩顶 0.000(m)", "    桩 顶  位 移 = -6(mm)   ",
        "    锚索水平拉力 = -303.935(kN)   ", "        1     -0.000     -0.000   -303.935          6      0.000"}}};
  for (const Case& c : cases) {
    CRepairItem it;
    it.m_nYanSuanMuBiao = 2;
    it.AdjustFlags();
    it.m_fMaoSuoGangDu = c.cable;
    CRepairCalc calc;
    std::string report;
    ASSERT_EQ(calc.Run(it, report, "a.DXF"), 1);
    for (const std::string& line : c.lines)
      EXPECT_NE(report.find(line + "\n"), std::string::npos) << c.cable << ": " << line;
  }
}
