// The Winkler item's sketch and result drawing: loads by class and height,
// no bands without loads, the current span's colours, the diagrams'
// titles and labels, and the written drawing audited by ezdxf.
#include <gtest/gtest.h>

#include <cstdlib>

#include <cmath>
#include <string>

#include "calc/beam_winkler.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "suite/dxf_audit.h"
#include "suite/dxf_texts.h"
#include "suite/test_support.h"

namespace {

struct Canvas : CBase_SGT {
  Canvas() {
    New_MemDxf();
    Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    Write_Tables();
  }
  int Colour(int colour) const {
    int n = 0;
    for (const DxfEntity* e = m_pHead; e; e = e->m_pNext) n += e->m_nColor == colour;
    return n;
  }
  const DxfText* Text(const std::string& text, const DxfText* after = nullptr) const {
    const DxfEntity* e = after ? after->m_pNext : m_pHead;
    for (; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT && std::string(static_cast<const DxfText*>(e)->m_strText.GetString()) == text)
        return static_cast<const DxfText*>(e);
    return nullptr;
  }
  int Texts(const std::string& text) const {
    int n = 0;
    for (const DxfText* t = Text(text); t; t = Text(text, t)) ++n;
    return n;
  }
  // Texts that read as numbers, standing between the two heights.
  int NumbersBetween(float low, float high) const {
    int n = 0;
    for (const DxfEntity* e = m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_TEXT) continue;
      const auto* t = static_cast<const DxfText*>(e);
      char* end = nullptr;
      std::strtod(t->m_strText.GetString(), &end);
      n += end != t->m_strText.GetString() && *end == 0 && t->m_fY > low && t->m_fY < high;
    }
    return n;
  }
};

void AddPoint(CBeamSpan& span, float P, float x, int dead) {
  auto l = std::make_unique<CBeamLoad>();
  l->kind = 0, l->loadClass = dead, l->P1 = P, l->P2 = 0, l->X1 = x, l->X2 = 0;
  span.loads.push_back(std::move(l));
}

CBeamWinklerItem Unloaded() {
  CBeamWinklerItem item;
  item.base.selfWeight = 0, item.base.fullDeadLoad = item.base.fullLiveLoad = 0;
  item.supports = {0, 0};
  return item;
}

// The load bands are scaled by the greatest distributed load the sketch
// takes: the larger end of each load, as a size, factored by its class.
TEST(WinklerSketch, TheBandScaleTakesTheLargerEndOfEachDistributedLoad) {
  struct Case {
    float P1, P2;
    int dead;
    float greatest;
  } cases[] = {{-50, 10, 1, 12}, {30, -80, 0, 42}, {-20, -60, 1, 24}, {5, 25, 0, 35}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.P1);
    CBeamWinklerItem item = Unloaded();
    auto l = std::make_unique<CBeamLoad>();
    l->kind = 1, l->loadClass = c.dead, l->P1 = c.P1, l->P2 = c.P2, l->X1 = 1, l->X2 = 4;
    item.spans[0].loads.push_back(std::move(l));
    item.UpdateDrawingParams();
    EXPECT_NEAR(item.base.maxDistributedLoad, c.greatest, 1e-4);
  }
}

TEST(WinklerSketch, NoBandsWithoutLoadsAndTheCurrentSpanInColour0) {
  CBeamWinklerItem item = Unloaded();
  item.spans.push_back(item.spans[0]);
  item.supports = {2, 1, 0};
  Canvas c;
  ASSERT_EQ(item.DrawSketch(0, 0, c), 0);
  EXPECT_NE(c.Text("计算简图"), nullptr);
  EXPECT_EQ(c.Texts("K=1500.0"), 2);
  EXPECT_EQ(c.Colour(4), 0);
  // The other span's elevation is colour 2; the current one's colour 0;
  // the supports (a circle, a triangle) colour 1.
  EXPECT_EQ(c.Colour(2), 1);
  EXPECT_GE(c.Colour(0), 1);
  EXPECT_EQ(c.Colour(1), 2);
}

TEST(WinklerSketch, ALiveLoadStandsOneLiveOffsetAboveADeadOneInTheOtherColour) {
  CBeamWinklerItem item = Unloaded();
  AddPoint(item.spans[0], 100, 3, 1);
  AddPoint(item.spans[0], 200, 7, 0);
  Canvas c;
  item.DrawSketch(0, 0, c);
  const DxfText* dead = c.Text(" 100.0");
  const DxfText* live = c.Text(" 200.0");
  ASSERT_NE(dead, nullptr);
  ASSERT_NE(live, nullptr);
  EXPECT_NEAR(live->m_fY - dead->m_fY, item.base.forceArrowLength, 1e-3);
  EXPECT_EQ(dead->m_nColor, 2);
  EXPECT_EQ(live->m_nColor, 4);
  // Full-length loads put a band under them: both labels move up.
  item.base.fullDeadLoad = 20;
  Canvas banded;
  item.DrawSketch(0, 0, banded);
  ASSERT_NE(banded.Text(" 100.0"), nullptr);
  EXPECT_GT(banded.Text(" 100.0")->m_fY, dead->m_fY);
  EXPECT_EQ(banded.Texts("20.0"), 1);
}

