// The EPS embankment tables and the block-layer thickness estimate.
#include "tables/EpsTables.h"

#include <algorithm>

namespace {

constexpr float kAnyValue = 999999;

void AddCommonReacts(CEasyTableWnd* t) {
  t->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshCounts, 0);
  t->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
}

CETCell* Limited(CETCell* c, float lo, float hi) {
  c->SetLimit(lo, hi);
  return c;
}

}  // namespace

float EstimateEpsBlockThickness(const CSoftSoilData* item, int n) {
  // Without block layers the height does not grow with t.
  if (!item || n < 1) return 0;
  const float H = item->m_fEmbHeight;
  const float pavement = item->m_aEpsLayers[kEpsPavement].m_fThick;
  const float bed = item->m_aEpsLayers[kEpsSubgradeBed].m_fThick;
  const float slab = item->m_aEpsLayers[kEpsSlab].m_fThick;
  const float cushion = item->m_aEpsLayers[kEpsCushion].m_fThick;
  const int m = std::max(item->m_nSlabInterval, 1);
  const int k = n % m == 0 ? n / m + 1 : n / m + 2;
  float h = 0, t = 0;
  while (h < H) {
    h = pavement + bed + static_cast<float>(k) * slab + static_cast<float>(n) * t + cushion;
    const float next = t + 0.001f;
    // A height so large that the step no longer changes t has no estimate to reach.
    if (next == t) break;
    t = next;
  }
  return t;
}

int CEpsLayerTable::ReSetCellData() {
  CSoftSoilData* d = DataObject(kBindItem);
  ClearEasyTable();
  if (!d) return 1;
  int pos[] = {0, 100, 70, 70, 70, 70, -1};
  LieWid2LiePos(pos);
  static const char* const kTitles[] = {"名称", "层厚\n(m)", "重度\n(kN/m3)", "内聚力c\n(kPa)", "内摩擦角φ\n(度)"};
  IniEasyTable(kEpsMaterialCount, 0, pos, kTitles);
  m_nTitleHeight = 35;
  AddCommonReacts(this);
  static const char* const kNames[kEpsMaterialCount] = {"路面结构层",   "路床层",  "包边土",
                                                        "现浇混凝土板", "EPS块体", "砂砾垫层"};
  const float H = std::max(d->m_fEmbHeight, 0.0f);
  for (int i = 1; i <= kEpsMaterialCount; ++i) {
    SoilPropertyRec& r = d->m_aEpsLayers[i - 1];
    Caption(i, kNames[i - 1]);
    CETCell* c = Limited(AddFloat(i, 2, &r.m_fThick, "%.3f"), 0, H);
    if (i - 1 == kEpsWrapSoil) {
      c->SetTiShi_BMP(kBmpEpsSection);
      c->SetTiShi("此处输入包边土到路堤外皮的水平距离");
    }
    Limited(AddFloat(i, 3, &r.m_fGama, "%.3f"), 0, kAnyValue);
    Limited(AddFloat(i, 4, &r.m_fC, "%.3f"), 0, kAnyValue);
    Limited(AddFloat(i, 5, &r.m_fFai, "%.3f"), 0, kAnyValue);
  }
  SetHangNum(kEpsMaterialCount);
  return 1;
}

int CEpsCountTable::ReSetCellData() {
  CSoftSoilData* d = DataObject(kBindItem);
  ClearEasyTable();
  if (!d) return 1;
  // The estimate and the EPS stack divide by the interval: a 0 from a file
  // must not reach them, and the engineer sees the value in use.
  d->m_nEpsBlockLayers = ClampCount(d->m_nEpsBlockLayers, 1, static_cast<int>(kAnyValue));
  d->m_nSlabInterval = ClampCount(d->m_nSlabInterval, 1, static_cast<int>(kAnyValue));
  int pos[] = {0, 60, 60, 120, 60, -1};
  LieWid2LiePos(pos);
  IniEasyTable(1, 0, pos, nullptr);
  AddCommonReacts(this);
  Caption(1, "EPS层数");
  Limited(AddInt(1, 2, &d->m_nEpsBlockLayers), 1, kAnyValue);
  AddText(1, 3, "%s", "现浇板布置间隔层数");
  Limited(AddInt(1, 4, &d->m_nSlabInterval), 1, kAnyValue);
  SetHangNum(1);
  return 1;
}

int CEpsStrengthTable::ReSetCellData() {
  CSoftSoilData* d = DataObject(kBindItem);
  ClearEasyTable();
  if (!d) return 1;
  const int rows = m_nMode == 1 ? 2 : 4;
  if (m_nMode == 1) {
    int pos[] = {0, 130, 80, -1};
    LieWid2LiePos(pos);
    IniEasyTable(rows, 0, pos, nullptr);
  } else {
    int pos[] = {0, 90, 55, 90, 55, -1};
    LieWid2LiePos(pos);
    IniEasyTable(rows, 0, pos, nullptr);
  }
  AddCommonReacts(this);
  auto value = [&](int hang, int lie, const char* caption, float* v, const char* hint) {
    AddText(hang, lie, "%s", caption);
    Limited(AddFloat(hang, lie + 1, v, "%.3f"), 0, kAnyValue)->SetTiShi(hint);
  };
  int slideLie = 1;
  if (m_nMode != 1) {
    value(1, 1, "EPS强度(kPa)", &d->m_fEpsStrength, "竖向应力验算：EPS块体容许抗压强度(kPa)");
    value(2, 1, "轮压荷载(kN)", &d->m_fWheelLoad, "竖向应力验算：一般指汽车后轴重(kN)");
    value(3, 1, "车轮扩散角(°)", &d->m_fWheelAngle, "竖向应力验算：对于混凝土路面θ=45°, 通常指车辆后轮");
    value(4, 1, "冲击系数", &d->m_fImpact, "竖向应力验算：冲击系数，可取0.3");
    slideLie = 3;
  }
  value(1, slideLie, "侧向总压力(kN/m)", &d->m_fLateralForce,
        "抗滑验算：作用于EPS路堤底板的总滑动力，即侧向总压力(kN/m)");
  value(2, slideLie, "摩擦系数", &d->m_fFriction, "抗滑验算：路堤底板与地基土的摩擦系数，可取0.3~0.5");
  SetHangNum(rows);
  return 1;
}

void CEpsEstimateTable::Estimate() { m_fEstThick = EstimateEpsBlockThickness(m_pData, m_nEstLayers); }

int CEpsEstimateTable::ReSetCellData() {
  if (m_pData) Estimate();
  ClearEasyTable();
  int pos[] = {0, 140, 140, -1};
  LieWid2LiePos(pos);
  IniEasyTable(3, 0, pos, nullptr);
  AddCommonReacts(this);
  Caption(1, "当前层数");
  AddInt(1, 2, &m_nCurLayers)->SetState(ETCELL_STATE_READONLY);
  Caption(2, "估算层数");
  Limited(AddInt(2, 2, &m_nEstLayers), 1, kAnyValue);
  Caption(3, "估算厚度(m)");
  Limited(AddFloat(3, 2, &m_fEstThick, "%.3f"), 0, kAnyValue);
  SetHangNum(3);
  return 1;
}

void CEpsEstimateTable::AfterDataChange(int hang, int) {
  if (hang == 2 && m_pData) {
    Estimate();
    InvalidateHang(3);
  }
}
