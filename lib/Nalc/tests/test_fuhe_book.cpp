// The composite wall's book sections and drawings: the stability section in both
// forms, the steel tables, the anchors' local pull-out and the pictures of a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"
#include "nalc/fuhe_process.h"
#include "nalc_fixtures.h"
#include "suite/box_recorder.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

using namespace nalc;

namespace {
using nalc_test::RecordingRtf;

// The 8 m cut with an anchor, a curtain and a row of micro-piles set back from the edge
// and starting below the ground.
CFuHeTDQData CompositeWall() {
  CFuHeTDQData w = nalc_test::EightMetreCut();
  w.m_nMaoGanNum = 1;
  w.m_MaoGan[0].m_fSpaceV = 4, w.m_MaoGan[0].m_fAngle = 15, w.m_MaoGan[0].m_fLength = 14, w.m_MaoGan[0].m_fMaoGuLength = 8;
  w.m_bMaoGanKangLa = 1;
  w.m_bJSWM = 1, w.m_fJSWMLength = 12, w.m_fJSWMB = 0.6f, w.m_fJSWMDist = 0.5f, w.m_fJSWMTop = -0.5f;
  w.m_bWXZ = 1, w.m_fWXZLength = 11, w.m_fWXZD = 150, w.m_fWXZSpace = 1.2f, w.m_fWXZDist = 1.5f, w.m_fWXZTop = -0.3f;
  w.m_fSliceWidth = 0.4f;
  w.UpdateInvariants();
  return w;
}

// A result set of two solved stages with given records, for the book's layouts.
struct TwoStages {
  CFuHeTDQData w;
  CFuHeTDQResult r;
  TwoStages() {
    w.m_nNailerNum = 2, w.m_nMaoGanNum = 0, w.m_bJSWM = 1, w.m_bWXZ = 0;
    w.m_fKZhengTi = 1.3f;
    r.m_pData = &w;
    r.m_nGKStab = 2;
    r.m_GK.resize(2);
    const float rec[2][16] = {{1.35f, -2, 12, 15, 1.1f, 0.8f, 0.4f, 0, 0.2f, 0, 100, 80, 40, 0, 20, 0},
                              {1.25f, -3, 13, 16, 0.95f, 0.7f, 0.5f, 0, 0.1f, 0, 200, 140, 100, 0, 20, 0}};
    for (int k = 0; k < 2; ++k) {
      r.m_GK[k].stabDone = true;
      // The stage form reads the condition's own record.
      CFuHeZTWDRes& z = r.m_GongKuang[k].stab;
      z.K1 = rec[k][0], z.cx = rec[k][1], z.cy = rec[k][2], z.r = rec[k][3], z.K2 = rec[k][4];
      for (int i = 0; i < 5; ++i) z.Ks[i] = rec[k][5 + i];
      z.Ptu = rec[k][10], z.Ttu = rec[k][11], z.Ttd = rec[k][12], z.Tmg = rec[k][13], z.Twm = rec[k][14], z.Twz = rec[k][15];
      z.nails = 2, z.lengths[0] = 4.5f, z.lengths[1] = 6.0f;
    }
  }
};
}  // namespace

TEST(CompositeStabilityBook, TheTableFormShowsTheForcesAndTheFactorsByMode) {
  TwoStages t;
  RecordingRtf check;
  ASSERT_EQ(t.r.Out_Rtf_ZTWD(&check, 0, "  "), 1);
  EXPECT_TRUE(check.Has("  其中: K`s~ = 1.300\n"));
  EXPECT_TRUE(check.Has("       η`1~ = 1.000\n")) << "the wall has nails";
  EXPECT_TRUE(check.Has("       η`3~ = 0.300\n")) << "and a curtain";
  EXPECT_FALSE(check.Has("η`2~ =")) << "no anchors, no anchor factor";
  EXPECT_FALSE(check.Has("η`4~ ="));
  EXPECT_TRUE(check.Has("  中间结果:\n"));
  EXPECT_TRUE(check.Has("    1  -2.000   12.000  15.000 100.000  80.000  40.000   0.000  20.000   0.000\n"));
  // The check table judges without tolerance: the second stage's K1 falls short.
  EXPECT_TRUE(check.Has("    1  -2.000   12.000  15.000  0.800  0.400  0.000  0.200  0.000  1.350  1.100   \x01" "02满足~\n"));
  EXPECT_TRUE(check.Has("    2  -3.000   13.000  16.000  0.700  0.500  0.000  0.100  0.000  1.250  0.950   \x01" "06不满足~\n"));
  EXPECT_TRUE(check.Has("Ks0    Ks1    Ks2    Ks3    Ks4"));

  RecordingRtf design;
  ASSERT_EQ(t.r.Out_Rtf_ZTWD(&design, 1, "  "), 1);
  EXPECT_TRUE(design.Has("    1  1.350  1.100   -2.000   12.000   15.000    1      4.500\n"));
  EXPECT_TRUE(design.Has("                                                  2      6.000\n")) << "the further nails under the first";
  EXPECT_FALSE(design.Has("Ks0"));
}

TEST(CompositeStabilityBook, TheStageFormHeadsEachStageAndListsTheDesignedLengths) {
  TwoStages t;
  t.w.m_nStepNum = 2, t.w.m_fStep[0] = 2, t.w.m_fStep[1] = 3;
  RecordingRtf b;
  ASSERT_EQ(t.r.Out_Rtf_ZTWD_New(&b, 1, 4, 2, " "), 1);
  EXPECT_TRUE(b.Has(" 根据《土钉规范》5.3.2条~5.3.5条，验算基坑整体稳定性：\n"));
  EXPECT_TRUE(b.Has("——整体稳定性分项抗力系数，分别为土、土钉、预应力\n"));
  EXPECT_TRUE(b.Has("  4.2.1 工况1: 开挖至2.00m\n"));
  char second[64];
  std::snprintf(second, sizeof second, "  4.2.2 工况2: 开挖至%.2fm\n", t.w.GetGongKuangDigDepth(2));
  EXPECT_TRUE(b.Has(second));
  EXPECT_TRUE(b.Has("  要求安全系数Ks：1.300\n"));
  EXPECT_TRUE(b.Has("\x01" "02  满足要求！\n")) << "the first stage within its targets";
  EXPECT_TRUE(b.Has("\x01" "06  不满足要求！\n")) << "the second short of both";
  EXPECT_TRUE(b.Has("    土钉号 土钉设计长度(m)\n"));
  EXPECT_TRUE(b.Has("       2      6.000\n"));
  RecordingRtf c;
  t.r.Out_Rtf_ZTWD_New(&c, 0, 4, 2, " ");
  EXPECT_FALSE(c.Has("土钉设计长度")) << "a check lists no designed lengths";
  EXPECT_EQ(t.r.Out_Rtf_ZTWD_New(nullptr, 1, 4, 2, " "), 0);
}

// The acceptance pull-out forces: one row for each nail of the run, in either mode.
TEST(CompositeSteelBook, TheAcceptanceForcesListTheRunsNails) {
  CFuHeTDQData w;
  w.m_fPsi = 0.75f;
  CFuHeTDQResult r;
  r.m_pData = &w;
  r.m_nNailer = 2;
  r.m_Area[0].Tyj = 31.5f, r.m_Area[1].Tyj = 42.25f, r.m_Area[2].Tyj = 99;
  std::string texts[2];
  for (int design : {0, 1}) {
    RecordingRtf b;
    ASSERT_EQ(r.Out_Rtf_RYS(&b, design, " "), 1);
    texts[design] = b.text;
  }
  EXPECT_EQ(texts[0], " 土钉的工作系数ψ = 0.750\n 土钉号 验收抗拔力\n          T`yj~(kN)\n    1    31.500\n    2    42.250\n");
  EXPECT_EQ(texts[1], texts[0]);
  EXPECT_EQ(r.Out_Rtf_RYS(nullptr, 1, " "), 0);
}

// Every stage's heading is followed by its drawing, also for an item not yet saved under
// a name (the picture then stands empty in its frame).
TEST(CompositeStabilityBook, EveryStageInsertsItsDrawing) {
  TwoStages t;
  EXPECT_EQ(t.r.StageDrawingName(1), "_TD_ZT1.DXF");
  suite_test::TempDir tmp("nalc_fuhe_stage_pictures");
  CRTF book;
  ASSERT_EQ(book.Open(tmp.File("book.rtf").c_str()), 1);
  ASSERT_EQ(t.r.Out_Rtf_ZTWD_New(&book, 0, 4, 2, " "), 1);
  const std::string text = book.GetRtfText();
  size_t pictures = 0;
  for (size_t at = text.find("{\\pict"); at != std::string::npos; at = text.find("{\\pict", at + 1)) ++pictures;
  EXPECT_EQ(pictures, 2u);
  book.Close();
}

