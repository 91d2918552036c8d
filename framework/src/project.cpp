#include "framework/project.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <set>
#include <vector>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "framework/itemfile.h"
#include "framework/module.h"
#include "framework/resultstaging.h"
#include "mfc/clock.h"
#include "mfc/file.h"
#include "mfc/encoding.h"
#include "mfc/paths.h"

CProjectData G_ProjectData;

// Built before any other global, so that nothing sees it unmade.
constinit CProjectInfo G_ProjectInfo{CProjectInfo::WithoutDefaults{}};

namespace {

void PutInt(std::string& out, int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

int32_t GetInt(const std::string& in, size_t at) {
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return static_cast<int32_t>(u);
}

// Whole file by a bare name in the work folder; false when it cannot be opened.
bool ReadWorkFile(const char* name, std::string& bytes) {
  FILE* fp = open_file_no_comment(name, "rb");
  if (!fp) return false;
  char buf[8192];
  size_t n;
  bytes.clear();
  while ((n = fread(buf, 1, sizeof buf, fp)) > 0) bytes.append(buf, n);
  fclose(fp);
  --JS_OpenFileNum;
  return true;
}

// Held while the folder's project file is read and written back, or a number
// claimed: another program on the folder waits for it. A folder that cannot be
// opened is not locked (its files cannot be written either).
class CFolderLock {
 public:
  CFolderLock() {
    const CString folder = G_strWorkPath.IsEmpty() ? CString(".") : G_strWorkPath;
    m_fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd >= 0)
      while (flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
      }
  }
  ~CFolderLock() {
    if (m_fd >= 0) close(m_fd);  // closing lets the lock go
  }
  CFolderLock(const CFolderLock&) = delete;
  CFolderLock& operator=(const CFolderLock&) = delete;

 private:
  int m_fd = -1;
};

bool Lists(const CProjectData& p, int type, int number) {
  for (int i = 0; i < p.Count(type); ++i)
    if (p.Number(type, i) == number) return true;
  return false;
}

bool ListsAnywhere(const CProjectData& p, int number) {
  for (int t = 0; t < CProjectData::kTypes; ++t)
    if (Lists(p, t, number)) return true;
  return false;
}

struct timespec ModifiedAt(const struct stat& st) { return st.st_mtim; }

bool NotLater(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec <= b.tv_nsec);
}

// Where a claim puts a deleted item's file and results while the new item
// under its number is not made yet.
CString PutAsideFolder(int number) {
  return paths::AsFolder(G_strWorkPath) + "." + Module().ItemBaseName(number) + ".kept/";
}

// The put-aside folders of this program's claims not ended yet, each held
// locked: a program that finds one unlocked knows its claim was cut off.
std::map<std::string, int>& HeldPutAsides() {
  static std::map<std::string, int> held;
  return held;
}

void HoldPutAside(int number) {
  const CString kept = PutAsideFolder(number);
  if (HeldPutAsides().count(kept.GetString()) != 0) return;
  const int fd = open(kept, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
  }
  HeldPutAsides()[kept.GetString()] = fd;
}

// Whether a put-aside folder that is there is held by another program's claim
// not ended yet; one nobody holds was left by a program that was stopped
// (its end, even by the system, lets the lock go).
enum class PutAsideHolder { kNone, kThisProgram, kAnother, kNobody };

