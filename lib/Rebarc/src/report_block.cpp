#include "rebarc/ReportBlock.h"

#include <string>

#include "drawkit3d/varscript.h"

namespace rebarc {

CString NeutralBlockText(const char* text) {
  std::string s = text ? text : "";
  // A run of three '%' is where a marker would begin; breaking every such run
  // keeps user text from closing this block or opening another one.
  for (size_t p = s.find("%%%"); p != std::string::npos; p = s.find("%%%", p + 3)) s.replace(p, 3, "%%_%");
  for (char& c : s)
    if (c == '\n' || c == '\r') c = ' ';
  return s.c_str();
}

int VarnothScript(FILE* fp, const char* text) {
  if (!fp) return 0;
  return ::VarnothScript(fp, NeutralBlockText(text));
}

}  // namespace rebarc
