// The angle convention every geometric helper of the bridge follows (radians,
// counter-clockwise from +x, in [0, 2π)) and plane matrices built from a
// move, a turn and a scaling.
#pragma once

#include <vector>

#include "objectarx/host.h"

namespace VrShareArxFun::CArxBaseFun {

double NormalizeAngle(double a);
double GetAngle(double x1, double y1, double x2, double y2);
double GetAngle(const arx::Point2& p1, const arx::Point2& p2);
// Counter-clockwise at the vertex from the ray to p1 to the ray to p3.
double GetAngle3Pt(const arx::Point2& p1, const arx::Point2& vertex, const arx::Point2& p3);
// Between two lines whatever their directions, in [0, π/2].
double GetTwoLineAngle(const arx::Point2& p1, const arx::Point2& p2, const arx::Point2& p3, const arx::Point2& p4);
int GetAngleQuadrant(double angle);
// Scales about the scaling base, turns about the rotation base, then moves;
// a null base stands for the point at the displacement.
arx::Matrix2d GetMatrix2d(const arx::Point2& displacement, double angle, const arx::Point2* rotationBase, double scale,
                          const arx::Point2* scalingBase);
arx::Matrix2d GetMatrixScale(double sx, double sy, const arx::Point2& base);
// Coordinate 0 (x), 1 (y) or 2 (z, 0 for plane points); the index is clamped to 0…2.
double GetMax(const std::vector<arx::Point2>& pts, int index);
double GetMin(const std::vector<arx::Point2>& pts, int index);

}  // namespace VrShareArxFun::CArxBaseFun