PutAsideHolder HolderOf(const CString& kept) {
  if (HeldPutAsides().count(kept.GetString()) != 0) return PutAsideHolder::kThisProgram;
  const int fd = open(kept, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return PutAsideHolder::kNone;
  const bool free = flock(fd, LOCK_EX | LOCK_NB) == 0;
  close(fd);
  return free ? PutAsideHolder::kNobody : PutAsideHolder::kAnother;
}

void LetGoPutAside(int number) {
  const auto at = HeldPutAsides().find(PutAsideFolder(number).GetString());
  if (at == HeldPutAsides().end()) return;
  close(at->second);
  HeldPutAsides().erase(at);
}

// Moves every file of the put-aside folder back into the work folder (restore)
// or deletes it, then the folder. A file that cannot go back stays in the
// folder, for the next opening of the project to give back; the item's own
// file then stays with it, since an item file in the work folder tells that
// opening the new item was made, and it would drop what is left.
void EndPutAside(int number, bool restore) {
  const CString kept = PutAsideFolder(number);
  if (DIR* d = opendir(kept)) {
    std::vector<std::string> names;
    while (dirent* e = readdir(d))
      if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.push_back(e->d_name);
    closedir(d);
    const CString itemFile = Module().ItemFileName(number);
    std::stable_partition(names.begin(), names.end(),
                          [&](const std::string& n) { return itemFile.CompareNoCase(n.c_str()) != 0; });
    bool allBack = true;
    for (const std::string& n : names) {
      const CString from = kept + n.c_str();
      if (!restore) {
        unlink(from);
      } else if (itemFile.CompareNoCase(n.c_str()) != 0 || allBack) {
        if (rename(from, paths::AsFolder(G_strWorkPath) + n.c_str()) != 0) allBack = false;
      }
    }
  }
  rmdir(kept);
  LetGoPutAside(number);
}

// A program stopped between a claim and its end left its claimed file and what
// it put aside of a deleted item: the empty claimed file goes (the number is
// free again) and the deleted item's files come back, unless the new item's
// file was written by then (the item was made, and would have taken the number
// over a moment later).
void EndCutOffClaims() {
  CFolderLock lock;
  // The folder is read once: a work folder on a network share answers each look-up slowly.
  std::vector<int> found;
  const CString folder = paths::AsFolder(G_strWorkPath);
  if (DIR* d = opendir(folder.IsEmpty() ? "." : (const char*)folder)) {
    while (dirent* e = readdir(d)) {
      const std::string name = e->d_name;
      const size_t digits = name.find_last_of('_');
      if (name.size() < 7 || name[0] != '.' || name.compare(name.size() - 5, 5, ".kept") != 0 ||
          digits == std::string::npos)
        continue;
      const int n = std::atoi(name.c_str() + digits + 1);
      if (n >= 1 && n <= CProjectData::kMaxNumber && name == "." + std::string(Module().ItemBaseName(n)) + ".kept")
        found.push_back(n);
    }
    closedir(d);
  }
  for (int n : found) {
    // Held: the claim of a program still running (this one or another).
    if (HolderOf(PutAsideFolder(n)) != PutAsideHolder::kNobody) continue;
    const CString path = paths::FindNoCase(G_strWorkPath, Module().ItemFileName(n));
    struct stat st {};
    const bool made = stat(path, &st) == 0 && st.st_size > 0;
    if (!made) unlink(path);
    EndPutAside(n, !made);
  }
}

}  // namespace

void CProjectData::Reset() {
  m_base.clear();
  m_bModified = 0;
  std::memset(m_selected, 0, sizeof m_selected);
  std::memset(m_count, 0, sizeof m_count);
  std::memset(m_number, 0, sizeof m_number);
}

int CProjectData::Number(int type, int pos) const {
  if (!Valid(type) || pos < 0 || pos >= m_count[type]) return 0;
  return m_number[type][pos];
}

void CProjectData::SetSelected(int type, int on) {
  if (!Valid(type)) return;
  int v = on ? 1 : 0;
  if (m_selected[type] != v) {
    m_selected[type] = v;
    m_bModified = 1;
  }
}

std::string CProjectData::Serialize() const {
  const CModuleSettings& m = Module();
  std::string out(kHeaderSize, '\0');
  std::memcpy(out.data(), m.projectHeader.GetString(),
              std::min<size_t>(kHeaderSize - 1, static_cast<size_t>(m.projectHeader.GetLength())));
  for (int i = 0; i < kTypes; ++i) PutInt(out, m_selected[i]);
  for (int i = 0; i < kTypes; ++i) PutInt(out, m_count[i]);
  for (int t = 0; t < kTypes; ++t)
    for (int j = 0; j < kItemsPerType; ++j) PutInt(out, m_number[t][j]);
  int types = std::min<int>(m.typeCount, static_cast<int>(m.types.size()));
  PutInt(out, types);
  for (int t = 0; t < types; ++t) {
    std::string gbk = enc::Utf8ToGbk(m.types[t].name.str());
    std::string field(enc::GbkPrefix(gbk, kNameField));
    field.resize(kNameField, '\0');
    out += field;
  }
  return out;
}

