// Stage by stage: a wall dug in three steps with a strut and a prestressed
// anchor, the supports held at their displacement, the results in the
// exchange data, and the data a stage cannot be built from.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/numerics.h"
#include "murmsh_fixtures.h"

using namespace murmsh_test;

namespace {

constexpr float kKa = 1.0f / 3.0f;

// 0.8 m C30 wall, pit 9 m, embedment 6 m, sand gamma 18 phi 30, m 10 MN/m4;
// a strut at 2 m and a prestressed anchor at 5 m (150 kN each at 1.5 m).
CWall_ShuJu strutted_wall() {
  CWall_ShuJu w;
  one_layer(w, 18, 30, 0);
  w.m_fDepth = 9.0f;
  w.m_fQRCD = 6.0f;
  w.m_nStoreyNum = 0;
  w.m_nMaoNum = 2;
  w.m_MaoGan[0] = CMaoGan{};
  w.m_MaoGan[0].m_fDist = 2.0f;
  w.m_MaoGan[0].m_fSpace = 3.0f;
  w.m_MaoGan[0].m_fStiff = 50.0f;
  w.m_MaoGan[0].m_fPreForce = 0;
  w.m_MaoGan[1] = CMaoGan{};
  w.m_MaoGan[1].m_fDist = 3.0f;
  w.m_MaoGan[1].m_fSpace = 1.5f;
  w.m_MaoGan[1].m_fStiff = 20.0f;
  w.m_MaoGan[1].m_fPreForce = 150.0f;
  return w;
}

// Horizontal balance of the stage held: soil springs, supports and the
// earth-pressure table (kN per pile or per metre, positive toward the soil).
struct Balance {
  double soil = 0, supports = 0, load = 0;
};

Balance balance(const HPZ& h) {
  Balance b;
  const double w = h.calc_width / 1000.0;
  for (int n = 0; n < h.node_num; ++n) {
    const double up = n > 0 ? h.node[n].depth - h.node[n - 1].depth : h.node[n].depth;
    const double down = n + 1 < h.node_num ? h.node[n + 1].depth - h.node[n].depth : 0.0;
    b.soil -= h.node[n].react[0] * (up + down) / 2 * w;
  }
  for (int r = 0; r < h.gived_num; ++r)
    if (h.gived[0][r].kind == 0) b.supports += h.gived[0][r].force;
  const int steps = 3000;
  const double L = h.pit_depth + h.embed_len;
  for (int s = 0; s < steps; ++s) {
    const float z = static_cast<float>((s + 0.5) * L / steps);
    b.load += liner_inter_2_left(h.press_num, h.press_depth, h.press_above, h.press_below, z) * L / steps *
              h.pile_space / 1000.0;
  }
  return b;
}

TEST(Stages, ThreeStepsWithAStrutAndAPrestressedAnchor) {
  CWall_ShuJu w = strutted_wall();
  HPZ h;
  h.one_step = 0;
  ASSERT_EQ(h.SetData(&w), 1);
  ASSERT_EQ(h.stage_num, 3);
  EXPECT_FLOAT_EQ(h.step_depth[0], 2.5f);
  EXPECT_FLOAT_EQ(h.step_depth[1], 5.5f);
  active_table(h, 18, kKa, 15.0f);
  float envelope_m = 0;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(h.calculate_step(i), 1);
    EXPECT_EQ(h.calculate_step(i), 1);  // held already: nothing recalculated
    const Balance b = balance(h);
    EXPECT_NEAR(b.soil + b.supports + b.load, 0.0, 2e-3 * std::fabs(b.load));
    // Free ends carry no moment.
    const int m = max_moment_node(h);
    EXPECT_LT(std::fabs(h.node[h.node_num - 1].m_above[0]), 1e-3 * std::fabs(h.node[m].m_above[0]));
    EXPECT_EQ(w.m_nStageNum, i + 1);
    EXPECT_FLOAT_EQ(w.m_fStage[CLiMian_ZQSNTShuJu::kDispTop][0][i], h.node[0].disp[0]);
    EXPECT_GT(w.m_fStage[CLiMian_ZQSNTShuJu::kMNeg][0][i] + w.m_fStage[CLiMian_ZQSNTShuJu::kMPos][0][i], 0.0f);
    // The wall bends toward the pit under the active pressure.
    EXPECT_LT(w.m_fStage[CLiMian_ZQSNTShuJu::kDispMax][0][i], 0.0f);
    envelope_m = std::max(envelope_m, std::fabs(h.node[m].m_above[0]));
    EXPECT_GE(std::max(w.m_fEnvelope[0], w.m_fEnvelope[1]), envelope_m - 0.5f);
    // Supports installed in this stage or before act; the anchor is not yet there in stage 1.
    if (i == 1) {
      EXPECT_FLOAT_EQ(h.gived[0][1].force, 0.0f);
    }
  }
  // The prestressed anchor pulls at least its prestress per metre in the last stage.
  EXPECT_GT(h.gived[0][1].force, 150.0f / 1.5f);
  EXPECT_GT(h.gived[0][0].force, 0.0f);
  // Per-support maxima in the exchange data: force per metre times the spacing.
  EXPECT_NEAR(w.m_MaoGan[1].m_fMaxForce[0], h.gived[0][1].force * 1.5f, 0.01f * w.m_MaoGan[1].m_fMaxForce[0]);
  EXPECT_GE(w.m_MaoGan[0].m_fMaxForce[0], h.gived[0][0].force * 3.0f - 0.01f);
  // Pressure line of the last stage: the retained-side pressure above the dig
  // level, the soil reaction below it, down to the toe.
  ASSERT_GT(h.line_num, 2);
  EXPECT_FLOAT_EQ(h.line[h.line_num - 1].depth, 15.0f);
  for (int i = 0; i < h.line_num; ++i) {
    const HPZ_LINE& L = h.line[i];
    if (L.depth < h.dig_depth - 0.01f) {
      EXPECT_NEAR(L.value_above[0], 18.0f * kKa * L.depth, 0.01f) << L.depth;
    }
  }
  EXPECT_EQ(h.tuyali[0].count, h.line_num);
  // Soil pressure only at and below the dig level.
  for (int n = 0; n < h.node_num; ++n)
    if (h.node[n].depth < h.dig_depth - 0.01f) {
      EXPECT_EQ(h.node[n].react[0], 0.0f);
    }
}

