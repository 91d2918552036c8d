/*
 * Keeps the unit list and the factor field in step: a picked unit overwrites m_fBiLi and the
 * field, and data exchange reads a typed factor back.
 */
#include "dialogs/DxfUnitDlg.h"

BEGIN_MESSAGE_MAP(CDxfUnitDlg, CDialog)
ON_CBN_SELCHANGE(CDxfUnitDlg::IDC_UNIT, OnUnitChanged)
END_MESSAGE_MAP()

void CDxfUnitDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "确定Dxf图单位";
  l.absolute = true;
  l.size = CSize(300, 190);
  l.Place(CtlKind::Static, IDC_STATIC, "请确定将导入的dxf图的绘制单位，程序将据此统一换算成米(m)为单位。",
          CRect(12, 10, 288, 56));
  l.Place(CtlKind::Static, IDC_STATIC, "绘制单位：", CRect(12, 68, 100, 90));
  l.Place(CtlKind::ComboList, IDC_UNIT, "", CRect(104, 66, 288, 92)).items = {kUnits[0], kUnits[1], kUnits[2], kUnits[3]};
  l.Place(CtlKind::Static, IDC_STATIC, "换算比例：", CRect(12, 106, 100, 128));
  l.Place(CtlKind::Edit, IDC_FACTOR, "", CRect(104, 104, 288, 130));
  l.Place(CtlKind::Button, IDOK, "确定", CRect(104, 148, 190, 176));
  l.Place(CtlKind::Button, IDCANCEL, "取消", CRect(202, 148, 288, 176));
}

void CDxfUnitDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_UNIT, m_unit);
  DDX_Text(dx, IDC_FACTOR, m_fBiLi);
  // The range check stays directly after the field's DDX_Text, since MFC applies it to the control
  // exchanged last.
  DDV_MinMaxFloat(dx, m_fBiLi, 0.0f, 1000000.0f);
}

BOOL CDxfUnitDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The base call above has attached m_unit; SetCurSel sends no CBN_SELCHANGE, so the factor and
  // the disabled field are set here by hand.
  m_unit.SetCurSel(0);
  m_fBiLi = 1.0f;
  if (CWnd* e = GetDlgItem(IDC_FACTOR)) e->EnableWindow(FALSE);
  UpdateData(FALSE);
  return TRUE;
}

void CDxfUnitDlg::OnUnitChanged() {
  UpdateData(TRUE);
  const int unit = m_unit.GetCurSel();
  // Indexed in the order of kUnits: entry 1, "mm", gives 0.001, so 2500 drawing units become 2.5
  // m. Entry 3 or no selection starts again at 1, dropping a factor typed before.
  static constexpr float kFactor[3] = {1.0f, 0.001f, 0.01f};
  m_fBiLi = unit >= 0 && unit < 3 ? kFactor[unit] : 1.0f;
  if (CWnd* e = GetDlgItem(IDC_FACTOR)) e->EnableWindow(unit == 3);
  UpdateData(FALSE);
}
