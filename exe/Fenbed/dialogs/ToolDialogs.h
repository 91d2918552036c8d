// Small calculators of the soft-soil design pages: the settlement coefficient
// and pile modulus, and the train and vehicle loads of a crest surcharge.
//
// Choices:
// - The settlement-coefficient calculator asks "是否接受计算结果？" under its own
//   caption ("沉降系数计算" or "桩身压缩强度计算"), not under the single-pile
//   calculator's title.
// - When the item has no fill to average, γ keeps its default 18.0 kN/m3
//   rather than becoming 0 (which would reduce ms to Y).
// - Load-class lines without a comma, with fewer than four readable numbers
//   or with an empty name are passed over.
// - A value typed into a load page that is not a number keeps the page (and
//   the calculator) open: the record is written only from valid values.
#pragma once

#include <vector>

#include "mfc/gui/afxgui.h"
#include "tables/OptionTables.h"

class CSoftSoilData;
struct SurchargeRec;

// ---- settlement coefficient ms and pile modulus Ep ------------------------

// ms = 0.123·γ^0.7·(θ·H^0.2 + V·H) + Y, never below 0.01 (single precision).
float SettlementCoefficient(float gamma, float theta, float height, float v, float y);
// Ep (MPa) from the unconfined compressive strength qu (kPa).
float PileCompressionModulus(float qu);

class CCementSoilStrengthDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 269, IDC_GRID = 1139 };
  explicit CCementSoilStrengthDlg(CWnd* parent = nullptr);

  CSoftSoilData* m_pData = nullptr;  // not owned; set by the opener
  int m_nMode = 0;                   // 0 ms, 1 Ep
  float m_fGama = 18.0f;             // γ taken over by the last "计算"
  float m_fMs = 1.0f, m_fEp = 100.0f;  // the results
  float m_fMsOld = 0, m_fEpOld = 0;    // the item's values at opening
  CCementSoilStrengthTable m_Table;

  void BuildLayout(CDialogLayout& layout) override;
  BOOL OnInitDialog() override;
  // "计算": takes γ from the grid, computes the mode's result, refreshes the grid.
  void OnOK() override;
  // "返回": asks whether to keep the result; restores the item's value on No.
  void OnCancel() override;
  // The result of the mode from the item's inputs and m_fGama.
  void Compute();

 private:
  LRESULT OnTableMessage(WPARAM, LPARAM) { return 0; }
};

// ---- train and vehicle loads -------------------------------------------------

struct LoadClass {
  CString name;
  float value[4] = {};  // intensity kind 0 (kPa), width kind 0 (m), intensity kind 1, width kind 1
};

// Reads a load-definition file: one "name,q0,b0,q1,b1" line per class, at most
// 100 classes. FALSE when the file cannot be opened (classes then untouched).
BOOL ReadLoadClassFile(const char* path, std::vector<LoadClass>& classes);
// Writes the classes with "%s,%.3f,%.3f,%.3f,%.3f"; FALSE when it cannot be written.
BOOL WriteLoadClassFile(const char* path, const std::vector<LoadClass>& classes);

// The built-in classes.
const std::vector<LoadClass>& BuiltInRailwayLoads();
const std::vector<LoadClass>& BuiltInHighwayLoads();

// One page of the calculator: the classes of its file in a list, the kind of
// load, and the resulting strip load.
class CLoadPageDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  static constexpr int kMaxClasses = 100;
  enum { IDC_LIST = 1114, IDC_INTENSITY = 1115, IDC_WIDTH = 1116, IDC_DISTANCE = 1117 };

  CLoadPageDlg(UINT templateId, const std::vector<LoadClass>& builtIn, const char* fileName, const char* hint);

  std::vector<LoadClass> m_aClasses;  // what the list shows
  int m_nSel = -1;                    // list selection
  int m_nKind = 0;                    // 0 / 1 (railway: non-permeable / permeable; highway: one / two columns)
  float m_fIntensity = 0, m_fWidth = 0;
  float m_fDistance = 0.5f;           // from the left shoulder, m

  // The page's file: the engineer's copy in the user's data folder, else the
  // one shipped in the program folder.
  CString FilePath() const;
  // Where the built-in classes are written for the engineer to edit.
  CString EditablePath() const;
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  // Enter and Escape inside the page leave the calculator alone.
  void OnOK() override {}
  void OnCancel() override {}
  // Intensity and width of the selected class for the chosen kind (and sleepers).
  virtual void ApplySelection();
  // Selects the class and kind that give the stored load; FALSE (first class kept) when none does.
  virtual BOOL Recognise(float q, float b) = 0;

 protected:
  // Takes the values from the controls, sets the kind through `set`, applies and shows.
  void Choose(void (*set)(CLoadPageDlg&));
  void OnSelchangeList();
  std::vector<LoadClass> m_builtIn;
  CString m_strFile, m_strHint;
};

class CRailwayLoadDlg : public CLoadPageDlg {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 235, IDC_PERMEABLE = 1110, IDC_NONPERMEABLE = 1111, IDC_TIMBER = 1112, IDC_CONCRETE = 1113 };
  CRailwayLoadDlg();
  int m_nSleeper = 0;  // 0 concrete, 1 timber

  void BuildLayout(CDialogLayout& layout) override;
  void DoDataExchange(CDataExchange* dx) override;
  void ApplySelection() override;
  BOOL Recognise(float q, float b) override;

 private:
  void OnNonPermeable();
  void OnPermeable();
  void OnConcrete();
  void OnTimber();
};

class CHighwayLoadDlg : public CLoadPageDlg {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 234, IDC_ONE_COLUMN = 1118, IDC_TWO_COLUMNS = 1119 };
  CHighwayLoadDlg();

  void BuildLayout(CDialogLayout& layout) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL Recognise(float q, float b) override;

 private:
  void OnOneColumn();
  void OnTwoColumns();
};

class CLoadCalculatorDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 237, IDC_TAB = 1008 };
  explicit CLoadCalculatorDlg(SurchargeRec* record, CWnd* parent = nullptr);

  SurchargeRec* m_pRecord;  // not owned
  CRailwayLoadDlg m_Railway;
  CHighwayLoadDlg m_Highway;

  void BuildLayout(CDialogLayout& layout) override;
  BOOL OnInitDialog() override;
  // "确认": the selected page's load goes into the record.
  void OnOK() override;
  int SelectedTab() const;
  CLoadPageDlg* Page(int tab);
  // Shows the page of tab `tab` and hides the other.
  void ShowPage(int tab);

 private:
  void OnSelchangeTab(NMHDR*, LRESULT* result);
};
