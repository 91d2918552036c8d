// The EPS stack of a lightweight road embankment.
#include <gtest/gtest.h>

#include <vector>

#include "items/SoftSoilData.h"

namespace {

std::vector<int> Kinds(const CSoftSoilData& d) {
  std::vector<int> kinds;
  for (int i = 0; i < d.m_aLoads.GetSize(); ++i) kinds.push_back(d.m_aLoads[i].kind);
  return kinds;
}

constexpr int C = kEpsCushion, E = kEpsBlock, S = kEpsSlab, R = kEpsSubgradeBed, P = kEpsPavement;

}  // namespace

TEST(SoftSoilEps, DefaultStackMatchesTheDesignHeight) {
  CSoftSoilData d;
  d.m_bEps = 1;
  ASSERT_EQ(d.BuildEpsStack(), 16);
  EXPECT_EQ(Kinds(d), (std::vector<int>{C, E, E, E, E, S, E, E, E, E, S, E, E, S, R, P}));
  EXPECT_NEAR(d.EpsStackThickness(), 0.3f + 10 * 1.7f + 3 * 0.15f + 0.25f + 0.7f, 1e-4f);
  EXPECT_NEAR(d.EpsStackThickness(), d.m_fEmbHeight, 1e-4f);
  std::vector<int> flags;
  for (int i = 0; i < d.m_aLoads.GetSize(); ++i)
    if (d.m_aLoads[i].kind == E) flags.push_back(d.m_aLoads[i].flag);
  EXPECT_EQ(flags, (std::vector<int>{1, 0, 1, 0, 1, 0, 1, 0, 1, 0}));
  EXPECT_FLOAT_EQ(d.m_fEpsValue1, 1.2f);

  // Each layer lies on the one below and steps in from the slopes by the wrapping soil.
  const LoadStripRec& cushion = d.m_aLoads[0];
  EXPECT_FLOAT_EQ(cushion.y, 0);
  EXPECT_NEAR(cushion.x, 0.3f * 1.5f + 1.2f, 1e-4f);
  EXPECT_NEAR(cushion.width, 80.6f - 2 * 0.3f * 1.5f - 2 * 1.2f, 1e-3f);
  for (int i = 1; i < d.m_aLoads.GetSize(); ++i)
    EXPECT_NEAR(d.m_aLoads[i].y, d.m_aLoads[i - 1].y + d.m_aLoads[i - 1].thick, 1e-4f) << i;
  const LoadStripRec& pavement = d.m_aLoads[15];
  EXPECT_NEAR(pavement.width, 24.5f - 2 * 1.2f, 1e-4f);
}

TEST(SoftSoilEps, StackShapesFollowTheSettings) {
  struct Case {
    int blocks, interval, rebuild;
    float height;
    std::vector<int> kinds;
  };
  const Case cases[] = {
      // A multiple of the interval: exactly one slab after the last group.
      {8, 4, 1, 18.7f, {C, E, E, E, E, S, E, E, E, E, S, R, P}},
      // No slab interval: blocks only, then the top slab.
      {3, 0, 1, 18.7f, {C, E, E, E, S, R, P}},
      // Not rebuilt for any height: only layers below H are built.
      {10, 4, 0, 10.0f, {C, E, E, E, E, S, E}},
  };
  for (const Case& c : cases) {
    CSoftSoilData d;
    d.m_nEpsBlockLayers = c.blocks;
    d.m_nSlabInterval = c.interval;
    d.m_bRebuildLoads = c.rebuild;
    d.m_fEmbHeight = c.height;
    d.BuildEpsStack();
    EXPECT_EQ(Kinds(d), c.kinds) << c.blocks << "/" << c.interval;
  }
}

