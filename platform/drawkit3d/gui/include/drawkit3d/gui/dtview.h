// The drawing view base: a view that shows a drawing on black with zoom, pan,
// window zoom, previous views, a live coordinate read-out and printing scaled
// to the page.
//
// Choices:
// - The mapping is CDtCoor (origin = the world point at device pixel (0, 0),
//   scale = pixels per world unit, y reversed so device y grows downwards).
//   It has the same meaning and the same member names as the calculation
//   library's CFCoor, but the drawing library does not depend on that library;
//   DtCoorToFCoor/DtCoorFromFCoor copy between the two for callers that hold
//   both. Painting goes through DxfViewMapping (ToMapping).
// - Zoom in and out keep the client centre fixed and change the scale by 2.
//   The mouse wheel zooms by 1.25 per notch about the pointer. Every change of
//   the mapping made by a command pushes the previous mapping (at most 50), which
//   "previous view" (57019) pops.
// - "Show all" fits the extent from GetDrawExtent into the client area less a
//   margin of 10 pixels, one scale for both axes, centred. Nothing to show
//   leaves the mapping as it is.
// - Pan (57016) and window zoom (57017) are modes: pan drags with the left
//   button; window zoom takes the rectangle between the left press and release
//   (or two clicks); a rectangle under 3 pixels zooms in by 2 about its point.
//   The right button or Esc ends a mode. The middle button always pans.
// - The coordinate read-out is "X=%.3f  Y=%.3f" of the world point under the
//   pointer; it goes to the frame's message line and to OnShowCoordinate.
// - The view paints its background itself (m_crBackground, black), then OnDraw;
//   the base OnDraw paints m_pShowDxf (a drawing shown, not owned) and the
//   rubber band of a window zoom, so derived views draw theirs first and call
//   the base last.
// - Printing: PrintTo runs OnPreparePrinting, OnBeginPrinting, OnPrint per page
//   (one page) and OnEndPrinting on any paint device (a printer, or an image in
//   tests). 57607 asks for the printer through QPrintDialog; 57609 shows the
//   page in Qt's print preview window (CPrintPreviewDlg), which runs the same
//   steps on the printer each time it lays the page out, and OnEndPrintPreview
//   follows once the window is closed.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "drawkit3d/dxf.h"
#include "drawkit3d/frect.h"
#include "drawkit3d/gui/dxf_render.h"
#include "mfc/gui/afxgui.h"

class QPaintDevice;
class QPrinter;
class QPrintPreviewDialog;

// World <-> device mapping of the drawing views and windows.
class CDtCoor {
 public:
  float m_fOriginX = 0.0f;  // world x at device x 0
  float m_fOriginY = 0.0f;  // world y at device y 0
  float m_fScale = 1.0f;    // pixels per world unit
  BYTE m_bReverseY = 1;     // 1: device y grows downwards

  CDtCoor() = default;
  CDtCoor(float ox, float oy, float scale) : m_fOriginX(ox), m_fOriginY(oy), m_fScale(scale) {}
  bool operator==(const CDtCoor& o) const {
    return m_fOriginX == o.m_fOriginX && m_fOriginY == o.m_fOriginY && m_fScale == o.m_fScale &&
           m_bReverseY == o.m_bReverseY;
  }

  void SetOrigin(float x, float y) { m_fOriginX = x; m_fOriginY = y; }
  void SetScale(float s) { m_fScale = s; }
  float GetScale() const { return m_fScale; }

  // Device point of a world point, rounded to the nearest pixel.
  CPoint FPtoDP(float x, float y) const;
  // A world length in pixels, rounded.
  int FPtoDP(double len) const;
  // World point of a device point.
  void DPtoFP(const CPoint& d, float& x, float& y) const;
  void DPtoFP(double dx, double dy, float& x, float& y) const;
  // A pixel length in world units.
  double DPtoFP(int n) const { return n / m_fScale; }

  // The painting form (y reversed always; a non-reversed mapping paints mirrored).
  DxfViewMapping ToMapping() const;
  static CDtCoor FromMapping(const DxfViewMapping& m);
  // The mapping that shows `world` inside `client` less `margin` pixels, centred.
  static CDtCoor Fit(const CFRect& world, const CRect& client, double margin = 10.0);
};

// Copies between CDtCoor and a CFCoor-like type (m_Origin.x/.y, m_fScale, m_bReverseY),
// without this library knowing that type.
template <class FCoor>
FCoor& DtCoorToFCoor(const CDtCoor& c, FCoor& out) {
  out.m_Origin.x = c.m_fOriginX;
  out.m_Origin.y = c.m_fOriginY;
  out.m_fScale = c.m_fScale;
  out.m_bReverseY = c.m_bReverseY;
  return out;
}
template <class FCoor>
CDtCoor& DtCoorFromFCoor(const FCoor& in, CDtCoor& c) {
  c.m_fOriginX = in.m_Origin.x;
  c.m_fOriginY = in.m_Origin.y;
  c.m_fScale = in.m_fScale;
  c.m_bReverseY = static_cast<BYTE>(in.m_bReverseY);
  return c;
}

