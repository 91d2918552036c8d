// Splitter bars of the design dialogs: a thin control between two groups of
// controls that the user drags to give one side more room.
//
// Choices:
// - The bar takes over the dialog's control of the bound id (its widget); the
//   panes are other controls of the same dialog, placed by rectangles.
// - CxSplitterWnd is a vertical bar that moves sideways between left and right
//   panes; CySplitterWnd a horizontal bar that moves up and down between the
//   panes above and below. A move is held back so that every pane on either side
//   keeps at least its side's minimum (width or height).
// - After a move the panes are resized (the edge next to the bar follows it) and
//   the dialog gets WM_SPLITTER_MOVED (2024) with the distance moved in wParam
//   and the bar's id in lParam; a move of 0 sends nothing. A layout dialog has
//   its layout applied again first, so the controls inside the panes follow.
// - RecalcLayout puts the bar back between its panes after the dialog changed
//   size and moves it when a side has fallen under its minimum.
#pragma once

#include <vector>

#include "mfc/gui/afxgui.h"

enum : UINT { WM_SPLITTER_MOVED = 2024 };

class CSplitterBarBase : public CWnd {
 public:
  CSplitterBarBase();
  ~CSplitterBarBase() override;

  // Binds the bar to the parent's control; FALSE when there is no such control.
  BOOL BindWithControl(CWnd* parent, UINT id);
  void DetachAllPanes();
  // Moves the bar by delta pixels (within the minimums); the distance moved.
  int MoveBar(int delta);
  void RecalcLayout();
  int GetMin1() const { return m_min1; }
  int GetMin2() const { return m_min2; }

 protected:
  // 0: moves along x (left/right panes), 1: along y (above/below panes).
  explicit CSplitterBarBase(int axis);
  void SetMins(int first, int second) { m_min1 = first; m_min2 = second; }
  void AttachPane(int side, UINT id);
  // The distance that keeps the minimums, for a wanted one.
  int Clamp(int delta) const;
  friend class SplitterBarFilter;
  void OnDragStart(int pos);
  void OnDragMove(int pos);
  void OnDragEnd(int pos);

  int m_axis = 0;
  int m_min1 = 0, m_min2 = 0;
  std::vector<UINT> m_side1, m_side2;
  CWnd* m_pOwner = nullptr;
  QObject* m_filter = nullptr;
  bool m_dragging = false;
  int m_dragPos = 0;
};

// Vertical bar between a left and a right side.
class CxSplitterWnd : public CSplitterBarBase {
 public:
  CxSplitterWnd() : CSplitterBarBase(0) {}
  void SetMinWidth(int left, int right) { SetMins(left, right); }
  void AttachAsLeftPane(UINT id) { AttachPane(0, id); }
  void AttachAsRightPane(UINT id) { AttachPane(1, id); }
};

// Horizontal bar between an upper and a lower side.
class CySplitterWnd : public CSplitterBarBase {
 public:
  CySplitterWnd() : CSplitterBarBase(1) { SetMins(20, 50); }
  void SetMinHeight(int above, int below) { SetMins(above, below); }
  void AttachAsAbovePane(UINT id) { AttachPane(0, id); }
  void AttachAsBelowPane(UINT id) { AttachPane(1, id); }
};
