// The anchor design between the pile calculation and the wall or plate
// calculation: the engineer sees the anchor sketch and the design, chooses the
// forces the anchors are designed for, takes calculated lengths or stiffnesses
// over, designs again, and then goes on ("确定") or stops the calculation
// ("中断计算"). Every change is made in the model at once, also when stopped.
#pragma once

#include <array>
#include <memory>

#include "capz/ZmTables.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"

// The anchor design tables: 0 parameters, 1 forces per case, 2 results,
// 3 the force case, 4 the free length; other selectors give an empty table.
class CZmMaoGanJiSuanTableWnd : public CZmGuiFanTable {
 public:
  enum { kParameters, kForces, kResults, kForceCase, kFreeLength };
  int ReSetCellData() override;
  // 1 breaks the first two titles of the results into two lines (the book's narrow copy).
  int m_bTwoLineTitle = 0;

 private:
  int FillParameters();
  int FillForces();
  int FillResults();
  int FillForceCase();
  int FillFreeLength();
};

class CZmAnchorCalcDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 32517, IDC_SKETCH = 2031, IDC_PARAMETERS = 2011, IDC_FORCES = 2012, IDC_RESULTS = 2013,
    IDC_FORCE_CASE = 2082, IDC_FREE_LENGTH = 2083, IDC_LARGEST = 2084, IDC_SINGLE = 2081, IDC_LENGTHS = 2079,
    IDC_STIFFNESS = 2080, IDC_RECALC = 2030
  };
  explicit CZmAnchorCalcDlg(CCapdesignData* model, CWnd* parent = nullptr);
  ~CZmAnchorCalcDlg() override;

  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnRecalculate();
  void OnSingleCase();
  void OnLargest();
  void OnLengths();
  void OnStiffness();
  LRESULT OnTableUpdate(WPARAM wp, LPARAM lp);
  LRESULT OnCellButton(WPARAM wp, LPARAM lp);
  void RedrawSketch();

  CZmMaoGanJiSuanTableWnd& Grid(int selector) { return m_grids[selector]; }
  int SketchCount() const { return m_nSketches; }
  CCapdesignData* m_pData;

 private:
  std::array<CZmMaoGanJiSuanTableWnd, 5> m_grids;
  std::unique_ptr<CBase_SGT> m_pSketch;
  CDxfWnd m_dxfWnd;
  int m_nSketches = 0;
};
