// The Bishop start of a subgrade works its slices through one lean routine;
// the general routines answer every other item. On the subgrades both must
// give every circle the same factor, sums and slice terms to the bit.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "items/ComplexSubgradeData.h"
#include "items/SimpleDamData.h"
#include "items/SoftSoilData.h"
#include "stability/SlipCircle.h"

namespace {

std::uint32_t Bits(float v) { return std::bit_cast<std::uint32_t>(v); }

struct LeanCase {
  const char* what;
  int complex;         // the subgrade with boreholes rather than the simple one
  float waterDepth;    // below ground; negative: standing above it
  int fillLayers;      // the fill's layers (their tops cut the slices)
  int surcharges;      // strip loads on the crest
  int preload;         // the surcharge preload on the crest
  int drains;          // a drain zone under part of the section (its own ground column)
  int berm, cushion, quake, toTotal;
  int pit;             // the borrow pit beside the subgrade with boreholes (ground below 0)
  int roadGrid;        // a road's geogrids (their seismic term drives every slice)
  int source;          // a stage over a source item of its own whose method grows the vane strength
};

std::unique_ptr<CSoftSoilData> MakeItem(const LeanCase& c) {
  std::unique_ptr<CSoftSoilData> item;
  if (c.complex) item = std::make_unique<CComplexSubgradeData>();
  else item = std::make_unique<CSoftSoilData>();
  CSoftSoilData& d = *item;
  d.m_nStabMethod = 5;
  d.m_bStabConsolidation = 0;
  d.m_fWaterDepth = c.waterDepth;
  if (c.fillLayers > 0) {
    d.m_nEmbLayerCount = c.fillLayers;
    // Layers beyond the item's own two take their soil in turn.
    for (int k = 0; k < c.fillLayers; k++) {
      if (k >= 2) d.m_aEmbLayers[k] = d.m_aEmbLayers[k % 2];
      d.m_aEmbLayers[k].m_fThick = d.m_fEmbHeight / c.fillLayers;
    }
  }
  d.m_nSurchargeCount = c.surcharges;
  for (int i = 0; i < c.surcharges; i++) {
    // The second reaches past the crest onto the right slope.
    d.m_aSurcharges[i].m_fOffset = i == 0 ? 0.5f : d.m_fTopWidth - 1.0f;
    d.m_aSurcharges[i].m_fWidth = i == 0 ? 2.5f : 4.0f;
    d.m_aSurcharges[i].m_fValue = 30.0f + 20 * i;
  }
  if (c.preload) {
    d.m_bSurchargePreload = 1;
    d.m_bPreloadActive = 1;
    d.m_fPreloadQ = 60.0f;
    d.m_fPreloadWidth = 0.6f * d.m_fTopWidth;
  }
  if (c.drains) {
    d.m_bDrains = 1;
    d.m_fDrainStartX = 4.0f;
    d.m_nDrainZones = 1;
    d.m_aDrainZones[0].m_fWidth = 12.0f;
    d.m_aDrainZones[0].m_fLength = 8.0f;
  }
  d.m_bBerm = c.berm;
  d.m_bCushion = c.cushion;
  d.m_bQuake = c.quake;
  d.m_bToTotalStress = c.toTotal;
  if (c.pit) static_cast<CComplexSubgradeData&>(d).m_bBorrowPit = 1;
  if (c.roadGrid) {
    d.m_nRoadKind = 1;
    d.m_bGeogrid = 1;
    d.m_nGeogridCount = 2;
  }
  return item;
}

// Both ways over a grid of circles: centres over the slope and crest, radii
// from circles in the fill to circles deep under it and past its toes.
TEST(SlipLean, TheLeanStartGivesEveryCircleTheGeneralFactorToTheBit) {
  const LeanCase cases[] = {
      {"default subgrade, water a metre down", 0, 1.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"dry subgrade, three fill layers, two crest loads", 0, 200.0f, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"water standing on the ground, preload on the crest", 0, -0.5f, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
      {"water at the ground, drains under the slope, berms", 0, 0.0f, 2, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0},
      {"cushion, earthquake, switching to total stress", 0, 2.5f, 2, 1, 1, 0, 0, 1, 1, 1, 0, 0, 0},
      {"subgrade with boreholes, water a metre down", 1, 1.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"a stage over its source item, which grows the vane strength", 0, 1.0f, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1},
      {"road with geogrids in an earthquake", 0, 1.0f, 2, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0},
      {"subgrade with boreholes, borrow pit, loads, preload, drains", 1, 0.5f, 3, 2, 1, 1, 0, 0, 0, 0, 1, 0, 0},
  };
  for (const LeanCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto item = MakeItem(c);
    // The source outlives the calculators, which leave its profile formed.
    std::unique_ptr<CSoftSoilData> source;
    if (c.source) {
      source = MakeItem(c);
      source->m_nStabMethod = 0;
      source->m_fWaterDepth = c.waterDepth + 1.5f;
      for (int k = 0; k < source->m_nGroundLayerCount; k++)
        source->m_aGroundLayers[k].m_Sample.m_fmm = 0.2f + 0.1f * k;
    }
    CSlipCircleCalc lean(item.get());
    CSlipCircleCalc general(item.get());
    general.m_bLeanSlices = 0;
    lean.m_pSourceItem = general.m_pSourceItem = source.get();
    int circles = 0;
    for (float xc = -6; xc <= 46; xc += 6.5f)
      for (float yc = 8; yc <= 32; yc += 6)
        for (float R : {yc - 4, yc + 0.5f, yc + 3.7f, yc + 9.1f, yc + 17.3f}) {
          SCOPED_TRACE(testing::Message() << "circle " << xc << ", " << yc << " R " << R);
          const long before = lean.m_nLeanSlicesWorked;
          const float K = lean.CircleFactor(xc, yc, R);
          const float Kg = general.CircleFactor(xc, yc, R);
          ASSERT_EQ(general.m_nLeanSlicesWorked, 0) << "the general calculator took the lean routine";
          if (lean.m_nLeanSlicesWorked == before) continue;  // no slice (or a circle it cannot keep)
          circles++;
          ASSERT_EQ(Bits(K), Bits(Kg)) << K << " against " << Kg;
          EXPECT_EQ(Bits(lean.m_fTotalSliding), Bits(general.m_fTotalSliding));
          EXPECT_EQ(Bits(lean.m_fTotalResisting), Bits(general.m_fTotalResisting));
          EXPECT_EQ(Bits(lean.m_fSumW), Bits(general.m_fSumW));
          EXPECT_EQ(Bits(lean.m_fSumWy), Bits(general.m_fSumWy));
          EXPECT_EQ(Bits(lean.m_fSeismicSliding), Bits(general.m_fSeismicSliding));
          EXPECT_EQ(lean.m_nSeisSlices, general.m_nSeisSlices);
          EXPECT_EQ(lean.m_nSliceTotal, general.m_nSliceTotal);
          ASSERT_EQ(lean.m_aSliceTerms.GetSize(), general.m_aSliceTerms.GetSize());
          for (int i = 0; i < lean.m_aSliceTerms.GetSize(); i++) {
            const SlipSliceTerm &a = *lean.m_aSliceTerms[i], &b = *general.m_aSliceTerms[i];
            EXPECT_EQ(Bits(a.fNumer), Bits(b.fNumer)) << "slice " << i;
            EXPECT_EQ(Bits(a.fSliding), Bits(b.fSliding)) << "slice " << i;
            EXPECT_EQ(Bits(a.fSinAlpha), Bits(b.fSinAlpha)) << "slice " << i;
            EXPECT_EQ(Bits(a.fTanPhi), Bits(b.fTanPhi)) << "slice " << i;
          }
        }
    // Most of the grid cuts the section; the lean routine must have worked them.
    EXPECT_GT(circles, 100);
  }
}

// A dam's water and a derived calculator's view of every slice are the
// general routines' to answer: neither takes the lean start.
TEST(SlipLean, DamsAndDerivedCalculatorsTakeTheGeneralStart) {
  struct Derived : CSlipCircleCalc {
    using CSlipCircleCalc::CSlipCircleCalc;
  };
  CSimpleDamData dam;
  dam.m_bWorkingWater = 1;
  CSoftSoilData subgrade;
  for (CSoftSoilData* d : {static_cast<CSoftSoilData*>(&dam), &subgrade}) {
    d->m_nStabMethod = 5;
    d->m_bStabConsolidation = 0;
  }
  CSlipCircleCalc onDam(&dam), onSubgrade(&subgrade);
  Derived derived(&subgrade);
  for (CSlipCircleCalc* calc : {&onDam, &onSubgrade, static_cast<CSlipCircleCalc*>(&derived)})
    calc->CircleFactor(subgrade.m_fCentreX, subgrade.m_fCentreY, subgrade.m_fRadius);
  EXPECT_GT(onSubgrade.m_nLeanSlicesWorked, 10);
  EXPECT_EQ(onDam.m_nLeanSlicesWorked, 0);
  EXPECT_EQ(derived.m_nLeanSlicesWorked, 0);
}

}  // namespace
