// The solver benchmarks compare one thread with one: the engine factorises on
// one, and CHOLMOD's BLAS and OpenMP threads otherwise spin beside it. Their
// limits are read when those libraries load, before any code of the benchmark
// runs, so a start without them starts the benchmark again with them set.
// BENCH_ALL_THREADS=1 keeps the threads the process was given.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace bench {

inline void StartOnOneThread() {
  if (getenv("BENCH_ALL_THREADS")) return;
  const char* limit = getenv("OMP_THREAD_LIMIT");
  if (limit && std::string(limit) == "1") return;
  setenv("OMP_NUM_THREADS", "1", 1);
  setenv("OPENBLAS_NUM_THREADS", "1", 1);
  setenv("OMP_THREAD_LIMIT", "1", 1);
  // The arguments as given, from the process's own record of them.
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> args;
  for (size_t at = 0; at < all.size();) {
    const size_t end = all.find('\0', at);
    args.push_back(all.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  if (argv.size() > 1) execv("/proc/self/exe", argv.data());
  // Not started again: the benchmark runs with the threads it has.
}

struct OneThreadStart {
  OneThreadStart() { StartOnOneThread(); }
};

}  // namespace bench
