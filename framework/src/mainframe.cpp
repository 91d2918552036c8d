#include "framework/mainframe.h"
#include "framework/template_naming.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "framework/bbdoc.h"
#include "framework/companion.h"
#include "framework/itemfile.h"
#include "framework/moduleapp.h"
#include "framework/querylist.h"
#include "framework/refusal.h"
#include "framework/templates.h"
#include "framework/views.h"
#include "mfc/paths.h"

namespace {

// One for the program, not for a frame: the open-project call that comes with the start
// has nothing of this run to save, and every later call saves what it leaves.
bool g_firstOpen = true;

CBaseMFrame* g_mainFrame = nullptr;
// Never holds results: handing it to ShowItemDrawing only hides the query window.
CJsBaseData G_EmptyData;

std::optional<std::string> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The bytes the item file would get if the data were saved now. Written in a
// private folder outside the work folder, so neither the item file nor the
// folder changes; the writer's own naming is put back to the item's.
std::optional<std::string> ItemBytes(CItemTypeOps& ops, const CString& baseName, const CString& itemFile) {
  std::string pattern = std::string(paths::TempFolder().GetString()) + "geosuite-item-XXXXXX";
  if (!mkdtemp(pattern.data())) return std::nullopt;
  const std::string copy = pattern + "/" + std::filesystem::path(itemFile.GetString()).filename().string();
  std::optional<std::string> bytes;
  if (ops.SaveFile(copy.c_str())) bytes = FileBytes(copy);
  std::error_code ec;
  std::filesystem::remove_all(pattern, ec);
  ops.SetResultFiles(baseName);
  return bytes;
}
// What an item file was when it was read: its time and size, or that it was not there.
struct CFileStamp {
  bool there = false;
  off_t size = 0;
  struct timespec time {};
  bool operator==(const CFileStamp& o) const {
    return there == o.there && size == o.size && time.tv_sec == o.time.tv_sec && time.tv_nsec == o.time.tv_nsec;
  }
};

CFileStamp StampOf(const CString& path) {
  CFileStamp s;
  struct stat st {};
  if (stat(path, &st) != 0) return s;
  s.there = true;
  s.size = st.st_size;
  s.time = st.st_mtim;
  return s;
}

constexpr const char* kWrittenMeanwhile = "项目文件在读入后已被另一程序改写，本次的修改未保存，以免覆盖它 : ";
constexpr const char* kBeyondStructure = "项目文件中有结构不可能有的数值（数据按原样读入，计算前须修改） : ";
constexpr const char* kDamagedItem = "项目文件读不出 : ";
constexpr const char* kCutShort = "数据文件不完整或已损坏 !";

// The item files of the open project that end without their base block.
std::vector<CString> DamagedItemFiles() {
  const CModuleSettings& m = Module();
  std::vector<CString> damaged;
  const int types = std::min<int>(m.typeCount, static_cast<int>(m.types.size()));
  for (int t = 0; t < types; ++t)
    for (int i = 0; i < G_ProjectData.Count(t); ++i) {
      const CString path = paths::FindNoCase(G_strWorkPath, m.ItemFileName(G_ProjectData.Number(t, i)));
      if (paths::FileExists(path) && !ItemFileIsWhole(path)) damaged.push_back(path);
    }
  return damaged;
}
}  // namespace

int ReadItemFileOrTell(CItemTypeOps& ops, const char* path) {
  if (!ItemFileIsWhole(path)) {
    tell_error1(201, "%s%s %s", kDamagedItem, path, kCutShort);
    AfxMessageBox(CString(kDamagedItem) + path + "\n" + kCutShort, MB_OK | MB_ICONWARNING);
    return 0;
  }
  CRefusalWatch refusal;
  CBoxCount boxes;
  if (ops.LoadFile(path)) return 1;
  // A reader that put up its own box has named the file already.
  if (boxes.Count() > 0) return 0;
  const CString reasons = refusal.Reasons();
  AfxMessageBox(CString(kDamagedItem) + path + (reasons.IsEmpty() ? CString() : "\n" + reasons),
                MB_OK | MB_ICONWARNING);
  return 0;
}

CBaseMFrame* GetMainFrame() { return g_mainFrame; }

