// Profile (INI) files on a named file: read in their stored encoding, held
// and handed out in UTF-8, written back whole in GBK through a temporary name.
#include "mfc/profile.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "mfc/encoding.h"

namespace {

bool SameName(const std::string& a, const std::string& b) {
  return CString(a).CompareNoCase(b.c_str()) == 0;
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return std::string();
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

struct ProfileLine {
  std::string text;     // the line as held inside (UTF-8)
  std::string section;  // for "[...]" lines
  std::string key;      // for "key=value" lines
  bool isSection = false, isKey = false;
};

std::vector<ProfileLine> ReadProfile(const char* file) {
  std::vector<ProfileLine> lines;
  FILE* f = file ? std::fopen(file, "rb") : nullptr;
  if (!f) return lines;
  std::string all;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) all.append(buf, n);
  std::fclose(f);
  const enc::StoredEncoding encoding = enc::DecideStoredEncoding(all);
  if (all.compare(0, 3, "\xEF\xBB\xBF") == 0) all.erase(0, 3);
  size_t start = 0;
  while (start < all.size()) {
    size_t nl = all.find('\n', start);
    std::string raw = all.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    start = nl == std::string::npos ? all.size() : nl + 1;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    ProfileLine l;
    l.text = enc::StoredToUtf8(raw, encoding);
    std::string t = Trim(l.text);
    if (!t.empty() && t[0] == '[') {
      size_t close = t.find(']');
      l.isSection = true;
      l.section = Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
    } else if (!t.empty() && t[0] != ';') {
      size_t eq = t.find('=');
      if (eq != std::string::npos) {
        l.isKey = true;
        l.key = Trim(t.substr(0, eq));
      }
    }
    lines.push_back(std::move(l));
  }
  return lines;
}

std::string ValueOf(const ProfileLine& l) {
  std::string t = Trim(l.text);
  std::string v = Trim(t.substr(t.find('=') + 1));
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  return v;
}

// Index of the section line, or -1.
int FindSection(const std::vector<ProfileLine>& lines, const std::string& section) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].isSection && SameName(lines[i].section, section)) return static_cast<int>(i);
  return -1;
}

int SectionEnd(const std::vector<ProfileLine>& lines, int sec) {
  size_t i = static_cast<size_t>(sec) + 1;
  while (i < lines.size() && !lines[i].isSection) ++i;
  return static_cast<int>(i);
}

bool Lookup(const char* file, const char* section, const char* key, std::string& out) {
  std::vector<ProfileLine> lines = ReadProfile(file);
  int sec = FindSection(lines, section ? section : "");
  if (sec < 0) return false;
  int end = SectionEnd(lines, sec);
  for (int i = sec + 1; i < end; ++i)
    if (lines[i].isKey && SameName(lines[i].key, key ? key : "")) {
      out = ValueOf(lines[i]);
      return true;
    }
  return false;
}

bool WriteProfileLines(const char* file, const std::vector<ProfileLine>& lines) {
  std::string out;
  for (const ProfileLine& l : lines) {
    out += enc::Utf8ToGbk(l.text);
    out += "\r\n";
  }
  std::string tmp = std::string(file) + ".tmp~";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  ok = std::fclose(f) == 0 && ok;
  if (!ok || std::rename(tmp.c_str(), file) != 0) {
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

}  // namespace

// ---- profile functions ---------------------------------------------------

CString GetPrivateProfileString(const char* section, const char* key, const char* def, const char* file) {
  std::string v;
  if (Lookup(file, section, key, v)) return CString(v);
  return CString(def ? def : "");
}

DWORD GetPrivateProfileString(const char* section, const char* key, const char* def, char* out, DWORD size,
                              const char* file) {
  if (!out || size == 0) return 0;
  CString v = GetPrivateProfileString(section, key, def, file);
  std::string_view cut = enc::Utf8Prefix(v.str(), size - 1);
  std::copy(cut.begin(), cut.end(), out);
  out[cut.size()] = '\0';
  return static_cast<DWORD>(cut.size());
}

UINT GetPrivateProfileInt(const char* section, const char* key, int def, const char* file) {
  std::string v;
  if (!Lookup(file, section, key, v)) return static_cast<UINT>(def);
  return static_cast<UINT>(std::strtol(v.c_str(), nullptr, 10));
}

BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file) {
  if (!section || !file || !*file) return FALSE;
  std::vector<ProfileLine> lines = ReadProfile(file);
  int sec = FindSection(lines, section);
  if (!key) {
    if (sec < 0) return TRUE;
    lines.erase(lines.begin() + sec, lines.begin() + SectionEnd(lines, sec));
    return WriteProfileLines(file, lines);
  }
  ProfileLine kl;
  kl.isKey = true;
  kl.key = key;
  kl.text = std::string(key) + "=" + (value ? value : "");
  if (sec < 0) {
    if (!value) return TRUE;
    if (!lines.empty() && !Trim(lines.back().text).empty()) lines.push_back(ProfileLine());
    ProfileLine sl;
    sl.isSection = true;
    sl.section = section;
    sl.text = std::string("[") + section + "]";
    lines.push_back(sl);
    lines.push_back(kl);
    return WriteProfileLines(file, lines);
  }
  int end = SectionEnd(lines, sec);
  int lastKey = sec;
  for (int i = sec + 1; i < end; ++i) {
    if (!lines[i].isKey) continue;
    lastKey = i;
    if (SameName(lines[i].key, key)) {
      if (value) lines[i] = kl;
      else lines.erase(lines.begin() + i);
      return WriteProfileLines(file, lines);
    }
  }
  if (!value) return TRUE;
  lines.insert(lines.begin() + lastKey + 1, kl);
  return WriteProfileLines(file, lines);
}

