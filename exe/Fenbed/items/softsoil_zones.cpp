// Treatment zones of a soft-soil item: which treatment is active, where its
// zones lie across the section, which zone covers an abscissa, and the area
// replacement ratio of a zone. The active treatment is the first one set in
// the order drains, granular piles, cement-soil piles, rigid piles; its zones
// lie side by side from the treatment's start abscissa.
#include <algorithm>
#include <cmath>

#include "items/SoftSoilData.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kNoLength = 0.00001f;  // shorter zones do not treat anything
constexpr float kFar = 10000.0f;       // "everywhere" of an extent without a treatment

struct ActiveTreatment {
  TreatmentZoneRec* zones[kMaxTreatmentZones] = {};
  int count = 0;
  float* start = nullptr;
  int kind = 0;  // TreatmentKind, 0 none
};

template <class Zone>
void Take(ActiveTreatment& t, Zone* zones, int count, float* start, int kind) {
  t.count = std::clamp(count, 0, kMaxTreatmentZones);
  for (int i = 0; i < t.count; i++) t.zones[i] = &zones[i];
  t.start = start;
  t.kind = kind;
}

ActiveTreatment Active(CSoftSoilData& d) {
  ActiveTreatment t;
  if (d.m_bDrains) Take(t, d.m_aDrainZones, d.m_nDrainZones, &d.m_fDrainStartX, kZoneDrain);
  else if (d.m_bGranular) Take(t, d.m_aGranularZones, d.m_nGranularZones, &d.m_fGranularStartX, kZoneGranular);
  else if (d.m_bCementSoil) Take(t, d.m_aCementZones, d.m_nCementZones, &d.m_fCementStartX, kZoneCementSoil);
  else if (d.m_bRigidPiles) Take(t, d.m_aRigidZones, d.m_nRigidZones, &d.m_fRigidStartX, kZoneRigidPile);
  return t;
}

float Ratio(const TreatmentZoneRec& z) {
  const float d = z.m_fDiameter, s = z.m_fSpacing;
  // A zero spacing is no layout; the ratio would be infinite.
  if (s < kNoLength) return 0;
  if (z.m_nPattern == 1) return kPi * d * d / (2 * std::sqrt(3.0f) * s * s);
  return kPi * d * d / (4 * s * s);
}

}  // namespace

int CSoftSoilData::GetTreatmentExtent(float& x1, float& x2, float& h) {
  x1 = -kFar;
  x2 = kFar;
  h = 0;
  ActiveTreatment t = Active(*this);
  if (!t.kind || t.count == 0) return 1;
  const float W = BaseWidth();
  switch (t.kind) {
    case kZoneDrain:
      if (IsSimpleSubgrade()) x1 = 0, x2 = W;
      else x1 = *t.start, x2 = *t.start + t.zones[0]->m_fWidth;
      break;
    case kZoneGranular:
    case kZoneCementSoil:
      if (IsSimpleSubgrade()) {
        x1 = 0, x2 = W;
      } else {
        x1 = *t.start, x2 = *t.start + t.zones[0]->m_fWidth;
        if (IsDam()) h = t.zones[0]->m_fHeight;
      }
      break;
    case kZoneRigidPile: {
      // Rigid piles always span the embankment base without its berms.
      const int berm = m_bBerm;
      m_bBerm = 0;
      const float W0 = BaseWidth();
      m_bBerm = berm;
      x1 = (W - W0) / 2;
      x2 = x1 + W0;
      m_fRigidStartX = x1;
      m_aRigidZones[0].m_fWidth = W0;
      break;
    }
  }
  return 1;
}

int CSoftSoilData::GetPileZones(TreatmentZoneRec** zones, int& count, float& start) {
  count = 0;
  start = 0;
  ActiveTreatment t = Active(*this);
  if (!t.kind || t.count == 0) return 1;
  count = t.count;
  start = *t.start;
  for (int i = 0; i < t.count; i++) zones[i] = t.zones[i];
  if (t.kind == kZoneDrain) {
    if (m_bVacuum && !IsWidening()) count = 1;
  } else if (!IsWidening()) {
    count = 1;
    if (IsSimpleSubgrade()) {
      start = 0;
      t.zones[0]->m_fWidth = BaseWidth();
    }
  }
  return 1;
}

