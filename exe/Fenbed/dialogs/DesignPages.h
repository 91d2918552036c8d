// The tab pages of the soft-soil design dialogs. A page is a small child dialog
// holding one to four input grids bound to the item the host dialog edits; one
// page class serves every design dialog that needs it. The treatment-selection
// pages are in TreatmentPages.h, the lightweight-fill pages in LightweightPages.h.
//
// How a host uses a page:
//   page.m_pItem = item;          // before Create; may be changed later, then Refresh()
//   page.Create(tabOrDialog);     // builds the controls and the grids
//   ... page.MoveWindow(...), ShowWindow(...) as the tabs change ...
//   page.Refresh();               // after loading or changing the item
//
// Messages (see tables/InputTables.h): the grids send 0x1610 (a value changed)
// and 0x1601 (refresh, code in wParam) to their page; a page forwards them to
// its host as its class says and returns 0 (handled messages never close it).
//
// Choices:
// - The host of a page is m_pHost when the host sets it; otherwise the parent
//   of the page's parent when that parent is a tab control (page -> tab ->
//   dialog), else the page's parent. Our tab controls are bars of tabs only, so
//   a host may keep its pages as its own children and still be their host.
// - A page without a host (no parent) sends nothing.
// - Enter and Escape inside a page never close it (OnOK and OnCancel are empty),
//   except where a class says otherwise.
#pragma once

#include "drawkit3d/gui/dxfwnd.h"
#include "drawkit3d/gui/easytable.h"
#include "mfc/gui/afxgui.h"
#include "tables/BermTables.h"
#include "tables/DrainTables.h"
#include "tables/FillTables.h"
#include "tables/GeometryTables.h"
#include "tables/InputTables.h"
#include "tables/LayerTables.h"
#include "tables/LineTables.h"
#include "tables/LoadTables.h"
#include "tables/MethodTables.h"
#include "tables/OptionTables.h"
#include "tables/PileTables.h"
#include "tables/PolygonTables.h"
#include "tables/SearchTables.h"
#include "tables/StageTables.h"
#include "tables/EpsTables.h"

// The messages under the names the design dialogs use.
enum : UINT {
  WM_ITEMDATA_CHANGED = WM_TABLE_REFRESH,     // 0x1601
  WM_SKETCH_CHANGED = WM_TABLE_CHANGED,       // 0x1610
  WM_CURRENT_ROW_CHANGED = WM_TABLE_CURROW,   // 0x1611
  WM_MOVE_EDIT = WM_TABLE_BUTTON,             // 0x1617
};

// Codes in wParam of WM_ITEMDATA_CHANGED that pages send to their host.
enum : WPARAM {
  kPageCodeTreatment = 5,            // a treatment flag changed: show / hide the measure pages
  kPageCodeBerm = 102,               // the berm flag changed (subgrade treatment page)
  kPageCodeVacuum = 153,             // the vacuum preloading values changed
  kPageCodeShallow = 160,            // the shallow-treatment or a layer's samples changed
  kPageCodeDrain = 223,              // the drain values changed
  kPageCodeSlopeLine = 1311,         // the slope lines changed
  kPageCodeEmbankmentChoice = 1313,  // the widening item's active embankment was chosen
  kPageCodeLayerRows = 444,          // a ground layer was added or removed
};

// The host's control that takes the focus after a cell-button tool dialog.
inline constexpr UINT kHostFocusControl = 1000;

// ---- the page family ----------------------------------------------------------

