// The calculation book's sketches of a beam section: the design forces on a
// piece of the member and the dimensioned outline of the input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calcore/LiangJM.h"
#include "codebook/pen.h"
#include "drawkit3d/dxf_entity.h"
#include "liangjm_fixture.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

using liangjm_test::Edition;
using liangjm_test::Section;

namespace {

std::vector<std::string> Texts(const DXF& dxf) {
  std::vector<std::string> t;
  for (DxfEntity* e = dxf.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) t.push_back(static_cast<DxfText*>(e)->m_strText.GetString());
  return t;
}

bool Has(const std::vector<std::string>& texts, const std::string& t) {
  for (const std::string& s : texts)
    if (s == t) return true;
  return false;
}

const DxfText* Text(const DXF& dxf, const std::string& t) {
  for (DxfEntity* e = dxf.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT && static_cast<DxfText*>(e)->m_strText.GetString() == t) return static_cast<DxfText*>(e);
  return nullptr;
}

}  // namespace

// The force sketch: an arc for the moment (500 higher without a torque),
// an arrow for the shear, a small arc for the torque, each with its value;
// a slab strip has its thickness and no torque; within a frame only the box.
TEST(LiangJMSketches, DesignForcesOnAPieceOfTheMember) {
  struct Case {
    const char* what;
    int slab, frame;
    float M, V, T;
    std::vector<std::string> texts;
    float momentY;  // the moment's value, 600 below its arc's centre
  };
  const std::vector<Case> cases = {
      {"bending alone", 0, 0, 60, 0, 0, {"60.00kN.m"}, 500},
      {"bending, shear, torsion", 0, 0, -60, 45, 5, {"60.00kN.m", "45.00kN", "5.00kN.m"}, 0},
      {"slab strip", 1, 0, 20, 10, 3, {"20.00kN.m", "10.00kN", "120"}, 0},
      {"within a frame", 0, 1, 60, 45, 5, {}, 0},
  };
  for (const Case& c : cases) {
    Section s;
    s.d.m_nGouJian = c.slab;
    if (c.slab) s.d.m_fB = 1000, s.d.m_fH = 120;
    s.d.m_bKuangJia = c.frame;
    s.d.m_fM = c.M, s.d.m_fV = c.V, s.d.m_fT = c.T;
    CPenSGT pen;
    ASSERT_EQ(s.res.Draw_JianTu_SY1(&pen), 1);
    const std::vector<std::string> texts = Texts(pen);
    for (const std::string& t : c.texts) EXPECT_TRUE(Has(texts, t)) << c.what << ": " << t;
    if (c.texts.empty()) {
      EXPECT_TRUE(texts.empty()) << c.what;
      continue;
    }
    const DxfText* moment = Text(pen, c.texts[0]);
    ASSERT_NE(moment, nullptr);
    EXPECT_FLOAT_EQ(moment->m_fY, c.momentY) << c.what;
    // A slab strip shows no torque.
    if (c.slab) {
      EXPECT_EQ(Text(pen, "3.00kN.m"), nullptr);
    }
  }
}

// The size sketch: the outline of the shape with its sizes written as they
// are, whatever the sketch's own scale; a haunch of 0 is not dimensioned.
TEST(LiangJMSketches, SizesOfEveryShape) {
  struct Case {
    int slab, shape;
    std::vector<std::string> texts;
    size_t corners;
  };
  const std::vector<Case> cases = {
      {0, 0, {"250", "500"}, 4},
      {0, 1, {"400", "500", "100"}, 12},
      {0, 2, {"250", "500", "100"}, 8},
      {0, 3, {"250", "400", "100"}, 6},
      {0, 4, {"250", "500", "100"}, 6},
      {1, 0, {"1000", "120"}, 0},
  };
  suite_test::TempDir dir("liangjm_sketch");
  for (const Case& c : cases) {
    Section s;
    s.d.m_nGouJian = c.slab;
    s.d.m_nJieMian = c.shape;
    if (c.slab) s.d.m_fB = 1000, s.d.m_fH = 120;
    CPenSGT pen;
    ASSERT_EQ(s.res.Draw_JianTu_SY2(&pen), 1);
    const std::vector<std::string> texts = Texts(pen);
    for (const std::string& t : c.texts) EXPECT_TRUE(Has(texts, t)) << c.shape << ": " << t;
    EXPECT_FALSE(Has(texts, "0")) << c.shape << ": a haunch of 0";
    size_t closed = 0;
    for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_POLYLINE && static_cast<DxfPolyline*>(e)->IsClosed() &&
          static_cast<DxfPolyline*>(e)->m_aVertex.size() == c.corners)
        ++closed;
    if (c.corners) {
      EXPECT_EQ(closed, 1u) << c.shape;
    }
    const std::string file = dir.File("sizes" + std::to_string(c.slab) + std::to_string(c.shape) + ".dxf");
    ASSERT_EQ(pen.Write_MemDxf_To_File(file.c_str()), 1);
    const suite_test::DxfAudit a = suite_test::AuditDxf(file);
    if (!a.skipped) {
      EXPECT_TRUE(a.Clean()) << a.output;
    }
  }
}

// The book asks for its sketches by number: the canvas takes the pen's
// drawing as it is; an unknown number leaves the canvas alone.
TEST(LiangJMSketches, TheBookTakesThemByNumber) {
  Edition ed(2010);
  Section s;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  for (int sketch : {1, 2}) {
    CPenSGT canvas;
    ASSERT_EQ(s.calc.CreateJt(sketch, &canvas, nullptr), 1);
    CPenSGT direct;
    sketch == 1 ? s.res.Draw_JianTu_SY1(&direct) : s.res.Draw_JianTu_SY2(&direct);
    EXPECT_GT(canvas.GetEntityCount(), 0) << sketch;
    EXPECT_EQ(canvas.GetEntityCount(), direct.GetEntityCount()) << sketch;
  }
  CPenSGT untouched;
  EXPECT_EQ(s.calc.CreateJt(3, &untouched, nullptr), 1);
  EXPECT_EQ(untouched.GetEntityCount(), 0);
}
