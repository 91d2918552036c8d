// Sketches of the pile-anchor model and of its back-analysis data, and the
// water-pressure section of the books.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/rtf.h"
#include "pilex/capdesign.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

using Model = std::unique_ptr<CCapdesignData>;

void Prepare(CBase_SGT& c) {
  c.New_MemDxf();
  c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c.Write_Tables();
}

std::vector<const DxfLine*> Lines(const CBase_SGT& c) {
  std::vector<const DxfLine*> out;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (auto* l = dynamic_cast<const DxfLine*>(e)) out.push_back(l);
  return out;
}
std::vector<const DxfPolyline*> Plines(const CBase_SGT& c) {
  std::vector<const DxfPolyline*> out;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (auto* l = dynamic_cast<const DxfPolyline*>(e)) out.push_back(l);
  return out;
}
int Entities(const CBase_SGT& c) {
  int n = 0;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext) ++n;
  return n;
}

TEST(ZmSketch, TheWholeSketchAuditsCleanAndLeavesThePenAsItWas) {
  suite_test::TempDir dir("pilex_zmd");
  for (int type : {0, 1}) {
    SCOPED_TRACE(type);
    Model m = std::make_unique<CCapdesignData>();
    m->m_nZhiHuType = type, m->m_nDiQu = 3, m->m_nMaoGanNum = 2;
    m->m_Zhuang.m_nFuJiaLiNum = 2, m->m_Zhuang.m_FuJiaLi[1].m_nXingShi = 1, m->m_Zhuang.m_FuJiaLi[0].m_fP = 100;
    m->m_Qiang.m_nJiChu = 1, m->m_Qiang.m_nFuJiaLiNum = 1, m->m_Qiang.m_FuJiaLi[0].m_fP = 50;
    m->m_PoXian[0].m_nFuJiaLiNum = 1, m->m_PoXian[0].m_FuJiaLi[0].m_nLeiXing = 1;
    m->m_fPoXianY0 = 0;
    CBase_SGT c;
    Prepare(c);
    ASSERT_EQ(m->Draw_ZM(&c, 0, 0), 1);
    EXPECT_EQ(c.GetEnvDepth(), 0);
    EXPECT_FLOAT_EQ(m->m_fPoXianY0, m->m_Zhuang.m_fL1);  // set by the layer boundaries
    // A wall on a base slab is drawn, and kept, with a level base; plates leave the wall alone.
    EXPECT_FLOAT_EQ(m->m_Qiang.m_fJiDiQingXie, type == 1 ? 0.05f : 0.0f);
    const std::string path = dir.File("zm" + std::to_string(type) + ".dxf");
    ASSERT_EQ(c.Write_MemDxf_To_File(path.c_str()), 1);
    const suite_test::DxfAudit a = suite_test::AuditDxf(path);
    if (a.skipped) GTEST_SKIP() << "ezdxf is not installed";
    EXPECT_TRUE(a.Clean()) << a.output;
  }
  EXPECT_EQ(CCapdesignData().Draw_ZM(nullptr, 0, 0), 0);
}

TEST(ZmSketch, SteepAnchorsAreClampedAndThePlatePageShowsNone) {
  Model m = std::make_unique<CCapdesignData>();
  m->m_nMaoGanNum = 1;
  m->m_MaoGan[0].m_fJiaoDu = 80, m->m_MaoGan[0].m_fShuJianJu = 2;
  CBase_SGT c;
  Prepare(c);
  ASSERT_EQ(m->Draw_MGJT_ZM(&c, 0, 0), 1);
  const auto p = Plines(c);
  ASSERT_EQ(p.size(), 3u);  // the anchor and two head strokes
  const float H = 8000, y = 6000;
  EXPECT_NEAR(p[0]->m_aVertex.back().x, H / 2, 1e-2);
  EXPECT_NEAR(p[0]->m_aVertex.back().y, y - 5 * H / 2, 1e-2);  // slope 5, not tan 80°

  m->m_nCurPage = 4;
  CBase_SGT none;
  Prepare(none);
  const int before = Entities(none);
  EXPECT_EQ(m->Draw_MGJT_ZM(&none, 0, 0), 0);
  EXPECT_EQ(Entities(none), before);
  m->m_Ban.m_Kind[0].m_nShu = 2;
  ASSERT_EQ(m->Draw_Ban_ZM(&none, 0, 8000), 1);
  int plates = 0;
  for (const DxfEntity* e = none.m_pHead; e; e = e->m_pNext)
    if (e->m_nColor == 2) ++plates;
  EXPECT_GE(plates, 2);
}

