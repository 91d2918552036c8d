// Reports that keep what a calculation writes instead of writing a file, for
// tests that read a book's text without a work folder.
#pragma once

#include <cstdarg>
#include <string>
#include <vector>

#include "drawkit3d/rtf.h"
#include "mfc/cstring.h"

namespace suite_test {

// Keeps the book's text run together, each insertion as it was formatted.
class RecordingRtf : public CRTF {
 public:
  int InsertTextV(const char* fmt, va_list args) override {
    CString s;
    s.FormatV(fmt, args);
    text += s.str();
    return 1;
  }
  std::string text;
};

// Keeps each insertion apart, texts as "T:<text>" and formulas as "F:<formula>",
// for tests that look at the order of what was inserted.
class RecordingRtfCalls : public CRTF {
 public:
  int InsertTextV(const char* fmt, va_list args) override {
    CString s;
    s.FormatV(fmt, args);
    calls.push_back("T:" + s.str());
    return 1;
  }
  int InsertFormula(const char* formula) override {
    calls.push_back(std::string("F:") + formula);
    return 1;
  }
  std::vector<std::string> calls;
};

}  // namespace suite_test
