/*
 * Runs the projection dialog: it lays out the window, keeps the net and the wedge drawing current
 * and writes the results. Tables, calculator and dialog work on the same CWedge_TYEXT, so an edit
 * needs no copying, only a message after which BuildProjectionDrawing and BuildWedgeDrawing make
 * the drawings anew. Mode 0 is the hosted form with one table and the calculation button, mode 1
 * the stand-alone form with two tables. OnInitDialog must create the calculator before any drawing
 * is built. The view windows only point at drawings owned by the dialog, so a drawing is detached
 * or replaced in its window before it is destroyed.
 */
#include "stereo/DlgCPTY.h"


#include <cmath>
#include <string>

#include <QWidget>
#include <algorithm>
#include <vector>

#include "drawkit3d/chang.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/gui/dtview.h"
#include "drawkit3d/rtf.h"
#include "mfc/gui/waitcursor.h"

using stereo::kDataChanged;
using stereo::kRefreshParams;
using stereo::kRefreshPlanes;
using stereo::kTableEdited;

namespace {
const char kWtyFilter[] = "岩质边坡赤平极射分析数据文件(*.WTY)|*.WTY||";
const char kPlaneFilter[] = "赤平极射分析结构面数据文件(*.txt)|*.txt|所有文件(*.*)|*.*||";

// Plain concatenation: no separator is put between the folder and the name.
CString InWork(const CString& name) { return G_strWorkPath + name; }
}  // namespace

BEGIN_MESSAGE_MAP(CDlgCPTY, CDialog)
ON_BN_CLICKED(CDlgCPTY::IDC_CALCULATE, OnCalculate)
ON_BN_CLICKED(CDlgCPTY::IDC_READ_PLANES, OnReadPlanes)
ON_BN_CLICKED(CDlgCPTY::IDC_READ_ATTITUDES, OnReadPlanes)
ON_COMMAND(CDlgCPTY::ID_READ_FILE, OnReadFile)
ON_COMMAND(CDlgCPTY::ID_SAVE_FILE, OnSaveFile)
ON_COMMAND(CDlgCPTY::ID_COPY, OnCopyToClipboard)
ON_COMMAND(CDlgCPTY::ID_RETURN, OnReturn)
ON_COMMAND(CDlgCPTY::ID_VIEW_DRAWINGS, OnNothing)
ON_COMMAND(CDlgCPTY::ID_VIEW_BOOK, OnNothing)
ON_COMMAND(CDlgCPTY::ID_ADD_TEMPLATE, OnNothing)
ON_MESSAGE(WM_SPLITTER_MOVED, OnSplitterMoved)
ON_MESSAGE(stereo::kDataChanged, OnDataChanged)
ON_MESSAGE(stereo::kTableEdited, OnTableEdited)
ON_MESSAGE(WM_DXFWND_MOUSE, OnDrawingMouse)
END_MESSAGE_MAP()

CDlgCPTY::CDlgCPTY(CWedge_TYEXT* data, CWnd* parent) : CDialog(IDD, parent), m_pData(data) {
  m_paramTable.m_pData = m_planeTable.m_pData = data;
}

CDlgCPTY::~CDlgCPTY() = default;

// Absolute layout for both modes. The frames mark the places that the tables and drawing windows
// take in OnInitDialog, and only the frames of the current mode are created.
void CDlgCPTY::BuildLayout(CDialogLayout& l) {
  l.caption = "赤平极射投影";
  l.absolute = true;
  l.size = CSize(1000, 680);
  const bool standalone = m_pData && m_pData->m_nMode == 1;
  // The net above, the wedge below it, the bar between them (kind 7).
  l.Place(CtlKind::Frame, IDC_PICTURE, "图", CRect(350, 8, 992, 418));
  l.Place(CtlKind::Static, IDC_SPLITTER, "", CRect(350, 419, 992, 425));
  l.Place(CtlKind::Frame, IDC_WEDGE, "楔体", CRect(350, 426, 992, 630));
  if (standalone) {
    l.Place(CtlKind::Frame, IDC_PARAM_TABLE, "表格", CRect(8, 8, 340, 250));
    l.Place(CtlKind::Frame, IDC_PLANE_TABLE, "结构面表格", CRect(8, 256, 340, 560));
  } else {
    l.Place(CtlKind::Frame, IDC_HOST_TABLE, "表格", CRect(8, 8, 340, 560));
  }
  l.Place(CtlKind::Static, IDC_STATIC, "说明", CRect(8, 568, 48, 590));
  l.Place(CtlKind::Edit, IDC_DESCRIPTION, "", CRect(50, 566, 340, 594));
  l.Place(CtlKind::Button, IDC_READ_PLANES, "读结构面数据", CRect(8, 640, 130, 670));
  l.Place(CtlKind::Button, IDC_READ_ATTITUDES, "读产状信息", CRect(136, 640, 258, 670));
  l.Place(CtlKind::Button, IDC_CALCULATE, "计算", CRect(820, 640, 900, 670));
  l.Place(CtlKind::Button, IDCANCEL, "返回", CRect(906, 640, 992, 670));
}

