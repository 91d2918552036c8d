// Validation and preparation of one region for the quality mesher, and the
// structured grid of a lone rectangle.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <utility>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "meshx/easy2d_trigen.h"
#include "trimesh.h"

CTriGenerator::CTriGenerator() { Init(); }
CTriGenerator::~CTriGenerator() = default;

// RecoverData leaves m_fDivLen, m_nNumberOfSteiners and the triangle count alone, so they are set
// here. The first two therefore survive a run of Generator, although their switches m_nDiv and
// m_nSteiner go back to 0.
int CTriGenerator::Init() {
  RecoverData();
  m_fDivLen = 0, m_nNumberOfSteiners = 0, m_nNumberOfTriangles = 0;
  return 1;
}

// Puts the input back to its defaults; the m_cOut arrays are not touched. Generator calls it on
// success as well as on failure, so a caller has to fill in points, regions and switches anew
// before each run.
void CTriGenerator::RecoverData() {
  m_nNumberOfPoints = 0, m_nNumberOfInnerSegments = 0, m_nRegions = 0;
  m_nArea = 1, m_nAngle = 1, m_fAreaConstraint = 0.1, m_fAngleConstraint = 30.0;
  m_nDiv = 0, m_nDivSegment = 1, m_nSteiner = 0;
  m_strError.clear();
  m_cPoint.clear(), m_cInnerSegment.clear(), m_cRegion.clear();
  m_cSegment.clear(), m_cSeed.clear();
}

// Collects a line for each broken rule and reports them together, so that one run shows more than
// the first mistake. Generator's RecoverData clears m_strError after a failure, so the text
// reaches the user through tell_error.
int CTriGenerator::ValidData() {
  std::string& e = m_strError;
  e.clear();
  if (m_nNumberOfPoints < 3 || m_nNumberOfPoints > 100000) e += "m_nNumberOfPoints应该在(3~100000)范围内!\n";
  if (m_nArea != 0 && m_nArea != 1) e += "m_nArea只能为0或1!\n";
  if (m_nArea == 1 && (m_fAreaConstraint < 0.0001f || m_fAreaConstraint > 10000.0f))
    e += "m_fAreaConstraint应该在(0.0001f~10000.0f)范围内!\n";
  if (m_nAngle != 0 && m_nAngle != 1) e += "m_nAngle只能为0或1!\n";
  if (m_nAngle == 1 && (m_fAngleConstraint < 0.01f || m_fAngleConstraint > 30.0f))
    e += "m_fAngleConstraint应该在(0.01f~30.0f)范围内!\n";
  if (m_nDiv != 0 && m_nDiv != 1) e += "m_nDiv只能为0或1!\n";
  if (m_nDiv == 1 && (m_fDivLen < 0.001f || m_fDivLen > 10000.0f)) e += "m_fDivLen应该在(0.001f~10000.0f)范围内!\n";
  if (m_nDivSegment != 0 && m_nDivSegment != 1) e += "m_nDivSegment只能为0或1!\n";
  if (m_nSteiner != 0 && m_nSteiner != 1) e += "m_nSteiner只能为0或1!\n";
  if (m_nSteiner == 1 && (m_nNumberOfSteiners < 0 || m_nNumberOfSteiners > 100000))
    e += "m_nNumberOfSteiners应该在(0~100000)范围内!\n";
  if (m_nNumberOfInnerSegments < 0 || m_nNumberOfInnerSegments > 10000)
    e += "m_nNumberOfInnerSegments应该在(0~10000)范围内!\n";
  if (m_nRegions < 1 || m_nRegions > 10000) e += "m_nRegions应该在(1~10000)范围内!\n";
  const int np = std::min<int>(m_nNumberOfPoints, static_cast<int>(m_cPoint.size()));
  {
    std::set<std::pair<double, double>> seen;
    for (int i = 0; i < np; ++i)
      if (!seen.insert({m_cPoint[i].x, m_cPoint[i].y}).second) {
        e += "输入点重复，请检查!\n";
        break;
      }
  }
  // An index has to lie below both the declared count and the real size of m_cPoint, since
  // AreaPolygon and GenData use it unchecked.
  auto inRange = [&](const CRegion& r) {
    for (int k : r.m_cPointIndex)
      if (k < 0 || k >= m_nNumberOfPoints || k >= static_cast<int>(m_cPoint.size())) return false;
    return true;
  };
  const int nr = std::min<int>(m_nRegions, static_cast<int>(m_cRegion.size()));
  if (nr >= 1) {
    const CRegion& r0 = m_cRegion[0];
    if (r0.m_nflag != 2) e += "多边形轮廓m_nflag只能为2!\n";
    const int n = static_cast<int>(r0.m_cPointIndex.size());
    if (n < 3 || n > 10000)
      e += "多边形轮廓节点数应该在[3~10000]范围内!\n";
    else if (!inRange(r0))
      e += "多边形轮廓节点编号越界!\n";
  }
  // From region 1 on, m_nflag decides what GenData makes of the area: 0 a hole, 1 a labelled
  // region with its own area limit, 2 boundary edges alone.
  for (int i = 1; i < nr; ++i) {
    const CRegion& r = m_cRegion[i];
    if (r.m_nflag < 0 || r.m_nflag > 2) e += "区域m_nflag越界!\n";
    if (r.m_fAreaConstraint < 0.001f || r.m_fAreaConstraint > 10000.0f)
      e += "区域m_fAreaConstraint应该在(0.001f~10000.0f)范围内!\n";
    const int n = static_cast<int>(r.m_cPointIndex.size());
    if (n < 3 || n > 10000)
      e += "区域节点数应该在[3~10000]范围内!\n";
    else if (!inRange(r))
      e += "区域节点编号越界!\n";
  }
  for (int i = 0; i < m_nNumberOfInnerSegments && i < static_cast<int>(m_cInnerSegment.size()); ++i) {
    const CTriSegment& s = m_cInnerSegment[i];
    if (s.a < 0 || s.b < 0 || s.a >= m_nNumberOfPoints || s.b >= m_nNumberOfPoints) {
      e += "线段端点编号越界!\n";
      break;
    }
  }
  if (e.empty()) return 1;
  tell_error(200, e.c_str());
  return 0;
}

