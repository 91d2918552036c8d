// Profile geometry and the loads of water, uplift, silt, waves and ice on the
// default dam (crest 120 m, height 70 m, crest width 5 m; layers 10 m with
// faces 0 / -0.7 and 2 x 30 m with faces 0.3 / -0.9).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dam_data.h"
#include "dam_test_support.h"
#include "suite/test_support.h"

using dam_test::Act;
using dam_test::Dam;
using dam_test::Force;

TEST(DamProfile, FacesAndSectionEnds) {
  CDamData d = Dam();
  std::vector<float> x, y;
  int n = 0;
  d.GetFacePolyline(0, n, x, y);
  EXPECT_EQ(x, (std::vector<float>{0, 0, -9, -18}));
  EXPECT_EQ(y, (std::vector<float>{120, 110, 80, 50}));
  d.GetFacePolyline(1, n, x, y);
  EXPECT_EQ(x, (std::vector<float>{5, 12, 39, 66}));
  struct Case {
    float fH, xu, xd;
    int layer;
  } cases[] = {{0, 0, 5, 1}, {25, -4.5f, 25.5f, 2}, {70, -18, 66, 3}, {90, -18, 66, 3}};
  for (const Case& c : cases) {
    int layer = 0;
    float xu, yu, xd, yd;
    d.GetSectionEnds(c.fH, layer, xu, yu, xd, yd);
    EXPECT_FLOAT_EQ(xu, c.xu) << c.fH;
    EXPECT_FLOAT_EQ(xd, c.xd) << c.fH;
    EXPECT_EQ(layer, c.layer) << c.fH;
  }
}

TEST(DamProfile, LayersAgainstTheHeight) {
  struct Case {
    float height;
    std::vector<float> thick;
  } cases[] = {{40, {10, 30}}, {100, {10, 30, 60}}, {70, {10, 30, 30}}};
  for (const Case& c : cases) {
    CDamData d;
    d.m_fDamHeight = c.height;
    d.FitLayersToHeight();
    std::vector<float> t;
    for (const CDamLayer& l : d.m_arrLayers) t.push_back(l.m_fThick);
    EXPECT_EQ(t, c.thick) << c.height;
  }
  CDamData empty;
  empty.m_arrLayers.clear();
  empty.m_fDamHeight = 40;
  empty.FitLayersToHeight();
  ASSERT_EQ(empty.m_arrLayers.size(), 1u);
  EXPECT_FLOAT_EQ(empty.m_arrLayers[0].m_fThick, 40);
  EXPECT_FLOAT_EQ(empty.m_arrLayers[0].m_fSlopeUp, 0);

  CDamData d;
  std::string msg;
  d.m_fDamHeight = 70.009f;
  EXPECT_EQ(d.CheckLayers(msg), 1);
  d.m_fDamHeight = 70.02f;
  EXPECT_EQ(d.CheckLayers(msg), 0);
  EXPECT_EQ(msg, "坝体高度与坝体各分层厚度不一致!");
  d.m_arrLayers.clear();
  EXPECT_EQ(d.CheckLayers(msg), 0);
  EXPECT_EQ(msg, "坝体断面分层数不能是0!");
}

TEST(DamProfile, WaterOnEachSide) {
  CDamData d = Dam();
  float g, level, bottom;
  d.m_nWaterCase = 3;
  d.m_nIceKind = 1;
  d.GetWaterDepths(0, g, level, bottom);
  EXPECT_FLOAT_EQ(level, 89.4f);
  d.GetWaterDepths(1, g, level, bottom);
  EXPECT_FLOAT_EQ(level, 70);
  d.m_nWaterCase = 0;
  d.m_nFillPermeable[0] = 0;
  d.GetWaterDepths(0, g, level, bottom);
  EXPECT_FLOAT_EQ(bottom, 55);
  d.m_fWaterLevel[0][0] = 50;
  d.GetWaterDepths(0, g, level, bottom);
  EXPECT_FLOAT_EQ(bottom, 50);
  EXPECT_FLOAT_EQ(level, 50);
  d.m_nWaterCase = 4;
  EXPECT_EQ(d.GetWaterDepths(0, g, level, bottom), 0);
  EXPECT_FLOAT_EQ(g, 0);
}

TEST(DamSelfWeight, BodyAboveTheSection) {
  CDamData d = Dam();
  const Force w = Act(d, &CDamData::GetSelfWeightForce, 70);
  EXPECT_REL(w.Fy, -71160.0f);  // 24 x 2965 m2
  EXPECT_REL(w.x, 16.884f);
  EXPECT_REL(w.y, 73.699f);
  EXPECT_FLOAT_EQ(w.Fx, 0);
  EXPECT_EQ(Act(d, &CDamData::GetSelfWeightForce, 70.001f).result, 1);
  for (float fH : {70.01f, -0.1f}) {
    const Force r = Act(d, &CDamData::GetSelfWeightForce, fH);
    EXPECT_EQ(r.result, 0) << fH;
    EXPECT_FLOAT_EQ(r.Fy, 0) << fH;
  }
}

