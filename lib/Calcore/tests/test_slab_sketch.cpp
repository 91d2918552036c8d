// The rectangular slab's calculation sketch: support symbols and loads of
// the panel, the local and concentrated loads, supporting beams, corner
// columns, and the whole sketch written and audited.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "calcore/BoxBanData.h"
#include "calcore/JuXingBanData.h"
#include "codebook/pen.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "mfc/msgbox.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

struct Counts {
  int lines = 0, texts = 0, solids = 0, polylines = 0, other = 0;
  std::map<std::string, int> text;
  std::map<int, int> colour;  // entities by colour number
  bool operator==(const Counts& o) const {
    return lines == o.lines && texts == o.texts && solids == o.solids && polylines == o.polylines && other == o.other;
  }
};

Counts CountOf(const DXF& dxf) {
  Counts c;
  for (const DxfEntity* e = dxf.m_pHead; e; e = e->m_pNext) {
    ++c.colour[e->m_nColor];
    switch (e->m_nType) {
      case DXF_LINE: ++c.lines; break;
      case DXF_SOLID: ++c.solids; break;
      case DXF_POLYLINE: ++c.polylines; break;
      case DXF_TEXT:
        ++c.texts;
        ++c.text[static_cast<const DxfText*>(e)->m_strText.GetString()];
        break;
      default: ++c.other; break;
    }
  }
  return c;
}

std::ostream& operator<<(std::ostream& o, const Counts& c) {
  return o << "lines " << c.lines << " texts " << c.texts << " solids " << c.solids << " polylines " << c.polylines
           << " other " << c.other;
}

CBoxBanData Panel(int e0, int e1, int e2, int e3, float lx = 6, float ly = 6) {
  CBoxBanData p;
  p.m_fLx = lx;
  p.m_fLy = ly;
  p.m_nEdgeSupport[0] = e0, p.m_nEdgeSupport[1] = e1, p.m_nEdgeSupport[2] = e2, p.m_nEdgeSupport[3] = e3;
  p.m_fUniformLoad = 0;
  p.m_fTriangleLoad = 0;
  return p;
}

// Every message box answered, none shown.
struct QuietBoxes {
  QuietBoxes() : prev(SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; })) {}
  ~QuietBoxes() { SetMessageBoxHandler(prev); }
  MessageBoxHandler prev;
};

}  // namespace

// Hinged: dashes of 100 on every other step of L / 100 along a line 100
// outside the offset edge; fixed: the edge and L / 250 + 1 strokes of 150.
// Loads: two lines, the value, two labels and an arrow (line and head) per step.
TEST(SlabSketch, PanelSupportsAndLoadsByCase) {
  struct Case {
    const char* what;
    CBoxBanData panel;
    int withLoads;
    Counts expect;
  };
  auto loads = [](CBoxBanData p, float q, float t, int method) {
    p.m_fUniformLoad = q;
    p.m_fTriangleLoad = t;
    p.m_nCalMethod = method;
    return p;
  };
  Counts hinged66{120, 0, 0, 0, 0, {}, {}};
  const Case cases[] = {
      {"four hinged edges, 6 x 6", Panel(1, 1, 1, 1), 0, hinged66},
      {"four fixed edges, 6 x 6", Panel(2, 2, 2, 2), 0, {4 * 26, 0, 0, 0, 0, {}, {}}},
      {"four free edges", Panel(0, 0, 0, 0), 0, {0, 0, 0, 0, 0, {}, {}}},
      {"hinged 6 x 3", Panel(1, 1, 1, 1, 6, 3), 0, {30 + 15 + 30 + 15, 0, 0, 0, 0, {}, {}}},
      // An edge shorter than two steps still gets its two steps.
      {"short fixed and hinged edges", Panel(2, 1, 0, 0, 0.4f, 0.15f), 0, {1 + 3 + 1, 0, 0, 0, 0, {}, {}}},
      {"uniform load", loads(Panel(0, 0, 0, 0), 13.4f, 0, 0), 1, {2 + 9, 3, 9, 0, 0, {}, {}}},
      {"triangular load alone", loads(Panel(0, 0, 0, 0), 0, 8, 0), 1, {2 + 7, 3, 7, 0, 0, {}, {}}},
      {"both loads: one pair of labels", loads(Panel(0, 0, 0, 0), 13.4f, 8, 0), 1, {4 + 16, 4, 16, 0, 0, {}, {}}},
      {"plastic method: no triangular load", loads(Panel(0, 0, 0, 0), 13.4f, 8, 1), 1, {2 + 9, 3, 9, 0, 0, {}, {}}},
      {"loads too small to show", loads(Panel(0, 0, 0, 0), 0.0001f, 0.0001f, 0), 1, {0, 0, 0, 0, 0, {}, {}}},
      {"loads not asked for", loads(Panel(1, 1, 1, 1), 13.4f, 8, 0), 0, hinged66},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CBase_SGT canvas;
    DrawBoxOutline(c.panel, &canvas, 0, 0, c.withLoads);
    const Counts got = CountOf(canvas);
    EXPECT_EQ(got, c.expect) << got;
    EXPECT_EQ(canvas.GetEnvDepth(), 0);
  }
}

