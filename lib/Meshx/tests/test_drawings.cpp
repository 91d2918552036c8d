// Model and result drawings: DXF files that ezdxf reads and audits clean,
// load cases outside the stored ones refused, the model left as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "drawkit3d/dxf_3d.h"
#include "fem_test_util.h"
#include "meshx/ele_beam2d.h"
#include "meshx/ele_beam3d.h"
#include "meshx/ele_spring.h"
#include "meshx/fem_symbols.h"
#include "suite/test_support.h"

namespace {

struct Audit {
  int errors = -1;
  std::map<std::string, int> counts;
};

Audit AuditDxf(const DXF& dxf) {
  Audit a;
  suite_test::TempDir dir("meshx_draw");
  const std::string path = dir.File("d.dxf");
  if (!dxf.Write_MemDxf_To_File(path.c_str())) return a;
  const std::string cmd = std::string(SUITE_SYSTEM_PYTHON) + " " + SUITE_TEST_DATA + "dxf_audit.py " + path + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  char line[512];
  while (p && std::fgets(line, sizeof line, p)) {
    std::string s(line);
    if (s.rfind("AUDIT ", 0) == 0) a.errors = std::stoi(s.substr(6));
    else if (s.rfind("COUNT ", 0) == 0) {
      const size_t sp = s.rfind(' ');
      a.counts[s.substr(6, sp - 6)] = std::stoi(s.substr(sp + 1));
    } else {
      ADD_FAILURE() << "ezdxf: " << s;
    }
  }
  if (p) pclose(p);
  return a;
}

// A two-bay frame on a spring support with loads in two cases.
void BuildFrame(CFemV2D& fem) {
  fem.m_nLoadCaseNum = 2;
  const double xy[5][2] = {{0, 0}, {0, 3}, {4, 3}, {8, 3}, {8, 0}};
  for (auto& p : xy) AddNode(fem, p[0], p[1]);
  for (int p = 0; p < 3; ++p) fem.m_aNode[0]->AddYueShu(p, FEM_YUESHU_FIXED, 0);
  fem.m_aNode[4]->AddYueShu(0, FEM_YUESHU_FIXED, 0);
  fem.m_aNode[4]->AddYueShu(1, FEM_YUESHU_FIXED, 0);
  for (int i = 0; i < 4; ++i) {
    auto* b = new CEleBeamV2D;
    b->m_nNodeID[0] = i + 1, b->m_nNodeID[1] = i + 2;
    b->m_fA = 0.2, b->m_fI = 2e-3, b->m_fE = 3e7;
    fem.m_aElement.push_back(b);
  }
  static_cast<CEleBeamV2D*>(fem.m_aElement[2])->m_bJiao[0] = 1;
  auto* q = new CBeamV2D_FenBuLoad;
  q->m_fQ1 = -10, q->m_fQ2 = -10, q->m_fLen = 4;
  fem.m_aElement[1]->AddLoad(q);
  auto* p = new CBeamV2D_JiZhongLoad;
  p->m_nLoadCase = 2, p->m_fP = -30, p->m_fPos = 2;
  fem.m_aElement[2]->AddLoad(p);
  const double h[6] = {5, 0, 0, 0, 0, 0};
  fem.m_aNode[1]->AddLoad(1, h);
  auto* s = new CEleSpring2D;
  s->m_aNodeNumber = {4};
  s->m_fK = 2e3, s->m_fAngle = 1.5707963;
  fem.m_aElement.push_back(s);
  fem.SetNodeInElement();
  fem.DealJiaoJie();
}

TEST(Drawings, FrameDrawingsAuditClean) {
  CFemV2D fem;
  BuildFrame(fem);
  ASSERT_TRUE(fem.Calculate());
  std::unique_ptr<CBase_SGT> d(NewMemDxf());
  EXPECT_TRUE(fem.Draw_JianTu(d.get()));
  EXPECT_TRUE(fem.Draw_HeZai(d.get()));
  for (int c = 1; c <= 2; ++c) {
    EXPECT_TRUE(fem.Draw_Disp(d.get(), c));
    for (int kind : {5, 7, 8}) EXPECT_TRUE(fem.Draw_NeiLi(kind, d.get(), c));
    EXPECT_TRUE(fem.Draw_ZhiFanLi(d.get(), c));
  }
  Audit a = AuditDxf(*d);
  EXPECT_EQ(a.errors, 0);
  EXPECT_GT(a.counts["LINE"], 50);
  EXPECT_GT(a.counts["TEXT"], 10);
}

TEST(Drawings, GrillageAndSpaceFrameAuditClean) {
  CFemH2D h;
  for (int i = 0; i < 3; ++i) AddNode(h, i * 2.0, 0.5 * i);
  for (int p = 0; p < 3; ++p) h.m_aNode[0]->AddYueShu(p, FEM_YUESHU_FIXED, 0);
  h.m_aNode[2]->AddYueShu(0, FEM_YUESHU_SPRING, 1e3);
  for (int i = 0; i < 2; ++i) {
    auto* g = new CEleBeamH2D;
    g->m_nNodeID[0] = i + 1, g->m_nNodeID[1] = i + 2;
    g->m_fIt = 1e-3, g->m_fIy = 2e-3, g->m_fE = 3e7, g->m_fG = 1.2e7;
    auto* q = new CBeamH2D_FenBuLoad;
    q->m_fQ1 = 2, q->m_fQ2 = 4, q->m_fLen = 1;
    g->AddLoad(q);
    h.m_aElement.push_back(g);
  }
  h.SetNodeInElement();
  ASSERT_TRUE(h.Calculate());
  std::unique_ptr<CBase_SGT> d(NewMemDxf());
  h.Draw_JianTu(d.get()), h.Draw_HeZai(d.get()), h.Draw_Disp(d.get(), 1), h.Draw_ZhiFanLi(d.get(), 1);
  for (int kind : {5, 6, 7}) h.Draw_NeiLi(kind, d.get(), 1);
  Audit a = AuditDxf(*d);
  EXPECT_EQ(a.errors, 0);
  EXPECT_GT(a.counts["LINE"], 20);

  CFem3D s;
  AddNode(s, 0, 0, 0), AddNode(s, 0, 0, 3), AddNode(s, 4, 0, 3);
  for (int p = 0; p < 6; ++p) s.m_aNode[0]->AddYueShu(p, FEM_YUESHU_FIXED, 0);
  for (int p = 0; p < 3; ++p) s.m_aNode[2]->AddYueShu(p, FEM_YUESHU_FIXED, 0);
  for (int i = 0; i < 2; ++i) {
    auto* b = new CEleBeam3D;
    b->m_nNodeID[0] = i + 1, b->m_nNodeID[1] = i + 2;
    b->m_fA = 0.1, b->m_fIt = 1e-3, b->m_fIy = 2e-3, b->m_fIz = 3e-3, b->m_fE = 2e8, b->m_fG = 8e7;
    auto* c = new CBeam3D_JiZhongLoad;
    c->m_fP[1] = 5, c->m_fP[2] = -3, c->m_fPos = 1;
    auto* q = new CBeam3D_FenBuLoad;
    q->m_fQ1[2] = -2, q->m_fQ2[2] = -2, q->m_fLen = 2;
    b->AddLoad(c), b->AddLoad(q);
    s.m_aElement.push_back(b);
  }
  const double f[6] = {1, 2, 0, 0, 0, 1};
  s.m_aNode[1]->AddLoad(1, f);
  s.SetNodeInElement();
  ASSERT_TRUE(s.Calculate());
  std::unique_ptr<CDXF_3D> d3(NewMem3DDxf());
  s.Draw_JianTu(d3.get()), s.Draw_HeZai(d3.get()), s.Draw_Disp(d3.get(), 1), s.Draw_ZhiFanLi(d3.get(), 1);
  for (int k = 0; k < 6; ++k) s.Draw_NeiLi(k, d3.get(), 1);
  a = AuditDxf(*d3);
  EXPECT_EQ(a.errors, 0);
  EXPECT_GT(a.counts["LINE"], 20);
}

// A result drawing leaves the model on the drawn load case: the nodes hold
// its displacements and the elements its factors, so the two agree.
TEST(Drawings, ResultDrawingsLeaveTheDrawnCaseAndRefuseUnknownCases) {
  CFemV2D fem;
  BuildFrame(fem);
  ASSERT_TRUE(fem.Calculate());
  auto disp = [&fem] {
    std::vector<double> u;
    for (CFemNode* n : fem.m_aNode) u.insert(u.end(), n->m_dDisp, n->m_dDisp + 3);
    return u;
  };
  double only[2][2] = {{1.0, 0.0}, {0.0, 1.0}};
  fem.Out_Disp(only[1]);
  const std::vector<double> second = disp();
  fem.Out_Disp(only[0]);
  const std::vector<double> first = disp();
  ASSERT_NE(first, second);
  double mine[2] = {1.0, 0.5};
  fem.Out_Disp(mine);
  std::unique_ptr<CBase_SGT> d(NewMemDxf());
  ASSERT_TRUE(fem.Draw_Disp(d.get(), 2));
  EXPECT_EQ(disp(), second);
  for (CFemElement* e : fem.m_aElement) EXPECT_EQ(e->m_aLoadFactor, std::vector<double>(only[1], only[1] + 2));
  ASSERT_TRUE(fem.Draw_NeiLi(7, d.get(), 1));
  EXPECT_EQ(disp(), first);
  for (CFemElement* e : fem.m_aElement) EXPECT_EQ(e->m_aLoadFactor, std::vector<double>(only[0], only[0] + 2));
  const int count = d->GetEntityCount();
  EXPECT_EQ(fem.Draw_Disp(d.get(), 3), 0);
  EXPECT_EQ(fem.Draw_NeiLi(7, d.get(), 0), 0);
  EXPECT_EQ(fem.Draw_ZhiFanLi(d.get(), 101), 0);
  EXPECT_EQ(d->GetEntityCount(), count);
  // The sketch and loads give the canvas back as they found it.
  d->SetCurColor(3);
  fem.Draw_JianTu(d.get());
  fem.Draw_HeZai(d.get());
  EXPECT_EQ(d->m_nCurColor, 3);
  EXPECT_EQ(d->GetEnvDepth(), 0);
}

TEST(Symbols, EdgeCases) {
  std::unique_ptr<CBase_SGT> d(NewMemDxf());
  EXPECT_EQ(DrawYueShu(0, 0, d.get(), 0, 0, 1, 0), 1);
  EXPECT_EQ(d->GetEntityCount(), 0);
  const float xs[2] = {0, 0.1f}, ys[2] = {0, 0};
  EXPECT_EQ(DrawXianLoad(d.get(), xs, ys, 1, 1, 1.57f, 1, 0.5f), 1);  // shorter than the spacing: two arrows
  EXPECT_EQ(DrawXianLoad(d.get(), xs, ys, 0, 0, 1.57f, 1, 0.5f), 0);
  EXPECT_EQ(DrawOne2DJiZhongLi(d.get(), 0, 0, 0, 0.0f, 1, 0.1f, 0), 0);
  const int before = d->GetEntityCount();
  DrawOne2DJiZhongLi(d.get(), 0, 0, 0, 1.0f, 0.0005f, 0.1f, 0);  // 0.5 mm: no arrow, no text
  EXPECT_EQ(d->GetEntityCount(), before);
  DrawOne2DJiZhongLi(d.get(), 0, 0, 1, 1.0f, 0.0005f, 0.1f, 0);  // a moment still draws
  EXPECT_GT(d->GetEntityCount(), before);
}

}  // namespace

