// Result lists handed to the drawings as floats, whatever their stored type.
#pragma once

#include <cstddef>
#include <vector>

namespace murus {

template <class T>
std::vector<float> Floats(const T* a, size_t n, float k = 1) {
  std::vector<float> r(n);
  for (size_t i = 0; i < n; ++i) r[i] = k * static_cast<float>(a[i]);
  return r;
}
template <class T>
std::vector<float> Floats(const std::vector<T>& a, float k = 1) {
  return Floats(a.data(), a.size(), k);
}

}  // namespace murus
