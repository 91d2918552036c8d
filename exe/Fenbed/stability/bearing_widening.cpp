// The bearing section of the widening item: one check object per point, of
// the class of the treatment zone under that point.
#include <algorithm>
#include <string>

#include "drawkit3d/textfile.h"
#include "items/WideningData.h"
#include "settlement/WideningSettlement.h"
#include "stability/FoundationBearing.h"
#include "stability/WideningBearing.h"

namespace {

// A month of the load stages counts 30 days.
constexpr float kSecondsPerMonth = 24.0f * 30.0f * 3600.0f;

// Drains are not asked about here: an item whose only treatment is drains counts as without piles,
// so WriteReport leaves out the base section for it.
bool HasPiles(const CSoftSoilData& d) { return d.m_bGranular || d.m_bCementSoil || d.m_bRigidPiles; }

// A zone that the treated-layer section leaves out: none, or capped rigid piles.
bool SkipsTreatedLayers(CWideningData& d, const TreatmentZoneRec* zone) {
  return !zone || (zone->m_nKind == kZoneRigidPile && d.HasRigidPileCaps(zone));
}

// The checks look at the completed section: the zones include the new
// embankment's while its new part stands, and the loads are those of the
// widened outline unless the object already shows the new embankment. The
// item's and the copy's switches are restored afterwards.
class CompletedSection {
 public:
  // The cast to the widening class rests on IsWidening(). Null or another kind of item leaves
  // m_item null, and both constructor and destructor then change nothing.
  explicit CompletedSection(CSoftSoilData* item) : m_item(item && item->IsWidening() ? static_cast<CWideningData*>(item) : nullptr) {
    if (!m_item) return;
    m_active = m_item->m_nActivePart;
    m_mode = m_item->m_nOutlineMode;
    // Values already set stay: an active part of 1 remains 1, while 0 or less becomes 2.
    if (m_item->m_nActivePart <= 0) m_item->m_nActivePart = 2;
    if (m_item->m_nOutlineMode == 0) m_item->m_nOutlineMode = 2;
  }
  ~CompletedSection() {
    if (!m_item) return;
    m_item->m_nActivePart = m_active;
    m_item->m_nOutlineMode = m_mode;
  }
  // A copy would write the saved switches back a second time when it is destroyed, so copying is
  // ruled out.
  CompletedSection(const CompletedSection&) = delete;
  CompletedSection& operator=(const CompletedSection&) = delete;

 private:
  CWideningData* m_item;
  int m_active = 0, m_mode = 0;
};

}  // namespace

// Brings the settlement calculation to x at the time of the last load stage. Stage times are in
// months: 6 months give 6 * 2,592,000 = 15,552,000 s. The stage count is capped at kMaxStages, and
// with no stages the time is 0. Without a settlement calculation there is nothing to do and the
// result is still 1.
int CFoundationChecks::PreparePoint(float x) {
  if (!m_pItem) return 0;
  const CComplexDamData& e = m_pItem->m_NewEmbankment;
  const int last = std::min(e.m_nStageCount, kMaxStages) - 1;
  const float t = last >= 0 ? e.m_fStageTime[last][1] * kSecondsPerMonth : 0.0f;
  if (m_pSettlement) {
    CSoftSoilData* copy = m_pCalcItem ? m_pCalcItem : m_pItem;
    m_pSettlement->SetCalculationPoint(x);
    m_pSettlement->ConsolidationDegreeAt(x, t, 0);
    m_pSettlement->CopySoilColumn(copy);
    m_pSettlement->CopyConsolidationProfile(copy);
  }
  return 1;
}

