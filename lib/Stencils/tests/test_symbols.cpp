#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "drawkit3d/dxf_3d.h"
#include "drawkit3d/dxf_entity.h"
#include "stencils/symbols.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

struct Seg {
  float a[3], b[3];
};

std::vector<Seg> Lines(const CDXF_3D& d) {
  std::vector<Seg> out;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE) {
      auto* l = static_cast<DxfLine*>(e);
      out.push_back({{l->m_fX1, l->m_fY1, l->m_fZ1}, {l->m_fX2, l->m_fY2, l->m_fZ2}});
    }
  return out;
}

std::unique_ptr<CDXF_3D> Drawing() { return std::unique_ptr<CDXF_3D>(NewMem3DDxf()); }

TEST(Restraints, SpringZigzagAndEndCircle) {
  auto d = Drawing();
  CDrawYueshu y;
  y.Draw_U_Yueshu(d.get(), 2, 0, 0);
  const auto ls = Lines(*d);
  ASSERT_EQ(ls.size(), 6u + 30u);
  const float corners[] = {150, 450, 750, 1050, 1350};
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(ls[i].b[0], corners[i]);
    EXPECT_FLOAT_EQ(std::fabs(ls[i].b[2]), 200);
  }
  EXPECT_FLOAT_EQ(ls[5].b[0], 1500);
  float lo = 1e9, hi = -1e9;
  for (size_t i = 6; i < ls.size(); ++i) lo = std::min(lo, ls[i].a[0]), hi = std::max(hi, ls[i].a[0]);
  EXPECT_NEAR((lo + hi) / 2, 1580, 0.01);
  EXPECT_NEAR(hi - lo, 160, 0.01);
  EXPECT_FLOAT_EQ(ls.back().b[0], ls[6].a[0]);  // closed
}

struct KindCase {
  int uKind, rKind;
  float uValue, rValue;
  size_t lines;
  const char* what;
};
const KindCase kKinds[] = {
    {0, 0, 0, 0, 0, "free: nothing"},
    {3, 0, 0, 0, 0, "prescribed displacement 0: nothing"},
    {3, 0, 5, 0, 3, "prescribed displacement: shaft and two wings"},
    {1, 0, 0, 0, 31, "rigid: shaft and circle"},
    {0, 1, 0, 0, 2 + 4, "fixed rotation: dashed axis and square"},
    {3, 2, 0, 0, 2 + 30, "elastic rotation: dashed axis and circle"},
    {0, 3, 0, 0, 29, "prescribed rotation 0: the half arc only"},
    {0, 3, 0, -1, 30, "prescribed rotation: arc and tick"},
};

TEST(Restraints, KindsDrawTheirParts) {
  for (const auto& c : kKinds) {
    auto d = Drawing();
    CDrawYueshu y;
    EXPECT_EQ(y.Draw_Yueshu(d.get(), c.uKind, c.rKind, c.uValue, c.rValue), 1);
    EXPECT_EQ(Lines(*d).size(), c.lines) << c.what;
  }
}

TEST(Restraints, NegativeDisplacementPointsBackwards) {
  auto d = Drawing();
  CDrawYueshu y;
  y.Draw_U_Yueshu(d.get(), 3, -2, 0);
  const auto ls = Lines(*d);
  ASSERT_EQ(ls.size(), 3u);
  EXPECT_FLOAT_EQ(ls[0].b[0], -1500);
  EXPECT_FLOAT_EQ(ls[1].b[0], -1200);
}

TEST(DashedLine, DashesBeginAndEndTheLine) {
  auto d = Drawing();
  EXPECT_EQ(dxf_dash_pline3d(d.get(), CFPoint(0, 0, 0), CFPoint(1500, 0, 0), 200, 100, 8), 0);
  const auto ls = Lines(*d);
  ASSERT_EQ(ls.size(), 2u);
  EXPECT_NEAR(ls[0].a[0], 0, 1e-3);
  EXPECT_NEAR(ls[0].b[0], 600, 1e-3);
  EXPECT_NEAR(ls[1].a[0], 900, 1e-3);
  EXPECT_NEAR(ls[1].b[0], 1500, 1e-3);
}

