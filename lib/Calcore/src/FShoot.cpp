#include "calcore/FShoot.h"

#include <cmath>

#include "archive_floats.h"
#include "mfc/file.h"

int CFShoot::IsCircle() const { return std::fabs(double(C)) >= fgeom::kFullTurn ? 1 : 0; }

void CFShoot::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CFPoint::Serialize(ar);
    ar << C;
    return;
  }
  float v[4];
  if (fgeom::LoadFiniteFloats(ar, v, 4)) x = v[0], y = v[1], z = v[2], C = v[3];
}
