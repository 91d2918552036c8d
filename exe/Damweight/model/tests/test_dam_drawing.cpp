// The water levels, additional loads and equipment drawn into a canvas.
#include <gtest/gtest.h>

#include "dam_data.h"
#include "drawkit3d/base_sgt.h"

namespace {
CFRect Extent(const CBase_SGT& c) { return c.GetFRect(); }
}  // namespace

TEST(DamSketch, WaterLevelsOfTheFourConditions) {
  struct Case {
    float B, mark;
  } cases[] = {{84, 2}, {300, 6}, {800, 10}};
  for (const Case& c : cases) {
    CDamData d;
    d.CalcLayerGeometry();
    CBase_SGT canvas;
    canvas.New_MemDxf();
    const float xL = -18 - 0.3f * c.B, xR = 66 + 0.3f * c.B;
    d.DrawWaterLevels(&canvas, xL, xR, 50, c.B, 1000);
    // per condition and side: the level line, the mark's three edges, three strokes and the elevation
    EXPECT_EQ(canvas.GetEntityCount(), 4 * 2 * 8) << c.B;
    const CFRect r = Extent(canvas);
    EXPECT_NEAR(r.left, xL * 1000, 1) << c.B;
    EXPECT_GT(r.right, xR * 1000) << c.B;  // the elevation texts stand beside the marks
    // the lowest stroke hangs one mark size under the lowest level (70 m)
    EXPECT_NEAR(r.top, (70 - c.mark) * 1000, 1) << c.B;
  }
  CDamData d;
  d.DrawWaterLevels(nullptr, 0, 1, 0, 1, 1);  // no canvas, nothing happens
}

TEST(DamSketch, LoadsAndEquipmentArrows) {
  CBase_SGT canvas;
  canvas.New_MemDxf();
  CDamExtraLoad p;
  p.m_fAngle = 0;
  p.m_fX1 = 2;
  p.m_fY1 = -5;
  p.Draw(&canvas, 3, 1000, 0, 120);
  EXPECT_EQ(canvas.GetEntityCount(), 3);
  CFRect r = Extent(canvas);
  EXPECT_NEAR(r.left, 2000, 1);
  EXPECT_NEAR(r.right, 5000, 1);  // the shaft runs 3 m in the load's direction
  canvas.New_MemDxf();
  CDamExtraLoad q;
  q.m_nKind = 1;
  q.m_fX1 = 0;
  q.m_fY1 = 0;
  q.m_fX2 = 4;
  q.m_fY2 = 0;  // q1 = q2 = 0: arrows of no length
  q.Draw(&canvas, 2, 1000, 0, 0);
  EXPECT_EQ(canvas.GetEntityCount(), 2 + 5 * 3);
  canvas.New_MemDxf();
  CDamEquipment e;
  e.m_fX = 1;
  e.m_fY = 0;
  e.Draw(&canvas, 2, 1000, 0, 0);
  EXPECT_EQ(canvas.GetEntityCount(), 3);
  r = Extent(canvas);
  EXPECT_NEAR(r.top, -2000, 1);
  EXPECT_NEAR(r.bottom, 0, 1);
}
