// Line reading shared by the readers of the pile-anchor item file.
#pragma once

#include <cstdio>

namespace pilex {
inline constexpr int kZmLine = 290;
// The next non-heading line; false at the end of the file (or without a file).
bool ZmLine(FILE* fp, char* buf);
}  // namespace pilex
