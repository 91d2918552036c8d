#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "section_fixture.h"

namespace {

// A chain's or a load's nodes.
template <class Chain>
std::vector<std::array<float, 2>> Corners(const Chain& z) {
  std::vector<std::array<float, 2>> out;
  for (const CJMJieDian* n : z.m_links) out.push_back({n->m_fX, n->m_fY});
  return out;
}

using P = std::vector<std::array<float, 2>>;

// A node far from the section that counts what it is asked to rebuild.
struct Counted : CJMJieDian {
  int* regens;
  explicit Counted(int* n) : regens(n) {}
  int ReGen() override { return ++*regens, 1; }
};
void AddCounter(CJMData& d, int* regens) {
  auto far = std::make_unique<Counted>(regens);
  far->m_fX = -50000, far->m_fY = -50000;
  far->SetID(d.GetContainer().GetNextID(kJMNode));
  d.GetContainer().AddGoujian(std::move(far));
}

}  // namespace

TEST(Outline, ClicksBecomeTheOutlineAndItsFirstRegion) {
  struct Case {
    const char* what;
    P before;  // free nodes standing before the outline is drawn
    P clicks;
    P corners;  // empty: refused
    size_t lines;
    int anticlockwise;
    float moved;  // how far the last click is moved right in the picked list
  } cases[] = {
      {"closed on its first point", {}, {{0, 0}, {1000, 0}, {0, 1000}, {0, 0}}, {{0, 0}, {1000, 0}, {0, 1000}}, 3, 1, 5},
      {"left open: the last click is no corner", {}, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}},
       {{0, 0}, {1000, 0}, {1000, 1000}}, 3, 1, 0},
      // The node found there becomes the corner, but no line is drawn to it.
      {"left open on a node already standing", {{0, 1000}}, {{0, 0}, {1000, 0}, {1000, 1000}, {0.05f, 1000}},
       {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, 3, 1, 0},
      {"a double click counts once", {}, {{0, 0}, {1000, 0}, {1000.05f, 0}, {0, 1000}, {0, 0.05f}},
       {{0, 0}, {1000.05f, 0}, {0, 1000}}, 3, 1, 5},
      {"clockwise", {}, {{0, 0}, {0, 1000}, {1000, 0}, {0, 0}}, {{0, 0}, {0, 1000}, {1000, 0}}, 3, 0, 5},
      {"anticlockwise from the upper right", {}, {{1000, 1000}, {0, 1000}, {0, 0}, {1000, 0}, {1000, 1000}},
       {{1000, 1000}, {0, 1000}, {0, 0}, {1000, 0}}, 4, 1, 5},
      {"closed after two corners", {}, {{0, 0}, {1000, 0}, {0, 0}}, {{0, 0}, {1000, 0}}, 1, 1, 5},
      {"three clicks left open", {}, {{0, 0}, {1000, 0}, {0, 1000}}, {{0, 0}, {1000, 0}}, 1, 1, 0},
      {"two clicks", {}, {{0, 0}, {1000, 0}}, {}, 0, 0, 0},
      {"every click on one spot", {}, {{0, 0}, {0.05f, 0}, {0, 0.05f}}, {}, 0, 0, 0},
  };
  for (const Case& k : cases) {
    CJMData d;
    for (const auto& p : k.before) AddNode(d.GetContainer(), p[0], p[1]);
    const size_t items = d.GetContainer().Items().size();
    P picked = k.clicks;
    CJMLunKuo* o = CJMEdit(d).CreateOutline(picked);
    P after = k.clicks;
    after.back()[0] += k.moved;
    EXPECT_EQ(picked, after) << k.what << ": the picked list";
    if (k.corners.empty()) {
      EXPECT_EQ(o, nullptr) << k.what;
      EXPECT_EQ(d.m_bHasOutline, 0) << k.what;
      EXPECT_EQ(d.GetContainer().Items().size(), items) << k.what;
      continue;
    }
    ASSERT_NE(o, nullptr) << k.what;
    EXPECT_EQ(Corners(*o), k.corners) << k.what;
    EXPECT_EQ(o->m_nNiShiZhen, k.anticlockwise) << k.what;
    ASSERT_EQ(Count(d, kJMSoil), 1u) << k.what;
    EXPECT_EQ(Corners(*static_cast<CJMTuCeng*>(Kind(d, kJMSoil)[0])), k.corners) << k.what;
    EXPECT_EQ(Count(d, kJMNode), k.corners.size()) << k.what << ": no node at the last click";
    EXPECT_EQ(Count(d, kJMLine), k.lines) << k.what;
    EXPECT_EQ(d.m_bHasOutline, 1) << k.what;
  }
}

TEST(Outline, SelfCrossingOutlineIsToldAndKept) {
  CJMData d;
  ClearMessageLog();
  CJMLunKuo* o = DrawOutline(d, {{0, 0}, {1000, 1000}, {1000, 0}, {0, 1000}, {0, 0}});
  ASSERT_NE(o, nullptr);
  const auto told = LogTexts(15);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], "新增区域为复杂区域（" + std::to_string(o->GetID()) + "）-- 自边相交");
  EXPECT_EQ(DrawOutline(d, {{0, 0}, {5000, 0}, {5000, 5000}, {0, 0}}), nullptr) << "one outline a model";
}

