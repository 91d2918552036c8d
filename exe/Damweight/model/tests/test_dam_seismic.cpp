// Earth pressure of the fills and the seismic actions on the default dam.
#include <gtest/gtest.h>

#include <cmath>

#include "dam_data.h"
#include "dam_test_support.h"

using dam_test::Act;
using dam_test::Dam;
using dam_test::Force;

namespace {

void VerticalUpstreamFace(CDamData& d) {
  for (CDamLayer& l : d.m_arrLayers) l.m_fSlopeUp = 0;
  d.CalcLayerGeometry();
}

}  // namespace

TEST(DamEarth, SubmergedFillsAtTheBase) {
  CDamData d = Dam();
  d.m_bEarthOn = 1;
  d.m_bSiltOn = 1;  // 5 m of silt under water on the upstream fill: 32.5 kPa
  Force up = Act(d, &CDamData::EarthActionUp, 70);
  EXPECT_REL(up.Fx, 287.5f);
  EXPECT_REL(up.Fy, -86.25f);
  d.m_bSiltOn = 0;
  up = Act(d, &CDamData::EarthActionUp, 70);
  EXPECT_REL(up.Fx, 125.0f);
  EXPECT_REL(up.Fy, -37.5f);
  const Force down = Act(d, &CDamData::EarthActionDown, 70);
  EXPECT_REL(down.Fx, -125.0f);
  EXPECT_REL(down.Fy, -112.5f);
  d.m_bEarthOn = 0;
  EXPECT_FLOAT_EQ(Act(d, &CDamData::EarthActionUp, 70).Fx, 0);
  EXPECT_FLOAT_EQ(Act(d, &CDamData::EarthActionDown, 70).Fx, 0);
}

TEST(DamEarth, DryFillOnAVerticalFace) {
  CDamData d = Dam();
  d.m_bEarthOn = 1;
  d.m_bSilt = 0;
  d.m_fWaterLevel[0][0] = 50;
  d.m_fFillTopElev[0] = 118;
  d.m_fFillThickness[0] = 6;
  d.m_fEarthPressureCoef[0] = 0.5f;
  d.m_fEarthPressureCorr[0] = 1.2f;
  const Force f = Act(d, &CDamData::EarthActionUp, 8);  // the fill bottom, 6 m of fill
  EXPECT_REL(f.Fx, 0.6f * 20 * 36 / 2);
  EXPECT_NEAR(f.Fy, 0, 1e-3);
  EXPECT_REL(f.M, -0.6f * 20 * 36 / 2 * 2);
  EXPECT_FLOAT_EQ(Act(d, &CDamData::EarthActionUp, 1.9f).Fx, 0);  // above the fill
  // An impermeable fill under water carries the water above it and weighs γ' + γw.
  d.m_fWaterLevel[0][0] = 119;
  d.m_nFillPermeable[0] = 0;
  d.m_bHydrostaticOn = 1;
  d.GetTuYaLi_Sect();
  EXPECT_REL(d.m_EarthFigPy[0][0], 10.0f);
  EXPECT_REL(d.m_EarthFigPy[0][2], 10.0f + 20 * 6);
}

