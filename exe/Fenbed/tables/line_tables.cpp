// Slope-line, ground-line and phreatic-line tables.
#include <cmath>
#include <cstdlib>

#include "drawkit3d/geometry.h"
#include "drawkit3d/gui/easytable.h"
#include "tables/LineTables.h"

namespace {

constexpr float kTiny = 0.00001f;

const char* const kConstructionForms[] = {"既有路堤改造", "斜坡新建路堤"};
const char* const kEmbankmentKinds[] = {"简单路基", "复杂路基"};

const char kHintAutoSign[] =
    "  当左侧工作水位高于右侧工作水位时，\n侵润线段的高度自动变为负值；\n  当右侧工作水位高于左侧工作水位时，\n"
    "浸润线段的高度自动变为正直。\n";

float DegreesOf(float dx, float dy) { return static_cast<float>(get_line_angle(0.0f, 0.0f, dx, dy) * 180.0 / 3.1415927); }

// A registered widening item's geometry hooks; null otherwise.
const WideningShapeHooks* HooksFor(CSoftSoilData* item) {
  const WideningShapeHooks* h = GetWideningShapeHooks();
  return item && item->IsWidening() && h ? h : nullptr;
}

CSimpleDamData* DamOf(CSoftSoilData* item) { return dynamic_cast<CSimpleDamData*>(item); }

}  // namespace

float PhreaticAngle(float dx, float dy) {
  if (std::fabs(dy) < kTiny) return 0.0f;
  if (std::fabs(dx) < kTiny) return 90.0f;
  return static_cast<float>(std::atan(dy / dx) * 180.0 / 3.1415926735);
}

// ---- slopes ---------------------------------------------------------------------------

int CSlopeLineTable::ReSetCellData() {
  CSimpleDamData* d = DamOf(DataObject(kBindActiveRebuilt));
  ClearEasyTable();
  if (!d) {
    SetHangNum(0);
    return 1;
  }
  d->FitSlopesToHeight();
  const int right = IsRightSide();
  DamSlopeSegment* seg = right ? d->m_aRightSlope : d->m_aLeftSlope;
  const int n = ClampCount(right ? d->m_nRightSlopeCount : d->m_nLeftSlopeCount, 0, kMaxSlopeSegments);
  static const int kPos[] = {0, 40, 90, 145, 200, 255, -1};
  static const char* const kTitles[] = {"折线\n序号", "水平投影\n长(m)", "竖向投影\n长(m)", "坡线长\n(m)",
                                        "坡线仰角\n(度)"};
  IniEasyTable(n, 0, kPos, kTitles);
  m_nTitleHeight = 36;
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshPage, 0);
  for (int i = 1; i <= n; ++i) {
    DamSlopeSegment& s = seg[i - 1];
    AddText(i, 1, "%d", i);
    AddFloat(i, 2, &s.dx, "%.3f");
    CETCell* c = AddFloat(i, 3, &s.dy, "%.3f");
    if (i == n) c->SetState(ETCELL_STATE_READONLY);
    AddText(i, 4, "%.3f", std::sqrt(s.dx * s.dx + s.dy * s.dy));
    AddText(i, 5, "%.3f", DegreesOf(s.dx, s.dy));
  }
  SetHangNum(n);
  return 1;
}

// ---- the widening item's ground line -------------------------------------------------------

int CEmbankmentFormTable::ReSetCellData() {
  ClearEasyTable();
  const WideningShapeHooks* h = HooksFor(m_pData);
  int* form = h && h->constructionForm ? h->constructionForm(m_pData) : nullptr;
  int* kind = h && h->embankmentKind ? h->embankmentKind(m_pData) : nullptr;
  if (!form || !kind) {
    SetHangNum(0);
    return 1;
  }
  static const int kPos[] = {0, 140, 300, -1};
  IniEasyTable(2, 0, kPos, nullptr);
  m_nTitleHeight = 35;
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  // On sloping ground there is no existing embankment to edit.
  if (*form == 1) SetWideningActiveIndex(m_pData, 0);
  Caption(1, "路堤修建形式");
  AddInt(1, 2, form, 2, kConstructionForms)->SetState(ETCELL_STATE_READONLY);
  Caption(2, "路堤类型");
  AddInt(2, 2, kind, 2, kEmbankmentKinds)->SetState(ETCELL_STATE_READONLY);
  SetHangNum(2);
  return 1;
}

int CGroundLineCountTable::ReSetCellData() {
  ClearEasyTable();
  const WideningShapeHooks* h = HooksFor(m_pData);
  int* count = h && h->groundLineCount ? h->groundLineCount(m_pData) : nullptr;
  if (!count) {
    SetHangNum(0);
    return 1;
  }
  static const int kPos[] = {0, 140, 300, -1};
  IniEasyTable(1, 0, kPos, nullptr);
  m_nTitleHeight = 35;
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshPage, 0);
  Caption(1, "地面线段数");
  CETCell* c = AddInt(1, 2, count);
  c->SetLimit(0, kMaxGroundLineSegments);
  c->SetTiShi("                           ");
  c->SetSelectList("0,1,2,3,4,5,6,7,8,9,10");
  SetHangNum(1);
  return 1;
}

