// World-to-device mapping: rounding to pixels, projection and its inverse.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "calcore/FGeometry.h"
#include "drawkit3d/frect.h"

TEST(CoorRounding, LengthsRoundHalfUpAndNegativesTowardZeroOfTheDoubledValue) {
  struct Case {
    float scale;
    double len;
    int px;
  };
  const Case cases[] = {
      {1.0f, 2.5, 3},  {1.0f, 2.4, 2},   {1.0f, 0.0, 0},   {1.0f, -0.7, 0},
      {1.0f, -1.2, 0}, {1.0f, -1.7, -1}, {1.0f, -4.0, -3}, {2.0f, 1.25, 3},
      {0.5f, -8.0, -3}, {1.0f, 1e12, INT_MAX / 2},
  };
  for (const Case& c : cases) {
    CFCoor m;
    m.SetScale(c.scale);
    EXPECT_EQ(m.FPtoDP(c.len), c.px) << "scale " << c.scale << " length " << c.len;
  }
}

TEST(CoorRounding, WorldPointsToDevicePoints) {
  struct Case {
    CFPoint origin;
    float scale;
    int reverse;
    CFPoint world;
    CPoint device;
  };
  const Case cases[] = {
      // The default plan mapping: device y runs downwards.
      {CFPoint(), 1.0f, 1, CFPoint(3, -4, 0), CPoint(3, 4)},
      {CFPoint(), 1.0f, 1, CFPoint(3, 4, 0), CPoint(3, -3)},
      {CFPoint(1, 1, 0), 2.0f, 0, CFPoint(2.25f, 1, 0), CPoint(3, 0)},
      {CFPoint(1, 1, 0), 2.0f, 0, CFPoint(1, -1, 0), CPoint(0, -3)},
      {CFPoint(10, 20, 0), 0.5f, 1, CFPoint(15, 15, 0), CPoint(3, 3)},
  };
  for (const Case& c : cases) {
    CFCoor m;  // plan view
    m.Init(c.origin, c.scale, c.reverse);
    EXPECT_EQ(m.FP2toDP(c.world), c.device) << c.world.x << "," << c.world.y;
    // In plan view the projection leaves points of z = 0 where they are.
    EXPECT_EQ(m.FPtoDP(c.world), c.device) << c.world.x << "," << c.world.y;
  }
}

TEST(CoorRounding, DevicePointsBackToWorld) {
  CFCoor m;
  m.Init(CFPoint(10, 20, 0), 0.5f, 1);
  m.m_Origin.z = 5.0f;
  const CFPoint w = m.DPtoFP(CPoint(3, 4));
  EXPECT_FLOAT_EQ(w.x, 16.0f);
  EXPECT_FLOAT_EQ(w.y, 12.0f);
  EXPECT_FLOAT_EQ(w.z, 5.0f);  // the origin is added in all three coordinates
  EXPECT_DOUBLE_EQ(m.DPtoFP(3), 6.0);
  const CFPoint g = m.DPtoFP3(CPoint(3, 4));  // back onto z = 0
  EXPECT_NEAR(g.x, 16.0f, 1e-4);
  EXPECT_NEAR(g.y, 12.0f, 1e-4);
  EXPECT_EQ(g.z, 0.0f);
  m.SetReverse(0);
  EXPECT_FLOAT_EQ(m.DPtoFP(CPoint(3, 4)).y, 28.0f);
}

TEST(CoorRounding, WorldRectangleCoversItsCornersInDeviceOrder) {
  CFCoor m;  // y reversed: the world's upper edge becomes the device's top
  const CRect r = m.FPtoDP(CFRect(0, 0, 10, 5));
  EXPECT_EQ(r, CRect(0, -4, 10, 0));
  EXPECT_LE(r.left, r.right);
  EXPECT_LE(r.top, r.bottom);
}