// The body above a section on a profile of its own (crest 100, height 40,
// crest width 5; 10 m with faces 0 / -0.8 over 30 m with 0.2 / -0.8), against
// a shoelace over the body's corners listed by hand.
TEST(DamSelfWeight, BodyOfAnotherProfileByTheShoelace) {
  struct Pt {
    double x, y;
  };
  struct Case {
    float fH;
    std::vector<Pt> body;  // crest down the upstream face, across, up the other
    double area;
  } cases[] = {
      {25, {{0, 100}, {0, 90}, {-3, 75}, {25, 75}, {13, 90}, {5, 100}}, 397.5},
      {10, {{0, 100}, {0, 90}, {13, 90}, {5, 100}}, 90},  // on the layer joint
      {40, {{0, 100}, {0, 90}, {-6, 60}, {37, 60}, {13, 90}, {5, 100}}, 930},
      {4, {{0, 100}, {0, 96}, {8.2, 96}, {5, 100}}, 26.4},
  };
  CDamData d;
  d.m_fCrestElev = 100;
  d.m_fDamHeight = 40;
  d.m_fCrestWidth = 5;
  d.m_fConcreteGamma = 23.5f;
  d.m_arrLayers = {CDamLayer(10, 0, -0.8f), CDamLayer(30, 0.2f, -0.8f)};
  for (const Case& c : cases) {
    double a = 0, sx = 0, sy = 0;
    for (size_t i = 0; i < c.body.size(); ++i) {
      const Pt p = c.body[i], q = c.body[(i + 1) % c.body.size()];
      const double cr = p.x * q.y - q.x * p.y;
      a += cr / 2;
      sx += (p.x + q.x) * cr / 6;
      sy += (p.y + q.y) * cr / 6;
    }
    ASSERT_NEAR(a, c.area, 1e-9) << c.fH;  // the corners are those of the stated area
    const Force w = Act(d, &CDamData::GetSelfWeightForce, c.fH);
    EXPECT_EQ(w.result, 1) << c.fH;
    EXPECT_REL(w.Fy, static_cast<float>(-23.5 * a)) << c.fH;
    EXPECT_REL(w.x, static_cast<float>(sx / a)) << c.fH;
    EXPECT_REL(w.y, static_cast<float>(sy / a)) << c.fH;
    EXPECT_FLOAT_EQ(w.Fx, 0) << c.fH;
    EXPECT_FLOAT_EQ(w.M, 0) << c.fH;
  }
}

TEST(DamSelfWeight, EquipmentAndAdditionalLoads) {
  CDamData d = Dam();
  CDamEquipment e;
  e.m_fWeight = 500;
  e.m_fX = 2;
  e.m_fY = -20;  // elevation 100
  d.m_arrEquipment = {e};
  EXPECT_FLOAT_EQ(Act(d, &CDamData::GetEquipmentForce, 20).Fy, -500);
  EXPECT_FLOAT_EQ(Act(d, &CDamData::GetEquipmentForce, 20).M, -1000);  // downstream of (0, y): clockwise
  EXPECT_FLOAT_EQ(Act(d, &CDamData::GetEquipmentForce, 19.99f).Fy, 0);

  CDamExtraLoad p;
  p.m_fQ1 = 100;
  p.m_fAngle = 0;
  p.m_fY1 = -15;  // 5 m above the section at depth 20
  d.m_arrExtraLoads = {p};
  Force f = Act(d, &CDamData::GetExtraLoadForce, 20);
  EXPECT_NEAR(f.Fx, 100, 1e-3);
  EXPECT_NEAR(f.Fy, 0, 1e-3);
  EXPECT_NEAR(f.M, -500, 1e-3);

  // A distributed load from q1 = 10 at 110 to q2 = 30 at 90, horizontal push,
  // cut at 100: 10 x 10 at 105 and 5 x 10 at 103.33.
  CDamExtraLoad q;
  q.m_nKind = 1;
  q.m_fAngle = 0;
  q.m_fQ1 = 10;
  q.m_fY1 = -10;
  q.m_fQ2 = 30;
  q.m_fY2 = -30;
  d.m_arrExtraLoads = {q};
  f = Act(d, &CDamData::GetExtraLoadForce, 20);
  EXPECT_NEAR(f.Fx, 150, 1e-3);
  EXPECT_NEAR(f.M, -(100 * 5 + 50 * 10.0f / 3), 1e-2);
}

TEST(DamWater, HydrostaticOnBothFacesAtTheBase) {
  CDamData d = Dam();
  const Force up = Act(d, &CDamData::HydrostaticActionUp, 70);
  EXPECT_REL(up.Fx, 12500.0f);
  EXPECT_REL(up.Fy, -3750.0f);
  EXPECT_REL(up.MAbout(0, 50), -159583.0f);
  const Force down = Act(d, &CDamData::HydrostaticActionDown, 70);
  EXPECT_REL(down.Fx, -3125.0f);
  EXPECT_REL(down.Fy, -2812.5f);
  EXPECT_REL(down.MAbout(0, 50), -138490.0f);
  // a section at or above the water surface carries none: every output 0
  for (float fH : {20.0f, 5.0f}) {
    const Force dry = Act(d, &CDamData::HydrostaticActionUp, fH);
    EXPECT_EQ(dry.result, 1) << fH;
    for (float v : {dry.x, dry.y, dry.Fx, dry.Fy, dry.M}) EXPECT_FLOAT_EQ(v, 0) << fH;
  }
  // on the vertical top layer: 10 x 5^2 / 2 at a third of the height
  d.m_fWaterLevel[0][0] = 115;
  const Force top = Act(d, &CDamData::HydrostaticActionUp, 10);
  EXPECT_REL(top.Fx, 125.0f);
  EXPECT_NEAR(top.Fy, 0, 1e-4);
  EXPECT_REL(top.M, -125.0f * 5 / 3);
}

// An impermeable upstream fill with its top at 55 m ends the water column
// there: the section at the base takes the whole column 100 -> 55 on the face
// battered at 0.3, its moment referred to the section's own level 50.
TEST(DamWater, ImpermeableFillEndsTheColumnAboveTheSection) {
  CDamData d = Dam();
  d.m_bFill[0] = 1;
  d.m_nFillPermeable[0] = 0;
  d.m_fFillTopElev[0] = 55;
  d.m_fFillThickness[0] = 5;
  const Force up = Act(d, &CDamData::HydrostaticActionUp, 70);
  EXPECT_REL(up.Fx, 10125.0f);   // 10 x 45^2 / 2
  EXPECT_REL(up.Fy, -3037.5f);   // the water over 13.5 m of batter
  EXPECT_FLOAT_EQ(up.x, 0);
  EXPECT_FLOAT_EQ(up.y, 50);
  // both components at the face point 2/3 down the column: (-12, 70)
  EXPECT_REL(up.M, -20 * 10125.0f + 12 * 3037.5f);
}

