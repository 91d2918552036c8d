#include "dialogs/DamToolDlgs.h"

#include <algorithm>

#include "mfc/encoding.h"
#include "mfc/msgbox.h"

using dam_tables::IsFillRequest;
using dam_tables::React;

// ---- load combinations -----------------------------------------------------------------

namespace {
const int kPairColumns[] = {0, 55, 120, 200, 260, -1};

CDamLoadCombination* CombinationAt(CDamData* d, int index) {
  if (!d || index < 0 || index >= static_cast<int>(d->m_arrCombinations.size())) return nullptr;
  return &d->m_arrCombinations[static_cast<size_t>(index)];
}
}  // namespace

int CDlgJBCS_HZZH_EX::FillTable(CDamTableWnd* grid) {
  CDamTableWnd& t = *grid;
  t.ClearEasyTable();
  CDamData* d = m_pData;
  if (!d) return 1;
  const bool electric = d->m_nCode == 0;
  CDamLoadCombination* c = CombinationAt(d, m_nCurrent);
  if (grid == &m_list) {
    static const int columns[] = {0, 50, -1};
    static const char* const titles[] = {"荷载组\n合编号"};
    const int n = static_cast<int>(d->m_arrCombinations.size());
    t.IniEasyTable(n, 0, columns, titles);
    for (int i = 0; i < n; ++i) t.AddText(i + 1, 1, "%4d", i + 1);
    t.SetHangNum(n);
  } else if (grid == &m_name) {
    static const int columns[] = {0, 55, 260, -1};
    t.IniEasyTable(electric ? 2 : 1, 0, columns, nullptr);
    t.AddText(1, 1, "组合名称");
    if (electric) t.AddText(2, 1, "状况系数");
    if (!c) return 1;
    t.AddString(1, 2, &c->m_szName, kNameBuffer);
    if (electric) {
      CETCell* psi = t.AddFloat(2, 2, &c->m_fPsi, "%.2f");
      psi->SetLimit(0.01f, 100.0f);
      psi->SetTiShi("荷载组合的设计状况系数");
    }
  } else if (grid == &m_coef) {
    struct Cell {
      const char* label;
      int index;
      const char* hint;
    };
    static const Cell electricRows[2][2] = {{{"抗滑稳定", 0, nullptr}, {"混凝土抗压", 1, nullptr}},
                                            {{"基岩抗压", 3, nullptr}, {"混凝土抗拉", 2, nullptr}}};
    static const Cell waterRows[3][2] = {
        {{"抗剪", 0, "交互抗剪安全系数"}, {"砼抗压", 1, "交互抗压安全系数"}},
        {{"抗剪断", 3, "交互抗剪断安全系数"}, {"坝址砼抗拉", 2, "交互坝趾混凝土抗拉强度(MPa)"}},
        {{"砼抗拉", 4, "交互坝体混凝土抗拉强度(MPa)"}, {"坝下砼抗拉", 5, "交互坝趾下游面混凝土抗拉强度(MPa)"}}};
    const int rows = electric ? 2 : 3;
    t.IniEasyTable(rows, 0, kPairColumns, nullptr);
    for (int r = 0; r < rows; ++r)
      for (int p = 0; p < 2; ++p) {
        const Cell& cell = electric ? electricRows[r][p] : waterRows[r][p];
        t.AddText(r + 1, 1 + 2 * p, "%s", cell.label);
        if (!c) continue;
        CETCell* v = t.AddFloat(r + 1, 2 + 2 * p, &c->m_fCheckCoef[cell.index], "%.2f");
        // Factors divide the resistance; strengths may be nil.
        const bool factor = cell.index == 0 || cell.index == 1 || cell.index == 3;
        v->SetLimit(factor ? 0.01f : 0.0f, factor ? 100.0f : 1000.0f);
        if (cell.hint) v->SetTiShi(cell.hint);
      }
    t.SetHangNum(rows);
  } else if (grid == &m_actions) {
    t.IniEasyTable(6, 0, kPairColumns, nullptr);
    static const char* const left[] = {"坝体自重", "永久设备", "附加荷载", "静水压力", "浪压力", "冰压力"};
    static const char* const right[] = {"扬压力", "淤沙压力", "土压力", "地震惯性力", "地震动水压力", "地震动土压力"};
    static const int leftSwitch[] = {0, 1, 2, 3, 7, 8};
    static const int rightSwitch[] = {5, 6, 9, 10, 11, 12};
    for (int r = 0; r < 6; ++r) {
      t.AddText(r + 1, 1, "%s", left[r]);
      t.AddText(r + 1, 3, "%s", right[r]);
      if (!c) continue;
      if (r == 4) {
        // Static ice at the winter pool leaves no open water for waves.
        const bool noWaves = c->m_nSwitch[4] == 3 && d->m_nIceKind == 1;
        if (noWaves) c->m_nSwitch[7] = 0;
        CETCell* wave = t.AddInt(r + 1, 2, &c->m_nSwitch[7], 3, G_strWindOptionNames);
        if (noWaves) wave->SetState(ETCELL_STATE_DISABLE);
      } else if (r == 5) {
        CETCell* ice = t.AddInt(r + 1, 2, &c->m_nSwitch[8], 2, G_strCalcNames);
        React(t, ice, dam_tables::kRefresh, dam_tables::Where(r + 1, 2));
        ice->SetTiShi("如果选择冰压力计算，必须选择冬季库水位!");
      } else {
        t.AddInt(r + 1, 2, &c->m_nSwitch[leftSwitch[r]], 2, G_strCalcNames);
      }
      t.AddInt(r + 1, 4, &c->m_nSwitch[rightSwitch[r]], 2, G_strCalcNames);
    }
    t.SetHangNum(6);
  } else if (grid == &m_water) {
    static const int columns[] = {0, 60, 150, -1};
    t.IniEasyTable(1, 0, columns, nullptr);
    t.AddText(1, 1, "计算水位");
    if (!c) return 1;
    CETCell* cell = t.AddInt(1, 2, &c->m_nSwitch[4], 4, G_strWaterCaseNames);
    React(t, cell, dam_tables::kRefresh, dam_tables::Where(1, 2));
    cell->SetTiShi("冬季库水位时，如果输入了静冰信息，则不能计算浪压力");
    if (c->m_nSwitch[8] != 0) cell->SetState(ETCELL_STATE_READONLY);
    t.SetHangNum(1);
  }
  return 1;
}

