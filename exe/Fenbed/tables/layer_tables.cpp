// The layer-drainage and locating-point grids with their row commands.
#include <vector>

#include "tables/LayerTables.h"
#include "tables/SampleTables.h"

namespace {

const char kHintBeta[] =
    "采用e-lg(p)法计算主固结沉降时:\n    规范规定：P0<Pc为超固结土。本软件判断时，\n"
    "引入了调整系数β，即：P0<βPc时为超固结土。\n    注意：此系数只用来判断，计算实际沉降时不\n考虑此系数。";
const char kHintDrainage[] =
    "    当选择此层为排水层时，则此层具有排水作用，沉降立刻完成。另外，\n"
    "软件按照多个排水层计算固结度。当采用e-lg(p)法计算主固结沉降时，\n"
    "“调整参数”可见；当采用公式法计算总沉降时，“t主(月)”可见。";
const char kHintPrimaryEnd[] =
    "    本层土主固结完成的时间，用于计算次固结沉降。\n当计算时间小于此时间时，不发生次固结沉降。";

// β, drainage and t of a layer in columns lie, lie + 1, lie + 2.
void AddLayerValues(CEasyTableWnd* t, CSoftSoilData* d, CFenbedTuCeng& layer, int hang, int lie, int drainageState,
                    bool limitTime) {
  CETCell* c = t->AddFloat(hang, lie, &layer.m_fOcrAdjust, "%.3f");
  c->SetTiShi(kHintBeta);
  if (d->m_nSettleMethod != 1) c->SetState(ETCELL_STATE_DISABLE);
  c = t->AddInt(hang, lie + 1, &layer.m_bDrainLayer, G_strYesNo_N, G_strYesNo);
  c->SetTiShi(kHintDrainage);
  c->SetState(drainageState);
  c = t->AddFloat(hang, lie + 2, &layer.m_fPrimaryEnd, "%.3f");
  c->SetTiShi(kHintPrimaryEnd);
  if (limitTime) c->SetLimit(0, 10000000);
  if (!ComputesSecondarySettlement(d)) c->SetState(ETCELL_STATE_DISABLE);
}

}  // namespace

// ---- row commands ---------------------------------------------------------------------

int CLayerListTable::LayerCount() const {
  CSoftSoilData* d = DataObject(kBindItem);
  return d ? ClampCount(d->m_nGroundLayerCount, 1, kMaxGridLayers) : 0;
}

void CLayerListTable::SendChanged() {
  SendToParent(WM_TABLE_REFRESH, kRefreshLayerRows, 0);
  SendToParent(WM_TABLE_CHANGED, kRefreshLayerRows, 0);
}

int CLayerListTable::InsertLayer(int layer) {
  CSoftSoilData* d = DataObject(kBindItem);
  const int L = LayerCount();
  if (!d || L >= kMaxGridLayers || layer < 1 || layer > L) return 0;
  for (int k = L; k >= layer; --k) d->m_aGroundLayers[k] = d->m_aGroundLayers[k - 1];
  d->m_nGroundLayerCount = L + 1;
  return 1;
}

int CLayerListTable::DealMenuCmdAdd() {
  if (m_hWnd) SetFocus();
  CSoftSoilData* d = DataObject(kBindItem);
  const int L = LayerCount();
  if (!d || L >= kMaxGridLayers) return 0;
  d->m_nGroundLayerCount = L + 1;
  SendChanged();
  return 1;
}

int CLayerListTable::DealMenuCmdDel(int hang) {
  if (m_hWnd) SetFocus();
  CSoftSoilData* d = DataObject(kBindItem);
  const int L = LayerCount(), layer = hang - m_nRowOffset;
  if (!d || L <= 1 || layer < 1 || layer > L) return 0;
  for (int k = layer; k < L; ++k) d->m_aGroundLayers[k - 1] = d->m_aGroundLayers[k];
  d->m_nGroundLayerCount = L - 1;
  SendChanged();
  return 1;
}

