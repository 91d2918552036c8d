// The coefficient diagrams of the single loads (the intermediate result
// drawing): which load takes which cell, the p, Q and M blocks with their
// values, the two values at a jump, the load labels and the loads that are
// not drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/guo_book.h"
#include "calc/guo_calc.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"

namespace {

struct Text {
  std::string text;
  float x, y, height;
};

std::vector<Text> Texts(const CBase_SGT& c) {
  std::vector<Text> out;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) {
      const auto* t = static_cast<const DxfText*>(e);
      out.push_back({t->m_strText.str(), t->m_fX, t->m_fY, t->m_fHeight});
    }
  return out;
}

const Text* Find(const std::vector<Text>& all, const std::string& text) {
  for (const Text& t : all)
    if (t.text == text) return &t;
  return nullptr;
}

// A 10 m beam (l = 5) of flexibility 1 in 40 segments: sections every 0.25 m.
CBeamGuoItem Beam() {
  CBeamGuoItem item;
  item.span.userT = 1;
  item.adoptedT = 1;
  item.span.segmentCount = 40;
  item.base.selfWeight = 0;
  item.base.fullDeadLoad = item.base.fullLiveLoad = 0;
  item.base.spacingFactor = 1.5f;
  return item;
}

void AddLoad(CBeamGuoItem& item, int kind, float P, float X) {
  auto l = std::make_unique<CBeamLoad>();
  l->kind = kind, l->P1 = P, l->X1 = X;
  item.span.loads.push_back(std::move(l));
}

std::vector<Text> Draw(CBeamGuoItem& item) {
  CGuoTableCalc calc(&item);
  EXPECT_EQ(calc.Calculate(item.adoptedT), 1);
  CBase_SGT c;
  c.New_MemDxf();
  EXPECT_EQ(DrawGuoCoefficients(item, calc, c), 1);
  return Texts(c);
}

// The label of cell k stands under its M block: x0 - l/4, y0(M) - 1.5 l, with
// x0 = 3 l (k mod 4) and y0(M) = -7 l s (k div 4) - 4 l s.
void ExpectLabelInCell(const std::vector<Text>& all, const std::string& label, int k, float l, float s) {
  const Text* t = Find(all, label);
  ASSERT_NE(t, nullptr) << label;
  EXPECT_NEAR(t->x, 3 * l * static_cast<float>(k % 4) - l / 4, 1e-4) << label;
  EXPECT_NEAR(t->y, -7 * l * s * static_cast<float>(k / 4) - 4 * l * s - 1.5f * l, 1e-4) << label;
  EXPECT_NEAR(t->height, l / 10, 1e-5) << label;
}

// The uniform loads take cell 0, five forces after them cells 1, 2, 3 and, a
// row lower, 4 and 5.
TEST(GuoDiagrams, UniformLoadsFirstThenFourCellsARow) {
  CBeamGuoItem item = Beam();
  item.base.fullDeadLoad = 10;
  for (int i = 0; i < 5; ++i) AddLoad(item, 0, 100.0f + 10 * i, -2.0f + i);
  const std::vector<Text> all = Draw(item);
  ExpectLabelInCell(all, "匀布荷载", 0, 5, 1.5f);
  for (int i = 0; i < 5; ++i) {
    char label[64];
    std::snprintf(label, sizeof label, "集中力P=%.2f,X=%.3f", 100.0 + 10 * i, -2.0 + i);
    ExpectLabelInCell(all, label, i + 1, 5, 1.5f);
  }
}

// Without uniform loads the first load is drawn in cell 0; a couple has its label.
TEST(GuoDiagrams, WithoutUniformLoadsTheFirstLoadTakesCellZero) {
  CBeamGuoItem item = Beam();
  AddLoad(item, 1, 80, 1.0f);
  ExpectLabelInCell(Draw(item), "集中力偶M=80.00,X=1.000", 0, 5, 1.5f);
}

