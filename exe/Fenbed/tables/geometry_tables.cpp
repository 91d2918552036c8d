// The embankment geometry tables and the reinforcement layer table.
#include "tables/GeometryTables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "items/SimpleDamData.h"
#include "tables/WideningParts.h"

namespace {

const WideningGeometryHooks* g_geometryHooks = nullptr;

constexpr WPARAM kRefreshGeometry = 6;
constexpr float kLongest = 100000;
constexpr float kLargestForce = 10000000;

int WaterLevelCase(CSoftSoilData* item) {
  if (!item || !item->IsWidening() || !g_geometryHooks || !g_geometryHooks->waterLevelCase) return 0;
  return g_geometryHooks->waterLevelCase(item);
}

CString Value(float v) {
  CString s;
  s.Format("%.3f", v);
  return s;
}

const char* const kEmbCaptions[] = {"路堤设计高度(m)", "路堤设计顶宽度(m)", "路堤边坡坡度(1:m)"};
const char* const kEmbHints[] = {"包括路基高度和路面高度\n对于铁路路基无路面部分。",
                                 "要求输入“顶宽的设计值”\n因沉降引起的路基加宽程序自动计算。",
                                 "要求输入“坡度设计值”\n因沉降引起的坡度变化程序自动计算。"};
float CSoftSoilData::*const kEmbValues[] = {&CSoftSoilData::m_fEmbHeight, &CSoftSoilData::m_fTopWidth,
                                            &CSoftSoilData::m_fSlope};

const char* const kGridLayouts[] = {"通长布置", "指定筋带宽度", "指定筋带范围"};
enum { kLayoutFull = 0, kLayoutWidth = 1, kLayoutRange = 2 };

}  // namespace

const WideningGeometryHooks* SetWideningGeometryHooks(const WideningGeometryHooks* hooks) {
  const WideningGeometryHooks* old = g_geometryHooks;
  g_geometryHooks = hooks;
  return old;
}

// ---- subgrade geometry -------------------------------------------------------------------

void CEmbankmentTable::InitialAllData() {
  SetLieWidth({130, 130});
  m_nTitleHeight = 1;
  m_nHangHeight = 20;
  m_nHangNum = 3;
}

int CEmbankmentTable::UseCombo(int, int) { return 0; }
void CEmbankmentTable::DrawTitle(CDC* pDC) { DrawBmpTitle(pDC, 0); }
CComboBox* CEmbankmentTable::GetComboPtr(int, int) { return nullptr; }
CString CEmbankmentTable::GetComboText(int, int, int) { return CString(); }

CString CEmbankmentTable::GetHangLieString(int hang, int lie) {
  if (hang == 0) return "无定义";
  if (hang < 0 || hang > 3 || lie < 1 || lie > 2) return CString();
  if (lie == 1) return kEmbCaptions[hang - 1];
  return m_pData ? Value(m_pData->*kEmbValues[hang - 1]) : CString("---");
}

CString CEmbankmentTable::GetHangLieTiShi(int hang, int lie) {
  if (lie != 2 || hang > 3 || hang < 0) return CString();
  return hang >= 1 ? kEmbHints[hang - 1] : "无定义";
}

int CEmbankmentTable::CanEdit(int hang, int lie) {
  if (hang < 1 || lie < 2 || hang > 3 || lie > 2) return 0;
  return GetHangLieString(hang, lie) == "---" ? 0 : 1;
}

void CEmbankmentTable::DealChangeData(int hang, int lie, CString str) {
  CommitScope scope(this);
  double v = 0;
  if (!m_pData || str == "---" || lie != 2 || hang < 1 || hang > 3) return;
  // A negative size is refused aloud, never turned into 0 behind the engineer's back.
  if (!TakeTypedNonNegative(str, kEmbCaptions[hang - 1], v)) {
    InvalidateHang(hang);
    return;
  }
  m_pData->*kEmbValues[hang - 1] = static_cast<float>(v);
  InvalidateHang(hang);
  Notify(WM_TABLE_REFRESH, kRefreshGeometry, 0);
  Notify(WM_TABLE_CHANGED, 0, 0);
}

