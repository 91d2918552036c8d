/*
 * A hidden frame window carries the tray icon with its menu and owns the launcher dialog. The
 * menu's show and autostart items and a double click send WM_COMMAND to the frame, where the
 * message map picks the handler; quitting goes straight to Qt. Icon and menu live from OnCreate to
 * OnDestroy, while the dialog is made on the first request and then reused.
 */
#include "TrayFrame.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>

BEGIN_MESSAGE_MAP(CTrayFrame, CFrameWnd)
ON_COMMAND(CTrayFrame::ID_SHOW_MAIN, OnShowMain)
ON_COMMAND(CTrayFrame::ID_AUTORUN, OnAutoRun)
END_MESSAGE_MAP()

CTrayFrame::CTrayFrame(gx651::ShellState& state, gx651::CModuleLauncher& launcher, CString program)
    : m_state(state), m_launcher(launcher), m_program(std::move(program)) {}

CTrayFrame::~CTrayFrame() {
  // The window goes while the object is still a CTrayFrame: once the base destructor runs,
  // overrides of this class are no longer reached.
  if (GetSafeHwnd()) DestroyWindow();
  m_pMainDlg.reset();
}

bool CTrayFrame::TrayAvailable() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

BOOL CTrayFrame::CreateFrame() { return Create("GX30MainClass", "GX30 MainWnd", 0, CRect(), nullptr, 0); }

int CTrayFrame::OnCreate(LPCREATESTRUCT cs) {
  if (CFrameWnd::OnCreate(cs) == -1) return -1;
  // Without a tray the icon, the menu and m_autoRunItem stay null, which later code tests for.
  if (TrayAvailable()) {
    m_trayMenu = std::make_unique<QMenu>();
    QAction* show = m_trayMenu->addAction(QString::fromUtf8("显示岩土计算主窗口"));
    QFont bold = show->font();
    bold.setBold(true);
    show->setFont(bold);
    QObject::connect(show, &QAction::triggered, [this] { SendMessage(WM_COMMAND, ID_SHOW_MAIN); });
    m_trayMenu->addSeparator();
    m_autoRunItem = m_trayMenu->addAction(QString::fromUtf8("系统启动时自动加载"));
    m_autoRunItem->setCheckable(true);
    QObject::connect(m_autoRunItem, &QAction::triggered, [this] { SendMessage(WM_COMMAND, ID_AUTORUN); });
    QAction* quit = m_trayMenu->addAction(QString::fromUtf8("退出"));
    QObject::connect(quit, &QAction::triggered, [] { QCoreApplication::quit(); });
    m_trayIcon = std::make_unique<QSystemTrayIcon>(gx651::ProgramIcon());
    m_trayIcon->setToolTip(QString::fromUtf8(gx651::kSuiteTitle));
    m_trayIcon->setContextMenu(m_trayMenu.get());
    QObject::connect(m_trayIcon.get(), &QSystemTrayIcon::activated,
                     [this](QSystemTrayIcon::ActivationReason r) { OnTrayNotify(r); });
    m_trayIcon->show();
  }
  // Run at creation too, so an entry naming a program that has since moved is rewritten; a failure
  // is reported and the frame still comes up.
  if (!SyncStartupEntry(m_state.autoRun)) ReportAutostartFailure();
  if (m_autoRunItem) m_autoRunItem->setChecked(m_state.autoRun == 1);
  return 0;
}

void CTrayFrame::OnDestroy() {
  // The icon goes first, as it uses the menu without owning it. The autostart item belongs to the
  // menu and dies with it, so its pointer is cleared too.
  m_trayIcon.reset();
  m_trayMenu.reset();
  m_autoRunItem = nullptr;
  CFrameWnd::OnDestroy();
}

bool CTrayFrame::CreateLauncher() {
  auto dlg = std::make_unique<gx651::CDlgMain>(m_state, m_launcher);
  dlg->m_saveWorkPath = m_saveWorkPath;
  dlg->m_onClose = m_onClose;
  dlg->m_bTrayShown = m_trayIcon != nullptr;
  // Made without a parent, the launcher would be owned by the application's
  // main window, this hidden frame; it stays a window of its own, listed by
  // the desktop, so that minimised it can be found again.
  CWinApp* app = AfxGetApp();
  CWnd* main = app ? app->m_pMainWnd : nullptr;
  if (app) app->m_pMainWnd = nullptr;
  const BOOL made = dlg->Create(gx651::CDlgMain::IDD);
  if (app) app->m_pMainWnd = main;
  if (!made) return false;
  // Kept only once created: after a failure m_pMainDlg stays null and the next ShowLauncher tries
  // again.
  m_pMainDlg = std::move(dlg);
  return true;
}

bool CTrayFrame::ShowLauncher() {
  if (!m_pMainDlg && !CreateLauncher()) {
    AfxMessageBox("主对话框创建失败，可能是资源读取出错!");
    return false;
  }
  m_pMainDlg->ShowAgain();
  return true;
}

void CTrayFrame::OnTrayNotify(QSystemTrayIcon::ActivationReason reason) {
  if (reason == QSystemTrayIcon::DoubleClick) {
    SendMessage(WM_COMMAND, ID_SHOW_MAIN);
    return;
  }
  // The right button brings the menu up by itself; the left one asks for it here.
  if (reason == QSystemTrayIcon::Trigger && m_trayMenu) m_trayMenu->popup(QCursor::pos());
}

bool CTrayFrame::SyncStartupEntry(int flag) { return gx651::SyncAutostartEntry(flag == 1, m_program); }

void CTrayFrame::ReportAutostartFailure() {
  AfxMessageBox(CString("系统启动项不能写入 : ") + gx651::AutostartEntryPath(), MB_OK | MB_ICONWARNING);
}

void CTrayFrame::OnAutoRun() {
  // The setting changes only with the entry: the check mark always tells what the session will do.
  const int wanted = m_state.autoRun ? 0 : 1;
  if (SyncStartupEntry(wanted)) m_state.autoRun = wanted;
  else ReportAutostartFailure();
  // Qt has flipped the check mark before triggered arrives. If writing the entry failed with
  // autoRun at 0, the mark stands checked and is taken back here.
  if (m_autoRunItem) m_autoRunItem->setChecked(m_state.autoRun == 1);
}
