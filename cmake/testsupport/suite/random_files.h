// Damaged inputs for the file readers: random bytes, or a file's identifier
// followed by random bytes, the same on every run and every machine.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace suite_test {

// `count` inputs of up to `maxBytes` random bytes each, from a fixed seed.
inline std::vector<std::string> RandomInputs(uint32_t seed, int count, size_t maxBytes) {
  std::mt19937 g(seed);
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) {
    const size_t n = g() % (maxBytes + 1);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(g() & 0xFF);
    out.push_back(std::move(s));
  }
  return out;
}

// The same inputs, each after the identifier lines a reader looks for first.
inline std::vector<std::string> AfterIdentifier(const std::string& head, std::vector<std::string> inputs) {
  for (std::string& s : inputs) s.insert(0, head);
  return inputs;
}

// Random lines of digits, signs and commas: numbers where the reader wants
// numbers, but not the numbers of any file.
inline std::vector<std::string> RandomNumberLines(uint32_t seed, int count, int maxLines) {
  static const char kChars[] = "0123456789,,,-.\n";
  std::mt19937 g(seed);
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) {
    const int lines = static_cast<int>(g() % (maxLines + 1));
    std::string s;
    for (int l = 0; l < lines; ++l) {
      const int n = static_cast<int>(g() % 24);
      for (int k = 0; k < n; ++k) s += kChars[g() % (sizeof kChars - 2)];
      s += '\n';
    }
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace suite_test
