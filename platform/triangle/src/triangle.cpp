// SPDX-License-Identifier: GPL-3.0-or-later
//
// The mesh generator on top of CGAL's 2D constrained Delaunay triangulation
// and Delaunay refinement. This is the only file that includes CGAL: it takes
// about ten seconds to compile, everything else sees triangle.h / trimesh.h.
//
// How the classic behaviour is met with CGAL:
// - The domain (outside eaten from the convex hull, holes, regions) is found
//   by flood fills across unconstrained edges, before refinement.
// - CGAL's size criterion is an edge length; the classic one is an area, so
//   the criteria class below tests the triangle's area against the global and
//   the regional limit. The region of a refined triangle is read from a copy of
//   the unrefined triangulation (its centroid is located there): a refined
//   triangle never straddles a segment, so it lies in one flood-fill component.
// - CGAL's mesher always splits encroached segments. For Y / YY the edge level
//   is given a conformity test that calls frozen segments always conforming,
//   so they are never queued nor split, and a circumcentre that would then lie
//   outside its own conflict zone (beyond a frozen segment) is refused instead.
//   These are CGAL's Mesh_2 internals, not its documented interface.

#include "triangle.h"
#include "trimesh.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Delaunay_mesh_face_base_2.h>
#include <CGAL/Mesh_2/Face_badness.h>
#include <CGAL/Mesh_2/Clusters.h>
#include <CGAL/Mesh_2/Refine_edges_with_clusters.h>
#include <CGAL/Mesh_2/Refine_edges_visitor.h>
#include <CGAL/Mesh_2/Refine_faces.h>
#include <CGAL/spatial_sort.h>
#include <CGAL/Spatial_sort_traits_adapter_2.h>
#include <CGAL/property_map.h>

#include <algorithm>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>
#include <numeric>
#include <queue>
#include <unordered_map>
#include <unordered_set>

namespace {

using K = CGAL::Exact_predicates_inexact_constructions_kernel;
using Point = K::Point_2;

struct VInfo {
  int id = -1;  // output point number; -1 until numbered
};
struct FInfo {
  int region = -1;  // index into the region list, -1 none
  int mark = 0;     // flood-fill stamp, later the output triangle number
};

using Vb = CGAL::Triangulation_vertex_base_with_info_2<VInfo, K>;
using Fb0 = CGAL::Triangulation_face_base_with_info_2<FInfo, K,
                                                      CGAL::Constrained_Delaunay_triangulation_face_base_2<K>>;
using Fb = CGAL::Delaunay_mesh_face_base_2<K, Fb0>;
using Tds = CGAL::Triangulation_data_structure_2<Vb, Fb>;
using CDT = CGAL::Constrained_Delaunay_triangulation_2<K, Tds, CGAL::Exact_predicates_tag>;
using Vertex_handle = CDT::Vertex_handle;
using Face_handle = CDT::Face_handle;
using Edge = CDT::Edge;

std::uint64_t EdgeKey(int a, int b) {
  if (a > b) std::swap(a, b);
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
}

// Segments that must not be split during this thread's refinement.
thread_local const std::unordered_set<std::uint64_t>* t_frozen = nullptr;

bool IsFrozen(const Vertex_handle& a, const Vertex_handle& b) {
  if (!t_frozen || a->info().id < 0 || b->info().id < 0) return false;
  return t_frozen->count(EdgeKey(a->info().id, b->info().id)) != 0;
}

// Gabriel conformity, except that a frozen segment always conforms: it is then
// never queued for splitting and never makes a circumcentre wait for a split.
struct ConformUnlessFrozen {
  CGAL::Mesh_2::Is_locally_conforming_Gabriel<CDT> gabriel;

  bool operator()(const CDT& tr, const Face_handle& fh, const int i) const {
    if (IsFrozen(fh->vertex(tr.cw(i)), fh->vertex(tr.ccw(i)))) return true;
    return gabriel(tr, fh, i);
  }
  bool operator()(const CDT& tr, const Vertex_handle& va, const Vertex_handle& vb) const {
    if (IsFrozen(va, vb)) return true;
    return gabriel(tr, va, vb);
  }
  bool operator()(const CDT& tr, const Face_handle& fh, const int i, const Point& p) const {
    if (IsFrozen(fh->vertex(tr.cw(i)), fh->vertex(tr.ccw(i)))) return true;
    return gabriel(tr, fh, i, p);
  }
  bool operator()(const CDT& tr, const Vertex_handle& va, const Vertex_handle& vb, const Point& p) const {
    if (IsFrozen(va, vb)) return true;
    return gabriel(tr, va, vb, p);
  }
};

using EdgesBase0 = CGAL::Mesh_2::Refine_edges_base_with_clusters<CDT, ConformUnlessFrozen>;

// Refuses a circumcentre that is not strictly inside the conflict zone of the
// triangle it should improve. With every segment splittable this never happens
// (such a point encroaches the segment between), but beyond a frozen segment
// it would be put outside the domain or corrupt the mesh.
class EdgesBase : public EdgesBase0 {
 public:
  EdgesBase(CDT& tr, CGAL::Mesh_2::Clusters<CDT>& clusters) : EdgesBase0(tr, clusters) {}

