#include <QTextDocument>
#include <QWidget>
#include <algorithm>

#include "calc/PorflowCalculate.h"
#include "dialogs/PorflowDialogs.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/gui/report_book.h"
#include "drawkit3d/messages.h"
#include "framework/mainframe.h"
#include "framework/querylist.h"
#include "framework/views.h"
#include "mfc/msgbox.h"

namespace porflow_gui {

namespace {

const char* const kPageNames[CPorflowYXYDlg::kPages] = {"坡面形状",   "节点坐标", "土层定义", "面边界条件",
                                                        "点边界条件", "计算参数", "输出结果"};
const UINT kPageIds[CPorflowYXYDlg::kPages] = {125, 221, 127, 228, 227, 231, 232};
const CSize kPageSize(CDialogLayout::Dlu(0, 0, 370, 120).Width(), CDialogLayout::Dlu(0, 0, 370, 120).Height());
// The pages stand under the tab bar, over the rest of the tab control's area.
const CRect kTabBar = CDialogLayout::Dlu(4, 142, 379, 14);
const CPoint kPageOrigin(kTabBar.left + 4, kTabBar.bottom + 2);

}  // namespace

void StartDialogCanvas(CBase_SGT& cv) {
  cv.New_MemDxf();
  cv.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  cv.Write_Tables();
}

bool ExpandBook(const CString& path) {
  QTextDocument doc;
  if (!LoadReportFile(path, &doc)) return false;
  ExpandReportScripts(&doc, G_strWorkPath);
  return SaveReportRtf(doc, path) != 0;
}

// ---- pages ----------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPorflowPage, CDialog)
ON_MESSAGE(kGridReload, OnReload)
ON_MESSAGE(kGridRedraw, OnRedraw)
ON_MESSAGE(kPageCurveButton, OnCurveButton)
ON_MESSAGE(kGridPick, OnPick)
ON_BN_CLICKED(CPorflowPage::IDC_CURVE_BUTTON, OnTimeCurveButton)
END_MESSAGE_MAP()

void CPorflowPage::BuildLayout(CDialogLayout& l) {
  l.child = true;
  l.absolute = true;
  l.size = m_size;
  for (const Grid& g : m_grids) l.Place(CtlKind::Frame, g.id, "", g.rect);
  if (m_pCurveGrid)
    l.Place(CtlKind::Button, IDC_CURVE_BUTTON, "第1项时间-水头曲线", CRect(504, 130, 643, 160));
}

BOOL CPorflowPage::OnInitDialog() {
  CDialog::OnInitDialog();
  for (const Grid& g : m_grids) CreateEasyTable(this, g.table, g.id, 5);
  UpdateCurveButton();
  return TRUE;
}

void CPorflowPage::RefreshTables() {
  for (const Grid& g : m_grids) g.table->UpdateTable();
  UpdateCurveButton();
}

LRESULT CPorflowPage::OnReload(WPARAM, LPARAM) {
  RefreshTables();
  return 0;
}

LRESULT CPorflowPage::OnRedraw(WPARAM, LPARAM) {
  if (m_pOwner) m_pOwner->SendMessage(kGridRedraw, 0, 0);
  UpdateCurveButton();
  return 0;
}

LRESULT CPorflowPage::OnCurveButton(WPARAM, LPARAM) {
  UpdateCurveButton();
  return 0;
}

LRESULT CPorflowPage::OnPick(WPARAM wp, LPARAM lp) {
  if (m_pOwner) m_pOwner->SendMessage(kGridPick, wp, lp);
  return 0;
}

void CPorflowPage::UpdateCurveButton() {
  CWnd* button = m_pCurveGrid ? GetDlgItem(IDC_CURVE_BUTTON) : nullptr;
  if (!button) return;
  button->ShowWindow(SW_HIDE);
  m_nCurveRow = 0;
  if (!m_pItem || m_pItem->m_nType != 1) return;
  const int r = m_pCurveGrid->GetCurHang();
  const int count = m_bFaces ? m_pItem->m_nFace : m_pItem->m_nPoint;
  if (r < 1 || r > count) return;
  const int kind = m_bFaces ? m_pItem->m_Face[r - 1].m_nKind : m_pItem->m_Point[r - 1].m_nKind;
  const int timed = m_bFaces ? m_pItem->m_Face[r - 1].m_nTime : m_pItem->m_Point[r - 1].m_nTime;
  if (!timed || kind < 0 || kind >= 2) return;
  CString text;
  text.Format(kind == 0 ? "第%d项水头随时间变化曲线" : "第%d项流量随时间变化曲线", r);
  button->SetWindowText(text);
  button->ShowWindow(SW_SHOW);
  m_nCurveRow = r;
}

void CPorflowPage::OnTimeCurveButton() {
  const int r = m_nCurveRow;
  if (!m_pItem || r < 1) return;
  // The editor works on a copy; only OK puts it back.
  if (m_bFaces) {
    CYXYMianBianJie copy = m_pItem->m_Face[r - 1];
    CMianQuXianDlg dlg(copy, this);
    if (dlg.DoModal() == IDOK) m_pItem->m_Face[r - 1] = copy;
  } else {
    CYXYDianBianJie copy = m_pItem->m_Point[r - 1];
    CDianQuXianDlg dlg(copy, this);
    if (dlg.DoModal() == IDOK) m_pItem->m_Point[r - 1] = copy;
  }
  RefreshTables();
}

// ---- the window ----------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPorflowYXYDlg, CDialog)
ON_BN_CLICKED(CPorflowYXYDlg::IDC_CALC, OnCalculate)
ON_BN_CLICKED(CPorflowYXYDlg::IDC_RETURN, OnReturn)
ON_BN_CLICKED(CPorflowYXYDlg::IDC_READ, OnReadData)
ON_BN_CLICKED(CPorflowYXYDlg::IDC_SAVE, OnSaveData)
ON_BN_CLICKED(CPorflowYXYDlg::IDC_READ_WD3, OnReadWD3)
ON_BN_CLICKED(CPorflowYXYDlg::IDC_VIEW_DRAWING, OnViewDrawing)
ON_BN_CLICKED(CPorflowYXYDlg::IDC_VIEW_REPORT, OnViewReport)
ON_BN_CLICKED(CPorflowYXYDlg::IDC_TEMPLATE, OnAddTemplate)
ON_BN_CLICKED(CPorflowYXYDlg::IDC_FLOWNET, OnFlowNet)
ON_BN_CLICKED(CPorflowYXYDlg::IDC_READ_DXF, OnReadDxf)
ON_BN_CLICKED(CPorflowYXYDlg::IDC_TRI_TOOL, OnTriTool)
ON_NOTIFY(TCN_SELCHANGE, CPorflowYXYDlg::IDC_TAB, OnSelchangeTab)
ON_MESSAGE(kGridReload, OnReload)
ON_MESSAGE(kGridRedraw, OnRedraw)
ON_MESSAGE(kGridPick, OnPick)
END_MESSAGE_MAP()

CPorflowYXYDlg::CPorflowYXYDlg(CPorflowData_YXY& item, const std::string& baseName, CWnd* parent)
    : CDialog(IDD, parent), m_item(item), m_strBase(baseName) {}

CPorflowYXYDlg::~CPorflowYXYDlg() = default;

void CPorflowYXYDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "渗流问题有限元分析";
  l.absolute = true;
  const CRect area = CDialogLayout::Dlu(0, 0, 387, 316);
  l.size = CSize(area.Width(), area.Height());
  l.Place(CtlKind::Frame, IDC_SKETCH, "", CDialogLayout::Dlu(4, 0, 379, 142));
  l.Place(CtlKind::Tab, IDC_TAB, "", kTabBar);
  const int y = kPageOrigin.y + kPageSize.cy + 8;
  l.Place(CtlKind::Button, IDC_TRI_TOOL, "剖分", CRect(420, y, 470, y + 28));
  l.Place(CtlKind::Static, IDC_STATIC, "说明", CRect(8, y + 4, 44, y + 26));
  l.Place(CtlKind::Edit, IDC_NAME, "", CRect(46, y, 412, y + 26));
  l.Place(CtlKind::Button, IDC_CALC, "计算", CRect(496, y, 576, y + 28));
  l.Place(CtlKind::Button, IDC_RETURN, "返回", CRect(586, y, 666, y + 28));
  struct Tool {
    UINT id;
    const char* text;
  } tools[] = {{IDC_READ, "读数据"},     {IDC_SAVE, "存数据"},       {IDC_READ_WD3, "读边坡数据"},
               {IDC_READ_DXF, "读DXF"},   {IDC_TEMPLATE, "存模板"},   {IDC_FLOWNET, "准流网图"},
               {IDC_VIEW_REPORT, "查报表"}, {IDC_VIEW_DRAWING, "查图形"}};
  int x = 8;
  for (const Tool& t : tools) {
    l.Place(CtlKind::Button, t.id, t.text, CRect(x, y + 34, x + 78, y + 62));
    x += 83;
  }
}

void CPorflowYXYDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_TAB, m_tab);
  DDX_Text(dx, IDC_NAME, m_strShuoMing);
}

BOOL CPorflowYXYDlg::OnInitDialog() {
  KeepResultNames();
  m_strShuoMing = m_item.m_strName;
  CDialog::OnInitDialog();
  CreateDxfWnd(this, &m_sketchWnd, IDC_SKETCH, SW_SHOW);
  struct Slot {
    CTableWnd* grid;
    UINT id;
    CRect rect;
  };
  // Each grid gets the room its columns and rows need where the page has it;
  // wider lists scroll sideways under rows that stay in sight.
  const std::vector<Slot> placements[kPages] = {
      {{&m_slopeParams, 1103, CRect(4, 4, 298, 140)}, {&m_slope, 1104, CRect(304, 4, 643, 221)}},
      {{&m_nodeCount, 1103, CRect(4, 24, 306, 68)}, {&m_nodes, 1104, CRect(312, 4, 643, 221)}},
      {{&m_zoneCount, 1103, CRect(4, 20, 306, 44)}, {&m_zones, 1104, CRect(312, 4, 643, 221)}},
      {{&m_faceCount, 1103, CRect(4, 2, 300, 26)}, {&m_faces, 1104, CRect(4, 30, 500, 221)}},
      {{&m_pointCount, 1103, CRect(4, 2, 300, 26)}, {&m_points, 1104, CRect(4, 30, 500, 221)}},
      {{&m_params, 1103, CRect(4, 4, 278, 221)},
       {&m_timeSteps, 1104, CRect(282, 4, 526, 221)},
       {&m_initLine, 1019, CRect(530, 4, 643, 221)}},
      {{&m_output, 1103, CRect(4, 4, 288, 221)}, {&m_fluxPoints, 1104, CRect(292, 4, 502, 221)}},
  };
  CPorflowEasyTable* easy[] = {&m_slopeParams, &m_slope, &m_nodeCount, &m_nodes, &m_zoneCount, &m_zones,
                               &m_faces,       &m_points, &m_params,   &m_output, &m_fluxPoints};
  for (CPorflowEasyTable* t : easy) t->m_pItem = &m_item;
  CPorflowCallbackTable* callback[] = {&m_faceCount, &m_pointCount, &m_timeSteps, &m_initLine};
  for (CPorflowCallbackTable* t : callback) t->m_pItem = &m_item;
  for (int p = 0; p < kPages; ++p) {
    m_tab.InsertItem(p, kPageNames[p]);
    auto page = std::make_unique<CPorflowPage>(kPageIds[p], kPageSize);
    page->m_pOwner = this;
    page->m_pItem = &m_item;
    for (const Slot& s : placements[p]) page->Host(s.grid, s.id, s.rect);
    if (p == kFaces) page->SetCurveGrid(&m_faces, true);
    if (p == kPoints) page->SetCurveGrid(&m_points, false);
    page->Create(this);
    page->MoveWindow(CRect(kPageOrigin.x, kPageOrigin.y, kPageOrigin.x + kPageSize.cx, kPageOrigin.y + kPageSize.cy));
    page->ShowWindow(SW_HIDE);
    m_pages[p] = std::move(page);
  }
  // The window's own controls stand over the pages.
  for (CWnd* c : GetChildren())
    if (c->m_hWnd && c->GetDlgCtrlID() != IDC_TAB && !dynamic_cast<CPorflowPage*>(c)) c->m_hWnd->raise();
  m_tab.SetCurSel(0);
  ShowPage(0);
  RedrawSketch();
  return TRUE;
}

