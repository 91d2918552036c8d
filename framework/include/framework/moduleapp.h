// The application object of a module program: work path, process-wide paths
// and fonts, single instance, the document template, the full-screen main
// frame and the first project dialog.
#pragma once

#include "mfc/gui/afxgui.h"

class CVrSplashWnd;

class CModuleApp : public CWinApp {
  DECLARE_MESSAGE_MAP()
 public:
  explicit CModuleApp(const char* appName = nullptr) : CWinApp(appName) {}
  BOOL InitInstance() override;
  int ExitInstance() override;
  void OnAppAbout();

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
  CAboutDlg() : CDialog(IDD) {}
  void BuildLayout(CDialogLayout& layout) override;
  BOOL OnInitDialog() override;
};

// The menus of the main frame (no document open) and of the item documents.
CMenuTable MainFrameMenu();
CMenuTable ItemDocumentMenu();