int CProjectData::Parse(const std::string& bytes) {
  const CModuleSettings& m = Module();
  if (bytes.size() < static_cast<size_t>(kHeaderSize)) return 0;
  std::string header(bytes.data(), kHeaderSize);
  if (m.projectHeader.IsEmpty() || header.find(m.projectHeader.str()) == std::string::npos) return 0;
  if (bytes.size() < static_cast<size_t>(kRecordSize)) return -1;
  CProjectData r;
  std::set<int32_t> seen;
  // Kept as stored: confirming a type that reads 2 as chosen is then a change, and saved as 1.
  for (int i = 0; i < kTypes; ++i) r.m_selected[i] = GetInt(bytes, kHeaderSize + 4 * i);
  for (int i = 0; i < kTypes; ++i) {
    int32_t c = GetInt(bytes, 250 + 4 * i);
    if (c < 0 || c > kItemsPerType) return -1;
    r.m_count[i] = c;
  }
  for (int t = 0; t < kTypes; ++t)
    for (int j = 0; j < kItemsPerType; ++j) {
      int32_t n = GetInt(bytes, 450 + 4 * (t * kItemsPerType + j));
      // Removing an item zeroes the entry it frees, so a number past the count
      // is no list this program keeps: the file is damaged.
      if (j >= r.m_count[t]) {
        if (n != 0) return -1;
        continue;
      }
      if (n < 1 || n > kMaxNumber || !seen.insert(n).second) return -1;
      r.m_number[t][j] = n;
    }
  *this = r;
  m_bModified = 0;
  m_base = Serialize();
  return 1;
}

void CProjectData::MergeOnto(const CProjectData& now) {
  CProjectData base;
  if (!m_base.empty()) base.Parse(m_base);
  CProjectData merged;
  std::set<int32_t> taken;
  for (int t = 0; t < kTypes; ++t) {
    merged.m_selected[t] = m_selected[t];
    for (int i = 0; i < now.Count(t); ++i) {
      const int n = now.Number(t, i);
      // Removed here since it was read: the removal stands.
      if (Lists(base, t, n) && !Lists(*this, t, n)) continue;
      if (merged.m_count[t] < kItemsPerType && taken.insert(n).second) merged.m_number[t][merged.m_count[t]++] = n;
    }
  }
  for (int t = 0; t < kTypes; ++t)
    for (int i = 0; i < Count(t); ++i) {
      const int n = Number(t, i);
      // Added here since it was read; an item the other program removed meanwhile stays removed.
      if (Lists(base, t, n)) continue;
      if (merged.m_count[t] < kItemsPerType && taken.insert(n).second) merged.m_number[t][merged.m_count[t]++] = n;
    }
  std::memcpy(m_selected, merged.m_selected, sizeof m_selected);
  std::memcpy(m_count, merged.m_count, sizeof m_count);
  std::memcpy(m_number, merged.m_number, sizeof m_number);
}

int CProjectData::Load() {
  const CModuleSettings& m = Module();
  // What an interrupted calculation or save left in the folder goes first.
  RemoveStaleCalculationFiles(G_strWorkPath);
  EndCutOffClaims();
  std::string bytes;
  if (!ReadWorkFile(m.projectFile, bytes)) return 0;
  int r = Parse(bytes);
  if (r < 0) {
    // The header says it is ours but the rest is cut or damaged: say so, and keep the record.
    AfxMessageBox(CString("文件内容错误 !\n") + G_strWorkPath + m.projectFile, MB_OK | MB_ICONWARNING);
    return 0;
  }
  return r;
}

int CProjectData::Save() {
  if (!m_bModified) return 1;
  const CModuleSettings& m = Module();
  CFolderLock lock;
  // Another program on the folder may have saved its own items since this
  // project was read: they are kept, with this program's changes put onto them.
  if (std::string stored; ReadWorkFile(m.projectFile, stored)) {
    CProjectData now;
    const int read = now.Parse(stored);
    // A damaged project file (told when it was read) may still be mended by
    // hand and its items found again: it is neither replaced nor backed up over.
    if (read < 0) return 0;
    if (read == 1 && now.Serialize() != m_base) MergeOnto(now);
  }
  CopyFile_InWorkPath(m.projectFile, m.backupFile);
  // Written whole under a temporary name and renamed: a save that is cut off
  // leaves the previous project file, never a half-written one.
  CSaveFile file;
  FILE* fp = file.Open(paths::FindNoCase(paths::AsFolder(G_strWorkPath), m.projectFile), "wb");
  if (!fp) return 0;
  std::string bytes = Serialize();
  if (fwrite(bytes.data(), 1, bytes.size(), fp) != bytes.size() || !file.Commit()) return 0;
  m_bModified = 0;
  m_base = bytes;
  return 1;
}

