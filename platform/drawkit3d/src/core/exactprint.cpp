// Numbers of data files that read back to the value that was written.
#include <charconv>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

#include "drawkit3d/exactprint.h"

namespace {

// The shortest text that reads back to v: a float's when v is one (what a
// float argument becomes in a variadic call), a double's otherwise.
void AppendExact(std::string& out, double v) {
  char buf[64];
  const float f = static_cast<float>(v);
  const auto r = static_cast<double>(f) == v ? std::to_chars(buf, buf + sizeof buf, f)
                                             : std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

// Whether a reader taking the text as the writer's type gets v back: a float
// (what a float argument becomes in a variadic call) reads as a float.
bool ReadsBack(const std::string& text, double v) {
  char* end = nullptr;
  const float f = static_cast<float>(v);
  if (static_cast<double>(f) == v) return std::strtof(text.c_str(), &end) == f;
  return std::strtod(text.c_str(), &end) == v;
}

// The width of a conversion's field (its digits after the flags), 0 if none.
size_t FieldWidth(const char* conversion) {
  while (*conversion && std::strchr("-+ #0", *conversion)) ++conversion;
  size_t width = 0;
  while (*conversion >= '0' && *conversion <= '9') width = width * 10 + size_t(*conversion++ - '0');
  return width;
}

void AppendFormatted(std::string& out, const char* conversion, ...) {
  va_list ap;
  va_start(ap, conversion);
  char small[256];
  va_list copy;
  va_copy(copy, ap);
  const int n = std::vsnprintf(small, sizeof small, conversion, copy);
  va_end(copy);
  if (n >= 0 && static_cast<size_t>(n) < sizeof small) {
    out.append(small, static_cast<size_t>(n));
  } else if (n > 0) {
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(big.data(), big.size(), conversion, ap);
    out.append(big.data(), static_cast<size_t>(n));
  }
  va_end(ap);
}

std::string FormatExact(const char* fmt, va_list ap) {
  std::string out;
  if (!fmt) return out;
  for (const char* p = fmt; *p;) {
    if (*p != '%') {
      out += *p++;
      continue;
    }
    const char* start = p++;
    if (*p == '%') {
      out += '%';
      ++p;
      continue;
    }
    while (*p && std::strchr("-+ #0", *p)) ++p;
    int stars = 0, star[2] = {0, 0};
    auto digitsOrStar = [&] {
      if (*p == '*') {
        if (stars < 2) star[stars] = va_arg(ap, int);
        ++stars, ++p;
      } else {
        while (*p >= '0' && *p <= '9') ++p;
      }
    };
    digitsOrStar();
    const bool precision = *p == '.';
    if (precision) ++p, digitsOrStar();
    const char* length = p;
    while (*p && std::strchr("hlLqjzt", *p)) ++p;
    const std::string len(length, p);
    const char conv = *p ? *p++ : '\0';
    std::string conversion(start, p);
    if (conv == 'f' && len != "L" && stars == 0) {
      // The format's own text where it reads back to the value; where its
      // decimals would cut what the value holds, the shortest text that does.
      const double v = va_arg(ap, double);
      std::string text;
      AppendFormatted(text, conversion.c_str(), v);
      if (!ReadsBack(text, v)) {
        text.clear();
        AppendExact(text, v);
        const size_t width = FieldWidth(start + 1);
        if (text.size() < width) {
          const bool left = std::string(start + 1, p).find('-') != std::string::npos;
          text.insert(left ? text.end() : text.begin(), width - text.size(), ' ');
        }
      }
      out += text;
      continue;
    }
    auto put = [&](auto value) {
      if (stars == 0) AppendFormatted(out, conversion.c_str(), value);
      else if (stars == 1) AppendFormatted(out, conversion.c_str(), star[0], value);
      else AppendFormatted(out, conversion.c_str(), star[0], star[1], value);
    };
    switch (conv) {
      case 'd': case 'i': case 'o': case 'u': case 'x': case 'X':
        if (len == "l") put(va_arg(ap, long));
        else if (len == "ll" || len == "q" || len == "j") put(va_arg(ap, long long));
        else if (len == "z" || len == "t") put(va_arg(ap, size_t));
        else put(va_arg(ap, int));
        break;
      case 'c': put(va_arg(ap, int)); break;
      case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A':
        if (len == "L") put(va_arg(ap, long double));
        else put(va_arg(ap, double));
        break;
      case 's': put(va_arg(ap, const char*)); break;
      case 'p': put(va_arg(ap, void*)); break;
      default: out.append(start, p); break;  // not a conversion: kept as text
    }
  }
  return out;
}

}  // namespace

int vfprintf_exact(FILE* fp, const char* fmt, va_list ap) {
  if (!fp || !fmt) return EOF;
  va_list copy;
  va_copy(copy, ap);
  const std::string text = FormatExact(fmt, copy);
  va_end(copy);
  return std::fputs(text.c_str(), fp) < 0 ? EOF : static_cast<int>(text.size());
}

int fprintf_exact(FILE* fp, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  const int n = vfprintf_exact(fp, fmt, ap);
  va_end(ap);
  return n;
}
