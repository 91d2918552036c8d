// A report that keeps its text instead of writing a file, for the tests of
// the beam books.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

#include "drawkit3d/rtf.h"

namespace egk_test {

class RecordingRtf : public CRTF {
 public:
  int InsertTextV(const char* fmt, va_list args) override {
    char buf[4096];
    std::vsnprintf(buf, sizeof buf, fmt, args);
    text += buf;
    return 1;
  }
  std::string text;
};

}  // namespace egk_test
