#include "stereo/exports.h"

#include <memory>

#include "drawkit3d/globals.h"
#include "stereo/DlgCPTY.h"

namespace {
int Run(CWedge_TYEXT& data) {
  CDlgCPTY dlg(&data);
  // A dialog that could not be made (-1) is no cancel.
  return dlg.DoModal() == IDCANCEL ? 1 : 0;
}

// The work folder of the stand-alone runs, as the suite writes folders (ending in '/');
// the caller's own folder comes back afterwards.
class WorkFolder {
 public:
  explicit WorkFolder(const char* path) : m_old(G_strWorkPath) {
    CString p = path ? path : "";
    if (!p.IsEmpty() && p[p.GetLength() - 1] != '/') p += "/";
    G_strWorkPath = p;
  }
  ~WorkFolder() { G_strWorkPath = m_old; }

 private:
  CString m_old;
};
}  // namespace

int Dlg_CPTY(CWedge_TYEXT* data) {
  if (!data) return 0;
  data->m_nMode = 0;
  return Run(*data);
}

int Dlg_CPTY_CORIX(const char* workPath) {
  WorkFolder folder(workPath);
  auto data = std::make_unique<CWedge_TYEXT>();
  data->m_nMode = 1;
  return Run(*data);
}

int Dlg_CPTY_CORIX_AutoCAD(const char* workPath, const char* planeFile) {
  WorkFolder folder(workPath);
  auto data = std::make_unique<CWedge_TYEXT>();
  data->m_nMode = 1;
  data->m_nKind = 8;
  if (!planeFile || !data->LoadJGMData(planeFile)) return 0;
  return Run(*data);
}