TEST(ZmSketch, LoadsOnlyOnSlopeSegmentsWithAWidth) {
  // Lines drawn for one slope segment with and without a surface load on it.
  auto lines = [](float dx, int loads) {
    Model m = std::make_unique<CCapdesignData>();
    m->m_nPoXianNum = 1;
    m->m_PoXian[0].m_fDx = dx, m->m_PoXian[0].m_fDy = 3, m->m_PoXian[0].m_nFuJiaLiNum = loads;
    CBase_SGT c;
    Prepare(c);
    m->Draw_PoXian_ZM(&c, 0, 0);
    return Lines(c).size();
  };
  EXPECT_EQ(lines(0, 1), lines(0, 0));      // a vertical segment carries no load
  EXPECT_EQ(lines(4, 1), lines(4, 0) + 3);  // a concentrated load: shaft and two strokes
}

TEST(ZmSketch, TheWallSketchKeepsWhatItClearsAndTheCollarLeavesItsRecord) {
  CZM_Qiang w;
  w.m_nTuQi = 1, w.m_fBT1 = 0.5f, w.m_fBT = 0.4f, w.m_fHT = 0.3f, w.m_fB1 = 0.3f;
  CBase_SGT c;
  Prepare(c);
  ASSERT_EQ(w.Draw_QiangTi(&c, 0, 0, 0), 1);
  // A key levels the base and steps switched off lose their sizes, in the record itself.
  EXPECT_FLOAT_EQ(w.m_fJiDiQingXie, 0.0f);
  EXPECT_FLOAT_EQ(w.m_fB1, 0.0f);
  EXPECT_FLOAT_EQ(w.m_fBT, 0.4f);
  // The key hangs from the level base at BT1 beyond the toe corner (−2, −10).
  bool key = false;
  for (const DxfPolyline* p : Plines(c))
    if (p->m_aVertex.size() == 4 && std::fabs(p->m_aVertex[0].x + 1500) < 1 && std::fabs(p->m_aVertex[0].y + 10000) < 1)
      key = std::fabs(p->m_aVertex[2].x + 1100) < 1 && std::fabs(p->m_aVertex[2].y + 10300) < 1;
  EXPECT_TRUE(key);

  // On a base slab: the slab and the wall's tenon as one polyline each, from the
  // face's foot (−2, −10) by the slab's overhang and heights.
  CZM_Qiang slab;
  slab.m_nJiChu = 1, slab.m_fSunKuan = 0.3f, slab.m_fSunGao = 0.2f;
  CBase_SGT cs;
  Prepare(cs);
  ASSERT_EQ(slab.Draw_QiangTi(&cs, 0, 0, 0), 1);
  EXPECT_FLOAT_EQ(slab.m_fJiDiQingXie, 0);
  std::vector<std::vector<std::pair<float, float>>> green;
  for (const DxfPolyline* p : Plines(cs))
    if (p->m_nColor == 3) {
      green.emplace_back();
      for (const DxfVertex& v : p->m_aVertex) green.back().emplace_back(v.x, v.y);
    }
  const std::vector<std::vector<std::pair<float, float>>> want = {
      {{-2000, -10000}, {-2800, -10150}, {-2800, -10600}, {0, -10600}, {0, -10000}},
      {{-2000, -10000}, {-1960, -9800}, {-1700, -9800}, {-1700, -10000}, {0, -10000}}};
  ASSERT_EQ(green.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    ASSERT_EQ(green[i].size(), want[i].size()) << i;
    for (size_t j = 0; j < want[i].size(); ++j) {
      EXPECT_NEAR(green[i][j].first, want[i][j].first, 1e-1) << i << "," << j;
      EXPECT_NEAR(green[i][j].second, want[i][j].second, 1e-1) << i << "," << j;
    }
  }

  CZM_SuoKouHuBi k;
  k.m_nHuBi = 0;
  CBase_SGT s;
  Prepare(s);
  ASSERT_EQ(k.Draw(&s), 1);
  // Without a lining the bottom line closes the hole at the collar's foot.
  const float W = 1500, bottom = -(150 + 400 + 2000);
  bool found = false;
  for (const DxfLine* l : Lines(s))
    if (std::fabs(l->m_fY1 - bottom) < 1e-2 && std::fabs(l->m_fY2 - bottom) < 1e-2)
      found = found || (std::fabs(l->m_fX1 + W) < 1e-2 && std::fabs(l->m_fX2) < 1e-2);
  EXPECT_TRUE(found);
  EXPECT_EQ(s.GetEnvDepth(), 0);
  // The hole's width is dimensioned from its right wall to its left one, 1000 below the
  // collar's length, its label on the far side of that line.
  const DxfText* width = nullptr;
  for (const DxfEntity* e = s.m_pHead; e; e = e->m_pNext)
    if (auto* t = dynamic_cast<const DxfText*>(e); t && t->m_strText == CString("1.500")) width = t;
  ASSERT_NE(width, nullptr);
  EXPECT_LT(width->GetBox().bottom, -(2000 + 1000)) << width->GetBox().bottom;  // its highest y
}

