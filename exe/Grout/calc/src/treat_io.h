// Line reading of the item file: the next data line parsed by a format; values
// missing from a line keep what their targets held.
#pragma once

#include <cstdio>

#include "drawkit3d/textfile.h"

namespace grout_io {

constexpr int kLine = 290;

template <class... A>
int Scan(FILE* fp, const char* fmt, A*... targets) {
  char buf[kLine];
  if (!fgets_skip_comment(buf, kLine, fp)) return -1;
  return vsscanf(buf, fmt, targets...);
}

}  // namespace grout_io
