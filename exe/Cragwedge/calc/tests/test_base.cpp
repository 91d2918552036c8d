// The planar base: defaults, tendons, numeric helpers, slope and layer
// queries, anchor capacities and the bounded design searches.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "planar_base.h"
#include "suite/stored_book.h"

namespace {

// The base with its own defaults; anchors do not reach any sliding surface.
class BaseItem : public CPlanarRockBase {
 public:
  int IsNotAnchorDesign() const override { return 1; }
  int UsesAnchors() const override { return 1; }
  float GetSlipExitX() override { return 0; }
  float GetAnchorInnerLength(int) override { return inner; }
  void DrawUnits(CBase_SGT*) override {}
  void DrawWater(CBase_SGT*) override {}
  void DrawLoads(CBase_SGT*, float) override {}
  float inner = 0;
};

TEST(BaseDefaults, AreThoseOfTheRecords) {
  BaseItem b;
  EXPECT_FLOAT_EQ(b.m_fSlopeHeight, 10.0f);
  EXPECT_FLOAT_EQ(b.m_Segs[0][0], 1.0f);
  EXPECT_FLOAT_EQ(b.m_Segs[0][1], 10.0f);
  EXPECT_FLOAT_EQ(b.m_Layers[0].fY, -10.0f);
  EXPECT_FLOAT_EQ(b.m_Layers[0].fGama, 18.0f);
  EXPECT_FLOAT_EQ(b.m_Layers[0].fFrb, 80.0f);
  const CRockAnchor& a = b.m_Anchors[0];
  EXPECT_FLOAT_EQ(a.fHSpacing, 2.0f);
  EXPECT_FLOAT_EQ(a.fVSpacing, 2.0f);
  EXPECT_FLOAT_EQ(a.fAngle, 10.0f);
  EXPECT_EQ(a.nDiameter, 200);
  EXPECT_FLOAT_EQ(a.fBondLength, 5.0f);
  EXPECT_FLOAT_EQ(a.fFreeLength, 10.0f);
  EXPECT_FLOAT_EQ(a.fFy, 310.0f);
  EXPECT_FLOAT_EQ(a.fFb, 2100.0f);
  EXPECT_FLOAT_EQ(b.m_fK, 2.0f);
  EXPECT_FLOAT_EQ(b.m_fKb, 1.8f);
  EXPECT_EQ(a.bar.ToString(), "1D20");
}

TEST(BaseDefaults, PlanarItemsAnswerTheConcreteBarTables) {
  BaseItem b;
  CJsBaseData& asBase = b;
  EXPECT_EQ(asBase.Is_HNT_GangJin(), 1);
}

TEST(AnchorBar, CableTextsAreClampedToTheStrandRange) {
  const struct {
    const char* text;
    int count;
    float d;
  } cases[] = {{"5s25", 5, 21.6f}, {"3s7", 3, 8.6f}, {" 4s15.2 ", 4, 15.2f}};
  for (const auto& c : cases) {
    CAnchorBar bar;
    bar.nType = 1;
    EXPECT_EQ(bar.FromString(c.text), 1);
    EXPECT_EQ(bar.nCount, c.count) << c.text;
    EXPECT_FLOAT_EQ(bar.fDiameter, c.d) << c.text;
  }
  CAnchorBar bar;
  bar.nType = 1;
  EXPECT_EQ(bar.FromString("12.7"), 1);  // no 's': nothing changes
  EXPECT_EQ(bar.nCount, 1);
  EXPECT_EQ(bar.ToString(), "1s20.0");
}

TEST(AnchorBar, GradesAreKeptOnlyWhenTheEditionKnowsThem) {
  const int edition = G_guifan;
  CAnchorBar bar;
  G_guifan = 2002;
  bar.Set(1, 5, 20);
  EXPECT_EQ(bar.nGrade, 2);
  G_guifan = 2010;
  bar.Set(1, 5, 20);
  EXPECT_EQ(bar.nGrade, 5);
  G_guifan = edition;
}

TEST(AnchorBar, StrandsCarryTheirNominalAreasNotTheirCircles) {
  const struct {
    float d, perStrand;
  } cases[] = {{12.7f, 98.7f}, {15.2f, 140.0f}, {8.6f, 37.7f}};
  for (const auto& c : cases) {
    CAnchorBar bar;
    bar.nType = 1;
    bar.Set(3, 2, c.d);
    EXPECT_NEAR(bar.GetArea(), 3 * c.perStrand, 0.01) << c.d;
  }
  CAnchorBar bolt;
  bolt.Set(1, 2, 20);
  EXPECT_NEAR(bolt.GetArea(), 314.16, 0.01);
  EXPECT_NEAR(bolt.GetBondCapacity(2100), 131.95, 0.01);
}

TEST(AnchorBar, AnUnlistedStrandIsNotGivenMoreSteelThanAnyListedStrandHas) {
  // The thinnest-filled listed strand, 10.8 mm with 58.9 mm2 in a circle of
  // 91.6 mm2, bounds what an unlisted diameter may be credited with.
  const float fill = 58.9f / (3.1415927f * 5.4f * 5.4f);
  for (float d : {10.0f, 14.0f, 20.0f}) {
    CAnchorBar bar;
    bar.nType = 1;
    bar.Set(2, 2, d);
    const float circle = 2 * 3.1415927f * (d / 2) * (d / 2);
    EXPECT_NEAR(bar.GetArea(), fill * circle, 0.01) << d;
  }
}

TEST(NumericHelpers, AnglesInsertsAndInterpolation) {
  EXPECT_FLOAT_EQ(GetVectorAngle(0, -3), 90.0f);
  EXPECT_FLOAT_EQ(GetVectorAngle(-2, 0), 0.0f);
  EXPECT_NEAR(GetVectorAngle(-1, -1), 45.0f, 1e-5);
  std::vector<float> a{1, 2};
  EXPECT_EQ(InsertSortedUnique(a, 1.000005f), 0);
  EXPECT_EQ(a.size(), 2u);
  EXPECT_EQ(InsertSortedUnique(a, 1.5f), 1);
  EXPECT_FLOAT_EQ(a[1], 1.5f);
  EXPECT_FLOAT_EQ(InterpolateOrExtend(1, 2, 1, 5, 3, 0), 2.0f);
  EXPECT_FLOAT_EQ(InterpolateOrExtend(1, 2, 1, 5, 3, 1), 5.0f);
  EXPECT_FLOAT_EQ(InterpolateOrExtend(0, 0, 1, 1, 3, 0), 3.0f);
}

TEST(SlopeQueries, CrestWallTopAngleAndToe) {
  BaseItem b;
  b.m_nSegCount = 2;
  b.m_Segs[0][0] = 10, b.m_Segs[0][1] = 5;
  b.m_Segs[1][0] = 0, b.m_Segs[1][1] = 5;  // a vertical wall up to the crest
  EXPECT_FLOAT_EQ(b.GetSlopeYAtX(10, 1), 10.0f);
  EXPECT_FLOAT_EQ(b.GetSlopeYAtX(10, 0), 5.0f);
  EXPECT_FLOAT_EQ(b.GetSlopeYAtX(-3, 1), 0.0f);
  EXPECT_FLOAT_EQ(b.GetSlopeYAtX(5, 1), 2.5f);
  EXPECT_FLOAT_EQ(b.GetSlopeXAtY(10, 1), 10000.0f);
  b.m_fTopAngle = 10;
  EXPECT_FLOAT_EQ(b.GetSlopeXAtY(10, 1), 10.0f);
  EXPECT_NEAR(b.GetSlopeYAtX(20, 1), 10 + 10 * std::tan(10 * 3.14159265 / 180), 1e-4);
}

// Behind the crest of the default 10 m face: frb 40 kPa down to y = 5, 80 kPa below.
TEST(BondAlongSegment, AVerticalZoneBondsOnlyDownwards) {
  BaseItem b;
  b.m_nLayerCount = 2;
  b.m_Layers[0].fY = 5, b.m_Layers[0].fFrb = 40;
  b.m_Layers[1].fY = -10, b.m_Layers[1].fFrb = 80;
  const struct {
    float y1, y2, bond;  // bond already divided by K = 2
  } cases[] = {
      {8, 2, (3 * 40 + 3 * 80) / 2.0f},  // down across the boundary: each layer over its part
      {9, 6, 3 * 40 / 2.0f},             // within the upper layer
      {4, 1, 3 * 80 / 2.0f},             // within the lower layer
      {2, 8, 0.0f},                      // rising into the upper layer
  };
  for (const auto& c : cases)
    EXPECT_NEAR(b.BondAlongSegment(5, c.y1, 5, c.y2), c.bond, 1e-3) << c.y1 << " -> " << c.y2;
}

TEST(ColumnIntegrals, OneLayerIsTheUnitWeightTimesTheDepth) {
  BaseItem b;
  b.m_Segs[0][0] = 10;
  EXPECT_FLOAT_EQ(b.ColumnIntegral(5, 1, 'g', 1), 18.0f * (5 - 1));
  EXPECT_FLOAT_EQ(b.ColumnIntegral(5, 7, 'g', 1), 0.0f);
  EXPECT_EQ(b.GetLayerIndexAt(5, 7, 0, 1), 0);
  // The triangle under the face from the toe to the crest.
  EXPECT_NEAR(b.WeightAboveSegment(0, 0, 10, 0, 'g'), 18.0 * 50, 1e-3);
  EXPECT_FLOAT_EQ(b.WeightAboveSegment(10, 0, 0, 0, 'g'), 0.0f);
  EXPECT_FLOAT_EQ(b.WeightAboveSegment(3, 0, 3, 2, 'g'), 0.0f);
}

TEST(ColumnIntegrals, LayersWithASectionSumTheirThicknesses) {
  BaseItem b;
  b.m_Segs[0][0] = 10;
  b.m_nLayerCount = 2;
  b.m_Layers[0] = {5.0f, 20.0f, 100.0f};
  b.m_Layers[1] = {-10.0f, 25.0f, 50.0f};
  b.m_nSectionCount = 1;
  b.m_Sections[0].fX = 20;
  b.m_Sections[0].fThick[0] = 4;
  b.m_Sections[0].fThick[1] = 30;
  float out[kMaxLayers];
  b.GetLayerBoundaries(20, out, 0);
  EXPECT_FLOAT_EQ(out[0], 6.0f);
  EXPECT_FLOAT_EQ(out[1], -24.0f);
  // Below the first boundary at the section: 4 m of the first layer, then the second.
  EXPECT_NEAR(b.ColumnIntegral(20, 0, 'g', 0), 4 * 20 + 6 * 25, 1e-3);
  // Beyond the last layer the last layer's weight goes on.
  EXPECT_NEAR(b.ColumnIntegral(20, -30, 'g', 0), 4 * 20 + 36 * 25, 1e-3);
}

// The anchor echo's Chinese cells fill their printf widths as the stored book
// counts bytes, two a character, so the table's columns stay under their headings.
TEST(AnchorEcho, ChineseCellsPadAsTheStoredBookCountsThem) {
  BaseItem b;
  b.m_nAnchorCount = 2;
  b.m_Anchors[1] = b.m_Anchors[0];
  b.m_Anchors[1].bar.nType = 1;
  b.m_Anchors[1].bar.Set(4, 2, 15.2f);
  struct {
    int designTable;
    const char* line;
  } cases[] = {
      {1, "交互锚杆钢筋的抗拉强度：    \t  否\n"},
      {1, " 1   锚杆    2.000    2.000     200     10.000       ---     2100.0\n"},
      {1, " 2   锚索    2.000    2.000     200     10.000      310.0    2100.0\n"},
      {0, " 1   锚杆    2.000    2.000    10.0     200    10.000     5.000     1D20    ---     2100.0\n"},
  };
  for (const auto& c : cases) {
    const std::string book = suite_test::StoredBookText([&](FILE* fp) { b.WriteAnchorParameters(fp, c.designTable); });
    EXPECT_NE(book.find(c.line), std::string::npos) << c.line << "\n" << book;
  }
}

class AnchorCapacity : public ::testing::Test {
 protected:
  void SetUp() override {
    b.m_fK = 2.0f;
    b.m_fKb = 1.8f;
    b.m_Anchors[0].bar.Set(1, 2, 20);
  }
  BaseItem b;
};

TEST_F(AnchorCapacity, TheWeakestOfBondTendonAndGroutGoverns) {
  // Rg = pi 0.2 x 5 x 80 / 2 = 125.66, Rt = 314.16 x 300 / 1.8 = 52.36, Rb = 131.95 x 5 / 2 = 329.9.
  EXPECT_NEAR(b.AnchorForce(0), 52.36, 0.01);
  b.m_bUserBarStrength = 1;
  EXPECT_NEAR(b.AnchorForce(0), 314.16 * 310 / 1000 / 1.8, 0.01);
  b.m_Anchors[0].bar.Set(4, 2, 32);  // a strong tendon: the rock bond governs
  EXPECT_NEAR(b.AnchorForce(0), 125.66, 0.01);
  b.m_Anchors[0].fFb = 100;  // a weak grout bond: pi 4 x 32 x 0.1 x 5 / 2
  EXPECT_NEAR(b.AnchorForce(0), 4 * 3.1415927 * 32 * 0.1 * 5 / 2, 0.01);
}

// Only the part beyond the sliding surface bonds: with 12 of its 15 m inside
// the mass, 3 m of the 5 m bond zone are left, for the rock and the grout alike.
TEST_F(AnchorCapacity, AnAnchorCrossingItsBondZoneBondsOnlyBeyondTheSurface) {
  b.m_Anchors[0].bar.Set(4, 2, 32);  // a strong tendon: 4 x 804.2 x 300 / 1.8 = 536 kN
  b.inner = 12.0f;
  // Rg = pi 0.2 x 3 x 80 / 2 = 75.40
  EXPECT_NEAR(b.AnchorForce(0), 3.1415927 * 0.2 * 3 * 80 / 2, 0.01);
  b.m_Anchors[0].fFb = 20;  // grout bond over the same 3 m: 4 pi 32 x 0.02 x 3 / 2 = 12.06
  EXPECT_NEAR(b.AnchorForce(0), 4 * 3.1415927 * 32 * 0.02 * 3 / 2, 0.01);
  EXPECT_FLOAT_EQ(b.m_Anchors[0].fBondLength, 5.0f) << "the stored lengths stay";
}

TEST_F(AnchorCapacity, AnAnchorEndingInsideTheSlidingMassCarriesNothing) {
  b.inner = 16.0f;
  EXPECT_FLOAT_EQ(b.AnchorForce(0), 0.0f);
}

TEST_F(AnchorCapacity, BarDesignTakesTheFirstBundleAboveTheRequiredArea) {
  const struct {
    float N, count, d;
  } cases[] = {{300 * 300 / 1000.0f / 1.8f, 1, 20}, {100, 1, 28}};
  b.m_nBarGrade = 2;  // HRB335, fy 300
  for (const auto& c : cases) {
    b.DesignBars(0, c.N, nullptr);
    EXPECT_EQ(b.m_Anchors[0].bar.nCount, c.count) << c.N;
    EXPECT_FLOAT_EQ(b.m_Anchors[0].bar.fDiameter, c.d) << c.N;
  }
}

// Strands are tried count by count, each count through the list in its order;
// the count has no limit, so a cable of more than a hundred strands is stored
// as designed (its book line then says no fitting tendon was found).
TEST_F(AnchorCapacity, StrandDesignTakesTheFirstBundleAboveTheRequiredArea) {
  b.m_Anchors[0].bar.nType = 1;
  b.m_Anchors[0].fFy = 1320;
  const struct {
    float As;  // mm2, N = As x fy / 1000 / Kb
    int count;
    float d;
  } cases[] = {
      {90, 1, 12.7f},       // 98.7 is the first single strand above 90
      {136.4f, 1, 15.2f},   // only the 15.2 mm strand, 140.0
      {150, 2, 12.7f},      // no single strand; two of 12.7 give 197.4 before two of 15.2
      {20000, 143, 15.2f},  // 142 x 140 = 19880, 143 x 140 = 20020
      {1.5e7f, CAnchorBar::kMaxCount, 15.2f},  // beyond what a tendon record is read back with
  };
  for (const auto& c : cases) {
    b.DesignStrands(0, c.As * 1320 / 1000 / 1.8f, nullptr);
    EXPECT_EQ(b.m_Anchors[0].bar.nCount, c.count) << c.As;
    EXPECT_FLOAT_EQ(b.m_Anchors[0].bar.fDiameter, c.d) << c.As;
  }
}

TEST_F(AnchorCapacity, TheBondWalkEndsWhereTheRockCannotCarryTheForce) {
  b.m_Layers[0].fFrb = 0;  // no bond at all: the walk used to run for ever
  ClearMessageLog();
  EXPECT_FLOAT_EQ(b.RequiredBondLength(0, 50), -1.0f);
  EXPECT_FLOAT_EQ(b.m_Anchors[0].fBondLength, 5.0f);
  ASSERT_FALSE(MessageLog().empty());
  b.m_Layers[0].fFrb = 80;
  // 80 / 2 x pi x 0.2 = 25.13 kN per metre: 50 kN need 1.99 m, rounded up to the centimetre.
  EXPECT_NEAR(b.RequiredBondLength(0, 50), 1.99, 0.011);
  EXPECT_GE(b.RequiredBondLength(0, 1), b.m_fMinBondLength);
}

// The walk goes on as long as the rock bonds: a long bond zone is given its
// length, to the centimetre however long the walk; only a line whose rock can
// bond no more is refused.
TEST_F(AnchorCapacity, TheBondWalkGivesEveryLengthTheRockCanReach) {
  // 25.13 kN per metre (80 / 2 x pi x 0.2): the walk ends at the first
  // hundredth past N / 25.1327.
  const struct {
    float N, bond;
  } cases[] = {{125.0f, 4.98f}, {502.0f, 19.98f}, {6000.0f, 238.74f}};
  for (const auto& c : cases) EXPECT_NEAR(b.RequiredBondLength(0, c.N), c.bond, 0.001) << c.N;
  {
    // Rock that bonds nothing down to -40 m, bonding rock below: the anchor at
    // 10 degrees from its head at 8 m reaches it after 48 / sin 10 = 276.42 m
    // and then needs 125 / 25.13 = 4.97 m more.
    BaseItem deep = b;
    deep.m_nLayerCount = 2;
    deep.m_Layers[0] = {-40.0f, 18.0f, 0.0f};
    deep.m_Layers[1] = {-100.0f, 18.0f, 80.0f};
    EXPECT_NEAR(deep.RequiredBondLength(0, 125), 281.40, 0.011);
  }
  // Rising at 30 degrees from a head 2 m below the level crest, the anchor
  // leaves the rock within 4 m; past the ground it bonds nothing for good.
  b.m_Anchors[0].fAngle = -30;
  ClearMessageLog();
  EXPECT_FLOAT_EQ(b.RequiredBondLength(0, 500), -1.0f);
  EXPECT_FALSE(MessageLog().empty());
}

}  // namespace
