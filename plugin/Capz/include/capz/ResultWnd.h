// A result window of the tools: the drawing on the left, the book on the right,
// split at a share of the width the engineer can drag. Made modeless by its
// owner, shown after a calculation and hidden, not destroyed, when closed.
#pragma once

#include <memory>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "mfc/gui/afxgui.h"

class QTextEdit;
class QTextDocument;

namespace capz {
// Whether the file begins with the RTF header; false when it cannot be read.
bool IsRtfFile(const char* path);
// Rewrites a plain-text book at `path` as an RTF book, reading its text from a
// copy "~vrtmp.rtf" in the work folder that is left there; 0 when no copy can be made.
int TextFileToRtf(const char* path);
}  // namespace capz

class CResultSplitDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDC_DRAWING = 1000, IDC_REPORT = 2052 };
  CResultSplitDlg(UINT id, const char* caption) : CDialog(id), m_strCaption(caption) {}
  ~CResultSplitDlg() override;

  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnCancel() override { ShowWindow(SW_HIDE); }
  void OnOK() override {}
  // 1 also for a drawing that is not there (the window shows what it had).
  int LoadDxf(const char* path);
  // 0 when the book is not there. A plain-text book is first rewritten as an
  // RTF book (its text kept in "~vrtmp.rtf" of the work folder).
  int LoadReport(const char* path);
  // The split: the drawing gets this share of the width. A move within 2 pixels
  // of the split arms a drag, a press starts it, the release ends it there.
  float SplitRatio() const { return m_fRatio; }
  int SplitX() const;
  bool DragArmed() const { return m_bArmed; }
  void OnMouseMove(UINT flags, CPoint p) override;
  void OnLButtonDown(UINT flags, CPoint p) override;
  void OnLButtonUp(UINT flags, CPoint p) override;
  // A wheel the window hears zooms the drawing about the pointer while the
  // focus is the window's and not the book's.
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
  // The panes follow the window's size.
  void OnSize(UINT type, int cx, int cy) override;
  void Layout();
  // The drawing view's mouse events: 1 gives it the focus, 4 ends a drag of the
  // split where the view last saw the pointer.
  LRESULT OnViewMouse(WPARAM wp, LPARAM lp);
  QTextDocument* Report() const;
  CBase_SGT* Drawing() const { return m_pCanvas.get(); }
  CDxfWnd& View() { return m_dxfWnd; }

 protected:
  // Buttons of the derived windows, below the panes.
  virtual void AddButtons(CDialogLayout&) {}

 private:
  CString m_strCaption;
  CDxfWnd m_dxfWnd;
  QTextEdit* m_pReport = nullptr;
  std::unique_ptr<CBase_SGT> m_pCanvas;
  float m_fRatio = 0.45f;
  bool m_bArmed = false;
  bool m_bDragging = false;
};
