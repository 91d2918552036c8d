#include "drawkit3d/gui/dxfwnd.h"

#include <QFile>
#include <QLayout>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "drawkit3d/gui/wmf_player.h"
#include "mfc/encoding.h"

namespace {
constexpr double kMargin = 10.0;
constexpr double kWheelStep = 1.25;
constexpr double kZoomStep = 0.8;
}  // namespace

int CVrMetaFile::LoadData(const char* path) {
  m_data.clear();
  if (!path || !*path) return 0;
  QFile f(QString::fromUtf8(path));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  QByteArray data = f.readAll();
  if (!WmfLogicalSize(data).isValid()) return 0;
  m_data = data;
  return 1;
}

CDxfWnd::CDxfWnd() = default;
CDxfWnd::~CDxfWnd() = default;

BOOL CDxfWnd::Create(const CRect& rect, CWnd* parent, UINT id) {
  return CWnd::Create(nullptr, "", WS_CHILD | WS_VISIBLE, rect, parent, id);
}

CRect CDxfWnd::Client() const {
  CRect r;
  if (m_hWnd) GetClientRect(&r);
  return r;
}

int CDxfWnd::GetDrawExtent(CFRect& r) {
  r = CFRect();
  if (m_pDxf) return DxfShowAllRect(*m_pDxf, r);
  return 0;
}

void CDxfWnd::DispAll() {
  CFRect r;
  if (!GetDrawExtent(r)) return;
  const BYTE rev = m_Coor.m_bReverseY;
  m_Coor = CDtCoor::Fit(r, Client(), kMargin);
  m_Coor.m_bReverseY = rev;
  m_bUserView = false;
}

void CDxfWnd::All() {
  DispAll();
  if (m_hWnd) Invalidate();
}

void CDxfWnd::ZoomAt(double factor, CPoint d) {
  if (!(factor > 0) || !std::isfinite(factor)) return;
  float wx = 0, wy = 0;
  m_Coor.DPtoFP(d, wx, wy);
  CDtCoor c = m_Coor;
  c.m_fScale = static_cast<float>(c.m_fScale * factor);
  if (!(c.m_fScale > 0) || !std::isfinite(c.m_fScale)) return;
  c.m_fOriginX = static_cast<float>(wx - d.x / static_cast<double>(c.m_fScale));
  c.m_fOriginY = static_cast<float>(c.m_bReverseY ? wy + d.y / static_cast<double>(c.m_fScale)
                                                  : wy - d.y / static_cast<double>(c.m_fScale));
  m_Coor = c;
  m_bUserView = true;
  if (m_hWnd) Invalidate();
}

void CDxfWnd::ZoomIn() {
  const CRect r = Client();
  ZoomAt(1.0 / kZoomStep, CPoint(r.Width() / 2, r.Height() / 2));
}

void CDxfWnd::ZoomOut() {
  const CRect r = Client();
  ZoomAt(kZoomStep, CPoint(r.Width() / 2, r.Height() / 2));
}

BOOL CDxfWnd::MouseWheel(UINT, short delta, CPoint point) {
  if (delta == 0) return FALSE;
  CPoint p = point;
  if (m_hWnd) ScreenToClient(&p);
  ZoomAt(std::pow(kWheelStep, delta / 120.0), p);
  return TRUE;
}

BOOL CDxfWnd::OnMouseWheel(UINT flags, short delta, CPoint point) { return MouseWheel(flags, delta, point); }

void CDxfWnd::OnSize(UINT, int, int) {
  if (m_nMode == 0 && !m_bUserView && m_hWnd) Invalidate();
}

void CDxfWnd::OnPaint() {
  CPaintDC dc(this);
  const CRect rc = Client();
  QPainter* p = dc.GetPainter();
  if (!p) return;
  if (!m_pDxf && m_pMetaFile && !m_pMetaFile->IsEmpty()) {
    p->fillRect(QRect(rc.left, rc.top, rc.Width(), rc.Height()), Qt::white);
    const QSize logical = WmfLogicalSize(m_pMetaFile->GetData());
    if (logical.isValid() && logical.width() > 0 && logical.height() > 0 && rc.Width() > 0 && rc.Height() > 0) {
      const double k = std::min((rc.Width() - 2 * kMargin) / logical.width(), (rc.Height() - 2 * kMargin) / logical.height());
      const QSize size(std::max(1, static_cast<int>(logical.width() * k)), std::max(1, static_cast<int>(logical.height() * k)));
      QImage img = WmfToImage(m_pMetaFile->GetData(), size, Qt::white);
      if (!img.isNull())
        p->drawImage(QPoint((rc.Width() - size.width()) / 2, (rc.Height() - size.height()) / 2), img);
    }
    OnDraw(&dc);
    return;
  }
  dc.FillSolidRect(rc, m_crBackground);
  if (m_nMode == 0 && !m_bUserView) DispAll();
  OnDraw(&dc);
}