// A force at a section: its Q block shows the coefficient left of the load
// with one decimal and the one right of it, 100 lower, without decimals.
TEST(GuoDiagrams, TheShearAtAForceShowsBothSidesOfTheJump) {
  CBeamGuoItem item = Beam();
  AddLoad(item, 0, 100, 1.0f);
  const std::vector<Text> all = Draw(item);
  const size_t at = 24;  // x = 1.0
  ASSERT_NEAR(item.sections[at], 1.0f, 1e-5);
  const GuoSectionValue& k = item.coefficients[3][at];
  ASSERT_NEAR(k.QL - k.QR, 100, 1e-3);
  char left[32], right[32];
  std::snprintf(left, sizeof left, "%.1f", k.QL);
  std::snprintf(right, sizeof right, "%.f", k.QR);
  const Text* l = nullptr;
  const Text* r = nullptr;
  std::string atLoad;
  for (const Text& t : all) {
    if (std::fabs(t.x - 1.0f) > 1e-4) continue;
    atLoad += t.text + " ";
    if (t.text == left) l = &t;
    if (t.text == right) r = &t;
  }
  ASSERT_NE(l, nullptr) << left << " in " << atLoad;
  ASSERT_NE(r, nullptr) << right << " in " << atLoad;
  // Coefficients are drawn downwards: the drop by 100 at the force goes up.
  EXPECT_GT(r->y, l->y);
  EXPECT_NEAR(l->height, 5.0f / 15, 1e-5);
}

// The infinite beam's diagram shows the coefficients with the sign of the
// values, though its rows keep the table's sign: the shear of a force at the
// centre of a 40 m beam reads 50.0 left of the jump and -50 right of it, and
// is positive left of the load, negative right of it, in its cell at y0 = -2 l s.
TEST(GuoDiagrams, TheInfiniteBeamDrawsTheSignOfItsValues) {
  CBeamGuoItem item;  // t computed
  item.base.selfWeight = 0, item.base.fullDeadLoad = item.base.fullLiveLoad = 0;
  item.base.spacingFactor = 1;
  item.span.halfLength = 20;
  item.span.segmentCount = 40;
  AddLoad(item, 0, 100, 0);
  ASSERT_EQ(item.Calculate(), 0);
  ASSERT_EQ(item.span.loads[0]->beamLengthKind, 1);
  CGuoTableCalc calc(&item);
  ASSERT_EQ(calc.Calculate(item.adoptedT), 1);
  CBase_SGT c;
  c.New_MemDxf();
  ASSERT_EQ(DrawGuoCoefficients(item, calc, c), 1);
  const float l = 20, qBase = -2 * l;
  std::vector<std::string> atLoad;
  float leftOf = 0, rightOf = 0;
  // A Q-block text stands where its coefficient is drawn: y0 - c l / r, with
  // the reference r the table's Q at the load.
  const float r = std::fabs(calc.Tables()->longForce[1][0]);
  for (const Text& t : Texts(c)) {
    char* end = nullptr;
    const float v = std::strtof(t.text.c_str(), &end);
    if (end == t.text.c_str()) continue;
    if (std::fabs(t.y - (qBase - v * l / r)) > 0.05f * l / r + 1e-3f) continue;  // texts hold one decimal
    if (std::fabs(t.x) < 1e-4) atLoad.push_back(t.text);
    if (std::fabs(t.x + 1) < 1e-4) leftOf = v;
    if (std::fabs(t.x - 1) < 1e-4) rightOf = v;
  }
  ASSERT_EQ(atLoad.size(), 2u);
  EXPECT_EQ(atLoad[0], "50.0");
  EXPECT_EQ(atLoad[1], "-50");
  EXPECT_GT(leftOf, 0);
  EXPECT_LT(rightOf, 0);
  EXPECT_FLOAT_EQ(leftOf, -rightOf);
}

