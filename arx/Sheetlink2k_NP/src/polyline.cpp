/*
 * Does plane geometry on point lists and carries the results to and from line and polyline
 * entities. Positions on a polyline are given as the length run from its first vertex over
 * straight segments, which DistAtPoint and VertexDist measure, and angles are in radians. The
 * larger searches rest on the small helpers: GetSubPLine places its cut points with GetLinePtEnd,
 * and GetPLinesRect builds and tests its boxes with GetRectPt and IsPtOnLine. Functions that can
 * refuse their input answer 0, so the result has to be checked before the output is used.
 */
#include "sheetlink/polyline.h"

#include <algorithm>
#include <cmath>

#include "sheetlink/geometry.h"
#include "sheetlink/messages.h"
#include "sheetlink/utility.h"

namespace VrShareArxFun {

namespace {
using Pts = CArxBaseFun::Pts;
constexpr double kPi = 3.141592653589793;
// Serves as a distance and also as the bound for cross products and line parameters.
constexpr double kTol = 1e-10;

double Dist(const arx::Point2& a, const arx::Point2& b) { return std::hypot(b.x - a.x, b.y - a.y); }
bool Same(const arx::Point2& a, const arx::Point2& b) { return Dist(a, b) <= kTol; }

// Turns counter-clockwise about c, which is the origin unless given.
arx::Point2 Rotate(const arx::Point2& p, double a, const arx::Point2& c = {}) {
  const double cs = std::cos(a), sn = std::sin(a), x = p.x - c.x, y = p.y - c.y;
  return {c.x + cs * x - sn * y, c.y + sn * x + cs * y};
}

// The distance along the polyline of a point on it (the first pass), or -1.
double DistAtPoint(const Pts& pl, const arx::Point2& p) {
  double run = 0;
  for (std::size_t i = 0; i + 1 < pl.size(); ++i) {
    const double len = Dist(pl[i], pl[i + 1]);
    const double along = Dist(pl[i], p);
    if (along <= len + 1e-9 && CArxBaseFun::IsPtInLine(p, pl[i], pl[i + 1], 1e-9)) return run + along;
    run += len;
  }
  return -1;
}

// i must be a valid vertex index. Vertex 0 is at distance 0.
double VertexDist(const Pts& pl, std::size_t i) {
  double run = 0;
  for (std::size_t k = 0; k < i; ++k) run += Dist(pl[k], pl[k + 1]);
  return run;
}
}  // namespace

// Meets the ray from pt with each segment and returns the number of crossings, listed in segment
// order and not by distance from pt. For a ray from (0,0) at angle 0 and the segment (2,-1) to
// (2,1), den is 2, t is 2 and u is 0.5, which gives (2,0).
int CArxBaseFun::GetInsect(const arx::Point2& pt, double angle, const Pts& pline, Pts& out) {
  out.clear();
  if (pline.size() < 2) return 0;
  const double dx = std::cos(angle), dy = std::sin(angle);
  for (std::size_t i = 0; i + 1 < pline.size(); ++i) {
    const arx::Point2 a = pline[i], b = pline[i + 1];
    const double ex = b.x - a.x, ey = b.y - a.y;
    const double den = dx * ey - dy * ex;
    if (std::fabs(den) < kTol) continue;  // parallel: no single crossing
    const double t = ((a.x - pt.x) * ey - (a.y - pt.y) * ex) / den;  // along the ray
    const double u = ((a.x - pt.x) * dy - (a.y - pt.y) * dx) / den;  // along the segment
    // t has no upper bound because the ray has no end, while u must stay between the segment's two
    // ends.
    if (t < -kTol || u < -kTol || u > 1 + kTol) continue;
    const arx::Point2 q{pt.x + t * dx, pt.y + t * dy};
    // A crossing at a shared vertex is one crossing.
    if (!out.empty() && Same(out.back(), q)) continue;
    out.push_back(q);
  }
  return static_cast<int>(out.size());
}

// Gives the direction from pt towards the end of the segment it lies on. At an inner vertex the
// segment that ends there is skipped and the one that leaves it counts. The last vertex of an open
// polyline has nothing ahead of it, so the result is 0 and angle stays as it was.
int CArxBaseFun::GetPLinePtAng(const arx::Point2& pt, const Pts& pline, double& angle) {
  if (pline.size() < 2) return 0;
  const double d = DistAtPoint(pline, pt);
  if (d < 0) return 0;
  for (std::size_t i = 0; i + 1 < pline.size(); ++i) {
    const double d0 = VertexDist(pline, i), d1 = VertexDist(pline, i + 1);
    if (std::min(d0, d1) <= d && d <= std::max(d0, d1) && !Same(pt, pline[i + 1])) {
      angle = GetAngle(pt, pline[i + 1]);
      return 1;
    }
  }
  return 0;
}

// x need not lie between the two ends, since the line is extended: (0,0) to (2,2) at x = 5 gives
// 5.
int CArxBaseFun::GetLinePtY(const arx::Point2& start, const arx::Point2& end, double x, double& y) {
  // Set before the test below, so after a refusal y holds the height of the start point.
  y = start.y;
  // A vertical segment has no single y at an abscissa: refused, as a point is.
  if (Same(start, end) || std::fabs(end.x - start.x) <= kTol) return 0;
  y = (end.y - start.y) * (x - start.x) / (end.x - start.x) + start.y;
  return 1;
}

// Before the first vertex and beyond the last, the end segments are extended; in between, the
// first segment whose x range holds x decides. The two end tests take the polyline to run from
// left to right.
int CArxBaseFun::GetPLinePtY(const Pts& pline, double x, double& y) {
  if (pline.size() < 2) return 0;
  if (x <= pline.front().x) return GetLinePtY(pline[0], pline[1], x, y);
  const std::size_t n = pline.size();
  if (x >= pline.back().x) return GetLinePtY(pline[n - 2], pline[n - 1], x, y);
  for (std::size_t i = 0; i + 1 < n; ++i)
    if (std::min(pline[i].x, pline[i + 1].x) <= x && x <= std::max(pline[i].x, pline[i + 1].x))
      return GetLinePtY(pline[i], pline[i + 1], x, y);
  return 0;
}

// Positive when the point is above the polyline: a height of 5 over a line at 2 gives 3.
double CArxBaseFun::GetPt2PLineYDis(const Pts& pline, const arx::Point2& pt) {
  if (pline.size() < 2) return 0.0;
  double y = 0;
  GetPLinePtY(pline, pt.x, y);
  return pt.y - y;
}

// Cuts out the stretch between two distances, which are first limited to the polyline's own
// length. For (0,0), (10,0), (10,10) with 5 and 15, the vertex at distance 10 first adds the cut
// (5,0) and then itself; the vertex at 20 lies past the end and adds the cut (10,5). A stretch
// that shrinks to one point gives 0.
int CArxBaseFun::GetSubPLine(Pts& out, const Pts& pline, double startDist, double endDist) {
  out.clear();
  if (pline.size() < 2) return 0;
  const double total = VertexDist(pline, pline.size() - 1);
  startDist = std::max(startDist, 0.0);
  endDist = std::min(endDist, total);
  auto pointAt = [&](std::size_t i, double along) {
    arx::Point2 q;
    GetLinePtEnd(q, pline[i - 1], along, GetAngle(pline[i - 1], pline[i]));
    return q;
  };
  // A cut very close to a vertex would otherwise leave a segment of almost no length.
  auto addUnlessNear = [&](const arx::Point2& p) {
    if (out.empty() || Dist(out.back(), p) >= 0.0001) out.push_back(p);
  };
  double prev = 0;
  for (std::size_t i = 0; i < pline.size(); ++i) {
    const double d = i == 0 ? 0 : prev + Dist(pline[i - 1], pline[i]);
    // prev keeps the distance of the last vertex passed, because pointAt measures from the start
    // of its segment.
    if (d < startDist) {
      prev = d;
      continue;
    }
    if (d < endDist) {
      if (out.empty() && i > 0) out.push_back(pointAt(i, startDist - prev));
      addUnlessNear(pline[i]);
    } else {
      // If both cuts fall on one segment, no vertex has been added yet and the start cut has to be
      // made here.
      if (out.empty()) out.push_back(i == 0 ? pline[0] : pointAt(i, startDist - prev));
      if (i > 0) addUnlessNear(pointAt(i, endDist - prev));
      break;
    }
    prev = d;
  }
  return out.size() >= 2 ? 1 : 0;
}

// Looks for a narrow box around the polyline by trying 50 rotations 7.2 degrees apart, the first
// of which lays the first segment along the x axis. The lowest accepted box is widened by the
// margin on its two long-direction sides and turned back. The result is 0 if no rotation is
// accepted.
int CArxBaseFun::GetPLinesRect(const Pts& pline, double margin, Pts& out) {
  const double m = std::fabs(margin);
  // Callers index the four corners at once; a failed search hands them back
  // untouched, so the result decides whether they mean anything.
  out.resize(4);
  if (pline.empty()) return 0;
  // One point has no direction, so its box is a vertical stroke of height 2m and no width.
  if (pline.size() == 1) {
    const arx::Point2 p = pline[0];
    out = {{p.x, p.y - m}, {p.x, p.y - m}, {p.x, p.y + m}, {p.x, p.y + m}};
    return 1;
  }
  const double alpha = GetAngle(pline[0], pline[1]);
  double best = 1e10;
  int result = 0;
  for (int i = 0; i < 50; ++i) {
    const double rot = i * 2 * kPi / 50 - alpha;
    Pts r;
    for (const auto& p : pline) r.push_back(Rotate(p, rot));
    const Extents ext = GetExtents(r);
    const double x0 = ext.min.x, x1 = ext.max.x, y0 = ext.min.y, y1 = ext.max.y;
    Pts box;
    GetRectPt(box, {x0, y0}, x1 - x0, y1 - y0, 0);
    const double dy = y1 - y0;
    // Only boxes whose left side runs through the first vertex count, so corners 0 and 3 mark the
    // end where the polyline starts.
    if (!IsPtOnLine(r[0], box[0], box[3], 0.0001) || !(dy < best)) continue;
    best = dy;
    box[0].y = box[1].y = y0 - m;
    box[2].y = box[3].y = y1 + m;
    // The points were turned about the origin, so the opposite angle brings the corners back to
    // their place.
    for (int k = 0; k < 4; ++k) out[k] = Rotate(box[k], -rot);
    result = 1;
    // The polyline is practically flat at this angle, so further tries would gain nothing.
    if (dy < 0.001) break;
  }
  return result;
}

// ratio is not limited: 0 is the start, 0.5 the middle, 1 the end, and 2 lies one full length
// beyond it.
int CArxBaseFun::GetLineRatioPt(const arx::Point2& start, const arx::Point2& end, double ratio, arx::Point2& out) {
  out = {start.x + (end.x - start.x) * ratio, start.y + (end.y - start.y) * ratio};
  return 1;
}

int CArxBaseFun::GetLineRatioPt(const arx::Point2& start, const arx::Point2& end, double ratio, double& x, double& y) {
  arx::Point2 p;
  GetLineRatioPt(start, end, ratio, p);
  x = p.x;
  y = p.y;
  return 1;
}

int CArxBaseFun::GetLineDistPt(const arx::Point2& start, const arx::Point2& end, double dist, arx::Point2& out) {
  const double len = Dist(start, end);
  // Ends that coincide give no direction, and the division below would be by zero.
  if (len <= kTol) return 0;
  return GetLineRatioPt(start, end, dist / len, out);
}

void CArxBaseFun::GetLinePtEnd(arx::Point2& out, const arx::Point2& start, const double& length, const double& angle) {
  out = {start.x + length * std::cos(angle), start.y + length * std::sin(angle)};
}

int CArxBaseFun::GetLineDistPt(const arx::Point2& start, const arx::Point2& end, double dist, double& x, double& y) {
  arx::Point2 p;
  const int r = GetLineDistPt(start, end, dist, p);
  // On a refusal both coordinates become 0, whereas the overload above leaves its point untouched.
  x = r ? p.x : 0;
  y = r ? p.y : 0;
  return r;
}

void CArxBaseFun::GetLinePtEnd(double& x, double& y, const double& x0, const double& y0, const double& length, const double& angle) {
  x = x0 + length * std::cos(angle);
  y = y0 + length * std::sin(angle);
}

// Lays the distance from start to pt off along the segment and checks that it lands on pt. For
// (0,0) to (10,0) and the point (3,4) the distance is 5, which lands on (5,0), about 4.47 away, so
// a small tolerance rejects it.
int CArxBaseFun::IsPtInLine(const arx::Point2& pt, const arx::Point2& start, const arx::Point2& end, double tol) {
  const double t = std::fabs(tol);
  const double sp = Dist(start, pt);
  if (Dist(start, end) + t < sp) return 0;
  if (sp <= t || Dist(end, pt) <= t) return 1;
  arx::Point2 q;
  GetLinePtEnd(q, start, sp, GetAngle(start, end));
  return Dist(q, pt) <= t ? 1 : 0;
}

// Tests against the endless line through a and b, hence the second try in the opposite direction
// for points behind a.
int CArxBaseFun::IsPtOnLine(const arx::Point2& pt, const arx::Point2& a, const arx::Point2& b, double tol) {
  const double t = std::fabs(tol);
  const double ap = Dist(a, pt), ang = GetAngle(a, b);
  arx::Point2 q;
  GetLinePtEnd(q, a, ap, ang);
  if (Dist(q, pt) <= t) return 1;
  GetLinePtEnd(q, a, ap, ang + kPi);
  return Dist(q, pt) <= t ? 1 : 0;
}

// The corner order matters to callers: base, then along the width, then the opposite corner, then
// along the height. The whole is turned about base.
void CArxBaseFun::GetRectPt(Pts& out, const arx::Point2& base, const double& width, const double& height, const double& angle) {
  out = {base, {base.x + width, base.y}, {base.x + width, base.y + height}, {base.x, base.y + height}};
  for (auto& p : out) p = Rotate(p, angle, base);
}

int CArxBaseFun::IsPtInRect(const arx::Point2& pt, const arx::Point2& base, const double& width, const double& height,
               const double& angle) {
  Pts c;
  GetRectPt(c, base, width, height, 0);
  // Turning the point back by the angle is enough to compare it with the upright rectangle.
  return IsPtInExtent(Rotate(pt, -angle, base), GetExtents(c));
}

// The two corners may be given in either order, and a point on the border is inside.
int CArxBaseFun::IsPtInExtent(const arx::Point2& pt, const Extents& ext) {
  const arx::Point3 &c0 = ext.min, &c1 = ext.max;
  return std::min(c0.x, c1.x) <= pt.x && pt.x <= std::max(c0.x, c1.x) && std::min(c0.y, c1.y) <= pt.y &&
                 pt.y <= std::max(c0.y, c1.y)
             ? 1
             : 0;
}

int CArxBaseFun::IsPtInExtent(const arx::Point3& pt, const Extents& ext) {
  return IsPtInExtent(arx::Point2{pt.x, pt.y}, ext) && std::min(ext.min.z, ext.max.z) <= pt.z &&
                 pt.z <= std::max(ext.min.z, ext.max.z)
             ? 1
             : 0;
}

// A negative index counts as 0. Past the end the array grows and the gap is filled with the same
// value: index 4 in an array of 2 sets elements 2, 3 and 4.
void CArxBaseFun::SetArrayElement(Pts& arr, arx::Point2 value, int index) {
  index = std::max(index, 0);
  const auto i = static_cast<std::size_t>(index);
  if (i < arr.size())
    arr[i] = value;
  else
    arr.resize(i + 1, value);
}

void CArxBaseFun::DeleteRemoveAll(std::vector<void*>& list) { VrShareMfcFun::DelReomvePtrArrayObject(list); }

void CArxBaseFun::RemoveAll(Pts& arr) { arr.clear(); }
void CArxBaseFun::RemoveAll(std::vector<arx::Point3>& arr) { arr.clear(); }
void CArxBaseFun::RemoveAll(std::vector<void*>& arr) { arr.clear(); }
void CArxBaseFun::RemoveAll(std::vector<arx::ObjectId>& arr) { arr.clear(); }

namespace {
// The line behind an id, or null after telling why it is not one.
arx::Entity* OpenLine(arx::ObjectId id) {
  arx::Entity* e = arx::Host::Get().Current().Db().Open(id);
  if (!e || e->kind != arx::EntityKind::Line) {
    MessageError(static_cast<int>(e ? arx::ErrorStatus::eNotThatKindOfClass : arx::ErrorStatus::eWasErased), 1, 0,
                 "Error: ");
    return nullptr;
  }
  return e;
}
bool IsLine(const arx::Entity* e) { return e && e->kind == arx::EntityKind::Line; }
}  // namespace

int CArxBaseFun::GetLinePt2D(arx::ObjectId id, Pts& out) {
  const arx::Entity* e = OpenLine(id);
  return e ? GetLinePt2D(e, out) : 0;
}

int CArxBaseFun::GetLinePt2D(const arx::Entity* line, Pts& out) {
  // An open line always has its two ends; only the stand-in's untyped
  // entity can hand over something else.
  if (!IsLine(line)) return 0;
  out = {{line->p0.x, line->p0.y}, {line->p1.x, line->p1.y}};
  return 1;
}

int CArxBaseFun::SetLinePt2D(arx::ObjectId id, const Pts& pts) {
  // The caller learns why its line was not moved; too few points is the
  // caller's own slip and goes unreported.
  arx::Entity* e = OpenLine(id);
  return e ? SetLinePt2D(e, pts) : 0;
}

int CArxBaseFun::SetLinePt2D(arx::Entity* line, const Pts& pts) {
  if (!IsLine(line) || pts.size() < 2) return 0;
  // Further points are ignored, and both ends are put at z = 0.
  line->p0 = {pts[0].x, pts[0].y, 0};
  line->p1 = {pts[1].x, pts[1].y, 0};
  return 1;
}

// Returns a new entity that the caller owns and leaves the source unchanged. A polyline with an
// arc segment is refused, as lengths here are those of straight segments. Both distances must lie
// strictly inside: on a length of 20, 1 to 5 is accepted but 0 to 5 is not.
std::unique_ptr<arx::Entity> CArxBaseFun::GetSubPLine(const arx::Entity* pline, double startDist, double endDist) {
  if (!pline || pline->kind != arx::EntityKind::Polyline || pline->verts.size() < 2) return nullptr;
  for (double b : pline->bulges)
    if (b != 0) return nullptr;
  Pts ring = pline->verts;
  // Repeating the first vertex turns the closing side into an ordinary segment that can be
  // measured and cut.
  if (pline->closed) ring.push_back(ring.front());
  double length = 0;
  for (std::size_t i = 1; i < ring.size(); ++i)
    length += std::hypot(ring[i].x - ring[i - 1].x, ring[i].y - ring[i - 1].y);
  // Written as a negated condition, so that a distance that is not a number is refused too.
  if (!(startDist > 0 && startDist < endDist && endDist < length)) return nullptr;
  Pts piece;
  if (!GetSubPLine(piece, ring, startDist, endDist) || piece.size() < 2) return nullptr;
  // The copy brings along the source's other properties; what describes the shape is replaced
  // below.
  auto out = std::make_unique<arx::Entity>(*pline);
  out->verts = piece;
  out->bulges.assign(piece.size(), 0.0);
  out->closed = false;
  out->xdata.clear();
  return out;
}

// Makes one region from each polygon and intersects the two. Fewer than three points, or a region
// that cannot be made, gives 0 and an empty out.
int CArxBaseFun::GetIntersectPolygon(const Pts& a, const Pts& b, Pts& out) {
  out.clear();
  std::vector<arx::Region> regions[2];
  const Pts* polygons[2] = {&a, &b};
  for (int k = 0; k < 2; ++k) {
    if (polygons[k]->size() < 3) return 0;
    arx::Entity pl;
    pl.kind = arx::EntityKind::Polyline;
    pl.verts = *polygons[k];
    // A ring that already repeats its first point is not closed again, which would add a side of
    // no length.
    pl.closed = !(pl.verts.front() == pl.verts.back());
    if (arx::Region::CreateFromCurves({&pl}, regions[k]) != arx::ErrorStatus::eOk || regions[k].empty()) return 0;
  }
  if (regions[0].front().Intersect(regions[1].front()) != arx::ErrorStatus::eOk) return 0;
  // Intersect leaves its result in the region it was called on, so the outline is read from the
  // first one.
  out = regions[0].front().Verts();
  return 1;
}

}  // namespace VrShareArxFun
