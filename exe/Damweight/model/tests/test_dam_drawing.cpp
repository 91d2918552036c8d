// The water levels, additional loads and equipment drawn into a canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dam_data.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "suite/dxf_texts.h"

namespace {
CFRect Extent(const CBase_SGT& c) { return c.GetFRect(); }
}  // namespace

TEST(DamSketch, WaterLevelsOfTheFourConditions) {
  struct Case {
    float B, mark;
  } cases[] = {{84, 2}, {300, 6}, {800, 10}};
  for (const Case& c : cases) {
    CDamData d;
    d.CalcLayerGeometry();
    CBase_SGT canvas;
    canvas.New_MemDxf();
    const float xL = -18 - 0.3f * c.B, xR = 66 + 0.3f * c.B;
    d.DrawProfile(&canvas, xL, xR, 50, 120, c.B, 1000);
    // per condition and side: the level line, the mark's three edges, three strokes and the elevation
    EXPECT_EQ(canvas.GetEntityCount(), 4 * 2 * 8) << c.B;
    const CFRect r = Extent(canvas);
    EXPECT_NEAR(r.left, xL * 1000, 1) << c.B;
    EXPECT_GT(r.right, xR * 1000) << c.B;  // the elevation texts stand beside the marks
    // the lowest stroke hangs one mark size under the lowest level (70 m)
    EXPECT_NEAR(r.top, (70 - c.mark) * 1000, 1) << c.B;
  }
  CDamData d;
  d.DrawProfile(nullptr, 0, 1, 0, 1, 1, 1);  // no canvas, nothing happens
}

TEST(DamSketch, LoadsAndEquipmentArrows) {
  CBase_SGT canvas;
  canvas.New_MemDxf();
  CDamExtraLoad p;
  p.m_fAngle = 0;
  p.m_fX1 = 2;
  p.m_fY1 = -5;
  p.Draw(&canvas, 3, 1000, 0, 120);
  EXPECT_EQ(canvas.GetEntityCount(), 3);
  CFRect r = Extent(canvas);
  EXPECT_NEAR(r.left, 2000, 1);
  EXPECT_NEAR(r.right, 5000, 1);  // the shaft runs 3 m in the load's direction
  canvas.New_MemDxf();
  CDamExtraLoad q;
  q.m_nKind = 1;
  q.m_fX1 = 0;
  q.m_fY1 = 0;
  q.m_fX2 = 4;
  q.m_fY2 = 0;  // q1 = q2 = 0: arrows of no length
  q.Draw(&canvas, 2, 1000, 0, 0);
  EXPECT_EQ(canvas.GetEntityCount(), 2 + 5 * 3);
  canvas.New_MemDxf();
  CDamEquipment e;
  e.m_fX = 1;
  e.m_fY = 0;
  e.Draw(&canvas, 2, 1000, 0, 0);
  EXPECT_EQ(canvas.GetEntityCount(), 3);
  r = Extent(canvas);
  EXPECT_NEAR(r.top, -2000, 1);
  EXPECT_NEAR(r.bottom, 0, 1);
}

// A negative intensity turns the arrows round: each head still closes on its
// shaft at the top line instead of opening away from it.
TEST(DamSketch, NegativeDistributedLoadKeepsItsHeadsOnTheShafts) {
  CBase_SGT canvas;
  canvas.New_MemDxf();
  CDamExtraLoad q;
  q.m_nKind = 1;
  q.m_fAngle = 90;  // straight down
  q.m_fQ1 = q.m_fQ2 = -10;
  q.m_fX2 = 4;
  q.Draw(&canvas, 2, 1000, 0, 0);
  EXPECT_EQ(canvas.GetEntityCount(), 2 + 5 * 3);
  const CFRect r = Extent(canvas);
  EXPECT_NEAR(r.bottom, 2000, 1);  // nothing reaches past the top line 2 m above the base
  EXPECT_NEAR(r.top, 0, 1);
}

namespace {
CDamData Wedge(float width) {
  CDamData d;
  d.m_fCrestElev = 50;
  d.m_fDamHeight = 50;
  d.m_fCrestWidth = 0;
  d.m_arrLayers = {CDamLayer(50, 0, -width / 50)};
  d.m_bSilt = 0;
  d.m_bFill[0] = d.m_bFill[1] = 0;
  d.m_bDrainPipe = d.m_bCurtainDrain = d.m_bPumpedDrain = 0;
  for (auto& l : d.m_fWaterLevel) l[0] = 40, l[1] = 0;
  return d;
}
}  // namespace

