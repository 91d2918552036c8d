// The design dialog of one building-slope wall: the project name and the
// sketch beside tabbed pages of input grids, the data-file commands, the
// template command and the calculate command.
//
// Choices:
// - The tabs are the type's: 基本信息 (the anchored walls' own basic page for
//   types 4 to 6), 锚杆(索) for the pile-row and plate-rib walls, then 岩土信息,
//   荷载信息 and 整体稳定.
// - The tab control is a strip of tabs: the pages stand under it as the dialog's
//   own children, where its pages would be, and the room the control would grow
//   into is left to them.
// - Reading a data file never changes the item's own file and result names;
//   a file that cannot be read is told and changes nothing.
// - The grids' rules are applied to the wall after every edit and before a
//   calculation, never by showing a page.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "dialogs/BankwallTables.h"
#include "dialogs/LegendDlgs.h"
#include "dialogs/WallPages.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "drawkit3d/rtf.h"
#include "framex/layout_dialog.h"
#include "framex/splitter.h"
#include "mfc/gui/afxgui.h"

// The seven wall types by index: name, model type code and data-file extension.
struct CBankwallType {
  const char* name;
  int code;
  const char* ext;
};
extern const CBankwallType kBankwallTypes[7];

class CJPDTQ_JiSuan_MaoGan;
namespace bankwall {
// The embedment increase factor ξ of the wall's slope grade.
float EmbedmentFactor(const CJPDTQ_Base& w);
}  // namespace bankwall

class CWallDesignDlg : public ETSLayoutDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 130, IDC_PROJECT_LABEL = 1015, IDC_PROJECT = 1016, IDC_SKETCH = 1017, IDC_TAB = 1018,
    IDC_SPLITTER = 1019, IDC_GROUP = 1020, IDC_FOCUS = 1022, IDC_LEGEND = 1023, IDC_COLUMN_MODEL = 1070,
    ID_READ_FILE = 32771, ID_SAVE_FILE = 32772, ID_CALCULATE = 32773, ID_SAVE_TEMPLATE = 32774, ID_RETURN = 32775,
    ID_ALLOWABLE = 32778
  };
  static constexpr int kMaxPages = 30;
  // A tab of the dialog: its title and the page window it shows.
  struct CPageEntry {
    char title[50];
    CDialog* page;
  };

  CWallDesignDlg(CWnd* parent = nullptr);
  ~CWallDesignDlg() override;

  CxSplitterWnd m_wndSplitter;
  CEnTabCtrl m_tab;
  CString m_strProject;
  int m_nTypeIndex = -1;
  CJPDTQ_Base* m_pModel = nullptr;
  CDxfWnd m_dxfWnd;
  std::unique_ptr<CBase_SGT> m_pCanvas;
  CWallBasicPage m_pageBasic;
  COverallStabilityPage m_pageStability;
  CAnchorPage m_pageAnchor;
  CRockSoilPage m_pageRockSoil;
  CLoadsPage m_pageLoads;
  CAnchoredBasicPage m_pageAnchoredBasic;
  CLegendDlg m_dlgLegend;
  CColumnMethodDlg m_dlgColumnMethod;
  UINT_PTR m_nTimer = 0;
  CPageEntry m_pages[kMaxPages] = {};
  int m_nPages = 0;

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  LRESULT DefWindowProc(UINT message, WPARAM wp, LPARAM lp) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  // The dialog without its modal loop, on its own resource.
  virtual BOOL CreateModeless();
  virtual int InitPages();
  // After a data file was read: every page's grids and the sketch from the wall.
  virtual void RefreshFromModel();
  void CreatePages();
  void BuildTabs();
  void ResizePages();
  LRESULT RelayoutPages(WPARAM = 0, LPARAM = 0);
  int DrawSketch();

  void OnReadDataFile();
  void OnSaveDataFile();
  void OnSaveTemplate();
  void OnAllowableValues();
  void OnTabChange(NMHDR* nm, LRESULT* result);
  LRESULT OnPageRefresh(WPARAM w, LPARAM l);
  LRESULT OnDataChanged(WPARAM, LPARAM);
  void OnSize(UINT type, int cx, int cy) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint pt) override;
  // "示意图" and "立柱计算模型示意图": a first click opens the picture, a second closes it.
  void OnSketchPopup();
  void OnColumnModelPopup();
  int SketchCount() const { return m_nSketches; }

  // The book's opening: title, project, date, codes, the sketch and the whole input.
  int WriteBookHeader(CRTF* w);
  // The input as tables of the grids the pages show.
  static int WriteInputEcho(CJPDTQ_Base& m, CRTF* w);

  // The calculation of the wall into its book and drawings: 1 when it ran to its end.
  int Calculate();
  // Set by Calculate when the run designed a shear key: its book is kept and the dialog stays
  // open, so the key's sizes can be entered and checked.
  int m_bKeyDesigned = 0;
  // Replaces Calculate (tests); empty: the wall's own calculation.
  static std::function<int(CWallDesignDlg& dlg, CRTF* book)> s_calculate;
  // The anchored walls' calculation on the type's calculation object: the two passes around the
  // anchor design dialog, the header between them and the anchor chapter after them; 1, or 0
  // (failed or interrupted).
  int CalculateAnchored(CJPDTQ_JiSuan_MaoGan* calc, CRTF* book);
  // Replaces the calculation object's run in both passes (tests); empty: its own JiSuan.
  static std::function<int(CJPDTQ_JiSuan_MaoGan& calc)> s_anchoredRun;
  // The body of the anchor chapter.
  static int WriteAnchorDesign(CJPDTQ_Base& m, CRTF* w);

 private:
  const CBankwallType* Type() const { return m_nTypeIndex >= 0 && m_nTypeIndex < 7 ? &kBankwallTypes[m_nTypeIndex] : nullptr; }
  CString Filter() const;
  void AppendPage(const char* title, CDialog* page);
  // Every page hidden, then the tab's page shown and given the focus.
  void ShowTabPage(int tab);
  // The two columns on either side of the splitter bar: the left keeps the width the bar gives it.
  void LayOutColumns();
  // The rectangle the tab control would cover with its pages under its tabs.
  CRect TabArea();
  int m_nSketches = 0;
};