// Signed area: the triangles from the origin to each edge are summed and halved. The unit square
// (0,0), (1,0), (1,1), (0,1) gives (0 + 1 + 1 + 0) / 2 = 1, and -1 when listed the other way
// round. An empty list gives 0.
double CTriGenerator::AreaPolygon(const std::vector<CTriPoint>& pts, const std::vector<int>& idx) {
  double a = 0;
  const size_t n = idx.size();
  for (size_t i = 0; i < n; ++i) {
    const CTriPoint &p = pts[idx[i]], &q = pts[idx[(i + 1) % n]];
    a += det_tri(0.0, 0.0, p.x, p.y, q.x, q.y);
  }
  return a / 2;
}

namespace {

using Edge = std::pair<int, int>;

// Edges of closed index loops, the first of any two joining the same points kept.
std::vector<Edge> LoopEdges(const std::vector<const std::vector<int>*>& loops) {
  // The set holds each edge with its smaller index first, so 3-7 and 7-3 count as one, while out
  // keeps the direction in which the edge was first met.
  std::vector<Edge> out;
  std::set<Edge> seen;
  for (const auto* loop : loops) {
    const size_t n = loop->size();
    for (size_t i = 0; i < n; ++i) {
      const int a = (*loop)[i], b = (*loop)[(i + 1) % n];
      if (a == b) continue;
      if (seen.insert({std::min(a, b), std::max(a, b)}).second) out.push_back({a, b});
    }
  }
  return out;
}

// First pair of edges without a shared point that cross; -1 when none.
bool FindCrossing(const std::vector<CTriPoint>& p, const std::vector<Edge>& edges, Edge& e1, Edge& e2) {
  for (size_t i = 0; i < edges.size(); ++i)
    for (size_t j = i + 1; j < edges.size(); ++j) {
      const Edge &a = edges[i], &b = edges[j];
      // Neighbours in a loop meet at their common point, which is no crossing, so pairs sharing an
      // index are passed over.
      if (a.first == b.first || a.first == b.second || a.second == b.first || a.second == b.second) continue;
      float x, y;
      if (JH_GetInterPoint_LineSection(static_cast<float>(p[a.first].x), static_cast<float>(p[a.first].y),
                                       static_cast<float>(p[a.second].x), static_cast<float>(p[a.second].y),
                                       static_cast<float>(p[b.first].x), static_cast<float>(p[b.first].y),
                                       static_cast<float>(p[b.second].x), static_cast<float>(p[b.second].y), x, y,
                                       1e-5f)) {
        e1 = a, e2 = b;
        return true;
      }
    }
  return false;
}

}  // namespace

