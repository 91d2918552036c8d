// Additional stress of an item's embankment: the fill load diagram along the
// base, surcharges (direct or spread through the fill), rigid-pile zones that
// carry their load to the pile tips, and the vacuum preloading load.
#include <algorithm>
#include <cmath>
#include <memory>
#include <typeinfo>

#include "drawkit3d/numerics.h"
#include "items/ComplexDamData.h"
#include "items/SoftSoilData.h"
#include "items/WideningData.h"
#include "settlement/AdditionalStress.h"
#include "settlement/SoilColumn.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kSame = 0.00001f;    // one abscissa; least width of a load strip
constexpr float kBeside = 0.001f;    // load sampled this far inside a breakpoint interval
constexpr float kSurface = 0.001f;   // depths up to this take the surface load itself
constexpr float kEdge = 0.0001f;     // a surcharge edge this close to x carries half
constexpr float kWaterWeight = 10.0f;

// Left toe of the embankment that the loads are measured from.
float LeftToe(CSoftSoilData* item) { return item->IsWidening() ? item->m_fLeftOffset : 0.0f; }

CWideningData* AsWidening(CSoftSoilData* item) {
  return item->IsWidening() ? dynamic_cast<CWideningData*>(item) : nullptr;
}

// A widening section's outline is in elevations over sloping ground; its fill
// column starts at the ground, so the loads take the height above it.
float AboveGround(CSoftSoilData* item, float x, float h) {
  CWideningData* w = AsWidening(item);
  return w ? std::max(h - w->GroundElevationAt(x, 1), 0.0f) : h;
}

// The height of the fill the load reaches at x. A widening item is read on its
// old outline and, while the stress takes the new fill in, on the new one too,
// whichever embankment happens to be current: a copy cut for one embankment
// shows the other only in part, and the load must not depend on the cut.
float LoadHeightAt(CSoftSoilData* item, float x) {
  CWideningData* w = AsWidening(item);
  if (!w) return item->OutlineHeightAt(x, std::fabs(x - LeftToe(item)) < kSame ? 1 : 0);
  const int current = w->m_nOutlineMode;
  w->m_nOutlineMode = 0;
  float h = w->OutlineHeightAt(x, 0);
  if (w->m_nActivePart > 0 && !w->m_bOldOnly) {
    w->m_nOutlineMode = 1;
    h = std::max(h, w->OutlineHeightAt(x, std::fabs(x - w->m_fNewStartX) < kSame ? 1 : 0));
  }
  w->m_nOutlineMode = current;
  return AboveGround(item, x, h);
}

// Whose surcharges load the section, measured from which toe: a widening item
// takes none while only its old embankment counts, its own while the new fill
// is being built and the new embankment's once that is completed.
CSoftSoilData* SurchargeOwner(CSoftSoilData* item, float& x0) {
  x0 = LeftToe(item);
  CWideningData* w = AsWidening(item);
  if (!w) return item;
  if (w->m_nActivePart == 0) return nullptr;
  if (w->m_nActivePart == 2) {
    x0 = w->m_fNewStartX;
    return &w->m_NewEmbankment;
  }
  return item;
}

int SurchargeCount(const CSoftSoilData* item) { return std::clamp(item->m_nSurchargeCount, 0, kMaxSurcharges); }

// The fill load added between two fill heights (kPa), from the item's
// height/load table; while that table is not prepared, from the fill column.
float LoadIncrementBetweenHeights(CSoftSoilData* item, float h1, float h2) {
  float dq = 0;
  const int n = std::clamp(item->m_nWorkCount, 0, kWorkTableSize);
  if (n > 0)
    dq = liner_inter(item->m_fFillLevels, item->m_fFillWeights, n, h2) -
         liner_inter(item->m_fFillLevels, item->m_fFillWeights, n, h1);
  else
    dq = item->FillLoadAtHeight(h2) - item->FillLoadAtHeight(h1);
  return dq < 0 ? 0 : dq;
}

