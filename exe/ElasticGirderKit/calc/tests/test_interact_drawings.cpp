// The interaction item's drawings: what the calculation and load sketches
// show for the foundation models, supports, load groups and loads, the
// result diagrams' titles and labels, the section pictures, and the two
// drawing files a calculation writes, audited by ezdxf.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/beam_interact_calc.h"
#include "calc/beam_interact_draw.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "mfc/encoding.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

struct Canvas : CBase_SGT {
  Canvas() { NewInteractDrawing(*this); }
  // Entities drawn directly (inserted drawings count as one insert).
  int Count(int type, int colour = -1) const {
    int n = 0;
    for (const DxfEntity* e = m_pHead; e; e = e->m_pNext)
      if (e->m_nType == type && (colour < 0 || e->m_nColor == colour)) ++n;
    return n;
  }
  int Texts(const std::string& text) const {
    int n = 0;
    for (const DxfEntity* e = m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT && std::string(static_cast<const DxfText*>(e)->m_strText.GetString()) == text) ++n;
    return n;
  }
  const DxfText* Text(const std::string& text) const {
    for (const DxfEntity* e = m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT && std::string(static_cast<const DxfText*>(e)->m_strText.GetString()) == text)
        return static_cast<const DxfText*>(e);
    return nullptr;
  }
};

void AddLoad(CBeamSpanEx& s, int kind, float P1, float P2, float X1, float X2, int dead) {
  auto l = std::make_unique<CBeamLoad>();
  l->kind = kind, l->loadClass = dead, l->P1 = P1, l->P2 = P2, l->X1 = X1, l->X2 = X2;
  s.loads.push_back(std::move(l));
}

TEST(InteractSketch, TheFoundationTextFollowsTheModel) {
  struct Case {
    int model;
    const char* text;
  } cases[] = {{0, "K=1500.0"}, {1, "E0=20.0,u0=0.20"}, {3, "E0=20.0,u0=0.20"}};
  for (const Case& c : cases) {
    CBeamInteractItem item;
    item.model = c.model;
    Canvas canvas;
    ASSERT_EQ(item.DrawSketch(0, 0, canvas), 1);
    EXPECT_EQ(canvas.Texts(c.text), 1) << c.model;
    EXPECT_EQ(canvas.Texts("计算简图"), 1);
    EXPECT_EQ(canvas.Texts("Es=20.0 (MPa)"), 0);
  }
}

TEST(InteractSketch, LayersDownToTheBeamsLengthAreShown) {
  CBeamInteractItem item;
  item.model = 2;
  Canvas canvas;
  item.DrawSketch(0, 0, canvas);
  EXPECT_EQ(canvas.Texts("K=1500.0"), 0);
  // The foundation's text is there, empty, in its colour 9.
  ASSERT_EQ(canvas.Texts(""), 1);
  EXPECT_EQ(canvas.Text("")->m_nColor, 9);
  const DxfText* es = canvas.Text("Es=20.0 (MPa)");
  ASSERT_NE(es, nullptr);
  // 5 m below the ground at 1000 a metre, the label just above its line.
  EXPECT_NEAR(es->m_fY, -5000 + 0.2f * 10000 / 40, 1);
  // A second layer 4 m further down is shown; a third whose base lies
  // deeper than the 10 m beam is long is left out, with those under it.
  item.base.layerCount = 4;
  const float thick[4] = {5, 4, 3, 1}, moduli[4] = {20, 30, 40, 50};
  for (int k = 0; k < 4; ++k) item.base.layerThickness[k] = thick[k], item.base.layerEs[k] = moduli[k];
  Canvas deep;
  item.DrawSketch(0, 0, deep);
  EXPECT_EQ(deep.Texts("Es=30.0 (MPa)"), 1);
  EXPECT_EQ(deep.Texts("Es=40.0 (MPa)"), 0);
  EXPECT_EQ(deep.Texts("Es=50.0 (MPa)"), 0);
}

