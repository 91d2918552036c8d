#include "framework/itemfile.h"
#include "framework/bbdoc.h"
#include "framework/companion.h"
#include "framework/module.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <algorithm>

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
// The item list's line as its program reads it, in stored bytes.
int ListLineBytes() { return std::max(1, Module().itemLineBytes); }
// Room for such a line once read, two-byte characters three bytes each.
int ReadBytesOf(int stored) { return stored / 2 * 3 + 8; }

int NameLine(FILE* fp, std::vector<char>& buf, CString& name) {
  while (fgets_stored_bytes(buf.data(), static_cast<int>(buf.size()), ListLineBytes(), fp)) {
    if (!strstr(buf.data(), "##Name")) continue;
    CString line = WithoutLineBreak(buf.data());
    // The name starts at the line's eighth character, where a name line
    // written by any program ("##Name" and one separator) puts it.
    name = line.GetLength() > 7 ? line.Mid(7) : CString();
    return 1;
  }
  return 0;
}
}  // namespace

int CBbDoc::ReadItemName(const char* fileName, CString& name) {
  name.Empty();
  FILE* fp = OpenItem(fileName);
  if (!fp) return 0;
  std::vector<char> buf(static_cast<size_t>(ReadBytesOf(ListLineBytes())));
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

int CBbDoc::ReadQueryEntries(const char* fileName) {
  CQueryEntries& out = m_query;
  out.count = 0;
  FILE* fp = OpenItem(fileName);
  if (!fp) return 0;
  const int stored = ListLineBytes();
  const size_t room = static_cast<size_t>(ReadBytesOf(stored));
  std::vector<char> buf(room), title(room), dxf(room), rtf(room), chg(room);
  const bool fieldFile = Module().queryEntryFieldFile;
  while (out.count < CQueryEntries::kMax && fgets_stored_bytes(buf.data(), static_cast<int>(room), stored, fp)) {
    if (!strstr(buf.data(), "##ChaXun")) continue;
    CString line = WithoutLineBreak(buf.data());
    for (std::vector<char>* f : {&title, &dxf, &rtf, &chg}) (*f)[0] = '\0';
    if (fieldFile)
      vsscanf(line, "%*,%s,%s,%s,%s", title.data(), dxf.data(), rtf.data(), chg.data());
    else
      vsscanf(line, "%*,%s,%s,%s", title.data(), dxf.data(), rtf.data());
    int i = out.count++;
    out.title[i] = StoredPrefix(title.data(), CQueryEntries::kTitleBytes);
    out.dxf[i] = StoredPrefix(dxf.data(), CQueryEntries::kNameBytes);
    out.rtf[i] = StoredPrefix(rtf.data(), CQueryEntries::kNameBytes);
    out.chg[i] = StoredPrefix(chg.data(), CQueryEntries::kNameBytes);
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

int PutAsideItemResults(const char* baseName, const char* into) {
  // Only names that begin with the item's base name: a damaged "##ChaXun" line
  // must not make us move another item's files or the project file.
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
  int moved = 0;
  for (const std::string& n : names) {
    CString path = folder + n.c_str();
    if (paths::FileExists(path) && rename(path, CString(into) + n.c_str()) == 0) ++moved;
  }
  return moved;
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
