#include "mfc/gui/dc.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QWidget>
#include <cmath>
#include <vector>

#include "host.h"

namespace {

QColor Color(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

double RayAngle(double cx, double cy, int x, int y) {
  // Degrees counter-clockwise from the positive x axis, y pointing down on the device.
  return std::atan2(-(y - cy), x - cx) * 180.0 / M_PI;
}

}  // namespace

CBrush* CBrush::Null() {
  static CBrush b;
  b.m_null = true;
  return &b;
}

BOOL CFont::CreatePointFont(int pointSize10, const char* face) {
  m_pointSize10 = pointSize10 > 0 ? pointSize10 : 100;
  m_pixelHeight = 0;
  if (face && *face) m_face = face;
  return TRUE;
}

BOOL CFont::CreateFont(int height, int, int escapement, int, int weight, BYTE italic, BYTE underline, BYTE, BYTE,
                       BYTE, BYTE, BYTE, BYTE, const char* face) {
  m_pixelHeight = height < 0 ? -height : height;
  if (m_pixelHeight == 0) m_pointSize10 = 100;
  m_escapement = escapement;
  m_weight = weight > 0 ? weight : FW_NORMAL;
  m_italic = italic != 0;
  m_underline = underline != 0;
  if (face && *face) m_face = face;
  return TRUE;
}

QFont MakeQFont(const CFont& f) {
  QFont q;
  q.setFamilies({QStr(f.m_face), QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Sans")});
  if (f.m_pixelHeight > 0) q.setPixelSize(f.m_pixelHeight);
  else q.setPointSizeF(f.m_pointSize10 / 10.0);
  q.setWeight(f.m_weight >= FW_BOLD ? QFont::Bold : QFont::Normal);
  q.setItalic(f.m_italic);
  q.setUnderline(f.m_underline);
  return q;
}

CDC::CDC(QPaintDevice* device) {
  if (!device) return;
  m_own = new QPainter(device);
  Attach(m_own);
}

CDC::~CDC() {
  if (m_own) {
    if (m_own->isActive()) m_own->end();
    delete m_own;
  }
}

void CDC::Attach(QPainter* painter) {
  m_p = painter;
  if (!m_p) return;
  ApplyPen();
  ApplyBrush();
  ApplyFont();
}

void CDC::ApplyPen() {
  if (!m_p) return;
  if (m_pen->m_style == PS_NULL) {
    m_p->setPen(Qt::NoPen);
    return;
  }
  QPen pen(Color(m_pen->m_color));
  pen.setWidth(std::max(m_pen->m_width, 0));
  switch (m_pen->m_style) {
    case PS_DASH: pen.setStyle(Qt::DashLine); break;
    case PS_DOT: pen.setStyle(Qt::DotLine); break;
    case PS_DASHDOT: pen.setStyle(Qt::DashDotLine); break;
    case PS_DASHDOTDOT: pen.setStyle(Qt::DashDotDotLine); break;
    default: pen.setStyle(Qt::SolidLine); break;
  }
  m_p->setPen(pen);
}

void CDC::ApplyBrush() {
  if (!m_p) return;
  if (m_brush->m_null) m_p->setBrush(Qt::NoBrush);
  else m_p->setBrush(QBrush(Color(m_brush->m_color)));
}

void CDC::ApplyFont() {
  if (m_p) m_p->setFont(MakeQFont(*m_font));
}

CPoint CDC::MoveTo(int x, int y) {
  CPoint old = m_cur;
  m_cur = CPoint(x, y);
  return old;
}

BOOL CDC::LineTo(int x, int y) {
  if (!m_p) return FALSE;
  m_p->drawLine(m_cur.x, m_cur.y, x, y);
  m_cur = CPoint(x, y);
  return TRUE;
}

BOOL CDC::Rectangle(int l, int t, int r, int b) {
  if (!m_p) return FALSE;
  m_p->drawRect(QRectF(l, t, r - l - 1, b - t - 1));
  return TRUE;
}

BOOL CDC::RoundRect(int l, int t, int r, int b, int w, int h) {
  if (!m_p) return FALSE;
  m_p->drawRoundedRect(QRectF(l, t, r - l - 1, b - t - 1), w / 2.0, h / 2.0);
  return TRUE;
}

BOOL CDC::Ellipse(int l, int t, int r, int b) {
  if (!m_p) return FALSE;
  m_p->drawEllipse(QRectF(l, t, r - l - 1, b - t - 1));
  return TRUE;
}

BOOL CDC::Arc(int l, int t, int r, int b, int x3, int y3, int x4, int y4) {
  if (!m_p) return FALSE;
  double cx = (l + r) / 2.0, cy = (t + b) / 2.0;
  double a0 = RayAngle(cx, cy, x3, y3), a1 = RayAngle(cx, cy, x4, y4);
  double span = a1 - a0;
  while (span <= 0) span += 360.0;
  if (x3 == x4 && y3 == y4) span = 360.0;
  m_p->drawArc(QRectF(l, t, r - l, b - t), static_cast<int>(std::lround(a0 * 16)), static_cast<int>(std::lround(span * 16)));
  return TRUE;
}

BOOL CDC::Polyline(const CPoint* pts, int count) {
  if (!m_p || !pts || count < 2) return FALSE;
  QPolygon poly;
  for (int i = 0; i < count; ++i) poly << QPoint(pts[i].x, pts[i].y);
  m_p->drawPolyline(poly);
  return TRUE;
}

BOOL CDC::Polygon(const CPoint* pts, int count) {
  if (!m_p || !pts || count < 2) return FALSE;
  QPolygon poly;
  for (int i = 0; i < count; ++i) poly << QPoint(pts[i].x, pts[i].y);
  m_p->drawPolygon(poly);
  return TRUE;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color) {
  if (!m_p) return 0;
  m_p->save();
  m_p->setPen(Color(color));
  m_p->drawPoint(x, y);
  m_p->restore();
  return color;
}

BOOL CDC::TextOut(int x, int y, const char* text) { return TextOut(x, y, text, -1); }

BOOL CDC::TextOut(int x, int y, const char* text, int length) {
  if (!m_p || !text) return FALSE;
  QString s = length < 0 ? QStr(text) : QString::fromUtf8(text, length);
  QFontMetrics fm(m_p->font());
  m_p->save();
  if (m_bkMode == OPAQUE) m_p->fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), Color(m_bkColor));
  m_p->setPen(Color(m_textColor));
  if (m_font->m_escapement != 0) {
    m_p->translate(x, y);
    m_p->rotate(-m_font->m_escapement / 10.0);
    m_p->drawText(0, fm.ascent(), s);
  } else {
    m_p->drawText(x, y + fm.ascent(), s);
  }
  m_p->restore();
  return TRUE;
}

int CDC::DrawText(const char* text, CRect* rect, UINT format) {
  if (!m_p || !text || !rect) return 0;
  int flags = 0;
  flags |= (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
  flags |= (format & DT_VCENTER) ? Qt::AlignVCenter : (format & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
  if (!(format & DT_SINGLELINE)) flags |= Qt::TextWordWrap;
  QRect r(rect->left, rect->top, rect->Width(), rect->Height());
  m_p->save();
  m_p->setPen(Color(m_textColor));
  QRect used;
  m_p->drawText(r, flags, QStr(text), &used);
  m_p->restore();
  return used.height();
}

CSize CDC::GetTextExtent(const char* text) const {
  QFont f = m_p ? m_p->font() : MakeQFont(*m_font);
  QFontMetrics fm(f);
  return CSize(fm.horizontalAdvance(QStr(text)), fm.height());
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
  if (m_p) m_p->fillRect(QRect(x, y, cx, cy), Color(color));
  m_bkColor = color;
}

void CDC::FillRect(const CRect& rc, CBrush* brush) {
  if (m_p && brush && !brush->m_null) m_p->fillRect(QRect(rc.left, rc.top, rc.Width(), rc.Height()), Color(brush->m_color));
}

CPen* CDC::SelectObject(CPen* pen) {
  CPen* old = m_pen;
  m_pen = pen ? pen : &m_stockPen;
  ApplyPen();
  return old;
}

CGdiObject* CDC::SelectStockObject(int index) {
  static CPen white(PS_SOLID, 1, RGB(255, 255, 255)), black(PS_SOLID, 1, RGB(0, 0, 0)), none(PS_NULL, 1, 0);
  switch (index) {
    case WHITE_PEN: return SelectObject(&white);
    case BLACK_PEN: return SelectObject(&black);
    case NULL_PEN: return SelectObject(&none);
    default: return nullptr;
  }
}

CBrush* CDC::SelectObject(CBrush* brush) {
  CBrush* old = m_brush;
  m_brush = brush ? brush : &m_stockBrush;
  ApplyBrush();
  return old;
}

CFont* CDC::SelectObject(CFont* font) {
  CFont* old = m_font;
  m_font = font ? font : &m_stockFont;
  ApplyFont();
  return old;
}

COLORREF CDC::SetTextColor(COLORREF c) {
  COLORREF old = m_textColor;
  m_textColor = c;
  return old;
}

COLORREF CDC::SetBkColor(COLORREF c) {
  COLORREF old = m_bkColor;
  m_bkColor = c;
  return old;
}

int CDC::SetBkMode(int mode) {
  int old = m_bkMode;
  m_bkMode = mode;
  return old;
}

int CDC::SetROP2(int mode) {
  int old = m_rop;
  m_rop = mode;
  if (!m_p) return old;
  bool raster = m_p->paintEngine() && m_p->paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
  if (!raster) return old;
  switch (mode) {
    case R2_NOTXORPEN: m_p->setCompositionMode(QPainter::RasterOp_NotSourceXorDestination); break;
    case R2_XORPEN: m_p->setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    case R2_NOT: m_p->setCompositionMode(QPainter::RasterOp_NotDestination); break;
    case R2_MASKPEN: m_p->setCompositionMode(QPainter::RasterOp_SourceAndDestination); break;
    default: m_p->setCompositionMode(QPainter::CompositionMode_SourceOver); break;
  }
  return old;
}

int CDC::GetDeviceCaps(int index) const {
  QPaintDevice* d = m_p ? m_p->device() : nullptr;
  if (!d) return 96;
  switch (index) {
    case LOGPIXELSX: return d->logicalDpiX();
    case LOGPIXELSY: return d->logicalDpiY();
    case HORZRES: return d->width();
    case VERTRES: return d->height();
    default: return 0;
  }
}

int CDC::SaveDC() {
  if (m_p) m_p->save();
  return ++m_saved;
}

BOOL CDC::RestoreDC(int) {
  if (!m_p || m_saved <= 0) return FALSE;
  m_p->restore();
  --m_saved;
  return TRUE;
}

CPaintDC::CPaintDC(CWnd* wnd) : CDC(static_cast<QPaintDevice*>(wnd ? wnd->m_hWnd : nullptr)) {}
