// The locking collar at the top of a hand-dug pile hole and the shaft lining
// below it: sizes, loads and bars on three pages, the section sketch beside
// them, and "计算" writing the book and the drawings into the work folder under
// the item's name, shown in the result window.
#pragma once

#include <array>
#include <memory>

#include "capz/ResultWnd.h"
#include "capz/ZmDlg.h"

// Sizes of the hole, the collar and the lining.
class CSkhbChiCunTableWnd : public CZmTable {
 public:
  int ReSetCellData() override;
};

// Loads and action factors.
class CSkhbHeZaiTableWnd : public CZmTable {
 public:
  int ReSetCellData() override;
};

// Concrete, bars and moment adjustment of collar and lining.
class CSkhbPeiJinTableWnd : public CZmGuiFanTable {
 public:
  int ReSetCellData() override;
};

class CSkhbResultDlg : public CResultSplitDlg {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 32542, IDC_DRAWINGS = 2085, IDC_SAVE_BOOK = 2087 };
  CSkhbResultDlg() : CResultSplitDlg(IDD, "锁口护壁计算结果") {}
  // "保存计算书": the calculation written again into a book of the engineer's choice.
  void OnSaveBook();
  // "施工图": the collar's construction sheet.
  void OnDrawings();
  CCapdesignData* m_pData = nullptr;

 protected:
  void AddButtons(CDialogLayout& l) override;
};

class CSkhbDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 32513, IDC_SKETCH = 1000, IDC_TAB = 1002, IDC_FIGURE = 2061 };
  enum Page { kSize, kLoads, kBars, kPages };
  explicit CSkhbDlg(CCapdesignData* model, CWnd* parent = nullptr);
  ~CSkhbDlg() override;

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_TAB, m_tab); }
  BOOL OnInitDialog() override;
  // "计算": the dialog stays open.
  void OnOK() override { Calculate(); }
  int Calculate();
  void OnSelchangeTab(NMHDR* nm, LRESULT* result);
  LRESULT OnTableUpdate(WPARAM wp, LPARAM lp);
  LRESULT OnSketchUpdate(WPARAM wp, LPARAM lp);
  // The drawing windows' mouse events: the focus event (1) is let through (0), the others taken (1).
  LRESULT OnSketchMouse(WPARAM event, LPARAM) { return event == 1 ? 0 : 1; }
  void RedrawSketch();

  // A file of the calculation in the work folder: "&SKHB.rtf", "&SKHB.dxf" (the
  // calculation's drawing) and "&SKHB_2.dxf" (the section). The collar is a tool
  // beside the items: one set per folder, which the next calculation replaces.
  static CString FileName(const char* name);
  // Writes the input echo, the section and the calculation into `book`; 0 when
  // the book or a drawing cannot be written.
  static int WriteBook(CCapdesignData& m, const CString& book);

  CZmPage& GetPage(int page) { return *m_pages[page]; }
  CEnTabCtrl& Tabs() { return m_tab; }
  CSkhbResultDlg& Result() { return m_result; }
  CCapdesignData* m_pData;
  CSkhbChiCunTableWnd m_tabSize;
  CSkhbHeZaiTableWnd m_tabLoads;
  CSkhbPeiJinTableWnd m_tabBars;
  // The dimension figure beside the sketch, from the program folder.
  CVrMetaFile m_figure;
  CDxfWnd m_figureWnd;

 private:
  CEnTabCtrl m_tab;
  std::array<std::unique_ptr<CZmPage>, kPages> m_pages;
  std::unique_ptr<CBase_SGT> m_pSketch;
  CDxfWnd m_dxfWnd;
  CSkhbResultDlg m_result;
};
