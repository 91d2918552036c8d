#include "drawkit3d/gui/showdxf.h"

namespace {

constexpr UINT kIdDrawing = 1000;
constexpr UINT kIdShowAll = 1001;

ShowDxfFieldPainter& FieldPainter() {
  static ShowDxfFieldPainter painter;
  return painter;
}

}  // namespace

ShowDxfFieldPainter SetShowDxfFieldPainter(ShowDxfFieldPainter painter) {
  ShowDxfFieldPainter old = std::move(FieldPainter());
  FieldPainter() = std::move(painter);
  return old;
}

void CShowDxfWnd::OnDraw(CDC* dc) {
  if (m_pField && FieldPainter()) FieldPainter()(dc, m_Coor, m_pField);
  CDxfWnd::OnDraw(dc);
}

CShowDxfDlg::CShowDxfDlg(DXF* dxf, CChang* field, CWnd* parent)
    : CDialog(0, parent), m_pDxf(dxf), m_pField(field) {}

void CShowDxfDlg::BuildLayout(CDialogLayout& layout) {
  layout.caption = "图形显示";
  layout.absolute = true;
  layout.size = CSize(800, 600);
  layout.Place(CtlKind::Frame, kIdDrawing, "", CRect(0, 0, 800, 560));
  layout.Place(CtlKind::Button, kIdShowAll, "全图", CRect(600, 566, 690, 594));
  layout.Place(CtlKind::Button, IDOK, "关闭", CRect(700, 566, 790, 594));
}

BOOL CShowDxfDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_wnd.m_nMode = 1;
  m_wnd.m_pField = m_pField;
  CreateDxfWnd(this, &m_wnd, kIdDrawing, SW_SHOW);
  m_wnd.m_pDxf = m_pDxf;
  m_wnd.All();
  return TRUE;
}

BOOL CShowDxfDlg::OnCmdMsg(UINT id, int code, void* extra) {
  if (id == kIdShowAll && code == CN_COMMAND) {
    m_wnd.All();
    return TRUE;
  }
  return CDialog::OnCmdMsg(id, code, extra);
}

int Show_DXF1(DXF* dxf, CChang* field, int, int) {
  CFRect r;
  if (!dxf || !DxfShowAllRect(*dxf, r)) return 0;
  CShowDxfDlg dlg(dxf, field, AfxGetMainWnd());
  dlg.DoModal();
  return 1;
}

int Show_DXF(DXF* dxf, int a, int b) { return Show_DXF1(dxf, nullptr, a, b); }
