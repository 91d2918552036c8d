// The table method against a beam on an elastic half-plane solved here on its
// own: the pressure constant on panels (denser towards the ends, where it is
// singular), the half-plane settlement of each panel in closed form, the
// free beam's bending as the fourth integral of load less pressure, matched
// at the panel middles with the two equilibrium conditions. Dimensionless
// with xi = x / l: S(xi) = a + b xi + 2t B(xi), S = -integral p ln|xi - s| ds,
// the flexibility t that of the item (10 (E0/E)(l/h)^3); a long beam of
// half length lambda L has t = 5/3 lambda^3 with the item's L.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/guo_calc.h"
#include "drawkit3d/numerics.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct RefLoad {
  int kind;        // 0 force, 1 couple (clockwise: the moment rises by it), 2 uniform over the beam
  double value;    // kN, kN.m or kN/m
  double at;       // xi of a force or couple
};

class PanelBeam {
 public:
  PanelBeam(double t, double l, std::vector<RefLoad> loads, int panels = 400)
      : m_t(t), m_l(l), m_loads(std::move(loads)), m_n(panels) {
    for (int j = 0; j <= m_n; ++j) m_s.push_back(-std::cos(kPi * j / m_n));
    Solve();
  }

  // Physical values at xi: p (kN/m), and Q, M just left (side -1) or just right (+1).
  double Pressure(double xi) const {
    for (int j = 0; j < m_n; ++j)
      if (xi <= m_s[j + 1]) return m_p[j] / m_l;
    return m_p.back() / m_l;
  }
  double Shear(double xi, int side) const { return PressureIntegral(xi, 0) - LoadShear(xi, side); }
  double Moment(double xi, int side) const { return (PressureIntegral(xi, 1) - LoadMoment(xi, side)) * m_l; }

 private:
  // Loads per unit xi: forces F, couples C / l, uniform q l.
  double ForceOf(const RefLoad& f) const { return f.kind == 1 ? f.value / m_l : f.kind == 2 ? f.value * m_l : f.value; }

  // 0: integral of p from -1 to xi; 1: of p (xi - s).
  double PressureIntegral(double xi, int power) const {
    double sum = 0;
    for (int j = 0; j < m_n && m_s[j] < xi; ++j) {
      const double a = m_s[j], b = std::min(m_s[j + 1], xi);
      sum += power == 0 ? m_p[j] * (b - a) : m_p[j] * ((xi - a) * (xi - a) - (xi - b) * (xi - b)) / 2;
    }
    return sum;
  }
  // A section within single precision of the load is at it.
  static bool Past(double xi, double at, int side) { return side > 0 ? xi > at - 1e-6 : xi > at + 1e-6; }
  double LoadShear(double xi, int side) const {
    double s = 0;
    for (const RefLoad& f : m_loads) {
      if (f.kind == 2) s += ForceOf(f) * (xi + 1);
      if (f.kind == 0 && Past(xi, f.at, side)) s += f.value;
    }
    return s;
  }
  double LoadMoment(double xi, int side) const {
    double m = 0;
    for (const RefLoad& f : m_loads) {
      if (f.kind == 2) m += ForceOf(f) * (xi + 1) * (xi + 1) / 2;
      if (f.kind == 0 && Past(xi, f.at, side)) m += f.value * (xi - f.at);
      if (f.kind == 1 && Past(xi, f.at, side)) m -= ForceOf(f);
    }
    return m;
  }

  void Solve() {
    const int size = m_n + 2;
    std::vector<double> A(static_cast<size_t>(size) * size, 0.0), rhs(size, 0.0);
    auto log = [](double u) { return std::fabs(u) < 1e-300 ? 0.0 : u * std::log(std::fabs(u)) - u; };
    for (int i = 0; i < m_n; ++i) {
      const double xi = -std::cos(kPi * (i + 0.5) / m_n);
      double* row = &A[static_cast<size_t>(i) * size];
      for (int j = 0; j < m_n; ++j) {
        const double a = m_s[j], b = m_s[j + 1];
        const double settle = -(log(b - xi) - log(a - xi));
        double bend = 0;
        if (a < xi) {
          const double e = std::min(b, xi);
          bend = (std::pow(xi - a, 4) - std::pow(xi - e, 4)) / 24;
        }
        row[j] = settle + 2 * m_t * bend;
      }
      row[m_n] = -1, row[m_n + 1] = -xi;
      double load = 0;
      for (const RefLoad& f : m_loads) {
        if (f.kind == 2) load += ForceOf(f) * std::pow(xi + 1, 4) / 24;
        if (f.kind == 0 && xi > f.at) load += f.value * std::pow(xi - f.at, 3) / 6;
        if (f.kind == 1 && xi > f.at) load -= ForceOf(f) * std::pow(xi - f.at, 2) / 2;
      }
      rhs[i] = 2 * m_t * load;
    }
    double force = 0, moment = 0;
    for (const RefLoad& f : m_loads) {
      if (f.kind == 2) force += 2 * ForceOf(f);
      if (f.kind == 0) force += f.value, moment += f.value * f.at;
      if (f.kind == 1) moment += ForceOf(f);
    }
    for (int j = 0; j < m_n; ++j) {
      const double a = m_s[j], b = m_s[j + 1];
      A[static_cast<size_t>(m_n) * size + j] = b - a;
      A[static_cast<size_t>(m_n + 1) * size + j] = (b * b - a * a) / 2;
    }
    rhs[m_n] = force, rhs[m_n + 1] = moment;
    ASSERT_TRUE(gaussj(A.data(), size, rhs.data(), 1));
    m_p.assign(rhs.begin(), rhs.begin() + m_n);
  }

