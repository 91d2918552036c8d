// The widening's own layer walk: which treated ground counts as a pile zone
// (by both embankments' treatments), the settlement of a pile shaft, and the
// surcharge state measured as its share of the total stress.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "items/WideningData.h"
#include "settlement/WideningSettlement.h"

namespace {

struct Treatments {
  int granular0, cement0, rigid0, granular1, cement1, rigid1;
};

void Apply(CWideningData& d, const Treatments& t) {
  d.m_bGranular = t.granular0;
  d.m_bCementSoil = t.cement0;
  d.m_bRigidPiles = t.rigid0;
  d.m_NewEmbankment.m_bGranular = t.granular1;
  d.m_NewEmbankment.m_bCementSoil = t.cement1;
  d.m_NewEmbankment.m_bRigidPiles = t.rigid1;
}

TreatmentZoneRec Zone(int kind, float length) {
  TreatmentZoneRec z;
  z.m_nKind = kind;
  z.m_fLength = length;
  return z;
}

TEST(WideningPileZones, RulesFollowTreatmentModeAndMethod) {
  struct Case {
    Treatments t;
    int method;  // m_nTreatedZoneMethod
    int kind;
    float depth;
    int mode, pileLayers, rigid;
  } cases[] = {
      // Untreated: nothing is a pile zone.
      {{0, 0, 0, 0, 0, 0}, 1, kZoneGranular, 1, 0, 0, 0},
      // Granular under both: one kind, composite modulus or shaft by the method.
      {{1, 0, 0, 1, 0, 0}, 1, kZoneGranular, 1, 1, 1, 0},
      {{1, 0, 0, 1, 0, 0}, 2, kZoneGranular, 1, 1, 0, 1},
      {{1, 0, 0, 1, 0, 0}, 0, kZoneGranular, 1, 1, 0, 0},
      // Below the pile tip the ground is untreated.
      {{1, 0, 0, 1, 0, 0}, 1, kZoneGranular, 12, 1, 0, 0},
      {{1, 0, 0, 1, 0, 0}, 2, kZoneGranular, 12, 1, 0, 0},
      // Cement-soil under the old, granular under the new: mixed (mode 2);
      // only cement-soil zones take the composite modulus.
      {{0, 1, 0, 1, 0, 0}, 0, kZoneCementSoil, 1, 2, 1, 0},
      {{0, 1, 0, 1, 0, 0}, 0, kZoneGranular, 1, 2, 0, 0},
      // Pipe piles: mode 2, the pipe-pile zone settles as a shaft whatever the method.
      {{0, 0, 1, 0, 0, 0}, 0, kZoneRigidPile, 1, 2, 0, 1},
      {{0, 0, 1, 1, 0, 0}, 1, kZoneGranular, 1, 2, 0, 0},
      // A drain zone is never a pile zone.
      {{1, 0, 0, 1, 0, 0}, 2, kZoneDrain, 1, 1, 0, 0},
  };
  CWideningSettlementCalc calc;
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(i++);
    CWideningData d;
    Apply(d, c.t);
    d.m_nTreatedZoneMethod = c.method;
    const TreatmentZoneRec z = Zone(c.kind, 10);
    EXPECT_EQ(d.TreatmentMode(), c.mode);
    EXPECT_EQ(calc.UsesPileZoneLayers(&d, &z, c.depth), c.pileLayers);
    EXPECT_EQ(calc.UsesRigidPileZone(&d, &z, c.depth), c.rigid);
  }
  CWideningData d;
  Apply(d, {1, 0, 0, 1, 0, 0});
  EXPECT_EQ(calc.UsesPileZoneLayers(&d, nullptr, 1), 0);
  EXPECT_EQ(calc.UsesRigidPileZone(&d, nullptr, 1), 0);
}

