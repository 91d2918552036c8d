#include "ShellApp.h"

#include <QApplication>
#include <QWidget>
#include <cstdlib>

#include "mfc/paths.h"

namespace {
const char kSection[] = "CurWorkSeting";
}  // namespace

CShellApp::CShellApp() : CWinApp("GX651") {}

CShellApp::~CShellApp() {
  m_pFrame.reset();
  if (m_bOwnsInstance) AfxReleaseInstance(kShellClass);
}

CString CShellApp::ProgramPath() const {
  const QString self = QCoreApplication::applicationFilePath();
  return self.isEmpty() ? paths::ExeFolder() + "GX651" : CString(self.toUtf8().constData());
}

std::unique_ptr<CTrayFrame> CShellApp::NewFrame() {
  return std::make_unique<CTrayFrame>(m_state, *m_launcher, ProgramPath());
}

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
  m_pFrame = NewFrame();
  m_pFrame->m_saveWorkPath = [this](const CString& p) { WriteProfileString(kSection, "CurWorkPath", p); };
  // The launcher's close closes the frame, which ends the shell.
  m_pFrame->m_onClose = [this] { m_pFrame->PostMessage(WM_CLOSE); };
  if (!m_pFrame->CreateFrame()) return FALSE;
  m_pMainWnd = m_pFrame.get();
  m_pFrame->ShowWindow(SW_HIDE);
  CTrayFrame* frame = m_pFrame.get();
  AfxListenForActivation(kShellClass, static_cast<QObject*>(frame->GetSafeHwnd()),
                         [frame] { frame->SendMessage(WM_COMMAND, CTrayFrame::ID_SHOW_MAIN); });

  if (!m_bStartedInTray || !m_pFrame->m_trayIcon) {
    if (!m_pFrame->ShowLauncher() && !m_pFrame->m_trayIcon) return FALSE;
    if (m_bStartedInTray) m_pFrame->m_pMainDlg->GetSafeHwnd()->showMinimized();
  }
  return TRUE;
}

int CShellApp::ExitInstance() {
  // Only the shell that ran keeps the settings: a second start leaves them alone.
  if (m_bOwnsInstance) {
    WriteProfileString(kSection, "CurWorkPath", m_state.workPath);
    WriteProfileInt(kSection, "AutoRun", m_state.autoRun);
  }
  return CWinApp::ExitInstance();
}
