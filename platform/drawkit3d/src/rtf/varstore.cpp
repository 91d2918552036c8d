#include "drawkit3d/varstore.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "drawkit3d/textfile.h"
#include "mfc/encoding.h"
#include "mfc/file.h"

namespace {

// Block lines of a stored set. The count line lets a reader notice a block cut
// short; values may hold line breaks, so fields are escaped.
const char kBlockBegin[] = "##VarStore,";
const char kBlockEnd[] = "##VarStoreEnd";

std::string Escape(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Unescape(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    char c = s[++i];
    switch (c) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      default: out += c;
    }
  }
  return out;
}

// One line of any length without its end; false at the end of the stream.
bool ReadLine(FILE* fp, std::string& line) {
  line.clear();
  int c;
  bool any = false;
  while ((c = std::fgetc(fp)) != EOF) {
    any = true;
    if (c == '\n') break;
    line += static_cast<char>(c);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

}  // namespace

int CVarStore::SetVar(const char* name, const char* caption, const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  int r = SetVarV(name, caption, fmt, args);
  va_end(args);
  return r;
}

int CVarStore::SetVarV(const char* name, const char* caption, const char* fmt, va_list args) {
  if (!name || !*name) return 0;
  CString value;
  if (fmt) value.FormatV(fmt, args);
  int i = Find(name);
  if (i < 0) {
    m_vars.push_back(Var{name, caption ? caption : "", fmt ? fmt : "", value});
  } else {
    Var& v = m_vars[static_cast<size_t>(i)];
    v.caption = caption ? caption : "";
    v.format = fmt ? fmt : "";
    v.value = value;
  }
  return 1;
}

int CVarStore::Find(const char* name) const {
  if (!name) return -1;
  for (size_t i = 0; i < m_vars.size(); ++i)
    if (m_vars[i].name == name) return static_cast<int>(i);
  return -1;
}

int CVarStore::RemoveVar(const char* name) {
  int i = Find(name);
  if (i < 0) return 0;
  m_vars.erase(m_vars.begin() + i);
  return 1;
}

CString CVarStore::operator[](const char* name) const {
  int i = Find(name);
  return i < 0 ? CString() : m_vars[static_cast<size_t>(i)].value;
}

CString CVarStore::GetTiShi(const char* name) const {
  int i = Find(name);
  return i < 0 ? CString() : m_vars[static_cast<size_t>(i)].caption;
}

CString CVarStore::GetFormat(const char* name) const {
  int i = Find(name);
  return i < 0 ? CString() : m_vars[static_cast<size_t>(i)].format;
}

CString CVarStore::GetNameAt(int i) const {
  return (i >= 0 && i < GetCount()) ? m_vars[static_cast<size_t>(i)].name : CString();
}

CString CVarStore::GetTiShiAt(int i) const {
  return (i >= 0 && i < GetCount()) ? m_vars[static_cast<size_t>(i)].caption : CString();
}

CString CVarStore::GetValueAt(int i) const {
  return (i >= 0 && i < GetCount()) ? m_vars[static_cast<size_t>(i)].value : CString();
}

CVarStore& CVarStore::operator+=(const CVarStore& other) {
  if (&other == this) {
    std::vector<Var> copy = other.m_vars;
    m_vars.insert(m_vars.end(), copy.begin(), copy.end());
  } else {
    m_vars.insert(m_vars.end(), other.m_vars.begin(), other.m_vars.end());
  }
  return *this;
}

int CVarStore::SaveData(FILE* fp) const {
  if (!fp) return 0;
  std::fprintf(fp, "%s%d\n", kBlockBegin, GetCount());
  for (const Var& v : m_vars) {
    std::string line = Escape(v.name.str()) + '\t' + Escape(v.caption.str()) + '\t' + Escape(v.format.str()) +
                       '\t' + Escape(v.value.str());
    fprintf_stored(fp, "%s\n", line.c_str());
  }
  std::fprintf(fp, "%s\n", kBlockEnd);
  return std::ferror(fp) ? 0 : 1;
}

int CVarStore::LoadData(FILE* fp) {
  if (!fp) return 0;
  std::string line;
  // Blank lines before the block are tolerated; anything else is not a block.
  do {
    if (!ReadLine(fp, line)) return 0;
  } while (line.empty());
  if (line.compare(0, sizeof kBlockBegin - 1, kBlockBegin) != 0) return 0;
  const char* countText = line.c_str() + sizeof kBlockBegin - 1;
  char* end = nullptr;
  long count = std::strtol(countText, &end, 10);
  if (end == countText || count < 0 || count > 1000000) return 0;

  const std::optional<enc::StoredEncoding> encoding = StoredEncodingOfStream(fp);
  std::vector<Var> vars;
  vars.reserve(static_cast<size_t>(count));
  for (long n = 0; n < count; ++n) {
    if (!ReadLine(fp, line) || line == kBlockEnd) return 0;
    std::string text = encoding ? enc::StoredToUtf8(line, *encoding) : enc::StoredToUtf8(line);
    std::string fields[4];
    size_t start = 0;
    for (int f = 0; f < 4; ++f) {
      size_t tab = f < 3 ? text.find('\t', start) : std::string::npos;
      if (f < 3 && tab == std::string::npos) return 0;
      fields[f] = Unescape(text.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
      start = tab + 1;
    }
    if (fields[0].empty()) return 0;
    vars.push_back(Var{fields[0], fields[1], fields[2], fields[3]});
  }
  if (!ReadLine(fp, line) || line != kBlockEnd) return 0;
  m_vars = std::move(vars);
  return 1;
}
