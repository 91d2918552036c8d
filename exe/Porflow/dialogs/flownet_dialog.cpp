/*
 * Lets the user choose which seepage result to see, confirm a pressure field and build a flow net
 * by hand. RunFlowNetCommand settles the time index, then CFlowNetDlg loads that result into its
 * model and passes the model to the pane. Buttons and pane clicks change the stored equipotential
 * lines, phreatic lines and flow paths, after which Rebuild composes them into a new drawing.
 * Confirming composes the same lists again and writes them to a file. Geometry is kept in metres
 * and scaled only when it meets a drawing or a click.
 */
#include <QAbstractButton>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "calc/PorflowCalculate.h"
#include "dialogs/PorflowDialogs.h"
#include "drawkit3d/globals.h"
#include "mfc/msgbox.h"

namespace porflow_gui {

namespace {

constexpr float kScale = 1000.0f;

// Whether the segment A-B passes through the square of half side h around P.
bool SegmentHitsSquare(float px, float py, float h, float ax, float ay, float bx, float by) {
  // t0 to t1 is the part of the segment still inside the square, as fractions of A-B, and each
  // axis narrows it. For A(0,0), B(10,0), P(5,1) and h = 2, the x axis leaves 0.3 to 0.7. The y
  // axis has no extent, but its range -1 to 3 contains 0, so the segment hits.
  float t0 = 0.0f, t1 = 1.0f;
  const float d[2] = {bx - ax, by - ay};
  const float lo[2] = {px - h - ax, py - h - ay}, hi[2] = {px + h - ax, py + h - ay};
  for (int k = 0; k < 2; ++k) {
    // A segment with no extent along this axis would divide by zero. It can only hit if its fixed
    // coordinate lies within the square, so that is tested directly. A segment of zero length is
    // thereby tested as a point.
    if (d[k] == 0.0f) {
      if (lo[k] > 0.0f || hi[k] < 0.0f) return false;
      continue;
    }
    float a = lo[k] / d[k], b = hi[k] / d[k];
    // A segment running towards smaller coordinates gives the two crossings in reverse order.
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a), t1 = std::min(t1, b);
    // The ranges for the two axes do not overlap, so the segment passes the square by.
    if (t0 > t1) return false;
  }
  return true;
}

}  // namespace

// The position in this list is the time index used by the dialogs: 0 is the initial state and k is
// the end of step k. Three time segments give four texts, at positions 0 to 3. Entries added by a
// dialog must therefore come after these.
std::vector<CString> TimeStepTexts(const CPorflowData_YXY& item) {
  std::vector<CString> texts{"初始状态"};
  for (int i = 0; i < item.m_nTimeSegment; ++i) {
    CString s;
    s.Format("第%d步：累计时间%.3f天", i + 1, item.GetLeiJiShiJian(i));
    texts.push_back(s);
  }
  return texts;
}

// ---- which result -------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CQueryDlg, CDialog)
ON_CBN_SELCHANGE(CQueryDlg::IDC_TIME, OnTimeChanged)
ON_LBN_DBLCLK(CQueryDlg::IDC_CONTENT, OnOK)
END_MESSAGE_MAP()

void CQueryDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "选择查询内容";
  l.absolute = true;
  l.size = CSize(360, 380);
  l.Place(CtlKind::Static, IDC_STATIC, "时间:", CRect(12, 12, 60, 34));
  l.Place(CtlKind::ComboList, IDC_TIME, "", CRect(64, 10, 348, 36));
  l.Place(CtlKind::Static, IDC_STATIC, "内容:", CRect(12, 46, 60, 68));
  l.Place(CtlKind::ListBox, IDC_CONTENT, "", CRect(12, 70, 348, 330));
  l.Place(CtlKind::Button, IDOK, "确认", CRect(180, 340, 260, 368));
  l.Place(CtlKind::Button, IDCANCEL, "取消", CRect(268, 340, 348, 368));
}

