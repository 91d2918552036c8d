/*
 * Checks the cross-section geometry of a soft-soil item against hand-computed abscissas, heights
 * and break lists. Each test builds its own item, passes it through MakePlain and then changes
 * only the fields it needs, so the numbers rest on an 18.7 m fill with 1:1.5 slopes and a 24.5 m
 * crest. X runs from the left toe at 0 and heights are measured from the ground surface. The early
 * tests fix the outline and its crossings with a level; the later ones check the sorted lists of
 * load, output and slice breakpoints.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "items/SoftSoilData.h"
#include "plain_item.h"

namespace {

TEST(SectionGeometry, DefaultSubgrade) {
  CSoftSoilData d;
  MakePlain(d);
  // 18.7 x 1.5 = 28.05 for one slope; two slopes and the 24.5 crest make the 80.6 base.
  EXPECT_NEAR(d.SlopeWidth(), 28.05f, 1e-4);
  EXPECT_NEAR(d.BaseWidth(), 80.6f, 1e-4);
  EXPECT_NEAR(d.CentreLineX(), 40.3f, 1e-4);
  EXPECT_EQ(d.BermOffset(), 0);
  float x[kMaxOutlinePoints], y[kMaxOutlinePoints];
  ASSERT_EQ(d.GetOutlinePoints(x, y, 0), 4);
  const float ex[4] = {0, 28.05f, 52.55f, 80.6f}, ey[4] = {0, 18.7f, 18.7f, 0};
  for (int i = 0; i < 4; i++) {
    EXPECT_NEAR(x[i], ex[i], 1e-4) << i;
    EXPECT_NEAR(y[i], ey[i], 1e-4) << i;
  }
}

TEST(SectionGeometry, DefaultBerm) {
  CSoftSoilData d;
  MakePlain(d);
  d.m_bBerm = 1;
  d.m_fBermHeight = 8, d.m_fBermWidth = 10, d.m_fBermSlope = 1.5f;
  // The berm's outer face takes 8 x 1.5 = 12, its top 10, and the slope above it (18.7 - 8) x 1.5
  // = 16.05, together 38.05. That is 10 more than without a berm, which is the offset checked
  // next.
  EXPECT_NEAR(d.SlopeWidth(), 38.05f, 1e-4);
  EXPECT_NEAR(d.BermOffset(), 10.0f, 1e-4);
  EXPECT_NEAR(d.BaseWidth(), 100.6f, 1e-4);
  float x[kMaxOutlinePoints], y[kMaxOutlinePoints];
  ASSERT_EQ(d.GetOutlinePoints(x, y, 0), 8);
  const float ex[8] = {0, 12, 22, 38.05f, 62.55f, 78.6f, 88.6f, 100.6f};
  const float ey[8] = {0, 8, 8, 18.7f, 18.7f, 8, 8, 0};
  for (int i = 0; i < 8; i++) {
    EXPECT_NEAR(x[i], ex[i], 1e-3) << i;
    EXPECT_NEAR(y[i], ey[i], 1e-4) << i;
  }
  // The main slopes carried down past the berm.
  float xl = 0, xr = 0;
  // The left main slope, extended, meets the ground at 10, so at height 4 it lies at 10 + 4 x 1.5
  // = 16; the right one mirrors it at 100.6 - 16 = 84.6.
  ASSERT_EQ(d.GetSlopeIntersections(4, xl, xr), 1);
  EXPECT_NEAR(xl, 16.0f, 1e-3);
  EXPECT_NEAR(xr, 84.6f, 1e-3);
  // One side's berm: a parallelogram of 10 m by 8 m.
  EXPECT_NEAR(d.BermWeight(), 80 * d.m_fBermGamma, 0.01);

  // h1 is the height of the extended main slope at x: zero at 5, before that slope starts at 10,
  // and (12 - 10) / 1.5 at 12. The abscissa 88.6 is the mirror of 12. The toe itself and points
  // inside 22 do not count as under the berm.
  struct Case {
    float x;
    int under;
    float h1;
  } cases[] = {{5, 1, 0}, {12, 1, 2 / 1.5f}, {88.6f, 1, 2 / 1.5f}, {25, 0, 0}, {50, 0, 0}, {0, 0, 0}};
  for (const Case& c : cases) {
    float h1 = -1, hb = -1;
    EXPECT_EQ(d.BermSplitAt(c.x, h1, hb), c.under) << c.x;
    if (c.under) {
      EXPECT_NEAR(h1, c.h1, 1e-4) << c.x;
      EXPECT_FLOAT_EQ(hb, 8);
    }
  }
}

TEST(SectionGeometry, SurfaceHeight) {
  CSoftSoilData d;
  MakePlain(d);
  struct Case {
    float x, h;
  } cases[] = {{-5, 0}, {0, 0}, {14.025f, 9.35f}, {28.05f, 18.7f}, {40, 18.7f}, {66.575f, 9.35f}, {80.6f, 0},
               {200, 0}};
  for (const Case& c : cases)
    for (int side : {0, 1}) EXPECT_NEAR(d.OutlineHeightAt(c.x, side), c.h, 1e-3) << c.x << " side " << side;
}

// An outline with an up and a down step picks the point by the side.
class SteppedItem : public CSoftSoilData {
 public:
  // Repeated abscissas at 5 and 10 form the vertical steps. The level argument is ignored, and the
  // caller's arrays must hold at least five points.
  int GetOutlinePoints(float* x, float* y, int) override {
    const float px[5] = {0, 5, 5, 10, 10}, py[5] = {0, 0, 3, 3, 0};
    for (int i = 0; i < 5; i++) x[i] = px[i], y[i] = py[i];
    return 5;
  }
};

TEST(SectionGeometry, VerticalStepsByTheSide) {
  SteppedItem d;
  MakePlain(d);
  EXPECT_FLOAT_EQ(d.OutlineHeightAt(5, 1), 3);  // just right of the step
  EXPECT_FLOAT_EQ(d.OutlineHeightAt(5, 0), 0);
  EXPECT_FLOAT_EQ(d.OutlineHeightAt(10, 1), 0);
  EXPECT_FLOAT_EQ(d.OutlineHeightAt(10, 0), 3);
  EXPECT_FLOAT_EQ(d.OutlineHeightAt(7, 0), 3);
}

TEST(SectionGeometry, CrossingsOfALevel) {
  CSoftSoilData d;
  MakePlain(d);
  struct Case {
    float y;
    int found;
    float xl, xr;
  } cases[] = {{18.7f, 1, 28.05f, 52.55f}, {9.35f, 1, 14.025f, 66.575f}, {0, 1, 0, 80.6f}, {20, 0, 0, 80.6f}};
  for (const Case& c : cases) {
    float xl = -1, xr = -1;
    EXPECT_EQ(d.OutlineCrossingsAt(c.y, xl, xr, 0), c.found) << c.y;
    EXPECT_NEAR(xl, c.xl, 1e-3) << c.y;
    EXPECT_NEAR(xr, c.xr, 1e-3) << c.y;
  }
}

TEST(SectionGeometry, OutputAbscissas) {
  CSoftSoilData d;
  MakePlain(d);
  d.m_nBoreholeCount = 0;
  std::vector<float> list;
  d.CollectOutputAbscissas(list);
  std::vector<float> expected = {0, 28.05f, 52.55f, 80.6f};
  for (float a : {0.0f, 28.05f, 52.55f}) {
    const float b = a == 0 ? 28.05f : a == 28.05f ? 52.55f : 80.6f;
    // Points stop short of the section's end: 28.05 / 2 truncates to 14, so j ends at 13 and the
    // last point is 26, not 28. With the four outline points this gives 41.
    for (int j = 1; j < static_cast<int>((b - a) / 2); j++) expected.push_back(a + 2 * j);
  }
  std::sort(expected.begin(), expected.end());
  ASSERT_EQ(list.size(), 41u);  // 13 + 11 + 13 two-metre points
  for (size_t i = 0; i < list.size(); i++) EXPECT_NEAR(list[i], expected[i], 1e-3) << i;
}

TEST(SectionGeometry, LoadBreakpointsOfBermAndLayers) {
  CSoftSoilData d;
  MakePlain(d);
  d.m_bBerm = 1;
  d.m_fBermHeight = 8, d.m_fBermWidth = 10, d.m_fBermSlope = 1.5f;
  d.m_nEmbLayerCount = 2;
  d.m_aEmbLayers[0].m_fThick = 4;
  d.m_aEmbLayers[1] = d.m_aEmbLayers[0];
  std::vector<float> list;
  d.CollectLoadBreakpoints(list);
  // The layer boundary at 4 m cuts the extended main slopes at 16 and 84.6, not the berm's outer
  // face at 6. Those slopes also add their ground points, 10 and 90.6.
  const float expected[] = {0, 10, 12, 16, 22, 38.05f, 62.55f, 78.6f, 84.6f, 88.6f, 90.6f, 100.6f};
  ASSERT_EQ(list.size(), std::size(expected));
  for (size_t i = 0; i < list.size(); i++) EXPECT_NEAR(list[i], expected[i], 1e-3) << i;
}

}  // namespace

namespace {

TEST(SectionGeometry, SliceBreakpointsOfACircle) {
  CSoftSoilData d;
  MakePlain(d);
  d.m_nGroundLayerCount = 1;
  d.m_nBoreholeCount = 1;
  d.m_aGroundLayers[0].m_fBoreThick[0] = 3;
  d.m_aGroundLayers[0].m_fThick = 3;
  std::vector<float> list;
  // The arguments are the circle's centre x, centre height and radius. Its lowest point is 25 - 30
  // = -5, so it does reach the layer bottom at -3.
  ASSERT_EQ(d.CollectSliceBreakpoints(list, 40, 25, 30), 1);
  // Circle ends, the ground surface (h 0) and the layer bottom at -3 cut by the
  // circle, and the circle's centre abscissa from the water level far below it.
  const float s0 = std::sqrt(30.0f * 30 - 25 * 25), s3 = std::sqrt(30.0f * 30 - 28 * 28);
  const float expected[] = {10, 40 - s0, 40 - s3, 40, 40 + s3, 40 + s0, 70};
  ASSERT_EQ(list.size(), std::size(expected));
  for (size_t i = 0; i < list.size(); i++) EXPECT_NEAR(list[i], expected[i], 2e-3) << i;
}

// A level above the fill meets no slope; the toes stand for its crossings.
TEST(SectionGeometry, SliceBreakpointsOfLevelsAboveTheFill) {
  struct Case {
    const char* what;
    int cushion;
    int layers;
  } cases[] = {{"cushion thicker than the fill", 1, 1}, {"layer boundary above the fill", 0, 2}};
  for (const Case& c : cases) {
    CSoftSoilData d;
    MakePlain(d);
    d.m_nGroundLayerCount = 1;
    d.m_nBoreholeCount = 1;
    d.m_aGroundLayers[0].m_fBoreThick[0] = 3;
    d.m_aGroundLayers[0].m_fThick = 3;
    d.m_bCushion = c.cushion;
    d.m_fCushionThick = 19.7f;
    d.m_nEmbLayerCount = c.layers;
    d.m_aEmbLayers[0].m_fThick = 20;
    std::vector<float> list;
    ASSERT_EQ(d.CollectSliceBreakpoints(list, 40, 25, 30), 1) << c.what;
    ASSERT_FALSE(list.empty()) << c.what;
    // The toe at 0 lies outside the circle's left end at 10 and is still listed, so the list may
    // reach beyond the circle.
    EXPECT_NEAR(list.front(), 0, 1e-4) << c.what;
    EXPECT_NEAR(list.back(), 80.6f, 1e-3) << c.what;
    EXPECT_EQ(list.size(), 9u) << c.what;  // the seven of the plain circle and the two toes
  }
}

}  // namespace
