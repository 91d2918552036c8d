// The table method's superposition, load kind by load kind: the rigid beam's
// closed forms, equilibrium of every load on its own, mirror images, the
// split of distributed loads, edge loads beside the beam, the long beam and
// the load combinations.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/guo_calc.h"
#include "calc/guo_theory.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

CBeamGuoItem Beam(float t, int segments = 40) {
  CBeamGuoItem item;
  item.span.userT = 1;
  item.adoptedT = t;
  item.span.segmentCount = segments;
  item.base.selfWeight = 0;
  item.base.fullDeadLoad = item.base.fullLiveLoad = 0;
  return item;
}

CBeamLoad& AddLoad(CBeamGuoItem& item, int kind, float P1, float P2, float X1, float X2, int loadClass = 0) {
  auto l = std::make_unique<CBeamLoad>();
  l->kind = kind, l->loadClass = loadClass, l->P1 = P1, l->P2 = P2, l->X1 = X1, l->X2 = X2;
  item.span.loads.push_back(std::move(l));
  return *item.span.loads.back();
}

size_t Section(const CBeamGuoItem& item, float x) {
  for (size_t i = 0; i < item.sections.size(); ++i)
    if (std::fabs(item.sections[i] - x) < 1e-4f) return i;
  ADD_FAILURE() << "no section at " << x;
  return 0;
}

// The reaction's resultant by the trapezoidal rule over the sections.
double Resultant(const CBeamGuoItem& item, size_t row) {
  double sum = 0;
  for (size_t i = 1; i < item.sections.size(); ++i)
    sum += (item.values[row][i].p + item.values[row][i - 1].p) / 2 * (item.sections[i] - item.sections[i - 1]);
  return sum;
}

// A rigid beam (t = 0): uniform load p = 2q / (pi sqrt(1 - xi^2)),
// M(0) = (2/pi - 1/2) q l^2; central force p(0) = P / (pi l), M(0) = P l / pi.
TEST(GuoCalc, RigidBeamGivesTheRigidPunch) {
  CBeamGuoItem item = Beam(0);
  item.base.fullDeadLoad = 10;
  AddLoad(item, 0, 100, 0, 0, 0);
  ASSERT_EQ(item.Calculate(), 0);
  const float l = item.span.halfLength;
  const size_t mid = Section(item, 0), half = Section(item, l / 2);
  EXPECT_NEAR(item.values[1][mid].p, 20 / kPi, 0.01);
  EXPECT_NEAR(item.values[1][half].p, 20 / (kPi * std::sqrt(0.75)), 0.01);
  EXPECT_NEAR(item.values[1][mid].ML, (2 / kPi - 0.5) * 10 * l * l, 0.02);
  EXPECT_NEAR(item.values[3][mid].p, 100 / (kPi * l), 0.01);
  EXPECT_NEAR(item.values[3][mid].ML, 100 * l / kPi, 0.1);
  EXPECT_NEAR(item.values[3][mid].QL - item.values[3][mid].QR, 100, 0.01) << "the shear drops by the force";
  EXPECT_NEAR(item.values[3][mid].QL, 50, 0.01);
}

// Each load on its own: the reaction carries what lies on the beam (nothing
// for an edge load), and the ends are free of shear and moment.
TEST(GuoCalc, EveryLoadIsInEquilibrium) {
  const struct Case {
    const char* name;
    float t;
    int kind;
    float P1, P2, X1, X2, resultant;
  } cases[] = {
      {"force", 3, 0, 100, 0, 1.3f, 0, 100},
      {"force between levels", 4.2f, 0, 100, 0, -2.6f, 0, 100},
      {"couple", 6, 1, 80, 0, 0.7f, 0, 0},
      {"distributed", 2.5f, 6, 10, 30, -1, 3, 60},
      {"left edge force", 3, 2, 100, 0, 2, 0, 0},
      {"right distributed edge", 7, 5, 20, 10, 0.5f, 3, 0},
  };
  for (const Case& c : cases) {
    CBeamGuoItem item = Beam(c.t, 100);
    item.span.unitLength = 0.01f;
    AddLoad(item, c.kind, c.P1, c.P2, c.X1, c.X2);
    ASSERT_EQ(item.Calculate(), 0) << c.name;
    const auto& row = item.values[3];
    EXPECT_NEAR(Resultant(item, 3), c.resultant, 0.02 * 100) << c.name;
    EXPECT_NEAR(row.back().QR, 0, 1.0) << c.name;
    EXPECT_NEAR(row.back().MR, 0, 2.0) << c.name;
    EXPECT_NEAR(row.front().ML, 0, 2.0) << c.name;
  }
}