BOOL CQueryDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* time = static_cast<CComboBox*>(GetDlgItem(IDC_TIME));
  for (const CString& t : TimeStepTexts(m_item)) time->AddString(t);
  time->AddString("各时间步的浸润面变化情况");
  // The remembered choice may come from an item with more steps. The last valid position is
  // m_nTimeSegment + 1, the extra entry added above: with three segments, 0 to 3 are states and 4
  // is the change of the phreatic surface.
  m_nTime = std::clamp(m_nTime, 0, m_item.m_nTimeSegment + 1);
  time->SetCurSel(m_nTime);
  FillContents();
  return TRUE;
}

// Refills the list for the selected time. The entry after the last step has no contents to choose
// from, so its list stays empty.
void CQueryDlg::FillContents() {
  auto* list = static_cast<CListBox*>(GetDlgItem(IDC_CONTENT));
  auto* time = static_cast<CComboBox*>(GetDlgItem(IDC_TIME));
  list->ResetContent();
  if (time->GetCurSel() > m_item.m_nTimeSegment) return;
  // The contents a steady item registers, without the sketch and the flow net.
  CPorflowData_YXY contents;
  contents.SetFileName("123");
  // The first and last titles are skipped, so row 0 of the list is title 1. With six titles the
  // rows 0 to 3 show titles 1 to 4, and m_nContent holds the row, not the title number.
  for (int i = 1; i + 1 < contents.GetResultNum(); ++i) list->AddString(contents.GetResultTitle(i));
  // Brings a remembered row back into the list. The inner maximum keeps the upper bound at 0 when
  // the list is empty, because clamp needs a range that is not reversed.
  m_nContent = std::clamp(m_nContent, 0, std::max(list->GetCount() - 1, 0));
  list->SetCurSel(m_nContent);
}

void CQueryDlg::OnTimeChanged() { FillContents(); }

// Both selections are copied into members before the dialog ends, since the caller reads them
// after DoModal. A double click on a content arrives here too.
void CQueryDlg::OnOK() {
  m_nTime = static_cast<CComboBox*>(GetDlgItem(IDC_TIME))->GetCurSel();
  m_nContent = static_cast<CListBox*>(GetDlgItem(IDC_CONTENT))->GetCurSel();
  EndDialog(IDOK);
}

void CConfirmPressureDlg::BuildLayout(CDialogLayout& l) {
  // The same window serves as a question or as a plain display. Only the wording changes: the
  // button identifiers stay the same, so the caller can test for IDOK in both cases.
  l.caption = m_bConfirm ? "请您确认初始压力水头场" : "孔隙水压力场";
  l.absolute = true;
  l.size = CSize(560, 420);
  l.Place(CtlKind::Frame, IDC_PANE, "", CRect(8, 8, 552, 370));
  l.Place(CtlKind::Button, IDOK, m_bConfirm ? "正确" : "确认", CRect(376, 380, 456, 410));
  l.Place(CtlKind::Button, IDCANCEL, m_bConfirm ? "错误" : "取消", CRect(464, 380, 544, 410));
}

BOOL CConfirmPressureDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The drawing is held by the dialog while the window receives only a pointer to it, so it has to
  // live as long as the window shows it.
  m_pDrawing.reset(NewMemDxf());
  StartDialogCanvas(*m_pDrawing);
  // The field's colours under the sketch, as the drawing view paints a result field.
  m_field.Fill(m_pDrawing.get(), kScale);
  Draw_JianTu_YXY(m_item, *m_pDrawing, 0);
  CreateDxfWnd(this, &m_wnd, IDC_PANE, SW_SHOW);
  m_wnd.SetDxf(m_pDrawing.get());
  if (m_wnd.m_hWnd) m_wnd.All();
  return TRUE;
}

// Returns 1 only when the user accepts the field; leaving the dialog with any other result gives
// 0.
int ConfirmInitialField(const CPorflowData_YXY& item, CChang& field, CWnd* parent) {
  CConfirmPressureDlg dlg(item, field, parent);
  return dlg.DoModal() == IDOK ? 1 : 0;
}

