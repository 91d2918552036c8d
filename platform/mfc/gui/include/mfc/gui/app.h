// The application object, its profile, the single-instance lock and a few shell services.
//
// Choices:
// - The profile is an INI file named after the program, "<config>/<AppName>.ini"
//   where <config> is $XDG_CONFIG_HOME or ~/.config; SetProfilePath names another
//   file (tests). The layer reads and writes it itself with the rules of the
//   system's profile functions: no escapes (backslashes are plain text), section
//   and key names match without regard to ASCII letter case, blanks around names
//   and values are dropped, a value wholly in matching quotes loses them. The file
//   is GBK on disk; each line is taken as UTF-8 when it is well-formed UTF-8, as
//   GBK otherwise. Writing keeps every other line as it was and replaces the file
//   whole (temporary name, then rename). A value of null deletes the key, a key of
//   null the section.
// - The command line is the program's arguments joined by single blanks, so a
//   work path given as one argument arrives unchanged.
// - Single instance: a lock (flock) on "<runtime>/<class>.lock", <runtime> being
//   $XDG_RUNTIME_DIR or /tmp/<uid> (made 0700); the lock goes with the process.
//   A main frame whose PreCreateWindow names a window class takes that lock.
// - Help and "open": the desktop's opener (QDesktopServices, or the handler a test
//   sets); ShellExecute on a missing file gives the error 2. OpenHelpFile says a
//   help file that is not there is not installed, and one the desktop cannot open
//   that no program opens it.
#pragma once

#include <functional>

class QWidget;

#include <vector>

#include "mfc/gui/doc.h"
#include "mfc/msgbox.h"
#include "mfc/profile.h"

class QApplication;

class CWinApp : public CCmdTarget {
  DECLARE_MESSAGE_MAP()
 public:
  explicit CWinApp(const char* appName = nullptr);
  ~CWinApp() override;

  virtual BOOL InitInstance() { return TRUE; }
  virtual int ExitInstance() { return 0; }
  // The event loop; returns ExitInstance's result.
  virtual int Run();

  CString GetProfileString(const char* section, const char* key, const char* def = nullptr);
  UINT GetProfileInt(const char* section, const char* key, int def);
  BOOL WriteProfileString(const char* section, const char* key, const char* value);
  BOOL WriteProfileInt(const char* section, const char* key, int value);
  void SetProfilePath(const char* path) { m_pszProfileName = path; }
  // The profile file in use (made from the program name when none was set).
  CString GetProfilePath() const;

  void LoadStdProfileSettings(UINT = 4) {}
  void Enable3dControls() {}
  void AddDocTemplate(CDocTemplate* tmpl);  // the application owns it
  POSITION GetFirstDocTemplatePosition() const;
  CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
  const std::vector<CDocTemplate*>& GetDocTemplates() const { return m_templates; }
  BOOL SaveAllModified();
  void CloseAllDocuments(BOOL endSession);
  virtual CDocument* OpenDocumentFile(const char* path);
  void WinHelp(DWORD_PTR data, UINT cmd = 0) {}

  void OnFileNew();
  void OnFileOpen();
  void OnFilePrintSetup() {}
  void OnAppExit();

  CString m_pszAppName;
  CString m_pszExeName;
  CString m_pszProfileName;
  CString m_lpCmdLine;
  CWnd* m_pMainWnd = nullptr;
  int m_nCmdShow = SW_SHOWDEFAULT;

 private:
  std::vector<CDocTemplate*> m_templates;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
const char* AfxGetAppName();
// Sets the application object's names and command line and makes the QApplication when none exists.
BOOL AfxWinInit(int argc, char** argv);
// AfxWinInit, then InitInstance; Run when it succeeded, else ExitInstance. The program's main returns this.
int AfxWinMain(int argc, char** argv);
inline BOOL AfxEnableControlContainer() { return TRUE; }
inline BOOL AfxInitRichEdit() { return TRUE; }

// Single instance per program and user, by the main window's class name.
CString AfxInstanceLockPath(const char* windowClass);
// TRUE when some process (this one included, through an earlier acquire) holds the lock.
BOOL AfxIsInstanceRunning(const char* windowClass);
// Takes the lock for the rest of the process; FALSE when it is held already.
BOOL AfxAcquireInstance(const char* windowClass);
void AfxReleaseInstance(const char* windowClass);
// The running instance's main window answers a later start: it listens beside
// its lock, and a second start asks it to come to the front (restored from an
// icon, raised and activated) before it ends. FALSE when nobody answered.
void AfxListenForActivation(const char* windowClass, QWidget* window);
// The same for a program whose answer is its own (a hidden window that shows
// another): onActivate runs instead, for as long as owner lives.
void AfxListenForActivation(const char* windowClass, QObject* owner, std::function<void()> onActivate);
BOOL AfxActivateRunningInstance(const char* windowClass);

DWORD GetTickCount();
// Opens a document with the desktop's program; > 32 on success, 2 when the file is missing.
INT_PTR ShellExecute(CWnd* owner, const char* verb, const char* file, const char* params = nullptr,
                     const char* dir = nullptr, int show = SW_SHOW);
BOOL OpenHelpFile(const char* path);
// Tests answer the desktop's opener instead of starting a program: the handler gets the file's
// full path and gives what ShellExecute returns. The previous handler is returned.
using ShellOpenHandler = std::function<INT_PTR(const CString& path)>;
ShellOpenHandler SetShellOpenHandler(ShellOpenHandler handler);
