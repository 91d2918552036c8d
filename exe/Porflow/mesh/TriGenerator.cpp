/*
 * Turns an outline polygon, its sub-polygons and loose inner segments into a triangle mesh by way
 * of the Triangle library. CTriGenerator::Generator drives it: the input is checked, polygons are
 * turned counterclockwise, and outline, region and inner edges are gathered into one segment list
 * with a seed edge for each hole and region. InitTri copies this into the engine's own arrays and
 * empties the generator, so input must be set again before the next call. CTriangleEngine::Run
 * turns seed edges into seed points, meshes, and keeps the result in m_kept, from which the
 * getters read until the next mesh replaces it.
 */
#include "TriGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "triangle.h"
#include "trimesh.h"

namespace {

// Shoelace sum, positive for counterclockwise order: (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0
// = 2 and gives 1, the reverse order gives −1. The callers rely on that sign to orient polygons.
// The products are taken in double because float would lose small areas at large coordinates.
double Area(const std::vector<CTriPoint>& pts, const std::vector<int>& poly) {
  double s = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    const CTriPoint &p = pts[poly[i]], &q = pts[poly[(i + 1) % poly.size()]];
    s += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
  }
  return s / 2;
}

// The edges of polygons listed once each (either direction).
std::vector<CTriSegment> Edges(const std::vector<std::vector<int>>& polys) {
  std::vector<CTriSegment> out;
  for (const auto& poly : polys)
    for (size_t i = 0; i < poly.size(); ++i) {
      // The modulo closes the ring with the edge from the last point back to the first.
      const int a = poly[i], b = poly[(i + 1) % poly.size()];
      bool seen = false;
      // Both directions count as the same edge, since two counterclockwise neighbours run along a
      // shared edge in opposite senses. Polygons 0-1-2 and 2-1-3 give five edges, not six; the
      // direction met first is kept.
      for (const CTriSegment& e : out) seen = seen || (e.a == a && e.b == b) || (e.a == b && e.b == a);
      if (!seen) out.push_back({a, b});
    }
  return out;
}

// 1 when no two edges without a common end cross; else reports the first
// pair with 1-based point numbers.
int NoCrossing(const std::vector<CTriPoint>& pts, const std::vector<CTriSegment>& edges, const char* message) {
  for (size_t i = 0; i < edges.size(); ++i)
    for (size_t j = i + 1; j < edges.size(); ++j) {
      const CTriSegment &p = edges[i], &q = edges[j];
      // Edges with a common point number meet there by design and would otherwise be reported as
      // crossing.
      if (p.a == q.a || p.a == q.b || p.b == q.a || p.b == q.b) continue;
      float x, y;
      if (JH_GetInterPoint_LineSection(pts[p.a].x, pts[p.a].y, pts[p.b].x, pts[p.b].y, pts[q.a].x, pts[q.a].y,
                                       pts[q.b].x, pts[q.b].y, x, y, 1e-5f)) {
        char text[256];
        // The message must hold exactly four %d, filled with the ends of the first edge and then
        // of the second.
        std::snprintf(text, sizeof text, message, p.a + 1, p.b + 1, q.a + 1, q.b + 1);
        tell_error(200, text);
        return 0;
      }
    }
  return 1;
}


}  // namespace

// Restores the default settings and empties holes, region seeds and counts, but leaves polygons,
// points and segments alone. m_fDivLen and m_nNumberOfSteiners keep their old values, which are
// not read while m_nDiv and m_nSteiner are 0.
void CTriGenerator::Init() {
  m_nArea = 1, m_fAreaConstraint = 0.1;
  m_nAngle = 1, m_fAngleConstraint = 30.0;
  m_nDiv = 0, m_nDivSegment = 1, m_nSteiner = 0;
  m_nNumberOfInnerSegments = 0, m_nNumberOfPoints = 0;
  m_nNumberOfTriangles = 0;
  m_nNumberOfHoles = 0, m_nNumberOfRegionSeeds = 0;
  m_holes.clear(), m_regions.clear();
}

void CTriGenerator::RecoverData() {
  Init();
  m_nRegions = 0;
  m_nNumberOfSegments = 0;
  m_strError.clear();
  m_segments.clear(), m_points.clear(), m_polygons.clear(), m_inner.clear();
}