// Returns 0 if the item cannot be loaded or the user cancels, otherwise 1. A confirmed query also
// returns 1 when the result file does not open, in which case nothing is added to the drawing.
int QueryUnsteadyResult(const char* itemPath, const char* resultPath, CBase_SGT& drawing, CWnd* owner) {
  // The choice of the last query, for the rest of the run.
  static int s_time = 0, s_content = 0;
  // Cleared before the first exit, so a failed or cancelled query leaves no step contour from an
  // earlier one.
  G_strStepContour.clear();
  auto item = std::make_unique<CPorflowData_YXY>();
  if (!itemPath || !item->LoadData(std::string(itemPath))) return 0;
  CQueryDlg dlg(*item, owner);
  dlg.m_nTime = s_time;
  dlg.m_nContent = s_content;
  if (dlg.DoModal() != IDOK) return 0;
  // Stored only after confirmation; cancelling keeps the choice of the last confirmed query.
  s_time = dlg.m_nTime;
  s_content = dlg.m_nContent;
  if (FILE* fp = resultPath ? std::fopen(resultPath, "rb") : nullptr) {
    DrawYXYStepResult(s_time, s_content, drawing, *item, fp);
    std::fclose(fp);
  }
  return 1;
}

void CSelectTimeDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "选择要生成准流网图的时间";
  l.absolute = true;
  l.size = CSize(360, 130);
  l.Place(CtlKind::GroupBox, IDC_STATIC, "", CRect(8, 4, 352, 76));
  l.Place(CtlKind::Static, IDC_STATIC, "时间:", CRect(20, 30, 64, 52));
  l.Place(CtlKind::ComboList, IDC_TIME, "", CRect(68, 28, 340, 54));
  l.Place(CtlKind::Button, IDOK, "确认", CRect(180, 90, 260, 118));
  l.Place(CtlKind::Button, IDCANCEL, "取消", CRect(268, 90, 348, 118));
}

BOOL CSelectTimeDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* time = static_cast<CComboBox*>(GetDlgItem(IDC_TIME));
  for (const CString& t : TimeStepTexts(m_item)) time->AddString(t);
  time->SetCurSel(0);
  return TRUE;
}

void CSelectTimeDlg::OnOK() {
  // A combo box without a selection reports a negative position, which is taken as the initial
  // state.
  m_nTime = std::max(static_cast<CComboBox*>(GetDlgItem(IDC_TIME))->GetCurSel(), 0);
  EndDialog(IDOK);
}

// ---- equipotential lines ------------------------------------------------------------------

void CAddEquipotentialDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "增加等势线";
  l.absolute = true;
  l.size = CSize(300, 190);
  const char* labels[] = {"起始水头值(m)", "终止水头值(m)", "间隔数", "字高(mm)"};
  const UINT ids[] = {IDC_START, IDC_END, IDC_COUNT, IDC_HEIGHT};
  for (int i = 0; i < 4; ++i) {
    // Rows are 34 pixels apart and the index ties each label to its edit field. Row 2, the
    // interval count, has its label from 82 to 106 and its field from 80 to 106.
    l.Place(CtlKind::Static, IDC_STATIC, labels[i], CRect(12, 14 + 34 * i, 140, 38 + 34 * i));
    l.Place(CtlKind::Edit, ids[i], "", CRect(144, 12 + 34 * i, 288, 38 + 34 * i));
  }
  l.Place(CtlKind::Button, IDOK, "确认", CRect(120, 152, 200, 180));
  l.Place(CtlKind::Button, IDCANCEL, "取消", CRect(208, 152, 288, 180));
}

void CAddEquipotentialDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_START, m_fStart);
  DDX_Text(dx, IDC_END, m_fEnd);
  DDX_Text(dx, IDC_COUNT, m_nCount);
  DDX_Text(dx, IDC_HEIGHT, m_fHeight);
}

void CAddEquipotentialDlg::OnOK() {
  // If a field cannot be read, the dialog stays open. Going on would check and return values the
  // user did not enter.
  if (!UpdateData(TRUE)) return;
  if (m_nCount < 1 || m_nCount > 1000) {
    AfxMessageBox("间隔数必须在1~1000之间", MB_OK);
    return;
  }
  EndDialog(IDOK);
}

// ---- the flow net -------------------------------------------------------------------------