class CSoftSoilPage : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  explicit CSoftSoilPage(UINT templateId);
  ~CSoftSoilPage() override;

  CSoftSoilData* m_pItem = nullptr;  // not owned; set by the host before Create
  CWnd* m_pHost = nullptr;           // optional; see Host()

  using CDialog::Create;
  // The page as a child of parent (the tab control or the host dialog; none: a
  // window of its own), built from its layout; the grids exist when it returns.
  BOOL Create(CWnd* parent = nullptr) { return CDialog::Create(m_nIDHelp, parent); }
  // Updates every grid the page shows from the item.
  virtual void Refresh() {}

  void OnOK() override {}
  void OnCancel() override {}
  // A page laid over a larger tab control stretches the grids at its right
  // and bottom edges into the room (the first size seen is the laid-out one).
  void OnSize(UINT type, int cx, int cy) override;

  // The window the page reports to (null: none).
  CWnd* Host() const;
  // Sends to the host; 0 without one.
  LRESULT SendToHost(UINT message, WPARAM wp = 0, LPARAM lp = 0);

 protected:
  // Creates grid over the placeholder control id with CTableWnd::Create; raise
  // moves the top edge up by that many pixels. 1 when made.
  int CreateGrid(CTableWnd* grid, UINT id, int raise = 0);
  // A placeholder for the layout: a hidden, disabled push button.
  static void Placeholder(CDialogLayout& l, UINT id, const CRect& rect);
  // Shows or hides a grid (nothing when it has no window).
  static void ShowGrid(CWnd* grid, bool show);

  // The handlers of the grid messages; the defaults: 0x1610 is sent on with
  // 0, 0; 0x1601 refreshes the page; 0x1611 and 0x1617 do nothing. All return 0.
  virtual LRESULT OnSketchChanged(WPARAM wp, LPARAM lp);
  virtual LRESULT OnItemDataChanged(WPARAM wp, LPARAM lp);
  virtual LRESULT OnCurrentRowChanged(WPARAM wp, LPARAM lp);
  virtual LRESULT OnCellButton(WPARAM wp, LPARAM lp);

 private:
  LRESULT OnSketchMsg(WPARAM wp, LPARAM lp) { return OnSketchChanged(wp, lp); }
  LRESULT OnItemDataMsg(WPARAM wp, LPARAM lp) { return OnItemDataChanged(wp, lp); }
  LRESULT OnCurRowMsg(WPARAM wp, LPARAM lp) { return OnCurrentRowChanged(wp, lp); }
  LRESULT OnButtonMsg(WPARAM wp, LPARAM lp) { return OnCellButton(wp, lp); }

 private:
  struct GridHome {
    CWnd* grid;
    QRect rect;
  };
  std::vector<GridHome> m_gridHomes;
  QSize m_laidOut;
};

// Sets the caption of group box 1147 of the surcharge and slope-line pages of a
// widening item: "路堤坡线" hidden for a new embankment on sloping ground, else
// "新路堤坡线" / "原路堤坡线" by the active embankment, shown. Other items keep it.
void RelabelSlopeGroup(CSoftSoilPage* page, CSoftSoilData* item);

// A page of fixed size (pixels) placed by its host.
void PageFrame(CDialogLayout& l, int cx, int cy);
// After a tool dialog opened from a cell button (wp as the grid sent it): the
// page refreshes, the host's control 1000 takes the focus and the grid's edit
// box goes back to the cell.
void PageAfterCellTool(CSoftSoilPage* page, CTableWnd* grid, WPARAM wp);

// Creates grid over the placeholder id with CreateEasyTable (..., 5) and hides
// the placeholder; 1 when made.
int CreatePageEasyTable(CWnd* page, CTableWnd* grid, UINT id, int style = 5);
// Draws the caption of group box id of page in blue.
void PageBlueCaption(CWnd* page, UINT id);

// ---- pages of the treatments and loads -------------------------------------------

// Dialog 125: the surcharges, with the arrow button that opens the load calculator.
class CSurchargePage : public CSoftSoilPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 125, IDC_COUNT = 1103, IDC_TABLE = 1104, IDC_ARROW = 1119, IDC_GROUP = 1147 };
  CSurchargePage();

  CSurchargeCountTable m_CountTable;
  CSurchargeTable m_Table;
  CButton m_btnArrow;

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void Refresh() override;
  void Relabel() { RelabelSlopeGroup(this, m_pItem); }
  // The arrow button beside the current row of the surcharge grid.
  void PlaceArrow();
  // Command 1119: the load calculator on the current surcharge.
  void OnArrow();

 protected:
  LRESULT OnItemDataChanged(WPARAM wp, LPARAM lp) override;
  LRESULT OnCurrentRowChanged(WPARAM wp, LPARAM lp) override;
};

// Dialog 222: the surcharge preloading.
class CPreloadPage : public CSoftSoilPage {
 public:
  enum { IDD = 222, IDC_TABLE = 1018 };
  CPreloadPage();
  CPreloadStageTable m_Table;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void Refresh() override;
};

