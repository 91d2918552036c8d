#include "sheetlink/hooks.h"

#include <algorithm>
#include <vector>

#include "sheetlink/messages.h"

namespace VrShareArxFun {

namespace {
std::vector<HookData>& Records() {
  static std::vector<HookData> records;
  return records;
}
int g_filter = 0;

bool Filter(const arx::Message& m) {
  auto records = Records();  // a hook may unhook itself while it runs
  for (const auto& r : records)
    if (r.message == m.id && r.fn(m)) return true;
  return false;
}

void DropFilterIfIdle() {
  if (Records().empty() && g_filter) {
    arx::Host::Get().Loop().RemoveFilter(g_filter);
    g_filter = 0;
    DebugCmdMsg("\nHook filter removed");
  }
}
}  // namespace

int HookMessage(const HookData* data, int clear) {
  if (clear) {
    Records().clear();
    DropFilterIfIdle();
    return 0;
  }
  if (!data || !data->fn) return static_cast<int>(arx::ErrorStatus::eInvalidInput);
  auto& recs = Records();
  if (std::none_of(recs.begin(), recs.end(),
                   [&](const HookData& r) { return r.message == data->message && r.fn == data->fn; }))
    recs.push_back(*data);
  if (!g_filter) {
    g_filter = arx::Host::Get().Loop().AddFilter(Filter);
    DebugCmdMsg("\nHook filter registered");
  }
  return 0;
}

int UnhookMessage(const HookData& data) {
  auto& recs = Records();
  const auto n = recs.size();
  std::erase_if(recs, [&](const HookData& r) { return r.message == data.message && r.fn == data.fn; });
  if (n == recs.size()) return VrAcad::eNoObject;
  DropFilterIfIdle();
  return 0;
}

std::size_t HookCount() { return Records().size(); }

}  // namespace VrShareArxFun

extern "C" int VrHookMessage(unsigned message, VrShareArxFun::HookFn fn, int clear) {
  const VrShareArxFun::HookData d{message, fn};
  return VrShareArxFun::HookMessage(&d, clear);
}

extern "C" int VrUnhookMessage(unsigned message, VrShareArxFun::HookFn fn) {
  return VrShareArxFun::UnhookMessage({message, fn});
}