TEST(DamSketch, MarkSizeFollowsTheBaseWidthWithinItsBounds) {
  struct Case {
    float width, d;
  } cases[] = {{50, 2}, {300, 6}, {600, 10}};
  for (const Case& c : cases) {
    CDamData d = Wedge(c.width);
    CBase_SGT canvas;
    canvas.New_MemDxf();
    d.DrawSketch(&canvas);
    DxfText* height = canvas.FindText("50.000");  // the dam height's dimension
    ASSERT_NE(height, nullptr);
    EXPECT_FLOAT_EQ(height->m_fHeight, c.d * 1000) << c.width;
    // the crest's elevation mark stands at the left edge, 0.3 base widths out
    DxfText* crest = canvas.FindText("50.00");
    ASSERT_NE(crest, nullptr);
    EXPECT_NEAR(crest->m_fX, (-0.3f * c.width + 0.02f * c.width + 1.5f * c.d) * 1000, 1) << c.width;
    EXPECT_NEAR(crest->m_fHeight, 2 * c.d * 1000, 1);
  }
}

TEST(DamSketch, LegendEntriesFollowSiltAndFill) {
  struct Case {
    const char* name;
    int silt, upFill, downFill;
    int soilColumn;  // -1 none
  } cases[] = {{"bare", 0, 0, 0, -1}, {"downstream fill only", 0, 0, 1, 0}, {"silt and fill", 1, 1, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDamData d;
    d.m_bSilt = c.silt;
    d.m_bFill[0] = c.upFill;
    d.m_bFill[1] = c.downFill;
    CBase_SGT canvas;
    canvas.New_MemDxf();
    d.DrawSketch(&canvas);
    for (const char* level : {"图例", "正常蓄水位", "设计洪水位", "校核洪水位", "冬季库水位"})
      EXPECT_NE(canvas.FindText(level), nullptr) << level;
    EXPECT_EQ(canvas.FindText("淤沙") != nullptr, c.silt == 1);
    DxfText* soil = canvas.FindText("土");
    ASSERT_EQ(soil != nullptr, c.soilColumn >= 0);
    if (soil) {
      // legend frame at 0.3 Bw + crest width; columns H/0.95/2 wide
      const float Bw = 84, left = 0.3f * Bw + 5, f = 70 / 0.95f / 2;
      EXPECT_NEAR(soil->m_fX, (left + static_cast<float>(c.soilColumn) * f + 0.4f * f) * 1000, 1);
    }
  }
}

// The legend's labels stay inside its frame and off one another, with and
// without the silt and soil entries, and are written in the Chinese style.
TEST(DamSketch, LegendLabelsStayInsideTheirFrame) {
  for (int extra = 0; extra < 2; ++extra) {
    SCOPED_TRACE(extra);
    CDamData d;
    d.m_bSilt = extra;
    d.m_bFill[0] = extra;
    CBase_SGT canvas;
    canvas.New_MemDxf();
    canvas.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    d.DrawSketch(&canvas);
    const DxfText* title = canvas.FindText("图例");
    ASSERT_NE(title, nullptr);
    // The frame: the closed five-point line round the title.
    CFRect frame;
    bool found = false;
    for (const DxfEntity* e = canvas.m_pHead; e && !found; e = e->m_pNext) {
      if (e->m_nType != DXF_POLYLINE) continue;
      const auto* p = static_cast<const DxfPolyline*>(e);
      if (p->m_aVertex.size() != 5) continue;
      frame = CFRect(p->m_aVertex[0].x, p->m_aVertex[0].y, p->m_aVertex[0].x, p->m_aVertex[0].y);
      for (const DxfVertex& v : p->m_aVertex) frame.AddPoint(v.x, v.y);
      found = frame.Contains(title->m_fX, title->m_fY);
    }
    ASSERT_TRUE(found);
    std::vector<DxfText> legend;
    for (const char* label : {"图例", "正常蓄水位", "设计洪水位", "校核洪水位", "冬季库水位", "淤沙", "土"}) {
      const DxfText* t = canvas.FindText(label);
      if (!t) continue;
      legend.push_back(*t);
      const CFRect box = t->GetBox();
      EXPECT_TRUE(box.left >= frame.left && box.right <= frame.right && box.top >= frame.top && box.bottom <= frame.bottom)
          << label << " ends at " << box.right << ", the frame at " << frame.right;
      EXPECT_EQ(t->m_strStyle, "HZ") << label;
    }
    EXPECT_TRUE(suite_test::OverlappingTexts(legend).empty()) << suite_test::OverlappingTexts(legend).front();
  }
}

// A legend label keeps off every sample line, its own and the next column's,
// for a short and a tall dam (the columns follow the dam's height).
TEST(DamSketch, LegendLabelsKeepOffTheSampleLines) {
  for (float height : {20.0f, 70.0f, 150.0f}) {
    SCOPED_TRACE(height);
    CDamData d;
    d.m_bSilt = 1;
    d.m_bFill[0] = 1;
    d.m_fDamHeight = height;
    d.m_fCrestElev = 50 + height;
    float left = height;
    for (CDamLayer& l : d.m_arrLayers) left -= l.m_fThick;
    d.m_arrLayers.back().m_fThick += left;
    CBase_SGT canvas;
    canvas.New_MemDxf();
    canvas.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    d.DrawSketch(&canvas);
    const DxfText* title = canvas.FindText("图例");
    ASSERT_NE(title, nullptr);
    std::vector<CFRect> labels;
    for (const char* label : {"正常蓄水位", "设计洪水位", "校核洪水位", "冬季库水位", "淤沙", "土"}) {
      const DxfText* t = canvas.FindText(label);
      ASSERT_NE(t, nullptr) << label;
      labels.push_back(t->GetBox());
    }
    // The frame: the closed five-point line round the title.
    CFRect frame;
    for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_POLYLINE) continue;
      const auto* p = static_cast<const DxfPolyline*>(e);
      if (p->m_aVertex.size() != 5) continue;
      CFRect r(p->m_aVertex[0].x, p->m_aVertex[0].y, p->m_aVertex[0].x, p->m_aVertex[0].y);
      for (const DxfVertex& v : p->m_aVertex) r.AddPoint(v.x, v.y);
      if (r.Contains(title->m_fX, title->m_fY)) frame = r;
    }
    ASSERT_FALSE(frame.IsEmpty());
    // The sample lines: level lines inside the frame at a label's mid-height.
    int samples = 0;
    for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_LINE) continue;
      const auto* l = static_cast<const DxfLine*>(e);
      if (l->m_fY1 != l->m_fY2 || !frame.Contains(l->m_fX1, l->m_fY1) || !frame.Contains(l->m_fX2, l->m_fY2)) continue;
      bool beside = false;
      for (const CFRect& b : labels) beside = beside || (l->m_fY1 > b.top && l->m_fY1 < b.bottom);
      if (!beside) continue;
      ++samples;
      for (const CFRect& b : labels) {
        const bool crosses = l->m_fY1 > b.top && l->m_fY1 < b.bottom && std::max(l->m_fX1, l->m_fX2) > b.left &&
                             std::min(l->m_fX1, l->m_fX2) < b.right;
        EXPECT_FALSE(crosses) << "a sample line at y " << l->m_fY1 << " runs through a label from x " << b.left;
      }
    }
    EXPECT_GE(samples, 6);
  }
}

