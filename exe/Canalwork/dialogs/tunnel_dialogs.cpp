#include "dialogs/TunnelDialogs.h"

void CTunnelSettingsDlg::BuildLayout(CDialogLayout& l) {
  const TunnelSettingsPlaces& p = m_places;
  const CRect size = CDialogLayout::Dlu(0, 0, p.size.cx, p.size.cy);
  l.caption = m_caption;
  l.absolute = true;
  l.size = CSize(size.Width(), size.Height());
  l.Place(CtlKind::Frame, m_gridId, "", CDialogLayout::Dlu(p.grid.left, p.grid.top, p.grid.right, p.grid.bottom));
  l.Place(CtlKind::Button, IDOK, "确定", CDialogLayout::Dlu(p.ok.x, p.ok.y, p.okWidth, 11));
  l.Place(CtlKind::Button, IDCANCEL, "取消", CDialogLayout::Dlu(p.cancel.x, p.cancel.y, 25, 11));
}

BOOL CTunnelSettingsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  Grid().m_pData = m_pData;
  CreateEasyTable(this, &Grid(), m_gridId, 5);
  return TRUE;
}

LRESULT CTunnelSettingsDlg::OnTableNeedRedraw(WPARAM, LPARAM) {
  Grid().UpdateTable();
  return 0;
}

BEGIN_MESSAGE_MAP(CTunnelOpeningDischargeDlg, CTunnelSettingsDlg)
ON_MESSAGE(canal_tables::kRebuild, OnTableNeedRedraw)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CTunnelLongShortDlg, CTunnelSettingsDlg)
ON_MESSAGE(canal_tables::kRebuild, OnTableNeedRedraw)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CTunnelFlowCheckDlg, CTunnelSettingsDlg)
ON_MESSAGE(canal_tables::kRebuild, OnTableNeedRedraw)
END_MESSAGE_MAP()

