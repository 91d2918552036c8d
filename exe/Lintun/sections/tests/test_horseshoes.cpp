// Horseshoe sections: default geometry, equilibrium with the rock, and the
// horseshoe whose arcs all have one radius being the circle.
#include <gtest/gtest.h>

#include <cmath>

#include "book_file.h"
#include "item/LiningItem.h"
#include "sections/LiningShapes.h"

using namespace lining;

namespace {

double RockLift(const CLiningSection& s, const LiningRunResult& r) {
  const int n = r.segments;
  double lift = 0;
  for (int j = 0; j < int(s.m_Chain.size()); ++j) {
    const LiningMember& m = s.m_Chain[size_t(j)];
    const double h = m.ArcLength() / n;
    for (int i = 0; i <= n; ++i) {
      double x, y, nx, ny;
      s.MemberPoint(m, n, i, x, y, nx, ny);
      const double p = r.flags[size_t(j * (n + 1) + i)] ? 1000.0 * m.k * r.Node(j, i)[kV] : 0.0;
      lift += (i == 0 || i == n ? 0.5 : 1.0) * h * p * -ny;
    }
  }
  return lift;
}

}  // namespace

TEST(LiningHorseshoes, DefaultGeometry) {
  CLiningHorseshoe h;
  CFRect r;
  h.GetExtent(r);
  const struct { const char* what; double got, want; } rows[] = {
      {"B", h.HalfChord(), 2.32937},     {"r", h.InvertRise(), 0.30667}, {"v", h.SideRise(), 4.5},
      {"D", h.HalfWidth(), 3.53514},     {"R3", h.CrownRadius(), 4.08203}, {"H", r.bottom, 6.84768}};
  for (const auto& c : rows) EXPECT_NEAR(c.got, c.want, 2e-5) << c.what;
  CLiningHorseshoeFlat f;
  f.GetExtent(r);
  EXPECT_NEAR(f.SpringHeight(), 3.0, 1e-5);
  EXPECT_NEAR(f.HalfWidth(), 3.38074, 2e-5);
  EXPECT_NEAR(f.FloorHalf(), 2.57689, 2e-5);
  EXPECT_NEAR(r.bottom, 5.59413, 2e-5);
}

// Top pressure alone (70 kN/m on the horizontal projection of the crown):
// the rock returns 70·D on each half.
TEST(LiningHorseshoes, TopPressureIsReturnedByTheRock) {
  for (int type : {8, 9}) {
    SCOPED_TRACE(type);
    CLiningItem item;
    item.m_nSegments = 100;
    item.m_Loads.m_fInnerHead = 0;
    item.m_Loads.m_bSelfWeight = 0;
    item.m_Loads.m_fCrownGrout = 0;
    CLiningSection& s = *item.GetSection(type);
    BookFile book;
    ASSERT_GE(s.Calculate(book), 0);
    EXPECT_NEAR(RockLift(s, s.m_Result) / (70.0 * s.GetHalfWidth(1)), 1.0, 0.005);
  }
}

// A horseshoe with R1 = R2 = 5, α1 30°, α2 60°, α3 90° is the circle R 5: the
// same states at the bottom, the springline and the crown.
TEST(LiningHorseshoes, HorseshoeOfOneRadiusIsTheCircle) {
  CLiningItem item;
  item.m_nSegments = 60;
  auto& h = *static_cast<CLiningHorseshoe*>(item.GetSection(9));
  h.m_values = {5, 30, 1, 500, 5, 60, 1, 500, 90, 1, 500};
  auto& c = *static_cast<CLiningCircle*>(item.GetSection(0));
  ASSERT_FALSE(c.IsQuarterSymmetric());
  BookFile b1, b2;
  ASSERT_GE(h.Calculate(b1), 0);
  ASSERT_GE(c.Calculate(b2), 0);
  const int n = 60;
  const struct { const char* where; const double* horseshoe; const double* circle; } points[] = {
      {"bottom", h.m_Result.Node(0, 0), c.m_Result.Node(0, 0)},
      {"springline", h.m_Result.Node(1, n), c.m_Result.Node(0, n)},
      {"crown", h.m_Result.Node(2, n), c.m_Result.Node(1, n)}};
  for (const auto& p : points)
    for (int e : {kN, kM, kV}) {
      const double scale = e == kV ? 1e-5 : 1.0;
      EXPECT_NEAR(p.horseshoe[e], p.circle[e], 2e-3 * (std::fabs(p.circle[e]) + scale)) << p.where << " " << e;
    }
}

