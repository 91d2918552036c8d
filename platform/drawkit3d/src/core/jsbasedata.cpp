#include "drawkit3d/jsbasedata.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "mfc/encoding.h"
#include "mfc/file.h"
#include "mfc/paths.h"

namespace {

constexpr const char* kBlockKey = "##JsBaseData,";
constexpr const char* kNameKey = "##Name";
constexpr const char* kTitleKey = "##Title";
constexpr const char* kResultKey = "##ChaXun,";
constexpr int kBlockVersion = 1;
constexpr int kLineSize = 2048;

bool acceptable_name(const char* name) { return !name || !*name || paths::IsBareName(name); }

// A text as one stored field: no line breaks, and in captions no commas.
std::string stored_field(const CString& text, bool inList) {
  CString t(text);
  t.Replace("\r", " ");
  t.Replace("\n", " ");
  if (inList) t.Replace(",", "，");
  return t.str();
}

// The next line without its line end, as UTF-8; false at the end of the file.
bool next_line(FILE* fp, CString& line) {
  char buf[kLineSize];
  if (!fgets_skip_comment(buf, sizeof buf, fp, nullptr)) return false;
  line = buf;
  line.TrimRight("\r\n");
  return true;
}

bool starts_with(const CString& s, const char* key) { return std::strncmp(s, key, std::strlen(key)) == 0; }

// The text after "<key> " on a keyword line.
CString after_key(const CString& line, const char* key) {
  CString rest = line.Mid(static_cast<int>(std::strlen(key)));
  if (!rest.IsEmpty() && rest[0] == ' ') rest.Delete(0);
  return rest;
}

// The field from pos to the next comma (empty fields count); pos becomes -1 after the last.
CString field(const CString& line, int& pos) {
  if (pos < 0 || pos > line.GetLength()) {
    pos = -1;
    return CString();
  }
  const int comma = line.Find(',', pos);
  CString f = comma < 0 ? line.Mid(pos) : line.Mid(pos, comma - pos);
  pos = comma < 0 ? -1 : comma + 1;
  return f;
}

void report_damaged() { tell_error(201, "数据文件不完整或已损坏，项目基本数据未读入 !"); }

}  // namespace

CJsBaseData::~CJsBaseData() = default;

int CJsBaseData::LoadData(char* path) {
  if (!path || !*path) return 0;
  FILE* fp = std::fopen(ResolveDataPath(path), "rb");
  if (!fp) return 0;
  int ok = LoadData(fp);
  std::fclose(fp);
  if (ok) SetFileName_(path);
  return ok;
}

int CJsBaseData::SaveData(char* path) {
  if (!path || !*path) return 0;
  CSaveFile file;
  FILE* fp = file.Open(ResolveDataPath(path), "wb");
  if (!fp) return 0;
  if (!SaveData(fp)) return 0;
  if (!file.Commit()) return 0;
  SetFileName_(path);
  return 1;
}

int CJsBaseData::SetFileName(CString name) {
  m_strBaseName = name;
  return 1;
}

int CJsBaseData::Is_HNT_GangJin() { return 0; }

int CJsBaseData::SetBiaoShi(FILE* fp, const char* tag) {
  if (!fp || !tag) return 0;
  std::string line = stored_field(CString(tag), false);
  return fprintf_stored(fp, "%s\n", line.c_str()) >= 0 ? 1 : 0;
}

int CJsBaseData::CheckBiaoShi(FILE* fp, const char* tag) {
  if (!fp || !tag || !*tag) return 0;
  CString line;
  if (next_line(fp, line)) {
    line.Trim();
    const int n = static_cast<int>(std::strlen(tag));
    if (std::strncmp(line, tag, static_cast<size_t>(n)) == 0) {
      const char next = line.GetAt(n);
      if (next == '\0' || next == ',' || next == ' ' || next == '\t') return 1;
    }
  }
  tell_error1(201, "文件标识错误，此文件不是%s数据文件 !", tag);
  return 0;
}

int CJsBaseData::SaveData(FILE* fp) {
  if (!fp) return 0;
  const int max = GetResultMax(), n = m_nResultNum < 0 ? 0 : m_nResultNum > max ? max : m_nResultNum;
  fprintf_stored(fp, "%s%d,%d\n", kBlockKey, kBlockVersion, n);
  fprintf_stored(fp, "%s %s\n", kNameKey, stored_field(m_strName, false).c_str());
  fprintf_stored(fp, "%s %s\n", kTitleKey, stored_field(m_strTitle, false).c_str());
  for (int i = 0; i < n; ++i) {
    fprintf_stored(fp, "%s%s,%s,%s", kResultKey, stored_field(m_strResultTitle[i], true).c_str(),
                 stored_field(m_strResultDxf[i], true).c_str(), stored_field(m_strResultRtf[i], true).c_str());
    if (!m_strResultChg[i].IsEmpty()) fprintf_stored(fp, ",%s", stored_field(m_strResultChg[i], true).c_str());
    std::fputc('\n', fp);
  }
  return std::ferror(fp) ? 0 : 1;
}