int CProjectData::NewItemNumber() {
  m_bModified = 1;
  std::vector<bool> used(kMaxNumber + 1, false);
  for (int t = 0; t < kTypes; ++t)
    for (int j = 0; j < kItemsPerType; ++j)
      if (m_number[t][j] > 0 && m_number[t][j] <= kMaxNumber) used[m_number[t][j]] = true;
  for (int n = 1; n <= kMaxNumber; ++n)
    if (!used[n]) return n;
  return 0;
}

int CProjectData::AddItem(int type) {
  if (!Valid(type) || m_count[type] >= kItemsPerType) return 0;
  int n = NewItemNumber();
  if (n == 0) return 0;
  m_number[type][m_count[type]++] = n;
  return n;
}

int CProjectData::ClaimNewItem(int type, CString* failed) {
  if (failed) failed->Empty();
  if (!Valid(type) || m_count[type] >= kItemsPerType) return 0;
  const CModuleSettings& m = Module();
  CFolderLock lock;
  // The folder's project as it is now: every item it lists is taken (another
  // program's, or one whose deletion here is not saved yet).
  CProjectData now;
  std::string stored;
  const bool listed = ReadWorkFile(m.projectFile, stored) && now.Parse(stored) == 1;
  struct stat project {};
  const bool projectThere = stat(paths::FindNoCase(G_strWorkPath, m.projectFile), &project) == 0;
  for (int n = 1; n <= kMaxNumber; ++n) {
    if (ListsAnywhere(*this, n) || (listed && ListsAnywhere(now, n))) continue;
    // Another program's claim of the number, not ended yet: its item may
    // already be written and look like a deleted one.
    if (HolderOf(PutAsideFolder(n)) == PutAsideHolder::kAnother) continue;
    const CString path = paths::FindNoCase(G_strWorkPath, m.ItemFileName(n));
    int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) {
      // A file no project lists: the item of a deletion (the project written
      // after it, without it) may be taken over; an empty one is another
      // program's claim, a newer one another program's item not listed yet.
      // Without a project file that can be read no file is known to be a
      // deleted item's: a damaged one may list them all.
      struct stat st {};
      const bool leftover = stat(path, &st) == 0 && st.st_size > 0 && projectThere && listed &&
                            NotLater(ModifiedAt(st), ModifiedAt(project));
      if (!leftover) continue;
      // Put aside, not deleted: the new item may yet be given up.
      const CString kept = PutAsideFolder(n);
      mkdir(kept, 0777);
      const CString aside = kept + path.Mid(path.ReverseFind('/') + 1);
      if (rename(path, aside) != 0) {
        rmdir(kept);
        continue;
      }
      fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd < 0 && errno == EEXIST) {
        rename(aside, path);
        rmdir(kept);
        continue;
      }
    }
    if (fd < 0) {
      if (failed) *failed = path;
      return 0;
    }
    close(fd);
    // A deleted item's results stay until its number is given out again; the
    // new item must not list and show them as its own.
    const CString kept = PutAsideFolder(n);
    mkdir(kept, 0777);
    PutAsideItemResults(m.ItemBaseName(n), kept);
    // Held till the claim ends, also when nothing was put aside: another
    // program then knows the claim is alive, and once it is not, that the
    // claimed file is no one's.
    HoldPutAside(n);
    m_number[type][m_count[type]++] = n;
    m_bModified = 1;
    return n;
  }
  return 0;
}

void CProjectData::KeepClaim(int number) { EndPutAside(number, false); }

CString CProjectData::PutAsideCopyOf(const CString& workFile) {
  const CString name = workFile.Mid(workFile.ReverseFind('/') + 1);
  for (const auto& held : HeldPutAsides()) {
    const CString aside = paths::FindNoCase(held.first.c_str(), name);
    if (paths::FileExists(aside)) return aside;
  }
  return CString();
}

