// Telling a damaged line of the slab files from a short one.
#pragma once

#include <cstring>

namespace slab_files {

// A line that holds a field the reader could not read: fewer values stored
// than the line offers of the format's numbers. A short line (an older
// layout) is not damage; text fields read whatever they hold.
inline bool DamagedLine(const char* line, int stored, const char* fmt) {
  if (std::strchr(fmt, 's')) return false;
  int expected = 0, present = 1;
  for (const char* c = fmt; *c; ++c) expected += *c == '%';
  bool empty = true;
  for (const char* c = line; *c; ++c) {
    present += *c == ',';
    empty = empty && (*c == '\n' || *c == '\r' || *c == ' ' || *c == '\t');
  }
  if (empty) return false;
  return stored < (present < expected ? present : expected);
}

}  // namespace slab_files
