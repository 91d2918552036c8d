// Whether a book reads as one encoding. A text file that mixes UTF-8 lines into
// GBK is still valid GBK, and an RTF made from it holds the mixed lines as other
// Chinese characters ("设计" becomes "璁捐"), so neither a strict decoder nor a
// look for U+FFFD sees the fault. What gives it away is UTF-8 Chinese inside GBK
// bytes: two or more three-byte UTF-8 sequences of CJK characters in a row,
// which real GBK Chinese of a book does not form.
#pragma once

#include <cctype>
#include <cstdlib>
#include <string>

#include "mfc/encoding.h"

namespace suite_test {

namespace detail {

inline bool IsUtf8CjkAt(const std::string& s, size_t i) {
  if (i + 3 > s.size()) return false;
  const unsigned char a = static_cast<unsigned char>(s[i]), b = static_cast<unsigned char>(s[i + 1]),
                      c = static_cast<unsigned char>(s[i + 2]);
  return a >= 0xE4 && a <= 0xE9 && (b & 0xC0) == 0x80 && (c & 0xC0) == 0x80;
}

}  // namespace detail

// The first stretch of UTF-8 Chinese found inside GBK bytes, as UTF-8 text;
// empty when there is none.
inline std::string Utf8ChineseInGbk(const std::string& gbk) {
  for (size_t i = 0; i + 6 <= gbk.size(); ++i) {
    if (!detail::IsUtf8CjkAt(gbk, i) || !detail::IsUtf8CjkAt(gbk, i + 3)) continue;
    size_t end = i + 6;
    while (detail::IsUtf8CjkAt(gbk, end)) end += 3;
    return gbk.substr(i, end - i);
  }
  return {};
}

// Why a book's stored text file is not one encoding; empty when it is. A file
// decided GBK must be GBK throughout and hold no UTF-8 Chinese.
inline std::string BookTextEncodingFault(const std::string& bytes) {
  if (enc::DecideStoredEncoding(bytes) == enc::StoredEncoding::Utf8) return {};
  if (!enc::IsValidGbk(bytes)) return "neither UTF-8 nor GBK throughout";
  const std::string utf8 = Utf8ChineseInGbk(bytes);
  return utf8.empty() ? std::string() : "UTF-8 text in a GBK file: \"" + utf8 + "\"";
}

// The characters of an RTF book as UTF-8: \uN escapes, \'xx bytes (code page
// 936) and plain text; control words and group braces dropped.
inline std::string RtfBookText(const std::string& rtf) {
  std::string out, gbk;
  int skip = 1;  // fallback characters after a \uN
  auto flush = [&] {
    if (!gbk.empty()) out += enc::GbkToUtf8(gbk);
    gbk.clear();
  };
  auto skipFallback = [&](size_t& i) {
    for (int k = 0; k < skip && i < rtf.size(); ++k) {
      if (rtf.compare(i, 2, "\\'") == 0) i += 4;
      else if (rtf[i] != '\\' && rtf[i] != '{' && rtf[i] != '}') ++i;
    }
  };
  for (size_t i = 0; i < rtf.size();) {
    const char c = rtf[i];
    if (c == '\\' && i + 1 < rtf.size()) {
      const char n = rtf[i + 1];
      if (n == '\'' && i + 3 < rtf.size()) {
        gbk += static_cast<char>(std::strtol(rtf.substr(i + 2, 2).c_str(), nullptr, 16));
        i += 4;
        continue;
      }
      flush();
      if (!std::isalpha(static_cast<unsigned char>(n))) {  // \\ \{ \} and the like
        if (n == '\\' || n == '{' || n == '}') out += n;
        i += 2;
        continue;
      }
      size_t j = i + 1;
      while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
      const std::string word = rtf.substr(i + 1, j - i - 1);
      size_t k = j;
      if (k < rtf.size() && (rtf[k] == '-' || std::isdigit(static_cast<unsigned char>(rtf[k])))) ++k;
      while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k]))) ++k;
      const long value = k > j ? std::strtol(rtf.substr(j, k - j).c_str(), nullptr, 10) : 0;
      if (k < rtf.size() && rtf[k] == ' ') ++k;
      i = k;
      if (word == "uc") skip = static_cast<int>(value);
      else if (word == "par" || word == "line") out += '\n';
      else if (word == "u") {
        const char32_t ch = static_cast<char32_t>(value < 0 ? value + 65536 : value);
        char buf[4];
        size_t len = 0;
        if (ch < 0x80) buf[len++] = static_cast<char>(ch);
        else if (ch < 0x800) buf[len++] = static_cast<char>(0xC0 | (ch >> 6)), buf[len++] = static_cast<char>(0x80 | (ch & 0x3F));
        else {
          buf[len++] = static_cast<char>(0xE0 | (ch >> 12));
          buf[len++] = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
          buf[len++] = static_cast<char>(0x80 | (ch & 0x3F));
        }
        out.append(buf, len);
        skipFallback(i);
      }
      continue;
    }
    flush();
    if (c != '{' && c != '}' && c != '\r' && c != '\n') out += c;
    ++i;
  }
  flush();
  return out;
}

// Why an RTF book does not read as one encoding; empty when it does: its text
// holds no U+FFFD and, stored back as GBK, no UTF-8 Chinese.
inline std::string RtfBookEncodingFault(const std::string& rtf) {
  const std::string text = RtfBookText(rtf);
  if (text.find("\xEF\xBF\xBD") != std::string::npos) return "a character that is not GBK";
  const std::string utf8 = Utf8ChineseInGbk(enc::Utf8ToGbk(text));
  return utf8.empty() ? std::string() : "text garbled from UTF-8: \"" + utf8 + "\"";
}

}  // namespace suite_test