void CDlgCPTY::DoDataExchange(CDataExchange* dx) { DDX_Text(dx, IDC_DESCRIPTION, m_strDescription); }

// Sets up calculator, menu, drawing windows, drawings and tables in that order. Without data the
// dialog stays bare.
BOOL CDlgCPTY::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!m_pData) return TRUE;
  m_pCalc.reset(CJsTYFactory::GreatePtr_JSTY(m_pData->m_nMode));
  m_pCalc->SetData(m_pData);
  m_menu = {CMenuItem("辅助功能", {CMenuItem("读入数据文件", ID_READ_FILE), CMenuItem("数据存盘到文件", ID_SAVE_FILE),
                                   CMenuItem("查看计算图形结果", ID_VIEW_DRAWINGS), CMenuItem("查看计算报表结果", ID_VIEW_BOOK),
                                   CMenuItem("计算", IDC_CALCULATE), CMenuItem(), CMenuItem("将此例题加入模板库", ID_ADD_TEMPLATE),
                                   CMenuItem("将简图拷贝到剪贴板", ID_COPY), CMenuItem("返回", ID_RETURN)})};
  if (m_pData->m_nMode == 1) {
    auto& items = m_menu[0].items;
    // Removes entries 2 to 6: the two result views, the calculation, the separator and the
    // template entry. Reading, saving, copying and returning remain. The numbers follow the list
    // above and must change with it.
    items.erase(items.begin() + 2, items.begin() + 7);
  }
  // The bar moves the controls down by its height: the picture is measured after it.
  CMenu menu;
  menu.LoadMenu(m_menu);
  SetMenu(&menu);
  if (CWnd* top = GetDlgItem(IDC_PICTURE); top && top->m_hWnd)
    if (CWnd* bottom = GetDlgItem(IDC_WEDGE); bottom && bottom->m_hWnd) {
      // Width and height are added instead of using QRect's right() and bottom(), which lie one
      // pixel inside the edge.
      const QRect a = top->m_hWnd->geometry(), b = bottom->m_hWnd->geometry();
      m_rcPicture = CRect(a.left(), a.top(), a.left() + a.width(), b.top() + b.height());
      // Two thirds for the net, the rest for the wedge below it.
      m_nWedgeTop = m_rcPicture.top + int(0.66 * m_rcPicture.Height()) + 2;
    }
  PlaceDrawingWindow(&m_projectionWnd, IDC_PICTURE, SW_SHOW, m_rcProjection);
  m_projectionWnd.m_bMouseMsg = 1;
  // The window draws whatever this string holds on each repaint; the mouse handler changes the
  // string and invalidates the window.
  m_projectionWnd.m_pText = &m_strReadout;
  PlaceDrawingWindow(&m_wedgeWnd, IDC_WEDGE, SW_HIDE, m_rcWedge);
  m_splitter.BindWithControl(this, IDC_SPLITTER);
  m_splitter.SetMinHeight(20, 50);
  m_splitter.AttachAsAbovePane(IDC_PICTURE);
  m_splitter.AttachAsBelowPane(IDC_WEDGE);
  // The wedge window starts empty unless the kind shows it and the faces close a wedge. The
  // projection follows because its builder ends in PlaceWindows, which arranges both windows.
  BuildWedgeDrawing(!(ShowsWedgeWindow() && WedgeClosed()));
  BuildProjectionDrawing();
  if (m_pData->m_nMode == 1) {
    CreateEasyTable(this, &m_paramTable, IDC_PARAM_TABLE, 5);
    CreateEasyTable(this, &m_planeTable, IDC_PLANE_TABLE, 5);
  } else {
    CreateEasyTable(this, &m_paramTable, IDC_HOST_TABLE, 5);
  }
  UpdateControls();
  m_strDescription = m_pData->m_strDescription.c_str();
  UpdateData(FALSE);
  return TRUE;
}