BEGIN_MESSAGE_MAP(CDlgJBCS_HZZH_EX, CDialog)
ON_BN_CLICKED(CDlgJBCS_HZZH_EX::IDC_ADD, OnAddCombination)
ON_BN_CLICKED(CDlgJBCS_HZZH_EX::IDC_DELETE, OnDeleteCombination)
ON_BN_CLICKED(CDlgJBCS_HZZH_EX::IDC_CLOSE, OnOK)
ON_MESSAGE(dam_tables::kRefresh, OnDataChanged)
ON_MESSAGE(WM_TABLE_CURROW, OnRowSelected)
ON_MESSAGE(dam_tables::kSketch, OnSketchChanged)
END_MESSAGE_MAP()

void CDlgJBCS_HZZH_EX::BuildLayout(CDialogLayout& l) {
  l.caption = "荷载组合";
  l.absolute = true;
  l.size = CSize(560, 420);
  l.Place(CtlKind::GroupBox, IDC_STATIC, "荷载组合信息", CRect(8, 8, 372, 412));
  l.Place(CtlKind::Frame, IDC_NAME_GRID, "", CRect(16, 30, 364, 90));
  l.Place(CtlKind::Static, IDC_COEF_LABEL, "结构系数:", CRect(16, 96, 364, 114));
  l.Place(CtlKind::Frame, IDC_COEF_GRID, "", CRect(16, 116, 364, 196));
  l.Place(CtlKind::Static, IDC_STATIC, "作用组合:", CRect(16, 206, 100, 224));
  l.Place(CtlKind::Frame, IDC_WATER_GRID, "", CRect(104, 200, 364, 228));
  l.Place(CtlKind::Frame, IDC_ACTION_GRID, "", CRect(16, 234, 364, 404));
  l.Place(CtlKind::Frame, IDC_LIST_GRID, "", CRect(384, 8, 552, 250));
  l.Place(CtlKind::Button, IDC_ADD, "添加荷载组合", CRect(384, 270, 552, 298));
  l.Place(CtlKind::Button, IDC_DELETE, "删除荷载组合", CRect(384, 306, 552, 334));
  l.Place(CtlKind::Button, IDC_CLOSE, "确定", CRect(384, 370, 552, 398));
}

