// The construction-drawing pen: paper sizes follow the scale, states nest,
// dimensions measure, hatches fill and a sheet of everything audits clean.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "codebook/pen.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

std::vector<DxfEntity*> Entities(const DXF& d, int type) {
  std::vector<DxfEntity*> out;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == type) out.push_back(e);
  return out;
}

std::vector<std::string> Texts(const DXF& d) {
  std::vector<std::string> out;
  for (DxfEntity* e : Entities(d, DXF_TEXT)) out.push_back(static_cast<DxfText*>(e)->m_strText.str());
  return out;
}

TEST(PenScale, PaperSizesFollowTheScaleAndCoordinatesStayStructureMillimetres) {
  CPenSGT pen;
  pen.SetCurBiLi(50, false);
  EXPECT_FLOAT_EQ(pen.GetAbsLength(10), 500);
  EXPECT_FLOAT_EQ(pen.GetCurZiGao(0), 3.5f * 50);
  EXPECT_FLOAT_EQ(pen.m_fDotSteelSize, CPenJT::kDotPaper * 50);
  DxfText* t = pen.Draw_Text(3, 1200, 3400, 0, "钢筋明细表", "BL");
  ASSERT_NE(t, nullptr);
  EXPECT_FLOAT_EQ(t->m_fX, 1200);
  EXPECT_FLOAT_EQ(t->m_fHeight, 250);

  // Sizes set by the caller survive a scale change that keeps them; a bad scale is refused.
  pen.m_fDotSteelSize = 77;
  pen.SetCurBiLi(20, true);
  EXPECT_FLOAT_EQ(pen.m_fDotSteelSize, 77);
  pen.SetCurBiLi(0);
  pen.SetCurBiLi(-5);
  EXPECT_FLOAT_EQ(pen.GetCurBiLi(), 20);

  // The insertion offset moves later points; reset puts them back.
  pen.SetInsertCondition(1000, -500, 0, 1);
  pen.Draw_Line(6, 0, 0, 10, 0, true);
  pen.ResetInsertCondition();
  pen.Draw_Line(6, 0, 0, 10, 0, true);
  auto lines = Entities(pen, DXF_LINE);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_FLOAT_EQ(static_cast<DxfLine*>(lines[0])->m_fX1, 1000);
  EXPECT_FLOAT_EQ(static_cast<DxfLine*>(lines[0])->m_fY1, -500);
  EXPECT_FLOAT_EQ(static_cast<DxfLine*>(lines[1])->m_fX1, 0);
}

// A break line's zigzag: by default sized on paper and kept within a third
// of the line; a drawing may give its swing and run in drawing units, the run
// never longer than its share of the line.
TEST(PenBreakLine, TheZigzagTakesTheSizesTheDrawingGives) {
  struct Case {
    float size, swing, run;
    int mode;
    float wantSwing, wantRun;
  } cases[] = {
      {0, 0, 0, 0, 60, 60},        // 3 mm of paper at 1:20
      {10, 0, 0, 0, 100, 100},     // 10 mm would pass a third of the line
      {0, 20, 0, 0, 20, 60},       // the swing alone
      {0, 20, 50, 0, 20, 50},      // both in drawing units, whatever the scale
      {0, 20, 500, 0, 20, 150},    // one zigzag: at most half the line
      {0, 20, 500, 1, 20, 100},    // two: at most a third each
  };
  for (const Case& c : cases) {
    CPenSGT pen;
    pen.SetCurBiLi(20);
    pen.m_fBreakSize = c.size;
    pen.m_fBreakSwing = c.swing;
    pen.m_fBreakRun = c.run;
    pen.m_nBreakMode = c.mode;
    pen.Draw_BreakLine(0, 0, 0, 300);
    auto lines = Entities(pen, DXF_POLYLINE);
    ASSERT_EQ(lines.size(), 1u);
    const auto& v = static_cast<DxfPolyline*>(lines[0])->m_aVertex;
    ASSERT_EQ(v.size(), 2u + 4u * static_cast<size_t>(c.mode + 1));
    EXPECT_FLOAT_EQ(v.front().y, 0);
    EXPECT_FLOAT_EQ(v.back().y, 300);
    float swing = 0;
    for (const DxfVertex& p : v) swing = std::max(swing, std::fabs(p.x));
    EXPECT_NEAR(swing, c.wantSwing, 1e-3) << c.size << " " << c.swing << " " << c.run;
    EXPECT_NEAR(v[4].y - v[1].y, c.wantRun, 1e-3) << c.size << " " << c.swing << " " << c.run;
  }
}

