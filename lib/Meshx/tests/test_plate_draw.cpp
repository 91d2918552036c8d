// Drawings of the plate elements: outline and number, loads and their values,
// the surface-load colour (the canvas keeps its own pen), the displaced outline
// with its labels.
#include <gtest/gtest.h>

#include "drawkit3d/geometry.h"
#include "meshx/plate_elements.h"
#include "test_plane_draw_support.h"

namespace {

// Checks what DrawDXF puts on a canvas for the plate triangle and the plate quadrilateral. A test
// sets up nodes in metres, hangs loads or displacements on the element, draws with a type number
// and the three floats of p, and then looks through the entities that drawn() collects. Positions
// and text heights come out multiplied by 1000. The type number selects the picture and its
// meaning depends on the class: 2 gives line loads for the triangle but surface values for the
// quadrilateral. The nodes must outlive the drawing, as the element holds only pointers to them.
struct PlateTriFixture : ::testing::Test {
  CFemNode n[3];
  CElePlateTri3 e;
  PlateTriFixture() {
    const double xy[3][2] = {{0, 0}, {3, 0}, {0, 3}};
    for (int i = 0; i < 3; ++i) {
      n[i].m_dX = xy[i][0];
      n[i].m_dY = xy[i][1];
      e.m_aNode.push_back(&n[i]);
    }
    e.m_nNumber = 5;
  }
};

TEST_F(PlateTriFixture, OutlineAndNumber) {
  auto s = canvas();
  float p[3] = {0.02f, 1.0f, 0};
  e.DrawDXF(0, s.get(), p);
  Drawn d = drawn(*s);
  EXPECT_EQ(d.lines.size(), 3u);
  ASSERT_EQ(d.circles.size(), 1u);
  // The radius is p[0] on the drawing scale: 0.02 * 1000 = 20. With p[0] = 0.0005 below, the
  // circle is left out altogether.
  EXPECT_NEAR(d.circles[0]->m_fR, 20, 1e-4);
  EXPECT_NE(d.text("5"), nullptr);
  auto bare = canvas();
  p[0] = 0.0005f;
  e.DrawDXF(0, bare.get(), p);
  EXPECT_EQ(drawn(*bare).circles.size(), 0u);
}

// The plate triangle sizes its number in metres: the text box is measured at
// the height p[0] and placed at ((cx - w/2) * 1000, (cy - h/2) * 1000), which in
// single precision is not always the point that the same box measured in
// millimetres gives.
TEST(PlateTriDraw, NumberPlacedFromItsBoxInMetres) {
  const double corners[][3][2] = {{{0, 0}, {0.74, 0}, {0, 0.74}},
                                  {{0, 0}, {0.37, 0}, {0, 0.37}},
                                  {{0.1, 0.2}, {1.3, 0.25}, {0.4, 1.7}}};
  for (const auto& c : corners)
    for (float p0 : {0.02f, 0.1f, 0.3f}) {
      CFemNode n[3];
      CElePlateTri3 e;
      float x[3], y[3];
      for (int i = 0; i < 3; ++i) {
        n[i].m_dX = c[i][0], n[i].m_dY = c[i][1];
        // The coordinates are narrowed to float before the centroid is taken, because the exact
        // comparisons below need the same single-precision rounding as the drawing.
        x[i] = float(c[i][0]), y[i] = float(c[i][1]);
        e.m_aNode.push_back(&n[i]);
      }
      e.m_nNumber = 5;
      float p[3] = {p0, 1.0f, 0};
      auto s = canvas();
      e.DrawDXF(0, s.get(), p);
      // The pointer is used after the temporary Drawn has gone, so the text must belong to the
      // canvas s, which has to stay alive.
      const DxfText* t = drawn(*s).text("5");
      ASSERT_NE(t, nullptr);
      float cx, cy;
      centroid_poli(3, x, y, cx, cy);
      const float w = s->GetTextWidth("5", p0, 0.75f);
      // Keep this order of operations: cx * 1000 - w * 500 is equal on paper but may round
      // differently, and EXPECT_EQ allows no difference.
      EXPECT_EQ(t->m_fX, (cx - w / 2) * 1000) << c[1][0] << " " << p0;
      EXPECT_EQ(t->m_fY, (cy - p0 / 2) * 1000) << c[1][0] << " " << p0;
      EXPECT_EQ(t->m_fHeight, p0 * 1000);
    }
}

TEST_F(PlateTriFixture, LoadsAndTheirLabels) {
  auto* P = new CPlateTri3_DianLoad;
  P->P = -5;
  // The point (2, 3) lies outside the triangle, whose long side is x + y = 3, and the load is
  // still drawn at its own coordinates.
  P->x = 2;
  P->y = 3;
  e.AddLoad(P);
  auto* q = new CPlateTri3_XianLoad;
  q->q1 = q->q2 = 10;
  q->xs[1] = 3;
  e.AddLoad(q);
  float p[3] = {0.1f, 0.1f, 0.5f};
  auto s = canvas();
  e.DrawDXF(1, s.get(), p);
  const DxfText* t = drawn(*s).text("-5.00");
  ASSERT_NE(t, nullptr);
  // The label begins 500 to the left of the load point at 2000 and keeps its y of 3000.
  EXPECT_NEAR(t->m_fX, 1500, 1e-2);
  EXPECT_NEAR(t->m_fY, 3000, 1e-2);
  EXPECT_NEAR(t->m_fHeight, 100, 1e-3);
  // Line-load labels only with a text height above 1 m, as the plan drawings pass it.
  auto s2 = canvas();
  e.DrawDXF(2, s2.get(), p);
  EXPECT_EQ(drawn(*s2).texts.size(), 0u);
  p[1] = 2;
  auto s3 = canvas();
  e.DrawDXF(2, s3.get(), p);
  ASSERT_EQ(drawn(*s3).texts.size(), 1u);
  EXPECT_NE(drawn(*s3).text("10.00"), nullptr);
}

TEST_F(PlateTriFixture, SurfaceLoadColourDoesNotLeakIntoTheCanvas) {
  auto* tiny = new CPlateTri3_MianLoad;
  tiny->q = 1e-7;
  e.AddLoad(tiny);
  float p[3] = {0.2f, 0.1f, 0};
  auto s = canvas();
  s->SetCurColor(3);
  e.DrawDXF(3, s.get(), p);
  // A value of 1e-7 counts as no load. It stays on the element, so the single text expected after
  // the second draw also shows that it is skipped again.
  EXPECT_EQ(s->GetEntityCount(), 0);
  auto* q = new CPlateTri3_MianLoad;
  q->q = -12;
  e.AddLoad(q);
  e.DrawDXF(3, s.get(), p);
  Drawn d = drawn(*s);
  ASSERT_EQ(d.texts.size(), 1u);
  EXPECT_EQ(std::string(static_cast<const char*>(d.texts[0]->m_strText)), "-12.00");
  EXPECT_EQ(d.texts[0]->m_nColor, 53);
  s->Draw_Line(0, 0, 1, 1, 1);
  // The load text has colour 53, yet a line drawn afterwards still gets the 3 set before DrawDXF.
  EXPECT_EQ(drawn(*s).lines.back()->m_nColor, 3);
}

TEST_F(PlateTriFixture, DisplacedOutlineWithDeflections) {
  n[1].m_dDisp[0] = 0.00123;
  float p[3] = {0, 0.05f, 0};
  auto s = canvas();
  e.DrawDXF(4, s.get(), p);
  Drawn d = drawn(*s);
  EXPECT_TRUE(has_line(d, 0, 0, 3000, 0));
  // Deflections are written with four decimals, 0.00123 as 0.0012, and each of the three nodes
  // gets a label, zero or not.
  EXPECT_NE(d.text("0.0012"), nullptr);
  EXPECT_EQ(d.texts.size(), 3u);
  auto none = canvas();
  // A type with no picture for this class returns 1 and leaves the canvas empty.
  EXPECT_EQ(e.DrawDXF(7, none.get(), p), 1);
  EXPECT_EQ(none->GetEntityCount(), 0);
}

TEST(PlateQuadDraw, SurfaceValuesLineLoadsAndDisplacementLabels) {
  CFemNode n[4];
  CElePlateQua4 e;
  const double xy[4][2] = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    n[i].m_dX = xy[i][0];
    n[i].m_dY = xy[i][1];
    e.m_aNode.push_back(&n[i]);
  }
  auto* m = new CPlateQua4_MianLoad;
  m->q = 3;
  e.AddLoad(m);
  auto* l = new CPlateQua4_XianLoad;
  l->qa = 2;
  l->qb = 6;
  l->xs[1] = 2;
  e.AddLoad(l);
  float p[3] = {0.1f, 0.2f, 0.5f};
  auto s2 = canvas();
  e.DrawDXF(2, s2.get(), p);
  EXPECT_NE(drawn(*s2).text("3.00"), nullptr);
  auto s4 = canvas();
  // Unlike the triangle, the quadrilateral labels both ends of its line load with p[1] well below
  // 1.
  e.DrawDXF(4, s4.get(), p);
  Drawn d = drawn(*s4);
  EXPECT_NE(d.text("2.00"), nullptr);
  EXPECT_NE(d.text("6.00"), nullptr);
  auto s3 = canvas();
  n[2].m_dDisp[2] = 0.5;
  e.DrawDXF(3, s3.get(), p);
  d = drawn(*s3);
  EXPECT_EQ(d.lines.size(), 4u);
  EXPECT_NE(d.text("0.00,0.00,0.50"), nullptr);
}

}  // namespace
