// The picture of the base data every soil-nail drawing starts from: its scale, the
// wall's members, the water tables and the surcharge bands.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "nalc/wall.h"

using namespace nalc;

namespace {
std::vector<const DxfLine*> Lines(const CBase_SGT& d, int colour) {
  std::vector<const DxfLine*> out;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE && e->m_nColor == colour) out.push_back(static_cast<const DxfLine*>(e));
  return out;
}

std::vector<const DxfText*> Texts(const CBase_SGT& d) {
  std::vector<const DxfText*> out;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) out.push_back(static_cast<const DxfText*>(e));
  return out;
}

// Vertical lines at x (drawing units) and how far each reaches.
std::vector<const DxfLine*> VerticalsAt(const CBase_SGT& d, float x) {
  std::vector<const DxfLine*> out;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_LINE) continue;
    const auto* l = static_cast<const DxfLine*>(e);
    if (std::fabs(l->m_fX1 - x) < 0.01f && std::fabs(l->m_fX2 - x) < 0.01f && std::fabs(l->m_fY1 - l->m_fY2) > 0.01f)
      out.push_back(l);
  }
  return out;
}

// A surcharge of the given kind, value 10.
CLoad Load(int kind, float distance, float width, float depth) {
  CLoad q;
  q.m_nType = kind, q.m_fValue = 10, q.m_fDistance = distance, q.m_fWidth = width, q.m_fDepth = depth;
  return q;
}
}  // namespace

TEST(BaseSketch, ANewWallIsDrawnAtTheSheetScaleWithItsNailsAndTheirLengths) {
  CBaseData w;
  CBase_SGT d;
  ASSERT_EQ(w.Draw_JianTu(&d), 1);
  const float s = 1000.0f / 1.5f / 10.0f;
  EXPECT_NEAR(w.m_fScale, 66.67, 0.005);

  const auto face = Lines(d, 7);
  ASSERT_EQ(face.size(), 1u) << "one slope segment";
  EXPECT_NEAR(face[0]->m_fX2, 1.76 * s, 0.01);
  EXPECT_NEAR(face[0]->m_fY2, 10.0 * s, 0.01);

  const auto nails = Lines(d, 1);
  ASSERT_EQ(nails.size(), 9u);
  EXPECT_NEAR(nails[0]->m_fY1, 9.0 * s, 0.01);
  EXPECT_NEAR(std::hypot(nails[0]->m_fX2 - nails[0]->m_fX1, nails[0]->m_fY2 - nails[0]->m_fY1), 1.0 * s, 0.01);
  const auto texts = Texts(d);
  ASSERT_EQ(texts.size(), 9u);
  EXPECT_EQ(std::string(texts[0]->m_strText.GetString()), "L = 1000");
  EXPECT_NEAR(texts[0]->m_fX, nails[0]->m_fX1 + 30, 0.01) << "moved by the text height";
  EXPECT_NEAR(texts[0]->m_fY, nails[0]->m_fY1 + 30, 0.01);
  EXPECT_FLOAT_EQ(texts[0]->m_fHeight, 30);
  EXPECT_FLOAT_EQ(texts[0]->m_fAngle, -w.m_Nailer[0].m_fAngle);
  EXPECT_EQ(std::string(texts[0]->m_strStyle.GetString()), "HZ");

  // The annotation settings stay for what the drawing adds after it.
  EXPECT_EQ(std::string(d.GetCurColorText().GetString()), "2");
  EXPECT_FLOAT_EQ(d.m_DimStyle.fTextSize, 600);
  EXPECT_FLOAT_EQ(d.m_DimStyle.fArrowSize, 400);
  EXPECT_FLOAT_EQ(d.m_fTitleHeight, 4200);
  EXPECT_FLOAT_EQ(d.m_fBiaoGaoSize, 18);
}

