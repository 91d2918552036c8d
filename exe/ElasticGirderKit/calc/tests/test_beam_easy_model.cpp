// The interaction method's easy model: the foundation element over the
// meshed beam, the reactions recovered from it, and the item's quiet switch
// deciding which intermediate results reach the calculation messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "calc/beam_easy_model.h"
#include "calc/beam_interact_calc.h"
#include "easy_beam.h"
#include "drawkit3d/message_capture.h"
#include "drawkit3d/messages.h"

namespace {

// A free 5 m beam, 1 m wide, divided at 2 m into elements of 2 and 3 m, on
// a Winkler bed, with q downward along it.
void FreeBeam(BeamModel& m, double q) {
  CFemDataEasy2D& in = m.input;
  for (int i = 0; i < 2; ++i) {
    auto* n = new CJsNode;
    n->m_nID = i + 1, n->m_fx = 5.0 * i;
    in.m_cNode.push_back(n);
  }
  auto* line = new CJsLine;
  line->m_nID = 1, line->m_nNodeID[0] = 1, line->m_nNodeID[1] = 2, line->m_fDivLen = 5;
  line->m_cFixedDivPoint = {0.0, 0.4};
  in.m_cLine.push_back(line);
  auto* b = new CJsLineGouJian;
  b->m_nID = b->m_nJsLineID = 1;
  b->m_fE = 2.8e7, b->m_fG = 2.8e7 / 2.4, b->m_fMju = 0.2, b->m_fA = 0.5, b->m_fIy = b->m_fIt = 0.0417, b->m_fB = 1;
  auto* l = new CJsLineLoad;
  l->m_nID = 1, l->m_nGongKuangHao = 1, l->m_nType = 5;
  l->m_fP[1] = l->m_fP[2] = q, l->m_fP[3] = 0, l->m_fP[4] = 5;
  b->m_cLoad.push_back(l);
  in.m_cLineGJ.push_back(b);
}

TEST(EasyModel, TheFoundationElementJoinsEveryNodeWithItsTributaries) {
  BeamModel m;
  FreeBeam(m, 10);
  auto bed = WinklerBed(2000);
  ASSERT_EQ(BuildFoundationElement(m, *bed), 1);
  ASSERT_EQ(m.m_aNode.size(), 3u);
  const CFoundationElement* foundation = FoundationOf(m);
  ASSERT_NE(foundation, nullptr);
  EXPECT_EQ(m.m_aElement.back(), foundation) << "the foundation element comes after the beams";
  EXPECT_EQ(foundation->count, 3);
  EXPECT_EQ(foundation->stiffness.size(), 9u);
  const double length[3] = {1, 2.5, 1.5};
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(foundation->length[i], length[i]) << i;
    EXPECT_DOUBLE_EQ(foundation->area[i], length[i]) << i;  // 1 m wide
  }
  double factors[2] = {1, 1};
  ASSERT_EQ(FoundationReactions(m, factors), 1);
  const std::vector<CEleBeamH2D*> beams = m.Beams();
  ASSERT_EQ(beams.size(), 2u);
  // The ground carries the whole 50 kN; a free beam under a uniform load
  // on a bed sinks nearly evenly, q / K, pushed back by about q all along
  // (the consistent nodal couples of the unequal elements bend it a little).
  const double p[3] = {beams[0]->m_fFanLi[0], beams[0]->m_fFanLi[1], beams[1]->m_fFanLi[1]};
  EXPECT_NEAR(p[0] * length[0] + p[1] * length[1] + p[2] * length[2], 50, 1e-9);
  for (size_t e = 0; e < 2; ++e) {
    EXPECT_NEAR(beams[e]->m_fFanLi[0], 10, 0.05);
    EXPECT_NEAR(beams[e]->m_fFanLi[1], 10, 0.05);
  }
  // The beams' own torsion carries the twist: no node has it held, and it
  // stays at rest under loads without torque.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(m.m_aNode[i]->m_nYueShu[1], 0) << i;
    EXPECT_NEAR(m.m_aNode[i]->m_dDisp[1], 0, 1e-12) << i;
  }
  EXPECT_NEAR(m.m_aNode[1]->m_dDisp[0], 10.0 / 2000, 0.002 * 10.0 / 2000);
  EXPECT_DOUBLE_EQ(beams[0]->m_fFanLi[1], beams[1]->m_fFanLi[0]) << "both elements take their shared node's reaction";
}

