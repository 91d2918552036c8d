// The table method's force tables: a single load beside its coefficients
// (distributed loads without), the design table's notes by code, switch
// and outcome, the extreme values each table quotes, and the load-kind
// pictures and sketch details of the load page and the book.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <utility>

#include "calc/guo_book.h"
#include "calc/guo_calc.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "calc/tests/book_recorder.h"
#include "drawkit3d/rtf.h"

namespace {

using egk_test::RecordingRtf;

struct Calculated {
  CBeamGuoItem item;
  CGuoTableCalc calc;
  explicit Calculated(int reinforce = 0) : calc(&item) {
    item.span.userT = 1;
    item.adoptedT = 1;
    item.span.segmentCount = 10;
    item.base.selfWeight = 0;
    item.base.fullLiveLoad = 0;
    item.base.reinforce = reinforce;
    Add(0, 100, 0, 1, 0);
    Add(6, 10, 20, -2, 3);
  }
  void Add(int kind, float P1, float P2, float X1, float X2) {
    auto l = std::make_unique<CBeamLoad>();
    l->kind = kind, l->P1 = P1, l->P2 = P2, l->X1 = X1, l->X2 = X2;
    item.span.loads.push_back(std::move(l));
  }
};

int Columns(const std::string& line) {
  int n = 0;
  bool in = false;
  for (char c : line) {
    const bool space = c == ' ';
    if (!space && !in) ++n;
    in = !space;
  }
  return n;
}

std::string LineOf(const std::string& text, int section) {
  char head[16];
  std::snprintf(head, sizeof head, "\n%4d ", section);
  const size_t at = text.find(head);
  if (at == std::string::npos) return "";
  return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

TEST(GuoForceTables, ASingleLoadStandsBesideItsCoefficients) {
  Calculated c;
  ASSERT_EQ(c.item.Calculate(), 0);
  RecordingRtf force, spread, dead;
  ASSERT_EQ(WriteGuoForceTable(c.item, c.calc, spread, 2, 4), 1);
  ASSERT_EQ(WriteGuoForceTable(c.item, c.calc, dead, 2, 1), 1);
  ASSERT_EQ(WriteGuoForceTable(c.item, c.calc, force, 2, 3), 1);
  EXPECT_EQ(force.text.rfind("截面i    Xi     pi         p       QLi", 0), 0u);
  EXPECT_EQ(Columns(LineOf(force.text, 3)), 12);
  EXPECT_EQ(Columns(LineOf(dead.text, 3)), 12);
  EXPECT_EQ(spread.text.rfind("截面i    Xi       p        QL", 0), 0u);
  EXPECT_EQ(Columns(LineOf(spread.text, 3)), 7);
  // Each value is its coefficient times the load's own scale: p = coefficient x P / l.
  const auto& k = c.item.coefficients[3][5];
  const auto& v = c.item.values[3][5];
  if (std::fabs(k.p) > 1e-3f) {
    char pair[64];
    std::snprintf(pair, sizeof pair, "%8.2f %8.2f", k.p, v.p);
    EXPECT_NE(LineOf(force.text, 6).find(pair), std::string::npos) << LineOf(force.text, 6);
  }
  // The single load's extremes, of its own rows only, close its table.
  char m[64];
  std::snprintf(m, sizeof m, "最大弯矩值M`max~= %.2f(kN.m)\n", c.item.maxima[2].M);
  EXPECT_NE(force.text.find(m), std::string::npos);
  EXPECT_EQ(WriteGuoForceTable(c.item, c.calc, force, 2, 9), -1);
}

TEST(GuoForceTables, TheDesignTableNotesFollowTheCodeAndTheReinforcement) {
  struct Case {
    int code, reinforce, notes;
    const char* first;
  } cases[] = {{1, 0, 1, "输出的内力值不包括“结构重要性系数γ`0~”"},
               {0, 0, 1, "输出的内力值不包括“承载力安全系数K”"},
               {1, 1, 2, "输出的内力值不包括“结构重要性系数γ`0~”"}};
  for (const Case& k : cases) {
    Calculated c(k.reinforce);
    c.item.base.codeKind = k.code;
    ASSERT_EQ(c.item.Calculate(), 0);
    RecordingRtf rtf;
    WriteGuoForceTable(c.item, c.calc, rtf, 0);
    EXPECT_NE(rtf.text.find(std::string("  1. ") + k.first), std::string::npos) << rtf.text;
    EXPECT_NE(rtf.text.find("  " + std::to_string(k.notes) + ". "), std::string::npos);
    EXPECT_EQ(rtf.text.find("  " + std::to_string(k.notes + 1) + ". "), std::string::npos);
    char m[64];
    std::snprintf(m, sizeof m, "最大弯矩设计值M`max~= %.2f(kN.m)\n", c.item.maxima[0].M);
    EXPECT_NE(rtf.text.find("\n设计值组合内力:\n"), std::string::npos);
    EXPECT_NE(rtf.text.find(m), std::string::npos);
    EXPECT_EQ(rtf.text.find("梁截面上侧纵筋最大面积") != std::string::npos, k.reinforce == 1);
    RecordingRtf standard;
    WriteGuoForceTable(c.item, c.calc, standard, 1);
    std::snprintf(m, sizeof m, "最大剪力标准值Q`max~= %.2f(kN)\n", c.item.maxima[1].Q);
    EXPECT_NE(standard.text.find(m), std::string::npos);
    EXPECT_EQ(standard.text.find("注："), std::string::npos);
  }
}

TEST(GuoForceTables, SingleBarsWithoutMomentAreMarkedForMinimumSteel) {
  Calculated c(1);
  c.item.span.loads.clear();
  c.item.reinforcement.arrangement = 0;
  ASSERT_EQ(c.item.Calculate(), 0);
  RecordingRtf rtf;
  WriteGuoForceTable(c.item, c.calc, rtf, 0);
  EXPECT_NE(rtf.text.find("---"), std::string::npos);
  EXPECT_NE(rtf.text.find("  3. 单筋计算时，配筋面积中“---”表示应该构造配筋\n"), std::string::npos) << rtf.text;
}

struct Canvas : CBase_SGT {
  Canvas() {
    New_MemDxf();
    Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    Write_Tables();
  }
  int Texts(const std::string& text) const {
    int n = 0;
    for (const DxfEntity* e = m_pHead; e; e = e->m_pNext)
      n += e->m_nType == DXF_TEXT && std::string(static_cast<const DxfText*>(e)->m_strText.GetString()) == text;
    return n;
  }
  int Arcs() const {
    int n = 0;
    for (const DxfEntity* e = m_pHead; e; e = e->m_pNext) n += e->m_nType == DXF_ARC;
    return n;
  }
  // The farthest reach of the lines of a colour, right (x) and up (y).
  std::pair<float, float> Reach(int colour) const {
    float x = -1e30f, y = -1e30f;
    for (const DxfEntity* e = m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_LINE && e->m_nColor == colour) {
        const auto* l = static_cast<const DxfLine*>(e);
        x = std::max({x, l->m_fX1, l->m_fX2}), y = std::max({y, l->m_fY1, l->m_fY2});
      }
    return {x, y};
  }
};

TEST(GuoLoadPictures, EachKindShowsItsLoadAndDimensions) {
  struct Case {
    int kind;
    int p2, x2;
  } cases[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 1, 1}, {5, 1, 1}, {6, 1, 1}};
  for (const Case& k : cases) {
    CBeamGuoItem item;
    auto l = std::make_unique<CBeamLoad>();
    l->kind = k.kind;
    item.span.loads.push_back(std::move(l));
    Canvas c;
    ASSERT_EQ(DrawGuoLoadKindPicture(item, c, "集中力", k.kind), 0);
    EXPECT_EQ(c.Texts("集中力"), 1);
    EXPECT_EQ(c.Texts("l"), 2) << k.kind;
    EXPECT_EQ(c.Texts(" P1"), 1) << k.kind;
    EXPECT_EQ(c.Texts(" P2"), k.p2) << k.kind;
    EXPECT_EQ(c.Texts("X1"), 1) << k.kind;
    EXPECT_EQ(c.Texts("X2"), k.x2) << k.kind;
    EXPECT_EQ(c.Arcs(), k.kind == 1 ? 1 : 0);
    EXPECT_EQ(item.fixedSketchSizes, 0);
    // The axes of the sketch: x past the ground by a load band (wider beside
    // the beam for the edge loads), y up from the midpoint over the beam,
    // a load band and a force arrow, each labelled.
    const bool edge = k.kind >= 2 && k.kind <= 5;
    const auto [axisX, axisY] = c.Reach(6);
    EXPECT_NEAR(axisX, 5000 + (edge ? 8500 : 5500) + 10000.0f / 30, 0.01f) << k.kind;
    EXPECT_NEAR(axisY, 500 + 2 * 10000.0f / 30 + 100, 0.01f) << k.kind;
    EXPECT_EQ(c.Texts("x"), 1) << k.kind;
    EXPECT_EQ(c.Texts("o"), 1) << k.kind;
  }
  // Without loads: the beam, its dimensions and the title only.
  CBeamGuoItem empty;
  Canvas c;
  DrawGuoLoadKindPicture(empty, c, "t", 0);
  EXPECT_EQ(c.Texts(" P1"), 0);
  EXPECT_EQ(c.Texts("X1"), 0);
}

// The interaction window's load picture for each load the page can choose:
// its caption, its values and its distances; edge lists hold only forces and
// distributed loads.
TEST(InteractLoadPictures, EachChoiceAndKindShowsItsLoadAndDistances) {
  struct Case {
    int choice, kind;
    const char* title;
    int p2, x1, x2, arcs;
  } cases[] = {
      {0, 0, "左集中边载示意图", 0, 1, 0, 0},   {0, 1, "左分布边载示意图", 1, 1, 1, 0},
      {1, 0, "右集中边载示意图", 0, 1, 0, 0},   {1, 1, "右分布边载示意图", 1, 1, 1, 0},
      {2, 0, "集中力荷载示意图", 0, 1, 0, 0},   {3, 1, "力偶荷载示意图", 0, 1, 0, 1},
      {2, 2, "均布荷载示意图", 0, 0, 0, 0},     {2, 3, "三角形荷载示意图", 0, 0, 0, 0},
      {2, 4, "梯形荷载示意图", 0, 2, 0, 0},     {2, 5, "局部分布荷载示意图", 1, 1, 1, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.title);
    Canvas c;
    ASSERT_EQ(DrawInteractLoadPicture(c, k.choice, k.kind), 0);
    EXPECT_EQ(c.Texts(k.title), 1);
    EXPECT_EQ(c.Texts(" P1"), 1);
    EXPECT_EQ(c.Texts(" P2"), k.p2);
    EXPECT_EQ(c.Texts("X1"), k.x1);
    EXPECT_EQ(c.Texts("X2"), k.x2);
    EXPECT_EQ(c.Arcs(), k.arcs);
  }
  // An edge list has no couple or span loads, and no list is below 0.
  for (const auto& [choice, kind] : {std::pair{0, 2}, std::pair{1, 5}, std::pair{-1, 0}, std::pair{2, 6}}) {
    Canvas c;
    EXPECT_EQ(DrawInteractLoadPicture(c, choice, kind), -1) << choice << " " << kind;
  }
}

TEST(GuoSketch, FullLoadsOnlyWhenTheyDoNotCancelAndACoupleAtItsPlace) {
  CBeamGuoItem item;
  item.base.selfWeight = 0;
  item.base.fullDeadLoad = 20, item.base.fullLiveLoad = -20;
  auto l = std::make_unique<CBeamLoad>();
  l->kind = 1, l->P1 = 50, l->X1 = 2;
  item.span.loads.push_back(std::move(l));
  Canvas c;
  DrawGuoSketch(item, c);
  EXPECT_EQ(c.Texts("20.0"), 0);
  EXPECT_EQ(c.Texts("-20.0"), 0);
  EXPECT_EQ(c.Texts(" 50.0"), 1);
  ASSERT_EQ(c.Arcs(), 1);
  // The couple's head strokes start at the arc's right end, beside the couple's place.
  const float x = item.base.drawScale * 2, r = 5 * item.base.arrowHeadSize;
  bool nearArc = false;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE && std::fabs(static_cast<const DxfLine*>(e)->m_fX1 - (x + 0.866f * r)) < 1) nearArc = true;
  EXPECT_TRUE(nearArc);
  item.base.fullLiveLoad = 10;
  Canvas banded;
  DrawGuoSketch(item, banded);
  EXPECT_EQ(banded.Texts("20.0"), 1);
  EXPECT_EQ(banded.Texts("10.0"), 1);
}

