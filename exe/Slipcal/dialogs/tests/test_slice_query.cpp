// The slices of a surface found, looked at before the results are written: the
// slice report and its numbers, the table of all slices, the dialog's picking,
// and the calculation window that shows it with the graphic display.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "calc/tests/calc_fixture.h"
#include "calc/tests/observed_run.h"
#include "dialogs/SliceQuery.h"
#include "dialogs/SlopeDrawing.h"
#include "dialogs/SlopeCalcDlg.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"
#include "slopemodel/SlipcalDengHou.h"
#include "slopemodel/SlipcalSketch.h"
#include "suite/book_text.h"
#include "suite/test_support.h"

namespace {

using slipcal::CHuaMianDuan;
using slipcal::Slice;
using suite_test::ReadFile;
using suite_test::TempDir;
namespace fs = std::filesystem;

std::string S(const CString& s) { return s.GetString(); }

// A slice record on a straight base, its arms about the origin.
CHuaMianDuan MakeSlice(float x1, float x2, float y1, float y2, float top) {
  Slice s;
  s.x1 = x1, s.x2 = x2, s.y1 = y1, s.y2 = y2, s.yt1 = s.yt2 = top;
  s.W = s.Ws = 100, s.N = 80, s.T = 30, s.El = 10, s.Er = 12, s.c = 10, s.fai = float(20 / 57.29577951308232);
  return slipcal::ToHuaMianDuan(s);
}

// The same slices on the query's circle, their arms about its centre as the
// circle engine's records hold them.
void OnTheCircle(SliceQuerySet& q) {
  for (CHuaMianDuan& s : q.slices) {
    s.m_nBaseKind = 1, s.m_fRadius = q.r, s.m_fXc = q.cx, s.m_fYc = q.cy;
    s.m_fW_BiLi = s.m_fPy_BiLi = s.m_fQv_BiLi = s.m_fSy_BiLi = 0.5f * (s.m_fBaseX1 + s.m_fBaseX2) - q.cx;
    s.m_fN_BiLi = 0, s.m_fT_BiLi = q.r;
  }
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(SliceReport, BaseLengthRunsAlongTheArcAndAWideCornerTakesTheRightAngle) {
  struct Case {
    int mode;
    float x1, x2, y1, y2, expected;
  } cases[] = {{1, -2, 2, -9.798f, -9.798f, float(10 * 2 * std::asin(0.2))},
               {1, 5, 12, -8.66f, -5, float(10 * (M_PI / 2 - std::asin(0.5)))},
               {0, 0, 3, 0, 4, 5}};
  for (const Case& c : cases) {
    SliceQuerySet q;
    q.mode = c.mode, q.cx = 0, q.cy = 0, q.r = 10;
    q.slices = {MakeSlice(c.x1, c.x2, c.y1, c.y2, 0)};
    if (c.mode == 1) OnTheCircle(q);
    EXPECT_NEAR(SliceBaseLength(q, 0), c.expected, 1e-3) << c.x1 << ".." << c.x2;
  }
}

TEST(SliceReport, TheChosenSliceWithTheDecimalsAndOnlyTheLoadsItCarries) {
  SliceQuerySet q;
  q.mode = 1, q.F = 1.41666f, q.cx = 5, q.cy = 25, q.r = 25.495f;
  q.slices = {MakeSlice(2, 4, -0.2f, -0.5f, 1), MakeSlice(4, 6, -0.5f, -0.6f, 2)};
  OnTheCircle(q);
  const std::string r3 = SliceReport(q, 1, 3);
  EXPECT_EQ(r3.rfind("滑动安全系数: \t1.417\n", 0), 0u);
  EXPECT_TRUE(Has(r3, " 土条总数: \t2\n"));
  EXPECT_TRUE(Has(r3, " 圆心半径(m): \t(5.000,25.000) R = 25.495\n"));
  EXPECT_TRUE(Has(r3, " 第2个土条: \n"));
  EXPECT_TRUE(Has(r3, " 左上点坐标(m): \t(4.000, 2.000)\n"));
  EXPECT_TRUE(Has(r3, " 土条面积: \t5.100m2\n")) << "2 m wide, 2.5 and 2.6 m high";
  EXPECT_TRUE(Has(r3, " 土条底部: \tC = 10.000kPa, φ = 20.000度\n"));
  EXPECT_TRUE(Has(r3, " 土条自重: \tW = (100.000kN, 0.000m)\n")) << "the slice's middle lies under the centre";
  EXPECT_TRUE(Has(r3, "切向力 = (30.000kN, 25.495m)")) << "the shear on an arc acts at the radius";
  EXPECT_TRUE(Has(r3, " \x01" "02[受力信息]~\n"));
  for (const char* load : {"顶部超载", "地震力", "静水压力", "孔隙水压力", "筋 带 力", "条间力假设"})
    EXPECT_FALSE(Has(r3, load)) << load;
  const std::string r0 = SliceReport(q, 1, 0);
  EXPECT_EQ(r0.rfind("滑动安全系数: \t1\n", 0), 0u);
  EXPECT_TRUE(Has(r0, "R = 25\n"));

  CHuaMianDuan& s = q.slices[0];
  s.m_fU = 12, s.m_fQ = 3, s.m_fQ_BiLi = 24.5f, s.m_fPx = 4, s.m_fPx_BiLi = 24, s.m_fJ = 6;
  s.m_fTi = 1.5f, s.m_fQv = -2, s.m_fSx = 5, s.m_fSx_BiLi = 24.8f, s.m_fSy = 7;
  const std::string loaded = SliceReport(q, 0, 1);
  EXPECT_TRUE(Has(loaded, " 筋 带 力: \t大小 = 6.0kN\n")) << loaded;
  EXPECT_TRUE(Has(loaded, " 孔隙水压力: \t大小 = 12.0kN\n"));
  // Each load with the arm its record holds, signed as it stands.
  EXPECT_TRUE(Has(loaded, " 水平地震力: \t大小 = 3.0kN, \n           \t力臂 = 24.5m\n"));
  EXPECT_TRUE(Has(loaded, " 顶部超载: \t大小 = 4.0kN, 作用角度 = 0.0度, \n           \t力臂 = 24.0m\n")) << loaded;
  EXPECT_TRUE(Has(loaded, " 顶部超载水平分力: \t大小 = 4.0kN, 力臂 = 24.0m\n"));
  EXPECT_TRUE(Has(loaded, " 竖向地震力: \t大小 = -2.0kN\n"));
  EXPECT_TRUE(Has(loaded, " 超载在滑弧切线方向上的水平地震力: \t大小 = 1.5kN\n "));
  EXPECT_TRUE(Has(loaded, " 水平静水压力: \t大小 = 5.0kN, \n           \t力臂 = 24.8m\n"));
  EXPECT_TRUE(Has(loaded, " 竖向静水压力: \t大小 = 7.0kN, \n           \t力臂 = -2.0m\n"));
  // A load straight down points at 270 degrees.
  s.m_fPx = 0, s.m_fPy = 5;
  EXPECT_TRUE(Has(SliceReport(q, 0, 1), " 顶部超载: \t大小 = 5.0kN, 作用角度 = 270.0度, \n           \t力臂 = 2.0m\n"));
  // No slice chosen: the surface alone.
  const std::string none = SliceReport(q, 7, 3);
  EXPECT_TRUE(Has(none, "土条信息"));
  EXPECT_FALSE(Has(none, "第"));
}

TEST(SliceReport, ADrawdownReportsAndTablesTheWeightBeforeAndAfter) {
  TempDir dir{"slipcal_drawdown"};
  SliceQuerySet q;
  q.mode = 1, q.F = 1.2f, q.cx = 5, q.cy = 25, q.r = 25.495f;
  q.slices = {MakeSlice(2, 4, -0.2f, -0.5f, 1)};
  OnTheCircle(q);
  q.slices[0].m_fW_Before = 140;  // heavier with the water still standing
  // Columns of the table's header row: the cell bounds between its row start and the next.
  auto headerColumns = [](const std::string& rtf) {
    const size_t a = rtf.find("\\trowd"), b = rtf.find("\\trowd", a + 1);
    int n = 0;
    for (size_t i = rtf.find("\\cellx", a); i < b; i = rtf.find("\\cellx", i + 1)) ++n;
    return n;
  };
  struct Case {
    int drawdown;
    std::vector<std::string> report, legend;
    int columns;
  } cases[] = {
      {0, {" 土条自重: \tW = (100.000kN, -2.000m)\n"}, {" W  ——土条重(kN)"}, 20},
      {1,
       {" 土条自重: \tW  = (140.000kN, -2.000m)\n           \tW' = (100.000kN, -2.000m)\n"},
       {" W  ——库水位降落前土条重(kN)", " W' ——库水位降落后土条重(kN)"},
       21},
  };
  for (const Case& c : cases) {
    q.drawdown = c.drawdown;
    const std::string r = SliceReport(q, 0, 3);
    for (const std::string& want : c.report) EXPECT_TRUE(Has(r, want)) << c.drawdown << ": " << r;
    const std::string path = dir.File("table" + std::to_string(c.drawdown) + ".rtf");
    ASSERT_TRUE(SaveSliceTable(q, 3, path.c_str()));
    const std::string rtf = ReadFile(path), text = suite_test::RtfBookText(rtf);
    for (const std::string& want : c.legend) EXPECT_TRUE(Has(text, want)) << c.drawdown << ": " << want;
    EXPECT_EQ(Has(text, "土条重(kN)") && !Has(text, "降落"), !c.drawdown);
    EXPECT_EQ(headerColumns(rtf), c.columns) << c.drawdown;
    // The weights in their columns: before, then after.
    EXPECT_EQ(Has(text, "140.00100.00"), bool(c.drawdown)) << text;
    // The head in the report's size 18, the table a size smaller.
    const size_t table = rtf.find("\\trowd");
    const std::string head = rtf.substr(0, table), rows = rtf.substr(table);
    EXPECT_TRUE(Has(head, "\\fs18") && Has(head, "\\cf1") && !Has(head, "\\fs21")) << head;
    EXPECT_TRUE(Has(rows, "\\intbl\\f0\\fs16 ") && !Has(rows, "\\fs21")) << rows.substr(0, 400);
  }
}

// The weight reported and tabled is the soil's alone, not the vertical load the
// balance takes (soil, surcharge and outside water); the vertical surcharge
// leaves out the water standing on the top, which has its own line and keeps
// the model's value under total stress too: a polyline's slice and one on an
// arc, as their records are made from the engine's slices.
TEST(SliceReport, TheWeightIsTheSoilsAndTheSurchargeLeavesOutTheWater) {
  TempDir dir{"slipcal_weight"};
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    SliceQuerySet q;
    q.mode = mode, q.F = 1.2f, q.cx = 5, q.cy = 25, q.r = 25.495f;
    Slice s;
    s.x1 = 2, s.x2 = 4, s.y1 = -0.2f, s.y2 = -0.5f, s.yt1 = s.yt2 = 1;
    s.N = 80, s.T = 30, s.c = 10;
    if (mode == 1) s.xc = q.cx, s.yc = q.cy, s.r = q.r;
    // 18 kN of surcharge and 12 kN of outside water on the top, under total
    // stress (the balance's share of that water 0).
    s.Ws = 100, s.W = 130, s.Vy = 30, s.Sy = 12, s.Pwy = 0;
    q.slices = {slipcal::ToHuaMianDuan(s, q.cx, q.cy)};
    const std::string r = SliceReport(q, 0, 3);
    EXPECT_TRUE(Has(r, " 土条自重: \tW = (100.000kN, -2.000m)\n")) << r;
    EXPECT_TRUE(Has(r, " 顶部超载竖向分力: \t大小 = 18.000kN")) << r;
    EXPECT_TRUE(Has(r, " 竖向静水压力: \t大小 = 12.000kN")) << r;
    const std::string path = dir.File("weight" + std::to_string(mode) + ".rtf");
    ASSERT_TRUE(SaveSliceTable(q, 3, path.c_str()));
    const std::string text = suite_test::RtfBookText(ReadFile(path));
    EXPECT_TRUE(Has(text, "100.0080.00")) << text;          // W, then N
    EXPECT_TRUE(Has(text, "0.0018.000.0012.00")) << text;   // Px, Py, Sx, Sy
  }
}

TEST(SliceReport, AnAnchorDesignReportsTheFactorsAndTheDesignedAnchors) {
  struct Case {
    int mode;
    const char* head;
  } cases[] = {{1, "\n 设计前安全系数: \t1.050\n 交 互 安全系数: \t1.300\n 设计后安全系数: \t1.320\n"},
               {0, "\n设计前安全系数: \t1.050\n交 互 安全系数: \t1.300\n设计后安全系数: \t1.320\n"}};
  for (const Case& c : cases) {
    SliceQuerySet q;
    q.mode = c.mode, q.F = 1.32f, q.cx = 5, q.cy = 25, q.r = 25;
    q.slices = {MakeSlice(2, 4, -0.2f, -0.5f, 1)};
    q.anchorDesign = 1, q.kBefore = 1.05f, q.kTarget = 1.3f, q.kAfter = 1.32f;
    q.anchors = {{9.5f, 4}, {12, 6.25f}};
    const std::string r = SliceReport(q, 0, 3);
    EXPECT_EQ(r.rfind(c.head, 0), 0u) << c.mode << ": " << r;
    EXPECT_TRUE(Has(r, "\n********************锚杆设计结果***************\n 锚杆总数: \t2\n"
                       " 锚杆1总长(m): \t9.500    锚固长度(m): \t4.000\n"
                       " 锚杆2总长(m): \t12.000    锚固长度(m): \t6.250\n"))
        << r;
    EXPECT_FALSE(Has(r, "滑动安全系数")) << "a design states its factors before and after instead";
  }
}

// f(x) is the surface's own, on the item's interslice setting: the half sine
// over the surface's ends, or 1.
TEST(SliceReport, PolylineByMorgensternPriceStatesItsInterSliceAssumption) {
  CSlipcalData_FuZa d;
  d.m_DieDai.m_nTiaoJianLi = 2;  // the half-sine
  SliceQuerySet q;
  q.mode = 0, q.F = 1.2f, q.lambda = 0.25f, q.cx = 5, q.cy = 12, q.interslice = 1;
  q.slices = {MakeSlice(0, 5, 0, -2, 3), MakeSlice(5, 10, -2, 0, 3)};
  q.polyline.SetProfile(d);
  // The function runs over the polyline's own first and last points, which
  // need not be the slices' ends.
  struct Case {
    std::vector<float> xs;
    const char *left, *right;
  } cases[] = {{{0, 5, 10}, " 左侧: \ttanβ = λ * f(x) = 0.250 * 0.000 = 0.000\n", " 右侧: \ttanβ = λ * f(x) = 0.250 * 1.000 = 0.250\n"},
               {{-2, 5, 12}, " 左侧: \ttanβ = λ * f(x) = 0.250 * 0.434 = 0.108\n", " 右侧: \ttanβ = λ * f(x) = 0.250 * 1.000 = 0.250\n"}};
  for (const Case& c : cases) {
    q.polyline.xs = c.xs, q.polyline.ys = {0, -2, 0};
    const std::string r = SliceReport(q, 0, 3);
    EXPECT_TRUE(Has(r, "\n待定常数λ: \t0.250\n"));
    EXPECT_TRUE(Has(r, " 力矩中心(m): \t(5.000, 12.000)\n"));
    EXPECT_TRUE(Has(r, c.left)) << r;
    EXPECT_TRUE(Has(r, c.right)) << r;
  }
  d.m_DieDai.m_nTiaoJianLi = 0;
  EXPECT_TRUE(Has(SliceReport(q, 0, 3), " 左侧: \ttanβ = λ * f(x) = 0.250 * 1.000 = 0.250\n")) << "f(x) = 1";
  q.interslice = 0;
  EXPECT_FALSE(Has(SliceReport(q, 0, 3), "tanβ"));
}

// The surface a set shows is kept past the run that found it: its own services
// (the breaks, the slices, the reinforcement) ask the set's engine, on the item
// as it now stands, for as long as any copy of the set lives.
TEST(SliceQuerySet, AQueriedPolylineAsksTheSetsEngineAfterItsRun) {
  // The 10 m face rising 5 m, a level water line 1.5 m up.
  CSlipcalData_FuZa d = slipcal_calc_test::HomogeneousComplex(10, 5, 19, 10, 20);
  d.m_bKaoLvShui = 1, d.m_nGuiFan = 0, d.m_nShuiXianSel = 0, d.m_nShuiXianShu = 1;
  d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = 1.5f;
  d.m_ShuiXian[0].m_fDx = 400, d.m_ShuiXian[0].m_fDy = 0;
  d.m_nMuBiao = 0, d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0, d.m_nZheXianFangFa = 2;
  d.m_ZheXianSouSuo.m_bJuBuSouSuo = 0;
  d.m_fHuaMianX0 = -2, d.m_fHuaMianY0 = 0, d.m_nHuaMianXianShu = 2;
  d.m_HuaMianXian[0].m_fDx = 6, d.m_HuaMianXian[0].m_fDy = -1;
  d.m_HuaMianXian[1].m_fDx = 8, d.m_HuaMianXian[1].m_fDy = 6;
  slipcal::CalcOutcome out;
  d.m_bPrepared = 0;
  d.Prepare();
  FILE* book = std::tmpfile();
  ASSERT_NE(book, nullptr);
  const int code = slipcal::RunObserved(&d, book, nullptr, nullptr, &out);
  std::fclose(book);
  ASSERT_EQ(code, 1) << out.message;
  ASSERT_EQ(out.polyline.Engine(), nullptr) << "the run's engine is gone with the run";
  SliceQuerySet q;
  ASSERT_EQ(BuildSliceQuery(d, out.F, out.circle, out.polyline, &q), 1);
  SliceQuerySet kept = q;
  q = SliceQuerySet();
  ASSERT_TRUE(kept.engine);
  EXPECT_EQ(kept.polyline.Engine(), kept.engine.get());

  slipcal::CHuaMian_ZheXian own = slipcal_calc_test::OnItem(d, *kept.engine);
  own.SetPoints(out.polyline.xs, out.polyline.ys);
  std::vector<float> breaks, expected;
  EXPECT_EQ(kept.polyline.GetBreaks(breaks), 1);
  own.GetBreaks(expected);
  EXPECT_GT(expected.size(), out.polyline.xs.size()) << "the soil and the water cut the surface too";
  EXPECT_EQ(breaks, expected);
  std::vector<CHuaMianDuan> slices;
  EXPECT_EQ(kept.polyline.BuildSlices(slices), 1);
  ASSERT_EQ(slices.size(), kept.slices.size());
  for (size_t i = 0; i < slices.size(); ++i) {
    EXPECT_FLOAT_EQ(slices[i].m_fBaseX1, kept.slices[i].m_fBaseX1) << i;
    EXPECT_FLOAT_EQ(slices[i].m_fW, kept.slices[i].m_fW) << i;
  }
}

// A circle's query handed the engine of its book shows that engine as the
// book left it: its records with the forces put on at the book's factor, the
// factor a design reached rather than the circle's own, and it leaves the
// engine to its owner. Without an engine the circle is weighed again on one of
// the set's own, at the factor that gives.
TEST(SliceQuerySet, ACirclesBookEngineIsShownAsTheBookLeftIt) {
  CSlipcalData_FuZa d = slipcal_calc_test::HomogeneousComplex(20, 10, 20, 10, 20);
  d.m_nMuBiao = 2, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2, d.m_nYuanHuFangFa = 1;
  d.m_fSheJiQianK = 1.1f, d.m_fKo = 1.6f;
  const slipcal::YuanHuJiLu circle{5, 25, std::sqrt(650.0f), 0};
  slipcal::EnginePtr book = slipcal::MakeEngine(&d);
  FILE* rows = std::tmpfile();
  ASSERT_NE(rows, nullptr);
  book->m_fpOut = rows;
  const float K = book->Get_K(circle.x, circle.y, circle.r);
  book->m_fpOut = nullptr;
  std::fclose(rows);
  ASSERT_TRUE(slipcal::IsResult(K));
  const float F = K + 0.3f;  // the factor the design reached
  book->Cal_TiaoJianLi(F);
  const std::vector<CHuaMianDuan> booked = book->m_vecTuTiao;
  ASSERT_GT(booked.size(), 10u);
  const slipcal::CHuaMian_ZheXian none;
  {
    SliceQuerySet q;
    ASSERT_EQ(BuildSliceQuery(d, F, circle, none, &q, book.get()), 1);
    EXPECT_EQ(q.engine.get(), book.get());
    EXPECT_EQ(q.F, F);
    EXPECT_EQ(q.kAfter, F);
    ASSERT_EQ(q.slices.size(), booked.size());
    for (size_t i = 0; i < booked.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(q.slices[i].m_fBaseX1, booked[i].m_fBaseX1);
      EXPECT_EQ(q.slices[i].m_fN, booked[i].m_fN);
      EXPECT_EQ(q.slices[i].m_fT, booked[i].m_fT);
      EXPECT_EQ(q.slices[i].m_fE2, booked[i].m_fE2);
    }
    CString after;
    after.Format(" 设计后安全系数: \t%.3f\n", double(F));
    EXPECT_NE(SliceReport(q, 0, 3).find(after.GetString()), std::string::npos);
    SliceQuerySet copy = q;
  }
  // The sets are gone; the book's engine is still its owner's.
  EXPECT_EQ(book->m_vecTuTiao.size(), booked.size());
  EXPECT_EQ(book->m_pData, &d);

  SliceQuerySet own;
  ASSERT_EQ(BuildSliceQuery(d, F, circle, none, &own), 1);
  EXPECT_NE(own.engine.get(), book.get());
  ASSERT_EQ(own.slices.size(), booked.size());
  const size_t mid = booked.size() / 2;
  EXPECT_GT(std::fabs(own.slices[mid].m_fT - booked[mid].m_fT), 0.01f) << "its own weighing stands at its own factor";
}

// The query of a run's polyline shows the surface as the run left it: each
// slice with the forces the run's solution left in it, at the run's factor;
// and looking at it leaves the run's outcome as it was.
TEST(SliceQuerySet, APolylinesQueryShowsTheRunsSolutionAndLeavesTheOutcome) {
  for (int moves : {0, 1}) {
    SCOPED_TRACE(moves ? "the local moves from the given surface" : "the given surface");
    CSlipcalData_FuZa d = slipcal_calc_test::HomogeneousComplex(10, 5, 19, 10, 20);
    d.m_bKaoLvShui = 1, d.m_nGuiFan = 0, d.m_nShuiXianSel = 0, d.m_nShuiXianShu = 1;
    d.m_fShuiXianX0 = -100, d.m_fShuiXianY0 = 1.5f;
    d.m_ShuiXian[0].m_fDx = 400, d.m_ShuiXian[0].m_fDy = 0;
    d.m_nMuBiao = 0, d.m_nHuaMian = 2, d.m_nZheXianMuBiao = 0, d.m_nZheXianFangFa = 0;
    d.m_ZheXianSouSuo.m_bJuBuSouSuo = moves, d.m_ZheXianSouSuo.m_nJuBuDieDai = 3;
    d.m_bZongYingLi = 0;  // by effective stress: the bases carry their pore water
    d.m_fTuTiaoKuan = 0.7f;
    d.m_fHuaMianX0 = -2, d.m_fHuaMianY0 = 0, d.m_nHuaMianXianShu = 2;
    d.m_HuaMianXian[0].m_fDx = 6, d.m_HuaMianXian[0].m_fDy = -1;
    d.m_HuaMianXian[1].m_fDx = 8, d.m_HuaMianXian[1].m_fDy = 6;
    d.m_bPrepared = 0;
    d.Prepare();
    slipcal::CalcOutcome out;
    FILE* book = std::tmpfile();
    ASSERT_NE(book, nullptr);
    const int code = slipcal::RunObserved(&d, book, nullptr, nullptr, &out);
    std::fclose(book);
    ASSERT_EQ(code, 1) << out.message;
    const std::vector<CHuaMianDuan> run = out.polyline.m_TuTiao;
    const float runK = out.polyline.m_fK, runLambda = out.polyline.m_fLamda;
    const std::vector<float> runLambdas = out.polyline.m_arrLamda;
    ASSERT_GT(run.size(), 10u);
    ASSERT_NE(run[3].m_fE2, 0.0f) << "the run left its forces in the slices";

    SliceQuerySet q;
    ASSERT_EQ(BuildSliceQuery(d, out.F, out.circle, out.polyline, &q), 1);
    EXPECT_EQ(q.F, out.F);
    EXPECT_EQ(q.lambda, runLambda);
    EXPECT_EQ(q.lambdas, runLambdas);
    EXPECT_EQ(q.polyline.xs, out.polyline.xs);
    ASSERT_EQ(q.slices.size(), run.size());
    for (size_t i = 0; i < run.size(); ++i) {
      const CHuaMianDuan &a = q.slices[i], &b = run[i];
      EXPECT_EQ(a.m_fBaseX1, b.m_fBaseX1) << i;
      EXPECT_EQ(a.m_fBaseX2, b.m_fBaseX2) << i;
      EXPECT_EQ(a.m_fW, b.m_fW) << i;
      EXPECT_EQ(a.m_fU, b.m_fU) << i;
      EXPECT_EQ(a.m_fN, b.m_fN) << i;
      EXPECT_EQ(a.m_fT, b.m_fT) << i;
      EXPECT_EQ(a.m_fE2, b.m_fE2) << i;
      EXPECT_EQ(a.m_fX2, b.m_fX2) << i;
      // The base shears as the soil's strength over the base, less the pore
      // water's force on it, at the factor shown.
      const float l = a.GetBaseLength();
      EXPECT_NEAR(a.m_fT * q.F, a.m_fC * l + (a.m_fN - a.m_fU) * std::tan(a.m_fFai), 0.002f * std::max(1.0f, a.m_fT * q.F))
          << i;
    }
    ASSERT_GT(std::max_element(run.begin(), run.end(), [](auto& x, auto& y) { return x.m_fU < y.m_fU; })->m_fU, 0.0f)
        << "some base stands in the water";
    // The outcome itself: its slices, factor and lambda as the run left them.
    ASSERT_EQ(out.polyline.m_TuTiao.size(), run.size());
    for (size_t i = 0; i < run.size(); ++i) EXPECT_EQ(out.polyline.m_TuTiao[i].m_fN, run[i].m_fN) << i;
    EXPECT_EQ(out.polyline.m_fK, runK);
    EXPECT_EQ(out.polyline.m_fLamda, runLambda);
    EXPECT_EQ(out.polyline.Engine(), nullptr) << "the outcome is not put on the query's engine";
  }
}

TEST(SliceCurves, TheChartsOfferedFollowTheMethod) {
  struct Case {
    int mode, method;
    std::vector<int> kinds;
  } cases[] = {{1, 0, {0, 1, 2, 3}},          // a circle by the ordinary method: no interslice forces
               {1, 1, {0, 1, 2, 3, 4}},       // by Bishop: normal forces between slices
               {0, 0, {0, 1, 2, 3, 4, 5}},    // a polyline by the general method: shear too
               {0, 2, {0, 1, 2, 3, 4}}};
  for (const Case& c : cases) {
    SliceQuerySet q;
    q.mode = c.mode, q.method = c.method;
    EXPECT_EQ(SliceCurveKinds(q), c.kinds) << c.mode << " " << c.method;
  }
}

TEST(SliceCurves, ChartsAreAsWideAsHighAndNormalForcesStartAtZero) {
  SliceQuerySet q;
  q.mode = 0;
  for (int i = 0; i < 4; ++i) {
    q.slices.push_back(MakeSlice(float(i), float(i + 1), 0, 0, 2));
    q.slices.back().m_fN = 10.0f * float(i + 1);
    q.slices.back().m_fT = float(i) - 2;  // -2 .. 1
  }
  struct Case {
    int kind;
    float ymin, ymax;  // the value axis
    const char* last;  // the last point's label
  } cases[] = {{0, 0, 45, "(4,40.000)"}, {2, -7, 6, "(4,1.000)"}};
  for (const Case& c : cases) {
    CBase_SGT drawing;
    NewSlopeDrawing(drawing);  // as the curves window draws them
    ASSERT_EQ(DrawSliceCurve(q, c.kind, &drawing), 1);
    DxfText* last = drawing.FindText(c.last);
    ASSERT_NE(last, nullptr) << c.kind;
    EXPECT_NEAR(last->m_fX, 4 * (c.ymax - c.ymin) / 4, 1e-3) << "the fourth slice stands at the chart's width";
    const DxfText* title = drawing.FindText(SliceCurveTitle(c.kind));
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->m_fX + drawing.TextWidth(SliceCurveTitle(c.kind), title->m_fHeight) / 2, (c.ymax - c.ymin) / 2,
                1e-3)
        << "the title centred on the chart";
    CString low;
    low.Format("%.0f", c.ymin);
    bool axisStart = false;  // the lowest value label stands on the chart's bottom line
    for (DxfText* t = drawing.FindText(low); t; t = drawing.FindText(low, t)) axisStart |= std::fabs(t->m_fY - c.ymin) < 1e-3;
    EXPECT_TRUE(axisStart) << c.kind;
  }
  std::vector<std::string> told;
  MessageBoxHandler old = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
    told.push_back(S(t));
    return static_cast<int>(IDOK);
  });
  q.slices.resize(1);
  CBase_SGT one;
  one.New_MemDxf();
  EXPECT_EQ(DrawSliceCurve(q, 0, &one), 0);
  EXPECT_EQ(told, std::vector<std::string>{"土条数为1，无法形成相关曲线!"});
  SetMessageBoxHandler(old);
}

