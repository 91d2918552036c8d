// The finite-element beam models checked against the closed forms of a beam
// on a Winkler foundation (Hetényi): the Winkler elements and the
// interaction model's full foundation element, on long and short free beams.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/beam_fem.h"
#include "drawkit3d/messages.h"
#include "easy_beam.h"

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

// A force (kind 0) at x or a uniform load (kind 1) over the whole beam.
struct Loading {
  int kind;
  double P, x;
};

// A free beam of `length` m in `count` equal elements, solved by either
// method: on the Winkler elements of the records, or as the interaction
// method's easy model on its foundation element over a Winkler bed.
struct Solved {
  Solved(Method m, double length, int count, const std::vector<Loading>& loads)
      : method(m), easy(0, length, count, kE, kI, kB) {
    if (m == kWinklerElements) {
      data = FreeBeam(length, count);
      const double e = length / count;
      for (const Loading& l : loads) {
        if (l.kind == 0) {
          const int k = std::min(count - 1, static_cast<int>(std::lround(l.x / e)));
          AddLoad(*data.elements[k], 0, static_cast<float>(l.P), 0, static_cast<float>(l.x - k * e), 0);
        } else {
          for (auto& el : data.elements) AddLoad(*el, 1, static_cast<float>(l.P), static_cast<float>(l.P), 0, static_cast<float>(e));
        }
      }
      ok = winkler.Solve(data) == 0;
    } else {
      for (const Loading& l : loads)
        if (l.kind == 0) easy.Force(l.P, l.x);
        else easy.Spread(l.P, l.P, 0, length);
      ok = easy.Solve(*bed) == 1;
    }
  }
  // Element e's settlement, moment and shear just inside its start.
  double W(size_t e) const { return method == kWinklerElements ? data.elements[e]->dispStart : easy.W(e, 0); }
  double Moment(size_t e) const {
    return method == kWinklerElements ? data.elements[e]->momentStart : easy.Moment(e, 0);
  }
  double Shear(size_t e) const { return method == kWinklerElements ? data.elements[e]->shearStart : easy.Shear(e, 0); }
  double ShearEnd(size_t e) const { return method == kWinklerElements ? data.elements[e]->shearEnd : easy.Shear(e, 1); }

  Method method;
  CBeamFemModelData data;
  CBeamFemModel winkler;
  EasyBeam easy;
  std::unique_ptr<CBeamInteractItem> bed = WinklerBed(kK);
  bool ok = false;
};

class LongBeam : public ::testing::TestWithParam<Method> {};

// P 100 kN at the middle of a 40 m beam: beta 0.35566 /m, w0 = P beta / 2k
// 0.889 mm, M0 = P / 4 beta 70.29 kN m, p0 17.78 kN/m; and along the beam.
TEST_P(LongBeam, ForceAtTheMiddleMatchesTheInfiniteBeamWithinOnePercent) {
  ASSERT_NEAR(kBeta, 0.35566, 0.00001);
  const int count = GetParam() == kWinklerElements ? 40 : 200;
  Solved s(GetParam(), 40, count, {{0, 100, 20}});
  ASSERT_TRUE(s.ok);
  const size_t right = count / 2;
  EXPECT_NEAR(s.W(right) * 1000, 0.889, 0.00889);
  EXPECT_NEAR(std::fabs(s.Moment(right)), 70.29, 0.7029);
  EXPECT_NEAR(std::fabs(s.Shear(right)), 50.0, 0.5);
  // Down the beam, every 2 m to 10 m from the load.
  const double step = 40.0 / count;
  for (int k = 1; k <= 5; ++k) {
    const size_t e = right + static_cast<size_t>(std::lround(2 * k / step));
    const double x = 2.0 * k;
    EXPECT_NEAR(s.W(e), W(100, x), 0.01 * W(100, 0)) << x;
    EXPECT_NEAR(std::fabs(s.Moment(e)), std::fabs(M(100, x)), 0.01 * M(100, 0)) << x;
    EXPECT_NEAR(std::fabs(s.Shear(e)), std::fabs(Q(100, x)), 0.01 * Q(100, 0)) << x;
  }
  // The beam settles under the load with the sign of P.
  EXPECT_GT(s.W(right), 0);
  if (GetParam() == kFoundationElement) {
    EXPECT_NEAR(s.easy.Reaction(right, 0), 17.78, 0.1778);
    // The reactions carry the load.
    EXPECT_NEAR(s.easy.PushSum(), 100, 1e-6);
  }
}