// Dialog 219: the counter-pressure berm. 0x1601 is sent on with wParam 0.
class CBermPage : public CSoftSoilPage {
 public:
  enum { IDD = 219, IDC_TABLE = 1018 };
  CBermPage();
  CBermTable m_Table;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void Refresh() override;

 protected:
  LRESULT OnItemDataChanged(WPARAM wp, LPARAM lp) override;
};

// Dialog 220: the fly-ash fill.
class CFlyAshPage : public CSoftSoilPage {
 public:
  enum { IDD = 220, IDC_TABLE = 1018 };
  CFlyAshPage();
  CFlyAshTable m_Table;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void Refresh() override;
};

// The pile pages: the single-zone list for every item but the widening item,
// the zone-count grid with the zone grid for the widening item.
class CPilePageBase : public CSoftSoilPage {
 public:
  enum { IDC_TABLE = 1018, IDC_ZONES = 1130 };
  explicit CPilePageBase(UINT templateId) : CSoftSoilPage(templateId) {}
  void BuildLayout(CDialogLayout& l) override;
  void Refresh() override;
  // 1 when the zone grids are shown (widening items).
  int ShowsZoneGrids() const { return m_bZoneLayout; }
  // Chooses the grids for the item and shows them.
  virtual void ChooseGrids();

 protected:
  virtual CTableWnd* SingleGrid() = 0;
  virtual CTableWnd* ZoneCountGrid() = 0;
  virtual CTableWnd* ZoneGrid() = 0;
  // Creates the three grids (the single-zone one raised by 20 pixels).
  void CreatePileGrids();
  LRESULT OnItemDataChanged(WPARAM wp, LPARAM lp) override;
  int m_bZoneLayout = 0;
};

// Dialog 225 (cement-soil piles); its cell buttons open the single-pile calculator.
class CCementSoilPilePage : public CPilePageBase {
 public:
  enum { IDD = 225 };
  CCementSoilPilePage();
  CCementSoilPileTable m_Table;             // single zone
  CCementSoilPileZoneTable m_ZoneCountTable;
  CCementSoilPileTable m_ZoneTable;         // mode 1
  BOOL OnInitDialog() override;

 protected:
  CTableWnd* SingleGrid() override { return &m_Table; }
  CTableWnd* ZoneCountGrid() override { return &m_ZoneCountTable; }
  CTableWnd* ZoneGrid() override { return &m_ZoneTable; }
  LRESULT OnCellButton(WPARAM wp, LPARAM lp) override;
};

// Dialog 253 (rigid piles) with the pile-cap picture of non-widening items.
class CRigidPilePage : public CPilePageBase {
 public:
  enum { IDD = 253, IDC_PICTURE = 1140 };
  CRigidPilePage();
  ~CRigidPilePage() override;
  CRigidPileTable m_Table;
  CRigidPileZoneTable m_ZoneCountTable;
  CRigidPileTable m_ZoneTable;  // mode 1
  CDxfWnd m_CapWnd;
  CVrMetaFile* m_pMetaFile = nullptr;  // owned

  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void ChooseGrids() override;
  // Loads "<program folder>wmf/ZQ_RouXingGZ.wmf" or "ZQ_GangXingGZ.wmf" by the cap kind; 1 when loaded.
  int LoadCapPicture();
  // The picture file for the item's cap kind.
  CString CapPicturePath() const;

 protected:
  CTableWnd* SingleGrid() override { return &m_Table; }
  CTableWnd* ZoneCountGrid() override { return &m_ZoneCountTable; }
  CTableWnd* ZoneGrid() override { return &m_ZoneTable; }
  LRESULT OnCellButton(WPARAM wp, LPARAM lp) override;
};

// Dialog 224 (granular piles).
class CGranularPilePage : public CPilePageBase {
 public:
  enum { IDD = 224 };
  CGranularPilePage();
  CGranularPileTable m_Table;
  CGranularPileZoneTable m_ZoneCountTable;
  CGranularPileTable m_ZoneTable;  // mode 1
  BOOL OnInitDialog() override;

 protected:
  CTableWnd* SingleGrid() override { return &m_Table; }
  CTableWnd* ZoneCountGrid() override { return &m_ZoneCountTable; }
  CTableWnd* ZoneGrid() override { return &m_ZoneTable; }
};

