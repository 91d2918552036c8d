// The bar and geometry pages of the beam construction-drawing dialog.
#include <QEvent>
#include <QLineEdit>
#include <QObject>

#include "calcore/gui/LiangSGTDlg.h"
#include "drawkit3d/gui/tablewnd.h"

namespace {

// Tells the page when the engineer puts the focus into its message line.
class FocusWatch : public QObject {
 public:
  // The QObject parent owns the watch. OnInitDialog passes the line edit itself, so Qt deletes the
  // watch together with the widget it filters.
  FocusWatch(QObject* parent, CDlgLiangSGTPeiJin* page) : QObject(parent), m_page(page) {}
  // Returning false lets the event travel on, so the line edit still handles its own focus change.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusIn) m_page->OnMessageFocus();
    return false;
  }

 private:
  CDlgLiangSGTPeiJin* m_page;
};

// Gives null both for a missing control and for one that is not a line edit, so callers test the
// result once.
QLineEdit* LineOf(CWnd* w) { return w ? qobject_cast<QLineEdit*>(w->m_hWnd) : nullptr; }

}  // namespace

// ---- bars ---------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgLiangSGTPeiJin, CDialog)
ON_MESSAGE(WM_TABLE_REFRESH, OnGridChanged)
END_MESSAGE_MAP()

void CDlgLiangSGTPeiJin::SetData(CLiangSGT* beam, CLiangSGT* working) {
  // The bars grid takes both beams, the settings grid just the first. The pointers are stored, not
  // copied, so the beam must outlive the page's use of it.
  m_pLiang = beam;
  m_pLiangBak = working;
  m_tabGJ.m_pLiang = beam;
  m_tabGJ.m_pLiangBak = working;
  m_tabHuiTu.m_pLiang = beam;
}

// The two frames reserve the places of the grids; OnInitDialog creates the tables under the same
// control ids. The settings frame ends at 318 + 138 = 456, flush with the message line at 4 + 452.
void CDlgLiangSGTPeiJin::BuildLayout(CDialogLayout& l) {
  l.child = true;
  l.absolute = true;
  const CRect all = CDialogLayout::Dlu(0, 0, 460, 183);
  l.size = CSize(all.Width(), all.Height());
  l.Place(CtlKind::Edit, IDC_MESSAGE, "", CDialogLayout::Dlu(4, 2, 452, 12), ES_READONLY);
  l.Place(CtlKind::Frame, IDC_TAB_GJ, "", CDialogLayout::Dlu(4, 16, 310, 165));
  l.Place(CtlKind::Frame, IDC_TAB_HUITU, "", CDialogLayout::Dlu(318, 16, 138, 165));
}

BOOL CDlgLiangSGTPeiJin::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateEasyTable(this, &m_tabGJ, IDC_TAB_GJ, 5);
  CreateEasyTable(this, &m_tabHuiTu, IDC_TAB_HUITU, 5);
  if (QLineEdit* line = LineOf(GetDlgItem(IDC_MESSAGE))) line->installEventFilter(new FocusWatch(line, this));
  ShowMessage();
  return TRUE;
}

bool CDlgLiangSGTPeiJin::MessageShown() const {
  CWnd* w = GetDlgItem(IDC_MESSAGE);
  // isHidden() reports an explicit hide, so the answer does not depend on whether the page itself
  // is on screen at the moment.
  return w && w->m_hWnd && !w->m_hWnd->isHidden();
}

void CDlgLiangSGTPeiJin::Refresh() {
  if (m_tabGJ.m_hWnd) m_tabGJ.UpdateTable();
  if (m_tabHuiTu.m_hWnd) m_tabHuiTu.UpdateTable();
  // A refresh from outside is not an edit, so a refusal reported earlier is dropped here along
  // with the text waiting in the grid.
  m_strMsg.Empty();
  m_tabGJ.m_strIllegal.Empty();
  ShowMessage();
}

// While it holds a text the line stands out in light yellow.
void CDlgLiangSGTPeiJin::ShowMessage() {
  CWnd* w = GetDlgItem(IDC_MESSAGE);
  if (!w) return;
  w->SetWindowText(m_strMsg.GetString());
  if (QLineEdit* line = LineOf(w)) line->setStyleSheet(m_strMsg.IsEmpty() ? "" : "QLineEdit { background: #ffff80; }");
  w->ShowWindow(m_strMsg.IsEmpty() ? SW_HIDE : SW_SHOW);
}

