// Canvas behaviour: pen state nesting, extents, insertion, hatches and texts.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/shx.h"

namespace {

TEST(Canvas, PushPopRestoresNestedPenStates) {
  CBase_SGT c;
  c.New_MemDxf();
  c.SetCurColor("2");
  c.SetCurLayer("A");
  c.Push_ENV();
  c.SetCurColor(5);
  c.SetCurLayer("B");
  c.SetCurLType("DASHED");
  c.SetCurStyle("HZ");
  c.SetBiLiChi(160);
  c.m_DimStyle.fTextSize *= 6;
  c.m_fArrowLen *= 8;
  c.m_fOrgX = 500;
  c.Push_ENV();
  c.SetCurColor("red");
  c.m_DimStyle[1] = 1;
  EXPECT_EQ(c.GetEnvDepth(), 2);

  ASSERT_EQ(c.Pop_ENV(), 1);
  EXPECT_EQ(c.m_nCurColor, 5);
  EXPECT_FLOAT_EQ(c.m_DimStyle.fArrowSize, DxfDimStyle().fArrowSize);
  EXPECT_EQ(c.m_strCurLType, "DASHED");
  ASSERT_EQ(c.Pop_ENV(), 1);
  EXPECT_EQ(c.GetCurColorText(), "2");
  EXPECT_EQ(c.m_strCurLayer, "A");
  EXPECT_TRUE(c.m_strCurLType.IsEmpty());
  EXPECT_EQ(c.m_strCurStyle, "STANDARD");
  EXPECT_FLOAT_EQ(c.m_fBiLiChi, 1);
  EXPECT_FLOAT_EQ(c.m_DimStyle.fTextSize, DxfDimStyle().fTextSize);
  EXPECT_FLOAT_EQ(c.m_fArrowLen, 300);
  EXPECT_FLOAT_EQ(c.m_fOrgX, 0);
  EXPECT_EQ(c.Pop_ENV(), 0) << "an unbalanced pop changes nothing";
  EXPECT_EQ(c.m_strCurLayer, "A");
  EXPECT_EQ(c.SetCurLType("NO_SUCH_TYPE"), 0);
}

TEST(Canvas, EntitiesTakeThePenAndTheCurrentPointMoves) {
  CBase_SGT c;
  c.New_MemDxf();
  c.SetCurColor(3);
  c.SetCurLayer("L");
  c.MoveTo(10, 10);
  c.LineTo_Relative(5, 0);
  c.PlineTo_Relative(0, 5, 2, 4);
  c.PlineTo_Relative(-5, 0, 4, 2);
  EXPECT_FLOAT_EQ(c.m_fCurX, 10);
  EXPECT_FLOAT_EQ(c.m_fCurY, 15);
  ASSERT_EQ(c.GetEntityCount(), 2) << "consecutive wide segments form one polyline";
  auto* l = static_cast<DxfLine*>(c.m_pHead);
  EXPECT_EQ(l->m_nColor, 3);
  EXPECT_EQ(l->m_strLayer, "L");
  auto* p = static_cast<DxfPolyline*>(c.m_pTail);
  ASSERT_EQ(p->m_aVertex.size(), 3u);
  EXPECT_FLOAT_EQ(p->m_aVertex[1].startWidth, 4);
  EXPECT_FLOAT_EQ(p->m_aVertex[1].endWidth, 2);
}

TEST(Canvas, ExtentsOfAKnownDrawing) {
  CBase_SGT c;
  c.New_MemDxf();
  c.Draw_Line(0, 0, 10, 5);
  c.Draw_Circle(20, 0, 2);
  c.Draw_Arc(0, 0, 1, 180, 270);  // reaches (-1, 0) and (0, -1)
  CFRect r;
  ASSERT_EQ(c.GetFRect(r), 1);
  EXPECT_FLOAT_EQ(r.left, -1);
  EXPECT_FLOAT_EQ(r.top, -2);
  EXPECT_FLOAT_EQ(r.right, 22);
  EXPECT_FLOAT_EQ(r.bottom, 5);

  // A text's box follows the width rule: 0.7 h per ASCII character, h per other,
  // times the width of its style (Chinese text goes in the drawing's Chinese
  // style, 0.75 wide).
  CBase_SGT t;
  t.New_MemDxf();
  t.Draw_Text(100, 50, 10, 0, "AB软土");
  r = t.GetFRect();
  EXPECT_FLOAT_EQ(r.left, 100);
  EXPECT_FLOAT_EQ(r.right, 100 + 10 * (0.7f * 2 + 2) * 0.75f);
  EXPECT_FLOAT_EQ(r.bottom, 60);
  EXPECT_FLOAT_EQ(t.GetTextWidth("AB软土", 10, 0.75f, nullptr), G_ShapeFont.GetHzWidth("AB软土", 10, 0.75f));
}

TEST(Canvas, InsertDxfTurnsScalesAndMovesEntities) {
  std::unique_ptr<CBase_SGT> part(NewMemDxf(nullptr));
  part->Add_Layer("PART", 4, "CONTINUOUS");
  part->SetCurLayer("PART");
  part->Draw_Line(1, 0, 1, 1);
  part->Draw_Circle(0, 0, 1);
  part->Draw_Text(0, 0, 1, 0, "T");

  CBase_SGT c;
  c.New_MemDxf();
  ASSERT_EQ(c.InsertDxf(part.get(), 100, 50, 90, 2, 3), 1);
  ASSERT_EQ(c.GetEntityCount(), 3);
  ASSERT_NE(c.FindLayer("PART"), nullptr) << "the inserted drawing's layers come along";
  auto* l = static_cast<DxfLine*>(c.m_pHead);
  // (1, 0) -> R90 (2, 0) = (0, 2); (1, 1) -> R90 (2, 3) = (-3, 2)
  EXPECT_NEAR(l->m_fX1, 100, 1e-4);
  EXPECT_NEAR(l->m_fY1, 52, 1e-4);
  EXPECT_NEAR(l->m_fX2, 97, 1e-4);
  EXPECT_NEAR(l->m_fY2, 52, 1e-4);
  auto* t = static_cast<DxfText*>(c.m_pTail);
  EXPECT_NEAR(t->m_fAngle, 90, 1e-4);
  EXPECT_NEAR(t->m_fHeight, 3, 1e-4);

  // The form without placement copies unchanged; a null drawing is refused.
  CBase_SGT d;
  d.New_MemDxf();
  ASSERT_EQ(d.InsertDxf(part.get(), nullptr, nullptr, nullptr), 1);
  EXPECT_FLOAT_EQ(static_cast<DxfLine*>(d.m_pHead)->m_fX1, 1);
  EXPECT_EQ(d.InsertDxf(nullptr, 0, 0, 0, 1, 1), 0);
}

TEST(Canvas, ExtentsFollowInsertsOfBlocks) {
  DXF d;
  d.New_MemDxf();
  DxfBlock* b = d.Add_Block("MARK", 1, 1);
  auto* l = new DxfLine;
  l->m_fX1 = 1;
  l->m_fY1 = 1;
  l->m_fX2 = 3;
  l->m_fY2 = 1;
  b->Append(l);
  auto* in = new DxfInsert;
  in->m_strBlock = "MARK";
  in->m_fX = 10;
  in->m_fY = 10;
  in->m_fAngle = 90;
  d.AppendEntity(in);
  CFRect r = d.GetFRect();
  EXPECT_NEAR(r.left, 10, 1e-4);
  EXPECT_NEAR(r.right, 10, 1e-4);
  EXPECT_NEAR(r.top, 10, 1e-4);
  EXPECT_NEAR(r.bottom, 12, 1e-4);
}

double SolidArea(const DxfSolid& s) {
  // Triangles: the fourth corner repeats the third.
  return std::fabs((s.m_fX[1] - s.m_fX[0]) * (s.m_fY[2] - s.m_fY[0]) -
                   (s.m_fX[2] - s.m_fX[0]) * (s.m_fY[1] - s.m_fY[0])) / 2;
}

TEST(Canvas, HatchesStayInsideTheirBoundary) {
  // An L-shaped region of area 3 (a concave corner catches a naive fill).
  const float xs[7] = {0, 2, 2, 1, 1, 0, 0}, ys[7] = {0, 0, 1, 1, 2, 2, 0}, zs[7] = {};
  CBase_SGT solid;
  solid.New_MemDxf();
  ASSERT_EQ(solid.Draw_Hatch(7, xs, ys, zs, "/no/such/acad.pat", "SOLID", 0, 1500), 1);
  double area = 0;
  for (DxfEntity* e = solid.m_pHead; e; e = e->m_pNext) {
    ASSERT_EQ(e->m_nType, DXF_SOLID);
    area += SolidArea(*static_cast<DxfSolid*>(e));
  }
  EXPECT_NEAR(area, 3.0, 1e-5);

  CBase_SGT lines;
  lines.New_MemDxf();
  ASSERT_EQ(lines.Draw_Hatch(7, xs, ys, zs, "/no/such/acad.pat", "ANSI31", 0, 0.05f), 1);
  int n = 0;
  for (DxfEntity* e = lines.m_pHead; e; e = e->m_pNext, ++n) {
    auto* l = static_cast<DxfLine*>(e);
    EXPECT_NEAR(std::atan2(l->m_fY2 - l->m_fY1, l->m_fX2 - l->m_fX1) * 180 / 3.14159265, 45, 1e-3);
    for (float t : {0.01f, 0.5f, 0.99f}) {
      float x = l->m_fX1 + t * (l->m_fX2 - l->m_fX1), y = l->m_fY1 + t * (l->m_fY2 - l->m_fY1);
      EXPECT_FALSE(x > 1.0001f && y > 1.0001f) << "a hatch line crosses the notch at " << x << "," << y;
    }
  }
  EXPECT_GT(n, 10);
}

TEST(Canvas, TextsCarryTheDegreeSignAndCanBeFoundAndRecoloured) {
  CBase_SGT c;
  c.New_MemDxf();
  c.Draw_DimJiaoDu(0, 0, 0, 30, CStringFormat("%.2f%c", 30.0, 127), 0);
  DxfText* t = c.FindText("30.00%%d");
  ASSERT_NE(t, nullptr);
  c.Draw_Text(0, 0, 1, 0, "1.5");
  c.Draw_Text(5, 0, 1, 0, "1.5");
  EXPECT_EQ(c.SetTextColor("1.5", 200), 2);
  float v = 0;
  ASSERT_EQ(c.FindText("1.5")->GetNumber(v), 1);
  EXPECT_FLOAT_EQ(v, 1.5f);
  EXPECT_EQ(c.FindText("1.5")->m_nColor, 200);
  EXPECT_EQ(t->GetNumber(v), 0);
}

TEST(Canvas, TextAlongALineRunningLeftStillReadsLeftToRight) {
  CBase_SGT c;
  c.New_MemDxf();
  // Centred on the line from (100, 0) to (0, 0), above it by 5.
  DxfText* t = c.Draw_Text_Along_Line(100, 0, 0, 0, 0, 0, "ABCD", 10, 5);
  EXPECT_NEAR(t->m_fAngle, 0, 1e-4);
  EXPECT_NEAR(t->m_fX, 50 - 4 * 7 / 2.0, 1e-3);
  EXPECT_NEAR(t->m_fY, 5, 1e-4);
  // Exact form below the line: baseline 1.2 h under it.
  t = c.Draw_Text_Along_Line_Exact(0, 0, 0, 100, 0.5f, 0, "AB", 10, -12);
  EXPECT_NEAR(t->m_fAngle, 90, 1e-4);
  EXPECT_NEAR(t->m_fX, 12, 1e-4);
  EXPECT_NEAR(t->m_fY, 50 - 7, 1e-4);
}

}  // namespace