TEST(DamUplift, DiagramsByDrainage) {
  struct Case {
    const char* what;
    int curtain, pumped, pipe;
    float fH, part1, x1, part2, x2;
  } cases[] = {
      {"no drains at the base", 0, 0, 0, 70, 21000, 24, 10500, 10},
      {"curtain", 1, 0, 0, 70, 21000, 24, 3250, NAN},
      {"curtain and pumping", 1, 1, 0, 70, 1500, NAN, 13062.5f, NAN},
      // above the base only the drain pipe acts: at 60 m, 10 m of head each side
      {"pumping ignored above the base", 1, 1, 0, 60, 0, NAN, 0, NAN},
  };
  for (const Case& c : cases) {
    CDamData d = Dam();
    d.m_bCurtainDrain = c.curtain;
    d.m_bPumpedDrain = c.pumped;
    d.m_bDrainPipe = c.pipe;
    const Force p1 = Act(d, &CDamData::UpliftActionPart1, c.fH);
    const Force p2 = Act(d, &CDamData::UpliftActionPart2, c.fH);
    if (c.fH == 70) {
      EXPECT_REL(p1.Fy, c.part1) << c.what;
      EXPECT_REL(p2.Fy, c.part2) << c.what;
      if (!std::isnan(c.x1)) {
        EXPECT_REL(p1.x, c.x1) << c.what;
      }
      if (!std::isnan(c.x2)) {
        EXPECT_REL(p2.x, c.x2) << c.what;
      }
    } else {
      // section at depth 60 (elevation 60): up head 40, down head 15, width 72
      EXPECT_REL(p1.Fy, 10.0f * 72 * 15) << c.what;
      EXPECT_REL(p2.Fy, 10.0f * 72 * 25 / 2) << c.what;
    }
  }
}

// The diagrams with drains on a profile of its own, worked by hand: crest 100,
// height 40, crest width 5; 10 m with faces 0 / -0.8 over 30 m with 0.2 / -0.8,
// so the base runs from -6 to 37 (B = 43); water 95 upstream, 70 downstream.
// Both data sets give the same diagrams; only the rows' factors differ.
TEST(DamUplift, DrainedDiagramsByHandInBothCodes) {
  struct Case {
    const char* what;
    int curtain, pumped, pipe;
    float fH;
    float A1, x1, y1, A2, x2, y2;  // m2 of head and the centroids
    int row1, row2;                // action factor of each part
  } cases[] = {
      // heads 35 / 10: buoyancy 43 x 10 at the middle; seepage 25 reduced to
      // 0.25 x 25 at the drain 6 m in, (25 + 6.25) / 2 x 6 + 6.25 x 37 / 2
      {"curtain at the base", 1, 0, 1, 40, 430, 15.5f, 60, 209.375f, 5.19900f, 54.93164f, 5, 6},
      // main 35 -> 0.2 x 35 over 6 m; residual 7 -> 0.5 x 10 at 14 and 24 m,
      // then up to 10 at the toe
      {"curtain and pumping at the base", 1, 1, 0, 40, 126, -3.66667f, 47.94444f, 231.5f, 19.65227f, 56.72354f, 7,
       8},
      // at 75 m the section runs from -3 to 25 with 20 m of head upstream and
      // none downstream; the pipe 3 m from the crest's upstream end is 6 m in:
      // 20 -> 0.3 x 20 over 6 m, then to 0 at 25; base drains play no part
      {"drain pipe above the base", 1, 1, 1, 25, 0, 11, 75, 144, 4.44444f, 70.22222f, 9, 10},
  };
  for (int code = 0; code < 2; ++code)
    for (const Case& c : cases) {
      CDamDataWaterCode water;
      CDamData electric;
      CDamData& d = code == 1 ? static_cast<CDamData&>(water) : electric;
      d.m_fCrestElev = 100;
      d.m_fDamHeight = 40;
      d.m_fCrestWidth = 5;
      d.m_arrLayers = {CDamLayer(10, 0, -0.8f), CDamLayer(30, 0.2f, -0.8f)};
      d.CalcLayerGeometry();
      d.m_nWaterCase = 0;
      d.m_fWaterLevel[0][0] = 95;
      d.m_fWaterLevel[0][1] = 70;
      d.m_fWaterGamma[0] = 10;
      d.m_bCurtainDrain = c.curtain;
      d.m_bPumpedDrain = c.pumped;
      d.m_bDrainPipe = c.pipe;
      d.m_fSeepageCoef = 0.25f;
      d.m_fMainUpliftCoef = 0.2f;
      d.m_fResidualUpliftCoef = 0.5f;
      d.m_fPipeSeepageCoef = 0.3f;
      d.m_fMainDrainPos = 6;
      d.m_fAuxDrainPos1 = 20;
      d.m_fAuxDrainPos2 = 30;
      d.m_fDrainPipePos = 3;
      const Force p1 = Act(d, &CDamData::UpliftActionPart1, c.fH);
      const Force p2 = Act(d, &CDamData::UpliftActionPart2, c.fH);
      const std::string what = std::string(c.what) + (code ? " (water-resources)" : " (electric-power)");
      EXPECT_EQ(p1.result, 1) << what;
      EXPECT_REL(p1.Fy, 10 * c.A1) << what;
      EXPECT_FLOAT_EQ(p1.Fx, 0) << what;
      EXPECT_FLOAT_EQ(p1.M, 0) << what;
      if (c.A1 > 0) {
        EXPECT_REL(p1.x, c.x1) << what;
        EXPECT_REL(p1.y, c.y1) << what;
      }
      EXPECT_REL(p2.Fy, 10 * c.A2) << what;
      EXPECT_REL(p2.x, c.x2) << what;
      EXPECT_REL(p2.y, c.y2) << what;
      EXPECT_FLOAT_EQ(p2.M, 0) << what;
      // the table takes both parts with the factors of the kind of diagram
      d.m_arrCombinations[0].m_nSwitch[5] = 1;
      d.CombineActions(0, c.fH);
      int rows = 0;
      for (int i = 0; i < d.m_nActions; ++i) {
        const CDamForce& f = d.m_pActions[i];
        if (f.m_pFunc == &CDamData::UpliftActionPart1) {
          EXPECT_FLOAT_EQ(f.m_fFactor, d.m_pActionFactors[c.row1]) << what;
          ++rows;
        }
        if (f.m_pFunc == &CDamData::UpliftActionPart2) {
          EXPECT_FLOAT_EQ(f.m_fFactor, d.m_pActionFactors[c.row2]) << what;
          ++rows;
        }
      }
      EXPECT_EQ(rows, 2) << what;
    }
}

