// What a report routine writes, captured from a temporary stream.
#pragma once

#include <cstdio>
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

}  // namespace rock_test