// Besides checking the contour, it turns it counter-clockwise in place. GenData depends on that,
// because it looks up region edges on the contour by their direction.
int CTriGenerator::IsValidEdge() {
  CRegion& r0 = m_cRegion[0];
  if (r0.m_cPointIndex.size() < 3) return tell_error(200, "多边形边数少于3!"), 0;
  const double a = AreaPolygon(m_cPoint, r0.m_cPointIndex);
  if (a < 0) std::reverse(r0.m_cPointIndex.begin(), r0.m_cPointIndex.end());
  if (a == 0) return tell_error(200, "多边形面积为0!"), 0;
  const std::vector<Edge> edges = LoopEdges({&r0.m_cPointIndex});
  if (edges.empty()) return tell_error(200, "有效多边形不存在!"), 0;
  Edge e1, e2;
  if (FindCrossing(m_cPoint, edges, e1, e2))
    return tell_error1(200, "多边形线段%d ~ %d与线段%d ~ %d相交!", e1.first + 1, e1.second + 1, e2.first + 1,
                       e2.second + 1),
           0;
  return 1;
}

// Turns each region counter-clockwise too, which puts its inside on the left of its edges, as the
// seed search needs. The edges of all regions are then tested as one set, so crossings between two
// regions are found as well.
int CTriGenerator::IsValidRegion() {
  std::vector<const std::vector<int>*> loops;
  for (int i = 1; i < m_nRegions; ++i) {
    CRegion& r = m_cRegion[i];
    if (r.m_cPointIndex.size() < 3) return tell_error1(200, "第%d个区域边数少于3!", i + 1), 0;
    const double a = AreaPolygon(m_cPoint, r.m_cPointIndex);
    if (a < 0) std::reverse(r.m_cPointIndex.begin(), r.m_cPointIndex.end());
    if (a == 0) return tell_error1(200, "第%d个区域面积为0!", i + 1), 0;
    loops.push_back(&r.m_cPointIndex);
  }
  const std::vector<Edge> edges = LoopEdges(loops);
  if (edges.empty()) return tell_error(200, "有效区域不存在!"), 0;
  Edge e1, e2;
  if (FindCrossing(m_cPoint, edges, e1, e2))
    return tell_error1(200, "区域的线段%d ~ %d与线段%d ~ %d相交!", e1.first + 1, e1.second + 1, e2.first + 1,
                       e2.second + 1),
           0;
  return 1;
}

