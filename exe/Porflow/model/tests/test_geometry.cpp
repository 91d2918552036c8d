// Node numbers into coordinates, the refined region boundaries, the initial
// water line and the input checks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "calc/PorflowFem.h"
#include "model/PorflowItem.h"

namespace {

std::string LastMessage() {
  const auto log = MessageLog();
  return log.empty() ? std::string() : std::string(log.back().text.GetString());
}

}  // namespace

TEST(ItemGeometry, NodeNumbersOfTheDefaultItem) {
  auto d = std::make_unique<CPorflowData_YXY>();
  struct Case {
    int k, found;
    float x, y;
  };
  const Case cases[] = {{0, 1, 0, 0},    {-1, 1, 10, 8},   {-3, 1, 27, 0}, {-4, 1, 7.5f, 6},
                        {-5, 1, 25.5f, 1}, {-6, 0, 0, 0},   {-7, 0, 0, 0},  {10, 1, 35, -6},
                        {11, 1, 35, -6}, {-20, 0, 0, 0}};
  for (const Case& c : cases) {
    float x = -1, y = -1;
    EXPECT_EQ(d->GetPoXianPoint(c.k, x, y), c.found) << c.k;
    EXPECT_FLOAT_EQ(x, c.x) << c.k;
    EXPECT_FLOAT_EQ(y, c.y) << c.k;
  }
  EXPECT_EQ(d->GetNodeCountWithExtra(), 6);
  const float areas[6] = {101, 22, 64, 25, 70, 104};
  for (int r = 0; r < 6; ++r) {
    std::vector<float> xs, ys;
    for (int k = 0; k < d->m_Region[r].m_nCorner; ++k) {
      float x, y;
      d->GetPoXianPoint(d->m_Region[r].m_nNode[k], x, y);
      xs.push_back(x), ys.push_back(y);
    }
    EXPECT_FLOAT_EQ(area_poli(static_cast<int>(xs.size()), xs.data(), ys.data()), areas[r]) << r;
  }
  EXPECT_EQ(d->ValidateData(), 1);
}

TEST(ItemGeometry, WaterPointsOnFlatSegmentsAndTheRightBoundary) {
  auto d = std::make_unique<CPorflowData_YXY>();
  float x, y;
  d->m_fLeftLevel = 8.0f;  // the level of the flat crest: its start
  ASSERT_EQ(d->GetLeftWaterPoint(x, y, 0), 1);
  EXPECT_FLOAT_EQ(x, 10.0f);
  // Below the slope's end the level meets the rightmost region edge.
  d->m_fRightLevel = -3.0f;
  ASSERT_EQ(d->GetRightWaterPoint(x, y, 0), 1);
  EXPECT_FLOAT_EQ(x, 35.0f);
  EXPECT_FLOAT_EQ(y, -3.0f);
  // A region corner naming that very point does not send the search round
  // in circles.
  CYXYTuCeng& g = d->m_Region[4];  // 5, -3, -2, 9 becomes 5, -3, -5, -2, 9
  g.m_nNode[4] = 9, g.m_nNode[3] = -2, g.m_nNode[2] = -5, g.m_nCorner = 5;
  ASSERT_EQ(d->GetRightWaterPoint(x, y, 0), 1);
  EXPECT_FLOAT_EQ(x, 35.0f);
  // An edge from a left water point is a region edge like any other: when it
  // crosses the level furthest right, the point lies on it.
  struct Case {
    const char* what;
    int corner;        // the edge runs from this corner to node 11 at (60, -6)
    float leftLevel2;  // puts the second left point on the slope
    float x;
  };
  const Case cases[] = {
      {"left point", -4, -1000.0f, 7.5f + 52.5f * 0.75f},
      {"second left point", -6, 7.0f, 8.75f + 51.25f * (10.0f / 13.0f)},
  };
  for (const Case& c : cases) {
    auto e = std::make_unique<CPorflowData_YXY>();
    e->m_fRightLevel = -3.0f;
    e->m_fLeftLevel2 = c.leftLevel2;
    e->m_nNode = 12;
    e->m_Node[10] = {11, 60.0f, -6.0f};
    e->m_Node[11] = {12, 8.0f, -6.0f};
    CYXYTuCeng& extra = e->m_Region[e->m_nRegion++];
    extra.m_nCorner = 3;
    extra.m_nNode[0] = c.corner, extra.m_nNode[1] = 11, extra.m_nNode[2] = 12;
    ASSERT_EQ(e->GetRightWaterPoint(x, y, 0), 1) << c.what;
    EXPECT_NEAR(x, c.x, 1e-4f) << c.what;
    EXPECT_FLOAT_EQ(y, -3.0f) << c.what;
  }
}