float SpreadAngle(const TreatmentZoneRec* zone) {
  if (zone->m_nKind != kZoneRigidPile) return 0;
  return static_cast<const RigidPileZoneRec*>(zone)->m_fSpreadAngle;
}

}  // namespace

void CAdditionalStress::FillBreakpoints(CSoftSoilData* item) { item->CollectLoadBreakpoints(m_aBreakpoints); }

namespace {
thread_local FillLoadMemo* g_fillLoads = nullptr;
}  // namespace

// Only the complex dam divides its regions for every load; its memo is the
// one worth keeping.
FillLoadMemo::FillLoadMemo(CSoftSoilData* item)
    : m_item(item && typeid(*item) == typeid(CComplexDamData) ? item : nullptr), m_outer(g_fillLoads) {
  if (m_item) g_fillLoads = this;
}

FillLoadMemo::~FillLoadMemo() {
  if (!m_item) return;
  g_fillLoads = m_outer;
  if (lastKept) {
    CSoilColumn fill;
    m_item->BuildFillColumnAt(lastX, &fill);
  }
}

FillLoadMemo* FillLoadMemo::For(const CSoftSoilData* item) {
  return g_fillLoads && g_fillLoads->m_item == item ? g_fillLoads : nullptr;
}

float CAdditionalStress::EmbankmentLoadAt(CSoftSoilData* item, float x) {
  FillLoadMemo* memo = FillLoadMemo::For(item);
  if (memo) {
    memo->lastX = x;
    for (const FillLoadMemo::Load& l : memo->loads)
      if (l.x == x) {
        memo->lastKept = true;
        return l.q;
      }
    memo->lastKept = false;
  }
  const float q = FillLoadNow(item, x);
  if (memo) memo->loads.push_back({x, q});
  return q;
}

float CAdditionalStress::FillLoadNow(CSoftSoilData* item, float x) {
  const float h = LoadHeightAt(item, x);
  CSoilColumn fill;
  item->BuildFillColumnAt(x, &fill);
  float q = fill.get_soil_grav(-h, 1);
  const float hw = -item->m_fWaterDepth;
  if (hw > 0) q -= kWaterWeight * std::min(hw, h);  // uplift of water standing on the ground
  // A widening item may be told that only half its fill load reaches the ground.
  if (item->IsWidening())
    if (const auto* w = dynamic_cast<const CWideningData*>(item); w && w->m_bHalfStress == 1) q *= 0.5f;
  return q;
}

float CAdditionalStress::SurfaceLoadAt(CSoftSoilData* item, float x) {
  float q = EmbankmentLoadAt(item, x);
  float x0 = 0;
  CSoftSoilData* owner = SurchargeOwner(item, x0);
  if (!owner) return q;
  const float shoulder = owner->SlopeWidth() + x0;
  for (int i = 0; i < SurchargeCount(owner); i++) {
    const SurchargeRec& s = owner->m_aSurcharges[i];
    if (!s.m_bSettlement || s.m_fWidth < kSame) continue;
    const float e1 = shoulder + s.m_fOffset, e2 = e1 + s.m_fWidth;
    if (x - e1 > kEdge && x - e2 < -kEdge) q += s.m_fValue;
    else if (std::fabs(x - e1) <= kEdge || std::fabs(x - e2) <= kEdge) q += s.m_fValue / 2;
  }
  return q;
}

