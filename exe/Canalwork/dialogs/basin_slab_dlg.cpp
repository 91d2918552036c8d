// The basin-slab dialog: the dissipator calculation shows the basin it found
// and lets the engineer adjust the loads on the slab group by group before the
// slab thickness is calculated. Cancel stops the calculation; the values typed
// stay in the item either way.
#include "dialogs/CanalCalcDlg.h"
#include "dissipator/EnergyDissipator.h"

namespace {

class CBasinSlabDlg : public CDialog {
 public:
  enum { IDC_TEXT = 2040, IDC_GRID = 2039 };
  explicit CBasinSlabDlg(CEnergyDissipatorData& d) : CDialog(3038, nullptr), m_d(d) { m_table.m_pData = &d; }

  void BuildLayout(CDialogLayout& l) override {
    l.caption = "计算消力池底板厚度";
    // The calculation waits on the answer: only "确定", "取消" or Esc end it.
    l.closeBox = false;
    l.absolute = true;
    const CRect area = CDialogLayout::Dlu(0, 0, 205, 219);
    l.size = CSize(area.Width(), area.Height());
    l.Place(CtlKind::Edit, IDC_TEXT, "", CDialogLayout::Dlu(7, 7, 190, 70), ES_MULTILINE | ES_READONLY);
    l.Place(CtlKind::Frame, IDC_GRID, "", CDialogLayout::Dlu(7, 86, 190, 84));
    l.Place(CtlKind::Button, IDOK, "确定", CDialogLayout::Dlu(40, 190, 50, 14));
    l.Place(CtlKind::Button, IDCANCEL, "取消", CDialogLayout::Dlu(115, 190, 50, 14));
  }

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    CString text = "经过计算，建议消力池尺寸为：\r\n";
    CString size;
    switch (m_d.m_nKind) {
      case 0: size.Format("    池深%.3f(m)，", m_d.m_fBasinDepth); break;
      case 1: size.Format("    坎高%.3f(m)，", m_d.m_fSillHeight); break;
      case 2: size.Format("    池深%.3f(m)，坎高%.3f(m)，", m_d.m_fBasinDepth, m_d.m_fSillHeight); break;
      default: break;
    }
    CString length;
    length.Format("池长%.3f(m)。\r\n", m_d.m_fBasinLength);
    text += size + length;
    text += "\r\n根据此尺寸计算作用在底板顶面的水重；\r\n根据《水工建筑物荷载设计规范》计算脉动压力。\r\n\r\n"
            "可以根据需要在表中调整水重、脉动压力、扬压力值。";
    SetDlgItemText(IDC_TEXT, text);
    CreateEasyTable(this, &m_table, IDC_GRID, 5);
    CenterWindow(GetDesktopWindow());
    return TRUE;
  }

  CEnergyDissipatorData& m_d;
  CBasinSlabTable m_table;
};

}  // namespace

int RunBasinSlabDialog(CEnergyDissipatorData& data) {
  CBasinSlabDlg dlg(data);
  return static_cast<int>(dlg.DoModal());
}
