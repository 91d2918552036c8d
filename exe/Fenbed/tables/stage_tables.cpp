// The stage-count and load-stage tables.
#include "tables/StageTables.h"

#include <algorithm>
#include <cmath>

#include "tables/WideningParts.h"

namespace {

const WideningStageHooks* g_stageHooks = nullptr;

constexpr WPARAM kRefreshStages = 152;
constexpr float kLongest = 100000;

int StageCount(const CSoftSoilData* e) { return ClampCount(e->m_nStageCount, 0, kMaxStages); }

// trunc(end of the last stage), 0 without stages.
int LastStageEnd(const CSoftSoilData* e) {
  const int n = StageCount(e);
  return n > 0 ? static_cast<int>(std::trunc(e->m_fStageTime[n - 1][1])) : 0;
}

// The embankment whose last stage ends construction: the new embankment of a
// widening item, the item itself otherwise.
CSoftSoilData* ConstructionOf(CSoftSoilData* item) {
  if (item->IsWidening())
    if (CSoftSoilData* added = WideningNewEmbankment(item)) return added;
  return item;
}

int PeriodCap(const CSoftSoilData* item) { return item->IsWidening() ? kMaxPostPeriodWidening : kMaxPostPeriod; }

bool UsesWideningLayout(CSoftSoilData* item) { return item->IsWidening() && WideningForm(item) == 0; }

// A height no embankment can have (0 or less) cuts nothing: the stages would
// lose the fills the engineer entered (or turn negative) for a value that is
// refused by name, with the item kept as read, when it is opened or calculated.
bool CanCutStagesTo(const CSoftSoilData* e) { return e->m_fEmbHeight > 0; }

// The stage elevations of both embankments within their design heights.
void CheckWideningStages(CSoftSoilData* item) {
  const CSoftSoilData* added = WideningNewEmbankment(item);
  if (!CanCutStagesTo(item) || (added && !CanCutStagesTo(added))) return;
  if (g_stageHooks && g_stageHooks->checkStageHeights) g_stageHooks->checkStageHeights(item);
}

}  // namespace

const WideningStageHooks* SetWideningStageHooks(const WideningStageHooks* hooks) {
  const WideningStageHooks* old = g_stageHooks;
  g_stageHooks = hooks;
  return old;
}

// ---- stage count and reference period ------------------------------------------------------

int CStageTable::ReSetCellData() {
  CSoftSoilData* item = m_pData;
  ClearEasyTable();
  if (!item) return 1;
  int& P = item->m_nPostRefEnd;
  P = std::max(std::min(item->m_nRefPeriod - LastStageEnd(ConstructionOf(item)), PeriodCap(item)), 1);

  static const int kPos[] = {0, 220, 297, -1};
  IniEasyTable(4, 0, kPos, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshStages, 0);
  int row = 1;
  Caption(row, "工后沉降基准期结束时间(月)");
  AddInt(row, 2, &P)->SetTiShi("注意：\n    此参数计算工后残余沉降，时间从施工结束时刻算起。\n");

  CString hint;
  hint.Format("即采用多级加载填筑堤身的级数(1~%d)\n此参数影响固结度的计算，\n进而影响任一时刻的沉降和稳定", kMaxStages);
  ++row;
  Caption(row, item->IsWidening() ? "原路堤荷载施加级数" : "路堤荷载施加级数");
  CETCell* c = AddInt(row, 2, &item->m_nStageCount);
  c->SetLimit(1, kMaxStages);
  c->SetTiShi(hint);

  if (item->IsWidening())
    if (CSoftSoilData* added = WideningNewEmbankment(item)) {
      ++row;
      Caption(row, "新路堤荷载施加级数");
      c = AddInt(row, 2, &added->m_nStageCount);
      c->SetLimit(1, kMaxStages);
      c->SetTiShi(hint);
    }

  const bool subgradeOrWidening = item->IsSimpleSubgrade() || item->IsComplexSubgrade() || item->IsWidening();
  if (item->m_bRaiseForSettlement && subgradeOrWidening && item->m_bSurchargePreload) {
    ++row;
    Caption(row, "是否考虑最后一级加载引起的增高");
    AddCheck(row, 2, &item->m_bLastStageRaise, G_strYesNo)
        ->SetTiShi("  最后一级加载通常为路面施工，可能无法填筑填土增高。");
  }
  SetHangNum(row);
  return 1;
}