TEST(LiningMetro, DefaultGeometryAndEquilibrium) {
  CLiningItem item;
  auto& m = *static_cast<CLiningThreeCentreMetro*>(item.GetSection(7));
  const struct { const char* what; double got, want; } rows[] = {{"r2", m.LowerFilletRadius(), 0.3085},
                                                                 {"r4", m.UpperFilletRadius(), 1.2343},
                                                                 {"wall foot", m.WallFoot(), 0.4573},
                                                                 {"wall top", m.WallFoot() + 1.65, 2.1073},
                                                                 {"springing", m.Springing(), 2.9801},
                                                                 {"apex", m.Apex(), 3.7416}};
  for (const auto& c : rows) EXPECT_NEAR(c.got, c.want, 1e-4) << c.what;
  item.m_nSegments = 100;
  item.m_Loads.m_fInnerHead = 0;
  item.m_Loads.m_bSelfWeight = 0;
  item.m_Loads.m_fCrownGrout = 0;
  BookFile book;
  ASSERT_GE(m.Calculate(book), 0);
  EXPECT_EQ(m.m_Result.states.size(), size_t(5 * 101 * 6));
  EXPECT_NEAR(RockLift(m, m.m_Result) / (70.0 * 2.2), 1.0, 0.005);
}

TEST(LiningMetro, FilletsThatCannotExistAreRefused) {
  CLiningItem item;
  auto& m = *static_cast<CLiningThreeCentreMetro*>(item.GetSection(7));
  m.m_values[3] = 1.5;  // narrower than the invert's chord: no lower fillet
  EXPECT_EQ(m.CheckShape(), "底部半宽太小，请修改参数再计算！");
  m.m_values[3] = 2.2;
  m.m_values[9] = 90;  // 1 − sin 90° = 0
  EXPECT_EQ(m.CheckShape(), "顶拱参数不合理，请修改参数再计算！");
  BookFile book;
  EXPECT_EQ(m.Calculate(book), kRunBadInput);
}

// The transition in its three variants: extents, and the top pressure (70 kN/m
// over the horizontal projection) returned by the rock.
TEST(LiningTransition, VariantsStandOnTheirRock) {
  const struct { int variant; float right, top; } cases[] = {{0, 6, 12}, {1, 3, 12}, {2, 6, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variant);
    CLiningItem item;
    item.m_nSegments = 100;
    item.m_Loads.m_fInnerHead = 0;
    item.m_Loads.m_bSelfWeight = 0;
    item.m_Loads.m_fCrownGrout = 0;
    auto& t = *static_cast<CLiningTransition*>(item.GetSection(12));
    t.m_values[0] = c.variant;
    CFRect r;
    t.GetExtent(r);
    EXPECT_FLOAT_EQ(r.right, c.right);
    EXPECT_FLOAT_EQ(r.bottom, c.top);
    EXPECT_EQ(t.HasCrownArch(), c.variant == 1 ? 1 : 0);
    BookFile book;
    ASSERT_GE(t.Calculate(book), 0);
    EXPECT_NEAR(RockLift(t, t.m_Result) / (70.0 * c.right), 1.0, 0.005);
  }
}