// A force left of the centre is the mirror image of one right of it.
TEST(GuoCalc, MirroredForceMirrorsItsResults) {
  CBeamGuoItem a = Beam(5), b = Beam(5);
  AddLoad(a, 0, 100, 0, 2.5f, 0);
  AddLoad(b, 0, 100, 0, -2.5f, 0);
  ASSERT_EQ(a.Calculate(), 0);
  ASSERT_EQ(b.Calculate(), 0);
  ASSERT_EQ(a.sections.size(), b.sections.size());
  const size_t n = a.sections.size();
  for (size_t i = 0; i < n; ++i) {
    const GuoSectionValue &u = a.values[3][i], &v = b.values[3][n - 1 - i];
    EXPECT_NEAR(u.p, v.p, 0.01) << i;
    EXPECT_NEAR(u.ML, v.MR, 0.05) << i;
    EXPECT_NEAR(u.QL, -v.QR, 0.05) << i;
  }
}

TEST(GuoCalc, DistributedLoadsSplitIntoForces) {
  const struct {
    int k;
    float q1, q2, length, e, F, c;
    int result;
  } cases[] = {
      {0, 10, 20, 1, 0.5f, 6.25f, 0.2667f, 1},  {1, 10, 20, 1, 0.5f, 8.75f, 0.7619f, 1},
      {0, 10, 10, 0.12f, 0.05f, 0.5f, 0.025f, 1}, {1, 10, 10, 0.12f, 0.05f, 0.5f, 0.075f, 1},
      {2, 10, 10, 0.12f, 0.05f, 0.2f, 0.11f, 1},  {0, 10, 10, 0.0f, 0.05f, 0, 0, 0},
      {0, 10, 10, 1, 0.0f, 0, 0, 0},
  };
  for (const auto& c : cases) {
    float F = -1, at = -1;
    EXPECT_EQ(CGuoTableCalc::SplitDistributedLoad(c.k, c.q1, c.q2, c.length, c.e, &F, &at), c.result)
        << c.k << " " << c.length << " " << c.e;
    EXPECT_NEAR(F, c.F, 1e-4) << c.k << " " << c.length;
    EXPECT_NEAR(at, c.c, 1e-4) << c.k << " " << c.length;
  }
}

// A distributed load over a whole short beam is the uniform load: the
// finite-beam result stands (a rigid beam: p(0) = 2q/pi, not q).
TEST(GuoCalc, ShortBeamKeepsTheFiniteResultOfADistributedLoad) {
  for (float t : {0.0f, 5.0f}) {
    CBeamGuoItem item = Beam(t, 40);
    item.span.unitLength = 0.01f;
    item.base.fullDeadLoad = 10;
    AddLoad(item, 6, 10, 10, -5, 10);
    ASSERT_EQ(item.Calculate(), 0);
    for (float x : {0.0f, 2.5f, -3.75f}) {
      const size_t i = Section(item, x);
      EXPECT_NEAR(item.values[3][i].p, item.values[1][i].p, 0.02 * item.values[1][i].p) << t << " " << x;
      EXPECT_NEAR(item.values[3][i].ML, item.values[1][i].ML, 0.02 * std::fabs(item.values[1][Section(item, 0)].ML))
          << t << " " << x;
    }
  }
}

TEST(GuoCalc, EdgeLoadsFarAwayAreIgnoredAndLongOnesCut) {
  CBeamGuoItem item = Beam(3);
  item.span.unitLength = 0.01f;
  AddLoad(item, 3, 100, 0, 10.0f, 0);          // X = 2 l
  AddLoad(item, 5, 10, 20, 7.5f, 5);           // from 1.5 l over l: cut at 1.9 l
  AddLoad(item, 5, 10, 14, 7.5f, 2);           // what is left of it
  ASSERT_EQ(item.Calculate(), 0);
  for (size_t i = 0; i < item.sections.size(); ++i) {
    EXPECT_EQ(item.values[3][i].p, 0);
    EXPECT_EQ(item.values[3][i].MR, 0);
    EXPECT_NEAR(item.values[4][i].p, item.values[5][i].p, 1e-4);
    EXPECT_NEAR(item.values[4][i].ML, item.values[5][i].ML, 1e-3);
  }
  // A left edge load is the mirror image of a right one.
  CBeamGuoItem a = Beam(3), b = Beam(3);
  AddLoad(a, 2, 100, 0, 1, 0);
  AddLoad(b, 3, 100, 0, 1, 0);
  ASSERT_EQ(a.Calculate(), 0);
  ASSERT_EQ(b.Calculate(), 0);
  const size_t n = a.sections.size();
  for (size_t i = 0; i < n; ++i) {
    EXPECT_NEAR(a.values[3][i].p, b.values[3][n - 1 - i].p, 1e-3);
    EXPECT_NEAR(a.values[3][i].ML, b.values[3][n - 1 - i].ML, 1e-3);
    EXPECT_NEAR(a.values[3][i].QL, -b.values[3][n - 1 - i].QL, 1e-3);
  }
}