// Dialog 223 (vertical drains): the single list for simple items and for
// complex items with vacuum preloading, the zone grids otherwise. 0x1601 goes on with 223.
class CDrainPage : public CSoftSoilPage {
 public:
  enum { IDD = 223, IDC_TABLE = 1018, IDC_ZONES = 1130 };
  CDrainPage();
  CDrainTable m_Table;
  CWideningDrainTable m_ZoneTable;      // mode 1
  CDrainZoneTable m_ZoneCountTable;     // mode 1
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void Refresh() override;
  void ChooseGrids();
  int ShowsZoneGrids() const { return m_bZoneLayout; }

 protected:
  LRESULT OnItemDataChanged(WPARAM wp, LPARAM lp) override;
  int m_bZoneLayout = 0;
};

// Dialog 225 (vacuum preloading). 0x1601 goes on with 153.
class CVacuumPage : public CSoftSoilPage {
 public:
  enum { IDD = 225, IDC_TABLE = 1018 };
  CVacuumPage();
  CVacuumTable m_Table;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void Refresh() override;

 protected:
  LRESULT OnItemDataChanged(WPARAM wp, LPARAM lp) override;
};

// Dialog 221: the reinforcement layers.
class CEmbankmentLayerPage : public CSoftSoilPage {
 public:
  enum { IDD = 221, IDC_COUNT = 1103, IDC_TABLE = 1104 };
  CEmbankmentLayerPage();
  CEmbankmentLayerCountTable m_CountTable;  // mode 2
  CEmbankmentLayerTable m_Table;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void Refresh() override;
};

// Dialog 239: one grid chosen by m_nMode (0 stability, 1 settlement, 2 slip
// search, 3 bearing); set the mode before Create. 0x1601 goes on with its wParam and lParam.
class CCalcMethodPage : public CSoftSoilPage {
 public:
  enum { IDD = 239, IDC_TABLE = 1018 };
  CCalcMethodPage();
  int m_nMode = 0;
  CStabilityMethodTable m_StabilityTable;
  CSettlementMethodTable m_SettlementTable;
  CSlideDirectionTable m_SearchTable;
  CBearingConsolidationTable m_BearingTable;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void Refresh() override;
  // The grid of the mode.
  CInputEasyTable* ModeGrid();

 protected:
  LRESULT OnItemDataChanged(WPARAM wp, LPARAM lp) override;
  LRESULT OnCellButton(WPARAM wp, LPARAM lp) override;
};

// Dialog 229: the two slope lines. 0x1601 goes on with 1311.
class CSlopeLinePage : public CSoftSoilPage {
 public:
  enum { IDD = 229, IDC_LEFT = 1103, IDC_RIGHT = 1104, IDC_GROUP = 1147 };
  CSlopeLinePage();
  CSlopeLineTable m_LeftTable;
  CSlopeLineTable2 m_RightTable;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void Refresh() override;
  void Relabel() { RelabelSlopeGroup(this, m_pItem); }

 protected:
  LRESULT OnItemDataChanged(WPARAM wp, LPARAM lp) override;
};

// Dialog 217: the shallow treatment: the cushion spread angle and the
// treatment layer (grids built by the page), and button 1112 for its samples.
class CShallowTreatmentPage : public CSoftSoilPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 217, IDC_ANGLE = 1103, IDC_TABLE = 1018, IDC_SAMPLES = 1112 };
  CShallowTreatmentPage();
  CEasyTableWnd m_AngleTable;
  CEasyTableWnd m_LayerTable;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void Refresh() override;
  // The object the grids edit: the item, or the new-embankment item of a
  // widening item whose active embankment is the new one.
  CSoftSoilData* EditedItem() const;
  // Builds the cells of both grids for the edited item.
  void BuildCells();
  // Button 1112: the soil-sample dialog on the shallow-treatment layer.
  void OnSamples();

 protected:
  LRESULT OnItemDataChanged(WPARAM wp, LPARAM lp) override;
};

// ---- the ground-line page of the widening item -----------------------------------

// A chooser of pictures in check cells of which exactly one is ticked; the
// chosen index goes into an integer of the item.
class CGroundPointTable : public CEasyTableWnd {
 public:
  // index: the integer that holds the chosen index; bitmaps: n bitmap resources,
  // c per row (at most 100).
  void SetChoices(int* index, const int* bitmaps, int n, int c);
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  // The picture of the cell when its bitmap file is found, else its texts.
  int GetCheckImage(int hang, int lie) override;
  int Choice() const { return m_pIndex ? *m_pIndex : 0; }

