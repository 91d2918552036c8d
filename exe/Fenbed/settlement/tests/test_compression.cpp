#include <gtest/gtest.h>

#include <cmath>

#include "../../items/tests/plain_item.h"
#include "items/SoftSoilData.h"
#include "settlement/LayerCompression.h"

namespace {

TEST(CompositeStressFactor, ColumnAndPileZones) {
  CSoftSoilData d;
  MakePlain(d);
  EXPECT_EQ(CompositeStressFactor(&d, 40, 5), 1);
  d.m_bGranular = 1;
  d.m_nGranularZones = 1;
  GranularZoneRec& g = d.m_aGranularZones[0];
  g.m_fDiameter = 0.5f, g.m_fSpacing = 1.5f, g.m_nPattern = 0, g.m_fLength = 10, g.m_fStressRatio = 3;
  EXPECT_NEAR(CompositeStressFactor(&d, 40, 5), 1 / (2 * 0.0872665f + 1), 1e-4);  // 0.851
  EXPECT_EQ(CompositeStressFactor(&d, 40, 12), 1);   // below the columns
  EXPECT_EQ(CompositeStressFactor(&d, 100, 5), 1);   // beside the zone
  g.m_fStressRatio = 1;
  EXPECT_EQ(CompositeStressFactor(&d, 40, 5), 1);

  MakePlain(d);
  d.m_bRigidPiles = 1;
  d.m_nRigidZones = 1;
  d.m_aRigidZones[0].m_fLength = 20;
  EXPECT_EQ(CompositeStressFactor(&d, 40, 0.5f), 0);
  EXPECT_EQ(CompositeStressFactor(&d, 40, 19.9f), 0);
  EXPECT_EQ(CompositeStressFactor(&d, 40, 20), 1);
}

// Ground layer 0 with one consolidation sample (pressures kPa, void ratios).
void SetCurve(CSoftSoilData& d, std::initializer_list<float> p, std::initializer_list<float> e) {
  CFenbedTuCengSample s = d.m_aGroundLayers[0].m_Sample;
  s.m_nPressureNum = static_cast<int>(p.size());
  int i = 0;
  for (float v : p) s.m_fP[i++] = v;
  i = 0;
  for (float v : e) s.m_fe[i++] = v;
  d.m_aGroundLayers[0].m_Sample = s;
  d.m_aGroundLayers[0].m_aSamples.RemoveAll();
  d.m_aGroundLayers[0].m_aSamples.Add(s);
}

TEST(LayerCompression, VoidRatioMethod) {
  CSoftSoilData d;
  MakePlain(d);
  d.m_nSettleMethod = 0;
  SetCurve(d, {0, 100, 200, 400}, {1.15f, 1.10f, 1.05f, 1.0f});
  float e1 = 0, e2 = 0, Es = -1, Es2 = -1, av = -7;
  EXPECT_NEAR(LayerCompression(&d, 0, 100, 200, 1, e1, e2, Es, Es2, av), 0.0238f, 1e-4);
  EXPECT_NEAR(e1, 1.10f, 1e-5);
  EXPECT_NEAR(e2, 1.05f, 1e-5);
  EXPECT_EQ(av, -7);  // not this method's output
  EXPECT_EQ(Es, Es2);
}

TEST(LayerCompression, ElgpBranches) {
  CSoftSoilData d;
  MakePlain(d);
  d.m_nSettleMethod = 1;
  d.m_bCcColumn = 1;  // the stored compression index
  SetCurve(d, {0, 50, 100, 200, 400}, {1.2f, 1.2f, 1.2f, 1.2f, 1.2f});
  CFenbedTuCengSample& s = d.m_aGroundLayers[0].m_Sample;
  s.m_fCc = 0.4f, s.m_fCsi = 0.05f, s.m_fPci = 80;
  d.m_aGroundLayers[0].m_aSamples[0] = s;
  float pc = 0, cs = 0, f = 0;
  d.GetLayerValues(0, pc, cs, f);
  ASSERT_FLOAT_EQ(pc, 80);
  ASSERT_FLOAT_EQ(f, 1);
  struct Case {
    float p1, p2, s;
  } cases[] = {{40, 70, 0.0055f}, {40, 120, 0.0389f}, {100, 160, 0.0547f}};
  for (const Case& c : cases) {
    float e1 = 0, e2 = 0, Es = 0, Es2 = 0, av = 0;
    EXPECT_NEAR(LayerCompression(&d, 0, c.p1, c.p2, 1, e1, e2, Es, Es2, av), c.s, 1e-4) << c.p1 << "->" << c.p2;
  }
  // A zero pressure is taken as 0.00001 kPa, so the logarithm stays finite.
  float e1 = 0, e2 = 0, Es = 0, Es2 = 0, av = 0;
  EXPECT_TRUE(std::isfinite(LayerCompression(&d, 0, 0, 60, 1, e1, e2, Es, Es2, av)));
}

// The modulus and compressibility-coefficient methods read the layer's interval
// table at p2 (Es in MPa, av in 1/MPa); the latter takes e1 from the e-p curve.
TEST(LayerCompression, ModulusAndCoefficientMethods) {
  struct Case {
    int method;
    float table[3];
    float s, es, e1, av;  // av < 0: not this method's output
  } cases[] = {
      // Δp = 60 kPa over 1 m on Es = 3 MPa.
      {2, {2, 3, 4}, 60.0f / 3000, 3000, 0, -7},
      // a_v = 0.4/MPa, e1 = 1.09 at 120 kPa: 60 · 0.0004 / 2.09.
      {3, {0.5f, 0.4f, 0.3f}, 60 * 0.0004f / 2.09f, -1, 1.09f, 0.0004f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    CSoftSoilData d;
    MakePlain(d);
    d.m_nSettleMethod = c.method;
    SetCurve(d, {0, 100, 200, 400}, {1.15f, 1.10f, 1.05f, 1.0f});
    CFenbedTuCengSample& s = d.m_aGroundLayers[0].m_Sample;
    for (int i = 0; i < 3; ++i) s.m_fav[i] = c.table[i];
    d.m_aGroundLayers[0].m_aSamples[0] = s;
    float e1 = 0, e2 = -7, Es = 0, Es2 = 0, av = -7;
    EXPECT_NEAR(LayerCompression(&d, 0, 120, 180, 1, e1, e2, Es, Es2, av), c.s, 1e-6);
    if (c.es > 0) {
      EXPECT_NEAR(Es, c.es, 1e-2);
    }
    if (c.e1 > 0) {
      EXPECT_NEAR(e1, c.e1, 1e-5);
    }
    EXPECT_NEAR(av, c.av, 1e-7);
    EXPECT_FLOAT_EQ(e2, -7);  // neither method gives e2
  }
}

}  // namespace
