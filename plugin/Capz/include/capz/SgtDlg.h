// The construction drawings of a calculated pile-anchor structure: the pile,
// the anchor cable and the plates or the wall, one tab each; the current drawing
// is shown and can be saved as a DXF file. The drawings are the model's
// construction-drawing object's; the dialog chooses and shows them.
#pragma once

#include <memory>

#include "drawkit3d/gui/dxfwnd.h"
#include "framex/buttonst.h"
#include "capz/SgtTables.h"
#include "capz/ZmDlg.h"
#include "mfc/gui/afxgui.h"
#include "pilex/sgt_set.h"

class CCapdesignData;
class CPenSGT;

namespace capz {
// "图形保存为DXF文件": the sheet in `pen` written where the engineer says
// ("dxf" added to a bare name); nothing for a cancelled dialog or an empty sheet.
void SaveSheetAs(CWnd* owner, CPenSGT* pen);
// "插入AutoCAD": no CAD program runs beside this one, so the drawing is handed to the desktop's
// DXF viewer from a temporary file of its own; without a viewer the engineer is told.
void InsertDrawingIntoCad(CWnd* owner, CPenSGT* pen);
}  // namespace capz

// The pile's bar-layout rules: bars and spacings of both sides, stirrups and
// erection bars, and the cut-off rules of a square pile.
class CSgtPileBarDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 32527, IDC_BUNDLES = 2053, IDC_STIRRUPS = 2054, IDC_CUTOFF = 2077, IDC_SHOW_CUTOFF = 2078 };
  explicit CSgtPileBarDlg(CZM_SGT_Zhuang* pile, CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnShowCutOff() { m_bShowCutOff = IsDlgButtonChecked(IDC_SHOW_CUTOFF) ? 1 : 0; }
  LRESULT OnTableUpdate(WPARAM, LPARAM);

  int m_bShowCutOff = 0;  // "显示截筋过程"
  CSgtZhuangShuTableWnd m_bundles;
  CSgtZhuangGuJinTableWnd m_stirrups;
  CSgtZhuangJieJinTableWnd m_cutoff;
  CSgtZhuangGangJinTableWnd m_round;

 private:
  CZM_SGT_Zhuang* m_pPile;
};

// The kinds of main bars of the pile drawing; at least one is kept.
class CSgtBarTableDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 32515, IDC_GRID = 2058, IDC_ADD = 2059, IDC_REMOVE = 2060 };
  explicit CSgtBarTableDlg(CZM_SGT_Zhuang* pile, CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnAdd();
  void OnRemove();
  LRESULT OnTableUpdate(WPARAM, LPARAM);

  CSgtZhuGangJinTableWnd m_grid;

 private:
  CZM_SGT_Zhuang* m_pPile;
};

class CSgtDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 32541, IDC_TAB = 32545, IDC_RETURN = 32546, IDC_CAD = 32551, IDC_BARS = 32549, IDC_DRAWING = 1001,
    IDC_SAVE_DXF = 2038, ID_MENU_CAD = 32571, ID_MENU_RETURN = 2032, IDC_QUIT = 32548
  };
  explicit CSgtDlg(CCapdesignData* model, CWnd* parent = nullptr);
  ~CSgtDlg() override;

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_TAB, m_tab); }
  BOOL OnInitDialog() override;
  void OnReturn() { EndDialog(IDOK); }
  void OnQuit() { EndDialog(30); }
  // "选筋": the pile's bars laid out again from the analysis.
  void OnBars();
  void OnSaveDxf();
  void OnInsertCad();
  void OnSelchangeTab(NMHDR* nm, LRESULT* result);
  LRESULT OnSketchUpdate(WPARAM wp, LPARAM lp);
  // The drawing of the current tab; 0 when it cannot be drawn (nothing shown).
  int Redraw();
  // The pile settings from the model, before the first layout.
  void FillPileFromModel();
  // The page of a tab (0 pile, 1 anchor cable, 2 plates or wall).
  CZmPage* Page(int tab) const;
  enum { IDC_BAR_TABLE = 2057 };
  CSgtZhuangFangAnTableWnd m_back, m_face;
  CSgtZhuangKangJianTableWnd m_shear;
  CSgtZhuangHuiTuTableWnd m_pileScales;
  CSgtZhuangXuanJinTableWnd m_roundBars;
  CSgtBanGangJinTableWnd m_plateBars;
  CSgtBanCanShuTableWnd m_plateSettings;
  // Bound with the plate grids; the plate page shows no window of it.
  CSgtBanBiLiTableWnd m_plateScales;
  CSgtQiangTableWnd m_wallScales, m_wallSlab;
  CSgtMaoDunTableWnd m_blockSizes, m_blockHead;
  CButtonST m_btnReturn, m_btnQuit, m_btnCad, m_btnBars;
  enum { IDC_CABLE_FIGURE = 2039 };
  // The anchor cable's structure figure of the program folder (empty when it is missing).
  CVrMetaFile m_figure;
  CDxfWnd m_figureWnd;

  CEnTabCtrl& Tabs() { return m_tab; }
  CPenSGT* Pen() const { return m_pPen.get(); }
  CZM_SGT& Drawings() { return m_sgt; }
  CCapdesignData* m_pData;

 private:
  CEnTabCtrl m_tab;
  CDxfWnd m_dxfWnd;
  CZM_SGT m_sgt;
  std::unique_ptr<CPenSGT> m_pPen;
  std::unique_ptr<CZmPage> m_pilePage, m_anchorPage, m_platePage, m_wallPage;
  void MakePages();
  void ShowPage(int tab);
};
