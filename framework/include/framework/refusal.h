// Telling the engineer why a calculation was refused or failed.
//
// Choices:
// - The calculations report their reasons in the calculation log, whose window
//   is hidden by default and lies behind the design dialog when shown; a
//   refusal nobody sees looks like a command that does nothing. So a dialog
//   whose calculation did not come to its end repeats the reasons in a box.
// - The watch hears the log's lines as they are added (passing them on to the
//   window as before). A run that empties the log starts a new stage, and
//   what the earlier stage said is not its reason to stop.
// - The reasons are the lines of a level above 0 (progress and notes are level
//   0), the last few of them, oldest first. A run that added none (a wizard
//   the engineer cancelled) shows nothing.
#pragma once

#include <vector>

#include "drawkit3d/messages.h"
#include "mfc/cstring.h"
#include "mfc/msgbox.h"

class CRefusalWatch {
 public:
  CRefusalWatch();
  ~CRefusalWatch();
  CRefusalWatch(const CRefusalWatch&) = delete;
  CRefusalWatch& operator=(const CRefusalWatch&) = delete;

  // The reasons heard so far; empty when none.
  CString Reasons() const;
  // Shows them in a warning box; 1 when there was something to show.
  int Tell() const;

 private:
  JsMessageSink m_previous;
  std::vector<CString> m_lines;
};

// Counts the message boxes put up while it lives (each still shown as before):
// a step that has said why in a box of its own needs no second one.
class CBoxCount {
 public:
  CBoxCount();
  ~CBoxCount();
  CBoxCount(const CBoxCount&) = delete;
  CBoxCount& operator=(const CBoxCount&) = delete;
  int Count() const { return m_count; }

 private:
  MessageBoxHandler m_previous;
  int m_count = 0;
};