void CChangWnd::OnDraw(CDC* dc) {
  if (QPainter* p = dc ? dc->GetPainter() : nullptr) {
    const CRect r = Client();
    // The right and bottom of a rectangle lie just outside it, so one is subtracted to reach the
    // last visible pixel: a width of 200 ends at 199.
    const int l = r.left, t = r.top, rt = r.right - 1, b = r.bottom - 1;
    auto edge = [&](int inset, QColor upperLeft, QColor lowerRight) {
      p->setPen(upperLeft);
      p->drawLine(l + inset, b - inset, l + inset, t + inset);
      p->drawLine(l + inset, t + inset, rt - inset, t + inset);
      p->setPen(lowerRight);
      p->drawLine(rt - inset, t + inset, rt - inset, b - inset);
      p->drawLine(rt - inset, b - inset, l + inset, b - inset);
    };
    // Two nested edges, dark at the upper left and light at the lower right, make the pane look
    // sunken. They are drawn first and the drawing itself follows.
    edge(0, QColor(128, 128, 128), QColor(255, 255, 255));
    edge(1, QColor(0, 0, 0), QColor(192, 192, 192));
  }
  CDxfWnd::OnDraw(dc);
}

void CChangWnd::OnLButtonDown(UINT flags, CPoint p) {
  // Only the three editing modes report clicks, and only once a receiver is set. The point goes
  // from pixels to drawing units and then to metres. The base class gets the click in every mode.
  if (m_nEditMode >= 1 && m_nEditMode <= 3 && onClick) {
    float x, y;
    m_Coor.DPtoFP(p, x, y);
    onClick(x / kScale, y / kScale);
  }
  CDxfWnd::OnLButtonDown(flags, p);
}

BEGIN_MESSAGE_MAP(CFlowNetDlg, CDialog)
ON_BN_CLICKED(CFlowNetDlg::IDC_ADD_LINES, OnAddLines)
ON_BN_CLICKED(CFlowNetDlg::IDC_DEL_LINE, OnDeleteLine)
ON_BN_CLICKED(CFlowNetDlg::IDC_ADD_PATH, OnAddPath)
ON_BN_CLICKED(CFlowNetDlg::IDC_DEL_PATH, OnDeletePath)
END_MESSAGE_MAP()

CFlowNetDlg::CFlowNetDlg(CPorflowData_YXY& item, int timeIndex, CWnd* parent)
    : CDialog(IDD, parent), m_item(item), m_nTime(timeIndex) {}

void CFlowNetDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "生成准流网图";
  l.absolute = true;
  l.size = CSize(760, 560);
  const struct {
    UINT id;
    const char* text;
  } buttons[] = {{IDC_ADD_LINES, "加等势线"}, {IDC_DEL_LINE, "删等势线"}, {IDC_ADD_PATH, "加流径"},
                 {IDC_DEL_PATH, "删流径"},    {IDOK, "确认"},           {IDCANCEL, "取消"}};
  // Buttons are 96 wide with a step of 104, leaving gaps of 8. The sixth starts at 528 and ends at
  // 624, inside the 760 of the window.
  int x = 8;
  for (const auto& b : buttons) {
    l.Place(CtlKind::Button, b.id, b.text, CRect(x, 2, x + 96, 28));
    x += 104;
  }
  l.Place(CtlKind::Frame, IDC_PANE, "", CRect(0, 32, 760, 560));
}

BOOL CFlowNetDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // A failed load does not close the window. The sketch is still shown, but OnAddLines and ClickAt
  // then do nothing.
  m_bLoaded = LoadFlowNetResults(m_fem, m_item, m_nTime) != 0;
  // The model must be loaded and attached before BuildField is called.
  m_pane.m_pModel = &m_fem;
  m_pane.BuildField();
  m_pane.onClick = [this](float x, float y) { ClickAt(x, y); };
  CreateDxfWnd(this, &m_pane, IDC_PANE, SW_SHOW);
  const struct {
    UINT id;
    const char* tip;
  } tips[] = {{IDC_DEL_LINE, "请用鼠标左键点击要删除的等势线"},
              {IDC_ADD_PATH, "请用鼠标左键点击流径经过的一个点，注意“流径”不是传统意义上的“流线”"},
              {IDC_DEL_PATH, "请用鼠标左键点击要删除的流径，注意“流径”不是传统意义上的“流线”"}};
  for (const auto& t : tips)
    if (CWnd* b = GetDlgItem(t.id); b && b->m_hWnd) b->m_hWnd->setToolTip(QString::fromUtf8(t.tip));
  Rebuild();
  if (m_pane.m_hWnd) m_pane.All();
  return TRUE;
}

