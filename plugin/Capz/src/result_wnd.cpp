#include "capz/ResultWnd.h"

#include <QTextDocument>
#include <QTextEdit>

#include "drawkit3d/gui/report_book.h"
#include "mfc/paths.h"

CResultSplitDlg::~CResultSplitDlg() = default;

void CResultSplitDlg::BuildLayout(CDialogLayout& l) {
  l.caption = m_strCaption;
  l.absolute = true;
  l.size = CSize(1000, 700);
  l.Place(CtlKind::Frame, IDC_DRAWING, "", CRect(2, 24, 448, 660));
  AddButtons(l);
}

BOOL CResultSplitDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateDxfWnd(this, &m_dxfWnd, IDC_DRAWING, 5);
  if (m_hWnd) {
    m_pReport = new QTextEdit(m_hWnd);
    m_pReport->setReadOnly(true);
    m_pReport->setGeometry(451, 24, 546, 636);
  }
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
  if (!m_pReport || !paths::FileExists(path)) return 0;
  return LoadReportFile(path, m_pReport->document()) ? 1 : 0;
}

QTextDocument* CResultSplitDlg::Report() const { return m_pReport ? m_pReport->document() : nullptr; }

void CResultSplitDlg::EndDrag(int x, int clientWidth) {
  if (clientWidth <= 0) return;
  m_fRatio = static_cast<float>(x) / static_cast<float>(clientWidth);
  if (!m_pReport) return;
  const int split = static_cast<int>(1000 * m_fRatio);
  if (m_dxfWnd.m_hWnd) m_dxfWnd.MoveWindow(CRect(2, 24, split - 1, 660));
  m_pReport->setGeometry(split + 1, 24, 1000 - split - 3, 636);
}