TEST(Outline, DrawingIsOneStepThatUndoesAndRedoes) {
  CJMData d;
  DrawBlock(d);
  EXPECT_EQ(d.CanUndo(), 1);
  const size_t all = d.GetContainer().Items().size();
  ASSERT_EQ(d.Undo(), 1);
  EXPECT_TRUE(d.GetContainer().Items().empty());
  EXPECT_EQ(d.m_bHasOutline, 0);
  ASSERT_EQ(d.Redo(), 1);
  EXPECT_EQ(d.GetContainer().Items().size(), all);
  EXPECT_EQ(d.m_bHasOutline, 1);
  for (CJMJieDian* n : d.GetOutline()->m_links) EXPECT_EQ(d.GetContainer().FindGouJian(n->GetID()), n);
  CJMEdit(d).DeleteAll();
  EXPECT_TRUE(d.GetContainer().Items().empty());
  EXPECT_EQ(d.m_bHasOutline, 0);
  d.Undo();
  EXPECT_EQ(d.m_bHasOutline, 1);
}

TEST(Division, VerticalCutGivesTwoRegionsOfTheOldMaterial) {
  CJMData d;
  DrawBlock(d);
  CJMEdit e(d);
  e.SetRegionMaterial(Kind(d, kJMSoil), 3);
  const int steps = d.CanUndo();
  e.DivideRegions({{10000, 12000}, {10000, -2000}});
  EXPECT_EQ(d.CanUndo(), steps + 1);
  const auto soils = Kind(d, kJMSoil);
  ASSERT_EQ(soils.size(), 2u);
  double area = 0;
  for (CGouJian* g : soils) {
    auto* t = static_cast<CJMTuCeng*>(g);
    EXPECT_EQ(t->m_nCaiLiao, 3);
    EXPECT_EQ(t->Count(), 4u);
    EXPECT_GT(t->SignedArea(), 0);
    area += t->SignedArea();
  }
  EXPECT_NEAR(area, 20000.0 * 10000.0, 1.0);
  // The parts of the cut outside the block leave nothing behind.
  EXPECT_EQ(Count(d, kJMNode), 6u);
  EXPECT_EQ(Count(d, kJMLine), 7u);
  EXPECT_EQ(d.GetOutline()->Count(), 4u) << "the outline keeps its corners";
  d.Undo();
  ASSERT_EQ(Count(d, kJMSoil), 1u);
  EXPECT_EQ(static_cast<CJMTuCeng*>(Kind(d, kJMSoil)[0])->Count(), 4u) << "undo gives the old corners back";
  EXPECT_EQ(Count(d, kJMNode), 4u);
}

TEST(Division, CutInsideOneRegionReplacesItByAnEqualOne) {
  CJMData d;
  DrawBlock(d);
  CJMEdit(d).DivideRegions({{5000, 5000}, {8000, 6000}});
  ASSERT_EQ(Count(d, kJMSoil), 1u);
  EXPECT_EQ(static_cast<CJMTuCeng*>(Kind(d, kJMSoil)[0])->Count(), 4u);
  EXPECT_EQ(Count(d, kJMNode), 4u);
}

// A new node goes only into the polygons of the kind it is asked for; a point
// without a node, or on no edge, goes nowhere.
TEST(Nodes, GoIntoTheEdgesOfTheKindAskedOnly) {
  CJMData d;
  DrawBlock(d);  // the outline and one soil region on the same four corners
  CJMEdit e(d);
  auto corners = [&](int kind) { return static_cast<CJMZheXian*>(Kind(d, kind).at(0))->Count(); };
  EXPECT_EQ(e.InsertNodeIntoEdges({10000, 0}, kJMOutline), 0) << "no node there";
  ASSERT_EQ(e.AddNode({10000, 0}, kJMOutline, true), 1);
  EXPECT_EQ(corners(kJMOutline), 5u);
  EXPECT_EQ(corners(kJMSoil), 4u) << "only the kind asked";
  EXPECT_NE(d.FindLine(0, 0, 10000, 0), nullptr) << "the edge's line is halved";
  EXPECT_EQ(d.FindLine(0, 0, 20000, 0), nullptr);
  EXPECT_EQ(e.InsertNodeIntoEdges({10000, 0}, kJMSoil), 1);
  EXPECT_EQ(corners(kJMSoil), 5u);
  EXPECT_EQ(e.InsertNodeIntoEdges({10000, 0}, kJMSoil), 0) << "a corner already";
  EXPECT_EQ(e.AddNode({5000, 5000}, kJMSoil, true), -1) << "inside, on no edge";
  EXPECT_EQ(e.InsertNodeIntoEdges({5000, 5000}, kJMSoil), 0);
  EXPECT_EQ(e.AddNode({5000, 5000}, kJMSoil, true), 0) << "a node is there";
}

TEST(Phreatic, LineSplitsTheRegionEdgesItMeetsAndItsDeletionKeepsThem) {
  CJMData d;
  DrawBlock(d);
  CJMEdit e(d);
  e.DivideRegions({{10000, 12000}, {10000, -2000}});
  // From the left side over the cut to the right side.
  CJMJinRunXian* w = e.AddPhreaticLine({{0, 6000}, {10000, 5000}, {20000, 4000}});
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Count(), 3u);
  for (CGouJian* g : Kind(d, kJMSoil)) EXPECT_EQ(static_cast<CJMTuCeng*>(g)->Count(), 6u);
  const size_t nodes = Count(d, kJMNode), lines = Count(d, kJMLine);
  EXPECT_EQ(nodes, 9u);
  EXPECT_EQ(lines, 7u + 3u + 2u);
  ASSERT_EQ(e.DeletePhreaticLine(), 1);
  EXPECT_EQ(d.GetPhreaticLine(), nullptr);
  // Every water node is a region corner and every water line lies inside: the lines go, the corners stay.
  EXPECT_EQ(Count(d, kJMNode), nodes);
  EXPECT_EQ(Count(d, kJMLine), lines - 2);
  for (CGouJian* g : Kind(d, kJMSoil)) {
    auto* t = static_cast<CJMTuCeng*>(g);
    for (size_t i = 0; i < t->Count(); ++i) {
      const CJMJieDian *a = t->m_links[i], *b = t->m_links[(i + 1) % t->Count()];
      EXPECT_NE(d.FindLine(a->m_fX, a->m_fY, b->m_fX, b->m_fY), nullptr) << "region edge " << i;
    }
  }
  EXPECT_EQ(e.DeletePhreaticLine(), 0);
}