TEST(DamInertia, SlicesAndDistributionFactors) {
  CDamData d = Dam();
  d.m_bSeismicInertiaOn = 1;
  const Force f = Act(d, &CDamData::GetDiZhenHZ_GXL, 70);
  ASSERT_EQ(d.m_nSeismicSlices, 14);
  EXPECT_REL(d.m_pSliceAlpha.front(), 4.789f);
  EXPECT_REL(d.m_pSliceAlpha.back(), 1.085f);
  EXPECT_REL(f.Fx, 2490.6f);
  EXPECT_REL(f.MAbout(24, 50), -74617.0f);
  // D = 1 + 4 Σ G(h/H)^4 / Σ G: the factor of the top slice times D gives the code's 1.4 (1 + 4 (h/H)^4)
  const float h = (d.m_pSliceElev.front() - 50) / 70;
  EXPECT_REL(d.m_pSliceAlpha.front() * 1.2906f, 1.4f * (1 + 4 * h * h * h * h));
  d.m_fSeismicLayerThickness = 2;
  d.SetDiZhenHZ_ai();
  EXPECT_EQ(d.m_nSeismicSlices, 25);
  EXPECT_REL(d.m_pSliceWeight[0] / 24, (5 + 5 + 0.7f * 2.8f) / 2 * 2.8f);  // the top 2.8 m of the body
  d.m_bSeismicInertiaOn = 0;
  EXPECT_FLOAT_EQ(Act(d, &CDamData::GetDiZhenHZ_GXL, 70).Fx, 0);
}

// The factors are normalised so that the base takes 1.4·a_h·ξ times the whole
// weight above it, the equipment's included, however the body is sliced; a
// rectangular body cut fine has D = 1 + 4/5 and α from 1.4/1.8 at the base to
// 7/1.8 at the crest.
TEST(DamInertia, BaseTakesTheCodesShareOfTheWholeWeight) {
  struct Case {
    float t;
    bool equipment;
  } cases[] = {{0.1f, false}, {5, false}, {5, true}, {23, true}};
  for (const Case& c : cases) {
    CDamData d;
    d.m_fCrestWidth = 10;
    d.m_arrLayers = {CDamLayer(70, 0, 0)};
    d.m_nSeismicMaxLayers = 1000;
    d.m_fSeismicLayerThickness = c.t;
    d.m_arrEquipment.clear();
    if (c.equipment) {
      CDamEquipment e;
      e.m_fWeight = 3000;
      e.m_fX = 4;
      e.m_fY = 0;  // on the crest
      d.m_arrEquipment.push_back(e);
      e.m_fWeight = 1000;
      e.m_fY = -35;  // half way down
      d.m_arrEquipment.push_back(e);
    }
    d.CalcLayerGeometry();
    d.m_bSeismicInertiaOn = 1;
    const Force body = Act(d, &CDamData::GetSelfWeightForce, 70);
    const float W = -body.Fy + (c.equipment ? 4000.0f : 0.0f);
    const Force f = Act(d, &CDamData::GetDiZhenHZ_GXL, 70);
    EXPECT_REL(f.Fx, 1.4f * d.m_fSeismicAccel * d.m_fSeismicReduction * W) << c.t;
    EXPECT_NEAR(f.Fy, 0, 1e-3) << c.t;
    if (c.t < 1) {
      ASSERT_EQ(d.m_nSeismicSlices, 700);
      EXPECT_NEAR(d.m_pSliceAlpha.back(), 1.4 / 1.8, 2e-3);
      EXPECT_NEAR(d.m_pSliceAlpha.front(), 7 / 1.8, 0.02);
    }
    if (c.equipment) {
      // the crest weight at h = H, the other at h = H/2
      const double D = 1.4 * (1 + 4) / d.m_arrEquipment[0].m_fAlpha;
      EXPECT_NEAR(d.m_arrEquipment[1].m_fAlpha, 1.4 * (1 + 4 / 16.0) / D, 1e-4) << c.t;
    }
  }
}

// A slice count or thickness without a range gives no slices instead of
// arrays of no length and 0/0.
TEST(DamInertia, SliceInputsOutOfRangeGiveNoSlicesAndAreRefused) {
  struct Case {
    float t;
    int maxLayers;
  } cases[] = {{0, 25}, {-5, 25}, {5, 0}, {5, -3}};
  for (const Case& c : cases) {
    CDamData d = Dam();
    d.m_bSeismicInertiaOn = 1;
    d.m_fSeismicLayerThickness = c.t;
    d.m_nSeismicMaxLayers = c.maxLayers;
    const Force f = Act(d, &CDamData::GetDiZhenHZ_GXL, 70);
    EXPECT_EQ(d.m_nSeismicSlices, 0) << c.t << " " << c.maxLayers;
    EXPECT_FALSE(std::isnan(f.Fx));
    EXPECT_FLOAT_EQ(f.Fx, 0);
    std::string msg;
    EXPECT_EQ(d.CheckInput(msg), 0);
    EXPECT_NE(msg.find("动态分布系数"), std::string::npos) << msg;
  }
}

