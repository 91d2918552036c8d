// The shell program: one per user, in the tray where the desktop has one.
//
// Choices:
// - A second start asks the running shell (through its activation socket) to
//   show its launcher and ends; it writes nothing. The socket is the hidden
//   frame's: the launcher need not exist for it.
// - Without a tray (no tray host, or headless) a start into the tray shows the
//   launcher minimised and hiding minimises it, so the shell is never out of reach;
//   a launcher that cannot be made there leaves nothing to use, and the shell ends.
#pragma once

#include <memory>

#include "ShellWindows.h"
#include "TrayFrame.h"
#include "mfc/gui/afxgui.h"

// The class the shell locks and listens by, so that a second start finds it.
inline constexpr const char* kShellClass = "GX30MainClass";

class CShellApp : public CWinApp {
 public:
  CShellApp();
  ~CShellApp() override;
  BOOL InitInstance() override;
  int ExitInstance() override;

  // The hidden frame the shell runs in; the tests give one of their own.
  virtual std::unique_ptr<CTrayFrame> NewFrame();
  // The program that the autostart entry starts.
  CString ProgramPath() const;

  gx651::ShellState m_state;
  std::unique_ptr<gx651::CModuleLauncher> m_launcher;
  std::unique_ptr<CTrayFrame> m_pFrame;  // never shown
  bool m_bStartedInTray = false;

 private:
  bool m_bOwnsInstance = false;
};
