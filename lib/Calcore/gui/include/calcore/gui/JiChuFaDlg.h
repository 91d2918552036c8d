// The ground bearing-capacity correction tool: silent or in its dialog, with
// the width and depth factors picked from the national code's soil table.
#pragma once

#include "calcore/JiChuFa.h"
#include "drawkit3d/gui/easytable.h"
#include "mfc/gui/afxgui.h"

// Runs the tool: with showDialog the engineer edits the values and confirms
// with "应用"; 1 and every output written, 0 (fa 0, nothing else written)
// when the dialog is left otherwise. text: in, the line prefix; out, the report.
int GetJiChuFa(int seismic, float& fa, float& b, float& fak, float& gama, float& gamaM, float& d, float& aitaB,
               float& aitaD, float& ksaiA, CString& text, int& code, int showCode, int showDialog, int report,
               int fixBD);
// The width (eta_b) and depth (eta_d) factor of the soil kind the engineer
// picks in the code's table; 1 with the factor, 0 and the factor unchanged.
int GetAitaB(float& aitaB);
int GetAitaD(float& aitaD);

// The dialog's grid holds the tool's values, with their defaults: each cell
// edits the field the computation reads.
class CTabJiChuFa : public CEasyTableWnd, public CJiChuFaData {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

class CDlgJiChuFa : public CDialog {
 public:
  enum : UINT { IDD = 32562, IDC_TABLE = 32563, IDC_FORMULA_E = 2024, IDC_FORMULA = 2025, IDC_REPORT = 2026 };
  explicit CDlgJiChuFa(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  // After every change: results, report and the formula label.
  void Recompute();
  CTabJiChuFa m_table;

 protected:
  LRESULT OnTableChanged(WPARAM, LPARAM);
  LRESULT OnCellButton(WPARAM, LPARAM);
  void OnReport();
  DECLARE_MESSAGE_MAP()
};
