// The DXF reader on any bytes: it reads a drawing or refuses the file, and
// leaves an empty drawing when it refuses.
#include <cstdlib>

#include "drawkit3d/dxf.h"
#include "suite/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = suite_test::FuzzInputFile(data, size, "in.dxf");
  DXF d;
  if (!d.Read_FileDxf_To_Mem(path.c_str()) && d.m_pHead) std::abort();
  return 0;
}
