// Numbers as books and drawings print them.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

#include "drawkit3d/numerics.h"

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The length of a zero written with a sign at s[i] ("-0", "-0.000", "-.00"), 0
// when what stands there is not one: another digit, a point or an exponent
// after the zeros makes it a different number.
size_t NegativeZeroAt(std::string_view s, size_t i) {
  if (s[i] != '-') return 0;
  if (i > 0) {
    const char before = s[i - 1];
    // "3-0.0", "K12-0.000" and "----0" are a difference, a name and a rule, not a
    // signed number.
    if (std::isalnum(static_cast<unsigned char>(before)) || before == '.' || before == ')' || before == ']' ||
        before == '_' || before == '-' || static_cast<unsigned char>(before) >= 0x80)
      return 0;
  }
  size_t j = i + 1, zeros = 0;
  while (j < s.size() && s[j] == '0') ++j, ++zeros;
  if (j < s.size() && s[j] == '.') {
    ++j;
    while (j < s.size() && s[j] == '0') ++j, ++zeros;
  }
  if (zeros == 0) return 0;
  if (j < s.size() && (s[j] == 'e' || s[j] == 'E')) {  // "-0.000e+00" is a zero too
    size_t k = j + 1;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
    const size_t digits = k;
    while (k < s.size() && s[k] == '0') ++k;
    if (k == digits || (k < s.size() && (IsDigit(s[k]) || s[k] == '.'))) return 0;
    j = k;
  }
  if (j < s.size() && (IsDigit(s[j]) || s[j] == '.' || s[j] == 'e' || s[j] == 'E')) return 0;
  return j - i;
}

}  // namespace

std::string PrintedNumbers(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t n = NegativeZeroAt(text, i);
    if (n == 0) {
      out += text[i++];
      continue;
    }
    // A blank keeps the columns of a table where the sign stood after one.
    if (i > 0 && (text[i - 1] == ' ' || text[i - 1] == '\t')) out += ' ';
    out.append(text.substr(i + 1, n - 1));
    i += n;
  }
  return out;
}

double PrintedValue(double v, double scale) {
  if (!std::isfinite(v)) return v;
  const double tiny = std::max(1e-9, std::fabs(scale) * 1e-6);
  return std::fabs(v) < tiny ? 0.0 : v;
}
