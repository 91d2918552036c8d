// Weight and pressure of the lightweight fill for the EPS and foamed-soil checks.
#include "items/SoftSoilData.h"

float CSoftSoilData::EpsStackLoad(int mode, int perUnit, const CArray<LoadStripRec>* stack, int withWrap) {
  if (mode == 1) {  // foamed light soil
    if (perUnit) return m_FoamLayer.m_fGama * m_FoamLayer.m_fThick;
    float load = 0, area = 0;
    IntegrateStressDiagrams(this, load, area);
    return load;
  }
  if (mode != 0) return 0;
  const CArray<LoadStripRec>& s = stack ? *stack : m_aLoads;
  float sum = 0;
  for (int i = 0; i < s.GetSize(); ++i) {
    const float gamma = EpsMaterialValue(s[i].kind, 1);
    sum += perUnit ? gamma * EpsMaterialValue(s[i].kind, 0) : gamma * s[i].thick * s[i].width;
  }
  if (sum >= 0.00001f && withWrap) {
    const float gw = EpsMaterialValue(kEpsWrapSoil, 1);
    sum += perUnit ? gw * EpsMaterialValue(kEpsWrapSoil, 0) : gw * 2 * WrapSoilArea(stack);
  }
  return sum;
}
