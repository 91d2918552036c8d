// The classic wall's anchor bond beyond the rupture line, and the pictures of a run:
// the sketch, the local pull-out grid of the stages and the stability pictures.
#include <gtest/gtest.h>

#include <memory>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/varscript.h"
#include "mfc/encoding.h"
#include "nalc/classic.h"
#include "nalc/drawings.h"
#include "nalc/drivers.h"
#include "nalc/fuhe_calc.h"
#include "nalc/slice.h"
#include "nalc_fixtures.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

using namespace nalc;

namespace {
// The local pull-out drawing as a run writes it, on a copy of the wall (the run keeps its
// working values in the wall).
int DrawLocalResult(const CTDQData& wall, const char* path) {
  CTDQData w = wall;
  CBase_SGT d;
  PrepareResultCanvas(d);
  if (w.m_bSheJi) w.JuBuKangLaSheJi(nullptr, &d, nullptr);
  else w.JuBuKangLaYanSuan(nullptr, &d, nullptr);
  return d.Write_MemDxf_To_File(path) ? 1 : 0;
}

constexpr float kPiHand = 3.1415927f;

// 8 m vertical cut: 5 m of sand over clay, one anchor 2 m below the top at 30°.
CTDQData AnchoredWall() {
  CTDQData w;
  w.m_nMethod = 1;
  w.m_fDigDepth = 8;
  w.m_PoXian[0].m_fDx = 0;
  w.m_nLoadNum = 0;
  CTuCengData& p = w.m_TuCengData;
  p.m_nNum = 2;
  p.m_TuCeng[0] = CTuCeng{};
  p.m_TuCeng[0].m_fHd = 5, p.m_TuCeng[0].m_fFai = 20, p.m_TuCeng[0].m_fQsMaoGan = 100, p.m_TuCeng[0].m_fQsNail = 50;
  p.m_TuCeng[1] = CTuCeng{};
  p.m_TuCeng[1].m_fHd = 30, p.m_TuCeng[1].m_fFai = 20, p.m_TuCeng[1].m_fQsMaoGan = 150, p.m_TuCeng[1].m_fQsNail = 60;
  w.m_fWaterDepthIn = w.m_fWaterDepthOut = 40;
  w.m_nNailerNum = 4;
  for (int i = 0; i < 4; ++i) {
    CNailer& n = w.m_Nailer[i];
    n.m_fSpaceV = i == 0 ? 1.0f : 1.8f, n.m_fSpaceH = 1.2f, n.m_fLength = 6, n.m_nHoleDia = 100, n.m_fAngle = 10;
  }
  w.m_nMaoGanNum = 1;
  CMaoGan& m = w.m_MaoGan[0];
  m.m_fSpaceV = 2, m.m_fAngle = 30, m.m_fLength = 12, m.m_fMaoGuLength = 8, m.m_nHoleDia = 150;
  w.m_nStepNum = 3, w.m_fStep[0] = 3, w.m_fStep[1] = 3, w.m_fStep[2] = 2;
  w.m_fMaxNailerLength = 15, w.m_fLengthStep = 0.5f;
  w.m_nYuanHuFa = 1, w.m_bJiaJin = 0, w.m_fCenterStep = 1, w.m_fSliceWidth = 0.4f;
  w.m_fSearchX1 = -6, w.m_fSearchY1 = 2, w.m_fSearchX2 = 6, w.m_fSearchY2 = 12;
  w.m_nNailerGrade = 3;
  w.UpdateInvariants();
  return w;
}
}  // namespace

// The bond runs soil by soil from where it may start: the bonded part, or the rupture
// line when that lies farther out; each soil's piece is π D q l.
TEST(AnchorBond, SegmentsBeyondTheRuptureLineSoilBySoil) {
  CTDQData w = AnchoredWall();
  const CMaoGan& m = w.m_MaoGan[0];
  ASSERT_FLOAT_EQ(m.m_fY, 6.0f);
  MaoGanBond b;
  // Without the rupture line: from the bonded part's start 4 m along, at y = 4, 2 m of
  // sand down to y = 3 and the other 6 m in the clay.
  const float R = w.GetMaoGanChengZaiLi(1, 8, 0, &b);
  ASSERT_EQ(b.count, 2);
  EXPECT_NEAR(b.length[0], 2.0f, 1e-4);
  EXPECT_NEAR(b.length[1], 6.0f, 1e-4);
  EXPECT_FLOAT_EQ(b.qs[0], 100);
  EXPECT_FLOAT_EQ(b.qs[1], 150);
  EXPECT_NEAR(b.force[0], kPiHand * 0.15f * 100 * 2, 1e-2);
  EXPECT_NEAR(R, kPiHand * 0.15f * (100 * 2 + 150 * 6), 1e-2);
  // The anchor's row of the check table keeps the breakdown by layer: first the sand.
  const float* row = w.m_fMaoGanJBKL[0];
  const int first = w.m_TuCengData.Get_TuCeng_id(4.0f, 0);
  EXPECT_EQ(row[14], static_cast<float>(first));
  EXPECT_EQ(row[15], 2.0f);
  for (int s = 0; s < 2; ++s) {
    EXPECT_FLOAT_EQ(row[16 + first + s], b.length[s]) << "segment " << s;
    EXPECT_FLOAT_EQ(row[66 + first + s], b.qs[s]) << "segment " << s;
    EXPECT_FLOAT_EQ(row[116 + first + s], b.force[s]) << "segment " << s;
  }

  // A free part shorter than the wedge: the bond starts at the rupture line.
  w.m_MaoGan[0].m_fMaoGuLength = 11.5f;
  float xi, yi;
  w.GetMaoGanPoLieXianIntersection(1, 8, xi, yi);
  const float free = std::hypot(xi - m.m_fX, yi - m.m_fY);
  ASSERT_GT(free, 0.5f) << "the rupture line lies beyond the bonded part's start";
  const float R2 = w.GetMaoGanChengZaiLi(1, 8, 1, &b);
  float sum = 0, len = 0;
  for (int i = 0; i < b.count; ++i) sum += b.force[i], len += b.length[i];
  EXPECT_NEAR(len, 12 - free, 1e-3);
  EXPECT_NEAR(R2, sum, 1e-3);
  EXPECT_LT(R2, kPiHand * 0.15f * 150 * 11.5f);
  // The rupture line taken away, the whole bonded part counts.
  EXPECT_GT(w.GetMaoGanChengZaiLi(1, 8, 0), R2);

  // A horizontal anchor on the soils' boundary bonds with the weaker soil.
  w.m_MaoGan[0].m_fSpaceV = 3, w.m_MaoGan[0].m_fAngle = 0, w.m_MaoGan[0].m_fMaoGuLength = 8;
  w.UpdateInvariants();
  ASSERT_FLOAT_EQ(w.m_MaoGan[0].m_fY, 5.0f);
  w.GetMaoGanChengZaiLi(1, 8, 0, &b);
  ASSERT_EQ(b.count, 1);
  EXPECT_FLOAT_EQ(b.qs[0], 100);
  EXPECT_NEAR(b.length[0], 8, 1e-4);

  // An anchor that ends inside the wedge holds nothing: one empty segment.
  w.m_MaoGan[0].m_fAngle = 30, w.m_MaoGan[0].m_fLength = 2, w.m_MaoGan[0].m_fMaoGuLength = 1.5f;
  w.UpdateInvariants();
  w.GetMaoGanPoLieXianIntersection(1, 8, xi, yi);
  ASSERT_GT(std::hypot(xi - w.m_MaoGan[0].m_fX, yi - w.m_MaoGan[0].m_fY), 2.0f) << "the rupture line lies beyond its end";
  EXPECT_EQ(w.GetMaoGanChengZaiLi(1, 8, 1, &b), 0);
  ASSERT_EQ(b.count, 1);
  EXPECT_EQ(b.length[0], 0);
  EXPECT_EQ(b.force[0], 0);

  EXPECT_EQ(w.GetMaoGanChengZaiLi(2, 8, 1, &b), 0) << "no second anchor";
  EXPECT_EQ(b.count, 0);
}


TEST(ClassicDrawings, TheStabilityGridDrawsTheConditionsAskedForAndNoMore) {
  suite_test::TempDir tmp("nalc_classic_grid");
  const std::string dir = tmp.Folder();
  std::filesystem::create_directories(dir);
  G_strWorkPath = dir.c_str();
  CTDQData w = AnchoredWall();
  w.SetFileName("GR");
  w.m_bMianCeng = 0, w.m_bWaiBuYanSuan = 0, w.m_bSGT = 0, w.m_bKangLaYanSuan = 0;
  ASSERT_EQ(NailerYanSuan(&w, nullptr, nullptr), 1);
  const int N = w.GetNumGongKuang(0);
  ASSERT_GT(N, 2);
  EXPECT_EQ(w.Draw_NeiBuSlipcalSheJiJieGuo(1, nullptr, 0, 0), -1);
  struct Case {
    int asked, drawn;
  };
  for (const Case& c : {Case{2, 2}, Case{N + 3, N}, Case{-1, 0}}) {
    CBase_SGT d;
    PrepareResultCanvas(d);
    EXPECT_EQ(w.DrawNeiBuSlipcalResult(c.asked, &d), 1);
    const std::string path = dir + "G" + std::to_string(c.asked + 10) + ".DXF";
    ASSERT_TRUE(d.Write_MemDxf_To_File(path.c_str()));
    CBase_SGT back;
    ASSERT_EQ(back.Read_FileDxf_To_Mem(path.c_str()), 1);
    for (int k = 1; k <= N + 3; ++k)
      EXPECT_EQ(nalc_test::TextsFrom(back, "工况" + std::to_string(k)).size(), k <= c.drawn ? 1u : 0u) << "asked " << c.asked << ", condition " << k;
  }
}

