// A recorder of the message boxes a test shows, for tests with and without
// windows.
#pragma once

#include <string>
#include <vector>

#include "mfc/msgbox.h"

namespace suite_test {

// Answers every message box with `reply` and keeps its text, while it lives.
class BoxRecorder {
 public:
  explicit BoxRecorder(int reply = IDOK) {
    m_old = SetMessageBoxHandler([this, reply](const CString& t, const CString&, UINT) {
      texts.push_back(t.GetString());
      return reply;
    });
  }
  ~BoxRecorder() { SetMessageBoxHandler(m_old); }
  BoxRecorder(const BoxRecorder&) = delete;
  BoxRecorder& operator=(const BoxRecorder&) = delete;
  std::vector<std::string> texts;

 private:
  MessageBoxHandler m_old;
};

}  // namespace suite_test
