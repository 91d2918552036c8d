#include "drawkit3d/gui/dtview.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "drawkit3d/globals.h"

CDtCoor G_ConCoor_bak;
CDtCoor G_ConCoor;

namespace {

constexpr int kMaxPrevious = 50;
constexpr double kShowAllMargin = 10.0;
constexpr double kWheelStep = 1.25;

int RoundPixel(double v) { return static_cast<int>(std::floor(v + 0.5)); }

bool FiniteMapping(const CDtCoor& c) {
  return std::isfinite(c.m_fOriginX) && std::isfinite(c.m_fOriginY) && std::isfinite(c.m_fScale) &&
         c.m_fScale > 0.0f;
}

}  // namespace

// ---- CDtCoor -------------------------------------------------------------

CPoint CDtCoor::FPtoDP(float x, float y) const {
  const double dx = (static_cast<double>(x) - m_fOriginX) * m_fScale;
  const double dy = (m_bReverseY ? static_cast<double>(m_fOriginY) - y : static_cast<double>(y) - m_fOriginY) * m_fScale;
  return CPoint(RoundPixel(dx), RoundPixel(dy));
}

int CDtCoor::FPtoDP(double len) const { return RoundPixel(len * m_fScale); }

void CDtCoor::DPtoFP(double dx, double dy, float& x, float& y) const {
  x = static_cast<float>(m_fOriginX + dx / m_fScale);
  y = static_cast<float>(m_bReverseY ? m_fOriginY - dy / m_fScale : m_fOriginY + dy / m_fScale);
}

void CDtCoor::DPtoFP(const CPoint& d, float& x, float& y) const { DPtoFP(d.x, d.y, x, y); }

DxfViewMapping CDtCoor::ToMapping() const {
  DxfViewMapping m;
  m.scale = m_fScale;
  m.worldLeft = m_fOriginX;
  m.worldTop = m_fOriginY;
  return m;
}

CDtCoor CDtCoor::FromMapping(const DxfViewMapping& m) {
  CDtCoor c;
  c.m_fScale = static_cast<float>(m.scale);
  c.m_fOriginX = static_cast<float>(m.worldLeft - m.offsetX / m.scale);
  c.m_fOriginY = static_cast<float>(m.worldTop + m.offsetY / m.scale);
  return c;
}

CDtCoor CDtCoor::Fit(const CFRect& world, const CRect& client, double margin) {
  const QRectF target(client.left, client.top, client.Width(), client.Height());
  return FromMapping(DxfViewMapping::Fit(world, target, margin));
}

// ---- CDtView -------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDtView, CView)
  ON_COMMAND(ID_SHOW_ZOOMOUT, OnShowZoomOut)
  ON_COMMAND(ID_SHOW_ZOOMIN, OnShowZoomIn)
  ON_COMMAND(ID_SHOW_ALL, OnShowAll)
  ON_COMMAND(ID_SHOW_MOVE, OnShowMove)
  ON_COMMAND(ID_SHOW_RECT, OnShowRect)
  ON_COMMAND(ID_SHOW_AGAIN, OnShowAgain)
  ON_COMMAND(ID_SHOW_PRE, OnShowPre)
  ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
  ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
END_MESSAGE_MAP()

CDtView::CDtView() = default;
CDtView::~CDtView() = default;

CRect CDtView::ClientRect() const {
  CRect r;
  if (m_hWnd) GetClientRect(&r);
  return r;
}

int CDtView::GetDrawExtent(float& xmin, float& ymin, float& xmax, float& ymax) {
  if (!m_pShowDxf) return 0;
  CFRect r;
  if (!DxfShowAllRect(*m_pShowDxf, r)) return 0;
  xmin = r.left;
  ymin = r.top;
  xmax = r.right;
  ymax = r.bottom;
  return 1;
}

void CDtView::DrawDxf(CDC* dc, const DXF* dxf) {
  if (!dc || !dxf || !dc->GetPainter()) return;
  QPainter* p = dc->GetPainter();
  DxfRenderOptions o;
  o.fillBackground = false;
  // On paper the background is the white sheet, not the view's: what the screen
  // shows white on black (colour 7) would vanish there, so it prints black.
  o.background = dc->IsPrinting()
                     ? QColor(Qt::white)
                     : QColor(GetRValue(m_crBackground), GetGValue(m_crBackground), GetBValue(m_crBackground));
  o.textRatio = G_RatioText;
  const int rop = dc->GetROP2();
  const QPainter::CompositionMode old = p->compositionMode();
  if (rop == R2_XORPEN || rop == R2_NOTXORPEN) {
    o.antialias = false;  // a blended edge would not come off again
    p->setCompositionMode(rop == R2_XORPEN ? QPainter::RasterOp_SourceXorDestination
                                           : QPainter::RasterOp_NotSourceXorDestination);
  }
  RenderDxf(*dxf, *p, m_Coor.ToMapping(), o);
  p->setCompositionMode(old);
}