// With a trace stream attached the water and uplift routines report their
// entry, inputs, results and exit, one level in for every routine running;
// the results are those of a run without a stream, and the depth comes back.
TEST(DamUplift, TraceOfTheWaterAndUpliftRoutines) {
  suite_test::TempDir dir("damweight_load_trace");
  const std::string path = dir.File("t.txt");
  CDamData d = Dam();
  d.m_bCurtainDrain = 1;
  const Force plain = Act(d, &CDamData::UpliftActionPart2, 70);
  const Force water = Act(d, &CDamData::HydrostaticActionUp, 70);
  FILE* fp = std::fopen(path.c_str(), "w");
  ASSERT_NE(fp, nullptr);
  d.m_pTraceFile = fp;
  const int depth = G_nTraceDepth;
  const Force traced = Act(d, &CDamData::UpliftActionPart2, 70);
  G_nTraceDepth = 1;
  const Force tracedWater = Act(d, &CDamData::HydrostaticActionUp, 70);
  EXPECT_EQ(G_nTraceDepth, 1);
  G_nTraceDepth = depth;
  d.m_pTraceFile = nullptr;
  std::fclose(fp);
  EXPECT_FLOAT_EQ(traced.Fy, plain.Fy);
  EXPECT_FLOAT_EQ(traced.x, plain.x);
  EXPECT_FLOAT_EQ(tracedWater.M, water.M);
  const std::string trace = suite_test::ReadFile(path);
  // heads 50 - 25 = 25 upstream over the 84 m base, 0.25 x 25 behind the drain
  EXPECT_NE(trace.find("GetYangYaLi_TwoPart\t"), std::string::npos) << trace;
  EXPECT_NE(trace.find("\n    截面端点 xu,yu,xd,yd: -18.000,50.000,66.000,50.000,\n"), std::string::npos) << trace;
  EXPECT_NE(trace.find("\n    水头 H1,H2: 50.000,25.000,\n"), std::string::npos) << trace;
  EXPECT_NE(trace.find("\nend GetYangYaLi_TwoPart\t"), std::string::npos) << trace;
  EXPECT_NE(trace.find("\n    GetJingShuiYL1\t"), std::string::npos) << trace;
  EXPECT_NE(trace.find("\n        坝面,水容重,水位,水底: 0.000,10.000,100.000,50.000,\n"), std::string::npos) << trace;
  EXPECT_NE(trace.find("\n    end GetJingShuiYL1\t"), std::string::npos) << trace;
}

// The secondary drains are taken in their order along the base, however they
// were typed: the other order would fold the residual diagram over itself.
TEST(DamUplift, SecondaryDrainsInTheirOrderAlongTheBase) {
  CDamData ordered = Dam();
  ordered.m_bCurtainDrain = ordered.m_bPumpedDrain = 1;
  CDamData swapped = ordered;
  swapped.m_fAuxDrainPos1 = 30;
  swapped.m_fAuxDrainPos2 = 20;
  EXPECT_REL(Act(swapped, &CDamData::UpliftActionPart2, 70).Fy, Act(ordered, &CDamData::UpliftActionPart2, 70).Fy);
  EXPECT_REL(Act(swapped, &CDamData::UpliftActionPart2, 70).x, Act(ordered, &CDamData::UpliftActionPart2, 70).x);
}

// The diagrams take the drain positions as given: drains off the base are
// refused before a calculation (see the input check), and a drain pipe
// beyond the end of a narrow section keeps the seepage polygon as listed,
// its third point past the downstream end.
TEST(DamUplift, DrainPositionsAsGiven) {
  // main drain 200 m from the heel of the 84 m base: heads 50 -> 10 over 200 m
  CDamData beyond = Dam();
  beyond.m_bCurtainDrain = beyond.m_bPumpedDrain = 1;
  beyond.m_fMainDrainPos = 200;
  beyond.m_fAuxDrainPos1 = 210;
  beyond.m_fAuxDrainPos2 = 220;
  const Force main = Act(beyond, &CDamData::UpliftActionPart1, 70);
  EXPECT_REL(main.Fy, 10.0f * 6000);
  EXPECT_REL(main.x, 59.7778f);
  EXPECT_REL(main.y, 32.7778f);

  // drain pipe 10 m from the crest's upstream end, the section at 115 m only
  // 8.5 m wide, 3 m of head upstream, none downstream: the polygon
  // (0, 115), (0, 112), (10, 114.4), (8.5, 115) of 17.55 m2
  CDamData pipe = Dam();
  pipe.m_bDrainPipe = 1;
  pipe.m_fDrainPipePos = 10;
  pipe.m_fWaterLevel[0][0] = 118;
  const Force s = Act(pipe, &CDamData::UpliftActionPart2, 5);
  EXPECT_REL(s.Fy, 175.5f);
  EXPECT_REL(s.x, 3.74501f);
  EXPECT_REL(s.y, 113.9453f);
  EXPECT_NEAR(Act(pipe, &CDamData::UpliftActionPart1, 5).Fy, 0, 1e-4);
}

// The pumped diagrams belong to the base alone, to 0.01 m; each diagram
// routine gives its own kind whichever drains the dam has.
TEST(DamUplift, PumpedDiagramsOnlyAtTheBase) {
  CDamData d;
  d.m_fDamHeight = 200;  // base at -80
  d.FitLayersToHeight();
  d.CalcLayerGeometry();
  d.m_nWaterCase = 0;
  d.m_bCurtainDrain = d.m_bPumpedDrain = 1;
  EXPECT_GT(Act(d, &CDamData::UpliftActionPart1, 200).Fy, 0);
  EXPECT_GT(Act(d, &CDamData::UpliftActionPart2, 200).Fy, 0);
  // 0.015 m above a 200 m dam's base passes the relative base test, yet is
  // farther than 0.01 m from it: no uplift, result 0
  for (DamActionFunc f : {&CDamData::UpliftActionPart1, &CDamData::UpliftActionPart2}) {
    const Force r = Act(d, f, 199.985f);
    EXPECT_EQ(r.result, 0);
    EXPECT_FLOAT_EQ(r.Fy, 0);
    EXPECT_FLOAT_EQ(r.x, 0);
  }

  // At the default dam's pumped base the buoyancy-and-seepage routine still
  // gives its own diagrams: buoyancy 84 x 25 at the midpoint, seepage the
  // triangle of 25 m reduced by the curtain's coefficient 0.25 at 5 m.
  CDamData b = Dam();
  b.m_bCurtainDrain = b.m_bPumpedDrain = 1;
  float xu, yu, xd, yd, H1, H2, g;
  b.GetUpliftSection(70, xu, yu, xd, yd, H1, H2, g);
  float cx1, cy1, A1, cx2, cy2, A2;
  ASSERT_EQ(b.GetUpliftBuoyancySeepage(70, H1, H2, xu, yu, xd, yd, cx1, cy1, A1, cx2, cy2, A2), 1);
  EXPECT_REL(A1, 84.0f * 25);
  EXPECT_REL(cx1, 24.0f);
  EXPECT_REL(A2, 325.0f);  // 5 x (25 + 6.25) / 2 + 79 x 6.25 / 2
}

