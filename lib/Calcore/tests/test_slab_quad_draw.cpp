// The slab panel's construction drawing: which top and bottom bars each edge
// arrangement draws, their numbers and texts, the dimensions of bar pieces,
// the section through the panel, and the written drawing's audit.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "calcore/SingleQuadPlate.h"
#include "codebook/gangjin.h"
#include "codebook/pen.h"
#include "drawkit3d/dxf_entity.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

// A 3600 x 4800 panel on 250 mm beams centred on the axes, 120 mm thick,
// with columns at all corners.
CSingleQuadPlate Panel(int left, int right, int up, int down) {
  CSingleQuadPlate p;
  p.SetAxisGrid(3600, 4800);
  p.SetEdgeConstrain(left, right, up, down);
  p.SetLeftBeam(125, 125);
  p.SetRightBeam(125, 125);
  p.SetUpBeam(125, 125);
  p.SetDownBeam(125, 125);
  p.SetThickness(120);
  p.SetFirstColumn(200, 200, 200, 200);
  p.SetSecondColumn(200, 200, 200, 200);
  p.SetThirdColumn(200, 200, 200, 200);
  p.SetFourthColumn(200, 200, 200, 200);
  p.SetCornerExist(true, true, true, true);
  p.FillSteelStringData("d8@170", "d8@180", "d10@200", "d10@200", "d10@150", "d10@150");
  p.m_bNumberSteel = true;
  p.m_nStartSteelNo = 5;
  return p;
}

std::string Bar(const char* text) {
  CGangJin g;
  g.m_nKind = 1;
  g.FromString(text);
  return g.ToString(1).GetString();
}

struct Drawn {
  std::map<std::string, int> texts;
  int groups = 0;
  int entities = 0;
  suite_test::DxfAudit audit;
};

Drawn Draw(CSingleQuadPlate& p, bool outline = true) {
  CPenSGT pen;
  pen.New_MemDxf();
  pen.SetCurBiLi(100);
  if (outline) p.DrawJT(&pen, 0, 0, 1, 1);
  p.DrawSGT(&pen, 0, 0);
  Drawn d;
  for (DxfText* t = pen.FindText(); t; t = pen.FindText(nullptr, t)) ++d.texts[t->m_strText.GetString()];
  d.groups = static_cast<int>(pen.GetGroups().size());
  d.entities = pen.GetEntityCount();
  suite_test::TempDir dir;
  const std::string path = dir.File("panel.dxf");
  EXPECT_EQ(pen.Write_MemDxf_To_File(path.c_str()), 1);
  d.audit = suite_test::AuditDxf(path);
  return d;
}

int Count(const Drawn& d, const std::string& text) {
  auto it = d.texts.find(text);
  return it == d.texts.end() ? 0 : it->second;
}

}  // namespace

