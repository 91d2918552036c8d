// The anchor design of an anti-slide pile, shown after the pile's calculation:
// the engineer sees what the design found, changes its settings, chooses which
// forces the anchors are designed for, takes over computed lengths and
// stiffnesses and designs again. Every change goes into the pile at once;
// "中断计算" does not undo them.
#pragma once

#include <memory>

#include "dialogs/KhzTables.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"

// One view of the anchor design, by mode: 0 control parameters, 1 forces,
// 2 results, 3 the load case the forces come from, 4 the free length.
class CMaoGanSheJiTableWnd : public CEasyTableWnd {
 public:
  CMaoGanSheJiTableWnd(int mode = 0) : m_nMode(mode) {}
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  CString Text(int hang, int lie) { return GetCell(hang, lie) ? GetHangLieString(hang, lie) : CString(""); }
  CKHZ_PinwallZhuang* m_pData = nullptr;
  int m_nMode;
  int m_bReport = 0;  // the table goes into the book
  // Columns of the force and result views.
  enum ForceCol { kFNo = 1, kF1, kF2, kF3, kStandard, kPractical };
  enum ResultCol { kRNo = 1, kKind, kBars, kFreeJS, kBondJS, kFree, kBond, kArea, kKt };

 private:
  float m_fAngle = 0;       // the failure-plane angle computed when the view is filled
  float m_fStandard[15] = {};
  float m_fKt[15] = {};
  CString m_strBars[15];
};

class CDlgMaoGanJiSuan : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 151, IDC_SKETCH = 1111, IDC_FREE = 1122, IDC_PARAMS = 1118, IDC_CASE = 1121, IDC_FORCES = 1115,
    IDC_RESULTS = 1019, IDC_FORCE_MAX = 1123, IDC_FORCE_CASE = 1120, IDC_USE_LENGTHS = 1117, IDC_USE_STIFFNESS = 1119,
    IDC_RECALC = 3
  };
  // The pile is given before the dialog runs (m_pData); the dialog never owns it.
  explicit CDlgMaoGanJiSuan(CWnd* owner);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnRecalculate();
  void OnForceMax();
  void OnForceSingleCase();
  void OnUseComputedLengths();
  void OnUseComputedStiffness();
  LRESULT OnTableChanged(WPARAM, LPARAM);
  LRESULT OnTableButton(WPARAM, LPARAM);
  void DrawSketch();
  void UpdateViews();

  CKHZ_PinwallZhuang* m_pData = nullptr;
  CMaoGanSheJiTableWnd m_views[5] = {{0}, {1}, {2}, {3}, {4}};
  std::unique_ptr<CBase_SGT> m_pDxf;
  CDxfWnd m_dxfWnd;
};

// The anchor design drawing and book of the pile (its fifth result); 0 when
// the book cannot be written.
int WriteMaoGanReport(CKHZ_PinwallZhuang& m);
