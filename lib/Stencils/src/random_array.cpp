#include "stencils/random_array.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

struct Keyed {
  std::int32_t key;
  int index;
};

// Top-down merge sort; the right element is taken only when strictly smaller,
// so equal keys keep their index order.
void MergeSort(std::vector<Keyed>& a, int first, int last) {
  if (first >= last) return;
  const int mid = (first + last) / 2;
  MergeSort(a, first, mid);
  MergeSort(a, mid + 1, last);
  std::vector<Keyed> merged;
  merged.reserve(static_cast<size_t>(last - first + 1));
  int i = first, j = mid + 1;
  while (i <= mid && j <= last) {
    if (a[static_cast<size_t>(j)].key < a[static_cast<size_t>(i)].key)
      merged.push_back(a[static_cast<size_t>(j++)]);
    else
      merged.push_back(a[static_cast<size_t>(i++)]);
  }
  while (i <= mid) merged.push_back(a[static_cast<size_t>(i++)]);
  while (j <= last) merged.push_back(a[static_cast<size_t>(j++)]);
  for (size_t k = 0; k < merged.size(); ++k) a[static_cast<size_t>(first) + k] = merged[k];
}

// The least element of a[first .. last] by halving; nothing in the library
// asks for it yet.
template <typename T>
[[maybe_unused]] T LeastOf(const T* a, int first, int last) {
  if (first >= last) return a[first];
  const int mid = (first + last) / 2;
  const T l = LeastOf(a, first, mid), r = LeastOf(a, mid + 1, last);
  return r < l ? r : l;
}
[[maybe_unused]] int LeastInt(const int* a, int n) { return LeastOf(a, 0, n - 1); }
[[maybe_unused]] double LeastDouble(const double* a, int n) { return LeastOf(a, 0, n - 1); }

}  // namespace

int RandomArray(int n, int* out) {
  if (n < 1 || !out) return 0;
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  std::vector<Keyed> keyed(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    // The key wraps in 32 bits as the product does: a large rand() times
    // n + 1 must not be an overflow of signed arithmetic.
    const std::uint32_t k = static_cast<std::uint32_t>(std::rand()) * static_cast<std::uint32_t>(n + 1);
    keyed[static_cast<size_t>(i)] = {static_cast<std::int32_t>(k), i};
  }
  MergeSort(keyed, 0, n - 1);
  for (int i = 0; i < n; ++i) out[i] = keyed[static_cast<size_t>(i)].index;
  return 0;
}