BOOL CDlgJBCS_HZZH_EX::OnCommand(WPARAM wp, LPARAM lp) {
  for (CDamTableWnd* g : {&m_list, &m_coef, &m_name, &m_actions, &m_water})
    if (IsFillRequest(*g, wp, lp)) return FillTable(g);
  return CDialog::OnCommand(wp, lp);
}

BOOL CDlgJBCS_HZZH_EX::OnInitDialog() {
  CDialog::OnInitDialog();
  m_nCurrent = 0;
  m_list.CreateAtControl(this, IDC_LIST_GRID);
  m_coef.CreateAtControl(this, IDC_COEF_GRID);
  m_name.CreateAtControl(this, IDC_NAME_GRID);
  m_actions.CreateAtControl(this, IDC_ACTION_GRID);
  m_water.CreateAtControl(this, IDC_WATER_GRID);
  if (CWnd* b = GetDlgItem(IDC_DELETE)) b->EnableWindow(m_pData && !m_pData->m_arrCombinations.empty());
  SetDlgItemText(IDC_COEF_LABEL, m_pData && m_pData->m_nCode == 1 ? "安全系数和抗拉强度" : "结构系数");
  SetDefID(IDC_CLOSE);
  return TRUE;
}

LRESULT CDlgJBCS_HZZH_EX::OnDataChanged(WPARAM wParam, LPARAM lParam) {
  if (m_pParentWnd) m_pParentWnd->SendMessage(dam_tables::kRefresh, wParam, reinterpret_cast<LPARAM>(this));
  CDamLoadCombination* c = CombinationAt(m_pData, m_nCurrent);
  if (!c) return 0;
  const LPARAM water = reinterpret_cast<LPARAM>(&m_water), actions = reinterpret_cast<LPARAM>(&m_actions);
  if (lParam == water) {
    if (c->m_nSwitch[4] == 3 && m_pData->m_nIceKind == 1) c->m_nSwitch[7] = 0;
    m_actions.UpdateTable();
  } else if (lParam == actions && LOWORD(wParam) == 6 && HIWORD(wParam) == 2) {
    // Ice forms at the winter pool only.
    if (c->m_nSwitch[8] != 0) c->m_nSwitch[4] = 3;
    m_water.UpdateTable();
    m_actions.UpdateTable();
  }
  return 0;
}

LRESULT CDlgJBCS_HZZH_EX::OnRowSelected(WPARAM, LPARAM lParam) {
  if (reinterpret_cast<CWnd*>(lParam) != &m_list) return 0;
  m_nCurrent = m_list.GetCurHang() - 1;
  m_list.SetFocus();
  m_name.UpdateTable();
  m_coef.UpdateTable();
  m_actions.UpdateTable();
  m_water.UpdateTable();
  return 0;
}

LRESULT CDlgJBCS_HZZH_EX::OnSketchChanged(WPARAM wParam, LPARAM lParam) {
  CWnd* owner = m_pParentWnd;
  if (CWnd* above = owner ? owner->GetParent() : nullptr) above->SendMessage(dam_tables::kSketch, wParam, lParam);
  return 0;
}

void CDlgJBCS_HZZH_EX::OnAddCombination() {
  if (!m_pData) return;
  std::vector<CDamLoadCombination>& list = m_pData->m_arrCombinations;
  list.push_back(CDamLoadCombination());
  if (CWnd* b = GetDlgItem(IDC_DELETE)) b->EnableWindow(TRUE);
  const int n = static_cast<int>(list.size());
  m_list.UpdateTable();
  m_list.SetCurRow(n);
  if (m_pParentWnd)
    m_pParentWnd->SendMessage(dam_tables::kRefresh, MAKEWPARAM(n, 1), reinterpret_cast<LPARAM>(this));
}

