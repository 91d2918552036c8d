// Coloured sentences of the dissipator and tunnel books, and the text of a
// title as a book may print it.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

#include "drawkit3d/varscript.h"

namespace canalwork {

inline constexpr COLORREF kBlue = 0xFF0000;  // results and checks that hold
inline constexpr COLORREF kRed = 255;        // warnings and checks that fail

void Coloured(FILE* fp, COLORREF colour, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
inline void Coloured(FILE* fp, COLORREF colour, const char* fmt, ...) {
  char buf[1024];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, args);
  va_end(args);
  VarnothScript_Text(fp, buf, colour, 1.0f);
}

// The title as a book may print it: report-script marks lose their power, so
// that no title can draw a file of its choosing into the book.
inline CString BookSafe(const char* text) {
  std::string s = text ? text : "";
  for (size_t at = s.find("%%%"); at != std::string::npos; at = s.find("%%%", at)) s.replace(at, 3, "%%％");
  return CString(s.c_str());
}

}  // namespace canalwork
