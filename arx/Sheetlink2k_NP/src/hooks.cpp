#include "sheetlink/hooks.h"

#include <vector>

namespace VrShareArxFun {

using VrShareMfcFun::VrHookData;

namespace {
std::vector<VrHookData>& Records() {
  static std::vector<VrHookData> records;
  return records;
}
// The host's handles of the module's two functions; 0 while not registered.
int g_filter = 0;
int g_watch = 0;

bool Filter(const arx::Message& m) {
  for (const VrHookData& r : Records()) {
    if (r.type != VrAcad::eFilterWinMsg || r.msg.id != m.id) continue;
    if (!r.fn) return false;
    const VrHookData copy = r;  // a callback may change the records while it runs
    return copy.fn(copy.user, &m) != 0;
  }
  return false;
}

// The stand-in's loop knows filters only: the watcher is one that never swallows.
bool Watch(const arx::Message& m) {
  const std::vector<VrHookData> records = Records();
  for (const VrHookData& r : records)
    if (r.type == VrAcad::eWatchWinMs && r.msg.id == m.id && r.fn) r.fn(r.user, &m);
  return false;
}

int Register(int& handle, bool (*fn)(const arx::Message&), const char* trace) {
  if (handle) return 0;
  handle = arx::Host::Get().Loop().AddFilter(fn);
  if (handle <= 0) {
    handle = 0;
    return VrAcad::eFailRegCadHook;
  }
  DebugCmdMsg("%s", trace);
  return 0;
}
}  // namespace

int HookMessage(const VrHookData* data, int clear) {
  auto& recs = Records();
  if (clear) recs.clear();
  auto& loop = arx::Host::Get().Loop();
  if (!data) {
    int result = 0;
    if (g_filter) {
      if (loop.RemoveFilter(g_filter)) {
        DebugCmdMsg("\n*** VrCadFilterWinMsg Remove ok!");
        g_filter = 0;
      } else {
        result = VrAcad::eFailRemoveCadHook;
      }
    }
    if (g_watch) {
      if (!loop.RemoveFilter(g_watch)) return VrAcad::eFailRemoveCadHook;
      DebugCmdMsg("\n*** VrCadWatchWinMsg Remove ok!");
      g_watch = 0;
    }
    return result;
  }
  int result = 0;
  if (data->type == VrAcad::eFilterWinMsg)
    result = Register(g_filter, Filter, "\n*** VrCadFilterWinMsg Register ok!");
  else if (data->type == VrAcad::eWatchWinMs)
    result = Register(g_watch, Watch, "\n*** VrCadWatchWinMsg Register ok!");
  else
    result = VrAcad::eWrongHookType;
  for (VrHookData& r : recs)
    if (r.msg.id == data->msg.id) {
      r = *data;
      return result;
    }
  recs.push_back(*data);
  DebugCmdMsg("\n*** Add HookData Message: %x WParam: %d LParam: %d !", data->msg.id,
              static_cast<int>(data->msg.wparam), static_cast<int>(data->msg.lparam));
  return result;
}

std::size_t HookCount() { return Records().size(); }
bool HookFilterRegistered() { return g_filter != 0; }
bool HookWatchRegistered() { return g_watch != 0; }

}  // namespace VrShareArxFun

extern "C" int VrHookMessage(const VrShareMfcFun::VrHookData* data, int clear) {
  return VrShareArxFun::HookMessage(data, clear);
}