  template <class Zone>
  CGAL::Mesher_level_conflict_status test_point_conflict_from_superior_impl(const Point& p, Zone& zone) {
    const CGAL::Mesher_level_conflict_status status = EdgesBase0::test_point_conflict_from_superior_impl(p, zone);
    if (status != CGAL::NO_CONFLICT) return status;
    const CDT& tr = this->tr;
    // The zone is grown from the face that contains p; beyond a frozen
    // segment that is not the face being refined, and the point would land
    // outside the domain.
    if (zone.locate_type == CDT::VERTEX ||
        std::find(zone.faces.begin(), zone.faces.end(), zone.parent_face) == zone.faces.end())
      return CGAL::CONFLICT_AND_ELEMENT_SHOULD_BE_DROPPED;
    for (const CDT::Edge& e : zone.boundary_edges) {
      // The edge is given from the face outside the zone: p must lie on its far side.
      const CDT::Vertex_handle a = e.first->vertex(CDT::ccw(e.second));
      const CDT::Vertex_handle b = e.first->vertex(CDT::cw(e.second));
      if (tr.is_infinite(a) || tr.is_infinite(b) ||
          CGAL::orientation(a->point(), b->point(), p) != CGAL::RIGHT_TURN)
        return CGAL::CONFLICT_AND_ELEMENT_SHOULD_BE_DROPPED;
    }
    return CGAL::NO_CONFLICT;
  }
};

using EdgesLevel = CGAL::Mesh_2::Refine_edges_with_clusters<CDT, ConformUnlessFrozen, EdgesBase>;

// Region lookup and limits shared by the criteria and the output.
struct RegionContext {
  const CDT* locator = nullptr;  // unrefined copy; null when nothing regional is needed
  mutable Face_handle hint;
  const std::vector<trimesh::Region>* regions = nullptr;

  int RegionAt(const Point& p) const {
    if (!locator) return -1;
    Face_handle f = locator->locate(p, hint);
    if (f == Face_handle() || locator->is_infinite(f)) return -1;
    hint = f;
    return f->info().region;
  }
};

Point Centroid(const Face_handle& f) {
  const Point& a = f->vertex(0)->point();
  const Point& b = f->vertex(1)->point();
  const Point& c = f->vertex(2)->point();
  return Point((a.x() + b.x() + c.x()) / 3.0, (a.y() + b.y() + c.y()) / 3.0);
}

// Minimum angle and maximum area (global and regional), in the form of CGAL's
// DelaunayMeshCriteria_2 concept.
class AreaAngleCriteria {
 public:
  using Face_handle = ::Face_handle;

  struct Quality {
    double sine2 = 1;       // squared sine of the smallest angle
    double area_ratio = 0;  // area / limit; above 1 the triangle must be split
    // q1 < q2: q1 is refined first (too large ones first, the largest first).
    bool operator<(const Quality& q) const {
      if (area_ratio > 1) return q.area_ratio > 1 ? area_ratio > q.area_ratio : true;
      if (q.area_ratio > 1) return false;
      return sine2 < q.sine2;
    }
  };

  struct Settings {
    double sine2_bound = 0;
    double max_area = 0;
    bool regional_area = false;
    const RegionContext* regions = nullptr;
  };

  class Is_bad {
   public:
    explicit Is_bad(const Settings* s) : s_(s) {}

    CGAL::Mesh_2::Face_badness operator()(const Quality& q) const {
      if (q.area_ratio > 1) return CGAL::Mesh_2::IMPERATIVELY_BAD;
      if (q.sine2 < s_->sine2_bound) return CGAL::Mesh_2::BAD;
      return CGAL::Mesh_2::NOT_BAD;
    }

    CGAL::Mesh_2::Face_badness operator()(const Face_handle& fh, Quality& q) const {
      const Point& pa = fh->vertex(0)->point();
      const Point& pb = fh->vertex(1)->point();
      const Point& pc = fh->vertex(2)->point();
      const double area = CGAL::to_double(CGAL::area(pa, pb, pc));
      double limit = s_->max_area;
      if (s_->regional_area && s_->regions) {
        const int r = s_->regions->RegionAt(Centroid(fh));
        if (r >= 0) {
          const double ra = (*s_->regions->regions)[r].max_area;
          if (ra > 0 && (limit <= 0 || ra < limit)) limit = ra;
        }
      }
      q.area_ratio = limit > 0 ? area / limit : 0;
      const double a = CGAL::to_double(CGAL::squared_distance(pb, pc));
      const double b = CGAL::to_double(CGAL::squared_distance(pc, pa));
      const double c = CGAL::to_double(CGAL::squared_distance(pa, pb));
      // The smallest angle is opposite the shortest side: sin = 2A / (product of the two others).
      const double shortest = std::min(a, std::min(b, c));
      const double others = (a * b * c) / (shortest > 0 ? shortest : 1);
      q.sine2 = others > 0 && shortest > 0 ? (4 * area * area) / others : 0;
      return (*this)(q);
    }

   private:
    const Settings* s_;
  };

  explicit AreaAngleCriteria(const Settings& s) : s_(s) {}
  Is_bad is_bad_object() const { return Is_bad(&s_); }

 private:
  Settings s_;
};

using FacesLevel = CGAL::Mesh_2::Refine_faces<CDT, AreaAngleCriteria, EdgesLevel>;

// The pieces of CGAL's Delaunay_mesher_2, with our own edge level.
class Mesher {
 public:
  Mesher(CDT& tr, AreaAngleCriteria& criteria)
      : clusters_(tr), edges_(tr, clusters_, null_level_), faces_(tr, criteria, edges_),
        visitor_(faces_, edges_, null_visitor_) {}

