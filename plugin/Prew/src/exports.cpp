#include "prew/exports.h"

#include "prew/ZpMainDlg.h"

int Dlg_ZP(CDTQ_XuanBi_ZP* wall, int mode) {
  if (!wall) return 0;
  // The grids set the process's design-code edition to the wall's standard, and a
  // calculation to its last combination's; the caller goes on in that edition.
  CZpMainDlg dlg(wall, mode);
  // A dialog that could not be made (-1) is no cancel.
  return dlg.DoModal() == IDCANCEL ? 1 : 0;
}
