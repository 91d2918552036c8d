// Where a point lies against a polyline (on, above or below it), and whether
// one polyline lies nowhere above another: the geometry of the complex-layer
// window's position tools. A point's side is decided by counting the crossings
// of the vertical through it above the point, after dropping the crossings at
// vertices where the polyline turns back in x or runs vertically.
//
// Coordinates in m; every comparison takes the caller's tolerance, the ray
// test its own 0.00001.
#pragma once

#include <vector>

namespace slope_position {

struct CFPoint {
  float x = 0, y = 0, z = 0;
};
using PointList = std::vector<CFPoint>;

int PolylineAppend(PointList& a, const PointList& b);
int PointsCoincide(const CFPoint& p, const CFPoint& q, float tol);
// Removes every point that coincides with an earlier one.
int RemoveDuplicatePoints(PointList& list, float tol);
// Removes from a every point that coincides with some point of b.
int RemoveCommonPoints(PointList& a, const PointList& b, float tol);
// Largest y first, by exchanges: points of equal y need not keep their order.
int SortPointsByYDescending(PointList& list);
// The number of leading points (list sorted by y, largest first) at or above p.y - tol.
int CountPointsAbove(const CFPoint& p, const PointList& sorted, float tol);
int IsPointOnPolyline(const CFPoint& p, const PointList& line, float tol);
// Least distance from p to the polyline's segments; *segment the 1-based segment (ties keep the earlier).
float PointToPolylineDistance(const CFPoint& p, const PointList& line, int* segment = nullptr);
int PolylineExtent(const PointList& line, float* xmin, float* ymin, float* xmax, float* ymax);
// 1 when every interior point's x lies between the end points' (within tol).
int IsPolylineWithinEndsX(const PointList& line, float tol);
PointList PolylineIntersections(const PointList& a, const PointList& b, float tol);
PointList SegmentPolylineIntersections(const CFPoint& s, const CFPoint& e, const PointList& b, float tol);
// Interior vertices where the polyline turns back in x or runs vertically.
int PolylineTurningPoints(const PointList& line, PointList& out, float tol);
int CountRayCrossingsAbove(const CFPoint& p, const PointList& line, PointList& out, float tol);
// -1 the check failed, 0 on the polyline, 1 above, 2 below.
int PointPolylinePosition(const CFPoint& p, const PointList& line, int check, float tol);
int InsertPointAlongSegment(const CFPoint& p, PointList& along, float tol);
PointList SegmentPieceMidpoints(const CFPoint& a, const CFPoint& b, const PointList& points, float tol);
int PolylineTestPoints(const PointList& a, const PointList& b, PointList& out, float tol);
// 1 when a lies nowhere above b.
int IsPolylineOnOrBelow(const PointList& a, const PointList& b, float tol);

}  // namespace slope_position
