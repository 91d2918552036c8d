// Stresses of an item's embankment against numerical integration of the
// Boussinesq line-load kernel over its load diagram:
//   sigma(x, z) = integral of q(s) * 2 z^3 / (pi ((x - s)^2 + z^2)^2) ds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>
#include <memory>

#include "../../items/tests/plain_item.h"
#include "items/ComplexDamData.h"
#include "items/SoftSoilData.h"
#include "items/WideningData.h"
#include "settlement/AdditionalStress.h"

namespace {

// Load of the default section (H 18.7, B 24.5, m 1.5) of unit weight gama, kPa.
double SectionLoad(double s, double gama) {
  const double H = 18.7, B = 24.5, m = 1.5, W = 2 * H * m + B;
  if (s <= 0 || s >= W) return 0;
  return gama * std::min({H, s / m, (W - s) / m});
}

double Integrated(double x, double z, double gama, double a = 0, double b = 80.6) {
  const int n = 16000;  // Simpson steps
  const double h = (b - a) / n;
  double sum = 0;
  for (int i = 0; i <= n; i++) {
    const double s = a + i * h, d = (x - s) * (x - s) + z * z;
    const double f = SectionLoad(s, gama) * 2 * z * z * z / (M_PI * d * d);
    sum += f * (i == 0 || i == n ? 1 : i % 2 ? 4 : 2);
  }
  return sum * h / 3;
}

class EmbankmentStress : public ::testing::Test {
 protected:
  void SetUp() override { MakePlain(item, 20); }
  CSoftSoilData item;
  CAdditionalStress stress;
};

TEST_F(EmbankmentStress, TrapezoidalFillMatchesIntegratedKernel) {
  const float points[][2] = {{40, 5}, {40, 20}, {10, 3}, {0, 5}, {-10, 10}, {70, 30}, {28.05f, 1}};
  for (const auto& p : points)
    EXPECT_NEAR(stress.EmbankmentAdditionalStress(&item, p[1], p[0]), Integrated(p[0], p[1], 20), 0.1)
        << "x " << p[0] << " z " << p[1];
  // At the surface the load itself.
  EXPECT_NEAR(stress.ComputeAdditionalStress(&item, 0, 40), 374, 0.01);
  EXPECT_NEAR(ComputeAdditionalStress(&item, 0.0005f, 14.025f), 187, 0.05);
}

TEST_F(EmbankmentStress, WaterOnTheGroundLightensTheFill) {
  item.m_fEmbHeight = 3;
  item.m_aEmbLayers[0].m_fThick = 3;
  item.m_fWaterDepth = -1;
  EXPECT_NEAR(stress.EmbankmentLoadAt(&item, 12), 60 - 10, 1e-3);
  item.m_fWaterDepth = -5;  // above the embankment top
  EXPECT_NEAR(stress.EmbankmentLoadAt(&item, 12), 60 - 30, 1e-3);
}

TEST_F(EmbankmentStress, SurchargeIsAUniformStripOnTheCrest) {
  const float without = stress.EmbankmentAdditionalStress(&item, 6, 33);
  item.m_nSurchargeCount = 1;
  SurchargeRec& s = item.m_aSurcharges[0];
  s.m_fOffset = 2, s.m_fWidth = 4, s.m_fValue = 30, s.m_bSettlement = 1;
  const float e1 = 28.05f + 2;
  EXPECT_NEAR(stress.EmbankmentAdditionalStress(&item, 6, 33) - without,
              CAdditionalStress::UniformStripStress(30, 4, 6, 33 - e1), 1e-3);
  EXPECT_NEAR(stress.SurfaceLoadAt(&item, e1) - 374, 15, 1e-2);       // half on an edge
  EXPECT_NEAR(stress.SurfaceLoadAt(&item, e1 + 1) - 374, 30, 1e-2);
  EXPECT_NEAR(stress.SurfaceLoadAt(&item, e1 + 4.00005f) - 374, 15, 1e-2);
  EXPECT_NEAR(stress.SurfaceLoadAt(&item, e1 + 5) - 374, 0, 1e-2);
  s.m_bSettlement = 0;
  EXPECT_NEAR(stress.EmbankmentAdditionalStress(&item, 6, 33), without, 1e-4);
}

// Surcharges spread through the fill: the crest triangle of the fill the
// surcharge stands in for (peak γa·b/m over the crest) and the rest spread as a
// triangle of peak p2 over the base, both centred on the axis, checked against
// the integrated kernel. Section: b = 12.25, m = 1.5, H = 18.7, W = 80.6, γ = 20.
TEST_F(EmbankmentStress, SpreadSurchargeIsTwoTrianglesOnTheAxis) {
  const double W = 80.6, c = W / 2, b = 12.25, m = 1.5, H = 18.7;
  const double theta = std::atan(m), h = b / m + H, spread = std::sin(2 * theta) + 2 * theta;
  auto triangles = [&](double x, double z, double p1, double p2) {
    const int n = 16000;
    const double step = W / n;
    double sum = 0;
    for (int i = 0; i <= n; i++) {
      const double sx = i * step, d = (x - sx) * (x - sx) + z * z;
      const double q = p1 * std::max(0.0, 1 - std::fabs(sx - c) / b) + p2 * std::max(0.0, 1 - std::fabs(sx - c) / c);
      sum += q * 2 * z * z * z / (M_PI * d * d) * (i == 0 || i == n ? 1 : i % 2 ? 4 : 2);
    }
    return sum * step / 3;
  };
  struct Case {
    float width, value;
    double p1;  // crest triangle peak: 0 when the surcharge is lighter than the crest fill
  } cases[] = {
      {4, 30, 0},                 // F = 120 < γa·b²/m = 2000.8: all of F spread, γa = 0
      {10, 600, 20 * b / m},      // F = 6000: F' = 6000 - 2000.8
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.value);
    MakePlain(item, 20);
    const float x[] = {40.3f, 60}, z[] = {6, 15};
    float without[2][2];
    for (int i = 0; i < 2; i++)
      for (int j = 0; j < 2; j++) without[i][j] = stress.EmbankmentAdditionalStress(&item, z[j], x[i]);
    item.m_nSurchargeCount = 1;
    item.m_nSurchargeStress = 1;
    SurchargeRec& r = item.m_aSurcharges[0];
    r.m_fOffset = 3, r.m_fWidth = k.width, r.m_fValue = k.value, r.m_bSettlement = 1;
    const double F = k.width * k.value, Fr = k.p1 > 0 ? F - 20 * b * b / m : F;
    const double p2 = 2 * Fr / (spread * h);
    for (int i = 0; i < 2; i++)
      for (int j = 0; j < 2; j++)
        EXPECT_NEAR(stress.EmbankmentAdditionalStress(&item, z[j], x[i]) - without[i][j],
                    triangles(x[i], z[j], k.p1, p2), 2e-3 * (k.p1 + p2))
            << "x " << x[i] << " z " << z[j];
  }
}