// Gathers the range errors into one message instead of stopping at the first. It has to run before
// GenData, which uses the point numbers as indices without checking them again.
int CTriGenerator::ValidData() {
  std::string& e = m_strError;
  e.clear();
  if (m_nNumberOfPoints < 3 || m_nNumberOfPoints > 10000) e += "m_nNumberOfPoints应该在(3 - 10000)范围内!\n";
  if (m_nArea != 0 && m_nArea != 1) e += "m_nArea只能为0或1!\n";
  else if (m_nArea == 1 && (m_fAreaConstraint < 0.001f || m_fAreaConstraint > 1000.0f))
    e += "m_fAreaConstraint应该在(0.001f,1000.0f)范围内!\n";
  if (m_nAngle != 0 && m_nAngle != 1) e += "m_nAngle只能为0或1!\n";
  else if (m_nAngle == 1 && (m_fAngleConstraint < 0.01f || m_fAngleConstraint > 30.0f))
    e += "m_fAngleConstraint应该在(0.01f,30.0f)范围内!\n";
  if (m_nDiv != 0 && m_nDiv != 1) e += "m_nDiv只能为0或1!\n";
  else if (m_nDiv == 1 && (m_fDivLen < 0.001f || m_fDivLen > 1000.0f)) e += "m_fDivLen应该在(0.001f,1000.0f)范围内!\n";
  if (m_nDivSegment != 0 && m_nDivSegment != 1) e += "m_nDivSegment只能为0或1!\n";
  if (m_nSteiner != 0 && m_nSteiner != 1) e += "m_nSteiner只能为0或1!\n";
  else if (m_nSteiner == 1 && (m_nNumberOfSteiners < 0 || m_nNumberOfSteiners > 100000))
    e += "m_nNumberOfSteiners应该在(0,100000)范围内!\n";
  if (m_nNumberOfInnerSegments < 0 || m_nNumberOfInnerSegments > 1000)
    e += "m_nNumberOfInnerSegments应该在(0,1000)范围内!\n";
  if (m_nRegions < 1 || m_nRegions > 1000) e += "m_nRegions应该在(1,1000)范围内!\n";
  // The declared count may exceed the points really stored, so the smaller of the two bounds the
  // loop.
  const int np = std::min<int>(m_nNumberOfPoints, static_cast<int>(m_points.size()));
  // The pairwise search is skipped once an error is known and ends at the first duplicate; 10000
  // points mean about 50 million comparisons. Equality is exact, so points that differ in the last
  // bit pass.
  for (int i = 0; i < np && e.empty(); ++i)
    for (int j = i + 1; j < np; ++j)
      if (m_points[i].x == m_points[j].x && m_points[i].y == m_points[j].y) {
        e += "输入点重复，请检查!\n";
        break;
      }
  auto inRange = [&](int k) { return k >= 0 && k < m_nNumberOfPoints && k < static_cast<int>(m_points.size()); };
  if (m_polygons.empty() || m_polygons[0].m_nflag != 2) e += "多边形轮廓m_nflag只能为2!\n";
  if (!m_polygons.empty()) {
    const auto& o = m_polygons[0].points;
    if (o.size() < 3 || o.size() > 10000)
      e += "多边形轮廓节点数应该在[3 - 10000]范围内!\n";
    else if (!std::all_of(o.begin(), o.end(), inRange))
      e += "多边形轮廓节点编号越界!\n";
  }
  // m_nRegions counts the outline as polygon 0, so a value of 1 means no regions. For the others
  // GenData reads m_nflag as 0 for a hole, 1 for a region with its own area limit, and 2 for edges
  // without a seed.
  for (int r = 1; r < m_nRegions && r < static_cast<int>(m_polygons.size()); ++r) {
    const CTriPolygon& p = m_polygons[r];
    if (p.m_nflag < 0 || p.m_nflag > 2) e += "区域m_nflag越界!\n";
    if (p.m_fAreaConstraint < 0.001f || p.m_fAreaConstraint > 1000.0f) e += "区域m_fAreaConstraint应该在(0.001f,1000.0f)范围内!\n";
    if (p.points.size() < 3 || p.points.size() > 1000)
      e += "区域节点数应该在[3,1000]范围内!\n";
    else if (!std::all_of(p.points.begin(), p.points.end(), inRange))
      e += "区域节点编号越界!\n";
  }
  for (int s = 0; s < m_nNumberOfInnerSegments && s < static_cast<int>(m_inner.size()); ++s)
    if (!inRange(m_inner[s].a) || !inRange(m_inner[s].b)) {
      e += "线段端点编号越界!\n";
      break;
    }
  // m_strError keeps the text after a direct call; Generator clears it again through RecoverData,
  // so there the message reaches the user through tell_error alone.
  if (e.empty()) return 1;
  tell_error(200, e.c_str());
  return 0;
}