void CPorflowYXYDlg::OnCancel() {
  if (m_nPickMode != 0) {
    m_nPickMode = 0;
    return;
  }
  EndDialog(IDOK);
}

void CPorflowYXYDlg::ShowPage(int page) {
  if (page < 0 || page >= kPages) return;
  for (int p = 0; p < kPages; ++p)
    if (m_pages[p]) m_pages[p]->ShowWindow(p == page ? SW_SHOW : SW_HIDE);
  if (m_tab.GetCurSel() != page) m_tab.SetCurSel(page);
}

void CPorflowYXYDlg::OnSelchangeTab(NMHDR*, LRESULT* result) {
  const int page = m_tab.GetCurSel();
  ShowPage(page);
  m_nPickMode = 0;
  if (page >= 0 && page < kPages && m_pages[page]) m_pages[page]->RefreshTables();
  RedrawSketch();
  if (result) *result = 0;
}

void CPorflowYXYDlg::RefreshAllPages() {
  for (auto& page : m_pages)
    if (page) page->RefreshTables();
  RedrawSketch();
}

LRESULT CPorflowYXYDlg::OnReload(WPARAM, LPARAM lp) {
  if (lp == 1001) {
    m_pages[kZones]->RefreshTables();
    m_pages[kNodes]->RefreshTables();
  } else if (lp == 1002) {
    m_pages[kPoints]->RefreshTables();
  } else if (lp == 1003) {
    m_pages[kFaces]->RefreshTables();
  } else {
    RedrawSketch();
  }
  return 0;
}

