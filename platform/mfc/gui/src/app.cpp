/*
 * Carries an application built on CWinApp over Qt from start-up to exit, and adds settings,
 * single-instance locking and opening files through the desktop. The CWinApp object must exist
 * before AfxWinMain, because its constructor fills the slot that AfxGetApp and AfxWinInit read.
 * AfxWinMain then goes through AfxWinInit, InitInstance, Run and the teardown in that order. For
 * single-instance use, AfxAcquireInstance must succeed before AfxListenForActivation opens a
 * socket, and a second process reaches that socket through AfxActivateRunningInstance. Lock file
 * and socket names both come from the window class.
 */
#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <QDesktopServices>
#include <QUrl>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "host.h"
#include "mfc/encoding.h"
#include "mfc/gui/app.h"
#include "mfc/gui/dialog.h"

namespace {

// CWinApp's constructor fills this slot and its destructor empties it. The function-local static
// is ready even when an application object is built before main starts.
CWinApp*& TheApp() {
  static CWinApp* app = nullptr;
  return app;
}

// ---- instance locks ------------------------------------------------------

std::map<std::string, int>& HeldLocks() {
  // Maps a lock file's path to the descriptor that holds its lock. The descriptor has to stay
  // open, because closing it gives the lock up.
  static std::map<std::string, int> m;
  return m;
}

// Processes see each other's locks when they arrive at the same folder here. Without a usable
// XDG_RUNTIME_DIR, user id 1000 gets /tmp/1000/; Left takes the final slash off for mkdir.
CString RuntimeFolder() {
  const char* xdg = std::getenv("XDG_RUNTIME_DIR");
  if (xdg && *xdg && paths::FolderExists(xdg)) return paths::AsFolder(xdg);
  CString dir;
  dir.Format("/tmp/%u/", static_cast<unsigned>(getuid()));
  mkdir(dir.Left(dir.GetLength() - 1), 0700);
  return dir;
}

}  // namespace

// ---- CWinApp -------------------------------------------------------------

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
  ON_COMMAND(ID_FILE_NEW, OnFileNew)
  ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
  ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
  ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

CWinApp::CWinApp(const char* appName) {
  if (appName) m_pszAppName = appName;
  TheApp() = this;
}

CWinApp::~CWinApp() {
  // The application owns the templates passed to AddDocTemplate, so callers must not delete them.
  for (CDocTemplate* t : m_templates) delete t;
  m_templates.clear();
  // A CWinApp built later may have taken the slot, and its registration must survive this one's
  // end.
  if (TheApp() == this) TheApp() = nullptr;
}

int CWinApp::Run() {
  // exec blocks until the event loop ends. Its result is dropped: the exit code comes from
  // ExitInstance, which is also reached when there is no Qt application.
  if (QCoreApplication::instance()) QCoreApplication::exec();
  return ExitInstance();
}

// A set profile name is returned untouched. Otherwise the path is rebuilt on each call: without
// XDG_CONFIG_HOME, HOME=/home/u and the application name Demo give /home/u/.config/Demo.ini.
// Changing the application name later therefore moves reads and writes to another file.
CString CWinApp::GetProfilePath() const {
  if (!m_pszProfileName.IsEmpty()) return m_pszProfileName;
  CString dir;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg) dir = paths::AsFolder(xdg);
  else dir = paths::AsFolder(paths::Join(std::getenv("HOME") ? std::getenv("HOME") : "/tmp", ".config"));
  if (!paths::FolderExists(dir)) mkdir(dir.Left(dir.GetLength() - 1), 0700);
  CString name = m_pszAppName.IsEmpty() ? (m_pszExeName.IsEmpty() ? CString("app") : m_pszExeName) : m_pszAppName;
  return dir + name + ".ini";
}

CString CWinApp::GetProfileString(const char* section, const char* key, const char* def) {
  return ::GetPrivateProfileString(section, key, def, GetProfilePath());
}

UINT CWinApp::GetProfileInt(const char* section, const char* key, int def) {
  return ::GetPrivateProfileInt(section, key, def, GetProfilePath());
}

BOOL CWinApp::WriteProfileString(const char* section, const char* key, const char* value) {
  return ::WritePrivateProfileString(section, key, value, GetProfilePath());
}

BOOL CWinApp::WriteProfileInt(const char* section, const char* key, int value) {
  CString s;
  s.Format("%d", value);
  return WriteProfileString(section, key, s);
}

