#include "dialogs/DamTables.h"

#include <algorithm>

namespace {
const int kTwoColumns[] = {0, 170, 340, -1};
const char* const kCodes[] = {"电力行业规范", "水利行业规范"};
}  // namespace

CString CDamTableWnd::Text(int hang, int lie) {
  CETCell* cell = GetCell(hang, lie);
  return cell ? cell->GetText() : CString();
}

int CDamTableWnd::CreateAtControl(CWnd* owner, int id) {
  m_nCtrlId = id;
  return CreateEasyTable(owner, this, static_cast<UINT>(id), 5);
}

int CDamTableWnd::SetCurRow(int row) {
  if (row < 1 || row > GetHangNum()) return 0;
  const int previous = m_nCurHang;
  m_nCurHang = row;
  if (m_hWnd) {
    if (CWnd* p = GetParent())
      p->SendMessage(WM_TABLE_CURROW, MAKEWPARAM(row, GetCurLie()), reinterpret_cast<LPARAM>(this));
    if (previous >= 1 && previous <= GetHangNum()) InvalidateCell(previous, 1);
    InvalidateCell(row, 1);
  }
  return 1;
}

int CDamTableWnd::NotifyCommand() {
  CWnd* owner = m_hWnd ? GetParent() : nullptr;
  // The owner's OnCommand consumes the request when it fills the grid.
  const bool answered = owner && m_nCtrlId &&
                        owner->SendMessage(WM_COMMAND, MAKEWPARAM(m_nCtrlId, 0), reinterpret_cast<LPARAM>(this));
  if (!answered) FillTable();
  return 1;
}

bool CDamTableWnd::AnswerFillRequest(const std::vector<CDamTableWnd*>& grids, WPARAM wp, LPARAM lp) {
  for (CDamTableWnd* g : grids)
    if (g && reinterpret_cast<LPARAM>(g) == lp && LOWORD(wp) == g->m_nCtrlId) {
      g->FillTable();
      return true;
    }
  return false;
}

bool CDamTableWnd::AnswerFillRequest(std::initializer_list<CDamTableWnd*> grids, WPARAM wp, LPARAM lp) {
  return AnswerFillRequest(std::vector<CDamTableWnd*>(grids), wp, lp);
}

void CDamTableWnd::Notify(UINT message, WPARAM where) {
  CWnd* parent = m_hWnd ? GetParent() : nullptr;
  if (parent) parent->SendMessage(message, where, reinterpret_cast<LPARAM>(this));
}

void CDamTableWnd::UpdateTable() {
  ++m_nReloads;
  CEasyTableWnd::UpdateTable();
}

int CBasicTable::FillTable() {
  ClearEasyTable();
  CDamData* d = Data();
  if (!d) return 1;
  const bool electric = m_pItem->m_nCode == 0;
  IniEasyTable(7, 0, kTwoColumns, nullptr);
  int row = 0;
  AddText(++row, 1, "计算采用的规范");
  AddInt(row, 2, &m_pItem->m_nCode, 2, kCodes);
  AddText(++row, 1, "重力坝级别");
  AddInt(row, 2, &d->m_nDamGrade, electric ? 5 : 3, d->m_strGradeNames);
  if (electric) {
    AddText(++row, 1, "结构安全级别");
    AddInt(row, 2, &d->m_nSafetyClass, 3, d->m_strSafetyClassNames);
    AddText(++row, 1, "结构重要性系数");
    AddFloat(row, 2, &d->m_fImportance, "%.2f");
  }
  AddText(++row, 1, "重力坝类型");
  AddInt(row, 2, &d->m_nDamType, 3, d->m_strDamTypeNames)->SetState(ETCELL_STATE_READONLY);
  AddText(++row, 1, "坝体高度(m)");
  AddFloat(row, 2, &d->m_fDamHeight, "%.3f")->SetLimit(0.001f, 1e9f);
  AddText(++row, 1, "坝顶标高(m)");
  AddFloat(row, 2, &d->m_fCrestElev, "%.3f");
  AddText(++row, 1, "坝顶宽度(m)");
  AddFloat(row, 2, &d->m_fCrestWidth, "%.3f")->SetLimit(0.1f, 100000.0f);
  SetHangNum(row);
  return 1;
}

void CBasicTable::AfterDataChange(int hang, int lie) {
  CDamData* d = Data();
  if (!d || lie != 2) return;
  const bool electric = m_pItem->m_nCode == 0;
  const WPARAM where = dam_tables::Where(hang, lie);
  if (hang == 1) {
    // The other code's data set takes over every page.
    Notify(dam_tables::kSketch, 0);
    Notify(dam_tables::kRefresh, dam_tables::kCodeSwitched);
  } else if (hang == 2) {
    d->SetSafetyClassByGrade();
    UpdateTable();
  } else if (hang == 3 && electric) {
    d->SetImportanceFactorByClass();
    UpdateTable();
  } else if (hang == HeightRow()) {
    d->FitLayersToHeight();
    Notify(dam_tables::kSketch, where);
    Notify(dam_tables::kRefresh, where);
  } else if (hang == HeightRow() + 1) {
    Notify(dam_tables::kSketch, where);
  } else if (hang == HeightRow() + 2) {
    Notify(dam_tables::kSketch, where);
  }
}

