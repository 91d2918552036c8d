#include "capz/SgtDlg.h"

#include "capz/ZmTables.h"
#include "codebook/pen.h"
#include "mfc/paths.h"
#include "pilex/capdesign.h"

BEGIN_MESSAGE_MAP(CSgtDlg, CDialog)
ON_BN_CLICKED(CSgtDlg::IDC_RETURN, OnReturn)
ON_BN_CLICKED(CSgtDlg::IDC_BARS, OnBars)
ON_BN_CLICKED(CSgtDlg::IDC_SAVE_DXF, OnSaveDxf)
ON_NOTIFY(TCN_SELCHANGE, CSgtDlg::IDC_TAB, OnSelchangeTab)
ON_MESSAGE(capz::kSketchUpdate, OnSketchUpdate)
END_MESSAGE_MAP()

CSgtDlg::CSgtDlg(CCapdesignData* model, CWnd* parent) : CDialog(IDD, parent), m_pData(model) {}

CSgtDlg::~CSgtDlg() = default;

void CSgtDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "计算结果施工图";
  l.absolute = true;
  l.size = CSize(1200, 720);
  l.Place(CtlKind::Tab, IDC_TAB, "Tab2", CRect(8, 8, 400, 36));
  l.Place(CtlKind::Frame, IDC_DRAWING, "施工图", CRect(8, 40, 1192, 670));
  l.Place(CtlKind::Button, IDC_BARS, "选筋", CRect(860, 680, 940, 710));
  // Inserting into a running CAD program is not offered here: the drawing is saved instead.
  l.Place(CtlKind::Button, IDC_SAVE_DXF, "图形保存为DXF文件", CRect(946, 680, 1100, 710));
  l.Place(CtlKind::Button, IDC_RETURN, "返回", CRect(1112, 680, 1192, 710));
}

void CSgtDlg::FillPileFromModel() {
  m_sgt.m_pData = m_pData;
  m_sgt.IniData_FromModel();
  CZM_SGT_Zhuang& z = m_sgt.m_Zhuang;
  // Every main bar of the schedule runs the pile's length less 100 mm at each end.
  for (COneSteel& s : z.m_arrSteel) {
    s.m_nGrade = m_pData->m_Zhuang.m_nZhuJinDj;
    s.m_nExtra1 = static_cast<int>(z.m_fL - 200);
    s.m_nExtra2 = 100;
  }
  m_sgt.Get_PeiJinAs();
}

BOOL CSgtDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  FillPileFromModel();
  CreateDxfWnd(this, &m_dxfWnd, IDC_DRAWING, 1);
  m_sgt.m_MaoSuo.m_pModel = m_pData;
  m_sgt.m_MaoSuo.IniData_FromZT();
  m_tab.InsertItem(0, "桩");
  m_tab.InsertItem(1, "锚索");
  m_tab.InsertItem(2, m_pData->m_nZhiHuType == 1 ? "板" : "墙");
  m_tab.SetCurSel(0);
  m_sgt.m_nSGTType = 0;
  Redraw();
  SetWindowText("计算结果施工图");
  return TRUE;
}

int CSgtDlg::Redraw() {
  auto pen = std::make_unique<CPenSGT>();
  pen->SetCurStyle("HZ");
  const int drawn = m_sgt.Draw_SGT(pen.get(), 0, 0);
  m_dxfWnd.SetDxf(pen.get());
  m_pPen = std::move(pen);
  if (m_dxfWnd.m_hWnd) m_dxfWnd.All();
  return drawn;
}

void CSgtDlg::OnSelchangeTab(NMHDR*, LRESULT* result) {
  const int tab = m_tab.GetCurSel();
  if (CWnd* bars = GetDlgItem(IDC_BARS)) bars->ShowWindow(tab == 0 ? SW_SHOW : SW_HIDE);
  m_sgt.m_nSGTType = tab;
  Redraw();
  if (result) *result = 0;
}

LRESULT CSgtDlg::OnSketchUpdate(WPARAM, LPARAM) {
  Redraw();
  return 0;
}

void CSgtDlg::OnBars() {
  m_sgt.Get_PeiJinAs();
  SendMessage(capz::kSketchUpdate, 0, 0);
}

void CSgtDlg::OnSaveDxf() {
  CFileDialog dlg(FALSE, "dxf", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "AutoCAD交换文件(*.DXF)|*.DXF||", this);
  if (dlg.DoModal() != IDOK) return;
  CString path = dlg.GetPathName();
  if (path.Find('.', std::max(0, path.ReverseFind('/'))) < 0) path += ".dxf";
  if (m_pPen && m_pPen->GetEntityCount() > 0) m_pPen->Write_MemDxf_To_File(path);
}