namespace {

// A moment symbol is one half-circle arc whose head is at its left end,
// whatever the sign of the moment; the sign is read from the text alone. The
// plane frame's node moments and member moments draw that same symbol.
TEST(Symbols, MomentArcIsTheSameForEitherSign) {
  auto arrow_tips = [](CBase_SGT& d) {
    std::vector<std::pair<float, float>> tips;
    for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_SOLID) tips.emplace_back(static_cast<DxfSolid*>(e)->m_fX[0], static_cast<DxfSolid*>(e)->m_fY[0]);
    return tips;
  };
  std::unique_ptr<CBase_SGT> pos(NewMemDxf()), neg(NewMemDxf());
  DrawOne2DJiZhongLi(pos.get(), 0, 0, 1, 5.0f, 0.4f, 0.1f, 0);
  DrawOne2DJiZhongLi(neg.get(), 0, 0, 1, -5.0f, 0.4f, 0.1f, 0);
  const auto tp = arrow_tips(*pos), tn = arrow_tips(*neg);
  ASSERT_EQ(tp.size(), 1u);
  ASSERT_EQ(tn.size(), 1u);
  EXPECT_NEAR(tp[0].first, -400, 1e-3);  // head at the 180° end
  EXPECT_NEAR(tp[0].second, 0, 1e-3);
  EXPECT_EQ(tp, tn);
  EXPECT_NE(pos->FindText("5.00"), nullptr);
  EXPECT_NE(neg->FindText("-5.00"), nullptr);

