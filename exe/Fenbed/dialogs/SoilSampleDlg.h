// The soil-sample dialog (dialog 236): the samples of one soil layer with their
// indices and compression-test curves, and the curve of the sample in work.
#pragma once

#include <memory>

#include "drawkit3d/dxf.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"
#include "tables/SampleTables.h"

// The title of the curve drawing: method and layer number (-1: the shallow-treatment layer).
CString SampleCurveTitle(CSoftSoilData* item, int layer);

class CSoilSampleDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 236, IDC_DRAWING = 1000, IDC_ADD = 1002, IDC_REMOVE = 1003, IDC_SAMPLES = 1104, IDC_RESULTS = 1019,
         IDC_TEXT = 1001 };
  CSoilSampleDlg(CSoftSoilData* item = nullptr, int layer = -1, CFenbedTuCeng* record = nullptr,
                 CWnd* parent = nullptr);
  ~CSoilSampleDlg() override;

  CSoftSoilData* m_pItem;      // not owned
  int m_nLayer;                // 1-based layer number, -1 the shallow-treatment layer
  CFenbedTuCeng* m_pLayer;     // not owned
  CWnd* m_pNotify = nullptr;   // its parent hears 0x1601 code 160 when the dialog closes
  CFenbedTuCengSample* m_pSample = nullptr;  // the sample in work
  DXF* m_pDxf = nullptr;       // owned; replaced on every redraw
  CDxfWnd m_DxfWnd;
  CSoilSampleTable m_SampleTable;
  CSampleResultTable m_ResultTable;
  int m_nCurvesDrawn = 0;      // curves in the last drawing

  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  // "返回".
  void OnOK() override;
  void OnAdd();
  void OnRemove();
  // A new drawing of the sample of the sample grid's current row.
  void Redraw();

 private:
  LRESULT OnItemData(WPARAM, LPARAM);
  LRESULT OnSketch(WPARAM, LPARAM);
  LRESULT OnCurRow(WPARAM, LPARAM);
  void SelectCurrent();
};
