// The input grids of the dam design dialog. Each grid binds its cells to the
// current data set of the item it is given and rebuilds them from it, so a
// switch of the design code changes which data set and which rows it shows.
#pragma once

#include <initializer_list>
#include <vector>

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
  // The combination dialog's grids fill themselves from the item's current data set.
  CDamItem* m_pItem = nullptr;
  // The identifier of the placeholder the grid was created over; also the grid's own.
  int m_nCtrlId = 0;
  CDamData* Data() { return m_pItem ? &m_pItem->Current() : nullptr; }
  CString Text(int hang, int lie);
  // Counted so that the routing of the notices between pages can be seen.
  void UpdateTable() override;
  int Reloads() const { return m_nReloads; }
  // Creates the grid exactly over the owner's control `id` and shows it; the
  // result of the creation (0 when the control is not there).
  int CreateAtControl(CWnd* owner, int id);
  // Makes a row current as a click would, telling the owner (0x1611 with the
  // row and the grid); 0 for a row the grid does not have.
  int SetCurRow(int row);
  // The fill request to the owner: WM_COMMAND with the control identifier and
  // the grid. Always 1.
  virtual int NotifyCommand();
  // The cells of a dialog's grid that fills itself on its owner's answer.
  virtual int FillTable() { return 1; }
  // The owner's answer to a command: when it is the fill request of one of
  // its grids, that grid is filled and true comes back.
  static bool AnswerFillRequest(std::initializer_list<CDamTableWnd*> grids, WPARAM wp, LPARAM lp);
  static bool AnswerFillRequest(const std::vector<CDamTableWnd*>& grids, WPARAM wp, LPARAM lp);
  // Whether a command is this grid's fill request.
  bool IsFillRequest(WPARAM wp, LPARAM lp) const {
    return reinterpret_cast<LPARAM>(this) == lp && static_cast<int>(LOWORD(wp)) == m_nCtrlId;
  }
  // The base grid asks for its content here: passed on to the owner.
  int ReSetCellData() override { return NotifyCommand(); }
  // A cell's notice to the owner: `message` with the cell's place (or the
  // wParam given) and the grid as its sender.
  void React(CETCell* cell, UINT message, WPARAM where);

 protected:
  // Sends a notice to the window that owns the grid, the grid as its sender.
  void Notify(UINT message, WPARAM where);
  int m_nReloads = 0;
};