// Each stage's process gives the nail as the wall has it at the end: its design length after
// a design (not the length that stage alone needed), its own length after a check.
TEST(CompositeLocalBook, TheProcessGivesTheNailsFinalLength) {
  CFuHeTDQData w;
  w.m_nNailerNum = 1;
  w.m_Nailer[0].m_fLength = 6.0f, w.m_Nailer[0].m_fCalLength = 7.5f, w.m_Nailer[0].m_nHoleDia = 110;
  CFuHeTDQResult r;
  r.m_pData = &w;
  r.m_nGK = 1;
  r.m_GK.resize(1);
  r.m_GongKuang[0].nailNum = 1;
  r.m_GongKuang[0].nails[0].length = 3.25f, r.m_GongKuang[0].nails[0].Tjk = 10;
  struct Case {
    int design;
    const char* length;
  } cases[] = {{1, "土钉长度：7.500(m)\n"}, {0, "土钉长度：6.000(m)\n"}};
  for (const Case& c : cases) {
    RecordingRtf b;
    ASSERT_EQ(r.Out_Rtf_CZL_GC(&b, c.design, ""), 1);
    EXPECT_TRUE(b.Has(c.length)) << "design " << c.design << "\n" << b.text;
    EXPECT_TRUE(b.Has("土钉直径：110(mm)\n"));
  }
  w.m_GangGuan[0] = {0, 48.0f, 3.5f, 1};
  RecordingRtf p;
  r.Out_Rtf_CZL_GC(&p, 1, "");
  EXPECT_TRUE(p.Has("土钉直径：48(mm)\n")) << "a pipe's outer diameter";
}

// The process writes each condition from its own records: the nails installed at it, their
// pressures and the layers their bond crosses beyond the rupture surface.
TEST(CompositeLocalBook, TheProcessWritesEachConditionsNailRecords) {
  CFuHeTDQData w;
  w.m_nNailerNum = 2;
  CFuHeTDQResult r;
  r.m_pData = &w;
  r.m_nGK = 1;
  r.m_GK.resize(1);
  CFuHeGongKuangRes& g = r.m_GongKuang[0];
  g.nailNum = 2;
  CFuHeJBKLRes& n = g.nails[1];
  n.pm = 10, n.pq = 2, n.pa = 1, n.p = 13, n.zeta = 0.9f, n.alpha = DEGToRAD(10.0f), n.sx = 1.5f, n.sy = 1.2f, n.Tjk = 21.38f;
  n.first = 1, n.count = 2;
  n.lmi[1] = 2, n.qsk[1] = 40, n.Ri[1] = 25.133f;
  n.lmi[2] = 3, n.qsk[2] = 60, n.Ri[2] = 56.549f;
  RecordingRtf b;
  ASSERT_EQ(r.Out_Rtf_CZL_GC(&b, 0, ""), 1);
  EXPECT_TRUE(b.Has("  2)土钉2\n")) << b.text;
  EXPECT_TRUE(b.Has("p = p`m + p`q + p`a = 10.000 + 2.000 + 1.000 = 13.000"));
  EXPECT_TRUE(b.Has("T`jk=1/(cos(10.000))**0.900**13.000**1.500**1.200=21.380"));
  EXPECT_TRUE(b.Has("     2     2.000         40.000      25.133         25.133\n"));
  EXPECT_TRUE(b.Has("     3     3.000         60.000      56.549         81.682\n")) << "the running sum";
  EXPECT_FALSE(b.Has("     4 ")) << "only the layers crossed";
}

TEST(CompositeDesign, AStabilityTargetOtherThanTheAutomaticSearchIsNotedBeforeTheDesign) {
  for (int target : {0, 2}) {
    CFuHeTDQData w = CompositeWall();
    w.m_bSheJi = 1, w.m_nJsType = target;
    w.m_fCenterX = -1, w.m_fCenterY = 9, w.m_fRadius = 9.2f;
    CFuHeTDQResult r;
    CFuHeTDQ_JiSuan run(&w, nullptr, &r);
    suite_test::BoxRecorder boxes;
    run.JiSuan();
    const bool told = std::any_of(boxes.texts.begin(), boxes.texts.end(),
                                  [](const std::string& t) { return t.find("不是自动搜索最危险滑裂面") != std::string::npos; });
    EXPECT_EQ(told, target != 0) << target;
  }
}

TEST(CompositeSteelBook, BarAndPipeTablesEachOnlyWithItsNails) {
  CFuHeTDQData w = CompositeWall();
  w.m_bSheJi = 1;
  CFuHeTDQResult r;
  CFuHeTDQ_JiSuan run(&w, nullptr, &r);
  ASSERT_EQ(run.JiSuan(), 1);
  RecordingRtf bars;
  r.Out_Rtf_Area(&bars, 1, " ");
  EXPECT_TRUE(bars.Has(" 式中:\n"));
  EXPECT_TRUE(bars.Has("其中计算面积A`s~等于A`s1~,A`s2~两值中的较大值。\n"));
  EXPECT_TRUE(bars.Has("计算钢筋   配筋   实配钢筋"));
  EXPECT_FALSE(bars.Has("钢管  计算钢管")) << "no pipe nails, no pipe table";
  // Each bar row carries the two demands the larger of which is the computed area.
  for (int i = 0; i < 5; ++i) {
    float N1, A1, N2, A2, fd, fk;
    ASSERT_EQ(FuHeNailDemand(w, i, N1, A1, N2, A2, fd, fk), 1);
    char row[128];
    std::snprintf(row, sizeof row, " %4d   钢筋 %8.3f %7.0f %10.3f %7.0f", i + 1, N1, A1, N2, A2);
    EXPECT_TRUE(bars.Has(row)) << row;
    EXPECT_NEAR(r.m_Area[i].Areq, std::max(A1, A2), 1.0f + 0.01f * std::max(A1, A2)) << "nail " << i + 1;
  }

  // Every nail a pipe: only the pipe table, after a blank line; a wall too thin is marked.
  for (int i = 0; i < 5; ++i) w.m_GangGuan[i] = CGangGuan{1, 48, 3.5f, 1};
  CFuHeTDQResult pr;
  CFuHeTDQ_JiSuan pipes(&w, nullptr, &pr);
  ASSERT_EQ(pipes.JiSuan(), 1);
  pr.m_Area[0].Areq = 10000;  // more than any wall of this pipe gives
  RecordingRtf p;
  pr.Out_Rtf_Area(&p, 1, " ");
  EXPECT_FALSE(p.Has("计算钢筋   配筋   实配钢筋"));
  EXPECT_TRUE(p.Has("\n 土钉号 材料  轴向拉力    As1    抗拔承载    As2    钢管  计算钢管   壁厚   实配\n"));
  for (int i = 0; i < 5; ++i) {
    const CFuHeAreaRes& a = pr.m_Area[i];
    const float t = w.m_GangGuan[i].m_fT;
    const float A = 3.1415927f * t * (48 - t);
    char row[96];
    std::snprintf(row, sizeof row, A >= a.Areq ? "    Q345 %7.0f %7.1f %7.0f \n" : "    Q345 %7.0f %7.1f \x01" "06%7.0f\n", a.Areq, t, A);
    EXPECT_TRUE(p.Has(row)) << row;
  }
  EXPECT_TRUE(p.Has("    Q345   10000")) << "the pipe short of its area";
  RecordingRtf c;
  pr.Out_Rtf_Area(&c, 0, " ");
  EXPECT_FALSE(c.Has("土钉号")) << "a check prints the legend only";
}

// A pipe too slender for its demand gets the thickest wall allowed (D/8) and still falls
// short: its record must keep the area the tension needs, not the ring it got, or the row
// compares the ring with itself and the shortfall goes unmarked.
TEST(CompositeSteelBook, PipeShortOfItsDemandKeepsTheDemandAndIsMarked) {
  CFuHeTDQData w = CompositeWall();
  w.m_bSheJi = 1;
  for (int i = 0; i < 5; ++i) w.m_GangGuan[i] = CGangGuan{1, 16, 1.0f, 1};
  CFuHeTDQResult r;
  CFuHeTDQ_JiSuan run(&w, nullptr, &r);
  ASSERT_EQ(run.JiSuan(), 1);
  RecordingRtf book;
  r.Out_Rtf_Area(&book, 1, " ");
  int shortPipes = 0;
  for (int i = 0; i < 5; ++i) {
    float N1, A1, N2, A2, fd, fk;
    ASSERT_EQ(FuHeNailDemand(w, i, N1, A1, N2, A2, fd, fk), 1);
    const float need = std::max(A1, A2);
    const CGangGuan& g = w.m_GangGuan[i];
    const float ring = 3.1415927f * g.m_fT * (g.m_fD - g.m_fT);
    if (need <= ring) continue;
    ++shortPipes;
    EXPECT_FLOAT_EQ(g.m_fT, 2.0f) << "nail " << i + 1 << ": the wall stops at D/8";
    EXPECT_NEAR(r.m_Area[i].Areq, need, 1.0f + 0.01f * need) << "nail " << i + 1;
    EXPECT_GT(r.m_Area[i].Areq, ring + 1.0f) << "nail " << i + 1 << ": the record holds the ring, not the demand";
    char row[96];
    std::snprintf(row, sizeof row, "    Q345 %7.0f %7.1f \x01" "06%7.0f\n", r.m_Area[i].Areq, g.m_fT, ring);
    EXPECT_TRUE(book.Has(row)) << "nail " << i + 1 << " not marked short: " << row;
  }
  ASSERT_GT(shortPipes, 0) << "the wall no longer loads a 16 mm pipe past its thickest ring";
}

