// Writes the nine coefficient table files of the table method (data/Table/
// of the program's sources, shipped into the program folder's Table/) from
// the half-plane beam: run it after a change of the theory and commit the
// files it writes.
#include <cstdio>
#include <string>

#include "calc/guo_tables.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "mfc/paths.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder of the table files>\n", argv[0]);
    return 2;
  }
  const CString folder = paths::AsFolder(argv[1]);
  for (int f = 0; f < kGuoTableCount; ++f) {
    const CString path = folder + kGuoTableFileNames[f];
    // The text write mode stores the labels in GBK, as every data file of the system.
    FILE* fp = open_file(path, "w");
    if (!fp) return 1;
    const bool written = std::fputs(MakeGuoTableText(f).c_str(), fp) >= 0;
    const bool closed = std::fclose(fp) == 0;
    --JS_OpenFileNum;
    if (!written || !closed) {
      std::fprintf(stderr, "%s: not written\n", path.GetString());
      return 1;
    }
  }
  return 0;
}
