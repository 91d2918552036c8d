// What each kind of structure can have: the default item of every kind
// passes, and a value no channel, pipe, sluice, tunnel or basin can have is
// refused naming its field and the value that bounds it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "canalworkengine/siphon.h"
#include "canalworkengine/sluice.h"
#include "channel/OpenChannel.h"
#include "dissipator/EnergyDissipator.h"
#include "services/ItemLimits.h"
#include "suite/box_recorder.h"
#include "tunnel/HydroTunnel.h"

namespace {

// An empty string means that every bound in the list holds; otherwise it is the sentence for the
// bound that fails first, in the order the limits function pushed them.
std::string Refusal(const CInputLimits& t) { return FirstImpossibleInput(t).GetString(); }

// The other tests change a field or two of a default item and expect one refusal. That only works
// while the untouched defaults pass, so a default that breaks a bound shows up here first.
TEST(ItemLimits, TheDefaultItemOfEveryKindKeepsEveryBound) {
  EXPECT_EQ(Refusal(SiphonLimits(CDaoHongXiHydroData())), "");
  EXPECT_EQ(Refusal(ChannelLimits(COpenChannelData())), "");
  EXPECT_EQ(Refusal(SluiceLimits(CShuiZhaVOVData())), "");
  EXPECT_EQ(Refusal(TunnelLimits(CHydroTunnelData())), "");
  EXPECT_EQ(Refusal(DissipatorLimits(CEnergyDissipatorData())), "");
}

// One row of a table: change is applied to a default-built T, and said is the text the refusal has
// to contain, often with the offending value and its bound printed to three decimals.
template <class T>
struct Case {
  const char* name;
  std::function<void(T&)> change;
  const char* said;
};

// Looks for said anywhere in the refusal, so a row may give just the field name. An empty said
// would be found in any text and prove nothing; rows expecting no refusal must compare the whole
// string instead. T has to be written out at the call, because it cannot be deduced from a plain
// function passed as a std::function.
template <class T>
void Expect(const Case<T>& c, const std::function<CInputLimits(const T&)>& limits) {
  SCOPED_TRACE(c.name);
  T d;
  c.change(d);
  const std::string why = Refusal(limits(d));
  EXPECT_NE(why.find(c.said), std::string::npos) << why;
}

TEST(ItemLimits, AChannelHoldsItsWaterWithinItsSection) {
  const Case<COpenChannelData> cases[] = {
      {"depth above the channel (trapezoid)",
       [](COpenChannelData& d) { d.m_fH0 = 6; }, "渠底水深h0(m) = 6.000 不合理，应不大于 渠道深度H 5.000"},
      {"circle filled above its diameter",
       [](COpenChannelData& d) {
         // Kind 1 reads m_fB as the diameter. The bound is strict, so a depth of 2 in a circle of
         // 2 is refused although it does not exceed it.
         d.m_nSectionKind = 1;
         d.m_fB = 2;
         d.m_fH0 = 2;
       },
       "渠道中水深h0(m) = 2.000 不合理，应小于 圆形断面的直径d 2.000"},
      {"kinetic energy factor below one",
       [](COpenChannelData& d) {
         // Flow kind 1 brings in the surface-profile bounds, and the energy factor is the first of
         // them, ahead of the starting depth.
         d.m_nFlowKind = 1;
         d.m_fAlpha = 0.9f;
       },
       "动能修正系数α"},
      {"a profile from no depth",
       [](COpenChannelData& d) {
         d.m_nFlowKind = 1;
         d.m_fStartDepth = 0;
       },
       "推算水面曲线的起始水深(m) = 0.000 不合理，应大于 0.000"},
      {"pieces longer than a reach (downstream start)",
       [](COpenChannelData& d) {
         d.m_nFlowKind = 1;
         d.m_nProfileKind = 1;
         // A negative length is legal and its absolute value is the reach: -50 gives 50, which
         // passes as a length and then bounds the 60 m piece.
         d.m_fLength = -50;
         d.m_fSegLen = 60;
       },
       "水面曲线分段长度(m) = 60.000 不合理，应不大于 渠道全长 50.000"},
      {"scour limit below the silting limit",
       [](COpenChannelData& d) {
         // Zero switches the velocity check on. The silting limit of 2 passes its own bound of not
         // less than 0, so the refusal falls on the scour limit, which must exceed it.
         d.m_nCheckVelocity = 0;
         d.m_fVc = 1;
         d.m_fVy = 2;
       },
       "渠道的容许不冲流速(m/s) = 1.000 不合理，应大于 容许不淤流速 2.000"},
  };
  for (const auto& c : cases) Expect<COpenChannelData>(c, ChannelLimits);
}

// The edges real channels and tunnels have are taken: a berm below the water
// (its depth is measured down from the channel's top) or at the bed, a clear
// water canal with no silting limit, a level curve of one level.
TEST(ItemLimits, RealStructuresAtTheirEdgesAreTaken) {
  // Section kind 0 is the form with berms. With a channel 5 deep and water 3 deep, a berm depth of
  // 4 puts the berm 1 m above the bed and so under water.
  auto compound = [](COpenChannelData& d) {
    d.m_nSectionKind = 0;
    d.m_fH = 5;
    d.m_fH0 = 3;
  };
  const Case<COpenChannelData> channels[] = {
      {"berms deeper than the water", [&](COpenChannelData& d) { compound(d), d.m_fH1 = 4, d.m_fH2 = 3.5f; }, ""},
      {"a berm at the bed", [&](COpenChannelData& d) { compound(d), d.m_fH1 = 5; }, ""},
      {"a reach of compound start form", [&](COpenChannelData& d) {
         // With profile kind 1 the berm bounds follow m_nStartKind rather than m_nSectionKind,
         // which is why this row leaves the section kind alone.
         d.m_nFlowKind = 1, d.m_nProfileKind = 1, d.m_nStartKind = 0, d.m_fH1 = 4, d.m_fStartDepth = 1;
       }, ""},
      {"no silting limit",
       [](COpenChannelData& d) {
         d.m_nCheckVelocity = 0;
         d.m_fVy = 0;
       },
       ""},
  };
  for (const auto& c : channels) {
    SCOPED_TRACE(c.name);
    COpenChannelData d;
    c.change(d);
    // Compared whole, because an empty said would match any refusal in Expect.
    EXPECT_EQ(Refusal(ChannelLimits(d)), c.said);
  }
  CHydroTunnelData one;
  // Equal levels are legal, and the limits hold no bound between the two at all; the order of the
  // levels is checked by CheckInput.
  one.m_fMinLevel = one.m_fMaxLevel;
  EXPECT_EQ(Refusal(TunnelLimits(one)), "");
}

TEST(ItemLimits, ABermLiesWithinTheChannelsDepth) {
  const Case<COpenChannelData> cases[] = {
      {"left berm below the bed",
       [](COpenChannelData& d) {
         // The berm bounds apply to form 0 only, so the kind has to be set before the berm depth
         // matters.
         d.m_nSectionKind = 0;
         d.m_fH1 = 6;
       },
       "左戗道深度h1(m) = 6.000 不合理，应不大于 渠道深度H 5.000"},
      {"right berm above the top",
       [](COpenChannelData& d) {
         d.m_nSectionKind = 0;
         d.m_fH2 = -1;
       },
       "右戗道深度h2(m) = -1.000 不合理，应不小于 0.000"},
      {"a reach starting compound",
       [](COpenChannelData& d) {
         // Flow kind 1 and profile kind 1 together make the start form decide. The section kind
         // stays at its default, so this refusal shows that m_nStartKind was read.
         d.m_nFlowKind = 1;
         d.m_nProfileKind = 1;
         d.m_nStartKind = 0;
         d.m_fStartDepth = 1;
         d.m_fH2 = 5.5f;
       },
       "右戗道深度h2(m) = 5.500 不合理，应不大于 渠道深度H 5.000"},
      {"silting limit below nothing",
       [](COpenChannelData& d) {
         d.m_nCheckVelocity = 0;
         // The silting limit's own bound is pushed before the comparison with the scour limit, so
         // a negative value is refused under its own name.
         d.m_fVy = -0.5f;
       },
       "渠道的容许不淤流速(m/s) = -0.500 不合理，应不小于 0.000"},
  };
  for (const auto& c : cases) Expect<COpenChannelData>(c, ChannelLimits);
}

// The free-surface and the semi-pressure tunnel have one section: one of no
// size, a design of no ratio or an arch of no angle is refused naming it, as
// is a lining of no roughness in any flow state: none of them is a tunnel
// to calculate.
TEST(ItemLimits, TunnelSectionsHaveASize) {
  const Case<CHydroTunnelData> cases[] = {
      {"free-surface arch of no height",
       [](CHydroTunnelData& d) {
         // Regime 1 is the free surface, 2 the semi-pressure flow. The row sets no section type
         // and expects the arch wording, so it rests on the default section being an arch.
         d.m_nFlowRegime = 1;
         d.m_fHeight = 0;
       },
       "拱形断面高度(m) = 0.000 不合理，应大于 0.000"},
      {"semi-pressure rectangle of no width",
       [](CHydroTunnelData& d) {
         d.m_nFlowRegime = 2;
         d.m_nSectionType = 1;
         d.m_fWidth = 0;
       },
       "矩形断面宽度(m) = 0.000 不合理，应大于 0.000"},
      {"semi-pressure circle of no diameter",
       [](CHydroTunnelData& d) {
         d.m_nFlowRegime = 2;
         // Type 0 is the circle: m_fHeight holds its diameter and no width bound is pushed for it.
         d.m_nSectionType = 0;
         d.m_fHeight = -1;
       },
       "圆形断面直径(m) = -1.000"},
      {"free-surface design of no ratio",
       [](CHydroTunnelData& d) {
         d.m_nFlowRegime = 1;
         // Target 1 is the design, where the height and width bounds give way to one on their
         // ratio.
         d.m_nFreeTarget = 1;
         d.m_nSectionType = 1;
         d.m_fAspectRatio = 0;
       },
       "矩形断面高宽比 = 0.000 不合理，应大于 0.000"},
      {"free-surface arch of no angle",
       [](CHydroTunnelData& d) {
         d.m_nFlowRegime = 1;
         // The angle must lie from 0.01 to 180 with both ends included. Unlike a pressure tunnel's
         // segments, this section is given no exception for a zero angle.
         d.m_fArchAngle = 0;
       },
       "拱形断面中心角(度) = 0.000 不合理，应不小于 0.010"},
      {"pressure tunnel of no roughness", [](CHydroTunnelData& d) { d.m_fLiningRoughness = 0; }, "隧洞衬砌的粗糙系数 = 0.000"},
      {"semi-pressure tunnel of no roughness",
       [](CHydroTunnelData& d) {
         d.m_nFlowRegime = 2;
         // Roughness is bounded before the flow regime is looked at, so the same refusal comes in
         // each regime.
         d.m_fLiningRoughness = 0;
       },
       "隧洞衬砌的粗糙系数 = 0.000"},
  };
  for (const auto& c : cases) Expect<CHydroTunnelData>(c, TunnelLimits);
  // A design reads neither the height nor the width.
  CHydroTunnelData design;
  design.m_nFlowRegime = 1;
  design.m_nFreeTarget = 1;
  design.m_fHeight = design.m_fWidth = 0;
  EXPECT_EQ(Refusal(TunnelLimits(design)), "");
}

// What the tunnel's own input check tells in its own words and order (a
// highest level below the lowest, an arch of no central angle) the limits
// leave to it; an arch angle beyond what a section can have they refuse.
TEST(ItemLimits, TunnelChecksOfItsOwnAreLeftToIt) {
  // Records the message boxes that CheckInput raises, so that their number and wording can be
  // checked below.
  suite_test::BoxRecorder boxes;
  CHydroTunnelData high;
  high.m_fMaxLevel = high.m_fMinLevel - 1;
  EXPECT_EQ(Refusal(TunnelLimits(high)), "");
  EXPECT_EQ(high.CheckInput(), -1);
  CHydroTunnelData arch;
  arch.m_Segments[2].m_nSectionType = 2;
  // The angle bound of a segment is pushed only when the angle reaches m_fTol. Zero stays under it
  // and is passed over here, while 0.005 in the next test is refused.
  arch.m_Segments[2].m_fArchAngle = 0;
  EXPECT_EQ(Refusal(TunnelLimits(arch)), "");
  // Counted after both TunnelLimits calls: the single box comes from CheckInput, so the limits
  // only return text and raise no box themselves.
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], "提示：最高水位必须大于等于最低水位！请重新交互数据。");
  // Index 2 is told as segment 3, since the messages count from one.
  arch.m_Segments[2].m_fArchAngle = 200;
  EXPECT_EQ(Refusal(TunnelLimits(arch)), "第3段拱形中心角(度) = 200.000 不合理，应不小于 0.010且不大于 180.000。");
}

