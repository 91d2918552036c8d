// Small helpers shared by the test programs: whole-file reads and writes, a
// private temporary folder removed at the end of the test, and the masking of
// the time stamps the programs write into their books.
#pragma once

#include <stdlib.h>

#include <cstdio>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace suite_test {

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// A new folder under /tmp; Folder() ends with '/'.
class TempDir {
 public:
  explicit TempDir(const char* stem = "suite_test") {
    std::string tmpl = std::string("/tmp/") + stem + "_XXXXXX";
    if (mkdtemp(tmpl.data())) m_path = tmpl;
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir() {
    std::error_code ec;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
  }
  bool Ok() const { return !m_path.empty(); }
  const std::string& Path() const { return m_path; }
  std::string Folder() const { return m_path + "/"; }
  std::string File(const std::string& name) const { return m_path + "/" + name; }

 private:
  std::string m_path;
};

namespace detail {

// One Chinese character as a pattern that matches it however a written file
// holds it: UTF-8, GBK bytes, or an RTF escape (\u26143\'d0\'c7 or \u26143?).
inline std::string AnyForm(const char* utf8, int code, unsigned char gbk1, unsigned char gbk2) {
  char escaped[32];
  std::snprintf(escaped, sizeof escaped, R"(\\'%02x\\'%02x)", gbk1, gbk2);
  const std::string raw{static_cast<char>(gbk1), static_cast<char>(gbk2)};
  return std::string("(?:") + utf8 + R"(|\\u)" + std::to_string(code) + " ?(?:" + escaped + R"(|\?)|)" + escaped +
         "|" + raw + ")";
}

}  // namespace detail

// The text with every time stamp the programs write replaced by a mark: the
// date (2026-12-19, 2026/12/19, 2026年12月19日), the time of day (14:24:34)
// and the weekday (星期六, 星期6), whether the file holds them as UTF-8, GBK or
// RTF escapes. Two books of one calculation written on different days, at
// different hours, compare equal after it.
inline std::string WithoutTimeStamps(const std::string& text) {
  using detail::AnyForm;
  static const std::string ri = AnyForm("日", 26085, 0xc8, 0xd5);
  static const std::string day = "(?:[0-6]|" + ri + "|" + AnyForm("一", 19968, 0xd2, 0xbb) + "|" +
                                 AnyForm("二", 20108, 0xb6, 0xfe) + "|" + AnyForm("三", 19977, 0xc8, 0xfd) + "|" +
                                 AnyForm("四", 22235, 0xcb, 0xc4) + "|" + AnyForm("五", 20116, 0xce, 0xe5) + "|" +
                                 AnyForm("六", 20845, 0xc1, 0xf9) + "|" + AnyForm("天", 22825, 0xcc, 0xec) + ")";
  static const std::regex weekday(AnyForm("星", 26143, 0xd0, 0xc7) + AnyForm("期", 26399, 0xc6, 0xda) + day);
  static const std::regex date(R"((?:\d{4}(?:-\d{1,2}-|/\d{1,2}/)|\d{2,4})" + AnyForm("年", 24180, 0xc4, 0xea) +
                               R"(\d{1,2})" + AnyForm("月", 26376, 0xd4, 0xc2) + R"()\d{1,2}(?:)" + ri + ")?");
  static const std::regex time(R"(\d{1,2}:\d{2}:\d{2})");
  std::string out = std::regex_replace(text, weekday, "<weekday>");
  out = std::regex_replace(out, date, "<date>");
  return std::regex_replace(out, time, "<time>");
}

}  // namespace suite_test
