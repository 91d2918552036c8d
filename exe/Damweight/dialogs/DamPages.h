// The pages of the dam design dialog. Each page is a child dialog of its own
// with its grids and buttons; the design dialog hands it the current data set,
// creates it, moves it onto a tab control and shows it with its tab. A page
// fills its grids from the data on the grids' request, reacts to its own
// cells and buttons, and passes what others must know on to the design dialog
// (the parent of the tab control it sits on): 0x1601 data changed, 0x1610 the
// sketch changed.
//
// Choices:
// - A page window is made as a child of the design dialog and then moved onto
//   its tab control: a Qt child window cannot be made without a parent.
// - Controls are laid out in pixels inside the page area of the tab control.
// - A page that gets the keyboard hands it to its first grid, as a dialog
//   hands it to its first control.
#pragma once

#include "dialogs/DamTables.h"
#include "mfc/gui/afxgui.h"

// What every page shares: its data set, its fill and refresh, and the way its
// notices reach the design dialog.
class CDamPage : public CDialog {
 public:
  CDamPage(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}
  // The data set the page edits (not owned); set before the page is created.
  CDamData* m_pData = nullptr;
  // Rebuilds every cell of one of the page's grids from the data. 1.
  virtual int FillTable(CDamTableWnd* grid) = 0;
  // After the data changed elsewhere: the page's buttons and grids afresh.
  virtual void Refresh() = 0;
  // Size of a page in its tab control's page area (pixels).
  static constexpr int kWidth = 356, kHeight = 254;

 protected:
  // A notice passed on to the design dialog, with the page as its sender.
  void PassOn(UINT message, WPARAM wParam);
  // A notice of the page's own to the design dialog, with the sender given.
  void SendToDesign(UINT message, WPARAM wParam, LPARAM lParam);
  // A child page of the given height in pixels.
  static void PageLayout(CDialogLayout& l, int height = kHeight);
  void EnableControl(UINT id, bool on);
  void OnSetFocus(CWnd* oldWnd) override;
};

// The design code, the grade and safety class, the dam type and the dam's
// height, crest elevation and crest width. The electric-power code has eight
// rows; the water-resources code drops the class and the importance factor.
class CBasicPage : public CDamPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 303, IDC_GRID = 1083 };
  explicit CBasicPage(CWnd* parent = nullptr) : CDamPage(IDD, parent) {}
  // The item whose design code the first row switches (not owned).
  CDamItem* m_pItem = nullptr;
  CDamTableWnd m_grid;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void OnCancel() override {}
  int FillTable(CDamTableWnd* grid) override;
  void Refresh() override;
  LRESULT OnDataChanged(WPARAM wp, LPARAM lp);
  LRESULT OnRedraw(WPARAM wp, LPARAM lp);
  int HeightRow() const { return m_pItem && m_pItem->m_nCode == 1 ? 4 : 6; }
};

// The layers of the profile from the crest down: thickness and the slopes of
// both faces. The dam height always follows the layers.
class CSectionPage : public CDamPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 278, IDC_GRID = 1007, IDC_ADD = 205, IDC_DELETE = 206, IDC_HELP = 289 };
  explicit CSectionPage(CWnd* parent = nullptr) : CDamPage(IDD, parent) {}
  CDamTableWnd m_grid;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void OnCancel() override {}
  int FillTable(CDamTableWnd* grid) override;
  void Refresh() override;
  LRESULT OnDataChanged(WPARAM wp, LPARAM lp);
  LRESULT OnRedraw(WPARAM wp, LPARAM lp);
  // Appends a copy of the last layer (one layer of the dam's height when there is none).
  void OnAddLayer();
  void OnDeleteLayer();
  void OnParamHelp();
};

// Both water levels and the unit weight of water of the four water cases.
class CWaterLevelPage : public CDamPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 271, IDC_GRID = 1000 };
  explicit CWaterLevelPage(CWnd* parent = nullptr) : CDamPage(IDD, parent) {}
  CDamTableWnd m_grid;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void OnCancel() override {}
  int FillTable(CDamTableWnd* grid) override;
  void Refresh() override;
  LRESULT OnRedraw(WPARAM wp, LPARAM lp);
};

// Strengths and unit weight of concrete and rock and the shear strengths,
// each with its increase factor under seismic action.
class CMaterialPage : public CDamPage {
 public:
  enum { IDD = 270, IDC_STRENGTH_GRID = 208, IDC_SHEAR_GRID = 209 };
  explicit CMaterialPage(CWnd* parent = nullptr) : CDamPage(IDD, parent) {}
  CDamTableWnd m_strengthGrid, m_shearGrid;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void OnCancel() override {}
  int FillTable(CDamTableWnd* grid) override;
  void Refresh() override;
};

