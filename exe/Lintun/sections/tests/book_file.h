// A calculation book written as the program writes it (a plain stream, texts
// in GBK) and read back as UTF-8.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "mfc/encoding.h"

class BookFile {
 public:
  BookFile()
      : path_(::testing::TempDir() + "lintun_book_" + std::to_string(::getpid()) + "_" + std::to_string(++count_) +
              ".RTF") {
    fp_ = std::fopen(path_.c_str(), "wb");
  }
  ~BookFile() {
    Close();
    std::remove(path_.c_str());
  }
  operator FILE*() const { return fp_; }
  // Closes the book and returns its text.
  std::string Text() {
    Close();
    std::ifstream in(path_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return enc::StoredToUtf8(s.str());
  }

 private:
  void Close() {
    if (fp_) std::fclose(fp_);
    fp_ = nullptr;
  }
  std::string path_;
  FILE* fp_ = nullptr;
  static inline int count_ = 0;
};