int CJsBaseData::LoadData(FILE* fp) {
  if (!fp) return 0;
  CString line;
  // Lines an item's reader left unread (a newer file's additions) come before the block.
  bool found = false;
  while (next_line(fp, line))
    if (starts_with(line, kBlockKey)) {
      found = true;
      break;
    }
  int version = 0, count = -1;
  if (!found || vsscanf(line, "##JsBaseData,%d,%d", &version, &count) != 2 || version < 1 || count < 0) {
    report_damaged();
    return 0;
  }
  CString name, title;
  if (!next_line(fp, line) || !starts_with(line, kNameKey)) {
    report_damaged();
    return 0;
  }
  name = after_key(line, kNameKey);
  if (!next_line(fp, line) || !starts_with(line, kTitleKey)) {
    report_damaged();
    return 0;
  }
  title = after_key(line, kTitleKey);

  const int max = GetResultMax();
  CString captions[kMaxResultsWide], dxf[kMaxResultsWide], rtf[kMaxResultsWide], chg[kMaxResultsWide];
  for (int i = 0; i < count; ++i) {
    if (!next_line(fp, line) || !starts_with(line, kResultKey)) {
      report_damaged();
      return 0;
    }
    if (i >= max) continue;  // more than the list holds: the lines are consumed, the list keeps its length
    int pos = static_cast<int>(std::strlen(kResultKey));
    captions[i] = field(line, pos);
    CString* names[3] = {&dxf[i], &rtf[i], &chg[i]};
    for (CString* out : names) {
      *out = field(line, pos);
      out->Trim();
      if (!acceptable_name(*out)) {
        tell_error1(201, "结果文件名不合法，已拒绝: %s", out->GetString());
        out->Empty();
      }
    }
  }
  m_strName = name;
  m_strTitle = title;
  m_nResultNum = count < max ? count : max;
  for (int i = 0; i < kMaxResultsWide; ++i) {
    m_strResultTitle[i] = captions[i];
    m_strResultDxf[i] = dxf[i];
    m_strResultRtf[i] = rtf[i];
    m_strResultChg[i] = chg[i];
  }
  return 1;
}

int CJsBaseData::SetFileName_(const char* path) {
  m_strFileName = path ? path : "";
  return 1;
}

int CJsBaseData::AddResult(const char* caption, const char* dxf, const char* rtf, const char* chg) {
  if (m_nResultNum < 0) m_nResultNum = 0;
  if (m_nResultNum >= GetResultMax()) return 0;
  if (!SetResult(m_nResultNum, caption, dxf, rtf, chg)) return 0;
  ++m_nResultNum;
  return 1;
}

int CJsBaseData::SetResult(int i, const char* caption, const char* dxf, const char* rtf, const char* chg) {
  if (i < 0 || i >= GetResultMax()) return 0;
  if (!acceptable_name(dxf) || !acceptable_name(rtf) || !acceptable_name(chg)) return 0;
  m_strResultTitle[i] = caption ? caption : "";
  m_strResultDxf[i] = dxf ? dxf : "";
  m_strResultRtf[i] = rtf ? rtf : "";
  m_strResultChg[i] = chg ? chg : "";
  return 1;
}

int CJsBaseData::SetResultNum(int n) {
  const int max = GetResultMax();
  m_nResultNum = n < 0 ? 0 : n > max ? max : n;
  return m_nResultNum;
}

int CJsBaseData::WidenResults(int n) {
  m_nResultMax = n < kMaxResults ? kMaxResults : n > kMaxResultsWide ? kMaxResultsWide : n;
  return m_nResultMax;
}

void CJsBaseData::ClearResults() {
  m_nResultNum = 0;
  for (int i = 0; i < kMaxResultsWide; ++i) {
    m_strResultTitle[i].Empty();
    m_strResultDxf[i].Empty();
    m_strResultRtf[i].Empty();
    m_strResultChg[i].Empty();
  }
}

CString CJsBaseData::GetResultTitle(int i) const { return i >= 0 && i < GetResultMax() ? m_strResultTitle[i] : CString(); }
CString CJsBaseData::GetDxfFileName(int i) const { return i >= 0 && i < GetResultMax() ? m_strResultDxf[i] : CString(); }
CString CJsBaseData::GetRtfFileName(int i) const { return i >= 0 && i < GetResultMax() ? m_strResultRtf[i] : CString(); }
CString CJsBaseData::GetChgFileName(int i) const { return i >= 0 && i < GetResultMax() ? m_strResultChg[i] : CString(); }

CString CJsBaseData::QueryFileName(const char* baseName, int entry) {
  CString name;
  name.Format("%s_%d.DAT", baseName ? baseName : "", entry);
  return name;
}

int CJsBaseData::Remove_Result_Files() {
  const int max = GetResultMax(), n = m_nResultNum < max ? m_nResultNum : max;
  const CString folder = paths::AsFolder(G_strWorkPath);
  for (int i = 0; i < n; ++i) {
    for (const CString* name : {&m_strResultDxf[i], &m_strResultRtf[i], &m_strResultChg[i]}) {
      // Names are the item's own result files; anything that reaches out of the folder is left alone.
      if (name->IsEmpty() || !paths::IsBareName(*name)) continue;
      CString path = paths::FindNoCase(folder, *name);
      if (paths::FileExists(path)) std::remove(path);
    }
  }
  return 1;
}

int CJsBaseData::AddExcerpt(const char* begin, const char* end) {
  if (m_nExcerptNum < 0) m_nExcerptNum = 0;
  if (m_nExcerptNum >= kMaxExcerpts) return 0;
  m_strExcerptBegin[m_nExcerptNum] = begin ? begin : "";
  m_strExcerptEnd[m_nExcerptNum] = end ? end : "";
  ++m_nExcerptNum;
  return 1;
}
