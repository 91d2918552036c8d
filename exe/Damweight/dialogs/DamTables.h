// The grid of the dam design dialog's pages and of the dialogs they open. The
// grid's owner binds its cells to the data set it edits whenever the grid asks.
#pragma once

#include "dam_data.h"
#include "drawkit3d/gui/easytable.h"

namespace dam_tables {
// Data changed: values derived from it and the grids that show it are brought up to date.
constexpr UINT kRefresh = 0x1601;
// Data the sketch shows changed: the sketch is drawn again.
constexpr UINT kSketch = 0x1610;
// wParam of the basic page's notice that the design code was switched.
constexpr WPARAM kCodeSwitched = 1;
// wParam of a notice: the row in the low word, the column in the high word.
constexpr WPARAM Where(int row, int column) { return static_cast<WPARAM>((row & 0xFFFF) | (column << 16)); }
}  // namespace dam_tables

// The one grid window of the gravity-dam pages and dialogs. Its owner fills
// it: when the grid needs its cells it asks the owner with a command under its
// control identifier (NotifyCommand), and the owner answers by filling it.
class CDamTableWnd : public CEasyTableWnd {
 public:
  // The identifier of the placeholder the grid was created over; also the grid's own.
  int m_nCtrlId = 0;
  // Creates the grid exactly over the owner's control `id` and shows it; the
  // result of showing it (whether it was shown before; 0 when the control is
  // not there).
  int CreateAtControl(CWnd* owner, int id);
  // Makes a row current as a click would, telling the owner (0x1611 with the
  // row and the grid); 0 for a row the grid does not have.
  int SetCurRow(int row);
  // The fill request to the owner: WM_COMMAND with the control identifier and
  // the grid. Always 1.
  virtual int NotifyCommand();
  // The platform grid asks for its content through this slot; here the
  // request goes to the owner, which fills the grid.
  int ReSetCellData() override { return NotifyCommand(); }
};

namespace dam_tables {
// Whether an owner's command is the fill request of `grid`: its control
// identifier, sent by the grid itself.
inline bool IsFillRequest(const CDamTableWnd& grid, WPARAM wp, LPARAM lp) {
  return reinterpret_cast<LPARAM>(&grid) == lp && static_cast<int>(LOWORD(wp)) == grid.m_nCtrlId;
}
// After an accepted edit of `cell` its grid sends the owner `message` with
// `where` and the grid as sender.
inline void React(CDamTableWnd& grid, CETCell* cell, UINT message, WPARAM where) {
  if (cell) cell->AddMessageReact(message, where, reinterpret_cast<LPARAM>(&grid));
}
}  // namespace dam_tables
