// The vertical-drain tables.
#include "tables/DrainTables.h"

namespace {

constexpr float kBig = 10000000.0f;

const char* const kWellMethodsList[] = {"不考虑", "按照建筑地基处理规范考虑", "按照软基规范考虑"};
const char* const kWellMethodsZones[] = {"不考虑", "按照地基处理规范考虑", "按照软基规范考虑"};

CETCell* Limited(CETCell* c, float lo, float hi) {
  c->SetLimit(lo, hi);
  return c;
}

}  // namespace

int WellMethodCount(const CSoftSoilData* item) {
  if (!item || item->IsDam()) return 2;
  return item->m_nStageCorrection == 0 ? 3 : 2;
}

CSoftSoilData* DrainZoneObject(CSoftSoilData* item, CString* prefix) {
  CSoftSoilData* d = TableDataObject(item, kBindActiveRebuilt);
  if (prefix) {
    prefix->Empty();
    if (item && item->IsWidening()) {
      const WideningTableHooks* hooks = GetWideningTableHooks();
      const int form = hooks && hooks->constructionForm ? hooks->constructionForm(item) : 0;
      if (d != item) *prefix = "新路堤";
      else if (form == 0) *prefix = "原路堤";
    }
  }
  return d;
}

// ---- the single-layout list ------------------------------------------------------------

int CDrainTable::ReSetCellData() {
  CSoftSoilData* d = DataObject(kBindItem);
  ClearCells();
  if (!d) return 1;
  static const int kPos[] = {0, 220, 440, -1};
  IniEasyTable(9, 0, kPos, nullptr);
  m_nTitleHeight = 30;  // the band the page leaves above the list
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  DrainZoneRec& z = d->m_aDrainZones[0];
  int row = 1;
  Caption(row, "排水体布置方式");
  AddInt(row, 2, &z.m_nPattern, G_strLayoutForm_N, G_strLayoutForm);
  Caption(++row, "竖向排水体间距(m)");
  Positive(Limited(AddFloat(row, 2, &z.m_fSpacing), 0, kBig));
  Caption(++row, "竖向排水体的长度(m)");
  Limited(AddFloat(row, 2, &z.m_fLength), 0, kBig);
  Caption(++row, "竖向排水体直径(m)");
  Positive(Limited(AddFloat(row, 2, &z.m_fDiameter), 0, kBig));
  if (d->IsSimpleDam() || (!d->IsSimpleSubgrade() && d->m_bVacuum)) {
    Caption(++row, "排水体布置起始X坐标(m)");
    AddFloat(row, 2, &d->m_fDrainStartX);  // left of the origin is negative
    Caption(++row, "排水体布置宽度(m)");
    Limited(AddFloat(row, 2, &z.m_fWidth), 0, kBig);
  }
  Caption(++row, "井阻和涂抹区考虑方法");
  CETCell* c = AddInt(row, 2, &z.m_nWellMode, WellMethodCount(d), kWellMethodsList);
  c->SetTiShi("真空预压的水平固结度可选择\n是否考虑井阻和涂抹区影响。\n");
  c->AddReact(ETCELL_REACT_RESETCELL);
  if (z.m_nWellMode == 1) {
    Caption(++row, "竖向排水体渗透系数(10^-4~cm/s)");
    Limited(AddFloat(row, 2, &z.m_fDrainPerm, "%.7f"), 0, kBig);
    Caption(++row, "涂抹区半径(m)");
    Limited(AddFloat(row, 2, &z.m_fSmearRadius), 0, kBig)->SetTiShi("涂抹区半径一般为成孔半径的2~3倍。");
    Caption(++row, "涂抹区渗透系数(10^-4~cm/s)");
    Limited(AddFloat(row, 2, &z.m_fSmearPerm, "%.8f"), 0, kBig)->SetTiShi("涂抹区渗透系数一般为地基土的1/4~1/3。");
  } else if (z.m_nWellMode == 2) {
    Caption(++row, "径向固结度折减系数");
    Limited(AddFloat(row, 2, &z.m_fRadialFactor), 0, 1)->SetTiShi("径向固结度宜乘以0.80-0.95的折减系数!");
  }
  SetHangNum(row);
  return 1;
}

// ---- the zoned pair -----------------------------------------------------------------------

