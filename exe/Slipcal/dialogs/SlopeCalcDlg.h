// The calculation windows of the slope program: one window class for the
// three soil descriptions (uniform, inclined and complex layers), its tab
// pages of input grids over the item's slope data, the preview of the
// calculation sketch, the file commands and the calculate command.
//
// Choices:
// - The window edits the item in place. Every close ends it with IDOK and the
//   caller saves the item; "返回" also takes the description and resets the
//   picking, while Enter, Esc and the close box only read the controls, so a
//   description typed is dropped and a window left without an edit leaves the
//   item's file as it was.
// - "计算" refuses contradictory input before anything is written. The book and
//   the drawings of a run are written in a staging folder and replace the
//   previous set only when the run is complete; a stopped or failed run leaves
//   the previous results in place.
// - Searches run on the window's thread; between surfaces the queued events
//   are handled, so Esc and "返回" reach a running search through the stop
//   flag the calculation polls. The pages, the preview and the commands that
//   read or change the item are held off meanwhile: the run calculates the
//   item as it was when "计算" was pressed.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "dialogs/SlopePages.h"
#include "dialogs/SlopeTools.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "framework/companion.h"
#include "mfc/gui/afxgui.h"
#include "tables/SlopeCountTables.h"

class CSlipcalData;
class CSlipcalData_DengHou;
class CSlipcalData_QingXie;
class CSlipcalData_FuZa;
class QAction;
class QMenu;
class QMenuBar;
class QPixmap;
class QSize;

// Raised to stop a running search; every close of a calculation window raises it.
extern std::atomic<bool> G_bStopSearch;

// The preview of the calculation window; it shows what lies under the pointer
// in a small box beside it.
class CSlopePreviewWnd : public CDxfWnd {
 public:
  void OnDraw(CDC* dc) override;
  // The box's text (empty: no box) and the pointer it stands at (client pixels).
  void ShowInfo(const CString& text, CPoint at);
  // What a running mode marks on the pane (client pixels): 1 a cross where the
  // node goes, 2 the chain picked so far and the node nearest the pointer; 0 none.
  void ShowMarks(int mode, std::vector<CPoint> chain, CPoint at);
  // The three-point picking drawn over the drawing: n points of the item's
  // input, the pointer as the next with `tentative`; no item: none.
  void ShowPicking(const CSlipcalData* data, int n, int tentative);
  CString m_strInfo;
  CPoint m_ptInfo;
  int m_nMarkMode = 0;
  std::vector<CPoint> m_markChain;
  CPoint m_ptMark;
  const CSlipcalData* m_pPickData = nullptr;
  int m_nPickShown = 0, m_bPickTentative = 0;
};

// The position in the menu of its first item whose text is text, items with
// no text (separators) passed over; -1 when none. The calculation windows find
// their popups by it.
int MenuItemPosition(const QMenuBar* menu, const char* text);

class CSlopeCalcDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum Kind { kDengHou = 0, kQingXie = 1, kFuZa = 2 };
  enum {
    IDD_DENGHOU = 143, IDD_QINGXIE = 218, IDD_FUZA = 214,
    IDC_PREVIEW = 1000, IDC_PICTURE = 1011, IDC_TAB = 1001, IDC_RETURN = 1023, IDC_CALC = 1024, IDC_SAVE_FILE = 1027,
    IDC_READ_FILE = 1028, IDC_DESCRIPTION = 1029, IDC_SHOW_DRAWING = 1030, IDC_SHOW_REPORT = 1031,
    IDC_STATUS = 1169, IDC_TEMPLATE = 32846, IDC_MIRROR = 32847, IDC_SEEPAGE = 32848,
    IDC_DXF_MODEL = 32849, IDC_GRAPHIC_MODEL = 1025, IDC_POSITION_TOOL = 32855, IDC_PAIR_TOOL = 32858,
    IDC_DISPLAY_SETTINGS = 32852, IDC_ZOOM_ALL = 1106, IDC_ZOOM_IN = 1107, IDC_ZOOM_OUT = 1108
  };
  // The lparam of the change an edit on the complex preview tells: only the
  // soil page's tables are read again.
  static constexpr LPARAM kFromPreview = 1001;
  // The change the basic page's "点取坐标" tells (wparam, with the page as lparam).
  static constexpr WPARAM kPickFromBasicPage = CJiBenPage::kPickPoints;
  static constexpr int kPages = 6;  // 基本, 坡面, 土层, 水面, 加筋, 滑面
  static constexpr int kSlots = 3;
  // The page list: a tab name and its page, as many as the tab control takes.
  static constexpr int kMaxPages = 30;
  static constexpr int kPageNameSize = 51;

  CSlopeCalcDlg(CSlipcalData& data, int kind, CWnd* parent = nullptr);
  ~CSlopeCalcDlg() override;

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;      // Enter: as Esc
  void OnCancel() override;  // Esc and the close box: the edits stay, the description typed does not
  void OnReturn();
  void OnCalculate();
  void OnDisplaySettings();
  void OnReadFile();
  void OnSaveFile();
  void OnShowDrawing();
  void OnShowReport();
  void OnAddTemplate();
  // "读入“Varnoth渗流软件”的坡线、地层数据、浸润线、孔隙水压力场"
  void OnSeepageImport();
  // Complex layers: "镜像原始数据" into a new data file; the item is not changed.
  void OnMirror();
  // Complex layers: "读入DXF文件自动形成坡面、节点、土层数据"
  void OnDxfModel();
  // Complex layers: "图形建模(试用)" — the cross-section editor is started on the
  // work folder (an argument list, never a shell) and waited for, the window
  // answering nothing meanwhile; the model it exported is read into a copy and
  // taken when whole.
  void OnGraphicModel();
  // Complex layers: "点与多段线位置判断".
  void OnPositionTool();
  // Complex layers: "多段线与多段线位置判断".
  void OnPairTool();
  // The three-point picking, as the basic page's change message starts it.
  void StartPicking();
  LRESULT OnPreviewMouse(WPARAM event, LPARAM);
  // Complex layers: the preview whole ("Z"), nearer ("+") and farther ("-");
  // their buttons are hidden, the commands reach the pane as sent.
  void OnZoomAll();
  void OnZoomIn();
  void OnZoomOut();
  // The picking is the item's own state: a window opened on an item whose
  // picking was left running goes on taking its points.
  bool Picking() const;
  // Complex layers: a node placed (mode 1) or a region's nodes picked (mode 2)
  // on the preview, started from the soil page's cell buttons.
  LRESULT OnTableButton(WPARAM cell, LPARAM code);
  int EditMode() const { return m_nEditMode; }
  // Whether the box of what lies under the pointer follows it: switched by a
  // double click on the preview, on while a mode runs, off after an edit.
  bool HoverShown() const { return m_bHoverShown; }
  std::vector<int> PickChain() const { return {m_pickChain.begin(), m_pickChain.end()}; }
  // The point the preview's pointer stands for, in metres.
  void PointerInMetres(float* x, float* y) const;
  CPoint PixelOfMetres(float x, float y) const;
  void OnTabChange(NMHDR* nm, LRESULT* result);
  LRESULT OnTableUpdate(WPARAM, LPARAM);
  // A grid's current row, as the complex soil page passes it on: the soil
  // grids hand the focus to the window.
  LRESULT OnTableRow(WPARAM row, LPARAM table);
  LRESULT OnSketchUpdate(WPARAM, LPARAM);

  // Whether "计算过程显示设置" is offered with the options as they stand.
  bool OffersDisplaySettings() const;
  // The window's menu: the popup "辅助功能" with the commands, and "显示设置"
  // where it is offered. The action of a command, or null.
  QAction* MenuCommand(UINT id) const;
  QMenu* MenuPopup(const char* title) const;
  // The tab names shown now, in order (the "滑面" tab only when the options ask for it).
  std::vector<std::string> TabNames() const;
  // Shows the page of the tab at index (of TabNames); the complex layers' basic
  // picture follows the variant asked for (0 plain, 1 with the first segment's
  // angle range, any other keeps the picture shown).
  void ShowTab(int index, int variant = 0);
  // The picture of the current tab: its number among the program's pictures.
  int Picture() const { return m_nPicture; }
  void RefreshPicture(int variant);
  int CurrentTab() const { return m_nTab; }
  // The page ("基本" = 0 ... "滑面" = 5) of the tab at index.
  int PageOfTab(int index) const;
  // The grid of a page ("基本" = 0 ... "滑面" = 5) and slot, or null.
  CEasyTableWnd* Grid(int page, int slot) const;
  // The page ("基本" = 0 ... "滑面" = 5), or null.
  CSlopePage* Page(int page) const;
  CJiBenPage* BasicPage() const;
  // Enters the page in the page list under the name and lays it over the tab
  // control, on a tab of its own at the end.
  void AddTabPage(const char* name, CSlopePage* page);
  int PageCount() const { return m_nPages; }
  const char* PageName(int index) const { return index >= 0 && index < m_nPages ? m_pages[index].name : ""; }
  // Rebuilds every page's grids from the data, the tab set and the preview. The preview
  // keeps the engineer's zoom unless it is to show the whole drawing anew.
  void RefreshAll(bool showWhole = false);
  // Rebuilds every page's grids from the data; the tabs and the picture stay as shown.
  void RefreshTables();
  void RebuildPreview(bool showWhole = false);
  // Reads a data file of the window's kind into the item (the item keeps its own name).
  int ReadDataFile(const CString& path);
  // Writes the item to a data file of the window's kind, with its pore-pressure companion.
  int SaveDataFile(const CString& path);
  // The result of the last calculate command: the driver's code (1 done).
  int LastCalcResult() const { return m_nLastCalcResult; }
  bool Calculating() const { return m_bCalculating; }
  const CBase_SGT* Preview() const { return m_pPreview.get(); }

  CSlipcalData& m_data;
  int m_nKind;
  CString m_strDescription;
  CEnTabCtrl m_Tab;
  CSlopePreviewWnd m_PreviewWnd;

 private:
  bool NeedsSlipSurfaceTab() const;
  // "显示设置" put in or taken out of the bar as the options ask.
  void RefreshMenu();
  QMenu* m_pSettingsMenu = nullptr;
  void SetStatus(const CString& text);
  // The sketch of the input as it stands, into a new canvas.
  std::unique_ptr<CBase_SGT> DrawSketch() const;
  // The driver of the item's kind, with the window answering while it runs
  // and the slices shown before the results replace the previous ones.
  int RunCalculation(CBase_SGT* canvas, FILE* book);
  // While a run goes the window answers, but nothing may read another item
  // into it or edit it: the pages, the preview and the commands that do (and
  // the tools that keep files in the work folder) are held off, and given
  // back as they were.
  void HoldItemForRun(bool hold);
  // A cell still being typed into when "计算" is chosen from the menu (the
  // button takes the edit in as it takes the focus) is read with the rest;
  // false when the cell refused what was typed.
  bool TakeCellEdits();
  std::vector<CWnd*> m_heldControls;
  std::vector<QAction*> m_heldCommands;
  void SelectResultEntryLater();

  std::unique_ptr<CBase_SGT> m_pPreview;
  // The six pages, in tab order; the soil page is the kind's.
  std::unique_ptr<CSlopePage> m_pPage[kPages];
  struct PageEntry {
    char name[kPageNameSize];
    CSlopePage* page;
  };
  PageEntry m_pages[kMaxPages] = {};
  int m_nPages = 0;
  std::vector<int> m_tabPages;  // page of each tab shown
  int m_nTab = 0;
  int m_nPicture = 0;
  int m_nLastCalcResult = 0;
  bool m_bCalculating = false;
  // The engineer said no to the field or the column tolerance the run asked
  // about: the run ends there, and nothing went wrong that wants telling.
  bool m_bRunDeclined = false;
  // A close asked for while the calculation ran: IDOK "返回", IDCANCEL a key,
  // IDC_SHOW_DRAWING "查看计算图形结果".
  int m_nCloseAfterCalc = -1;
  void CloseByKey();
  // The options the pages hold that the item's file holds otherwise: the
  // window shows the pages' values from the start, but the item takes them
  // only with an edit the window stores or a run; left without either, it
  // keeps its own.
  using HeldValues = std::vector<std::pair<int CSlipcalData::*, int>>;
  HeldValues m_heldAsStored;
  std::string m_shownBytes;
  std::string ItemBytesNow();
  // Left without an edit, the item takes back the values its file holds.
  void KeepStoredOptionsIfUnedited();
  int m_nEditMode = 0;         // 0 none, 1 place an additional node, 2 pick a region's nodes
  int m_nEditTarget = 0;       // the node or region (from 1)
  CArray<int, int> m_pickChain;  // the node numbers picked so far in mode 2
  bool m_bHoverShown = false;
  // Mode 2: where the node nearest the pointer stands (m).
  float m_fNearestX = 0, m_fNearestY = 0;
  // What the hover box told last: a click edits that.
  SlopeObjectUnderCursor m_underCursor;
  void OnModelEditMouse(int event);
  void EndEditMode();
  // After a node or region edit on the preview, the soil page shows it.
  void TellPreviewEdit(bool changed);
  // The preview with the points picked, the pointer as the next one when tentative.
  void DrawPickedPoints(int count, bool tentative);
  // "计算" and the basic page's grids are held off and the preview's clicks come
  // here while the points are picked, also in a window opened mid-picking.
  void HoldForPicking();
  void EndPicking();
};