// The sizes both sketches and the diagrams draw with: T the beam's drawn
// length, h the longest span's, and the load unit h/32 each sketch sets.
TEST(InteractSketch, DrawingSizesFollowTheBeam) {
  struct Case {
    std::vector<float> spans;
    float scale, T, h;
  } cases[] = {{{10, 6}, 1000, 16000, 10000}, {{4}, 500, 2000, 2000},
               // A beam of no length keeps its right end on its left one;
               // only its unit is lifted, so that the arrows stay apart.
               {{0}, 1000, 0, 1}};
  for (const Case& c : cases) {
    CBeamInteractItem item;
    item.spans.resize(c.spans.size());
    for (size_t i = 0; i < c.spans.size(); ++i) item.spans[i].length = c.spans[i];
    item.base.drawScale = c.scale;
    item.sketchSelector = 1;
    Canvas canvas;
    item.DrawSketch(0, 0, canvas);
    const CBeamInteractBaseData& b = item.base;
    EXPECT_FLOAT_EQ(b.sketchTotalLength, c.T) << c.T;
    EXPECT_FLOAT_EQ(b.sketchLength, c.h) << c.T;
    EXPECT_FLOAT_EQ(b.bandHeight, c.h / 5) << c.T;
    EXPECT_FLOAT_EQ(b.textHeight, c.h / 40) << c.T;
    EXPECT_FLOAT_EQ(b.arrowHeadSize, c.h / 200) << c.T;
    EXPECT_FLOAT_EQ(b.loadArrowSpacing, c.h / 50) << c.T;
    EXPECT_FLOAT_EQ(b.supportSymbolSize, c.h / 100) << c.T;
    EXPECT_FLOAT_EQ(b.loadUnit, c.h / 32) << c.T;
    // The load sketch's title stands on the middle of the beam.
    const DxfText* title = canvas.Text("荷载简图");
    ASSERT_NE(title, nullptr);
    EXPECT_FLOAT_EQ(title->m_fX, c.T / 2 - 1.8f * c.h / 40) << c.T;
  }
}

TEST(InteractSketch, SupportSymbolsByCode) {
  // Circles: two per hinged end; a fixed end draws a single line, a free one nothing.
  struct Case {
    int left, right, circles;
  } cases[] = {{2, 2, 4}, {1, 2, 2}, {0, 0, 0}, {0, 1, 0}};
  CBeamInteractItem item;
  item.base.supportSymbolSize = 10;
  for (const Case& c : cases) {
    Canvas a, b;
    EXPECT_EQ(item.DrawSupport(0, 0, c.left, a), 1);
    EXPECT_EQ(item.DrawSupport(0, 0, c.right, b), 1);
    EXPECT_EQ(a.Count(DXF_CIRCLE) + b.Count(DXF_CIRCLE), c.circles);
    EXPECT_EQ(a.GetEntityCount(), c.left == 0 ? 0 : c.left == 1 ? 8 : 10) << c.left;
    EXPECT_EQ(a.Count(DXF_CIRCLE, 3), a.Count(DXF_CIRCLE));
  }
}

TEST(InteractSketch, LoadSketchColoursAndLabels) {
  CBeamInteractItem item;
  item.sketchSelector = 1;
  item.base.selfWeight = 0;
  item.base.fullDeadLoad = item.base.fullLiveLoad = 0;
  AddLoad(item.spans[0], 0, 100, 0, 5, 0, 1);  // dead force
  AddLoad(item.spans[0], 0, 0, 0, 2, 0, 0);    // a force of nothing: no arrow, no label
  AddLoad(item.spans[0], 5, 10, 30, 2, 3, 0);  // live partial load, labelled at both ends
  item.leftEdgeLoads.push_back(std::make_unique<CBeamLoad>());
  item.leftEdgeLoads[0]->kind = 0, item.leftEdgeLoads[0]->P1 = 50, item.leftEdgeLoads[0]->X1 = 2;
  item.currentLoadGroup = 0;
  Canvas canvas;
  item.DrawSketch(0, 0, canvas);
  EXPECT_EQ(canvas.Texts("荷载简图"), 1);
  EXPECT_EQ(canvas.Texts("100.00"), 1);
  EXPECT_EQ(canvas.Texts("0.00"), 0);
  EXPECT_EQ(canvas.Texts("10.00"), 1);
  EXPECT_EQ(canvas.Texts("30.00"), 1);
  EXPECT_EQ(canvas.Texts("50.00"), 1);
  // The dead force's shaft and the four strokes of its head alone in colour
  // 4, all line pieces; the live load's many arrows in 2.
  int dead = 0, live = 0;
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) dead += e->m_nColor == 4, live += e->m_nColor == 2;
  EXPECT_EQ(dead, 5);
  EXPECT_EQ(canvas.Count(DXF_LINE, 4), 5);
  EXPECT_GT(live, 10);
  // The left edge's ground is the current group's: colour 1.
  int highlighted = 0;
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext)
    if (e->m_nColor == 1) ++highlighted;
  EXPECT_GT(highlighted, 0);
  item.currentLoadGroup = 2;  // the span's loads: the beam line is highlighted instead
  Canvas other;
  item.DrawSketch(0, 0, other);
  EXPECT_EQ(other.Count(DXF_LINE, 1), 1);
}

