#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "settlement/StressDiagram.h"

namespace {

std::vector<const DxfLine*> Lines(const DXF& d, int colour) {
  std::vector<const DxfLine*> out;
  for (const DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE && e->m_nColor == colour) out.push_back(static_cast<const DxfLine*>(e));
  return out;
}

std::vector<std::string> Texts(const DXF& d) {
  std::vector<std::string> out;
  for (const DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) out.push_back(static_cast<const DxfText*>(e)->m_strText.GetString());
  return out;
}

TEST(StressDiagram, EmptyAndSingleRecord) {
  std::unique_ptr<CBase_SGT> canvas(CreateSketchDxf());
  ASSERT_TRUE(canvas);
  EXPECT_NE(canvas->FindStyle("HZ"), nullptr);
  EXPECT_NE(canvas->FindLayer("XS"), nullptr);

  CStressDiagram d;
  EXPECT_EQ(d.Draw(canvas.get(), 0, 0, 5000), 0);
  EXPECT_EQ(canvas->GetEntityCount(), 0);
  ASSERT_EQ(d.AddSegment(-1, 20, 80, 0.5f, 0, 0), 1);
  EXPECT_EQ(d.Draw(canvas.get(), 0, 0, 5000), 1);
  EXPECT_EQ(canvas->GetEntityCount(), 1);  // the axis alone
  ASSERT_EQ(Lines(*canvas, 7).size(), 1u);
  EXPECT_EQ(canvas->GetEnvDepth(), 0);
}

TEST(StressDiagram, CurvesStayWithinTheWidth) {
  std::unique_ptr<CBase_SGT> canvas(CreateSketchDxf());
  CStressDiagram d;
  // Additional stress largest at the top, self-weight largest at the bottom.
  const float level[4] = {-0.5f, -1.5f, -3, -6}, sw[4] = {9, 27, 54, 108}, add[4] = {95, 80, 60, 30},
              u[4] = {0.9f, 0.6f, 0.4f, 0.3f};
  for (int i = 0; i < 4; i++) d.AddSegment(level[i], sw[i], add[i], u[i], 0, 0);
  const float xa = 10000, y0 = 2000, w = 5000;
  ASSERT_EQ(d.Draw(canvas.get(), xa, y0, w), 1);
  EXPECT_EQ(canvas->GetEnvDepth(), 0);

  for (int colour : {1, 2, 3}) {
    const auto lines = Lines(*canvas, colour);
    ASSERT_EQ(lines.size(), 5u) << colour;  // three segments and the two horizontal ends
    for (const DxfLine* l : lines) {
      for (float x : {l->m_fX1, l->m_fX2}) {
        EXPECT_LE(x, xa + w + 0.01f);
        EXPECT_GE(x, xa - w - 0.01f);
      }
    }
  }
  // The largest end value (self-weight at the bottom, 108) reaches w; the
  // largest degree above the bottom record (0.9) reaches -w.
  const auto sw2 = Lines(*canvas, 2);
  EXPECT_NEAR(sw2.back()->m_fX2, xa + w, 0.5f);
  EXPECT_NEAR(sw2.back()->m_fY1, -6 * 1000 + y0, 0.01f);
  const auto deg = Lines(*canvas, 3);
  EXPECT_NEAR(deg.front()->m_fX1, xa - w, 0.5f);

  const auto texts = Texts(*canvas);
  for (const char* t : {"附加应力 kPa", "自重应力 kPa", "固结度", "95.0", "30.0", "9.0", "108.0", "0.900", "0.300"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
}

TEST(StressDiagram, AllConsolidatedIsAVerticalLineAtFullWidth) {
  std::unique_ptr<CBase_SGT> canvas(CreateSketchDxf());
  CStressDiagram d;
  d.m_bAllConsolidated = 1;
  d.AddSegment(-1, 10, 50, 0.2f, 0, 0);
  d.AddSegment(-3, 30, 40, 0.1f, 0, 0);
  d.AddSegment(-5, 50, 30, 0.0f, 0, 0);
  ASSERT_EQ(d.Draw(canvas.get(), 0, 0, 4000), 1);
  for (const DxfLine* l : Lines(*canvas, 3)) {
    // Within the 0.00001 margin of the scale; the horizontal ends start at the axis.
    EXPECT_NEAR(l->m_fX2, -4000, 0.1f);
    if (l->m_fY1 != l->m_fY2) {
      EXPECT_NEAR(l->m_fX1, -4000, 0.1f);
    }
  }
  const auto texts = Texts(*canvas);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("1.000")), 2);
}

TEST(StressDiagram, ListsAreSeparate) {
  CStressDiagram d;
  d.AddSegment(-1, 1, 2, 0, 0, 0);
  d.AddSegment2(-1, 1, 2, 0, 5, 6);
  d.AddSegment2(-2, 1, 2, 0, 5, 6);
  d.Clear();
  EXPECT_TRUE(d.m_aList.empty());
  ASSERT_EQ(d.m_aList2.size(), 2u);
  EXPECT_FLOAT_EQ(d.m_aList2[1]->fValue6, 6);
  d.FreeAll();
  EXPECT_TRUE(d.m_aList2.empty());
}

}  // namespace
