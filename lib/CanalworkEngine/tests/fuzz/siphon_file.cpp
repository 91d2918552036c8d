// The inverted-siphon item file (*.WQA) on any bytes.
#include "canalworkengine/siphon.h"
#include "suite/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path = suite_test::FuzzInputFile(data, size, "in.WQA");
  CDaoHongXiHydroData d;
  d.LoadData(path.data());
  return 0;
}
