// Earth-pressure pages of a load case: each builder computes the pressure and
// lays out its figures in a row, leaving the wall model as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawkit3d/base_sgt.h"
#include "murus/sketch.h"
#include "murus/tuyali.h"
#include "murus/walls.h"
#include "suite/test_support.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;

bool HasText(const DXF& d, const char* text) {
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT && static_cast<DxfText*>(e)->m_strText == CString(text)) return true;
  return false;
}

std::string Bytes(CDTQ_Wall& w, const TempDir& dir, const char* name) {
  std::string path = dir.File(name);
  w.SaveData(path.data());
  return ReadFile(path);
}

TEST(PressurePages, EachBuilderDrawsItsFiguresInARowAndKeepsTheModel) {
  TempDir dir("pages");
  CDTQ_ZhongLi wall;
  const std::string before = Bytes(wall, dir, "before.dat");
  const struct {
    const char* name;
    int (*draw)(CDTQ_ZhongLi&, CBase_SGT&);
    bool trials;  // the curves against the rupture angle
  } pages[] = {
      {"given planes", [](CDTQ_ZhongLi& w, CBase_SGT& c) { return Draw_TuYaLi0(0, -8000, &w, 6, 0.3f, 0.25f, 0.245f, 0.6f, 0.3f, &c); }, false},
      {"one plane", [](CDTQ_ZhongLi& w, CBase_SGT& c) { return Draw_TuYaLi1(0, -8000, &w, 6, 0.3f, 0.25f, &c); }, true},
      {"two planes", [](CDTQ_ZhongLi& w, CBase_SGT& c) { return Draw_TuYaLi2(0, -8000, &w, 6, 0.3f, -0.3f, &c); }, true},
  };
  for (const auto& p : pages) {
    SCOPED_TRACE(p.name);
    CBase_SGT c;
    ASSERT_EQ(p.draw(wall, c), 1);
    EXPECT_EQ(c.GetEnvDepth(), 0);
    EXPECT_TRUE(HasText(c, "高度(m)"));
    // The height axis runs down from the top, 0, to the foot, -6, as on the calculation pages.
    EXPECT_TRUE(HasText(c, "-6"));
    EXPECT_TRUE(HasText(c, "-5.4"));
    EXPECT_EQ(HasText(c, "Ea白Ex红Ey黄(kN)"), p.trials);
    // The figures stand side by side: diagram, wall figure at 11000, polygon at 17000.
    const CFRect r = c.GetFRect();
    EXPECT_GT(r.right, 17000);
    EXPECT_LT(r.left, 6500);
    EXPECT_GT(r.bottom, -8000);
    EXPECT_EQ(Bytes(wall, dir, "after.dat"), before);
  }
  CBase_SGT none;
  EXPECT_EQ(Draw_TuYaLi1(0, 0, nullptr, 6, 0, 0, &none), 1);
  EXPECT_EQ(none.GetEntityCount(), 0);
}

// The given planes' figure draws the resultant in the direction the engine found for it: the
// pressure surface's 0.245 plus the friction 0.3 above the horizontal, not the friction alone.
TEST(PressurePages, GivenPlanesResultantLeansAsTheEngineFoundIt) {
  CDTQ_ZhongLi wall;
  float R = 0;
  CMurusTuYaLi_DCT e;
  const float Ea = e.Get_Cur_Ea(&wall, 6, 0.3f, std::atan(0.25f), 0.245f, 0.3f, 0.6f, R);
  CBase_SGT c;
  ASSERT_EQ(Draw_TuYaLi0(0, -8000, &wall, 6, 0.3f, 0.25f, 0.245f, 0.6f, 0.3f, &c), 1);
  // The value stands 40 right of and 40 below the arrow's start, at the figure's scale 2000 / 6000.
  const DxfText* t = c.FindText(CStringFormat("%.3f", Ea));
  ASSERT_NE(t, nullptr);
  const float k = 2000.0f / 6000, sx = t->m_fX - 40 * k, sy = t->m_fY + 40 * k;
  const DxfLine* shaft = nullptr;
  for (DxfEntity* p = c.m_pHead; p; p = p->m_pNext)
    if (p->m_nType == DXF_LINE && std::fabs(static_cast<DxfLine*>(p)->m_fX1 - sx) < 0.5f &&
        std::fabs(static_cast<DxfLine*>(p)->m_fY1 - sy) < 0.5f)
      shaft = static_cast<DxfLine*>(p);
  ASSERT_NE(shaft, nullptr);
  EXPECT_NEAR(std::atan2(shaft->m_fY1 - shaft->m_fY2, shaft->m_fX1 - shaft->m_fX2), 0.545f, 1e-3);
}

TEST(PressurePages, TheLowerWallPageDrawsTheShelfWallsLowerPart) {
  TempDir dir("pages");
  CDTQ_HengZhong wall;
  const std::string before = Bytes(wall, dir, "before.dat");
  CBase_SGT c;
  ASSERT_EQ(Draw_TuYaLi3(0, 0, &wall, 8, 3, 0.5f, 0.3f, -0.2f, &c), 1);
  EXPECT_GT(c.GetEntityCount(), 20);
  EXPECT_GT(c.GetFRect().right, 18500);
  EXPECT_TRUE(HasText(c, "Ea白Ex红Ey黄(kN)"));  // the lower wall's trial wedges
  EXPECT_TRUE(HasText(c, "-8"));  // the diagram's height axis reaches the foot, 8 below the top
  EXPECT_EQ(Bytes(wall, dir, "after.dat"), before);
}

}  // namespace
