/*
 * Shares numbered parts of work among threads, which draw the next index from one counter.
 */
#include "drawkit3d/parallel.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

// SEARCH_THREADS wins if it starts with a positive number, capped at 256. The hardware count may
// be 0 when unknown, hence the minimum of 1.
int SearchThreads() {
  if (const char* v = std::getenv("SEARCH_THREADS")) {
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    if (end != v && n > 0) return static_cast<int>(std::min(n, 256L));
  }
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// Returns after all threads are joined; on a stop, parts already begun still finish. part runs on
// several threads at once and must not throw there, as that would end the program.
void ParallelParts(int count, int workers, const std::function<void(int index, int worker)>& part,
                   const std::function<bool()>& stop) {
  if (count <= 0) return;
  workers = std::clamp(workers, 1, count);
  std::atomic<int> next{0};
  std::atomic<bool> stopped{false};
  const auto run = [&](int worker) {
    for (;;) {
      if (stopped.load(std::memory_order_acquire)) return;
      const int i = next.fetch_add(1, std::memory_order_acq_rel);
      if (i >= count) return;
      part(i, worker);
    }
  };
  std::vector<std::thread> threads;
  threads.reserve(static_cast<size_t>(workers - 1));
  for (int w = 1; w < workers; ++w) threads.emplace_back(run, w);
  // The calling thread works too, and alone asks whether to stop.
  for (;;) {
    if (stop && stop()) {
      stopped.store(true, std::memory_order_release);
      break;
    }
    const int i = next.fetch_add(1, std::memory_order_acq_rel);
    if (i >= count) break;
    part(i, 0);
  }
  for (std::thread& t : threads) t.join();
}
