// The section editor's window for the rules of use: its section file opened
// with the 打开 command's file dialog, its material grid typed into.
#include <QAction>
#include <QToolBar>
#include <algorithm>
#include <memory>
#include <regex>

#include "drawkit3d/globals.h"

#include "drawkit3d/gui/easytable.h"
#include "gui/JMGrids.h"
#include "gui/JMView.h"
#include "model/JMData.h"
#include "suite/box_recorder.h"
#include "suite/gui_test.h"
#include "suite/window_test.h"
#include "tools.h"

namespace in_use {

namespace {

// The editor's main window on the folder and its model, shown as a person sees
// it: the model's holder, the main window and the child the editor's template opens in it.
struct Editor {
  CJMDataHolder holder;
  CJMData& model = *holder.m_pData;
  std::unique_ptr<CWinApp> ownApp;
  CWinApp* app;
  CWnd* previousMain;
  CString previousWork = G_strWorkPath;
  CMainFrame* frame;
  explicit Editor(const std::string& folder) {
    G_strWorkPath = folder.c_str();
    if (!AfxGetApp()) ownApp = std::make_unique<CWinApp>("Cuttingmend");
    app = AfxGetApp();
    CDocTemplate* editor = nullptr;
    for (CDocTemplate* t : app->GetDocTemplates())
      if (t->GetResourceId() == 131) editor = t;
    if (!editor) editor = AddEditorTemplate(*app);
    previousMain = app->m_pMainWnd;
    frame = new CMainFrame;
    frame->LoadFrame(128);
    app->m_pMainWnd = frame;
    editor->OpenDocumentFile(nullptr);
    frame->MoveWindow(CRect(0, 0, 1000, 700));
    frame->ShowWindow(SW_SHOW);
    suite_test::Pump();
    frame->GetView()->OnShowAll();
  }
  ~Editor() {
    for (CMDIChildWnd* child : frame->GetMDIChildren())
      if (CDocument* doc = child->GetActiveDocument()) doc->OnCloseDocument();
    frame->DestroyWindow();
    suite_test::Pump();
    app->m_pMainWnd = previousMain;
    G_strWorkPath = previousWork;
  }
  // The command as a person gives it: its toolbar button clicked through the
  // window, or else its menu entry chosen. False when the window offers neither.
  bool Command(UINT id) {
    frame->UpdateCommandUI();
    for (CToolBar* bar : {&frame->m_wndFileBar, &frame->m_wndEditBar}) {
      QAction* a = bar->GetButtonAction(id);
      auto* tools = qobject_cast<QToolBar*>(bar->GetSafeHwnd());
      QWidget* button = a && tools ? tools->widgetForAction(a) : nullptr;
      // A button the bar has no room for is not in sight: the menu it is then.
      if (!button || !a->isEnabled() || !button->isVisible()) continue;
      suite_test::ClickThroughWindow(button, button->rect().center());
      suite_test::Pump();
      return true;
    }
    QAction* entry = frame->FindMenuAction(id);
    if (!entry || !entry->isEnabled()) return false;
    entry->trigger();
    suite_test::Pump();
    return true;
  }
};

// The clicks as the outline tool hands them over.
CJMLunKuo* DrawOutline(CJMData& d, std::vector<CJMEdit::Point> clicks) { return CJMEdit(d).CreateOutline(clicks); }

}  // namespace

// The 20 x 10 m block with its materials, as the editor saves it.
std::string WriteSoundFile(const std::string& folder) {
  CJMData d;
  DrawOutline(d, {{0, 0}, {20000, 0}, {20000, 10000}, {0, 10000}, {0, 0}});
  d.SavectmdFile((folder + "section.ctmd").c_str());
  return "section.ctmd";
}

DamagedOpen OpenThroughTheWindow(const std::string& folder, const std::string& name) {
  DamagedOpen out;
  Editor e(folder);
  // What the editor holds before: a drawn section the damaged file must not replace.
  DrawOutline(e.model, {{0, 0}, {8000, 0}, {8000, 4000}, {0, 4000}, {0, 0}});
  const std::string held = e.model.SaveImage();
  {
    suite_test::BoxRecorder boxes;
    suite_test::ModalScope hook([&](CDialog& d) -> int {
      auto* f = dynamic_cast<CFileDialog*>(&d);
      if (!f || !f->IsOpenDialog()) return IDCANCEL;
      f->SetPathName((folder + name).c_str());
      return IDOK;
    });
    if (!e.Command(ID_JM_OPEN)) out.faults.push_back("打开 is not offered");
    suite_test::Pump();
    out.boxes = boxes.texts;
  }
  if (e.model.SaveImage() != held) out.faults.push_back("the section drawn before was replaced");
  return out;
}

// A slope face of more segments than the slope program takes, exported over
// the export of a sound section: refused, the sound export kept.
std::vector<std::string> RefuseAContradiction(const std::string& folder, const std::function<void()>& before) {
  suite_test::BoxRecorder boxes;
  {
    Editor sound(folder);
    DrawOutline(sound.model, {{0, 0}, {20000, 0}, {20000, 10000}, {0, 10000}, {0, 0}});
    if (!sound.Command(ID_JM_EXPORT)) return {"导出稳定数据 is not offered"};
    if (!boxes.texts.empty()) return boxes.texts;
  }
  before();
  Editor e(folder);
  std::vector<CJMEdit::Point> zigzag{{0, 0}, {120000, 0}};
  for (int i = 0; i <= 110; ++i) zigzag.push_back({120000.0f - i * 1000.0f, 10000.0f + (i % 2) * 300.0f});
  zigzag.push_back({0, 0});
  if (!CJMEdit(e.model).CreateOutline(zigzag)) return {"the zigzag outline was not drawn"};
  if (!e.Command(ID_JM_EXPORT)) return {"导出稳定数据 is not offered"};
  return boxes.texts;
}

std::string TypeLettersIntoANumberCell(const std::string& folder) {
  Editor e(folder);
  suite_test::BoxRecorder boxes;
  if (!e.Command(ID_JM_MATERIALS)) return "岩土材料 is not offered";
  if (!e.frame->GetView()->m_pMaterialDlg) return "岩土材料定义 opened no dialog";
  CTabCaiLiao& grid = e.frame->GetView()->m_pMaterialDlg->m_grid;
  int lie = 0;
  for (int l = 1; l <= grid.GetLieNum(); ++l)
    if (std::string(grid.GetHangLieString(0, l).GetString()).rfind("重度", 0) == 0) lie = l;
  if (!lie) return "the material grid has no column 重度";
  const std::string old = grid.GetHangLieString(1, lie).GetString();
  const float gamma = e.model.m_CaiLiao[0].Gamma();
  const CRect rc = grid.GetHangLieRect(1, lie);
  QWindow* win = suite_test::ShowForInput(grid.m_hWnd);
  suite_test::ClickThroughWindow(grid.m_hWnd, QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
  if (!grid.IsEditing()) return "the click opened no editor";
  suite_test::TypeThroughWindow(win, "abc", true);
  suite_test::Pump();
  std::string fault;
  if (std::string(grid.GetHangLieString(1, lie).GetString()) != old)
    fault += "the cell shows '" + std::string(grid.GetHangLieString(1, lie).GetString()) + "' where it held " + old + "; ";
  if (e.model.m_CaiLiao[0].Gamma() != gamma) fault += "the material's unit weight changed; ";
  const std::regex refusal("“.+”须填(数值|整数)，输入的“abc”不是数，未被采用，原值保留 !");
  if (!std::any_of(boxes.texts.begin(), boxes.texts.end(), [&](const std::string& b) { return std::regex_search(b, refusal); })) {
    fault += "it said:";
    for (const std::string& b : boxes.texts) fault += " [" + b + "]";
  }
  return fault;
}

}  // namespace in_use