TEST(ItemGeometry, RefinedBoundaryInsertsUsedNodesInOrder) {
  auto d = std::make_unique<CPorflowData_YXY>();
  d->m_nSegment = 0;
  d->m_nNode = 6;
  const float xs[6] = {0, 10, 5, 2, 5, 5.0003f}, ys[6] = {0, 0, 0, 0, 5, 0};
  for (int i = 0; i < 6; ++i) d->m_Node[i] = {i + 1, xs[i], ys[i]};
  d->m_nRegion = 1;
  d->m_Region[0].m_nCorner = 3;
  d->m_Region[0].m_nNode[0] = 1, d->m_Region[0].m_nNode[1] = 2, d->m_Region[0].m_nNode[2] = 5;
  d->m_nFace = 1;
  d->m_Face[0].m_nStart = 3, d->m_Face[0].m_nEnd = 4;
  d->m_nPoint = 1;
  d->m_Point[0].SetNodes("6");
  std::vector<int> list;
  d->GetRefinedBoundary(0, list);
  EXPECT_EQ(list, (std::vector<int>{1, 4, 3, 2, 5}));
}

// A node joins an edge's list by its distance from the edge's start; one
// within 0.0005 of the start or of a node already listed is refused.
TEST(ItemGeometry, InsertByDistanceOrdersFromTheStartAndRefusesNearTwins) {
  auto d = std::make_unique<CPorflowData_YXY>();
  d->m_nSegment = 0;
  d->m_nNode = 6;
  const float xs[6] = {0, 6, 2, 4, 2.0003f, 0.0004f};
  for (int i = 0; i < 6; ++i) d->m_Node[i] = {i + 1, xs[i], 0};
  std::vector<int> list = {1};
  const struct {
    int node, taken;
    std::vector<int> after;
  } cases[] = {{2, 1, {1, 2}},       {3, 1, {1, 3, 2}}, {4, 1, {1, 3, 4, 2}},
               {5, 0, {1, 3, 4, 2}}, {6, 0, {1, 3, 4, 2}}};
  for (const auto& c : cases) {
    EXPECT_EQ(d->InsertByDistance(c.node, list), c.taken) << c.node;
    EXPECT_EQ(list, c.after) << c.node;
  }
}