  // The in_domain marks must already be set.
  void Init() {
    clusters_.create_clusters();
    edges_.scan_triangulation();
    faces_.scan_triangulation();
  }
  bool InsertOne() { return faces_.try_to_insert_one_point(visitor_); }
  bool Done() { return faces_.is_algorithm_done(); }

 private:
  CGAL::Null_mesher_level null_level_;
  CGAL::Null_mesh_visitor null_visitor_;
  CGAL::Mesh_2::Clusters<CDT> clusters_;
  EdgesLevel edges_;
  FacesLevel faces_;
  CGAL::Mesh_2::Refine_edges_visitor_from_faces<FacesLevel> visitor_;
};

class FrozenScope {
 public:
  explicit FrozenScope(const std::unordered_set<std::uint64_t>* s) { t_frozen = s; }
  ~FrozenScope() { t_frozen = nullptr; }
  FrozenScope(const FrozenScope&) = delete;
  FrozenScope& operator=(const FrozenScope&) = delete;
};

bool Finite(double v) { return std::isfinite(v); }

// Flood from start across unconstrained edges over faces still in the domain,
// calling visit on each; the stamp keeps one fill from visiting a face twice.
template <class Visit>
void Flood(Face_handle start, int stamp, const CDT& cdt, Visit visit) {
  std::queue<Face_handle> q;
  start->info().mark = stamp;
  q.push(start);
  while (!q.empty()) {
    Face_handle f = q.front();
    q.pop();
    visit(f);
    for (int i = 0; i < 3; ++i) {
      Face_handle n = f->neighbor(i);
      if (f->is_constrained(i) || n->info().mark == stamp || cdt.is_infinite(n) || !n->is_in_domain()) continue;
      n->info().mark = stamp;
      q.push(n);
    }
  }
}

Vertex_handle OtherEnd(const Edge& e, const Vertex_handle& v) {
  Vertex_handle a = e.first->vertex(CDT::cw(e.second));
  return a == v ? e.first->vertex(CDT::ccw(e.second)) : a;
}

// The next vertex from cur towards target along the constrained edges of one
// input segment (intersection points are rounded, so the best aligned edge).
Vertex_handle NextOnSegment(const CDT& cdt, Vertex_handle cur, Vertex_handle target) {
  const double tx = target->point().x() - cur->point().x();
  const double ty = target->point().y() - cur->point().y();
  const double tl = std::hypot(tx, ty);
  Vertex_handle best;
  double best_cos = 0.9999;
  CDT::Edge_circulator ec = cdt.incident_edges(cur), done = ec;
  if (ec == CDT::Edge_circulator()) return best;
  do {
    if (cdt.is_infinite(*ec) || !cdt.is_constrained(*ec)) continue;
    Vertex_handle w = OtherEnd(*ec, cur);
    const double wx = w->point().x() - cur->point().x();
    const double wy = w->point().y() - cur->point().y();
    const double wl = std::hypot(wx, wy);
    if (wl <= 0 || tl <= 0) continue;
    const double cs = (wx * tx + wy * ty) / (wl * tl);
    if (cs > best_cos && wl <= tl * (1 + 1e-12)) {
      best_cos = cs;
      best = w;
    }
  } while (++ec != done);
  return best;
}

// Along a chain of constrained edges through points added by the refinement
// (each lies on exactly one segment), from v away from `from`, to the first
// point that existed before the refinement.
Vertex_handle WalkToOld(const CDT& cdt, Vertex_handle from, Vertex_handle v, int first_new_id) {
  for (std::size_t guard = 0; guard < cdt.number_of_vertices() && v->info().id >= first_new_id; ++guard) {
    Vertex_handle next;
    CDT::Edge_circulator ec = cdt.incident_edges(v), done = ec;
    do {
      if (cdt.is_infinite(*ec) || !cdt.is_constrained(*ec)) continue;
      Vertex_handle w = OtherEnd(*ec, v);
      if (w != from) {
        next = w;
        break;
      }
    } while (++ec != done);
    if (next == Vertex_handle()) return Vertex_handle();
    from = v;
    v = next;
  }
  return v;
}

trimesh::Result Fail(std::string why) {
  trimesh::Result r;
  r.ok = 0;
  r.message = std::move(why);
  return r;
}

trimesh::Result Run(const trimesh::Pslg& in, const trimesh::MeshOptions& opt) {
  using trimesh::SegmentSplitting;
  const int n = static_cast<int>(in.points.size());
  if (n < 3) return Fail("input must have at least three points");
  for (const auto& p : in.points)
    if (!Finite(p.x) || !Finite(p.y)) return Fail("input point with a coordinate that is not a number");
  if (!in.point_markers.empty() && in.point_markers.size() != in.points.size())
    return Fail("point markers do not match the points");
  std::size_t nattr = 0;
  if (!in.point_attributes.empty()) {
    if (in.point_attributes.size() != in.points.size()) return Fail("point attributes do not match the points");
    nattr = in.point_attributes[0].size();
    for (const auto& row : in.point_attributes)
      if (row.size() != nattr) return Fail("point attributes of unequal length");
  }
  if (opt.use_segments) {
    for (std::size_t i = 0; i < in.segments.size(); ++i)
      for (int e : in.segments[i])
        if (e < 0 || e >= n) return Fail("segment " + std::to_string(i) + " has an endpoint out of range");
    if (!in.segment_markers.empty() && in.segment_markers.size() != in.segments.size())
      return Fail("segment markers do not match the segments");
    for (const auto& h : in.holes)
      if (!Finite(h.x) || !Finite(h.y)) return Fail("hole point with a coordinate that is not a number");
    for (const auto& r : in.regions)
      if (!Finite(r.seed.x) || !Finite(r.seed.y) || !Finite(r.attribute) || !Finite(r.max_area))
        return Fail("region with a value that is not a number");
  }
  if (opt.refine && (!Finite(opt.min_angle_deg) || !Finite(opt.max_area)))
    return Fail("quality limit that is not a number");

  trimesh::Result res;
  trimesh::Mesh& m = res.mesh;
  std::string notes;

  double angle = opt.min_angle_deg;
  if (opt.refine) {
    if (angle > trimesh::max_min_angle_deg) {
      char buf[160];
      std::snprintf(buf, sizeof buf, "minimum angle %g lowered to %g degrees, larger ones do not finish",
                    angle, trimesh::max_min_angle_deg);
      notes = buf;
      angle = trimesh::max_min_angle_deg;
      m.angle_clamped = true;
    }
    if (angle < 0) angle = 0;
    m.min_angle_used = angle;
  }

  CDT cdt;
  std::vector<Vertex_handle> vertex_of(n);
  {
    std::vector<Point> pts;
    pts.reserve(n);
    for (const auto& p : in.points) pts.emplace_back(p.x, p.y);
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    using Pmap = CGAL::Pointer_property_map<Point>::type;
    CGAL::spatial_sort(order.begin(), order.end(),
                       CGAL::Spatial_sort_traits_adapter_2<K, Pmap>(CGAL::make_property_map(pts)));
    Face_handle hint;
    for (std::size_t k : order) {
      Vertex_handle v = cdt.insert(pts[k], hint);
      if (v->info().id < 0) v->info().id = static_cast<int>(k);  // a duplicate keeps the first point
      vertex_of[k] = v;
      hint = v->face();
    }
  }

  const bool segments_out = opt.use_segments || opt.convex_hull;
  if (opt.use_segments)
    for (const auto& s : in.segments) {
      Vertex_handle a = vertex_of[s[0]], b = vertex_of[s[1]];
      if (a != b) cdt.insert_constraint(a, b);
    }
  const bool two_d = cdt.dimension() == 2;
  if (two_d && (opt.convex_hull || (opt.refine && !opt.use_segments))) {
    // The hull bounds the refinement: its edges become segments.
    std::vector<std::pair<Vertex_handle, Vertex_handle>> hull;
    CDT::Face_circulator fc = cdt.incident_faces(cdt.infinite_vertex()), done = fc;
    do {
      const int i = fc->index(cdt.infinite_vertex());
      hull.emplace_back(fc->vertex(CDT::ccw(i)), fc->vertex(CDT::cw(i)));
    } while (++fc != done);
    for (const auto& e : hull) cdt.insert_constraint(e.first, e.second);
  }

  // Points made where segments cross get numbers after the input points.
  m.points = in.points;
  for (auto v = cdt.finite_vertices_begin(); v != cdt.finite_vertices_end(); ++v)
    if (v->info().id < 0) {
      v->info().id = static_cast<int>(m.points.size());
      m.points.push_back({v->point().x(), v->point().y()});
    }
  const int first_refined_id = static_cast<int>(m.points.size());

  std::vector<std::vector<double>> attrs;
  if (nattr) {
    attrs = in.point_attributes;
    attrs.resize(m.points.size(), std::vector<double>(nattr, 0.0));
  }

  // Markers of the constrained edges before refinement, walked along each segment.
  std::unordered_map<std::uint64_t, int> edge_marker;
  if (opt.use_segments && cdt.dimension() >= 1)
    for (std::size_t i = 0; i < in.segments.size(); ++i) {
      Vertex_handle a = vertex_of[in.segments[i][0]], b = vertex_of[in.segments[i][1]];
      if (a == b) continue;
      const int marker = in.segment_markers.empty() ? 0 : in.segment_markers[i];
      const double len = std::hypot(b->point().x() - a->point().x(), b->point().y() - a->point().y());
      Vertex_handle cur = a;
      for (std::size_t guard = 0; cur != b && guard <= cdt.number_of_vertices(); ++guard) {
        Vertex_handle next = NextOnSegment(cdt, cur, b);
        if (next == Vertex_handle()) break;
        auto it = edge_marker.find(EdgeKey(cur->info().id, next->info().id));
        if (it == edge_marker.end())
          edge_marker.emplace(EdgeKey(cur->info().id, next->info().id), marker);
        else if (marker != 0)
          it->second = marker;
        if (nattr && next != b && next->info().id >= n && len > 0) {
          const double t =
              std::hypot(next->point().x() - a->point().x(), next->point().y() - a->point().y()) / len;
          for (std::size_t k = 0; k < nattr; ++k)
            attrs[next->info().id][k] = (1 - t) * in.point_attributes[in.segments[i][0]][k] +
                                        t * in.point_attributes[in.segments[i][1]][k];
        }
        cur = next;
      }
    }

  // The domain: everything finite, less the outside (reached from the hull
  // without crossing a segment) and the holes.
  int stamp = 0;
  if (two_d) {
    for (auto f = cdt.all_faces_begin(); f != cdt.all_faces_end(); ++f) {
      f->set_in_domain(!cdt.is_infinite(f));
      f->info() = FInfo{};
    }
    if (opt.use_segments && !opt.convex_hull) {
      CDT::Face_circulator fc = cdt.incident_faces(cdt.infinite_vertex()), done = fc;
      do {
        const int i = fc->index(cdt.infinite_vertex());
        Face_handle inner = fc->neighbor(i);
        if (!fc->is_constrained(i) && inner->is_in_domain())
          Flood(inner, ++stamp, cdt, [](Face_handle f) { f->set_in_domain(false); });
      } while (++fc != done);
    }
    if (opt.use_segments)
      for (const auto& h : in.holes) {
        Face_handle f = cdt.locate(Point(h.x, h.y));
        if (f == Face_handle() || cdt.is_infinite(f) || !f->is_in_domain()) continue;
        Flood(f, ++stamp, cdt, [](Face_handle g) { g->set_in_domain(false); });
      }
    const bool regional = opt.use_segments && (opt.regional_area || opt.regional_attributes);
    if (regional)
      for (std::size_t r = 0; r < in.regions.size(); ++r) {
        const auto& reg = in.regions[r];
        Face_handle f = cdt.locate(Point(reg.seed.x, reg.seed.y));
        if (f == Face_handle() || cdt.is_infinite(f) || !f->is_in_domain()) continue;
        const int ri = static_cast<int>(r);
        Flood(f, ++stamp, cdt, [ri](Face_handle g) { g->info().region = ri; });  // a later region wins
      }
  }

  // Refinement.
  bool any_domain = false;
  if (two_d)
    for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end() && !any_domain; ++f)
      any_domain = f->is_in_domain();
  const bool regional_lookup = opt.use_segments && !in.regions.empty() && (opt.regional_area || opt.regional_attributes);
  RegionContext ctx;
  ctx.regions = &in.regions;
  CDT locator;
  bool refined = false;
  if (opt.refine && two_d && any_domain) {
    if (regional_lookup || nattr) {
      locator = cdt;
      ctx.locator = &locator;
    }
    std::unordered_set<std::uint64_t> frozen;
    if (opt.splitting != SegmentSplitting::Allow)
      for (auto e = cdt.finite_edges_begin(); e != cdt.finite_edges_end(); ++e) {
        if (!cdt.is_constrained(*e)) continue;
        Face_handle f = e->first, g = f->neighbor(e->second);
        const bool fin = !cdt.is_infinite(f) && f->is_in_domain();
        const bool gin = !cdt.is_infinite(g) && g->is_in_domain();
        const bool freeze =
            opt.splitting == SegmentSplitting::ForbidOnAllSegments ? (fin || gin) : (fin != gin);
        if (freeze)
          frozen.insert(EdgeKey(f->vertex(CDT::cw(e->second))->info().id, f->vertex(CDT::ccw(e->second))->info().id));
      }
    FrozenScope scope(frozen.empty() ? nullptr : &frozen);
    AreaAngleCriteria::Settings settings;
    const double rad = angle * std::acos(-1.0) / 180.0;
    settings.sine2_bound = std::sin(rad) * std::sin(rad);
    settings.max_area = opt.max_area > 0 ? opt.max_area : 0;
    settings.regional_area = opt.regional_area && regional_lookup;
    settings.regions = &ctx;
    AreaAngleCriteria criteria(settings);
    Mesher mesher(cdt, criteria);
    mesher.Init();
    const std::size_t before = cdt.number_of_vertices();
    const std::size_t limit =
        opt.max_steiner >= 0 ? static_cast<std::size_t>(opt.max_steiner) : std::numeric_limits<std::size_t>::max();
    std::size_t added = 0, stalls = 0;
    while (added < limit && mesher.InsertOne()) {
      const std::size_t now = cdt.number_of_vertices() - before;
      // A step that lands on an existing point adds nothing; never spin on it.
      stalls = now == added ? stalls + 1 : 0;
      added = now;
      if (stalls > 1000) {
        if (!notes.empty()) notes += "; ";
        notes += "refinement stopped: no progress";
        break;
      }
    }
    if (added >= limit && !mesher.Done()) {
      m.steiner_limit_hit = true;
      if (!notes.empty()) notes += "; ";
      notes += "refinement stopped at the limit of added points";
    }
    refined = true;
    for (auto v = cdt.finite_vertices_begin(); v != cdt.finite_vertices_end(); ++v)
      if (v->info().id < 0) {
        v->info().id = static_cast<int>(m.points.size());
        m.points.push_back({v->point().x(), v->point().y()});
      }
  }
  m.steiner_points = m.points.size() - in.points.size();

