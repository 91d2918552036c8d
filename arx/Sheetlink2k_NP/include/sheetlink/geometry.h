// The angle convention every geometric helper of the bridge follows (radians,
// counter-clockwise from +x, in [0, 2π)) and plane matrices built from a
// move, a turn and a scaling.
#pragma once

#include <concepts>
#include <vector>

#include "objectarx/host.h"
#include "sheetlink/messages.h"
#include "sheetlink/picking.h"

namespace VrShareArxFun::CArxBaseFun {

double NormalizeAngle(double a);
double GetAngle(double x1, double y1, double x2, double y2);
double GetAngle(const arx::Point2& p1, const arx::Point2& p2);
// Space points by their plan (x and y only). A template, so that points
// written in braces keep meaning plane points.
template <class P>
  requires std::same_as<P, arx::Point3>
double GetAngle(const P& p1, const P& p2) {
  return GetAngle(p1.x, p1.y, p2.x, p2.y);
}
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
// The same in space; a null axis turns about z.
arx::Matrix3d GetMatrix3d(const arx::Point3& displacement, double angle, const arx::Point3* axis,
                          const arx::Point3* rotationBase, double scale, const arx::Point3* scalingBase);
arx::Matrix3d GetMatrixScale(double sx, double sy, double sz, const arx::Point3& base);
// The plane map the space matrix makes of the plane of the normal at the
// elevation, in plane coordinates (the host's local conversion); the
// image plane it also works out is not handed back.
arx::Matrix2d GetMatrix2dFrom3d(const arx::Matrix3d& m, arx::Point3 normal, double elevation);
// Rows of the full 4x4 form, the move in the last column.
void TransMatrix(const arx::Matrix3d& m, double out[4][4]);
// Kept for callers of the other direction; it changes nothing.
void TransMatrix(const double in[4][4], arx::Matrix3d m);
// Boxes of point sets (plane points at z 0), and of a drawing (null: the
// current one) as it stands now.
Extents GetExtents(const std::vector<arx::Point2>& pts);
Extents GetExtents(const std::vector<arx::Point3>& pts);
Extents GetExtents(arx::Database* db);
// Coordinate 0 (x), 1 (y) or 2 (z, 0 for plane points); the index is clamped to 0…2.
double GetMax(const std::vector<arx::Point2>& pts, int index);
double GetMin(const std::vector<arx::Point2>& pts, int index);
double GetMax(const std::vector<arx::Point3>& pts, int index);
double GetMin(const std::vector<arx::Point3>& pts, int index);

// Traces on the command line, one "\n" line per matrix row or point; the
// lists give 1, the others what the printing gives.
using VrShareArxFun::MsgCmdInfo;
int MsgCmdInfo(const arx::Matrix3d& m);
int MsgCmdInfo(const arx::Matrix2d& m);
int MsgCmdInfo(const arx::Point3& p);
int MsgCmdInfo(const arx::Point2& p);
int MsgCmdInfo(const std::vector<arx::Point3>& pts);
int MsgCmdInfo(const std::vector<arx::Point2>& pts);

}  // namespace VrShareArxFun::CArxBaseFun
