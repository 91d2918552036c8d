// Drawings of the plane elements: outline and number, loads with their
// values, the deformed shape, and kinds that draw nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "meshx/plane_elements.h"
#include "test_plane_draw_support.h"

namespace {

struct Tri3Fixture : ::testing::Test {
  CFemNode n[3];
  CElePlanTri3 e;
  Tri3Fixture() {
    const double xy[3][2] = {{0, 0}, {3, 0}, {0, 3}};
    for (int i = 0; i < 3; ++i) {
      n[i].m_dX = xy[i][0];
      n[i].m_dY = xy[i][1];
      e.m_aNode.push_back(&n[i]);
    }
    e.m_nNumber = 17;
  }
};

TEST_F(Tri3Fixture, OutlineWithTheNumberInACircle) {
  auto s = canvas();
  float p[3] = {0.3f, 1.0f, 0.5f};
  EXPECT_EQ(e.DrawDXF(0, s.get(), p), 1);
  Drawn d = drawn(*s);
  EXPECT_EQ(d.lines.size(), 3u);
  EXPECT_TRUE(has_line(d, 3000, 0, 0, 3000));
  ASSERT_EQ(d.circles.size(), 1u);
  EXPECT_NEAR(d.circles[0]->m_fR, 300, 1e-3);
  EXPECT_NEAR(d.circles[0]->m_fCX, 1000, 1e-2);
  EXPECT_NEAR(d.circles[0]->m_fCY, 1000, 1e-2);
  const DxfText* t = d.text("17");
  ASSERT_NE(t, nullptr);
  EXPECT_NEAR(t->m_fY, 1000 - 150, 1e-2);
  EXPECT_LT(t->m_fX, 1000);

  auto small = canvas();
  p[0] = 0.0005f;
  e.DrawDXF(0, small.get(), p);
  d = drawn(*small);
  EXPECT_EQ(d.lines.size(), 3u);
  EXPECT_TRUE(d.circles.empty());
  EXPECT_TRUE(d.texts.empty());
}

TEST_F(Tri3Fixture, PointAndLineLoadsWithTheirValues) {
  auto* P = new CPlanTri3_DianLoad;
  P->P = -5;
  P->alpha = std::numbers::pi / 2;
  P->x = 1;
  P->y = 1;
  e.AddLoad(P);
  auto* q = new CPlanTri3_XianLoad;
  q->q1 = q->q2 = 10;
  q->alpha = -std::numbers::pi / 2;
  q->xs[1] = 3;
  e.AddLoad(q);
  float p[3] = {0.1f, 0.2f, 0.5f};
  auto s = canvas();
  e.DrawDXF(1, s.get(), p);
  Drawn d = drawn(*s);
  const DxfText* t = d.text("-5.00");
  ASSERT_NE(t, nullptr);
  EXPECT_NEAR(t->m_fX, 1000, 1e-2);
  EXPECT_NEAR(t->m_fY, 500, 1e-2);
  EXPECT_NEAR(t->m_fHeight, 200, 1e-3);

  auto s2 = canvas();
  e.DrawDXF(2, s2.get(), p);
  d = drawn(*s2);
  ASSERT_EQ(d.texts.size(), 1u);
  EXPECT_EQ(std::string(static_cast<const char*>(d.texts[0]->m_strText)), "10.00");
  // Midway between the tails, 1 m above the loaded side.
  EXPECT_NEAR(d.texts[0]->m_fX, 1500, 0.5);
  EXPECT_NEAR(d.texts[0]->m_fY, 1000, 0.5);
}

TEST_F(Tri3Fixture, DeformedShapeAndUnknownKinds) {
  auto s = canvas();
  float p[3] = {100.0f, 0.1f, 0};
  n[1].m_dDisp[0] = 0.002;
  n[1].m_dDisp[1] = -0.001;
  e.DrawDXF(4, s.get(), p);
  Drawn d = drawn(*s);
  EXPECT_EQ(d.lines.size(), 3u);
  EXPECT_TRUE(has_line(d, 0, 0, 3200, -100));
  EXPECT_NE(d.text("0.00,0.00"), nullptr) << "a value that rounds to zero prints as zero";
  EXPECT_NE(d.text("0.00,0.00"), nullptr);

  auto none = canvas();
  EXPECT_EQ(e.DrawDXF(7, none.get(), p), 1);
  EXPECT_EQ(none->GetEntityCount(), 0);
}

TEST(PlaneQuadDraw, NumberAlongTheFirstSideAndEdgeLoads) {
  CFemNode n[4];
  CElePlanQua4Rot e;
  const double xy[4][2] = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    n[i].m_dX = xy[i][0];
    n[i].m_dY = xy[i][1];
    e.m_aNode.push_back(&n[i]);
  }
  e.m_nNumber = 3;
  auto* q = new CPlanQua4Rot_MianLoad;
  q->qa = 4;
  q->xs[1] = 2;
  q->angle = 90;
  e.AddLoad(q);
  float p[3] = {0.1f, 0.2f, 0.5f};
  auto s = canvas();
  e.DrawDXF(0, s.get(), p);
  Drawn d = drawn(*s);
  EXPECT_EQ(d.lines.size(), 4u);
  EXPECT_NE(d.text("(3)"), nullptr);
  auto s2 = canvas();
  e.DrawDXF(2, s2.get(), p);
  EXPECT_NE(drawn(*s2).text("4.00"), nullptr);
  auto s3 = canvas();
  e.DrawDXF(3, s3.get(), p);
  d = drawn(*s3);
  EXPECT_NE(d.text("4.00"), nullptr);
  EXPECT_GT(d.lines.size() + d.others, 2u);  // the arrows of the load
}

}  // namespace
