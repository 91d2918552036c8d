// Force and displacement diagrams of easy 2D line members.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/frect.h"
#include "drawkit3d/messages.h"
#include "easy2d_test_util.h"
#include "meshx/easy2d_convert.h"

namespace {

struct Solved {
  CFemDataEasy2D d;
  CFemEasyV2D fem;
  double f[100] = {1.0};
  CJsLineGouJian* m = nullptr;
  void Run() {
    fem.m_pEasyData = &d;
    EXPECT_EQ(fem.FillFemData(), 1);
    EXPECT_TRUE(fem.Calculate());
    fem.Out_Disp(f);
  }
};

void SimpleBeam(Solved& s) {
  E2Node(s.d, 1, 0, 0), E2Node(s.d, 2, 8, 0);
  E2Line(s.d, 1, 1, 2, 2);
  s.m = E2Beam(s.d, 1, 1, 2e8, 0.02, 3e-4);
  E2LineLoad(s.m, 1, 2, -12);
  s.d.m_cNode[0]->m_eYS[0] = s.d.m_cNode[0]->m_eYS[1] = 2;
  s.d.m_cNode[1]->m_eYS[1] = 2;
  s.Run();
}

TEST(Easy2DDiagrams, DisplacementDiagramOfAStraightMember) {
  struct Case {
    double height;
    int texts;
  } cases[] = {{0.001, 0}, {0.0035, 3}};
  for (const Case& c : cases) {
    Solved s;
    SimpleBeam(s);
    std::unique_ptr<CBase_SGT> dxf(NewMemDxf());
    const double opts[2] = {100, c.height};
    ClearMessageLog();
    ASSERT_EQ(s.m->DrawWeiYi(dxf.get(), opts, 1), 1);
    int traces = 0;
    for (const JsMessage& msg : MessageLog())
      if (msg.level == 7) ++traces;
    EXPECT_EQ(traces, 20);
    EXPECT_EQ(dxf->GetEntityCount(), 22 + c.texts) << c.height;
  }
  Solved v;
  SimpleBeam(v);
  v.m->m_bVirtual = 1;
  std::unique_ptr<CBase_SGT> dxf(NewMemDxf());
  const double opts[2] = {100, 0};
  EXPECT_EQ(v.m->DrawWeiYi(dxf.get(), opts, 1), 0);
  const float fo[2] = {1, 0};
  EXPECT_EQ(v.m->DrawNeiLi(7, dxf.get(), fo), 0);
  // A real member that has no elements (not meshed) has no forces to draw:
  // it says so and leaves the canvas as it was.
  Solved e;
  SimpleBeam(e);
  e.d.FemClear();
  std::unique_ptr<CBase_SGT> none(NewMemDxf());
  none->SetCurColor(5);
  EXPECT_EQ(e.m->DrawNeiLi(7, none.get(), fo), 0);
  EXPECT_EQ(none->GetEntityCount(), 0);
  EXPECT_EQ(none->m_nCurColor, 5);
}

TEST(Easy2DDiagrams, MomentDiagramIsDrawnAgainstItsSign) {
  Solved s;
  SimpleBeam(s);
  // Under a downward load the moment has one sign along the whole member.
  std::unique_ptr<CBase_SGT> m7(NewMemDxf());
  const float opts[2] = {0.01f, 0};
  ASSERT_EQ(s.m->DrawNeiLi(7, m7.get(), opts), 1);
  const CFRect r = m7->GetFRect();
  double F[3];
  s.m->GetMidNeiLi(F, 0.5);
  // The ordinate goes to the left of the member for positive values; the
  // moment's diagram is drawn with the opposite sign.
  const float extent = std::fabs(static_cast<float>(F[0])) * 0.01f * 1000;
  if (F[0] > 0) {
    EXPECT_NEAR(r.top, -extent, 1);
  } else {
    EXPECT_NEAR(r.bottom, extent, 1);
  }
}

// An arch's displacements reach its diagram in mm: the scale is per mm, and the
// labels read mm.
TEST(Easy2DDiagrams, ArcDisplacementsReachTheDiagramInMillimetres) {
  Solved s;
  E2Node(s.d, 1, 5, 0), E2Node(s.d, 2, -5, 0);
  CJsLine* arc = E2Line(s.d, 1, 1, 2, 1);
  arc->m_bArc = 1;
  s.m = E2Beam(s.d, 1, 1, 2e7, 0.2, 1e-3);
  s.m->m_fGama = 25;
  for (CJsNode* n : s.d.m_cNode) n->m_eYS[0] = n->m_eYS[1] = 2;
  s.Run();
  double ts[21], d1[21], d2[21], dmax = 0;
  for (int i = 0; i <= 20; ++i) ts[i] = i / 20.0;
  s.m->GetCurveWeiYi(21, ts, d1, d2);
  for (int i = 0; i <= 20; ++i) dmax = std::max(dmax, std::fabs(d1[i]));
  ASSERT_GT(dmax, 0);
  const double scale = 0.5 / (dmax * 1000);  // half a metre of drawing for the largest value
  std::unique_ptr<CBase_SGT> dxf(NewMemDxf());
  const double opts[2] = {scale, 0.0035};
  ASSERT_EQ(s.m->DrawWeiYi(dxf.get(), opts, 1), 1);
  const CFRect r = dxf->GetFRect();
  // The arch spans 10 m and rises 5 m; the diagram adds at most half a metre.
  EXPECT_LE(r.Width(), 11000 + 1 + 100);
  EXPECT_GE(r.Width(), 10000 - 1);
  EXPECT_LE(std::fabs(r.Height()), 5500 + 1 + 100);
  // The largest ordinate, measured radially from the arch (radius 5 about the
  // origin), is the half metre the scale asks for.
  double reach = 0;
  for (DxfEntity* e = dxf->m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE) {
      auto* l = static_cast<DxfLine*>(e);
      reach = std::max({reach, std::fabs(std::hypot(double(l->m_fX1), double(l->m_fY1)) - 5000),
                        std::fabs(std::hypot(double(l->m_fX2), double(l->m_fY2)) - 5000)});
    }
  EXPECT_NEAR(reach, 500, 5);
  // The labels (both ends and the crown) read mm.
  double w[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) s.m->GetMidWeiYi(&w[k], nullptr, k * 0.5, 0);
  int labels = 0;
  for (DxfEntity* e = dxf->m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) {
      ++labels;
      const std::string t = static_cast<DxfText*>(e)->m_strText.GetString();
      bool known = false;
      for (double v : w) {
        char want[32];
        std::snprintf(want, sizeof want, "%.2f", v * 1000);
        known = known || t == want;
      }
      EXPECT_TRUE(known) << t;
    }
  EXPECT_EQ(labels, 3);
}

}  // namespace