  CFemV2D fem;
  BuildFrame(fem);
  const double m[6] = {0, 0, 2, 0, 0, 0};
  fem.m_aNode[2]->AddLoad(1, m);
  ASSERT_TRUE(fem.Calculate());
  std::unique_ptr<CBase_SGT> loads(NewMemDxf());
  fem.Draw_HeZai(loads.get());
  bool at_left_end = false, at_right_end = false;
  for (const auto& [x, y] : arrow_tips(*loads)) {
    at_left_end = at_left_end || (std::fabs(x - 3600) < 1 && std::fabs(y - 3000) < 1);
    at_right_end = at_right_end || (std::fabs(x - 4400) < 1 && std::fabs(y - 3000) < 1);
  }
  EXPECT_TRUE(at_left_end);
  EXPECT_FALSE(at_right_end);
}

// The reaction drawing is one text per supported node, written at the node,
// and nothing else: the wall programs place it on their own sheets.
TEST(Drawings, ReactionsAreOneTextAtEachSupport) {
  CFemV2D fem;
  BuildFrame(fem);
  ASSERT_TRUE(fem.Calculate());
  std::unique_ptr<CBase_SGT> d(NewMemDxf());
  ASSERT_TRUE(fem.Draw_ZhiFanLi(d.get(), 1));
  std::vector<const DxfText*> texts;
  for (DxfEntity* e = d->m_pHead; e; e = e->m_pNext) {
    ASSERT_EQ(e->m_nType, DXF_TEXT);
    texts.push_back(static_cast<const DxfText*>(e));
  }
  ASSERT_EQ(texts.size(), 2u);  // the fixed foot (node 1) and the pinned foot (node 5)
  double first[2] = {1.0, 0.0};
  fem.Out_Disp(first);
  const int nodes[2] = {1, 5};
  for (int i = 0; i < 2; ++i) {
    double R[6] = {0, 0, 0, 0, 0, 0};
    fem.GetNodeZhiFanLi(nodes[i], R);
    char want[128];
    std::snprintf(want, sizeof want, "%.2f,%.2f,%.2f", R[0], R[1], R[2]);
    const CFemNode* n = fem.m_aNode[nodes[i] - 1];
    EXPECT_STREQ(texts[i]->m_strText.GetString(), want);
    EXPECT_FLOAT_EQ(texts[i]->m_fX, float(n->m_dX * 1000));
    EXPECT_FLOAT_EQ(texts[i]->m_fY, float(n->m_dY * 1000));
    EXPECT_FLOAT_EQ(texts[i]->m_fHeight, 250);
  }
}

