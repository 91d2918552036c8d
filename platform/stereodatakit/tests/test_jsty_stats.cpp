// The statistics of many structural planes: the rose diagram's sectors and the
// sector under a click, and the pole density field with its contours.
#include <gtest/gtest.h>

#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/chang.h"
#include "drawkit3d/dxf_3d.h"
#include "drawkit3d/dxf_entity.h"
#include "stereodatakit/jsty.h"

namespace {

// Builds data for the statistics kind. The planes are cleared first because the constructor may
// already have put some in, and these would add to the expected counts.
CWedge_TYEXT Planes(std::initializer_list<std::pair<float, float>> ddDip, int method) {
  CWedge_TYEXT d;
  d.m_nKind = 8;
  d.m_nStatMethod = method;
  d.m_nInterval = 1;  // 10 degrees
  d.m_StatPlanes.clear();
  for (const auto& [dd, dip] : ddDip) {
    SPlaneRecord r;
    r.fDipDir = dd;
    r.fDip = dip;
    d.m_StatPlanes.push_back(r);
  }
  return d;
}

int EntitiesOf(CWedge_JSTY_Base& calc, int colour = -1) {
  CBase_SGT c;
  c.New_MemDxf();
  calc.Draw(&c, 0);
  int n = 0;
  // A negative colour counts every entity; otherwise the comparison adds 1 for a match and 0 for
  // the rest.
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext) n += colour < 0 || e->m_nColor == colour;
  return n;
}

TEST(StereoStatistics, RoseSectorsCountThePlanesByDipDirectionAndDip) {
  // Sector k covers 10k up to but not including 10k + 10 degrees. Directions 5, 8 and 360, which
  // wraps to 0, make three in sector 0, while 355 falls in sector 35, so sectors start at north
  // and are not centred on it. Among the dips, 40 and 45 share sector 4, and 80 and 89.5 share
  // sector 8.
  CWedge_TYEXT d = Planes({{5, 40}, {8, 45}, {15, 80}, {355, 12}, {180, 89.5f}, {360, 0}}, 0);
  CWedge_JSTY_Base calc;
  calc.SetData(&d);
  const std::vector<int> dd = calc.RoseDipDirections();
  ASSERT_EQ(dd.size(), 36u);
  struct Case { size_t sector; int count; } byDirection[] = {{0, 3}, {1, 1}, {18, 1}, {35, 1}, {2, 0}};
  for (const Case& c : byDirection) EXPECT_EQ(dd[c.sector], c.count) << "sector " << c.sector;
  const std::vector<int> dips = calc.RoseDips();
  ASSERT_EQ(dips.size(), 9u);
  struct Case2 { size_t sector; int count; } byDip[] = {{0, 1}, {1, 1}, {4, 2}, {8, 2}};
  for (const Case2& c : byDip) EXPECT_EQ(dips[c.sector], c.count) << "dip sector " << c.sector;
  d.m_nInterval = 2;
  // Interval 2 gives 15-degree sectors, 360 / 15 = 24. The change in d takes effect without a new
  // SetData.
  EXPECT_EQ(calc.RoseDipDirections().size(), 24u);
}

TEST(StereoStatistics, AClickFindsTheRoseSectorItLandsInAndTheDrawingMarksIt) {
  // Sector 0 holds two planes and reaches the full radius. The sector at 180 holds one and reaches
  // half of it, so a click towards 185 hits at 0.4 R and misses at 0.6 R. A hit returns the
  // sector's starting direction, a miss -1.
  CWedge_TYEXT d = Planes({{5, 40}, {8, 45}, {185, 30}}, 0);
  CWedge_JSTY_Base calc;
  calc.SetData(&d);
  const float R = calc.m_fRadius, k = 3.1415927f / 180.0f;
  struct Case { float direction, reach, expected; } cases[] = {
      {5, 0.5f, 0}, {5, 0.99f, 0}, {5, 1.1f, -1}, {185, 0.4f, 180}, {185, 0.6f, -1}, {100, 0.1f, -1}};
  for (const Case& c : cases) {
    // Directions run clockwise from north, so x takes the sine and y the cosine.
    const float x = c.reach * R * std::sin(c.direction * k), y = c.reach * R * std::cos(c.direction * k);
    EXPECT_FLOAT_EQ(calc.WhichQX_MousePoint(x, y), c.expected) << c.direction << " at " << c.reach;
  }
  // The table's last click fell in an empty sector, so no sector may still be marked from the
  // earlier hits. This check depends on the order of the cases.
  EXPECT_EQ(EntitiesOf(calc, 2), 0) << "the last click hit nothing";
  // This point lies at direction atan(0.05 / 0.6) = 4.8 degrees and 0.602 R, inside sector 0.
  ASSERT_FLOAT_EQ(calc.WhichQX_MousePoint(0.05f * R, 0.6f * R), 0);
  EXPECT_GT(EntitiesOf(calc, 2), 0) << "the hit sector is drawn marked";
  d.m_nStatMethod = 1;
  EXPECT_FLOAT_EQ(calc.WhichQX_MousePoint(0.1f * R, 0.5f * R), -1) << "only the rose diagram is clicked";
}