  if (nattr) {
    attrs.resize(m.points.size(), std::vector<double>(nattr, 0.0));
    if (refined && ctx.locator)
      for (std::size_t id = first_refined_id; id < m.points.size(); ++id) {
        const Point p(m.points[id].x, m.points[id].y);
        Face_handle f = locator.locate(p, ctx.hint);
        if (f == Face_handle() || locator.is_infinite(f)) continue;
        ctx.hint = f;
        const Point& a = f->vertex(0)->point();
        const Point& b = f->vertex(1)->point();
        const Point& c = f->vertex(2)->point();
        const double area = CGAL::to_double(CGAL::area(a, b, c));
        if (area <= 0) continue;
        const double wa = CGAL::to_double(CGAL::area(p, b, c)) / area;
        const double wb = CGAL::to_double(CGAL::area(a, p, c)) / area;
        const double wc = 1 - wa - wb;
        const auto& ra = attrs[f->vertex(0)->info().id];
        const auto& rb = attrs[f->vertex(1)->info().id];
        const auto& rc = attrs[f->vertex(2)->info().id];
        for (std::size_t k = 0; k < nattr; ++k) attrs[id][k] = wa * ra[k] + wb * rb[k] + wc * rc[k];
      }
    m.point_attributes = std::move(attrs);
  }