void CDlgJBCS_HZZH_EX::OnDeleteCombination() {
  if (!m_pData) return;
  std::vector<CDamLoadCombination>& list = m_pData->m_arrCombinations;
  if (list.size() <= 1)
    if (CWnd* b = GetDlgItem(IDC_DELETE)) b->EnableWindow(FALSE);
  if (list.empty()) return;
  const int r = m_list.GetCurHang();
  const bool removed = r >= 1 && r <= static_cast<int>(list.size());
  if (removed) list.erase(list.begin() + (r - 1));
  m_list.UpdateTable();
  if (removed) {
    // No detail grid stays on the removed record: they show the combination
    // now at the list's current row, or labels only when none is left.
    const int n = static_cast<int>(list.size());
    if (n > 0) {
      m_list.SetCurRow(std::min(r, n));
    } else {
      m_name.UpdateTable();
      m_coef.UpdateTable();
      m_actions.UpdateTable();
      m_water.UpdateTable();
    }
  }
  if (m_pParentWnd)
    m_pParentWnd->SendMessage(dam_tables::kRefresh, MAKEWPARAM(m_list.GetCurHang(), 1), reinterpret_cast<LPARAM>(this));
}

// ---- at-rest earth-pressure coefficient ------------------------------------------------

namespace {
}

int CAtRestCoefDlg::FillTable(CDamTableWnd* grid) {
  CDamTableWnd& t = *grid;
  t.ClearEasyTable();
  CDamData* d = m_pData;
  const int side = m_nSide;
  if (!d || side < 0 || side > 1) return 1;
  static const int columns[] = {0, 100, 220, -1};
  t.IniEasyTable(4, 0, columns, nullptr);
  const int method = d->m_nAtRestMethod[side];
  t.AddText(1, 1, "计算方法");
  React(t, t.AddInt(1, 2, &d->m_nAtRestMethod[side], 3, d->m_strAtRestMethodNames), dam_tables::kRefresh,
          dam_tables::Where(1, 2));
  t.AddText(2, 1, "泊松比");
  CETCell* c = t.AddFloat(2, 2, &d->m_fPoisson[side], "%.3f");
  c->SetLimit(0.0f, 0.999f);
  if (method != 0) c->SetState(ETCELL_STATE_DISABLE);
  React(t, c, dam_tables::kRefresh, dam_tables::Where(2, 2));
  t.AddText(3, 1, "有效内摩擦角(度)");
  c = t.AddFloat(3, 2, &d->m_fEffectivePhi[side], "%.3f");
  c->SetLimit(0.0f, 90.0f);
  if (method != 1) c->SetState(ETCELL_STATE_DISABLE);
  React(t, c, dam_tables::kRefresh, dam_tables::Where(3, 2));
  t.AddText(4, 1, "土压力系数");
  c = t.AddFloat(4, 2, &d->m_fAtRestCoef[side], "%.3f");
  c->SetLimit(0.0f, 100.0f);
  if (method != 2) c->SetState(ETCELL_STATE_READONLY);
  t.SetHangNum(4);
  return 1;
}

BEGIN_MESSAGE_MAP(CAtRestCoefDlg, CDialog)
ON_MESSAGE(dam_tables::kRefresh, OnDataChanged)
END_MESSAGE_MAP()

void CAtRestCoefDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "静止土压力系数计算";
  l.absolute = true;
  l.size = CSize(560, 300);
  l.Place(CtlKind::Frame, IDC_GRID, "", CRect(8, 8, 250, 110));
  l.Place(CtlKind::Static, IDC_CAPTION, "查表求土压力系数", CRect(260, 8, 552, 30));
  l.Place(CtlKind::Static, IDC_POISSON_PICTURE, "K0 = ν / (1 - ν)", CRect(260, 36, 552, 60));
  l.Place(CtlKind::Static, IDC_PHI_PICTURE, "K0 = 1 - sin(φ')", CRect(260, 36, 552, 60));
  l.Place(CtlKind::Static, IDC_TABLE_PICTURE,
          "土类            土状态        K0\n"
          "砾类土G                       0.22～0.40\n"
          "砂类土S                       0.30～0.60\n"
          "低液限粉土ML    坚硬或硬塑    0.40\n"
          "高液限粘土CL    可塑          0.52\n"
          "                软塑或流塑    0.64\n"
          "高液限粘土CH    坚硬或硬塑    0.40\n"
          "                可塑          0.64\n"
          "                软塑或流塑    0.87",
          CRect(260, 36, 552, 250));
  l.Place(CtlKind::Button, IDC_OK, "确定", CRect(340, 260, 440, 288));
  l.Place(CtlKind::Button, IDC_CANCEL, "取消", CRect(452, 260, 552, 288));
}