// The chart of both balances: the lambda axis as long as the factor axis, the
// factor axis from a tenth below the least end value, the solution labelled at
// the end of its leader; made only for a polyline by the general method.
TEST(SliceCurves, LambdaChartOfBothBalancesWithItsSolution) {
  std::vector<std::string> told;
  MessageBoxHandler old = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
    told.push_back(S(t));
    return static_cast<int>(IDOK);
  });
  SliceQuerySet q;
  q.mode = 0, q.method = 0, q.F = 1.375f, q.lambda = 0.25f;
  q.lambdas = {0, 0.1f, 0.2f, 0.3f};
  q.forceF = {1.32f, 1.35f, 1.38f, 1.41f};
  q.momentF = {1.46f, 1.43f, 1.40f, 1.37f};
  CBase_SGT c;
  c.New_MemDxf();
  ASSERT_EQ(DrawLambdaChart(q, &c), 1);
  // Factors 1.25 .. 1.55 over lambdas 0 .. 0.4: 0.75 drawing units of lambda per unit of factor.
  struct Label {
    const char* text;
    float x, y;
  } labels[] = {{"1.25", -54, 1250}, {"1.55", -54, 1550}, {"0.40", 300, 1228.4f}, {"待定常数", 318, 1250},
                {"安全系数", -36, 1568}, {"1.375", 247.5f, 1435}, {"(0.000,1.320)", 0, 1320}};
  for (const Label& l : labels) {
    DxfText* t = c.FindText(l.text);
    ASSERT_NE(t, nullptr) << l.text;
    EXPECT_NEAR(t->m_fX, l.x, 0.05f) << l.text;
    EXPECT_NEAR(t->m_fY, l.y, 0.05f) << l.text;
  }
  EXPECT_NE(c.FindText("力平衡方程曲线"), nullptr);
  EXPECT_NE(c.FindText("力矩平衡方程曲线"), nullptr);
  EXPECT_EQ(c.FindText("(0.300,1.410)"), nullptr) << "a pair labels its first point only";
  EXPECT_TRUE(told.empty());

  // Lambdas all below zero: the last lambda line closes the grid where the
  // factor lines end, and the last factor line where the lambda lines end.
  {
    SliceQuerySet down = q;
    down.lambdas = {-0.1f, -0.3f, -0.5f}, down.lambda = -0.3f;
    down.forceF = {1.32f, 1.35f, 1.38f}, down.momentF = {1.46f, 1.42f, 1.37f};
    CBase_SGT g;
    g.New_MemDxf();
    ASSERT_EQ(DrawLambdaChart(down, &g), 1);
    float lastLambda = -1e30f, factorEnd = -1e30f, lastFactor = -1e30f, lambdaTop = -1e30f;
    for (const DxfEntity* x = g.m_pHead; x; x = x->m_pNext) {
      if (x->m_nType != DXF_LINE || x->m_nColor != 0) continue;
      const auto* l = static_cast<const DxfLine*>(x);
      if (l->m_fX1 == l->m_fX2) lastLambda = std::max(lastLambda, l->m_fX1), lambdaTop = std::max(lambdaTop, l->m_fY2);
      if (l->m_fY1 == l->m_fY2) factorEnd = std::max(factorEnd, l->m_fX2), lastFactor = std::max(lastFactor, l->m_fY1);
    }
    EXPECT_EQ(lastLambda, factorEnd);
    EXPECT_EQ(lastFactor, lambdaTop);
  }

  struct Case {
    int mode, method;
    bool empty;
    const char* message;
  } cases[] = {{1, 0, false, nullptr}, {0, 2, false, nullptr}, {0, 0, true, "无足够的值形成方程曲线!"}};
  for (const Case& k : cases) {
    told.clear();
    SliceQuerySet o = q;
    o.mode = k.mode, o.method = k.method;
    if (k.empty) o.lambdas.clear();
    CBase_SGT none;
    none.New_MemDxf();
    EXPECT_EQ(DrawLambdaChart(o, &none), 0) << k.mode << k.method;
    EXPECT_EQ(told, k.message ? std::vector<std::string>{k.message} : std::vector<std::string>{});
  }
  SetMessageBoxHandler(old);
}

class SliceQueryWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    old = SetMessageBoxHandler([this](const CString& t, const CString&, UINT) {
      boxes.push_back(S(t));
      return static_cast<int>(IDOK);
    });
    G_strWorkPath = work.Folder().c_str();
    d.SetFileName("&WD_0003");
    d.m_nMuBiao = 0, d.m_nHuaMian = 0, d.m_nYuanHuMuBiao = 2;
  }
  void TearDown() override {
    SetModalHook(nullptr);
    SetMessageBoxHandler(old);
  }
  // Calculates in the window; `look` works in the slice dialog when it opens.
  int Calculate(const std::function<void(CTuTiaoChaXunDlg&)>& look) {
    int code = -1;
    SetModalHook([&](CDialog& dlg) {
      if (auto* q = dynamic_cast<CTuTiaoChaXunDlg*>(&dlg)) {
        look(*q);
        return q->IsEnded() ? q->GetModalResult() : static_cast<int>(IDCANCEL);
      }
      auto* w = dynamic_cast<CSlopeCalcDlg*>(&dlg);
      if (!w) return static_cast<int>(IDCANCEL);
      w->ClickButton(CSlopeCalcDlg::IDC_CALC);
      code = w->LastCalcResult();
      if (!w->IsEnded()) w->ClickButton(IDCANCEL);
      return w->GetModalResult();
    });
    RunSlopeCalcDialog(d, SlopeKindOf(d), nullptr);
    SetModalHook(nullptr);
    return code;
  }
  TempDir work{"slipcal_slices"};
  CSlipcalData_DengHou d;
  std::vector<std::string> boxes;
  MessageBoxHandler old;
};

