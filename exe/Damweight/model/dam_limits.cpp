#include "dam_limits.h"

#include <cmath>

#include "dam_data.h"

namespace {

// Rankine's passive coefficient: no fill pushes harder on a wall than the
// soil's own passive resistance.
double PassiveCoefficient(double phiDegrees) {
  // Without friction the coefficient is 1 exactly (tan 45 rounds below 1, which
  // would refuse the at-rest pressure of such a fill).
  if (phiDegrees <= 0) return 1.0;
  const double t = std::tan((45.0 + phiDegrees / 2.0) * 3.141592653589793 / 180.0);
  return t * t;
}

CString Sided(int side, const char* what) { return CString(side == 0 ? "上游土" : "下游土") + what; }

}  // namespace

CInputLimits DamLimits(const CDamData& d) {
  CInputLimits t;
  t.push_back(Above("坝体高度(m)", d.m_fDamHeight, 0));
  t.push_back(AtLeast("坝顶宽度(m)", d.m_fCrestWidth, 0));
  static const char* const waters[4] = {"正常蓄水位水容重(kN/m3)", "设计洪水位水容重(kN/m3)", "校核洪水位水容重(kN/m3)",
                                        "冬季库水位水容重(kN/m3)"};
  for (int c = 0; c < 4; ++c) t.push_back(Above(waters[c], d.m_fWaterGamma[c], 0));
  t.push_back(Above("混凝土容重(kN/m3)", d.m_fConcreteGamma, 0));
  t.push_back(Above("混凝土抗压强度(MPa)", d.m_fConcreteCompressive, 0));
  if (d.m_bSilt) {
    t.push_back(AtMost("淤沙上表面标高(m)", d.m_fSiltTopElev, d.m_fCrestElev, "坝顶标高"));
    t.push_back(Above("淤沙厚度(m)", d.m_fSiltThickness, 0));
    t.push_back(Above("淤沙天然容重(kN/m3)", d.m_fSiltGamma, 0));
    t.push_back(Above("淤沙浮容重(kN/m3)", d.m_fSiltGammaBuoyant, 0));
    // Under water a soil weighs its own weight less the water's.
    t.push_back(Below("淤沙浮容重(kN/m3)", d.m_fSiltGammaBuoyant, d.m_fSiltGamma, "淤沙天然容重"));
    // A silt of no friction presses as a heavy fluid (Ka = 1).
    t.push_back(AtLeast("淤沙的内摩擦角(度)", d.m_fSiltPhi, 0));
    t.push_back(Below("淤沙的内摩擦角(度)", d.m_fSiltPhi, 90));
  }
  for (int s = 0; s < 2; ++s) {
    if (!d.m_bFill[s]) continue;
    t.push_back(AtMost(Sided(s, "土层上表面标高(m)"), d.m_fFillTopElev[s], d.m_fCrestElev, "坝顶标高"));
    t.push_back(Above(Sided(s, "土层厚度(m)"), d.m_fFillThickness[s], 0));
    t.push_back(Above(Sided(s, "土的天然容重(kN/m3)"), d.m_fFillGamma[s], 0));
    t.push_back(Above(Sided(s, "土的浮容重(kN/m3)"), d.m_fFillGammaBuoyant[s], 0));
    t.push_back(Below(Sided(s, "土的浮容重(kN/m3)"), d.m_fFillGammaBuoyant[s], d.m_fFillGamma[s], "土的天然容重"));
    t.push_back(AtLeast(Sided(s, "土的内摩擦角φ(度)"), d.m_fFillPhi[s], 0));
    t.push_back(Below(Sided(s, "土的内摩擦角φ(度)"), d.m_fFillPhi[s], 90));
    t.push_back(AtLeast(Sided(s, "土的外摩擦角δ(度)"), d.m_fFillDelta[s], 0));
    t.push_back(AtMost(Sided(s, "土的外摩擦角δ(度)"), d.m_fFillDelta[s], d.m_fFillPhi[s], "土的内摩擦角φ"));
    t.push_back(Above(Sided(s, "土压力系数K"), d.m_fEarthPressureCoef[s], 0));
    t.push_back(AtMost(Sided(s, "土压力系数K"), d.m_fEarthPressureCoef[s], PassiveCoefficient(d.m_fFillPhi[s]),
                       "其内摩擦角的被动土压力系数"));
    t.push_back(Above(Sided(s, "土压力修正系数"), d.m_fEarthPressureCorr[s], 0));
  }
  if (d.m_bWave) {
    t.push_back(Above("计算风速(50年一遇)(m/s)", d.m_fWindSpeed50, 0));
    t.push_back(Above("计算风速(多年平均最大)(m/s)", d.m_fWindSpeedMean, 0));
    // The wave formulas divide by the fetch's mean depth; a fetch of no length is a calm reservoir.
    static const char* const cases[3] = {"正常蓄水位", "设计洪水位", "校核洪水位"};
    for (int c = 0; c < 3; ++c) {
      t.push_back(AtLeast(CString(cases[c]) + "风区长度(m)", d.m_fFetch[c], 0));
      t.push_back(Above(CString(cases[c]) + "风区内平均水深(m)", d.m_fFetchDepth[c], 0));
    }
  }
  if (d.m_nIceKind == 2) {
    // The floe force takes the root of area times strength over the width it acts on.
    t.push_back(AtLeast("动冰冰块流速(m/s)", d.m_fIceFloeSpeed, 0));
    t.push_back(AtLeast("动冰冰块厚度(m)", d.m_fIceFloeThickness, 0));
    t.push_back(AtLeast("动冰冰块面积(m2)", d.m_fIceFloeArea, 0));
    t.push_back(Above("动冰作用宽度(m)", d.m_fIceActionLength, 0));
    t.push_back(AtLeast("动冰的抗压强度(MPa)", d.m_fIceStrength, 0));
  }
  if (d.m_bSeismic) t.push_back(Within("水平向地震设计加速度(g)", d.m_fSeismicAccel, 0, 1));
  return t;
}
