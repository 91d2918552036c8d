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

}  // namespace slipcal_test
