#include "codebook/tables.h"

#include <cerrno>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "mfc/encoding.h"
#include "mfc/file.h"
#include "mfc/msgbox.h"
#include "mfc/paths.h"
#include "tables_internal.h"

namespace codebook {
namespace {

// The compiled-in copies: the table files themselves, embedded at build time.
struct BuiltIn {
  const char* name;
  const char* text;
};
constexpr BuiltIn kBuiltIn[] = {
#include "builtin_tables.inc"
};

constexpr int kEditions[] = {89, 96, 2002, 2008, 2010};

const char* const kConcreteColumns = "grade,fc,fcm,ft,fck,fcuk,ftk,Ec,Gc,nu,alpha";
const char* const kRebarColumns = "code,name,fy,fyc,fyk,Es,diameters";

struct EditionTables {
  std::map<int, Con_Prop> concrete;
  std::map<int, detail::RebarRow> rebar;
};

struct Store {
  std::map<int, EditionTables> editions;
};

// Names live as long as the process, so the texts handed out stay valid after a reload.
const char* Intern(const std::string& s) {
  static std::set<std::string> pool;
  return pool.insert(s).first->c_str();
}

std::string_view Trim(std::string_view s) {
  const char* blanks = " \t\r\n";
  size_t b = s.find_first_not_of(blanks);
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(blanks);
  return s.substr(b, e - b + 1);
}

std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  size_t start = 0;
  for (;;) {
    size_t p = s.find(sep, start);
    out.push_back(Trim(s.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start)));
    if (p == std::string_view::npos) break;
    start = p + 1;
  }
  return out;
}

bool ToFloat(std::string_view s, float& v) {
  if (s.empty()) return false;
  std::string t(s);
  char* end = nullptr;
  errno = 0;
  v = std::strtof(t.c_str(), &end);
  return errno == 0 && end == t.c_str() + t.size();
}

bool ToInt(std::string_view s, int& v) {
  if (s.empty()) return false;
  std::string t(s);
  char* end = nullptr;
  errno = 0;
  long n = std::strtol(t.c_str(), &end, 10);
  if (errno != 0 || end != t.c_str() + t.size() || n < -100000 || n > 100000) return false;
  v = static_cast<int>(n);
  return true;
}

bool SameColumns(std::string_view line, const char* expected) {
  std::string a;
  for (char c : line)
    if (c != ' ' && c != '\t') a += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  std::string b(expected);
  for (char& c : b)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return a == b;
}

// Walks the data lines of a table text; `row` gets each line after the column
// line with its 1-based line number and returns false for a row it refuses.
// Returns 0 when the text is a sound table, else the number of the faulty line.
template <class RowFn>
int ParseTable(std::string_view text, const char* columns, RowFn row) {
  int lineNo = 0;
  bool sawColumns = false;
  int rows = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t p = text.find('\n', start);
    std::string_view line = Trim(text.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
    ++lineNo;
    start = p == std::string_view::npos ? text.size() + 1 : p + 1;
    if (line.empty() || line[0] == '#') continue;
    if (!sawColumns) {
      if (!SameColumns(line, columns)) return lineNo;
      sawColumns = true;
      continue;
    }
    if (!row(line)) return lineNo;
    ++rows;
  }
  if (rows == 0) return lineNo > 0 ? lineNo : 1;
  return 0;
}

int ParseConcrete(std::string_view text, std::map<int, Con_Prop>& out) {
  std::map<int, Con_Prop> rows;
  int bad = ParseTable(text, kConcreteColumns, [&](std::string_view line) {
    std::vector<std::string_view> f = Split(line, ',');
    if (static_cast<int>(f.size()) != Con_Prop::kValues) return false;
    int grade = 0;
    if (!ToInt(f[0], grade) || grade < 1 || grade > 200 || rows.count(grade)) return false;
    Con_Prop p;
    for (int i = 0; i < Con_Prop::kValues; ++i) {
      float v = 0;
      if (!ToFloat(f[static_cast<size_t>(i)], v) || v < 0) return false;
      p.SetValue(i + 1, v);
    }
    if (p.fc <= 0 || p.fcm <= 0 || p.ft <= 0 || p.ftk <= 0 || p.Ec <= 0) return false;
    rows[grade] = p;
    return true;
  });
  if (bad == 0) out = std::move(rows);
  return bad;
}

int ParseRebar(std::string_view text, std::map<int, detail::RebarRow>& out) {
  std::map<int, detail::RebarRow> rows;
  int bad = ParseTable(text, kRebarColumns, [&](std::string_view line) {
    std::vector<std::string_view> f = Split(line, ',');
    if (f.size() != 7) return false;
    int code = 0;
    if (!ToInt(f[0], code) || code < 1 || code > 99 || rows.count(code) || f[1].empty()) return false;
    detail::RebarRow r;
    r.prop.grade = static_cast<float>(code);
    float* strengths[] = {&r.prop.fy, &r.prop.fyc, &r.prop.fyk, &r.prop.Es};
    for (int i = 0; i < 4; ++i)
      if (!ToFloat(f[static_cast<size_t>(i) + 2], *strengths[i]) || *strengths[i] <= 0) return false;
    for (std::string_view d : Split(f[6], ' ')) {
      if (d.empty()) continue;
      int n = 0;
      if (!ToInt(d, n) || n < 1 || n > 100) return false;
      if (!r.diameters.empty() && n <= r.diameters.back()) return false;
      r.diameters.push_back(n);
    }
    if (r.diameters.empty()) return false;
    std::string name(f[1]);
    r.name = Intern(name);
    // The roman grades of the older editions read as "II级" in texts.
    bool roman = name.find_first_not_of("IV") == std::string::npos;
    r.display = roman ? Intern(name + "级") : r.name;
    rows[code] = r;
    return true;
  });
  if (bad == 0) out = std::move(rows);
  return bad;
}