// The self-weight's label is the unit weight times the area in m²: a 100 x
// 130 mm section at 25 kN/m³ carries 0.325 kN/m, shown 0.33; the product
// taken from the area in mm² first falls just under and read 0.32.
TEST(InteractSketch, SelfWeightIsTheUnitWeightTimesTheAreaInSquareMetres) {
  CBeamInteractItem item;
  item.sketchSelector = 1;
  item.base.fullDeadLoad = item.base.fullLiveLoad = 0;
  item.base.beamUnitWeight = 25;
  item.spans[0].section.m_fSize[1] = 100, item.spans[0].section.m_fSize[4] = 130;
  Canvas canvas;
  item.DrawSketch(0, 0, canvas);
  ASSERT_FLOAT_EQ(item.spans[0].section.m_fArea, 13000);
  EXPECT_EQ(canvas.Texts("0.33"), 1);
  EXPECT_EQ(canvas.Texts("0.32"), 0);
}

// The ground beyond the beam's ends is drawn as in the calculation sketch,
// in colour 9, but for the edge whose loads are being edited, in colour 1.
TEST(InteractSketch, LoadSketchGroundExtensionsByLoadGroup) {
  struct Case {
    int group, left, right;
  } cases[] = {{0, 1, 9}, {1, 9, 1}, {2, 9, 9}};
  for (const Case& c : cases) {
    CBeamInteractItem item;
    item.sketchSelector = 1;
    item.currentLoadGroup = c.group;
    Canvas canvas;
    item.DrawSketch(0, 0, canvas);
    int left = -1, right = -1;
    for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_POLYLINE) continue;
      CFRect r{1e30f, 1e30f, -1e30f, -1e30f};
      e->AddExtent(r);
      if (std::max(r.left, r.right) <= 0.5f) left = e->m_nColor;
      if (std::min(r.left, r.right) >= 10000 - 0.5f) right = e->m_nColor;
    }
    EXPECT_EQ(left, c.left) << c.group;
    EXPECT_EQ(right, c.right) << c.group;
  }
}

// Each full-length load the calculation applies is drawn with its label,
// the live one also when there is no dead one.
TEST(InteractSketch, FullLengthLoadsAreDrawnWheneverTheyAct) {
  struct Case {
    float dead, live;
    int deadLabels, liveLabels;
  } cases[] = {{20, 30, 1, 1}, {0, 30, 0, 1}, {20, 0, 1, 0}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    CBeamInteractItem item;
    item.sketchSelector = 1;
    item.base.selfWeight = 0;
    item.base.fullDeadLoad = c.dead, item.base.fullLiveLoad = c.live;
    Canvas canvas;
    item.DrawSketch(0, 0, canvas);
    EXPECT_EQ(canvas.Texts("20.00"), c.deadLabels) << c.dead << " " << c.live;
    EXPECT_EQ(canvas.Texts("30.00"), c.liveLabels) << c.dead << " " << c.live;
    EXPECT_EQ(canvas.Count(DXF_LINE, 2) > 0, c.live > 0) << c.dead << " " << c.live;
  }
}

// The calculation sketch shows every span's section, a section no more
// than a millimetre high at its own size.
TEST(InteractSketch, SpanSectionsAreShownWhateverTheirHeight) {
  for (float height : {1000.0f, 1.0f}) {
    CBeamInteractItem item;
    item.spans[0].section.m_fSize[4] = height;
    Canvas canvas;
    item.DrawSketch(0, 0, canvas);
    int outline = 0;
    for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) outline += std::string(e->m_strLayer.GetString()) == "6";
    EXPECT_GT(outline, 0) << height;
  }
}

TEST(SectionDrawing, OutlinesAndDimensionsOfEachShape) {
  // Outline entities (a closed polyline or circles) and dimensions by shape.
  struct Case {
    int type;
    int circles;
  } cases[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 1}, {6, 2}};
  for (const Case& c : cases) {
    CBeamSection s;
    s.m_nType = c.type;
    Canvas pen;
    ASSERT_EQ(s.DrawShape(pen), 1);
    EXPECT_EQ(pen.Count(DXF_CIRCLE), c.circles) << c.type;
    EXPECT_GT(pen.GetEntityCount(), c.circles) << c.type;
  }
  CBeamSection none;
  none.m_nType = 7;
  Canvas pen;
  none.DrawShape(pen);
  EXPECT_EQ(pen.GetEntityCount(), 0);
  // Drawn 5000 units high whatever its size, dimensioned in millimetres.
  CBeamSection rect;
  rect.m_fSize[4] = 500;
  Canvas canvas;
  rect.Draw(canvas);
  EXPECT_EQ(canvas.Texts("500"), 1);
  EXPECT_EQ(canvas.Texts("1000"), 1);
  const CFRect r = canvas.GetFRect();
  EXPECT_GT(std::fabs(r.bottom - r.top), 5000);
}