TEST(PenState, NestedStatesRestoreInOrderAndAnUnmatchedPopChangesNothing) {
  CPenSGT pen;
  EXPECT_EQ(pen.Pop_ENV(), 0);
  pen.SetCurBiLi(100);
  pen.SetCurColor("3");
  pen.Push_ENV();
  pen.SetCurBiLi(20);
  pen.SetCurColor("1");
  pen.SetCurLayer("BAR");
  pen.SetJTState(1);
  pen.m_fLineSteelSize = 9;
  pen.Push_ENV();
  pen.SetCurBiLi(5);
  pen.SetCurColor("4");
  // A canvas-level push between the pen's own does not unwind the pen's part.
  CBase_SGT& canvas = pen;
  canvas.Push_ENV();
  pen.SetCurBiLi(7);
  canvas.Pop_ENV();
  EXPECT_FLOAT_EQ(pen.GetCurBiLi(), 7);
  ASSERT_EQ(pen.Pop_ENV(), 1);
  EXPECT_FLOAT_EQ(pen.GetCurBiLi(), 20);
  EXPECT_EQ(pen.m_nCurColor, 1);
  EXPECT_FLOAT_EQ(pen.m_fLineSteelSize, 9);
  EXPECT_EQ(pen.GetJTState(), 1);
  ASSERT_EQ(pen.Pop_ENV(), 1);
  EXPECT_FLOAT_EQ(pen.GetCurBiLi(), 100);
  EXPECT_EQ(pen.m_nCurColor, 3);
  EXPECT_EQ(pen.m_strCurLayer, "0");
  EXPECT_EQ(pen.GetJTState(), 0);
  EXPECT_FLOAT_EQ(pen.m_fLineSteelSize, CPenJT::kLinePaper * 100);
  EXPECT_EQ(pen.Pop_ENV(), 0);
  EXPECT_EQ(pen.GetEnvDepth(), 0);

  // A second pen takes over the state; the sketch state sends entities to its layer.
  CPenSGT other;
  other.Set_EXT(&pen);
  EXPECT_FLOAT_EQ(other.GetCurBiLi(), 100);
  other.SetJTState(1);
  other.Draw_Line(6, 0, 0, 1, 1, true, "HIDDEN_LAYER", "2");
  other.SetJTState(0);
  other.Draw_Line(6, 0, 0, 1, 1, true, "OWN", nullptr);
  auto lines = Entities(other, DXF_LINE);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->m_strLayer, other.m_strJTLayer);
  EXPECT_EQ(lines[0]->m_nColor, 2);
  EXPECT_EQ(lines[1]->m_strLayer, "OWN");
  EXPECT_EQ(other.m_strCurLayer, "0");  // one call's layer does not stay
}