const char* BuiltInText(const CString& name) {
  for (const BuiltIn& b : kBuiltIn)
    if (name.CompareNoCase(b.name) == 0) return b.text;
  return nullptr;
}

void FillBuiltIn(Store& s) {
  s.editions.clear();
  for (int ed : kEditions) {
    EditionTables& t = s.editions[ed];
    // The compiled-in copies are the shipped files; a fault here is a build fault.
    if (const char* txt = BuiltInText(ConcreteTableName(ed))) ParseConcrete(txt, t.concrete);
    if (const char* txt = BuiltInText(RebarTableName(ed))) ParseRebar(txt, t.rebar);
  }
}

bool ReadWhole(const CString& path, std::string& text) {
  CFile f;
  if (!f.Open(path, CFile::modeRead | CFile::typeBinary)) return false;
  long long n = f.GetLength();
  if (n < 0 || n > (1 << 22)) return false;
  std::string raw(static_cast<size_t>(n), '\0');
  if (n > 0 && f.Read(raw.data(), static_cast<UINT>(n)) != static_cast<UINT>(n)) return false;
  f.Close();
  const enc::StoredEncoding encoding = enc::DecideStoredEncoding(raw);
  if (raw.compare(0, 3, "\xEF\xBB\xBF") == 0) raw.erase(0, 3);
  text = enc::StoredToUtf8(raw, encoding);
  return true;
}

void ReportDamaged(const CString& path, int line) {
  CString msg;
  msg.Format("规范数据表文件“%s”第%d行无法识别，该表改用程序内置数值。", path.GetString(), line);
  AfxMessageBox(msg, MB_OK | MB_ICONWARNING);
}

int TakeFolder(Store& s, const char* folder) {
  if (!folder || !*folder || !paths::FolderExists(folder)) return 0;
  int taken = 0;
  for (int ed : kEditions) {
    EditionTables& t = s.editions[ed];
    std::string text;
    CString path = paths::FindNoCase(folder, ConcreteTableName(ed));
    if (paths::FileExists(path) && ReadWhole(path, text)) {
      if (int bad = ParseConcrete(text, t.concrete)) ReportDamaged(path, bad);
      else ++taken;
    }
    path = paths::FindNoCase(folder, RebarTableName(ed));
    if (paths::FileExists(path) && ReadWhole(path, text)) {
      if (int bad = ParseRebar(text, t.rebar)) ReportDamaged(path, bad);
      else ++taken;
    }
  }
  return taken;
}

Store& TheStore() {
  static Store store = [] {
    Store s;
    FillBuiltIn(s);
    TakeFolder(s, DefaultTableFolder());
    return s;
  }();
  return store;
}

const EditionTables* Editions(int edition) {
  Store& s = TheStore();
  auto it = s.editions.find(TableEdition(edition));
  return it == s.editions.end() ? nullptr : &it->second;
}

}  // namespace

int TableEdition(int edition) {
  switch (edition) {
    case 85:
    case 89: return 89;
    case 96: return 96;
    case 2002:
    case 2004: return 2002;
    case 2008: return 2008;
    default: return 2010;
  }
}

CString ConcreteTableName(int tableEdition) { return CStringFormat("concrete_%d.csv", tableEdition); }
CString RebarTableName(int tableEdition) { return CStringFormat("rebar_%d.csv", tableEdition); }

CString DefaultTableFolder() {
  CString found = paths::FindNoCase(paths::ExeFolder(), "Table");
  return paths::AsFolder(found);
}

int LoadTables(const char* folder) {
  Store& s = TheStore();
  FillBuiltIn(s);
  return TakeFolder(s, folder);
}

void UseBuiltInTables() { FillBuiltIn(TheStore()); }

namespace detail {

const Con_Prop* FindConcrete(int edition, int grade) {
  const EditionTables* t = Editions(edition);
  if (!t) return nullptr;
  auto it = t->concrete.find(grade);
  return it == t->concrete.end() ? nullptr : &it->second;
}

const RebarRow* FindRebar(int edition, int code) {
  const EditionTables* t = Editions(edition);
  if (!t) return nullptr;
  auto it = t->rebar.find(code);
  return it == t->rebar.end() ? nullptr : &it->second;
}

int ConcreteCount(int edition) {
  const EditionTables* t = Editions(edition);
  return t ? static_cast<int>(t->concrete.size()) : 0;
}

int LargestRebarCode(int edition) {
  const EditionTables* t = Editions(edition);
  return t && !t->rebar.empty() ? t->rebar.rbegin()->first : 0;
}

}  // namespace detail
}  // namespace codebook