TEST(ClassicDrawings, LocalGridAndStagePicturesOfACheck) {
  suite_test::TempDir tmp("nalc_classic_drawings");
  const std::string dir = tmp.Folder();
  std::filesystem::create_directories(dir);
  G_strWorkPath = dir.c_str();
  CTDQData w = AnchoredWall();
  w.SetFileName("CD");
  w.m_bMianCeng = 0, w.m_bWaiBuYanSuan = 0, w.m_bSGT = 0;
  NailerRun run;
  ASSERT_EQ(NailerYanSuan(&w, nullptr, &run), 1);
  for (const char* f : {"CD_TD_JT.DXF", "CD_TD_KL.DXF", "CD_TD_WD.DXF"}) {
    ASSERT_TRUE(std::filesystem::exists(dir + f)) << f;
    const suite_test::DxfAudit a = suite_test::AuditDxf(dir + f);
    if (!a.skipped) {
      EXPECT_TRUE(a.Clean()) << f << "\n" << a.output;
    }
  }
  CBase_SGT local;
  ASSERT_EQ(local.Read_FileDxf_To_Mem((dir + "CD_TD_KL.DXF").c_str()), 1);
  const int N = w.GetNumGongKuang(1);
  size_t nails = 0;
  for (int c = 1; c <= N; ++c) {
    EXPECT_EQ(nalc_test::TextsFrom(local, "工况" + std::to_string(c)).size(), 1u) << c;
    nails += w.GetGongKuangNailer(c);
  }
  EXPECT_EQ(nalc_test::TextsFrom(local, "k = ").size(), nails) << "a check labels every nail of every stage with its factor";
  // The last stage's first nail: its factor, length and resistance as the check found them.
  const StageNail r = JuBuKangLaYanSuan(w, N)[0];
  char label[80];
  std::snprintf(label, sizeof label, "k = %.3f L = 6000 R = %.1fkN", r.pullFactor, r.pullRes);
  EXPECT_GE(nalc_test::TextsFrom(local, label).size(), 1u) << label;
  // The classic wall leaves its anchors out of the local pull-out, so its pictures too.
  EXPECT_TRUE(nalc_test::TextsFrom(local, "k = 0.000").empty());
  for (const std::string& text : nalc_test::TextsFrom(local, "k = "))
    EXPECT_EQ(text.find("L = 8010"), std::string::npos) << text;

  CBase_SGT stab;
  ASSERT_EQ(stab.Read_FileDxf_To_Mem((dir + "CD_TD_WD.DXF").c_str()), 1);
  // Every stage labels its centre (stages whose searches end on the same centre share a text).
  auto centreOf = [&](size_t k) {
    char centre[64];
    std::snprintf(centre, sizeof centre, "(%.3f, %.3f)", run.stages[k].x0, run.stages[k].y0);
    return std::string(centre);
  };
  for (size_t k = 0; k < run.stages.size(); ++k) {
    size_t same = 0;
    for (size_t j = 0; j < run.stages.size(); ++j) same += centreOf(j) == centreOf(k);
    EXPECT_EQ(nalc_test::TextsFrom(stab, centreOf(k)).size(), same) << "stage " << k + 1 << " " << centreOf(k);
  }
  EXPECT_EQ(nalc_test::TextsFrom(stab, "r = ").size(), run.stages.size());

  CBase_SGT sketch;
  ASSERT_EQ(sketch.Read_FileDxf_To_Mem((dir + "CD_TD_JT.DXF").c_str()), 1);
  EXPECT_EQ(nalc_test::TextsFrom(sketch, "土钉总长度为:24.000(m)").size(), 1u);
  EXPECT_EQ(nalc_test::TextsFrom(sketch, "L = 6000").size(), 4u);
}

// A given circle that meets no ground gives no factor at any stage; the stability picture
// still has a labelled cell for each stage, and no circle in any.
TEST(ClassicDrawings, StagesWithoutACircleKeepTheirCells) {
  suite_test::TempDir tmp("nalc_classic_cells");
  const std::string dir = tmp.Folder();
  std::filesystem::create_directories(dir);
  G_strWorkPath = dir.c_str();
  CTDQData w = AnchoredWall();
  w.SetFileName("NC");
  w.m_bMianCeng = 0, w.m_bWaiBuYanSuan = 0, w.m_bSGT = 0, w.m_bKangLaYanSuan = 0;
  w.m_bJiaJin = 0, w.m_nJsType = 2, w.m_fCenterX = 60, w.m_fCenterY = 80, w.m_fRadius = 1;
  NailerRun run;
  ASSERT_EQ(NailerYanSuan(&w, nullptr, &run), 1);
  const int N = w.GetNumGongKuang(0);
  ASSERT_EQ(static_cast<int>(run.stages.size()), N);
  CBase_SGT d;
  ASSERT_EQ(d.Read_FileDxf_To_Mem((dir + "NC_TD_WD.DXF").c_str()), 1);
  for (int c = 1; c <= N; ++c) {
    EXPECT_EQ(run.stages[c - 1].ok, 0) << c;
    EXPECT_EQ(nalc_test::TextsFrom(d, "工况" + std::to_string(c)).size(), 1u) << c;
  }
}

// Anchors that take part in the local pull-out appear in its pictures stage by stage,
// labelled like a checked nail from their own row: factor, bond length (one centimetre over
// its whole centimetres) and bond resistance.
TEST(ClassicDrawings, AnchorsInTheLocalPullOutPictureOnlyWhenTheyTakePart) {
  suite_test::TempDir tmp("nalc_classic_anchor_rows");
  const std::string dir = tmp.Folder();
  std::filesystem::create_directories(dir);
  CTDQData w = AnchoredWall();
  w.m_bSheJi = 0;
  const int N = w.GetNumGongKuang(1);
  ASSERT_EQ(w.GetGongKuangMaoGan(1), 0) << "the first stage stops above the anchor";
  ASSERT_EQ(w.GetGongKuangMaoGan(N), 1);
  EXPECT_TRUE(JuBuKangLaMaoGan(w, N).empty());

  w.m_bMaoGanKangLa = 1;
  const std::vector<StageNail> row = JuBuKangLaMaoGan(w, N);
  ASSERT_EQ(row.size(), 1u);
  EXPECT_NEAR(row[0].pullRes, w.GetMaoGanChengZaiLi(1, w.GetGongKuangDigDepth(N), 1), 1e-3);
  ASSERT_GT(row[0].factored, 1.0f) << "the band of its spacing about the head carries earth pressure";
  EXPECT_NEAR(row[0].pullFactor, row[0].pullRes / row[0].factored, 1e-4);

  for (int on : {0, 1}) {
    w.m_bMaoGanKangLa = on;
    for (int design : {0, 1}) {
      w.m_bSheJi = design;
      const std::string path = dir + "A" + std::to_string(on) + std::to_string(design) + ".DXF";
      ASSERT_EQ(DrawLocalResult(w, path.c_str()), 1);
      CBase_SGT d;
      ASSERT_EQ(d.Read_FileDxf_To_Mem(path.c_str()), 1);
      size_t labels = 0;
      for (int c = 1; c <= N; ++c) {
        for (const StageNail& r : JuBuKangLaMaoGan(w, c)) {
          char label[80];
          std::snprintf(label, sizeof label, "k = %.3f L = 8010 R = %.1fkN", r.pullFactor, r.pullRes);
          EXPECT_GE(nalc_test::TextsFrom(d, label).size(), 1u) << label;
          ++labels;
        }
      }
      EXPECT_EQ(labels, on ? static_cast<size_t>(N - 1) : 0u) << "the anchor at every stage after the first";
      size_t drawn = 0;
      for (const std::string& text : nalc_test::TextsFrom(d, ""))
        drawn += text.find("L = 8010") != std::string::npos;
      EXPECT_EQ(drawn, labels) << "flag " << on << ", design " << design;
    }
  }
}

namespace {
std::string Book(const std::string& path) {
  FILE* fp = std::fopen(path.c_str(), "rb");
  if (!fp) return {};
  std::string s(1 << 20, '\0');
  s.resize(std::fread(s.data(), 1, s.size(), fp));
  std::fclose(fp);
  return enc::StoredToUtf8(s);
}
}  // namespace

