// The stand-in CAD host's DXF reader on any bytes: a refused file leaves the
// drawing as it was.
#include <cstdlib>

#include "objectarx/host.h"
#include "suite/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = suite_test::FuzzInputFile(data, size, "in.dxf");
  arx::Database db;
  const size_t before = db.SpaceIds().size();
  if (db.DxfIn(path) != arx::ErrorStatus::eOk && db.SpaceIds().size() != before) std::abort();
  return 0;
}
