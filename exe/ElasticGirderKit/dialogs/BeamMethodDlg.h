// The input windows of the three beam methods: one frame (the sketch above,
// the pages in a tab below, the job name and the commands at the foot) and,
// per method, its pages, its sketch and its calculation.
//
// Choices:
// - The grids edit the item in place, so every edit survives however the
//   window is left; the job name reaches the item only through "计算",
//   "数据存盘到文件" and "将此例题加入模板库".
// - The commands of the method menu "辅助功能" ("读入数据文件", "数据存盘到文件",
//   "查看计算图形结果", "查看计算报表结果", "将此例题加入模板库") also have hidden
//   buttons of the same numbers; the menu's "计算" and "返回" have numbers of
//   their own and do what the buttons at the foot do.
// - A calculation writes into a staging folder: the previous book and
//   drawings are replaced only by a finished calculation, and the book is kept
//   with its pictures in place, as the report pane shows it.
// - A data file read or written under another name never renames the project
//   item: its results stay named after the item.
// - The interaction window's basic page has a switch for the calculation's
//   intermediate output (the matrices of the finite-element model in the
//   calculation messages): a double click with Ctrl held at the page's top
//   right corner (x 760 ... 770, y 0 ... 10) toggles the item's switch
//   (`CBeamInteractItem::quiet`) between 1 (no intermediate output, the
//   default) and 0, and says "ModeType = %d ".
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/beam_interact.h"
#include "calc/beam_limits.h"
#include "calc/beam_winkler.h"
#include "calc/guo_item.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"
#include "dialogs/BeamPages.h"
#include "tables/BeamTables.h"

class CBeamMethodDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDC_CALC = 201, IDC_RETURN = 203, IDC_TAB = 204, IDC_PREVIEW = 2002, IDC_JOB = 1029, IDC_SAVE = 3024,
    IDC_READ = 3025, IDC_VIEW_DRAWING = 3026, IDC_VIEW_REPORT = 3027, IDC_TEMPLATE = 32848,
    ID_MENU_CALC = 3022, ID_MENU_RETURN = 3021
  };
  // type: the item type of the template library (0 Winkler, 1 Guo, 2 interaction).
  CBeamMethodDlg(UINT id, int type, CJsBaseData& item, const std::string& baseName, CWnd* parent);
  ~CBeamMethodDlg() override;

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnCalculate();
  void OnReturn();
  void OnReadData();
  void OnSaveData();
  void OnViewDrawing();
  void OnViewReport();
  void OnAddTemplate();
  void OnSelchangeTab(NMHDR* nm, LRESULT* result);
  LRESULT OnRefreshPages(WPARAM, LPARAM);
  LRESULT OnRedrawPreview(WPARAM, LPARAM);
  LRESULT OnPreviewMouse(WPARAM, LPARAM);

  void DrawPreview();
  void ShowPage(int page);
  // A page of the window's own under the next tab, over the page area.
  void AddPage(CBeamPage& page, const char* title);
  // The point last clicked in the sketch, in drawing units.
  void PreviewPoint(float* x, float* y) const;

  // Per method.
  virtual const char* Caption() const = 0;
  virtual const char* Suffix() const = 0;  // ".DJL2"
  virtual void CreatePages() = 0;
  virtual void DrawSketch(CBase_SGT& canvas) = 0;
  virtual void RefreshPages() = 0;
  virtual void TabChanged(int page) = 0;
  virtual void PreviewClick(float x) = 0;
  // The calculation's files in the work folder; the reason it failed, or empty.
  virtual CString RunCalculation() = 0;
  // The result entry whose drawing is shown after a calculation.
  virtual int ResultEntry() const { return 0; }
  // What the item's structure can have (its type's limits table).
  virtual CInputLimits ItemLimits() const = 0;
  virtual bool PreviewIsPlain() const { return false; }
  // The sketch's control, how much taller the sketch stands and how much
  // lower the tab and its pages (ending where they do), in pixels.
  virtual UINT PreviewId() const { return IDC_PREVIEW; }
  virtual int PreviewGrowth() const { return 0; }
  virtual int TabDrop() const { return 0; }

  // The calculation and its book's pictures, staged; the reason it failed, or empty.
  CString Calculate();

  int m_nType;
  CJsBaseData& m_data;
  std::string m_strBase;
  CString m_strJob;
  CEnTabCtrl m_tab;
  CDxfWnd m_preview;
  std::unique_ptr<CBase_SGT> m_pPreview;
  std::vector<CBeamPage*> m_pages;
  std::vector<CString> m_titles;

 protected:
  bool TakeControls();
  void KeepResultNames();
  CString AskFile(BOOL open);
  CRect PageArea() const;
};

// 郭氏表法: 计算信息 (beam, code, reinforcement, ">" to the flexibility) and 荷载信息.
class CGuoMethodDlg : public CBeamMethodDlg {
 public:
  enum { IDD = 3016 };
  CGuoMethodDlg(CBeamGuoItem& item, const std::string& baseName, CWnd* parent = nullptr);
  const char* Caption() const override { return "Varnoth弹性地基梁分析软件(郭氏表法)"; }
  const char* Suffix() const override { return ".DJL2"; }
  void CreatePages() override;
  void DrawSketch(CBase_SGT& canvas) override;
  void RefreshPages() override;
  void TabChanged(int page) override;
  void PreviewClick(float) override {}
  CString RunCalculation() override;
  CInputLimits ItemLimits() const override { return GuoLimits(m_item); }