TEST(Drawings, StiffnessBlockAsTexts) {
  // Two columns: (1,1) = 4, (1,2) = -1, (2,2) = 5.
  const int d[3] = {0, 1, 3}, ends[2] = {0, 2}, top[3] = {0, 1, 1}, low[2] = {0, 1};
  const double a[3] = {4, -1, 5};
  suite_test::TempDir dir("meshx_draw");
  const std::string path = dir.File("k.dxf");
  FILE* fp = std::fopen(path.c_str(), "w");
  std::fprintf(fp, "  0\nSECTION\n  2\nENTITIES\n");
  CFemFun f;
  ASSERT_TRUE(f.draw_stiff_sym(fp, 1, a, ends, d, top, low));
  std::fprintf(fp, "  0\nENDSEC\n  0\nEOF\n");
  std::fclose(fp);
  CBase_SGT back;
  ASSERT_TRUE(back.Read_FileDxf_To_Mem(path.c_str()));
  DxfText* t = back.FindText("-1.0");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->m_fX, 2);
  EXPECT_EQ(t->m_fY, -1);
  EXPECT_NE(back.FindText("5.0"), nullptr);
}

// A space beam's diagram is drawn on a scratch drawing and inserted: it must
// come out in the pen the caller set, line type as well as colour.
TEST(Drawings, SpaceBeamDiagramKeepsTheCallersPen) {
  CFem3D s;
  AddNode(s, 0, 0, 0), AddNode(s, 4, 0, 0);
  for (int p = 0; p < 6; ++p) s.m_aNode[0]->AddYueShu(p, FEM_YUESHU_FIXED, 0);
  auto* b = new CEleBeam3D;
  b->m_nNodeID[0] = 1, b->m_nNodeID[1] = 2;
  b->m_fA = 0.1, b->m_fIt = 1e-3, b->m_fIy = 2e-3, b->m_fIz = 3e-3, b->m_fE = 2e8, b->m_fG = 8e7;
  auto* c = new CBeam3D_JiZhongLoad;
  c->m_fP[2] = -10, c->m_fPos = 4;
  b->AddLoad(c);
  s.m_aElement.push_back(b);
  s.SetNodeInElement();
  ASSERT_TRUE(s.Calculate());
  std::unique_ptr<CDXF_3D> d(NewMem3DDxf());
  d->Add_Default_LineType();
  ASSERT_TRUE(d->SetCurLType("DASHED"));
  d->SetCurColor(3);
  float p[2] = {0.01f, 0};
  for (int kind : {6, 8}) {  // the shear and moment of the tip load
    const DxfEntity* last = d->m_pTail;
    b->DrawDXF(kind, d.get(), p);
    int lines = 0;
    for (const DxfEntity* e = last ? last->m_pNext : d->m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_LINE) continue;
      ++lines;
      EXPECT_EQ(std::string(e->m_strLType), "DASHED") << kind;
      EXPECT_EQ(e->m_nColor, 3) << kind;
    }
    EXPECT_GT(lines, 0) << kind;
  }
}

