// The levee formula item file on any bytes.
#include "levee/LeveeItem.h"
#include "suite/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = suite_test::FuzzInputFile(data, size, "in.GJQ");
  CPorflowData_GongShi d;
  d.LoadData(path);
  return 0;
}