// Mode 0 means no editing, 1 deletes a line, 2 adds a path and 3 deletes a path. The order of the
// identifiers must match, because button i is pressed for mode i + 1.
void CFlowNetDlg::SetMode(int mode) {
  m_pane.m_nEditMode = mode;
  const UINT ids[] = {IDC_DEL_LINE, IDC_ADD_PATH, IDC_DEL_PATH};
  for (int i = 0; i < 3; ++i)
    if (CWnd* b = GetDlgItem(ids[i]))
      if (auto* button = qobject_cast<QAbstractButton*>(b->m_hWnd)) {
        // Qt ignores setChecked on a button that is not checkable, so this has to come first.
        button->setCheckable(true);
        button->setChecked(mode == i + 1);
      }
}

void CFlowNetDlg::AddLines(float start, float end, int n, float textHeight) {
  // There is one text height for the whole net, so a new value also changes the labels of lines
  // added earlier.
  m_fTextHeight = textHeight;
  // The field is stored before the first EquipotentialLine call, which receives a level value but
  // no model.
  SaveEquipotentialField(m_fem);
  for (const FlowNetLevel& level : EquipotentialLevels(start, end, n))
    m_lines.push_back({EquipotentialLine(level.value), level});
  for (const auto& line : m_fem.TracePhreatic()) m_phreatic.push_back(line);
  Rebuild();
}

void CFlowNetDlg::OnAddLines() {
  // Any click mode ends here, even if the dialog below is cancelled or there is no result to work
  // on.
  SetMode(0);
  if (!m_bLoaded || m_fem.m_aNode.empty()) return;
  CAddEquipotentialDlg dlg(this);
  // The suggested range is the lowest to the highest head of the nodes: heads of 3, 8.5 and 5 give
  // 3 to 8.5. Starting from the first node needs a node list that is not empty, which is checked
  // above.
  dlg.m_fStart = dlg.m_fEnd = m_fem.m_aNode.front().m_fH;
  for (const CPorflowNode& n : m_fem.m_aNode) {
    dlg.m_fStart = std::min(dlg.m_fStart, n.m_fH);
    dlg.m_fEnd = std::max(dlg.m_fEnd, n.m_fH);
  }
  dlg.m_nCount = 10;
  dlg.m_fHeight = 400;
  if (dlg.DoModal() != IDOK) return;
  AddLines(dlg.m_fStart, dlg.m_fEnd, dlg.m_nCount, dlg.m_fHeight);
}

void CFlowNetDlg::ClickAt(float x, float y) {
  if (!m_bLoaded) return;
  // A square of ten pixels either side of the click, in metres.
  const float half = m_pane.m_Coor.GetScale() > 0 ? static_cast<float>(m_pane.m_Coor.DPtoFP(10)) / kScale : 0.0f;
  // A line counts as hit when any segment of any of its pieces crosses the square.
  auto nearLine = [&](const Line& l) {
    for (const EquipotentialPiece& p : l.pieces)
      for (const FlowNetSegment& s : p)
        if (SegmentHitsSquare(x, y, half, s.x1, s.y1, s.x2, s.y2)) return true;
    return false;
  };
  auto nearPath = [&](const Path& p) {
    const FlowNetPolyline& path = p.points;
    for (size_t i = 0; i + 1 < path.size(); ++i)
      if (SegmentHitsSquare(x, y, half, path[i].first, path[i].second, path[i + 1].first, path[i + 1].second))
        return true;
    return false;
  };
  switch (m_pane.m_nEditMode) {
    case 1:
      // One click removes at most one line: where several are near, the one added first goes.
      if (auto it = std::find_if(m_lines.begin(), m_lines.end(), nearLine); it != m_lines.end()) m_lines.erase(it);
      break;
    case 2: {
      Path path;
      // The trace gets a tenth of the mesh length and reports in path.click where the clicked
      // point lies among the points. Compose needs that index to draw both directions.
      path.points = TraceFlowPath(m_pane.m_Chang, x, y, m_item.m_fMeshLength / 10, &path.click);
      // An empty trace adds no path.
      if (!path.points.empty()) m_paths.push_back(std::move(path));
      break;
    }
    case 3:
      if (auto it = std::find_if(m_paths.begin(), m_paths.end(), nearPath); it != m_paths.end()) m_paths.erase(it);
      break;
    default: return;
  }
  Rebuild();
}

