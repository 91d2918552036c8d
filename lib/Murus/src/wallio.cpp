#include "murus/wallio.h"

#include <cstdarg>
#include <cstring>
#include <algorithm>

#include <sys/stat.h>

#include "drawkit3d/exactprint.h"
#include "mfc/encoding.h"

namespace murus::io {

namespace {
constexpr const char* kCommentMark = "##";
constexpr const char* kBaseBlockMark = "##JsBaseData";

// Conversions of a format, not counting literal percent signs and skipped fields.
int CountConversions(const char* fmt) {
  int n = 0;
  for (const char* p = fmt; *p; ++p) {
    if (*p != '%') continue;
    if (p[1] == '%') {
      ++p;
      continue;
    }
    if (p[1] != '*') ++n;
  }
  return n;
}

int CountFields(const std::string& line) {
  if (line.find_first_not_of(" \t") == std::string::npos) return 0;
  int n = 1;
  for (char c : line)
    if (c == ',') ++n;
  return n;
}

bool ReadRawLine(FILE* fp, std::string& out) {
  out.clear();
  int c;
  bool any = false;
  while ((c = std::fgetc(fp)) != EOF) {
    any = true;
    if (c == '\n') break;
    out.push_back(static_cast<char>(c));
  }
  if (!out.empty() && out.back() == '\r') out.pop_back();
  return any;
}
}  // namespace

bool Reader::Next() {
  m_line.clear();
  m_bHave = false;
  if (!m_fp || m_bAtEnd) return false;
  std::string raw;
  for (;;) {
    long pos = std::ftell(m_fp);
    if (!ReadRawLine(m_fp, raw)) {
      m_bAtEnd = true;
      return false;
    }
    if (raw.compare(0, std::strlen(kBaseBlockMark), kBaseBlockMark) == 0) {
      // The base block belongs to the data-object base: leave it in place.
      std::fseek(m_fp, pos, SEEK_SET);
      m_bAtEnd = true;
      return false;
    }
    ++m_nLine;
    if (m_nLine == 1 && raw.compare(0, 3, "\xEF\xBB\xBF") == 0) raw.erase(0, 3);
    if (raw.compare(0, std::strlen(kCommentMark), kCommentMark) == 0) continue;
    m_line = enc::StoredToUtf8(raw);
    m_bHave = true;
    return true;
  }
}

long long Reader::BytesLeft() {
  if (!m_fp) return 0;
  if (m_nFileSize == -2) {
    struct stat st {};
    m_nFileSize = (fstat(fileno(m_fp), &st) == 0 && S_ISREG(st.st_mode)) ? static_cast<long long>(st.st_size) : -1;
  }
  if (m_nFileSize < 0) return -1;
  const long pos = std::ftell(m_fp);
  return pos < 0 ? 0 : std::max(0LL, m_nFileSize - pos);
}

bool Reader::Holds(long long lines) {
  if (lines <= 0) return true;
  const long long left = m_bAtEnd ? 0 : BytesLeft();
  if (left < 0 || lines <= left) return true;
  MarkDamaged();
  // Nothing after an impossible count can be trusted; later scans find no line.
  m_bAtEnd = true;
  m_line.clear();
  m_bHave = false;
  return false;
}

void Reader::Skip(long long n) {
  if (!Holds(n)) return;
  for (long long i = 0; i < n; ++i)
    if (!Next()) {
      MarkDamaged();
      return;
    }
}

void Reader::MarkDamaged() {
  if (!m_bDamaged) m_nDamagedLine = m_nLine;
  m_bDamaged = true;
}

void Reader::CheckFields(const char* fmt, int stored) {
  // A line of an older form simply ends early; a value that is there but cannot
  // be read means the file is damaged.
  const int wanted = CountConversions(fmt);
  if (stored < wanted && stored < CountFields(m_line)) {
    // A trailing empty field after the last comma is how the writers end some lines.
    const size_t last = m_line.find_last_not_of(" \t");
    if (!(stored == CountFields(m_line) - 1 && last != std::string::npos && m_line[last] == ',')) MarkDamaged();
  }
}

void Writer::Line(const char* fmt, ...) {
  if (!m_fp) {
    m_bFailed = true;
    return;
  }
  // A value the format's decimals would cut is written with the digits that keep it.
  va_list ap;
  va_start(ap, fmt);
  if (vfprintf_exact(m_fp, fmt, ap) == EOF) m_bFailed = true;
  va_end(ap);
}

bool IsStorableText(const char* text) {
  if (!text) return true;
  return std::strchr(text, ',') == nullptr &&
         std::strchr(text, '\n') == nullptr && std::strchr(text, '\r') == nullptr;
}

const char* NameAt(const char* const* table, int count, int index) {
  return (index >= 0 && index < count) ? table[index] : "";
}

}  // namespace murus::io