TEST_F(EmbankmentStress, IntegralsOverTheBase) {
  float load = 0, area = 0;
  ASSERT_EQ(IntegrateStressDiagrams(&item, load, area), 1);
  const float A = 18.7f * (24.5f + 80.6f) / 2;
  EXPECT_NEAR(area, A, 0.05);
  EXPECT_NEAR(load, 20 * A, 1.0);
  float q = 0;
  EXPECT_EQ(StressDiagramArea(&item, q), 1);
  EXPECT_NEAR(q, 20 * A / 80.6f, 0.02);
}

TEST_F(EmbankmentStress, AverageUnitWeightKeepsTheLoad) {
  item.m_nEmbLayerCount = 2;
  item.m_aEmbLayers[0].m_fThick = 10;
  item.m_aEmbLayers[1] = item.m_aEmbLayers[0];
  item.m_aEmbLayers[0].m_Sample.m_fGama = 18;
  item.m_aEmbLayers[1].m_Sample.m_fGama = 22;
  float load = 0, area = 0;
  stress.IntegrateEmbankmentLoad(&item, &load, &area);
  const float sigma = stress.ComputeAdditionalStress(&item, 10, 40);

  std::unique_ptr<CSoftSoilData> copy(item.MakeCalcCopy());
  ASSERT_TRUE(copy);
  stress.EqualiseFillUnitWeights(copy.get());
  EXPECT_NEAR(copy->m_aEmbLayers[0].m_Sample.m_fGama, load / area, 1e-4);
  EXPECT_FLOAT_EQ(copy->m_aEmbLayers[1].m_Sample.m_fGama, copy->m_aEmbLayers[0].m_Sample.m_fGama);
  float load2 = 0, area2 = 0;
  stress.IntegrateEmbankmentLoad(copy.get(), &load2, &area2);
  EXPECT_NEAR(load2, load, load * 1e-4);

  item.m_nBasePressure = 1;  // the item itself is not changed by the averaged calculation
  EXPECT_NE(stress.ComputeAdditionalStress(&item, 10, 40), sigma);
  EXPECT_FLOAT_EQ(item.m_aEmbLayers[0].m_Sample.m_fGama, 18);

  MakePlain(item, 20);  // one material: nothing changes
  stress.EqualiseFillUnitWeights(&item);
  EXPECT_NEAR(item.m_aEmbLayers[0].m_Sample.m_fGama, 20, 1e-3);
}

