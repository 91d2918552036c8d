#include "framework/itemfile.h"
#include "framework/companion.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "mfc/encoding.h"
#include "mfc/file.h"
#include "mfc/paths.h"

namespace {

constexpr int kLineBytes = 290;

FILE* OpenItem(const char* fileName) { return open_file_no_comment(fileName, "rb"); }

void CloseItem(FILE* fp) {
  fclose(fp);
  --JS_OpenFileNum;
}

CString WithoutLineBreak(const char* line) {
  CString s(line);
  s.TrimRight("\r\n");
  return s;
}

bool StartsWithNoCase(const std::string& s, const std::string& prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (tolower(static_cast<unsigned char>(s[i])) != tolower(static_cast<unsigned char>(prefix[i]))) return false;
  return true;
}

}  // namespace

namespace {
// A line of the file's bytes, two-byte characters three bytes each once read.
constexpr int kReadBytes = kLineBytes / 2 * 3 + 8;

int NameLine(FILE* fp, char* buf, CString& name) {
  while (fgets_stored_bytes(buf, kReadBytes, kLineBytes, fp)) {
    if (!strstr(buf, "##Name")) continue;
    CString line = WithoutLineBreak(buf);
    // The name starts at the line's eighth character, where a name line
    // written by any program ("##Name" and one separator) puts it.
    name = line.GetLength() > 7 ? line.Mid(7) : CString();
    return 1;
  }
  return 0;
}
}  // namespace

int ReadItemName(const char* fileName, CString& name) {
  name.Empty();
  FILE* fp = OpenItem(fileName);
  if (!fp) return 0;
  char buf[kReadBytes];
  const int found = NameLine(fp, buf, name);
  CloseItem(fp);
  return found;
}

bool ItemFileIsWhole(const char* fileName) {
  FILE* fp = OpenItem(fileName);
  if (!fp) return false;
  char buf[kLineBytes + 8];
  // Of the last block: its result count, whether its name line came, and the result lines after it.
  int count = -1, results = 0;
  bool named = false;
  while (fgets_skip_comment(buf, kLineBytes + 1, fp, nullptr)) {
    int version = 0, n = -1;
    if (std::strncmp(buf, "##JsBaseData,", 13) == 0) {
      count = sscanf(buf, "##JsBaseData,%d,%d", &version, &n) == 2 && version >= 1 && n >= 0 ? n : -1;
      results = 0;
      named = false;
    } else if (count >= 0 && std::strncmp(buf, "##Name", 6) == 0) {
      named = true;
    } else if (count >= 0 && std::strncmp(buf, "##ChaXun", 8) == 0) {
      ++results;
    }
  }
  CloseItem(fp);
  return count >= 0 && named && results >= count;
}

bool IsSafeResultName(const char* name) {
  if (!name || !*name) return true;
  return paths::IsBareName(name) && strchr(name, '\\') == nullptr && strchr(name, ':') == nullptr;
}

namespace {
// The entries' limits count the bytes the item file stores (GBK, as every program
// writes it), not the longer UTF-8 they become in memory; cut at a whole character.
CString StoredPrefix(const char* utf8, size_t bytes) {
  const std::string stored = enc::Utf8ToGbk(utf8);
  return CString(enc::GbkToUtf8(enc::GbkPrefix(stored, bytes)).c_str());
}
}  // namespace

int ReadQueryEntries(const char* fileName, CQueryEntries& out) {
  out.count = 0;
  FILE* fp = OpenItem(fileName);
  if (!fp) return 0;
  constexpr int kRead = kReadBytes;
  char buf[kRead];
  while (out.count < CQueryEntries::kMax && fgets_stored_bytes(buf, kRead, kLineBytes, fp)) {
    if (!strstr(buf, "##ChaXun")) continue;
    CString line = WithoutLineBreak(buf);
    char title[kRead] = "";
    char dxf[kRead] = "";
    char rtf[kRead] = "";
    char chg[kRead] = "";
    vsscanf(line, "%*,%s,%s,%s,%s", title, dxf, rtf, chg);
    int i = out.count++;
    out.title[i] = StoredPrefix(title, CQueryEntries::kTitleBytes);
    out.dxf[i] = StoredPrefix(dxf, CQueryEntries::kNameBytes);
    out.rtf[i] = StoredPrefix(rtf, CQueryEntries::kNameBytes);
    out.chg[i] = StoredPrefix(chg, CQueryEntries::kNameBytes);
    for (CString* n : {&out.dxf[i], &out.rtf[i], &out.chg[i]}) {
      n->Trim();
      if (!IsSafeResultName(*n)) {
        tell_error1(201, "结果文件名不能带有路径, 不予采用: %s", (const char*)*n);
        n->Empty();
      }
    }
  }
  CloseItem(fp);
  return 1;
}

int RemoveItemResults(const char* baseName) {
  // Only names that begin with the item's base name: a damaged "##ChaXun" line
  // must not make us delete another item's files or the project file.
  std::set<std::string> names;
  CString folder = G_strWorkPath;
  std::string prefix = std::string(baseName) + "_";
  if (DIR* d = opendir(folder.IsEmpty() ? "." : (const char*)folder)) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      if (StartsWithNoCase(n, prefix)) names.insert(n);
    }
    closedir(d);
  }
  int removed = 0;
  for (const std::string& n : names) {
    CString path = folder + n.c_str();
    if (paths::FileExists(path) && unlink(path) == 0) ++removed;
  }
  return removed;
}

bool CopyFileWhole(const CString& from, const CString& to) {
  FILE* in = std::fopen(from, "rb");
  if (!in) return false;
  CSaveFile out;
  FILE* fp = out.Open(to, "wb");
  bool ok = fp != nullptr;
  char buf[65536];
  size_t n = 0;
  while (ok && (n = std::fread(buf, 1, sizeof buf, in)) > 0) ok = std::fwrite(buf, 1, n, fp) == n;
  std::fclose(in);
  return ok && out.Commit();
}

namespace {
CompanionFileFn& CompanionFiles() {
  static CompanionFileFn fn;
  return fn;
}
}  // namespace

void SetCompanionFiles(CompanionFileFn fn) { CompanionFiles() = std::move(fn); }

CString CompanionFileOf(int type, const char* baseName) {
  return CompanionFiles() ? CompanionFiles()(type, baseName) : CString();
}