// Counts give no upper limit: a fine slicing is calculated, not refused, and
// the largest grid row count only bounds the rows.
TEST(DamInertia, LargeCountsAreCalculated) {
  CDamData d = Dam();
  d.m_nSeismicMaxLayers = 5000;
  d.m_fSeismicLayerThickness = 0.02f;
  d.m_nGridMaxRows = 5000;
  std::string msg;
  EXPECT_EQ(d.CheckInput(msg), 1) << msg;
  d.m_bSeismicInertiaOn = 1;
  const Force f = Act(d, &CDamData::GetDiZhenHZ_GXL, 70);
  EXPECT_EQ(d.m_nSeismicSlices, 3500);
  EXPECT_REL(f.Fx, 2490.6f);  // the 14 slices of 5 m give the same base force
  std::vector<float> depths;
  d.GetStressGridDepths(depths);
  EXPECT_EQ(depths.size(), 6u);
}

TEST(DamHydrodynamic, DistributionAndInclination) {
  CDamData vertical = Dam();
  VerticalUpstreamFace(vertical);
  vertical.m_bHydrodynamicOn = 1;
  const Force v = Act(vertical, &CDamData::HydrodynamicActionUp, 70);
  EXPECT_REL(v.Fx, 0.6425f * 0.1f * 0.25f * 10 * 50 * 50);  // 401.56
  // the trapezoids of the table put the resultant 0.4515·H0 above the base
  EXPECT_REL(v.M, -401.5625f * 0.451543f * 50);
  EXPECT_NEAR(v.Fy, 0, 1e-3);
  // The chord of the face from the water surface to the base makes 73.30° with the horizontal.
  CDamData d = Dam();
  d.m_bHydrodynamicOn = 1;
  const Force f = Act(d, &CDamData::HydrodynamicActionUp, 70);
  EXPECT_REL(f.Fx, 327.05f);
  d.GetDiZhenHZ_DSYL_Sect();
  EXPECT_REL(d.m_HydroDynFigP[5], 0.1f * 0.25f * 10 * 50 * 0.76f * 0.8145f);
  EXPECT_FLOAT_EQ(d.m_HydroDynFigY[10], 50);
  EXPECT_FLOAT_EQ(Act(d, &CDamData::HydrodynamicActionUp, 20).Fx, 0);  // at the water surface
  d.m_bHydrodynamicOn = 0;
  EXPECT_EQ(Act(d, &CDamData::HydrodynamicActionUp, 70).result, 0);
}

// The coefficient is the larger of the (1 - √Z)² and (1 + √Z)² forms; the
// values are worked by hand from the formula (the smaller form, at zero
// acceleration Coulomb's coefficient and on a smooth vertical face Rankine's,
// beside each for comparison).
TEST(DamSeismicEarth, CoefficientIsTheLargerForm) {
  struct Case {
    const char* what;
    bool vertical;
    float ah, phi, delta, Ce, smaller;
  } cases[] = {
      {"vertical, a_h 0.1", true, 0.1f, 10, 10, 1.6734f, 0.6622f},
      {"vertical, a_h 0", true, 0, 10, 10, 1.7303f, 0.6348f},
      {"smooth vertical, a_h 0", true, 0, 30, 0, 3.0f, 1.0f / 3.0f},
      {"default face ψ1 16.70°", false, 0.1f, 10, 10, 2.1275f, 0.7814f},
  };
  for (const Case& c : cases) {
    CDamData d = Dam();
    if (c.vertical) VerticalUpstreamFace(d);
    d.m_fSeismicAccel = c.ah;
    d.m_fFillPhi[0] = c.phi;
    d.m_fFillDelta[0] = c.delta;
    float Ce = 0, psi1 = 0, theta = 0;
    ASSERT_EQ(d.SeismicEarthCoefficient(Ce, psi1, theta), 1) << c.what;
    EXPECT_REL(Ce, c.Ce) << c.what;
    EXPECT_GT(Ce, c.smaller) << c.what;
  }
  CDamData d = Dam();
  float Ce, psi1, theta;
  d.SeismicEarthCoefficient(Ce, psi1, theta);
  EXPECT_REL(theta * 180 / 3.14159265f, 1.4564f);
  EXPECT_REL(psi1 * 180 / 3.14159265f, 16.70f);
}

