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
      const int a = poly[i], b = poly[(i + 1) % poly.size()];
      bool seen = false;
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
      if (p.a == q.a || p.a == q.b || p.b == q.a || p.b == q.b) continue;
      float x, y;
      if (JH_GetInterPoint_LineSection(pts[p.a].x, pts[p.a].y, pts[p.b].x, pts[p.b].y, pts[q.a].x, pts[q.a].y,
                                       pts[q.b].x, pts[q.b].y, x, y, 1e-5f)) {
        char text[256];
        std::snprintf(text, sizeof text, message, p.a + 1, p.b + 1, q.a + 1, q.b + 1);
        tell_error(200, text);
        return 0;
      }
    }
  return 1;
}


}  // namespace

void CTriGenerator::Init() {
  m_nArea = 1, m_fAreaConstraint = 0.1;
  m_nAngle = 1, m_fAngleConstraint = 30.0;
  m_nDiv = 0, m_nDivSegment = 1, m_nSteiner = 0;
  m_nNumberOfInnerSegments = 0, m_nNumberOfPoints = 0;
  m_holes.clear(), m_regions.clear();
}

void CTriGenerator::RecoverData() {
  Init();
  m_nRegions = 0;
  m_strError.clear();
  m_segments.clear(), m_points.clear(), m_polygons.clear(), m_inner.clear();
}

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
  const int np = std::min<int>(m_nNumberOfPoints, static_cast<int>(m_points.size()));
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
  if (e.empty()) return 1;
  tell_error(200, e.c_str());
  return 0;
}

int CTriGenerator::IsValidEdge() {
  std::vector<int>& o = m_polygons[0].points;
  if (o.size() < 3) {
    tell_error(200, "多边形边数少于3!");
    return 0;
  }
  const double a = Area(m_points, o);
  if (a == 0) {
    tell_error(200, "多边形面积为0!");
    return 0;
  }
  if (a < 0) std::reverse(o.begin(), o.end());
  const std::vector<CTriSegment> edges = Edges({o});
  if (edges.empty()) {
    tell_error(200, "有效多边形不存在!");
    return 0;
  }
  return NoCrossing(m_points, edges, "多边形线段%d ~ %d与线段%d ~ %d相交!");
}

int CTriGenerator::IsValidRegion() {
  for (int r = 1; r < m_nRegions; ++r)
    if (m_polygons[r].points.size() < 3) {
      tell_error1(200, "第%d个区域边数少于3!", r + 1);
      return 0;
    }
  std::vector<std::vector<int>> polys;
  for (int r = 1; r < m_nRegions; ++r) {
    const double a = Area(m_points, m_polygons[r].points);
    if (a == 0) {
      tell_error1(200, "第%d个区域面积为0!", r + 1);
      return 0;
    }
    if (a < 0) std::reverse(m_polygons[r].points.begin(), m_polygons[r].points.end());
    polys.push_back(m_polygons[r].points);
  }
  const std::vector<CTriSegment> edges = Edges(polys);
  if (edges.empty()) {
    tell_error(200, "有效区域不存在!");
    return 0;
  }
  return NoCrossing(m_points, edges, "区域的线段%d ~ %d与线段%d ~ %d相交!");
}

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
      for (const CTriPoint* e : {&a, &b, &c, &d}) atEnd = atEnd || get_dist(x, y, e->x, e->y) < 1e-5f;
      if (atEnd) continue;
      tell_error1(200, "线段%d ~ %d与线段%d ~ %d相交!", p.a + 1, p.b + 1, q.a + 1, q.b + 1);
      return 0;
    }
  return 1;
}

int CTriGenerator::GenData() {
  if (!m_polygons[0].points.empty() && !IsValidEdge()) return 0;
  if (m_nRegions > 1 && !IsValidRegion()) return 0;
  const std::vector<int> outline = m_polygons[0].points;
  std::vector<int> divided;
  // The outline divided at m_fDivLen: the new points follow the input ones.
  auto divide = [&](int g, int h, std::vector<int>& into) {
    const CTriPoint p = m_points[g], q = m_points[h];
    const int n = std::max(1, static_cast<int>((get_dist(p.x, p.y, q.x, q.y) + 0.005f) / m_fDivLen));
    for (int j = 1; j < n; ++j) {
      m_points.push_back({p.x + j * (q.x - p.x) / n, p.y + j * (q.y - p.y) / n});
      into.push_back(static_cast<int>(m_points.size()) - 1);
    }
  };
  std::vector<std::vector<int>> outlinePieces(outline.size());
  if (m_nDiv == 1) {
    for (size_t k = 0; k < outline.size(); ++k) {
      divided.push_back(outline[k]);
      divide(outline[k], outline[(k + 1) % outline.size()], outlinePieces[k]);
      divided.insert(divided.end(), outlinePieces[k].begin(), outlinePieces[k].end());
    }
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
    const std::vector<int>& seedList = m_nDiv == 1 ? list : poly;
    const Seed seed{seedList[0], seedList[1], m_polygons[r].m_fAreaConstraint};
    if (m_polygons[r].m_nflag == 1) m_regions.push_back(seed);
    if (m_polygons[r].m_nflag == 0) m_holes.push_back(seed);
  }
  for (int s = 0; s < m_nNumberOfInnerSegments; ++s) m_segments.push_back(m_inner[s]);
  return IsValidSegments();
}