  // Triangles, counter-clockwise as CGAL keeps them.
  if (two_d) {
    int count = 0;
    for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
      if (!f->is_in_domain()) {
        f->info().mark = -1;
        continue;
      }
      f->info().mark = count++;
      m.triangles.push_back({f->vertex(0)->info().id, f->vertex(1)->info().id, f->vertex(2)->info().id});
      if (opt.regional_attributes) {
        const int r = refined && ctx.locator ? ctx.RegionAt(Centroid(f)) : f->info().region;
        m.attributes.push_back(r >= 0 ? in.regions[r].attribute : 0.0);
      }
    }
    if (opt.want_neighbors)
      for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
        if (f->info().mark < 0) continue;
        std::array<int, 3> nb{};
        for (int i = 0; i < 3; ++i) {
          Face_handle g = f->neighbor(i);
          nb[i] = cdt.is_infinite(g) || !g->is_in_domain() ? -1 : g->info().mark;
        }
        m.neighbors.push_back(nb);
      }
  }

  // Segments (the pieces of the input segments that border the mesh) and edges.
  m.point_markers.assign(m.points.size(), 0);
  for (int i = 0; i < n && !in.point_markers.empty(); ++i) m.point_markers[i] = in.point_markers[i];
  std::vector<char> marker_given(m.points.size(), 0);
  for (std::size_t i = 0; i < m.point_markers.size(); ++i) marker_given[i] = m.point_markers[i] != 0;
  if (two_d) {
    auto segment_marker = [&](Vertex_handle a, Vertex_handle b, bool boundary) {
      int mk = 0;
      if (a->info().id >= first_refined_id || b->info().id >= first_refined_id) {
        Vertex_handle oa = WalkToOld(cdt, b, a, first_refined_id);
        Vertex_handle ob = WalkToOld(cdt, a, b, first_refined_id);
        if (oa != Vertex_handle() && ob != Vertex_handle()) {
          auto it = edge_marker.find(EdgeKey(oa->info().id, ob->info().id));
          if (it != edge_marker.end()) mk = it->second;
        }
      } else {
        auto it = edge_marker.find(EdgeKey(a->info().id, b->info().id));
        if (it != edge_marker.end()) mk = it->second;
      }
      return mk == 0 && boundary ? 1 : mk;
    };
    for (auto e = cdt.finite_edges_begin(); e != cdt.finite_edges_end(); ++e) {
      Face_handle f = e->first, g = f->neighbor(e->second);
      const bool fin = f->info().mark >= 0 && !cdt.is_infinite(f) && f->is_in_domain();
      const bool gin = !cdt.is_infinite(g) && g->is_in_domain();
      if (!fin && !gin) continue;
      // Oriented with the mesh on the left.
      Face_handle side = fin ? f : g;
      const int i = fin ? e->second : g->index(f);
      Vertex_handle a = side->vertex(CDT::ccw(i)), b = side->vertex(CDT::cw(i));
      const bool boundary = fin != gin;
      const bool constrained = cdt.is_constrained(*e);
      int mk = 0;
      if (constrained) {
        mk = segment_marker(a, b, boundary);
        if (segments_out) {
          m.segments.push_back({a->info().id, b->info().id});
          m.segment_markers.push_back(mk);
        }
      } else if (boundary) {
        mk = 1;
      }
      for (Vertex_handle v : {a, b}) {
        int& pm = m.point_markers[v->info().id];
        if (!marker_given[v->info().id] && pm == 0) pm = mk;
      }
      if (opt.want_edges) {
        m.edges.push_back({a->info().id, b->info().id});
        m.edge_markers.push_back(mk);
      }
    }
  }
  // A duplicate input point shares the marker of the point it coincides with.
  for (int i = 0; i < n; ++i)
    if (!marker_given[i] && vertex_of[i]->info().id != i) m.point_markers[i] = m.point_markers[vertex_of[i]->info().id];

  res.ok = 1;
  res.message = std::move(notes);
  return res;
}