// Turns the checked input into segments and seeds. The contour has to be divided first, as the
// regions take over its division points, and a region's seed edge is read from its boundary only
// after that.
int CTriGenerator::GenData() {
  if (!m_cRegion[0].m_cPointIndex.empty() && !IsValidEdge()) return 0;
  if (m_nRegions > 1 && !IsValidRegion()) return 0;
  const std::vector<int>& c = m_cRegion[0].m_cPointIndex;
  const size_t n = c.size();
  m_cSegment.clear();
  // The contour's edges, each with the points that divide it (the inner ones,
  // from its start): the division points become input points of their own.
  std::map<Edge, std::vector<int>> contour;
  // Cuts off surplus entries so that the next push_back lands at index m_nNumberOfPoints: with 4
  // input points the first division point is number 4.
  if (m_nDiv == 1) m_cPoint.resize(m_nNumberOfPoints);
  for (size_t i = 0; i < n; ++i) {
    const int a = c[i], b = c[(i + 1) % n];
    // The entry is made even for an undivided edge: its empty list still marks the edge as
    // contour, which keeps the region loop from adding the segment again. The key is directed, and
    // matches because both loops run counter-clockwise.
    std::vector<int>& inner = contour[{a, b}];
    if (m_nDiv == 1 && a != b) {
      // Copies, not references: the push_back below may move the storage of m_cPoint.
      const CTriPoint pa = m_cPoint[a], pb = m_cPoint[b];
      const double d = std::hypot(pb.x - pa.x, pb.y - pa.y);
      // The 0.005 lets a length just short of a multiple count as full. With d = 0.998 and
      // m_fDivLen = 0.25 it is 1.003 / 0.25 = 4.012, so 4 pieces instead of 3.
      const int e = std::max(1, static_cast<int>((d + 0.005) / m_fDivLen));
      for (int j = 1; j < e; ++j) {
        m_cPoint.push_back({pa.x + j * (pb.x - pa.x) / e, pa.y + j * (pb.y - pa.y) / e});
        inner.push_back(m_nNumberOfPoints++);
      }
    }
    int from = a;
    for (int p : inner) m_cSegment.push_back({from, p}), from = p;
    if (from != b) m_cSegment.push_back({from, b});  // a point repeated makes no edge
  }
  m_cSeed.clear();
  // Counts only the regions with flag 1, from 1 up, because 0 marks a hole in a seed. Flags 1, 0,
  // 1 give attribute 1, a hole and attribute 2, so the number is not the region's index.
  int attribute = 0;
  for (int r = 1; r < m_nRegions; ++r) {
    CRegion& reg = m_cRegion[r];
    size_t m = reg.m_cPointIndex.size();
    std::vector<int> boundary;
    for (size_t i = 0; i < m; ++i) {
      const int a = reg.m_cPointIndex[i], b = reg.m_cPointIndex[(i + 1) % m];
      boundary.push_back(a);
      auto on = contour.find({a, b});
      if (on == contour.end()) {
        if (a != b) m_cSegment.push_back({a, b});
        continue;
      }
      // Along the contour the region runs through its division points, so
      // that its seed edge is an edge of the triangulation.
      boundary.insert(boundary.end(), on->second.begin(), on->second.end());
    }
    reg.m_cPointIndex = boundary;
    m = boundary.size();
    // A boundary list may repeat a point at a joint; the seed edge is the
    // first edge that joins two different points.
    size_t k = 0;
    while (k + 1 < m && reg.m_cPointIndex[k] == reg.m_cPointIndex[k + 1]) ++k;
    const int sa = reg.m_cPointIndex[k], sb = reg.m_cPointIndex[(k + 1) % m];
    if (reg.m_nflag == 1) m_cSeed.push_back({sa, sb, ++attribute, reg.m_fAreaConstraint});
    if (reg.m_nflag == 0) m_cSeed.push_back({sa, sb, 0, 0});
  }
  for (int i = 0; i < m_nNumberOfInnerSegments; ++i)
    if (m_cInnerSegment[i].a != m_cInnerSegment[i].b) m_cSegment.push_back(m_cInnerSegment[i]);
  return 1;
}

// The default settings give QpazAXYa0.10000q30.00000. Generator only stores this text; the mesher
// gets its settings through MeshOptions, so a change here alone does not alter the mesh.
std::string CTriGenerator::ArgumentStr() const {
  std::string s = "QpazAX";
  char buf[64];
  if (m_nDivSegment) s += "Y";
  if (m_nSteiner) std::snprintf(buf, sizeof buf, "S%d", m_nNumberOfSteiners), s += buf;
  if (m_nArea) std::snprintf(buf, sizeof buf, "a%.5f", m_fAreaConstraint), s += buf;
  if (m_nAngle) std::snprintf(buf, sizeof buf, "q%.5f", m_fAngleConstraint), s += buf;
  return s;
}