// Each member of the transition is filled by the quarter-arc driver of its
// corner (the lower fillet from its start height 0, the upper one from the
// wall top, or from r in the horizontal oval) and the vertical oval's crown by
// the arch driver from the wall top: the same segment matrices and loads bit
// for bit under uneven top, side and water loads.
TEST(LiningTransition, CornersAreFilledByTheQuarterArcDriver) {
  constexpr int n = 8;
  const struct { int variant; size_t member; int driver; } cases[] = {
      {0, 1, 1}, {0, 3, 0}, {2, 1, 1}, {2, 2, 0}, {1, 0, 1}, {1, 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "variant " << c.variant << " member " << c.member);
    CLiningItem item;
    CLiningLoads& L = item.m_Loads;
    L.m_fTopSide = 150, L.m_fTopMid = 90, L.m_fBottomSide = 30, L.m_fBottomMid = 20;
    L.m_fSideUpper = 40, L.m_fSideLower = 60, L.m_fOuterHead = 8, L.m_bSelfWeight = 1;
    auto& t = *static_cast<CLiningTransition*>(item.GetSection(12));
    t.m_values = {double(c.variant), 2.5, 0.5, 300, 4.0, 0.7, 350, 0.9, 400, 1.5, 450, 250};
    const float r = 1.5f, h = 4.0f, tf = 0.5f, tw = 0.7f, tr = 0.9f, ku = 450, kl = 250;
    const std::vector<LiningMember> chain = t.Chain(false);
    ASSERT_LT(c.member, chain.size());
    int flags[n + 1], mid[n];
    for (int i = 0; i <= n; ++i) flags[i] = i % 3 != 1;
    for (int i = 0; i < n; ++i) mid[i] = i % 2;
    double T[n * 36], P[n * 6], T2[n * 36], P2[n * 6];
    ASSERT_EQ(t.TransferMember(chain[c.member], n, flags, mid, T, P), 0);
    const float top = c.variant == 2 ? r : r + h;
    switch (c.driver) {
      case 1:
        ASSERT_EQ(t.TransferQuarterArc(n, r, tf, tw, kl, flags, mid, T2, P2, 1, 0), 0);
        break;
      case 0:
        ASSERT_EQ(t.TransferQuarterArc(n, r, tw, tr, ku, flags, mid, T2, P2, 0, top), 0);
        break;
      default:
        ASSERT_EQ(t.TransferCurvedMember(n, r, tw, tr, float(kHalfPi), top, 0, ku, flags, mid, T2, P2, 1), 0);
    }
    int differ = 0;
    for (int e = 0; e < n * 36; ++e) differ += T[e] != T2[e];
    for (int e = 0; e < n * 6; ++e) differ += P[e] != P2[e];
    EXPECT_EQ(differ, 0);
  }
}

// The transition's lines take the values they supply and keep the others: a
// variant line "1" switches to the vertical oval with the floor's width and
// coefficients kept; a value too many, a letter or a variant outside the three
// refuses the block with the section unchanged.
TEST(LiningTransition, DataLinesTakeTheValuesTheySupply) {
  CLiningTransition source;
  FILE* fp = tmpfile();
  ASSERT_EQ(source.WriteParams(fp), 0);
  std::rewind(fp);
  std::string block;
  char buf[300];
  while (std::fgets(buf, sizeof buf, fp)) block += buf;
  fclose(fp);
  const std::string lines[] = {"\n0\n", "\n3.000000,0.600000,500.000000\n", "\n6.000000,0.600000,500.000000\n",
                               "\n0.600000,500.000000\n", "\n3.000000,500.000000,500.000000\n"};
  for (const std::string& l : lines) ASSERT_NE(block.find(l), std::string::npos) << l << block;
  const std::vector<double> held = {0, 2.5, 0.7, 333, 5, 0.8, 444, 0.9, 555, 2, 666, 777};
  const struct {
    int line;
    const char* text;
    int result;
    std::vector<double> expect;
  } cases[] = {
      {0, "1", 0, {1, 3, 0.6, 500, 6, 0.6, 500, 0.6, 500, 3, 500, 500}},
      {1, "4", 0, {0, 4, 0.7, 333, 6, 0.6, 500, 0.6, 500, 3, 500, 500}},
      {2, "7,0.9", 0, {0, 3, 0.6, 500, 7, 0.9, 444, 0.6, 500, 3, 500, 500}},
      {3, "0.8", 0, {0, 3, 0.6, 500, 6, 0.6, 500, 0.8, 555, 3, 500, 500}},
      {4, "2.5", 0, {0, 3, 0.6, 500, 6, 0.6, 500, 0.6, 500, 2.5, 666, 777}},
      {3, "0.8,400,9", -1, held},
      {1, "4,x", -1, held},
      {0, "3", -1, held},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string text = block;
    const std::string& target = lines[c.line];
    text.replace(block.find(target), target.size(), std::string("\n") + c.text + "\n");
    FILE* in = tmpfile();
    std::fputs(text.c_str(), in);
    std::rewind(in);
    CLiningTransition t;
    t.SetValues(held);
    EXPECT_EQ(t.ReadParams(in), c.result);
    fclose(in);
    for (size_t k = 0; k < held.size(); ++k) EXPECT_FLOAT_EQ(float(t.Value(k)), float(c.expect[k])) << "value " << k;
  }
}

