#include "prew/exports.h"

#include "drawkit3d/globals.h"
#include "prew/ZpMainDlg.h"

int Dlg_ZP(CDTQ_XuanBi_ZP* wall, int mode) {
  if (!wall) return 0;
  // The counterfort dialog reads fields only a counterfort wall has: a cantilever
  // handed over as one is refused, and nothing is done to it.
  if (mode != 0 && !dynamic_cast<CDTQ_FuBi_ZP*>(wall)) {
    AfxMessageBox("装配式扶壁挡土墙：所给的墙不是扶壁式挡土墙，不能计算。", MB_OK | MB_ICONWARNING);
    return 1;
  }
  // The material cells offer the grades of the edition in force; the caller's is
  // given back however the dialog ends.
  const int edition = G_guifan;
  int result = 0;
  {
    CZpMainDlg dlg(wall, mode);
    // A dialog that could not be made (-1) is no cancel.
    result = dlg.DoModal() == IDCANCEL ? 1 : 0;
  }
  G_guifan = edition;
  return result;
}
