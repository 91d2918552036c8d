// Horseshoe sections: default geometry, equilibrium with the rock, and the
// horseshoe whose arcs all have one radius being the circle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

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
  h.SetValues({5, 30, 1, 500, 5, 60, 1, 500, 90, 1, 500});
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

namespace {

// A shape's block as it writes it, one string per line.
std::vector<std::string> BlockLines(const CLiningSection& s) {
  FILE* fp = tmpfile();
  s.WriteParams(fp);
  std::rewind(fp);
  std::vector<std::string> lines;
  char buf[300];
  while (std::fgets(buf, sizeof buf, fp)) lines.push_back(buf);
  fclose(fp);
  return lines;
}

}  // namespace

// A shape line written by hand with fewer values than the line holds changes
// only the values it gives; the others keep what the shape held, and the
// lines after it are read in their places.
TEST(LiningHorseshoes, AShortLineChangesOnlyTheValuesItGives) {
  const struct {
    int type;
    size_t line;  // after the common line
    const char* text;
    std::vector<std::pair<size_t, float>> expect;  // value index, value after reading
  } cases[] = {
      {9, 1, "8.5", {{0, 8.5f}, {1, 15}, {2, 0.6f}, {3, 500}, {4, 9}}},
      {9, 2, "7,25", {{4, 7}, {5, 25}, {6, 0.6f}, {7, 500}, {8, 60}}},
      {9, 3, "50", {{8, 50}, {9, 0.6f}, {10, 500}}},
      {10, 1, "0,1", {{0, 0}, {1, 1}, {2, 0}, {3, 500}, {5, 15}}},
      {10, 2, "12", {{5, 12}, {6, 15}, {7, 500}, {8, 500}, {9, 3}}},
      {10, 4, "0.8,0.7", {{13, 0.8f}, {14, 0.7f}, {15, 0.6f}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.text);
    CLiningItem item;
    auto& shape = *static_cast<CLiningShapeRecord*>(item.GetSection(c.type));
    std::vector<std::string> lines = BlockLines(shape);
    ASSERT_GT(lines.size(), c.line);
    lines[c.line] = std::string(c.text) + "\n";
    FILE* in = tmpfile();
    for (const std::string& l : lines) std::fputs(l.c_str(), in);
    std::rewind(in);
    EXPECT_EQ(shape.ReadParams(in), 0);
    fclose(in);
    for (const auto& [at, want] : c.expect) EXPECT_FLOAT_EQ(shape.V(at), want) << "value " << at;
  }
}

// The horseshoe's values stand in its own fields in the data file's order,
// come back from the file to its six decimals and are reported in the book's
// order, the crown's thickness at its vertex named as such.
TEST(LiningHorseshoes, FieldsRoundTripAndReportInTheBooksOrder) {
  CLiningHorseshoe h;
  h.m_fInvertRadius = 8.25f, h.m_fInvertHalfAngle = 14, h.m_fInvertThickness = 0.65f, h.m_fInvertResistK = 410;
  h.m_fSideRadius = 7.5f, h.m_fSideAngle = 32, h.m_fSideThickness = 0.55f, h.m_fSideResistK = 420;
  h.m_fCrownHalfAngle = 58, h.m_fCrownThickness = 0.45f, h.m_fCrownResistK = 430;
  const std::vector<std::string> lines = BlockLines(h);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "8.250000,14.000000,0.650000,410.000000\n");
  EXPECT_EQ(lines[2], "7.500000,32.000000,0.550000,420.000000\n");
  EXPECT_EQ(lines[3], "58.000000,0.450000,430.000000\n");
  FILE* in = tmpfile();
  for (const std::string& l : lines) std::fputs(l.c_str(), in);
  std::rewind(in);
  CLiningHorseshoe back;
  ASSERT_EQ(back.ReadParams(in), 0);
  fclose(in);
  EXPECT_EQ(back.Values(), h.Values());
  BookFile book;
  ASSERT_EQ(back.WriteParamsReport(book), 0);
  EXPECT_EQ(book.Text(),
            "\n[ 衬砌参数 ]\n\n"
            "    底拱半径：          \t\t     8.250(m)\n"
            "    底拱半中心角：      \t\t    14.000(度)\n"
            "    底拱厚度：          \t\t     0.650(m)\n"
            "    侧拱半径：          \t\t     7.500(m)\n"
            "    侧拱角度：          \t\t    32.000(度)\n"
            "    侧拱厚度：          \t\t     0.550(m)\n"
            "    顶拱半中心角：      \t\t    58.000(度)\n"
            "    顶拱拱顶厚度：      \t\t     0.450(m)\n"
            "    底拱围岩弹抗系数：  \t\t   410.000(MN/m3)\n"
            "    侧拱围岩弹抗系数：  \t\t   420.000(MN/m3)\n"
            "    顶拱围岩弹抗系数：  \t\t   430.000(MN/m3)\n"
            "    衬砌的弹性模量：    \t\t 23000.000(MPa)\n");
}

