// Window-message routes for modules: one record per message number, handed
// to the caller's function by the module's one filter (which may swallow the
// message) or its one watcher (which only looks).
#pragma once

#include <cstddef>

#include "objectarx/host.h"
#include "sheetlink/messages.h"

namespace VrShareArxFun::VrAcad {
enum VrHookType : int { eFilterWinMsg = 112, eWatchWinMs = 113 };
}  // namespace VrShareArxFun::VrAcad

namespace VrShareMfcFun {

// Non-zero from a filter's function swallows the message.
using VrHookFn = int (*)(void* user, const arx::Message* msg);

struct VrHookData {
  int type = VrShareArxFun::VrAcad::eFilterWinMsg;
  arx::Message msg;  // only its number takes part in routing
  VrHookFn fn = nullptr;
  void* user = nullptr;
};

}  // namespace VrShareMfcFun

namespace VrShareArxFun {

// A set clear flag empties the records first. Null data removes the module's
// filter and watcher (the records stay unless cleared); otherwise the record
// takes the place of the one for its message number, or is added. eOk,
// VrAcad::eWrongHookType for a type that is neither (the record is still
// kept, never called) or the host's refusal to register or remove.
int HookMessage(const VrShareMfcFun::VrHookData* data, int clear);
std::size_t HookCount();
// Whether the module's filter and watcher are in the host's loop.
bool HookFilterRegistered();
bool HookWatchRegistered();

}  // namespace VrShareArxFun

// The same for modules that find the bridge's functions by name at run time.
extern "C" int VrHookMessage(const VrShareMfcFun::VrHookData* data, int clear);
