// What the Bankwall tests share: a book that keeps the texts written into it, and
// the calculation's messages for the failure texts.
#pragma once

#include <cstdarg>
#include <string>
#include <vector>

#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"

namespace bankwall_test {

class RecordingRtf : public CRTF {
 public:
  int InsertTextV(const char* fmt, va_list args) override {
    va_list copy;
    va_copy(copy, args);
    CString t;
    t.FormatV(fmt, copy);
    va_end(copy);
    texts.push_back(t.GetString());
    return CRTF::InsertTextV(fmt, args);
  }
  bool Has(const std::string& t) const { return IndexOf(t) < texts.size(); }
  size_t IndexOf(const std::string& t) const {
    for (size_t i = 0; i < texts.size(); ++i)
      if (texts[i].find(t) != std::string::npos) return i;
    return texts.size();
  }
  std::vector<std::string> texts;
};

// What the calculation said, one message per line.
inline std::string Said() {
  std::string out;
  for (const JsMessage& m : MessageLog()) out += std::string(m.text.GetString()) + "\n";
  return out;
}

}  // namespace bankwall_test