// The hollow of a box is dimensioned as a rectangle is: its width under its
// bottom edge, its height left of its left edge.
TEST(SectionDrawing, TheHollowOfABoxIsDimensionedUnderAndLeftOfIt) {
  CBeamSection box;
  box.m_nType = 4;
  box.m_fSize[10] = 600, box.m_fSize[11] = 400;  // 1000 x 1000 with a 600 x 400 hollow
  Canvas pen;
  box.DrawShape(pen, 5);  // the section picture's scale: 5000 units high
  const DxfText* width = pen.Text("600");
  const DxfText* height = pen.Text("400");
  ASSERT_NE(width, nullptr);
  ASSERT_NE(height, nullptr);
  // The hollow runs from (1000, 1500) to (4000, 3500).
  const CFRect w = width->GetBox(), h = height->GetBox();
  EXPECT_LT(std::max(w.top, w.bottom), 1500) << "b0 under the hollow";
  EXPECT_GT(std::min(w.left, w.right), 1000);
  EXPECT_LT(std::max(w.left, w.right), 4000);
  EXPECT_LE(std::max(h.left, h.right), 1000) << "h0 left of the hollow";
  EXPECT_GT(std::min(h.top, h.bottom), 1500);
  EXPECT_LT(std::max(h.top, h.bottom), 3500);
}

CBeamInteractItem ForceAtMidSpan(int reinforce) {
  CBeamInteractItem item;
  item.leftSupport = item.rightSupport = 0;
  item.base.reinforce = reinforce;
  AddLoad(item.spans[0], 0, 500, 0, 5, 0, 1);
  return item;
}

TEST(InteractDiagrams, TitlesInOrderAndTheReinforcementOnlyWhenDesigned) {
  for (int reinforce : {0, 1}) {
    CBeamInteractItem item = ForceAtMidSpan(reinforce);
    CBeamInteractResult r;
    ASSERT_EQ(r.Calculate(item), 1);
    Canvas canvas;
    r.DrawDiagrams(item, canvas);
    const char* titles[5] = {"位移图(mm)", "反力图(kN/m)", "弯矩图(kN.m)", "剪力图(kN)", "计算配筋图"};
    float above = 1e30f;
    for (int k = 0; k < 5; ++k) {
      const DxfText* t = canvas.Text(titles[k]);
      if (k == 4 && !reinforce) {
        EXPECT_EQ(t, nullptr);
        continue;
      }
      ASSERT_NE(t, nullptr) << titles[k];
      EXPECT_LT(t->m_fY, above) << titles[k];  // each below the one before
      above = t->m_fY;
    }
  }
}

TEST(InteractDiagrams, LabelsOfTheGreatestSettlementAndTheShearStep) {
  CBeamInteractItem item = ForceAtMidSpan(0);
  CBeamInteractResult r;
  ASSERT_EQ(r.Calculate(item), 1);
  // The shear steps by 1.2 x 500 at mid-span: both values are labelled.
  const CBeamPointResult* mid = nullptr;
  for (const auto& p : r.spans[0].points)
    if (std::fabs(p.x - 5) < 1e-4f) mid = &p;
  ASSERT_NE(mid, nullptr);
  ASSERT_NEAR(mid->shear[0] - mid->shear[1], 600, 1);
  char left[32], right[32], w[32];
  std::snprintf(left, sizeof left, "%.2f", mid->shear[0]);
  std::snprintf(right, sizeof right, "%.2f", mid->shear[1]);
  std::snprintf(w, sizeof w, "%.1f", mid->w);
  Canvas canvas;
  r.DrawDiagrams(item, canvas);
  EXPECT_GE(canvas.Texts(left), 1);
  EXPECT_GE(canvas.Texts(right), 1);
  EXPECT_GE(canvas.Texts(w), 1);
}