TEST(DashedLine, NoGapIsRefused) {
  auto d = Drawing();
  EXPECT_EQ(dxf_dash_pline3d(d.get(), CFPoint(0, 0, 0), CFPoint(1500, 0, 0), 200, 0, 8), -1);
  EXPECT_EQ(dxf_dash_pline3d(d.get(), CFPoint(0, 0, 0), CFPoint(1500, 0, 0), 200, -5, 8), -1);
  EXPECT_EQ(d->GetEntityCount(), 0);
}

TEST(DashedLine, ADashBelowHalfItsGapLeavesPointsAlongTheLine) {
  // dash 40, gap 100: (40 + 100) / 100 rounds to one step, so five dashes of
  // no length over four steps of 375, from end to end.
  auto d = Drawing();
  EXPECT_EQ(dxf_dash_pline3d(d.get(), CFPoint(0, 0, 0), CFPoint(1500, 0, 0), 40, 100, 8), 0);
  const auto ls = Lines(*d);
  ASSERT_EQ(ls.size(), 5u);
  for (size_t i = 0; i < ls.size(); ++i) {
    EXPECT_NEAR(ls[i].a[0], 375.0 * i, 1e-3) << i;
    EXPECT_NEAR(ls[i].b[0], 375.0 * i, 1e-3) << i;
  }
}