void CProjectData::ReleaseClaim(int number) {
  const CString path = paths::FindNoCase(G_strWorkPath, Module().ItemFileName(number));
  struct stat st {};
  if (stat(path, &st) == 0 && st.st_size == 0) unlink(path);
  EndPutAside(number, true);
}

int CProjectData::RemoveItem(int type, int pos) {
  if (!Valid(type) || m_count[type] == 0 || pos < 0 || pos >= m_count[type]) return 0;
  for (int j = pos; j + 1 < m_count[type]; ++j) m_number[type][j] = m_number[type][j + 1];
  m_number[type][--m_count[type]] = 0;
  m_bModified = 1;
  return 1;
}

// ---- project information --------------------------------------------------

void CProjectInfo::SetDefaults() {
  const CModuleSettings& m = Module();
  m_strName = m.defaultProjectName;
  m_strNumber = m.defaultProjectNumber;
  struct tm lt = mfc::LocalNow();
  int yy = lt.tm_year % 100;
  int year = yy < 90 ? yy + 2000 : yy;
  char clock[16];
  strftime(clock, sizeof clock, "%H:%M:%S", &lt);
  m_strTime.Format("%d年%d月%d日 %s", year, lt.tm_mon + 1, lt.tm_mday, clock);
  m_strWorkPath = "c:/temp/";
  m_nStandard = 0;
}

int CProjectInfo::Read(const char* folder) {
  CString dir = paths::AsFolder(paths::Normalize(folder));
  CString path = paths::FindNoCase(dir, "GCXX.BOX");
  FILE* fp = fopen(path, "rb");
  if (!fp) {
    CString keep = m_strWorkPath;
    SetDefaults();
    m_strWorkPath = keep;
    return 0;
  }
  // A line that is no text is no name, number or time anyone typed: shown and
  // written back it would spread the damage. The bytes are looked at as stored.
  const int stored = std::max(1, Module().projectLineBytes);
  bool text = true;
  if (FILE* raw = fopen(path, "rb")) {
    std::vector<char> line(static_cast<size_t>(stored) + 2);
    for (int i = 0; i < 4 && text && std::fgets(line.data(), stored + 1, raw); ++i) {
      const size_t n = std::strlen(line.data());
      const bool ended = n > 0 && line[n - 1] == '\n';
      text = enc::IsTextLine(std::string_view(line.data(), ended ? n - 1 : n), n >= static_cast<size_t>(stored) && !ended);
      // Of a line longer than a field only its head is looked at.
      if (!ended)
        for (int c; (c = std::fgetc(raw)) != EOF && c != '\n';) {
        }
    }
    fclose(raw);
  }
  if (!text) {
    fclose(fp);
    CString keep = m_strWorkPath;
    SetDefaults();
    m_strWorkPath = keep;
    return -1;
  }
  // A line is taken up to its stored size in bytes, as the programs of the
  // suite that share the file write it: a Chinese name written whole by one
  // comes back whole in another, however long it is once read.
  CString lines[4];
  std::vector<char> buf(static_cast<size_t>(stored) * 2 + 8);
  for (int i = 0; i < 4; ++i) {
    if (!fgets_stored_bytes(buf.data(), static_cast<int>(buf.size()), stored, fp)) break;
    CString s(buf.data());
    if (s.IsEmpty() || s[s.GetLength() - 1] != '\n')
      for (int c; (c = std::fgetc(fp)) != EOF && c != '\n';) {
      }
    s.TrimRight("\r\n");
    lines[i] = s;
  }
  fclose(fp);
  m_strName = lines[0];
  m_strNumber = lines[1];
  m_strTime = lines[2];
  CString std = lines[3];
  std.Trim();
  int v = std.IsEmpty() ? 0 : atoi(std);
  const int last = std::max(0, static_cast<int>(Module().standards.size()) - 1);
  m_nStandard = v < 0 ? 0 : (v > last ? last : v);
  return 1;
}

int CProjectInfo::Write(const char* folder) const {
  CString dir = paths::AsFolder(paths::Normalize(folder));
  CString path = paths::FindNoCase(dir, "GCXX.BOX");
  CSaveFile out;
  FILE* fp = out.Open(path, "wb");
  if (!fp) return 0;
  CString text;
  text.Format("%s\n%s\n%s\n%d\n", (const char*)m_strName, (const char*)m_strNumber, (const char*)m_strTime,
              m_nStandard);
  std::string gbk = enc::Utf8ToGbk(text.str());
  fwrite(gbk.data(), 1, gbk.size(), fp);
  return out.Commit() ? 1 : 0;
}

