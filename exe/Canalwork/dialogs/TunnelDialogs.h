// The small settings dialogs that the cell buttons of the tunnel page open: one
// grid each, "确定" and "取消". The grid edits the item directly, so closing
// with "取消" keeps what was typed, as the page's grids do.
#pragma once

#include "mfc/gui/afxgui.h"
#include "tables/CanalTables.h"

class CHydroTunnelData;

// What the seven dialogs share: the grid made over its placeholder once the
// dialog is up, the two buttons below it.
class CTunnelSettingsDlg : public CDialog {
 public:
  CTunnelSettingsDlg(UINT id, const char* caption, CSize size, UINT gridId)
      : CDialog(id, nullptr), m_caption(caption), m_size(size), m_gridId(gridId) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  virtual CTunnelTable& Grid() = 0;

  CHydroTunnelData* m_pData = nullptr;

 protected:
  // For a dialog whose rows follow its own options: a grid's rebuild notice
  // rebuilds the grid.
  LRESULT OnTableNeedRedraw(WPARAM, LPARAM);

 private:
  const char* m_caption;
  CSize m_size;
  UINT m_gridId;
};

class CTunnelGateDlg : public CTunnelSettingsDlg {
 public:
  enum { IDD = 3033, IDC_GRID = 2036 };
  CTunnelGateDlg() : CTunnelSettingsDlg(IDD, "计算时考虑闸门", CSize(260, 190), IDC_GRID) {}
  CTunnelTable& Grid() override { return m_grid; }
  CTunnelGateTable m_grid;
};

class CTunnelLevelDischargeDlg : public CTunnelSettingsDlg {
 public:
  enum { IDD = 3026, IDC_GRID = 2024 };
  CTunnelLevelDischargeDlg() : CTunnelSettingsDlg(IDD, "水位-流量关系曲线", CSize(260, 190), IDC_GRID) {}
  CTunnelTable& Grid() override { return m_grid; }
  CTunnelLevelRangeTable m_grid;
};

// Its rows follow the number of openings.
class CTunnelOpeningDischargeDlg : public CTunnelSettingsDlg {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 3027, IDC_GRID = 2025 };
  CTunnelOpeningDischargeDlg() : CTunnelSettingsDlg(IDD, "闸门开度-流量关系曲线", CSize(260, 300), IDC_GRID) {}
  CTunnelTable& Grid() override { return m_grid; }
  CTunnelGateOpeningTable m_grid;
};

class CTunnelMarginDlg : public CTunnelSettingsDlg {
 public:
  enum { IDD = 3032, IDC_GRID = 2026 };
  CTunnelMarginDlg() : CTunnelSettingsDlg(IDD, "验算隧洞余幅", CSize(260, 190), IDC_GRID) {}
  CTunnelTable& Grid() override { return m_grid; }
  CTunnelMarginTable m_grid;
};

class CTunnelCavitationDlg : public CTunnelSettingsDlg {
 public:
  enum { IDD = 3028, IDC_GRID = 2027 };
  CTunnelCavitationDlg() : CTunnelSettingsDlg(IDD, "空蚀计算", CSize(260, 190), IDC_GRID) {}
  CTunnelTable& Grid() override { return m_grid; }
  CTunnelCavitationTable m_grid;
};

// Its rows follow the flow kind the dialog was opened under.
class CTunnelLongShortDlg : public CTunnelSettingsDlg {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 3031, IDC_GRID = 2031 };
  CTunnelLongShortDlg() : CTunnelSettingsDlg(IDD, "验算长短洞", CSize(400, 190), IDC_GRID) {}
  CTunnelTable& Grid() override { return m_grid; }
  CTunnelLongShortTable m_grid;
};

// Its rows follow whether the mild tunnel's limit is typed or calculated.
class CTunnelFlowCheckDlg : public CTunnelSettingsDlg {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 3030, IDC_GRID = 2030 };
  CTunnelFlowCheckDlg() : CTunnelSettingsDlg(IDD, "流态验算", CSize(400, 190), IDC_GRID) {}
  CTunnelTable& Grid() override { return m_grid; }
  CTunnelFlowCheckTable m_grid;
};