TEST(SlabSketch, PanelSymbolsLieOutsideTheBeamsAndLoadsHalveTheSpacings) {
  CBoxBanData p = Panel(1, 0, 0, 0);
  p.m_fBeamSize[6] = 250;  // the bottom beam reaches 250 below the edge
  CBase_SGT canvas;
  const float s0 = BoxPictureSpacing(&canvas, 0), s1 = BoxPictureSpacing(&canvas, 1);
  DrawBoxOutline(p, &canvas, 1000, 500, 0);
  ASSERT_NE(canvas.m_pHead, nullptr);
  const auto* first = static_cast<const DxfLine*>(canvas.m_pHead);
  // Offset 100 + 250, the dashes 100 further out; the first dash is step 1.
  EXPECT_FLOAT_EQ(first->m_fY1, 500 - 350 - 100);
  EXPECT_FLOAT_EQ(first->m_fX1, 1000 - 3000 + 100);
  EXPECT_FLOAT_EQ(BoxPictureSpacing(&canvas, 0), s0);
  p.m_fUniformLoad = 10;
  DrawBoxOutline(p, &canvas, 0, 0, 1);
  EXPECT_FLOAT_EQ(BoxPictureSpacing(&canvas, 0), s0 / 2);
  EXPECT_FLOAT_EQ(BoxPictureSpacing(&canvas, 1), s1 / 2);
  EXPECT_NEAR(canvas.m_fOrgX, 0, 1e-6f);
  EXPECT_EQ(canvas.GetEnvDepth(), 0);
}

namespace {

// The default slab (6 x 6 m) with one load row: kind 1 (local or point),
// dead, of the given value and extents (m).
CJuXingBanData SlabWithRow(float value, float ax, float ay) {
  CJuXingBanData d;
  d.m_nLoadCount = 1;
  d.m_nLoadKind[0] = 1;
  d.m_nLoadNature[0] = 0;
  d.m_fLoadValue[0] = value;
  d.m_fLoadAx[0] = ax;
  d.m_fLoadAy[0] = ay;
  d.StaticLoad();
  return d;
}

}  // namespace

