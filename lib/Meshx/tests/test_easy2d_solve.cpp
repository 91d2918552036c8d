// Easy 2D models converted, loaded and solved: frames, load transfer from
// slab panels, and the distribution of line loads.
#include <gtest/gtest.h>

#include <cmath>

#include "drawkit3d/messages.h"
#include "easy2d_test_util.h"
#include "meshx/easy2d_convert.h"
#include "meshx/ele_beam2d.h"
#include "meshx/plane_elements.h"

namespace {

bool Logged(const char* text) {
  for (const JsMessage& m : MessageLog())
    if (std::string(m.text).find(text) != std::string::npos) return true;
  return false;
}

// The load carried by the elements and nodes of the model (the first
// component, or the transverse intensity of beams), integrated.
double TotalLoad(CFemBase& fem) {
  double total = 0;
  for (CFemElement* e : fem.m_aElement)
    for (CFemEleLoad* l : e->m_aLoad) {
      if (auto* h = dynamic_cast<CBeamH2D_FenBuLoad*>(l)) total += (h->m_fQ1 + h->m_fQ2) / 2 * h->m_fLen;
      if (auto* v = dynamic_cast<CBeamV2D_FenBuLoad*>(l)) total += (v->m_fQ1 + v->m_fQ2) / 2 * v->m_fLen;
    }
  for (CFemNode* n : fem.m_aNode)
    for (CFemNodeLoad* l : n->m_aLoad) total += l->m_dLoad[0];
  return total;
}

TEST(Easy2DFrame, SimplySupportedBeamOfFourElements) {
  const double L = 8, q = -12, E = 2e8, I = 3e-4;
  CFemDataEasy2D d;
  E2Node(d, 1, 0, 0), E2Node(d, 2, L, 0);
  E2Line(d, 1, 1, 2, L / 4);
  E2LineLoad(E2Beam(d, 1, 1, E, 0.02, I), 1, 2, q);
  d.m_cNode[0]->m_eYS[0] = d.m_cNode[0]->m_eYS[1] = 2;
  d.m_cNode[1]->m_eYS[1] = 2;
  CFemEasyV2D fem;
  fem.m_pEasyData = &d;
  ASSERT_EQ(fem.FillFemData(), 1);
  ASSERT_EQ(d.m_cLineGJ[0]->m_cFemEle.size(), 4u);
  ASSERT_TRUE(fem.Calculate());
  double c[100] = {1.0};
  fem.Out_Disp(c);
  const CFemNode* mid = fem.FindNode(L / 2, 0);
  ASSERT_NE(mid, nullptr);
  EXPECT_NEAR(mid->m_dDisp[1], 5 * q * std::pow(L, 4) / (384 * E * I), 1e-9);
  double r[6];
  fem.GetNodeZhiFanLi(fem.FindNode(0, 0)->m_nNumber, r);
  EXPECT_NEAR(r[1], -q * L / 2, 1e-7);
}

TEST(Easy2DFrame, PortalFrameReactionsBalanceTheLoads) {
  CFemDataEasy2D d;
  E2Node(d, 1, 0, 0), E2Node(d, 2, 0, 4), E2Node(d, 3, 6, 4), E2Node(d, 4, 6, 0);
  E2Line(d, 1, 1, 2, 1), E2Line(d, 2, 2, 3, 1), E2Line(d, 3, 4, 3, 1);
  E2Beam(d, 1, 1), E2Beam(d, 3, 3);
  E2LineLoad(E2Beam(d, 2, 2), 1, 2, -20);
  for (int k : {0, 3})
    for (int dof = 0; dof < 3; ++dof) d.m_cNode[k]->m_eYS[dof] = 2;
  auto* p = new CJsNodeLoad;
  p->m_nGongKuangHao = 1, p->m_fP[0] = 10;
  d.m_cNode[1]->m_cLoad.push_back(p);
  CFemEasyV2D fem;
  fem.m_pEasyData = &d;
  ASSERT_EQ(fem.FillFemData(), 1);
  ASSERT_TRUE(fem.Calculate());
  double c[100] = {1.0};
  fem.Out_Disp(c);
  double rx = 0, ry = 0, m0 = 0;
  for (double x : {0.0, 6.0}) {
    double r[6];
    fem.GetNodeZhiFanLi(fem.FindNode(x, 0)->m_nNumber, r);
    rx += r[0], ry += r[1];
    // Moments about the left base, counter-clockwise; the frame's rotation
    // freedom counts clockwise.
    m0 += -r[2] + x * r[1];
  }
  EXPECT_NEAR(rx, -10, 1e-7);
  EXPECT_NEAR(ry, 120, 1e-7);
  // Applied: 10 at height 4 (clockwise, -40), 120 down at x = 3 (-360).
  EXPECT_NEAR(m0 - 40 - 360, 0, 1e-6);
}

// Types 7 and 9 are y-directed: whichever way a frame member runs, its load
// points the same way.
TEST(Easy2DFrame, YDirectedLoadKeepsItsSenseInEveryQuadrant) {
  for (int k = 0; k < 8; ++k) {
    const double th = k * M_PI / 4 + 0.3;
    CFemDataEasy2D d;
    E2Node(d, 1, 0, 0), E2Node(d, 2, 5 * std::cos(th), 5 * std::sin(th));
    E2Line(d, 1, 1, 2, 10);
    E2LineLoad(E2Beam(d, 1, 1), 1, 9, 10);
    d.m_cNode[0]->m_eYS[0] = d.m_cNode[0]->m_eYS[1] = 2;
    CFemEasyV2D fem;
    fem.m_pEasyData = &d;
    ASSERT_EQ(fem.FillFemData(), 1);
    CFemElement* e = d.m_cLineGJ[0]->m_cFemEle.at(0);
    ASSERT_EQ(e->m_aLoad.size(), 1u) << k;
    auto* l = static_cast<CBeamV2D_FenBuLoad*>(e->m_aLoad[0]);
    const double te = std::atan2(e->m_aNode[1]->m_dY - e->m_aNode[0]->m_dY, e->m_aNode[1]->m_dX - e->m_aNode[0]->m_dX);
    EXPECT_NEAR(l->m_fN1 * std::cos(te) - l->m_fQ1 * std::sin(te), 0, 1e-9) << k;
    EXPECT_NEAR(l->m_fN1 * std::sin(te) + l->m_fQ1 * std::cos(te), 10, 1e-9) << k;
  }
}

// A uniform load on a single frame beam drawn from right to left: the pieces
// of zero length at its ends are not made.
TEST(Easy2DFrame, NoZeroLengthPieces) {
  CFemDataEasy2D d;
  E2Node(d, 1, 5, 0), E2Node(d, 2, 0, 0);
  E2Line(d, 1, 1, 2, 10);
  E2LineLoad(E2Beam(d, 1, 1), 1, 2, 10);
  d.m_cNode[0]->m_eYS[0] = d.m_cNode[0]->m_eYS[1] = 2;
  CFemEasyV2D fem;
  fem.m_pEasyData = &d;
  ASSERT_EQ(fem.FillFemData(), 1);
  CFemElement* e = d.m_cLineGJ[0]->m_cFemEle.at(0);
  ASSERT_EQ(e->m_aLoad.size(), 1u);
  EXPECT_NEAR(static_cast<CBeamV2D_FenBuLoad*>(e->m_aLoad[0])->m_fLen, 5, 1e-12);
}

// ---- line loads on grillage beams --------------------------------------------------------
TEST(Easy2DLineLoads, SplitsOverTheBeamsOfAMember) {
  CFemDataEasy2D d;
  E2Node(d, 1, 0, 0), E2Node(d, 2, 10, 0);
  E2Line(d, 1, 1, 2, 2.5);
  CJsLineGouJian* m = E2Beam(d, 1, 1);
  E2LineLoad(m, 1, 2, 10);
  E2LineLoad(m, 2, 5, 4, 7, 2, 3);
  d.m_cNode[0]->m_eYS[0] = d.m_cNode[1]->m_eYS[0] = 2;
  CFemEasyH2D fem;
  fem.m_pEasyData = &d;
  ASSERT_EQ(fem.FillFemData(), 1);
  ASSERT_EQ(m->m_cFemEle.size(), 4u);
  struct Piece {
    double q1, q2, pos, len;
  };
  std::vector<std::vector<Piece>> got(4);
  for (size_t k = 0; k < 4; ++k)
    for (CFemEleLoad* l : m->m_cFemEle[k]->m_aLoad) {
      auto* q = static_cast<CBeamH2D_FenBuLoad*>(l);
      got[k].push_back({q->m_fQ1, q->m_fQ2, q->m_fPos, q->m_fLen});
    }
  for (size_t k = 0; k < 4; ++k) {
    ASSERT_GE(got[k].size(), 1u);
    EXPECT_DOUBLE_EQ(got[k][0].q1, 10);
    EXPECT_NEAR(got[k][0].len, 2.5, 1e-12);
  }
  ASSERT_EQ(got[0].size(), 2u);
  ASSERT_EQ(got[1].size(), 2u);
  EXPECT_EQ(got[2].size(), 1u);
  EXPECT_EQ(got[3].size(), 1u);
  EXPECT_NEAR(got[0][1].pos, 2, 1e-12);
  EXPECT_NEAR(got[0][1].len, 0.5, 1e-12);
  EXPECT_NEAR(got[0][1].q1, 4, 1e-12);
  EXPECT_NEAR(got[0][1].q2, 4.5, 1e-12);
  EXPECT_NEAR(got[1][1].pos, 0, 1e-12);
  EXPECT_NEAR(got[1][1].len, 2.5, 1e-12);
  EXPECT_NEAR(got[1][1].q2, 7, 1e-12);
}

// ---- load transfer from a virtual slab panel onto its edge beams --------------------------
struct Panel {
  CFemDataEasy2D d;
  CFemEasyH2D fem;
  CJsMianLoad* load = nullptr;
  explicit Panel(int rule) {
    E2Node(d, 1, 0, 0), E2Node(d, 2, 4, 0), E2Node(d, 3, 4, 6), E2Node(d, 4, 0, 6);
    for (int k = 0; k < 4; ++k) E2Line(d, k + 1, k + 1, (k + 1) % 4 + 1, 1);
    // Listed so that the first corner is (0, 0).
    E2Domain(d, 1, {4, 1, 2, 3});
    for (int k = 1; k <= 4; ++k) E2Beam(d, k, k);
    for (CJsNode* n : d.m_cNode) n->m_eYS[0] = 2;
    auto* m = new CJsMianGouJian;
    m->m_nID = 9, m->m_nDomainID = 1, m->m_bVirtual = 1;
    load = new CJsMianLoad;
    load->m_nID = 5, load->m_nGongKuangHao = 1, load->m_fQ = 10, load->m_nDaoHeType = rule;
    m->m_cLoad.push_back(load);
    d.m_cMianGJ.push_back(m);
    fem.m_pEasyData = &d;
  }
  // Largest transverse intensity on the beams of one line.
  double Peak(int line) {
    double p = 0;
    for (CFemElement* e : d.m_cLineGJ[line - 1]->m_cFemEle)
      for (CFemEleLoad* l : e->m_aLoad) {
        auto* q = static_cast<CBeamH2D_FenBuLoad*>(l);
        p = std::max({p, q->m_fQ1, q->m_fQ2});
      }
    return p;
  }
  double LineTotal(int line) {
    double t = 0;
    for (CFemElement* e : d.m_cLineGJ[line - 1]->m_cFemEle)
      for (CFemEleLoad* l : e->m_aLoad) {
        auto* q = static_cast<CBeamH2D_FenBuLoad*>(l);
        t += (q->m_fQ1 + q->m_fQ2) / 2 * q->m_fLen;
      }
    return t;
  }
};

// The load steps run inside the conversion; a caller that put loads on again
// by hand would double them. Models derived from a converter still reach them;
// the frame model alone opens its rotation check.
template <class T>
concept CallsLoadSteps = requires(T& t, CJsLineGouJian* m, CJsMianGouJian* a) {
  t.FenPeiHeZai();
  t.AddLineLoad(m);
  t.AddMianLoad(a);
  t.HeZaiLieJie();
};
template <class T>
concept CallsRotationCheck = requires(T& t) { t.FreedomCheck(); };
struct DerivedGrillage : CFemEasyH2D {
  using CFemEasyH2D::AddLineLoad;
  using CFemEasyH2D::AddMianLoad;
  using CFemEasyH2D::FenPeiHeZai;
  using CFemEasyH2D::HeZaiLieJie;
};

TEST(Easy2DLoads, LoadStepsBelongToTheConversion) {
  static_assert(!CallsLoadSteps<CFemEasyH2D>);
  static_assert(!CallsLoadSteps<CFemEasyV2D>);
  static_assert(CallsLoadSteps<DerivedGrillage>);
  static_assert(!CallsRotationCheck<CFemEasyH2D>);
  static_assert(CallsRotationCheck<CFemEasyV2D>);
  // A frame model of plane triangles only: the rotation check fixes every rotation.
  CFemDataEasy2D d;
  E2Rect(d, 0, 0, 0, 2, 1, 1, 1);
  auto* m = new CJsMianGouJian;
  m->m_nID = 1, m->m_nDomainID = 1, m->m_fE = 2e7, m->m_fMju = 0.3, m->m_fThick = 1;
  d.m_cMianGJ.push_back(m);
  CFemEasyV2D fem;
  fem.m_pEasyData = &d;
  ASSERT_EQ(fem.FillFemData(), 1);
  ASSERT_FALSE(fem.m_aNode.empty());
  EXPECT_EQ(fem.FindNodeFreedom(fem.m_aNode[0]), 2);
}

TEST(Easy2DTransfer, EveryRuleHandsTheWholePanelLoadToTheMembers) {
  struct Case {
    int rule;
    double peaks[4];  // lines 1 (y = 0), 2 (x = 4), 3 (y = 6), 4 (x = 0); < 0: not checked
  } cases[] = {
      {0, {30, 0, 30, 0}}, {1, {0, 20, 0, 20}}, {2, {20, 20, 20, 20}}, {3, {12, 12, 12, 12}},
      {4, {-1, -1, -1, -1}}, {5, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Panel p(c.rule);
    ASSERT_EQ(p.fem.FillFemData(), 1) << c.rule;
    EXPECT_NEAR(TotalLoad(p.fem), 240, 1e-9) << "rule " << c.rule;
    for (int line = 1; line <= 4; ++line) {
      if (c.peaks[line - 1] >= 0) {
        EXPECT_NEAR(p.Peak(line), c.peaks[line - 1], 1e-9) << c.rule << " line " << line;
      }
    }
    ASSERT_TRUE(p.fem.Calculate()) << c.rule;
    double f[100] = {1.0};
    p.fem.Out_Disp(f);
    double reaction = 0;
    for (CFemNode* n : p.fem.m_aNode) {
      double r[6];
      p.fem.GetNodeZhiFanLi(n->m_nNumber, r);
      reaction += r[0];
    }
    EXPECT_NEAR(reaction, -240, 1e-6) << c.rule;
  }
}

TEST(Easy2DTransfer, SharesOfTheRules) {
  {  // two-way: each short edge a triangle of 20 over 4 (40), each long edge a trapezoid (80)
    Panel p(2);
    ASSERT_EQ(p.fem.FillFemData(), 1);
    EXPECT_NEAR(p.LineTotal(1), 40, 1e-9);
    EXPECT_NEAR(p.LineTotal(2), 80, 1e-9);
  }
  {  // by the centroid: each edge takes the triangle between it and the centroid
    Panel p(4);
    ASSERT_EQ(p.fem.FillFemData(), 1);
    EXPECT_NEAR(p.LineTotal(1), 60, 1e-6);
    EXPECT_NEAR(p.LineTotal(2), 60, 1e-6);
    EXPECT_NEAR(p.Peak(1), 30, 1e-6);  // 2q·Ai/Li = 2·10·6/4
  }
  {  // by the centroid on a half disc of radius 2: the diameter takes the triangle
     // under the centroid, the arc the rest of the disc, 2*pi less that triangle
    CFemDataEasy2D d;
    E2Node(d, 1, 2, 0), E2Node(d, 2, -2, 0);
    CJsLine* arc = E2Line(d, 1, 1, 2, 1);
    arc->m_bArc = 1;
    E2Line(d, 2, 2, 1, 1);
    E2Domain(d, 1, {1, 2});
    E2Beam(d, 1, 1), E2Beam(d, 2, 2);
    for (CJsNode* n : d.m_cNode) n->m_eYS[0] = 2;
    auto* m = new CJsMianGouJian;
    m->m_nID = 9, m->m_nDomainID = 1, m->m_bVirtual = 1;
    auto* l = new CJsMianLoad;
    l->m_nID = 5, l->m_nGongKuangHao = 1, l->m_fQ = 10, l->m_nDaoHeType = 4;
    m->m_cLoad.push_back(l);
    d.m_cMianGJ.push_back(m);
    CFemEasyH2D fem;
    fem.m_pEasyData = &d;
    ASSERT_EQ(fem.FillFemData(), 1);
    auto peak = [&](int member) {
      double p = 0;
      for (CFemElement* e : d.m_cLineGJ[member - 1]->m_cFemEle)
        for (CFemEleLoad* q : e->m_aLoad) {
          auto* f = static_cast<CBeamH2D_FenBuLoad*>(q);
          p = std::max({p, f->m_fQ1, f->m_fQ2});
        }
      return p;
    };
    const double yc = 8 / (3 * M_PI), under = 0.5 * 4 * yc, rest = 2 * M_PI - under;
    EXPECT_NEAR(peak(2), 2 * 10 * under / 4, 1e-4);  // the diameter: 2q·Ai/Li
    // The arc: 2q·Ai/Li too, F at the crown; q·Ai/|CF| handed on 2.7 times its share.
    EXPECT_NEAR(peak(1), 2 * 10 * rest / (2 * M_PI), 1e-3);
    double total = 0;
    for (CFemElement* e : fem.m_aElement)
      for (CFemEleLoad* q : e->m_aLoad) {
        auto* f = static_cast<CBeamH2D_FenBuLoad*>(q);
        total += (f->m_fQ1 + f->m_fQ2) / 2 * f->m_fLen;
      }
    EXPECT_NEAR(total, 10 * 2 * M_PI, 0.02 * 10 * 2 * M_PI);  // the half disc's load, to the chords' 2 %
  }
  {  // corner loads
    Panel p(5);
    ASSERT_EQ(p.fem.FillFemData(), 1);
    for (CJsNode* j : p.d.m_cNode) {
      CFemNode* n = p.fem.FindNode(j->m_fx, j->m_fy);
      ASSERT_EQ(n->m_aLoad.size(), 1u);
      EXPECT_DOUBLE_EQ(n->m_aLoad[0]->m_dLoad[0], 60);
    }
  }
}

TEST(Easy2DTransfer, FailuresOfTheConversion) {
  {  // a one-way rule on a panel that is no rectangle
    Panel p(0);
    p.d.m_cNode[2]->m_fx = 5;
    ClearMessageLog();
    EXPECT_EQ(p.fem.FillFemData(), 0);
    EXPECT_TRUE(Logged("错误：多边形[id=1]不构成矩形，不能进行X向分配到边梁上的导算"));
    EXPECT_TRUE(Logged("分配荷载时出错, 错误号 0"));
  }
  {  // a direct load on a virtual member
    Panel p(-1);
    ClearMessageLog();
    EXPECT_EQ(p.fem.FillFemData(), 0);
    EXPECT_TRUE(Logged("  数检时出错"));
  }
  {  // the vertical model transfers nothing
    CFemDataEasy2D d;
    E2Rect(d, 0, 0, 0, 4, 6, 1, 1);
    for (int k = 1; k <= 4; ++k) E2Beam(d, k, k);
    for (CJsNode* n : d.m_cNode) n->m_eYS[0] = n->m_eYS[1] = 2;
    auto* m = new CJsMianGouJian;
    m->m_nDomainID = 1, m->m_bVirtual = 1;
    auto* l = new CJsMianLoad;
    l->m_nDaoHeType = 3, l->m_fQ = 10;
    m->m_cLoad.push_back(l);
    d.m_cMianGJ.push_back(m);
    CFemEasyV2D fem;
    fem.m_pEasyData = &d;
    ClearMessageLog();
    EXPECT_EQ(fem.FillFemData(), 1);
    EXPECT_TRUE(Logged("错误：V2D不计算导算荷载"));
    EXPECT_NEAR(TotalLoad(fem), 0, 1e-12);
  }
}

// A model derived from the vertical converter puts the self weight of its plane
// triangles on from each element's value that follows Poisson's ratio: a
// point load of -A*value*t, pointing up (so a positive weight acts downwards),
// at the triangle's centroid; a triangle whose value is 0 gets none.
struct WeighedV2D : CFemEasyV2D {
  using CFemEasyV2D::DanYuanZiZhong;
};

TEST(Easy2DSelfWeight, PlaneTrianglesFromTheirOwnValues) {
  CFemDataEasy2D d;
  E2Rect(d, 0, 0, 0, 4, 6, 1, 1);
  auto* m = new CJsMianGouJian;
  m->m_nID = 7, m->m_nDomainID = 1, m->m_fE = 3e7, m->m_fMju = 0.2, m->m_fThick = 0.5;
  d.m_cMianGJ.push_back(m);
  for (CJsNode* n : d.m_cNode) n->m_eYS[0] = n->m_eYS[1] = 2;
  WeighedV2D fem;
  fem.m_pEasyData = &d;
  ASSERT_EQ(fem.FillFemData(), 1);
  ASSERT_GT(m->m_cFemEle.size(), 2u);
  // The conversion's own triangles carry 0 there: nothing is put on.
  EXPECT_EQ(fem.DanYuanZiZhong(), 1);
  for (CFemElement* e : m->m_cFemEle) EXPECT_TRUE(e->m_aLoad.empty());
  for (CFemElement* e : m->m_cFemEle) static_cast<CElePlanTri3*>(e)->m_dK = 20;
  static_cast<CElePlanTri3*>(m->m_cFemEle[0])->m_dK = 0;
  EXPECT_EQ(fem.DanYuanZiZhong(), 1);
  double total = 0, first = 0;
  for (size_t i = 0; i < m->m_cFemEle.size(); ++i) {
    auto* t = static_cast<CElePlanTri3*>(m->m_cFemEle[i]);
    const double A = std::fabs(((t->m_aNode[1]->m_dX - t->m_aNode[0]->m_dX) * (t->m_aNode[2]->m_dY - t->m_aNode[0]->m_dY) -
                                (t->m_aNode[2]->m_dX - t->m_aNode[0]->m_dX) * (t->m_aNode[1]->m_dY - t->m_aNode[0]->m_dY)) /
                               2);
    if (i == 0) {
      first = A;
      EXPECT_TRUE(t->m_aLoad.empty());
      continue;
    }
    ASSERT_EQ(t->m_aLoad.size(), 1u);
    auto* q = dynamic_cast<CPlanTri3_DianLoad*>(t->m_aLoad[0]);
    ASSERT_NE(q, nullptr);
    EXPECT_NEAR(q->P, -A * 20 * 0.5, 1e-5);
    EXPECT_NEAR(q->alpha, M_PI / 2, 1e-12);
    EXPECT_NEAR(q->x, (t->m_aNode[0]->m_dX + t->m_aNode[1]->m_dX + t->m_aNode[2]->m_dX) / 3, 1e-5);
    EXPECT_NEAR(q->y, (t->m_aNode[0]->m_dY + t->m_aNode[1]->m_dY + t->m_aNode[2]->m_dY) / 3, 1e-5);
    EXPECT_EQ(q->m_nLoadCase, 1);
    EXPECT_EQ(q->m_nID, 7);
    total += q->P;
  }
  // The whole plate, 4 x 6 x 0.5 at 20, less the triangle left without weight.
  EXPECT_NEAR(total, -(24 - first) * 20 * 0.5, 1e-3);
}

}  // namespace
