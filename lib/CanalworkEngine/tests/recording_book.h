// A calculation book that keeps the text it is given instead of writing a file.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

#include "drawkit3d/rtf.h"

class RecordingBook : public CRTF {
 public:
  int InsertTextV(const char* fmt, va_list args) override {
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string s(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(s.data(), s.size(), fmt, args);
    s.resize(static_cast<size_t>(n));
    text += s;
    return 1;
  }
  bool Has(const std::string& part) const { return text.find(part) != std::string::npos; }
  std::string text;
};