void CDxfWnd::OnDraw(CDC* dc) {
  if (!dc || !m_pDxf || !dc->GetPainter()) return;
  DxfRenderOptions o;
  o.fillBackground = false;
  o.background = QColor(GetRValue(m_crBackground), GetGValue(m_crBackground), GetBValue(m_crBackground));
  o.textRatio = m_fTextRatio;
  RenderDxf(*m_pDxf, *dc->GetPainter(), m_Coor.ToMapping(), o);
}

int CDxfWnd::Forward(int event, CPoint p) {
  if (!m_bMouseMsg) return 0;
  CWnd* parent = GetParent();
  if (!parent) return 0;
  m_ptMouse = p;
  parent->SendMessage(WM_DXFWND_MOUSE, static_cast<WPARAM>(event), MAKELPARAM(p.x, p.y));
  return 1;
}

void CDxfWnd::OnLButtonDown(UINT, CPoint p) {
  if (m_hWnd) SetFocus();
  if (Forward(DXFWND_LBUTTONDOWN, p)) return;
  m_bLeftDrag = true;
  m_ptDown = m_ptLast = p;
  if (m_hWnd) SetCapture();
}

void CDxfWnd::OnLButtonUp(UINT, CPoint p) {
  if (Forward(DXFWND_LBUTTONUP, p)) return;
  if (m_bLeftDrag) {
    m_bLeftDrag = false;
    ReleaseCapture();
  }
}

void CDxfWnd::OnLButtonDblClk(UINT, CPoint p) { Forward(DXFWND_LBUTTONDBLCLK, p); }

void CDxfWnd::OnRButtonDown(UINT, CPoint p) {
  if (Forward(DXFWND_RBUTTONDOWN, p)) return;
  m_bRightDrag = true;
  m_ptDown = m_ptLast = p;
  if (m_hWnd) SetCapture();
}

void CDxfWnd::OnRButtonUp(UINT, CPoint p) {
  if (m_bMouseMsg || !m_bRightDrag) return;
  m_bRightDrag = false;
  ReleaseCapture();
  if (std::abs(p.x - m_ptDown.x) < 3 && std::abs(p.y - m_ptDown.y) < 3) {
    All();
    return;
  }
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  m_Coor.DPtoFP(m_ptDown, x1, y1);
  m_Coor.DPtoFP(p, x2, y2);
  const BYTE rev = m_Coor.m_bReverseY;
  m_Coor = CDtCoor::Fit(CFRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)), Client(), 0.0);
  m_Coor.m_bReverseY = rev;
  m_bUserView = true;
  if (m_hWnd) Invalidate();
}

void CDxfWnd::OnMouseMove(UINT, CPoint p) {
  if (Forward(DXFWND_MOUSEMOVE, p)) return;
  m_ptMouse = p;
  if (m_bLeftDrag) {
    const int dx = p.x - m_ptLast.x, dy = p.y - m_ptLast.y;
    m_ptLast = p;
    if (dx == 0 && dy == 0) return;
    m_Coor.m_fOriginX = static_cast<float>(m_Coor.m_fOriginX - dx / static_cast<double>(m_Coor.m_fScale));
    m_Coor.m_fOriginY = static_cast<float>(m_Coor.m_bReverseY ? m_Coor.m_fOriginY + dy / static_cast<double>(m_Coor.m_fScale)
                                                              : m_Coor.m_fOriginY - dy / static_cast<double>(m_Coor.m_fScale));
    m_bUserView = true;
    if (m_hWnd) Invalidate();
  }
}

BOOL CreateDxfWnd(CWnd* parent, CDxfWnd* wnd, UINT placeholderId, int showCmd) {
  if (!parent || !wnd) return FALSE;
  CWnd* holder = parent->GetDlgItem(static_cast<int>(placeholderId));
  if (!holder || !holder->m_hWnd) return FALSE;
  QWidget* hw = holder->m_hWnd;
  CRect r;
  holder->GetWindowRect(&r);
  parent->ScreenToClient(&r);
  if (r.IsRectEmpty()) r = CRect(0, 0, std::max(1, hw->width()), std::max(1, hw->height()));
  if (!wnd->Create(r, parent, placeholderId)) return FALSE;
  if (hw->layout()) {
    // A frame placeholder: the window fills it and follows its layout.
    wnd->m_hWnd->setParent(hw);
    hw->layout()->addWidget(wnd->m_hWnd);
  } else {
    holder->ShowWindow(SW_HIDE);
    wnd->m_hWnd->raise();
  }
  wnd->ShowWindow(showCmd == 0 ? SW_HIDE : SW_SHOW);
  return TRUE;
}
