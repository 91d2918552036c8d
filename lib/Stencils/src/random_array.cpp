#include "stencils/random_array.h"

#include <random>
#include <utility>

namespace {

// mt19937 is fully specified by the standard, and the bounded draw below is
// our own, so a seed gives the same permutation with every standard library.
std::mt19937& Engine() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}

// Uniform in 0 .. bound-1 by rejection of the top partial block.
std::uint32_t Below(std::mt19937& g, std::uint32_t bound) {
  const std::uint32_t limit = 0xFFFFFFFFu - (0xFFFFFFFFu % bound + 1u) % bound;
  std::uint32_t r;
  do r = static_cast<std::uint32_t>(g());
  while (r > limit);
  return r % bound;
}

int Shuffle(int n, int* out, std::mt19937& g) {
  if (n < 1 || !out) return 0;
  for (int i = 0; i < n; ++i) out[i] = i;
  for (int i = n - 1; i > 0; --i) std::swap(out[i], out[Below(g, static_cast<std::uint32_t>(i) + 1u)]);
  return 0;
}

}  // namespace

int RandomArray(int n, int* out) { return Shuffle(n, out, Engine()); }

int RandomArray(int n, int* out, std::uint32_t seed) {
  std::mt19937 g{seed};
  return Shuffle(n, out, g);
}

void SetRandomArraySeed(std::uint32_t seed) { Engine().seed(seed); }