TEST(LiningThreeCentreWall, DefaultGeometryChecksAndEquilibrium) {
  CLiningItem item;
  auto& s = *static_cast<CLiningThreeCentreWall*>(item.GetSection(6));
  const auto g = s.ComputeGeometry();
  const struct { const char* what; double got, want, tol; } rows[] = {
      {"B", g.B, 0.5209, 1e-4},      {"w", g.w, 0.0456, 1e-4},        {"θb", g.thetaB, 16.926, 1e-3},
      {"βb", g.betaB, 13.852, 1e-3}, {"rb", g.rb, 10.745, 1e-3},      {"I", g.I, 1.5, 1e-5},
      {"G", g.G, 1.0981, 1e-4},      {"θt", g.thetaT, 36.206, 1e-3}, {"βt", g.betaT, 12.412, 1e-3},
      {"rt", g.rt, 8.598, 1e-3},     {"yw", g.yw, 6.8, 1e-5},         {"ya", g.ya, 8.3, 1e-5}};
  for (const auto& r : rows) EXPECT_NEAR(r.got, r.want, r.tol) << r.what;
  const auto chain = s.Chain(false);
  EXPECT_NEAR(chain[2].joint * 180 / kPi, 66.148, 1e-3);
  EXPECT_NEAR(chain[3].joint * 180 / kPi, 47.588, 1e-3);
  // Segment lengths at n 10.
  const double h[] = {0.05236, 0.25976, 0.6, 0.18626, 0.15708};
  for (int j = 0; j < 5; ++j) EXPECT_NEAR(chain[size_t(j)].ArcLength() / 10, h[j], 1e-5) << j;

  item.m_nSegments = 100;
  item.m_Loads.m_fInnerHead = 0;
  item.m_Loads.m_bSelfWeight = 0;
  item.m_Loads.m_fCrownGrout = 0;
  BookFile book;
  ASSERT_GE(s.Calculate(book), 0);
  EXPECT_NEAR(RockLift(s, s.m_Result) / (70.0 * 3), 1.0, 0.005);

  const struct { size_t field; float value; const char* message; } bad[] = {
      {3, g.B, "底部半宽太小，请修改数据再算！"},
      {4, g.w, "底部矢高太小，请修改数据再算！"},
      {9, 0.0005f, "侧墙高度太小，请修改数据再算！"}};
  for (const auto& b : bad) {
    auto copy = s.m_values;
    s.m_values[b.field] = b.value;
    EXPECT_EQ(s.CheckShape(), b.message) << b.field;
    s.m_values = copy;
  }
}

