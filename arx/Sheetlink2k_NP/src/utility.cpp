/*
 * Collects helpers for field-based text files, tracing, string conversion and finding or messaging
 * a host window. CVrFileIO uses the same StreamIO calls for reading and writing, so one sequence
 * of calls defines the file layout in both directions. Written data goes to a temporary file that
 * Close moves over the target. The string helpers convert between UTF-8 and UTF-16, and
 * SendStrCopyDataToWnd builds its wide message on them.
 */
#include "sheetlink/utility.h"

#include <new>

#include <sys/syscall.h>
#include <unistd.h>

#include <cctype>
#include <cinttypes>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace VrShareArxFun {

namespace {
constexpr std::size_t kFieldLimit = 500;
// Buffers are one character larger for the terminator; longer trace output is cut.
constexpr std::size_t kTraceLimit = 4095;
// Marks a separator (or itself) that belongs to a text. A control character
// no text file holds, so files written before texts were marked read as they did.
constexpr char kEscape = '\x1b';
}  // namespace

CVrFileIO::~CVrFileIO() { Close(); }

int CVrFileIO::Open(const char* path, EVrFileIOType type) {
  // Comes before m_type changes, because Close uses the old type to decide whether a temporary
  // file must be moved.
  Close();
  m_type = type;
  if (!path || !*path) return 0;
  if (type == eFileIOWrite) {
    m_target = path;
    // Lies beside the target, so the rename stays within one directory. mkstemp replaces the X
    // characters in place, and m_temp then holds the real name.
    m_temp = m_target + ".XXXXXX";
    const int fd = mkstemp(m_temp.data());
    if (fd < 0) return 0;
    m_file = fdopen(fd, "w");
    if (!m_file) {
      ::close(fd);
      std::remove(m_temp.c_str());
      return 0;
    }
    return 1;
  }
  m_file = std::fopen(path, "rb");
  return m_file ? 1 : 0;
}

int CVrFileIO::Close() {
  m_positions.clear();
  if (!m_file) return 0;
  // The error state has to be read before fclose, after which the stream no longer exists. fclose
  // can itself fail while flushing the last data.
  const bool failed = std::ferror(m_file) != 0;
  const int closed = std::fclose(m_file);
  m_file = nullptr;
  if (m_type != eFileIOWrite || m_temp.empty()) return closed;
  std::error_code ec;
  // After a write error the temporary file is discarded and the previous target stays as it was.
  if (failed || closed != 0)
    std::filesystem::remove(m_temp, ec);
  else
    std::filesystem::rename(m_temp, m_target, ec);
  if (ec) std::filesystem::remove(m_temp, ec);
  m_temp.clear();
  return failed || closed != 0 || ec ? -1 : 0;
}

std::string CVrFileIO::ReadString(char sep) {
  std::string field;
  if (!m_file || m_type != eFileIORead) return field;
  int c;
  while (field.size() < kFieldLimit && (c = std::fgetc(m_file)) != EOF) {
    // The character after the mark is taken literally, so a separator inside a text does not end
    // the field.
    if (c == kEscape) {
      const int next = std::fgetc(m_file);
      if (next == EOF) break;
      field += static_cast<char>(next);
      continue;
    }
    // fgetc returns bytes as 0 to 255, so a separator above 127 would never match as a signed
    // char.
    if (c == static_cast<unsigned char>(sep)) break;
    field += static_cast<char>(c);
  }
  // Lines ending in CR LF read the same as lines ending in LF.
  if (sep == '\n')
    while (!field.empty() && field.back() == '\r') field.pop_back();
  return field;
}

void CVrFileIO::WriteText(const std::string& s, char sep) {
  for (char c : s) {
    // With ',' as separator, the text a,b is written as a, mark, comma, b and then the closing
    // comma. The reader has to use the same separator.
    if (c == kEscape || c == sep) std::fputc(kEscape, m_file);
    std::fputc(c, m_file);
  }
  std::fputc(sep, m_file);
}