int CDrainZoneTable::ReSetCellData() {
  CString prefix;
  CSoftSoilData* d = DrainZoneObject(m_pData, &prefix);
  ClearCells();
  if (!d) return 1;
  int widths0[] = {0, 140, 50, 150, 60, -1};
  int widths1[] = {0, 140, 50, 150, 60, 100, 120, -1};
  int* pos = m_nMode ? widths1 : widths0;
  LieWid2LiePos(pos);
  IniEasyTable(1, 0, pos, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  CString hint = prefix;
  hint += "竖向排水体的分区数，不同区排水体可以有不同的\n布置方式和长度等。\n";
  hint += "注意：\n    固结度计算只有数值解法才能支持分区的竖向排水\n体，其他方法只考虑第一区的排水体。";
  ZoneCountRow(&d->m_nDrainZones, &d->m_fDrainStartX, "竖向排水体分区数", hint, "排水体布置起始X坐标(m)");
  if (m_nMode) {
    AddText(1, 5, "%s", "考虑井阻和涂抹");
    // The entries follow the page item's type and correction method.
    CETCell* c = AddInt(1, 6, &d->m_aDrainZones[0].m_nWellMode, WellMethodCount(m_pData), kWellMethodsZones);
    c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshPage, 0);
  }
  SetHangNum(1);
  return 1;
}

int CWideningDrainTable::ReSetCellData() {
  CString prefix;
  CSoftSoilData* d = DrainZoneObject(m_pData, &prefix);
  ClearCells();
  if (!d) return 1;
  const int n = ClampCount(d->m_nDrainZones, 0, kMaxTreatmentZones);
  const int m = d->m_aDrainZones[0].m_nWellMode;
  static const char* const kTitles[] = {"分区\n序号",   "布置形式",        "间距\n(m)",
                                        "长度\n(m)",    "直径\n(m)",       "布置宽度\n(m)",
                                        "渗透系数\n(10^-4~cm/s)", "涂抹区\n半径(m)", "涂抹区渗透系\n数(10^-4~cm/s)"};
  static const char* const kTitlesFactor[] = {"分区\n序号", "布置形式",     "间距\n(m)",           "长度\n(m)",
                                              "直径\n(m)",  "布置宽度\n(m)", "径向固结度\n折减系数"};
  int widths0[] = {0, 30, 90, 70, 50, 90, 70, -1};
  int widthsFactor[] = {0, 30, 70, 60, 60, 60, 60, 80, -1};
  int widthsWell[] = {0, 30, 70, 60, 60, 60, 60, 80, 60, 80, -1};
  const int columns = !m_nMode ? 6 : m == 2 ? 7 : 9;
  int* pos = columns == 6 ? widths0 : columns == 7 ? widthsFactor : widthsWell;
  LieWid2LiePos(pos);
  IniEasyTable(n, 0, pos, columns == 7 ? ETTitles(kTitlesFactor) : ETTitles(kTitles));
  m_nTitleHeight = 40;
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);

  auto hint = [&prefix](const char* text) {
    CString h = "请交互";
    h += prefix;
    h += text;
    return h;
  };
  for (int i = 1; i <= n; ++i) {
    DrainZoneRec& z = d->m_aDrainZones[i - 1];
    AddText(i, 1, "%d", i);
    AddInt(i, 2, &z.m_nPattern, G_strLayoutForm_N, G_strLayoutForm)->SetTiShi(hint("竖向排水体的布置形式。\n"));
    Positive(Limited(AddFloat(i, 3, &z.m_fSpacing), 0, kBig))->SetTiShi(hint("竖向排水体的间距(m)。\n"));
    Limited(AddFloat(i, 4, &z.m_fLength), 0, kBig)->SetTiShi(hint("竖向排水体的竖向长度(m)。\n"));
    Positive(Limited(AddFloat(i, 5, &z.m_fDiameter), 0, kBig))->SetTiShi(hint("竖向排水体的直径(m)。\n"));
    Limited(AddFloat(i, 6, &z.m_fWidth), 0, kBig)->SetTiShi(hint("竖向排水体的横向长度(m)。\n"));
    if (columns == 7) {
      Limited(AddFloat(i, 7, &z.m_fRadialFactor), 0, 1)
          ->SetTiShi("考虑井阻和涂抹作用的砂井，径向固结度宜乘以0.8-0.95的折减系数");
    } else if (columns == 9) {
      CETCell* cells[3] = {
          Limited(AddFloat(i, 7, &z.m_fDrainPerm, "%.7f"), 0, kBig),
          Limited(AddFloat(i, 8, &z.m_fSmearRadius), 0, kBig),
          Limited(AddFloat(i, 9, &z.m_fSmearPerm, "%.8f"), 0, kBig),
      };
      cells[0]->SetTiShi(hint("竖向排水体的渗透系数(10^-4~cm/s)。\n"));
      cells[1]->SetTiShi(hint("涂抹区半径，一般为成孔半径的2~3倍。\n"));
      cells[2]->SetTiShi(hint("涂抹区渗透系数，一般为地基土的1/4~1/3。\n"));
      if (m == 0)
        for (CETCell* c : cells) c->SetState(ETCELL_STATE_DISABLE);
    }
  }
  SetHangNum(n);
  return 1;
}
