// Open sections on supports: each support kind holds its conditions, and a
// symmetric arch solved whole is its half mirrored.
#include <gtest/gtest.h>

#include <cmath>

#include "book_file.h"
#include "item/LiningItem.h"
#include "sections/LiningShapes.h"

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
    auto& r = dynamic_cast<CLiningShapeRecord&>(sec);
    // Fields of the support kind, its coefficient and the foot thickness.
    const size_t kindAt = r.m_nType == 2 ? 15 : 1, kAt = r.m_nType == 2 ? 17 : 3, footAt = r.m_nType == 2 ? 3 : 13;
    r.m_values[kindAt] = kind;
    r.m_values[kAt] = k;
    return r.m_values[footAt];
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
  CLiningSideArchShape open(10), high(11);
  CFRect r;
  open.GetExtent(r);
  EXPECT_NEAR(open.SideRise(), 3.882, 1e-3);
  EXPECT_NEAR(r.bottom, 5.382, 1e-3);
  EXPECT_NEAR(r.right, 2.598, 1e-3);
  EXPECT_NEAR(r.right - open.SideOffset(), 2.087, 1e-3);
  high.GetExtent(r);
  EXPECT_NEAR(high.SideOffset(), 2.5, 1e-5);
  EXPECT_NEAR(high.SideRise(), 4.3301, 1e-4);
  EXPECT_NEAR(r.bottom, 4.7321, 1e-4);
  EXPECT_NEAR(r.right, 4.0, 1e-5);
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
  auto& high = *static_cast<CLiningShapeRecord*>(item.GetSection(11));
  high.m_values[5] = high.m_values[9] = 5;
  high.m_values[6] = 60;
  high.m_values[10] = 30;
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

// Walls of two different sides are held and stored but not calculated: the
// run says so and writes no results.
TEST(LiningOpenArchWall, UnequalSidesAreRefusedWithoutResults) {
  CLiningItem item;
  auto& s = *static_cast<CLiningShapeRecord*>(item.GetSection(2));
  s.m_values[0] = 0;
  BookFile book;
  EXPECT_EQ(s.Calculate(book), kRunNotProvided);
  EXPECT_TRUE(s.m_Chain.empty());
  const std::string text = book.Text();
  EXPECT_NE(text.find("计算失败"), std::string::npos);
  EXPECT_EQ(text.find("计算结论"), std::string::npos);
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