// The local pull-out tables stage by stage: a design keeps each nail's longest length
// with the stage that asked for it; a check marks the rows short of the code's factor.
TEST(ClassicBook, LocalPullOutTablesStageByStage) {
  suite_test::TempDir tmp("nalc_classic_book");
  const std::string dir = tmp.Folder();
  std::filesystem::create_directories(dir);
  G_strWorkPath = dir.c_str();
  CTDQData w = AnchoredWall();
  w.SetFileName("CB");
  w.m_bZhengTiSheJi = w.m_bAreaCal = w.m_bMianCeng = w.m_bWaiBuYanSuan = w.m_bSGT = 0;
  const CTDQData given = w;
  ASSERT_EQ(NailerSheJi(&w, nullptr, nullptr), 1);
  const std::string design = Book(dir + "CB_TD_JT.RTF");
  // The head: the item, its sketch as a picture block, the construction-stage factors.
  EXPECT_EQ(design.find(std::string(70, '-') + "\n设计项目: " + std::string(w.m_strName.GetString()) + "\n"), 0u);
  EXPECT_NE(design.find("\n[ 设计简图 ]\n\n" + std::string(kVarnothScriptBegin) + "InsertDxf=CB_TD_JT.DXF" + kVarnothScriptEnd), std::string::npos);
  EXPECT_NE(design.find("施工过程中局部抗拉满足系数:                     1.000\n"), std::string::npos);
  const size_t at = design.find("[ 局部抗拉设计结果 ]");
  ASSERT_NE(at, std::string::npos);
  EXPECT_NE(design.find("k×T \n        (m)    (度)            (m)     (m)              T(kN)         (kN)\n", at), std::string::npos);
  const int N = given.GetNumGongKuang(1);
  std::vector<float> longest(given.m_nNailerNum, 0);
  std::vector<int> stage(given.m_nNailerNum, 1);
  for (int k = 1; k <= N; ++k) {
    const float d = given.GetGongKuangDigDepth(k);
    char head[64];
    std::snprintf(head, sizeof head, "\n%2d %8.3f %6.1f ", k, d, given.GetPoLieJiao(d));
    const size_t row = design.find(head, at);
    ASSERT_NE(row, std::string::npos) << head;
    const std::vector<StageNail> rows = JuBuKangLaSheJi(given, k);
    if (rows.empty()) {
      EXPECT_EQ(design.substr(row + std::strlen(head), 5), "   0\n") << "stage " << k;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].length > longest[i]) longest[i] = rows[i].length, stage[i] = k;
      char line[96];
      std::snprintf(line, sizeof line, "%4d %8.3f %8.3f(%2d) %13.1f %13.1f\n", static_cast<int>(i) + 1, rows[i].length, longest[i], stage[i],
                    rows[i].tension, PullTarget(given, N) * rows[i].tension);
      EXPECT_NE(design.find(i == 0 ? std::string(head) + line : std::string(19, ' ') + line, row), std::string::npos) << line;
    }
  }

  // A check with the first nail cut to a metre: its rows fall short and are marked.
  CTDQData c = given;
  c.m_Nailer[0].m_fLength = 1;
  ASSERT_EQ(NailerYanSuan(&c, nullptr, nullptr), 1);
  const std::string check = Book(dir + "CB_TD_JT.RTF");
  EXPECT_NE(check.find("\n[ 验算简图 ]\n\n" + std::string(kVarnothScriptBegin) + "InsertDxf=CB_TD_JT.DXF"), std::string::npos);
  EXPECT_NE(check.find("\n[ 内部稳定验算条件 ]\n考虑地下水作用的计算方法："), std::string::npos);
  const size_t ct = check.find("[ 局部抗拉验算结果 ]");
  ASSERT_NE(ct, std::string::npos);
  EXPECT_NE(check.find("拉力     有效抗拔力      有效抗拉力          安全系数\n", ct), std::string::npos);
  const StageNail first = JuBuKangLaYanSuan(c, N)[0];
  char row[128];
  std::snprintf(row, sizeof row, "%5d %9.3f %12.1f %12.1f %15.1f    %10.3f %7.3f\n", 1, 1.0f, first.tension, first.pullRes, first.tensRes,
                first.pullRes / first.tension, first.tensRes / first.tension);
  const size_t marked = check.find(row, ct);
  ASSERT_NE(marked, std::string::npos) << row;
  ASSERT_LT(first.pullRes / first.tension, c.m_fFsd);
  // The short row is the text of a coloured block.
  const std::string style = std::string(kVarnothScriptBegin) + "TextStyle=";
  ASSERT_GE(marked, style.size() + kVarnothScriptStyleField);
  EXPECT_EQ(check.substr(marked - kVarnothScriptStyleField - style.size(), style.size()), style);
}

namespace {
int Lines(CBase_SGT& d, int colour) {
  int n = 0;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext) n += e->m_nType == DXF_LINE && e->m_nColor == colour;
  return n;
}
}  // namespace

// The sketch may add a check's given circle or the nailed block of the external
// stability; the slice picture cuts the given circle into its slices.
TEST(ClassicDrawings, SketchAdditionsAndTheSlicePicture) {
  CTDQData w = AnchoredWall();
  w.m_bSheJi = 0;
  w.m_nJsType = 2, w.m_fCenterX = -3, w.m_fCenterY = 12, w.m_fRadius = 13;
  CBase_SGT plain;
  plain.New_MemDxf();
  DrawSketch(plain, w);
  EXPECT_TRUE(nalc_test::TextsFrom(plain, "(-3.000, 12.000)").empty()) << "by default the sketch shows no circle";
  w.m_nJianTu = 3;
  CBase_SGT circle;
  circle.New_MemDxf();
  DrawSketch(circle, w);
  EXPECT_EQ(nalc_test::TextsFrom(circle, "(-3.000, 12.000)").size(), 1u);
  EXPECT_EQ(nalc_test::TextsFrom(circle, "r = 13.000").size(), 1u);
  w.m_bSheJi = 1;
  CBase_SGT design;
  design.New_MemDxf();
  DrawSketch(design, w);
  EXPECT_TRUE(nalc_test::TextsFrom(design, "r = ").empty()) << "a design searches: it has no given circle";

  // The block 10 m wide with a level base: its base from the toe and its back at x = 10 m.
  w.m_nJianTu = 4;
  CBase_SGT block;
  block.New_MemDxf();
  DrawSketch(block, w);
  const float k = w.m_fScale;
  bool base = false, back = false;
  for (DxfEntity* e = block.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE && e->m_nColor == 2) {
      const auto* l = static_cast<DxfLine*>(e);
      base |= std::fabs(l->m_fX1) < 1 && std::fabs(l->m_fY1) < 1 && std::fabs(l->m_fX2 - 10 * k) < 1 && std::fabs(l->m_fY2) < 1;
      back |= std::fabs(l->m_fX1 - 10 * k) < 1 && std::fabs(l->m_fY1 - 8 * k) < 1 && std::fabs(l->m_fX2 - 10 * k) < 1 && std::fabs(l->m_fY2) < 1;
    }
  EXPECT_TRUE(base);
  EXPECT_TRUE(back);

  // One grey line a slice boundary more than the sketch's own.
  w.m_nJianTu = 1;
  CBase_SGT slices;
  slices.New_MemDxf();
  EXPECT_EQ(w.Draw_TuTiao(w.GetNumGongKuang(1), &slices), 1);
  CTiaoFenFa_Nailer e(w, w.GetNumGongKuang(1));
  const std::vector<float> edges = e.SliceEdges(-3, 12, 13);
  ASSERT_GT(edges.size(), 10u);
  EXPECT_GE(Lines(slices, 8) - Lines(plain, 8), static_cast<int>(edges.size()));
}

// The sketch's water levels run from the pit's left edge and from the dimension column to
// the face. A buried band is hatched with strokes and carries one arrow at its far end, a
// buried triangle has open heads, and the solid heads are sized by the text height.
TEST(ClassicDrawings, SketchWaterLevelsAndBuriedSurcharges) {
  CTDQData w = AnchoredWall();
  w.m_fWaterDepthIn = 9, w.m_fWaterDepthOut = 3;
  w.m_nLoadNum = 3;
  for (int i = 0; i < 3; ++i) w.m_Load[i] = CLoad{};
  w.m_Load[0].m_nType = 0;
  w.m_Load[1].m_nType = 1, w.m_Load[1].m_fDistance = 1, w.m_Load[1].m_fWidth = 3, w.m_Load[1].m_fDepth = 2;
  w.m_Load[2].m_nType = 2, w.m_Load[2].m_fDistance = 1, w.m_Load[2].m_fWidth = 3, w.m_Load[2].m_fDepth = 4;
  w.UpdateInvariants();
  CBase_SGT d;
  d.New_MemDxf();
  DrawSketch(d, w);
  const float k = 1000 / 1.5f / 8;  // the sketch size over one and a half pit depths
  auto near = [](float a, float b) { return std::fabs(a - b) < 1; };
  auto line = [&](float x1, float y1, float x2, float y2) {
    int n = 0;
    for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_LINE && e->m_nColor == 5) {
        const auto* l = static_cast<DxfLine*>(e);
        n += (near(l->m_fX1, x1) && near(l->m_fY1, y1) && near(l->m_fX2, x2) && near(l->m_fY2, y2)) ||
             (near(l->m_fX1, x2) && near(l->m_fY1, y2) && near(l->m_fX2, x1) && near(l->m_fY2, y1));
      }
    return n;
  };
  // 8 m pit: the dimension column stands at 1.3 × 8 m, the pit's left edge at −4 m.
  EXPECT_EQ(line(-4 * k, -1 * k, 0, -1 * k), 1) << "the pit's water level";
  EXPECT_EQ(line(10.4f * k, 5 * k, 0, 5 * k), 1) << "the water behind the wall, once";
  {
    // Nailed above a pile row topped at 6 m: the pit's level starts half the wall's height out.
    CTDQData p = w;
    p.m_bWithPile = 1, p.m_fPileTopDepth = 6, p.m_fPileBottomDepth = 12;
    p.UpdateInvariants();
    CBase_SGT piled;
    piled.New_MemDxf();
    DrawSketch(piled, p);
    int n = 0;
    for (DxfEntity* e = piled.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_LINE && e->m_nColor == 5) {
        const auto* l = static_cast<DxfLine*>(e);
        n += near(std::min(l->m_fX1, l->m_fX2), -3 * k) && near(l->m_fY1, -3 * k) && near(l->m_fY2, -3 * k);
      }
    EXPECT_EQ(n, 1);
  }

  // S = 1000 and T = 30, so u = 25 drawing units (0.3 m): heads 12 long and 6 wide.
  std::vector<const DxfSolid*> heads;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_SOLID && e->m_nColor == 3) heads.push_back(static_cast<const DxfSolid*>(e));
  int onBand = 0, buried = 0, triangle = 0;
  for (const DxfSolid* h : heads) {
    onBand += near(h->m_fY[0], 8 * k);
    buried += near(h->m_fY[0], 6 * k);
    triangle += near(h->m_fY[0], 4 * k);
    EXPECT_NEAR(h->m_fY[1] - h->m_fY[0], 12, 0.1f);
    EXPECT_NEAR(std::fabs(h->m_fX[1] - h->m_fX[2]), 6, 0.1f);
  }
  EXPECT_GT(onBand, 20);
  EXPECT_EQ(buried, 1) << "one arrow at the buried band's far end";
  EXPECT_EQ(triangle, 0) << "a buried triangle's heads are open strokes";
  int open = 0;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE && e->m_nColor == 3) {
      const auto* l = static_cast<DxfLine*>(e);
      open += near(l->m_fY1, 4 * k) && near(l->m_fY2, 4.06f * k) && near(std::fabs(l->m_fX2 - l->m_fX1), 0.03f * k);
    }
  EXPECT_EQ(open, 22) << "two strokes at each position a band height apart from the near end on, and at the far, thin end";
  // The buried numbers stand below the stacking level (8.3 m after the uniform band) by
  // their depth and half a band.
  for (const auto& [text, y] : {std::pair{"2", 6.15f * k}, std::pair{"3", 4.15f * k}}) {
    bool found = false;
    for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT && static_cast<DxfText*>(e)->m_strText == text) {
        const auto* t = static_cast<DxfText*>(e);
        found |= near(t->m_fX, 0.85f * k) && near(t->m_fY, y);
      }
    EXPECT_TRUE(found) << text;
  }
}

