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
  // A node moved down by less than the label's last place keeps the sign its format gave it.
  EXPECT_NE(d.text("0.00,-0.00"), nullptr);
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

// Every class draws its texts at one scale, sizes in metres becoming
// millimetres, and its displacement pairs as (ux, uy). Taken literally, the
// six-node triangle's number and the surface-load values would be a fraction
// of a millimetre high. The three-node triangle alone hands its arrow spacing
// on in millimetres, so its line loads show an arrow at each end only.
TEST(PlaneDrawScales, SizesSpacingAndLabelsAgreeAcrossClasses) {
  CFemNode n[9];
  const double xy[9][2] = {{0, 0}, {3, 0}, {0, 3}, {1.5, 0}, {1.5, 1.5}, {0, 1.5}, {0, 0}, {0, 0}, {0, 0}};
  for (int i = 0; i < 9; ++i) n[i].m_dX = xy[i][0], n[i].m_dY = xy[i][1];
  CElePlanTri3 t3;
  CElePlanTri6DC t6;
  for (int i = 0; i < 3; ++i) t3.m_aNode.push_back(&n[i]);
  for (int i = 0; i < 6; ++i) t6.m_aNode.push_back(&n[i]);
  t6.m_nNumber = 5;
  float p[3] = {0.3f, 1.0f, 0.5f};

  auto s = canvas();
  t6.DrawDXF(0, s.get(), p);
  Drawn d = drawn(*s);
  ASSERT_EQ(d.circles.size(), 1u);
  EXPECT_NEAR(d.circles[0]->m_fR, 300, 1e-3);
  ASSERT_NE(d.text("5"), nullptr);
  EXPECT_NEAR(d.text("5")->m_fHeight, 300, 1e-3);

  auto* q3 = new CPlanTri3_MianLoad;
  q3->q = 7;
  t3.AddLoad(q3);
  auto* q6 = new CPlanTri6DC_MianLoad;
  q6->q = 7;
  t6.AddLoad(q6);
  float pq[3] = {0.02f, 0.25f, 0.5f};  // load scale, text height, spacing
  for (CFemElement* e : {static_cast<CFemElement*>(&t3), static_cast<CFemElement*>(&t6)}) {
    auto c = canvas();
    e->DrawDXF(3, c.get(), pq);
    const DxfText* t = drawn(*c).text("7.00");
    ASSERT_NE(t, nullptr) << e->m_nType;
    EXPECT_NEAR(t->m_fHeight, 250, 1e-3) << e->m_nType;
  }

  // A uniform load along the 3 m side at 0.5 m spacing: the three-node
  // triangle's spacing of 500 leaves one arrow at each end; the six-node
  // triangle's spacing of 0.5 m gives seven.
  auto* line = new CPlanTri3_XianLoad;
  line->q1 = line->q2 = 10;
  line->alpha = -std::numbers::pi / 2;
  line->xs[1] = 3;
  t3.AddLoad(line);
  auto* line6 = new CPlanTri6DC_XianLoad;
  line6->q1 = line6->q2 = 10;
  line6->alpha = -std::numbers::pi / 2;
  line6->xs[1] = 3;
  t6.AddLoad(line6);
  const struct {
    CFemElement* e;
    int arrows;
  } spacing[] = {{&t3, 2}, {&t6, 7}};
  for (const auto& c : spacing) {
    auto cv = canvas();
    c.e->DrawDXF(2, cv.get(), pq);
    int tips = 0;
    for (const DxfEntity* e = cv->m_pHead; e; e = e->m_pNext) tips += e->m_nType == DXF_SOLID;
    EXPECT_EQ(tips, c.arrows) << c.e->m_nType;
  }

  CElePlanQua8DC q8;
  const double qxy[8][2] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 0}, {2, 1}, {1, 2}, {0, 1}};
  for (int i = 0; i < 8; ++i) n[i].m_dX = qxy[i][0], n[i].m_dY = qxy[i][1];
  n[8].m_dX = 1, n[8].m_dY = 1;
  for (int i = 0; i < 9; ++i) q8.m_aNode.push_back(&n[i]);
  n[2].m_dDisp[0] = 1.25, n[2].m_dDisp[1] = -0.5;
  float pd[3] = {0, 0.1f, 0};
  auto c8 = canvas();
  q8.DrawDXF(4, c8.get(), pd);
  EXPECT_NE(drawn(*c8).text("1.25,-0.50"), nullptr);
}