TEST(BaseSketch, PileReinforcedSoilPipesAndAnchorsTakeTheirPlaces) {
  CBaseData w;
  w.m_fDigDepth = 6;
  w.m_bWithPile = 1, w.m_fPileTopDepth = 6, w.m_fPileBottomDepth = 14;
  w.m_bJiaGu = 1, w.m_JiaGuTu.m_fHd = 2, w.m_fJiaGuWidth = 3;
  w.m_nHuaGuanTopNum = 1, w.m_HuaGuanTop[0].m_fSpaceH = 1, w.m_HuaGuanTop[0].m_fLength = 4, w.m_HuaGuanTop[0].m_fAngle = 90;
  w.m_nHuaGuanInNum = 1, w.m_HuaGuanIn[0].m_fSpaceH = 1, w.m_HuaGuanIn[0].m_fLength = 3, w.m_HuaGuanIn[0].m_fAngle = 90;
  w.m_nMaoGanNum = 1;
  CMaoGan& m = w.m_MaoGan[0];
  m.m_fSpaceV = 2, m.m_fAngle = 30, m.m_fLength = 12, m.m_fMaoGuLength = 8, m.m_nHoleDia = 150;
  w.m_nNailerNum = 0;
  w.UpdateInvariants();
  CBase_SGT d;
  w.Draw_JianTu(&d);
  const float s = 1000.0f / 1.5f / 6.0f;

  const DxfPolyline* pile = nullptr;
  std::vector<const DxfPolyline*> outlines;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_POLYLINE) (e->m_nColor == 7 ? pile : outlines.emplace_back()) = static_cast<const DxfPolyline*>(e);
  ASSERT_NE(pile, nullptr);
  ASSERT_EQ(pile->m_aVertex.size(), 2u);
  EXPECT_NEAR(pile->m_aVertex[0].y, -14 * s, 0.01);
  EXPECT_FLOAT_EQ(pile->m_aVertex[0].startWidth, 10);
  EXPECT_FLOAT_EQ(pile->m_aVertex[0].endWidth, 10);

  // The block in front of the toe: 2 m under the pit bottom, 3 m wide.
  const auto left = VerticalsAt(d, -3 * s);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_NEAR(std::fabs(left[0]->m_fY2 - left[0]->m_fY1), 2 * s, 0.01);

  // Pipes: behind the crest and in front of the toe, each hanging its length.
  const auto pipes = Lines(d, 4);
  ASSERT_EQ(pipes.size(), 2u);
  EXPECT_NEAR(pipes[0]->m_fY1, 6 * s, 0.01) << "the pipes at the top come first";
  EXPECT_NEAR(pipes[0]->m_fY1 - pipes[0]->m_fY2, 4 * s, 0.01);
  EXPECT_NEAR(pipes[1]->m_fX1, -1 * s, 0.01);
  EXPECT_NEAR(pipes[1]->m_fY1 - pipes[1]->m_fY2, 3 * s, 0.01);

  // The anchor with its bond: a rectangle 8 m by 0.15 m about the middle of the bond.
  ASSERT_EQ(Lines(d, 6).size(), 1u);
  ASSERT_EQ(outlines.size(), 1u);
  const DxfPolyline& r = *outlines[0];
  ASSERT_EQ(r.m_aVertex.size(), 4u);
  EXPECT_TRUE(r.IsClosed());
  float cx = 0, cy = 0;
  for (const DxfVertex& v : r.m_aVertex) cx += v.x / 4, cy += v.y / 4;
  EXPECT_NEAR(cx, (m.Get_mx() + m.Get_ex()) / 2 * s, 0.05);
  EXPECT_NEAR(cy, (m.Get_my() + m.Get_ey()) / 2 * s, 0.05);
  EXPECT_NEAR(std::hypot(r.m_aVertex[1].x - r.m_aVertex[0].x, r.m_aVertex[1].y - r.m_aVertex[0].y), 8 * s, 0.05);
  EXPECT_NEAR(std::hypot(r.m_aVertex[2].x - r.m_aVertex[1].x, r.m_aVertex[2].y - r.m_aVertex[1].y), 0.15 * s, 0.05);
  EXPECT_LT(r.m_aVertex[1].y, r.m_aVertex[0].y) << "turned down with the anchor";
}

TEST(BaseSketch, EachWaterTableIsDrawnOnlyWhenItLiesWithinTwicePitDepth) {
  struct Case {
    float in, out;
    size_t lines, symbols;
  } cases[] = {{20, 20, 0, 0}, {3, 20, 1, 1}, {20, 3, 1, 1}, {3, 4, 2, 2}, {19.99f, 20, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "inside " << c.in << ", outside " << c.out);
    CBaseData w;
    w.m_fWaterDepthIn = c.in, w.m_fWaterDepthOut = c.out;
    w.UpdateInvariants();
    CBase_SGT sheet;
    w.Draw_JianTu(&sheet);
    CBase_SGT d;
    ASSERT_EQ(w.Draw_GroundWater(&d, -5, 15), 1);
    size_t levels = 0;
    for (const DxfLine* l : Lines(d, 7)) levels += std::fabs(l->m_fY1 - l->m_fY2) < 0.01f && std::fabs(l->m_fX2 - l->m_fX1) > 200;
    EXPECT_EQ(levels, c.lines);
    EXPECT_EQ(Texts(d).size(), c.symbols);
  }
  // The outside table 4 m down: from the face to the right x, its symbol at three quarters of it.
  CBaseData w;
  w.m_fWaterDepthOut = 4, w.m_fWaterDepthIn = 30;
  w.UpdateInvariants();
  CBase_SGT sheet;
  w.Draw_JianTu(&sheet);
  const float s = w.m_fScale;
  CBase_SGT d;
  w.Draw_GroundWater(&d, -5, 15);
  const auto texts = Texts(d);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(std::string(texts[0]->m_strText.GetString()), "4.000");
  EXPECT_NEAR(texts[0]->m_fX, 0.75f * 15 * s - 1000.0f / 75, 0.01);
  EXPECT_NEAR(texts[0]->m_fY, 6 * s + 1000.0f / 50, 0.01);
  EXPECT_NEAR(texts[0]->m_fHeight, 1000.0f / 80, 1e-4);
  bool level = false;
  for (const DxfLine* l : Lines(d, 7))
    level = level || (std::fabs(l->m_fX1 - 15 * s) < 0.01f && std::fabs(l->m_fX2 - w.Get_YsX(6, 1) * s) < 0.01f &&
                      std::fabs(l->m_fY1 - 6 * s) < 0.01f);
  EXPECT_TRUE(level);
}

