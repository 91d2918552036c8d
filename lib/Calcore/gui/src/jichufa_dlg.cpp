#include "calcore/gui/JiChuFaDlg.h"

#include "drawkit3d/gui/tablewnd.h"
#include "drawkit3d/messages.h"

namespace {

constexpr int kButtonAitaB = 1010, kButtonAitaD = 1011;
constexpr COLORREF kResultBk = 0xffc8c8;
const int kColumns[] = {0, 230, 285, -1};
const char* const kCodes[] = {"[国标]", "[北京]"};

// The soil table as a read-only input box; the row the engineer stands on is the pick.
class CTabAita : public CEasyTableWnd {
 public:
  explicit CTabAita(bool width) : m_bWidth(width) {
    int n = 0;
    m_rows = GetAitaTable(n);
    m_nRows = n;
    for (int i = 0; i < n && i < 11; ++i) m_fValues[i] = width ? m_rows[i].aitaB : m_rows[i].aitaD;
  }
  int ReSetCellData() override {
    ClearEasyTable();
    static const int kCols[] = {0, 350, 400, -1};
    IniEasyTable(m_nRows, 0, kCols, nullptr);
    for (int i = 0; i < m_nRows; ++i) {
      AddText(i + 1, 1, "%s", m_rows[i].kind);
      AddFloat(i + 1, 2, &m_fValues[i], "%.2f")->SetState(ETCELL_STATE_READONLY);
    }
    return 1;
  }
  float Picked() const {
    const int row = GetCurHang();
    return row >= 1 && row <= m_nRows ? m_fValues[row - 1] : -1.0f;
  }

 private:
  bool m_bWidth;
  const CAitaRow* m_rows = nullptr;
  int m_nRows = 0;
  float m_fValues[11] = {};
};

int PickAita(float& value, bool width) {
  CTabAita t(width);
  t.ReSetCellData();
  const char* title = width ? "宽度修正系数ηb (摘自规范表5.2.4[GB50007-2002])" : "埋深修正系数ηd (摘自规范表5.2.4[GB50007-2002])";
  if (!t.DoInput(title, 1, 1, 0)) return 0;
  const float v = t.Picked();
  if (v < 0) return 0;  // confirmed without standing on a row: nothing picked
  value = v;
  return 1;
}

}  // namespace

int GetAitaB(float& aitaB) { return PickAita(aitaB, true); }
int GetAitaD(float& aitaD) { return PickAita(aitaD, false); }

// ---- the grid ---------------------------------------------------------------------