void CVrFileIO::WriteReal(double v, char sep, bool narrow) {
  // Six decimals whenever they give the value back as the reader takes it (a
  // float field is narrowed again); only a value they would cut gets the
  // shortest text that reads back.
  auto readsBack = [&](const char* text) {
    const double r = std::strtod(text, nullptr);
    return narrow ? static_cast<float>(r) == static_cast<float>(v) : r == v;
  };
  char buf[64];
  // A number too long for buf is cut, fails the test below and falls through to the short form.
  std::snprintf(buf, sizeof buf, "%f", v);
  // 0.5 stays "0.500000", while 1e-7 would become "0.000000" and is written as "1e-07". 17 digits
  // are enough for any finite double; NaN never compares equal and simply runs the loop to its
  // end.
  for (int digits = 1; !readsBack(buf) && digits <= 17; ++digits)
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
  std::fprintf(m_file, "%s%c", buf, sep);
}

void CVrFileIO::StreamIO(int& v, char sep) {
  if (!m_file) return;
  if (m_type == eFileIORead)
    v = std::atoi(ReadString(sep).c_str());
  else
    std::fprintf(m_file, "%d%c", v, sep);
}

// The unnamed bool takes no part in the work; it keeps this overload apart from the int one where
// both types are the same.
void CVrFileIO::StreamIO(std::int32_t& v, char sep, bool) {
  if (!m_file) return;
  if (m_type == eFileIORead) {
    const long long r = std::atoll(ReadString(sep).c_str());
    // Out-of-range numbers are clamped instead of wrapping: 3000000000 becomes 2147483647.
    v = r > INT32_MAX ? INT32_MAX : r < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(r);
  } else {
    std::fprintf(m_file, "%" PRId32 "%c", v, sep);
  }
}

void CVrFileIO::StreamIO(float& v, char sep) {
  if (!m_file) return;
  if (m_type == eFileIORead)
    v = static_cast<float>(std::strtod(ReadString(sep).c_str(), nullptr));
  else
    WriteReal(v, sep, true);
}

void CVrFileIO::StreamIO(double& v, char sep) {
  if (!m_file) return;
  if (m_type == eFileIORead)
    v = std::strtod(ReadString(sep).c_str(), nullptr);
  else
    WriteReal(v, sep, false);
}

void CVrFileIO::StreamIO(std::string& v, char sep) {
  if (!m_file) return;
  if (m_type == eFileIORead)
    v = ReadString(sep);
  else
    WriteText(v, sep);
}

int CVrFileIO::StreamIO(char* buf, std::size_t size, char sep) {
  if (!m_file || !buf) return 0;
  if (m_type == eFileIOWrite) {
    // strnlen stops at size, so a full buffer without a terminator can be written.
    WriteText(std::string(buf, strnlen(buf, size)), sep);
    return 1;
  }
  const std::string s = ReadString(sep);
  // The terminator needs room too: 8 bytes hold 7 characters. A text that does not fit returns 0
  // and leaves buf unchanged, though its field has been read.
  if (s.size() + 1 > size) return 0;
  std::memcpy(buf, s.c_str(), s.size() + 1);
  return 1;
}

int CVrFileIO::PushPosition() {
  if (!m_file) return 0;
  // Positions form a stack: the last one pushed is the first restored, and Close discards the
  // rest.
  m_positions.push_back(std::ftell(m_file));
  return 1;
}

int CVrFileIO::PopPosition() {
  if (!m_file || m_positions.empty()) return 0;
  std::fseek(m_file, m_positions.back(), SEEK_SET);
  m_positions.pop_back();
  return 1;
}

void CVrFileIO::StreamIOFileVersion(int& v, char sep) {
  StreamIO(v, sep);
  // Kept in both directions, so m_version matches the file being read or written.
  m_version = v;
}

bool CVrTrace::m_bTraceFullPath = false;
bool CVrTrace::m_bTraceThreadId = true;
std::string CVrTrace::m_strFileName;

