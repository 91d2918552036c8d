// The polygon-layer page's tables: counts, regions and nodes.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "drawkit3d/textfile.h"
#include "tables/PolygonTables.h"

namespace {

const char kHintNodeCount[] = "要求附加节点数(0~200)。\n";
const char kHintRegionCount[] = "    也就是不同土性的区域总数。\n要求堤坝土层数(1~100)。\n";
const char kHintSnap[] = "如果开启此功能，拾取附加点时，如果\n点靠近边界，将会捕捉到边界。";
const char kHintNodeList[] =
    "输入区域时注意：\n1. 输入节点编号，而不是节点序号。\n2. 按逆时针顺序输入节点编号。\n3. 同一区域节点编号不可重复。\n"
    "4. 一个区域至少3个节点，最多300个节点。\n5. 点击右侧按钮可从上方图中选取围域点。\n";
const char kHintUnderWater[] = "土层在水下时，采用该指标。\n";
const char kHintPickNode[] = "点击右侧按钮可用鼠标在上方图中拾取坐标点";

// The widening item's own counts (it is the existing embankment).
CComplexDamData* OwnDam(CSoftSoilData* item) { return dynamic_cast<CComplexDamData*>(item); }

int NewEmbankmentActive(CSoftSoilData* item) { return item && item->IsWidening() && WideningActiveIndex(item) != 0; }

// Slope-point count of the existing embankment of a widening item, read with
// its active index at 0 for the moment.
int ExistingSlopeCount(CComplexDamData* widening) {
  SetWideningActiveIndex(widening, 0);
  const int n = widening->SurfaceNodeCount();
  SetWideningActiveIndex(widening, 1);
  return n;
}

}  // namespace

CComplexDamData* PolygonDataObject(CSoftSoilData* item) {
  return dynamic_cast<CComplexDamData*>(TableDataObject(item, kBindActive));
}

// ---- counts ---------------------------------------------------------------------

int CPolygonLayerTable2::ReSetCellData() {
  CComplexDamData* d = PolygonDataObject(m_pData);
  CComplexDamData* own = OwnDam(m_pData);
  ClearEasyTable();
  if (!d || !own) {
    SetHangNum(0);
    return 1;
  }
  static const int kPos[] = {0, 70, 100, 170, 200, 280, 342, -1};
  IniEasyTable(1, 0, kPos, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshPage, 0);
  Caption(1, "附加节点数");
  CETCell* c = AddInt(1, 2, &d->m_nNodeCount);
  c->SetLimit(0, kMaxDamNodes);
  c->SetTiShi(kHintNodeCount);
  AddText(1, 3, "%s", "堤坝土层数");
  c = AddInt(1, 4, &d->m_nRegionCount);
  c->SetLimit(1, kMaxDamRegions);
  c->SetTiShi(kHintRegionCount);
  AddText(1, 5, "%s", "开启捕捉功能");
  AddCheck(1, 6, &own->m_bSnapToBoundary, G_strYesNo)->SetTiShi(kHintSnap);
  SetHangNum(1);
  return 1;
}

// ---- regions ----------------------------------------------------------------------

int CPolygonLayerTable::ReSetCellData() {
  CComplexDamData* d = PolygonDataObject(m_pData);
  ClearEasyTable();
  if (!d) {
    SetHangNum(0);
    return 1;
  }
  const int n = ClampCount(d->m_nRegionCount, 0, kMaxDamRegions);
  int pos[] = {0, 30, 140, 50, 60, 50, 50, 60, 60, -1};
  LieWid2LiePos(pos);
  static const char* const kTitles[] = {"层\n号",          "本层边界节点编号\n(请按逆时针顺序输入)",
                                        "重度\n(kN/m3)",   "饱和重度\n(kN/m3)",
                                        "内聚力\n(kPa)",   "内摩擦\n角(度)",
                                        "水下内聚\n力(kPa)", "水下内摩\n擦角(度)"};
  IniEasyTable(n, 0, pos, kTitles);
  m_nTitleHeight = 35;
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshPage, 0);

  // The new embankment's regions are numbered after the existing embankment's.
  int offset = 0;
  if (NewEmbankmentActive(m_pData))
    if (CComplexDamData* own = OwnDam(m_pData)) offset = ClampCount(own->m_nRegionCount, 0, kMaxDamRegions);

  for (int i = 1; i <= n; ++i) {
    DamRegionRec& r = d->m_aRegions[i - 1];
    AddText(i, 1, "%d", i + offset);
    CString& text = m_strNodes[i - 1];
    text.Empty();
    for (int k = 0; k < r.NodeCount(); ++k) text.AppendFormat("%d,", r.m_aNodes[k]);
    CETCell* c = AddCString(i, 2, &text);
    c->SetButton(1, kButtonPickRegionNodes);
    c->SetTiShi(kHintNodeList);
    float* values[] = {&r.m_fGama, &r.m_fGama1, &r.m_fC, &r.m_fFai, &r.m_fC1, &r.m_fFai1};
    for (int k = 0; k < 6; ++k) {
      c = AddFloat(i, 3 + k, values[k], "%.3f");
      c->SetLimit(0, 1000000);
      if (k >= 4) c->SetTiShi(kHintUnderWater);
    }
  }
  SetHangNum(n);
  return 1;
}

