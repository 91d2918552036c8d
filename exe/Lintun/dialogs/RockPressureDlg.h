// The rock-pressure estimate: an input grid that offers what the chosen code
// or method needs, a result grid, "计算" and "应用".
//
// Choices:
// - "应用" hands over the results the result grid shows, those of the last
//   "计算" (or the record's start values); it does not calculate.
// - "取消" (and Esc) leaves the item's loads alone; only the estimate's own
//   inputs keep what was typed, for the next opening.
#pragma once

#include <vector>

#include "item/RockPressureEstimate.h"
#include "mfc/gui/afxgui.h"
#include "tables/LiningTables.h"

// Inputs of the estimate; each row is bound to one field of the record, and a
// change of it passes that field on for the automatic values.
class CRockEstimateInputTable : public CEasyTableWnd {
 public:
  CLiningItem* m_pItem = nullptr;  // not owned; the grid edits its estimate record
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  CPoint TiShiShift(int hang, int lie) override;
  CString Text(int hang, int lie);
  int RowOf(const char* caption);

 private:
  std::vector<const void*> m_rowField;
  int m_nPicture = 0;  // the one entry of a formula's picture cell
};

// The record's seven result pressures, read-only.
class CRockEstimateResultTable : public CEasyTableWnd {
 public:
  CLiningItem* m_pItem = nullptr;  // not owned
  int ReSetCellData() override;
  CString Text(int hang, int lie);
};

class CRockPressureDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 2010,
    IDC_INPUT = 1018,
    IDC_RESULT = 2014,
    IDC_CALC = 2015,
    IDC_INPUT_GROUP = 2017,
    IDC_RESULT_GROUP = 2018
  };
  explicit CRockPressureDlg(CLiningItem* item, CWnd* parent = nullptr);

  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCalculate();
  // A cell's button: the firmness cell's shows the firmness table.
  LRESULT OnTableButton(WPARAM cell, LPARAM code);
  // A choice or an input of an automatic value changed: both grids rebuild.
  LRESULT OnRowsChanged(WPARAM, LPARAM);

  // The estimate record the grids edit, the item's own.
  CRockPressureEstimate& Estimate() const;

  CLiningItem* m_pItem;  // not owned
  CRockEstimateInputTable m_InputTable;
  CRockEstimateResultTable m_ResultTable;
};
