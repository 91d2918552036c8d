// The construction drawing of a designed beam section: what each shape puts
// on paper (bar dots, stirrups, ties, call-outs), the slab strip, the bare
// outline of a section without valid bars, and a clean DXF file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calcore/LiangJM.h"
#include "calcore/VarStoreEx.h"
#include "codebook/gangjin.h"
#include "codebook/pen.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/messages.h"
#include "liangjm_fixture.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

using liangjm_test::Edition;
using liangjm_test::LogHas;
using liangjm_test::Section;

namespace {

// A construction pen that also counts what the drawing asks of it.
class CountingPen : public CPenSGT {
 public:
  void Draw_DotSteel(float x, float y, float angle, int n, const float* spacings) override {
    dots += 1 + (spacings ? n : 0);
    CPenSGT::Draw_DotSteel(x, y, angle, n, spacings);
  }
  void Draw_RectBinder(float x, float y, float w, float h, float angle, float r1, int r2) override {
    binders.push_back({x, w});
    CPenSGT::Draw_RectBinder(x, y, w, h, angle, r1, r2);
  }
  void Draw_StrainSteel(float x1, float y1, float x2, float y2) override {
    ++ties;
    CPenSGT::Draw_StrainSteel(x1, y1, x2, y2);
  }
  void Draw_LeaderSteelDim(float x, float y, float p1, float p2, float p3, float angle, int n, const float* spacings,
                           const char* text, const char* key, int mark, int rowLine, int flag2, const char* text2,
                           const char* layer, const char* color) override {
    leaders.push_back({x, n});
    CPenSGT::Draw_LeaderSteelDim(x, y, p1, p2, p3, angle, n, spacings, text, key, mark, rowLine, flag2, text2, layer,
                                 color);
  }
  void Draw_LeaderSteelDimList(float x, float y, float p1, float p2, float p3, float angle, int n, const float* xs,
                               const float* ys, const char* text, const char* key, int mark, int flag2,
                               const char* text2, const char* layer, const char* color) override {
    lists.push_back({x, y, std::vector<float>(xs, xs + n), std::vector<float>(ys, ys + n), mark});
    CPenSGT::Draw_LeaderSteelDimList(x, y, p1, p2, p3, angle, n, xs, ys, text, key, mark, flag2, text2, layer, color);
  }
  struct Binder {
    float x, w;
  };
  struct List {
    float x, y;
    std::vector<float> xs, ys;
    int mark;
  };
  std::vector<List> lists;
  struct Leader {
    float x;
    int further;
  };
  int dots = 0, ties = 0;
  std::vector<Binder> binders;
  std::vector<Leader> leaders;
};

bool HasText(const DXF& dxf, const std::string& part) {
  for (DxfEntity* e = dxf.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT && std::string(static_cast<DxfText*>(e)->m_strText.GetString()).find(part) != std::string::npos)
      return true;
  return false;
}

int Count(const DXF& dxf, int type) {
  int n = 0;
  for (DxfEntity* e = dxf.m_pHead; e; e = e->m_pNext) n += e->m_nType == type;
  return n;
}

int BarsOf(const CZongJinOneEdge& e) {
  int n = 0;
  for (int r = 0; r < e.m_nPaiShu && r < 3; ++r) n += e.m_Pai[r].m_nNum;
  return n;
}

void Shape(Section& s, int shape) {
  if (shape == 5) {
    s.d.m_nGouJian = 1;
    s.d.m_fB = 1000, s.d.m_fH = 120, s.d.m_fM = 12, s.d.m_fMk = 8;
    s.d.m_fCXia = s.d.m_fCShang = 15;
  } else {
    s.d.m_nJieMian = shape;
    s.d.m_fH = 600;
    s.d.m_fM = shape % 2 ? 150 : -110;
    s.d.m_fV = 120;
  }
}

}  // namespace

// The construction drawing takes both drawing scales of the input into the
// calculation, and draws at the first.
TEST(LiangJMDrawing, TakesTheInputsTwoScales) {
  Edition ed(2010);
  Section s;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  EXPECT_EQ(s.calc.m_fBiLi, 20);
  EXPECT_EQ(s.calc.m_fBiLi2, 100);
  s.d.m_fDrawScale = 30, s.d.m_fDrawScale2 = 60;
  CountingPen pen;
  ASSERT_EQ(s.calc.DrawSGT(&pen, 0, 0), 1);
  EXPECT_EQ(s.calc.m_fBiLi, 30);
  EXPECT_EQ(s.calc.m_fBiLi2, 60);
  EXPECT_EQ(pen.GetCurBiLi(), 30);
}

