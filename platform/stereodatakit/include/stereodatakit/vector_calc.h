// Vector operations on planes and lines. The sign conventions bind the wedge
// formulas that are built on them:
// - the normal of a plane of dip psi and dip direction alpha is its upward unit
//   normal (sin psi sin alpha, sin psi cos alpha, cos psi);
// - the intersection vector of planes (P, Q), in this order, is nQ x nP, not
//   normalised;
// - the direction of a line of plunge psi and trend alpha points down along it:
//   (cos psi sin alpha, cos psi cos alpha, -sin psi).
#pragma once

#include "stereodatakit/records.h"
#include "stereodatakit/vector.h"

class CVectorCalculation {
 public:
  // Normal of the plane; the line overload takes the record's dip and dip
  // direction as those of a plane.
  static SVector Get_Face_Normal_Vector(const SMian3D& plane);
  static SVector Get_Face_Normal_Vector(const SXian3D& record);
  // Downward unit direction of the line.
  static SVector Get_Line_Direction(const SXian3D& line);
  static SVector Get_Face_InterSection_Vector(const SXian3D& p, const SXian3D& q);

  static SVector MultipleVector(const SVector& u, const SVector& v);  // u x v
  static float MultipleNumeric(const SVector& u, const SVector& v);   // u . v
  static float Get_LineSection_Length(const SPoint3D& a, const SPoint3D& b);

  // Point where the line through p1 along d1 meets the line through p2 along
  // d2 (for skew lines: the point of the first line nearest the second).
  // 1 with the point; 0 for parallel lines or a zero direction, out unchanged.
  static int Get_Line_InterSection(const SPoint3D& p1, const SVector& d1, const SPoint3D& p2, const SVector& d2,
                                   SPoint3D& out);

  // Angle between two vectors, 0 to 180 degrees; 0 when one is zero.
  static float Get_Vector_Angle(const SVector& u, const SVector& v);

  // Attitudes of vectors: the line along v (pointing down; a horizontal line
  // takes its trend in [0, 180)) and the plane whose normal is v. 0 for a zero
  // vector, out unchanged.
  static int Get_Line_From_Vector(const SVector& v, SXian3D& line);
  static int Get_Face_From_Normal(const SVector& n, SMian3D& plane);

  // The constructions of the projection: the line in which two planes meet, the
  // plane that holds two lines (0 when they are parallel, or the planes are),
  // the acute angle between two lines, between a line and a plane's normal and
  // between two planes (of their normals), in degrees.
  static int Get_Planes_InterSection_Line(const SXian3D& p, const SXian3D& q, SXian3D& line);
  static int Get_Plane_Through_Lines(const SXian3D& a, const SXian3D& b, SMian3D& plane);
  static float Get_Lines_Angle(const SXian3D& a, const SXian3D& b);
  static float Get_Line_Normal_Angle(const SXian3D& line, const SXian3D& plane);
  static float Get_Planes_Angle(const SXian3D& p, const SXian3D& q);
  // Included angle of a wedge between two planes, measured in the plane normal
  // to their line of intersection: 180 degrees less the angle of the normals.
  static float Get_Wedge_Angle(const SXian3D& p, const SXian3D& q);
};
