#include "capz/exports.h"

#include "capz/SgtDlg.h"
#include "capz/ZmDlg.h"

int Dlg_ZM(CCapdesignData* model) {
  if (!model) return 0;
  CZmDlg dlg(model);
  // A dialog that could not be made (-1) is no cancel.
  return dlg.DoModal() == IDCANCEL ? 1 : 0;
}

int Dlg_SGT(CCapdesignData* model) {
  if (!model) return 0;
  CSgtDlg dlg(model);
  return dlg.DoModal() == IDCANCEL ? 1 : 0;
}