// Builds the check for the point m_fX, which the caller must have set, since the soil column is
// formed there. The caller owns the object and deletes it; null comes back only when there is no
// item. A null zone, or one of a kind without piles, gets the natural-ground check.
CFuHeDiJi* CFoundationChecks::CreateFoundationCheck(TreatmentZoneRec* zone) {
  if (!m_pItem) return nullptr;
  CFuHeDiJi* check = nullptr;
  const int kind = zone ? zone->m_nKind : 0;
  if (kind == kZoneGranular)
    check = new CGranularPileBearing;
  else if (kind == kZoneCementSoil)
    check = new CCementSoilPileBearing;
  else if (kind == kZoneRigidPile)
    check = new CRigidPileBearing;
  else
    check = new CNaturalGroundBearing;
  check->m_pItem = m_pItem;
  check->m_pCalcItem = m_pCalcItem;
  check->m_pSettlement = m_pSettlement;
  check->m_fX = m_fX;
  // The range test relies on the three pile kinds being numbered in a row from granular to rigid.
  // For other kinds the pointer stays null, which also keeps them out of the new embankment's
  // block below.
  check->m_pZone = kind >= kZoneGranular && kind <= kZoneRigidPile ? zone : nullptr;
  check->m_bComposite = m_bComposite;
  check->Setup();
  // A zone of the new embankment takes the composite formula and the soil
  // mobilisation of the new embankment's own settings.
  if (zone && zone->m_nReserved != 0 && check->m_pZone) {
    // This runs after Setup(), so the new embankment's values replace those the check holds by
    // then. Beta comes from its first zone record, whichever zone lies at the point.
    const CComplexDamData& e = m_pItem->m_NewEmbankment;
    check->m_bUseStressRatio = e.m_nCompositeFormula != 0 ? 1 : 0;
    if (kind == kZoneRigidPile) check->m_fLambda2 = e.m_aRigidZones[0].m_fBeta;
    if (kind == kZoneCementSoil) check->m_fLambda2 = e.m_aCementZones[0].m_fBeta;
    // Pile capacity spread over the pile area, e.g. 150 / 0.2 = 750. Granular columns are left
    // out, and the area test keeps a zero area from being divided by.
    if (kind != kZoneGranular && !check->m_bUseStressRatio && check->m_fAp > 0) check->m_fFpk = check->m_fRa / check->m_fAp;
  }
  check->m_fX = m_fX;
  m_pItem->BuildGroundColumnAt(m_fX, &check->m_Column);
  return check;
}

int CFoundationChecks::CheckPoint(FILE* f, float x, int index, TreatmentZoneRec* zone) {
  m_fX = x;
  PreparePoint(x);
  CFuHeDiJi* check = CreateFoundationCheck(zone);
  if (!check) return 0;
  check->CheckPoints(f, x, index);
  delete check;
  return 1;
}

// Returns the number of the last section. s starts at 2 after the composite base section,
// otherwise at 1; the treated-layer section, if written, takes 2 and moves the underlying one to
// 3. With no file, s goes back before anything is written.
int CFoundationChecks::WriteLayerChecks(FILE* f, int, int) {
  if (!m_pItem) return 0;
  CWideningData& d = *m_pItem;
  int s = m_bComposite ? 2 : 1;
  if (!f) return s;
  if (m_aPoints.empty()) m_aPoints.push_back(d.CentreLineX());
  const float xg = GivenPointX(d);

  // The layer table's header goes with the first row written, whichever point that is.
  int written = 0;
  // Rows for one point; index -1 marks the given point. The heading waits for the first point
  // whose treated range is not empty, so a report without such layers shows no empty section.
  auto treated = [&](float x, int index) {
    m_fX = x;
    TreatmentZoneRec* zone = d.FindZoneAt(x);
    if (SkipsTreatedLayers(d, zone)) return;
    CFuHeDiJi* check = CreateFoundationCheck(zone);
    if (!check) return;
    PreparePoint(x);
    d.BuildGroundColumnAt(x, &check->m_Column);
    int top = 0, bottom = 0;
    check->TreatedLayerRange(&top, &bottom);
    if (top != bottom && s == 2) {
      fprintf_stored(f, "\n\n%d. 地基处理深度范围内土层的承载力验算\n\n", 2);
      s = 3;
    }
    if (index == -1 && s > 2) fprintf_stored(f, "\n    验算给定点的承载力\n");
    // Index 0 asks for the header. If points 0 and 1 are skipped, point 2 is passed as 0 and point
    // 3 as 3. Points with an empty range do not count as written, so the next one is still passed
    // as 0.
    check->CheckTreatedLayers(f, x, index == -1 ? -1 : written == 0 ? 0 : std::max(index, 1));
    if (top != bottom) ++written;
    delete check;
  };
  for (size_t i = 0; i < m_aPoints.size(); ++i) treated(m_aPoints[i], static_cast<int>(i));
  // The given point is checked here only if the section's heading was written by one of the points
  // before it.
  if (s > 2) treated(xg, -1);

  fprintf_stored(f, "\n\n%d. 下卧土层承载力验算\n\n", s);
  // Unlike the treated layers, no point is skipped here: one without a zone is checked as natural
  // ground.
  auto underlying = [&](float x, int index) {
    m_fX = x;
    CFuHeDiJi* check = CreateFoundationCheck(d.FindZoneAt(x));
    if (!check) return;
    PreparePoint(x);
    check->CheckUnderlyingLayers(f, x, index);
    delete check;
  };
  for (size_t i = 0; i < m_aPoints.size(); ++i) underlying(m_aPoints[i], static_cast<int>(i));
  fprintf_stored(f, "\n     验算给定点下卧土层承载力\n");
  underlying(xg, -1);

  fprintf_stored(f, " \n");
  fprintf_stored(f, "    ***pz  -- 下卧层顶面处的附加应力值(kPa)\n");
  fprintf_stored(f, "    ***pcz -- 下卧层顶面处土的自重压力值(kPa)\n");
  fprintf_stored(f, "    ***faz -- 下卧层顶面处经深度修正后的地基承载力值(kPa)\n");
  if (d.m_nBearingOption != 0) fprintf_stored(f, "    ***ftg -- 考虑固结引起的地基承载力值提高系数\n");
  fprintf_stored(f, "\n");
  return s;
}