// Serves both the screen and the saved file, so what is saved matches what is shown. The order of
// drawing decides what lies on top.
void CFlowNetDlg::Compose(CBase_SGT& dxf) const {
  StartDialogCanvas(dxf);
  Draw_JianTu_YXY(m_item, dxf, 0);
  // The phreatic lines belong to the sketch drawing; the equipotential lines
  // and then the flow paths come over it as drawings of their own.
  auto line = [&](const std::pair<float, float>& a, const std::pair<float, float>& b) {
    dxf.Draw_Line(a.first * kScale, a.second * kScale, b.first * kScale, b.second * kScale);
  };
  dxf.Push_ENV();
  dxf.SetCurColor(1);
  for (const FlowNetPolyline& p : m_phreatic)
    for (size_t i = 0; i + 1 < p.size(); ++i) line(p[i], p[i + 1]);
  dxf.Pop_ENV();
  dxf.Push_ENV();
  for (const Line& l : m_lines) {
    dxf.SetCurColor(l.level.colour);
    DrawEquipotential(dxf, l.pieces, l.level.label.c_str(), m_fTextHeight);
  }
  // A path is drawn as it was traced: from the clicked point downstream, then
  // from the clicked point upstream.
  dxf.SetCurColor(2);
  for (const Path& p : m_paths) {
    const FlowNetPolyline& q = p.points;
    // With five points and click = 2 this draws 2-3 and 3-4, and the next loop draws 2-1 and 1-0.
    // The test against the size in that loop also stops an index beyond the points.
    for (size_t i = p.click; i + 1 < q.size(); ++i) line(q[i], q[i + 1]);
    for (size_t i = p.click; i > 0 && i < q.size(); --i) line(q[i], q[i - 1]);
  }
  dxf.Pop_ENV();
}

void CFlowNetDlg::Rebuild() {
  auto shown = std::make_unique<CBase_SGT>();
  Compose(*shown);
  // The pane is given the new drawing before the old one is released by the assignment below. In
  // the reverse order it would briefly point at a deleted drawing.
  m_pane.SetDxf(shown.get());
  m_pShown = std::move(shown);
  if (m_pane.m_hWnd) m_pane.Invalidate();
}

void CFlowNetDlg::OnOK() {
  CBase_SGT dxf;
  Compose(dxf);
  const CString path = G_strWorkPath + FlowNetDrawingName(m_item);
  // If the file cannot be written, the dialog stays open and the lines and paths are kept for
  // another try.
  if (!dxf.Write_MemDxf_To_File(path.GetString())) {
    AfxMessageBox("准流网图写不进 : " + path, MB_OK | MB_ICONWARNING);
    return;
  }
  EndDialog(IDOK);
}

void CFlowNetDlg::OnCancel() {
  // Closing asks first, and any answer but yes returns to the net.
  if (AfxMessageBox("准流网图未存盘，是否真的退出?", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  EndDialog(IDCANCEL);
}

// The pane keeps the button row above it and follows the window's size.
void CFlowNetDlg::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  // Size messages can arrive before OnInitDialog has created the pane.
  if (!m_pane.m_hWnd || !m_pane.IsWindowVisible()) return;
  CRect r;
  GetClientRect(&r);
  m_pane.MoveWindow(0, 30, r.Width(), r.Height() - 20);
  if (type != SIZE_MINIMIZED) m_pane.All();
}

void RunFlowNetCommand(CPorflowData_YXY& item, CWnd* owner) {
  int time = 0;
  // Only items of type 1 ask for a time; others use index 0. Cancelling the choice opens no flow
  // net window.
  if (item.m_nType == 1) {
    CSelectTimeDlg select(item, owner);
    if (select.DoModal() != IDOK) return;
    time = select.m_nTime;
  }
  CFlowNetDlg dlg(item, time, owner);
  dlg.DoModal();
}

}  // namespace porflow_gui
