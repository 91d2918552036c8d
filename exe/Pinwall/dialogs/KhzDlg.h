// The calculation dialogs of the anti-slide pile and the three anti-slide walls:
// the item's sketch beside tabbed pages of grids, the explanatory picture of the
// selected page, and the item's commands (read and save a data file, calculate,
// the results, the template library).
//
// Choices:
// - Every grid edits the item in place, so Esc leaves the item with those
//   edits (the dispatch saves it); only the description waits for "返回".
// - The seismic page is listed only for an intensity above none on a seismic
//   site; the tabs are listed again after every change a grid reports, keeping
//   the selected page, or the one before it when the seismic page went away.
// - "计算" writes the book, the case drawings and the sketch into a staging
//   folder; they replace the item's previous results only when the run came to
//   its end. Refused data or a failed run is told and the dialog stays open.
// - A pile whose anchors are designed shows the anchor design before the run
//   ends; "中断计算" there keeps the pile's own results and the dialog open.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/ItemDlg.h"
#include "dialogs/KhzTables.h"
#include "dialogs/PinwallPage.h"
#include "dialogs/RowTables.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"

// The seismic page: its grid and the choice of the figure by which the
// seismic action is spread over the wall height.
class CPageDiZhen : public CPinwallPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDC_GRID = 1118, IDC_UNIFORM = 1120, IDC_TRAPEZOID = 1121 };
  explicit CPageDiZhen(const CRect& area) : CPinwallPage(145, area) { HostAt(&m_tabDiZhen, IDC_GRID, 8, 4, 148, 97); }
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnRadioFenBu();
  // The hints of the two figures; the trapezoid's names where the standard uses it.
  static CString UniformHint();
  static CString TrapezoidHint(int standard);
  void BindTables() override { m_tabDiZhen.m_pData = m_pData; }
  CDTQ_Base* m_pData = nullptr;  // the dialog's; set before the page is made
  CDiZhenCanShuTableWnd m_tabDiZhen;
  int m_nFenBu = 0;
};

class CDlgKhzJiSuan : public CPinwallItemDlg {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDC_CALC = 1024, IDC_CHECK = 1021, IDC_DESIGN = 1022, IDC_TARGET_BOX = 1026,
    IDC_GRID = 1100
  };
  // What a type's dialog is called and how its data files are named.
  struct Kind {
    UINT idd;
    const char* caption;
    const char* filter;
    const char* pattern;
    int templateIndex;
    bool target;  // the engineer chooses check or design
    const char* checkLabel;
    const char* designLabel;
    const CFrameLayout* frame;
  };
  struct Page {
    const char* caption;
    int picture;  // the explanatory picture, 0: the one shown stays
    CPinwallPage* page;
    bool seismic;
  };

  CDlgKhzJiSuan(const Kind& kind, CDTQ_Wall& data, const std::string& baseName, CWnd* parent);
  ~CDlgKhzJiSuan() override;

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnCalculate();
  void OnCheckTarget();
  void OnDesignTarget();
  void OnSelchangeTab(NMHDR* nm, LRESULT* result);
  LRESULT OnTableUpdate(WPARAM, LPARAM);
  LRESULT OnTableButtonMessage(WPARAM wp, LPARAM lp) { return OnTableButton(wp, lp); }
  virtual LRESULT OnTableButton(WPARAM, LPARAM) { return 0; }

  // The pages in their order; the seismic one only when listed.
  bool SeismicListed() const { return m_data.m_nLieDu > 0 && m_data.IsDiZhen(); }
  void RebuildTabs();
  // The page of a tab (index into m_pageList), -1 for none.
  int PageOfTab(int tab) const { return tab >= 0 && tab < int(m_listed.size()) ? m_listed[size_t(tab)] : -1; }
  void ShowTab(int tab);
  void UpdateAllPages();
  const char* CalcLabel() const;

  const Kind& m_kind;
  CDTQ_Wall& m_data;
  const CRect m_pageArea;  // where the pages stand, in the dialog's pixels
  int m_nPicture = 0;
  CEnTabCtrl m_tab;
  std::vector<Page> m_pageList;
  std::vector<int> m_listed;
  // Shared by the four types.
  CPagePoXianTuiLi m_pagePoXian;
  CPageWuLiCanShu m_pageWuLi;
  CPageDiZhen m_pageDiZhen;
  CPinwallPage* m_pageBody = nullptr;  // the type's own, a member of its dialog
  std::unique_ptr<CBase_SGT> m_pPicture;  // the explanatory picture: it outlives its pane
  CDxfWnd m_pictureWnd;

 protected:
  // The pages a type lists after its body page (the pile's anchors).
  virtual void AddPagesAfterBody() {}
  // The pictures of the body page and of the slope-and-thrust page.
  virtual int BodyPicture() const = 0;
  virtual int ThrustPicture() const = 0;
  virtual bool ConfirmAnchors() { return true; }
  // Piles show their physical page afresh whenever it is chosen.
  virtual bool RefreshPhysicalOnSelect() const { return false; }
  // Whether a change that reached the dialog shows the seismic page again: the
  // walls whenever an intensity is set, the pile only where the page is listed.
  virtual bool SeismicRefreshed() const { return m_data.m_nLieDu > 0; }
  void ShowReadItem() override;
  void DrawSketch(CBase_SGT& canvas) override;

 private:
  void ShowPicture(int picture);
};

