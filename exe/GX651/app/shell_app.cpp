#include "ShellApp.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QIcon>
#include <QSystemTrayIcon>
#include <cstdlib>

#include "mfc/paths.h"

namespace {
const char kSection[] = "CurWorkSeting";
}  // namespace

CShellApp::CShellApp() : CWinApp("GX651") {}

CShellApp::~CShellApp() {
  m_tray.reset();
  m_trayMenu.reset();
  m_pMainDlg.reset();
  m_frame.reset();
  if (m_bOwnsInstance) AfxReleaseInstance(kShellClass);
}

CString CShellApp::ProgramPath() const {
  const QString self = QCoreApplication::applicationFilePath();
  return self.isEmpty() ? paths::ExeFolder() + "GX651" : CString(self.toUtf8().constData());
}

bool CShellApp::TrayAvailable() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

BOOL CShellApp::InitInstance() {
  m_state.workPath = GetProfileString(kSection, "CurWorkPath", "");
  m_state.autoRun = GetProfileInt(kSection, "AutoRun", 0) == 1 ? 1 : 0;
  CString token = m_lpCmdLine;
  token.Trim();
  if (const int blank = token.Find(' '); blank >= 0) token = token.Left(blank);
  m_bStartedInTray = std::atoi(token) == 1;

  if (!AfxAcquireInstance(kShellClass)) {
    AfxActivateRunningInstance(kShellClass);
    return FALSE;
  }
  m_bOwnsInstance = true;
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) app->setQuitOnLastWindowClosed(false);

  m_launcher = std::make_unique<gx651::CModuleLauncher>(paths::ExeFolder());
  m_frame = std::make_unique<QWidget>();
  m_frame->setWindowTitle("GX30 MainWnd");
  AfxListenForActivation(kShellClass, m_frame.get(), [this] { ShowLauncher(); });

  if (TrayAvailable()) {
    m_trayMenu = std::make_unique<QMenu>();
    QAction* show = m_trayMenu->addAction(QString::fromUtf8("显示岩土计算主窗口"));
    QFont bold = show->font();
    bold.setBold(true);
    show->setFont(bold);
    QObject::connect(show, &QAction::triggered, [this] { ShowLauncher(); });
    m_trayMenu->addSeparator();
    m_autoRunItem = m_trayMenu->addAction(QString::fromUtf8("系统启动时自动加载"));
    m_autoRunItem->setCheckable(true);
    QObject::connect(m_autoRunItem, &QAction::triggered, [this] { ToggleAutoRun(); });
    QAction* quit = m_trayMenu->addAction(QString::fromUtf8("退出"));
    QObject::connect(quit, &QAction::triggered, [] { QCoreApplication::quit(); });
    m_tray = std::make_unique<QSystemTrayIcon>(gx651::ProgramIcon());
    m_tray->setToolTip(QString::fromUtf8(gx651::kSuiteTitle));
    m_tray->setContextMenu(m_trayMenu.get());
    QObject::connect(m_tray.get(), &QSystemTrayIcon::activated,
                     [this](QSystemTrayIcon::ActivationReason r) { OnTrayActivated(r); });
    m_tray->show();
  }
  if (!gx651::SyncAutostartEntry(m_state.autoRun == 1, ProgramPath())) ReportAutostartFailure();
  if (m_autoRunItem) m_autoRunItem->setChecked(m_state.autoRun == 1);

  if (!m_bStartedInTray || !m_tray) {
    if (!ShowLauncher() && !m_tray) return FALSE;
    if (m_bStartedInTray) m_pMainDlg->GetSafeHwnd()->showMinimized();
  }
  return TRUE;
}

bool CShellApp::CreateLauncher() {
  auto dlg = std::make_unique<gx651::CDlgMain>(m_state, *m_launcher);
  dlg->m_saveWorkPath = [this](const CString& p) { WriteProfileString(kSection, "CurWorkPath", p); };
  dlg->m_onClose = [] { QCoreApplication::quit(); };
  dlg->m_bTrayShown = m_tray != nullptr;
  if (!dlg->Create(gx651::CDlgMain::IDD)) return false;
  m_pMainDlg = std::move(dlg);
  m_pMainWnd = m_pMainDlg.get();
  return true;
}

void CShellApp::OnTrayActivated(QSystemTrayIcon::ActivationReason reason) {
  if (reason == QSystemTrayIcon::DoubleClick) {
    ShowLauncher();
    return;
  }
  // The right button brings the menu up by itself; the left one asks for it here.
  if (reason == QSystemTrayIcon::Trigger && m_trayMenu) m_trayMenu->popup(QCursor::pos());
}

bool CShellApp::ShowLauncher() {
  if (!m_pMainDlg && !CreateLauncher()) {
    AfxMessageBox("主对话框创建失败，可能是资源读取出错!");
    return false;
  }
  m_pMainDlg->ShowAgain();
  return true;
}

void CShellApp::ReportAutostartFailure() {
  AfxMessageBox(CString("系统启动项不能写入 : ") + gx651::AutostartEntryPath(), MB_OK | MB_ICONWARNING);
}

void CShellApp::ToggleAutoRun() {
  // The setting changes only with the entry: the check mark always tells what the session will do.
  const int wanted = m_state.autoRun ? 0 : 1;
  if (gx651::SyncAutostartEntry(wanted == 1, ProgramPath())) m_state.autoRun = wanted;
  else ReportAutostartFailure();
  if (m_autoRunItem) m_autoRunItem->setChecked(m_state.autoRun == 1);
}

int CShellApp::ExitInstance() {
  // Only the shell that ran keeps the settings: a second start leaves them alone.
  if (m_bOwnsInstance) {
    WriteProfileString(kSection, "CurWorkPath", m_state.workPath);
    WriteProfileInt(kSection, "AutoRun", m_state.autoRun);
  }
  return CWinApp::ExitInstance();
}