TEST(WinklerResultDrawing, DiagramsWithTheirTurningPointsLabelled) {
  CBeamWinklerItem item = Unloaded();
  AddPoint(item.spans[0], 1000, 5, 1);
  Canvas before;
  item.DrawResultDrawing(before);
  EXPECT_EQ(before.Text("位移图(mm)"), nullptr);
  ASSERT_EQ(item.Calculate(), 0);
  Canvas c;
  item.DrawResultDrawing(c);
  for (const char* t : {"计算简图", "位移图(mm)", "弯矩图(kN.m)", "剪力图(kN)"}) EXPECT_NE(c.Text(t), nullptr) << t;
  // The settlement rises to the middle and falls again: both ends (13.8 mm)
  // and the middle (23.4 mm) are labelled, once each.
  EXPECT_EQ(c.Texts("13.8"), 2);
  EXPECT_EQ(c.Texts("23.4"), 1);
  // Between them the curve only rises or falls: no node of it is labelled
  // (each node is two member ends of one value, which once made every node
  // a turning point and ran the labels together).
  const float axis = -1.5f * item.base.bandHeight * item.base.spacingFactor;
  const float half = 0.75f * item.base.bandHeight * item.base.spacingFactor;
  EXPECT_EQ(c.NumbersBetween(axis - half, axis + half), 3);
  // The moment's peak, sagging, lies below the moment diagram's axis.
  const DxfText* peak = c.Text("1368.7");
  ASSERT_NE(peak, nullptr) << "moment label";
  EXPECT_LT(peak->m_fY, -3 * item.base.bandHeight * item.base.spacingFactor);
}

TEST(WinklerResultDrawing, TheCalculationWritesItsDrawingForTheAudit) {
  suite_test::TempDir dir("egk_wdraw");
  const CString saved = G_strWorkPath;
  CBeamWinklerItem item;
  item.SetFileName("wd");
  AddPoint(item.spans[0], 300, 4, 0);
  auto l = std::make_unique<CBeamLoad>();
  l->kind = 1, l->loadClass = 1, l->P1 = 10, l->P2 = 40, l->X1 = 2, l->X2 = 5;
  item.spans[0].loads.push_back(std::move(l));
  G_strWorkPath = dir.Folder().c_str();
  ASSERT_EQ(item.Calculate(), 0);
  G_strWorkPath = saved;
  const std::string path = dir.File("wd_JG.DXF");
  ASSERT_FALSE(suite_test::ReadFile(path).empty());
  const suite_test::DxfAudit a = suite_test::AuditDxf(path);
  if (!a.skipped) {
    EXPECT_TRUE(a.Clean()) << a.output;
    EXPECT_GT(a.entities, 50);
  }
}

// The title and the bed coefficients print over nothing: not over the
// displacement values, not across the span dimension's line or its text.
TEST(WinklerResultDrawing, TitleAndBedCoefficientsPrintOverNoOtherText) {
  suite_test::TempDir dir("egk_wlabels");
  const CString saved = G_strWorkPath;
  CBeamWinklerItem item;
  item.SetFileName("wl");
  AddPoint(item.spans[0], 1000, 5, 1);
  G_strWorkPath = dir.Folder().c_str();
  ASSERT_EQ(item.Calculate(), 0);
  G_strWorkPath = saved;
  const std::string path = dir.File("wl_JG.DXF");
  const suite_test::DrawingTexts d = suite_test::ReadDrawingTexts(path);
  ASSERT_TRUE(d.read);
  suite_test::Screenshot(path, "winkler_result");
  for (const std::string& o : suite_test::OverlappingTexts(d.texts))
    if (o.find("计算简图") != std::string::npos || o.find("K=") != std::string::npos) ADD_FAILURE() << o;
  EXPECT_TRUE(suite_test::ChineseTextsWithoutBigFont(d).empty());
  // No line of the drawing runs through a bed coefficient.
  DXF all;
  ASSERT_EQ(all.Read_FileDxf_To_Mem(path.c_str()), 1);
  int ks = 0;
  for (const DxfText& t : d.texts) {
    if (std::string(t.m_strText.GetString()).rfind("K=", 0) != 0) continue;
    ++ks;
    const CFRect box = t.GetBox();
    for (const DxfEntity* e = all.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_LINE) continue;
      const auto* l = static_cast<const DxfLine*>(e);
      if (std::fabs(l->m_fY1 - l->m_fY2) > 1e-3f) continue;
      const bool across = l->m_fY1 > box.top && l->m_fY1 < box.bottom && std::min(l->m_fX1, l->m_fX2) < box.right &&
                          std::max(l->m_fX1, l->m_fX2) > box.left;
      EXPECT_FALSE(across) << t.m_strText.GetString() << " crossed at y " << l->m_fY1;
    }
  }
  EXPECT_EQ(ks, static_cast<int>(item.spans.size()));
}

}  // namespace