TEST(Stages, SingleStepCarriesEveryAnchorAndRecordsItsForce) {
  CPile_ShuJu p;
  one_layer(p, 18, 30, 0);
  p.m_bRect = 0;
  p.JIANJU = 1.2f;
  p.m_nBottom = 0;
  p.m_fDepth = 6.0f;
  p.m_fQRCD = 6.0f;
  p.m_nMaoNum = 1;
  p.m_MaoGan[0] = CMaoGan{};
  p.m_MaoGan[0].m_fDist = 1.5f;
  p.m_MaoGan[0].m_fSpace = 2.4f;
  p.m_MaoGan[0].m_fPreForce = 100.0f;
  HPZ h;
  ASSERT_EQ(h.SetData(&p), 1);
  EXPECT_EQ(h.step_num, 1);  // the default single step digs to the pit depth at once
  EXPECT_EQ(h.stage_num, 1);
  active_table(h, 18, kKa, 12.0f);
  ASSERT_EQ(h.calculate_DTQ(), 1);
  const Balance b = balance(h);
  EXPECT_NEAR(b.soil + b.supports + b.load, 0.0, 2e-3 * std::fabs(b.load));
  const float per_pile = h.gived[0][0].force;
  EXPECT_GT(per_pile, 100.0f * 1.2f / 2.4f);
  // Per pile at 1.2 m with anchors at 2.4 m: each anchor carries two piles' share.
  EXPECT_NEAR(p.m_MaoGan[0].m_fMaxForce[0], per_pile * 2.0f, 1e-3f * per_pile);
}

