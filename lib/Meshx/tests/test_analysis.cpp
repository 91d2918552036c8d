// The analysis types: loose rotations restrained, node links checked,
// crossing members questioned, partial loads on foundation beams solved.
#include <gtest/gtest.h>

#include <cmath>

#include "drawkit3d/messages.h"
#include "fem_test_util.h"
#include "meshx/ele_beam2d.h"
#include "meshx/ele_beam3d.h"
#include "meshx/ele_spring.h"
#include "mfc/msgbox.h"

namespace {

bool LogHas(const char* text) {
  for (const JsMessage& m : MessageLog())
    if (std::string(m.text.GetString()).find(text) != std::string::npos) return true;
  return false;
}

CEleBeamV2D* FrameBeam(CFemV2D& fem, int a, int b, int hingeA, int hingeB) {
  auto* e = new CEleBeamV2D;
  e->m_nNodeID[0] = a, e->m_nNodeID[1] = b;
  e->m_bJiao[0] = hingeA, e->m_bJiao[1] = hingeB;
  e->m_fA = 0.1, e->m_fI = 1e-3, e->m_fE = 2e8;
  fem.m_aElement.push_back(e);
  return e;
}

TEST(AnalysisTypes, LooseRotationsAreFixed) {
  CFemV2D fem;
  for (int i = 0; i < 4; ++i) AddNode(fem, i, 0);
  FrameBeam(fem, 1, 2, 0, 1);  // node 2 reached by a hinged end only
  FrameBeam(fem, 3, 2, 0, 1);
  FrameBeam(fem, 3, 4, 0, 0);
  auto* s = new CEleSpring2D;
  s->m_aNodeNumber = {4};
  fem.m_aElement.push_back(s);
  AddNode(fem, 9, 9);  // reached by no element
  fem.m_aNode[0]->AddYueShu(2, FEM_YUESHU_GIVEN, 0.001);
  fem.DealJiaoJie();
  EXPECT_EQ(fem.m_aNode[0]->m_nYueShu[2], FEM_YUESHU_GIVEN);  // a given rotation stays
  EXPECT_EQ(fem.m_aNode[1]->m_nYueShu[2], FEM_YUESHU_FIXED);
  EXPECT_EQ(fem.m_aNode[2]->m_nYueShu[2], FEM_YUESHU_FREE);
  EXPECT_EQ(fem.m_aNode[3]->m_nYueShu[2], FEM_YUESHU_FREE);
  EXPECT_EQ(fem.m_aNode[4]->m_nYueShu[2], FEM_YUESHU_FIXED);
  EXPECT_EQ(fem.m_aNode[1]->m_nYueShu[0], FEM_YUESHU_FREE);

  // In the horizontal model a plate triangle holds its nodes' rotations.
  struct Plate : TestBar {
    Plate() { m_nType = FEM_PLATE_TRI3, m_aNodeNumber = {1, 2, 3}; }
  };
  CFemH2D h;
  for (int i = 0; i < 4; ++i) AddNode(h, i, i % 2);
  h.m_aElement.push_back(new Plate);
  auto* g = new CEleBeamH2D;
  g->m_nNodeID[0] = 3, g->m_nNodeID[1] = 4;
  g->m_bJiao[0] = g->m_bJiao[1] = 1;
  h.m_aElement.push_back(g);
  h.DealJiaoJie();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(h.m_aNode[i]->m_nYueShu[1], FEM_YUESHU_FREE);
  EXPECT_EQ(h.m_aNode[3]->m_nYueShu[1], FEM_YUESHU_FIXED);
  EXPECT_EQ(h.m_aNode[3]->m_nYueShu[2], FEM_YUESHU_FIXED);
  EXPECT_EQ(h.m_aNode[3]->m_nYueShu[0], FEM_YUESHU_FREE);
}

TEST(AnalysisTypes, NodeNumbersOutOfRangeAreReported) {
  CFemV2D fem;
  AddNode(fem, 0, 0), AddNode(fem, 1, 0);
  FrameBeam(fem, 1, 3, 0, 0);
  ClearMessageLog();
  EXPECT_EQ(fem.SetNodeInElement(), 0);
  EXPECT_TRUE(LogHas("CFemV2D::SetNodeInElement 时单元节点编号超界!"));
}

TEST(AnalysisTypes, CrossingSpaceMembersAreQuestioned) {
  CFem3D fem;
  // 25 crossing pairs: five members along x over five along y.
  for (int i = 0; i < 5; ++i) {
    AddNode(fem, -1, i, 0), AddNode(fem, 5, i, 0);
    AddNode(fem, i, -1, 0), AddNode(fem, i, 5, 0);
  }
  for (int i = 0; i < 5; ++i)
    for (int k : {0, 2}) {
      auto* b = new CEleBeam3D;
      b->m_nNodeID[0] = 4 * i + k + 1, b->m_nNodeID[1] = 4 * i + k + 2;
      b->m_fA = 0.1, b->m_fIt = 1e-3, b->m_fIy = 1e-3, b->m_fIz = 1e-3, b->m_fE = 2e8, b->m_fG = 8e7;
      fem.m_aElement.push_back(b);
    }
  fem.SetNodeInElement();
  for (size_t i = 0; i < fem.m_aElement.size(); ++i) fem.m_aElement[i]->m_nNumber = static_cast<int>(i) + 1;
  std::string shown;
  auto old = SetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
    shown = text.GetString();
    return IDNO;
  });
  EXPECT_EQ(fem.CheckData(), 0);
  SetMessageBoxHandler(old);
  EXPECT_NE(shown.find("两杆件相交而未在交点断开"), std::string::npos);
  size_t lines = 0;
  for (size_t at = shown.find("交点坐标"); at != std::string::npos; at = shown.find("交点坐标", at + 1)) ++lines;
  EXPECT_EQ(lines, 19u);
}