// A dimension given by its start, length and angle is the dimension of the
// two points it spans, its line through the start: axis directions land
// exactly on the axis, so a section dimensioned either way draws the same
// lines, ticks and text.
TEST(PenDimensions, StartLengthAndAngleSpanTheSameDimensionAsItsTwoPoints) {
  struct {
    float x, y, length, angle;
    float x2, y2;  // the far end the dimension must reach
    const char* key;
  } cases[] = {
      {20, -45, 30, 0, 50, -45, "TC"},      {-8, 0, 10, -90, -8, -10, "TC"},  {153, -10, 10, 90, 153, 0, "BC"},
      {0, 0, 500, 270, 0, -500, "TC"},       {0, 0, 400, 180, -400, 0, "TC"},
  };
  for (const auto& c : cases) {
    // The kind-first length form also takes the call's layer and colour.
    CPenSGT byLength, byKind, byPoints, byPointsStyled;
    for (CPenSGT* p : {&byLength, &byKind, &byPoints, &byPointsStyled}) p->SetCurBiLi(0.5f);
    byLength.Draw_AlignedDim(c.x, c.y, c.length, c.angle, c.key, "30.000m");
    byKind.Draw_AlignedDim(2, c.x, c.y, c.length, c.angle, c.key, "30.000m", "DIMS", "3");
    byPoints.Draw_AlignedDim(0, c.x, c.y, c.x2, c.y2, c.x, c.y, c.key, "30.000m");
    byPointsStyled.Draw_AlignedDim(2, c.x, c.y, c.x2, c.y2, c.x, c.y, c.key, "30.000m", "DIMS", "3");
    const std::vector<DxfEntity*> b = Entities(byPoints, DXF_LINE), bs = Entities(byPointsStyled, DXF_LINE);
    for (CPenSGT* pen : {&byLength, &byKind}) {
      const bool styled = pen == &byKind;
      const std::vector<DxfEntity*> a = Entities(*pen, DXF_LINE);
      ASSERT_EQ(a.size(), b.size()) << c.angle;
      ASSERT_FALSE(a.empty());
      for (size_t k = 0; k < a.size(); ++k) {
        const auto* p = static_cast<DxfLine*>(a[k]);
        const auto* q = static_cast<DxfLine*>(styled ? bs[k] : b[k]);
        EXPECT_EQ(p->m_fX1, q->m_fX1) << c.angle << " line " << k;
        EXPECT_EQ(p->m_fY1, q->m_fY1) << c.angle << " line " << k;
        EXPECT_EQ(p->m_fX2, q->m_fX2) << c.angle << " line " << k;
        EXPECT_EQ(p->m_fY2, q->m_fY2) << c.angle << " line " << k;
        EXPECT_EQ(p->m_strLayer, q->m_strLayer) << c.angle << " line " << k;
        EXPECT_EQ(p->m_nColor, q->m_nColor) << c.angle << " line " << k;
      }
      if (styled) {
        EXPECT_EQ(a[0]->m_strLayer, "DIMS");
        EXPECT_EQ(a[0]->m_nColor, 3);
      }
      EXPECT_EQ(Texts(*pen), std::vector<std::string>{"30.000m"});
    }
  }
  // Between the axes the far end is where the angle points.
  CPenSGT slope;
  slope.Draw_AlignedDim(0, 0, 500, 36.869898f, "TC", nullptr);
  EXPECT_EQ(Texts(slope), std::vector<std::string>{"500"});
}

TEST(PenDimensions, DimensionsWriteWhatTheyMeasure) {
  CPenSGT pen;
  pen.SetCurBiLi(20);
  pen.Draw_AlignedDim(0, 0, 0, 0, 2750, -400, 0, "TC", nullptr);  // vertical, line to the left
  pen.Draw_AlignedDim(0, 0, 0, 300, 400, 0.0f, 0.0f, "TC", nullptr);  // sloping, on the points
  pen.Draw_AlignedDim(0, 0, 0, 1000, 0, 0, 300, "TC", "L1");
  const float xs[4] = {0, 1000, 1000.2f, 3500}, ys[4] = {0, 200, 0, -900};
  pen.Draw_ContinueDim(0, 4, xs, ys, 0, -1500, 0, "TC", nullptr);
  pen.Draw_AngularDim(0, 0, 0, 30, 45, 600, 0, "TC", nullptr);
  // Arcs below and left of their centre: their texts are turned over, not upside down.
  pen.Draw_AngularDim(0, 0, 0, 240, 30, 600, 0, "TC", nullptr);
  pen.Draw_AngularDim(0, 0, 0, 150, 30, 600, 0, "TC", nullptr);
  EXPECT_EQ(Texts(pen), (std::vector<std::string>{"2750", "500", "L1", "1000", "2500", "45%%d", "30%%d", "30%%d"}));

  // The vertical dimension's line runs through the given point, parallel to the points.
  auto lines = Entities(pen, DXF_LINE);
  bool found = false;
  for (DxfEntity* e : lines) {
    auto* l = static_cast<DxfLine*>(e);
    if (std::fabs(l->m_fX1 + 400) < 1e-3f && std::fabs(l->m_fX2 + 400) < 1e-3f &&
        std::fabs(std::fabs(l->m_fY2 - l->m_fY1) - (2750 + 2 * pen.GetAbsLength(1.5f))) < 1e-2f)
      found = true;
  }
  EXPECT_TRUE(found);
  // Texts read from left to right whatever the direction measured.
  for (DxfEntity* e : Entities(pen, DXF_TEXT)) {
    const float a = static_cast<DxfText*>(e)->m_fAngle;
    EXPECT_TRUE(a > -90.01f && a <= 90.01f) << a;
  }
  // A turned text still stands outside its arc.
  for (DxfEntity* e : Entities(pen, DXF_TEXT)) {
    auto* t = static_cast<DxfText*>(e);
    if (std::string(t->m_strText.GetString()) != "30%%d") continue;
    float xs[4], ys[4];
    t->GetCorners(xs, ys);
    for (int k = 0; k < 4; ++k) EXPECT_GE(std::hypot(xs[k], ys[k]), 600.0f) << k;
  }
}