// ---- the C call ----

struct Switches {
  trimesh::MeshOptions opt;
  bool zero_based = false, quiet = false;
  bool no_segments_out = false, no_markers = false, no_triangles = false, no_points = false;
  std::string unsupported;
};

double ReadNumber(const char* s, std::size_t& j, bool& had) {
  std::string w;
  while ((s[j + 1] >= '0' && s[j + 1] <= '9') || s[j + 1] == '.') w += s[++j];
  had = !w.empty();
  return had ? std::strtod(w.c_str(), nullptr) : 0.0;
}

Switches ParseSwitches(const char* s) {
  Switches sw;
  sw.opt.use_segments = false;
  int y_count = 0;
  for (std::size_t j = 0; s && s[j]; ++j) {
    bool had = false;
    switch (s[j]) {
      case 'p': sw.opt.use_segments = true; break;
      case 'q': {
        sw.opt.refine = true;
        const double v = ReadNumber(s, j, had);
        sw.opt.min_angle_deg = had ? v : 20.0;
        break;
      }
      case 'a': {
        sw.opt.refine = true;
        const double v = ReadNumber(s, j, had);
        if (had) sw.opt.max_area = v > 0 ? v : -1;
        else sw.opt.regional_area = true;
        break;
      }
      case 'A': sw.opt.regional_attributes = true; break;
      case 'c': sw.opt.convex_hull = true; break;
      case 'Y': ++y_count; break;
      case 'S': {
        const double v = ReadNumber(s, j, had);
        sw.opt.max_steiner = had ? static_cast<long>(v) : 0;
        break;
      }
      case 'z': sw.zero_based = true; break;
      case 'e': sw.opt.want_edges = true; break;
      case 'n': sw.opt.want_neighbors = true; break;
      case 'P': sw.no_segments_out = true; break;
      case 'B': sw.no_markers = true; break;
      case 'E': sw.no_triangles = true; break;
      case 'N': sw.no_points = true; break;
      case 'Q': sw.quiet = true; break;
      case 'r': case 'o': case 'v': case 'u':
        if (sw.unsupported.find(s[j]) == std::string::npos) sw.unsupported += s[j];
        if (s[j] == 'o') ReadNumber(s, j, had);
        break;
      default: break;  // algorithm choices, checks and verbosity change nothing here
    }
  }
  if (y_count == 1) sw.opt.splitting = trimesh::SegmentSplitting::ForbidOnBoundary;
  if (y_count >= 2) sw.opt.splitting = trimesh::SegmentSplitting::ForbidOnAllSegments;
  return sw;
}

