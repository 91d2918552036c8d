// Line reading shared by the beam section's files.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "drawkit3d/jsbasedata.h"
#include "mfc/cstring.h"

namespace liangjm_io {

// The next line that is not a comment ('#' lines and blank lines), without
// its line end. A line longer than `limit` characters is refused (false), so
// that its rest can never be taken for the next line.
bool NextLine(FILE* fp, std::string& line, size_t limit = 489);

// The comma-separated fields of a line; exactly `count` of them, else false.
bool Fields(const std::string& line, size_t count, std::vector<std::string>& out);

// Whole-field conversions; false for anything but a number.
bool ToInt(const std::string& s, int& v);
bool ToFloat(const std::string& s, float& v);

// Reads records of an exact field count; a text longer than the records'
// bar texts hold (49 characters) is damage, not a bar text.
struct Reader {
  static constexpr size_t kMaxText = 49;
  FILE* fp;
  std::string line;
  std::vector<std::string> f;
  bool Next(size_t count) { return NextLine(fp, line) && Fields(line, count, f); }
  bool Text(size_t i, CString& out) const {
    if (f[i].size() > kMaxText) return false;
    out = f[i].c_str();
    return true;
  }
  bool Int(size_t i, int& v) const { return ToInt(f[i], v); }
  bool Float(size_t i, float& v) const { return ToFloat(f[i], v); }
};

// A document's file by path: its identifier line and body, written whole
// under a temporary name that replaces the file only once complete.
template <class Doc>
int SaveTagged(const Doc& doc, const char* path, const char* tag) {
  if (!path) return 0;
  const std::string tmp = std::string(path) + ".tmp";
  FILE* fp = fopen(tmp.c_str(), "wt");
  if (!fp) return 0;
  CJsBaseData base;
  base.SetBiaoShi(fp, tag);
  doc.SaveData(fp);
  const bool written = fflush(fp) == 0 && !ferror(fp);
  if (fclose(fp) != 0 || !written || rename(tmp.c_str(), path) != 0) {
    remove(tmp.c_str());
    return 0;
  }
  return 1;
}

// Reads the body only when the identifier line is the document's own.
template <class Doc>
int LoadTagged(Doc& doc, const char* path, const char* tag) {
  FILE* fp = path ? fopen(path, "rt") : nullptr;
  if (!fp) return 0;
  CJsBaseData base;
  const int ok = base.CheckBiaoShi(fp, tag) && doc.LoadData(fp);
  fclose(fp);
  return ok;
}

}  // namespace liangjm_io