// The mapping saved while a view prints, and the process-wide mapping used by
// contour drawing.
extern CDtCoor G_ConCoor_bak;
extern CDtCoor G_ConCoor;

// What a print run passes to the view's printing steps.
struct CPrintInfo {
  BOOL m_bPreview = FALSE;
  BOOL m_bContinuePrinting = TRUE;
  UINT m_nCurPage = 1;
  UINT m_nNumPreviewPages = 1;
  UINT m_nMinPage = 1, m_nMaxPage = 1;
  CRect m_rectDraw;  // printable area in device pixels
  void SetMaxPage(UINT n) { m_nMaxPage = n; }
  UINT GetMaxPage() const { return m_nMaxPage; }
};

// Commands of the view (the class library's numbers).
enum : UINT {
  ID_SHOW_ZOOMOUT = 57013,
  ID_SHOW_ZOOMIN = 57014,
  ID_SHOW_ALL = 57015,
  ID_SHOW_MOVE = 57016,
  ID_SHOW_RECT = 57017,
  ID_SHOW_AGAIN = 57018,
  ID_SHOW_PRE = 57019,
};

// The print preview window: Qt's preview of the pages a printer would get,
// run modally. It is answered as every dialog is: under a modal hook DoModal
// shows the window, hands it to the hook (which finds it through
// GetPreviewWindow and may look at the pages) and closes it, returning the
// hook's answer. Its number for the hook is the preview command's, 57609.
class CPrintPreviewDlg : public CDialog {
 public:
  // paint lays out the pages on the printer it is given; the window calls it
  // whenever the page settings change. The pages are laid out for printer when
  // one is given (the caller keeps it), else for a high-resolution printer.
  using PaintPages = std::function<void(QPrinter*)>;
  explicit CPrintPreviewDlg(PaintPages paint, CWnd* parent = nullptr, QPrinter* printer = nullptr);
  INT_PTR DoModal() override;
  // The window while DoModal runs, null otherwise.
  QPrintPreviewDialog* GetPreviewWindow() const { return m_preview; }
  // Whether printer is laying out the pages the window shows, rather than the
  // pages its print button sends to paper.
  static bool IsPreviewPage(QPrinter& printer);

 private:
  PaintPages m_paint;
  QPrinter* m_printer = nullptr;
  QPrintPreviewDialog* m_preview = nullptr;
};

// How pictures put on the clipboard are coloured: 0 as on the screen, 1 as
// printed on paper (every entity in black).
void SetDXFPrintColor(int mode);
int GetDXFPrintColor();

class CDtView : public CView {
  DECLARE_MESSAGE_MAP()
 public:
  enum ShowState { ShowIdle = 0, ShowMove = 1, ShowRect = 2 };

  CDtView();
  ~CDtView() override;

  // --- mapping and what is shown -------------------------------------------
  CDtCoor m_Coor;
  COLORREF m_crBackground = 0x000000;
  DXF* m_pShowDxf = nullptr;  // drawn by the base OnDraw when set; not owned

  // The extent of what the view shows: 0 when there is nothing, else 1 with the
  // minimum and maximum corners. The base answers for m_pShowDxf.
  virtual int GetDrawExtent(float& xmin, float& ymin, float& xmax, float& ymax);

  // Paints a drawing with the view's mapping (texts scaled by G_RatioText); in
  // XOR pen mode when the device context is in R2_XORPEN/R2_NOTXORPEN.
  void DrawDxf(CDC* dc, const DXF* dxf);

  // --- zoom and pan commands -------------------------------------------------
  void OnShowZoomOut();
  void OnShowZoomIn();
  void OnShowAll();
  void OnShowMove();
  void OnShowRect();
  void OnShowAgain();
  void OnShowPre();
  // Scale by factor (> 1 enlarges) keeping the device point fixed.
  void ZoomAt(double factor, CPoint device);
  // Shows the world rectangle (any corner order) in the client area.
  void ZoomToWorldRect(float x1, float y1, float x2, float y2);
  // Moves the view by a device offset (the drawing follows the pointer).
  void PanBy(int dx, int dy);
  // Makes m the mapping, remembering the old one for "previous view".
  void SetMapping(const CDtCoor& m, bool remember = true);
  // A view showing the whole drawing keeps showing it when its pane is resized
  // (a splitter moved); once zoomed or moved by the user it keeps that view.
  void OnSize(UINT type, int cx, int cy) override;
  bool m_bShowingAll = true;
  int GetPreviousCount() const { return static_cast<int>(m_aPrevCoor.size()); }
  int GetShowState() const { return m_nShowState; }