BEGIN_MESSAGE_MAP(CBaseMFrame, CMDIFrameWnd)
  ON_COMMAND(ID_HELP_BRIEF, OnHelp)
  ON_WM_CREATE()
  ON_WM_CLOSE()
  ON_WM_TIMER()
END_MESSAGE_MAP()

CBaseMFrame::CBaseMFrame() { g_mainFrame = this; }

CBaseMFrame::~CBaseMFrame() {
  if (g_mainFrame == this) g_mainFrame = nullptr;
}

BOOL CBaseMFrame::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CMDIFrameWnd::PreCreateWindow(cs)) return FALSE;
  const CModuleSettings& m = Module();
  cs.lpszClass = m.mainWndClass;
  m_strTitle = m.productTitle + m.programTitle;
  return TRUE;
}

int CBaseMFrame::OnCreate(LPCREATESTRUCT cs) {
  if (CMDIFrameWnd::OnCreate(cs) == -1) return -1;
  const CModuleSettings& m = Module();
  SetTimer(1, 180000, nullptr);
  std::vector<UINT> buttons = {ID_APP_EXIT, ID_SEPARATOR, m.cmdOpenProject, m.cmdSelectItems, ID_SEPARATOR,
                               ID_SHOW_ZOOMOUT, ID_SHOW_ZOOMIN, ID_SHOW_MOVE, ID_SHOW_ALL, ID_SHOW_AGAIN,
                               ID_SHOW_RECT, ID_SHOW_PRE};
  if (!m.toolbarButtons.empty()) buttons = m.toolbarButtons;
  if (m.extraCommandsOnToolbar && !m.extraCommands.empty()) buttons.push_back(ID_SEPARATOR);
  if (m.extraCommandsOnToolbar)
    for (const auto& c : m.extraCommands) buttons.push_back(c.id);
  if (!m_wndToolBar.CreateEx(this, m.flatToolbar ? static_cast<DWORD>(TBSTYLE_FLAT) : 0u, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(), ID_VIEW_TOOLBAR) ||
      !m_wndToolBar.SetButtons(buttons.data(), static_cast<int>(buttons.size())))
    return -1;
  struct Tip { UINT id; const char* text; };
  const Tip tips[] = {{ID_APP_EXIT, "退出"},           {m.cmdOpenProject, "打开工程"},
                      {m.cmdSelectItems, m.selectItemsText.GetString()}, {ID_SHOW_ZOOMOUT, "缩小"},
                      {ID_SHOW_ZOOMIN, "放大"},        {ID_SHOW_MOVE, "移动"},
                      {ID_SHOW_ALL, "全图"},           {ID_SHOW_AGAIN, "重画"},
                      {ID_SHOW_RECT, "窗口放大"},       {ID_SHOW_PRE, "前一视图"}};
  for (const Tip& t : tips) {
    m_wndToolBar.SetButtonText(t.id, t.text);
    m_wndToolBar.SetButtonTip(t.id, t.text);
  }
  if (m.extraCommandsOnToolbar)
    for (const auto& c : m.extraCommands) {
      m_wndToolBar.SetButtonText(c.id, c.menuText);
      m_wndToolBar.SetButtonTip(c.id, c.menuText);
    }
  m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC |
                           (m.toolbarGripper ? static_cast<DWORD>(CBRS_GRIPPER) : 0u));
  m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
  EnableDocking(CBRS_ALIGN_ANY);
  DockControlBar(&m_wndToolBar);
  static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
  if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(indicators, 3)) return -1;
  // Pane 1 shows the report caret's line.
  m_wndStatusBar.SetPaneInfo(1, 0, SBPS_NORMAL, 80);
  m_wndStatusBar.SetPaneInfo(2, 0, SBPS_NORMAL, 120);
  ShowControlBar(&m_wndToolBar, TRUE, FALSE);
  return 0;
}

void CBaseMFrame::OnTimer(UINT_PTR) {}

int CBaseMFrame::TypeOfCommand(UINT id) {
  const CModuleSettings& m = Module();
  for (int t = 0; t < m.typeCount && t < static_cast<int>(m.types.size()); ++t)
    if (m.types[t].command == id) return t;
  return -1;
}