TEST(PenHatch, SolidFillsAndAnsi31HatchesInsideTheOutline) {
  CPenSGT pen;
  const std::vector<float> xs{0, 4000, 4000, 0}, ys{0, 0, 1000, 1000}, none;
  ASSERT_EQ(pen.Draw_Hatch(xs, ys, none, "/nonexistent/acad.pat", "SOLID", 0, 1), 1);
  EXPECT_EQ(Entities(pen, DXF_SOLID).size(), 2u);
  CPenSGT hatch;
  ASSERT_EQ(hatch.Draw_Hatch(xs, ys, none, "/nonexistent/acad.pat", "ANSI31", 0, 50), 1);
  const auto lines = Entities(hatch, DXF_LINE);
  ASSERT_GT(lines.size(), 10u);
  for (DxfEntity* e : lines) {
    auto* l = static_cast<DxfLine*>(e);
    for (float x : {l->m_fX1, l->m_fX2}) EXPECT_TRUE(x > -0.5f && x < 4000.5f);
    for (float y : {l->m_fY1, l->m_fY2}) EXPECT_TRUE(y > -0.5f && y < 1000.5f);
    EXPECT_NEAR(std::atan2(l->m_fY2 - l->m_fY1, l->m_fX2 - l->m_fX1) * 180 / 3.14159265, 45, 0.5);
  }
  EXPECT_EQ(hatch.Draw_Hatch({0, 1}, {0, 1}, none, nullptr, "SOLID", 0, 1), 0);
}

TEST(PenBars, HooksAndSignsAreDrawnAsTheCodesSay) {
  CPenSGT pen;
  pen.SetCurBiLi(10);
  pen.Draw_PLineSteel(20, 0, 0, 3000, 0, 0, 0, 2, 2, 1, 0, 2);  // straight, right-angle hooks at both ends
  auto bars = Entities(pen, DXF_POLYLINE);
  ASSERT_EQ(bars.size(), 3u);
  const float hook = pen.GetAbsLength(2.5f);
  for (int i = 1; i <= 2; ++i) {
    const auto& v = static_cast<DxfPolyline*>(bars[static_cast<size_t>(i)])->m_aVertex;
    ASSERT_EQ(v.size(), 2u);
    EXPECT_NEAR(v[1].x - v[0].x, 0, 1e-3);
    EXPECT_NEAR(v[1].y - v[0].y, hook, 1e-3);  // both hooks turn to the same side of the bar
    EXPECT_FLOAT_EQ(v[0].startWidth, pen.m_fLineSteelSize);
  }
  const float dx[3] = {0, 2000, 0}, dy[3] = {-500, 0, 500};
  pen.Draw_PLineSteel(20, 0, 0, 3, dx, dy, nullptr, 0, 0, 0, 0, 2);
  const auto& u = static_cast<DxfPolyline*>(Entities(pen, DXF_POLYLINE).back())->m_aVertex;
  ASSERT_EQ(u.size(), 4u);
  EXPECT_FLOAT_EQ(u[3].x, 2000);
  EXPECT_FLOAT_EQ(u[3].y, 0);

  const float sp[2] = {200, 200};
  const size_t before = Entities(pen, DXF_POLYLINE).size();
  pen.Draw_DotSteel(0, 0, 90, 2, sp);
  EXPECT_EQ(Entities(pen, DXF_POLYLINE).size(), before + 3);

  const char sign[] = {'\x84', '2', '0', 0};  // grade 3 sign code then the diameter
  pen.Draw_Text(0, 0, 0, 0, (std::string("4") + sign + " 钢筋").c_str(), "BL");
  EXPECT_EQ(Texts(pen).back(), "4%%13220 钢筋");
}

