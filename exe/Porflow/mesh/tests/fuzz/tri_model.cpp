// The triangulation tool's point file (*.TRI) on any bytes.
#include "mesh/TriTool.h"
#include "suite/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = suite_test::FuzzInputFile(data, size, "in.TRI");
  CTriangleModel model;
  model.LoadData(path);
  return 0;
}
