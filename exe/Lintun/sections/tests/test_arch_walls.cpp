// Arch-wall sections: geometry of the default shapes, the closed half in
// equilibrium with its rock, and refusal of shapes that cannot be formed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "book_file.h"
#include "item/LiningItem.h"
#include "sections/LiningShapes.h"
#include "sections/tests/line_values.h"

using namespace lining;

namespace {

// Vertical resultant (kN, upwards positive) of the rock reactions on a solved
// half, by the trapezoid rule over the node reactions.
double RockLift(const CLiningSection& s, const std::vector<LiningMember>& chain, const LiningRunResult& r) {
  const int n = r.segments;
  double lift = 0;
  for (int j = 0; j < int(chain.size()); ++j) {
    const LiningMember& m = chain[size_t(j)];
    const double h = m.ArcLength() / n;
    for (int i = 0; i <= n; ++i) {
      double x, y, nx, ny;
      s.MemberPoint(m, n, i, x, y, nx, ny);
      const double* st = r.Node(j, i);
      const double p = r.flags[size_t(j * (n + 1) + i)] ? 1000.0 * m.k * st[kV] : 0.0;
      lift += (i == 0 || i == n ? 0.5 : 1.0) * h * p * -ny;
    }
  }
  return lift;
}

}  // namespace

TEST(LiningArchWalls, DefaultGeometry) {
  CLiningArchWall three;
  CFRect r;
  three.GetExtent(r);
  EXPECT_NEAR(three.GetCrownRadius(), 3.4641016, 1e-6);
  EXPECT_NEAR(r.bottom, 7.7320509, 1e-5);
  CLiningArchWallInvert five;
  five.GetExtent(r);
  EXPECT_NEAR(five.GetArcRadius(0), 17.27631, 1e-4);
  EXPECT_NEAR(five.InvertRise(), 0.2624664, 1e-6);
  EXPECT_NEAR(r.bottom, 7.9945173, 1e-5);
  // The arches on walls' crown centre and top; the closed shape's centre
  // needs both outputs, the open one's writes what it is given.
  CLiningArchWallOpen two;
  float x = 9, y = 9;
  three.GetCrownCentre(&x, &y);
  EXPECT_FLOAT_EQ(x, 0);
  EXPECT_NEAR(y, 4.2679491, 1e-5);
  EXPECT_NEAR(three.GetCrownTop(), 7.7320509, 1e-5);
  x = 9;
  three.GetCrownCentre(&x, nullptr);
  EXPECT_FLOAT_EQ(x, 9);
  y = 9;
  two.GetCrownCentre(nullptr, &y);
  EXPECT_NEAR(y, 4.2679491, 1e-5);
  EXPECT_NEAR(two.GetCrownRadius(), 3.4641016, 1e-6);
  EXPECT_NEAR(two.GetRightSpringLevel(), 6.0, 1e-5);
}

// The crown top is the wall height plus the arch's rise R·(1 − cos θ), in
// single precision as the sketch, the loads and the book's sizes take it:
// adding R and taking R·cos θ off rounds differently for these shapes.
TEST(LiningArchWalls, CrownTopIsWallHeightPlusArchRise) {
  const struct { float B, H, theta; } cases[] = {{1, 2, 10}, {1, 2, 17}, {1, 2, 52}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.theta);
    CLiningArchWall w;
    lining_test::LineValues(&w).SetValue(0, c.B), lining_test::LineValues(&w).SetValue(3, c.H), lining_test::LineValues(&w).SetValue(6, c.theta);
    const float deg = kPi / 180.0f;
    const float R = c.B / std::sin(c.theta * deg);
    CFRect r;
    w.GetExtent(r);
    EXPECT_EQ(r.bottom, c.H + R * (1 - std::cos(c.theta * deg)));
    EXPECT_EQ(r.top, 0.0f);
    EXPECT_EQ(r.left, -c.B);
  }
}

// On fillets the crown top is the arch's rise (1 − cos α)·R, then the wall
// height and the fillet radius added, in that order and single precision.
TEST(LiningArchWalls, FilletCrownTopAddsArchRiseWallAndFillet) {
  const struct { float b, r, H, alpha; } cases[] = {
      {1, 0.3f, 2, 10}, {1, 0.3f, 2, 17}, {1, 0.7f, 2.3f, 52}, {2.9f, 0.45f, 5.1f, 33}, {0.8f, 0.15f, 1.7f, 71}};
  int differs = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alpha);
    CLiningArchWallFillet w;
    w.m_fFloorHalfWidth = c.b, w.m_fFilletRadius = c.r, w.m_fWallHeight = c.H, w.m_fCrownHalfAngle = c.alpha;
    const float deg = kPi / 180.0f;
    const float R = (c.b + c.r) / std::sin(c.alpha * deg);
    const float top = (1 - std::cos(c.alpha * deg)) * R + c.H + c.r;
    if (top != c.r + c.H + R - R * std::cos(c.alpha * deg)) ++differs;
    CFRect e;
    w.GetExtent(e);
    EXPECT_EQ(e.bottom, top);
    EXPECT_EQ(e.left, -(c.b + c.r));
  }
  EXPECT_GT(differs, 0);  // the cases tell the orders apart
}

