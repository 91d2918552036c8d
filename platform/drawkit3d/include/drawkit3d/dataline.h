// Reading data lines by their formats and closing counted streams: what every
// reader of a data file needs to tell a whole line from a short, cut or
// foreign one, and to give its stream's open count back.
#pragma once

#include <cstdio>

#include "drawkit3d/textfile.h"

// Closes a stream of open_file or open_file_no_comment and takes its count back
// from JS_OpenFileNum; returns what fclose returns.
int close_file(FILE* fp);

// The next data line (fgets_skip_comment, 290 bytes) parsed by fmt with
// vsscanf: the number of values stored, or -1 at the end of the file. A reader
// compares it with what the line must hold; a line may hold more than fmt names.
template <class... Targets>
int scan_data_line(FILE* fp, const char* fmt, Targets*... targets) {
  char line[300];
  if (!fp || !fgets_skip_comment(line, 290, fp)) return -1;
  return vsscanf(line, fmt, targets...);
}

// Whether the next data line holds every value fmt names.
template <class... Targets>
bool read_data_line(FILE* fp, const char* fmt, Targets*... targets) {
  return scan_data_line(fp, fmt, targets...) == static_cast<int>(sizeof...(Targets));
}