LRESULT CPorflowYXYDlg::OnRedraw(WPARAM, LPARAM) {
  RedrawSketch();
  return 0;
}

LRESULT CPorflowYXYDlg::OnPick(WPARAM wp, LPARAM lp) {
  const int row = static_cast<int>(wp >> 16);
  switch (lp) {
    case kPickCoordinate: m_nPickMode = 1, m_nPickRow = row - m_item.GetNodeCountWithExtra(); break;
    case kPickZoneCorners: m_nPickMode = 2, m_nPickRow = row; break;
    case kPickPointNodes: m_nPickMode = 3, m_nPickRow = row; break;
    case kPickFaceNodes: m_nPickMode = 4, m_nPickRow = row; break;
    default: return 0;
  }
  if (m_sketchWnd.m_hWnd) m_sketchWnd.SetFocus();
  return 0;
}

void CPorflowYXYDlg::RedrawSketch() {
  auto sketch = std::make_unique<CBase_SGT>();
  StartDialogCanvas(*sketch);
  DrawPorflowSketch(*sketch, m_item, 1);
  const int page = m_tab.m_hWnd ? m_tab.GetCurSel() : 0;
  if (page == kParams || page == kOutput) DrawPorflowModelOverlay(*sketch, m_item, page == kOutput ? 1 : 0);
  m_sketchWnd.SetDxf(sketch.get());
  m_pSketch = std::move(sketch);
  if (m_sketchWnd.m_hWnd) m_sketchWnd.All();
}

bool CPorflowYXYDlg::TakeControls() {
  if (!UpdateData(TRUE)) return false;
  m_item.m_strName = m_strShuoMing;
  return true;
}

void CPorflowYXYDlg::KeepResultNames() {
  if (m_strBase.empty()) return;
  const CString name = m_item.m_strName;
  m_item.SetFileName(m_strBase.c_str());
  m_item.m_strName = name;
}

CString CPorflowYXYDlg::AskFile(BOOL open, const char* filter, const char* start) {
  CFileDialog dlg(open, nullptr, start,
                  open ? OFN_HIDEREADONLY | OFN_FILEMUSTEXIST : OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter, this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() != IDOK) return CString();
  return dlg.GetPathName();
}

void CPorflowYXYDlg::OnReturn() {
  if (!TakeControls()) return;
  EndDialog(IDOK);
}

void CPorflowYXYDlg::OnReadData() {
  const CString path = AskFile(TRUE, "渗流分析数据文件(*.JQ)|*.JQ||", "*.JQ");
  if (path.IsEmpty()) return;
  std::string p = path.GetString();
  if (!m_item.LoadData(p.data())) return;  // the item keeps what it held
  KeepResultNames();
  m_strShuoMing = m_item.m_strName;
  UpdateData(FALSE);
  RefreshAllPages();
}

void CPorflowYXYDlg::OnSaveData() {
  if (!TakeControls()) return;
  const CString path = AskFile(FALSE, "渗流分析数据文件(*.JQ)|*.JQ||", "*.JQ");
  if (path.IsEmpty()) return;
  std::string p = path.GetString();
  const int saved = m_item.SaveData(p.data());
  KeepResultNames();
  if (!saved) AfxMessageBox("数据文件写不进 : " + path, MB_OK | MB_ICONWARNING);
}

