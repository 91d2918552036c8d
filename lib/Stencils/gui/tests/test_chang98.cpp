/*
 * Checks the colour-field plan on a four-node square, with no window or device. Square supplies
 * the mesh, View a fixed projection, and Corner turns planned vertices back into colours to
 * compare with the ramp functions. The cases cover the three colour modes, a field without spread,
 * and triangles that are off the area or name missing nodes.
 */
#include <gtest/gtest.h>

#include "drawkit3d/colours.h"
#include "stencils/chang98.h"

namespace {

// The unit square in two triangles; node values 0, 10, 30, 20 in the chosen slot.
CChang98 Square(float offsetX = 0) {
  CChang98 f;
  const float xy[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const float values[4] = {0, 10, 30, 20};
  for (int i = 0; i < 4; ++i) {
    CChangNode n;
    n.id = i + 1;
    n.x = xy[i][0] + offsetX, n.y = xy[i][1];
    n.v[2] = values[i];
    // Differs from slot 2, so reading the wrong slot would flatten the field and fail the span
    // checks.
    n.v[0] = 5;  // another quantity: not shown
    f.m_aNode.push_back(n);
  }
  f.m_aTri.push_back({{1, 2, 3}});
  f.m_aTri.push_back({{1, 3, 4}});
  f.m_nValueIndex = 2;
  return f;
}

// Plan view: 1 m of the field (1000 drawing units) is 100 pixels; y grows downwards from 200.
CFCoor View() {
  CFCoor c;
  // Node 3 at (1, 1) m is (1000, 1000) units: x = 1000 * 0.1 = 100, y = (2000 - 1000) * 0.1 = 100.
  c.Init(CFPoint(0, 2000, 0), 0.1f, 1);
  return c;
}

// Undoes the shift by 8 that widened the channels to 16 bits.
COLORREF Corner(const FieldVertex& v) { return RGB(v.red >> 8, v.green >> 8, v.blue >> 8); }

TEST(ColourField, DefaultRampRunsFromTheLowestToTheHighestStep) {
  CChang98 f = Square();
  FieldGradient g;
  ASSERT_EQ(f.PlanCaiSeTu(View(), 400, 300, g), 1);
  EXPECT_EQ(g.vmin, 0);
  EXPECT_EQ(g.vmax, 30);
  ASSERT_EQ(g.tris.size(), 2u);
  EXPECT_EQ(Corner(g.vertices[0]), Get_RGB(0));
  EXPECT_EQ(Corner(g.vertices[2]), Get_RGB(1280));
  EXPECT_EQ(Corner(g.vertices[1]), Get_RGB(426));  // trunc(10/30 * 1280)
  EXPECT_EQ(g.vertices[2].x, 100);
  EXPECT_EQ(g.vertices[2].y, 100);
  EXPECT_EQ(g.vertices[2].alpha, 0);
}

TEST(ColourField, CustomPairBlackToRed) {
  CChang98 f = Square();
  f.m_clrLow = RGB(0, 0, 0);
  f.m_clrHigh = RGB(255, 0, 0);
  FieldGradient g;
  f.PlanCaiSeTu(View(), 400, 300, g);
  EXPECT_EQ(Corner(g.vertices[0]), RGB(0, 0, 0));
  // The top step 1280 / 6 gives grey 213, mapped onto red 0 to 255; green and blue are 0 at both
  // ends and stay 0.
  EXPECT_EQ(Corner(g.vertices[2]), RGB(213, 0, 0));  // about 84 % of red
  EXPECT_NEAR(213.0 / 255.0, 0.84, 0.005);
}

TEST(ColourField, AutoCadStepsFromTenToTwoHundred) {
  CChang98 f = Square();
  CChang& field = f;  // the switch is the plain field's
  field.m_bAcadColor = 1;
  FieldGradient g;
  f.PlanCaiSeTu(View(), 400, 300, g);
  int r, gr, b;
  Get_AcadRGB(10, r, gr, b);
  EXPECT_EQ(Corner(g.vertices[0]), RGB(r, gr, b));
  // The maximum gives step 19, plus 1 is 20, times 10 is 200.
  Get_AcadRGB(200, r, gr, b);
  EXPECT_EQ(Corner(g.vertices[2]), RGB(r, gr, b));
}

TEST(ColourField, EqualValuesTakeTheLowestStep) {
  CChang98 f = Square();
  for (auto& n : f.m_aNode) n.v[2] = 7;
  for (int acad : {0, 1}) {
    f.m_bAcadColor = acad;
    FieldGradient g;
    ASSERT_EQ(f.PlanCaiSeTu(View(), 400, 300, g), 1);
    for (const auto& v : g.vertices) EXPECT_EQ(Corner(v), f.ValueColour(7, 7, 0)) << acad;
    // With no spread the result matches the bottom of an ordinary range, in both modes.
    EXPECT_EQ(f.ValueColour(7, 7, 0), f.ValueColour(0, 0, 1));
  }
}

TEST(ColourField, NothingVisibleOrNothingValid) {
  CChang98 far = Square(50);  // 5000 pixels to the right
  FieldGradient g;
  EXPECT_EQ(far.PlanCaiSeTu(View(), 400, 300, g), 0);
  EXPECT_TRUE(g.tris.empty());

  CChang98 bad = Square();
  bad.m_aTri = {{{1, 2, 9}}, {{0, 1, 2}}, {{1, 3, 4}}};  // node numbers are 1-based
  // g is reused on purpose: the plan resets it before filling.
  ASSERT_EQ(bad.PlanCaiSeTu(View(), 400, 300, g), 1);
  // Node 9 is past the four nodes and 0 is below the first, so only {1, 3, 4} remains.
  EXPECT_EQ(g.tris.size(), 1u);
}

TEST(ColourField, RampEndsAndAutoCadColours) {
  EXPECT_EQ(Get_RGB(0), RGB(0, 0, 255));
  EXPECT_EQ(Get_RGB(512), RGB(0, 255, 0));
  EXPECT_EQ(Get_RGB(1024), RGB(255, 0, 0));
  // Steps past 1280 hold the end colour.
  EXPECT_EQ(Get_RGB(5000), Get_RGB(1280));
  int r, g, b;
  Get_AcadRGB(1, r, g, b);
  EXPECT_EQ(RGB(r, g, b), RGB(255, 0, 0));
}

}  // namespace