// The factors of the seventeen actions, in two pairs of columns.
class CActionFactorPage : public CDamPage {
 public:
  enum { IDD = 272, IDC_GRID = 1001 };
  explicit CActionFactorPage(CWnd* parent = nullptr) : CDamPage(IDD, parent) {}
  CDamTableWnd m_grid;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void OnCancel() override {}
  int FillTable(CDamTableWnd* grid) override;
  void Refresh() override;
};

// The electric-power code's material partial factors.
class CMaterialFactorPage : public CDamPage {
 public:
  enum { IDD = 281, IDC_STRENGTH_FACTOR_GRID = 1016, IDC_SHEAR_FACTOR_GRID = 1017 };
  explicit CMaterialFactorPage(CWnd* parent = nullptr) : CDamPage(IDD, parent) {}
  CDamTableWnd m_strengthFactorGrid, m_shearFactorGrid;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void OnCancel() override {}
  int FillTable(CDamTableWnd* grid) override;
  void Refresh() override;
};

// Permanent equipment: weight and position of each item above the crest.
class CEquipmentPage : public CDamPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 283, IDC_GRID = 1019, IDC_ADD = 1020, IDC_DELETE = 1021, IDC_HELP = 290 };
  explicit CEquipmentPage(CWnd* parent = nullptr) : CDamPage(IDD, parent) {}
  CDamTableWnd m_grid;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void OnCancel() override {}
  int FillTable(CDamTableWnd* grid) override;
  void Refresh() override;
  LRESULT OnRedraw(WPARAM wp, LPARAM lp);
  void OnAddEquipment();
  void OnDeleteEquipment();
  void OnParamHelp();
};

// Additional loads, concentrated or linearly distributed, each by its direction and points.
class CExtraLoadPage : public CDamPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 280, IDC_GRID = 1012, IDC_ADD = 1013, IDC_DELETE = 1014, IDC_HELP = 1015 };
  explicit CExtraLoadPage(CWnd* parent = nullptr) : CDamPage(IDD, parent) {}
  CDamTableWnd m_grid;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void OnCancel() override {}
  int FillTable(CDamTableWnd* grid) override;
  void Refresh() override;
  LRESULT OnDataChanged(WPARAM wp, LPARAM lp);
  LRESULT OnRedraw(WPARAM wp, LPARAM lp);
  void OnAddLoad();
  void OnDeleteLoad();
  void OnParamHelp();
};

// Grout curtain, pumped drainage and drain pipes with their positions and coefficients.
class CUpliftPage : public CDamPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 273, IDC_GRID = 1002, IDC_HELP = 1003 };
  explicit CUpliftPage(CWnd* parent = nullptr) : CDamPage(IDD, parent) {}
  CDamTableWnd m_grid;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void OnCancel() override {}
  int FillTable(CDamTableWnd* grid) override;
  void Refresh() override;
  LRESULT OnDataChanged(WPARAM wp, LPARAM lp);
  LRESULT OnRedraw(WPARAM wp, LPARAM lp);
  void OnParamHelp();
};

// The silt deposit in front of the upstream face.
class CSiltPage : public CDamPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 274, IDC_GRID = 1003 };
  explicit CSiltPage(CWnd* parent = nullptr) : CDamPage(IDD, parent) {}
  CDamTableWnd m_grid;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void OnCancel() override {}
  int FillTable(CDamTableWnd* grid) override;
  void Refresh() override;
  LRESULT OnDataChanged(WPARAM wp, LPARAM lp);
  LRESULT OnRedraw(WPARAM wp, LPARAM lp);
};

// Whether waves act, the site and the wind; the fetch of three water cases.
class CWavePage : public CDamPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 275, IDC_WIND_GRID = 1004, IDC_FETCH_GRID = 1005 };
  explicit CWavePage(CWnd* parent = nullptr) : CDamPage(IDD, parent) {}
  CDamTableWnd m_windGrid, m_fetchGrid;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void OnCancel() override {}
  int FillTable(CDamTableWnd* grid) override;
  void Refresh() override;
  LRESULT OnDataChanged(WPARAM wp, LPARAM lp);
  LRESULT OnRedraw(WPARAM wp, LPARAM lp);
};