void CPorflowYXYDlg::OnReadWD3() {
  const CString path = AskFile(TRUE, "复杂土层稳定数据文件(*.WD3)|*.WD3||", "*.WD3");
  if (path.IsEmpty()) return;
  if (!m_item.ReadWD3File(path.GetString())) return;
  RefreshAllPages();
}

void CPorflowYXYDlg::OnViewDrawing() {
  EndDialog(IDOK);
  ShowItemDrawing(&m_item);
}

void CPorflowYXYDlg::OnViewReport() {
  if (CBbView* view = CurrentReportView()) view->OpenReportFile(G_strWorkPath + m_item.GetRtfFileName(0));
}

void CPorflowYXYDlg::OnAddTemplate() {
  if (!TakeControls()) return;
  if (CMainFrame* frame = GetMainFrame()) frame->AddToTemplateLibrary(0);
}

void CPorflowYXYDlg::OnFlowNet() { RunFlowNetCommand(m_item, this); }

void CPorflowYXYDlg::OnTriTool() { RunTriToolOnZone(m_item, m_zones.GetCurHang() - 1, this); }

void CPorflowYXYDlg::OnReadDxf() {
  if (ImportDxfSection(m_item, this)) RefreshAllPages();
}

void CPorflowYXYDlg::OnCalculate() {
  if (!TakeControls()) return;
  KeepResultNames();
  if (!m_item.ValidateData()) return;  // the checks say what they refuse
  if (G_strWorkPath.IsEmpty() || m_strBase.empty()) {
    AfxMessageBox("没有工作目录，不能计算 !", MB_OK | MB_ICONWARNING);
    return;
  }
  CWnd* button = GetDlgItem(IDC_CALC);
  if (button) button->EnableWindow(FALSE);
  const int r = CalculateYXYItem(m_item, m_strBase);
  if (r == 1) OnFlowNet();  // the flow net is drawn while the results are fresh
  if (button) button->EnableWindow(TRUE);
  if (r != 1) return;
  const CString book = G_strWorkPath + m_item.GetRtfFileName(0);
  if (!ExpandBook(book)) AfxMessageBox("计算书文件写不出 : " + book, MB_OK | MB_ICONWARNING);
  if (CCxView* draw = CurrentDrawView()) draw->ShowDxfFile(G_strWorkPath + m_item.GetDxfFileName(0));
  if (CBbView* view = CurrentReportView()) view->OpenReportFile(book);
  EndDialog(0);
}

int RunPorflowYXYDialog(CPorflowData_YXY& item, const std::string& baseName, CWnd* owner) {
  CPorflowYXYDlg dlg(item, baseName, owner);
  return static_cast<int>(dlg.DoModal());
}

// ---- time curves -----------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CQuXianDlgBase, CDialog)
ON_BN_CLICKED(CQuXianDlgBase::IDC_OK, OnConfirm)
ON_BN_CLICKED(CQuXianDlgBase::IDC_CANCEL, OnAbandon)
ON_BN_CLICKED(CQuXianDlgBase::IDC_PASTE, OnPaste)
ON_MESSAGE(kGridReload, OnReload)
ON_MESSAGE(kGridRedraw, OnRedraw)
ON_MESSAGE(kGridPick, OnPick)
END_MESSAGE_MAP()

void CQuXianDlgBase::BuildLayout(CDialogLayout& l) {
  l.caption = Caption();
  l.absolute = true;
  l.size = CSize(640, 400);
  l.Place(CtlKind::Frame, IDC_PICTURE, "", CRect(8, 8, 380, 352));
  l.Place(CtlKind::Frame, IDC_COUNT, "", CRect(392, 8, 632, 32));
  l.Place(CtlKind::Frame, IDC_CURVE, "", CRect(392, 40, 632, 352));
  if (HasPaste()) l.Place(CtlKind::Button, IDC_PASTE, "粘贴xls", CRect(392, 362, 472, 390));
  l.Place(CtlKind::Button, IDC_OK, "确认", CRect(480, 362, 552, 390));
  l.Place(CtlKind::Button, IDC_CANCEL, "取消", CRect(560, 362, 632, 390));
}

BOOL CQuXianDlgBase::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateDxfWnd(this, &m_picture, IDC_PICTURE, SW_SHOW);
  CreateEasyTable(this, &CountGrid(), IDC_COUNT, 5);
  CreateEasyTable(this, &CurveGrid(), IDC_CURVE, 5);
  RedrawCurve();
  return TRUE;
}