// A concentrated edge load within 1.9 l has its cell and two decimals; one
// beyond it, and a distributed load, take none.
TEST(GuoDiagrams, EdgeLoadsWithinReachAndNoDistributedLoads) {
  CBeamGuoItem item = Beam();
  AddLoad(item, 3, 50, 12.0f);  // beyond 1.9 l = 9.5: ignored
  AddLoad(item, 6, 10, 0.0f);
  item.span.loads.back()->P2 = 10, item.span.loads.back()->X2 = 2;
  AddLoad(item, 2, 40, 1.0f);
  AddLoad(item, 3, 30, 2.0f);
  const std::vector<Text> all = Draw(item);
  ExpectLabelInCell(all, "左集中边载P=40.00,X=1.000", 0, 5, 1.5f);
  ExpectLabelInCell(all, "右集中边载P=30.00,X=2.000", 1, 5, 1.5f);
  EXPECT_EQ(Find(all, "右集中边载P=50.00,X=12.000"), nullptr);
  int labels = 0;
  for (const Text& t : all) labels += std::fabs(t.height - 0.5f) < 1e-5;
  EXPECT_EQ(labels, 2);
  // Edge values carry two decimals.
  char p0[32];
  std::snprintf(p0, sizeof p0, "%.2f", item.coefficients[5][0].p);
  EXPECT_NE(Find(all, p0), nullptr) << p0;
}

// The combined diagrams of a force at the midpoint: the moment is labelled
// at both ends and at its peak, which hangs under the point as the value is
// positive, and nowhere else; at the shear's jump the larger side's label
// hangs under its point and the smaller's stands above.
TEST(GuoDiagrams, CombinedDiagramsLabelTurningPointsAndHangTheLargerSideOfAJump) {
  CBeamGuoItem item = Beam();
  item.span.segmentCount = 20;
  AddLoad(item, 0, 100, 0);
  CGuoTableCalc calc(&item);
  ASSERT_EQ(calc.Calculate(item.adoptedT), 1);
  const size_t mid = 10;
  ASSERT_NEAR(item.sections[mid], 0, 1e-6);
  const float D = 5000, th = D / 25;
  float scale = 0;
  // The moment's peak under a live force of 100 at the design factor 1.4.
  const GuoSectionValue peak = calc.Combined(0, mid);
  ASSERT_GT(peak.MR, 0);
  EXPECT_NEAR(peak.MR, 1.4f * item.values[3][mid].MR, 1e-3);
  {
    CBase_SGT c;
    c.New_MemDxf();
    ASSERT_EQ(DrawGuoDiagram(item, calc, 0, 0, 0, 2, c), 1);
    item.DiagramScale(&scale, 2, &item.maxima[0]);
    const float s = scale / (D / 3);
    std::vector<Text> labels;
    for (const Text& t : Texts(c))
      if (t.text != "弯矩 M (kN.m)") labels.push_back(t);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", peak.MR);
    std::string all;
    for (const Text& t : labels) all += t.text + " ";
    ASSERT_EQ(labels.size(), 3u) << all;
    const Text* t = Find(labels, text);
    ASSERT_NE(t, nullptr) << text << " in " << all;
    EXPECT_NEAR(t->x, 0, 1e-3);
    EXPECT_NEAR(t->y, -peak.MR / s - 1.1f * 1.2f * th, 1e-2);
  }
  CBase_SGT c;
  c.New_MemDxf();
  ASSERT_EQ(DrawGuoDiagram(item, calc, 0, 0, 0, 1, c), 1);
  item.DiagramScale(&scale, 1, &item.maxima[0]);
  const float s = scale / (D / 3);
  ASSERT_GT(peak.QL - peak.QR, 100);
  char left[32], right[32];
  std::snprintf(left, sizeof left, "%.2f", peak.QL);
  std::snprintf(right, sizeof right, "%.2f", peak.QR);
  const std::vector<Text> all = Texts(c);
  const Text* l = Find(all, left);
  const Text* r = Find(all, right);
  ASSERT_NE(l, nullptr);
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(l->y, -peak.QL / s - 1.1f * 1.2f * th, 1e-2);
  EXPECT_NEAR(r->y, -peak.QR / s + 0.1f * 1.2f * th, 1e-2);
}

}  // namespace