// ---- dam and widening geometry ----------------------------------------------------------------

int CTreatmentTable::ReSetCellData() {
  CSoftSoilData* item = m_pData;
  ClearEasyTable();
  if (!item) return 1;
  CSoftSoilData* d = item;
  const int active = WideningActiveIndex(item);
  const int form = WideningForm(item);
  if (!item->IsWidening()) {
    m_strPrefix = "堤坝";
  } else if (form == 1) {
    m_strPrefix = "路堤";
  } else if (active == 0) {
    m_strPrefix = "原路堤";
  } else if (CSoftSoilData* added = WideningNewEmbankment(item)) {
    m_strPrefix = "拓宽后路堤";
    added->m_fEmbHeight = item->m_fEmbHeight;
    d = added;
  } else {
    m_strPrefix = "原路堤";
  }
  const bool widened = d != item;
  auto* dam = dynamic_cast<CSimpleDamData*>(d);
  // The existing embankment of a widening item keeps one segment a side.
  const bool ownWidening = item->IsWidening() && !widened;
  if (ownWidening && dam) dam->TruncateSegmentLists();

  static const int kPos[] = {0, 180, 270, -1};
  IniEasyTable(8, 0, kPos, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshGeometry, 0);
  const char* p = m_strPrefix.GetString();
  int row = 0;

  ++row;
  AddText(row, 1, "%s设计高度(m)", p);
  CETCell* c = AddFloat(row, 2, &d->m_fEmbHeight, "%.3f");
  c->SetLimit(0, kLongest);
  c->SetTiShi("要求输入“高度的设计值”\n因沉降引起的堤坝加高程序自动计算。");
  if (widened) c->SetState(ETCELL_STATE_READONLY);

  ++row;
  AddText(row, 1, "%s设计顶宽(m)", p);
  c = AddFloat(row, 2, &d->m_fTopWidth, "%.3f");
  c->SetLimit(0, kLongest);
  c->SetTiShi("要求输入“顶宽的设计值”\n因沉降引起的堤坝加宽程序自动计算。");

  if (item->IsWidening()) {
    float* start = &item->m_fLeftOffset;
    if (widened) {
      float* kept = g_geometryHooks && g_geometryHooks->newSlopeStart ? g_geometryHooks->newSlopeStart(item) : nullptr;
      start = kept ? kept : &d->m_fLeftOffset;
    }
    ++row;
    AddText(row, 1, "%s坡线起始点x坐标(m)", p);
    AddFloat(row, 2, start, "%.3f")->SetTiShi("坡线起始点相对于原点的水平坐标");
  }

  if (dam) {
    ++row;
    AddText(row, 1, "%s左侧坡面线段数", p);
    c = AddInt(row, 2, &dam->m_nLeftSlopeCount);
    c->SetLimit(0, kMaxSlopeSegments);
    if (ownWidening) c->SetState(ETCELL_STATE_READONLY);
    ++row;
    AddText(row, 1, "%s右侧坡面线段数", p);
    c = AddInt(row, 2, &dam->m_nRightSlopeCount);
    c->SetLimit(0, kMaxSlopeSegments);
    if (ownWidening) c->SetState(ETCELL_STATE_READONLY);

    const bool water = !item->IsWidening() || (WaterLevelCase(item) >= 2 && active == 1);
    if (water) {
      const float H = std::max(d->m_fEmbHeight, 0.0f);
      const char kWaterHint[] = "注意：\n    此水位在施工期间不起作用，施工期间\n仅考虑地基中的地下水位。\n";
      ++row;
      Caption(row, "竣工后左侧工作水位(m)");
      c = AddFloat(row, 2, &dam->m_fLeftWaterLevel, "%.3f");
      c->SetLimit(0, H);
      c->SetTiShi(kWaterHint);
      ++row;
      Caption(row, "竣工后右侧工作水位(m)");
      c = AddFloat(row, 2, &dam->m_fRightWaterLevel, "%.3f");
      c->SetLimit(0, H);
      c->SetTiShi(kWaterHint);
      ++row;
      Caption(row, "竣工至注水到工作水位时间(月)");
      c = AddFloat(row, 2, &dam->m_fFillMonths, "%.1f");
      c->SetLimit(0, kLongest);
      c->SetTiShi("    也就是从施工结束到注水至工作\n水位的时间。");
    }
  }
  SetHangNum(row);
  return 1;
}

