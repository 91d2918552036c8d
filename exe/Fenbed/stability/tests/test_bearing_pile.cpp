// Single-pile capacities from the soil resistances, computed by hand on three
// layers at the first bore hole: 5 m (qs 20, qp 100), 6 m (qs 40, qp 500) and
// 7 m (qs 60, qp 1500); a 15 m pile passes 5, 6 and 4 m of them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>

#include "drawkit3d/rtf.h"
#include "items/WideningData.h"
#include "stability/FoundationBearing.h"
#include "stability/tests/test_bearing_support.h"
#include "suite/recording_rtf.h"

namespace {

constexpr float kPi = 3.1415927f;

void MakeLayers(CSoftSoilData& d) {
  d.m_nGroundLayerCount = 3;
  const float thick[3] = {5, 6, 7}, qs[3] = {20, 40, 60}, qp[3] = {100, 500, 1500};
  const float psis[3] = {0.9f, 0.8f, 0.7f}, psip[3] = {1.0f, 0.85f, 0.75f};
  for (int i = 0; i < 3; ++i) {
    CFenbedTuCeng& l = d.m_aGroundLayers[i];
    for (float& t : l.m_fBoreThick) t = thick[i];
    LayerSideResistance(l) = qs[i];
    LayerEndResistance(l) = qp[i];
    LayerSideSizeFactor(l) = psis[i];
    LayerEndSizeFactor(l) = psip[i];
  }
  // The second bore hole has a thinner first layer: the pile passes 3, 6 and 6 m.
  d.m_aGroundLayers[0].m_fBoreThick[1] = 3;
  d.m_bRigidPiles = 1;
  PileResistanceFactor(d) = 1.65f;
  PilePlugFactor(d) = 0.8f;
}

float RigidCapacity(CSoftSoilData& d, int kind, float size, float wallMm, float L, CRTF* book = nullptr,
                    int hole = 0, int perHole = 0) {
  RigidPileZoneRec& z = d.m_aRigidZones[0];
  z.m_nPileType = kind;
  z.m_fDiameter = size;
  z.m_fWallThick = wallMm;
  z.m_fLength = L;
  CRigidPileBearing check;
  check.m_pItem = &d;
  return check.PileCapacity(0, hole, perHole, book);
}

}  // namespace

struct RigidCase {
  const char* name;
  int kind;
  float size, wall;
  float expected;  // by hand
};

class PileCapacityKinds : public ::testing::TestWithParam<RigidCase> {};

TEST_P(PileCapacityKinds, SideAndEndByThePileSection) {
  const RigidCase& c = GetParam();
  CSoftSoilData d;
  MakeLayers(d);
  suite_test::RecordingRtf book;
  EXPECT_NEAR(RigidCapacity(d, c.kind, c.size, c.wall, 15.0f, &book), c.expected, c.expected * 1e-5);
  if (c.kind == kPilePCC) {
    EXPECT_NE(book.text.find("侧阻力尺寸  端阻力尺寸\n"), std::string::npos);
    EXPECT_NE(book.text.find("2    6.000   40.000   500.000   0.800  0.850\n"), std::string::npos) << book.text;
  } else {
    EXPECT_NE(book.text.find("土层号    厚度   侧阻力特征值    端阻力特征值\n"), std::string::npos);
    EXPECT_NE(book.text.find("3    4.000   60.000   1500.000\n"), std::string::npos) << book.text;
  }
  EXPECT_EQ(book.text.find("定位点"), std::string::npos);
}

