// The construction sheet of the locking collar and shaft lining: the bars of
// both, chosen once from the required areas and then edited, and the scales.
// Every edit redraws the sheet; the edits stay in the drawing object.
#pragma once

#include <memory>

#include "capz/ZmTables.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "framex/buttonst.h"
#include "mfc/gui/afxgui.h"
#include "pilex/sgt_skhb.h"

class CPenSGT;

// Collar bars N1 to N5 with the provided and required areas per metre.
class CSgtSuoKouGangJinTableWnd : public CCapzTable {
 public:
  CCapdesignData* m_pModel = nullptr;
  CZM_SGT_SKHB* m_pData = nullptr;
  int ReSetCellData() override;
};
// Lining bars N6 to N8 ("--" throughout without a lining).
class CSgtHuBiGangJinTableWnd : public CCapzTable {
 public:
  CCapdesignData* m_pModel = nullptr;
  CZM_SGT_SKHB* m_pData = nullptr;
  int ReSetCellData() override;
};
// The scales of the sections, plans and bar details.
class CSgtSkhbBiLiTableWnd : public CCapzTable {
 public:
  CZM_SGT_SKHB* m_pData = nullptr;
  int ReSetCellData() override;
};

class CSkhbDrawingDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 32529, IDC_DRAWING = 2031, IDC_COLLAR = 2012, IDC_LINING = 2013, IDC_SCALES = 2014, IDC_CAD = 2070,
    IDC_RETURN = 2071, IDC_SAVE_DXF = 2038
  };
  explicit CSkhbDrawingDlg(CCapdesignData* model, CWnd* parent = nullptr);
  ~CSkhbDrawingDlg() override;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  // The close box keeps the edits as "返回" does.
  void OnCancel() override { EndDialog(IDOK); }
  void OnReturn() { EndDialog(IDOK); }
  void OnSaveDxf();
  void OnInsertCad();
  LRESULT OnTableUpdate(WPARAM, LPARAM);
  LRESULT OnSketchUpdate(WPARAM, LPARAM);
  // Draws the sheet again; Draw_SKHB's result.
  int Redraw();

  CPenSGT* Pen() const { return m_pPen.get(); }
  CZM_SGT_SKHB& Drawing() { return m_sgt; }
  CSgtSuoKouGangJinTableWnd m_collar;
  CSgtHuBiGangJinTableWnd m_lining;
  CSgtSkhbBiLiTableWnd m_scales;
  CButtonST m_btnReturn, m_btnCad;

 private:
  CCapdesignData* m_pData;
  CZM_SGT_SKHB m_sgt;
  CDxfWnd m_view;
  std::unique_ptr<CPenSGT> m_pPen;
};