TEST(Symbols, DiagramOnAnArcFollowsTheRadius) {
  std::unique_ptr<CBase_SGT> d(NewMemDxf());
  // A quarter arc of radius 1 about the origin from (1, 0) to (0, 1); one value 0.5 at the start.
  const double xs[2] = {1, 0}, ys[2] = {0, 1};
  CArray<float, float> frac, left, right;
  frac.Add(0), left.Add(0.5f), right.Add(0.5f);
  frac.Add(1), left.Add(0.5f), right.Add(0.5f);
  ASSERT_EQ(DrawOne2DNeiLiOnArc(xs, ys, 0, 0, 1.0f, d.get(), frac, left, right, 1.0f, 0), 1);
  // The closing ordinate at the start runs radially from (1000, 0) to (1500, 0).
  auto* l = static_cast<DxfLine*>(d->m_pHead);
  ASSERT_NE(l, nullptr);
  EXPECT_NEAR(l->m_fX1, 1000, 1e-3);
  EXPECT_NEAR(l->m_fX2, 1500, 1e-3);
  EXPECT_NEAR(l->m_fY2, 0, 1e-3);
}

}  // namespace

namespace {

// Length of each arrowhead (tip to the middle of its base) with the tip's x.
std::vector<std::pair<float, float>> ArrowHeads(const CBase_SGT& d) {
  std::vector<std::pair<float, float>> heads;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_SOLID) {
      auto* s = static_cast<DxfSolid*>(e);
      const float bx = (s->m_fX[1] + s->m_fX[2]) / 2, by = (s->m_fY[1] + s->m_fY[2]) / 2;
      heads.emplace_back(s->m_fX[0], std::hypot(s->m_fX[0] - bx, s->m_fY[0] - by));
    }
  return heads;
}

