// The item document: one per item type of the project, shown in an item child
// frame (drawing view left, report view right, the item dialog bar on top).
// It lists the type's items, the result contents of the chosen item, and adds,
// deletes and calculates items.
#pragma once

#include <vector>

#include <memory>

#include "framework/itemfile.h"
#include "mfc/gui/afxgui.h"

class QTextDocument;
class CBase_SGT;
class CBbView;
class CCxView;
class CBbCntrItem;
struct CBbCntrItemList;
class QImage;

enum : UINT {
  IDD_ITEM_BAR = 116,
  IDC_ITEM_COMBO = 32833,
  IDC_CONTENT_COMBO = 32832,
  ID_ITEM_ADD = 1002,
  ID_ITEM_DELETE = 1003,
  ID_ITEM_CALC = 1005,
};

class CBbDoc : public CDocument {
  DECLARE_MESSAGE_MAP()
 public:
  CBbDoc();
  ~CBbDoc() override;

  BOOL OnNewDocument() override;
  // Changed is what the report says: a book typed into in the report view is
  // offered for saving; one the program loaded, wrote or cleared is not.
  BOOL SaveModified() override;
  // Writes the report as rich text.
  BOOL OnSaveDocument(const char* path) override;
  // The bar's controls and the calculate command arrive under the program's own ids.
  BOOL OnCmdMsg(UINT id, int code, void* extra) override;
  // A picture held by the report (pasted, inserted or linked to source); the
  // document owns it. Null for an empty picture.
  CBbCntrItem* CreateClientItem(const QImage& picture, const CString& source = CString());
  // Linked pictures read their files again; the number replaced.
  int UpdateLinkedItems();

  // The report shown by the report view.
  QTextDocument* Report() const { return m_report.get(); }
  // 1: the report is stored and loaded as rich text; a plain-text file is read
  // as such and the flag is back to 1 once it is in.
  int m_bRTF = 1;

  // The drawing shown by the drawing view (owned; null when none).
  CBase_SGT* m_pDrawing = nullptr;
  void ClearDrawing();
  // A new drawing read from the file; an unreadable file gives an empty drawing.
  void ReadDrawing(const char* path);

  int m_nItemType = 0;
  CQueryEntries m_query;
  // The item's name: the text of the first "##Name" line from its eighth
  // character, without the line break; empty when the file or the line is
  // missing. 1 when the line was found. It reads nothing of a document, so the
  // main frame and the template list read names with it too.
  static int ReadItemName(const char* fileName, CString& name);
  // m_query from the item file's "##ChaXun" lines, up to 50 in file order;
  // titles keep at most 99 bytes and names 59 (never splitting a character); a
  // fourth name is the entry's field file. No entries, and 0, when the file
  // cannot be opened.
  int ReadQueryEntries(const char* fileName);
  // The item the engineer last chose in the item list.
  int m_nItemPos = 0;
  // Row of the content list chosen; the list shows every entry of m_query,
  // m_contentEntries[row] being the entry's position in m_query.
  int m_nContentPos = 0;
  std::vector<int> m_contentEntries;

  // Lists the type's items (a damaged item file by its name, marked so) and the
  // result entries of the one chosen.
  void FillItemCombo(int selectLast);
  // m_query from the result names the item type gives an item of this base name.
  void ResultsOfType(const CString& baseName);
  // Hands the item at the list's selection to the main frame. 1 when the
  // type's design dialog ran; 0 with no item, or when nothing was done.
  int CalcCurrentItem(int newItem);
  void ShowQueryEntry();
  // The entry the engineer chose in the bar: the program's own way when it has
  // one for the entry (a question before the drawing), else ShowQueryEntry.
  void ShowChosenEntry();
  // The item query drawing of the mark under the mouse (drawing view).
  int QueryItemDrawing(CBase_SGT* canvas, float x, float y, float value);
  // The document's title: the item type's name; its frame shows the type's own bar buttons.
  void SetTypeTitle();
  // Whether the path name is a book's file (one read or written), not only the type's name.
  bool NamesBookFile() const { return GetPathName().Find('/') >= 0; }

  void OnAddItem();
  void OnDeleteItem();
  void OnCalcItem();
  void OnSelChangeContent();
  void OnSelChangeItem();

  // The controls of the document's dialog bar and its two views.
  CComboBox* ItemCombo() const;
  CComboBox* ContentCombo() const;
  CBbView* ReportView() const;
  CCxView* DrawView() const;

 private:
  // The entry's drawing and book; `chosen`: the engineer chose the item or
  // the entry, so a pane the entry has nothing for is emptied rather than
  // left with what another item or entry put there.
  void ShowEntry(bool chosen);
  std::unique_ptr<QTextDocument> m_report;
  std::unique_ptr<CBbCntrItemList> m_pClientItems;
};