BOOL CBaseMFrame::OnCmdMsg(UINT id, int code, void* extra) {
  const CModuleSettings& m = Module();
  if (code == CN_COMMAND) {
    if (id == ID_FRAME_START_ON_PROJECT) return OnStartOnProject(), TRUE;
    if (id == ID_FRAME_START_OPEN_PROJECT) return OnStartOpenProject(), TRUE;
    if (id == m.cmdOpenProject) return OnOpenProject(), TRUE;
    if (id == m.cmdSelectItems) {
      if (m_bProjectOpen) OnSelectCalcItems();
      return TRUE;
    }
    if (id == m.cmdSaveData) return OnSaveData(), TRUE;
    if (id == m.cmdCalcInfo) return OnShowCalcInfo(), TRUE;
    if (id == m.cmdTableTips) return OnToggleTableTips(), TRUE;
    int t = TypeOfCommand(id);
    if (t >= 0) {
      // A program's frame that names its own handler of a type's command is handed it; the
      // handler runs this dispatch.
      if (CCmdTarget::OnCmdMsg(id, code, extra)) return TRUE;
      m_nLastDispatch = DispatchItem(t);
      return TRUE;
    }
    for (const auto& c : m.extraCommands)
      if (c.id == id) {
        if (c.run) c.run(this);
        return TRUE;
      }
  } else if (code == CN_UPDATE_COMMAND_UI && extra) {
    auto* ui = static_cast<CCmdUI*>(extra);
    if (id == m.cmdSelectItems) return ui->Enable(m_bProjectOpen), TRUE;
    if (id == m.cmdSaveData) return ui->Enable(G_ProjectData.m_bModified), TRUE;
    if (id == m.cmdTableTips) return ui->SetCheck(G_Disp_TableTip != 0), TRUE;
    if (id == m.cmdOpenProject || id == m.cmdCalcInfo || TypeOfCommand(id) >= 0) return ui->Enable(TRUE), TRUE;
    for (const auto& c : m.extraCommands)
      if (c.id == id) return ui->Enable(c.run != nullptr), TRUE;
  }
  return CMDIFrameWnd::OnCmdMsg(id, code, extra);
}

void CBaseMFrame::OnStartOnProject() {
  // The application has read the project of the work path it started on.
  m_bProjectOpen = 1;
  SendMessage(WM_COMMAND, Module().cmdSelectItems);
  TellDamagedItems();
}

void CBaseMFrame::OnStartOpenProject() { SendMessage(WM_COMMAND, Module().cmdOpenProject); }

void ResetFirstOpenForTesting() { g_firstOpen = true; }

void CBaseMFrame::OnOpenProject() {
  CWinApp* app = AfxGetApp();
  if (!g_firstOpen) {
    if (app) app->SaveAllModified();
    SaveProjectIfOpen();
  }
  g_firstOpen = false;
  if (!ChooseWorkPath(this, m_info)) return;
  CString path = paths::Normalize(m_info.m_strWorkPath);
  if (!path.IsEmpty() && path[path.GetLength() - 1] != '/') path += '/';
  G_strWorkPath = path;
  CString title;
  title.Format(Module().frameTitle, (const char*)G_strWorkPath);
  SetWindowText(title);
  G_ProjectData.Reset();
  if (Module().beforeProjectRead) Module().beforeProjectRead();
  G_ProjectData.Load();
  m_bProjectOpen = 1;
  OnSelectCalcItems();
  TellDamagedItems();
}

int CBaseMFrame::TellDamagedItems() {
  const std::vector<CString> damaged = DamagedItemFiles();
  if (damaged.empty()) return 0;
  CString text;
  for (const CString& path : damaged) text += (text.IsEmpty() ? CString() : CString("\n")) + kDamagedItem + path;
  text += CString("\n") + kCutShort;
  AfxMessageBox(text, MB_OK | MB_ICONWARNING);
  return static_cast<int>(damaged.size());
}