TEST(ItemGeometry, InitialWaterLineHeights) {
  auto d = std::make_unique<CPorflowData_YXY>();
  d->m_fInitX = 0, d->m_fInitY = 3;
  d->m_nInitSegment = 2;
  d->m_InitSegment[0] = {10, 0};
  d->m_InitSegment[1] = {0, -2};
  struct Case {
    float x;
    int atStep;
    float y;
  };
  const Case cases[] = {{5, 0, 3}, {10, 1, 1}, {10, 0, 3}, {-500, 0, 3}, {2000, 0, 0}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(d->GetInitialWaterLineY(c.x, c.atStep), c.y) << c.x;
}

TEST(ItemNodeList, RangesAndRefusals) {
  std::vector<int> list;
  EXPECT_EQ(FenXi_String1("-1,3,5~8", list), 1);
  EXPECT_EQ(list, (std::vector<int>{-1, 3, 5, 6, 7, 8}));
  list.clear();
  EXPECT_EQ(FenXi_String1("-5~-3", list), 1);
  EXPECT_EQ(list, (std::vector<int>{-5, -4, -3}));
  list.clear();
  EXPECT_EQ(FenXi_String1("1,x", list), 0);
  CYXYDianBianJie p;
  list.clear();
  EXPECT_EQ(p.GetNodeList(list), 0);
}

// A range may run downwards; a span too long to be a typed list, a half range
// or trailing letters refuse the whole description rather than yield part of it.
TEST(ItemNodeList, DownwardRangesAndMalformedUnits) {
  struct Case {
    const char* text;
    int ok;
    std::vector<int> list;
  };
  const Case cases[] = {
      {"8~5", 1, {8, 7, 6, 5}},
      {"2~-1", 1, {2, 1, 0, -1}},
      {"4~4", 1, {4}},
      {"1~10001", 1, {}},
      {"1~10002", 0, {}},
      {"3~", 0, {}},
      {"~3", 0, {}},
      {"5~8x", 0, {}},
      {"5x~8", 0, {}},
  };
  for (const Case& c : cases) {
    std::vector<int> list;
    EXPECT_EQ(FenXi_String1(c.text, list), c.ok) << c.text;
    if (!c.ok) continue;
    if (c.list.empty()) {
      EXPECT_EQ(list.size(), 10001u) << c.text;
    } else {
      EXPECT_EQ(list, c.list) << c.text;
    }
  }
}

// Each case breaks the default item once; the check names the fault.
TEST(ItemChecks, EachFaultIsReportedWithItsMessage) {
  struct Case {
    const char* what;
    void (*edit)(CPorflowData_YXY&);
    const char* message;
  };
  const Case cases[] = {
      {"two corners", [](CPorflowData_YXY& d) { d.m_Region[1].m_nCorner = 2; }, "第2个地层边数少于3!"},
      {"repeated corner",
       [](CPorflowData_YXY& d) { d.m_Region[1].m_nNode[2] = d.m_Region[1].m_nNode[1]; }, "第2个地层节点号不正确 !"},
      {"clockwise",
       [](CPorflowData_YXY& d) { std::swap(d.m_Region[2].m_nNode[1], d.m_Region[2].m_nNode[3]); },
       "第 3 号区域未按逆时针输入或面积为0,请检查 !"},
      {"first corner closing", [](CPorflowData_YXY& d) { d.m_Region[1].m_nNode[d.m_Region[1].m_nCorner++] = 2; },
       "第 2 号区域中节点号 2用了不止一次 !"},
      {"no regions", [](CPorflowData_YXY& d) { d.m_nRegion = 0; }, "有效地层分界线等于0!"},
      {"crossing edges", [](CPorflowData_YXY& d) { d.m_Node[7] = {8, 16, 8}; }, "线段3 ~ 8与线段5 ~ 9相交!"},
      // Numbers the coordinate lookup turns into no point at all would be
      // calculated at (0, 0), the slope's start.
      {"corner below the slope's numbers", [](CPorflowData_YXY& d) { d.m_Region[5].m_nNode[1] = -9; },
       "第6个地层节点号不正确 !"},
      {"missing water point", [](CPorflowData_YXY& d) { d.m_Region[0].m_nNode[1] = -7; }, "第1个地层节点号不正确 !"},
      {"node of an item without nodes",
       [](CPorflowData_YXY& d) {
         d.m_nNode = 0;
         d.m_nRegion = 1;
         d.m_Region[0].m_nCorner = 4;
         const int corners[4] = {0, -3, -2, 1};
         std::copy(corners, corners + 4, d.m_Region[0].m_nNode);
       },
       "第1个地层节点号不正确 !"},
      {"face end below the slope's numbers", [](CPorflowData_YXY& d) { d.m_Face[3].m_nEnd = -8; },
       "第4个面边界节点号不正确 !"},
      {"point item of no node", [](CPorflowData_YXY& d) { d.m_Point[0].SetNodes("-9"); }, "第1个点边界节点号不正确 !"},
      {"unreadable point item", [](CPorflowData_YXY& d) { d.m_Point[0].SetNodes("a,b"); }, "第1个点边界节点号不正确 !"},
  };
  for (const Case& c : cases) {
    auto d = std::make_unique<CPorflowData_YXY>();
    c.edit(*d);
    ClearMessageLog();
    EXPECT_EQ(d->ValidateData(), 0) << c.what;
    EXPECT_NE(LastMessage().find(c.message), std::string::npos) << c.what << ": " << LastMessage();
    EXPECT_EQ(MessageLog().empty() ? 0 : MessageLog().back().level, 200) << c.what;
  }
}

// A positive number above the node count is read as the last node, by the
// checks as by the lookup: a corner, a face end or a point-item node written
// so passes, and the item meshes and calculates as if the last node's own
// number stood there. An empty point item passes too.
TEST(ItemChecks, NumbersAboveTheNodeCountStandForTheLastNode) {
  struct Case {
    const char* what;
    void (*above)(CPorflowData_YXY&);  // writes a number above the count
    void (*same)(CPorflowData_YXY&);   // the same item with the last node's number
  };
  const Case cases[] = {
      {"region corner", [](CPorflowData_YXY& d) { d.m_Region[5].m_nNode[1] = 11; },
       [](CPorflowData_YXY&) {}},
      {"face end",
       [](CPorflowData_YXY& d) { d.m_Face[3].m_nEnd = 50; }, [](CPorflowData_YXY& d) { d.m_Face[3].m_nEnd = 10; }},
      {"point-item node", [](CPorflowData_YXY& d) { d.m_Point[0].SetNodes("-5,12~13"); },
       [](CPorflowData_YXY& d) { d.m_Point[0].SetNodes("-5,10"); }},
      // A point item that lists no node sets no boundary: as if it were not there.
      {"empty point item", [](CPorflowData_YXY& d) { d.m_Point[0].SetNodes(""); },
       [](CPorflowData_YXY& d) { d.m_nPoint = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto a = std::make_unique<CPorflowData_YXY>();
    auto b = std::make_unique<CPorflowData_YXY>();
    a->m_fMeshLength = b->m_fMeshLength = 2.0f;
    c.above(*a);
    c.same(*b);
    ClearMessageLog();
    EXPECT_EQ(a->ValidateData(), 1) << LastMessage();
    CPorflowFem fa, fb;
    ASSERT_EQ(fa.Form_Model(a.get()), 1);
    ASSERT_EQ(fb.Form_Model(b.get()), 1);
    ASSERT_EQ(fa.Calculate_Steady(), 1);
    ASSERT_EQ(fb.Calculate_Steady(), 1);
    const std::vector<float> ha = fa.NodeValues(1), hb = fb.NodeValues(1);
    ASSERT_FALSE(ha.empty());
    EXPECT_EQ(ha, hb);
  }
  float x, y;
  auto d = std::make_unique<CPorflowData_YXY>();
  EXPECT_EQ(d->GetPoXianPoint(11, x, y), 1);
  EXPECT_FLOAT_EQ(x, 35.0f);
  EXPECT_FLOAT_EQ(y, -6.0f);
}

TEST(ItemChecks, SharedEdgesAndCrossingsAtNodes) {
  auto d = std::make_unique<CPorflowData_YXY>();
  std::vector<int> s, e;
  // 25 edges over six regions, the six shared ones kept once.
  EXPECT_EQ(d->CollectEdges(s, e), 19);
  // A crossing 0.0005 from a node passes.
  d->m_nNode = 12;
  d->m_Node[10] = {11, 0.0f, -10.0f};
  d->m_Node[11] = {12, 0.0f, -3.0005f};
  EXPECT_EQ(d->IsNearNodeOrSlopePoint(0.0f, -3.0f, 0.001f), 1);
  EXPECT_EQ(d->IsNearNodeOrSlopePoint(0.0f, -3.002f, 0.001f), 0);
}

// The interface file's water levels: a head face through a water point gives
// its smaller end head there, plus its curve's change at the output time (the
// end of the step before the output step, 0 for step 0) when it follows one.
TEST(ItemGeometry, InterfaceWaterLevelsFollowTheHeadFacesAtTheOutputTime) {
  struct Case {
    const char* what;
    int timed, step;
    float t0, t1, c0, c1;  // the face's two curve entries
    float left, right;
  } const cases[] = {
      {"constant face", 0, 1, 0, 4, 0.5f, 1.5f, 6.0f, 1.0f},
      {"step 0 takes the first entry", 1, 0, 0, 4, 0.5f, 1.5f, 6.5f, 1.0f},
      {"between two entries", 1, 1, 0, 4, 0.5f, 1.5f, 7.0f, 1.0f},
      {"past the last entry", 1, 2, 0, 3, 0.5f, 1.5f, 7.5f, 1.0f},
      {"before the first entry", 1, 1, 3, 5, 0.5f, 1.5f, 6.0f, 1.0f},
  };
  for (const Case& c : cases) {
    auto d = std::make_unique<CPorflowData_YXY>();
    d->m_nType = 1;
    d->m_nTimeSegment = 2;
    d->m_Time[0].m_fStep = 2.0f, d->m_Time[0].m_nRepeat = 1;
    d->m_Time[1].m_fStep = 1.5f, d->m_Time[1].m_nRepeat = 2;
    d->m_nInterfaceStep = c.step;
    // The left slope face from its water point (7.5, 6) down to the toe.
    CYXYMianBianJie& f = d->m_Face[0];
    ASSERT_EQ(f.m_nKind, 0);
    ASSERT_EQ(f.m_nStart, -4);
    f.m_fStart = 6.3f, f.m_fEnd = 6.0f;
    f.m_nTime = c.timed;
    f.m_nCurve = 2;
    f.m_fTime[0] = c.t0, f.m_fTime[1] = c.t1;
    f.m_fValue1[0] = c.c0, f.m_fValue1[1] = c.c1;
    // The right face keeps its head; a later seepage face on its point is passed over.
    d->m_Face[2].m_fStart = 1.4f;
    float left = -1, right = -1;
    EXPECT_EQ(d->GetOutputWaterLevels(left, right), 1);
    EXPECT_FLOAT_EQ(left, c.left) << c.what;
    EXPECT_FLOAT_EQ(right, c.right) << c.what;
  }
}