// The local load: its patch (a closed polyline) with two dimensions in
// mode 0, and in every mode its diagram of two lines, the value and five arrows.
TEST(SlabSketch, LocalAndConcentratedLoadsByCase) {
  QuietBoxes quiet;
  struct Case {
    const char* what;
    std::function<CJuXingBanData()> slab;
    int mode;
    int polylines, arrows;
    std::vector<std::string> texts;
    std::vector<std::string> absent;
  } cases[] = {
      {"local 1 x 1.5, sketch", [] { return SlabWithRow(10, 1, 1.5f); }, 0, 1, 5, {"12.0", "1500", "1000"}, {}},
      {"local 1 x 1.5, beside a picture", [] { return SlabWithRow(10, 1, 1.5f); }, 1, 0, 5, {"12.0"}, {"1500"}},
      // Without extent: a dot at the centre and the diagram of no height.
      {"local without extent", [] { return SlabWithRow(10, 0, 0); }, 1, 1, 5, {"12.0"}, {}},
      {"concentrated, all edges fixed",
       [] {
         CJuXingBanData d = SlabWithRow(10, 0, 0);
         for (int& e : d.m_nEdgeSupport) e = 2;
         d.StaticLoad();
         return d;
       },
       0, 1, 1, {"12.0kN"}, {}},
      {"local and concentrated: the local only",
       [] {
         CJuXingBanData d = SlabWithRow(10, 1, 1);
         d.m_bHasPointLoad = 1;
         d.m_fPointLoad = 5;
         return d;
       },
       0, 1, 5, {"12.0"}, {"5.0kN"}},
      {"plastic method: no local load",
       [] {
         CJuXingBanData d = SlabWithRow(10, 1, 1);
         d.m_nCalMethod = 1;
         return d;
       },
       0, 0, 0, {}, {"12.0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CJuXingBanData d = c.slab();
    CBase_SGT canvas;
    canvas.Push_ENV();
    d.Draw_JianTu_F0(0, 0, &canvas, 1, c.mode);
    const Counts got = CountOf(canvas);
    int arrows = 0;
    for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_LINE) continue;
      const auto* l = static_cast<const DxfLine*>(e);
      const float dx = std::fabs(l->m_fX1 - l->m_fX2);
      const bool horizontal = std::fabs(l->m_fY1 - l->m_fY2) < 1e-3f;
      arrows += horizontal && (std::fabs(dx - 400) < 1e-2f || std::fabs(dx - 700) < 1e-2f);
    }
    EXPECT_EQ(got.polylines, c.polylines) << got;
    EXPECT_EQ(arrows, c.arrows) << got;
    for (const std::string& t : c.texts) EXPECT_EQ(got.text.count(t), 1u) << t;
    for (const std::string& t : c.absent) EXPECT_EQ(got.text.count(t), 0u) << t;
    // Loads are drawn in colour 3 only.
    for (const auto& [colour, n] : got.colour) EXPECT_EQ(colour, 3) << n;
    canvas.Pop_ENV();
  }
}

// Beside a result picture the slab is drawn at the canvas's origin whatever
// origin the load is given: the load diagram and the load texts stand beside
// the slab, the patch and the point at the load's own origin.
TEST(SlabSketch, LoadDiagramsStandBesideTheSlab) {
  QuietBoxes quiet;
  struct Case {
    const char* what;
    bool local;
    int mode;
    float lineX;  // the diagram's right line, 0 for none
    const char* text;
    float textX;
  } cases[] = {
      {"local load beside a picture", true, 1, 6000 * 0.6f + 1500, "12.0", 6000 * 0.6f + 1500 + 350},
      {"local load in the sketch", true, 0, 6000 * 0.4f, "12.0", 6000 * 0.4f + 350},
      {"concentrated load", false, 0, 0, "12.0kN", 1000 + 1250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CJuXingBanData d = SlabWithRow(10, c.local ? 1 : 0, c.local ? 1.5f : 0);
    if (!c.local) {
      for (int& e : d.m_nEdgeSupport) e = 2;
      d.StaticLoad();
    }
    const float Ly = d.m_fLy * 1000;
    CBase_SGT canvas;
    canvas.Push_ENV();
    d.Draw_JianTu_F0(1000, 500, &canvas, 1, c.mode);
    std::map<float, int> verticals;
    bool found = false;
    for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType == DXF_LINE) {
        const auto* l = static_cast<const DxfLine*>(e);
        if (l->m_fX1 == l->m_fX2) ++verticals[l->m_fX1];
      } else if (e->m_nType == DXF_TEXT) {
        const auto* t = static_cast<const DxfText*>(e);
        if (t->m_strText == c.text) {
          found = true;
          EXPECT_FLOAT_EQ(t->m_fX, c.textX);
          EXPECT_FLOAT_EQ(t->m_fY, Ly * 0.4f);
        }
      }
    }
    EXPECT_TRUE(found);
    if (c.lineX > 0) {
      EXPECT_EQ(verticals[c.lineX], 1);
      EXPECT_EQ(verticals[c.lineX - 400], 1);
    }
    canvas.Pop_ENV();
  }
}

