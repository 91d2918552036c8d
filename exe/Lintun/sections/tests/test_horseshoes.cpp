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
      {4, g.w, "底部矢高太小，请修改数据再算！"}};
  for (const auto& b : bad) {
    const auto copy = s.Values();
    s.SetValue(b.field, b.value);
    EXPECT_EQ(s.CheckShape(), b.message) << b.field;
    s.SetValues(copy);
  }
  // A wall too short to form passes the shape check; its transfer refuses it.
  s.m_fWallHeight = 0.0005f;
  EXPECT_EQ(s.CheckShape(), "");
  BookFile shortWall;
  EXPECT_EQ(s.Calculate(shortWall), -1);
  EXPECT_NE(shortWall.Text().find("计算失败"), std::string::npos);
}

// Self weight alone: the rock under the lining carries the weight of the
// half section, 24 kN/m3 times the thickness along the axis.
TEST(LiningThreeCentreWall, TheRockCarriesTheSelfWeight) {
  CLiningItem item;
  item.m_nSegments = 100;
  item.m_Loads.m_fTopSide = item.m_Loads.m_fTopMid = item.m_Loads.m_fTopRight = 0;
  item.m_Loads.m_fInnerHead = 0;
  item.m_Loads.m_fCrownGrout = 0;
  auto& s = *static_cast<CLiningThreeCentreWall*>(item.GetSection(6));
  s.m_fWallThickness = 0.8f;
  s.m_fSpringThickness = 0.9f;
  s.m_fCrownThickness = 0.5f;
  BookFile book;
  ASSERT_GE(s.Calculate(book), 0);
  double weight = 0;
  for (const LiningMember& m : s.m_Chain) weight += 24.0 * m.ArcLength() * (m.t0 + m.t1) / 2;
  EXPECT_NEAR(RockLift(s, s.m_Result) / weight, 1.0, 0.005);
}