TEST(DamSilt, ActivePressureOfTheSubmergedSilt) {
  CDamData d = Dam();
  d.GetYuShaYL_Sect();
  EXPECT_REL(d.m_SiltFigPx[0][2], 19.136f);  // 0.58879 x 6.5 x 5
  const Force s = Act(d, &CDamData::SiltAction, 70);
  EXPECT_REL(s.Fx, 47.84f);
  EXPECT_REL(s.Fy, -24.375f);
  EXPECT_FLOAT_EQ(Act(d, &CDamData::SiltAction, 59.99f).Fx, 0);  // above the silt
  d.m_fWaterLevel[0][0] = 57;                                      // water inside the layer
  d.GetYuShaYL_Sect();
  EXPECT_REL(d.m_SiltFigPx[0][2], 0.588790f * (16.5f * 3 + 6.5f * 2));
  // the dry 3 m weigh 16.5 and press on the wet 2 m below as a surcharge
  EXPECT_REL(Act(d, &CDamData::SiltAction, 70).Fx, 0.588790f * (16.5f * 9 / 2 + 16.5f * 3 * 2 + 6.5f * 4 / 2));
  EXPECT_REL(Act(d, &CDamData::SiltAction, 70).Fy, -(16.5f * 3 * 0.9f / 2 + 16.5f * 3 * 0.6f + 6.5f * 2 * 0.6f / 2));
}

// The horizontal pressure adds each part's own pressure to the one above it,
// as the vertical pressure does; scaling the summed weight instead moves the
// foot's value by a unit in the last place (26.7899723 here).
TEST(DamSilt, FigureAddsThePressureOfEachPart) {
  CDamData d = Dam();
  d.m_fWaterLevel[0][0] = 58.7f;
  d.GetYuShaYL_Sect();
  EXPECT_EQ(d.m_SiltFigY[0][1], 58.7f);
  EXPECT_EQ(d.m_SiltFigPx[0][2], 26.7899742f);
  EXPECT_EQ(d.m_SiltFigPy[0][2], (60 - 58.7f) * 16.5f + (58.7f - 55) * 6.5f);
  for (int i = 0; i < 3; ++i) {  // the downstream side keeps its initial state
    EXPECT_EQ(d.m_SiltFigY[1][i], 120);
    EXPECT_EQ(d.m_SiltFigPx[1][i], 0);
  }
}

// The silt (55 to 60 m, under water) on the face that leans out at 0.3 below
// 110 m: Rankine's active pressure with the buoyant weight, and the silt's
// weight on the face, referred to the section's own elevation. A section over
// the silt gets nothing at all, its reference point included; one less than
// 0.01 m over it is still evaluated, at its own elevation.
TEST(DamSilt, ResultantAboveTheSection) {
  CDamData d = Dam();
  const float Ka = 0.588790f;
  struct Case {
    float fH;
    int result;
    float y, Fx, Fy, M;
  } cases[] = {
      // whole layer: Fx at 5/3 m over the base, the weight's triangle centred 1 m beyond the top's x of -15
      {70, 1, 50, 0.5f * Ka * 6.5f * 25, -24.375f, -(5 + 5.0f / 3) * 0.5f * Ka * 6.5f * 25 + 16 * 24.375f},
      // upper 2.5 m of the layer, the face running from x = -15 to -15.75
      {62.5f, 1, 57.5f, 0.5f * Ka * 6.5f * 6.25f, -6.09375f, -(2.5f / 3) * 0.5f * Ka * 6.5f * 6.25f + 15.5f * 6.09375f},
      {59.995f, 1, 60.005f, 0, 0, 0},  // within 0.01 m over the top
      {59.98f, 1, 0, 0, 0, 0},         // over the silt
      {70.5f, 0, 0, 0, 0, 0},          // below the base
  };
  for (const Case& c : cases) {
    Force f;
    f.result = d.GetYuShaYL1(0, c.fH, f.x, f.y, f.Fx, f.Fy, f.M);
    EXPECT_EQ(f.result, c.result) << c.fH;
    EXPECT_FLOAT_EQ(f.x, 0) << c.fH;
    EXPECT_REL(f.y, c.y) << c.fH;
    EXPECT_REL(f.Fx, c.Fx) << c.fH;
    EXPECT_REL(f.Fy, c.Fy) << c.fH;
    EXPECT_NEAR(f.M, c.M, std::fabs(c.M) * 1e-3 + 1e-3) << c.fH;
  }
}

// A fine silt of no friction presses as a heavy fluid: Ka = 1, so the face
// takes its whole buoyant weight, 6.5 x 5 at the foot and 6.5 x 5^2 / 2 in all.
TEST(DamSilt, FrictionlessSiltPressesAsAHeavyFluid) {
  CDamData d = Dam();
  d.m_fSiltPhi = 0;
  d.GetYuShaYL_Sect();
  EXPECT_REL(d.m_SiltFigPx[0][2], 32.5f);
  const Force s = Act(d, &CDamData::SiltAction, 70);
  EXPECT_REL(s.Fx, 81.25f);
  EXPECT_REL(s.Fy, -24.375f);
}

