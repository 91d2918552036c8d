// The railway and highway load calculator: a traffic load of a named design
// grade as the uniform strip surcharge of a slope segment.
//
// Choices:
// - The grade tables are text files the engineer may edit ("HeZai_TieLu.Dat",
//   "HeZai_GongLu.Dat"). They are read from the user's data folder, else from
//   the program folder; a missing table is written from the built-in one into
//   the user's data folder, never beside the program.
// - A table keeps at most 100 grades; longer files are read to the 100th.
#pragma once

#include <vector>

#include "mfc/gui/afxgui.h"

struct CWDChaoZai;

struct CLoadGrade {
  CString name;
  float qA = 0, bA = 0;  // fill A / single column: strength (kPa), width (m)
  float qB = 0, bB = 0;  // fill B / two columns
};

class CLoadTable {
 public:
  static constexpr int kMaxGrades = 100;
  enum Kind { kRailway = 0, kHighway = 1 };
  static const char* FileName(int kind);
  static std::vector<CLoadGrade> BuiltIn(int kind);
  // Reads the kind's table as the choices say; 1 when a file was read, 0 when the built-in one is used.
  int Load(int kind);
  // The strength and width of a grade for the fill (0 impermeable, 1 permeable) and
  // sleeper (0 concrete, 1 wood: 1.7 kPa less) or column choice (0 single, 1 two).
  void Values(int grade, int choice, int sleeper, float* q, float* b) const;
  // The grade, choice and sleeper that give the strength and width (within 0.001); 0 when none.
  int Find(float q, float b, int* grade, int* choice, int* sleeper) const;
  int m_nKind = kRailway;
  std::vector<CLoadGrade> m_grades;
};

// One tab page of the calculator: a grade list of its table, the fill (railway)
// or column (highway) choice, the sleepers (railway) and the three values the
// surcharge takes. It keeps what the engineer chose and typed on it.
class CLoadPage : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD_RAILWAY = 221, IDD_HIGHWAY = 222, IDC_LIST = 1114, IDC_STRENGTH = 1115, IDC_WIDTH = 1116,
    IDC_SHOULDER = 1117, IDC_CHOICE_A = 1118, IDC_CHOICE_B = 1119, IDC_CONCRETE = 1120, IDC_WOOD = 1121
  };
  explicit CLoadPage(int kind);
  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // Shows the grade with its choice and sleepers (railway), and their values.
  void Select(int grade, int choice, int sleeper);
  void OnChoice();

  const int m_nKind;  // CLoadTable::kRailway or kHighway
  CLoadTable m_table;
  int m_nGrade = 0, m_nChoice = 0, m_nSleeper = 0;
  enum { kStrength = 0, kWidth = 1, kShoulder = 2 };
  float m_fValue[3] = {0, 0, 0.5f};  // strength (kPa), width, shoulder width (m)

 private:
  void Recompute();
};

class CLoadCalculatorDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 118, IDC_TAB = 1000 };
  CLoadCalculatorDlg(CWDChaoZai& surcharge, CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnTabChange(NMHDR* nm, LRESULT* result);
  // Shows page 0 (铁路) or 1 (公路), the other hidden, and gives it the focus.
  void ShowPage(int page);
  // The page on top.
  int Page() const { return m_nPage; }

  CWDChaoZai& m_rec;
  CLoadPage m_pages[2] = {CLoadPage(CLoadTable::kRailway), CLoadPage(CLoadTable::kHighway)};
  CTabCtrl m_Tab;

 private:
  int m_nPage = 0;
};
