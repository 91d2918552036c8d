// "计算参数设置": the safety factors and partial load factors of the anti-slide
// calculations, on two tabbed pages. The grids edit the option record they are
// given (the caller's copy); only the caller's copy-back after OK decides what
// the program keeps, so Cancel leaves the program's record and file alone.
#pragma once

#include <array>
#include <memory>

#include "dialogs/PinwallPage.h"
#include "dialogs/RowTables.h"
#include "mfc/gui/afxgui.h"
#include "pilex/khz_jisuan.h"

// Rows first..last of the grid show the record's values from `offset` on.
class CDlgJiSuanCanShu : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 222, IDC_TAB = 1007, IDC_GRID = 1018, IDC_NOTE = 1019 };
  explicit CDlgJiSuanCanShu(CKHZ_Option& option, CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnSelchangeTab(NMHDR* nm, LRESULT* result);
  LRESULT OnIgnore(WPARAM, LPARAM) { return 0; }
  void ShowPage(int page);
  // Which pages are offered; the safety factors always are in practice.
  int m_bAnQuan = 1, m_bHeZai = 1;
  CEnTabCtrl m_tab;
  CAnQuanXiShuTableWnd m_tabAnQuan;
  CFenXiangXiShuTableWnd m_tabHeZai;
  int PageCount() const { return int(m_shown.size()); }
  CPinwallPage* Page(int p) const { return m_pages[size_t(p)].get(); }

 private:
  CKHZ_Option& m_option;
  std::array<std::unique_ptr<CPinwallPage>, 2> m_pages;
  std::vector<int> m_shown;  // the pages offered, by tab
};

// The command of the main frame: the dialog on a copy of the program's record,
// with the load factors only when the project has piles or pile-plate walls;
// on OK the copy is kept and written to the option file. 1 on OK.
int RunSafetyFactors(bool loadFactors, CWnd* owner);