// Each picture element keeps the kind, sub-kind and serial set before it;
// a plain group is no element and moves no counter.
TEST(PenGroups, PictureElementsCarryTheirKindSubKindAndOwnSerial) {
  CPenJT pen;
  pen.SetExtDataTuSu(28, 2);
  pen.BeginAddExtDataTuSu();
  pen.Draw_Line(6, 0, 0, 100, 0, true);
  pen.Draw_Line(6, 0, 10, 100, 10, true);
  pen.EndAddExtDataTuSu();
  pen.BeginGroup();
  pen.Draw_Line(6, 0, 20, 100, 20, true);
  pen.EndGroup();
  pen.SetExtDataTuSu(14);
  pen.BeginAddExtDataTuSu();
  pen.Draw_Line(6, 0, 30, 100, 30, true);
  pen.EndAddExtDataTuSu();

  const auto& g = pen.GetGroups();
  ASSERT_EQ(g.size(), 3u);
  struct Want {
    int first, count, kind, tuSuKind, subKind, serial;
  } want[] = {{0, 2, 1, 28, 2, 1}, {2, 1, 2, 0, 0, 0}, {3, 1, 1, 14, 0, 2}};
  for (size_t i = 0; i < g.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(g[i].first, want[i].first);
    EXPECT_EQ(g[i].count, want[i].count);
    EXPECT_EQ(g[i].kind, want[i].kind);
    if (g[i].kind != 1) continue;
    EXPECT_EQ(g[i].tuSuKind, want[i].tuSuKind);
    EXPECT_EQ(g[i].tuSuSubKind, want[i].subKind);
    EXPECT_EQ(g[i].serial, want[i].serial);
  }
  EXPECT_EQ(pen.GetExtDataTuSuSerial(), 2);

  // The file carries each element on its entities, through an insert into a
  // sheet and back, a polyline's on the polyline itself.
  const float px[3] = {0, 50, 100}, py[3] = {40, 60, 40};
  pen.SetExtDataTuSu(8, 1);
  pen.BeginAddExtDataTuSu();
  pen.Draw_PLine(6, 3, px, py, nullptr, 0);
  pen.EndAddExtDataTuSu();
  CPenJT sheet;
  ASSERT_EQ(sheet.InsertDxf(&pen, 1000, 0, 0, 1, 1), 1);
  suite_test::TempDir dir("pen");
  const std::string path = dir.File("TUSU.DXF");
  ASSERT_EQ(sheet.Write_MemDxf_To_File(path.c_str()), 1);
  DXF back;
  ASSERT_EQ(back.Read_FileDxf_To_Mem(path.c_str()), 1);
  std::vector<std::vector<int>> tags;
  for (DxfEntity* e = back.m_pHead; e; e = e->m_pNext)
    tags.push_back({e->m_nTuSuKind, e->m_nTuSuSubKind, e->m_nTuSuSerial});
  const std::vector<std::vector<int>> inFile = {{28, 2, 1}, {28, 2, 1}, {0, 0, 0}, {14, 0, 2}, {8, 1, 3}};
  EXPECT_EQ(tags, inFile);
  const suite_test::DxfAudit a = suite_test::AuditDxf(path);
  if (!a.skipped) {
    EXPECT_TRUE(a.Clean()) << a.output;
  }
}

