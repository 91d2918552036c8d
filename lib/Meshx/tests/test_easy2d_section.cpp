// Plate members sampled along sections.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "drawkit3d/base_sgt.h"
#include "easy2d_test_util.h"
#include "meshx/easy2d_convert.h"
#include "meshx/plate_elements.h"

namespace {

struct Slab {
  CFemDataEasy2D d;
  CFemEasyH2D fem;
  CJsMianGouJian* m = nullptr;
  double f[100] = {1.0};
  Slab() {
    E2Rect(d, 0, 0, 0, 4, 4, 0.5, 1);
    m = new CJsMianGouJian;
    m->m_nID = 1, m->m_nDomainID = 1, m->m_fE = 3e7, m->m_fMju = 0.2, m->m_fThick = 0.2;
    auto* l = new CJsMianLoad;
    l->m_nGongKuangHao = 1, l->m_fQ = -10;
    m->m_cLoad.push_back(l);
    d.m_cMianGJ.push_back(m);
    for (CJsLine* line : d.m_cLine) line->m_eYS[0] = 2;
    fem.m_pEasyData = &d;
    EXPECT_EQ(fem.FillFemData(), 1);
    EXPECT_TRUE(fem.Calculate());
    fem.Out_Disp(f);
  }
};

TEST(Easy2DSection, DeflectionAcrossTheSlab) {
  Slab s;
  std::vector<float> ts, w;
  ASSERT_TRUE(s.m->GetCurveWeiYi(10, 0.3, 2.1, 3.7, 2.1, ts, w));
  ASSERT_GT(ts.size(), 11u);  // the stations plus the element-edge crossings
  for (size_t k = 0; k + 1 < ts.size(); ++k) EXPECT_GT((ts[k + 1] - ts[k]) * 3.4, 0.0001);
  // Symmetric about the middle and largest there.
  double mid[3];
  s.m->GetMidWeiYi(mid, 2.0, 2.1);
  for (size_t k = 0; k < ts.size(); ++k) EXPECT_LE(std::fabs(w[k]), std::fabs(mid[0]) * 1.02 + 1e-12);
  EXPECT_NEAR(w.front(), w.back(), 0.02 * std::fabs(mid[0]));
  std::vector<float> tm, mx;
  ASSERT_TRUE(s.m->GetCurveNeiLi(7, 10, 0.3, 2.1, 3.7, 2.1, tm, mx));
  EXPECT_EQ(tm.size(), ts.size());
  std::unique_ptr<CBase_SGT> dxf(NewMemDxf());
  const double xs[2] = {0.3, 3.7}, ys[2] = {2.1, 2.1};
  EXPECT_EQ(s.m->DrawWeiYi(xs, ys, 100, dxf.get()), 1);
  EXPECT_EQ(dxf->GetEntityCount(), 1 + static_cast<int>(ts.size()) - 1 + 2);
}

TEST(Easy2DSection, SectionsOutsideTheMember) {
  Slab s;
  std::vector<float> ts, w;
  EXPECT_EQ(s.m->GetCurveWeiYi(10, 10, 10, 12, 10, ts, w), 0);
  EXPECT_TRUE(ts.empty());
  double dist[5], val[5] = {1, 1, 1, 1, 1};
  ASSERT_TRUE(s.m->GetCurveWeiYi(4, 10, 10, 12, 10, dist, val));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(val[i], 0);
  EXPECT_DOUBLE_EQ(dist[4], 2);
  std::unique_ptr<CBase_SGT> dxf(NewMemDxf());
  const double xs[2] = {10, 12}, ys[2] = {10, 10};
  EXPECT_EQ(s.m->DrawNeiLi(7, xs, ys, 1, dxf.get()), 1);
  EXPECT_EQ(dxf->GetEntityCount(), 1);  // the section line alone
}

TEST(Easy2DSection, SegmentInTriangle) {
  const double xs[3] = {0, 2, 0}, ys[3] = {0, 0, 2};
  double ax, ay, bx, by;
  ASSERT_TRUE(GetSectionInTriangle(xs, ys, -1, 0.5, 3, 0.5, ax, ay, bx, by));
  EXPECT_NEAR(ax, 0, 1e-9);
  EXPECT_NEAR(bx, 1.5, 1e-9);
  ASSERT_TRUE(GetSectionInTriangle(xs, ys, 0.2, 0.2, 0.4, 0.4, ax, ay, bx, by));  // wholly inside
  EXPECT_NEAR(ax, 0.2, 1e-9);
  EXPECT_NEAR(by, 0.4, 1e-9);
  ASSERT_TRUE(GetSectionInTriangle(xs, ys, -1, 0, 3, 0, ax, ay, bx, by));  // along an edge
  EXPECT_NEAR(ax, 0, 1e-9);
  EXPECT_NEAR(bx, 2, 1e-9);
  EXPECT_FALSE(GetSectionInTriangle(xs, ys, 3, 3, 4, 1, ax, ay, bx, by));
}

// A triangle is crossed when its box meets the section's box (touching
// counts) and the platform's segment-polygon test, in single precision with
// 1e-5, finds a meeting. A section 5e-6 m beside an edge but outside the box
// crosses nothing; one along the edge itself, or touching a corner, does.
TEST(Easy2DSection, CrossedTrianglesAreTheOnesWhoseBoxesMeetTheSection) {
  CFemNode n[3];
  const double xy[3][2] = {{0, 0}, {1, 0}, {0, 1}};
  CElePlateTri3 e;
  for (int i = 0; i < 3; ++i) n[i].m_dX = xy[i][0], n[i].m_dY = xy[i][1], e.m_aNode.push_back(&n[i]);
  const std::vector<CFemElement*> all{&e};
  struct Case {
    double x1, y1, x2, y2;
    bool crossed;
  };
  const Case cases[] = {{-5e-6, 0.2, -5e-6, 0.8, false}, {0, 0.2, 0, 0.8, true}, {-1, 2, 1, 0, true},
                        {-1, 0.5, 2, 0.5, true},        {2, 2, 3, 3, false}};
  for (const Case& c : cases) {
    std::vector<CFemElement*> out;
    EXPECT_EQ(FindFemElementBySection(all, out, c.x1, c.y1, c.x2, c.y2), 1);
    EXPECT_EQ(out.size(), c.crossed ? 1u : 0u) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
  CJsMianGouJian m;
  m.m_cFemEle.push_back(&e);
  std::vector<float> ts, w;
  EXPECT_EQ(m.GetCurveWeiYi(4, -5e-6, 0.2, -5e-6, 0.8, ts, w), 0);
  EXPECT_TRUE(ts.empty());
  m.m_cFemEle.clear();
}

// The points of a section are kept in single precision, and each value is
// the one at its own listed point. Far from the origin (survey coordinates)
// a station 0.1 m along the section is held at 100000.203125, 0.103125 m
// from the start, and its deflection is the one there.
TEST(Easy2DSection, PointsAreHeldInSinglePrecisionAndValuedWhereTheyStand) {
  CFemNode n[3];
  const double xy[3][2] = {{100000, 0}, {100010, 0}, {100000, 10}};
  CElePlateTri3 e;
  for (int i = 0; i < 3; ++i) {
    n[i].m_dX = xy[i][0], n[i].m_dY = xy[i][1];
    n[i].m_dDisp[0] = xy[i][0] - 100000;  // w = x - 100000
    e.m_aNode.push_back(&n[i]);
  }
  CJsMianGouJian m;
  m.m_cFemEle.push_back(&e);
  std::vector<float> ts, w;
  ASSERT_TRUE(m.GetCurveWeiYi(10, 100000.1, 1, 100001.1, 1, ts, w));
  ASSERT_EQ(ts.size(), 11u);
  for (int i = 0; i <= 10; ++i) {
    const double x = static_cast<float>(100000.1 + i * 0.1);
    EXPECT_FLOAT_EQ(ts[i], static_cast<float>(x - 100000.1)) << i;
    EXPECT_FLOAT_EQ(w[i], static_cast<float>(x - 100000)) << i;
  }
  m.m_cFemEle.clear();
}

}  // namespace