// Point loads on members keep the canvas's heads; only the distributed loads
// drawn after them get the smaller ones.
TEST(Drawings, MemberPointLoadsKeepFullArrowHeads) {
  CFemV2D fem;
  for (double x : {0.0, 4.0, 8.0}) AddNode(fem, x);
  for (int i = 0; i < 2; ++i) {
    auto* b = new CEleBeamV2D;
    b->m_nNodeID[0] = i + 1, b->m_nNodeID[1] = i + 2;
    b->m_fA = 0.2, b->m_fI = 2e-3, b->m_fE = 3e7;
    fem.m_aElement.push_back(b);
  }
  auto* q = new CBeamV2D_FenBuLoad;
  q->m_fQ1 = q->m_fQ2 = -10, q->m_fLen = 4;
  fem.m_aElement[0]->AddLoad(q);
  auto* p = new CBeamV2D_JiZhongLoad;
  p->m_fP = -30, p->m_fPos = 2;
  fem.m_aElement[1]->AddLoad(p);
  fem.SetNodeInElement();
  std::unique_ptr<CBase_SGT> d(NewMemDxf());
  const float full = d->m_fArrowLen;
  fem.Draw_HeZai(d.get());
  int point = 0, spread = 0;
  for (auto [x, len] : ArrowHeads(*d)) {
    if (std::fabs(x - 6000) < 1) {
      ++point;
      EXPECT_NEAR(len, full, 1e-2);
    } else if (x < 4001) {
      ++spread;
      EXPECT_NEAR(len, full / 2, 1e-2);
    }
  }
  EXPECT_EQ(point, 1);
  EXPECT_GE(spread, 2);
  EXPECT_EQ(d->m_fArrowLen, full);  // the canvas gets its heads back
}