// A long beam (t > 10): a force far from the ends by the infinite beam
// (p(0) = 2/(3 sqrt 3) P/L'), one near an end by the semi-infinite beam.
TEST(GuoCalc, LongBeamTakesTheInfiniteAndSemiInfiniteTables) {
  CBeamGuoItem item;  // t computed
  item.base.selfWeight = 0, item.base.fullDeadLoad = item.base.fullLiveLoad = 0;
  item.span.halfLength = 20;
  item.span.segmentCount = 400;
  AddLoad(item, 0, 100, 0, 0, 0);
  AddLoad(item, 0, 100, 0, 19, 0);
  ASSERT_EQ(item.Calculate(), 0);
  EXPECT_GT(item.adoptedT, 10);
  EXPECT_EQ(item.span.loads[0]->beamLengthKind, 1);
  EXPECT_EQ(item.span.loads[1]->beamLengthKind, 2);
  const float L = item.characteristicLength;
  const size_t mid = Section(item, 0);
  // The item's t = 5/3 (l/L)^3: p(0) = 2/(3 sqrt 3) P / L' with L'^3 = (3 pi/10) L^3.
  const double shrink = std::cbrt(3 * kPi / 10);
  EXPECT_NEAR(item.values[3][mid].p, 2 / (3 * std::sqrt(3.0)) * 100 / (L * shrink), 0.005 * 100 / L);
  EXPECT_NEAR(item.values[3][mid].QL - item.values[3][mid].QR, 100, 0.01);
  const size_t at = Section(item, 19);
  EXPECT_NEAR(item.values[4][at].QL - item.values[4][at].QR, 100, 0.01);
  // Away from the ends the load near one end is felt no more.
  EXPECT_NEAR(item.values[4][mid].p, 0, 0.01 * 100 / L);
  EXPECT_NEAR(item.values[4][mid].ML, 0, 0.02 * 100 * L);
}

TEST(GuoCalc, CombinationsTakeTheFactorsOfTheLoadClasses) {
  CBeamGuoItem item = Beam(2);
  item.base.fullDeadLoad = 10, item.base.fullLiveLoad = 5;
  AddLoad(item, 0, 100, 0, 1, 0, 1);
  AddLoad(item, 0, 50, 0, -1, 0, 0);
  ASSERT_EQ(item.Calculate(), 0);
  CGuoTableCalc calc(&item);
  for (size_t i : {size_t(0), Section(item, 0), Section(item, 1)}) {
    const GuoSectionValue d = calc.Combined(0, i), k = calc.Combined(1, i);
    const auto& v = item.values;
    EXPECT_NEAR(d.ML, 1.2f * v[1][i].ML + 1.4f * v[2][i].ML + 1.2f * v[3][i].ML + 1.4f * v[4][i].ML, 1e-3);
    EXPECT_NEAR(k.p, v[1][i].p + v[2][i].p + v[3][i].p + v[4][i].p, 1e-4);
  }
  EXPECT_GT(std::fabs(item.maxima[0].M), std::fabs(item.maxima[1].M));
}

}  // namespace

