#include "framework/moduleapp.h"

#include "drawkit3d/gui/msgwnd.h"

#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/shx.h"
#include "framework/bbdoc.h"
#include "framework/mainframe.h"
#include "framework/module.h"
#include "framework/project.h"
#include "framework/splitterframe.h"
#include "framework/views.h"
#include "framex/splash.h"
#include "mfc/paths.h"

BEGIN_MESSAGE_MAP(CModuleApp, CWinApp)
  ON_COMMAND(ID_FILE_NEW, OnFileNew)
  ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
  ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
  ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
END_MESSAGE_MAP()

CMenuTable MainFrameMenu() {
  const CModuleSettings& m = Module();
  return {
      {"文件(&F)", {{"打开工程", m.cmdOpenProject}, {}, {"退出(&X)", ID_APP_EXIT}}},
      {"显示控制(&D)", {{"工具栏(&T)", ID_VIEW_TOOLBAR}, {"状态栏(&S)", ID_VIEW_STATUS_BAR}}},
      {"帮助", {{m.aboutMenuText.GetString(), ID_APP_ABOUT}, {"简要说明", ID_HELP_BRIEF}}},
  };
}

CMenuTable ItemDocumentMenu() {
  const CModuleSettings& m = Module();
  CMenuItem project("工程操作[&E]", {{"增加项目", m.addItemId}, {"删除当前项目", m.deleteItemId},
                                     {"当前项目计算", m.calcItemId}});
  for (const auto& c : m.extraCommands)
    if (c.inMenu) project.items.push_back(CMenuItem(c.menuText, c.id, c.prompt));
  CMenuItem control("控制(&C)", {{"打开工程", m.cmdOpenProject}, {"保存数据", m.cmdSaveData}, {},
                                 {"打印(&P)...\tCtrl+P", ID_FILE_PRINT}, {"打印预览(&V)", ID_FILE_PRINT_PREVIEW},
                                 {"打印设置(&R)...", ID_FILE_PRINT_SETUP}, {}, {"退出(&X)", ID_APP_EXIT}});
  if (m.selectItemsInControlMenu)
    control.items.insert(control.items.begin() + 1, CMenuItem("选择计算项目", m.cmdSelectItems));
  return {
      control,
      project,
      {"图形查询[&G]",
       {{"设置字符高度", ID_CHAR_HEIGHT}, {"读入DXF文件", ID_DXF_READ}, {"显示简图存为DXF文件", ID_DXF_SAVE},
        {"显示图形拷贝到剪贴板上", ID_EDIT_COPY}}},
      {"文字编辑[&T]",
       {{"恢复\tCtrl+Z", ID_EDIT_UNDO}, {"剪切\tCtrl+X", ID_EDIT_CUT}, {"拷贝\tCtrl+C", ID_EDIT_COPY},
        {"粘贴\tCtrl+V", ID_EDIT_PASTE}, {"特别粘贴", ID_EDIT_PASTE_SPECIAL}, {"删除选择的文字", ID_EDIT_CLEAR},
        {"全选", ID_EDIT_SELECT_ALL}, {}, {"跳到指定行", ID_GOTO_LINE}, {"寻找\tCtrl+F", ID_EDIT_FIND},
        {"寻找下一个\tF3", ID_EDIT_REPEAT}, {"替换\tCtrl+H", ID_EDIT_REPLACE}, {},
        {"插入对象", ID_OLE_INSERT_NEW}, {"连接对象", ID_OLE_EDIT_LINKS}, {"对象属性\tAlt+Enter", ID_OLE_EDIT_PROPERTIES},
        {}, {"字体与颜色设置", ID_FORMAT_FONT}, {}, {"读入RTF文件", ID_READ_RTF}, {"保存RTF文件", ID_SAVE_RTF},
        {"更名保存RTF文件", ID_SAVE_RTF_AS}, {"保存文件为文本文件", ID_SAVE_TEXT}}},
      {"显示控制[&D]",
       {{"层叠窗口(&C)", ID_WINDOW_CASCADE}, {"水平平铺窗口(&T)", ID_WINDOW_TILE_VERT},
        {"竖向平铺窗口(&T)", ID_WINDOW_TILE_HORZ}, {"自动排列图标(&A)", ID_WINDOW_ARRANGE}, {},
        {"工具栏(&T)", ID_VIEW_TOOLBAR}, {"状态栏(&S)", ID_VIEW_STATUS_BAR}, {},
        {"显示计算信息窗口", m.cmdCalcInfo}, {"显示表格输入提示信息", m.cmdTableTips}}},
      {"帮助", {{"版本信息", ID_APP_ABOUT}, {"简要说明", ID_HELP_BRIEF}}},
  };
}