TEST(Stages, AnchorSpringActsOnTheSignedDisplacementSinceInstallation) {
  CWall_ShuJu w = strutted_wall();
  w.m_nMaoNum = 1;
  w.m_MaoGan[0].m_fPreForce = 0;
  HPZ h;
  h.one_step = 0;
  ASSERT_EQ(h.SetData(&w), 1);
  // First step: the retained side pushes the wall toward the soil.
  h.press_num = 2;
  h.press_depth[0] = 0;
  h.press_above[0] = h.press_below[0] = 30;
  h.press_depth[1] = 2.0f;
  h.press_above[1] = h.press_below[1] = 30;
  ASSERT_EQ(h.calculate_step(0), 1);
  const float w0 = h.anchor_disp[0];
  ASSERT_GT(w0, 0.0f);
  // Then the load is gone: the strut, set while the wall stood toward the
  // soil, only holds the wall back to where it was, it does not pull it past.
  h.press_above[0] = h.press_below[0] = h.press_above[1] = h.press_below[1] = 0;
  ASSERT_EQ(h.calculate_step(1), 1);
  const int n = h.gived[0][0].node;
  EXPECT_GT(h.node[n].disp[0], 0.0f);
  EXPECT_LT(h.node[n].disp[0], w0 * 1000.0f);
  EXPECT_NEAR(h.gived[0][0].force, h.anchor[0].stiff * (w0 - h.node[n].disp[0] / 1000.0f),
              1e-3f * std::fabs(h.gived[0][0].force));
  const Balance b = balance(h);
  EXPECT_NEAR(b.soil + b.supports, 0.0, 1e-3 * std::fabs(b.supports));
}

TEST(Stages, AnchorDepthsAreIncrementsAndEachStepDigsBelowItsAnchor) {
  CWall_ShuJu w;
  one_layer(w, 18, 30, 0);
  w.m_fDepth = 10.0f;
  w.m_nMaoNum = 3;  // three default supports, 2.5 m apart, over-dig 0.5 m
  w.m_nStoreyNum = 0;
  HPZ h;
  h.one_step = 0;
  ASSERT_EQ(h.SetData(&w), 1);
  const float depth[3] = {2.5f, 5.0f, 7.5f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(h.anchor[i].depth, depth[i]);
    EXPECT_FLOAT_EQ(h.step_depth[i], depth[i] + 0.5f);
  }
  EXPECT_FLOAT_EQ(h.step_depth[3], 10.0f);
  EXPECT_EQ(h.stage_num, 4);
}

TEST(Stages, BasementFloorsHoldTheWallWhereItStood) {
  CWall_ShuJu w = strutted_wall();
  w.m_nMaoNum = 1;
  w.m_nStoreyNum = 2;
  w.m_fStorey[1] = 4.0f;  // floors at 9 m and 5 m
  HPZ h;
  h.one_step = 0;
  ASSERT_EQ(h.SetData(&w), 1);
  ASSERT_EQ(h.stage_num, 4);
  EXPECT_FLOAT_EQ(h.floor_depth[1], 5.0f);
  active_table(h, 18, kKa, 15.0f);
  ASSERT_EQ(h.calculate_step(0), 1);
  ASSERT_EQ(h.calculate_step(1), 1);
  for (int stage = 2; stage < 4; ++stage) {
    SCOPED_TRACE(stage);
    const float held = h.gived[0][1].disp;  // lowest floor, at the pit bottom, as the stage before left it
    ASSERT_EQ(h.calculate_step(stage), 1);
    EXPECT_EQ(h.gived[0][1].state, 2);
    EXPECT_NEAR(h.node[h.gived[0][1].node].disp[0], held * 1000.0f, 1e-4f);
    // The floor's holding force is the slab's, not the soil's: the pressure at
    // the pit bottom is the one of the node's own soil spring.
    const int n = h.gived[0][1].node;
    const float trib = (h.node[n + 1].depth - h.node[n - 1].depth) / 2;
    EXPECT_NEAR(h.node[n].react[0], h.node[n].spring * h.node[n].disp[0] / 1000.0f / trib / (h.calc_width / 1000.0f),
                0.01f);
  }
  // In the last stage both floors act and the strut is gone from the beam.
  EXPECT_EQ(h.gived[0][2].state, 2);
  for (int k = 0; k < h.key_num; ++k) EXPECT_NE(h.key_kind[k], 0);
}

TEST(Stages, ThirtyOneStagesKeepTheirTableColumnsInBounds) {
  CWall_ShuJu w;
  one_layer(w, 18, 30, 0);
  w.m_fDepth = 30.0f;
  w.m_fQRCD = 8.0f;
  w.m_nMaoNum = 15;
  for (int i = 0; i < 15; ++i) {
    w.m_MaoGan[i] = CMaoGan{};
    w.m_MaoGan[i].m_fDist = 1.0f;
  }
  w.m_nStoreyNum = 15;
  for (float& s : w.m_fStorey) s = 1.5f;
  HPZ h;
  h.one_step = 0;
  ASSERT_EQ(h.SetData(&w), 1);
  ASSERT_EQ(h.stage_num, 31);
  active_table(h, 18, kKa, 38.0f);
  for (int i = 0; i < h.stage_num; ++i) ASSERT_EQ(h.calculate_step(i), 1) << i;
  EXPECT_EQ(w.m_nStageNum, 31);
  EXPECT_EQ(w.m_bPeiJinDone, 0);
  for (int v : w.m_nCarry) EXPECT_EQ(v, 0);
}