class CDlgZhuangJiSuan : public CDlgKhzJiSuan {
 public:
  CDlgZhuangJiSuan(CKHZ_PinwallZhuang& data, const std::string& baseName, CWnd* parent = nullptr);
  LRESULT OnTableButton(WPARAM, LPARAM) override;
  CKHZ_PinwallZhuang& m_pile;
  CPageZhuangShen m_pageZhuangShen;
  CPageMaoGan m_pageMaoGan;

 protected:
  void AddPagesAfterBody() override;
  int BodyPicture() const override { return 191; }
  int ThrustPicture() const override { return 190; }
  bool ConfirmAnchors() override;
  bool RefreshPhysicalOnSelect() const override { return true; }
  bool SeismicRefreshed() const override { return SeismicListed(); }
};

class CDlgZhongLiJiSuan : public CDlgKhzJiSuan {
 public:
  CDlgZhongLiJiSuan(CKHZ_ZhongLi& data, const std::string& baseName, CWnd* parent = nullptr);
  CPageZhongLiQiangShen m_pageQiangShen;

 protected:
  int BodyPicture() const override { return 135; }
  int ThrustPicture() const override { return 136; }
};

class CDlgYuYingLiJiSuan : public CDlgKhzJiSuan {
 public:
  CDlgYuYingLiJiSuan(CKHZ_YuYingLi& data, const std::string& baseName, CWnd* parent = nullptr);
  CPageYuYingLiQiangShen m_pageQiangShen;

 protected:
  int BodyPicture() const override { return 171; }
  int ThrustPicture() const override { return 170; }
};

class CDlgZhuangBanJiSuan : public CDlgKhzJiSuan {
 public:
  CDlgZhuangBanJiSuan(CKHZ_ZhuangBan& data, const std::string& baseName, CWnd* parent = nullptr);
  CPageZhuangBanZhuangShen m_pageZhuangShen;

 protected:
  int BodyPicture() const override { return 169; }
  bool RefreshPhysicalOnSelect() const override { return true; }
  // The dialog ends only through a command: Esc and the close box leave it open.
  void OnCancel() override {}
  int ThrustPicture() const override { return 168; }
};

// A page of the reference dialog: one explanatory picture over the page.
class CPicturePage : public CDialog {
 public:
  enum { IDC_PICTURE = 1000 };
  // `size` and `place` (the picture's) in dialog units.
  CPicturePage(UINT id, int picture, CSize size, CRect place) : CDialog(id), m_nPicture(picture), m_size(size), m_place(place) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  int m_nPicture;
  std::unique_ptr<CBase_SGT> m_pPicture;
  CDxfWnd m_pictureWnd;

 private:
  CSize m_size;
  CRect m_place;
};

// The rock and the soil table of the anchors' ultimate bond strength.
class CPageNianJieBiao1 : public CPicturePage {
 public:
  CPageNianJieBiao1() : CPicturePage(330, 1104, CSize(290, 263), CRect(6, 6, 278, 250)) {}
};
class CPageNianJieBiao2 : public CPicturePage {
 public:
  CPageNianJieBiao2() : CPicturePage(331, 1105, CSize(285, 233), CRect(6, 6, 273, 221)) {}
};

// The tabbed reference dialog: named pages the caller made, and "返回". The
// dialog takes the size of its largest page.
class CDlgTabSheet : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  static constexpr int kMaxPages = 30;
  CDlgTabSheet() : CDialog(332) {}
  void SetTitle(const char* title) { m_strTitle = title; }
  // A page of the reference (its name cut to 49 characters); false beyond 30 pages.
  bool AddPage(const char* name, CDialog* page);
  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, 1001, m_tab); }
  BOOL OnInitDialog() override;
  void OnSelchangeTab(NMHDR* nm, LRESULT* result);
  CTabCtrl m_tab;
  std::vector<CString> m_names;
  std::vector<CDialog*> m_pages;  // not owned
  CString m_strTitle;
};

// Runs the dialog of an item type on the item whose results go under baseName.
int RunZhuangDialog(CKHZ_PinwallZhuang& data, const std::string& baseName, CWnd* owner);
int RunZhongLiDialog(CKHZ_ZhongLi& data, const std::string& baseName, CWnd* owner);
int RunYuYingLiDialog(CKHZ_YuYingLi& data, const std::string& baseName, CWnd* owner);
int RunZhuangBanDialog(CKHZ_ZhuangBan& data, const std::string& baseName, CWnd* owner);

// The item's calculation under its result names in the work folder: the book
// with its pictures in place, the case drawings and the sketch. A pile's anchor
// design is shown through `anchors` (null: taken as the pile calculation left
// it); false from it interrupts the run, which keeps the pile's own results and
// sets *interrupted. The reason the run was refused or failed, or empty.
CString CalculateKhzItem(CDTQ_Wall& m, const std::function<bool()>& anchors = nullptr, bool* interrupted = nullptr);