// The shape check reports the first failing condition of the invert, then of
// the top, each with its own message, whatever else is wrong.
TEST(LiningThreeCentreWall, ShapeCheckReportsTheFirstFailingCondition) {
  const struct {
    const char* what;
    std::vector<std::pair<size_t, float>> set;  // file-order value index, value
    const char* message;
  } cases[] = {
      {"defaults", {}, ""},
      {"half width at the invert's end", {{3, 0.52094f}}, "底部半宽太小，请修改数据再算！"},
      {"half width short, thickness 0 too", {{3, 0.5f}, {6, 0}}, "底部半宽太小，请修改数据再算！"},
      {"bottom rise at the invert's end", {{4, 0.0455f}}, "底部矢高太小，请修改数据再算！"},
      {"chord flatter than the invert's end", {{4, 0.1f}, {3, 5.5f}}, "底部参数不合理，请修改数据再算！"},
      {"crown wider than the section", {{15, 90}}, "顶部参数不合理，请修改数据再算！"},
      {"top rise below the crown's", {{12, 0.3f}}, "顶部参数不合理，请修改数据再算！"},
      {"top chord flatter than the crown's end", {{12, 0.45f}, {15, 20}, {14, 2}},
       "顶部参数不合理，计算出来的侧顶拱角度<0,\n请修改数据再算！"},
      {"crown half angle of 80°", {{15, 80}, {14, 1}, {12, 2}}, "顶部参数不合理，计算出来的侧顶拱角度<0,\n请修改数据再算！"},
      {"wall of 0.5 mm", {{9, 0.0005f}}, ""},
      {"no wall", {{9, 0}}, ""},
      {"invert thickness 0", {{6, 0}}, "截面尺寸必须大于0，弹抗系数不能小于0！"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLiningThreeCentreWall s;
    for (const auto& [i, v] : c.set) s.SetValue(i, v);
    EXPECT_EQ(s.CheckShape(), c.message);
  }
}

// Values a shape line does not supply keep what the section held; the derived
// side arcs are neither written nor read.
TEST(LiningThreeCentreWall, DataLinesKeepWhatAShortLineLeavesOut) {
  CLiningThreeCentreWall src;
  src.m_fInvertRadius = 4;
  src.m_fReserved1 = 11;
  src.m_fReserved5 = 0.25f;
  src.m_fTopRise = 1.7f;
  FILE* out = tmpfile();
  ASSERT_EQ(src.WriteParams(out), 0);
  std::rewind(out);
  char buf[400];
  std::string text;
  while (std::fgets(buf, sizeof buf, out)) text += buf;
  fclose(out);
  const size_t l2 = text.find('\n') + 1;
  EXPECT_EQ(text.substr(l2), "4.000000,10.000000,500.000000,3.000000,0.800000,11.000000,0.600000,0.600000,0.600000\n"
                             "6.000000,0.600000,500.000000\n"
                             "1.700000,500.000000,3.000000,30.000000,500.000000,0.600000,0.600000,0.250000\n");
  // The crown line stops after its third value.
  std::string shortText = text.substr(0, text.rfind("1.700000")) + "1.9,400,3.5\n";
  FILE* in = tmpfile();
  std::fputs(shortText.c_str(), in);
  std::rewind(in);
  CLiningThreeCentreWall s;
  s.m_fCrownHalfAngle = 25;
  s.m_fCrownThickness = 0.7f;
  s.m_fReserved5 = 0.3f;
  EXPECT_EQ(s.ReadParams(in), 0);
  fclose(in);
  EXPECT_FLOAT_EQ(s.m_fInvertRadius, 4);
  EXPECT_FLOAT_EQ(s.m_fReserved1, 11);
  EXPECT_FLOAT_EQ(s.m_fTopRise, 1.9f);
  EXPECT_FLOAT_EQ(s.m_fReserved4, 400);
  EXPECT_FLOAT_EQ(s.m_fCrownRadius, 3.5f);
  EXPECT_FLOAT_EQ(s.m_fCrownHalfAngle, 25);
  EXPECT_FLOAT_EQ(s.m_fCrownThickness, 0.7f);
  EXPECT_FLOAT_EQ(s.m_fReserved5, 0.3f);

  // A section saved narrower than its invert reads back as saved; the check
  // before a calculation names the fault.
  CLiningThreeCentreWall narrow;
  narrow.m_fHalfWidth = 0.5f;
  narrow.m_fInvertThickness = 0;
  FILE* io = tmpfile();
  ASSERT_EQ(narrow.WriteParams(io), 0);
  std::rewind(io);
  CLiningThreeCentreWall back;
  EXPECT_EQ(back.ReadParams(io), 0);
  fclose(io);
  EXPECT_FLOAT_EQ(back.m_fHalfWidth, 0.5f);
  EXPECT_FLOAT_EQ(back.m_fInvertThickness, 0);
  EXPECT_EQ(back.CheckShape(), "底部半宽太小，请修改数据再算！");
}

// Crown grouting wider than the crown arc acts on the side crown arcs in
// every calculation, whatever the shape held before it.
TEST(LiningThreeCentreWall, CrownGroutingReachesTheSideCrownArcsInEveryCalculation) {
  auto run = [](int switchBefore) {
    CLiningItem item;
    item.m_nSectionType = 6;
    item.m_Loads.m_fCrownGrout = 200;
    item.m_Loads.m_fGroutAngle = 40;
    item.m_Loads.m_fOtherGrout = 0;
    auto& s = *static_cast<CLiningThreeCentreWall*>(item.GetSection(6));
    EXPECT_EQ(s.m_nCrownGroutOnArcs, 0) << "a new shape has not yet been calculated";
    s.m_nCrownGroutOnArcs = switchBefore;
    BookFile book;
    EXPECT_GE(s.Calculate(book), 0);
    EXPECT_EQ(s.m_nCrownGroutOnArcs, 1);
    return s.m_Result.states;
  };
  const std::vector<double> a = run(0), b = run(1);
  ASSERT_EQ(a.size(), b.size());
  EXPECT_EQ(a, b);
  // Without a stream nothing is set.
  CLiningThreeCentreWall s;
  EXPECT_EQ(s.Calculate(nullptr), -1);
  EXPECT_EQ(s.m_nCrownGroutOnArcs, 0);
}

// The geometry keeps the side arcs in their fields and gives the centres and
// ends of the left half; every arc passes through both of its ends.
TEST(LiningThreeCentreWall, GeometryKeepsTheSideArcsAndGivesTheirCentres) {
  CLiningThreeCentreWall s;
  float o[19];
  s.ComputeGeometry(o);
  EXPECT_NEAR(s.m_fSideInvertRadius, 10.745, 1e-3);
  EXPECT_NEAR(s.m_fSideInvertAngle, 13.852, 1e-3);
  EXPECT_NEAR(s.m_fSideCrownAngle, 12.412, 1e-3);
  const double want[19] = {0, 3, 1.3448, 10.6269, 0, 5.3, 2.7990, 0.4519, 0.5209, 0.0456,
                           3, 0.8, 3, 6.8, 1.5, 7.8981, 0, 8.3, 8.598};
  for (int i = 0; i < 19; ++i) EXPECT_NEAR(o[i], want[i], 2e-3) << i + 1;
  auto dist = [](double x0, double y0, double x1, double y1) { return std::hypot(x1 - x0, y1 - y0); };
  // Left side invert arc about (o[2], o[3]) from (−B, w) to (−W, H_b).
  EXPECT_NEAR(dist(o[2], o[3], -o[8], o[9]), s.m_fSideInvertRadius, 1e-4);
  EXPECT_NEAR(dist(o[2], o[3], -o[10], o[11]), s.m_fSideInvertRadius, 1e-4);
  // Left side crown arc about (o[6], o[7]) from (−W, y_w) to (−I, y_w + G).
  EXPECT_NEAR(dist(o[6], o[7], -o[12], o[13]), o[18], 1e-4);
  EXPECT_NEAR(dist(o[6], o[7], -o[14], o[15]), o[18], 1e-4);
  // The invert and the crown arcs meet their side arcs on one radius (tangent).
  EXPECT_NEAR(std::atan2(o[1] - o[9], o[0] + o[8]), std::atan2(o[3] - o[9], o[2] + o[8]), 1e-5);
  EXPECT_NEAR(std::atan2(o[5] - o[15], o[4] + o[14]), std::atan2(o[7] - o[15], o[6] + o[14]), 1e-5);
  // A changed parameter moves the side arcs at the next query.
  s.m_fBottomRise = 1.0f;
  CFRect r;
  s.GetExtent(r);
  EXPECT_GT(s.m_fSideInvertAngle, 14);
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
