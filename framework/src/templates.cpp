#include "framework/templates.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <set>

#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "framework/bbdoc.h"
#include "framework/module.h"
#include "mfc/paths.h"

CTemplateLibrary G_TemplateLibrary;

namespace {

CString g_programFolder, g_userFolder;

void PutInt(std::string& out, int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

int32_t GetInt(const std::string& in, size_t at) {
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return static_cast<int32_t>(u);
}

CString ProgramTemplates() {
  return g_programFolder.IsEmpty() ? G_strExePath + "Template/" : g_programFolder;
}

CString UserTemplates() {
  if (!g_userFolder.IsEmpty()) return g_userFolder;
  return paths::UserDataFolder(Module().programName) + "Template/";
}

bool HasIndex(const CString& folder) {
  return paths::FileExists(paths::FindNoCase(folder, Module().templateIndex));
}

CString TemplateFileName(int number) {
  CString name;
  name.Format(Module().templateFile, number);
  return name;
}

}  // namespace

void CTemplateLibrary::SetFolders(const char* programFolder, const char* userFolder) {
  g_programFolder = programFolder && *programFolder ? paths::AsFolder(programFolder) : CString();
  g_userFolder = userFolder && *userFolder ? paths::AsFolder(userFolder) : CString();
  // The table held was another library's.
  G_TemplateLibrary.Reset();
}

CString CTemplateLibrary::ReadFolder() {
  CString user = UserTemplates();
  return HasIndex(user) ? user : ProgramTemplates();
}

CString CTemplateLibrary::WriteFolder() {
  // The user's templates live in the user's data folder, never beside the
  // program (an installed program cannot write there).
  CString user = UserTemplates();
  if (HasIndex(user)) return user;
  CString prog = ProgramTemplates();
  // The first write carries what the program ships over, so nothing shipped is lost.
  std::error_code ec;
  std::filesystem::create_directories(user.str(), ec);
  if (paths::FolderExists(prog)) {
    for (const auto& e : std::filesystem::directory_iterator(prog.str(), ec))
      if (e.is_regular_file()) std::filesystem::copy_file(e.path(), user.str() + e.path().filename().string(),
                                                          std::filesystem::copy_options::skip_existing, ec);
  }
  return user;
}

CString CTemplateLibrary::TemplatePath(int number) {
  return paths::FindNoCase(ReadFolder(), TemplateFileName(number));
}

void CTemplateLibrary::Reset() {
  std::memset(m_count, 0, sizeof m_count);
  std::memset(m_number, 0, sizeof m_number);
}

int CTemplateLibrary::Number(int type, int pos) const {
  if (type < 0 || type >= kTypes || pos < 0 || pos >= m_count[type]) return 0;
  return m_number[type][pos];
}

std::string CTemplateLibrary::Serialize() const {
  const CString& h = Module().templateHeader;
  std::string out(kHeaderSize, '\0');
  std::memcpy(out.data(), h.GetString(), std::min<size_t>(kHeaderSize - 1, static_cast<size_t>(h.GetLength())));
  for (int i = 0; i < kTypes; ++i) PutInt(out, m_count[i]);
  for (int t = 0; t < kTypes; ++t)
    for (int j = 0; j < kPerType; ++j) PutInt(out, m_number[t][j]);
  return out;
}

int CTemplateLibrary::Parse(const std::string& bytes) {
  const CString& h = Module().templateHeader;
  if (bytes.size() < static_cast<size_t>(kHeaderSize) || h.IsEmpty()) return 0;
  if (std::string(bytes.data(), kHeaderSize).find(h.str()) == std::string::npos) return 0;
  if (bytes.size() < static_cast<size_t>(kFileSize)) return -1;
  CTemplateLibrary r;
  std::set<int32_t> seen;
  for (int i = 0; i < kTypes; ++i) {
    int32_t c = GetInt(bytes, kHeaderSize + 4 * i);
    if (c < 0 || c > kPerType) return -1;
    r.m_count[i] = c;
  }
  for (int t = 0; t < kTypes; ++t)
    for (int j = 0; j < r.m_count[t]; ++j) {
      int32_t n = GetInt(bytes, 250 + 4 * (t * kPerType + j));
      if (n < 1 || n > kMaxNumber || !seen.insert(n).second) return -1;
      r.m_number[t][j] = n;
    }
  *this = r;
  return 1;
}

int CTemplateLibrary::Load() {
  CString path = paths::FindNoCase(ReadFolder(), Module().templateIndex);
  FILE* fp = fopen(path, "rb");
  if (!fp) return 0;
  std::string bytes;
  char buf[8192];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, fp)) > 0) bytes.append(buf, n);
  fclose(fp);
  int r = Parse(bytes);
  if (r < 0) {
    AfxMessageBox(CString("文件内容错误 !\n") + path, MB_OK | MB_ICONWARNING);
    return 0;
  }
  return r;
}