namespace {
std::vector<DxfLine> LinePieces(const CBase_SGT& canvas) {
  std::vector<DxfLine> out;
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE) out.push_back(*static_cast<const DxfLine*>(e));
  return out;
}
}  // namespace

// The water mark is drawn piece by piece from its apex, the strokes from the left end
// under the apex's offset; on the downstream side (side 0) the offset runs left, so the
// pieces there start on their right.
TEST(DamSketch, LevelMarkPiecesOnEitherSide) {
  const float x = 100, y = 200, e = 6;
  for (int side : {1, 0}) {
    SCOPED_TRACE(side);
    CBase_SGT canvas;
    canvas.New_MemDxf();
    CDamData::DrawLevelMark(&canvas, x, y, e, 75.5f, side);
    const float g = static_cast<float>(std::tan(30.0 * 3.141592653589793 / 180.0)) * (2 * side - 1) * e;
    const float ax = x + g;
    const float want[6][4] = {{x + g, y, x, y + e},
                              {x, y + e, x + 2 * g, y + e},
                              {x + 2 * g, y + e, x + g, y},
                              {ax - g, y - e / 3, ax + g, y - e / 3},
                              {ax - 2 * g / 3, y - 2 * e / 3, ax + 2 * g / 3, y - 2 * e / 3},
                              {ax - g / 3, y - e, ax + g / 3, y - e}};
    const std::vector<DxfLine> lines = LinePieces(canvas);
    ASSERT_EQ(lines.size(), 6u);
    for (int i = 0; i < 6; ++i) {
      EXPECT_NEAR(lines[i].m_fX1, want[i][0], 1e-3) << i;
      EXPECT_NEAR(lines[i].m_fY1, want[i][1], 1e-3) << i;
      EXPECT_NEAR(lines[i].m_fX2, want[i][2], 1e-3) << i;
      EXPECT_NEAR(lines[i].m_fY2, want[i][3], 1e-3) << i;
    }
    const DxfText* t = canvas.FindText("75.50");
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->m_fX, x + 1.5f * e, 1e-3);
    EXPECT_NEAR(t->m_fHeight, 2 * e, 1e-3);
  }
}

