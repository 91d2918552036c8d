// Supports of the easy 2D models, and loads on virtual members over plane regions.
#include <gtest/gtest.h>

#include <cmath>

#include "easy2d_test_util.h"
#include "meshx/easy2d_convert.h"
#include "meshx/plane_elements.h"
#include "meshx/plate_elements.h"

namespace {

// The conversion alone puts supports on (and meshes the frame model); a single
// support is applied here through a derived model to test its rules.
template <class Fem>
concept PublicSupport = requires(Fem f) { f.AddDianYueShu(1, 2, 0, 0.0, 0.0, 0u); };
template <class Fem>
concept PublicSupports = requires(Fem f) { f.GroutYueShu(); };
template <class Fem>
concept PublicMeshing = requires(Fem f) { f.PouFen(0); };
static_assert(!PublicSupport<CFemEasyH2D> && !PublicSupport<CFemEasyV2D>);
static_assert(!PublicSupports<CFemEasyH2D> && !PublicSupports<CFemEasyV2D>);
static_assert(PublicMeshing<CFemEasyH2D> && !PublicMeshing<CFemEasyV2D>);

template <class Fem>
struct Supported : Fem {
  using Fem::AddDianYueShu;
};
using SupportedH2D = Supported<CFemEasyH2D>;
using SupportedV2D = Supported<CFemEasyV2D>;

// A single beam from (0,0) to (4,0), converted; supports are then applied to node 1.
template <class Fem>
struct OneBeam {
  CFemDataEasy2D d;
  Fem fem;
  OneBeam() {
    E2Node(d, 1, 0, 0), E2Node(d, 2, 4, 0);
    E2Line(d, 1, 1, 2, 4);
    E2Beam(d, 1, 1);
    fem.m_pEasyData = &d;
    EXPECT_EQ(fem.FillFemData(), 1);
  }
  CFemNode* N() { return fem.FindNode(0, 0); }
};

TEST(Easy2DSupports, SpringThresholds) {
  {
    OneBeam<SupportedH2D> h;
    h.fem.AddDianYueShu(h.N()->m_nNumber, 1, 0, 0, 5e-11, 0);
    EXPECT_EQ(h.N()->m_nYueShu[0], 0);
    h.fem.AddDianYueShu(h.N()->m_nNumber, 1, 0, 0, 2e-10, 0);
    EXPECT_EQ(h.N()->m_nYueShu[0], 1);
  }
  {
    OneBeam<SupportedV2D> v;
    v.fem.AddDianYueShu(v.N()->m_nNumber, 1, 0, 0, 5e-16, 0);
    EXPECT_EQ(v.N()->m_nYueShu[0], 0);
    v.fem.AddDianYueShu(v.N()->m_nNumber, 1, 0, 0, 5e-11, 0);
    EXPECT_EQ(v.N()->m_nYueShu[0], 1);
    // The stronger kind replaces the spring; a spring after a fixed support is ignored.
    v.fem.AddDianYueShu(v.N()->m_nNumber, 2, 0, 0, 0, 0);
    v.fem.AddDianYueShu(v.N()->m_nNumber, 1, 0, 0, 1e3, 0);
    EXPECT_EQ(v.N()->m_nYueShu[0], 2);
    EXPECT_EQ(v.fem.AddDianYueShu(v.N()->m_nNumber, 0, 1, 0, 7, 0), 0);
    EXPECT_EQ(v.N()->m_nYueShu[1], 0);
  }
}

TEST(Easy2DSupports, AnglesMakeLocalAxes) {
  {  // fixed in x globally, then in x at 30°: both translations fixed
    OneBeam<SupportedV2D> v;
    v.fem.AddDianYueShu(v.N()->m_nNumber, 2, 0, 0, 0, 0);
    v.fem.AddDianYueShu(v.N()->m_nNumber, 2, 0, M_PI / 6, 0, 0);
    EXPECT_EQ(v.N()->m_nYueShu[1], 2);
    EXPECT_GT(v.N()->m_nCoordinate, 0);
  }
  {  // the same angle twice fixes only the one
    OneBeam<SupportedV2D> v;
    v.fem.AddDianYueShu(v.N()->m_nNumber, 2, 0, M_PI / 6, 0, 0);
    v.fem.AddDianYueShu(v.N()->m_nNumber, 2, 0, M_PI / 6, 0, 0);
    EXPECT_EQ(v.N()->m_nYueShu[1], 0);
  }
  {  // a given displacement with a tiny angle: global axes in the vertical model only
    OneBeam<SupportedV2D> v;
    v.fem.AddDianYueShu(v.N()->m_nNumber, 3, 0, 5e-6, 0.01, 0);
    EXPECT_EQ(v.N()->m_nCoordinate, 0);
    OneBeam<SupportedH2D> h;
    h.fem.AddDianYueShu(h.N()->m_nNumber, 3, 0, 5e-6, 0.01, 0);
    EXPECT_GT(h.N()->m_nCoordinate, 0);
    // A fixed support ignores the angle in the horizontal model.
    OneBeam<SupportedH2D> f;
    f.fem.AddDianYueShu(f.N()->m_nNumber, 2, 0, 0.5, 0, 0);
    EXPECT_EQ(f.N()->m_nCoordinate, 0);
  }
}

TEST(Easy2DSupports, LineSupportReachesEveryNodeOnIt) {
  CFemDataEasy2D d;
  E2Node(d, 1, 0, 0), E2Node(d, 2, 4, 0);
  CJsLine* l = E2Line(d, 1, 1, 2, 1);
  l->m_eYS[0] = 2;
  E2Beam(d, 1, 1);
  CFemEasyH2D fem;
  fem.m_pEasyData = &d;
  ASSERT_EQ(fem.FillFemData(), 1);
  ASSERT_EQ(fem.m_aNode.size(), 5u);
  for (CFemNode* n : fem.m_aNode) EXPECT_EQ(n->m_nYueShu[0], 2);
}

TEST(Easy2DSupports, SpringElementsInTheVerticalModel) {
  CFemDataEasy2D d;
  E2Node(d, 1, 0, 0), E2Node(d, 2, 4, 0);
  E2Line(d, 1, 1, 2, 4);
  E2Beam(d, 1, 1);
  d.m_cNode[0]->m_eYS[1] = 1, d.m_cNode[0]->m_fYSValue[1] = 5e3;
  CFemEasyV2D fem;
  fem.m_bSpringAsEle = 1;
  fem.m_pEasyData = &d;
  ASSERT_EQ(fem.FillFemData(), 1);
  int springs = 0;
  for (CFemElement* e : fem.m_aElement)
    if (e->m_nType == FEM_SPRING_2D) ++springs;
  EXPECT_EQ(springs, 1);
  EXPECT_EQ(fem.FindNode(0, 0)->m_nYueShu[1], 0);
}

// A line load on a virtual member that an area load hosts: it falls on the
// plane triangles along the member's own line, in that line's direction.
TEST(Easy2DVirtualLine, LoadOnPlaneEdgesFollowsItsOwnLine) {
  CFemDataEasy2D d;
  E2Rect(d, 0, 0, 0, 4, 2, 0.5, 1);
  CJsLineGouJian* top = E2Beam(d, 7, 3);  // line 3 runs from (4,2) to (0,2)
  top->m_bVirtual = 1;
  E2LineLoad(top, 1, 9, 10);
  auto* m = new CJsMianGouJian;
  m->m_nID = 1, m->m_nDomainID = 1, m->m_fE = 2e7, m->m_fMju = 0.3, m->m_fThick = 1;
  auto* l = new CJsMianLoad;
  l->m_nLoadType = 2, l->m_nHostID = 7;
  m->m_cLoad.push_back(l);
  d.m_cMianGJ.push_back(m);
  d.m_cLine[0]->m_eYS[0] = d.m_cLine[0]->m_eYS[1] = 2;
  CFemEasyV2D fem;
  fem.m_pEasyData = &d;
  ASSERT_EQ(fem.FillFemData(), 1);
  const double tm = d.m_cLine[2]->GetMidAngle(0.5);
  double total = 0;
  int pieces = 0;
  for (CFemElement* e : m->m_cFemEle)
    for (CFemEleLoad* load : e->m_aLoad) {
      auto* x = dynamic_cast<CPlanTri3_XianLoad*>(load);
      if (!x) continue;
      ++pieces;
      EXPECT_NEAR(x->alpha, tm, 1e-6);
      total += (x->q1 + x->q2) / 2 * std::hypot(x->xs[1] - x->xs[0], x->ys[1] - x->ys[0]);
    }
  EXPECT_EQ(pieces, 8);
  EXPECT_NEAR(total, 40, 1e-9);
  ASSERT_TRUE(fem.Calculate());
  double c[100] = {1.0};
  fem.Out_Disp(c);
  double ry = 0;
  for (CFemNode* n : fem.m_aNode)
    if (std::fabs(n->m_dY) < 1e-9) {
      double r[6];
      fem.GetNodeZhiFanLi(n->m_nNumber, r);
      ry += r[1];
    }
  // The load points along the top line's right normal: up, since it runs to -x.
  EXPECT_NEAR(ry, -40 * std::sin(tm), 1e-6);
}

// The same over an arc edge, in both models: the load follows the arc from
// node to node; its chord holds no element edge.
template <class Fem>
double ArcEdgeLoad() {
  CFemDataEasy2D d;
  E2Node(d, 1, -2, 0), E2Node(d, 2, 2, 0);
  E2Line(d, 1, 1, 2, 0.5);
  CJsLine* arc = E2Line(d, 2, 2, 1, 0.5);  // the upper half circle, counter-clockwise about the origin
  arc->m_bArc = 1;
  E2Domain(d, 1, {1, 2});
  CJsLineGouJian* rim = E2Beam(d, 7, 2);
  rim->m_bVirtual = 1;
  E2LineLoad(rim, 1, 2, 10);
  auto* m = new CJsMianGouJian;
  m->m_nID = 1, m->m_nDomainID = 1, m->m_fE = 2e7, m->m_fMju = 0.3, m->m_fThick = 1;
  auto* l = new CJsMianLoad;
  l->m_nLoadType = 2, l->m_nHostID = 7;
  m->m_cLoad.push_back(l);
  d.m_cMianGJ.push_back(m);
  d.m_cLine[0]->m_eYS[0] = d.m_cLine[0]->m_eYS[1] = 2;
  Fem fem;
  fem.m_pEasyData = &d;
  EXPECT_EQ(fem.FillFemData(), 1);
  double total = 0;
  for (CFemElement* e : m->m_cFemEle)
    for (CFemEleLoad* load : e->m_aLoad) {
      if (auto* x = dynamic_cast<CPlanTri3_XianLoad*>(load))
        total += (x->q1 + x->q2) / 2 * std::hypot(x->xs[1] - x->xs[0], x->ys[1] - x->ys[0]);
      if (auto* x = dynamic_cast<CPlateTri3_XianLoad*>(load))
        total += (x->q1 + x->q2) / 2 * std::hypot(x->xs[1] - x->xs[0], x->ys[1] - x->ys[0]);
    }
  return total;
}

TEST(Easy2DVirtualLine, LoadOnAnArcEdgeFollowsTheArc) {
  const double full = 10 * 2 * M_PI;  // q times the arc's length; the chords are within 1 % of it
  EXPECT_NEAR(ArcEdgeLoad<CFemEasyV2D>(), full, 0.01 * full);
  EXPECT_NEAR(ArcEdgeLoad<CFemEasyH2D>(), full, 0.01 * full);
}

// Intensities are interpolated along A to B; a span shorter than 1e-6 m takes
// the start intensity throughout.
TEST(Easy2DVirtualLine, ShortSpanTakesItsStartIntensity) {
  struct Case {
    double span, q2;  // the intensity expected at the span's end
  } cases[] = {{5e-7, 10}, {0.2, 30}};
  for (const Case& c : cases) {
    CFemDataEasy2D d;
    E2Rect(d, 0, 0, 0, 4, 2, 0.5, 1);
    CJsLineGouJian* top = E2Beam(d, 7, 3);  // line 3 runs from (4,2) to (0,2)
    top->m_bVirtual = 1;
    E2LineLoad(top, 1, 5, 10, 30, 1.1, c.span);
    auto* m = new CJsMianGouJian;
    m->m_nID = 1, m->m_nDomainID = 1, m->m_fE = 2e7, m->m_fMju = 0.3, m->m_fThick = 1;
    auto* l = new CJsMianLoad;
    l->m_nLoadType = 2, l->m_nHostID = 7;
    m->m_cLoad.push_back(l);
    d.m_cMianGJ.push_back(m);
    d.m_cLine[0]->m_eYS[0] = d.m_cLine[0]->m_eYS[1] = 2;
    CFemEasyV2D fem;
    fem.m_pEasyData = &d;
    ASSERT_EQ(fem.FillFemData(), 1);
    int pieces = 0;
    for (CFemElement* e : m->m_cFemEle)
      for (CFemEleLoad* load : e->m_aLoad)
        if (auto* x = dynamic_cast<CPlanTri3_XianLoad*>(load)) {
          ++pieces;
          EXPECT_NEAR(x->q1, 10, 1e-9) << c.span;
          EXPECT_NEAR(x->q2, c.q2, 1e-9) << c.span;
        }
    EXPECT_EQ(pieces, 1) << c.span;
  }
}

}  // namespace
