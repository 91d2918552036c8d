// The shell's windows: the module launcher, the work-path dialog and the about
// box, and what starts the module programs.
//
// Choices:
// - A module is started detached (it outlives the shell) with its argument list;
//   the shell remembers the process it started and asks the system whether that
//   very process still runs (its id and start time), never an exit code that a
//   program could also return.
// - A module still running is asked to come to the front through its own
//   activation socket (display servers may refuse one program raising another's
//   window); when it does not answer yet (still starting) nothing happens.
// - The work-path dialog shows, for whatever folder the path names (typed or
//   browsed), that folder's project information or the defaults.
// - Help files are opened with the desktop's opener.
#pragma once

#include <sys/types.h>

#include <map>

#include "ShellCore.h"
#include "mfc/gui/afxgui.h"

namespace gx651 {

class CModuleLauncher {
 public:
  enum class Result { Started, Raised, StillStarting, Failed };
  // exeFolder: where the module programs lie (the shell's own folder).
  explicit CModuleLauncher(CString exeFolder) : m_exeFolder(std::move(exeFolder)) {}
  Result Launch(const ModuleEntry& module, const char* workPath);
  // The process this shell last started for the module still runs.
  bool IsRunning(int cmdId) const;

 private:
  struct Started {
    pid_t pid = 0;
    unsigned long long startTime = 0;
  };
  CString m_exeFolder;
  std::map<int, Started> m_started;
};

// The shell's profile values while it runs.
struct ShellState {
  CString workPath;  // ends in '/' once chosen
  int autoRun = 0;
};

class CDlgWorkPath : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum : UINT {
    IDD = 32653, IDC_PATH = 32642, IDC_NAME = 32666, IDC_NUMBER = 32668, IDC_TIME = 32669,
    IDC_BROWSE = 32640, IDC_CLOSE = 1080
  };
  explicit CDlgWorkPath(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnPathChange();
  void OnBrowse();

  CString m_strWorkPath;  // given before, taken after OK
  ProjectInfo m_info;

 private:
  void ShowInfo();
  bool m_bFilling = false;
};

class CDlgAbout : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum : UINT { IDD = 259, IDC_VERSION = 1081, IDC_TABS = 1079 };
  explicit CDlgAbout(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnTabChange(NMHDR*, LRESULT*);
  CTabCtrl m_tabs;
  CDialog* Page(int i) { return i >= 0 && i < static_cast<int>(m_pages.size()) ? m_pages[i] : nullptr; }

 private:
  std::vector<CDialog*> m_pages;  // owned through m_ownedPages
  std::vector<std::unique_ptr<CDialog>> m_ownedPages;
};

class CDlgMain : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum : UINT {
    IDD = 32733, IDC_WORKPATH = 1057, IDC_PATHTEXT = 1071, IDC_CLOSE = 1061, IDC_HIDE = 1062,
    IDC_HELP_MODULES = 1063, IDC_CONTACT = 1064, IDC_AIDS = 1065, IDC_PRODUCTS = 1066,
    ID_SHOW = 32977, ID_MINIMIZE = 32995, ID_EXIT = 32994, ID_ABOUT = 32993
  };
  CDlgMain(ShellState& state, CModuleLauncher& launcher) : CDialog(IDD), m_state(state), m_launcher(launcher) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override;
  void OnTimer(UINT_PTR id) override;

  void OnModuleButton(UINT id);
  int ChooseWorkPath();
  int CheckWorkPath();
  void OnMinimize();
  void ShowAgain();
  void OnModuleHelpMenu();
  void OnModuleHelp(UINT id);
  void OnAbout();
  void ShowWorkPath();

  // Hiding goes to the tray only where a tray shows the shell's icon.
  bool m_bTrayShown = false;
  // Called when the launcher closes: the shell ends.
  std::function<void()> m_onClose;
  // The profile write of the work path.
  std::function<void(const CString&)> m_saveWorkPath;

 private:
  ShellState& m_state;
  CModuleLauncher& m_launcher;
  bool m_bFirstShow = true;
  WindowRect m_saved{0, 0, 0, 0};
  int m_nStep = 0;
};

// The suite's title as the launcher paints it.
extern const char* const kSuiteTitle;

}  // namespace gx651