TEST_F(EmbankmentStress, RigidPileZoneCarriesItsLoadToThePileTips) {
  RigidPileZoneRec zone;
  zone.m_fLength = 10;
  zone.m_fSpreadAngle = 30;
  const float xa = 20, xb = 60;
  double P = 0;  // load on the zone
  for (int i = 0; i < 40000; i++) P += SectionLoad(xa + (i + 0.5) * 0.001, 20) * 0.001;
  const float l = 10 * std::tan(30 * 3.1415927f / 180);
  const double qBot = P / (xb - xa + 2 * l), qTop = P / (xb - xa);
  EXPECT_NEAR(stress.SpreadZoneStress(&item, &zone, xa, xb, 0.0005f, 40), qTop, qTop * 1e-3);
  EXPECT_NEAR(stress.SpreadZoneStress(&item, &zone, xa, xb, 10, 40), qBot, qBot * 1e-3);
  EXPECT_EQ(stress.SpreadZoneStress(&item, &zone, xa, xb, 5, 61), 0);
  // Just below the tips a uniform strip of the widened block.
  EXPECT_NEAR(stress.SpreadZoneStress(&item, &zone, xa, xb, 10.01f, 40), qBot, qBot * 2e-3);
  EXPECT_NEAR(StripLoadStress(&item, &zone, xa, xb, 25, 40),
              CAdditionalStress::UniformStripStress(static_cast<float>(qBot), xb - xa + 2 * l, 15, 40 - xa + l),
              0.01);
}

TEST_F(EmbankmentStress, RigidCapUsesTheZonedDiagram) {
  item.m_bRigidPiles = 1;
  item.m_nRigidZones = 1;
  item.m_aRigidZones[0].m_fLength = 12;
  item.m_aRigidZones[0].m_fSpreadAngle = 0;
  const float plain = stress.EmbankmentAdditionalStress(&item, 20, 40);
  EXPECT_NEAR(stress.ComputeAdditionalStress(&item, 20, 40), plain, 1e-3);  // no cap: ordinary strips
  item.m_bRigidCap = 1;
  // The whole base on one zone, spread at 0 degrees: the average base load below the tips.
  float q = 0;
  StressDiagramArea(&item, q);
  EXPECT_NEAR(stress.ComputeAdditionalStress(&item, 20, 40), CAdditionalStress::UniformStripStress(q, 80.6f, 8, 40),
              0.05);
}