// The thirteen values of the geometry in their order, checked against the
// defaults worked by hand; a crown of 90° is the half circle of radius D.
TEST(LiningHorseshoes, GeometryGivesCentresSizesAndTheCrownRadius) {
  CLiningHorseshoe h;
  float g[13];
  h.ComputeGeometry(g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8], g[9], g[10], g[11], g[12]);
  const double want[13] = {0, 9, 5.46486, 4.80667, 0, 2.76565, 2.32937, 0.30667, 1.20577, 4.5, 3.53514, 2.04102, 4.08203};
  for (int k = 0; k < 13; ++k) EXPECT_NEAR(g[k], want[k], 2e-5) << k;
  EXPECT_FLOAT_EQ(h.GetCrownRadius(), g[12]);
  const std::vector<LiningMember> chain = h.Chain(false);
  ASSERT_EQ(chain.size(), 3u);
  EXPECT_NEAR(chain[1].joint * 180 / kPi, 45, 1e-4);
  EXPECT_NEAR(chain[2].joint * 180 / kPi, 30, 1e-4);
  h.m_fCrownHalfAngle = 90;
  h.ComputeGeometry(g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8], g[9], g[10], g[11], g[12]);
  EXPECT_NEAR(g[12], g[10], 1e-5);
  EXPECT_NEAR(h.Chain(false)[2].joint, 0, 1e-7);
}

// The open horseshoe keeps its values in fields of its own, written in the
// data file's order, with its geometry worked by hand from the defaults.
TEST(LiningHorseshoes, TheOpenHorseshoesFieldsAndGeometry) {
  CLiningHorseshoeOpen h;
  EXPECT_EQ(h.m_nCheckLevel, 0) << "the rock is checked at the nodes only";
  EXPECT_NEAR(h.GetSideArchRise(), 3.88229, 1e-4);
  EXPECT_NEAR(h.GetCrownHeight(), 5.38229, 1e-4);
  float x = -1, y = -1;
  h.GetArcCentre(&x, &y, 1);
  EXPECT_NEAR(x, 12.40192, 1e-4);
  EXPECT_NEAR(y, 3.88229, 1e-4);
  h.GetArcCentre(&x, &y, 0);
  EXPECT_NEAR(x, 0, 1e-6);
  EXPECT_NEAR(y, 2.38229, 1e-4);
  h.GetArcCentre(&x, nullptr, 1);
  EXPECT_NEAR(x, 0, 1e-6) << "nothing written without both outputs";

  h.symmetric = 0, h.leftSupportKind = 1, h.rightSupportKind = 2, h.leftSupportK = 410, h.rightSupportK = 420;
  h.sideRadius = 14, h.sideAngle = 16, h.sideK = 430, h.sideKRight = 440;
  h.crownRadius = 3.5f, h.crownHalfAngle = 55, h.crownK = 450, h.crownKRight = 460;
  h.sideFootThickness = 0.7f, h.crownSpringThickness = 0.65f, h.crownTopThickness = 0.5f;
  const std::vector<std::string> lines = BlockLines(h);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1], "0,1,2,410.000000,420.000000\n");
  EXPECT_EQ(lines[2], "14.000000,16.000000,430.000000,440.000000\n");
  EXPECT_EQ(lines[3], "3.500000,55.000000,450.000000,460.000000\n");
  EXPECT_EQ(lines[4], "0.700000,0.650000,0.500000\n");
  FILE* in = tmpfile();
  for (const std::string& l : lines) std::fputs(l.c_str(), in);
  std::rewind(in);
  CLiningHorseshoeOpen back;
  ASSERT_EQ(back.ReadParams(in), 0);
  fclose(in);
  EXPECT_EQ(back.Values(), h.Values());

  // Two-sided: the chain's start takes the left (fixed) support, its end the
  // right (elastic) one; a symmetric structure takes the left one at both.
  double B[18];
  auto selects = [&](int row) {
    std::vector<int> nonzero;
    for (int c = 0; c < 6; ++c)
      if (B[row * 6 + c] != 0) nonzero.push_back(c);
    return nonzero;
  };
  h.FormSupportBoundary(B, 1);
  EXPECT_EQ(selects(0), std::vector<int>{kU});
  h.FormSupportBoundary(B, 0);
  EXPECT_EQ(selects(0), (std::vector<int>{kN, kU})) << "elastic: N tied to u";
  h.symmetric = 1;
  h.FormSupportBoundary(B, 0);
  EXPECT_EQ(selects(0), std::vector<int>{kU});
}
