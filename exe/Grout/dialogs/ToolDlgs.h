// Tool dialogs of the treatment input: the single-pile capacity of the bonded
// piles, the spacing estimate and the cushion's pressure-diffusion angle
// calculate with the item's own objects as often as wanted and take a result
// into the item only when the engineer accepts it on leaving; the table of the
// bearing-correction coefficients and the composite tool change nothing.
#pragma once

#include <memory>

#include "dialogs/TreatTables.h"
#include "mfc/gui/afxgui.h"

// The capacity grid: the method's inputs of its capacity, Ra last (display-only).
class CTreatPileCapacityTable : public CTreatTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  int m_nCode = 3;       // method whose capacity is computed: 3, 5, 6 or 12
  int m_nDiameter = 0;   // the working diameter, mm
  float m_fRa = 0.0f;    // the capacity shown, kN
};

class CPileCapacityDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 274, IDC_GRID = 1103, IDC_LAYERS = 1104 };
  CPileCapacityDlg(CTreatItem& item, int code, CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override { OnCalculate(); }
  void OnCancel() override { OnReturn(); }
  void OnCalculate();
  void OnReturn();
  LRESULT OnDataChanged(WPARAM, LPARAM);
  CCfgPileMethod& Method() const;

  CTreatItem& m_item;
  int m_nCode;
  int m_nPile = 0;  // for the two-pile method: 0 piles 1, 1 piles 2
  int m_nRestoreDiameter = 0;
  int m_bCalculated = 0;
  CTreatPileCapacityTable m_table;
  CPileLayerResistTable m_layers;
};

// The spacing estimate of sand-gravel piles (method 2) or of soil and
// lime-soil compaction piles (method 8), on a working copy of the method.
class CPileSpacingTable : public CTreatTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  int m_nMethod = 2;
  CTreatMethod* m_pCopy = nullptr;
  float* m_pRatio = nullptr;
};

class CPileSpacingDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 270, IDC_GRID = 1103, IDC_RESULT = 1146 };
  CPileSpacingDlg(CTreatItem& item, CWnd* parent = nullptr) : CDialog(IDD, parent), m_item(item) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override { OnCalculate(); }
  void OnCancel() override { OnReturn(); }
  void OnCalculate();
  void OnReturn();
  LRESULT OnDataChanged(WPARAM, LPARAM);
  // The spacing routine of the method on the copy; store also keeps the spacing in it.
  CString Estimate(int store);

  CTreatItem& m_item;
  std::unique_ptr<CTreatMethod> m_pCopy;
  float m_fRatio = 0.0f;
  int m_bCalculated = 0;
  CString m_strResult;
  CPileSpacingTable m_table;
};

// The cushion's angle table (three rows of z/b, classes A, B, C).
class CCushionAngleTable : public CTreatTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

// z, b, z/b, the class and the angle found.
class CCushionAngleCalcTable : public CTreatTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  float* m_pTheta = nullptr;
  float m_fZ = 0, m_fB = 0, m_fRatio = 0;
};

class CCushionAngleDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 277, IDC_TABLE = 1103, IDC_CALC_GRID = 1104, IDC_RETURN = 1023, IDC_DEFAULTS = 1182 };
  CCushionAngleDlg(CTreatItem& item, CWnd* parent = nullptr) : CDialog(IDD, parent), m_item(item) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnReturn();
  void OnCodeDefaults();
  LRESULT OnDataChanged(WPARAM, LPARAM);

  CTreatItem& m_item;
  float m_fTheta = 0.0f;
  int m_bChanged = 0;
  CCushionAngleTable m_table;
  CCushionAngleCalcTable m_calc;
};

// The bearing-correction coefficients ηb and ηd by soil kind, with the table's notes.
class CBearingCorrectionTable : public CTreatTable {
 public:
  int ReSetCellData() override;
};

class CBearingCorrectionDlg : public CDialog {
 public:
  enum { IDD = 322, IDC_TABLE = 1103 };
  explicit CBearingCorrectionDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  CBearingCorrectionTable m_table;
};

// The replacement ratio against the pile layout and spacings.
class CCompositeToolDlg : public CDialog {
 public:
  enum { IDD = 275, IDC_GRID = 1018 };
  explicit CCompositeToolDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  CReplacementRatioTable m_table;
};
