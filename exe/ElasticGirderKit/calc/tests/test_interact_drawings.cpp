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

TEST(InteractSketch, SupportSymbolsByCode) {
  // Circles: two per hinged end; a fixed end draws a single line, a free one nothing.
  struct Case {
    int left, right, circles;
  } cases[] = {{2, 2, 4}, {1, 2, 2}, {0, 0, 0}, {0, 1, 0}};
  for (const Case& c : cases) {
    Canvas a, b;
    DrawInteractSupport(a, 0, 0, c.left, 10);
    DrawInteractSupport(b, 0, 0, c.right, 10);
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
  // The dead force's shaft and head alone in colour 4; the live load's many arrows in 2.
  int dead = 0, live = 0;
  for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext) dead += e->m_nColor == 4, live += e->m_nColor == 2;
  EXPECT_EQ(dead, 2);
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