  // --- mouse ------------------------------------------------------------------
  // Right button: ends a pan or window-zoom mode (1); 0 when none was running.
  virtual int RButtonDown(UINT flags, CPoint point);
  void OnRButtonDown(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  // World point under the pointer at the last move, and its read-out text.
  float m_fCurX = 0.0f, m_fCurY = 0.0f;
  CPoint m_ptCurrent;
  const CString& GetCoordinateText() const { return m_strCoord; }
  // Called with each new read-out; the base puts it on the frame's message line.
  virtual void OnShowCoordinate(float x, float y, const CString& text);
  // --- the drawing tool's point and catching ---------------------------------
  // The located point is m_fCurX, m_fCurY: the world point under the pointer,
  // set by every move. The offset is a displacement the engineer gives from it
  // while the offset switch is on (each arrow key steps it by one pixel, and
  // SetOffset sets it), so that a point can be placed off the pointer's pixels;
  // the tool stands at the located point plus the offset. Views that never turn
  // the switch on keep the offset nought and behave as before.
  using CatchPoint = std::array<float, 2>;
  int m_bOffset = 0;                     // the offset switch
  float m_fOffset[3] = {0.0f, 0.0f, 0.0f};
  int m_nUnit = 1;                       // world units of one unit the read-outs count
  void SetOffset(float dx, float dy, float dz = 0.0f);
  // The located point plus the offset. An offset counts only while the switch
  // is on: once the mark is gone, a click must land under the pointer.
  CatchPoint GetCurrentPoint() const {
    return m_bOffset ? CatchPoint{m_fCurX + m_fOffset[0], m_fCurY + m_fOffset[1]} : CatchPoint{m_fCurX, m_fCurY};
  }
  // Moves the located point onto the current point and clears the offset, so
  // that switching the offset off keeps the point where the tool stood.
  void AddOffsetToLocate();
  // The current point shown; the base puts it on the message line after the prompt.
  virtual void ShowLocate();
  // The offset shown; the base adds it to the message line while the switch is on.
  virtual void ShowOffset();
  // The system pointer gives way to a view's own mark while the switch is on.
  virtual void SwitchCursor();
  // Moves the point onto the nearest point the view offers under the flags,
  // however far; 1 when it was caught. The base view offers none.
  virtual int GetCatchPointAll(unsigned flags, CatchPoint& point) const;
  // A catch within one rectangle (world units): the point GetCatchPointAll
  // gives is taken only when it lies inside the rectangle; otherwise the point
  // stays as given. 1 when the point was caught there.
  virtual int GetCatchPointOne(const CFRect& rect, unsigned flags, CatchPoint& point) const;

  // Prompt of the current work, shown on the frame's message line.
  void SetPromptText(const char* text);
  const CString& GetPromptText() const { return m_strPrompt; }

  // --- painting and printing -------------------------------------------------
  void OnPaint() override;
  void OnDraw(CDC* dc) override;
  void OnInitialUpdate() override;
  virtual BOOL OnPreparePrinting(CPrintInfo* info) { return TRUE; }
  virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info) {}
  virtual void OnPrint(CDC* dc, CPrintInfo* info) { OnDraw(dc); }
  virtual void OnEndPrinting(CDC* dc, CPrintInfo* info) {}
  virtual void OnEndPrintPreview(CDC* dc, CPrintInfo* info, CPoint point, CView* view) {}
  // Page scaling for views that print what they show: saves m_Coor in
  // G_ConCoor_bak and multiplies its scale by the smaller of the printer/client
  // width and height ratios (a client side of 0 counts as 10 pixels); the end
  // puts the saved mapping back.
  void BeginPrintScale(CDC* dc);
  void EndPrintScale();
  // Runs the printing steps on a device; 0 when OnPreparePrinting refused.
  int PrintTo(QPaintDevice* device, BOOL preview = FALSE);
  void OnFilePrint();
  void OnFilePrintPreview();

  // The drawing as a picture for the clipboard: an image of the given pixel
  // width (height by the drawing's proportions) on white, put on the clipboard,
  // in the print colours when GetDXFPrintColor() is 1.
  // 0 for a missing or empty drawing.
  static int CopyDxfToClipboard(const DXF* dxf, int width = 1000);

 protected:
  void BeginShowState(int state);
  void EndShowState();
  CRect ClientRect() const;

  int m_nShowState = ShowIdle;
  bool m_bDragging = false;   // left (pan or rubber band) or middle (pan) button held
  bool m_bMiddlePan = false;
  CPoint m_ptDown;            // where the drag started
  CPoint m_ptLast;            // last pointer position of a drag
  CDtCoor m_coorBeforeDrag;
  std::vector<CDtCoor> m_aPrevCoor;
  CString m_strCoord;
  CString m_strPrompt;
  CString m_strOffset;  // the offset's read-out while the switch is on
  // The prompt, the coordinate and, while the switch is on, the offset on the
  // frame's message line.
  void ShowToolLine(const CString& coordinate);
};
