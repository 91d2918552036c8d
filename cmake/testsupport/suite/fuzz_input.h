// What a reader under libFuzzer is given: the input as a file of its own name
// in a folder of the process, since the readers take paths; message boxes
// answered at once and the message log emptied, so a long campaign neither
// waits nor grows.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "drawkit3d/messages.h"
#include "mfc/msgbox.h"

namespace suite_test {

inline std::string FuzzInputFile(const uint8_t* data, size_t size, const char* name) {
  static const std::string dir = [] {
    std::string d = "/tmp/suite_fuzz_" + std::to_string(::getpid());
    ::mkdir(d.c_str(), 0700);
    SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; });
    return d + "/";
  }();
  ClearMessageLog();
  const std::string path = dir + name;
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  return path;
}

}  // namespace suite_test