TEST(DamSeismicEarth, ResultantOfADryFill) {
  CDamData d = Dam();
  VerticalUpstreamFace(d);
  d.m_bSeismicEarthOn = 1;
  d.m_bSilt = 0;
  d.m_fWaterLevel[0][0] = 40;
  const Force f = Act(d, &CDamData::SeismicEarthActionUp, 70);
  const float E = 20 * 5 * (1 - 0.25f * 0.1f * 2 / 3) * 1.6734f * 5 / 2;
  const float a = 10 * 3.14159265f / 180;
  EXPECT_REL(f.Fx, E * std::cos(a));
  EXPECT_REL(f.Fy, -E * std::sin(a));
  EXPECT_REL(f.M, -E * std::cos(a) * 5 / 3);  // at a third of the fill height, on the face x = 0
  // A friction angle below the seismic angle has no real coefficient: no pressure and a note.
  d.m_fFillPhi[0] = 1;
  d.m_fSeismicAccel = 0.4f;
  const Force none = Act(d, &CDamData::SeismicEarthActionUp, 70);
  EXPECT_FLOAT_EQ(none.Fx, 0);
  EXPECT_FALSE(std::isnan(none.Fx));
  EXPECT_EQ(d.m_notes.size(), 1u);
  EXPECT_NE(d.m_notes[0].find("内摩擦角小于地震角"), std::string::npos);
  // A friction angle above the seismic angle with no value of the formula: the
  // note does not blame the friction angle.
  struct Case {
    const char* what;
    float phi, delta, ah;
  } cases[] = {{"wall friction past the normal", 30, 89.5f, 0.1f}, {"Z = 1", 90, 0, 0}};
  for (const Case& c : cases) {
    CDamData e = Dam();
    VerticalUpstreamFace(e);
    e.m_bSeismicEarthOn = 1;
    e.m_fFillPhi[0] = c.phi;
    e.m_fFillDelta[0] = c.delta;
    e.m_fSeismicAccel = c.ah;
    const Force g = Act(e, &CDamData::SeismicEarthActionUp, 70);
    EXPECT_FLOAT_EQ(g.Fx, 0) << c.what;
    ASSERT_EQ(e.m_notes.size(), 1u) << c.what;
    EXPECT_EQ(e.m_notes[0].find("内摩擦角小于地震角"), std::string::npos) << c.what;
  }
}