 private:
  int* m_pIndex = nullptr;
  CString m_strTexts[2 * 100];  // the unticked and ticked texts of each cell
  std::vector<int> m_aBitmaps;
  std::vector<int> m_aTicks;
  int m_nPerRow = 1;
  int m_nPicWidth = 60, m_nPicHeight = 60;
};

// Dialog 245 (widening items only).
class CGroundLinePage : public CSoftSoilPage {
 public:
  enum {
    IDD = 245, IDC_CHOOSER = 1144, IDC_FORM = 1129, IDC_COUNT = 1130, IDC_LINE = 1128, IDC_LABEL = 1151,
    IDC_HINT = 327, IDC_SLOPING = 256
  };
  CGroundLinePage();
  CGroundPointTable m_ChooserTable;
  CEmbankmentFormTable m_FormTable;
  CGroundLineCountTable m_CountTable;
  CGroundLineTable m_LineTable;
  CButton m_btnSloping;  // the picture of an embankment on sloping ground
  int m_nActiveScratch = 0;  // the chosen index when the item has no widening hooks

  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void Refresh() override;

 protected:
  LRESULT OnItemDataChanged(WPARAM wp, LPARAM lp) override;
};

// ---- the input pages of the subgrade and dam dialogs ------------------------------

// Dialog 218: the sand cushion. 0x1601 is not handled.
class CSandCushionPage : public CSoftSoilPage {
 public:
  enum { IDD = 218, IDC_TABLE = 1018 };
  CSandCushionPage();
  CSandCushionTable m_Table;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void Refresh() override;

 protected:
  LRESULT OnItemDataChanged(WPARAM, LPARAM) override { return 0; }
};

// Dialog 214 ("施工"): the stages. 0x1601 refreshes both grids and goes on with its code.
class CStagePage : public CSoftSoilPage {
 public:
  enum { IDD = 214, IDC_STAGES = 1103, IDC_LOADS = 1104 };
  CStagePage();
  CStageTable m_StageTable;
  CStageLoadTable m_LoadTable;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void Refresh() override;

 protected:
  LRESULT OnItemDataChanged(WPARAM wp, LPARAM lp) override;
};

// Dialog 242 ("水位"): the phreatic line of a dam or widening item.
class CWaterLinePage : public CSoftSoilPage {
 public:
  enum { IDD = 242, IDC_COUNT = 1103, IDC_TABLE = 1104 };
  CWaterLinePage();
  CWaterLineCountTable m_CountTable;
  CWaterLineTable m_Table;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void Refresh() override;

 protected:
  LRESULT OnItemDataChanged(WPARAM wp, LPARAM lp) override;
};

// The ground-layer pages: CLayerDrainagePage (216, simple items; row r shows
// layer r) and CLocatingPointPage (233, complex items; row 1 the locating points,
// row r layer r - 1). Enter on the page fills each layer's bearing value from its samples.
class CGroundLayerPageBase : public CSoftSoilPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDC_OPTIONS = 1103, IDC_TABLE = 1104, IDC_SAMPLES = 1112, IDC_ADD = 1138, IDC_REMOVE = 1139 };
  CGroundLayerPageBase(UINT templateId, int rowOffset) : CSoftSoilPage(templateId), m_nRowOffset(rowOffset) {}
  CLayerOptionTable m_OptionTable;

  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void Refresh() override;
  void OnOK() override;
  // The layer (0-based) the current row of the layer grid shows, -1 when none.
  int CurrentLayer();
  void OnSamples();
  void OnAdd();
  void OnRemove();
  virtual CLayerListTable* LayerGrid() = 0;

 protected:
  LRESULT OnItemDataChanged(WPARAM wp, LPARAM lp) override;
  LRESULT OnCurrentRowChanged(WPARAM wp, LPARAM lp) override;
  const int m_nRowOffset;
};

class CLayerDrainagePage : public CGroundLayerPageBase {
 public:
  enum { IDD = 216 };
  CLayerDrainagePage() : CGroundLayerPageBase(IDD, 0) {}
  CLayerDrainageTable m_Table;
  CLayerListTable* LayerGrid() override { return &m_Table; }
};