TEST(Stages, AFailedStepIsReportedAsFailure) {
  CPile_ShuJu p;
  one_layer(p, 18, 30, 0);
  p.m_nBottom = 0;
  p.m_nMaoNum = 0;
  HPZ h;
  ASSERT_EQ(h.SetData(&p), 1);
  h.elem_len = -1.0f;
  ClearMessageLog();
  EXPECT_EQ(h.calculate_DTQ(), 0);
  EXPECT_TRUE(logged("单元长度错误 !"));
  ClearMessageLog();
  EXPECT_EQ(h.calculate_step(5), 0);
  EXPECT_TRUE(logged("计算步骤越界 !"));
}

struct BadCase {
  const char* name;
  std::function<void(CWall_ShuJu&)> spoil;
  const char* message;
};

class ImpossibleData : public ::testing::TestWithParam<BadCase> {};

TEST_P(ImpossibleData, StopsWithItsMessageAndLeavesTheModelReusable) {
  CWall_ShuJu w = strutted_wall();
  GetParam().spoil(w);
  HPZ h;
  h.one_step = 0;
  ClearMessageLog();
  EXPECT_EQ(h.SetData(&w), 0);
  EXPECT_TRUE(logged(GetParam().message)) << GetParam().message;
  EXPECT_EQ(h.node_num, 0);
  CWall_ShuJu good = strutted_wall();
  EXPECT_EQ(h.SetData(&good), 1);
}

const BadCase kBadCases[] = {
    {"AnchorBelowThePit", [](CWall_ShuJu& w) { w.m_MaoGan[1].m_fDist = 8.0f; }, "锚杆高度错误"},
    {"AnchorOnTheDigLevel", [](CWall_ShuJu& w) { w.m_MaoGan[1].m_fDist = 7.0f; }, "锚杆高度错误"},
    {"TwoAnchorsOnOneDepth", [](CWall_ShuJu& w) { w.m_MaoGan[1].m_fDist = 0.0f; }, "锚杆高度错误"},
    {"OverDigBelowThePit", [](CWall_ShuJu& w) { w.m_MaoGan[1].m_fOverDig = 5.0f; }, "挖土深度错误"},
    {"NothingToDig", [](CWall_ShuJu& w) { w.m_fDepth = 0.0f; w.m_nMaoNum = 0; }, "挖土深度错误"},
    {"SoilShorterThanThePile", [](CWall_ShuJu& w) { w.m_Soil[0].m_fThick = 14.99f; }, "土层深度不足 !"},
    {"FloorAboveTheTop", [](CWall_ShuJu& w) { w.m_nStoreyNum = 2; w.m_fStorey[1] = 10.0f; }, "楼层高度错误"},
    {"SoilNailWall", [](CWall_ShuJu& w) { w.m_nType = 3; }, "发现 HPZ 不能计算的支护类型 !"},
    {"NegativeImportanceFactor", [](CWall_ShuJu& w) { w.m_fZhongYao = -1.0f; }, "基坑侧壁重要性系数不能为负数 !"},
    {"NoLayers", [](CWall_ShuJu& w) { w.m_nSoilNum = 0; }, "转化岩土数据时错误 !"},
    {"AnchorWithoutSpacing", [](CWall_ShuJu& w) { w.m_MaoGan[0].m_fSpace = 0.0f; }, "锚杆水平间距错误 !"},
};