// A section record the calculation has not filled shows the starting designation.
TEST(CompositeSteelBook, ARecordNotYetCalculatedShowsTheStartingBars) {
  CFuHeTDQData w = CompositeWall();
  w.m_bSheJi = 1;
  CFuHeTDQResult r;
  CFuHeTDQ_JiSuan run(&w, nullptr, &r);
  ASSERT_EQ(run.JiSuan(), 1);
  r.m_Area[0] = CFuHeAreaRes{};
  RecordingRtf b;
  r.Out_Rtf_Area(&b, 1, " ");
  const size_t row = b.text.find("    1   钢筋");
  ASSERT_NE(row, std::string::npos);
  const std::string line = b.text.substr(row, b.text.find('\n', row) - row);
  EXPECT_NE(line.find("        0      8E32        0"), std::string::npos) << line;
}

// The pull-out table prints 1.4T`jk~ while the bar is designed for the item's own
// factors: the area section says which, so the two forces read as one design.
// The legend keeps the book's own words; the numbers behind them: the bar is
// designed for the item's factors times the standard tension, the pull-out for
// at least 1.4 times it.
TEST(CompositeSteelBook, TheLegendKeepsItsWordsAndTheBarTakesTheFactoredTension) {
  for (float gf : {1.25f, 1.4f}) {
    CFuHeTDQData w = CompositeWall();
    w.m_bSheJi = 1;
    w.m_fGama0 = 1.1f;
    w.m_fLoadFactor = gf;
    CFuHeTDQResult r;
    CFuHeTDQ_JiSuan run(&w, nullptr, &r);
    ASSERT_EQ(run.JiSuan(), 1);
    RecordingRtf book;
    r.Out_Rtf_Area(&book, 1, " ");
    EXPECT_TRUE(book.Has("    N`j~——第j层土钉的轴向拉力设计值(kN)；\n"));
    EXPECT_TRUE(book.Has("    R`k,j~——抗拔承载力(kN)；\n"));
    EXPECT_FALSE(book.Has("N`j~=γ`0~γ`F~"));
    // The row's design tension is the item's factors times the nail's standard tension.
    float N1, A1, N2, A2, fd, fk;
    ASSERT_EQ(FuHeNailDemand(w, 0, N1, A1, N2, A2, fd, fk), 1);
    EXPECT_NEAR(N1, 1.1f * gf * w.m_Nailer[0].m_fRes1, 1e-3f);
    EXPECT_NEAR(A1, N1 * 1000.0f / fd, 1e-2f * A1);
    EXPECT_GE(N2 + 1e-3f, 1.4f * w.m_Nailer[0].m_fRes1);
  }
}

TEST(CompositeLocalBook, AnchorsHaveTheirOwnTableWhenTheyCount) {
  CFuHeTDQData w = CompositeWall();
  w.m_bSheJi = 0;
  CFuHeTDQResult r;
  CFuHeTDQ_JiSuan run(&w, nullptr, &r);
  ASSERT_EQ(run.JiSuan(), 1);
  RecordingRtf b;
  r.Out_Rtf_CZL_JG(&b, 0, "");
  ASSERT_TRUE(b.Has("\n锚杆局部抗拉结果：\n"));
  const std::string anchors = b.text.substr(b.text.find("锚杆局部抗拉结果"));
  // The anchor is set at 4 m: the stages before it have none.
  EXPECT_NE(anchors.find("  1   2.000"), std::string::npos);
  EXPECT_NE(anchors.find("    0\n"), std::string::npos);
  // The check's rows reckoned apart from the run.
  const FuHeLocalResult lr = FuHeJuBuKangLaYanSuan(w);
  ASSERT_EQ(lr.ok, 1);
  int rows = 0;
  for (const std::vector<FuHeRowResult>& g : lr.conditions)
    for (const FuHeRowResult& x : g)
      if (x.row.kind == 1) {
        ++rows;
        const float N = x.Nk * w.m_fGama0 * w.m_fLoadFactor;
        const bool ok = !(1.4f * x.Nk - 0.0001f > x.R) && !(N - 0.0001f > x.T);
        char row[160];
        std::snprintf(row, sizeof row, ok ? "%5d %8.3f %8.3f %8.3f %8.3f %8.3f  \x01" "02满足~\n" : "%5d %8.3f %9.3f %9.3f %9.3f %9.3f  \x01" "06不满足~\n", 1,
                      x.L, x.Nk, x.R, N, x.T);
        EXPECT_NE(anchors.find(row), std::string::npos) << row;
      }
  EXPECT_GE(rows, 1);
  w.m_bMaoGanKangLa = 0;
  RecordingRtf off;
  r.Out_Rtf_CZL_JG(&off, 0, "");
  EXPECT_FALSE(off.Has("锚杆局部抗拉结果")) << "anchors left out of the pull-out";
}

// The check table marks the failing value of a nail and ends with its last row: the
// program's book sets the blank lines between sections itself.
TEST(CompositeLocalBook, TheCheckRowMarksWhatFailsAndTheTableEndsWithItsLastRow) {
  CFuHeTDQData w;
  w.m_nNailerNum = 2;
  CFuHeTDQResult r;
  r.m_pData = &w;
  r.m_nGK = 1;
  r.m_GK.resize(1);
  CFuHeGongKuangRes& g = r.m_GongKuang[0];
  g.digDepth = 3;
  g.nailNum = 2;
  // The design tension is the item's factors times the standard tension of 10 kN.
  struct Case {
    float R, gf, T;
    const char* tail;  // what the row carries after the length and the tension
  } const cases[] = {
      {15, 1.2f, 20, "   15.000   12.000   20.000  \x01" "02满足~\n"},
      {13, 1.2f, 20, " \x01" "06  13.000   12.000   20.000 \x01" "06不满足~\n"},
      {15, 2.1f, 20, "   15.000   21.000 \x01" "06  20.000 不满足~\n"},
  };
  for (const Case& c : cases) {
    w.m_fGama0 = 1, w.m_fLoadFactor = c.gf;
    CFuHeJBKLRes& x = g.nails[1];
    x.length = 6, x.Tjk = 10, x.R = c.R, x.Rs = c.T;
    RecordingRtf b;
    r.Out_Rtf_CZL_JG(&b, 0, "");
    const std::string row = std::string("    2    6.000   10.000") + c.tail;
    ASSERT_GE(b.text.size(), row.size());
    EXPECT_EQ(b.text.substr(b.text.size() - row.size()), row) << "R " << c.R << " γF " << c.gf;
  }
  // A design row gives the length the stage needed, the longest up to it with its stage,
  // the tension and the resistance the nail must give.
  {
    CFuHeJBKLRes& x = g.nails[1];
    x.length = 6, x.maxLength = 7.5f, x.worst = 1, x.Tjk = 10, x.R = 14;
    RecordingRtf b;
    r.Out_Rtf_CZL_JG(&b, 1, "");
    const std::string row = "                        2    6.000      7.500(1)     10.000     14.000\n";
    ASSERT_GE(b.text.size(), row.size());
    EXPECT_EQ(b.text.substr(b.text.size() - row.size()), row);
  }
  // A stage without nails closes its group with the count 0, and nothing follows.
  g.nailNum = 0;
  RecordingRtf none;
  r.Out_Rtf_CZL_JG(&none, 0, "");
  const std::string tail = "    0\n";
  EXPECT_EQ(none.text.substr(none.text.size() - tail.size()), tail);
}

