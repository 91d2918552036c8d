// What a report routine writes, captured from a temporary stream.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace rock_test {

inline std::string BookOf(const std::function<int(FILE*)>& report, int* result = nullptr) {
  FILE* fp = std::tmpfile();
  const int r = report(fp);
  if (result) *result = r;
  std::rewind(fp);
  std::string text;
  char buf[1024];
  while (std::fgets(buf, sizeof buf, fp)) text += buf;
  std::fclose(fp);
  return text;
}

// The safety factor a book states, as printed (three decimals); NaN without one.
inline double BookFactor(const std::string& book) {
  for (const char* head : {"安全系数为：", "安全系数 K = "}) {
    const size_t at = book.find(head);
    if (at != std::string::npos) return std::strtod(book.c_str() + at + std::string(head).size(), nullptr);
  }
  return std::nan("");
}

}  // namespace rock_test