void CWinApp::AddDocTemplate(CDocTemplate* tmpl) {
  if (tmpl) m_templates.push_back(tmpl);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const {
  return m_templates.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(1));
}

// A POSITION is the index plus one, which leaves null free to mean the end. With two templates,
// position 1 yields m_templates[0] and moves pos to 2; position 2 yields m_templates[1] and sets
// pos to null.
CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const {
  size_t i = static_cast<size_t>(reinterpret_cast<std::uintptr_t>(pos)) - 1;
  CDocTemplate* t = i < m_templates.size() ? m_templates[i] : nullptr;
  pos = i + 1 < m_templates.size() ? reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(i + 2)) : nullptr;
  return t;
}

// The first template that refuses ends the loop, so the ones after it are not asked.
BOOL CWinApp::SaveAllModified() {
  for (CDocTemplate* t : m_templates)
    if (!t->SaveAllModified()) return FALSE;
  return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL endSession) {
  for (CDocTemplate* t : m_templates) t->CloseAllDocuments(endSession);
}

// The template added first gets the path, whatever its extension; with no templates the result is
// null.
CDocument* CWinApp::OpenDocumentFile(const char* path) {
  return m_templates.empty() ? nullptr : m_templates.front()->OpenDocumentFile(path);
}

void CWinApp::OnFileNew() {
  if (!m_templates.empty()) m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {
  CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST);
  if (dlg.DoModal() == IDOK) OpenDocumentFile(dlg.GetPathName());
}

// Exit goes through the main window's handling of WM_CLOSE instead of stopping the event loop
// here.
void CWinApp::OnAppExit() {
  if (m_pMainWnd) m_pMainWnd->SendMessage(WM_CLOSE);
}

CWinApp* AfxGetApp() { return TheApp(); }
CWnd* AfxGetMainWnd() { return TheApp() ? TheApp()->m_pMainWnd : nullptr; }
const char* AfxGetAppName() { return TheApp() ? TheApp()->m_pszAppName.GetString() : ""; }

namespace {
// The application object AfxWinInit made, which the program's end takes down again.
QApplication*& OwnApplication() {
  static QApplication* app = nullptr;
  return app;
}
}  // namespace

BOOL AfxWinInit(int argc, char** argv) {
  // QApplication refers to argc and argv for its whole life, hence the statics. It may remove
  // arguments it recognises, but does so in this copy; the command line below is still built from
  // the caller's argv.
  static int s_argc = 0;
  static std::vector<char*> s_argv;
  if (!QCoreApplication::instance()) {
    s_argc = argc;
    s_argv.assign(argv, argv + argc);
    s_argv.push_back(nullptr);
    OwnApplication() = new QApplication(s_argc, s_argv.data());
  }
  CWinApp* app = AfxGetApp();
  if (!app) return FALSE;
  // For /opt/x/demo.bin the name becomes demo. The test dot > 0 keeps a name like .demo whole,
  // since its dot is at index 0.
  CString exe = argc > 0 && argv[0] ? paths::Normalize(argv[0]) : CString();
  int slash = exe.ReverseFind('/');
  if (slash >= 0) exe = exe.Mid(slash + 1);
  int dot = exe.ReverseFind('.');
  if (dot > 0) exe = exe.Left(dot);
  app->m_pszExeName = exe;
  if (app->m_pszAppName.IsEmpty()) app->m_pszAppName = exe;
  CString cmd;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) cmd += ' ';
    cmd += argv[i];
  }
  app->m_lpCmdLine = cmd;
  return TRUE;
}

int AfxWinMain(int argc, char** argv) {
  if (!AfxWinInit(argc, argv)) return -1;
  CWinApp* app = AfxGetApp();
  // CWinApp::Run ends by calling ExitInstance itself, so it is called directly just for the case
  // where InitInstance declines.
  const int code = app->InitInstance() ? app->Run() : app->ExitInstance();
  // Windows left open go first, then the application with its fonts and screens.
  // One window's end can take others with it: each is held by a guard that sees it go.
  std::vector<QPointer<QWidget>> open;
  for (QWidget* w : QApplication::topLevelWidgets()) open.emplace_back(w);
  for (QPointer<QWidget>& w : open) delete w.data();
  // Null when the QApplication was created elsewhere; deleting null does nothing, so that object
  // is left to its owner.
  delete OwnApplication();
  OwnApplication() = nullptr;
  return code;
}

