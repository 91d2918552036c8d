// Plane geometry in double precision for the wall's mesher and finite-element model.
// Segment tests work in the frame of the first segment (moved to the origin, turned
// onto the x axis) so that each tolerance is a band of fixed width round it.
// Polygons run counter-clockwise and close implicitly.
#pragma once

namespace nalc {

void Geo_Move(double* x, double* y, double ox, double oy);
// A clockwise turn by a.
void Geo_Rotate(double* x, double* y, double a);
// Direction from point 1 to point 2 in [0, 2π).
double Geo_Angle(double x1, double y1, double x2, double y2);
double Geo_Dist(double x1, double y1, double x2, double y2);
// Twice the signed area, positive counter-clockwise.
double Geo_Area2(double x1, double y1, double x2, double y2, double x3, double y3);
// The line through both points as B x − A y + C = 0, the larger direction part normalised.
void Geo_LineCoef(double x1, double y1, double x2, double y2, double* A, double* B, double* C);
void Geo_BoxAdd(double* xmin, double* ymin, double* xmax, double* ymax, double x, double y);
int Geo_Overlap(double lo1, double hi1, double lo2, double hi2, double tol);
int Geo_BoxOverlap(double ax1, double ay1, double ax2, double ay2, double bx1, double by1, double bx2, double by2, double tol);
// 1 inside the convex polygon or no more than tol outside any of its edge lines.
int Geo_PtInConvex(double px, double py, int n, const double* xs, const double* ys, double tol);
int Geo_SegInPoly(int n, const double* xs, const double* ys, double ax, double ay, double bx, double by, double tol);
// 0 apart, 1 crossing (written to x, y), 2 lying on one line and overlapping.
int Geo_SegSeg(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double* x, double* y, double tol);
int Geo_SegMeet(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double tol);
int Geo_PtOnSeg(double px, double py, double ax, double ay, double bx, double by, double tol);

}  // namespace nalc
