#include "sheetlink/documents.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "sheetlink/arx_base_fun.h"
#include "sheetlink/messages.h"
#include "sheetlink/utility.h"

namespace VrShareArxFun {

namespace {
arx::Host& H() { return arx::Host::Get(); }
int Status(arx::ErrorStatus s) { return static_cast<int>(s); }
constexpr int kNoDocument = 330;
constexpr int kNotInContext = 335;
}  // namespace

arx::LockMode LockAcApDoc(arx::LockMode mode, arx::Document* doc) {
  if (!doc) doc = &H().Current();
  const arx::LockMode was = doc->Mode();
  if (was == mode) return was;
  MessageError(Status(doc->Lock(mode)), 1, 0, "Error: ");
  return was;
}

arx::Document* GetAcApDocument(const char* path) {
  if (!path) return nullptr;
  for (arx::Document* d : H().Documents())
    if (strcasecmp(d->FileName().c_str(), path) == 0) return d;
  return nullptr;
}

int GetAllAcApDocuments(std::vector<arx::Document*>& docs) {
  docs = H().Documents();
  return docs.empty() ? kNoDocument : 0;
}

int SetCurrentDoc(arx::Document* doc, int lock) {
  std::vector<arx::Document*> all;
  GetAllAcApDocuments(all);
  if (!doc || std::find(all.begin(), all.end(), doc) == all.end()) return 0;
  arx::ErrorStatus s = arx::ErrorStatus::eOk;
  const bool switched = doc != &H().Current();
  if (switched) s = H().SetCurrent(doc);
  const bool locked = doc->Mode() == arx::LockMode::Write;
  // A drawing switched to keeps a write lock it already holds (its holder
  // releases it); only the current drawing is unlocked on request. The
  // stand-in knows no lock but the write lock, so a drawing not write-locked
  // has nothing to unlock.
  if (s == arx::ErrorStatus::eOk && lock && !locked) s = doc->Lock(arx::LockMode::Write);
  if (s == arx::ErrorStatus::eOk && !lock && locked && !switched) s = doc->Lock(arx::LockMode::NotLocked);
  if (s != arx::ErrorStatus::eOk) {
    MsgCmdInfo("\n 文件管理操作失败! In : %s", VrAcadErrorStatusText(Status(s)).c_str());
    return -1;
  }
  return 1;
}

int CloseAcApDocument(arx::Document* doc, int save) {
  if (!doc) return Status(arx::ErrorStatus::eInvalidInput);
  if (save)
    if (const int s = Status(arx::SaveAs(doc->Db(), doc->FileName()))) return s;
  return Status(H().CloseDocument(doc));
}

int CloseAllAcApDocument(int save, const std::vector<arx::Document*>* keep) {
  std::vector<arx::Document*> all;
  if (const int s = GetAllAcApDocuments(all)) {
    MessageError(s, 1, 0, "Error: ");
    return s;
  }
  int result = 0;
  for (arx::Document* d : all)
    if (!keep || std::find(keep->begin(), keep->end(), d) == keep->end()) result = CloseAcApDocument(d, save);
  return result;
}

void sendCommandToAutoCAD(const std::string& command) { H().Current().SendString(command); }

void sendCommandToAutoCAD1(const std::string& command) {
  if (arx::Window* w = H().MainWindow()) VrShareMfcFun::SendStrCopyDataToWnd(w, command.c_str(), 0);
}

int GetFileNavDialog(const char* title, const char* defaultName, const char* ext, const char*, int,
                     std::string* result) {
  (void)ext;
  std::string chosen;
  if (H().Ed().FileDialog(title ? title : "", defaultName ? defaultName : "", chosen) != arx::RTNORM)
    return kNotInContext;
  if (result) *result = chosen;
  return 0;
}

int NewAcDbFileDoFun(const char* path, void* data, AcDbFileFun fn, int docFlag, const char* command) {
  if (!path) return Status(arx::ErrorStatus::eInvalidInput);
  arx::Database db;
  if (!docFlag && fn) fn(&db, data);
  const int saved = Status(arx::SaveAs(db, path));
  if (!docFlag) return saved;
  if (saved) {
    MessageError(saved, 1, 0, "Error: ");
    return saved;
  }
  return OpenAcDbFileDoFun(path, data, fn, docFlag, command);
}

int OpenAcDbFileDoFun(const char* path, void* data, AcDbFileFun fn, int docFlag, const char* command) {
  if (!path) return Status(arx::ErrorStatus::eInvalidInput);
  if (!docFlag) {
    arx::Database db;
    int s = Status(db.DxfIn(path));
    if (s == 0) {
      if (fn) fn(&db, data);
      s = Status(arx::SaveAs(db, path));
    }
    return s;
  }
  if (!H().IsApplicationContext()) return kNotInContext;
  if (const int s = Status(H().OpenDocument(path))) {
    MessageError(s, 1, 0, "Error: ");
    return s;
  }
  arx::Document* doc = GetAcApDocument(path);
  if (!doc) return kNoDocument;
  H().SetCurrent(doc);
  doc->Lock(arx::LockMode::Write);
  H().EnableActivation(false);
  int result = 0;
  if (fn) result = Status(fn(&doc->Db(), data));
  doc->Lock(arx::LockMode::NotLocked);
  if (command && *command)
    doc->SendString(command);
  else
    H().CloseDocument(doc);
  H().EnableActivation(true);
  return result;
}

using CDocOper = CArxBaseFun::CDocOper;

int CDocOper::SetPath(const char* path) {
  if (!path || std::strlen(path) >= sizeof m_szDwgPath) return 0;
  std::strcpy(m_szDwgPath, path);
  return 1;
}

namespace {

void Open(CDocOper& r) {
  if (H().OpenDocument(r.m_szDwgPath) != arx::ErrorStatus::eOk) return;
  H().EnableActivation(false);
  r.m_pDoc = &H().Current();
  if (r.m_pOperFun) {
    const arx::LockMode was = LockAcApDoc(arx::LockMode::Write, r.m_pDoc);
    r.m_pOperFun(r.m_pOperData);
    LockAcApDoc(was, r.m_pDoc);
  }
  r.m_bResult = 1;
  if (r.m_bSaveClose == 1) {
    // The queued commands run only after this one: a drawing that cannot be
    // saved must show in the result now, so it is saved here first.
    r.m_bResult = arx::SaveAs(r.m_pDoc->Db(), r.m_szDwgPath) == arx::ErrorStatus::eOk ? 1 : 0;
    for (const char* s : {"zoom e ", "qsave ", "close "}) r.m_pDoc->SendString(s);
  }
  H().EnableActivation(true);
}

}  // namespace

void CArxBaseFun::DocOperFun(void* data) {
  auto* r = static_cast<CDocOper*>(data);
  if (!r) return;
  arx::Document* was = &H().Current();
  r->m_bResult = 0;
  r->m_pDoc = nullptr;
  if (H().IsApplicationContext()) {
    if (r->m_nOper == 1) {
      Open(*r);
    } else if (r->m_nOper == 0 || r->m_nOper == 2) {
      arx::Database db;
      if (arx::SaveAs(db, r->m_szDwgPath) == arx::ErrorStatus::eOk) {
        // The new file is opened as an opening is: a call-back reading the
        // record sees that operation, and the record gets its own code back.
        const int code = r->m_nOper;
        r->m_nOper = 1;
        Open(*r);
        r->m_nOper = code;
      }
    }
  }
  if (r->m_pDoc && was) H().SetCurrent(was);
  if (!r->m_bResult) VrShareArxFun::MsgCmdInfo("\n操作文档 %s 失败!", r->m_szDwgPath);
}

int CArxBaseFun::DocOperContext(CDocOper* oper) {
  if (!oper) return 0;
  if (H().IsApplicationContext())
    DocOperFun(oper);
  else
    H().ExecuteInApplicationContext(DocOperFun, oper);
  return oper->m_bResult;
}

arx::Document* CArxBaseFun::ActiveDoc(const char* path) {
  CDocOper r;
  r.m_nOper = 1;
  if (!r.SetPath(path)) {
    VrShareArxFun::MsgCmdInfo("\n操作文档 %s 失败!", path ? path : "");
    return nullptr;
  }
  r.m_bSaveClose = 0;
  return DocOperContext(&r) == 1 ? r.m_pDoc : nullptr;
}

}  // namespace VrShareArxFun