// ---- single instance -----------------------------------------------------

namespace {

struct Listener {
  int fd = -1;
  // Owned by the window it brings to the front, so it goes with that window.
  QPointer<QSocketNotifier> notifier;
};

std::map<std::string, Listener>& Listeners() {
  static std::map<std::string, Listener> listening;
  return listening;
}

std::string ActivationSocketPath(const std::string& lock) { return lock + ".sock"; }

}  // namespace

// Each byte outside the accepted ASCII set becomes an underscore, so a slash in the class cannot
// change the folder: "Main/Wnd 1" ends in Main_Wnd_1.lock. A null or empty class gives _.lock.
CString AfxInstanceLockPath(const char* windowClass) {
  CString name;
  for (const char* p = windowClass ? windowClass : ""; *p; ++p) {
    char c = *p;
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    name += ok ? c : '_';
  }
  if (name.IsEmpty()) name = "_";
  return RuntimeFolder() + name + ".lock";
}

BOOL AfxIsInstanceRunning(const char* windowClass) {
  CString path = AfxInstanceLockPath(windowClass);
  int fd = open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return FALSE;
  // Probes by trying to take the lock without waiting; failure counts as held. It also reports a
  // lock held by this same process, because flock ties a lock to one opening of the file.
  bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
  if (!held) flock(fd, LOCK_UN);
  close(fd);
  return held;
}

BOOL AfxAcquireInstance(const char* windowClass) {
  CString path = AfxInstanceLockPath(windowClass);
  int fd = open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return FALSE;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return FALSE;
  }
  // The descriptor is kept open on purpose; AfxReleaseInstance finds it again by path.
  HeldLocks()[path.str()] = fd;
  return TRUE;
}

void AfxReleaseInstance(const char* windowClass) {
  auto& held = HeldLocks();
  const std::string lock = AfxInstanceLockPath(windowClass).str();
  auto it = held.find(lock);
  if (it == held.end()) return;
  flock(it->second, LOCK_UN);
  close(it->second);
  held.erase(it);
  auto& listening = Listeners();
  if (auto l = listening.find(lock); l != listening.end()) {
    // The notifier goes before its descriptor is closed, so Qt does not watch a closed or reused
    // number. The pointer is null if the window already took the notifier with it.
    delete l->second.notifier.data();
    close(l->second.fd);
    unlink(ActivationSocketPath(lock).c_str());
    listening.erase(l);
  }
}

namespace {

// A unix socket beside the lock file; the name must fit a socket address.
bool SocketAddress(const std::string& path, sockaddr_un& addr) {
  std::memset(&addr, 0, sizeof addr);
  addr.sun_family = AF_UNIX;
  // Equal length is refused too, to leave room for the terminating zero that memset supplied. With
  // Linux's 108-byte sun_path, 107 characters fit.
  if (path.size() >= sizeof addr.sun_path) return false;
  std::memcpy(addr.sun_path, path.c_str(), path.size());
  return true;
}

void BringToFront(QWidget* w) {
  if (!w) return;
  // Clears just the minimized bit, so a window that was also maximized comes back maximized.
  if (w->isMinimized()) w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  w->show();
  w->raise();
  w->activateWindow();
}

}  // namespace

void AfxListenForActivation(const char* windowClass, QWidget* window) {
  if (!window) return;
  // The guard turns null if the window dies, and BringToFront then does nothing.
  QPointer<QWidget> target(window);
  AfxListenForActivation(windowClass, window, [target] { BringToFront(target.data()); });
}

