// A private work folder for the results a benchmark writes.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "drawkit3d/globals.h"

namespace bench {

// A work folder for the results, removed afterwards; the previous work path is restored.
class BenchWork {
 public:
  BenchWork() : m_saved(G_strWorkPath) {
    char tmpl[] = "/tmp/fenbed-bench-XXXXXX";
    if (mkdtemp(tmpl)) m_path = tmpl;
    G_strWorkPath = (m_path + "/").c_str();
  }
  ~BenchWork() {
    G_strWorkPath = m_saved;
    std::error_code ec;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
  }
  BenchWork(const BenchWork&) = delete;
  BenchWork& operator=(const BenchWork&) = delete;
  bool Ok() const { return !m_path.empty(); }

 private:
  std::string m_path;
  CString m_saved;
};

}  // namespace bench