TEST(DamWaves, ParametersBySite) {
  CDamData d = Dam();
  struct Case {
    int site;
    float V, h1, Lm, hz, Hcr;
  } cases[] = {{0, 50, 4.118f, 53.14f, 1.0025f, 4.499f}, {0, 40, 3.239f, 41.65f, 0.7915f, 3.542f},
               {2, 50, 4.643f, 30.24f, NAN, NAN},
               // the hill-plain reservoir formula, whose 2 % height grows with V to the power 1/6:
               // h2% = 2.086 m, h_m = 0.9421 m by the bisection's 4 digits (1/8 would give 1.841 m
               // and 1.995 m for h1%)
               {1, 20, 2.2595f, 17.429f, 0.9203f, 3.1636f}};
  for (const Case& c : cases) {
    d.m_nDamSite = c.site;
    float h1, Lm, hz, Hcr;
    ASSERT_EQ(d.GetLYL_BLYS(c.V, 5000, 70, 100, h1, Lm, hz, Hcr), 1);
    EXPECT_REL(h1, c.h1) << c.site << " " << c.V;
    EXPECT_REL(Lm, c.Lm) << c.site << " " << c.V;
    if (!std::isnan(c.hz)) {
      EXPECT_REL(hz, c.hz);
    }
    if (!std::isnan(c.Hcr)) {
      EXPECT_REL(Hcr, c.Hcr);
    }
  }
  float K = 0;
  d.m_fBottomSlope = 0;
  d.BreakingWaveCoefficient(K);
  EXPECT_FLOAT_EQ(K, 1.25f);
  d.m_fBottomSlope = 0.2f;
  d.BreakingWaveCoefficient(K);
  EXPECT_FLOAT_EQ(K, 1.89f);
}

TEST(DamWaves, DeepWaterPressureOnTheUpstreamFace) {
  CDamData d = Dam();
  d.m_bWaveOn = 1;
  d.m_fWindSpeed = 50;
  d.GetLangYL_Sect();
  EXPECT_REL(d.m_WaveFigY[0], 105.120f);
  EXPECT_REL(d.m_WaveFigP[1], 42.93f);
  EXPECT_REL(d.m_WaveFigY[2], 73.432f);
  EXPECT_FLOAT_EQ(d.m_WaveFigY[3], d.m_WaveFigY[2]);
  const Force w = Act(d, &CDamData::GetLangYL, 70);
  EXPECT_REL(w.Fx, 680.18f);
  EXPECT_REL(w.Fy, -204.05f);
  EXPECT_EQ(w.result, 1);
  // above the wave top: no segment acts, the result is the diagram's 0 and
  // the point is still the section's own
  const Force above = Act(d, &CDamData::GetLangYL, 14.8f);
  EXPECT_FLOAT_EQ(above.Fx, 0);
  EXPECT_FLOAT_EQ(above.M, 0);
  EXPECT_EQ(above.result, 0);
  EXPECT_FLOAT_EQ(above.y, 105.2f);
  d.m_bWaveOn = 0;
  EXPECT_FLOAT_EQ(Act(d, &CDamData::GetLangYL, 70).Fx, 0);
}

// On a vertical face the wave action is the diagram itself: Fx its area and
// the moment about the section its area times the centroid's height. The
// coastal-plain wave at 50 m/s (h1% 4.118 m, L_m 53.14 m, H_cr 4.499 m) stands
// in 50 m of water as a deep wave, in 10 m as a shallow one, and breaks in 4 m
// (the depth also sets the set-up, 1.003 / 1.210 / 2.275 m); areas and
// centroids worked from the diagrams' points by hand.
TEST(DamWaves, DiagramAreaAndCentroidOnAVerticalFace) {
  struct Case {
    float zw, P, yc;
  } cases[] = {{100, 680.18f, 92.851f},  // P = γw·L_m·(h1% + h_z)/4
               {60, 443.26f, 57.113f},   // ((h1% + h_z)·(γw·H + p_b) + H·p_b)/2
               {54, 260.99f, 53.475f}};  // 0.5·p0·((1.5 − 0.5λ)·h1% + (0.7 + λ)·H), λ = 0.6
  for (const Case& c : cases) {
    CDamData d = Dam();
    for (CDamLayer& l : d.m_arrLayers) l.m_fSlopeUp = 0;
    d.CalcLayerGeometry();
    d.m_bWaveOn = 1;
    d.m_fWindSpeed = 50;
    d.m_fWaterLevel[0][0] = c.zw;
    const Force w = Act(d, &CDamData::GetLangYL, 70);
    EXPECT_EQ(w.result, 1) << c.zw;
    EXPECT_REL(w.Fx, c.P) << c.zw;
    EXPECT_NEAR(w.Fy, 0, 1e-3) << c.zw;
    EXPECT_REL(w.M, -c.P * (c.yc - 50)) << c.zw;
  }
}

// The stored figure always has four points: a shallow wave closes its
// diagram with no pressure at the bottom, and a breaking wave in less water
// than half its height keeps its fourth point no higher than the third (here
// under the base: 1.5 m of water against the 2.06 m half height).
TEST(DamWaves, FigureCompletedToFourPoints) {
  struct Case {
    float zw, y[4], p[4];
  } cases[] = {{60, {65.328f, 60, 50, 50}, {0, 42.781f, 23.076f, 0}},
               {51.5f, {55.618f, 51.5f, 49.441f, 49.441f}, {0, 51.471f, 0.7f * 51.471f, 0.6f * 51.471f}}};
  for (const Case& c : cases) {
    CDamData d = Dam();
    d.m_fWindSpeed = 50;
    d.m_fWaterLevel[0][0] = c.zw;
    ASSERT_EQ(d.GetLangYL_Sect(), 1) << c.zw;
    for (int i = 0; i < 4; ++i) {
      EXPECT_REL(d.m_WaveFigY[i], c.y[i]) << c.zw << " " << i;
      EXPECT_REL(d.m_WaveFigP[i], c.p[i]) << c.zw << " " << i;
    }
  }
}