thread_local int t_status = 0;
thread_local std::string t_message;

template <class T>
T* Alloc(std::size_t count) {
  return static_cast<T*>(std::malloc((count ? count : 1) * sizeof(T)));
}

void ClearOutput(triangulateio* out) {
  if (out) std::memset(out, 0, sizeof *out);
}

// Fills `out`; on failure to allocate frees what it took and returns false.
bool FillOutput(const trimesh::Mesh& m, const Switches& sw, const triangulateio* in, triangulateio* out) {
  const int base = sw.zero_based ? 0 : 1;
  ClearOutput(out);
  bool ok = true;
  const std::size_t np = m.points.size();
  if (!sw.no_points) {
    out->pointlist = Alloc<double>(2 * np);
    ok = ok && out->pointlist;
    if (ok)
      for (std::size_t i = 0; i < np; ++i) {
        out->pointlist[2 * i] = m.points[i].x;
        out->pointlist[2 * i + 1] = m.points[i].y;
      }
    const int na = in->numberofpointattributes > 0 ? in->numberofpointattributes : 0;
    if (ok && na > 0) {
      out->pointattributelist = Alloc<double>(np * na);
      ok = out->pointattributelist != nullptr;
      for (std::size_t i = 0; ok && i < np; ++i)
        for (int k = 0; k < na; ++k)
          out->pointattributelist[i * na + k] = i < m.point_attributes.size() ? m.point_attributes[i][k] : 0.0;
    }
    if (ok && !sw.no_markers) {
      out->pointmarkerlist = Alloc<int>(np);
      ok = out->pointmarkerlist != nullptr;
      for (std::size_t i = 0; ok && i < np; ++i) out->pointmarkerlist[i] = m.point_markers[i];
    }
    out->numberofpoints = static_cast<int>(np);
    out->numberofpointattributes = na;
  }
  const std::size_t nt = m.triangles.size();
  out->numberofcorners = 3;
  if (ok && !sw.no_triangles) {
    out->trianglelist = Alloc<int>(3 * nt);
    ok = out->trianglelist != nullptr;
    for (std::size_t t = 0; ok && t < nt; ++t)
      for (int k = 0; k < 3; ++k) out->trianglelist[3 * t + k] = m.triangles[t][k] + base;
    if (ok && sw.opt.regional_attributes) {
      out->triangleattributelist = Alloc<double>(nt);
      ok = out->triangleattributelist != nullptr;
      for (std::size_t t = 0; ok && t < nt; ++t) out->triangleattributelist[t] = m.attributes[t];
      out->numberoftriangleattributes = 1;
    }
    if (ok && sw.opt.want_neighbors) {
      out->neighborlist = Alloc<int>(3 * nt);
      ok = out->neighborlist != nullptr;
      for (std::size_t t = 0; ok && t < nt; ++t)
        for (int k = 0; k < 3; ++k) out->neighborlist[3 * t + k] = m.neighbors[t][k] < 0 ? -1 : m.neighbors[t][k] + base;
    }
    out->numberoftriangles = static_cast<int>(nt);
  }
  if (ok && (sw.opt.use_segments || sw.opt.convex_hull) && !sw.no_segments_out) {
    const std::size_t ns = m.segments.size();
    out->segmentlist = Alloc<int>(2 * ns);
    ok = out->segmentlist != nullptr;
    for (std::size_t s = 0; ok && s < ns; ++s) {
      out->segmentlist[2 * s] = m.segments[s][0] + base;
      out->segmentlist[2 * s + 1] = m.segments[s][1] + base;
    }
    if (ok && !sw.no_markers) {
      out->segmentmarkerlist = Alloc<int>(ns);
      ok = out->segmentmarkerlist != nullptr;
      for (std::size_t s = 0; ok && s < ns; ++s) out->segmentmarkerlist[s] = m.segment_markers[s];
    }
    out->numberofsegments = static_cast<int>(ns);
  }
  if (ok && sw.opt.want_edges) {
    const std::size_t ne = m.edges.size();
    out->edgelist = Alloc<int>(2 * ne);
    ok = out->edgelist != nullptr;
    for (std::size_t e = 0; ok && e < ne; ++e) {
      out->edgelist[2 * e] = m.edges[e][0] + base;
      out->edgelist[2 * e + 1] = m.edges[e][1] + base;
    }
    if (ok && !sw.no_markers) {
      out->edgemarkerlist = Alloc<int>(ne);
      ok = out->edgemarkerlist != nullptr;
      for (std::size_t e = 0; ok && e < ne; ++e) out->edgemarkerlist[e] = m.edge_markers[e];
    }
    out->numberofedges = static_cast<int>(ne);
  }
  if (sw.opt.use_segments) {
    // As the classic call does: the output shares the input's hole and region arrays.
    out->holelist = in->holelist;
    out->numberofholes = in->numberofholes;
    out->regionlist = in->regionlist;
    out->numberofregions = in->numberofregions;
  }
  if (!ok) {
    for (void* p : {static_cast<void*>(out->pointlist), static_cast<void*>(out->pointattributelist),
                    static_cast<void*>(out->pointmarkerlist), static_cast<void*>(out->trianglelist),
                    static_cast<void*>(out->triangleattributelist), static_cast<void*>(out->neighborlist),
                    static_cast<void*>(out->segmentlist), static_cast<void*>(out->segmentmarkerlist),
                    static_cast<void*>(out->edgelist), static_cast<void*>(out->edgemarkerlist)})
      std::free(p);
    ClearOutput(out);
  }
  return ok;
}