BOOL CAtRestCoefDlg::OnCommand(WPARAM wp, LPARAM lp) {
  if (IsFillRequest(m_grid, wp, lp)) return FillTable(&m_grid);
  if (HIWORD(wp) == BN_CLICKED && LOWORD(wp) == IDC_OK) {
    OnOK();
    return TRUE;
  }
  if (HIWORD(wp) == BN_CLICKED && LOWORD(wp) == IDC_CANCEL) {
    OnCancel();
    return TRUE;
  }
  return CDialog::OnCommand(wp, lp);
}

BOOL CAtRestCoefDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_nSide != 1) m_nSide = 0;
  if (m_pData) m_pData->CalcAtRestEarthPressureCoef();
  m_grid.CreateAtControl(this, IDC_GRID);
  if (m_pData) ShowFormula(m_pData->m_nAtRestMethod[Side()]);
  SetDefID(IDC_OK);
  return TRUE;
}

LRESULT CAtRestCoefDlg::OnDataChanged(WPARAM, LPARAM) {
  if (!m_pData) return 0;
  m_pData->CalcAtRestEarthPressureCoef();
  m_grid.UpdateTable();
  ShowFormula(m_pData->m_nAtRestMethod[Side()]);
  return 0;
}

void CAtRestCoefDlg::ShowFormula(int method) {
  static const char* const captions[] = {"由泊松比计算土压力系数公式", "由有效内摩擦角计算土压力系数公式",
                                         "查表求土压力系数"};
  static const UINT pictures[] = {IDC_POISSON_PICTURE, IDC_PHI_PICTURE, IDC_TABLE_PICTURE};
  if (method < 0 || method > 2) return;
  SetDlgItemText(IDC_CAPTION, captions[method]);
  for (int m = 0; m < 3; ++m)
    if (CWnd* w = GetDlgItem(pictures[m])) w->ShowWindow(m == method ? SW_SHOW : SW_HIDE);
}

// ---- deep sliding surfaces -------------------------------------------------------------

namespace {
const int kDeepColumns[] = {0, 20, 65, 110, 155, 200, 245, 290, 335, 380, -1};

void AddDeepCell(CEasyTableWnd& t, int row, int column, float* value, const char* hint) {
  t.AddFloat(row, column, value, "%.2f")->SetTiShi(hint);
}
}  // namespace