int CTabJiChuFa::ReSetCellData() {
  ClearEasyTable();
  IniEasyTable(0, 0, kColumns, nullptr);
  CJiChuFaData& j = *this;
  const bool national = j.m_nGuiFan == 0;
  int row = 0;
  auto value = [&](const char* label, float* v, const char* fmt) {
    AddText(++row, 1, "%s", label);
    return AddFloat(row, 2, v, fmt);
  };
  if (j.m_bShowGuiFan) {
    AddText(++row, 1, "选择规范标准");
    CETCell* c = AddInt(row, 2, &j.m_nGuiFan, 2, kCodes);
    c->SetTiShi("[国标]：《建筑地基基础设计规范》GB50007-2002\n[北京]：《北京地区建筑地基基础勘察设计规范》DBJ11-501-2009");
    c->AddReact(ETCELL_REACT_RESETCELL);
  }
  CETCell* c = value(national ? "地基承载力特征值fak(kPa)" : "地基承载力标准值fka(kPa)", &j.m_fFak, "%.2f");
  c->SetLimit(0, 2147483648.0f);
  c->SetSelectList("0,50,80,100,120,150,180,200,250,300,350,400,450,500,600,700,800,1000,1500");
  const char* weights = "5,10,15,16,17,18,19,20,21,22,23,24,25,30,35,40,50";
  c = value(national ? "基底下土的重度γ(kN/m^3~)" : "基底下土的平均重度γ(kN/m^3~)", &j.m_fGama, "%.2f");
  c->SetLimit(5, 50), c->SetSelectList(weights), c->SetTiShi("地下水位以下取浮重度");
  c = value(national ? "基底上土的加权平均重度γm(kN/m^3~)" : "基底上土的平均重度γ0(kN/m^3~)", &j.m_fGamaM, "%.2f");
  c->SetLimit(5, 50), c->SetSelectList(weights), c->SetTiShi("地下水位以下取浮重度");
  c = value("基底宽度b(m)", &j.m_fB, "%.3f");
  c->SetLimit(0, 2147483648.0f), c->SetSelectList("0.6 ,0.9 ,1.2 ,1.5 ,1.8 ,2.1 ,2.4 ,3.0 ,3.6 ,4.2 ,4.5 ,5.0");
  if (j.m_bFixBD) c->SetState(ETCELL_STATE_READONLY), c->SetTextColor(RGB(0, 0, 0));
  c = value("基底埋置深度d(m)", &j.m_fD, "%.3f");
  c->SetLimit(0, 100);
  c->SetSelectList("0 ,0.5 ,0.6 ,0.7 ,0.8 ,0.9 ,1.0 ,1.5 ,2.0 ,3.0 ,4.0 ,5.0 ,6.0 ,7.0 ,8.0 ,9.0");
  if (j.m_bFixBD) c->SetState(ETCELL_STATE_READONLY), c->SetTextColor(RGB(0, 0, 0));
  c = value("承载力宽度修正系数ηb", &j.m_fAitaB, "%.2f");
  c->SetLimit(0, 100);
  c->SetSelectList(national ? "0.0 ,0.15 ,0.3 ,0.5 ,2.0 ,3.0" : "0.0 ,0.3 ,0.5 ,0.8 ,0.9 ,1.0 ,2.0 ,3.0");
  if (national) c->SetButton(1, kButtonAitaB), c->SetTiShi_BMP(2019);
  else c->SetTiShi_BMP(2020);
  c = value("承载力深度修正系数ηd", &j.m_fAitaD, "%.2f");
  c->SetLimit(0, 100);
  c->SetSelectList(national ? "1.0 ,1.2 ,1.4 ,1.5 ,1.6 ,2.0 ,3.0 ,4.4" : "1.0 ,1.5 ,1.6 ,2.2 ,2.5 ,2.8 ,2.9 ,3.0 ,3.1 ,3.2 ,4.5");
  if (national) c->SetButton(1, kButtonAitaD), c->SetTiShi_BMP(2019);
  else c->SetTiShi_BMP(2020);
  c = value("修正后的地基承载力特征值fa(kPa)", &j.m_fFa, "%.2f");
  c->SetState(ETCELL_STATE_READONLY), c->SetTextColor(RGB(0, 0, 0)), c->SetBkColor(kResultBk);
  if (j.m_bKangZhen) {
    c = value("地基土抗震承载力调整系数ξa", &j.m_fKsaiA, "%.2f");
    c->SetLimit(1.0f, 1.5f), c->SetSelectList("1.0 ,1.1 ,1.2 ,1.3 ,1.35 ,1.5"), c->SetTiShi_BMP(2018);
    c->SetTiShi("《建筑抗震设计规范》(GB 50011-2010)，第4.2.3条");
    c = value("抗震修正后的地基承载力特征值faE(kPa)", &j.m_fFaE, "%.2f");
    c->SetState(ETCELL_STATE_READONLY), c->SetTextColor(RGB(0, 0, 0)), c->SetBkColor(kResultBk);
  }
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, 0, 0);
  SetHangNum(row);
  return 1;
}

void CTabJiChuFa::AfterDataChange(int, int) { Compute(); }

// ---- the dialog -------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgJiChuFa, CDialog)
ON_MESSAGE(WM_TABLE_REFRESH, OnTableChanged)
ON_MESSAGE(WM_TABLE_BUTTON, OnCellButton)
ON_BN_CLICKED(CDlgJiChuFa::IDC_REPORT, OnReport)
END_MESSAGE_MAP()