TEST(WideningPileZones, ShaftSettlementByCompositeModulus) {
  CWideningSettlementCalc calc;
  CWideningData d;
  d.m_bCementSoil = 1;
  TreatmentZoneRec z = Zone(kZoneCementSoil, 8);
  z.m_fPileModulus = 120;
  const float p0 = 80, L = 8;
  const float S = calc.PileZoneSettlement(&d, &z, p0, L, nullptr);
  ASSERT_GT(S, 0);
  // S = p0 L / (2 E0): E0 lies between the soil's and the pile's moduli.
  const float E0 = p0 * L / (2 * S);
  const float m = d.ReplacementRatio(&z);
  EXPECT_LE(E0, m * z.m_fPileModulus * 1000 + (1 - m) * 1e6f);
  EXPECT_GE(E0, m * z.m_fPileModulus * 1000);
  // A stiffer pile settles less; pipe piles' shafts do not deform.
  z.m_fPileModulus = 1200;
  EXPECT_LT(calc.PileZoneSettlement(&d, &z, p0, L, nullptr), S);
  const TreatmentZoneRec pipe = Zone(kZoneRigidPile, 8);
  EXPECT_EQ(calc.PileZoneSettlement(&d, &pipe, p0, L, nullptr), 0);
}

class WideningSurchargeState : public ::testing::Test {
 protected:
  void SetUp() override {
    m_item.m_nActivePart = 1;
    m_copy.reset(CWideningSettlementBase::CopyOf(&m_item));
    ASSERT_TRUE(m_copy);
    m_copy->m_nActivePart = 1;
    m_copy->m_fCompressDepth = 0;
    m_calc.m_pItem = m_copy.get();
    m_calc.m_bRecordDiagram = 0;
  }
  float Surcharge(float x) {
    float now = 0, final = 0;
    m_calc.SurchargeSettlementByLayers(m_copy.get(), x, now, final, 1e9f, nullptr);
    return final;
  }
  CWideningData m_item;
  std::unique_ptr<CWideningData> m_copy;
  CWideningSettlementCalc m_calc;
};

TEST_F(WideningSurchargeState, NothingWithoutPreloading) {
  m_copy->m_NewEmbankment.m_bSurchargePreload = 0;
  float now = 1, final = 1;
  EXPECT_EQ(m_calc.SurchargeSettlementByLayers(m_copy.get(), m_copy->m_fNewStartX, now, final, 1e9f, nullptr), 0);
  EXPECT_EQ(now, 0);
  EXPECT_EQ(final, 0);
}

TEST_F(WideningSurchargeState, ShareGrowsWithTheLoadAndTheLeftStripCounts) {
  CComplexDamData& e = m_copy->m_NewEmbankment;
  e.m_bSurchargePreload = 1;
  e.m_fPreloadWidth = 0;  // the crest strip off: only the left strip loads
  e.m_fPreloadQ = 20;
  const float x = m_copy->m_fNewStartX + 1;
  m_copy->m_fLeftPreloadWidth = 0;
  EXPECT_NEAR(Surcharge(x), 0, 1e-6);
  m_copy->m_fLeftPreloadStart = x - 2;
  m_copy->m_fLeftPreloadWidth = 4;
  const float light = Surcharge(x);
  EXPECT_GT(light, 0);
  e.m_fPreloadQ = 60;
  const float heavy = Surcharge(x);
  EXPECT_GT(heavy, light);
  // The share of the total compression, never the whole of it.
  float now = 0, final = 0;
  m_calc.SettlementByLayers(m_copy.get(), x, final, now, 1e9f, nullptr, 1);
  EXPECT_GT(final, 0);
  EXPECT_LE(now, final + 1e-6);
}

}  // namespace