// Every shape designed and drawn: a dot for every bar of both edges, two for
// each side-bar level and each flange, the web stirrup with the flange
// stirrups, a tie for every side-bar level; the file audits clean.
TEST(LiangJMDrawing, EveryShapeDrawsItsBars) {
  suite_test::TempDir dir("liangjm_draw");
  for (int edition : {2002, 2010}) {
    Edition ed(edition);
    for (int shape = 0; shape <= 5; ++shape) {
      SCOPED_TRACE(std::to_string(edition) + " shape " + std::to_string(shape));
      Section s;
      Shape(s, shape);
      ASSERT_EQ(s.calc.JiSuan(), 1);
      CountingPen pen;
      ASSERT_EQ(s.calc.DrawSGT(&pen, 0, 0), 1);
      const CLiangXuanJinRes& x = s.res.m_XuanJin;
      if (shape == 5) {
        // Bars at a spacing across the strip, one call-out listing them all.
        CGangJin g(2, 0, s.d.m_nZJJiBie, 0);
        ASSERT_EQ(g.FromString(x.m_ZongJinXia.m_szPaiPJ[0].GetString()), 1);
        const int half = static_cast<int>(500 / g.m_nSpacing);
        EXPECT_EQ(pen.dots, 2 * half + 1);
        ASSERT_EQ(pen.lists.size(), 1u);
        EXPECT_EQ(pen.lists[0].xs.size(), static_cast<size_t>(2 * half));
        EXPECT_FLOAT_EQ(pen.lists[0].x, -static_cast<float>(half * g.m_nSpacing));
        EXPECT_TRUE(pen.binders.empty());
      } else {
        const int flanges = shape == 0 ? 0 : shape == 1 ? 2 : 1;
        const int levels = x.m_YaoJin.m_nNum;
        EXPECT_EQ(pen.dots, BarsOf(x.m_ZongJinXia) + BarsOf(x.m_ZongJinShang) + 2 * levels + 2 * flanges);
        const int legs = x.m_GuJin.m_nZhiShu;
        const int web = legs == 1 ? 0 : legs == 4 ? 2 : 1;
        EXPECT_EQ(static_cast<int>(pen.binders.size()), flanges + web) << legs << " legs";
        EXPECT_EQ(pen.ties, levels + (legs % 2 == 1 ? 1 : 0));
        EXPECT_GT(Count(pen, DXF_POLYLINE), 0);
      }
      const std::string file = dir.File("shape" + std::to_string(edition) + "_" + std::to_string(shape) + ".dxf");
      ASSERT_EQ(pen.Write_MemDxf_To_File(file.c_str()), 1);
      const suite_test::DxfAudit a = suite_test::AuditDxf(file);
      if (!a.skipped) {
        EXPECT_TRUE(a.Clean()) << a.output;
        EXPECT_EQ(a.entities, pen.GetEntityCount());
      }
    }
  }
}

// Four legs over a row of four bars: one stirrup round bars 0 and 1, one
// round bars 2 and 3, each a bar and a stirrup width wider than its span.
TEST(LiangJMDrawing, FourLegStirrupsOfARectangle) {
  Edition ed(2010);
  Section s;
  s.d.m_fB = 300;
  s.d.m_fM = 200;
  s.d.m_fH = 600;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  CLiangXuanJinRes& x = s.res.m_XuanJin;
  x.m_ZongJinXia.m_szPaiPJ[0] = "4E22";
  x.m_ZongJinXia.m_szPaiPJ[1] = x.m_ZongJinXia.m_szPaiPJ[2] = "";
  x.m_GuJin.m_nZhiShu = 4;
  x.m_YaoJin.m_szPJ = "";
  s.d.m_bCheckPeiJin = 0;
  CountingPen pen;
  ASSERT_EQ(s.calc.DrawSGT(&pen, 0, 0), 1);
  ASSERT_EQ(x.m_GuJin.m_nNeiZhi2, 1);
  ASSERT_EQ(x.m_GuJin.m_nNeiZhi1, 2);
  const auto& row = x.m_ZongJinXia.m_Pai[0].m_arrGangJin;
  ASSERT_EQ(row.GetSize(), 4);
  ASSERT_EQ(pen.binders.size(), 2u);
  const float dw = s.res.m_fDrawZongJinD + s.res.m_fDrawGuJinW;
  EXPECT_NEAR(pen.binders[0].w, row[1].m_fX - row[0].m_fX + dw, 1e-3f);
  EXPECT_NEAR(pen.binders[1].w, row[3].m_fX - row[2].m_fX + dw, 1e-3f);
  EXPECT_NEAR(pen.binders[1].x, row[2].m_fX - dw / 2, 1e-3f);
}

