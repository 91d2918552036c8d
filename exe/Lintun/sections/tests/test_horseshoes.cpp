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
#include "sections/tests/line_values.h"

using namespace lining;

namespace {

// The shape's chain of its half (whole false) or of the whole section.
template <class... Shapes>
std::vector<LiningMember> ChainAmong(CLiningSection& s, bool whole) {
  std::vector<LiningMember> chain;
  (void)((dynamic_cast<Shapes*>(&s) && (chain = dynamic_cast<Shapes*>(&s)->Chain(whole), true)) || ...);
  return chain;
}
std::vector<LiningMember> ChainOf(CLiningSection& s, bool whole) {
  return ChainAmong<CLiningArchWallOpen, CLiningThreeCentreWall, CLiningThreeCentreMetro, CLiningHorseshoeFlat,
                    CLiningHorseshoeOpen, CLiningHighWallArch, CLiningTransition>(s, whole);
}

// Every value of the shape's data lines, in their order.
std::vector<double> ValuesOf(const CLiningSection& s) {
  const lining_test::LineValues values(&s);
  std::vector<double> out;
  for (size_t i = 0; i < values.ValueCount(); ++i) out.push_back(values.Value(i));
  return out;
}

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
}

// The flat-floor horseshoe's derived geometry and joints, for the defaults and
// for side arches that meet the floor without a kink.
TEST(LiningHorseshoes, FlatFloorGeometry) {
  const struct {
    float a2;
    double ys, W, c, Lf, H, sideX, crownY, joint1, joint2;
  } cases[] = {{30, 3.0, 3.38074, 0.80385, 2.57689, 5.59413, 2.61926, 2.09413, 60, 15},
               {90, 6.0, 3.38074, 6.0, -2.61926, 8.59413, 2.61926, 5.09413, 0, 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a2);
    CLiningHorseshoeFlat f;
    f.m_fSideAngle = c.a2;
    CFRect r;
    f.GetExtent(r);
    float sx = 0, sy = 0, cx = 1, cy = 0;
    f.GetArcCentre(&sx, &sy, 1);
    f.GetArcCentre(&cx, &cy, 0);
    const struct { const char* what; double got, want; } rows[] = {
        {"ys", f.GetSpringingHeight(), c.ys}, {"W", f.GetHalfWidth(1), c.W}, {"Lf", f.GetFloorHalfWidth(), c.Lf},
        {"H", f.GetTotalHeight(), c.H}, {"extent left", r.left, -c.W}, {"extent right", r.right, c.W},
        {"extent top", r.bottom, c.H}, {"side centre x", sx, c.sideX}, {"side centre y", sy, c.ys},
        {"crown centre x", cx, 0}, {"crown centre y", cy, c.crownY}};
    for (const auto& row : rows) EXPECT_NEAR(row.got, row.want, 3e-5) << row.what;
    EXPECT_FLOAT_EQ(r.top, 0);
    const std::vector<LiningMember> chain = f.Chain(false);
    ASSERT_EQ(chain.size(), 3u);
    EXPECT_NEAR(chain[0].x0, c.c, 3e-5) << "the floor's end lies the side arch's width in from the edge";
    EXPECT_NEAR(chain[1].joint * 180 / kPi, c.joint1, 1e-4);
    EXPECT_NEAR(chain[2].joint * 180 / kPi, c.joint2, 1e-4);
    // The side arch's foot meets the floor's end, its top the crown's springing.
    double x, y, nx, ny;
    f.MemberPoint(chain[1], 10, 0, x, y, nx, ny);
    EXPECT_NEAR(x, chain[0].x0, 3e-5);
    EXPECT_NEAR(y, 0, 3e-5);
    f.MemberPoint(chain[1], 10, 10, x, y, nx, ny);
    EXPECT_NEAR(x, 0, 3e-5);
    EXPECT_NEAR(y, c.ys, 3e-5);
    f.MemberPoint(chain[2], 10, 0, x, y, nx, ny);
    EXPECT_NEAR(x, 0, 3e-5);
    EXPECT_NEAR(y, c.ys, 3e-5);
  }
  float keep = 7;
  CLiningHorseshoeFlat().GetArcCentre(&keep, nullptr, 1);
  EXPECT_EQ(keep, 7) << "one output missing: nothing written";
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
  h.m_fInvertRadius = 5, h.m_fInvertHalfAngle = 30, h.m_fInvertThickness = 1, h.m_fInvertResistK = 500;
  h.m_fSideRadius = 5, h.m_fSideAngle = 60, h.m_fSideThickness = 1, h.m_fSideResistK = 500;
  h.m_fCrownHalfAngle = 90, h.m_fCrownThickness = 1, h.m_fCrownResistK = 500;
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
  // Every fillet is tangent to both neighbours: its centre lies one fillet
  // radius from the wall and its arc touches the big arc from inside.
  float g[19];
  m.ComputeGeometry(g, g + 1, g + 2, g + 3, g + 4, g + 5, g + 6, g + 7, g + 8, g + 9, g + 10, g + 11, g + 12, g + 13,
                    g + 14, g + 15, g + 16, g + 17, g + 18);
  const double r2 = m.m_fLowerFilletRadius, r4 = g[18];
  EXPECT_NEAR(r2, 0.3085, 1e-4);
  EXPECT_NEAR(std::hypot(g[2] - g[0], g[3] - g[1]), 12.4 - r2, 1e-4) << "lower fillet inside the invert";
  EXPECT_NEAR(std::hypot(g[6] - g[4], g[7] - g[5]), 2.6 - r4, 1e-4) << "upper fillet inside the crown";
  EXPECT_NEAR(g[2] + g[10], r2, 1e-5) << "lower fillet centre one radius inside the left wall";
  EXPECT_NEAR(g[6] + g[12], r4, 1e-5) << "upper fillet centre one radius inside the left wall";
  EXPECT_NEAR(g[11], g[3], 1e-5) << "wall foot level with the lower fillet's centre";
  EXPECT_NEAR(g[13], g[7], 1e-5) << "wall top level with the upper fillet's centre";
  EXPECT_NEAR(std::hypot(g[8] - g[0], g[9] - g[1]), 12.4, 1e-4) << "springing on the invert";
  EXPECT_NEAR(std::hypot(g[14] - g[4], g[15] - g[5]), 2.6, 1e-4) << "crown springing on the crown arch";
  EXPECT_NEAR(g[17] - g[5], 2.6, 1e-5);
  CFRect ext;
  m.GetExtent(ext);
  EXPECT_FLOAT_EQ(ext.right, 2.2f);
  EXPECT_NEAR(ext.bottom, 3.7416, 1e-4);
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
  m.m_fHalfWidth = 1.5f;  // narrower than the invert's chord: no lower fillet
  EXPECT_EQ(m.CheckShape(), "底部半宽太小，请修改参数再计算！");
  m.m_fHalfWidth = 2.2f;
  m.m_fCrownHalfAngle = 90;  // 1 − sin 90° = 0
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
    t.m_nVariant = c.variant;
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
    t.m_nVariant = c.variant, t.m_fFloorHalfWidth = 2.5f, t.m_fFloorThickness = 0.5f, t.m_fFloorResistK = 300;
    t.m_fWallHeight = 4.0f, t.m_fWallThickness = 0.7f, t.m_fWallResistK = 350;
    t.m_fRoofThickness = 0.9f, t.m_fRoofResistK = 400;
    t.m_fFilletRadius = 1.5f, t.m_fUpperFilletResistK = 450, t.m_fLowerFilletResistK = 250;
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
    for (size_t k = 0; k < held.size(); ++k) lining_test::LineValues(&t).SetValue(k, held[k]);
    EXPECT_EQ(t.ReadParams(in), c.result);
    fclose(in);
    for (size_t k = 0; k < held.size(); ++k) EXPECT_FLOAT_EQ(float(lining_test::LineValues(&t).Value(k)), float(c.expect[k])) << "value " << k;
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
    const CLiningThreeCentreWall copy = s;
    lining_test::LineValues(&s).SetValue(b.field, b.value);
    EXPECT_EQ(s.CheckShape(), b.message) << b.field;
    s = copy;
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
      {"invert thickness 0, named", {{6, 0}}, "底拱厚度必须大于0！"},
      {"wall coefficient below 0, named", {{11, -1}}, "侧墙围岩弹抗系数不能小于0！"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLiningThreeCentreWall s;
    for (const auto& [i, v] : c.set) lining_test::LineValues(&s).SetValue(i, v);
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
TEST(LiningShapeChains, MemberHeadingsInChainOrder) {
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
    CLiningSection& shape = *item.GetSection(c.type);
    if (c.type == 12) lining_test::LineValues(&shape).SetValue(0, c.variant);
    std::vector<std::string> got;
    for (const LiningMember& m : ChainOf(shape, c.whole)) got.push_back(m.heading);
    EXPECT_EQ(got, c.headings);
  }
}

// The metro's lower fillet is transferred with the invert's thickness at both
// ends, so the wall's thickness stiffens the wall and the upper fillet but not
// the lower fillet; its result rows still taper from the invert's thickness to
// the wall's.
TEST(LiningMetro, WallThicknessLeavesTheLowerFilletsStiffness) {
  CLiningItem item;
  item.m_nSegments = 8;
  auto& m = *static_cast<CLiningThreeCentreMetro*>(item.GetSection(7));
  const int n = 8;
  auto matrices = [&](size_t member) {
    const std::vector<LiningMember> chain = m.Chain(false);
    std::vector<int> flags(n + 1, 1), mid(n, 1);
    std::vector<double> T(size_t(n) * 36), P(size_t(n) * 6);
    EXPECT_EQ(m.TransferMember(chain[member], n, flags.data(), mid.data(), T.data(), P.data(), nullptr), 0);
    return T;
  };
  const std::vector<double> lower = matrices(1), wall = matrices(2), upper = matrices(3);
  m.m_fWallThickness = 0.6f;
  EXPECT_EQ(matrices(1), lower) << "lower fillet";
  EXPECT_NE(matrices(2), wall) << "wall";
  EXPECT_NE(matrices(3), upper) << "upper fillet";
  const LiningMember fillet = m.Chain(false)[1];
  EXPECT_FLOAT_EQ(fillet.t0, 0.3f);
  EXPECT_FLOAT_EQ(fillet.t1, 0.6f) << "the result rows end at the wall's thickness";
}

// The metro is refused only where a fillet's room, half width minus the arch's
// half chord, falls below 0.00001 m, the invert's case named first; a fillet
// of a fraction of a millimetre is still calculated.
TEST(LiningMetro, ShapeCheckNamesTheFirstArchWithoutRoomForItsFillet) {
  const char* const invert = "底部半宽太小，请修改参数再计算！";
  const char* const crown = "顶拱参数不合理，请修改参数再计算！";
  const struct { float B, R3, a1, a3; const char* message; } cases[] = {
      {2.2f, 2.6f, 9, 45, ""},
      {1.9400f, 2.6f, 9, 45, ""},       // 0.2 mm of room below the wall
      {1.93978f, 2.6f, 9, 45, invert},  // room under 0.00001 m
      {2.2f, 3.1110f, 9, 45, ""},       // 0.2 mm of room above the wall
      {2.2f, 3.1113f, 9, 45, crown},
      {1.5f, 10.0f, 9, 45, invert},     // both: the invert's is named
      {2.2f, 2.6f, 95, 95, invert},
  };
  for (const auto& c : cases) {
    CLiningItem item;
    auto& m = *static_cast<CLiningThreeCentreMetro*>(item.GetSection(7));
    m.m_fHalfWidth = c.B;
    m.m_fCrownRadius = c.R3;
    m.m_fInvertHalfAngle = c.a1;
    m.m_fCrownHalfAngle = c.a3;
    SCOPED_TRACE(testing::Message() << c.B << " " << c.R3 << " " << c.a1 << " " << c.a3);
    EXPECT_EQ(m.CheckShape(), c.message);
    if (*c.message) continue;
    BookFile book;
    EXPECT_GE(m.Calculate(book), 0) << "a section that passes is calculated";
  }
}

// A metro line that stops after its first values changes those and keeps the
// rest; a line with a value too many or without a number is refused with the
// section unchanged. The fillet radius is never read: it follows from the rest.
TEST(LiningMetro, LinesTakeTheValuesTheySupply) {
  CLiningThreeCentreMetro source;
  FILE* fp = tmpfile();
  ASSERT_EQ(source.WriteParams(fp), 0);
  std::rewind(fp);
  std::string block;
  char buf[300];
  while (std::fgets(buf, sizeof buf, fp)) block += buf;
  fclose(fp);
  const std::string invert = "\n12.400000,9.000000,500.000000,2.200000,0.300000\n";
  ASSERT_NE(block.find(invert), std::string::npos) << block;
  const struct {
    const char* line;
    int result;
    float R1, a1, k1, B, t1;
  } cases[] = {
      {"13,10", 0, 13, 10, 333, 2.3f, 0.35f},
      {"13", 0, 13, 8, 333, 2.3f, 0.35f},
      {"13,10,400,2.4,0.5", 0, 13, 10, 400, 2.4f, 0.5f},
      {"13,10,400,2.4,0.5,9", -1, 12.4f, 8, 333, 2.3f, 0.35f},
      {"x", -1, 12.4f, 8, 333, 2.3f, 0.35f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::string text = block;
    text.replace(text.find(invert), invert.size(), std::string("\n") + c.line + "\n");
    FILE* in = tmpfile();
    std::fputs(text.c_str(), in);
    std::rewind(in);
    CLiningThreeCentreMetro s;
    s.m_fInvertHalfAngle = 8;
    s.m_fInvertResistK = 333;
    s.m_fHalfWidth = 2.3f;
    s.m_fInvertThickness = 0.35f;
    EXPECT_EQ(s.ReadParams(in), c.result);
    fclose(in);
    const float got[] = {s.m_fInvertRadius, s.m_fInvertHalfAngle, s.m_fInvertResistK, s.m_fHalfWidth,
                         s.m_fInvertThickness};
    const float want[] = {c.R1, c.a1, c.k1, c.B, c.t1};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(got[i], want[i]) << i;
    EXPECT_FLOAT_EQ(s.m_fWallHeight, 1.65f) << "the wall line after it is read in its place";
  }
}

// A saved metro section too narrow for its lower fillets reads back as it
// was saved and is refused when it is calculated, by the shape's own message;
// an invert of a half circle or more, which has no fillet at all, is refused
// on reading with the section unchanged.
TEST(LiningMetro, ASectionTooNarrowForItsFilletsReadsBackAndIsRefusedWhenCalculated) {
  CLiningThreeCentreMetro source;
  FILE* fp = tmpfile();
  ASSERT_EQ(source.WriteParams(fp), 0);
  std::rewind(fp);
  std::string block;
  char buf[300];
  while (std::fgets(buf, sizeof buf, fp)) block += buf;
  fclose(fp);
  const std::string invert = "\n12.400000,9.000000,500.000000,2.200000,0.300000\n";
  ASSERT_NE(block.find(invert), std::string::npos) << block;
  const struct {
    const char* line;
    int result;
    float a1, B;
    const char* refusal;  // told for a value no section can have
  } cases[] = {{"12.4,9,500,1.5,0.3", 0, 9, 1.5f, ""},
               {"12.4,95,500,2.2,0.3", -1, 8, 2.3f, "底拱半中心角超出范围(0~90度)！"},
               {"12.4,0,500,2.2,0.3", -1, 8, 2.3f, "底拱半中心角超出范围(0~90度)！"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::string text = block;
    text.replace(text.find(invert), invert.size(), std::string("\n") + c.line + "\n");
    FILE* in = tmpfile();
    std::fputs(text.c_str(), in);
    std::rewind(in);
    CLiningItem item;
    auto& m = *static_cast<CLiningThreeCentreMetro*>(item.GetSection(7));
    m.m_fInvertHalfAngle = 8, m.m_fHalfWidth = 2.3f;
    EXPECT_EQ(m.ReadParams(in), c.result);
    fclose(in);
    EXPECT_FLOAT_EQ(m.m_fInvertHalfAngle, c.a1);
    EXPECT_FLOAT_EQ(m.m_fHalfWidth, c.B);
    EXPECT_EQ(m.m_strReadRefusal, c.refusal) << "the refusal names the angle, not the half width";
    if (c.result) continue;
    EXPECT_EQ(m.CheckShape(), "底部半宽太小，请修改参数再计算！");
    BookFile book;
    EXPECT_EQ(m.Calculate(book), kRunBadInput);
  }
}

// The metro's crown grouting reaches over its upper fillets from its first
// calculation on; a new section holds the base's switch as it is.
TEST(LiningMetro, CrownGroutingOverTheFilletsIsSwitchedOnByACalculation) {
  CLiningItem item;
  auto& m = *static_cast<CLiningThreeCentreMetro*>(item.GetSection(7));
  EXPECT_EQ(m.m_nCrownGroutOnArcs, 0);
  BookFile book;
  ASSERT_GE(m.Calculate(book), 0);
  EXPECT_EQ(m.m_nCrownGroutOnArcs, 1);
  // A run refused for want of a book or of segments leaves the switch alone.
  CLiningItem other;
  auto& refused = *static_cast<CLiningThreeCentreMetro*>(other.GetSection(7));
  EXPECT_EQ(refused.Calculate(nullptr), -1);
  EXPECT_EQ(refused.m_nCrownGroutOnArcs, 0);
  other.m_nSegments = 0;
  BookFile again;
  EXPECT_EQ(refused.Calculate(again), -1);
  EXPECT_EQ(refused.m_nCrownGroutOnArcs, 0);
}

// A flat-floor horseshoe line that stops after its first values changes those
// and keeps the rest, the floor's thickness still read before its rock; a
// line with a value too many is refused with the section unchanged.
TEST(LiningHorseshoes, FlatFloorLinesTakeTheValuesTheySupply) {
  CLiningHorseshoeFlat source;
  FILE* fp = tmpfile();
  ASSERT_EQ(source.WriteParams(fp), 0);
  std::rewind(fp);
  std::string block;
  char buf[300];
  while (std::fgets(buf, sizeof buf, fp)) block += buf;
  fclose(fp);
  const std::string floor = "\n0.600000,500.000000\n", side = "\n6.000000,30.000000,500.000000\n";
  ASSERT_NE(block.find(floor), std::string::npos) << block;
  ASSERT_NE(block.find(side), std::string::npos) << block;
  const struct {
    const char* line;
    bool sideLine;
    int result;
    float tf, kf, R2, a2, k2;
  } cases[] = {
      {"0.8", false, 0, 0.8f, 333, 6, 30, 500},
      {"0.8,400", false, 0, 0.8f, 400, 6, 30, 500},
      {"0.8,400,1", false, -1, 0.7f, 333, 6, 30, 500},
      {"7", true, 0, 0.6f, 500, 7, 30, 500},
      {"7,35", true, 0, 0.6f, 500, 7, 35, 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::string text = block;
    const std::string& target = c.sideLine ? side : floor;
    text.replace(text.find(target), target.size(), std::string("\n") + c.line + "\n");
    FILE* in = tmpfile();
    std::fputs(text.c_str(), in);
    std::rewind(in);
    CLiningHorseshoeFlat s;
    s.m_fFloorThickness = 0.7f;
    s.m_fFloorResistK = 333;
    EXPECT_EQ(s.ReadParams(in), c.result);
    fclose(in);
    EXPECT_FLOAT_EQ(s.m_fFloorThickness, c.tf);
    EXPECT_FLOAT_EQ(s.m_fFloorResistK, c.kf);
    EXPECT_FLOAT_EQ(s.m_fSideRadius, c.R2);
    EXPECT_FLOAT_EQ(s.m_fSideAngle, c.a2);
    EXPECT_FLOAT_EQ(s.m_fSideResistK, c.k2);
    EXPECT_FLOAT_EQ(s.m_fCrownRadius, 3.5f) << "the crown line after them is read in its place";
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
    CLiningSection& shape = *item.GetSection(c.type);
    const lining_test::LineValues values(&shape);
    std::vector<std::string> lines = BlockLines(shape);
    ASSERT_GT(lines.size(), c.line);
    lines[c.line] = std::string(c.text) + "\n";
    FILE* in = tmpfile();
    for (const std::string& l : lines) std::fputs(l.c_str(), in);
    std::rewind(in);
    EXPECT_EQ(shape.ReadParams(in), 0);
    fclose(in);
    for (const auto& [at, want] : c.expect) EXPECT_FLOAT_EQ(values.V(at), want) << "value " << at;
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
  EXPECT_EQ(ValuesOf(back), ValuesOf(h));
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
  // A shape of its own on the section's services, not a kind of high-wall
  // arch: none of that arch's sizes, checks or chain can reach it.
  CLiningSection& section = h;
  EXPECT_EQ(dynamic_cast<CLiningHighWallArch*>(&section), nullptr);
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
  EXPECT_EQ(ValuesOf(back), ValuesOf(h));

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
  // Any nonzero structure flag in a file is a symmetric structure: the right
  // support is the left one.
  std::vector<std::string> flagged = lines;
  flagged[1] = "2,1,2,410.000000,420.000000\n";
  FILE* two = tmpfile();
  for (const std::string& l : flagged) std::fputs(l.c_str(), two);
  std::rewind(two);
  CLiningHorseshoeOpen read;
  ASSERT_EQ(read.ReadParams(two), 0);
  fclose(two);
  EXPECT_EQ(read.symmetric, 2);
  EXPECT_TRUE(read.IsShapeSymmetric());
  read.FormSupportBoundary(B, 0);
  EXPECT_EQ(selects(0), std::vector<int>{kU});

  // A symmetric structure's elastic support at the chain's end ties N and M
  // to u and θ with the end's signs, not the start's: the right support of a
  // whole-structure run would otherwise push where the left one pulls.
  h.symmetric = 1, h.leftSupportKind = 2;
  double start[18], end[18], asRun[18];
  h.FormSupportBoundary(start, 1);
  h.FormSupportBoundary(end, 0);
  h.FormSupportRows(asRun, 0);
  for (int k = 0; k < 18; ++k) EXPECT_EQ(end[k], asRun[k]) << k;
  EXPECT_EQ(end[kN], start[kN]);
  EXPECT_NE(end[kU], 0);
  EXPECT_EQ(end[kU], -start[kU]) << "the coefficient changes sign at the chain's end";
}

// The crown keeps the conditions the chain was solved for (no shear, slide or
// turn on the axis of symmetry), the start state untouched after the solution
// while the rock holds the lining. Side invert arcs that pass the upright
// before the wall foot meet the wall turned back: the chain that is solved and
// the one its node states are walked along turn alike there.
TEST(LiningThreeCentreWall, TheCrownStaysOnTheAxisOfSymmetry) {
  const struct { const char* what; float bottomRise; bool pastUpright; } cases[] = {
      {"defaults", 0.8f, false}, {"side invert arcs past the upright", 4.35f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLiningItem item;
    item.m_nSectionType = 6;
    auto& s = *static_cast<CLiningThreeCentreWall*>(item.GetSection(6));
    s.m_fBottomRise = c.bottomRise;
    ASSERT_EQ(s.CheckShape(), "");
    const auto g = s.ComputeGeometry();
    ASSERT_EQ(s.m_fInvertHalfAngle + g.betaB > 90.0f, c.pastUpright);
    BookFile book;
    ASSERT_GE(s.Calculate(book), 0);
    const int n = s.m_Result.segments;
    const double* crown = s.m_Result.Node(4, n);
    const double* start = s.m_Result.Node(0, 0);
    double force = 0;
    for (int e = 0; e < 3; ++e) force = std::max(force, std::fabs(start[e]));
    EXPECT_NEAR(start[kQ], 0.0, 1e-9 * force);
    EXPECT_NEAR(crown[kQ], 0.0, 1e-6 * force);
    EXPECT_NEAR(crown[kU], 0.0, 1e-9);
    EXPECT_NEAR(crown[kW], 0.0, 1e-9);
  }
}