// Side sum sum(qs l) = 100 + 240 + 240 = 580 (with psi_s: 90 + 192 + 168 = 450); end qp 1500.
INSTANTIATE_TEST_SUITE_P(
    Sections, PileCapacityKinds,
    ::testing::Values(
        RigidCase{"BoredPile", kPileBored, 0.8f, 0, (kPi * 0.8f * 580 + 1500 * kPi * 0.64f / 4) / 1.65f},
        RigidCase{"SquarePile", kPileSquare, 0.4f, 0, (1.6f * 580 + 1500 * 0.16f) / 1.65f},
        RigidCase{"PipeWithSoilPlug", kPilePTC, 0.5f, 100,
                  (kPi * 0.5f * 580 + 1500 * (0.8f * kPi * 0.09f / 4 + kPi * (0.25f - 0.09f) / 4)) / 1.65f},
        RigidCase{"CastPipeWithSizeFactors", kPilePCC, 1.0f, 120,
                  (kPi * 450 + 0.75f * 1500 * (0.8f * kPi * 0.5776f / 4 + kPi * (1 - 0.5776f) / 4)) / 1.65f}),
    [](const ::testing::TestParamInfo<RigidCase>& info) { return std::string(info.param.name); });

TEST(PileCapacity, TipInTheFirstLayerCountsItOnce) {
  CSoftSoilData d;
  MakeLayers(d);
  suite_test::RecordingRtf book;
  const float R = RigidCapacity(d, kPileBored, 0.8f, 0, 3.0f, &book);
  EXPECT_NEAR(R, (kPi * 0.8f * 20 * 3 + 100 * kPi * 0.64f / 4) / 1.65f, 1e-3);
  size_t rows = 0;
  for (size_t at = book.text.find("1    3.000   20.000   100.000\n"); at != std::string::npos;
       at = book.text.find("1    3.000   20.000   100.000\n", at + 1))
    ++rows;
  EXPECT_EQ(rows, 2u) << book.text;
}

TEST(PileCapacity, PerHoleUsesThatHolesLayersAndNamesIt) {
  CSoftSoilData d;
  MakeLayers(d);
  suite_test::RecordingRtf book;
  const float R = RigidCapacity(d, kPileSquare, 0.4f, 0, 15.0f, &book, 1, 1);
  EXPECT_NEAR(R, (1.6f * (20 * 3 + 40 * 6 + 60 * 6) + 1500 * 0.16f) / 1.65f, 1e-3);
  EXPECT_EQ(book.text.find("\n定位点2\n定位点2处土层：\n"), 0u) << book.text;
  // Without perHole the hole argument is ignored: the first hole, no heading.
  suite_test::RecordingRtf first;
  EXPECT_NEAR(RigidCapacity(d, kPileSquare, 0.4f, 0, 15.0f, &first, 1, 0), (1.6f * 580 + 1500 * 0.16f) / 1.65f,
              1e-3);
  EXPECT_EQ(first.text.find("定位点"), std::string::npos);
}

// A missing partial factor stops the calculation with both messages instead
// of multiplying the capacity by a thousand.
TEST(PileCapacity, ZeroPartialFactorStopsWithItsMessages) {
  CSoftSoilData d;
  MakeLayers(d);
  PileResistanceFactor(d) = 0;
  ClearMessageLog();
  EXPECT_EQ(RigidCapacity(d, kPileBored, 0.8f, 0, 15.0f), 0.0f);
  const std::vector<std::string> m = MessageTexts();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0], "桩侧阻力修正系数不能为0");
  EXPECT_EQ(m[1], "桩端阻力修正系数不能为0");
  EXPECT_EQ(MessageLog()[0].level, 101);
  // Just above the threshold is a (small) factor, not a missing one.
  PileResistanceFactor(d) = 0.002f;
  ClearMessageLog();
  EXPECT_GT(RigidCapacity(d, kPileBored, 0.8f, 0, 15.0f), 0.0f);
  EXPECT_TRUE(MessageLog().empty());
}

TEST(PileCapacity, TipFactorIsAlphaWithoutRigidPiles) {
  CSoftSoilData d;
  MakeLayers(d);
  d.m_bRigidPiles = 0;
  PileTipReduction(d) = 0.5f;
  EXPECT_NEAR(RigidCapacity(d, kPileSquare, 0.4f, 0, 15.0f), (1.6f * 580 + 0.5f * 1500 * 0.16f) / 1.65f, 1e-3);
}