// The question names the members by their places in the model, which is
// what their numbers become: the numbers are only rewritten after the checks.
TEST(AnalysisTypes, CrossingMembersAreNamedByTheirPlaces) {
  CFem3D fem;
  AddNode(fem, 0, 0, 0), AddNode(fem, 4, 4, 0), AddNode(fem, 0, 4, 0), AddNode(fem, 4, 0, 0);
  for (int k : {1, 3}) {
    auto* b = new CEleBeam3D;
    b->m_nNodeID[0] = k, b->m_nNodeID[1] = k + 1;
    b->m_fA = 0.1, b->m_fIt = 1e-3, b->m_fIy = 1e-3, b->m_fIz = 1e-3, b->m_fE = 2e8, b->m_fG = 8e7;
    fem.m_aElement.push_back(b);  // numbers left as built (1 each)
  }
  for (int p = 0; p < 6; ++p) fem.m_aNode[0]->AddYueShu(p, FEM_YUESHU_FIXED, 0);
  fem.SetNodeInElement();
  std::string shown;
  auto old = SetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
    shown = text.GetString();
    return IDNO;
  });
  EXPECT_EQ(fem.Calculate(), 0);
  SetMessageBoxHandler(old);
  EXPECT_NE(shown.find("杆件1与杆件2交点坐标:(2.00 2.00 0.00)"), std::string::npos) << shown;
}

// A stretch that does not lie on a foundation member has no partial form: it
// is said so and taken over the whole member, inside the member as at its ends.
TEST(AnalysisTypes, FoundationLoadOffTheMemberIsTakenOverItWithAWarning) {
  auto model = [](CFemH2D& fem, double pos, double len) {
    AddNode(fem, 0, 0), AddNode(fem, 4, 0);
    auto* g = new CEleBeamH2D;
    g->m_nNodeID[0] = 1, g->m_nNodeID[1] = 2;
    g->m_fIt = 1e-3, g->m_fIy = 2e-3, g->m_fE = 3e7, g->m_fG = 1.2e7, g->m_fB = 1, g->m_fK = 2e4;
    auto* q = new CBeamH2D_FenBuLoad;
    q->m_fQ1 = 10, q->m_fQ2 = 20, q->m_fPos = pos, q->m_fLen = len;
    g->AddLoad(q);
    fem.m_aElement.push_back(g);
    fem.m_aNode[0]->AddYueShu(1, FEM_YUESHU_FIXED, 0);
    fem.SetNodeInElement();
  };
  CFemH2D off, whole;
  model(off, -0.5, 2), model(whole, 0, 4);
  ClearMessageLog();
  ASSERT_TRUE(off.Calculate());
  EXPECT_TRUE(LogHas("警告：弹性地基梁单元上的分布荷载必须是满跨的 !"));
  ASSERT_TRUE(whole.Calculate());
  double f[1] = {1};
  off.Out_Disp(f), whole.Out_Disp(f);
  const double w = whole.m_aNode[1]->m_dDisp[0];
  ASSERT_GT(std::fabs(w), 1e-6);
  EXPECT_NEAR(off.m_aNode[1]->m_dDisp[0], w, 1e-9 * std::fabs(w));
  double a[3], b[3];
  static_cast<CEleBeamH2D*>(off.m_aElement[0])->GetMidNeiLi(a, 1.3);
  static_cast<CEleBeamH2D*>(whole.m_aElement[0])->GetMidNeiLi(b, 1.3);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], 1e-9 * (1 + std::fabs(b[i]))) << i;
}