TEST(Phreatic, NodesOfTheLineAloneGoWithItUnlessALoadLinksThem) {
  CJMData d;
  DrawBlock(d);
  CJMEdit e(d);
  // The nodes asked for are the first line's, in order, in place of what the
  // array held; with no line the array keeps what it had.
  std::vector<CJMJieDian*> water{nullptr};
  EXPECT_EQ(d.GetPhreaticNodes(water), 0);
  EXPECT_EQ(water, std::vector<CJMJieDian*>{nullptr});
  e.AddPhreaticLine({{-5000, 15000}, {30000, 15000}});
  e.AddPhreaticLine({{-5000, 14000}, {30000, 14000}});
  ASSERT_EQ(d.GetPhreaticNodes(water), 2);
  EXPECT_EQ(water, (std::vector<CJMJieDian*>{d.FindNode(-5000, 15000), d.FindNode(30000, 15000)}));
  e.DeletePhreaticLine();
  ASSERT_EQ(Count(d, kJMPhreatic), 1u);
  EXPECT_EQ(static_cast<CJMJinRunXian*>(Kind(d, kJMPhreatic)[0])->m_links[0]->m_fY, 14000) << "the older one goes";
  EXPECT_EQ(Count(d, kJMNode), 6u);
}

TEST(Loads, FollowTheShorterWayAlongTheOutline) {
  struct Case {
    const char* what;
    std::array<float, 2> p1, p2;
    P chain;
    int reverse;  // the block is anticlockwise: its flag is 1
  } cases[] = {
      {"top edge, against the corner order", {0, 10000}, {20000, 10000}, {{0, 10000}, {20000, 10000}}, 0},
      {"top edge, along the corner order", {20000, 10000}, {0, 10000}, {{20000, 10000}, {0, 10000}}, 1},
      {"over a corner, against the corner order", {0, 5000}, {10000, 10000}, {{0, 5000}, {0, 10000}, {10000, 10000}}, 0},
      {"from a corner along its edge", {20000, 0}, {20000, 4000}, {{20000, 0}, {20000, 4000}}, 1},
      {"two points on one edge, along the corner order", {15000, 10000}, {5000, 10000}, {{15000, 10000}, {5000, 10000}}, 1},
      {"two points on one edge, against the corner order", {5000, 10000}, {15000, 10000}, {{5000, 10000}, {15000, 10000}}, 0},
      {"equal ways take the backward one", {0, 0}, {20000, 10000}, {{0, 0}, {0, 10000}, {20000, 10000}}, 0},
  };
  for (const Case& k : cases) {
    CJMData d;
    DrawBlock(d);
    CJMFenBuHeZai* load = CJMEdit(d).AddDistributedLoad({k.p1, k.p2});
    ASSERT_NE(load, nullptr) << k.what;
    EXPECT_EQ(Corners(*load), k.chain) << k.what;
    EXPECT_EQ(load->m_bFanXiang, k.reverse) << k.what;
    EXPECT_EQ(load->m_fLengths.front(), 0) << k.what;
    EXPECT_EQ(load->m_fLengths.size(), k.chain.size()) << k.what;
  }
  CJMData d;
  DrawBlock(d);
  CJMEdit e(d);
  CJMFenBuHeZai* top = e.AddDistributedLoad({{0, 10000}, {20000, 10000}});
  EXPECT_NEAR(top->GetDirectionAngle(0), -90, 1e-4) << "pushes down on the top";
}

TEST(Loads, RefusedWithoutAnOutlineTooShortOrOffIt) {
  CJMData bare;
  EXPECT_EQ(CJMEdit(bare).AddDistributedLoad({{0, 0}, {1000, 0}}), nullptr);
  EXPECT_TRUE(bare.GetContainer().Items().empty());
  CJMData d;
  DrawBlock(d);
  CJMEdit e(d);
  EXPECT_EQ(e.AddDistributedLoad({{5000, 10000}, {5000.05f, 10000}}), nullptr);
  EXPECT_NE(d.FindNode(5000, 10000), nullptr) << "the picked node stays";
  EXPECT_EQ(e.AddDistributedLoad({{5000, 5000}, {0, 10000}}), nullptr) << "inside, not on the outline";
  EXPECT_EQ(Count(d, kJMLoad), 0u);
}

