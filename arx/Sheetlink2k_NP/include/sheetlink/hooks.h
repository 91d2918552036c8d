// Window-message hooks for modules: each caller's function is kept per
// message, so callers never overwrite or remove each other; the module holds
// one filter in the host's loop while any record is left.
#pragma once

#include "objectarx/host.h"

namespace VrShareArxFun {

using HookFn = bool (*)(const arx::Message&);  // true: the message is swallowed

struct HookData {
  unsigned message = 0;
  HookFn fn = nullptr;
};

// With clear non-zero every record and the module's filter go; otherwise the
// record is added (once per message and function). eOk or the failure.
int HookMessage(const HookData* data, int clear);
// Removes one caller's record; the filter goes with the last record.
int UnhookMessage(const HookData& data);
std::size_t HookCount();

}  // namespace VrShareArxFun

// The same for modules that find the bridge's functions by name at run time.
extern "C" int VrHookMessage(unsigned message, VrShareArxFun::HookFn fn, int clear);
extern "C" int VrUnhookMessage(unsigned message, VrShareArxFun::HookFn fn);
