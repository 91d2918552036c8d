// Small pieces every calculation dialog of the program uses.
#pragma once

#include <QApplication>
#include <QCursor>
#include <vector>

#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"

namespace pinwall_dialogs {

struct WaitCursor {
  WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

inline void Warn(const CString& text) { AfxMessageBox(text, MB_OK | MB_ICONWARNING); }

// The calculation's own words for a failure, which stand in the calculation log.
inline CString LastLogSince(size_t before, const char* fallback) {
  const std::vector<JsMessage> log = MessageLog();
  return log.size() > before ? log.back().text : CString(fallback);
}

}  // namespace pinwall_dialogs
