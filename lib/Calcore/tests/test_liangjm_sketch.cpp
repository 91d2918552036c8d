// The calculation book's sketches of a beam section: the design forces on a
// piece of the member and the dimensioned outline of the input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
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
    static_cast<CJsDataBase&>(s.d).m_bKuangJia = c.frame;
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

// The level mark stands 160 left of the outline's top-left corner, at the
// top, and is drawn before the outline (a slab strip: before its faces).
TEST(LiangJMSketches, LevelMarkBeforeTheOutline) {
  struct Case {
    int slab, shape;
    float bfXia;  // an I-section whose bottom flange is the wider one
    float cornerX;
  };
  const std::vector<Case> cases = {
      {0, 0, 400, 0}, {0, 1, 400, -50}, {0, 1, 700, 100}, {0, 2, 400, 0}, {0, 3, 400, 0}, {0, 4, 400, 0}, {1, 0, 400, 0},
  };
  for (const Case& c : cases) {
    Section s;
    s.d.m_nGouJian = c.slab, s.d.m_nJieMian = c.shape, s.d.m_fBfXia = c.bfXia, s.d.m_fBiaoGao = 7.25f;
    if (c.slab) s.d.m_fB = 1000, s.d.m_fH = 120;
    CPenSGT pen;
    ASSERT_EQ(s.d.Draw_JianTu_JH(0, 0, &pen, 1.0f), 1);
    int i = 0, mark = -1, outline = -1;
    float tipX = 1e9f, tipY = 1e9f;
    for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext, ++i) {
      if (e->m_nType == DXF_TEXT && std::string(static_cast<DxfText*>(e)->m_strText.GetString()) == "7.250" && mark < 0) mark = i;
      if (e->m_nType == DXF_POLYLINE) {
        const auto* p = static_cast<DxfPolyline*>(e);
        if (p->IsClosed() && outline < 0) outline = i;
        if (!p->IsClosed() && p->m_aVertex.size() == 4 && tipX > 1e8f) tipX = p->m_aVertex[0].x, tipY = p->m_aVertex[0].y;
      }
      if (c.slab && e->m_nType == DXF_LINE && outline < 0) {
        const auto* l = static_cast<DxfLine*>(e);
        if (l->m_fY1 == 0 && l->m_fY2 == 0 && l->m_fX2 - l->m_fX1 == 480) outline = i;
      }
    }
    ASSERT_GE(mark, 0) << c.shape;
    ASSERT_GE(outline, 0) << c.shape;
    EXPECT_LT(mark, outline) << c.slab << c.shape << " bf " << c.bfXia;
    EXPECT_FLOAT_EQ(tipX, c.cornerX - 160) << c.slab << c.shape << " bf " << c.bfXia;
    EXPECT_FLOAT_EQ(tipY, s.d.m_fH) << c.shape;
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

// The reinforcement sketches: the chosen bars with their areas and ratios,
// and above them the required areas; without valid bars, or for an
// over-reinforced section, only the areas, the tension face marked "?".
TEST(LiangJMSketches, ReinforcementAndRequiredAreas) {
  Edition ed(2010);
  {
    Section s;
    ASSERT_EQ(s.calc.JiSuan(), 1);
    CPenSGT pen;
    ASSERT_EQ(s.calc.CreateJt(0, &pen, nullptr), 1);
    const CLiangXuanJinRes& x = s.res.m_XuanJin;
    char bottom[100], required[100];
    snprintf(bottom, sizeof bottom, "%s(%.0f, %.2f%%)", x.m_ZongJinXia.m_szPJ.GetString(), x.m_ZongJinXia.m_fAs,
             x.m_ZongJinXia.m_fPeiJinLv * 100);
    snprintf(required, sizeof required, "%.0f, %.2f%%", s.res.m_fAsXiaZong, 100 * s.res.m_fAsXiaZong / (250 * 500));
    const std::vector<std::string> texts = Texts(pen);
    EXPECT_TRUE(Has(texts, "配筋简图"));
    EXPECT_TRUE(Has(texts, "计算钢筋面积简图"));
    EXPECT_TRUE(Has(texts, bottom)) << bottom;
    EXPECT_TRUE(Has(texts, required)) << required;
    // The area sketch stands above the bar sketch.
    EXPECT_GT(Text(pen, required)->m_fY, Text(pen, bottom)->m_fY);
  }
  {
    Section s;
    ASSERT_EQ(s.calc.JiSuan(), 1);
    s.res.m_nXuanJinState = 0;
    CPenSGT pen;
    ASSERT_EQ(s.res.Draw_JianTu_PJ(&pen), 1);
    EXPECT_FALSE(Has(Texts(pen), "配筋简图"));
    EXPECT_TRUE(Has(Texts(pen), "计算钢筋面积简图"));
  }
  {
    Section s;
    s.d.m_fM = -20;
    ASSERT_EQ(s.calc.JiSuan(), 1);
    s.res.m_vsWan.SetVar("Wan.bChaoJM", "", "%d", 1);
    CPenSGT pen;
    ASSERT_EQ(s.res.Draw_JianTu_PJ(&pen), 1);
    const std::vector<std::string> texts = Texts(pen);
    EXPECT_FALSE(Has(texts, "配筋简图"));
    EXPECT_TRUE(Has(texts, "?"));
    char bottom[100];
    snprintf(bottom, sizeof bottom, "%.0f, %.2f%%", s.res.m_fAsXiaZong, 100 * s.res.m_fAsXiaZong / (250 * 500));
    EXPECT_TRUE(Has(texts, bottom)) << bottom;
  }
}

// A T-section with side bars puts the stirrup label at a fifth of the web
// below the flange and the side-bar label at its middle; a slab strip is a
// strip of 5h/3 by h/3 labelled with its true sizes.
TEST(LiangJMSketches, SectionSketchPlaces) {
  Edition ed(2010);
  Section t;
  t.d.m_nJieMian = 2;
  t.d.m_fH = 900;
  t.d.m_fM = 300;
  t.d.m_fV = 200;
  ASSERT_EQ(t.calc.JiSuan(), 1);
  t.res.m_fAsn = 300;
  char labels[6][100] = {"top", "bottom", "stirrups", "side", "flange", ""};
  CPenSGT pen;
  ASSERT_EQ(t.res.Draw_JianTu_PJ_JieMian_TX(0, 0, labels, &pen), 1);
  const float u = 900.0f / 18 / 30, web = 900 - t.d.m_fHfShang - t.d.m_fDhShang;
  ASSERT_NE(Text(pen, "stirrups"), nullptr);
  EXPECT_NEAR(Text(pen, "stirrups")->m_fY, web / 5 + 10 * u, 0.01f);
  EXPECT_NEAR(Text(pen, "side")->m_fY, web / 2 + 10 * u, 0.01f);

  Section slab;
  slab.d.m_nGouJian = 1, slab.d.m_fB = 1000, slab.d.m_fH = 120;
  CPenSGT strip;
  ASSERT_EQ(slab.res.Draw_JianTu_PJ_JieMian_JX(0, 0, labels, &strip), 1);
  const std::vector<std::string> texts = Texts(strip);
  EXPECT_TRUE(Has(texts, "1000"));
  EXPECT_TRUE(Has(texts, "120"));
  EXPECT_FALSE(Has(texts, "stirrups"));
  bool outline = false;
  for (DxfEntity* e = strip.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_POLYLINE) {
      const auto* p = static_cast<DxfPolyline*>(e);
      if (p->IsClosed() && p->m_aVertex.size() == 5)
        outline = std::fabs(p->m_aVertex[1].x - p->m_aVertex[0].x - 200) < 0.01f &&
                  std::fabs(p->m_aVertex[2].y - p->m_aVertex[1].y - 40) < 0.01f;
    }
  EXPECT_TRUE(outline);
}

// A flanged sketch draws every leader before any label, the flange leaders
// with the others, so that each label follows the lines it names.
TEST(LiangJMSketches, FlangedSketchLeadersBeforeLabels) {
  Edition ed(2010);
  Section s;
  s.d.m_nJieMian = 1;
  s.d.m_fH = 900;
  s.d.m_fM = 300;
  ASSERT_EQ(s.calc.JiSuan(), 1);
  char labels[6][100] = {"top", "bottom", "stirrups", "side", "upper flange", "lower flange"};
  CPenSGT pen;
  ASSERT_EQ(s.res.Draw_JianTu_PJ_JieMian_GZX(0, 0, labels, &pen), 1);
  const float u = 900.0f / 18 / 30;
  const float upper = s.d.m_fBfShang / 2 - 20 * u, lower = s.d.m_fBfXia / 2 - 20 * u;
  int index = 0, firstLabel = -1, lastFlangeLeader = -1, flangeLeaders = 0;
  for (DxfEntity* e = pen.m_pHead; e; e = e->m_pNext, ++index) {
    if (e->m_nType == DXF_TEXT) {
      const std::string t = static_cast<DxfText*>(e)->m_strText.GetString();
      if (firstLabel < 0 && (t == "top" || t == "bottom")) firstLabel = index;
    } else if (e->m_nType == DXF_POLYLINE && static_cast<DxfPolyline*>(e)->m_aVertex.size() == 2) {
      // A line of the pen is a two-point polyline.
      const auto& v = static_cast<DxfPolyline*>(e)->m_aVertex;
      const bool fromFlange = (std::fabs(v[0].x - upper) < 0.01f && std::fabs(v[0].y - (900 - s.d.m_fHfShang / 2)) < 0.01f) ||
                              (std::fabs(v[0].x - lower) < 0.01f && std::fabs(v[0].y - s.d.m_fHfXia / 2) < 0.01f);
      if (fromFlange && std::fabs(v[1].x - v[0].x - 220 * u) < 0.01f) lastFlangeLeader = index, ++flangeLeaders;
    }
  }
  EXPECT_EQ(flangeLeaders, 2);
  ASSERT_GE(firstLabel, 0);
  EXPECT_LT(lastFlangeLeader, firstLabel);
}

// An over-reinforced section's unknown area stands on the tension side: the
// bottom from a moment of -0.0001 up, the top below it.
TEST(LiangJMSketches, UnknownAreaOnTheTensionSide) {
  Edition ed(2010);
  const struct {
    float M;
    bool bottom;
  } cases[] = {{-20, false}, {-0.0001f, true}, {60, true}};
  for (const auto& c : cases) {
    Section s;
    ASSERT_EQ(s.calc.JiSuan(), 1);
    s.d.m_fM = c.M;
    s.res.m_vsWan.SetVar("Wan.bChaoJM", "", "%d", 1);
    CPenSGT pen;
    ASSERT_EQ(s.res.Draw_JianTu_PJ(&pen), 1);
    const DxfText* mark = Text(pen, "?");
    ASSERT_NE(mark, nullptr) << c.M;
    const float u = 500.0f / 18 / 30, middle = 1100 * u + 250;
    EXPECT_EQ(mark->m_fY < middle, c.bottom) << c.M << " at " << mark->m_fY;
  }
}