// The beams take the recovered push along them: a free beam sinking evenly
// under an even load carries no shear at its free ends, and none jumps at
// the inner node, whatever the elements' lengths.
TEST(EasyModel, TheBeamsCarryTheGroundsPushAlongThem) {
  BeamModel m;
  FreeBeam(m, 10);
  auto bed = WinklerBed(2000);
  ASSERT_EQ(BuildFoundationElement(m, *bed), 1);
  double factors[2] = {1, 1};
  ASSERT_EQ(FoundationReactions(m, factors), 1);
  const std::vector<CEleBeamH2D*> beams = m.Beams();
  ASSERT_EQ(beams.size(), 2u);
  auto shear = [](CEleBeamH2D* b, double x) {
    double o[3];
    b->GetMidNeiLi(o, x);
    return o[0];
  };
  // The element pushes of 10 and 15 kN lumped at the free ends would show
  // there in full; spread, what is left is the slight bending of the
  // unequal elements.
  EXPECT_NEAR(shear(beams[0], 1e-5), 0, 0.1);
  EXPECT_NEAR(shear(beams[1], 3 - 1e-5), 0, 0.1);
  EXPECT_NEAR(shear(beams[0], 2 - 1e-5), shear(beams[1], 1e-5), 0.1);
}

// A slab on the ground rests on it with its area: each plate triangle gives
// a third of its area to each corner, so the nodes' areas add up to the
// slab's 2 m x 1 m, and a beam along its edge adds its contact strip.
TEST(EasyModel, PlateTrianglesGiveTheirCornersAThirdOfTheirArea) {
  for (const bool edgeBeam : {false, true}) {
    BeamModel m;
    CFemDataEasy2D& in = m.input;
    const double corners[4][2] = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
    for (int k = 0; k < 4; ++k) {
      auto* n = new CJsNode;
      n->m_nID = k + 1, n->m_fx = corners[k][0], n->m_fy = corners[k][1];
      in.m_cNode.push_back(n);
      auto* l = new CJsLine;
      l->m_nID = k + 1, l->m_nNodeID[0] = k + 1, l->m_nNodeID[1] = (k + 1) % 4 + 1, l->m_fDivLen = 0.5;
      in.m_cLine.push_back(l);
    }
    auto* domain = new CJsDomain;
    domain->m_nID = 1, domain->m_cLineID = {1, 2, 3, 4};
    in.m_cDomain.push_back(domain);
    auto* slab = new CJsMianGouJian;
    slab->m_nID = 1, slab->m_nDomainID = 1, slab->m_fE = 3e7, slab->m_fMju = 0.2, slab->m_fThick = 0.2;
    in.m_cMianGJ.push_back(slab);
    if (edgeBeam) {
      auto* b = new CJsLineGouJian;
      b->m_nID = b->m_nJsLineID = 1;
      b->m_fE = 3e7, b->m_fG = 3e7 / 2.4, b->m_fMju = 0.2, b->m_fA = 0.1, b->m_fIy = b->m_fIt = 0.001, b->m_fB = 0.4;
      in.m_cLineGJ.push_back(b);
    }
    auto item = WinklerBed(2000);
    BuildFoundationElement(m, *item);
    const CFoundationElement* foundation = FoundationOf(m);
    ASSERT_NE(foundation, nullptr);
    double area = 0, length = 0;
    for (int i = 0; i < foundation->count; ++i) area += foundation->area[i], length += foundation->length[i];
    EXPECT_NEAR(area, edgeBeam ? 2 + 2 * 0.4 : 2, 1e-9) << edgeBeam;
    EXPECT_NEAR(length, edgeBeam ? 2 : 0, 1e-9) << "only beams have a tributary length";
  }
}

