// The hourglass while a long step runs: shown for the object's life, over
// every window of the program, the previous cursor back when it ends.
#pragma once

#include <QApplication>
#include <QCursor>

class CWaitCursor {
 public:
  CWaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~CWaitCursor() { QApplication::restoreOverrideCursor(); }
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
};