TEST(StereoStatistics, PoleDensityPeaksAtTheClusterAndIsContoured) {
  CWedge_TYEXT d = Planes({}, 2);
  for (int i = 0; i < 20; ++i) d.m_StatPlanes.push_back({});
  for (int i = 0; i < 20; ++i) {
    // The cluster spreads over directions 89 to 91 and dips 45 to 46, tight enough for one
    // counting cone to take in all 20 poles.
    d.m_StatPlanes[size_t(i)].fDipDir = 90.0f + float(i % 3) - 1.0f;
    d.m_StatPlanes[size_t(i)].fDip = 45.0f + float(i % 2);
  }
  for (int i = 0; i < 5; ++i) {
    SPlaneRecord r;
    // The pole of 270/30 plunges 60 towards 090, about 75 degrees from the cluster's pole, so
    // these five add to the total of 25 but not to the peak: 20 / 25 = 80 percent.
    r.fDipDir = 270;
    r.fDip = 30;
    d.m_StatPlanes.push_back(r);
  }
  CWedge_JSTY_Base calc;
  calc.SetData(&d);
  CChang field;
  ASSERT_EQ(calc.Statistics(&field, 0), 1);
  ASSERT_FALSE(field.m_aTri.empty());
  double lo = 0, hi = 0;
  field.GetMinMax(lo, hi);
  EXPECT_NEAR(hi, 80.0, 0.01) << "all 20 of 25 poles in the cone at the cluster";
  EXPECT_DOUBLE_EQ(lo, 0.0);
  // The densest node lies at the cluster's pole on the net.
  const CChangNode* top = &field.m_aNode.front();
  for (const CChangNode& n : field.m_aNode)
    if (n.value > top->value) top = &n;
  // A second object with default data serves just to turn the node's drawing position into
  // longitude and latitude.
  CWedge_JSTY_Base net;
  CWedge_TYEXT plain;
  net.SetData(&plain);
  float lon = 0, lat = 0;
  ASSERT_EQ(net.Cal_Point_JingWeiDu(top->x, top->y, lon, lat), 1);
  // The pole of 090/45 plunges 45 towards 270: west of the centre on the equator.
  EXPECT_NEAR(lat, 0.0f, 6.0f);
  EXPECT_LT(top->x, 0.0f);
  d.m_nStatMethod = 1;
  // Method 1 gives the count to compare against; method 2 must add entities to it.
  const int poles = EntitiesOf(calc);
  d.m_nStatMethod = 2;
  EXPECT_GT(EntitiesOf(calc), poles) << "the contours are drawn over the poles";
  CWedge_TYEXT none = Planes({}, 2);
  calc.SetData(&none);
  // With no planes there is no density to compute, and Statistics reports 0.
  EXPECT_EQ(calc.Statistics(&field, 0), 0);
}

}  // namespace

namespace {

// The wedge in space: each corner lies on the three planes that meet there,
// the top passes the face's crest at the wedge's height, and a pair of planes
// that forms no wedge draws nothing.
TEST(StereoWedgeInSpace, CornersLieOnTheirPlanesAndTheTopAtTheHeight) {
  CWedge_TYEXT d;
  d.m_PlaneA = {60, 50, 0, 30, "A"};
  d.m_PlaneB = {120, 50, 0, 30, "B"};
  d.m_Face.fDipDir = 90;
  d.m_Face.fDip = 70;
  d.m_bHasTop = 1;
  d.m_Top.fDipDir = 90;
  d.m_Top.fDip = 5;
  d.m_fH = 20;
  CWedge_JSTY_Base calc;
  calc.SetData(&d);
  SPoint3D p[4];
  ASSERT_EQ(calc.WedgeCorners(p), 1);
  const float k = 3.1415927f / 180.0f;
  const auto normal = [&](float dip, float dd) {
    // Upward unit normal with x east, y north and z up. Unit length makes the dot products below
    // true distances.
    return SVector(std::sin(dip * k) * std::sin(dd * k), std::sin(dip * k) * std::cos(dd * k), std::cos(dip * k));
  };
  const SVector a = normal(50, 60), b = normal(50, 120), f = normal(70, 90), t = normal(5, 90);
  const auto dot = [](const SVector& u, const SVector& v) { return u.x * v.x + u.y * v.y + u.z * v.z; };
  // The crest: 20 m up the face from the toe, H / tan 70 back to the west.
  const SVector crest(-20 / std::tan(70 * k), 0, 20);
  // Corner 1 is where A, the face and the top meet, corner 2 where B, the face and the top meet,
  // corner 3 where A, B and the top meet. A, B and the face pass through the toe at the origin, so
  // their offset is zero; the top is measured from the crest.
  struct Case { int corner; const SVector* n; bool throughToe; } cases[] = {
      {1, &a, true}, {1, &f, true}, {1, &t, false}, {2, &b, true}, {2, &f, true}, {2, &t, false},
      {3, &a, true}, {3, &b, true}, {3, &t, false}};
  for (const Case& c : cases) {
    const float off = c.throughToe ? dot(*c.n, p[c.corner]) : dot(*c.n, p[c.corner]) - dot(*c.n, crest);
    EXPECT_NEAR(off, 0.0f, 1e-3f) << "corner " << c.corner;
  }
  EXPECT_GT(p[3].x, -100.0f);
  // The line of intersection rises westward at 45.9 degrees and meets the top near x = -20.5, at a
  // height of about 21.2.
  EXPECT_LT(p[3].x, 0.0f) << "the back corner lies inside the slope, behind the toe";
  CDXF_3D dxf;
  dxf.New_MemDxf();
  EXPECT_EQ(calc.Draw_Wedge(&dxf), 1);
  EXPECT_GE(dxf.GetEntityCount(), 10);
  // Two identical planes have no single line of intersection, so no wedge exists and the drawing
  // must stay empty.
  d.m_PlaneB = d.m_PlaneA;
  CDXF_3D none;
  none.New_MemDxf();
  EXPECT_EQ(calc.Draw_Wedge(&none), 0);
  EXPECT_EQ(none.GetEntityCount(), 0);
}

}  // namespace