// Rows are built in place, one refusal for each call. Where the expected text ends in a number,
// that number is the bound taken from another field of the default item, so changing such a
// default means changing the text here.
TEST(ItemLimits, PipesTunnelsSluicesAndBasinsKeepTheirLevelsAndBends) {
  Expect<CDaoHongXiHydroData>({"outlet above the inlet", [](CDaoHongXiHydroData& d) { d.m_fDownWaterLevel = 111; },
                               "下游水位高程(m) = 111.000 不合理，应小于 上游水位高程 110.000"},
                              SiphonLimits);
  Expect<CDaoHongXiHydroData>({"inviscid water", [](CDaoHongXiHydroData& d) { d.m_fNu = 0; }, "水的运动粘滞系数"},
                              SiphonLimits);
  Expect<CDaoHongXiHydroData>({"a bend of no angle",
                               [](CDaoHongXiHydroData& d) {
                                 // Changes every bend, so the test need not know where the default
                                 // item has one. The limits look only at segments between the
                                 // first and the last, and name the first bend that fails.
                                 for (int i = 0; i < d.m_nSegmentCount; ++i)
                                   if (d.m_Segments[i].m_nKind == DHX_WANGUAN) d.m_WanGuan[i].m_fTheta = 0;
                               },
                               "弯道的圆心角α(度) = 0.000 不合理，应大于 0.000"},
                              SiphonLimits);
  Expect<CDaoHongXiHydroData>({"a bend round a point inside the pipe",
                               [](CDaoHongXiHydroData& d) {
                                 // The default pipe is 1.0 across, so the axis radius must exceed
                                 // 0.5; 0.3 would put the turning point inside the pipe.
                                 for (int i = 0; i < d.m_nSegmentCount; ++i)
                                   if (d.m_Segments[i].m_nKind == DHX_WANGUAN) d.m_WanGuan[i].m_fR = 0.3f;
                               },
                               "弯道轴线的转弯半径R(m) = 0.300 不合理，应大于 截面内直径的一半 0.500"},
                              SiphonLimits);
  Expect<CShuiZhaVOVData>({"pool below the crest", [](CShuiZhaVOVData& d) { d.m_fUpLevel = 92; },
                           "上游水位(m) = 92.000 不合理，应大于 堰顶高程 93.000"},
                          SluiceLimits);
  Expect<CHydroTunnelData>({"an arch flatter than any roof",
                            [](CHydroTunnelData& d) {
                              d.m_Segments[2].m_nSectionType = 2;
                              d.m_Segments[2].m_fArchAngle = 0.005f;
                            },
                            "第3段拱形中心角(度) = 0.005 不合理，应不小于 0.010"},
                           TunnelLimits);
  // This bound is pushed only when m_nCheckCavitation is 1, so the row relies on the default item
  // having that check on.
  Expect<CHydroTunnelData>({"vapour above the atmosphere", [](CHydroTunnelData& d) { d.m_fVapourHead = 10; },
                            "水的气化压力水柱(m)"},
                           TunnelLimits);
  Expect<CHydroTunnelData>({"bend tighter than the tunnel",
                            [](CHydroTunnelData& d) {
                              // Kind 4 is the turning segment. Its radius must exceed half its own
                              // height, here 6 / 2 = 3, so 2 is refused.
                              for (CTunnelSegment& s : d.m_Segments)
                                if (s.m_nKind == 4) s.m_fTurnRadius = 2;
                            },
                            "转弯段半径(m) = 2.000 不合理，应大于 洞高(直径)的一半 3.000"},
                           TunnelLimits);
  Expect<CEnergyDissipatorData>({"tailwater above the pool",
                                 [](CEnergyDissipatorData& d) { d.m_fDownLevels[0] = d.m_fUpLevels[0] + 1; },
                                 "第1组下游水位(m)"},
                                DissipatorLimits);
  Expect<CEnergyDissipatorData>({"pool below the floor",
                                 [](CEnergyDissipatorData& d) { d.m_fUpLevels[0] = d.m_fUpBottom - 1; },
                                 "第1组上游水位(m) = 27.000 不合理，应大于 上游底部高程 28.000"},
                                DissipatorLimits);
}

}  // namespace