int TriangulateC(const char* switches, triangulateio* in, triangulateio* out) {
  if (!in || !out) {
    t_message = "no input or no output description";
    return 0;
  }
  ClearOutput(out);
  const Switches sw = ParseSwitches(switches);
  if (!sw.unsupported.empty()) {
    t_message = "switch not available: " + sw.unsupported;
    return 0;
  }
  if (sw.opt.max_area < 0) {
    t_message = "maximum area must be greater than zero";
    return 0;
  }
  const int base = sw.zero_based ? 0 : 1;
  trimesh::Pslg pslg;
  if (in->numberofpoints < 0 || (in->numberofpoints > 0 && !in->pointlist)) {
    t_message = "no input points";
    return 0;
  }
  pslg.points.resize(in->numberofpoints);
  for (int i = 0; i < in->numberofpoints; ++i) pslg.points[i] = {in->pointlist[2 * i], in->pointlist[2 * i + 1]};
  if (in->pointmarkerlist) pslg.point_markers.assign(in->pointmarkerlist, in->pointmarkerlist + in->numberofpoints);
  if (in->numberofpointattributes > 0 && in->pointattributelist) {
    const int na = in->numberofpointattributes;
    pslg.point_attributes.resize(in->numberofpoints);
    for (int i = 0; i < in->numberofpoints; ++i)
      pslg.point_attributes[i].assign(in->pointattributelist + static_cast<std::size_t>(i) * na,
                                      in->pointattributelist + static_cast<std::size_t>(i + 1) * na);
  }
  if (sw.opt.use_segments) {
    if (in->numberofsegments > 0) {
      if (!in->segmentlist) {
        t_message = "segments counted but not given";
        return 0;
      }
      pslg.segments.resize(in->numberofsegments);
      for (int s = 0; s < in->numberofsegments; ++s)
        pslg.segments[s] = {in->segmentlist[2 * s] - base, in->segmentlist[2 * s + 1] - base};
      if (in->segmentmarkerlist)
        pslg.segment_markers.assign(in->segmentmarkerlist, in->segmentmarkerlist + in->numberofsegments);
    }
    if (in->numberofholes > 0) {
      if (!in->holelist) {
        t_message = "holes counted but not given";
        return 0;
      }
      for (int h = 0; h < in->numberofholes; ++h) pslg.holes.push_back({in->holelist[2 * h], in->holelist[2 * h + 1]});
    }
    if (in->numberofregions > 0) {
      if (!in->regionlist) {
        t_message = "regions counted but not given";
        return 0;
      }
      for (int r = 0; r < in->numberofregions; ++r) {
        const double* v = in->regionlist + 4 * r;
        pslg.regions.push_back({{v[0], v[1]}, v[2], v[3]});
      }
    }
  }
  trimesh::Result res = Run(pslg, sw.opt);
  t_message = res.message;
  if (!res.ok) return 0;
  if (!FillOutput(res.mesh, sw, in, out)) {
    t_message = "out of memory";
    return 0;
  }
  if (res.mesh.angle_clamped && !sw.quiet) std::fprintf(stderr, "triangulate: %s\n", res.message.c_str());
  return 1;
}

}  // namespace

namespace trimesh {

Result triangulate(const Pslg& pslg, const MeshOptions& options) {
  try {
    return Run(pslg, options);
  } catch (const std::bad_alloc&) {
    return Fail("out of memory");
  } catch (const std::exception& e) {
    return Fail(std::string("triangulation failed: ") + e.what());
  } catch (...) {
    return Fail("triangulation failed");
  }
}

}  // namespace trimesh

extern "C" void triangulate(char* switches, triangulateio* in, triangulateio* out, triangulateio* vorout) {
  (void)vorout;  // no Voronoi output is made; 'v' is refused
  try {
    t_message.clear();
    t_status = TriangulateC(switches, in, out);
  } catch (const std::bad_alloc&) {
    t_status = 0;
    t_message = "out of memory";
  } catch (const std::exception& e) {
    t_status = 0;
    t_message = std::string("triangulation failed: ") + e.what();
  } catch (...) {
    t_status = 0;
    t_message = "triangulation failed";
  }
  if (!t_status) ClearOutput(out);
}

extern "C" void trifree(void* memptr) { std::free(memptr); }

extern "C" int tristatus(void) { return t_status; }

extern "C" const char* trimessage(void) { return t_message.c_str(); }
