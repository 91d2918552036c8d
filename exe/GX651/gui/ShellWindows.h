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
// - The launcher has no frame: the band along its top (the first 25 pixels)
//   drags it, and the icon at its top-left corner opens its window menu.
// - The about box's tab control is a row of tabs over the pages' area, which
//   it leaves without a border.
#pragma once

#include <sys/types.h>

#include <QIcon>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ImageButton.h"
#include "ShellCore.h"
#include "SkinDialog.h"
#include "ZoomDialog.h"
#include "mfc/gui/afxgui.h"

namespace gx651 {

class CLauncherMouse;

class CModuleLauncher {
 public:
  enum class Result { Started, Raised, StillStarting, Failed };
  // exeFolder: where the module programs lie (the shell's own folder).
  explicit CModuleLauncher(CString exeFolder) : m_exeFolder(std::move(exeFolder)) {}
  Result Launch(const ModuleEntry& module, const char* workPath);
  // The process this shell last started for the module still runs.
  bool IsRunning(int cmdId) const;
  // What a failed start tells: the program file it tried, and that the module
  // is not installed when there is no such file.
  CString FailureText() const;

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
    IDC_STANDARD = 32670, IDC_BROWSE = 32640, IDC_CLOSE = 1080,
    // The field labels: the background picture carries their texts, so the
    // labels themselves stay hidden.
    IDC_LABEL_PATH = 32671, IDC_LABEL_NAME, IDC_LABEL_NUMBER, IDC_LABEL_TIME, IDC_LABEL_STANDARD
  };
  explicit CDlgWorkPath(CWnd* parent = nullptr);
  ~CDlgWorkPath() override;
  // The band along the top that drags the captionless dialog.
  static constexpr int kDragBand = 25;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnPathChange();
  void OnBrowse();
  // The background picture stretched over the client area; nothing while minimised.
  void OnPaint() override;
  // The picture the dialog is painted with (458×212), the field names drawn on it.
  static QImage Background();

  // A button's picture with its caption drawn on it, on the transparent colour
  // RGB(0, 62, 139): the hovered or pressed one, or the one shown otherwise.
  static QImage ButtonPicture(const char* caption, bool hovered, int width, int height);

  CString m_strWorkPath;  // given before, taken after OK
  CString m_strProjectNo;
  CString m_strProjectName;
  CString m_strDesignTime;
  int m_nStandard = 0;  // index into the standard list, kept and written back
  CImageButton m_btnOK, m_btnCancel, m_btnBrowse, m_btnClose;

 private:
  void ShowInfo();
  ProjectInfo Info() const;
  void TakeInfo(const ProjectInfo& info);
  bool ReadInfo(const char* folder, int keepStandard, bool* found = nullptr);
  bool m_bFilling = false;
  std::unique_ptr<CLauncherMouse> m_mouse;
};

// The maker's contact data, the about box's one page.
class CDlgContact : public CDialog {
 public:
  enum : UINT { IDD = 289 };
  CDlgContact() : CDialog(IDD) {}
  void BuildLayout(CDialogLayout& l) override;
};

class CDlgAbout : public CZoomDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum : UINT { IDD = 259, IDC_VERSION = 1081, IDC_TABS = 1079 };
  static constexpr int kMaxPages = 30, kPageNameSize = 50;
  // With a parent the box grows from the parent's top-left corner moved by (15, 35).
  explicit CDlgAbout(CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnTabChange(NMHDR*, LRESULT*);
  // Appends a page under this tab text (at most 49 bytes kept); FALSE when
  // the box has its 30 pages.
  BOOL AddPage(const char* name, CDialog* page);
  CDialog* Page(int i) { return i >= 0 && i < m_nPageCount ? m_pPages[i] : nullptr; }

  CTabCtrl m_tabs;
  CDlgContact m_dlgContact;
  CDialog* m_pPages[kMaxPages] = {};
  char m_szPageNames[kMaxPages][kPageNameSize] = {};
  int m_nPageCount = 0;
};

class CDlgMain : public CSkinDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum : UINT {
    IDD = 32733, IDC_WORKPATH = 1057, IDC_PATHTEXT = 1071, IDC_CLOSE = 1061, IDC_HIDE = 1062,
    IDC_HELP_MODULES = 1063, IDC_CONTACT = 1064, IDC_AIDS = 1065, IDC_PRODUCTS = 1066,
    ID_SHOW = 32977, ID_MINIMIZE = 32995, ID_EXIT = 32994, ID_ABOUT = 32993,
    // The maker's pages: the sales topic, cooperation topics, web pages, product topics.
    ID_SALES = 33010, ID_CONTACT_FIRST = 33020, ID_CONTACT_LAST = 33024, ID_WEB_FIRST = 33030, ID_WEB_LAST = 33031,
    ID_PRODUCT_FIRST = 33040, ID_PRODUCT_LAST = 33042
  };
  // The icon corner of the client area, and the band above which drags the window.
  static constexpr int kIconLeft = 10, kIconTop = 4, kIconRight = 25, kIconBottom = 25, kDragBand = 25;
  CDlgMain(ShellState& state, CModuleLauncher& launcher);
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override;
  void OnTimer(UINT_PTR id) override;
  void OnPaint() override;
  // The skin's picture, stretched over the client area.
  static QImage SkinPicture();

  void OnModuleButton(UINT id);
  int ChooseWorkPath();
  int CheckWorkPath();
  void OnMinimize();
  void ShowAgain();
  void OnModuleHelpMenu();
  void OnModuleHelp(UINT id);
  void OnAbout();
  void ShowWorkPath();
  // A press in the client area at (x, y): the icon corner's menu, or a drag of the window.
  bool OnPress(int x, int y, int globalX, int globalY);
  void ShowIconMenu();
  void OnMakerMenu(UINT button);
  void OnMakerPage(UINT id);
  // The web address or the help file a maker's entry opens (a web address starts with "http").
  static CString MakerTarget(UINT id);
  // The page opener; the desktop's by default.
  std::function<bool(const CString&)> m_openPage;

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
  std::unique_ptr<CLauncherMouse> m_mouse;
  // The launcher's buttons, drawn by the shell's image button.
  std::vector<std::unique_ptr<CImageButton>> m_buttons;

 public:
  ~CDlgMain() override;
  CImageButton* ImageButton(UINT id) const;
};

// The suite's title as the launcher paints it, also the program's string of that id.
extern const char* const kSuiteTitle;
constexpr UINT kSuiteTitleString = 2;

// The program's icon (32 by 32 and 16 by 16): the tray, the launcher's corner
// and the about box show it.
QIcon ProgramIcon();

}  // namespace gx651