double CTriGenerator::AreaPolygon(const std::vector<int>& poly) const { return Area(m_points, poly); }

void CTriGenerator::ChangClockwise(std::vector<int>& poly) { std::reverse(poly.begin(), poly.end()); }

std::vector<CTriSegment> CTriGenerator::FormEdgeBoundary() const { return Edges({m_polygons[0].points}); }

std::vector<CTriSegment> CTriGenerator::FormRegionBoundary() const {
  std::vector<std::vector<int>> polys;
  for (int r = 1; r < m_nRegions; ++r) polys.push_back(m_polygons[r].points);
  return Edges(polys);
}

// Leaves the outline counterclockwise, reversing it in place when its area is negative, and then
// looks for edges that cross. GenData depends on that order.
int CTriGenerator::IsValidEdge() {
  std::vector<int>& o = m_polygons[0].points;
  if (o.size() < 3) {
    tell_error(200, "多边形边数少于3!");
    return 0;
  }
  const double a = AreaPolygon(o);
  if (a == 0) {
    tell_error(200, "多边形面积为0!");
    return 0;
  }
  if (a < 0) ChangClockwise(o);
  const std::vector<CTriSegment> edges = FormEdgeBoundary();
  if (edges.empty()) {
    tell_error(200, "有效多边形不存在!");
    return 0;
  }
  return NoCrossing(m_points, edges, "多边形线段%d ~ %d与线段%d ~ %d相交!");
}

// Does for the regions what IsValidEdge does for the outline. The region number reported is r + 1,
// so the outline counts as the first.
int CTriGenerator::IsValidRegion() {
  for (int r = 1; r < m_nRegions; ++r)
    if (m_polygons[r].points.size() < 3) {
      tell_error1(200, "第%d个区域边数少于3!", r + 1);
      return 0;
    }
  for (int r = 1; r < m_nRegions; ++r) {
    const double a = AreaPolygon(m_polygons[r].points);
    if (a == 0) {
      tell_error1(200, "第%d个区域面积为0!", r + 1);
      return 0;
    }
    // Counterclockwise order puts the inside on the left of each edge, where Run looks for the
    // seed. It also makes a region inside the outline run along a shared edge in the outline's own
    // direction, which GenData needs to recognise it.
    if (a < 0) ChangClockwise(m_polygons[r].points);
  }
  const std::vector<CTriSegment> edges = FormRegionBoundary();
  if (edges.empty()) {
    tell_error(200, "有效区域不存在!");
    return 0;
  }
  return NoCrossing(m_points, edges, "区域的线段%d ~ %d与线段%d ~ %d相交!");
}

// Tests the final list, so it also catches inner segments that cross the outline or a region,
// pairs the two earlier checks never compare.
int CTriGenerator::IsValidSegments() const {
  for (size_t i = 0; i < m_segments.size(); ++i)
    for (size_t j = i + 1; j < m_segments.size(); ++j) {
      const CTriSegment &p = m_segments[i], &q = m_segments[j];
      if (p.a == q.a || p.a == q.b || p.b == q.a || p.b == q.b) continue;
      const CTriPoint &a = m_points[p.a], &b = m_points[p.b], &c = m_points[q.a], &d = m_points[q.b];
      float x, y;
      if (!JH_GetInterPoint_LineSection(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, x, y, 1e-5f)) continue;
      // Segments that merely touch pass.
      bool atEnd = false;
      // A meeting point within 1e-5 of one of the four ends is a touch, such as an inner segment
      // ending in the middle of an outline edge.
      for (const CTriPoint* e : {&a, &b, &c, &d}) atEnd = atEnd || get_dist(x, y, e->x, e->y) < 1e-5f;
      if (atEnd) continue;
      tell_error1(200, "线段%d ~ %d与线段%d ~ %d相交!", p.a + 1, p.b + 1, q.a + 1, q.b + 1);
      return 0;
    }
  return 1;
}

