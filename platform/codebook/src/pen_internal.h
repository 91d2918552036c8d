// Small helpers shared by the pen's sources.
#pragma once

#include <string>

namespace pen_detail {

constexpr float kDeg = 3.14159265f / 180.0f;

// The text with lone drawing-code bytes (grade and diameter signs) written as
// their "%%nnn" codes; valid UTF-8 passes unchanged, other stray bytes are dropped.
std::string SignCodes(const char* text);

// Alignment key "BL", "MC", "TR"... to DXF text alignment (72 horizontal, 73
// vertical). Unknown letters keep the values given.
inline void ParseKey(const char* key, int& h, int& v) {
  if (!key || !key[0]) return;
  switch (key[0]) {
    case 'B': v = 0; break;
    case 'M': v = 2; break;
    case 'T': v = 3; break;
    default: break;
  }
  if (!key[1]) return;
  switch (key[1]) {
    case 'L': h = 0; break;
    case 'C': h = 1; break;
    case 'R': h = 2; break;
    default: break;
  }
}

}  // namespace pen_detail