std::string CTriGenerator::ArgumentStr() const {
  std::string s = "pazA";
  char buf[64];
  if (m_nDivSegment == 1) s += "Y";
  if (m_nSteiner == 1) s += "S" + std::to_string(m_nNumberOfSteiners);
  if (m_nArea == 1) std::snprintf(buf, sizeof buf, "a%.5f", m_fAreaConstraint), s += buf;
  if (m_nAngle == 1) std::snprintf(buf, sizeof buf, "q%.5f", m_fAngleConstraint), s += buf;
  return s;
}

int CTriGenerator::Generator() {
  if (!ValidData() || !GenData()) {
    RecoverData();
    return 0;
  }
  m_outPoints.clear(), m_out.clear(), m_outRegion.clear();
  trimesh::Pslg in;
  for (int i = 0; i < m_nNumberOfPoints; ++i) in.points.push_back({m_points[i].x, m_points[i].y});
  for (const CTriSegment& s : m_segments) in.segments.push_back({s.a, s.b});
  // Seeds lie in the triangle left of their seed edge, before holes are carved.
  if (!m_holes.empty() || !m_regions.empty()) {
    trimesh::MeshOptions plain;
    const trimesh::Result first = trimesh::triangulate(in, plain);
    auto seedOf = [&](const Seed& s) {
      trimesh::Point2 p{0, 0};
      for (const auto& t : first.mesh.triangles)
        for (int k = 0; k < 3; ++k)
          if (t[k] == s.a && t[(k + 1) % 3] == s.b) {
            const auto &a = first.mesh.points[s.a], &b = first.mesh.points[s.b], &c = first.mesh.points[t[(k + 2) % 3]];
            return trimesh::Point2{(a.x + b.x + 2 * c.x) / 4, (a.y + b.y + 2 * c.y) / 4};
          }
      return p;
    };
    for (const Seed& h : m_holes) in.holes.push_back(seedOf(h));
    int ordinal = 0;
    for (const Seed& r : m_regions) in.regions.push_back({seedOf(r), static_cast<double>(++ordinal), r.area});
  }
  // The generator reads the settings from the switch string, the limits
  // with the five decimals it prints.
  std::string switches = ArgumentStr();
  triangulateio tin{}, tout{}, vorout{};
  std::vector<double> points, holes, regions;
  std::vector<int> segments;
  for (const auto& p : in.points) points.push_back(p.x), points.push_back(p.y);
  for (const auto& s : in.segments) segments.push_back(s[0]), segments.push_back(s[1]);
  for (const auto& h : in.holes) holes.push_back(h.x), holes.push_back(h.y);
  for (const auto& r : in.regions)
    regions.insert(regions.end(), {r.seed.x, r.seed.y, r.attribute, r.max_area});
  tin.pointlist = points.data(), tin.numberofpoints = static_cast<int>(in.points.size());
  tin.segmentlist = segments.data(), tin.numberofsegments = static_cast<int>(in.segments.size());
  tin.holelist = holes.data(), tin.numberofholes = static_cast<int>(in.holes.size());
  tin.regionlist = regions.data(), tin.numberofregions = static_cast<int>(in.regions.size());
  triangulate(switches.data(), &tin, &tout, &vorout);
  Init();
  m_segments.clear(), m_points.clear(), m_polygons.clear(), m_inner.clear(), m_nRegions = 0;
  struct Release {
    triangulateio& out;
    ~Release() {
      for (void* a : {static_cast<void*>(out.pointlist), static_cast<void*>(out.pointattributelist),
                      static_cast<void*>(out.pointmarkerlist), static_cast<void*>(out.trianglelist),
                      static_cast<void*>(out.triangleattributelist), static_cast<void*>(out.neighborlist),
                      static_cast<void*>(out.segmentlist), static_cast<void*>(out.segmentmarkerlist),
                      static_cast<void*>(out.edgelist), static_cast<void*>(out.edgemarkerlist)})
        trifree(a);
    }
  } release{tout};
  if (!tristatus()) {
    tell_error(200, trimessage());
    return 0;
  }
  if (tout.numberoftriangles <= 0) {
    tell_error(200, "没有可剖分的区域!");
    return 0;
  }
  for (int i = 0; i < tout.numberofpoints; ++i)
    m_outPoints.push_back({static_cast<float>(tout.pointlist[2 * i]), static_cast<float>(tout.pointlist[2 * i + 1])});
  const int corners = tout.numberofcorners > 0 ? tout.numberofcorners : 3;
  for (int i = 0; i < tout.numberoftriangles; ++i) {
    CTriTri t;
    for (int k = 0; k < 3; ++k) t.n[k] = tout.trianglelist[i * corners + k];
    m_out.push_back(t);
    const bool attributed = tout.triangleattributelist && tout.numberoftriangleattributes > 0;
    m_outRegion.push_back(attributed ? static_cast<int>(tout.triangleattributelist[i * tout.numberoftriangleattributes]) : 0);
  }
  m_nNumberOfPoints = static_cast<int>(m_outPoints.size());
  return 1;
}

void CTriGenerator::getpoint(int i, float& x, float& y) const {
  x = m_outPoints[i].x, y = m_outPoints[i].y;
}

CTriTri CTriGenerator::gettriangle(int i) const { return m_out[i]; }

int CTriGenerator::GetTriRegion(int i) const { return i >= 0 && i < static_cast<int>(m_outRegion.size()) ? m_outRegion[i] : 0; }
