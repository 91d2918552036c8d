#include "calcore/FShoot.h"

#include <cmath>

#include "mfc/file.h"

int CFShoot::IsCircle() const { return std::fabs(double(C)) >= fgeom::kFullTurn ? 1 : 0; }

void CFShoot::Serialize(CArchive& ar) {
  CFPoint::Serialize(ar);
  if (ar.IsStoring())
    ar << C;
  else
    ar >> C;
}
