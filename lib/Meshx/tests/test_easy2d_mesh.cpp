// The triangle generator and the easy 2D meshing of lines and areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "drawkit3d/messages.h"
#include "easy2d_test_util.h"
#include "meshx/easy2d_convert.h"
#include "meshx/ele_beam2d.h"
#include "meshx/plane_elements.h"
#include "meshx/plate_elements.h"

namespace {

bool Logged(const char* text) {
  for (const JsMessage& m : MessageLog())
    if (std::string(m.text).find(text) != std::string::npos) return true;
  return false;
}

void Square(CTriGenerator& g, double w = 1) {
  g.m_cPoint = {{0, 0}, {w, 0}, {w, w}, {0, w}};
  g.m_nNumberOfPoints = 4;
  g.m_cRegion.assign(1, {});
  g.m_cRegion[0].m_nflag = 2, g.m_cRegion[0].m_cPointIndex = {0, 1, 2, 3};
  g.m_nRegions = 1;
}

double MinAngleDeg(CTriPoint a, CTriPoint b, CTriPoint c) {
  auto ang = [](CTriPoint p, CTriPoint q, CTriPoint r) {
    const double ux = q.x - p.x, uy = q.y - p.y, vx = r.x - p.x, vy = r.y - p.y;
    return std::acos((ux * vx + uy * vy) / std::hypot(ux, uy) / std::hypot(vx, vy)) * 180 / M_PI;
  };
  return std::min({ang(a, b, c), ang(b, c, a), ang(c, a, b)});
}

TEST(Easy2DTriGen, SwitchTexts) {
  struct Case {
    double area, angle;
    const char* text;
  } cases[] = {{0.1, 30, "QpazAXYa0.10000q30.00000"}, {0.5, 27, "QpazAXYa0.50000q27.00000"},
               {0.5, 20, "QpazAXYa0.50000q20.00000"}};
  for (const Case& c : cases) {
    CTriGenerator g;
    Square(g);
    g.m_fAreaConstraint = c.area, g.m_fAngleConstraint = c.angle;
    ASSERT_TRUE(g.Generator());
    EXPECT_EQ(g.GetArgument(), c.text);
  }
}

TEST(Easy2DTriGen, LimitsOfTheInput) {
  struct Case {
    void (*set)(CTriGenerator&);
    const char* message;
  } cases[] = {
      {[](CTriGenerator& g) { g.m_fAngleConstraint = 35; }, "m_fAngleConstraint应该在(0.01f~30.0f)范围内!"},
      {[](CTriGenerator& g) { g.m_fAreaConstraint = 0; }, "m_fAreaConstraint应该在(0.0001f~10000.0f)范围内!"},
      {[](CTriGenerator& g) { g.m_fAreaConstraint = 10001; }, "m_fAreaConstraint应该在(0.0001f~10000.0f)范围内!"},
      {[](CTriGenerator& g) { g.m_nNumberOfPoints = 2; }, "m_nNumberOfPoints应该在(3~100000)范围内!"},
      {[](CTriGenerator& g) { g.m_nRegions = 0; }, "m_nRegions应该在(1~10000)范围内!"},
      {[](CTriGenerator& g) { g.m_cPoint[2] = g.m_cPoint[1]; }, "输入点重复，请检查!"},
      {[](CTriGenerator& g) { g.m_cRegion[0].m_nflag = 1; }, "多边形轮廓m_nflag只能为2!"},
      {[](CTriGenerator& g) { g.m_cRegion[0].m_cPointIndex[3] = 9; }, "多边形轮廓节点编号越界!"},
      {[](CTriGenerator& g) { g.m_nNumberOfInnerSegments = 10001; }, "m_nNumberOfInnerSegments应该在(0~10000)范围内!"},
      {[](CTriGenerator& g) { g.m_nSteiner = 1, g.m_nNumberOfSteiners = -1; }, "m_nNumberOfSteiners应该在(0~100000)范围内!"},
      {[](CTriGenerator& g) { g.m_cPoint = {{0, 0}, {1, 0}, {2, 0}, {3, 0}}; }, "多边形面积为0!"},
      {[](CTriGenerator& g) { g.m_cPoint = {{0, 0}, {3, 0}, {0, 1}, {1, 3}}; }, "多边形线段2 ~ 3与线段4 ~ 1相交!"},
  };
  for (const Case& c : cases) {
    CTriGenerator g;
    Square(g);
    c.set(g);
    ClearMessageLog();
    EXPECT_EQ(g.Generator(), 0) << c.message;
    EXPECT_TRUE(Logged(c.message)) << c.message;
    // Every run ends with the input emptied and the parameters reset.
    EXPECT_TRUE(g.m_cPoint.empty());
    EXPECT_DOUBLE_EQ(g.m_fAngleConstraint, 30.0);
  }
  CTriGenerator close;
  Square(close);
  close.m_cPoint.push_back({0.5, 0.5 + 1e-9});
  close.m_cPoint.push_back({0.5, 0.5});
  close.m_nNumberOfPoints = 6;
  EXPECT_TRUE(close.Generator());
}

TEST(Easy2DTriGen, HolesRegionsAndQuality) {
  // Square 0..4 counter-clockwise given clockwise, a hole 1..2 given clockwise,
  // an attribute region 2.5..3.5 with its own limit.
  CTriGenerator g;
  g.m_cPoint = {{0, 0}, {0, 4}, {4, 4}, {4, 0}, {1, 1}, {1, 2}, {2, 2}, {2, 1}, {2.5, 2.5}, {3.5, 2.5}, {3.5, 3.5}, {2.5, 3.5}};
  g.m_nNumberOfPoints = 12;
  g.m_cRegion.resize(3);
  g.m_cRegion[0].m_nflag = 2, g.m_cRegion[0].m_cPointIndex = {0, 1, 2, 3};
  g.m_cRegion[1].m_nflag = 0, g.m_cRegion[1].m_cPointIndex = {4, 5, 6, 7};
  g.m_cRegion[2].m_nflag = 1, g.m_cRegion[2].m_cPointIndex = {8, 9, 10, 11}, g.m_cRegion[2].m_fAreaConstraint = 0.01;
  g.m_nRegions = 3;
  g.m_fAreaConstraint = 0.2, g.m_fAngleConstraint = 25;
  g.m_nDivSegment = 0;  // the edges are not pre-divided here
  ASSERT_TRUE(g.Generator());
  double area = 0, inRegion = 0;
  for (int t = 0; t < g.m_nNumberOfTriangles; ++t) {
    const CTriTri c = g.gettriangle(t);
    const CTriPoint a = g.getpoint(c.a), b = g.getpoint(c.b), d = g.getpoint(c.c);
    const double A = ((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
    ASSERT_GT(A, 0);  // counter-clockwise
    area += A;
    EXPECT_GE(MinAngleDeg(a, b, d), 25 - 1e-6);
    const double cx = (a.x + b.x + d.x) / 3, cy = (a.y + b.y + d.y) / 3;
    const bool in = cx > 2.5 && cx < 3.5 && cy > 2.5 && cy < 3.5;
    EXPECT_EQ(g.GetTriRegion(t), in ? 1 : 0);
    EXPECT_LE(A, (in ? 0.01 : 0.2) + 1e-9);
    if (in) inRegion += A;
  }
  EXPECT_NEAR(area, 16 - 1, 1e-9);
  EXPECT_NEAR(inRegion, 1, 1e-9);
}

TEST(Easy2DTriGen, HoleCoveringEverythingLeavesNothing) {
  CTriGenerator g;
  Square(g);
  g.m_cRegion.push_back(g.m_cRegion[0]);
  g.m_cRegion[1].m_nflag = 0;
  g.m_nRegions = 2;
  ClearMessageLog();
  EXPECT_EQ(g.Generator(), 0);
  EXPECT_TRUE(Logged("没有可剖分的区域!"));
}

// A region whose seed edge is no edge of the triangulation (a point lies on
// it) must not be placed at some fixed point.
// A point on a hole's first edge (a beam ending on it) splits that edge: the
// hole is still the area on the left of its first piece, and only the hole is
// taken out; seeding anywhere else would take out the wrong area.
TEST(Easy2DTriGen, SeedEdgeWithAPointOnItStillFindsItsArea) {
  for (const bool split : {false, true}) {
    CTriGenerator g;
    g.m_cPoint = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {1, 1}, {3, 1}, {3, 3}, {split ? 2.0 : 3.5, split ? 1.0 : 0.5}};
    g.m_nNumberOfPoints = 8;
    g.m_cRegion.resize(2);
    g.m_cRegion[0].m_nflag = 2, g.m_cRegion[0].m_cPointIndex = {0, 1, 2, 3};
    g.m_cRegion[1].m_nflag = 0, g.m_cRegion[1].m_cPointIndex = {4, 5, 6};
    g.m_nRegions = 2;
    ASSERT_EQ(g.Generator(), 1) << split;
    double area = 0;
    for (int i = 0; i < g.m_nNumberOfTriangles; ++i) {
      const CTriTri t = g.gettriangle(i);
      const CTriPoint a = g.getpoint(t.a), b = g.getpoint(t.b), c = g.getpoint(t.c);
      area += ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
      const double cx = (a.x + b.x + c.x) / 3, cy = (a.y + b.y + c.y) / 3;
      EXPECT_FALSE(cy > 1 && cx < 3 && cy < cx) << split << " triangle at " << cx << "," << cy << " inside the hole";
    }
    EXPECT_NEAR(area, 16 - 2, 1e-9) << split;
  }
}

// Contour edges divided by the division length: the division points are
// mesh points on the boundary, and a region that runs along the contour runs
// through them (its seed edge is then an edge of the triangulation).
TEST(Easy2DTriGen, DividedContourPutsItsPointsOnTheBoundary) {
  for (const bool region : {false, true}) {
    CTriGenerator g;
    g.m_cPoint = {{0, 0}, {10, 0}, {10, 6}, {0, 6}};
    g.m_nNumberOfPoints = 4;
    g.m_cRegion.assign(1, {});
    g.m_cRegion[0].m_nflag = 2, g.m_cRegion[0].m_cPointIndex = {0, 1, 2, 3};
    g.m_nRegions = 1;
    if (region) {
      g.m_cRegion.push_back(g.m_cRegion[0]);
      g.m_cRegion[1].m_nflag = 1, g.m_cRegion[1].m_fAreaConstraint = 2;
      g.m_nRegions = 2;
    }
    g.m_nDiv = 1;
    g.m_fDivLen = 2.5;  // 10 m in four pieces, 6 m in two
    g.m_fAreaConstraint = 5;
    ClearMessageLog();
    ASSERT_TRUE(g.Generator()) << region;
    // The four corners keep their indices; the division points follow them in
    // contour order.
    const CTriPoint expected[] = {{0, 0}, {10, 0}, {10, 6}, {0, 6}, {2.5, 0}, {5, 0}, {7.5, 0},
                                  {10, 3}, {7.5, 6}, {5, 6}, {2.5, 6}, {0, 3}};
    ASSERT_GE(g.m_nNumberOfPoints, 12);
    for (int i = 0; i < 12; ++i) {
      EXPECT_NEAR(g.getpoint(i).x, expected[i].x, 1e-12) << i;
      EXPECT_NEAR(g.getpoint(i).y, expected[i].y, 1e-12) << i;
    }
    // No other point on the boundary (the segments are not split), and no
    // boundary edge longer than the division.
    for (int i = 12; i < g.m_nNumberOfPoints; ++i) {
      const CTriPoint p = g.getpoint(i);
      EXPECT_TRUE(p.x > 1e-9 && p.x < 10 - 1e-9 && p.y > 1e-9 && p.y < 6 - 1e-9) << i;
    }
    double area = 0;
    for (int t = 0; t < g.m_nNumberOfTriangles; ++t) {
      const CTriTri c = g.gettriangle(t);
      const int v[3] = {c.a, c.b, c.c};
      for (int k = 0; k < 3; ++k) {
        const CTriPoint a = g.getpoint(v[k]), b = g.getpoint(v[(k + 1) % 3]);
        const bool boundary = (a.y == 0 && b.y == 0) || (a.y == 6 && b.y == 6) || (a.x == 0 && b.x == 0) ||
                              (a.x == 10 && b.x == 10);
        if (boundary) {
          EXPECT_LE(std::hypot(b.x - a.x, b.y - a.y), 3 + 1e-12);
        }
      }
      const CTriPoint a = g.getpoint(c.a), b = g.getpoint(c.b), d = g.getpoint(c.c);
      const double A = ((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
      area += A;
      EXPECT_EQ(g.GetTriRegion(t), region ? 1 : 0);
      EXPECT_LE(A, (region ? 2 : 5) + 1e-9);
    }
    EXPECT_NEAR(area, 60, 1e-9);
    EXPECT_TRUE(MessageLog().empty());
  }
}

TEST(Easy2DTriGen, RectangleGridCounts) {
  struct Case {
    double h;
    int points, triangles;
  } cases[] = {{1, 77, 120}, {3, 9, 8}, {2.4, 15, 16}, {0, 9, 8}};
  for (const Case& c : cases) {
    CTriGeneratorRect g;
    g.m_cPoint = {{0, 0}, {10, 0}, {10, 6}, {0, 6}};
    g.m_nNumberOfPoints = 4;
    g.m_cRegion.assign(1, {});
    g.m_cRegion[0].m_nflag = 2, g.m_cRegion[0].m_cPointIndex = {0, 1, 2, 3};
    g.m_nRegions = 1;
    g.m_fDivLen = c.h;
    ASSERT_TRUE(g.GeneratorEx(1));
    EXPECT_EQ(g.m_nNumberOfPoints, c.points) << c.h;
    EXPECT_EQ(g.m_nNumberOfTriangles, c.triangles) << c.h;
    double area = 0;
    for (int t = 0; t < g.m_nNumberOfTriangles; ++t) {
      const CTriTri k = g.gettriangle(t);
      const CTriPoint a = g.getpoint(k.a), b = g.getpoint(k.b), d = g.getpoint(k.c);
      area += ((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
    }
    EXPECT_NEAR(area, 60, 1e-9);
  }
}

// ---- meshing of lines ------------------------------------------------------------------
std::vector<double> Stations(CFemEasyH2D& fem, CJsLine* line) {
  std::vector<CFemNode*> nodes;
  fem.AddLineSFemNode(line, nodes);
  std::vector<double> t;
  const double x0 = line->m_pNode[0]->m_fx;
  for (CFemNode* n : nodes) t.push_back(n->m_dX - x0);
  return t;
}

TEST(Easy2DMeshLines, DivisionOfStraightLinesAndArcs) {
  CFemDataEasy2D d;
  E2Node(d, 1, 0, 0), E2Node(d, 2, 10, 0), E2Node(d, 3, 0, 5), E2Node(d, 4, 0, -5);
  CJsLine* line = E2Line(d, 1, 1, 2, 3);
  CJsLine* arc = E2Line(d, 2, 4, 3, 0);
  arc->m_bArc = 1;
  ASSERT_TRUE(d.SetPtrByID());
  CFemEasyH2D fem;
  fem.m_pEasyData = &d;
  const std::vector<double> t = Stations(fem, line);
  ASSERT_EQ(t.size(), 4u);
  EXPECT_NEAR(t[1], 10.0 / 3, 1e-9);
  EXPECT_NEAR(t[2], 20.0 / 3, 1e-9);
  line->m_fDivLen = 0;
  EXPECT_EQ(Stations(fem, line).size(), 2u);
  line->m_fDivLen = 3;
  line->m_cFixedDivPoint = {0.33334, 1.5};
  ClearMessageLog();
  CFemEasyH2D fresh;
  const std::vector<double> f = Stations(fresh, line);
  ASSERT_EQ(f.size(), 5u);
  EXPECT_NEAR(f[1], 3.3334, 1e-9);
  EXPECT_NEAR(f[4], 15, 1e-9);
  EXPECT_TRUE(Logged("注意：线[id=1]指定剖分点[1]不在线上(小于0或大于1)"));
  std::vector<CFemNode*> an;
  fem.AddLineSFemNode(arc, an);
  EXPECT_EQ(an.size(), 3u);
  CFemEasyV2D vfem;
  vfem.m_pEasyData = &d;
  std::vector<CFemNode*> vn;
  vfem.AddLineSFemNode(arc, vn);
  EXPECT_EQ(vn.size(), 3u);
}

TEST(Easy2DMeshLines, FrameSelfWeightPointsDownWhicheverWayTheMemberRuns) {
  for (int reversed = 0; reversed < 2; ++reversed) {
    CFemDataEasy2D d;
    E2Node(d, 1, 0, 0), E2Node(d, 2, 6, 4.5);
    E2Line(d, 1, reversed ? 2 : 1, reversed ? 1 : 2, 2.5);
    CJsLineGouJian* m = E2Beam(d, 1, 1);
    m->m_fGama = 25, m->m_fA = 0.2;
    d.m_cNode[0]->m_eYS[0] = d.m_cNode[0]->m_eYS[1] = 2;
    CFemEasyV2D fem;
    fem.m_pEasyData = &d;
    ASSERT_GT(fem.FillFemData(), 0);
    ASSERT_EQ(m->m_cFemEle.size(), 3u);
    for (CFemElement* e : m->m_cFemEle) {
      ASSERT_EQ(e->m_aLoad.size(), 1u);
      auto* q = static_cast<CBeamV2D_FenBuLoad*>(e->m_aLoad[0]);
      const CFemNode *a = e->m_aNode[0], *b = e->m_aNode[1];
      const double th = std::atan2(b->m_dY - a->m_dY, b->m_dX - a->m_dX);
      // Global components of the local intensities.
      const double gx = q->m_fN1 * std::cos(th) - q->m_fQ1 * std::sin(th);
      const double gy = q->m_fN1 * std::sin(th) + q->m_fQ1 * std::cos(th);
      EXPECT_NEAR(gx, 0, 1e-9);
      EXPECT_NEAR(gy, -5, 1e-9);
      EXPECT_NEAR(q->m_fLen, 2.5, 1e-9);
    }
  }
}

TEST(Easy2DMeshLines, HingesAndVirtualMembers) {
  CFemDataEasy2D d;
  E2Node(d, 1, 0, 0), E2Node(d, 2, 9, 0);
  E2Line(d, 1, 1, 2, 3);
  CJsLineGouJian* m = E2Beam(d, 1, 1);
  m->m_bJiao[0] = 1;
  CJsLineGouJian* v = E2Beam(d, 2, 1);
  v->m_bVirtual = 1;
  E2LineLoad(v, 1, 2, 10);
  d.m_cNode[0]->m_eYS[0] = 2;
  CFemEasyH2D fem;
  fem.m_pEasyData = &d;
  ASSERT_GT(fem.FillFemData(), 0);
  ASSERT_EQ(m->m_cFemEle.size(), 3u);
  EXPECT_EQ(static_cast<CEleBeamH2D*>(m->m_cFemEle[0])->m_bJiao[0], 1);
  EXPECT_EQ(static_cast<CEleBeamH2D*>(m->m_cFemEle[1])->m_bJiao[0], 0);
  EXPECT_EQ(static_cast<CEleBeamH2D*>(m->m_cFemEle[2])->m_bJiao[1], 0);
  EXPECT_TRUE(v->m_cFemEle.empty());
  // A virtual member carries its loads only as the host of an area load.
  for (CFemElement* e : m->m_cFemEle) EXPECT_TRUE(e->m_aLoad.empty());
  // Nodes run by x.
  for (size_t k = 0; k + 1 < fem.m_aNode.size(); ++k) EXPECT_LT(fem.m_aNode[k]->m_dX, fem.m_aNode[k + 1]->m_dX);
}

// ---- meshing of areas ------------------------------------------------------------------
TEST(Easy2DMeshAreas, LoneRectangleTakesTheGridUnlessItMissesABeamOrNode) {
  // 10 x 6: at h 1 the grid meets the lines' division; at h 3 the grid has
  // x 0, 5, 10 while the long lines are divided at 0, 3.333, 6.667, 10.
  struct Case {
    double h;
    bool beams;
    double nx, ny;  // an extra input node, none when nx < 0
    int acts;       // on it: 0 nothing, 1 a support, 2 a node load
    bool grid;
    size_t triangles;
  } cases[] = {
      {1, true, -1, 0, 0, true, 120},  {3, true, -1, 0, 0, false, 0},  // edge beams off the grid points
      {3, false, -1, 0, 0, true, 8},   // no beam: the lines' own nodes stand alone, as laid
      {3, false, 2, 2, 1, false, 0},   // a support no grid point takes
      {3, false, 2, 2, 2, false, 0},   // a node load no grid point takes
      {3, false, 2, 2, 0, true, 8},    // a node nothing acts on stands alone
      {3, false, 5, 3, 1, true, 8},    // a support on the grid's centre
  };
  for (const Case& c : cases) {
    CFemDataEasy2D d;
    E2Rect(d, 0, 0, 0, 10, 6, c.h, 1);
    if (c.nx >= 0) {
      CJsNode* j = E2Node(d, 9, c.nx, c.ny);
      if (c.acts == 1) j->m_eYS[0] = 2;
      if (c.acts == 2) {
        auto* l = new CJsNodeLoad;
        l->m_nID = 1, l->m_nGongKuangHao = 1, l->m_fP[0] = 10;
        j->m_cLoad.push_back(l);
      }
    }
    auto* m = new CJsMianGouJian;
    m->m_nID = 1, m->m_nDomainID = 1, m->m_fE = 3e7, m->m_fMju = 0.2, m->m_fThick = 0.2;
    d.m_cMianGJ.push_back(m);
    if (c.beams)
      for (int k = 1; k <= 4; ++k) E2Beam(d, 10 + k, k);
    for (int k = 0; k < 4; ++k) d.m_cNode[k]->m_eYS[0] = 2;
    CFemEasyH2D fem;
    fem.m_pEasyData = &d;
    ASSERT_GT(fem.FillFemData(), 0) << c.h << " " << c.beams << " " << c.nx;
    const std::string which = std::to_string(c.h) + (c.beams ? " beams" : "") + " node " + std::to_string(c.nx) +
                              " acts " + std::to_string(c.acts);
    if (c.grid) {
      EXPECT_EQ(m->m_cFemEle.size(), c.triangles) << which;
    } else {
      EXPECT_GT(m->m_cFemEle.size(), 8u) << which;  // triangulated to the area limit h²/2
    }
    // Every beam node and every input node is a plate node: nothing is left off the slab.
    auto onPlate = [](const CFemNode* n) {
      return std::any_of(n->m_aElement.begin(), n->m_aElement.end(),
                         [](CFemElement* x) { return x->m_nType == FEM_PLATE_TRI3; });
    };
    for (CJsLineGouJian* b : d.m_cLineGJ)
      for (CFemElement* e : b->m_cFemEle)
        for (CFemNode* n : e->m_aNode) EXPECT_TRUE(onPlate(n)) << which << " at " << n->m_dX << "," << n->m_dY;
    for (const CJsNode* j : d.m_cNode) {
      if (j->m_nID == 9 && c.acts == 0) continue;
      const CFemNode* n = fem.FindNode(j->m_fx, j->m_fy);
      ASSERT_NE(n, nullptr);
      EXPECT_TRUE(onPlate(n)) << which << " input node " << j->m_nID;
    }
    double area = 0;
    for (CFemElement* e : m->m_cFemEle) {
      const CFemNode *a = e->m_aNode[0], *b = e->m_aNode[1], *q = e->m_aNode[2];
      area += ((b->m_dX - a->m_dX) * (q->m_dY - a->m_dY) - (q->m_dX - a->m_dX) * (b->m_dY - a->m_dY)) / 2;
    }
    EXPECT_NEAR(area, 60, 1e-9) << which;
  }
}

// A load on a virtual member goes onto the plate edges along its line. A grid
// whose triangles do not line up with that line would hold no piece of it and
// the load would go nowhere; such a rectangle is triangulated about the line.
TEST(Easy2DMeshAreas, LoneRectangleKeepsTheLoadOfAVirtualMember) {
  // 10 x 6 at 2.5: grid points at x 0, 2.5, 5, 7.5, 10 and y 0, 3, 6, as the lines are divided.
  struct Case {
    double x1, y1, x2, y2;
    bool grid;
  } cases[] = {
      {2.5, 0, 5, 3, true},   // along the grid's diagonal
      {2.5, 3, 5, 0, false},  // across it
  };
  for (const Case& c : cases) {
    CFemDataEasy2D d;
    E2Rect(d, 0, 0, 0, 10, 6, 2.5, 1);
    E2Node(d, 11, c.x1, c.y1), E2Node(d, 12, c.x2, c.y2), E2Line(d, 11, 11, 12, 2.5);
    CJsLineGouJian* v = E2Beam(d, 11, 11);
    v->m_bVirtual = 1;
    E2LineLoad(v, 1, 2, 10);
    auto* m = new CJsMianGouJian;
    m->m_nID = 1, m->m_nDomainID = 1, m->m_fE = 3e7, m->m_fMju = 0.2, m->m_fThick = 0.2;
    auto* onLine = new CJsMianLoad;  // the slab takes the member's loads
    onLine->m_nID = 1, onLine->m_nLoadType = 2, onLine->m_nHostID = 11;
    m->m_cLoad.push_back(onLine);
    d.m_cMianGJ.push_back(m);
    for (int k = 0; k < 4; ++k) d.m_cNode[k]->m_eYS[0] = 2;
    CFemEasyH2D fem;
    fem.m_pEasyData = &d;
    ASSERT_GT(fem.FillFemData(), 0);
    if (c.grid)
      EXPECT_EQ(m->m_cFemEle.size(), 16u) << c.y1;
    else
      EXPECT_GT(m->m_cFemEle.size(), 16u) << c.y1;
    double carried = 0;
    for (CFemElement* e : fem.m_aElement)
      for (CFemEleLoad* l : e->m_aLoad)
        if (auto* x = dynamic_cast<CPlateTri3_XianLoad*>(l))
          carried += (x->q1 + x->q2) / 2 * std::hypot(x->xs[1] - x->xs[0], x->ys[1] - x->ys[0]);
    EXPECT_NEAR(carried, 10 * std::hypot(2.5, 3.0), 1e-6) << c.y1;
  }
}

// The boundary list of a domain: each line from its start to its end, so that
// a joint comes twice and the list closes on its first point; the limits of
// the generator count the list as it is.
TEST(Easy2DMeshAreas, BoundaryListsKeepEveryLinesEnds) {
  CFemDataEasy2D d;
  E2Rect(d, 0, 0, 0, 2, 1, 1, 1);
  auto* m = new CJsMianGouJian;
  m->m_nID = 1, m->m_nDomainID = 1, m->m_fE = 2e7, m->m_fMju = 0.3, m->m_fThick = 1;
  d.m_cMianGJ.push_back(m);
  ASSERT_EQ(d.SetPtrByID(), 1);
  CFemEasyV2D fem;
  fem.m_pEasyData = &d;
  CTriGenerator g;
  ASSERT_EQ(fem.FormMianPouFenData(&g, m), 1);
  ASSERT_EQ(g.m_nNumberOfPoints, 6);  // (0,0) (0,1) (1,0) (1,1) (2,0) (2,1)
  EXPECT_EQ(g.m_cRegion[0].m_cPointIndex, (std::vector<int>{0, 2, 4, 4, 5, 5, 3, 1, 1, 0}));
  g.m_fAngleConstraint = 20;
  ASSERT_EQ(g.Generator(), 1);
  double area = 0;
  for (int i = 0; i < g.m_nNumberOfTriangles; ++i) {
    const CTriTri t = g.gettriangle(i);
    const CTriPoint a = g.getpoint(t.a), b = g.getpoint(t.b), c = g.getpoint(t.c);
    area += ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  EXPECT_NEAR(area, 2, 1e-9);
}

// A rib whose two fixed division points lie 0.075 mm apart: the point
// set makes them one, and the piece between them stays in the segment list as
// an empty one that the generator passes over.
TEST(Easy2DMeshAreas, MergedRibPiecesStayInTheSegmentList) {
  CFemDataEasy2D d;
  E2Rect(d, 0, 0, 0, 2, 1, 1, 1);
  E2Node(d, 11, 0.25, 0.5), E2Node(d, 12, 1.75, 0.5);
  E2Line(d, 11, 11, 12, 100)->m_cFixedDivPoint = {0.5, 0.50005};
  E2Beam(d, 11, 11);
  auto* m = new CJsMianGouJian;
  m->m_nID = 1, m->m_nDomainID = 1, m->m_fE = 2e7, m->m_fMju = 0.3, m->m_fThick = 1;
  d.m_cMianGJ.push_back(m);
  ASSERT_EQ(d.SetPtrByID(), 1);
  CFemEasyV2D fem;
  fem.m_pEasyData = &d;
  CTriGenerator g;
  ASSERT_EQ(fem.FormMianPouFenData(&g, m), 1);
  ASSERT_EQ(g.m_nNumberOfPoints, 9);
  ASSERT_EQ(g.m_nNumberOfInnerSegments, 3);
  ASSERT_EQ(g.m_cInnerSegment.size(), 3u);
  EXPECT_NE(g.m_cInnerSegment[0].a, g.m_cInnerSegment[0].b);
  EXPECT_EQ(g.m_cInnerSegment[1].a, g.m_cInnerSegment[1].b);
  EXPECT_NE(g.m_cInnerSegment[2].a, g.m_cInnerSegment[2].b);
  g.m_fAngleConstraint = 20;
  ASSERT_EQ(g.Generator(), 1);
  double area = 0;
  for (int i = 0; i < g.m_nNumberOfTriangles; ++i) {
    const CTriTri t = g.gettriangle(i);
    const CTriPoint a = g.getpoint(t.a), b = g.getpoint(t.b), c = g.getpoint(t.c);
    area += ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  EXPECT_NEAR(area, 2, 1e-9);
}

// A rib inside a slab: its beam runs from division node to division node, so
// the refinement of the plate may not put a point on its line between them,
// or the plate there would hang free of the rib.
TEST(Easy2DMeshAreas, RibInsideASlabKeepsItsPiecesWhole) {
  CFemDataEasy2D d;
  E2Rect(d, 0, 0, 0, 6, 4, 0.5, 1);
  d.m_cLine[1]->m_fDivLen = d.m_cLine[3]->m_fDivLen = 0.6;  // not the grid: triangles of at most 0.18
  E2Node(d, 11, 1, 2), E2Node(d, 12, 5, 2), E2Line(d, 11, 11, 12, 4);
  E2Beam(d, 11, 11);
  auto* m = new CJsMianGouJian;
  m->m_nID = 1, m->m_nDomainID = 1, m->m_fE = 3e7, m->m_fMju = 0.2, m->m_fThick = 0.2;
  d.m_cMianGJ.push_back(m);
  for (int k = 0; k < 4; ++k) d.m_cNode[k]->m_eYS[0] = 2;
  CFemEasyH2D fem;
  fem.m_pEasyData = &d;
  ASSERT_GT(fem.FillFemData(), 0);
  ASSERT_GT(m->m_cFemEle.size(), 100u);
  ASSERT_EQ(d.m_cLineGJ[0]->m_cFemEle.size(), 1u);
  // The one 4 m piece is an edge of two triangles, and no plate node lies on it between its ends.
  int sides = 0;
  for (CFemElement* e : m->m_cFemEle) {
    int on = 0;
    for (CFemNode* n : e->m_aNode) {
      const bool onRib = std::fabs(n->m_dY - 2) < 1e-9 && n->m_dX > 1 - 1e-9 && n->m_dX < 5 + 1e-9;
      EXPECT_FALSE(onRib && n->m_dX > 1 + 1e-9 && n->m_dX < 5 - 1e-9) << n->m_dX;
      on += onRib;
    }
    sides += on == 2;
  }
  EXPECT_EQ(sides, 2);
}

// Frame beams take part in every member's triangulation; a closed chain of
// them beside a wall encloses triangles that are none of the wall's. Kept,
// they would be wall material, stiffness and weight, inside the frame.
TEST(Easy2DMeshAreas, WallTrianglesOutsideTheWallAreDropped) {
  CFemDataEasy2D d;
  E2Rect(d, 0, 0, 0, 4, 4, 0.5, 1);
  for (int k = 0; k < 2; ++k) d.m_cNode[k]->m_eYS[0] = d.m_cNode[k]->m_eYS[1] = 2;
  // A frame 2 x 2 beside it, fixed at its feet.
  E2Node(d, 11, 6, 0), E2Node(d, 12, 8, 0), E2Node(d, 13, 8, 2), E2Node(d, 14, 6, 2);
  for (int k = 0; k < 4; ++k) {
    E2Line(d, 11 + k, 11 + k, 11 + (k + 1) % 4, 0.5);
    E2Beam(d, 11 + k, 11 + k);
  }
  d.m_cNode[4]->m_eYS[0] = d.m_cNode[4]->m_eYS[1] = d.m_cNode[5]->m_eYS[0] = d.m_cNode[5]->m_eYS[1] = 2;
  auto* m = new CJsMianGouJian;
  m->m_nID = 1, m->m_nDomainID = 1, m->m_fE = 3e7, m->m_fMju = 0.2, m->m_fThick = 0.2, m->m_fGama = 25;
  d.m_cMianGJ.push_back(m);
  CFemEasyV2D fem;
  fem.m_pEasyData = &d;
  ClearMessageLog();
  ASSERT_GT(fem.FillFemData(), 0);
  double area = 0;
  for (CFemElement* e : m->m_cFemEle) {
    const CFemNode *a = e->m_aNode[0], *b = e->m_aNode[1], *q = e->m_aNode[2];
    area += ((b->m_dX - a->m_dX) * (q->m_dY - a->m_dY) - (q->m_dX - a->m_dX) * (b->m_dY - a->m_dY)) / 2;
    for (CFemNode* n : e->m_aNode) EXPECT_LE(n->m_dX, 4 + 1e-9);
  }
  EXPECT_NEAR(area, 16, 1e-9);  // the wall alone, not 16 + 4
  bool told = false;
  for (const JsMessage& msg : MessageLog()) told |= std::string(msg.text).find("不在构件[id=1]区域[id=1]内") != std::string::npos;
  EXPECT_TRUE(told);
}

// A plane region with a hole, fixed along its base, under its own weight.
struct PlaneWithHole {
  CFemDataEasy2D d;
  CJsMianGouJian* m = nullptr;
  PlaneWithHole(double div) {
    E2Rect(d, 0, 0, 0, 8, 5, div, 1);
    E2Rect(d, 10, 3, 2, 2, 1.5, div, 2);
    m = new CJsMianGouJian;
    m->m_nID = 1, m->m_nDomainID = 1, m->m_cHoleID = {2};
    m->m_fE = 2e7, m->m_fMju = 0.3, m->m_fThick = 1, m->m_fGama = 20;
    d.m_cMianGJ.push_back(m);
    d.m_cLine[0]->m_eYS[0] = d.m_cLine[0]->m_eYS[1] = 2;
  }
};

TEST(Easy2DMeshAreas, PlaneDomainWithAHoleUnderSelfWeight) {
  PlaneWithHole p(0.5);
  CFemEasyV2D fem;
  fem.m_pEasyData = &p.d;
  ASSERT_GT(fem.FillFemData(), 0);
  ASSERT_FALSE(p.m->m_cFemEle.empty());
  const double limit = 0.5 * 0.5 / 2;
  double area = 0;
  std::set<std::pair<int, int>> edges;
  for (CFemElement* e : p.m->m_cFemEle) {
    ASSERT_EQ(e->m_nType, FEM_PLAN_TRI3);
    const CFemNode* n[3] = {e->m_aNode[0], e->m_aNode[1], e->m_aNode[2]};
    const double A = ((n[1]->m_dX - n[0]->m_dX) * (n[2]->m_dY - n[0]->m_dY) -
                      (n[2]->m_dX - n[0]->m_dX) * (n[1]->m_dY - n[0]->m_dY)) / 2;
    EXPECT_GT(A, 0);
    EXPECT_LE(A, limit + 1e-9);
    EXPECT_GE(MinAngleDeg({n[0]->m_dX, n[0]->m_dY}, {n[1]->m_dX, n[1]->m_dY}, {n[2]->m_dX, n[2]->m_dY}), 20 - 1e-6);
    area += A;
    for (int k = 0; k < 3; ++k) {
      const int a = n[k]->m_nNumber, b = n[(k + 1) % 3]->m_nNumber;
      edges.insert({std::min(a, b), std::max(a, b)});
    }
  }
  EXPECT_NEAR(area, 40 - 3, 1e-9);
  // Every division piece of every boundary line is an edge of the mesh.
  for (CJsLine* line : p.d.m_cLine) {
    std::vector<CFemNode*> nodes;
    fem.AddLineSFemNode(line, nodes);
    for (size_t k = 0; k + 1 < nodes.size(); ++k) {
      const int a = nodes[k]->m_nNumber, b = nodes[k + 1]->m_nNumber;
      EXPECT_TRUE(edges.count({std::min(a, b), std::max(a, b)})) << "line " << line->m_nID;
    }
  }
  ASSERT_TRUE(fem.Calculate());
  double c[100] = {1.0};
  fem.Out_Disp(c);
  double ry = 0, rx = 0;
  for (const CFemNode* n : fem.m_aNode)
    if (std::fabs(n->m_dY) < 1e-9) {
      double r[6];
      fem.GetNodeZhiFanLi(n->m_nNumber, r);
      rx += r[0], ry += r[1];
    }
  EXPECT_NEAR(ry, 20 * 37, 1e-6 * 740);
  EXPECT_NEAR(rx, 0, 1e-6);
}

TEST(Easy2DMeshAreas, BadAreaLimitEndsTheMeshing) {
  PlaneWithHole p(0.0);
  CFemEasyV2D fem;
  fem.m_pEasyData = &p.d;
  ClearMessageLog();
  EXPECT_LE(fem.FillFemData(), 0);
  EXPECT_TRUE(Logged("m_fAreaConstraint应该在(0.0001f~10000.0f)范围内!"));
  EXPECT_TRUE(Logged("剖分出错, 错误号 -9"));
}

TEST(Easy2DMeshAreas, MemberWithNothingToMeshEndsTheMeshing) {
  // A member whose domain list is empty is no success with no triangles: the
  // generator refuses its empty input and the meshing ends.
  PlaneWithHole p(0.5);
  ASSERT_GT(p.d.ShuJian(1), 0);
  ASSERT_GT(p.d.SetPtrByID(), 0);
  p.m->m_pDomain = nullptr, p.m->m_cHole.clear();
  CFemEasyV2D fem;
  fem.m_pEasyData = &p.d;
  ClearMessageLog();
  EXPECT_EQ(fem.PouFenMianGouJian(), -10);
  EXPECT_TRUE(Logged("m_nNumberOfPoints应该在(3~100000)范围内!"));
}

TEST(Easy2DMeshAreas, NodesMergeWithinAMillimetreAndRunsRepeat) {
  struct Case {
    double dx;
    size_t nodes;
  } cases[] = {{0.0005, 2}, {0.0015, 3}};
  for (const Case& c : cases) {
    CFemDataEasy2D d;
    E2Node(d, 1, 0, 0), E2Node(d, 2, 4, 0), E2Node(d, 3, 4 + c.dx, 0.0002);
    E2Line(d, 1, 1, 2);
    E2Beam(d, 1, 1);
    CFemEasyV2D fem;
    fem.m_pEasyData = &d;
    ASSERT_EQ(fem.FillFemData(), 1);
    EXPECT_EQ(fem.m_aNode.size(), c.nodes) << c.dx;
  }
  // The element numbering is drawn at random; nodes and triangles are not.
  auto mesh = [](std::vector<std::array<int, 3>>& tris, std::vector<std::pair<double, double>>& nodes) {
    PlaneWithHole p(0.5);
    CFemEasyV2D fem;
    fem.m_pEasyData = &p.d;
    ASSERT_EQ(fem.FillFemData(), 1);
    for (const CFemNode* n : fem.m_aNode) nodes.push_back({n->m_dX, n->m_dY});
    for (const CFemElement* e : fem.m_aElement) tris.push_back({e->m_aNodeNumber[0], e->m_aNodeNumber[1], e->m_aNodeNumber[2]});
    std::sort(tris.begin(), tris.end());
    for (size_t k = 0; k + 1 < nodes.size(); ++k) {
      const bool ordered = nodes[k].first < nodes[k + 1].first - 0.0001 ||
                           (std::fabs(nodes[k].first - nodes[k + 1].first) < 0.0001 && nodes[k].second < nodes[k + 1].second);
      EXPECT_TRUE(ordered) << k;
    }
  };
  std::vector<std::array<int, 3>> t1, t2;
  std::vector<std::pair<double, double>> n1, n2;
  mesh(t1, n1);
  mesh(t2, n2);
  EXPECT_EQ(n1, n2);
  EXPECT_EQ(t1, t2);
}

// ---- element search ---------------------------------------------------------------------
struct SearchH : CFemEasyH2D {
  using CFemEasyH2D::FindFemElementByPoint;
};

TEST(Easy2DSearch, PointsEdgesAndDomainsFindTheirElements) {
  // A plane rectangle 2 x 1 with a frame beam of 1 m along its base.
  CFemDataEasy2D d;
  E2Rect(d, 0, 0, 0, 2, 1, 1, 1);
  E2Node(d, 9, 3, 0), E2Line(d, 9, 2, 9, 0);
  E2Beam(d, 9, 9);
  auto* m = new CJsMianGouJian;
  m->m_nID = 1, m->m_nDomainID = 1, m->m_fE = 2e7, m->m_fMju = 0.3, m->m_fThick = 1;
  d.m_cMianGJ.push_back(m);
  CFemEasyV2D fem;
  fem.m_pEasyData = &d;
  ASSERT_EQ(fem.FillFemData(), 1);
  const std::vector<CFemElement*>& tris = m->m_cFemEle;
  const std::vector<CFemElement*>& beams = d.m_cLineGJ[0]->m_cFemEle;
  ASSERT_EQ(beams.size(), 1u);
  CFemElement* e = nullptr;
  // On the beam's axis 4e-6 beyond its end the two distances exceed the length by 8e-6: found; 2e-5 beyond, not.
  EXPECT_EQ(fem.FindFemElementByPoint(&beams, 3 + 4e-6, 0, e), 1);
  EXPECT_EQ(e, beams[0]);
  EXPECT_EQ(fem.FindFemElementByPoint(&beams, 3 + 2e-5, 0, e), 0);
  EXPECT_EQ(e, nullptr);
  // Two triangles with a shared edge: a point on it is found in whichever comes first.
  const CFemElement *t1 = nullptr, *t2 = nullptr;
  int s0 = 0, s1 = 0;
  for (size_t i = 0; i < tris.size() && !t2; ++i)
    for (size_t j = i + 1; j < tris.size() && !t2; ++j) {
      std::vector<int> shared;
      for (int a : tris[i]->m_aNodeNumber)
        if (std::count(tris[j]->m_aNodeNumber.begin(), tris[j]->m_aNodeNumber.end(), a)) shared.push_back(a);
      if (shared.size() == 2) t1 = tris[i], t2 = tris[j], s0 = shared[0], s1 = shared[1];
    }
  ASSERT_NE(t2, nullptr);
  const CFemNode *a = fem.m_aNode[s0 - 1], *b = fem.m_aNode[s1 - 1];
  const double mx = (a->m_dX + b->m_dX) / 2, my = (a->m_dY + b->m_dY) / 2;
  std::vector<CFemElement*> pair = {const_cast<CFemElement*>(t1), const_cast<CFemElement*>(t2)};
  EXPECT_EQ(fem.FindFemElementByPoint(&pair, mx, my, e), 1);
  EXPECT_EQ(e, t1);
  std::swap(pair[0], pair[1]);
  EXPECT_EQ(fem.FindFemElementByPoint(&pair, mx, my, e), 1);
  EXPECT_EQ(e, t2);
  // An edge from one triangle's centroid to the other's lies in neither.
  auto centroid = [](const CFemElement* t, double& x, double& y) {
    x = (t->m_aNode[0]->m_dX + t->m_aNode[1]->m_dX + t->m_aNode[2]->m_dX) / 3;
    y = (t->m_aNode[0]->m_dY + t->m_aNode[1]->m_dY + t->m_aNode[2]->m_dY) / 3;
  };
  double x1, y1, x2, y2;
  centroid(t1, x1, y1), centroid(t2, x2, y2);
  EXPECT_EQ(fem.FindFemElementByEdge(nullptr, x1, y1, x2, y2, e), 0);
  EXPECT_EQ(fem.FindFemElementByEdge(nullptr, x1, y1, mx, my, e), 1);
  EXPECT_EQ(e, t1);
  // A piece of the beam finds the beam.
  EXPECT_EQ(fem.FindFemElementByEdge(nullptr, 2.2, 0, 2.7, 0, e), 1);
  EXPECT_EQ(e, beams[0]);
  // The domain holds every triangle and the beam only where both its ends lie in it.
  std::vector<CFemElement*> in;
  EXPECT_EQ(fem.FindFemElementByDomain(nullptr, d.m_cDomain[0], in), 1);
  EXPECT_EQ(in.size(), tris.size());
  // Empty lists find nothing.
  const std::vector<CFemElement*> none;
  EXPECT_EQ(fem.FindFemElementByPoint(&none, 1, 0.5, e), 0);
  EXPECT_EQ(e, nullptr);
  EXPECT_EQ(fem.FindFemElementByEdge(&none, 1, 0.5, 1, 0.6, e), 0);
  in.clear();
  EXPECT_EQ(fem.FindFemElementByDomain(&none, d.m_cDomain[0], in), 1);
  EXPECT_TRUE(in.empty());
}

TEST(Easy2DSearch, GrillageBeamsOnAnArcTakeThePointBetweenTheirNodes) {
  // A quarter arc of radius 1 about the origin, divided into two beams.
  CFemDataEasy2D d;
  E2Node(d, 1, 1, 0), E2Node(d, 2, 0, 1);
  CJsLine* arc = E2Line(d, 1, 1, 2, 0);
  arc->m_bArc = 1;
  E2Beam(d, 1, 1);
  SearchH fem;
  fem.m_pEasyData = &d;
  ASSERT_EQ(fem.FillFemData(), 1);
  const std::vector<CFemElement*>& beams = d.m_cLineGJ[0]->m_cFemEle;
  ASSERT_EQ(beams.size(), 2u);
  const double a = M_PI / 8;  // the arc's middle between the first beam's nodes
  CFemElement* e = nullptr;
  EXPECT_EQ(fem.FindFemElementByPoint(&beams, std::cos(a), std::sin(a), e, 1), 1);
  ASSERT_NE(e, nullptr);
  EXPECT_NEAR(std::min(e->m_aNode[0]->m_dY, e->m_aNode[1]->m_dY), 0, 1e-9);
  EXPECT_EQ(fem.FindFemElementByPoint(&beams, std::cos(a), std::sin(a), e, 0), 0);
}

// A model derived from a converter keys its node set by its own order: here
// positions within 0.1 m are one node, so two members whose ends lie 0.05 m
// apart share it, through the meshing of lines and areas alike.
int CoarseCompare(const CFemNode* a, const CFemNode* b) {
  if (std::fabs(a->m_dX - b->m_dX) < 0.1 && std::fabs(a->m_dY - b->m_dY) < 0.1) return 0;
  if (std::fabs(a->m_dX - b->m_dX) >= 0.1) return a->m_dX > b->m_dX ? 1 : -1;
  return a->m_dY > b->m_dY ? 1 : -1;
}

TEST(Easy2DMeshLines, DerivedModelsKeyTheirNodesByTheirOwnOrder) {
  struct Case {
    bool coarse;
    size_t nodes;
  } cases[] = {{false, 4}, {true, 3}};
  for (const Case& c : cases) {
    CFemDataEasy2D d;
    E2Node(d, 1, 0, 0), E2Node(d, 2, 5, 0), E2Node(d, 3, 5.05, 0), E2Node(d, 4, 10, 0);
    E2Line(d, 1, 1, 2), E2Line(d, 2, 3, 4);
    E2Beam(d, 1, 1), E2Beam(d, 2, 2);
    CFemEasyV2D fem;
    if (c.coarse) {
      delete fem.m_pNodeTree;
      fem.m_pNodeTree = new CFemEasyV2D::NodeSet(CFemNodeXYLess{CoarseCompare});
    }
    fem.m_pEasyData = &d;
    ASSERT_EQ(fem.FillFemData(), 1);
    EXPECT_EQ(fem.m_aNode.size(), c.nodes) << c.coarse;
    const CFemElement* a = d.m_cLineGJ[0]->m_cFemEle.at(0);
    const CFemElement* b = d.m_cLineGJ[1]->m_cFemEle.at(0);
    EXPECT_EQ(a->m_aNode[1] == b->m_aNode[0], c.coarse);
  }
}

}  // namespace