// The six-node triangle draws its deformed outline through the corners only;
// the mid-side values are written where those nodes stand undeformed.
TEST(PlaneDrawScales, SixNodeTriangleLabelsMidSideNodesInPlace) {
  CFemNode n[6];
  const double xy[6][2] = {{0, 0}, {3, 0}, {0, 3}, {1.5, 0}, {1.5, 1.5}, {0, 1.5}};
  CElePlanTri6DC e;
  for (int i = 0; i < 6; ++i) {
    n[i].m_dX = xy[i][0], n[i].m_dY = xy[i][1];
    n[i].m_dDisp[0] = 0.01 * (i + 1), n[i].m_dDisp[1] = -0.02;
    e.m_aNode.push_back(&n[i]);
  }
  float p[3] = {10.0f, 0.1f, 0};
  auto s = canvas();
  e.DrawDXF(4, s.get(), p);
  Drawn d = drawn(*s);
  EXPECT_EQ(d.lines.size(), 3u);
  EXPECT_TRUE(has_line(d, 100, -200, 3200, -200));  // corners 1-2 moved by 10 x (0.01, -0.02), (0.02, -0.02)
  ASSERT_EQ(d.texts.size(), 6u);
  const DxfText* corner = d.text("0.03,-0.02");
  ASSERT_NE(corner, nullptr);
  EXPECT_NEAR(corner->m_fX, 300, 1e-2);
  EXPECT_NEAR(corner->m_fY, 2800, 1e-2);
  const DxfText* mid = d.text("0.05,-0.02");  // node 5, on side 2-3
  ASSERT_NE(mid, nullptr);
  EXPECT_NEAR(mid->m_fX, 1500, 1e-2);
  EXPECT_NEAR(mid->m_fY, 1500, 1e-2);
}

// Edge-load value of a quadrilateral: the tails lie q·scale from the ends in
// the direction angle·3.14/180 + pi; at 90 degrees that is a hair off +x.
TEST(PlaneQuadDraw, EdgeLoadValueAtItsTails) {
  CFemNode n[4];
  CElePlanQua4Rot e;
  const double xy[4][2] = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    n[i].m_dX = xy[i][0], n[i].m_dY = xy[i][1];
    e.m_aNode.push_back(&n[i]);
  }
  auto* q = new CPlanQua4Rot_MianLoad;
  q->qa = 4, q->xs[1] = 2, q->angle = 90;
  e.AddLoad(q);
  float p[3] = {0.1f, 0.2f, 0.5f};
  auto s = canvas();
  e.DrawDXF(3, s.get(), p);
  const DxfText* t = drawn(*s).text("4.00");
  ASSERT_NE(t, nullptr);
  const float d = 90 * 3.14f / 180 + 3.1415927f;
  EXPECT_NEAR(t->m_fX, (1 + 0.4f * std::cos(d)) * 1000, 1e-3);
  EXPECT_NEAR(t->m_fY, 0.4f * std::sin(d) * 1000, 1e-3);
}

// A quadrilateral's point load in degrees: the arrow's end, where its value
// stands, takes angle·3.14 first and divides by 180 after, to the last bit.
TEST(PlaneQuadDraw, PointLoadAngleConvertedAngleTimesPiOver180) {
  for (float angle : {27.0f, 38.0f, 56.0f}) {
    CFemNode n[4];
    CElePlanQua4Rot e;
    for (int i = 0; i < 4; ++i) e.m_aNode.push_back(&n[i]);
    auto* P = new CPlanQua4Rot_DianLoad;
    P->P = 100, P->angle = angle, P->x = 1, P->y = 1;
    e.AddLoad(P);
    float p[3] = {0.1f, 0.2f, 0.5f};
    auto s = canvas();
    e.DrawDXF(1, s.get(), p);
    const DxfText* t = drawn(*s).text("100.00");
    ASSERT_NE(t, nullptr);
    const float a = angle * 3.14f / 180, L = 100.0f * p[0];
    EXPECT_EQ(t->m_fX, (1 + L * std::cos(a)) * 1000) << angle;
    EXPECT_EQ(t->m_fY, (1 + L * std::sin(a)) * 1000) << angle;
  }
}

}  // namespace