int CTemplateLibrary::Save() {
  CString path = paths::FindNoCase(WriteFolder(), Module().templateIndex);
  CSaveFile out;
  FILE* fp = out.Open(path, "wb");
  if (!fp) return 0;
  std::string bytes = Serialize();
  fwrite(bytes.data(), 1, bytes.size(), fp);
  return out.Commit() ? 1 : 0;
}

int CTemplateLibrary::NewNumber() const {
  std::set<int32_t> used;
  for (int t = 0; t < kTypes; ++t)
    for (int j = 0; j < kPerType; ++j)
      if (m_number[t][j] > 0) used.insert(m_number[t][j]);
  for (int n = 1; n <= kMaxNumber; ++n)
    if (!used.count(n)) return n;
  return 0;
}

int CTemplateLibrary::Add(int type) {
  if (type < 0 || type >= kTypes || m_count[type] >= kPerType) return 0;
  int n = NewNumber();
  if (!n) return 0;
  m_number[type][m_count[type]++] = n;
  return n;
}

int CTemplateLibrary::StoreExample(int type, const std::function<bool(const CString&)>& save, bool* unreadableIndex,
                                   bool takeOverUnlisted) {
  if (unreadableIndex) *unreadableIndex = false;
  // An index gone since the table was read leaves the table as held: written
  // back with the new template, it keeps the templates stored before, whose
  // numbers a fresh count would give again and whose files it would take over.
  if (paths::FileExists(paths::FindNoCase(ReadFolder(), Module().templateIndex)) && Load() != 1) {
    if (unreadableIndex) *unreadableIndex = true;
    return 0;
  }
  const CTemplateLibrary before = *this;
  const int number = Add(type);
  if (!number) return 0;
  const CString folder = WriteFolder(), name = TemplateFileName(number);
  const CString path = paths::FindNoCase(folder, name);
  if ((!takeOverUnlisted && paths::FileExists(path)) || !save(path) || !Save()) {
    *this = before;
    return 0;
  }
  return number;
}

int CTemplateLibrary::Remove(int type, int pos) {
  if (type < 0 || type >= kTypes || m_count[type] == 0 || pos < 0 || pos >= m_count[type]) return 0;
  for (int j = pos; j + 1 < m_count[type]; ++j) m_number[type][j] = m_number[type][j + 1];
  m_number[type][--m_count[type]] = 0;
  return 1;
}

namespace {
void RemoveTemplateFile(int number) {
  // Only a plain file of the template folder goes; one already gone, or that
  // cannot be removed, leaves the deletion from the library as it is.
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path file = CTemplateLibrary::TemplatePath(number).str();
  if (!fs::is_regular_file(fs::symlink_status(file, ec))) return;
  if (!fs::equivalent(file.parent_path(), fs::path(CTemplateLibrary::ReadFolder().str()), ec) || ec) return;
  fs::remove(file, ec);
}
}  // namespace

void CTemplateChoiceDlg::ReadTemplateName(const char* path, CString& name) {
  // The item list's name reader: it resolves bare names in the work folder, and a template has a full path.
  CBbDoc::ReadItemName(path, name);
}

// ---- choice dialog ---------------------------------------------------------