namespace {

// The interior of a long beam, 3 L or more from both ends, takes p = q,
// Q = 0 and M = 0.21 q L^2 whatever its length; nearer an end the table is
// read from the nearer end. Near the switch to the long beam (l = 9 m, t 58)
// that interior moment is the half-plane beam's within 5 %; longer beams bend
// less, so it errs on the safe side.
TEST(GuoCalc, LongUniformLoadTakesTheInteriorMomentFarFromTheEnds) {
  for (float l : {9.0f, 12.0f, 20.0f, 30.0f}) {
    SCOPED_TRACE(l);
    CBeamGuoItem item;  // t computed
    item.base.selfWeight = 0, item.base.fullLiveLoad = 0, item.base.fullDeadLoad = 10;
    item.span.halfLength = l;
    item.span.segmentCount = 40;
    ASSERT_EQ(item.Calculate(), 0);
    ASSERT_GT(item.adoptedT, 50);
    ASSERT_EQ(item.base.beamType, 1);
    const float L = item.characteristicLength;
    ASSERT_GE(l, 3 * L);
    const size_t mid = Section(item, 0);
    EXPECT_NEAR(item.values[1][mid].p, 10, 0.01);
    EXPECT_NEAR(item.values[1][mid].QL, 0, 1e-6);
    EXPECT_FLOAT_EQ(item.values[1][mid].ML, 21 * 0.01f * 10 * L * L);
    EXPECT_FLOAT_EQ(item.coefficients[1][mid].ML, 21);
    GuoHalfPlaneBeam ref(item.adoptedT, 240);
    ref.AddUniform(1);
    ASSERT_TRUE(ref.Solve());
    EXPECT_GT(item.values[1][mid].ML, 0.95 * ref.Moment(0) * 10 * l * l);
    // A section within 3 L of the right end reads the table from that end.
    const float x = item.sections[item.sections.size() - 3], beta = (l - x) / L;
    ASSERT_LT(l - x, 3 * L);
    EXPECT_FLOAT_EQ(item.coefficients[1][item.sections.size() - 3].ML,
                    LookupLongUniform(beta, LoadGuoTables()->longUniform[2]));
  }
}

}  // namespace

namespace {

// On the infinite beam the section at a load reads the table's entry at the
// load itself for the blocks that do not jump there (a force's p and M, a
// couple's p and Q); only the jumping block is read just left of the load.
TEST(GuoCalc, InfiniteBeamReadsTheTableAtItsLoad) {
  const std::shared_ptr<const GuoTables> tables = LoadGuoTables();
  ASSERT_TRUE(tables);
  for (int kind : {0, 1}) {
    SCOPED_TRACE(kind);
    CBeamGuoItem item;  // t computed
    item.base.selfWeight = 0, item.base.fullDeadLoad = item.base.fullLiveLoad = 0;
    item.span.halfLength = 20;
    item.span.segmentCount = 40;
    AddLoad(item, kind, 100, 0, 0.3f, 0);
    ASSERT_EQ(item.Calculate(), 0);
    ASSERT_EQ(item.span.loads[0]->beamLengthKind, 1);
    const GuoSectionValue& c = item.coefficients[3][Section(item, 0.3f)];
    const float(&row)[3][21] = kind == 0 ? tables->longForce : tables->longCouple;
    // The rows at the load show the table's sign: the blocks that change
    // sign left of the load (a force's Q, a couple's p and M) negated.
    if (kind == 0) {
      EXPECT_FLOAT_EQ(c.p, row[0][0]);
      EXPECT_FLOAT_EQ(c.ML, row[2][0]);
      EXPECT_FLOAT_EQ(c.QL, -(row[1][0] + 100));
    } else {
      EXPECT_FLOAT_EQ(c.p, -row[0][0]);
      EXPECT_FLOAT_EQ(c.QL, row[1][0]);
      EXPECT_FLOAT_EQ(c.ML, -(row[2][0] - 100));
    }
  }
}

}  // namespace