class CLocatingPointPage : public CGroundLayerPageBase {
 public:
  enum { IDD = 233 };
  CLocatingPointPage() : CGroundLayerPageBase(IDD, 1) {}
  CLocatingPointTable m_Table;
  CLayerListTable* LayerGrid() override { return &m_Table; }
};

// Dialog 127: the embankment fill layers with the lightweight-fill boxes.
// CSpecialFillPage (simple subgrade and widening), CSpecialFillPage2 (simple
// dam: layers of a dam, no boxes), CSpecialFillPage3 (complex subgrade: with
// the borrow pit; never clears the reinforcement flag).
class CSpecialFillPageBase : public CSoftSoilPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 127, IDC_COUNT = 1103, IDC_TABLE = 1104, IDC_PIT = 1019, IDC_EPS_COUNT = 1156, IDC_GROUP = 1158,
    IDC_FLYASH = 1108, IDC_EPS = 1112, IDC_FOAM = 1120, IDC_RESET = 1139
  };
  explicit CSpecialFillPageBase(int variant);
  CEmbankmentLayerCountTable m_CountTable;
  CEpsCountTable m_EpsCountTable;
  int m_bFlyAsh = 0, m_bEps = 0, m_bFoam = 0;  // the boxes
  int m_bEpsRemoved = 0;  // the EPS box went from on to off in the last command

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnFlyAsh();
  void OnEps();
  void OnFoam();
  void OnReset() {}
  virtual CTableWnd* FillGrid() = 0;
  // Whether the EPS-count grid is shown for the item now.
  virtual bool ShowsEpsCount() const;

 protected:
  // Boxes from the item's flags.
  void ReadFlags();
  const int m_nVariant;  // 1, 2 or 3
};

class CSpecialFillPage : public CSpecialFillPageBase {
 public:
  CSpecialFillPage() : CSpecialFillPageBase(1) {}
  CEmbankmentFillTable m_Table;
  int m_bWidening = 0;  // set by the widening dialog: the EPS grid follows the active embankment
  BOOL OnInitDialog() override;
  void Refresh() override;
  bool ShowsEpsCount() const override;
  CTableWnd* FillGrid() override { return &m_Table; }

 protected:
  LRESULT OnItemDataChanged(WPARAM wp, LPARAM lp) override;
  LRESULT OnSketchChanged(WPARAM, LPARAM) override { return 0; }
};

class CSpecialFillPage2 : public CSpecialFillPageBase {
 public:
  CSpecialFillPage2() : CSpecialFillPageBase(2) {}
  CFillLayerTable2 m_Table;
  BOOL OnInitDialog() override;
  void Refresh() override;
  CTableWnd* FillGrid() override { return &m_Table; }

 protected:
  LRESULT OnItemDataChanged(WPARAM wp, LPARAM lp) override;
};

// The borrow-pit grid of the complex subgrade.
class CBorrowPitTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

class CSpecialFillPage3 : public CSpecialFillPageBase {
 public:
  CSpecialFillPage3() : CSpecialFillPageBase(3) {}
  CFillLayerTable3 m_Table;
  CBorrowPitTable m_PitTable;
  BOOL OnInitDialog() override;
  void Refresh() override;
  CTableWnd* FillGrid() override { return &m_Table; }

 protected:
  LRESULT OnItemDataChanged(WPARAM wp, LPARAM lp) override;
};

// Dialog 240: the polygon soil layers of the complex dam (and the widening item).
class CPolygonLayerPage : public CSoftSoilPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 240, IDC_COUNTS = 1103, IDC_REGIONS = 1104, IDC_NODES = 1019, IDC_LEGEND = 1126 };
  CPolygonLayerPage();
  CPolygonLayerTable2 m_CountTable;
  CPolygonLayerTable m_RegionTable;
  CPolygonNodeTable m_NodeTable;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void Refresh() override;
  // Button 1126: the soil-legend dialog.
  void OnLegend();

 protected:
  LRESULT OnItemDataChanged(WPARAM wp, LPARAM lp) override;
  // Cell buttons go on to the host unchanged (the host picks nodes on its sketch).
  LRESULT OnCellButton(WPARAM wp, LPARAM lp) override;
};