// ---- reinforcement layers -------------------------------------------------------------------

int CEmbankmentLayerTable::ReSetCellData() {
  CSoftSoilData* d = DataObject(kBindActive);
  ClearEasyTable();
  if (!d) return 1;
  const int n = ClampCount(d->m_nGeogridCount, 0, kMaxGeogrids);
  const bool complex = IsComplexItem(d);
  if (complex) {
    int pos[] = {0, 30, 70, 70, 70, 100, 70, 70, 70, -1};
    LieWid2LiePos(pos);
    static const char* const kTitles[] = {"序号",           "离地高度\n(m)",       "设计拉力\n(kN)",
                                          "与土粘结\n强度(kPa)", "横向布置\n方式",        "筋带的起\n始位置(m)",
                                          "筋带的结\n束位置(m)", "筋带布置\n宽度(m)"};
    IniEasyTable(n, 0, pos, kTitles);
  } else {
    int pos[] = {0, 50, 120, 120, 120, -1};
    LieWid2LiePos(pos);
    static const char* const kTitles[] = {"序号", "离地高度\n(m)", "设计拉力\n(kN)", "与土粘结\n强度(kPa)"};
    IniEasyTable(n, 0, pos, kTitles);
  }
  m_nTitleHeight = 30;
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  for (int i = 1; i <= n; ++i) {
    const int k = i - 1;
    AddText(i, 1, "%d", i);
    AddFloat(i, 2, &d->m_fGridLevel[k], "%.3f")->SetLimit(0, kLargestForce);
    AddFloat(i, 3, &d->m_fGridForce[k], "%.3f")->SetLimit(0, kLargestForce);
    AddFloat(i, 4, &d->m_fGridBond[k], "%.3f")->SetLimit(0, kLargestForce);
    if (!complex) continue;
    AddInt(i, 5, &d->m_nGridExtent[k], 3, kGridLayouts)->AddReact(ETCELL_REACT_RESETCELL);
    switch (d->m_nGridExtent[k]) {
      case kLayoutRange:
        AddFloat(i, 6, &d->m_fGridStart[k], "%.3f")->AddReact(ETCELL_REACT_RESETCELL);
        AddFloat(i, 7, &d->m_fGridEnd[k], "%.3f")->AddReact(ETCELL_REACT_RESETCELL);
        AddText(i, 8, "%.3f", double(d->m_fGridEnd[k] - d->m_fGridStart[k]));
        break;
      case kLayoutWidth:
        AddText(i, 6, "---");
        AddText(i, 7, "---");
        AddFloat(i, 8, &d->m_fGridWidth[k], "%.3f")->SetLimit(0, kLargestForce);
        break;
      default:
        AddText(i, 6, "---");
        AddText(i, 7, "---");
        AddText(i, 8, "---");
        break;
    }
  }
  SetHangNum(n);
  return 1;
}

void CEmbankmentLayerTable::AfterDataChange(int hang, int lie) {
  CSoftSoilData* d = DataObject(kBindActive);
  if (!d || !IsComplexItem(d) || hang < 1 || hang > kMaxGeogrids || (lie != 6 && lie != 7)) return;
  const int k = hang - 1;
  if (d->m_nGridExtent[k] == kLayoutRange && d->m_fGridEnd[k] <= d->m_fGridStart[k])
    d->m_fGridEnd[k] = d->m_fGridStart[k] + 1.0f;
}
