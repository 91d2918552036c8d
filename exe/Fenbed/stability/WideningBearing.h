// Bearing checks of the widening item. Each embankment of a widening item may
// carry its own treatment zones across the section, so the bearing section is
// written point by point: at every check point the check class that fits the
// zone under the point (FindZoneAt) is created, used for that point and
// deleted.
//
// The widening report constructs one CFoundationChecks, sets m_pItem and
// m_pCalcItem (the item cut at the end of the new embankment's last stage),
// calls WriteReport on its open book and deletes it.
#pragma once

#include <cstdio>
#include <vector>

class CWideningData;
class CSoftSoilData;
class CWideningSettlementCalc;
class CFuHeDiJi;
struct TreatmentZoneRec;

class CFoundationChecks {
 public:
  CFoundationChecks() = default;
  virtual ~CFoundationChecks() = default;
  CFoundationChecks(const CFoundationChecks&) = delete;
  CFoundationChecks& operator=(const CFoundationChecks&) = delete;

  // The whole section "地基承载力计算": the base-pressure table (only when
  // either embankment has granular, cement-soil or rigid piles), the treated
  // layers and the underlying layers. The widening settlement calculation
  // exists for the call. 1 (nothing is written without a stream or an item).
  int WriteReport(FILE* f);
  // A new check of the class of the zone's kind (2 granular, 3 cement-soil,
  // 4 rigid piles, anything else or no zone natural ground), given this
  // object's item, copy, settlement calculation, point and composite flag,
  // set up and with the ground column at m_fX. The caller deletes it.
  CFuHeDiJi* CreateFoundationCheck(TreatmentZoneRec* zone);
  // One row of the base-pressure table (index 0 the first point, -1 the given point). 1.
  int CheckPoint(FILE* f, float x, int index, TreatmentZoneRec* zone);
  // The treated-layer and underlying-layer sections (the ints are passed as
  // 0); the last section number (1 or 2 without piles, up to 3 with them).
  int WriteLayerChecks(FILE* f, int, int);
  // The calculation copy answers for point x at the end of the new
  // embankment's last load stage. 1.
  int PreparePoint(float x);

  CWideningData* m_pItem = nullptr;
  CSoftSoilData* m_pCalcItem = nullptr;
  CWideningSettlementCalc* m_pSettlement = nullptr;
  std::vector<float> m_aPoints;
  float m_fX = 0;
  int m_bComposite = 0;
};
