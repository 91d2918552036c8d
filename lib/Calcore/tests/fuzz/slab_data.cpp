// The rectangular slab's data file on any bytes.
#include "calcore/JuXingBanData.h"
#include "drawkit3d/globals.h"
#include "suite/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path = suite_test::FuzzInputFile(data, size, "in.dat");
  CJuXingBanData d;
  d.LoadData(path.data());
  JS_ERROR_CODE = 0;
  return 0;
}