// A strip 1000 wide with bars at 150: dots at 0, +-150, +-300 and +-450, the
// call-out from the leftmost.
TEST(LiangJMDrawing, SlabStripDots) {
  Edition ed(2010);
  Section s;
  Shape(s, 5);
  ASSERT_EQ(s.calc.JiSuan(), 1);
  s.res.m_XuanJin.m_ZongJinXia.m_szPaiPJ[0] = "d10@150";
  CountingPen pen;
  pen.SetCurBiLi(20);
  s.res.m_fDrawZongJinD = 20;
  ASSERT_EQ(s.res.Draw_JieMian(0, 0, &pen, 20), 1);
  EXPECT_EQ(pen.dots, 7);
  // One call-out names all seven bars: from the leftmost, each further bar
  // joined to its leader at the bars' own level.
  EXPECT_TRUE(pen.leaders.empty());
  ASSERT_EQ(pen.lists.size(), 1u);
  const CountingPen::List& call = pen.lists[0];
  EXPECT_FLOAT_EQ(call.x, -450);
  EXPECT_FLOAT_EQ(call.y, 20);
  EXPECT_EQ(call.xs, (std::vector<float>{-300, -150, 0, 150, 300, 450}));
  EXPECT_EQ(call.ys, std::vector<float>(6, 20.0f));
  // The strip's mark is the document's first bar number; 0 means none.
  const int marks[][2] = {{0, -100000}, {7, 7}, {-3, -3}};
  for (const auto& [first, drawn] : marks) {
    s.d.m_nFirstBH = first;
    CountingPen again;
    ASSERT_EQ(s.res.Draw_JieMian(0, 0, &again, 20), 1);
    ASSERT_EQ(again.lists.size(), 1u);
    EXPECT_EQ(again.lists[0].mark, drawn) << first;
  }
  // The row checks belong to beams: a strip without rows is still drawn.
  Section empty;
  Shape(empty, 5);
  CountingPen bare;
  EXPECT_EQ(empty.res.Draw_JieMian(0, 0, &bare, 20), 1);
  EXPECT_GT(bare.GetEntityCount(), 0);
}

// Nothing to draw: a beam without rows answers 0 and draws nothing; a shape
// code outside 0..4 answers 1 and draws nothing; a drawing without marks
// leaves the marks as they were on every path.
TEST(LiangJMDrawing, WhatIsNotDrawn) {
  Edition ed(2010);
  Section s;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  s.d.m_nFirstBH = 1;
  ASSERT_EQ(s.res.m_XuanJin.ResetGangJinPos(1), CString(""));  // the bars' positions
  ASSERT_GT(s.res.m_XuanJin.GetGangJinBianHao(), 0);
  const int mark = s.res.m_XuanJin.m_ZongJinXia.m_Pai[0].m_nBianHao1, stirrupMark = s.res.m_XuanJin.m_GuJin.m_nBianHao;
  ASSERT_GT(mark, 0);
  s.res.m_nDrawMode = 2;
  CountingPen drawn;
  EXPECT_EQ(s.res.Draw_JieMian(0, 0, &drawn, 20), 1);
  EXPECT_GT(drawn.dots, 0);
  EXPECT_EQ(s.res.m_XuanJin.m_ZongJinXia.m_Pai[0].m_nBianHao1, mark);
  EXPECT_EQ(s.res.m_XuanJin.m_GuJin.m_nBianHao, stirrupMark);

  CLiangXuanJinRes kept = s.res.m_XuanJin;
  s.res.m_XuanJin.m_ZongJinShang.m_nPaiShu = 0;
  CountingPen none;
  EXPECT_EQ(s.res.Draw_JieMian(0, 0, &none, 20), 0);
  EXPECT_EQ(none.GetEntityCount(), 0);
  EXPECT_EQ(s.res.m_XuanJin.m_ZongJinXia.m_Pai[0].m_nBianHao1, mark);

  s.res.m_XuanJin = kept;
  s.d.m_nJieMian = 5;
  CountingPen other;
  EXPECT_EQ(s.res.Draw_JieMian(0, 0, &other, 20), 1);
  EXPECT_EQ(other.GetEntityCount(), 0);
}

// A rectangle under a slab on both sides: the outline opens, the slab top
// and two break lines join it, and the slab thickness is dimensioned; with
// no adjoining slab the closed rectangle.
TEST(LiangJMDrawing, RectangleUnderASlab) {
  Edition ed(2010);
  auto closedOutlines = [](const DXF& dxf) {
    int n = 0;
    for (DxfEntity* e = dxf.m_pHead; e; e = e->m_pNext)
      n += e->m_nType == DXF_POLYLINE && static_cast<DxfPolyline*>(e)->IsClosed() &&
           static_cast<DxfPolyline*>(e)->m_aVertex.size() == 5;
    return n;
  };
  Section s;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  s.res.m_XuanJin.m_YaoJin.m_szPJ = "";
  CountingPen plain;
  ASSERT_EQ(s.calc.DrawSGT(&plain, 0, 0), 1);
  s.res.m_nBanPos = 0;
  s.res.m_fBanHou = 100;
  CountingPen slab;
  ASSERT_EQ(s.calc.DrawSGT(&slab, 0, 0), 1);
  // What one break line and one dimension put on paper at this scale.
  CPenSGT unit;
  unit.SetCurBiLi(20);
  unit.Draw_BreakLine(0, 0, 0, 100);
  const int breakLine = unit.GetEntityCount();
  unit.ClearAllEntity();
  unit.Draw_AlignedDim(2, 0, 0, 0, 100, -50, 0, "TC", nullptr);
  const int dim = unit.GetEntityCount();
  EXPECT_EQ(slab.GetEntityCount() - plain.GetEntityCount(), 1 + 2 * breakLine + dim);
  EXPECT_EQ(closedOutlines(plain) - closedOutlines(slab), 1);
  EXPECT_TRUE(HasText(slab, "100"));
  EXPECT_EQ(slab.dots, plain.dots);
}

