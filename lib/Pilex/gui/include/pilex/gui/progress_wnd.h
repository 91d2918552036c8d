// The progress window of long calculations: a bordered 500 × 50 window centred
// on its parent and kept above its siblings, a text progress bar in its upper
// half and a line of text below it. Made with new; End deletes it.
#pragma once

#include "mfc/cstring.h"
#include "mfc/gui/wnd.h"
#include "pilex/progress.h"

class CTextProgressCtrl;
class QLabel;

class CVrProgressWnd : public CWnd {
 public:
  CVrProgressWnd();
  ~CVrProgressWnd() override;

  void Begin(int range, CWnd* parent);
  void SetPos(int pos);
  void StepIt();
  // printf-formatted, at most 255 characters; a null format does nothing.
  void SetText(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  // Sets the bar to its end and deletes the object.
  void End();

  int GetRange() const { return m_nRange; }
  int GetPos() const;
  const CString& GetText() const { return m_strText; }

  // Makes the calculations' progress show in windows of this kind over `parent`.
  static void InstallFor(CWnd* parent);

 private:
  CTextProgressCtrl* m_pBar = nullptr;  // owned by the window
  QLabel* m_pLabel = nullptr;
  CString m_strText;
  int m_nRange = 100;
  bool m_bCursor = false;
};
