// What an embankment on soft ground can have: each value no structure can
// have is refused naming its field and bound; the item types' defaults and
// values at the edge of what soil can have are kept.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>

#include "items/ComplexDamData.h"
#include "items/ComplexSubgradeData.h"
#include "items/SimpleDamData.h"
#include "items/SoftSoilData.h"
#include "items/WideningData.h"

namespace {

// Gives the text of the first limit the item breaks, or an empty string when it breaks none. An
// item with two impossible values reports just one of them, so a test must keep the rest of the
// item possible for the field it is after.
std::string Refusal(const CSoftSoilData& d) { return FirstImpossibleInput(SoftSoilLimits(d)).GetString(); }

TEST(SoftSoilLimits, EveryItemTypesDefaultIsKept) {
  // The derived items are held through base pointers rather than copied into a CSoftSoilData, so
  // each reaches SoftSoilLimits whole, with the defaults and type its own constructor set.
  const std::unique_ptr<CSoftSoilData> items[] = {
      std::make_unique<CSoftSoilData>(), std::make_unique<CComplexSubgradeData>(), std::make_unique<CSimpleDamData>(),
      std::make_unique<CComplexDamData>(), std::make_unique<CWideningData>()};
  for (const auto& d : items) EXPECT_EQ(Refusal(*d), "");
}

// One change to a fresh default item and the answer expected. The name also becomes the test's
// name with spaces and signs turned into underscores, so two names may not differ in punctuation
// alone.
struct LimitCase {
  const char* name;
  // Edits the default item in place. Fields it leaves alone keep their defaults, and several cases
  // below count on that.
  std::function<void(CSoftSoilData&)> mend;
  const char* said;  // a piece of the refusal; empty: kept
};

const LimitCase kCases[] = {
    {"negative top width", [](CSoftSoilData& d) { d.m_fTopWidth = -2; }, "路堤设计顶宽(m)"},
    {"fill without weight", [](CSoftSoilData& d) { d.m_aEmbLayers[0].m_Sample.m_fGama = 0; }, "路堤第1层土的重度(kN/m3)"},
    {"fill friction angle 90", [](CSoftSoilData& d) { d.m_aEmbLayers[0].m_Sample.m_fFai = 90; }, "路堤第1层土的内摩擦角(度)"},
    {"negative ground thickness", [](CSoftSoilData& d) { d.m_aGroundLayers[0].m_fBoreThick[0] = -3; },
     "第1层地基土在第1个钻孔处的厚度(m)"},
    {"negative sample weight", [](CSoftSoilData& d) { d.m_aGroundLayers[0].m_aSamples[0].m_fGama = -19; },
     "第1层地基土第1个取样的重度(kN/m3)"},
    {"no sample weight given",
     [](CSoftSoilData& d) {
       // Zero in every sample leaves the layer with no weight at all, so the refusal names the
       // layer. The negative weight above is refused by the number of its sample instead.
       for (int k = 0; k < d.m_aGroundLayers[0].m_aSamples.GetSize(); ++k) d.m_aGroundLayers[0].m_aSamples[k].m_fGama = 0;
     },
     "第1层地基土的重度(kN/m3)"},
    {"overlapping granular piles",
     [](CSoftSoilData& d) {
       // The treatment is switched on and given one zone so that its spacing counts. Piles 0.5 m
       // wide at 0.4 m centres would run into each other.
       d.m_bGranular = 1;
       d.m_nGranularZones = 1;
       d.m_aGranularZones[0].m_fDiameter = 0.5f;
       d.m_aGranularZones[0].m_fSpacing = 0.4f;
     },
     "第1区粒料桩间距(m)"},
    {"granular piles apart",
     [](CSoftSoilData& d) {
       // The same zone with 1.0 m clear between the piles (1.5 - 0.5) is kept, so the case above
       // is refused for its spacing and not for having granular piles.
       d.m_bGranular = 1;
       d.m_nGranularZones = 1;
       d.m_aGranularZones[0].m_fDiameter = 0.5f;
       d.m_aGranularZones[0].m_fSpacing = 1.5f;
     },
     ""},
    {"overlapping piles of a treatment not used",
     [](CSoftSoilData& d) {
       // With the flag at 0 the zone's values are not judged: a spacing of 0.1 m left over in an
       // unused treatment must not block the item.
       d.m_bRigidPiles = 0;
       d.m_aRigidZones[0].m_fSpacing = 0.1f;
     },
     ""},
    {"vertical fill slope", [](CSoftSoilData& d) { d.m_fSlope = 0; }, ""},
    // The fill layers below the top one may reach the height, never pass it; stages that
    // pass it are cut to it before the run, not refused (defaults: stages and layers of
    // 18.0 + 0.7 m).
    {"no height", [](CSoftSoilData& d) { d.m_fEmbHeight = 0; }, "路堤设计高度(m) = 0.000"},
    {"height lowered under the first fill layer", [](CSoftSoilData& d) { d.m_fEmbHeight = 12.0f; },
     "路堤第1~1层土厚度之和(m) = 18.000 不合理，应不大于 路堤设计高度 12.000"},
    {"stages and fill layer reaching the height", [](CSoftSoilData& d) { d.m_fEmbHeight = 18.0f; }, ""},
    {"stages passing the height",
     [](CSoftSoilData& d) {
       d.m_fEmbHeight = 18.0f;
       // The first fill layer goes under the height so that the stages alone pass it: 18.0 + 0.5 =
       // 18.5 m against 18.0 m. With the layer out of the question, an empty answer shows that the
       // stages are not refused.
       d.m_aEmbLayers[0].m_fThick = 17.0f;
       d.m_nStageCount = 3;
       d.m_fStageFill[1] = 0.5f;
     },
     ""},
    {"stages refitted, fill layers not",
     [](CSoftSoilData& d) {
       // The first stage now fits under 12 m, but the first fill layer still has its default 18.0
       // m, so the answer must name the layers.
       d.m_fEmbHeight = 12.0f;
       d.m_fStageFill[0] = 10.0f;
     },
     "路堤第1~1层土厚度之和(m)"},
    {"stages and layers refitted",
     [](CSoftSoilData& d) {
       d.m_fEmbHeight = 12.0f;
       d.m_fStageFill[0] = 10.0f;
       // 11.3 m and the second layer's default 0.7 m make up the 12.0 m height again.
       d.m_aEmbLayers[0].m_fThick = 11.3f;
     },
     ""},
    {"stages summing to the height only in decimals",  // 5.0f + 5.4f lies above 10.4f
     [](CSoftSoilData& d) {
       d.m_fEmbHeight = 10.4f;
       // Keeps the fill layer below 10.4 m. The default 18.0 m would be refused and hide what the
       // case asks about the stages.
       d.m_aEmbLayers[0].m_fThick = 10.0f;
       d.m_nStageCount = 3;
       d.m_fStageFill[0] = 5.0f;
       d.m_fStageFill[1] = 5.4f;
     },
     ""},
    {"instant settlement without modulus",
     [](CSoftSoilData& d) {
       // The flag decides whether the modulus is judged: zero is refused here, and the same zero
       // is kept further down with the flag at 0.
       d.m_bSecondary = 1;
       d.m_fImmediateE = 0;
     },
     "计算瞬时沉降地基弹性模量(MPa)"},
    {"negative instant settlement modulus",
     [](CSoftSoilData& d) {
       d.m_bSecondary = 1;
       d.m_fImmediateE = -4;
     },
     "计算瞬时沉降地基弹性模量(MPa)"},
    {"small instant settlement modulus",
     [](CSoftSoilData& d) {
       d.m_bSecondary = 1;
       // The bound shuts out zero and negative values but not small ones, so 0.01 MPa stays
       // possible.
       d.m_fImmediateE = 0.01f;
     },
     ""},
    {"instant modulus the empirical method does not read",
     [](CSoftSoilData& d) {
       d.m_bSecondary = 0;
       d.m_fImmediateE = 0;
     },
     ""},
    {"road pile without a wall",
     [](CSoftSoilData& d) {
       d.m_bRigidPiles = 1;
       d.m_nRigidZones = 1;
       // A road item keeps a rigid pile with no wall thickness. For a dam the same zero is
       // refused, as kDamCases shows, so the wall limit has to stay tied to the item type.
       d.m_aRigidZones[0].m_fWallThick = 0;
     },
     ""},
};

class SoftSoilLimitCases : public ::testing::TestWithParam<LimitCase> {};

TEST_P(SoftSoilLimitCases, RefusesWhatNoEmbankmentCanHaveNamingTheField) {
  CSoftSoilData d;
  // The default must be kept before the change is made. Otherwise a refusal could come from the
  // default item and the case would prove nothing about its field.
  ASSERT_EQ(Refusal(d), "");
  GetParam().mend(d);
  const std::string why = Refusal(d);
  // An empty piece needs its own comparison, because find("") matches at position 0 of any text
  // and the check below would pass even for a refused item.
  if (!*GetParam().said) {
    EXPECT_EQ(why, "");
    return;
  }
  // A piece is enough, so most cases fix the field's name, and those that spell out value and
  // bound fix the numbers too.
  EXPECT_NE(why.find(GetParam().said), std::string::npos) << why;
}

INSTANTIATE_TEST_SUITE_P(Cases, SoftSoilLimitCases, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string n;
  // gtest takes letters, digits and underscores in a test name, so "no height" becomes
  // "no_height". The cast is needed because isalnum is undefined for a negative char.
  for (const char* p = info.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return n;
});

// A pile spacing is told against the diameter it must exceed; a dam is named a dam.
TEST(SoftSoilLimits, BoundsFromOtherFieldsAreNamed) {
  CSoftSoilData d;
  d.m_bRigidPiles = 1;
  d.m_nRigidZones = 1;
  d.m_aRigidZones[0].m_fDiameter = 0.5f;
  // Spacing equal to the diameter is refused as well: 0.5 m against 0.5 m leaves the piles
  // touching.
  d.m_aRigidZones[0].m_fSpacing = 0.5f;
  const std::string why = Refusal(d);
  EXPECT_NE(why.find("刚性桩直径"), std::string::npos) << why;
  CSimpleDamData dam;
  dam.m_fTopWidth = -1;
  EXPECT_NE(Refusal(dam).find("堤坝设计顶宽(m)"), std::string::npos) << Refusal(dam);
  // The width is made possible again before the height is spoiled, since Refusal gives one answer
  // and the width would still be it.
  dam.m_fTopWidth = 20;
  dam.m_fEmbHeight = 0;
  EXPECT_NE(Refusal(dam).find("堤坝设计高度(m) = 0.000"), std::string::npos) << Refusal(dam);
  // A widening item's stages are elevations above its old embankment: not summed here.
  CWideningData widening;
  widening.m_fStageFill[0] = 2 * widening.m_fEmbHeight;
  EXPECT_EQ(Refusal(widening), "");
  widening.m_fEmbHeight = -1;
  EXPECT_NE(Refusal(widening).find("路堤设计高度(m) = -1.000"), std::string::npos) << Refusal(widening);
}

// The widening's given-time picture writes a number at every grid point: its
// step is refused where the grid would pass 2000 steps each way under the
// wider embankment (defaults: new base 77 m, half-width 1.5 x 77 / 2 = 57.75 m,
// depth 1 x 77 m).
TEST(SoftSoilLimits, WideningConsolidationPictureStepKeepsTheGridDrawable) {
  struct Case {
    const char* name;
    int map;
    float step, width;
    const char* said;  // a piece of the refusal; empty: kept
  };
  // The bounds follow from the 77 m base. Half-width 57.75 / 2000 = 0.0289 m, printed as 0.029,
  // refuses 0.01. Depth 77 / 2000 = 0.0385 m refuses 0.035, while a width factor of 0.1 brings the
  // other bound down to 3.85 / 2000 = 0.0019 m and out of the way. 0.04 clears both.
  const Case cases[] = {
      {"no picture asked for", 0, 0.001f, 1.5f, ""},
      {"the default step", 1, 2.0f, 1.5f, ""},
      {"too fine for the width", 1, 0.01f, 1.5f, "输出点的距离间隔(m) = 0.010 不合理，应不小于 输出水平范围半宽的1/2000 0.029"},
      {"too fine for the depth", 1, 0.035f, 0.1f, "输出点的距离间隔(m) = 0.035 不合理，应不小于 输出竖向深度的1/2000"},
      {"fine but within both", 1, 0.04f, 1.5f, ""},
  };
  for (const Case& c : cases) {
    CWideningData d;
    d.m_bConsolMap = c.map;
    d.m_fConsolMapStep = c.step;
    d.m_fConsolMapWidth = c.width;
    // Set here so that the depth bound stays at 0.0385 m in each case.
    d.m_fConsolMapDepth = 1;
    const std::string why = Refusal(d);
    if (!*c.said)
      EXPECT_EQ(why, "") << c.name;
    else
      EXPECT_NE(why.find(c.said), std::string::npos) << c.name << ": " << why;
  }
}

// One zone of pipe piles of diameter d (m) and wall (mm), 2 m apart.
void RigidPiles(CSoftSoilData& d, float diameter, float wall) {
  d.m_bRigidPiles = 1;
  d.m_nRigidZones = 1;
  d.m_aRigidZones[0].m_fDiameter = diameter;
  // Far enough apart for the diameters used here that the spacing limit does not answer before the
  // wall limit.
  d.m_aRigidZones[0].m_fSpacing = 2;
  // The wall is in millimetres and the diameter in metres. A 0.4 m pile has a radius of 200 mm, so
  // a wall of 199 is kept and 200, which closes the pile, is refused.
  d.m_aRigidZones[0].m_fWallThick = wall;
}

// A dam's sides climb from the toe to the crest, its water comes after its
// completion, and its body's soil (layers or regions) can be soil.
struct DamLimitCase {
  const char* name;
  // Chooses the class that is built. It must be true wherever mend casts to CComplexDamData, since
  // that static_cast is undefined on a simple dam.
  bool complex;
  std::function<void(CSimpleDamData&)> mend;
  const char* said;  // a piece of the refusal; empty: kept
};

const DamLimitCase kDamCases[] = {
    {"slope segment running back", false, [](CSimpleDamData& d) { d.m_aLeftSlope[1].dx = -1; }, "堤坝左侧第2段坡面水平投影长(m)"},
    {"vertical slope segment", false, [](CSimpleDamData& d) { d.m_aLeftSlope[1].dx = 0; }, ""},
    {"side below the base", false, [](CSimpleDamData& d) { d.m_aLeftSlope[0].dy = -1; }, "堤坝左侧第1段坡面竖向投影长(m)"},
    {"side above the crest", false,
     [](CSimpleDamData& d) {
       // Two segments make the first one not the last. The last segment is fitted to the crest and
       // its rise is not asked for, as the -50 case below shows, so with one segment the 19 m
       // would go unjudged.
       d.m_nRightSlopeCount = 2;
       d.m_aRightSlope[0] = d.m_aRightSlope[1] = DamSlopeSegment();
       d.m_aRightSlope[0].dy = 19;
     },
     "堤坝右侧第1段坡面竖向投影长(m)"},
    {"dip within the height", false, [](CSimpleDamData& d) { d.m_aLeftSlope[1].dy = -2; }, ""},
    {"last segment is fitted, not asked", false, [](CSimpleDamData& d) { d.m_aLeftSlope[2].dy = -50; }, ""},
    {"water before completion", false, [](CSimpleDamData& d) { d.m_fFillMonths = -1; }, "竣工至注水到工作水位时间(月)"},
    {"working level above the crest", false, [](CSimpleDamData& d) { d.m_fLeftWaterLevel = 30; }, ""},
    {"dam body without saturated weight", false, [](CSimpleDamData& d) { d.m_aEmbLayers[1].m_Sample.m_fGama1 = 0; },
     "堤坝第2层土的饱和重度(kN/m3)"},
    {"dam body friction under water 90", false, [](CSimpleDamData& d) { d.m_aEmbLayers[0].m_Sample.m_fFai1 = 90; },
     "堤坝第1层土的水下内摩擦角(度)"},
    {"region without weight", true,
     [](CSimpleDamData& d) { static_cast<CComplexDamData&>(d).m_aRegions[1].m_fGama = -18; }, "第2个堤坝土层的重度(kN/m3)"},
    {"region friction angle 95", true,
     [](CSimpleDamData& d) { static_cast<CComplexDamData&>(d).m_aRegions[0].m_fFai = 95; }, "第1个堤坝土层的内摩擦角(度)"},
    {"region tension under water", true,
     [](CSimpleDamData& d) { static_cast<CComplexDamData&>(d).m_aRegions[2].m_fC1 = -5; }, "第3个堤坝土层的水下内聚力(kPa)"},
    {"region of a count not used", true,
     [](CSimpleDamData& d) { static_cast<CComplexDamData&>(d).m_aRegions[5].m_fGama = -18; }, ""},
    {"complex dam side running back", true, [](CSimpleDamData& d) { d.m_aRightSlope[0].dx = -16; },
     "堤坝右侧第1段坡面水平投影长(m)"},
    {"pipe pile without a wall", false, [](CSimpleDamData& d) { RigidPiles(d, 0.4f, 0); }, "第1区管桩壁厚(mm)"},
    {"pipe pile wall half the diameter", false, [](CSimpleDamData& d) { RigidPiles(d, 0.4f, 200); },
     "第1区管桩壁厚(mm)"},
    {"pipe pile wall beyond the axis", true, [](CSimpleDamData& d) { RigidPiles(d, 0.4f, 250); }, "第1区管桩壁厚(mm)"},
    {"pipe pile wall of 80 mm", true, [](CSimpleDamData& d) { RigidPiles(d, 0.4f, 80); }, ""},
    {"pipe pile wall nearly closing the pile", false, [](CSimpleDamData& d) { RigidPiles(d, 0.4f, 199); }, ""},
    {"second zone without a wall", false,
     [](CSimpleDamData& d) {
       // The first zone gets a good wall and is copied into the second, so the -5 mm wall is the
       // one value left to refuse and the answer must carry zone number 2.
       RigidPiles(d, 0.4f, 80);
       d.m_nRigidZones = 2;
       d.m_aRigidZones[1] = d.m_aRigidZones[0];
       d.m_aRigidZones[1].m_fWallThick = -5;
     },
     "第2区管桩壁厚(mm)"},
    {"pipe piles not used", false,
     [](CSimpleDamData& d) {
       RigidPiles(d, 0.4f, 0);
       // Has to come after RigidPiles, which switches the treatment on.
       d.m_bRigidPiles = 0;
     },
     ""},
};

class DamLimitCases : public ::testing::TestWithParam<DamLimitCase> {};

TEST_P(DamLimitCases, RefusesWhatNoDamCanHaveNamingTheField) {
  // Both branches convert to a pointer to CSimpleDamData, so one test body and one kind of mend
  // serve both dam types.
  std::unique_ptr<CSimpleDamData> d =
      GetParam().complex ? std::make_unique<CComplexDamData>() : std::make_unique<CSimpleDamData>();
  ASSERT_EQ(Refusal(*d), "");
  GetParam().mend(*d);
  const std::string why = Refusal(*d);
  // Kept cases compare the whole text, as in the embankment cases, because an empty piece would be
  // found in any refusal.
  if (!*GetParam().said) {
    EXPECT_EQ(why, "");
    return;
  }
  EXPECT_NE(why.find(GetParam().said), std::string::npos) << why;
}

INSTANTIATE_TEST_SUITE_P(Cases, DamLimitCases, ::testing::ValuesIn(kDamCases), [](const auto& info) {
  std::string n;
  for (const char* p = info.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return n;
});

}  // namespace