int CDeepSlideDlg::FillTable(CDamTableWnd* grid) {
  CDamTableWnd& t = *grid;
  t.ClearEasyTable();
  CDamData* d = m_pData;
  if (!d) return 1;
  const int n = static_cast<int>(d->m_arrDeepSlides.size());
  if (grid == &m_geometry) {
    static const char* const titles[] = {"", "dA", "α", "dC", "β", "φ", "γC", "γY", "γG"};
    t.IniEasyTable(n, 0, kDeepColumns, titles);
    for (int i = 0; i < n; ++i) {
      CDamDeepSlideSurface& s = d->m_arrDeepSlides[static_cast<size_t>(i)];
      const int row = i + 1;
      t.AddText(row, 1, "%d", row);
      AddDeepCell(t, row, 2, &s.m_fDist[0], "A点距坝踵的距离(m)");
      AddDeepCell(t, row, 3, &s.m_fAngle[0], "滑动面AB与水平面的夹角(度)");
      AddDeepCell(t, row, 4, &s.m_fDist[1], "C点距坝踵的距离(m)");
      AddDeepCell(t, row, 5, &s.m_fAngle[1], "滑动面CB与水平面的夹角(度)");
      AddDeepCell(t, row, 6, &s.m_fThrustAngle, "剩余推力与水平面的夹角(度)");
      AddDeepCell(t, row, 7, &s.m_fGamma, "滑动土体的容重(kN/m3)");
      AddDeepCell(t, row, 8, &s.m_fUpliftFactor, "滑动面上扬压力作用分项系数");
      AddDeepCell(t, row, 9, &s.m_fWeightFactor, "滑动土体的重力作用分项系数");
    }
  } else {
    static const char* const titles[] = {"", "fd1", "cd1", "fd2", "cd2", "u1", "u2", "u3", "u4"};
    t.IniEasyTable(n, 0, kDeepColumns, titles);
    for (int i = 0; i < n; ++i) {
      CDamDeepSlideSurface& s = d->m_arrDeepSlides[static_cast<size_t>(i)];
      const int row = i + 1;
      t.AddText(row, 1, "%d", row);
      AddDeepCell(t, row, 2, &s.m_fFriction[0], "滑动面AB的抗剪摩擦系数");
      AddDeepCell(t, row, 3, &s.m_fCohesion[0], "滑动面AB的抗剪粘聚力(MPa)");
      AddDeepCell(t, row, 4, &s.m_fFriction[1], "滑动面CB的抗剪摩擦系数");
      AddDeepCell(t, row, 5, &s.m_fCohesion[1], "滑动面CB的抗剪粘聚力(MPa)");
      AddDeepCell(t, row, 6, &s.m_fUpliftReduce[0], "A点的扬压力强度(kPa)");
      AddDeepCell(t, row, 7, &s.m_fUpliftReduce[1], "B点的扬压力强度(kPa)");
      AddDeepCell(t, row, 8, &s.m_fUpliftReduce[2], "C点的扬压力强度(kPa)");
      AddDeepCell(t, row, 9, &s.m_fUpliftReduce[4], "D点的扬压力强度(kPa)");
    }
  }
  t.SetHangNum(n);
  return 1;
}

BEGIN_MESSAGE_MAP(CDeepSlideDlg, CDialog)
ON_BN_CLICKED(CDeepSlideDlg::IDC_ADD, OnAddSurface)
ON_BN_CLICKED(CDeepSlideDlg::IDC_DELETE, OnDeleteSurface)
ON_BN_CLICKED(CDeepSlideDlg::IDC_OK, OnClose)
ON_MESSAGE(WM_TABLE_CURROW, OnRowChanged)
END_MESSAGE_MAP()

CDeepSlideDlg::CDeepSlideDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CDeepSlideDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "深层抗滑";
  l.absolute = true;
  l.size = CSize(700, 420);
  l.Place(CtlKind::Frame, IDC_GEOMETRY, "", CRect(8, 8, 408, 190));
  l.Place(CtlKind::Frame, IDC_STRENGTH, "", CRect(8, 198, 408, 380));
  l.Place(CtlKind::Static, IDC_GEOMETRY_NOTE,
          "滑动面的几何位置\nA点在坝踵上游dA处, C点在坝踵下游dC处,\nB点在其下; AB与水平面夹角α, CB夹角β。",
          CRect(416, 8, 692, 110));
  l.Place(CtlKind::Static, IDC_FORCE_NOTE,
          "滑动面上力的作用示意图\n上游块ABD: H, W, G1, U1, U3, 推力Q(角φ);\n下游块DBC: G2, U2, Q, U3;\n扬压力强度 u1(A) u2(B) u3(C) u4(D)。",
          CRect(416, 118, 692, 250));
  l.Place(CtlKind::Button, IDC_ADD, "增加滑动面", CRect(8, 388, 128, 414));
  l.Place(CtlKind::Button, IDC_DELETE, "删除滑动面", CRect(136, 388, 256, 414));
  l.Place(CtlKind::Button, IDC_OK, "确定", CRect(592, 388, 692, 414));
}

BOOL CDeepSlideDlg::OnCommand(WPARAM wp, LPARAM lp) {
  for (CDamTableWnd* g : {&m_geometry, &m_strength})
    if (IsFillRequest(*g, wp, lp)) return FillTable(g);
  return CDialog::OnCommand(wp, lp);
}

