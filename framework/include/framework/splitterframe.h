// The item child frame: the drawing view and the report view side by side in a
// static splitter, under the item dialog bar.
#pragma once

#include <vector>

#include "mfc/gui/afxgui.h"

class CSplitterFrame : public CMDIChildWnd {
 public:
  BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) override;
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnSetFocus(CWnd* oldWnd) override;
  BOOL OnCmdMsg(UINT id, int code, void* extra) override;
  // The context-help request (F1 in the frame): the application's help at the
  // request's context, or at the main frame's when it gives none. Handled: TRUE.
  BOOL OnCommandHelp(DWORD_PTR context);
  // Shows the bar buttons of the item type, hides every other type's.
  void ShowTypeButtons(int type);
  // The bar's button of a module command, null when the bar has none.
  CButton* TypeButton(UINT command) const;

  CSplitterWnd m_wndSplitter;
  CDialogBar m_wndBar;

 private:
  std::vector<UINT> m_typeCommands;  // every type's bar commands, each once
  int m_nShownType = -1;
};