// Two forces near the ends of a beam pressed down everywhere: the reaction
// is least between them, and that node is labelled at its own place beside
// the greatest one and the two ends.
TEST(InteractDiagrams, TheLeastCompressionIsLabelledWhereItStands) {
  CBeamInteractItem item;
  item.leftSupport = item.rightSupport = 0;
  item.base.reinforce = 0;
  AddLoad(item.spans[0], 0, 500, 0, 1, 0, 1);
  AddLoad(item.spans[0], 0, 500, 0, 9, 0, 1);
  CBeamInteractResult r;
  ASSERT_EQ(r.Calculate(item), 1);
  // Compression positive: the model's reactions negated.
  std::vector<float> P;
  for (float p : r.nodeReaction) P.push_back(-p);
  const size_t n = std::min(r.nodeX.size(), P.size());
  ASSERT_GT(n, 4u);
  size_t least = 1;
  for (size_t i = 1; i + 2 < n; ++i)
    if (P[i] < P[least]) least = i;
  for (size_t i = 0; i < n; ++i) ASSERT_GT(P[i], 0.01f) << "the fixture is pressed down everywhere";
  ASSERT_LT(P[least], P[0] - 0.01f);
  ASSERT_LT(P[least], P[n - 1] - 0.01f);
  ASSERT_NEAR(r.nodeX[least], 5, 1.0);
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", P[least]);
  Canvas canvas;
  r.DrawDiagrams(item, canvas);
  bool atItsNode = false;
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) {
      const auto* t = static_cast<const DxfText*>(e);
      if (std::string(t->m_strText.GetString()) != text) continue;
      const float w = canvas.GetTextWidth(text, t->m_fHeight, 0.75f);
      if (std::fabs(t->m_fX + w / 2 - 1000 * r.nodeX[least]) < 1) atItsNode = true;
    }
  EXPECT_TRUE(atItsNode) << text << " at x " << r.nodeX[least];
}

// The first diagram stands where it was drawn: its beam axis on y 0.
TEST(InteractDiagrams, TheSettlementDiagramsAxisLiesOnTheOrigin) {
  CBeamInteractItem item = ForceAtMidSpan(0);
  CBeamInteractResult r;
  ASSERT_EQ(r.Calculate(item), 1);
  Canvas canvas;
  r.DrawDiagrams(item, canvas);
  const DxfLine* axis = nullptr;
  for (const DxfEntity* e = canvas.m_pHead; e && !axis; e = e->m_pNext)
    if (e->m_nType == DXF_LINE && e->m_nColor == 0) axis = static_cast<const DxfLine*>(e);
  ASSERT_NE(axis, nullptr);
  EXPECT_FLOAT_EQ(axis->m_fX1, 0);
  EXPECT_FLOAT_EQ(axis->m_fX2, 10000);
  EXPECT_FLOAT_EQ(axis->m_fY1, 0);
  EXPECT_FLOAT_EQ(axis->m_fY2, 0);
}

// The gap between two diagrams grows with the beam's length in drawing
// units: at twice the drawing scale every height doubles and the gap of
// 10 m x 1/40 of the span (250 units at 1000 a metre) quadruples.
TEST(InteractDiagrams, TheGapBetweenDiagramsFollowsTheDrawingScale) {
  float apart[2] = {0, 0};
  const float scales[2] = {1000, 2000};
  for (int k = 0; k < 2; ++k) {
    CBeamInteractItem item = ForceAtMidSpan(0);
    item.base.drawScale = scales[k];
    CBeamInteractResult r;
    ASSERT_EQ(r.Calculate(item), 1);
    Canvas canvas;
    r.DrawDiagrams(item, canvas);
    const DxfText* settlement = canvas.Text("位移图(mm)");
    const DxfText* reaction = canvas.Text("反力图(kN/m)");
    ASSERT_NE(settlement, nullptr);
    ASSERT_NE(reaction, nullptr);
    apart[k] = settlement->m_fY - reaction->m_fY;
  }
  EXPECT_NEAR(apart[1] - 2 * apart[0], 2 * 10 * 250, 1);
}

// The reinforcement diagram's title is placed under its numbers alone: the
// beam axis and its supports come after it, so a section without design
// puts the title at the same place whatever the supports.
TEST(InteractDiagrams, TheReinforcementTitleIsPlacedBeforeTheAxis) {
  float titleY[2] = {0, 0};
  for (int support : {0, 2}) {
    CBeamInteractItem item = ForceAtMidSpan(1);
    item.leftSupport = item.rightSupport = support;
    item.spans[0].section.m_nType = 5;  // a circle: no design shape
    CBeamInteractResult r;
    ASSERT_EQ(r.Calculate(item), 1);
    Canvas canvas;
    ASSERT_EQ(r.DrawReinforcementDiagram(item, canvas), 1);
    EXPECT_EQ(canvas.Count(DXF_CIRCLE), 0) << "the axis is not the diagram's";
    const DxfText* title = canvas.Text("计算配筋图");
    ASSERT_NE(title, nullptr);
    titleY[support / 2] = title->m_fY;
  }
  EXPECT_FLOAT_EQ(titleY[0], titleY[1]);
}

