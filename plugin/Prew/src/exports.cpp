#include "prew/exports.h"

#include "prew/ZpMainDlg.h"

int Dlg_ZP(CDTQ_XuanBi_ZP* wall, int mode) {
  if (!wall) return 0;
  // The counterfort dialog reads fields only a counterfort wall has: a cantilever
  // handed over as one is refused, and nothing is done to it.
  if (mode != 0 && !dynamic_cast<CDTQ_FuBi_ZP*>(wall)) {
    AfxMessageBox("装配式扶壁挡土墙：所给的墙不是扶壁式挡土墙，不能计算。", MB_OK | MB_ICONWARNING);
    return 1;
  }
  // The grids set the process's design-code edition to the wall's standard, and a
  // calculation to its last combination's; the caller goes on in that edition.
  CZpMainDlg dlg(wall, mode);
  // A dialog that could not be made (-1) is no cancel.
  return dlg.DoModal() == IDCANCEL ? 1 : 0;
}