void CPolygonLayerTable::AfterDataChange(int hang, int lie) {
  CComplexDamData* d = PolygonDataObject(m_pData);
  if (!d || lie != 2 || hang < 1 || hang > ClampCount(d->m_nRegionCount, 0, kMaxDamRegions)) return;
  int upper = d->m_nNodeCount;
  int lower = -d->SurfaceNodeCount();
  CComplexDamData* own = OwnDam(m_pData);
  if (own && own != d && NewEmbankmentActive(m_pData)) {
    upper = d->m_nNodeCount + own->m_nNodeCount;
    lower = -(d->SurfaceNodeCount() + ExistingSlopeCount(own));
  }
  if (upper < lower) upper = lower;

  DamRegionRec& r = d->m_aRegions[hang - 1];
  const CString text = m_strNodes[hang - 1];
  const char* s = text.GetString();
  const int length = text.GetLength();
  int pos = 0, count = 0;
  while (pos < length && count < kMaxRegionNodes) {
    const CString unit = read_one_unit_from_string(s, pos);
    if (unit.IsEmpty()) continue;
    r.m_aNodes[count++] = std::clamp(std::atoi(unit.GetString()), lower, upper);
  }
  r.m_nNodes = count;
}

// ---- nodes ----------------------------------------------------------------------------

int CPolygonNodeTable::BuildNodeRows(CComplexDamData* e, int slopeCount, const int* numbers, int extraOffset) {
  const int extra = ClampCount(e->m_nNodeCount, 0, kMaxDamNodes);
  static const int kPos[] = {0, 30, 90, 150, 210, 290, -1};
  static const char* const kTitles[] = {"序号", "节点编号", "坐标X(m)", "坐标Y(m)", "注释"};
  IniEasyTable(slopeCount + extra, 0, kPos, kTitles);
  m_nTitleHeight = 19;
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  for (int p = 1; p <= slopeCount; ++p) {
    float x = 0, y = 0;
    e->GetNodeXY(1 - p, &x, &y);
    AddText(p, 1, "%d", p);
    AddText(p, 2, "%d", numbers[p - 1]);
    AddText(p, 3, "%.3f", x);
    AddText(p, 4, "%.3f", y);
    AddText(p, 5, "坡面节点 %d", 1 - p);
  }
  for (int k = 1; k <= extra; ++k) {
    const int row = slopeCount + k;
    DamNodeRec& node = e->m_aNodes[k - 1];
    AddText(row, 1, "%d", row);
    AddText(row, 2, "%d", k + extraOffset);
    for (int j = 0; j < 2; ++j) {
      CETCell* c = AddFloat(row, 3 + j, j == 0 ? &node.m_fX : &node.m_fY, "%.3f");
      c->SetButton(1, kButtonPickNode);
      c->SetTiShi(kHintPickNode);
    }
    AddText(row, 5, "附加节点 %d", k);
  }
  return slopeCount + extra;
}

int CPolygonNodeTable::ReSetCellData() {
  CComplexDamData* item = OwnDam(m_pData);
  ClearEasyTable();
  if (!item) {
    SetHangNum(0);
    return 1;
  }
  int numbers[kMaxSurfaceNodes];
  CComplexDamData* e = PolygonDataObject(item);
  if (!NewEmbankmentActive(item) || !e || e == item) {
    item->CacheSurfaceNodes();
    const int S = ClampCount(item->m_nSurfNodeCount, 0, kMaxSurfaceNodes);
    for (int p = 1; p <= S; ++p) numbers[p - 1] = 1 - p;
    SetHangNum(BuildNodeRows(item, S, numbers, 0));
    return 1;
  }

  // The new embankment: its slope points shared with the existing embankment
  // keep the existing numbers, the others continue below them; its additional
  // nodes follow the existing ones.
  SetWideningActiveIndex(item, 0);
  const int S0 = item->SurfaceNodeCount();
  item->CacheSurfaceNodes();
  const int cached0 = ClampCount(item->m_nSurfNodeCount, 0, kMaxSurfaceNodes);
  float x0[kMaxSurfaceNodes], y0[kMaxSurfaceNodes];
  std::copy(item->m_fSurfNodeX, item->m_fSurfNodeX + cached0, x0);
  std::copy(item->m_fSurfNodeY, item->m_fSurfNodeY + cached0, y0);
  const int A0 = ClampCount(item->m_nNodeCount, 0, kMaxDamNodes);
  SetWideningActiveIndex(item, 1);

  e->CacheSurfaceNodes();
  const int S = ClampCount(e->m_nSurfNodeCount, 0, kMaxSurfaceNodes);
  const WideningShapeHooks* hooks = GetWideningShapeHooks();
  if (hooks && hooks->numberNewSlopeNodes) {
    std::fill(numbers, numbers + kMaxSurfaceNodes, 0);
    hooks->numberNewSlopeNodes(item, numbers);
  } else {
    int next = -S0;
    for (int p = 0; p < S; ++p) {
      int shared = -1;
      for (int q = 0; q < cached0 && shared < 0; ++q)
        if (std::fabs(e->m_fSurfNodeX[p] - x0[q]) < 0.0001f && std::fabs(e->m_fSurfNodeY[p] - y0[q]) < 0.0001f) shared = q;
      numbers[p] = shared >= 0 ? -shared : next--;
    }
  }
  SetHangNum(BuildNodeRows(e, S, numbers, A0));
  return 1;
}
