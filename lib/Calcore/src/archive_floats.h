// Loading the floats of the geometry classes from an archive.
#pragma once

#include <cmath>

#include "mfc/file.h"

namespace fgeom {

// Reads n floats into out. A short read or a value that is not finite (a
// damaged file: no drawing of this system holds one, and it would reach the
// float-to-int conversions and the inside-outside answers) sets the archive
// error and leaves out as it was; then false.
inline bool LoadFiniteFloats(CArchive& ar, float* out, int n) {
  float v[8];
  for (int i = 0; i < n; ++i) ar >> v[i];
  if (ar.IsError()) return false;
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(v[i])) {
      ar.SetError();
      return false;
    }
  for (int i = 0; i < n; ++i) out[i] = v[i];
  return true;
}

}  // namespace fgeom