LRESULT CDlgLiangSGTPeiJin::OnGridChanged(WPARAM, LPARAM) {
  if (m_tabGJ.m_hWnd) m_tabGJ.UpdateTable();
  if (m_tabHuiTu.m_hWnd) m_tabHuiTu.UpdateTable();
  // CheckEdge leaves its verdict in m_strIllegal, and ReSetCellData does not touch it, so it can
  // still be read here. It is moved into m_strMsg and cleared, so one refusal is reported once. An
  // accepted edit in either grid removes the old message.
  if (!m_tabGJ.m_strIllegal.IsEmpty()) {
    m_strMsg = "非法修改: " + m_tabGJ.m_strIllegal + " [*已恢复原值*]";
    m_tabGJ.m_strIllegal.Empty();
  } else {
    m_strMsg.Empty();
  }
  ShowMessage();
  return 0;
}

void CDlgLiangSGTPeiJin::OnMessageFocus() {
  // With no text there is nothing to dismiss, and the line is already hidden.
  if (m_strMsg.IsEmpty()) return;
  m_strMsg.Empty();
  m_tabGJ.m_strIllegal.Empty();
  ShowMessage();
}

// ---- geometry -------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgLiangSGTJiHe, CDialog)
ON_MESSAGE(WM_TABLE_REFRESH, OnGridChanged)
END_MESSAGE_MAP()

void CDlgLiangSGTJiHe::SetData(CLiangSGT* beam) {
  m_tabSize.m_pLiang = m_tabZong.m_pLiang = m_tabTiao.m_pLiang = m_tabQiTa.m_pLiang = beam;
}

void CDlgLiangSGTJiHe::BuildLayout(CDialogLayout& l) {
  l.child = true;
  l.absolute = true;
  const CRect all = CDialogLayout::Dlu(0, 0, 460, 171);
  l.size = CSize(all.Width(), all.Height());
  l.Place(CtlKind::Frame, IDC_TAB_SIZE, "", CDialogLayout::Dlu(4, 2, 452, 96));
  l.Place(CtlKind::Frame, IDC_TAB_ZONG, "", CDialogLayout::Dlu(4, 102, 136, 66));
  l.Place(CtlKind::Frame, IDC_TAB_TIAO, "", CDialogLayout::Dlu(146, 102, 194, 30));
  l.Place(CtlKind::Frame, IDC_TAB_QITA, "", CDialogLayout::Dlu(146, 136, 136, 30));
}

BOOL CDlgLiangSGTJiHe::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateEasyTable(this, &m_tabSize, IDC_TAB_SIZE, 5);
  CreateEasyTable(this, &m_tabZong, IDC_TAB_ZONG, 5);
  CreateEasyTable(this, &m_tabTiao, IDC_TAB_TIAO, 5);
  CreateEasyTable(this, &m_tabQiTa, IDC_TAB_QITA, 5);
  return TRUE;
}

void CDlgLiangSGTJiHe::Refresh() {
  // The grids are of different classes, so the casts give the list one element type. A grid
  // without a window is skipped, which allows a call before OnInitDialog.
  for (CEasyTableWnd* t : {static_cast<CEasyTableWnd*>(&m_tabSize), static_cast<CEasyTableWnd*>(&m_tabZong),
                           static_cast<CEasyTableWnd*>(&m_tabTiao), static_cast<CEasyTableWnd*>(&m_tabQiTa)})
    if (t->m_hWnd) t->UpdateTable();
}

// A change in one grid can change what the others offer (the span count
// the columns, the kind the rows): all four are drawn again.
LRESULT CDlgLiangSGTJiHe::OnGridChanged(WPARAM, LPARAM) {
  Refresh();
  // The listener is told after the redraw, because rebuilding the grids also corrects beam data.
  // Refresh() alone sends nothing; m_pNotify may be null.
  if (m_pNotify) m_pNotify->SendMessage(WM_LIANGSGT_GEOMETRY, 0, 0);
  return 0;
}
