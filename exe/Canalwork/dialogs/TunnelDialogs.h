// The small settings dialogs that the cell buttons of the tunnel page open: one
// grid each, "确定" and "取消". The grid edits the item directly, so closing
// with "取消" keeps what was typed, as the page's grids do.
#pragma once

#include "mfc/gui/afxgui.h"
#include "tables/CanalTables.h"

class CHydroTunnelData;

// What the seven dialogs share: the grid made over its placeholder once the
// dialog is up, the two buttons below it, all placed in dialog units.
struct TunnelSettingsPlaces {
  CSize size;
  CRect grid;  // x, y, width, height
  CPoint ok, cancel;
  int okWidth = 25;
};

class CTunnelSettingsDlg : public CDialog {
 public:
  CTunnelSettingsDlg(UINT id, const char* caption, const TunnelSettingsPlaces& places, UINT gridId)
      : CDialog(id, nullptr), m_caption(caption), m_places(places), m_gridId(gridId) {}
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
  TunnelSettingsPlaces m_places;
  UINT m_gridId;
};

class CTunnelGateDlg : public CTunnelSettingsDlg {
 public:
  enum { IDD = 3033, IDC_GRID = 2036 };
  CTunnelGateDlg() : CTunnelSettingsDlg(IDD, "计算时考虑闸门", {{114, 54}, {7, 7, 100, 23}, {25, 36}, {64, 36}, 24}, IDC_GRID) {}
  CTunnelTable& Grid() override { return m_grid; }
  CTunnelGateTable m_grid;
};

class CTunnelLevelDischargeDlg : public CTunnelSettingsDlg {
 public:
  enum { IDD = 3026, IDC_GRID = 2024 };
  CTunnelLevelDischargeDlg() : CTunnelSettingsDlg(IDD, "水位-流量关系曲线", {{114, 65}, {7, 7, 100, 34}, {20, 47}, {68, 47}}, IDC_GRID) {}
  CTunnelTable& Grid() override { return m_grid; }
  CTunnelLevelRangeTable m_grid;
};

// Its rows follow the number of openings.
class CTunnelOpeningDischargeDlg : public CTunnelSettingsDlg {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 3027, IDC_GRID = 2025 };
  CTunnelOpeningDischargeDlg() : CTunnelSettingsDlg(IDD, "闸门开度-流量关系曲线", {{120, 129}, {7, 7, 100, 98}, {21, 111}, {67, 111}}, IDC_GRID) {}
  CTunnelTable& Grid() override { return m_grid; }
  CTunnelGateOpeningTable m_grid;
};

class CTunnelMarginDlg : public CTunnelSettingsDlg {
 public:
  enum { IDD = 3032, IDC_GRID = 2026 };
  CTunnelMarginDlg() : CTunnelSettingsDlg(IDD, "验算隧洞余幅", {{114, 38}, {7, 7, 100, 12}, {20, 23}, {68, 23}}, IDC_GRID) {}
  CTunnelTable& Grid() override { return m_grid; }
  CTunnelMarginTable m_grid;
};

class CTunnelCavitationDlg : public CTunnelSettingsDlg {
 public:
  enum { IDD = 3028, IDC_GRID = 2027 };
  CTunnelCavitationDlg() : CTunnelSettingsDlg(IDD, "空蚀计算", {{114, 49}, {7, 7, 100, 23}, {22, 34}, {67, 34}}, IDC_GRID) {}
  CTunnelTable& Grid() override { return m_grid; }
  CTunnelCavitationTable m_grid;
};

// Its rows follow the flow kind the dialog was opened under.
class CTunnelLongShortDlg : public CTunnelSettingsDlg {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 3031, IDC_GRID = 2031 };
  CTunnelLongShortDlg() : CTunnelSettingsDlg(IDD, "验算长短洞", {{144, 71}, {7, 7, 130, 45}, {33, 56}, {86, 56}}, IDC_GRID) {}
  CTunnelTable& Grid() override { return m_grid; }
  CTunnelLongShortTable m_grid;
};

// Its rows follow whether the mild tunnel's limit is typed or calculated.
class CTunnelFlowCheckDlg : public CTunnelSettingsDlg {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 3030, IDC_GRID = 2030 };
  CTunnelFlowCheckDlg() : CTunnelSettingsDlg(IDD, "流态验算", {{194, 97}, {7, 7, 180, 66}, {46, 79}, {122, 79}}, IDC_GRID) {}
  CTunnelTable& Grid() override { return m_grid; }
  CTunnelFlowCheckTable m_grid;
};