// Ticks stand while k spacings do not exceed the line: 3 × 0.3 is a shade over 0.9 in
// single precision, so a 0.9 m line at 0.3 m has no tick at its far end, while 7 × 0.1
// rounds to 0.7 exactly and that line keeps its last one.
TEST(DamSketch, HatchTicksStopAtTheLinesLength) {
  struct Case {
    float length, spacing;
    size_t ticks;
  } cases[] = {{0.9f, 0.3f, 3}, {2.1f, 0.3f, 7}, {0.7f, 0.1f, 8}, {1.0f, 0.3f, 4}, {1.0f, 0.0f, 0}, {0.0f, 0.1f, 0}};
  for (const Case& c : cases) {
    CBase_SGT canvas;
    canvas.New_MemDxf();
    CDamData::DrawHatch(&canvas, 0, 0, c.length, 0, 1000, c.spacing, 0.05f);
    EXPECT_EQ(LinePieces(canvas).size(), c.ticks) << c.length << " " << c.spacing;
  }
}

// The legend's frame and columns follow the dam's height alone, whatever the labels'
// font measures: a canvas left in its plain style keeps the same frame.
TEST(DamSketch, LegendFrameFollowsTheDamHeight) {
  for (bool chineseStyle : {true, false}) {
    SCOPED_TRACE(chineseStyle);
    CDamData d;
    d.m_bSilt = 1;
    d.m_bFill[1] = 1;
    CBase_SGT canvas;
    canvas.New_MemDxf();
    if (chineseStyle) canvas.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    d.DrawSketch(&canvas);
    const DxfText* title = canvas.FindText("图例");
    ASSERT_NE(title, nullptr);
    CFRect frame;
    for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_POLYLINE) continue;
      const auto* p = static_cast<const DxfPolyline*>(e);
      if (p->m_aVertex.size() != 5) continue;
      CFRect r(p->m_aVertex[0].x, p->m_aVertex[0].y, p->m_aVertex[0].x, p->m_aVertex[0].y);
      for (const DxfVertex& v : p->m_aVertex) r.AddPoint(v.x, v.y);
      if (r.Contains(title->m_fX, title->m_fY)) frame = r;
    }
    ASSERT_FALSE(frame.IsEmpty());
    const float H = d.m_fDamHeight, width = H / 0.95f * 1000;
    EXPECT_NEAR(frame.right - frame.left, width, 1);
    EXPECT_NEAR(std::fabs(frame.bottom - frame.top), H / 2 * 1000, 1);
    EXPECT_NEAR(title->m_fX, frame.left + 0.35f * width, 1);
    // the second column's label starts at 0.4 of a column into it
    const DxfText* flood = canvas.FindText("设计洪水位");
    ASSERT_NE(flood, nullptr);
    EXPECT_NEAR(flood->m_fX, frame.left + width / 2 + 0.4f * width / 2, 1);
  }
}
