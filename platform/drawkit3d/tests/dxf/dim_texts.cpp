// Dimension texts of a chain of spans: each text stands over its own span, reads the
// span's length, and covers no other text, however short its span.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"

namespace {

// Keeps the list order, in which the spans' texts come first and in chain order, so texts[i] below
// belongs to span i. The pointers are borrowed from the canvas and hold only while it lives.
std::vector<const DxfText*> Texts(const CBase_SGT& c) {
  std::vector<const DxfText*> out;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) out.push_back(static_cast<const DxfText*>(e));
  return out;
}

// Sorts each box's edges first, so it does not matter which way up a box is stored. Boxes overlap
// only when they share more than tol in both directions: 0..10 and 9.5..20 share 0.5, which a tol
// of 1 lets pass.
bool Overlap(const CFRect& a, const CFRect& b, float tol) {
  const float l = std::max(std::min(a.left, a.right), std::min(b.left, b.right));
  const float r = std::min(std::max(a.left, a.right), std::max(b.left, b.right));
  const float lo = std::max(std::min(a.top, a.bottom), std::min(b.top, b.bottom));
  const float hi = std::min(std::max(a.top, a.bottom), std::max(b.top, b.bottom));
  return r - l > tol && hi - lo > tol;
}

TEST(DimensionTexts, ShortSpansKeepTheirTextsOverThemselvesAndOffTheirNeighbours) {
  struct Case {
    const char* what;
    std::vector<float> xs;  // the chain's points along x (mm at scale 1)
    int textSide;
  } cases[] = {
      {"a short span between two long ones", {0, 4000, 5600, 9600}, 1},
      {"two short spans side by side", {0, 4000, 4500, 5000, 9000}, 1},
      {"short spans at both ends, text below", {0, 300, 5000, 5400}, 0},
      {"spans that all fit", {0, 3000, 6000}, 1},
  };
  for (const Case& c : cases) {
    CBase_SGT canvas;
    canvas.New_MemDxf();
    // The chain lies on y = 0, so the sign of a text's y tells which side of it the text stands
    // on.
    const std::vector<float> ys(c.xs.size(), 0.0f);
    canvas.Draw_Dim_Points(static_cast<int>(c.xs.size()), c.xs.data(), ys.data(), c.textSide, 1, 1);
    const std::vector<const DxfText*> texts = Texts(canvas);
    // One text a span, plus one for the overall length when there is more than one span: five
    // points give 4 + 1 = 5 texts.
    ASSERT_EQ(texts.size(), c.xs.size() - 1 + (c.xs.size() > 2 ? 1 : 0)) << c.what;
    for (size_t i = 0; i + 1 < c.xs.size(); ++i) {
      const DxfText& t = *texts[i];
      EXPECT_EQ(std::string(t.m_strText.GetString()), std::to_string(static_cast<int>(c.xs[i + 1] - c.xs[i])))
          << c.what << " span " << i;
      const CFRect b = t.GetBox();
      const float centre = (b.left + b.right) / 2;
      EXPECT_NEAR(centre, (c.xs[i] + c.xs[i + 1]) / 2, 1.0f) << c.what << " span " << i << ": over its own span";
      // On the side asked for.
      EXPECT_EQ(std::min(b.top, b.bottom) > 0, c.textSide == 1) << c.what << " span " << i;
    }
    // The overall line (the last LINE of the chain's dimension lines, drawn after the spans)
    // crosses no span's text.
    if (c.xs.size() > 2) {
      // Finds the overall line by its ends, which must lie within 1 of the chain's first and last
      // points. The last match wins, and 0 means that none was found.
      const float overallY = [&] {
        float y = 0;
        for (const DxfEntity* e = canvas.m_pHead; e; e = e->m_pNext)
          if (e->m_nType == DXF_LINE) {
            const auto* l = static_cast<const DxfLine*>(e);
            if (std::fabs(l->m_fX1 - c.xs.front()) < 1 && std::fabs(l->m_fX2 - c.xs.back()) < 1) y = l->m_fY1;
          }
        return y;
      }();
      EXPECT_NE(overallY, 0.0f) << c.what;
      for (size_t i = 0; i + 1 < c.xs.size(); ++i) {
        const CFRect b = texts[i]->GetBox();
        EXPECT_FALSE(overallY > std::min(b.top, b.bottom) && overallY < std::max(b.top, b.bottom))
            << c.what << ": the overall line crosses '" << texts[i]->m_strText.GetString() << "'";
      }
    }
    // Here the overall text is compared too, not only the spans' texts.
    for (size_t i = 0; i < texts.size(); ++i)
      for (size_t j = i + 1; j < texts.size(); ++j)
        EXPECT_FALSE(Overlap(texts[i]->GetBox(), texts[j]->GetBox(), 1.0f))
            << c.what << ": '" << texts[i]->m_strText.GetString() << "' over '" << texts[j]->m_strText.GetString() << "'";
  }
}

}  // namespace
