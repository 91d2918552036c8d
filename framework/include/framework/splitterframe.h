// The item child frame: the drawing view and the report view side by side in a
// static splitter, under the item dialog bar.
#pragma once

#include "mfc/gui/afxgui.h"

class CSplitterFrame : public CMDIChildWnd {
 public:
  BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) override;
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnSetFocus(CWnd* oldWnd) override;

  CSplitterWnd m_wndSplitter;
  CDialogBar m_wndBar;
};