float CAdditionalStress::EmbankmentAdditionalStress(CSoftSoilData* item, float z, float x) {
  if (z <= kSurface) return SurfaceLoadAt(item, x);
  FillBreakpoints(item);
  float sigma = 0;
  for (size_t i = 0; i + 1 < m_aBreakpoints.size(); i++) {
    const float a = m_aBreakpoints[i], b = m_aBreakpoints[i + 1];
    const float q1 = EmbankmentLoadAt(item, a + kBeside), q2 = EmbankmentLoadAt(item, b - kBeside);
    sigma += TrapezoidStripStress(q1, q2, b - a, z, x - a);
  }

  float x0 = 0;
  CSoftSoilData* owner = SurchargeOwner(item, x0);
  if (const CWideningData* w = AsWidening(item); w && w->m_nActivePart != 1 && w->m_nActivePart != 2) owner = nullptr;
  if (!owner) return sigma;
  const int n = SurchargeCount(owner);
  if (!item->m_nSurchargeStress) {
    const float s = owner->SlopeWidth() + x0;
    for (int i = 0; i < n; i++) {
      const SurchargeRec& r = owner->m_aSurcharges[i];
      if (r.m_bSettlement && r.m_fWidth >= 0)
        sigma += TrapezoidStripStress(r.m_fValue, r.m_fValue, r.m_fWidth, z, x - (s + r.m_fOffset));
    }
    return sigma;
  }

  // Surcharges spread through the fill (virtual triangle-rhombus method): the
  // fill triangle above the crest corners is taken out of the surcharge and
  // the rest is spread over the whole base.
  // The surcharges and the crest they stand on are the owner's; the fill and
  // the base they spread over are the item's.
  float F = 0;
  for (int i = 0; i < n; i++) {
    const SurchargeRec& r = owner->m_aSurcharges[i];
    if (r.m_bSettlement && r.m_fWidth >= 0) F += r.m_fWidth * r.m_fValue;
  }
  const float Ho = owner->m_fEmbHeight;
  float gama = LoadIncrementBetweenHeights(item, 0, Ho);
  if (Ho > 0.000001f) gama /= Ho;
  const float b = owner->m_fTopWidth / 2;
  const float m = std::max(owner->m_fSlope, 0.00001f);
  float Fr = F - gama * b * b / m;
  if (Fr < 0) {
    Fr = F;
    gama = 0;
  }
  const float W = item->BaseWidth(), H = item->m_fEmbHeight;
  const float c = W / 2 + x0;
  const float p1 = gama * b / m;
  sigma += TrapezoidStripStress(0, p1, b, z, x - (c - b)) + TrapezoidStripStress(p1, 0, b, z, x - c);
  const float theta = std::atan(m);
  const float h = b / m + H;
  const float p2 = 2 * Fr / ((std::sin(2 * theta) + 2 * theta) * h);
  sigma += TrapezoidStripStress(0, p2, W / 2, z, x - x0) + TrapezoidStripStress(p2, 0, W / 2, z, x - c);
  return sigma;
}

float CAdditionalStress::LoadStressBetween(CSoftSoilData* item, float xa, float xb, float z, float x) {
  if (std::fabs(xb - xa) < kSame) return 0;
  FillBreakpoints(item);
  float sigma = 0;
  for (size_t i = 0; i + 1 < m_aBreakpoints.size(); i++) {
    if (m_aBreakpoints[i] >= xb) break;
    if (m_aBreakpoints[i + 1] < xa) continue;
    const float s = std::max(m_aBreakpoints[i], xa), e = std::min(m_aBreakpoints[i + 1], xb);
    const float q1 = EmbankmentLoadAt(item, s + kBeside), q2 = EmbankmentLoadAt(item, e - kBeside);
    if (z <= kSurface) {
      if (x >= s && x <= e) return sigma + q1 + (e - s > kSame ? (x - s) * (q2 - q1) / (e - s) : 0);
    } else {
      sigma += TrapezoidStripStress(q1, q2, e - s, z, x - s);
    }
  }
  return sigma;
}

float CAdditionalStress::SpreadZoneStress(CSoftSoilData* item, const TreatmentZoneRec* zone, float xa, float xb,
                                          float z, float x) {
  if (!zone || std::fabs(xb - xa) < kSame) return 0;
  FillBreakpoints(item);
  float P = 0;  // fill load on the zone, kN/m
  for (size_t i = 0; i + 1 < m_aBreakpoints.size(); i++) {
    if (m_aBreakpoints[i] >= xb) break;
    if (m_aBreakpoints[i + 1] < xa) continue;
    const float s = std::max(m_aBreakpoints[i], xa), e = std::min(m_aBreakpoints[i + 1], xb);
    P += (EmbankmentLoadAt(item, s + kBeside) + EmbankmentLoadAt(item, e - kBeside)) / 2 * (e - s);
  }
  const float L = zone->m_fLength;
  const float l = std::tan(SpreadAngle(zone) * kPi / 180) * L;
  const float qTop = P / (xb - xa), qBot = P / (xb - xa + 2 * l);
  if (z <= L) {
    if (x < xa || x > xb) return 0;
    return L > 0 ? qTop + (qBot - qTop) * z / L : qTop;
  }
  return TrapezoidStripStress(qBot, qBot, xb - xa + 2 * l, z - L, x - xa + l);
}