void CDtView::SetMapping(const CDtCoor& m, bool remember) {
  if (!FiniteMapping(m)) return;
  m_bShowingAll = false;
  if (remember && !(m == m_Coor)) {
    m_aPrevCoor.push_back(m_Coor);
    if (static_cast<int>(m_aPrevCoor.size()) > kMaxPrevious) m_aPrevCoor.erase(m_aPrevCoor.begin());
  }
  m_Coor = m;
  if (m_hWnd) Invalidate();
}

void CDtView::ZoomAt(double factor, CPoint device) {
  if (!(factor > 0) || !std::isfinite(factor)) return;
  float wx = 0, wy = 0;
  m_Coor.DPtoFP(device, wx, wy);
  CDtCoor c = m_Coor;
  c.m_fScale = static_cast<float>(m_Coor.m_fScale * factor);
  // Keep (wx, wy) under the device point.
  c.m_fOriginX = static_cast<float>(wx - device.x / static_cast<double>(c.m_fScale));
  c.m_fOriginY = static_cast<float>(c.m_bReverseY ? wy + device.y / static_cast<double>(c.m_fScale)
                                                  : wy - device.y / static_cast<double>(c.m_fScale));
  SetMapping(c);
}

void CDtView::ZoomToWorldRect(float x1, float y1, float x2, float y2) {
  CFRect r(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
  CDtCoor c = CDtCoor::Fit(r, ClientRect(), 0.0);
  c.m_bReverseY = m_Coor.m_bReverseY;
  SetMapping(c);
}

void CDtView::PanBy(int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  CDtCoor c = m_Coor;
  c.m_fOriginX = static_cast<float>(c.m_fOriginX - dx / static_cast<double>(c.m_fScale));
  c.m_fOriginY = static_cast<float>(c.m_bReverseY ? c.m_fOriginY + dy / static_cast<double>(c.m_fScale)
                                                  : c.m_fOriginY - dy / static_cast<double>(c.m_fScale));
  SetMapping(c, false);
}

void CDtView::OnShowZoomOut() {
  const CRect r = ClientRect();
  ZoomAt(0.5, CPoint(r.Width() / 2, r.Height() / 2));
}

void CDtView::OnShowZoomIn() {
  const CRect r = ClientRect();
  ZoomAt(2.0, CPoint(r.Width() / 2, r.Height() / 2));
}

void CDtView::OnShowAll() {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (!GetDrawExtent(x1, y1, x2, y2)) return;
  CFRect r(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
  CDtCoor c = CDtCoor::Fit(r, ClientRect(), kShowAllMargin);
  SetMapping(c);
  m_bShowingAll = true;
}

void CDtView::OnSize(UINT type, int cx, int cy) {
  CView::OnSize(type, cx, cy);
  if (!m_bShowingAll || cx <= 0 || cy <= 0) return;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (!GetDrawExtent(x1, y1, x2, y2)) return;
  // Refitting is no step of the user's: the previous view stays the one to go back to.
  CFRect r(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
  SetMapping(CDtCoor::Fit(r, ClientRect(), kShowAllMargin), false);
  m_bShowingAll = true;
}

void CDtView::OnShowMove() { BeginShowState(ShowMove); }
void CDtView::OnShowRect() { BeginShowState(ShowRect); }

void CDtView::OnShowAgain() {
  if (m_hWnd) Invalidate();
}

void CDtView::OnShowPre() {
  if (m_aPrevCoor.empty()) return;
  m_Coor = m_aPrevCoor.back();
  m_aPrevCoor.pop_back();
  if (m_hWnd) Invalidate();
}

void CDtView::BeginShowState(int state) {
  m_nShowState = state;
  m_bDragging = false;
  SetPromptText(state == ShowMove ? "按住鼠标左键拖动图形，右键结束" : "鼠标左键拉出放大的窗口，右键结束");
}

void CDtView::EndShowState() {
  const bool band = m_nShowState == ShowRect && m_bDragging;
  m_nShowState = ShowIdle;
  m_bDragging = false;
  if (m_hWnd) ReleaseCapture();
  SetPromptText("");
  if (band && m_hWnd) Invalidate();
}

int CDtView::RButtonDown(UINT, CPoint) {
  if (m_nShowState == ShowIdle) return 0;
  EndShowState();
  return 1;
}

void CDtView::OnRButtonDown(UINT flags, CPoint point) { RButtonDown(flags, point); }

void CDtView::OnKeyDown(UINT ch, UINT, UINT) {
  if (ch == VK_ESCAPE && m_nShowState != ShowIdle) EndShowState();
  if (!m_bOffset) return;
  // One pixel a press: the finest step the engineer can see the mark take.
  const float step = static_cast<float>(m_Coor.DPtoFP(1));
  float dx = 0, dy = 0;
  switch (ch) {
    case VK_LEFT: dx = -step; break;
    case VK_RIGHT: dx = step; break;
    case VK_UP: dy = step; break;
    case VK_DOWN: dy = -step; break;
    default: return;
  }
  SetOffset(m_fOffset[0] + dx, m_fOffset[1] + dy, m_fOffset[2]);
}

// ---- the drawing tool's point ----------------------------------------------

void CDtView::SetOffset(float dx, float dy, float dz) {
  m_fOffset[0] = dx, m_fOffset[1] = dy, m_fOffset[2] = dz;
  ShowLocate();
  ShowOffset();
  if (m_hWnd) Invalidate(FALSE);
}

void CDtView::AddOffsetToLocate() {
  m_fCurX += m_fOffset[0];
  m_fCurY += m_fOffset[1];
  m_fOffset[0] = m_fOffset[1] = m_fOffset[2] = 0.0f;
}

void CDtView::ShowLocate() {
  const CatchPoint at = GetCurrentPoint();
  m_strCoord.Format("X=%.3f  Y=%.3f", at[0] * m_nUnit, at[1] * m_nUnit);
  ShowToolLine(m_strCoord);
}

void CDtView::ShowOffset() {
  m_strOffset.Empty();
  if (m_bOffset) m_strOffset.Format("dX=%.3f  dY=%.3f", m_fOffset[0] * m_nUnit, m_fOffset[1] * m_nUnit);
  ShowToolLine(m_strCoord);
}

void CDtView::ShowToolLine(const CString& coordinate) {
  if (!m_hWnd) return;
  CString line = m_strPrompt;
  // A switch turned off keeps no offset on the line, however it was turned off.
  const CString none;
  for (const CString* part : {&coordinate, m_bOffset ? &m_strOffset : &none}) {
    if (part->IsEmpty()) continue;
    if (!line.IsEmpty()) line += "  ";
    line += *part;
  }
  if (CFrameWnd* f = GetParentFrame()) f->SetMessageText(line);
}

void CDtView::SwitchCursor() {
  if (m_hWnd) m_hWnd->setCursor(m_bOffset ? Qt::BlankCursor : Qt::ArrowCursor);
}

int CDtView::GetCatchPointAll(unsigned, CatchPoint&) const { return 0; }

int CDtView::GetCatchPointOne(const CFRect& rect, unsigned flags, CatchPoint& point) const {
  CatchPoint caught = point;
  const int result = GetCatchPointAll(flags, caught);
  CFRect box = rect;
  box.Normalize();
  if (!box.Contains(caught[0], caught[1])) return 0;
  // A catch that moved the point counts even when the view's own answer
  // speaks of a later step (an edge it did not snap to).
  if (!result && caught == point) return 0;
  point = caught;
  return 1;
}

void CDtView::OnLButtonDown(UINT flags, CPoint point) {
  if (m_nShowState == ShowIdle) return;
  if (m_nShowState == ShowRect && m_bDragging) {  // second click of a two-click rectangle
    OnLButtonUp(flags, point);
    return;
  }
  m_bDragging = true;
  m_bMiddlePan = false;
  m_ptDown = m_ptLast = point;
  m_coorBeforeDrag = m_Coor;
  if (m_hWnd) SetCapture();
}

void CDtView::OnLButtonUp(UINT, CPoint point) {
  if (!m_bDragging) return;
  if (m_nShowState == ShowMove) {
    PanBy(point.x - m_ptLast.x, point.y - m_ptLast.y);
    m_bDragging = false;
    // A whole drag is one step back.
    if (!(m_Coor == m_coorBeforeDrag)) {
      m_aPrevCoor.push_back(m_coorBeforeDrag);
      if (static_cast<int>(m_aPrevCoor.size()) > kMaxPrevious) m_aPrevCoor.erase(m_aPrevCoor.begin());
    }
    if (m_hWnd) ReleaseCapture();
    return;
  }
  if (m_nShowState == ShowRect) {
    const int w = std::abs(point.x - m_ptDown.x), h = std::abs(point.y - m_ptDown.y);
    if (w < 3 && h < 3) {
      // A click without a drag: wait for the second corner.
      if (point == m_ptDown) return;
      m_bDragging = false;
      ZoomAt(2.0, point);
    } else {
      float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      m_Coor.DPtoFP(m_ptDown, x1, y1);
      m_Coor.DPtoFP(point, x2, y2);
      m_bDragging = false;
      ZoomToWorldRect(x1, y1, x2, y2);
    }
    if (m_hWnd) ReleaseCapture();
  }
}

void CDtView::OnMouseMove(UINT flags, CPoint point) {
  m_ptCurrent = point;
  m_Coor.DPtoFP(point, m_fCurX, m_fCurY);
  m_strCoord.Format("X=%.3f  Y=%.3f", m_fCurX, m_fCurY);
  OnShowCoordinate(m_fCurX, m_fCurY, m_strCoord);

  const bool middle = (flags & MK_MBUTTON) != 0;
  if (middle && !m_bDragging) {
    m_bDragging = m_bMiddlePan = true;
    m_ptLast = point;
    return;
  }
  if (!middle && m_bMiddlePan) {
    m_bDragging = m_bMiddlePan = false;
    return;
  }
  if (!m_bDragging) return;
  if (m_bMiddlePan || m_nShowState == ShowMove) {
    PanBy(point.x - m_ptLast.x, point.y - m_ptLast.y);
    m_ptLast = point;
  } else if (m_nShowState == ShowRect) {
    m_ptLast = point;
    if (m_hWnd) Invalidate(FALSE);
  }
}

BOOL CDtView::OnMouseWheel(UINT, short delta, CPoint point) {
  if (delta == 0) return FALSE;
  // The point comes in screen coordinates, as the class library gives it.
  CPoint p = point;
  if (m_hWnd) ScreenToClient(&p);
  const double notches = delta / 120.0;
  ZoomAt(std::pow(kWheelStep, notches), p);
  return TRUE;
}

void CDtView::OnShowCoordinate(float, float, const CString& text) { ShowToolLine(text); }

void CDtView::SetPromptText(const char* text) {
  m_strPrompt = text ? text : "";
  if (!m_hWnd) return;
  if (CFrameWnd* f = GetParentFrame()) f->SetMessageText(m_strPrompt);
}

void CDtView::OnPaint() {
  CPaintDC dc(this);
  dc.FillSolidRect(ClientRect(), m_crBackground);
  dc.SetBkColor(m_crBackground);
  OnPrepareDC(&dc);
  OnDraw(&dc);
}

void CDtView::OnDraw(CDC* dc) {
  if (!dc) return;
  if (m_pShowDxf) DrawDxf(dc, m_pShowDxf);
  if (m_nShowState == ShowRect && m_bDragging && !m_bMiddlePan && dc->GetPainter()) {
    QPainter* p = dc->GetPainter();
    p->save();
    p->setPen(QPen(QColor(255, 255, 255), 1, Qt::DashLine));
    p->setBrush(Qt::NoBrush);
    p->drawRect(QRect(QPoint(std::min(m_ptDown.x, m_ptLast.x), std::min(m_ptDown.y, m_ptLast.y)),
                      QPoint(std::max(m_ptDown.x, m_ptLast.x), std::max(m_ptDown.y, m_ptLast.y))));
    p->restore();
  }
}

void CDtView::OnInitialUpdate() {
  CView::OnInitialUpdate();
  OnShowAll();
}

void CDtView::BeginPrintScale(CDC* dc) {
  G_ConCoor_bak = m_Coor;
  if (!dc) return;
  CRect r = ClientRect();
  const double cw = r.Width() > 0 ? r.Width() : 10;
  const double ch = r.Height() > 0 ? r.Height() : 10;
  const double pw = dc->GetDeviceCaps(HORZRES);
  const double ph = dc->GetDeviceCaps(VERTRES);
  const double k = std::min(pw / cw, ph / ch);
  if (k > 0 && std::isfinite(k)) m_Coor.m_fScale = static_cast<float>(m_Coor.m_fScale * k);
}

void CDtView::EndPrintScale() { m_Coor = G_ConCoor_bak; }

int CDtView::PrintTo(QPaintDevice* device, BOOL preview) {
  if (!device) return 0;
  CPrintInfo info;
  info.m_bPreview = preview;
  if (!OnPreparePrinting(&info)) return 0;
  CDC dc(device);
  dc.m_bPrinting = TRUE;
  info.m_rectDraw = CRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
  OnBeginPrinting(&dc, &info);
  for (info.m_nCurPage = info.m_nMinPage; info.m_nCurPage <= info.m_nMaxPage && info.m_bContinuePrinting;
       ++info.m_nCurPage) {
    OnPrepareDC(&dc);
    OnPrint(&dc, &info);
  }
  OnEndPrinting(&dc, &info);
  return 1;
}

void CDtView::OnFilePrint() {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dlg(&printer, m_hWnd);
  if (dlg.exec() != QDialog::Accepted) return;
  PrintTo(&printer, FALSE);
}

void CDtView::OnFilePrintPreview() {
  // Each layout of the page is a whole print run, so the screen mapping is back
  // after every one of them.
  CPrintPreviewDlg dlg([this](QPrinter* printer) { PrintTo(printer, TRUE); }, this);
  dlg.DoModal();
  CPrintInfo info;
  info.m_bPreview = TRUE;
  // The window and its printer are gone: there is no device context left to hand on.
  OnEndPrintPreview(nullptr, &info, CPoint(), this);
}

// ---- CPrintPreviewDlg --------------------------------------------------------

CPrintPreviewDlg::CPrintPreviewDlg(PaintPages paint, CWnd* parent, QPrinter* printer)
    : CDialog(ID_FILE_PRINT_PREVIEW, parent), m_paint(std::move(paint)), m_printer(printer) {}

bool CPrintPreviewDlg::IsPreviewPage(QPrinter& printer) {
  // The window records the pages as pictures; paper gets the printer's own engine.
  const QPaintEngine* engine = printer.paintEngine();
  return engine && engine->type() == QPaintEngine::Picture;
}

INT_PTR CPrintPreviewDlg::DoModal() {
  QWidget* parent = m_pParentWnd && m_pParentWnd->m_hWnd ? m_pParentWnd->m_hWnd->window()
                    : AfxGetMainWnd() && AfxGetMainWnd()->m_hWnd ? AfxGetMainWnd()->m_hWnd : nullptr;
  // Without a printer of the caller's, the preview shows what 57607 of the
  // drawing view would print, at the printer's resolution.
  QPrinter own(QPrinter::HighResolution);
  QPrinter* printer = m_printer ? m_printer : &own;
  QPrintPreviewDialog window(printer, parent);
  QObject::connect(&window, &QPrintPreviewDialog::paintRequested, [this](QPrinter* p) {
    if (m_paint) m_paint(p);
  });
  m_preview = &window;
  int result = IDCANCEL;
  if (const ModalHook& hook = GetModalHook()) {
    ModalHook keep = hook;  // the hook may replace itself while it runs
    window.show();          // lays the pages out, as the engineer would see them
    result = keep(*this);
    window.close();
  } else {
    result = window.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
  }
  m_preview = nullptr;
  return result;
}

namespace {
int g_printColour = 0;
}
void SetDXFPrintColor(int mode) { g_printColour = mode; }
int GetDXFPrintColor() { return g_printColour; }

int CDtView::CopyDxfToClipboard(const DXF* dxf, int width) {
  if (!dxf || width <= 0) return 0;
  CFRect r;
  if (!DxfShowAllRect(*dxf, r)) return 0;
  double w = std::max(1e-5, static_cast<double>(r.Width()));
  double h = std::max(1e-5, static_cast<double>(r.Height()));
  int iw = width, ih = std::max(1, static_cast<int>(width * h / w));
  if (ih > width) {  // the longer side gets the width
    ih = width;
    iw = std::max(1, static_cast<int>(width * w / h));
  }
  QImage img = DxfToImage(*dxf, QSize(iw, ih), Qt::white, G_RatioText, GetDXFPrintColor() == 1);
  if (img.isNull()) return 0;
  QClipboard* cb = QGuiApplication::clipboard();
  if (!cb) return 0;
  cb->setImage(img);
  return 1;
}