// Break lines are sized by the drawing that makes them: the slab beside a
// rectangle swings a third of its 3 mm stub, the slab strip 20 by 30 and the
// bare slab strip 20 by 50; the pen keeps its own sizes afterwards.
TEST(LiangJMDrawing, BreakLinesTakeTheDrawingsSizes) {
  Edition ed(2010);
  struct Zigzag {
    float swing, run;
  };
  // The break lines are the polylines of one zigzag with both ends on one vertical.
  auto zigzags = [](const DXF& dxf) {
    std::vector<Zigzag> out;
    for (DxfEntity* e = dxf.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_POLYLINE) continue;
      const auto& v = static_cast<DxfPolyline*>(e)->m_aVertex;
      if (v.size() != 6 || v.front().x != v.back().x) continue;
      float swing = 0;
      for (const DxfVertex& p : v) swing = std::max(swing, std::fabs(p.x - v.front().x));
      out.push_back({swing, std::fabs(v[4].y - v[1].y)});
    }
    return out;
  };
  auto pen = [](CountingPen& p) {
    p.SetCurBiLi(20);
    p.m_fBreakSwing = 7;
    p.m_fBreakRun = 9;
  };
  auto kept = [](const CountingPen& p) {
    EXPECT_FLOAT_EQ(p.m_fBreakSwing, 7);
    EXPECT_FLOAT_EQ(p.m_fBreakRun, 9);
  };
  {
    Section s;
    ASSERT_EQ(s.calc.JiSuan(), 1);
    ASSERT_EQ(s.res.m_XuanJin.ResetGangJinPos(1), CString(""));
    s.res.m_nBanPos = 0;
    s.res.m_fBanHou = 100;
    CountingPen slab;
    pen(slab);
    ASSERT_EQ(s.res.Draw_JieMian(0, 0, &slab, 20), 1);
    const auto z = zigzags(slab);
    ASSERT_EQ(z.size(), 2u);
    for (const Zigzag& k : z) {
      EXPECT_NEAR(k.swing, slab.GetAbsLength(3.0f) / 3, 1e-3);
      EXPECT_NEAR(k.run, 9, 1e-3) << "the run is the pen's";
    }
    kept(slab);
  }
  Section strip;
  Shape(strip, 5);
  ASSERT_EQ(strip.calc.JiSuan(), 1);
  CountingPen drawn;
  pen(drawn);
  ASSERT_EQ(strip.res.Draw_JieMian(0, 0, &drawn, 20), 1);
  ASSERT_EQ(zigzags(drawn).size(), 2u);
  for (const Zigzag& k : zigzags(drawn)) {
    EXPECT_NEAR(k.swing, 20, 1e-3);
    EXPECT_NEAR(k.run, 30, 1e-3);
  }
  kept(drawn);
  CountingPen bare;
  pen(bare);
  ASSERT_EQ(strip.res.Draw_JieMian_Error(0, 0, &bare, 20, ""), 1);
  ASSERT_EQ(zigzags(bare).size(), 2u);
  for (const Zigzag& k : zigzags(bare)) {
    EXPECT_NEAR(k.swing, 20, 1e-3);
    EXPECT_NEAR(k.run, 50, 1e-3);
  }
  kept(bare);
}

