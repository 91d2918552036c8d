// Coloured sentences of the dissipator and tunnel books.
#pragma once

#include <cstdarg>
#include <cstdio>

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

}  // namespace canalwork
