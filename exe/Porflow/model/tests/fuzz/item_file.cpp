// The finite-element seepage item file on any bytes.
#include "model/PorflowItem.h"
#include "suite/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = suite_test::FuzzInputFile(data, size, "in.JQ");
  CPorflowData_YXY d;
  d.LoadData(path);
  return 0;
}