// The breaking wave's foot takes 0.6·p0 up to 1.7 times its height of water
// and 0.5·p0 beyond (K 1.25 on a flat bottom, p0 = K·γw·h1%).
TEST(DamWaves, BreakingFootFactorByDepth) {
  const CDamData d = Dam();
  const float gw = 10, h1 = 4, Lm = 30, hz = 1, Hcr = 100, p0 = 1.25f * gw * h1;
  struct Case {
    float H, lambda;
  } cases[] = {{1.7f * h1, 0.6f}, {1.7f * h1 + 0.05f, 0.5f}, {3, 0.6f}};
  for (const Case& c : cases) {
    int n = 0;
    std::vector<float> y, p;
    ASSERT_EQ(d.GetWavePressureFigure(70, gw, 50 + c.H, h1, Lm, hz, Hcr, n, y, p), 1) << c.H;
    ASSERT_EQ(n, 4) << c.H;
    EXPECT_REL(p[1], p0) << c.H;
    EXPECT_REL(p[3], c.lambda * p0) << c.H;
    EXPECT_REL(y[3], 50.0f) << c.H;
  }
}

// A breaking wave's diagram starts at the wave crest, below the set-up top
// that admits a section: above its crest a section gets nothing, not a
// pressure carried on past the diagram's top.
TEST(DamWaves, BreakingWaveActsOnlyBelowItsCrest) {
  const CDamData d = Dam();
  // Still water at 110 m over the base at 50 m; a critical depth above 60 m breaks the wave.
  const float gw = 10, zw = 110, h1 = 2, Lm = 30, hz = 1, Hcr = 100;
  struct Case {
    float fH;
    int result, n;
  } cases[] = {{6.5f, 0, 0},  // above the set-up top
               {7.5f, 0, 0},  // between the set-up top and the crest
               {9, 1, 1}};    // under the crest, above still water
  for (const Case& c : cases) {
    int n = -1;
    std::vector<float> y, p;
    EXPECT_EQ(d.GetWavePressureFigure(c.fH, gw, zw, h1, Lm, hz, Hcr, n, y, p), c.result) << c.fH;
    EXPECT_EQ(n, c.n) << c.fH;
    for (float v : p) EXPECT_GE(v, 0) << c.fH;
  }
}

// The cut point takes its pressure from the two diagram points around the
// cut, within their range: a section less than 0.01 m over still water ends
// the clipped diagram with the still-water pressure itself, and one lower down
// with the value between the two points.
TEST(DamWaves, ClippedDiagramEndsWithTheInterpolatedPressure) {
  const CDamData d = Dam();
  // deep water over the base at 50 m: (105, 0), (100, ps), (85, 0)
  const float gw = 10, zw = 100, h1 = 4, Lm = 30, hz = 1, Hcr = 10;
  const float ps = 2 * (gw * Lm * (h1 + hz) / 4) / (Lm / 2 + hz + h1);
  struct Case {
    float ys;
    int n;
    float last;
  } cases[] = {{100.005f, 2, ps}, {92.5f, 2, ps / 2}, {102.5f, 1, ps / 2}, {80, 3, 0}};
  for (const Case& c : cases) {
    int n = 0;
    std::vector<float> y, p;
    ASSERT_EQ(d.GetWavePressureFigure(120 - c.ys, gw, zw, h1, Lm, hz, Hcr, n, y, p), 1) << c.ys;
    EXPECT_EQ(n, c.n) << c.ys;
    ASSERT_EQ(p.size(), static_cast<size_t>(n + 1));
    EXPECT_NEAR(p[static_cast<size_t>(n)], c.last, 1e-4) << c.ys;
  }
}

// Inputs that give no wave are refused with a message instead of a wave of
// NaN: the hill-plain site at 50 m/s would be steeper than a wave can be.
TEST(DamWaves, UncomputableWavesAreRefusedWithAMessage) {
  struct Case {
    int site;
    float V, D, Hm, zw;
    const char* words;
  } cases[] = {{1, 50, 5000, 70, 100, "过陡"},  {0, 0, 5000, 70, 100, "大于0"},  {0, 50, -10, 70, 100, "风区长度"},
               {0, 50, 5000, 0, 100, "大于0"}, {0, -5, 5000, 70, 100, "大于0"}, {0, 50, 5000, 70, 45, "坝前水深"}};
  for (const Case& c : cases) {
    CDamData d = Dam();
    d.m_nDamSite = c.site;
    float h1 = -1, Lm = -1, hz = -1, Hcr = -1;
    std::string msg;
    EXPECT_EQ(d.GetLYL_BLYS(c.V, c.D, c.Hm, c.zw, h1, Lm, hz, Hcr, &msg), 0) << c.site << " " << c.V;
    EXPECT_NE(msg.find(c.words), std::string::npos) << msg;
    EXPECT_FALSE(std::isnan(h1) || std::isnan(Lm) || std::isnan(hz) || std::isnan(Hcr));
    EXPECT_FLOAT_EQ(h1, 0);
    d.m_bWaveOn = 1;
    d.m_fWindSpeed = c.V;
    d.m_fFetch[0] = c.D;
    d.m_fFetchDepth[0] = c.Hm;
    d.m_fWaterLevel[0][0] = c.zw;
    const Force w = Act(d, &CDamData::GetLangYL, 70);
    EXPECT_FLOAT_EQ(w.Fx, 0);
    ASSERT_EQ(d.m_notes.size(), 1u);
    EXPECT_NE(d.m_notes[0].find(c.words), std::string::npos);
  }
}

// A fetch of no length raises no wave, and a site type outside the three
// computes none: the parameters are found (result 1) with no height, no
// length and no set-up, the figure is written and the action is 0, without a
// note in the book.
TEST(DamWaves, NoFetchOrNoSiteTypeGivesNoWave) {
  struct Case {
    int site;
    float D;
  } cases[] = {{0, 0}, {2, 0}, {3, 5000}, {-1, 5000}};
  for (const Case& c : cases) {
    CDamData d = Dam();
    d.m_nDamSite = c.site;
    d.m_fFetch[0] = c.D;
    float h1 = -1, Lm = -1, hz = -1, Hcr = -1;
    std::string msg;
    EXPECT_EQ(d.GetLYL_BLYS(50, c.D, 70, 100, h1, Lm, hz, Hcr, &msg), 1) << c.site;
    EXPECT_TRUE(msg.empty()) << msg;
    EXPECT_FLOAT_EQ(Lm, 0) << c.site;
    EXPECT_FLOAT_EQ(hz, 0) << c.site;
    EXPECT_FLOAT_EQ(Hcr, 1.0e10f) << c.site;
    d.m_bWaveOn = 1;
    d.m_fWindSpeed = 50;
    EXPECT_EQ(d.GetLangYL_Sect(), 1) << c.site;
    for (float p : d.m_WaveFigP) EXPECT_NEAR(p, 0, 0.1) << c.site;
    EXPECT_NEAR(Act(d, &CDamData::GetLangYL, 70).Fx, 0, 2) << c.site;
    EXPECT_TRUE(d.m_notes.empty()) << c.site;
  }
}