// The foundation element asks the item for the flexibility when the solve
// asks for its stiffness, so a solve takes the item's foundation as it then
// is; a foundation the item refuses stops the solve.
TEST(EasyModel, TheStiffnessIsTheItemsAtEverySolve) {
  BeamModel m;
  FreeBeam(m, 10);
  auto item = WinklerBed(2000);
  ASSERT_EQ(BuildFoundationElement(m, *item), 1);
  const CFoundationElement* foundation = FoundationOf(m);
  ASSERT_NE(foundation, nullptr);
  ASSERT_EQ(foundation->item, item.get());
  const double length[3] = {1, 2.5, 1.5};
  ASSERT_EQ(foundation->stiffness.size(), 9u);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(foundation->stiffness[i * 3 + i], 2000 * length[i], 1e-6) << i;
  EXPECT_EQ(item->tributaryLengths, nullptr) << "the item keeps no pointer into the element";
  item->base.bedCoefficient = 4000;
  ASSERT_EQ(m.Calculate(), 1);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(foundation->stiffness[i * 3 + i], 4000 * length[i], 1e-6) << i;
  double factors[2] = {1, 1};
  ASSERT_EQ(FoundationReactions(m, factors), 1);
  EXPECT_NEAR(m.m_aNode[1]->m_dDisp[0], 10.0 / 4000, 0.005 * 10.0 / 4000);
  item->base.bedCoefficient = 0;
  ClearMessageLog();
  EXPECT_EQ(m.Calculate(), 0);
  const auto log = MessageLog();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const JsMessage& j) { return j.text == "形成刚度阵时出错 !"; }));
}

TEST(EasyModel, NothingToSolveIsRefused) {
  BeamModel empty;
  auto bed = WinklerBed(2000);
  EXPECT_EQ(BuildFoundationElement(empty, *bed), 0);
  EXPECT_EQ(FoundationOf(empty), nullptr);
  ClearMessageLog();
  double factors[2] = {1, 1};
  EXPECT_EQ(FoundationReactions(empty, factors), 0);
  const auto log = MessageLog();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                          [](const JsMessage& m) { return m.text == "nNumNode < 2 || nNumEle < 2"; }));
  // A beam alone, without its foundation element, is one element: too few.
  BeamModel bare;
  FreeBeam(bare, 10);
  bare.input.m_cLine[0]->m_cFixedDivPoint.clear();
  ASSERT_GT(bare.FillFemData(), 0);
  ASSERT_EQ(bare.m_aElement.size(), 1u);
  ClearMessageLog();
  EXPECT_EQ(FoundationReactions(bare, factors), 0);
  const auto bareLog = MessageLog();
  EXPECT_TRUE(std::any_of(bareLog.begin(), bareLog.end(),
                          [](const JsMessage& m) { return m.text == "nNumNode < 2 || nNumEle < 2"; }));
  // A foundation refused for its values builds no element and solves nothing.
  BeamModel m;
  FreeBeam(m, 10);
  auto none = WinklerBed(0);
  EXPECT_EQ(BuildFoundationElement(m, *none), 0);
}

struct QuietCase {
  const char* title;
  bool whenQuiet, whenListing;
};

// The item's switch reaches the model: the matrices and the reaction vectors
// only when it lists them; the node displacements and the reactions always.
TEST(EasyModel, TheItemsQuietSwitchDecidesWhatIsListed) {
  const QuietCase cases[] = {
      {"地基柔度矩阵", false, true},
      {"地基刚度矩阵", false, true},
      {"边载附加沉降{W'}", false, true},
      {"地基反力向量{R}=[Ks]{U}=", false, true},
      {"边载{P}=", false, true},
      {"梁节点对应的地基单元长度", false, true},
      {"节点位移", true, true},
      {"地基反力", true, true},
  };
  for (int quiet : {1, 0}) {
    CBeamInteractItem item;
    item.quiet = quiet;
    ClearMessageLog();
    CBeamInteractResult r;
    ASSERT_EQ(r.Calculate(item), 1) << quiet;
    const auto log = MessageLog();
    for (const QuietCase& c : cases) {
      const bool listed =
          std::any_of(log.begin(), log.end(), [&](const JsMessage& m) { return std::string(m.text) == c.title; });
      EXPECT_EQ(listed, quiet ? c.whenQuiet : c.whenListing) << c.title << " quiet " << quiet;
    }
  }
}