TEST(Loads, ForceArrowEndsAtTheNodeAlongItsAxis) {
  struct Case {
    float F[3];
    int axis;
  } cases[] = {{{500, 0, 0}, 0}, {{0, -400, 0}, 1}, {{0, 0, 700}, 2}};
  for (const auto& c : cases) {
    auto d = Drawing();
    CDrawHezai h;
    h.Draw_Basic_Force(d.get(), c.F[0], c.F[1], c.F[2], 0, 0, 0);
    const auto ls = Lines(*d);
    ASSERT_EQ(ls.size(), 3u);
    const float F = c.F[c.axis];
    EXPECT_FLOAT_EQ(ls[0].a[c.axis], -F);  // the tail lies behind the node
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(ls[0].b[k], 0);
    // The wings point back along the shaft: the head points with the force.
    EXPECT_FLOAT_EQ(ls[1].b[c.axis], F > 0 ? -300 : 300);
  }
  auto d = Drawing();
  CDrawHezai h;
  h.Draw_Basic_Force(d.get(), 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(d->GetEntityCount(), 0);
}

TEST(Loads, MomentArcWithHeadAtItsEnd) {
  auto d = Drawing();
  CDrawHezai h;
  h.Draw_Basic_Force(d.get(), 0, 0, 0, 0, 0, 10);  // about local z: the arc lies in x-y
  const auto ls = Lines(*d);
  ASSERT_EQ(ls.size(), 19u + 2u);
  EXPECT_NEAR(ls[0].a[0], 800, 1e-3);
  EXPECT_NEAR(ls[0].a[1], 50, 1e-3);
  EXPECT_NEAR(ls[18].b[0], -800, 1e-3);
  EXPECT_NEAR(ls[19].a[0], -800, 1e-3);  // positive: head at the arc's end
  auto n = Drawing();
  h.Draw_Basic_Force(n.get(), 0, 0, 0, 0, 0, -10);
  EXPECT_NEAR(Lines(*n)[19].a[0], 800, 1e-3);
}

TEST(Loads, DistributedArrowsEveryHalfMetre) {
  auto d = Drawing();
  CDrawHezai h;
  const float q1[3] = {0, 1000, 0}, q2[3] = {0, 1000, 0};
  h.Draw_Distribu(d.get(), 0, 1500, q1, q2);
  std::set<int> xs;
  for (const auto& s : Lines(*d))
    if (s.a[0] == s.b[0] && s.b[1] == 0 && s.a[1] != 0) xs.insert(static_cast<int>(s.a[0]));
  EXPECT_EQ(xs, (std::set<int>{0, 500, 1000, 1500}));
  // Shafts stand on the side opposite to the load's sign and point at the member.
  for (const auto& s : Lines(*d)) {
    if (s.a[0] == 0 && s.b[0] == 0 && s.b[1] == 0 && s.a[1] != 0) {
      EXPECT_FLOAT_EQ(s.a[1], -1000);
    }
  }
}

TEST(Loads, ShortDistributedArrowKeepsItsShaftWithWingsShrunkToTheTip) {
  auto d = Drawing();
  CDrawHezai h;
  const float q1[3] = {0, 0, 200}, q2[3] = {0, 0, 200};
  h.Draw_Distribu(d.get(), 0, 1000, q1, q2);
  // 3 outline lines, then per arrow (0, 500, 1000 and the closing point) its
  // shaft and two wings of no length at the tip on the member.
  const auto ls = Lines(*d);
  ASSERT_EQ(ls.size(), 3u + 4u * 3u);
  for (const auto& s : ls) EXPECT_FLOAT_EQ(s.a[1], 0);  // the third component lies in x-z
  for (size_t i = 0; i < 4; ++i) {
    const Seg& shaft = ls[3 + 3 * i];
    EXPECT_FLOAT_EQ(shaft.a[2], -200) << i;  // opposite to the load's sign, as drawn
    EXPECT_FLOAT_EQ(shaft.b[2], 0) << i;
    for (size_t w = 1; w <= 2; ++w) {
      const Seg& wing = ls[3 + 3 * i + w];
      for (int c = 0; c < 3; ++c) {
        EXPECT_FLOAT_EQ(wing.a[c], shaft.b[c]) << i;
        EXPECT_FLOAT_EQ(wing.b[c], shaft.b[c]) << i;
      }
    }
  }
}

TEST(Members, PrismsHaveOneFacePerEdge) {
  auto d = Drawing();
  CDrawGanjian g;
  g.draw_Local_Ganjian(d.get(), 300, 600, 4000);
  g.draw_Local_T_Ganjian(d.get(), 200, 600, 800, 100, 4000);
  g.draw_Local_I_Ganjian(d.get(), 10, 400, 200, 15, 200, 15, 4000);
  EXPECT_EQ(d->GetEntityCount(), 4 + 8 + 12);
  float y[3] = {0, 30, 0}, z[3] = {0, 0, 30};
  g.draw_any_Ganjian(d.get(), 3, y, z, 100);
  EXPECT_NEAR(y[0], -10, 1e-4);  // moved to the centroid
  EXPECT_NEAR(z[2], 20, 1e-4);
  // The symmetric I section's faces are centred on its mid-height.
  float zmin = 1e9, zmax = -1e9;
  int k = 0;
  for (DxfEntity* e = d->m_pHead; e; e = e->m_pNext, ++k)
    if (k >= 12 && k < 24) {
      auto* f = static_cast<DxfSolid*>(e);
      for (float v : f->m_fZ) zmin = std::min(zmin, v), zmax = std::max(zmax, v);
    }
  EXPECT_NEAR(zmin, -200, 1e-2);
  EXPECT_NEAR(zmax, 200, 1e-2);
}

TEST(Symbols, DrawingPassesTheDxfAudit) {
  auto d = Drawing();
  CDrawYueshu y;
  CDrawHezai h;
  CDrawGanjian g;
  y.Draw_Yueshu(d.get(), 2, 1, 0, 0);
  h.Draw_Basic_Force(d.get(), 100, 200, 300, 1, 2, 3);
  const float q1[3] = {100, 1000, 500}, q2[3] = {-100, 800, 600};
  h.Draw_Distribu(d.get(), 300, 3000, q1, q2);
  g.draw_Local_I_Ganjian(d.get(), 10, 400, 200, 15, 200, 15, 4000);
  suite_test::TempDir dir;
  const std::string path = dir.File("symbols.dxf");
  ASSERT_EQ(d->Write_MemDxf_To_File(path.c_str()), 1);
  const auto audit = suite_test::AuditDxf(path);
  if (audit.skipped) GTEST_SKIP() << "ezdxf not installed";
  EXPECT_TRUE(audit.Clean()) << audit.output;
  EXPECT_EQ(audit.entities, d->GetEntityCount());
}

}  // namespace
