// Open sections on supports: each support kind holds its conditions, and a
// symmetric arch solved whole is its half mirrored.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "book_file.h"
#include "item/LiningItem.h"
#include "item/tests/run_with_sketch.h"
#include "sections/LiningShapes.h"
#include "sections/tests/line_values.h"

using namespace lining;

namespace {

struct SupportCase {
  const char* name;
  int type;  // 1 arch, 2 arch on walls
  int kind;  // 0 hinged, 1 fixed, 2 elastic
};

class OpenSections : public ::testing::TestWithParam<SupportCase> {
 protected:
  CLiningItem item;
  BookFile book;
  CLiningSection& sec = *item.GetSection(GetParam().type);
  // Sets the left (and, the shape being symmetric, the right) support; the foot width.
  double SetSupport(int kind, float k) {
    if (auto* a = dynamic_cast<CLiningArch*>(&sec)) {
      a->m_nLeftSupport = kind;
      a->m_fLeftSupportK = k;
      return a->m_fLeftFootThickness;
    }
    const lining_test::LineValues r(&sec);
    // Fields of the support kind, its coefficient and the foot thickness.
    const size_t kindAt = r.Type() == 2 ? 15 : 1, kAt = r.Type() == 2 ? 17 : 3, footAt = r.Type() == 2 ? 3 : 13;
    r.SetValue(kindAt, kind);
    r.SetValue(kAt, k);
    return r.V(footAt);
  }
};

}  // namespace

TEST_P(OpenSections, BothFeetHoldTheirConditions) {
  const int kind = GetParam().kind;
  const double t = SetSupport(kind, 800);
  item.m_Loads.m_bSymmetric = 0;  // whole section: both supports are in the chain
  ASSERT_GE(sec.Calculate(book), 0);
  const LiningRunResult& r = sec.m_Result;
  ASSERT_GE(r.members, 2);
  const int n = r.segments;
  const double* feet[2] = {r.Node(0, 0), r.Node(r.members - 1, n)};
  for (int side = 0; side < 2; ++side) {
    const double* y = feet[side];
    SCOPED_TRACE(side ? "right foot" : "left foot");
    double scale = 0;
    for (int e = 0; e < 3; ++e) scale = std::max(scale, std::fabs(y[e]));
    ASSERT_GT(scale, 1.0) << "the section carries load";
    const double u = y[kU], v = y[kV], w = y[kW];
    const double tiny = 1e-12;
    switch (kind) {
      case 0:
        EXPECT_NEAR(y[kM], 0, 1e-8 * scale);
        EXPECT_NEAR(u, 0, tiny);
        EXPECT_NEAR(v, 0, tiny);
        EXPECT_GT(std::fabs(w), 1e-7) << "a hinge turns";
        break;
      case 1:
        EXPECT_NEAR(u, 0, tiny);
        EXPECT_NEAR(v, 0, tiny);
        EXPECT_NEAR(w, 0, tiny);
        EXPECT_GT(std::fabs(y[kM]), 1.0) << "a fixed foot takes a moment";
        break;
      case 2: {
        // The foot of width t on rock of coefficient k: N = ±1000·k·t·u and
        // M = ±1000·k·t³/12·θ (kN, kN·m per metre), the sign by the chain's direction there.
        const double k = 800;
        const double sign = side == 0 ? 1.0 : -1.0;
        EXPECT_NEAR(v, 0, tiny);
        EXPECT_NEAR(y[kN], sign * 1000 * k * t * u, 1e-6 * scale);
        EXPECT_NEAR(y[kM], sign * 1000 * k * t * t * t / 12 * w, 1e-6 * scale);
        EXPECT_GT(std::fabs(u), 1e-8) << "an elastic foot moves";
        break;
      }
    }
  }
}

TEST_P(OpenSections, SymmetricSectionSolvedWholeIsTheMirroredHalf) {
  SetSupport(GetParam().kind, 500);
  item.m_Loads.m_fSideUpper = item.m_Loads.m_fRightUpper = 20;
  item.m_Loads.m_fSideLower = item.m_Loads.m_fRightLower = 40;
  // The two halves are integrated in opposite directions over a tapering
  // thickness, so they agree to the integration's accuracy.
  item.m_nSegments = 40;
  ASSERT_TRUE(sec.IsSymmetric());
  ASSERT_GE(sec.Calculate(book), 0);
  const LiningRunResult half = sec.m_Result;
  const int m = half.members;
  item.m_Loads.m_bSymmetric = 0;  // same values, asked as unsymmetric: the whole section
  ASSERT_FALSE(sec.IsSymmetric());
  ASSERT_GE(sec.Calculate(book), 0);
  const LiningRunResult& whole = sec.m_Result;
  ASSERT_EQ(whole.members, 2 * m);
  EXPECT_EQ(whole.trials, half.trials);
  const int n = half.segments;
  double size[6] = {};
  for (int j = 0; j < m; ++j)
    for (int i = 0; i <= n; ++i)
      for (int e = 0; e < 6; ++e) size[e] = std::max(size[e], std::fabs(half.Node(j, i)[e]));
  for (int j = 0; j < m; ++j)
    for (int i = 0; i <= n; ++i) {
      const double* h = half.Node(j, i);
      const double* left = whole.Node(j, i);
      const double* right = whole.Node(2 * m - 1 - j, n - i);
      for (int e = 0; e < 6; ++e) {
        const double tol = 1e-4 * size[e];
        EXPECT_NEAR(left[e], h[e], tol) << "left member " << j << " node " << i << " component " << e;
        // The right half runs from the crown down: shear, tangential
        // displacement and rotation change sign under the mirror.
        const double mirror = (e == kQ || e == kU || e == kW) ? -1.0 : 1.0;
        EXPECT_NEAR(right[e], mirror * h[e], tol) << "right member, node " << n - i << " component " << e;
      }
    }
}

const SupportCase kSupportCases[] = {{"arch_hinged", 1, 0},      {"arch_fixed", 1, 1},
                                     {"arch_elastic", 1, 2},     {"walls_hinged", 2, 0},
                                     {"walls_fixed", 2, 1},      {"walls_elastic", 2, 2},
                                     {"horseshoe_hinged", 10, 0}, {"horseshoe_fixed", 10, 1},
                                     {"horseshoe_elastic", 10, 2}, {"highwall_hinged", 11, 0},
                                     {"highwall_fixed", 11, 1},   {"highwall_elastic", 11, 2}};
