// A polygon vertex: a point and the arc angle C of the edge that leaves it.
//
// C = 0 is a straight edge; otherwise the edge is a circular arc of sweep C to
// the next vertex, counter-clockwise about its centre when C > 0 (the arc then
// bulges to the right of the edge direction). |C| >= a full turn marks a full
// circle.
#pragma once

#include "calcore/FPoint.h"

class CFShoot : public CFPoint {
 public:
  float C = 0.0f;

  CFShoot() = default;
  CFShoot(float x_, float y_, float c) : CFPoint(x_, y_, 0.0f), C(c) {}
  CFShoot(const CFPoint& p, float c) : CFPoint(p.x, p.y, 0.0f), C(c) {}
  CFShoot(const CFShoot&) = default;
  CFShoot& operator=(const CFShoot&) = default;

  int IsLine() const { return C == 0.0f ? 1 : 0; }
  // Any C != 0, so a full circle counts as an arc here (unlike CFShape::IsArc).
  int IsArc() const { return C != 0.0f ? 1 : 0; }
  int IsCircle() const;
  float GetC() const { return C; }
  void SetC(float c) { C = c; }

  // x, y, z, C as four little-endian floats.
  // Loading a short file or a value that is not finite sets the archive error
  // and keeps the object as it was.
  void Serialize(CArchive& ar);
};
