#include "capz/ResultWnd.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QTextDocument>
#include <QTextEdit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "drawkit3d/globals.h"
#include "drawkit3d/gui/report_book.h"
#include "drawkit3d/rtf.h"
#include "mfc/paths.h"

namespace capz {

bool IsRtfFile(const char* path) {
  FILE* f = path ? std::fopen(path, "rb") : nullptr;
  if (!f) return false;
  char head[5] = {};
  const size_t got = std::fread(head, 1, sizeof head, f);
  std::fclose(f);
  return got == sizeof head && std::memcmp(head, "{\\rtf", sizeof head) == 0;
}

int TextFileToRtf(const char* path) {
  // The text is read back from a copy, because the report writer rewrites the book in place.
  const CString copy = paths::AsFolder(G_strWorkPath) + "~vrtmp.rtf";
  {
    std::ifstream in(path, std::ios::binary);
    std::ofstream out(copy.GetString(), std::ios::binary | std::ios::trunc);
    if (!in || !out) return 0;
    out << in.rdbuf();
    out.flush();
    if (!out) return 0;
  }
  CRTF rtf;
  if (!rtf.Open(path)) return 0;
  rtf.TransInTextFile(copy);
  rtf.Close();
  return 1;
}

}  // namespace capz

namespace {
// The book's releases of the left button end a drag of the split that the
// pointer let go over the book: they come in the book's own coordinates and
// are taken at that x past the split.
class BookReleases : public QObject {
 public:
  BookReleases(QTextEdit* book, CResultSplitDlg* wnd) : QObject(book), m_book(book), m_wnd(wnd) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::MouseButtonRelease) return false;
    auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() != Qt::LeftButton) return false;
    const QPoint p = static_cast<QWidget*>(o)->mapTo(m_book, m->position().toPoint());
    m_wnd->OnLButtonUp(0, CPoint(p.x() + m_wnd->SplitX(), p.y()));
    return false;
  }

 private:
  QTextEdit* m_book;
  CResultSplitDlg* m_wnd;
};
}  // namespace

BEGIN_MESSAGE_MAP(CResultSplitDlg, CDialog)
ON_MESSAGE(WM_DXFWND_MOUSE, OnViewMouse)
END_MESSAGE_MAP()

CResultSplitDlg::~CResultSplitDlg() = default;

LRESULT CResultSplitDlg::OnViewMouse(WPARAM wp, LPARAM) {
  if (wp == 1 && m_dxfWnd.m_hWnd) m_dxfWnd.SetFocus();
  // The view sits 2 pixels in from the window's left edge.
  if (wp == 4) OnLButtonUp(0, CPoint(m_dxfWnd.m_ptMouse.x + 2, m_dxfWnd.m_ptMouse.y + 24));
  return 0;
}

void CResultSplitDlg::BuildLayout(CDialogLayout& l) {
  l.caption = m_strCaption;
  l.absolute = true;
  l.size = CSize(1000, 700);
  l.Place(CtlKind::Static, IDC_DRAWING, "", CRect(2, 24, 448, 660));
  AddButtons(l);
}

BOOL CResultSplitDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The drawing tells the window of its mouse: a press there takes the focus
  // for the wheel, a release ends a drag of the split let go over it.
  m_dxfWnd.m_bMouseMsg = 1;
  CreateDxfWnd(this, &m_dxfWnd, IDC_DRAWING, 5);
  if (m_hWnd) {
    m_pReport = new QTextEdit(m_hWnd);
    m_pReport->setReadOnly(true);
    m_pReport->viewport()->installEventFilter(new BookReleases(m_pReport, this));
  }
  Layout();
  return TRUE;
}

int CResultSplitDlg::LoadDxf(const char* path) {
  if (!paths::FileExists(path)) return 1;
  auto canvas = std::make_unique<CBase_SGT>();
  canvas->New_MemDxf();
  canvas->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  canvas->Read_FileDxf_To_Mem(path);
  m_dxfWnd.SetDxf(canvas.get());
  m_pCanvas = std::move(canvas);
  if (m_dxfWnd.m_hWnd) m_dxfWnd.All();
  return 1;
}

int CResultSplitDlg::LoadReport(const char* path) {
  if (!paths::FileExists(path)) return 0;
  // A plain-text book becomes an RTF book before it is shown; one that cannot is shown as text.
  if (!capz::IsRtfFile(path)) capz::TextFileToRtf(path);
  if (m_pReport && paths::FileExists(path)) LoadReportFile(path, m_pReport->document());
  return 1;
}

QTextDocument* CResultSplitDlg::Report() const { return m_pReport ? m_pReport->document() : nullptr; }

int CResultSplitDlg::SplitX() const {
  CRect r;
  GetClientRect(&r);
  return static_cast<int>(r.Width() * m_fRatio);
}

void CResultSplitDlg::Layout() {
  CRect r;
  GetClientRect(&r);
  const int x = SplitX();
  if (m_dxfWnd.m_hWnd) {
    m_dxfWnd.MoveWindow(2, 24, x - 3, r.Height() - 24);
    m_dxfWnd.Invalidate();
  }
  if (m_pReport) m_pReport->setGeometry(x + 1, 24, r.Width() - x - 3, r.Height() - 24);
}

void CResultSplitDlg::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  Layout();
}

void CResultSplitDlg::OnMouseMove(UINT, CPoint p) {
  if (!m_bDragging) m_bArmed = std::abs(p.x - SplitX()) < 2;
}

void CResultSplitDlg::OnLButtonDown(UINT flags, CPoint) {
  if (!m_bArmed || !(flags & MK_LBUTTON)) return;
  m_bDragging = true;
  m_bArmed = false;
}

void CResultSplitDlg::OnLButtonUp(UINT, CPoint p) {
  if (!m_bDragging) return;
  m_bDragging = false;
  CRect r;
  GetClientRect(&r);
  if (r.Width() <= 0) return;
  m_fRatio = static_cast<float>(p.x) / static_cast<float>(r.Width());
  Layout();
}

BOOL CResultSplitDlg::OnMouseWheel(UINT flags, short delta, CPoint point) {
  // Qt gives the wheel to what lies under the pointer, so over the window's own
  // ground it comes here; the engineer expects the drawing to zoom as long as
  // the window holds the focus. A focused book scrolls with its wheel instead.
  const QWidget* focus = QApplication::focusWidget();
  const bool ours = focus && m_hWnd && (focus == m_hWnd || m_hWnd->isAncestorOf(focus));
  const bool book = focus && m_pReport && (focus == m_pReport || m_pReport->isAncestorOf(focus));
  if (ours && !book && m_dxfWnd.m_hWnd) return m_dxfWnd.MouseWheel(flags, delta, point);
  return CDialog::OnMouseWheel(flags, delta, point);
}
