// While a capture lives on a thread, what that thread tells (tell_error and
// its formatting forms) is kept in it instead of going to the message log;
// Replay then tells it, in its order, on the calling thread. A calculation
// that works the parts of a search on several threads keeps each part's
// lines so, and tells them in the order of the one-thread run. Captures nest.
#pragma once

#include <vector>

#include "mfc/cstring.h"

class CMessageCapture {
 public:
  CMessageCapture();
  ~CMessageCapture();
  CMessageCapture(const CMessageCapture&) = delete;
  CMessageCapture& operator=(const CMessageCapture&) = delete;
  struct Line {
    int level;
    CString text;
  };
  // Ends the capture (if still on) and hands its lines over.
  std::vector<Line> Take();
  // Tells a capture's lines as they were told.
  static void Replay(const std::vector<Line>& lines);
  // The capture of the calling thread, or null.
  static CMessageCapture* Current();
  void Add(int level, const char* text) { m_lines.push_back({level, CString(text)}); }

 private:
  std::vector<Line> m_lines;
  CMessageCapture* m_outer;
  bool m_active = true;
};
