// The pile kinds of a repair item and the single-pile test library they can be
// taken from.
//
// Choices:
// - Both kind dialogs close only through "返回" or Enter: their "从库中选择"
//   carries the cancel number, so Esc and the close box open the library too.
// - The pile of a check is kind 1; a library pile taken there replaces it (the
//   other ticked piles follow as kinds no check uses). The pile design keeps
//   the kinds it has and adds the ticked ones that are new.
// - "编辑试验资料库" opens the library file with the desktop's opener and does
//   not wait for the editor: the list reads the file again each time it is
//   saved (ticks are lost, the records are new). A library file that is not
//   there is begun empty first; one that nothing can open is told.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/RepairGrid.h"
#include "mender/pile_library.h"
#include "dialogs/RepairPileTables.h"
#include "mfc/gui/afxgui.h"

class QFileSystemWatcher;
class QTreeWidget;

// Dialog 236: the library's tests, several of which can be ticked.
class CPileLibraryDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 236, IDC_LIST = 1110, IDC_EDIT = 3103 };
  CPileLibraryDlg(CPileTestLibrary& library, std::string path, CWnd* parent = nullptr)
      : CDialog(IDD, parent), m_library(library), m_path(std::move(path)) {}
  ~CPileLibraryDlg() override;

  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnEditLibrary();
  void FillList();
  // The library file changed on disk: read it again and list it.
  void LibraryChanged();
  QTreeWidget* List() const { return m_pList; }

  // The program folder's library file.
  static std::string LibraryPath();
  // Loads the library; a damaged file is told, naming its line, and the list kept. False then.
  static bool LoadTold(CPileTestLibrary& library, const std::string& path);

 private:
  CPileTestLibrary& m_library;
  std::string m_path;
  QTreeWidget* m_pList = nullptr;
  // The list's image lists: large (32 pixels), small (16) and state pictures.
  struct Images {
    std::vector<QPixmap> large, small, state;
  } m_images;
  QPointer<QFileSystemWatcher> m_pWatcher;  // owned by the list; ended with the dialog
  void WatchLibrary();
};

// Shared by dialogs 233 and 234: the kind table over the item, and the library command.
class CRepairPileKindBase : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDC_COUNT = 1106, IDC_KINDS = 1107 };
  CRepairPileKindBase(UINT idd, CRepairItem& item, CWnd* parent);

  BOOL OnInitDialog() override;
  // "从库中选择" (and Esc).
  void OnCancel() override;
  LRESULT OnDataChanged(WPARAM, LPARAM);

  CRepairItem& m_item;
  CRepairPileKindCountTable m_gridCount;
  CRepairPileKindTable m_gridKinds;

 protected:
  virtual bool HasCount() const = 0;
  // Before the ticked piles are added.
  virtual void BeforeAdding() {}
};

// Dialog 233: the candidate kinds of the pile design.
class CRepairPileKindsDlg : public CRepairPileKindBase {
 public:
  enum { IDD = 233 };
  explicit CRepairPileKindsDlg(CRepairItem& item, CWnd* parent = nullptr) : CRepairPileKindBase(IDD, item, parent) {}
  void BuildLayout(CDialogLayout& l) override;

 protected:
  bool HasCount() const override { return true; }
};

// Dialog 234: the one pile of a check or an earthwork design.
class CRepairPileDlg : public CRepairPileKindBase {
 public:
  enum { IDD = 234 };
  explicit CRepairPileDlg(CRepairItem& item, CWnd* parent = nullptr) : CRepairPileKindBase(IDD, item, parent) {}
  void BuildLayout(CDialogLayout& l) override;

 protected:
  bool HasCount() const override { return false; }
  void BeforeAdding() override { m_item.m_nZhuangZhongNum = 0; }
};
