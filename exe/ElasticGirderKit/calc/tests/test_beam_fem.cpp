// The finite-element beam models checked against the closed forms of a beam
// on a Winkler foundation (Hetényi): the Winkler elements and the
// interaction model's full foundation element, on long and short free beams.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/beam_fem.h"
#include "drawkit3d/messages.h"

namespace {

// E 3.0e7 kPa, b 1 m, h 0.5 m, K 20000 kN/m3.
constexpr double kE = 3.0e7, kB = 1.0, kH = 0.5, kK = 20000.0;
const double kI = kB * kH * kH * kH / 12;
const double kBeta = std::pow(kK * kB / (4 * kE * kI), 0.25);

// A free beam of `length` m in `count` equal elements on the x axis from 0,
// numbered 1 ... count + 1 from the left unless `reversed`.
CBeamFemModelData FreeBeam(double length, int count, bool reversed = false) {
  CBeamFemModelData d;
  for (int i = 0; i <= count; ++i) {
    auto n = std::make_unique<CBeamFemNodeRec>();
    n->number = reversed ? count + 1 - i : i + 1;
    n->support = 0;
    n->x = static_cast<float>(length * i / count);
    d.nodes.push_back(std::move(n));
  }
  for (int i = 0; i < count; ++i) {
    auto e = std::make_unique<CBeamFemElementRec>();
    e->number = i + 1;
    e->startNode = d.nodes[i]->number, e->endNode = d.nodes[i + 1]->number;
    e->modulus = static_cast<float>(kE), e->width = static_cast<float>(kB), e->height = static_cast<float>(kH);
    e->inertia = static_cast<float>(kI), e->bedCoefficient = static_cast<float>(kK);
    d.elements.push_back(std::move(e));
  }
  return d;
}

void AddLoad(CBeamFemElementRec& e, int kind, float P1, float P2, float X1, float X2) {
  auto l = std::make_unique<CBeamLoad>();
  l->kind = kind, l->P1 = P1, l->P2 = P2, l->X1 = X1, l->X2 = X2;
  e.loads.push_back(std::move(l));
}

// Infinite beam, force P at x = 0 (Hetényi): deflection, moment, shear magnitude.
double W(double P, double x) {
  const double bx = kBeta * std::fabs(x);
  return P * kBeta / (2 * kK * kB) * std::exp(-bx) * (std::cos(bx) + std::sin(bx));
}
double M(double P, double x) {
  const double bx = kBeta * std::fabs(x);
  return P / (4 * kBeta) * std::exp(-bx) * (std::cos(bx) - std::sin(bx));
}
double Q(double P, double x) {
  const double bx = kBeta * std::fabs(x);
  return P / 2 * std::exp(-bx) * std::cos(bx);
}

enum Method { kWinklerElements, kFoundationElement };

struct Solved {
  CBeamFemModelData data;
  CBeamInteractModel interact;
  CBeamFemModel winkler;
  int status = -1;
};

void Solve(Solved& s, Method m) {
  if (m == kWinklerElements) s.status = s.winkler.Solve(s.data);
  else {
    CWinklerFlexibility f(kK);
    s.status = s.interact.Solve(s.data, f);
  }
}

class LongBeam : public ::testing::TestWithParam<Method> {};

// P 100 kN at the middle of a 40 m beam: beta 0.35566 /m, w0 = P beta / 2k
// 0.889 mm, M0 = P / 4 beta 70.29 kN m, p0 17.78 kN/m; and along the beam.
TEST_P(LongBeam, ForceAtTheMiddleMatchesTheInfiniteBeamWithinOnePercent) {
  ASSERT_NEAR(kBeta, 0.35566, 0.00001);
  const int count = GetParam() == kWinklerElements ? 40 : 200;
  Solved s;
  s.data = FreeBeam(40, count);
  AddLoad(*s.data.elements[count / 2], 0, 100, 0, 0, 0);
  Solve(s, GetParam());
  ASSERT_EQ(s.status, 0);
  const CBeamFemElementRec& right = *s.data.elements[count / 2];
  EXPECT_NEAR(right.dispStart * 1000, 0.889, 0.00889);
  EXPECT_NEAR(std::fabs(right.momentStart), 70.29, 0.7029);
  EXPECT_NEAR(std::fabs(right.shearStart), 50.0, 0.5);
  // Down the beam, every 2 m to 10 m from the load.
  const double step = 40.0 / count;
  for (int k = 1; k <= 5; ++k) {
    const int e = count / 2 + static_cast<int>(std::lround(2 * k / step));
    const CBeamFemElementRec& r = *s.data.elements[e];
    const double x = 2.0 * k;
    EXPECT_NEAR(r.dispStart, W(100, x), 0.01 * W(100, 0)) << x;
    EXPECT_NEAR(std::fabs(r.momentStart), std::fabs(M(100, x)), 0.01 * M(100, 0)) << x;
    EXPECT_NEAR(std::fabs(r.shearStart), std::fabs(Q(100, x)), 0.01 * Q(100, 0)) << x;
  }
  // The moment sags under the load and the beam settles: both with the sign of P.
  EXPECT_GT(right.dispStart, 0);
  if (GetParam() == kFoundationElement) {
    const double p0 = s.interact.reactionStart[count / 2];
    EXPECT_NEAR(p0, 17.78, 0.1778);
    // The reactions carry the load.
    double sum = 0;
    for (double r : s.interact.nodalForce) sum += r;
    EXPECT_NEAR(sum, 100, 1e-6);
  }
}

// A uniform load on a free beam only settles it: w = q / (K b), no moment.
TEST_P(LongBeam, UniformLoadOnAFreeBeamSettlesWithoutBending) {
  const int count = 20;
  Solved s;
  s.data = FreeBeam(10, count);
  for (auto& e : s.data.elements) AddLoad(*e, 1, 30, 30, 0, 10.0f / count);
  Solve(s, GetParam());
  ASSERT_EQ(s.status, 0);
  // The foundation element lumps the foundation at the nodes: within 1 %.
  const double tol = GetParam() == kWinklerElements ? 1e-5 : 0.01;
  for (const auto& e : s.data.elements) {
    EXPECT_NEAR(e->dispStart, 30 / (kK * kB), tol * 30 / (kK * kB));
    EXPECT_NEAR(e->momentStart, 0, tol * 30 * 100 / 8);
    EXPECT_NEAR(e->shearEnd, 0, tol * 30 * 10 / 2);
  }
  if (GetParam() == kFoundationElement)
    for (size_t i = 0; i < s.interact.reactionStart.size(); ++i) {
      EXPECT_NEAR(s.interact.reactionStart[i], 30, 0.3) << i;
      EXPECT_NEAR(s.interact.reactionEnd[i], 30, 0.3) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, LongBeam, ::testing::Values(kWinklerElements, kFoundationElement),
                         [](const auto& info) {
                           return std::string(info.param == kWinklerElements ? "WinklerElements" : "FoundationElement");
                         });

// Short beam, force P at the middle of a free beam of length 2a (Hetényi's
// finite beam): w(0) = P beta / (2 k) (cosh 2ba + cos 2ba + 2) / (sinh 2ba + sin 2ba).
TEST(ShortBeam, ForceAtTheMiddleMatchesTheFiniteBeam) {
  const double length = 4, ba = kBeta * length / 2;
  const double w0 = 100 * kBeta / (2 * kK * kB) * (std::cosh(2 * ba) + std::cos(2 * ba) + 2) /
                    (std::sinh(2 * ba) + std::sin(2 * ba));
  const double m0 = 100 / (4 * kBeta) * (std::cosh(2 * ba) - std::cos(2 * ba)) / (std::sinh(2 * ba) + std::sin(2 * ba));
  for (Method m : {kWinklerElements, kFoundationElement}) {
    const int count = m == kWinklerElements ? 4 : 80;
    Solved s;
    s.data = FreeBeam(length, count);
    AddLoad(*s.data.elements[count / 2], 0, 100, 0, 0, 0);
    Solve(s, m);
    ASSERT_EQ(s.status, 0);
    const CBeamFemElementRec& r = *s.data.elements[count / 2];
    EXPECT_NEAR(r.dispStart, w0, 0.01 * w0) << m;
    EXPECT_NEAR(std::fabs(r.momentStart), m0, 0.01 * m0) << m;
  }
}

// Nodes numbered right to left: the elements still take their own nodes.
TEST(FoundationElement, ElementsTakeTheirNodesByNumber) {
  Solved a, b;
  a.data = FreeBeam(10, 20);
  b.data = FreeBeam(10, 20, true);
  for (Solved* s : {&a, &b}) {
    AddLoad(*s->data.elements[5], 0, 100, 0, 0.1f, 0);
    AddLoad(*s->data.elements[12], 1, 20, 40, 0, 0.5f);
    Solve(*s, kFoundationElement);
    ASSERT_EQ(s->status, 0);
  }
  for (size_t e = 0; e < a.data.elements.size(); ++e) {
    EXPECT_NEAR(a.data.elements[e]->dispStart, b.data.elements[e]->dispStart, 1e-9) << e;
    EXPECT_NEAR(a.interact.reactionStart[e], b.interact.reactionStart[e], 1e-6) << e;
    EXPECT_NEAR(a.interact.reactionEnd[e], b.interact.reactionEnd[e], 1e-6) << e;
  }
  // A node used by elements of lengths 2 and 3 (width 1): length 2.5, area 2.5.
  CBeamFemModelData d = FreeBeam(5, 2);
  d.nodes[1]->x = 2;
  CBeamInteractModel model;
  CWinklerFlexibility f(kK);
  AddLoad(*d.elements[0], 0, 10, 0, 1, 0);
  ASSERT_EQ(model.Solve(d, f), 0);
  EXPECT_NEAR(model.nodalForce[1] / (kK * d.elements[0]->dispEnd), 2.5, 1e-6);
}

TEST(FoundationElement, SingularFoundationStopsWithAMessage) {
  Solved s;
  s.data = FreeBeam(10, 10);
  AddLoad(*s.data.elements[3], 0, 100, 0, 0.5f, 0);
  ClearMessageLog();
  CWinklerFlexibility none(0.0);
  EXPECT_EQ(s.interact.Solve(s.data, none), 3);
  bool told = false;
  for (const JsMessage& m : MessageLog()) told = told || std::string(m.text).find("地基柔度矩阵奇异") != std::string::npos;
  EXPECT_TRUE(told);
  EXPECT_EQ(s.data.elements[3]->dispStart, 0) << "results stay as they were";
  // Without foundation and supports the Winkler model is a mechanism.
  for (auto& e : s.data.elements) e->bedCoefficient = 0;
  ClearMessageLog();
  EXPECT_EQ(s.winkler.Solve(s.data), 2);
  EXPECT_FALSE(MessageLog().empty());
}

// One 2 m layer, Es 5000 kPa, under a 2 x 2 m area loaded 100 kPa: the
// centre settles 4 B I(1, 2) p / Es = 27.9 mm.
TEST(LayeredFoundation, TributaryRectangleSettlesByTheLayerSummation) {
  settlement::soil_date_xy soil;
  soil.top = 0;
  ASSERT_EQ(soil.Prepare_Memery(1), 1);
  soil[0].thick = 2, soil[0].Es = 5000;
  CLayeredFlexibility flex(soil);
  const double x = 0, y = 0, area = 4, length = 2;
  double f = 0;
  flex.FillFlexibilityMatrix(1, &x, &y, &area, &length, &f);
  EXPECT_NEAR(400 * f * 1000, 27.9, 0.1);
  // A beam on two layers: the foundation carries the load, symmetrically.
  soil.Prepare_Memery(2);
  soil[0].thick = 3, soil[0].Es = 8000, soil[1].thick = 6, soil[1].Es = 20000;
  CLayeredFlexibility layered(soil);
  Solved s;
  s.data = FreeBeam(10, 20);
  AddLoad(*s.data.elements[10], 0, 500, 0, 0, 0);
  ASSERT_EQ(s.interact.Solve(s.data, layered), 0);
  double sum = 0;
  for (double r : s.interact.nodalForce) sum += r;
  EXPECT_NEAR(sum, 500, 1e-6);
  EXPECT_GT(s.data.elements[10]->dispStart, 0);
  EXPECT_NEAR(s.data.elements[2]->dispStart, s.data.elements[17]->dispEnd, 1e-6);
  // A layered soil spreads the load: the nodes far from it settle too.
  EXPECT_GT(s.data.elements[0]->dispStart, 0);
}

TEST(BeamFemModel, SupportsAndBadNodeNumbers) {
  // A simply supported beam without foundation: P L^3 / 48 EI at the middle.
  CBeamFemModelData d = FreeBeam(6, 2);
  for (auto& e : d.elements) e->bedCoefficient = 0;
  d.nodes.front()->support = 2, d.nodes.back()->support = 2;
  AddLoad(*d.elements[1], 0, 12, 0, 0, 0);
  CBeamFemModel model;
  ASSERT_EQ(model.Solve(d), 0);
  EXPECT_NEAR(d.elements[0]->dispEnd, 12 * 216 / (48 * kE * kI), 1e-9);
  EXPECT_NEAR(std::fabs(d.elements[0]->momentEnd), 12 * 6 / 4.0, 1e-4);
  EXPECT_NEAR(d.elements[0]->dispStart, 0, 1e-12);
  // Fixed at the left: a cantilever, P L^3 / 3 EI at the tip.
  d.nodes.front()->support = 1, d.nodes.back()->support = 0;
  d.elements[1]->loads.clear();
  AddLoad(*d.elements[1], 0, 12, 0, 3, 0);
  ASSERT_EQ(model.Solve(d), 0);
  EXPECT_NEAR(d.elements[1]->dispEnd, 12 * 216 / (3 * kE * kI), 1e-9);
  // Free, fixed, pinned: only the deflection and the bending rotation are
  // ever held; the twist stays free (the beam's own torsion carries it).
  d.nodes[1]->support = 2;
  ASSERT_EQ(model.Solve(d), 0);
  const int held[3][3] = {{2, 0, 2}, {2, 0, 0}, {0, 0, 0}};
  for (int n = 0; n < 3; ++n)
    for (int p = 0; p < 3; ++p) EXPECT_EQ(model.m_aNode[n]->m_nYueShu[p], held[n][p]) << n << " " << p;
  d.nodes[1]->support = 0;
  EXPECT_EQ(model.FindNodeIndex(3), 2);
  EXPECT_EQ(model.FindNodeIndex(9), -1);
  d.elements[1]->endNode = 9;
  ClearMessageLog();
  EXPECT_EQ(model.Solve(d), 1);
  d.elements[1]->endNode = 3;
  d.nodes[2]->number = 1;
  EXPECT_EQ(model.Solve(d), 1) << "a node number used twice";
}

}  // namespace
