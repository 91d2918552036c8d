/*
 * Finds a point's side of a polyline by cutting the line with a vertical segment and counting the
 * crossings at or above the point: even means above, odd below. The line-against-line test builds
 * on this. It cuts one line where it meets the other, takes the ends and the middle of each piece
 * as test points and asks the side of each. The functions share no state and pass everything
 * through point lists, many of which they change in place.
 */
#include "position/PolylinePosition.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "drawkit3d/geometry.h"
#include "drawkit3d/numerics.h"

namespace slope_position {

namespace {
constexpr float kRayTol = 0.00001f;
}  // namespace

int PolylineAppend(PointList& a, const PointList& b) {
  a.insert(a.end(), b.begin(), b.end());
  return 1;
}

int PointsCoincide(const CFPoint& p, const CFPoint& q, float tol) {
  // Compares each axis on its own and strictly, so a tolerance of 0 matches nothing, not even a
  // point with itself.
  return std::fabs(p.x - q.x) < tol && std::fabs(p.y - q.y) < tol ? 1 : 0;
}

int RemoveDuplicatePoints(PointList& list, float tol) {
  // Against every earlier point as given, removed ones too: points closer than
  // the tolerance one after another all go but the first.
  PointList kept;
  for (size_t k = 0; k < list.size(); ++k)
    if (std::none_of(list.begin(), list.begin() + static_cast<long>(k),
                     [&](const CFPoint& q) { return PointsCoincide(list[k], q, tol); }))
      kept.push_back(list[k]);
  list = std::move(kept);
  return 1;
}

int RemoveCommonPoints(PointList& a, const PointList& b, float tol) {
  a.erase(std::remove_if(a.begin(), a.end(),
                         [&](const CFPoint& p) {
                           return std::any_of(b.begin(), b.end(), [&](const CFPoint& q) { return PointsCoincide(p, q, tol); });
                         }),
          a.end());
  return 1;
}

int SortPointsByYDescending(PointList& list) {
  for (size_t i = 0; i < list.size(); ++i)
    for (size_t j = i + 1; j < list.size(); ++j)
      if (list[j].y > list[i].y) std::swap(list[i], list[j]);
  return 1;
}

int CountPointsAbove(const CFPoint& p, const PointList& sorted, float tol) {
  // Stops at the first lower point, so an unsorted list gives a wrong count. The count also serves
  // as the index at which p fits into the list.
  int n = 0;
  while (n < static_cast<int>(sorted.size()) && sorted[n].y >= p.y - tol) ++n;
  return n;
}

int IsPointOnPolyline(const CFPoint& p, const PointList& line, float tol) {
  for (size_t i = 1; i < line.size(); ++i)
    if (VrJGFunEx::JH_IsPointOnLine(p.x, p.y, line[i - 1].x, line[i - 1].y, line[i].x, line[i].y, tol)) return 1;
  return 0;
}

float PointToPolylineDistance(const CFPoint& p, const PointList& line, int* segment) {
  if (segment) *segment = 1;
  if (line.empty()) return 0;
  // Starting from the first vertex gives a one-point line a distance too, with segment left at 1.
  float best = JH_GetDist(p.x, p.y, line[0].x, line[0].y);
  for (size_t i = 1; i < line.size(); ++i) {
    const float d = JH_GetMinDist_PointToLineSection(p.x, p.y, line[i - 1].x, line[i - 1].y, line[i].x, line[i].y);
    if (d < best) {
      best = d;
      if (segment) *segment = static_cast<int>(i);
    }
  }
  return best;
}

int PolylineExtent(const PointList& line, float* xmin, float* ymin, float* xmax, float* ymax) {
  // The outputs stay unwritten for an empty line; callers must set them beforehand or test the
  // result.
  if (line.empty()) return 0;
  *xmin = *xmax = line[0].x;
  *ymin = *ymax = line[0].y;
  for (const CFPoint& p : line) JH_Update_OutLook_Rect(p.x, p.y, *xmin, *ymin, *xmax, *ymax);
  return 1;
}

int IsPolylineWithinEndsX(const PointList& line, float tol) {
  if (line.size() < 2) return 0;
  // Taking the smaller and larger end lets the line run in either x direction.
  const float lo = std::min(line.front().x, line.back().x) - tol, hi = std::max(line.front().x, line.back().x) + tol;
  for (size_t i = 1; i + 1 < line.size(); ++i)
    if (line[i].x < lo || line[i].x > hi) return 0;
  return 1;
}

PointList SegmentPolylineIntersections(const CFPoint& s, const CFPoint& e, const PointList& b, float tol) {
  PointList out;
  for (size_t j = 1; j < b.size(); ++j) {
    const CFPoint& c = b[j - 1];
    const CFPoint& d = b[j];
    float x = 0, y = 0;
    // A result of 1 gives a single meeting point in x, y. A crossing at a vertex of b can come out
    // twice, once from each segment sharing it.
    const int r = JH_GetInterPoint_LineSection_LineSection(s.x, s.y, e.x, e.y, c.x, c.y, d.x, d.y, x, y, tol);
    if (r == 1) {
      out.push_back({x, y, 0});
    } else if (r == 2) {
      // A collinear overlap meets at the ends that lie on the other segment.
      if (VrJGFunEx::JH_IsPointOnLine(c.x, c.y, s.x, s.y, e.x, e.y, tol)) out.push_back(c);
      if (VrJGFunEx::JH_IsPointOnLine(d.x, d.y, s.x, s.y, e.x, e.y, tol)) out.push_back(d);
      if (VrJGFunEx::JH_IsPointOnLine(s.x, s.y, c.x, c.y, d.x, d.y, tol)) out.push_back(s);
      if (VrJGFunEx::JH_IsPointOnLine(e.x, e.y, c.x, c.y, d.x, d.y, tol)) out.push_back(e);
    }
  }
  return out;
}

PointList PolylineIntersections(const PointList& a, const PointList& b, float tol) {
  PointList out;
  for (size_t i = 1; i < a.size(); ++i) PolylineAppend(out, SegmentPolylineIntersections(a[i - 1], a[i], b, tol));
  return out;
}

int PolylineTurningPoints(const PointList& line, PointList& out, float tol) {
  out.clear();
  const int n = static_cast<int>(line.size());
  int i = 1;
  while (i < n - 1) {
    int last = i;
    while (last + 1 < n - 1 && std::fabs(line[last + 1].x - line[last].x) < tol) ++last;
    const CFPoint& prev = line[i - 1];
    const CFPoint& next = line[last + 1];
    const float x = line[last].x;
    // A run starting or finishing at the line's end has a neighbour of equal x and so passes as
    // turning back: all its inner vertices go, leaving the end vertex to stand for it.
    const bool turnsBack = (prev.x < x + tol && next.x < x + tol) || (prev.x > x - tol && next.x > x - tol);
    for (int k = i; k <= last; ++k)
      if (turnsBack || k < last) out.push_back(line[k]);
    i = last + 1;
  }
  return static_cast<int>(out.size());
}

int CountRayCrossingsAbove(const CFPoint& p, const PointList& line, PointList& out, float tol) {
  out.clear();
  float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  if (!PolylineExtent(line, &xmin, &ymin, &xmax, &ymax)) return 0;
  PointList turning;
  PolylineTurningPoints(line, turning, tol);
  // Reaches 100 past the line's extent at both ends, so it spans the line wherever p lies in
  // height.
  const PointList ray = {{p.x, ymax + 100, 0}, {p.x, ymin - 100, 0}};
  out = PolylineIntersections(ray, line, kRayTol);
  // A plain vertex is met by both its segments; counted twice, it would flip the parity.
  RemoveDuplicatePoints(out, kRayTol);
  RemoveCommonPoints(out, turning, kRayTol);
  SortPointsByYDescending(out);
  const int above = CountPointsAbove(p, out, kRayTol);
  // Leaves p in its place among the crossings, so the returned count is also its index in out.
  out.insert(out.begin() + above, p);
  return above;
}

int PointPolylinePosition(const CFPoint& p, const PointList& line, int check, float tol) {
  if (check) {
    float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    if (!PolylineExtent(line, &xmin, &ymin, &xmax, &ymax) || p.x < xmin - tol || p.x > xmax + tol ||
        !IsPolylineWithinEndsX(line, tol))
      return -1;
  }
  // Must come before the count, which would take a crossing at p itself as one above it.
  if (IsPointOnPolyline(p, line, tol)) return 0;
  PointList crossings;
  // For the line (0,0)-(10,1), the point (5,-1) has the crossing (5,0.5) above it: one, so below.
  // Where the vertical misses the line the count is 0 and the answer is above.
  return CountRayCrossingsAbove(p, line, crossings, tol) % 2 == 0 ? 1 : 2;
}

int InsertPointAlongSegment(const CFPoint& p, PointList& along, float tol) {
  for (size_t i = 0; i + 1 < along.size(); ++i) {
    // Negative when p lies between the two neighbours: for 0 and 10 with p at 6 it is -6 * 4 =
    // -24.
    const float dot = (along[i].x - p.x) * (along[i + 1].x - p.x) + (along[i].y - p.y) * (along[i + 1].y - p.y);
    if (dot <= -tol) {
      along.insert(along.begin() + static_cast<long>(i) + 1, p);
      return 1;
    }
  }
  // A point at an end or on one already placed gives about 0 and lands in front. The midpoints
  // still fall on the segment, at worst with extra ones.
  along.insert(along.begin(), p);
  return 1;
}

PointList SegmentPieceMidpoints(const CFPoint& a, const CFPoint& b, const PointList& points, float tol) {
  PointList along = {a, b};
  // The points may come in any order: 6 and then 2 on 0-10 give 0, 2, 6, 10 and the midpoints 1,
  // 4, 8.
  for (const CFPoint& p : points) InsertPointAlongSegment(p, along, tol);
  PointList mids;
  for (size_t i = 0; i + 1 < along.size(); ++i)
    mids.push_back({0.5f * (along[i].x + along[i + 1].x), 0.5f * (along[i].y + along[i + 1].y), 0});
  return mids;
}

int PolylineTestPoints(const PointList& a, const PointList& b, PointList& out, float tol) {
  out.clear();
  if (a.empty()) return 1;
  // The ends are needed when no segment meets b, as nothing else would then be tested.
  out.push_back(a.front());
  out.push_back(a.back());
  for (size_t i = 1; i < a.size(); ++i) {
    // A segment can change sides only where it meets b, so one point inside each piece is enough.
    const PointList meets = SegmentPolylineIntersections(a[i - 1], a[i], b, tol);
    if (!meets.empty()) PolylineAppend(out, SegmentPieceMidpoints(a[i - 1], a[i], meets, tol));
  }
  RemoveDuplicatePoints(out, tol);
  return 1;
}

int IsPolylineOnOrBelow(const PointList& a, const PointList& b, float tol) {
  if (a.size() < 2 || b.size() < 2) return 0;
  float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  PolylineExtent(b, &xmin, &ymin, &xmax, &ymax);
  for (const CFPoint& p : a)
    if (p.x < xmin - tol || p.x > xmax + tol) return 0;
  PointList tests;
  PolylineTestPoints(a, b, tests, tol);
  // The check is off because the x range was tested above; on the line (0) and below (2) both
  // pass.
  for (const CFPoint& p : tests)
    if (PointPolylinePosition(p, b, 0, tol) == 1) return 0;
  return 1;
}

}  // namespace slope_position
