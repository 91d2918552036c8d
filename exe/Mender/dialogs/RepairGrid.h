// How a repair table tells its page about an edit.
#pragma once

#include "drawkit3d/gui/tablewnd.h"

namespace repair_grid {
// To the owner when an edit changed the rows or columns of a neighbouring
// table; wParam names that neighbour, and the owner refreshes it.
constexpr UINT kDataChanged = 0x1601;
// To the owner after every stored edit (wParam and lParam 0): the item has
// changed, so its sketch is drawn again.
constexpr UINT kSketchChanged = 0x1610;

// How a grid tells its owner about an edit.
struct Notices {
  // The parameter every neighbour notice carries; -1: the table's code itself.
  // Owners that have one neighbour only are told with 0.
  int param = -1;
  // False in the modal pile-kind dialogs: their caller redraws when they close.
  bool itemChanged = true;
};
// Tells owner about an edit whose table answered code (0: no neighbour changed).
void Notify(CWnd* owner, const Notices& notices, int code);
// Every repair table holds one drop-down, filled for the cell being edited.
void MakeCombo(CTableWnd* grid, CTabCombo*& combo);
void DropCombo(CTabCombo*& combo);
// "---" typed over a value, or a cell outside the table, is no edit: the
// owner hears nothing of it.
bool NoEdit(const CString& str, int hang, int lie, int rows, int cols);
}  // namespace repair_grid