TEST(SlabSketch, SupportingBeamsByStyleAndHighlight) {
  struct Case {
    const char* what;
    int style, highlight;
    int edges[4];  // bottom, right, top, left
    int red, blue;  // colour 1 and colour 4 lines
  } cases[] = {
      {"style 2, top free: three beams", 2, 1, {1, 1, 0, 1}, 2, 4},
      {"style 2, right highlighted", 2, 2, {1, 1, 1, 1}, 2, 6},
      {"style 0: left and right only", 0, 1, {1, 1, 1, 1}, 2, 2},
      {"style 1, highlight 2 colours the bottom", 1, 2, {1, 1, 1, 1}, 2, 2},
      {"style 1, highlight 1 colours the top", 1, 1, {1, 1, 1, 1}, 2, 2},
      {"another style: the outline only", 5, 1, {1, 1, 1, 1}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CJuXingBanData d;
    d.m_nSupportBeamStyle = c.style;
    d.m_nBeamHighlight = c.highlight;
    for (int k = 0; k < 4; ++k) {
      d.m_nEdgeSupport[k] = c.edges[k];
      d.m_fBeamSize[k][0] = 150;
      d.m_fBeamSize[k][1] = 100;
    }
    CPenSGT pen;
    d.Draw_SupportBeam(&pen, 0, 0);
    Counts got = CountOf(pen);
    EXPECT_EQ(got.lines, 4 + c.red + c.blue) << got;
    EXPECT_EQ(got.colour[7], 4);
    EXPECT_EQ(got.colour[1], c.red);
    EXPECT_EQ(got.colour[4], c.blue);
    EXPECT_EQ(pen.GetJTState(), 0);
  }
  // Where the beams lie: the left beam from 100 left to 150 right of the axis.
  CJuXingBanData d;
  for (int k = 0; k < 4; ++k) d.m_fBeamSize[k][0] = 150, d.m_fBeamSize[k][1] = 100;
  d.m_nSupportBeamStyle = 0;
  // A pen and an environment left at another scale are put to 1:100.
  CPenSGT pen;
  pen.SetCurBiLi(50, false);
  G_QkEnv.m_fScale = 50;
  d.Draw_SupportBeam(&pen, 0, 0);
  EXPECT_EQ(pen.GetCurBiLi(), 100);
  EXPECT_EQ(G_QkEnv.m_fScale, 100);
  std::map<float, int> xs;
  for (const DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
    const auto* l = static_cast<const DxfLine*>(e);
    if (l->m_fX1 == l->m_fX2 && e->m_nColor != 7) ++xs[l->m_fX1];
  }
  EXPECT_EQ(xs, (std::map<float, int>{{-100, 1}, {150, 1}, {5900, 1}, {6150, 1}}));
}

TEST(SlabSketch, CornerColumnsOnlyWhereTheyAreDrawn) {
  CJuXingBanData d;
  for (auto& s : d.m_fColumnSize)
    for (float& v : s) v = 200;
  d.m_nCornerColumnDraw[0] = 1;
  d.m_nCornerColumnDraw[2] = 1;
  d.m_nColumnHighlight = 3;
  CPenSGT pen;
  d.Draw_CornerColumn(&pen, 100, 200);
  const Counts got = CountOf(pen);
  EXPECT_EQ(got.lines, 4);
  EXPECT_EQ(got.polylines, 2);
  EXPECT_GT(got.solids, 0);  // the solid fill
  const auto* outline = static_cast<const DxfLine*>(pen.m_pHead);
  EXPECT_FLOAT_EQ(outline->m_fX1, 100);
  EXPECT_FLOAT_EQ(outline->m_fY1, 200);
  EXPECT_FLOAT_EQ(outline->m_fX2, 6100);
  EXPECT_FLOAT_EQ(outline->m_fY2, 200);
  // The top-right column is the highlighted one.
  int red = 0;
  for (const DxfEntity* e = pen.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_POLYLINE && e->m_nColor == 1) {
      const auto* p = static_cast<const DxfPolyline*>(e);
      EXPECT_FLOAT_EQ(p->m_aVertex[0].x, 6100 - 200);
      EXPECT_FLOAT_EQ(p->m_aVertex[0].y, 6200 - 200);
      ++red;
    }
  EXPECT_EQ(red, 1);
  // Sizes without the draw flag draw nothing.
  d.m_nCornerColumnDraw[0] = d.m_nCornerColumnDraw[2] = 0;
  CPenSGT bare;
  d.Draw_CornerColumn(&bare, 0, 0);
  EXPECT_EQ(CountOf(bare).lines, 4);
  EXPECT_EQ(bare.GetEntityCount(), 4);
}

// The whole sketch of the default slab on 6 x 4.5 m is the panel's hinged
// supports (30 + 23 + 30 + 23 dashes), its uniform load (two lines, nine
// arrows, three texts), the columns' outline and the panel's plan.
TEST(SlabSketch, WholeSketchIsThePanelTheLoadsTheColumnsAndThePlan) {
  QuietBoxes quiet;
  CJuXingBanData d;
  d.m_fAxisLx = 6;
  d.m_fAxisLy = 4.5f;
  CBase_SGT canvas;
  d.DrawJianTu(&canvas);
  CPenSGT plan;
  d.m_QuadPlate.DrawJT(&plan, 0, 0, 1, 0);
  const Counts p = CountOf(plan);
  const Counts got = CountOf(canvas);
  EXPECT_EQ(got.lines, 106 + 11 + 4 + p.lines) << got;
  EXPECT_EQ(got.solids, 9 + p.solids) << got;
  EXPECT_EQ(got.texts, 3 + p.texts) << got;
  EXPECT_EQ(got.polylines, p.polylines) << got;
  EXPECT_EQ(got.other, p.other) << got;
}

TEST(SlabSketch, WholeSketchWrittenAndAudited) {
  QuietBoxes quiet;
  struct Case {
    const char* what;
    std::function<void(CJuXingBanData&)> set;
    std::vector<std::string> texts;
  } cases[] = {
      {"hinged square", [](CJuXingBanData&) {}, {"13.4"}},
      {"local load, fixed bottom, corner columns",
       [](CJuXingBanData& d) {
         d = SlabWithRow(10, 1, 1.5f);
         d.m_nEdgeSupport[0] = 2;
         for (auto& s : d.m_fColumnSize)
           for (float& v : s) v = 250;
         for (int& k : d.m_nCornerColumnDraw) k = 1;
       },
       {"13.4", "12.0", "1500"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CJuXingBanData d;
    c.set(d);
    d.m_fAxisLx = 6;
    d.m_fAxisLy = 4.5f;
    CBase_SGT canvas;
    EXPECT_EQ(d.DrawJianTu(&canvas), 1);
    EXPECT_EQ(canvas.GetEnvDepth(), 0);
    EXPECT_FLOAT_EQ(d.m_fLx, 6);
    EXPECT_FLOAT_EQ(d.m_fLy, 4.5f);
    const Counts got = CountOf(canvas);
    for (const std::string& t : c.texts) EXPECT_GE(got.text.count(t), 1u) << t << " " << got;
    // The panel is centred on x = 0, the pen's drawing moved to match it:
    // the outline of the corner-column pen runs from the slab's lower left.
    bool outline = false;
    for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_LINE) continue;
      const auto* l = static_cast<const DxfLine*>(e);
      outline = outline || (std::fabs(l->m_fX1 + 3000) < 0.01f && std::fabs(l->m_fY1) < 0.01f &&
                            std::fabs(l->m_fX2 - 3000) < 0.01f && std::fabs(l->m_fY2) < 0.01f);
    }
    EXPECT_TRUE(outline);
    const CFRect box = canvas.GetFRect();
    EXPECT_LT(box.left, -3000);
    EXPECT_GT(box.right, 3000);
    suite_test::TempDir dir;
    const std::string path = dir.File("sketch.dxf");
    ASSERT_EQ(canvas.Write_MemDxf_To_File(path.c_str()), 1);
    const suite_test::DxfAudit audit = suite_test::AuditDxf(path);
    if (!audit.skipped) {
      EXPECT_TRUE(audit.Clean()) << audit.output;
      EXPECT_GT(audit.entities, 100);
    }
  }
}
