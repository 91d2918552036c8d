// The comma-field parser behind vsscanf and sscanf_next. Numbers are read
// without regard to the process locale: a GUI that takes the user's locale must
// not turn "2.5" into 2.
#include <charconv>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "drawkit3d/textfile.h"
#include "mfc/encoding.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool ends_field(char c) { return c == '\0' || c == ',' || c == '\r' || c == '\n'; }

const char* skip_blanks(const char* p) {
  while (is_blank(*p)) ++p;
  return p;
}

enum class Length { None, hh, h, l, ll, L };

struct Conversion {
  bool suppress = false;
  int width = 0;  // 0: none
  Length length = Length::None;
  char conv = '\0';
};

// Parses "%[*][width][.prec][length]conv" starting after the '%'.
const char* parse_conversion(const char* f, Conversion& c) {
  if (*f == '*') {
    c.suppress = true;
    ++f;
  }
  while (*f >= '0' && *f <= '9') c.width = c.width * 10 + (*f++ - '0');
  if (*f == '.') {
    ++f;
    while (*f >= '0' && *f <= '9') ++f;
  }
  if (*f == 'h') {
    c.length = Length::h;
    if (*++f == 'h') {
      c.length = Length::hh;
      ++f;
    }
  } else if (*f == 'l') {
    c.length = Length::l;
    if (*++f == 'l') {
      c.length = Length::ll;
      ++f;
    }
  } else if (*f == 'L' || *f == 'q') {
    c.length = Length::L;
    ++f;
  } else if (*f == 'z' || *f == 'j' || *f == 't') {
    c.length = Length::l;
    ++f;
  }
  c.conv = *f;
  return f;
}

// An integer field; false when none is there.
bool read_integer(const char*& p, int base, bool isUnsigned, long long& value) {
  const char* q = skip_blanks(p);
  bool negative = false;
  if (*q == '+' || *q == '-') negative = *q++ == '-';
  if (base == 16 && q[0] == '0' && (q[1] == 'x' || q[1] == 'X')) q += 2;
  unsigned long long magnitude = 0;
  auto [end, ec] = std::from_chars(q, q + std::strlen(q), magnitude, base);
  if (ec != std::errc() || end == q) return false;
  if (!isUnsigned && magnitude > (negative ? 9223372036854775808ULL : 9223372036854775807ULL)) return false;
  value = negative ? static_cast<long long>(0ULL - magnitude) : static_cast<long long>(magnitude);
  p = end;
  return true;
}

bool read_real(const char*& p, long double& value) {
  const char* q = skip_blanks(p);
  bool negative = false;
  if (*q == '+' || *q == '-') negative = *q++ == '-';
  if (*q == '+' || *q == '-') return false;
  double d = 0;
  auto [end, ec] = std::from_chars(q, q + std::strlen(q), d, std::chars_format::general);
  if (end == q) return false;
  if (ec == std::errc::result_out_of_range) {
    // from_chars leaves d alone then; the C library's answer is the one callers know.
    d = std::strtod(std::string(q, end).c_str(), nullptr);
  } else if (ec != std::errc()) {
    return false;
  }
  value = negative ? -d : d;
  p = end;
  return true;
}

void store_integer(const Conversion& s, va_list& ap, long long v) {
  bool u = s.conv == 'u' || s.conv == 'x' || s.conv == 'X';
  switch (s.length) {
    case Length::hh:
      if (u) *va_arg(ap, unsigned char*) = static_cast<unsigned char>(v);
      else *va_arg(ap, signed char*) = static_cast<signed char>(v);
      break;
    case Length::h:
      if (u) *va_arg(ap, unsigned short*) = static_cast<unsigned short>(v);
      else *va_arg(ap, short*) = static_cast<short>(v);
      break;
    case Length::l:
      if (u) *va_arg(ap, unsigned long*) = static_cast<unsigned long>(v);
      else *va_arg(ap, long*) = static_cast<long>(v);
      break;
    case Length::ll:
    case Length::L:
      if (u) *va_arg(ap, unsigned long long*) = static_cast<unsigned long long>(v);
      else *va_arg(ap, long long*) = v;
      break;
    case Length::None:
      if (u) *va_arg(ap, unsigned*) = static_cast<unsigned>(v);
      else *va_arg(ap, int*) = static_cast<int>(v);
      break;
  }
}

void store_real(const Conversion& s, va_list& ap, long double v) {
  if (s.length == Length::L) *va_arg(ap, long double*) = v;
  else if (s.length == Length::l || s.conv == 'g' || s.conv == 'G') *va_arg(ap, double*) = static_cast<double>(v);
  else *va_arg(ap, float*) = static_cast<float>(v);
}

// The text of a field: up to a comma or the line end, or also up to a blank
// when the format puts a blank after the conversion.
std::string_view read_text(const char*& p, bool stopAtBlank) {
  const char* q = skip_blanks(p);
  const char* e = q;
  while (!ends_field(*e) && !(stopAtBlank && is_blank(*e))) ++e;
  p = e;
  return std::string_view(q, static_cast<size_t>(e - q));
}

