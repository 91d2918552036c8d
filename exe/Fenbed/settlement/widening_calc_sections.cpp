// The sections of the widening book that other parts of the program compute:
// the stage stability and the sliding of the lightweight widened parts
// (stability/WideningStability.h) and the bearing capacity of the ground
// under the new embankment at its design height.
#include <algorithm>
#include <memory>

#include "items/WideningData.h"
#include "settlement/WideningSettlement.h"
#include "stability/FoundationBearing.h"
#include "stability/WideningBearing.h"
#include "stability/WideningStability.h"

int CWideningSettlementBase::WriteStabilitySection(FILE* fp) {
  CWideningData* item = Item();
  if (!item) return 0;
  const int n = std::clamp(item->m_NewEmbankment.m_nStageCount, 0, kMaxStages);
  return WriteWideningStabilitySection(this, m_pBaseItem, m_fNewStage, n, fp);
}

int CWideningSettlementBase::CheckSliding(int kind, FILE* fp) {
  CWideningData* item = Item();
  if (!item) return 0;
  // Both widened sides must hold for the embankment to hold.
  return CheckWideningSliding(item, kind, fp);
}

int CWideningSettlementBase::WriteBearingCapacity(FILE* fp) {
  CWideningData* item = Item();
  if (!item) return 0;
  CWideningData* base = m_pBaseItem ? m_pBaseItem : item;
  const int n = std::clamp(item->m_NewEmbankment.m_nStageCount, 0, kMaxStages);
  const float S = n > 0 ? m_fNewStage[n - 1] : 0;
  std::unique_ptr<CWideningData> copy(CopyOf(base));
  if (!copy) return 0;
  copy->m_nActivePart = 2;
  MakeItemAtHeight_Widening(base, copy.get(), item->m_NewEmbankment.m_fEmbHeight, S);
  copy->m_nActivePart = 2;
  {
    CFoundationChecks checks;
    checks.m_pItem = item;
    checks.m_pCalcItem = copy.get();
    checks.m_pSettlement = dynamic_cast<CWideningSettlementCalc*>(this);
    checks.WriteReport(fp);
  }
  // The check ran its own consolidation on the item; the item answers from
  // the key points' records again.
  const int points = std::clamp(item->m_nKeyPoints, 1, kMaxKeyPoints);
  item->SetCalcContext(points, item->m_fKeyX, m_nBlockCount, m_aBlocks);
  return 1;
}
