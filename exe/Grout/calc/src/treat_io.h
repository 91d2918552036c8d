// Line reading of the item file: the next data line parsed by a format.
#pragma once

#include <cstdio>

#include "drawkit3d/dataline.h"
#include "drawkit3d/textfile.h"

namespace grout_io {

constexpr int kLine = 290;

// The number of values stored, or -1 at the end of the file; values missing
// from a line keep what their targets held.
template <class... A>
int Scan(FILE* fp, const char* fmt, A*... targets) {
  return scan_data_line(fp, fmt, targets...);
}

// Whether the next data line holds at least `least` of the values fmt names:
// all of them, or as many as the oldest layout of that line had. Anything less
// (a cut, short or foreign line) is a damaged file.
template <class... A>
bool Line(FILE* fp, int least, const char* fmt, A*... targets) {
  return Scan(fp, fmt, targets...) >= least;
}

// Whether the next data line holds every value fmt names.
template <class... A>
bool Whole(FILE* fp, const char* fmt, A*... targets) {
  return Line(fp, static_cast<int>(sizeof...(A)), fmt, targets...);
}

}  // namespace grout_io
