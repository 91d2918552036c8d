#include "mfc/msgbox.h"

#include <cstdio>
#include <utility>

namespace {

int console_handler(const CString& text, const CString& caption, UINT type) {
  int answer = DefaultMessageBoxAnswer(type);
  std::fprintf(stderr, "[%s] %s\n", caption.IsEmpty() ? "message" : caption.GetString(), text.GetString());
  return answer;
}

MessageBoxHandler& handler() {
  static MessageBoxHandler h = console_handler;
  return h;
}

}  // namespace

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler h) {
  MessageBoxHandler old = std::move(handler());
  handler() = h ? std::move(h) : MessageBoxHandler(console_handler);
  return old;
}

int DefaultMessageBoxAnswer(UINT type) {
  static const int buttons[][3] = {
      {IDOK, IDOK, IDOK},            {IDOK, IDCANCEL, IDCANCEL}, {IDABORT, IDRETRY, IDIGNORE},
      {IDYES, IDNO, IDCANCEL},       {IDYES, IDNO, IDNO},        {IDRETRY, IDCANCEL, IDCANCEL},
  };
  UINT kind = type & MB_TYPEMASK;
  if (kind > 5) kind = 0;
  UINT def = (type & MB_DEFMASK) >> 8;
  if (def > 2) def = 0;
  return buttons[kind][def];
}

int AfxMessageBox(const char* text, UINT type, UINT) { return handler()(CString(text), CString(), type); }

int MessageBox(const char* text, const char* caption, UINT type) {
  return handler()(CString(text), CString(caption), type);
}

namespace {
BeepHandler& beeper() {
  static BeepHandler h;
  return h;
}
}  // namespace

BeepHandler SetBeepHandler(BeepHandler h) {
  BeepHandler old = std::move(beeper());
  beeper() = std::move(h);
  return old;
}

BOOL MessageBeep(UINT type) {
  if (beeper()) beeper()(type);
  return TRUE;
}
