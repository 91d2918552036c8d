// A point of the plane or of space, in world units (single precision).
//
// Angles everywhere in these geometry classes are radians, counter-clockwise
// positive from the positive x axis. Most operations use x and y only.
#pragma once

class CArchive;

namespace fgeom {
// The half and full turn are decimal literals a little below pi and 2 pi; the
// stored drawings were made with these values, so results must not drift.
inline constexpr double kHalfTurn = 3.1415926535;
inline constexpr double kFullTurn = 6.283185307;
// pi/2 in single precision: the plan view.
inline constexpr float kPlanTilt = 1.5707964f;
// Tolerance of operator== between points.
inline constexpr float kPointTol = 0.001f;
// Below this |sin| the projection is treated as degenerate.
inline constexpr float kProjectionGuard = 1e-7f;
}  // namespace fgeom

// Direction of the line from (x1, y1) to (x2, y2), radians in (-pi, pi].
double GetLineAngle(float x1, float y1, float x2, float y2);

class CFPoint {
 public:
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  CFPoint() = default;
  CFPoint(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  CFPoint(const CFPoint&) = default;
  CFPoint& operator=(const CFPoint&) = default;

  float GetX() const { return x; }
  float GetY() const { return y; }
  float GetZ() const { return z; }
  void SetX(float v) { x = v; }
  void SetY(float v) { y = v; }
  void SetZ(float v) { z = v; }

  // Space distance; each coordinate difference is rounded to float first.
  double Distance(const CFPoint& p) const;
  // 1 when every coordinate differs by strictly less than tol.
  int Similar(const CFPoint& p, float tol) const;
  int HitTest(const CFPoint& p, float tol) const { return Similar(p, tol); }
  // 1 when the point lies in the box spanned by a and b (ends included, any corner order).
  int Contain(const CFPoint& a, const CFPoint& b) const;

  CFPoint& Offset(const CFPoint& d);
  CFPoint& operator+=(const CFPoint& d) { return Offset(d); }
  CFPoint& operator-=(const CFPoint& d);
  CFPoint operator+(const CFPoint& p) const { return CFPoint(x + p.x, y + p.y, z + p.z); }
  CFPoint operator-(const CFPoint& p) const { return CFPoint(x - p.x, y - p.y, z - p.z); }

  // Equal within kPointTol on each coordinate.
  int operator==(const CFPoint& p) const;
  // Any coordinate different at all. Deliberately not the negation of ==:
  // callers use == to match and != to detect any edit.
  int operator!=(const CFPoint& p) const;

  // Turns about c in the x-y plane. The radius is the space distance to c, so a
  // point off c's level moves out by its height difference; z is kept.
  CFPoint& Rotate(const CFPoint& c, double angle);
  // Reflection in the line through a and b (by a rotation about a).
  CFPoint& Mirror(const CFPoint& a, const CFPoint& b);
  // Scales x, y and z away from c by f.
  CFPoint& Stretch(const CFPoint& c, double f);

  // x, y, z as three little-endian floats.
  // Loading a short file or a value that is not finite sets the archive error
  // and keeps the object as it was.
  void Serialize(CArchive& ar);
};
