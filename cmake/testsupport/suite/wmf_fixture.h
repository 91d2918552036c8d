// The smallest picture a program folder can hold: a placeable metafile of
// 100 × 50 units with only its end record.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace suite_test {

inline void WriteSmallWmf(const std::string& path) {
  std::vector<uint16_t> w = {0xCDD7, 0x9AC6, 0, 0, 0, 100, 50, 1440, 0, 0};
  uint16_t sum = 0;
  for (uint16_t v : w) sum ^= v;
  w.push_back(sum);
  for (uint16_t v : {1, 9, 0x300, 12, 0, 0, 3, 0, 0, 3, 0, 0}) w.push_back(v);
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(w.data(), sizeof(uint16_t), w.size(), f);
  std::fclose(f);
}

}  // namespace suite_test