UINT CTemplateChoiceDlg::DialogId() { return Module().templateChoiceDialogId; }
UINT CTemplateChoiceDlg::ListId() { return Module().templateChoiceListId; }
UINT CTemplateChoiceDlg::DeleteId() { return Module().templateChoiceDeleteId; }

// The map names the framework's list and button; the program's own answer to them.
BOOL CTemplateChoiceDlg::OnCmdMsg(UINT id, int code, void* extra) {
  if (id == ListId()) id = IDC_LIST;
  else if (id == DeleteId()) id = IDC_DELETE;
  return CDialog::OnCmdMsg(id, code, extra);
}

BEGIN_MESSAGE_MAP(CTemplateChoiceDlg, CDialog)
  ON_BN_CLICKED(IDC_DELETE, OnDelete)
  ON_LBN_SELCHANGE(IDC_LIST, OnSelChange)
  ON_LBN_DBLCLK(IDC_LIST, OnDblClk)
END_MESSAGE_MAP()

void CTemplateChoiceDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "新增项目选用模板：";
  l.At(0, 0).Add(CtlKind::ListBox, ListId(), "", 0, 2).minWidth = 360;
  l.NextRow().Button(IDOK, "确   认").Button(DeleteId(), "删    除").Button(IDCANCEL, "取   消");
}

void CTemplateChoiceDlg::FillList(int select) {
  auto* list = static_cast<CListBox*>(GetDlgItem(ListId()));
  if (!list) return;
  list->ResetContent();
  list->AddString("系统默认例题");
  list->AddString("前一个例题");
  for (int j = 0; j < G_TemplateLibrary.Count(m_nType); ++j) {
    CString name;
    ReadTemplateName(CTemplateLibrary::TemplatePath(G_TemplateLibrary.Number(m_nType, j)), name);
    list->AddString(name);
  }
  if (select >= list->GetCount()) select = list->GetCount() - 1;
  list->SetCurSel(select);
  OnSelChange();
}

BOOL CTemplateChoiceDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The cancel button is never shown; it answers only where the choice may be
  // left (Esc, the close box).
  if (CWnd* cancel = GetDlgItem(IDCANCEL)) {
    cancel->ShowWindow(SW_HIDE);
    cancel->EnableWindow(Module().templateCancelAddsNothing || Module().templateChoiceLeftByClosing);
  }
  FillList(0);
  return TRUE;
}

void CTemplateChoiceDlg::OnSelChange() {
  auto* list = static_cast<CListBox*>(GetDlgItem(ListId()));
  if (CWnd* del = GetDlgItem(DeleteId())) del->EnableWindow(list && list->GetCurSel() >= 2);
}

void CTemplateChoiceDlg::OnOK() {
  auto* list = static_cast<CListBox*>(GetDlgItem(ListId()));
  m_nChosen = list ? list->GetCurSel() : -1;
  // A deleted template's file goes only once the index on disk no longer names
  // it: otherwise the next choice would list it again with no file behind it.
  if (!m_filesToRemove.empty() && !m_bIndexRefused && G_TemplateLibrary.Save())
    for (int number : m_filesToRemove) RemoveTemplateFile(number);
  m_filesToRemove.clear();
  EndDialog(IDOK);
}

void CTemplateChoiceDlg::OnCancel() {
  // A program whose cancelled choice adds no item, or that lets the choice be
  // closed, lets the engineer leave it (Esc or the frame's close); elsewhere
  // the choice must be made.
  if (Module().templateCancelAddsNothing || Module().templateChoiceLeftByClosing) CDialog::OnCancel();
}

void CTemplateChoiceDlg::OnDelete() {
  auto* list = static_cast<CListBox*>(GetDlgItem(ListId()));
  int sel = list ? list->GetCurSel() : -1;
  if (sel < 2) return;
  CString q = "是否真要从模板库中将: " + list->GetText(sel) + " 删除 ?";
  if (AfxMessageBox(q, MB_YESNO) != IDYES) return;
  const int number = G_TemplateLibrary.Number(m_nType, sel - 2);
  if (G_TemplateLibrary.Remove(m_nType, sel - 2) && number > 0 && Module().templateDeleteRemovesFile)
    m_filesToRemove.push_back(number);
  FillList(sel);
}