TEST(QuadPlateDrawing, BarsByEdgeArrangement) {
  struct Case {
    const char* what;
    int left, right, up, down;
    int items;
    bool twoX, twoY, bottomX, bottomY;
    int sectionTitles;  // "1-1" of the section beside the plan
    int cutLabels;      // at least this many "1" of the cut line
  } cases[] = {
      {"four supported edges", 0, 1, 1, 0, 6, true, true, true, true, 1, 2},
      {"right and top free", 1, 2, 2, 0, 2, false, false, false, false, 1, 2},
      {"top and bottom free", 0, 0, 2, 2, 3, true, false, true, false, 1, 2},
      // its only section is the hatched one without bars
      {"left free", 2, 0, 0, 0, 4, false, true, false, true, 0, 0},
      {"three free", 1, 2, 2, 2, 1, false, false, false, false, 1, 2},
      {"four free", 2, 2, 2, 2, 0, false, false, false, false, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CSingleQuadPlate p = Panel(c.left, c.right, c.up, c.down);
    const Drawn d = Draw(p);
    EXPECT_EQ(static_cast<int>(p.m_SteelList.size()), c.items);
    EXPECT_EQ(p.m_bTwoSupportBarsX, c.twoX);
    EXPECT_EQ(p.m_bTwoSupportBarsY, c.twoY);
    EXPECT_EQ(p.m_bBottomBarX, c.bottomX);
    EXPECT_EQ(p.m_bBottomBarY, c.bottomY);
    EXPECT_EQ(d.groups, c.items);  // each bar with its text is one group
    EXPECT_EQ(Count(d, "1-1"), c.sectionTitles);
    EXPECT_GE(Count(d, "1"), c.cutLabels);  // the cut line's two labels
    if (!d.audit.skipped) {
      EXPECT_TRUE(d.audit.Clean()) << d.audit.output;
    }
  }
}

TEST(QuadPlateDrawing, FourSupportedEdgesNumberLikeBarsAlike) {
  CSingleQuadPlate p = Panel(0, 0, 0, 0);
  const Drawn d = Draw(p);
  ASSERT_EQ(p.m_SteelList.size(), 6u);
  // Left and right, top and bottom support bars are alike in text and length.
  EXPECT_EQ(p.m_nSteelKindNum, 4);
  const int want[6] = {1, 1, 2, 2, 3, 4};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(p.m_nSteelNo[i], want[i]) << i;
  EXPECT_EQ(p.m_nDrawIndex, 5);  // the y bottom bar does not advance it
  // Bar marks are written from the first number on: 5, 6, 7, 8.
  for (const char* mark : {"5", "6", "7", "8"}) EXPECT_GE(Count(d, mark), 1) << mark;
  EXPECT_EQ(Count(d, Bar("d10@150")), 2);
  EXPECT_EQ(Count(d, Bar("d10@200")), 2);
  EXPECT_EQ(Count(d, Bar("d8@170")), 1);
  EXPECT_EQ(Count(d, Bar("d8@180")), 1);
}

TEST(QuadPlateDrawing, SupportBarsOfUnlikeBeamsAreUnlikeKinds) {
  CSingleQuadPlate p = Panel(0, 0, 0, 0);
  p.SetRightBeam(200, 200);
  p.FillSteelStringData("d8@200", "d8@180", "d10@150", "d10@150", "d10@150", "d10@150");
  Draw(p);
  // Same text, but the right bar is 150 mm longer: its own number.
  EXPECT_NE(p.m_nSteelNo[0], p.m_nSteelNo[1]);
  EXPECT_EQ(p.m_nSteelNo[2], p.m_nSteelNo[3]);
}

TEST(QuadPlateDrawing, ThroughBarOverTheOnlySupportCarriesItsText) {
  CSingleQuadPlate p = Panel(2, 0, 2, 0);
  p.FillSteelStringData("d8@200", "d8@180", "d12@100", "d10@150", "d12@120", "d10@200");
  const Drawn numbered = Draw(p);
  EXPECT_EQ(p.m_SteelList[0].m_strText, "d10@150");
  EXPECT_EQ(p.m_SteelList[1].m_strText, "d10@200");
  EXPECT_EQ(Count(numbered, Bar("d10@150")), 1);
  EXPECT_EQ(Count(numbered, Bar("d12@100")), 0);
  p.m_bNumberSteel = false;
  const Drawn plain = Draw(p);
  EXPECT_EQ(Count(plain, Bar("d10@150")), 1);
  EXPECT_EQ(Count(plain, Bar("d10@200")), 1);
  EXPECT_EQ(Count(plain, "5"), 0);
}

TEST(QuadPlateDrawing, DimensionStylesAndAreas) {
  // Leader texts: the projection of every support bar; aligned dimensions: none.
  CSingleQuadPlate p = Panel(0, 0, 0, 0);
  p.m_nDimStyle = 0;
  p.m_nShowAs = 1;
  p.m_fAsTopLeft = 301.4f, p.m_fAsTopRight = 302, p.m_fAsTopUp = 303, p.m_fAsTopDown = 304;
  p.m_fAsBottomX = 205, p.m_fAsBottomY = 206;
  Drawn d = Draw(p, false);
  // Smallest clear span 3350 / 4 = 837.5, rounded up to 840.
  EXPECT_EQ(Count(d, "840"), 4);
  for (const char* as : {"301", "302", "303", "304", "205", "206"}) EXPECT_EQ(Count(d, as), 1) << as;

  p.m_nDimStyle = 1;
  p.m_nShowAs = 0;
  d = Draw(p, false);
  EXPECT_EQ(Count(d, "840"), 4);  // now measured by the aligned dimensions
  EXPECT_EQ(Count(d, "301"), 0);
}

TEST(QuadPlateDrawing, LegsAndEmptyTexts) {
  // A wide left beam leaves a leg below 100 mm: it is dimensioned as 100.
  CSingleQuadPlate p = Panel(0, 2, 2, 2);
  p.SetLeftBeam(250, 250);
  p.FillSteelStringData("", "", "", "", "", "");
  const Drawn d = Draw(p, false);
  EXPECT_GE(Count(d, "100"), 1);
  EXPECT_EQ(Count(d, "---"), 1);  // the one top bar without a text

  for (int style : {0, 1}) {
    CSingleQuadPlate q = Panel(0, 2, 2, 2);
    q.m_nDimStyle = style;
    q.m_fLegOffset = 100;  // leg 300 - (250 - 100) = 150
    const Drawn e = Draw(q, false);
    EXPECT_GE(Count(e, "150"), 1) << style;
  }
}

// A wide panel on four supports is cut along y; beside the plan that
// section is turned to lie like an x section with the middle of its top face
// at (AX / 2, -2500), and its title "1-1" 1000 below the 400 mm beam:
// at x = 2400, y = -3900. The same whether or not the plan drew the hatched
// section before it.
TEST(QuadPlateDrawing, SectionAlongYBesideThePlanHasOnePlace) {
  auto title = [](bool inPlan, float& x, float& y) {
    CSingleQuadPlate p = Panel(0, 0, 0, 0);
    p.SetAxisGrid(4800, 3600);
    p.m_bDrawSection = inPlan;
    p.m_bDrawSectionSteel = true;
    CPenSGT pen;
    pen.New_MemDxf();
    pen.SetCurBiLi(100);
    p.DrawSGT(&pen, 0, 0);
    EXPECT_NE(p.m_bSectionAlongY, 0);
    const DxfText* t = pen.FindText("1-1");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(pen.FindText("1-1", const_cast<DxfText*>(t)), nullptr);
    const CFRect box = t->GetBox();
    x = (box.left + box.right) / 2;
    y = std::min(box.top, box.bottom);
  };
  float xa = 0, ya = 0, xb = 0, yb = 0;
  title(true, xa, ya);
  title(false, xb, yb);
  EXPECT_NEAR(xa, 2400, 1);
  EXPECT_NEAR(ya, -3900, 1);
  EXPECT_NEAR(xb, xa, 0.01f);
  EXPECT_NEAR(yb, ya, 0.01f);
}

TEST(QuadPlateDrawing, OutlineOfBeamsColumnsAndFreeEdges) {
  CSingleQuadPlate p = Panel(0, 1, 2, 1);
  CPenSGT pen;
  pen.New_MemDxf();
  pen.SetCurBiLi(100);
  p.DrawJT(&pen, 0, 0, 1, 1);
  int lines = 0, texts = 0, other = 0;
  for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType == DXF_LINE) ++lines;
    else if (e->m_nType == DXF_TEXT) ++texts;
    else ++other;
  }
  // Four axes, two dimensions' texts (3600 and 4800), three supported edges
  // with two face lines each, the free top edge with its two short lines.
  EXPECT_GE(lines, 4 + 6 + 3);
  EXPECT_NE(pen.FindText("3600"), nullptr);
  EXPECT_NE(pen.FindText("4800"), nullptr);
  EXPECT_GT(other, 4);  // column hatches and outlines

  CSingleQuadPlate q = Panel(0, 1, 2, 1);
  CPenSGT bare;
  bare.New_MemDxf();
  bare.SetCurBiLi(100);
  q.DrawJT(&bare, 0, 0, 1, 0);
  int bareLines = 0;
  for (DxfEntity* e = bare.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE) ++bareLines;
  EXPECT_EQ(lines - bareLines, 6);  // without beams: their face lines are gone
}

