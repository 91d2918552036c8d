// Showing a drawing in a window of its own, from calculation code.
//
// Choices:
// - The window is modal: the caller deletes the drawing as soon as the call
//   returns, so it must not outlive the call. In tests the modal hook answers it
//   (the dialog is CShowDxfDlg; its drawing window is child 1000).
// - The two trailing ints of the original interface are accepted and not used.
// - Show_DXF1 also paints a colour field under the drawing through the painter
//   installed by the field's library (SetShowDxfFieldPainter); without one it
//   shows the drawing alone.
// - A null or empty drawing shows nothing and gives 0.
#pragma once

#include <functional>

#include "drawkit3d/dxf.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"

class CChang;

// The drawing window of CShowDxfDlg: the field first, then the drawing.
class CShowDxfWnd : public CDxfWnd {
 public:
  CChang* m_pField = nullptr;
  void OnDraw(CDC* dc) override;
};

class CShowDxfDlg : public CDialog {
 public:
  explicit CShowDxfDlg(DXF* dxf, CChang* field = nullptr, CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& layout) override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code, void* extra) override;
  CShowDxfWnd& GetDxfWnd() { return m_wnd; }
  DXF* GetDxf() const { return m_pDxf; }
  CChang* GetField() const { return m_pField; }

 private:
  DXF* m_pDxf;
  CChang* m_pField;
  CShowDxfWnd m_wnd;
};

using ShowDxfFieldPainter = std::function<void(CDC* dc, const CDtCoor& mapping, CChang* field)>;
// Installs the painter of colour fields; returns the previous one.
ShowDxfFieldPainter SetShowDxfFieldPainter(ShowDxfFieldPainter painter);

// (drawing, 0, 0): shows the drawing; 1 when it was shown.
int Show_DXF(DXF* dxf, int = 0, int = 0);
// (canvas, field, 0, 0): the drawing over the coloured field.
int Show_DXF1(DXF* dxf, CChang* field, int = 0, int = 0);
