#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>

#include "host.h"
#include "mfc/file.h"
#include "mfc/gui/app.h"
#include "mfc/gui/dc.h"
#include "mfc/gui/dialog.h"

namespace {

POSITION ToPos(size_t i) { return reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(i + 1)); }
size_t FromPos(POSITION p) { return static_cast<size_t>(reinterpret_cast<std::uintptr_t>(p)) - 1; }

CString FileNameOf(const CString& path) {
  CString p = paths::Normalize(path);
  int slash = p.ReverseFind('/');
  return slash >= 0 ? p.Mid(slash + 1) : p;
}

// Whether the focus of the widget's window lies on the widget or inside it.
bool HoldsFocus(QWidget* w) {
  QWidget* f = w ? w->window()->focusWidget() : nullptr;
  return f && (f == w || w->isAncestorOf(f));
}

// Whether the view's frame is the one the user works in: an MDI child only while
// it is the active one.
bool FrameInUse(const CView* view) {
  CFrameWnd* f = view->GetParentFrame();
  if (!f) return false;
  auto* child = dynamic_cast<CMDIChildWnd*>(f);
  CMDIFrameWnd* mdi = child ? child->GetMDIFrame() : nullptr;
  return !mdi || mdi->MDIGetActive() == child;
}

// A press of a mouse button in a view, or the focus coming into it, makes it the
// active view of its frame, so that the commands go to the view the user works
// in. Only views inside their frame's window count: a view in a dialog is not
// one of the frame's panes. The press is seen before the view handles it.
class ViewActivator : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    const QEvent::Type t = e->type();
    if ((t != QEvent::MouseButtonPress && t != QEvent::FocusIn) || !o->isWidgetType()) return false;
    // The press reaches a disabled view too, before Qt turns it away; a
    // disabled view takes no pointer and does not become the active one.
    if (!static_cast<QWidget*>(o)->isEnabled()) return false;
    for (QWidget* w = static_cast<QWidget*>(o); w; w = w->isWindow() ? nullptr : w->parentWidget()) {
      auto* view = dynamic_cast<CView*>(CWnd::FromHandle(w));
      if (!view) continue;
      CFrameWnd* f = view->GetParentFrame();
      if (f && f->m_hWnd && f->m_hWnd->isAncestorOf(w) && f->GetActiveView() != view) {
        CallGuard guard;
        f->SetActiveView(view);
      }
      break;
    }
    return false;
  }
};

void InstallViewActivator() {
  static QPointer<ViewActivator> installed;
  if (installed || !qApp) return;
  installed = new ViewActivator(qApp);
  qApp->installEventFilter(installed);
}

}  // namespace

// ---- CDocument -----------------------------------------------------------

