#include <gtest/gtest.h>

#include "section_fixture.h"

namespace {

// Nodes owned by the test; the shapes link them as the container would.
struct Shapes {
  CJMData data;  // its settings give the loads their arrow length
  std::vector<std::unique_ptr<CJMJieDian>> nodes;
  std::vector<CJMJieDian*> Nodes(std::vector<std::array<float, 2>> pts) {
    std::vector<CJMJieDian*> out;
    for (const auto& p : pts) {
      nodes.push_back(std::make_unique<CJMJieDian>());
      nodes.back()->m_fX = p[0];
      nodes.back()->m_fY = p[1];
      out.push_back(nodes.back().get());
    }
    return out;
  }
  template <class T>
  T Chain(std::vector<std::array<float, 2>> pts) {
    T t;
    t.SetNodes(Nodes(pts));
    return t;
  }
};

CFRegion Box(float x0, float y0, float x1, float y1) { return CFRegion(CFRect(x0, y0, x1, y1)); }
// A query 2 mm square about a point, as a click leaves it.
CFRegion At(float x, float y) { return Box(x - 1, y - 1, x + 1, y + 1); }

constexpr int kCrossing = 0, kWindow = 1;

struct Case {
  const char* what;
  CFRegion query;
  int mode;
  int hit;
};

void ExpectCases(const CGouJian& g, const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(g.HitTest(c.query, c.mode), c.hit) << c.what;
}

void ExpectRect(const CFRect& r, float x0, float y0, float x1, float y1) {
  EXPECT_NEAR(r.left, x0, 0.01);
  EXPECT_NEAR(r.top, y0, 0.01);
  EXPECT_NEAR(r.right, x1, 0.01);
  EXPECT_NEAR(r.bottom, y1, 0.01);
}

}  // namespace

TEST(HitTest, ShapeTestAndEdgeBand) {
  const CFRegion empty;
  EXPECT_EQ(RegionInRegion(Box(0, 0, 10, 10), empty, kWindow), 1);
  EXPECT_EQ(RegionInRegion(Box(0, 0, 10, 10), empty, kCrossing), 1);
  // A square half in the query: a window misses it, a crossing query catches it.
  EXPECT_EQ(RegionInRegion(Box(0, 0, 10, 10), Box(5, 5, 15, 15), kWindow), 0);
  EXPECT_EQ(RegionInRegion(Box(0, 0, 10, 10), Box(5, 5, 15, 15), kCrossing), 1);
  EXPECT_EQ(RegionInRegion(Box(0, 0, 10, 10), Box(20, 20, 30, 30), kCrossing), 0);
  // A query inside the shape, no vertex of the shape in it.
  EXPECT_EQ(RegionInRegion(Box(4, 4, 6, 6), Box(0, 0, 10, 10), kCrossing), 1);
  EXPECT_EQ(RegionInRegion(Box(4, 4, 6, 6), Box(0, 0, 10, 10), kWindow), 0);

  // 20 mm wide, centred on the segment, ending at its ends: corners on the left
  // of A, right of A, right of B, left of B.
  const CFRegion band = EdgeBand(0, 0, 1000, 0);
  ASSERT_EQ(band.GetSize(), 4);
  const float corners[4][2] = {{0, 10}, {0, -10}, {1000, -10}, {1000, 10}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(band.GetAt(i).x, corners[i][0], 1e-3) << i;
    EXPECT_NEAR(band.GetAt(i).y, corners[i][1], 1e-3) << i;
  }
  const CFRegion slanted = EdgeBand(0, 0, 3000, 4000);
  EXPECT_TRUE(slanted.InRegion(CFPoint(1500 - 4, 2000 + 3, 0)));    // 5 mm off
  EXPECT_FALSE(slanted.InRegion(CFPoint(1500 - 12, 2000 + 9, 0)));  // 15 mm off
  EXPECT_FALSE(slanted.InRegion(CFPoint(-3, -4, 0)));               // 5 mm before its start
}

