// The commands every item dialog of the program shares.
#include "dialogs/ItemDlg.h"

#include "dialogs/DialogSupport.h"
#include "drawkit3d/globals.h"
#include "framework/mainframe.h"
#include "framework/querylist.h"
#include "framework/views.h"
#include "dialogs/HuaPoTables.h"

using pinwall_dialogs::Warn;

void NewSketchDrawing(CBase_SGT& canvas) {
  canvas.New_MemDxf();
  canvas.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  canvas.Write_Tables();
}

void NewCalcDrawing(CBase_SGT& canvas) {
  NewSketchDrawing(canvas);
  canvas.SetCurStyle("HZ");
}

BEGIN_MESSAGE_MAP(CPinwallItemDlg, CDialog)
ON_BN_CLICKED(CPinwallItemDlg::IDC_RETURN, OnReturn)
ON_BN_CLICKED(CPinwallItemDlg::IDC_READ, OnReadData)
ON_BN_CLICKED(CPinwallItemDlg::IDC_SAVE, OnSaveData)
ON_BN_CLICKED(CPinwallItemDlg::IDC_VIEW_DRAWING, OnViewDrawing)
ON_BN_CLICKED(CPinwallItemDlg::IDC_VIEW_REPORT, OnViewReport)
ON_BN_CLICKED(CPinwallItemDlg::IDC_TEMPLATE, OnAddTemplate)
ON_MESSAGE(pinwall_tables::kSketchUpdate, OnSketchUpdate)
END_MESSAGE_MAP()

CPinwallItemDlg::CPinwallItemDlg(UINT idd, CJsBaseData& item, const std::string& baseName, const char* filter,
                                 const char* pattern, int templateIndex, CWnd* parent)
    : CDialog(idd, parent),
      m_strBase(baseName),
      m_item(item),
      m_filter(filter),
      m_pattern(pattern),
      m_templateIndex(templateIndex) {}

void CPinwallItemDlg::PlaceHead(CDialogLayout& l, const char* caption, const CFrameLayout& f, const char* calcLabel) {
  l.caption = caption;
  l.absolute = true;
  const CRect whole = f.whole.Pixels();
  l.size = CSize(whole.Width(), whole.Height());
  l.Place(CtlKind::Static, IDC_STATIC, "说明", f.label.Pixels());
  l.Place(CtlKind::Edit, IDC_NAME, "", f.name.Pixels(), ES_AUTOHSCROLL);
  l.Place(CtlKind::Frame, IDC_SKETCH, "", f.sketch.Pixels());
  l.Place(CtlKind::Frame, IDC_PICTURE, "", f.picture.Pixels());
  // The tab bar is the strip of the tab control; the pages stand below it in the control's rectangle.
  const CRect tab = f.tab.Pixels();
  l.Place(CtlKind::Tab, IDC_TAB, "", CRect(tab.left, tab.top, tab.right, f.PageArea().top));
  l.Place(CtlKind::Button, IDC_CALCULATE, calcLabel, f.calc.Pixels());
  l.Place(CtlKind::Button, IDC_RETURN, "返回", f.ret.Pixels());
}

void CPinwallItemDlg::PlaceFileButtons(CDialogLayout& l) {
  // Tiny and hidden: the engineer reaches them through the menu "辅助功能".
  l.Place(CtlKind::Button, IDC_READ, "读数据", CRect(0, 0, 6, 6));
  l.Place(CtlKind::Button, IDC_SAVE, "存数据", CRect(0, 0, 6, 6));
  l.Place(CtlKind::Button, IDC_VIEW_DRAWING, "查简图", CRect(0, 0, 6, 6));
  l.Place(CtlKind::Button, IDC_VIEW_REPORT, "查报表", CRect(0, 0, 6, 6));
}

void CPinwallItemDlg::InstallMenu() {
  for (UINT id : {IDC_READ, IDC_SAVE, IDC_VIEW_DRAWING, IDC_VIEW_REPORT})
    if (CWnd* b = GetDlgItem(int(id))) b->ShowWindow(SW_HIDE);
  CMenu menu;
  menu.LoadMenu({{"辅助功能",
                  {{"读入数据文件", IDC_READ},
                   {"数据存盘到文件", IDC_SAVE},
                   {"查看计算图形结果", IDC_VIEW_DRAWING},
                   {"查看计算报表结果", IDC_VIEW_REPORT},
                   {"计算", IDC_CALCULATE},
                   {},
                   {"将此例题加入模板库", IDC_TEMPLATE},
                   {},
                   {"返回", IDC_RETURN}}}});
  SetMenu(&menu);
}

bool CPinwallItemDlg::TakeControls() {
  if (!UpdateData(TRUE)) return false;
  m_item.m_strName = m_strShuoMing;
  return true;
}

void CPinwallItemDlg::KeepResultNames() {
  if (m_strBase.empty()) return;
  const CString name = m_item.m_strName;
  m_item.SetFileName(m_strBase.c_str());
  m_item.m_strName = name;
}

void CPinwallItemDlg::OnReturn() {
  if (!TakeControls()) return;
  EndDialog(IDOK);
}

CString CPinwallItemDlg::AskFile(BOOL open) {
  CFileDialog dlg(open, nullptr, m_pattern,
                  open ? OFN_HIDEREADONLY | OFN_FILEMUSTEXIST : OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, m_filter, this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() != IDOK) return CString();
  return dlg.GetPathName();
}

void CPinwallItemDlg::OnReadData() {
  CString path = AskFile(TRUE);
  if (path.IsEmpty()) return;
  std::string p = path.GetString();
  if (!m_item.LoadData(p.data())) {
    Warn("数据文件读不出 : " + path);
    return;
  }
  KeepResultNames();
  m_strShuoMing = m_item.m_strName;
  UpdateData(FALSE);
  ShowReadItem();
}

void CPinwallItemDlg::OnSaveData() {
  if (!TakeControls()) return;
  CString path = AskFile(FALSE);
  if (path.IsEmpty()) return;
  std::string p = path.GetString();
  const int saved = m_item.SaveData(p.data());
  KeepResultNames();
  if (!saved) Warn("数据文件写不进 : " + path);
}

void CPinwallItemDlg::OnViewDrawing() {
  if (!TakeControls()) return;
  EndDialog(IDOK);
  // An item of several result drawings offers them in the result-query list.
  ShowItemDrawing(&m_item);
}

void CPinwallItemDlg::OnViewReport() {
  if (CBbView* view = CurrentReportView()) view->OpenReportFile(G_strWorkPath + m_item.GetRtfFileName(0));
}

void CPinwallItemDlg::OnAddTemplate() {
  if (!TakeControls()) return;
  // The library belongs to the main frame; a dialog on its own has none.
  if (CBaseMFrame* frame = GetMainFrame()) frame->AddToTemplateLibrary(m_templateIndex);
}

LRESULT CPinwallItemDlg::OnSketchUpdate(WPARAM, LPARAM) {
  RedrawSketch();
  return 0;
}

void CPinwallItemDlg::RedrawSketch() {
  auto sketch = std::make_unique<CBase_SGT>();
  NewSketchDrawing(*sketch);
  DrawSketch(*sketch);
  m_dxfWnd.SetDxf(sketch.get());
  m_pDxf = std::move(sketch);
  if (m_dxfWnd.m_hWnd) m_dxfWnd.All();
}