// The window of each kind of item, on the kind's data: uniform layers (dialog
// 143, files "*.WD1"), inclined layers (218, "*.WD2") and complex layers (214,
// "*.WD3", with the model tools of its own).
class CJiSuanDlg_DengHou : public CSlopeCalcDlg {
 public:
  explicit CJiSuanDlg_DengHou(CSlipcalData_DengHou& data, CWnd* parent = nullptr);
};
class CJiSuanDlg_QingXie : public CSlopeCalcDlg {
 public:
  explicit CJiSuanDlg_QingXie(CSlipcalData_QingXie& data, CWnd* parent = nullptr);
};
class CJiSuanDlg_FuZa : public CSlopeCalcDlg {
 public:
  explicit CJiSuanDlg_FuZa(CSlipcalData_FuZa& data, CWnd* parent = nullptr);
};

// The picture explaining a tab, drawn to the size given.
QPixmap DrawTabPicture(int picture, QSize size);

// Runs the window of the kind on the item (its result names already set).
int RunSlopeCalcDialog(CSlipcalData& data, int kind, CWnd* owner);

// The window's kind of a data object (0 uniform, 1 inclined, 2 complex layers).
int SlopeKindOf(const CSlipcalData& data);

// The calculation sketch of the item's kind.
void DrawSlopeSketch(CSlipcalData& data, CBase_SGT* canvas);