TEST(DamIce, StaticTableAndForces) {
  struct Case {
    float t, p;
  } table[] = {{0.7f, 197.5f}, {0.3f, 63.75f}, {1.5f, 280}, {-1, 0}, {0.6f, 180}};
  for (const Case& c : table) {
    CDamData d;
    d.m_fIceThickness = c.t;
    d.LookupStaticIcePressure();
    EXPECT_FLOAT_EQ(d.m_fStaticIcePressure, c.p) << c.t;
  }
  CDamData d = Dam();
  d.m_nIceKind = 1;
  d.m_bIceOn = 1;
  d.m_nWaterCase = 3;
  Force f = Act(d, &CDamData::GetBingYL_J, 70);
  EXPECT_FLOAT_EQ(f.Fx, 180);
  EXPECT_NEAR(f.M, -72, 1e-3);
  EXPECT_FLOAT_EQ(f.y, 89.4f);
  EXPECT_FLOAT_EQ(Act(d, &CDamData::GetBingYL_J, 120 - 89.8f).Fx, 0);  // at the point of action
  d.m_nIceKind = 0;
  EXPECT_FLOAT_EQ(Act(d, &CDamData::GetBingYL_J, 70).Fx, 0);
}

// The floe formula gives MN for a strength in MPa: 3.834 kN/m for the defaults
// (0.07 x 0.5 x 0.5 x sqrt(0.16 x 0.3) MN over 1 m), half of it over 2 m.
TEST(DamIce, DynamicIceForceInKilonewtons) {
  CDamData d = Dam();
  d.m_nIceKind = 2;
  d.m_bIceOn = 1;
  const Force f = Act(d, &CDamData::GetBingYL_D, 70);
  EXPECT_REL(f.Fx, 3.834f);
  EXPECT_FLOAT_EQ(f.Fy, 0);
  EXPECT_FLOAT_EQ(f.M, 0);
  d.m_fIceActionLength = 2;
  EXPECT_REL(Act(d, &CDamData::GetBingYL_D, 70).Fx, 1.917f);
  d.m_fIceActionLength = 1;
  EXPECT_FLOAT_EQ(f.y, 100);
  EXPECT_FLOAT_EQ(Act(d, &CDamData::GetBingYL_D, 20).Fx, 0);  // at the water surface
}

// With a trace stream attached the silt, wave and ice routines report their
// entry, data, results and exit, each wave routine with the wave parameters
// it found inside; a silt section below the base tells why it got nothing.
// The results are those of a run without a stream, and the depth comes back.
TEST(DamIce, TraceOfTheSiltWaveAndIceRoutines) {
  suite_test::TempDir dir("damweight_silt_wave_ice_trace");
  const std::string path = dir.File("t.txt");
  CDamData d = Dam();
  d.m_bWaveOn = 1;
  d.m_fWindSpeed = 50;
  d.m_nIceKind = 1;
  d.m_bIceOn = 1;
  const Force silt = Act(d, &CDamData::SiltAction, 70), wave = Act(d, &CDamData::GetLangYL, 70),
              ice = Act(d, &CDamData::GetBingYL_J, 70);
  FILE* fp = std::fopen(path.c_str(), "w");
  ASSERT_NE(fp, nullptr);
  d.m_pTraceFile = fp;
  const int depth = G_nTraceDepth;
  const Force tracedSilt = Act(d, &CDamData::SiltAction, 70), tracedWave = Act(d, &CDamData::GetLangYL, 70),
              tracedIce = Act(d, &CDamData::GetBingYL_J, 70);
  Act(d, &CDamData::SiltAction, 71);
  d.GetLangYL_Sect();
  d.m_nIceKind = 2;
  Act(d, &CDamData::GetBingYL_D, 70);
  EXPECT_EQ(G_nTraceDepth, depth);
  d.m_pTraceFile = nullptr;
  std::fclose(fp);
  EXPECT_FLOAT_EQ(tracedSilt.M, silt.M);
  EXPECT_FLOAT_EQ(tracedWave.Fx, wave.Fx);
  EXPECT_FLOAT_EQ(tracedIce.M, ice.M);
  const std::string trace = suite_test::ReadFile(path);
  for (const char* routine : {"GetYuShaYL1", "GetLangYL", "GetLangYL_Sect", "GetBingYL_J", "GetBingYL_D"}) {
    EXPECT_NE(trace.find(std::string("\n") + routine + "\t"), std::string::npos) << routine << trace;
    EXPECT_NE(trace.find(std::string("\nend ") + routine + "\t"), std::string::npos) << routine << trace;
  }
  EXPECT_NE(trace.find("\n    浮容重,天然容重,内摩擦角,顶高程,底高程,水位: 6.500,16.500,15.000,60.000,55.000,100.000,\n"),
            std::string::npos)
      << trace;
  EXPECT_NE(trace.find("\n    fH大于坝体高度 fH=  71.000  坝体高度=  70.000\n"), std::string::npos) << trace;
  // the coastal-plain wave of 50 m/s, its parameters found one level in
  EXPECT_NE(trace.find("\n    GetLYL_BLYS\t"), std::string::npos) << trace;
  EXPECT_NE(trace.find("\n        平均波高,h1%,h2%,h5%,h10%: 1.730,4.118,0.000,0.000,0.000,\n"), std::string::npos)
      << trace;
  EXPECT_NE(trace.find("\n    h1%,平均波长,波浪中心线超高,临界水深: 4.118,53.137,1.002,4.499,\n"), std::string::npos)
      << trace;
  // 180 kN/m at the normal pool, 0.4 m above the water surface it is referred to
  EXPECT_NE(trace.find("\n    x,y,Fx,Fy,M: 0.000,100.000,180.000,0.000,-72.000,\n"), std::string::npos) << trace;
}
