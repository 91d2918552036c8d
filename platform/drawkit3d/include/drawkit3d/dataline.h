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

// A data file's lines read in order: the first line that is missing or holds
// fewer values than it must marks the whole file as damaged (`ok` false), and
// every line after it reads as empty, so a reader parses on and refuses once.
template <int kLine = 290>
struct DataLineReader {
  FILE* fp;
  char buf[kLine];
  bool ok = true;
  const char* Next() {
    if (ok && fgets_skip_comment(buf, kLine, fp)) return buf;
    ok = false;
    buf[0] = '\0';
    return buf;
  }
  // The next line by its format; a line holding fewer than `least` of the
  // values (all of them, unless an older layout had fewer) is damage.
  template <class... A>
  void Scan(int least, const char* fmt, A*... targets) {
    const char* line = Next();
    if (vsscanf(line, fmt, targets...) < least) ok = false;
  }
  template <class... A>
  void Scan(const char* fmt, A*... targets) {
    Scan(static_cast<int>(sizeof...(A)), fmt, targets...);
  }
};
