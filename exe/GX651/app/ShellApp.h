// The shell program: one per user, in the tray where the desktop has one.
//
// Choices:
// - A second start asks the running shell (through its activation socket) to
//   show its launcher and ends; it writes nothing.
// - "Start with the system" is the desktop's autostart entry, brought in line
//   with the setting at every start and at every toggle. An entry that cannot
//   be written or removed is told, and a toggle then leaves the setting as it was.
// - Without a tray (no tray host, or headless) a start into the tray shows the
//   launcher minimised and hiding minimises it, so the shell is never out of reach.
// - The launcher is made when it is first shown. Where it cannot be made the
//   shell says so and stays in the tray, whose menu tries again; without a tray
//   there would be nothing left to use, and the shell ends.
// - A hidden window of the shell's own answers a second start, so the launcher
//   need not exist for it.
#pragma once

#include <QSystemTrayIcon>
#include <QWidget>
#include <memory>

#include "ShellWindows.h"
#include "mfc/gui/afxgui.h"

class QMenu;
class QAction;

// The class the shell locks and listens by, so that a second start finds it.
inline constexpr const char* kShellClass = "GX30MainClass";

class CShellApp : public CWinApp {
 public:
  CShellApp();
  ~CShellApp() override;
  BOOL InitInstance() override;
  int ExitInstance() override;

  // Makes the launcher on its first show; false when it could not be made (told).
  bool ShowLauncher();
  // Whether the desktop shows a tray icon; the tests stand in for one.
  virtual bool TrayAvailable() const;
  // Makes the launcher's window; false when it cannot be made.
  virtual bool CreateLauncher();
  // A click on the tray icon opens its menu; a double click shows the launcher.
  void OnTrayActivated(QSystemTrayIcon::ActivationReason reason);
  void ToggleAutoRun();
  void ReportAutostartFailure();
  // The program that the autostart entry starts.
  CString ProgramPath() const;

  gx651::ShellState m_state;
  std::unique_ptr<gx651::CModuleLauncher> m_launcher;
  std::unique_ptr<gx651::CDlgMain> m_pMainDlg;  // null until first shown
  std::unique_ptr<QWidget> m_frame;              // never shown
  std::unique_ptr<QSystemTrayIcon> m_tray;
  std::unique_ptr<QMenu> m_trayMenu;
  QAction* m_autoRunItem = nullptr;
  bool m_bStartedInTray = false;

 private:
  bool m_bOwnsInstance = false;
};
