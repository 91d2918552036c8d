// The dewatering window: six tab pages of grids (基本, 地基, 基坑, 井点, 建筑,
// 其他) beside the live sketch and the model picture, and the commands on the
// item: read and save a "*.WLQ" file, the results, the template library, the
// base-heave check and the calculation.
//
// Choices:
// - The grids edit the item in place; the opener saves it however the window
//   is left, so edits survive Esc.
// - "降水计算" refuses a model the chosen code has no formula for with
//   "规范无此模型 !" and stays open; otherwise the results are made in a
//   staging folder and replace the item's previous ones only when complete.
// - The sketch shows the section on 基本 and 地基, the plan elsewhere.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/DewaterTables.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"
#include "wellpoint/DewaterItem.h"

// One tab page: a child dialog over the window's page area holding its grids.
// It passes a grid's data change on to the window; a refresh it does on its
// own grids, passing it on only where the window has more to refresh for it.
class CDewaterPage : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  CDewaterPage(UINT id, const CRect& area, bool passRefresh = false)
      : CDialog(id), m_area(area), m_bPassRefresh(passRefresh) {}
  void Host(CTableWnd* table, UINT id, const CRect& rect) { m_grids.push_back({table, id, rect}); }
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  LRESULT OnRebuild(WPARAM wp, LPARAM lp);
  LRESULT OnDataChanged(WPARAM wp, LPARAM lp);
  LRESULT OnCurrentWell(WPARAM wp, LPARAM lp);
  // A grid's current row changed: on the well list the selected well becomes the current one.
  LRESULT OnCurrentRow(WPARAM wp, LPARAM lp);
  void UpdateTables();
  struct Grid {
    CTableWnd* table;
    UINT id;
    CRect rect;
  };
  std::vector<Grid> m_grids;
  CRect m_area;
  wellpoint::CDewaterItem* m_pItem = nullptr;

 protected:
  bool m_bPassRefresh;
};

// 基本: the parameter grid, whose cell buttons run the single-well yield dialog
// and the steady-flow total inflow.
class CDewaterBasicPage : public CDewaterPage {
  DECLARE_MESSAGE_MAP()
 public:
  explicit CDewaterBasicPage(const CRect& area);
  BOOL OnInitDialog() override;
  LRESULT OnRefresh(WPARAM wp, LPARAM lp);
  LRESULT OnTableButton(WPARAM wp, LPARAM lp);
  CDewaterParamTable m_table;
};

// 地基: the layer count above the settlement layers; a new count gives the
// layer grid its rows here, with nothing for the window to do.
class CDewaterSoilPage : public CDewaterPage {
  DECLARE_MESSAGE_MAP()
 public:
  explicit CDewaterSoilPage(const CRect& area);
  BOOL OnInitDialog() override;
  LRESULT OnRefresh(WPARAM wp, LPARAM lp);
  CLayerCountTable m_layerCount;
  CSoilLayerTable m_layers;
};

class CDewaterDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 111, IDC_SKETCH = 1000, IDC_TAB = 1007, IDC_PICTURE = 1011, IDC_NAME = 1029, IDC_CALC = 1024,
    IDC_HEAVE = 1110, IDC_RETURN = 1023, IDC_SAVE = 1027, IDC_READ = 1028, IDC_VIEW_DRAWING = 1030,
    IDC_VIEW_REPORT = 1031, IDC_TEMPLATE = 32847, IDC_ARRANGE = 1104,
    IDC_TARGET_CHECK = 1021, IDC_TARGET_DESIGN = 1022
  };
  // The grids' places on a page: the upper one, and the lower or only one.
  enum { IDC_GRID_ABOVE = 1103, IDC_GRID_BELOW = 1018 };
  enum Page { kBasic, kSoil, kPit, kWells, kBuilding, kOther, kPages };

  CDewaterDlg(wellpoint::CDewaterItem& item, const std::string& baseName, CWnd* parent = nullptr);
  ~CDewaterDlg() override;

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}  // Enter closes nothing
  // The hidden choice of the calculation's aim: it names the calculate button only.
  void OnTargetCheck();
  void OnTargetDesign();
  void OnReturn();
  void OnCalculate();
  void OnHeaveCheck();
  void OnArrangeWells();
  void OnReadData();
  void OnSaveData();
  void OnViewDrawing();
  void OnViewReport();
  void OnAddTemplate();
  void OnSelchangeTab(NMHDR* nm, LRESULT* result);
  // A page asks for a refresh: the pictures, and the grids of 井点 and 地基 that follow the model.
  LRESULT OnRebuild(WPARAM, LPARAM);
  LRESULT OnDataChanged(WPARAM, LPARAM);

  void ShowPage(int page);
  void UpdateAllPages();
  void RedrawSketch();
  void UpdatePicture();

  wellpoint::CDewaterItem& m_item;
  std::string m_strBase;
  CString m_strShuoMing;
  CEnTabCtrl m_tab;
  CDewaterBasicPage m_basic;
  CDewaterSoilPage m_soil;
  std::array<std::unique_ptr<CDewaterPage>, kPages> m_owned;  // the pages other than 基本 and 地基
  std::array<CDewaterPage*, kPages> m_pages{};
  CDewaterParamTable& m_param = m_basic.m_table;
  CLayerCountTable& m_layerCount = m_soil.m_layerCount;
  CSoilLayerTable& m_layers = m_soil.m_layers;
  CPitPointCountTable m_pitCount;
  CPitPointTable m_pit;
  CWellCountTable m_wellCount;
  CWellTable m_wells;
  CBuildingSectionTable m_building;
  CBuildingPointTable m_buildingPoints;
  CRangeTable m_range;
  std::unique_ptr<CBase_SGT> m_pSketch, m_pPicture;  // the drawings the panes show outlive them
  CDxfWnd m_sketchWnd, m_pictureWnd;

 private:
  bool TakeControls();
  void KeepResultNames();
  CString AskFile(BOOL open);
};