// Shows or enables the buttons that fit the mode and kind. Hosted, calculation is open to kinds 7
// and 8 only and planes are read for kind 8; stand-alone, the calculation button is hidden.
void CDlgCPTY::UpdateControls() {
  const int kind = m_pData->m_nKind;
  if (m_pData->m_nMode == 0) {
    if (CWnd* c = GetDlgItem(IDC_CALCULATE)) c->EnableWindow(kind == 7 || kind == 8);
    if (CWnd* c = GetDlgItem(IDC_READ_PLANES)) c->ShowWindow(kind == 8 ? SW_SHOW : SW_HIDE);
    if (CWnd* c = GetDlgItem(IDC_READ_ATTITUDES)) c->ShowWindow(SW_HIDE);
  } else {
    if (CWnd* c = GetDlgItem(IDC_CALCULATE)) c->ShowWindow(SW_HIDE);
    if (CWnd* c = GetDlgItem(IDC_READ_PLANES)) c->ShowWindow(SW_HIDE);
    if (CWnd* c = GetDlgItem(IDC_READ_ATTITUDES)) c->ShowWindow(kind == 8 ? SW_SHOW : SW_HIDE);
  }
}

void CDlgCPTY::RefreshTables() {
  if (m_paramTable.m_hWnd) m_paramTable.UpdateTable();
  if (m_planeTable.m_hWnd) m_planeTable.UpdateTable();
}

// Two planes and a top face are needed to bound a wedge. The hosted form counts as closed, since
// its table has rows for the top face and planes A and B whenever the kind is 7.
bool CDlgCPTY::WedgeClosed() const { return m_pData->m_nMode == 0 || (m_pData->m_nProjCount == 2 && m_pData->m_bHasTop); }

// Creates a drawing window in the place of a frame and reports its rectangle. Where the window
// sits in a holder widget of its own, the holder's rectangle is taken, because the window's
// position would then be relative to the holder. If creation fails, rect is unchanged.
void CDlgCPTY::PlaceDrawingWindow(CDxfWnd* wnd, UINT frame, int show, CRect& rect) {
  if (!CreateDxfWnd(this, wnd, frame, show)) return;
  if (QWidget* at = wnd->m_hWnd->parentWidget(); at && at != m_hWnd)
    rect = CRect(at->x(), at->y(), at->x() + at->width(), at->y() + at->height());
  else
    rect = CRect(wnd->m_hWnd->x(), wnd->m_hWnd->y(), wnd->m_hWnd->x() + wnd->m_hWnd->width(),
                 wnd->m_hWnd->y() + wnd->m_hWnd->height());
}

bool CDlgCPTY::ShowsWedgeWindow() const {
  if (m_pData->m_nKind != 7) return false;
  // Stand-alone, the wedge beside the net is asked for in the table.
  return m_pData->m_nMode == 0 || m_pData->m_bSolidScale;
}

// Kind 7 splits the picture: the net above, the wedge below, the bar between
// them where the engineer left it; the other kinds give the net the whole picture.
void CDlgCPTY::PlaceWindows() {
  if (!m_projectionWnd.m_hWnd || !m_wedgeWnd.m_hWnd) return;
  const bool wedge = ShowsWedgeWindow();
  QWidget* net = m_projectionWnd.m_hWnd->parentWidget();
  QWidget* below = m_wedgeWnd.m_hWnd->parentWidget();
  CWnd* bar = GetDlgItem(IDC_SPLITTER);
  // Both windows must sit in holders of their own. If a parent were the dialog itself, the calls
  // below would resize or hide the whole dialog.
  if (!net || net == m_hWnd || !below || below == m_hWnd || !bar || !bar->m_hWnd) return;
  const CRect& a = m_rcPicture;
  if (wedge) {
    // Leaves at least 28 pixels from the top of the picture to the wedge and 50 for the wedge. In
    // a picture from 8 to 630 the division stays within 36 and 580.
    const int split = std::clamp(m_nWedgeTop, int(a.top) + 28, int(a.bottom) - 50);
    m_nWedgeTop = split;
    // The gap of 8 pixels holds the bar: with a division at 420 the net ends at 412, the bar
    // covers 413 to 419 and the wedge begins at 420.
    m_rcProjection = CRect(a.left, a.top, a.right, split - 8);
    m_rcWedge = CRect(a.left, split, a.right, a.bottom);
    bar->m_hWnd->setGeometry(QRect(a.left, split - 7, a.Width(), 6));
    below->setGeometry(QRect(m_rcWedge.left, m_rcWedge.top, m_rcWedge.Width(), m_rcWedge.Height()));
  } else {
    m_rcProjection = a;
  }
  net->setGeometry(QRect(m_rcProjection.left, m_rcProjection.top, m_rcProjection.Width(), m_rcProjection.Height()));
  below->setVisible(wedge);
  bar->m_hWnd->setVisible(wedge);
  m_wedgeWnd.ShowWindow(wedge ? SW_SHOW : SW_HIDE);
  // The drawings are fitted after the holders have their new sizes.
  if (wedge) m_wedgeWnd.All();
  m_projectionWnd.All();
}