TEST(Anchors, KeepTheirEndsAndDeleteAsSelected) {
  CJMData d;
  DrawBlock(d);
  CJMEdit e(d);
  using Points = std::vector<CJMEdit::Point>;
  EXPECT_EQ(e.AddAnchor(Points(1, {20000, 5000})), 0);
  EXPECT_EQ(e.AddAnchor(Points(3, {20000, 5000})), 0);
  EXPECT_EQ(Count(d, kJMAnchor), 0u) << "an anchor takes exactly two points";
  ASSERT_EQ(e.AddAnchor({{20000, 5000}, {12000, 0}}), 1);
  CJMMaoGan* a = LastAnchor(d);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->m_fX1, 20000);
  EXPECT_EQ(a->m_fX2, 12000);
  EXPECT_EQ(a->m_nJinDai, 0);
  CJMFenBuHeZai* l = e.AddDistributedLoad({{0, 10000}, {20000, 10000}});
  const size_t nodes = Count(d, kJMNode);
  e.DeleteSelected({a, l});
  EXPECT_EQ(Count(d, kJMAnchor) + Count(d, kJMLoad), 0u);
  EXPECT_EQ(Count(d, kJMNode), nodes) << "a load's nodes stay";
  d.Undo();
  EXPECT_EQ(Count(d, kJMAnchor) + Count(d, kJMLoad), 2u);
}

TEST(Changes, FieldEditsGoThroughACopyAndUndo) {
  CJMData d;
  DrawBlock(d);
  CJMEdit e(d);
  CJMFenBuHeZai* l = e.AddDistributedLoad({{0, 10000}, {20000, 10000}});
  CJMFenBuHeZai* changed = e.Change(l, [](CJMFenBuHeZai& x) { x.m_fQ1 = 20; });
  EXPECT_EQ(static_cast<CJMFenBuHeZai*>(Kind(d, kJMLoad)[0])->m_fQ1, 20);
  EXPECT_EQ(changed->m_links.size(), 2u);
  d.Undo();
  EXPECT_EQ(static_cast<CJMFenBuHeZai*>(Kind(d, kJMLoad)[0])->m_fQ1, 50);
}

TEST(Merge, NeighboursBecomeOneRegionAndTheirBoundaryGoes) {
  CJMData d;
  DrawBlock(d);
  CJMEdit e(d);
  e.DivideRegions({{10000, 12000}, {10000, -2000}});
  // A third corner on the cut: the shared chain has three nodes.
  ASSERT_EQ(e.AddNode({10000, 5000}, kJMSoil, true), 1);
  auto soils = Kind(d, kJMSoil);
  ASSERT_EQ(soils.size(), 2u);
  for (CGouJian* g : soils) ASSERT_EQ(static_cast<CJMTuCeng*>(g)->Count(), 5u);
  const uint32_t survivor = soils[0]->GetID();
  const int material = static_cast<CJMTuCeng*>(soils[0])->m_nCaiLiao;
  int regens = 0;
  AddCounter(d, &regens);
  EXPECT_EQ(e.MergeRegions(soils), 1);
  EXPECT_EQ(regens, 1) << "every component rebuilds after the merge";
  ASSERT_EQ(Count(d, kJMSoil), 1u);
  auto* t = static_cast<CJMTuCeng*>(Kind(d, kJMSoil)[0]);
  EXPECT_EQ(t->GetID(), survivor);
  EXPECT_EQ(t->m_nCaiLiao, material);
  EXPECT_NEAR(t->SignedArea(), 20000.0 * 10000.0, 1.0);
  EXPECT_EQ(t->Count(), 6u) << "the block's corners and the two ends of the cut on top and bottom";
  EXPECT_EQ(d.FindNode(10000, 5000), nullptr) << "the middle of the old boundary goes";
  EXPECT_EQ(d.FindLine(10000, 0, 10000, 5000), nullptr);
  EXPECT_EQ(Count(d, kJMLine), 6u);
  d.Undo();
  EXPECT_EQ(Count(d, kJMSoil), 2u) << "undo gives both back, the survivor with its old corners";
  for (CGouJian* g : Kind(d, kJMSoil)) EXPECT_EQ(static_cast<CJMTuCeng*>(g)->Count(), 5u);
}

TEST(Merge, RegionsWithoutOneSharedChainStayApart) {
  CJMData d;
  DrawBlock(d);
  CJMEdit e(d);
  e.DivideRegions({{5000, 12000}, {5000, -2000}});
  e.DivideRegions({{15000, 12000}, {15000, -2000}});
  auto soils = Kind(d, kJMSoil);
  ASSERT_EQ(soils.size(), 3u);
  // The outer two touch nowhere.
  std::vector<CGouJian*> apart;
  for (CGouJian* g : soils)
    if (static_cast<CJMTuCeng*>(g)->ContainsPoints({{10000, 5000}}) != 1) apart.push_back(g);
  ASSERT_EQ(apart.size(), 2u);
  EXPECT_EQ(e.MergeRegions(apart), 1) << "two were chosen";
  EXPECT_EQ(Count(d, kJMSoil), 3u) << "but they stay apart";
  EXPECT_EQ(e.MergeRegions({soils[0]}), 0);
}

TEST(Move, NodesMoveAndTheLoadsOverThemAreMeasuredAgain) {
  CJMData d;
  DrawBlock(d);
  CJMEdit e(d);
  e.AddDistributedLoad({{0, 10000}, {20000, 10000}});
  int regens = 0;
  AddCounter(d, &regens);
  CJMJieDian* corner = d.FindNode(20000, 10000);
  EXPECT_EQ(e.MoveNodes(0.5f, 0.9f, {corner}), 0);
  EXPECT_EQ(regens, 0) << "a move below a millimetre rebuilds nothing";
  EXPECT_NE(d.FindNode(20000, 10000), nullptr);
  ASSERT_EQ(e.MoveNodes(0, 5000, {corner}), 1);
  EXPECT_EQ(regens, 1) << "every component rebuilds after the move";
  EXPECT_EQ(d.FindNode(20000, 10000), nullptr);
  ASSERT_NE(d.FindNode(20000, 15000), nullptr);
  auto* load = static_cast<CJMFenBuHeZai*>(Kind(d, kJMLoad)[0]);
  EXPECT_NEAR(load->m_fLengths.back(), std::hypot(20000.0, 5000.0), 0.5);
  EXPECT_EQ(d.GetOutline()->m_links[2], d.FindNode(20000, 15000)) << "the outline follows its node";
  d.Undo();
  EXPECT_NEAR(static_cast<CJMFenBuHeZai*>(Kind(d, kJMLoad)[0])->m_fLengths.back(), 20000, 0.5);
}

