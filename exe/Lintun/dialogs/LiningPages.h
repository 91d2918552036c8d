// The four pages of the lining input dialog and the drawing-scale dialog one
// of them opens. Each page is a frameless child over the dialog's tab area
// that holds its own grids; the grids edit the item in place.
//
// Choices:
// - On Qt the tab control is a bar of tabs only, so the pages are children of
//   the input dialog laid over the area under the tabs; a page hands its grids'
//   messages to that dialog, its parent.
// - Enter and Esc inside a page neither close nor reset anything.
#pragma once

#include <QLabel>

#include "mfc/gui/afxgui.h"
#include "tables/LiningTables.h"

class CLiningItem;

// What every page does alike: it is told its item before its window is made,
// passes its grids' messages on to the dialog and ignores Enter and Esc.
class CLiningPage : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  static constexpr int kWidth = 612, kHeight = 518;
  explicit CLiningPage(UINT id) : CDialog(id) {}
  void OnOK() override {}
  void OnCancel() override {}
  // Each grid of the page reads its item values again.
  virtual void RefreshTables() = 0;
  LRESULT OnSketchChanged(WPARAM, LPARAM);
  LRESULT OnRowsChanged(WPARAM, LPARAM);

  CLiningItem* m_pItem = nullptr;  // set by the dialog before the page's window is made

 protected:
  // A frameless page of the tab area's size.
  static void StartLayout(CDialogLayout& l);
};

// "基本": the section type with its sizes, and the seismic parameters.
class CLiningBasicPage : public CLiningPage {
 public:
  enum { IDD = 369, IDC_SECTION_TABLE = 1018, IDC_SEISMIC_TABLE = 1104 };
  CLiningBasicPage() : CLiningPage(IDD) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void RefreshTables() override;
  CLiningSectionTable m_SectionTable;
  CLiningSeismicTable m_SeismicTable;
};

// "荷载": the rock, water and grouting loads, the grouting picture of the
// section's crown and the rock-pressure estimate.
class CLiningLoadPage : public CLiningPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 261, IDC_ROCK_TABLE = 1104, IDC_GROUT_PICTURE = 1019, IDC_ESTIMATE = 2013 };
  CLiningLoadPage() : CLiningPage(IDD) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  // The grid, then the picture, which follows the section's crown.
  void RefreshTables() override;
  // 283 for a crown arch, 284 for a roof slab.
  void ShowLoadPicture();
  int LoadPicture() const { return m_nLoadPicture; }
  // "估算围岩压力": the estimate dialog over the item's rock pressures; its
  // results reach the loads only by "应用".
  void OnEstimateRockPressure();
  CLiningRockTable m_RockTable;

 private:
  int m_nLoadPicture = 0;
  QLabel* m_pLoadPicture = nullptr;  // owned by its frame
};

// "荷载组合": the design code, the water heads and the combination's loads.
class CLiningCombinationPage : public CLiningPage {
 public:
  enum { IDD = 3016, IDC_CODE_TABLE = 2004, IDC_WATER_TABLE = 1104, IDC_LOAD_TABLE = 1106 };
  CLiningCombinationPage() : CLiningPage(IDD) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void RefreshTables() override;
  CLiningCodeTable m_CodeTable;
  CLiningWaterHeadTable m_WaterHeadTable;
  CLiningLoadTable m_LoadTable;
};

// "其它": bars and cracks, the calculation control and the drawing scales.
class CLiningOtherPage : public CLiningPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 374, IDC_REINFORCEMENT_TABLE = 2004, IDC_CONTROL_TABLE = 1018, IDC_SCALES = 2007 };
  CLiningOtherPage() : CLiningPage(IDD) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void RefreshTables() override;
  // "绘 图 比 例": the current section's scales; "确定" redraws the sketch.
  void OnDrawingScale();
  CLiningReinforcementTable m_ReinforcementTable;
  CLiningControlTable m_ControlTable;
};

// "绘图比例": the current section's sketch and diagram scales, edited in place;
// leaving with Esc keeps what was typed, as "确定" does, without a redraw.
class CDrawingScaleDlg : public CDialog {
 public:
  enum { IDD = 2003, IDC_TABLE = 2007 };
  CDrawingScaleDlg(CLiningItem& item, CWnd* parent = nullptr) : CDialog(IDD, parent), m_item(item) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnCancel() override { EndDialog(IDCANCEL); }
  CLiningItem& m_item;
  CLiningScaleTable m_ScaleTable;
};
