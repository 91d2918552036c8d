// The unsteady result file and the contour field file on any bytes.
#include "calc/PorflowCalculate.h"
#include "drawkit3d/chang.h"
#include "suite/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = suite_test::FuzzInputFile(data, size, "in.OUT");
  CPorflowFem fem;
  fem.SeekResultStep(path, 0, 0.0f);
  fem.SeekResultStep(path, 1, 1.0f);
  CChang field;
  ReadContourFieldFile(path, field);
  return 0;
}