float CAdditionalStress::ZonedAdditionalStress(CSoftSoilData* item, float z, float x, int partOption) {
  FillBreakpoints(item);
  if (m_aBreakpoints.empty()) return 0;
  TreatmentZoneRec* zones[kMaxPileZoneList] = {};
  int count = 0;
  float xs = 0;
  if (partOption == 0) item->CSoftSoilData::GetPileZones(zones, count, xs);
  else item->GetPileZones(zones, count, xs);
  const CWideningData* w = AsWidening(item);
  const int secondCap = w ? w->m_NewEmbankment.m_bRigidCap : 0;
  float T = 0;
  for (int k = 0; k < count; k++) T += zones[k]->m_fWidth;
  const float xFirst = m_aBreakpoints.front(), xLast = m_aBreakpoints.back();

  float sigma = 0;
  if (xFirst < xs) sigma += LoadStressBetween(item, xFirst, xs, z, x);
  if (xs + T < xLast) sigma += LoadStressBetween(item, xs + T, xLast, z, x);
  if (xs + T > xFirst && xs < xLast) {
    float a = xs;
    for (int k = 0; k < count; k++) {
      const TreatmentZoneRec* zone = zones[k];
      const float b = a + zone->m_fWidth;
      // A widening item's zones of the new embankment spread by its own cap switch.
      const int cap = zone->m_nReserved == 0 ? item->m_bRigidCap : zone->m_nReserved == 1 ? secondCap : 0;
      const bool spread = zone->m_nKind == kZoneRigidPile && cap == 1;
      sigma += spread ? SpreadZoneStress(item, zone, a, b, z, x) : LoadStressBetween(item, a, b, z, x);
      a = b;
    }
  }
  return sigma;
}

float CAdditionalStress::ComputeAdditionalStress(CSoftSoilData* item, float z, float x) {
  std::unique_ptr<CSoftSoilData> copy;
  if (item->m_nBasePressure == 1) {
    copy.reset(item->MakeCalcCopy());
    if (copy) {
      EqualiseFillUnitWeights(copy.get());
      item = copy.get();
    }
  }
  // The piles of a widening item's new embankment count as its own.
  int rigid = item->m_bRigidPiles, cap = item->m_bRigidCap;
  const CWideningData* w = AsWidening(item);
  if (w) {
    rigid |= w->m_NewEmbankment.m_bRigidPiles;
    cap |= w->m_NewEmbankment.m_bRigidCap;
  }
  if (!rigid || cap != 1) return EmbankmentAdditionalStress(item, z, x);
  return ZonedAdditionalStress(item, z, x, w ? w->m_nActivePart : 0);
}

float CAdditionalStress::VacuumLoadStressAt(CSoftSoilData* item, float z, float x, int part) {
  // A widening item's new embankment has a membrane and drains of its own.
  CSoftSoilData* owner = item;
  if (part > 0 && item->IsWidening())
    if (auto* w = dynamic_cast<CWideningData*>(item)) owner = &w->m_NewEmbankment;
  if (!owner->m_bVacuum) return 0;
  float q = owner->m_Vacuum.m_fPressure;
  if (owner->m_Vacuum.m_bSurcharge) q += owner->m_Vacuum.m_fSurchargeQ;
  if (owner->IsSimpleSubgrade()) {
    float l = 0, r = 0, h = 0;
    owner->GetTreatmentExtent(l, r, h);
    return owner->m_aDrainZones[0].m_fLength > kEdge ? UniformStripStress(q, r - l, z, x - l) : 0;
  }
  const int n = item->IsWidening() ? std::clamp(owner->m_nDrainZones, 0, kMaxTreatmentZones) : 1;
  float sigma = 0, start = owner->m_fDrainStartX;
  for (int k = 0; k < n; k++) {
    const DrainZoneRec& zone = owner->m_aDrainZones[k];
    if (zone.m_fLength > kEdge) sigma += UniformStripStress(q, zone.m_fWidth, z, x - start);
    start += zone.m_fWidth;
  }
  return sigma;
}