// The crown arch of the filleted section spans the wall axes at ±(b + r): with
// the defaults its centre stands 4.479 m up, its top 8.521 m; a half angle of
// 90° puts the centre on the wall tops and turns nothing at the springing.
// Without both outputs the centre is not written.
TEST(LiningArchWalls, FilletCrownArchStandsOnTheWallAxes) {
  const struct { float alpha, R, cy, top; double joint; } cases[] = {
      {60, 4.0414515f, 4.4792743f, 8.5207262f, kHalfPi - 60 * kPi / 180.0f}, {90, 3.5f, 6.5f, 10.0f, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alpha);
    CLiningArchWallFillet w;
    w.m_fCrownHalfAngle = c.alpha;
    EXPECT_NEAR(w.GetCrownRadius(), c.R, 1e-6);
    float x = 9, y = 9;
    w.GetCrownCentre(&x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_NEAR(y, c.cy, 1e-5);
    EXPECT_NEAR(w.GetCrownTop(), c.top, 1e-5);
    EXPECT_NEAR(w.GetHalfWidth(1), 3.5, 1e-6);
    const std::vector<LiningMember> chain = w.Chain(false);
    ASSERT_EQ(chain.size(), 4u);
    EXPECT_EQ(chain[1].joint, 0) << "the fillet's joints do not turn the state";
    EXPECT_EQ(chain[2].joint, 0);
    EXPECT_NEAR(chain[3].joint, c.joint, 1e-7);
    float only = 7;
    w.GetCrownCentre(&only, nullptr);
    w.GetCrownCentre(nullptr, &only);
    EXPECT_EQ(only, 7);
  }
}

// Default loads on the default arch wall: 70·3 rock, 20·3 grouting, self
// weight 24·0.6·(3 + 6 + R·θ), inner water 10·6·3 on the floor. The rock takes
// all of it, the chain ends being horizontal on the axis.
TEST(LiningArchWalls, DefaultArchWallIsCarriedByItsRockFor10And100Segments) {
  const struct { int n; double tol; } cases[] = {{10, 0.05}, {100, 0.005}};
  for (const auto& c : cases) {
    CLiningItem item;
    item.m_nSegments = c.n;
    auto& s = *static_cast<CLiningArchWall*>(item.GetSection(3));
    BookFile book;
    ASSERT_EQ(s.Calculate(book), kRunAgreed) << c.n;
    const double load = 70 * 3 + 20 * 3 + 24 * 0.6 * (3 + 6 + s.GetCrownRadius() * kPi / 3) + 10 * 3 * 6;
    EXPECT_NEAR(load, 631.84, 0.01);
    EXPECT_NEAR(RockLift(s, s.m_Chain, s.m_Result) / load, 1.0, c.tol) << c.n;
  }
}

TEST(LiningArchWalls, InvertArchWallIsCarriedByItsRock) {
  CLiningItem item;
  item.m_nSegments = 100;
  item.m_Loads.m_fInnerHead = 0;
  item.m_Loads.m_bSelfWeight = 0;
  auto& s = *static_cast<CLiningArchWallInvert*>(item.GetSection(5));
  BookFile book;
  ASSERT_EQ(s.Calculate(book), kRunAgreed);
  const double load = 70 * 3 + 20 * 3;
  EXPECT_NEAR(RockLift(s, s.m_Chain, s.m_Result) / load, 1.0, 0.005);
}

// Self weight alone on the arch on walls with an invert: the rock under the
// half carries γ·(t_i·R_i·β + t_w·H + t_c·R_c·α), 24·0.6·(3.0153 + 6 + 3.6276)
// = 182.06 kN for the defaults, whichever members it acts on.
TEST(LiningArchWalls, InvertArchWallCarriesItsOwnWeight) {
  CLiningItem item;
  item.m_nSegments = 100;
  CLiningLoads& L = item.m_Loads;
  L.m_fTopSide = L.m_fTopMid = L.m_fTopRight = L.m_fBottomSide = L.m_fBottomMid = 0;
  L.m_fSideUpper = L.m_fSideLower = 0;
  L.m_fInnerHead = L.m_fOuterHead = -100;
  L.m_fCrownGrout = L.m_fOtherGrout = 0;
  auto& s = *static_cast<CLiningArchWallInvert*>(item.GetSection(5));
  BookFile book;
  ASSERT_EQ(s.Calculate(book), kRunAgreed);
  const double weight = 24 * 0.6 * (17.27631 * 10 * kPi / 180 + 6 + 3.4641016 * kPi / 3);
  EXPECT_NEAR(weight, 182.06, 0.01);
  EXPECT_NEAR(RockLift(s, s.m_Chain, s.m_Result) / weight, 1.0, 0.005);
}

TEST(LiningArchWalls, AShapeThatCannotBeFormedWritesNoResults) {
  CLiningItem item;
  auto& s = *static_cast<CLiningArchWall*>(item.GetSection(3));
  lining_test::LineValues(&s).SetValue(3, 0);  // no wall
  BookFile book;
  EXPECT_EQ(s.Calculate(book), kRunBadInput);
  const std::string text = book.Text();
  EXPECT_NE(text.find("计算失败"), std::string::npos);
  EXPECT_EQ(text.find("侧墙("), std::string::npos);
}

// A size of no structure or a negative rock coefficient is refused by the
// label the engineer typed it under, so the field can be found and mended.
TEST(LiningArchWalls, ArchWallRefusesASizeOrCoefficientByItsLabel) {
  const struct {
    float CLiningArchWall::*field;
    float value;
    const char* message;
  } cases[] = {
      {&CLiningArchWall::m_fFloorHalfWidth, 0, "底板半宽必须大于0！"},
      {&CLiningArchWall::m_fFloorThick, -0.1f, "底板厚度必须大于0！"},
      {&CLiningArchWall::m_fWallHeight, 0, "侧墙高度必须大于0！"},
      {&CLiningArchWall::m_fWallThick, 0, "侧墙厚度必须大于0！"},
      {&CLiningArchWall::m_fSpringThick, 0, "顶拱拱脚厚度必须大于0！"},
      {&CLiningArchWall::m_fCrownThick, -1, "顶拱拱顶厚度必须大于0！"},
      {&CLiningArchWall::m_fFloorK, -1, "底板围岩弹抗系数不能小于0！"},
      {&CLiningArchWall::m_fWallK, -0.5f, "侧墙围岩弹抗系数不能小于0！"},
      {&CLiningArchWall::m_fCrownK, -1, "顶拱围岩弹抗系数不能小于0！"},
      {&CLiningArchWall::m_fCrownK, 0, ""},  // rock that gives no resistance is still rock
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    CLiningItem item;
    auto& s = *static_cast<CLiningArchWall*>(item.GetSection(3));
    s.*c.field = c.value;
    EXPECT_EQ(s.CheckShape(), c.message);
    BookFile book;
    const int r = s.Calculate(book);
    if (*c.message)
      EXPECT_EQ(r, kRunBadInput);
    else
      EXPECT_GE(r, 0);
  }
}

// Bottom pressure rising from 0 at the wall axes to 100 kN/m at the centre,
// nothing else: the floor and fillets take 50·(b + r) upwards on the half and
// the rock above returns it. A fillet that took the pressure of the centre
// line would carry far more.
TEST(LiningArchWalls, FilletsTakeTheBottomPressureUnderThem) {
  CLiningItem item;
  item.m_nSegments = 100;
  CLiningLoads& L = item.m_Loads;
  L.m_fTopSide = L.m_fTopMid = L.m_fTopRight = 0;
  L.m_fInnerHead = 0;
  L.m_fCrownGrout = 0;
  L.m_bSelfWeight = 0;
  L.m_fBottomSide = 0;
  L.m_fBottomMid = 100;
  auto& s = *static_cast<CLiningArchWallFillet*>(item.GetSection(4));
  CFRect r;
  s.GetExtent(r);
  EXPECT_NEAR(s.GetHalfWidth(1), 3.5, 1e-6);
  EXPECT_NEAR(s.GetCrownRadius(), 4.0414515, 1e-6);
  EXPECT_NEAR(r.bottom, 8.5207262, 1e-5);
  BookFile book;
  ASSERT_EQ(s.Calculate(book), kRunAgreed);
  EXPECT_NEAR(RockLift(s, s.m_Chain, s.m_Result) / (50.0 * 3.5), -1.0, 0.005);
}

// Each grouting takes its own row of the combination on every member: with
// only the other sections' grouting acting, leaving out the crown grouting
// changes nothing, and leaving out the other grouting leaves the lining
// unloaded (its walls kept their grouting under the crown's row before).
TEST(LiningArchWalls, EachGroutingFollowsItsOwnCombinationRow) {
  auto run = [](int excluded) {
    CLiningItem item;
    CLiningLoads& L = item.m_Loads;
    L.m_fTopSide = L.m_fTopMid = L.m_fTopRight = L.m_fBottomSide = L.m_fBottomMid = 0;
    L.m_fSideUpper = L.m_fSideLower = 0;
    L.m_fInnerHead = L.m_fOuterHead = -100;
    L.m_bSelfWeight = 0;
    L.m_fCrownGrout = 0;
    L.m_fOtherGrout = 50;
    if (excluded >= 0) item.m_Combination.m_Loads[excluded].m_bInclude = 0;
    auto& s = *static_cast<CLiningArchWall*>(item.GetSection(3));
    BookFile book;
    EXPECT_EQ(s.Calculate(book), kRunAgreed);
    return s.m_Result.states;
  };
  const std::vector<double> all = run(-1), noCrown = run(6), noOther = run(7);
  ASSERT_EQ(all.size(), noCrown.size());
  ASSERT_EQ(all.size(), noOther.size());
  double biggest = 0, crownChange = 0, otherLeft = 0;
  for (size_t k = 0; k < all.size(); ++k) {
    biggest = std::max(biggest, std::fabs(all[k]));
    crownChange = std::max(crownChange, std::fabs(all[k] - noCrown[k]));
    otherLeft = std::max(otherLeft, std::fabs(noOther[k]));
  }
  ASSERT_GT(biggest, 1.0);
  EXPECT_LT(crownChange, 1e-9 * biggest);
  EXPECT_LT(otherLeft, 1e-9 * biggest);
}

// A run's member tables stand under one column head, each member under its
// own heading: the arch wall's three members, and the symmetric arch's half
// named as computed on its left alone.
TEST(LiningArchWalls, MemberTablesShareOneColumnHead) {
  auto count = [](const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  const std::string head = "      (kN)       (kN)     (kN.m)";
  {
    CLiningItem item;
    auto& s = *static_cast<CLiningArchWall*>(item.GetSection(3));
    BookFile book;
    ASSERT_EQ(s.Calculate(book), kRunAgreed);
    const std::string text = book.Text();
    EXPECT_EQ(count(text, head), 1);
    const size_t h = text.find(head), floor = text.find("底板(从中心向左等分10段):"),
                 wall = text.find("侧墙(从底向上等分10段):"), crown = text.find("顶拱(从拱脚向拱顶等分10段):");
    ASSERT_NE(floor, std::string::npos);
    EXPECT_LT(h, floor);
    EXPECT_LT(floor, wall);
    EXPECT_LT(wall, crown);
  }
  {
    CLiningItem item;
    auto& arch = *static_cast<CLiningArch*>(item.GetSection(1));
    BookFile book;
    ASSERT_EQ(arch.Calculate(book), kRunAgreed);
    const std::string text = book.Text();
    EXPECT_EQ(count(text, head), 1);
    EXPECT_NE(text.find("----对称只计算左拱,从拱脚向拱顶等分10段"), std::string::npos);
  }
}

// Bars of the output sections come from the column design of the item's code:
// they grow with the moment, both faces alike for symmetric bars, and the
// member table keeps each member's largest.
TEST(LiningArchWalls, OutputSectionsAreReinforcedByTheColumnDesign) {
  CLiningItem item;
  auto& s = *static_cast<CLiningArchWall*>(item.GetSection(3));
  double prev = 0;
  for (double M : {300.0, 600.0, 900.0}) {
    double in = 0, out = 0;
    ASSERT_TRUE(s.DesignSectionBars(0.6f, -100, 50, M, in, out)) << M;
    EXPECT_GT(in, prev) << M;
    EXPECT_EQ(in, out);
    prev = in;
  }
  // A ten per cent adjustment adds ten per cent.
  double plain = 0, adjusted = 0, dummy = 0;
  ASSERT_TRUE(s.DesignSectionBars(0.6f, -100, 50, 600, plain, dummy));
  item.m_Reinforcement.m_fAdjust = 1.1f;
  ASSERT_TRUE(s.DesignSectionBars(0.6f, -100, 50, 600, adjusted, dummy));
  EXPECT_NEAR(adjusted, 1.1 * plain, 1e-3 * plain);
  item.m_Reinforcement.m_fAdjust = 1.0f;

  BookFile book;
  ASSERT_EQ(s.Calculate(book), kRunAgreed);
  EXPECT_GT(s.m_fMaxAsIn, 0);
  const std::string text = book.Text();
  EXPECT_NE(text.find(" 单侧纵筋(配筋率) 拉结筋面积 截面验算\n"), std::string::npos);
  EXPECT_EQ(text.find("---"), std::string::npos) << "every output section got its bars";
}

// The crack check raises a tension area by tenths until the width is within
// the limit, gives up after a bounded number of steps, and leaves sections in
// compression with a small eccentricity unchecked.
TEST(LiningArchWalls, CrackCheckRaisesAreasWithinBounds) {
  CLiningItem item;
  auto& s = *static_cast<CLiningArchWall*>(item.GetSection(3));
  s.m_nCalcKind = 1;
  const float limit = item.m_Reinforcement.m_fCrackLimit;
  // Pure bending of a 0.6 m section on a light area: raised until it holds.
  const auto light = s.CheckSectionCrack(0.6f, 0, 300, 600, 20);
  ASSERT_FALSE(light.failed);
  EXPECT_TRUE(light.raised);
  EXPECT_GT(light.area, 600);
  EXPECT_LE(light.w, limit + 1e-5);
  // Already enough: kept as it is.
  const auto ample = s.CheckSectionCrack(0.6f, 0, 300, light.area * 1.5, 20);
  EXPECT_FALSE(ample.raised);
  EXPECT_NEAR(ample.area, light.area * 1.5, 1e-9);
  EXPECT_LT(ample.w, light.w);
  // Nothing to raise: refused at once rather than multiplying zero forever.
  const auto none = s.CheckSectionCrack(0.6f, 0, 300, 0, 20);
  EXPECT_TRUE(none.failed);
  // A limit no area reaches stops after its steps.
  item.m_Reinforcement.m_fCrackLimit = 0;
  const auto never = s.CheckSectionCrack(0.6f, 50, 300, 600, 20);
  EXPECT_TRUE(never.failed);
  EXPECT_NEAR(never.area, 600 * std::pow(1.1, CLiningSection::kMaxCrackRaises), 1e-6 * never.area);
  item.m_Reinforcement.m_fCrackLimit = limit;
  // Compression of small eccentricity, e0/h0 = (10/1000)/0.535 < 0.55: the
  // crack object gives no width and no exemption mark, so the width shows 0
  // and the bars are not raised.
  const auto small = s.CheckSectionCrack(0.6f, -1000, 10, 600, 20);
  EXPECT_FALSE(small.notChecked);
  EXPECT_FALSE(small.failed);
  EXPECT_FALSE(small.raised);
  EXPECT_EQ(small.w, 0.0);
}

// A tension of a few newtons is still checked as eccentric tension, the width
// running on continuously from larger tensions; only a section with next to
// no axial force, or a slight compression the compression formula would pass
// over, is taken as bending, so that it still gets a width.
TEST(LiningArchWalls, CrackWidthNearZeroAxialForce) {
  CLiningItem item;
  auto& s = *static_cast<CLiningArchWall*>(item.GetSection(3));
  s.m_nCalcKind = 1;
  item.m_Reinforcement.m_fCrackLimit = 10;  // nothing raised
  const double tension = s.CheckSectionCrack(0.6f, 0.002, 150, 1500, 20).w;
  ASSERT_GT(tension, 0);
  for (double N : {0.0005, 0.00002}) {
    SCOPED_TRACE(N);
    EXPECT_NEAR(s.CheckSectionCrack(0.6f, N, 150, 1500, 20).w, tension, 1e-3 * tension);
  }
  for (double N : {0.00001, 0.0, -0.0005}) {
    SCOPED_TRACE(N);
    const auto bending = s.CheckSectionCrack(0.6f, N, 150, 1500, 20);
    EXPECT_FALSE(bending.notChecked);
    EXPECT_GT(bending.w, 0);
  }
}

// Bars that reach their strength at the kept area are reported so, even when a
// generous limit lets the width pass; bars well within it are not.
TEST(LiningArchWalls, CrackCheckReportsOverStressedBars) {
  CLiningItem item;
  auto& s = *static_cast<CLiningArchWall*>(item.GetSection(3));
  s.m_nCalcKind = 1;
  item.m_Reinforcement.m_fCrackLimit = 100;
  const auto thin = s.CheckSectionCrack(0.6f, 0, 300, 100, 20);
  ASSERT_FALSE(thin.failed);
  EXPECT_FALSE(thin.raised);
  EXPECT_TRUE(thin.overStress) << thin.stress;
  const auto ample = s.CheckSectionCrack(0.6f, 0, 300, 4000, 20);
  ASSERT_FALSE(ample.failed);
  EXPECT_FALSE(ample.overStress) << ample.stress;
}

// A fillet line written by hand with only its radius changes the radius and
// keeps the fillet's rock; a line with more values than the fillet has, or no
// number at all, is refused and the section keeps what it held.
TEST(LiningArchWalls, FilletLineTakesTheValuesItSupplies) {
  CLiningArchWallFillet source;
  FILE* fp = tmpfile();
  ASSERT_EQ(source.WriteParams(fp), 0);
  std::rewind(fp);
  std::string block;
  char buf[300];
  while (std::fgets(buf, sizeof buf, fp)) block += buf;
  fclose(fp);
  const std::string fillet = "\n0.500000,500.000000\n";
  ASSERT_NE(block.find(fillet), std::string::npos) << block;
  const struct {
    const char* line;
    int result;
    float r, k;
  } cases[] = {
      {"2.5,0.4", 0, 2.5f, 0.4f},
      {"2.5", 0, 2.5f, 333.0f},
      {"2.5,", 0, 2.5f, 333.0f},
      {"2.5,0.4,7", -1, 0.7f, 333.0f},
      {"abc", -1, 0.7f, 333.0f},
      {"2.5;0.4", -1, 0.7f, 333.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::string text = block;
    text.replace(text.find(fillet), fillet.size(), std::string("\n") + c.line + "\n");
    FILE* in = tmpfile();
    std::fputs(text.c_str(), in);
    std::rewind(in);
    CLiningArchWallFillet s;
    s.m_fFilletRadius = 0.7f;
    s.m_fFilletK = 333;
    EXPECT_EQ(s.ReadParams(in), c.result);
    fclose(in);
    EXPECT_FLOAT_EQ(s.m_fFilletRadius, c.r);
    EXPECT_FLOAT_EQ(s.m_fFilletK, c.k);
    EXPECT_FLOAT_EQ(s.m_fWallHeight, 6.0f) << "the wall line after it is read in its place";
  }
}

// A data file may hold a crown wider than a half circle over the walls: the
// arch then bulges out past the wall axes and comes back to their tops, and
// is calculated as it stands. Only an angle that leaves no finite arch over
// the span (0 or 180 degrees and beyond) is refused before the run.
TEST(LiningArchWalls, FilletCrownWiderThanAHalfCircleIsCalculatedAsItStands) {
  const struct {
    float alpha;
    int result;
  } cases[] = {{120, kRunAgreed}, {90, kRunAgreed}, {150, kRunAgreed}, {180, kRunBadInput}, {0, kRunBadInput},
               {-30, kRunBadInput}, {200, kRunBadInput}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alpha);
    CLiningItem item;
    auto& s = *static_cast<CLiningArchWallFillet*>(item.GetSection(4));
    s.m_fCrownHalfAngle = c.alpha;
    BookFile book;
    const int r = s.Calculate(book);
    if (c.result == kRunAgreed) {
      EXPECT_GE(r, 0);
      EXPECT_TRUE(s.CheckShape().empty()) << s.CheckShape();
      ASSERT_EQ(s.m_Chain.size(), 4u);
      EXPECT_NEAR(s.m_Chain[3].joint, 1.5707964 - c.alpha * 3.1415927 / 180, 1e-5) << "the joint below the crown turns back";
      EXPECT_NE(book.Text().find("顶拱(从拱脚向拱顶等分"), std::string::npos);
      FILE* fp = tmpfile();
      ASSERT_EQ(s.WriteParams(fp), 0);
      std::rewind(fp);
      CLiningArchWallFillet back;
      EXPECT_EQ(back.ReadParams(fp), 0) << "the data file takes it back";
      fclose(fp);
      EXPECT_FLOAT_EQ(back.m_fCrownHalfAngle, c.alpha);
    } else {
      EXPECT_EQ(r, c.result);
      EXPECT_NE(s.CheckShape().find("顶拱半中心角"), std::string::npos) << "the refusal names the field";
    }
  }
}

// The arch on walls with an invert: both arcs span the chord 2b, the crown
// stands on the walls' tops and the section is as high as its crown top, the
// sum of the two rises and the wall, added in that order. An arc with next to
// no angle is a straight one of radius 1e20, not b over a vanishing sine.
TEST(LiningArchWalls, InvertArchWallGeometry) {
  const struct {
    const char* what;
    float b, beta, H, alpha;
    float Ri, yf, Rc, crownY, top, wallJoint;
  } cases[] = {
      {"defaults", 3, 10, 6, 60, 17.27631f, 0.2624664f, 3.4641016f, 4.5304155f, 7.9945173f, 1.3962634f},
      {"half-circle invert", 3, 90, 6, 60, 3, 3, 3.4641016f, 7.2679491f, 10.7320509f, 0},
      {"crown of 45 degrees", 3, 10, 6, 45, 17.27631f, 0.2624664f, 4.2426405f, 3.2624664f, 7.5051074f, 1.3962634f},
      {"flat invert", 3, 0.0001f, 6, 60, 1e20f, 0, 3.4641016f, 4.2679491f, 7.7320509f, 1.5707946f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLiningArchWallInvert w;
    w.m_fInvertHalfWidth = c.b;
    w.m_fInvertHalfAngle = c.beta;
    w.m_fWallHeight = c.H;
    w.m_fCrownHalfAngle = c.alpha;
    EXPECT_FLOAT_EQ(w.GetArcRadius(0), c.Ri);
    EXPECT_FLOAT_EQ(w.GetArcRadius(1), c.Rc);
    EXPECT_NEAR(w.InvertRise(), c.yf, 1e-6);
    float x = 1, y = 1;
    w.GetArcCentre(&x, &y, 0);
    EXPECT_EQ(x, 0.0f);
    EXPECT_FLOAT_EQ(y, c.Ri);
    w.GetArcCentre(&x, &y, 1);
    EXPECT_NEAR(y, c.crownY, 2e-6);
    // To the last bit: the section height sets the side pressure's slope.
    EXPECT_EQ(w.GetCrownTop(), c.top);
    CFRect r;
    w.GetExtent(r);
    EXPECT_EQ(r.left, -c.b);
    EXPECT_EQ(r.top, 0.0f);
    EXPECT_EQ(r.right, c.b);
    EXPECT_EQ(r.bottom, c.top);
    const auto chain = w.Chain(false);
    ASSERT_EQ(chain.size(), 3u);
    EXPECT_EQ(chain[0].joint, 0.0);
    EXPECT_NEAR(chain[1].joint, c.wallJoint, 1e-6);
    EXPECT_FLOAT_EQ(chain[1].y0, w.InvertRise());
    EXPECT_FLOAT_EQ(chain[2].y0, w.InvertRise() + c.H);
  }
  CLiningArchWallInvert w;
  float y = 5;
  w.GetArcCentre(nullptr, &y, 1);
  EXPECT_EQ(y, 5.0f) << "no centre is given without both outputs";
}

// The arch on walls with an invert keeps its eleven values in fields of their
// own names: what is set there is what its data lines and its book write, and
// what a data file brings lands there.
TEST(LiningArchWalls, InvertArchWallValuesLiveInTheirNamedFields) {
  CLiningArchWallInvert w;
  w.m_fInvertHalfWidth = 3.5f, w.m_fInvertHalfAngle = 12, w.m_fInvertThick = 0.65f, w.m_fInvertK = 410;
  w.m_fWallHeight = 5.5f, w.m_fWallThick = 0.55f, w.m_fWallK = 420;
  w.m_fCrownHalfAngle = 50, w.m_fSpringThick = 0.7f, w.m_fCrownThick = 0.5f, w.m_fCrownK = 430;
  FILE* fp = tmpfile();
  ASSERT_EQ(w.WriteParams(fp), 0);
  std::rewind(fp);
  std::string block;
  char buf[300];
  while (std::fgets(buf, sizeof buf, fp)) block += buf;
  EXPECT_NE(block.find("\n3.500000,12.000000,0.650000,410.000000\n5.500000,0.550000,420.000000\n"
                       "50.000000,0.700000,0.500000,430.000000\n"),
            std::string::npos)
      << block;
  std::rewind(fp);
  CLiningArchWallInvert back;
  ASSERT_EQ(back.ReadParams(fp), 0);
  fclose(fp);
  const float got[] = {back.m_fInvertHalfWidth, back.m_fInvertHalfAngle, back.m_fInvertThick, back.m_fInvertK,
                       back.m_fWallHeight,      back.m_fWallThick,       back.m_fWallK,        back.m_fCrownHalfAngle,
                       back.m_fSpringThick,     back.m_fCrownThick,      back.m_fCrownK};
  const float want[] = {3.5f, 12, 0.65f, 410, 5.5f, 0.55f, 420, 50, 0.7f, 0.5f, 430};
  for (size_t k = 0; k < 11; ++k) EXPECT_EQ(got[k], want[k]) << k;
  BookFile book;
  ASSERT_EQ(back.WriteParamsReport(book), 0);
  const std::string report = book.Text();
  EXPECT_NE(report.find("    侧墙围岩弹抗系数：  \t\t   420.000(MN/m3)\n"), std::string::npos) << report;
  EXPECT_NE(report.find("    顶拱拱脚厚度：      \t\t     0.700(m)\n"), std::string::npos) << report;
}

// A line of the arch on walls with an invert that stops after its first
// values changes those and keeps the rest; a line with a value too many or no
// number, or an angle that leaves an arc no radius, is refused with the
// section unchanged.
TEST(LiningArchWalls, InvertArchWallLinesTakeTheValuesTheySupply) {
  CLiningArchWallInvert source;
  FILE* fp = tmpfile();
  ASSERT_EQ(source.WriteParams(fp), 0);
  std::rewind(fp);
  std::string block;
  char buf[300];
  while (std::fgets(buf, sizeof buf, fp)) block += buf;
  fclose(fp);
  const std::string invert = "\n3.000000,10.000000,0.600000,500.000000\n";
  const std::string crown = "\n60.000000,0.600000,0.600000,500.000000\n";
  ASSERT_NE(block.find(invert), std::string::npos) << block;
  ASSERT_NE(block.find(crown), std::string::npos) << block;
  const struct {
    const char* line;
    bool crownLine;
    int result;
    std::vector<float> expect;  // b, β, t_i, K_i, H, α, t_s, t_c, K_c after reading
  } cases[] = {
      {"4,20", false, 0, {4, 20, 0.7f, 333, 6, 60, 0.6f, 0.6f, 500}},
      {"4", false, 0, {4, 11, 0.7f, 333, 6, 60, 0.6f, 0.6f, 500}},
      {"4,20,0.8,400", false, 0, {4, 20, 0.8f, 400, 6, 60, 0.6f, 0.6f, 500}},
      {"4,20,0.8,400,9", false, -1, {3, 11, 0.7f, 333, 6, 60, 0.6f, 0.6f, 500}},
      {"x", false, -1, {3, 11, 0.7f, 333, 6, 60, 0.6f, 0.6f, 500}},
      {"45,0.7", true, 0, {3, 10, 0.6f, 500, 6, 45, 0.7f, 0.6f, 500}},
      // Angles as they stand, a crown wider than a half circle too; only one
      // that leaves the arch no radius is refused.
      {"120", true, 0, {3, 10, 0.6f, 500, 6, 120, 0.6f, 0.6f, 500}},
      {"4,135", false, 0, {4, 135, 0.7f, 333, 6, 60, 0.6f, 0.6f, 500}},
      {"180", true, -1, {3, 11, 0.7f, 333, 6, 60, 0.6f, 0.6f, 500}},
      {"0", true, -1, {3, 11, 0.7f, 333, 6, 60, 0.6f, 0.6f, 500}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::string text = block;
    const std::string& target = c.crownLine ? crown : invert;
    text.replace(text.find(target), target.size(), std::string("\n") + c.line + "\n");
    FILE* in = tmpfile();
    std::fputs(text.c_str(), in);
    std::rewind(in);
    CLiningArchWallInvert s;
    s.m_fInvertHalfAngle = 11;
    s.m_fInvertThick = 0.7f;
    s.m_fInvertK = 333;
    EXPECT_EQ(s.ReadParams(in), c.result);
    fclose(in);
    const float got[] = {s.m_fInvertHalfWidth, s.m_fInvertHalfAngle, s.m_fInvertThick, s.m_fInvertK, s.m_fWallHeight,
                         s.m_fCrownHalfAngle,  s.m_fSpringThick,     s.m_fCrownThick,  s.m_fCrownK};
    for (size_t k = 0; k < 9; ++k) EXPECT_FLOAT_EQ(got[k], c.expect[k]) << "value " << k;
  }
}

// The arches on walls take a crown's half angle from their data file as it
// stands, one wider than the walls too, and calculate it; only an angle that
// gives the crown no radius (none, or a full circle) is refused.
TEST(LiningArchWalls, ACrownWiderThanItsWallsIsReadAndCalculated) {
  const struct {
    int type;
    size_t angle;  // index of the crown's half angle in file order
    double value;
    int read;
  } cases[] = {{3, 6, 120, 0}, {3, 6, 90, 0}, {3, 6, 180, -1}, {3, 6, 0, -1},
               {2, 8, 120, 0}, {2, 8, 180, -1}, {2, 12, 150, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.value));
    CLiningItem item;
    item.m_nSectionType = c.type;
    CLiningSection& shape = *item.GetSection();
    const lining_test::LineValues values(&shape);
    if (c.angle == 12) values.SetValue(0, 0);  // the right angle counts in the two-sided form
    values.SetValue(c.angle, c.value);
    FILE* fp = tmpfile();
    ASSERT_EQ(shape.WriteParams(fp), 0);
    std::rewind(fp);
    auto back = shape.Clone();
    CLiningSection& read = *back;
    const lining_test::LineValues readValues(&read);
    readValues.SetValue(c.angle, 60);
    EXPECT_EQ(read.ReadParams(fp), c.read);
    fclose(fp);
    if (c.read != 0) continue;
    EXPECT_FLOAT_EQ(readValues.V(c.angle), float(c.value));
    EXPECT_EQ(shape.CheckShape(), "");
    FILE* book = tmpfile();
    EXPECT_EQ(shape.Calculate(book), 0);
    fclose(book);
    EXPECT_GT(shape.m_Result.members, 0);
  }
}

namespace {
std::string WrittenLines(const CLiningSection& s) {
  FILE* fp = tmpfile();
  s.WriteParams(fp);
  std::rewind(fp);
  std::string block;
  char buf[300];
  while (std::fgets(buf, sizeof buf, fp)) block += buf;
  fclose(fp);
  return block;
}
}  // namespace

// The arches on walls keep their values in fields of their own names: what is
// set there is what their data lines write, in the file's order (the open
// one's support kinds before their coefficients), and what a data file brings
// lands there.
TEST(LiningArchWalls, ArchWallValuesLiveInTheirNamedFields) {
  CLiningArchWall w;
  w.m_fFloorHalfWidth = 3.5f, w.m_fFloorThick = 0.65f, w.m_fFloorK = 410;
  w.m_fWallHeight = 5.5f, w.m_fWallThick = 0.55f, w.m_fWallK = 420;
  w.m_fCrownHalfAngle = 50, w.m_fSpringThick = 0.7f, w.m_fCrownThick = 0.5f, w.m_fCrownK = 430;
  EXPECT_NE(WrittenLines(w).find("\n3.500000,0.650000,410.000000\n5.500000,0.550000,420.000000\n"
                                 "50.000000,0.700000,0.500000,430.000000\n"),
            std::string::npos)
      << WrittenLines(w);
  CLiningArchWallOpen o;
  o.m_bShapeSymmetric = 0, o.m_fHalfSpan = 2.5f, o.m_fWallHeight = 4, o.m_fWallThick = 0.4f, o.m_fWallK = 300;
  o.m_fRightWallHeight = 5, o.m_fRightWallThick = 0.45f, o.m_fRightWallK = 310;
  o.m_fCrownHalfAngle = 55, o.m_fSpringThick = 0.7f, o.m_fCrownThick = 0.5f, o.m_fCrownK = 320;
  o.m_fRightCrownAngle = 45, o.m_fRightSpringThick = 0.65f, o.m_fRightCrownK = 330;
  o.m_nSupport = 1, o.m_fSupportK = 340, o.m_nRightSupport = 2, o.m_fRightSupportK = 350;
  EXPECT_NE(WrittenLines(o).find("\n0\n2.500000,4.000000,0.400000,300.000000\n5.000000,0.450000,310.000000\n"
                                 "55.000000,0.700000,0.500000,320.000000\n45.000000,0.650000,330.000000\n"
                                 "1,2,340.000000,350.000000\n"),
            std::string::npos)
      << WrittenLines(o);
  for (CLiningSection* s : std::initializer_list<CLiningSection*>{&w, &o}) {
    FILE* fp = tmpfile();
    s->WriteParams(fp);
    std::rewind(fp);
    // A new shape of the kind, its defaults overwritten by the file.
    std::unique_ptr<CLiningSection> back;
    if (s == static_cast<CLiningSection*>(&w)) back = std::make_unique<CLiningArchWall>();
    else back = std::make_unique<CLiningArchWallOpen>();
    ASSERT_NE(WrittenLines(*back), WrittenLines(*s));
    ASSERT_EQ(back->ReadParams(fp), 0);
    fclose(fp);
    EXPECT_EQ(WrittenLines(*back), WrittenLines(*s));
  }
  EXPECT_EQ(lining_test::LineValues(&o).Value(15), 1);
  EXPECT_EQ(lining_test::LineValues(&o).Value(17), 340);
  EXPECT_EQ(o.IsShapeSymmetric(), 0);
}

// Point states of the closed arch wall from the floor centre's state through
// segments that pass it unchanged: the wall starts turned by a right angle,
// the arch by 90° less its half angle; displacements end in metres.
TEST(LiningArchWalls, StateVectorsTurnAtTheFloorCornerAndTheSpringing) {
  CLiningItem item;
  auto& s = *static_cast<CLiningArchWall*>(item.GetSection(3));
  s.m_fCrownHalfAngle = 50;
  s.m_Chain = s.Chain(false);
  ASSERT_EQ(s.m_Chain.size(), 3u);
  const int n = 2;
  std::vector<double> S(size_t(3 * n) * 36, 0.0), P(size_t(3 * n) * 6, 0.0);
  for (int j = 0; j < 3 * n; ++j)
    for (int d = 0; d < 6; ++d) S[size_t(j) * 36 + size_t(d) * 7] = 1.0;
  std::vector<double> X(size_t(3 * (n + 1)) * 6, 0.0);
  const double start[6] = {100, 20, 5, 1000 * s.m_fE, 2000 * s.m_fE, 0};
  std::copy(start, start + 6, X.begin());
  ASSERT_EQ(s.FormStateVectors(n, X.data(), S.data(), P.data()), 0);
  const double joints[3] = {0, 1.5707964, 1.5707964 - 50 * 3.1415927 / 180};
  double cur[6];
  std::copy(start, start + 6, cur);
  for (int j = 0; j < 3; ++j) {
    double R[36], next[6] = {};
    CLiningSection::FormRotationMatrix(R, float(joints[j]));
    for (int r = 0; r < 6; ++r)
      for (int k = 0; k < 6; ++k) next[r] += R[r * 6 + k] * cur[k];
    if (j > 0) std::copy(next, next + 6, cur);
    for (int i = 0; i <= n; ++i) {
      const double* p = &X[size_t(j * (n + 1) + i) * 6];
      for (int e = 0; e < 6; ++e) {
        const double want = e < 3 ? cur[e] : cur[e] / (1000.0 * s.m_fE);
        EXPECT_NEAR(p[e], want, 1e-9 * (1 + std::fabs(want))) << "member " << j << " point " << i << " component " << e;
      }
    }
  }
}
