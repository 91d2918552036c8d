// The pore-pressure field dialog and the drawdown water-line dialog.
#include "dialogs/WaterDialogs.h"

#include "dialogs/SlopeCalcDlg.h"
#include "drawkit3d/chang.h"
#include "mfc/msgbox.h"
#include "slopemodel/SlipcalData.h"
#include "slopemodel/SlipcalSketch.h"

CKongXiShuiYaLiDlg::CKongXiShuiYaLiDlg(CSlipcalData& data, CChang& field, int mode, CWnd* parent)
    : CDialog(IDD, parent), m_data(data), m_field(field), m_nMode(mode) {}
CKongXiShuiYaLiDlg::~CKongXiShuiYaLiDlg() = default;

void CKongXiShuiYaLiDlg::BuildLayout(CDialogLayout& l) {
  l.caption = m_nMode ? "请您确认孔隙水压力场" : "孔隙水压力场";
  l.absolute = true;
  l.size = CSize(760, 560);
  l.Place(CtlKind::Frame, IDC_DRAWING, "", CRect(12, 12, 748, 510));
  l.Place(CtlKind::Button, IDOK, m_nMode ? "正确" : "确认", CRect(540, 520, 640, 550));
  l.Place(CtlKind::Button, IDCANCEL, m_nMode ? "错误" : "取消", CRect(648, 520, 748, 550));
}

BOOL CKongXiShuiYaLiDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_pCanvas.reset(NewMemDxf(nullptr));
  // The field is read against the slope alone (the basic sketch): the
  // calculation's search ranges and reinforcement are not the field's.
  Draw_JianTu_Basic(&m_data, m_pCanvas.get(), 0, 0);
  // Only the field's contour lines go over it, in the sketch's millimetres:
  // its opaque colour bands, in the sketch's own colours, would hide the very
  // water line the field is checked against (the lowest band is the water
  // line's blue).
  double lo = 0, hi = 0;
  if (m_field.GetMinMax(lo, hi) && hi > lo) {
    // A line every tenth of the field's range: close enough to read the field
    // between them, few enough to leave the slope readable under them.
    m_pCanvas->Push_ENV();
    m_pCanvas->SetCurColor(7);
    m_field.Trace((hi - lo) / 10.0, m_pCanvas.get(), 1000.0f);
    m_pCanvas->Pop_ENV();
  }
  CreateDxfWnd(this, &m_DrawWnd, IDC_DRAWING, SW_SHOW);
  m_DrawWnd.SetDxf(m_pCanvas.get());
  m_DrawWnd.All();
  return TRUE;
}

BEGIN_MESSAGE_MAP(CDrawdownLineDlg, CDialog)
ON_MESSAGE(WM_INPUT_CHANGED, OnTableUpdate)
ON_MESSAGE(WM_INPUT_REDRAW, OnSketchUpdate)
END_MESSAGE_MAP()

CDrawdownLineDlg::CDrawdownLineDlg(CSlipcalData& data, CWnd* parent) : CDialog(IDD, parent), m_data(data) {
  m_Options.m_bQian = m_Segments.m_bQian = 1;
}
CDrawdownLineDlg::~CDrawdownLineDlg() = default;

void CDrawdownLineDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "降落前水面线";
  l.absolute = true;
  l.size = CSize(420, 520);
  l.Place(CtlKind::Frame, IDC_OPTIONS, "", CRect(12, 12, 408, 120));
  l.Place(CtlKind::Frame, IDC_SEGMENTS, "", CRect(12, 126, 408, 470));
  l.Place(CtlKind::Button, IDOK, "确定", CRect(200, 480, 300, 510));
  l.Place(CtlKind::Button, IDCANCEL, "取消", CRect(308, 480, 408, 510));
}

BOOL CDrawdownLineDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Options.m_pData = m_Segments.m_pData = &m_data;
  CreateEasyTable(this, &m_Options, IDC_OPTIONS, 5);
  CreateEasyTable(this, &m_Segments, IDC_SEGMENTS, 5);
  return TRUE;
}

LRESULT CDrawdownLineDlg::OnTableUpdate(WPARAM, LPARAM) {
  m_Options.UpdateTable();
  m_Segments.UpdateTable();
  return 0;
}