// Checks, prepares, finds a point inside each hole and region, then refines. The input is used up
// either way, and after success m_nNumberOfPoints holds the number of mesh points instead of input
// points.
int CTriGenerator::Generator() {
  m_nNumberOfTriangles = 0;
  m_cOutPoint.clear(), m_cOutTri.clear(), m_cOutAttr.clear();
  if (!ValidData() || !GenData()) {
    RecoverData();
    return 0;
  }
  m_strArgument = ArgumentStr();

  trimesh::Pslg pslg;
  for (int i = 0; i < m_nNumberOfPoints; ++i) pslg.points.push_back({m_cPoint[i].x, m_cPoint[i].y});
  for (const CTriSegment& s : m_cSegment) pslg.segments.push_back({s.a, s.b});

  // Seeds are found on the plain constrained triangulation: the triangle on
  // the left of each seed edge, inside its counter-clockwise region.
  std::vector<trimesh::Point2> holes;
  std::vector<trimesh::Region> regions;
  if (!m_cSeed.empty()) {
    trimesh::MeshOptions plain;
    plain.convex_hull = true;
    const trimesh::Result cdt = trimesh::triangulate(pslg, plain);
    // A point lying on the seed edge splits it; the triangle on the left of
    // its first piece, from the edge's start to that point, is then the one.
    auto onSeedEdge = [&](const Seed& s, int p) {
      if (p == s.b) return true;
      const auto &a = cdt.mesh.points[s.a], &b = cdt.mesh.points[s.b], &q = cdt.mesh.points[p];
      // With u along the edge and v to the point, uv between 0 and uu puts the point strictly
      // between the ends. The cross product is length times distance, so the bound allows a
      // distance of 1e-9 of the edge's length.
      const double ux = b.x - a.x, uy = b.y - a.y, vx = q.x - a.x, vy = q.y - a.y;
      const double uu = ux * ux + uy * uy, uv = ux * vx + uy * vy;
      return uv > 0 && uv < uu && std::fabs(ux * vy - uy * vx) <= 1e-9 * uu;
    };
    for (const Seed& s : m_cSeed) {
      bool found = false;
      for (const auto& t : cdt.mesh.triangles) {
        for (int k = 0; k < 3 && !found; ++k)
          if (t[k] == s.a && onSeedEdge(s, t[(k + 1) % 3])) {
            const auto &p0 = cdt.mesh.points[t[0]], &p1 = cdt.mesh.points[t[1]], &p2 = cdt.mesh.points[t[2]];
            // The weights 1/2, 1/4, 1/4 are all positive, so the point is strictly inside the
            // triangle: (0,0), (4,0), (0,4) give (1, 1).
            const trimesh::Point2 seed{(2 * p0.x + p1.x + p2.x) / 4, (2 * p0.y + p1.y + p2.y) / 4};
            if (s.attribute == 0)
              holes.push_back(seed);
            else
              regions.push_back({seed, static_cast<double>(s.attribute), s.area});
            found = true;
          }
        if (found) break;
      }
      // Falling back to some fixed point would remove or label the wrong
      // area without a word; the run fails instead.
      if (!found) {
        tell_error1(200, "区域边[%d ~ %d]不是三角剖分的边，无法确定区域!", s.a + 1, s.b + 1);
        RecoverData();
        return 0;
      }
    }
  }
  pslg.holes = holes;
  pslg.regions = regions;
  trimesh::MeshOptions opt;
  opt.refine = true;
  opt.min_angle_deg = m_nAngle ? m_fAngleConstraint : 0.0;
  opt.max_area = m_nArea ? m_fAreaConstraint : 0.0;
  opt.regional_area = true;
  opt.regional_attributes = true;
  // Every segment is kept whole: points added on an inner segment (a beam line
  // inside a plate) would be plate nodes that no beam element reaches.
  opt.splitting = m_nDivSegment ? trimesh::SegmentSplitting::ForbidOnAllSegments : trimesh::SegmentSplitting::Allow;
  opt.max_steiner = m_nSteiner ? m_nNumberOfSteiners : -1;
  const bool hadRegions = !regions.empty();
  // pslg and opt hold their own copies by now. Run any earlier, this would reset the switches
  // before opt is filled from them.
  RecoverData();
  const trimesh::Result res = trimesh::triangulate(pslg, opt);
  if (!res.ok) {
    tell_error(200, res.message.c_str());
    return 0;
  }
  if (res.mesh.triangles.empty()) return tell_error(200, "没有可剖分的区域!"), 0;
  for (const auto& p : res.mesh.points) m_cOutPoint.push_back({p.x, p.y});
  for (size_t i = 0; i < res.mesh.triangles.size(); ++i) {
    const auto& t = res.mesh.triangles[i];
    m_cOutTri.push_back({t[0], t[1], t[2]});
    m_cOutAttr.push_back(hadRegions && i < res.mesh.attributes.size() ? static_cast<int>(res.mesh.attributes[i]) : 0);
  }
  m_nNumberOfPoints = static_cast<int>(m_cOutPoint.size());
  m_nNumberOfTriangles = static_cast<int>(m_cOutTri.size());
  return 1;
}

