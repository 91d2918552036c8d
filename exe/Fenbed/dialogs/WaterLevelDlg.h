// The water levels of a widening section of dam type (dialog 255, "水位信息"):
// the water-line page of the new embankment ("新路堤水位") when an existing
// embankment is widened, or of the item itself ("路堤水位") for a new
// embankment on sloping ground. Edits go straight into the item; OK and
// Cancel both keep them.
#pragma once

#include <vector>

#include "dialogs/DesignPages.h"

class CWaterLevelDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 255, IDC_TAB = 1008 };
  explicit CWaterLevelDlg(CSoftSoilData* item = nullptr, CWnd* parent = nullptr);

  CSoftSoilData* m_pItem;  // the widening item; not owned
  CEnTabCtrl m_tabLevels;
  CWaterLinePage m_pageOwn;
  CWaterLinePage m_pageNew;
  std::vector<CWaterLinePage*> m_Pages;  // the listed pages, in tab order
  std::vector<CString> m_Captions;

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // Shows the page of tab i, hides the others.
  void ShowPage(int i);

 private:
  LRESULT OnItemData(WPARAM, LPARAM);
  LRESULT OnSketch(WPARAM, LPARAM) { return 0; }
  void OnSelchangeTab(NMHDR*, LRESULT* result);
};
