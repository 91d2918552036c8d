// The main input dialog of a repair item: the item's description, a tab of
// pages holding the input tables, and the calculate command.
//
// Choices:
// - The pages are the grids themselves, shown and hidden by the tab: 控制 (the
//   control and basic tables), 滑面 (slip and water lines), 坡面 (slope line and
//   its forces), 抗滑桩 (the piles, their embedded layers and row factors, and
//   the button to the pile kinds), 反压码 (the berm), 刷方 (the top cut and its
//   line). An edit that changes what another table shows ("---", locked rows,
//   row counts) redraws every table at once, and the sketch beside the pages.
// - The item's auxiliary commands (reading and saving an item file, the
//   results, the template library, the DXF import) are the dialog's menu
//   "辅助功能", with "计算" and "返回" also as buttons; the file and result
//   commands keep their buttons too, out of sight, for the keyboard's and the
//   scripts' sake.
// - Under the sketch a picture explains the page in front: what its tables
//   enter, named on a schematic slope. It follows the page and is redrawn
//   whenever the sketch is.
// - "计算" writes the book and drawings as one set through the framework's
//   result staging; the book becomes RTF with its report-script blocks
//   expanded, so it shows its sketch and keeps no script mark-up. A refused
//   calculation keeps the dialog open with the reason in the message window.
// - "返回" and a finished calculation close with the item's edits kept; the
//   Enter key closes nothing; Esc closes with IDCANCEL and the program then
//   puts the item back as it was.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dialogs/RepairGrid.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mender/repair_pile_tables.h"
#include "mfc/gui/afxgui.h"

class CBase_SGT;
class QAction;

class CRepairMainDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 225, IDC_SKETCH = 1000, IDC_PICTURE = 1011, IDC_TAB = 1007, IDC_NAME = 1029, IDC_CALC = 1024, IDC_RETURN = 1023,
         IDC_READ = 1028, IDC_SAVE = 1027, IDC_SHOW_SKETCH = 1030, IDC_SHOW_REPORT = 1031, IDC_TEMPLATE = 32848,
         IDC_IMPORT_DXF = 32849, IDC_PILE_KINDS = 1109, IDC_GRID_CONTROL = 1200, IDC_GRID_BASIC,
         IDC_GRID_SLIP_COUNT, IDC_GRID_SLIP, IDC_GRID_WATER_COUNT, IDC_GRID_WATER, IDC_GRID_SLOPE_COUNT, IDC_GRID_SLOPE,
         IDC_GRID_FORCE, IDC_GRID_BERM, IDC_GRID_CUT, IDC_GRID_CUT_LINE, IDC_GRID_PILE, IDC_GRID_SOIL,
         IDC_GRID_ROW_FACTOR };
  static constexpr int kPages = 6;
  static constexpr int kPilePage = 3;
  static constexpr const char* kPageNames[kPages] = {"控制", "滑面", "坡面", "抗滑桩", "反压码", "刷方"};

  CRepairMainDlg(CRepairItem& item, const std::string& baseName, CWnd* parent = nullptr);
  ~CRepairMainDlg() override;

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL DestroyWindow() override;
  void OnOK() override;
  // The menu's entry of a command, for a person's click.
  QAction* MenuAction(UINT id) const;
  void OnReturn();
  void OnCalculate();
  // Slip, slope and water lines from a DXF drawing's yellow, green and blue polylines.
  void OnImportDxf();
  void OnReadFile();
  void OnSaveFile();
  void OnShowSketch();
  void OnShowReport();
  void OnAddTemplate();
  // "桩身参数": the pile of a check, or the candidate kinds of the pile design.
  void OnPileKinds();
  void UpdateSketch();
  // The picture of the page in front onto button 1011.
  void UpdatePicture();
  int CurrentPicture() const { return m_nPicture; }
  void RefreshAll();
  LRESULT OnDataChanged(WPARAM refresh, LPARAM);
  LRESULT OnSketchChanged(WPARAM, LPARAM);
  void OnSelchangeTab(NMHDR* nm, LRESULT* result);
  void ShowPage(int page);
  int CurrentPage() const { return m_nPage; }
  // The grids of a page, and of every page.
  std::vector<CTableWnd*> PageGrids(int page);

  CRepairItem& m_item;
  std::string m_base;
  CEnTabCtrl m_tab;
  CString m_strTitle;
  CRepairControlTable m_controlModel;
  CRepairBasicTable m_basicModel;
  CRepairGrid m_gridControl{m_controlModel};
  CRepairGrid m_gridBasic{m_basicModel};
  CRepairSlipCountTable m_slipCountModel;
  CRepairSlipTable m_slipModel;
  CRepairWaterCountTable m_waterCountModel;
  CRepairWaterTable m_waterModel;
  CRepairSlopeCountTable m_slopeCountModel;
  CRepairSlopeTable m_slopeModel;
  CRepairForceTable m_forceModel;
  CRepairGrid m_gridSlipCount{m_slipCountModel, 130, 100};
  CRepairListGrid m_gridSlip{m_slipModel};
  CRepairGrid m_gridWaterCount{m_waterCountModel, 130, 100};
  CRepairListGrid m_gridWater{m_waterModel};
  CRepairGrid m_gridSlopeCount{m_slopeCountModel, 130, 100};
  CRepairListGrid m_gridSlope{m_slopeModel};
  CRepairListGrid m_gridForce{m_forceModel};
  CRepairBermTable m_bermModel;
  CRepairCutTable m_cutModel;
  CRepairCutLineTable m_cutLineModel;
  CRepairGrid m_gridBerm{m_bermModel, 190, 120};
  CRepairGrid m_gridCut{m_cutModel, 190, 100};
  CRepairListGrid m_gridCutLine{m_cutLineModel};
  CRepairPileTable m_pileModel;
  CRepairSoilLayerTable m_soilModel;
  CRepairRowFactorTable m_rowFactorModel;
  CRepairGrid m_gridPile{m_pileModel, 220, 110};
  CRepairListGrid m_gridSoil{m_soilModel};
  CRepairListGrid m_gridRowFactor{m_rowFactorModel};
  CDxfWnd m_sketchWnd;
  std::unique_ptr<CBase_SGT> m_pSketch;
  int m_nPage = 0;
  int m_nPicture = 0;

 private:
  // Controls to members and the description into the item.
  bool TakeControls();
  void BuildMenu();
};

namespace mender {
// Runs the item's calculation into folder (ending in '/') and turns the text
// book into the RTF book of the same name. 1 on success; 0 leaves the folder's
// previous set.
int CalculateRepairBook(CRepairItem& item, const std::string& folder);
}  // namespace mender

// Runs the dialog on the item; the dialog's result.
int RunRepairMainDialog(CRepairItem& item, const std::string& baseName, CWnd* owner);