// Builds m_segments, m_holes and m_regions from the polygons. The validity checks come first
// because they may reverse polygons, and the outline copy and seed edges must follow the final
// order.
int CTriGenerator::GenData() {
  if (!m_polygons[0].points.empty() && !IsValidEdge()) return 0;
  if (m_nRegions > 1 && !IsValidRegion()) return 0;
  const std::vector<int> outline = m_polygons[0].points;
  std::vector<int> divided;
  // The outline divided at m_fDivLen: the new points follow the input ones.
  auto divide = [&](int g, int h, std::vector<int>& into) {
    // The ends are copied, not referenced, because push_back below may move the storage of
    // m_points.
    const CTriPoint p = m_points[g], q = m_points[h];
    // Rounds down to whole pieces, at least one, with 0.005 of slack so that a length just short
    // of a multiple is not cut one piece too few. With m_fDivLen 2.5, a length of 9.997 gives
    // 10.002 / 2.5 and so 4 pieces; without the slack it would be 3.
    const int n = std::max(1, static_cast<int>((get_dist(p.x, p.y, q.x, q.y) + 0.005f) / m_fDivLen));
    for (int j = 1; j < n; ++j) {
      m_points.push_back({p.x + j * (q.x - p.x) / n, p.y + j * (q.y - p.y) / n});
      into.push_back(static_cast<int>(m_points.size()) - 1);
    }
  };
  // The new points are kept per outline edge so that a region sharing the edge takes up the same
  // points instead of making its own.
  std::vector<std::vector<int>> outlinePieces(outline.size());
  if (m_nDiv == 1) {
    for (size_t k = 0; k < outline.size(); ++k) {
      divided.push_back(outline[k]);
      divide(outline[k], outline[(k + 1) % outline.size()], outlinePieces[k]);
      divided.insert(divided.end(), outlinePieces[k].begin(), outlinePieces[k].end());
    }
    // InitTri passes on this many points, so the count must take in the new ones that the segments
    // already refer to.
    m_nNumberOfPoints = static_cast<int>(m_points.size());
  }
  const std::vector<int>& bound = m_nDiv == 1 ? divided : outline;
  m_segments.clear();
  for (size_t k = 0; k < bound.size(); ++k) m_segments.push_back({bound[k], bound[(k + 1) % bound.size()]});
  for (int r = 1; r < m_nRegions; ++r) {
    const std::vector<int>& poly = m_polygons[r].points;
    std::vector<int> list;
    for (size_t k = 0; k < poly.size(); ++k) {
      const int g = poly[k], h = poly[(k + 1) % poly.size()];
      // Index of the outline edge this region edge coincides with, or −1. Such an edge is already
      // in m_segments, possibly in pieces, and is not added a second time.
      int along = -1;
      for (size_t o = 0; o < outline.size() && along < 0; ++o)
        if (outline[o] == g && outline[(o + 1) % outline.size()] == h) along = static_cast<int>(o);
      if (along >= 0) {
        if (m_nDiv == 1) {
          list.push_back(g);
          list.insert(list.end(), outlinePieces[along].begin(), outlinePieces[along].end());
        }
        continue;
      }
      m_segments.push_back({g, h});
      if (m_nDiv == 1) list.push_back(g);
    }
    // The seed edge must exist in the triangulation. If the region starts with outline edge 0-1
    // and division put point 8 on it, the list begins 0, 8 and the seed edge is 0-8, because 0-1
    // no longer exists as a single edge.
    const std::vector<int>& seedList = m_nDiv == 1 ? list : poly;
    if (m_polygons[r].m_nflag == 1) m_regions.push_back({seedList[0], seedList[1], m_polygons[r].m_fAreaConstraint});
    if (m_polygons[r].m_nflag == 0) m_holes.push_back({seedList[0], seedList[1]});
  }
  for (int s = 0; s < m_nNumberOfInnerSegments; ++s) m_segments.push_back(m_inner[s]);
  m_nNumberOfSegments = static_cast<int>(m_segments.size());
  m_nNumberOfHoles = static_cast<int>(m_holes.size());
  m_nNumberOfRegionSeeds = static_cast<int>(m_regions.size());
  // The engine keeps the seed edges in tables of 500: more holes or regions
  // than that would be cut off, and the mesh would fill holes it was told of.
  if (m_nNumberOfHoles > CTriangleEngine::kMaxSeeds || m_nNumberOfRegionSeeds > CTriangleEngine::kMaxSeeds) {
    tell_error1(200, "洞和区域各不能超过%d个!", CTriangleEngine::kMaxSeeds);
    return 0;
  }
  return IsValidSegments();
}

// Writes the settings as Triangle switches; the defaults of Init give "pazAYa0.10000q30.00000".
// The z is needed because point numbers start at 0, the A because GetTriRegion reads the region
// attribute, and the bare a makes the area limits of single regions count.
std::string CTriGenerator::ArgumentStr() const {
  std::string s = "pazA";
  char buf[64];
  if (m_nDivSegment == 1) s += "Y";
  if (m_nSteiner == 1) s += "S" + std::to_string(m_nNumberOfSteiners);
  if (m_nArea == 1) std::snprintf(buf, sizeof buf, "a%.5f", m_fAreaConstraint), s += buf;
  if (m_nAngle == 1) std::snprintf(buf, sizeof buf, "q%.5f", m_fAngleConstraint), s += buf;
  return s;
}