// Takes over the division after the bar was dragged. The splitter has moved the panes by then, so
// the new position is read from the wedge's holder. A hidden bar or a distance of zero changes
// nothing.
LRESULT CDlgCPTY::OnSplitterMoved(WPARAM distance, LPARAM) {
  CWnd* bar = GetDlgItem(IDC_SPLITTER);
  if (!bar || !bar->m_hWnd || bar->m_hWnd->isHidden() || int(distance) == 0) return 0;
  if (QWidget* below = m_wedgeWnd.m_hWnd ? m_wedgeWnd.m_hWnd->parentWidget() : nullptr) m_nWedgeTop = below->y();
  // Both drawings are made anew for their new room; an invalid wedge keeps its
  // empty window, which the new layout only moves and zooms.
  if (m_pData->m_nKind == 7 && WedgeClosed() && m_pCalc && m_pCalc->Check_Wedge() == 1) BuildWedgeDrawing(false);
  // Ends in PlaceWindows, which applies and limits the m_nWedgeTop stored above.
  BuildProjectionDrawing();
  return 0;
}

namespace {
// A rectangle with rounded corners (corner size 10) as one polygon.
void RoundedBox(CDC* dc, const CRect& r) {
  constexpr double kR = 5;
  std::vector<CPoint> pts;
  // Centres of the corner arcs, counterclockwise from the upper right, so that the arcs join into
  // one outline without crossing.
  const double cx[] = {r.right - kR, r.left + kR, r.left + kR, r.right - kR};
  const double cy[] = {r.top + kR, r.top + kR, r.bottom - kR, r.bottom - kR};
  // Five points per quarter circle, 22.5° apart, give 20 points in all. Corner 1 with step 2 lies
  // at 90 + 45 = 135°, the middle of the upper left arc.
  for (int corner = 0; corner < 4; ++corner)
    for (int step = 0; step <= 4; ++step) {
      const double a = (90.0 * corner + 22.5 * step) * 3.14159265358979 / 180;
      // The sine is subtracted because y grows downwards on the screen.
      pts.emplace_back(int(std::lround(cx[corner] + kR * std::cos(a))), int(std::lround(cy[corner] - kR * std::sin(a))));
    }
  dc->Polygon(pts.data(), int(pts.size()));
}

// The lines of a text, without the empty one after its last line break.
std::vector<std::string> TextLines(const CString& text) {
  std::vector<std::string> lines;
  const std::string all = text.GetString();
  for (size_t at = 0; at < all.size();) {
    // Without a further line break find returns npos, which min turns into the end of the text, so
    // a last line without a break is kept.
    const size_t end = std::min(all.find('\n', at), all.size());
    // Empty lines are dropped wherever they stand: "a\n\nb\n" gives two lines.
    if (end > at) lines.push_back(all.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}
}  // namespace

// Size of the text block: the widest line by the tallest line height times the number of lines.
// The font must already be selected into dc. A text without lines gives 0 by 0.
CSize CDlgCPTY::MeasureText(CDC* dc, const CString& text) {
  const std::vector<std::string> lines = TextLines(text);
  int w = 0, lineHeight = 0;
  for (const std::string& l : lines) {
    const CSize e = dc->GetTextExtent(l.c_str());
    w = std::max(w, int(e.cx));
    lineHeight = std::max(lineHeight, int(e.cy));
  }
  return CSize(w, lineHeight * int(lines.size()));
}

// Draws the readout over the finished drawing, so it must come after the base class.
void CReadoutDxfWnd::OnDraw(CDC* dc) {
  CDxfWnd::OnDraw(dc);
  if (!dc || !m_pText || m_pText->IsEmpty()) return;
  CFont font;
  font.CreateFont(12, 0, 0, 0, 400, 0, 0, 0, 134, 0, 0, 0, 0, "宋体");
  CFont* oldFont = dc->SelectObject(&font);
  // The block stands right of the pointer with its bottom on it, and turns to
  // the other side where it would leave the window.
  const std::vector<std::string> lines = TextLines(*m_pText);
  const CSize block = CDlgCPTY::MeasureText(dc, *m_pText);
  const int w = block.cx, h = block.cy;
  // Gives back the line height that MeasureText multiplied by the number of lines; the test avoids
  // a division by zero.
  const int lineHeight = lines.empty() ? 0 : h / int(lines.size());
  CRect client;
  GetClientRect(&client);
  int left = m_ptMouse.x + 3, top = m_ptMouse.y - h;
  // With the pointer at 250, a block 100 wide and a window ending at 300, 253 + 100 is too far
  // right, so the block starts at 250 - 3 - 100 = 147.
  if (left + w > client.right) left = m_ptMouse.x - 3 - w;
  // Too close to the upper edge, the block hangs below the pointer instead. The 3 pixels are the
  // margin of the box.
  if (top - 3 < client.top) top = m_ptMouse.y;
  CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
  CBrush fill(RGB(255, 255, 192));
  CPen* oldPen = dc->SelectObject(&pen);
  CBrush* oldBrush = dc->SelectObject(&fill);
  // The box reaches 3 pixels beyond the block above and to the left only, so
  // its lower left corner sits on the pointer.
  RoundedBox(dc, CRect(left - 3, top - 3, left + w, top + h));
  // The old objects go back before the local pen, brush and font are destroyed, as a device
  // context must not keep a destroyed object selected.
  dc->SelectObject(oldBrush);
  dc->SelectObject(oldPen);
  // Keeps the fill of the box visible behind the letters.
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(RGB(0, 0, 255));
  int y = top;
  for (const std::string& l : lines) {
    dc->TextOut(left, y, l.c_str());
    y += lineHeight;
  }
  dc->SelectObject(oldFont);
}

// Makes the wedge drawing anew. With leaveEmpty, or when Draw_Wedge reports no success,
// m_pWedgeShown stays null and the window shows nothing, so an outdated wedge cannot remain.
void CDlgCPTY::BuildWedgeDrawing(bool leaveEmpty) {
  // The window lets go of the old drawing before the next line destroys it.
  m_wedgeWnd.SetDxf(nullptr);
  m_pWedgeShown.reset();
  m_pWedge = std::make_unique<CDXF_3D>();
  m_pWedge->New_MemDxf();
  m_pWedge->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  m_pWedge->Write_Tables();
  m_pWedge->SetCurStyle("HZ");
  // The window shows plane drawings: the wedge in space is seen from the viewpoint.
  if (!leaveEmpty && m_pCalc && m_pCalc->Draw_Wedge(m_pWedge.get())) {
    m_pWedgeShown = std::make_unique<CBase_SGT>();
    m_pWedgeShown->New_MemDxf();
    m_pWedgeShown->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    m_pWedgeShown->Write_Tables();
    ProjectSpaceDrawing(*m_pWedge, *m_pWedgeShown);
  }
  if (m_pData->m_nMode == 1) m_wedgeWnd.m_crBackground = m_pData->m_nBackground == 1 ? RGB(0, 0, 0) : RGB(255, 255, 255);
  m_wedgeWnd.SetDxf(m_pWedgeShown.get());
  if (m_wedgeWnd.m_hWnd) m_wedgeWnd.All();
}

// Makes the net drawing anew, hands it to the window and lays out both windows. It also drops the
// contour data of an earlier calculation.
void CDlgCPTY::BuildProjectionDrawing() {
  m_pContour.reset();
  auto canvas = std::make_unique<CBase_SGT>();
  canvas->New_MemDxf();
  canvas->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  canvas->Write_Tables();
  canvas->SetCurStyle("HZ");
  if (m_pCalc) m_pCalc->Draw(canvas.get(), 0);
  if (m_pData->m_nMode == 1) m_projectionWnd.m_crBackground = m_pData->m_nBackground == 1 ? RGB(0, 0, 0) : RGB(255, 255, 255);
  // The window gets the new drawing first; the move below destroys the old one, to which the
  // window then no longer points.
  m_projectionWnd.SetDxf(canvas.get());
  m_pProjection = std::move(canvas);
  if (m_projectionWnd.m_hWnd) m_projectionWnd.All();
  PlaceWindows();
}

// Answers a change of the data. Stand-alone it only refills the tables named in the parameters;
// hosted it redraws both pictures, as that table sends no kTableEdited.
LRESULT CDlgCPTY::OnDataChanged(WPARAM w, LPARAM l) {
  UpdateControls();
  // Stand-alone, the grids tell of their edits by a message of their own, which redraws.
  if (m_pData->m_nMode == 1) {
    if (int(w) == kRefreshParams || int(l) == kRefreshParams) m_paramTable.UpdateTable();
    // The planes table is asked for in the first parameter only. Senders that refresh both tables
    // therefore put kRefreshPlanes first.
    if (int(w) == kRefreshPlanes && m_planeTable.m_hWnd) m_planeTable.UpdateTable();
    return 0;
  }
  BuildProjectionDrawing();
  // An invalid wedge leaves its window empty: the previous wedge no longer matches the planes.
  BuildWedgeDrawing(!(m_pData->m_nKind == 7 && m_pCalc && m_pCalc->Check_Wedge() == 1));
  return 0;
}

// Redraws after an edit in a grid. Stand-alone, the wedge is drawn only for kind 7 with the solid
// scale chosen, closed faces and a successful check; the last branch empties the wedge window for
// all remaining cases.
LRESULT CDlgCPTY::OnTableEdited(WPARAM, LPARAM) {
  if (m_pData->m_nMode == 1 && m_pData->m_nKind == 7 && m_pData->m_bSolidScale) {
    // The edit is already taken, so the focus may leave the grid for the wedge redrawn from it.
    m_wedgeWnd.SetFocus();
    BuildWedgeDrawing(!(WedgeClosed() && m_pCalc && m_pCalc->Check_Wedge() == 1));
    BuildProjectionDrawing();
  } else if (m_pData->m_nMode == 0 && m_pData->m_nKind == 7) {
    BuildProjectionDrawing();
    BuildWedgeDrawing(false);
  } else {
    BuildProjectionDrawing();
    BuildWedgeDrawing(true);
  }
  return 0;
}

// Handles the mouse over the net: a click chooses a sector of the rose in the statistics, a
// movement shows longitude and latitude for the other kinds.
LRESULT CDlgCPTY::OnDrawingMouse(WPARAM event, LPARAM point) {
  if (!m_pCalc) return 0;
  if (event == DXFWND_LBUTTONDOWN) {
    // A click on the rose diagram marks the sector it lands in.
    if (m_pData->m_nKind != 8 || m_pData->m_nStatMethod != 0) return 0;
    float x = 0, y = 0;
    // The casts to short keep the sign: a coordinate left of or above the window arrives as, say,
    // 65535 and must become -1.
    m_projectionWnd.m_Coor.DPtoFP(CPoint(short(LOWORD(point)), short(HIWORD(point))), x, y);
    // A negative result means that no sector was hit. The small tolerance lets a direction of 0
    // count as a hit.
    if (m_pCalc->WhichQX_MousePoint(x, y) > -0.000001f) {
      BuildProjectionDrawing();
      if (m_projectionWnd.m_hWnd) m_projectionWnd.Invalidate();
    }
    return 0;
  }
  if (event != DXFWND_MOUSEMOVE || m_pData->m_nKind == 8) return 0;
  float x = 0, y = 0;
  m_projectionWnd.m_Coor.DPtoFP(CPoint(short(LOWORD(point)), short(HIWORD(point))), x, y);
  // The net is centred on the origin, so the distance from it tells whether the pointer is inside.
  // The last unit before the rim is left out.
  if (m_pData->m_bShowNet && std::hypot(x, y) < m_pCalc->m_fRadius - 1) {
    ShowPointReadout(x, y);
    return 0;
  }
  // The repaint takes away a box left from inside the circle.
  if (!m_strReadout.IsEmpty()) {
    m_strReadout.Empty();
    if (m_projectionWnd.m_hWnd) m_projectionWnd.Invalidate();
  }
  return 0;
}

// Fills the readout for a point given in drawing coordinates. If the conversion fails the string
// stays empty, and the repaint removes the old box.
void CDlgCPTY::ShowPointReadout(float x, float y) {
  float lon = 0, lat = 0;
  m_strReadout.Empty();
  if (m_pCalc && m_pCalc->Cal_Point_JingWeiDu(x, y, lon, lat)) m_strReadout.Format("此点经纬度:\n(%.1f°, %.1f°)\n", lon, lat);
  if (m_projectionWnd.m_hWnd) m_projectionWnd.Invalidate();
}

void CDlgCPTY::OnReturn() {
  UpdateData(TRUE);
  m_pData->m_strDescription = m_strDescription.GetString();
  EndDialog(IDOK);
}

// Writes the drawing and the report into the work folder, and closes the dialog only when both
// succeed. Each early return leaves the dialog open so that the input can be corrected, and those
// after the book is opened close it first.
void CDlgCPTY::OnCalculate() {
  const int kind = m_pData->m_nKind;
  if (kind != 7 && kind != 8) return;
  if (!UpdateData(TRUE)) return;
  m_pData->m_strDescription = m_strDescription.GetString();
  // Without a work folder the results would land in whatever folder is current.
  if (G_strWorkPath.IsEmpty()) {
    MessageBox("没有指定工作目录，计算结果无法写入！", "提示", MB_ICONWARNING);
    return;
  }
  CWaitCursor wait;
  const CString drawing = InWork(m_pData->ProjectionDxf()), bookPath = InWork(m_pData->BookRtf());
  // A book with no drawing behind it, or a drawing with no book, is worse than nothing said.
  if (!m_pProjection || !m_pProjection->Write_MemDxf_To_File(drawing)) {
    MessageBox("计算结果文件无法写入：" + drawing, "提示", MB_ICONWARNING);
    return;
  }
  CRTF rtf;
  if (!rtf.Open(bookPath)) {
    MessageBox("计算结果文件无法写入：" + bookPath, "提示", MB_ICONWARNING);
    return;
  }
  const std::string rule(72, '-');
  rtf.InsertText("岩质边坡\n");
  rtf.InsertText("计算项目：岩质边坡赤平投影\n");
  rtf.InsertText("%s\n", rule.c_str());
  rtf.InsertText("    原始条件:\n");
  // These tables never get a window. They are filled from the same data only to be printed into
  // the report, separate from the grids on the screen.
  CCPTYParamTable params;
  params.m_pData = m_pData;
  params.ReSetCellData();
  rtf.InsertTable(&params, 8, 128, 0, 1, 1);
  if (m_pData->m_nMode == 1) {
    rtf.InsertText("%s\n", std::string(71, ' ').c_str());
    CCPTYPlaneTable planes;
    planes.m_pData = m_pData;
    planes.ReSetCellData();
    rtf.InsertTable(&planes, 8, 128, 1, 1, 1);
  }
  rtf.InsertText("%s\n", rule.c_str());
  if (kind == 7) {
    // Coinciding planes bound no wedge, so this is tested before the safety factor is calculated.
    if (m_pCalc->IsMianChongHe() > 0) {
      rtf.Close();
      // The engineer must learn why nothing was calculated.
      MessageBox("结构面重合，不能构成楔体，请修改结构面的产状！", "提示", MB_ICONWARNING);
      return;
    }
    SFaceRecord &top = m_pData->m_Top, &face = m_pData->m_Face;
    // A horizontal top face has no dip direction of its own, yet one is stored. If it differs from
    // that of the slope face, the engineer must agree to the change; any answer but yes ends the
    // calculation.
    if (top.fDip < 0.0001f && std::fabs(top.fDipDir - face.fDipDir) > 0.0001f) {
      const CString ask = CString("坡顶面为水平面，但坡顶和坡面倾向不同。\n") + "点“是”程序自动修改坡顶的倾向值，使之与坡面相同！\n";
      if (MessageBox(ask, "提示", MB_YESNO | MB_ICONQUESTION) != IDYES) {
        rtf.Close();
        return;
      }
      SendMessage(kDataChanged, 0, 0);
      top.fDipDir = face.fDipDir;
    }
    float fs = 0;
    // The calculator receives the open book; the factor returned in fs is not used further here.
    m_pCalc->Cal_SafetyFactor(fs, &rtf);
  } else {
    m_pContour = std::make_unique<CChang>();
    m_pCalc->Statistics(m_pContour.get(), 0);
    rtf.InsertText("    结构面统计结果：\n");
    // The drawing was written to this file above, so it can be read back into the report.
    rtf.InsertDXF(drawing, 150, 150);
  }
  rtf.InsertDXF(InWork(m_pData->SecondDxf()), 150, 150);
  // The result of closing counts as well: if it fails, the dialog stays open and the engineer is
  // told.
  if (!rtf.Close()) {
    MessageBox("计算结果文件无法写入：" + bookPath, "提示", MB_ICONWARNING);
    return;
  }
  if (CWnd* c = GetDlgItem(IDC_CALCULATE)) c->EnableWindow(FALSE);
  EndDialog(0);
}

// Replaces the data with that of a chosen file and shows it in all parts of the dialog. A
// cancelled choice or a failed load skips the refresh.
void CDlgCPTY::OnReadFile() {
  CFileDialog dlg(TRUE, "WTY", "*.WTY", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kWtyFilter, this);
  dlg.m_ofn.lpstrTitle = "岩质边坡赤平极射分析数据文件(*.WTY)";
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() != IDOK) return;
  const CString item = m_pData->m_strBaseName;
  std::string path = dlg.GetPathName().GetString();
  if (!m_pData->LoadData(path.data())) return;
  // Puts back the base name held before loading, so the current item does not go on under the name
  // of the file picked.
  m_pData->SetFileName(item);
  m_strDescription = m_pData->m_strDescription.c_str();
  UpdateData(FALSE);
  RefreshTables();
  UpdateControls();
  // Loading can change the kind, the plane count and the top face, so the wedge's right to be
  // shown is decided afresh.
  BuildWedgeDrawing(!(ShowsWedgeWindow() && WedgeClosed()));
  BuildProjectionDrawing();
}

// Saves under a chosen name without renaming the current item. The description is taken from its
// control first, since the data object does not follow typing.
void CDlgCPTY::OnSaveFile() {
  if (!UpdateData(TRUE)) return;
  CFileDialog dlg(FALSE, "WTY", "*.WTY", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kWtyFilter, this);
  dlg.m_ofn.lpstrTitle = "岩质边坡赤平极射分析数据文件(*.WTY)";
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() != IDOK) return;
  m_pData->m_strDescription = m_strDescription.GetString();
  const CString item = m_pData->m_strBaseName;
  std::string path = dlg.GetPathName().GetString();
  const int saved = m_pData->SaveData(path.data());
  // The base name is restored whether or not saving worked, before any message is shown.
  m_pData->SetFileName(item);
  // An engineer who believes the data is saved closes the dialog and loses it.
  if (!saved) MessageBox(CString("数据文件无法写入：") + path.c_str(), "提示", MB_ICONWARNING);
}

