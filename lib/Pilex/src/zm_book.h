// The calculation book of the pile-anchor calculations: every line goes
// through here, so a calculation run without a book writes nothing and runs
// the same.
#pragma once

#include <cstdarg>

#include "drawkit3d/rtf.h"

namespace pilex {
inline void Book(CRTF* rtf, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
inline void Book(CRTF* rtf, const char* fmt, ...) {
  if (!rtf) return;
  va_list ap;
  va_start(ap, fmt);
  rtf->InsertTextV(fmt, ap);
  va_end(ap);
}
inline void BookColour(CRTF* rtf, int colour) {
  if (rtf) rtf->SetCurColor(colour);
}
inline void BookBold(CRTF* rtf, int bold) {
  if (rtf) rtf->SetCurBold(bold);
}
inline void BookMargin(CRTF* rtf, int margin) {
  if (rtf) rtf->SetCurLeftMargin(margin);
}
// The verdict mark of the book: satisfied in colour 2, failed in colour 6.
inline const char* Verdict(bool ok) { return ok ? "\x01" "02满足。\n" : "\x01" "06不满足。\n"; }
inline constexpr float kZmPi = 3.1415927f;
inline constexpr float kZmDeg = 180.0f / kZmPi;
}  // namespace pilex