void CBaseMFrame::OnSelectCalcItems() {
  const CModuleSettings& m = Module();
  int types = std::min<int>(m.typeCount, static_cast<int>(m.types.size()));
  if (types == 1) {
    // A program of one item type has nothing to choose: its type is shown.
    if (m.oneTypeChoiceUnmodified) {
      const int modified = G_ProjectData.m_bModified;
      for (int i = 0; i < CProjectData::kTypes; ++i) G_ProjectData.SetSelected(i, i == 0);
      G_ProjectData.m_bModified = modified;
    } else {
      G_ProjectData.SetSelected(0, 1);
    }
  } else {
    CCalcItemsDlg& dlg = G_CalcItemsDlg;
    dlg.m_pParentWnd = this;
    // The dialog is kept from before the program's settings exist.
    dlg.m_nIDHelp = CCalcItemsDlg::DialogId();
    for (int i = 0; i < 50; ++i) dlg.m_flags[i] = G_ProjectData.IsSelected(i);
    if (dlg.DoModal() != IDOK) return;
    for (int i = 0; i < types; ++i) G_ProjectData.SetSelected(i, dlg.m_flags[i]);
    if (m.afterItemSelection) m.afterItemSelection(this);
  }
  CWinApp* app = AfxGetApp();
  if (!app) return;
  app->SaveAllModified();
  for (CDocTemplate* t : app->GetDocTemplates()) t->CloseAllDocuments(FALSE);
  CDocTemplate* tmpl = app->GetDocTemplates().empty() ? nullptr : app->GetDocTemplates().front();
  if (!tmpl) return;
  for (int i = 0; i < types; ++i) {
    if (!G_ProjectData.IsSelected(i)) continue;
    auto* doc = dynamic_cast<CBbDoc*>(tmpl->OpenDocumentFile(nullptr));
    if (!doc) continue;
    doc->m_nItemType = i;
    doc->SetTypeTitle();
    // Only the lists: the panes stay empty until an item or a result is chosen.
    doc->FillItemCombo(FALSE);
  }
  SendMessage(WM_COMMAND, ID_WINDOW_CASCADE);
}

void CBaseMFrame::OnSaveData() { SaveProjectIfOpen(); }

int CBaseMFrame::SaveProjectIfOpen() {
  if (!m_bProjectOpen) return 1;
  if (G_ProjectData.Save()) return 1;
  AfxMessageBox(CString("工程文件不能写入 : ") + G_strWorkPath + Module().projectFile, MB_OK | MB_ICONWARNING);
  return 0;
}

void CBaseMFrame::OnShowCalcInfo() { tell_error(0, " "); }

void CBaseMFrame::OnToggleTableTips() { G_Disp_TableTip = !G_Disp_TableTip; }

// A help file that is not installed is said to be missing rather than nothing happening.
void CBaseMFrame::OnHelp() { OpenHelpFile(paths::FindNoCase(G_strExePath, Module().helpFile)); }

void CBaseMFrame::ShowMainToolBar() { ShowControlBar(&m_wndToolBar, TRUE, FALSE); }

bool CBaseMFrame::CanDispatch(int type) {
  const CItemTypeRow* row = Module().Row(type);
  return row && row->ops && row->ops->Data() && row->ops->designDialog;
}

int CBaseMFrame::RunTypeDialog(int type) {
  const CItemTypeRow* row = Module().Row(type);
  if (!row || !row->ops || !row->ops->Data() || !row->ops->designDialog) return 1;
  row->ops->designDialog(*row->ops->Data(), this);
  return 1;
}

