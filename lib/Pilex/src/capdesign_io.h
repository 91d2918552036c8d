// Helpers shared by the sources of the pile-anchor model.
#pragma once

#include <cstddef>
#include <cstdio>

#include "drawkit3d/base_sgt.h"
#include "pilex/huapo.h"

class CZM_Qiang;

namespace pilex {
inline constexpr int kZmLine = 290;
// Corner points of a wall section from its values as they stand (no clearing of the values
// its options leave unused); the count, 7, 9 or 11.
int ZmWallCorners(const CZM_Qiang& w, float* x, float* y);
// The next non-heading line; false at the end of the file (or without a file).
bool ZmLine(FILE* fp, char* buf);

// Default segments of a line by their horizontal and vertical projections.
struct ZmProjection {
  float dx, dy;
};
template <size_t N>
void SetZmLine(CHuaMianXianDuan* line, const ZmProjection (&p)[N]) {
  for (size_t i = 0; i < N; ++i) line[i].m_fDx = p[i].dx, line[i].m_fDy = p[i].dy;
}

// Saves the canvas's pen on entry and restores it on every way out.
struct ZmPen {
  CBase_SGT* c;
  explicit ZmPen(CBase_SGT* canvas) : c(canvas) { c->Push_ENV(); }
  ~ZmPen() { c->Pop_ENV(); }
  ZmPen(const ZmPen&) = delete;
  ZmPen& operator=(const ZmPen&) = delete;
};
}  // namespace pilex