// A uniform load on a free beam only settles it: w = q / (K b), no moment
// and no shear, the free ends included.
TEST_P(LongBeam, UniformLoadOnAFreeBeamSettlesWithoutBending) {
  const int count = 20;
  Solved s(GetParam(), 10, count, {{1, 30, 0}});
  ASSERT_TRUE(s.ok);
  // The foundation element lumps the foundation at the nodes: within 1 %.
  const double tol = GetParam() == kWinklerElements ? 1e-5 : 0.01;
  for (size_t e = 0; e < count; ++e) {
    EXPECT_NEAR(s.W(e), 30 / (kK * kB), tol * 30 / (kK * kB)) << e;
    EXPECT_NEAR(s.Moment(e), 0, tol * 30 * 100 / 8) << e;
    EXPECT_NEAR(s.Shear(e), 0, tol * 30 * 10 / 2) << e;
    EXPECT_NEAR(s.ShearEnd(e), 0, tol * 30 * 10 / 2) << e;
  }
  if (GetParam() == kFoundationElement)
    for (size_t e = 0; e < count; ++e) {
      EXPECT_NEAR(s.easy.Reaction(e, 0), 30, 0.3) << e;
      EXPECT_NEAR(s.easy.Reaction(e, 1), 30, 0.3) << e;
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
    Solved s(m, length, count, {{0, 100, 2}});
    ASSERT_TRUE(s.ok);
    EXPECT_NEAR(s.W(count / 2), w0, 0.01 * w0) << m;
    EXPECT_NEAR(std::fabs(s.Moment(count / 2)), m0, 0.01 * m0) << m;
  }
}

// A beam of two spans, as the program builds one (a line per span, each
// drawn from its left support): the elements of the second line follow
// those of the first, and every element takes the reactions of the nodes
// it stands on, as on one line with the same cuts.
TEST(FoundationElement, ReactionsComeToTheirOwnElementsOverEverySpan) {
  EasyBeam a(0, 10, 20, kE, kI, kB), b(0, 4, 8, kE, kI, kB);
  CFemDataEasy2D& in = b.model.input;
  auto* n = new CJsNode;
  n->m_nID = 3, n->m_fx = 10, n->m_fy = 0;
  in.m_cNode.push_back(n);
  auto* line = new CJsLine;
  line->m_nID = 2, line->m_nNodeID[0] = 2, line->m_nNodeID[1] = 3, line->m_fDivLen = 6;
  for (int j = 0; j < 12; ++j) line->m_cFixedDivPoint.push_back(j / 12.0);
  in.m_cLine.push_back(line);
  auto* second = new CJsLineGouJian;
  second->m_nID = second->m_nJsLineID = 2;
  second->m_fE = b.member->m_fE, second->m_fG = b.member->m_fG, second->m_fMju = b.member->m_fMju;
  second->m_fA = b.member->m_fA, second->m_fIy = second->m_fIt = kI, second->m_fB = kB;
  in.m_cLineGJ.push_back(second);
  a.Force(100, 2.6), b.Force(100, 2.6);
  a.Spread(20, 40, 6, 0.5);
  auto* l = new CJsLineLoad;
  l->m_nID = 2, l->m_nGongKuangHao = 1, l->m_nType = 5;
  l->m_fP[1] = 20, l->m_fP[2] = 40, l->m_fP[3] = 2, l->m_fP[4] = 0.5;
  second->m_cLoad.push_back(l);
  auto bed = WinklerBed(kK);
  ASSERT_EQ(a.Solve(*bed), 1);
  ASSERT_EQ(b.Solve(*bed), 1);
  ASSERT_EQ(a.beams.size(), 20u);
  ASSERT_EQ(b.beams.size(), 20u);
  for (size_t e = 0; e < 20; ++e) {
    EXPECT_NEAR(a.W(e, 0), b.W(e, 0), 1e-9) << e;
    EXPECT_NEAR(a.Reaction(e, 0), b.Reaction(e, 0), 1e-6) << e;
    EXPECT_NEAR(a.Reaction(e, 1), b.Reaction(e, 1), 1e-6) << e;
  }
  EXPECT_GT(a.Reaction(5, 0), a.Reaction(0, 0)) << "most under the force";
  // A node used by elements of lengths 2 and 3 (width 1): length 2.5, area
  // 2.5, so its push is K w 2.5.
  EasyBeam c(0, 5, 1, kE, kI, kB);
  c.model.input.m_cLine[0]->m_cFixedDivPoint = {0.0, 0.4};
  c.Force(10, 1);
  ASSERT_EQ(c.Solve(*bed), 1);
  EXPECT_DOUBLE_EQ(FoundationOf(c.model)->length[1], 2.5);
  EXPECT_NEAR(c.Reaction(0, 1) * FoundationOf(c.model)->length[1] / (kK * c.W(0, 1)), 2.5, 1e-6);
}

