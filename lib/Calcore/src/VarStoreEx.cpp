#include "calcore/VarStoreEx.h"

#include <cstdarg>
#include <cstring>

#include "drawkit3d/rtf.h"

CVarStore_Ex G_vsNewJss;

bool CVarStore_Ex::TypeMatches(const CVarStore& entry, const char* type) {
  return type && entry.GetTiShi("TYPE").CompareNoCase(type) == 0;
}

int CVarStore_Ex::AddVar(const char* type, const char* kind, const char* fmt, ...) {
  if (!m_bNewJss || !type) return 0;
  // The line is formatted without a size limit and handed on as an argument
  // of "%s", so its percent signs are kept as they are and nothing is cut.
  CString line;
  if (fmt) {
    va_list args;
    va_start(args, fmt);
    line.FormatV(fmt, args);
    va_end(args);
  }
  m_vsCurLine.Clear();
  m_vsCurLine.SetVar("TYPE", type, "%s", "");
  int result = m_vsCurLine.SetVar(type, kind ? kind : "", "%s", line.GetString());
  m_aEntry.push_back(m_vsCurLine);
  return result;
}

int CVarStore_Ex::SetIndex(const char* key, int value) {
  if (!key || !m_bNewJss) return 0;
  m_mapIndex[key] = value;
  return 1;
}

int CVarStore_Ex::GetIndex(const char* key, int& value) const {
  if (!key) return 0;
  auto it = m_mapIndex.find(key);
  if (it == m_mapIndex.end()) return 0;
  value = it->second;
  return 1;
}

int CVarStore_Ex::WriteJss(CRTF* rtf, const char* type) const {
  if (!rtf) return 0;
  for (const CVarStore& entry : m_aEntry) {
    if (!TypeMatches(entry, type)) continue;
    CString key = entry.GetTiShi("TYPE");
    CString kind = entry.GetTiShi(key);
    CString value = entry[key];
    if (kind.CompareNoCase("InsertText") == 0) {
      if (value.IsEmpty() || value[value.GetLength() - 1] != '\n') value += "\n";
      rtf->InsertText("%s", value.GetString());
    } else if (kind.CompareNoCase("InsertFormula") == 0) {
      rtf->InsertText("%s", "    ");
      rtf->InsertFormula(value);
    } else {
      rtf->InsertText("    *** Wrong VarStore ***\n");
    }
  }
  return 1;
}

void CVarStore_Ex::ClearEx() {
  m_aEntry.clear();
  m_vsCurLine.Clear();
  m_mapIndex.clear();
}

int CVarStore_Ex::GetKeyVarStore(const char* type, CVarStore& out) const {
  if (&out == this) {
    CVarStore copy;
    int r = GetKeyVarStore(type, copy);
    out = copy;
    return r;
  }
  out.Clear();
  if (!type) return 0;
  for (const CVarStore& entry : m_aEntry)
    if (TypeMatches(entry, type)) out += entry;
  return 1;
}

int CVarStore_Ex::GetKeyVarStoreEx(const char* type, CVarStore_Ex& out) const {
  if (&out == this) {
    CVarStore_Ex copy;
    int r = GetKeyVarStoreEx(type, copy);
    out.ClearEx();
    out.m_aEntry = std::move(copy.m_aEntry);
    return r;
  }
  out.ClearEx();
  if (!type) return 0;
  for (const CVarStore& entry : m_aEntry)
    if (TypeMatches(entry, type)) out.m_aEntry.push_back(entry);
  return 1;
}

int CVarStore_Ex::ClearKeyVarStore(const char* type) {
  if (!type) return 0;
  size_t i = 0;
  while (i < m_aEntry.size()) {
    if (TypeMatches(m_aEntry[i], type))
      m_aEntry.erase(m_aEntry.begin() + static_cast<std::ptrdiff_t>(i));  // the next entry moves here
    else
      ++i;
  }
  return 1;
}

int CVarStore_Ex::DoublePercent(char* text) {
  if (!text) return 0;
  size_t len = std::strlen(text);
  size_t signs = 0;
  for (size_t i = 0; i < len; ++i)
    if (text[i] == '%') ++signs;
  if (!signs) return 0;
  // From the end backwards, so every byte moves once.
  size_t dst = len + signs;
  text[dst] = '\0';
  for (size_t src = len; src-- > 0;) {
    text[--dst] = text[src];
    if (text[src] == '%') text[--dst] = '%';
  }
  return static_cast<int>(signs);
}

int CVarStore_Ex::DoublePercent(char* text, size_t bufSize) {
  if (!text || bufSize == 0) return 0;
  size_t len = strnlen(text, bufSize);
  if (len == bufSize) return -1;  // not terminated within the buffer
  size_t signs = 0;
  for (size_t i = 0; i < len; ++i)
    if (text[i] == '%') ++signs;
  if (len + signs + 1 > bufSize) return -1;
  return DoublePercent(text);
}

int CVarStore_Ex::DoublePercent(CString& text) { return text.Replace("%", "%%"); }

int ReplayRecordedBook(CRTF* rtf, const char* key) {
  if (!rtf || !key) return 0;
  for (int i = 0; i < G_vsNewJss.GetEntryCount(); ++i) {
    const CVarStore& e = G_vsNewJss.GetEntry(i);
    if (!CVarStore_Ex::TypeMatches(e, key)) continue;
    const CString kind = e.GetTiShi(key);
    const CString text = e.GetValue(key);
    if (kind == "InsertText") {
      // Passed as an argument, never as a format: a line of any length and
      // with any percent signs is written whole and as recorded.
      rtf->InsertText("%s\n", text.GetString());
    } else if (kind == "InsertFormula") {
      rtf->InsertText("　　");
      rtf->InsertFormula(text.GetString());
    } else {
      rtf->InsertText("\n?????error??????\n");
    }
  }
  return 1;
}