// Cement-soil pile d 0.7 m, L 10 m: passes 5 m (qs 20) and 5 m (qs 40), tip in qp 500, alpha 0.5:
// Ra = 0.5 x 500 x pi 0.49 / 4 + pi 0.7 x 300; body eta fcu Ap with Ap of 700 mm.
// A body weaker than the soil is told in the book and by a message; the
// capacity handed back stays the soil's.
TEST(PileCapacity, CementSoilBodyShortfallIsToldAndTheSoilValueKept) {
  const float Ra = 0.5f * 500 * kPi * 0.49f / 4 + kPi * 0.7f * 300;
  const float Ap = 700.0f * 700.0f * kPi * 1e-6f / 4;
  struct Case {
    float fcu, eta;
    bool shortfall;
  } cases[] = {{2000.0f, 0.3f, true}, {10000.0f, 0.3f, false}};
  for (const Case& c : cases) {
    CSoftSoilData d;
    MakeLayers(d);
    d.m_bRigidPiles = 0;
    d.m_bCementSoil = 1;
    d.m_aCementZones[0].m_fDiameter = 0.7f;
    d.m_aCementZones[0].m_fLength = 10.0f;
    PileTipReduction(d) = 0.5f;
    PileMaterialStrength(d) = c.fcu;
    PileStrengthReduction(d) = c.eta;
    CCementSoilPileBearing check;
    check.m_pItem = &d;
    suite_test::RecordingRtf book;
    ClearMessageLog();
    const float R = check.PileCapacity(0, 0, 0, &book);
    EXPECT_EQ(check.m_nDiameter, 700);
    EXPECT_NEAR(check.m_fAp, Ap, 1e-7);
    char line[128];
    std::snprintf(line, sizeof line, "桩身抗力Ra = %.3f。桩身强度ηfcuAp = %.3f。\n", Ra, c.eta * c.fcu * Ap);
    EXPECT_NE(book.text.find(line), std::string::npos) << book.text;
    EXPECT_NEAR(R, Ra, 1e-3);
    if (c.shortfall) {
      EXPECT_NE(book.text.find("单桩承载力Ra＞ηfcuAp，不满足要求!"), std::string::npos);
      const std::vector<std::string> m = MessageTexts();
      ASSERT_EQ(m.size(), 1u);
      EXPECT_EQ(m[0], "定位点1处的单桩承载力不能满足要求!");
    } else {
      EXPECT_NE(book.text.find("单桩承载力Ra≤ηfcuAp，满足要求!"), std::string::npos);
      EXPECT_TRUE(MessageLog().empty());
    }
  }
}

// A widening item working on its new embankment: the pile is the new
// embankment's zone, and it stands on the widening item's ground, whatever
// profile the new-embankment part last held.
TEST(PileCapacity, WideningNewEmbankmentPileOnTheWideningGround) {
  CSoftSoilData plain;
  MakeLayers(plain);
  const float expected = RigidCapacity(plain, kPileBored, 0.6f, 0, 15);

  CWideningData w;
  MakeLayers(w);
  w.m_nBuildForm = 0;
  w.m_nOutlineMode = 1;
  RigidCapacity(w, kPileBored, 0.4f, 0, 8);  // the existing embankment's own zone
  CSoftSoilData& added = w.m_NewEmbankment;
  MakeLayers(added);
  for (int i = 0; i < 3; ++i)
    for (float& t : added.m_aGroundLayers[i].m_fBoreThick) t = 2;  // a stale profile
  RigidPileZoneRec& z = added.m_aRigidZones[0];
  z.m_nPileType = kPileBored, z.m_fDiameter = 0.6f, z.m_fWallThick = 0, z.m_fLength = 15;
  CRigidPileBearing check;
  check.m_pItem = &w;
  EXPECT_NEAR(check.PileCapacity(0, 0, 0, nullptr), expected, 1e-3f * expected);
  EXPECT_FLOAT_EQ(added.m_aGroundLayers[0].m_fBoreThick[0], 5);

  w.m_nOutlineMode = 0;  // the existing embankment: its own zone
  EXPECT_NEAR(check.PileCapacity(0, 0, 0, nullptr), RigidCapacity(plain, kPileBored, 0.4f, 0, 8), 1e-2f);
}