TEST_F(SliceQueryWindow, EveryDisplayShowsTheSlicesAndGoingBackKeepsThePreviousResults) {
  int opened = 0;
  EXPECT_EQ(Calculate([&](CTuTiaoChaXunDlg& q) {
              ++opened;
              q.ClickButton(IDOK);
            }),
            1);
  EXPECT_EQ(opened, 1) << "the text display shows the slices too";
  const std::string book = ReadFile(work.File("&WD_0003_WD_DH.RTF"));
  ASSERT_FALSE(book.empty());

  d.m_nProcessDisplay = 1;
  d.m_fBanJing += 1;  // another circle, so a new book would differ
  size_t slices = 0;
  int picked = -1, curves = 0;
  std::string report, weight, normal, filter, offered;
  std::vector<std::string> labels;
  const std::string table = work.File("土条.rtf");
  EXPECT_EQ(Calculate([&](CTuTiaoChaXunDlg& q) {
              slices = q.m_set.slices.size();
              // A point inside the third slice picks it; above its top or
              // below its base, in the air or in the ground that stays, nothing.
              const CHuaMianDuan& s = q.m_set.slices.at(2);
              const float mid = (s.m_fBaseX1 + s.m_fBaseX2) / 2;
              // The pane's drawing is in millimetres.
              auto pick = [&q](float x, float y) { return q.PickAt(x * 1000, y * 1000); };
              EXPECT_EQ(pick(mid, std::max(s.m_fTopY1, s.m_fTopY2) + 0.5f), 0);
              EXPECT_EQ(pick(mid, std::min(s.m_fBaseY1, s.m_fBaseY2) - 0.5f), 0);
              EXPECT_EQ(pick(mid, (s.m_fBaseY1 + s.m_fBaseY2 + s.m_fTopY1 + s.m_fTopY2) / 4), 1);
              picked = q.m_nSelected;
              // The pane's own click, at the pointer's pixel: the first slice's
              // middle picks it; a click in the air above it leaves the choice,
              // and so does the pointer passing over the slice or a button let go there.
              auto mouse = [&q](UINT event, float x, float y) {
                q.m_SlopeWnd.m_ptMouse = q.m_SlopeWnd.m_Coor.FPtoDP(x * 1000, y * 1000);
                q.SendMessage(WM_DXFWND_MOUSE, event, 0);
                return q.m_nSelected;
              };
              auto click = [&mouse](float x, float y) { return mouse(DXFWND_LBUTTONDOWN, x, y); };
              const CHuaMianDuan& first = q.m_set.slices.at(0);
              const float firstMid = (first.m_fBaseX1 + first.m_fBaseX2) / 2;
              const float firstInside = (first.m_fBaseY1 + first.m_fBaseY2 + first.m_fTopY1 + first.m_fTopY2) / 4;
              EXPECT_EQ(click(firstMid, std::max(first.m_fTopY1, first.m_fTopY2) + 2), 2);
              for (UINT other : {UINT(DXFWND_MOUSEMOVE), UINT(DXFWND_LBUTTONUP), UINT(DXFWND_RBUTTONDOWN)})
                EXPECT_EQ(mouse(other, firstMid, firstInside), 2) << "mouse event " << other;
              EXPECT_EQ(click(firstMid, firstInside), 0);
              EXPECT_TRUE(q.PickAt(mid * 1000, (s.m_fBaseY1 + s.m_fBaseY2 + s.m_fTopY1 + s.m_fTopY2) / 4 * 1000));
              // The slice pane shows the slice's force diagram: its weight and base forces labelled.
              for (const DxfEntity* x = q.m_SliceDrawing.m_pHead; x; x = x->m_pNext)
                if (x->m_nType == DXF_TEXT) labels.push_back(static_cast<const DxfText*>(x)->m_strText.GetString());
              char w[32], n[32];
              std::snprintf(w, sizeof w, "%.3f", s.m_fW);
              std::snprintf(n, sizeof n, "%.3f", s.m_fN);
              weight = w, normal = n;
              CString text;
              q.GetDlgItemText(CTuTiaoChaXunDlg::IDC_REPORT, text);
              report = S(text);
              SetModalHook([&](CDialog& f) {
                auto* file = dynamic_cast<CFileDialog*>(&f);
                if (!file) return static_cast<int>(IDCANCEL);
                filter = S(file->GetFilter()), offered = S(file->GetFileName());
                file->SetPathName(table.c_str());
                return static_cast<int>(IDOK);
              });
              q.ClickButton(CTuTiaoChaXunDlg::IDC_SAVE);
              q.ClickButton(CTuTiaoChaXunDlg::IDC_CURVES);
              curves = q.m_pCurves ? int(q.m_pCurves->m_files.size()) : 0;
              q.ClickButton(CTuTiaoChaXunDlg::IDC_BACK);
            }),
            101);
  EXPECT_GT(slices, 5u);
  EXPECT_EQ(picked, 2);
  EXPECT_NE(std::find(labels.begin(), labels.end(), weight), labels.end()) << weight;
  EXPECT_NE(std::find(labels.begin(), labels.end(), normal), labels.end()) << normal;
  EXPECT_EQ(curves, 4) << "the ordinary method's four charts";
  EXPECT_FALSE(fs::exists(work.File("tutiaoquxian0"))) << "the charts' files go with the dialog";
  EXPECT_TRUE(Has(report, " 第3个土条: ")) << report;
  EXPECT_FALSE(Has(report, "\x01")) << "no book mark-up on screen";
  EXPECT_TRUE(ReadFile(work.File("&WD_0003_WD_DH.RTF")) == book) << "going back writes no results";
  const std::string saved = ReadFile(table);
  EXPECT_EQ(saved.rfind("{\\rtf", 0), 0u);
  EXPECT_TRUE(Has(saved, "Qv"));
  EXPECT_EQ(filter, "RTF文件|*.rtf||") << "one filter, titled by its kind alone";
  EXPECT_EQ(offered, "&WD_0003-土条信息.rtf");
}

// A polyline's slices are the surface's own slice list at its solution: one
// record per slice the solution has, with its forces, on a straight base about
// the moment centre, its weight the soil's.
TEST_F(SliceQueryWindow, APolylinesSlicesAreItsOwnSliceListAtItsSolution) {
  d.m_nHuaMian = 2, d.m_nZheXianFangFa = 2;
  slipcal::CHuaMian arc;
  ASSERT_TRUE(slipcal::CHuaMian::FromArc(d, d.m_fYuanXinX, d.m_fYuanXinY, d.m_fBanJing, 8, &arc));
  slipcal::CalcOutcome out;
  out.polyline = slipcal::CHuaMian_ZheXian(d);
  out.polyline.SetPoints(arc.xs, arc.ys);
  out.F = 1.2f;
  SliceQuerySet q;
  ASSERT_EQ(BuildSliceQuery(d, out.F, out.circle, out.polyline, &q), 1);
  auto e = slipcal::MakeEngine(&d);
  const slipcal::LEResult r = slipcal_calc_test::SolvedBy(slipcal_calc_test::OnItem(d, *e, arc.xs, arc.ys), 2, 0);
  ASSERT_EQ(q.slices.size(), r.slices.size());
  ASSERT_GT(q.slices.size(), 2u);
  float mx, my;
  out.polyline.MomentCentre(&mx, &my);
  for (size_t i = 0; i < q.slices.size(); ++i) {
    const CHuaMianDuan& s = q.slices[i];
    EXPECT_EQ(s.m_nBaseKind, 0) << i;
    EXPECT_FLOAT_EQ(s.m_fXc, mx);
    EXPECT_FLOAT_EQ(s.m_fYc, my);
    EXPECT_FLOAT_EQ(s.m_fBaseX1, r.slices[i].x1) << i;
    EXPECT_FLOAT_EQ(s.m_fW, r.slices[i].Ws) << i;
    EXPECT_FLOAT_EQ(s.m_fN, r.slices[i].N) << i;
    EXPECT_FLOAT_EQ(s.m_fE2, r.slices[i].Er) << i;
  }
  EXPECT_GT(q.slices[1].m_fN, 0.0f);
  // The factor shown and saved is the one the slices stand at, not the one the
  // caller held for the surface.
  ASSERT_GT(std::fabs(r.F - out.F), 0.01f);
  CString factor;
  factor.Format("滑动安全系数: \t%.3f\n", double(r.F));
  EXPECT_EQ(SliceReport(q, 0, 3).rfind(factor.GetString(), 0), 0u) << SliceReport(q, 0, 3);
  const std::string saved = work.File("polyline-slices.rtf");
  ASSERT_EQ(SaveSliceTable(q, 2, saved.c_str()), 1);
  factor.Format("滑动安全系数: %.2f", double(r.F));
  EXPECT_NE(suite_test::RtfBookText(ReadFile(saved)).find(factor.GetString()), std::string::npos);
}

// Under the anchor-design calculation type the factor before design and the
// target are the item's own design values: a polyline run designs nothing, so
// the factor before design is the one the item stands at (a searched surface's,
// as its book leaves it), not the outcome's "no design" mark.
TEST_F(SliceQueryWindow, ADesignsFactorBeforeAndTargetAreTheItemsDesignValues) {
  CSlipcalData_FuZa fz = slipcal_calc_test::HomogeneousComplex(20, 10, 20, 10, 20);
  fz.m_nHuaMian = 2, fz.m_nZheXianFangFa = 2, fz.m_nMuBiao = 2;
  fz.m_fSheJiQianK = 1.234f, fz.m_fKo = 1.5f;
  slipcal::CHuaMian arc;
  ASSERT_TRUE(slipcal::CHuaMian::FromArc(fz, 5, 25, std::sqrt(650.0f), 8, &arc));
  // The outcome holds the item's surface, as a run leaves it.
  slipcal::CalcOutcome out;
  out.polyline = slipcal::CHuaMian_ZheXian(fz);
  out.polyline.SetPoints(arc.xs, arc.ys);
  out.F = 1.2f;
  SliceQuerySet q;
  ASSERT_EQ(BuildSliceQuery(fz, out.F, out.circle, out.polyline, &q), 1);
  const std::string r = SliceReport(q, 0, 3);
  EXPECT_TRUE(Has(r, "设计前安全系数: \t1.234\n")) << r;
  EXPECT_TRUE(Has(r, "交 互 安全系数: \t1.500\n")) << r;
  // After the design the surface stands at its own factor.
  auto e = slipcal::MakeEngine(&fz);
  const slipcal::LEResult solved = slipcal_calc_test::SolvedBy(slipcal_calc_test::OnItem(fz, *e, arc.xs, arc.ys), 2, 0);
  ASSERT_GT(std::fabs(solved.F - out.F), 0.01f);
  CString after;
  after.Format("设计后安全系数: \t%.3f\n", double(solved.F));
  EXPECT_TRUE(Has(r, after.GetString())) << r;
}

