// The settlement back-analysis window: the method and observation grids on the
// right, the fitted curves on the left, the description below, and a menu to
// read and save "*.FAN" files and to drop the worst observations.
//
// Choices:
// - Every redraw (a refit) also refreshes both grids, so the results they show
//   are those of the curves on the left, also after "计算" and at opening.
// - An edited observation refits and redraws at once, as a changed method
//   setting does (the observation grid itself tells nobody).
// - A file that cannot be read or saved leaves the caption as it was: the
//   caption names the file the window's data came from or went to.
#pragma once

#include <map>

#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"
#include "tables/BackAnalysisTables.h"

class CBase_SGT;
class QAction;

// The observation grid of the window: tells the window after every edit.
class CWindowObservationTable : public CObservationTable {
 public:
  void DealChangeData(int hang, int lie, CString str) override;
};

class CBackAnalysisDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 130,
    IDC_DRAWING = 1000,
    IDC_OBSERVATIONS = 1004,
    IDC_METHOD = 1006,
    IDC_LABEL = 1009,
    IDC_RETURN = 1012,
    IDC_DESCRIPTION = 1013,
    ID_READ_DATA = 32772,
    ID_SAVE_DATA = 32773,
    ID_REMOVE_WORST = 32852,
  };
  static constexpr const char* kCaption = "地基沉降反算";

  explicit CBackAnalysisDlg(CWnd* parent = nullptr);
  ~CBackAnalysisDlg() override;

  CBackAnalysisData* m_pData = nullptr;  // not owned; set by the opener
  CString m_strDescription;              // edit 1013
  CWindowObservationTable m_ObservationTable;
  CBackAnalysisTable m_MethodTable;
  CDxfWnd m_DrawWnd;

  void BuildLayout(CDialogLayout& layout) override;
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  // "计算": refits and redraws; the window stays open.
  void OnOK() override;
  // Escape: closes without asking.
  void OnCancel() override;
  BOOL DestroyWindow() override;

  // Repaints the window and updates both grids.
  void Refresh();
  // Refits the data into a new drawing and shows all of it.
  void Redraw();
  CBase_SGT* GetDrawing() const { return m_pDrawing; }
  // The menu command's entry (tests, checks); null when there is none.
  QAction* MenuAction(UINT id) const;

  void OnReadData();
  void OnSaveData();
  void OnRemoveWorst();
  void OnReturn();

 private:
  void OnKillfocusDescription();
  LRESULT OnTableRefresh(WPARAM, LPARAM);
  LRESULT OnTableChanged(WPARAM, LPARAM);
  void BuildMenu();
  // The data file chosen in an open (TRUE) or save dialog; empty when cancelled.
  CString AskFile(BOOL open);

  CBase_SGT* m_pDrawing = nullptr;
};

// Command "用反算法预测沉降或固结度" of the main frame: the window, modally, on
// the program's one back-analysis example.
INT_PTR RunBackAnalysisWindow(CWnd* parent);