// Dimension texts of a sketch, in drawing order.
std::vector<std::string> Texts(const CBase_SGT& c) {
  std::vector<std::string> out;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (auto* t = dynamic_cast<const DxfText*>(e)) out.emplace_back(t->m_strText.GetString());
  return out;
}

TEST(ZmSketch, ThePileIsDrawnFromItsRightEdgeWithItsTopLoadsAndLengths) {
  CZM_Zhuang z;
  z.m_nJieMian = 0, z.m_fD = 1.2f, z.m_fB = 2.5f;  // round: the diameter is the drawn width
  z.m_nFuJiaLiNum = 2;
  z.m_FuJiaLi[0].m_nXingShi = 1, z.m_FuJiaLi[0].m_nLeiXing = 0, z.m_FuJiaLi[0].m_fM = 35;
  z.m_FuJiaLi[1].m_nXingShi = 0, z.m_FuJiaLi[1].m_nLeiXing = 1, z.m_FuJiaLi[1].m_fP = 120;
  CBase_SGT c;
  Prepare(c);
  ASSERT_EQ(z.Draw(&c, 0, 8000, 10, 0), 1);
  EXPECT_EQ(c.GetEnvDepth(), 0);
  const float px = -600, py = 8300;  // the top loads' point: half the width in, a quarter above
  int arcs = 0;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (auto* a = dynamic_cast<const DxfArc*>(e)) {
      ++arcs;
      EXPECT_NEAR(a->m_fCX, px, 1e-2);
      EXPECT_NEAR(a->m_fCY, py, 1e-2);
      EXPECT_FLOAT_EQ(a->m_fR, 1000);
      EXPECT_FLOAT_EQ(a->m_fA1, 30);
      EXPECT_FLOAT_EQ(a->m_fA2, 150);
      EXPECT_EQ(a->m_nColor, 4);  // a dead load
    }
  EXPECT_EQ(arcs, 1);
  bool moment = false, force = false;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (auto* t = dynamic_cast<const DxfText*>(e)) {
      const std::string s = t->m_strText.GetString();
      if (s == "35.000")
        moment = std::fabs(t->m_fX - (px - 846)) < 1 && std::fabs(t->m_fY - (py + 600)) < 1 && t->m_fAngle == 45;
      if (s == "120.000") force = std::fabs(t->m_fX - (px + 50)) < 1 && std::fabs(t->m_fY - py) < 1 && t->m_nColor == 2;
    }
  EXPECT_TRUE(moment);
  EXPECT_TRUE(force);
  // The fixing point's line, 2 m below the front ground, from the left edge to ten widths right.
  bool fixing = false;
  for (const DxfLine* l : Lines(c))
    fixing = fixing || (l->m_nColor == 3 && std::fabs(l->m_fX1 + 1200) < 1e-2 && std::fabs(l->m_fX2 - 12000) < 1e-2 &&
                        std::fabs(l->m_fY1 + 2000) < 1e-2);
  EXPECT_TRUE(fixing);
  const std::vector<std::string> t = Texts(c);
  for (const char* label : {"1.20", "8.00", "2.00", "6.00"})
    EXPECT_NE(std::find(t.begin(), t.end(), label), t.end()) << label;
  EXPECT_EQ(z.Draw(nullptr, 0, 0, 0, 0), 0);
}

