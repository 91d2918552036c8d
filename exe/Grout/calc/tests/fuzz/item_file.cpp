// The ground-treatment item file on any bytes.
#include "grout/treat_item.h"
#include "suite/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path = suite_test::FuzzInputFile(data, size, "in.GQTX");
  CTreatItem item;
  item.LoadData(path.data());
  return 0;
}
