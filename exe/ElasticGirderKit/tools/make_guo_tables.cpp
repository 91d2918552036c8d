// Writes the compiled-in coefficient tables (calc/guo_table_data.cpp) from
// the half-plane beam: run it after a change of the theory and commit the
// file it writes.
#include <cstdio>
#include <string>

#include "calc/guo_tables.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <guo_table_data.cpp>\n", argv[0]);
    return 2;
  }
  std::string out =
      "// The coefficient tables of the table method, as tools/make_guo_tables\n"
      "// computed them from the half-plane beam. Do not edit by hand.\n"
      "#include \"calc/guo_tables.h\"\n\nnamespace {\n\n";
  for (int f = 0; f < kGuoTableCount; ++f) {
    out += "// " + std::string(kGuoTableFileNames[f]) + "\nconst char kTable" + std::to_string(f) + "[] = R\"TABLE(";
    out += MakeGuoTableText(f);
    out += ")TABLE\";\n\n";
  }
  out += "}  // namespace\n\nconst char* GuoTableText(int file) {\n  static const char* const texts[kGuoTableCount] = {";
  for (int f = 0; f < kGuoTableCount; ++f) out += std::string(f ? ", " : "") + "kTable" + std::to_string(f);
  out += "};\n  return file >= 0 && file < kGuoTableCount ? texts[file] : nullptr;\n}\n";
  FILE* fp = std::fopen(argv[1], "w");
  if (!fp) return 1;
  std::fputs(out.c_str(), fp);
  return std::fclose(fp) == 0 ? 0 : 1;
}
