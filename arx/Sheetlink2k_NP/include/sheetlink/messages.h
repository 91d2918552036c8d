// How the bridge talks to the user: command-line lines, message boxes, traces
// that show only while the debug switch is on, and failed statuses as text.
#pragma once

#include <string>

namespace VrShareArxFun {

// The module's own statuses share the host's status space from 40000 on.
namespace VrAcad {
enum VrAcadError : int {
  eNoObject = 40000,
  eNoSectionsInDict = 40001,
  eNoApi = 40002,
  eApiAccessError = 40003,
  eNoModule = 40004,
  eWrongHookType = 40005,
  eFailRegCadHook = 40006,
  eFailRemoveCadHook = 40007,
};
}  // namespace VrAcad

extern int G_bOutDebugCmdMsg;

std::string Str_GetModuleVer();
int MessageInfo(const char* text, int toCommandLine, unsigned int type);
std::string VrAcadErrorStatusText(int status);
int MessageError(int status, int toCommandLine, unsigned int type, const char* prefix);
int MsgCmdInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));
void DebugCmdMsg(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace VrShareArxFun
