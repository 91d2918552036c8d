// The Bishop start of a subgrade works its slices through one lean routine;
// the general routines answer every other item. On the subgrades both must
// give every circle the same factor, sums and slice terms to the bit.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "items/ComplexDamData.h"
#include "items/ComplexSubgradeData.h"
#include "items/SimpleDamData.h"
#include "items/SoftSoilData.h"
#include "items/WideningData.h"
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
                       // (2: the source's one consolidation column stands for the whole section)
  int idleLoad;        // the first crest load is left out of the stability
  float leftOffset;    // where the outline's left end is placed (the preload is placed from it)
  float sliceWidth;    // the item's slice width; 0 keeps its own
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
  if (c.idleLoad && c.surcharges > 0) d.m_aSurcharges[0].m_bStability = 0;
  d.m_fLeftOffset = c.leftOffset;
  if (c.sliceWidth > 0) d.m_fSliceWidth = c.sliceWidth;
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
      {"default subgrade, water a metre down", 0, 1.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0f, 0.0f},
      {"dry subgrade, three fill layers, two crest loads", 0, 200.0f, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0f, 0.0f},
      {"water standing on the ground, preload on the crest", 0, -0.5f, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0f, 0.0f},
      {"water at the ground, drains under the slope, berms", 0, 0.0f, 2, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0.0f, 0.0f},
      {"cushion, earthquake, switching to total stress", 0, 2.5f, 2, 1, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0.0f, 0.0f},
      {"subgrade with boreholes, water a metre down", 1, 1.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0f, 0.0f},
      {"a stage over its source item, which grows the vane strength", 0, 1.0f, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0.0f,
       0.0f},
      {"road with geogrids in an earthquake", 0, 1.0f, 2, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0.0f, 0.0f},
      {"subgrade with boreholes, borrow pit, loads, preload, drains", 1, 0.5f, 3, 2, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0.0f,
       0.0f},
      {"a crest load left out of the stability, a preload placed from an offset outline, wider slices", 0, 1.0f,
       2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1.5f, 1.3f},
      {"a stage whose source's one column stands for the section, drains, a crest load", 0, 1.0f, 2, 1, 0, 1, 0, 0,
       0, 0, 0, 0, 2, 0, 0.0f, 0.0f},
      {"a stage over a source item with boreholes, one column for the section", 1, 0.5f, 2, 1, 1, 0, 0, 0, 0, 0, 0,
       0, 2, 0, 0.0f, 0.0f},
      {"subgrade with boreholes in an earthquake, water standing on the ground, berms, a cushion", 1, -0.5f, 2,
       1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0.0f, 0.0f},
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
      if (c.source == 2) source->m_nCtxPointCount = 1;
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
          // The source's profile is formed where the last slice asked for it.
          EXPECT_EQ(lean.m_bProfileAsked, general.m_bProfileAsked);
          EXPECT_EQ(Bits(lean.m_fProfileX), Bits(general.m_fProfileX));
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

// The gate's rows: an item whose slices the lean routine does not answer for
// (another item kind, another method, a light fill, a column or pile zone)
// must not take it, though its circle cuts the section; a subgrade takes it.
TEST(SlipLean, OnlyTheBishopStartOfAPlainSubgradeTakesTheLeanRoutine) {
  struct Row {
    const char* what;
    std::function<std::unique_ptr<CSoftSoilData>()> make;
    int lean;
  };
  auto subgrade = [](int method, std::function<void(CSoftSoilData&)> set) {
    return [method, set] {
      auto d = std::make_unique<CSoftSoilData>();
      d->m_nStabMethod = method;
      d->m_bStabConsolidation = 0;
      if (set) set(*d);
      return std::unique_ptr<CSoftSoilData>(std::move(d));
    };
  };
  auto of = [](auto make) {
    return [make] {
      std::unique_ptr<CSoftSoilData> d = make();
      d->m_nStabMethod = 5;
      d->m_bStabConsolidation = 0;
      return d;
    };
  };
  const Row rows[] = {
      {"simple subgrade, simplified Bishop", subgrade(5, nullptr), 1},
      {"subgrade with boreholes", of([] { return std::unique_ptr<CSoftSoilData>(new CComplexSubgradeData); }), 1},
      {"a dam without working water", of([] { return std::unique_ptr<CSoftSoilData>(new CSimpleDamData); }), 0},
      {"a dam with boreholes", of([] { return std::unique_ptr<CSoftSoilData>(new CComplexDamData); }), 0},
      {"a widened section", of([] { return std::unique_ptr<CSoftSoilData>(new CWideningData); }), 0},
      {"Janbu's method", subgrade(6, nullptr), 0},
      {"the ordinary method", subgrade(2, nullptr), 0},
      {"the effective-stress direct method", subgrade(4, nullptr), 0},
      {"a light fill", subgrade(5, [](CSoftSoilData& d) { d.m_bEps = 1; }), 0},
      {"granular columns",
       subgrade(5,
                [](CSoftSoilData& d) {
                  d.m_bGranular = 1;
                  d.m_nGranularZones = 1;
                }),
       0},
      {"cement-soil columns",
       subgrade(5,
                [](CSoftSoilData& d) {
                  d.m_bCementSoil = 1;
                  d.m_nCementZones = 1;
                }),
       0},
      {"rigid piles under a subgrade that is no road",
       subgrade(5,
                [](CSoftSoilData& d) {
                  d.m_bRigidPiles = 1;
                  d.m_nRigidZones = 1;
                }),
       0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto item = row.make();
    CSlipCircleCalc calc(item.get());
    const float K = calc.CircleFactor(item->m_fCentreX, item->m_fCentreY, item->m_fRadius);
    ASSERT_GT(calc.m_nSliceTotal, 3) << "the circle cuts the section";
    if (row.lean) {
      EXPECT_GT(calc.m_nLeanSlicesWorked, 3);
    } else {
      EXPECT_EQ(calc.m_nLeanSlicesWorked, 0);
    }
    CSlipCircleCalc general(item.get());
    general.m_bLeanSlices = 0;
    EXPECT_EQ(Bits(K), Bits(general.CircleFactor(item->m_fCentreX, item->m_fCentreY, item->m_fRadius)));
  }
}

// With a book the start still takes the lean routine (it writes no rows); the
// book's slice table, written by the closing pass in full, is the general
// one's byte for byte.
TEST(SlipLean, ACircleWithItsBookWritesTheGeneralRows) {
  LeanCase c{"loads, preload and water", 0, 1.0f, 2, 2, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0.0f, 0.0f};
  auto item = MakeItem(c);
  CSlipCircleCalc lean(item.get());
  CSlipCircleCalc general(item.get());
  general.m_bLeanSlices = 0;
  FILE* a = std::tmpfile();
  FILE* b = std::tmpfile();
  ASSERT_TRUE(a && b);
  lean.m_pReport = a;
  general.m_pReport = b;
  const float K = lean.CircleFactor(item->m_fCentreX, item->m_fCentreY, item->m_fRadius);
  EXPECT_EQ(Bits(K), Bits(general.CircleFactor(item->m_fCentreX, item->m_fCentreY, item->m_fRadius)));
  EXPECT_GT(lean.m_nLeanSlicesWorked, 3);
  EXPECT_EQ(general.m_nLeanSlicesWorked, 0);
  auto all = [](FILE* fp) {
    std::string s;
    std::rewind(fp);
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0) s.append(buf, n);
    return s;
  };
  const std::string rows = all(a);
  EXPECT_GT(rows.size(), 200u);
  EXPECT_EQ(rows, all(b));
  std::fclose(a);
  std::fclose(b);
}

}  // namespace
