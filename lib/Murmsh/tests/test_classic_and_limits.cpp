// The classic equivalent-beam method and the pile with soil resistance
// limited to what the soil can give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "murmsh_fixtures.h"

using namespace murmsh_test;

namespace {

// Net pressure of sand gamma 18, phi 30 on a wall dug to H: active behind
// (negative) and, below H, passive in front.
void net_table(HPZ& h, float H, float zmax) {
  const float gka = 18.0f / 3.0f, gkp = 18.0f * 3.0f;
  h.press_num = 3;
  h.press_depth[0] = 0;
  h.press_above[0] = h.press_below[0] = 0;
  h.press_depth[1] = H;
  h.press_above[1] = h.press_below[1] = -gka * H;
  h.press_depth[2] = zmax;
  h.press_above[2] = h.press_below[2] = -gka * zmax + gkp * (zmax - H);
}

CWall_ShuJu classic_wall(float H) {
  CWall_ShuJu w;
  one_layer(w, 18, 30, 0);
  w.m_fDepth = H;
  w.m_fQRCD = 4.0f;
  w.m_nMaoNum = 0;
  w.m_nStoreyNum = 0;
  return w;
}

TEST(ClassicMethod, FreeEarthCantileverEmbedment) {
  CWall_ShuJu w = classic_wall(5.0f);
  HPZ h;
  ASSERT_EQ(h.SetData(&w), 1);
  net_table(h, 5.0f, 30.0f);
  float D = 0;
  ASSERT_EQ(h.calculate_deep(D), 1);
  // (H + D)^3 Ka = D^3 Kp: D = H r / (1 - r), r = (Ka / Kp)^(1/3) = 4.629 m.
  const double r = std::cbrt(1.0 / 9.0);
  EXPECT_NEAR(D, 5.0 * r / (1 - r), 0.05);
  // Net pressure turns positive H Ka / (Kp - Ka) = 0.625 m below the dig level.
  EXPECT_NEAR(h.classic_zero, 0.625f, 0.05f);
  // The classic steps hold no solved stage: the elastic stage is calculated
  // afterwards, not taken as already held.
  EXPECT_EQ(h.cur_step, -1);
  ASSERT_EQ(h.calculate_step(0), 1);
  EXPECT_LT(h.node[0].disp[0], -0.1f);
}

TEST(ClassicMethod, AnchoredWallZeroPointForceAndEmbedment) {
  CWall_ShuJu w = classic_wall(8.0f);
  w.m_nMaoNum = 1;
  w.m_MaoGan[0] = CMaoGan{};
  w.m_MaoGan[0].m_fDist = 2.0f;
  w.m_MaoGan[0].m_fSpace = 1.0f;
  w.m_fZhongYao = 1.0f / 1.2f;  // embedment from unfactored loads
  HPZ h;
  h.one_step = 0;
  ASSERT_EQ(h.SetData(&w), 1);
  net_table(h, 8.0f, 30.0f);
  float D = 0;
  ASSERT_EQ(h.calculate_deep(D), 1);
  // Zero point H Ka / (Kp - Ka) = 1.0 m; T from moments about it: 720 / 7.
  EXPECT_NEAR(h.classic_zero, 1.0f, 1e-4);
  EXPECT_NEAR(h.gived[1][0].force, 720.0 / 7.0, 1.0);
  // Zero moment of the beam with T held: 4.76 m below the dig level (by hand).
  EXPECT_NEAR(D, 4.76f, 0.06f);
}

TEST(ClassicMethod, DiagramModeWritesTheSecondResultCase) {
  CWall_ShuJu w = classic_wall(8.0f);
  w.m_nMaoNum = 1;
  w.m_MaoGan[0] = CMaoGan{};
  w.m_MaoGan[0].m_fDist = 2.0f;
  w.m_MaoGan[0].m_fSpace = 1.0f;
  HPZ h;
  h.one_step = 0;
  ASSERT_EQ(h.SetData(&w), 1);
  net_table(h, 8.0f, 30.0f);
  ASSERT_EQ(h.calculate_step(0), 1);
  ASSERT_EQ(h.calculate_step(1), 1);
  ASSERT_EQ(h.Cal_classical_result(0), 1);
  const float T = h.gived[1][0].force;
  EXPECT_NEAR(T, 720.0 / 7.0, 1.0);
  // Case 1: the shear jumps by the anchor force at the anchor, the moment
  // vanishes at the top and the elastic case is left alone.
  int a = 0;
  for (int n = 1; n < h.node_num; ++n)
    if (std::fabs(h.node[n].depth - 2.0f) < std::fabs(h.node[a].depth - 2.0f)) a = n;
  EXPECT_NEAR(h.node[a].q_below[1] - h.node[a].q_above[1], T, 0.01f * T);
  EXPECT_NEAR(h.node[0].m_above[1], 0.0f, 1e-3f);
  EXPECT_NE(h.node[a].m_above[0], h.node[a].m_above[1]);
  EXPECT_EQ(h.node[a].disp[1], 0.0f);
}

TEST(ClassicMethod, NoSlicesIsAFailureNotAResult) {
  CWall_ShuJu w = classic_wall(0.02f);
  w.m_fQRCD = 0.02f;
  HPZ h;
  ASSERT_EQ(h.SetData(&w), 1);
  ClearMessageLog();
  float D = -1;
  EXPECT_EQ(h.calculate_deep(D), 0);
  EXPECT_TRUE(logged("内存不够"));
  EXPECT_FLOAT_EQ(D, -1);
}

TEST(ClassicMethod, ShearAndMomentAreNothingOnceAFatalErrorIsSet) {
  JS_ERROR_CODE = 0;
  HPZ h;
  h.anchor_num = 0;
  const float F[4] = {1, 2, 3, 4};
  EXPECT_FLOAT_EQ(h.get_Q(0.2f, 4, F, 0.05f), 10.0f);
  JS_ERROR_CODE = 301;
  const float q = h.get_Q(0.2f, 4, F, 0.05f), m = h.get_M(0.2f, 4, F, 0.05f);
  JS_ERROR_CODE = 0;
  EXPECT_EQ(q, 0.0f);
  EXPECT_EQ(m, 0.0f);
}

// Pile in sand-clay gamma 18, phi 30, c 10, dug 5 m.
CPile_ShuJu limit_pile() {
  CPile_ShuJu p;
  one_layer(p, 18, 30, 10);
  p.m_bRect = 0;
  p.m_nBottom = 0;
  p.m_fDepth = 5.0f;
  p.m_fQRCD = 6.0f;
  p.m_nMaoNum = 0;
  return p;
}

struct LimitCase {
  int method, slope;
  float angle, q;
  float limit;  // kPa at sigma 54 (3 m below the dig level), by hand
};

class LimitResistance : public ::testing::TestWithParam<LimitCase> {};

TEST_P(LimitResistance, ThreeMetresBelowTheDigLevel) {
  const LimitCase k = GetParam();
  CPile_ShuJu p = limit_pile();
  HPZ_ZM h;
  ASSERT_EQ(h.SetData(&p), 1);
  h.elem_len = 0.2f;
  h.limit_method = k.method;
  h.slope_flag = k.slope;
  h.slope_angle = k.angle;
  h.resist_q = k.q;
  ASSERT_EQ(h.calculate_step(0), 1);
  ASSERT_EQ(h.Form_point_reactmax(0, 0), 1);
  int n = 0;
  for (int i = 1; i < h.node_num; ++i)
    if (std::fabs(h.node[i].depth - 8.0f) < std::fabs(h.node[n].depth - 8.0f)) n = i;
  ASSERT_NEAR(h.node[n].depth, 8.0f, 1e-4);
  EXPECT_NEAR(h.node[n].limit_below, k.limit, 0.002f * k.limit + 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Formulas, LimitResistance,
                         ::testing::Values(LimitCase{0, 0, 0, 0, 190.19f}, LimitCase{0, 1, 15, 0, 119.01f},
                                           LimitCase{1, 0, 0, 10, 140.67f}, LimitCase{1, 1, 15, 10, 111.22f},
                                           LimitCase{1, 1, 5, 10, 140.67f},
                                           // Passive: 54 Kp + 2 c sqrt(Kp), Kp = 3.
                                           LimitCase{2, 0, 0, 0, 196.64f}));

TEST(LimitResistance, NoLimitForAFrictionAngleOfNinetyDegrees) {
  CPile_ShuJu p = limit_pile();
  p.m_Soil[0].m_fFai = 90.0f;
  HPZ_ZM h;
  ASSERT_EQ(h.SetData(&p), 1);
  ASSERT_EQ(h.calculate_step(0), 1);
  ASSERT_EQ(h.Form_point_reactmax(0, 0), 1);
  EXPECT_FLOAT_EQ(h.node[h.node_num - 5].limit_below, 1e20f);
}

TEST(PileAnchor, StepsConvergeUnderTheLimits) {
  CPile_ShuJu p = limit_pile();
  p.m_Soil[0].m_fC = 0;
  p.m_fDepth = 8.0f;
  p.m_fQRCD = 8.0f;
  p.m_nMaoNum = 1;
  p.m_MaoGan[0] = CMaoGan{};
  p.m_MaoGan[0].m_fDist = 2.0f;
  p.m_MaoGan[0].m_fSpace = 1.6f;
  p.m_MaoGan[0].m_fPreForce = 0;
  HPZ_ZM h;
  h.one_step = 0;
  ASSERT_EQ(h.SetData(&p), 1);
  h.elem_len = 0.2f;
  h.round_max = 100;
  int scaled = 0;
  for (int step = 0; step < h.step_num; ++step) {
    SCOPED_TRACE(step);
    // Each step brings its own net pressure: the first only the top 2.5 m
    // (Ka of phi 30), the last the retained side down to the toe; the soil
    // springs below the pit carry the rest, up to their limits.
    if (step == 0) {
      h.press_num = 3;
      h.press_depth[0] = 0;
      h.press_above[0] = h.press_below[0] = 0;
      h.press_depth[1] = 2.5f;
      h.press_above[1] = h.press_below[1] = -18.0f * 2.5f / 3.0f;
      h.press_depth[2] = 4.0f;
      h.press_above[2] = h.press_below[2] = 0;
    } else {
      active_table(h, 18.0f, 1.0f / 3.0f, 16.0f);
    }
    ASSERT_EQ(h.calculate_ZM(step), 1);
    for (int n = 0; n < h.node_num; ++n) {
      const HPZ_NODE& nd = h.node[n];
      if (nd.depth < h.pit_depth + 0.001f) continue;
      EXPECT_LE(std::fabs(nd.react[0]), nd.limit_above * 1.0001f + 0.001f) << nd.depth;
      EXPECT_LE(std::fabs(nd.react_below[0]), nd.limit_below * 1.0001f + 0.001f) << nd.depth;
      if (nd.limit_below > 0 && std::fabs(nd.react_below[0]) > 0.98f * nd.limit_below) ++scaled;
    }
    // A pile that stands: displacements of centimetres, not metres.
    EXPECT_LT(std::fabs(h.node[0].disp[0]), 200.0f);
  }
  EXPECT_GT(scaled, 0);
  // The anchor set after the first step holds the pile in the second.
  EXPECT_GT(h.gived[0][0].force, 1.0f);
}

}  // namespace

namespace {

// An over-dig below the next anchor makes that anchor a spring of the step
// before its own; its prestress and its installation displacement load the
// pile only from its own step on.
TEST(PileAnchor, AnAnchorPassedByAnOverDigPullsOnlyFromItsOwnStep) {
  auto run = [](float prestress) {
    CPile_ShuJu p = limit_pile();
    p.m_Soil[0].m_fC = 0;
    p.m_fDepth = 8.0f;
    p.m_fQRCD = 8.0f;
    p.m_nMaoNum = 2;
    for (CMaoGan& m : p.m_MaoGan) {
      m = CMaoGan{};
      m.m_fSpace = 1.6f;
      m.m_fStiff = 20.0f;
    }
    p.m_MaoGan[0].m_fDist = 2.0f;
    p.m_MaoGan[0].m_fOverDig = 1.5f;  // the first step digs to 3.5 m
    p.m_MaoGan[1].m_fDist = 1.0f;     // the second anchor at 3.0 m
    p.m_MaoGan[1].m_fPreForce = prestress;
    HPZ_ZM h;
    h.one_step = 0;
    EXPECT_EQ(h.SetData(&p), 1);
    h.elem_len = 0.2f;
    h.iterate = 0;
    active_table(h, 18.0f, 1.0f / 3.0f, 16.0f);
    // Displacement at the second anchor, mm, after each step.
    std::vector<float> at_anchor;
    for (int step = 0; step < h.step_num; ++step) {
      EXPECT_EQ(h.calculate_ZM(step), 1);
      int n = 0;
      while (n + 1 < h.node_num && h.node[n].depth < 3.0f - 0.001f) ++n;
      at_anchor.push_back(h.node[n].disp[0]);
    }
    return at_anchor;
  };
  const std::vector<float> plain = run(0), pulled = run(200.0f);
  ASSERT_EQ(plain.size(), 3u);
  // Step 1 already has the second anchor's spring, not its pull.
  EXPECT_FLOAT_EQ(pulled[1], plain[1]);
  // From its own step on the prestress pulls the pile toward the soil.
  EXPECT_GT(pulled[2], plain[2] + 0.1f);
}

// Springs above the dig level scale only the soil's share by the width and
// the upper factor: an anchor at a node there keeps its whole stiffness. The
// nodes of every excavation stage are the same, so the anchor's node differs
// between the stage before it acts and the stage it acts in by its stiffness.
TEST(PileAnchor, AnAnchorAmongUpperSoilSpringsKeepsItsWholeStiffness) {
  CPile_ShuJu p = limit_pile();
  p.m_fDepth = 8.0f;
  p.m_fQRCD = 8.0f;
  p.m_nMaoNum = 1;
  p.m_MaoGan[0] = CMaoGan{};
  p.m_MaoGan[0].m_fDist = 2.0f;
  p.m_MaoGan[0].m_fSpace = 1.6f;
  p.m_MaoGan[0].m_fStiff = 20.0f;
  HPZ_ZM h;
  h.one_step = 0;
  ASSERT_EQ(h.SetData(&p), 1);
  h.elem_len = 0.2f;
  h.upper_spring = 1;
  h.upper_factor = 0.5f;
  active_table(h, 18.0f, 1.0f / 3.0f, 16.0f);
  auto spring_at_anchor = [&h](int stage) {
    EXPECT_EQ(h.calculate_step(stage), 1);
    int n = 0;
    while (n + 1 < h.node_num && h.node[n].depth < 2.0f - 0.001f) ++n;
    EXPECT_NEAR(h.node[n].depth, 2.0f, 1e-4f);
    return h.node[n].spring;
  };
  const float soil_only = spring_at_anchor(0), with_anchor = spring_at_anchor(1);
  EXPECT_GT(soil_only, 0.0f);
  EXPECT_NEAR(with_anchor - soil_only, h.anchor[0].stiff, 1e-4f * h.anchor[0].stiff);
}

// Above the dig level the soil springs are integrated like those below, the
// constant coefficient included, and then scaled by the upper factor.
TEST(PileAnchor, UpperSoilSpringsCarryTheConstantCoefficient) {
  auto spring_at = [](float normal_k, float* trib) {
    CPile_ShuJu p = limit_pile();
    HPZ_ZM h;
    EXPECT_EQ(h.SetData(&p), 1);
    h.elem_len = 0.2f;
    h.upper_spring = 1;
    h.upper_factor = 0.5f;
    h.normal_k = normal_k;
    active_table(h, 18.0f, 1.0f / 3.0f, 11.0f);
    EXPECT_EQ(h.calculate_step(0), 1);
    int n = 1;
    while (n + 1 < h.node_num && h.node[n].depth < 2.0f - 0.001f) ++n;
    *trib = (h.node[n + 1].depth - h.node[n - 1].depth) / 2 * h.calc_width / 1000.0f;
    return h.node[n].spring;
  };
  float trib = 0;
  const float without = spring_at(0.0f, &trib), with = spring_at(5.0f, &trib);
  EXPECT_NEAR(with - without, 5000.0f * trib * 0.5f, 1e-3f * 5000.0f * trib);
}

// This pile reads a jump the other way round from the plain pile: each element's end at the jump
// takes the value of the far side.
TEST(PileAnchor, ElementsReadAJumpFromItsFarSide) {
  HPZ_ZM h;
  h.press_num = 3;
  const float depth[3] = {0, 6, 12}, above[3] = {-10, -10, -40}, below[3] = {-10, -40, -40};
  std::copy(depth, depth + 3, h.press_depth);
  std::copy(above, above + 3, h.press_above);
  std::copy(below, below + 3, h.press_below);
  h.front_num = 2;
  h.front_depth[0] = 0;
  h.front_depth[1] = 12;
  h.front_above[0] = h.front_below[0] = h.front_above[1] = h.front_below[1] = 5;
  double q1, q2;
  h.Get_beam_load_all(5.5, 6.0, &q1, &q2, 1.0f);
  EXPECT_DOUBLE_EQ(q1, -10.0 - 5.0);
  EXPECT_DOUBLE_EQ(q2, -40.0 - 5.0);  // the element above ends with the value below the jump
  h.Get_beam_load_all(6.0, 6.5, &q1, &q2, 1.0f);
  EXPECT_DOUBLE_EQ(q1, -10.0 - 5.0);  // the element below starts with the value above it
  EXPECT_DOUBLE_EQ(q2, -40.0 - 5.0);
}

}  // namespace

namespace {

TEST(PileAnchor, TheCappingBeamReactionStaysWholeAtThePileTop) {
  CPile_ShuJu p = limit_pile();
  p.m_bCapBeam = 1;
  p.m_fCapStiff = 10.0f;  // MN/m: 10000 kN/m on the pile top
  HPZ_ZM h;
  ASSERT_EQ(h.SetData(&p), 1);
  h.elem_len = 0.2f;
  h.iterate = 0;
  active_table(h, 18.0f, 1.0f / 3.0f, 11.0f);
  ASSERT_EQ(h.calculate_ZM(0), 1);
  const HPZ_NODE& top = h.node[0];
  // The beam pushes the pile back by k u at the top (u in mm after the stage):
  // the shear just below the top is that whole reaction.
  const float reaction = -10000.0f * top.disp[0] / 1000.0f;
  ASSERT_GT(std::fabs(reaction), 1.0f);
  EXPECT_NEAR(top.q_below[0], reaction, 0.01f * std::fabs(reaction));
}

// Without a capping beam the only shear at the pile top is the share of the
// upper soil spring there, smoothed like every soil spring below.
TEST(PileAnchor, AnUpperSoilSpringAtThePileTopIsSmoothedLikeTheOthers) {
  CPile_ShuJu p = limit_pile();
  p.m_bCapBeam = 0;
  HPZ_ZM h;
  ASSERT_EQ(h.SetData(&p), 1);
  h.elem_len = 0.2f;
  h.iterate = 0;
  h.upper_spring = 1;
  h.upper_factor = 1.0f;
  h.normal_k = 20.0f;  // a constant coefficient gives the top node a spring of its own
  active_table(h, 18.0f, 1.0f / 3.0f, 11.0f);
  ASSERT_EQ(h.calculate_ZM(0), 1);
  const HPZ_NODE& top = h.node[0];
  ASSERT_GT(std::fabs(top.q_below[0]), 0.01f);
  EXPECT_FLOAT_EQ(top.q_above[0], top.q_below[0]);
}

// At a free foot the last soil spring is smoothed like every other node, so
// the shear there is single-valued; a hinged foot keeps its reaction whole
// above the foot and nothing below it.
TEST(PileAnchor, AFreeFootIsSmoothedAndAHingedFootKeepsItsReaction) {
  for (int foot : {0, 1}) {
    SCOPED_TRACE(foot);
    CPile_ShuJu p = limit_pile();
    p.m_nBottom = foot;
    HPZ_ZM h;
    ASSERT_EQ(h.SetData(&p), 1);
    h.elem_len = 0.2f;
    h.iterate = 0;
    active_table(h, 18.0f, 1.0f / 3.0f, 11.0f);
    ASSERT_EQ(h.calculate_ZM(0), 1);
    const HPZ_NODE& toe = h.node[h.node_num - 1];
    ASSERT_GT(std::fabs(toe.q_above[0]), 0.01f);
    if (foot == 0) {
      EXPECT_FLOAT_EQ(toe.q_below[0], toe.q_above[0]);
    } else {
      EXPECT_EQ(toe.q_below[0], 0.0f);
    }
  }
}

}  // namespace

namespace {

struct KeyPointCase {
  const char* name;
  int limit_method;
  float boundary;  // depth of the layer boundary below the top, m
  int extra;       // key points added below the dig level
};

class PileAnchorKeyPoints : public ::testing::TestWithParam<KeyPointCase> {};

// Pile dug 5 m with 6 m embedment: a boundary between the pit bottom and the
// toe, and for the sloping-ground limit the point a third down the embedment
// (7 m) unless a boundary lies there, each become nodes.
TEST_P(PileAnchorKeyPoints, LayerBoundariesBelowThePitFallOnNodes) {
  const KeyPointCase k = GetParam();
  CPile_ShuJu p = limit_pile();
  p.m_nSoilNum = 2;
  p.m_Soil[1] = p.m_Soil[0];
  p.m_Soil[0].m_fThick = k.boundary;
  p.m_Soil[1].m_fThick = 50.0f - k.boundary;
  HPZ_ZM h;
  ASSERT_EQ(h.SetData(&p), 1);
  h.elem_len = 0.2f;
  h.limit_method = k.limit_method;
  ASSERT_EQ(h.calculate_step(0), 1);
  EXPECT_EQ(h.extra_key_num, k.extra);
  EXPECT_FLOAT_EQ(h.dig_depth, 5.0f);
  auto on_node = [&](float z) {
    for (int n = 0; n < h.node_num; ++n)
      if (std::fabs(h.node[n].depth - z) < 1e-4f) return true;
    return false;
  };
  if (k.boundary > 5.0f && k.boundary < 11.0f) {
    EXPECT_TRUE(on_node(k.boundary));
  }
  if (k.limit_method == 1) {
    EXPECT_TRUE(on_node(7.0f));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, PileAnchorKeyPoints,
    ::testing::Values(KeyPointCase{"BoundaryInTheEmbedment", 0, 9.37f, 1},
                      KeyPointCase{"BoundaryAboveThePit", 0, 3.0f, 0},
                      KeyPointCase{"ThirdPointAndBoundary", 1, 9.37f, 2},
                      KeyPointCase{"BoundaryOnTheThirdPoint", 1, 7.0f, 1}),
    [](const ::testing::TestParamInfo<KeyPointCase>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

TEST(PileAnchor, SpringsIntegrateEachLayersOwnCoefficientOverTheHalfElements) {
  // Pile dug 5 m, toe at 11 m; m 8 MN/m4 down to 8 m, then a layer on the
  // C method (C 6); constant part 2 MN/m3. Width min(1.6, 0.9 (0.8 + 1)) = 1.6 m.
  CPile_ShuJu p = limit_pile();
  p.m_nSoilNum = 2;
  p.m_Soil[0].m_fThick = 8.0f;
  p.m_Soil[0].m_fM = 8.0f;
  p.m_Soil[1] = p.m_Soil[0];
  p.m_Soil[1].m_fThick = 42.0f;
  p.m_Soil[1].m_nMethod = 1;
  p.m_Soil[1].m_fCValue = 6.0f;
  HPZ_ZM h;
  ASSERT_EQ(h.SetData(&p), 1);
  h.elem_len = 0.2f;
  h.normal_k = 2.0f;
  ASSERT_EQ(h.calculate_step(0), 1);
  const float w = 1.6f, m = 8000, C = 6000, f = 2000, z0 = 5.0f;
  int checked = 0;
  for (int n = 1; n + 1 < h.node_num; ++n) {
    const HPZ_NODE& nd = h.node[n];
    const float up = nd.depth - h.node[n - 1].depth, down = h.node[n + 1].depth - nd.depth;
    if (std::fabs(up - down) > 1e-4f) continue;  // nodes inside one subdivision
    const float L = up, z = nd.depth - z0;
    if (std::fabs(nd.depth - z0) < 1e-4f) continue;
    if (nd.depth < z0) {
      EXPECT_FLOAT_EQ(nd.spring, 0.0f);
    } else if (nd.depth < 8.0f - L) {
      EXPECT_NEAR(nd.spring, w * (m * L * z + f * L), 1e-3f * nd.spring) << nd.depth;
      ++checked;
    } else if (nd.depth > 8.0f + L) {
      const float c = w * (2 * C / 3 * (std::pow(z + L / 2, 1.5f) - std::pow(z - L / 2, 1.5f)) + f * L);
      EXPECT_NEAR(nd.spring, c, 1e-3f * c) << nd.depth;
      ++checked;
    }
  }
  EXPECT_GT(checked, 20);
  // The dig node has only the half element below it: m L^2 / 8 + f L / 2.
  int g = 0;
  while (std::fabs(h.node[g].depth - z0) > 1e-4f) ++g;
  const float L = h.node[g + 1].depth - h.node[g].depth;
  EXPECT_NEAR(h.node[g].spring, w * (m * L * L / 8 + f * L / 2), 1e-3f * h.node[g].spring);
}

}  // namespace

namespace {

// A thrust table that stops above the toe (a slip surface at 10 m of a 16 m pile, its last row
// still holding the pressure just above it), one that ends at the toe, one that goes on below it
// and one that starts below the pile top: the pile takes the table's load over the depths the
// table and the pile share, and nothing from beyond the table's last or first row.
struct TableCase {
  const char* what;
  std::vector<float> depth, above, below;
};

// The load of a two-valued table between z0 and z1, segment by segment (the table is linear
// between its rows and nothing outside them).
double TableLoad(const TableCase& t, double z0, double z1) {
  double sum = 0;
  for (size_t i = 0; i + 1 < t.depth.size(); ++i) {
    const double a = t.depth[i], b = t.depth[i + 1];
    const double lo = std::max(a, z0), hi = std::min(b, z1);
    if (hi <= lo || b <= a) continue;
    auto at = [&](double z) { return t.below[i] + (t.above[i + 1] - t.below[i]) * (z - a) / (b - a); };
    sum += (at(lo) + at(hi)) / 2 * (hi - lo);
  }
  return sum;
}

void PutTable(HPZ_ZM& h, const TableCase& t) {
  h.press_num = static_cast<int>(t.depth.size());
  std::copy(t.depth.begin(), t.depth.end(), h.press_depth);
  std::copy(t.above.begin(), t.above.end(), h.press_above);
  std::copy(t.below.begin(), t.below.end(), h.press_below);
  h.front_num = 0;
}

const TableCase kTables[] = {
    {"ends at the slip surface above the toe", {0, 6, 10}, {0, -57.9f, -127.56f}, {0, -57.9f, -127.56f}},
    {"ends at the toe", {0, 6, 16}, {0, -57.9f, -127.56f}, {0, -57.9f, -127.56f}},
    {"goes on below the toe", {0, 10, 20}, {-20, -80, -140}, {-20, -80, -140}},
    {"starts below the pile top", {2, 10}, {-30, -90}, {-30, -90}},
    {"jumps at its last row", {0, 10}, {-50, -100}, {-50, -400}},
};

// At a jump of the table the element above it ends on the value below the jump and the element
// below starts on the value above it, so inside the table the two cancel. At the table's last row
// the element below lies outside: the element above keeps the jump's share alone; at a first row
// below the pile top the element starting there keeps the other share.
double JumpShare(const TableCase& t, double toe, double step) {
  double share = 0;
  const size_t last = t.depth.size() - 1;
  if (t.depth[last] <= toe) share += (t.below[last] - t.above[last]) * step / 2;
  if (t.depth[0] > 0 && t.depth[0] <= toe) share += (t.above[0] - t.below[0]) * step / 2;
  return share;
}

TEST(PileAnchor, AThrustTableLoadsThePileOverItsOwnDepthsOnly) {
  constexpr double kToe = 16, kStep = 0.2;
  for (const TableCase& t : kTables) {
    HPZ_ZM h;
    PutTable(h, t);
    double total = 0, below = 0, above = 0;
    for (int e = 0; e < 80; ++e) {
      const double z1 = e * kStep, z2 = (e + 1) * kStep;
      double q1 = 0, q2 = 0;
      h.Get_beam_load_all(z1, z2, &q1, &q2, 1.0f);
      const double part = (q1 + q2) / 2 * kStep;
      total += part;
      if (z1 >= t.depth.back() - 1e-6) below += std::fabs(q1) + std::fabs(q2);
      if (z2 <= t.depth.front() + 1e-6) above += std::fabs(q1) + std::fabs(q2);
    }
    const double expected = TableLoad(t, 0, kToe) + JumpShare(t, kToe, kStep);
    EXPECT_NEAR(total, expected, 1e-3 * std::fabs(expected)) << t.what;
    EXPECT_EQ(below, 0.0) << t.what << ": no element below the table's last row is loaded";
    EXPECT_EQ(above, 0.0) << t.what << ": no element above the table's first row is loaded";
  }
}

// The whole pile model: a table that stops at the slip surface gives the pile what the same table
// carried on to the toe gives when a pit-side table takes the part below the slip surface off
// again, element for element and node for node.
TEST(PileAnchor, APileUnderAThrustEndingAboveTheToeMovesAsUnderTheClosedTable) {
  CPile_ShuJu p = limit_pile();
  p.m_fDepth = 10.0f;
  p.m_fQRCD = 6.0f;
  const TableCase open = kTables[0];
  TableCase closed = open;
  closed.depth.push_back(16), closed.above.push_back(0), closed.below.push_back(0);
  const TableCase off = {"below the slip surface", {10, 16}, {-127.56f, 0}, {-127.56f, 0}};
  std::vector<float> disp[2];
  int k = 0;
  for (const TableCase* t : {static_cast<const TableCase*>(&open), static_cast<const TableCase*>(&closed)}) {
    HPZ_ZM h;
    ASSERT_EQ(h.SetData(&p), 1);
    h.elem_len = 0.2f;
    h.round_max = 100;
    PutTable(h, *t);
    if (t == &closed) {
      h.front_num = 2;
      std::copy(off.depth.begin(), off.depth.end(), h.front_depth);
      std::copy(off.above.begin(), off.above.end(), h.front_above);
      std::copy(off.below.begin(), off.below.end(), h.front_below);
    }
    ASSERT_EQ(h.calculate_ZM(0), 1) << t->what;
    for (int n = 0; n < h.node_num; ++n) disp[k].push_back(h.node[n].disp[0]);
    ++k;
  }
  ASSERT_EQ(disp[0].size(), disp[1].size());
  ASSERT_GT(disp[0].size(), 10u);
  for (size_t n = 0; n < disp[0].size(); ++n) EXPECT_NEAR(disp[0][n], disp[1][n], 1e-4f) << n;
}

}  // namespace