TEST(SoftSoilEps, TrimmingAndTheLayerTable) {
  CSoftSoilData d;
  d.m_bEps = 1;
  d.BuildEpsStack();
  CSoftSoilData whole = d;
  whole.TrimEpsStack(18.7f);
  EXPECT_EQ(whole.m_aLoads.GetSize(), 16);
  d.TrimEpsStack(17.9f);
  EXPECT_EQ(d.m_aLoads.GetSize(), 14);

  whole.ApplyEpsStackToLayers();
  ASSERT_EQ(whole.m_nEmbLayerCount, 16);
  EXPECT_FLOAT_EQ(whole.m_aEmbLayers[0].m_fThick, 0.3f);
  EXPECT_FLOAT_EQ(whole.m_aEmbLayers[0].m_Sample.m_fGama, 20.0f);
  EXPECT_FLOAT_EQ(whole.m_aEmbLayers[1].m_Sample.m_fGama, 0.2f);
  EXPECT_FLOAT_EQ(whole.m_aEmbLayers[15].m_Sample.m_fC, 500.0f);

  // The layer table holds 60 layers; a taller stack fills them from the bottom.
  for (int i = 0; i < 70; ++i) whole.m_aLoads.Add(LoadStripRec{0, 0, kEpsBlock, 0.1f, 10, 0});
  whole.ApplyEpsStackToLayers();
  EXPECT_EQ(whole.m_nEmbLayerCount, kMaxSoilLayers);
  EXPECT_FLOAT_EQ(whole.m_aEmbLayers[0].m_fThick, 0.3f);
}

TEST(SoftSoilEps, MaterialsNamesAndWeights) {
  CSoftSoilData d;
  EXPECT_FLOAT_EQ(d.EpsMaterialValue(6, 1), 0);
  EXPECT_FLOAT_EQ(d.EpsMaterialValue(kEpsSlab, 7), 0);
  EXPECT_FLOAT_EQ(d.EpsMaterialValue(kEpsSlab, 5), 600.0f);
  EXPECT_EQ(CSoftSoilData::FillLayerName(LoadStripRec{0, 0, 7, 0, 0, 0}), CString("路面结构层"));
  EXPECT_EQ(CSoftSoilData::FillLayerName(LoadStripRec{0, 0, kEpsWrapSoil, 0, 0, 0}), CString("包边土"));

  // Two strips stepping in by 1 m on their right end: one triangle of 1 x 2 / 2.
  d.m_aLoads.Add(LoadStripRec{0, 0, kEpsBlock, 2.0f, 10.0f, 0});
  d.m_aLoads.Add(LoadStripRec{1, 2, kEpsBlock, 1.0f, 8.0f, 0});
  EXPECT_NEAR(d.WrapSoilArea(), 18.7f * 1.2f + 1.0f, 1e-4f);
  const float sum = 0.2f * (2 * 10 + 1 * 8), area = 2 * 10 + 1 * 8, wrap = 2 * (18.7f * 1.2f + 1.0f);
  EXPECT_NEAR(d.EpsAverageUnitWeight(0), (sum + 18.0f * wrap) / (area + wrap), 1e-4f);
  EXPECT_NEAR(d.EpsStackLoad(0, 0, nullptr, 0), sum, 1e-4f);
  EXPECT_NEAR(d.EpsStackLoad(0, 1, nullptr, 1), 2 * 0.2f * 1.7f + 18.0f * 1.2f, 1e-4f);
  EXPECT_NEAR(d.EpsStackLoad(1, 1, nullptr, 0), 6.0f * 0.8f, 1e-5f);
  EXPECT_FLOAT_EQ(d.EpsStackLoad(2, 0, nullptr, 0), 0);

  CSoftSoilData target;
  d.m_nSlabInterval = 3;
  d.m_FoamLayer.m_fGama = 5.5f;
  CSoftSoilData::CopyLightFillSettings(&target, &d);
  EXPECT_EQ(target.m_nSlabInterval, 3);
  EXPECT_EQ(target.m_aLoads.GetSize(), 0);  // the stack itself stays behind
  CSoftSoilData::ApplyFoamSoilToLayers(&target);
  EXPECT_FLOAT_EQ(target.m_aEmbLayers[0].m_Sample.m_fGama, 5.5f);
  EXPECT_FLOAT_EQ(target.m_aEmbLayers[1].m_Sample.m_fGama, 22.0f);  // the top layer keeps its own
}