// Returns the number of values stored; *consumed receives the bytes of line used.
int scan_fields(const char* line, const char* fmt, va_list& ap, size_t* consumed) {
  int stored = 0;
  const char* p = line;
  const char* f = fmt;
  while (*f) {
    if (is_space(*f)) {
      while (is_space(*f)) ++f;
      while (is_space(*p)) ++p;
      continue;
    }
    if (*f != '%' || f[1] == '%') {
      const char want = *f == '%' ? *++f : *f;
      if (want == ',') p = skip_blanks(p);
      if (*p != want) break;
      ++p;
      ++f;
      continue;
    }
    Conversion s;
    f = parse_conversion(f + 1, s);
    const char conv = s.conv;
    if (conv == '\0' || !std::strchr("diuxXfFeEgGaAscn", conv)) {
      // "%*," and the like: skip one field, leaving the separator to the format.
      if (!s.suppress) break;
      while (!ends_field(*p)) ++p;
      continue;
    }
    ++f;
    if (conv == 'n') {
      if (!s.suppress) *va_arg(ap, int*) = static_cast<int>(p - line);
      continue;
    }
    if (conv == 's') {
      std::string_view text = read_text(p, is_blank(*f));
      if (!s.suppress) {
        if (s.width > 0) text = enc::Utf8Prefix(text, static_cast<size_t>(s.width));
        char* out = va_arg(ap, char*);
        std::memcpy(out, text.data(), text.size());
        out[text.size()] = '\0';
        ++stored;
      }
      continue;
    }
    if (conv == 'c') {
      const size_t n = s.width > 0 ? static_cast<size_t>(s.width) : 1;
      if (std::strlen(p) < n) break;
      if (!s.suppress) {
        std::memcpy(va_arg(ap, char*), p, n);
        ++stored;
      }
      p += n;
      continue;
    }
    if (std::strchr("diuxX", conv)) {
      long long v = 0;
      if (!read_integer(p, (conv == 'x' || conv == 'X') ? 16 : 10, conv != 'd' && conv != 'i', v)) break;
      if (!s.suppress) {
        store_integer(s, ap, v);
        ++stored;
      }
      continue;
    }
    long double v = 0;
    if (!read_real(p, v)) break;
    if (!s.suppress) {
      store_real(s, ap, v);
      ++stored;
    }
  }
  if (consumed) *consumed = static_cast<size_t>(p - line);
  return stored;
}

thread_local size_t g_nextPos = 0;

}  // namespace

int vsscanf(const char* line, const char* fmt, ...) {
  if (!line || !fmt) return 0;
  va_list ap;
  va_start(ap, fmt);
  int n = scan_fields(line, fmt, ap, nullptr);
  va_end(ap);
  return n;
}

void sscanf_next_begin() { g_nextPos = 0; }

int sscanf_next(const char* text, const char* fmt, ...) {
  if (!text || !fmt) return 0;
  const size_t len = std::strlen(text);
  if (g_nextPos > len) g_nextPos = len;
  const char* p = text + g_nextPos;
  while (*p == ',' || is_space(*p)) ++p;
  g_nextPos = static_cast<size_t>(p - text);
  if (!*p) return 0;
  va_list ap;
  va_start(ap, fmt);
  size_t used = 0;
  int n = scan_fields(p, fmt, ap, &used);
  va_end(ap);
  if (n <= 0) return 0;
  g_nextPos += used;
  return n;
}

CString read_one_unit_from_string(const char* text, int& pos) {
  if (!text) {
    pos = 0;
    return CString();
  }
  const int len = static_cast<int>(std::strlen(text));
  if (pos < 0) pos = 0;
  if (pos >= len) {
    pos = len;
    return CString();
  }
  const char* p = text + pos;
  while (is_space(*p)) ++p;
  const char* start = p;
  const char* end = p;
  while (*p && *p != ',') {
    if (is_space(*p)) {
      const char* q = p;
      while (is_space(*q)) ++q;
      // Blanks next to a '*' belong to a repeat unit such as "3 * 0.5".
      const bool joined = (end > start && end[-1] == '*') || *q == '*';
      if (!joined) break;
      p = q;
      continue;
    }
    end = ++p;
  }
  CString unit(start, static_cast<int>(end - start));
  while (is_space(*p)) ++p;
  if (*p == ',') {
    ++p;
    while (is_space(*p)) ++p;
  }
  pos = static_cast<int>(p - text);
  return unit;
}

int FenXi_String1(const char* text, std::vector<int>& list) {
  if (!text) return 1;
  const int len = static_cast<int>(std::strlen(text));
  int pos = 0;
  while (pos < len) {
    const std::string unit = read_one_unit_from_string(text, pos).GetString();
    if (unit.empty()) continue;
    // A range "a~b"; its ends may be negative numbers.
    const size_t tilde = unit.find('~', 1);
    char* end = nullptr;
    const long a = std::strtol(unit.c_str(), &end, 10);
    if (end == unit.c_str()) return 0;
    long b = a;
    if (tilde != std::string::npos) {
      if (static_cast<size_t>(end - unit.c_str()) != tilde) return 0;
      const char* rest = unit.c_str() + tilde + 1;
      b = std::strtol(rest, &end, 10);
      if (end == rest) return 0;
    }
    if (*end != '\0') return 0;
    const long step = a <= b ? 1 : -1;
    if (std::labs(b - a) > 10000) return 0;
    for (long k = a;; k += step) {
      list.push_back(static_cast<int>(k));
      if (k == b) break;
    }
  }
  return 1;
}
