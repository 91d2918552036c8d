// The finite-element displacement dialog of the classic wall: the model's
// parameters, the run and the displaced mesh, which is also the item's
// "位移计算-有限元法" result drawing.
//
// Choices:
// - The run has two steps, before and after the excavation; the first one's
//   displaced mesh is drawn (and written) before the second replaces it. A
//   refused or failed first step leaves the previous result drawing.
// - "与无土钉对照" and "不显示原图" only change the drawing: the run already holds
//   the wall without its reinforcement.
// - Changing only the display scale keeps the result on screen and redraws it
//   at the new scale; any other change of the parameter grid shows the model
//   again. The wall data carries the changed mark, which that grid sets and
//   clears. The section and stage grids leave the drawing as it is.
#pragma once

#include <memory>

#include "dialogs/NailerTables.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"
#include "nalc/weiyi_jisuan.h"

// Region, mesh size, the pile's section and the display scale of the displaced mesh.
class CTabWeiYiCanShu : public CNailerTable {
 public:
  enum Row { kDepthRatio = 1, kBottomRatio, kTopRatio, kMesh, kPileArea, kPileInertia, kPileGrade, kScale };
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;

 private:
  int m_nGrade = 1;  // the pile's concrete grade as a list position
};

// Section area and modulus of each anchor.
class CTabWeiYiGanJian : public CNailerTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

// Section area and modulus of each grouted pipe: those in the pit floor ("内"), then
// those at the slope top ("外").
class CTabWeiYiHuaGuan : public CNailerTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

// The wall's surcharges as the surcharge grid shows them; only the stage at which
// each one acts, before or after the excavation, is chosen here.
class CTabWeiYiChaoZai : public CNailerTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

class CWeiYiDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 337, IDC_SKETCH = 1000, IDC_TAB = 1007, IDC_CALC = 1213, IDC_RETURN = 1023, IDC_COMPARE = 1224,
         IDC_HIDEMESH = 1225, IDC_PARAMS = 1018, IDC_ANCHORS = 1104, IDC_PIPES = 1105, IDC_LOADS = 1226 };
  explicit CWeiYiDlg(nalc::CTDQData& data, CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_TAB, m_tab); }
  BOOL OnInitDialog() override;
  void OnCalc();
  void OnCompareNoNails();
  void OnHideUndeformed();
  void OnReturn() { EndDialog(IDOK); }
  LRESULT OnTableUpdate(WPARAM, LPARAM);
  LRESULT OnSketchUpdate(WPARAM, LPARAM);
  // The drawing of the current state; `fit` fits it into the window, otherwise the
  // engineer's zoom is kept.
  void ShowDrawing(bool fit = true);

  nalc::CTDQData& m_data;
  // The model, its mesh and result live as long as the dialog; its marks say what the
  // drawing shows: the model (no mesh), the mesh, or the displaced mesh.
  nalc::CWeiYiJiSuan m_calc;
  CEnTabCtrl m_tab;
  CTabWeiYiCanShu m_tabCanShu;
  CTabWeiYiGanJian m_tabGanJian;
  CTabWeiYiHuaGuan m_tabHuaGuan;
  CTabWeiYiChaoZai m_tabChaoZai;
  std::unique_ptr<CBase_SGT> m_pDxf;
  CDxfWnd m_dxfWnd;
  // Both steps ran through without an error: only then does the displayed result
  // replace the item's result drawing (the first step's, or an interrupted second
  // one, is shown but leaves the last complete result on disk).
  bool m_bRunComplete = false;

 private:
  void BuildDrawing();
};