// Without valid bars the section is drawn bare and the drawing succeeds; an
// edited selection that fails its re-arrangement is drawn bare with its
// message under it and the drawing fails; a result read from a file carries
// the title under it.
TEST(LiangJMDrawing, BareSectionsAndTitles) {
  Edition ed(2010);
  {
    Section s;
    s.d.m_nJieMian = 2;
    s.res.m_nXuanJinState = 0;
    CountingPen pen;
    EXPECT_EQ(s.calc.DrawSGT(&pen, 0, 0), 1);
    EXPECT_EQ(pen.dots, 0);
    EXPECT_TRUE(pen.binders.empty());
    EXPECT_GT(Count(pen, DXF_POLYLINE), 0);
  }
  {
    Section s;
    ASSERT_EQ(s.calc.JiSuan(), 1);
    s.res.m_XuanJin.m_GuJin.m_szPJ = "d8";  // no spacing
    s.res.m_bFromFile = 1;
    s.d.m_strDrawTitle = "梁截面配筋图";
    CountingPen pen;
    EXPECT_EQ(s.calc.DrawSGT(&pen, 0, 0), 0);
    EXPECT_EQ(pen.dots, 0);
    EXPECT_TRUE(HasText(pen, "[错误]d8钢筋格式错误!"));
    EXPECT_TRUE(HasText(pen, "梁截面配筋图"));
  }
  {
    // A mode other than 0 re-arranges the bars and draws nothing; the member
    // and detail kinds are registered only when the result asks for them.
    Section s;
    ASSERT_EQ(s.calc.JiSuan(), 1);
    CountingPen checkOnly;
    EXPECT_EQ(s.calc.DrawSGT(&checkOnly, 0, 1), 1);
    EXPECT_EQ(checkOnly.GetEntityCount(), 0);
    EXPECT_EQ(checkOnly.GetGouJian(), std::vector<int>{2});
    EXPECT_EQ(checkOnly.GetXiangTu(), std::vector<int>{8});
    s.res.m_bSGTGroups = 0;
    CountingPen ungrouped;
    EXPECT_EQ(s.calc.DrawSGT(&ungrouped, 0, 0), 1);
    EXPECT_TRUE(ungrouped.GetGouJian().empty());
    EXPECT_TRUE(ungrouped.GetXiangTu().empty());
    EXPECT_GT(ungrouped.dots, 0);
  }
  for (int fromFile : {0, 1}) {
    Section s;
    ASSERT_EQ(s.calc.JiSuan(), 1);
    s.res.m_bFromFile = fromFile;
    s.d.m_strDrawTitle = "梁截面配筋图";
    CountingPen pen;
    EXPECT_EQ(s.calc.DrawSGT(&pen, 0, 0), 1);
    EXPECT_EQ(HasText(pen, "梁截面配筋图"), fromFile == 1);
  }
}

// A result read from a file and designed again is the new design's: its
// drawing carries no file title, by every entry that designs.
TEST(LiangJMDrawing, ADesignReplacesTheFilesResult) {
  Edition ed(2010);
  for (int entry = 0; entry < 4; ++entry) {
    SCOPED_TRACE(entry);
    Section s;
    ASSERT_EQ(s.calc.JiSuan(), 1);
    suite_test::TempDir dir;
    const std::string path = dir.File("r.dat");
    ASSERT_EQ(s.res.SaveData(path.c_str()), 1);
    ASSERT_EQ(s.res.LoadData(path.c_str()), 1);
    ASSERT_EQ(s.res.m_bFromFile, 1);
    s.d.m_strDrawTitle = "梁截面配筋图";
    switch (entry) {
      case 0: ASSERT_EQ(s.calc.JiSuan(), 1); break;
      case 1: ASSERT_EQ(s.calc.JiSuan_MianJi_XuanJin(), 1); break;
      case 2: ASSERT_EQ(s.calc.JiSuan_XuanJin(), 1); break;
      default: ASSERT_EQ(s.calc.JiSuan_MianJi(), 1); break;
    }
    EXPECT_EQ(s.res.m_bFromFile, 0);
    CountingPen pen;
    EXPECT_EQ(s.calc.DrawSGT(&pen, 0, 0), 1);
    EXPECT_FALSE(HasText(pen, "梁截面配筋图"));
  }
  G_vsNewJss.ClearEx();
  G_vsNewJss.Disable();
}

// Bars the drawing cannot place (an edge left without rows, the drawing
// check off) are replaced by the default reinforcement, with a notice.
TEST(LiangJMDrawing, FallsBackToTheDefaultBars) {
  Edition ed(2010);
  Section s;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  s.d.m_bCheckPeiJin = 0;
  CLiangXuanJinRes& x = s.res.m_XuanJin;
  for (CString& row : x.m_ZongJinShang.m_szPaiPJ) row.Empty();
  ASSERT_EQ(x.ResetGangJinPos(1), CString(""));
  ClearMessageLog();
  CountingPen pen;
  EXPECT_EQ(s.calc.DrawSGT(&pen, 0, 0), 1);
  EXPECT_TRUE(LogHas("原有数据绘图失败!采用默认配筋绘图!"));
  EXPECT_GT(x.m_ZongJinShang.m_nPaiShu, 0);
  EXPECT_EQ(pen.dots, BarsOf(x.m_ZongJinXia) + BarsOf(x.m_ZongJinShang) + 2 * x.m_YaoJin.m_nNum);
}