int CLayerListTable::DealMenuCmdIns(int hang) {
  if (m_hWnd) SetFocus();
  if (!InsertLayer(hang - m_nRowOffset)) return 0;
  SendChanged();
  return 1;
}

int CLayerListTable::DealMenuCmdCopy(int hang) {
  if (m_hWnd) SetFocus();
  CSoftSoilData* d = DataObject(kBindItem);
  const int layer = hang - m_nRowOffset;
  if (!d || layer < 1 || layer > LayerCount()) return 0;
  m_Clip = d->m_aGroundLayers[layer - 1];
  return 1;
}

int CLayerListTable::DealMenuCmdPaste(int hang) {
  if (m_hWnd) SetFocus();
  CSoftSoilData* d = DataObject(kBindItem);
  const int layer = hang - m_nRowOffset;
  if (!d || layer < 1) return 0;
  const int done = InsertLayer(layer);
  if (done) d->m_aGroundLayers[layer - 1] = m_Clip;
  SendChanged();
  return done;
}

// ---- one thickness per layer ------------------------------------------------------------

int CLayerDrainageTable::ReSetCellData() {
  CSoftSoilData* d = DataObject(kBindItem);
  ClearEasyTable();
  if (!d) {
    SetHangNum(0);
    return 1;
  }
  const int L = LayerCount();
  static const int kPos[] = {0, 41, 98, 166, 254, 370, -1};
  static const char* const kTitles[] = {"层号", "厚度(m)", "调整系数 ", "是否排水层", "主固结完成时间(月)"};
  IniEasyTable(L, 0, kPos, kTitles);
  m_nTitleHeight = 20;
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  for (int r = 1; r <= L; ++r) {
    CFenbedTuCeng& layer = d->m_aGroundLayers[r - 1];
    AddText(r, 1, "%d", r);
    CETCell* c = AddFloat(r, 2, &layer.m_fBoreThick[0], "%.3f");
    c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
    c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshLayerThickness, 0);
    AddLayerValues(this, d, layer, r, 3, ETCELL_STATE_READONLY, true);
  }
  SetHangNum(L);
  return 1;
}

// ---- thicknesses at the locating points ------------------------------------------------------

int CLocatingPointTable::ReSetCellData() {
  CSoftSoilData* d = DataObject(kBindItem);
  ClearEasyTable();
  if (!d) {
    SetHangNum(0);
    return 1;
  }
  const int L = LayerCount();
  const int N = ClampCount(d->m_nBoreholeCount, 0, kMaxBoreholes);
  int pos[] = {0, 55, 51, 51, 51, 51, 51, 51, 51, 51, -1};
  LieWid2LiePos(pos);
  for (CString& s : m_strTitles) s.Empty();
  for (int h = 1; h <= N; ++h) m_strTitles[h].Format("定位点%d", h);
  m_strTitles[N + 1] = "调整系数";
  m_strTitles[N + 2] = "排水层";
  m_strTitles[N + 3] = "t主(月)";
  const char* titles[9];
  for (int k = 0; k < 9; ++k) titles[k] = m_strTitles[k].GetString();
  IniEasyTable(L + 1, 0, pos, titles);
  m_nTitleHeight = 20;
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);

  Caption(1, "X坐标(m)");
  for (int h = 1; h <= N; ++h) AddFloat(1, h + 1, &d->m_fBoreholeX[h - 1], "%.3f");
  for (int k = N + 2; k <= N + 4; ++k) AddText(1, k, "%s", "---");
  for (int layerNo = 1; layerNo <= L; ++layerNo) {
    const int row = layerNo + 1;
    CFenbedTuCeng& layer = d->m_aGroundLayers[layerNo - 1];
    AddText(row, 1, "第%d层厚", layerNo);
    for (int h = 1; h <= N; ++h) AddFloat(row, h + 1, &layer.m_fBoreThick[h - 1], "%.3f");
    AddLayerValues(this, d, layer, row, N + 2, ETCELL_STATE_NORMAL, false);
  }
  SetHangNum(L + 1);
  return 1;
}
