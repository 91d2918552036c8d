// The legend picture of the polygon soil-layer model (dialog 230, "堤坝土层图例").
#pragma once

#include "mfc/gui/afxgui.h"

class CSoilLegendDlg : public CDialog {
 public:
  enum { IDD = 230, IDC_PICTURE = 1000, IDB_LEGEND = 229 };
  explicit CSoilLegendDlg(CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
};