// The vacuum state of the new embankment: the widening's walk on a copy cut
// before its fill, beside the old embankment at its full height (its right
// slope reaches x = 60; the drains lie from 40 to 60).
class WideningVacuumState : public ::testing::Test {
 protected:
  void SetUp() override {
    m_item.m_NewEmbankment.m_bVacuum = 1;
    // The drains reach under the old embankment's slope.
    m_item.m_NewEmbankment.m_bDrains = 1;
    m_item.m_NewEmbankment.m_fDrainStartX = 40;
    m_item.m_nActivePart = 1;
    m_copy.reset(CWideningSettlementBase::CopyOf(&m_item));
    ASSERT_TRUE(m_copy);
    MakeItemAtTime_Widening(&m_item, m_copy.get(), 0, 0);
    m_copy->m_nActivePart = 1;
    m_copy->m_fCompressDepth = 0;
    m_calc.m_pItem = m_copy.get();
    m_calc.m_bRecordDiagram = 0;
    const CComplexDamData& e = m_copy->m_NewEmbankment;
    m_x = e.m_fDrainStartX + e.m_aDrainZones[0].m_fWidth / 2;
  }
  // The final settlement with every degree 1.
  float Vacuum() {
    float now = 0, final = 0;
    EXPECT_EQ(m_calc.VacuumSettlementByLayers(m_copy.get(), m_x, now, final, 1e9f, nullptr, 1), 1);
    return final;
  }
  CWideningData m_item;
  std::unique_ptr<CWideningData> m_copy;
  CWideningSettlementCalc m_calc;
  float m_x = 0;
};

TEST_F(WideningVacuumState, NothingWithoutPreloading) {
  m_copy->m_NewEmbankment.m_bVacuum = 0;
  float now = 1, final = 1;
  EXPECT_EQ(m_calc.VacuumSettlementByLayers(m_copy.get(), m_x, now, final, 1e9f, nullptr, 1), 0);
  EXPECT_EQ(now, 0);
  EXPECT_EQ(final, 0);
}

// The walk ends at the compression depth and takes the item's empirical
// coefficient, not the vacuum's own.
TEST_F(WideningVacuumState, EndsAtTheCompressionDepthWithTheItemsCoefficient) {
  m_copy->m_fCompressDepth = 30;
  const float deep = Vacuum();
  ASSERT_GT(deep, 0);
  m_copy->m_fCompressDepth = 3;
  const float shallow = Vacuum();
  EXPECT_GT(shallow, 0);
  EXPECT_LT(shallow, 0.9f * deep);

  m_copy->m_fSettleFactor = 1.0f;
  const float one = Vacuum();
  m_copy->m_fSettleFactor = 1.3f;
  EXPECT_NEAR(Vacuum(), 1.3f * one, 1e-4f);
  m_copy->m_NewEmbankment.m_Vacuum.m_fSettleFactor = 0.5f * m_copy->m_NewEmbankment.m_Vacuum.m_fSettleFactor;
  EXPECT_NEAR(Vacuum(), 1.3f * one, 1e-4f);
}

// The ground under the old embankment is already compressed by it: the
// vacuum load takes its share of the compression above the old embankment's
// stress, so a heavier old embankment leaves less for the vacuum.
TEST_F(WideningVacuumState, CompressesAboveTheOldEmbankmentsStress) {
  m_copy->m_fCompressDepth = 20;
  const float light = Vacuum();
  ASSERT_GT(light, 0);
  for (int i = 0; i < kMaxSoilLayers; ++i) m_copy->m_aEmbLayers[i].m_Sample.m_fGama *= 2;
  EXPECT_LT(Vacuum(), 0.98f * light);
}

