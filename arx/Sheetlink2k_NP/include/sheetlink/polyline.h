// Plane geometry on polylines given as point arrays, on segments and on
// rectangles. Results are 1 for success or yes, 0 otherwise.
#pragma once

#include <memory>
#include <vector>

#include "objectarx/host.h"
#include "sheetlink/picking.h"

namespace VrShareArxFun::CArxBaseFun {

using Pts = std::vector<arx::Point2>;

// The ray is a half-line from pt; every crossing is returned.
int GetInsect(const arx::Point2& pt, double angle, const Pts& pline, Pts& out);
// The direction of the segment that follows the point (a vertex takes the next segment's).
int GetPLinePtAng(const arx::Point2& pt, const Pts& pline, double& angle);
// y of the line through the segment at x; 0 (y the start's) for a point or a vertical segment.
int GetLinePtY(const arx::Point2& start, const arx::Point2& end, double x, double& y);
int GetPLinePtY(const Pts& pline, double x, double& y);
double GetPt2PLineYDis(const Pts& pline, const arx::Point2& pt);
// The part of the polyline between two distances along it.
int GetSubPLine(Pts& out, const Pts& pline, double startDist, double endDist);
// The piece of a polyline entity between two distances along it, as a new
// polyline; null unless both lie strictly inside it. Arc edges are not
// followed here (the host's curve maths is not available): a polyline with
// a bulge gives null.
std::unique_ptr<arx::Entity> GetSubPLine(const arx::Entity* pline, double startDist, double endDist);
// The tightest rectangle about the polyline with the margin on its long
// sides; corners 0 and 3 on the edge through the first point. On 0 the
// output is empty.
int GetPLinesRect(const Pts& pline, double margin, Pts& out);
// The overlap of two closed polygons (the last point may repeat the first)
// as the corners of the intersection region; 1, or 0 for fewer than three
// points or a pair the host's regions cannot intersect. No overlap: 1 and
// no corners.
int GetIntersectPolygon(const Pts& a, const Pts& b, Pts& out);

int GetLineRatioPt(const arx::Point2& start, const arx::Point2& end, double ratio, arx::Point2& out);
int GetLineRatioPt(const arx::Point2& start, const arx::Point2& end, double ratio, double& x, double& y);
int GetLineDistPt(const arx::Point2& start, const arx::Point2& end, double dist, arx::Point2& out);
// The coordinate form writes (0, 0) when the segment has no length.
int GetLineDistPt(const arx::Point2& start, const arx::Point2& end, double dist, double& x, double& y);
void GetLinePtEnd(arx::Point2& out, const arx::Point2& start, const double& length, const double& angle);
void GetLinePtEnd(double& x, double& y, const double& x0, const double& y0, const double& length, const double& angle);
int IsPtInLine(const arx::Point2& pt, const arx::Point2& start, const arx::Point2& end, double tol);
int IsPtOnLine(const arx::Point2& pt, const arx::Point2& a, const arx::Point2& b, double tol);
void GetRectPt(Pts& out, const arx::Point2& base, const double& width, const double& height, const double& angle);
int IsPtInRect(const arx::Point2& pt, const arx::Point2& base, const double& width, const double& height,
               const double& angle);
// Both corners given in any order; borders are inside.
int IsPtInExtent(const arx::Point2& pt, const arx::Point2& c0, const arx::Point2& c1);
// Both corners of the box included, no tolerance.
int IsPtInExtent(const arx::Point2& pt, const Extents& ext);
int IsPtInExtent(const arx::Point3& pt, const Extents& ext);
// A negative index counts as 0; past the end the value fills every new place.
void SetArrayElement(Pts& arr, arx::Point2 value, int index);
// The same freeing of raw elements as the string utilities' list form.
void DeleteRemoveAll(std::vector<void*>& list);
// Empty the array, keeping its room for the next filling.
void RemoveAll(Pts& arr);
void RemoveAll(std::vector<arx::Point3>& arr);
void RemoveAll(std::vector<void*>& arr);
void RemoveAll(std::vector<arx::ObjectId>& arr);

// A line entity's ends as plane points, and back (z 0). The id forms open
// the line (telling a failure once with "Error: ") and use the open forms.
// The open forms give 0 for no entity or one that is not a line; writing
// also for fewer than two points (further points are ignored).
int GetLinePt2D(arx::ObjectId id, Pts& out);
int GetLinePt2D(const arx::Entity* line, Pts& out);
int SetLinePt2D(arx::ObjectId id, const Pts& pts);
int SetLinePt2D(arx::Entity* line, const Pts& pts);

}  // namespace VrShareArxFun::CArxBaseFun
