// The parameter lines of the treated zones above the slice table: what the
// composite strength of the granular and cement-soil zones is made of. Each
// is written once per calculation object, before its first slice row.
#include "drawkit3d/textfile.h"
#include <cmath>
#include <cstdio>

#include "items/SoftSoilData.h"
#include "stability/SlipCircle.h"
#include "stability/SliceConstants.h"

namespace {

using namespace slice_constants;

struct StressFactors {
  float eta, muc, mus;
};

StressFactors FactorsOf(const TreatmentZoneRec& zone) {
  const float eta = CSlipCircleCalc::ZoneReplacementRatio(zone);
  const float n = zone.m_fStressRatio;
  return {eta, n / ((n - 1) * eta + 1), 1 / ((n - 1) * eta + 1)};
}

}  // namespace

int CSlipCircleCalc::WriteGranularZoneLine(FILE* fp) {
  if (!m_pItem || !m_pItem->m_bGranular) return 0;
  if (m_pItem->IsWidening() || m_nRowNo != 1 || !fp) return 1;
  const GranularZoneRec& z = m_pItem->m_aGranularZones[0];
  const StressFactors f = FactorsOf(z);
  const float phic = z.m_fPhi * kPi / 180;
  fprintf_stored(fp, "\nη= %.3f μc=%.3f  μs=%.3f\tγc=%.3f(kN/m3) φc=%.3f(度)\n", f.eta, f.muc, f.mus, z.m_fGamma,
               phic * 180 / kPi);
  return 1;
}

int CSlipCircleCalc::WriteCementZoneLine(FILE* fp) {
  if (!m_pItem || !m_pItem->m_bCementSoil) return 0;
  if (m_pItem->IsWidening() || m_nRowNo != 1 || !fp) return 1;
  const CementSoilZoneRec& z = m_pItem->m_aCementZones[0];
  const StressFactors f = FactorsOf(z);
  fprintf_stored(fp, "\nη= %.3f μc=%.3f  μs=%.3f  τc=%.3f(kPa)\n", f.eta, f.muc, f.mus, z.m_fShearStrength);
  return 1;
}
