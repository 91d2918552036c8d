// What the calculation dialogs of every item type share: the item they edit,
// kept under its own result names, and the commands on its data file, its
// results and the template library.
//
// Choices:
// - A read that fails is told in a box and changes nothing. Whatever file the
//   item was read from or saved to, it keeps its own result names and the
//   description it has.
// - "查看图形" closes the dialog as "返回" does (the description typed is kept
//   rather than lost) and shows the item's drawings: one straight away, several
//   in the result-query list;
//   "查看计算书" only opens the book in the report pane.
#pragma once

#include <memory>
#include <string>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "drawkit3d/jsbasedata.h"
#include "mfc/gui/afxgui.h"

// Where a calculation dialog's template puts its frame, in dialog units (x, y, width, height).
struct CFrameLayout {
  struct Box {
    int x, y, cx, cy;
    CRect Pixels() const { return CDialogLayout::Dlu(x, y, cx, cy); }
  };
  Box whole, label, name, sketch, tab, picture, targetBox, first, second, calc, ret;
  // A page stands in the tab control below its strip: 2 pixels in, 30 down, as wide as
  // the tab control less 4 and as high less 34.
  CRect PageArea() const {
    const CRect t = tab.Pixels();
    return CRect(t.left + 2, t.top + 30, t.right - 2, t.bottom - 4);
  }
};

class CPinwallItemDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDC_SKETCH = 1000, IDC_TAB = 1007, IDC_PICTURE = 1011, IDC_NAME = 1029, IDC_RETURN = 1023, IDC_READ = 1028, IDC_SAVE = 1027, IDC_VIEW_DRAWING = 1030,
    IDC_VIEW_REPORT = 1031, IDC_CALCULATE = 1024, IDC_TEMPLATE = 32448
  };
  // `filter` and `pattern`: the type's data files; `templateIndex`: its place in the template library.
  CPinwallItemDlg(UINT idd, CJsBaseData& item, const std::string& baseName, const char* filter, const char* pattern,
                  int templateIndex, CWnd* parent);

  void OnOK() override {}  // Enter closes nothing
  void OnReturn();
  void OnReadData();
  void OnSaveData();
  void OnViewDrawing();
  void OnViewReport();
  void OnAddTemplate();
  LRESULT OnSketchUpdate(WPARAM, LPARAM);
  // The item's sketch drawn again; the pane keeps the old drawing until the new one is complete.
  void RedrawSketch();

  std::string m_strBase;
  CString m_strShuoMing;
  std::unique_ptr<CBase_SGT> m_pDxf;  // the drawing the pane shows, outlives the pane
  CDxfWnd m_dxfWnd;

 protected:
  // Takes the description and the controls into the item; false when a control refuses its text.
  bool TakeControls();
  // The layout's frame: caption and size, the description, the sketch and picture panes, the tabs,
  // the target's group box, return and calculate (the radios are the type's own).
  void PlaceHead(CDialogLayout& l, const char* caption, const CFrameLayout& f, const char* calcLabel);
  // The hidden buttons of the item's file and its results, which the menu's entries press.
  void PlaceFileButtons(CDialogLayout& l);
  // The menu "辅助功能" over the item's file, results, calculation, template library and return.
  void InstallMenu();
  // Names the item's results after its base name again, keeping its description.
  void KeepResultNames();
  // The dialog shows the item just read from a file.
  virtual void ShowReadItem() = 0;
  virtual void DrawSketch(CBase_SGT& canvas) = 0;

 private:
  CString AskFile(BOOL open);
  CJsBaseData& m_item;
  const char* m_filter;
  const char* m_pattern;
  int m_templateIndex;
};

// A fresh drawing that offers the narrow Chinese style "HZ"; the item's sketch
// leaves its figures in the drawing's default style.
void NewSketchDrawing(CBase_SGT& canvas);
// The same with "HZ" the style of every text.
void NewCalcDrawing(CBase_SGT& canvas);