  double m_t, m_l;
  std::vector<RefLoad> m_loads;
  int m_n;
  std::vector<double> m_s, m_p;
};

// A 10 m beam, 0.5 m high, E = 2 x 10^4 MPa, on E0 chosen for t: t = E0 / 2.
CBeamGuoItem Beam(float E0, int typedT, float t) {
  CBeamGuoItem item;
  item.span.foundationModulus = E0;
  item.span.userT = typedT;
  item.adoptedT = t;
  item.span.segmentCount = 20;
  item.base.selfWeight = 0, item.base.fullDeadLoad = item.base.fullLiveLoad = 0;
  return item;
}

struct BeamCase {
  const char* name;
  float E0;
  int typedT;
  float t;
  RefLoad load;
};

void PrintTo(const BeamCase& c, std::ostream* os) { *os << c.name; }

class GuoAgainstHalfPlane : public ::testing::TestWithParam<BeamCase> {};

// Every section of the beam (xi = -1 ... 1 by 0.1) against the panel beam:
// moments within 0.3 % of P l, shears within 0.3 % of P, pressures inside
// the beam within 1 % of P / l (P the force, the couple / l, or the uniform
// load's total); the free ends carry neither shear nor moment.
TEST_P(GuoAgainstHalfPlane, FiniteBeamMatchesTheReference) {
  const BeamCase& c = GetParam();
  CBeamGuoItem item = Beam(c.E0, c.typedT, c.t);
  const float l = item.span.halfLength;
  if (c.load.kind == 2) {
    item.base.fullLiveLoad = static_cast<float>(c.load.value);
  } else {
    auto load = std::make_unique<CBeamLoad>();
    load->kind = c.load.kind, load->P1 = static_cast<float>(c.load.value), load->X1 = static_cast<float>(c.load.at) * l;
    item.span.loads.push_back(std::move(load));
  }
  ASSERT_EQ(item.Calculate(), 0);
  const size_t row = c.load.kind == 2 ? 2 : 3;
  const double t = item.adoptedT;
  if (c.load.kind != 2) {
    ASSERT_LE(t, 10.0001) << "a finite beam";
  }
  const PanelBeam ref(t, l, {c.load});
  const double P = c.load.kind == 0 ? c.load.value : c.load.kind == 1 ? c.load.value / l : c.load.value * 2 * l;
  for (size_t i = 0; i < item.sections.size(); ++i) {
    const double xi = item.sections[i] / l;
    const GuoSectionValue& v = item.values[row][i];
    SCOPED_TRACE(testing::Message() << "xi " << xi);
    EXPECT_NEAR(v.ML, ref.Moment(xi, -1), 0.003 * P * l);
    EXPECT_NEAR(v.MR, ref.Moment(xi, +1), 0.003 * P * l);
    EXPECT_NEAR(v.QL, ref.Shear(xi, -1), 0.003 * P);
    EXPECT_NEAR(v.QR, ref.Shear(xi, +1), 0.003 * P);
    // Under a couple the pressure turns from lifting to pressing within a
    // few thousandths of l: its own section is left to the moments.
    const bool underCouple = c.load.kind == 1 && std::fabs(xi - c.load.at) < 1e-4;
    if (std::fabs(xi) < 0.95 && !underCouple) {
      EXPECT_NEAR(v.p, ref.Pressure(xi), 0.01 * P / l);
    }
  }
  EXPECT_NEAR(item.values[row].front().ML, 0, 1e-3 * P * l);
  EXPECT_NEAR(item.values[row].front().QL, 0, 1e-3 * P);
  EXPECT_NEAR(item.values[row].back().MR, 0, 1e-3 * P * l);
  EXPECT_NEAR(item.values[row].back().QR, 0, 1e-3 * P);
}