// The base-heave check on the values typed; "结果录入计算书" puts them into the item.
class CBaseHeaveDlg : public CDialog {
 public:
  enum { IDD = 1732, IDC_GAMMA = 1006, IDC_GAMMAW = 1007, IDC_K = 1010, IDC_HP = 1009, IDC_HEAD = 1133,
         IDC_RESULT = 1123, IDC_TO_BOOK = 1134, IDC_PICTURE = 1110,
         IDC_K_LABEL = 1131, IDC_HP_LABEL = 1127, IDC_HEAD_LABEL = 1128 };
  explicit CBaseHeaveDlg(wellpoint::CDewaterItem& item, CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;      // 验算: the dialog stays open
  void OnCancel() override;  // 返回
  // A typed value below its least is put back at once: γ to 0.0001, the others to 0.
  void OnChangeGamma();
  void OnChangeGammaW();
  void OnChangeK();
  void OnChangeHp();
  float m_fGamma, m_fGammaW, m_fK, m_fHp, m_fHead;
  int m_bToBook = 0;
  int m_bRun = 0;
  CString m_strResult;
  wellpoint::CDewaterItem& m_item;
  std::unique_ptr<CBase_SGT> m_pPicture;  // the drawing the picture pane shows outlives it
  CDxfWnd m_pictureWnd;
 private:
  void GuardEdit(int id, float least, const char* text, float& member);
  DECLARE_MESSAGE_MAP()
};

// The spacing of the automatic wells and their distance outside the pit edge.
class CWellLayoutDlg : public CDialog {
 public:
  enum { IDD = 2141, IDC_SPACING = 1006, IDC_OFFSET = 1007 };
  CWellLayoutDlg(float spacing, float offset, CWnd* parent = nullptr)
      : CDialog(IDD, parent), m_fSpacing(spacing), m_fOffset(offset) {}
  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  float m_fSpacing, m_fOffset;
};

// The single-well yield by the well kind; 应用 stores it in the item.
class CWellYieldDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 1692, IDC_RESULT = 1132, IDC_GRID = 1109, IDC_APPLY = 1113 };
  explicit CWellYieldDlg(wellpoint::CDewaterItem& item, CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override;  // 计算
  void OnApply();
  void OnCancel() override;
  LRESULT OnRefresh(WPARAM, LPARAM);
  LRESULT OnDataChanged(WPARAM, LPARAM);
  LRESULT PassAbove(UINT message, WPARAM wp, LPARAM lp);
  CString m_strResult = "---";
  CWellKindTable m_table;
  wellpoint::CDewaterItem& m_item;
};

namespace wellpoint_gui {
// The model picture of a case by its number (CDewaterItem::GetModelBitmap): the
// section with the wells, the water before and after pumping and the symbols of
// the case, under the case's name; the 2012 code's drawdown is s_d.
void DrawModelPicture(CBase_SGT& canvas, int picture, int code);
CString ModelPictureCaption(int picture);
// The picture of what a page other than 基本 asks for.
void DrawPagePicture(CBase_SGT& canvas, int page);
// The picture of the base-heave check, its lengths named as the code names them.
void DrawHeavePicture(CBase_SGT& canvas, int code);
}  // namespace wellpoint_gui

// The window on the item whose results go under baseName.
int RunDewaterDialog(wellpoint::CDewaterItem& item, const std::string& baseName, CWnd* owner);
// The calculate command's work through the framework's calculation: the
// results replace the item's previous set, the book's pictures expanded, only
// when the run came to its end; otherwise the reason is told and false comes back.
// With the dialog, the values of its grids are checked against their limits first.
bool CalculateDewatering(wellpoint::CDewaterItem& item, CWnd* dialog = nullptr);
// The automatic well layout with the spacing and distance the engineer gives; false when cancelled.
bool ArrangeWellsByDialog(wellpoint::CDewaterItem& item);
