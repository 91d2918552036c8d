// Compression modulus of the ground under the embankment load.
#include "items/SoftSoilData.h"

float CSoftSoilData::ModulusUnderLoadAt(float z) {
  const float xc = CentreLineX();
  const float added = ComputeAdditionalStress(this, z, xc);
  const float total = SelfWeightStressAt(xc, z);
  float submerged = z - m_fWaterDepth;
  if (submerged < 0) submerged = 0;
  const float p1 = total - 10 * submerged;  // effective self-weight stress
  return LayerModulusAtDepth(z, p1, p1 + added);
}