void CVrTrace::operator()(const char* format, ...) const {
  // The caller's message is formatted on its own and the prefix added as
  // plain text, so a '%' in a source path never reads an argument.
  char message[kTraceLimit + 1] = "";
  va_list ap;
  va_start(ap, format);
  std::vsnprintf(message, sizeof message, format ? format : "", ap);
  va_end(ap);
  std::string file = m_file ? m_file : "";
  if (!m_bTraceFullPath) {
    const auto cut = file.find_last_of("/\\");
    if (cut != std::string::npos) file = file.substr(cut + 1);
  }
  char line[kTraceLimit + 1];
  if (m_bTraceThreadId)
    std::snprintf(line, sizeof line, "%s(%d) : [%X] %s", file.c_str(), m_line,
                  static_cast<unsigned>(syscall(SYS_gettid)), message);
  else
    std::snprintf(line, sizeof line, "%s(%d) : %s", file.c_str(), m_line, message);
  if (!m_strFileName.empty()) {
    // Opened and closed for each message, so nothing stays buffered between calls. If opening,
    // writing or closing fails, the line goes to stderr. No line break is added; the format has to
    // bring its own.
    if (FILE* f = std::fopen(m_strFileName.c_str(), "ab")) {
      const std::size_t n = std::strlen(line);
      const bool ok = std::fwrite(line, 1, n, f) == n;
      if (std::fclose(f) == 0 && ok) return;
    }
  }
  std::fputs(line, stderr);
}

}  // namespace VrShareArxFun

namespace VrShareMfcFun {

int Str_IsNumString(const char* text, int base) {
  if (!text || !*text) return 0;
  if (base != 2 && base != 8 && base != 10 && base != 16) return 0;
  // The point and the digits of the base, upper case (lower case is raised to it).
  const std::string allowed = std::string(".0123456789ABCDEF").substr(0, static_cast<std::size_t>(base) + 1);
  const char* p = text;
  if (*p == '-' || *p == '+') ++p;
  int points = 0;
  for (; *p; ++p) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    if (allowed.find(c) == std::string::npos) return 0;
    if (c == '.') ++points;
  }
  return points > 1 ? 0 : 1;
}

void DelReomvePtrArrayObject(std::vector<void*>& list) {
  for (void*& p : list) {
    // Frees the storage without running a destructor, so the entries must be raw memory from
    // operator new.
    if (p) ::operator delete(p);
    p = nullptr;
  }
  list.clear();
}

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// A byte that starts no well-formed sequence, or a sequence cut short, stands
// as one replacement character, as the system's conversion without flags
// does: the rest of the text still converts.
std::u16string ToWide(const unsigned char* p) {
  std::u16string r;
  while (*p) {
    char32_t c;
    int more;
    char32_t least;
    if (*p < 0x80) {
      c = *p, more = 0, least = 0;
    } else if ((*p & 0xE0) == 0xC0) {
      // least is the smallest code point that needs this length; it exposes overlong forms such as
      // C0 80, which would decode to 0.
      c = *p & 0x1F, more = 1, least = 0x80;
    } else if ((*p & 0xF0) == 0xE0) {
      c = *p & 0x0F, more = 2, least = 0x800;
    } else if ((*p & 0xF8) == 0xF0) {
      c = *p & 0x07, more = 3, least = 0x10000;
    } else {
      r.push_back(static_cast<char16_t>(kReplacement));
      ++p;
      continue;
    }
    const unsigned char* q = p + 1;
    int i = 0;
    // The terminator is not a continuation byte, so the loop cannot run past the end of the text.
    for (; i < more && (*q & 0xC0) == 0x80; ++i, ++q) c = (c << 6) | (*q & 0x3F);
    if (i < more || c < least || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) {
      r.push_back(static_cast<char16_t>(kReplacement));
      // Skips one byte and examines the next afresh: E4 B8 41 gives two replacement characters and
      // then 'A'.
      ++p;
      continue;
    }
    p = q;
    if (c >= 0x10000) {
      // U+1F600 leaves 0xF600 here, which splits into D83D and DE00.
      c -= 0x10000;
      r.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      r.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      r.push_back(static_cast<char16_t>(c));
    }
  }
  return r;
}