// Returns 1 with the mesh ready for the getters, or 0. The input is used up either way.
int CTriGenerator::Generator() {
  if (!ValidData() || !GenData()) {
    RecoverData();
    return 0;
  }
  // The earlier mesh is released here, after the new input has passed its checks and before Run
  // overwrites m_kept.
  m_engine.FreeOutput();
  m_nNumberOfTriangles = 0;
  // The generator reads the settings from the switch string, the limits
  // with the five decimals it prints.
  m_engine.m_strSwitch = ArgumentStr();
  InitTri();
  if (!m_engine.Run()) return 0;
  // From here the counts describe the finished mesh, including points the mesher added, and no
  // longer the input.
  m_nNumberOfPoints = m_engine.m_kept.numberofpoints;
  m_nNumberOfTriangles = m_engine.m_kept.numberoftriangles;
  return 1;
}

// m_in holds bare pointers into the engine's vectors, so these must not be resized between here
// and the end of Run. Copies are needed because RecoverData below empties the generator's own
// lists.
void CTriGenerator::InitTri() {
  CTriangleEngine& g = m_engine;
  g.m_inPoints.clear(), g.m_inSegments.clear();
  for (int i = 0; i < m_nNumberOfPoints; ++i) g.m_inPoints.insert(g.m_inPoints.end(), {m_points[i].x, m_points[i].y});
  for (const CTriSegment& e : m_segments) g.m_inSegments.insert(g.m_inSegments.end(), {e.a, e.b});
  // Room for every hole and region; the engine places their seeds.
  g.m_inHoles.assign(2 * m_holes.size(), 0.0);
  // Four numbers per region: x, y, attribute and area limit. The limit is filled in here, the
  // first three by Run.
  g.m_inRegions.assign(4 * m_regions.size(), 0.0);
  for (size_t i = 0; i < m_regions.size(); ++i) g.m_inRegions[4 * i + 3] = m_regions[i].area;
  // The seed tables have a fixed size; GenData has already refused more than kMaxSeeds entries.
  for (size_t i = 0; i < m_holes.size(); ++i) g.m_HoleSeed[i][0] = m_holes[i].a, g.m_HoleSeed[i][1] = m_holes[i].b;
  for (size_t i = 0; i < m_regions.size(); ++i)
    g.m_RegionSeed[i][0] = m_regions[i].a, g.m_RegionSeed[i][1] = m_regions[i].b;
  g.m_in = triangulateio{};
  g.m_in.pointlist = g.m_inPoints.data(), g.m_in.numberofpoints = m_nNumberOfPoints;
  g.m_in.segmentlist = g.m_inSegments.data(), g.m_in.numberofsegments = m_nNumberOfSegments;
  g.m_in.holelist = g.m_inHoles.empty() ? nullptr : g.m_inHoles.data();
  g.m_in.numberofholes = m_nNumberOfHoles;
  g.m_in.regionlist = g.m_inRegions.empty() ? nullptr : g.m_inRegions.data();
  g.m_in.numberofregions = m_nNumberOfRegionSeeds;
  RecoverData();
}

// ---- the generator's working object ---------------------------------------------------------

namespace {

void FreeDescription(triangulateio& t) {
  // Hole and region lists are the input's, shared by the output.
  for (void* a : {static_cast<void*>(t.pointlist), static_cast<void*>(t.pointattributelist),
                  static_cast<void*>(t.pointmarkerlist), static_cast<void*>(t.trianglelist),
                  static_cast<void*>(t.triangleattributelist), static_cast<void*>(t.neighborlist),
                  static_cast<void*>(t.segmentlist), static_cast<void*>(t.segmentmarkerlist),
                  static_cast<void*>(t.edgelist), static_cast<void*>(t.edgemarkerlist)})
    trifree(a);
  // Cleared pointers let the same description be freed again, as the destructor does after Run,
  // without releasing an array twice.
  t = triangulateio{};
}

}  // namespace

CTriangleEngine::~CTriangleEngine() {
  FreeOutput();
  FreeDescription(m_out);
  FreeDescription(m_vorout);
}

void CTriangleEngine::FreeOutput() { FreeDescription(m_kept); }

