// Shared by the slope model tests: message capture and file helpers.
#pragma once

#include <string>
#include <vector>

#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"
#include "suite/test_support.h"

namespace slipcal_test {

// Collects the message boxes shown while it lives and answers them with OK.
class MessageCapture {
 public:
  MessageCapture() {
    m_previous = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
      texts.emplace_back(static_cast<const char*>(text));
      return IDOK;
    });
  }
  ~MessageCapture() { SetMessageBoxHandler(m_previous); }
  MessageCapture(const MessageCapture&) = delete;
  MessageCapture& operator=(const MessageCapture&) = delete;
  std::vector<std::string> texts;

 private:
  MessageBoxHandler m_previous;
};

// Saves an item and returns the bytes written.
template <class D>
std::string SaveToString(D& d, const suite_test::TempDir& dir, const char* name = "item.wd") {
  std::string path = dir.File(name);
  if (!d.SaveData(path.data())) return std::string();
  return suite_test::ReadFile(path);
}

// Writes text to a file of the folder and loads it into d.
template <class D>
int LoadFromString(D& d, const suite_test::TempDir& dir, const std::string& text, const char* name = "in.wd") {
  std::string path = dir.File(name);
  suite_test::WriteFile(path, text);
  return d.LoadData(path.data());
}

// "" when the texts are equal, else the first line where they differ.
inline std::string FirstDifference(const std::string& a, const std::string& b) {
  if (a == b) return "";
  size_t line = 1, i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) {
    if (a[i] == '\n') ++line;
    ++i;
  }
  auto lineAt = [&](const std::string& s) {
    const size_t begin = s.rfind('\n', i ? i - 1 : 0);
    const size_t from = begin == std::string::npos || i == 0 ? 0 : begin + 1;
    return s.substr(from, s.find('\n', from) - from);
  };
  return "line " + std::to_string(line) + ": [" + lineAt(a) + "] vs [" + lineAt(b) + "]";
}

}  // namespace slipcal_test