TEST_F(EmbankmentStress, VacuumOverTheTreatedWidth) {
  EXPECT_EQ(stress.VacuumLoadStressAt(&item, 2, 40, 0), 0);
  item.m_bVacuum = 1;
  item.m_bDrains = 1;
  item.m_nDrainZones = 1;
  item.m_aDrainZones[0].m_fLength = 15;
  item.m_Vacuum.m_fPressure = 80;
  item.m_Vacuum.m_bSurcharge = 0;
  EXPECT_NEAR(stress.VacuumLoadStressAt(&item, 2, 40, 0), 80, 0.1);
  EXPECT_NEAR(stress.VacuumLoadStressAt(&item, 0.01f, 0, 0), 40, 0.1);
}

// The fill loads a complex dam keeps while one point is worked out give the
// stresses bit for bit, and the dam's division is left as the queries
// without the memo leave it.
TEST(FillLoadMemo, AComplexDamKeepsItsLoadsForOnePoint) {
  CComplexDamData dam;
  const float x = dam.CentreLineX() - 3;
  const float depths[] = {0.5f, 1.5f, 4, 9, 20};
  std::vector<float> plain;
  for (float z : depths) plain.push_back(ComputeAdditionalStress(&dam, z, x));
  const int divisions = dam.m_nDivAbove;
  std::vector<SoilPropertyRec> division(dam.m_aDivAbove, dam.m_aDivAbove + divisions);
  ASSERT_GT(divisions, 0);

  dam.DivideLayers(x + 7);  // some other division in between
  {
    FillLoadMemo memo(&dam);
    ASSERT_EQ(FillLoadMemo::For(&dam), &memo);
    CSoftSoilData other;
    EXPECT_EQ(FillLoadMemo::For(&other), nullptr) << "only its own item";
    for (size_t i = 0; i < std::size(depths); i++) EXPECT_EQ(ComputeAdditionalStress(&dam, depths[i], x), plain[i]);
    EXPECT_FALSE(memo.loads.empty());
  }
  EXPECT_EQ(FillLoadMemo::For(&dam), nullptr);
  ASSERT_EQ(dam.m_nDivAbove, divisions);
  EXPECT_EQ(std::memcmp(dam.m_aDivAbove, division.data(), divisions * sizeof(SoilPropertyRec)), 0);

  // A simple item has no division to keep: no memo is set up for it.
  CSoftSoilData simple;
  FillLoadMemo none(&simple);
  EXPECT_EQ(FillLoadMemo::For(&simple), nullptr);
}

}  // namespace

// The stored half-stress switch of a widening item halves the load its fill
// puts on the ground, and with it every stress under it.
TEST(WideningStress, HalfStressSwitchHalvesTheLoadAndTheStress) {
  auto w = std::make_unique<CWideningData>();
  w->CacheSurfaceNodes();
  w->m_nActivePart = w->m_nOutlineMode = 2;
  CAdditionalStress stress;
  const float load = stress.EmbankmentLoadAt(w.get(), 30), deep = stress.ComputeAdditionalStress(w.get(), 8, 30);
  ASSERT_GT(load, 100);
  ASSERT_GT(deep, 100);
  w->m_bHalfStress = 1;
  EXPECT_NEAR(stress.EmbankmentLoadAt(w.get(), 30), load / 2, 1e-3 * load);
  EXPECT_NEAR(stress.ComputeAdditionalStress(w.get(), 8, 30), deep / 2, 1e-3 * deep);
  // Any other value leaves the load whole.
  w->m_bHalfStress = 2;
  EXPECT_NEAR(stress.EmbankmentLoadAt(w.get(), 30), load, 1e-3 * load);
}