// The steel section ends with its last table row, bar or pipe.
TEST(CompositeSteelBook, TheSectionEndsWithItsLastRow) {
  CFuHeTDQData w = CompositeWall();
  w.m_bSheJi = 1;
  for (bool pipe : {false, true}) {
    if (pipe)
      for (int i = 0; i < 5; ++i) w.m_GangGuan[i] = CGangGuan{1, 48, 3.5f, 1};
    CFuHeTDQResult r;
    CFuHeTDQ_JiSuan run(&w, nullptr, &r);
    ASSERT_EQ(run.JiSuan(), 1);
    RecordingRtf b;
    r.Out_Rtf_Area(&b, 1, " ");
    const std::string last = b.text.substr(b.text.rfind("\n", b.text.size() - 2) + 1);
    EXPECT_EQ(last.rfind(pipe ? "    5   钢管" : "    5   钢筋", 0), 0u) << (pipe ? "pipes: " : "bars: ") << last;
  }
}

namespace {
struct Drawing {
  CBase_SGT d;
  explicit Drawing(const std::string& path) { EXPECT_EQ(d.Read_FileDxf_To_Mem(path.c_str()), 1) << path; }
  std::vector<std::string> Texts(const std::string& start = "") { return nalc_test::TextsFrom(d, start); }
  int Count(int type, int colour) {
    int n = 0;
    for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext) n += e->m_nType == type && e->m_nColor == colour;
    return n;
  }
};
}  // namespace

// A designed composite wall: its sketch, local pull-out grid and stage pictures hold
// their marks and pass ezdxf's audit.
TEST(CompositeDrawings, SketchLocalGridAndStagePicturesCarryTheirMarks) {
  suite_test::TempDir tmp("nalc_fuhe_drawings");
  const std::string dir = tmp.Folder();
  std::filesystem::create_directories(dir);
  G_strWorkPath = dir.c_str();
  CFuHeTDQData w = CompositeWall();
  w.m_nLoadNum = 2, w.m_Load[0].m_nType = 0, w.m_Load[1].m_nType = 2, w.m_Load[1].m_fDistance = 1, w.m_Load[1].m_fWidth = 4;
  w.m_fWaterDepthOut = 6, w.m_fWaterDepthIn = 9;
  w.SetFileName("FD");
  w.m_bSheJi = 1;
  CFuHeTDQResult r;
  CFuHeTDQ_JiSuan run(&w, nullptr, &r);
  ASSERT_EQ(run.JiSuan(), 1);
  std::vector<std::string> files = {"FD_TD_JT.DXF", "FD_TD_KL.DXF"};
  for (int i = 0; i < r.m_nGKStab; ++i) files.push_back(r.StageDrawingName(i).GetString());
  for (const std::string& f : files) {
    ASSERT_TRUE(std::filesystem::exists(dir + f)) << f;
    const suite_test::DxfAudit a = suite_test::AuditDxf(dir + f);
    if (a.skipped) continue;
    EXPECT_TRUE(a.Clean()) << f << "\n" << a.output;
    EXPECT_GT(a.entities, 5) << f;
  }

  Drawing sketch(dir + "FD_TD_JT.DXF");
  EXPECT_EQ(sketch.Count(DXF_CIRCLE, 212), 3) << "the micro-pile row's plan mark";
  // The sketch is drawn at the wall's drawing scale and placed at its inverse, so the file
  // holds model metres; the outlines' widths shrink with it. The curtain and the pile row
  // are outlined with the line width 1, the anchor's waling with 0.3 (the base sketch's own
  // anchor outline keeps its width).
  const float s = w.m_fScale;
  ASSERT_NEAR(s, w.m_fDrawScale / 1.5f / w.m_fDigDepth, 1e-3f) << "the sketch leaves its scale on the wall";
  std::multiset<std::pair<int, long>> outlines;  // colour, width in thousandths of 1/s
  const DxfPolyline* curtain = nullptr;
  for (DxfEntity* e = sketch.d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_POLYLINE && (e->m_nColor == 152 || e->m_nColor == 212 || e->m_nColor == 6)) {
      const auto* p = static_cast<const DxfPolyline*>(e);
      if (!p->IsClosed() || p->m_aVertex.size() != 4) continue;
      outlines.insert({e->m_nColor, std::lround(p->m_aVertex[0].startWidth * s * 1000)});
      if (e->m_nColor == 152) curtain = p;
    }
  EXPECT_EQ(outlines.count({152, 1000}), 1u);
  EXPECT_EQ(outlines.count({212, 1000}), 1u);
  EXPECT_EQ(outlines.count({6, 300}), 1u) << "one anchor, one waling";
  EXPECT_EQ(outlines.count({152, 0}) + outlines.count({212, 0}), 0u);
  // The curtain, 0.6 m thick and 12 m long, 0.5 m behind the edge, its top 0.5 m down.
  ASSERT_NE(curtain, nullptr);
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
  for (const DxfVertex& v : curtain->m_aVertex) x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
  const float H = w.GetNailerQiangDepth();
  EXPECT_NEAR(x0, 0.5f, 1e-3f);
  EXPECT_NEAR(x1, 1.1f, 1e-3f);
  EXPECT_NEAR(y0, H - 0.5f - 12, 1e-3f);
  EXPECT_NEAR(y1, H - 0.5f, 1e-3f);
  EXPECT_FALSE(sketch.Texts("0.500").empty()) << "the curtain's distance and top offset";
  EXPECT_FALSE(sketch.Texts("0.300").empty()) << "the piles' top offset";
  EXPECT_EQ(sketch.Texts("1.200").size(), 2u) << "the piles' spacing, twice";
  // The classic sketch underneath: sizes, water, layer table, surcharges, nail total.
  EXPECT_EQ(sketch.Texts("土钉总长度为:15.000(m)").size(), 1u);
  EXPECT_EQ(sketch.Texts("土层参数").size(), 1u);
  EXPECT_EQ(sketch.Texts("c=18.0").size(), 1u);
  EXPECT_EQ(sketch.Texts("8.000").size(), 1u) << "the pit depth";
  EXPECT_EQ(sketch.Texts("3.000").size(), 1u) << "the first layer's thickness";
  EXPECT_EQ(sketch.Texts("6.000").size(), 1u) << "the water behind the wall";
  EXPECT_EQ(sketch.Texts("9.000").size(), 1u) << "the water in the pit";
  EXPECT_NE(sketch.d.FindText("2"), nullptr) << "the second surcharge's number";
  EXPECT_EQ(sketch.Texts("L = 3000").size(), 5u);

  Drawing local(dir + "FD_TD_KL.DXF");
  for (int k = 1; k <= r.m_nGK; ++k) EXPECT_EQ(local.Texts("工况" + std::to_string(k)).size(), 1u) << k;
  EXPECT_EQ(local.Texts("第1坡土体土压力").size(), static_cast<size_t>(r.m_nGK)) << "one diagram a stage";
  EXPECT_EQ(local.Texts(" pm = ").size(), static_cast<size_t>(r.m_nGK));
  // Every nail of every stage labelled with its length and resistance.
  size_t nails = 0, anchors = 0;
  for (int k = 1; k <= r.m_nGK; ++k) {
    nails += static_cast<size_t>(w.GetGongKuangNailer(k));
    anchors += w.m_bMaoGanKangLa ? static_cast<size_t>(w.GetGongKuangMaoGan(k)) : 0;
  }
  EXPECT_EQ(local.Texts("L = ").size(), nails + anchors);
  // The first stage is dug before any nail is set.
  ASSERT_EQ(r.m_GongKuang[0].nailNum, 0);
  const CFuHeJBKLRes& first = r.m_GongKuang[1].nails[0];
  char label[64];
  // The length is cut to its whole millimetres, never rounded up.
  std::snprintf(label, sizeof label, "L = %ld R = %.1fkN", static_cast<long>(std::trunc(double(first.length) * 1000.0)),
                1.4f * first.Tjk);
  EXPECT_EQ(local.Texts(label).size(), 1u) << label;

  int bonded = 0;
  for (int i = 0; i < r.m_nGKStab; ++i) {
    Drawing stage(dir + r.StageDrawingName(i).GetString());
    const CFuHeZTWDRes& s = r.m_GongKuang[i].stab;
    char centre[64], radius[32];
    std::snprintf(centre, sizeof centre, "(%.3f, %.3f)", s.cx, s.cy);
    std::snprintf(radius, sizeof radius, "r = %.3f", s.r);
    EXPECT_EQ(stage.Texts(centre).size(), 1u) << "stage " << i + 1;
    EXPECT_EQ(stage.Texts(radius).size(), 1u) << "stage " << i + 1;
    EXPECT_EQ(stage.Texts("L = ").size(), static_cast<size_t>(w.GetGongKuangNailer(i + 1))) << "stage " << i + 1;
    EXPECT_EQ(stage.Count(DXF_ARC, 2), 1) << "stage " << i + 1;
    // The anchor's bonded part is outlined with the line width 1.
    for (DxfEntity* e = stage.d.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_POLYLINE && e->m_nColor == 6) {
        ++bonded;
        EXPECT_FLOAT_EQ(static_cast<const DxfPolyline*>(e)->m_aVertex[0].startWidth, 1) << "stage " << i + 1;
      }
  }
  EXPECT_GE(bonded, 1) << "the anchor is set before the last stage";
}