// Texts at the ends of a line start at the first end and stop at the second,
// so they stay over the member or the load they label.
TEST(Symbols, EndTextsStayInsideTheirLine) {
  struct Case {
    const char* text;
    float along;  // where the text's start (0) or end (1) or middle (0.5) must lie, mm
    float part;
  };
  auto check = [](CBase_SGT& d, const Case& c, float x0, float y0, float ux, float uy) {
    const DxfText* t = d.FindText(c.text);
    ASSERT_NE(t, nullptr) << c.text;
    const float w = d.TextWidth(c.text, t->m_fHeight);
    const float s = (t->m_fX - x0) * ux + (t->m_fY - y0) * uy;  // insertion point along the line
    EXPECT_NEAR(s + c.part * w, c.along, 0.05f) << c.text;
  };
  {  // a diagram of three stations along a 4 m member on the x axis
    std::unique_ptr<CBase_SGT> d(NewMemDxf());
    const double xs[2] = {0, 4}, ys[2] = {0, 0};
    CArray<float, float> pos, left, right;
    const float v[3][2] = {{0, 1.25f}, {2, 2.5f}, {4, 3.75f}};
    for (auto& s : v) pos.Add(s[0]), left.Add(s[1]), right.Add(s[1]);
    DrawOne2DNeiLi(xs, ys, 0.1f, d.get(), pos, left, right, 1.0f, 0.1f);
    for (const Case& c : {Case{"1.25", 200, 0}, Case{"2.50", 2000, 0.5f}, Case{"3.75", 3800, 1}})
      check(*d, c, 0, 0, 1, 0);
  }
  {  // a load rising from 1 to 2 on a 4 m line: texts at the ends of its envelope
    std::unique_ptr<CBase_SGT> d(NewMemDxf());
    const float xs[2] = {0, 4}, ys[2] = {0, 0};
    DrawOne2DXianLoad(d.get(), xs, ys, 1, 2, 0, 4, 1.5707964f, 0.5f, 0.5f, 0.1f);
    // Tails at (0, -0.5) and (4, -1) m.
    const float x0 = 0, y0 = -500, dx = 4000, dy = -500, L = std::hypot(dx, dy);
    for (const Case& c : {Case{"1.00", 0, 0}, Case{"2.00", L, 1}}) check(*d, c, x0, y0, dx / L, dy / L);
  }
}

}  // namespace

namespace {

// Symbols built in a scratch 3-D drawing come out in the target's pen, line
// type included, as those built in a 2-D one do.
TEST(Symbols, SpaceSymbolsKeepTheLineType) {
  const float F[6] = {2, 0, 0, 0, 0, 1};
  const float xs[2] = {0, 3}, ys[2] = {0, 0}, zs[2] = {0, 0}, q1[3] = {0, 4, 0}, q2[3] = {0, 4, 0};
  const std::function<void(CDXF_3D*)> draws[] = {
      [&](CDXF_3D* d) { DrawSix3DJiZhongLi(F, d, 0.5f, 0.1f, 0.4f, 1, 2, 3, nullptr); },
      [&](CDXF_3D* d) { DrawThree3DXianLoad(xs, ys, zs, 0, q1, q2, 0, 3, d, 0.2f, 0.5f, 0.1f); },
  };
  for (const auto& draw : draws) {
    std::unique_ptr<CDXF_3D> d(NewMem3DDxf());
    ASSERT_TRUE(d->SetCurLType("DASHED"));
    draw(d.get());
    int lines = 0;
    for (DxfEntity* e = d->m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_LINE) {
        ++lines;
        EXPECT_STREQ(e->m_strLType.GetString(), "DASHED");
      }
    EXPECT_GT(lines, 0);
  }
}

}  // namespace

