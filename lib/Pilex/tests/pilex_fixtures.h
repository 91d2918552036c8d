// Small helpers shared by the anti-slide calculation tests.
#pragma once

#include <string>

#include "drawkit3d/globals.h"
#include "mfc/encoding.h"
#include "suite/test_support.h"

namespace pilex_test {

// A temporary work folder for the run of one test, the previous one restored after.
struct WorkFolder {
  suite_test::TempDir dir{"pilex_calc"};
  CString saved = G_strWorkPath;
  WorkFolder() { G_strWorkPath = dir.Folder().c_str(); }
  ~WorkFolder() { G_strWorkPath = saved; }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
};

// A book or drawing as text.
inline std::string Book(const std::string& path) { return enc::StoredToUtf8(suite_test::ReadFile(path)); }

}  // namespace pilex_test
