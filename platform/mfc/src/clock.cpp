#include "mfc/clock.h"

#include <atomic>

namespace mfc {
namespace {
std::atomic<std::time_t> g_fixed{0};
}  // namespace

std::time_t Now() {
  const std::time_t fixed = g_fixed.load();
  return fixed != 0 ? fixed : std::time(nullptr);
}

std::tm LocalNow() {
  const std::time_t now = Now();
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

void SetNowForTesting(std::time_t t) { g_fixed.store(t); }

}  // namespace mfc
