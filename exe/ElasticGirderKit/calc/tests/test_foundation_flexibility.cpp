// The foundation models' flexibility matrices: values for single nodes and
// pairs against the elastic solutions, their refusals, and beams solved on
// them through the foundation element.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "calc/beam_fem.h"
#include "drawkit3d/messages.h"
#include "easy_beam.h"

namespace {

// Nodes at x with tributary lengths c and width b.
struct Nodes {
  std::vector<double> x, y, area, length;
  Nodes(std::vector<double> xs, std::vector<double> c, double b) : x(std::move(xs)), length(std::move(c)) {
    y.assign(x.size(), 0.0);
    for (double l : length) area.push_back(l * b);
  }
  std::vector<double> Fill(CBeamInteractItem& f, int* result = nullptr) {
    const int n = static_cast<int>(x.size());
    std::vector<double> F(static_cast<size_t>(n) * n, -1.0);
    f.tributaryLengths = length.data();
    const int r = f.BuildFlexibility(n, x.data(), y.data(), area.data(), F.data());
    f.tributaryLengths = nullptr;
    if (result) *result = r;
    return F;
  }
};

struct FlexCase {
  const char* name;
  int model;  // 0 Winkler, 1 half-space, 3 half-plane
  double distance;  // between the two nodes, m
  double diagonal, offDiagonal;  // m/kN
  double tol;
};

// An item on the model's ground (K 1500 kN/m^3, E0 20 MPa) under one span.
std::unique_ptr<CBeamInteractItem> Make(int model, double mu = 0.2, double length = 10) {
  if (model == 0) return WinklerBed(1500);
  return ElasticGround(model, 20, mu, length);
}

void PrintTo(const FlexCase& c, std::ostream* os) { *os << c.name; }

class FlexibilityValues : public ::testing::TestWithParam<FlexCase> {};

// Two nodes with c = b = 1 m, E0 20 MPa, mu0 0.2, L 10 m. The half-space's
// own value is the centre of a flexible square, 1.1222 (1 - mu^2) / E'
// (Steinbrenner: 2 ln(1 + sqrt 2) / pi = 1.1222); the other r / rho
// integrated over the loaded square, 1.03805 r at 1 m and 0.50509 r at 2 m
// (r / d far off). The
// half-plane's take the modulus as typed, with no Poisson factor
// (2.7378e-4, 2.2133e-4 at 1 m, 1.9816e-4 at 2 m).
TEST_P(FlexibilityValues, MatchTheElasticSolutions) {
  const FlexCase& c = GetParam();
  Nodes nodes({0, c.distance}, {1, 1}, 1);
  auto f = Make(c.model);
  int r = 0;
  const std::vector<double> F = nodes.Fill(*f, &r);
  ASSERT_EQ(r, 1);
  EXPECT_NEAR(F[0], c.diagonal, c.tol * c.diagonal);
  EXPECT_NEAR(F[3], c.diagonal, c.tol * c.diagonal);
  EXPECT_NEAR(F[1], c.offDiagonal, c.tol * c.diagonal);
  EXPECT_NEAR(F[2], c.offDiagonal, c.tol * c.diagonal);
}

INSTANTIATE_TEST_SUITE_P(
    Models, FlexibilityValues,
    ::testing::Values(FlexCase{"Winkler", 0, 1, 1 / 1500.0, 0, 1e-12},
                      FlexCase{"HalfSpace", 1, 1, 5.3866e-5, 1.03805 * 1.5279e-5, 2e-4},
                      FlexCase{"HalfSpaceTwoMetres", 1, 2, 5.3866e-5, 0.50509 * 1.5279e-5, 2e-4},
                      FlexCase{"HalfPlaneOneMetre", 3, 1, 2.7378e-4, 2.2133e-4, 2e-4},
                      FlexCase{"HalfPlaneTwoMetres", 3, 2, 2.7378e-4, 1.9816e-4, 2e-4}),
    [](const auto& info) { return std::string(info.param.name); });

// The half-plane's values do not depend on the Poisson ratio; the
// half-space's scale with 1 - mu^2.
TEST(FlexibilityValues, OnlyTheHalfSpaceTakesThePoissonRatio) {
  Nodes nodes({0, 1}, {1, 1}, 1);
  for (int model : {1, 3}) {
    SCOPED_TRACE(model);
    auto a = Make(model, 0.2), b = Make(model, 0.4);
    const std::vector<double> Fa = nodes.Fill(*a), Fb = nodes.Fill(*b);
    // The item keeps its ratios in single precision.
    const double lo = 0.2f, hi = 0.4f, ratio = model == 1 ? (1 - hi * hi) / (1 - lo * lo) : 1.0;
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(Fb[k], ratio * Fa[k], 1e-9 * Fa[k]) << k;
  }
}

// A beam ending in a short element (1 m elements, the last 0.05 m): the
// last-but-one node's tributary strip runs from 0.5 m before it to 0.025 m
// after it, so the last node, 0.05 m away, sees it 0.025 m off its edge,
// not the centred strip reaching 0.2375 m past it. Against r q times the
// integral of 1 / rho over that strip (the width integrated in closed form).
TEST(FlexibilityValues, HalfSpaceLastNodeSeesTheTrueTributaryStrip) {
  const double b = 1, c = 0.525;
  Nodes nodes({0, 1, 2, 2.05}, {0.5, 1, c, 0.025}, b);
  auto f = Make(1);
  const std::vector<double> F = nodes.Fill(*f);
  const double r = (1 - 0.04) / (3.1415927 * 20000), q = 1 / (c * b);
  const double from = 2 - 0.5, to = 2.025, at = 2.05;
  const int steps = 20000;
  double sum = 0;
  for (int k = 0; k < steps; ++k) {
    const double s = from + (k + 0.5) * (to - from) / steps, d = at - s;
    sum += 2 * std::asinh(b / 2 / d) * (to - from) / steps;
  }
  EXPECT_NEAR(F[2 * 4 + 3], r * q * sum, 2e-3 * r * q * sum);
}

TEST(FlexibilityValues, WinklerEndsHaveHalfTheArea) {
  std::vector<double> x, c;
  for (int i = 0; i <= 10; ++i) x.push_back(i), c.push_back(i == 0 || i == 10 ? 0.5 : 1);
  Nodes nodes(x, c, 1);
  auto f = Make(0);
  const std::vector<double> F = nodes.Fill(*f);
  EXPECT_DOUBLE_EQ(F[0], 1 / 750.0);
  EXPECT_DOUBLE_EQ(F[5 * 11 + 5], 1 / 1500.0);
  EXPECT_DOUBLE_EQ(F[10 * 11 + 10], 1 / 750.0);
  EXPECT_DOUBLE_EQ(F[5 * 11 + 6], 0);
}

// The half-space's other entries are Boussinesq's r / rho over the row
// node's loaded rectangle: far off that is r / d whatever the tributary
// area, and the settlement a unit force causes does not grow with the area
// of the node it is felt at.
TEST(FlexibilityValues, HalfSpaceOffDiagonalDoesNotScaleWithArea) {
  Nodes nodes({0, 30}, {1, 1}, 4.1);
  auto f = Make(1);
  const std::vector<double> F = nodes.Fill(*f);
  const double r = (1 - 0.04) / (3.1415927 * 20000);
  EXPECT_NEAR(F[1], r / 30, 2e-3 * r / 30);
  EXPECT_NEAR(F[2], r / 30, 2e-3 * r / 30);
}

// Near the loaded rectangle (c x b) its settlement, integrated by the corner
// formula, against a midpoint sum of r / rho over it: inside the width of a
// wide beam r / d is several times too large.
TEST(FlexibilityValues, HalfSpaceNeighbourFeelsTheWholeRectangle) {
  const double r = 1, c = 0.1, b = 1.0, q = 1 / (c * b);
  for (double d : {0.1, 0.3, 1.0, 3.0}) {
    double sum = 0;
    const int nx = 400, ny = 400;
    for (int i = 0; i < nx; ++i)
      for (int j = 0; j < ny; ++j) {
        const double x = d - c / 2 + (i + 0.5) * c / nx, y = -b / 2 + (j + 0.5) * b / ny;
        sum += r * q / std::hypot(x, y) * (c / nx) * (b / ny);
      }
    SCOPED_TRACE(d);
    EXPECT_NEAR(HalfSpaceRectangleSettlement(r * q, d, c, b), sum, 2e-3 * sum);
    EXPECT_NEAR(HalfSpaceRectangleSettlement(r * q, -d, c, b), sum, 2e-3 * sum);
  }
  EXPECT_LT(HalfSpaceRectangleSettlement(1, 0.1, 0.1, 1.0), 0.35 / 0.1);
}

// Row i of the layered matrix is node i's unit force spread over its own
// tributary rectangle, felt at node j: a small strip (0.2 x 1 m) next to a
// long one (2 x 1 m) 1.2 m away. Over one very deep layer the layer-wise
// sum of Boussinesq's stresses is P / (pi Es rho) at the surface, so each
// entry is the closed-form rectangle settlement with r = 1 / (pi Es').
TEST(FlexibilityValues, LayeredRowIsTheLoadedNode) {
  auto item = ElasticGround(2, 20, 0.2);
  item->base.layerCount = 1;
  item->base.layerThickness[0] = 2000, item->base.layerEs[0] = 10, item->base.compressionDepth = 2000;
  Nodes nodes({0, 1.2}, {0.2, 2}, 1);
  const std::vector<double> F = nodes.Fill(*item);
  const double r = 1 / (3.1415927 * 10000);
  const double fromSmall = HalfSpaceRectangleSettlement(r / 0.2, -1.2, 0.2, 1);
  const double fromLong = HalfSpaceRectangleSettlement(r / 2, 1.2, 2, 1);
  ASSERT_GT(fromLong, 1.2 * fromSmall);
  EXPECT_NEAR(F[1], fromSmall, 0.01 * fromSmall);
  EXPECT_NEAR(F[2], fromLong, 0.01 * fromLong);
}

// A node closer than half its tributary length to another (a short last
// element): the half-plane value stays finite and continuous through
// 2f = c, and falls with the distance.
TEST(FlexibilityValues, HalfPlaneIsFiniteForCloseNodes) {
  double last = 1e9;
  for (double f : {0.05, 0.2, 0.4999, 0.5, 0.5001, 0.8, 1.0}) {
    Nodes nodes({0, f}, {1, 1}, 1);
    auto flex = Make(3, 0.2, 10.05);
    const std::vector<double> F = nodes.Fill(*flex);
    SCOPED_TRACE(f);
    ASSERT_TRUE(std::isfinite(F[1]));
    EXPECT_LT(F[1], last);
    EXPECT_LT(F[1], F[0]);
    last = F[1];
  }
}

struct Refusal {
  const char* name;
  int model;
  double value;  // K for the Winkler model, E0 or mu0 otherwise
  bool poisson;
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class FlexibilityRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(FlexibilityRefusals, OutOfRangeIsRefusedWithAMessage) {
  const Refusal& c = GetParam();
  std::unique_ptr<CBeamInteractItem> f;
  if (c.model == 0) f = WinklerBed(c.value);
  else if (c.model == 1 || c.model == 3) f = ElasticGround(c.model, c.poisson ? 20 : c.value, c.poisson ? c.value : 0.2);
  else f = ElasticGround(3, 20, 0.2, c.value);
  Nodes nodes({0, 1, 2}, {0.5, 1, 0.5}, 1);
  ClearMessageLog();
  int r = 1;
  const std::vector<double> F = nodes.Fill(*f, &r);
  EXPECT_EQ(r, 0);
  EXPECT_FALSE(MessageLog().empty());
  for (double v : F) EXPECT_EQ(v, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, FlexibilityRefusals,
                         ::testing::Values(Refusal{"WinklerZeroK", 0, 0, false},
                                           Refusal{"WinklerNegativeK", 0, -1500, false},
                                           Refusal{"HalfSpaceZeroE0", 1, 0, false},
                                           Refusal{"HalfSpaceZeroPoisson", 1, 0, true},
                                           Refusal{"HalfSpacePoissonOne", 1, 1, true},
                                           Refusal{"HalfSpaceNaNPoisson", 1, std::nan(""), true},
                                           Refusal{"HalfPlaneNegativeE0", 3, -20, false},
                                           Refusal{"HalfPlanePoissonAboveOne", 3, 1.5, true},
                                           Refusal{"HalfPlaneZeroBeamLength", 4, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A free beam of 10 m, 20 elements, E 2.0e7 kPa, b 1, h 0.5, a point load
// at the middle.
std::unique_ptr<EasyBeam> Beam(double P, double E = 2.0e7) {
  auto b = std::make_unique<EasyBeam>(0, 10, 20, E, 0.5 * 0.5 * 0.5 / 12, 1);
  b->Force(P, 5);
  return b;
}

class ElasticBeams : public ::testing::TestWithParam<int> {};

// On either elastic foundation the reactions carry the load, the beam
// settles symmetrically, most under the load, and ground twice as stiff
// settles less, but not less than half (the beam stays as stiff).
TEST_P(ElasticBeams, ReactionsCarryTheLoadSymmetrically) {
  double centre[2] = {0, 0};
  for (int k = 0; k < 2; ++k) {
    const double E0 = k == 0 ? 20 : 40;
    auto f = ElasticGround(GetParam(), E0, 0.3);
    auto b = Beam(400);
    ASSERT_EQ(b->Solve(*f), 1);
    EXPECT_NEAR(b->PushSum(), 400, 1e-6);
    for (size_t i = 0; i < 10; ++i) EXPECT_NEAR(b->W(i, 0), b->W(19 - i, 1), 1e-9) << i;
    centre[k] = b->W(10, 0);
    EXPECT_GT(centre[k], b->W(0, 0));
    EXPECT_GT(centre[k], 0);
  }
  EXPECT_LT(centre[1], centre[0]);
  EXPECT_GT(centre[1], centre[0] / 2);
}

INSTANTIATE_TEST_SUITE_P(Models, ElasticBeams, ::testing::Values(1, 3),
                         [](const auto& info) { return std::string(info.param == 1 ? "HalfSpace" : "HalfPlane"); });

TEST(ElasticBeams, OutOfRangeFoundationFailsTheSolve) {
  auto b = Beam(400);
  auto f = ElasticGround(1, 20, 0);
  ClearMessageLog();
  EXPECT_EQ(b->Solve(*f), 0);
  EXPECT_FALSE(MessageLog().empty());
  EXPECT_TRUE(b->beams.empty()) << "nothing solved";
}

}  // namespace

namespace {

std::vector<std::unique_ptr<CBeamLoad>> Loads(int kind, float P1, float P2, float X1, float X2) {
  std::vector<std::unique_ptr<CBeamLoad>> v;
  auto l = std::make_unique<CBeamLoad>();
  l->kind = kind, l->P1 = P1, l->P2 = P2, l->X1 = X1, l->X2 = X2;
  v.push_back(std::move(l));
  return v;
}

const double kR = (1 - 0.04) / (3.1415927 * 20000);  // half-space, E0 20 MPa, mu0 0.2

struct EdgeCase {
  const char* name;
  int model;  // 1 half-space, 3 half-plane
  bool left;
  int kind;
  float P1, P2, X1, X2;
  double expected[2];  // at the nodes x = 0 and x = 4 of a 10 m beam
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class EdgeSettlement : public ::testing::TestWithParam<EdgeCase> {};

// Boussinesq's surface settlement r P / D, its integral q ln(D2 / D1) for a
// uniform strip; the half-plane's 2 / (pi E') P ln((R + D) / D) (no Poisson
// factor: the half-plane takes its modulus as typed)
// with R = 100 L = 1000 m. A force at the end stands 0.02 L = 0.2 m out.
// The settlements come negative: the model's vertical axis points up.
TEST_P(EdgeSettlement, MatchesTheSurfaceSolutions) {
  const EdgeCase& c = GetParam();
  auto loads = Loads(c.kind, c.P1, c.P2, c.X1, c.X2);
  auto f = ElasticGround(c.model, 20, 0.2);
  (c.left ? f->leftEdgeLoads : f->rightEdgeLoads) = std::move(loads);
  const double x[3] = {0, 4, 10}, y[3] = {0, 0, 0};
  double w[3];
  ASSERT_EQ(f->BuildEdgeSettlement(3, x, y, w), 1);
  const int at[2] = {c.left ? 0 : 2, 1};
  for (int i = 0; i < 2; ++i) EXPECT_NEAR(-w[at[i]], c.expected[i], 1e-4 * c.expected[i]) << i;
}

const double kP = 2 / (3.1415927 * 20000);

INSTANTIATE_TEST_SUITE_P(
    Cases, EdgeSettlement,
    ::testing::Values(
        EdgeCase{"HalfSpaceForceLeft", 1, true, 0, 100, 0, 1, 0, {kR * 100 / 1, kR * 100 / 5}},
        EdgeCase{"HalfSpaceForceRight", 1, false, 0, 100, 0, 2, 0, {kR * 100 / 2, kR * 100 / 8}},
        EdgeCase{"HalfSpaceForceAtTheEnd", 1, true, 0, 100, 0, 0, 0, {kR * 100 / 0.2, kR * 100 / 4.2}},
        EdgeCase{"HalfSpaceStrip", 1, true, 1, 30, 30, 1, 3, {kR * 30 * std::log(4.0), kR * 30 * std::log(8.0 / 5)}},
        EdgeCase{"HalfPlaneForce", 3, true, 0, 100, 0, 1, 0,
                 {kP * 100 * std::log(1001.0), kP * 100 * std::log(1005.0 / 5)}}),
    [](const auto& info) { return std::string(info.param.name); });

struct LayeredEdgeCase {
  const char* name;
  int kind;
  float P1, P2, X1, X2;
  double expected[2];  // m, at the beam end and 4 m in
};
void PrintTo(const LayeredEdgeCase& c, std::ostream* os) { *os << c.name; }
class LayeredEdgeSettlement : public ::testing::TestWithParam<LayeredEdgeCase> {};

// The layer-wise summation over one layer 50 m deep, Es 10 MPa, under a
// 10 m beam 1 m wide.
std::unique_ptr<CBeamInteractItem> DeepLayer() {
  auto item = ElasticGround(2, 20, 0.2);
  item->base.layerCount = 1;
  item->base.layerThickness[0] = 50, item->base.layerEs[0] = 10, item->base.compressionDepth = 50;
  return item;
}

// One layer 50 m deep, Es 10 MPa, loads beside the left end of a 10 m beam
// whose end span is 1 m wide. Expected: the vertical stress of Boussinesq's
// point force integrated over the layer's depth, over Es, summed over the
// loaded strip 1 m wide by numerical quadrature (computed apart).
TEST_P(LayeredEdgeSettlement, FollowsTheLayerSummationOfBoussinesqStresses) {
  const LayeredEdgeCase& c = GetParam();
  auto f = DeepLayer();
  f->leftEdgeLoads = Loads(c.kind, c.P1, c.P2, c.X1, c.X2);
  const double x[3] = {0, 4, 10}, y[3] = {0, 0, 0};
  double w[3];
  ASSERT_EQ(f->BuildEdgeSettlement(3, x, y, w), 1);
  // Settlements, in the model's sense (upward positive).
  EXPECT_NEAR(-w[0], c.expected[0], 0.01 * c.expected[0]);
  if (c.expected[1] > 0) {
    EXPECT_NEAR(-w[1], c.expected[1], 0.01 * c.expected[1]);
  }
  EXPECT_LT(w[1], w[2]);
  // Mirrored beside the right end (P1 is at the left end there too) they
  // settle the beam the other way round.
  auto mirrored = Loads(c.kind, c.kind == 1 ? c.P2 : c.P1, c.kind == 1 ? c.P1 : c.P2, c.X1, c.X2);
  auto g = DeepLayer();
  g->rightEdgeLoads = std::move(mirrored);
  double v[3];
  ASSERT_EQ(g->BuildEdgeSettlement(3, x, y, v), 1);
  EXPECT_NEAR(v[2], w[0], 1e-6 * std::fabs(w[0]));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayeredEdgeSettlement,
    ::testing::Values(LayeredEdgeCase{"Force", 0, 100, 0, 1, 0, {3.0876e-3, 5.4191e-4}},
                      LayeredEdgeCase{"Strip", 1, 30, 30, 1, 3, {1.2204e-3, 3.6360e-4}},
                      // P1 at the load's left (far) end, P2 at the beam's side, and the reverse.
                      LayeredEdgeCase{"RisingTowardsTheBeam", 1, 0, 60, 1, 3, {1.5065e-3, 0}},
                      LayeredEdgeCase{"FallingTowardsTheBeam", 1, 60, 0, 1, 3, {9.3444e-4, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A force at the beam end stands 0.02 L = 0.2 m out: as one put there.
TEST(LayeredEdgeSettlement, AForceAtTheEndStandsOutAtTheRatio) {
  auto f = DeepLayer(), g = DeepLayer();
  f->leftEdgeLoads = Loads(0, 100, 0, 0, 0), g->leftEdgeLoads = Loads(0, 100, 0, 0.2f, 0);
  const double x[2] = {0, 4}, y[2] = {0, 0};
  double a[2], b[2];
  ASSERT_EQ(f->BuildEdgeSettlement(2, x, y, a), 1);
  ASSERT_EQ(g->BuildEdgeSettlement(2, x, y, b), 1);
  EXPECT_LT(a[0], 0);
  EXPECT_DOUBLE_EQ(a[0], b[0]);
  EXPECT_DOUBLE_EQ(a[1], b[1]);
}

// A beam without bending stiffness follows the ground: every node settles
// as the free field does, and the ground's pushes add up to nothing.
TEST(EdgeSettlement, ALimpBeamFollowsTheGround) {
  auto limp = Beam(0, 1e-3);
  auto f = ElasticGround(1, 20, 0.2);
  f->leftEdgeLoads = Loads(0, 200, 0, 1, 0);
  ASSERT_EQ(limp->Solve(*f), 1);
  EXPECT_NEAR(limp->W(0, 0), -kR * 200 / 1, 1e-3 * kR * 200);
  EXPECT_NEAR(limp->W(9, 1), -kR * 200 / 6, 1e-3 * kR * 200 / 6);
  double sum = 0;
  for (size_t i = 0; i < limp->beams.size(); ++i) sum += limp->Reaction(i, 0) * 0.5;
  EXPECT_NEAR(sum, 0, 1e-3 * 200);
  // A stiff beam tilts towards the load.
  auto stiff = Beam(0);
  ASSERT_EQ(stiff->Solve(*f), 1);
  EXPECT_LT(stiff->W(0, 0), stiff->W(19, 1));
  EXPECT_LT(stiff->W(19, 1), kR * 200);
}

}  // namespace
