#include "codebook/highway.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "codebook/tables.h"
#include "mfc/msgbox.h"
#include "mfc/paths.h"

namespace codebook {
namespace {

struct BuiltIn {
  const char* name;
  const char* text;
};
constexpr BuiltIn kBuiltIn[] = {
#include "builtin_tables.inc"
};

constexpr int kCodes[] = {85, 2004};

struct CodeTables {
  std::map<int, Con_Prop> concrete;
  std::map<int, Rein_Prop> rebar;
  std::map<std::string, float> limits;
};

std::string Clean(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream ss(line);
  std::string f;
  while (std::getline(ss, f, ',')) out.push_back(Clean(f));
  return out;
}

bool Number(const std::string& s, float& v) {
  if (s.empty()) return false;
  char* end = nullptr;
  v = std::strtof(s.c_str(), &end);
  return end == s.c_str() + s.size();
}

// Calls row(fields) for every data line after the column line; returns 0 for a
// sound table, else the number of the first line it cannot take.
template <class RowFn>
int Walk(const std::string& text, size_t columns, RowFn row) {
  std::stringstream ss(text);
  std::string line;
  int lineNo = 0, rows = 0;
  bool header = false;
  while (std::getline(ss, line)) {
    ++lineNo;
    line = Clean(line);
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f = Fields(line);
    if (!header) {
      if (f.size() != columns) return lineNo;
      header = true;
      continue;
    }
    if (f.size() != columns || !row(f)) return lineNo;
    ++rows;
  }
  return rows > 0 ? 0 : (lineNo > 0 ? lineNo : 1);
}

int ReadConcrete(const std::string& text, std::map<int, Con_Prop>& out) {
  std::map<int, Con_Prop> rows;
  int bad = Walk(text, Con_Prop::kValues, [&](const std::vector<std::string>& f) {
    Con_Prop p;
    for (int i = 0; i < Con_Prop::kValues; ++i) {
      float v = 0;
      if (!Number(f[static_cast<size_t>(i)], v) || v < 0) return false;
      p.SetValue(i + 1, v);
    }
    const int grade = static_cast<int>(p.grade);
    if (grade < 1 || p.fc <= 0 || p.ft <= 0 || p.Ec <= 0 || rows.count(grade)) return false;
    rows[grade] = p;
    return true;
  });
  if (bad == 0) out = std::move(rows);
  return bad;
}

int ReadRebar(const std::string& text, std::map<int, Rein_Prop>& out) {
  std::map<int, Rein_Prop> rows;
  int bad = Walk(text, 7, [&](const std::vector<std::string>& f) {
    Rein_Prop p;
    float code = 0;
    if (!Number(f[0], code) || code < 1 || f[1].empty()) return false;
    p.grade = code;
    float* values[] = {&p.fy, &p.fyc, &p.fyk, &p.Es};
    for (int i = 0; i < 4; ++i)
      if (!Number(f[static_cast<size_t>(i) + 2], *values[i]) || *values[i] <= 0) return false;
    if (rows.count(static_cast<int>(code))) return false;
    rows[static_cast<int>(code)] = p;
    return true;
  });
  if (bad == 0) out = std::move(rows);
  return bad;
}

int ReadLimits(const std::string& text, std::map<std::string, float>& out) {
  std::map<std::string, float> rows;
  int bad = Walk(text, 2, [&](const std::vector<std::string>& f) {
    float v = 0;
    if (f[0].empty() || !Number(f[1], v) || rows.count(f[0])) return false;
    rows[f[0]] = v;
    return true;
  });
  if (bad == 0) out = std::move(rows);
  return bad;
}

CString TableName(const char* kind, int code) { return CStringFormat("highway_%s_%d.csv", kind, code); }

const char* BuiltInText(const CString& name) {
  for (const BuiltIn& b : kBuiltIn)
    if (name.CompareNoCase(b.name) == 0) return b.text;
  return nullptr;
}

// Reads one table into `target` by `reader`; a text it cannot take is named to
// the user and the table already held is kept.
template <class Target, class Reader>
bool TakeFile(const char* folder, const CString& name, Target& target, Reader reader) {
  CString path = paths::FindNoCase(folder, name);
  if (!paths::FileExists(path)) return false;
  std::ifstream in(path.GetString(), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  if (int bad = reader(text, target)) {
    CString msg;
    msg.Format("规范数据表文件“%s”第%d行无法识别，该表改用程序内置数值。", path.GetString(), bad);
    AfxMessageBox(msg, MB_OK | MB_ICONWARNING);
    return false;
  }
  return true;
}

using Store = std::map<int, CodeTables>;

int Fill(Store& s, const char* folder) {
  s.clear();
  int taken = 0;
  for (int code : kCodes) {
    CodeTables& t = s[code];
    if (const char* txt = BuiltInText(TableName("concrete", code))) ReadConcrete(txt, t.concrete);
    if (const char* txt = BuiltInText(TableName("rebar", code))) ReadRebar(txt, t.rebar);
    if (const char* txt = BuiltInText(TableName("limits", code))) ReadLimits(txt, t.limits);
    if (!folder || !*folder || !paths::FolderExists(folder)) continue;
    taken += TakeFile(folder, TableName("concrete", code), t.concrete, ReadConcrete);
    taken += TakeFile(folder, TableName("rebar", code), t.rebar, ReadRebar);
    taken += TakeFile(folder, TableName("limits", code), t.limits, ReadLimits);
  }
  return taken;
}

Store& TheStore() {
  static Store store = [] {
    Store s;
    Fill(s, DefaultTableFolder());
    return s;
  }();
  return store;
}

const CodeTables* Tables(int code) {
  const Store& s = TheStore();
  auto it = s.find(code);
  return it == s.end() ? nullptr : &it->second;
}

}  // namespace

int GetHighwayConcrete(int code, int grade, Con_Prop* out) {
  const CodeTables* t = Tables(code);
  if (!t || !out) return 0;
  auto it = t->concrete.find(grade);
  if (it == t->concrete.end()) return 0;
  *out = it->second;
  return 1;
}

int GetHighwayRebar(int code, int barGrade, Rein_Prop* out) {
  const CodeTables* t = Tables(code);
  if (!t || !out) return 0;
  auto it = t->rebar.find(barGrade);
  if (it == t->rebar.end()) return 0;
  *out = it->second;
  return 1;
}

float HighwayLimit(int code, const char* name, float fallback) {
  const CodeTables* t = Tables(code);
  if (!t || !name) return fallback;
  auto it = t->limits.find(name);
  return it == t->limits.end() ? fallback : it->second;
}

int LoadHighwayTables(const char* folder) { return Fill(TheStore(), folder); }

}  // namespace codebook