// A force's head is four strokes from its tip, pointing down at the base for
// a push and up at the top for a pull: single line pieces beside the shaft.
TEST(GuoSketch, AForceHeadIsFourStrokesFromItsTip) {
  for (float P : {100.0f, -100.0f}) {
    SCOPED_TRACE(P);
    CBeamGuoItem item;
    item.base.selfWeight = 0;
    item.base.fullDeadLoad = item.base.fullLiveLoad = 0;
    auto l = std::make_unique<CBeamLoad>();
    l->kind = 0, l->loadClass = 0, l->P1 = P, l->X1 = 1;  // live: colour 2
    item.span.loads.push_back(std::move(l));
    Canvas c;
    DrawGuoSketch(item, c);
    const float x = item.base.drawScale * 1, a = item.base.arrowHeadSize;
    int lines = 0, others = 0;
    float low = 1e30f, high = -1e30f;
    for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
      if (e->m_nColor != 2 || e->m_nType == DXF_TEXT) continue;
      if (e->m_nType != DXF_LINE) {
        ++others;
        continue;
      }
      const auto* d = static_cast<const DxfLine*>(e);
      ++lines;
      low = std::min({low, d->m_fY1, d->m_fY2}), high = std::max({high, d->m_fY1, d->m_fY2});
      EXPECT_LE(std::fabs(d->m_fX1 - x), a / 2 + 1e-3f);
      EXPECT_LE(std::fabs(d->m_fX2 - x), a / 2 + 1e-3f);
    }
    EXPECT_EQ(others, 0);
    EXPECT_EQ(lines, 5);  // the shaft and the four strokes
    // The tip: the base for a push, the top for a pull; the strokes reach a
    // head's size from it along the shaft.
    int atTip = 0;
    const float tip = P > 0 ? low : high;
    for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
      if (e->m_nColor == 2 && e->m_nType == DXF_LINE) {
        const auto* d = static_cast<const DxfLine*>(e);
        if (std::fabs(d->m_fX1 - x) < 1e-3f && std::fabs(d->m_fY1 - tip) < 1e-2f && std::fabs(d->m_fX2 - x) > 1e-3f) {
          ++atTip;
          EXPECT_NEAR(std::fabs(d->m_fY2 - tip), a, 1e-2f);
        }
      }
    EXPECT_EQ(atTip, 1);
  }
}