// The check's picture draws the composite wall's micro-pile row and curtain as its last
// bars, whole in colour 7, and the part outside the sliding mass in colour 2.
TEST(CompositeDrawings, TheChecksPictureDrawsThePileRowAndTheCurtainAsBars) {
  CFuHeTDQData w = CompositeWall();
  w.m_bJiaJin = 0, w.m_nJsType = 0;
  const int k = w.GetNumGongKuang(0);  // the finished pit: its own frame is the wall's
  CBase_SGT d;
  d.New_MemDxf();
  const FuHeStability s = FuHeNeiBuYanSuan(w, k, &d);
  ASSERT_TRUE(s.ok);
  for (bool pile : {true, false}) {
    float x1, y1, x2, y2;
    if (pile) w.GetWXZZuoBiao(x1, y1, x2, y2);
    else w.GetJSWMZuoBiao(x1, y1, x2, y2);
    const char* what = pile ? "the pile row" : "the curtain";
    int whole = 0, outside = 0;
    for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_LINE) continue;
      const auto* l = static_cast<const DxfLine*>(e);
      const bool onIt = std::fabs(l->m_fX1 - 1000 * x1) < 0.5f && std::fabs(l->m_fX2 - 1000 * x2) < 0.5f;
      if (!onIt) continue;
      if (e->m_nColor == 7 && std::fabs(l->m_fY1 - 1000 * y1) < 0.5f && std::fabs(l->m_fY2 - 1000 * y2) < 0.5f) ++whole;
      if (e->m_nColor == 2) {
        ++outside;
        // The part outside runs from the circle to the bar's end below it.
        EXPECT_NEAR(std::hypot(l->m_fX1 / 1000 - s.cx, l->m_fY1 / 1000 - s.cy), s.r, 1e-3f) << what;
        EXPECT_NEAR(l->m_fY2, 1000 * y2, 0.5f) << what;
      }
    }
    EXPECT_EQ(whole, 1) << what;
    EXPECT_EQ(outside, 1) << what;
  }
}

TEST(CompositeBaseChecksBook, HeaveSeepageAndUpliftSectionsByTheirCases) {
  CFuHeKLQRes h;
  h.gm1 = 18, h.gm2 = 18, h.h = 6, h.D = 0, h.c = 10, h.fai = 20, h.b1 = 0, h.b2 = 6, h.Kb = 1.4f;
  h.CalK(h.h);
  RecordingRtf rough;
  h.Out_Rtf(&rough, " ");
  EXPECT_TRUE(rough.Has(" 式中：\n"));
  EXPECT_TRUE(rough.Has("=(6.399-1)/tan(20.000)\n")) << rough.text;
  EXPECT_TRUE(rough.Has(" = 0.5×18.000×6.000+18.000×0.000 = 54.000 (KPa)\n"));
  EXPECT_TRUE(rough.Has("抗隆起稳定性计算不满足！~\n")) << "K 1.374 is short of 1.4";
  h.fai = 0;
  h.CalK(h.h);
  RecordingRtf clay;
  h.Out_Rtf(&clay, " ");
  EXPECT_TRUE(clay.Has("N`c=greek(p)+2=5.142\n")) << "the undrained limit, not zero";
  EXPECT_FALSE(clay.Has("为零"));

  CFuHeKSLRes s;
  s.ds = 2.7f, s.e = 0.8f, s.hw = 4, s.t = 3, s.B = 0, s.a = 0.5f, s.Kwl = 1.35f;
  RecordingRtf own;
  s.CalK(&own);
  RecordingRtf bare;
  s.Out_Rtf(&bare, "");
  EXPECT_EQ(own.text, bare.text) << "given a writer, the factor writes its section without a prefix";
  EXPECT_TRUE(own.Has("i`c=(2.700-1)/(0.800+1)=0.944")) << own.text;
  RecordingRtf seep;
  s.Out_Rtf(&seep, " ");
  EXPECT_FALSE(seep.Has("B ——截水帷幕宽度")) << "a curtain of no width has no width line";
  EXPECT_TRUE(seep.Has("a ——截水帷幕左边距坑边距离(m)\n"));
  EXPECT_TRUE(seep.Has("i`c/i>=K`wl\n"));
  s.needed = 0;
  RecordingRtf none;
  s.Out_Rtf(&none, " ");
  EXPECT_TRUE(none.Has(" 不需要计算抗渗流！\n\n"));

  CFuHeTDQResult r;
  r.m_KTY.hc = 2, r.m_KTY.W = 44, r.m_KTY.Pw = 40, r.m_KTY.Kw2 = 1.1f, r.m_KTY.Ky = 1.1f;
  RecordingRtf up;
  r.Out_Rtf_KTY(&up, " ");
  EXPECT_TRUE(up.Has(" K`y~ = 22.00×2.00 / 40.00 = 1.10 ≥ 1.10\n")) << "equal is enough";
  EXPECT_TRUE(up.Has("\x01" "02抗突涌稳定性计算满足！\n"));
  EXPECT_TRUE(up.Has("K`w2~——抗突涌稳定性安全系数，宜取1.1。\n"));
  // An aquifer right under the pit floor leaves no soil to weigh: the weight reads 0, not
  // the quotient of two zeros.
  r.m_KTY.hc = 0, r.m_KTY.W = 0, r.m_KTY.Ky = 0;
  RecordingRtf open;
  r.Out_Rtf_KTY(&open, " ");
  EXPECT_TRUE(open.Has(" K`y~ = 0.00×0.00 / 40.00 = 0.00 < 1.10\n")) << open.text;
}

namespace {
struct Seg {
  float x1, y1, x2, y2;
};
std::vector<Seg> Lines(CBase_SGT& d, int colour) {
  std::vector<Seg> out;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE && e->m_nColor == colour) {
      const auto* l = static_cast<DxfLine*>(e);
      out.push_back({l->m_fX1, l->m_fY1, l->m_fX2, l->m_fY2});
    }
  return out;
}
}  // namespace