// The vacuum load of a widening item's new embankment is its own membrane over
// its own drains: asked for the new part, the load is there even when the old
// embankment had no vacuum preloading, and the key points carry its stress area.
TEST(WideningStress, NewEmbankmentVacuumLoadIsItsOwn) {
  auto w = std::make_unique<CWideningData>();
  w->CacheSurfaceNodes();
  CComplexDamData& n = w->m_NewEmbankment;
  n.m_bVacuum = 1;
  n.m_Vacuum.m_fPressure = 80;
  n.m_Vacuum.m_bSurcharge = 0;
  const DrainZoneRec& drains = n.m_aDrainZones[0];
  ASSERT_GT(drains.m_fLength, 0.0001f);
  const float x = n.m_fDrainStartX + drains.m_fWidth / 2, z = 3;
  CAdditionalStress stress;
  EXPECT_EQ(stress.VacuumLoadStressAt(w.get(), z, x, 0), 0.0f);  // the old embankment has none
  EXPECT_NEAR(stress.VacuumLoadStressAt(w.get(), z, x, 1),
              CAdditionalStress::UniformStripStress(80, drains.m_fWidth, z, x - n.m_fDrainStartX), 1e-3);
  w->m_fCompressDepth = 20;  // as the calculation finds it before the areas
  w->IntegrateKeyPointStresses();
  float largest = 0;
  for (int p = 0; p < w->m_nKeyPoints; ++p) largest = std::max(largest, w->m_fNewVacuumArea[p]);
  EXPECT_GT(largest, 1.0f);
}

// The fill load of a widening item follows the stress selector alone: the old
// embankment while only it counts, both while the new fill counts, whichever
// embankment's outline is current. The default item's new embankment covers
// the old one and reaches on to x = 77; the old one ends at x = 52.
TEST(WideningStress, LoadReadsBothOutlinesByTheStressSelector) {
  auto w = std::make_unique<CWideningData>();
  w->CacheSurfaceNodes();
  CAdditionalStress stress;
  w->m_nActivePart = w->m_nOutlineMode = 0;
  const float oldOnly = stress.EmbankmentLoadAt(w.get(), 50);
  w->m_nActivePart = w->m_nOutlineMode = 1;
  const float both = stress.EmbankmentLoadAt(w.get(), 50);
  ASSERT_GT(both, oldOnly + 100);
  for (int part = 0; part < 3; ++part)
    for (int mode = 0; mode < 3; ++mode) {
      w->m_nActivePart = part;
      w->m_nOutlineMode = mode;
      EXPECT_NEAR(stress.EmbankmentLoadAt(w.get(), 50), part > 0 ? both : oldOnly, 1e-3f * both)
          << "selector " << part << ", current embankment " << mode;
      EXPECT_EQ(w->m_nOutlineMode, mode) << "the current embankment is left as it was";
    }
  // Left out of the fill, the new embankment adds no load either.
  w->m_nActivePart = 2;
  w->m_bOldOnly = 1;
  EXPECT_NEAR(stress.EmbankmentLoadAt(w.get(), 50), oldOnly, 1e-3f * both);
}

// The surcharges on a widening section are none while only the old embankment
// counts, the item's own while the new fill is built, and the new embankment's
// (from its own shoulder) once it is completed.
TEST(WideningStress, SurchargesBelongToTheEmbankmentTheSelectorNames) {
  auto w = std::make_unique<CWideningData>();
  w->CacheSurfaceNodes();
  w->m_nSurchargeCount = 1;
  w->m_aSurcharges[0] = SurchargeRec{2, 4, 30, 30, 1, 1};  // old shoulder 16: 18 .. 22
  CComplexDamData& n = w->m_NewEmbankment;
  n.m_nSurchargeCount = 1;
  n.m_aSurcharges[0] = SurchargeRec{30, 4, 50, 50, 1, 1};  // new shoulder 16: 46 .. 50
  ASSERT_NEAR(w->SlopeWidth() + w->m_fLeftOffset, 16, 1e-3);
  ASSERT_NEAR(n.SlopeWidth() + w->m_fNewStartX, 16, 1e-3);
  struct Case {
    int part;
    float x, added;
  } cases[] = {{0, 20, 0}, {0, 48, 0}, {1, 20, 30}, {1, 48, 0}, {2, 20, 0}, {2, 48, 50}};
  CAdditionalStress stress;
  for (const Case& c : cases) {
    w->m_nActivePart = w->m_nOutlineMode = c.part;
    const float fill = stress.EmbankmentLoadAt(w.get(), c.x);
    EXPECT_NEAR(stress.SurfaceLoadAt(w.get(), c.x) - fill, c.added, 1e-3) << "selector " << c.part << " at " << c.x;
  }
  // At depth the completed new embankment's strip is the one that acts.
  w->m_nActivePart = w->m_nOutlineMode = 2;
  const float with = stress.EmbankmentAdditionalStress(w.get(), 5, 48);
  n.m_nSurchargeCount = 0;
  EXPECT_NEAR(with - stress.EmbankmentAdditionalStress(w.get(), 5, 48),
              CAdditionalStress::UniformStripStress(50, 4, 5, 2), 1e-2);
}