// Two hinged spans under a uniform load: the support's hogging moment is
// the beam's greatest. The moment diagram's reference value is that
// magnitude itself, which no hogging value equals: the support moment is
// labelled once, at the second span's first point, not again at the end
// of the first.
TEST(InteractDiagrams, TheMomentReferenceIsTheGreatestMagnitudeItself) {
  CBeamInteractItem item;
  item.base.reinforce = 0, item.base.selfWeight = 0, item.base.fullLiveLoad = 0;
  item.base.fullDeadLoad = 50;
  item.spans.push_back(item.spans[0]);
  item.spans[0].rightSupport = 2;
  CBeamInteractResult r;
  ASSERT_EQ(r.Calculate(item), 1);
  const CBeamPointResult& end = r.spans[0].points.back();
  float v = 0;
  for (const auto& s : r.spans) v = std::max({v, std::fabs(s.positiveMoment[1]), std::fabs(s.negativeMoment[1])});
  ASSERT_LT(end.moment[0], 0);
  // Read just inside either member at the support, the two sides' values
  // differ in the third decimal.
  ASSERT_NEAR(std::fabs(end.moment[0]), v, 1e-2f) << "the fixture's greatest moment is the support's";
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", end.moment[0]);
  Canvas canvas;
  r.DrawMomentDiagram(item, canvas);
  EXPECT_EQ(canvas.Texts(text), 1) << text;
}

// Where a couple (moment diagram) or a force (shear diagram) stands, its
// value is labelled even when the step there is under 10 %, and only the
// left one then; a supported span end is labelled in the shear diagram.
TEST(InteractDiagrams, LoadPointsAndSupportedEndsAreLabelled) {
  struct Case {
    const char* name;
    int kind;  // 0 moments, 1 shears
    int load;  // the small load's type at 3 m, -1 none
    int supported;
  } cases[] = {{"couple", 0, 1, 0}, {"force", 1, 0, 0}, {"support", 1, -1, 2}};
  for (const Case& c : cases) {
    CBeamInteractItem item = ForceAtMidSpan(0);
    if (c.load >= 0) AddLoad(item.spans[0], c.load, 10, 0, 3, 0, 1);
    item.spans.push_back(item.spans[0]);
    item.spans[1].loads.clear();
    item.spans[0].rightSupport = c.supported;
    CBeamInteractResult r;
    ASSERT_EQ(r.Calculate(item), 1);
    const CBeamPointResult* at = nullptr;
    for (const auto& p : r.spans[0].points)
      if (std::fabs(p.x - (c.load >= 0 ? 3 : 10)) < 1e-4f) at = &p;
    ASSERT_NE(at, nullptr) << c.name;
    const float* v = c.kind == 0 ? at->moment : at->shear;
    char left[32], right[32];
    std::snprintf(left, sizeof left, "%.2f", v[0]);
    std::snprintf(right, sizeof right, "%.2f", v[1]);
    Canvas canvas;
    if (c.kind == 0) r.DrawMomentDiagram(item, canvas);
    else r.DrawShearDiagram(item, canvas);
    bool atItsPoint = false;
    for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT && std::string(static_cast<const DxfText*>(e)->m_strText.GetString()) == left) {
        const auto* t = static_cast<const DxfText*>(e);
        const float w = canvas.GetTextWidth(left, t->m_fHeight, 0.75f);
        atItsPoint = atItsPoint || std::fabs(t->m_fX + w / 2 - 1000 * at->x) < 1;
      }
    EXPECT_TRUE(atItsPoint) << c.name << " " << left;
    if (c.load >= 0 && std::string(left) != right) {
      ASSERT_LT(std::fabs(v[0] - v[1]), 0.1f * std::max(std::fabs(v[0]), std::fabs(v[1]))) << c.name;
      EXPECT_EQ(canvas.Texts(right), 0) << c.name << " " << right;
    }
  }
}

