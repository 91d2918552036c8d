// The work folder's project information file (GCXX.BOX) on any bytes. What a
// first read shows in plain ASCII is what a read of it written back shows
// (other texts pass through the stored encoding, which is not the point here).
#include <cstdlib>
#include <cstring>

#include "ShellCore.h"
#include "suite/fuzz_input.h"

namespace {
bool Ascii(const CString& s) {
  for (const char* c = s.GetString(); *c; ++c)
    if (static_cast<unsigned char>(*c) >= 0x80) return false;
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = suite_test::FuzzInputFile(data, size, "GCXX.BOX");
  const std::string folder = path.substr(0, path.rfind('/') + 1);
  const gx651::ProjectInfo first = gx651::ReadProjectInfo(folder.c_str(), 0);
  if (!Ascii(first.name) || !Ascii(first.number) || !Ascii(first.time)) return 0;
  if (!gx651::WriteProjectInfo(folder.c_str(), first)) return 0;
  const gx651::ProjectInfo second = gx651::ReadProjectInfo(folder.c_str(), 0);
  if (std::strcmp(first.name, second.name) != 0 || std::strcmp(first.number, second.number) != 0 ||
      first.standard != second.standard)
    std::abort();
  return 0;
}
