// The sluice item file (*.WQC) on any bytes.
#include "canalworkengine/sluice.h"
#include "suite/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path = suite_test::FuzzInputFile(data, size, "in.WQC");
  CShuiZhaVOVData d;
  d.LoadData(path.data());
  return 0;
}
