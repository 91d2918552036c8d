// The design dialog of a dam item: the basic, section, water-level and
// factor pages' grids on their tabs, the job name, and the calculate and return commands. Every grid edits the item's
// current data set in place; the opener stores the item however it closes.
//
// Choices:
// - "计算" writes the book, the sketch, the stress grid and the contour
//   drawings as one set through the framework's result staging: a refused
//   input or a failed write keeps the previous results and the dialog open.
#pragma once

#include <string>

#include "dialogs/DamTables.h"
#include "mfc/gui/afxgui.h"

class CDamDesignDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 201, IDC_CALC = 201, IDC_BASIC_TAB = 204, IDC_RETURN = 205, IDC_NAME = 1029, IDC_BASIC_GRID = 1083,
         IDC_SECTION_GRID = 1084, IDC_LEVEL_GRID = 1085, IDC_FACTOR_GRID = 1086, IDC_ADD_LAYER = 2205,
         IDC_DELETE_LAYER = 2206 };
  static constexpr int kPages = 4;
  // The job name goes into the item file's lines as GBK: bounded in bytes, not in characters.
  static constexpr int kNameBytes = 200;
  static constexpr int kFactorPage = 3;
  // The factor page's caption is the code's: "作用系数" or "调整系数".
  static const char* PageName(int page, int code);
  void UpdateFactorCaption();

  CDamDesignDlg(CDamItem& item, const std::string& baseName, CWnd* parent = nullptr);

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnCalculate();
  void OnReturn();
  void OnSelchangeTab(NMHDR* nm, LRESULT* result);
  void OnAddLayer();
  void OnDeleteLayer();
  void ShowPage(int page);
  CDamTable* Page(int page);
  int CurrentPage() const { return m_nPage; }
  LRESULT OnDataChanged(WPARAM, LPARAM);
  LRESULT OnSketchChanged(WPARAM, LPARAM);
  int SketchRedraws() const { return m_nSketchRedraws; }

  CDamItem& m_item;
  std::string m_base;
  CEnTabCtrl m_basicTab;
  CString m_strName;
  CBasicTable m_basic;
  CSectionTable m_section;
  CWaterLevelTable m_levels;
  CActionFactorTable m_factors;
  int m_nPage = 0;
  int m_nSketchRedraws = 0;
};

// Runs the dialog on the item (the framework's design dialog of the item type).
int RunDamDesignDialog(CDamItem& item, const std::string& baseName, CWnd* owner);
