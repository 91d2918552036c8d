// A line of the calculation book; nothing when the calculation runs without a book.
#pragma once

#include <cstdarg>
#include <cstdio>

namespace wellpoint {

inline void Report(FILE* fp, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
inline void Report(FILE* fp, const char* fmt, ...) {
  if (!fp) return;
  va_list ap;
  va_start(ap, fmt);
  std::vfprintf(fp, fmt, ap);
  va_end(ap);
}

}  // namespace wellpoint
