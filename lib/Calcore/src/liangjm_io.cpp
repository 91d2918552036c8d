/*
 * Reads lines from an open file, skips blank and '#' lines, splits the rest at commas and converts
 * single fields to numbers. NextLine supplies the text for Fields, whose pieces go to ToInt or
 * ToFloat, and false reports a failure at each stage.
 */
#include "liangjm_io.h"

#include <cerrno>
#include <cstdlib>

namespace liangjm_io {

bool NextLine(FILE* fp, std::string& line, size_t limit) {
  for (;;) {
    line.clear();
    int c;
    bool any = false;
    while ((c = fgetc(fp)) != EOF) {
      any = true;
      if (c == '\n') break;
      if (line.size() >= limit) return false;
      line.push_back(static_cast<char>(c));
    }
    if (!any) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t p = line.find_first_not_of(" \t");
    if (p == std::string::npos || line[p] == '#') continue;
    return true;
  }
}

bool Fields(const std::string& line, size_t count, std::vector<std::string>& out) {
  out.clear();
  size_t start = 0;
  for (;;) {
    const size_t comma = line.find(',', start);
    // An empty field is kept: "a,,b" gives "a", "" and "b", so it counts as three.
    out.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out.size() == count;
}

bool ToInt(const std::string& s, int& v) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long x = strtol(s.c_str(), &end, 10);
  // "12x" stops at 'x' and is refused; v then keeps its old value.
  if (errno || *end || x < -2147483647L || x > 2147483647L) return false;
  v = static_cast<int>(x);
  return true;
}

bool ToFloat(const std::string& s, float& v) {
  if (s.empty()) return false;
  char* end = nullptr;
  const float x = strtof(s.c_str(), &end);
  if (*end) return false;
  v = x;
  return true;
}

}  // namespace liangjm_io