BOOL CModuleApp::InitInstance() {
  const CModuleSettings& m = Module();
  G_ProjectInfo.SetDefaults();
  // The whole command-line text is the work path; only an empty one takes the profile's.
  CString path = m_lpCmdLine;
  m_bCmdLinePath = 1;
  if (path.IsEmpty()) {
    m_bCmdLinePath = 0;
    path = GetProfileString("CurWorkSeting", "CurWorkPath", "");
  }
  path = paths::Normalize(path);
  if (!path.IsEmpty() && path[path.GetLength() - 1] != '/') path += '/';
  G_strWorkPath = path;
  G_Disp_TableTip = static_cast<int>(GetProfileInt("CurWorkSeting", "DispTableTip", 1));
  G_strExePath = paths::ExeFolder();
  G_strProductTitle = m.productTitle;
  G_ShapeFont.SetTxtFont(G_strExePath, "TXT.SHX");
  G_ShapeFont.SetHzFont(G_strExePath, "HZTXT.SHX");
  G_HightText = m.textHeightFactor;
  AfxEnableControlContainer();

  // One instance per module: a running main frame holds the lock of its class.
  // A second start ends at once and shows nothing.
  if (m.singleInstance && AfxIsInstanceRunning(m.mainWndClass)) return FALSE;

  // Only a start that goes on shows the statement; a second start ended above.
  delete m_pSplash;
  m_pSplash = nullptr;
  if (!m.splash.text.IsEmpty()) {
    m_pSplash = new CVrSplashWnd(GetSystemMetrics(SM_CXSCREEN) / 2 - m.splash.width / 2,
                                 GetSystemMetrics(SM_CYSCREEN) / 6, m.splash.width, m.splash.height, 0,
                                 m.splash.text, m.splash.displayMs);
    m_pSplash->Create();
  }

  Enable3dControls();
  LoadStdProfileSettings(4);
  m_pDocTemplate = new CMultiDocTemplate(m.docString, RUNTIME_CLASS(CBbDoc), RUNTIME_CLASS(CSplitterFrame),
                                         RUNTIME_CLASS(CCxView));
  m_pDocTemplate->SetDocString(m.docTemplateString.IsEmpty() ? CString("\n") + m.programName + "\n"
                                                          : m.docTemplateString);
  m_pDocTemplate->SetMenuTable(ItemDocumentMenu());
  AddDocTemplate(m_pDocTemplate);

  CBaseMFrame* frame = CreateMainFrame();
  frame->SetMenuTable(MainFrameMenu());
  // The frame's keys. Ctrl+F, F3, Ctrl+H and Alt+Enter beside the edit menu's
  // entries are hints the frame has never bound: those entries are reached
  // through the menu, and the keys stay the text editor's own.
  std::vector<CAccel> keys = {{"Ctrl+N", ID_FILE_NEW},
                              {"Ctrl+O", ID_FILE_OPEN},
                              {"Ctrl+S", ID_FILE_SAVE},
                              {"Alt+Backspace", ID_EDIT_UNDO},
                              {"Shift+Del", ID_EDIT_CUT},
                              {"Ctrl+Ins", ID_EDIT_COPY},
                              {"Shift+Ins", ID_EDIT_PASTE},
                              {"Ctrl+P", ID_FILE_PRINT},
                              {"Ctrl+Z", ID_EDIT_UNDO},
                              {"Ctrl+X", ID_EDIT_CUT},
                              {"Ctrl+C", ID_EDIT_COPY},
                              {"Ctrl+V", ID_EDIT_PASTE},
                              {"F6", ID_NEXT_PANE},
                              {"Shift+F6", ID_PREV_PANE}};
  keys.insert(keys.end(), m.accelerators.begin(), m.accelerators.end());
  frame->SetAccelerators(keys);
  if (!frame->LoadFrame(m.frameResource)) {
    // A frame whose window was made frees itself as the window goes; one that never had a
    // window is still ours to free.
    if (GetMainFrame() == frame) delete frame;
    return FALSE;
  }
  m_pMainWnd = frame;
  // The calculation-message window exists from the start (hidden), so the
  // messages of every calculation are kept and "显示计算信息窗口" can show them.
  GetJsMessageWnd(true);
  frame->ShowWindow(m_nCmdShow);
  frame->MoveWindow(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  frame->UpdateWindow();

  if (m_bCmdLinePath) {
    if (m.titleOnCommandLineStart) {
      CString title;
      title.Format(m.frameTitle, (const char*)G_strWorkPath);
      frame->SetWindowText(title);
    }
    G_ProjectData.Load();
    frame->m_nStartMode = 1;
    if (m.startByFrameCommands) {
      frame->SendMessage(WM_COMMAND, ID_FRAME_START_ON_PROJECT);
    } else {
      frame->m_bProjectOpen = 1;
      frame->SendMessage(WM_COMMAND, m.cmdSelectItems);
      frame->TellDamagedItems();
    }
  } else {
    frame->m_nStartMode = 0;
    frame->SendMessage(WM_COMMAND, m.startByFrameCommands ? UINT(ID_FRAME_START_OPEN_PROJECT) : m.cmdOpenProject);
  }
  return TRUE;
}

CBaseMFrame* CModuleApp::CreateMainFrame() { return new CBaseMFrame; }

int CModuleApp::ExitInstance() {
  // The window may still stand when the program ends within its time.
  delete m_pSplash;
  m_pSplash = nullptr;
  return CWinApp::ExitInstance();
}

void CModuleApp::WinHelp(DWORD_PTR, UINT) { OpenHelpFile(paths::FindNoCase(G_strExePath, Module().helpFile)); }

void CModuleApp::OnAppAbout() {
  CAboutDlg dlg;
  dlg.DoModal();
}

CAboutDlg::CAboutDlg() : CDialog(Module().aboutDialogId) {}

void CAboutDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "版本信息";
  l.At(0, 0).Static("", Module().aboutTitleId);
  l.NextRow().Static(Module().aboutVersionPrefix.GetString(), Module().aboutVersionId);
  l.NextRow().Button(IDOK, Module().aboutOkText.GetString());
}

BOOL CAboutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const CModuleSettings& m = Module();
  SetDlgItemText(m.aboutTitleId, m.productTitle + m.programTitle);
  SetDlgItemText(m.aboutVersionId, m.aboutVersionPrefix + m.version);
  return TRUE;
}
