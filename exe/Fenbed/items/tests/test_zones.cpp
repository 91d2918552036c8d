#include <gtest/gtest.h>

#include "items/ComplexSubgradeData.h"
#include "items/SoftSoilData.h"
#include "plain_item.h"

namespace {

struct RatioCase {
  float d, s;
  int pattern;
  float m;
} const kRatios[] = {
    {0.5f, 2.0f, 0, 0.0490874f}, {0.5f, 2.0f, 1, 0.0566812f}, {0.5f, 1.5f, 0, 0.0872665f},
    {0.5f, 1.5f, 1, 0.1007666f}, {1.0f, 1.0f, 0, 0.7853982f},  {1.0f, 1.0f, 1, 0.9068997f},
    {0.5f, 0.0f, 0, 0},  // no spacing, no layout
};

TEST(ReplacementRatio, SquareAndTriangularPatterns) {
  CSoftSoilData d;
  MakePlain(d);
  for (const RatioCase& c : kRatios) {
    GranularZoneRec z;
    z.m_fDiameter = c.d;
    z.m_fSpacing = c.s;
    z.m_nPattern = c.pattern;
    z.m_fLength = 10;
    EXPECT_NEAR(d.ReplacementRatio(&z), c.m, 1e-6) << c.d << " " << c.s << " " << c.pattern;
    z.m_fLength = 0;
    EXPECT_EQ(d.ReplacementRatio(&z), 0);
  }
  EXPECT_EQ(d.ReplacementRatio(nullptr), 0);
}

TEST(TreatmentZones, RigidPilesSpanTheBaseWithoutBerms) {
  CSoftSoilData d;
  MakePlain(d);
  d.m_bBerm = 1;
  d.m_fBermHeight = 8, d.m_fBermWidth = 10, d.m_fBermSlope = 1.5f;
  d.m_bRigidPiles = 1;
  d.m_nRigidZones = 1;
  float x1 = 0, x2 = 0, h = 0;
  ASSERT_EQ(d.GetTreatmentExtent(x1, x2, h), 1);
  EXPECT_NEAR(x1, 10.0f, 1e-3);
  EXPECT_NEAR(x2, 90.6f, 1e-3);
  EXPECT_NEAR(d.m_fRigidStartX, 10.0f, 1e-3);
  EXPECT_NEAR(d.m_aRigidZones[0].m_fWidth, 80.6f, 1e-3);
  EXPECT_EQ(d.m_bBerm, 1);
}

TEST(TreatmentZones, NothingActive) {
  CSoftSoilData d;
  MakePlain(d);
  float x1 = 0, x2 = 0, h = 1;
  d.GetTreatmentExtent(x1, x2, h);
  EXPECT_EQ(x1, -10000);
  EXPECT_EQ(x2, 10000);
  EXPECT_EQ(d.FindZoneAt(40), nullptr);
  EXPECT_EQ(d.MaxZoneLength(), 0);
  EXPECT_EQ(d.GetZoneExtent(nullptr, x1, x2, h), 0);
  EXPECT_EQ(x1, -10000);
  EXPECT_EQ(x2, -10000);
}

TEST(TreatmentZones, SimpleSubgradeHasOneZoneOverTheBase) {
  CSoftSoilData d;
  MakePlain(d);
  d.m_bGranular = 1;
  d.m_nGranularZones = 3;
  d.m_fGranularStartX = 7;
  TreatmentZoneRec* zones[kMaxPileZoneList] = {};
  int count = 0;
  float start = -1;
  d.GetPileZones(zones, count, start);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(start, 0);
  EXPECT_NEAR(d.m_aGranularZones[0].m_fWidth, 80.6f, 1e-3);
  EXPECT_EQ(d.FindZoneAt(0), &d.m_aGranularZones[0]);
  EXPECT_EQ(d.FindZoneAt(80.6f), &d.m_aGranularZones[0]);
  EXPECT_EQ(d.FindZoneAt(81), nullptr);
  d.m_aGranularZones[0].m_fLength = 0;  // a zone without length treats nothing
  EXPECT_EQ(d.FindZoneAt(40), nullptr);
}

// Drains on a complex subgrade keep all their zones (one with vacuum preloading).
class DrainZones : public ::testing::Test {
 protected:
  void SetUp() override {
    MakePlain(d);
    d.m_bDrains = 1;
    d.m_nDrainZones = 3;
    d.m_fDrainStartX = 10;
    const float width[3] = {5, 8, 6}, length[3] = {12, 20, 15};
    for (int k = 0; k < 3; k++) d.m_aDrainZones[k].m_fWidth = width[k], d.m_aDrainZones[k].m_fLength = length[k];
  }
  CComplexSubgradeData d;
};

TEST_F(DrainZones, ZoneAtAnAbscissa) {
  struct Case {
    float x;
    int zone;  // -1 none
  } cases[] = {{9.99f, -1}, {10, 0}, {12, 0}, {15, 1}, {23, 2}, {22.99f, 1}, {29, 2}, {29.01f, -1}};
  for (const Case& c : cases) {
    const TreatmentZoneRec* z = d.FindZoneAt(c.x);
    EXPECT_EQ(z, c.zone < 0 ? nullptr : &d.m_aDrainZones[c.zone]) << c.x;
  }
  EXPECT_FLOAT_EQ(d.MaxZoneLength(), 20);
  float x1 = 0, x2 = 0, h = 0;
  ASSERT_EQ(d.GetZoneExtent(&d.m_aDrainZones[1], x1, x2, h), 1);
  EXPECT_FLOAT_EQ(x1, 15);
  EXPECT_FLOAT_EQ(x2, 23);
  d.GetTreatmentExtent(x1, x2, h);
  EXPECT_FLOAT_EQ(x1, 10);
  EXPECT_FLOAT_EQ(x2, 15);  // the treatment extent is the first zone's
}

TEST_F(DrainZones, VacuumKeepsOnlyTheFirstZone) {
  TreatmentZoneRec* zones[kMaxPileZoneList] = {};
  int count = 0;
  float start = 0;
  d.GetPileZones(zones, count, start);
  EXPECT_EQ(count, 3);
  d.m_bVacuum = 1;
  d.GetPileZones(zones, count, start);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(d.FindZoneAt(20), nullptr);
}

TEST_F(DrainZones, DrainsWinOverRigidPilesExceptForTheRatio) {
  d.m_bRigidPiles = 1;
  d.m_bRigidCap = 1;
  d.m_aRigidZones[0].m_fDiameter = 0.5f;
  d.m_aRigidZones[0].m_fSpacing = 2.0f;
  d.m_aRigidZones[0].m_nPattern = 0;
  EXPECT_EQ(d.FindZoneAt(12), &d.m_aDrainZones[0]);
  EXPECT_EQ(d.HasRigidPileCaps(d.FindZoneAt(12)), 0);
  EXPECT_NEAR(d.ActiveReplacementRatio(), 0.0490874f, 1e-6);
  EXPECT_EQ(d.HasRigidPileCaps(&d.m_aRigidZones[0]), 1);
  d.m_bRigidCap = 0;
  EXPECT_EQ(d.HasRigidPileCaps(&d.m_aRigidZones[0]), 0);
}

}  // namespace