TEST(BaseSketch, SurchargesOnTheSurfaceStackAndBuriedOnesDoNot) {
  CBaseData w;
  w.m_PoXian[0].m_fDx = 0;
  w.m_nLoadNum = 4;
  w.m_Load[0] = Load(0, 0, 0, 0);
  w.m_Load[1] = Load(1, 2, 3, 4);  // buried strip
  w.m_Load[2] = Load(0, 0, 0, 0);
  w.m_Load[3] = Load(2, 1, 4, 0);  // falling towards the far side
  w.UpdateInvariants();
  CBase_SGT sheet;
  w.Draw_JianTu(&sheet);
  const float s = w.m_fScale, u = 1000.0f / 40 / s, h = 10;
  CBase_SGT d;
  ASSERT_EQ(w.Draw_Load_JianTu(&d, 12, 0, 0), 1);

  const auto texts = Texts(d);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_NEAR(texts[0]->m_fY, (h + 0.3f * u) * s, 0.01);
  EXPECT_NEAR(texts[2]->m_fY, (h + u + 0.3f * u) * s, 0.01) << "the second uniform band above the first, not above the buried one";
  EXPECT_NEAR(texts[1]->m_fX, (2 - u / 2) * s, 0.01);
  EXPECT_NEAR(texts[1]->m_fY, (h + u - 4 - u / 2) * s, 0.01) << "numbered from the stacking level";
  EXPECT_NEAR(texts[3]->m_fY, (h + 2 * u + 0.3f * u) * s, 0.01);
  EXPECT_NEAR(texts[0]->m_fHeight, 1000.0f / 80, 1e-3);

  // The buried strip: plain strokes, one arrow (a filled head) at its far end.
  const auto strokes = VerticalsAt(d, 2 * s);
  ASSERT_EQ(strokes.size(), 1u);
  EXPECT_NEAR(strokes[0]->m_fY2, (h - 4) * s, 0.01);
  int heads = 0;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_SOLID) continue;
    const auto* t = static_cast<const DxfSolid*>(e);
    if (std::fabs(t->m_fX[0] - 5 * s) < 0.01f && std::fabs(t->m_fY[0] - (h - 4) * s) < 0.01f) ++heads;
    if (std::fabs(t->m_fX[0] - 2 * s) < 0.01f && std::fabs(t->m_fY[0] - (h - 4) * s) < 0.01f) ADD_FAILURE() << "a head on a stroke";
  }
  EXPECT_EQ(heads, 1);

  // The falling band stands on the stack and its arrows shorten by u for each width.
  const float base = h + 2 * u;
  for (float x : {1.0f, 1.0f + u, 1.0f + 2 * u}) {
    SCOPED_TRACE(x);
    const auto arrows = VerticalsAt(d, x * s);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_NEAR(arrows[0]->m_fY2, base * s, 0.01);
    EXPECT_NEAR(arrows[0]->m_fY1, (base + u - u * (x - 1) / 4) * s, 0.02);
  }
  EXPECT_FLOAT_EQ(d.m_fArrowLen, sheet.m_fArrowLen) << "the arrow sizes are the surcharges' own";

  // The rising band is the mirror: its arrows lengthen towards the far side, full at its end.
  w.m_nLoadNum = 1;
  w.m_Load[0] = Load(3, 1, 4, 0);
  CBase_SGT r;
  w.Draw_Load_JianTu(&r, 12, 0, 0);
  for (float x : {1.0f + u, 1.0f + 2 * u, 5.0f}) {
    SCOPED_TRACE(x);
    const auto arrows = VerticalsAt(r, x * s);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_NEAR(arrows[0]->m_fY2, h * s, 0.01);
    EXPECT_NEAR(arrows[0]->m_fY1, (h + u * (x - 1) / 4) * s, 0.02);
  }
}
