// The easy 2D input model: its text, its links and checks, its geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "calcore/FPoint.h"
#include "drawkit3d/messages.h"
#include "mfc/encoding.h"
#include "easy2d_test_util.h"

namespace {

bool Logged(const char* text) {
  for (const JsMessage& m : MessageLog())
    if (std::string(m.text).find(text) != std::string::npos) return true;
  return false;
}

// A model that uses every record of the file.
void FillFull(CFemDataEasy2D& d) {
  d.m_nDivType = 1, d.m_nGauss = 3;
  CJsNode* n = E2Node(d, 1, 0, 0);
  n->m_fAngle = 30, n->m_eYS[0] = 2, n->m_eYS[2] = 1, n->m_fYSValue[2] = 1500, n->m_dwTmp = 7;
  auto* nl = new CJsNodeLoad;
  nl->m_nID = 5, nl->m_nGongKuangHao = 2, nl->m_fP[0] = -12.5, nl->m_fP[2] = 3;
  n->m_cLoad.push_back(nl);
  E2Node(d, 2, 12.3456789, 0), E2Node(d, 3, 4, 6), E2Node(d, 4, 0, 6);
  E2Line(d, 1, 1, 2, 0.5)->m_cFixedDivPoint = {0.25, 0.5, 0.75};
  CJsLine* arc = E2Line(d, 2, 2, 3, 1);
  arc->m_bArc = 1, arc->m_fxc = 6, arc->m_fyc = 3, arc->m_eYS[1] = 3, arc->m_fYSValue[1] = -0.01;
  E2Line(d, 3, 3, 4), E2Line(d, 4, 4, 1);
  E2Domain(d, 1, {1, 2, 3, 4});
  E2Domain(d, 2, {});
  CJsLineGouJian* b = E2Beam(d, 1, 1);
  b->m_bJiao[1] = 1, b->m_fGama = 25, b->m_fK = 1e4, b->m_fB = 0.8, b->m_fFai = 1.2, b->m_fIz = 3e-4;
  E2LineLoad(b, 11, 5, 1, 2, 3, 4);
  E2LineLoad(b, 12, 1, 10, 0, 0, 2.5);
  auto* m = new CJsMianGouJian;
  m->m_nID = 1, m->m_nDomainID = 1, m->m_cHoleID = {2, 3}, m->m_fE = 3e7, m->m_fMju = 0.2, m->m_fThick = 0.25;
  auto* ml = new CJsMianLoad;
  ml->m_nID = 21, ml->m_nGongKuangHao = 1, ml->m_nLoadType = 3, ml->m_fQ = -10, ml->m_nHostID = 2;
  m->m_cLoad.push_back(ml);
  d.m_cMianGJ.push_back(m);
  auto* v = new CJsMianGouJian;
  v->m_nID = 2, v->m_nDomainID = 1, v->m_bVirtual = 1;
  d.m_cMianGJ.push_back(v);
}

TEST(Easy2DText, EmptyModelWritesItsHeadersAndReadsBack) {
  CFemDataEasy2D d;
  const std::string text = E2Text(d);
  // The identifier line is stored in GBK, the rest is ASCII.
  EXPECT_EQ(text,
            enc::Utf8ToGbk("##Varnoth有限元内部数据文件\n") +
            "##m_nDivType m_eEleType3 m_eEleType4 m_nGauss m_nHammer\n"
            "0, \t60, \t130, \t0, \t0 \n"
            "##nNode nLine nDomain nLineGj nMianGj\n"
            "0, \t0, \t0, \t0, \t0, \n"
            "##CJsNodeLoad: m_dwTmp,m_nID, m_nGongKuangHao, m_fP[1,2,3]\n"
            "##CJsNode: m_dwTmp,m_nID,m_fx, m_fy, m_fAnglem_eYS[0,1,2], m_fYSValue[0,1,2], m_cLoad.GetSize\n"
            "##CJsLine m_dwTmp, m_nID, m_nNodeID[0,1], m_bArc, m_fxc, m_fyc,m_fDivLen,m_eYS[0,1,2],"
            "m_fYSValue[0,1,2], m_cFixedDivPoint \n"
            "##m_cDomain: m_dwTmp, m_nID,   m_cLineID\n"
            "##m_cLineGJ:m_dwTmp, m_nID,m_nJsLineID, m_bVirtual, m_bJiao[0,1], m_fE,  m_fIy,  m_fIt, m_fG,  "
            "m_fFai,  m_fB,  m_fK,m_fMju,\t  m_fA,  m_fIz,  m_cLoad, m_fGama \n"
            "##m_cMianGJ:m_dwTmp, m_nID,m_nDomainID,  nHole, m_fE,m_fMju,   m_fK, m_fThick, m_cLoad, "
            "m_bVirtual, m_fGama\n");
  CFemDataEasy2D back;
  back.m_eEleType3 = 1;
  E2Read(back, text);
  EXPECT_EQ(back.m_eEleType3, 60);
  EXPECT_TRUE(back.m_cNode.empty() && back.m_cMianGJ.empty());
  // A file whose identifier line was stored in UTF-8 is read as well.
  CFemDataEasy2D utf8;
  utf8.m_eEleType3 = 1;
  E2Read(utf8, "##Varnoth有限元内部数据文件\n" + text.substr(text.find('\n') + 1));
  EXPECT_EQ(utf8.m_eEleType3, 60);
}

TEST(Easy2DText, FullModelRoundTripsByteForByte) {
  CFemDataEasy2D d;
  FillFull(d);
  const std::string text = E2Text(d);
  CFemDataEasy2D back;
  E2Read(back, text);
  EXPECT_EQ(E2Text(back), text);
  ASSERT_EQ(back.m_cNode.size(), 4u);
  EXPECT_DOUBLE_EQ(back.m_cNode[1]->m_fx, 12.3457);  // six significant digits
  EXPECT_EQ(back.m_cNode[0]->m_dwTmp, 7u);
  ASSERT_EQ(back.m_cNode[0]->m_cLoad.size(), 1u);
  EXPECT_EQ(back.m_cNode[0]->m_cLoad[0]->m_nGongKuangHao, 2);
  EXPECT_EQ(back.m_cLine[0]->m_cFixedDivPoint.size(), 3u);
  EXPECT_TRUE(back.m_cDomain[1]->m_cLineID.empty());
  EXPECT_EQ(back.m_cLineGJ[0]->m_cLoad.size(), 2u);
  EXPECT_DOUBLE_EQ(back.m_cLineGJ[0]->m_fGama, 25);
  EXPECT_EQ(back.m_cMianGJ[0]->m_cHoleID, (std::vector<int>{2, 3}));
  EXPECT_EQ(back.m_cMianGJ[1]->m_bVirtual, 1);
  // Record shapes the format fixes.
  EXPECT_NE(text.find("\n0.25,\t0.5,\t0.75,\t\n"), std::string::npos);
  EXPECT_NE(text.find("0,2,\t0\n\n"), std::string::npos);  // domain without ids, then its blank list line
  EXPECT_NE(text.find("\n2,3,\n"), std::string::npos);
}

// Reading appends the file's objects after those held, and takes the file's options.
TEST(Easy2DText, ReadingAppendsToWhatTheModelHolds) {
  CFemDataEasy2D d;
  FillFull(d);
  const std::string text = E2Text(d);
  CFemDataEasy2D held;
  E2Node(held, 9, 1, 1);
  held.m_eEleType3 = 61;
  E2Read(held, text);
  ASSERT_EQ(held.m_cNode.size(), 5u);
  EXPECT_EQ(held.m_cNode[0]->m_nID, 9);
  EXPECT_EQ(held.m_cNode[1]->m_nID, d.m_cNode[0]->m_nID);
  EXPECT_EQ(held.m_cMianGJ.size(), 2u);
  EXPECT_EQ(held.m_eEleType3, d.m_eEleType3);
  E2Read(d, text);
  EXPECT_EQ(d.m_cNode.size(), 8u);
  EXPECT_EQ(d.m_cMianGJ.size(), 4u);
  d.Clear();
  E2Read(d, text);
  EXPECT_EQ(E2Text(d), text);
}

// A domain of 400 lines with four-digit ids writes an id line far beyond any
// fixed buffer; it has to come back whole and leave the next record alone.
TEST(Easy2DText, ListLinesOfAnyLengthAreReadWhole) {
  CFemDataEasy2D d;
  std::vector<int> ids;
  for (int k = 0; k < 400; ++k) ids.push_back(1000 + k);
  E2Domain(d, 1, ids);
  E2Domain(d, 2, {7});
  CJsLine* l = E2Line(d, 1, 1, 2);
  for (int k = 0; k < 500; ++k) l->m_cFixedDivPoint.push_back(0.001 * (k + 1) + 0.0001234);
  const std::string text = E2Text(d);
  CFemDataEasy2D back;
  E2Read(back, text);
  ASSERT_EQ(back.m_cDomain.size(), 2u);
  EXPECT_EQ(back.m_cDomain[0]->m_cLineID, ids);
  EXPECT_EQ(back.m_cDomain[1]->m_nID, 2);
  EXPECT_EQ(back.m_cDomain[1]->m_cLineID, (std::vector<int>{7}));
  EXPECT_EQ(back.m_cLine[0]->m_cFixedDivPoint.size(), 500u);
  EXPECT_EQ(E2Text(back), text);
}

TEST(Easy2DText, DefaultsAndNullStreams) {
  CJsMianLoad l;
  EXPECT_EQ(l.m_nDaoHeType, -1);
  CFemDataEasy2D d;
  EXPECT_EQ(d.m_eEleType4, 130);
  EXPECT_EQ(d.LoadData(nullptr), 0);
  EXPECT_EQ(d.SaveData(nullptr), 0);
}

// ---- linking ---------------------------------------------------------------------------
struct ChainCase {
  std::vector<std::pair<int, int>> lines;
  std::vector<int> ids;
};

TEST(Easy2DLink, ChainWalkGivesBoundaryOrder) {
  const ChainCase cases[] = {
      {{{1, 2}, {2, 3}, {3, 1}}, {1, 2, 3}},
      {{{1, 2}, {3, 1}, {2, 3}}, {2, 1, 3}},
      {{{1, 2}, {2, 1}}, {2, 1}},  // a line and an arc between two nodes
  };
  for (const ChainCase& c : cases) {
    std::vector<CJsLine> lines(c.lines.size());
    std::vector<CJsLine*> ptrs;
    for (size_t k = 0; k < lines.size(); ++k) {
      lines[k].m_nNodeID[0] = c.lines[k].first, lines[k].m_nNodeID[1] = c.lines[k].second;
      ptrs.push_back(&lines[k]);
    }
    CJsDomain dom;
    std::vector<int> ids;
    ASSERT_TRUE(dom.LineArrayToNodeArray(ptrs, ids));
    EXPECT_EQ(ids, c.ids);
  }
}

TEST(Easy2DLink, FailuresAreReportedInOrder) {
  {  // two separate loops
    CFemDataEasy2D d;
    for (int k = 1; k <= 6; ++k) E2Node(d, k, k, k * k);
    E2Line(d, 1, 1, 2), E2Line(d, 2, 2, 3), E2Line(d, 3, 3, 1);
    E2Line(d, 4, 4, 5), E2Line(d, 5, 5, 6), E2Line(d, 6, 6, 4);
    E2Domain(d, 9, {1}), E2Domain(d, 10, {1, 2, 3, 4, 5, 6});
    d.m_cDomain[0]->m_cLineID = {1, 2, 3};
    ClearMessageLog();
    EXPECT_EQ(d.SetPtrByID(), 0);
    EXPECT_TRUE(Logged("出错：区域内的线构不成封闭区域"));
    EXPECT_TRUE(Logged("出错：设置域上结点时，区域[1]出错"));
    EXPECT_TRUE(Logged("错误：域上的点索引无效"));
  }
  {  // an area load whose host names no line member
    CFemDataEasy2D d;
    E2Rect(d, 0, 0, 0, 1, 1, 0, 1);
    auto* m = new CJsMianGouJian;
    m->m_nDomainID = 1;
    auto* l = new CJsMianLoad;
    l->m_nLoadType = 2, l->m_nHostID = 99;
    m->m_cLoad.push_back(l);
    d.m_cMianGJ.push_back(m);
    ClearMessageLog();
    EXPECT_EQ(d.SetPtrByID(), 0);
    EXPECT_TRUE(Logged("错误：面上荷载的宿主索引无效"));
    EXPECT_TRUE(Logged("错误：面构件上的域索引无效"));
  }
  {  // the check
    CFemDataEasy2D d;
    E2Line(d, 4, 1, 1);
    ClearMessageLog();
    EXPECT_EQ(d.ShuJian(0), 1);
    EXPECT_EQ(d.ShuJian(1), 0);
    EXPECT_TRUE(Logged("错误：线上结点重合[id=4]"));
  }
}

// ---- geometry --------------------------------------------------------------------------
TEST(Easy2DGeometry, LinesAndArcs) {
  CFemDataEasy2D d;
  E2Node(d, 1, 0, 0), E2Node(d, 2, 10, 0), E2Node(d, 3, -10, 0);
  E2Line(d, 1, 1, 2);
  CJsLine* arc = E2Line(d, 2, 2, 3);  // upper half circle about the origin... from (10,0)
  arc->m_bArc = 1;
  d.m_cNode[0]->m_fx = 0;
  ASSERT_TRUE(d.SetPtrByID());
  CJsLine* line = d.m_cLine[0];
  EXPECT_NEAR(line->GetMidAngle(0.5), 3 * M_PI / 2, 1e-6);
  EXPECT_NEAR(arc->GetMidAngle(0.5), M_PI / 2, 1e-6);
  EXPECT_NEAR(arc->GetLength(), 10 * M_PI, 1e-4);
  double x, y;
  arc->GetXY(0.5, x, y);
  EXPECT_NEAR(x, 0, 1e-4);
  EXPECT_NEAR(y, 10, 1e-4);
  EXPECT_TRUE(arc->PointInLine(0, 10));
  EXPECT_FALSE(arc->PointInLine(0, -10));
  EXPECT_TRUE(line->PointInLine(5, 0.00005));
  EXPECT_FALSE(line->PointInLine(5, 0.001));
}

TEST(Easy2DGeometry, ArcAcrossAngleZero) {
  CFemDataEasy2D d;
  const double a0 = 350 * M_PI / 180, a1 = 10 * M_PI / 180;
  E2Node(d, 1, std::cos(a0), std::sin(a0)), E2Node(d, 2, std::cos(a1), std::sin(a1));
  E2Line(d, 1, 1, 2)->m_bArc = 1;
  ASSERT_TRUE(d.SetPtrByID());
  EXPECT_TRUE(d.m_cLine[0]->PointInLine(1, 0));
  EXPECT_FALSE(d.m_cLine[0]->PointInLine(-1, 0));
}

TEST(Easy2DGeometry, DomainsRectanglesAndLimits) {
  CFemDataEasy2D d;
  CJsDomain* r = E2Rect(d, 0, 0, 0, 4, 6, 0.5, 1);
  d.m_cLine[1]->m_fDivLen = 1.0, d.m_cLine[2]->m_fDivLen = 0.8;
  // An L shape: six right angles.
  E2Node(d, 11, 10, 0), E2Node(d, 12, 14, 0), E2Node(d, 13, 14, 2), E2Node(d, 14, 12, 2), E2Node(d, 15, 12, 4),
      E2Node(d, 16, 10, 4);
  for (int k = 0; k < 6; ++k) E2Line(d, 11 + k, 11 + k, 11 + (k + 1) % 6);
  CJsDomain* L = E2Domain(d, 2, {11, 12, 13, 14, 15, 16});
  // A rectangle with a side split in two collinear lines.
  E2Node(d, 21, 20, 0), E2Node(d, 22, 22, 0), E2Node(d, 23, 24, 0), E2Node(d, 24, 24, 3), E2Node(d, 25, 20, 3);
  for (int k = 0; k < 5; ++k) E2Line(d, 21 + k, 21 + k, 21 + (k + 1) % 5);
  CJsDomain* five = E2Domain(d, 3, {21, 22, 23, 24, 25});
  ASSERT_TRUE(d.SetPtrByID());

  EXPECT_NEAR(r->GetArea(), 24, 1e-9);
  EXPECT_NEAR(r->GetPerimeter(), 20, 1e-9);
  double cx, cy;
  r->GetCentroid(cx, cy);
  EXPECT_NEAR(cx, 2, 1e-9);
  EXPECT_NEAR(cy, 3, 1e-9);
  EXPECT_TRUE(r->PointInDomain(1, 1));
  EXPECT_FALSE(r->PointInDomain(5, 1));
  EXPECT_DOUBLE_EQ(r->GetAreaConstraint(), 0.5);
  // Corners come as points in the plane (z = 0), the one between lines 1 and 2
  // first; a fifth slot shows that an L shape's six corners overrun nothing.
  const CFPoint sentinel(99, 99, 99);
  CFPoint c[5] = {sentinel, sentinel, sentinel, sentinel, sentinel};
  ASSERT_TRUE(r->isRect(c));
  const float want[4][3] = {{4, 0, 0}, {4, 6, 0}, {0, 6, 0}, {0, 0, 0}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(c[k].x, want[k][0]) << k;
    EXPECT_EQ(c[k].y, want[k][1]) << k;
    EXPECT_EQ(c[k].z, want[k][2]) << k;
  }
  std::fill(c, c + 5, sentinel);
  EXPECT_FALSE(L->isRect(c));
  EXPECT_EQ(c[3].x, 12) << "the fourth right angle of the L is still written";
  EXPECT_EQ(c[4].x, 99);
  EXPECT_EQ(c[4].z, 99);
  EXPECT_FALSE(L->isRect(nullptr));
  EXPECT_NEAR(L->GetArea(), 12, 1e-9);
  EXPECT_TRUE(five->isRect(nullptr));
}

TEST(Easy2DGeometry, DomainWithAnArcEdge) {
  // Half disc of radius 2: diameter from (2,0) to (-2,0) closed by the upper arc.
  CFemDataEasy2D d;
  E2Node(d, 1, -2, 0), E2Node(d, 2, 2, 0);
  E2Line(d, 1, 1, 2);
  E2Line(d, 2, 2, 1)->m_bArc = 1;
  CJsDomain* dom = E2Domain(d, 1, {1, 2});
  ASSERT_TRUE(d.SetPtrByID());
  EXPECT_NEAR(dom->GetArea(), 2 * M_PI, 0.01);
  double cx, cy;
  dom->GetCentroid(cx, cy);
  EXPECT_NEAR(cy, 8 / (3 * M_PI), 0.01);
  EXPECT_TRUE(dom->PointInDomain(0, 1.9));
  EXPECT_FALSE(dom->PointInDomain(0, -0.1));
  EXPECT_FALSE(dom->isRect(nullptr));
  // The arc is taken as an arc, not as chords: the half disc's area 2*pi and its
  // centroid height 8/(3*pi) hold to single precision, and the arc's crown and the
  // diameter's midpoint lie on the boundary, which counts as inside.
  EXPECT_NEAR(dom->GetArea(), 2 * M_PI, 1e-5);
  EXPECT_NEAR(dom->GetPerimeter(), 4 + 2 * M_PI, 1e-5);
  EXPECT_NEAR(cy, 8 / (3 * M_PI), 1e-4);
  EXPECT_NEAR(cx, 0, 1e-5);
  EXPECT_TRUE(dom->PointInDomain(0, 2));
  EXPECT_TRUE(dom->PointInDomain(0, 0));
  EXPECT_FALSE(dom->PointInDomain(0, 2.001));
}

}  // namespace
