// Small helpers shared by the test programs: whole-file reads and writes and a
// private temporary folder removed at the end of the test.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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

}  // namespace suite_test