INSTANTIATE_TEST_SUITE_P(Kinds, OpenSections, ::testing::ValuesIn(kSupportCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LiningSideArches, DefaultGeometry) {
  CLiningHorseshoeOpen open;
  CLiningHighWallArch high;
  CFRect r;
  open.GetExtent(r);
  EXPECT_NEAR(open.GetSideArchRise(), 3.882, 1e-3);
  EXPECT_NEAR(r.bottom, 5.382, 1e-3);
  EXPECT_NEAR(r.right, 2.598, 1e-3);
  float cx = 0, cy = 0;
  open.GetArcCentre(&cx, &cy, 1);
  EXPECT_NEAR(cx - open.sideRadius * std::cos(open.sideAngle * 3.1415927f / 180), -2.087, 1e-3) << "the left support";
  high.GetExtent(r);
  EXPECT_NEAR(high.GetSideOffset(), 2.5, 1e-5);
  EXPECT_NEAR(high.GetSpringingHeight(), 4.3301, 1e-4);
  EXPECT_NEAR(high.GetCrownHalfSpan(), 1.5, 1e-5);
  EXPECT_NEAR(high.GetTotalHeight(), 4.7321, 1e-4);
  float hx = -1, hy = -1;
  high.ComputeGeometry(&hx, &hy, 1);
  EXPECT_NEAR(hx, 1.0, 1e-5) << "the left side arch's centre";
  EXPECT_NEAR(hy, 0.0, 1e-6);
  high.ComputeGeometry(&hx, &hy, 0);
  EXPECT_NEAR(hx, 0.0, 1e-6) << "the crown's centre";
  EXPECT_NEAR(hy, 1.7321, 1e-4);
  hx = -1;
  high.ComputeGeometry(&hx, nullptr, 1);
  EXPECT_EQ(hx, -1) << "nothing written without both outputs";
  EXPECT_NEAR(r.bottom, 4.7321, 1e-4);
  EXPECT_NEAR(r.right, 4.0, 1e-5);
}

// The open horseshoe takes its half only while both the structure and the
// loads are symmetric; a symmetric structure under other loads runs whole on
// the left side's coefficients, whatever the right side's fields hold.
TEST(LiningSideArches, TheOpenHorseshoeRunsHalfOnlyWhenStructureAndLoadsAgree) {
  const struct {
    int structure, loads;
    size_t members;
  } cases[] = {{1, 1, 2}, {1, 0, 4}, {0, 1, 4}, {0, 0, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "structure " << c.structure << " loads " << c.loads);
    CLiningItem item;
    item.m_nSectionType = 10;
    item.m_nSegments = 10;
    item.m_Loads.m_bSymmetric = c.loads;
    auto& h = dynamic_cast<CLiningHorseshoeOpen&>(*item.GetSection());
    h.symmetric = c.structure;
    h.sideKRight = 123, h.crownKRight = 321;
    BookFile book;
    ASSERT_GE(h.Calculate(book), 0);
    ASSERT_EQ(h.m_Chain.size(), c.members);
    EXPECT_EQ(h.m_Result.states.size(), c.members * 11 * 6) << "n + 1 nodes a member";
    const std::vector<LiningMember>& chain = h.m_Chain;
    EXPECT_NEAR(chain[0].SegmentLength(10), 0.3927, 1e-4);
    EXPECT_NEAR(chain[1].SegmentLength(10), 0.3142, 1e-4);
    EXPECT_NEAR(chain[1].joint * 180 / kPi, 30, 1e-4);
    if (c.members == 4) {
      EXPECT_NEAR(chain[2].joint, 0, 1e-12);
      EXPECT_NEAR(chain[3].joint * 180 / kPi, 30, 1e-4);
      EXPECT_EQ(chain[2].k, c.structure ? h.crownK : 321.0f);
      EXPECT_EQ(chain[3].k, c.structure ? h.sideK : 123.0f);
    }
    const std::string text = book.Text();
    EXPECT_EQ(text.find("\n支座反力\n") != std::string::npos, c.members == 2);
    EXPECT_EQ(text.find("\n右支座反力\n") != std::string::npos, c.members == 4);
  }
}

TEST(LiningArch, ExtentAndBlockOfTheDefaultArch) {
  CLiningArch a;
  CFRect r;
  a.GetExtent(r);
  EXPECT_NEAR(r.left, -4.3301, 1e-4);
  EXPECT_NEAR(r.right, 4.3301, 1e-4);
  EXPECT_NEAR(r.bottom, 2.5, 1e-5);
  FILE* fp = tmpfile();
  a.WriteParams(fp);
  std::rewind(fp);
  char buf[300];
  std::string text;
  while (std::fgets(buf, sizeof buf, fp)) text += buf;
  fclose(fp);
  EXPECT_NE(text.find("\n5.000000,60.000000,60.000000\n0.900000,0.900000,0.600000\n1,0,0,500.000000,500.000000\n"
                      "500.000000,500.000000\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find(",1.000000,0,0.010000"), text.find(",0,0.010000") - 9) << "checks segment starts only";
}

// A high-wall arch whose side and crown arcs share one radius and meet at
// 90° is the arch of that radius over 90° (without grouting, which the two
// shapes place differently).
TEST(LiningSideArches, HighWallArchOfOneRadiusIsTheArch) {
  CLiningItem item;
  item.m_nSegments = 60;
  item.m_Loads.m_fCrownGrout = item.m_Loads.m_fOtherGrout = 0;
  auto& arch = *static_cast<CLiningArch*>(item.GetSection(1));
  arch.m_fAngleLeft = arch.m_fAngleRight = 90;
  arch.m_fLeftFootThickness = arch.m_fRightFootThickness = arch.m_fCrownThickness = 0.6f;
  arch.m_nCheckLevel = 1;
  auto& high = *static_cast<CLiningHighWallArch*>(item.GetSection(11));
  lining_test::LineValues(&high).SetValue(5, 5), lining_test::LineValues(&high).SetValue(9, 5);
  lining_test::LineValues(&high).SetValue(6, 60);
  lining_test::LineValues(&high).SetValue(10, 30);
  high.m_nCheckLevel = 1;
  BookFile b1, b2;
  ASSERT_GE(arch.Calculate(b1), 0);
  ASSERT_GE(high.Calculate(b2), 0);
  const int n = 60;
  const struct { const char* where; const double* a; const double* h; } points[] = {
      {"foot", arch.m_Result.Node(0, 0), high.m_Result.Node(0, 0)},
      {"crown", arch.m_Result.Node(0, n), high.m_Result.Node(1, n)}};
  for (const auto& p : points)
    for (int e : {kN, kQ, kM, kV, kW}) {
      const double scale = e >= kU ? 1e-5 : 1.0;
      EXPECT_NEAR(p.h[e], p.a[e], 2e-3 * (std::fabs(p.a[e]) + scale)) << p.where << " " << e;
    }
}

namespace {

// The arch on walls in its two-sided form: the right wall 6 m high under an
// arch of 45° on the left arch's radius, so the right foot stands raised.
void TwoSided(CLiningArchWallOpen& s, float rightAngle) {
  lining_test::LineValues(&s).SetValue(0, 0);
  lining_test::LineValues(&s).SetValue(12, rightAngle);
}

}  // namespace

// The default open arch on walls: its radius, crown and centre, and its block
// in the data file, which checks the segment starts only as the arch does.
TEST(LiningArchWallOpen, DefaultSectionAndItsBlock) {
  CLiningArchWallOpen s;
  CFRect r;
  s.GetExtent(r);
  EXPECT_NEAR(s.GetCrownRadius(), 3.4641016, 1e-6);
  EXPECT_NEAR(r.left, -3, 1e-6);
  EXPECT_NEAR(r.right, 3, 1e-6);
  EXPECT_NEAR(r.bottom, 7.7320509, 1e-5);
  const std::vector<LiningMember> chain = s.GeometryChain();
  ASSERT_EQ(chain.size(), 2u);
  double x, y, nx, ny;
  s.MemberPoint(chain[1], 10, 0, x, y, nx, ny);
  EXPECT_NEAR(y - s.GetCrownRadius() * ny, 4.2679491, 1e-5) << "centre of the crown arch";
  FILE* fp = tmpfile();
  s.WriteParams(fp);
  std::rewind(fp);
  char buf[300];
  std::string text;
  while (std::fgets(buf, sizeof buf, fp)) text += buf;
  fclose(fp);
  EXPECT_NE(text.find(",1.000000,0,0.010000"), std::string::npos) << text;
  EXPECT_NE(text.find("\n1\n3.000000,6.000000,0.600000,500.000000\n6.000000,0.600000,500.000000\n"
                      "60.000000,0.600000,0.600000,500.000000\n60.000000,0.600000,500.000000\n"
                      "0,0,500.000000,500.000000\n"),
            std::string::npos)
      << text;
}

// Two sides given the same values are the symmetric structure solved whole.
TEST(LiningArchWallOpen, TwoSidedFormOfEqualSidesIsTheSymmetricWhole) {
  CLiningItem item;
  item.m_Loads.m_bSymmetric = 0;  // both runs solve the whole section
  item.m_Loads.m_fTopRight = 90;
  auto& s = *static_cast<CLiningArchWallOpen*>(item.GetSection(2));
  BookFile a, b;
  ASSERT_GE(s.Calculate(a), 0);
  const LiningRunResult whole = s.m_Result;
  TwoSided(s, s.m_fCrownHalfAngle);
  ASSERT_GE(s.Calculate(b), 0);
  ASSERT_EQ(s.m_Result.states.size(), whole.states.size());
  for (size_t i = 0; i < whole.states.size(); ++i)
    EXPECT_NEAR(s.m_Result.states[i], whole.states[i], 1e-9 * (1 + std::fabs(whole.states[i]))) << i;
}

// Unequal sides meet at one crown top: the lower side's foot is raised, the
// chain runs from the left foot over the crown to the right foot.
TEST(LiningArchWallOpen, UnequalSidesMeetAtTheCrown) {
  CLiningItem item;
  auto& s = *static_cast<CLiningArchWallOpen*>(item.GetSection(2));
  TwoSided(s, 45);
  const double R = 3 / std::sin(60 * kPi / 180), hl = 6 + R * 0.5, hr = 6 + R * (1 - std::cos(kPi / 4));
  EXPECT_NEAR(s.GetHeight(1), hl, 1e-5);
  EXPECT_NEAR(s.GetHeight(0), hr, 1e-5);
  EXPECT_NEAR(s.GetHalfWidth(0), R * std::sin(kPi / 4), 1e-5);
  EXPECT_NEAR(s.GetFootLevel(0), hl - hr, 1e-5);
  EXPECT_EQ(s.GetFootLevel(1), 0);
  CFRect e;
  s.GetExtent(e);
  EXPECT_NEAR(e.Height(), hl, 1e-5);
  const std::vector<LiningMember> chain = s.GeometryChain();
  ASSERT_EQ(chain.size(), 4u);
  const int n = 10;
  double x, y, nx, ny;
  s.MemberPoint(chain[1], n, n, x, y, nx, ny);
  EXPECT_NEAR(x, 3, 1e-5);
  EXPECT_NEAR(y, hl, 1e-5);
  double x2, y2;
  s.MemberPoint(chain[2], n, 0, x2, y2, nx, ny);
  EXPECT_NEAR(x2, x, 1e-5);
  EXPECT_NEAR(y2, y, 1e-5);
  s.MemberPoint(chain[2], n, n, x, y, nx, ny);
  s.MemberPoint(chain[3], n, 0, x2, y2, nx, ny);
  EXPECT_NEAR(x2, x, 1e-5);
  EXPECT_NEAR(y2, y, 1e-5);
  s.MemberPoint(chain[3], n, n, x, y, nx, ny);
  EXPECT_NEAR(x, 3 + R * std::sin(kPi / 4), 1e-5);
  EXPECT_NEAR(y, hl - hr, 1e-5);
}

// Statics of the unequal frame on fixed feet without rock: the feet carry the
// top pressure over both half widths, and their horizontal thrusts balance.
TEST(LiningArchWallOpen, UnequalSidesCarryTheirLoadOnBothFeet) {
  CLiningItem item;
  item.m_Loads = CLiningLoads{};
  item.m_Loads.m_bSymmetric = 0;
  item.m_Loads.m_bSelfWeight = 0;
  item.m_Loads.m_fInnerHead = 0;
  item.m_Loads.m_fCrownGrout = item.m_Loads.m_fOtherGrout = 0;
  item.m_Loads.m_fTopSide = item.m_Loads.m_fTopMid = item.m_Loads.m_fTopRight = 100;
  auto& s = *static_cast<CLiningArchWallOpen*>(item.GetSection(2));
  TwoSided(s, 45);
  lining_test::LineValues(&s).SetValue(5, 5);  // a shorter right wall too
  for (size_t k : {4, 7, 11, 14}) lining_test::LineValues(&s).SetValue(k, 0);
  lining_test::LineValues(&s).SetValue(15, 1), lining_test::LineValues(&s).SetValue(16, 1);
  for (int n : {10, 100}) {
    SCOPED_TRACE(n);
    item.m_nSegments = n;
    BookFile book;
    ASSERT_EQ(s.Calculate(book), kRunAgreed);
    const LiningRunResult& r = s.m_Result;
    const double* left = r.Node(0, 0);
    const double* right = r.Node(3, n);
    const double load = 100 * (s.GetHalfWidth(1) + s.GetHalfWidth(0));
    EXPECT_NEAR(-(left[kN] + right[kN]) / load, 1.0, 0.005);
    EXPECT_NEAR(std::fabs(left[kQ]), std::fabs(right[kQ]), 0.005 * load);
    EXPECT_NEAR(right[kU], 0, 1e-12);
    EXPECT_NEAR(right[kW], 0, 1e-12);
  }
}

// Open sections close their results with the reactions and displacements of
// their supports: one block for the half, left and right for the whole.
TEST_P(OpenSections, ResultsEndWithTheSupports) {
  SetSupport(GetParam().kind, 500);
  for (int symmetric : {1, 0}) {
    SCOPED_TRACE(symmetric);
    item.m_Loads.m_bSymmetric = symmetric;
    BookFile out;
    ASSERT_GE(sec.Calculate(out), 0);
    const std::string text = out.Text();
    const LiningRunResult& r = sec.m_Result;
    char line[80];
    if (symmetric) {
      EXPECT_NE(text.find("\n支座反力\n"), std::string::npos);
      EXPECT_EQ(text.find("右支座反力"), std::string::npos);
      std::snprintf(line, sizeof line, "    轴力：%10.1f(kN)\n", r.Node(0, 0)[kN]);
    } else {
      EXPECT_NE(text.find("\n左支座反力\n"), std::string::npos);
      EXPECT_NE(text.find("\n右支座位移\n"), std::string::npos);
      std::snprintf(line, sizeof line, "    轴力：%10.1f(kN)\n", r.Node(r.members - 1, r.segments)[kN]);
    }
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
}

// The parameter echo names each side in the two-sided form, and an elastic
// support's coefficient only for that kind.
TEST(LiningArchWallOpen, ParameterEchoFollowsTheForm) {
  CLiningItem item;
  auto& s = *static_cast<CLiningArchWallOpen*>(item.GetSection(2));
  {
    BookFile book;
    s.WriteParamsReport(book);
    const std::string text = book.Text();
    EXPECT_NE(text.find("    半跨宽：            \t\t     3.000(m)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    支座类型：          \t\t\t铰支\n"), std::string::npos);
    EXPECT_EQ(text.find("支座弹抗系数"), std::string::npos);
    EXPECT_EQ(text.find("右侧墙"), std::string::npos);
  }
  lining_test::LineValues(&s).SetValue(0, 0);
  lining_test::LineValues(&s).SetValue(12, 45);
  lining_test::LineValues(&s).SetValue(16, 2);
  lining_test::LineValues(&s).SetValue(18, 800);
  BookFile book;
  s.WriteParamsReport(book);
  const std::string text = book.Text();
  EXPECT_NE(text.find("    右顶拱中心角：        \t\t    45.000(度)\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    左支座类型：          \t\t\t铰支\n    右支座类型：          \t\t\t弹性支座\n"
                      "    右支座弹抗系数：      \t\t   800.000(MN/m3)\n"),
            std::string::npos);
  EXPECT_EQ(text.find("左支座弹抗系数"), std::string::npos);
}

// A high-wall arch line that stops after its first values changes those and
// keeps the rest; a line with a value too many or no number is refused with
// the section unchanged.
TEST(LiningSideArches, HighWallArchLinesTakeTheValuesTheySupply) {
  CLiningHighWallArch source;
  FILE* fp = tmpfile();
  ASSERT_EQ(source.WriteParams(fp), 0);
  std::rewind(fp);
  std::string block;
  char buf[300];
  while (std::fgets(buf, sizeof buf, fp)) block += buf;
  fclose(fp);
  const std::string supports = "\n1,0,0,500.000000,500.000000\n";
  const std::string side = "\n5.000000,60.000000,500.000000,500.000000\n";
  const std::string thick = "\n0.600000,0.600000,0.600000\n";
  ASSERT_NE(block.find(supports), std::string::npos) << block;
  ASSERT_NE(block.find(side), std::string::npos) << block;
  ASSERT_NE(block.find(thick), std::string::npos) << block;
  const struct {
    const std::string* target;
    const char* line;
    int result;
    std::vector<float> expect;  // symmetric, left kind, left k, R1, a1, side k, right side k, hF, hS, hC
  } cases[] = {
      {&supports, "0,2", 0, {0, 2, 333, 5, 60, 500, 500, 0.6f, 0.6f, 0.6f}},
      {&side, "6", 0, {1, 0, 500, 6, 60, 500, 444, 0.6f, 0.6f, 0.6f}},
      {&side, "6,50,400", 0, {1, 0, 500, 6, 50, 400, 444, 0.6f, 0.6f, 0.6f}},
      {&thick, "0.8", 0, {1, 0, 500, 5, 60, 500, 500, 0.8f, 0.6f, 0.7f}},
      {&side, "6,50,400,300,9", -1, {1, 0, 333, 5, 60, 500, 444, 0.6f, 0.6f, 0.7f}},
      {&thick, "x", -1, {1, 0, 333, 5, 60, 500, 444, 0.6f, 0.6f, 0.7f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::string text = block;
    text.replace(text.find(*c.target), c.target->size(), std::string("\n") + c.line + "\n");
    FILE* in = tmpfile();
    std::fputs(text.c_str(), in);
    std::rewind(in);
    CLiningHighWallArch s;
    lining_test::LineValues(&s).SetValue(3, 333);
    lining_test::LineValues(&s).SetValue(8, 444);
    lining_test::LineValues(&s).SetValue(15, 0.7);
    EXPECT_EQ(s.ReadParams(in), c.result);
    fclose(in);
    const size_t idx[] = {0, 1, 3, 5, 6, 7, 8, 13, 14, 15};
    for (size_t k = 0; k < 10; ++k) EXPECT_FLOAT_EQ(float(lining_test::LineValues(&s).Value(idx[k])), c.expect[k]) << "value " << idx[k];
  }
}

// Side and crown arches whose angles add up to 90° meet without a kink: the
// springing's state passes from the side arch into the crown unchanged, in
// the half and in the whole chain.
TEST(LiningSideArches, HighWallArchesAtRightAnglesJoinWithoutTurning) {
  const struct {
    float a1, a2;
  } cases[] = {{60, 30}, {70, 20}, {80, 10}, {50, 40}, {75, 15}};
  for (const auto& c : cases) {
    for (int symmetricLoads : {1, 0}) {
      SCOPED_TRACE(testing::Message() << c.a1 << "+" << c.a2 << " symmetric loads " << symmetricLoads);
      CLiningItem item;
      item.m_Loads.m_bSymmetric = symmetricLoads;
      auto& high = *static_cast<CLiningHighWallArch*>(item.GetSection(11));
      lining_test::LineValues(&high).SetValue(6, c.a1);
      lining_test::LineValues(&high).SetValue(10, c.a2);
      const std::vector<LiningMember> chain = high.Chain(!symmetricLoads);
      ASSERT_EQ(chain.size(), symmetricLoads ? 2u : 4u);
      EXPECT_EQ(chain[1].joint, 0.0);
      if (!symmetricLoads) {
        EXPECT_EQ(chain[3].joint, 0.0);
      }
      BookFile book;
      ASSERT_GE(high.Calculate(book), 0);
      const int n = high.m_Result.segments;
      for (int e : {kN, kQ, kU, kV}) {
        EXPECT_EQ(high.m_Result.Node(1, 0)[e], high.m_Result.Node(0, n)[e]) << "left springing, component " << e;
        if (!symmetricLoads) {
          EXPECT_EQ(high.m_Result.Node(3, 0)[e], high.m_Result.Node(2, n)[e]) << "right springing, component " << e;
        }
      }
    }
  }
}

// An arch of two unequal sides and its mirror image carry a load symmetric
// about the crown's vertical alike: each foot of one holds what the other
// foot of the mirror holds, so the load points of the two members, measured
// from the left springing and from the lower springing's level, stand where
// the arch does.
TEST(LiningArch, UnequalSidesAndTheirMirrorImageAgree) {
  struct Side {
    float angle, foot, resist;
    int support;
  };
  const Side a{40, 0.9f, 300, 1}, b{65, 0.7f, 600, 0};
  auto run = [](const Side& left, const Side& right, LiningRunResult& out) {
    CLiningItem item;
    item.m_nSegments = 40;
    item.m_Loads.m_bSymmetric = 0;
    item.m_Loads.m_fInnerHead = 0;
    item.m_Loads.m_fCrownGrout = 0;
    item.m_Loads.m_fSideUpper = item.m_Loads.m_fRightUpper = 30;
    item.m_Loads.m_fSideLower = item.m_Loads.m_fRightLower = 30;
    auto& arch = *static_cast<CLiningArch*>(item.GetSection(1));
    arch.m_nSymmetric = 0;
    arch.m_fAngleLeft = left.angle;
    arch.m_fLeftFootThickness = left.foot;
    arch.m_fLeftResistK = left.resist;
    arch.m_nLeftSupport = left.support;
    arch.m_fAngleRight = right.angle;
    arch.m_fRightFootThickness = right.foot;
    arch.m_fRightResistK = right.resist;
    arch.m_nRightSupport = right.support;
    BookFile book;
    ASSERT_GE(arch.Calculate(book), 0);
    out = arch.m_Result;
  };
  LiningRunResult ab, ba;
  run(a, b, ab);
  run(b, a, ba);
  ASSERT_EQ(ab.members, 2);
  ASSERT_EQ(ba.members, 2);
  const int n = ab.segments;
  double size[6] = {};
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i <= n; ++i)
      for (int e = 0; e < 6; ++e) size[e] = std::max(size[e], std::fabs(ab.Node(j, i)[e]));
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i <= n; ++i) {
      const double* p = ab.Node(j, i);
      const double* q = ba.Node(1 - j, n - i);
      for (int e = 0; e < 6; ++e) {
        const double mirror = (e == kQ || e == kU || e == kW) ? -1.0 : 1.0;
        EXPECT_NEAR(q[e], mirror * p[e], 1e-3 * size[e]) << "member " << j << " node " << i << " component " << e;
      }
    }
}

// The centre stands R·cos of the larger angle under the lower springing's
// level; a symmetric arch takes its left angle whatever the right field holds.
TEST(LiningArch, CentreLiesUnderTheLowerSpringing) {
  const struct {
    int symmetric;
    float left, right, y;
  } cases[] = {
      {1, 60, 30, -2.5f},         // the right field is not used
      {0, 40, 60, -2.5f},         // the right side is the lower
      {0, 60, 40, -2.5f},         // the left side is the lower
      {0, 45, 45, -3.5355339f},   // equal sides
      {1, 90, 90, 0.0f},          // a half circle stands on its centre
  };
  for (const auto& c : cases) {
    CLiningArch a;
    a.m_nSymmetric = c.symmetric;
    a.m_fAngleLeft = c.left;
    a.m_fAngleRight = c.right;
    float x = 7, y = 7;
    a.GetArchCentre(&x, &y);
    EXPECT_EQ(x, 0.0f);
    EXPECT_NEAR(y, c.y, 1e-5) << c.symmetric << " " << c.left << " " << c.right;
    float only = 7;
    a.GetArchCentre(nullptr, &only);
    EXPECT_EQ(only, y);
    a.GetArchCentre(&x, nullptr);
    EXPECT_EQ(x, 0.0f);
  }
}

// The foot rows of the arch on walls: the chain's start is always the left
// foot; its end is the right foot in the two-sided form but the left
// support while the section is symmetric, however the right one is set.
TEST(LiningArchWallOpen, EachChainEndTakesItsFootsSupport) {
  CLiningArchWallOpen s;
  s.m_nSupport = 1, s.m_fSupportK = 700, s.m_fWallThick = 0.8f;
  s.m_nRightSupport = 2, s.m_fRightSupportK = 300, s.m_fRightWallThick = 0.5f;
  struct Case {
    int symmetric, start;
    int kind;
    float k, b;
  } cases[] = {{1, 1, 1, 700, 0.8f}, {1, 0, 1, 700, 0.8f}, {0, 1, 1, 700, 0.8f}, {0, 0, 2, 300, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "symmetric " << c.symmetric << " start " << c.start);
    s.m_bShapeSymmetric = c.symmetric;
    double got[18], want[18];
    ASSERT_EQ(s.GetSupportMatrix(got, c.start), 0);
    ASSERT_EQ(s.SupportBoundary(c.kind, want, c.k, c.b, s.m_fE, c.start), 0);
    for (int i = 0; i < 18; ++i) EXPECT_EQ(got[i], want[i]) << i;
  }
}

// The whole-section run is an operation of its own: called for a symmetric
// section under symmetric loads it still runs the four members, and a run
// with loads asked as unsymmetric is that whole run.
TEST(LiningArchWallOpen, TheFullRunIsTheWholeChainWhateverTheLoadsAsk) {
  CLiningItem item;
  auto& s = *static_cast<CLiningArchWallOpen*>(item.GetSection(2));
  ASSERT_TRUE(s.IsSymmetric());
  BookFile full, half;
  ASSERT_GE(s.CalculateFull(full), 0);
  const LiningRunResult whole = s.m_Result;
  EXPECT_EQ(whole.members, 4);
  ASSERT_GE(s.Calculate(half), 0);
  EXPECT_EQ(s.m_Result.members, 2);
  item.m_Loads.m_bSymmetric = 0;
  BookFile asked;
  ASSERT_GE(s.Calculate(asked), 0);
  ASSERT_EQ(s.m_Result.states.size(), whole.states.size());
  for (size_t i = 0; i < whole.states.size(); ++i) EXPECT_EQ(s.m_Result.states[i], whole.states[i]) << i;
}

// Point states of the full chain from a start state through segments that
// pass it unchanged: each member's first point is the last one before it
// turned by its joint (the right arch unturned), displacements in metres.
TEST(LiningArchWallOpen, StateVectorsTurnAtEachJointOfTheFullChain) {
  CLiningItem item;
  auto& s = *static_cast<CLiningArchWallOpen*>(item.GetSection(2));
  s.m_bShapeSymmetric = 0;
  s.m_fRightCrownAngle = 45;
  s.m_Chain = s.Chain(true);
  ASSERT_EQ(s.m_Chain.size(), 4u);
  const int n = 2;
  std::vector<double> S(size_t(4 * n) * 36, 0.0), P(size_t(4 * n) * 6, 0.0);
  for (int j = 0; j < 4 * n; ++j)
    for (int d = 0; d < 6; ++d) S[size_t(j) * 36 + size_t(d) * 7] = 1.0;
  std::vector<double> X(size_t(4 * (n + 1)) * 6, 0.0);
  const double start[6] = {100, 20, 5, 1000 * s.m_fE, 0, 0};
  std::copy(start, start + 6, X.begin());
  ASSERT_EQ(s.FormStateVectors(n, X.data(), S.data(), P.data()), 0);
  const double pi = 3.1415927;
  const double joints[4] = {0, pi / 2 - 60 * pi / 180, 0, pi / 2 - 45 * pi / 180};
  double cur[6];
  std::copy(start, start + 6, cur);
  for (int j = 0; j < 4; ++j) {
    double R[36], next[6] = {};
    CLiningSection::FormRotationMatrix(R, float(joints[j]));
    for (int r = 0; r < 6; ++r)
      for (int k = 0; k < 6; ++k) next[r] += R[r * 6 + k] * cur[k];
    if (j > 0) std::copy(next, next + 6, cur);
    const double* first = &X[size_t(j * (n + 1)) * 6];
    for (int e = 0; e < 6; ++e) {
      const double want = e < 3 ? cur[e] : cur[e] / (1000.0 * s.m_fE);
      EXPECT_NEAR(first[e], want, 1e-9 * (1 + std::fabs(want))) << "member " << j << " component " << e;
    }
  }
}

// A data file may hold a crown wider than a half circle on the side arches:
// the crown then bulges past its springings and comes back to them, and both
// side-arch shapes calculate it as it stands, its joint turning back. Only a
// crown angle that leaves no arch (0, or 180 degrees and beyond) is refused,
// and a side arch past the upright still is, each naming its own angle.
TEST(LiningSideArches, CrownWiderThanAHalfCircleIsCalculatedAsItStands) {
  const struct {
    int type;
    float side, crown;
    const char* refusal;  // nullptr: calculated
  } cases[] = {{11, 60, 120, nullptr},   {11, 30, 179, nullptr},   {11, 60, 90, nullptr},
               {10, 15, 120, nullptr},   {10, 15, 150, nullptr},   {10, 15, 90, nullptr},
               {11, 60, 180, "顶拱半中心角"}, {10, 15, 200, "顶拱半中心角"}, {10, 15, 0, "顶拱半中心角"},
               {11, 120, 30, "侧拱角度"},  {10, 95, 60, "侧拱角度"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " side " << c.side << " crown " << c.crown);
    CLiningItem item;
    item.m_nSectionType = c.type;
    CLiningSection& s = *item.GetSection();
    lining_test::LineValues(&s).SetValue(6, c.side);
    lining_test::LineValues(&s).SetValue(10, c.crown);
    BookFile book;
    const int r = s.Calculate(book);
    if (c.refusal) {
      EXPECT_EQ(r, kRunBadInput);
      EXPECT_NE(s.CheckShape().find(c.refusal), std::string::npos) << s.CheckShape();
      continue;
    }
    ASSERT_EQ(s.CheckShape(), "");
    ASSERT_GE(r, 0);
    ASSERT_EQ(s.m_Chain.size(), 2u);
    FILE* fp = tmpfile();
    ASSERT_EQ(s.WriteParams(fp), 0);
    std::rewind(fp);
    std::unique_ptr<CLiningSection> back = s.Clone();
    CLiningSection& read = *back;
    lining_test::LineValues(&read).SetValue(10, 45);
    EXPECT_EQ(read.ReadParams(fp), 0) << "the data file takes it back";
    fclose(fp);
    EXPECT_FLOAT_EQ(lining_test::LineValues(&read).V(10), c.crown);
    const double pi = 3.1415927;
    const double turn = c.type == 11 ? c.side + c.crown : c.crown;
    EXPECT_NEAR(s.m_Chain[1].joint, pi / 2 - turn * pi / 180, 1e-6) << "the joint turns back past a half circle";
    // The crown on the axis of symmetry keeps the conditions it was solved for.
    const int n = s.m_Result.segments;
    const double* crown = s.m_Result.Node(1, n);
    const double* foot = s.m_Result.Node(0, 0);
    const double force = std::fabs(foot[kN]) + std::fabs(foot[kQ]) + 1;
    EXPECT_NEAR(crown[kQ], 0.0, 1e-6 * force);
    EXPECT_NEAR(crown[kU], 0.0, 1e-9);
    EXPECT_NEAR(crown[kW], 0.0, 1e-9);
    EXPECT_NE(book.Text().find("顶拱(从拱脚"), std::string::npos);
    // The whole chain, and the item's own calculation with its figures, run on it too.
    item.m_Loads.m_bSymmetric = 0;
    BookFile whole;
    ASSERT_GE(s.Calculate(whole), 0);
    EXPECT_EQ(s.m_Chain.size(), 4u);
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / ("lintun_wide_crown_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    EXPECT_GE(CalculateInto(item, dir.string() + "/", "W"), 0);
    std::filesystem::remove_all(dir);
  }
}

// The high-wall arch's side arches carry the other parts' grouting over their
// whole length: a crown-only grouting switch left set on the section is
// cleared by the half run and by the whole one alike, so the crown's grouting
// never reaches the side arches. The whole run is the one a lining that is not
// symmetric takes.
TEST(LiningSideArches, HighWallArchSideArchesNeverTakeTheCrownGrouting) {
  for (int symmetricLoads : {1, 0}) {
    SCOPED_TRACE(symmetricLoads);
    CLiningItem item;
    item.m_nSectionType = 11;
    item.m_Loads.m_bSymmetric = symmetricLoads;
    item.m_Loads.m_fCrownGrout = 80, item.m_Loads.m_fOtherGrout = 10, item.m_Loads.m_fGroutAngle = 70;
    auto& s = *static_cast<CLiningHighWallArch*>(item.GetSection(11));
    BookFile clean;
    ASSERT_GE(s.Calculate(clean), 0);
    const std::vector<double> want = s.m_Result.states;
    ASSERT_EQ(s.m_Chain.size(), symmetricLoads ? 2u : 4u);
    s.m_nCrownGroutOnArcs = 1;
    BookFile again;
    ASSERT_GE(symmetricLoads ? s.Calculate(again) : s.CalculateFull(again), 0);
    EXPECT_EQ(s.m_nCrownGroutOnArcs, 0);
    EXPECT_EQ(s.m_Result.states, want);
    EXPECT_EQ(again.Text(), clean.Text());
  }
}

// The high-wall arch's chain start takes the left support and its end the
// right one unless the structure is symmetric, when both take the left
// support's kind and coefficient with the end's own signs.
TEST(LiningSideArches, HighWallArchEachChainEndTakesItsSupport) {
  CLiningHighWallArch s;
  lining_test::LineValues(&s).SetValue(0, 0);                          // not symmetric
  lining_test::LineValues(&s).SetValue(1, 1), lining_test::LineValues(&s).SetValue(2, 2);        // left fixed, right elastic
  lining_test::LineValues(&s).SetValue(3, 410), lining_test::LineValues(&s).SetValue(4, 420);
  double B[18];
  auto selects = [&](int row) {
    std::vector<int> nonzero;
    for (int c = 0; c < 6; ++c)
      if (B[row * 6 + c] != 0) nonzero.push_back(c);
    return nonzero;
  };
  ASSERT_EQ(s.FormSupportBoundary(B, 1), 0);
  EXPECT_EQ(selects(0), std::vector<int>{kU}) << "fixed: u, v and θ";
  EXPECT_EQ(selects(2), std::vector<int>{kW});
  ASSERT_EQ(s.FormSupportBoundary(B, 0), 0);
  EXPECT_EQ(selects(0), (std::vector<int>{kN, kU})) << "elastic: N tied to u";
  const double rightEnd = B[kU];
  lining_test::LineValues(&s).SetValue(0, 1), lining_test::LineValues(&s).SetValue(1, 2);        // symmetric, both elastic on the left coefficient
  double start[18];
  s.FormSupportBoundary(start, 1);
  s.FormSupportBoundary(B, 0);
  EXPECT_EQ(B[kU], -start[kU]) << "the end's coefficient takes the other sign";
  EXPECT_NE(B[kU], rightEnd) << "the left support's coefficient, not the right one's";
}

// Any nonzero structure flag in a data file makes the high-wall arch
// symmetric: it is calculated as the half under symmetric loads and its book
// names one support; only a support kind outside the three is refused.
TEST(LiningSideArches, HighWallArchTakesAnyNonzeroStructureFlagAsSymmetric) {
  const struct {
    int flag, leftKind;
    size_t members;  // 0: refused
  } cases[] = {{2, 0, 2}, {-1, 1, 2}, {1, 2, 2}, {0, 0, 4}, {2, 3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "flag " << c.flag << " kind " << c.leftKind);
    CLiningItem item;
    item.m_nSectionType = 11;
    auto& s = *static_cast<CLiningHighWallArch*>(item.GetSection(11));
    FILE* fp = tmpfile();
    ASSERT_EQ(s.WriteParams(fp), 0);
    std::rewind(fp);
    std::string text;
    for (int ch; (ch = std::fgetc(fp)) != EOF;) text += char(ch);
    fclose(fp);
    const size_t line = text.find("1,0,0,500.000000,500.000000\n");
    ASSERT_NE(line, std::string::npos);
    text.replace(line, std::strlen("1,0,0,"), std::to_string(c.flag) + "," + std::to_string(c.leftKind) + ",0,");
    FILE* in = tmpfile();
    std::fputs(text.c_str(), in);
    std::rewind(in);
    const int read = s.ReadParams(in);
    fclose(in);
    if (!c.members) {
      // Refused whether the file or the calculation meets it first.
      if (read == 0) {
        BookFile book;
        EXPECT_EQ(s.Calculate(book), kRunBadInput);
        EXPECT_NE(s.CheckShape().find("支座类型"), std::string::npos);
      }
      continue;
    }
    ASSERT_EQ(read, 0);
    ASSERT_EQ(s.m_nSymmetric, c.flag);
    BookFile book;
    const int r = s.Calculate(book);
    ASSERT_GE(r, 0) << s.CheckShape();
    EXPECT_EQ(s.m_Chain.size(), c.members);
    BookFile block;
    s.WriteParamsReport(block);
    EXPECT_EQ(block.Text().find("    支座类型：") != std::string::npos, c.members == 2);
  }
}

// The high-wall arch holds its parameters in fields of its own; the data
// file's four lines fill them in their order: supports, side arches, crown,
// thicknesses.
TEST(LiningSideArches, HighWallArchDataLinesFillItsFields) {
  CLiningHighWallArch s;
  EXPECT_EQ(s.m_nSymmetric, 1);
  EXPECT_EQ(s.m_fSideRadius, 5.0f);
  EXPECT_EQ(s.m_fSideAngle, 60.0f);
  EXPECT_EQ(s.m_fCrownRadius, 3.0f);
  EXPECT_EQ(s.m_fCrownHalfAngle, 30.0f);
  EXPECT_EQ(s.m_nLeftSupport, 0);
  EXPECT_EQ(s.m_fRightCrownK, 500.0f);
  FILE* fp = tmpfile();
  ASSERT_EQ(s.WriteParams(fp), 0);
  std::rewind(fp);
  std::string common;
  for (int ch; (ch = std::fgetc(fp)) != EOF && ch != '\n';) common += char(ch);
  fclose(fp);
  fp = tmpfile();
  std::fputs((common + "\n0,1,2,410,420\n6,50,430,440\n3.5,35,450,460\n0.7,0.65,0.5\n").c_str(), fp);
  std::rewind(fp);
  ASSERT_EQ(s.ReadParams(fp), 0);
  fclose(fp);
  const struct { const char* name; double got, want; } fields[] = {
      {"symmetric", double(s.m_nSymmetric), 0},          {"left support", double(s.m_nLeftSupport), 1},
      {"right support", double(s.m_nRightSupport), 2},   {"left support k", s.m_fLeftSupportK, 410},
      {"right support k", s.m_fRightSupportK, 420},      {"side radius", s.m_fSideRadius, 6},
      {"side angle", s.m_fSideAngle, 50},                {"side k", s.m_fSideK, 430},
      {"right side k", s.m_fRightSideK, 440},            {"crown radius", s.m_fCrownRadius, 3.5},
      {"crown half angle", s.m_fCrownHalfAngle, 35},     {"crown k", s.m_fCrownK, 450},
      {"right crown k", s.m_fRightCrownK, 460},          {"foot", s.m_fFootThickness, 0.7f},
      {"springing", s.m_fSpringingThickness, 0.65f},     {"crown", s.m_fCrownThickness, 0.5f}};
  for (const auto& f : fields) EXPECT_EQ(f.got, f.want) << f.name;
}

// The right side's values of a two-sided section are refused by their own
// labels, as the book prints them, so the engineer knows which side to mend.
TEST(LiningSupports, RightSideValuesAreRefusedByTheirOwnLabels) {
  const struct {
    int type;
    std::function<void(CLiningSection&)> set;
    const char* message;
  } cases[] = {
      {11, [](CLiningSection& s) { static_cast<CLiningHighWallArch&>(s).m_fRightSupportK = -1; },
       "右支座围岩弹抗系数不能小于0！"},
      {11, [](CLiningSection& s) { static_cast<CLiningHighWallArch&>(s).m_fRightSideK = -1; },
       "右侧拱围岩弹抗系数不能小于0！"},
      {11, [](CLiningSection& s) { static_cast<CLiningHighWallArch&>(s).m_fRightCrownK = -1; },
       "右顶拱围岩弹抗系数不能小于0！"},
      {10, [](CLiningSection& s) { static_cast<CLiningHorseshoeOpen&>(s).rightSupportK = -1; },
       "右支座围岩弹抗系数不能小于0！"},
      {10, [](CLiningSection& s) { static_cast<CLiningHorseshoeOpen&>(s).sideKRight = -1; },
       "右侧拱围岩弹抗系数不能小于0！"},
      {10, [](CLiningSection& s) { static_cast<CLiningHorseshoeOpen&>(s).crownKRight = -1; },
       "右顶拱围岩弹抗系数不能小于0！"},
      {2, [](CLiningSection& s) { static_cast<CLiningArchWallOpen&>(s).m_fRightWallHeight = 0; }, "右侧墙高度必须大于0！"},
      {2, [](CLiningSection& s) { static_cast<CLiningArchWallOpen&>(s).m_fRightWallThick = 0; }, "右侧墙厚度必须大于0！"},
      {2, [](CLiningSection& s) { static_cast<CLiningArchWallOpen&>(s).m_fRightSpringThick = -1; },
       "右顶拱拱脚厚度必须大于0！"},
      {2, [](CLiningSection& s) { static_cast<CLiningArchWallOpen&>(s).m_fRightWallK = -1; },
       "右侧墙围岩弹抗系数不能小于0！"},
      {2, [](CLiningSection& s) { static_cast<CLiningArchWallOpen&>(s).m_fRightCrownK = -1; },
       "右顶拱围岩弹抗系数不能小于0！"},
      {2, [](CLiningSection& s) { static_cast<CLiningArchWallOpen&>(s).m_fRightSupportK = -1; }, "右支座弹抗系数不能小于0！"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    CLiningItem item;
    CLiningSection& s = *item.GetSection(c.type);
    c.set(s);
    EXPECT_EQ(s.CheckShape(), c.message);
  }
}