// Needs m_kept released beforehand, as Generator does, because success overwrites its pointers. On
// failure it reports the reason, frees the partial output and returns 0.
int CTriangleEngine::Run() {
  FreeDescription(m_out);
  FreeDescription(m_vorout);
  // Seeds lie in the triangle left of their seed edge in the triangulation
  // before holes are carved, at (a + b + 2c)/4; a region's attribute is its
  // ordinal.
  if (m_in.numberofholes > 0 || m_in.numberofregions > 0) {
    // A first triangulation of the same points and segments, without the switch string's limits.
    // Seed edges are looked up by point number, so it relies on the input numbering being kept.
    trimesh::Pslg plain;
    for (int i = 0; i < m_in.numberofpoints; ++i) plain.points.push_back({m_in.pointlist[2 * i], m_in.pointlist[2 * i + 1]});
    for (int i = 0; i < m_in.numberofsegments; ++i)
      plain.segments.push_back({m_in.segmentlist[2 * i], m_in.segmentlist[2 * i + 1]});
    const trimesh::Result first = trimesh::triangulate(plain, trimesh::MeshOptions{});
    auto seedOf = [&](const int* edge, double* at) {
      at[0] = at[1] = 0;
      for (const auto& t : first.mesh.triangles)
        for (int k = 0; k < 3; ++k)
          if (t[k] == edge[0] && t[(k + 1) % 3] == edge[1]) {
            const auto &a = first.mesh.points[edge[0]], &b = first.mesh.points[edge[1]],
                       &c = first.mesh.points[t[(k + 2) % 3]];
            // The weights 1/4, 1/4 and 1/2 put the seed strictly inside the triangle: a (0,0), b
            // (4,0) and c (0,4) give (1,2).
            at[0] = (a.x + b.x + 2 * c.x) / 4, at[1] = (a.y + b.y + 2 * c.y) / 4;
            return;
          }
    };
    for (int i = 0; i < m_in.numberofholes; ++i) seedOf(m_HoleSeed[i], m_in.holelist + 2 * i);
    for (int i = 0; i < m_in.numberofregions; ++i) {
      seedOf(m_RegionSeed[i], m_in.regionlist + 4 * i);
      // Numbering starts at 1 so that 0 stays free for triangles outside the seeded regions. It
      // counts seeded regions, not polygons: if polygon 1 is a hole and polygon 2 a region, the
      // region gets 1.
      m_in.regionlist[4 * i + 2] = i + 1;
    }
  }
  triangulate(m_strSwitch.data(), &m_in, &m_out, &m_vorout);
  if (!tristatus()) {
    tell_error(200, trimessage());
    FreeDescription(m_out);
    return 0;
  }
  // A run without an error can still leave nothing, for instance when holes take up the whole
  // outline.
  if (m_out.numberoftriangles <= 0) {
    tell_error(200, "没有可剖分的区域!");
    FreeDescription(m_out);
    return 0;
  }
  m_kept = m_out;
  // m_kept now owns the arrays; without this reset the next Run or the destructor would free them
  // through m_out as well.
  m_out = triangulateio{};
  return 1;
}

// Takes a 0-based index that is not checked, so it must lie below m_nNumberOfPoints after a
// successful Generator. Coordinates are rounded from double to float.
void CTriGenerator::getpoint(int i, float& x, float& y) const {
  const triangulateio& o = m_engine.m_kept;
  x = static_cast<float>(o.pointlist[2 * i]), y = static_cast<float>(o.pointlist[2 * i + 1]);
}

CTriTri CTriGenerator::gettriangle(int i) const {
  const triangulateio& o = m_engine.m_kept;
  // The stride between triangles in the list. Taking 3 when no count is given avoids a stride of
  // 0, which would return the first triangle for every i.
  const int corners = o.numberofcorners > 0 ? o.numberofcorners : 3;
  CTriTri t;
  for (int k = 0; k < 3; ++k) t.n[k] = o.trianglelist[i * corners + k];
  return t;
}

// Gives the ordinal Run assigned to the region, starting at 1, or 0 for a triangle in no seeded
// region, an index out of range, or a mesh without attributes.
int CTriGenerator::GetTriRegion(int i) const {
  const triangulateio& o = m_engine.m_kept;
  if (i < 0 || i >= o.numberoftriangles || !o.triangleattributelist || o.numberoftriangleattributes <= 0) return 0;
  return static_cast<int>(o.triangleattributelist[i * o.numberoftriangleattributes]);
}
