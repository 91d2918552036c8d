// The shell's hidden main window: it owns the tray icon with its menu and the
// launcher, answers the "show the launcher" command (from the menu, the icon
// and a second start) and keeps the autostart entry in line with the setting.
//
// Choices:
// - The tray icon is the desktop's (QSystemTrayIcon); a left click opens the
//   menu as the right one does, its first item bold, a double click shows the
//   launcher. Without a tray host there is no icon and no menu.
// - "Start with the system" is the desktop's autostart entry. An entry that
//   cannot be written or removed is told, and a toggle then leaves the setting
//   and its check mark as they were.
// - The launcher is made when it is first shown; where it cannot be made the
//   frame says so and the tray's menu tries again.
#pragma once

#include <QSystemTrayIcon>
#include <memory>

#include "ShellWindows.h"
#include "mfc/gui/afxgui.h"

class QMenu;
class QAction;

class CTrayFrame : public CFrameWnd {
  DECLARE_MESSAGE_MAP()
 public:
  enum : UINT { ID_SHOW_MAIN = 32977, ID_AUTORUN = 32968 };

  CTrayFrame(gx651::ShellState& state, gx651::CModuleLauncher& launcher, CString program);
  ~CTrayFrame() override;

  // Makes the hidden window "GX30 MainWnd"; its creation adds the tray icon and
  // brings the autostart entry in line.
  BOOL CreateFrame();
  int OnCreate(LPCREATESTRUCT cs) override;
  // The tray icon goes before the window.
  void OnDestroy() override;
  // The application owns the frame; its window's end does not delete it.
  void PostNcDestroy() override {}

  // Show the launcher: made on its first show; false when it could not be made (told).
  bool ShowLauncher();
  void OnShowMain() { ShowLauncher(); }
  void OnAutoRun();
  // A click on the tray icon opens its menu; a double click shows the launcher.
  void OnTrayNotify(QSystemTrayIcon::ActivationReason reason);
  // Writes or removes the autostart entry by the flag; false when that failed.
  bool SyncStartupEntry(int flag);

  // Whether the desktop shows a tray icon; the tests stand in for one.
  virtual bool TrayAvailable() const;
  // Makes the launcher's window; false when it cannot be made.
  virtual bool CreateLauncher();

  std::unique_ptr<QSystemTrayIcon> m_trayIcon;
  std::unique_ptr<QMenu> m_trayMenu;
  QAction* m_autoRunItem = nullptr;
  std::unique_ptr<gx651::CDlgMain> m_pMainDlg;  // null until first shown
  // Where the launcher keeps the work path at once, and what its close does.
  std::function<void(const CString&)> m_saveWorkPath;
  std::function<void()> m_onClose;

 private:
  void ReportAutostartFailure();
  gx651::ShellState& m_state;
  gx651::CModuleLauncher& m_launcher;
  CString m_program;
};