CTriPoint CTriGenerator::getpoint(int i) const { return m_cOutPoint[i]; }
CTriTri CTriGenerator::gettriangle(int i) const { return m_cOutTri[i]; }
// 0 is returned both for a triangle without a label and for an index out of range.
int CTriGenerator::GetTriRegion(int i) const {
  return i >= 0 && i < static_cast<int>(m_cOutAttr.size()) ? m_cOutAttr[i] : 0;
}

// ---- the rectangle grid ---------------------------------------------------------------------
int CTriGeneratorRect::GeneratorEx(int bRect) {
  m_bRectGrid = bRect ? 1 : 0;
  return bRect ? GenRectGrid() : Generator();
}

CTriPoint CTriGeneratorRect::getpoint(int i) const { return m_bRectGrid ? m_cPoint[i] : CTriGenerator::getpoint(i); }
CTriTri CTriGeneratorRect::gettriangle(int i) const {
  return m_bRectGrid ? m_cRectTri[i] : CTriGenerator::gettriangle(i);
}

// Works straight on the input, without ValidData or GenData: region 0 must hold four valid indices
// in order round the rectangle. The grid replaces the input in m_cPoint, where getpoint then reads
// it.
int CTriGeneratorRect::GenRectGrid() {
  CTriPoint c[4];
  for (int k = 0; k < 4; ++k) c[k] = m_cPoint[m_cRegion[0].m_cPointIndex[k]];
  const double h = m_fDivLen;
  // Gives an odd number of points, at least 3, so that a grid line runs through the middle. A side
  // of 10 with h = 2 has floor(2.5) = 2, so 5 points, 2.5 apart; the spacing can be wider than h.
  auto count = [&](const CTriPoint& a, const CTriPoint& b) {
    const int n = h > 0 ? 2 * static_cast<int>(std::floor(get_dist(a.x, a.y, b.x, b.y) / h / 2)) + 1 : 3;
    return std::max(n, 3);
  };
  const int nx = count(c[0], c[1]), ny = count(c[1], c[2]);
  m_cPoint.clear();
  for (int i = 0; i < ny; ++i) {
    const double s = static_cast<double>(i) / (ny - 1);
    const CTriPoint L{c[0].x + (c[3].x - c[0].x) * s, c[0].y + (c[3].y - c[0].y) * s};
    const CTriPoint R{c[1].x + (c[2].x - c[1].x) * s, c[1].y + (c[2].y - c[1].y) * s};
    for (int j = 0; j < nx; ++j) {
      const double t = static_cast<double>(j) / (nx - 1);
      m_cPoint.push_back({L.x + (R.x - L.x) * t, L.y + (R.y - L.y) * t});
    }
  }
  m_cRectTri.clear();
  for (int i = 0; i + 1 < ny; ++i)
    for (int j = 0; j + 1 < nx; ++j) {
      const int LL = i * nx + j, LR = LL + 1, UL = LL + nx, UR = UL + 1;
      // A is the upper half, B the left one. The diagonal LL-UR is taken in the lower left and
      // upper right quarters, LR-UL in the other two, so the pattern mirrors about both middle
      // lines. With ny = 5 the rows i = 2 and 3 are upper.
      const bool A = i + 1 > (ny - 1) / 2, B = j < (nx - 1) / 2;
      if (A != B) {
        m_cRectTri.push_back({LL, LR, UR}), m_cRectTri.push_back({LL, UR, UL});
      } else {
        m_cRectTri.push_back({LL, LR, UL}), m_cRectTri.push_back({LR, UR, UL});
      }
    }
  m_nNumberOfPoints = nx * ny;
  m_nNumberOfTriangles = static_cast<int>(m_cRectTri.size());
  return 1;
}