// Pipe piles under the old embankment's crest (x = 0 to 30, 10 m long): the
// loaded walk takes the ground between them, down to the tips, as far on as
// the share of the total load at x the stages have applied by the time asked
// for, whatever fill the cut holds; below, the ground's own consolidation
// (none yet on a copy without curves). The old stages run from 0 to 6 and
// from 10 to 14 months, the new ones from 74.
TEST(WideningPipePiles, LoadedWalkTakesTheStagedLoadDownToTheTips) {
  CWideningData item;
  item.m_bDrains = item.m_bGranular = item.m_bCementSoil = 0;
  item.m_bRigidPiles = 1;
  item.m_fRigidStartX = 0;
  item.m_nRigidZones = 1;
  item.m_aRigidZones[0].m_fWidth = 30;
  item.m_aRigidZones[0].m_fLength = 10;
  item.m_nActivePart = 0;
  std::unique_ptr<CWideningData> full(CWideningSettlementBase::CopyOf(&item));
  std::unique_ptr<CWideningData> cut(CWideningSettlementBase::CopyOf(&item));
  ASSERT_TRUE(full && cut);
  full->m_fCompressDepth = 20;
  full->IntegrateKeyPointStresses();
  full->m_nActivePart = 0;
  MakeItemAtTime_Widening(&item, cut.get(), 16, 0);
  CWideningSettlementCalc calc;
  calc.m_pItem = full.get();
  std::vector<float> shares;
  for (float months : {3.0f, 8.0f, 200.0f}) {
    SCOPED_TRACE(months);
    const float t = months * kWideningMonth;
    std::unique_ptr<CWideningData> probe(CWideningSettlementBase::CopyOf(full.get()));
    const float share = probe->StageLoadRatio(20, t);
    calc.m_bRecordDiagram = 1;
    float final = 0, now = 0;
    ASSERT_EQ(calc.SettlementByLayers(cut.get(), 20, final, now, t, nullptr, 0), 1);
    EXPECT_EQ(full->m_nActivePart, 0);
    const auto& list = calc.m_StressDiagram.m_aList;
    ASSERT_GT(list.size(), 10u);
    int shaft = 0;
    for (const auto& r : list) {
      SCOPED_TRACE(r->fLevel);
      if (-r->fLevel < 10) {
        EXPECT_FLOAT_EQ(r->fDegree, share);
        ++shaft;
      } else {
        EXPECT_NE(r->fDegree, share);
      }
    }
    EXPECT_GE(shaft, 5);
    shares.push_back(share);
  }
  // Half the first stage, the first stage held, everything placed.
  EXPECT_GT(shares[0], 0.05f);
  EXPECT_NEAR(shares[1], 2 * shares[0], 0.01f);
  EXPECT_LT(shares[1], 0.9f);
  EXPECT_FLOAT_EQ(shares[2], 1);
}

// With every degree 1 the current settlement is the final one, however thin
// the sub-layers and however little each compresses (far beyond the toe a
// 0.01 m sub-layer compresses by less than 0.00001 m).
TEST(WideningLoadedWalk, FullyConsolidatedCurrentIsTheFinalAtAnySublayerThickness) {
  struct Case {
    float x, slice;
    int option;
  };
  const Case cases[] = {{20, 0.5f, 1}, {20, 0.01f, 0}, {90, 0.5f, 1}, {90, 0.01f, 1},
                        {90, 0.01f, 0}, {120, 0.01f, 1}, {120, 0.01f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "x " << c.x << " sub-layer " << c.slice << " form " << c.option);
    CWideningData item;
    item.m_nActivePart = 2;
    std::unique_ptr<CWideningData> copy(CWideningSettlementBase::CopyOf(&item));
    ASSERT_TRUE(copy);
    copy->m_fSliceThick = c.slice;
    copy->m_fCompressDepth = 15;
    copy->m_nSettleOption = c.option;
    CWideningSettlementCalc calc;
    calc.m_pItem = copy.get();
    calc.m_bRecordDiagram = 0;
    float final = 0, now = 0;
    ASSERT_EQ(calc.SettlementByLayers(copy.get(), c.x, final, now, 1e9f, nullptr, 1), 1);
    ASSERT_GT(final, 0);
    EXPECT_NEAR(now, final, 1e-7f + 1e-4f * final);
  }
}

namespace {

// One ground layer 40 m thick (unit weight 18, saturated 20) whose ground line
// rises over the first metre to the elevation `rise` and stays there; levels,
// water included, are measured from the origin.
std::unique_ptr<CWideningData> UniformGround(float rise, float waterDepth, int type) {
  CWideningData item;
  item.m_nEmbankmentType = type;
  item.m_nGroundSegs = 2;
  item.m_GroundLine[0].dx = 1;
  item.m_GroundLine[0].dy = -rise;
  item.m_GroundLine[1].dx = 200;
  item.m_GroundLine[1].dy = 0;
  item.m_nBoreholeCount = 1;
  item.m_fBoreholeX[0] = 10;
  item.m_nGroundLayerCount = 1;
  CFenbedTuCeng& layer = item.m_aGroundLayers[0];
  layer.m_fThick = layer.m_fBoreThick[0] = 40;
  layer.m_Sample.m_fGama = 18;
  layer.m_Sample.m_fGama1 = 20;
  item.m_bShallow = item.m_NewEmbankment.m_bShallow = 0;
  item.m_fWaterDepth = waterDepth;
  item.m_fSliceThick = 0.5f;
  item.m_nActivePart = 2;
  return std::unique_ptr<CWideningData>(CWideningSettlementBase::CopyOf(&item));
}

}  // namespace