// Every line at a moved node is put back afresh: a line that has shrunk below
// half a millimetre, or now lies on another line, is gone after the move.
TEST(Move, LinesThatCollapseOrLandOnAnotherGo) {
  struct Case {
    const char* what;
    std::vector<std::vector<std::array<float, 2>>> chains;  // drawn first
    std::vector<std::array<float, 2>> moved;                // nodes moved
    float dx, dy;
    size_t lines;                                            // lines afterwards
  } cases[] = {
      {"a plain move keeps every line", {{{0, 0}, {1000, 0}, {1000, 1000}}}, {{1000, 1000}}, 1, 0, 2},
      {"an end moved onto the other end", {{{0, 0}, {1000, 0}, {1000, 1000}}}, {{1000, 1000}}, 0, -1000, 1},
      {"an end moved to 0.3 mm from the other", {{{0, 0}, {1000, 0}}}, {{1000, 0}}, -999.7f, 0, 0},
      {"a line moved onto another", {{{0, 0}, {1000, 0}}, {{0, 1000}, {1000, 1000}}}, {{0, 1000}, {1000, 1000}}, 0,
       -1000, 1},
  };
  for (const Case& k : cases) {
    CJMData d;
    CJMEdit e(d);
    for (const auto& chain : k.chains) e.AddPolyline(chain);
    std::vector<CJMJieDian*> nodes;
    for (const auto& p : k.moved) nodes.push_back(d.FindNode(p[0], p[1]));
    const size_t before = Count(d, kJMNode);
    ASSERT_EQ(e.MoveNodes(k.dx, k.dy, nodes), 1) << k.what;
    EXPECT_EQ(Count(d, kJMLine), k.lines) << k.what;
    EXPECT_EQ(Count(d, kJMNode), before) << k.what << ": nodes are never merged";
    for (CGouJian* g : Kind(d, kJMLine)) {
      auto* l = static_cast<CJMLianXian*>(g);
      ASSERT_TRUE(l->m_pNode1 && l->m_pNode2) << k.what;
      EXPECT_GE(std::hypot(l->m_pNode2->m_fX - l->m_pNode1->m_fX, l->m_pNode2->m_fY - l->m_pNode1->m_fY), 0.5)
          << k.what;
    }
    d.Undo();
    EXPECT_EQ(Count(d, kJMLine), k.chains.size() == 2 ? 2u : k.chains[0].size() - 1) << k.what << ": undone";
  }
}

// After a move a line runs from its left (then lower) node again; only its
// links turn, the node IDs it stores keep their order, and an edge test that
// follows the links sees the turned line.
TEST(Move, MovedLinesRunFromLeftToRightWhileTheirIDsKeepTheirOrder) {
  struct Case {
    const char* what;
    std::array<float, 2> from, to;  // the line, drawn from `from`
    float dx, dy;                   // `to` moved by this
    std::array<float, 2> first;     // where the first link lies afterwards
  } cases[] = {
      {"an end moved past the other to the left", {0, 0}, {1000, 0}, -2000, 0, {-1000, 0}},
      {"an end moved below the other on one vertical", {0, 0}, {0, 1000}, 0, -2000, {0, -1000}},
      {"a move that keeps the order", {0, 0}, {1000, 0}, 0, 500, {0, 0}},
  };
  for (const Case& k : cases) {
    CJMData d;
    CJMEdit e(d);
    e.AddPolyline({k.from, k.to});
    CJMJieDian *a = d.FindNode(k.from[0], k.from[1]), *b = d.FindNode(k.to[0], k.to[1]);
    const uint32_t ida = a->GetID(), idb = b->GetID();
    CJMJinRunXian water;
    water.SetNodes({a, b});
    ASSERT_EQ(water.HasEdge(*static_cast<CJMLianXian*>(Kind(d, kJMLine)[0])), 1) << k.what;
    ASSERT_EQ(e.MoveNodes(k.dx, k.dy, {b}), 1) << k.what;
    ASSERT_EQ(Count(d, kJMLine), 1u) << k.what;
    const auto* l = static_cast<CJMLianXian*>(Kind(d, kJMLine)[0]);
    EXPECT_EQ(l->m_dwNode1, ida) << k.what;
    EXPECT_EQ(l->m_dwNode2, idb) << k.what;
    ASSERT_TRUE(l->m_pNode1 && l->m_pNode2) << k.what;
    EXPECT_EQ(l->m_pNode1->m_fX, k.first[0]) << k.what;
    EXPECT_EQ(l->m_pNode1->m_fY, k.first[1]) << k.what;
    const bool turned = l->m_pNode1->GetID() != ida;
    water.SetNodes({d.FindNode(k.from[0], k.from[1]), d.FindNode(k.to[0] + k.dx, k.to[1] + k.dy)});
    EXPECT_EQ(water.HasEdge(*l), turned ? 0 : 1) << k.what;
    // The links stay turned when the model is linked again, and the move undoes whole.
    d.GetContainer().Relink();
    EXPECT_EQ(l->m_pNode1->m_fX, k.first[0]) << k.what;
    d.Undo();
    l = static_cast<CJMLianXian*>(Kind(d, kJMLine)[0]);
    EXPECT_EQ(l->m_pNode1->GetID(), ida) << k.what;
    EXPECT_EQ(l->m_pNode2->m_fX, k.to[0]) << k.what;
  }
}