namespace {

// A pen that records every call-out: the single form, the list form and the
// far-side form.
class CallOutPen : public CPenSGT {
 public:
  struct CallOut {
    char form;  // 's' single, 'l' list, 'f' far side
    float x, y, dy, run, angle;
    int further, mark;
    std::string text, key;
  };
  void Draw_LeaderSteelDim(float x, float y, float p1, float p2, float p3, float angle, const char* text,
                           const char* key, int mark, int flag, const char* text2, const char* layer,
                           const char* color) override {
    if (depth == 0) calls.push_back({'s', x, y, p2, p3, angle, 0, mark, text ? text : "", key ? key : ""});
    CPenSGT::Draw_LeaderSteelDim(x, y, p1, p2, p3, angle, text, key, mark, flag, text2, layer, color);
  }
  void Draw_LeaderSteelDim(float x, float y, float p1, float p2, float p3, float angle, int n, const float* spacings,
                           const char* text, const char* key, int mark, int rowLine, int flag2, const char* text2,
                           const char* layer, const char* color) override {
    calls.push_back({'f', x, y, p2, p3, angle, n, mark, text ? text : "", key ? key : ""});
    ++depth;
    CPenSGT::Draw_LeaderSteelDim(x, y, p1, p2, p3, angle, n, spacings, text, key, mark, rowLine, flag2, text2, layer,
                                 color);
    --depth;
  }
  void Draw_LeaderSteelDimList(float x, float y, float p1, float p2, float p3, float angle, int n, const float* xs,
                               const float* ys, const char* text, const char* key, int mark, int flag2,
                               const char* text2, const char* layer, const char* color) override {
    calls.push_back({'l', x, y, p2, p3, angle, n, mark, text ? text : "", key ? key : ""});
    ++depth;
    CPenSGT::Draw_LeaderSteelDimList(x, y, p1, p2, p3, angle, n, xs, ys, text, key, mark, flag2, text2, layer,
                                     color);
    --depth;
  }
  int Of(char form) const {
    int n = 0;
    for (const CallOut& c : calls) n += c.form == form;
    return n;
  }
  const CallOut* WithText(const std::string& t) const {
    for (const CallOut& c : calls)
      if (c.text == t) return &c;
    return nullptr;
  }
  std::vector<CallOut> calls;
  int depth = 0;  // the base forms draw their text through the single form
};

int GroupsOf(const CZongJinOneEdge& e, int row) {
  int n = 0;
  for (const CString* t : {&e.m_Pai[row].m_szPJ1, &e.m_Pai[row].m_szPJ2}) {
    CGangJin g;
    n += g.FromString(t->GetString()) == 1 && g.m_nCount1 >= 1;
  }
  return n;
}

std::string StirrupText(int grade, int d, int s) {
  CGangJin g(2, 1, grade, d);
  g.m_nSpacing = s;
  return g.ToString(1).GetString();
}

}  // namespace

// Every beam shape's call-outs: one per bar group of each row, the stirrups,
// each flange's stirrups and bars, the side bars and their ties; right-hand
// call-outs end 14 x scale plus the flange's reach beyond the web's right face.
TEST(LiangJMCallOuts, EveryShapeNamesItsBars) {
  suite_test::TempDir dir("liangjm_callout");
  Edition ed(2010);
  struct Case {
    int shape;
    int flanges;       // flanges with stirrups and bars
    float rightReach;  // beyond the web's right face, at scale 20 with b 250, flanges 500
    int slab;          // where a slab adjoins the rectangle (3 none)
  };
  // A slab on the right makes room for its strip; one on the left does not.
  const Case cases[] = {{0, 0, 280, 3},       {0, 0, 280 + 60, 2}, {0, 0, 280, 1},
                        {1, 2, 280 + 125, 3}, {2, 1, 280 + 125, 3}, {3, 1, 280 + 250, 3}, {4, 1, 280 + 250, 3}};
  for (const Case& k : cases) {
    SCOPED_TRACE("shape " + std::to_string(k.shape) + " slab " + std::to_string(k.slab));
    Section s;
    Shape(s, k.shape);
    s.res.m_nBanPos = k.slab;
    s.res.m_fBanHou = k.slab == 3 ? 0 : 120;
    s.d.m_fBfShang = s.d.m_fBfXia = 500;
    s.d.m_fHfShang = s.d.m_fHfXia = 120;
    ASSERT_EQ(s.calc.JiSuan(), 1);
    const CLiangXuanJinRes& x = s.res.m_XuanJin;
    CountingPen placing;  // places the bars and sets the drawn sizes
    ASSERT_EQ(s.calc.DrawSGT(&placing, 0, 0), 1);
    CallOutPen pen;
    pen.SetCurBiLi(20, false);
    pen.m_fSpacingLength = 50;
    ASSERT_EQ(s.res.Draw_GangJin_BiaoZhu(0, 0, &pen, 20), 1);
    int groups = 0;
    for (const CZongJinOneEdge* e : {&x.m_ZongJinXia, &x.m_ZongJinShang})
      for (int r = 0; r < std::min(e->m_nPaiShu, 3); ++r) groups += GroupsOf(*e, r);
    const int sides = x.m_YaoJin.m_nNum >= 1 ? 2 : 0;
    EXPECT_EQ(pen.Of('l') + pen.Of('f'), groups + k.flanges + sides);
    EXPECT_EQ(pen.Of('s'), 1 + k.flanges);
    const CallOutPen::CallOut* st = pen.WithText(StirrupText(s.d.m_nGJJiBie, x.m_GuJin.m_nGuD, x.m_GuJin.m_nJianJu));
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->mark, x.m_GuJin.m_nBianHao);
    for (const CallOutPen::CallOut& c : pen.calls) {
      if (c.key == "TR" && c.angle == 0 && c.form != 's') {
        EXPECT_NEAR(c.x + c.run, s.d.m_fB / 2 + k.rightReach, 1e-2f) << c.text;
      }
      EXPECT_FALSE(c.text.empty());
    }
    // The section drawing itself carries them and audits clean.
    CallOutPen whole;
    ASSERT_EQ(s.calc.DrawSGT(&whole, 0, 0), 1);
    EXPECT_EQ(whole.Of('s'), 1 + k.flanges);
    const std::string file = dir.File("callout" + std::to_string(k.shape) + "_" + std::to_string(k.slab) + ".dxf");
    ASSERT_EQ(whole.Write_MemDxf_To_File(file.c_str()), 1);
    const suite_test::DxfAudit a = suite_test::AuditDxf(file);
    if (!a.skipped) {
      EXPECT_TRUE(a.Clean()) << a.output;
      EXPECT_EQ(a.entities, whole.GetEntityCount());
    }
  }
}