namespace {
bool HasLine(CBase_SGT& d, int colour, float x1, float y1, float x2, float y2) {
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_LINE || e->m_nColor != colour) continue;
    const auto* l = static_cast<DxfLine*>(e);
    auto at = [](float a, float b) { return std::fabs(a - b) < 0.1f; };
    if ((at(l->m_fX1, x1) && at(l->m_fY1, y1) && at(l->m_fX2, x2) && at(l->m_fY2, y2)) ||
        (at(l->m_fX1, x2) && at(l->m_fY1, y2) && at(l->m_fX2, x1) && at(l->m_fY2, y1)))
      return true;
  }
  return false;
}
}  // namespace

// An earlier condition's slice picture cuts the given circle as that condition's own copy
// cuts it, in the copy's frame, and draws each boundary back on the wall from the
// condition's ground down, over the condition's excavation level.
TEST(ClassicDrawings, AnEarlierConditionsSlicesAreItsOwnCopysMovedOntoTheWall) {
  CTDQData w = AnchoredWall();
  w.m_PoXian[0].m_fDx = 1.6f;  // a leaning face, so the copy's frame is shifted both ways
  w.m_fCenterX = -3, w.m_fCenterY = 12, w.m_fRadius = 11;
  w.UpdateInvariants();
  const int k = 2;
  const std::unique_ptr<CTDQData> copy(w.CreateGongKuangTDQData(k));
  ASSERT_TRUE(copy);
  const float dx = copy->m_fGKOffsetX, dy = copy->m_fGKOffsetY;
  ASSERT_GT(dx, 0.1f);
  ASSERT_GT(dy, 1.0f);
  CTiaoFenFa_Nailer own(*copy, k);
  const std::vector<float> edges = own.SliceEdges(w.m_fCenterX - dx, w.m_fCenterY - dy, w.m_fRadius);
  ASSERT_GT(edges.size(), 5u);
  CBase_SGT d;
  d.New_MemDxf();
  ASSERT_EQ(w.Draw_TuTiao(k, &d), 1);
  const float s = w.m_fScale, H = w.GetNailerQiangDepth(), level = H - w.GetGongKuangDigDepth(k);
  for (float x : edges)
    EXPECT_TRUE(HasLine(d, 8, s * (x + dx), s * (own.Ground(x) + dy), s * (x + dx), -s * H)) << "boundary at " << x + dx;
  EXPECT_TRUE(HasLine(d, 7, -s * H / 2, s * level, s * w.Get_YsX(level, 1), s * level)) << "the condition's excavation level";
  // The finished wall cuts the same circle elsewhere: its toe lies lower.
  CTiaoFenFa_Nailer finished(w, w.GetNumGongKuang(0));
  EXPECT_NE(finished.SliceEdges(w.m_fCenterX, w.m_fCenterY, w.m_fRadius).front(), edges.front() + dx);
  EXPECT_EQ(w.Draw_TuTiao(k, nullptr), 1);
}

// The step dialogs' picture of a stage draws the rupture line the calculation uses: under
// the two-leg rule the lower leg from the toe to the knee at 0.3 d across and 0.25 d up,
// and the upper leg standing from the knee to the top, at the wall's drawing scale.
TEST(ClassicDrawings, TheStepPictureDrawsBothLegsOfTheTwoLegRule) {
  const float s = 1000 / 1.5f / 8;  // the default sketch size over the 8 m pit
  auto rupture = [](int method) {
    CTDQData w = AnchoredWall();
    w.m_nMethod = method;
    w.UpdateInvariants();
    CBase_SGT d;
    const int c = w.GetNumGongKuang(1);
    std::vector<StageNail> rows(w.m_nNailerNum);
    for (StageNail& r : rows) r.length = 6;
    DrawLocalStage(d, w, c, 0, 0, true, rows, {});
    std::vector<DxfLine> out;
    for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_LINE && e->m_nColor == 2) out.push_back(*static_cast<DxfLine*>(e));
    return out;
  };
  const std::vector<DxfLine> one = rupture(1), two = rupture(5);
  ASSERT_EQ(two.size(), one.size() + 1) << "one leg more";
  auto has = [&](float x1, float y1, float x2, float y2) {
    for (const DxfLine& l : two)
      if (std::fabs(l.m_fX1 - x1) < 0.1f && std::fabs(l.m_fY1 - y1) < 0.1f && std::fabs(l.m_fX2 - x2) < 0.1f && std::fabs(l.m_fY2 - y2) < 0.1f) return true;
    return false;
  };
  // The last stage of the 8 m cut is dug to its foot.
  EXPECT_TRUE(has(0, 0, 2.4f * s, 2 * s)) << "the lower leg";
  EXPECT_TRUE(has(2.4f * s, 2 * s, 2.4f * s, 8 * s)) << "the upper leg";
  // The nails carry the rows the dialog holds, not lengths worked out again.
  CTDQData w = AnchoredWall();
  w.UpdateInvariants();
  const int c = w.GetNumGongKuang(1);
  std::vector<StageNail> rows(w.GetGongKuangNailer(c));
  for (StageNail& r : rows) r.length = 6.5f, r.design = 12.5f;
  CBase_SGT d;
  DrawLocalStage(d, w, c, 0, 0, true, rows, {});
  EXPECT_EQ(nalc_test::TextsFrom(d, "L = 6500 R = 12.5kN").size(), rows.size());
  const CNailer& n = w.m_Nailer[0];
  EXPECT_TRUE(HasLine(d, 1, s * n.m_fX, s * n.m_fY, s * n.Get_ex(6.5f), s * n.Get_ey(6.5f))) << "drawn as long as the row says";
}

// The rupture angle stands where the line leaves the stage's pit bottom, under the two-leg
// rule too (not at the knee), in the text height the engineer set.
TEST(ClassicDrawings, TheRuptureAngleStandsAtTheFootOfTheLine) {
  suite_test::TempDir tmp("nalc_classic_angle");
  const std::string dir = tmp.Folder();
  std::filesystem::create_directories(dir);
  for (int method : {1, 5}) {
    CTDQData w = AnchoredWall();
    w.m_nMethod = method, w.m_bSheJi = 0;
    w.m_fTextSize = method == 5 ? 40.0f : 30.0f;  // the text height the engineer set
    w.UpdateInvariants();
    const std::string path = dir + "M" + std::to_string(method) + ".DXF";
    ASSERT_EQ(DrawLocalResult(w, path.c_str()), 1);
    CBase_SGT d;
    ASSERT_EQ(d.Read_FileDxf_To_Mem(path.c_str()), 1);
    const float S = 1000, k = S / 1.5f / w.m_fDigDepth, pitch = 1.2f * S;
    const int N = w.GetNumGongKuang(1), columns = static_cast<int>(std::sqrt(static_cast<double>(N)));
    for (int c = 1; c <= N; ++c) {
      const float depth = w.GetGongKuangDigDepth(c), ox = pitch * ((c - 1) % columns), oy = -pitch * ((c - 1) / columns);
      char angle[16];
      std::snprintf(angle, sizeof angle, "%.1f", w.GetPoLieJiao(depth));
      bool found = false;
      for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext) {
        if (e->m_nType != DXF_TEXT) continue;
        const auto* t = static_cast<DxfText*>(e);
        found |= std::string(t->m_strText.GetString()) == angle && std::fabs(t->m_fX - (ox + k * w.Get_YsX(8 - depth, 1) + S / 100)) < 0.1f &&
                 std::fabs(t->m_fY - (oy + k * (8 - depth) - S / 100)) < 0.1f && std::fabs(t->m_fHeight - w.m_fTextSize) < 0.01f;
      }
      EXPECT_TRUE(found) << "method " << method << ", stage " << c << ": " << angle;
    }
  }
}

