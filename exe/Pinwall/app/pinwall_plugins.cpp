// Pinwall's calls into its plug-in library: the pile-anchor analysis of an item
// and the construction drawing of the selected pile-anchor item. Each call loads
// the library, runs one export and frees the library again.
#include <fstream>
#include <string>

#include "drawkit3d/globals.h"
#include "framework/framework.h"
#include "mfc/module.h"
#include "mfc/msgbox.h"
#include "mfc/paths.h"
#include "pinwall_module.h"

namespace {

const char kPlugin[] = "Capz.dll";

// The library may change the code edition for its tables; the program's own is
// in force again when the call returns.
int RunPlugin(const char* exportName, CCapdesignData& model) {
  const int edition = G_guifan;
  const int result = RunDllProc(kPlugin, exportName, &model);
  G_guifan = edition;
  return result;
}

// Whether a file on disk begins as rich text does.
bool IsRichText(const CString& path) {
  std::ifstream in(path.GetString(), std::ios::binary);
  char head[5] = {};
  return in.read(head, 5) && std::string(head, 5) == "{\\rtf";
}

// The pile-anchor document the command is for: the active one, else the open one.
CBbDoc* PileAnchorDocument(CWnd* frame) {
  auto* main = dynamic_cast<CMDIFrameWnd*>(frame);
  if (main)
    if (auto* doc = dynamic_cast<CBbDoc*>(main->GetActiveDocument()); doc && doc->m_nItemType == kPileAnchor) return doc;
  CWinApp* app = AfxGetApp();
  if (!app) return nullptr;
  for (CDocTemplate* t : app->GetDocTemplates())
    for (CDocument* d : t->GetDocuments())
      if (auto* doc = dynamic_cast<CBbDoc*>(d); doc && doc->m_nItemType == kPileAnchor) return doc;
  return nullptr;
}

}  // namespace

int RunPileAnchorAnalysis(CCapdesignData& model, CWnd*) { return RunPlugin("Dlg_ZM", model); }

void ShowPileAnchorResults(CCapdesignData& model) {
  const CString report = G_strWorkPath + model.GetRtfFileName(0);
  if (CBbView* view = CurrentReportView(); view && !model.GetRtfFileName(0).IsEmpty() && paths::FileExists(report)) {
    // The book on disk is the rich text the report pane shows, its pictures
    // expanded. A book that already is, such as the last good one a refused
    // run leaves, is not written again, so it stays byte for byte.
    if (view->OpenReportFile(report)) {
      const bool expanded = view->ExpandScriptBlocks() > 0;
      if (expanded || !IsRichText(report)) view->SaveReportFile(report);
    }
  }
  const CString drawing = G_strWorkPath + model.GetDxfFileName(0);
  if (CCxView* draw = CurrentDrawView(); draw && !model.GetDxfFileName(0).IsEmpty() && paths::FileExists(drawing))
    draw->ShowDxfFile(drawing);
}

int RunConstructionDrawing(CWnd* frame) {
  CBbDoc* doc = PileAnchorDocument(frame);
  CComboBox* items = doc ? doc->ItemCombo() : nullptr;
  const int pos = items ? items->GetCurSel() : -1;
  if (!doc || pos < 0 || pos >= G_ProjectData.Count(kPileAnchor) || pos >= items->GetCount()) {
    AfxMessageBox("请先点“增”按钮增加一个项目，再点施工图。", MB_OK);
    return 0;
  }
  // The drawing is of the item chosen in the list, never of whichever item was
  // analysed last: that item is read into the model first.
  const CModuleSettings& m = PinwallSettings();
  CItemTypeOps& ops = *m.types[kPileAnchor].ops;
  const CString base = m.ItemBaseName(G_ProjectData.Number(kPileAnchor, pos));
  const CString path = paths::FindNoCase(G_strWorkPath, base + ".DAT");
  if (!paths::FileExists(path)) {
    AfxMessageBox(CString("项目文件不存在，请先点“算”完成该项目的计算 : ") + path, MB_OK | MB_ICONWARNING);
    return 0;
  }
  ops.SetResultFiles(base);
  if (!ops.LoadFile(path)) return 0;  // the reader has said what is wrong
  ops.SetResultFiles(base);
  RunPlugin("Dlg_SGT", G_Capdesign());
  return 1;
}
