// The calculation-information window: shows the lines that tell_error adds.
//
// Choices:
// - The window installs itself as the message sink when it is created (the
//   previous sink is not told while it is there) and puts the previous sink back
//   when it goes; it starts with the lines already in the log. (0, " ") shows and raises it, (-8899, "") empties it, progress moves its
//   bar. Hiding it (closing by the user) clears IsJsxxVisible.
// - Colour of a line: the colour set by (-6666, ...) when it is not 0 (black);
//   otherwise by level: 100..199 and 205 (values replaced, the calculation goes
//   on) dark yellow, 200 and above red, all others black. A stage title (-2) is
//   bold; a separator (-9999) is an empty line.
// - It is a top-level tool window when made without a parent, else a child.
#pragma once

#include <vector>

#include "drawkit3d/messages.h"
#include "mfc/gui/afxgui.h"

class CJsMessageWnd : public CWnd {
 public:
  CJsMessageWnd();
  ~CJsMessageWnd() override;

  BOOL Create(CWnd* parent = nullptr, const CRect& rect = CRect(0, 0, 640, 240), UINT id = 0);
  BOOL DestroyWindow() override;

  void AddLine(const JsMessage& m);
  void ClearLines();
  void ShowMessages();  // shows and raises the window
  // Owned by the main window (kept above it) and raised while shown.
  void KeepInFront();

  int GetLineCount() const;
  CString GetLineText(int index) const;
  COLORREF GetLineColour(int index) const;
  int GetLineLevel(int index) const;
  int GetProgress() const;

  // The colour a line of that level gets when (-6666, ...) set `set`.
  static COLORREF LineColour(int level, COLORREF set);

  void OnSize(UINT type, int cx, int cy) override;
  void OnClose() override;

 private:
  void Handle(JsMessageEvent event, const JsMessage& m);
  struct Line {
    int level;
    CString text;
    COLORREF colour;
  };
  std::vector<Line> m_lines;
  QWidget* m_list = nullptr;      // QListWidget
  QWidget* m_progress = nullptr;  // QProgressBar
  JsMessageSink m_previous;
  bool m_installed = false;
};

// The process-wide window, made hidden on first use as a top-level tool window
// (programs call it once at start-up so that the lines are shown); null when
// create is false and there is none.
CJsMessageWnd* GetJsMessageWnd(bool create = true);
