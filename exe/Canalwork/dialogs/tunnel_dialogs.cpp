#include "dialogs/TunnelDialogs.h"

void CTunnelSettingsDlg::BuildLayout(CDialogLayout& l) {
  const int w = m_size.cx, h = m_size.cy;
  l.caption = m_caption;
  l.absolute = true;
  l.size = m_size;
  l.Place(CtlKind::Frame, m_gridId, "", CRect(10, 10, w - 10, h - 46));
  l.Place(CtlKind::Button, IDOK, "确定", CRect(w / 2 - 100, h - 38, w / 2 - 10, h - 12));
  l.Place(CtlKind::Button, IDCANCEL, "取消", CRect(w / 2 + 10, h - 38, w / 2 + 100, h - 12));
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

