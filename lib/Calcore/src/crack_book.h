// Book-line writers shared by the crack-width and deflection sources.
#pragma once

#include <cstdarg>

#include "calcore/VarStoreEx.h"
#include "mfc/cstring.h"

namespace crackbook {

inline void addv(const char* type, const char* kind, const char* fmt, va_list args) {
  if (!G_vsNewJss.IsNewJSS()) return;
  CString line;
  line.FormatV(fmt, args);
  G_vsNewJss.AddVar(type, kind, "%s", line.GetString());
}

// Text and formula lines of the crack-width book ("LIEFENG").
inline void __attribute__((format(printf, 1, 2))) LfText(const char* fmt, ...) {
  va_list a;
  va_start(a, fmt);
  addv("LIEFENG", "InsertText", fmt, a);
  va_end(a);
}
inline void __attribute__((format(printf, 1, 2))) LfFormula(const char* fmt, ...) {
  va_list a;
  va_start(a, fmt);
  addv("LIEFENG", "InsertFormula", fmt, a);
  va_end(a);
}
// Text and formula lines of the deflection book ("NAODU").
inline void __attribute__((format(printf, 1, 2))) NdText(const char* fmt, ...) {
  va_list a;
  va_start(a, fmt);
  addv("NAODU", "InsertText", fmt, a);
  va_end(a);
}
inline void __attribute__((format(printf, 1, 2))) NdFormula(const char* fmt, ...) {
  va_list a;
  va_start(a, fmt);
  addv("NAODU", "InsertFormula", fmt, a);
  va_end(a);
}

}  // namespace crackbook