// With one free edge the panel's bar section is the x section, drawn only when
// the left and right edges carry the panel; a panel free at its left or right
// edge gets the y section hatched without bars, so no bar section and no
// title "1-1" stands beside its plan.
TEST(QuadPlateDrawing, OneFreeEdgeSectionBesideThePlan) {
  struct Case {
    const char* name;
    int left, right, up, down;
    int titles;
  } cases[] = {
      {"top free", 0, 0, 2, 0, 1},
      {"bottom free", 0, 0, 0, 2, 1},
      {"left free", 2, 0, 0, 0, 0},
      {"right free", 0, 2, 0, 0, 0},
  };
  for (const Case& c : cases) {
    CSingleQuadPlate p = Panel(c.left, c.right, c.up, c.down);
    p.m_bDrawSection = false;
    p.m_bDrawSectionSteel = true;
    const Drawn d = Draw(p, false);
    EXPECT_EQ(Count(d, "1-1"), c.titles) << c.name;
  }
}

// A panel whose only free edge is its left or right one is cut along y, and
// that section is drawn hatched without bars even beside the plan: no cut
// line, no bars, no call-outs, no title, only the hatched outline.
TEST(QuadPlateDrawing, SingleFreeSideEdgeSectionHasNoBars) {
  for (int freeLeft : {1, 0}) {
    SCOPED_TRACE(freeLeft ? "left free" : "right free");
    auto drawn = [&](bool sectionBeside) {
      CSingleQuadPlate p = Panel(freeLeft ? 2 : 0, freeLeft ? 0 : 2, 0, 0);
      p.m_bDrawSection = false;
      p.m_bDrawSectionSteel = sectionBeside;
      CPenSGT pen;
      pen.New_MemDxf();
      pen.SetCurBiLi(100);
      p.DrawSGT(&pen, 0, 0);
      EXPECT_EQ(pen.FindText("1-1"), nullptr);
      EXPECT_EQ(pen.FindText("1"), nullptr);
      return pen.GetEntityCount();
    };
    CSingleQuadPlate p = Panel(freeLeft ? 2 : 0, freeLeft ? 0 : 2, 0, 0);
    CPenSGT hatch;
    hatch.New_MemDxf();
    hatch.SetCurBiLi(100);
    p.DrawSectionHatch(&hatch, 1, 0, 0);
    ASSERT_GT(hatch.GetEntityCount(), 0);
    EXPECT_EQ(drawn(true) - drawn(false), hatch.GetEntityCount());
  }
}