// ---- work-path dialog --------------------------------------------------------

namespace {
enum : UINT { IDC_PATH = 1088, IDC_BROWSE = 1089, IDC_STANDARD_LABEL = 1103 };
UINT IdcName() { return Module().projectNameId; }
UINT IdcNumber() { return Module().projectNumberId; }
UINT IdcTime() { return Module().projectTimeId; }
UINT IdcStandard() { return Module().standardId; }
// The head of a field that fits the program's field size as stored; a
// character is kept whole or not at all.
CString Limited(const CString& s) {
  const std::string text = s.str();
  const size_t room = static_cast<size_t>(std::max(0, Module().projectFieldBytes));
  size_t stored = 0, kept = 0;
  for (size_t i = 0; i < text.size();) {
    size_t n = 1;
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    if (lead >= 0xF0) n = 4;
    else if (lead >= 0xE0) n = 3;
    else if (lead >= 0xC0) n = 2;
    n = std::min(n, text.size() - i);
    const size_t gbk = n == 1 ? 1 : std::max<size_t>(1, enc::Utf8ToGbk(std::string_view(text).substr(i, n)).size());
    if (stored + gbk > room) break;
    stored += gbk;
    i += n;
    kept = i;
  }
  return CString(text.substr(0, kept).c_str());
}

constexpr const char* kInfoDamaged = "工程信息文件不完整或已损坏，未被读入 : ";
constexpr const char* kInfoKept = "工程信息文件不完整或已损坏，未被改写 : ";

CString InfoFile(const CString& folder) {
  return paths::FindNoCase(paths::AsFolder(paths::Normalize(folder)), "GCXX.BOX");
}
}  // namespace

CWorkPathDlg::CWorkPathDlg(CWnd* parent) : CDialog(Module().workPathDialogId, parent) {}

BEGIN_MESSAGE_MAP(CWorkPathDlg, CDialog)
  ON_EN_CHANGE(IDC_PATH, OnPathChange)
  ON_BN_CLICKED(IDC_BROWSE, OnBrowse)
END_MESSAGE_MAP()

void CWorkPathDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "指定工作路径";
  l.At(0, 0).Static("工作路径");
  l.Add(CtlKind::Edit, IDC_PATH).stretch = true;
  l.Button(IDC_BROWSE, "浏览...");
  l.NextRow().Static("工程名称");
  l.Add(CtlKind::Edit, IdcName(), "", 0, 2).minWidth = 320;
  l.NextRow().Static("工程编号");
  l.Add(CtlKind::Edit, IdcNumber(), "", 0, 2);
  l.NextRow().Static("设计时间");
  l.Add(CtlKind::Edit, IdcTime(), "", 0, 2);
  l.NextRow().Static(Module().standardLabel.GetString(), IDC_STANDARD_LABEL);
  l.Add(CtlKind::ComboList, IdcStandard(), "", 0, 2).items = Module().standards;
  l.NextRow();
  l.OkCancel("确  认", "取  消");
}

void FillProjectInfoDlg(CWnd* dialog, const CProjectInfo& info, int withPath) {
  if (!dialog) return;
  dialog->SetDlgItemText(IdcName(), info.m_strName);
  dialog->SetDlgItemText(IdcTime(), info.m_strTime);
  dialog->SetDlgItemText(IdcNumber(), info.m_strNumber);
  if (withPath) dialog->SetDlgItemText(IDC_PATH, info.m_strWorkPath);
  if (auto* c = static_cast<CComboBox*>(dialog->GetDlgItem(IdcStandard()))) c->SetCurSel(info.m_nStandard);
}

BOOL CWorkPathDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The standard is kept in the file but not offered here: neither it nor its label is shown.
  for (UINT id : {IdcStandard(), static_cast<UINT>(IDC_STANDARD_LABEL)})
    if (CWnd* c = GetDlgItem(id)) {
      c->ShowWindow(SW_HIDE);
      c->EnableWindow(FALSE);
    }
  FillProjectInfoDlg(this, m_info, 0);
  // Setting the folder reads its project information, as choosing it would.
  SetDlgItemText(IDC_PATH, m_strInitialFolder);
  if (m_nRead < 0) AfxMessageBox(CString(kInfoDamaged) + InfoFile(m_strInitialFolder), MB_OK | MB_ICONWARNING);
  return TRUE;
}

