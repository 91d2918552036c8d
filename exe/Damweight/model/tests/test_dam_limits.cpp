// What a dam's data can hold: the default dam passes, and each value no dam,
// fill or silt can have is refused naming its field and what bounds it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dam_data.h"
#include "dam_limits.h"

namespace {

struct Case {
  const char* name;
  std::function<void(CDamData&)> change;
  const char* said;  // a piece of the refusal: the field and its bound
};

TEST(DamLimits, TheDefaultDamOfBothEditionsKeepsEveryBound) {
  for (int code : {0, 1}) {
    CDamItem item;
    item.m_nCode = code;
    EXPECT_EQ(std::string(FirstImpossibleInput(DamLimits(item.Current())).GetString()), "") << code;
  }
}

TEST(DamLimits, ValuesNoDamCanHaveAreRefusedByName) {
  const Case cases[] = {
      {"no height", [](CDamData& d) { d.m_fDamHeight = 0; }, "坝体高度(m) = 0.000"},
      {"weightless concrete", [](CDamData& d) { d.m_fConcreteGamma = 0; }, "混凝土容重(kN/m3)"},
      {"weightless water", [](CDamData& d) { d.m_fWaterGamma[2] = 0; }, "校核洪水位水容重(kN/m3)"},
      {"silt heavier under water than dry",
       [](CDamData& d) { d.m_fSiltGammaBuoyant = d.m_fSiltGamma + 1; }, "淤沙浮容重(kN/m3) = 17.500 不合理，应小于 淤沙天然容重"},
      {"silt friction of 90 degrees", [](CDamData& d) { d.m_fSiltPhi = 90; }, "淤沙的内摩擦角(度)"},
      {"fill over the crest", [](CDamData& d) { d.m_fFillTopElev[1] = 125; },
       "下游土土层上表面标高(m) = 125.000 不合理，应不大于 坝顶标高 120.000"},
      {"fill buoyant above natural", [](CDamData& d) { d.m_fFillGammaBuoyant[1] = 21; }, "下游土土的浮容重(kN/m3)"},
      {"wall friction above soil friction", [](CDamData& d) { d.m_fFillDelta[0] = 12; },
       "上游土土的外摩擦角δ(度) = 12.000 不合理，应不大于 土的内摩擦角φ 10.000"},
      // phi 10: Rankine's passive coefficient is tan^2(50) = 1.420.
      {"earth pressure above passive", [](CDamData& d) { d.m_fEarthPressureCoef[0] = 1.5f; },
       "上游土土压力系数K = 1.500 不合理，应不大于 其内摩擦角的被动土压力系数 1.420"},
      {"no earth pressure", [](CDamData& d) { d.m_fEarthPressureCoef[1] = 0; }, "下游土土压力系数K = 0.000"},
      {"a fetch of negative length", [](CDamData& d) { d.m_fFetch[1] = -10; }, "设计洪水位风区长度(m) = -10.000"},
      {"a fetch with no water", [](CDamData& d) { d.m_fFetchDepth[2] = 0; }, "校核洪水位风区内平均水深(m) = 0.000"},
      {"acceleration of two g", [](CDamData& d) { d.m_fSeismicAccel = 2; }, "水平向地震设计加速度(g)"},
      {"floes acting on no width",
       [](CDamData& d) {
         d.m_nIceKind = 2;
         d.m_fIceActionLength = 0;
       },
       "动冰作用宽度(m) = 0.000"},
      {"floes of negative area",
       [](CDamData& d) {
         d.m_nIceKind = 2;
         d.m_fIceFloeArea = -0.16f;
       },
       "动冰冰块面积(m2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDamItem item;
    CDamData& d = item.Current();
    c.change(d);
    const std::string why = FirstImpossibleInput(DamLimits(d)).GetString();
    EXPECT_NE(why.find(c.said), std::string::npos) << why;
  }
}

// Values at the edge of what a dam's materials can be are taken.
TEST(DamLimits, EdgeValuesARealDamCanHaveAreTaken) {
  const Case cases[] = {
      {"frictionless silt (a heavy fluid)", [](CDamData& d) { d.m_fSiltPhi = 0; }, ""},
      {"a fetch of no length (a calm reservoir)", [](CDamData& d) { d.m_fFetch[0] = 0; }, ""},
      // At rest with no friction K0 = 1 - sin 0 = 1, the passive coefficient.
      {"frictionless fill at rest",
       [](CDamData& d) {
         d.m_fFillPhi[0] = 0;
         d.m_fFillDelta[0] = 0;
         d.m_fEarthPressureCoef[0] = 1;
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDamItem item;
    CDamData& d = item.Current();
    c.change(d);
    EXPECT_EQ(std::string(FirstImpossibleInput(DamLimits(d)).GetString()), c.said);
  }
}

// A fill or silt that is not there is not measured.
TEST(DamLimits, AbsentFillsAndSiltAreNotMeasured) {
  CDamItem item;
  CDamData& d = item.Current();
  d.m_bFill[0] = d.m_bFill[1] = 0;
  d.m_fEarthPressureCoef[0] = d.m_fEarthPressureCoef[1] = 0;
  d.m_bSilt = 0;
  d.m_fSiltPhi = 95;
  d.m_bWave = 0;  // without waves the fetches are not read
  d.m_fFetchDepth[0] = 0;
  d.m_nIceKind = 1;  // static ice: the floes' values are not read
  d.m_fIceActionLength = 0;
  EXPECT_EQ(std::string(FirstImpossibleInput(DamLimits(d)).GetString()), "");
}

}  // namespace