TEST(PenSheet, ASheetOfEveryFormIsAuditClean) {
  CPenSGT sheet;
  sheet.SetCurBiLi(50);
  sheet.Draw_Border(2, 0, 0, 0, 0, true, 0, 0, 200, 40, "工程名称,图名,图号", "设计单位名称,,", nullptr, false, 0, 3,
                    25, 5, nullptr);
  CPenSGT q;
  q.SetCurBiLi(50);
  q.Push_ENV();
  q.SetJTState(1);
  q.SetCurColor("4");
  const float ox[5] = {0, 500, 500, 0, 0}, oy[5] = {0, 0, 3000, 3000, 0};
  q.Draw_PLine(6, 5, ox, oy, nullptr, 0);
  q.SetJTState(0);
  q.Pop_ENV();
  q.Draw_Line(7, 250, -500, 250, 3500, true);
  q.Draw_Line(19, 50, 50, 50, 2950, true);
  q.Draw_Circle(6, 250, 1500, 100, true);
  q.Draw_Arc(8, 250, 1500, 150, 0, 90, true);
  q.MoveTo(0, 0);
  q.LineTo_Relative(6, -300, 0, false);
  q.Draw_Rectangle_LB(600, 0, 200, 100, 30, true);
  q.Draw_DoNut(900, 900, 0, 30);
  q.Draw_RectText(5, 1000, 0, 300, 300, 0, "A", 1, "MC");
  q.Draw_AlignedDim(0, 0, 3000, 500, 3000, 0, 3300, "TC", nullptr);
  const float cx[3] = {0, 0, 0}, cy[3] = {0, 1000, 3000};
  q.Draw_ContinueDim(0, 3, cx, cy, -600, 0, 90, "TC", nullptr);
  q.Draw_AngularDim(0, 0, 0, 0, 60, 400, 0, "TC", nullptr);
  q.Draw_LevelMark(500, 3000, 12.5f);
  q.Draw_AxisLine(250, -800, 0, 4500, "1");
  q.Draw_DrawingName(250, -1500, " 横断面图 ", true, 'B');
  q.Draw_Hatch({0, 500, 500, 0}, {-200, -200, 0, 0}, {}, nullptr, "ANSI31", 0, 20);
  q.Draw_SectionLine(-300, 1500, 800, 1500, "1", 0, 1);
  q.Draw_BreakLine(-300, 2500, 800, 2500);
  q.Draw_ForceSymbol(1500, 2000, 1500, 1500, "P");
  q.Draw_MomentSymbol(1500, 1000, 300, 30, 150, "M");
  const float sp[3] = {200, 200, 200};
  q.Draw_DotSteel(100, 100, 0, 3, sp);
  q.Draw_DotSteels_Circle(250, 1500, 80, 0, 3, sp);
  q.Draw_RectBinder(60, 60, 380, 380);
  q.Draw_CircularBinder(250, 1500, 90);
  const float bx[3] = {0, 0, 500}, by[3] = {0, -100, -100};
  q.Draw_PLineBinder(8, 3, bx, by, nullptr, 100, 100, 0);
  q.Draw_StrainSteel(0, 1200, 500, 1200);
  q.Draw_PLineSteel(16, 3, bx, by, nullptr, 1, 3, 0, 2);
  q.Draw_SlabSteel(0, 600, 500, 0, 1, 1);
  q.Draw_SlabSteelDim(0, 600, 0, "D16@200", 3);
  q.Draw_LeaderSteelDim(100, 100, 200, 300, 800, 45, "D20@200", "BL", 1, 0, "");
  q.Draw_LeaderSteelDim(100, 100, 200, 300, -800, 0, 3, sp, "4D20", "TR", 2, 1, 0, "下层");
  q.Draw_LeaderSteelDim(100, 100, 200, 300, 800, 0, 0, nullptr, nullptr, "4D20", "TR", -1, 1, 0, "");
  q.BeginGroup();
  q.Draw_Text(0, 0, -2000, 0, "说明: 1. 尺寸单位均为 mm;", "BL");
  q.EndGroup();
  ASSERT_EQ(q.GetGroups().size(), 1u);
  EXPECT_EQ(q.GetGroups()[0].count, 1);
  const CFRect r = q.GetFRect();
  EXPECT_LT(r.left, 0.0f);
  ASSERT_EQ(sheet.InsertDxf(&q, 3500 - r.left, 500 - r.top, 0, 1, 1), 1);

  suite_test::TempDir dir("pen");
  const std::string path = dir.File("SHEET.DXF");
  ASSERT_EQ(sheet.Write_MemDxf_To_File(path.c_str()), 1);
  const suite_test::DxfAudit a = suite_test::AuditDxf(path);
  if (!a.skipped) {
    EXPECT_TRUE(a.Clean()) << a.output;
    EXPECT_GT(a.entities, 100);
  }
}

}  // namespace
