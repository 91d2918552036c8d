// The project of a work folder: the binary project file (which item types the
// project uses and the numbers of its items) and the project information
// "GCXX.BOX" shared with the suite shell and the other module programs.
//
// Project file (little-endian, no gaps): a 50-byte header that holds the
// module's header text NUL-padded; int32 selected[50]; int32 count[50]; int32
// number[50][100] type-major; int32 T = the module's type count; T fields of 30
// bytes with the GBK type names (NUL-padded). Readers use the first 20450 bytes.
//
// Choices:
// - A file that is cut short, or whose counts or numbers are out of range or
//   repeated, is not taken as a project: it is reported ("文件内容错误 !") and the
//   record keeps what it held. The first save then replaces it, after copying it
//   to the backup.
// - A folder that cannot be created, and a "GCXX.BOX" that cannot be written,
//   are told to the user.
// - Two programs may work on one folder. A new item's number is taken by
//   creating its item file afresh (never one that exists), so no other process
//   can take it too; a save of the project writes what the folder's project
//   file lists now, with this program's own additions and removals since it
//   read it, so the other process's items are kept. Both happen under a lock
//   on the folder, so two saves never interleave.
#pragma once

#include <cstdint>
#include <string>

#include "mfc/gui/afxgui.h"

class CProjectData {
 public:
  static constexpr int kTypes = 50;
  static constexpr int kItemsPerType = 100;
  static constexpr int kMaxNumber = 5000;
  static constexpr int kHeaderSize = 50;
  static constexpr int kRecordSize = 20450;  // header and the three arrays
  static constexpr int kNameField = 30;

  CProjectData() { Reset(); }
  // Empty: nothing selected, no items, not modified.
  void Reset();

  // Reads the module's project file in the work folder. 1 when read; 0 when it
  // is missing, foreign or damaged (the record then stays as it was).
  int Load();
  // Writes the project file when modified, after copying it to the backup. 1
  // when written or nothing was modified; 0 when the file cannot be written or
  // the folder's project file is damaged (it is then left as it is).
  int Save();
  // A new item of the type: its number, or 0 when the type holds 100 items or
  // all 5000 numbers are taken (then nothing changes).
  int AddItem(int type);
  // A new item of the type whose number is claimed in the work folder: its item
  // file created there empty and exclusively, the next number tried while one
  // is taken (by an item of the project, of the folder's project file as it is
  // now, or by a file another program created and has not listed yet). The
  // file of a deleted item (older than a readable project file that no longer
  // lists it) is taken over; that file and the results left under the number
  // are put aside until the claim is kept or released. 0 when none could be
  // claimed; `failed` then names the file that could not be created (empty
  // when the type is full).
  int ClaimNewItem(int type, CString* failed = nullptr);
  // Gives back a claimed number whose item was never written: its empty file
  // goes, and a deleted item's file and results put aside by the claim come back.
  static void ReleaseClaim(int number);
  // The claimed number's item is made: what the claim put aside goes for good.
  static void KeepClaim(int number);
  // Where a file of the work folder that a claim of this program, not ended
  // yet, put aside is now; empty when no such claim holds it.
  static CString PutAsideCopyOf(const CString& workFile);
  // Removes the item at pos of the type's list; 1 when removed.
  int RemoveItem(int type, int pos);
  // The smallest number no item of any type has, 0 when none is free; marks the record modified.
  int NewItemNumber();

  int Count(int type) const { return Valid(type) ? m_count[type] : 0; }
  int Number(int type, int pos) const;
  int IsSelected(int type) const { return Valid(type) ? m_selected[type] : 0; }
  void SetSelected(int type, int on);

  // The bytes Save writes (tests and other readers).
  std::string Serialize() const;
  // Takes a file's bytes; 1 when they are a project of this module.
  int Parse(const std::string& bytes);

  int m_bModified = 0;
  int32_t m_selected[kTypes];
  int32_t m_count[kTypes];
  int32_t m_number[kTypes][kItemsPerType];

 private:
  static bool Valid(int type) { return type >= 0 && type < kTypes; }
  // The folder's project as it was last read or written here ("" when none):
  // what this program added and removed since is told from it.
  std::string m_base;
  // This record's additions and removals since m_base, put onto `now` (the
  // folder's project as it is), which this record then becomes.
  void MergeOnto(const CProjectData& now);
};

class CProjectInfo {
 public:
  CProjectInfo() { SetDefaults(); }
  // A record whose defaults come later: G_ProjectInfo is built before any
  // program's settings are installed, and gets them when the program starts.
  struct WithoutDefaults {};
  constexpr explicit CProjectInfo(WithoutDefaults) {}
  // The module's default name and number, the design time of now, work path "c:/temp/", standard 0.
  void SetDefaults();

  // "GCXX.BOX" of a folder: name, number, design time and standard. Reading a
  // missing file gives the defaults (the work path is kept) and returns 0; a
  // file whose lines are no text gives them too and returns -1.
  int Read(const char* folder);
  // 1 when written; 0 (and the file as it was) when it cannot be.
  int Write(const char* folder) const;

  CString m_strName;
  CString m_strNumber;
  CString m_strTime;
  CString m_strWorkPath;
  int m_nStandard = 0;  // index into the module's standards (by default 0 "工民建标准", 1 "铁路标准", 2 "公路标准")
};

// Shows a project information in the work-path dialog: name, design time and
// number, the work path only with withPath (1088), and the standard's entry.
void FillProjectInfoDlg(CWnd* dialog, const CProjectInfo& info, int withPath);

// Lets the user choose the work folder and edit its project information; on OK
// the folder is created when missing and "GCXX.BOX" written there. The caller's
// record receives the dialog's working record in either case. Nonzero on OK.
int ChooseWorkPath(CWnd* owner, CProjectInfo& info);

// The dialog itself (controls: path 1088 with a browse button, name 1032,
// number 1033, design time 1034, standard 1102 hidden; a program may number
// the dialog and all but the path otherwise, CModuleSettings).
class CWorkPathDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 122 };
  explicit CWorkPathDlg(CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& layout) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnPathChange();
  void OnBrowse();

  CProjectInfo m_info;
  CString m_strInitialFolder;
  int m_nRead = 0;  // what reading the folder last shown gave (-1: a damaged file)
};

extern CProjectData G_ProjectData;
// The project information the work-path dialog last ended with, offered when it
// opens again; it lives for the whole process. Its defaults are set when the
// program starts (CModuleApp::InitInstance), once its settings are known.
extern CProjectInfo G_ProjectInfo;