// A surrogate without its partner stands as one replacement character.
std::string ToMultiByte(const unsigned short* p) {
  std::string r;
  for (; *p; ++p) {
    char32_t c = *p;
    // Reading p[1] is within bounds because *p is not the terminator. A valid pair is consumed
    // whole by the ++p below.
    if (c >= 0xD800 && c < 0xDC00 && p[1] >= 0xDC00 && p[1] < 0xE000)
      c = 0x10000 + ((c - 0xD800) << 10) + (*++p - 0xDC00);
    else if (c >= 0xD800 && c < 0xE000)
      c = kReplacement;
    if (c < 0x80) {
      r.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      r.push_back(static_cast<char>(0xC0 | (c >> 6)));
      r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      r.push_back(static_cast<char>(0xE0 | (c >> 12)));
      r.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      r.push_back(static_cast<char>(0xF0 | (c >> 18)));
      r.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      r.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return r;
}

}  // namespace

// The caller releases out with delete[]. The result counts units without the terminator, so 0 can
// also mean an empty text, for which out is still allocated. A null text leaves out untouched.
int Str_MultiByteToWideChar(const char* text, unsigned short*& out) {
  if (!text) return 0;
  const std::u16string w = ToWide(reinterpret_cast<const unsigned char*>(text));
  out = new (std::nothrow) unsigned short[w.size() + 1];
  if (!out) return 0;
  std::copy(w.begin(), w.end(), out);
  out[w.size()] = 0;
  return static_cast<int>(w.size());
}

// Same ownership as the reverse conversion; the result counts bytes, not characters.
int Str_WideCharToMultiByte(const unsigned short* text, char*& out) {
  if (!text) return 0;
  const std::string m = ToMultiByte(text);
  out = new (std::nothrow) char[m.size() + 1];
  if (!out) return 0;
  std::copy(m.begin(), m.end(), out);
  out[m.size()] = 0;
  return static_cast<int>(m.size());
}

std::string Str_Format(const char* format, ...) {
  if (!format) return {};
  va_list ap;
  va_start(ap, format);
  va_list copy;
  // The measuring pass uses up its argument list, so it works on a copy and leaves ap for the real
  // one.
  va_copy(copy, ap);
  const int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string s;
  if (n > 0) {
    // One extra character takes the terminator that vsnprintf writes; it is trimmed off
    // afterwards.
    s.resize(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(s.data(), s.size(), format, ap);
    s.resize(static_cast<std::size_t>(n));
  }
  va_end(ap);
  return s;
}

int GetAutoCadRelease(const char* title) {
  static const struct {
    const char* prefix;
    int release;
  } years[] = {{"AutoCAD 2002", 150}, {"AutoCAD 2000", 150}, {"AutoCAD 2004", 160}, {"AutoCAD 2005", 161},
               {"AutoCAD 2006", 162}, {"AutoCAD 2007", 170}, {"AutoCAD 2008", 171}, {"AutoCAD 2009", 172},
               {"AutoCAD 2010", 180}, {"AutoCAD 2011", 181}, {"AutoCAD 2012", 182}, {"AutoCAD 2013", 190}};
  const std::string t = title ? title : "";
  if (t.rfind("AutoCAD", 0) != 0) return 0;
  // Titles that start with the name but not with a year from 2000 on count as 140; a year missing
  // from the table gives 0.
  if (t.rfind("AutoCAD 2", 0) != 0) return 140;
  for (const auto& y : years)
    if (t.rfind(y.prefix, 0) == 0) return y.release;
  return 0;
}

int FindAutoCadWindow(const std::vector<std::string>& titles) {
  for (std::size_t i = 0; i < titles.size(); ++i) {
    const std::string& t = titles[i];
    // Comparing at position 0 accepts the name only at the start of the title. The first match in
    // list order wins.
    if (t.empty() || t.rfind("AutoCAD", 0) != 0) continue;
    // The host's text window, in its English and its Chinese title.
    if (t.rfind("AutoCAD Text", 0) == 0 || t.rfind("AutoCAD 文本", 0) == 0) continue;
    return static_cast<int>(i);
  }
  return -1;
}

int GetAutoCadWnd(arx::Window*& wnd, int& release) {
  wnd = nullptr;
  release = 0;
  return 0;
}

long SendStrCopyDataToWnd(arx::Window* wnd, const char* text, int wide) {
  if (!wnd || !text) return 0;
  arx::CopyData d;
  d.data = 1;
  if (wide) {
    unsigned short* w = nullptr;
    const int n = Str_MultiByteToWideChar(text, w);
    for (int i = 0; w && i < n; ++i) {
      // Low byte first: U+4E2D is sent as 2D 4E. Two zero bytes end the text.
      d.bytes.push_back(static_cast<unsigned char>(w[i] & 0xFF));
      d.bytes.push_back(static_cast<unsigned char>(w[i] >> 8));
    }
    delete[] w;
    d.bytes.insert(d.bytes.end(), 2, 0);
  } else {
    // The added 1 includes the terminating zero in the message.
    d.bytes.assign(text, text + std::strlen(text) + 1);
  }
  return wnd->Receive(std::move(d));
}

}  // namespace VrShareMfcFun