CDocument::~CDocument() {
  for (CView* v : m_views) v->m_pDocument = nullptr;
  m_views.clear();
  if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

BOOL CDocument::OnNewDocument() {
  DeleteContents();
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnOpenDocument(const char* path) {
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) {
    CString msg;
    msg.Format("无法打开文件 %s。", path);
    AfxMessageBox(msg, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  DeleteContents();
  CArchive ar(&file, CArchive::load);
  Serialize(ar);
  file.Close();
  if (ar.IsError()) {
    CString msg;
    msg.Format("文件 %s 已损坏或格式不对。", path);
    AfxMessageBox(msg, MB_OK | MB_ICONEXCLAMATION);
    DeleteContents();
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnSaveDocument(const char* path) {
  CFile file;
  if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) {
    CString msg;
    msg.Format("无法保存文件 %s。", path);
    AfxMessageBox(msg, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  CArchive ar(&file, CArchive::store);
  Serialize(ar);
  ar.Flush();
  if (ar.IsError() || file.HasWriteError() || !file.Close()) {
    file.Abort();
    CString msg;
    msg.Format("无法保存文件 %s。", path);
    AfxMessageBox(msg, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

void CDocument::OnCloseDocument() {
  std::vector<CFrameWnd*> frames = GetFrames();
  for (CView* v : m_views) v->m_pDocument = nullptr;
  m_views.clear();
  for (CFrameWnd* f : frames) f->DestroyWindow();
  DeleteContents();
  if (m_bAutoDelete) delete this;
}

BOOL CDocument::DoFileSave() {
  CString path = m_strPathName;
  if (path.IsEmpty() || !paths::FolderExists(paths::Normalize(path).Left(std::max(0, paths::Normalize(path).ReverseFind('/') + 1)))) {
    CFileDialog dlg(FALSE, nullptr, m_strTitle, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    if (dlg.DoModal() != IDOK) return FALSE;
    path = dlg.GetPathName();
  }
  if (!OnSaveDocument(path)) return FALSE;
  SetPathName(path, FALSE);
  return TRUE;
}

BOOL CDocument::SaveModified() {
  if (!IsModified()) return TRUE;
  CString msg;
  msg.Format("是否保存对 %s 的修改?", m_strTitle.GetString());
  switch (AfxMessageBox(msg, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDCANCEL: return FALSE;
    case IDYES: return DoFileSave();
    default: return TRUE;
  }
}

BOOL CDocument::CanCloseFrame(CFrameWnd* frame) {
  for (CFrameWnd* f : GetFrames())
    if (f != frame) return TRUE;
  return SaveModified();
}

void CDocument::SetTitle(const char* title) {
  m_strTitle = title;
  for (CFrameWnd* f : GetFrames())
    if (auto* c = dynamic_cast<CMDIChildWnd*>(f)) c->OnUpdateFrameTitle();
}

void CDocument::SetPathName(const char* path, BOOL) {
  m_strPathName = path;
  SetTitle(FileNameOf(m_strPathName));
}

void CDocument::AddView(CView* view) {
  if (!view || std::find(m_views.begin(), m_views.end(), view) != m_views.end()) return;
  if (view->m_pDocument && view->m_pDocument != this) view->m_pDocument->RemoveView(view);
  m_views.push_back(view);
  view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view) {
  auto it = std::find(m_views.begin(), m_views.end(), view);
  if (it == m_views.end()) return;
  m_views.erase(it);
  view->m_pDocument = nullptr;
}

POSITION CDocument::GetFirstViewPosition() const { return m_views.empty() ? nullptr : ToPos(0); }

CView* CDocument::GetNextView(POSITION& pos) const {
  size_t i = FromPos(pos);
  CView* v = i < m_views.size() ? m_views[i] : nullptr;
  pos = i + 1 < m_views.size() ? ToPos(i + 1) : nullptr;
  return v;
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject) {
  std::vector<CView*> views = m_views;
  for (CView* v : views)
    if (v != sender) v->OnUpdate(sender, hint, hintObject);
}

std::vector<CFrameWnd*> CDocument::GetFrames() const {
  std::vector<CFrameWnd*> out;
  for (CView* v : m_views) {
    CFrameWnd* f = v->GetParentFrame();
    if (f && std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
  }
  return out;
}

BOOL CDocument::OnCmdMsg(UINT id, int code, void* extra) {
  if (CCmdTarget::OnCmdMsg(id, code, extra)) return TRUE;
  return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(id, code, extra);
}

// ---- CView ---------------------------------------------------------------

CView::~CView() {
  if (m_pDocument) m_pDocument->RemoveView(this);
  if (CFrameWnd* f = GetParentFrame(); f && f->GetActiveView() == this) f->SetActiveView(nullptr, FALSE);
}

BOOL CView::Create(const char* className, const char* windowName, DWORD style, const CRect& rect, CWnd* parent,
                   UINT id, CCreateContext* context) {
  if (context && context->m_pCurrentDoc) context->m_pCurrentDoc->AddView(this);
  InstallViewActivator();
  if (!CWnd::Create(className, windowName, style, rect, parent, id, context)) return FALSE;
  return TRUE;
}

void CView::OnActivateView(BOOL activate, CView* activateView, CView*) {
  if (activate && activateView == this && m_hWnd && FrameInUse(this) && !HoldsFocus(m_hWnd)) SetFocus();
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

void CView::OnPaint() {
  CPaintDC dc(this);
  OnPrepareDC(&dc);
  OnDraw(&dc);
}

BOOL CView::OnCmdMsg(UINT id, int code, void* extra) {
  if (CCmdTarget::OnCmdMsg(id, code, extra)) return TRUE;
  if (id == ID_NEXT_PANE || id == ID_PREV_PANE) {
    if (auto* splitter = dynamic_cast<CSplitterWnd*>(GetParent())) {
      const BOOL prev = id == ID_PREV_PANE;
      if (code == CN_UPDATE_COMMAND_UI && extra) {
        static_cast<CCmdUI*>(extra)->Enable(splitter->CanActivateNext(prev));
        return TRUE;
      }
      if (code == CN_COMMAND) {
        if (extra != AfxCommandProbe()) splitter->ActivateNext(prev);
        return TRUE;
      }
    }
  }
  return m_pDocument && m_pDocument->OnCmdMsg(id, code, extra);
}

void CView::PostNcDestroy() { delete this; }

// ---- CDocTemplate --------------------------------------------------------

CDocTemplate::CDocTemplate(UINT resourceId, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                           const CRuntimeClass* viewClass)
    : m_nIDResource(resourceId), m_pDocClass(docClass), m_pFrameClass(frameClass), m_pViewClass(viewClass) {}

CDocTemplate::~CDocTemplate() {
  std::vector<CDocument*> docs = m_docs;
  for (CDocument* d : docs) {
    d->m_pDocTemplate = nullptr;
    d->OnCloseDocument();
  }
  m_docs.clear();
}

CDocument* CDocTemplate::CreateNewDocument() {
  if (!m_pDocClass) return nullptr;
  CObject* obj = m_pDocClass->CreateObject();
  auto* doc = dynamic_cast<CDocument*>(obj);
  if (!doc) {
    delete obj;
    return nullptr;
  }
  AddDocument(doc);
  return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* doc, CFrameWnd*) {
  if (!m_pFrameClass) return nullptr;
  CObject* obj = m_pFrameClass->CreateObject();
  auto* frame = dynamic_cast<CFrameWnd*>(obj);
  if (!frame) {
    delete obj;
    return nullptr;
  }
  CCreateContext ctx;
  ctx.m_pCurrentDoc = doc;
  ctx.m_pNewViewClass = m_pViewClass;
  ctx.m_pNewDocTemplate = this;
  CString title;
  if (GetDocString(title, windowTitle)) frame->SetTitle(title);
  // On failure the frame has destroyed (and deleted) itself.
  if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &ctx)) return nullptr;
  return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible) {
  if (frame) frame->InitialUpdateFrame(doc, makeVisible);
}

void CDocTemplate::CloseAllDocuments(BOOL) {
  std::vector<CDocument*> docs = m_docs;
  for (CDocument* d : docs) d->OnCloseDocument();
}

BOOL CDocTemplate::SaveAllModified() {
  std::vector<CDocument*> docs = m_docs;
  for (CDocument* d : docs)
    if (!d->SaveModified()) return FALSE;
  return TRUE;
}

void CDocTemplate::AddDocument(CDocument* doc) {
  if (!doc || std::find(m_docs.begin(), m_docs.end(), doc) != m_docs.end()) return;
  m_docs.push_back(doc);
  doc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* doc) {
  m_docs.erase(std::remove(m_docs.begin(), m_docs.end(), doc), m_docs.end());
  if (doc && doc->m_pDocTemplate == this) doc->m_pDocTemplate = nullptr;
}

POSITION CDocTemplate::GetFirstDocPosition() const { return m_docs.empty() ? nullptr : ToPos(0); }

CDocument* CDocTemplate::GetNextDoc(POSITION& pos) const {
  size_t i = FromPos(pos);
  CDocument* d = i < m_docs.size() ? m_docs[i] : nullptr;
  pos = i + 1 < m_docs.size() ? ToPos(i + 1) : nullptr;
  return d;
}

BOOL CDocTemplate::GetDocString(CString& out, DocStringIndex index) const {
  out.Empty();
  int start = 0;
  for (int i = 0; i < static_cast<int>(index); ++i) {
    int nl = m_strDoc.Find('\n', start);
    if (nl < 0) return FALSE;
    start = nl + 1;
  }
  int nl = m_strDoc.Find('\n', start);
  out = nl < 0 ? m_strDoc.Mid(start) : m_strDoc.Mid(start, nl - start);
  return !out.IsEmpty();
}

CDocument* CMultiDocTemplate::OpenDocumentFile(const char* path, BOOL makeVisible) {
  CDocument* doc = CreateNewDocument();
  if (!doc) return nullptr;
  // While the frame is made the document must not delete itself through a failed view.
  BOOL autoDelete = doc->m_bAutoDelete;
  doc->m_bAutoDelete = FALSE;
  CFrameWnd* frame = CreateNewFrame(doc, nullptr);
  doc->m_bAutoDelete = autoDelete;
  if (!frame) {
    RemoveDocument(doc);
    delete doc;
    return nullptr;
  }
  if (!path) {
    CString name;
    if (!GetDocString(name, docName)) name = "无标题";
    name.AppendFormat("%d", ++m_nUntitled);
    doc->SetTitle(name);
    if (!doc->OnNewDocument()) {
      frame->DestroyWindow();
      RemoveDocument(doc);
      delete doc;
      return nullptr;
    }
  } else {
    if (!doc->OnOpenDocument(path)) {
      frame->DestroyWindow();
      RemoveDocument(doc);
      delete doc;
      return nullptr;
    }
    doc->SetPathName(path, TRUE);
  }
  InitialUpdateFrame(frame, doc, makeVisible);
  return doc;
}