// A bar text lies along its bar; only the "---" of a bar without a text is
// squared to the vertical. A bar drawn downwards reads downwards.
TEST(QuadPlateDrawing, BarTextsFollowTheirBar) {
  struct Case {
    const char* what;
    float x1, y1, x2, y2;
    const char* text;
    float angle;
  } cases[] = {
      {"upwards", 100, 0, 100, 2000, "d10@150", 90},
      {"downwards", 100, 2000, 100, 0, "d10@150", -90},
      // The end of smaller x starts the bar: (100, 1000) down to (100.05, 0).
      {"a hair off the vertical", 100.05f, 0, 100, 1000, "d10@150", -89.9971f},
      {"no text a hair off the vertical", 100.05f, 0, 100, 1000, "", 90},
      {"horizontal", 0, 500, 3000, 500, "d10@150", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CSingleQuadPlate p;
    CPenSGT pen;
    pen.New_MemDxf();
    pen.SetCurBiLi(100);
    p.DrawAlignSteelText(&pen, c.x1, c.y1, c.x2, c.y2, -1, c.text);
    const std::string want = *c.text ? Bar(c.text) : "---";
    DxfText* t = pen.FindText();
    while (t && t->m_strText.GetString() != want) t = pen.FindText(nullptr, t);
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->m_fAngle, c.angle, 0.0005f);
  }
}

// The beams are drawn in half the pen's line width, which stays with the pen.
TEST(QuadPlateDrawing, BeamsHalveThePensLineWidth) {
  CSingleQuadPlate p = Panel(0, 0, 0, 0);
  CPenSGT pen;
  pen.New_MemDxf();
  pen.SetCurBiLi(100);
  pen.SetCurBiKuan(0.6f);
  p.DrawSupportBeam(&pen, 0, 0);
  EXPECT_FLOAT_EQ(pen.GetCurBiKuan(), 0.3f);
}
