// The interaction calculation: division of spans, result positions, the
// reactions by abscissa, and beams solved on the item's foundation models
// against the closed forms of a beam on a Winkler bed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "calc/beam_interact_calc.h"
#include "calc/guo_calc.h"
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
  ASSERT_EQ(DivideInteractSpan(c.L, n, e), 1);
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
    EXPECT_EQ(DivideInteractSpan(L, n, ee), 0);
    EXPECT_EQ(n, n0);
    EXPECT_EQ(ee, e);
  }
}

void AddLoad(CBeamSpanEx& s, int kind, float P1, float P2, float X1, float X2, int loadClass = 1) {
  auto l = std::make_unique<CBeamLoad>();
  l->kind = kind, l->loadClass = loadClass, l->P1 = P1, l->P2 = P2, l->X1 = X1, l->X2 = X2;
  s.loads.push_back(std::move(l));
}

TEST(InteractPositions, DivisionLoadsHalfAndEnd) {
  CBeamSpanEx s;
  std::vector<float> p;
  ASSERT_EQ(BuildResultPositions(s, 1, p), 1);
  ASSERT_EQ(p.size(), 11u);
  EXPECT_FLOAT_EQ(p.front(), 0);
  EXPECT_FLOAT_EQ(p[5], 0.5f);
  EXPECT_FLOAT_EQ(p.back(), 1);
  AddLoad(s, 5, 10, 20, 2, 3);
  AddLoad(s, 0, 10, 0, 2.25f, 0);
  AddLoad(s, 4, 10, 0, 1.5f, 0);
  ASSERT_EQ(BuildResultPositions(s, 1, p), 1);
  // 0.2 and 0.5 exist already; 0.225, 0.15 and 0.85 are new.
  EXPECT_EQ(p.size(), 14u);
  for (size_t i = 1; i < p.size(); ++i) EXPECT_GT(p[i] - p[i - 1], 1e-5f);
  s.length = 0;
  EXPECT_EQ(BuildResultPositions(s, 1, p), 0);
  EXPECT_TRUE(p.empty());
}

TEST(InteractReactions, MappedByAbscissa) {
  const std::vector<float> x{0, 1, 3}, p{10, 20, 40};
  EXPECT_FLOAT_EQ(ReactionAt(x, p, 0), 10);
  EXPECT_FLOAT_EQ(ReactionAt(x, p, 0.5f), 15);
  EXPECT_FLOAT_EQ(ReactionAt(x, p, 1), 20);
  EXPECT_FLOAT_EQ(ReactionAt(x, p, 2.5f), 35);
  EXPECT_FLOAT_EQ(ReactionAt(x, p, 3), 40);
  EXPECT_FLOAT_EQ(ReactionAt(x, p, 3.5f), 0);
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
