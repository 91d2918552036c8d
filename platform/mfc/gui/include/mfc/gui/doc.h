// Documents, views and the multiple-document template.
//
// Choices:
// - The template is built from factories (RUNTIME_CLASS) for the document, the
//   child frame and the view; it owns its documents; a document deletes itself in
//   OnCloseDocument after its frames are gone (views and frames delete themselves
//   when their windows go).
// - Documents are read and written through CArchive on CFile (the file is replaced
//   only when the save completes).
// - SaveModified asks "是否保存对 %s 的修改?" (Yes, No, Cancel); a document without a
//   path asks for one through CFileDialog.
// - The template's document string is newline-separated like a resource string:
//   window title, document name, file filter name, filter extension; a new
//   document is titled with the document name and a running number.
#pragma once

#include <vector>

#include "mfc/gui/wnd.h"

class CDC;
class CArchive;
class CDocTemplate;

class CDocument : public CCmdTarget {
 public:
  CDocument() = default;
  ~CDocument() override;

  virtual BOOL OnNewDocument();
  virtual BOOL OnOpenDocument(const char* path);
  virtual BOOL OnSaveDocument(const char* path);
  virtual void OnCloseDocument();
  virtual void DeleteContents() {}
  // Offers to save a modified document; FALSE when the user cancelled or the save failed.
  virtual BOOL SaveModified();
  virtual BOOL CanCloseFrame(CFrameWnd* frame);
  BOOL DoFileSave();

  void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified != 0; }
  BOOL IsModified() const { return m_bModified; }
  virtual void SetTitle(const char* title);
  const CString& GetTitle() const { return m_strTitle; }
  // Sets the path and makes its file name the title (a bare name is its own title).
  virtual void SetPathName(const char* path, BOOL addToRecent = TRUE);
  const CString& GetPathName() const { return m_strPathName; }
  CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

  void AddView(CView* view);
  void RemoveView(CView* view);
  POSITION GetFirstViewPosition() const;
  CView* GetNextView(POSITION& pos) const;
  const std::vector<CView*>& GetViews() const { return m_views; }
  void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);
  // The frames that show this document (each view's frame, once).
  std::vector<CFrameWnd*> GetFrames() const;

  BOOL OnCmdMsg(UINT id, int code, void* extra) override;

  BOOL m_bAutoDelete = TRUE;

 protected:
  friend class CDocTemplate;
  CString m_strTitle;
  CString m_strPathName;
  bool m_bModified = false;
  CDocTemplate* m_pDocTemplate = nullptr;
  std::vector<CView*> m_views;
};

class CView : public CWnd {
 public:
  CView() = default;
  ~CView() override;

  // Made by the frame or splitter: a child window of parent bound to the context's document.
  BOOL Create(const char* className, const char* windowName, DWORD style, const CRect& rect, CWnd* parent, UINT id,
              CCreateContext* context = nullptr) override;
  CDocument* GetDocument() const { return m_pDocument; }
  virtual void OnDraw(CDC* dc) {}
  virtual void OnPrepareDC(CDC* dc) {}
  virtual void OnInitialUpdate();
  virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
  // Becoming the active view of a frame the user works in takes the keyboard focus.
  virtual void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView);
  void OnPaint() override;
  // After the view's own handlers and before its document: the next and
  // previous pane commands (F6, Shift+F6) of a view in a splitter.
  BOOL OnCmdMsg(UINT id, int code, void* extra) override;
  void PostNcDestroy() override;

 protected:
  friend class CDocument;
  CDocument* m_pDocument = nullptr;
};

class CDocTemplate : public CCmdTarget {
 public:
  enum DocStringIndex { windowTitle = 0, docName = 1, fileNewName = 2, filterName = 3, filterExt = 4 };
  CDocTemplate(UINT resourceId, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
               const CRuntimeClass* viewClass);
  ~CDocTemplate() override;

  virtual CDocument* OpenDocumentFile(const char* path, BOOL makeVisible = TRUE) = 0;
  virtual CDocument* CreateNewDocument();
  virtual CFrameWnd* CreateNewFrame(CDocument* doc, CFrameWnd* other);
  virtual void InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible = TRUE);
  virtual void CloseAllDocuments(BOOL endSession);
  virtual BOOL SaveAllModified();
  virtual void AddDocument(CDocument* doc);
  virtual void RemoveDocument(CDocument* doc);
  POSITION GetFirstDocPosition() const;
  CDocument* GetNextDoc(POSITION& pos) const;
  const std::vector<CDocument*>& GetDocuments() const { return m_docs; }

  void SetDocString(const char* text) { m_strDoc = text; }
  BOOL GetDocString(CString& out, DocStringIndex index) const;
  UINT GetResourceId() const { return m_nIDResource; }
  // The shared menu of this template's child frames (shown by the MDI frame while one is open).
  void SetMenuTable(const CMenuTable& table) { m_menu = table; m_hasMenu = true; }
  const CMenuTable* GetMenuTable() const { return m_hasMenu ? &m_menu : nullptr; }

 protected:
  UINT m_nIDResource;
  const CRuntimeClass* m_pDocClass;
  const CRuntimeClass* m_pFrameClass;
  const CRuntimeClass* m_pViewClass;
  CString m_strDoc;
  std::vector<CDocument*> m_docs;
  CMenuTable m_menu;
  bool m_hasMenu = false;
  int m_nUntitled = 0;
};

class CMultiDocTemplate : public CDocTemplate {
 public:
  using CDocTemplate::CDocTemplate;
  // A new document (path null: OnNewDocument; else OnOpenDocument) in a new child frame.
  // Null when any step failed (what was made is gone again).
  CDocument* OpenDocumentFile(const char* path, BOOL makeVisible = TRUE) override;
};