// Returns 1 in every case, also when the file or item is missing and nothing is written.
int CFoundationChecks::WriteReport(FILE* f) {
  if (!f || !m_pItem) return 1;
  CWideningData& d = *m_pItem;
  // Both guards stand before the points are collected and the zones looked up, and last until the
  // function returns. Where the calculation copy is the item itself, the second guard gets null,
  // so the item is switched once.
  CompletedSection completed(&d);
  CompletedSection completedCopy(m_pCalcItem != &d ? m_pCalcItem : nullptr);
  m_aPoints.clear();
  d.CollectOutputAbscissas(m_aPoints);
  fprintf_stored(f, "%s\n", std::string(76, '=').c_str());
  fprintf_stored(f, "地基承载力计算\n");
  if (m_aPoints.empty()) m_aPoints.push_back(d.CentreLineX());
  // Piles in either embankment are enough. This must be set before the first check is created,
  // because each check takes it over and WriteLayerChecks numbers its sections by it.
  m_bComposite = HasPiles(d) || HasPiles(d.m_NewEmbankment) ? 1 : 0;

  // A settlement calculation supplied from outside is used and left alive. One made here is
  // deleted at the end and the pointer cleared, so that a later report makes its own instead of
  // using a deleted object.
  const bool owned = m_pSettlement == nullptr;
  if (owned) {
    m_pSettlement = new CWideningSettlementCalc;
    m_pSettlement->m_pItem = &d;
  }
  m_pSettlement->BuildConsolidationBlocks();

  if (m_bComposite) {
    fprintf_stored(f, "\n1. 基础底面处地基承载力计算\n");
    fprintf_stored(f, "\n1) 基础底面处各点地基承载力计算\n");
    for (size_t i = 0; i < m_aPoints.size(); ++i)
      CheckPoint(f, m_aPoints[i], static_cast<int>(i), d.FindZoneAt(m_aPoints[i]));
    fprintf_stored(f, "\n2) 验算给定点基础底面处承载力\n");
    const float xg = GivenPointX(d);
    CheckPoint(f, xg, -1, d.FindZoneAt(xg));
    fprintf_stored(f, " \n");
    fprintf_stored(f, "    ***m  -- 桩土面积置换率\n");
    fprintf_stored(f, "    ***pk -- 基础底部压应力(kPa)\n");
    fprintf_stored(f, "    ***fsk -- 地基土的地基承载力值(kPa)\n");
    fprintf_stored(f, "    ***fspk -- 复合地基的地基承载力值(kPa)\n");
    if (d.m_nBearingOption != 0) fprintf_stored(f, "    ***ftg -- 考虑固结引起的地基承载力值提高系数\n");
  }
  WriteLayerChecks(f, 0, 0);
  if (owned) {
    delete m_pSettlement;
    m_pSettlement = nullptr;
  }
  return 1;
}