int CGroundLineTable::ReSetCellData() {
  ClearEasyTable();
  const WideningShapeHooks* h = HooksFor(m_pData);
  int* count = h && h->groundLineCount ? h->groundLineCount(m_pData) : nullptr;
  const int n = count && h->groundSegment ? ClampCount(*count, 0, kMaxGroundLineSegments) : 0;
  static const int kPos[] = {0, 50, 140, 230, 300, -1};
  static const char* const kTitles[] = {"地面\n坡线", "水平投影\n长度(m)", "竖向投影\n长度(m)", "坡角\n(度)"};
  IniEasyTable(n, 0, kPos, kTitles);
  m_nTitleHeight = 35;
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshPage, 0);
  for (int i = 1; i <= n; ++i) {
    GroundSegmentRef s = h->groundSegment(m_pData, i - 1);
    if (!s.dx || !s.dy || !s.angle) {
      SetHangNum(i - 1);
      return 1;
    }
    m_fShownDy[i - 1] = -*s.dy;
    *s.angle = DegreesOf(*s.dx, *s.dy);
    AddText(i, 1, "%d", i);
    AddFloat(i, 2, s.dx, "%.3f")->SetLimit(0, 1000000);
    AddFloat(i, 3, &m_fShownDy[i - 1], "%.3f");
    AddFloat(i, 4, s.angle, "%.3f")->SetState(ETCELL_STATE_READONLY);
  }
  SetHangNum(n);
  return 1;
}

void CGroundLineTable::AfterDataChange(int hang, int lie) {
  const WideningShapeHooks* h = HooksFor(m_pData);
  if (lie != 3 || !h || !h->groundSegment || hang < 1 || hang > kMaxGroundLineSegments) return;
  GroundSegmentRef s = h->groundSegment(m_pData, hang - 1);
  if (s.dy) *s.dy = -m_fShownDy[hang - 1];
}

// ---- the phreatic line -------------------------------------------------------------------

int CWaterLineCountTable::ReSetCellData() {
  CSimpleDamData* d = DamOf(DataObject(kBindItem));
  ClearEasyTable();
  if (!d) {
    SetHangNum(0);
    return 1;
  }
  const int pos[] = {0, m_nValuePos[0], m_nValuePos[1], -1};
  IniEasyTable(3, 0, pos, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshPage, 0);
  Caption(1, "浸润线段数");
  CETCell* c = AddInt(1, 2, &d->m_nPhreaticCount);
  c->SetLimit(1, kMaxPhreaticRows);
  c->SetSelectList("1,2,3,4,5,6,7,8,9,10");
  Caption(2, "是否自动变换浸润线段高度正负");
  AddCheck(2, 2, &d->m_bPhreaticAutoSign, G_strYesNo)->SetTiShi(kHintAutoSign);
  Caption(3, "是否考虑静水压力");
  AddCheck(3, 2, &d->m_bHydrostatic, G_strYesNo);
  SetHangNum(3);
  return 1;
}

void CWaterLineCountTable::AfterDataChange(int, int) {
  if (CSimpleDamData* d = DamOf(DataObject(kBindItem))) {
    d->SetWaterLineStart();
    d->NormaliseWaterLine();
  }
}

int CWaterLineTable::ReSetCellData() {
  CSimpleDamData* d = DamOf(DataObject(kBindItem));
  ClearEasyTable();
  if (!d) {
    SetHangNum(0);
    return 1;
  }
  const int n = ClampCount(d->m_nPhreaticCount, 0, kMaxPhreaticRows);
  static const int kPos[] = {0, 50, 140, 230, 300, -1};
  static const char* const kTitles[] = {"浸润\n线段", "水平投影\n长度(m)", "竖向投影\n长度(m)", "坡角\n(度)"};
  IniEasyTable(n, 0, kPos, kTitles);
  m_nTitleHeight = 35;
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshPage, 0);
  for (int i = 1; i <= n; ++i) {
    PhreaticSegment& s = d->m_aPhreatic[i - 1];
    s.angle = PhreaticAngle(s.dx, s.dy);
    AddText(i, 1, "%d", i);
    // The angle is shown from the segment's lengths, so a falling line shows a
    // negative one: 0 ~ 90 is what may be typed (DealChangeData), not a limit
    // of the item's values, and the cell carries none for the run to refuse.
    CETCell* cells[3] = {AddFloat(i, 2, &s.dx, "%.3f"), AddFloat(i, 3, &s.dy, "%.3f"), AddFloat(i, 4, &s.angle, "%.3f")};
    if (i == n)
      for (CETCell* c : cells) c->SetState(ETCELL_STATE_READONLY);
  }
  SetHangNum(n);
  return 1;
}

void CWaterLineTable::DealChangeData(int hang, int lie, CString str) {
  double typed = 0;
  if (lie == 4 && !EtTakeTypedNumber(str, FieldName(hang, lie), 0, 90, typed)) return;
  CInputEasyTable::DealChangeData(hang, lie, str);
}

void CWaterLineTable::AfterDataChange(int hang, int lie) {
  CSimpleDamData* d = DamOf(DataObject(kBindItem));
  if (!d || hang < 1 || hang > ClampCount(d->m_nPhreaticCount, 0, kMaxPhreaticRows)) return;
  PhreaticSegment& s = d->m_aPhreatic[hang - 1];
  if (lie == 4) {
    const float a = s.angle;
    if (a < 0 || a > 90) return;
    if (a > kTiny) {
      if (a >= 89.99999f) s.dx = 0;
      else s.dx = static_cast<float>(s.dy / std::tan(a * 3.1415927 / 180));
    } else {
      s.dy = 0;
    }
  } else if (lie != 2 && lie != 3) {
    return;
  }
  d->NormaliseWaterLine();
}