// Capped rigid piles under a widening item's new embankment carry the load to
// their tips as the same piles under the old embankment do.
TEST(WideningStress, NewEmbankmentCappedPilesSpreadTheLoad) {
  auto piled = [](bool underNew) {
    auto w = std::make_unique<CWideningData>();
    w->CacheSurfaceNodes();
    w->m_nActivePart = w->m_nOutlineMode = 2;
    CSoftSoilData& e = underNew ? static_cast<CSoftSoilData&>(w->m_NewEmbankment) : *w;
    e.m_bRigidPiles = 1;
    e.m_bRigidCap = 1;
    e.m_nRigidZones = 1;
    e.m_fRigidStartX = 40;
    e.m_aRigidZones[0].m_fWidth = 20;
    e.m_aRigidZones[0].m_fLength = 12;
    return w;
  };
  auto underOld = piled(false), underNew = piled(true);
  CAdditionalStress stress;
  for (float z : {4.0f, 11.0f, 16.0f}) {
    const float expected = stress.ComputeAdditionalStress(underOld.get(), z, 50);
    EXPECT_NEAR(stress.ComputeAdditionalStress(underNew.get(), z, 50), expected, 1e-3f * std::fabs(expected) + 1e-3f)
        << "depth " << z;
  }
  // Above the tips the spread block differs from the plain strip load.
  EXPECT_GT(std::fabs(stress.ComputeAdditionalStress(underNew.get(), 11, 50) -
                      stress.EmbankmentAdditionalStress(underNew.get(), 11, 50)),
            1.0f);
}

// A widening section's outline is in elevations: on ground raised by 3 m the
// same crest stands on 3 m less fill, and the load is that much lighter.
TEST(WideningStress, FillOnRaisedGroundLoadsByItsOwnHeight) {
  auto section = [](float rise) {
    auto w = std::make_unique<CWideningData>();
    w->m_nGroundSegs = 2;
    w->m_GroundLine[0].dx = 10;
    w->m_GroundLine[0].dy = -rise;  // stored negated
    w->m_GroundLine[1].dx = 1000;
    w->m_GroundLine[1].dy = 0;
    w->m_fLeftOffset = w->m_fNewStartX = 10;
    w->FitSlopesToHeight();
    w->CacheSurfaceNodes();
    return w;
  };
  auto flat = section(0), raised = section(3);
  ASSERT_FLOAT_EQ(raised->GroundElevationAt(36, 1), 3);
  const float gama = flat->m_aEmbLayers[0].m_Sample.m_fGama;  // the bottom layer, 18 m thick
  CAdditionalStress stress;
  const float q0 = stress.EmbankmentLoadAt(flat.get(), 36), q3 = stress.EmbankmentLoadAt(raised.get(), 36);
  EXPECT_NEAR(q0 - q3, 3 * gama, 0.01f);
  // The height area is taken above the ground too, so the average unit weight
  // of a fill of one material stays that material's.
  for (auto& w : {flat.get(), raised.get()})
    for (int i = 0; i < w->m_nEmbLayerCount; ++i) w->m_aEmbLayers[i].m_Sample.m_fGama = gama;
  float load = 0, area = 0;
  stress.IntegrateEmbankmentLoad(raised.get(), &load, &area);
  EXPECT_NEAR(load / area, gama, 0.01f);
}
