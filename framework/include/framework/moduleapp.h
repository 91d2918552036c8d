// The application object of a module program: work path, process-wide paths
// and fonts, single instance, the document template, the full-screen main
// frame and the first project dialog.
#pragma once

#include "mfc/gui/afxgui.h"

class CVrSplashWnd;
class CBaseMFrame;

// WinHelp requests, and the base of the help contexts named after resources.
enum : UINT { HELP_CONTEXT = 0x0001 };
enum : DWORD_PTR { HID_BASE_RESOURCE = 0x00020000 };

class CModuleApp : public CWinApp {
  DECLARE_MESSAGE_MAP()
 public:
  explicit CModuleApp(const char* appName = nullptr) : CWinApp(appName) {}
  BOOL InitInstance() override;
  int ExitInstance() override;
  void OnAppAbout();
  // The main frame the start-up loads: the frame library's own, or the
  // program's frame derived from it.
  virtual CBaseMFrame* CreateMainFrame();
  // The program's help at a help context: its help file, which the desktop's
  // opener cannot be told a context, so every context opens it at its start.
  void WinHelp(DWORD_PTR data, UINT cmd = HELP_CONTEXT);

  // 1 when the work path came from the command line (during InitInstance).
  int m_bCmdLinePath = 0;
  CMultiDocTemplate* m_pDocTemplate = nullptr;
  // The start-up statement window of the last start; its window closes by
  // itself, the object stays until the next start or the end of the run.
  CVrSplashWnd* m_pSplash = nullptr;
};

class CAboutDlg : public CDialog {
 public:
  enum { IDD = 100 };
  CAboutDlg();
  void BuildLayout(CDialogLayout& layout) override;
  BOOL OnInitDialog() override;
};

// The menus of the main frame (no document open) and of the item documents.
CMenuTable MainFrameMenu();
CMenuTable ItemDocumentMenu();