TEST(FoundationElement, SingularFoundationStopsWithAMessage) {
  EasyBeam s(0, 10, 10, kE, kI, kB);
  s.Force(100, 3.5);
  ClearMessageLog();
  auto none = WinklerBed(0);
  EXPECT_EQ(s.Solve(*none), 0);
  EXPECT_TRUE(s.beams.empty()) << "nothing solved";
  bool told = false;
  for (const JsMessage& m : MessageLog()) told = told || std::string(m.text).find("地基柔度矩阵奇异") != std::string::npos;
  EXPECT_TRUE(told);
  // Without foundation and supports the Winkler model is a mechanism.
  CBeamFemModelData d = FreeBeam(10, 10);
  AddLoad(*d.elements[3], 0, 100, 0, 0.5f, 0);
  for (auto& e : d.elements) e->bedCoefficient = 0;
  CBeamFemModel winkler;
  ClearMessageLog();
  EXPECT_EQ(winkler.Solve(d), 2);
  EXPECT_FALSE(MessageLog().empty());
  EXPECT_EQ(d.elements[3]->dispStart, 0) << "results stay as they were";
}

// One 2 m layer, Es 5000 kPa, under a 2 x 2 m area loaded 100 kPa: the
// centre settles 4 B I(1, 2) p / Es = 27.9 mm.
TEST(LayeredFoundation, TributaryRectangleSettlesByTheLayerSummation) {
  CBeamInteractItem one;
  one.model = 2;
  one.base.layerCount = 1, one.base.compressionDepth = 2;
  one.base.layerThickness[0] = 2, one.base.layerEs[0] = 5;
  const double x = 0, y = 0, area = 4, length = 2;
  double f = 0;
  one.tributaryLengths = &length;
  one.BuildFlexibility(1, &x, &y, &area, &f);
  EXPECT_NEAR(400 * f * 1000, 27.9, 0.1);
  // A beam on two layers: the foundation carries the load, symmetrically.
  CBeamInteractItem layered;
  layered.model = 2;
  layered.base.layerCount = 2, layered.base.compressionDepth = 9;
  layered.base.layerThickness[0] = 3, layered.base.layerEs[0] = 8;
  layered.base.layerThickness[1] = 6, layered.base.layerEs[1] = 20;
  EasyBeam s(0, 10, 20, kE, kI, kB);
  s.Force(500, 5);
  ASSERT_EQ(s.Solve(layered), 1);
  EXPECT_NEAR(s.PushSum(), 500, 1e-6);
  EXPECT_GT(s.W(10, 0), 0);
  EXPECT_NEAR(s.W(2, 0), s.W(17, 1), 1e-6);
  // A layered soil spreads the load: the nodes far from it settle too.
  EXPECT_GT(s.W(0, 0), 0);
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
