// The lightweight-fill pages: EPS block embankments (CEpsPage, 264) with the
// block-layer thickness estimate (CEpsEstimateDlg, 266), and embankments of cast
// foamed lightweight soil (CEpsCheckPage, 265).
//
// Choices:
// - Neither grid of the EPS page carries a cell button, so the page has its own
//   button 1163 "EPS层厚估算" that opens the estimate as the cell button would.
// - The height label compares the sum of the EPS stack's layer thicknesses with
//   the design height; the stack is the one the item holds (built from the
//   layer list by the item).
// - Both pages keep the standard Enter and Escape handling of a dialog, as the
//   design dialogs expect of them.
#pragma once

#include "dialogs/DesignPages.h"

// "路堤总高：%.3fm" and whether it differs from the design height by more than 0.001 m.
CString EpsHeightLabel(CSoftSoilData* item, bool* mismatch);

class CEpsEstimateDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 266, IDC_TABLE = 1157 };
  explicit CEpsEstimateDlg(CSoftSoilData* item = nullptr, CWnd* parent = nullptr);
  CSoftSoilData* m_pItem;  // not owned
  CEpsEstimateTable m_Table;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  // The estimated thickness of one block layer (m).
  float Estimate() const { return m_Table.m_fEstThick; }

 private:
  LRESULT OnTableMessage(WPARAM, LPARAM) { return 0; }
};

class CEpsPage : public CSoftSoilPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 264, IDC_LAYERS = 1155, IDC_STRENGTH = 1158, IDC_GROUP = 1159, IDC_HEIGHT = 1162, IDC_ESTIMATE = 1163 };
  CEpsPage();
  CEpsLayerTable m_LayerTable;
  CEpsStrengthTable m_StrengthTable;

  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void Refresh() override;
  // Writes label 1162 (red when the layers do not add up to H).
  void WriteHeightLabel();
  bool HeightMismatch() const { return m_bMismatch; }
  // The estimate dialog; on "采用" the estimate becomes the EPS block-layer thickness.
  // row, column: where the layer grid's edit box goes back to. IDOK / IDCANCEL.
  int RunEstimate(int row, int column, WPARAM wp = 0, LPARAM lp = 0);
  void OnEstimate() { RunEstimate(m_LayerTable.GetCurHang(), m_LayerTable.GetCurLie()); }

  void OnOK() override { CDialog::OnOK(); }
  void OnCancel() override { CDialog::OnCancel(); }

 protected:
  LRESULT OnItemDataChanged(WPARAM wp, LPARAM lp) override;
  LRESULT OnSketchChanged(WPARAM wp, LPARAM lp) override;
  LRESULT OnCellButton(WPARAM wp, LPARAM lp) override;
  bool m_bMismatch = false;
};

class CEpsCheckPage : public CSoftSoilPage {
 public:
  enum { IDD = 265, IDC_FILL = 1154, IDC_STRENGTH = 1161, IDC_GROUP = 1160 };
  CEpsCheckPage();
  CFillPropertyTable m_FillTable;
  CEpsStrengthTable m_StrengthTable;  // mode 1

  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void Refresh() override;
  void OnOK() override { CDialog::OnOK(); }
  void OnCancel() override { CDialog::OnCancel(); }

 protected:
  LRESULT OnItemDataChanged(WPARAM wp, LPARAM lp) override;
  LRESULT OnSketchChanged(WPARAM wp, LPARAM lp) override;
};