// The downstream fill's seismic earth pressure taken as its static one is a
// second row of the static routine, among the seismic rows: it adds the static
// pressure once more to the totals and turns with the other seismic actions.
TEST(DamSeismicEarth, DownstreamStaticPressureIsASeismicRow) {
  float x0, y0, Fx[2], Fy[2], M[2], FxR[2], FyR[2], MR[2];
  CDamForce row;
  for (int method = 0; method < 2; ++method) {
    CDamData d = Dam();
    d.m_nDownSeismicEarth = method;
    d.CombineActions(5, 70);
    d.GetZuoYongLi_Sect();
    d.GetZuoYongLiEx(0, 70, x0, y0, Fx[method], Fy[method], M[method], FxR[method], FyR[method], MR[method]);
    EXPECT_EQ(d.m_nActions, 16 + method);
    row = d.m_pActions[d.m_nActions - 3];
  }
  EXPECT_EQ(row.m_strName.rfind("地震动土压力(下游)", 0), 0u);
  EXPECT_REL(row.Fx, -125.0f);  // the static downstream pressure of the fill at the base
  EXPECT_REL(Fx[1], Fx[0] + row.Fx);
  EXPECT_REL(Fy[1], Fy[0] + row.Fy);
  EXPECT_REL(M[1], M[0] + row.M);
  EXPECT_REL(FxR[1], FxR[0] - row.Fx);
  EXPECT_REL(FyR[1], FyR[0] - row.Fy);
  EXPECT_REL(MR[1], MR[0] - row.M);

  // Without the static earth row the seismic row still carries the static
  // pressure, reversed with the others in the second totals.
  CDamData d = Dam();
  d.m_nDownSeismicEarth = 1;
  d.m_arrCombinations[5].m_nSwitch[9] = 0;
  d.CombineActions(5, 70);
  d.GetZuoYongLi_Sect();
  float a, b, c, ar, br, cr;
  d.GetZuoYongLiEx(0, 70, x0, y0, a, b, c, ar, br, cr);
  EXPECT_REL(d.m_pActions[d.m_nActions - 3].Fx, -125.0f);
  float sumSeismicFx = 0;
  for (int i = d.m_nFirstSeismicAction; i < d.m_nActions - 2; ++i) sumSeismicFx += d.m_pActions[i].Fx;
  EXPECT_REL(ar, a - 2 * sumSeismicFx);
}

// A section above a fill or above the water carries none of its load: every
// output is zero, the reference point included.
TEST(DamSeismicEarth, SectionAboveTheLoadGivesZeroOutputs) {
  struct Case {
    const char* what;
    DamActionFunc action;
  } cases[] = {
      {"earth upstream", &CDamData::EarthActionUp},
      {"earth downstream", &CDamData::EarthActionDown},
      {"hydrodynamic", &CDamData::HydrodynamicActionUp},
      {"seismic earth", &CDamData::SeismicEarthActionUp},
  };
  for (const Case& c : cases) {
    CDamData d = Dam();
    d.m_bEarthOn = d.m_bHydrodynamicOn = d.m_bSeismicEarthOn = 1;
    const Force f = Act(d, c.action, 1);  // 1 m below the crest
    EXPECT_EQ(f.result, 1) << c.what;
    for (float v : {f.x, f.y, f.Fx, f.Fy, f.M}) EXPECT_EQ(v, 0.0f) << c.what;
  }
}

// The ice on an impermeable upstream fill loads it with its whole weight,
// however thin; only the water and silt heights have a 1 mm threshold.
TEST(DamEarth, IceSurchargeIsTheIceWeight) {
  struct Case {
    float thickness, kPa;
  } cases[] = {{0.5f, 4.5f}, {0.0001f, 0.0009f}};
  for (const Case& c : cases) {
    CDamData d = Dam();
    d.m_bEarthOn = d.m_bIceOn = 1;
    d.m_bSilt = 0;
    d.m_nFillPermeable[0] = 0;
    d.m_nIceKind = 1;
    d.m_fIceThickness = c.thickness;
    d.m_fIceGamma = 9;
    d.m_fWaterLevel[0][0] = d.m_fFillTopElev[0] - 1;  // dry fill: no water on it
    d.GetTuYaLi_Sect();
    EXPECT_NEAR(d.m_EarthFigPy[0][0], c.kPa, 1e-6f) << c.thickness;
    d.m_nIceKind = 2;  // moving ice does not rest on the fill
    d.GetTuYaLi_Sect();
    EXPECT_EQ(d.m_EarthFigPy[0][0], 0.0f) << c.thickness;
  }
}
