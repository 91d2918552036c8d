// A book written by the calculation steps into a stored file (GBK), read back
// as text.
#pragma once

#include <cstdio>
#include <string>

#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "mfc/encoding.h"
#include "suite/test_support.h"

class Book {
 public:
  Book() : m_path(m_dir.File("book.RTF")), m_fp(open_file(m_path.c_str(), "wt")) {}
  ~Book() { Close(); }
  FILE* fp() { return m_fp; }
  std::string Text() {
    Close();
    return enc::GbkToUtf8(suite_test::ReadFile(m_path));
  }

 private:
  void Close() {
    if (m_fp) {
      std::fclose(m_fp);
      --JS_OpenFileNum;
      m_fp = nullptr;
    }
  }
  suite_test::TempDir m_dir;
  std::string m_path;
  FILE* m_fp;
};