TEST(HitTest, OutlineByItsEdgesRegionsAsAWhole) {
  CJMData d;
  CJMLunKuo* outline = DrawBlock(d);  // 20 x 10 m from the origin
  ASSERT_TRUE(outline);
  ExpectCases(*outline, {
      {"window over every edge", Box(-100, -100, 20100, 10100), kWindow, 1},
      {"window short of the top edge's band", Box(-100, -100, 20100, 10005), kWindow, 0},
      {"crossing on the top band, 5 mm above", Box(5000, 10005, 6000, 10100), kCrossing, 1},
      {"crossing 15 mm above the top", Box(5000, 10015, 6000, 10100), kCrossing, 0},
      {"crossing inside, away from every edge", At(5000, 5000), kCrossing, 0},
      {"crossing over the closing edge", At(0, 5000), kCrossing, 1},
  });
  EXPECT_EQ(outline->HitTest(CFRect(-100, -100, 20100, 10100), kWindow), 1);
  EXPECT_EQ(outline->HitTest(CFRect(-100, -100, 20100, 10005), kWindow), 0);
  ExpectRect(outline->GetFrect(), 0, 0, 20000, 10000);

  const auto soils = Kind(d, kJMSoil);
  ASSERT_EQ(soils.size(), 1u);
  ExpectCases(*soils[0], {
      {"crossing inside", At(5000, 5000), kCrossing, 1},
      {"window inside", At(5000, 5000), kWindow, 0},
      {"window over the whole", Box(-1, -1, 20001, 10001), kWindow, 1},
      {"crossing beyond", At(25000, 5000), kCrossing, 0},
  });
  EXPECT_EQ(soils[0]->HitTest(CFRect(4999, 4999, 5001, 5001), kCrossing), 1);

  const CJMLunKuo bare;
  EXPECT_EQ(bare.HitTest(At(0, 0), kWindow), 1);
  EXPECT_EQ(bare.HitTest(At(0, 0), kCrossing), 0);
}

TEST(HitTest, PhreaticLineByItsDrawnSegments) {
  Shapes s;
  const auto line = s.Chain<CJMJinRunXian>({{0, 5000}, {10000, 6000}, {20000, 4000}});
  ExpectCases(line, {
      {"on the chord from the last node back to the first", At(10000, 4500), kCrossing, 0},
      {"at the middle node", At(10000, 6005), kCrossing, 1},
      {"window over the line", Box(-100, 3900, 20100, 6100), kWindow, 1},
      {"window over the first segment", Box(-100, 4900, 10100, 6100), kWindow, 0},
  });
  ExpectRect(line.GetFrect(), 0, 4000, 20000, 6000);
  EXPECT_EQ(line.GetRegion().GetSize(), 3);
}

TEST(HitTest, LoadByTheBandOnItsArrowSide) {
  Shapes s;
  // Reversed (as made), the mode-0 arrows stand below a load drawn to the right.
  auto load = s.Chain<CJMFenBuHeZai>({{0, 0}, {10000, 0}, {20000, 0}});
  ASSERT_EQ(load.m_bFanXiang, 1);
  ExpectCases(load, {
      {"window over one segment's band", Box(-100, -2100, 10100, 100), kWindow, 1},
      {"window over half a band", Box(-100, -1000, 10100, 100), kWindow, 0},
      {"crossing in a band", At(5000, -1000), kCrossing, 1},
      {"crossing on the other side", At(5000, 1000), kCrossing, 0},
      {"crossing below the longest arrow", At(5000, -2100), kCrossing, 0},
  });
  EXPECT_EQ(load.HitTest(CFRect(4999, -1001, 5001, -999), kCrossing), 1);

  // The band stands on the mode-0 side whatever the mode.
  load.m_nFangXiang = 1;
  EXPECT_EQ(load.HitTest(At(5000, -1000), kCrossing), 1);
  load.m_bFanXiang = 0;
  EXPECT_EQ(load.HitTest(At(5000, 1000), kCrossing), 1);
  EXPECT_EQ(load.HitTest(At(5000, -1000), kCrossing), 0);
  // As deep as the longest arrow of the display settings, a file read or not.
  ASSERT_EQ(s.data.LoadImage(s.data.SaveImage()), 1);
  s.data.m_Setting.fMaxArrow = 500;
  EXPECT_EQ(load.HitTest(At(5000, 1000), kCrossing), 0);
  EXPECT_EQ(load.HitTest(At(5000, 400), kCrossing), 1);

  auto single = s.Chain<CJMFenBuHeZai>({{0, 0}});
  EXPECT_EQ(single.HitTest(Box(-10000, -10000, 10000, 10000), kWindow), 0);
  EXPECT_EQ(single.HitTest(Box(-10000, -10000, 10000, 10000), kCrossing), 0);
}

TEST(HitTest, LoadExtentIsASquareOnEachArrowSide) {
  Shapes s;
  auto load = s.Chain<CJMFenBuHeZai>({{0, 0}, {10000, 0}, {20000, 0}});
  struct {
    int mode, reverse;
    float x0, y0, x1, y1;
  } cases[] = {
      {1, 1, -3000, 0, 23000, 3000},      // arrows down: tails above
      {0, 1, -3000, -3000, 23000, 0},     // square turned half round: below
      {0, 0, -3000, 0, 23000, 3000},      // not reversed: above
      {2, 1, -3000, -3000, 20000, 3000},  // tails to the left of each node
  };
  for (const auto& c : cases) {
    load.m_nFangXiang = c.mode;
    load.m_bFanXiang = c.reverse;
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " reverse " << c.reverse);
    ExpectRect(load.GetFrect(), c.x0, c.y0, c.x1, c.y1);
  }
  // The last node takes the last segment's direction.
  auto bent = s.Chain<CJMFenBuHeZai>({{0, 0}, {10000, 0}, {10000, 10000}});
  bent.m_nFangXiang = 0;
  bent.m_bFanXiang = 0;
  ExpectRect(bent.GetFrect(), -3000, -3000, 10000, 13000);
  EXPECT_EQ(bent.GetRegion().GetSize(), 3);
}