// The face layer t thick: a single face runs down to the pit floor and returns over the
// crest and down onto it; on a broken face the lowest segment reaches the floor, each
// higher one meets the one below at the crossing of the two offset lines, and the top
// one returns over the crest. Lines stand at model metres times the wall's drawing scale.
TEST(CompositeDrawings, TheFaceLayerOfAThicknessMeetsAtItsCornersAndReturnsAtTheCrest) {
  const float s = 250;  // drawing units a metre, as the wall's sketch leaves it
  const double k1 = 0.1 / std::sqrt(68.0), k2 = 0.1 / std::sqrt(20.0);
  const double corner = 4 + 2 * k2 + 4 * (-0.1 + 4 * k2) / 2;  // the upper offset line at x = -0.1
  const double k3 = 0.1 / std::sqrt(13.0), k4 = 0.1 / std::sqrt(18.0);
  struct Case {
    const char* name;
    std::vector<std::pair<float, float>> slope;  // dx, dy of each segment
    std::vector<Seg> want;                       // m
  } const cases[] = {
      {"one leaning segment",
       {{2, 8}},
       {{float(-8 * k1), float(2 * k1), float(2 - 8 * k1), float(8 + 2 * k1)},
        {float(-8 * k1 - 2 * k1 / 8 * 2), 0, float(-8 * k1), float(2 * k1)},
        {float(2 - 8 * k1), float(8 + 2 * k1), 2, float(8 + 2 * k1)},
        {2, float(8 + 2 * k1), 2, 8}}},
      {"upright, then leaning back",
       {{0, 4}, {2, 4}},
       {{-0.1f, 0, -0.1f, 4},
        {float(-4 * k2), float(4 + 2 * k2), float(2 - 4 * k2), float(8 + 2 * k2)},
        {-0.1f, 0, -0.1f, float(corner)},
        {-0.1f, float(corner), float(2 - 4 * k2), float(8 + 2 * k2)},
        {float(2 - 4 * k2), float(8 + 2 * k2), 2, float(8 + 2 * k2)}}},
      // A middle segment closes its corner with the one below and has no return of its own.
      {"leaning, upright, leaning",
       {{2, 3}, {0, 2}, {3, 3}},
       {{float(-3 * k3), float(2 * k3), float(2 - 3 * k3), float(3 + 2 * k3)},
        {float(-3 * k3 - 4 * k3 / 3), 0, float(-3 * k3), float(2 * k3)},
        {1.9f, 3, 1.9f, 5},
        {float(-3 * k3), float(2 * k3), 1.9f, float(2 * k3 + (1.9 + 3 * k3) * 1.5)},
        {1.9f, float(2 * k3 + (1.9 + 3 * k3) * 1.5), 1.9f, 5},
        {float(2 - 3 * k4), float(5 + 3 * k4), float(5 - 3 * k4), float(8 + 3 * k4)},
        {1.9f, 3, 1.9f, float(4.9 + 6 * k4)},
        {1.9f, float(4.9 + 6 * k4), float(5 - 3 * k4), float(8 + 3 * k4)},
        {float(5 - 3 * k4), float(8 + 3 * k4), 5, float(8 + 3 * k4)}}},
  };
  for (const Case& c : cases) {
    CFuHeTDQData w = nalc_test::EightMetreCut();
    w.m_fScale = s;
    w.m_nPoXianNum = static_cast<int>(c.slope.size());
    for (size_t i = 0; i < c.slope.size(); ++i) w.m_PoXian[i].m_fDx = c.slope[i].first, w.m_PoXian[i].m_fDy = c.slope[i].second;
    CBase_SGT d;
    d.New_MemDxf();
    d.Write_Tables();
    EXPECT_EQ(Draw_MianCeng(&d, w, 0.0), 0) << c.name << ": no thickness, no layer";
    EXPECT_EQ(Draw_MianCeng(nullptr, w, 0.1), 0);
    ASSERT_EQ(Draw_MianCeng(&d, w, 0.1), 1);
    const std::vector<Seg> got = Lines(d, 7);
    ASSERT_EQ(got.size(), c.want.size()) << c.name;
    for (size_t i = 0; i < got.size(); ++i)
      EXPECT_TRUE(std::fabs(got[i].x1 - s * c.want[i].x1) < 0.05f && std::fabs(got[i].y1 - s * c.want[i].y1) < 0.05f &&
                  std::fabs(got[i].x2 - s * c.want[i].x2) < 0.05f && std::fabs(got[i].y2 - s * c.want[i].y2) < 0.05f)
          << c.name << " " << i << ": " << got[i].x1 << "," << got[i].y1 << " → " << got[i].x2 << "," << got[i].y2;
  }
  // A face lying all but flat meets the floor nowhere near the drawing: no line is sent there.
  {
    CFuHeTDQData w = nalc_test::EightMetreCut();
    w.m_fScale = s;
    w.m_nPoXianNum = 1;
    w.m_PoXian[0].m_fDx = 10, w.m_PoXian[0].m_fDy = 0.00005f;
    CBase_SGT d;
    d.New_MemDxf();
    d.Write_Tables();
    ASSERT_EQ(Draw_MianCeng(&d, w, 0.1), 1);
    for (const Seg& g : Lines(d, 7))
      EXPECT_TRUE(g.x1 > -0.001f * s && g.x2 > -0.001f * s) << g.x1 << "," << g.y1 << " → " << g.x2 << "," << g.y2;
  }
  // A segment of no length is left as it is.
  double a = 1, b = 2, e = 3, f = 4;
  EXPECT_FALSE(OffsetSegment(1, 1, 1, 1, 0.1, a, b, e, f));
  EXPECT_EQ(std::vector<double>({a, b, e, f}), std::vector<double>({1, 2, 3, 4}));
}

// The plan mark of the pile row: three piles in the colour asked for, a spacing apart at
// the wall's drawing scale, dimensioned beside them with the wall's spacing; the canvas is
// left as it was found.
TEST(CompositeDrawings, ThePilePlanMarkTakesItsColourAndLeavesTheCanvasAsFound) {
  CFuHeTDQData w = CompositeWall();
  w.m_fScale = 250;  // drawing units a metre, as the wall's sketch leaves it
  EXPECT_EQ(Draw_BiaoChi_WXZ(nullptr, w, 0, 0, 75, 1.2f, 212, 5), 0);
  CBase_SGT d;
  d.New_MemDxf();
  d.Write_Tables();
  d.SetCurColor(7);
  ASSERT_EQ(Draw_BiaoChi_WXZ(&d, w, 1500, -4000, 75, 1.0f, 3, 5), 1);
  std::vector<std::pair<float, float>> centres;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_CIRCLE) {
      EXPECT_EQ(e->m_nColor, 3);
      const auto* c = static_cast<DxfCircle*>(e);
      EXPECT_FLOAT_EQ(c->m_fR, 75);
      centres.push_back({c->m_fCX, c->m_fCY});
    }
  EXPECT_EQ(centres, (std::vector<std::pair<float, float>>{{1500, -4000}, {1500, -4250}, {1500, -4500}}));
  // Both dimension lines stand 40 drawing units clear of the circles' left side, one a gap.
  std::vector<std::pair<float, float>> spans;
  for (const Seg& g : Lines(d, 7))
    if (std::fabs(g.x1 - g.x2) < 0.01f && std::fabs(g.x1 - (1500 - 75 - 40)) < 0.01f) spans.push_back({g.y1, g.y2});
  EXPECT_EQ(spans, (std::vector<std::pair<float, float>>{{-4000, -4250}, {-4250, -4500}}));
  const std::vector<std::string> texts = nalc_test::TextsFrom(d, "");
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "1.200"), 2) << "the wall's spacing names both gaps";
  EXPECT_FLOAT_EQ(d.m_fBiLiChi, 1);
}

// A waling sits square to the slope segment that holds its anchor's head.
TEST(CompositeDrawings, TheWalingTakesTheSlopeOfTheSegmentAtItsAnchor) {
  CFuHeTDQData w = nalc_test::EightMetreCut();
  w.m_nPoXianNum = 2;
  w.m_PoXian[0].m_fDx = 0, w.m_PoXian[0].m_fDy = 4;
  w.m_PoXian[1].m_fDx = 4, w.m_PoXian[1].m_fDy = 4;
  w.m_nMaoGanNum = 3;
  const float spacing[] = {2, 4, 3};  // heads 6 m, 2 m and -1 m above the toe
  for (int i = 0; i < 3; ++i) w.m_MaoGan[i].m_fSpaceV = spacing[i], w.m_MaoGan[i].m_fAngle = 15;
  w.UpdateInvariants();
  w.m_fScale = 250;  // drawing units a metre, as the wall's sketch leaves it
  ASSERT_FLOAT_EQ(w.m_MaoGan[2].m_fY, -1);
  EXPECT_NEAR(GetPo_Angle(w, 0), 45, 1e-3) << "head on the upper segment";
  EXPECT_NEAR(GetPo_Angle(w, 1), 90, 1e-3) << "head on the upright segment";
  EXPECT_NEAR(GetPo_Angle(w, 2), 90, 1e-3) << "a head below the toe takes the lowest segment";
  EXPECT_EQ(Draw_WeiLin(nullptr, w, 0.08f), 0);
  EXPECT_EQ(Draw_JSWM_WXZ(nullptr, w), 0);
  CBase_SGT d;
  d.New_MemDxf();
  d.Write_Tables();
  w.m_nMaoGanNum = 2;
  ASSERT_EQ(Draw_WeiLin(&d, w, 0.08f), 1);
  // Each waling's long side runs along its segment: 0.3 m upright on the lower one, at 45° on
  // the upper; its short side 0.15 m at the drawing scale.
  std::vector<std::pair<float, float>> sides;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_POLYLINE) {
      const auto* p = static_cast<const DxfPolyline*>(e);
      ASSERT_EQ(p->m_aVertex.size(), 4u);
      const float dx = p->m_aVertex[1].x - p->m_aVertex[0].x, dy = p->m_aVertex[1].y - p->m_aVertex[0].y;
      sides.push_back({std::hypot(dx, dy), std::atan2(dy, dx) * 180 / 3.1415927f});
    }
  ASSERT_EQ(sides.size(), 2u);
  EXPECT_NEAR(sides[1].first, 0.15f * w.m_fScale, 0.05f);
  EXPECT_NEAR(std::fabs(std::remainder(sides[1].second, 180.0f)), 0, 0.01f) << "the short side lies level on an upright face";
  EXPECT_NEAR(std::fabs(std::remainder(sides[0].second - 45, 180.0f)), 90, 0.01f) << "and square to the 45° face";
  // An anchor laid along its face would put the waling at infinity: it gets none, the
  // others keep theirs.
  w.m_MaoGan[1].m_fAngle = 90;
  CBase_SGT along;
  along.New_MemDxf();
  along.Write_Tables();
  ASSERT_EQ(Draw_WeiLin(&along, w, 0.08f), 1);
  size_t walings = 0;
  for (DxfEntity* e = along.m_pHead; e; e = e->m_pNext) {
    walings += e->m_nType == DXF_POLYLINE;
    if (e->m_nType == DXF_LINE) {
      const auto* l = static_cast<DxfLine*>(e);
      EXPECT_TRUE(std::isfinite(l->m_fX2) && std::fabs(l->m_fX2) < 1e5f && std::fabs(l->m_fY2) < 1e5f) << l->m_fX2 << "," << l->m_fY2;
    }
  }
  EXPECT_EQ(walings, 1u);
}

