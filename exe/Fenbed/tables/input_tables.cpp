// The shared parts of the soft-soil input tables: bindings, the deferred
// rebuild and the limit rule.
#include "tables/InputTables.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace {

const WideningTableHooks* g_hooks = nullptr;

}  // namespace

bool TakeTypedNonNegative(const CString& typed, const CString& field, double& out) {
  // An emptied cell reads as 0, as the decimal conversion gives for no digits:
  // the engineer cleared the value, so it is taken, not kept behind his back.
  CString bare = typed;
  if (bare.Trim().IsEmpty()) {
    out = 0;
    return true;
  }
  double v = 0;
  // Beyond a float nothing can be stored: that is the only upper bound.
  if (!EtTakeTypedNumber(typed, field, -FLT_MAX, FLT_MAX, v)) return false;
  if (v < 0) {
    CString shown = typed, why;
    why.Format("“%s”不能为负值，输入的 %s 未被采用，原值保留 !", field.GetString(), shown.Trim().GetString());
    AfxMessageBox(why, MB_OK | MB_ICONWARNING);
    return false;
  }
  out = v;
  return true;
}

int UsesEmpiricalSettlement(CSoftSoilData* item) {
  return *TotalSettlementMethodOf(item) == 0 || item->m_bVacuum || item->m_bRigidPiles || item->IsWidening() ? 1 : 0;
}

int HasPileTreatment(const CSoftSoilData* item) {
  return item->m_bGranular || item->m_bCementSoil || item->m_bRigidPiles ? 1 : 0;
}

const WideningTableHooks* SetWideningTableHooks(const WideningTableHooks* hooks) {
  const WideningTableHooks* old = g_hooks;
  g_hooks = hooks;
  return old;
}

const WideningTableHooks* GetWideningTableHooks() { return g_hooks; }

int WideningActiveIndex(CSoftSoilData* item) {
  if (!item || !item->IsWidening() || !g_hooks || !g_hooks->activeEmbankment) return 0;
  return g_hooks->activeEmbankment(item);
}

int WideningTreatmentMode(CSoftSoilData* item) {
  if (!item || !item->IsWidening() || !g_hooks || !g_hooks->treatmentMode) return 0;
  return g_hooks->treatmentMode(item);
}

CSoftSoilData* TableDataObject(CSoftSoilData* item, TableBinding rule) {
  if (!item || rule == kBindItem || !item->IsWidening() || !g_hooks || !g_hooks->newEmbankment) return item;
  if (WideningActiveIndex(item) == 0) return item;
  if (rule == kBindActiveRebuilt && g_hooks->constructionForm && g_hooks->constructionForm(item) != 0) return item;
  CSoftSoilData* other = g_hooks->newEmbankment(item);
  return other ? other : item;
}

// ---- the cell-list base -------------------------------------------------------------

void CInputEasyTable::UpdateTable() {
  if (m_nCommitDepth > 0) {
    m_bRebuildPending = true;
    return;
  }
  CEasyTableWnd::UpdateTable();
}

// ---- the row-grid base ----------------------------------------------------------------

void CInputRowTable::UpdateTable() {
  if (m_nCommitDepth > 0) {
    m_bRebuildPending = true;
    return;
  }
  CTableWnd::UpdateTable();
}

CInputRowTable::CommitScope::~CommitScope() {
  if (--m_t->m_nCommitDepth == 0 && m_t->m_bRebuildPending) {
    m_t->m_bRebuildPending = false;
    m_t->UpdateTable();
  }
}