TEST(ClassicDrawings, TheDesignDrawingLabelsEachNailWithItsDesignTension) {
  // An earlier stage's factor shortens the length it asks for, not the tension the
  // design drawing and the book give: that is γF·γ0·Tjk at every stage.
  suite_test::TempDir tmp("nalc_design_drawing");
  const std::string dir = tmp.Folder();
  std::filesystem::create_directories(dir);
  G_strWorkPath = dir.c_str();
  CTDQData w = AnchoredWall();
  w.SetFileName("DD");
  w.m_fKLZheJian = 0.8f;
  w.m_bZhengTiSheJi = w.m_bAreaCal = w.m_bMianCeng = w.m_bWaiBuYanSuan = w.m_bSGT = 0;
  const CTDQData given = w;
  ASSERT_EQ(NailerSheJi(&w, nullptr, nullptr), 1);
  CBase_SGT local;
  ASSERT_EQ(local.Read_FileDxf_To_Mem((dir + "DD_TD_KL.DXF").c_str()), 1);
  // The first stage before the last that has a nail installed.
  std::vector<StageNail> rows;
  for (int k = 1; k < given.GetNumGongKuang(1) && rows.empty(); ++k) rows = JuBuKangLaSheJi(given, k);
  ASSERT_FALSE(rows.empty());
  const StageNail r = rows[0];
  ASSERT_GT(std::fabs(r.factored - r.design), 0.05f) << "the fixture's stage factor must tell the two apart";
  char label[80];
  std::snprintf(label, sizeof label, "L = %ld R = %.1fkN", std::lround(r.length * 1000), r.design);
  EXPECT_GE(nalc_test::TextsFrom(local, label).size(), 1u) << label;
}

// The sketch's nail labels against the book: each the nail's length in whole
// millimetres, rounded (a stored 7.702 m is 7701.999 in single precision), so
// that they add up to the total the sheet and the book print.
// A nail's label is its length cut to whole millimetres: a computed length is
// never rounded up, a length typed in whole millimetres reads as typed although
// single precision holds it a little below.
TEST(ClassicDrawings, TheSketchLabelsNailLengthsCutToWholeMillimetres) {
  suite_test::TempDir tmp("nalc_sketch_lengths");
  struct Case {
    float length;
    const char* label;
  } cases[] = {
      {7.009367f, "L = 7009"}, {7.489314f, "L = 7489"}, {7.701863f, "L = 7701"},
      {6.178511f, "L = 6178"}, {5.670727f, "L = 5670"}, {6.728847f, "L = 6728"},
      {8.150f, "L = 8150"},    {16.383f, "L = 16383"},  {0.251f, "L = 251"},
  };
  CTDQData w;
  w.m_nNailerNum = 9;
  for (int i = 0; i < 9; ++i) w.m_Nailer[i].m_fLength = cases[i].length;
  w.UpdateInvariants();
  const std::string path = tmp.File("L_TD_JT.DXF");
  ASSERT_EQ(Draw_JianTu(w, path.c_str()), 1);
  CBase_SGT sketch;
  ASSERT_EQ(sketch.Read_FileDxf_To_Mem(path.c_str()), 1);
  for (const Case& c : cases) EXPECT_EQ(nalc_test::TextsFrom(sketch, c.label).size(), 1u) << c.label;
  EXPECT_EQ(nalc_test::TextsFrom(sketch, "L = ").size(), 9u);
  // The total is the sum of the lengths themselves, not of the cut labels.
  EXPECT_EQ(nalc_test::TextsFrom(sketch, "土钉总长度为:65.563(m)").size(), 1u);
}

TEST(ClassicDrawings, EveryWholeMillimetreLengthUpToThirtyMetresLabelsAsTyped) {
  int wrong = 0, first = 0;
  for (int mm = 1; mm <= 30000; ++mm) {
    const float metres = float(mm) / 1000.0f;
    if (MillimetreLabel(metres) != mm && wrong++ == 0) first = mm;
  }
  EXPECT_EQ(wrong, 0) << "first " << first;
  // Just short of a millimetre is cut, as is a computed length.
  EXPECT_EQ(MillimetreLabel(8.1495f), 8149);
  EXPECT_EQ(MillimetreLabel(7.701863f), 7701);
  EXPECT_EQ(MillimetreLabel(0.0f), 0);
}

namespace {
const DxfText* TextAt(CBase_SGT& d, const std::string& start) {
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT && std::string(static_cast<DxfText*>(e)->m_strText.GetString()).rfind(start, 0) == 0) return static_cast<DxfText*>(e);
  return nullptr;
}
}  // namespace

// Where the sketch puts its own texts and where the local pull-out picture puts each
// stage: the layer table's strength lines one and two text heights under the soil's
// name, the total nail length at its fixed place on the sheet, and the stages row by row
// at 1.2 sketch sizes, wrapping after the square root of their number.
TEST(ClassicDrawings, PlacesOfTheSketchTextsAndOfTheStageCells) {
  suite_test::TempDir tmp("nalc_classic_places");
  const std::string dir = tmp.Folder();
  std::filesystem::create_directories(dir);
  CTDQData w = AnchoredWall();
  w.m_nStepNum = 5, w.m_fStep[0] = 2, w.m_fStep[1] = 2, w.m_fStep[2] = 2, w.m_fStep[3] = 1, w.m_fStep[4] = 1;
  w.UpdateInvariants();
  ASSERT_EQ(w.GetNumGongKuang(1), 5);
  const float T = w.m_fTextSize;

  ASSERT_EQ(Draw_JianTu(w, (dir + "JT.DXF").c_str()), 1);
  CBase_SGT sketch;
  ASSERT_EQ(sketch.Read_FileDxf_To_Mem((dir + "JT.DXF").c_str()), 1);
  const DxfText* total = TextAt(sketch, "土钉总长度为:");
  ASSERT_NE(total, nullptr);
  EXPECT_NEAR(total->m_fX, 300, 1);
  EXPECT_NEAR(total->m_fY, -200, 1);
  EXPECT_NEAR(total->m_fHeight, T, 0.5f);
  std::vector<float> names, cohesion, friction;
  for (DxfEntity* e = sketch.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_TEXT) continue;
    const auto* t = static_cast<DxfText*>(e);
    const std::string s = t->m_strText.GetString();
    if (s.rfind("c=", 0) == 0) cohesion.push_back(t->m_fY);
    else if (s.rfind("fai=", 0) == 0) friction.push_back(t->m_fY);
    else if (std::fabs(t->m_fHeight - 1.5f * T) < 0.5f && s != "土层参数") names.push_back(t->m_fY);
  }
  ASSERT_EQ(names.size(), 2u);
  ASSERT_EQ(cohesion.size(), 2u);
  ASSERT_EQ(friction.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(names[i] - cohesion[i], T, 0.5f) << "layer " << i + 1;
    EXPECT_NEAR(names[i] - friction[i], 2 * T, 0.5f) << "layer " << i + 1;
  }

  // The result pictures are drawn to the sketch size the engineer set.
  for (float size : {1000.0f, 2400.0f}) {
    w.m_fDrawScale = size;
    ASSERT_EQ(DrawLocalResult(w, (dir + "KL.DXF").c_str()), 1);
    CBase_SGT local;
    ASSERT_EQ(local.Read_FileDxf_To_Mem((dir + "KL.DXF").c_str()), 1);
    for (int c = 1; c <= 5; ++c) {
      const DxfText* label = TextAt(local, "工况" + std::to_string(c));
      ASSERT_NE(label, nullptr) << c;
      const float ox = 1.2f * size * ((c - 1) % 2), oy = -1.2f * size * ((c - 1) / 2);
      EXPECT_NEAR(label->m_fX, ox + size / 2, 0.1f) << c;
      EXPECT_NEAR(label->m_fY, oy - 0.1f * size, 0.1f) << c;
      EXPECT_NEAR(label->m_fHeight, 0.05f * size, 0.01f) << c;
    }
  }
}

// Every stage of the local pull-out and stability pictures stands on the same base: the
// finished pit from half the wall height in front of the toe, the layers below it across
// the picture, the pipes in their own colour; over it the stage's own excavation level.
// A stability cell names its stage and shows no factor.
TEST(ClassicDrawings, EveryStagePictureStandsOnTheFinishedPit) {
  suite_test::TempDir tmp("nalc_classic_base");
  const std::string dir = tmp.Folder();
  std::filesystem::create_directories(dir);
  CTDQData w = AnchoredWall();
  w.m_TuCengData.m_TuCeng[0].m_fHd = 10;  // a layer bottom 2 m under the pit
  w.m_nHuaGuanInNum = 1;
  w.m_HuaGuanIn[0].m_fX = -1, w.m_HuaGuanIn[0].m_fY = 0, w.m_HuaGuanIn[0].m_fAngle = 90, w.m_HuaGuanIn[0].m_fLength = 3;
  w.m_bSheJi = 0;
  const float S = 1000, k = S / 1.5f / w.m_fDigDepth, pitch = 1.2f * S;  // the finished pit two thirds of the sketch size
  const CHuaGuan& pipe = w.m_HuaGuanIn[0];
  ASSERT_EQ(DrawLocalResult(w, (dir + "KL.DXF").c_str()), 1);
  CBase_SGT local;
  ASSERT_EQ(local.Read_FileDxf_To_Mem((dir + "KL.DXF").c_str()), 1);
  const int N = w.GetNumGongKuang(1);
  ASSERT_EQ(N, 4) << "the pipes in the pit make a stage of their own";
  for (int c = 1; c <= N; ++c) {
    const float ox = pitch * ((c - 1) % 2), oy = -pitch * ((c - 1) / 2), level = k * (8 - w.GetGongKuangDigDepth(c));
    EXPECT_TRUE(HasLine(local, 7, ox - 4 * k, oy, ox, oy)) << "the pit bottom, stage " << c;
    EXPECT_TRUE(HasLine(local, 7, ox - 4 * k, oy + level, ox, oy + level)) << "the stage's level, stage " << c;
    EXPECT_TRUE(HasLine(local, 8, ox - 4 * k, oy - 2 * k, ox + 8 * k, oy - 2 * k)) << "the layer under the pit, stage " << c;
    EXPECT_TRUE(HasLine(local, 4, ox + k * pipe.m_fX, oy + k * pipe.m_fY, ox + k * pipe.Get_ex(), oy + k * pipe.Get_ey()))
        << "the pipe, stage " << c;
  }
  const StageCircle circle{1, 3, 10, 11, 1.5f};
  ASSERT_EQ(DrawStabilityResult(w, &circle, 1, (dir + "WD.DXF").c_str()), 1);
  CBase_SGT stab;
  ASSERT_EQ(stab.Read_FileDxf_To_Mem((dir + "WD.DXF").c_str()), 1);
  EXPECT_TRUE(HasLine(stab, 7, -4 * k, 0, 0, 0));
  EXPECT_TRUE(HasLine(stab, 7, -4 * k, 5 * k, 0, 5 * k)) << "the first stage's level";
  EXPECT_TRUE(HasLine(stab, 8, -4 * k, -2 * k, 8 * k, -2 * k));
  EXPECT_EQ(nalc_test::TextsFrom(stab, "工况1").size(), 1u);
  EXPECT_TRUE(nalc_test::TextsFrom(stab, "K = ").empty()) << "a cell names its stage only";
  // Every text in the narrow Chinese style of the drawings.
  for (CBase_SGT* pic : {&local, &stab}) {
    for (DxfEntity* e = pic->m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_TEXT) continue;
      const auto* t = static_cast<DxfText*>(e);
      EXPECT_STREQ(t->m_strStyle.GetString(), "HZ") << t->m_strText.GetString();
    }
  }
}