namespace {

// A frame foot held along x and in rotation but free along y is a sliding
// clamp: two x-pins a quarter of the symbol apart joined by a plate, turned
// with the node's own axes.
TEST(Drawings, SlidingClampTurnsWithTheNodeAxes) {
  for (double c : {0.0, 3.14159265358979 / 6}) {
    CFemV2D fem;
    AddNode(fem, 1, 2), AddNode(fem, 4, 2);
    auto* b = new CEleBeamV2D;
    b->m_nNodeID[0] = 1, b->m_nNodeID[1] = 2;
    b->m_fA = 0.1, b->m_fI = 1e-3, b->m_fE = 2e8;
    fem.m_aElement.push_back(b);
    fem.m_aCoordinate.push_back(new CFemCoordinate(c, 0, 0));
    fem.m_aNode[0]->m_nCoordinate = 1;
    fem.m_aNode[0]->AddYueShu(0, FEM_YUESHU_FIXED, 0);
    fem.m_aNode[0]->AddYueShu(2, FEM_YUESHU_FIXED, 0);
    fem.SetNodeInElement();
    std::unique_ptr<CBase_SGT> d(NewMemDxf());
    fem.Draw_JianTu(d.get());
    std::vector<const DxfPolyline*> plates;
    for (DxfEntity* e = d->m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_POLYLINE) {
        auto* p = static_cast<const DxfPolyline*>(e);
        const bool short_one = std::hypot(p->m_aVertex[1].x - p->m_aVertex[0].x, p->m_aVertex[1].y - p->m_aVertex[0].y) < 300;
        if (p->m_aVertex.size() == 2 && short_one) plates.push_back(p);  // not the member
      }
    ASSERT_EQ(plates.size(), 1u) << c;
    const float r = 125;  // s/8 of a 1 m symbol, in mm
    const auto& v = plates[0]->m_aVertex;
    EXPECT_NEAR(v[0].x, 1000 + r * std::cos(c + 3.14159265 / 2), 0.05) << c;
    EXPECT_NEAR(v[0].y, 2000 + r * std::sin(c + 3.14159265 / 2), 0.05) << c;
    EXPECT_NEAR(v[1].x, 1000 - r * std::cos(c + 3.14159265 / 2), 0.05) << c;
    EXPECT_NEAR(v[1].y, 2000 - r * std::sin(c + 3.14159265 / 2), 0.05) << c;
    EXPECT_NEAR(v[0].startWidth, 50, 1e-3);  // s/20
    EXPECT_NEAR(v[0].endWidth, 50, 1e-3);
  }
}

}  // namespace

namespace {

// Node numbers of the plane sketches are sized in metres: the text box is
// measured at h = s/20 and placed at ((x - w/2) * 1000, (y - h/2) * 1000); the
// same box measured in millimetres lands on other single-precision points.
template <class Fem, class Beam>
void ExpectNodeNumbersPlacedFromTheirBoxInMetres(float s) {
  const double xy[][2] = {{0, 0}, {0.37, 0.01}, {1.7, -0.2}, {3.3333, 0.74}, {-2.25, 1.1}, {0.001, 5.5}, {12.6, 0.3}};
  Fem fem;
  for (const auto& p : xy) AddNode(fem, p[0], p[1]);
  const int n = static_cast<int>(std::size(xy));
  for (int i = 0; i + 1 < n; ++i) {
    auto* b = new Beam;
    b->m_nNodeID[0] = i + 1, b->m_nNodeID[1] = i + 2;
    fem.m_aElement.push_back(b);
  }
  fem.SetNodeInElement();
  std::unique_ptr<CBase_SGT> d(NewMemDxf());
  fem.Draw_JianTu(d.get());
  const float h = s / 20;
  int checked = 0;
  for (int i = 0; i < n; ++i) {
    char t[8];
    std::snprintf(t, sizeof t, "%d", i + 1);
    const DxfText* found = nullptr;
    for (DxfEntity* e = d->m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT) {
        auto* x = static_cast<const DxfText*>(e);
        if (std::strcmp(x->m_strText.GetString(), t) == 0 && x->m_fHeight == h * 1000) found = x;
      }
    ASSERT_NE(found, nullptr) << t;
    const float w = d->GetTextWidth(t, h, 0.75f, nullptr);
    EXPECT_EQ(found->m_fX, float((xy[i][0] - w / 2) * 1000)) << s << " node " << t;
    EXPECT_EQ(found->m_fY, float((xy[i][1] - h / 2) * 1000)) << s << " node " << t;
    ++checked;
  }
  EXPECT_EQ(checked, n);
}

TEST(Drawings, NodeNumbersPlacedFromTheirBoxInMetres) {
  ExpectNodeNumbersPlacedFromTheirBoxInMetres<CFemH2D, CEleBeamH2D>(0.2f);
  ExpectNodeNumbersPlacedFromTheirBoxInMetres<CFemV2D, CEleBeamV2D>(1.0f);
}

}  // namespace
