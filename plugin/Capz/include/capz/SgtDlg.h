// The construction drawings of a calculated pile-anchor structure: the pile,
// the anchor cable and the plates or the wall, one tab each; the current drawing
// is shown and can be saved as a DXF file. The drawings are the model's
// construction-drawing object's; the dialog chooses and shows them.
#pragma once

#include <memory>

#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"
#include "pilex/sgt_set.h"

class CCapdesignData;
class CPenSGT;

class CSgtDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 32541, IDC_TAB = 32545, IDC_RETURN = 32546, IDC_CAD = 32551, IDC_BARS = 32549, IDC_DRAWING = 1001,
    IDC_SAVE_DXF = 2038
  };
  explicit CSgtDlg(CCapdesignData* model, CWnd* parent = nullptr);
  ~CSgtDlg() override;

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_TAB, m_tab); }
  BOOL OnInitDialog() override;
  void OnReturn() { EndDialog(IDOK); }
  // "选筋": the pile's bars laid out again from the analysis.
  void OnBars();
  void OnSaveDxf();
  void OnSelchangeTab(NMHDR* nm, LRESULT* result);
  LRESULT OnSketchUpdate(WPARAM wp, LPARAM lp);
  // The drawing of the current tab; 0 when it cannot be drawn (nothing shown).
  int Redraw();
  // The pile settings from the model, before the first layout.
  void FillPileFromModel();

  CEnTabCtrl& Tabs() { return m_tab; }
  CPenSGT* Pen() const { return m_pPen.get(); }
  CZM_SGT& Drawings() { return m_sgt; }
  CCapdesignData* m_pData;

 private:
  CEnTabCtrl m_tab;
  CDxfWnd m_dxfWnd;
  CZM_SGT m_sgt;
  std::unique_ptr<CPenSGT> m_pPen;
};
