// The main frame of a module program: project commands, the item-type
// selection, and the dispatch that hands one item to its type's design dialog.
//
// Choices:
// - The module's command numbers (open project, select items, save data, the
//   message window, input-grid hints and the item types' dispatch commands)
//   come from the module settings and are routed by OnCmdMsg.
// - Dispatch: an item file that exists but is cut short, damaged or refused by
//   its reader is told in a box and not overwritten (the dispatch stops); a missing
//   file of an existing item starts from the type's default data rather than
//   from whatever the previous item left. A type without a design dialog or
//   data class says so and changes nothing.
#pragma once

#include "framework/module.h"
#include "framework/project.h"
#include "mfc/gui/afxgui.h"

enum : UINT {
  ID_HELP_BRIEF = 57670,
  ID_WINDOW_CASCADE_CMD = 57650,
};

class CMainFrame : public CMDIFrameWnd {
  DECLARE_MESSAGE_MAP()
 public:
  CMainFrame();
  ~CMainFrame() override;

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  int OnCreate(LPCREATESTRUCT cs) override;
  BOOL OnCmdMsg(UINT id, int code, void* extra) override;
  void OnClose() override;
  void OnTimer(UINT_PTR id) override;

  void OnOpenProject();
  void OnSelectCalcItems();
  void OnSaveData();
  void OnShowCalcInfo();
  void OnToggleTableTips();
  void OnHelp();
  // The dispatch of one item type; 1 when the design dialog ran.
  int DispatchItem(int type);

  int SaveProjectIfOpen();
  // Tells the item files of the open project that are cut short or damaged, in
  // one box; the number of them. They stay listed and are never written over.
  int TellDamagedItems();
  void ShowMainToolBar();
  int ApplyTemplate(int type);
  int AddToTemplateLibrary(int type);

  // Whether the type has its data class and design dialog.
  static bool CanDispatch(int type);
  // The type of a dispatch command, -1 when it is none.
  static int TypeOfCommand(UINT id);

  int m_bProjectOpen = 0;
  CString m_strItemTitle;
  CString m_strItemBase;
  int m_nItemCode = 0;
  int m_bNewItem = 0;
  int m_nLastDispatch = 0;  // result of the last dispatch

  CStatusBar m_wndStatusBar;
  CToolBar m_wndToolBar;
  CProjectInfo m_info;

 private:
  bool m_firstOpen = true;
};

// "工程计算内容": the item types of the project.
class CCalcItemsDlg : public CDialog {
 public:
  enum { IDD = 123, IDC_LIST = 1025, IDC_LABEL = 1026 };
  CCalcItemsDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void BuildLayout(CDialogLayout& layout) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  int m_flags[50] = {};
};

// Reads an item file with its type's reader. A file without its whole base
// block, or one its reader refuses, is told in a box naming the item's file
// (with the reader's reasons) and 0 comes back; the data object is then not to be saved.
int ReadItemFileOrTell(CItemTypeOps& ops, const char* path);

// The main frame of the running program (null before it exists).
CMainFrame* GetMainFrame();