int CSoftSoilData::GetZoneExtent(const TreatmentZoneRec* zone, float& x1, float& x2, float& h) {
  TreatmentZoneRec* zones[kMaxPileZoneList] = {};
  int count = 0;
  float start = 0;
  GetPileZones(zones, count, start);
  x1 = -kFar;
  x2 = kFar;
  h = 0;
  if (!zone || count == 0) {
    x1 = x2 = -kFar;
    return 0;
  }
  bool walk = false;
  if (IsSimpleSubgrade()) {
    x1 = 0, x2 = BaseWidth();
  } else if (!IsWidening() && m_bDrains && m_bVacuum) {
    x1 = start, x2 = start + zones[0]->m_fWidth;
  } else if (IsComplexSubgrade() || IsWidening()) {
    x1 = start, x2 = start + zones[0]->m_fWidth;
    walk = true;
  } else if (IsDam()) {
    x1 = start, x2 = start + zones[0]->m_fWidth;
    h = zones[0]->m_fHeight;
    walk = IsComplexDam();
  }
  if (walk && zone != zones[0]) {
    for (int k = 1; k < count; k++) {
      x1 = x2;
      x2 = x1 + zones[k]->m_fWidth;
      h = IsWidening() ? 0 : zones[k]->m_fHeight;
      if (zones[k] == zone && zones[k]->m_nKind != 0) break;
    }
  }
  return 1;
}

CSoftSoilData::ZoneSpan CSoftSoilData::SimpleZoneSpan() {
  ZoneSpan span;
  TreatmentZoneRec* zones[kMaxPileZoneList] = {};
  int count = 0;
  float start = 0;
  GetPileZones(zones, count, start);
  if (count == 0) return span;
  float h = 0;
  GetTreatmentExtent(span.x1, span.x2, h);
  if (zones[0]->m_fLength > kNoLength) span.zone = zones[0];
  return span;
}

TreatmentZoneRec* CSoftSoilData::FindZoneAt(float x, int) {
  if (IsSimpleSubgrade()) {
    if (!m_KeptZones.keep) return SimpleZoneSpan().At(x);
    if (!m_KeptZones.formed) m_KeptZones.span = SimpleZoneSpan();
    m_KeptZones.formed = 1;
    return m_KeptZones.span.At(x);
  }
  // Not cleared where the kept list stands for it: the slices of a circle
  // ask for the zone at every edge.
  TreatmentZoneRec* asked[kMaxPileZoneList];
  TreatmentZoneRec** zones = asked;
  int count = 0;
  float start = 0;
  if (m_KeptZones.keep) {
    if (!m_KeptZones.formed) GetPileZones(m_KeptZones.zones, m_KeptZones.count, m_KeptZones.start);
    m_KeptZones.formed = 1;
    zones = m_KeptZones.zones;
    count = m_KeptZones.count;
    start = m_KeptZones.start;
  } else {
    std::fill(std::begin(asked), std::end(asked), nullptr);
    GetPileZones(zones, count, start);
  }
  if (count == 0) return nullptr;
  float right = start;
  for (int k = 0; k < count; k++) right += zones[k]->m_fWidth;
  // From the right, so an abscissa on a boundary belongs to the right-hand zone.
  for (int k = count - 1; k >= 0; k--) {
    const float left = right - zones[k]->m_fWidth;
    const float tol = (k > 0 && zones[k - 1]->m_nReserved != 0) ? kNoLength : 0;
    if (zones[k]->m_nKind != 0 && x >= left + tol && x <= right && zones[k]->m_fLength > kNoLength) return zones[k];
    right = left;
  }
  return nullptr;
}

float CSoftSoilData::MaxZoneLength() {
  TreatmentZoneRec* zones[kMaxPileZoneList] = {};
  int count = 0;
  float start = 0;
  GetPileZones(zones, count, start);
  float L = 0;
  for (int k = 0; k < count; k++) L = std::max(L, zones[k]->m_fLength);
  return L;
}

int CSoftSoilData::HasRigidPileCaps(const TreatmentZoneRec* zone) {
  return zone && zone->m_nKind == kZoneRigidPile && zone->m_fLength > kNoLength && zone->m_nReserved == 0 &&
                 m_bRigidCap == 1
             ? 1
             : 0;
}

float CSoftSoilData::ReplacementRatio(const TreatmentZoneRec* zone) {
  if (!zone || zone->m_fLength < kNoLength) return 0;
  return Ratio(*zone);
}

// The last pile treatment set wins, whatever treatment the zone queries use.
float CSoftSoilData::ActiveReplacementRatio() {
  float m = 0;
  if (m_bGranular) m = Ratio(m_aGranularZones[0]);
  if (m_bCementSoil) m = Ratio(m_aCementZones[0]);
  if (m_bRigidPiles) m = Ratio(m_aRigidZones[0]);
  return m;
}
