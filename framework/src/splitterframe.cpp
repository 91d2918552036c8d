#include "framework/splitterframe.h"

#include "framework/bbdoc.h"
#include "framework/views.h"

BOOL CSplitterFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* context) {
  if (!m_wndSplitter.CreateStatic(this, 1, 2)) return FALSE;
  const CRuntimeClass* drawClass = context && context->m_pNewViewClass ? context->m_pNewViewClass
                                                                         : RUNTIME_CLASS(CCxView);
  if (!m_wndSplitter.CreateView(0, 0, drawClass, CSize(380, 50), context)) return FALSE;
  if (!m_wndSplitter.CreateView(0, 1, RUNTIME_CLASS(CBbView), CSize(0, 0), context)) return FALSE;
  SetActiveView(static_cast<CView*>(m_wndSplitter.GetPane(0, 1)));
  return TRUE;
}

int CSplitterFrame::OnCreate(LPCREATESTRUCT cs) {
  if (CMDIChildWnd::OnCreate(cs) == -1) return -1;
  CDialogLayout l;
  CControlDesc& items = l.Add(CtlKind::ComboList, IDC_ITEM_COMBO);
  items.stretch = true;
  items.minWidth = 260;
  l.Button(ID_ITEM_ADD, "增").Button(ID_ITEM_DELETE, "删").Button(ID_ITEM_CALC, "算");
  CControlDesc& content = l.Add(CtlKind::ComboList, IDC_CONTENT_COMBO);
  content.stretch = true;
  content.minWidth = 200;
  if (!m_wndBar.Create(this, l, CBRS_TOP | CBRS_BORDER_BOTTOM | CBRS_TOOLTIPS | CBRS_FLYBY, IDD_ITEM_BAR)) return -1;
  return 0;
}

void CSplitterFrame::OnSetFocus(CWnd* oldWnd) {
  CMDIChildWnd::OnSetFocus(oldWnd);
  // The views of the frame the user works in receive every drawing and report shown.
  SetCurrentViews(dynamic_cast<CCxView*>(m_wndSplitter.GetPane(0, 0)),
                  dynamic_cast<CBbView*>(m_wndSplitter.GetPane(0, 1)));
}
