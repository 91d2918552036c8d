// The design dialog of a dam item: the sketch of the current data set, the
// basic-data, load and check pages on three tab controls, the job name, the
// load combinations, calculate and return, and the menu of data files, results
// and templates. Every grid edits the item's current data set in place; the
// opener stores the item however it closes.
//
// Choices:
// - "计算" writes the book, the sketch, the stress grid and the contour
//   drawings as one set through the framework's result staging: a refused
//   input or a failed write keeps the previous results and the dialog open.
// - A page is the set of controls (grids, buttons, labels) laid over its tab
//   control's page area; choosing a tab shows that set and hides the others.
// - A data file that cannot be read is told and changes nothing; a data file
//   that cannot be written is told.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "dialogs/DamTables.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"

class QAction;
class CBase_SGT;

class CDamDesignDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 201, IDC_CALC = 201, IDC_SKETCH = 202, IDC_COMBINATIONS = 203, IDC_BASIC_TAB = 204, IDC_RETURN = 205,
    IDC_LOAD_TAB = 208, IDC_CHECK_TAB = 209, IDC_NAME = 1029, IDC_BASIC_GRID = 1083, IDC_SECTION_GRID = 1084,
    IDC_LEVEL_GRID = 1085, IDC_FACTOR_GRID = 1086, IDC_ADD_LAYER = 2205, IDC_DELETE_LAYER = 2206,
    IDC_SECTION_HELP = 2207,
    IDC_MATERIAL_GRID = 4001, IDC_SHEAR_GRID = 4002, IDC_SHEAR_LABEL = 4003,
    IDC_SHEAR_FACTOR_GRID = 4011, IDC_STRENGTH_FACTOR_GRID = 4012, IDC_SHEAR_FACTOR_LABEL = 4013,
    IDC_STRENGTH_FACTOR_LABEL = 4014,
    IDC_EQUIPMENT_GRID = 4021, IDC_ADD_EQUIPMENT = 4022, IDC_DELETE_EQUIPMENT = 4023, IDC_EQUIPMENT_HELP = 4024,
    IDC_EXTRA_GRID = 4031, IDC_ADD_EXTRA = 4032, IDC_DELETE_EXTRA = 4033, IDC_EXTRA_HELP = 4034,
    IDC_UPLIFT_GRID = 4041, IDC_UPLIFT_HELP = 4042, IDC_SILT_GRID = 4051, IDC_WIND_GRID = 4061,
    IDC_FETCH_GRID = 4062, IDC_ICE_GRID = 4071, IDC_EARTH_GRID = 4081, IDC_AT_REST = 4082, IDC_SEISMIC_GRID = 4091,
    // Check kind k: its combination grid at 4101 + 10k, sections at 4102 + 10k and their buttons after.
    IDC_CHECK_BASE = 4101, IDC_DEEP_SURFACES = 4145, IDC_STRESS_GRID_TABLE = 4182,
    // The menu's commands.
    ID_MENU_RETURN = 3021, ID_MENU_CALC = 3022, ID_SAVE_DATA = 3024, ID_READ_DATA = 3025, ID_VIEW_DRAWING = 3026,
    ID_VIEW_REPORT = 3027, ID_ADD_TEMPLATE = 32846,
  };
  enum { kBasicTab = 0, kLoadTab = 1, kCheckTab = 2 };
  // Pages of the basic tab, in order.
  enum { kBasicPage = 0, kSectionPage, kLevelPage, kMaterialPage, kFactorPage, kMaterialFactorPage };
  // Pages of the load tab, counted on from the basic ones.
  enum { kEquipmentPage = 6, kExtraLoadPage, kUpliftPage, kSiltPage, kWavePage, kIcePage, kEarthPage, kSeismicPage };
  static constexpr int kFirstCheckPage = 14;
  static constexpr int kPageCount = 23;
  // The check kinds of the check tab's pages, in order.
  static const int kCheckKindOfPage[9];
  // The job name goes into the item file's lines as GBK: bounded in bytes, not in characters.
  static constexpr int kNameBytes = 200;
  static constexpr UINT CheckGridId(int kind) { return static_cast<UINT>(IDC_CHECK_BASE + 10 * kind); }
  static constexpr UINT SectionGridId(int kind) { return CheckGridId(kind) + 1; }
  static constexpr UINT AddSectionId(int kind) { return CheckGridId(kind) + 2; }
  static constexpr UINT DeleteSectionId(int kind) { return CheckGridId(kind) + 3; }
  // The factor page's caption is the code's: "作用系数" or "调整系数".
  static const char* PageName(int page, int code);
  void UpdateFactorCaption();

  CDamDesignDlg(CDamItem& item, const std::string& baseName, CWnd* parent = nullptr);
  ~CDamDesignDlg() override;

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // The grids' fill requests are answered here.
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  BOOL DestroyWindow() override;
  void OnCalculate();
  void OnReturn();
  void OnMenuReturn();
  void OnLoadCombinations();
  void OnReadData();
  void OnSaveData();
  void OnViewDrawing();
  void OnViewReport();
  void OnAddTemplate();
  void OnSelchangeTab(NMHDR* nm, LRESULT* result);
  void OnSelchangeLoadTab(NMHDR* nm, LRESULT* result);
  void OnSelchangeCheckTab(NMHDR* nm, LRESULT* result);
  void OnAddLayer();
  void OnDeleteLayer();
  void OnAddEquipment();
  void OnDeleteEquipment();
  void OnAddExtraLoad();
  void OnDeleteExtraLoad();
  void OnCheckButton(UINT id);
  void OnAtRestCoef();
  void OnDeepSurfaces();
  void OnSectionHelp();
  void OnEquipmentHelp();
  void OnExtraLoadHelp();
  void OnUpliftHelp();
  // The basic tab's page `page` (the basic-page numbers); ShowPageOf shows any page on its tab.
  void ShowPage(int page) { ShowPageOf(page); }
  void ShowPageOf(int page);
  CDamTableWnd* Page(int page);
  int CurrentPage() const { return m_nPage[kBasicTab]; }
  int CurrentPageOf(int tab) const { return m_nPage[tab]; }
  // The tab control of a tab and which page each of its tabs shows.
  CEnTabCtrl& Tab(int tab) { return tab == kBasicTab ? m_basicTab : tab == kLoadTab ? m_loadTab : m_checkTab; }
  const std::vector<int>& TabPages(int tab) const { return m_tabPages[tab]; }
  // Chooses a tab as the engineer would (the tab control's notice included).
  void ChooseTab(int tab, int index);
  LRESULT OnDataChanged(WPARAM, LPARAM);
  LRESULT OnSketchChanged(WPARAM, LPARAM);
  LRESULT OnRowChanged(WPARAM, LPARAM);
  int SketchRedraws() const { return m_nSketchRedraws; }
  void RedrawSketch();
  // Refreshes a page: its buttons and its grids.
  void RefreshPage(int page);
  QAction* MenuAction(UINT id) const;

  CDamItem& m_item;
  std::string m_base;
  CEnTabCtrl m_basicTab, m_loadTab, m_checkTab;
  CDxfWnd m_sketchWnd;
  CBase_SGT* m_pSketch = nullptr;
  CString m_strName;
  CBasicTable m_basic;
  CSectionTable m_section;
  CWaterLevelTable m_levels;
  CMaterialTable m_material;
  CShearTable m_shear;
  CActionFactorTable m_factors;
  CShearFactorTable m_shearFactors;
  CStrengthFactorTable m_strengthFactors;
  CEquipmentTable m_equipment;
  CExtraLoadTable m_extraLoads;
  CUpliftTable m_uplift;
  CSiltTable m_silt;
  CWindTable m_wind;
  CFetchTable m_fetch;
  CIceTable m_ice;
  CEarthTable m_earth;
  CSeismicTable m_seismic;
  CCheckCombinationTable m_checkCombinations[9];
  CCheckSectionTable m_checkSections[9];
  CStressGridTable m_stressGrid;

 private:
  struct PageControls {
    int tab = 0;
    std::vector<UINT> ids;
    std::vector<CDamTableWnd*> grids;
  };
  void DescribePages();
  void FillTabs();
  void ShowTabPage(int tab, int index);
  void FocusPage(int page);
  void EnableButtons();
  int PageOfGrid(const CWnd* grid) const;
  void TakeJobName();
  CString ResultBase();

  std::vector<PageControls> m_pageControls;
  std::vector<int> m_tabPages[3];
  int m_nPage[3] = {0, kEquipmentPage, kFirstCheckPage};
  int m_nSketchRedraws = 0;
};

// Runs the dialog on the item (the framework's design dialog of the item type).
int RunDamDesignDialog(CDamItem& item, const std::string& baseName, CWnd* owner);
