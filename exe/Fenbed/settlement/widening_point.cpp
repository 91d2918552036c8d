// Settlement of the widened ground at one abscissa and time: the vacuum, the
// loaded and the surcharge-preloading state of the active embankment, the new
// embankment adding what the old one caused.
//
// The vacuum, loaded and surcharge states are the widening's own walk
// (widening_layers.cpp), each on a copy of the cut item that carries the
// state's loads and consolidation.
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "items/WideningData.h"
#include "settlement/WideningSettlement.h"

namespace {

int StageCountOf(const CSoftSoilData& d) { return std::clamp(d.m_nStageCount, 0, kMaxStages); }

float FirstStageStart(const CSoftSoilData& e) { return StageCountOf(e) > 0 ? e.m_fStageTime[0][0] : 0; }

int Which(const CWideningData* d) { return d->m_nActivePart > 0 ? 1 : 0; }

// Consolidation of the calculation item for the copy's loads.
void Consolidate(CWideningSettlementBase& calc, CWideningData* copy, float x, float t, int loadShare,
                 bool surcharge = false) {
  CWideningData* item = calc.Item();
  const int part = item->m_nActivePart;
  item->m_nActivePart = copy->m_nActivePart;
  item->m_bConsolSwitch = loadShare;
  calc.SetCalculationPoint(x);
  if (surcharge)
    calc.SurchargeProfileAt(x, t);
  else
    calc.ConsolidationDegreeAt(x, t, 0);
  item->m_nActivePart = part;
}

}  // namespace

int CWideningSettlementBase::SettlementAt(CWideningData* copy, float x, float& now, float& final, float t, FILE* fp,
                                          int vacuum) {
  now = final = 0;
  CWideningData* item = Item();
  if (!copy || !item) return 0;
  const int which = Which(copy);
  CSoftSoilData& E = copy->Embankment(which);
  const float t0 = FirstStageStart(E) * kWideningMonth;
  m_bRecordDiagram = 0;

  // Vacuum part.
  float SvNow = 0, SvFinal = 0;
  if (E.m_bVacuum && vacuum) {
    const float tv = std::min(t0 - E.m_Vacuum.m_fInterval * kWideningMonth, t);
    std::unique_ptr<CWideningData> v(CopyOf(copy));
    if (v) {
      v->m_nActivePart = copy->m_nActivePart;
      MakeItemAtTime_Widening(copy, v.get(), 0, 0);
      v->m_nActivePart = copy->m_nActivePart;
      Consolidate(*this, v.get(), x, tv - 1, 0);
      CopySoilColumn(v.get());
      CopyConsolidationProfile(v.get());
      VacuumSettlementByLayers(v.get(), x, SvNow, SvFinal, tv, fp, 0);
      if (which) {
        v->m_nActivePart = 0;
        float a = 0, b = 0;
        SettlementAt(v.get(), x, a, b, tv, nullptr, vacuum);
        SvNow += a;
      }
    }
    now = SvNow;
    final = SvFinal;
  }

  // Loaded part.
  if (t >= t0) {
    std::unique_ptr<CWideningData> l(CopyOf(copy));
    if (l) {
      l->m_nActivePart = copy->m_nActivePart;
      // Only the new embankment's loaded state is the diagram the book draws.
      m_bRecordDiagram = which ? 1 : 0;
      Consolidate(*this, l.get(), x, t, 1);
      CopySoilColumn(l.get());
      CopyConsolidationProfile(l.get());
      SettlementByLayers(l.get(), x, final, now, t, fp, 0);
      m_bRecordDiagram = 0;
    }
  }

  // Surcharge-preloading part: the settlement reached when the preload came
  // off. Before the embankment's fill begins there is no preload to count: a
  // preload planned for later must not change the settlement of that time.
  const int n = StageCountOf(E);
  if (E.m_bSurchargePreload && n > 0 && t >= t0) {
    const int k = std::clamp(E.m_nPreloadStage, 1, n);
    const float ts = std::min((E.m_fStageTime[k - 1][1] + E.m_fPreloadTime) * kWideningMonth, t);
    float sa = 0, fa = 0, sb = 0, fb = 0;
    std::unique_ptr<CWideningData> a(CopyOf(copy));
    if (a) {
      a->m_nActivePart = copy->m_nActivePart;
      a->Embankment(which).m_bSurchargePreload = 0;
      Consolidate(*this, a.get(), x, ts, 1);
      CopySoilColumn(a.get());
      CopyConsolidationProfile(a.get());
      SettlementByLayers(a.get(), x, fa, sa, ts, nullptr, 0);
    }
    std::unique_ptr<CWideningData> b(CopyOf(copy));
    if (b) {
      b->m_nActivePart = copy->m_nActivePart;
      // The settlement entry after the surcharge stage; the last stage has
      // none after it and keeps its own.
      const float* table = which ? m_fNewStage : m_fOldStage;
      const float settled = table[std::min(k, n - 1)];
      MakeItemAtTime_Widening(copy, b.get(), E.m_fStageFill[k - 1], settled);
      b->m_nActivePart = copy->m_nActivePart;
      Consolidate(*this, b.get(), x, ts, 1, true);
      CopySoilColumn(b.get());
      CopyConsolidationProfile(b.get());
      SurchargeSettlementByLayers(b.get(), x, sb, fb, ts, nullptr);
    }
    if (sa + sb > now) now = sa + sb;
  }

  // The old embankment's preload has already settled the ground under the new one.
  const int no = StageCountOf(*copy);
  if (copy->m_nActivePart == 1 && copy->m_bSurchargePreload && no > 0) {
    const int k = std::clamp(copy->m_nPreloadStage, 1, no);
    const float to = (copy->m_fStageTime[k - 1][1] + copy->m_fPreloadTime) * kWideningMonth;
    std::unique_ptr<CWideningData> o(CopyOf(copy));
    if (o) {
      o->m_nActivePart = 0;
      float a = 0, b = 0;
      SettlementAt(o.get(), x, a, b, to, nullptr, 0);
      now = std::max(now, a);
    }
  }

  now = std::max(now, SvNow);
  final = std::max(final, now);
  m_bRecordDiagram = 1;
  item->m_bConsolSwitch = 1;
  return 1;
}