// A design's stability picture shows each stage's nails at the lengths its own stability
// design gave them, not at the lengths the wall had before.
TEST(ClassicDrawings, TheStabilityDesignPictureShowsEachStagesDesignLengths) {
  suite_test::TempDir tmp("nalc_classic_wd_design");
  const std::string dir = tmp.Folder();
  std::filesystem::create_directories(dir);
  G_strWorkPath = dir.c_str();
  CTDQData w = AnchoredWall();
  w.SetFileName("WDD");
  w.m_bKangLaSheJi = 0, w.m_bAreaCal = w.m_bMianCeng = w.m_bWaiBuYanSuan = w.m_bSGT = 0;
  w.m_fFs = w.m_fKNeiBu_W = w.m_fKZhengTi_B = 1.6f;  // more than the 6 m nails give
  NailerRun run;
  ASSERT_EQ(NailerSheJi(&w, nullptr, &run), 1);
  CBase_SGT d;
  ASSERT_EQ(d.Read_FileDxf_To_Mem((dir + "WDD_TD_WD.DXF").c_str()), 1);
  bool grown = false;
  for (const NeiBuResult& r : run.stages) {
    if (!r.ok) continue;
    for (float len : r.lengths) {
      grown |= std::fabs(len - 6) > 0.01f;
      char label[32];
      std::snprintf(label, sizeof label, "L = %d", MillimetreLabel(len));
      EXPECT_FALSE(nalc_test::TextsFrom(d, label).empty()) << label;
    }
  }
  EXPECT_TRUE(grown) << "the design lengthened some nail";
}

// The stability design starts from the local design's lengths only when the engineer asks
// for that; otherwise from the wall's own. The adopted length is the larger of the local
// design length and the stability design's, either way.
TEST(ClassicDesign, TheStabilityDesignStartsFromTheLocalLengthsOnlyWhenAsked) {
  suite_test::TempDir tmp("nalc_classic_uselocal");
  const std::string dir = tmp.Folder();
  std::filesystem::create_directories(dir);
  G_strWorkPath = dir.c_str();
  // Only the local lengths, when asked for, replace the given ones as the start; a minimum
  // constructive length above the given one does not (the engineer's own lengths are tried).
  struct Case {
    int useLocal, localStep;
    float minLength;
  };
  for (const Case c : {Case{1, 1, 0}, Case{0, 1, 0}, Case{0, 1, 8}, Case{1, 0, 8}, Case{0, 0, 8}}) {
    const std::string what = "use local " + std::to_string(c.useLocal) + ", local step " + std::to_string(c.localStep) +
                             ", minimum " + std::to_string(c.minLength);
    CTDQData w = AnchoredWall();
    w.SetFileName("UL");
    w.m_bAreaCal = w.m_bMianCeng = w.m_bWaiBuYanSuan = w.m_bSGT = 0;
    w.m_fFs = w.m_fKNeiBu_W = w.m_fKZhengTi_B = 0.5f;  // the stability design lengthens nothing
    w.m_bUseKLLength = c.useLocal;
    w.m_bKangLaSheJi = c.localStep;
    w.m_fMinNailerLength = c.minLength;
    NailerRun run;
    ASSERT_EQ(NailerSheJi(&w, nullptr, &run), 1) << what;
    ASSERT_EQ(w.m_nNailerNum, 4);
    ASSERT_FALSE(run.stages.empty()) << what;
    const NeiBuResult& last = run.stages.back();
    ASSERT_EQ(last.lengths.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      const float local = w.m_Nailer[i].m_fRes7;
      if (c.localStep) {
        ASSERT_GT(std::fabs(local - 6), 0.01f) << "nail " << i + 1 << ": the local design changes the length";
      }
      const bool fromLocal = c.useLocal && c.localStep;
      EXPECT_NEAR(last.lengths[i], fromLocal ? local : 6.0f, 1e-4) << "start of the stability design, nail " << i + 1 << ", " << what;
      EXPECT_NEAR(w.m_Nailer[i].m_fLength, std::max(c.localStep ? local : 6.0f, last.lengths[i]), 1e-4) << "adopted, nail " << i + 1 << ", " << what;
    }
  }
}

// The sketch's layer lines run from half the wall height in front of the toe to the layer
// table, down to twice the pit depth under the toe; the ground lines are the hatched ones.
TEST(ClassicDrawings, TheSketchDrawsTheLayersAcrossToTheTable) {
  suite_test::TempDir tmp("nalc_classic_layers");
  const std::string dir = tmp.Folder();
  std::filesystem::create_directories(dir);
  CTDQData w = AnchoredWall();
  w.m_TuCengData.m_nNum = 3;
  w.m_TuCengData.m_TuCeng[0].m_fHd = 10, w.m_TuCengData.m_TuCeng[1].m_fHd = 16;  // bottoms 2 m and 18 m under the toe
  w.m_TuCengData.m_TuCeng[2] = w.m_TuCengData.m_TuCeng[1];
  w.UpdateInvariants();
  ASSERT_EQ(Draw_JianTu(w, (dir + "JT.DXF").c_str()), 1);
  CBase_SGT d;
  ASSERT_EQ(d.Read_FileDxf_To_Mem((dir + "JT.DXF").c_str()), 1);
  const float k = 1000 / 1.5f / 8, xText = k * (0 + 8 + 0.8f);  // the face's x at the top (a vertical face) + H, then 0.1 H
  EXPECT_TRUE(HasLine(d, 8, -4 * k, -2 * k, xText, -2 * k));
  EXPECT_FALSE(HasLine(d, 8, -4 * k, -18 * k, xText, -18 * k)) << "more than twice the pit depth under the toe";
  size_t beyond = 0;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE) {
      const auto* l = static_cast<DxfLine*>(e);
      beyond += std::min(l->m_fX1, l->m_fX2) < -4 * k - 0.5f && std::fabs(l->m_fY1 - l->m_fY2) < 0.1f && l->m_fY1 > -0.5f;
    }
  EXPECT_EQ(beyond, 0u) << "no level line reaches beyond the hatched pit bottom";
}

// The result pictures' base leaves its scale on the wall, so a picture drawn after it on a
// wall whose sketch was never drawn stands at the same scale: the nailed block's base line.
TEST(ClassicDrawings, TheResultBaseLeavesItsScaleForTheDrawingsAfterIt) {
  for (float size : {1000.0f, 2400.0f}) {
    CTDQData w = AnchoredWall();
    w.m_fDrawScale = size, w.m_fCalWidth = 5, w.m_fJiDiAngle = 0;
    w.UpdateInvariants();
    ASSERT_FLOAT_EQ(w.m_fScale, 1.0f) << "no sketch drawn yet";
    const StageCircle c{1, 0, 0, 0, 0};
    CBase_SGT cell;
    DrawStageCircle(cell, w, c, 0, 0);
    const float s = size / 1.5f / 8;
    EXPECT_NEAR(w.m_fScale, s, 1e-3f) << size;
    CBase_SGT after;
    Draw_WaiBuSlipcalTuShi(after, w);
    EXPECT_TRUE(HasLine(after, 2, 0, 0, 5 * s, 0)) << size;
  }
}

