// The finite-element displacement dialog of the classic wall: the model's
// parameters, the run and the displaced mesh, which is also the item's
// "位移计算-有限元法" result drawing.
//
// Choices:
// - The model is one excavation stage (the calculation library's), so the run
//   is one step; a refused or failed run leaves the previous result drawing.
// - Changing only the display scale keeps the result on screen and redraws it
//   at the new scale; any other change shows the model again.
#pragma once

#include <memory>

#include "dialogs/NailerTables.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"
#include "nalc/fem.h"

// Region, mesh size and the display scale of the displaced mesh.
class CTabWeiYiCanShu : public CNailerTable {
 public:
  enum Row { kDepthRatio = 1, kBottomRatio, kTopRatio, kMesh, kScale };
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  int m_bChanged = 0;  // a model parameter changed since the last run
};

// Section area and modulus of each anchor.
class CTabWeiYiGanJian : public CNailerTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

class CWeiYiDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 337, IDC_SKETCH = 1000, IDC_TAB = 1007, IDC_CALC = 1213, IDC_RETURN = 1023, IDC_COMPARE = 1224,
         IDC_PARAMS = 1018, IDC_ANCHORS = 1104 };
  explicit CWeiYiDlg(nalc::CTDQData& data, CWnd* parent = nullptr) : CDialog(IDD, parent), m_data(data) {}
  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_TAB, m_tab); }
  BOOL OnInitDialog() override;
  void OnCalc();
  void OnCompareNoNails();
  void OnReturn() { EndDialog(IDOK); }
  LRESULT OnTableUpdate(WPARAM, LPARAM);
  LRESULT OnSketchUpdate(WPARAM, LPARAM);
  void ShowDrawing();

  nalc::CTDQData& m_data;
  CEnTabCtrl m_tab;
  CTabWeiYiCanShu m_tabCanShu;
  CTabWeiYiGanJian m_tabGanJian;
  std::unique_ptr<CBase_SGT> m_pDxf;
  CDxfWnd m_dxfWnd;
  int m_bMesh = 0;        // the drawing shows a result
  int m_bCompare = 0;     // the result is the wall without nails
  nalc::FeResult m_result;
};
