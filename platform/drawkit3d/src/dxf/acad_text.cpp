/*
 * Writes one text, converted to GBK, as a DXF TEXT entity on layer 0 and returns 1 on success.
 */
#include <cstdio>

#include "drawkit3d/dxf.h"
#include "mfc/encoding.h"

int acad_text(FILE* fp, float x, float y, float height, const char* text) {
  if (!fp || !text) return 0;
  const std::string gbk = enc::Utf8ToGbkEscaped(text);
  return std::fprintf(fp, "  0\nTEXT\n  8\n0\n 10\n%g\n 20\n%g\n 30\n0\n 40\n%g\n  1\n%s\n", x, y, height,
                      gbk.c_str()) > 0
             ? 1
             : 0;
}
