/*
 * Checks the components of a section model one by one and then the model and undo container that
 * hold them. Components are built either free-standing or through AddNode in a CObjectUndoContain,
 * which issues the IDs that links are later resolved from. The later tests work on a whole
 * CJMData, partly drawn through CJMEdit, and read back its tables, numbers and extent. Many tests
 * run a table of cases through one loop, with a fresh object or fresh copies of the inputs for
 * each case, so that no case sees what another left behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "section_fixture.h"

namespace {

// Gives the bytes that SaveData writes for a component, so two components can be compared over
// their stored fields without naming them. A field that SaveData does not write makes no
// difference here.
std::string Record(const CGouJian& g) {
  ByteWriter w;
  EXPECT_EQ(g.SaveData(w), 1);
  return w.Bytes();
}

}  // namespace

// The first block pins the values of a load nobody has edited; the second checks how the intensity
// runs from m_fQ1 at the first node to m_fQ2 at the last.
TEST(Load, IntensityFollowsTheLengthBetweenItsEnds) {
  CJMFenBuHeZai fresh;
  EXPECT_EQ(fresh.m_fQ1, 50);
  EXPECT_EQ(fresh.m_fQ2, 50);
  EXPECT_EQ(fresh.m_nFangXiang, 0);
  EXPECT_EQ(fresh.m_fJiaoDu, 90);
  EXPECT_EQ(fresh.m_bFanXiang, 1);
  EXPECT_TRUE(fresh.m_ids.empty());

  CObjectUndoContain c;
  CJMFenBuHeZai load;
  load.SetNodes({AddNode(c, 0, 0), AddNode(c, 1000, 0), AddNode(c, 2000, 0)});
  // The lengths are running distances from the first node, here 0, 1000 and 2000, so the nodes
  // have to be set before they are measured.
  load.MeasureLengths();
  load.m_fQ1 = 20;
  load.m_fQ2 = 40;
  EXPECT_EQ(load.m_fLengths, (std::vector<float>{0, 1000, 2000}));
  EXPECT_FLOAT_EQ(load.GetIntensity(0), 20);
  // Halfway along, 20 + (40 - 20) * 1000 / 2000 = 30. The indices -3 and 9 below lie outside the
  // three nodes and give the values at the first and last node.
  EXPECT_FLOAT_EQ(load.GetIntensity(1), 30);
  EXPECT_FLOAT_EQ(load.GetIntensity(2), 40);
  EXPECT_FLOAT_EQ(load.GetIntensity(-3), 20);
  EXPECT_FLOAT_EQ(load.GetIntensity(9), 40);
}

// The segment runs level from a to b, so its own angle is 0. Modes 3 and 4 take the load's angle
// less 180 degrees: 30 gives -150 and 60 gives -120. The reverse flag turns the result by 180
// degrees, so -90 becomes 90 and -150 becomes 30. Mode 7 gives the same result as mode 0.
TEST(Load, DirectionFollowsTheModeAndTheReverseFlag) {
  CObjectUndoContain c;
  CJMJieDian* a = AddNode(c, 0, 0);
  CJMJieDian* b = AddNode(c, 1000, 0);
  struct Case {
    int mode;
    float angle;
    int reverse;
    float expected;
  } cases[] = {{0, 90, 0, -90}, {1, 90, 0, -90}, {2, 90, 0, 0},   {4, 60, 0, -120},
               {3, 30, 0, -150}, {7, 90, 0, -90}, {0, 90, 1, 90}, {3, 30, 1, 30}};
  for (const Case& k : cases) {
    CJMFenBuHeZai load;
    load.SetNodes({a, b});
    load.m_nFangXiang = k.mode;
    load.m_fJiaoDu = k.angle;
    load.m_bFanXiang = k.reverse;
    EXPECT_NEAR(load.GetDirectionAngle(0), k.expected, 1e-4) << "mode " << k.mode << " reverse " << k.reverse;
    // Two nodes make a single segment, so index 5 has to answer as index 0 does.
    EXPECT_NEAR(load.GetDirectionAngle(5), k.expected, 1e-4) << "segment index is clamped";
  }
}

TEST(Links, MissingTargetsLeaveNullLinksAndAreTold) {
  CObjectUndoContain c;
  CJMJieDian* a = AddNode(c, 0, 0);
  CJMJieDian* b = AddNode(c, 1000, 0);

  CJMTuCeng region;
  // The middle ID belongs to no component in the container. Its place is kept as a null link, so
  // m_links stays parallel to m_ids and the IDs after it still match their own slots.
  region.m_ids = {a->GetID(), 0x01000099u, b->GetID()};
  EXPECT_EQ(region.LinkGouJian(c), 0);
  ASSERT_EQ(region.m_links.size(), 3u);
  EXPECT_EQ(region.m_links[0], a);
  EXPECT_EQ(region.m_links[1], nullptr);

  // With no IDs there is nothing that could be missing, so linking an empty polygon succeeds.
  CJMTuCeng empty;
  EXPECT_EQ(empty.LinkGouJian(c), 1);

  // A line holds its two ends in separate fields; one unresolved end makes the call return 0 but
  // does not undo the link of the other.
  CJMLianXian line;
  line.m_dwNode1 = a->GetID();
  line.m_dwNode2 = 0x01000077u;
  EXPECT_EQ(line.LinkGouJian(c), 0);
  EXPECT_EQ(line.m_pNode1, a);
  EXPECT_EQ(line.m_pNode2, nullptr);

  // A line's ID names a line, not a node: not a target for a polygon.
  CJMTuCeng wrongKind;
  wrongKind.m_ids = {a->GetID()};
  auto l = std::make_unique<CJMLianXian>();
  l->SetID(c.GetNextID(kJMLine));
  // The ID is read before the line is handed over, because l is null after the move. The line has
  // to be in the container before linking, so that the ID is found there and turned down for its
  // kind.
  wrongKind.m_ids.push_back(l->GetID());
  c.AddGoujian(std::move(l));
  EXPECT_EQ(wrongKind.LinkGouJian(c), 0);
}

// The chain a, b, d has the edges ab and bd. The step from d back to a is no edge for HasEdge, yet
// PrevNode and NextNode go round across it.
TEST(Polygons, ClosingEdgeIsNoEdgeOfTheChainAndNeighboursWrap) {
  CObjectUndoContain c;
  CJMJieDian* a = AddNode(c, 0, 0);
  CJMJieDian* b = AddNode(c, 1000, 0);
  CJMJieDian* d = AddNode(c, 1000, 1000);
  CJMTuCeng t;
  t.SetNodes({a, b, d});
  CJMLianXian ab, da;
  ab.SetNodes(a, b);
  da.SetNodes(d, a);
  EXPECT_EQ(t.HasEdge(ab), 1);
  EXPECT_EQ(t.HasEdge(da), 0);
  EXPECT_EQ(t.PrevNode(a), d);
  EXPECT_EQ(t.NextNode(d), a);
  // This node is not in the chain. It lies 0.05 off the edge from a to b, so its neighbours are
  // found by position and are the two ends of that edge.
  CJMJieDian mid;
  mid.m_fX = 500;
  mid.m_fY = 0.05f;
  EXPECT_EQ(t.PrevNode(&mid), a);
  EXPECT_EQ(t.NextNode(&mid), b);
  EXPECT_EQ(t.FindEdgeAt(500, 500), 2) << "the closing edge is found by position";
  // The point is 300 from the bottom edge, 500 from the right one and about 141 from the diagonal
  // closing edge, so it lies on none of them.
  EXPECT_EQ(t.FindEdgeAt(500, 300), -1);
}

// Catching on a square outline 1000 mm wide: forced, a point goes to the
// nearest edge's foot or, beyond every edge, to the nearest corner; unforced,
// only an edge nearer than the tolerance with its foot on it catches.
TEST(Polygons, PointsAreCaughtOnTheEdges) {
  CObjectUndoContain c;
  CJMLunKuo o;
  o.SetNodes({AddNode(c, 0, 0), AddNode(c, 1000, 0), AddNode(c, 1000, 1000), AddNode(c, 0, 1000)});
  // The tolerance goes in and comes out: after a catch it holds the distance moved, so a later
  // call with the same variable catches only something nearer. For the corner case that is
  // sqrt(200² + 300²) = 360.555. Without a catch the point and the tolerance stay as given.
  struct Case {
    float x, y;
    double tol;
    bool force;
    int moved;
    float toX, toY;
    double tolAfter;
  } cases[] = {
      {400, 1300, 1e10, true, 1, 400, 1000, 300},     // above the top edge: its foot, far as it is
      {1200, 1300, 1e10, true, 1, 1000, 1000, 360.555}, // beyond every edge's end: the nearest corner
      {500, 500, 1e10, true, 1, 500, 0, 500},         // equally near to all four: the first edge
      {400, 1300, 100, false, 0, 400, 1300, 100},     // unforced and farther than the tolerance
      {400, 1050, 100, false, 1, 400, 1000, 50},      // unforced and near: the foot, the tolerance lowered
      {1200, 1300, 1e10, false, 0, 1200, 1300, 1e10}, // unforced beyond every edge's end: stays
  };
  for (const Case& k : cases) {
    // SnapToEdge writes to its first three arguments, so it gets copies and the case keeps its
    // inputs for the messages.
    float x = k.x, y = k.y;
    double tol = k.tol;
    EXPECT_EQ(o.SnapToEdge(x, y, tol, k.force), k.moved) << k.x << "," << k.y;
    EXPECT_NEAR(x, k.toX, 1e-3) << k.x << "," << k.y;
    EXPECT_NEAR(y, k.toY, 1e-3) << k.x << "," << k.y;
    EXPECT_NEAR(tol, k.tolAfter, 1e-2) << k.x << "," << k.y;
  }
}

TEST(Clones, HoldEveryStoredField) {
  CObjectUndoContain c;
  CJMJieDian* a = AddNode(c, 0, 0);
  CJMJieDian* b = AddNode(c, 1000, 250);
  CJMFenBuHeZai load;
  load.SetID(c.GetNextID(kJMLoad));
  load.SetNodes({a, b});
  load.MeasureLengths();
  // These fields are set away from what a fresh load holds (50, 0, 90 and 1), so a clone that left
  // one of them out would differ in its record.
  load.m_fQ1 = 12.5f;
  load.m_nFangXiang = 3;
  load.m_fJiaoDu = 33;
  load.m_bFanXiang = 0;
  load.m_nYuanSu = {4, 5, 6};
  CJMLunKuo outline;
  outline.SetID(c.GetNextID(kJMOutline));
  outline.SetNodes({a, b});
  outline.m_nNiShiZhen = 0;
  outline.m_nCaiLiao = 3;
  outline.m_nQuYu2 = 9;
  CJMLianXian line;
  line.SetID(c.GetNextID(kJMLine));
  line.SetNodes(a, b);
  line.m_strLayer = "边坡";
  for (const CGouJian* g : std::initializer_list<const CGouJian*>{&load, &outline, &line}) {
    auto copy = g->Clone();
    EXPECT_EQ(Record(*copy), Record(*g)) << "kind " << g->get_Gjlx();
    EXPECT_EQ(copy->get_Gjlx(), g->get_Gjlx());
  }
  // Links are pointers and compare by address, so this holds only if the copy refers to a and b
  // themselves and not to duplicates of them.
  EXPECT_EQ(static_cast<CJMFenBuHeZai&>(*load.Clone()).m_links, load.m_links) << "the copy links the same nodes";
}

// An empty component is hidden under the default settings. An anchor follows bAnchors and a soil
// region bRegions, and the flags are read at the time of the call: the same anchor changes its
// answer once its flag is cleared.
TEST(Settings, VisibilityByKind) {
  CJMData d;
  CJMKongGouJian empty;
  empty.SetID(d.GetContainer().GetNextID(kJMEmpty));
  EXPECT_EQ(d.IsVisible(&empty), 0);
  CJMMaoGan anchor;
  anchor.SetID(d.GetContainer().GetNextID(kJMAnchor));
  EXPECT_EQ(d.IsVisible(&anchor), 1);
  d.m_Setting.bAnchors = 0;
  EXPECT_EQ(d.IsVisible(&anchor), 0);
  CJMTuCeng soil;
  soil.SetID(d.GetContainer().GetNextID(kJMSoil));
  d.m_Setting.bRegions = 0;
  EXPECT_EQ(d.IsVisible(&soil), 0);
}

TEST(Tables, NewModelHasTheDefaultMaterialsAndReinforcements) {
  CJMData d;
  ASSERT_EQ(d.m_nCaiLiao, 10);
  struct Row {
    int entry;
    const char* name;
    float g, gs, c, phi;
    uint32_t colour;
  } rows[] = {{0, "素填土", 18, 20, 10, 15, 0x00FFFF},        {1, "粘土", 18, 20, 12, 8.8999996f, 0x00FF00},
              {2, "粉质粘土", 18.2f, 20, 10, 14.3f, 0xCEFFCE}, {3, "砂土", 19, 20, 0, 45, 0x4080FF},
              {4, "淤泥质粘土", 17.2f, 22, 10, 5, 0xFF8080},  {5, "中粗砂", 18, 20, 0, 33, 0x0000FF},
              {6, "素填土", 18, 20, 10, 15, 0x00FFFF},        {9, "素填土", 18, 20, 10, 15, 0x00FFFF}};
  for (const Row& r : rows) {
    const CJMCaiLiao& m = d.m_CaiLiao[r.entry];
    EXPECT_EQ(m.m_strName, r.name) << r.entry;
    EXPECT_FLOAT_EQ(m.Gamma(), r.g) << r.entry;
    EXPECT_FLOAT_EQ(m.GammaSat(), r.gs) << r.entry;
    EXPECT_FLOAT_EQ(m.C(), r.c) << r.entry;
    // The angle is compared exactly and not within a few units of rounding, so the expected value
    // must be the very same float; 8.8999996f is the float nearest to 8.9.
    EXPECT_EQ(m.Phi(), r.phi) << r.entry;
    EXPECT_EQ(m.Colour(), r.colour) << r.entry;
    EXPECT_EQ(m.Pattern(), 0);
  }
  EXPECT_FLOAT_EQ(d.m_CaiLiao[0].F(22), 0.9f) << "fields nobody shows keep their values";
  // This slot is compared as a whole number straight from m_f, while the one above is compared as
  // a float through F.
  EXPECT_EQ(d.m_CaiLiao[0].m_f[3], 7000u);
  ASSERT_EQ(d.m_nJinDai, 10);
  for (int i = 0; i < 10; ++i) {
    const CJMJinDai& j = d.m_JinDai[i];
    EXPECT_EQ(j.m_strName, "支护");
    EXPECT_EQ(j.m_nType, 0);
    EXPECT_FLOAT_EQ(j.m_fMaoGuChang, 6);
    EXPECT_FLOAT_EQ(j.m_fZhouChang, 0.4f);
    EXPECT_FLOAT_EQ(j.m_fJianJu, 1);
    EXPECT_FLOAT_EQ(j.m_fKangLaLi, 100);
    EXPECT_FLOAT_EQ(j.m_fNianJie, 40);
    EXPECT_EQ(j.m_nFangXiang, 0);
    EXPECT_EQ(j.m_nColour, 0xFF00FFu);
  }
  // The 60 spacings across and 40 upwards add up to the 60000 by 40000 mm grid that the extent
  // test expects of a new model. The third direction has no spacings.
  EXPECT_EQ(d.m_BeiJing.GetJianJu(0).size(), 60u);
  EXPECT_EQ(d.m_BeiJing.GetJianJu(1).size(), 40u);
  EXPECT_TRUE(d.m_BeiJing.GetJianJu(2).empty());
}

// BeginStep closes the changes made since the last one, so both nodes form the first step and the
// move forms the second.
TEST(Container, ChangesBetweenStepsUndoAndRedoTogether) {
  CObjectUndoContain c;
  c.BeginStep();
  CJMJieDian* a = AddNode(c, 0, 0);
  AddNode(c, 1000, 0);
  c.BeginStep();
  // ModifyAs gives a copy to write to. Writing through a instead would change the state that Undo
  // has to bring back. From here on the current node is looked up by its ID.
  CJMJieDian* moved = c.ModifyAs(a);
  moved->m_fX = 500;
  c.BeginStep();
  // The third BeginStep has no changes after it and does not count as a step.
  EXPECT_EQ(c.CanUndo(), 2);
  EXPECT_EQ(static_cast<CJMJieDian*>(c.FindGouJian(a->GetID()))->m_fX, 500);

  ASSERT_EQ(c.Undo(), 1);
  EXPECT_EQ(static_cast<CJMJieDian*>(c.FindGouJian(a->GetID()))->m_fX, 0) << "the change went through a copy";
  // One call takes back both nodes, as they were added in the same step.
  ASSERT_EQ(c.Undo(), 1);
  EXPECT_TRUE(c.Items().empty());
  EXPECT_EQ(c.Undo(), 0);
  ASSERT_EQ(c.Redo(), 1);
  EXPECT_EQ(c.Items().size(), 2u);
  // A new change drops what could be redone.
  AddNode(c, 0, 500);
  // The move was still waiting to be redone when the node was added, so the 0 here shows that the
  // addition discarded it.
  EXPECT_EQ(c.CanRedo(), 0);
  EXPECT_EQ(c.Redo(), 0);
  // IDs are never issued twice, whatever was undone.
  const uint32_t next = c.GetNextID(kJMNode);
  for (const auto& g : c.Items()) EXPECT_NE(g->GetID(), next);
}

// Dropping the last material leaves the regions that use it as they are: they
// keep their index, and the record stays in the table for an add to show again.
TEST(Tables, MaterialsComeBackWhenAddedAndRegionsKeepTheirIndex) {
  CJMData d;
  DrawBlock(d);
  // A new model has ten materials, so index 9 is the last one, the very entry that the removal
  // below takes away.
  CJMEdit(d).SetRegionMaterial(Kind(d, kJMSoil), 9);
  const std::string name = d.m_CaiLiao[9].m_strName;
  // The recorder has to exist before the calls whose messages it collects. It stays empty for the
  // removal of a material in use and gets its text from the refused addition at the end.
  BoxRecorder boxes;
  EXPECT_EQ(d.RemoveLastMaterial(), 1);
  EXPECT_EQ(d.m_nCaiLiao, 9);
  EXPECT_TRUE(boxes.texts.empty());
  for (CGouJian* g : Kind(d, kJMSoil)) EXPECT_EQ(static_cast<CJMTuCeng*>(g)->m_nCaiLiao, 9);
  ASSERT_EQ(d.AddMaterial(), 1);
  EXPECT_EQ(d.m_CaiLiao[9].m_strName, name) << "the region's record is back in its row";
  // The count goes from 10 to 4, so the next addition shows entry 4 again with the name it had
  // before.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(d.RemoveLastMaterial(), 1);
  EXPECT_EQ(d.m_nCaiLiao, 4);
  ASSERT_EQ(d.AddMaterial(), 1);
  EXPECT_EQ(d.m_CaiLiao[4].m_strName, "淤泥质粘土") << "the record stays in the table";
  // Both ends of the range are tried by setting the count directly: at 0 a removal is refused, at
  // 100 an addition is refused with a message, and the count stays put either way.
  d.m_nCaiLiao = 0;
  EXPECT_EQ(d.RemoveLastMaterial(), 0);
  EXPECT_EQ(d.m_nCaiLiao, 0);
  d.m_nCaiLiao = 100;
  EXPECT_EQ(d.AddMaterial(), 0);
  EXPECT_EQ(boxes.texts.back(), "土层数超出限制!");
  EXPECT_EQ(d.m_nCaiLiao, 100);
}

// Display numbers: nodes from left to right, then upwards; lines by their
// midpoints; regions in the order they were made. Two x values within 0.0001
// count as one only when the later node's x is not the smaller.
TEST(Numbers, NodesByPositionLinesByMidpointRegionsByAge) {
  // P and Q differ by 0.00005 in x. With Q made first, the later P is not smaller in x, so they
  // share a column and the lower P gets 1. With P made first, the later Q is smaller in x, so x
  // decides and Q gets 1. In the third case the gap is 0.00015, which makes two columns.
  struct Case {
    const char* what;
    std::vector<std::array<float, 2>> nodes;  // in the order they are made
    std::vector<int> numbers;                 // each node's number
  } cases[] = {
      {"Q made before P", {{10, 5}, {10.00005f, 3}}, {2, 1}},
      {"P made before Q", {{10.00005f, 3}, {10, 5}}, {2, 1}},
      {"P made before Q, Q farther right", {{10.00005f, 3}, {10.0002f, 5}}, {1, 2}},
      {"columns from the bottom up", {{3000, 0}, {1000, 5000}, {1000, 2000}, {2000, 0}}, {4, 2, 1, 3}},
  };
  for (const Case& k : cases) {
    CJMData d;
    std::vector<CJMJieDian*> made;
    for (const auto& p : k.nodes) made.push_back(AddNode(d.GetContainer(), p[0], p[1]));
    d.NumberAll();
    for (size_t i = 0; i < made.size(); ++i) EXPECT_EQ(made[i]->m_nNumber, k.numbers[i]) << k.what << ", node " << i;
  }

  CJMData d;
  DrawBlock(d);
  // The cut runs past the block above and below. It splits the top and bottom edges at x = 10000
  // and adds a line between them, which makes seven lines and two regions.
  CJMEdit(d).DivideRegions({{10000, 12000}, {10000, -2000}});
  d.NumberAll();
  struct Mid {
    float x, y;
    int number;
  } mids[] = {{0, 5000, 1}, {5000, 0, 2}, {5000, 10000, 3}, {10000, 5000, 4},
              {15000, 0, 5}, {15000, 10000, 6}, {20000, 5000, 7}};
  const auto lines = d.CollectKind(kJMLine);
  ASSERT_EQ(lines.size(), std::size(mids));
  for (const Mid& m : mids) {
    // Numbers start at 1, so 0 stands for no line with this midpoint.
    int found = 0;
    for (CGouJian* g : lines) {
      float x = -1, y = -1;
      d.GetLabelPoint(kJMLine, *g, x, y);
      if (std::fabs(x - m.x) < 1 && std::fabs(y - m.y) < 1) found = g->m_nNumber;
    }
    EXPECT_EQ(found, m.number) << "line through (" << m.x << ", " << m.y << ")";
  }
  const auto soils = d.CollectKind(kJMSoil);
  ASSERT_EQ(soils.size(), 2u);
  EXPECT_EQ(soils[0]->m_nNumber, 1);
  EXPECT_EQ(soils[1]->m_nNumber, 2);
  EXPECT_EQ(d.GetOutline()->m_nNumber, 1);
}

// What a zoom to everything shows: the background grid always, and every
// component that reaches beyond it.
TEST(Extent, TheBackgroundGridAndEveryComponent) {
  struct Case {
    const char* name;
    std::function<void(CJMData&)> build;
    // The rectangle is given as left, top, right, bottom, and top holds the smallest y: a grid
    // from 0 up to 40000 has top 0 and bottom 40000.
    CFRect want;
  } cases[] = {
      {"empty: the default 60 x 40 m grid", [](CJMData&) {}, {0, 0, 60000, 40000}},
      {"a block inside the grid", [](CJMData& d) { DrawBlock(d); }, {0, 0, 60000, 40000}},
      {"a section beyond the grid",
       [](CJMData& d) { DrawOutline(d, {{-5000, -2000}, {80000, -2000}, {80000, 10000}, {-5000, 0}, {-5000, -2000}}); },
       {-5000, -2000, 80000, 40000}},
      // The anchor counts with its 20 mm band: 10 mm across a 45-degree bar
      // reach 7.07 mm further in x and y.
      {"an anchor reaching below it",
       [](CJMData& d) {
         DrawBlock(d);
         CJMEdit(d).AddAnchor({{0, 5000}, {12000, -7000}});
       },
       {-7.07107f, -7007.07f, 60000, 40000}},
      // A load's extent holds each node's square of three arrow lengths on its arrow side.
      {"a load whose arrows stand above the grid",
       [](CJMData& d) {
         d.m_BeiJing.m_fX0 = 10000;
         d.m_BeiJing.m_fY0 = -20000;
         // Three spacings of 1 m in x and y make a grid of 3000 by 3000 mm, from (10000, -20000)
         // to (13000, -17000). The upper limit of 13000 in y therefore comes from the load, which
         // reaches 3000 above its nodes at y = 10000.
         d.m_BeiJing.m_strJianJu = {"1.0*3", "1.0*3", ""};
         DrawBlock(d);
         ASSERT_TRUE(CJMEdit(d).AddDistributedLoad({{5000, 10000}, {15000, 10000}}));
       },
       {0, -20000, 20000, 13000}},
      {"empty, a grid away from the origin",
       [](CJMData& d) {
         // The same grid with nothing drawn shows that the origin is not part of the extent by
         // itself.
         d.m_BeiJing.m_fX0 = 10000;
         d.m_BeiJing.m_fY0 = -20000;
         d.m_BeiJing.m_strJianJu = {"1.0*3", "1.0*3", ""};
       },
       {10000, -20000, 13000, -17000}},
      {"a moved grid of uneven spacings",
       [](CJMData& d) {
         d.m_BeiJing.m_fX0 = 10000;
         d.m_BeiJing.m_fY0 = 20000;
         // Five spacings of 2 m and two of 0.5 m make 11 m, so the grid ends at 10000 + 11000 =
         // 21000 in x and at 20000 + 3000 = 23000 in y. The block brings in the lower limits of 0.
         d.m_BeiJing.m_strJianJu = {"2.0*5,0.5*2", "1.0*3", ""};
         DrawBlock(d);
       },
       {0, 0, 21000, 23000}},
  };
  for (const Case& c : cases) {
    CJMData d;
    c.build(d);
    const CFRect r = d.GetExtent();
    EXPECT_NEAR(r.left, c.want.left, 0.01f) << c.name;
    EXPECT_NEAR(r.top, c.want.top, 0.01f) << c.name;
    EXPECT_NEAR(r.right, c.want.right, 0.01f) << c.name;
    EXPECT_NEAR(r.bottom, c.want.bottom, 0.01f) << c.name;
  }
}