INSTANTIATE_TEST_SUITE_P(Refused, ImpossibleData, ::testing::ValuesIn(kBadCases),
                         [](const ::testing::TestParamInfo<BadCase>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// Length of the bottom zone whose soil pressure is at least 1 kPa toward the
// retained soil, measured from the toe.
float reversed_zone(const HPZ& h) {
  const float toe = h.pit_depth + h.embed_len;
  float a = 0;
  for (int n = h.node_num - 1; n >= 0; --n) {
    a = toe - h.node[n].depth;
    if (!(h.node[n].react[0] >= 1.0f)) break;
  }
  return a;
}

// A cantilever pile dug 6 m with 3 m embedment in sand (m 10 MN/m4): its toe
// kicks back into the retained soil, where the back-side coefficient acts.
CPile_ShuJu cantilever(int method) {
  CPile_ShuJu p;
  one_layer(p, 18, 30, 0);
  p.m_bRect = 0;
  p.m_nBottom = 0;
  p.m_fDepth = 6.0f;
  p.m_fQRCD = 3.0f;
  p.m_nMaoNum = 0;
  p.m_nMethod = method;
  return p;
}

TEST(Stages, TheBackSideCoefficientActsWhereTheToeKicksBackIntoTheRetainedSoil) {
  CPile_ShuJu p = cantilever(0);
  HPZ h;
  ASSERT_EQ(h.SetData(&p), 1);
  active_table(h, 18, kKa, 9.0f);
  h.normal_k = 5.0f;
  h.reverse_k = 20.0f;
  ASSERT_EQ(h.calculate_DTQ(), 1);
  EXPECT_EQ(h.press_num, 2);  // the table survives the rounds
  const HPZ_NODE& toe = h.node[h.node_num - 1];
  ASSERT_GT(toe.disp[0], 0.0f);  // toward the retained soil
  // The rounds settle on the zone the last one measured.
  const float zone = reversed_zone(h);
  EXPECT_GT(zone, 0.3f);
  EXPECT_LT(zone, 1.5f);
  EXPECT_NEAR(h.reverse_len, zone, 0.1f);
  // m (z - z0) + A1 in the zone, m (z - z0) + A above it (kN/m3).
  EXPECT_NEAR(toe.k_above, 10000.0f * 3.0f + 20000.0f, 1.0f);
  for (int n = 0; n < h.node_num; ++n) {
    const HPZ_NODE& nd = h.node[n];
    if (nd.depth < 6.0f || nd.depth > 9.0f - zone - 0.01f) continue;
    EXPECT_NEAR(nd.k_above, 10000.0f * (nd.depth - 6.0f) + 5000.0f, 1.0f) << nd.depth;
  }
}

TEST(Stages, TheKMethodIsCalculatedOnceWithoutAReverseZone) {
  CPile_ShuJu p = cantilever(2);
  HPZ h;
  ASSERT_EQ(h.SetData(&p), 1);
  active_table(h, 18, kKa, 9.0f);
  h.reverse_k = 20.0f;
  ASSERT_EQ(h.calculate_DTQ(), 1);
  EXPECT_GT(reversed_zone(h), 0.3f);
  EXPECT_FLOAT_EQ(h.reverse_len, 0.0f);
}

}  // namespace
namespace {

TEST(Stages, AHingedFootKeepsItsReactionAsTheShearAboveIt) {
  CPile_ShuJu p = cantilever(0);
  p.m_nBottom = 1;
  HPZ h;
  ASSERT_EQ(h.SetData(&p), 1);
  active_table(h, 18, kKa, 9.0f);
  ASSERT_EQ(h.calculate_DTQ(), 1);
  // The foot reaction closes the horizontal balance of the pile: load plus
  // soil springs plus foot = 0, so the shear just above the foot is all of it.
  const Balance b = balance(h);
  const double foot = -(b.load + b.soil);
  ASSERT_GT(std::fabs(foot), 50.0);
  const HPZ_NODE& last = h.node[h.node_num - 1];
  EXPECT_NEAR(std::fabs(last.q_above[0]), std::fabs(foot), 0.01 * std::fabs(foot));
  EXPECT_FLOAT_EQ(last.q_below[0], 0.0f);
}

}  // namespace
namespace {

// Moment about the toe of the loads and the soil springs of the stage held
// (kN m per pile or per metre).
double moment_about_toe(const HPZ& h) {
  const double toe = h.pit_depth + h.embed_len, w = h.calc_width / 1000.0;
  double m = 0;
  for (int n = 0; n < h.node_num; ++n) {
    const double up = n > 0 ? h.node[n].depth - h.node[n - 1].depth : h.node[n].depth;
    const double down = n + 1 < h.node_num ? h.node[n + 1].depth - h.node[n].depth : 0.0;
    m -= h.node[n].react[0] * (up + down) / 2 * w * (toe - h.node[n].depth);
  }
  const int steps = 3000;
  for (int s = 0; s < steps; ++s) {
    const double z = (s + 0.5) * toe / steps;
    m += liner_inter_2_left(h.press_num, h.press_depth, h.press_above, h.press_below, static_cast<float>(z)) *
         toe / steps * h.pile_space / 1000.0 * (toe - z);
  }
  return m;
}

TEST(Stages, AFixedFootOrABaseSpringKeepsItsWholeMoment) {
  {
    // A fixed foot takes the whole moment of the loads and springs about it.
    CPile_ShuJu p = cantilever(0);
    p.m_nBottom = 2;
    HPZ h;
    ASSERT_EQ(h.SetData(&p), 1);
    active_table(h, 18, kKa, 9.0f);
    ASSERT_EQ(h.calculate_DTQ(), 1);
    const HPZ_NODE& foot = h.node[h.node_num - 1];
    const double m = moment_about_toe(h);
    ASSERT_GT(std::fabs(m), 100.0);
    EXPECT_NEAR(std::fabs(foot.m_above[0]), std::fabs(m), 0.02 * std::fabs(m));
    EXPECT_FLOAT_EQ(foot.m_below[0], foot.m_above[0]);
  }
  {
    // A base spring of m L d^3 / 3 = 10000 x 3 x 0.8^3 / 3 kN m per radian
    // holds the foot of a 0.8 m wall with the moment of its rotation.
    CWall_ShuJu w;
    one_layer(w, 18, 30, 0);
    w.m_fDepth = 6.0f;
    w.m_fQRCD = 3.0f;
    w.m_nMaoNum = 0;
    w.m_nStoreyNum = 0;
    HPZ h;
    h.base_spring = 1;
    ASSERT_EQ(h.SetData(&w), 1);
    active_table(h, 18, kKa, 9.0f);
    ASSERT_EQ(h.calculate_DTQ(), 1);
    const int last = h.node_num - 1;
    const double spring = 10000.0 * 3 * 0.8 * 0.8 * 0.8 / 3;
    ASSERT_GT(std::fabs(h.rotation[last]), 1e-3);
    EXPECT_NEAR(std::fabs(h.node[last].m_above[0]), spring * std::fabs(h.rotation[last]), 0.01 * spring * std::fabs(h.rotation[last]));
  }
}

}  // namespace

namespace {

// The wall at every node: depth, displacement, moment, shear and soil pressure.
std::vector<float> node_results(const HPZ& h) {
  std::vector<float> v;
  for (int n = 0; n < h.node_num; ++n) {
    const HPZ_NODE& nd = h.node[n];
    v.insert(v.end(), {nd.depth, nd.disp[0], nd.m_above[0], nd.q_below[0], nd.react[0]});
  }
  return v;
}

// A copy owns its arrays: the source may be destroyed or recalculated while
// the copy is read, and a copy made before the calculation calculates alike.
TEST(Copies, AModelAndItsCopyLiveApart) {
  CWall_ShuJu w = strutted_wall();
  auto ready = [&w](HPZ& h) {
    ASSERT_EQ(h.SetData(&w), 1);
    active_table(h, 18, kKa, 15.0f);
  };
  HPZ calculated;
  ready(calculated);
  ASSERT_EQ(calculated.calculate_DTQ(), 1);
  const std::vector<float> expected = node_results(calculated);
  ASSERT_FALSE(expected.empty());

  std::vector<float> copied;
  {
    auto source = std::make_unique<HPZ>();
    ready(*source);
    HPZ before(*source);  // copied before any calculation
    ASSERT_EQ(before.calculate_DTQ(), 1);
    EXPECT_EQ(node_results(before), expected);
    ASSERT_EQ(source->calculate_DTQ(), 1);
    HPZ after;
    after = *source;
    EXPECT_NE(after.node, source->node);
    EXPECT_NE(after.tuyali[0].depth, source->tuyali[0].depth);
    source.reset();
    copied = node_results(after);
    EXPECT_EQ(after.tuyali[0].count, calculated.tuyali[0].count);
  }
  EXPECT_EQ(copied, expected);

  HPZ_ZM zm;
  zm.one_step = 0;
  ASSERT_EQ(zm.SetData(&w), 1);
  active_table(zm, 18, kKa, 15.0f);
  zm.elem_len = 0.2f;
  zm.iterate = 0;
  HPZ_ZM zm_copy(zm);
  ASSERT_EQ(zm.calculate_ZM(0), 1);
  ASSERT_EQ(zm_copy.calculate_ZM(0), 1);
  EXPECT_EQ(node_results(zm_copy), node_results(zm));
}

}  // namespace
