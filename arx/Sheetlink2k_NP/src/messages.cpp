/*
 * Turns status codes and printf-style formats into text and shows it on the command line or in a
 * message box. MessageError looks up the wording of a status and hands the line to MessageInfo,
 * which the two variadic functions also use once VFormat has expanded their arguments.
 */
#include "sheetlink/messages.h"

#include <cstdarg>
#include <cstdio>

#include "objectarx/host.h"

namespace VrShareArxFun {

int G_bOutDebugCmdMsg = 0;

namespace {
// Measures first and writes second. vsnprintf uses up its va_list, so the measuring pass runs on a
// copy and ap is still fresh for the real one. A failed or empty expansion gives an empty string.
std::string VFormat(const char* format, va_list ap) {
  va_list copy;
  va_copy(copy, ap);
  const int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n <= 0) return {};
  // The extra byte takes the terminating null, which the resize below drops again.
  std::string s(static_cast<std::size_t>(n) + 1, '\0');
  std::vsnprintf(s.data(), s.size(), format, ap);
  s.resize(static_cast<std::size_t>(n));
  return s;
}
}  // namespace

std::string Str_GetModuleVer() { return "2k"; }

int MessageInfo(const char* text, int toCommandLine, unsigned int type) {
  if (!text) return 0;
  auto& ed = arx::Host::Get().Ed();
  if (toCommandLine) {
    ed.Print(text);  // never a format: a '%' in the text is printed as it is
    return static_cast<int>(std::string(text).size());
  }
  return ed.MessageBox(text, type);
}

std::string VrAcadErrorStatusText(int status) {
  static const char* const own[] = {"VrAcad::eNoObject",       "VrAcad::eNoSectionsInDict", "VrAcad::eNoApi",
                                    "VrAcad::eApiAccessError", "VrAcad::eNoModule",         "VrAcad::eWrongHookType",
                                    "VrAcad::eFailRegCadHook", "VrAcad::eFailRemoveCadHook"};
  // The index is the distance from eNoObject, so the list must keep the order of the codes.
  if (status >= VrAcad::eNoObject && status <= VrAcad::eFailRemoveCadHook) return own[status - VrAcad::eNoObject];
  return arx::StatusText(static_cast<arx::ErrorStatus>(status));
}

int MessageError(int status, int toCommandLine, unsigned int type, const char* prefix) {
  // Zero is success: nothing is shown and the result is 1.
  if (status == 0) return 1;
  const std::string text = "\n" + std::string(prefix ? prefix : "") + VrAcadErrorStatusText(status);
  return MessageInfo(text.c_str(), toCommandLine, type);
}

int MsgCmdInfo(const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  const std::string s = VFormat(format, ap);
  va_end(ap);
  return MessageInfo(s.c_str(), 1, 0);
}

void DebugCmdMsg(const char* format, ...) {
  if (!G_bOutDebugCmdMsg) return;
  va_list ap;
  va_start(ap, format);
  const std::string s = VFormat(format, ap);
  va_end(ap);
  MessageInfo(s.c_str(), 1, 0);
}

}  // namespace VrShareArxFun