int CBaseMFrame::DispatchItem(int type) {
  const CItemTypeRow* row = Module().Row(type);
  ShowItemDrawing(&G_EmptyData);
  if (!CanDispatch(type)) {
    AfxMessageBox(CString("“") + (row ? row->name : CString("")) + "”的设计对话框尚未提供，不能计算。",
                  MB_OK | MB_ICONINFORMATION);
    return 0;
  }
  CItemTypeOps& ops = *row->ops;
  CJsBaseData& data = *ops.Data();
  if (!m_bProjectOpen && Module().dispatchWithoutProjectOnObject) {
    // No item to read or write: a name-less ".DAT" in whatever folder the
    // profile last named would be no item's file.
    if (ops.designDialog(data, this) != IDCANCEL) ShowItemDrawing(&data);
    return 1;
  }
  ops.BeforeDispatch();
  // One spelling on disk: an existing file whatever its letter case, else ".DAT".
  CString path = paths::FindNoCase(G_strWorkPath, m_strItemBase + ".DAT");
  // Another program on the folder may write the file while the dialog is open:
  // a save then would lose its work.
  const CFileStamp read = StampOf(path);
  // The title names a new item; an item read from its file keeps the name it
  // has there, whatever its reader does with the name it finds on the object.
  data.m_strName = m_strItemTitle;
  if (!m_bNewItem) {
    if (paths::FileExists(path)) {
      if (CString stored; CBbDoc::ReadItemName(path, stored)) data.m_strName = stored;
      // Saving after a refusal would overwrite the file it refused.
      ops.SetResultFiles(m_strItemBase);
      if (!ReadItemFileOrTell(ops, path)) return 0;
      // Kept as read (the engineer mends it in the dialog), but told before it is shown.
      if (ops.inputLimits)
        if (const CString why = FirstImpossibleInput(ops.inputLimits(data)); !why.IsEmpty())
          AfxMessageBox(CString(kBeyondStructure) + path + "\n" + why, MB_OK | MB_ICONWARNING);
    }
    // An item whose file went missing opens on what the data object holds, under this item's title.
  }
  ops.SetResultFiles(m_strItemBase);
  // A new item is always written, even over what a deleted item of its number left.
  const bool stored = !m_bNewItem && paths::FileExists(path);
  const std::optional<std::string> opened = stored ? ItemBytes(ops, m_strItemBase, path) : std::nullopt;
  RunTypeDialog(type);
  ops.SetResultFiles(m_strItemBase);
  struct After {
    CItemTypeOps& ops;
    CJsBaseData& data;
    ~After() {
      if (ops.afterDispatch) ops.afterDispatch(data);
    }
  } after{ops, data};
  // An item left without an edit keeps its file, bytes and time: a rewrite of
  // the same bytes would still tell backups and version control it changed,
  // and a reader's mending of a file is not the engineer's edit.
  if (stored && opened) {
    const std::optional<std::string> left = ItemBytes(ops, m_strItemBase, path);
    if (left && (*left == *opened || left == FileBytes(path.GetString()))) return 1;
  }
  // A new item's file was claimed by this program alone; an item read from its
  // file is saved only over the file as it was read.
  if (!m_bNewItem && !(StampOf(path) == read)) {
    AfxMessageBox(CString(kWrittenMeanwhile) + path, MB_OK | MB_ICONWARNING);
    return 0;
  }
  if (!ops.SaveFile(path)) {
    AfxMessageBox(CString("项目文件不能写入 : ") + path, MB_OK | MB_ICONWARNING);
    return 0;
  }
  return 1;
}

void CBaseMFrame::OnClose() {
  if (Module().stopTimerOnClose) KillTimer(1);
  if (m_bProjectOpen) {
    CWinApp* app = AfxGetApp();
    if (app) {
      app->SaveAllModified();
      const bool tipFirst = Module().tableTipKeyFirst;
      if (tipFirst) app->WriteProfileInt("CurWorkSeting", "DispTableTip", G_Disp_TableTip);
      app->WriteProfileString("CurWorkSeting", "CurWorkPath", G_strWorkPath);
      if (!tipFirst) app->WriteProfileInt("CurWorkSeting", "DispTableTip", G_Disp_TableTip);
    }
    SaveProjectIfOpen();
  }
  CMDIFrameWnd::OnClose();
}

// ---- templates ---------------------------------------------------------------

int CBaseMFrame::ApplyTemplate(int type) {
  const CItemTypeRow* row = Module().Row(type);
  // An index there that cannot be read (told by Load) is not written over by
  // what this program holds: the templates it names would be lost from it.
  const bool indexRefused = G_TemplateLibrary.Load() != 1 &&
                            paths::FileExists(paths::FindNoCase(CTemplateLibrary::ReadFolder(), Module().templateIndex));
  CTemplateChoiceDlg dlg(this);
  dlg.m_nType = type;
  dlg.m_bIndexRefused = indexRefused;
  if (dlg.DoModal() != IDOK) return 0;
  int p = dlg.m_nChosen;
  if (row && row->ops && row->ops->Data()) {
    // The new item's companion comes with the data it starts from (a failed copy is no error).
    const CString companion = CompanionFileOf(type, m_strItemBase);
    if (p == 0) {
      row->ops->ResetToDefault();
    } else if (p == 1) {
      const CString previous = CompanionFileOf(type, nullptr);
      if (!companion.IsEmpty() && !previous.IsEmpty()) {
        if (previous != companion) {
          CopyFileWhole(previous, companion);
        } else if (const CString aside = CProjectData::PutAsideCopyOf(companion); !aside.IsEmpty()) {
          // The item edited before is the deleted one whose number the new item
          // takes: its companion, put aside by the claim, stays with the data.
          CopyFileWhole(aside, companion);
        }
      }
    } else {
      int number = G_TemplateLibrary.Number(type, p - 2);
      CString file = CTemplateLibrary::TemplatePath(number);
      if (!companion.IsEmpty()) CopyFileWhole(file + ".SLC", companion);
      row->ops->BeforeDispatch();
      if (paths::FileExists(file)) row->ops->LoadFile(file);
    }
  }
  if (!indexRefused && !G_TemplateLibrary.Save()) AfxMessageBox("不能保存模板 !", MB_OK | MB_ICONWARNING);
  return 1;
}

