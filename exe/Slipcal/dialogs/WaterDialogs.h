// The water page's two dialogs: the pore-pressure field over the slope sketch
// (to look at, or to confirm before a calculation) and the water line before
// drawdown.
//
// The drawdown dialog's grids write into the item as they are edited, so
// "取消" keeps those edits too; only "确定" has the window redraw its sketch.
#pragma once

#include <memory>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"
#include "tables/SlopeWaterTables.h"

class CChang;
class CSlipcalData;

class CKongXiShuiYaLiDlg : public CDialog {
 public:
  enum { IDD = 225, IDC_DRAWING = 1000 };
  // mode 1 confirm ("正确"/"错误"), 0 view ("确认"/"取消").
  CKongXiShuiYaLiDlg(CSlipcalData& data, CChang& field, int mode = 1, CWnd* parent = nullptr);
  ~CKongXiShuiYaLiDlg() override;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  CSlipcalData& m_data;
  CChang& m_field;
  int m_nMode;
  std::unique_ptr<CBase_SGT> m_pCanvas;
  CDxfWnd m_DrawWnd;
};

class CDrawdownLineDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 228, IDC_OPTIONS = 1103, IDC_SEGMENTS = 1104 };
  explicit CDrawdownLineDlg(CSlipcalData& data, CWnd* parent = nullptr);
  ~CDrawdownLineDlg() override;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  LRESULT OnTableUpdate(WPARAM, LPARAM);
  LRESULT OnSketchUpdate(WPARAM, LPARAM) { return 0; }  // the window is told once, on OK
  CSlipcalData& m_data;
  CTabShuiCanShu m_Options;
  CTabShuiMianXian m_Segments;
};