namespace {
// A line straight into the container between two nodes, as a file may hold one.
CJMLianXian* PutLine(CJMData& d, CJMJieDian* a, CJMJieDian* b) {
  auto l = std::make_unique<CJMLianXian>();
  l->SetNodes(a, b);
  l->SetID(d.NextID(kJMLine));
  CJMLianXian* p = l.get();
  d.InsertComponent(std::move(l));
  return p;
}
}  // namespace

// A line whose ends lie within 0.001 of another's is its twin whatever nodes
// it links; a node's lines come in container order, each followed by its twins
// not met before.
TEST(Container, LinesAtANodeComeWithTheirTwins) {
  CJMData d;
  CObjectUndoContain& c = d.GetContainer();
  CJMJieDian* a = AddNode(c, 0, 0);
  CJMJieDian* b = AddNode(c, 1000, 0);
  CJMJieDian* top = AddNode(c, 0, 1000);
  CJMJieDian* a2 = AddNode(c, 0, 0.0005f);  // a second node almost on a
  CJMJieDian* far = AddNode(c, 0, 0.002f);  // too far from a for a twin
  CJMLianXian* ab = PutLine(d, a, b);
  CJMLianXian* atop = PutLine(d, top, a);
  CJMLianXian* twin = PutLine(d, b, a2);  // ab the other way round
  CJMLianXian* off = PutLine(d, far, b);

  std::vector<CJMLianXian*> list;
  EXPECT_EQ(d.CoincidentLines(ab, list, 5), 0) << "bit value 2 clear";
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(d.CoincidentLines(ab, list, -1), 2);
  EXPECT_EQ(list, (std::vector<CJMLianXian*>{ab, twin}));

  list.clear();
  EXPECT_EQ(d.LinesAtNode(a, list), 2);
  EXPECT_EQ(list, (std::vector<CJMLianXian*>{ab, atop}));
  list.clear();
  EXPECT_EQ(d.LinesAtNodeWithTwins(a, list), 3);
  EXPECT_EQ(list, (std::vector<CJMLianXian*>{ab, twin, atop}));
  EXPECT_EQ(std::count(list.begin(), list.end(), off), 0);

  // A twin that is itself one of the node's lines is appended again in its own
  // turn: the query hands back what it met, and its callers take the union.
  CJMJieDian* b2 = AddNode(c, 1000, 0.0005f);
  CJMLianXian* ab2 = PutLine(d, a, b2);
  list.clear();
  EXPECT_EQ(d.LinesAtNodeWithTwins(a, list), 5);
  EXPECT_EQ(list, (std::vector<CJMLianXian*>{ab, twin, ab2, atop, ab2}));
  d.RemoveComponent(ab2);

  EXPECT_EQ(d.IsPolygonVertex(a), 0);
  DrawBlock(d);
  EXPECT_EQ(d.IsPolygonVertex(a), 1) << "the block's corner";
}

// Components removed as a list all leave the model, and the container keeps
// them: one undo brings every one back.
TEST(Container, RemovesEveryComponentOfAListAndKeepsThemForUndo) {
  CJMData d;
  DrawBlock(d);
  const size_t all = Count(d, kJMAnyKind);
  std::vector<CGouJian*> lines = Kind(d, kJMLine);
  ASSERT_EQ(lines.size(), 4u);
  d.GetContainer().BeginStep();
  EXPECT_EQ(d.RemoveComponents(lines), 1);
  EXPECT_EQ(Count(d, kJMLine), 0u);
  EXPECT_EQ(Count(d, kJMAnyKind), all - 4);
  ASSERT_EQ(d.Undo(), 1);
  EXPECT_EQ(Count(d, kJMLine), 4u);
}

TEST(Container, LinesRunFromTheSmallerXThenY) {
  const struct {
    float ax, ay, bx, by;
    int result;
    bool swapped;
  } cases[] = {
      {0, 0, 10, 0, 1, false},     {10, 0, 0, 0, 1, true},     {5, 0, 5, -3, 1, true},
      {5, -3, 5, 0, 1, false},     {5.0000005f, 2, 5, 1, 1, true},  // x within 1e-6: y decides
      {5, 0, 5, 0.0000005f, 0, false},                               // one place: no order
      {5.0001f, 1, 5, 2, 1, true},                                   // x a little past 1e-6 decides alone
      {5, 2.0001f, 5, 2, 1, true},                                   // so does y
  };
  for (const auto& k : cases) {
    CJMJieDian a, b, other;
    a.m_fX = k.ax, a.m_fY = k.ay, b.m_fX = k.bx, b.m_fY = k.by;
    CJMLianXian line;
    line.m_pNode1 = line.m_pNode2 = &other;
    EXPECT_EQ(CJMEdit::OrderLineNodes(&a, &b, line), k.result) << k.ax << "," << k.ay << " " << k.bx << "," << k.by;
    if (!k.result) {
      EXPECT_EQ(line.m_pNode1, &other) << "left as it was";
      continue;
    }
    EXPECT_EQ(line.m_pNode1, k.swapped ? &b : &a);
    EXPECT_EQ(line.m_pNode2, k.swapped ? &a : &b);
  }
}