// Under the two-leg rule every stage's picture carries both legs, the lower one rising
// 0.3 e across and 0.25 e up from the toe, the upper one standing from its end to the
// top, with the angle by the upper leg; the other rules draw the one line.
TEST(CompositeDrawings, TheLocalGridDrawsTheRuptureLineTheRuleGives) {
  suite_test::TempDir tmp("nalc_fuhe_rupture");
  const std::string dir = tmp.Folder();
  std::filesystem::create_directories(dir);
  CFuHeTDQData w = nalc_test::EightMetreCut();
  w.m_bSheJi = 0, w.m_nKLDrawOption = 0;
  CFuHeTDQResult r;
  CFuHeTDQ_JiSuan run(&w, nullptr, &r);
  ASSERT_EQ(run.JiSuan(), 1);
  ASSERT_GE(r.m_nGK, 2);
  const float H = w.GetNailerQiangDepth();
  // Drawing units a metre: the finished pit fills two thirds of the sketch size.
  const float s = w.m_fDrawScale / 1.5f / w.m_fDigDepth;

  w.m_nMethod = 5;
  const std::string path = dir + "two_legs.DXF";
  ASSERT_EQ(Draw_JBKL(r, path.c_str()), 1);
  const suite_test::DxfAudit a = suite_test::AuditDxf(path);
  if (!a.skipped) {
    EXPECT_TRUE(a.Clean()) << a.output;
  }
  Drawing two(path);
  const std::vector<Seg> legs = Lines(two.d, 2);
  EXPECT_EQ(legs.size(), static_cast<size_t>(2 * r.m_nGK)) << "two legs a stage";
  EXPECT_EQ(two.Texts("39.8").size(), static_cast<size_t>(r.m_nGK));
  for (int n = 1; n <= r.m_nGK; ++n) {
    const float e = std::min(w.GetGongKuangDigDepth(n), H);
    const auto lower = std::find_if(legs.begin(), legs.end(), [&](const Seg& g) {
      return std::fabs(g.x2 - g.x1 - 0.3f * e * s) < 0.1f && std::fabs(g.y2 - g.y1 - 0.25f * e * s) < 0.1f;
    });
    ASSERT_TRUE(lower != legs.end()) << "stage " << n << " lower leg";
    const auto upper = std::find_if(legs.begin(), legs.end(), [&](const Seg& g) {
      return std::fabs(g.x1 - lower->x2) < 0.1f && std::fabs(g.y1 - lower->y2) < 0.1f && std::fabs(g.x2 - g.x1) < 0.1f &&
             std::fabs(g.y2 - g.y1 - 0.75f * e * s) < 0.1f;
    });
    ASSERT_TRUE(upper != legs.end()) << "stage " << n << " upper leg, standing on the lower";
    // The label offset is a hundredth of the sketch size in drawing units, whatever the depth.
    const float u = w.m_fDrawScale / 100;
    bool labelled = false;
    for (DxfEntity* t = two.d.m_pHead; t; t = t->m_pNext)
      if (t->m_nType == DXF_TEXT) {
        const auto* x = static_cast<DxfText*>(t);
        labelled |= x->m_strText == "39.8" && std::fabs(x->m_fX - upper->x1 - u) < 0.1f && std::fabs(x->m_fY - upper->y1 + u) < 0.1f;
      }
    EXPECT_TRUE(labelled) << "stage " << n << " angle beside the upper leg's foot";
  }

  w.m_nMethod = 0;
  const std::string one = dir + "one_line.DXF";
  ASSERT_EQ(Draw_JBKL(r, one.c_str()), 1);
  Drawing single(one);
  EXPECT_EQ(Lines(single.d, 2).size(), static_cast<size_t>(r.m_nGK)) << "one line a stage";
}

namespace {
std::vector<DxfPolyline*> Plines(CBase_SGT& d) {
  std::vector<DxfPolyline*> out;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_POLYLINE) out.push_back(static_cast<DxfPolyline*>(e));
  return out;
}
bool Near(const Seg& s, float x1, float y1, float x2, float y2) {
  return std::fabs(s.x1 - x1) < 0.5f && std::fabs(s.y1 - y1) < 0.5f && std::fabs(s.x2 - x2) < 0.5f && std::fabs(s.y2 - y2) < 0.5f;
}
// Writes the canvas, has ezdxf audit it and reads it back.
void AuditAndReload(CBase_SGT& d, const std::string& path, CBase_SGT& back) {
  ASSERT_EQ(d.Write_MemDxf_To_File(path.c_str()), 1);
  const suite_test::DxfAudit a = suite_test::AuditDxf(path);
  if (!a.skipped) {
    EXPECT_TRUE(a.Clean()) << path << "\n" << a.output;
  }
  ASSERT_EQ(back.Read_FileDxf_To_Mem(path.c_str()), 1);
}
}  // namespace

// The layer of fixed thickness: each face segment moved into the pit by 0.1 / sin α (a
// berm unmoved, a segment of no length not drawn), then up to 0.1 above the crest and
// back over the ground.
TEST(CompositeDrawings, TheFixedFaceLayerFollowsTheSlopeAndReturnsOverTheCrest) {
  suite_test::TempDir tmp("nalc_fuhe_face");
  std::filesystem::create_directories(tmp.Folder());
  CFuHeTDQData w = nalc_test::EightMetreCut();
  w.m_nPoXianNum = 4;
  w.m_PoXian[0].m_fDx = 0, w.m_PoXian[0].m_fDy = 4;
  w.m_PoXian[1].m_fDx = 0, w.m_PoXian[1].m_fDy = 0;
  w.m_PoXian[2].m_fDx = 1.5f, w.m_PoXian[2].m_fDy = 0;
  w.m_PoXian[3].m_fDx = 2, w.m_PoXian[3].m_fDy = 4;
  w.UpdateInvariants();
  w.m_fScale = 250;  // drawing units a metre, as the wall's sketch leaves it
  ASSERT_FLOAT_EQ(w.m_PoXian[3].m_fDy, 4);
  EXPECT_EQ(Draw_MianCeng(nullptr, w), 0);

  CBase_SGT d;
  d.New_MemDxf();
  d.Write_Tables();
  d.SetCurColor(3);
  ASSERT_EQ(Draw_MianCeng(&d, w), 1);
  EXPECT_EQ(std::string(d.GetCurColorText().GetString()), "3") << "the pen is given back";
  CBase_SGT back;
  AuditAndReload(d, tmp.File("face.DXF"), back);
  const std::vector<Seg> got = Lines(back, 3);
  const float lean = 0.1f * std::sqrt(20.0f) / 4;  // 0.1 / sin α of the 2 : 4 segment, m
  const Seg want[] = {{-0.1f, 0, -0.1f, 4},
                      {0, 4, 1.5f, 4},
                      {1.5f - lean, 4, 3.5f - lean, 8},
                      {3.5f - lean, 8, 3.4f, 8.1f},
                      {3.4f, 8.1f, 4, 8.1f},
                      {4, 8.1f, 4, 8}};
  const float s = w.m_fScale;
  ASSERT_EQ(got.size(), std::size(want));
  for (size_t i = 0; i < got.size(); ++i)
    EXPECT_TRUE(Near(got[i], s * want[i].x1, s * want[i].y1, s * want[i].x2, s * want[i].y2))
        << i << ": " << got[i].x1 << "," << got[i].y1 << " → " << got[i].x2 << "," << got[i].y2;
}

TEST(CompositeDrawings, ARectangleOfFourLinesDrawnLeftAndDownFromItsCorner) {
  EXPECT_EQ(Draw_Rect(nullptr, 0, 0, 1, 1, 1), 0);
  CBase_SGT d;
  d.SetCurColor(5);
  ASSERT_EQ(Draw_Rect(&d, 100, 50, 40, 20, 1), 1);
  const std::vector<Seg> got = Lines(d, 5);
  ASSERT_EQ(got.size(), 4u);
  EXPECT_TRUE(Near(got[0], 100, 50, 60, 50));
  EXPECT_TRUE(Near(got[1], 60, 50, 60, 30));
  EXPECT_TRUE(Near(got[2], 60, 30, 100, 30));
  EXPECT_TRUE(Near(got[3], 100, 30, 100, 50));
  CBase_SGT wide;
  Draw_Rect(&wide, 100, 50, 40, 20, 5);
  const std::vector<DxfPolyline*> p = Plines(wide);
  ASSERT_EQ(p.size(), 4u) << "a wide pen draws polylines";
  EXPECT_FLOAT_EQ(p[0]->m_aVertex[0].startWidth, 5);
}