  CBeamGuoItem& m_item;
  CGuoCalcInfoPage m_infoPage;
  CGuoLoadPage m_loadPage;
};

// 弹性地基梁的柔度计算: t computed by the item or typed; 应用 stores it.
class CFlexibilityDlg : public CDialog {
 public:
  enum { IDD = 2002, IDC_GRID = 2009, IDC_COMPUTE = 3, IDC_FORMULA = 2003 };
  explicit CFlexibilityDlg(CBeamGuoItem& item, CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void OnCompute();
  void OnOK() override;
  CBeamGuoItem& m_item;
  CFlexibilityTable m_table;
};

// 文克尔模型: 各跨信息 (spans and supports) and 其它信息 (code, reinforcement, loads of the current span).
class CWinklerMethodDlg : public CBeamMethodDlg {
 public:
  enum { IDD = 202, IDC_SKETCH = 202 };
  CWinklerMethodDlg(CBeamWinklerItem& item, const std::string& baseName, CWnd* parent = nullptr);
  UINT PreviewId() const override { return IDC_SKETCH; }
  // 5 and 7 dialog units.
  int PreviewGrowth() const override { return 10; }
  int TabDrop() const override { return 14; }
  const char* Caption() const override { return "Varnoth弹性地基梁分析软件(文克尔模型)"; }
  const char* Suffix() const override { return ".DJL"; }
  void CreatePages() override;
  void DrawSketch(CBase_SGT& canvas) override;
  void RefreshPages() override;
  void TabChanged(int page) override;
  void PreviewClick(float x) override;
  CString RunCalculation() override;
  CInputLimits ItemLimits() const override { return WinklerLimits(m_item); }

  CBeamWinklerItem& m_item;
  CWinklerSpanPage m_spanPage;
  CWinklerOtherPage m_otherPage;
};

// 梁与地基共同作用: 基本信息, 荷载信息 and 其它信息.
class CInteractMethodDlg : public CBeamMethodDlg {
 public:
  enum { IDD = 3019 };
  CInteractMethodDlg(CBeamInteractItem& item, const std::string& baseName, CWnd* parent = nullptr);
  const char* Caption() const override { return "Varnoth弹性地基梁分析软件(梁与地基共同作用)"; }
  const char* Suffix() const override { return ".DJL3"; }
  void CreatePages() override;
  void DrawSketch(CBase_SGT& canvas) override;
  void RefreshPages() override;
  void TabChanged(int page) override;
  void PreviewClick(float x) override;
  CString RunCalculation() override;
  CInputLimits ItemLimits() const override { return InteractLimits(m_item); }
  int ResultEntry() const override { return 1; }

  CBeamInteractItem& m_item;
  CInteractBasicPage m_basicPage;
  CInteractLoadPage m_loadPage;
  CInteractOtherPage m_otherPage;
};

// 梁跨截面几何参数: the shape and sizes of a copy of one span's section, its
// drawing above and the picture of its kind beside the sizes.
class CSpanSectionDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 243, IDC_DRAWING = 2002, IDC_UNUSED_BUTTON = 1007, IDC_GRID = 1100, IDC_UNUSED_PLACE = 1101,
         IDC_PICTURE = 2028, IDC_NOTE = 1002 };
  explicit CSpanSectionDlg(const CBeamSection& section, CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  LRESULT OnChanged(WPARAM, LPARAM);
  LRESULT OnRefresh(WPARAM, LPARAM);
  LRESULT OnCurrentRow(WPARAM, LPARAM) { return 0; }
  void DrawSection();
  // The picture of the copy's section kind in 2028.
  void UpdatePicture();
  // The picture id 2028 shows (0 before the first).
  int ShownPicture() const { return m_nPicture; }
  CBeamSection m_section;
  CSectionSizeTable m_table;
  CDxfWnd m_drawingWnd;
  std::unique_ptr<CBase_SGT> m_pDrawing;

 private:
  // What the grid's message line says the section changed of the typed sizes.
  void ShowNote();
  int m_nPicture = 0;
};

// The windows on the items whose results go under baseName.
int RunGuoDialog(CBeamGuoItem& item, const std::string& baseName, CWnd* owner);
int RunWinklerDialog(CBeamWinklerItem& item, const std::string& baseName, CWnd* owner);
int RunInteractDialog(CBeamInteractItem& item, const std::string& baseName, CWnd* owner);
// A calculation as "计算" runs it: `run` writes into a staging folder, the
// book's pictures are put in, and the set replaces the item's previous
// results only when whole. The reason it failed, or empty.
CString StageBeamCalculation(CJsBaseData& item, const std::function<CString()>& run);
// The calculations as "计算" runs them, without a window; the reason one failed, or empty.
CString CalculateGuoItem(CBeamGuoItem& item);
CString CalculateWinklerItem(CBeamWinklerItem& item);
CString CalculateInteractItem(CBeamInteractItem& item);