TEST(ZmSketch, EverySlopeSegmentIsDimensionedEvenOneRunningBack) {
  // A slope that runs 3 m out, then 2 m back under an overhang while rising 1 m.
  struct Case {
    const char* name;
    int (*draw)(CCapdesignData&, CBase_SGT&);
  } cases[] = {
      {"calculation sketch", [](CCapdesignData& m, CBase_SGT& c) { return m.Draw_PoXian_ZM(&c, 0, 0); }},
      {"anchor design sketch", [](CCapdesignData& m, CBase_SGT& c) { return m.Draw_MGJianTu(&c, 0); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Model m = std::make_unique<CCapdesignData>();
    m->m_nPoXianNum = 2;
    m->m_PoXian[0].m_fDx = 3, m->m_PoXian[0].m_fDy = 2;
    m->m_PoXian[1].m_fDx = -2, m->m_PoXian[1].m_fDy = 1;
    m->m_PoXian[0].m_nFuJiaLiNum = m->m_PoXian[1].m_nFuJiaLiNum = 0;
    CBase_SGT c;
    Prepare(c);
    ASSERT_EQ(k.draw(*m, c), 1);
    const std::vector<std::string> t = Texts(c);
    for (const char* label : {"3.00", "2.00", "-2.00", "1.00"})
      EXPECT_NE(std::find(t.begin(), t.end(), label), t.end()) << label;
  }
}

TEST(ZmSketch, TheWaterMarkLiesUnderTheMiddleOfItsStroke) {
  struct Case {
    const char* name;
    float dx, dy;
  } cases[] = {{"level", 4, 0}, {"sloping", 4, 1}, {"vertical last segment", 0, 2}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Model m = std::make_unique<CCapdesignData>();
    m->m_nShuiXianNum = 1;
    m->m_ShuiXian[0].m_fDx = k.dx, m->m_ShuiXian[0].m_fDy = k.dy;
    CBase_SGT c;
    Prepare(c);
    ASSERT_EQ(m->Draw_ShuiXian_ZM(&c, 0, 0), 1);
    const auto l = Lines(c);
    ASSERT_EQ(l.size(), 3u);  // the segment, the long and the short stroke
    // A vertical last segment has no slope of its own: the mark lies level.
    const float kk = k.dx != 0 ? k.dy / k.dx : 0;
    const float X = k.dx * 1000, Y = k.dy * 1000;
    const float sx = X - 500 * k.dx - 400, sy = Y - 500 * k.dy - 200 - 600 * kk;
    EXPECT_NEAR(l[1]->m_fX1, sx, 1e-2);
    EXPECT_NEAR(l[1]->m_fY1, sy, 1e-2);
    EXPECT_NEAR(l[1]->m_fX2, sx + 600, 1e-2);
    EXPECT_NEAR(l[1]->m_fY2, sy + 600 * kk, 1e-2);
    // From the long stroke's middle, 200 + 200·k lower, 200 long.
    EXPECT_NEAR(l[2]->m_fX1, sx + 300, 1e-2);
    EXPECT_NEAR(l[2]->m_fY1, sy + 300 * kk - 200 - 200 * kk, 1e-2);
    EXPECT_NEAR(l[2]->m_fX2, sx + 500, 1e-2);
    EXPECT_NEAR(l[2]->m_fY2, sy + 300 * kk - 200 - 200 * kk + 200 * kk, 1e-2);
  }
  Model dry = std::make_unique<CCapdesignData>();
  dry->m_nShuiXianNum = 0;
  CBase_SGT c;
  Prepare(c);
  const int before = Entities(c);
  EXPECT_EQ(dry->Draw_ShuiXian_ZM(&c, 0, 0), 1);
  EXPECT_EQ(Entities(c), before);  // no line, no mark
}

TEST(ZmWaterSection, HeadsFromTheReferenceLevel) {
  suite_test::TempDir dir("pilex_zmw");
  struct Case {
    int area, behind;
    float front, level;
    const char* a;
    const char* b;
  } cases[] = {{1, 0, 2.0f, 5.0f, "4.000        40.000", "7.000        70.000"},
               {3, 1, 2.0f, 5.0f, "10.000        100.000", "13.000        130.000"},
               {1, 0, -3.0f, 5.0f, "0.000        0.000", "7.000        70.000"}};
  for (const Case& k : cases) {
    Model m = std::make_unique<CCapdesignData>();
    m->m_nDiQu = k.area, m->m_nZhuangHouModel = k.behind, m->m_fShuiWeiQian = k.front, m->m_fShuiXianY0 = k.level;
    CRTF book;
    ASSERT_EQ(book.Open(dir.File("w.rtf").c_str()), 1);
    ASSERT_EQ(m->OutJSS_SYL(&book), 1);
    const std::string text = book.GetRtfText();
    EXPECT_NE(text.find(k.a), std::string::npos) << k.a;
    EXPECT_NE(text.find(k.b), std::string::npos) << k.b;
  }
  Model dry = std::make_unique<CCapdesignData>();
  CRTF book;
  ASSERT_EQ(book.Open(dir.File("d.rtf").c_str()), 1);
  const std::string empty = book.GetRtfText();
  EXPECT_EQ(dry->OutJSS_SYL(&book), 1);
  EXPECT_EQ(book.GetRtfText(), empty);
  EXPECT_EQ(dry->OutJSS_SYL(nullptr), 0);
}

TEST(ZmBackAnalysisSketch, SlicesHatchesAndTheLengthenedSlope) {
  CFFXData f;
  CFFXData::Surface& s = f.m_S1;
  s.m_nPoNum = 1, s.m_Po[0].m_fDx = 10, s.m_Po[0].m_fDy = 0, s.m_fPoY0 = 6;
  s.m_nShuiNum = 0, s.m_nTuCengNum = 0;
  s.m_nHuaNum = 2, s.m_fHuaY0 = 0;
  s.m_Hua[0].m_fDx = 2, s.m_Hua[0].m_fDy = 0;   // 2 m: hatches at 0, 0.8, 1.6
  s.m_Hua[1].m_fDx = 13, s.m_Hua[1].m_fDy = 6;  // ends 5 m beyond the slope line, on it
  CBase_SGT c;
  Prepare(c);
  ASSERT_EQ(f.Draw_HuaPo(&c), 1);
  EXPECT_EQ(c.GetEnvDepth(), 0);
  int slices = 0, hatches = 0;
  float slopeEnd = 0;
  for (const DxfLine* l : Lines(c)) {
    if (std::fabs(l->m_fY1 - 6000) < 1e-2 && std::fabs(l->m_fY2 - 6000) < 1e-2) slopeEnd = std::max(slopeEnd, l->m_fX2);
    if (std::fabs(l->m_fX1 - l->m_fX2) < 1e-2 && l->m_fX1 > 1) ++slices;
    if (std::fabs(std::hypot(l->m_fX2 - l->m_fX1, l->m_fY2 - l->m_fY1) - 1600) < 1) ++hatches;
  }
  EXPECT_NEAR(slopeEnd, 15000, 1e-1);  // lengthened by 5 m at its own (level) slope
  EXPECT_EQ(slices, 1);                // at x = 2; the second segment ends on the slope line
  EXPECT_EQ(hatches, 3 + 1 + static_cast<int>(std::hypot(13.0f, 6.0f) / 0.8f));
}

// The slide body's block boundaries go up from the slip vertices to the ground: a slip line
// that comes out 2 m above the ground at its end gets none there (500 units per metre, the
// ground's start at the origin).
TEST(ZmBackAnalysisSketch, BlockBoundariesOnlyGoUpToTheGround) {
  CFFXData f;
  CFFXData::Surface& s = f.m_S1;
  s.m_nPoNum = 1, s.m_Po[0].m_fDx = 10, s.m_Po[0].m_fDy = 0, s.m_fPoY0 = 6;
  s.m_nHuaNum = 2, s.m_fHuaY0 = 0;
  s.m_Hua[0].m_fDx = 5, s.m_Hua[0].m_fDy = 2;  // 4 m below the ground at x = 5
  s.m_Hua[1].m_fDx = 5, s.m_Hua[1].m_fDy = 6;  // ends at 8, the ground is at 6
  CBase_SGT c;
  Prepare(c);
  ASSERT_EQ(f.Draw_HuaPoTi(&c, 0, 0), 1);
  int at5 = 0, at10 = 0;
  for (const DxfLine* l : Lines(c)) {
    if (std::fabs(l->m_fX1 - l->m_fX2) > 1e-2) continue;
    if (std::fabs(l->m_fX1 - 2500) < 1e-2) {
      ++at5;
      EXPECT_NEAR(std::max(l->m_fY1, l->m_fY2), 0, 1e-2);       // the ground, 6 m
      EXPECT_NEAR(std::min(l->m_fY1, l->m_fY2), -2000, 1e-2);  // the vertex, 2 m
    }
    if (std::fabs(l->m_fX1 - 5000) < 1e-2) ++at10;
  }
  EXPECT_EQ(at5, 1);
  EXPECT_EQ(at10, 0);

  // The boundary is looked for along 100 m up from the vertex: ground 104 m above the vertex at
  // x = 5 is not met, 98 m above the one at x = 10 is.
  s.m_fPoY0 = 106;
  CBase_SGT deep;
  Prepare(deep);
  ASSERT_EQ(f.Draw_HuaPoTi(&deep, 0, 0), 1);
  std::vector<float> verticals;
  for (const DxfLine* l : Lines(deep))
    if (std::fabs(l->m_fX1 - l->m_fX2) < 1e-2 && l->m_fX1 > 1) verticals.push_back(l->m_fX1);
  ASSERT_EQ(verticals.size(), 1u);
  EXPECT_NEAR(verticals[0], 5000, 1e-2);
}

}  // namespace