// n = |P1P2| / (dash + gap) / 2 dashes (at least two) of g − 1 steps, g = (dash + gap) / gap
// rounded, a step being |P1P2| / (n g − 1); the last dash ends on P2.
TEST(CompositeDrawings, ADashedLineIsCutIntoDashesEndingOnItsEnd) {
  struct Case {
    float x2, y2, dash, gap;
    size_t dashes;
    int vertices;
  } const cases[] = {
      {1000, 0, 15, 10, 20, 3},  // 20 periods of 3 steps
      {0, 10, 15, 10, 2, 3},     // shorter than two periods: still two dashes
      {300, 400, 30, 10, 6, 4},  // 500 long: 6 periods, g = 4.5 taken down to 4
      {100, 0, 15, 0, 1, 2},     // no gap: one solid line
  };
  for (const Case& c : cases) {
    CBase_SGT d;
    EXPECT_EQ(dxf_dash_pline(&d, 0, 0, c.x2, c.y2, c.dash, c.gap, 0.1f), 0);
    const std::vector<DxfPolyline*> p = Plines(d);
    ASSERT_EQ(p.size(), c.dashes) << c.x2 << "," << c.y2;
    const DxfVertex& first = p.front()->m_aVertex.front();
    const DxfVertex& last = p.back()->m_aVertex.back();
    EXPECT_NEAR(first.x, 0, 1e-3);
    EXPECT_NEAR(first.y, 0, 1e-3);
    EXPECT_NEAR(last.x, c.x2, 1e-2) << "the last dash ends on P2";
    EXPECT_NEAR(last.y, c.y2, 1e-2);
    EXPECT_EQ(static_cast<int>(p.front()->m_aVertex.size()), c.vertices);
    EXPECT_FLOAT_EQ(first.startWidth, 0.1f);
    if (c.gap > 0) {
      // One step of gap between a dash and the next.
      const float n = static_cast<float>(c.dashes), g = static_cast<float>(c.vertices);
      const float step = std::hypot(c.x2, c.y2) / (n * g - 1);
      const DxfVertex& end0 = p[0]->m_aVertex.back();
      const DxfVertex& start1 = p[1]->m_aVertex.front();
      EXPECT_NEAR(std::hypot(start1.x - end0.x, start1.y - end0.y), step, 1e-3);
    }
  }
  EXPECT_EQ(dxf_dash_pline(nullptr, 0, 0, 1, 1, 1, 1, 1), 0);
}

// The empty diagram frame at (x, y): 0.6 H wide and H high at the wall's drawing scale,
// three dashed lines each way at its quarters, the captions above and beside it in the
// TrueType style at their own fixed offsets.
TEST(CompositeDrawings, TheEarthPressureFrameHasItsQuartersAndCaptions) {
  suite_test::TempDir tmp("nalc_fuhe_frame");
  std::filesystem::create_directories(tmp.Folder());
  CFuHeTDQData w = nalc_test::EightMetreCut();
  w.m_fScale = 250;  // drawing units a metre, as the wall's sketch leaves it
  EXPECT_EQ(Draw_TuYaLi_Base(nullptr, w, 0, 0), 0);
  CBase_SGT d;
  d.New_MemDxf();
  d.Write_Tables();
  ASSERT_EQ(Draw_TuYaLi_Base(&d, w, 1000, 2000), 1);
  CBase_SGT back;
  AuditAndReload(d, tmp.File("frame.DXF"), back);
  const float W = 0.6f * 8 * 250, V = 8 * 250;
  const std::vector<Seg> frame = Lines(back, 7);
  ASSERT_EQ(frame.size(), 4u);
  EXPECT_TRUE(Near(frame[0], 1000 + W, 2000 + V, 1000, 2000 + V));
  EXPECT_TRUE(Near(frame[2], 1000, 2000, 1000 + W, 2000));
  // Dashes of 15 and gaps of 10 drawing units: 40 on each vertical of 2000, 24 on each
  // horizontal of 1200.
  const std::vector<DxfPolyline*> dashes = Plines(back);
  EXPECT_EQ(dashes.size(), 3u * 40 + 3u * 24);
  std::set<int> xs, ys;
  for (const DxfPolyline* p : dashes) {
    const DxfVertex &a = p->m_aVertex.front(), &b = p->m_aVertex.back();
    if (std::fabs(a.x - b.x) < 0.01f) xs.insert(static_cast<int>(std::lround(a.x)));
    if (std::fabs(a.y - b.y) < 0.01f) ys.insert(static_cast<int>(std::lround(a.y)));
  }
  EXPECT_EQ(xs, (std::set<int>{1300, 1600, 1900}));
  EXPECT_EQ(ys, (std::set<int>{2500, 3000, 3500}));
  const DxfText* title = back.FindText("土压力分布(kPa)");
  ASSERT_NE(title, nullptr);
  EXPECT_FLOAT_EQ(title->m_fX, 1000);
  EXPECT_FLOAT_EQ(title->m_fY, 2000 + V + 10);
  EXPECT_FLOAT_EQ(title->m_fHeight, 50);
  EXPECT_EQ(std::string(title->m_strStyle.GetString()), "HZ") << "Chinese text in the style with the Chinese big font";
  const DxfText* axis = back.FindText("高度(m)");
  ASSERT_NE(axis, nullptr);
  EXPECT_FLOAT_EQ(axis->m_fX, 990);
  EXPECT_FLOAT_EQ(axis->m_fY, 2000 + 1.5f * V / 4);
  EXPECT_FLOAT_EQ(axis->m_fAngle, 90);
  const DxfStyle* style = back.FindStyle("HZ1");
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(std::string(style->font.GetString()), "宋体");
  EXPECT_FLOAT_EQ(style->widthFactor, 0.75f);
}

// The pull-out picture labels each nail with its record: under factors whose product passes
// 1.4, a design's nail must give the factored tension, not 1.4 times the standard one.
TEST(CompositeDrawings, ThePullOutPictureLabelsEachNailWithItsRecord) {
  CFuHeTDQData w = CompositeWall();
  w.m_bSheJi = 1;
  w.m_fGama0 = 1.1f, w.m_fLoadFactor = 1.35f;
  CFuHeTDQResult r;
  CFuHeTDQ_JiSuan run(&w, nullptr, &r);
  ASSERT_EQ(run.JiSuan(), 1);
  CBase_SGT d;
  Draw_JBKL(d, r);
  const std::vector<std::string> labels = nalc_test::TextsFrom(d, "L = ");
  int nails = 0, anchors = 0;
  for (int n = 1; n <= r.m_nGK; ++n) {
    const CFuHeGongKuangRes& g = r.m_GongKuang[n - 1];
    anchors += g.anchorNum;
    for (int i = 0; i < g.nailNum; ++i, ++nails) {
      const CFuHeJBKLRes& x = g.nails[i];
      ASSERT_GT(x.Tjk, 0) << n << "/" << i;
      EXPECT_NEAR(x.R, 1.1f * 1.35f * x.Tjk, 1e-3f * x.R) << n << "/" << i;
      char tail[32];
      std::snprintf(tail, sizeof tail, " R = %.1fkN", x.R);
      EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const std::string& s) {
        return s.size() >= std::strlen(tail) && s.compare(s.size() - std::strlen(tail), std::string::npos, tail) == 0;
      })) << "stage " << n << " nail " << i + 1 << tail;
    }
  }
  EXPECT_GE(nails, 5);
  EXPECT_GE(anchors, 1);
  EXPECT_EQ(static_cast<int>(labels.size()), nails + anchors) << "one label a nail, and the anchor in the stages it stands in";
}

// A stage's stability picture draws the circle its record holds.
TEST(CompositeDrawings, TheStagePictureDrawsTheCircleOfItsRecord) {
  CFuHeTDQData w = CompositeWall();
  w.m_bSheJi = 0;
  CFuHeTDQResult r;
  CFuHeTDQ_JiSuan run(&w, nullptr, &r);
  ASSERT_EQ(run.JiSuan(), 1);
  const int n = r.m_nGKStab;
  CFuHeZTWDRes& z = r.m_GongKuang[n - 1].stab;
  z.cx = -1.25f, z.cy = 11.5f, z.r = 13.75f;
  CBase_SGT d;
  DrawFuHeStabilityStage(d, r, n);
  const float k = w.m_fScale;
  bool found = false;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_ARC) {
      const auto* a = static_cast<DxfArc*>(e);
      found = found || (std::fabs(a->m_fR - k * 13.75f) < 0.01f * k && std::fabs(a->m_fCX - k * -1.25f) < 0.01f * k &&
                        std::fabs(a->m_fCY - k * 11.5f) < 0.01f * k);
    }
  EXPECT_TRUE(found);
}