void CWorkPathDlg::OnPathChange() {
  CString path;
  GetDlgItemText(IDC_PATH, path);
  path = paths::Normalize(Limited(path));
  // The folder 确认 takes, blanks around it dropped: the information shown is
  // what it writes back there, so a pasted blank must not show (and then
  // write) the defaults over the folder's own.
  path.Trim();
  // An emptied path is the separator alone, as any other text gets one.
  if (path.IsEmpty() || path[path.GetLength() - 1] != '/') path += '/';
  m_info.m_strWorkPath = path;
  // Typing passes through folders on the way: a damaged file is told of only
  // in a folder chosen.
  m_nRead = m_info.Read(path);
  FillProjectInfoDlg(this, m_info, 0);
}

void CWorkPathDlg::OnBrowse() {
  CString path;
  GetDlgItemText(IDC_PATH, path);
  CFolderDialog dlg("指定工作路径", path, this);
  if (dlg.DoModal() != IDOK) return;
  SetDlgItemText(IDC_PATH, dlg.GetFolderPath());
  if (m_nRead < 0) AfxMessageBox(CString(kInfoDamaged) + InfoFile(dlg.GetFolderPath()), MB_OK | MB_ICONWARNING);
}

void CWorkPathDlg::OnOK() {
  CString name, time, number, path;
  GetDlgItemText(IdcName(), name);
  GetDlgItemText(IdcTime(), time);
  GetDlgItemText(IdcNumber(), number);
  GetDlgItemText(IDC_PATH, path);
  path = paths::Normalize(Limited(path));
  path.Trim();
  if (path.IsEmpty()) {
    AfxMessageBox("请指定工作路径 !");
    return;
  }
  // A folder named from the current one is the one standing there now (the
  // one its information was read from): once it becomes the current folder,
  // the same name would mean a folder inside it.
  if (path[0] != '/') {
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd)) path = paths::AsFolder(cwd) + path;
  }
  // The chosen folder becomes the process's current folder, so that a file
  // opened by its bare name lands in the work folder; one that cannot be
  // entered is created.
  if (chdir(path) != 0 && !MakeDirectory(path)) {
    // Without the folder there is no project to open: stay in the dialog.
    AfxMessageBox(CString("不能建立工作路径 : ") + path, MB_OK | MB_ICONWARNING);
    return;
  }
  path = paths::AsFolder(path);
  m_info.m_strName = Limited(name);
  m_info.m_strTime = Limited(time);
  m_info.m_strNumber = Limited(number);
  m_info.m_strWorkPath = path;
  if (auto* c = static_cast<CComboBox*>(GetDlgItem(IdcStandard()))) {
    int sel = c->GetCurSel();
    m_info.m_nStandard = sel < 0 ? 0 : sel;
  }
  // A damaged file is left for the person to look at: the fields shown are
  // the defaults, not what it held, and the folder is taken all the same.
  if (CProjectInfo stored; stored.Read(path) < 0) {
    AfxMessageBox(CString(kInfoKept) + InfoFile(path), MB_OK | MB_ICONWARNING);
    EndDialog(IDOK);
    return;
  }
  if (!m_info.Write(path))
    AfxMessageBox(CString("工程信息文件不能写入 : ") + path + "GCXX.BOX", MB_OK | MB_ICONWARNING);
  EndDialog(IDOK);
}

int ChooseWorkPath(CWnd* owner, CProjectInfo& info) {
  CWorkPathDlg dlg(owner);
  dlg.m_info = G_ProjectInfo;
  if (G_strWorkPath.IsEmpty()) {
    // No project yet: start in the process's current folder.
    char cwd[4096];
    dlg.m_strInitialFolder = getcwd(cwd, sizeof cwd) ? paths::AsFolder(cwd) : CString();
  } else {
    dlg.m_strInitialFolder = G_strWorkPath;
  }
  INT_PTR r = dlg.DoModal();
  G_ProjectInfo = dlg.m_info;
  info = dlg.m_info;
  return r == IDOK;
}
