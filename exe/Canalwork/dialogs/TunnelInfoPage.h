// The one page "基本信息" of the tunnel window: the flow-state grid at the top
// and, under it, the grids of the flow kind in force. Its grids tell it their
// notices; it refreshes its own grids and passes the notices on to the window,
// and opens the small settings dialog of a cell button.
#pragma once

#include <vector>

#include "dialogs/CanalCalcDlg.h"
#include "tables/CanalTables.h"

class CHydroTunnelData;

class CTunnelInfoPage : public CCanalPage {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 3025,
    IDC_FLOW_STATE = 2010,
    IDC_PRESSURE = 2003,
    IDC_SEGMENTS = 2011,
    IDC_FREE_OR_SEMI = 2005,
    IDC_GEOMETRY = 2012,
    IDC_LOWER_FRAME = 2035,
  };
  CTunnelInfoPage() : CCanalPage(IDD) {}

  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  // Enter and Esc inside the page do not end the window.
  void OnOK() override {}
  void OnCancel() override {}

  // Shows the grids of the flow kind and hides the other kind-dependent ones,
  // without rebuilding any.
  void ShowTablesForFlowKind();
  // The page refresh: the flow-state grid and the grids of the flow kind are
  // rebuilt and only those are shown.
  void UpdateTable() override;
  // Opens the settings dialog of a cell button's code; another code opens none.
  void OnCellButton(int code);

  LRESULT OnTableNeedRedraw(WPARAM, LPARAM);
  LRESULT OnTuNeedRedraw(WPARAM, LPARAM);
  LRESULT OnCellButtonMessage(WPARAM, LPARAM code);

  std::vector<CCanalTable*> PageGrids() override;

  CHydroTunnelData* m_pData = nullptr;
  CTunnelFlowStateTable m_state;
  CTunnelPressureTable m_pressure;
  CTunnelSegmentTable m_segments;
  CTunnelFreeFlowTable m_free;
  CTunnelSemiPressureTable m_semi;
  CTunnelGeometryTable m_geometry;
};