LRESULT CQuXianDlgBase::OnReload(WPARAM, LPARAM) {
  CurveGrid().UpdateTable();
  return 0;
}

LRESULT CQuXianDlgBase::OnRedraw(WPARAM, LPARAM) {
  RedrawCurve();
  return 0;
}

LRESULT CQuXianDlgBase::OnPick(WPARAM wp, LPARAM) {
  if (wp == 1001 && HasPaste()) OnPaste();
  return 0;
}

void CQuXianDlgBase::RedrawCurve() {
  auto dxf = std::make_unique<CBase_SGT>();
  StartDialogCanvas(*dxf);
  DrawCurve(*dxf);
  m_picture.SetDxf(dxf.get());
  m_pCurve = std::move(dxf);
  if (m_picture.m_hWnd) m_picture.All();
}

namespace {

// The frame and the curves of n entries; a face over both value columns.
void DrawCurves(CBase_SGT& dxf, int n, const float* t, const float* v1, const float* v2, const char* yTitle) {
  n = std::clamp(n, 0, kPorflowMaxCurve);
  if (n < 1) return;
  float x0 = t[0], x1 = t[0], y0 = v1[0], y1 = v1[0];
  for (int j = 0; j < n; ++j) {
    x0 = std::min(x0, t[j]), x1 = std::max(x1, t[j]);
    y0 = std::min(y0, v1[j]), y1 = std::max(y1, v1[j]);
    if (v2) y0 = std::min(y0, v2[j]), y1 = std::max(y1, v2[j]);
  }
  const float widen = (y1 - y0) / 10;
  y0 -= widen, y1 += widen;
  dxf.SetCurColor(7);
  dxf.Draw_Curve(0, 0, n, t, v1, x0, x1, y0, y1, 5000, 5000, 10, 10, "时间(天)", yTitle, 1, 0, 0);
  dxf.SetCurColor(3);
  dxf.Draw_Curve(0, 0, n, t, v1, x0, x1, y0, y1, 5000, 5000, 10, 10, "时间(天)", yTitle, 0, 1, 0);
  if (!v2) return;
  dxf.SetCurColor(2);
  dxf.Draw_Curve(0, 0, n, t, v2, x0, x1, y0, y1, 5000, 5000, 10, 10, "时间(天)", yTitle, 0, 1, 0);
}

}  // namespace

CDianQuXianDlg::CDianQuXianDlg(CYXYDianBianJie& record, CWnd* parent)
    : CQuXianDlgBase(229, parent), m_record(record) {
  m_count.m_pRecord = &m_record;
  m_curve.m_pRecord = &m_record;
}

void CDianQuXianDlg::DrawCurve(CBase_SGT& dxf) {
  DrawCurves(dxf, m_record.m_nCurve, m_record.m_fTime, m_record.m_fValues, nullptr,
             m_record.m_nKind == 0 ? "水头(m)" : "流量(m3/天)");
}

CMianQuXianDlg::CMianQuXianDlg(CYXYMianBianJie& record, CWnd* parent)
    : CQuXianDlgBase(230, parent), m_record(record) {
  m_count.m_pRecord = &m_record;
  m_curve.m_pRecord = &m_record;
}

void CMianQuXianDlg::DrawCurve(CBase_SGT& dxf) {
  DrawCurves(dxf, m_record.m_nCurve, m_record.m_fTime, m_record.m_fValue1, m_record.m_fValue2,
             m_record.m_nKind == 0 ? "水位升降量(m)" : "流量(m3/天)");
}

void CMianQuXianDlg::OnPaste() {
  if (!PasteFromClipboard()) return;
  m_count.UpdateTable();
  m_curve.UpdateTable();
  RedrawCurve();
}

}  // namespace porflow_gui

#include <QClipboard>
#include <QGuiApplication>

namespace porflow_gui {

int CMianQuXianDlg::PasteFromClipboard() {
  QClipboard* clip = QGuiApplication::clipboard();
  const QString text = clip ? clip->text() : QString();
  if (text.isEmpty()) {
    AfxMessageBox("无法获得剪贴板数据，请先从Excel中拷贝数据!", MB_OK);
    return 0;
  }
  int columns = 0;
  if (!PasteFaceCurve(m_record, text.toStdString(), columns)) {
    CString s;
    s.Format("所选择的列数必须 = %d，才能粘贴。", columns);
    AfxMessageBox(s, MB_OK);
    return 0;
  }
  return 1;
}

}  // namespace porflow_gui
