// The editor's drawing of the cross-section, its mouse tools and commands, and
// the main frame that holds it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "drawkit3d/gui/dtview.h"
#include "model/JMData.h"

// Commands of the editor (menu and toolbar numbers).
enum : UINT {
  ID_JM_CREATE_OUTLINE = 32771,
  ID_JM_DELETE_OUTLINE = 32772,
  ID_JM_DIVIDE = 32773,
  ID_JM_ADD_PHREATIC = 32780,
  ID_JM_MATERIALS = 32778,
  ID_JM_DELETE_PHREATIC = 32781,
  ID_JM_ADD_LOAD = 32782,
  ID_JM_EXPORT = 32785,
  ID_JM_BACKGROUND = 32797,
  ID_JM_RULER = 32798,
  ID_JM_LEGEND = 32799,
  ID_JM_MEASURE = 32822,
  ID_JM_ADD_ANCHOR = 32823,
  ID_JM_RETURN = 32829,
  ID_JM_OPEN = 57601,
  ID_JM_SAVE = 57603,
  ID_JM_UNDO = 57643,
  ID_JM_REDO = 57644,
};

class CDlgCaiLiao;

class CJMView : public CDtView {
  DECLARE_MESSAGE_MAP()
 public:
  enum Tool { kNoTool, kOutlineTool, kDivideTool, kPhreaticTool, kLoadTool, kAnchorTool, kMeasureTool };
  using Point = CJMEdit::Point;

  CJMView(CJMData* model, const CString& workPath);
  ~CJMView() override;

  int GetDrawExtent(float& xmin, float& ymin, float& xmax, float& ymax) override;
  void OnDraw(CDC* dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnRButtonDown(UINT flags, CPoint point) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;

  void OnEditorCommand(UINT id);
  // The model's own file: a damaged or foreign file leaves the drawing as it was.
  void OnFileOpen();
  void OnFileSave();
  void OnUpdateEditorCommand(CCmdUI* ui);
  BOOL IsCommandEnabled(UINT id) const;
  // The world point a click at the device point picks: a node or an outline
  // edge within a few pixels catches it.
  Point PickAt(CPoint device) const;

  CJMData* m_pModel;
  CString m_strWorkPath;
  Tool m_nTool = kNoTool;
  std::vector<Point> m_aPicked;
  CString m_strMeasure;       // the last measured distance
  std::function<void()> m_onReturn;  // closes the editor after the hand-back
  std::unique_ptr<CDlgCaiLiao> m_pMaterialDlg;  // made on first use, kept while the view lives

 private:
  void Finish();
  void Cancel();
  CString WorkFile(const char* name) const;
};

class CJMMainFrame : public CFrameWnd {
 public:
  CJMMainFrame(CJMData* model, const CString& workPath);
  BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) override;
  CJMView* GetView() const { return m_pView; }

 private:
  CJMData* m_pModel;
  CString m_strWorkPath;
  CJMView* m_pView = nullptr;
};