// A partial load on a foundation beam is solved by the foundation's own
// closed form; the model's checks let it through.
TEST(AnalysisTypes, PartialLoadOnAFoundationBeamIsSolved) {
  CFemH2D fem;
  AddNode(fem, 0, 0), AddNode(fem, 4, 0);
  auto* g = new CEleBeamH2D;
  g->m_nNodeID[0] = 1, g->m_nNodeID[1] = 2;
  g->m_fIt = 1e-3, g->m_fIy = 2e-3, g->m_fE = 3e7, g->m_fG = 1.2e7, g->m_fB = 1, g->m_fK = 2e4;
  auto* q = new CBeamH2D_FenBuLoad;
  q->m_fQ1 = q->m_fQ2 = 10, q->m_fPos = 0.5, q->m_fLen = 3.5;
  g->AddLoad(q);
  fem.m_aElement.push_back(g);
  fem.SetNodeInElement();
  ClearMessageLog();
  // Exact foundation elements: the partial load on one element gives the end
  // deflection of the same beam split at the load's start.
  auto foundation = [](CFemH2D& m, int a, int b) {
    auto* e = new CEleBeamH2D;
    e->m_nNodeID[0] = a, e->m_nNodeID[1] = b;
    e->m_fIt = 1e-3, e->m_fIy = 2e-3, e->m_fE = 3e7, e->m_fG = 1.2e7, e->m_fB = 1, e->m_fK = 2e4;
    m.m_aElement.push_back(e);
    return e;
  };
  fem.m_aNode[0]->AddYueShu(1, FEM_YUESHU_FIXED, 0);
  ASSERT_TRUE(fem.Calculate());
  CFemH2D split;
  AddNode(split, 0, 0), AddNode(split, 0.5, 0), AddNode(split, 4, 0);
  foundation(split, 1, 2);
  auto* loaded = foundation(split, 2, 3);
  auto* full = new CBeamH2D_FenBuLoad;
  full->m_fQ1 = full->m_fQ2 = 10, full->m_fLen = 3.5;
  loaded->AddLoad(full);
  split.m_aNode[0]->AddYueShu(1, FEM_YUESHU_FIXED, 0);
  split.SetNodeInElement();
  ASSERT_TRUE(split.Calculate());
  double f[1] = {1};
  fem.Out_Disp(f);
  split.Out_Disp(f);
  EXPECT_NEAR(fem.m_aNode[1]->m_dDisp[0], split.m_aNode[2]->m_dDisp[0], 1e-9 * std::fabs(split.m_aNode[2]->m_dDisp[0]));
  EXPECT_NEAR(fem.m_aNode[0]->m_dDisp[0], split.m_aNode[0]->m_dDisp[0], 1e-9 * std::fabs(split.m_aNode[0]->m_dDisp[0]));
  EXPECT_FALSE(LogHas("弹性地基梁"));
  // The same load over the whole member passes the check.
  q->m_fPos = 0, q->m_fLen = 4;
  EXPECT_EQ(fem.CheckData(), 1);
  // A product B·K below 1e-7 is no foundation: partial loads are fine.
  g->m_fK = 1e-8;
  q->m_fPos = 0.5, q->m_fLen = 1;
  EXPECT_EQ(g->IsDiJiLiang(), 0);
  EXPECT_EQ(fem.CheckData(), 1);
}

}  // namespace