void CDlgJiChuFa::BuildLayout(CDialogLayout& l) {
  l.caption = "地基承载力修正工具";
  l.absolute = true;
  l.size = CSize(CDialogLayout::Dlu(0, 0, 175, 192).Width(), CDialogLayout::Dlu(0, 0, 175, 192).Height());
  l.Place(CtlKind::Frame, IDC_TABLE, "", CDialogLayout::Dlu(4, 4, 167, 120));
  l.Place(CtlKind::GroupBox, IDC_STATIC, "", CDialogLayout::Dlu(4, 128, 167, 36));
  l.Place(CtlKind::Static, IDC_FORMULA, m_table.FormulaText(), CDialogLayout::Dlu(10, 136, 158, 12));
  l.Place(CtlKind::Static, IDC_FORMULA_E, "faE = ξa*fa", CDialogLayout::Dlu(10, 150, 158, 12));
  l.Place(CtlKind::Button, IDOK, "应用", CDialogLayout::Dlu(8, 172, 50, 14));
  l.Place(CtlKind::Button, IDC_REPORT, "计算书", CDialogLayout::Dlu(62, 172, 50, 14));
  l.Place(CtlKind::Button, IDCANCEL, "取消", CDialogLayout::Dlu(117, 172, 50, 14));
}

BOOL CDlgJiChuFa::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateEasyTable(this, &m_table, IDC_TABLE, 5);
  if (CWnd* w = GetDlgItem(IDC_FORMULA_E)) w->ShowWindow(m_table.m_bKangZhen ? SW_SHOW : SW_HIDE);
  if (CWnd* w = GetDlgItem(IDC_REPORT)) w->ShowWindow(m_table.m_bJiSuanShu ? SW_SHOW : SW_HIDE);
  Recompute();
  return TRUE;
}

void CDlgJiChuFa::Recompute() {
  m_table.Compute();
  if (m_table.m_hWnd) m_table.UpdateTable();
  SetDlgItemText(IDC_FORMULA, m_table.FormulaText());
}

LRESULT CDlgJiChuFa::OnTableChanged(WPARAM, LPARAM) {
  Recompute();
  return 0;
}

LRESULT CDlgJiChuFa::OnCellButton(WPARAM, LPARAM code) {
  const int picked = code == kButtonAitaB ? GetAitaB(m_table.m_fAitaB)
                     : code == kButtonAitaD ? GetAitaD(m_table.m_fAitaD)
                                            : 0;
  if (picked) Recompute();
  return 0;
}

void CDlgJiChuFa::OnReport() {
  tell_error(-1111, "");
  tell_error(100, m_table.m_strText.GetString());
}

int GetJiChuFa(int seismic, float& fa, float& b, float& fak, float& gama, float& gamaM, float& d, float& aitaB,
               float& aitaD, float& ksaiA, CString& text, int& code, int showCode, int showDialog, int report,
               int fixBD) {
  fa = 0;
  CDlgJiChuFa dlg;
  CTabJiChuFa& j = dlg.m_table;
  j.m_bKangZhen = seismic, j.m_fB = b, j.m_fFak = fak, j.m_fGama = gama, j.m_fGamaM = gamaM, j.m_fD = d;
  j.m_fAitaB = aitaB, j.m_fAitaD = aitaD, j.m_fKsaiA = ksaiA, j.m_strPrefix = text, j.m_nGuiFan = code;
  j.m_bShowGuiFan = showCode, j.m_bJiSuanShu = report, j.m_bFixBD = fixBD;
  j.Compute();
  if (showDialog) {
    if (dlg.DoModal() != IDOK) return 0;
    j.Compute();
  }
  fa = seismic ? j.m_fFaE : j.m_fFa;
  b = j.m_fB, fak = j.m_fFak, gama = j.m_fGama, gamaM = j.m_fGamaM, d = j.m_fD;
  aitaB = j.m_fAitaB, aitaD = j.m_fAitaD, ksaiA = j.m_fKsaiA, code = j.m_nGuiFan;
  text = j.m_strText;
  return 1;
}
