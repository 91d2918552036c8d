// Line reading shared by the readers of the soft-soil item file.
#pragma once

#include <cstdio>

#include "drawkit3d/textfile.h"

namespace softsoil_file {

// Room for one line. Longer than the item file's own lines can grow (a sample
// line with large values and a long label exceeds 290 characters), so no
// value is lost to a cut line.
inline constexpr int kLineSize = 1024;

// The next line that is not a "##" line, or nullptr at the end of the stream.
inline char* NextLine(FILE* fp, char* buf) { return fp ? fgets_skip_comment(buf, kLineSize, fp) : nullptr; }

// Reads up to count numbers of a row written value by value ("%f," each);
// values missing from the row keep what they held. The number read.
inline int ReadRow(const char* line, float* values, int count) {
  sscanf_next_begin();
  int n = 0;
  while (n < count && sscanf_next(line, "%f", &values[n])) ++n;
  return n;
}

inline int CountCommas(const char* line) {
  int n = 0;
  for (const char* c = line; *c; ++c)
    if (*c == ',') ++n;
  return n;
}

}  // namespace softsoil_file
