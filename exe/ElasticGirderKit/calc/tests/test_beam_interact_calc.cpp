// The interaction calculation: division of spans, result positions, the
// reactions by abscissa, and beams solved on the item's foundation models
// against the closed forms of a beam on a Winkler bed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "calc/beam_interact_calc.h"
#include "calc/guo_calc.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

namespace {

struct DivideCase {
  const char* name;
  float L, e;
  int maxCount;
  int n;
  float eAfter;
};

void PrintTo(const DivideCase& c, std::ostream* os) { *os << c.name; }

class InteractDivision : public ::testing::TestWithParam<DivideCase> {};

TEST_P(InteractDivision, FollowsTheRule) {
  const DivideCase& c = GetParam();
  int n = c.maxCount;
  float e = c.e;
  const CBeamInteractItem item;
  ASSERT_EQ(item.DivideSpan(c.L, n, e), 1);
  EXPECT_EQ(n, c.n);
  EXPECT_NEAR(e, c.eAfter, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, InteractDivision,
                         ::testing::Values(DivideCase{"TenMetres", 10, 1, 1000, 10, 1},
                                           // int(10.05 + 0.99) = 11: the last piece 0.05 m.
                                           DivideCase{"RestPiece", 10.05f, 1, 1000, 11, 1},
                                           DivideCase{"AtLeastFive", 2, 1, 1000, 5, 0.4f},
                                           DivideCase{"LongerElementThanSpan", 3, 5, 1000, 5, 0.6f},
                                           DivideCase{"CappedCount", 1500, 1, 1000, 1000, 1.5f},
                                           DivideCase{"ReportCap", 150, 1, 100, 100, 1.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InteractDivision, RefusesWhatCannotBeDivided) {
  for (auto [L, e, n0] : {std::tuple{0.0f, 1.0f, 1000}, std::tuple{-3.0f, 1.0f, 1000}, std::tuple{10.0f, 0.0f, 1000},
                          std::tuple{10.0f, -1.0f, 1000}, std::tuple{10.0f, 1.0f, 0}}) {
    int n = n0;
    float ee = e;
    const CBeamInteractItem item;
    EXPECT_EQ(item.DivideSpan(L, n, ee), 0);
    EXPECT_EQ(n, n0);
    EXPECT_EQ(ee, e);
  }
}

void AddLoad(CBeamSpanEx& s, int kind, float P1, float P2, float X1, float X2, int loadClass = 1) {
  auto l = std::make_unique<CBeamLoad>();
  l->kind = kind, l->loadClass = loadClass, l->P1 = P1, l->P2 = P2, l->X1 = X1, l->X2 = X2;
  s.loads.push_back(std::move(l));
}

std::vector<float> Positions(const CBeamSpanEx& s) {
  std::vector<float> p;
  for (int i = 0; i < s.resultPositions.GetSize(); ++i) p.push_back(s.resultPositions[i]);
  return p;
}

TEST(InteractPositions, DivisionLoadsHalfAndEnd) {
  CBeamInteractItem item;
  ASSERT_EQ(item.BuildResultPositions(), 1);
  std::vector<float> p = Positions(item.spans[0]);
  // 0, 0.1, ..., 0.9, then 0.5 and 1.0 merge into eleven.
  ASSERT_EQ(p.size(), 11u);
  EXPECT_FLOAT_EQ(p.front(), 0);
  EXPECT_FLOAT_EQ(p[5], 0.5f);
  EXPECT_FLOAT_EQ(p.back(), 1);
  CBeamSpanEx& s = item.spans[0];
  AddLoad(s, 5, 10, 20, 2, 3);
  AddLoad(s, 0, 10, 0, 2.25f, 0);
  AddLoad(s, 4, 10, 0, 1.5f, 0);
  AddLoad(s, 2, 10, 0, 0, 0);
  AddLoad(s, 3, 10, 0, 0, 0);
  ASSERT_EQ(item.BuildResultPositions(), 1);
  p = Positions(s);
  // 0.2 and 0.5 exist already; 0.225, 0.15 and 0.85 are new; the uniform
  // and the triangular load add nothing.
  EXPECT_EQ(p.size(), 14u);
  for (size_t i = 1; i < p.size(); ++i) EXPECT_GT(p[i] - p[i - 1], 1e-5f);
  for (float v : {0.225f, 0.15f, 0.85f}) EXPECT_TRUE(std::any_of(p.begin(), p.end(), [&](float x) { return std::fabs(x - v) < 1e-6f; })) << v;
}

// A 2 m span with 1 m elements is reported at fifths; 150 m is capped at
// 100 pieces of 1.5 m.
TEST(InteractPositions, ShortAndLongSpans) {
  CBeamInteractItem item;
  item.spans[0].length = 2;
  item.spans.push_back(item.spans[0]);
  item.spans[1].length = 150;
  ASSERT_EQ(item.BuildResultPositions(), 1);
  EXPECT_EQ(Positions(item.spans[0]), (std::vector<float>{0, 0.2f, 0.4f, 0.5f, 0.6f, 0.8f, 1}));
  EXPECT_EQ(Positions(item.spans[1]).size(), 101u);
}

// A span of length 0 stops the rebuilding: it keeps its load positions
// only, and the spans after it what they held.
TEST(InteractPositions, ASpanWithoutLengthStopsTheRebuilding) {
  CBeamInteractItem item;
  item.spans.resize(3);
  ASSERT_EQ(item.BuildResultPositions(), 1);
  item.spans[1].length = 0;
  item.spans[2].length = 5;
  AddLoad(item.spans[0], 0, 10, 0, 2.5f, 0);
  ASSERT_EQ(item.BuildResultPositions(), 1);
  EXPECT_EQ(Positions(item.spans[0]).size(), 12u);
  EXPECT_TRUE(Positions(item.spans[1]).empty());
  EXPECT_EQ(Positions(item.spans[2]).size(), 11u) << "the 10 m span's positions stay";
}

// The reaction at every result position lies on the line between the
// model's node reactions either side of it, compression positive.
TEST(InteractReactions, MappedBetweenTheNodes) {
  CBeamInteractItem item;
  item.leftSupport = item.rightSupport = 0;
  item.base.minElementLength = 2;
  AddLoad(item.spans[0], 0, 300, 0, 3.3f, 0);
  CBeamInteractResult r;
  ASSERT_EQ(r.Calculate(item), 1);
  ASSERT_EQ(r.nodeX.size(), 6u);
  int between = 0;
  for (const auto& pt : r.spans[0].points) {
    size_t k = 0;
    while (k + 2 < r.nodeX.size() && pt.x > r.nodeX[k + 1] + 1e-6f) ++k;
    const float t = (pt.x - r.nodeX[k]) / (r.nodeX[k + 1] - r.nodeX[k]);
    between += t > 1e-3f && t < 1 - 1e-3f;
    EXPECT_NEAR(pt.p, -(r.nodeReaction[k] + t * (r.nodeReaction[k + 1] - r.nodeReaction[k])), 1e-3) << pt.x;
    EXPECT_GT(pt.p, 0) << pt.x;
  }
  EXPECT_EQ(between, 2) << "3.3 m and 5 m lie between the nodes";
  EXPECT_FLOAT_EQ(r.greatestReaction, std::fabs(*std::min_element(r.nodeReaction.begin(), r.nodeReaction.end())));
}

// The model's nodes are the spans' division points only, whatever loads
// and result positions lie between them.
struct NodeCase {
  const char* name;
  float L, e;
  int loadKind;
  float X1, X2;
  size_t nodes;
  float lastPiece;
};

void PrintTo(const NodeCase& c, std::ostream* os) { *os << c.name; }

class InteractModelNodes : public ::testing::TestWithParam<NodeCase> {};

TEST_P(InteractModelNodes, StandAtTheDivisionPointsOnly) {
  const NodeCase& c = GetParam();
  CBeamInteractItem item;
  item.leftSupport = item.rightSupport = 0;
  item.spans[0].length = c.L, item.base.minElementLength = c.e;
  if (c.loadKind >= 0) AddLoad(item.spans[0], c.loadKind, 50, 30, c.X1, c.X2);
  CBeamInteractResult r;
  ASSERT_EQ(r.Calculate(item), 1);
  ASSERT_EQ(r.nodeX.size(), c.nodes);
  EXPECT_EQ(r.beamElementCount + 1, static_cast<int>(c.nodes));
  EXPECT_NEAR(r.nodeX.back() - r.nodeX[c.nodes - 2], c.lastPiece, 1e-4);
  // At least five pieces.
  const float step = std::min(c.e, c.L / 5);
  for (size_t k = 0; k + 1 < c.nodes; ++k) EXPECT_NEAR(r.nodeX[k], k * step, 1e-4) << k;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InteractModelNodes,
    ::testing::Values(NodeCase{"TenMetres", 10, 1, -1, 0, 0, 11, 1},
                      NodeCase{"RestPiece", 10.05f, 1, -1, 0, 0, 12, 0.05f},
                      NodeCase{"AtLeastFive", 2, 1, -1, 0, 0, 6, 0.4f},
                      NodeCase{"ForceBetweenNodes", 10, 2, 0, 3.3f, 0, 6, 2},
                      NodeCase{"CoupleBetweenNodes", 10, 1, 1, 4.5f, 0, 11, 1},
                      NodeCase{"PartialLoadBetweenNodes", 10, 1, 5, 2.25f, 3.5f, 11, 1},
                      NodeCase{"TrapezoidBetweenNodes", 10, 2, 4, 2.5f, 0, 6, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The item's easy input after a run: a node at every joint with its
// support, a line and a member a span, and on each member the self weight,
// the full dead and the full live load as uniform loads, then the span's
// loads, factored, downward negative (the model's axis points up), a
// couple as it is typed (clockwise positive).
struct LoadFormCase {
  const char* name;
  int kind, loadClass;
  float P1, P2, X1, X2;
  int type;
  double p[4];
};

void PrintTo(const LoadFormCase& c, std::ostream* os) { *os << c.name; }

class InteractLoadForms : public ::testing::TestWithParam<LoadFormCase> {};

TEST_P(InteractLoadForms, GoIntoTheItemsEasyModelAsTheirLineLoads) {
  const LoadFormCase& c = GetParam();
  CBeamInteractItem item;
  item.leftSupport = 0, item.rightSupport = 1;
  item.spans.push_back(item.spans[0]);
  item.spans[0].rightSupport = 2;
  AddLoad(item.spans[1], c.kind, c.P1, c.P2, c.X1, c.X2, c.loadClass);
  CBeamInteractResult r;
  ASSERT_EQ(r.Calculate(item), 1);
  EXPECT_EQ(r.model, &item.femModel);
  EXPECT_EQ(r.input, &item.easyInput);
  EXPECT_EQ(item.femModel.m_pEasyData, &item.easyInput);
  const CFemDataEasy2D& in = item.easyInput;
  ASSERT_EQ(in.m_cNode.size(), 3u);
  ASSERT_EQ(in.m_cLine.size(), 2u);
  ASSERT_EQ(in.m_cLineGJ.size(), 2u);
  // Free, hinged, fixed.
  EXPECT_EQ(in.m_cNode[0]->m_eYS[0], 0);
  EXPECT_EQ(in.m_cNode[1]->m_eYS[0], FEM_YUESHU_FIXED);
  EXPECT_EQ(in.m_cNode[1]->m_eYS[2], 0);
  EXPECT_EQ(in.m_cNode[2]->m_eYS[2], FEM_YUESHU_FIXED);
  EXPECT_DOUBLE_EQ(in.m_cNode[2]->m_fx, 20);
  // Divided at j e / L only.
  EXPECT_EQ(in.m_cLine[1]->m_cFixedDivPoint.size(), 10u);
  EXPECT_DOUBLE_EQ(in.m_cLine[1]->m_fDivLen, 10);
  const auto& loads = in.m_cLineGJ[1]->m_cLoad;
  ASSERT_EQ(loads.size(), 4u);
  // 1.2 x 25 kN/m^3 x 1 m^2, 1.2 x 20, 1.4 x 20; numbered over the beam.
  const double uniform[3] = {-30, -24, -28};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(loads[i]->m_nType, 2);
    EXPECT_NEAR(loads[i]->m_fP[1], uniform[i], 1e-4);
    EXPECT_EQ(loads[i]->m_nID, 3 + i + 1);
    EXPECT_EQ(loads[i]->m_nGongKuangHao, 1);
  }
  const CJsLineLoad& l = *loads[3];
  EXPECT_EQ(l.m_nType, c.type);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(l.m_fP[i + 1], c.p[i], 1e-4) << "P" << i + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Table, InteractLoadForms,
    ::testing::Values(LoadFormCase{"DeadForce", 0, 1, 100, 0, 3, 0, 1, {-120, 0, 0, 3}},
                      LoadFormCase{"LiveCouple", 1, 0, 100, 0, 4, 0, 1, {0, 0, 140, 4}},
                      LoadFormCase{"Uniform", 2, 1, 10, 0, 0, 0, 2, {-12, 0, 0, 0}},
                      LoadFormCase{"Triangular", 3, 0, 10, 0, 0, 0, 4, {-14, 0, 0, 0}},
                      LoadFormCase{"Trapezoid", 4, 1, 10, 0, 2.5f, 0, 3, {-12, 2.5, 0, 0}},
                      LoadFormCase{"PartialLinear", 5, 0, 10, 20, 2, 3, 5, {-14, -28, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// With the self weight off its load stays, at 0.
TEST(InteractLoadForms, SelfWeightOffStaysAsAZeroLoad) {
  CBeamInteractItem item;
  item.base.selfWeight = 0;
  CBeamInteractResult r;
  ASSERT_EQ(r.Calculate(item), 1);
  const auto& loads = item.easyInput.m_cLineGJ[0]->m_cLoad;
  ASSERT_EQ(loads.size(), 3u);
  EXPECT_EQ(loads[0]->m_nType, 2);
  EXPECT_EQ(loads[0]->m_fP[1], 0);
}

// The default item with free ends on its Winkler bed: q = 1.2 x 25 x 1 m^2
// + 1.2 x 20 + 1.4 x 20 = 82 kN/m on K b = 1500 kN/m^2 settles 54.667 mm
// everywhere (w -54.667, upward positive) and the ground pushes back 82 kN/m. The foundation acts at the
// nodes, the load along the elements: the nodes settle 54.64 ... 54.68 mm,
// with moments below 1 % of q L^2 / 8.
TEST(InteractCalculation, DefaultItemWithFreeEndsSettlesEvenly) {
  CBeamInteractItem item;
  item.leftSupport = item.rightSupport = 0;
  CBeamInteractResult r;
  ASSERT_EQ(r.Calculate(item), 1);
  ASSERT_EQ(r.spans.size(), 1u);
  ASSERT_EQ(r.spans[0].points.size(), 11u);
  for (const auto& pt : r.spans[0].points) {
    EXPECT_NEAR(pt.w, -54.66, 0.02) << pt.x;
    EXPECT_NEAR(pt.p, 82, 0.05) << pt.x;
    EXPECT_NEAR(pt.moment[0], 0, 0.01 * 82 * 100 / 8) << pt.x;
  }
  EXPECT_NEAR(r.greatestReaction, 82, 0.05);
}

// A long beam (60 m, C25: E 28000 MPa, 1 m x 1 m) on K 1500 kN/m^3 under a
// 1000 kN live force at its middle (1400 designed): beta = (k / 4EI)^(1/4)
// = 0.17186 /m; w0 = P beta / 2k, M0 = P / 4 beta with the bottom in
// tension, p0 = k w0. Self weight and full loads off.
TEST(InteractCalculation, LongBeamMatchesHetenyi) {
  CBeamInteractItem item;
  item.leftSupport = item.rightSupport = 0;
  item.base.selfWeight = 0, item.base.fullDeadLoad = item.base.fullLiveLoad = 0;
  item.base.minElementLength = 0.5f;
  item.spans[0].length = 60;
  AddLoad(item.spans[0], 0, 1000, 0, 30, 0, 0);
  CBeamInteractResult r;
  ASSERT_EQ(r.Calculate(item), 1);
  const double EI = 28000e3 / 12.0, k = 1500, P = 1400, beta = std::pow(k / (4 * EI), 0.25);
  const CBeamPointResult* mid = nullptr;
  for (const auto& pt : r.spans[0].points)
    if (std::fabs(pt.x - 30) < 1e-4) mid = &pt;
  ASSERT_NE(mid, nullptr);
  EXPECT_NEAR(mid->w, -P * beta / (2 * k) * 1000, 0.01 * P * beta / (2 * k) * 1000);
  EXPECT_NEAR(mid->moment[0], P / (4 * beta), 0.01 * P / (4 * beta));
  EXPECT_NEAR(mid->moment[1], P / (4 * beta), 0.01 * P / (4 * beta));
  EXPECT_NEAR(mid->p, k * P * beta / (2 * k), 0.02 * P * beta / 2);
  // The ground left of the force pushes P / 2 up, as does the ground right of it.
  EXPECT_NEAR(mid->shear[0], P / 2, 0.01 * P);
  EXPECT_NEAR(mid->shear[1], -P / 2, 0.01 * P);
  EXPECT_NEAR(r.spans[0].positiveMoment[1], P / (4 * beta), 0.01 * P / (4 * beta));
}

// A force at the free end of a long beam (40 m, C25, 1 m x 1 m) on K 20000
// kN/m^3: lambda = 0.21515 /m; the end settles 2 P lambda / k, the ground
// there pushes 2 P lambda, the beam hogs with the least moment
// -0.3224 P / lambda at pi / 4 lambda, and the end value of the shear is
// read inside the member, beside the force: -P (the force turns the part
// left of a section anticlockwise).
TEST(InteractCalculation, ForceAtAFreeEndMatchesTheSemiInfiniteBeam) {
  CBeamInteractItem item;
  item.leftSupport = item.rightSupport = 0;
  item.base.selfWeight = 0, item.base.fullDeadLoad = item.base.fullLiveLoad = 0, item.base.deadFactor = 1;
  item.base.minElementLength = 0.25f, item.base.bedCoefficient = 20000;
  item.spans[0].length = 40;
  AddLoad(item.spans[0], 0, 500, 0, 0, 0, 1);
  CBeamInteractResult r;
  ASSERT_EQ(r.Calculate(item), 1);
  const double EI = 28000e3 / 12.0, k = 20000, P = 500, lambda = std::pow(k / (4 * EI), 0.25);
  const auto& pts = r.spans[0].points;
  EXPECT_NEAR(pts.front().w, -2 * P * lambda / k * 1000, 0.005 * 2 * P * lambda / k * 1000);
  EXPECT_NEAR(pts.front().p, 2 * P * lambda, 0.005 * 2 * P * lambda);
  EXPECT_NEAR(r.spans[0].shear[0], -P, 1e-3 * P);
  EXPECT_NEAR(r.spans[0].negativeMoment[1], -0.3224 * P / lambda, 0.005 * 0.3224 * P / lambda);
  for (const auto& pt : pts) {
    if (pt.x > 12) break;
    SCOPED_TRACE(pt.x);
    const double decay = std::exp(-lambda * pt.x);
    EXPECT_NEAR(pt.moment[1], -P / lambda * decay * std::sin(lambda * pt.x), 2e-3 * P / lambda);
    EXPECT_NEAR(pt.shear[1], -P * decay * (std::cos(lambda * pt.x) - std::sin(lambda * pt.x)), 2e-3 * P);
  }
}

// Where two spans meet, the two members' ends give the same settlement,
// reaction, moment and shear: the second span starts where the first ends.
TEST(InteractCalculation, SpansJoinWithoutAStep) {
  CBeamInteractItem item;
  item.leftSupport = item.rightSupport = 0;
  item.spans.push_back(item.spans[0]);
  item.spans[0].length = 7, item.spans[1].length = 5;
  item.base.minElementLength = 0.5f;
  AddLoad(item.spans[0], 0, 300, 0, 3, 0, 1);
  AddLoad(item.spans[1], 2, 30, 0, 0, 0, 0);
  CBeamInteractResult r;
  ASSERT_EQ(r.Calculate(item), 1);
  const CBeamPointResult &end = r.spans[0].points.back(), &start = r.spans[1].points.front();
  EXPECT_FLOAT_EQ(start.x, 7);
  EXPECT_NEAR(end.x, start.x, 1e-5);
  EXPECT_NEAR(end.w, start.w, 1e-4);
  EXPECT_NEAR(end.p, start.p, 1e-3);
  EXPECT_NEAR(end.moment[1], start.moment[0], 1e-3);
  EXPECT_NEAR(end.shear[1], start.shear[0], 0.01);
  EXPECT_NEAR(r.spans[0].negativeMoment[2], r.spans[1].negativeMoment[0], 1e-3);
  EXPECT_NEAR(r.spans[0].shear[2], r.spans[1].shear[0], 0.01);
  // 82 kN/m over 12 m, 1.2 x 300 kN and 1.4 x 30 kN/m over 5 m.
  double total = 0;
  for (size_t k = 0; k + 1 < r.nodeX.size(); ++k)
    total -= (r.nodeReaction[k] + r.nodeReaction[k + 1]) / 2 * (r.nodeX[k + 1] - r.nodeX[k]);
  EXPECT_NEAR(total, 1554, 0.5);
}

// Left and right shears differ only where a force stands (a point force, or
// an end of a partial linear load); elsewhere the point carries one shear,
// the mean of the two elements' ends, as the books print it.
TEST(InteractCalculation, ShearsSplitOnlyWhereAForceStands) {
  CBeamInteractItem item;
  item.leftSupport = item.rightSupport = 0;
  item.base.minElementLength = 0.5f;
  item.spans[0].length = 20;
  AddLoad(item.spans[0], 0, 500, 0, 10, 0, 0);   // force at mid-span
  AddLoad(item.spans[0], 1, 300, 0, 4, 0, 0);    // couple at 4 m
  AddLoad(item.spans[0], 5, 40, 80, 13, 3, 0);   // partial linear load 13 .. 16 m
  CBeamInteractResult r;
  ASSERT_EQ(r.Calculate(item), 1);
  int split = 0;
  for (const auto& pt : r.spans[0].points) {
    const bool force = std::fabs(pt.x - 10) < 1e-4 || std::fabs(pt.x - 13) < 1e-4 || std::fabs(pt.x - 16) < 1e-4;
    if (force) {
      split += pt.shear[0] != pt.shear[1];
      continue;
    }
    EXPECT_EQ(pt.shear[0], pt.shear[1]) << pt.x;
  }
  EXPECT_GE(split, 1) << "the force at mid-span keeps its jump";
}

class InteractModels : public ::testing::TestWithParam<int> {};

// Two spans on each foundation model: the reactions carry every load, and a
// symmetric beam settles symmetrically.
TEST_P(InteractModels, ReactionsCarryTheLoadsSymmetrically) {
  CBeamInteractItem item;
  item.model = GetParam();
  item.leftSupport = item.rightSupport = 0;
  item.base.layerCount = 2;
  item.base.layerEs[1] = 40, item.base.layerThickness[1] = 5, item.base.compressionDepth = 8;
  item.spans.push_back(item.spans[0]);
  item.spans[0].length = item.spans[1].length = 6;
  AddLoad(item.spans[0], 5, 20, 40, 1, 3);
  AddLoad(item.spans[1], 5, 40, 20, 2, 3);
  CBeamInteractResult r;
  ASSERT_EQ(r.Calculate(item), 1);
  // Total: 82 x 12 + 2 x 1.4 x 30 x 3 = 1236 kN.
  double total = 0;
  for (size_t k = 0; k + 1 < r.nodeX.size(); ++k)
    total -= (r.nodeReaction[k] + r.nodeReaction[k + 1]) / 2 * (r.nodeX[k + 1] - r.nodeX[k]);
  EXPECT_NEAR(total, 1236, 0.03 * 1236);
  const auto& a = r.spans[0].points;
  const auto& b = r.spans[1].points;
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i].w, b[b.size() - 1 - i].w, 1e-3 * std::fabs(a[i].w) + 1e-6);
  EXPECT_LT(a.back().w, 0);
  // The model's node reactions are negative where the ground is pressed.
  EXPECT_LT(r.nodeReaction.front(), 0);
}

std::string ModelName(const ::testing::TestParamInfo<int>& info) {
  static const char* const kNames[4] = {"Winkler", "HalfSpace", "Layered", "HalfPlane"};
  return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(Models, InteractModels, ::testing::Values(0, 1, 2, 3), ModelName);

// An edge load beside the left end of a free beam on the half-space, the
// layers or the half-plane tilts it towards the load; the beam's own loads
// are off.
TEST(InteractCalculation, EdgeLoadTiltsTheBeam) {
  for (int model : {1, 2, 3}) {
    SCOPED_TRACE(model);
    CBeamInteractItem item;
    item.model = model;
    item.leftSupport = item.rightSupport = 0;
    item.base.selfWeight = 0, item.base.fullDeadLoad = item.base.fullLiveLoad = 0;
    auto l = std::make_unique<CBeamLoad>();
    l->kind = 1, l->P1 = l->P2 = 50, l->X1 = 0.5f, l->X2 = 4;
    item.leftEdgeLoads.push_back(std::move(l));
    CBeamInteractResult r;
    ASSERT_EQ(r.Calculate(item), 1);
    const auto& pts = r.spans[0].points;
    EXPECT_LT(pts.front().w, pts.back().w);
    EXPECT_LT(pts.front().w, 0);
  }
}

// A beam far stiffer than its Winkler bed stays straight: the ground
// pushes back linearly, p = a + b x, with the load's total and moment (a
// force P at c, a clockwise couple C) carried by the nodes' springs, each
// over its tributary length; the moment at every point is the statics of
// what stands left of it: a x^2 / 2 + b x^3 / 6 - P (x - c) + C beyond c.
// The settlement follows p / (K b). The moments stand within 2 % of the
// largest: the springs push at the nodes, not along the beam.
struct RigidCase {
  const char* name;
  int kind;  // 0 force, 1 couple
  float value, at;
};

void PrintTo(const RigidCase& c, std::ostream* os) { *os << c.name; }

class InteractRigidBeam : public ::testing::TestWithParam<RigidCase> {};

TEST_P(InteractRigidBeam, FollowsTheStatics) {
  const RigidCase& c = GetParam();
  CBeamInteractItem item;
  item.leftSupport = item.rightSupport = 0;
  item.base.selfWeight = 0, item.base.fullDeadLoad = item.base.fullLiveLoad = 0, item.base.deadFactor = 1;
  item.base.userMaterial = 1, item.base.beamModulus = 1e5f;  // 1e9 MPa: lambda L = 0.08
  AddLoad(item.spans[0], c.kind, c.value, 0, c.at, 0, 1);
  CBeamInteractResult r;
  ASSERT_EQ(r.Calculate(item), 1);
  const double L = 10, P = c.kind == 0 ? c.value : 0, C = c.kind == 1 ? c.value : 0, K = 1500;
  // Sum c_i (a + b x_i) = P, sum c_i x_i (a + b x_i) = P c + C.
  double s0 = 0, s1 = 0, s2 = 0;
  const size_t n = r.nodeX.size();
  ASSERT_EQ(n, 11u);
  for (size_t i = 0; i < n; ++i) {
    const double x = r.nodeX[i], ci = ((i > 0 ? x - r.nodeX[i - 1] : 0) + (i + 1 < n ? r.nodeX[i + 1] - x : 0)) / 2;
    s0 += ci, s1 += ci * x, s2 += ci * x * x;
  }
  const double m = P * c.at + C, b = (m * s0 - P * s1) / (s2 * s0 - s1 * s1), a = (P - b * s1) / s0;
  EXPECT_NEAR(s0, L, 1e-4);
  const double scale = std::max(std::fabs(a), std::fabs(a + b * L));
  const double mScale = std::max({std::fabs(P) * L / 4, std::fabs(C), 1.0});
  for (const auto& pt : r.spans[0].points) {
    SCOPED_TRACE(pt.x);
    const double x = pt.x, p = a + b * x;
    EXPECT_NEAR(pt.p, p, 1e-3 * scale);
    EXPECT_NEAR(pt.w, -p / K * 1000, 1e-3 * scale / K * 1000);
    const double statics = a * x * x / 2 + b * x * x * x / 6;
    const double before = x < c.at - 1e-4 || x <= c.at + 1e-4 ? statics : statics - P * (x - c.at) + C;
    const double after = x < c.at - 1e-4 ? statics : statics - P * (x - c.at) + C;
    EXPECT_NEAR(pt.moment[0], before, 2e-2 * mScale);
    EXPECT_NEAR(pt.moment[1], after, 2e-2 * mScale);
  }
}

INSTANTIATE_TEST_SUITE_P(Loads, InteractRigidBeam,
                         ::testing::Values(RigidCase{"ForceAtMidSpan", 0, 400, 5},  // p = 40, M = P L / 8 = 500
                                           RigidCase{"ForceOffCentre", 0, 400, 3.3f},
                                           RigidCase{"ForceOnNoNode", 0, 400, 6.45f},
                                           RigidCase{"CoupleAtMidSpan", 1, 300, 5},
                                           RigidCase{"CoupleOnNoNode", 1, 300, 2.75f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InteractCalculation, RefusesWhatItCannotCalculate) {
  struct Case {
    const char* name;
    void (*change)(CBeamInteractItem&);
  };
  const Case cases[] = {
      {"NoSpans", [](CBeamInteractItem& i) { i.spans.clear(); }},
      {"ZeroSpan", [](CBeamInteractItem& i) { i.spans[0].length = 0; }},
      {"LoadPastTheSpan", [](CBeamInteractItem& i) { AddLoad(i.spans[0], 0, 10, 0, 12, 0); }},
      {"PartialLoadPastTheSpan", [](CBeamInteractItem& i) { AddLoad(i.spans[0], 5, 10, 10, 8, 5); }},
      {"ModelOutOfRange", [](CBeamInteractItem& i) { i.model = 9; }},
      {"HalfSpaceWithoutPoisson", [](CBeamInteractItem& i) { i.model = 1, i.base.foundationPoisson = 0; }},
      {"WinklerWithoutBed", [](CBeamInteractItem& i) { i.base.bedCoefficient = 0; }},
      {"FreeWithoutGround", [](CBeamInteractItem& i) { i.model = 3, i.base.foundationModulus = -1; }},
      {"LayersWithoutCompressionDepth", [](CBeamInteractItem& i) { i.model = 2, i.base.compressionDepth = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CBeamInteractItem item;
    c.change(item);
    CBeamInteractResult r;
    ClearMessageLog();
    EXPECT_EQ(r.Calculate(item), 0);
    EXPECT_FALSE(MessageLog().empty());
    EXPECT_TRUE(r.spans.empty());
  }
}

// A run whose drawing or book cannot be written is a failure told to the
// caller, not a book written nowhere.
TEST(InteractCalculation, AFileThatCannotBeWrittenFailsTheRun) {
  CBeamInteractItem item;
  item.SetFileName("BEAM");
  const CString kept = G_strWorkPath;
  G_strWorkPath = "/nonexistent-folder-of-the-test/";
  ClearMessageLog();
  CBeamInteractResult r;
  const int result = r.Calculate(item);
  G_strWorkPath = kept;
  EXPECT_EQ(result, 0);
  ASSERT_FALSE(MessageLog().empty());
  EXPECT_NE(std::string(MessageLog().back().text).find("BEAM_JT.DXF"), std::string::npos) << MessageLog().back().text;
}

}  // namespace

// A free beam under a uniform load presses the ground everywhere, whatever
// the element length the model takes: from 0.01 m (nodes closer than that
// the model questions), a hundredth of the width of a 1 m wide beam, to the
// span's fifth. Before the own
// rectangle was integrated for every pair, 0.1 m elements under 1 kN/m
// gave reactions of +-110 kN/m.
TEST(InteractCalculation, UniformLoadPressesTheGroundAtEveryElementLength) {
  for (int model : {1, 2, 3}) {
    for (float e : {0.01f, 0.02f, 0.05f, 0.1f, 0.25f, 0.5f, 1.0f, 2.0f}) {
      SCOPED_TRACE(testing::Message() << "model " << model << ", element " << e << " m");
      CBeamInteractItem item;
      item.model = model;
      item.leftSupport = item.rightSupport = 0;
      item.base.selfWeight = 0, item.base.fullLiveLoad = 0, item.base.fullDeadLoad = 1;
      item.base.deadFactor = 1;
      item.base.minElementLength = e;
      item.spans[0].length = 5;
      float width = 0;
      item.spans[0].section.GetBottomWidth(&width);
      ASSERT_GE(width, 1000) << "a beam at least as wide as the shortest element is long";
      CBeamInteractResult r;
      ASSERT_EQ(r.Calculate(item), 1);
      double total = 0;
      for (size_t k = 0; k < r.nodeX.size(); ++k) {
        EXPECT_LT(r.nodeReaction[k], 0) << "node at " << r.nodeX[k] << " m pulls the ground";
        if (k + 1 < r.nodeX.size())
          total -= (r.nodeReaction[k] + r.nodeReaction[k + 1]) / 2 * (r.nodeX[k + 1] - r.nodeX[k]);
      }
      EXPECT_NEAR(total, 5, 0.05);
      for (const auto& pt : r.spans[0].points) EXPECT_GT(pt.p, 0) << pt.x;
    }
  }
}

// A couple of 100 kN.m (a dead load, factor 1) at the middle of a free 10 m
// beam turns it clockwise, as both methods' sketches draw it: the moment
// rises by the couple left to right, the right half presses the ground and
// the left half lifts. The table method's beam of the same length says the
// same; the interaction method turned it the other way.
TEST(InteractCalculation, ACoupleTurnsTheBeamAsTheTableMethodDoes) {
  for (int model : {0, 1, 3}) {
    SCOPED_TRACE(model);
    CBeamInteractItem item;
    item.model = model;
    item.leftSupport = item.rightSupport = 0;
    item.base.selfWeight = 0, item.base.fullDeadLoad = item.base.fullLiveLoad = 0, item.base.deadFactor = 1;
    AddLoad(item.spans[0], 1, 100, 0, 5, 0, 1);
    CBeamInteractResult r;
    ASSERT_EQ(r.Calculate(item), 1);
    const auto& pts = r.spans[0].points;
    const CBeamPointResult* mid = nullptr;
    for (const auto& pt : pts)
      if (std::fabs(pt.x - 5) < 1e-4) mid = &pt;
    ASSERT_NE(mid, nullptr);
    EXPECT_NEAR(mid->moment[1] - mid->moment[0], 100, 1);
    EXPECT_LT(mid->moment[0], 0);
    EXPECT_LT(pts.back().w, 0);
    EXPECT_GT(pts.front().w, 0);
    EXPECT_GT(pts.back().p, 0);
  }
  CBeamGuoItem guo;
  guo.span.userT = 1, guo.adoptedT = 1;
  guo.base.selfWeight = 0, guo.base.fullDeadLoad = guo.base.fullLiveLoad = 0;
  auto couple = std::make_unique<CBeamLoad>();
  couple->kind = 1, couple->P1 = 100, couple->X1 = 0;
  guo.span.loads.push_back(std::move(couple));
  ASSERT_EQ(guo.Calculate(), 0);
  const size_t mid = guo.sections.size() / 2;
  ASSERT_NEAR(guo.sections[mid], 0, 1e-5);
  EXPECT_NEAR(guo.values[3][mid].MR - guo.values[3][mid].ML, 100, 0.01);
  EXPECT_LT(guo.values[3][mid].ML, 0);
  EXPECT_GT(guo.values[3].back().p, 0);
  EXPECT_LT(guo.values[3].front().p, 0);
}

namespace {

// A free beam carries nothing at its ends: whatever the load and the
// ground, the moment and the shear there are zero, the ground carries the
// whole load, and a node without a couple has one moment. Before the
// ground's push was carried on element by element, a free 10 m beam on a
// Winkler bed under 10 kN/m showed q e^2 / 12 = 0.833 kN.m at both ends.
struct FreeEndCase {
  const char* name;
  int model;
  int kind;  // 0 force, 1 couple, 2 uniform
  float P, x;
  float element;
  double load;  // kN the ground carries
};

void PrintTo(const FreeEndCase& c, std::ostream* os) { *os << c.name; }

class InteractFreeEnds : public ::testing::TestWithParam<FreeEndCase> {};

TEST_P(InteractFreeEnds, CarryNoMomentOrShear) {
  const FreeEndCase& c = GetParam();
  CBeamInteractItem item;
  item.model = c.model;
  item.leftSupport = item.rightSupport = 0;
  item.base.selfWeight = 0, item.base.fullDeadLoad = item.base.fullLiveLoad = 0, item.base.deadFactor = 1;
  item.base.minElementLength = c.element;
  item.spans[0].length = 10;
  AddLoad(item.spans[0], c.kind, c.P, 0, c.x, 0, 1);
  CBeamInteractResult r;
  ASSERT_EQ(r.Calculate(item), 1);
  const auto& pts = r.spans[0].points;
  float mMax = 0, qMax = 0;
  for (const auto& pt : pts)
    for (int i : {0, 1}) mMax = std::max(mMax, std::fabs(pt.moment[i])), qMax = std::max(qMax, std::fabs(pt.shear[i]));
  mMax = std::max(mMax, 1.0f), qMax = std::max(qMax, 1.0f);
  for (const CBeamPointResult* end : {&pts.front(), &pts.back()}) {
    SCOPED_TRACE(end->x);
    for (int i : {0, 1}) {
      EXPECT_NEAR(end->moment[i], 0, 2e-3 * mMax);
      EXPECT_NEAR(end->shear[i], 0, 2e-3 * qMax);
    }
  }
  for (const auto& pt : pts) {
    if (c.kind != 1 || std::fabs(pt.x - c.x) > 1e-4) {
      EXPECT_NEAR(pt.moment[0], pt.moment[1], 1e-4 * mMax + 1e-4) << pt.x;
    }
  }
  double total = 0;
  for (size_t k = 0; k + 1 < r.nodeX.size(); ++k)
    total -= (r.nodeReaction[k] + r.nodeReaction[k + 1]) / 2 * (r.nodeX[k + 1] - r.nodeX[k]);
  EXPECT_NEAR(total, c.load, 1e-3 * std::max(c.load, 1.0) + 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Loads, InteractFreeEnds,
    ::testing::Values(FreeEndCase{"WinklerUniform", 0, 2, 10, 0, 1.0f, 100},
                      FreeEndCase{"WinklerUniformFine", 0, 2, 10, 0, 0.25f, 100},
                      FreeEndCase{"WinklerOffCentreForce", 0, 0, 200, 3.3f, 1.0f, 200},
                      FreeEndCase{"WinklerCouple", 0, 1, 100, 5, 1.0f, 0},
                      FreeEndCase{"HalfPlaneUniform", 3, 2, 10, 0, 0.5f, 100},
                      FreeEndCase{"HalfPlaneForce", 3, 0, 200, 5, 0.5f, 200},
                      FreeEndCase{"HalfSpaceCouple", 1, 1, 100, 2.5f, 0.5f, 0}),
    [](const ::testing::TestParamInfo<FreeEndCase>& i) { return std::string(i.param.name); });

}  // namespace
