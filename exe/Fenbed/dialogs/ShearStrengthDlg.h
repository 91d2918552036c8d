// The two shear-strength choice dialogs of the site-investigation import: which
// test results become the strength parameters of the imported soil layers.
// The import reads the choice fields after the dialog has closed, however it
// was closed.
#pragma once

#include "items/SoilImport.h"
#include "mfc/gui/afxgui.h"

// Stability methods 0 and 1: which vane strength becomes the undrained strength.
class CShearStrengthDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 231, IDC_CHOICE = 1120 };  // radios 1120 ... 1123
  explicit CShearStrengthDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

  int m_nChoice = 0;  // 0 in-situ undisturbed, 1 in-situ remoulded, 2 laboratory undisturbed, 3 laboratory remoulded

  void BuildLayout(CDialogLayout& layout) override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void OnChoice(UINT id);
};

// Stability methods 2, 3 and 4: direct shear or triaxial tests and which of
// their indices give c, φ and φg.
class CShearStrengthDlg2 : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 232,
    IDC_DIRECT = 1120,
    IDC_TRIAXIAL = 1121,
    IDC_DIRECT_C = 1125,
    IDC_DIRECT_PHIG = 1126,
    IDC_TRIAX_C = 1127,
    IDC_TRIAX_PHIG = 1128,
  };
  explicit CShearStrengthDlg2(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

  int m_nTestKind = 0;    // 0 direct shear, 1 triaxial
  int m_nDirectC = 0;     // 0 quick, 1 consolidated quick, 2 slow
  int m_nDirectPhiG = 0;
  int m_nTriaxC = 0;      // 0 UU, 1 CU, 2 CU effective, 3 CD
  int m_nTriaxPhiG = 0;
  int m_nMethod = 2;      // the item's stability method, set by the opener

  void BuildLayout(CDialogLayout& layout) override;
  void DoDataExchange(CDataExchange* dx) override;
  // Defaults by method, shows them and enables the boxes of the chosen test kind.
  BOOL OnInitDialog() override;
  void EnableBoxes();

 private:
  void OnTestKind(UINT id);
};

// Runs the dialog of the stability method and returns the choice as the import
// reads it; true whatever closed the dialog.
bool AskSurveyShearChoice(int stabMethod, SurveyShearChoice& choice);
// Makes the import ask through AskSurveyShearChoice; returns the previous provider.
SurveyChoiceProvider InstallShearStrengthDialogs();