// The self-weight stress of a sub-layer counts from the ground at x, wherever
// the ground line lies against the origin, and the water's head from the
// water level (an elevation: -water depth); over a dam's ground the water
// counts from the ground. Values by hand: above the water 18 z; below it
// 18 × (depth of the water) + (20 - 10) × the rest.
TEST(WideningSelfWeight, LayerTableCountsFromTheGroundAtEveryElevation) {
  struct Case {
    int type;
    float rise, waterDepth;
    int segment;  // the sub-layer (0.5 m each)
    float sigma;
    const char* what;
  };
  const Case cases[] = {
      {0, 0, 1000, 0, 4.5f, "ground at the origin: 18 x 0.25"},
      {0, 2, 1000, 0, 4.5f, "ground 2 m above the origin (not 18 x 2.25)"},
      {0, -1, 1000, 0, 4.5f, "ground 1 m below the origin (not 0)"},
      {0, 2, -1, 3, 25.5f, "water at +1, 1 m below the ground: 18 + 10 x 0.75 at 1.75 m"},
      {2, 2, -1, 3, 25.5f, "the same under a dam: the water is below its ground"},
      {2, 0, -2, 0, 2.5f, "dam with 2 m of water over its ground: (20 - 10) x 0.25"},
      {3, 0, -2, 3, 17.5f, "complex dam, the same at 1.75 m"},
      {0, 0, -2, 0, 0.00001f, "a subgrade reckons the head from the water level"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<CWideningData> copy = UniformGround(c.rise, c.waterDepth, c.type);
    ASSERT_TRUE(copy);
    copy->m_fCompressDepth = 15;
    CWideningSettlementCalc calc;
    calc.m_pItem = copy.get();
    calc.m_bRecordDiagram = 1;
    const float x = copy->CentreLineX();
    float final = 0, now = 0;
    ASSERT_EQ(calc.SettlementByLayers(copy.get(), x, final, now, 1e9f, nullptr, 1), 1);
    const auto& list = calc.m_StressDiagram.m_aList;
    ASSERT_GT(list.size(), static_cast<size_t>(c.segment));
    EXPECT_FLOAT_EQ(list[c.segment]->fLevel, -(0.25f + 0.5f * static_cast<float>(c.segment)));
    EXPECT_NEAR(list[c.segment]->fSelfWeight, c.sigma, 1e-4f);
  }
}

// The compression depth is the first sub-layer mid-depth where the additional
// stress falls below the limit share of the self-weight stress, 18 z on this
// ground whatever its elevation (the water lies far below).
TEST(WideningSelfWeight, CompressionDepthCountsFromTheGroundAtEveryElevation) {
  for (float rise : {0.0f, 2.0f, -1.0f}) {
    SCOPED_TRACE(rise);
    std::unique_ptr<CWideningData> copy = UniformGround(rise, 1000, 0);
    ASSERT_TRUE(copy);
    copy->m_fStressRatio = 50;
    CWideningSettlementCalc calc;
    calc.m_pItem = copy.get();
    ASSERT_EQ(calc.ComputeCompressionDepth(), 1);
    const float x = copy->CentreLineX();
    float expected = 0;
    for (int i = 0; i < 80 && expected == 0; ++i) {
      const float z = 0.25f + 0.5f * static_cast<float>(i);
      if (ComputeAdditionalStress(copy.get(), z, x) / (18 * z) < copy->m_fStressRatio / 100) expected = z;
    }
    ASSERT_GT(expected, 1.0f);
    EXPECT_NEAR(copy->m_fCompressDepth, expected, 1e-4f);
  }
}