// Returns silently when the lock is not held or an argument is empty. If a live listener exists
// for the class, it stays and the new callback is dropped.
void AfxListenForActivation(const char* windowClass, QObject* window, std::function<void()> onActivate) {
  const std::string lock = AfxInstanceLockPath(windowClass).str();
  if (!HeldLocks().count(lock) || !window || !onActivate) return;
  if (auto l = Listeners().find(lock); l != Listeners().end()) {
    if (l->second.notifier) return;
    // The window that listened is gone; the new one takes its socket's place.
    close(l->second.fd);
    Listeners().erase(l);
  }
  const std::string path = ActivationSocketPath(lock);
  sockaddr_un addr;
  if (!SocketAddress(path, addr)) return;
  // We hold the lock, so a socket file left there is a dead instance's.
  unlink(path.c_str());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return;
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 4) != 0) {
    close(fd);
    return;
  }
  // Parented to window, which deletes it. The descriptor stays open in Listeners until a new
  // listener replaces it or the instance is released.
  auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, window);
  QObject::connect(notifier, &QSocketNotifier::activated, [fd, onActivate](QSocketDescriptor, QSocketNotifier::Type) {
    // The listening socket is non-blocking, so if the caller has already gone this fails instead
    // of stalling the event loop.
    const int client = accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) return;
    char byte = 0;
    // The caller writes one byte and waits for the answer; nothing else is read.
    // The caller is answered first: what the answer does may wait for the user
    // (a message box), and the caller must not wait with it.
    const bool asked = recv(client, &byte, 1, 0) == 1;
    if (asked) {
      const char ok = 'k';
      send(client, &ok, 1, MSG_NOSIGNAL);
    }
    close(client);
    if (asked) onActivate();
  });
  Listeners()[lock] = {fd, notifier};
}

// Succeeds when one byte comes back, whatever its value. With no listener, connect fails and the
// result is FALSE.
BOOL AfxActivateRunningInstance(const char* windowClass) {
  const std::string path = ActivationSocketPath(AfxInstanceLockPath(windowClass).str());
  sockaddr_un addr;
  if (!SocketAddress(path, addr)) return FALSE;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return FALSE;
  // A running instance answers at once; a hung one must not hold up this start.
  timeval wait{2, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
  bool answered = false;
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
    const char ask = 'r';
    char reply = 0;
    answered = send(fd, &ask, 1, MSG_NOSIGNAL) == 1 && recv(fd, &reply, 1, 0) == 1;
  }
  close(fd);
  return answered ? TRUE : FALSE;
}

// ---- shell services ------------------------------------------------------

DWORD GetTickCount() {
  using namespace std::chrono;
  // A steady clock ignores changes to the system time. The cast keeps just the low bits that fit a
  // DWORD, so the count wraps.
  return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

namespace {
ShellOpenHandler g_shellOpen;
}

// Returns the previous handler so the caller can put it back; an empty handler restores opening
// through QDesktopServices.
ShellOpenHandler SetShellOpenHandler(ShellOpenHandler handler) {
  ShellOpenHandler old = std::move(g_shellOpen);
  g_shellOpen = std::move(handler);
  return old;
}

// Returns 2 when a local path does not exist, 31 when the desktop refuses and 42 when it accepts.
// OpenHelpFile takes anything above 32 as success, so an installed handler must answer on the same
// scale.
INT_PTR ShellExecute(CWnd*, const char*, const char* file, const char*, const char* dir, int) {
  CString path = paths::Normalize(file ? file : "");
  if (dir && *dir && !path.IsEmpty() && path[0] != '/') path = paths::Join(paths::Normalize(dir), path);
  if (path.Find("://") > 0) {
    if (g_shellOpen) return g_shellOpen(path);
    return QDesktopServices::openUrl(QUrl(QStr(path))) ? 42 : 31;
  }
  if (!paths::FileExists(path) && !paths::FolderExists(path)) return 2;
  if (g_shellOpen) return g_shellOpen(path);
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QStr(path))) ? 42 : 31;
}

// A help file that was never installed is a fact about the installation, not a
// fault of the person asking: the message says what is missing and where it belongs.
BOOL OpenHelpFile(const char* path) {
  const CString file = paths::Normalize(path ? path : "");
  if (!paths::FileExists(file)) {
    const int slash = file.ReverseFind('/');
    CString msg;
    // /opt/app/demo.chm is reported as folder /opt/app/ and file demo.chm. The temporaries behind
    // GetString live until this whole call ends, so the pointers stay valid while Format reads
    // them.
    msg.Format("本程序的帮助文件没有安装（程序目录 %s 中没有 %s），简要说明无法显示。",
               slash >= 0 ? file.Left(slash + 1).GetString() : "", slash >= 0 ? file.Mid(slash + 1).GetString() : file.GetString());
    AfxMessageBox(msg, MB_OK | MB_ICONINFORMATION);
    return FALSE;
  }
  INT_PTR r = ShellExecute(nullptr, "open", file);
  if (r <= 32) {
    CString msg;
    msg.Format("帮助文件 %s 打不开：系统中没有能打开它的程序。", file.GetString());
    AfxMessageBox(msg, MB_OK | MB_ICONEXCLAMATION);
  }
  return r > 32;
}