// A circle's design is shown in its slice query as a design, searched or
// given: the factors before and after and the anchors as designed, the factor
// after being the one the run states.
TEST_F(SliceQueryWindow, ACirclesDesignIsReportedAsADesignWhetherSearchedOrGiven) {
  CSlipcalData_FuZa plain = slipcal_calc_test::HomogeneousComplex(20, 10, 20, 10, 20);
  plain.m_nJinDaiLeiXing = 1, plain.m_nJinDaiShu = 2;
  CWDMaoGan& a = plain.m_JinDai[0];
  a.m_fGaoDu = 3, a.m_fJianJu = 1, a.m_fZongChang = 12, a.m_fQingJiao = 15;
  a.m_fKangLaLi = 300, a.m_fMaoGuChang = 6, a.m_fMaoGuZhiJing = 0.4f, a.m_fNianJieQiangDu = 40;
  a.m_fLiTiaoZheng = 1, a.m_fFaXiangXiShu = 0;
  plain.m_JinDai[1] = a;
  plain.m_JinDai[1].m_fGaoDu = 6;
  plain.m_nHuaMian = 0, plain.m_nYuanHuFangFa = 1, plain.m_fTuTiaoKuan = 0.5f;
  plain.m_fMaoGuBuChang = 0.5f, plain.m_fMaoGanMaxChang = 30.0f, plain.m_fGouZaoChang = 4.0f, plain.m_fZiYouChaoChu = 1.0f;
  plain.m_fYuanXinX = 5, plain.m_fYuanXinY = 25, plain.m_fBanJing = std::sqrt(650.0f);
  plain.m_fBanJingMin = 12, plain.m_fBanJingMax = 35, plain.m_fBanJingBuChang = 1.0f;
  for (int target : {2, 3}) {
    SCOPED_TRACE(target == 2 ? "given circle" : "radii searched about a given centre");
    CSlipcalData_FuZa fz = plain;
    fz.m_nYuanHuMuBiao = target;
    fz.m_nMuBiao = 0;
    slipcal::CalcOutcome bare;
    ASSERT_EQ(slipcal::RunObserved(&fz, nullptr, nullptr, nullptr, &bare), 1) << bare.message;
    fz = plain;
    fz.m_nYuanHuMuBiao = target;
    fz.m_nMuBiao = 2, fz.m_fKo = bare.F + 0.3f;
    std::string report;
    int asked = 0;
    slipcal::g_SliceQueryWindow = [&](CSlipcalData& item, float F, const slipcal::YuanHuJiLu& circle,
                                      const slipcal::CHuaMian_ZheXian& polyline, slipcal::CTiaoFenFaBase* engine) {
      ++asked;
      SliceQuerySet q;
      if (BuildSliceQuery(item, F, circle, polyline, &q, engine)) report = SliceReport(q, 0, 3);
      return 1;
    };
    slipcal::CalcOutcome out;
    FILE* book = std::tmpfile();
    ASSERT_TRUE(book);
    const int code = slipcal::RunObserved(&fz, book, nullptr, nullptr, &out);
    std::fclose(book);
    slipcal::g_SliceQueryWindow = nullptr;
    ASSERT_EQ(code, 1) << out.message;
    EXPECT_EQ(asked, 1);
    CString line;
    line.Format(" 设计前安全系数: \t%.3f\n", double(fz.m_fSheJiQianK));
    EXPECT_TRUE(Has(report, line.GetString())) << report;
    line.Format(" 交 互 安全系数: \t%.3f\n", double(fz.m_fKo));
    EXPECT_TRUE(Has(report, line.GetString())) << report;
    line.Format(" 设计后安全系数: \t%.3f\n", double(out.F));
    EXPECT_TRUE(Has(report, line.GetString())) << report;
    EXPECT_TRUE(Has(report, "\n********************锚杆设计结果***************\n 锚杆总数: \t2\n")) << report;
    line.Format(" 锚杆2总长(m): \t%.3f    锚固长度(m): \t%.3f\n", double(fz.m_JinDai[1].m_fZongChang),
                double(fz.m_JinDai[1].m_fMaoGuChang));
    EXPECT_TRUE(Has(report, line.GetString())) << report;
    EXPECT_FALSE(Has(report, "滑动安全系数")) << report;
  }
}

// A searched circle's design is weighed as the item calculated again for its
// factor, yet on the design's water: under a dam's drawdown, which a design
// never weighs, its slice query shows each slice's one weight, as the book's
// one table does, with the design's results above them.
TEST_F(SliceQueryWindow, ASearchedDesignUnderADrawdownShowsTheWeightOfTheDesignsWater) {
  CSlipcalData_FuZa fz = slipcal_calc_test::HomogeneousComplex(20, 10, 20, 10, 20);
  fz.m_nJinDaiLeiXing = 1, fz.m_nJinDaiShu = 2;
  CWDMaoGan& a = fz.m_JinDai[0];
  a.m_fGaoDu = 3, a.m_fJianJu = 1, a.m_fZongChang = 12, a.m_fQingJiao = 15;
  a.m_fKangLaLi = 300, a.m_fMaoGuChang = 6, a.m_fMaoGuZhiJing = 0.4f, a.m_fNianJieQiangDu = 40;
  a.m_fLiTiaoZheng = 1, a.m_fFaXiangXiShu = 0;
  fz.m_JinDai[1] = a;
  fz.m_JinDai[1].m_fGaoDu = 6;
  fz.m_nHuaMian = 0, fz.m_nYuanHuFangFa = 1, fz.m_fTuTiaoKuan = 0.5f, fz.m_nYuanHuMuBiao = 3;
  fz.m_fMaoGuBuChang = 0.5f, fz.m_fMaoGanMaxChang = 30.0f, fz.m_fGouZaoChang = 4.0f, fz.m_fZiYouChaoChu = 1.0f;
  fz.m_fYuanXinX = 5, fz.m_fYuanXinY = 25, fz.m_fBanJing = std::sqrt(650.0f);
  fz.m_fBanJingMin = 12, fz.m_fBanJingMax = 35, fz.m_fBanJingBuChang = 1.0f;
  // The level now 1 m under the toe, before the drawdown 2 m under the crest.
  fz.m_TuCeng[0].m_fBaoHeZhongDu = 22;
  fz.m_bKaoLvShui = 1, fz.m_nShuiXianShu = 1;
  fz.m_fShuiXianX0 = -100, fz.m_fShuiXianY0 = -1;
  fz.m_ShuiXian[0].m_fDx = 400, fz.m_ShuiXian[0].m_fDy = 0;
  fz.m_nShuiXianQianShu = 3;
  fz.m_fShuiXianQianX0 = -100, fz.m_fShuiXianQianY0 = 0;
  const float before[3][2] = {{100, 0}, {20, 8}, {300, 0}};
  for (int i = 0; i < 3; ++i) fz.m_ShuiXianQian[i].m_fDx = before[i][0], fz.m_ShuiXianQian[i].m_fDy = before[i][1];
  fz.m_fPoWaiShuiWei = -1.0f;
  fz.m_bWaiCeJingShuiYa = 1, fz.m_bBuKaoLvShenTouLi = 1, fz.m_bZongYingLi = 1;
  fz.m_nGuiFan = 3, fz.m_nGongQi = 2;
  fz.m_nMuBiao = 2, fz.m_fKo = 2.0f;
  fz.m_bPrepared = 0;
  fz.Prepare();
  // The outer water level is confirmed.
  SetMessageBoxHandler([](const CString&, const CString&, UINT) { return static_cast<int>(IDYES); });
  SliceQuerySet shown;
  std::string report;
  slipcal::g_SliceQueryWindow = [&](CSlipcalData& item, float F, const slipcal::YuanHuJiLu& circle,
                                    const slipcal::CHuaMian_ZheXian& polyline, slipcal::CTiaoFenFaBase* engine) {
    if (BuildSliceQuery(item, F, circle, polyline, &shown, engine)) report = SliceReport(shown, 0, 3);
    return 1;
  };
  slipcal::CalcOutcome out;
  FILE* book = std::tmpfile();
  ASSERT_TRUE(book);
  const int code = slipcal::RunObserved(&fz, book, nullptr, nullptr, &out);
  const std::string text = slipcal_calc_test::StreamText(book);
  slipcal::g_SliceQueryWindow = nullptr;
  ASSERT_EQ(code, 1) << out.message;
  EXPECT_FALSE(Has(text, "降落后")) << "the book weighs the circle on the design's water";
  ASSERT_FALSE(shown.slices.empty());
  EXPECT_EQ(shown.drawdown, 0);
  CString line;
  line.Format(" 土条自重: \tW = (%.3fkN, %.3fm)\n", double(shown.slices[0].m_fW), double(shown.slices[0].m_fW_BiLi));
  EXPECT_TRUE(Has(report, line.GetString())) << report;
  EXPECT_FALSE(Has(report, "W'")) << report;
  line.Format(" 设计后安全系数: \t%.3f\n", double(out.F));
  EXPECT_TRUE(Has(report, line.GetString())) << report;
}

// A circle's wet slice shows the pore water its factor was found under, by
// effective stress; by total stress the strength holds it and none is shown.
TEST_F(SliceQueryWindow, ACirclesWetSliceShowsItsPoreWaterByEffectiveStress) {
  d.m_bKaoLvShui = 1;
  d.m_nShuiXianShu = 1;
  d.m_fShuiXianX0 = -1000, d.m_fShuiXianY0 = 1000;
  d.m_ShuiXian[0].m_fDx = 4000, d.m_ShuiXian[0].m_fDy = 0;
  for (int total : {0, 1}) {
    SCOPED_TRACE(total ? "total stress" : "effective stress");
    d.m_bZongYingLi = total;
    d.m_bPrepared = 0;
    d.Prepare();
    slipcal::CalcOutcome out;
    out.circle.x = d.m_fYuanXinX, out.circle.y = d.m_fYuanXinY, out.circle.r = d.m_fBanJing;
    out.F = 1.2f;
    SliceQuerySet q;
    ASSERT_EQ(BuildSliceQuery(d, out.F, out.circle, out.polyline, &q), 1);
    ASSERT_GT(q.slices.size(), 2u);
    int shown = 0;
    for (size_t i = 0; i < q.slices.size(); ++i) {
      const CHuaMianDuan& s = q.slices[i];
      const bool wet = Has(SliceReport(q, static_cast<int>(i), 3), " 孔隙水压力: ");
      EXPECT_EQ(wet, s.m_fU > 0.00001f) << i;
      // Under the water line every base below the ground carries pore water.
      if (!total) {
        EXPECT_GT(s.m_fU, 0.0f) << i;
      }
      shown += wet;
    }
    EXPECT_EQ(shown, total ? 0 : static_cast<int>(q.slices.size()));
  }
}