void CStageTable::AfterDataChange(int hang, int) {
  CSoftSoilData* item = m_pData;
  if (!item || (hang != 1 && hang != 2)) return;
  int& P = item->m_nPostRefEnd;
  P = std::min(std::max(P, 1), PeriodCap(item));
  item->m_nRefPeriod = LastStageEnd(ConstructionOf(item)) + P;
}

// ---- load stages ----------------------------------------------------------------------------

int CStageLoadTable::AddStageRows(CSoftSoilData* e, int row, const char* prefix, int firstNumber, bool existing,
                                  float vacuumBase) {
  const bool widening = prefix != nullptr;
  int number = firstNumber;
  auto label = [&](int r) {
    if (widening) AddText(r, 1, "%s-%d", prefix, number);
    else AddText(r, 1, "%d", number);
    ++number;
  };
  if (e->m_bVacuum) {
    const float D = e->m_Vacuum.m_fDuration, T = e->m_Vacuum.m_fInterval;
    label(row);
    AddText(row, 2, "%.3f", double(vacuumBase - (D + T)));
    AddText(row, 3, "%.3f", double(vacuumBase - T));
    AddText(row, 4, "%s", "真空预压");
    AddText(row, 5, "%s", widening ? "    否    " : "   否    ");
    ++row;
  }
  const int n = StageCount(e);
  for (int k = 0; k < n; ++k, ++row) {
    label(row);
    CETCell* c = AddFloat(row, 2, &e->m_fStageTime[k][0], "%.3f");
    c->SetLimit(0, kLongest);
    if (k == 0 && (!widening || existing)) c->SetState(ETCELL_STATE_READONLY);
    AddFloat(row, 3, &e->m_fStageTime[k][1], "%.3f")->SetLimit(0, kLongest);
    c = AddFloat(row, 4, &e->m_fStageFill[k], "%.3f");
    c->SetLimit(0, kLongest);
    c->AddReact(ETCELL_REACT_RESETCELL);
    if (widening) c->SetTiShi("相对于坐标原点的高度(m)");
    if (k == n - 1) c->SetState(ETCELL_STATE_READONLY);
    // The existing embankment's stages never take part in the stability check:
    // their flags are cleared, so the item holds what the page shows.
    if (existing) e->m_nStageStability[k] = 0;
    c = AddCheck(row, 5, &e->m_nStageStability[k], G_strYesNo);
    if (existing) c->SetState(ETCELL_STATE_READONLY);
  }
  return row;
}

int CStageLoadTable::ReSetCellData() {
  CSoftSoilData* item = m_pData;
  ClearEasyTable();
  if (!item) return 1;
  int row = 1;
  if (UsesWideningLayout(item)) {
    CSoftSoilData* added = WideningNewEmbankment(item);
    CheckWideningStages(item);
    static const int kPos[] = {0, 40, 100, 160, 224, 297, -1};
    static const char* const kTitles[] = {"序\n号", "起始时间\n(月)", "终止时间\n(月)", "填土高度\n(m)",
                                          "是否作\n稳定计算"};
    IniEasyTable(0, 0, kPos, kTitles);
    m_nTitleHeight = 30;
    AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
    AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshPage, 0);
    const int next = AddStageRows(item, row, "原", row, true, 0);
    row = next;
    if (added) {
      const float S1 = StageCount(added) > 0 ? added->m_fStageTime[0][0] : 0;
      row = AddStageRows(added, row, "新", 1, false, S1);
    }
  } else {
    // A widening item's stage values are elevations in either layout: cutting
    // them as fills would put a later stage below an earlier one.
    if (item->IsWidening())
      CheckWideningStages(item);
    else if (CanCutStagesTo(item))
      item->ClipStageHeights();
    static const int kPos[] = {0, 32, 96, 160, 224, 297, -1};
    static const char* const kTitles[] = {"序\n号", "起始时间\n(月)", "终止时间\n(月)", "填土厚度\n(m)",
                                          "是否作\n稳定计算"};
    IniEasyTable(0, 0, kPos, kTitles);
    m_nTitleHeight = 30;
    AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
    AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshPage, 0);
    row = AddStageRows(item, row, nullptr, 1, false, 0);
  }
  SetHangNum(row - 1);
  return 1;
}

void CStageLoadTable::AfterDataChange(int, int) {
  CSoftSoilData* item = m_pData;
  if (!item) return;
  // The same construction end as the stage-count grid: for every widening item
  // it is the new embankment's, whichever layout shows the stages.
  item->m_nRefPeriod = LastStageEnd(ConstructionOf(item)) + item->m_nPostRefEnd;
}