// Every text of the sketch, the numbers and letters too, is in the drawing's
// own style, as the other drawings of the program are.
TEST(GuoSketch, EveryTextIsInTheDrawingsStyle) {
  CBeamGuoItem item;
  auto l = std::make_unique<CBeamLoad>();
  l->kind = 0, l->P1 = 100, l->X1 = 1;
  item.span.loads.push_back(std::move(l));
  Canvas c;
  DrawGuoSketch(item, c);
  int texts = 0;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) {
      const auto* t = static_cast<const DxfText*>(e);
      ++texts;
      EXPECT_EQ(std::string(t->m_strStyle.GetString()), "HZ") << t->m_strText.GetString();
    }
  EXPECT_GE(texts, 6);  // title, E0 and its subscript, the axes, the force
}

// A distributed load of no length stands as arrows of the mean intensity at
// its point, not as a ramp drawn into one line.
TEST(GuoSketch, ALoadOfNoLengthStandsAtItsMeanIntensity) {
  CBeamGuoItem item;
  item.base.selfWeight = 0;
  item.base.fullDeadLoad = item.base.fullLiveLoad = 0;
  auto l = std::make_unique<CBeamLoad>();
  l->kind = 6, l->P1 = 10, l->P2 = 30, l->X1 = 1, l->X2 = 0;
  item.span.loads.push_back(std::move(l));
  Canvas c;
  DrawGuoSketch(item, c);
  const float x = item.base.drawScale * 1, perLoad = item.base.loadBandHeight / item.base.maxDistributedLoad;
  const float mean = (10 + 30) / 2.0f * perLoad;
  ASSERT_GT(mean, 1);
  float base = 1e30f;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE) {
      const auto* d = static_cast<const DxfLine*>(e);
      if (std::fabs(d->m_fX1 - x) < 1e-3f && std::fabs(d->m_fX2 - x) < 1e-3f) base = std::min({base, d->m_fY1, d->m_fY2});
    }
  int shafts = 0, ramp = 0;
  for (const DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE) {
      const auto* d = static_cast<const DxfLine*>(e);
      if (std::fabs(d->m_fX1 - x) > 1e-3f || std::fabs(d->m_fX2 - x) > 1e-3f) continue;
      const float lo = std::min(d->m_fY1, d->m_fY2), len = std::fabs(d->m_fY2 - d->m_fY1);
      if (std::fabs(lo - base) > 1e-2f) continue;
      if (std::fabs(len - mean) < 1e-2f) ++shafts;
      if (std::fabs(len - 10 * perLoad) < 1e-2f || std::fabs(len - 30 * perLoad) < 1e-2f) ++ramp;
    }
  EXPECT_EQ(shafts, 2);
  EXPECT_EQ(ramp, 0);
}

}  // namespace
