// Device context on a QPainter, with the pens, brushes and fonts a view draws with.
//
// Choices:
// - Coordinates are device pixels (MM_TEXT); a view that maps its model does so itself.
// - Rectangle and Ellipse take the class library's exclusive right/bottom edge.
// - Arc(l, t, r, b, x3, y3, x4, y4) runs counter-clockwise from the ray towards
//   (x3, y3) to the ray towards (x4, y4), as the class library's default arc direction.
// - SetROP2(R2_NOTXORPEN) is approximated by Qt's NotSourceXorDestination raster
//   operation, R2_XORPEN by SourceXorDestination and R2_MASKPEN (the pen ANDed
//   onto what is drawn) by SourceAndDestination; they act only on raster
//   devices (widget backing store, QImage), where an exclusive-or figure drawn
//   twice restores what was there. Other devices draw plainly.
// - Text is UTF-8; TextOut puts the top-left of the text at (x, y).
// - A face name that the system lacks (e.g. "宋体") falls back through fontconfig
//   to an installed CJK font.
#pragma once

#include "mfc/cstring.h"
#include "mfc/types.h"

class QPainter;
class QPaintDevice;
class CWnd;

enum : int { PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4, PS_NULL = 5 };
enum : int { TRANSPARENT = 1, OPAQUE = 2 };
enum : int { R2_BLACK = 1, R2_NOT = 6, R2_XORPEN = 7, R2_MASKPEN = 9, R2_NOTXORPEN = 10, R2_COPYPEN = 13, R2_WHITE = 16 };
enum : int { LOGPIXELSX = 88, LOGPIXELSY = 90, HORZRES = 8, VERTRES = 10 };
enum : int { WHITE_PEN = 6, BLACK_PEN = 7, NULL_PEN = 8 };
enum : int { FW_NORMAL = 400, FW_BOLD = 700 };
enum : BYTE { DEFAULT_CHARSET = 1, GB2312_CHARSET = 134 };
enum : UINT { DT_LEFT = 0, DT_CENTER = 1, DT_RIGHT = 2, DT_VCENTER = 4, DT_BOTTOM = 8, DT_SINGLELINE = 0x20 };

class CGdiObject {
 public:
  virtual ~CGdiObject() = default;
};

class CPen : public CGdiObject {
 public:
  CPen() = default;
  CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
  BOOL CreatePen(int style, int width, COLORREF color) {
    m_style = style; m_width = width; m_color = color; m_valid = true;
    return TRUE;
  }
  int m_style = PS_SOLID, m_width = 1;
  COLORREF m_color = 0;
  bool m_valid = false;
};

class CBrush : public CGdiObject {
 public:
  CBrush() = default;
  explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
  BOOL CreateSolidBrush(COLORREF color) { m_color = color; m_null = false; return TRUE; }
  COLORREF m_color = 0xFFFFFF;
  bool m_null = false;  // a hollow brush: shapes are not filled
  static CBrush* Null();
};

class CFont : public CGdiObject {
 public:
  // Height in tenths of a point.
  BOOL CreatePointFont(int pointSize10, const char* face);
  // height < 0: character height in pixels; > 0: cell height in pixels.
  BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                  BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                  BYTE pitchAndFamily, const char* face);
  CString m_face = "Sans";
  int m_pixelHeight = 0;    // used when nonzero
  int m_pointSize10 = 100;
  int m_weight = FW_NORMAL;
  bool m_italic = false, m_underline = false;
  int m_escapement = 0;  // tenths of a degree, counter-clockwise
};

class CDC {
 public:
  CDC() = default;
  explicit CDC(QPainter* painter) { Attach(painter); }
  // A context that paints on a device of its own (an image for pictures and tests).
  explicit CDC(QPaintDevice* device);
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;
  virtual ~CDC();
  void Attach(QPainter* painter);
  QPainter* GetPainter() const { return m_p; }

  CPoint MoveTo(int x, int y);
  CPoint MoveTo(CPoint p) { return MoveTo(p.x, p.y); }
  BOOL LineTo(int x, int y);
  BOOL LineTo(CPoint p) { return LineTo(p.x, p.y); }
  CPoint GetCurrentPosition() const { return m_cur; }
  BOOL Rectangle(int l, int t, int r, int b);
  BOOL Rectangle(const CRect& rc) { return Rectangle(rc.left, rc.top, rc.right, rc.bottom); }
  // Corners rounded by quarter ellipses of w × h pixels.
  BOOL RoundRect(int l, int t, int r, int b, int w, int h);
  BOOL RoundRect(const CRect& rc, CPoint corner) { return RoundRect(rc.left, rc.top, rc.right, rc.bottom, corner.x, corner.y); }
  BOOL Ellipse(int l, int t, int r, int b);
  BOOL Ellipse(const CRect& rc) { return Ellipse(rc.left, rc.top, rc.right, rc.bottom); }
  BOOL Arc(int l, int t, int r, int b, int x3, int y3, int x4, int y4);
  BOOL Polyline(const CPoint* pts, int count);
  BOOL Polygon(const CPoint* pts, int count);
  COLORREF SetPixel(int x, int y, COLORREF color);
  BOOL TextOut(int x, int y, const char* text);
  BOOL TextOut(int x, int y, const char* text, int length);
  int DrawText(const char* text, CRect* rect, UINT format);
  CSize GetTextExtent(const char* text) const;
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
  void FillSolidRect(const CRect& rc, COLORREF color) { FillSolidRect(rc.left, rc.top, rc.Width(), rc.Height(), color); }
  void FillRect(const CRect& rc, CBrush* brush);

  // The previous object of the kind is returned (the stock default when none was selected).
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CFont* SelectObject(CFont* font);
  // A stock pen (WHITE_PEN, BLACK_PEN, NULL_PEN), shared by every context;
  // the previous pen is returned for SelectObject to put back. Any other
  // index selects nothing and gives null.
  CGdiObject* SelectStockObject(int index);
  CPen* GetCurrentPen() const { return m_pen; }
  COLORREF SetTextColor(COLORREF c);
  COLORREF GetTextColor() const { return m_textColor; }
  COLORREF SetBkColor(COLORREF c);
  COLORREF GetBkColor() const { return m_bkColor; }
  int SetBkMode(int mode);
  int SetROP2(int mode);
  int GetROP2() const { return m_rop; }
  int GetDeviceCaps(int index) const;
  // Set by the print run that made the context.
  BOOL IsPrinting() const { return m_bPrinting; }
  BOOL m_bPrinting = FALSE;
  int SaveDC();
  BOOL RestoreDC(int saved);

 protected:
  void ApplyPen();
  void ApplyBrush();
  void ApplyFont();
  QPainter* m_p = nullptr;
  QPainter* m_own = nullptr;
  CPoint m_cur;
  CPen m_stockPen{PS_SOLID, 1, 0};
  CBrush m_stockBrush{0xFFFFFF};
  CFont m_stockFont;
  CPen* m_pen = &m_stockPen;
  CBrush* m_brush = &m_stockBrush;
  CFont* m_font = &m_stockFont;
  COLORREF m_textColor = 0, m_bkColor = 0xFFFFFF;
  int m_bkMode = OPAQUE, m_rop = R2_COPYPEN;
  int m_saved = 0;
};

// Painting inside a window's OnPaint: a painter on the window for the paint event.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* wnd);
};