// The book's member headings of the shapes, in chain order, each in its own
// shape's words (the open horseshoe's side arch heading ends in one line feed).
TEST(LiningShapeRecord, MemberHeadingsInChainOrder) {
  const struct {
    int type, variant;
    bool whole;
    std::vector<std::string> headings;
  } cases[] = {
      {2, 0, false, {"\n侧墙(从底向上等分%d段):\n\n", "\n顶拱(从拱脚向拱顶等分%d段):\n\n"}},
      {2, 0, true, {"\n侧墙(左)(从底向上等分%d段):\n\n", "\n顶拱(左)(从拱脚向拱顶等分%d段):\n\n",
                    "\n顶拱(右)(从拱顶向拱脚等分%d段):\n\n", "\n侧墙(右)(从顶向下等分%d段):\n\n"}},
      {6, 0, false, {"\n底拱(从中心向左等分%d段):\n\n", "\n侧底拱(从右向左等分%d段):\n\n", "\n侧墙(从底向上等分%d段):\n\n",
                     "\n侧顶拱(从侧拱脚向右等分%d段):\n\n", "\n顶拱(从拱脚向拱顶等分%d段):\n\n"}},
      {7, 0, false, {"\n底拱(从中心向左等分%d段):\n\n", "\n侧底圆角(从右向左等分%d段):\n\n", "\n侧墙(从底向上等分%d段):\n\n",
                     "\n侧顶圆角(从侧拱脚向右等分%d段):\n\n", "\n顶拱(从拱脚向拱顶等分%d段):\n\n"}},
      {8, 0, false, {"\n底板(从中心向左等分%d段):\n\n", "\n侧拱(从拱脚向拱顶等分%d段):\n\n", "\n顶拱(从拱脚向拱顶等分%d段):\n\n"}},
      {10, 0, false, {"\n侧拱(从拱脚到拱顶等分%d段)\n", "\n顶拱(从拱脚到拱顶等分%d段):\n\n"}},
      {10, 0, true, {"\n侧拱(左)(从拱脚到拱顶等分%d段)\n", "\n顶拱(左)(从拱脚到拱顶等分%d段):\n\n",
                     "\n顶拱(右)(从拱顶到拱脚等分%d段):\n\n", "\n侧拱(右)(从拱顶到拱脚等分%d段):\n\n"}},
      {11, 0, false, {"\n侧拱(从下向上等分%d段):\n\n", "\n顶拱(从拱脚向拱顶等分%d段):\n\n"}},
      {11, 0, true, {"\n侧拱(左)(从下向上等分%d段):\n\n", "\n顶拱(左)(从拱脚向拱顶等分%d段):\n\n",
                     "\n顶拱(右)(从拱顶向拱脚等分%d段):\n\n", "\n侧拱(右)(从上向下等分%d段):\n\n"}},
      {12, 0, false, {"\n底板(从中心向左等分%d段):\n\n", "\n圆角(下)(从下向上等分%d段):\n\n", "\n侧墙(从下向上等分%d段):\n\n",
                      "\n圆角(上)从下向上等分%d段:\n\n", "顶板(从左向中心等分%d段):\n\n"}},
      {12, 1, false, {"\n圆角(下)(从下向上等分%d段):\n\n", "\n侧墙(从下向上等分%d段):\n\n", "\n圆角(上)从下向上等分%d段:\n\n"}},
      {12, 2, false, {"\n底板(从中心向左等分%d段):\n\n", "\n圆角(下)(从下向上等分%d段):\n\n", "\n圆角(上)从下向上等分%d段:\n\n",
                      "顶板(从左向中心等分%d段):\n\n"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " variant " << c.variant << (c.whole ? " whole" : " half"));
    CLiningItem item;
    auto& shape = *static_cast<CLiningShapeRecord*>(item.GetSection(c.type));
    if (c.type == 12) shape.m_values[0] = c.variant;
    std::vector<std::string> got;
    for (const LiningMember& m : shape.Chain(c.whole)) got.push_back(m.heading);
    EXPECT_EQ(got, c.headings);
  }
}