// A moment or shear label stands above its value where the curve reaches
// it from below (or level), under it where the curve comes down to it; a
// right value is placed against the left one.
TEST(InteractDiagrams, ForceLabelsStandAboveOrBelowByTheirNeighbour) {
  CBeamInteractItem item = ForceAtMidSpan(0);
  AddLoad(item.spans[0], 0, -300, 0, 2, 0, 1);  // an upward force: the shear falls there
  CBeamInteractResult r;
  ASSERT_EQ(r.Calculate(item), 1);
  const auto& pts = r.spans[0].points;
  for (int kind : {0, 1}) {
    float v = 0;
    for (const auto& s : r.spans)
      v = std::max({v, std::fabs(kind == 0 ? s.positiveMoment[1] : s.shear[1]),
                    kind == 0 ? std::fabs(s.negativeMoment[1]) : 0.0f});
    const float d = 10000.0f / 20, scale = v >= 1 ? 1 / v : 1, sign = kind == 0 ? -1.0f : 1.0f;
    auto at = [&](float m) { return m * d * 2 * scale * sign; };
    Canvas canvas;
    if (kind == 0) r.DrawMomentDiagram(item, canvas);
    else r.DrawShearDiagram(item, canvas);
    int checked = 0, below = 0;
    for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_TEXT || e->m_nColor == 0) continue;
      const auto* t = static_cast<const DxfText*>(e);
      const std::string text = t->m_strText.GetString();
      const float cx = t->m_fX + canvas.GetTextWidth(text.c_str(), t->m_fHeight, 0.75f) / 2;
      for (size_t i = 0; i < pts.size(); ++i) {
        if (std::fabs(1000 * pts[i].x - cx) > 1) continue;
        const float* val = kind == 0 ? pts[i].moment : pts[i].shear;
        char left[32], right[32];
        std::snprintf(left, sizeof left, "%.2f", val[0]);
        std::snprintf(right, sizeof right, "%.2f", val[1]);
        const float yl = at(val[0]);
        float y = yl, neighbour = i == 0 ? 0 : at((kind == 0 ? pts[i - 1].moment : pts[i - 1].shear)[1]);
        if (text != left && text == right) y = at(val[1]), neighbour = yl;
        else if (text != left) continue;
        const bool above = t->m_fY > y;
        EXPECT_EQ(above, y >= neighbour) << kind << " " << text << " at " << pts[i].x;
        below += above ? 0 : 1;
        ++checked;
      }
    }
    EXPECT_GE(checked, 3) << kind;
    EXPECT_GT(below, 0) << kind;
  }
}

// The reaction diagram is drawn as line pieces, node by node from the
// axis at the left end; the first node's value stands 1.2 text heights
// under it.
TEST(InteractDiagrams, ReactionsAreLinePiecesWithTheirLabelsUnderTheNodes) {
  CBeamInteractItem item = ForceAtMidSpan(0);
  CBeamInteractResult r;
  ASSERT_EQ(r.Calculate(item), 1);
  const size_t n = std::min(r.nodeX.size(), r.nodeReaction.size());
  ASSERT_GT(n, 2u);
  Canvas canvas;
  canvas.SetCurColor(2);
  r.DrawReactionDiagram(item, canvas);
  EXPECT_EQ(canvas.Count(DXF_POLYLINE, 2), 0);
  EXPECT_EQ(canvas.Count(DXF_LINE, 2), static_cast<int>(2 * n - 1));
  const DxfLine* first = nullptr;
  for (const DxfEntity* e = canvas.m_pHead; e && !first; e = e->m_pNext)
    if (e->m_nType == DXF_LINE && e->m_nColor == 2) first = static_cast<const DxfLine*>(e);
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->m_fX1, 0);
  EXPECT_FLOAT_EQ(first->m_fY1, 0);
  char text[32];
  // The model holds compression negative; the label shows it as a pressure.
  std::snprintf(text, sizeof text, "%.2f", -r.nodeReaction[0]);
  const DxfText* label = canvas.Text(text);
  ASSERT_NE(label, nullptr) << text;
  EXPECT_NEAR((first->m_fY2 - label->m_fY) / label->m_fHeight, 1.2f, 1e-3f);
}