namespace {

// A beam at a table level (a force at t = 0, a couple at t = 1) of half length l = 2.3 m, 20 segments, so that x = +-0.69 m are sections at
// xi = +-0.3, and a load of 123.4 at +-1.15 m (alpha = 0.5). The coefficients
// are the shipped tables' row alpha = 0.5 of that level:
//   force  (JiZhongHZ, t = 0)  xi = 0.3: p 43.38, Q 29.33, M 13.87; xi = -0.3: p 23.36, Q 9.94, M 2.68
//   couple (JiZhongMHZ, t = 1) xi = 0.3: p 6.86, Q -64.32, M -65.44
// (the force's p on the rigid beam is the punch's (1 + 2 alpha xi) / (pi sqrt(1 - xi^2)):
// 1.3 / (pi 0.9539) = 0.4338). A load left of the centre reads the table at
// the mirrored section, and the mirror image turns the sign of a force's Q
// and of a couple's p and M. Each value is c 0.01 P, then over or times l:
// P / l, P, P l for a force and M / l^2, M / l, M for a couple; e.g. the
// force's p at xi = 0.3 is 43.38 0.01 123.4 / 2.3 = 23.274 kN/m.
TEST(GuoCalc, ValuesAreTheirCoefficientsScaledInOrder) {
  const struct Case {
    const char* name;
    int kind;
    float xP, x;
    float c[3];      // the signed coefficients p, Q, M
    double v[3];     // the values worked out from them
  } cases[] = {
      {"force right, section right", 0, 1.15f, 0.69f, {43.38f, 29.33f, 13.87f}, {23.274, 36.193, 39.366}},
      // The mirror image of the case above: p and M alike, Q turned.
      {"force left, section left", 0, -1.15f, -0.69f, {43.38f, -29.33f, 13.87f}, {23.274, -36.193, 39.366}},
      // Mirrored section xi = -0.3.
      {"force left, section right", 0, -1.15f, 0.69f, {23.36f, -9.94f, 2.68f}, {12.533, -12.266, 7.606}},
      {"couple right, section right", 1, 1.15f, 0.69f, {6.86f, -64.32f, -65.44f}, {1.6002, -34.509, -80.753}},
      // The mirror image: Q alike, p and M turned.
      {"couple left, section left", 1, -1.15f, -0.69f, {-6.86f, -64.32f, 65.44f}, {-1.6002, -34.509, 80.753}},
  };
  const float P = 123.4f, l = 2.3f;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CBeamGuoItem item = Beam(k.kind == 1 ? 1 : 0, 20);
    item.span.halfLength = l;
    AddLoad(item, k.kind, P, 0, k.xP, 0);
    ASSERT_EQ(item.Calculate(), 0);
    ASSERT_EQ(item.span.loads[0]->beamLengthKind, 0);
    const size_t i = Section(item, k.x);
    const GuoSectionValue &c = item.coefficients[3][i], &v = item.values[3][i];
    const float coef[3] = {c.p, c.QL, c.ML}, value[3] = {v.p, v.QL, v.ML};
    // The powers of l of the p, Q and M blocks.
    const int power[3] = {k.kind == 1 ? -2 : -1, k.kind == 1 ? -1 : 0, k.kind == 1 ? 0 : 1};
    for (int b = 0; b < 3; ++b) {
      SCOPED_TRACE(b);
      EXPECT_NEAR(coef[b], k.c[b], 0.003);
      EXPECT_NEAR(value[b], k.v[b], 0.002 + 0.0002 * std::fabs(k.v[b]));
      // c 0.01 P first, then the length, bit for bit.
      const float cP = coef[b] * 0.01f * P;
      const float expected = power[b] == -2 ? cP / (l * l) : power[b] == -1 ? cP / l : power[b] == 1 ? cP * l : cP;
      EXPECT_EQ(value[b], expected);
    }
    EXPECT_EQ(v.QR, v.QL);
    EXPECT_EQ(v.MR, v.ML);
  }
}

}  // namespace

namespace {

// The infinite beam's table is the side right of the load. Its coefficient
// rows keep the table's sign on the left and at the load, so the detailed
// report reads the table's entries beside the signed values: a 100 kN force
// has QL = +50 kN at its place beside the table's -50.
TEST(GuoCalc, InfiniteBeamRowsShowTheTablesSign) {
  const std::shared_ptr<const GuoTables> tables = LoadGuoTables();
  ASSERT_TRUE(tables);
  CBeamGuoItem item;  // t computed
  item.base.selfWeight = 0, item.base.fullDeadLoad = item.base.fullLiveLoad = 0;
  item.span.halfLength = 20;
  item.span.segmentCount = 40;
  AddLoad(item, 0, 100, 0, 0, 0);
  ASSERT_EQ(item.Calculate(), 0);
  ASSERT_EQ(item.span.loads[0]->beamLengthKind, 1);
  const float L = item.characteristicLength;
  const size_t at = Section(item, 0), left = Section(item, -1), right = Section(item, 1);
  EXPECT_NEAR(item.values[3][at].QL, 50, 0.01);
  EXPECT_NEAR(item.values[3][at].QR, -50, 0.01);
  EXPECT_NEAR(item.coefficients[3][at].QL, -50, 0.01);
  EXPECT_NEAR(item.coefficients[3][at].QR, -50, 0.01);
  const float c1 = LookupLong(1 / L + 0.00001f, tables->longForce[1]);
  EXPECT_FLOAT_EQ(item.coefficients[3][left].QL, c1);
  EXPECT_FLOAT_EQ(item.coefficients[3][right].QL, c1);
  EXPECT_FLOAT_EQ(item.values[3][left].QL, -item.values[3][right].QL) << "the shear is antisymmetric";
  EXPECT_GT(item.values[3][left].QL, 0);
}

}  // namespace