// t computed from E0 = 2, 10 and 20 MPa is 1, 5 and 10 in single precision
// (10.000001 for the last: before, it left the finite-beam tables); t typed
// as 10 the same; the uniform load also at t = 30 and 50, whose rows the
// uniform table holds.
INSTANTIATE_TEST_SUITE_P(
    Beams, GuoAgainstHalfPlane,
    ::testing::Values(BeamCase{"t1CentralForce", 2, 0, 0, {0, 500, 0}},
                      BeamCase{"t1OffCentreForce", 2, 0, 0, {0, 500, 0.6}},
                      BeamCase{"t1Couple", 2, 0, 0, {1, 300, 0.3}},
                      BeamCase{"t1Uniform", 2, 0, 0, {2, 40, 0}},
                      BeamCase{"t5CentralForce", 10, 0, 0, {0, 500, 0}},
                      BeamCase{"t5OffCentreForce", 10, 0, 0, {0, 500, -0.6}},
                      BeamCase{"t5Couple", 10, 0, 0, {1, 300, -0.3}},
                      BeamCase{"t5Uniform", 10, 0, 0, {2, 40, 0}},
                      BeamCase{"t10ComputedCentralForce", 20, 0, 0, {0, 500, 0}},
                      BeamCase{"t10ComputedOffCentreForce", 20, 0, 0, {0, 500, 0.6}},
                      BeamCase{"t10ComputedCouple", 20, 0, 0, {1, 300, 0.3}},
                      BeamCase{"t10ComputedUniform", 20, 0, 0, {2, 40, 0}},
                      BeamCase{"t10TypedCentralForce", 20, 1, 10, {0, 500, 0}},
                      BeamCase{"t10TypedOffCentreForce", 20, 1, 10, {0, 500, 0.6}},
                      BeamCase{"t10TypedCouple", 20, 1, 10, {1, 300, 0.3}},
                      BeamCase{"t30Uniform", 60, 0, 0, {2, 40, 0}},
                      BeamCase{"t50Uniform", 100, 0, 0, {2, 40, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// t = 10 computed (10.000001) and typed give the same beam, value for value.
TEST(GuoAtTen, ComputedTenIsTypedTen) {
  auto make = [](int typed) {
    CBeamGuoItem item = Beam(20, typed, 10);
    for (auto [kind, P, x] : {std::tuple{0, 500.0f, 0.0f}, std::tuple{0, 200.0f, 3.0f}, std::tuple{1, 300.0f, -1.5f}}) {
      auto load = std::make_unique<CBeamLoad>();
      load->kind = kind, load->P1 = P, load->X1 = x;
      item.span.loads.push_back(std::move(load));
    }
    EXPECT_EQ(item.Calculate(), 0);
    return item;
  };
  const CBeamGuoItem computed = make(0), typed = make(1);
  ASSERT_GT(computed.adoptedT, 10.0f) << "single precision makes it 10.000001";
  ASSERT_EQ(computed.sections.size(), typed.sections.size());
  for (size_t r = 3; r < 6; ++r) {
    EXPECT_EQ(computed.span.loads[r - 3]->beamLengthKind, 0);
    for (size_t i = 0; i < computed.sections.size(); ++i) {
      EXPECT_NEAR(computed.values[r][i].ML, typed.values[r][i].ML, 1e-3);
      EXPECT_NEAR(computed.values[r][i].QR, typed.values[r][i].QR, 1e-3);
      EXPECT_NEAR(computed.values[r][i].p, typed.values[r][i].p, 1e-3);
    }
  }
}

// Above t = 10 a force takes the infinite-beam tables (t 30: l = 2.6 L,
// t 50: l = 3.1 L); against a beam of 2 x 12 L on the half-plane with the
// item's L (t = 5/3 x 12^3) its moment and pressure under the load hold.
TEST(GuoLongBeam, ForcesAboveTenAreTheInfiniteBeams) {
  for (float E0 : {60.0f, 100.0f}) {
    SCOPED_TRACE(E0);
    CBeamGuoItem item = Beam(E0, 0, 0);
    auto force = std::make_unique<CBeamLoad>();
    force->kind = 0, force->P1 = 500, force->X1 = 0;
    item.span.loads.push_back(std::move(force));
    ASSERT_EQ(item.Calculate(), 0);
    ASSERT_GT(item.adoptedT, 10.0f);
    EXPECT_EQ(item.span.loads[0]->beamLengthKind, 1);
    const double L = item.characteristicLength, lambda = 12;
    const PanelBeam ref(5.0 / 3.0 * lambda * lambda * lambda, lambda * L, {{0, 500, 0}}, 600);
    const size_t mid = item.sections.size() / 2;
    ASSERT_NEAR(item.sections[mid], 0, 1e-5);
    EXPECT_NEAR(item.values[3][mid].ML, ref.Moment(0, -1), 0.01 * 500 * L);
    EXPECT_NEAR(item.values[3][mid].p, ref.Pressure(1e-6), 0.02 * 500 / L);
  }
}

}  // namespace