// The level mark of the beam top is drawn only when asked for.
TEST(LiangJMCallOuts, LevelMarkOnlyWhenAsked) {
  Edition ed(2010);
  Section s;
  Shape(s, 0);
  ASSERT_EQ(s.calc.JiSuan(), 1);
  CountingPen placing;
  ASSERT_EQ(s.calc.DrawSGT(&placing, 0, 0), 1);
  int counts[2];
  for (int ask : {0, 1}) {
    s.res.m_bDrawBiaoGao = ask;
    CPenSGT pen;
    pen.SetCurBiLi(20, false);
    pen.m_fSpacingLength = 50;
    ASSERT_EQ(s.res.Draw_GangJin_BiaoZhu(0, 0, &pen, 20), 1);
    counts[ask] = pen.GetEntityCount();
  }
  EXPECT_GT(counts[1], counts[0]);
}

// A second group in an inner bottom row goes to the far side, listed from
// the right and ending 14 x scale beyond the left face.
TEST(LiangJMCallOuts, InnerSecondGroupsGoLeft) {
  Edition ed(2010);
  Section s;
  Shape(s, 0);
  ASSERT_EQ(s.calc.JiSuan(), 1);
  CLiangXuanJinRes& x = s.res.m_XuanJin;
  x.m_ZongJinXia.m_nPaiShu = 2;
  x.m_ZongJinXia.m_szPaiPJ[0] = "4E20";
  x.m_ZongJinXia.m_szPaiPJ[1] = "2E20+2E16";
  x.m_ZongJinXia.m_szPJ = "4E20/2E20+2E16";
  CountingPen placing;  // places the edited bars
  ASSERT_EQ(s.calc.DrawSGT(&placing, 0, 0), 1);
  for (int r = 0; r < 2; ++r) ASSERT_GT(x.m_ZongJinXia.m_Pai[r].m_arrGangJin.GetSize(), 0) << r;
  ASSERT_FALSE(x.m_ZongJinXia.m_Pai[1].m_szPJ2.IsEmpty());
  CallOutPen pen;
  pen.SetCurBiLi(20, false);
  pen.m_fSpacingLength = 50;
  ASSERT_EQ(s.res.Draw_GangJin_BiaoZhu(0, 0, &pen, 20), 1);
  ASSERT_EQ(pen.Of('f'), 1);
  for (const CallOutPen::CallOut& c : pen.calls) {
    if (c.form != 'f') continue;
    EXPECT_EQ(c.key, "TL");
    EXPECT_FLOAT_EQ(c.angle, 180);
    EXPECT_NEAR(c.x - c.run, -s.d.m_fB / 2 - 280, 1e-2f);
    EXPECT_EQ(c.further, 1);
  }
}

// A caller's texts replace the measured width of a rectangle and the height
// of every section; a flanged section's widths keep their measures.
TEST(LiangJMCallOuts, DimensionsCarryTheCallersTexts) {
  Edition ed(2010);
  for (int shape : {0, 2}) {
    SCOPED_TRACE("shape " + std::to_string(shape));
    Section s;
    Shape(s, shape);
    ASSERT_EQ(s.calc.JiSuan(), 1);
    CountingPen placing;
    ASSERT_EQ(s.calc.DrawSGT(&placing, 0, 0), 1);
    auto draw = [&](const char* width, const char* height, CPenSGT& pen) {
      snprintf(s.res.m_szReserve1, sizeof s.res.m_szReserve1, "%s", width);
      snprintf(s.res.m_szReserve2, sizeof s.res.m_szReserve2, "%s", height);
      pen.SetCurBiLi(20, false);
      pen.m_fSpacingLength = 50;
      ASSERT_EQ(s.res.Draw_GangJin_BiaoZhu(0, 0, &pen, 20), 1);
    };
    CPenSGT plain, named;
    draw("", "", plain);
    draw("B-W", "H-W", named);
    EXPECT_FALSE(HasText(plain, "B-W"));
    EXPECT_FALSE(HasText(plain, "H-W"));
    EXPECT_EQ(HasText(named, "B-W"), shape == 0);
    EXPECT_TRUE(HasText(named, "H-W"));
    // In place of the measures, not beside them.
    EXPECT_EQ(Count(named, DXF_TEXT), Count(plain, DXF_TEXT));
  }
}

