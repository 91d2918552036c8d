// The drawing window of the calculation dialogs: a child window that shows a
// drawing (or a metafile picture) it does not own, with zoom and pan, and that
// can hand its mouse events to its parent.
//
// Choices:
// - m_nMode 0 (the default) fits the drawing into the window at every paint
//   until the user zooms or pans (then the user's view stays until the next
//   All); 1 never fits by itself (dialogs that pick points set it before
//   Create). All() and DispAll() fit in either mode.
// - Without forwarding: the wheel zooms by 1.25 per notch about the pointer,
//   a left drag pans, a right drag zooms to the dragged rectangle and a right
//   click shows all. ZoomIn/ZoomOut change the scale by the factor 0.8 about
//   the centre.
// - With m_bMouseMsg = 1 every mouse event is sent (synchronously) to the
//   parent as WM_DXFWND_MOUSE (0x1680), wParam the event code, lParam the pointer
//   as MAKELPARAM(x, y); m_ptMouse holds the pointer in client pixels before the
//   message goes (the parent may change it). The window's own zoom and pan stay
//   on the wheel only.
// - A metafile is drawn on a white background whatever m_crBackground is, fitted
//   into the window with its proportions kept; a drawing takes precedence.
#pragma once

#include <QByteArray>

#include "drawkit3d/dxf.h"
#include "drawkit3d/gui/dtview.h"
#include "mfc/gui/afxgui.h"

enum : UINT { WM_DXFWND_MOUSE = 0x1680 };

// Event codes of WM_DXFWND_MOUSE.
enum : int {
  DXFWND_LBUTTONDOWN = 1,  // a placing click
  DXFWND_RBUTTONDOWN = 2,  // the ending click
  DXFWND_MOUSEMOVE = 3,
  DXFWND_LBUTTONUP = 4,
  DXFWND_LBUTTONDBLCLK = 5,
};

// A Windows metafile picture held in memory.
class CVrMetaFile {
 public:
  // Reads a ".wmf" file; 0 (and nothing held) when it is missing or not a metafile.
  int LoadData(const char* path);
  void Clear() { m_data.clear(); }
  bool IsEmpty() const { return m_data.isEmpty(); }
  const QByteArray& GetData() const { return m_data; }

 private:
  QByteArray m_data;
};

class CDxfWnd : public CWnd {
 public:
  CDxfWnd();
  ~CDxfWnd() override;

  int m_nMode = 0;
  COLORREF m_crBackground = 0x000000;
  DXF* m_pDxf = nullptr;             // shown, not owned
  CVrMetaFile* m_pMetaFile = nullptr;  // shown when there is no drawing, not owned
  int m_bMouseMsg = 0;               // 1: mouse events go to the parent as 0x1680
  int m_bEventFlag = 0;              // the parent's own flag; the window does not read it
  CPoint m_ptMouse;                  // last pointer position, client pixels
  CDtCoor m_Coor;
  float m_fTextRatio = 1.0f;         // scale of texts in this window

  BOOL Create(const CRect& rect, CWnd* parent, UINT id);

  // Fit the drawing into the window (margin 10 pixels) and repaint; DispAll fits only.
  void All();
  void DispAll();
  void ZoomIn();
  void ZoomOut();
  void ZoomAt(double factor, CPoint device);
  // Dialogs forward their wheel here; point in screen coordinates.
  BOOL MouseWheel(UINT flags, short delta, CPoint point);
  void SetDxf(DXF* dxf) { m_pDxf = dxf; }
  void SetMetaFile(CVrMetaFile* mf) { m_pMetaFile = mf; }
  // The extent of what the window shows: 0 when there is nothing.
  virtual int GetDrawExtent(CFRect& r);
  // Derived panes draw more after the drawing (same mapping).
  virtual void OnDraw(CDC* dc);

  void OnPaint() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnLButtonDown(UINT flags, CPoint p) override;
  void OnLButtonUp(UINT flags, CPoint p) override;
  void OnLButtonDblClk(UINT flags, CPoint p) override;
  void OnRButtonDown(UINT flags, CPoint p) override;
  void OnRButtonUp(UINT flags, CPoint p) override;
  void OnMouseMove(UINT flags, CPoint p) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;

 protected:
  // Sends an event to the parent when forwarding is on; 1 when it was sent.
  int Forward(int event, CPoint p);
  CRect Client() const;
  bool m_bLeftDrag = false, m_bRightDrag = false;
  bool m_bUserView = false;  // the user zoomed or panned since the last fit
  CPoint m_ptDown, m_ptLast;
};

// Creates the window over the placeholder control of the parent (its id is the
// window's id too): the window takes the placeholder's place (inside it when the
// placeholder is a frame with a layout, else at its rectangle) and the
// placeholder is hidden; showCmd 5 (SW_SHOW) or 1 (SW_SHOWNORMAL) shows the
// window, 0 leaves it hidden. FALSE when the parent has no such control.
BOOL CreateDxfWnd(CWnd* parent, CDxfWnd* wnd, UINT placeholderId, int showCmd);
