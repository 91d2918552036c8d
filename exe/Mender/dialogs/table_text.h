// The cell texts and typed values that the repair tables share.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "mfc/cstring.h"

namespace mender::table_text {
inline CString Format(const char* format, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}
inline CString Whole(int v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d", v);
  return buf;
}
inline float Number(const char* text) { return static_cast<float>(std::atof(text ? text : "")); }
inline int WholeNumber(const char* text) { return std::atoi(text ? text : ""); }
}  // namespace mender::table_text
