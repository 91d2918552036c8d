// Plane and space geometry helpers on float and double coordinates; no state.
// Angles are radians, counter-clockwise from +x.
#pragma once

#include "calcore/FPoint.h"
#include "calcore/FRegion.h"
#include "mfc/collections.h"

// Closed polygon moved by g to the left of its edges: a positive g moves a
// counter-clockwise polygon inward, a clockwise one outward. Nearly straight
// corners (|sin| < 0.0001) take the perpendicular of their incoming edge.
// The result region is emptied and refilled (C = 0, z = 0).
void offset(CFRegion src, CFRegion& result, float g);
void offset(int n, const float* x, const float* y, float* ox, float* oy, float g);

// The segment moved by e along its direction turned a quarter turn clockwise.
void left_line(double x1, double y1, double x2, double y2, double e, double& ox1, double& oy1, double& ox2,
               double& oy2);
// The same on x and y of two points (computed in double, stored as float).
void leftline(CFPoint a, CFPoint b, float e, CFPoint& oa, CFPoint& ob);

// 1 when the coplanar 3-D segments P1P2 and Q1Q2 cross at a point on both;
// segments meeting within tol of an end point do not count. The point is
// written whenever a projection of the two lines crosses, also for 0.
int get_cross_point(const float* P1, const float* P2, const float* Q1, const float* Q2, float* out, float tol);

// Equal within eps relative to the smaller magnitude: |a-b| < eps + eps*min(|a|,|b|).
bool eq(double a, double b, double eps);
// 0 equal (as eq), 1 a > b, -1 a < b.
int cmp(double a, double b, double eps);

// The point s along the arc of radius R from the start angle (k = 1
// counter-clockwise, -1 clockwise); the centre when R < minR. 1.
int JH_GetXYOnArc(double R, double start, double s, double cx, double cy, double k, double* x, double* y,
                  double minR);

// f1 + |P1 P3| / |P1 P2| * (f2 - f1); f1 when P1 and P2 coincide. The distance is
// unsigned and nothing is clamped.
double InterPolation(double x1, double y1, double x2, double y2, double x3, double y3, double f1, double f2);
// Straight line through (x1, y1), (x2, y2) at x, extrapolating; for x1 = x2
// y2 when flag is set, else y1.
float LinearInsert(float x1, float y1, float x2, float y2, float x, int flag);

// Inserts into an ascending array unless a value within 1e-6 is there; 1 inserted, 0 present.
int Add_Float_To_FloatArray(CArray<float, float>& arr, float v);
// Inserts into an array ordered by x, then y, then z (descending when desc is
// set) unless a point within tol in each coordinate is there; 1 inserted, 0 present.
int AddOneCFPoint2Array(CArray<CFPoint, CFPoint>* arr, CFPoint pt, int desc, float tol);
// Selection sort ascending by key; the companions follow their keys.
void SortFloatArray(int n, float* keys, float* companions);

// Fillet of radius R in the corner at P0 between the arms toward P1 and P2
// (the opening smaller than pi): centre and tangent points (the first on the
// arm toward P1). 0 done; -1 and all outputs 0 for collinear points.
int Fillet(float x0, float y0, float x1, float y1, float x2, float y2, float R, float& cx, float& cy, float& t1x,
           float& t1y, float& t2x, float& t2y);
