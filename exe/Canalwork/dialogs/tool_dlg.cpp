// The small settings dialogs of the tunnel page: one grid each, which edits
// the item directly, so "取消" keeps what was typed as the page's grids do.
#include "dialogs/CanalCalcDlg.h"
#include "tunnel/HydroTunnel.h"

namespace {

class CTunnelToolDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDC_GRID = 2036 };
  CTunnelToolDlg(CHydroTunnelData& d, int code) : CDialog(3026, nullptr), m_table(code) { m_table.m_pData = &d; }

  void BuildLayout(CDialogLayout& l) override {
    l.caption = CTunnelToolTable::Caption(m_table.m_nCode);
    l.absolute = true;
    const bool wide = m_table.m_nCode == 600 || m_table.m_nCode == 100;
    const int w = wide ? 400 : 260, h = m_table.m_nCode == 40 ? 300 : 190;
    l.size = CSize(w, h);
    l.Place(CtlKind::Frame, IDC_GRID, "", CRect(10, 10, w - 10, h - 46));
    l.Place(CtlKind::Button, IDOK, "确定", CRect(w / 2 - 100, h - 38, w / 2 - 10, h - 12));
    l.Place(CtlKind::Button, IDCANCEL, "取消", CRect(w / 2 + 10, h - 38, w / 2 + 100, h - 12));
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    CreateEasyTable(this, &m_table, IDC_GRID, 5);
    return TRUE;
  }
  // Rows come and go with the values that decide them.
  LRESULT OnRebuild(WPARAM, LPARAM) {
    m_table.UpdateTable();
    return 0;
  }
  CTunnelToolTable m_table;
};

BEGIN_MESSAGE_MAP(CTunnelToolDlg, CDialog)
ON_MESSAGE(canal_tables::kRebuild, OnRebuild)
END_MESSAGE_MAP()

}  // namespace

int RunTunnelToolDialog(CHydroTunnelData& data, int code) {
  if (!*CTunnelToolTable::Caption(code)) return IDCANCEL;
  CTunnelToolDlg dlg(data, code);
  return static_cast<int>(dlg.DoModal());
}

namespace {

// The reference table of the rock scour coefficient, to read and type into the grid.
class CRockScourDlg : public CDialog {
 public:
  enum { IDC_TABLE = 2051 };
  CRockScourDlg() : CDialog(3039, nullptr) {}
  void BuildLayout(CDialogLayout& l) override {
    l.caption = "基岩冲刷系数k值";
    l.absolute = true;
    l.size = CSize(560, 330);
    l.Place(CtlKind::Edit, IDC_TABLE, "", CRect(10, 10, 550, 320), ES_MULTILINE | ES_READONLY);
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_TABLE,
                   "岩基冲刷类型    节理间距(cm)  节理发育程度、完整性    k范围      k平均值\r\n"
                   "难冲            >150          不发育，整体              0.6~0.9    0.8\r\n"
                   "可冲            50~150        较发育，块状              0.9~1.2    1.1\r\n"
                   "较易冲          20~50         发育，碎块状              1.2~1.6    1.4\r\n"
                   "易冲            <20           很发育，碎石状            1.6~2.0    1.8\r\n"
                   "\r\n适用于水舌入水角在30°~70°之间。");
    return TRUE;
  }
};

}  // namespace

int RunRockScourDialog() {
  CRockScourDlg dlg;
  return static_cast<int>(dlg.DoModal());
}
