// What a writer leaves in a stored text file. Tests usually capture a book from
// a plain temporary stream, which holds UTF-8; a column padded by a printf width
// only shows its real blanks in the GBK file the converting stream stores, so
// this writes through that stream and hands the stored bytes back as UTF-8.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "mfc/encoding.h"
#include "suite/test_support.h"

namespace suite_test {

// The stored text, or "" when the stream could not be opened or closed; raw
// receives the bytes as the file holds them.
inline std::string StoredBookText(const std::function<void(FILE*)>& write, std::string* raw = nullptr) {
  TempDir dir("stored_book");
  const std::string path = dir.File("book.txt");
  FILE* fp = open_file(path.c_str(), "wt");
  if (!fp) return {};
  write(fp);
  const int closed = std::fclose(fp);
  --JS_OpenFileNum;
  if (closed != 0) return {};
  const std::string bytes = ReadFile(path);
  if (raw) *raw = bytes;
  return enc::GbkToUtf8(bytes);
}

}  // namespace suite_test
