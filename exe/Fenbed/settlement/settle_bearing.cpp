// The bearing-capacity section: the ground under the embankment as it stands
// at the end of the last load stage, checked by the item's treatment.
#include <algorithm>
#include <memory>

#include "settlement/SettlementCalc.h"
#include "stability/FoundationBearing.h"

int CSettlementCalc::WriteBearingSection(FILE* fp) {
  CSoftSoilData* d = m_pItem;
  if (!d) return 0;
  const int stages = std::clamp(d->m_nStageCount, 0, kMaxStages);
  const float end = stages > 0 ? d->m_fStageTime[stages - 1][1] : 0.0f;
  float h = 0, dh = 0;
  FillHeightAtTime(end, h, dh);
  if (d->HasSubgradeOption()) dh = m_fLastStageEnd;
  std::unique_ptr<CSoftSoilData> copy(d->MakeCalcCopy());
  MakeItemAtHeight(d, copy.get(), h, dh);
  {
    // The check picks its class by the treatment (natural ground without one).
    std::unique_ptr<CFuHeDiJi> check(CreateBearingCheck(d, copy.get()));
    if (check) check->WriteBearingCapacity(fp);
  }
  // The check ran its own consolidation on the item; the item answers from
  // this calculation's blocks again.
  d->SetCalcContext(std::clamp(d->m_nBoreholeCount, 1, kMaxBoreholes), d->m_fBoreholeX, m_nBlockCount, m_aBlocks);
  return 1;
}