// Ordinates are the value times d, 2 and the scale, in that order.
TEST(InteractDiagrams, SettlementOrdinatesTakeTheProductsInOrder) {
  // The last, alone on the beam, settles less than a millimetre: drawn at the scale 1.
  for (float P : {500.0f, 333.3f, 1234.5f, 0.5f}) {
    CBeamInteractItem item = ForceAtMidSpan(0);
    if (P < 1) item.base.selfWeight = 0, item.base.fullDeadLoad = item.base.fullLiveLoad = 0;
    item.spans[0].loads[0]->P1 = P;
    CBeamInteractResult r;
    ASSERT_EQ(r.Calculate(item), 1);
    Canvas canvas;
    r.DrawSettlementDiagram(item, canvas);
    const DxfPolyline* curve = nullptr;
    for (const DxfEntity* e = canvas.m_pHead; e && !curve; e = e->m_pNext)
      if (e->m_nType == DXF_POLYLINE) curve = static_cast<const DxfPolyline*>(e);
    ASSERT_NE(curve, nullptr);
    float v = 0;
    for (const auto& p : r.spans[0].points) v = std::max(v, std::fabs(p.w));
    const float d = 10000.0f / 20, scale = v >= 1 ? 1 / v : 1;
    if (P < 1) {
      EXPECT_LT(v, 1);
    }
    EXPECT_EQ(CBeamInteractResult::ScaleFactor(v), scale) << P;
    ASSERT_EQ(curve->m_aVertex.size(), r.spans[0].points.size() + 2);
    for (size_t i = 0; i < r.spans[0].points.size(); ++i)
      EXPECT_EQ(curve->m_aVertex[i + 1].y, r.spans[0].points[i].w * d * 2 * scale) << P << " " << i;
  }
}

// A force the section cannot carry in shear: the reinforcement diagram
// marks only over-reinforced bar areas "###"; the stirrup area of a failed
// section keeps its number, in red.
TEST(InteractDiagrams, AFailedShearSectionKeepsItsStirrupArea) {
  CBeamInteractItem item = ForceAtMidSpan(1);
  item.spans[0].loads[0]->P1 = 20000;
  CBeamInteractResult r;
  ASSERT_EQ(r.Calculate(item), 1);
  const CBeamSpanResult& s = r.spans[0];
  ASSERT_EQ(s.designed, 1);
  int failed = -1, hashes = 0;
  for (int p = 0; p < 3; ++p) {
    if (s.sectionFail[p] && failed < 0) failed = p;
    hashes += (s.topShort[p] ? 1 : 0) + (s.bottomShort[p] ? 1 : 0);
  }
  ASSERT_GE(failed, 0) << "the fixture fails the shear check";
  char stirrups[32];
  std::snprintf(stirrups, sizeof stirrups, "%.1f", s.stirrupAs[failed]);
  Canvas canvas;
  r.DrawDiagrams(item, canvas);
  EXPECT_EQ(canvas.Texts("###"), hashes);
  bool red = false;
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT && std::string(static_cast<const DxfText*>(e)->m_strText.GetString()) == stirrups &&
        e->m_nColor == 1)
      red = true;
  EXPECT_TRUE(red) << stirrups;
}

TEST(InteractDrawings, ACalculationWritesBothDrawingsOnlyIntoAWorkFolder) {
  suite_test::TempDir dir("egk_idraw");
  const CString saved = G_strWorkPath;
  CBeamInteractItem item = ForceAtMidSpan(1);
  item.model = 2;
  item.spans[0].section.m_nType = 2;
  item.spans[0].section.CalcProperties();
  item.leftEdgeLoads.push_back(std::make_unique<CBeamLoad>());
  item.leftEdgeLoads[0]->kind = 1, item.leftEdgeLoads[0]->P1 = 20, item.leftEdgeLoads[0]->P2 = 40;
  item.leftEdgeLoads[0]->X1 = 1, item.leftEdgeLoads[0]->X2 = 3;
  item.SetFileName("ib");
  G_strWorkPath = "";
  CBeamInteractResult r;
  ASSERT_EQ(r.Calculate(item), 1);
  G_strWorkPath = dir.Folder().c_str();
  ASSERT_EQ(r.Calculate(item), 1);
  G_strWorkPath = saved;
  for (const char* name : {"ib_JT.DXF", "ib_JG.DXF"}) {
    const std::string path = dir.File(name);
    ASSERT_FALSE(suite_test::ReadFile(path).empty()) << name;
    const suite_test::DxfAudit a = suite_test::AuditDxf(path);
    if (a.skipped) continue;
    EXPECT_TRUE(a.Clean()) << name << "\n" << a.output;
    EXPECT_GT(a.entities, 4) << name;
  }
  EXPECT_NE(suite_test::ReadFile(dir.File("ib_JG.DXF")).find(enc::Utf8ToGbk("计算配筋图")), std::string::npos);
  EXPECT_NE(suite_test::ReadFile(dir.File("ib_JT.DXF")).find(enc::Utf8ToGbk("荷载简图")), std::string::npos);
}

}  // namespace