// The ice action: none, static or dynamic ice, and the parameters of each.
class CIcePage : public CDamPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 276, IDC_GRID = 1005 };
  explicit CIcePage(CWnd* parent = nullptr) : CDamPage(IDD, parent) {}
  CDamTableWnd m_grid;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void OnCancel() override {}
  int FillTable(CDamTableWnd* grid) override;
  void Refresh() override;
  LRESULT OnDataChanged(WPARAM wp, LPARAM lp);
  LRESULT OnRedraw(WPARAM wp, LPARAM lp);
};

// The fills on both faces (column 2 upstream, column 3 downstream) and the
// way to the at-rest coefficient of the side chosen.
class CEarthPressurePage : public CDamPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 277, IDC_GRID = 1006, IDC_AT_REST = 1007 };
  static constexpr int kCoefRow = 7;
  explicit CEarthPressurePage(CWnd* parent = nullptr) : CDamPage(IDD, parent) {}
  CDamTableWnd m_grid;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void OnCancel() override {}
  int FillTable(CDamTableWnd* grid) override;
  void Refresh() override;
  LRESULT OnDataChanged(WPARAM wp, LPARAM lp);
  LRESULT OnRedraw(WPARAM wp, LPARAM lp);
  LRESULT OnRowChanged(WPARAM wp, LPARAM lp);
  void OnAtRestCoef();
};

// Whether seismic actions are considered and their parameters.
class CSeismicPage : public CDamPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 284, IDC_GRID = 1022 };
  explicit CSeismicPage(CWnd* parent = nullptr) : CDamPage(IDD, parent) {}
  CDamTableWnd m_grid;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void OnCancel() override {}
  int FillTable(CDamTableWnd* grid) override;
  void Refresh() override;
  LRESULT OnDataChanged(WPARAM wp, LPARAM lp);
};

// ---- check pages -----------------------------------------------------------------------

// The page height under the check tab control's two rows of tabs.
constexpr int kCheckPageHeight = CDamPage::kHeight - 10;

// The load combinations a check runs for: a tick per combination for the page's check kind.
class CCheckCombinationPage : public CDamPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 297, IDC_GRID = 1070, IDC_PICTURE = 1077 };
  explicit CCheckCombinationPage(CWnd* parent = nullptr) : CDamPage(IDD, parent) {}
  int m_nKind = 0;
  CDamTableWnd m_grid;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void OnCancel() override {}
  int FillTable(CDamTableWnd* grid) override;
  void Refresh() override;
  LRESULT OnRedraw(WPARAM wp, LPARAM lp);
};

// The combinations of a check on sections inside the dam, and those sections.
class CCheckSectionPage : public CDamPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 298, IDC_GRID = 1071, IDC_SECTION_GRID = 1072, IDC_ADD = 1073, IDC_DELETE = 1074 };
  explicit CCheckSectionPage(CWnd* parent = nullptr) : CDamPage(IDD, parent) {}
  int m_nKind = 1;
  CDamTableWnd m_grid, m_sectionGrid;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void OnCancel() override {}
  int FillTable(CDamTableWnd* grid) override;
  void Refresh() override;
  LRESULT OnRedraw(WPARAM wp, LPARAM lp);
  // 10 m for the first; then 5 m below the last, no deeper than the dam.
  void OnAddSection();
  void OnDeleteSection();
};

// The combinations of the deep-sliding check and the way to its sliding surfaces.
class CDeepSlideCheckPage : public CDamPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 300, IDC_GRID = 1075, IDC_SURFACES = 1076 };
  explicit CDeepSlideCheckPage(CWnd* parent = nullptr) : CDamPage(IDD, parent) {}
  int m_nKind = 4;
  CDamTableWnd m_grid;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void OnCancel() override {}
  int FillTable(CDamTableWnd* grid) override;
  void Refresh() override;
  void OnSurfaceParams();
};

// The combinations of the stress check and the grid the stresses are computed and drawn on.
class CStressGridPage : public CDamPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 299, IDC_GRID = 1073, IDC_PARAMETER_GRID = 1074 };
  explicit CStressGridPage(CWnd* parent = nullptr) : CDamPage(IDD, parent) {}
  int m_nKind = 8;
  CDamTableWnd m_grid, m_parameterGrid;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void OnCancel() override {}
  int FillTable(CDamTableWnd* grid) override;
  void Refresh() override;
  LRESULT OnDataChanged(WPARAM wp, LPARAM lp);
  LRESULT OnRedraw(WPARAM wp, LPARAM lp);
};