// The window's query of a circle is the book's own pass at the factor the
// book states. Simplified Janbu states the factor its iteration settled on,
// while the pass that writes the rows closes at another: the slices shown
// carry their forces at the stated factor, as a fresh pass put at that factor
// gives them, not at the pass's own.
TEST_F(SliceQueryWindow, ACirclesSlicesCarryTheirForcesAtTheFactorTheBookStates) {
  const struct {
    const char* what;
    int method, simplified;
  } rows[] = {{"Bishop", 1, 0}, {"Janbu", 2, 0}, {"simplified Janbu", 2, 1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    d.m_nYuanHuFangFa = row.method, d.m_nJanbuXianShi = 1, d.m_bJanbuJianHua = row.simplified;
    float shownF = 0;
    std::vector<CHuaMianDuan> shown;
    EXPECT_EQ(Calculate([&](CTuTiaoChaXunDlg& q) {
                shownF = q.m_set.F, shown = q.m_set.slices;
                q.ClickButton(IDOK);
              }),
              1);
    slipcal::EnginePtr e = slipcal::MakeEngine(&d);
    FILE* table = std::tmpfile();
    ASSERT_NE(table, nullptr);
    e->m_fpOut = table;
    const float K = e->Get_K(d.m_fYuanXinX, d.m_fYuanXinY, d.m_fBanJing);
    e->m_fpOut = nullptr;
    std::fclose(table);
    if (row.simplified) {
      ASSERT_GT(std::fabs(shownF - K), 0.001f) << "the stated factor is not the pass's own";
    } else {
      EXPECT_EQ(shownF, K);
    }
    e->Cal_TiaoJianLi(shownF);
    ASSERT_EQ(shown.size(), e->m_vecTuTiao.size());
    ASSERT_GT(shown.size(), 5u);
    for (size_t i = 0; i < shown.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_FLOAT_EQ(shown[i].m_fN, e->m_vecTuTiao[i].m_fN);
      EXPECT_FLOAT_EQ(shown[i].m_fT, e->m_vecTuTiao[i].m_fT);
      EXPECT_FLOAT_EQ(shown[i].m_fE2, e->m_vecTuTiao[i].m_fE2);
    }
  }
}

// An item stored with a circle method the window does not offer is run as
// Janbu's. The engineer still looks at the circle's slices before its results
// are written.
TEST_F(SliceQueryWindow, ACircleOfAMethodWithoutASliceTableStillShowsItsSlices) {
  d.m_nYuanHuFangFa = 3;
  int opened = 0;
  size_t slices = 0;
  EXPECT_EQ(Calculate([&](CTuTiaoChaXunDlg& q) {
              ++opened, slices = q.m_set.slices.size();
              q.ClickButton(IDOK);
            }),
            1);
  EXPECT_EQ(opened, 1);
  EXPECT_GT(slices, 5u);
}

// Such an item's factor is Janbu's, and so are the forces its slices carry:
// the base forces with the shear its sides take, and the side forces the
// iteration left, as the same item stored with Janbu's method shows them.
TEST_F(SliceQueryWindow, ACircleOfAMethodOutsideTheListShowsTheJanbuSlicesItRuns) {
  d.m_fYuanXinX = 5, d.m_fYuanXinY = 25, d.m_fBanJing = 27, d.m_fTuTiaoKuan = 2;
  auto look = [&](int method, float* F) {
    d.m_nYuanHuFangFa = method;
    std::vector<CHuaMianDuan> shown;
    EXPECT_EQ(Calculate([&](CTuTiaoChaXunDlg& q) {
                *F = q.m_set.F, shown = q.m_set.slices;
                q.ClickButton(IDOK);
              }),
              1);
    return shown;
  };
  float janbuF = 0;
  const std::vector<CHuaMianDuan> janbu = look(2, &janbuF);
  ASSERT_GT(janbu.size(), 5u);
  const size_t mid = janbu.size() / 2;
  ASSERT_GT(std::fabs(janbu[mid].m_fE2), 1.0f) << "Janbu's slices carry side forces";
  for (int method : {3, -1}) {
    SCOPED_TRACE(method);
    float F = 0;
    const std::vector<CHuaMianDuan> shown = look(method, &F);
    EXPECT_EQ(F, janbuF);
    ASSERT_EQ(shown.size(), janbu.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_FLOAT_EQ(shown[i].m_fN, janbu[i].m_fN);
      EXPECT_FLOAT_EQ(shown[i].m_fT, janbu[i].m_fT);
      EXPECT_FLOAT_EQ(shown[i].m_fE1, janbu[i].m_fE1);
      EXPECT_FLOAT_EQ(shown[i].m_fE2, janbu[i].m_fE2);
      EXPECT_FLOAT_EQ(shown[i].m_fX1, janbu[i].m_fX1);
      EXPECT_FLOAT_EQ(shown[i].m_fX2, janbu[i].m_fX2);
    }
  }
}

TEST_F(SliceQueryWindow, FinishingTakesTheResultsOfTheSurfaceShown) {
  d.m_nProcessDisplay = 1;
  float shown = 0;
  EXPECT_EQ(Calculate([&](CTuTiaoChaXunDlg& q) {
              shown = q.m_set.F;
              CString ok;
              q.GetDlgItemText(IDOK, ok);
              EXPECT_EQ(S(ok), "结束");
              q.ClickButton(IDOK);
            }),
            1);
  EXPECT_GT(shown, 0.5f);
  EXPECT_TRUE(fs::exists(work.File("&WD_0003_WD_DH.RTF")));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(SliceQueryWindow, AsAViewerItsOneWayOutReadsReturn) {
  SliceQuerySet q;
  q.engine = slipcal::MakeEngine(&d);  // the calculation's, which the dialog draws with
  q.slices = {MakeSlice(0, 2, -1, -1.5f, 1)};
  CTuTiaoChaXunDlg dlg(d, q);
  dlg.m_bFinish = 0;
  CString ok;
  bool backShown = true;
  QPoint centre;
  SetModalHook([&](CDialog&) {
    centre = dlg.m_hWnd->frameGeometry().center();
    dlg.GetDlgItemText(IDOK, ok);
    backShown = dlg.GetDlgItem(CTuTiaoChaXunDlg::IDC_BACK)->IsWindowVisible();
    dlg.ClickButton(IDOK);
    return dlg.GetModalResult();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(S(ok), "返回");
  EXPECT_FALSE(backShown);
  EXPECT_EQ(centre, QGuiApplication::primaryScreen()->availableGeometry().center()) << "it opens centred on the screen";

  // A polyline's query without its surface does not open at all, nor a
  // circle's without the engine that holds it.
  SliceQuerySet none = q;
  none.mode = 0;
  fs::remove(work.File("tutiaotmp.rtf"));  // the viewer's, still open
  CTuTiaoChaXunDlg missing(d, none);
  bool opened = false;
  SetModalHook([&](CDialog&) {
    opened = true;
    return static_cast<int>(IDOK);
  });
  EXPECT_EQ(missing.DoModal(), IDCANCEL);
  SliceQuerySet noEngine = q;
  noEngine.engine.reset();
  CTuTiaoChaXunDlg circle(d, noEngine);
  EXPECT_EQ(circle.DoModal(), IDCANCEL) << "nor a circle's without its engine";
  EXPECT_FALSE(opened);
  EXPECT_FALSE(fs::exists(work.File("tutiaotmp.rtf"))) << "no report written";

  // Over the calculation's window, wherever that stands, it still opens in the
  // middle of the screen.
  CTuTiaoChaXunDlg calculation(d, q);
  ASSERT_TRUE(calculation.Create(CTuTiaoChaXunDlg::IDD, nullptr));
  calculation.m_hWnd->setGeometry(40, 50, 500, 400);
  calculation.ShowWindow(SW_SHOW);
  CTuTiaoChaXunDlg over(d, q, &calculation);
  QPoint overCentre;
  SetModalHook([&](CDialog&) {
    overCentre = over.m_hWnd->frameGeometry().center();
    over.ClickButton(IDOK);
    return over.GetModalResult();
  });
  EXPECT_EQ(over.DoModal(), IDOK);
  EXPECT_EQ(overCentre, QGuiApplication::primaryScreen()->availableGeometry().center());
  calculation.DestroyWindow();
}

// What the panes show: the slope as the item's sketch draws it but without the
// item's own given polyline (it is not the surface looked at), every slice's
// outline in the surface's colour with the chosen one filled by two triangles;
// the circle with its centre and radius labelled once asked for; and the
// chosen slice alone with each of its forces labelled with its value.
TEST_F(SliceQueryWindow, PanesDrawTheSketchTheSlicesAndTheChosenSlicesForces) {
  d.m_nJinDaiShu = 0;
  d.m_nHuaMianXianShu = 2;  // a given polyline of the item, which the panes leave out
  SliceQuerySet q;
  q.engine = slipcal::MakeEngine(&d);  // the calculation's, which the dialog draws with
  CBase_SGT calculationsCanvas;
  q.engine->m_pSGT = &calculationsCanvas;
  q.mode = 1, q.F = 1.2f, q.cx = 5, q.cy = 15, q.r = 16;
  q.slices = {MakeSlice(0, 2, -1, -0.8f, 1), MakeSlice(2, 4, -0.8f, -0.4f, 2), MakeSlice(4, 6, -0.4f, 0.2f, 3)};
  CBase_SGT sketch;
  NewSlopeDrawing(sketch);
  d.m_nHuaMianXianShu = 0;
  Draw_JianTu_Basic(&d, &sketch, 0, 0);
  d.m_nHuaMianXianShu = 2;
  auto count = [](const CBase_SGT& c, int type, int colour) {
    int n = 0;
    for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext)
      n += (type < 0 || x->m_nType == type) && (colour < 0 || x->m_nColor == colour);
    return n;
  };
  auto texts = [](const CBase_SGT& c) {
    std::vector<std::string> t;
    for (const DxfEntity* x = c.m_pHead; x; x = x->m_pNext)
      if (x->m_nType == DXF_TEXT) t.push_back(std::string(static_cast<const DxfText*>(x)->m_strText));
    return t;
  };
  auto holds = [](const std::vector<std::string>& t, const std::string& s) {
    return std::find(t.begin(), t.end(), s) != t.end();
  };
  CTuTiaoChaXunDlg dlg(d, q);
  int withSketch = 0, withoutSketch = 0, outlines = 0, fills = 0;
  std::vector<std::vector<float>> triangles;
  std::vector<std::string> centre, forces;
  SetModalHook([&](CDialog&) {
    withSketch = count(dlg.m_SlopeDrawing, -1, -1);
    dlg.ClickButton(CTuTiaoChaXunDlg::IDC_SHOW_SKETCH);
    withoutSketch = count(dlg.m_SlopeDrawing, -1, -1);
    outlines = count(dlg.m_SlopeDrawing, DXF_LINE, 2);
    fills = count(dlg.m_SlopeDrawing, DXF_SOLID, 34);
    for (const DxfEntity* x = dlg.m_SlopeDrawing.m_pHead; x; x = x->m_pNext)
      if (x->m_nType == DXF_SOLID) {
        const auto* t = static_cast<const DxfSolid*>(x);
        std::vector<std::pair<float, float>> p;
        for (int i = 0; i < 4; ++i) p.push_back({t->m_fX[i], t->m_fY[i]});
        std::sort(p.begin(), p.end());
        p.erase(std::unique(p.begin(), p.end()), p.end());
        std::vector<float> flat;
        for (auto [x0, y0] : p) flat.push_back(x0), flat.push_back(y0);
        triangles.push_back(flat);
      }
    dlg.ClickButton(CTuTiaoChaXunDlg::IDC_SHOW_CENTRE);
    centre = texts(dlg.m_SlopeDrawing);
    forces = texts(dlg.m_SliceDrawing);
    dlg.ClickButton(IDOK);
    return dlg.GetModalResult();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(d.m_nHuaMianXianShu, 2) << "the item's given polyline is kept";
  EXPECT_EQ(q.engine->m_pSGT, &calculationsCanvas) << "the engine is the caller's, its canvas given back";
  // The item's basic sketch, without the overlays of its calculation sketch
  // (here the item's own given circle, which the slices' circle need not be).
  EXPECT_EQ(withSketch - withoutSketch, count(sketch, -1, -1)) << "the item's basic sketch";
  EXPECT_EQ(outlines, 12) << "four sides of each of the three slices";
  EXPECT_EQ(fills, 2);
  // The first slice, chosen at opening: upper left, lower left, lower right; and upper
  // left, lower right, upper right (each triangle's corners by x, then y).
  const std::vector<std::vector<float>> want = {{0, -1000, 0, 1000, 2000, -800}, {0, 1000, 2000, -800, 2000, 1000}};
  EXPECT_EQ(triangles, want);
  EXPECT_TRUE(holds(centre, "(5.000,15.000)")) << "the centre labelled";
  EXPECT_TRUE(holds(centre, "16.000")) << "the radius labelled";
  for (const char* value : {"100.000", "80.000", "30.000", "10.000"}) EXPECT_TRUE(holds(forces, value)) << value;

  // A polyline shows its moment centre instead, with the radii to both ends.
  // The set holds the item's surface on its engine, as the calculation's query leaves it.
  const std::vector<float> xs = {0, 3, 6}, ys = {-1, -0.6f, 0.2f};
  SliceQuerySet p = q;
  p.mode = 0;
  p.polyline = slipcal_calc_test::OnItem(d, *p.engine, xs, ys);
  ASSERT_FALSE(p.polyline.m_TuTiao.empty());
  float mx, my;
  p.polyline.MomentCentre(&mx, &my);
  CTuTiaoChaXunDlg poly(d, p);
  std::vector<std::string> moment;
  int radii = 0;
  SetModalHook([&](CDialog&) {
    poly.ClickButton(CTuTiaoChaXunDlg::IDC_SHOW_CENTRE);
    moment = texts(poly.m_SlopeDrawing);
    for (const DxfEntity* x = poly.m_SlopeDrawing.m_pHead; x; x = x->m_pNext)
      if (x->m_nType == DXF_LINE) {
        const auto* l = static_cast<const DxfLine*>(x);
        radii += std::fabs(l->m_fX2 - mx * 1000) < 1 && std::fabs(l->m_fY2 - my * 1000) < 1;
      }
    poly.ClickButton(IDOK);
    return poly.GetModalResult();
  });
  EXPECT_EQ(poly.DoModal(), IDOK);
  CString label;
  label.Format("(%.3f,%.3f)", mx, my);
  EXPECT_TRUE(holds(moment, S(label))) << S(label);
  EXPECT_EQ(radii, 2);

  // A polyline on complex layers: the complex-layer sketch and the basic sketch.
  CSlipcalData_FuZa fz = slipcal_calc_test::HomogeneousComplex(20, 10, 20, 10, 20);
  fz.m_nHuaMian = 2, fz.m_nHuaMianXianShu = 0;
  CBase_SGT both;
  NewSlopeDrawing(both);
  slipcal::Draw_JianTu_FuZa(&fz, &both, 0, 0);
  Draw_JianTu_Basic(&fz, &both, 0, 0);
  p.engine = slipcal::MakeEngine(&fz);
  p.polyline = slipcal_calc_test::OnItem(fz, *p.engine, xs, ys);
  CTuTiaoChaXunDlg complex(fz, p);
  int shown = 0, hidden = 0;
  SetModalHook([&](CDialog&) {
    shown = count(complex.m_SlopeDrawing, -1, -1);
    complex.ClickButton(CTuTiaoChaXunDlg::IDC_SHOW_SKETCH);
    hidden = count(complex.m_SlopeDrawing, -1, -1);
    complex.ClickButton(IDOK);
    return complex.GetModalResult();
  });
  EXPECT_EQ(complex.DoModal(), IDOK);
  EXPECT_EQ(shown - hidden, count(both, -1, -1));
}

// The bars beyond the circle are drawn by the engine the caller hands over,
// which holds the anchors the calculation used, not by one the dialog would
// make from the item as it stands (here the item has no anchors left).
TEST_F(SliceQueryWindow, TheBarsAreDrawnByTheCallersEngine) {
  d.m_nJinDaiShu = 0;
  CSlipcalData_DengHou anchored = d;
  anchored.m_nJinDaiShu = 1, anchored.m_nJinDaiLeiXing = 1;
  CWDMaoGan& a = anchored.m_JinDai[0];
  a.m_fGaoDu = 3, a.m_fJianJu = 1, a.m_fZongChang = 12, a.m_fQingJiao = 15;
  a.m_fKangLaLi = 300, a.m_fMaoGuChang = 6, a.m_fMaoGuZhiJing = 0.4f, a.m_fNianJieQiangDu = 40;
  SliceQuerySet q;
  q.engine = slipcal::MakeEngine(&anchored);
  q.mode = 1, q.F = 1.2f, q.cx = 5, q.cy = 15, q.r = 16;
  q.slices = {MakeSlice(0, 2, -1, -0.8f, 1), MakeSlice(2, 4, -0.8f, -0.4f, 2)};
  anchored.CalcJinDaiDuanDian();
  const float hx = anchored.m_fJinDaiTouX[0] * 1000, hy = anchored.m_fJinDaiTouY[0] * 1000;
  const float ex = anchored.m_fJinDaiWeiX[0] * 1000, ey = anchored.m_fJinDaiWeiY[0] * 1000;
  CTuTiaoChaXunDlg dlg(d, q);
  int bars = 0;
  SetModalHook([&](CDialog&) {
    for (const DxfEntity* x = dlg.m_SlopeDrawing.m_pHead; x; x = x->m_pNext)
      if (x->m_nType == DXF_LINE) {
        const auto* l = static_cast<const DxfLine*>(x);
        bars += std::fabs(l->m_fX1 - hx) < 1 && std::fabs(l->m_fY1 - hy) < 1 && std::fabs(l->m_fX2 - ex) < 1 &&
                std::fabs(l->m_fY2 - ey) < 1;
      }
    dlg.ClickButton(IDOK);
    return dlg.GetModalResult();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(bars, 1) << "the anchor from its head to its far end";
  EXPECT_EQ(d.m_nJinDaiShu, 0);
}

TEST_F(SliceQueryWindow, DisplaySettingsAreEditedOnCopiesAndTheDetailsNeedTheGraphicDisplay) {
  struct Case {
    UINT button;
    int display, details;
  } cases[] = {{IDOK, 1, 1}, {IDCANCEL, 0, 0}};
  for (const Case& c : cases) {
    d.m_nProcessDisplay = 0, d.m_bSearchDetails = 0;
    bool enabledAtText = true, enabledAtGraphic = false;
    SetModalHook([&](CDialog& dlg) {
      CWnd* details = dlg.GetDlgItem(CXianShiSheZhiDlg::IDC_DETAILS);
      enabledAtText = details->IsWindowEnabled();
      dlg.CheckDlgButton(CXianShiSheZhiDlg::IDC_TEXT, 0);
      dlg.CheckDlgButton(CXianShiSheZhiDlg::IDC_GRAPHIC, 1);
      dlg.SendMessage(WM_COMMAND, CXianShiSheZhiDlg::IDC_GRAPHIC, 0);
      enabledAtGraphic = details->IsWindowEnabled();
      dlg.CheckDlgButton(CXianShiSheZhiDlg::IDC_DETAILS, 1);
      dlg.ClickButton(c.button);
      return dlg.GetModalResult();
    });
    EditDisplaySettings(d, nullptr);
    EXPECT_FALSE(enabledAtText);
    EXPECT_TRUE(enabledAtGraphic);
    EXPECT_EQ(d.m_nProcessDisplay, c.display) << c.button;
    EXPECT_EQ(d.m_bSearchDetails, c.details) << c.button;
  }
}

TEST_F(SliceQueryWindow, CurvesAreDrawnOnceIntoFilesThatGoWithTheirWindow) {
  SliceQuerySet q;
  q.mode = 1, q.method = 1, q.cx = 1, q.cy = 10, q.r = 12;
  for (int i = 0; i < 3; ++i) q.slices.push_back(MakeSlice(float(i), float(i + 1), -1, -1.2f, 1));
  std::vector<std::string> files;
  {
    CQuXianDlg curves(q);
    EXPECT_EQ(curves.MakeCurves(), 5);
    for (const CString& f : curves.m_files) files.push_back(S(f));
    EXPECT_EQ(files.front(), work.File("tutiaoquxian0"));
    EXPECT_EQ(S(curves.m_titles.back()), "土条间法向力曲线");
    for (const std::string& f : files) EXPECT_TRUE(fs::exists(f)) << f;
  }
  for (const std::string& f : files) EXPECT_FALSE(fs::exists(f)) << f;
  EXPECT_TRUE(boxes.empty());
}

// The curves are made once per query: the window, once made, is only shown
// again when it was put away, with the files it made the first time.
TEST_F(SliceQueryWindow, CurvesOpenedAgainShowTheSameWindowWithTheFilesItMade) {
  SliceQuerySet q;
  q.engine = slipcal::MakeEngine(&d);  // the calculation's, which the dialog draws with
  q.mode = 1, q.method = 1, q.cx = 1, q.cy = 10, q.r = 12;
  for (int i = 0; i < 3; ++i) q.slices.push_back(MakeSlice(float(i), float(i + 1), -1, -1.2f, 1));
  CTuTiaoChaXunDlg dlg(d, q);
  const CQuXianDlg *first = nullptr, *whileShown = nullptr, *again = nullptr;
  bool shown = false, stillShown = false, putAway = true, shownAgain = false;
  std::vector<std::string> files, filesAgain;
  std::string kept;
  SetModalHook([&](CDialog&) {
    dlg.ClickButton(CTuTiaoChaXunDlg::IDC_CURVES);
    CQuXianDlg* curves = dlg.m_pCurves.get();
    first = curves;
    if (curves) {
      shown = curves->IsWindowVisible();
      for (const CString& f : curves->m_files) files.push_back(S(f));
      dlg.ClickButton(CTuTiaoChaXunDlg::IDC_CURVES);
      whileShown = dlg.m_pCurves.get();
      curves = dlg.m_pCurves.get();
      stillShown = curves && curves->IsWindowVisible();
      if (curves) curves->ClickButton(IDOK);  // 返回 puts the window away
      putAway = curves && curves->IsWindowVisible();
      // A file made again would lose this mark.
      if (!files.empty()) {
        std::ofstream(files.front(), std::ios::binary | std::ios::trunc) << "mark";
      }
      dlg.ClickButton(CTuTiaoChaXunDlg::IDC_CURVES);
      again = dlg.m_pCurves.get();
      shownAgain = again && again->IsWindowVisible();
      if (again)
        for (const CString& f : again->m_files) filesAgain.push_back(S(f));
      if (!files.empty()) kept = ReadFile(files.front());
    }
    dlg.ClickButton(IDOK);
    return dlg.GetModalResult();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(shown);
  EXPECT_EQ(files.size(), 5u);
  EXPECT_EQ(whileShown, first) << "a click while it is shown changes nothing";
  EXPECT_TRUE(stillShown);
  EXPECT_FALSE(putAway);
  EXPECT_EQ(again, first) << "the same window";
  EXPECT_TRUE(shownAgain);
  EXPECT_EQ(filesAgain, files);
  EXPECT_EQ(kept, "mark") << "the curves are not made again";
  EXPECT_TRUE(boxes.empty());
}

TEST_F(SliceQueryWindow, PanesAndButtonsFollowTheWindowsSize) {
  SliceQuerySet q;
  q.engine = slipcal::MakeEngine(&d);  // the calculation's, which the dialog draws with
  q.mode = 1, q.method = 1, q.cx = 1, q.cy = 10, q.r = 12;
  for (int i = 0; i < 3; ++i) q.slices.push_back(MakeSlice(float(i), float(i + 1), -1, -1.2f, 1));
  // A control's place in its window's client area, and its size.
  auto at = [](CWnd* w) {
    const QRect g = w->m_hWnd->geometry();
    return CRect(g.x(), g.y(), g.x() + g.width(), g.y() + g.height());
  };
  auto client = [](CWnd& dlg) {
    CRect r;
    dlg.GetClientRect(&r);
    return r;
  };
  // The part of a pane one sees, in the client area of the window whose
  // buttons are at host.
  auto seen = [](QWidget* host, CWnd* pane) {
    const QPoint p = pane->m_hWnd->mapTo(host, QPoint(0, 0));
    const QRect part = pane->m_hWnd->visibleRegion().boundingRect();
    return CRect(p.x(), p.y(), p.x() + part.width(), p.y() + part.height());
  };
  {
    CQuXianDlg curves(q);
    ASSERT_GT(curves.MakeCurves(), 0);
    ASSERT_TRUE(curves.Create(CQuXianDlg::IDD, nullptr));
    curves.ShowWindow(SW_SHOW);
    const CRect ok0 = at(curves.GetDlgItem(IDOK)), choice0 = at(curves.GetDlgItem(CQuXianDlg::IDC_CHOICE));
    curves.m_hWnd->resize(900, 700);
    QCoreApplication::processEvents();
    const CRect c = client(curves);
    EXPECT_EQ(at(&curves.m_Wnd), CRect(0, 0, c.Width(), c.Height() - 27));
    EXPECT_EQ(seen(curves.GetDlgItem(IDOK)->m_hWnd->parentWidget(), &curves.m_Wnd),
              CRect(0, 0, c.Width(), c.Height() - 27))
        << "the chart one sees follows the window";
    const CRect ok = at(curves.GetDlgItem(IDOK)), choice = at(curves.GetDlgItem(CQuXianDlg::IDC_CHOICE));
    EXPECT_EQ(ok, CRect(c.Width() - 2 - ok0.Width(), c.Height() - 2 - ok0.Height(), c.Width() - 2, c.Height() - 2));
    EXPECT_EQ(choice, CRect(2, c.Height() - 2 - choice0.Height(), 2 + choice0.Width(), c.Height() - 2));
    curves.DestroyWindow();
  }
  CTuTiaoChaXunDlg dlg(d, q);
  ASSERT_TRUE(dlg.Create(CTuTiaoChaXunDlg::IDD, nullptr));
  dlg.ShowWindow(SW_SHOW);
  const int okW = at(dlg.GetDlgItem(IDOK)).Width(), curvesW = at(dlg.GetDlgItem(CTuTiaoChaXunDlg::IDC_CURVES)).Width();
  const int sketchW = at(dlg.GetDlgItem(CTuTiaoChaXunDlg::IDC_SHOW_SKETCH)).Width();
  dlg.m_hWnd->resize(1000, 832);
  QCoreApplication::processEvents();
  const CRect c = client(dlg);
  const int w = c.Width(), h = c.Height(), top = (3 * h - 96) / 5, low = 2 * (h - 32) / 5;
  // The panes lie in the window's client area itself, where the buttons are,
  // not inside a placeholder that keeps its first size.
  QWidget* host = dlg.GetDlgItem(IDOK)->m_hWnd->parentWidget();
  auto inHost = [&seen, host](CWnd* pane) { return seen(host, pane); };
  EXPECT_EQ(at(&dlg.m_SlopeWnd), CRect(0, 0, w, top));
  EXPECT_EQ(at(&dlg.m_SliceWnd), CRect(0, top + 2, (w - 2) / 3 - 1, top + 2 + low));
  EXPECT_EQ(inHost(&dlg.m_SlopeWnd), CRect(0, 0, w, top));
  EXPECT_EQ(inHost(&dlg.m_SliceWnd), CRect(0, top + 2, (w - 2) / 3 - 1, top + 2 + low));
  EXPECT_EQ(at(dlg.GetDlgItem(CTuTiaoChaXunDlg::IDC_REPORT)),
            CRect((w - 2) / 3 + 1, top + 2, (w - 2) / 3 + 1 + 2 * (w - 2) / 3, top + 2 + low));
  struct Edge {
    UINT id;
    int right;
  } edges[] = {{IDOK, w - 2},
               {CTuTiaoChaXunDlg::IDC_BACK, w - okW - 6},
               {CTuTiaoChaXunDlg::IDC_CURVES, w - 2 * okW - 10},
               {CTuTiaoChaXunDlg::IDC_SAVE, w - 2 * okW - curvesW - 14},
               {CTuTiaoChaXunDlg::IDC_SHOW_SKETCH, 2 + sketchW}};
  for (const Edge& e : edges) {
    const CRect r = at(dlg.GetDlgItem(e.id));
    EXPECT_EQ(r.right, e.right) << e.id;
    EXPECT_EQ(r.bottom, h - 2) << e.id;
  }
  EXPECT_EQ(at(dlg.GetDlgItem(CTuTiaoChaXunDlg::IDC_SHOW_CENTRE)).left, 4 + sketchW);
  // The decimals keep to the bottom row, after the boxes and clear of the
  // report, in a larger window and in a smaller one.
  for (const QSize size : {QSize(1000, 832), QSize(900, 560)}) {
    dlg.m_hWnd->resize(size);
    QCoreApplication::processEvents();
    const CRect now = client(dlg);
    const CRect report = at(dlg.GetDlgItem(CTuTiaoChaXunDlg::IDC_REPORT));
    const CRect centre = at(dlg.GetDlgItem(CTuTiaoChaXunDlg::IDC_SHOW_CENTRE));
    const CRect label = at(dlg.GetDlgItem(CTuTiaoChaXunDlg::IDC_DECIMALS_LABEL));
    const CRect decimals = at(dlg.GetDlgItem(CTuTiaoChaXunDlg::IDC_DECIMALS));
    EXPECT_EQ(decimals.bottom, now.Height() - 2) << size.height();
    EXPECT_GT(label.left, centre.right) << size.height();
    EXPECT_GT(decimals.left, label.right) << size.height();
    EXPECT_GT(label.top, report.bottom) << size.height();
    EXPECT_LE(label.bottom, now.Height()) << size.height();
  }
  dlg.DestroyWindow();
}

TEST_F(SliceQueryWindow, GeneralMethodPolylineOffersTheLambdaChartFirst) {
  SliceQuerySet q;
  q.mode = 0, q.method = 0, q.F = 1.4f, q.lambda = 0.15f;
  for (int i = 0; i < 3; ++i) q.slices.push_back(MakeSlice(float(i), float(i + 1), -1, -1.2f, 1));
  q.lambdas = {0, 0.1f, 0.2f}, q.forceF = {1.3f, 1.35f, 1.45f}, q.momentF = {1.5f, 1.45f, 1.38f};
  CQuXianDlg general(q);
  EXPECT_EQ(general.MakeCurves(), 7);
  EXPECT_EQ(S(general.m_titles.front()), "力方程和力矩方程曲线");
  EXPECT_EQ(S(general.m_titles.back()), "土条间切向力曲线");
  q.method = 2;
  CQuXianDlg bishop(q);
  EXPECT_EQ(bishop.MakeCurves(), 5) << "no chart of both balances, no interslice shear";
  EXPECT_EQ(S(bishop.m_titles.front()), "土条底部法向力曲线");
  EXPECT_TRUE(boxes.empty());
}

int main(int argc, char** argv) {
  char tmpl[] = "/tmp/slipcal-slices-test-XXXXXX";
  std::string dir = mkdtemp(tmpl) ? tmpl : "/tmp";
  std::string run = dir + "/run";
  mkdir(run.c_str(), 0700);
  setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

// The report goes through its book file in the work folder and is shown from
// that file as rich text: the headings in the book's colour, every paragraph
// left-aligned, each pick and each change of decimals written again; the file
// goes with the dialog. The saved table is laid out in the dialog's grid, one
// row per slice, in its fixed formats whatever the decimals.
TEST_F(SliceQueryWindow, TheReportIsShownFromItsBookFileWhichGoesWithTheDialog) {
  SliceQuerySet q;
  q.engine = slipcal::MakeEngine(&d);  // the calculation's, which the dialog draws with
  q.mode = 1, q.F = 1.41666f, q.cx = 5, q.cy = 25, q.r = 25.495f;
  q.slices = {MakeSlice(2, 4, -0.2f, -0.5f, 1), MakeSlice(4, 6, -0.5f, -0.6f, 2)};
  OnTheCircle(q);
  const std::string file = work.File("tutiaotmp.rtf"), table = work.File("t.rtf");
  struct Seen {
    std::string book, shown;
  };
  std::vector<Seen> seen;
  bool blue = false, allLeft = true;
  int gridRows = 0;
  std::string gridX;
  bool rewrittenByBoxes = true;
  {
    CTuTiaoChaXunDlg dlg(d, q);
    SetModalHook([&](CDialog& f) {
      if (auto* save = dynamic_cast<CFileDialog*>(&f)) {
        save->SetPathName(table.c_str());
        return static_cast<int>(IDOK);
      }
      auto look = [&] {
        CString text;
        dlg.GetDlgItemText(CTuTiaoChaXunDlg::IDC_REPORT, text);
        seen.push_back({suite_test::RtfBookText(ReadFile(file)), S(text)});
      };
      look();
      auto* edit = dynamic_cast<CRichEditCtrl*>(dlg.GetDlgItem(CTuTiaoChaXunDlg::IDC_REPORT));
      if (QTextDocument* doc = edit ? edit->Document() : nullptr) {
        const COLORREF c = CRTF::PaletteColor(2);
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
          allLeft = allLeft && b.blockFormat().alignment() == Qt::AlignLeft;
          for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains("[几何信息]"))
              blue = it.fragment().charFormat().foreground().color() ==
                     QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
        }
      }
      const CHuaMianDuan& s = dlg.m_set.slices[1];
      // A click in the slope pane on the second slice's middle picks it.
      dlg.m_SlopeWnd.OnLButtonDown(0, dlg.m_SlopeWnd.m_Coor.FPtoDP(500 * (s.m_fBaseX1 + s.m_fBaseX2),
                                                                 250 * (s.m_fBaseY1 + s.m_fBaseY2 + s.m_fTopY1 + s.m_fTopY2)));
      look();
      static_cast<CComboBox*>(dlg.GetDlgItem(CTuTiaoChaXunDlg::IDC_DECIMALS))->UserSelect(0);
      look();
      // The boxes redraw the slope pane alone: the report is not written again.
      fs::remove(file);
      dlg.ClickButton(CTuTiaoChaXunDlg::IDC_SHOW_SKETCH);
      dlg.ClickButton(CTuTiaoChaXunDlg::IDC_SHOW_CENTRE);
      rewrittenByBoxes = fs::exists(file);
      static_cast<CComboBox*>(dlg.GetDlgItem(CTuTiaoChaXunDlg::IDC_DECIMALS))->UserSelect(0);
      dlg.ClickButton(CTuTiaoChaXunDlg::IDC_SAVE);
      gridRows = dlg.m_Grid.GetHangNum();
      gridX = S(dlg.m_Grid.GetHangLieString(2, 2));
      dlg.ClickButton(IDOK);
      return dlg.GetModalResult();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    SetModalHook(nullptr);
    EXPECT_TRUE(fs::exists(file)) << "the file stays while the dialog lives";
  }
  EXPECT_FALSE(fs::exists(file)) << "the report's file goes with the dialog";
  ASSERT_EQ(seen.size(), 3u);
  struct Want {
    const char* slice;
    const char* factor;
    const char* corner;
  } want[] = {{" 第1个土条: ", "滑动安全系数: \t1.417", " 左下点坐标(m): \t(2.000, -0.200)"},
              {" 第2个土条: ", "滑动安全系数: \t1.417", " 左下点坐标(m): \t(4.000, -0.500)"},
              {" 第2个土条: ", "滑动安全系数: \t1", " 右下点坐标(m)：\t(6, -1)"}};
  for (size_t i = 0; i < seen.size(); ++i) {
    const Seen& v = seen[i];
    SCOPED_TRACE(i);
    // The book holds the report in its order (its text read without the
    // tabs); the control shows that book.
    auto find = [&v](std::string t) {
      t.erase(std::remove(t.begin(), t.end(), '\t'), t.end());
      return v.book.find(t);
    };
    const size_t factor = find(want[i].factor), slice = find(want[i].slice), heading = find(" [几何信息]"),
                 corner = find(want[i].corner);
    EXPECT_NE(factor, std::string::npos) << v.book;
    EXPECT_TRUE(factor < slice && slice < heading && heading < corner && corner != std::string::npos) << v.book;
    EXPECT_TRUE(Has(v.shown, want[i].slice) && Has(v.shown, want[i].corner)) << v.shown;
    EXPECT_FALSE(Has(v.shown, "\x01") || Has(v.shown, "~")) << "no book mark-up on screen";
  }
  EXPECT_TRUE(blue) << "a heading keeps the book's colour on screen";
  EXPECT_TRUE(allLeft);
  EXPECT_FALSE(rewrittenByBoxes);
  EXPECT_EQ(gridRows, 2);
  EXPECT_EQ(gridX, "4.00") << "the table keeps its fixed formats at 0 decimals";
  const std::string saved = ReadFile(table);
  // The columns in the widths 12, 28, 20, 28, 20 (the first starts at the table's indent).
  std::vector<double> x;
  for (size_t k = saved.find("\\cellx"); k != std::string::npos && x.size() < 5; k = saved.find("\\cellx", k + 1))
    x.push_back(std::stod(saved.substr(k + 6)));
  ASSERT_EQ(x.size(), 5u);
  const size_t left = saved.find("\\trleft");
  ASSERT_NE(left, std::string::npos);
  EXPECT_NEAR((x[0] - std::stod(saved.substr(left + 7))) / (x[1] - x[0]), 12.0 / 28.0, 0.01);
  EXPECT_NEAR((x[2] - x[1]) / (x[1] - x[0]), 20.0 / 28.0, 0.01);
  EXPECT_NEAR((x[3] - x[2]) / (x[1] - x[0]), 28.0 / 28.0, 0.01);
  EXPECT_NEAR((x[4] - x[3]) / (x[1] - x[0]), 20.0 / 28.0, 0.01);
  EXPECT_TRUE(boxes.empty());
}

// A surface of one slice has no curve to draw: each slice chart the surface
// offers says so once, the chart of both balances is tried silently where the
// method has none, and no window is left to show or to keep.
TEST_F(SliceQueryWindow, OneSliceToldOncePerChartAndNoCurvesWindow) {
  struct Case {
    int mode, method;
    size_t told;
  } cases[] = {{1, 0, 4}, {1, 1, 5}, {0, 2, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode * 10 + c.method);
    SliceQuerySet q;
    q.engine = slipcal::MakeEngine(&d);
    q.mode = c.mode, q.method = c.method, q.cx = 1, q.cy = 10, q.r = 12;
    q.slices = {MakeSlice(0, 1, -1, -1.2f, 1)};
    if (c.mode == 0) q.polyline.xs = {0, 1}, q.polyline.ys = {-1, -1.2f};
    CTuTiaoChaXunDlg dlg(d, q);
    bool made = true;
    boxes.clear();
    SetModalHook([&](CDialog&) {
      dlg.ClickButton(CTuTiaoChaXunDlg::IDC_CURVES);
      made = dlg.m_pCurves != nullptr;
      dlg.ClickButton(IDOK);
      return dlg.GetModalResult();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    SetModalHook(nullptr);
    EXPECT_FALSE(made);
    EXPECT_EQ(boxes, std::vector<std::string>(c.told, "土条数为1，无法形成相关曲线!"));
  }
}