// Deleting a node with its lines takes every line linking it and nothing
// else, and the whole deletion is undone as one step.
TEST(Container, ANodeDeletedWithItsLinesComesBackWithThemOnUndo) {
  CJMData d;
  CJMEdit e(d);
  e.AddPolyline({{0, 0}, {1000, 0}, {1000, 1000}});
  e.AddPolyline({{5000, 0}, {6000, 0}});
  ASSERT_EQ(Count(d, kJMLine), 3u);
  CJMJieDian* corner = d.FindNode(1000, 0);
  ASSERT_NE(corner, nullptr);
  const uint32_t next = d.NextID(kJMNode);
  EXPECT_EQ(e.NewID(kJMNode), next + 1) << "each ID asked for is a new one";

  d.GetContainer().BeginStep();
  EXPECT_EQ(e.DeleteNode(corner, true), 1);
  EXPECT_EQ(d.FindNode(1000, 0), nullptr);
  EXPECT_EQ(Count(d, kJMLine), 1u) << "the far line stays";
  EXPECT_NE(d.FindLine(5000, 0, 6000, 0), nullptr);
  EXPECT_EQ(Count(d, kJMNode), 4u);
  ASSERT_TRUE(d.Undo());
  EXPECT_EQ(Count(d, kJMLine), 3u);
  EXPECT_NE(d.FindNode(1000, 0), nullptr);

  // Without its lines only the node goes.
  d.GetContainer().BeginStep();
  e.DeleteNode(d.FindNode(1000, 0), false);
  EXPECT_EQ(Count(d, kJMLine), 3u);
  EXPECT_EQ(Count(d, kJMNode), 4u);
}

namespace {
// Two squares side by side over six nodes: 0..2 along the bottom, 3..5 back along the top.
struct TwoSquares {
  CJMJieDian n[6];
  TwoSquares() {
    const float xy[6][2] = {{0, 0}, {10, 0}, {20, 0}, {20, 10}, {10, 10}, {0, 10}};
    for (int i = 0; i < 6; ++i) n[i].m_fX = xy[i][0], n[i].m_fY = xy[i][1], n[i].SetID(100 + static_cast<uint32_t>(i));
  }
  std::vector<CJMJieDian*> Of(std::initializer_list<int> idx) {
    std::vector<CJMJieDian*> out;
    for (int i : idx) out.push_back(&n[i]);
    return out;
  }
};
}  // namespace

// A merge takes the survivor's own corners from the shared chain's end on to
// its start, then the other's; where the survivor's list starts inside the
// chain the chain is found across its ends all the same.
TEST(MergeWith, JoinsTwoPolygonsAlongTheirSharedChain) {
  const struct {
    const char* what;
    std::initializer_list<int> a, b, merged, shared;
    int result;
  } cases[] = {
      {"chain inside the survivor's list", {0, 1, 4, 5}, {1, 2, 3, 4}, {4, 5, 0, 1, 2, 3}, {1, 4}, 1},
      {"chain across the survivor's ends", {4, 5, 0, 1}, {1, 2, 3, 4}, {4, 5, 0, 1, 2, 3}, {1, 4}, 1},
      {"the other started elsewhere", {0, 1, 4, 5}, {3, 4, 1, 2}, {4, 5, 0, 1, 2, 3}, {1, 4}, 1},
      {"one corner shared", {0, 1, 5}, {1, 2, 3}, {0, 1, 5}, {}, 0},
      // Unchecked input: of two gaps in the survivor's order the first one decides.
      {"two separate shared corners", {0, 1, 2, 3, 4, 5}, {0, 2, 4}, {0, 1, 2, 3, 2}, {2, 4, 0}, 1},
  };
  for (const auto& k : cases) {
    TwoSquares s;
    CJMTuCeng a, b;
    a.SetNodes(s.Of(k.a));
    b.SetNodes(s.Of(k.b));
    std::vector<CJMJieDian*> shared;
    EXPECT_EQ(a.MergeWith(b, shared), k.result) << k.what;
    EXPECT_EQ(a.m_links, s.Of(k.merged)) << k.what;
    EXPECT_EQ(shared, s.Of(k.shared)) << k.what;
    ASSERT_EQ(a.m_ids.size(), a.m_links.size()) << k.what;
    for (size_t i = 0; i < a.m_ids.size(); ++i) EXPECT_EQ(a.m_ids[i], a.m_links[i]->GetID()) << k.what;
  }
}

TEST(PolygonQueries, SameOutlineEdgeIDsAndEdgeNodes) {
  TwoSquares s;
  CJMTuCeng left, again, other;
  left.SetNodes(s.Of({0, 1, 4, 5}));
  again.SetNodes(s.Of({4, 5, 0, 1}));
  other.SetNodes(s.Of({0, 1, 4}));
  EXPECT_EQ(left.SameOutline(again), 1) << "the same corners from another start";
  EXPECT_EQ(left.SameOutline(other), 0) << "fewer corners";
  CJMTuCeng right;
  right.SetNodes(s.Of({1, 2, 3, 4}));
  EXPECT_EQ(left.SameOutline(right), 0);

  const struct {
    int a, b, has;
  } edges[] = {{0, 1, 1}, {1, 0, 1}, {5, 0, 1}, {0, 5, 1}, {0, 4, 0}, {2, 3, 0}};
  for (const auto& e : edges) {
    CJMLianXian line;
    line.SetNodes(&s.n[e.a], &s.n[e.b]);
    EXPECT_EQ(left.HasEdgeIDs(line), e.has) << e.a << "-" << e.b;
  }

  CJMJieDian *start = nullptr, *end = nullptr;
  EXPECT_EQ(left.FindEdgeNodes(0.05f, 5, start, end), 1) << "on the closing edge";
  EXPECT_EQ(start, &s.n[5]);
  EXPECT_EQ(end, &s.n[0]);
  EXPECT_EQ(left.FindEdgeNodes(5, 5, start, end), 0);
}

