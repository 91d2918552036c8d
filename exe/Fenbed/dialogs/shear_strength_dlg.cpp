// The shear-strength choice dialogs of the site-investigation import.
#include "dialogs/ShearStrengthDlg.h"

void CShearStrengthDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "请选择";
  l.absolute = true;
  l.size = CSize(300, 190);
  l.Place(CtlKind::GroupBox, IDC_STATIC, "岩土抗剪参数采用", CRect(10, 8, 290, 140));
  const char* texts[] = {"原位原状样十字板剪切强度", "原位扰动样十字板剪切强度", "室内原状样十字板剪切强度",
                         "室内扰动样十字板剪切强度"};
  for (int i = 0; i < 4; ++i)
    l.Place(CtlKind::Radio, IDC_CHOICE + i, texts[i], CRect(24, 32 + 26 * i, 284, 54 + 26 * i),
            i == 0 ? static_cast<DWORD>(WS_GROUP) : DWORD{0});
  l.Place(CtlKind::Button, IDOK, "确认", CRect(105, 150, 195, 180));
}

void CShearStrengthDlg::DoDataExchange(CDataExchange* dx) { DDX_Radio(dx, IDC_CHOICE, m_nChoice); }

BEGIN_MESSAGE_MAP(CShearStrengthDlg, CDialog)
ON_CONTROL_RANGE(BN_CLICKED, CShearStrengthDlg::IDC_CHOICE, CShearStrengthDlg::IDC_CHOICE + 3, OnChoice)
END_MESSAGE_MAP()

// The radios do not clear each other on a click of their own: the group is kept here.
void CShearStrengthDlg::OnChoice(UINT id) { CheckRadioButton(IDC_CHOICE, IDC_CHOICE + 3, static_cast<int>(id)); }

// ---- direct shear and triaxial ---------------------------------------------------------

BEGIN_MESSAGE_MAP(CShearStrengthDlg2, CDialog)
ON_CONTROL_RANGE(BN_CLICKED, CShearStrengthDlg2::IDC_DIRECT, CShearStrengthDlg2::IDC_TRIAXIAL, OnTestKind)
END_MESSAGE_MAP()

void CShearStrengthDlg2::BuildLayout(CDialogLayout& l) {
  l.caption = "请选择";
  l.absolute = true;
  l.size = CSize(420, 230);
  const std::vector<CString> direct = {"直剪-快剪指标", "直剪-固结快剪指标", "直剪-慢剪指标"};
  const std::vector<CString> triax = {"三轴剪-不排水不固结指标", "三轴剪-固结不排水指标", "三轴剪-固结不排水有效指标",
                                      "三轴剪-排水固结指标"};
  l.Place(CtlKind::GroupBox, IDC_STATIC, "试验方法", CRect(10, 8, 410, 180));
  l.Place(CtlKind::Radio, IDC_DIRECT, "直剪", CRect(24, 30, 200, 52), WS_GROUP);
  l.Place(CtlKind::Radio, IDC_TRIAXIAL, "三轴剪", CRect(214, 30, 400, 52));
  l.Place(CtlKind::Static, IDC_STATIC, "C、Φ取:", CRect(24, 66, 200, 86));
  l.Place(CtlKind::ComboList, IDC_DIRECT_C, "", CRect(24, 88, 200, 114)).items = direct;
  l.Place(CtlKind::Static, IDC_STATIC, "Φg 取:", CRect(24, 120, 200, 140));
  l.Place(CtlKind::ComboList, IDC_DIRECT_PHIG, "", CRect(24, 142, 200, 168)).items = direct;
  l.Place(CtlKind::Static, IDC_STATIC, "C、Φ取:", CRect(214, 66, 400, 86));
  l.Place(CtlKind::ComboList, IDC_TRIAX_C, "", CRect(214, 88, 400, 114)).items = triax;
  l.Place(CtlKind::Static, IDC_STATIC, "Φg 取:", CRect(214, 120, 400, 140));
  l.Place(CtlKind::ComboList, IDC_TRIAX_PHIG, "", CRect(214, 142, 400, 168)).items = triax;
  l.Place(CtlKind::Button, IDOK, "确认", CRect(165, 190, 255, 220));
}

void CShearStrengthDlg2::DoDataExchange(CDataExchange* dx) {
  DDX_Radio(dx, IDC_DIRECT, m_nTestKind);
  DDX_CBIndex(dx, IDC_DIRECT_C, m_nDirectC);
  DDX_CBIndex(dx, IDC_DIRECT_PHIG, m_nDirectPhiG);
  DDX_CBIndex(dx, IDC_TRIAX_C, m_nTriaxC);
  DDX_CBIndex(dx, IDC_TRIAX_PHIG, m_nTriaxPhiG);
}

BOOL CShearStrengthDlg2::OnInitDialog() {
  // c-φ (direct), φg (direct), c-φ (triaxial), φg (triaxial) by stability method.
  static const int kDefaults[3][4] = {{0, 0, 0, 0}, {0, 1, 0, 1}, {2, 0, 2, 0}};
  if (m_nMethod >= 2 && m_nMethod <= 4) {
    const int* d = kDefaults[m_nMethod - 2];
    m_nDirectC = d[0];
    m_nDirectPhiG = d[1];
    m_nTriaxC = d[2];
    m_nTriaxPhiG = d[3];
  }
  CDialog::OnInitDialog();
  EnableBoxes();
  return TRUE;
}

void CShearStrengthDlg2::EnableBoxes() {
  const UINT boxes[] = {IDC_DIRECT_C, IDC_DIRECT_PHIG, IDC_TRIAX_C, IDC_TRIAX_PHIG};
  for (UINT id : boxes)
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(TRUE);
  auto disable = [this](UINT id) {
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(FALSE);
  };
  if (m_nTestKind == 1) {
    disable(IDC_DIRECT_C);
    disable(IDC_DIRECT_PHIG);
  } else {
    disable(IDC_TRIAX_C);
    disable(IDC_TRIAX_PHIG);
  }
  // Only the effective consolidation stress method uses φg.
  if (m_nMethod == 2 || m_nMethod == 4) {
    disable(IDC_DIRECT_PHIG);
    disable(IDC_TRIAX_PHIG);
  }
}

void CShearStrengthDlg2::OnTestKind(UINT id) {
  CheckRadioButton(IDC_DIRECT, IDC_TRIAXIAL, static_cast<int>(id));
  UpdateData(TRUE);
  EnableBoxes();
}

// ---- the import's provider ---------------------------------------------------------------

bool AskSurveyShearChoice(int stabMethod, SurveyShearChoice& choice) {
  if (stabMethod == 0 || stabMethod == 1) {
    CShearStrengthDlg dlg;
    dlg.DoModal();
    choice.vane = dlg.m_nChoice;
    return true;
  }
  CShearStrengthDlg2 dlg;
  dlg.m_nMethod = stabMethod;
  dlg.DoModal();
  choice.testMethod = dlg.m_nTestKind;
  choice.directC = dlg.m_nDirectC;
  choice.directPhiG = dlg.m_nDirectPhiG;
  choice.triaxC = dlg.m_nTriaxC;
  choice.triaxPhiG = dlg.m_nTriaxPhiG;
  return true;
}

SurveyChoiceProvider InstallShearStrengthDialogs() { return SetSurveyChoiceProvider(AskSurveyShearChoice); }