// Loads structural planes from a text file and announces the change. FALSE means that the choice
// was cancelled or the file was refused.
BOOL CDlgCPTY::ImportPlaneFile() {
  CFileDialog dlg(TRUE, "txt", "*.txt", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kPlaneFilter, this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() != IDOK) return FALSE;
  if (!m_pData->LoadJGMData(dlg.GetPathName())) return FALSE;
  SendMessage(kDataChanged, 0, 0);
  return TRUE;
}

// Serves both reading buttons. The tables and the net are refreshed whatever the import returned,
// which also covers the stand-alone mode, where the import's message names no table and redraws
// nothing.
void CDlgCPTY::OnReadPlanes() {
  if (m_pData->m_nKind != 8) return;
  ImportPlaneFile();
  RefreshTables();
  BuildProjectionDrawing();
}

void CDlgCPTY::OnCopyToClipboard() {
  // The picture goes to the clipboard from memory: a file of a fixed name in the
  // shared temporary folder could be another run's, or a link planted there.
  if (!m_pProjection) return;
  // The print colour is a setting outside the dialog, so it is changed only for the copy and put
  // back afterwards for other drawings.
  const int before = GetDXFPrintColor();
  SetDXFPrintColor(1);
  CDtView::CopyDxfToClipboard(m_pProjection.get(), 2500);
  SetDXFPrintColor(before);
}
