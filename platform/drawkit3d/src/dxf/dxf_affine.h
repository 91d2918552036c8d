// Affine maps of drawing coordinates, shared by insertion and extents.
#pragma once

#include <cmath>

#include "drawkit3d/dxf_entity.h"

struct DxfAffine {
  // x' = m[0] x + m[1] y + m[2] z + t[0], and so on by rows.
  double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  double t[3] = {0, 0, 0};

  static DxfAffine Identity() { return DxfAffine(); }
  // p' = (x, y) + R(angle) * (sx * p.x, sy * p.y)
  static DxfAffine Placement(double x, double y, double angleDeg, double sx, double sy, double z = 0);
  static DxfAffine Translation(double x, double y, double z = 0);
  // this after other: (this * other)(p) = this(other(p))
  DxfAffine operator*(const DxfAffine& o) const;

  void Apply(float& x, float& y, float& z) const;
  void Apply(float& x, float& y) const {
    float z = 0;
    Apply(x, y, z);
  }
  // The plane part applied to a direction.
  void ApplyDir(double& dx, double& dy) const {
    double nx = m[0] * dx + m[1] * dy, ny = m[3] * dx + m[4] * dy;
    dx = nx;
    dy = ny;
  }
  double Det2() const { return m[0] * m[4] - m[1] * m[3]; }
  double LengthScale() const { return std::sqrt(std::fabs(Det2())); }
  bool Mirrors() const { return Det2() < 0; }
  bool IsIdentity() const;
};

// Moves one entity in place (points, radii, angles, heights, widths).
void DxfTransformEntity(DxfEntity* e, const DxfAffine& a);

constexpr double kDxfPi = 3.14159265358979323846;
inline double DxfRad(double deg) { return deg * kDxfPi / 180.0; }
inline double DxfDeg(double rad) { return rad * 180.0 / kDxfPi; }
// Angle in degrees folded into [0, 360).
double DxfNormDeg(double a);
