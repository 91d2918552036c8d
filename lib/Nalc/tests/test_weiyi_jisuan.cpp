// The displacement model driver: the soil polygons of every zone, its checks, the
// drawings of the model and the two-step run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "nalc/weiyi_jisuan.h"

using namespace nalc;

namespace {

// A vertical 10 m face in layers of the given thicknesses; the model 2 H deep and
// 1.2 H to each side; no nails, anchors or surcharges.
CTDQData Wall(std::vector<float> layers, float H = 10) {
  CTDQData w;
  w.m_fDigDepth = H;
  w.m_nPoXianNum = 1;
  w.m_PoXian[0].m_fDx = 0, w.m_PoXian[0].m_fDy = H;
  w.m_nLoadNum = 0, w.m_nNailerNum = 0, w.m_nMaoGanNum = 0;
  w.m_fDepthRatio = 2;
  CTuCengData& p = w.m_TuCengData;
  p.m_nNum = static_cast<int>(layers.size());
  for (size_t i = 0; i < layers.size(); ++i) {
    p.m_TuCeng[i] = p.m_TuCeng[0];
    p.m_TuCeng[i].m_fHd = layers[i];
  }
  w.UpdateInvariants();
  w.Calculate_PoDianZuoBiao();
  return w;
}

struct Vtx {
  double x, y;
  bool mark;
};
using Poly = std::vector<Vtx>;

std::vector<Poly> Polygons(const std::vector<CJsNode>& pts, const std::vector<int>& counts) {
  std::vector<Poly> out;
  size_t k = 0;
  for (int c : counts) {
    Poly p;
    for (int i = 0; i < c; ++i, ++k) p.push_back({pts[k].x, pts[k].y, pts[k].type[CNodeType::kFixX] != 0});
    out.push_back(p);
  }
  EXPECT_EQ(k, pts.size()) << "the counts cover every vertex";
  return out;
}

double Area(const Poly& p) {
  double a = 0;
  for (size_t k = 0; k < p.size(); ++k) {
    const Vtx &u = p[k], &v = p[(k + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a / 2;
}

bool Has(const Poly& p, double x, double y) {
  for (const Vtx& v : p)
    if (std::fabs(v.x - x) < 1e-4 && std::fabs(v.y - y) < 1e-4) return true;
  return false;
}

int Count(const std::vector<Poly>& ps, double x, double y) {
  int n = 0;
  for (const Poly& p : ps)
    for (const Vtx& v : p) n += std::fabs(v.x - x) < 1e-4 && std::fabs(v.y - y) < 1e-4;
  return n;
}

double MinY(const Poly& p) {
  double y = 1e30;
  for (const Vtx& v : p) y = std::min(y, v.y);
  return y;
}
double MaxY(const Poly& p) {
  double y = -1e30;
  for (const Vtx& v : p) y = std::max(y, v.y);
  return y;
}

struct Driver {
  CTDQData w;
  CWeiYiJiSuan d;
  explicit Driver(const CTDQData& data, bool beforeDig = true) : w(data) {
    d.m_pData = &w;
    d.m_pFem->m_pData = &w;
    d.m_pFem->m_bBeforeDig = beforeDig ? 1 : 0;
  }
  std::vector<Poly> Main() const { return Polygons(d.m_pFem->m_arrPolyPoint, d.m_pFem->m_arrPolyCount); }
  std::vector<Poly> Pit() const { return Polygons(d.m_pFem->m_arrPolyPointJK, d.m_pFem->m_arrPolyCountJK); }
};

}  // namespace

// Two layers of 4 m and 20 m, a 10 m pit, the model 20 m deep: two polygons behind the
// wall, one in front of it, and before the excavation two in the pit.
TEST(DisplacementPolygons, ATwoLayerWallGivesThreeMainAndTwoPitPolygons) {
  Driver r(Wall({4, 20}));
  EXPECT_EQ(r.d.FormPoly(), 3);
  const std::vector<Poly> main = r.Main(), pit = r.Pit();
  ASSERT_EQ(main.size(), 3u);
  EXPECT_EQ(r.d.m_pFem->m_arrPolyLayer, (std::vector<int>{0, 1, 1}));
  EXPECT_DOUBLE_EQ(main[0][0].x, 0);
  EXPECT_DOUBLE_EQ(main[0][0].y, 10) << "the first polygon starts at the crest";
  EXPECT_DOUBLE_EQ(MinY(main[0]), 6);
  EXPECT_TRUE(Has(main[1], 0, 0)) << "the toe";
  EXPECT_DOUBLE_EQ(MinY(main[1]), -10) << "down to the model's bottom";
  EXPECT_TRUE(Has(main[2], -12, 0));
  EXPECT_TRUE(Has(main[2], -12, -10));
  EXPECT_TRUE(Has(main[2], 0, -10));
  EXPECT_DOUBLE_EQ(MaxY(main[2]), 0);
  ASSERT_EQ(pit.size(), 2u);
  EXPECT_DOUBLE_EQ(MaxY(pit[0]) - MinY(pit[0]), 4);
  EXPECT_DOUBLE_EQ(MinY(pit[1]), 0) << "the pit soil between 4 m and 10 m deep";
  EXPECT_DOUBLE_EQ(MaxY(pit[1]), 6);
  for (const auto* set : {&main, &pit})
    for (const Poly& p : *set) EXPECT_GT(Area(p), 1e-6) << "every polygon counterclockwise";
  // The held boundary: the model's sides and bottom, not the face or the toe.
  for (const Poly& p : main)
    for (const Vtx& v : p) {
      const bool side = std::fabs(v.x + 12) < 1e-6 || std::fabs(v.x - 12) < 1e-6 || std::fabs(v.y + 10) < 1e-6;
      EXPECT_EQ(v.mark, side) << v.x << "," << v.y;
    }
  // After the excavation only the main set is built.
  Driver after(Wall({4, 20}), false);
  EXPECT_EQ(after.d.FormPoly(), 3);
  EXPECT_TRUE(after.d.m_pFem->m_arrPolyCountJK.empty());
}

// A layer boundary exactly at the pit bottom or the block's bottom, or a pile tip on a
// boundary, must not leave a polygon without height nor a vertex of its own.
TEST(DisplacementPolygons, BoundariesOnThePitOrBlockBottomGiveNoFlatPolygon) {
  struct Case {
    const char* what;
    std::vector<float> layers;
    bool improved;
    int mainPolygons;
  };
  const Case cases[] = {
      {"a boundary at the pit bottom", {10, 20}, false, 3},
      {"a boundary at the block's bottom", {4, 8, 20}, true, 7},
      {"both", {10, 2, 20}, true, 7},
  };
  for (const Case& c : cases) {
    CTDQData w = Wall(c.layers);
    w.m_bJiaGu = c.improved;
    w.m_fJiaGuWidth = 3, w.m_JiaGuTu.m_fHd = 2;
    Driver r(w);
    EXPECT_EQ(r.d.FormPoly(), c.mainPolygons) << c.what;
    for (const auto& set : {r.Main(), r.Pit()})
      for (const Poly& p : set) {
        EXPECT_GT(MaxY(p) - MinY(p), 0.5) << c.what;
        EXPECT_GT(Area(p), 1e-6) << c.what;
      }
  }
}

TEST(DisplacementPolygons, APileTipOnABoundaryOrBelowTheModelAddsNoVertex) {
  // Over a pile row the wall stands on the piles' top 8 m down a 10 m pit; the ground
  // is 8 m above the toe, the pit bottom at -2, the model's bottom at -12.
  struct Case {
    const char* what;
    std::vector<float> layers;
    float pileBottom;
    int tipVertices;  // how often (0, -L) is a vertex
  };
  const Case cases[] = {
      {"tip inside the second layer", {12, 20}, 15, 2},
      {"tip on the layer boundary", {12, 20}, 12.0005f, 0},
      {"tip below the model", {12, 20}, 25, 0},
      // The layer that begins on the pile between the toe and the pit bottom still
      // meets the pit soil and the ground in front at the pit bottom.
      {"a layer boundary on the exposed pile", {9, 20}, 15, 2},
  };
  for (const Case& c : cases) {
    CTDQData w = Wall(c.layers);
    w.m_bWithPile = 1, w.m_fPileTopDepth = 8, w.m_fPileBottomDepth = c.pileBottom;
    w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDy = 8;
    w.Calculate_PoDianZuoBiao();
    Driver r(w);
    r.d.FormPoly();
    const std::vector<Poly> main = r.Main();
    const float L = c.pileBottom - 8;
    EXPECT_EQ(Count(main, 0, -L), c.tipVertices) << c.what << ": behind and in front of the pile";
    EXPECT_EQ(Count(main, 0, -2), 2) << c.what << ": the pit bottom on the pile line, shared";
    EXPECT_EQ(Count(r.Pit(), 0, -2), 1) << c.what;
    for (const Poly& p : main) EXPECT_GT(Area(p), 1e-6) << c.what;
  }
}

// The block's bottom and a pile tip above it in one layer: the outline goes down the
// pile line through both in turn, and the ground under the block does not reach up to
// a tip that lies beside the block.
TEST(DisplacementPolygons, TheBlockBottomAndAPileTipInOneLayerRunDownThePileInOrder) {
  CTDQData w = Wall({4, 30});
  w.m_bWithPile = 1, w.m_fPileTopDepth = 8, w.m_fPileBottomDepth = 11;  // tip at y = -3
  w.m_PoXian[0].m_fDy = 8;
  w.m_bJiaGu = 1, w.m_fJiaGuWidth = 3, w.m_JiaGuTu.m_fHd = 3;  // block from -2 down to -5
  w.Calculate_PoDianZuoBiao();
  Driver r(w);
  r.d.FormPoly();
  const std::vector<Poly> main = r.Main();
  EXPECT_EQ(Count(main, 0, -3), 2) << "behind the pile and in the block, not under it";
  const Poly& behind = main[1];
  int tip = -1, block = -1;
  for (size_t k = 0; k < behind.size(); ++k) {
    if (Has(Poly{behind[k]}, 0, -3)) tip = static_cast<int>(k);
    if (Has(Poly{behind[k]}, 0, -5)) block = static_cast<int>(k);
  }
  ASSERT_GE(tip, 0);
  ASSERT_GE(block, 0);
  EXPECT_LT(tip, block) << "down the pile line: the tip first, then the block's bottom";
  for (const Poly& p : main) EXPECT_GT(Area(p), 1e-6);
}

TEST(DisplacementPolygons, TheImprovedBlockIsItsOwnZoneSharingItsCorners) {
  CTDQData w = Wall({4, 20});
  w.m_bJiaGu = 1, w.m_fJiaGuWidth = 3, w.m_JiaGuTu.m_fHd = 2;
  Driver r(w);
  EXPECT_EQ(r.d.FormPoly(), 5) << "two behind, one in front, the block, one under it";
  const std::vector<Poly> main = r.Main();
  EXPECT_EQ(r.d.m_pFem->m_arrPolyLayer, (std::vector<int>{0, 1, 1, -1, 1}));
  EXPECT_TRUE(Has(main[1], 0, -2)) << "the block's bottom on the face line";
  EXPECT_TRUE(Has(main[2], -3, -2)) << "and on the front ground's side";
  EXPECT_TRUE(Has(main[3], -3, 0) && Has(main[3], 0, -2));
  EXPECT_TRUE(Has(r.Pit()[1], -3, 0)) << "the pit soil shares the block's top corner";
}

TEST(DisplacementLayers, TheLastLayerReachesTheModelBottom) {
  Driver r(Wall({4, 6}));  // 10 m of layers, the model 20 m deep
  EXPECT_FLOAT_EQ(r.d.TC_Thick(r.w, 0), 4);
  EXPECT_FLOAT_EQ(r.d.TC_Thick(r.w, 1), 16);
  EXPECT_FLOAT_EQ(r.d.TC_Top(r.w, 1), 6);
  EXPECT_FLOAT_EQ(r.d.TC_Bottom(r.w, 1), -10);
  EXPECT_FLOAT_EQ(r.d.GetYsX(r.w, -1), -12) << "below the toe without piles: the model's left side";
  Driver deep(Wall({4, 30}));
  EXPECT_FLOAT_EQ(deep.d.TC_Thick(deep.w, 1), 30) << "a profile deeper than the model stays as it is";
}

// The checks run in order and the first failure alone is told.
TEST(DisplacementChecks, TheBlockAndTheAnchorsMustFitInTheModel) {
  struct Case {
    const char* what;
    int improvedSwitch;
    float blockThickness, blockWidth;
    std::vector<float> anchorExcess;  // far end beyond the right side (m), per anchor
    int level;                        // 0: passes
    std::string text;
    float meshSize = 2;  // the wall is 10 m high
  };
  const std::string anchor = "末端不在剖分区域内,\n请调整计算宽度(深度)";
  const Case cases[] = {
      {"fits", 1, 2, 3, {-1}, 0, ""},
      {"block too thick, switch off", 0, 10, 3, {}, 131, "错误：加固土厚度超过计算深度，请调整计算深度"},
      {"block too thick and too wide: thickness first", 1, 10, 12, {}, 131, "错误：加固土厚度超过计算深度，请调整计算深度"},
      {"block as wide as the model", 1, 2, 12, {}, 131, "错误：加固土宽度超过计算坑底宽度，请调整计算宽度"},
      {"second anchor 1 cm out", 1, 2, 3, {-1, 0.01f, 0.5f}, 132, "错误：锚杆2" + anchor},
      // A mesh this fine would keep the program busy for hours on end.
      {"mesh finer than a 200th of the wall", 1, 2, 3, {-1}, 200, "有限元网格尺寸过小（应不小于墙高的1/200）！", 0.04f},
      {"a 200th of the wall is fine enough", 1, 2, 3, {-1}, 0, "", 0.05f},
      {"an anchor out is told before the mesh", 1, 2, 3, {0.5f}, 132, "错误：锚杆1" + anchor, 0.04f},
  };
  for (const Case& c : cases) {
    CTDQData w = Wall({4, 20});
    w.m_bJiaGu = c.improvedSwitch, w.m_JiaGuTu.m_fHd = c.blockThickness, w.m_fJiaGuWidth = c.blockWidth;
    w.m_fMeshSize = c.meshSize;
    w.m_nMaoGanNum = static_cast<int>(c.anchorExcess.size());
    w.Calculate_NailerZuoBiao();
    for (int i = 0; i < w.m_nMaoGanNum; ++i) {
      CMaoGan& a = w.m_MaoGan[i];
      a.m_fAngle = 0;
      w.Calculate_NailerZuoBiao();
      a.m_fLength = 12 + c.anchorExcess[i] - a.m_fX;  // right side at W + 12 = 12
    }
    Driver r(w);
    ClearMessageLog();
    EXPECT_EQ(r.d.validata(), c.level == 0 ? 1 : 0) << c.what;
    std::vector<JsMessage> told;
    for (const JsMessage& m : MessageLog())
      if (m.level == 131 || m.level == 132 || m.level == 200) told.push_back(m);
    if (c.level == 0) {
      EXPECT_TRUE(told.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(told.size(), 1u) << c.what;
    EXPECT_EQ(told[0].level, c.level) << c.what;
    EXPECT_EQ(std::string(told[0].text.GetString()), c.text) << c.what;
    // A refused model is not built.
    EXPECT_EQ(r.d.Calculate(), 0) << c.what;
    EXPECT_TRUE(r.d.m_pFem->m_arrPolyCount.empty()) << c.what;
    EXPECT_EQ(r.d.m_bResult + r.d.m_bMeshed, 0) << c.what;
  }
}

namespace {
struct Seg {
  float x1, y1, x2, y2;
  int colour;
};
std::vector<Seg> Lines(const CBase_SGT& d) {
  std::vector<Seg> out;
  for (const DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE) {
      const auto* l = static_cast<const DxfLine*>(e);
      out.push_back({l->m_fX1, l->m_fY1, l->m_fX2, l->m_fY2, l->m_nColor});
    }
  return out;
}
bool Near(float a, float b) { return std::fabs(a - b) < 0.5f; }
}  // namespace

// The polygons in drawing units: the ground that stays in colour 2 with its held
// boundary in 5; before the excavation the pit soil in 8.
TEST(DisplacementDrawings, ThePolygonsShowTheHeldBoundaryAndThePitSoil) {
  int pitLines[2] = {0, 0};
  for (bool before : {true, false}) {
    Driver r(Wall({4, 20}), before);
    r.d.FormPoly();
    CBase_SGT d;
    d.New_MemDxf();
    r.d.Draw_Poly(d);
    const float k = r.w.m_fScale;  // the wall's sketch under the polygons set it
    EXPECT_NEAR(k, 1000 / 1.5f / 10, 0.01f);
    int pit = 0, held = 0;
    for (const Seg& s : Lines(d)) {
      pit += s.colour == 8;
      if (s.colour != 5) continue;
      ++held;
      const bool side = Near(s.x1, s.x2) && (Near(s.x1, -12 * k) || Near(s.x1, 12 * k));
      const bool bottom = Near(s.y1, -10 * k) && Near(s.y2, -10 * k);
      EXPECT_TRUE(side || bottom) << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2;
    }
    // Both sides of the ground behind the wall, the bottom under it and the front's
    // side and bottom.
    EXPECT_EQ(held, 5) << before;
    pitLines[before] = pit;
    EXPECT_EQ(d.GetEnvDepth(), 0) << "the pen is given back";
  }
  EXPECT_EQ(pitLines[1] - pitLines[0], 8) << "before the excavation the two pit polygons' edges";
}

// A polygon all of whose corners are held: its closing edge still reads as the end of
// the outline, in the polygon's colour.
TEST(DisplacementDrawings, TheClosingEdgeKeepsThePolygonColour) {
  Driver r(Wall({4, 20}), false);
  CFemNailer& m = *r.d.m_pFem;
  const double sq[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const auto& c : sq) {
    CJsNode v;
    v.x = c[0], v.y = c[1];
    v.type[CNodeType::kFixX] = 1;
    m.m_arrPolyPoint.push_back(v);
  }
  m.m_arrPolyCount = {4};
  m.m_arrPolyLayer = {0};
  CBase_SGT d;
  d.New_MemDxf();
  r.d.Draw_Poly(d);
  const float k = r.w.m_fScale + 0.5f;  // the square's side at the drawing scale
  std::vector<int> colours;
  for (const Seg& s : Lines(d))
    if ((s.colour == 2 || s.colour == 5) && std::fabs(s.x1) <= k && std::fabs(s.y1) <= k &&
        std::fabs(s.x2) <= k && std::fabs(s.y2) <= k && (s.x1 >= -0.5f && s.x2 >= -0.5f))
      colours.push_back(s.colour);
  EXPECT_EQ(colours, (std::vector<int>{5, 5, 5, 2}));
}

TEST(DisplacementDrawings, TheSketchOutlinesTheModelAndItsLayers) {
  Driver r(Wall({4, 20}));
  CBase_SGT d;
  d.New_MemDxf();
  r.d.Draw_JianTu(d);
  // The model is laid over the wall's own sketch at the scale that sketch set.
  const float k = 1000 / 1.5f / 10;
  EXPECT_NEAR(r.w.m_fScale, k, 0.01f);
  const std::vector<Seg> lines = Lines(d);
  auto has = [&](float x1, float y1, float x2, float y2) {
    for (const Seg& s : lines)
      if (Near(s.x1, x1) && Near(s.y1, y1) && Near(s.x2, x2) && Near(s.y2, y2)) return true;
    return false;
  };
  EXPECT_TRUE(has(0, 0, 0, 10 * k)) << "the wall's face from its sketch";
  EXPECT_TRUE(has(0, 0, -12 * k, 0)) << "the pit bottom to the model's left side";
  EXPECT_TRUE(has(-12 * k, -10 * k, 12 * k, -10 * k)) << "the model's bottom";
  EXPECT_TRUE(has(12 * k, 10 * k, 0, 10 * k)) << "back along the ground to the crest";
  EXPECT_TRUE(has(0, 6 * k, 12 * k, 6 * k)) << "the first layer's bottom from the face";
  EXPECT_EQ(d.GetEnvDepth(), 0) << "the pen is given back";
}

namespace {
// A 6 m nailed face in one soil, meshed at 1 m.
CTDQData SmallWall() {
  CTDQData w = Wall({4, 20}, 6);
  w.m_nNailerNum = 2;
  for (int i = 0; i < 2; ++i) w.m_Nailer[i].m_fSpaceV = 2, w.m_Nailer[i].m_fLength = 5;
  for (int i = 0; i < 2; ++i) {
    CTuCeng& t = w.m_TuCengData.m_TuCeng[i];
    t.m_fE = 10, t.m_fMu = 0.3f, t.m_fGama = 18;
  }
  w.m_fMeshSize = 1;
  w.UpdateInvariants();
  w.Calculate_PoDianZuoBiao();
  w.Calculate_NailerZuoBiao();
  return w;
}

std::vector<std::string> Texts(const CBase_SGT& d) {
  std::vector<std::string> out;
  for (const DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) out.push_back(static_cast<const DxfText*>(e)->m_strText.GetString());
  return out;
}
bool Contains(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }
}  // namespace

// Before the excavation the pit soil is meshed and solved; after it the same meshes
// without the pit soil carry the excavation: the top moves toward the pit.
TEST(DisplacementRun, TwoStepsGiveTheExcavationsDisplacementsAndTheirDrawing) {
  Driver r(SmallWall());
  JS_ERROR_CODE = 0;
  ASSERT_EQ(r.d.Calculate(), 1);
  EXPECT_EQ(JS_ERROR_CODE, 0);
  EXPECT_EQ(r.d.m_bResult, 1);
  EXPECT_EQ(r.d.m_bMeshed, 1);
  CFemNailer& m = *r.d.m_pFem;
  const int withPit = m.m_nEle;
  EXPECT_GT(withPit, m.m_nEleOut) << "the pit soil is part of the first model";
  EXPECT_FALSE(m.m_arrBoundNode.empty()) << "the forces the pit soil held the ground with";
  const size_t meshes = m.m_arrTri.size();

  m.m_bBeforeDig = 0;
  r.d.m_bMeshed = 0;
  ASSERT_EQ(r.d.Calculate(), 1);
  EXPECT_EQ(JS_ERROR_CODE, 0);
  EXPECT_EQ(m.m_nEle, m.m_nEleOut) << "no pit soil after the excavation";
  EXPECT_EQ(m.m_arrTri.size(), meshes) << "the first step's meshes are reused";
  double top = 0;
  for (const CJsNode* n : m.m_arrNode)
    if (std::fabs(n->x) < 1e-6 && std::fabs(n->y - 6) < 1e-6) top = n->u;
  EXPECT_LT(top, 0) << "the top moves toward the pit";

  CBase_SGT d;
  d.New_MemDxf();
  r.d.Draw_Tri_Result(d);
  const std::vector<std::string> texts = Texts(d);
  for (const char* legend : {"计算简图", "位移 (不考虑加固作用)", "位移 (考虑加固作用)", "位移向上向右为正,毫米", "[水平, 竖向]"})
    EXPECT_TRUE(Contains(texts, legend)) << legend;
}

// The after-excavation step on its own has no pit forces to apply: nothing moves.
TEST(DisplacementRun, ASecondStepWithoutAFirstLeavesNoExcavationLoad) {
  Driver r(SmallWall(), true);
  ASSERT_EQ(r.d.FormPoly(), 3);
  ASSERT_EQ(r.d.Form_Tri(), 1) << "the meshes, made before the excavation";
  CFemNailer& m = *r.d.m_pFem;
  m.m_bBeforeDig = 0;
  JS_ERROR_CODE = 0;
  ASSERT_EQ(r.d.Calculate(), 1);
  EXPECT_TRUE(m.m_arrBoundNode.empty());
  double largest = 0;
  for (const CJsNode* n : m.m_arrNode) largest = std::max({largest, std::fabs(n->u), std::fabs(n->v)});
  EXPECT_LT(largest, 1e-12) << "no surcharge, no pit forces";
}

// The mesh drawing: every node numbered, every element a face; the element numbers
// and their circles only until there is a result, the improved soil's in colour 1.
TEST(DisplacementDrawings, TheMeshIsNumberedUntilThereIsAResult) {
  CTDQData w = SmallWall();
  w.m_bJiaGu = 1, w.m_fJiaGuWidth = 2, w.m_JiaGuTu.m_fHd = 1;
  w.m_bWithPile = 1, w.m_fPileTopDepth = 6, w.m_fPileBottomDepth = 9;
  Driver r(w);
  r.d.FormPoly();
  ASSERT_EQ(r.d.Form_Tri(), 1);
  const CFemNailer& m = *r.d.m_pFem;
  int improved = 0;
  for (const CJsElement* e : m.m_arrEle) improved += e->layer < 0;
  ASSERT_GT(improved, 0);
  for (int result : {0, 1}) {
    r.d.m_bResult = static_cast<unsigned char>(result);
    CBase_SGT d;
    d.New_MemDxf();
    r.d.Draw_Tri(d);
    int faces = 0, texts = 0, circles = 0, redCircles = 0, pile = 0;
    for (const DxfEntity* e = d.m_pHead; e; e = e->m_pNext) {
      faces += e->m_nType == DXF_3DFACE;
      texts += e->m_nType == DXF_TEXT;
      if (e->m_nType == DXF_CIRCLE) ++circles, redCircles += e->m_nColor == 1;
      pile += e->m_nType == DXF_POLYLINE && e->m_nColor == 4;
    }
    EXPECT_EQ(faces, m.m_nEle) << result;
    EXPECT_EQ(pile, 1) << "the pile";
    if (result) {
      EXPECT_EQ(circles, 0);
      EXPECT_EQ(texts, m.m_nNode) << "node numbers alone";
    } else {
      EXPECT_EQ(circles, m.m_nEle);
      EXPECT_EQ(redCircles, improved) << "the improved soil's elements";
      EXPECT_EQ(texts, m.m_nNode + m.m_nEle);
    }
  }
}

// Before the excavation the model fills the whole rectangle from the model's left side
// to its right, from its bottom to the ground: the meshes of neighbouring polygons meet
// node to node when every edge that only one triangle has lies on that rectangle.
TEST(DisplacementMesh, NeighbouringPolygonsMeetNodeToNode) {
  struct Case {
    const char* what;
    std::vector<float> layers;
    bool improved, pile;
    float pileBottom;
    bool sloped;
  };
  const Case cases[] = {
      {"two layers", {4, 20}, false, false, 0, false},
      {"a boundary at the pit bottom", {6, 20}, false, false, 0, false},
      {"an improved block", {4, 20}, true, false, 0, false},
      {"a pile row", {3, 20}, false, true, 9, false},
      {"a pile row over a boundary on the exposed pile", {5.5f, 20}, false, true, 9.5f, false},
      {"a pile row and a block", {4, 20}, true, true, 9, false},
      {"a sloped face in two segments", {2.5f, 20}, false, false, 0, true},
  };
  for (const Case& c : cases) {
    CTDQData w = SmallWall();
    w.m_fMeshSize = 1.2f;
    w.m_TuCengData.m_nNum = static_cast<int>(c.layers.size());
    for (size_t i = 0; i < c.layers.size(); ++i) {
      w.m_TuCengData.m_TuCeng[i] = w.m_TuCengData.m_TuCeng[0];
      w.m_TuCengData.m_TuCeng[i].m_fHd = c.layers[i];
    }
    w.m_bJiaGu = c.improved, w.m_fJiaGuWidth = 2, w.m_JiaGuTu.m_fHd = 1.5f;
    if (c.pile) {
      // The wall stands on the pile row 5 m down the 6 m pit.
      w.m_bWithPile = 1, w.m_fPileTopDepth = 5, w.m_fPileBottomDepth = c.pileBottom;
      w.m_PoXian[0].m_fDy = 5;
    }
    if (c.sloped) {
      w.m_nPoXianNum = 2;
      w.m_PoXian[0].m_fDx = 1, w.m_PoXian[0].m_fDy = 3;
      w.m_PoXian[1].m_fDx = 0.5f, w.m_PoXian[1].m_fDy = 3;
    }
    w.Calculate_PoDianZuoBiao();
    Driver r(w);
    r.d.FormPoly();
    ASSERT_EQ(r.d.Form_Tri(), 1) << c.what;
    const CFemNailer& m = *r.d.m_pFem;
    const double Hw = w.GetNailerQiangDepth(), left = -w.Get_Left_Limit(), bottom = Hw - w.Get_Depth_Limit();
    double right = w.Get_Right_Limit();
    for (int k = 0; k < w.m_nPoXianNum; ++k) right += w.m_PoXian[k].m_fDx;
    std::map<std::pair<int, int>, int> edges;
    double area = 0;
    for (const CJsElement* e : m.m_arrEle) {
      for (int k = 0; k < 3; ++k) {
        const int a = e->node[k], b = e->node[(k + 1) % 3];
        ++edges[{std::min(a, b), std::max(a, b)}];
      }
      const CJsNode &p = *m.m_arrNode[e->node[0] - 1], &q = *m.m_arrNode[e->node[1] - 1], &s = *m.m_arrNode[e->node[2] - 1];
      area += 0.5 * ((q.x - p.x) * (s.y - p.y) - (s.x - p.x) * (q.y - p.y));
    }
    EXPECT_NEAR(area, (right - left) * (Hw - bottom), 1e-3) << c.what << ": the rectangle is covered once";
    auto onRect = [&](const CJsNode& n) {
      return std::fabs(n.x - left) < 1e-6 || std::fabs(n.x - right) < 1e-6 || std::fabs(n.y - bottom) < 1e-6 ||
             std::fabs(n.y - Hw) < 1e-6;
    };
    int loose = 0;
    for (const auto& [ab, uses] : edges) {
      const CJsNode &a = *m.m_arrNode[ab.first - 1], &b = *m.m_arrNode[ab.second - 1];
      const bool sameSide = onRect(a) && onRect(b) &&
                            ((std::fabs(a.x - b.x) < 1e-6 && (std::fabs(a.x - left) < 1e-6 || std::fabs(a.x - right) < 1e-6)) ||
                             (std::fabs(a.y - b.y) < 1e-6 && (std::fabs(a.y - bottom) < 1e-6 || std::fabs(a.y - Hw) < 1e-6)));
      if (uses == 1 && !sameSide) ++loose;
      EXPECT_LE(uses, 2) << c.what;
    }
    EXPECT_EQ(loose, 0) << c.what << ": an edge inside the model that only one triangle has";
  }
}