// Each listed block ends its rows as its kind does: a matrix row and the
// edge-load settlements ("\n ") as values at level 0, the solved vectors as
// a line at level 6. The values are silenced in the message window, so
// what is told is taken as told.
TEST(EasyModel, ListedBlocksCloseTheirRowsByKind) {
  struct Close {
    const char* title;
    int level;
    const char* text;
  } cases[] = {
      {"地基柔度矩阵", 0, "\n"},          {"地基刚度矩阵", 0, "\n"},
      {"边载附加沉降{W'}", 0, "\n "},     {"节点位移", 6, "\n"},
      {"地基反力向量{R}=[Ks]{U}=", 6, "\n"}, {"边载{P}=", 6, "\n"},
      {"梁节点对应的地基单元长度", 6, "\n"}, {"地基反力", 6, "\n"},
  };
  CBeamInteractItem item;
  item.quiet = 0;
  CMessageCapture capture;
  CBeamInteractResult r;
  ASSERT_EQ(r.Calculate(item), 1);
  const std::vector<CMessageCapture::Line> told = capture.Take();
  using Line = CMessageCapture::Line;
  for (const Close& c : cases) {
    SCOPED_TRACE(c.title);
    auto title = std::find_if(told.begin(), told.end(), [&](const Line& m) { return std::string(m.text) == c.title; });
    ASSERT_NE(title, told.end());
    auto end = std::find_if(title, told.end(), [](const Line& m) { return m.level == -8889 && m.text == "TRUE"; });
    ASSERT_NE(end, told.end());
    ASSERT_GT(end - title, 2);
    const Line& last = *(end - 1);
    EXPECT_EQ(last.level, c.level);
    EXPECT_EQ(std::string(last.text), c.text);
  }
}

// The listed vectors read as the model is built, its vertical axis up: the
// edge load's free-field settlements and the node displacements are
// negative, and the ground's forces on the nodes, R = [Ks]{U} and the edge
// loads' {P}, push down in sum.
TEST(EasyModel, ListedVectorsReadUpwardPositive) {
  CBeamInteractItem item;
  item.quiet = 0, item.model = 1;
  item.leftSupport = item.rightSupport = 0;
  auto edge = std::make_unique<CBeamLoad>();
  edge->kind = 0, edge->P1 = 200, edge->X1 = 1;
  item.leftEdgeLoads.push_back(std::move(edge));
  CMessageCapture capture;
  CBeamInteractResult r;
  ASSERT_EQ(r.Calculate(item), 1);
  const std::vector<CMessageCapture::Line> told = capture.Take();
  using Line = CMessageCapture::Line;
  auto values = [&](const char* title) {
    std::vector<double> v;
    auto at = std::find_if(told.begin(), told.end(), [&](const Line& m) { return std::string(m.text) == title; });
    for (; at != told.end() && !(at->level == -8889 && at->text == "TRUE"); ++at) {
      char* end = nullptr;
      const std::string t(at->text);
      const double d = std::strtod(t.c_str(), &end);
      if (at->level == 0 && end != t.c_str()) v.push_back(d);
    }
    return v;
  };
  const size_t n = r.nodeX.size();
  for (const char* title : {"边载附加沉降{W'}", "节点位移"}) {
    SCOPED_TRACE(title);
    const std::vector<double> v = values(title);
    ASSERT_EQ(v.size(), n);
    for (double d : v) EXPECT_LT(d, 0);
  }
  for (const char* title : {"地基反力向量{R}=[Ks]{U}=", "边载{P}="}) {
    SCOPED_TRACE(title);
    const std::vector<double> v = values(title);
    ASSERT_EQ(v.size(), n);
    double sum = 0;
    for (double d : v) sum += d;
    EXPECT_LT(sum, 0);
  }
}

}  // namespace