TEST(CoorSetup, ConstructorsAndInit) {
  const CFCoor plan;
  EXPECT_EQ(plan.GetScale(), 1.0f);
  EXPECT_EQ(plan.IsReverseY(), 1);
  EXPECT_EQ(plan.GetTilt(), 1.5707964f);
  EXPECT_EQ(plan.GetTurn(), 0.0f);
  EXPECT_EQ(plan.GetDeviceRect(), CRect(0, 0, 0, 0));

  CFCoor elev(CFPoint(1, 2, 3), 4.0f, 0);
  EXPECT_EQ(elev.GetOrigin().z, 0.0f);
  EXPECT_EQ(elev.GetTilt(), 0.0f);
  EXPECT_EQ(elev.IsReverseY(), 0);
  // Looking horizontally, every point of the ground plane lands on one device row.
  EXPECT_EQ(elev.FPtoDP(CFPoint(5, 7, 0)).y, elev.FPtoDP(CFPoint(-3, 100, 0)).y);

  CFCoor m;
  m.m_Origin.z = 9.0f;
  m.SetTurn(0.5f);
  m.Init(CFPoint(1, 2, 3), 2.0f, 0);
  EXPECT_EQ(m.GetOrigin().x, 1.0f);
  EXPECT_EQ(m.GetOrigin().y, 2.0f);
  EXPECT_EQ(m.GetOrigin().z, 9.0f);
  EXPECT_EQ(m.GetTurn(), 0.5f);
  EXPECT_EQ(m.GetTilt(), 1.5707964f);
  m.SetOrigin(CFPoint(-1, -2, -3));
  EXPECT_EQ(m.GetOrigin().z, 9.0f);
}

TEST(CoorProjection, BackProjectionRecoversGroundPoints) {
  const float turns[] = {0.0f, 0.5f, 1.5707964f, 2.5f, -1.2f, 3.1415927f};
  const float tilts[] = {1.5707964f, 0.9f, -0.6f, 3.0f, 2e-7f};
  const CFPoint pts[] = {CFPoint(0, 0, 0), CFPoint(3, -4, 0), CFPoint(-250.5f, 1000, 0),
                         CFPoint(0.001f, 0.002f, 0)};
  const CFCoor m;
  for (float turn : turns)
    for (float tilt : tilts)
      for (const CFPoint& p : pts) {
        float u, v, x = 1, y = 1, z = 1;
        m.TouYing3Dto2D(p.x, p.y, p.z, turn, tilt, u, v);
        m.FanTouYing2Dto3D(u, v, turn, tilt, x, y, z);
        const double tol = 2e-5 * (1.0 + std::fabs(p.x) + std::fabs(p.y));
        EXPECT_NEAR(x, p.x, tol) << "turn " << turn << " tilt " << tilt;
        EXPECT_NEAR(y, p.y, tol) << "turn " << turn << " tilt " << tilt;
        EXPECT_EQ(z, 0.0f);
      }
}

TEST(CoorProjection, HorizontalViewLiftsOntoTheViewPlane) {
  const CFCoor m;
  const float turn = 0.7f;
  for (float tilt : {0.0f, 5e-8f, -5e-8f}) {
    // A point of the vertical plane through z along the view's direction.
    const float d = 6.0f, h = -2.5f;
    const CFPoint p(d * std::cos(turn), d * std::sin(turn), h);
    float u, v, x, y, z;
    m.TouYing3Dto2D(p.x, p.y, p.z, turn, tilt, u, v);
    EXPECT_NEAR(u, d, 1e-5);
    EXPECT_NEAR(v, h, 1e-5);
    m.FanTouYing2Dto3D(u, v, turn, tilt, x, y, z);
    EXPECT_EQ(z, v);
    EXPECT_NEAR(x, p.x, 1e-5);
    EXPECT_NEAR(y, p.y, 1e-5);
  }
}

TEST(CoorProjection, PlanViewAndElevationOfASpacePoint) {
  CFCoor m;
  CFPoint q = m.PointTouYing(CFPoint(2, 3, 7));
  EXPECT_NEAR(q.x, 2.0f, 1e-6);
  EXPECT_NEAR(q.y, 3.0f, 1e-6);  // z has no effect looking straight down
  EXPECT_EQ(q.z, 0.0f);
  m.SetTilt(0.0f);
  m.SetTurn(1.5707964f);  // a quarter turn: u is world y, v the height
  q = m.PointTouYing(CFPoint(2, 3, 7));
  EXPECT_NEAR(q.x, 3.0f, 1e-6);
  EXPECT_NEAR(q.y, 7.0f, 1e-6);
}