// The allowable values and seismic adjustment factors of the basic and the seismic combination.
class CAllowableValuesDlg : public CDialog {
 public:
  enum { IDD = 32519, IDC_DEFAULTS = 3, IDC_BASIC = 1051, IDC_SEISMIC = 1052 };
  explicit CAllowableValuesDlg(CJPDTQ_Base* model, CWnd* parent = nullptr) : CDialog(IDD, parent), m_pModel(model) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  CJPDTQ_Base* m_pModel;
  CWallAllowableTable m_tabBasic;
  CWallSeismicAllowableTable m_tabSeismic;
};

// The reinforced-concrete spread footing of a gravity-type wall.
class CFootingDlg : public CDialog {
 public:
  enum { IDD = 138, IDC_GRID = 1024 };
  explicit CFootingDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  // Set by the opener before the dialog runs.
  CJPDTQ_Base* m_pModel = nullptr;
  CWallFootingTable m_tab;
};

// The earthquake parameters of a seismic site.
class CSeismicDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 145, IDC_GRID = 1014 };
  explicit CSeismicDlg(CJPDTQ_Base* model, CWnd* parent = nullptr) : CDialog(IDD, parent), m_pModel(model) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  // The intensity and the distribution form decide the grid's rows.
  LRESULT OnRefresh(WPARAM, LPARAM);
  CJPDTQ_Base* m_pModel;
  CSeismicTable m_tab;
};

// Draws the wall's calculation sketch into the canvas (the model's own sketch routine).
extern std::function<int(CJPDTQ_Base& wall, CBase_SGT& canvas)> g_DrawBankwallSketch;

// Runs the design dialog of type index on the type's model; 1 whatever the dialog returned.
int RunWallDesignDialog(int index, CJPDTQ_Base* model, CWnd* owner);