// The stirrup call-out's side and level follow the rows, the side bars and
// the room the section leaves; a left-hand one moves the height dimensions
// out past it. Drawn at (100, 50), scale 20 (reach 280), T 50, stirrup
// offset 30 and line width 2.
TEST(LiangJMCallOuts, StirrupCallOutSideAndLevel) {
  struct Case {
    int shape, nt, nb, ns, legs;
    float h;
    bool right;
    float Y;  // above the section's bottom
  } const cases[] = {
      {0, 1, 1, 0, 2, 500, true, 250},
      {0, 1, 2, 0, 2, 500, true, 500 / 1.3f},
      {0, 2, 1, 0, 2, 500, true, 500.0f / 3},
      {0, 2, 2, 0, 2, 500, true, 250},
      {0, 1, 2, 2, 2, 500, true, 500 / 1.1f},
      {0, 2, 2, 1, 2, 500, true, 500 - 150},
      {0, 2, 2, 1, 2, 300, false, 150 + 75},  // an odd level count shifts it off the middle bar
      {0, 2, 2, 2, 1, 300, false, 150},       // one leg: from the centre line
      {2, 1, 2, 0, 2, 600, true, (600 - 120) / 2.0f},
      {2, 1, 2, 1, 2, 300, false, (300 - 120) / 1.4f},
      {3, 2, 1, 1, 2, 600, false, 600 - (600 - 120) / 1.4f},
      {3, 1, 1, 1, 2, 600, true, 600 - 25},
      {1, 1, 1, 1, 2, 400, false, 120 + 80 + 40},  // web 160 of 400: left, an odd level count
      {1, 1, 1, 1, 2, 600, true, 600 - 120 - 75},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("shape " + std::to_string(k.shape) + " rows " + std::to_string(k.nt) + "/" + std::to_string(k.nb) +
                 " side " + std::to_string(k.ns) + " legs " + std::to_string(k.legs) + " h " + std::to_string(k.h));
    CLiangJMData d;
    d.m_nJieMian = k.shape, d.m_fB = 250, d.m_fH = k.h;
    d.m_fBfShang = d.m_fBfXia = 500, d.m_fHfShang = d.m_fHfXia = 120;
    CLiangJMResult r;
    r.m_pData = &d;
    r.m_fDrawZongJinD = 8, r.m_fDrawGuJinW = 2, r.m_fDrawGuJinOffset = 30, r.m_fDrawPaiJu = 20, r.m_fDrawYaoJinJu = 100;
    CLiangXuanJinRes& x = r.m_XuanJin;
    x.m_ZongJinShang.m_nPaiShu = k.nt, x.m_ZongJinXia.m_nPaiShu = k.nb;
    x.m_YaoJin.m_nNum = k.ns;
    x.m_GuJin.m_nZhiShu = k.legs, x.m_GuJin.m_nGuD = 8, x.m_GuJin.m_nJianJu = 150, x.m_GuJin.m_nBianHao = 7;
    CallOutPen pen;
    pen.SetCurBiLi(20, false);
    pen.m_fSpacingLength = 50;
    ASSERT_EQ(r.Draw_GangJin_BiaoZhu(100, 50, &pen, 20), 1);
    const CallOutPen::CallOut* st = pen.WithText(StirrupText(d.m_nGJJiBie, 8, 150));
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->mark, 7);
    EXPECT_NEAR(st->y, 50 + k.Y, 1e-2f);
    EXPECT_EQ(st->key, k.right ? "TR" : "TL");
    EXPECT_FLOAT_EQ(st->angle, k.right ? 0 : 180);
    // Reaches: 280, plus half the flange overhang of an I or T, the whole
    // overhang (to the right only) of an L.
    const float overhang = k.shape == 1 || k.shape == 2 ? 125 : k.shape == 3 ? 250 : 0;
    const float A = 280 + overhang, B = 280 + (k.shape == 3 ? 0 : overhang);
    const float start = k.legs == 1 ? 100 : k.right ? 100 + 125 - 30 + 1 : 100 - 125 + 30 - 1;
    EXPECT_NEAR(st->x, start, 1e-2f);
    // Every stirrup call-out ends the reach beyond its face.
    EXPECT_NEAR(k.right ? st->x + st->run : st->x - st->run, k.right ? 100 + 125 + A : 100 - 125 - B, 1e-2f);
  }
}
