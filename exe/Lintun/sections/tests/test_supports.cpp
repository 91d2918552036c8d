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
    r.m_values[15] = kind;
    r.m_values[17] = k;
    return r.m_values[3];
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
                                     {"walls_fixed", 2, 1},      {"walls_elastic", 2, 2}};
INSTANTIATE_TEST_SUITE_P(Kinds, OpenSections, ::testing::ValuesIn(kSupportCases),
                         [](const auto& info) { return std::string(info.param.name); });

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