// Every picture of the wall is placed at the wall's drawing scale, the sketch size over one
// and a half pit depths, whatever sketch size the engineer set, with its labels at the
// wall's label height: the face from the toe to the top, the first nail from its head to
// its end, and that nail's label.
TEST(ClassicDrawings, EveryPictureStandsAtTheWallsDrawingScale) {
  const StageCircle circle{3, 3, 10, 11, 1.5f};
  const struct {
    const char* name;
    void (*draw)(CBase_SGT&, CTDQData&, const StageCircle&);
    float ox, oy;
    const char* label;
  } cases[] = {
      {"sketch", [](CBase_SGT& d, CTDQData& w, const StageCircle&) { DrawSketch(d, w); }, 0, 0, "L = 6000"},
      {"slices", [](CBase_SGT& d, CTDQData& w, const StageCircle&) { w.Draw_TuTiao(3, &d); }, 0, 0, "L = 6000"},
      {"stability cell", [](CBase_SGT& d, CTDQData& w, const StageCircle& c) { DrawStageCircle(d, w, c, 500, -700); }, 500, -700, "L = 6000"},
      {"local pull-out", [](CBase_SGT& d, CTDQData& w, const StageCircle&) { DrawLocalStage(d, w, 3, 500, -700); }, 500, -700, "k = "},
  };
  for (float size : {1000.0f, 2400.0f})
    for (const auto& c : cases) {
      CTDQData w = AnchoredWall();
      w.m_bSheJi = 0;
      w.m_fDrawScale = size, w.m_fTextSize = 45;
      w.Calculate_PoDianZuoBiao();
      w.Calculate_NailerZuoBiao();
      CBase_SGT d;
      d.New_MemDxf();
      c.draw(d, w, circle);
      const float s = size / 1.5f / 8;
      const CNailer& n = w.m_Nailer[0];
      EXPECT_TRUE(HasLine(d, 7, c.ox, c.oy, c.ox, c.oy + 8 * s)) << c.name << " at " << size;
      EXPECT_TRUE(HasLine(d, 1, c.ox + s * n.m_fX, c.oy + s * n.m_fY, c.ox + s * n.Get_ex(6), c.oy + s * n.Get_ey(6))) << c.name << " at " << size;
      const DxfText* t = TextAt(d, c.label);
      ASSERT_NE(t, nullptr) << c.name;
      EXPECT_NEAR(t->m_fHeight, 45, 0.01f) << c.name;
    }
}

// The wall's own drawing routines draw into the canvas they are handed and tell when
// there is none: the check and the design of a stage's local pull-out each label the
// nails their own way, and a circle that cuts the ground carries its radius.
TEST(ClassicDrawings, TheWallsDrawingRoutinesDrawIntoTheCanvasHandedToThem) {
  const struct {
    const char* name;
    int (*draw)(const CTDQData&, CBase_SGT*);
    const char* shown;   // a label the picture must carry
    const char* absent;  // a label of another picture it must not
  } cases[] = {
      {"local check", [](const CTDQData& w, CBase_SGT* d) { return w.Draw_JuBuKangLaYanSuan(3, d, 500, -700); }, "k = ", "工况"},
      {"local design", [](const CTDQData& w, CBase_SGT* d) { return w.Draw_JuBuKangLaSheJi(3, d, 500, -700); }, "L = ", "k = "},
      {"circle", [](const CTDQData& w, CBase_SGT* d) { return w.Draw_YuanHu(3, d, 3, 10, 11, 0, 0); }, "r = 11.000", "k = "},
  };
  for (const auto& c : cases) {
    CTDQData w = AnchoredWall();
    w.Calculate_PoDianZuoBiao();
    w.Calculate_NailerZuoBiao();
    EXPECT_EQ(c.draw(w, nullptr), -1) << c.name;
    CBase_SGT d;
    d.New_MemDxf();
    EXPECT_EQ(c.draw(w, &d), 1) << c.name;
    EXPECT_FALSE(nalc_test::TextsFrom(d, c.shown).empty()) << c.name;
    EXPECT_TRUE(nalc_test::TextsFrom(d, c.absent).empty()) << c.name;
  }
  // The design picture labels each installed nail with the length the stage needs of it.
  CTDQData w = AnchoredWall();
  w.Calculate_PoDianZuoBiao();
  w.Calculate_NailerZuoBiao();
  CBase_SGT d;
  d.New_MemDxf();
  ASSERT_EQ(w.Draw_JuBuKangLaSheJi(3, &d, 0, 0), 1);
  const std::vector<StageNail> rows = JuBuKangLaSheJi(w, 3);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(nalc_test::TextsFrom(d, "L = ").size(), rows.size());
  char label[80];
  std::snprintf(label, sizeof label, "L = %d R = %.1fkN", MillimetreLabel(rows[0].length), rows[0].design);
  EXPECT_EQ(nalc_test::TextsFrom(d, label).size(), 1u) << label;
}

// A slip circle that leaves the ground above its centre ends at the centre's level and a
// vertical line closes it up to the ground; one that leaves below its centre is drawn to
// where it leaves, with no closing line. The 8 m cut's last stage: centre (3, 5), radius 6
// leaves the top at (8.196, 8), above the centre, so it closes from (9, 5) to (9, 8).
TEST(ClassicDrawings, ACircleLeavingAboveItsCentreIsClosedByAVerticalLine) {
  const struct {
    float cx, cy, r;
    bool closed;
  } cases[] = {{3, 5, 6, true}, {3, 10, 11, false}};
  for (const auto& c : cases) {
    CTDQData w = AnchoredWall();
    w.Calculate_PoDianZuoBiao();
    w.Calculate_NailerZuoBiao();
    CBase_SGT d;
    d.New_MemDxf();
    ASSERT_EQ(w.Draw_YuanHu(3, &d, c.cx, c.cy, c.r, 0, 0), 1);
    const float k = w.m_fScale, xr = c.cx + c.r;
    EXPECT_EQ(HasLine(d, 2, k * xr, k * c.cy, k * xr, k * 8), c.closed) << c.cy;
    EXPECT_EQ(HasLine(d, 2, k * c.cx, k * c.cy, k * xr, k * c.cy), c.closed) << "the radius to the centre's level " << c.cy;
  }
  // A circle that misses the ground is drawn whole, with no radius or centre to read.
  CTDQData w = AnchoredWall();
  w.Calculate_PoDianZuoBiao();
  w.Calculate_NailerZuoBiao();
  CBase_SGT d;
  d.New_MemDxf();
  ASSERT_EQ(w.Draw_YuanHu(3, &d, 60, 80, 1, 0, 0), 1);
  int circles = 0, texts = 0;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext) circles += e->m_nType == DXF_CIRCLE, texts += e->m_nType == DXF_TEXT;
  EXPECT_EQ(circles, 1);
  EXPECT_EQ(texts, 0);
}

// A stage's slip circle runs from the stage's toe, where the stability takes it in, not
// from the floor in front of the face. The 8 m cut's first stage (floor 5 m up): centre
// (-1, 9) through the toe (0, 5) dips under the floor between x -2 and 0 and leaves the
// top at (3, 8); its radii go to (0, 5) and (3, 8), its arc from -75.96° to -14.04°.
TEST(ClassicDrawings, AStagesSlipCircleStartsAtTheStagesToe) {
  CTDQData w = AnchoredWall();
  w.Calculate_PoDianZuoBiao();
  w.Calculate_NailerZuoBiao();
  ASSERT_FLOAT_EQ(w.GetGongKuangDigDepth(1), 3);
  const float cx = -1, cy = 9, r = std::sqrt(17.0f);
  CBase_SGT d;
  d.New_MemDxf();
  ASSERT_EQ(w.Draw_YuanHu(1, &d, cx, cy, r, 0, 0), 1);
  const float k = w.m_fScale;
  EXPECT_TRUE(HasLine(d, 2, k * cx, k * cy, 0, k * 5));
  EXPECT_TRUE(HasLine(d, 2, k * cx, k * cy, k * 3, k * 8));
  EXPECT_FALSE(HasLine(d, 2, k * cx, k * cy, k * -2, k * 5)) << "the floor in front of the face";
  int arcs = 0;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_ARC) {
      const auto* a = static_cast<DxfArc*>(e);
      ++arcs;
      EXPECT_NEAR(std::fmod(a->m_fA1 + 360, 360), 284.04f, 0.01f);
      EXPECT_NEAR(std::fmod(a->m_fA2 + 360, 360), 345.96f, 0.01f);
    }
  EXPECT_EQ(arcs, 1);
}

// A stage dug deeper than the wall stands at the wall's foot in the local pull-out and the
// stability pictures: the 8 m wall's second stage dug to 9 m has no level 1 m below the toe.
TEST(ClassicDrawings, AStageDeeperThanTheWallIsDrawnAtTheWallsFoot) {
  for (bool stability : {false, true}) {
    CTDQData w = AnchoredWall();
    w.m_bSheJi = 0;
    w.m_fStep[1] = 6;
    w.Calculate_PoDianZuoBiao();
    w.Calculate_NailerZuoBiao();
    ASSERT_FLOAT_EQ(w.GetGongKuangDigDepth(2), 9);
    CBase_SGT d;
    d.New_MemDxf();
    if (stability) DrawStageCircle(d, w, StageCircle{2, 0, 0, 0, 0}, 0, 0);
    else ASSERT_EQ(w.Draw_JuBuKangLaYanSuan(2, &d, 0, 0), 1);
    const float k = w.m_fScale;
    EXPECT_TRUE(HasLine(d, 7, -k * 4, 0, 0, 0)) << stability;
    EXPECT_FALSE(HasLine(d, 7, -k * 4, -k, 0, -k)) << stability;
  }
}

