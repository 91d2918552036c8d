// Stands for a module program in the shell's tests: appends its arguments, one
// per line after a count, to $GX651_STUB_LOG and stays while $GX651_STUB_HOLD exists.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (const char* log = std::getenv("GX651_STUB_LOG")) {
    if (FILE* f = std::fopen(log, "ab")) {
      std::fprintf(f, "%d\n", argc - 1);
      for (int i = 1; i < argc; ++i) std::fprintf(f, "%s\n", argv[i]);
      std::fclose(f);
    }
  }
  if (const char* hold = std::getenv("GX651_STUB_HOLD"))
    for (int i = 0; i < 3000 && access(hold, F_OK) == 0; ++i) usleep(10000);
  return 0;
}