namespace {
bool g_templateSavedNamesTitle = false;
}  // namespace

void SetTemplateSavedNamesTitle(bool byTitle) { g_templateSavedNamesTitle = byTitle; }

int CBaseMFrame::AddToTemplateLibrary(int type) {
  const CItemTypeRow* row = Module().Row(type);
  if (AfxMessageBox("是否要将当前的数据存入模板库 ?", MB_YESNO) != IDYES) return 0;
  const CString companion = CompanionFileOf(type, nullptr);
  // A deletion leaves the example's files and frees its number for the next
  // template, which takes the files over.
  if (!row || !row->ops || !row->ops->Data() ||
      !G_TemplateLibrary.StoreExample(type, [&](const CString& file) {
        // The example's companion goes with it (a failed copy is no error). An
        // item without one leaves none: the number may be a deleted template's,
        // whose companion would otherwise come into every item made from this one.
        const CString beside = file + ".SLC";
        if (companion.IsEmpty() || !CopyFileWhole(companion, beside)) {
          std::error_code ec;
          if (std::filesystem::is_regular_file(std::filesystem::symlink_status(beside.str(), ec)))
            std::filesystem::remove(beside.str(), ec);
        }
        return row->ops->SaveFile(file) != 0;
      }, nullptr, true)) {
    AfxMessageBox("不能保存模板 !");
    return 0;
  }
  const CString named = Module().templateSavedNamesDescription ? row->ops->Data()->m_strTitle
                        : g_templateSavedNamesTitle                ? m_strItemTitle
                                                                   : row->ops->Data()->m_strName;
  AfxMessageBox(CString("保存模板成功，此例题对应的模板名字为：") + Module().templateSavedGap + named);
  return 1;
}

// ---- item-type selection -----------------------------------------------------

CCalcItemsDlg G_CalcItemsDlg;

UINT CCalcItemsDlg::DialogId() { return Module().calcItemsDialogId; }
UINT CCalcItemsDlg::ListId() { return Module().calcItemsListId; }

void CCalcItemsDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "工程计算内容";
  const CString& label = Module().calcItemsLabel;
  if (!label.IsEmpty()) l.At(0, 0).Add(CtlKind::Static, IDC_LABEL, label.GetString(), 0, 2);
  l.At(label.IsEmpty() ? 0 : 1, 0).Add(CtlKind::ListBox, ListId(), "", LBS_MULTIPLESEL, 2).minWidth = 320;
  l.NextRow();
  l.OkCancel("确   认", "取   消");
}

BOOL CCalcItemsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const CModuleSettings& m = Module();
  auto* list = static_cast<CListBox*>(GetDlgItem(ListId()));
  int types = std::min<int>(m.typeCount, static_cast<int>(m.types.size()));
  for (int i = 0; i < types; ++i) {
    list->AddString(m.types[i].name);
    if (m_flags[i]) list->SetSel(i, TRUE);
  }
  return TRUE;
}

void CCalcItemsDlg::OnOK() {
  auto* list = static_cast<CListBox*>(GetDlgItem(ListId()));
  // Only the types the list shows are chosen here; the others keep what the project holds.
  const int lines = list ? list->GetCount() : 0;
  for (int i = 0; i < std::min(lines, 50); ++i) m_flags[i] = list->GetSel(i) > 0 ? 1 : 0;
  EndDialog(IDOK);
}