// The sketch's own additions stand at the same scale as the base data's part under them:
// the pit depth dimensioned at 0.4 wall heights in front of the toe, the total nail length
// at its fixed place on the sheet.
TEST(ClassicDrawings, TheSketchSizesAndTotalFollowTheBaseSketch) {
  CTDQData w = AnchoredWall();
  w.m_fDrawScale = 2400, w.m_fTextSize = 45;
  CBase_SGT d;
  d.New_MemDxf();
  DrawSketch(d, w);
  const float s = 2400 / 1.5f / 8;
  EXPECT_FLOAT_EQ(w.m_fScale, s) << "the sketch leaves its scale with the wall";
  // The dimension's text stands beside its line, within two text heights of it.
  bool depth = false;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) {
      const auto* t = static_cast<DxfText*>(e);
      if (std::string(t->m_strText.GetString()) == "8.000" && std::fabs(t->m_fX + 0.4f * 8 * s) < 2 * 45) depth = true;
    }
  EXPECT_TRUE(depth) << "the pit depth at x = -0.4 H";
  const DxfText* total = TextAt(d, "土钉总长度为:24.000(m)");
  ASSERT_NE(total, nullptr);
  EXPECT_NEAR(total->m_fX, 300, 0.01f);
  EXPECT_NEAR(total->m_fY, -200, 0.01f);
  EXPECT_NEAR(total->m_fHeight, 45, 0.01f);
}

namespace {
const DxfPolyline* NthPolyline(CBase_SGT& d, int n) {
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_POLYLINE && n-- == 0) return static_cast<const DxfPolyline*>(e);
  return nullptr;
}
bool HasArc(CBase_SGT& d, float cx, float cy, float r) {
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_ARC) continue;
    const auto* a = static_cast<DxfArc*>(e);
    if (std::fabs(a->m_fCX - cx) < 0.5f && std::fabs(a->m_fCY - cy) < 0.5f && std::fabs(a->m_fR - r) < 0.5f) return true;
  }
  return false;
}
}  // namespace

// The section under a check's circle, in millimetres wherever it is placed: the ground
// 20 m out on both sides, the face through its steps, the layers across, the pile and the
// reinforced block.
TEST(CheckPicture, TheSectionStandsInMillimetresAtItsPlace) {
  CTDQData w = AnchoredWall();
  w.m_nPoXianNum = 2;
  w.m_PoXian[0].m_fDx = 1, w.m_PoXian[0].m_fDy = 4, w.m_PoXian[1].m_fDx = 0.5f, w.m_PoXian[1].m_fDy = 4;
  // The nailed face stands 6 m high on a pile whose top is 2 m above the pit floor.
  w.m_bWithPile = 1, w.m_fPileTopDepth = 6, w.m_fPileBottomDepth = 3;
  w.m_bJiaGu = 1, w.m_JiaGuTu.m_fHd = 1.5f, w.m_fJiaGuWidth = 2;
  w.UpdateInvariants();
  const float ox = 700, oy = -300, base = oy - 2000;
  CBase_SGT d;
  d.New_MemDxf();
  Draw_NeiBuSlipcalJianTu(d, w, ox, oy);
  EXPECT_TRUE(HasLine(d, 7, ox - 20000, base, ox, base)) << "the pit floor to the toe";
  EXPECT_TRUE(HasLine(d, 7, ox + 1500, oy + 6000, ox + 20000, oy + 6000)) << "the ground behind the crest";
  const DxfPolyline* face = NthPolyline(d, 0);
  ASSERT_NE(face, nullptr);
  ASSERT_EQ(face->m_aVertex.size(), 3u);
  const float fx[3] = {0, 1000, 1500}, fy[3] = {0, 4000, 6000};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(face->m_aVertex[i].x, ox + fx[i], 0.1f) << i;
    EXPECT_NEAR(face->m_aVertex[i].y, oy + fy[i], 0.1f) << i;
  }
  EXPECT_TRUE(HasLine(d, 7, ox - 20000, oy + 1000, ox + 20000, oy + 1000)) << "the sand's bottom across";
  const DxfPolyline* pile = NthPolyline(d, 1);
  ASSERT_NE(pile, nullptr);
  ASSERT_EQ(pile->m_aVertex.size(), 2u);
  EXPECT_NEAR(pile->m_aVertex[0].y, oy - 3000, 0.1f);
  EXPECT_NEAR(pile->m_aVertex[1].y, oy, 0.1f);
  EXPECT_FLOAT_EQ(pile->m_aVertex[0].startWidth, 10);
  EXPECT_TRUE(HasLine(d, 7, ox - 2000, base - 1500, ox, base - 1500)) << "the block's bottom";
  EXPECT_TRUE(HasLine(d, 7, ox - 2000, base - 1500, ox - 2000, base)) << "the block's back";
}

// A check with a canvas draws its condition in the condition's own frame, whose origin is
// the toe of that condition: the wall moved down by the condition's level, the condition
// itself at the origin, the circle with its centre read in that frame and the bars
// across it; the factor and circle are those of the check without a canvas.
TEST(CheckPicture, TheCheckDrawsItsConditionInItsOwnFrame) {
  CTDQData w = AnchoredWall();
  w.m_bSheJi = 0;  // a check run's wall, whose nails stand at their given lengths
  w.m_nJsType = 0;
  const int c = 2;
  ASSERT_GE(w.GetGongKuangNailer(c), 1);
  const NeiBuResult plain = NeiBuSlipcalYanSuan(w, c);
  CBase_SGT d;
  d.New_MemDxf();
  const NeiBuResult drawn = NeiBuSlipcalYanSuan(w, c, &d);
  ASSERT_TRUE(plain.ok);
  EXPECT_FLOAT_EQ(drawn.K, plain.K);
  EXPECT_FLOAT_EQ(drawn.R, plain.R);
  float ox = -1, oy = -1;
  {

    const std::unique_ptr<CTDQData> cut(w.CreateGongKuangTDQData(c));
    ox = cut->m_fGKOffsetX, oy = cut->m_fGKOffsetY;
  }
  ASSERT_FLOAT_EQ(ox, 0);
  ASSERT_FLOAT_EQ(oy, 2) << "the second condition digs 6 m of the 8";
  EXPECT_TRUE(HasLine(d, 7, -20000, 0, 0, 0)) << "the condition's pit floor at the origin";
  EXPECT_TRUE(HasLine(d, 7, -20000, -2000, 0, -2000)) << "the finished pit 2 m below it";
  EXPECT_TRUE(HasLine(d, 7, -20000, 1000, 20000, 1000)) << "the wall's sand bottom, moved with the wall";
  EXPECT_TRUE(HasArc(d, 1000 * (drawn.x0 - ox), 1000 * (drawn.y0 - oy), 1000 * drawn.R));
  char t[64];
  // The circle stands in the condition's frame, its centre named where it is in the wall.
  std::snprintf(t, sizeof t, "(%.3f,%.3f)", drawn.x0, drawn.y0);
  EXPECT_EQ(nalc_test::TextsFrom(d, t).size(), 1u) << t;
  const CNailer& n = w.m_Nailer[0];
  EXPECT_TRUE(HasLine(d, 7, 1000 * (n.m_fX - ox), 1000 * (n.m_fY - oy), 1000 * (n.Get_ex(6) - ox), 1000 * (n.Get_ey(6) - oy)))
      << "the first nail whole";
  EXPECT_TRUE(nalc_test::TextsFrom(d, "工况").empty()) << "no caption of the old private picture";

  // A radius scan at a given centre adds its curve under the section.
  w.m_nJsType = 3, w.m_fCenterX = 1, w.m_fCenterY = 12, w.m_fRMin = 6, w.m_fRMax = 14;
  CBase_SGT scan;
  scan.New_MemDxf();
  NeiBuSlipcalYanSuan(w, 3, &scan);
  EXPECT_EQ(nalc_test::TextsFrom(scan, "半径(m)").size(), 1u);
  EXPECT_EQ(nalc_test::TextsFrom(scan, "安全系数").size(), 1u);
  EXPECT_TRUE(nalc_test::TextsFrom(d, "半径(m)").empty()) << "a search draws no curve";
}

// The composite check draws the same picture; after a search of its own the condition's
// section comes before the wall's, on a given circle the wall's first.
TEST(CheckPicture, TheCompositeCheckDrawsItsConditionToo) {
  CFuHeTDQData w = nalc_test::EightMetreCut();
  w.m_bJiaJin = 0, w.m_nJsType = 0;
  float ox = -1, oy = -1;
  {

    const std::unique_ptr<CTDQData> cut(w.CreateGongKuangTDQData(2));
    ox = cut->m_fGKOffsetX, oy = cut->m_fGKOffsetY;
  }
  ASSERT_FLOAT_EQ(oy, 4);
  CBase_SGT d;
  d.New_MemDxf();
  const FuHeStability s = FuHeNeiBuYanSuan(w, 2, &d);
  const FuHeStability plain = FuHeNeiBuYanSuan(w, 2);
  ASSERT_TRUE(s.ok);
  EXPECT_FLOAT_EQ(s.K1, plain.K1);
  EXPECT_FLOAT_EQ(s.K2, plain.K2);
  EXPECT_TRUE(HasArc(d, 1000 * (s.cx - ox), 1000 * (s.cy - oy), 1000 * s.r));
  char t[64];
  std::snprintf(t, sizeof t, "(%.3f,%.3f)", s.cx, s.cy);
  EXPECT_EQ(nalc_test::TextsFrom(d, t).size(), 1u) << t << ": the centre named where it is in the wall";
  auto firstFaceY = [](CBase_SGT& c) { return NthPolyline(c, 0) ? NthPolyline(c, 0)->m_aVertex[0].y : 1e9f; };
  EXPECT_NEAR(firstFaceY(d), 0, 0.1f) << "the condition's face first";
  w.m_nJsType = 2, w.m_fCenterX = s.cx, w.m_fCenterY = s.cy, w.m_fRadius = s.r;
  CBase_SGT given;
  given.New_MemDxf();
  FuHeNeiBuYanSuan(w, 2, &given);
  EXPECT_NEAR(firstFaceY(given), -4000, 0.1f) << "the wall's face first";
}