TEST(HitTest, AnchorByItsBand) {
  CJMMaoGan anchor;
  anchor.m_fX1 = 1000, anchor.m_fY1 = 1000, anchor.m_fX2 = 5000, anchor.m_fY2 = 1000;
  ExpectCases(anchor, {
      {"crossing 5 mm off", At(3000, 1005), kCrossing, 1},
      {"crossing 15 mm off", At(3000, 1015), kCrossing, 0},
      {"window over the band", Box(990, 980, 5010, 1020), kWindow, 1},
      {"window short of an end", Box(990, 980, 4990, 1020), kWindow, 0},
  });
  EXPECT_EQ(anchor.HitTest(CFRect(2999, 1004, 3001, 1006), kCrossing), 1);
  ExpectRect(anchor.GetFrect(), 1000, 990, 5000, 1010);
}

TEST(HitTest, NodesLinesAndTheContainersExtent) {
  CJMData d;
  DrawBlock(d);
  const auto nodes = Kind(d, kJMNode);
  ASSERT_FALSE(nodes.empty());
  const auto* corner = static_cast<CJMJieDian*>(nodes[0]);
  EXPECT_EQ(corner->HitTest(At(corner->m_fX, corner->m_fY), kCrossing), 1);
  EXPECT_EQ(corner->HitTest(At(corner->m_fX, corner->m_fY), kWindow), 1);
  EXPECT_EQ(corner->HitTest(At(corner->m_fX + 50, corner->m_fY), kCrossing), 0);

  // A query crossing a line between its ends catches it; a window must hold both.
  const auto lines = Kind(d, kJMLine);
  ASSERT_FALSE(lines.empty());
  const auto* line = static_cast<CJMLianXian*>(lines[0]);
  const float mx = (line->m_pNode1->m_fX + line->m_pNode2->m_fX) / 2, my = (line->m_pNode1->m_fY + line->m_pNode2->m_fY) / 2;
  EXPECT_EQ(line->HitTest(At(mx, my), kCrossing), 1);
  EXPECT_EQ(line->HitTest(At(mx, my), kWindow), 0);

  CFRect all;
  ASSERT_EQ(d.GetContainer().GetMaxRect(all), 1);
  ExpectRect(all, 0, 0, 20000, 10000);
  auto anchor = std::make_unique<CJMMaoGan>();
  anchor->m_fX1 = 19000, anchor->m_fY1 = 9000, anchor->m_fX2 = 25000, anchor->m_fY2 = 9000;
  anchor->SetID(d.GetContainer().GetNextID(kJMAnchor));
  d.GetContainer().AddGoujian(std::move(anchor));
  ASSERT_EQ(d.GetContainer().GetMaxRect(all), 1);
  ExpectRect(all, 0, 0, 25000, 10000);

  CObjectUndoContain none;
  EXPECT_EQ(none.GetMaxRect(all), 0);
}

// A component with nothing to show (a placeholder, a line or chain whose nodes
// a damaged file did not give) leaves the container's extent to the rest; those
// judged by their extent alone are caught by no query, not even round the origin.
// (A chain without nodes keeps its own rule: a window holds what has no band.)
TEST(HitTest, NothingToShowIsNeitherHitNorInTheExtent) {
  CObjectUndoContain c;
  AddNode(c, 5000, 6000);
  auto line = std::make_unique<CJMLianXian>();
  line->m_dwNode1 = 77, line->m_dwNode2 = 78;
  std::vector<std::unique_ptr<CGouJian>> empty;
  empty.push_back(std::make_unique<CJMKongGouJian>());
  empty.push_back(std::move(line));
  empty.push_back(std::make_unique<CJMJinRunXian>());
  empty.push_back(std::make_unique<CJMFenBuHeZai>());
  empty.push_back(std::make_unique<CJMTuCeng>());
  const CFRect origin(-100, -100, 100, 100);
  const int kinds[] = {kJMEmpty, kJMLine, kJMPhreatic, kJMLoad, kJMSoil};
  for (size_t i = 0; i < empty.size(); ++i) {
    auto& g = empty[i];
    g->SetID(c.GetNextID(kinds[i]));
    SCOPED_TRACE(g->get_Gjlx());
    if (g->get_Gjlx() == kJMEmpty || g->get_Gjlx() == kJMLine)
      for (int mode : {kWindow, kCrossing}) {
        EXPECT_EQ(g->HitTest(Box(-100, -100, 100, 100), mode), 0);
        EXPECT_EQ(g->HitTest(origin, mode), 0);
      }
    c.AddGoujian(std::move(g));
  }
  CFRect all;
  ASSERT_EQ(c.GetMaxRect(all), 1);
  ExpectRect(all, 5000, 6000, 5000, 6000);
}