namespace {
// A soil triangle of its own, away from everything else; its corners.
CJMTuCeng* DrawTriangle(CJMData& d, CJMEdit& e, std::vector<CJMJieDian*>& corners) {
  e.AddPolyline({{50000, 0}, {52000, 0}, {50000, 2000}, {50000, 0}});
  corners = {d.FindNode(50000, 0), d.FindNode(52000, 0), d.FindNode(50000, 2000)};
  auto t = std::make_unique<CJMTuCeng>();
  t->SetNodes(corners);
  t->SetID(d.NextID(kJMSoil));
  CJMTuCeng* p = t.get();
  e.AddComponent(std::move(t));
  return p;
}
}  // namespace

// A polygon deleted with clean-up takes its corners and edges that nothing
// else uses; an edge of the outline, and a corner a load still links, stay.
TEST(DeletePolygon, CleanUpLeavesWhatOthersStillUse) {
  {
    CJMData d;
    CJMEdit e(d);
    std::vector<CJMJieDian*> corners;
    CJMTuCeng* t = DrawTriangle(d, e, corners);
    EXPECT_EQ(e.DeletePolygon(t, false), 1);
    EXPECT_EQ(Count(d, kJMSoil), 0u);
    EXPECT_EQ(Count(d, kJMNode), 3u) << "without clean-up only the polygon goes";
    EXPECT_EQ(Count(d, kJMLine), 3u);
  }
  {
    CJMData d;
    CJMEdit e(d);
    std::vector<CJMJieDian*> corners;
    CJMTuCeng* t = DrawTriangle(d, e, corners);
    e.DeletePolygon(t, true);
    EXPECT_EQ(Count(d, kJMNode) + Count(d, kJMLine) + Count(d, kJMSoil), 0u);
  }
  {
    CJMData d;
    CJMEdit e(d);
    std::vector<CJMJieDian*> corners;
    CJMTuCeng* t = DrawTriangle(d, e, corners);
    auto load = std::make_unique<CJMFenBuHeZai>();
    load->SetNodes({corners[0], corners[1]});
    load->SetID(d.NextID(kJMLoad));
    e.AddComponent(std::move(load));
    e.DeletePolygon(t, true);
    EXPECT_EQ(Count(d, kJMLine), 0u);
    ASSERT_EQ(Count(d, kJMNode), 2u) << "the load's two nodes stay";
    EXPECT_NE(d.FindNode(50000, 0), nullptr);
    EXPECT_NE(d.FindNode(52000, 0), nullptr);
  }
  {
    CJMData d;
    CJMEdit e(d);
    DrawBlock(d);
    const size_t nodes = Count(d, kJMNode), lines = Count(d, kJMLine);
    e.DeletePolygon(static_cast<CJMTuCeng*>(Kind(d, kJMSoil)[0]), true);
    EXPECT_EQ(Count(d, kJMSoil), 0u);
    EXPECT_EQ(Count(d, kJMNode), nodes) << "every corner is the outline's";
    EXPECT_EQ(Count(d, kJMLine), lines) << "every edge is the outline's";
  }
  {
    // After a cut the outline keeps its long edges: the left region's halves
    // of the top and bottom are its own and go, the cut is the right region's.
    CJMData d;
    CJMEdit e(d);
    DrawBlock(d);
    e.DivideRegions({{10000, 12000}, {10000, -2000}});
    const size_t nodes = Count(d, kJMNode);
    CJMTuCeng* left = nullptr;
    for (CGouJian* g : Kind(d, kJMSoil))
      if (static_cast<CJMTuCeng*>(g)->HasVertexAt(0, 0)) left = static_cast<CJMTuCeng*>(g);
    ASSERT_NE(left, nullptr);
    e.DeletePolygon(left, true);
    EXPECT_EQ(Count(d, kJMNode), nodes) << "every corner is the other region's or the outline's";
    EXPECT_EQ(d.FindLine(0, 0, 10000, 0), nullptr);
    EXPECT_EQ(d.FindLine(0, 10000, 10000, 10000), nullptr);
    EXPECT_NE(d.FindLine(10000, 0, 10000, 10000), nullptr);
    EXPECT_NE(d.FindLine(0, 0, 0, 10000), nullptr) << "the outline's side";
  }
}

TEST(DeleteTools, NothingHappensWithoutASelection) {
  CJMData d;
  CJMEdit e(d);
  DrawBlock(d);
  e.AddPhreaticLine({{-1000, 6000}, {21000, 4000}});
  const size_t all = d.GetContainer().Items().size();
  EXPECT_EQ(e.DeleteSelectedPhreatic({}), 0);
  EXPECT_EQ(e.DeleteAllIfSelected({}), 0);
  EXPECT_EQ(d.GetContainer().Items().size(), all);
  EXPECT_EQ(d.m_bHasOutline, 1);

  EXPECT_EQ(e.DeleteSelectedPhreatic({d.GetPhreaticLine()}), 1);
  EXPECT_EQ(d.GetPhreaticLine(), nullptr);
  EXPECT_EQ(e.DeleteAllIfSelected({d.GetOutline()}), 1);
  EXPECT_TRUE(d.GetContainer().Items().empty());
  EXPECT_EQ(d.m_bHasOutline, 0);
}
