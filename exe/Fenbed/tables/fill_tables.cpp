// The fill-property, sand-cushion and embankment-layer tables.
#include "tables/FillTables.h"

#include <algorithm>

namespace {

constexpr WPARAM kRefreshCushion = 7;

CETCell* Limited(CETCell* c, float lo, float hi) {
  c->SetLimit(lo, hi);
  return c;
}

const char* const kFillTitles[] = {"层号", "层厚度\n(m)", "重度\n(kN/m3)", "内聚力\n(kPa)", "内摩擦\n角(度)"};
const int kFillPos[] = {0, 90, 155, 225, 300, 380, -1};

}  // namespace

int CFillPropertyTable::ReSetCellData() {
  CSoftSoilData* d = DataObject(kBindItem);
  ClearEasyTable();
  if (!d) return 1;
  static const int kPos[] = {0, 150, 350, -1};
  IniEasyTable(3, 0, kPos, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshCounts, 0);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  SoilPropertyRec& f = d->m_FoamLayer;
  Caption(1, "重度(kN/m3)");
  Limited(AddFloat(1, 2, &f.m_fGama, "%.3f"), 0, 999999);
  Caption(2, "内聚力(kPa)");
  Limited(AddFloat(2, 2, &f.m_fC, "%.3f"), 0, 999999);
  Caption(3, "内摩擦角φ(度)");
  Limited(AddFloat(3, 2, &f.m_fFai, "%.3f"), 0, 999999);
  SetHangNum(3);
  return 1;
}

int CSandCushionTable::ReSetCellData() {
  CSoftSoilData* d = DataObject(kBindActiveRebuilt);
  ClearEasyTable();
  if (!d) return 1;
  static const int kPos[] = {0, 140, 300, -1};
  IniEasyTable(4, 0, kPos, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshCushion, 0);
  Caption(1, m_pData->IsWidening() ? "砂垫层顶面高度(m)" : "砂垫层厚度(m)");
  Limited(AddFloat(1, 2, &d->m_fCushionThick, "%.3f"), 0, 100000);
  Caption(2, "砂垫层的重度(kN/m3)");
  Limited(AddFloat(2, 2, &d->m_fCushionGamma, "%.3f"), 0, 100000);
  Caption(3, "砂垫层的C(kPa)");
  Limited(AddFloat(3, 2, &d->m_fCushionC, "%.3f"), 0, 100000);
  Caption(4, "砂垫层的Φ(度)");
  Limited(AddFloat(4, 2, &d->m_fCushionPhi, "%.3f"), 0, 90);
  SetHangNum(4);
  return 1;
}

void CEmbankmentFillTable::BuildFillRows(CSoftSoilData* e, int n, const CArray<LoadStripRec>* list) {
  const bool eps = e->m_bEps != 0, foam = e->m_bFoamSoil != 0;
  const int listSize = list ? list->GetSize() : 0;
  for (int i = 1; i <= n; ++i) {
    int d = i - 1;
    bool locked = false;
    CString& label = m_strLabels[i - 1];
    if (!m_pData->IsWidening() || eps || foam) {
      label = i == n ? "路面结构层" : "路堤土层";
      locked = eps || foam;
      if (eps && i <= listSize) {
        d = n - i;
        // A list longer than the rows leaves the lower entries unnamed rather
        // than naming a row after an entry that is not there.
        if (d < listSize) label.Format("%d %s", i, CSoftSoilData::FillLayerName(list->GetAt(d)).GetString());
      }
    } else {
      label.Format("第%d层", i);
    }
    if (locked && foam && i == n) locked = false;
    CFenbedTuCeng& layer = e->m_aEmbLayers[d];
    AddText(i, 1, "%s", label.GetString());
    CETCell* thick = AddFloat(i, 2, &layer.m_fThick, "%.3f");
    CETCell* gama = AddFloat(i, 3, &layer.m_Sample.m_fGama, "%.3f");
    CETCell* c = AddFloat(i, 4, &layer.m_Sample.m_fC, "%.3f");
    CETCell* fai = AddFloat(i, 5, &layer.m_Sample.m_fFai, "%.3f");
    if (locked) {
      gama->SetState(ETCELL_STATE_READONLY);
      c->SetState(ETCELL_STATE_READONLY);
      fai->SetState(ETCELL_STATE_READONLY);
      if (eps) thick->SetState(ETCELL_STATE_READONLY);
    }
  }
  SetHangNum(n);
}

int CEmbankmentFillTable::ReSetCellData() {
  CSoftSoilData* e = DataObject(kBindActive);
  ClearEasyTable();
  if (!e) return 1;
  int n = e->m_nEmbLayerCount;
  const CArray<LoadStripRec>* list = &m_pData->m_aLoads;
  if (m_pData->IsWidening() && WideningActiveIndex(m_pData) == 1 && m_pData->m_bEps) {
    const bool second = e->m_aLoads2.GetSize() > e->m_aLoads.GetSize();
    list = second ? &e->m_aLoads2 : &e->m_aLoads;
    n = list->GetSize();
  }
  n = ClampCount(n, 0, kMaxSoilLayers);
  IniEasyTable(n, 0, kFillPos, kFillTitles);
  m_nTitleHeight = 35;
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshPage, 0);
  BuildFillRows(e, n, list);
  return 1;
}

int CFillLayerTable3::ReSetCellData() {
  CSoftSoilData* e = DataObject(kBindItem);
  ClearEasyTable();
  if (!e) return 1;
  const int n = ClampCount(e->m_nEmbLayerCount, 0, kMaxSoilLayers);
  IniEasyTable(n, 0, kFillPos, kFillTitles);
  m_nTitleHeight = 35;
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  BuildFillRows(e, n, &e->m_aLoads);
  return 1;
}

int CFillLayerTable2::ReSetCellData() {
  CSoftSoilData* d = DataObject(kBindItem);
  ClearEasyTable();
  if (!d) return 1;
  const int n = ClampCount(d->m_nEmbLayerCount, 0, kMaxSoilLayers);
  static const int kPos[] = {0, 80, 150, 220, 290, 360, 430, 500, 570, -1};
  static const char* const kTitles[] = {"层号",           "层厚度\n(m)",       "重度\n(kN/m3)",     "饱和重度\n(kN/m3)",
                                        "内聚力\n(kPa)",  "内摩擦\n角(度)",     "水下内聚\n力(kPa)", "水下内摩\n擦角(度)"};
  IniEasyTable(n, 0, kPos, kTitles);
  m_nTitleHeight = 35;
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  for (int i = 1; i <= n; ++i) {
    CFenbedTuCeng& layer = d->m_aEmbLayers[i - 1];
    CFenbedTuCengSample& s = layer.m_Sample;
    AddText(i, 1, "堤坝土层%d", i);
    float* values[] = {&layer.m_fThick, &s.m_fGama, &s.m_fGama1, &s.m_fC, &s.m_fFai, &s.m_fC1, &s.m_fFai1};
    for (int k = 0; k < 7; ++k) {
      CETCell* c = Limited(AddFloat(i, k + 2, values[k], "%.3f"), 0, 1000000);
      if (k >= 5) c->SetTiShi("土层在水下时，采用该指标。\n");
    }
  }
  SetHangNum(n);
  return 1;
}