BOOL CDeepSlideDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_geometry.CreateAtControl(this, IDC_GEOMETRY);
  m_strength.CreateAtControl(this, IDC_STRENGTH);
  if (CWnd* b = GetDlgItem(IDC_DELETE)) b->EnableWindow(m_pData && !m_pData->m_arrDeepSlides.empty());
  SetDefID(IDC_OK);
  return TRUE;
}

void CDeepSlideDlg::OnAddSurface() {
  if (!m_pData) return;
  std::vector<CDamDeepSlideSurface>& list = m_pData->m_arrDeepSlides;
  list.push_back(CDamDeepSlideSurface());
  if (CWnd* b = GetDlgItem(IDC_DELETE)) b->EnableWindow(TRUE);
  const int n = static_cast<int>(list.size());
  m_geometry.UpdateTable();
  m_strength.UpdateTable();
  m_geometry.SetCurRow(n);
  m_strength.SetCurRow(n);
}

void CDeepSlideDlg::OnDeleteSurface() {
  if (!m_pData) return;
  std::vector<CDamDeepSlideSurface>& list = m_pData->m_arrDeepSlides;
  if (list.size() <= 1)
    if (CWnd* b = GetDlgItem(IDC_DELETE)) b->EnableWindow(FALSE);
  const int r = m_geometry.GetCurHang();
  if (r >= 1 && r <= static_cast<int>(list.size())) list.erase(list.begin() + (r - 1));
  m_geometry.UpdateTable();
  m_strength.UpdateTable();
}

LRESULT CDeepSlideDlg::OnRowChanged(WPARAM wParam, LPARAM lParam) {
  const int row = static_cast<int>(wParam & 0xFFFF);
  CWnd* from = reinterpret_cast<CWnd*>(lParam);
  if (from == &m_geometry && m_strength.GetCurHang() != row) m_strength.SetCurRow(row);
  else if (from == &m_strength && m_geometry.GetCurHang() != row) m_geometry.SetCurRow(row);
  return 0;
}

// ---- help of the parameter pages -------------------------------------------------------

CDamHelpDlg::CDamHelpDlg(const char* caption, const char* text, CWnd* parent, UINT templateId, UINT closeId)
    : CDialog(templateId, parent), m_caption(caption), m_text(text), m_nClose(closeId) {}

void CDamHelpDlg::BuildLayout(CDialogLayout& l) {
  l.caption = m_caption.c_str();
  l.absolute = true;
  l.size = CSize(420, 260);
  l.Place(CtlKind::Static, IDC_TEXT, m_text.c_str(), CRect(12, 12, 408, 206));
  l.Place(CtlKind::Button, m_nClose, "确定", CRect(160, 218, 260, 246));
}

BOOL CDamHelpDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDefID(m_nClose);
  return TRUE;
}

BOOL CDamHelpDlg::OnCommand(WPARAM wp, LPARAM lp) {
  if (m_nClose != IDOK && LOWORD(wp) == m_nClose && HIWORD(wp) == BN_CLICKED) {
    OnOK();
    return TRUE;
  }
  return CDialog::OnCommand(wp, lp);
}

namespace {
const char* const kUpliftHelp =
    "1-坝内排水管: 距上游坝面d3\n2-主排水孔: 距坝踵d\n3-副排水孔1: 距坝踵d1\n4-副排水孔2: 距坝踵d2";
const char* const kEquipmentHelp =
    "永久设备位于坝顶面之上, 以竖向集中力P作用于坝体:\n x  自上游坝面起量到荷载的水平距离(m)\n"
    " y  荷载在坝顶面以上的高度(m)\n\n力的单位:kN\n距离单位:m";
}  // namespace

CUpliftHelpDlg::CUpliftHelpDlg(CWnd* parent) : CDamHelpDlg("扬压力参数说明", kUpliftHelp, parent, IDD, IDC_CLOSE) {}

CEquipmentHelpDlg::CEquipmentHelpDlg(CWnd* parent)
    : CDamHelpDlg("永久设备参数说明", kEquipmentHelp, parent, IDD, IDC_CLOSE) {}