// ---- section page ----------------------------------------------------------------------

namespace {
const int kLayerColumns[] = {0, 40, 140, 240, 340, -1};
const char* const kLayerTitles[] = {"编号", "分层厚度h(m)", "上游坡度m1", "下游坡度m2"};
const char* const kLayerHint = "参数意义请点击\n\"参数说明\"按钮\n查看";
}  // namespace

int CSectionTable::FillTable() {
  ClearEasyTable();
  CDamData* d = Data();
  if (!d) return 1;
  const int n = static_cast<int>(d->m_arrLayers.size());
  IniEasyTable(n, 0, kLayerColumns, kLayerTitles);
  for (int i = 0; i < n; ++i) {
    CDamLayer& l = d->m_arrLayers[static_cast<size_t>(i)];
    const int row = i + 1;
    AddText(row, 1, "  %d", row);
    CETCell* c = AddFloat(row, 2, &l.m_fThick, "%.3f");
    c->SetLimit(0.0f, 100.0f);
    c->SetTiShi(kLayerHint);
    c = AddFloat(row, 3, &l.m_fSlopeUp, "%.2f");
    c->SetLimit(0.0f, 100.0f);
    c->SetTiShi(kLayerHint);
    c = AddFloat(row, 4, &l.m_fSlopeDown, "%.2f");
    c->SetLimit(-100.0f, 0.0f);
    c->SetTiShi(kLayerHint);
  }
  SetHangNum(n);
  return 1;
}

void CSectionTable::AfterDataChange(int hang, int lie) {
  CDamData* d = Data();
  if (!d || lie < 2 || lie > 4) return;
  d->SumLayerHeights();
  Notify(dam_tables::kSketch, dam_tables::Where(hang - 1, 2));
}

void CSectionTable::AddLayer() {
  CDamData* d = Data();
  if (!d) return;
  if (d->m_arrLayers.empty()) d->m_arrLayers.push_back(CDamLayer(d->m_fDamHeight, 0, 0));
  else d->m_arrLayers.push_back(d->m_arrLayers.back());
  d->SumLayerHeights();
  const int n = static_cast<int>(d->m_arrLayers.size());
  Notify(dam_tables::kRefresh, dam_tables::Where(n, 1));
  UpdateTable();
  SetCurRow(n);
  Notify(dam_tables::kSketch, 0);
}

bool CSectionTable::DeleteLayer() {
  CDamData* d = Data();
  const int r = GetCurHang();
  if (!d || r < 1 || r > static_cast<int>(d->m_arrLayers.size())) return false;
  d->m_arrLayers.erase(d->m_arrLayers.begin() + (r - 1));
  d->SumLayerHeights();
  const int n = static_cast<int>(d->m_arrLayers.size());
  Notify(dam_tables::kRefresh, dam_tables::Where(std::min(r - 1, n), 1));
  UpdateTable();
  Notify(dam_tables::kSketch, 0);
  return true;
}

// ---- water-level and factor pages ------------------------------------------------------

namespace {
const int kLevelColumns[] = {0, 100, 180, 260, 340, -1};
const char* const kLevelTitles[] = {"水位状况", "上游水位(m)", "下游水位(m)", "水容重(kN/m³)"};
const char* const kWaterCases[] = {"正常蓄水位", "设计洪水位", "校核洪水位", "冬季库水位"};
const int kFactorColumns[] = {0, 100, 170, 270, 340, -1};
}  // namespace

int CWaterLevelTable::FillTable() {
  ClearEasyTable();
  CDamData* d = Data();
  if (!d) return 1;
  IniEasyTable(4, 0, kLevelColumns, kLevelTitles);
  for (int c = 0; c < 4; ++c) {
    AddText(c + 1, 1, "%s", kWaterCases[c]);
    AddFloat(c + 1, 2, &d->m_fWaterLevel[c][0], "%.3f");
    AddFloat(c + 1, 3, &d->m_fWaterLevel[c][1], "%.3f");
    AddFloat(c + 1, 4, &d->m_fWaterGamma[c], "%.3f")->SetLimit(0.0f, 1e9f);
  }
  SetHangNum(4);
  return 1;
}

void CWaterLevelTable::AfterDataChange(int hang, int lie) {
  // The levels show in the sketch; the unit weight does not.
  if (lie == 2 || lie == 3) Notify(dam_tables::kSketch, dam_tables::Where(hang, lie));
}

int CActionFactorTable::FillTable() {
  ClearEasyTable();
  CDamData* d = Data();
  if (!d) return 1;
  IniEasyTable(10, 0, kFactorColumns, nullptr);
  for (int a = 0; a < 17; ++a) {
    const int row = a < 10 ? a + 1 : a - 9;
    const int column = a < 10 ? 1 : 3;
    AddText(row, column, "%s", d->m_pActionFactorNames[a].c_str());
    AddFloat(row, column + 1, &d->m_pActionFactors[a], "%.2f")->SetLimit(0.0f, 1e10f);
  }
  SetHangNum(10);
  return 1;
}
