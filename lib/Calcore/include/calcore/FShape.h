// A piece of a drawing: a point, a line, an arc or a full circle.
//
// P is the base point (start of a line, centre of an arc or circle). R is the
// length of a line or the radius; a negative R turns the whole piece by half a
// turn about P. A is the direction of a line or the start angle of an arc seen
// from P, B the sweep (counter-clockwise positive, 0 for a line, |B| >= a full
// turn for a circle).
#pragma once

#include "calcore/FPoint.h"

class CFShape {
 public:
  CFPoint P;
  float R = 0.0f;
  float A = 0.0f;
  float B = 0.0f;

  // Point shapes (R = 0, A = B = 0).
  CFShape() = default;
  CFShape(float x, float y) : P(x, y, 0.0f) {}
  explicit CFShape(const CFPoint& p) : P(p.x, p.y, 0.0f) {}
  // A unit line from p in direction a.
  CFShape(const CFPoint& p, float a) : P(p.x, p.y, 0.0f), R(1.0f), A(a) {}
  // The line from p1 to p2 (its length is the space distance of the two points).
  CFShape(const CFPoint& p1, const CFPoint& p2);
  CFShape(const CFPoint& p, float r, float a, float b) : P(p.x, p.y, 0.0f), R(r), A(a), B(b) {}
  CFShape(const CFShape&) = default;
  CFShape& operator=(const CFShape&) = default;

  // Effective start angle (A, or A + half turn when R < 0).
  float GetA() const;
  double GetStartAngle() const;
  double GetEndAngle() const { return GetStartAngle() + B; }
  float GetB() const { return B; }
  float GetR() const;
  double GetRadius() const;
  // Sets the effective start angle; with R < 0 the half turn is added to the stored A.
  void SetA(float a);
  void SetB(float b) { B = b; }
  // Sets |R|; the stored sign stays.
  void SetR(float r);

  int IsPoint() const;
  int IsLine() const;
  int IsArc() const;
  int IsCircle() const;

  CFPoint GetStartPoint() const;
  CFPoint GetEndPoint() const;
  // Middle of a line or an arc; the top point (P.y + |R|) of a circle.
  CFPoint GetMiddlePoint() const;
  double GetLength() const;

  // Distance to the unbounded line through P (B = 0) or to the full circle (B != 0).
  double Distance(const CFPoint& q) const;
  // 1 when q lies strictly to the left of the direction of the stored A.
  int AtLeft(const CFPoint& q) const;
  // 1 when q lies within tol of the piece itself: the segment of a line, the
  // swept part of an arc, the whole circle, or the point.
  int OnShape(const CFPoint& q, float tol) const;
  int HitTest(const CFPoint& q, float tol) const { return OnShape(q, tol); }

  CFShape& Offset(const CFPoint& d);
  CFShape& Rotate(const CFPoint& c, double angle);
  CFShape& Mirror(const CFPoint& a, const CFPoint& b);
  CFShape& Stretch(const CFPoint& c, double f);

  // x, y, z, R, A, B as six little-endian floats.
  // Loading a short file or a value that is not finite sets the archive error
  // and keeps the object as it was.
  void Serialize(CArchive& ar);
};
