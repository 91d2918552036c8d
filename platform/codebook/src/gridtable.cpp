#include "codebook/gridtable.h"

#include <cerrno>
#include <cstdlib>
#include <map>
#include <sstream>

#include "codebook/tables.h"
#include "mfc/encoding.h"
#include "mfc/msgbox.h"
#include "mfc/paths.h"
#include "tables_internal.h"

namespace codebook {
namespace {

std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

std::vector<std::string> Split(const std::string& s) {
  std::vector<std::string> out;
  std::stringstream ss(s);
  std::string f;
  while (std::getline(ss, f, ',')) out.push_back(Trim(f));
  return out;
}

bool ReadText(const CString& path, std::string& text) {
  FILE* fp = std::fopen(path, "rb");
  if (!fp) return false;
  std::string raw;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0 && raw.size() < (1u << 22)) raw.append(buf, n);
  std::fclose(fp);
  text = enc::StoredToUtf8(raw);
  return true;
}

const std::string kEmpty;
}  // namespace

float GridTable::At(int row, int col) const {
  if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) return 0;
  return m_values[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

const std::string& GridTable::RowLabel(int row) const {
  return (row >= 0 && row < Rows()) ? m_labels[static_cast<size_t>(row)] : kEmpty;
}

int GridTable::Parse(const std::string& text) {
  GridTable t;
  std::stringstream ss(text);
  std::string line;
  int no = 0;
  while (std::getline(ss, line)) {
    ++no;
    line = Trim(line);
    if (line.empty()) continue;
    if (line[0] == '#') {
      if (t.m_source.empty()) t.m_source = Trim(line.substr(1));
      continue;
    }
    std::vector<std::string> f = Split(line);
    if (t.m_columns.empty()) {
      if (f.size() < 2 || f[0] != "row") return no;
      t.m_columns.assign(f.begin() + 1, f.end());
      continue;
    }
    if (f.size() != t.m_columns.size() + 1) return no;
    std::vector<float> v;
    for (size_t i = 1; i < f.size(); ++i) {
      char* end = nullptr;
      errno = 0;
      const float x = std::strtof(f[i].c_str(), &end);
      if (f[i].empty() || errno != 0 || *end != '\0') return no;
      v.push_back(x);
    }
    t.m_labels.push_back(f[0]);
    t.m_values.push_back(v);
  }
  if (t.m_values.empty()) return no > 0 ? no : 1;
  *this = t;
  return 0;
}

const GridTable* FindGridTable(const char* name) {
  static std::map<std::string, GridTable> cache;
  static std::map<std::string, bool> missing;
  if (!name) return nullptr;
  const std::string key = name;
  auto it = cache.find(key);
  if (it != cache.end()) return &it->second;
  if (missing.count(key)) return nullptr;
  const CString file = CString(name) + ".csv";
  GridTable t;
  bool have = false;
  if (const char* builtIn = detail::BuiltInTableText(file)) have = t.Parse(builtIn) == 0;
  // A corrected table in the program folder takes the place of the compiled-in one.
  const CString folder = DefaultTableFolder();
  if (!folder.IsEmpty()) {
    const CString path = paths::FindNoCase(folder, file);
    std::string text;
    if (paths::FileExists(path) && ReadText(path, text)) {
      GridTable f;
      if (int bad = f.Parse(text)) {
        CString msg;
        msg.Format("规范数据表文件“%s”第%d行无法识别，该表改用程序内置数值。", path.GetString(), bad);
        AfxMessageBox(msg, MB_OK | MB_ICONWARNING);
      } else {
        t = f;
        have = true;
      }
    }
  }
  if (!have) {
    missing[key] = true;
    return nullptr;
  }
  return &(cache[key] = t);
}

float GridValue(const char* name, int row, int col) {
  const GridTable* t = FindGridTable(name);
  return t ? t->At(row, col) : 0;
}

}  // namespace codebook