int CAdditionalStress::IntegrateEmbankmentLoad(CSoftSoilData* item, float* loadArea, float* heightArea) {
  FillBreakpoints(item);
  float load = 0, area = 0;
  for (size_t i = 0; i + 1 < m_aBreakpoints.size(); i++) {
    const float a = m_aBreakpoints[i] + kSame, b = m_aBreakpoints[i + 1] - kSame;
    const float dx = m_aBreakpoints[i + 1] - m_aBreakpoints[i];
    load += (EmbankmentLoadAt(item, a) + EmbankmentLoadAt(item, b)) / 2 * dx;
    const float ha = AboveGround(item, a, item->OutlineHeightAt(a, 0));
    const float hb = AboveGround(item, b, item->OutlineHeightAt(b, 0));
    area += (ha + hb) / 2 * dx;
  }
  *loadArea = load;
  *heightArea = area;
  return 1;
}

int CAdditionalStress::AverageBaseLoad(CSoftSoilData* item, float* q) {
  float load = 0, area = 0;
  IntegrateEmbankmentLoad(item, &load, &area);
  for (int i = 0; i < SurchargeCount(item); i++) {
    const SurchargeRec& r = item->m_aSurcharges[i];
    if (r.m_bSettlement && r.m_fWidth >= 0) load += r.m_fWidth * r.m_fValue;
  }
  float width = item->BaseWidth();
  if (item->m_bRigidPiles) {
    float x1 = 0, x2 = 0, h = 0;
    item->GetTreatmentExtent(x1, x2, h);
    width = x2 - x1;
  }
  *q = width > kSame ? load / width : 0;
  return 1;
}

int CAdditionalStress::EqualiseFillUnitWeights(CSoftSoilData* item) {
  float load = 0, area = 0;
  IntegrateEmbankmentLoad(item, &load, &area);
  const float gama = load / std::max(area, kSame);
  for (int i = 0; i < std::clamp(item->m_nEmbLayerCount, 0, kMaxSoilLayers); i++)
    item->m_aEmbLayers[i].m_Sample.m_fGama = gama;
  item->m_fCushionGamma = gama;
  item->m_fBermGamma = gama;
  item->m_fFlyAshGamma = gama;
  item->m_FoamLayer.m_fGama = gama;
  return 1;
}

// ---- the forms the item code calls ------------------------------------------------

float ComputeAdditionalStress(CSoftSoilData* item, float z, float x) {
  CAdditionalStress s;
  return s.ComputeAdditionalStress(item, z, x);
}

int StressDiagramArea(CSoftSoilData* item, float& out) {
  CAdditionalStress s;
  s.AverageBaseLoad(item, &out);
  float x1 = 0, x2 = 0, h = 0;
  float width = item->BaseWidth();
  if (item->m_bRigidPiles) {
    item->GetTreatmentExtent(x1, x2, h);
    width = x2 - x1;
  }
  return width > kSame ? 1 : 0;
}

float StripLoadStress(CSoftSoilData* item, const TreatmentZoneRec* zone, float a, float b, float z, float x) {
  CAdditionalStress s;
  return s.SpreadZoneStress(item, zone, a, b, z, x);
}

int IntegrateStressDiagrams(CSoftSoilData* item, float& load, float& area) {
  CAdditionalStress s;
  return s.IntegrateEmbankmentLoad(item, &load, &area);
}
